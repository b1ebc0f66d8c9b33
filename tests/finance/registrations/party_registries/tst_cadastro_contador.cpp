/*
 * Drives the accounting-office registry screen through its own widgets against a test database,
 * then compares what the screen shows with what SIS_RS_CONTABILIDADE holds. A typical case opens
 * the window with abrir(), picks a mode in CMBSEL, fills an office with preencher() or finds one
 * with mostrar(), clicks a button and reads LBLPROCESSO, the recorded messages and the row. The
 * postal-code rows are shared by the whole run, while init() empties the registry tables and the
 * recorded services before each case. Two cases go round the screen: one calls the
 * duplicate-document reader directly, the other lets two worker processes save one CNPJ.
 */
#include "finance/registrations/party_registries/sis_frmcadastro_contador.h"

#include "parties/pesquisa_partes.h"
#include "parties/registries/bloco_endereco.h"
#include "parties/sis_frmcadastro_contato.h"
#include "parties/sis_subfrmcadastro_idfone.h"

#include "core/db/conexao.h"
#include "core/records/consultas_validacao.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"

#include "teste_main.h"
#include "tela_teste.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <memory>

using namespace arv;
using arv::teste::BancoTeste;
using arv::teste::escolher;
using arv::teste::Servicos;
using arv::teste::valor;
using cadastros::SIS_FRMCADASTRO_CONTADOR;

using namespace Qt::Literals::StringLiterals;

namespace {

// The address chain the cases rely on: postal code 9101 points to district 9101, which points to
// the city and to region 9101. Region and city use INSERT IGNORE so that rows already present are
// kept; the district and the postal code are plain inserts, so cleanupTestCase() has to take them
// out again.
const QString kCeps = QStringLiteral(
    "INSERT IGNORE INTO ZTR_REGIAO (cREGIAO, REGIAO, SIT_REG) VALUES (9101, 'ZONA CONTADOR', 'E');"
    "INSERT IGNORE INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (3550308, 'SAO PAULO', 35, 'E');"
    "INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun, cREGIAO, SIT_REG) VALUES (9101, 'BAIRRO CONTADOR', 3550308, 9101, 'E');"
    "INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES "
    " (9101, '04088-900', 1, 2, 'DOS CONTADORES', 9101, 'E');");

// The mode texts must match the items of CMBSEL letter for letter, accents included, because
// escolher() is given the text and not an index. This one leads to LBLPROCESSO "INCLUIR".
const QString kInclusao = QStringLiteral("IRS11-CADASTRAR CONTABILIDADE");
// The maintenance mode is the way to BtAlterar and BtExcluir: an office is searched and picked
// first, which gives "SEL", and only then altered or deleted.
const QString kManutencao = QStringLiteral("ERS11-MANUTENÇÃO CONTABILIDADE");
// The masked form, as the column stores it. preencher() puts in the bare digits of this same
// number, so a row saved with kCnpj collides with the office that preencher() describes.
const QString kCnpj = QStringLiteral("11.444.777/0001-61");

// The stored office as one text: the columns of its insert in their order.
const QString kLinha = QStringLiteral(
    "SELECT CONCAT_WS('|', IFNULL(IDcRS, 'NULL'), IDtRS, RAZAO_SOCIAL, IFNULL(NOME_CONTADOR, 'NULL'), IFNULL(IDcep, "
    "'NULL'), IFNULL(NUMERO, 'NULL'), IFNULL(COMPLEMENTO, 'NULL'), IFNULL(CCE, 'NULL'), IFNULL(CNPJ, 'NULL'), "
    "IFNULL(CPF, 'NULL'), IFNULL(CRC, 'NULL'), TELEFONE, FAX, IFNULL(EMAIL, 'NULL'), IFNULL(SITE, 'NULL'), "
    "IFNULL(CONTATO_PRINCIPAL, 'NULL'), IFNULL(DT_EM, 'NULL'), CUS, SIT_REG) FROM SIS_RS_CONTABILIDADE WHERE CRS = ?");

// Gives the window the test navigator recorded last, or null when it is not a T. The caller
// becomes its owner: abrir() puts it in a unique_ptr and contatos() deletes the sub-screens by
// hand.
template <typename T>
T *ultima()
{
    // The delete-on-close attribute is switched off below because the tests delete the window
    // themselves; a screen that closed and deleted itself would leave them with a dangling pointer
    // and a second delete.
    auto *t = qobject_cast<T *>(Servicos::atual().navegador.ultima());
    if (t)
        t->setAttribute(Qt::WA_DeleteOnClose, false);
    return t;
}

} // namespace

// Qt Test runs the private slots in their declared order, with init() before each one and before
// each row of a data-driven one. The session is the one piece of state the object carries from
// case to case; windows live within a single case.
class tst_CadastroContador : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    // Opens the screen by the same function the program calls, then fetches the window from the
    // navigator, since that call's result is not used here. The unique_ptr closes the matter of
    // ownership: the window goes when the case ends, even after a failed check.
    std::unique_ptr<SIS_FRMCADASTRO_CONTADOR> abrir()
    {
        // The session is passed in with user 7 already set, and that number is what salvar() later
        // finds in the CUS column.
        cadastros::abrirSisFrmCadastroContador(sessao_, nullptr);
        return std::unique_ptr<SIS_FRMCADASTRO_CONTADOR>(ultima<SIS_FRMCADASTRO_CONTADOR>());
    }

    // Fills a new office that passes the checks of the save, so that a case can spoil one box and
    // know that this box caused the refusal. Fax, e-mail, site and login stay untouched, which
    // lets salvar() see how empty boxes are stored.
    static void preencher(SIS_FRMCADASTRO_CONTADOR *t)
    {
        // The mode comes first: choosing it empties the boxes, as novoDepoisDeMostrado() checks,
        // so text put in before it would be lost.
        escolher(t->CMBSEL, kInclusao);
        // A failed QCOMPARE returns from this helper only. The calling case goes on, although the
        // test is already marked as failed.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        t->TXTNOMECLIENTE->setText(QStringLiteral("ESCRITORIO TESTE"));
        t->TXTCONTADOR->setText(QStringLiteral("JOAO CONTADOR"));
        // Bare digits go into a masked box, which lays them over its mask: 11444777000161 is saved
        // as 11.444.777/0001-61.
        t->MSKCNPJ->setText(QStringLiteral("11444777000161"));
        t->MSKCPF->setText(QStringLiteral("52998224725"));
        t->TXTCRC->setText(QStringLiteral("12345"));
        t->TXTCONTATOPRINCIPAL->setText(QStringLiteral("MARIA"));
        t->MSKTELEFONE->setText(QStringLiteral("33334444"));
        // Setting the text does not by itself stand for the user's Enter; the next call does the
        // look-up that turns 04088900 into the key 9101.
        t->ENDERECO->MSKCEP->setText(QStringLiteral("04088900"));
        t->ENDERECO->MSKCEP_Enter();
        // The number follows the look-up because the address boxes show once a postal code is
        // found.
        t->ENDERECO->TXTNUMERO->setText(QStringLiteral("10"));
    }

    // Searches by name and clicks the line whose code is crs, leaving the screen in "SEL" with
    // that office shown. The caller must have chosen a mode that searches. The name may match
    // several offices, since the code decides which line is clicked.
    static void mostrar(SIS_FRMCADASTRO_CONTADOR *t, const QString &nome, const QString &crs)
    {
        t->TXTPESQUISA->setText(nome);
        t->PESQUISA->pesquisar();
        // The search finishes later than the call that starts it, so the grid may be read only
        // after this wait.
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
            if (t->GRIDDADOS->texto(r, 0) == crs) {
                // A click may load the record and change the screen, so the loop ends at once
                // instead of reading further lines.
                teste::clicarLinha(t->GRIDDADOS, r);
                break;
            }
        // When no line carried the code, nothing was clicked, and these two checks are what
        // reports it.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(t->LBLCRS->text(), crs);
    }

private Q_SLOTS:
    // Runs once, before the first case. The user number and the date are fixed so that the
    // expected rows can be written out as plain text.
    void initTestCase()
    {
        sessao_.CUS = 7;
        sessao_.data = QDate(2024, 5, 10);
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), kCeps);
    }
    // Deletes in the reverse order of kCeps, from the postal code up to the region, so that no row
    // is left pointing to one already gone. The city stays, because it may have been there before
    // the run.
    void cleanupTestCase()
    {
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("DELETE FROM ZTR_CEP WHERE IDcep = 9101;"
                                                          "DELETE FROM ZTR_BAIRRO WHERE cBAIRRO = 9101;"
                                                          "DELETE FROM ZTR_REGIAO WHERE cREGIAO = 9101;"));
    }
    // Many cases compare the whole list of messages with an empty one, or read a table without a
    // WHERE, so both must start empty. Tables outside this list, such as the other registries in
    // documentoRepetido(), are cleared by the case that uses them.
    void init()
    {
        Servicos::atual().limpar();
        BancoTeste::atual().limpar(QStringLiteral("arventis"),
                                   {QStringLiteral("SIS_RS_CONTABILIDADE"), QStringLiteral("SIS_RS_CONTATO"),
                                    QStringLiteral("SIS_RS_IDFONE"), QStringLiteral("SIS_RS_IDCOM")});
    }

    // Checks the screen before any mode is chosen: title, state "INICIAR", type 11, and the boxes
    // this registry does not use.
    void abertura()
    {
        auto t = abrir();
        QCOMPARE(t->windowTitle(), QStringLiteral("CADASTRO DO CONTADOR"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(t->LBLIDtRS, QStringLiteral("11"));
        QCOMPARE(t->CMBSEL->count(), 3);
        // isHidden() tells whether the box itself was hidden. isVisible() would be false for all
        // the boxes here, as the window was never shown, and so would prove nothing.
        QVERIFY(t->CMBTIPO->isHidden());
        QVERIFY(t->TXTFANTASIA->isHidden());
        QVERIFY(t->TXTIE->isHidden());
        QCOMPARE(t->MSKCPF->text(), QStringLiteral("___.___.___-__"));
        // The window opens within a 1024x768 monitor.
        QVERIFY(t->minimumSizeHint().width() <= 1024);
        // The limit is 740 and not 768 because the size hint leaves out the window's frame and
        // title bar; 28 pixels remain for them.
        QVERIFY(t->minimumSizeHint().height() <= 740);
    }

    // A new office's street postal code takes the cursor on to the number, as
    // the office's screen and the public registries do.
    void cepDeRuaLevaAoNumero()
    {
        // The window has to be shown and active in the cases that follow the cursor: without an
        // active window QApplication::focusWidget() is null.
        auto t = abrir();
        t->show();
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t.get()));
        escolher(t->CMBSEL, kInclusao);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        // The address page must be the current one, since a box on a page that is not shown cannot
        // take the focus.
        t->TABGERAL->setCurrentIndex(1);
        t->ENDERECO->MSKCEP->setText(QStringLiteral("04088900"));
        t->ENDERECO->MSKCEP_Enter();
        // The key shows that the look-up found the row, so the cursor's move is a result of that
        // and not of the Enter alone.
        QCOMPARE(t->ENDERECO->LBLIDcep, QStringLiteral("9101"));
        QCOMPARE(QApplication::focusWidget(), t->ENDERECO->TXTNUMERO);
    }

    // The office's e-mail box: small letters, 50 characters, and no check on leaving it.
    void email()
    {
        // Types key by key where the letter rule is tested, and uses setText() where the text has
        // to get round the key rules.
        auto t = abrir();
        t->show();
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t.get()));
        escolher(t->CMBSEL, kInclusao);
        t->TABGERAL->setCurrentIndex(2);
        QCOMPARE(t->TXTEMAIL->maxLength(), 50);
        t->TXTEMAIL->setFocus();
        // The capitals F, E, C, O and M are typed on purpose: the box must turn them into small
        // letters.
        QTest::keyClicks(t->TXTEMAIL, QStringLiteral("Fiscal@Escritorio.COM"));
        QCOMPARE(t->TXTEMAIL->text(), QStringLiteral("fiscal@escritorio.com"));
        // The name box next to it still takes capitals; it, the e-mail and the
        // site refuse no comma.
        QTest::keyClicks(t->TXTCONTATOPRINCIPAL, QStringLiteral("ana, maria"));
        // keyClicks() sends its events straight to the box it is given, so the capitals rule is
        // tested here without moving the focus.
        QCOMPARE(t->TXTCONTATOPRINCIPAL->text(), QStringLiteral("ANA, MARIA"));
        QTest::keyClicks(t->TXTEMAIL, QStringLiteral(","));
        QCOMPARE(t->TXTEMAIL->text(), QStringLiteral("fiscal@escritorio.com,"));
        QTest::keyClicks(t->TXTSITE, QStringLiteral("a,b"));
        QCOMPARE(t->TXTSITE->text(), QStringLiteral("A,B"));
        // A text with no "@", the kind a check on leaving the box would complain about.
        t->TXTEMAIL->setText(QStringLiteral("sem arroba"));
        // Taking the focus and then giving it to the site box makes the e-mail box lose it, which
        // is the moment such a check would run. The text must stay and no message may appear.
        t->TXTEMAIL->setFocus();
        t->TXTSITE->setFocus();
        QCOMPARE(t->TXTEMAIL->text(), QStringLiteral("sem arroba"));
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
    }

    // Enter takes the cursor on to the next box of the office's record.
    void enterLeva_data()
    {
        // Boxes are named by objectName and the page by its index in TABGERAL: 0 holds the
        // office's own data and 2 the phones and e-mail.
        QTest::addColumn<QString>("de");
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QString>("para");
        QTest::newRow("nome") << u"TXTNOMECLIENTE"_s << 0 << u"TXTCONTADOR"_s;
        // The order is CPF, then CNPJ, then CRC, where the chain ends: regrasDeTecla() checks that
        // Enter in the CRC stays put.
        QTest::newRow("cpf") << u"MSKCPF"_s << 0 << u"MSKCNPJ"_s;
        QTest::newRow("cnpj") << u"MSKCNPJ"_s << 0 << u"TXTCRC"_s;
        QTest::newRow("fone") << u"MSKTELEFONE"_s << 2 << u"MSKFAX"_s;
        // The object name is "TXTEMail" while the member is TXTEMAIL. findChild() and the
        // comparison of names tell capitals from small letters, so the name must be written this
        // way.
        QTest::newRow("fax") << u"MSKFAX"_s << 2 << u"TXTEMail"_s;
    }
    // One Enter per row, each in a fresh window, so a broken step in the chain is reported by its
    // own name.
    void enterLeva()
    {
        QFETCH(QString, de);
        QFETCH(int, pagina);
        QFETCH(QString, para);
        auto t = abrir();
        t->show();
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t.get()));
        escolher(t->CMBSEL, kInclusao);
        t->TABGERAL->setCurrentIndex(pagina);
        auto *c = t->findChild<QWidget *>(de);
        // A wrong name gives null and a wrong page gives a box that is not visible; both stop
        // here, before a key is sent.
        QVERIFY(c && c->isVisible());
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Return);
        // The next line reads the object name through this pointer, so the case must end here if
        // no box has the focus.
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), para);
    }

    // Key rules of the office's own boxes: the CRC and the fax take digits only,
    // the office's name every key but the point.
    void regrasDeTecla_data()
    {
        // Each row types a text that mixes accepted and refused keys; "fica" is what must be left
        // in the box.
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("fica");
        // Of "12a,3.-4 " the letter, the comma, the point, the dash and the blank fall away, which
        // leaves 1, 2, 3 and 4.
        QTest::newRow("CRC") << u"TXTCRC"_s << 0 << u"12a,3.-4 "_s << u"1234"_s;
        // Only the point is lost from "esc.rit, 1-A"; comma, blank, digit and dash stay, and the
        // letters become capitals.
        QTest::newRow("office name") << u"TXTNOMECLIENTE"_s << 0 << u"esc.rit, 1-A"_s << u"ESCRIT, 1-A"_s;
        // The point, the "a" and the comma are refused, and the digits 33334444 that remain show
        // as 3333-4444; the dash comes from the mask and not from a key.
        QTest::newRow("fax") << u"MSKFAX"_s << 2 << u"3.3a,334444"_s << u"3333-4444"_s;
    }
    // Real key events are needed here, as setText() does not go through the key rules;
    // consistencias() uses that very difference for its pasted texts.
    void regrasDeTecla()
    {
        QFETCH(QString, caixa);
        QFETCH(int, pagina);
        QFETCH(QString, digitado);
        QFETCH(QString, fica);
        auto t = abrir();
        t->show();
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t.get()));
        escolher(t->CMBSEL, kInclusao);
        t->TABGERAL->setCurrentIndex(pagina);
        auto *c = t->findChild<QLineEdit *>(caixa);
        QVERIFY(c && c->isVisible());
        c->setFocus();
        QTest::keyClicks(c, digitado);
        QCOMPARE(c->text(), fica);
        // The other two boxes are left out because Enter does move the cursor from them, as
        // enterLeva() checks.
        if (caixa == u"TXTCRC") {
            // Enter in the CRC moves the cursor nowhere.
            QTest::keyClick(c, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), c);
        }
        // A refused key is dropped in silence; a message for it would show up in this list.
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
    }

    // Boxes with no key rule of their own on the office's screen: commas and points
    // are typed, and Enter leaves the cursor where it is.
    void caixasSemRegra_data()
    {
        // These rows guard against giving the boxes a rule by mistake. Letter case is still
        // changed: capitals in four of them, small letters in the e-mail.
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("numero") << u"TXTNUMERO"_s << 1 << u"12,a.b"_s << u"12,A.B"_s;
        QTest::newRow("complemento") << u"TXTCOMPLEMENTO"_s << 1 << u"s.1,2"_s << u"S.1,2"_s;
        QTest::newRow("contato") << u"TXTCONTATOPRINCIPAL"_s << 2 << u"ana, m."_s << u"ANA, M."_s;
        QTest::newRow("email") << u"TXTEMail"_s << 2 << u"A@B.COM"_s << u"a@b.com"_s;
        QTest::newRow("site") << u"TXTSITE"_s << 2 << u"www.a.com"_s << u"WWW.A.COM"_s;
    }
    // Besides the keys it checks Enter, which must leave the cursor in the same box, unlike the
    // boxes listed in enterLeva_data().
    void caixasSemRegra()
    {
        QFETCH(QString, caixa);
        QFETCH(int, pagina);
        QFETCH(QString, digitado);
        QFETCH(QString, esperado);
        auto t = abrir();
        t->show();
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t.get()));
        escolher(t->CMBSEL, kInclusao);
        t->TABGERAL->setCurrentIndex(pagina);
        if (pagina == 1) {
            // The address boxes show once a postal code is found.
            t->ENDERECO->MSKCEP->setText(u"04088900"_s);
            // Without the look-up the number and complement boxes would stay hidden and could take
            // neither focus nor keys.
            t->ENDERECO->MSKCEP_Enter();
        }
        auto *c = t->findChild<QLineEdit *>(caixa);
        QVERIFY(c);
        // Reached by the complement box, which stays hidden even after the postal code is found.
        if (!c->isVisible()) {
            // The complement box shows for a kind that needs a text.
            QComboBox *kinds = t->ENDERECO->CMBCOMPLEMENTO;
            // Tries the kinds in turn and stops at the first that brings the box up, so the case
            // does not depend on the order or the names in the kinds table. If none does, the
            // visibility check below fails.
            for (int i = 0; i < kinds->count() && !c->isVisible(); ++i)
                escolher(kinds, kinds->itemText(i));
        }
        QVERIFY(c->isVisible());
        c->setFocus();
        QTest::keyClicks(c, digitado);
        QCOMPARE(c->text(), esperado);
        QTest::keyClick(c, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), c);
    }

    // Insert, an update with boxes emptied, and the delete.
    void salvar()
    {
        // Follows one office through its life, and the steps build on each other: the code read
        // after the insert is the one searched, altered and finally deleted.
        auto t = abrir();
        preencher(t.get());
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        // The table was emptied by init(), so this single row needs no WHERE.
        const QString crs = valor(QStringLiteral("SELECT CRS FROM SIS_RS_CONTABILIDADE"));
        // The code of "no complement" is read from its table and put into the expected text,
        // because the number may differ between databases.
        const QString cce = valor(QStringLiteral("SELECT CCE FROM ZTR_COMPLEMENTO WHERE NOME_CCE = 'S/COMPLEMENTO'"));
        // Shows how untouched boxes are stored: the fax keeps its empty mask "____-____", while
        // e-mail, site and complement become NULL. The 7 near the end is the session's user, and E
        // marks a live row.
        QCOMPARE(valor(kLinha, {crs.toInt()}),
                 QStringLiteral("1|11|ESCRITORIO TESTE|JOAO CONTADOR|9101|10|NULL|") + cce
                     + QStringLiteral("|11.444.777/0001-61|529.982.247-25|12345|3333-4444|____-____|NULL|NULL|MARIA|"
                                      "NULL|7|E"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        // The reset leaves the code of the new office shown.
        QCOMPARE(t->LBLCRS->text(), crs);

        // The save went back to "INICIAR", so the mode is chosen afresh before the office can be
        // searched.
        escolher(t->CMBSEL, kManutencao);
        mostrar(t.get(), QStringLiteral("TESTE"), crs);
        QCOMPARE(t->TXTCONTADOR->text(), QStringLiteral("JOAO CONTADOR"));
        QCOMPARE(t->TXTCRC->text(), QStringLiteral("12345"));
        QCOMPARE(t->MSKCPF->text(), QStringLiteral("529.982.247-25"));
        QCOMPARE(t->MSKFAX->text(), QStringLiteral("____-____"));
        t->BtAlterar->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("ALTERAR"));
        // Two changes are made and two must be seen: 12345 becomes 999, and the emptied contact
        // turns from MARIA into NULL. The rest of the row must come back as it was.
        t->TXTCRC->setText(QStringLiteral("999"));
        t->TXTCONTATOPRINCIPAL->clear();
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        QCOMPARE(valor(kLinha, {crs.toInt()}),
                 QStringLiteral("1|11|ESCRITORIO TESTE|JOAO CONTADOR|9101|10|NULL|") + cce
                     + QStringLiteral("|11.444.777/0001-61|529.982.247-25|999|3333-4444|____-____|NULL|NULL|NULL|"
                                      "NULL|7|E"));

        escolher(t->CMBSEL, kManutencao);
        mostrar(t.get(), QStringLiteral("TESTE"), crs);
        t->BtExcluir->click();
        // The question is the last message recorded, and the row is deleted afterwards, so the
        // test's message service lets the delete go on without a user.
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE CONTADOR DO CADASTRO ?"));
        // Deleting only marks the row: it is still there, with SIT_REG changed from E to X. The
        // CNPJ of such a row goes on blocking a new office, as consistencias() checks.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(CRS, SIT_REG) FROM SIS_RS_CONTABILIDADE")), crs + u'X');
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
    }

    // A new office started after another was shown or saved carries none of its
    // boxes, neither on screen nor into the row saved.
    void novoDepoisDeMostrado_data()
    {
        // The rows are the ways in which an office can be left on the screen before a new one is
        // begun.
        QTest::addColumn<QString>("caminho");
        QTest::newRow("shown, then cancel") << "cancelar";
        QTest::newRow("shown, altered and saved") << "alterar";
        QTest::newRow("a new one saved") << "incluir";
        QTest::newRow("register chosen while altering") << "alterando";
    }
    // First fills the screen by the chosen path, then starts a new office and checks it twice: the
    // boxes right after the mode is chosen, and the row after the save.
    void novoDepoisDeMostrado()
    {
        QFETCH(QString, caminho);
        auto t = abrir();
        if (caminho == u"incluir") {
            preencher(t.get());
            // preencher() leaves these four boxes empty; they are filled here because a box left
            // empty could not show that old text is carried over.
            t->MSKFAX->setText(QStringLiteral("33335555"));
            t->TXTEMAIL->setText(QStringLiteral("a@b.com.br"));
            t->TXTSITE->setText(QStringLiteral("WWW.B.COM.BR"));
            t->TXTLOGIN->setText(QStringLiteral("LOGIN"));
            t->BtSalvar->click();
        } else {
            // The stored office has its optional columns filled for the same reason, so that
            // mostrar() brings text into the boxes that must later be empty.
            BancoTeste::atual().executarScript(
                QStringLiteral("arventis"),
                QStringLiteral("INSERT INTO SIS_RS_CONTABILIDADE (CRS, IDcRS, IDtRS, RAZAO_SOCIAL, NOME_CONTADOR, "
                               "IDcep, NUMERO, CCE, CNPJ, CPF, CRC, TELEFONE, FAX, EMAIL, SITE, CONTATO_PRINCIPAL, "
                               "SIT_REG) SELECT 63, 1, 11, 'ESCRITORIO MOSTRADO', 'JOAO CONTADOR', 9101, '10', CCE, "
                               "'11.444.777/0001-61', '529.982.247-25', '12345', '3333-4444', '3333-5555', "
                               "'a@b.com.br', 'WWW.B.COM.BR', 'MARIA', 'E' FROM ZTR_COMPLEMENTO "
                               "WHERE NOME_CCE = 'S/COMPLEMENTO'"));
            escolher(t->CMBSEL, kManutencao);
            mostrar(t.get(), QStringLiteral("MOSTRADO"), QStringLiteral("63"));
            QCOMPARE(t->TXTCONTATOPRINCIPAL->text(), QStringLiteral("MARIA"));
            // "alterar" saves without changing anything, "alterando" stops in the middle with the
            // record open, and the remaining path cancels.
            if (caminho == u"alterar") {
                t->BtAlterar->click();
                t->BtSalvar->click();
            } else if (caminho == u"alterando") {
                t->BtAlterar->click();
            } else {
                t->BTCancel->click();
            }
        }
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        // The altered record is still open in one path alone; choosing the insert mode below must
        // drop it without asking, as no message is expected later.
        QCOMPARE(t->LBLPROCESSO, caminho == u"alterando" ? QStringLiteral("ALTERAR") : QStringLiteral("INICIAR"));
        escolher(t->CMBSEL, kInclusao);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        // QVERIFY2 prints the object name, which tells which of the eight boxes kept its text.
        for (QLineEdit *c : {t->TXTNOMECLIENTE, t->TXTCONTADOR, t->TXTCRC, t->TXTCONTATOPRINCIPAL, t->TXTEMAIL,
                             t->TXTSITE, t->TXTLOGIN, t->ENDERECO->TXTNUMERO})
            QVERIFY2(c->text().isEmpty(), qPrintable(c->objectName()));
        // Masked boxes are never an empty string: when cleared they show their mask, so they are
        // compared with it and not tested with isEmpty().
        QCOMPARE(t->MSKCNPJ->text(), QStringLiteral("__.___.___/____-__"));
        QCOMPARE(t->MSKCPF->text(), QStringLiteral("___.___.___-__"));
        QCOMPARE(t->MSKTELEFONE->text(), QStringLiteral("____-____"));
        QCOMPARE(t->MSKFAX->text(), QStringLiteral("____-____"));

        // Phone, fax, e-mail, site and contact are left alone on purpose. Anything but an empty
        // mask or NULL in those columns would have come from the office before.
        t->TXTNOMECLIENTE->setText(QStringLiteral("NOVO ESCRITORIO"));
        t->TXTCONTADOR->setText(QStringLiteral("NOVO CONTADOR"));
        // The number must differ from the first office's, or the save would be refused as a
        // repeated CNPJ.
        t->MSKCNPJ->setText(QStringLiteral("11222333000181"));
        t->MSKCPF->setText(QStringLiteral("11144477735"));
        t->TXTCRC->setText(QStringLiteral("777"));
        t->ENDERECO->MSKCEP->setText(QStringLiteral("04088900"));
        t->ENDERECO->MSKCEP_Enter();
        t->ENDERECO->TXTNUMERO->setText(QStringLiteral("20"));
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        // The table now holds two offices, so the new one is picked by its CNPJ.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', RAZAO_SOCIAL, NOME_CONTADOR, CNPJ, CPF, CRC, TELEFONE, "
                                      "FAX, IFNULL(EMAIL, 'NULL'), IFNULL(SITE, 'NULL'), "
                                      "IFNULL(CONTATO_PRINCIPAL, 'NULL')) FROM SIS_RS_CONTABILIDADE "
                                      "WHERE CNPJ = '11.222.333/0001-81'")),
                 QStringLiteral("NOVO ESCRITORIO|NOVO CONTADOR|11.222.333/0001-81|111.444.777-35|777|____-____|"
                                "____-____|NULL|NULL|NULL"));
    }

    // The checks stop at the first failure.
    void consistencias_data()
    {
        // "caso" names the one box that consistencias() spoils after a full preencher().
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("office name") << "sem nome" << "É Obrigatório Informar o Nome do ESCRITORIO DE CONTABILIDADE !";
        QTest::newRow("accountant") << "sem contador" << "É Obrigatório Informar o Nome do CONTADOR !";
        QTest::newRow("CNPJ") << "sem cnpj" << "POR FAVOR INFORMAR O CNPJ";
        QTest::newRow("CPF") << "sem cpf" << "POR FAVOR INFORMAR O CPF";
        QTest::newRow("CRC") << "sem crc" << "POR FAVOR INFORMAR O NUMERO DO CRC DO CONTADOR RESPONSAVEL";
        // Pasted text passes the key rule by: letters or blanks are no CRC number.
        QTest::newRow("CRC pasted with letters") << "crc colado" << "POR FAVOR INFORMAR O NUMERO DO CRC DO CONTADOR RESPONSAVEL";
        // "12345 " differs from an accepted number by its last blank alone, so the save must not
        // trim the text before judging it.
        QTest::newRow("CRC pasted with a blank") << "crc com branco"
                                                 << "POR FAVOR INFORMAR O NUMERO DO CRC DO CONTADOR RESPONSAVEL";
        // The row in question has SIT_REG X, and it still counts; the message ends with its code
        // and name, 40-ANTIGO.
        QTest::newRow("CNPJ of a deleted office")
            << "repetido"
            << "ESTA CONTABILIDADE JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS 40-ANTIGO";
    }
    // Each row spoils one box, saves, and expects that box's message, no new row and the first
    // page in front.
    void consistencias()
    {
        QFETCH(QString, caso);
        QFETCH(QString, mensagem);
        // The old office is present in all the rows and has the CNPJ that preencher() uses. A
        // missing name or CRC is therefore told while the repeated CNPJ would be refused too,
        // which fixes the order: the boxes are checked before the duplicate.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_CONTABILIDADE (CRS, RAZAO_SOCIAL, IDtRS, CNPJ, SIT_REG) VALUES "
                           "(40, 'ANTIGO', 11, '11.444.777/0001-61', 'X')"));
        auto t = abrir();
        preencher(t.get());
        if (caso == u"sem nome")
            t->TXTNOMECLIENTE->clear();
        if (caso == u"sem contador")
            t->TXTCONTADOR->clear();
        // The mask without digits is how an empty CNPJ box looks, so it must count as not filled
        // in.
        if (caso == u"sem cnpj")
            t->MSKCNPJ->setText(QStringLiteral("__.___.___/____-__"));
        if (caso == u"sem cpf")
            t->MSKCPF->setText(QStringLiteral("___.___.___-__"));
        if (caso == u"sem crc")
            t->TXTCRC->clear();
        if (caso == u"crc colado")
            t->TXTCRC->setText(QStringLiteral("12A45"));
        if (caso == u"crc com branco")
            t->TXTCRC->setText(QStringLiteral("12345 "));
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), mensagem);
        // The one row is ANTIGO itself; a second would mean that the refused office was stored.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_CONTABILIDADE")), QStringLiteral("1"));
        QCOMPARE(t->TABGERAL->currentIndex(), 0);
    }

    // A document whose check digits are wrong reaches the save without passing
    // through its box: the save tells nothing, brings the office's page forward
    // and puts the cursor back in the box. A missing postal code is told where
    // the user stands, without turning the page.
    void documentoErradoNaGravacao_data()
    {
        // An empty "mensagem" means that the save must say nothing, and "pagina" is the page that
        // must be in front afterwards.
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("pagina");
        // The right check digits of 11444777/0001 are 61. The first weighted sum is 214, which
        // leaves 5 when divided by 11, and 11 - 5 = 6; the second is 230, which leaves 10 and
        // gives 1. Ending in 62 breaks only the last digit.
        QTest::newRow("CNPJ") << u"MSKCNPJ"_s << u"11444777000162"_s << QString() << 0;
        // Here 25 is right: the sums 295 and 347 leave 9 and 6, which give 2 and 5. The 24 is
        // therefore refused for its last digit.
        QTest::newRow("CPF") << u"MSKCPF"_s << u"52998224724"_s << QString() << 0;
        QTest::newRow("postal code") << u"MSKCEP"_s << QString()
                                     << u"É OBRIGATORIO INFORMAR O CEP DO ESCRITORIO DE CONTABILIDADE !"_s << 1;
    }
    // Starts from a complete office, spoils one box by setText(), and checks message, page,
    // cursor, mode and table after the save.
    void documentoErradoNaGravacao()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        QFETCH(int, pagina);
        auto t = abrir();
        t->show();
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t.get()));
        preencher(t.get());
        if (caixa == u"MSKCNPJ")
            t->MSKCNPJ->setText(texto);
        else if (caixa == u"MSKCPF")
            t->MSKCPF->setText(texto);
        else
            t->ENDERECO->limpar();
        // Page 2 is expected by none of the rows, so ending on page 0 or page 1 proves that the
        // save itself moved there.
        t->TABGERAL->setCurrentIndex(2);
        // Messages raised while the boxes were being filled must not be taken for messages of the
        // save.
        Servicos::atual().mensagens.limpar();
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QCOMPARE(t->TABGERAL->currentIndex(), pagina);
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), caixa);
        // The refused save keeps the insert open, so the user can put the box right and save
        // again.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_CONTABILIDADE")), QStringLiteral("0"));
    }

    // An office deleted by another workstation between the pick and the save:
    // the user is told and nothing is written.
    void registroExcluidoPorOutro()
    {
        // The row is complete, so the save gets past the checks of the boxes and what stops it is
        // the missing live row.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_CONTABILIDADE (CRS, IDcRS, IDtRS, RAZAO_SOCIAL, NOME_CONTADOR, IDcep, "
                           "NUMERO, CCE, CNPJ, CPF, CRC, TELEFONE, FAX, SIT_REG) VALUES (41, 1, 11, 'OUTRO TESTE', "
                           "'PEDRO', 9101, '5', (SELECT CCE FROM ZTR_COMPLEMENTO WHERE NOME_CCE = 'S/COMPLEMENTO'), "
                           "'11.444.777/0001-61', '529.982.247-25', '77', '____-____', "
                           "'____-____', 'E')"));
        auto t = abrir();
        escolher(t->CMBSEL, kManutencao);
        mostrar(t.get(), QStringLiteral("OUTRO"), QStringLiteral("41"));
        t->BtAlterar->click();
        t->TXTCRC->setText(QStringLiteral("88"));
        {
            // A second connection plays the other workstation. The block ends its life before the
            // save, so the two do not overlap.
            db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            c.executar(QStringLiteral("UPDATE SIS_RS_CONTABILIDADE SET SIT_REG = 'X' WHERE CRS = 41"));
        }
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"));
        // 77 is the CRC stored at first; 88 here would mean that the update had reached a deleted
        // row.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(CRC, SIT_REG) FROM SIS_RS_CONTABILIDADE WHERE CRS = 41")),
                 QStringLiteral("77X"));
        // The record is given up and not kept open, since there is no live row left to save into.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
    }

    // An office deleted by another workstation after the list was read, picked
    // while another office was altered: none of the office shown before stays
    // on the screen under the gone office's code.
    void excluidoDepoisDaListaNaoMostraOAnterior()
    {
        // Office 41 has nearly all its boxes filled and 42 nearly none, so anything left over from
        // 41 would be easy to see under the code 42.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_CONTABILIDADE (CRS, IDcRS, IDtRS, RAZAO_SOCIAL, NOME_CONTADOR, IDcep, "
                           "NUMERO, CCE, CNPJ, CPF, CRC, TELEFONE, FAX, EMAIL, SIT_REG) VALUES (41, 1, 11, 'OUTRO TESTE', "
                           "'PEDRO', 9101, '5', (SELECT CCE FROM ZTR_COMPLEMENTO WHERE NOME_CCE = 'S/COMPLEMENTO'), "
                           "'11.444.777/0001-61', '529.982.247-25', '77', '3333-4444', '____-____', 'a@b.c', 'E'), "
                           "(42, 1, 11, 'OUTRO SUMIDO', 'PAULO', NULL, NULL, NULL, NULL, NULL, '88', '____-____', "
                           "'____-____', NULL, 'E')"));
        auto t = abrir();
        escolher(t->CMBSEL, kManutencao);
        mostrar(t.get(), QStringLiteral("OUTRO"), QStringLiteral("41"));
        QCOMPARE(t->TXTNOMECLIENTE->text(), QStringLiteral("OUTRO TESTE"));
        // Leaves 41 open for altering, the state in which the boxes are filled and the next pick
        // has to replace them.
        t->BtAlterar->click();
        escolher(t->CMBSEL, kManutencao);
        t->TXTPESQUISA->setText(QStringLiteral("OUTRO"));
        t->PESQUISA->pesquisar();
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        // Both offices are still live when the list is read; the second is deleted only after this
        // check, so the grid offers a line whose row is gone.
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("UPDATE SIS_RS_CONTABILIDADE SET SIT_REG = 'X' WHERE CRS = 42"));
        for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
            if (t->GRIDDADOS->texto(r, 0) == u"42")
                teste::clicarLinha(t->GRIDDADOS, r);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        // The code comes from the line clicked, so it changes to 42 even though the record behind
        // it can no longer be read.
        QCOMPARE(t->LBLCRS->text(), QStringLiteral("42"));
        QCOMPARE(t->TXTNOMECLIENTE->text(), QString());
        QCOMPARE(t->TXTCONTADOR->text(), QString());
        QCOMPARE(t->TXTCRC->text(), QString());
        QCOMPARE(t->TXTEMAIL->text(), QString());
        // The masks are taken from ui::mascara, so these checks follow the screen if a mask is
        // changed there.
        QCOMPARE(t->MSKCNPJ->text(), ui::mascara::CNPJ.toString());
        QCOMPARE(t->MSKCPF->text(), ui::mascara::CPF.toString());
        QCOMPARE(t->MSKTELEFONE->text(), ui::mascara::FONE.toString());
        QCOMPARE(t->ENDERECO->MSKCEP->text(), ui::mascara::CEP.toString());
        QCOMPARE(t->ENDERECO->TXTNUMERO->text(), QString());
        // The mode stays as chosen, and the user can pick another line without starting over.
        QCOMPARE(t->CMBSEL->currentText(), kManutencao);
    }

    // An office whose postal-code row is gone shows no address: the empty code
    // box, no postal-code key, so that a change asks for a postal code again.
    void cepAusenteNaoFicaNaTela()
    {
        // The office points to postal code 9199, while the one these tests insert is 9101, so the
        // look-up for the address finds nothing.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_CONTABILIDADE (CRS, IDcRS, IDtRS, RAZAO_SOCIAL, NOME_CONTADOR, IDcep, "
                           "NUMERO, CCE, CNPJ, CPF, CRC, TELEFONE, FAX, SIT_REG) VALUES (42, 1, 11, 'SEM CEP TESTE', "
                           "'PEDRO', 9199, '5', (SELECT CCE FROM ZTR_COMPLEMENTO WHERE NOME_CCE = 'S/COMPLEMENTO'), "
                           "'11.444.777/0001-61', '529.982.247-25', '77', '____-____', '____-____', 'E')"));
        auto t = abrir();
        escolher(t->CMBSEL, kManutencao);
        mostrar(t.get(), QStringLiteral("SEM CEP"), QStringLiteral("42"));
        QCOMPARE(t->ENDERECO->MSKCEP->text(), QStringLiteral("_____-___"));
        // With the key left at 9199 the save would pass the postal-code check and keep an address
        // that does not exist.
        QCOMPARE(t->ENDERECO->LBLIDcep, QString());
        t->BtAlterar->click();
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("É OBRIGATORIO INFORMAR O CEP DO ESCRITORIO DE CONTABILIDADE !"));
        // The refused change must leave the stored key alone, neither emptied nor replaced.
        QCOMPARE(valor(QStringLiteral("SELECT IDcep FROM SIS_RS_CONTABILIDADE WHERE CRS = 42")), QStringLiteral("9199"));
    }

    // The office's contacts and phones: its grids, and the sub-screens get the
    // office's code and type, the contact screen the accountant's name.
    void contatos()
    {
        // Both contacts carry the code 71 but different types. Codes can repeat from one registry
        // to another, so a contact belongs to an office by code and type together.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_CONTABILIDADE (CRS, RAZAO_SOCIAL, NOME_CONTADOR, IDtRS, SIT_REG) VALUES "
                           "(71, 'CONTABIL CONTATOS', 'RITA CONTADORA', 11, 'E');"
                           "INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, IDtipoctato, cCARGO, SIT_REG) VALUES "
                           "('ANA', 71, 11, 2, 2, 'E'), ('DE OUTRO TIPO', 71, 9, 2, 2, 'E');"));
        auto t = abrir();
        escolher(t->CMBSEL, kManutencao);
        mostrar(t.get(), QStringLiteral("CONTATOS"), QStringLiteral("71"));
        QCOMPARE(t->GRIDCONTATO->linhasDados(), 1);
        QCOMPARE(t->GRIDCONTATO->texto(1, 1), QStringLiteral("ANA"));
        t->BtAlterar->click();
        t->BTTELEFONE->click();
        auto *fones = ultima<partes::SIS_SUBFRMCADASTRO_IDFONE>();
        QVERIFY(fones);
        QCOMPARE(fones->LBLCRS, QStringLiteral("71"));
        QCOMPARE(fones->LBLIDtRS, QStringLiteral("11"));
        // ultima() switched off the delete on close, so the sub-screen is deleted here, before the
        // next one is opened and becomes the last window.
        delete fones;
        t->BTCONTATO->click();
        auto *contato = ultima<partes::SIS_FRMCADASTRO_CONTATO>();
        QVERIFY(contato);
        QCOMPARE(contato->LBLCRS, QStringLiteral("71"));
        // RITA CONTADORA is NOME_CONTADOR; the office's own RAZAO_SOCIAL, CONTABIL CONTATOS, must
        // not appear in this label.
        QCOMPARE(contato->LBLRAZAOSOCIAL->text(), QStringLiteral("RITA CONTADORA"));
        QCOMPARE(contato->windowTitle(), QStringLiteral("CONTATOS-CONTADOR"));
        delete contato;
    }

    // The office's phones and channels: its live rows of its own type only, phones by
    // number and channels by address, a kind or carrier unknown left empty, the count
    // under each grid; an office without any shows the headings and no count.
    void fonesECanais()
    {
        // Four phones are stored and two may show: 733 is deleted and 734 belongs to type 9. Of
        // the three channels, 743 belongs to type 7. Office 74 has none at all.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral(
                "INSERT INTO SIS_RS_CONTABILIDADE (CRS, RAZAO_SOCIAL, NOME_CONTADOR, IDtRS, SIT_REG) VALUES "
                "(73, 'CONTABIL FONES', 'LIA CONTADORA', 11, 'E'), (74, 'CONTABIL MUDA', 'LEO CONTADOR', 11, 'E');"
                "INSERT INTO SIS_RS_IDFONE (IDFONE, CRS, IDtRS, cIDFONE, cIDFoneop, DDD, FONE, OBSERVACAO, SIT_REG) VALUES "
                "(731, 73, 11, 1, 1, '11', '99990000', 'RECEPCAO', 'E'), (732, 73, 11, 999, NULL, '11', '11110000', NULL, 'E'),"
                "(733, 73, 11, 1, 1, '11', '55550000', NULL, 'X'), (734, 73, 9, 1, 1, '11', '22220000', NULL, 'E');"
                "INSERT INTO SIS_RS_IDCOM (IDCOM, CRS, IDtRS, cIDCOM, COMUNICACAO, OBSERVACAO, SIT_REG) VALUES "
                "(741, 73, 11, 1, 'z@contabil.com', NULL, 'E'), (742, 73, 11, 2, 'a.contabil.com', 'SITE', 'E'),"
                "(743, 73, 7, 1, 'socio@contabil.com', NULL, 'E');"));
        auto t = abrir();
        t->show();
        escolher(t->CMBSEL, kManutencao);
        mostrar(t.get(), QStringLiteral("FONES"), QStringLiteral("73"));
        QCOMPARE(t->GRIDFONE->linhasDados(), 2);
        // 732 comes first because 11110000 sorts before 99990000, although its key is the higher
        // one. Its kind 999 is not known and its carrier is NULL, and both must show as empty
        // cells without the phone being dropped.
        QCOMPARE(t->GRIDFONE->textosLinha(1), (QStringList{u"732"_s, QString(), QString(), u"11"_s, u"11110000"_s,
                                                            QString()}));
        QCOMPARE(t->GRIDFONE->textosLinha(2), (QStringList{u"731"_s, u"COMERCIAL"_s, u"VIVO"_s, u"11"_s,
                                                            u"99990000"_s, u"RECEPCAO"_s}));
        QCOMPARE(t->LBLITGFONE->text(), u"2 ITENS SELECIONADOS"_s);
        QVERIFY(!t->LBLITGFONE->isHidden());
        QCOMPARE(t->GRIDCOM->colunas(), 5);
        // The fifth column has an empty heading and, in the line checked below, an empty cell.
        QCOMPARE(t->GRIDCOM->texto(0, 4), QString());
        QCOMPARE(t->GRIDCOM->linhasDados(), 2);
        QCOMPARE(t->GRIDCOM->textosLinha(1), (QStringList{u"742"_s, u"SITE"_s, u"a.contabil.com"_s, u"SITE"_s,
                                                           QString()}));
        QCOMPARE(t->GRIDCOM->texto(2, 2), u"z@contabil.com"_s);
        QCOMPARE(t->LBLITGMEIOS->text(), u"2 ITENS SELECIONADOS"_s);
        QCOMPARE(t->BTTELEFONE->toolTip(), u"PERMITE CADASTRAR NOVOS TELEFONES PARA A RAZAO SOCIAL"_s);
        QCOMPARE(t->TABCONTATO->tabText(2), u"Outros Meios de Comunicação"_s);

        // Going on to an office without phones in the same window shows that the lines and counts
        // of 73 are cleared, not merely never filled.
        t->BTCancel->click();
        escolher(t->CMBSEL, kManutencao);
        mostrar(t.get(), QStringLiteral("MUDA"), QStringLiteral("74"));
        QCOMPARE(t->GRIDFONE->linhasDados(), 0);
        QCOMPARE(t->GRIDFONE->texto(0, 1), u"TIPO DE FONE"_s);
        QVERIFY(t->LBLITGFONE->isHidden());
        QCOMPARE(t->GRIDCOM->linhasDados(), 0);
        QVERIFY(t->LBLITGMEIOS->isHidden());
    }

    // An office row stored without its type is shown under the screen's type 11:
    // its lists hold only that type's rows.
    void tipoDaTelaNaExibicao()
    {
        // IDtRS is NULL in the office's row, so a list that took its type from the row would find
        // no contact, and one that ignored the type would find both.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_CONTABILIDADE (CRS, RAZAO_SOCIAL, NOME_CONTADOR, IDtRS, SIT_REG) VALUES "
                           "(72, 'CONTABIL SEM TIPO', 'RUI CONTADOR', NULL, 'E');"
                           "INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, IDtipoctato, cCARGO, SIT_REG) VALUES "
                           "('BIA', 72, 11, 2, 2, 'E'), ('DE OUTRO TIPO', 72, 9, 2, 2, 'E');"));
        auto t = abrir();
        escolher(t->CMBSEL, kManutencao);
        mostrar(t.get(), QStringLiteral("SEM TIPO"), QStringLiteral("72"));
        // The label keeps the screen's 11 and is not overwritten by the row's empty type.
        QCOMPARE(t->LBLIDtRS, QStringLiteral("11"));
        QCOMPARE(t->GRIDCONTATO->linhasDados(), 1);
        QCOMPARE(t->GRIDCONTATO->texto(1, 1), QStringLiteral("BIA"));
    }

    // A typed "%" keeps its wildcard meaning; the criteria leave out the state
    // registration the register does not keep.
    void pesquisa()
    {
        // Three offices: one that matches, one live that does not, and one that matches in part
        // but is deleted.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_CONTABILIDADE (CRS, RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES "
                           "(61, 'CONTABIL SILVA', 11, 'E'), (62, 'CONTABIL SOUZA', 11, 'E'), (63, 'SILVA APAGADA', 11, 'X')"));
        auto t = abrir();
        escolher(t->CMBSEL, QStringLiteral("CRS11-CONSULTAR CONTABILIDADE"));
        // The pattern asks for SIL, then anything, then A. SILVA fits with V in the gap, SOUZA has
        // no SIL, and 63 is left out as deleted, so 61 alone is listed.
        t->TXTPESQUISA->setText(QStringLiteral("SIL%A"));
        t->PESQUISA->pesquisar();
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t->GRIDDADOS->texto(1, 0), QStringLiteral("61"));
        QCOMPARE(t->GRIDDADOS->texto(1, 2), QStringLiteral("CONTABILIDADE"));
        escolher(t->CMBOPCAO, QStringLiteral("OUTROS"));
        QStringList criterios;
        for (int i = 0; i < t->CMBSELPESQUISA->count(); ++i)
            criterios << t->CMBSELPESQUISA->itemText(i);
        // The list is compared whole and in order, so a criterion added, lost or moved makes the
        // case fail.
        QCOMPARE(criterios, (QStringList{QStringLiteral("CEP"), QStringLiteral("CNPJ"), QStringLiteral("CPF"),
                                         QStringLiteral("CODIGO"), QStringLiteral("FONE")}));
    }

    // The search button still shown from another criterion, with a postal code
    // typed but not looked up: the click looks the typed code up and searches by
    // it; a code not registered says so, lists nothing and keeps the button.
    void cepDigitadoSemEnter_data()
    {
        // "codigos" lists the offices the click must find. The code 04088900 leads to key 9101 and
        // so to office 62; 99999999 leads to none.
        QTest::addColumn<QString>("cep");
        QTest::addColumn<QStringList>("codigos");
        QTest::newRow("registered") << "04088900" << QStringList{"62"};
        QTest::newRow("not registered") << "99999999" << QStringList{};
    }
    void cepDigitadoSemEnter()
    {
        QFETCH(QString, cep);
        QFETCH(QStringList, codigos);
        // 61 has the CNPJ and no postal code, 62 the reverse, so neither search can find the
        // other's office.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_CONTABILIDADE (CRS, RAZAO_SOCIAL, IDtRS, CNPJ, IDcep, SIT_REG) VALUES "
                           "(61, 'CONTABIL SILVA', 11, '") + kCnpj + QStringLiteral("', NULL, 'E'), "
                           "(62, 'CONTABIL SOUZA', 11, NULL, 9101, 'E')"));
        auto t = abrir();
        escolher(t->CMBSEL, QStringLiteral("CRS11-CONSULTAR CONTABILIDADE"));
        escolher(t->CMBOPCAO, QStringLiteral("OUTROS"));
        escolher(t->CMBSELPESQUISA, QStringLiteral("CNPJ"));
        t->MSKCNPJ_PESQUISA->setText(kCnpj);
        // This first search, by CNPJ, is there to bring the search button up; the case is about
        // what the button does after the criterion is changed.
        QTest::keyClick(t->MSKCNPJ_PESQUISA, Qt::Key_Return);
        QVERIFY(!t->BTPESQUISAR->isHidden());
        escolher(t->CMBSELPESQUISA, QStringLiteral("CEP"));
        t->MSKCEP_PESQUISA->setText(cep);
        QCOMPARE(t->MSKCEP_PESQUISA->vazia(), false);
        // The box holds a code but the key behind it is still empty, which is the state the click
        // must cope with.
        QVERIFY(t->LBLCODPESQUISA.isEmpty());
        t->BTPESQUISAR->click();
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        QStringList achados;
        for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
            achados << t->GRIDDADOS->texto(r, 0);
        // For the unknown code the list must be empty, so the line found by the CNPJ search may
        // not stay in the grid either.
        QCOMPARE(achados, codigos);
        // The button goes away after a search that worked and stays after one that did not, so the
        // user can correct the code and click again.
        QCOMPARE(t->BTPESQUISAR->isHidden(), !codigos.isEmpty());
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 codigos.isEmpty() ? QStringList{QStringLiteral("CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL !")}
                                   : QStringList{});
    }

    // The direct name search: each match option searches again at once with
    // the text in the box; "LIMPAR PESQUISA" empties the box and keeps the lines.
    void casamentoDaPesquisa_data()
    {
        // The option's object name is used to find its radio button inside FRAGRID.
        QTest::addColumn<QString>("opcao");
        QTest::addColumn<QStringList>("achados");
        // With SILVA in the box, 71 begins with it, 72 ends with it and 73 has it in the middle.
        // 74 lacks it, and 75 begins with it but is deleted, so it appears in none of the rows.
        QTest::newRow("any part") << "OPTQQPARTE" << QStringList{"71", "72", "73"};
        QTest::newRow("start") << "OPTCOMECA" << QStringList{"71"};
        QTest::newRow("end") << "OPTFIM" << QStringList{"72"};
    }
    void casamentoDaPesquisa()
    {
        QFETCH(QString, opcao);
        QFETCH(QStringList, achados);
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_CONTABILIDADE (CRS, RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES "
                           "(71, 'SILVA CONTABIL', 11, 'E'), (72, 'CONTABIL SILVA', 11, 'E'), "
                           "(73, 'A SILVA B', 11, 'E'), (74, 'SOUZA', 11, 'E'), (75, 'SILVA X', 11, 'X')"));
        auto t = abrir();
        escolher(t->CMBSEL, QStringLiteral("CRS11-CONSULTAR CONTABILIDADE"));
        t->TXTPESQUISA->setText(QStringLiteral("SILVA"));
        auto *o = t->FRAGRID->findChild<QRadioButton *>(opcao);
        QVERIFY(o);
        // The click is what starts the search; pesquisar() is not called here, unlike in the other
        // cases.
        o->click();
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        QStringList c;
        for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
            c << t->GRIDDADOS->texto(r, 0);
        // The lines are sorted by code before comparing, because this case is about which offices
        // are found and not about their order.
        c.sort();
        QCOMPARE(c, achados);
        auto *limpar = t->FRAGRID->LBLLIMPARPESQUISA;
        QVERIFY(limpar);
        QTest::mouseClick(limpar, Qt::LeftButton);
        // Waits in case the click started a search: one still running could change the grid after
        // it was counted.
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        QCOMPARE(t->TXTPESQUISA->text(), QString());
        QCOMPARE(t->GRIDDADOS->linhasDados(), achados.size());
    }

    // The duplicate-document reader over the registry kinds: a document of
    // another row (a deleted one too) is refused with its code and name; the
    // kinds that keep no register are never refused.
    void documentoRepetido_data()
    {
        // An empty "abertura" marks a kind that is never refused, and its "tabela" is empty too
        // because no row is prepared for it.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("pessoa");
        QTest::addColumn<QString>("abertura");
        // The part the refusals share; each row puts its own subject in front, with the gender
        // that suits it, ESTE or ESTA.
        const QString fim = QStringLiteral(" JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS ");
        QTest::newRow("partner by CPF") << 7 << "SIS_RS_SOCIO" << "PESSOA FISICA" << QStringLiteral("ESTE SOCIO") + fim;
        QTest::newRow("accounting office by CNPJ")
            << 11 << "SIS_RS_CONTABILIDADE" << "PESSOA JURIDICA" << QStringLiteral("ESTA CONTABILIDADE") + fim;
        QTest::newRow("notary office by CNPJ")
            << 18 << "SIS_RS_CARTORIO" << "PESSOA JURIDICA" << QStringLiteral("ESTE CARTORIO") + fim;
        QTest::newRow("service provider by CPF")
            << 26 << "SIS_RS_PSSERVICO" << "PESSOA FISICA" << QStringLiteral("ESTE PRESTADOR DE SERVIÇO") + fim;
        QTest::newRow("public-service provider: none") << 17 << "" << "PESSOA JURIDICA" << "";
        QTest::newRow("insurer: none") << 23 << "" << "PESSOA JURIDICA" << "";
        QTest::newRow("real-estate agent: none") << 24 << "" << "PESSOA FISICA" << "";
    }
    // Tests the reader by itself, without the screen, so it can go through kinds that this
    // registry's window never uses.
    void documentoRepetido()
    {
        QFETCH(int, tipo);
        QFETCH(QString, tabela);
        QFETCH(QString, pessoa);
        QFETCH(QString, abertura);
        // The kind of person decides both the number used and the column it is stored in, so the
        // two always agree.
        const bool juridica = pessoa == u"PESSOA JURIDICA";
        const QString numero = juridica ? kCnpj : QStringLiteral("529.982.247-25");
        if (!tabela.isEmpty()) {
            // init() empties only this registry's tables, so the table of another kind is cleared
            // here first; a row left in it could answer in place of 55.
            BancoTeste::atual().limpar(QStringLiteral("arventis"), {tabela});
            db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            // Table and column names cannot be bound as parameters and are joined into the text;
            // the number is bound. The row is stored as deleted, to show that X does not free a
            // document.
            c.executar(QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (CRS, RAZAO_SOCIAL, ")
                           + (juridica ? QStringLiteral("CNPJ") : QStringLiteral("CPF"))
                           + QStringLiteral(", SIT_REG) VALUES (55, 'JA REGISTRADO', ?, 'X')"),
                       {numero});
        }
        const texto::Checagem r = db::checarCnpjCpfExistente(0, 0, tipo, pessoa, numero);
        if (abertura.isEmpty()) {
            QVERIFY(r.ok);
            return;
        }
        QVERIFY(!r.ok);
        // For type 11 the whole text reads "ESTA CONTABILIDADE JA POSSUI CADASTRO ... >> CRS 55-JA
        // REGISTRADO": code, dash, name.
        QCOMPARE(r.mensagem, abertura + QStringLiteral("55-JA REGISTRADO"));
        // Another number passes.
        QVERIFY(db::checarCnpjCpfExistente(0, 0, tipo, pessoa, juridica ? QStringLiteral("11.222.333/0001-81")
                                                                        : QStringLiteral("111.444.777-35"))
                    .ok);
        // Clears the table again so that a later user of the same registry does not meet row 55.
        BancoTeste::atual().limpar(QStringLiteral("arventis"), {tabela});
    }

    // Two workstations saving one CNPJ at once: one office is stored, the other
    // save is refused.
    void estacoesComUmDocumento()
    {
        // The worker is a program of its own, looked for in the folder of this test's executable,
        // so it must be built before the case can run.
        const QString programa = QCoreApplication::applicationDirPath() + QStringLiteral("/trabalhador_cadastro_razao");
        std::vector<std::unique_ptr<QProcess>> estacoes;
        // Both are started before either is waited for; waiting inside this loop would run them
        // one after the other and the clash would never be tested.
        for (int id = 1; id <= 2; ++id) {
            auto p = std::make_unique<QProcess>();
            p->start(programa, {QStringLiteral("SIS_RS_CONTABILIDADE"), QString::number(id), QStringLiteral("1"),
                                QStringLiteral("11"), kCnpj});
            estacoes.push_back(std::move(p));
        }
        QStringList saidas;
        for (auto &p : estacoes) {
            // Allows each process 120000 ms, that is two minutes. If the case ends early,
            // destroying the QProcess objects kills whatever is still running.
            QVERIFY(p->waitForFinished(120000));
            // A refusal is a normal result and also ends with 0, so another exit code means that
            // the worker itself failed.
            QCOMPARE(p->exitCode(), 0);
            saidas << QString::fromUtf8(p->readAllStandardOutput()).trimmed();
        }
        // Which of the two is refused depends on timing, so the refusals are counted and no
        // particular process is expected to win.
        QCOMPARE(saidas.count(QStringLiteral("RECUSADO")), 1);
        // Counting the rows as well catches the case where one process says it was refused but
        // both rows were written.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_CONTABILIDADE WHERE CNPJ = ?"), {kCnpj}),
                 QStringLiteral("1"));
    }
};

// The class is declared in this .cpp with Q_OBJECT, so its moc output has to be included at the
// end, after the class is complete.
ARV_TEST_MAIN(tst_CadastroContador)
#include "tst_cadastro_contador.moc"
