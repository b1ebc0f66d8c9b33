// The money road on the tests' three-node Galera cluster (scripts/db start
// cluster), loaded by the project's own upgrade: eight workstation processes run
// mixed money operations (payables paid now, shared bills paid together, shared
// pending items settled, money taken out of a shared vault) on the tests' single
// server (the rate to compare with), all through one node, spread over the three
// (three, three and two workstations), with a node killed in the middle of the
// load and brought back, and through the proxy while the node behind it is
// killed. No workstation freezes (each is given a time, then killed and the test
// fails), no save fails, every save a workstation was told was done is in the
// books and every save in the books was told done, the money adds up to the cent,
// and the three nodes hold the same rows. Saves whose commit loses its answer on a
// node are found stored, or run again, once. The proxy (the shipped configuration,
// checking each node's status responder) takes a desynced node out, comes back by
// itself when its process is killed, and goes on under a load far beyond the
// machine's processors with its active node killed.
#include "fixture_lancamentos.h"
#include "proxy_teste.h"
#include "rele_cortavel.h"
#include "teste_main.h"

#include "core/db/configuracao_ini.h"
#include "core/db/unidade_trabalho.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

using namespace arv;
using namespace arv::teste::lancamentos;
using teste::ReleCortavel;
namespace proxy = teste::proxy;

Q_DECLARE_METATYPE(arv::teste::ReleCortavel::Corte)

namespace {

constexpr int kNos = 3;
constexpr int kEstacoes = 8;
// Operations per workstation, of four kinds in turn; ARV_CLUSTER_OPERACOES asks
// for a longer load (the 8 x 1,000 acceptance run).
constexpr int kOperacoes = 300;
// A workstation still running after this froze: it is killed and the test fails.
// (A load of the CI's size takes well under a minute, even with a node killed.)
// A longer load is given as much more time.
constexpr int kLimiteEstacaoMs = 240000;
// The vault holds half of what the workstations try to take out, 1,00 at a time.
constexpr int kPendenciaBase = 100000;

int operacoes()
{
    const int pedidas = qEnvironmentVariableIntValue("ARV_CLUSTER_OPERACOES");
    return pedidas > 0 ? pedidas : kOperacoes;
}

int limiteEstacaoMs()
{
    return int(qint64(kLimiteEstacaoMs) * qMax(operacoes(), kOperacoes) / kOperacoes);
}

int portaDoNo(int no)
{
    return qEnvironmentVariableIntValue("ARV_CLUSTER_PORT") + no - 1;
}

// The proxy in front of the nodes (scripts/cluster.sh).
int portaDoProxy()
{
    return qEnvironmentVariableIntValue("ARV_CLUSTER_PORT") + 8;
}

QString scriptDb()
{
    return qEnvironmentVariable("ARV_SOURCE_DIR") + QStringLiteral("/scripts/db");
}

// Runs scripts/db with the arguments; its output when it failed.
QString rodarScriptDb(const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(scriptDb(), args);
    if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        p.kill();
        p.waitForFinished(5000);
        return QString::fromUtf8(p.readAll()) + QStringLiteral(" (scripts/db ") + args.join(u' ') + u')';
    }
    return {};
}

struct Saida {
    QString saida;
    QString erros;
    int codigo = -1;
    bool congelou = false;
};

// Waits at most `ms` for the process; one still running is killed.
Saida esperar(QProcess &p, int ms)
{
    Saida s;
    const bool terminou = p.waitForFinished(ms);
    if (!terminou) {
        s.congelou = true;
        p.kill();
        p.waitForFinished(10000);
    }
    s.saida = QString::fromUtf8(p.readAllStandardOutput());
    s.erros = QString::fromUtf8(p.readAllStandardError());
    s.codigo = terminou && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return s;
}

// The figure after a word in a workstation's output ("RELIGADAS 3"); 0 when absent.
int numeroApos(const QString &texto, const QString &palavra)
{
    const QRegularExpression re(palavra + QStringLiteral(" (\\d+)"));
    const QRegularExpressionMatch m = re.match(texto);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// Runs a statement on node `no` as the server's administrator (this system user
// over the node's socket, as scripts/cluster.sh signs in); its output when it failed.
QString comoAdministrador(int no, const QString &sql)
{
    const passwd *eu = getpwuid(geteuid());
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("mariadb"),
            {QStringLiteral("--no-defaults"), QStringLiteral("--protocol=socket"),
             QStringLiteral("--socket=") + qEnvironmentVariable("ARV_SOURCE_DIR")
                 + QStringLiteral("/.local/db/cluster/n%1/mysqld.sock").arg(no),
             QStringLiteral("-u") + QString::fromLocal8Bit(eu ? eu->pw_name : "root"), QStringLiteral("-e"), sql});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        p.kill();
        p.waitForFinished(5000);
        return QString::fromUtf8(p.readAll()) + QStringLiteral(" (") + sql + u')';
    }
    return {};
}

// Connections held open through the proxy while it is loaded.
constexpr int kConexoesAbertas = 100;

// Every table the mixed load writes: cleaned before it, compared between nodes after.
const QStringList &tabelasDaCarga()
{
    static const QStringList t = tabelasEscritas() + QStringList{
        QStringLiteral("FIN_ACERTO"), QStringLiteral("FIN_RELACERTO"), QStringLiteral("FIN_AF_PDCIA"),
        QStringLiteral("FIN_RECEITA_RELCREDITO"), QStringLiteral("FIN_DESPESA_RELDEBITO"),
        QStringLiteral("FIN_CTACXA"), QStringLiteral("FIN_CTACXA_SALDO"), QStringLiteral("FIN_CTACXACTRAL_SALDO"),
        QStringLiteral("COFRE"), QStringLiteral("FIN_CTACXACTRAL_SAIDA"), QStringLiteral("FIN_CTACXACTRAL_SAIDA_RELDADOS"),
        QStringLiteral("FIN_CTACC"), QStringLiteral("FIN_CTACC_SALDO"), QStringLiteral("ARV_GRAVACAO")};
    return t;
}

// What the mixed load must never leave behind, whatever the node: every check
// returns the offending rows; empty means whole.
QStringList falhasDaCarga(db::Conexao &c)
{
    struct Regra {
        const char *nome;
        const char *sql;
    };
    static const Regra regras[] = {
        {"parcelas que nao somam o lancamento",
         "SELECT E.NR_DESPESA FROM FIN_DESPESA E LEFT JOIN (SELECT NR_DESPESA, COUNT(*) N, SUM(vDUPLICATA) S "
         "FROM FIN_DESPESA_DUPLICATA GROUP BY NR_DESPESA) D ON D.NR_DESPESA = E.NR_DESPESA "
         "WHERE E.DOCUMENTO = 'CONC' AND (D.N IS NULL OR D.N <> E.TPAR OR D.S <> E.vDESPESA)"},
        {"duplicata paga agora sem exatamente uma baixa",
         "SELECT D.NR_DUPLICATA FROM FIN_DESPESA_DUPLICATA D JOIN FIN_DESPESA E ON E.NR_DESPESA = D.NR_DESPESA "
         "WHERE E.DOCUMENTO = 'CONC' AND (SELECT COUNT(*) FROM fin_despesa_duplicata_baixa B "
         "WHERE B.NR_DUPLICATA = D.NR_DUPLICATA) <> 1"},
        {"duplicata baixada mais de uma vez",
         "SELECT NR_DUPLICATA FROM fin_despesa_duplicata_baixa GROUP BY NR_DUPLICATA HAVING COUNT(*) > 1"},
        {"baixa sem cadeia completa",
         "SELECT B.NR_DUPLICATA FROM fin_despesa_duplicata_baixa B "
         "LEFT JOIN fin_conta_opcx_baixa X ON X.nBAIXA = B.nBAIXA "
         "LEFT JOIN fin_conta_opcx O ON O.NR_OPCX = X.NR_OPCX "
         "LEFT JOIN FIN_CONTA_MOVE M ON M.nBAIXA = B.nBAIXA "
         "LEFT JOIN FIN_CONTA_MOVE_SAQUE S ON S.nSAQUE = M.nSAQUE "
         "WHERE X.nBAIXA IS NULL OR O.NR_OPCX IS NULL OR M.NR_MOVE IS NULL OR S.nSAQUE IS NULL "
         "OR M.vSAQUE <> B.vPAGO OR S.vSAQUE <> B.vPAGO"},
        {"saque sem baixa", "SELECT M.NR_MOVE FROM FIN_CONTA_MOVE M LEFT JOIN fin_despesa_duplicata_baixa B "
                            "ON B.nBAIXA = M.nBAIXA WHERE M.OPCTRAL IS NULL AND B.nBAIXA IS NULL"},
        {"saques e baixas com somas diferentes",
         "SELECT 1 FROM DUAL WHERE (SELECT COALESCE(SUM(vSAQUE), 0) FROM FIN_CONTA_MOVE WHERE OPCTRAL IS NULL) <> "
         "(SELECT COALESCE(SUM(vPAGO), 0) FROM fin_despesa_duplicata_baixa)"},
        {"despesa sem registro de lancamento",
         "SELECT E.NR_DESPESA FROM FIN_DESPESA E LEFT JOIN FIN_DESPESA_ARQLDESP A ON A.nLDesp = E.nLDesp "
         "AND A.NR_DESPESA = E.NR_DESPESA WHERE E.DOCUMENTO = 'CONC' AND A.nLDesp IS NULL"},
        {"acerto sem seus dois itens",
         "SELECT A.NR_AF FROM FIN_ACERTO A WHERE (SELECT COUNT(*) FROM FIN_AF_PDCIA P WHERE P.NR_AF = A.NR_AF "
         "AND P.SIT_TITULO = 'F') <> 2"},
        {"item fechado sem acerto",
         "SELECT P.NR_PDCIA FROM FIN_AF_PDCIA P LEFT JOIN FIN_ACERTO A ON A.NR_AF = P.NR_AF "
         "WHERE P.SIT_TITULO = 'F' AND A.NR_AF IS NULL"},
        {"saida do cofre sem detalhe",
         "SELECT S.NR_SCXACTRAL FROM FIN_CTACXACTRAL_SAIDA S LEFT JOIN FIN_CTACXACTRAL_SAIDA_RELDADOS R "
         "ON R.NR_SCXACTRAL = S.NR_SCXACTRAL WHERE R.NR_SCXACTRAL IS NULL OR R.vSAIDA <> S.vTOTAL"},
        {"saida do cofre sem destino",
         "SELECT S.NR_SCXACTRAL FROM FIN_CTACXACTRAL_SAIDA S WHERE (SELECT COUNT(*) FROM FIN_CTACXA X "
         "WHERE X.NR_SCXACTRAL = S.NR_SCXACTRAL) + (SELECT COUNT(*) FROM FIN_CONTA_MOVE M "
         "WHERE M.OPCTRAL = S.NR_SCXACTRAL AND M.vDEPO = S.vTOTAL) <> 1"},
        {"cofre abaixo de zero",
         "SELECT NOME_COFRE FROM FIN_CTACXACTRAL_SALDO WHERE SALDO_ATUAL < 0 OR SALDO_DINHEIRO < 0"},
    };
    QStringList falhas;
    for (const Regra &r : regras) {
        const db::Resultado linhas = c.consultar(QString::fromLatin1(r.sql));
        for (const db::Linha &l : linhas)
            falhas << QString::fromLatin1(r.nome) + QStringLiteral(": ") + l.campo(0).value_or(QString());
    }
    return falhas;
}

// What the workstations printed, together.
struct Relato {
    QStringList lancamentos, boletos, acertos, saidas, falhas;
    int feitas = 0, recusadas = 0, repeticoes = 0, religadas = 0, achadas = 0;
    // Saves told not saved and saves told their outcome is unknown, by what they
    // tried: "L <party>:<value>", "B <bill>", "A <credit item>", "C".
    QStringList naoFeitas, incertas;
    QString congeladas;

    // What a broken save tried, as the books name it.
    static QStringList tentados(int id, const QStringList &p)
    {
        const QString tipo = p.at(1).left(1);
        QStringList r;
        if (tipo == u"L" && p.size() > 2)
            r << QStringLiteral("L %1:%2").arg(200 + id).arg(texto::Dinheiro::deCentavos(QString(p.at(2)).remove(u':').toLongLong()).paraBanco());
        else if (tipo == u"B")
            for (int i = 2; i < p.size() && !p.at(i - 1).endsWith(u':'); ++i)
                r << QStringLiteral("B ") + QString(p.at(i)).remove(u':');
        else if (tipo == u"A" && p.size() > 2)
            r << QStringLiteral("A ") + QString(p.at(2)).remove(u':');
        else
            r << tipo;
        return r;
    }

    void ler(int id, const Saida &s)
    {
        if (s.congelou)
            congeladas += QStringLiteral("workstation %1 still running after %2 s\n").arg(id).arg(limiteEstacaoMs() / 1000);
        else if (s.codigo != 0)
            falhas << QStringLiteral("workstation %1 ended with %2: %3").arg(id).arg(s.codigo).arg(s.erros);
        for (const QString &linha : s.saida.split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList p = linha.split(u' ', Qt::SkipEmptyParts);
            if (p.first() == u"L")
                lancamentos << p.at(1);
            else if (p.first() == u"B")
                boletos << p.mid(1);
            else if (p.first() == u"A")
                acertos << p.at(1) + u':' + p.at(2);
            else if (p.first() == u"C")
                saidas << p.at(1);
            else if (p.first() == u"FALHA")
                falhas << QStringLiteral("workstation %1: ").arg(id) + linha;
            else if (p.first() == u"NAO" && p.size() > 1)
                naoFeitas << tentados(id, p);
            else if (p.first() == u"INCERTA" && p.size() > 1)
                incertas << tentados(id, p);
            else if (p.first() == u"FIM" && p.size() >= 4) {
                feitas += p.at(1).toInt();
                recusadas += p.at(2).toInt();
            }
        }
        repeticoes += numeroApos(s.erros, QStringLiteral("REPETICOES"));
        religadas += numeroApos(s.erros, QStringLiteral("RELIGADAS"));
        achadas += numeroApos(s.erros, QStringLiteral("ACHADAS"));
    }
};

QString ordenada(QStringList l)
{
    std::sort(l.begin(), l.end(), [](const QString &a, const QString &b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return l.join(u',');
}

} // namespace

class tst_Galera : public QObject {
    Q_OBJECT

    QTemporaryDir pastas_;
    std::array<QString, kNos> instalacao_; // settings folder of each node
    QString instalacaoProxy_;
    int nos_ = kNos; // 1 while the load runs on the tests' single server

    db::Conexao conexaoDoNo(int no)
    {
        qputenv("ARVENTIS_HOME", QFile::encodeName(instalacao_[no - 1]));
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        if (c.conectado() && nos_ > 1)
            // Reads wait until the node has applied everything the cluster committed.
            c.executar(QStringLiteral("SET SESSION wsrep_sync_wait = 1"));
        return c;
    }

    // A new link through the proxy (never a kept one).
    db::Conexao conexaoPeloProxy()
    {
        qputenv("ARVENTIS_HOME", QFile::encodeName(instalacaoProxy_));
        db::esvaziarConexoesGuardadas();
        return db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    }

    QString umPeloProxy(const QString &sql)
    {
        db::Conexao c = conexaoPeloProxy();
        if (!c.conectado())
            return QStringLiteral("<no link through the proxy>");
        return c.valor(sql).value_or(QStringLiteral("<null>"));
    }

    void executarNoNo(int no, const QString &sql)
    {
        db::Conexao c = conexaoDoNo(no);
        QVERIFY2(c.conectado(), qPrintable(QStringLiteral("node %1").arg(no)));
        for (const QString &comando : teste::BancoTeste::separarComandos(sql))
            c.executar(comando);
    }

    QString umNoNo(int no, const QString &sql)
    {
        db::Conexao c = conexaoDoNo(no);
        if (!c.conectado())
            return QStringLiteral("<node %1 down>").arg(no);
        return c.valor(sql).value_or(QStringLiteral("<null>"));
    }

    QStringList colunaNoNo(int no, const QString &sql)
    {
        db::Conexao c = conexaoDoNo(no);
        QStringList r;
        for (const db::Linha &l : c.consultar(sql))
            r << l.campo(0).value_or(QStringLiteral("<null>"));
        return r;
    }

    // Checksums of the tables the load writes, on one node.
    QStringList somasDoNo(int no)
    {
        db::Conexao c = conexaoDoNo(no);
        if (!c.conectado())
            return {QStringLiteral("<node %1 down>").arg(no)};
        QStringList r;
        for (const db::Linha &l : c.consultar(QStringLiteral("CHECKSUM TABLE ") + tabelasDaCarga().join(u',')))
            r << l.texto(u"Table").section(u'.', 1) + u'=' + l.texto(u"Checksum");
        return r;
    }

    // The rows the load starts from, through node 1: six shared open bills of
    // 100,00, `pares` shared pairs of pending items (a credit of 100,00 against a
    // debit of 40,00) of one party, the cash box that receives their 60,00, and
    // the vault holding `cofre` reais in cash. Returns the bills' numbers once
    // every node holds them.
    QStringList prepararCarga(int pares, int cofre)
    {
        QString sql;
        for (const QString &t : tabelasDaCarga())
            sql += QStringLiteral("DELETE FROM ") + t + u';';
        sql += textoReferencias();
        sql += QStringLiteral(
            "UPDATE FIN_CONTA SET IDtCTA = 1, SPS = 785 WHERE cCTA = 1;"
            "DELETE FROM FIN_CTACC_CADASTRO; DELETE FROM FIN_CTACXA_CADCTACAIXA; DELETE FROM FIN_AF_CADACERTO;"
            "DELETE FROM CLIENTE WHERE CRS = 101; DELETE FROM FIN_CTACXACTRAL_CADCOFRE;"
            "INSERT INTO FIN_CTACC_CADASTRO (CONTA_CORRENTE, cCTA, SIT_REG) VALUES ('BB TESTE 1', 1, 'E');"
            "INSERT INTO FIN_CTACXACTRAL_CADCOFRE (NOME_Cofre, SIT_REG) VALUES ('COFRE A', 'E');"
            "INSERT INTO FIN_CTACXA_CADCTACAIXA (CONTA_INTERNA, CF_CXA, SIT_REG) VALUES ('CX1', 1, 'E'), "
            "('CAIXA 01', NULL, 'E');"
            "INSERT INTO FIN_CTACXA_SALDO (NR_OPCXA, CONTA_INTERNA, NOME_OPERADOR, SALDO_ATUAL, DINHEIRO, CHEQUE, "
            "CARTAO, VALE, SIT_CXA, SIT_REG) VALUES (7, 'CX1', 'OPERADOR UM', 100.00, 100.00, 0, 0, 0, 'A', 'E'),"
            "(77, 'CAIXA 01', 'OPERADOR DOIS', 0, 0, 0, 0, 0, 'A', 'E');"
            "INSERT INTO CLIENTE (CRS, RAZAO_SOCIAL, ESPECIE_RS, CLASSE, SIT_REG) "
            "VALUES (101, 'CLIENTE UM LTDA', 'REVENDA', 'J', 'E');"
            "INSERT INTO FIN_AF_CADACERTO (CAF, RAZAO_SOCIAL, TIPO_RS, CRS, SIT_AF, TCLI, COD_CLI, CLASSE) "
            "VALUES (1, 'CLIENTE UM LTDA', 'CLIENTE', 101, 'E', 'S', 101, 'J');"
            "INSERT INTO FIN_DESPESA (NR_DESPESA, DOCUMENTO, vDESPESA, TPAR, SPS, SIT_REG) "
            "VALUES (900000, 'ABERTAS', 600.00, 6, 730, 'E');"
            "INSERT INTO FIN_DESPESA_DUPLICATA (NR_DESPESA, NR_PAR, DT_VCTO, vDUPLICATA, OPFI, SPS, SIT_REG) VALUES "
            "(900000, '001/006', '2024-02-09', 100.00, 3, 730, 'E'), (900000, '002/006', '2024-02-09', 100.00, 3, 730, 'E'),"
            "(900000, '003/006', '2024-02-09', 100.00, 3, 730, 'E'), (900000, '004/006', '2024-02-09', 100.00, 3, 730, 'E'),"
            "(900000, '005/006', '2024-02-09', 100.00, 3, 730, 'E'), (900000, '006/006', '2024-02-09', 100.00, 3, 730, 'E');");
        sql += QStringLiteral("INSERT INTO FIN_CTACXACTRAL_SALDO (NOME_COFRE, SALDO_ATUAL, SALDO_DINHEIRO, SALDO_CHEQUE, "
                              "SALDO_CARTAO, SALDO_VALE) VALUES ('COFRE A', %1.00, %1.00, 0, 0, 0);"
                              "INSERT INTO COFRE (NR_COFRE, NOME_COFRE, DT_MOVE, RAZAO_SOCIAL, vCOFRE, "
                              "OPERACAO_FINANCEIRA, SIT_REG) VALUES (1, 'COFRE A', '01/06/2024', 'COFRE A', %1.00, "
                              "'DINHEIRO', 'E');")
                   .arg(cofre);
        QStringList itens;
        for (int n = 0; n < pares; ++n)
            itens << QStringLiteral("(%1, 'CREDITO', 1, 100.00, NULL, 0, 'A', 'E'), (%2, 'DEBITO', 1, NULL, 40.00, 0, "
                                    "'A', 'E')")
                         .arg(kPendenciaBase + n)
                         .arg(2 * kPendenciaBase + n);
        if (!itens.isEmpty())
            sql += QStringLiteral("INSERT INTO FIN_AF_PDCIA (NR_PDCIA, TPAF, CAF, vFATURA, vDUPLICATA, vPAGO, SIT_TITULO, "
                                  "SIT_REG) VALUES ")
                + itens.join(u',') + u';';
        executarNoNo(1, sql);
        const QStringList numeros =
            colunaNoNo(1, QStringLiteral("SELECT NR_DUPLICATA FROM FIN_DESPESA_DUPLICATA WHERE NR_DESPESA = 900000"));
        // Every node has applied them (its reads wait for that) before a workstation
        // reads them there.
        for (int no = 2; no <= nos_; ++no)
            if (umNoNo(no, QStringLiteral("SELECT COUNT(*) FROM FIN_AF_PDCIA")) != QString::number(2 * pares))
                return {};
        return numeros;
    }

    // Eight workstations, workstation i through the installation folder pasta(i),
    // all at once. While they run, duranteACarga() is called once. Checks
    // everything a user or the books would see afterwards and prints the rate.
    // `semReligar`: no link may break or time out, no commit may lose its answer
    // (no node is killed; one that leaves makes the others refuse a commit for a
    // moment, which the runner then looks up on a new link).
    void cargaDeOitoEstacoes(const char *titulo, const std::function<QString(int)> &pasta,
                             const std::function<void()> &duranteACarga, bool semReligar)
    {
        const int n = operacoes();
        // Each kind is a quarter of the operations; the pool of pairs is half of the
        // settlements tried, so most meet another workstation on the same pair.
        const int acertosTentados = kEstacoes * ((n + 3) / 4);
        const int pares = qMax(1, acertosTentados / 2);
        const int cofre = qMax(1, kEstacoes * (n / 4) / 2);
        const QStringList abertas = prepararCarga(pares, cofre);
        QCOMPARE(abertas.size(), 6);
        QStringList listaPares;
        for (int i = 0; i < pares; ++i)
            listaPares << QStringLiteral("%1:%2").arg(kPendenciaBase + i).arg(2 * kPendenciaBase + i);

        std::vector<std::unique_ptr<QProcess>> estacoes;
        QElapsedTimer relogio;
        relogio.start();
        for (int id = 1; id <= kEstacoes; ++id) {
            auto p = std::make_unique<QProcess>();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("ARVENTIS_HOME"), pasta(id));
            p->setProcessEnvironment(env);
            p->start(arv::teste::executavelDoBuild(ESTACAO_MISTA), {QString::number(id), QString::number(n), abertas.join(u','),
                                                      listaPares.join(u',')});
            estacoes.push_back(std::move(p));
        }
        duranteACarga();
        Relato r;
        for (int id = 1; id <= kEstacoes; ++id) {
            const qint64 resta = qMax<qint64>(1000, limiteEstacaoMs() - relogio.elapsed());
            r.ler(id, esperar(*estacoes[size_t(id - 1)], int(resta)));
        }
        const qint64 ms = relogio.elapsed();
        const int operacoesFeitas = kEstacoes * n;
        qInfo("%s: %d operations (%d saves, %d refused by the money rules) in %lld ms: %.0f operations/s, "
              "%.0f saves/s; %d run again after a conflict, %d links replaced, %d lost commit answers found stored; "
              "%lld told not saved, %lld told their outcome is unknown",
              titulo, operacoesFeitas, r.feitas, r.recusadas, ms, operacoesFeitas * 1000.0 / qMax<qint64>(ms, 1),
              r.feitas * 1000.0 / qMax<qint64>(ms, 1), r.repeticoes, r.religadas, r.achadas,
              qint64(r.naoFeitas.size()), qint64(r.incertas.size()));
        QVERIFY2(r.congeladas.isEmpty(), qPrintable(r.congeladas));
        QVERIFY2(r.falhas.isEmpty(), qPrintable(r.falhas.join(u'\n')));
        // Only a link that broke tells a save not saved or unknown.
        if (semReligar)
            QCOMPARE(r.naoFeitas.size() + r.incertas.size(), 0);

        // Every save a workstation was told was done is in the books once; every
        // save in the books was told done to one workstation or told unknown, never
        // told not saved.
        // The saves of a kind the books hold beyond those told done are saves told unknown.
        const auto restoIncerto = [&](const QStringList &feitas, QStringList livros, const QString &tipo) {
            for (const QString &f : feitas)
                QVERIFY2(livros.removeOne(f), qPrintable(tipo + QStringLiteral(" told done, not in the books: ") + f));
            const auto incertas = std::count_if(r.incertas.cbegin(), r.incertas.cend(),
                                                [&](const QString &i) { return i.section(u' ', 0, 0) == tipo; });
            QVERIFY2(livros.size() <= incertas,
                     qPrintable(tipo + QStringLiteral(" in the books, told to no one: ") + livros.join(u',')));
        };
        const QStringList lancamentosNosLivros =
            colunaNoNo(1, QStringLiteral("SELECT NR_DESPESA FROM FIN_DESPESA WHERE DOCUMENTO = 'CONC'"));
        restoIncerto(r.lancamentos, lancamentosNosLivros, QStringLiteral("L"));
        // A payable told not saved is not in the books (by its party and value).
        const QStringList pagaveis =
            colunaNoNo(1, QStringLiteral("SELECT CONCAT(cRS, ':', vDESPESA) FROM FIN_DESPESA WHERE DOCUMENTO = 'CONC'"));
        for (const QString &n : r.naoFeitas)
            if (n.startsWith(QStringLiteral("L ")))
                QVERIFY2(!pagaveis.contains(n.mid(2)) || r.incertas.contains(n),
                         qPrintable(QStringLiteral("payable told not saved, in the books: ") + n));
        const QStringList boletosNosLivros = colunaNoNo(
            1, QStringLiteral("SELECT NR_DUPLICATA FROM fin_despesa_duplicata_baixa WHERE CONTA = 'PAGTO BOLETO'"));
        // Every shared bill is paid once, by a save told done or told unknown.
        QCOMPARE(ordenada(boletosNosLivros), ordenada(abertas));
        {
            QStringList semDono = boletosNosLivros;
            for (const QString &b : r.boletos)
                QVERIFY2(semDono.removeOne(b), qPrintable(QStringLiteral("bill told done twice or not paid: ") + b));
            for (const QString &b : semDono)
                QVERIFY2(r.incertas.contains(QStringLiteral("B ") + b),
                         qPrintable(QStringLiteral("bill paid, told to no one but not saved: ") + b));
        }
        const QStringList acertosNosLivros = colunaNoNo(
            1, QStringLiteral("SELECT CONCAT(NR_AF, ':', NR_PDCIA) FROM FIN_AF_PDCIA WHERE TPAF = 'CREDITO' AND SIT_TITULO = 'F'"));
        {
            QStringList semDono = acertosNosLivros;
            for (const QString &a : r.acertos)
                QVERIFY2(semDono.removeOne(a), qPrintable(QStringLiteral("settlement told done, not in the books: ") + a));
            for (const QString &a : semDono)
                QVERIFY2(r.incertas.contains(QStringLiteral("A ") + a.section(u':', 1)),
                         qPrintable(QStringLiteral("settlement in the books, told to no one but not saved: ") + a));
        }
        QCOMPARE(umNoNo(1, QStringLiteral("SELECT COUNT(*) FROM FIN_ACERTO")), QString::number(acertosNosLivros.size()));
        const QStringList saidasNosLivros =
            colunaNoNo(1, QStringLiteral("SELECT NR_SCXACTRAL FROM FIN_CTACXACTRAL_SAIDA"));
        restoIncerto(r.saidas, saidasNosLivros, QStringLiteral("C"));
        // One token per save stored: each told done, and some told unknown.
        const int fichas = umNoNo(1, QStringLiteral("SELECT COUNT(*) FROM ARV_GRAVACAO")).toInt();
        QVERIFY2(fichas >= r.feitas && fichas <= r.feitas + r.incertas.size(),
                 qPrintable(QStringLiteral("%1 tokens, %2 saves done, %3 unknown").arg(fichas).arg(r.feitas).arg(r.incertas.size())));

        // The money, to the cent: the cash box got 60,00 per settlement, the vault
        // gave all it had and not a cent more, the bank's withdrawals are the
        // payments.
        QCOMPARE(umNoNo(1, QStringLiteral("SELECT SALDO_ATUAL FROM FIN_CTACXA_SALDO WHERE NR_OPCXA = 7")),
                 QStringLiteral("%1.00").arg(100 + 60 * acertosNosLivros.size()));
        QCOMPARE(saidasNosLivros.size(), cofre);
        QCOMPARE(umNoNo(1, QStringLiteral("SELECT CONCAT(SALDO_ATUAL, '|', SALDO_DINHEIRO) FROM FIN_CTACXACTRAL_SALDO")),
                 QStringLiteral("0.00|0.00"));
        QCOMPARE(umNoNo(1, QStringLiteral("SELECT vCOFRE FROM COFRE WHERE NR_COFRE = 1")), QStringLiteral("0.00"));
        QCOMPARE(umNoNo(1, QStringLiteral("SELECT SUM(vTOTAL) FROM FIN_CTACXACTRAL_SAIDA")),
                 QStringLiteral("%1.00").arg(cofre));
        QCOMPARE(umNoNo(1, QStringLiteral("SELECT SUM(vSAQUE) FROM FIN_CONTA_MOVE WHERE OPCTRAL IS NULL")),
                 umNoNo(1, QStringLiteral("SELECT SUM(vPAGO) FROM fin_despesa_duplicata_baixa")));
        for (int no = 1; no <= nos_; ++no) {
            db::Conexao c = conexaoDoNo(no);
            QVERIFY2(c.conectado(), qPrintable(QStringLiteral("node %1 down").arg(no)));
            const QStringList erradas = falhasDaCarga(c);
            QVERIFY2(erradas.isEmpty(), qPrintable(QStringLiteral("node %1:\n").arg(no) + erradas.join(u'\n')));
        }
        const QStringList somas = somasDoNo(1);
        for (int no = 2; no <= nos_; ++no)
            QCOMPARE(somasDoNo(no), somas);
        // With every node sound no statement ever waited in vain for its answer:
        // the read timeout, which would end such a wait, never had to.
        if (semReligar)
            QCOMPARE(r.religadas, 0);
    }

    std::function<QString(int)> porNo(std::function<int(int)> noDe)
    {
        return [this, noDe](int id) { return instalacao_[size_t(noDe(id) - 1)]; };
    }

    // Waits until node 1 holds `quantos` of the load's saves (at most two minutes).
    void esperarGravacoes(int quantos)
    {
        for (int i = 0; i < 6000; ++i) {
            if (gravacoesNoNo1() >= quantos)
                return;
            QThread::msleep(20);
        }
    }

    // The saves node 1 holds; -1 when it cannot tell now (a node joining may hold
    // the cluster's replication back longer than a read there waits).
    int gravacoesNoNo1()
    {
        try {
            return umNoNo(1, QStringLiteral("SELECT COUNT(*) FROM ARV_GRAVACAO")).toInt();
        } catch (const db::ErroBanco &) {
            return -1;
        }
    }

    // Lines of the node's error log that tell an incremental state transfer was received.
    qsizetype transferenciasRecebidas(int no)
    {
        QFile registro(qEnvironmentVariable("ARV_SOURCE_DIR") + QStringLiteral("/.local/db/cluster/n%1/error.log").arg(no));
        return registro.open(QIODevice::ReadOnly) ? QString::fromUtf8(registro.readAll()).count(u"IST received") : -1;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(pastas_.isValid());
        const QString erro = rodarScriptDb({QStringLiteral("start"), QStringLiteral("cluster")});
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        db::ParametrosIni p;
        p.usuario = qEnvironmentVariable("ARV_DB_USER", QStringLiteral("arventis"));
        p.senha = qEnvironmentVariable("ARV_DB_PASSWORD", QStringLiteral("arventis18"));
        QString motivo;
        for (int no = 1; no <= kNos; ++no) {
            instalacao_[no - 1] = pastas_.filePath(QStringLiteral("no%1").arg(no));
            p.porta = QString::number(portaDoNo(no));
            QVERIFY2(db::escreverArquivosIni(instalacao_[no - 1], p, &motivo), qPrintable(motivo));
        }
        instalacaoProxy_ = pastas_.filePath(QStringLiteral("proxy"));
        p.porta = QString::number(portaDoProxy());
        QVERIFY2(db::escreverArquivosIni(instalacaoProxy_, p, &motivo), qPrintable(motivo));
    }

    // The same load on the tests' single server: the figure to compare with.
    void umServidor()
    {
        const QString no1 = std::exchange(instalacao_[0], teste::BancoTeste::atual().pastaInstalacao());
        nos_ = 1;
        cargaDeOitoEstacoes("one server", porNo([](int) { return 1; }), [] {}, true);
        instalacao_[0] = no1;
        nos_ = kNos;
    }

    // Two upgrades started at once through two nodes on empty databases: the
    // files are applied once, by one of them, and the other finds nothing to do.
    void atualizacoesPorDoisNos()
    {
        {
            db::EstadoIni e;
            e.servidor = QStringLiteral("127.0.0.1");
            e.porta = QString::number(portaDoNo(1));
            e.usuario = qEnvironmentVariable("ARV_DB_USER", QStringLiteral("arventis"));
            e.senha = qEnvironmentVariable("ARV_DB_PASSWORD", QStringLiteral("arventis18"));
            db::Conexao c = db::abrirPorTexto(db::textoConexao(e));
            QVERIFY(c.conectado());
            for (const char *banco : {"arventis18", "arventis18_doc", "arventis18_log", "arventis18_confarv",
                                      "arventis18_cep"})
                c.executar(QStringLiteral("DROP DATABASE IF EXISTS ") + QString::fromLatin1(banco));
        }
        db::esvaziarConexoesGuardadas();
        QProcess um, outro;
        um.start(arv::teste::executavelDoBuild(ARVENTIS_DB), {QStringLiteral("upgrade"), QStringLiteral("--home"), instalacao_[0]});
        outro.start(arv::teste::executavelDoBuild(ARVENTIS_DB), {QStringLiteral("upgrade"), QStringLiteral("--home"), instalacao_[1]});
        const Saida a = esperar(um, 600000), b = esperar(outro, 600000);
        QVERIFY2(a.codigo == 0, qPrintable(a.saida + a.erros));
        QVERIFY2(b.codigo == 0, qPrintable(b.saida + b.erros));
        const int aplicados = static_cast<int>(QString(a.saida + b.saida).count(QStringLiteral(": applied ")));
        QCOMPARE(QString::number(aplicados), umNoNo(1, QStringLiteral(
                                                           "SELECT (SELECT COUNT(*) FROM arventis18.ARV_MIGRACAO)"
                                                           " + (SELECT COUNT(*) FROM arventis18_doc.ARV_MIGRACAO)"
                                                           " + (SELECT COUNT(*) FROM arventis18_log.ARV_MIGRACAO)"
                                                           " + (SELECT COUNT(*) FROM arventis18_confarv.ARV_MIGRACAO)"
                                                           " + (SELECT COUNT(*) FROM arventis18_cep.ARV_MIGRACAO)")));
        QVERIFY(aplicados > 50);
        executarNoNo(1, textoReferencias());
    }

    // A save through node 2 meets a write committed through node 1 on the same
    // row: the cluster rolls the save back (at a statement, at the check or at its
    // commit, as the timing falls) and the runner runs it again whole, once.
    void conflitoEntreNosRodaDeNovo()
    {
        executarNoNo(1, QStringLiteral("CREATE TABLE IF NOT EXISTS zxtemp_galera (ID INT NOT NULL PRIMARY KEY, V INT) "
                                       "ENGINE=InnoDB; DELETE FROM zxtemp_galera; INSERT INTO zxtemp_galera VALUES (1, 0)"));
        QCOMPARE(umNoNo(2, QStringLiteral("SELECT V FROM zxtemp_galera WHERE ID = 1")), QStringLiteral("0"));
        db::Conexao pelo2 = conexaoDoNo(2);
        int execucoes = 0;
        db::executarEmTransacao(pelo2, [&](db::Conexao &c) {
            ++execucoes;
            c.executar(QStringLiteral("UPDATE zxtemp_galera SET V = V + 1 WHERE ID = 1"));
            if (execucoes == 1) {
                db::Conexao pelo1 = conexaoDoNo(1);
                pelo1.executar(QStringLiteral("UPDATE zxtemp_galera SET V = V + 10 WHERE ID = 1"));
                QThread::msleep(300); // node 2 applies it meanwhile
            }
            c.valor(QStringLiteral("SELECT V FROM zxtemp_galera WHERE ID = 1"));
        });
        QCOMPARE(execucoes, 2);
        for (int no = 1; no <= kNos; ++no)
            QCOMPARE(umNoNo(no, QStringLiteral("SELECT V FROM zxtemp_galera WHERE ID = 1")), QStringLiteral("11"));
        executarNoNo(1, QStringLiteral("DROP TABLE zxtemp_galera"));
    }

    // A transaction idle between two statements is aborted by a write replicated
    // from another node. The next run of a statement the connection keeps
    // prepared, which cannot know of the abort, gets its answer (the abort, 1213)
    // instead of waiting; the connection goes on (its statements prepared again);
    // the runner runs such a unit again whole and it lands once.
    void abortoDeTransacaoOciosaNoNo()
    {
        executarNoNo(1, QStringLiteral("CREATE TABLE IF NOT EXISTS zxtemp_ociosa (ID INT NOT NULL PRIMARY KEY, V INT) "
                                       "ENGINE=InnoDB; DELETE FROM zxtemp_ociosa; INSERT INTO zxtemp_ociosa VALUES (1, 0), "
                                       "(2, 0)"));
        QCOMPARE(umNoNo(2, QStringLiteral("SELECT COUNT(*) FROM zxtemp_ociosa")), QStringLiteral("2"));
        const QString somar = QStringLiteral("UPDATE zxtemp_ociosa SET V = V + 1 WHERE ID = ?");
        const QString travar = QStringLiteral("SELECT V FROM zxtemp_ociosa WHERE ID = ? FOR UPDATE");
        db::Conexao pelo1 = conexaoDoNo(1);
        for (int i = 0; i < 3; ++i) {
            pelo1.executar(somar, {2});
            pelo1.valor(travar, {2});
        }
        db::Conexao pelo2 = conexaoDoNo(2);
        const QStringList seguintes{somar, travar};
        for (int i = 0; i < seguintes.size(); ++i) {
            pelo1.iniciarTransacao();
            pelo1.executar(somar, {1});
            // Committed on node 2; applied on node 1 (a read there waits for it), it
            // aborts the idle transaction.
            pelo2.executar(somar, {1});
            umNoNo(1, QStringLiteral("SELECT V FROM zxtemp_ociosa WHERE ID = 1"));
            try {
                if (seguintes.at(i) == somar)
                    pelo1.executar(somar, {2});
                else
                    pelo1.valor(travar, {2});
                QFAIL("the aborted transaction went on");
            } catch (const db::ErroBanco &e) {
                QVERIFY2(e.codigoNativo() == 1213, qPrintable(e.mensagem()));
            }
            pelo1.desfazer();
            QCOMPARE(pelo1.valor(travar, {1}).value(), QString::number(i + 1));
        }
        // A unit aborted in the same way runs again and lands once.
        int execucoes = 0;
        db::executarEmTransacao(pelo1, [&](db::Conexao &c) {
            ++execucoes;
            c.executar(somar, {1});
            if (execucoes == 1) {
                pelo2.executar(somar, {1});
                umNoNo(1, QStringLiteral("SELECT V FROM zxtemp_ociosa WHERE ID = 1"));
            }
            c.valor(travar, {2});
        });
        QCOMPARE(execucoes, 2);
        for (int no = 1; no <= kNos; ++no)
            QCOMPARE(umNoNo(no, QStringLiteral("SELECT V FROM zxtemp_ociosa WHERE ID = 1")), QStringLiteral("4"));
        // Aborted so, the transaction's first word after it may be its ROLLBACK,
        // which hears the abort: the link is sound and stays.
        const QString qualLigacao = QStringLiteral("SELECT CONNECTION_ID()");
        const QString antes = pelo1.valor(qualLigacao).value();
        pelo1.iniciarTransacao();
        pelo1.executar(somar, {1});
        pelo2.executar(somar, {1});
        umNoNo(1, QStringLiteral("SELECT V FROM zxtemp_ociosa WHERE ID = 1"));
        try {
            pelo1.desfazer();
        } catch (const db::ErroBanco &e) {
            QVERIFY2(e.codigoNativo() == 1213, qPrintable(e.mensagem()));
        }
        QVERIFY(!db::detalhe::ligacaoQuebrada(pelo1));
        QCOMPARE(pelo1.valor(qualLigacao).value(), antes);
        executarNoNo(1, QStringLiteral("DROP TABLE zxtemp_ociosa"));
    }

    void todasPorUmNo()
    {
        cargaDeOitoEstacoes("one node", porNo([](int) { return 1; }), [] {}, true);
    }

    // The hard case: workstations writing through different nodes (three, three
    // and two) meet only at commit, where the cluster rolls one of two conflicting
    // saves back, at times without the driver hearing of it.
    void espalhadasPelosTresNos()
    {
        cargaDeOitoEstacoes("three nodes", porNo([](int id) { return 1 + id % kNos; }), [] {}, true);
    }

    // Every workstation through the proxy, as a company runs it (node 1 answers,
    // the others stand by): the rate of the deployment.
    void peloProxy()
    {
        cargaDeOitoEstacoes("through the proxy", [this](int) { return instalacaoProxy_; }, [] {}, true);
    }

    // A save through node 1 whose link breaks at the commit: a COMMIT lost on its
    // way leaves nothing and the save runs again; one whose answer is lost, or
    // never comes, was stored and is reported done. Stored once on every node.
    void respostaPerdidaNoNo_data()
    {
        QTest::addColumn<ReleCortavel::Corte>("corte");
        QTest::addColumn<int>("execucoes");
        QTest::newRow("before the commit") << ReleCortavel::Corte::AntesDoCommit << 2;
        QTest::newRow("its answer") << ReleCortavel::Corte::DepoisDoCommit << 1;
        QTest::newRow("no answer") << ReleCortavel::Corte::Silencio << 1;
    }
    void respostaPerdidaNoNo()
    {
        QFETCH(ReleCortavel::Corte, corte);
        QFETCH(int, execucoes);
        executarNoNo(1, QStringLiteral("CREATE TABLE IF NOT EXISTS zxtemp_resposta (ID INT NOT NULL PRIMARY KEY, V INT) "
                                       "ENGINE=InnoDB; DELETE FROM zxtemp_resposta; INSERT INTO zxtemp_resposta "
                                       "VALUES (1, 0)"));
        ReleCortavel rele(portaDoNo(1));
        QTemporaryDir pasta;
        db::ParametrosIni p;
        p.usuario = qEnvironmentVariable("ARV_DB_USER", QStringLiteral("arventis"));
        p.senha = qEnvironmentVariable("ARV_DB_PASSWORD", QStringLiteral("arventis18"));
        p.porta = QString::number(rele.porta());
        p.tempoLeitura = QStringLiteral("3");
        QVERIFY(db::escreverArquivosIni(pasta.path(), p));
        qputenv("ARVENTIS_HOME", QFile::encodeName(pasta.path()));
        rele.armar(corte, "COMMIT");
        int vezes = 0;
        db::executarEmTransacao(QStringLiteral("ARVENTIS"), [&](db::Conexao &c) {
            ++vezes;
            c.executar(QStringLiteral("UPDATE zxtemp_resposta SET V = V + 1 WHERE ID = 1"));
        });
        QVERIFY(rele.cortou());
        QCOMPARE(vezes, execucoes);
        db::esvaziarConexoesGuardadas();
        for (int no = 1; no <= kNos; ++no)
            QCOMPARE(umNoNo(no, QStringLiteral("SELECT V FROM zxtemp_resposta WHERE ID = 1")), QStringLiteral("1"));
        executarNoNo(1, QStringLiteral("DROP TABLE zxtemp_resposta"));
    }

    // Node 3 dies in the middle of the load written through nodes 1 and 2, and
    // comes back while the load goes on: it takes what it missed by incremental
    // transfer and holds the same rows as the others.
    void noMortoVoltaNoMeio()
    {
        const qsizetype antes = transferenciasRecebidas(3);
        QString erro;
        QString noRetorno;
        cargaDeOitoEstacoes("two nodes, the third killed", porNo([](int id) { return 1 + id % 2; }), [&] {
            // A quarter of the saves in, node 3 goes down at once.
            esperarGravacoes(kEstacoes * operacoes() / 4);
            erro = rodarScriptDb({QStringLiteral("kill"), QStringLiteral("cluster"), QStringLiteral("3")});
            if (erro.isEmpty())
                erro = rodarScriptDb({QStringLiteral("start"), QStringLiteral("cluster")});
            noRetorno = QString::number(gravacoesNoNo1());
        }, false);
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        qInfo("node 3 back after %s saves", qPrintable(noRetorno));
        QCOMPARE(transferenciasRecebidas(3), antes + 1);
    }

    // Every workstation through the proxy, as a company runs it: node 1 answers,
    // the others stand by. A quarter of the saves in, node 1 dies; the
    // workstations go on through node 2 without a restart, the saves cut by the
    // kill are found stored or run again, and none fails. Node 1 comes back while
    // the load goes on, and new links go to it again.
    void peloProxyComONoAtivoMorto()
    {
        QString erro;
        cargaDeOitoEstacoes("through the proxy, its node killed", [this](int) { return instalacaoProxy_; }, [&] {
            esperarGravacoes(kEstacoes * operacoes() / 4);
            erro = rodarScriptDb({QStringLiteral("kill"), QStringLiteral("cluster"), QStringLiteral("1")});
            if (erro.isEmpty())
                erro = rodarScriptDb({QStringLiteral("start"), QStringLiteral("cluster")});
        }, false);
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
    }

    // The proxy asks each node's own status responder over HTTP and forks
    // nothing: every synced node is UP with a 200. A node told to step aside
    // (desynced, as a donor is) answers 503 and is taken out, and is back once it
    // is synced again.
    void proxyPerguntaAoRespondedorDeCadaNo()
    {
        QCOMPARE(proxy::esperarNosUp(QStringLiteral("n1 n2 n3"), 60), QStringLiteral("n1 n2 n3"));
        // A check under way has no answer yet: the codes are read where none is.
        const QMap<QString, proxy::No> todos = proxy::esperarVerificacoesFeitas(60);
        QCOMPARE(todos.size(), 3);
        for (const proxy::No &n : todos)
            QCOMPARE(n.codigo, QStringLiteral("200"));
        QString erro = comoAdministrador(2, QStringLiteral("SET GLOBAL wsrep_desync = ON"));
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        proxy::No n2;
        for (int i = 0; i < 600; ++i) {
            n2 = proxy::nos().value(QStringLiteral("n2"));
            if (n2.estado == u"DOWN" && !n2.verificacao.startsWith(u'*'))
                break;
            QThread::msleep(100);
        }
        const QString semO2 = proxy::nosUp();
        erro = comoAdministrador(2, QStringLiteral("SET GLOBAL wsrep_desync = OFF"));
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        QCOMPARE(n2.estado, QStringLiteral("DOWN"));
        QCOMPARE(n2.codigo, QStringLiteral("503"));
        QCOMPARE(semO2, QStringLiteral("n1 n3"));
        QCOMPARE(proxy::esperarNosUp(QStringLiteral("n1 n2 n3"), 60), QStringLiteral("n1 n2 n3"));
    }

    // HAProxy's process ends (killed here; under load its own watchdog ended
    // it): it is back by itself, every node UP again, and a new connection goes
    // through it to node 1.
    void proxyQueMorreVolta()
    {
        const qint64 antes = proxy::pid();
        QVERIFY(antes > 0);
        QCOMPARE(::kill(pid_t(antes), SIGKILL), 0);
        qint64 depois = 0;
        for (int i = 0; i < 300 && ((depois = proxy::pid()) == 0 || depois == antes); ++i)
            QThread::msleep(100);
        QVERIFY2(depois > 0 && depois != antes, qPrintable(proxy::registro().right(2000)));
        QCOMPARE(proxy::esperarNosUp(QStringLiteral("n1 n2 n3"), 60), QStringLiteral("n1 n2 n3"));
        QCOMPARE(umPeloProxy(QStringLiteral("SELECT @@wsrep_node_name")), QStringLiteral("n1"));
    }

    // The proxy on a machine loaded far beyond its processors (two busy threads
    // per processor, the eight workstations saving through the proxy, a hundred
    // more connections held open through it and new ones opened all along), its
    // active node killed a quarter of the saves in and brought back: the same
    // HAProxy process goes on (no watchdog ended it) and answers throughout,
    // every check of a standing node gets its answer in time, node 1 went down
    // once and is UP again, and new connections go through to it.
    void proxySobCargaPesada()
    {
        QCOMPARE(proxy::esperarNosUp(QStringLiteral("n1 n2 n3"), 60), QStringLiteral("n1 n2 n3"));
        const qsizetype inicioDoRegistro = proxy::registro().size();
        const qint64 pid = proxy::pid();
        const QMap<QString, proxy::No> antes = proxy::nos();
        std::vector<db::Conexao> abertas;
        for (int i = 0; i < kConexoesAbertas; ++i) {
            abertas.push_back(conexaoPeloProxy());
            QVERIFY(abertas.back().conectado());
        }
        std::optional<proxy::Queimadores> queimadores(std::in_place, 2 * QThread::idealThreadCount());
        // Node 1 is killed; the others stand, and one of them gives node 1 what
        // it missed (a donor answers 503 meanwhile, rightly).
        proxy::Vigia vigia(pid, {QStringLiteral("n2"), QStringLiteral("n3")});
        QString erro, carga;
        int novas = 0, recusadas = 0;
        cargaDeOitoEstacoes("through the proxy, the machine overloaded, its node killed",
                            [this](int) { return instalacaoProxy_; }, [&] {
            QElapsedTimer t;
            t.start();
            while (gravacoesNoNo1() < kEstacoes * operacoes() / 4 && t.elapsed() < 120000) {
                db::Conexao c = conexaoPeloProxy();
                (c.conectado() && c.valor(QStringLiteral("SELECT 1")) == QStringLiteral("1") ? novas : recusadas)++;
            }
            carga = proxy::cargaDaMaquina();
            erro = rodarScriptDb({QStringLiteral("kill"), QStringLiteral("cluster"), QStringLiteral("1")});
            if (erro.isEmpty())
                erro = rodarScriptDb({QStringLiteral("start"), QStringLiteral("cluster")});
        }, false);
        queimadores.reset();
        abertas.clear();
        const QStringList visto = vigia.parar();
        qInfo("machine load %s when node 1 was killed; %d new links through the proxy, %d refused", qPrintable(carga),
              novas, recusadas);
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        const QString registro = proxy::registro().mid(inicioDoRegistro);
        QCOMPARE(proxy::pid(), pid);
        QVERIFY2(!registro.contains(u"ended (exit status"), qPrintable(registro));
        // The proxy answered at every look, and every check of a standing node
        // got its answer in time.
        QVERIFY2(visto.isEmpty(), qPrintable(visto.join(u'\n')));
        QCOMPARE(proxy::esperarNosUp(QStringLiteral("n1 n2 n3"), 60), QStringLiteral("n1 n2 n3"));
        const QMap<QString, proxy::No> depois = proxy::nos();
        QCOMPARE(depois.value(QStringLiteral("n1")).quedas, antes.value(QStringLiteral("n1")).quedas + 1);
        QVERIFY(novas > 0);
        QCOMPARE(recusadas, 0);
        QCOMPARE(umPeloProxy(QStringLiteral("SELECT @@wsrep_node_name")), QStringLiteral("n1"));
    }

    void cleanupTestCase() { db::esvaziarConexoesGuardadas(); }
};

ARV_TEST_MAIN(tst_Galera)
#include "tst_galera.moc"
