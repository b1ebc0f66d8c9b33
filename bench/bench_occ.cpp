// "Confirmar" of a customer order: one item of quantity 2,000 (the item row, its
// 2,000 unit rows as multi-row inserts, in one transaction, with the order's row
// lock and the next item number), against the same statements on one raw ODBC
// connection in one transaction.
//
// It creates its own databases on the suite's test server:
//   scripts/db start test
//   build/bench/bench_occ
#include "banco_teste.h"
#include "core/db/conexao.h"
#include "purchasing/occ/occ_dados.h"

#include "bruta.h"
#include "contagem.h"
#include "razao.h"

#include <QApplication>

namespace {

using namespace arv;

constexpr int kUnidades = 2000;
constexpr qint32 kOrdem = 1;

void semear()
{
    arv::teste::BancoTeste::atual().executarScript(
        QStringLiteral("arventis"),
        QStringLiteral("INSERT INTO FIN_OCC (NR_OCC, OCC, CRS, IDtRS, SPS, SIT_REG) VALUES (1, 'OC-BENCH', 1, 1, 736, 'E');"
                       "INSERT INTO FIN_OCC (NR_OCC, OCC, CRS, IDtRS, SPS, SIT_REG) VALUES (2, 'OC-BRUTA', 1, 1, 736, 'E');"));
}

void confirmarOcc(benchmark::State &state)
{
    compras::occ::ItemOcc item;
    item.NR_OCC = kOrdem;
    item.CODPROD = QStringLiteral("5");
    item.vOC = texto::Dinheiro::deCentavos(15000);
    item.vVDA = texto::Dinheiro::deCentavos(5000);
    item.vSERV = texto::Dinheiro::deCentavos(10000);
    item.QTDE = kUnidades;
    item.SPS = 736;
    const ContandoLaco contagem(state, "confirmarOcc", 1, "item");
    for (auto _ : state)
        benchmark::DoNotOptimize(compras::occ::CONFIRMAR_ITEM(item).IDpOCC);
}

void confirmarBruto(benchmark::State &state)
{
    arv::teste::BancoTeste &banco = arv::teste::BancoTeste::atual();
    Bruta b(banco.textoConexao(banco.nomeBanco(QStringLiteral("arventis"))));
    QString linhas;
    for (int i = 1; i <= kUnidades; ++i) {
        if (!linhas.isEmpty() && (i - 1) % 500 != 0)
            linhas += u',';
        linhas += QStringLiteral("(2, @item_n, @item, %1, 1, 5, NULL, 150.00, 50.00, 100.00, 1, 'N', 736, 'E')").arg(i);
        if (i % 500 == 0)
            linhas += u'\n';
    }
    const QStringList blocos = linhas.split(u'\n', Qt::SkipEmptyParts);
    const ContandoLaco contagem(state, "confirmarBruto", 1, "item");
    for (auto _ : state) {
        bool ok = b.lerTudo(QStringLiteral("START TRANSACTION"), {}) >= 0
            && b.lerTudo(QStringLiteral("SELECT NR_OCC FROM FIN_OCC WHERE NR_OCC = 2 FOR UPDATE"), {}) == 1
            && b.lerTudo(QStringLiteral("SELECT @item_n := COALESCE(MAX(ITEM), 0) + 1 FROM fin_occ_arqpedido "
                                        "WHERE NR_OCC = 2"),
                         {}) == 1
            && b.lerTudo(QStringLiteral("INSERT INTO fin_occ_arqpedido (NR_OCC, ITEM, CODPROD, cFamProd, PN_CLIENTE, "
                                        "vVDA, vSERV, vOC, QTDE, QTDE_FAT, QTDE_LSTR, QTDE_DISPO, QTDE_SURG, QTDE_CANC, "
                                        "SPS, SIT_REG) VALUES (2, @item_n, 5, NULL, NULL, 50.00, 100.00, 150.00, ?, 0, "
                                        "0, 0, 0, 0, 736, 'E')"),
                         {kUnidades}) >= 0
            && b.lerTudo(QStringLiteral("SET @item = LAST_INSERT_ID()"), {}) >= 0;
        for (const QString &bloco : blocos)
            ok = ok
                && b.lerTudo(QStringLiteral("INSERT INTO fin_occ_arqpedido_detalhe (NR_OCC, ITEM, IDpOCC, SUBITEM, "
                                            "IDsOCC, CODPROD, cFamProd, vOC, vVDA, vSERV, QTDE, OPF, SPS, SIT_REG) "
                                            "VALUES ")
                                 + bloco,
                             {}) >= 0;
        ok = ok && b.lerTudo(QStringLiteral("COMMIT"), {}) >= 0;
        if (!ok)
            state.SkipWithError("the bare statements failed");
    }
}

} // namespace

BENCHMARK(confirmarOcc)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(confirmarBruto)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    arv::teste::BancoTeste banco;
    semear();
    benchmark::Initialize(&argc, argv);
    ReporterRazao reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.razao("confirmarOcc", "confirmarBruto");
    ContagemServidor::imprimir();
    benchmark::Shutdown();
    return 0;
}
