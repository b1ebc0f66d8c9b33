// The billing pendency over 20,000 invoices of one year (200 clients, five
// statistics codes): the session's work rows rebuilt in one transaction, the grid's
// rows read and the month subtotals written again, against the bare grouped SELECT
// of the same invoices on one raw ODBC connection.
#include "reports/finance/relatorio_receita.h"

#include "banco_teste.h"

#include "bruta.h"
#include "contagem.h"
#include "razao.h"

#include <QCoreApplication>

namespace {

using namespace arv;
using namespace arv::relatorios::financeiro;

constexpr int kFaturas = 20000;
constexpr int kClientes = 200;
constexpr int kCodigos = 5;
constexpr qint32 kSessao = 9001;
// A client keeps one code (5 divides 200) and meets 3 of the 12 months: the grid's groups.
constexpr int kGrupos = 600;

Bruta &bruta()
{
    teste::BancoTeste &banco = teste::BancoTeste::atual();
    static Bruta b(banco.textoConexao(banco.nomeBanco(QStringLiteral("arventis"))));
    return b;
}

FiltroFinanceiro ano()
{
    FiltroFinanceiro f;
    f.lado = Lado::Receber;
    f.hoje = QDate(2021, 1, 1);
    f.data = FiltroData{ColunaData::Emissao, {}};
    f.data->entradas.legenda = QStringLiteral("Data Emissão");
    f.data->entradas.tipo = QStringLiteral("ANO");
    f.data->entradas.data = QStringLiteral("2020");
    return f;
}

void pendencia(benchmark::State &state)
{
    const FiltroFinanceiro f = ano();
    const ContandoLaco contagem(state, "pendencia", 1, "rebuild");
    for (auto _ : state) {
        reconstruirPendencia(kSessao, f);
        if (lerPendencia(kSessao).size() != size_t(kGrupos))
            state.SkipWithError("the rebuild did not give the year's groups");
        TOTALIZAR(kSessao);
    }
}

void pendenciaBruta(benchmark::State &state)
{
    Bruta &b = bruta();
    const QString sql = QStringLiteral(
        "SELECT DATE_FORMAT(A1.DT_EM, '%m') AS MES, DATE_FORMAT(A1.DT_EM, '%Y') AS ANO, A.IDtRS, A.cRS, A.CCSP, "
        "SUM(A1.vFATURA) FROM fin_receita_fatura A1 JOIN fin_receita A ON A.NR_RECEITA = A1.NR_RECEITA "
        "WHERE A.SIT_REG = 'E' AND A1.SIT_REG <> 'X' AND A1.DT_EM BETWEEN '2020-01-01' AND '2020-12-31' "
        "GROUP BY MES, ANO, A.IDtRS, A.cRS, A.CCSP");
    const ContandoLaco contagem(state, "pendenciaBruta", 1, "rebuild");
    for (auto _ : state)
        if (b.lerTudo(sql, {}) != kGrupos)
            state.SkipWithError("the bare statement did not give the year's groups");
}

// Posting n of client n % 200 with code n % 5; its invoice issued on day n % 365 of 2020.
void semear()
{
    teste::BancoTeste::atual().executarScript(
        QStringLiteral("arventis"),
        QStringLiteral("INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG)"
                       " SELECT seq, CONCAT('CLIENTE ', seq), 1, 1, 'E' FROM seq_1_to_%2;"
                       "INSERT INTO adm_estatistica (CCSP, NOME_CCSP, SIT_REG)"
                       " SELECT seq, CONCAT('CODIGO ', seq), 'E' FROM seq_1_to_%3;"
                       "INSERT INTO fin_receita (NR_RECEITA, SIT_REG, IDtRS, cRS, CCSP)"
                       " SELECT seq, 'E', 1, 1 + seq % %2, 1 + seq % %3 FROM seq_1_to_%1;"
                       "INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, SPS, SIT_REG, vFATURA, NR_PAR, DT_EM)"
                       " SELECT seq, seq, 790, 'E', 10.00 + seq % 100, '001/001',"
                       " DATE_ADD('2020-01-01', INTERVAL seq % 12 MONTH) FROM seq_1_to_%1;")
            .arg(kFaturas)
            .arg(kClientes)
            .arg(kCodigos));
}

} // namespace

BENCHMARK(pendencia)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(pendenciaBruta)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    arv::teste::BancoTeste banco;
    semear();
    benchmark::Initialize(&argc, argv);
    ReporterRazao reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.razao("pendencia", "pendenciaBruta");
    ContagemServidor::imprimir();
    benchmark::Shutdown();
    return 0;
}
