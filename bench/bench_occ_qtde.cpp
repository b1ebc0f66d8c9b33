// The item quantities of one customer with 20,000 ordered units: the session's
// staging refilled (its rows deleted and the units folded into it on the server,
// in one transaction) and read back for the grid, against the bare
// SELECT of the same units on one raw ODBC connection, fetched to its end.
//
// It creates its own databases on the suite's test server:
//   scripts/db start test
//   build/bench/bench_occ_qtde
#include "core/db/memoria.h"
#include "banco_teste.h"
#include "purchasing/occ_queries/occ_consultas_dados.h"

#include "bruta.h"
#include "contagem.h"
#include "razao.h"

#include <QApplication>

namespace {

constexpr int kUnidades = 20000;

const QString kBruto = QStringLiteral(
    "SELECT A.NR_OCC, U.ITEM, U.CODPROD, U.cFamProd, U.PN_CLIENTE, U.vVDA, U.vSERV, U.vOC, U.SPS, P.NOME_PRODUTO, "
    "F.FAMILIA FROM fin_occ_arqpedido_detalhe AS U JOIN FIN_OCC AS A ON A.NR_OCC = U.NR_OCC "
    "LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = U.CODPROD "
    "LEFT JOIN sis_produto_partn_familia AS F ON F.cFamProd = U.cFamProd "
    "WHERE A.SIT_REG = 'E' AND U.SIT_REG = 'E' AND A.CRS = ? ORDER BY U.IDOCC");

void semear()
{
    arv::teste::BancoTeste::atual().executarScript(
        QStringLiteral("arventis"),
        QStringLiteral("INSERT INTO FIN_OCC (NR_OCC, OCC, CRS, CMZ, DT_EM, SIT_REG) VALUES "
                       "(9001, 'B-1', 900, 900, '2024-03-01', 'E'), (9002, 'B-2', 900, 900, '2024-03-02', 'E');"
                       "SET STATEMENT max_recursive_iterations = 100000 FOR "
                       "INSERT INTO fin_occ_arqpedido_detalhe (NR_OCC, ITEM, SUBITEM, QTDE, CODPROD, cFamProd, "
                       "PN_CLIENTE, vSERV, vVDA, vOC, SPS, SIT_REG) "
                       "WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "SELECT 9001 + MOD(i, 2), 1 + MOD(i, 200), i, 1, 1 + MOD(i, 50), 1 + MOD(i, 10), "
                       "CONCAT('PN-', MOD(i, 50)), 10.00, 20.00, 30.00, IF(MOD(i, 3) = 0, 735, 736), 'E' FROM n")
            .arg(kUnidades));
}

void quantidadesDoCliente(benchmark::State &state)
{
    arv::compras::occ::FiltrosOcc f;
    f.CRS = QStringLiteral("900");
    f.IDcRS = QStringLiteral("3");
    f.TFOP = QStringLiteral("1");
    const ContandoLaco contagem(state, "quantidadesDoCliente", 1, "consulta");
    for (auto _ : state) {
        arv::compras::occ::GRAVAR_fin_occ_zrelatorio_pedido(f, 5);
        if (arv::compras::occ::listarItensQtde(5, f.TFOP).empty())
            state.SkipWithError("no item was staged");
    }
}

void unidadesBrutas(benchmark::State &state)
{
    arv::teste::BancoTeste &banco = arv::teste::BancoTeste::atual();
    static Bruta b(banco.textoConexao(banco.nomeBanco(QStringLiteral("arventis"))));
    const ContandoLaco contagem(state, "unidadesBrutas", 1, "consulta");
    for (auto _ : state)
        if (b.lerTudo(kBruto, {QStringLiteral("900")}) != kUnidades)
            state.SkipWithError("the raw statement did not read its rows");
}

} // namespace

BENCHMARK(quantidadesDoCliente)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(unidadesBrutas)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

int main(int argc, char **argv)
{
    // Freed memory kept as the program keeps it.
    arv::db::manterMemoriaLiberada();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    arv::teste::BancoTeste banco;
    semear();
    benchmark::Initialize(&argc, argv);
    ReporterRazao reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.razao("quantidadesDoCliente", "unidadesBrutas");
    ContagemServidor::imprimir();
    benchmark::Shutdown();
    return 0;
}
