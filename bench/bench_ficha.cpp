// What a save's token costs: the same saves through the transaction runner with
// the token (written first in the save's transaction, looked up by the statement
// that commits it) and on databases without the token table, where the runner checks its
// transaction with a savepoint instead (as before the tokens, when a lost commit
// answer left the save's outcome unknown). Two saves: the smallest (one update of
// a row) and a payable of three instalments paid now. The smallest save is also
// set beside the fewest statements that write its rows on one raw ODBC connection:
// the token, the update, the commit that checks the token. Prints the ratio of each
// pair and the statements and round trips per save.
//
// It creates its own databases on the suite's test server:
//   scripts/db start test
//   build/bench/bench_ficha
#include "core/db/memoria.h"
#include "banco_teste.h"
#include "core/db/conexao.h"
#include "core/db/unidade_trabalho.h"
#include "exemplos_lancamentos.h"
#include "finance/ledger/motor.h"

#include "contagem.h"
#include "escrita_bruta.h"
#include "razao.h"

#include <QApplication>
#include <QSysInfo>
#include <QUuid>

#include <string>
#include <utility>

namespace {

using namespace arv;

constexpr int kGravacoes = 200;

const QString kArventis = QStringLiteral("ARVENTIS");

void rodar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"), sql);
}

void limpar(bool comFicha)
{
    teste::BancoTeste::atual().limpar(
        QStringLiteral("arventis"),
        {QStringLiteral("FIN_DESPESA"), QStringLiteral("FIN_DESPESA_DUPLICATA"), QStringLiteral("FIN_DESPESA_ARQLDESP"),
         QStringLiteral("fin_conta_opcx"), QStringLiteral("fin_conta_opcx_baixa"),
         QStringLiteral("fin_despesa_duplicata_baixa"), QStringLiteral("FIN_CONTA_MOVE"),
         QStringLiteral("FIN_CONTA_MOVE_SAQUE")});
    if (comFicha)
        rodar(QStringLiteral("DELETE FROM ARV_GRAVACAO"));
}

lancamentos::Lancamento despesa(int i)
{
    lancamentos::Lancamento l = teste::lancamentos::despesa("0,01", 3);
    l.valor = texto::Dinheiro::deCentavos(300000 + i);
    l.documento = QStringLiteral("NF %1").arg(i);
    l.pagarAgora = true;
    l.pagamento = QDate(2024, 1, 20);
    return l;
}

// The runner keeps, for the run, that a database has no token table: every save
// with the token is measured before the table is taken away.
void semTabelaDeFichas()
{
    static bool feito = false;
    if (std::exchange(feito, true))
        return;
    rodar(QStringLiteral("RENAME TABLE ARV_GRAVACAO TO ARV_GRAVACAO_BENCH"));
}

template <typename F>
void medir(benchmark::State &state, const std::string &nome, bool comFicha, F &&gravar)
{
    ContagemServidor contagem;
    for (auto _ : state) {
        state.PauseTiming();
        limpar(comFicha);
        contagem.comecar();
        state.ResumeTiming();
        for (int i = 0; i < kGravacoes; ++i)
            gravar(i);
        state.PauseTiming();
        contagem.parar();
        state.ResumeTiming();
    }
    contagem.registrar(state, nome, static_cast<double>(state.iterations()) * kGravacoes, "gravacao");
    state.counters["gravacoes/s"] =
        benchmark::Counter(static_cast<double>(kGravacoes), benchmark::Counter::kIsIterationInvariantRate);
}

void minima(int)
{
    db::executarEmTransacao(kArventis, [](db::Conexao &c) {
        c.executar(QStringLiteral("UPDATE zxtemp_ficha SET V = V + 1 WHERE ID = 1"));
    });
}

void lancamento(benchmark::State &state, int i)
{
    const lancamentos::Conclusao r = lancamentos::concluir(despesa(i), teste::lancamentos::sessao());
    if (!r.gravada)
        state.SkipWithError("a conclusion was refused");
}

void minimaComFicha(benchmark::State &state)
{
    medir(state, "minimaComFicha", true, minima);
}

void lancamentoComFicha(benchmark::State &state)
{
    medir(state, "lancamentoComFicha", true, [&](int i) { lancamento(state, i); });
}

// The same rows as minima() with its token, bare: three statements in one transaction.
void minimaBruta(benchmark::State &state)
{
    teste::BancoTeste &banco = teste::BancoTeste::atual();
    static EscritaBruta b(banco.textoConexao(banco.nomeBanco(QStringLiteral("arventis"))));
    const std::string estacao = QSysInfo::machineHostName().left(64).toStdString();
    medir(state, "minimaBruta", true, [&](int) {
        const std::string ficha = QUuid::createUuid().toString(QUuid::Id128).toStdString();
        b.rodar("INSERT INTO ARV_GRAVACAO (FICHA, ESTACAO) VALUES (?, ?)", {ficha, estacao});
        b.rodar("UPDATE zxtemp_ficha SET V = V + 1 WHERE ID = 1");
        b.rodar("CALL ARV_CONCLUIR_GRAVACAO(?)", {ficha});
    });
    if (!b.ok)
        state.SkipWithError("a raw statement failed");
}

void minimaComPontoDeSalvamento(benchmark::State &state)
{
    semTabelaDeFichas();
    medir(state, "minimaComPontoDeSalvamento", false, minima);
}

void lancamentoComPontoDeSalvamento(benchmark::State &state)
{
    semTabelaDeFichas();
    medir(state, "lancamentoComPontoDeSalvamento", false, [&](int i) { lancamento(state, i); });
}

} // namespace

// In this order: the tokens first.
BENCHMARK(minimaComFicha)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(minimaBruta)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(lancamentoComFicha)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(minimaComPontoDeSalvamento)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(lancamentoComPontoDeSalvamento)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

int main(int argc, char **argv)
{
    // Freed memory kept as the program keeps it.
    arv::db::manterMemoriaLiberada();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    teste::BancoTeste banco;
    rodar(QStringLiteral("CREATE TABLE IF NOT EXISTS zxtemp_ficha (ID INT PRIMARY KEY, V INT) ENGINE=InnoDB;"
                         "REPLACE INTO zxtemp_ficha VALUES (1, 0);"
                         "REPLACE INTO FINZTR_OPFI_PRAZO_FATURA (pOpfi, PRAZO_OPFI, Tpar, PRAZO_1, PRAZO_2, PRAZO_3, "
                         "SIT_REG) VALUES (7, 'PARCELADO 3 VEZ-30/60/90 DIAS', 3, 30, 60, 90, 'E');"
                         "REPLACE INTO FIN_CONTA (cCTA, NOME_CONTA, IDtRS, cRS, cMO, SIT_REG) VALUES "
                         "(1, 'BANCO TESTE', 8, 5, 1, 'E')"));
    benchmark::Initialize(&argc, argv);
    ReporterRazao reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.razao("minimaComFicha", "minimaComPontoDeSalvamento");
    reporter.razao("minimaComFicha", "minimaBruta");
    reporter.razao("lancamentoComFicha", "lancamentoComPontoDeSalvamento");
    ContagemServidor::imprimir();
    // The databases as the next user of the set expects them.
    rodar(QStringLiteral("DROP TABLE IF EXISTS zxtemp_ficha; CREATE TABLE IF NOT EXISTS ARV_GRAVACAO LIKE "
                         "ARV_GRAVACAO_BENCH; DROP TABLE IF EXISTS ARV_GRAVACAO_BENCH"));
    benchmark::Shutdown();
    return 0;
}
