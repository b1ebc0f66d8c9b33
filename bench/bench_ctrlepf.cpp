// The outside-repair billing search against the bare SQL it stands on: a
// repairer's unbilled controls (3,000 of them) among 500,000 controls of 100
// repairers, listed one row per control with the joined texts, against the same
// statement run on a raw ODBC connection and fetched to its end as UTF-8 text.
//
// It creates its own databases on the suite's test server:
//   scripts/db start test
//   build/bench/bench_ctrlepf
#include "core/db/memoria.h"
#include "banco_teste.h"
#include "core/db/conexao.h"
#include "purchasing/ctrlepf/ctrlepf_despesa_dados.h"

#include "bruta.h"
#include "contagem.h"
#include "razao.h"

#include <QApplication>

namespace {

using namespace arv;
using namespace arv::compras;

constexpr int kControles = 500000;
constexpr int kAbertos = 3000;
constexpr qint32 kReparadora = 7001;

void rodar(const QString &sql)
{
    arv::teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"), sql);
}

// 1,000 shipments of 100 repairers, 500 controls each; three in five unbilled
// (each shipment's by the thousand its controls fall in).
void semear()
{
    rodar(QStringLiteral(
        "INSERT INTO OS_CTRLEPF_ENVIO (NR_ENVIO, IDtRS, cRS, SIT_REG) SELECT seq, 4, 7000 + seq % 100, 'E' "
        "FROM seq_1_to_1000;"
        "INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) SELECT 7000 + seq, "
        "CONCAT('REPARADORA ', seq), 4, 1, 'E' FROM seq_0_to_99;"
        "INSERT INTO OS (NR_OS, CODPROD, CTRL_INTERNO, SERIE_PECA, SIT_REG) SELECT seq, seq % 50, CONCAT('CI', seq), "
        "CONCAT('S', seq), 'E' FROM seq_1_to_%1;"
        "INSERT INTO SIS_PRODUTO_PNCLIENTE (PN_CLIENTE, CODPROD) SELECT CONCAT('PN', seq), seq % 50 FROM seq_1_to_100;"
        "INSERT INTO OS_CTRLEPF (NR_CTRLEPF, NR_OS, NR_ENVIO, vSERV, vFATURA, SIT_PAG, DT_EM, SIT_REG) "
        "SELECT seq, seq, 1 + seq % 1000, 100 + seq % 900, 100 + seq % 900, IF((seq DIV 1000) % 5 < 3, 1, 2), '2024-05-01', 'E' "
        "FROM seq_1_to_%1")
              .arg(kControles));
}

FiltroCtrlepf filtro()
{
    FiltroCtrlepf f;
    f.fornecedor = kReparadora;
    return f;
}

void pesquisa(benchmark::State &state)
{
    const ContandoLaco contagem(state, "pesquisa", 1, "pesquisa");
    for (auto _ : state) {
        const std::vector<ControleFaturavel> r = pesquisarControlesFaturaveis(filtro());
        if (r.size() != static_cast<size_t>(kAbertos))
            state.SkipWithError("the search did not list the repairer's open controls");
        benchmark::DoNotOptimize(r.data());
    }
}

void pesquisaBruta(benchmark::State &state)
{
    const db::Consulta q = consultaControlesFaturaveis(filtro());
    arv::teste::BancoTeste &banco = arv::teste::BancoTeste::atual();
    static Bruta b(banco.textoConexao(banco.nomeBanco(QStringLiteral("arventis"))));
    const ContandoLaco contagem(state, "pesquisaBruta", 1, "pesquisa");
    for (auto _ : state) {
        if (b.lerTudo(q.sql(), q.parametros()) != kAbertos)
            state.SkipWithError("the bare statement did not list the repairer's open controls");
    }
}

} // namespace

BENCHMARK(pesquisa)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(pesquisaBruta)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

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
    reporter.razao("pesquisa", "pesquisaBruta");
    ContagemServidor::imprimir();
    benchmark::Shutdown();
    return 0;
}
