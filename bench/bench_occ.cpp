// "Confirmar" of a customer order: one item of quantity 2,000 (the item row, its
// 2,000 unit rows in one statement, in one transaction, with the order's row
// lock and the next item number), against the same statements on one raw ODBC
// connection in one transaction: the save's token first, each statement prepared
// once and kept, the item's key from its insert, the commit that checks the token.
//
// It creates its own databases on the suite's test server:
//   scripts/db start test
//   build/bench/bench_occ
#include "core/db/memoria.h"
#include "banco_teste.h"
#include "core/db/conexao.h"
#include "purchasing/occ/occ_dados.h"

#include "contagem.h"
#include "escrita_bruta.h"
#include "razao.h"

#include <QApplication>
#include <QSysInfo>
#include <QUuid>

#include <string>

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

// Each side starts on empty item tables: the side measured second does not
// insert into the rows the first one left.
void vazias()
{
    arv::teste::BancoTeste::atual().executarScript(
        QStringLiteral("arventis"),
        QStringLiteral("TRUNCATE TABLE fin_occ_arqpedido_detalhe; TRUNCATE TABLE fin_occ_arqpedido"));
}

void confirmarOcc(benchmark::State &state)
{
    vazias();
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
    vazias();
    arv::teste::BancoTeste &banco = arv::teste::BancoTeste::atual();
    static EscritaBruta b(banco.textoConexao(banco.nomeBanco(QStringLiteral("arventis"))));
    const std::string estacao = QSysInfo::machineHostName().left(64).toStdString();
    std::string subitens = "[";
    for (int i = 1; i <= kUnidades; ++i)
        subitens += (i > 1 ? "," : "") + std::to_string(i);
    subitens += ']';
    const ContandoLaco contagem(state, "confirmarBruto", 1, "item");
    for (auto _ : state) {
        const std::string ficha = QUuid::createUuid().toString(QUuid::Id128).toStdString();
        b.rodar("INSERT INTO ARV_GRAVACAO (FICHA, ESTACAO) VALUES (?, ?)", {ficha, estacao});
        if (b.rodar("SELECT NR_OCC FROM FIN_OCC WHERE NR_OCC = ? FOR UPDATE", {t("2")}).size() != 1)
            b.ok = false;
        const std::vector<std::string> item =
            b.rodar("SELECT COALESCE(MAX(ITEM), 0) + 1 FROM fin_occ_arqpedido WHERE NR_OCC = ?", {t("2")});
        const std::vector<std::string> chave = b.rodar(
            "INSERT INTO fin_occ_arqpedido (NR_OCC, ITEM, CODPROD, cFamProd, PN_CLIENTE, vVDA, vSERV, vOC, QTDE, "
            "QTDE_FAT, QTDE_LSTR, QTDE_DISPO, QTDE_SURG, QTDE_CANC, SPS, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, "
            "0, 0, 0, 0, ?, 'E') RETURNING IDpOCC",
            {t("2"), item.empty() ? std::nullopt : std::optional<std::string>(item[0]), t("5"), std::nullopt,
             std::nullopt, t("50.00"), t("100.00"), t("150.00"), std::to_string(kUnidades), t("736")});
        b.rodar("INSERT INTO fin_occ_arqpedido_detalhe (NR_OCC, ITEM, IDpOCC, SUBITEM, IDsOCC, CODPROD, cFamProd, vOC, "
                "vVDA, vSERV, QTDE, OPF, SPS, SIT_REG) SELECT ?, ?, ?, U.SUBITEM, ?, ?, ?, ?, ?, ?, 1, 'N', ?, 'E' FROM "
                "JSON_TABLE(?, '$[*]' COLUMNS (SUBITEM INT PATH '$')) AS U ORDER BY U.SUBITEM",
                {t("2"), item.empty() ? std::nullopt : std::optional<std::string>(item[0]),
                 chave.empty() ? std::nullopt : std::optional<std::string>(chave[0]), t("1"), t("5"),
                 std::nullopt, t("150.00"), t("50.00"), t("100.00"), t("736"), subitens});
        b.rodar("CALL ARV_CONCLUIR_GRAVACAO(?)", {ficha});
        if (!b.ok || chave.empty())
            state.SkipWithError("the bare statements failed");
    }
}

} // namespace

// Each side runs once unmeasured first: the first items after the databases'
// set-up took up to 40% longer, whichever side came first.
BENCHMARK(confirmarOcc)->Name("aquecimentoOcc")->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(confirmarBruto)->Name("aquecimentoBruto")->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(confirmarOcc)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(confirmarBruto)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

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
    reporter.razao("confirmarOcc", "confirmarBruto");
    ContagemServidor::imprimir();
    benchmark::Shutdown();
    return 0;
}
