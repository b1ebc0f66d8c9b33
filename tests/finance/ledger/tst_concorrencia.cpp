// Eight workstations as eight processes: each concludes payables paid now and pays
// batches of the same open bills at once. No bill is settled twice, every posting is
// whole and the money adds up. Then a writer killed with SIGKILL in the middle of its
// conclusions, many times over, leaves no half-written posting.
#include "teste_main.h"

#include "fixture_lancamentos.h"

#include "finance/ledger/motor.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <memory>
#include <vector>

using namespace arv;
using namespace arv::lancamentos;
using namespace arv::teste::lancamentos;

namespace {

QString programaTrabalhador()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/trabalhador_lancamentos");
}

// What the workstations printed, word by word, one list per workstation; `falha`
// holds the output of those that did not end well.
struct Saidas {
    std::vector<QStringList> palavras;
    QString falha;
};

// Starts `quantas` workstations at once, numbered from 1, and waits for them all.
Saidas rodarEstacoes(const QString &modo, int quantas, const QStringList &argumentos)
{
    std::vector<std::unique_ptr<QProcess>> estacoes;
    for (int id = 1; id <= quantas; ++id) {
        auto p = std::make_unique<QProcess>();
        p->start(programaTrabalhador(), QStringList{modo, QString::number(id)} + argumentos);
        estacoes.push_back(std::move(p));
    }
    Saidas r;
    for (auto &p : estacoes) {
        const bool terminou = p->waitForFinished(240000);
        const QString saida = QString::fromUtf8(p->readAllStandardOutput());
        if (!terminou || p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0)
            r.falha += saida + QString::fromUtf8(p->readAllStandardError());
        r.palavras.push_back(saida.split(u' ', Qt::SkipEmptyParts));
    }
    return r;
}

} // namespace

class tst_Concorrencia : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        carregarReferencias();
        QVERIFY2(QFile::exists(programaTrabalhador()), qPrintable(programaTrabalhador()));
    }

    void init() { limparEscritas(); }

    void oitoEstacoesAoMesmoTempo()
    {
        // Six open bills of 100,00 that every workstation tries to pay.
        rodar(QStringLiteral("INSERT INTO FIN_DESPESA (NR_DESPESA, DOCUMENTO, vDESPESA, TPAR, SPS, SIT_REG) "
                             "VALUES (900000, 'ABERTAS', 600.00, 6, 730, 'E');"
                             "INSERT INTO FIN_DESPESA_DUPLICATA (NR_DESPESA, NR_PAR, DT_VCTO, vDUPLICATA, OPFI, SPS, SIT_REG) "
                             "VALUES (900000, '001/006', '2024-02-09', 100.00, 3, 730, 'E'),"
                             "(900000, '002/006', '2024-02-09', 100.00, 3, 730, 'E'),"
                             "(900000, '003/006', '2024-02-09', 100.00, 3, 730, 'E'),"
                             "(900000, '004/006', '2024-02-09', 100.00, 3, 730, 'E'),"
                             "(900000, '005/006', '2024-02-09', 100.00, 3, 730, 'E'),"
                             "(900000, '006/006', '2024-02-09', 100.00, 3, 730, 'E')"));
        QStringList numeros;
        {
            db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            for (const db::Linha &l : c.consultar(QStringLiteral("SELECT NR_DUPLICATA FROM FIN_DESPESA_DUPLICATA")))
                numeros << l.texto(u"NR_DUPLICATA");
        }
        QCOMPARE(numeros.size(), 6);

        const Saidas saidas = rodarEstacoes(QStringLiteral("misto"), 8, {QStringLiteral("6"), numeros.join(u',')});
        QVERIFY2(saidas.falha.isEmpty(), qPrintable(saidas.falha));
        int pagas = 0;
        for (const QStringList &partes : saidas.palavras) {
            QCOMPARE(partes.value(1), QStringLiteral("6"));
            pagas += partes.value(3).toInt();
        }

        // Every open bill paid exactly once, whichever workstation came first.
        QCOMPARE(pagas, 6);
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM fin_despesa_duplicata_baixa WHERE CONTA = 'PAGTO BOLETO'")),
                 QStringLiteral("6"));
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM FIN_DESPESA_DUPLICATA WHERE NR_PAR LIKE '%/006' AND SPS = 943")),
                 QStringLiteral("6"));
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM FIN_DESPESA WHERE DOCUMENTO = 'CONC'")), QStringLiteral("48"));
        db::Conexao conexao = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        const QStringList falhas = falhasDeIntegridade(conexao);
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(u'\n')));
    }

    // Four workstations each pay a batch naming one open bill twice, then a batch naming
    // it once: the doubled batches are refused, and the bill is paid exactly once.
    void loteQueNomeiaADuplicataDuasVezes()
    {
        rodar(QStringLiteral("INSERT INTO FIN_DESPESA (NR_DESPESA, DOCUMENTO, vDESPESA, TPAR, SPS, SIT_REG) "
                             "VALUES (900001, 'DOBRADA', 100.00, 1, 730, 'E');"
                             "INSERT INTO FIN_DESPESA_DUPLICATA (NR_DUPLICATA, NR_DESPESA, NR_PAR, DT_VCTO, vDUPLICATA, "
                             "OPFI, SPS, SIT_REG) VALUES (910001, 900001, '001/001', '2024-02-09', 100.00, 3, 730, 'E')"));
        const Saidas saidas = rodarEstacoes(QStringLiteral("dobrado"), 4, {QStringLiteral("910001")});
        QVERIFY2(saidas.falha.isEmpty(), qPrintable(saidas.falha));
        int dobrados = 0, simples = 0;
        for (const QStringList &partes : saidas.palavras) {
            dobrados += partes.value(1).toInt();
            simples += partes.value(3).toInt();
        }
        QCOMPARE(dobrados, 0);
        QCOMPARE(simples, 1);
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM fin_despesa_duplicata_baixa WHERE NR_DUPLICATA = 910001")),
                 QStringLiteral("1"));
        QCOMPARE(um(QStringLiteral("SELECT SUM(vSAQUE) FROM FIN_CONTA_MOVE")), QStringLiteral("100.00"));
        QCOMPARE(um(QStringLiteral("SELECT SPS FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA = 910001")),
                 QStringLiteral("943"));
        db::Conexao conexao = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        const QStringList falhas = falhasDeIntegridade(conexao);
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(u'\n')));
    }

    void escritorMortoNoMeio()
    {
        int mortes = 0;
        for (int i = 0; i < 15; ++i) {
            QProcess p;
            p.start(programaTrabalhador(), {QStringLiteral("sem-fim"), QString::number(i + 1)});
            QVERIFY(p.waitForStarted(10000));
            // Let it write a while, then kill it wherever it is.
            QThread::msleep(150 + QRandomGenerator::global()->bounded(250));
            p.kill();
            QVERIFY(p.waitForFinished(10000));
            QCOMPARE(p.exitStatus(), QProcess::CrashExit);
            ++mortes;
        }
        QCOMPARE(mortes, 15);
        qInfo("%d postings whole after %d kills", contar(QStringLiteral("FIN_DESPESA")), mortes);
        QVERIFY(contar(QStringLiteral("FIN_DESPESA")) > 0);
        db::Conexao conexao = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        const QStringList falhas = falhasDeIntegridade(conexao);
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(u'\n')));
        // Every posting that exists has its six bills, each paid.
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM FIN_DESPESA_DUPLICATA")),
                 QString::number(6 * contar(QStringLiteral("FIN_DESPESA"))));
    }
};

ARV_TEST_MAIN(tst_Concorrencia)
#include "tst_concorrencia.moc"
