// The billing query over 20,000 billing files awaiting billing, each billing two
// service orders with their returned units, 1,000 files a month: one month
// searched (2,000 grid rows) in the pending and in the detail list, the grid
// laid out and filled with its count and totals, against the list's statement
// read bare on one raw ODBC connection.
//
// It creates its own databases on the suite's test server:
//   scripts/db start test
//   build/bench/bench_faturamento
#include "core/db/memoria.h"
#include "banco_teste.h"
#include "core/ui/grade.h"
#include "reports/billing/faturamento_dados.h"
#include "reports/billing/faturamento_filtros.h"

#include "bruta.h"
#include "contagem.h"
#include "razao.h"

#include <QApplication>

#include <array>
#include <span>

namespace {

using namespace arv;
using namespace arv::relatorios::faturamento;

constexpr int kArquivos = 20000;
constexpr int kPorMes = 1000;
constexpr int kMes = 7; // the month searched (0-based from January 2024)
constexpr int kLinhas = 2 * kPorMes;

Bruta &bruta()
{
    teste::BancoTeste &banco = teste::BancoTeste::atual();
    static Bruta b(banco.textoConexao(banco.nomeBanco(QStringLiteral("arventis"))));
    return b;
}

FiltrosFaturamento filtro()
{
    FiltrosFaturamento f;
    const QDate mes = QDate(2024, 1, 1).addMonths(kMes);
    f.tempo.base = BaseData::Emissao;
    f.tempo.tipo = TipoTempo::MesAno;
    f.tempo.mes = mes.month();
    f.tempo.ano = mes.year();
    return f;
}

// Layouts of the grid's width (what the screen gives it); the cells are its business.
std::array<ui::Grade::Cabecalho, 26> colunas()
{
    std::array<ui::Grade::Cabecalho, 26> c{};
    for (auto &h : c)
        h = {u"C", 1000, ui::Grade::Alinhamento::EsquerdaCentro};
    return c;
}

template <ResultadoLista (*listar)(const FiltrosFaturamento &)>
void lista(benchmark::State &state, int colunasDaLista, const char *nome)
{
    const FiltrosFaturamento f = filtro();
    const auto c = colunas();
    ui::Grade grade;
    grade.resize(1000, 500);
    const ContandoLaco contagem(state, nome, 1, "busca");
    for (auto _ : state) {
        grade.montarDeNovo(std::span(c.data(), static_cast<size_t>(colunasDaLista)));
        const ResultadoLista r = listar(f);
        grade.adicionarLinhas(r.linhas);
        // What the screen shows at once: the first rows and the totals.
        for (int linha = 1; linha <= 30; ++linha)
            benchmark::DoNotOptimize(grade.textosLinha(linha));
        benchmark::DoNotOptimize(r.totais.total.formatar());
        if (grade.linhasDados() != kLinhas || r.totais.itens != kLinhas)
            state.SkipWithError("the search did not find the month's service orders");
    }
}

void pendentes(benchmark::State &state)
{
    lista<listarPendentes>(state, 19, "pendentes");
}

void detalhe(benchmark::State &state)
{
    lista<listarDetalhe>(state, 26, "detalhe");
}

void bruto(benchmark::State &state, const db::Consulta &q, const char *nome)
{
    Bruta &b = bruta();
    const ContandoLaco contagem(state, nome, 1, "busca");
    for (auto _ : state)
        if (b.lerTudo(q.sql(), q.parametros()) != kLinhas)
            state.SkipWithError("the bare statement did not find the month's service orders");
}

void pendentesBruta(benchmark::State &state)
{
    bruto(state, consultaPendentes(filtro()), "pendentesBruta");
}

void detalheBruta(benchmark::State &state)
{
    bruto(state, consultaDetalhe(filtro()), "detalheBruta");
}

// File n is issued in month (n - 1) / 1,000 from January 2024 and bills the
// service orders 2n - 1 and 2n, each with its returned unit of a client and a
// product without part numbers, and its position.
void semear()
{
    teste::BancoTeste::atual().executarScript(
        QStringLiteral("arventis"),
        QStringLiteral(
            "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, SIT_REG)"
            " SELECT seq, CONCAT('CLIENTE ', seq), 1, 1, seq, 'E' FROM seq_1_to_50;"
            "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG) VALUES"
            " (1, '1', 'PLACA', 'S', 'E');"
            "INSERT INTO fatlog_arqrelfat (IDFat, vRECEITA, vSERV, SPS, DT_EM, SIT_REG)"
            " SELECT seq, 100.00 + seq % 100, 100.00, 714,"
            " DATE_ADD(DATE_ADD('2024-01-01', INTERVAL (seq - 1) DIV %2 MONTH), INTERVAL seq % 28 DAY), 'E'"
            " FROM seq_1_to_%1;"
            "INSERT INTO fatlog_arqrelfat_serv (IDFat, NR_OS, SIT_REG)"
            " SELECT (seq + 1) DIV 2, seq, 'E' FROM seq_1_to_%3;"
            "INSERT INTO fiscal_lfrelretorno (nRelRetorno, NR_FISCAL, NR_OS, RMR, IDtRS, CRS, CMZ, NR_NFE, DT_NFE,"
            " CCSP, CODPROD, CTRL_INTERNO, SERIE_PECA, SIT_ITEM, SPS, SIT_REG)"
            " SELECT seq, 0, seq, seq, 1, 1 + seq % 50, 1 + seq % 50, seq, '2024-01-01', 11, 1,"
            " CONCAT('P', LPAD(seq, 6, '0')), CONCAT('SP-', seq), 'OK', 714, 'E' FROM seq_1_to_%3;"
            "INSERT INTO os_arquivo_posicao (NR_OS, SPS, SIT_REG) SELECT seq, 714, 'E' FROM seq_1_to_%3;")
            .arg(kArquivos)
            .arg(kPorMes)
            .arg(2 * kArquivos));
}

} // namespace

BENCHMARK(pendentes)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(pendentesBruta)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(detalhe)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(detalheBruta)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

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
    reporter.razao("pendentes", "pendentesBruta");
    reporter.razao("detalhe", "detalheBruta");
    ContagemServidor::imprimir();
    benchmark::Shutdown();
    return 0;
}
