// The finance query over 100,000 receivable invoices of 1,000 postings, due over
// a hundred months, with 20,000 settlements: "TUDO" with one month of due dates,
// open and paid titles and the detailed layout (1,000 invoices, the settled ones
// with their settlement), and "VENCIDAS" of the open ones (4,000 invoices), each
// laid out as the grid shows them (a row is formatted when the grid first reads
// it: the first screenful here), against the same statement read bare on one raw
// ODBC connection.
#include "core/db/memoria.h"
#include "reports/finance/consulta_financeiro.h"

#include "banco_teste.h"

#include "bruta.h"
#include "contagem.h"
#include "razao.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

using namespace arv;
using namespace arv::relatorios::financeiro;

constexpr int kFaturas = 100000;
constexpr int kPorMes = 1000;    // invoices due in each month
constexpr int kPorBaixa = 5;     // every fifth invoice is settled
constexpr int kMes = 37;         // the month searched (0-based from January 2016)
constexpr int kMesesVencidos = 5; // today falls after the first five months

Bruta &bruta()
{
    teste::BancoTeste &banco = teste::BancoTeste::atual();
    static Bruta b(banco.textoConexao(banco.nomeBanco(QStringLiteral("arventis"))));
    return b;
}

FiltroFinanceiro umMes()
{
    FiltroFinanceiro f;
    f.lado = Lado::Receber;
    f.situacao = Situacao::Todas;
    f.hoje = QDate(2016, 1, 1).addMonths(kMesesVencidos);
    f.data = FiltroData{ColunaData::Vencimento, {}};
    f.data->entradas.legenda = QStringLiteral("Data Vencto");
    f.data->entradas.tipo = QStringLiteral("MES/ANO");
    f.data->entradas.data = QDate(2016, 1, 1).addMonths(kMes).toString(u"MM/yyyy");
    f.ordem = QStringLiteral("Data de Vencto");
    return f;
}

FiltroFinanceiro vencidas()
{
    FiltroFinanceiro f = umMes();
    f.situacao = Situacao::Pendentes;
    f.janela = db::Janela::Vencidas;
    return f;
}

constexpr int kLinhasMes = kPorMes;
constexpr int kLinhasVencidas = kMesesVencidos * kPorMes * (kPorBaixa - 1) / kPorBaixa;

// The rows are formatted as the grid reads them: the search counts the cells of
// the first screenful of rows, which the grid shows at once.
constexpr int kPrimeiraTela = 40;

int mostradas(const ResultadoFinanceiro &r)
{
    int celulas = 0;
    for (int i = 0; i < std::min(kPrimeiraTela, static_cast<int>(r.linhas.size())); ++i)
        for (const QString &c : r.linhas[static_cast<size_t>(i)])
            celulas += c.isEmpty() ? 0 : 1;
    benchmark::DoNotOptimize(celulas);
    return r.mostradas();
}

void mesDetalhado(benchmark::State &state)
{
    const FiltroFinanceiro f = umMes();
    const ContandoLaco contagem(state, "mesDetalhado", 1, "busca");
    for (auto _ : state)
        if (mostradas(buscarDuplFat(f, QStringLiteral("DETALHADA"))) != kLinhasMes)
            state.SkipWithError("the search did not find the month's invoices");
}

void mesBruto(benchmark::State &state)
{
    const db::Consulta q = consultaDuplFat(umMes());
    Bruta &b = bruta();
    const ContandoLaco contagem(state, "mesBruto", 1, "busca");
    for (auto _ : state)
        if (b.lerTudo(q.sql(), q.parametros()) != kLinhasMes)
            state.SkipWithError("the bare statement did not find the month's invoices");
}

void vencidasNormal(benchmark::State &state)
{
    const FiltroFinanceiro f = vencidas();
    const ContandoLaco contagem(state, "vencidasNormal", 1, "busca");
    for (auto _ : state)
        if (mostradas(buscarDuplFat(f, QStringLiteral("NORMAL"))) != kLinhasVencidas)
            state.SkipWithError("the search did not find the overdue invoices");
}

void vencidasBruto(benchmark::State &state)
{
    const db::Consulta q = consultaDuplFat(vencidas());
    Bruta &b = bruta();
    const ContandoLaco contagem(state, "vencidasBruto", 1, "busca");
    for (auto _ : state)
        if (b.lerTudo(q.sql(), q.parametros()) != kLinhasVencidas)
            state.SkipWithError("the bare statement did not find the overdue invoices");
}

// Posting n of client n % 50; invoice n of posting 1 + (n - 1) / 100, due in month
// (n - 1) / 1000; every fifth invoice paid (941) with its settlement.
void semear()
{
    teste::BancoTeste &banco = teste::BancoTeste::atual();
    banco.executarScript(
        QStringLiteral("arventis"),
        QStringLiteral(
            "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG)"
            " SELECT seq, CONCAT('CLIENTE ', seq), 1, 1, 'E' FROM seq_1_to_50;"
            "INSERT INTO fin_receita (NR_RECEITA, SIT_REG, IDtRS, cRS, CE, DT_RECEITA, vRECEITA, DOCUMENTO)"
            " SELECT seq, 'E', 1, 1 + seq % 50, 1, '2016-01-01', 1000.00, CONCAT('DOC ', seq) FROM seq_1_to_%4;"
            "INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, SPS, SIT_REG, vFATURA, NR_PAR, DT_VCTO, DT_EM,"
            " cMO, fOPFI, OPFI)"
            " SELECT seq, 1 + (seq - 1) DIV 100, IF(seq % %3 = 0, 941, 790), 'E', 10.00 + seq % 100, '001/001',"
            " DATE_ADD(DATE_ADD('2016-01-01', INTERVAL (seq - 1) DIV %2 MONTH), INTERVAL seq % 28 DAY),"
            " '2016-01-01', 1, 20, 3 FROM seq_1_to_%1;"
            "INSERT INTO fin_conta_opcx_baixa (nBAIXA, SIT_REG, vTotPAGO, DT_PAGO)"
            " SELECT seq, 'E', 10.00 + seq * %3 % 100, '2016-02-01' FROM seq_1_to_%5;"
            "INSERT INTO fin_receita_fatura_baixa (nBAIXA, NR_FATURA, SIT_REG, vPAGO, cMOPAGO, DT_PAGO, OPFI)"
            " SELECT seq, seq * %3, 'E', 10.00 + seq * %3 % 100, 1, '2016-02-01', 3 FROM seq_1_to_%5;")
            .arg(kFaturas)
            .arg(kPorMes)
            .arg(kPorBaixa)
            .arg(kFaturas / 100)
            .arg(kFaturas / kPorBaixa));
}

} // namespace

BENCHMARK(mesDetalhado)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(mesBruto)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(vencidasNormal)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(vencidasBruto)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

int main(int argc, char **argv)
{
    // Freed memory kept as the program keeps it.
    arv::db::manterMemoriaLiberada();
    QCoreApplication app(argc, argv);
    arv::teste::BancoTeste banco;
    semear();
    benchmark::Initialize(&argc, argv);
    ReporterRazao reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.razao("mesDetalhado", "mesBruto");
    reporter.razao("vencidasNormal", "vencidasBruto");
    ContagemServidor::imprimir();
    benchmark::Shutdown();
    return 0;
}
