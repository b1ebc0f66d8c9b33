/*
 * Starts four copies of a helper process that store the same new products at the same time, then
 * reads the table back to see what they left. The data function supplies, for two tables, the
 * helper's command, the product codes and two count queries; the test body starts the processes,
 * releases them together by creating a file and collects their output. The fixture is put back
 * before each data row, which the whole-table count relies on.
 */
#include "purchasing/price_tables/tabelas_valores_dados.h"

#include "fixture_tabelas_valores.h"
#include "teste_main.h"
#include "tela_teste.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

using namespace arv;
using namespace Qt::StringLiterals;
using arv::teste::valor;

class tst_TabelasValoresDados : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { teste::carregarFixtureTabelasValores(); }
    void init() { teste::reporTabelasValores(); }

    // Four workstations store the same new products at once, on each table: each
    // product ends with one live row holding the value stored, and none is refused.
    void estacoesMesmoProduto_data()
    {
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QStringList>("produtos");
        // This query counts the whole table, the next one the distinct codes that hold the
        // expected values. Both must give the number of products: 4 and 4 leave no room for a
        // second row of a product or for one with other values.
        QTest::addColumn<QString>("contagem");
        QTest::addColumn<QString>("vivas");
        QTest::newRow("call-out values")
            << "chamado" << QStringList{u"C99001"_s, u"C99002"_s, u"C99003"_s, u"C99004"_s}
            << "SELECT COUNT(*) FROM FIN_TABVALFOC"
            << "SELECT COUNT(DISTINCT CODIGO) FROM FIN_TABVALFOC WHERE SIT_REG = 'E' AND TC = 'S' AND "
               "vSERV = 150.00 AND DT_CADE = '2024-03-15'";
        QTest::newRow("service prices")
            << "servico" << QStringList{u"99001"_s, u"99002"_s, u"99003"_s, u"99004"_s}
            << "SELECT COUNT(*) FROM fin_tabvalserv"
            << "SELECT COUNT(DISTINCT CODPROD) FROM fin_tabvalserv WHERE SIT_REG = 'E' AND CCSP = 11 AND "
               "vSERV = 45.00 AND SPS = 884";
    }
    void estacoesMesmoProduto()
    {
        QFETCH(QString, comando);
        QFETCH(QStringList, produtos);
        QFETCH(QString, contagem);
        QFETCH(QString, vivas);
        constexpr int kEstacoes = 4;
        QTemporaryDir dir;
        const QString partida = dir.filePath(u"partida"_s);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"ARV_PARTIDA"_s, partida);
        std::vector<std::unique_ptr<QProcess>> processos;
        for (int i = 0; i < kEstacoes; ++i) {
            auto p = std::make_unique<QProcess>();
            p->setProcessEnvironment(env);
            p->start(arv::teste::executavelDoBuild(ESTACAO_PRECOS), QStringList{comando} + produtos);
            processos.push_back(std::move(p));
        }
        for (auto &p : processos)
            QVERIFY(p->waitForStarted(30000));
        // The four processes are up by now; the pause gives them time to get as far as waiting for
        // the file named in ARV_PARTIDA. Creating it at once would let the quickest write ahead of
        // the rest.
        QThread::msleep(500);
        QFile sinal(partida);
        QVERIFY(sinal.open(QIODevice::WriteOnly));
        sinal.close();
        QStringList saidas;
        for (auto &p : processos) {
            QVERIFY(p->waitForFinished(120000));
            QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
            saidas << QString::fromUtf8(p->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        }
        // One OK line is expected per store: 4 processes with 4 products give 16.
        QCOMPARE(saidas.count(u"OK"_s), kEstacoes * produtos.size());
        QCOMPARE(valor(contagem), QString::number(produtos.size()));
        QCOMPARE(valor(vivas), QString::number(produtos.size()));
    }
};

ARV_TEST_MAIN(tst_TabelasValoresDados)

#include "tst_tabelas_valores_dados.moc"
