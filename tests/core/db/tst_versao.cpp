/*
 * Tests how a registered version is compared with the program's own, first as a plain function
 * over strings, then through a registry row that the check may raise. The database cases start
 * from empty tables, insert at most one row, run the check and read both tables back. They count
 * on versaoPrograma() giving the same 18.8.36 that the plain cases pass in by hand. A fixed clock
 * is installed for the run so that stamped dates and times can be compared as text.
 */
#include "core/db/conexao.h"
#include "core/db/relogio.h"
#include "core/db/versao.h"

#include "teste_main.h"

using namespace arv;
using namespace arv::db;

namespace {

teste::BancoTeste &banco()
{
    return teste::BancoTeste::atual();
}

// The result is read by the callers after the local Conexao is destroyed, so its rows must not
// depend on the connection staying open.
Resultado ler(const QString &conexao, const QString &sql, const Parametros &p = {})
{
    Conexao c = ABRIR_CONEXAO(conexao);
    return c.consultar(sql, p);
}

} // namespace

class tst_Versao : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        definirRelogio([] { return QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30)); });
    }

    void cleanupTestCase()
    {
        definirRelogio({});
    }

    void versao_data()
    {
        QTest::addColumn<QString>("maior");
        QTest::addColumn<QString>("menor");
        QTest::addColumn<QString>("rev");
        QTest::addColumn<QString>("resposta");
        QTest::newRow("equal") << "18" << "8" << "36" << "ATUALIZADO-OK";
        // Parts are compared as numbers: "036" reads as 36, where a text comparison would see a
        // difference.
        QTest::newRow("revision stored with a zero") << "18" << "8" << "036" << "ATUALIZADO-OK";
        QTest::newRow("older revision") << "18" << "8" << "35" << "ATUALIZAR";
        // A lower minor settles the answer before the revision counts, even though 99 is above 36.
        QTest::newRow("older minor decides first") << "18" << "7" << "99" << "ATUALIZAR";
        QTest::newRow("newer revision") << "18" << "8" << "37" << "SIM";
        QTest::newRow("newer minor") << "18" << "9" << "0" << "SIM";
        // A different major answers SIM in both directions: 17.9.99 is older than 18.8.36 and
        // still does not give ATUALIZAR.
        QTest::newRow("older major") << "17" << "9" << "99" << "SIM";
        QTest::newRow("newer major") << "19" << "0" << "0" << "SIM";
        QTest::newRow("no registry row") << "" << "" << "" << "SIM";
        QTest::newRow("text read by its leading digits") << "18x" << "8" << "36b" << "ATUALIZADO-OK";
    }
    void versao()
    {
        QFETCH(QString, maior);
        QFETCH(QString, menor);
        QFETCH(QString, rev);
        QFETCH(QString, resposta);
        QCOMPARE(compararVersao(maior, menor, rev, Versao{18, 8, 36}), resposta);
    }

    void versaoDoPrograma()
    {
        const Versao v = versaoPrograma();
        QCOMPARE(v.maior, 18);
        QCOMPARE(v.menor, 8);
        QCOMPARE(v.rev, 36);
    }

    void versaoNoBanco_data()
    {
        QTest::addColumn<QString>("registro"); // MAIOR, MENOR, REV values or empty for no row
        QTest::addColumn<QString>("resposta");
        QTest::newRow("equal") << "18, 8, '36'" << "ATUALIZADO-OK";
        QTest::newRow("older revision") << "18, 8, '35'" << "ATUALIZAR";
        QTest::newRow("newer minor") << "18, 9, '0'" << "SIM";
        QTest::newRow("no row") << "" << "SIM";
    }
    void versaoNoBanco()
    {
        QFETCH(QString, registro);
        QFETCH(QString, resposta);
        // The history table is emptied too, since a row left by the "older revision" case would
        // fail the later checks that it is empty.
        banco().limpar(QStringLiteral("arventis_doc"), {QStringLiteral("arventis18_modulo_torvalin"),
                                                        QStringLiteral("arventis18_modulo_torvalin_atualizacao")});
        // The text is pasted in as three SQL values, with REV quoted because it is stored as text.
        // CMS 3 matches the "3" given to the check below.
        if (!registro.isEmpty())
            banco().executarScript(QStringLiteral("arventis_doc"),
                                   QStringLiteral("INSERT INTO arventis18_modulo_torvalin (CMS, MAIOR, MENOR, REV, SIT_REG) "
                                                  "VALUES (3, ")
                                       + registro + QStringLiteral(", 'E')"));
        const ComAviso<QString> r = VERIFICAR_VERSAO(QStringLiteral("3"), 7);
        QCOMPARE(r.valor, resposta);
        const Resultado h = ler(QStringLiteral("ARVENTIS_DOC"),
                                QStringLiteral("SELECT * FROM arventis18_modulo_torvalin_atualizacao"));
        // Only the older registry may be written to. The other answers must give no notice and no
        // history row, and they stop here because the checks below hold the values of the 18.8.35
        // case.
        if (resposta != u"ATUALIZAR") {
            QVERIFY(!r.aviso);
            QVERIFY(h.vazio());
            return;
        }
        // The old version is fixed in this text, so another ATUALIZAR row with a different
        // registry would need its own expected notice.
        QCOMPARE(r.aviso->texto, QStringLiteral("SISTEMA FOI ATUALIZADO A SUA VERSAO NO BANCO DE DADOS - ARVENTIS18 Versão "
                                                "Anterior >> 18.8.35 Nova Versao 18.8.36"));
        const Resultado reg = ler(QStringLiteral("ARVENTIS_DOC"), QStringLiteral("SELECT * FROM arventis18_modulo_torvalin"));
        QCOMPARE(reg[0].texto(u"MAIOR") + u'.' + reg[0].texto(u"MENOR") + u'.' + reg[0].texto(u"REV"),
                 QStringLiteral("18.8.36"));
        QCOMPARE(reg[0].texto(u"CF_ATUA"), QStringLiteral("7"));
        QCOMPARE(reg[0].texto(u"DT_ATUA"), QStringLiteral("2024-03-15"));
        QCOMPARE(reg[0].texto(u"HR_ATUA"), QStringLiteral("10:20:30"));
        QCOMPARE(h.linhas(), 1);
        QCOMPARE(h[0].texto(u"REV"), QStringLiteral("36"));
        QCOMPARE(h[0].texto(u"CF_ATUA"), QStringLiteral("7"));
        // Raised once: the next sign-in finds the versions equal.
        QCOMPARE(VERIFICAR_VERSAO(QStringLiteral("3"), 8).valor, QStringLiteral("ATUALIZADO-OK"));
    }
};

ARV_TEST_MAIN(tst_Versao)
#include "tst_versao.moc"
