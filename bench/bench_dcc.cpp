// The collections desk's two overdue lists against their bare SQL, over 200,000
// titles on each side (20,000 postings each, due over three years, most open, some
// paid, some protested), each search filling its 2,000 rows:
// - faturasDcc / duplicatasDcc: the desk's list, statement to grid rows and totals
//   (a row is formatted when the grid first reads it: the first screenful here);
// - faturasBrutas / duplicatasBrutas: the same statement read bare through ODBC.
//
// It creates its own databases on the suite's test server:
//   scripts/db start test
//   build/bench/bench_dcc
#include "core/db/memoria.h"
#include "banco_teste.h"
#include "core/db/conexao.h"
#include "finance/postings/collections/dcc_dados.h"

#include "bruta.h"
#include "contagem.h"
#include "razao.h"

#include <QApplication>

namespace {

using namespace arv;
using namespace arv::lancamentos;

constexpr int kTitulos = 200000;
// Ten titles hang on each posting, so 200,000 titles need 200,000 / 10 = 20,000 postings on each
// side.
constexpr int kPorLancamento = 10;
// Rows sent in one INSERT: the titles of one side go in 100 statements instead of 200,000.
constexpr int kBloco = 2000;
// A fixed today keeps the result the same whatever day the benchmark runs. Of the 1,095 due days
// seeded from 2023-01-01, the first 882 fall before it, so both lists have far more overdue titles
// than they show.
const QDate kHoje(2025, 6, 1);

// Inserts total rows in multi-row statements. linha(i) gives the parenthesised values of row i,
// counted from 0, in the column order of cabecalho, which must end in VALUES. The qMin cuts the
// last block short, and a total of 0 sends nothing.
template <typename F>
void inserir(db::Conexao &c, const QString &cabecalho, int total, F linha)
{
    for (int bloco = 0; bloco < total; bloco += kBloco) {
        QStringList valores;
        for (int i = bloco; i < qMin(total, bloco + kBloco); ++i)
            valores << linha(i);
        c.executar(cabecalho + valores.join(u','));
    }
}

void semear()
{
    // The two parties go in first: every receipt below names cRS 1 with IDtRS 1, every expense cRS
    // 1 with IDtRS 4.
    arv::teste::BancoTeste::atual().executarScript(
        QStringLiteral("arventis"),
        QStringLiteral("INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES (1, 'CLIENTE', 1, 'E');"
                       "INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES (1, 'FORNECEDOR', 4, 'E');"));
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const int lancamentos = kTitulos / kPorLancamento;
    const QDate inicio(2023, 1, 1);
    // Due dates cycle through 1,095 days, from 2023-01-01 to 2025-12-30.
    auto dia = [&](int i) { return inicio.addDays(i % 1095).toString(u"yyyy-MM-dd"); };
    inserir(c, QStringLiteral("INSERT INTO FIN_RECEITA (NR_RECEITA, IDtRS, cRS, cMZ, SIT_REG) VALUES "), lancamentos,
            [](int i) { return QStringLiteral("(%1, 1, 1, 1, 'E')").arg(i + 1); });
    inserir(c, QStringLiteral("INSERT INTO FIN_DESPESA (NR_DESPESA, IDtRS, cRS, cMZ, SIT_REG) VALUES "), lancamentos,
            [](int i) { return QStringLiteral("(%1, 4, 1, 1, 'E')").arg(i + 1); });
    // By the last digit of i: 0 to 6 open, 7 and 8 paid, 9 protested. As a posting holds ten
    // consecutive titles, each one gets the same seven, two and one.
    auto status = [](int i, bool receita) {
        const int r = i % 10;
        return r < 7 ? (receita ? 790 : 730) : r < 9 ? (receita ? 940 : 943) : (receita ? 798 : 733);
    };
    inserir(c, QStringLiteral("INSERT INTO FIN_RECEITA_FATURA (NR_FATURA, NR_RECEITA, NR_PAR, DT_VCTO, vFATURA, SPS, "
                              "SIT_REG) VALUES "),
            kTitulos, [&](int i) {
                // Row 205 becomes title 206 of posting 21, due 2023-07-25, worth 255.05. The cents
                // are padded to two digits; otherwise 5 cents would read as .5, or 50 cents.
                return QStringLiteral("(%1, %2, '001/010', '%3', %4.%5, %6, 'E')")
                    .arg(i + 1)
                    .arg(i / kPorLancamento + 1)
                    .arg(dia(i))
                    .arg(50 + i % 950)
                    .arg(i % 100, 2, 10, QLatin1Char('0'))
                    .arg(status(i, true));
            });
    inserir(c, QStringLiteral("INSERT INTO FIN_DESPESA_DUPLICATA (NR_DUPLICATA, NR_DESPESA, NR_PAR, DT_VCTO, vDUPLICATA, "
                              "SPS, SIT_REG) VALUES "),
            kTitulos, [&](int i) {
                // The step of 7 shares no factor with 1,095, so the dates still reach every day
                // but neighbouring titles fall a week apart: row 205 is due on day 1435 % 1095 =
                // 340, 2023-12-07.
                return QStringLiteral("(%1, %2, '001/010', '%3', %4.%5, %6, 'E')")
                    .arg(i + 1)
                    .arg(i / kPorLancamento + 1)
                    .arg(dia(i * 7))
                    .arg(40 + i % 900)
                    .arg(i % 100, 2, 10, QLatin1Char('0'))
                    .arg(status(i, false));
            });
    // Refreshes the table statistics after the bulk load, so the server plans the measured queries
    // from the real row counts.
    c.executar(QStringLiteral("ANALYZE TABLE FIN_RECEITA_FATURA, FIN_DESPESA_DUPLICATA, FIN_RECEITA, FIN_DESPESA"));
}

dcc::FiltroFatura filtroFatura()
{
    dcc::FiltroFatura f;
    f.hoje = kHoje;
    f.ordem = QStringLiteral("Data de Vencto");
    return f;
}

dcc::FiltroDuplicata filtroDuplicata()
{
    dcc::FiltroDuplicata f;
    f.hoje = kHoje;
    f.ordem = QStringLiteral("Data de Vencto");
    return f;
}

constexpr size_t kPrimeiraTela = 40;

// Times listar() from filter to first screenful. The list must come back full and with haMais set,
// or the run is reported as an error instead of a time.
template <typename L>
void lista(benchmark::State &state, const char *nome, L listar)
{
    const ContandoLaco contagem(state, nome, 1, "lista");
    for (auto _ : state) {
        const dcc::Lista l = listar();
        if (l.linhas.size() != size_t(dcc::LIMITE_DCC) || !l.haMais)
            state.SkipWithError("the list did not stop at its limit");
        // A row is formatted when the grid first reads it: the first screenful,
        // which the grid shows at once.
        int celulas = 0;
        for (size_t i = 0; i < kPrimeiraTela; ++i)
            for (const QString &c : l.linhas[i])
                celulas += c.isEmpty() ? 0 : 1;
        // Using the count and the total keeps the compiler from dropping the work behind them as
        // unused.
        benchmark::DoNotOptimize(celulas);
        benchmark::DoNotOptimize(l.total);
    }
}

void bruta(benchmark::State &state, const char *nome, const db::Consulta &q)
{
    arv::teste::BancoTeste &banco = arv::teste::BancoTeste::atual();
    // Static, so both bare benchmarks and their repeated calls share one connection, opened
    // outside the timed loop.
    static Bruta b(banco.textoConexao(banco.nomeBanco(QStringLiteral("arventis"))));
    const ContandoLaco contagem(state, nome, 1, "lista");
    // One row more than lista expects: the statement fetches a row past the limit, which the list
    // reports through haMais instead of showing.
    for (auto _ : state)
        if (b.lerTudo(q.sql(), q.parametros()) != dcc::LIMITE_DCC + 1)
            state.SkipWithError("the bare statement did not stop at the limit");
}

void faturasDcc(benchmark::State &state)
{
    lista(state, "faturasDcc", [] { return dcc::listarFaturas(filtroFatura(), false); });
}

void faturasBrutas(benchmark::State &state)
{
    // The statement is built once, before timing starts, whereas faturasDcc builds its filter and
    // runs the whole search in each iteration.
    bruta(state, "faturasBrutas", dcc::consultaFaturas(filtroFatura()));
}

void duplicatasDcc(benchmark::State &state)
{
    lista(state, "duplicatasDcc", [] { return dcc::listarDuplicatas(filtroDuplicata(), false); });
}

void duplicatasBrutas(benchmark::State &state)
{
    bruta(state, "duplicatasBrutas", dcc::consultaDuplicatas(filtroDuplicata()));
}

} // namespace

// Wall-clock time is used because much of a query is spent waiting for the server, which this
// process's CPU time would not show.
BENCHMARK(faturasDcc)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(faturasBrutas)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(duplicatasDcc)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(duplicatasBrutas)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

int main(int argc, char **argv)
{
    // Freed memory kept as the program keeps it.
    arv::db::manterMemoriaLiberada();
    // Must precede QApplication, which picks its platform when constructed; a value already set is
    // respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Has to exist before semear(), which reaches it through atual(), and stay alive while the
    // benchmarks run.
    arv::teste::BancoTeste banco;
    semear();
    benchmark::Initialize(&argc, argv);
    ReporterRazao reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The ratios come after the run, once the reporter has the times; the names must match the
    // registered benchmarks.
    reporter.razao("faturasDcc", "faturasBrutas");
    reporter.razao("duplicatasDcc", "duplicatasBrutas");
    ContagemServidor::imprimir();
    benchmark::Shutdown();
    return 0;
}
