// The supplier-order query over 50,000 orders with their supplier-order links,
// goods receipts with NF-e and payables: one supplier and one month (500 rows)
// with two document filters (the NF-e date and the posting number), laid out as
// the grid shows them, against the same statement read bare on one raw ODBC
// connection, and against the bare statement of the supplier and month alone.
#include "core/db/memoria.h"
#include "purchasing/ocf/ocf_cstrelest_dados.h"

#include "banco_teste.h"

#include "bruta.h"
#include "contagem.h"
#include "razao.h"

#include <QCoreApplication>

namespace {

using namespace arv;
using namespace arv::compras::cstrelest;

constexpr int kOrdens = 50000;
constexpr int kPorBloco = 500; // one supplier's orders, all in one month
constexpr int kBloco = 37;     // the supplier and month searched (0-based)

Bruta &bruta()
{
    teste::BancoTeste &banco = teste::BancoTeste::atual();
    static Bruta b(banco.textoConexao(banco.nomeBanco(QStringLiteral("arventis"))));
    return b;
}

QDate inicioDoMes()
{
    return QDate(2016, 1, 1).addMonths(kBloco);
}

FiltroCstRelEst filtro()
{
    FiltroCstRelEst f;
    f.crs = 1 + kBloco;
    f.datas.legenda = QStringLiteral("DATA EMISSÃO");
    f.datas.tipo = QStringLiteral("MES/ANO");
    f.datas.data = inicioDoMes().toString(u"MM/yyyy");
    f.hoje = QDate(2024, 5, 20);
    f.dataNfe = inicioDoMes();
    f.nLDesp = 1 + kBloco;
    return f;
}

void consulta(benchmark::State &state)
{
    const FiltroCstRelEst f = filtro();
    const ContandoLaco contagem(state, "consulta", 1, "busca");
    for (auto _ : state)
        if (buscarCstRelEst(f).size() != kPorBloco)
            state.SkipWithError("the search did not find the supplier's month");
}

void consultaBruta(benchmark::State &state)
{
    const db::Consulta q = consultaCstRelEst(filtro());
    Bruta &b = bruta();
    const ContandoLaco contagem(state, "consultaBruta", 1, "busca");
    for (auto _ : state)
        if (b.lerTudo(q.sql(), q.parametros()) != kPorBloco)
            state.SkipWithError("the bare statement did not find the supplier's month");
}

void semFiltrosBruta(benchmark::State &state)
{
    FiltroCstRelEst f = filtro();
    f.dataNfe.reset();
    f.nLDesp.reset();
    const db::Consulta q = consultaCstRelEst(f);
    Bruta &b = bruta();
    const ContandoLaco contagem(state, "semFiltrosBruta", 1, "busca");
    for (auto _ : state)
        if (b.lerTudo(q.sql(), q.parametros()) != kPorBloco)
            state.SkipWithError("the bare statement did not find the supplier's month");
}

// Order n belongs to supplier 1 + block and is issued in the block's month; its
// receipt's NF-e is dated the month's first day, its payable carries the block's
// posting number.
void semear()
{
    teste::BancoTeste &banco = teste::BancoTeste::atual();
    banco.executarScript(
        QStringLiteral("arventis"),
        QStringLiteral(
            "INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG)"
            " SELECT seq, CONCAT('FORNECEDOR ', seq), 4, 1, 'E' FROM seq_1_to_%3;"
            "INSERT INTO FIN_OCF (NR_OCF, OCF, IDtOCF, DT_EM, vOCF, cMO, CFMO, IDtRS, CRS, CE, CUS, SPS, SIT_REG)"
            " SELECT seq, CONCAT('OCF-', seq), 1,"
            " DATE_ADD(DATE_ADD('2016-01-01', INTERVAL (seq - 1) DIV %2 MONTH), INTERVAL seq % 28 DAY),"
            " 10.00, 1, 1, 4, 1 + (seq - 1) DIV %2, 1, 1, 770, 'E' FROM seq_1_to_%1;"
            "INSERT INTO COMPRA_PCFOR_OCF (NR_PCFOR, NR_OCF, SPS, SIT_REG) SELECT seq, seq, 770, 'E' FROM seq_1_to_%1;"
            "INSERT INTO compra_rmerc (RMR, NR_OCF, SIT_REG) SELECT seq, seq, 'E' FROM seq_1_to_%1;"
            "INSERT INTO FISCAL_ARQLF (NR_FISCAL, CRS, IDtRS, SIT_REG)"
            " SELECT seq, 1 + (seq - 1) DIV %2, 4, 'E' FROM seq_1_to_%1;"
            "INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL) SELECT seq, seq FROM seq_1_to_%1;"
            "INSERT INTO FISCAL_ARQLF_NFe_TERCEIRO (NR_FISCAL, NR_DF, DT_DF, SIT_REG)"
            " SELECT seq, seq, DATE_ADD('2016-01-01', INTERVAL (seq - 1) DIV %2 MONTH), 'E' FROM seq_1_to_%1;"
            "INSERT INTO fin_despesa (NR_DESPESA, nLDesp, SIT_REG) SELECT seq, 1 + (seq - 1) DIV %2, 'E'"
            " FROM seq_1_to_%1;"
            "INSERT INTO fin_despesa_ocf (NR_DESPESA, NR_OCF) SELECT seq, seq FROM seq_1_to_%1;")
            .arg(kOrdens)
            .arg(kPorBloco)
            .arg(kOrdens / kPorBloco));
}

} // namespace

BENCHMARK(consulta)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(consultaBruta)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(semFiltrosBruta)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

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
    reporter.razao("consulta", "consultaBruta");
    reporter.razao("consulta", "semFiltrosBruta");
    ContagemServidor::imprimir();
    benchmark::Shutdown();
    return 0;
}
