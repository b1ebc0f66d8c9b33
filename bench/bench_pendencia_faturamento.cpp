// The billing pendency over 20,000 invoices of one year (200 clients, five
// statistics codes) as its search runs it: the session's work rows (one per invoice,
// group and month, the month subtotals with them) rebuilt in one transaction that
// reads the grid's rows back, against the same statements with the save's token on
// one raw ODBC connection kept out of autocommit at read committed.
#include "core/db/memoria.h"
#include "reports/finance/relatorio_receita.h"

#include "banco_teste.h"

#include "contagem.h"
#include "escrita_bruta.h"
#include "razao.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <QUuid>

namespace {

using namespace arv;
using namespace arv::relatorios::financeiro;

constexpr int kFaturas = 20000;
constexpr int kClientes = 200;
constexpr int kCodigos = 5;
constexpr qint32 kSessao = 9001;
// A client keeps one code (5 divides 200) and meets 3 of the 12 months: the grid's groups.
constexpr int kGrupos = 600;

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
    for (auto _ : state)
        if (reconstruirPendencia(kSessao, f).size() != size_t(kGrupos))
            state.SkipWithError("the rebuild did not give the year's groups");
}

void pendenciaBruta(benchmark::State &state)
{
    teste::BancoTeste &banco = teste::BancoTeste::atual();
    static EscritaBruta b(banco.textoConexao(banco.nomeBanco(QStringLiteral("arventis"))));
    // Once per connection, as a careful hand with a connection of its own sets it.
    b.rodar("SET SESSION TRANSACTION ISOLATION LEVEL READ COMMITTED");
    const std::string estacao = QSysInfo::machineHostName().left(64).toStdString();
    const EscritaBruta::Valores sessao = {std::to_string(kSessao)};
    const db::Consulta escritas[] = {consultaDetalhePendencia(kSessao, ano()), consultaGruposPendencia(kSessao),
                                     consultaMesesPendencia(kSessao)};
    const ContandoLaco contagem(state, "pendenciaBruta", 1, "rebuild");
    for (auto _ : state) {
        const std::string ficha = QUuid::createUuid().toString(QUuid::Id128).toStdString();
        b.rodar("INSERT INTO ARV_GRAVACAO (FICHA, ESTACAO) VALUES (?, ?)", {ficha, estacao});
        b.rodar("DELETE FROM zxtemp_relfin WHERE nLOG = ?", sessao);
        b.rodar("DELETE FROM zxtemp_relfin_detalhe WHERE nLOG = ?", sessao);
        b.rodar("DELETE FROM zxtemp_relfin_titulo WHERE nLOG = ?", sessao);
        for (const db::Consulta &q : escritas)
            b.rodar(q.sql().toStdString(), textos(q.parametros()));
        if (b.lerTudo("SELECT A.IDRFIN, A.ANO, A.MES, A.RAZAO_SOCIAL, A.CCSP, A.vFAT, B.NOME_CCSP "
                      "FROM zxtemp_relfin A LEFT JOIN adm_estatistica B ON B.CCSP = A.CCSP "
                      "WHERE A.nLOG = ? AND A.SIT_REG = 'E' ORDER BY A.IDRFIN",
                      sessao)
            != kGrupos)
            state.SkipWithError("the bare statements did not give the year's groups");
        b.rodar("CALL ARV_CONCLUIR_GRAVACAO(?)", {ficha});
    }
    if (!b.ok)
        state.SkipWithError("a raw statement failed");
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
    // Freed memory kept as the program keeps it.
    arv::db::manterMemoriaLiberada();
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
