// Concluding 200 (and 1,000) payables of 6 instalments each, paid now, through the posting
// engine (one transaction per conclusion through the transaction runner, keys from
// the insert, the settlement chain per instalment) against the fewest statements
// that write the same rows on one raw ODBC connection (the save's token first, each
// table's rows in one insert with its keys back, prepared once, and the commit that
// checks the token; twelve statements per payable), each conclusion in one
// transaction. Prints the ratio, the statements and round trips
// per payable, and the payables per second of one
// workstation and of eight processes concluding at once (the program started
// again as each workstation, on the same databases).
//
// It creates its own databases on the suite's test server:
//   scripts/db start test
//   build/bench/bench_lancamentos
// or, for the workstations' figures with durable commits, on the benchmarks' server:
//   scripts/db start bench
//   ARV_TEST_PORT=3402 build/bench/bench_lancamentos
#include "core/db/memoria.h"
#include "banco_teste.h"
#include "core/db/conexao.h"
#include "core/db/relogio.h"
#include "exemplos_lancamentos.h"
#include "finance/ledger/motor.h"

#include "contagem.h"
#include "escrita_bruta.h"
#include "razao.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QUuid>

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <map>
#include <optional>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace arv;
using namespace arv::lancamentos;

constexpr int kParcelas = 6;

// A payable of six instalments, paid now.
Lancamento despesa(int i)
{
    Lancamento l = arv::teste::lancamentos::despesa("0,01", kParcelas);
    l.CRS = 200 + i % 50;
    l.razaoSocial = QStringLiteral("FORNECEDOR %1").arg(i % 50);
    l.valor = texto::Dinheiro::deCentavos(600000 + i);
    l.nomeConta = QStringLiteral("BANCO");
    l.documento = QStringLiteral("NF %1").arg(i);
    l.pagarAgora = true;
    l.pagamento = QDate(2024, 1, 20);
    return l;
}

using arv::teste::lancamentos::sessao;

void limpar()
{
    arv::teste::BancoTeste::atual().limpar(
        QStringLiteral("arventis"),
        {QStringLiteral("FIN_DESPESA"), QStringLiteral("FIN_DESPESA_DUPLICATA"), QStringLiteral("FIN_DESPESA_ARQLDESP"),
         QStringLiteral("fin_conta_opcx"), QStringLiteral("fin_conta_opcx_baixa"),
         QStringLiteral("fin_despesa_duplicata_baixa"), QStringLiteral("FIN_CONTA_MOVE"),
         QStringLiteral("FIN_CONTA_MOVE_SAQUE"), QStringLiteral("ARV_GRAVACAO")});
}

// The server's counts of the timed part only: the cleaning between iterations is left out.
class ContagemPorIteracao {
public:
    ContagemPorIteracao(benchmark::State &state, const std::string &nome)
        : state_(state), nome_(nome + '/' + std::to_string(state.range(0)))
    {
    }
    ~ContagemPorIteracao()
    {
        contagem_.registrar(state_, nome_, static_cast<double>(state_.iterations()) * static_cast<double>(state_.range(0)),
                            "lancamento");
    }
    void comecar() { contagem_.comecar(); }
    void parar() { contagem_.parar(); }

private:
    benchmark::State &state_;
    std::string nome_;
    ContagemServidor contagem_;
};

void motor(benchmark::State &state)
{
    const int quantos = static_cast<int>(state.range(0));
    ContagemPorIteracao contagem(state, "motor");
    for (auto _ : state) {
        state.PauseTiming();
        limpar();
        contagem.comecar();
        state.ResumeTiming();
        for (int i = 0; i < quantos; ++i) {
            const Conclusao r = concluir(despesa(i), sessao());
            if (!r.gravada || r.titulos.size() != kParcelas)
                state.SkipWithError("a conclusion was refused");
        }
        state.PauseTiming();
        contagem.parar();
        state.ResumeTiming();
    }
    state.counters["lancamentos/s"] =
        benchmark::Counter(static_cast<double>(quantos), benchmark::Counter::kIsIterationInvariantRate);
}

// ---- the fewest statements that write the same rows, bare ----

// A payable of six instalments paid now in twelve statements: the save's token
// (the runner's row), the term, the posting's header rows with their keys, each
// table's rows of the instalments and their settlement chain in one insert with the
// keys back, the commit that checks the token.
void concluirBruto(EscritaBruta &b, int i)
{
    static const std::string estacao = QSysInfo::machineHostName().left(64).toStdString();
    const std::string ficha = QUuid::createUuid().toString(QUuid::Id128).toStdString();
    b.rodar("INSERT INTO ARV_GRAVACAO (FICHA, ESTACAO) VALUES (?, ?)", {ficha, estacao});
    const std::string hoje = arv::db::dataBanco().toStdString();
    const std::string hora = arv::db::horaBanco().toStdString();
    const std::string valor = QString::number((600000 + i) / 100.0, 'f', 2).toStdString();
    const std::string documento = "NF " + std::to_string(i);
    b.rodar("SELECT pOpfi, PRAZO_OPFI, Tpar, PRAZO_1, PRAZO_2, PRAZO_3, PRAZO_4, PRAZO_5, PRAZO_6 "
            "FROM FINZTR_OPFI_PRAZO_FATURA WHERE SIT_REG = 'E' AND pOpfi = ?",
            {t("10")});
    const std::vector<std::string> ldesp =
        b.rodar("INSERT INTO FIN_DESPESA_ARQLDESP (NR_DESPESA, vTotLDesp, CUS, DT_EM, HR_EM, PSE, SIT_REG) "
                "VALUES (NULL, ?, ?, ?, ?, ?, 'E') RETURNING nLDesp",
                {valor, t("1"), hoje, hora, t("4210")});
    const std::vector<std::string> despesa = b.rodar(
        "INSERT INTO FIN_DESPESA (IDtDespesa, DT_DESPESA, IDoOF, nAEF, CCSP, CE, IDtRS, CRS, CMZ, CAF, vOrig, vDesc, "
        "vAcre, vDESPESA, vPag, vTroco, cMO, CFMO, DT_VCTO, fOPFI, OPFI, TPAR, pOPFI, CTRLE, NR_CTRLE, DOCUMENTO, "
        "OBSERVACAO, SIT_DUPLI, CUS, DT_EM, HR_EM, SPS, SIT_REG, nLDesp) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, NULL, ?, 0, "
        "0, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E', ?) RETURNING NR_DESPESA",
        {t("1"), t("2024-01-10"), t("5"), std::nullopt, t("10"), t("1"), t("2"), std::to_string(200 + i % 50),
         std::nullopt, valor, valor, valor, t("1"), t("1.0000"), t("2024-01-20"), t("1"), t("12"), t("6"), t("10"),
         std::nullopt, std::nullopt, documento, std::nullopt, t("E"), t("1"), hoje, hora, t("944"),
         ldesp.empty() ? std::nullopt : std::optional<std::string>(ldesp[0])});
    const std::optional<std::string> nrDespesa =
        despesa.empty() ? std::nullopt : std::optional<std::string>(despesa[0]);
    b.rodar("UPDATE FIN_DESPESA_ARQLDESP SET NR_DESPESA = ? WHERE nLDesp = ?",
            {nrDespesa, ldesp.empty() ? std::nullopt : std::optional<std::string>(ldesp[0])});
    std::vector<std::string> parcelas;
    EscritaBruta::Valores duplicatas, operacoes, saques;
    for (int k = 1; k <= kParcelas; ++k) {
        const std::string parcela = k == kParcelas ? "1000.02" : "1000.00";
        const std::string vencimento = QDate(2024, 1, 10).addDays(30 * k).toString(Qt::ISODate).toStdString();
        parcelas.push_back(parcela);
        duplicatas.insert(duplicatas.end(), {nrDespesa, "00" + std::to_string(k) + "/006", vencimento, parcela, parcela,
                                             parcela, t("1"), t("1.0000"), t("1"), t("12"), t("N"), vencimento, t("1"),
                                             hoje, hora, t("944")});
        operacoes.insert(operacoes.end(), {t("4"), t("1"), t("1"), hoje, hora, t("999")});
        saques.insert(saques.end(), {t("9"), t("2"), parcela, t("1"), hoje, hora, t("944")});
    }
    const std::vector<std::string> dup =
        b.rodar(varias("INSERT INTO FIN_DESPESA_DUPLICATA (NR_DESPESA, NR_PAR, DT_VCTO, vDUPLICATA, vOrig, vPag, "
                       "vTroco, vACRE, vDesc, cMO, CFMO, fOPFI, OPFI, PGB, DT_DUPLI, CUS, DT_EM, HR_EM, SPS, SIT_REG)",
                       "(?, ?, ?, ?, ?, ?, 0, 0, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')", kParcelas, "NR_DUPLICATA"),
                duplicatas);
    const std::vector<std::string> opcx =
        b.rodar(varias("INSERT INTO fin_conta_opcx (IDtOPCX, cCTA, CUS, DT_EM, HR_EM, SPS, SIT_REG)",
                       "(?, ?, ?, ?, ?, ?, 'E')", kParcelas, "NR_OPCX"),
                operacoes);
    const std::vector<std::string> saque = b.rodar(
        varias("INSERT INTO FIN_CONTA_MOVE_SAQUE (IDtSAQUE, IDeSAQUE, vSAQUE, CUS, DT_EM, HR_EM, SPS, SIT_REG)",
               "(?, ?, ?, ?, ?, ?, ?, 'E')", kParcelas, "nSAQUE"),
        saques);
    if (dup.size() != kParcelas || opcx.size() != kParcelas || saque.size() != kParcelas) {
        b.ok = false;
        return;
    }
    EscritaBruta::Valores baixas;
    for (int k = 0; k < kParcelas; ++k)
        baixas.insert(baixas.end(), {t("2"), opcx[k], t("FORNECEDOR"), t("4210"), t("1"), hoje, hora, t("944"),
                                     std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                     std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt});
    const std::vector<std::string> baixa = b.rodar(
        varias("INSERT INTO fin_conta_opcx_baixa (IDtBX, NR_OPCX, LANCAMENTO, PSE, CUS, DT_EM, HR_EM, SPS, SIT_REG, "
               "IDtRS, cRS, cMZ, nDepo, vTotBAIXA, vTotACRE, vTotDESC, vTotPAGO, cMOPAGO, CFMPAGO, DT_PAGO, Opfi)",
               "(?, ?, ?, ?, ?, ?, ?, ?, 'E', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", kParcelas, "nBAIXA"),
        baixas);
    if (baixa.size() != kParcelas) {
        b.ok = false;
        return;
    }
    EscritaBruta::Valores baixadas, movimentos;
    for (int k = 0; k < kParcelas; ++k) {
        baixadas.insert(baixadas.end(), {dup[k], baixa[k], std::nullopt, std::nullopt, std::nullopt, parcelas[k],
                                         t("1"), t("1.0000"), t("2024-01-20"), t("12"), t("BANCO"), t("4210"), t("1"),
                                         hoje, hora});
        movimentos.insert(movimentos.end(), {t("1"), t("2024-01-20"), baixa[k], parcelas[k], saque[k], std::nullopt,
                                             std::nullopt, t("12"), documento, std::nullopt});
    }
    b.rodar(varias("INSERT INTO fin_despesa_duplicata_baixa (NR_DUPLICATA, nBAIXA, vBAIXA, vACRE, vDESC, vPAGO, "
                   "cMOPAGO, CFMPAGO, DT_PAGO, OPFI, CONTA, PSE, CUS, DT_EM, HR_EM, SIT_REG)",
                   "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')", kParcelas),
            baixadas);
    b.rodar(varias("INSERT INTO FIN_CONTA_MOVE (cCTA, DT_MOVE, nBAIXA, vSAQUE, nSAQUE, vDEPO, nDEPO, OPCTRAL, OPFI, "
                   "DOCUMENTO, OBSERVACAO, SIT_REG)",
                   "(?, ?, ?, ?, ?, ?, ?, NULL, ?, ?, ?, 'E')", kParcelas),
            movimentos);
    b.rodar("CALL ARV_CONCLUIR_GRAVACAO(?)", {ficha});
}

void sqlBruto(benchmark::State &state)
{
    const int quantos = static_cast<int>(state.range(0));
    arv::teste::BancoTeste &banco = arv::teste::BancoTeste::atual();
    static EscritaBruta b(banco.textoConexao(banco.nomeBanco(QStringLiteral("arventis"))));
    ContagemPorIteracao contagem(state, "sqlBruto");
    for (auto _ : state) {
        state.PauseTiming();
        limpar();
        contagem.comecar();
        state.ResumeTiming();
        for (int i = 0; i < quantos; ++i)
            concluirBruto(b, i);
        state.PauseTiming();
        contagem.parar();
        state.ResumeTiming();
        if (!b.ok)
            state.SkipWithError("a raw statement failed");
    }
    state.counters["lancamentos/s"] =
        benchmark::Counter(static_cast<double>(quantos), benchmark::Counter::kIsIterationInvariantRate);
}

void semear(arv::teste::BancoTeste &banco)
{
    banco.executarScript(
        QStringLiteral("arventis"),
        QStringLiteral("REPLACE INTO FINZTR_OPFI_PRAZO_FATURA (pOpfi, PRAZO_OPFI, Tpar, PRAZO_1, PRAZO_2, PRAZO_3, "
                       "PRAZO_4, PRAZO_5, PRAZO_6, SIT_REG) VALUES (10, 'PARCELADO 6 VEZ', 6, 30, 60, 90, 120, 150, 180, "
                       "'E');"
                       "REPLACE INTO FIN_CONTA (cCTA, NOME_CONTA, IDtRS, cRS, cMO, SIT_REG) VALUES "
                       "(1, 'BANCO', 8, 5, 1, 'E')"));
}

// ---- workstations at once ----

constexpr int kPorEstacao = 150;

// One workstation: started with the benchmark's installation folder in
// ARVENTIS_HOME, concludes its payables and prints how many it concluded.
int estacao(int id, int quantas)
{
    db::Sessao s = sessao();
    s.CUS = 100 + id;
    int feitas = 0;
    for (int i = 0; i < quantas; ++i) {
        Lancamento l = despesa(id * 100000 + i);
        l.CRS = 200 + id;
        if (concluir(l, s).gravada)
            ++feitas;
    }
    std::printf("%d\n", feitas);
    return feitas == quantas ? 0 : 1;
}

double deadlocks()
{
    const std::optional<QString> v = arv::teste::BancoTeste::atual().admin().valor(
        QStringLiteral("SELECT VARIABLE_VALUE FROM information_schema.GLOBAL_STATUS "
                       "WHERE VARIABLE_NAME = 'INNODB_DEADLOCKS'"));
    return v.value_or(QString()).toDouble();
}

// `n` processes at once, each concluding kPorEstacao payables; prints the payables
// per second summed, the statements and round trips per payable, and the deadlocks.
void estacoesAoMesmoTempo(const QString &programa, int n)
{
    limpar();
    ContagemServidor contagem;
    const double deadlocksAntes = deadlocks();
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("ARVENTIS_HOME"), arv::teste::BancoTeste::atual().pastaInstalacao());
    std::vector<std::unique_ptr<QProcess>> processos;
    contagem.comecar();
    QElapsedTimer relogio;
    relogio.start();
    for (int id = 1; id <= n; ++id) {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(ambiente);
        p->start(programa, {QStringLiteral("--estacao"), QString::number(id), QString::number(kPorEstacao)});
        processos.push_back(std::move(p));
    }
    int concluidas = 0;
    bool falhou = false;
    for (auto &p : processos) {
        falhou = !p->waitForFinished(600000) || p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0 || falhou;
        concluidas += QString::fromUtf8(p->readAllStandardOutput()).trimmed().toInt();
    }
    const double segundos = static_cast<double>(relogio.nsecsElapsed()) / 1e9;
    contagem.parar();
    const double idas = contagem.soma(ContagemServidor::Questions) + contagem.soma(ContagemServidor::Prepare)
        + contagem.soma(ContagemServidor::Reset) + contagem.soma(ContagemServidor::Ping);
    std::printf("%d process%s at once: %d payables in %.2f s: %.0f payables/s summed; %.1f statements, "
                "%.1f round trips per payable; %.0f deadlocks%s\n",
                n, n == 1 ? "" : "es", concluidas, segundos, concluidas / segundos,
                contagem.soma(ContagemServidor::Questions) / std::max(1, concluidas), idas / std::max(1, concluidas),
                deadlocks() - deadlocksAntes, falhou ? " (A WORKSTATION FAILED)" : "");
}

// ---- the rows written, for comparing two builds ----

// Concludes 50 payables on emptied tables (keys from 1) and writes every row of
// the posting's tables to `arquivo`, in key order, without the writing time.
void gravarLinhas(const QString &arquivo)
{
    const QStringList tabelas{QStringLiteral("FIN_DESPESA"),          QStringLiteral("FIN_DESPESA_DUPLICATA"),
                              QStringLiteral("FIN_DESPESA_ARQLDESP"), QStringLiteral("fin_conta_opcx"),
                              QStringLiteral("fin_conta_opcx_baixa"), QStringLiteral("fin_despesa_duplicata_baixa"),
                              QStringLiteral("FIN_CONTA_MOVE"),       QStringLiteral("FIN_CONTA_MOVE_SAQUE")};
    QString truncar;
    for (const QString &t : tabelas)
        truncar += QStringLiteral("TRUNCATE TABLE ") + t + QStringLiteral(";");
    arv::teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"), truncar);
    for (int i = 0; i < 50; ++i)
        concluir(despesa(i), sessao());
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    db::Conexao c = arv::teste::BancoTeste::atual().admin();
    const QString banco = arv::teste::BancoTeste::atual().nomeBanco(QStringLiteral("arventis"));
    for (const QString &t : tabelas) {
        const db::Resultado r = c.consultar(QStringLiteral("SELECT * FROM `") + banco + QStringLiteral("`.`") + t
                                            + QStringLiteral("` ORDER BY 1"));
        const QStringList colunas = r.colunas();
        for (const db::Linha &l : r) {
            QStringList campos;
            for (int i = 0; i < colunas.size(); ++i)
                if (colunas[i].compare(u"DT_EM", Qt::CaseInsensitive) != 0
                    && colunas[i].compare(u"HR_EM", Qt::CaseInsensitive) != 0)
                    campos << colunas[i] + u'=' + l.campo(i).value_or(QStringLiteral("NULL"));
            f.write((t + u' ' + campos.join(u'|') + u'\n').toUtf8());
        }
    }
    std::printf("rows of 50 payables written to %s\n", qPrintable(arquivo));
}

} // namespace

// 200 payables, and 1,000: the cost of one must not grow with the rows written before it.
BENCHMARK(motor)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(sqlBruto)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

int main(int argc, char **argv)
{
    // Freed memory kept as the program keeps it.
    arv::db::manterMemoriaLiberada();
    if (argc == 4 && std::string(argv[1]) == "--estacao") {
        QCoreApplication app(argc, argv);
        return estacao(std::atoi(argv[2]), std::atoi(argv[3]));
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    arv::teste::BancoTeste banco;
    semear(banco);
    if (argc == 3 && std::string(argv[1]) == "--linhas") {
        gravarLinhas(QString::fromLocal8Bit(argv[2]));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    ReporterRazao reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.razao("motor/200", "sqlBruto/200");
    reporter.razao("motor/1000", "sqlBruto/1000");
    ContagemServidor::imprimir();
    // The workstations' figures hang on how the server commits: the tests' server
    // does not flush each commit; a company's does (scripts/db start bench).
    const QString descarga = banco.admin()
                                 .valor(QStringLiteral("SELECT @@GLOBAL.innodb_flush_log_at_trx_commit"))
                                 .value_or(QStringLiteral("?"));
    std::printf("server's innodb_flush_log_at_trx_commit=%s: %s\n", qPrintable(descarga),
                descarga == u"1" ? "every commit flushed to disk, as a company's server does"
                                 : "commits not flushed one by one (the tests' server; scripts/db start bench and "
                                   "ARV_TEST_PORT at its port measure durable ones)");
    estacoesAoMesmoTempo(QCoreApplication::applicationFilePath(), 1);
    estacoesAoMesmoTempo(QCoreApplication::applicationFilePath(), 8);
    benchmark::Shutdown();
    return 0;
}
