/*
 * Drives the help window against a test database and checks its labels, visible parts, messages
 * and the screens it opens. The fixture rows are written once, and the tests then open a fresh
 * window each, either on its start page or moved on to the status explorer. A user's level comes
 * from one access row, which tests rewrite before opening the window and set back to 3 straight
 * after. Screens and messages are read from shared test services, which are emptied before each
 * test so that earlier results cannot leak in.
 */
#include "services/manual/sis_frmajuda_manual_processo.h"
#include "services/sis_frmbkpsistema.h"
#include "services/tickets/sis_frmrcfi.h"
#include "session/sis_frmajuda.h"

#include "core/ui/titulo_entregue.h"

#include "teste_main.h"
#include "tela_teste.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

using namespace arv;
using arv::teste::escolher;
using namespace arv::sessao;

namespace {

// The fallback help line, expected when the origin is empty, unknown or written in another case.
const QString GERAL = QStringLiteral("SELECIONE UMA DAS OPÇOES DE AJUDA E SIGA A TELA DE AJUDA-PARA MAIORES INFORMAÇOES");
const QString LINHA_STATUS = QStringLiteral("SELECIONE O TIPO DE STATUS O INFORME O STATUS E TECLE ENTER ");
const QString PASSO_STATUS = QStringLiteral("CONSULTAR STATUS-SPS");

// Types the code key by key, so the box's key filter applies, and ends with Return, which starts
// the lookup. The box is cleared first because typed keys add to the text already there: 730
// followed by 732 would otherwise read 730732.
void digitarCodigo(SIS_FRMAJUDA &t, const QString &codigo)
{
    t.TXTNUMERO->clear();
    QTest::keyClicks(t.TXTNUMERO, codigo);
    QTest::keyClick(t.TXTNUMERO, Qt::Key_Return);
}

// A copy of the five result labels, taken at one moment so that a test can compare a lookup as a
// whole.
struct Resultado {
    QString sps, status, detalhe, outPse, processo;
};

Resultado resultado(const SIS_FRMAJUDA &t)
{
    return {t.LBLSPS->text(), t.LBLSTATUS->text(), t.LBLDETALHE->text(), t.LBLOUTPSE->text(),
            t.LBLPROCESSOPSE->text()};
}

} // namespace

// The session is shared by the tests and must outlive each window built on it. Its CUS of 41 has
// to match the row nivelDoUsuario writes, since that row sets the level the window finds.
class tst_SisFrmAjuda : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    // Builds, loads and shows the window in that order; the caller owns it, and it goes away at
    // the end of the test. The origin title is empty unless a test gives one, which stands for
    // coming from the main window.
    std::unique_ptr<SIS_FRMAJUDA> abrir(const QString &tituloOrigem = QString())
    {
        auto t = std::make_unique<SIS_FRMAJUDA>(sessao_, tituloOrigem);
        t->carregar();
        t->show();
        return t;
    }

    // Opens the window and picks the status step in CMBSEL, which is what swaps the start page for
    // the explorer.
    std::unique_ptr<SIS_FRMAJUDA> abrirExplorador()
    {
        auto t = abrir();
        escolher(t->CMBSEL, PASSO_STATUS);
        return t;
    }

    // Leaves exactly one access row for CUS 41: the old ones are deleted before the new one goes
    // in with the level in place of %1. Without the delete, rows of earlier calls would pile up
    // and the level read could be an old one.
    static void nivelDoUsuario(int nivel)
    {
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("DELETE FROM SISINI_ACESSO WHERE CUS = 41;"
                           "INSERT INTO SISINI_ACESSO (USUARIO, CUS, NA_SHA, SIT_REG) VALUES ('AJUDA', 41, %1, 'E');")
                .arg(nivel));
    }

private Q_SLOTS:
    // Runs once, before the first test. Level 3 is the baseline the other tests count on, and the
    // rows below are shared by them, so a changed code, text or type shows up in several
    // expectations.
    void initTestCase()
    {
        sessao_.CUS = 41;
        sessao_.data = QDate(2026, 3, 9);
        nivelDoUsuario(3);
        teste::BancoTeste &b = teste::BancoTeste::atual();
        // Two types; two codes of one type share a text; a dead code; a code of another type.
        b.executarScript(QStringLiteral("arventis"),
                         QStringLiteral(
                             "REPLACE INTO ztr_status_IDTIPO (IDsps, NOME_TIPO, SIT_REG) VALUES "
                             "(7, 'FINANCEIRO', 'E'), (9, 'SISTEMA', 'E'), (8, 'ANTIGO', 'X');"
                             "REPLACE INTO ztr_status (SPS, STATUS, IDsps, DETALHE, OUT_PSE, SIT_REG) VALUES "
                             "(730, 'DUPLICATA EM ABERTO', 7, 'AGUARDA O PAGAMENTO', 97001, 'E'),"
                             "(732, 'DUPLICATA EM ABERTO', 7, 'ABERTA POR AJUSTE', NULL, 'E'),"
                             "(733, 'DUPLICATA CANCELADA', 7, NULL, NULL, 'X'),"
                             "(741, 'CONTA ENCERRADA', 7, 'SEM MOVIMENTO', 97002, 'E'),"
                             "(975, 'ERRO REGISTRADO', 9, 'ERRO DE SISTEMA', NULL, 'E');"));
        // Only step 97001 gets a documentation row. Status 741 points to 97002, which is given
        // none here, so that a lookup with a step but no process text can be tested.
        b.executarScript(QStringLiteral("arventis_doc"),
                         QStringLiteral("REPLACE INTO arventis_doc_pse_processo (PSE, SEL, PRC, PROCESSO, SIT_REG) VALUES "
                                        "(97001, 'BAIXAR DUPLICATA', 97000, 'BAIXA DE DUPLICATA', 'E');"));
    }
    // Qt Test calls this before each data row, not just once per test function, so checks for an
    // empty message list see only their own row.
    void init() { teste::Servicos::atual().limpar(); }

    // The help line names the area of the screen the user came from, whose title the
    // window hands on as the last one handed over.
    void linhaDeAjuda_data()
    {
        QTest::addColumn<QString>("origem");
        QTest::addColumn<QString>("linha");
        QTest::newRow("main window") << QString() << GERAL;
        // The spaces around the text are part of the expectation, as the label is compared
        // exactly.
        QTest::newRow("payables") << QStringLiteral("CONTAS A PAGAR") << QStringLiteral(" AJUDA CONTAS A PAGAR ");
        QTest::newRow("outsourcing") << QStringLiteral("TERCERIZACAO") << QStringLiteral("AJUDA TERCERIZAÇÃO  ");
        QTest::newRow("revenue") << QStringLiteral("RECEITAS") << QStringLiteral("AJUDA CONTROLE RECEITA");
        QTest::newRow("client file") << QStringLiteral("CADASTRO CLIENTE") << QStringLiteral("AJUDA CADASTRO CLIENTE");
        // Same letters as the payables row but in lower case, so it must fall back to the general
        // line.
        QTest::newRow("compared exactly") << QStringLiteral("contas a pagar") << GERAL;
        QTest::newRow("unknown area") << QStringLiteral("CADASTRO BANCO") << GERAL;
    }
    // Checks the start page as a whole: help line, tab, frames and an unselected step list, with
    // no message shown.
    void linhaDeAjuda()
    {
        QFETCH(QString, origem);
        QFETCH(QString, linha);
        // A different title is registered first, so the check below passes only if opening the
        // window replaces it. For the main window row that means replacing it with an empty one.
        ui::TituloEntregue::registrar(QStringLiteral("CADASTRO ADMINISTRADORA"));
        auto t = abrir(origem);
        QCOMPARE(ui::TituloEntregue::ultimo(), origem);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(t->LBLAJUDA->text(), linha);
        QVERIFY(t->FRADADOS->isVisible());
        QCOMPARE(t->TABGERAL->tabText(t->TABGERAL->currentIndex()), QStringLiteral("Informação"));
        QVERIFY(!t->FRASTATUS->isVisible());
        QVERIFY(t->CMBSEL->findText(PASSO_STATUS) >= 0);
        // Index -1 means no step is preselected; the user has to choose one.
        QCOMPARE(t->CMBSEL->currentIndex(), -1);
        QVERIFY(teste::Servicos::atual().mensagens.vistas().empty());
    }

    // The error registry's button is only for level 5, and only on the help page.
    void botoesPorNivel_data()
    {
        QTest::addColumn<int>("nivel");
        QTest::addColumn<bool>("dsic");
        QTest::newRow("level 3") << 3 << false;
        QTest::newRow("level 5") << 5 << true;
        // A higher level does not inherit level 5's buttons: the rule is equality, not a minimum.
        QTest::newRow("level 9") << 9 << false;
    }
    // Compares the buttons in two states of one window: the start page, where the level decides on
    // two of them, and the status step, where just BTCANCELAR and BTSAIR remain of those listed.
    void botoesPorNivel()
    {
        QFETCH(int, nivel);
        QFETCH(bool, dsic);
        nivelDoUsuario(nivel);
        auto t = abrir();
        // The level goes back to 3 before the first check, so a failing check cannot leave a
        // raised level for later tests. The window keeps the level it read while opening, as
        // LBLSHNA shows.
        nivelDoUsuario(3);
        QCOMPARE(t->LBLSHNA, QString::number(nivel));
        QCOMPARE(t->BTDSIC->isVisible(), dsic);
        QCOMPARE(t->BTBACKUP->isVisible(), dsic);
        for (QToolButton *bt : {t->BTFALECONOSCO, t->BTMANUALCONSULTARAPIDA, t->BTMANUALOPERACAO, t->BTSAIR,
                                t->BTSUPORTETECNICO})
            QVERIFY2(bt->isVisible(), qPrintable(bt->objectName()));
        for (QToolButton *bt : {t->BTCANCELAR, t->BTSUGESTAO, t->BTOQISTO})
            QVERIFY2(!bt->isVisible(), qPrintable(bt->objectName()));

        // Level 5 matters here too: BTDSIC and BTBACKUP were visible for it a moment ago and must
        // now be hidden.
        escolher(t->CMBSEL, PASSO_STATUS);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SPS"));
        QVERIFY(t->BTCANCELAR->isVisible());
        QVERIFY(t->BTSAIR->isVisible());
        for (QToolButton *bt : {t->BTDSIC, t->BTBACKUP, t->BTFALECONOSCO, t->BTMANUALOPERACAO, t->BTSUPORTETECNICO,
                                t->BTMANUALCONSULTARAPIDA, t->BTSUGESTAO, t->BTOQISTO})
            QVERIFY2(!bt->isVisible(), qPrintable(bt->objectName()));
    }

    // "DSIC" opens the support team's screen, and for level 5 only.
    void dsicAbreOSupervisor_data()
    {
        QTest::addColumn<int>("nivel");
        QTest::addColumn<bool>("abre");
        QTest::newRow("level 3") << 3 << false;
        QTest::newRow("level 5") << 5 << true;
    }
    // Clicks the button at both levels and expects a screen for level 5 only, so the level must be
    // tested in the click itself as well as in the button's visibility.
    void dsicAbreOSupervisor()
    {
        QFETCH(int, nivel);
        QFETCH(bool, abre);
        nivelDoUsuario(nivel);
        auto t = abrir();
        nivelDoUsuario(3);
        // click() does nothing on a disabled button, so without this check the level 3 row could
        // pass for the wrong reason.
        QVERIFY(t->BTDSIC->isEnabled());
        // Forgets the screens opened before, so that ultima() can only return one opened by this
        // click, or null.
        teste::Servicos::atual().navegador.limpar();
        t->BTDSIC->click();
        QDialog *aberta = teste::Servicos::atual().navegador.ultima();
        QCOMPARE(aberta != nullptr, abre);
        if (aberta) {
            QCOMPARE(aberta->objectName(), QStringLiteral("SIS_FRMDSIC"));
            QCOMPARE(aberta->windowTitle(), QStringLiteral("SUPERVISOR GERAL"));
            aberta->close();
        }
    }

    // The backup is the support team's: level 5 reaches it from here, no other level does.
    void backupSoParaOSuporte_data()
    {
        QTest::addColumn<int>("nivel");
        QTest::addColumn<bool>("abre");
        QTest::newRow("level 3") << 3 << false;
        QTest::newRow("level 5") << 5 << true;
        QTest::newRow("level 9") << 9 << false;
    }
    // Ties three things to the level: whether the button shows, whether a click opens the backup,
    // and whether the backup's parent is the help window.
    void backupSoParaOSuporte()
    {
        QFETCH(int, nivel);
        QFETCH(bool, abre);
        nivelDoUsuario(nivel);
        auto t = abrir();
        nivelDoUsuario(3);
        QCOMPARE(t->BTBACKUP->isVisible(), abre);
        QCOMPARE(t->BTBACKUP->text(), QStringLiteral("Backup"));
        if (abre)
            teste::retratar(*t, QStringLiteral("ajuda_suporte"));
        teste::Servicos::atual().navegador.limpar();
        // Even a click that reaches the hidden button opens nothing below level 5.
        t->BTBACKUP->click();
        QDialog *aberta = teste::Servicos::atual().navegador.ultima();
        QCOMPARE(aberta != nullptr, abre);
        if (aberta) {
            QVERIFY(qobject_cast<servicos::SIS_FRMBKPSISTEMA *>(aberta));
            QCOMPARE(aberta->windowTitle(), QStringLiteral("BACK UP DO SISTEMA"));
            // With the help window as parent, the backup screen stays above it and is destroyed
            // with it at the latest.
            QCOMPARE(aberta->parentWidget(), t.get());
            QVERIFY(aberta->isVisible());
            aberta->close();
        }
        QVERIFY(teste::Servicos::atual().mensagens.vistas().empty());
    }

    // Choosing a type lists its live statuses; choosing one shows that very code.
    void explorarPorTipo()
    {
        // Walks the explorer in the order a user would: first view, type, status, then the step
        // again. Each stage relies on the one before, so the checks cannot be reordered freely.
        auto t = abrirExplorador();
        QCOMPARE(t->LBLAJUDA->text(), LINHA_STATUS);
        QCOMPARE(t->TABGERAL->tabText(t->TABGERAL->currentIndex()), QStringLiteral("Status"));
        QVERIFY(t->FRASTATUS->isVisible());
        QVERIFY(!t->FRADADOS->isVisible());
        QVERIFY(!t->CMBSTATUS->isVisible());
        QVERIFY(t->CMBTIPODESPS->findText(QStringLiteral("FINANCEIRO")) >= 0);
        QCOMPARE(t->CMBTIPODESPS->findText(QStringLiteral("ANTIGO")), -1); // deleted type
        QCOMPARE(t->CMBTIPODESPS->currentIndex(), -1);

        escolher(t->CMBTIPODESPS, QStringLiteral("FINANCEIRO"));
        // The id of the chosen type is kept in LBLIDsps; FINANCEIRO was inserted with id 7.
        QCOMPARE(t->LBLIDsps, QStringLiteral("7"));
        QVERIFY(t->CMBSTATUS->isVisible());
        QVERIFY(t->FRAMOSTRAR->isVisible());
        QVERIFY(!t->FRASPS->isVisible());
        QStringList textos;
        for (int i = 0; i < t->CMBSTATUS->count(); ++i)
            textos << t->CMBSTATUS->itemText(i);
        // Of the five fixture codes, 733 is missing because it is marked X and 975 because it
        // belongs to type 9. The rest come sorted by text, so 741 stands before 730 and 732, and
        // the text shared by the last two appears twice.
        QCOMPARE(textos, (QStringList{QStringLiteral("CONTA ENCERRADA"), QStringLiteral("DUPLICATA EM ABERTO"),
                                      QStringLiteral("DUPLICATA EM ABERTO")}));

        // The second of two statuses with one text is its own code, not the first's.
        t->CMBSTATUS->setCurrentIndex(2);
        // setCurrentIndex does not emit activated, which Qt keeps for choices made by the user, so
        // the test emits it. Index 2 is code 732; a lookup by text could just as well have landed
        // on 730.
        Q_EMIT t->CMBSTATUS->activated(2);
        QVERIFY(t->FRASPS->isVisible());
        QVERIFY(!t->FRAMOSTRAR->isVisible());
        const Resultado r = resultado(*t);
        QCOMPARE(r.sps, QStringLiteral("732"));
        QCOMPARE(r.status, QStringLiteral("DUPLICATA EM ABERTO"));
        QCOMPARE(r.detalhe, QStringLiteral("ABERTA POR AJUSTE"));
        // OUT_PSE is NULL for 732, so both the step and its process text are expected empty.
        QCOMPARE(r.outPse, QString());
        QCOMPARE(r.processo, QString());

        // Choosing the step again brings the explorer back to its first view.
        escolher(t->CMBSEL, PASSO_STATUS);
        QCOMPARE(t->CMBTIPODESPS->currentIndex(), -1);
        QVERIFY(!t->FRASPS->isVisible());
        QVERIFY(!t->FRAMOSTRAR->isVisible());
        QVERIFY(!t->CMBSTATUS->isVisible());
    }

    // A typed code is looked up itself, and nothing of the lookup before stays;
    // a code the dictionary lacks shows 0.
    void codigoDigitado_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("sps");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("detalhe");
        QTest::addColumn<QString>("outPse");
        QTest::addColumn<QString>("processo");
        // Follows the whole chain: code 730 has OUT_PSE 97001, whose documentation row gives the
        // PROCESSO text, not the one in SEL.
        QTest::newRow("with its leaving step")
            << QStringLiteral("730") << QStringLiteral("730") << QStringLiteral("DUPLICATA EM ABERTO")
            << QStringLiteral("AGUARDA O PAGAMENTO") << QStringLiteral("97001") << QStringLiteral("BAIXA DE DUPLICATA");
        QTest::newRow("text shared with another code")
            << QStringLiteral("732") << QStringLiteral("732") << QStringLiteral("DUPLICATA EM ABERTO")
            << QStringLiteral("ABERTA POR AJUSTE") << QString() << QString();
        // A code marked X is left out of the list by type but is still found when typed. Its NULL
        // detail and step appear as empty text.
        QTest::newRow("deleted code, NULL columns")
            << QStringLiteral("733") << QStringLiteral("733") << QStringLiteral("DUPLICATA CANCELADA") << QString()
            << QString() << QString();
        // The step number is still shown when its process text cannot be found.
        QTest::newRow("step without a documentation row")
            << QStringLiteral("741") << QStringLiteral("741") << QStringLiteral("CONTA ENCERRADA")
            << QStringLiteral("SEM MOVIMENTO") << QStringLiteral("97002") << QString();
        QTest::newRow("code without a row") << QStringLiteral("5") << QStringLiteral("0")
                                            << QStringLiteral("NÃO OBTIDO-STR") << QString() << QString() << QString();
        // The box text is read as a number, so 0975 finds 975. That code is of type 9 and no type
        // has been chosen, so the lookup does not depend on one.
        QTest::newRow("leading zeros") << QStringLiteral("0975") << QStringLiteral("975")
                                       << QStringLiteral("ERRO REGISTRADO") << QStringLiteral("ERRO DE SISTEMA")
                                       << QString() << QString();
    }
    // Looks up two codes in a row and checks the second result in full. Since 730 fills all five
    // labels, a label left over from it would fail in the rows that expect an empty one.
    void codigoDigitado()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, sps);
        QFETCH(QString, status);
        QFETCH(QString, detalhe);
        QFETCH(QString, outPse);
        QFETCH(QString, processo);
        auto t = abrirExplorador();
        digitarCodigo(*t, QStringLiteral("730")); // something to clear
        digitarCodigo(*t, codigo);
        QVERIFY(teste::Servicos::atual().mensagens.vistas().empty());
        QVERIFY(t->FRASPS->isVisible());
        QVERIFY(t->LBLSPS->isVisible());
        const Resultado r = resultado(*t);
        QCOMPARE(r.sps, sps);
        QCOMPARE(r.status, status);
        QCOMPARE(r.detalhe, detalhe);
        QCOMPARE(r.outPse, outPse);
        QCOMPARE(r.processo, processo);
        // The status combo shows the typed code's text, found in its list or not.
        QCOMPARE(t->CMBSTATUS->currentText(), status);
        teste::retratar(*t, QStringLiteral("ajuda_codigo"));
    }

    // Above 999 the explorer says so and keeps what it showed; so it does for a
    // number too long for any code and for letters pasted past the key filter.
    void codigoInvalido_data()
    {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<bool>("colada");
        QTest::newRow("above 999") << QStringLiteral("1000") << false;
        // Twenty digits exceed even a 64-bit integer, so the conversion itself fails; this must
        // end in the same message as a number that is merely too large.
        QTest::newRow("beyond any integer") << QStringLiteral("99999999999999999999") << false;
        QTest::newRow("pasted letters") << QStringLiteral("12A") << true;
    }
    // A rejected entry must leave the result of 730 untouched, down to its process text, and
    // produce one message.
    void codigoInvalido()
    {
        QFETCH(QString, entrada);
        QFETCH(bool, colada);
        auto t = abrirExplorador();
        digitarCodigo(*t, QStringLiteral("730"));
        // Drops whatever the first lookup recorded, so the comparison below counts the message of
        // the rejected entry alone.
        teste::Servicos::atual().limpar();
        if (colada) {
            // setText bypasses key events, which is how text the filter would refuse gets into the
            // box.
            t->TXTNUMERO->setText(entrada);
            QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        } else {
            digitarCodigo(*t, entrada);
        }
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList{QStringLiteral("O NUMERO INFORMADO E INVALIDO")});
        QCOMPARE(t->LBLSPS->text(), QStringLiteral("730"));
        QCOMPARE(t->LBLPROCESSOPSE->text(), QStringLiteral("BAIXA DE DUPLICATA"));
        QVERIFY(t->FRASPS->isVisible());
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
    }

    // A minus pasted past the key filter names no code: the explorer shows 0 and
    // "NÃO OBTIDO-STR", never the code without its sign, and keeps nothing of before.
    void menosColado()
    {
        auto t = abrirExplorador();
        digitarCodigo(*t, QStringLiteral("730"));
        teste::Servicos::atual().limpar();
        // 730 exists and has just been shown, so dropping the sign or keeping the old result would
        // both show 730 instead of the expected 0.
        t->TXTNUMERO->setText(QStringLiteral("-730"));
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        QVERIFY(teste::Servicos::atual().mensagens.vistas().empty());
        const Resultado r = resultado(*t);
        QCOMPARE(r.sps, QStringLiteral("0"));
        QCOMPARE(r.status, QStringLiteral("NÃO OBTIDO-STR"));
        QCOMPARE(r.detalhe, QString());
        QCOMPARE(r.processo, QString());
    }

    // Letters are not typed; Enter in an empty box does nothing.
    void teclasDoCodigo()
    {
        auto t = abrirExplorador();
        digitarCodigo(*t, QStringLiteral("730"));
        teste::Servicos::atual().limpar();
        t->TXTNUMERO->clear();
        // The letter and the comma are dropped one by one while the digits stay, so five keys
        // leave 975.
        QTest::keyClicks(t->TXTNUMERO, QStringLiteral("9a7,5"));
        QCOMPARE(t->TXTNUMERO->text(), QStringLiteral("975"));
        t->TXTNUMERO->clear();
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return); // empty: nothing
        QVERIFY(teste::Servicos::atual().mensagens.vistas().empty());
        // Neither the filtered typing nor the empty Return started a lookup, so the first result
        // is still there.
        QCOMPARE(t->LBLSPS->text(), QStringLiteral("730"));
    }

    // "Manual Operaçâo" opens the operating manual modally, in its start view.
    void manualDeOperacao()
    {
        auto t = abrir();
        QVERIFY(t->BTMANUALOPERACAO->isEnabled());
        QTest::mouseClick(t->BTMANUALOPERACAO, Qt::LeftButton);
        // The click returns with the manual still open, so the test can inspect it here. The cast
        // also fails if another screen was opened last.
        auto *manual = qobject_cast<servicos::SIS_FRMAJUDA_MANUAL_PROCESSO *>(teste::Servicos::atual().navegador.ultima());
        QVERIFY(manual);
        QCOMPARE(manual->windowTitle(), QStringLiteral("MANUAL DO USUARIO DO SISTEMA ARVENTIS VERSÃO 18.0"));
        QCOMPARE(manual->LBLPROCESSO, QStringLiteral("INICIAR"));
        QVERIFY(manual->isVisible());
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
        // The test destroys the manual itself, so it does not stay open into the next test.
        delete manual;
    }

    // "Suporte Técnico" opens the support-ticket desk over the help window, on its start page.
    void suporteTecnicoAbreOsChamados()
    {
        auto t = abrir();
        QVERIFY(t->BTSUPORTETECNICO->isEnabled());
        QTest::mouseClick(t->BTSUPORTETECNICO, Qt::LeftButton);
        auto *rcfi = qobject_cast<servicos::SIS_FRMRCFI *>(teste::Servicos::atual().navegador.ultima());
        QVERIFY(rcfi);
        QCOMPARE(rcfi->parentWidget(), t.get());
        QCOMPARE(rcfi->LBLPROCESSO, QStringLiteral("INICIAR"));
        // currentIndex() is an int, so the page constant is cast to give QCOMPARE two values of
        // one type.
        QCOMPARE(rcfi->TABGERAL->currentIndex(), int(servicos::SIS_FRMRCFI::ABA_INFORMACAO));
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
        // Deleting a child takes it off its parent's list, so the help window does not delete it
        // again when it goes.
        delete rcfi;
    }

    // Leaving hides the window but must not destroy it, as the unique_ptr still owns it, and must
    // not end the program.
    void sair()
    {
        auto t = abrir();
        QTest::mouseClick(t->BTSAIR, Qt::LeftButton);
        QVERIFY(!t->isVisible());
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
    }
};

// The test class is declared in a .cpp with Q_OBJECT, so its generated .moc has to be included
// here, after the class; without it the meta-object code would be missing at link time.
ARV_TEST_MAIN(tst_SisFrmAjuda)
#include "tst_sis_frmajuda.moc"
