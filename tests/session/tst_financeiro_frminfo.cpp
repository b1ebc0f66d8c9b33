/*
 * Checks the texts of the system information window and the timer of the waiting window. What
 * could vary between runs is pinned first: initTestCase() fixes the session and the clock and
 * points the settings at a temporary folder, and init() empties the tables and settings before
 * each data row. A test then writes the rows or settings it needs and only afterwards calls
 * abrir(), which loads the window, so its labels can be compared with exact texts. Anything
 * written after abrir() would come too late for that window.
 */
#include "session/financeiro_frminfo.h"
#include "session/financeiro_frmprogressbar.h"

#include "core/db/relogio.h"

#include "teste_main.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

using namespace arv;
using namespace arv::sessao;

class tst_FinanceiroFrmInfo : public QObject {
    Q_OBJECT

    db::Sessao sessao_;
    // A member and not a local, because the folder is removed when this object is destroyed and
    // the settings are used throughout the run.
    QTemporaryDir ajustes_;

    // Loads before showing, and hands ownership to the caller, so the window lasts as long as the
    // pointer is held.
    std::unique_ptr<FINANCEIRO_FRMINFO> abrir()
    {
        auto t = std::make_unique<FINANCEIRO_FRMINFO>(sessao_);
        t->carregar();
        t->show();
        return t;
    }

    // Writes one entry where VB's SaveSetting keeps its own: under the application's name, in
    // section Reg. The key "Version" becomes "Reg/Version". The local QSettings writes out its
    // changes when it goes out of scope.
    static void GRAVAR_FIN_AJUSTE(const QString &chave, const QString &valor)
    {
        QSettings s(QStringLiteral("VB and VBA Program Settings"), QCoreApplication::applicationName());
        s.setValue(QStringLiteral("Reg/") + chave, valor);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // If this fails in initTestCase(), QTest runs none of the tests, so they do not start
        // without a folder for the settings.
        QVERIFY(ajustes_.isValid());
        // The settings store of this run only.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ajustes_.path());
        // setPath() has no effect on QSettings objects that already exist, so both calls come
        // before the first one is made in init().
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ajustes_.path());
        sessao_.CUS = 7;
        // The rows of registroDeVersao are matched against this number: those starting with 12
        // belong to this workstation, the one with 13 to another.
        sessao_.cCUARV = 12;
        sessao_.computador = QStringLiteral("VORNIX-TESTE");
        sessao_.data = QDate(2026, 3, 9);
        // dataHoraUtc expects this very moment, to the second.
        db::definirRelogio([] { return QDateTime(QDate(2026, 3, 9), QTime(14, 5, 9)); });
    }
    void cleanupTestCase() { db::definirRelogio({}); }
    void init()
    {
        teste::Servicos::atual().limpar();
        teste::BancoTeste::atual().limpar(QStringLiteral("arventis_doc"), {QStringLiteral("arventis18_modulo_torvalin")});
        teste::BancoTeste::atual().limpar(QStringLiteral("arventis"), {QStringLiteral("arventis_computador_torvalin")});
        teste::BancoTeste::atual().limpar(QStringLiteral("confarv"), {QStringLiteral("CONFARV_GERAL")});
        // Without this the ProgName stored by the "both" row would still be there for "version
        // only", which expects none.
        QSettings(QStringLiteral("VB and VBA Program Settings"), QCoreApplication::applicationName()).clear();
    }

    void textosFixos()
    {
        auto t = abrir();
        QCOMPARE(t->windowTitle(), QStringLiteral("INFORMAÇOES DO SISTEMA ARVENTIS"));
        QCOMPARE(t->TABINFO->currentIndex(), 0);
        QCOMPARE(t->TABINFO->tabText(0), QStringLiteral("ARVENTIS18"));
        QCOMPARE(t->LBLMAJOR->text(), QStringLiteral("18"));
        QCOMPARE(t->LBLMINOR->text(), QStringLiteral("8"));
        QCOMPARE(t->LBLREVISION->text(), QStringLiteral("36"));
        QCOMPARE(t->LBLTIPO->text(), QStringLiteral("LOCAL"));
        QCOMPARE(t->LBLCOMPUTADOR->text(), QStringLiteral("VORNIX-TESTE"));
        QVERIFY(t->LBLINFOSISTEMA->text().startsWith(QStringLiteral("ARVENTIS18 - FINANCEIRO - COMPILADO EM ")));
        // The build note names a real compile date, not an empty one.
        QVERIFY2(QRegularExpression(QStringLiteral("EM \\d\\d/\\d\\d/\\d{4}$")).match(t->LBLINFOSISTEMA->text()).hasMatch(),
                 qPrintable(t->LBLINFOSISTEMA->text()));
        // Only the opening words are compared, since the times after them differ from run to run.
        QVERIFY(t->LBLPcTime->text().startsWith(QStringLiteral("Computador ligado há: ")));
        QVERIFY(t->LBLSysTime->text().startsWith(QStringLiteral("Programa executando há: ")));
        QVERIFY(t->LBLLoadTime->text().startsWith(QStringLiteral("Tempo de carregamento: ")));
        QCOMPARE(t->PRC, std::optional<qint32>(57401));
        QVERIFY(teste::Servicos::atual().mensagens.vistas().empty());

        QTest::mouseClick(t->BTOK, Qt::LeftButton);
        QVERIFY(!t->isVisible());
    }

    // Date and time in the fiscal documents' form, with the company's offset.
    void dataHoraUtc_data()
    {
        QTest::addColumn<QString>("configuracao");
        QTest::addColumn<QString>("utc");
        QTest::newRow("no configuration") << QString() << QStringLiteral("2026-03-09T14:05:09");
        // The clock reading stays 14:05:09 in all three rows and only the ending changes: 'S'
        // gives -02:00, 'N' gives -03:00, and with no configuration row there is no offset at all.
        QTest::newRow("summer time") << QStringLiteral("('S', 'ADT')") << QStringLiteral("2026-03-09T14:05:09-02:00");
        QTest::newRow("standard time") << QStringLiteral("('N', 'ADT')") << QStringLiteral("2026-03-09T14:05:09-03:00");
    }
    void dataHoraUtc()
    {
        QFETCH(QString, configuracao);
        QFETCH(QString, utc);
        if (!configuracao.isEmpty())
            teste::BancoTeste::atual().executarScript(
                QStringLiteral("confarv"), QStringLiteral("INSERT INTO CONFARV_GERAL (HV, UTC) VALUES ") + configuracao);
        // The window is a temporary that lives until the end of this statement, long enough for
        // its label to be read.
        QCOMPARE(abrir()->LBLUTC->text(), utc);
    }

    void linhaDeVersao_data()
    {
        QTest::addColumn<QString>("progName");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("linha");
        QTest::newRow("neither") << QString() << QString() << QStringLiteral("Versão ARVENTIS18");
        // The three parts are joined with nothing put between them. The blanks in this result come
        // from the stored values, "VORNIX18 " and " 18.8.36"; the next row stores "18.8" without
        // one and gets "ARVENTIS1818.8".
        QTest::newRow("both") << QStringLiteral("VORNIX18 ") << QStringLiteral(" 18.8.36")
                              << QStringLiteral("VORNIX18 Versão ARVENTIS18 18.8.36");
        QTest::newRow("version only") << QString() << QStringLiteral("18.8") << QStringLiteral("Versão ARVENTIS1818.8");
    }
    void linhaDeVersao()
    {
        QFETCH(QString, progName);
        QFETCH(QString, version);
        QFETCH(QString, linha);
        // An empty column means the entry is not written at all, so "neither" tests absent
        // settings and not blank ones.
        if (!progName.isEmpty())
            GRAVAR_FIN_AJUSTE(QStringLiteral("ProgName"), progName);
        if (!version.isEmpty())
            GRAVAR_FIN_AJUSTE(QStringLiteral("Version"), version);
        QCOMPARE(abrir()->LBLVERSAOSIS->text(), linha);
    }

    // When this version was registered for the module and for this workstation.
    void registroDeVersao_data()
    {
        QTest::addColumn<QString>("modulo");
        QTest::addColumn<QString>("computador");
        QTest::addColumn<QString>("sistema");
        QTest::addColumn<QString>("pc");
        // The %1 takes the module number: 3 is the one the window looks for, 5 another. The stored
        // date 2020-10-01 is expected on screen as 01/10/2020.
        const QString linha = QStringLiteral("(%1, 18, 8, '36', '2020-10-01', '10:05:00', 'E')");
        QTest::newRow("both registered") << linha.arg(3) << QStringLiteral("(12, 3, 18, 8, '36', '2021-02-03', '08:00:01', 'E')")
                                         << QStringLiteral("01/10/2020 - 10:05:00")
                                         << QStringLiteral("03/02/2021 - 08:00:01");
        QTest::newRow("none") << QString() << QString() << QString() << QString();
        QTest::newRow("another module, another workstation")
            << linha.arg(5) << QStringLiteral("(13, 3, 18, 8, '36', '2021-02-03', '08:00:01', 'E')") << QString()
            << QString();
        // Each record misses by a single field: revision 35, the mark 'X' in place of 'E', and
        // minor version 7 in place of 8. Dropping any one of these conditions from the lookup
        // would fill a label that must stay empty.
        QTest::newRow("another version, deleted rows")
            << QStringLiteral("(3, 18, 8, '35', '2020-10-01', '10:05:00', 'E'), (3, 18, 8, '36', '2020-10-01', "
                              "'10:05:00', 'X')")
            << QStringLiteral("(12, 3, 18, 7, '36', '2021-02-03', '08:00:01', 'E')") << QString() << QString();
    }
    void registroDeVersao()
    {
        QFETCH(QString, modulo);
        QFETCH(QString, computador);
        QFETCH(QString, sistema);
        QFETCH(QString, pc);
        teste::BancoTeste &b = teste::BancoTeste::atual();
        if (!modulo.isEmpty())
            b.executarScript(QStringLiteral("arventis_doc"),
                             QStringLiteral("INSERT INTO arventis18_modulo_torvalin (CMS, MAIOR, MENOR, REV, DT_ATUA, "
                                            "HR_ATUA, SIT_REG) VALUES ")
                                 + modulo);
        if (!computador.isEmpty())
            b.executarScript(QStringLiteral("arventis"),
                             QStringLiteral("INSERT INTO arventis_computador_torvalin (cCUARV, CMS, MAIOR, MENOR, REV, "
                                            "DT_ATUA, HR_ATUA, SIT_REG) VALUES ")
                                 + computador);
        auto t = abrir();
        QCOMPARE(t->LBLDATAHORA_ATUALIZAÇÃO_SISTEMA->text(), sistema);
        QCOMPARE(t->LBLDATAHORA_ATUALIZAÇÃO_SISTEMA_PC->text(), pc);
        // A version with no record leaves the labels empty without any message to the user.
        QVERIFY(teste::Servicos::atual().mensagens.vistas().empty());
    }

    // The waiting window runs its six-second timer from loading and closes on it.
    void barraDeProgresso()
    {
        FINANCEIRO_FRMPROGRESSBAR t;
        t.show();
        QCOMPARE(t.windowTitle(), QStringLiteral("BARRA DE TAREFA"));
        QCOMPARE(t.LBLMSGAJUDA->text(), QStringLiteral("POR FAVOR AGUARDE O TERMINO DO PROCESSO"));
        QCOMPARE(t.LBLMSG->text(), QString());
        QVERIFY(t.Timer1->isActive());
        QCOMPARE(t.Timer1->interval(), 6000);
        // Calls the timer's handler directly, so the test does not wait the six seconds.
        t.Timer1_Timer();
        QVERIFY(!t.isVisible());
        QVERIFY(!t.Timer1->isActive());
    }
};

ARV_TEST_MAIN(tst_FinanceiroFrmInfo)
#include "tst_financeiro_frminfo.moc"
