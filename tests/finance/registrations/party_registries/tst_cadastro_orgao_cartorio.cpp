/*
 * Drives the public body and notary office screens, both held as CadastroOrgaoCartorio, through Qt
 * Test against a real database. A test typically seeds rows straight into the tables with
 * inserirParte, opens a screen with abrir, works its widgets, picks a record with mostrar, and
 * reads the outcome back from the widgets, the recorded messages and the tables. Almost every test
 * takes a registry name from its data rows and turns it into the expected texts with tipoDe. The
 * session, the postal codes loaded in initTestCase and the Servicos singletons are shared by all
 * tests, so init empties the party tables and the services before each data row.
 */
#include "finance/registrations/party_registries/sis_frmcadastro_cartorio.h"
#include "finance/registrations/party_registries/sis_frmcadastro_orgaopublico.h"

#include "parties/pesquisa_partes.h"
#include "parties/registries/bloco_endereco.h"
#include "parties/sis_frmcadastro_contato.h"
#include "parties/sis_frmcep.h"
#include "parties/sis_subfrmcadastro_idfone.h"

#include "core/db/conexao.h"
#include "core/db/relogio.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/quadro_busca.h"

#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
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
using cadastros::CadastroOrgaoCartorio;
using Resposta = ui::Mensagens::Resposta;

namespace {

// Two postal codes in one district: 9231 has street kind 2, 9232 has a null kind, which the tests
// of a street without kind need. Region and city use INSERT IGNORE because they may already be
// there; the district and the postal codes use a plain INSERT and are removed again in
// cleanupTestCase.
const QString kCeps = QStringLiteral(
    "INSERT IGNORE INTO ZTR_REGIAO (cREGIAO, REGIAO, SIT_REG) VALUES (9231, 'ZONA ORGAOS', 'E');"
    "INSERT IGNORE INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (3550308, 'SAO PAULO', 35, 'E');"
    "INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun, cREGIAO, SIT_REG) VALUES (9231, 'BAIRRO ORGAOS', 3550308, 9231, 'E');"
    "INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES "
    " (9231, '04088-911', 1, 2, 'DOS ORGAOS', 9231, 'E'),"
    " (9232, '04088-922', 1, NULL, 'SEM LOGRADOURO', 9231, 'E');");

// The CNPJ in its stored, punctuated form. preencher types the same fourteen digits bare and
// inserirParte stores this text, so a seeded party and a filled-in form collide by default; a test
// that wants no collision has to change the box.
const QString kCnpj = QStringLiteral("11.444.777/0001-61");

// What tells the two registries apart in these tests.
struct Tipo {
    // tipoDe fills these by position and they all have the same type, so the compiler will not
    // notice two swapped values. A new field has to be added in the same place in both of its
    // return statements.
    QString tabela, idtRS, incluir, consultar, manter, especie, abertura;
    // True when the insert shortens the names: salvar then expects 60 characters of the name, 20
    // of the trade name and 10 of the label. An update stores what the boxes hold in both
    // registries.
    bool corta = false;
};

// Maps the "tipo" column of the data rows to the texts and table of one registry. Any name other
// than "orgao" gives the notary office, so a new registry needs its own branch before the last
// return.
Tipo tipoDe(const QString &nome)
{
    if (nome == u"orgao")
        return {QStringLiteral("SIS_RS_ORGAOPUBLICO"), QStringLiteral("5"), QStringLiteral("IRS08-CADASTRAR ORGÃO PUBLICO"),
                QStringLiteral("CRS08-CONSULTAR ORGÃO PUBLICO"), QStringLiteral("ERS08-MANUTENÇÃO ORGÃO PUBLICO"),
                QStringLiteral("ESTADUAL"), QStringLiteral("ESTE ORGÃO PUBLICO"), false};
    // The second value is the party type stored in IDtRS, 18 here and 5 for the public body.
    // Contacts, phones and channels of both registries share their tables, and CRS codes can
    // repeat between registries, so it takes this number together with CRS to say whose row it is.
    return {QStringLiteral("SIS_RS_CARTORIO"), QStringLiteral("18"), QStringLiteral("IRS18-CADASTRAR CARTORIO"),
            QStringLiteral("CRS18-CONSULTAR CARTORIO"), QStringLiteral("ERS18-MANUTENÇÃO CARTORIO"),
            QStringLiteral("REGISTRO CIVIL"), QStringLiteral("ESTE CARTORIO"), true};
}

// The stored row as one text: the columns of the insert in their order.
QString linhaGravada(const QString &tabela, const QString &crs)
{
    // CONCAT_WS leaves out null arguments together with their separator, which would shift every
    // later column. The nullable columns are therefore wrapped in IFNULL and show as the word
    // NULL; a null in one of the unwrapped columns shortens the text and makes the comparison
    // fail.
    return valor(QStringLiteral("SELECT CONCAT_WS('|', IDtRS, IDcRS, IFNULL(IDeRS, 'NULL'), RAZAO_SOCIAL, "
                                "IFNULL(FANTASIA, 'NULL'), IFNULL(ETIQUETA, 'NULL'), IDcep, NUMERO, "
                                "IFNULL(COMPLEMENTO, 'NULL'), CCE, CLASSE, CNPJ, IE, indIEDest, TELEFONE, FAX, "
                                "IFNULL(EMAIL, 'NULL'), IFNULL(SITE, 'NULL'), IFNULL(CONTATO_PRINCIPAL, 'NULL'), "
                                "IFNULL(LOCAL_REFERENCIA, 'NULL'), CUS, DT_ATUA, DT_EM, SIT_REG) FROM ")
                     + tabela + QStringLiteral(" WHERE CRS = ?"),
                 {crs.toInt()});
}

// The code of the "no complement" entry is looked up by its name, so the tests do not depend on
// the number the database gave it. inserirParte stores it as a number and salvar puts it as text
// into the expected row.
QString semComplemento()
{
    return valor(QStringLiteral("SELECT CCE FROM ZTR_COMPLEMENTO WHERE NOME_CCE = 'S/COMPLEMENTO'"));
}

// Fetches the screen opened last and hands it over to the test. Qt would otherwise delete the
// widget when it closes, and the unique_ptr in abrir or the explicit delete in the sub-screen
// tests would then free it a second time. Whoever calls this must delete the result.
template <typename T>
T *ultima()
{
    // The cast gives null when the last screen is of another type or there is none. The sub-screen
    // tests check for that with QVERIFY before they touch a member, which also proves that the
    // button opened the expected screen.
    auto *t = qobject_cast<T *>(Servicos::atual().navegador.ultima());
    if (t)
        t->setAttribute(Qt::WA_DeleteOnClose, false);
    return t;
}

} // namespace

// The session member is handed to both opening functions and filled once in initTestCase. Most
// slots come in pairs: Qt Test calls the one ending in _data first and then runs its partner once
// for each row, with init before every run.
class tst_CadastroOrgaoCartorio : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    // Opens the screen by the same free function the program offers for it, with no parent, and
    // then collects it from the navigator. The returned pointer destroys the screen when the test
    // function ends, also when a failed check returns early.
    std::unique_ptr<CadastroOrgaoCartorio> abrir(const QString &tipo)
    {
        if (tipo == u"orgao")
            cadastros::abrirSisFrmCadastroOrgaoPublico(sessao_, nullptr);
        else
            cadastros::abrirSisFrmCadastroCartorio(sessao_, nullptr);
        return std::unique_ptr<CadastroOrgaoCartorio>(ultima<CadastroOrgaoCartorio>());
    }

    // Fills every field the insert demands, so that a test can spoil exactly one of them
    // afterwards. The e-mail, the fax and the complement text are left alone: salvar expects them
    // stored as NULL, as the empty mask "____-____" and as NULL. The complement kind stays at the
    // S/COMPLEMENTO that the insert step selects.
    static void preencher(CadastroOrgaoCartorio *t, const Tipo &k)
    {
        // The step comes first because it sets up the form: abertura shows that choosing it fixes
        // the class and the indicator and fills in the dates and the complement kind. A failed
        // check here is recorded but leaves this helper alone, not the test that called it.
        escolher(t->CMBSEL, k.incluir);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        escolher(t->CMBCADASTRO, k.especie);
        t->TXTNOMECLIENTE->setText(QStringLiteral("ORGAO D'AGUA TESTE"));
        t->TXTFANTASIA->setText(QStringLiteral("AGUA TESTE"));
        t->TXTETIQUETA->setText(QStringLiteral("AGUA"));
        // The masked boxes take bare digits and add the punctuation: 11444777000161 is read back
        // from the table as 11.444.777/0001-61, and the telephone 33334444 as 3333-4444.
        t->MSKCNPJ->setText(QStringLiteral("11444777000161"));
        t->TXTCONTATOPRINCIPAL->setText(QStringLiteral("MARIA"));
        t->MSKTELEFONE->setText(QStringLiteral("33334444"));
        t->TXTSITE->setText(QStringLiteral("WWW.AGUA.GOV.BR"));
        t->ENDERECO->MSKCEP->setText(QStringLiteral("04088911"));
        // Putting text into the box does not look the postal code up, so the Enter handler is
        // called directly. It resolves 04088911 to IDcep 9231, the value salvar later finds in the
        // stored row.
        t->ENDERECO->MSKCEP_Enter();
        t->ENDERECO->TXTNUMERO->setText(QStringLiteral("10"));
        t->ENDERECO->TXTREFERENCIALOCALEND->setPlainText(QStringLiteral("PERTO DA PRACA"));
    }

    // Brings one stored record onto the screen. A consult or maintenance step must have been
    // chosen before. The first argument is text to search for in the name, which may be a part of
    // it such as "NNN"; the second is the code that decides which of the rows found is clicked.
    static void mostrar(CadastroOrgaoCartorio *t, const QString &nome, const QString &crs)
    {
        t->TXTPESQUISA->setText(nome);
        t->PESQUISA->pesquisar();
        // The search runs in the background, so the grid may not be read before it has finished.
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        // Row 0 holds the headings, so data starts at row 1, and column 0 holds the code. If no
        // row matches, nothing is clicked and the check of the process label below fails.
        for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
            if (t->GRIDDADOS->texto(r, 0) == crs) {
                teste::clicarLinha(t->GRIDDADOS, r);
                break;
            }
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(t->LBLCRS->text(), crs);
    }

    // Writes a party past the screen and its checks, which makes states possible that the form
    // would refuse: several parties with one CNPJ, or one already deleted with situation X. Label,
    // e-mail, site, user and dates are not supplied. Tests rely on the fixed values: trade name
    // FANT, postal code 9231, number 5, telephone 1111-2222, an empty fax mask and type J.
    static void inserirParte(const Tipo &k, int crs, const QString &nome, const QString &situacao = QStringLiteral("E"))
    {
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        c.executar(QStringLiteral("INSERT INTO ") + k.tabela
                       + QStringLiteral(" (CRS, IDtRS, IDcRS, IDeRS, RAZAO_SOCIAL, FANTASIA, IDcep, NUMERO, CCE, CLASSE, "
                                        "CNPJ, IE, indIEDest, TELEFONE, FAX, SIT_REG) VALUES (?, ?, 1, 1, ?, 'FANT', "
                                        "9231, '5', ?, 'J', ?, 'ISENTO', 2, '1111-2222', '____-____', ?)"),
                   {crs, k.idtRS.toInt(), nome, semComplemento().toInt(), kCnpj, situacao});
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Both values come back in expectations: 7 is the user code in the row salvar reads, and
        // 10 May 2024 is the date abertura sees on a new form.
        sessao_.CUS = 7;
        sessao_.data = QDate(2024, 5, 10);
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), kCeps);
    }
    // Rows go in the order postal code, district, region, so that nothing is removed while another
    // row still refers to it. The city stays in the table.
    void cleanupTestCase()
    {
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("DELETE FROM ZTR_CEP WHERE IDcep IN (9231, 9232);"
                                                          "DELETE FROM ZTR_BAIRRO WHERE cBAIRRO = 9231;"
                                                          "DELETE FROM ZTR_REGIAO WHERE cREGIAO = 9231;"));
    }
    // Runs before every data row, not just once for each test function. That is why tests can
    // reuse fixed codes such as 41 or 81, expect COUNT(*) to be 1 and query a table without a
    // WHERE. The address and species tables are not emptied here, so a test that adds rows there
    // removes them itself.
    void init()
    {
        Servicos::atual().limpar();
        BancoTeste::atual().limpar(QStringLiteral("arventis"),
                                   {QStringLiteral("SIS_RS_ORGAOPUBLICO"), QStringLiteral("SIS_RS_CARTORIO"),
                                    QStringLiteral("SIS_RS_CONTATO"), QStringLiteral("SIS_RS_IDFONE"),
                                    QStringLiteral("SIS_RS_IDCOM")});
    }

    void abertura_data()
    {
        // Titles and help texts are compared character by character, including the runs of blanks
        // before << CADASTRO >> and the blank at the end, so a change of spacing in the screen has
        // to be repeated here.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<QString>("ajuda");
        QTest::newRow("public body") << "orgao" << "CADASTRO DE ORGÃO PUBLICO"
                                     << "CADASTRO DO ORGAOPUBLICO - SELECIONE OPÇÃO DESEJADA -<< CONSULTA >> PERMITE "
                                        "CONSULTAR OS DADOS DO ORGAOPUBLICO ,<< MANUTENÇÃO >> PERMITE ALTERAR OS "
                                        "DADOS OU EXCLUIR OS MESMOS,    << CADASTRO >> PERMITE INCLUIR UM NOVO CADASTRO ";
        QTest::newRow("notary office") << "cartorio" << "CADASTRO DE CARTORIO"
                                       << "CADASTRO DO CARTORIO - SELECIONE OPÇÃO DESEJADA -<< CONSULTA >> PERMITE "
                                          "CONSULTAR OS DADOS DO CARTORIO ,<< MANUTENÇÃO >> PERMITE ALTERAR OS DADOS "
                                          "OU EXCLUIR OS MESMOS,    << CADASTRO >> PERMITE INCLUIR UM NOVO CADASTRO ";
    }
    // A fresh screen, then the insert step with its fixed class and indicator.
    void abertura()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, legenda);
        QFETCH(QString, ajuda);
        const Tipo k = tipoDe(tipo);
        auto t = abrir(tipo);
        QCOMPARE(t->windowTitle(), legenda);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(t->LBLIDtRS, k.idtRS);
        QCOMPARE(t->CMBSEL->count(), 3);
        QCOMPARE(t->LBLAJUDA->text(), ajuda);
        // isHidden asks whether the widget itself was hidden, whatever its page or window is
        // doing. isVisible would also be false for a button on a tab that is not in front, so the
        // tests use isHidden for the buttons.
        QVERIFY(!t->BtSair->isHidden());
        for (QPushButton *b : {t->BtSalvar, t->BTCancel, t->BtAlterar, t->BtExcluir})
            QVERIFY(b->isHidden());
        // The smallest size the layout accepts has to fit into 1024 by 740, so a widget added to
        // the form can break this check without any other change.
        QVERIFY(t->minimumSizeHint().width() <= 1024);
        QVERIFY(t->minimumSizeHint().height() <= 740);
        // The label box's caption tells the length the box takes.
        QCOMPARE(t->TXTETIQUETA->maxLength(), 20);
        // Gathers every label of the frame that starts with ETIQUETA and a blank. The comparison
        // with a list of one demands that exactly one such caption exists and that its number
        // agrees with the maxLength of 20 checked before it.
        QStringList legendas;
        for (const QLabel *l : t->FRACLIENTE->findChildren<QLabel *>())
            if (l->text().startsWith(u"ETIQUETA "))
                legendas << l->text();
        QCOMPARE(legendas, QStringList{QStringLiteral("ETIQUETA 20 caracteres")});
        // "LIMPAR PESQUISA" on its light green ground, as the search shows it.
        escolher(t->CMBSEL, k.consultar);
        QLabel *limpar = t->FRAGRID->LBLLIMPARPESQUISA;
        QVERIFY(limpar);
        QVERIFY(limpar->isVisible());
        // The pixel at 1,1 lies at the corner of the label, away from the caption, so it shows the
        // background colour rather than a letter.
        QCOMPARE(limpar->grab().toImage().pixelColor(1, 1), QColor(0xc0, 0xff, 0xc0));
        // Going back to INICIAR first means the insert step below is checked from the starting
        // state and not from a half-used consult step.
        t->BTCancel->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));

        escolher(t->CMBSEL, k.incluir);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        QCOMPARE(t->CMBCLASSE->currentText(), QStringLiteral("PESSOA JURIDICA"));
        QVERIFY(!t->CMBCLASSE->isEnabled());
        QCOMPARE(t->CMBINDICADORIE->count(), 3);
        // The indicator code in LBLCODIDIE is the number in front of the chosen entry:
        // "2-CONTRIBUINTE ISENTO DO ICMS" gives 2. The state registration follows it with the
        // fixed text ISENTO and is locked, which teclas later depends on.
        QCOMPARE(t->CMBINDICADORIE->currentText(), QStringLiteral("2-CONTRIBUINTE ISENTO DO ICMS"));
        QVERIFY(!t->CMBINDICADORIE->isEnabled());
        QCOMPARE(t->LBLCODIDIE, QStringLiteral("2"));
        QCOMPARE(t->TXTIE->text(), QStringLiteral("ISENTO"));
        QVERIFY(!t->TXTIE->isEnabled());
        QCOMPARE(t->LBLMCPFCNPJ->text(), QStringLiteral("CNPJ:"));
        QCOMPARE(t->LBLMRGIE->text(), QStringLiteral("I.E:"));
        QCOMPARE(t->ENDERECO->CMBCOMPLEMENTO->currentText(), QStringLiteral("S/COMPLEMENTO"));
        // The form shows the session's date, 10 May. The row that is stored takes its dates from
        // the clock instead, and salvar sets the two a day apart to tell them from each other.
        QCOMPARE(t->LblDtCadastro->text(), QStringLiteral("10/05/2024"));
        QCOMPARE(t->LblDtAtualizacao->text(), QStringLiteral("10/05/2024"));
        QVERIFY(t->LBLDTULTIMOCONTATO);
        QCOMPARE(t->LBLDTULTIMOCONTATO->text(), QStringLiteral("10/05/2024"));
        for (QPushButton *b : {t->BtSalvar, t->BTCancel, t->BtSair})
            QVERIFY(!b->isHidden());
        // A party not yet saved has no code for contacts to hang on, so the message frame stands
        // in place of the contacts frame. registroMostradoPorPasso checks the reverse for a stored
        // record.
        QVERIFY(t->FRACONTATOS_OUTROS->isHidden());
        QVERIFY(!t->FRACONTATOS_MSGCAD->isHidden());
        // A street's postal code takes the cursor on to the number.
        t->activateWindow();
        // Keyboard focus exists only in an active window; without this wait focusWidget could be
        // null and the check would fail for the wrong reason. The address page is brought to the
        // front next, because a widget on a page that is not shown cannot receive the focus.
        QVERIFY(QTest::qWaitForWindowActive(t.get()));
        t->TABGERAL->setCurrentIndex(1);
        t->ENDERECO->MSKCEP->setText(QStringLiteral("04088911"));
        t->ENDERECO->MSKCEP_Enter();
        // The line starts with the street kind, whose text comes from ZTR_LOGRADOURO, so just the
        // blank and the street name are compared here. enderecoSemLogradouro checks the whole
        // line.
        QCOMPARE(t->ENDERECO->LBLENDERECO->text().endsWith(u" DOS ORGAOS"), true);
        QCOMPARE(QApplication::focusWidget(), t->ENDERECO->TXTNUMERO);
        t->TABGERAL->setCurrentIndex(0);
        teste::retratar(*t, QStringLiteral("cadastro_") + tipo);
    }

    // The class rule only orders the tabs: the company's indicator first, its
    // CNPJ next; the indicator it runs takes the cursor nowhere.
    void classeSoOrdenaTabulacao_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::newRow("public body") << "orgao";
        QTest::newRow("notary office") << "cartorio";
    }
    // The focus is put on the name box and the class handler is called directly, since the class
    // list is disabled on insert and cannot be clicked. The focus must still be on the name box
    // afterwards, while the tab order has to start with the two expected fields.
    void classeSoOrdenaTabulacao()
    {
        QFETCH(QString, tipo);
        auto t = abrir(tipo);
        escolher(t->CMBSEL, tipoDe(tipo).incluir);
        t->show();
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t.get()));
        t->TXTNOMECLIENTE->setFocus();
        QCOMPARE(QApplication::focusWidget(), t->TXTNOMECLIENTE);
        t->CmbClasse_Click();
        QCOMPARE(QApplication::focusWidget(), t->TXTNOMECLIENTE);
        QStringList ordem;
        int n = 0;
        // Walks Qt's focus chain from the window itself and keeps the first two widgets that
        // accept Tab and do not pass the focus on to another. Disabled widgets count as well,
        // which is why the locked indicator can come first. The step limit ends the walk if the
        // chain never leads back to the window.
        for (QWidget *w = t->nextInFocusChain(); w && w != t.get() && ordem.size() < 2 && n < 100000;
             w = w->nextInFocusChain(), ++n)
            if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
                ordem << w->objectName();
        QCOMPARE(ordem, (QStringList{QStringLiteral("CMBINDICADORIE"), QStringLiteral("MSKCNPJ")}));
    }

    void salvar_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::newRow("public body") << "orgao";
        QTest::newRow("notary office") << "cartorio";
    }
    // Insert with the key the insert got, a 70-character name (the notary
    // office keeps 60 of it), its update writing the name whole, and the delete
    // answered No then Yes.
    void salvar()
    {
        QFETCH(QString, tipo);
        const Tipo k = tipoDe(tipo);
        // The species table is named after the registry table, for example
        // SIS_RS_CARTORIO_ESPECIE. Its code is read by name, so the expectation holds whatever
        // number the database uses.
        const QString especie =
            valor(QStringLiteral("SELECT IDeRS FROM ") + k.tabela + QStringLiteral("_ESPECIE WHERE ESPECIE_RS = ?"),
                  {k.especie});
        // Seventy letters are ten more than the notary office keeps on insert, so a shortened name
        // and a whole one cannot be mistaken for each other.
        const QString longo = QString(70, u'N');
        // The rows take the clock's day, not the session's.
        db::definirRelogio([] { return QDateTime(QDate(2024, 5, 11), QTime(0, 5, 0)); });
        // The clock is global, and a failed check leaves the function early. Putting the reset
        // into a destructor makes it run on each way out, so the next test does not see 11 May. It
        // is declared before the screen and therefore destroyed after it.
        struct RelogioDeVolta {
            ~RelogioDeVolta() { db::definirRelogio({}); }
        } relogioDeVolta;
        auto t = abrir(tipo);
        preencher(t.get(), k);
        QCOMPARE(t->LBLIDeRS, especie);
        t->TXTNOMECLIENTE->setText(longo);
        t->TXTFANTASIA->setText(QStringLiteral("FANTASIA DE VINTE E CINCO"));
        t->TXTETIQUETA->setText(QStringLiteral("ETIQUETA LONGA"));
        t->BtSalvar->click();
        // An empty message list shows that the save went through without a warning or a question.
        // The tests of accepted saves use the same check.
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(t->LBLCRS->text(), QString());
        // The screen clears its code label after saving, so the new key has to come from the
        // table. MAX gives the right one because init emptied the table and the next line confirms
        // that it holds a single row.
        const QString crs = valor(QStringLiteral("SELECT MAX(CRS) FROM ") + k.tabela);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM ") + k.tabela), QStringLiteral("1"));
        // The shortened texts are written out: "FANTASIA DE VINTE E CINCO" has 25 characters and
        // its first 20 end in a blank, and "ETIQUETA LONGA" is cut to "ETIQUETA L" at 10. The
        // blank at the end matters, because it is stored and compared.
        const QString nome = k.corta ? longo.left(60) : longo;
        const QString fantasia = k.corta ? QStringLiteral("FANTASIA DE VINTE E ") : QStringLiteral("FANTASIA DE VINTE E CINCO");
        const QString etiqueta = k.corta ? QStringLiteral("ETIQUETA L") : QStringLiteral("ETIQUETA LONGA");
        // The tail of the row from the postal code on, in the column order of linhaGravada. It is
        // the same after the insert and after the update, so both comparisons use it. The user is
        // 7 from the session and both dates are 11 May from the clock.
        const QString resto = QStringLiteral("|9231|10|NULL|") + semComplemento()
                              + QStringLiteral("|J|11.444.777/0001-61|ISENTO|2|3333-4444|____-____|NULL|"
                                               "WWW.AGUA.GOV.BR|MARIA|PERTO DA PRACA|7|2024-05-11|2024-05-11|E");
        // For the notary office this reads 18, 1, the species code, sixty times N, the cut trade
        // name, the cut label and then the shared tail. The public body starts with 5 and has all
        // three names whole.
        QCOMPARE(linhaGravada(k.tabela, crs),
                 k.idtRS + u"|1|" + especie + u'|' + nome + u'|' + fantasia + u'|' + etiqueta + resto);

        // The update writes the names whole and renews the update date only.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral("UPDATE ") + k.tabela
                                                                           + QStringLiteral(" SET DT_ATUA = '2020-01-01'"));
        // DT_ATUA was just set back to 2020, so the tail compared after the update can match only
        // if the save renewed that date to 11 May 2024.
        escolher(t->CMBSEL, k.manter);
        // The search text is part of the name, enough to find a name made of the letter N, cut or
        // whole.
        mostrar(t.get(), QStringLiteral("NNN"), crs);
        QCOMPARE(t->TXTNOMECLIENTE->text(), nome);
        QCOMPARE(t->TXTETIQUETA->text(), etiqueta);
        QVERIFY(!t->TXTIE->isEnabled());
        t->BtAlterar->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("ALTERAR"));
        // The form was loaded with the stored name, which for the notary office is the short one.
        // The long name is entered again to show that the update does not cut it.
        t->TXTNOMECLIENTE->setText(longo);
        t->TXTETIQUETA->setText(QStringLiteral("ETIQUETA LONGA"));
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        // The trade name was not typed again, so it keeps what the insert stored, for the notary
        // office the 20-character form. Name and label now appear in full in both registries.
        QCOMPARE(linhaGravada(k.tabela, crs), k.idtRS + u"|1|" + especie + u'|' + longo + u'|' + fantasia
                                                  + QStringLiteral("|ETIQUETA LONGA") + resto);

        // Delete: No keeps the row and the mode, Yes marks the row deleted.
        escolher(t->CMBSEL, k.manter);
        mostrar(t.get(), QStringLiteral("NNN"), crs);
        // The answer is laid down before the click, because the question is asked and answered
        // while the click is being handled.
        Servicos::atual().mensagens.responder(Resposta::Nao);
        t->BtExcluir->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("EXCLUIR"));
        QCOMPARE(valor(QStringLiteral("SELECT SIT_REG FROM ") + k.tabela), QStringLiteral("E"));
        Servicos::atual().mensagens.responder(Resposta::Sim);
        // A second click works straight from the EXCLUIR state left by the declined question; the
        // record need not be picked again.
        t->BtExcluir->click();
        // The question is spelled out for each registry instead of being built from the abertura
        // text, since it writes ORGAO without the tilde that abertura carries.
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 k.corta ? QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE CARTORIO DO CADASTRO ?")
                         : QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE ORGAO PUBLICO DO CADASTRO ?"));
        // Deleting marks the row and does not remove it: the code is still there, followed by X.
        // The checks for a CNPJ or a telephone already in use therefore still find deleted
        // parties.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(CRS, SIT_REG) FROM ") + k.tabela), crs + u'X');
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
    }

    // The checks stop at the first failure, with its page.
    void consistencias_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("pagina");
        // Every case runs for both registries. The texts are the screen's messages letter for
        // letter, and the last column is the tab page expected in front: 0 for the main data, 1
        // for the address.
        for (const char *tipo : {"orgao", "cartorio"}) {
            const QString nome = QString::fromLatin1(tipo);
            QTest::addRow("%s species", tipo) << nome << "sem especie" << "É OBRIGARIO INFORMAR O TIPO DE CADASTRO !" << 0;
            QTest::addRow("%s name", tipo) << nome << "sem nome" << "É Obrigatório Informar o Nome do Cliente !" << 0;
            QTest::addRow("%s trade name", tipo)
                << nome << "sem fantasia" << "É Obrigatório Informar o Nome do FANTASIA !" << 0;
            QTest::addRow("%s CNPJ", tipo) << nome << "sem cnpj" << "POR FAVOR INFORMAR O CNPJ" << 0;
            QTest::addRow("%s number", tipo)
                << nome << "sem numero" << "É Obrigatório Informar O NUMERO DO ENDEREÇO DO CLIENTE !" << 1;
            QTest::addRow("%s complement", tipo) << nome << "sem complemento" << "É OBRIGATORIO INFORMAR O COMPLEMENTO DO APTO!!!!" << 1;
            // A CNPJ another office holds, a deleted one too, is refused on insert.
            QTest::addRow("%s CNPJ held", tipo)
                << nome << "repetido"
                << tipoDe(nome).abertura
                       + QStringLiteral(" JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS 40-ANTIGO")
                << 0;
        }
    }
    void consistencias()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, caso);
        QFETCH(QString, mensagem);
        QFETCH(int, pagina);
        const Tipo k = tipoDe(tipo);
        // This deleted party holds the CNPJ that preencher types. It is what the "repetido" case
        // runs into, and in every case it is the one row that must still be alone in the table
        // after the refused save.
        inserirParte(k, 40, QStringLiteral("ANTIGO"), QStringLiteral("X"));
        // APTO is a complement kind that needs a text. IGNORE lets the script pass if the row is
        // already there, for instance after an earlier run that stopped at a failed check.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("INSERT IGNORE INTO ZTR_COMPLEMENTO (CCE, NOME_CCE, SIT_REG) "
                                                          "VALUES (9231, 'APTO', 'E')"));
        auto t = abrir(tipo);
        preencher(t.get(), k);
        // All other cases get a CNPJ of their own. Otherwise two things would be wrong with the
        // form at once, and the test could not tell which check answered.
        if (caso != u"repetido")
            t->MSKCNPJ->setText(QStringLiteral("11222333000181"));
        if (caso == u"sem especie")
            t->CMBCADASTRO->setCurrentIndex(-1);
        if (caso == u"sem nome")
            t->TXTNOMECLIENTE->clear();
        if (caso == u"sem fantasia")
            t->TXTFANTASIA->clear();
        // An empty masked box holds its pattern and not an empty text, so the blank CNPJ has to be
        // given as underscores with the punctuation.
        if (caso == u"sem cnpj")
            t->MSKCNPJ->setText(QStringLiteral("__.___.___/____-__"));
        if (caso == u"sem numero") {
            t->TABGERAL->setCurrentIndex(1);
            t->ENDERECO->TXTNUMERO->clear();
        }
        // The complement text is left empty. With S/COMPLEMENTO that is accepted, as salvar shows;
        // with APTO the save has to stop.
        if (caso == u"sem complemento")
            escolher(t->ENDERECO->CMBCOMPLEMENTO, QStringLiteral("APTO"));
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), mensagem);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM ") + k.tabela), QStringLiteral("1"));
        // After a refusal the form stays in the insert step with its contents, so the user can
        // correct the field and save again. The row count above shows that nothing was written
        // first.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        QCOMPARE(t->TABGERAL->currentIndex(), pagina);
        // init does not clear the complement table, so the added kind is taken out here, or later
        // tests would find it in the list.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("DELETE FROM ZTR_COMPLEMENTO WHERE CCE = 9231"));
    }

    // A public body's repair runs no checks but still refuses an emptied name;
    // the notary office's repair runs the checks, not the duplicate refusal.
    void reparo_data()
    {
        // An empty message stands for a save that is accepted; the test branches on it and then
        // expects the screen back at INICIAR.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("public body, emptied name") << "orgao" << "sem nome" << "É Obrigatório Informar o Nome do Cliente !";
        QTest::newRow("public body, emptied trade name") << "orgao" << "sem fantasia" << "";
        QTest::newRow("notary office, emptied trade name")
            << "cartorio" << "sem fantasia" << "É Obrigatório Informar o Nome do FANTASIA !";
        QTest::newRow("notary office, CNPJ of another") << "cartorio" << "cnpj de outro" << "";
    }
    void reparo()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, caso);
        QFETCH(QString, mensagem);
        const Tipo k = tipoDe(tipo);
        // inserirParte gives both parties the same CNPJ. The case "cnpj de outro" therefore
        // changes no field at all: saving party 41 as it was loaded is already a save with another
        // party's CNPJ.
        inserirParte(k, 41, QStringLiteral("REPARO TESTE"));
        inserirParte(k, 42, QStringLiteral("OUTRO DE MESMO CNPJ"));
        auto t = abrir(tipo);
        escolher(t->CMBSEL, k.manter);
        mostrar(t.get(), QStringLiteral("REPARO"), QStringLiteral("41"));
        t->BtAlterar->click();
        if (caso == u"sem nome")
            t->TXTNOMECLIENTE->clear();
        if (caso == u"sem fantasia")
            t->TXTFANTASIA->clear();
        t->BtSalvar->click();
        // Read before the branch because both outcomes need it: an accepted save must show the
        // change and a refused one the old values.
        const QString gravado = valor(
            QStringLiteral("SELECT CONCAT_WS('|', RAZAO_SOCIAL, IFNULL(FANTASIA, 'NULL')) FROM ") + k.tabela
                + QStringLiteral(" WHERE CRS = 41"));
        if (mensagem.isEmpty()) {
            QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
            QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
            // A trade name that was emptied is stored as NULL, not as an empty text, so party 41
            // reads "REPARO TESTE|NULL". The CNPJ case leaves it at FANT.
            QCOMPARE(gravado, caso == u"sem fantasia" ? QStringLiteral("REPARO TESTE|NULL")
                                                      : QStringLiteral("REPARO TESTE|FANT"));
            return;
        }
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), mensagem);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("ALTERAR"));
        QCOMPARE(gravado, QStringLiteral("REPARO TESTE|FANT"));
    }

    // The fields' key rules and where Enter goes, on both screens; the state
    // registration is locked on "ISENTO", so Enter in the CNPJ stays there.
    void teclas_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::newRow("public body") << "orgao";
        QTest::newRow("notary office") << "cartorio";
    }
    void teclas()
    {
        QFETCH(QString, tipo);
        const Tipo k = tipoDe(tipo);
        auto t = abrir(tipo);
        escolher(t->CMBSEL, k.incluir);
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t.get()));
        // Types by key events, since the key rules act on what is typed. setText would put the
        // characters in without passing through them, and the tests would prove nothing.
        const auto digitar = [](QWidget *w, const QString &texto) {
            w->setFocus();
            QTest::keyClicks(w, texto);
        };
        // The fields differ in what they drop, and all turn letters into capitals. The name loses
        // the full stop and keeps the comma, so "orgao. a,b" becomes "ORGAO A,B"; the trade name
        // loses both, so "x,y.z" becomes "XYZ".
        digitar(t->TXTNOMECLIENTE, QStringLiteral("orgao. a,b"));
        QCOMPARE(t->TXTNOMECLIENTE->text(), QStringLiteral("ORGAO A,B"));
        QTest::keyClick(t->TXTNOMECLIENTE, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), t->TXTFANTASIA);
        digitar(t->TXTFANTASIA, QStringLiteral("x,y.z"));
        QCOMPARE(t->TXTFANTASIA->text(), QStringLiteral("XYZ"));
        QTest::keyClick(t->TXTFANTASIA, Qt::Key_Return);
        // Enter in the trade name goes to the CNPJ and passes over the label box.
        QCOMPARE(QApplication::focusWidget(), t->MSKCNPJ);
        QVERIFY(!t->TXTIE->isEnabled());
        QTest::keyClick(t->MSKCNPJ, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), t->MSKCNPJ);
        digitar(t->TXTCONTATOPRINCIPAL, QStringLiteral("ana,. b"));
        QCOMPARE(t->TXTCONTATOPRINCIPAL->text(), QStringLiteral("ANA. B"));
        QTest::keyClick(t->TXTCONTATOPRINCIPAL, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), t->MSKTELEFONE);
        digitar(t->TXTEMAIL, QStringLiteral("a,b@c.com"));
        QCOMPARE(t->TXTEMAIL->text(), QStringLiteral("AB@C.COM"));
        QTest::keyClick(t->TXTEMAIL, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), t->TXTSITE);
        digitar(t->TXTSITE, QStringLiteral("www,x.gov"));
        QCOMPARE(t->TXTSITE->text(), QStringLiteral("WWWX.GOV"));
        // The site is the last stop on this page, so Enter leaves the focus where it is.
        QTest::keyClick(t->TXTSITE, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), t->TXTSITE);
        // The number and complement boxes are on the second page and can take the focus only once
        // it is in front. Both drop comma and full stop: "1,2.3" gives 123 and "ap,1.2" gives
        // AP12.
        t->TABGERAL->setCurrentIndex(1);
        digitar(t->ENDERECO->TXTNUMERO, QStringLiteral("1,2.3"));
        QCOMPARE(t->ENDERECO->TXTNUMERO->text(), QStringLiteral("123"));
        QTest::keyClick(t->ENDERECO->TXTNUMERO, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), t->ENDERECO->CMBCOMPLEMENTO);
        digitar(t->ENDERECO->TXTCOMPLEMENTO, QStringLiteral("ap,1.2"));
        QCOMPARE(t->ENDERECO->TXTCOMPLEMENTO->text(), QStringLiteral("AP12"));
    }

    // A phone or fax stored under another record of the register is advice only,
    // in the screen's own words; in a change the record's own numbers do not count.
    void numeroRepetido_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("fax");
        QTest::newRow("public body") << "orgao" << "O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRO ORGAOPUBLICO";
        QTest::newRow("notary office") << "cartorio" << "O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CARTORIO";
    }
    void numeroRepetido()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, fax);
        const Tipo k = tipoDe(tipo);
        // Party 41 gets the telephone 1111-2222 from inserirParte but an empty fax mask, so the
        // next statement gives it a fax number to compare as well.
        inserirParte(k, 41, QStringLiteral("NUMEROS PROPRIOS"));
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("UPDATE ") + k.tabela + QStringLiteral(" SET FAX = '7777-8888' WHERE CRS = 41"));
        auto t = abrir(tipo);
        escolher(t->CMBSEL, k.manter);
        mostrar(t.get(), QStringLiteral("NUMEROS"), QStringLiteral("41"));
        t->BtAlterar->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("ALTERAR"));
        // Clears what was recorded on the way here, so that the list holds just what the two calls
        // below produce. The argument chooses the box: false is the telephone, true the fax.
        Servicos::atual().mensagens.limpar();
        t->numeroLostFocus(false);
        t->numeroLostFocus(true);
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        // Another record with the same numbers, a deleted one too.
        inserirParte(k, 43, QStringLiteral("OUTRO APAGADO"), QStringLiteral("X"));
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("UPDATE ") + k.tabela + QStringLiteral(" SET FAX = '7777-8888' WHERE CRS = 43"));
        // Party 43 was added after the form was loaded and has the same telephone and fax. Both
        // calls now find it, although it is marked deleted, so the look-up goes to the table each
        // time.
        t->numeroLostFocus(false);
        t->numeroLostFocus(true);
        // The telephone message says CLIENTE in both registries, while the fax message names the
        // registry. That is why the data rows carry the fax text alone.
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 (QStringList{QStringLiteral("O NUMERO DO TELEFONE INFORMADO JA EXISTE NO CADASTRO PARA OUTRO CLIENTE"), fax}));
        // The number stays; an empty fax looks nothing up.
        QCOMPARE(t->MSKFAX->text(), QStringLiteral("7777-8888"));
        Servicos::atual().mensagens.limpar();
        t->MSKFAX->setText(QStringLiteral("____-____"));
        t->numeroLostFocus(true);
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
    }

    // A change rewrites the record but never its class nor its indicator, which
    // only the insert writes, whatever the screen shows for them.
    void classeMantidaNaAlteracao_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::newRow("public body") << "orgao";
        QTest::newRow("notary office") << "cartorio";
    }
    void classeMantidaNaAlteracao()
    {
        QFETCH(QString, tipo);
        const Tipo k = tipoDe(tipo);
        inserirParte(k, 44, QStringLiteral("CLASSE GRAVADA"));
        // Class F and indicator 9 are values the insert on these screens does not write, since it
        // fixes J and 2. If a save wrote the screen's values, they would be replaced and the
        // comparison at the end would show it.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("UPDATE ") + k.tabela
                                               + QStringLiteral(" SET CLASSE = 'F', indIEDest = 9 WHERE CRS = 44"));
        auto t = abrir(tipo);
        escolher(t->CMBSEL, k.manter);
        mostrar(t.get(), QStringLiteral("CLASSE"), QStringLiteral("44"));
        t->BtAlterar->click();
        // The form shows the fixed class although the row says F. What the list displays is
        // therefore no evidence of what is stored.
        QCOMPARE(t->CMBCLASSE->currentText(), QStringLiteral("PESSOA JURIDICA"));
        t->TXTFANTASIA->setText(QStringLiteral("NOVA FANTASIA"));
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        // The new trade name proves that the update ran, and F and 9 beside it prove that it left
        // those two columns out.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', FANTASIA, CLASSE, indIEDest) FROM ") + k.tabela
                       + QStringLiteral(" WHERE CRS = 44")),
                 QStringLiteral("NOVA FANTASIA|F|9"));
    }

    // A stored species code the species list lacks shows no species and no code.
    void especieForaDaLista_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::newRow("public body") << "orgao";
        QTest::newRow("notary office") << "cartorio";
    }
    void especieForaDaLista()
    {
        QFETCH(QString, tipo);
        const Tipo k = tipoDe(tipo);
        inserirParte(k, 45, QStringLiteral("ESPECIE PERDIDA"));
        // 9999 stands for a species that has since been removed from the species table; the test
        // needs that code to be absent there.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("UPDATE ") + k.tabela
                                               + QStringLiteral(" SET IDeRS = 9999 WHERE CRS = 45"));
        auto t = abrir(tipo);
        escolher(t->CMBSEL, k.consultar);
        mostrar(t.get(), QStringLiteral("ESPECIE"), QStringLiteral("45"));
        QCOMPARE(t->TXTNOMECLIENTE->text(), QStringLiteral("ESPECIE PERDIDA"));
        // Both the list and the code have to be blank. Leaving 9999 in LBLIDeRS would show a code
        // with no name to it, and leaving an earlier choice in the list would show a wrong
        // species.
        QCOMPARE(t->CMBESPECIE_RS->currentText(), QString());
        QCOMPARE(t->LBLIDeRS, QString());
    }

    // A record deleted by another workstation between the pick and the save or
    // the delete: the user is told, nothing is written, the screen starts again.
    void excluidoPorOutro_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("excluir");
        QTest::newRow("public body, save") << "orgao" << false;
        QTest::newRow("notary office, save") << "cartorio" << false;
        QTest::newRow("notary office, delete") << "cartorio" << true;
    }
    void excluidoPorOutro()
    {
        QFETCH(QString, tipo);
        QFETCH(bool, excluir);
        const Tipo k = tipoDe(tipo);
        inserirParte(k, 43, QStringLiteral("SUMIDO TESTE"));
        auto t = abrir(tipo);
        escolher(t->CMBSEL, k.manter);
        mostrar(t.get(), QStringLiteral("SUMIDO"), QStringLiteral("43"));
        // A save has to go through the alter step with a changed field, while a delete starts
        // directly from the chosen record.
        if (!excluir) {
            t->BtAlterar->click();
            t->TXTFANTASIA->setText(QStringLiteral("NOVA"));
        }
        {
            // A second connection plays the other workstation after the form has loaded the
            // record. DT_ATUA is set to null as well, so that any later write by the screen would
            // leave a date behind.
            db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            c.executar(QStringLiteral("UPDATE ") + k.tabela + QStringLiteral(" SET SIT_REG = 'X', DT_ATUA = NULL WHERE CRS = 43"));
        }
        if (excluir)
            t->BtExcluir->click();
        else
            t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"));
        // The three parts join to FANTXN: FANT is the old trade name and not the NOVA typed in the
        // form, X is the other station's deletion, and N stands for the date that is still null.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(FANTASIA, SIT_REG, IFNULL(DT_ATUA, 'N')) FROM ") + k.tabela
                       + QStringLiteral(" WHERE CRS = 43")),
                 QStringLiteral("FANTXN"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
    }

    // A record chosen from the list is shown read-only with its lists; alter and
    // delete only under the maintenance step. A declined delete changes nothing;
    // altering then unlocks the record as shown, with the list buttons and the exit.
    void registroMostradoPorPasso_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("manter");
        QTest::newRow("public body, consult") << "orgao" << false;
        QTest::newRow("public body, maintenance") << "orgao" << true;
        QTest::newRow("notary office, consult") << "cartorio" << false;
        QTest::newRow("notary office, maintenance") << "cartorio" << true;
    }
    void registroMostradoPorPasso()
    {
        QFETCH(QString, tipo);
        QFETCH(bool, manter);
        const Tipo k = tipoDe(tipo);
        inserirParte(k, 47, QStringLiteral("MOSTRADO POR PASSO"));
        auto t = abrir(tipo);
        escolher(t->CMBSEL, manter ? k.manter : k.consultar);
        mostrar(t.get(), QStringLiteral("POR PASSO"), QStringLiteral("47"));
        // After a pick the fields and the step list are both locked. The way on is by the buttons,
        // and which of them appear depends on the step.
        QVERIFY(!t->FRACLIENTE->isEnabled());
        QVERIFY(!t->CMBSEL->isEnabled());
        QVERIFY(!t->FRACONTATOS_OUTROS->isHidden());
        QVERIFY(t->FRACONTATOS_MSGCAD->isHidden());
        for (QPushButton *b : {t->BTCancel, t->BtSair})
            QVERIFY(!b->isHidden());
        for (QPushButton *b : {t->BtSalvar, t->BTCONTATO, t->BTTELEFONE, t->BTCOMUNICACAO})
            QVERIFY(b->isHidden());
        // Comparing with the flag checks both directions at once: the two buttons must be there
        // under maintenance and must be missing under consult.
        QCOMPARE(!t->BtAlterar->isHidden(), manter);
        QCOMPARE(!t->BtExcluir->isHidden(), manter);
        if (!manter)
            return;

        // The declined question leaves the state at EXCLUIR, yet the row is unchanged and the same
        // buttons stay. The steps below then show that altering can start from that state.
        Servicos::atual().mensagens.responder(ui::Mensagens::Resposta::Nao);
        t->BtExcluir->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("EXCLUIR"));
        QCOMPARE(valor(QStringLiteral("SELECT SIT_REG FROM ") + k.tabela + QStringLiteral(" WHERE CRS = 47")),
                 QStringLiteral("E"));
        for (QPushButton *b : {t->BTCancel, t->BtSair, t->BtAlterar, t->BtExcluir})
            QVERIFY(!b->isHidden());

        t->BtAlterar->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("ALTERAR"));
        QCOMPARE(t->TXTNOMECLIENTE->text(), QStringLiteral("MOSTRADO POR PASSO"));
        QVERIFY(t->FRACLIENTE->isEnabled());
        // Altering unlocks the step list too, and the three buttons for contacts, telephones and
        // channels appear, since the party already has a code to attach them to.
        QVERIFY(t->CMBSEL->isEnabled());
        for (QPushButton *b : {t->BtSalvar, t->BTCancel, t->BtSair, t->BTCONTATO, t->BTTELEFONE, t->BTCOMUNICACAO})
            QVERIFY(!b->isHidden());
        QVERIFY(t->BtAlterar->isHidden() && t->BtExcluir->isHidden());
        t->BTCancel->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(t->LBLCRS->text(), QString());
    }

    // A public body's list: its live contacts of its own type, each cell in its
    // column, empty cells for a contact without type or job title; the next body
    // shown, with none, shows the headings alone and no count.
    void contatosDoOrgao()
    {
        const Tipo k = tipoDe(QStringLiteral("orgao"));
        inserirParte(k, 81, QStringLiteral("ORGAO COM CONTATOS"));
        inserirParte(k, 82, QStringLiteral("ORGAO SEM CONTATOS"));
        // Five contacts under code 81: 901 has every column, 902 hardly any, 903 some. 904 is
        // deleted and 905 belongs to type 18, a notary office with the same code number, so
        // neither may appear and three rows are expected.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_CONTATO (CTATO, NOME_CONTATO, CRS, IDtRS, IDtipoctato, cCARGO, FONE, "
                           "CELULAR, EMAIL, DT_UCTO, DT_NIVER, DT_EM, CUS, SIT_REG) VALUES "
                           "(901, 'ANA', 81, 5, 2, 2, '3222.1000', '99999.1111', 'ANA@ORGAO.GOV.BR', '2024-05-02', "
                           "'1980-07-09', '2024-01-15', 7, 'E'),"
                           "(902, 'BETO', 81, 5, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 7, 'E'),"
                           "(903, 'CARLA', 81, 5, 1, 3, '3222.2000', NULL, NULL, NULL, NULL, '2024-02-01', 7, 'E'),"
                           "(904, 'DIEGO APAGADO', 81, 5, 1, 1, NULL, NULL, NULL, NULL, NULL, NULL, 7, 'X'),"
                           "(905, 'EVA DE OUTRO TIPO', 81, 18, 1, 1, NULL, NULL, NULL, NULL, NULL, NULL, 7, 'E');"));
        auto t = abrir(QStringLiteral("orgao"));
        escolher(t->CMBSEL, k.manter);
        mostrar(t.get(), QStringLiteral("ORGAO"), QStringLiteral("81"));
        const QStringList cabecalhos = {"CTATO", "NOME DO CONTATO", "TELEFONE", "CELULAR", "EMAIL",
                                        "TIPO DE CONTATO", "CARGO", "ANIVERSARIO", "ATUALIZADA", "CADASTRO"};
        const int larguras[] = {1000, 5000, 1000, 1000, 3000, 2000, 2500, 1500, 1500, 1500};
        QCOMPARE(t->GRIDCONTATO->colunas(), 10);
        for (int c = 0; c < 10; ++c) {
            QCOMPARE(t->GRIDCONTATO->texto(0, c), cabecalhos[c]);
            QCOMPARE(t->GRIDCONTATO->larguraColuna(c), larguras[c]);
            // Columns 1, 4, 5 and 6 are aligned left: name, e-mail, contact kind and job title.
            // The codes, the telephone numbers and the dates are centred.
            const bool aEsquerda = c == 1 || (c >= 4 && c <= 6);
            QCOMPARE(t->GRIDCONTATO->alinhamentoColuna(c), aEsquerda ? ui::Grade::Alinhamento::EsquerdaCentro
                                                                     : ui::Grade::Alinhamento::CentroCentro);
        }
        QCOMPARE(t->GRIDCONTATO->linhasDados(), 3);
        QStringList linhas;
        for (int r = 1; r <= 3; ++r) {
            QStringList l;
            for (int c = 0; c < 10; ++c)
                l << t->GRIDCONTATO->texto(r, c);
            linhas << l.join(u'|');
        }
        // This test does not fix the order of the contacts, so the joined rows are sorted before
        // the comparison. All start with a three-digit code, which puts 901 first.
        linhas.sort();
        // Dates appear as day, month and year: 1980-07-09 becomes 09/07/1980. Kind 2 and job 2 are
        // shown by name. Contact 902 gives its code, its name and eight empty cells; a null must
        // not shift the others.
        QCOMPARE(linhas, (QStringList{
                             "901|ANA|3222.1000|99999.1111|ANA@ORGAO.GOV.BR|FINANCEIRO|GERENTE|09/07/1980|02/05/2024|"
                             "15/01/2024",
                             "902|BETO||||||||",
                             "903|CARLA|3222.2000|||COMERCIAL|COMPRADOR|||01/02/2024",
                         }));
        QVERIFY(!t->LBLITGCONTATO->isHidden());
        QCOMPARE(t->LBLITGCONTATO->text(), QStringLiteral("3 ITENS SELECIONADOS"));

        // Body 82 is picked without cancelling first, so the grid still holds the three contacts
        // of body 81 and has to be emptied by the new record.
        mostrar(t.get(), QStringLiteral("ORGAO"), QStringLiteral("82"));
        QCOMPARE(t->GRIDCONTATO->linhasDados(), 0);
        QCOMPARE(t->GRIDCONTATO->texto(0, 1), QStringLiteral("NOME DO CONTATO"));
        QVERIFY(t->LBLITGCONTATO->isHidden());
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());

        // A contact saved for it shows in its list while the contact screen is open.
        t->BtAlterar->click();
        t->BTCONTATO->click();
        auto *contato = ultima<partes::SIS_FRMCADASTRO_CONTATO>();
        QVERIFY(contato);
        QCOMPARE(contato->LBLCRS, QStringLiteral("82"));
        QCOMPARE(contato->LBLRAZAOSOCIAL->text(), QStringLiteral("ORGAO SEM CONTATOS"));
        escolher(contato->CMBSEL, QStringLiteral("IRS98-CADASTRAR CONTATO"));
        escolher(contato->CMBCONTATO, QStringLiteral("FINANCEIRO"));
        contato->TXTCONTATO->setText(QStringLiteral("FABIO"));
        escolher(contato->CMBCARGO, QStringLiteral("GERENTE"));
        contato->MSKTELEFONE->setText(QStringLiteral("32221000"));
        contato->botao(ui::Tela::Botao::BTSALVAR)->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        // The contact screen is still open at this point, so the save itself must have made the
        // party screen reload its list; closing the sub-screen plays no part in it.
        QCOMPARE(t->GRIDCONTATO->linhasDados(), 1);
        QCOMPARE(t->GRIDCONTATO->texto(1, 1), QStringLiteral("FABIO"));
        QCOMPARE(t->GRIDCONTATO->texto(1, 5), QStringLiteral("FINANCEIRO"));
        QCOMPARE(t->GRIDCONTATO->texto(1, 6), QStringLiteral("GERENTE"));
        QCOMPARE(t->LBLITGCONTATO->text(), QStringLiteral("1 ITENS SELECIONADOS"));
        QVERIFY(!t->LBLITGCONTATO->isHidden());
        // ultima switched off deletion on close, so the sub-screen has to be deleted here, before
        // the party screen that opened it goes at the end of the function.
        delete contato;
    }

    // A contact saved from the notary screen belongs to the office (type 18, its
    // code) and shows in its list; a phone deleted in the sub-screen leaves it.
    void contatosDoCartorio()
    {
        const Tipo k = tipoDe(QStringLiteral("cartorio"));
        inserirParte(k, 71, QStringLiteral("CARTORIO CONTATOS"));
        // Telephone 6 has the same code 71 but type 5, so it belongs to a public body. The grid
        // must show one telephone, not two.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_IDFONE (IDFONE, CRS, IDtRS, cIDFONE, cIDFoneop, DDD, FONE, TDIGIT, SIT_REG) "
                           "VALUES (5, 71, 18, 1, 1, '11', '3456.7890', '8', 'E'), (6, 71, 5, 1, 1, '11', '1111.2222', "
                           "'8', 'E');"));
        auto t = abrir(QStringLiteral("cartorio"));
        escolher(t->CMBSEL, k.manter);
        mostrar(t.get(), QStringLiteral("CONTATOS"), QStringLiteral("71"));
        QCOMPARE(t->GRIDCONTATO->linhasDados(), 0);
        QCOMPARE(t->GRIDFONE->linhasDados(), 1);
        t->BtAlterar->click();

        t->BTCONTATO->click();
        auto *contato = ultima<partes::SIS_FRMCADASTRO_CONTATO>();
        QVERIFY(contato);
        QCOMPARE(contato->LBLCRS, QStringLiteral("71"));
        QCOMPARE(contato->LBLRAZAOSOCIAL->text(), QStringLiteral("CARTORIO CONTATOS"));
        escolher(contato->CMBSEL, QStringLiteral("IRS98-CADASTRAR CONTATO"));
        escolher(contato->CMBCONTATO, QStringLiteral("FINANCEIRO"));
        contato->TXTCONTATO->setText(QStringLiteral("ANA ESCREVENTE"));
        escolher(contato->CMBCARGO, QStringLiteral("GERENTE"));
        contato->MSKTELEFONE->setText(QStringLiteral("32221000"));
        contato->botao(ui::Tela::Botao::BTSALVAR)->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        // No WHERE is needed, since init emptied the contact table and this save wrote its single
        // row. The 18 shows that the party screen passed its own type on to the contact.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', NOME_CONTATO, CRS, IDtRS) FROM SIS_RS_CONTATO")),
                 QStringLiteral("ANA ESCREVENTE|71|18"));
        QCOMPARE(t->GRIDCONTATO->linhasDados(), 1);
        QCOMPARE(t->GRIDCONTATO->texto(1, 1), QStringLiteral("ANA ESCREVENTE"));
        QCOMPARE(t->LBLITGCONTATO->text(), QStringLiteral("1 ITENS SELECIONADOS"));
        delete contato;

        t->BTTELEFONE->click();
        auto *fones = ultima<partes::SIS_SUBFRMCADASTRO_IDFONE>();
        QVERIFY(fones);
        QCOMPARE(fones->LBLCRS, QStringLiteral("71"));
        QCOMPARE(fones->LBLIDtRS, QStringLiteral("18"));
        // The delete in the sub-screen acts on the selected row, so the row is clicked first. It
        // is the office's only telephone, hence row 1.
        teste::clicarLinha(fones->GRID, 1);
        fones->botao(ui::Tela::Botao::BtExcluir)->click();
        QCOMPARE(valor(QStringLiteral("SELECT SIT_REG FROM SIS_RS_IDFONE WHERE IDFONE = 5")), QStringLiteral("X"));
        // The party screen behind it follows the deletion: its telephone list is empty and the
        // count label is hidden instead of showing a zero.
        QCOMPARE(t->GRIDFONE->linhasDados(), 0);
        QVERIFY(t->LBLITGFONE->isHidden());
        delete fones;
    }

    // The record's live phones and channels of its own type, by number and by text,
    // cells as stored (a kind without a row, a null area code: empty); a record
    // shown next without any leaves only the headings and no count.
    void fonesECanaisDoRegistro_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::newRow("public body") << "orgao";
        QTest::newRow("notary office") << "cartorio";
    }
    void fonesECanaisDoRegistro()
    {
        QFETCH(QString, tipo);
        const Tipo k = tipoDe(tipo);
        // The type of the other registry, used for telephone 24, which has the same party code and
        // must still be left out.
        const QString outroTipo = k.idtRS == u"5" ? QStringLiteral("18") : QStringLiteral("5");
        inserirParte(k, 81, QStringLiteral("COM FONES"));
        inserirParte(k, 82, QStringLiteral("SEM FONES"));
        // Numbers and channels are chosen so that a wrong filter is noticed: the deleted rows 23
        // and 33 and the foreign row 24 would all sort to the top. In telephone 22 and channel 32
        // the kind 99 has no row, so the kind cell must stay empty while the record itself is
        // still listed.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_IDFONE (IDFONE, CRS, IDtRS, cIDFONE, cIDFoneop, DDD, FONE, OBSERVACAO, "
                           "SIT_REG) VALUES (21, 81, %1, 1, 2, '11', '3333.0000', 'RAMAL 5', 'E'), "
                           "(22, 81, %1, 99, NULL, NULL, '1111.0000', NULL, 'E'), "
                           "(23, 81, %1, 1, 1, '11', '0000.0000', NULL, 'X'), "
                           "(24, 81, %2, 1, 1, '11', '0000.1111', NULL, 'E');"
                           "INSERT INTO SIS_RS_IDCOM (IDCOM, CRS, IDtRS, cIDCOM, COMUNICACAO, OBSERVACAO, SIT_REG) VALUES "
                           "(31, 81, %1, 1, 'B@ORGAO.GOV.BR', NULL, 'E'), (32, 81, %1, 99, 'A@ORGAO.GOV.BR', 'VELHO', 'E'), "
                           "(33, 81, %1, 1, '0@ORGAO.GOV.BR', NULL, 'X');")
                .arg(k.idtRS, outroTipo));
        auto t = abrir(tipo);
        escolher(t->CMBSEL, k.consultar);
        mostrar(t.get(), QStringLiteral("COM FONES"), QStringLiteral("81"));
        QCOMPARE(t->GRIDFONE->colunas(), 6);
        QCOMPARE(t->GRIDFONE->linhasDados(), 2);
        QStringList fones;
        for (int r = 1; r <= 2; ++r) {
            QStringList celulas;
            for (int c = 0; c < 6; ++c)
                celulas << t->GRIDFONE->texto(r, c);
            fones << celulas.join(u'|');
        }
        // These rows are not sorted by the test, so their order is part of the check: 1111.0000
        // comes before 3333.0000 although its code 22 is the higher one.
        QCOMPARE(fones, (QStringList{QStringLiteral("22||||1111.0000|"), QStringLiteral("21|COMERCIAL|CLARO|11|3333.0000|RAMAL 5")}));
        QCOMPARE(t->LBLITGFONE->text(), QStringLiteral("2 ITENS SELECIONADOS"));
        QCOMPARE(t->GRIDCOM->colunas(), 5);
        QCOMPARE(t->GRIDCOM->texto(0, 4), QString());
        QCOMPARE(t->GRIDCOM->linhasDados(), 2);
        QCOMPARE(t->GRIDCOM->texto(1, 0) + u'|' + t->GRIDCOM->texto(1, 1) + u'|' + t->GRIDCOM->texto(1, 2) + u'|'
                     + t->GRIDCOM->texto(1, 3) + u'|' + t->GRIDCOM->texto(1, 4),
                 QStringLiteral("32||A@ORGAO.GOV.BR|VELHO|"));
        QCOMPARE(t->GRIDCOM->texto(2, 1), QStringLiteral("EMAIL"));
        QCOMPARE(t->LBLITGMEIOS->text(), QStringLiteral("2 ITENS SELECIONADOS"));
        QVERIFY(t->BTTELEFONE->isHidden() && t->BTCOMUNICACAO->isHidden());

        // Cancelling brings the step list back before the second record is chosen. Whatever that
        // record lacks must then be gone from both grids, with the headings kept.
        t->BTCancel->click();
        escolher(t->CMBSEL, k.consultar);
        mostrar(t.get(), QStringLiteral("SEM FONES"), QStringLiteral("82"));
        QCOMPARE(t->GRIDFONE->linhasDados(), 0);
        QCOMPARE(t->GRIDCOM->linhasDados(), 0);
        QCOMPARE(t->GRIDFONE->texto(0, 1), QStringLiteral("TIPO DE FONE"));
        QVERIFY(t->LBLITGFONE->isHidden());
        QVERIFY(t->LBLITGMEIOS->isHidden());
    }

    // The criteria of "OUTROS" and what they find.
    void pesquisa_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("criterio");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("achados");
        for (const char *tipo : {"orgao", "cartorio"}) {
            // The last column lists the codes found, joined by commas. An empty text means a
            // search that ran and found nobody, and "-" means that no search may start. The two
            // postal code rows differ in this: 04088922 is registered but no party uses it, while
            // 99999999 is not registered.
            const QString n = QString::fromLatin1(tipo);
            QTest::addRow("%s code", tipo) << n << "CODIGO" << "52" << "52";
            QTest::addRow("%s code not a number", tipo) << n << "CODIGO" << "5A" << "";
            // A postal code typed without Enter is looked up when the search starts.
            QTest::addRow("%s postal code without lookup", tipo) << n << "CEP" << "04088911" << "51,52";
            QTest::addRow("%s postal code of nobody without lookup", tipo) << n << "CEP" << "04088922" << "";
            QTest::addRow("%s postal code not registered", tipo) << n << "CEP" << "99999999" << "-";
            QTest::addRow("%s street", tipo) << n << "ENDEREÇO_RUA" << "DOS ORGAOS" << "51,52";
            QTest::addRow("%s house number", tipo) << n << "ENDEREÇO_NR" << "5" << "51,52";
            QTest::addRow("%s state registration", tipo) << n << "INSCR.ESTADUAL" << "ISENTO" << "51,52";
            for (const char *nome : {"NOME-RAZAO SOCIAL", "NOME-FANTASIA", "NOME-ETIQUETA"})
                QTest::addRow("%s %s", tipo, nome) << n << nome << "" << "51,52";
        }
    }
    void pesquisa()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, criterio);
        QFETCH(QString, texto);
        QFETCH(QString, achados);
        const Tipo k = tipoDe(tipo);
        // Both live parties share the postal code, the house number 5 and ISENTO from
        // inserirParte, so those criteria give "51,52". Party 53 differs in being deleted and must
        // stay out of every result.
        inserirParte(k, 51, QStringLiteral("PRIMEIRO"));
        inserirParte(k, 52, QStringLiteral("SEGUNDO"));
        inserirParte(k, 53, QStringLiteral("APAGADO"), QStringLiteral("X"));
        auto t = abrir(tipo);
        escolher(t->CMBSEL, k.consultar);
        escolher(t->CMBOPCAO, QStringLiteral("OUTROS"));
        QStringList criterios;
        for (int i = 0; i < t->CMBSELPESQUISA->count(); ++i)
            criterios << t->CMBSELPESQUISA->itemText(i);
        // The whole list is compared, so an added criterion or a changed order shows up here.
        QCOMPARE(criterios, (QStringList{QStringLiteral("CEP"), QStringLiteral("CNPJ"), QStringLiteral("CODIGO"),
                                         QStringLiteral("ENDEREÇO_RUA"), QStringLiteral("ENDEREÇO_NR"),
                                         QStringLiteral("ENDEREÇO_COMPL"), QStringLiteral("FONE"),
                                         QStringLiteral("INSCR.ESTADUAL"), QStringLiteral("NOME-RAZAO SOCIAL"),
                                         QStringLiteral("NOME-FANTASIA"), QStringLiteral("NOME-ETIQUETA")}));
        escolher(t->CMBSELPESQUISA, criterio);
        // The postal code has a masked box of its own; the other criteria tried here use the
        // common text box.
        if (criterio == u"CEP")
            t->MSKCEP_PESQUISA->setText(texto);
        else
            QTest::keyClicks(t->TXTOPCAO, texto);
        if (criterio == u"INSCR.ESTADUAL") {
            // Digits only: the letters never reach the box.
            QCOMPARE(t->TXTOPCAO->text(), QString());
            t->TXTOPCAO->setText(texto);
        }
        // The state is noted before the search and not assumed. When the postal code is unknown,
        // the handler has to leave the button as it found it.
        const bool botaoOculto = t->BTPESQUISAR->isHidden();
        t->BTPESQUISAR_Click();
        if (achados == u"-") {
            // The postal code is not registered: no search ran, the button is as it was.
            QVERIFY(!t->PESQUISA->pesquisando());
            QCOMPARE(Servicos::atual().mensagens.textos(),
                     QStringList{QStringLiteral("CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL !")});
            QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
            QCOMPARE(t->BTPESQUISAR->isHidden(), botaoOculto);
            return;
        }
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        QStringList codigos;
        for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
            codigos << t->GRIDDADOS->texto(r, 0);
        QCOMPARE(codigos.join(u','), achados);
        if (achados.isEmpty())
            QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                     QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"));
    }

    // A name criterion chosen after a code or a postal code was searched: the list
    // goes, no box is shown, the button stays, and the search it starts is not
    // narrowed by the value left in the hidden box or the postal code found.
    void criterioDeNomeDepoisDeOutro_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("nome");
        // Two registries, two earlier criteria and two name criteria make eight rows.
        for (const char *tipo : {"orgao", "cartorio"})
            for (const char *antes : {"CODIGO", "CEP"})
                for (const char *nome : {"NOME-RAZAO SOCIAL", "NOME-ETIQUETA"})
                    QTest::addRow("%s %s then %s", tipo, antes, nome)
                        << QString::fromLatin1(tipo) << QString::fromLatin1(antes) << QString::fromLatin1(nome);
    }
    void criterioDeNomeDepoisDeOutro()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, antes);
        QFETCH(QString, nome);
        const Tipo k = tipoDe(tipo);
        inserirParte(k, 51, QStringLiteral("PRIMEIRO"));
        inserirParte(k, 52, QStringLiteral("SEGUNDO"));
        inserirParte(k, 53, QStringLiteral("APAGADO"), QStringLiteral("X"));
        // With party 51 moved to the second postal code, a search for 04088911 finds party 52
        // alone, just as the search for code 52 does. If either value still narrowed the later
        // name search, party 51 would be missing from its result.
        db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"))
            .executar(QStringLiteral("UPDATE ") + k.tabela + QStringLiteral(" SET IDcep = 9232 WHERE CRS = 51"));
        auto t = abrir(tipo);
        escolher(t->CMBSEL, k.consultar);
        escolher(t->CMBOPCAO, QStringLiteral("OUTROS"));
        escolher(t->CMBSELPESQUISA, antes);
        // The two boxes are of different classes, so one branch is cast to the common base to give
        // the expression a single type.
        QLineEdit *caixa = antes == u"CEP" ? static_cast<QLineEdit *>(t->MSKCEP_PESQUISA) : t->TXTOPCAO;
        // The screen is not shown: the postal code is put in as the focus would let it be typed.
        if (antes == u"CEP")
            caixa->setText(QStringLiteral("04088911"));
        else
            QTest::keyClicks(caixa, QStringLiteral("52"));
        // Enter in the box brings the search button up, and a search hides it again. The second
        // Enter further down brings it back, so the change of criterion is tried with the button
        // showing.
        QTest::keyClick(caixa, Qt::Key_Return);
        QVERIFY(!t->BTPESQUISAR->isHidden());
        t->BTPESQUISAR->click();
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t->GRIDDADOS->texto(1, 0), QStringLiteral("52"));
        QVERIFY(t->BTPESQUISAR->isHidden());
        QTest::keyClick(caixa, Qt::Key_Return);
        QVERIFY(!t->BTPESQUISAR->isHidden());

        escolher(t->CMBSELPESQUISA, nome);
        // Choosing another criterion empties the list at once, before any new search.
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        for (QWidget *w : std::initializer_list<QWidget *>{t->TXTOPCAO, t->MSKCEP_PESQUISA, t->MSKCNPJ_PESQUISA,
                                                           t->MSKFONE_PESQUISA})
            QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
        QVERIFY(!t->BTPESQUISAR->isHidden());
        t->BTPESQUISAR->click();
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        // Both live parties must come back. The codes are sorted since the order is not the point
        // here.
        QStringList codigos;
        for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
            codigos << t->GRIDDADOS->texto(r, 0);
        codigos.sort();
        QCOMPARE(codigos.join(u','), QStringLiteral("51,52"));
        QVERIFY(t->BTPESQUISAR->isHidden());
    }

    // Back from the criteria to the direct grid: the name box is emptied, the match
    // option and the search mode stay, the criterion panel's Enter shows the button
    // and the list found stays until the next search; "LIMPAR PESQUISA" keeps it too.
    void opcoesDepoisDaPesquisa_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::newRow("orgao") << "orgao";
        QTest::newRow("cartorio") << "cartorio";
    }
    void opcoesDepoisDaPesquisa()
    {
        QFETCH(QString, tipo);
        const Tipo k = tipoDe(tipo);
        inserirParte(k, 71, QStringLiteral("AGUA NORTE"));
        inserirParte(k, 72, QStringLiteral("AGUA SUL"));
        auto t = abrir(tipo);
        escolher(t->CMBSEL, k.consultar);
        // The starting state: direct grid, match in any part of the name, no button. OPTCOMECA is
        // then clicked so that there is a choice different from the default to be kept.
        QCOMPARE(t->CMBOPCAO->currentText(), QStringLiteral("DIRETO GRID"));
        QVERIFY(t->FRAGRID->OPTQQPARTE->isChecked());
        QVERIFY(t->BTPESQUISAR->isHidden());
        t->FRAGRID->OPTCOMECA->click();
        t->TXTPESQUISA->setText(QStringLiteral("AGUA"));
        t->PESQUISA->pesquisar();
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);

        // Going to the criteria empties the list, with the postal code preselected and its box
        // blank. Going back to the direct grid does not empty it, as the checks further down show.
        escolher(t->CMBOPCAO, QStringLiteral("OUTROS"));
        QCOMPARE(t->CMBSELPESQUISA->currentText(), QStringLiteral("CEP"));
        QCOMPARE(t->MSKCEP_PESQUISA->text(), QStringLiteral("_____-___"));
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        escolher(t->CMBSELPESQUISA, QStringLiteral("CNPJ"));
        // The CNPJ box is left blank on purpose. The search then sets no limit and finds both
        // parties, which also shows that AGUA from the name box plays no harmful part in it.
        QTest::keyClick(t->MSKCNPJ_PESQUISA, Qt::Key_Return);
        QVERIFY(!t->BTPESQUISAR->isHidden());
        t->BTPESQUISAR_Click();
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
        QVERIFY(t->BTPESQUISAR->isHidden());

        escolher(t->CMBOPCAO, QStringLiteral("DIRETO GRID"));
        QCOMPARE(t->TXTPESQUISA->text(), QString());
        QVERIFY(t->FRAGRID->OPTCOMECA->isChecked());
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
        t->TXTPESQUISA->setText(QStringLiteral("AGUA"));
        // Clearing the search empties the name box but starts no new search, so the two rows found
        // before are still listed.
        t->FRAGRID->limpar();
        QCOMPARE(t->TXTPESQUISA->text(), QString());
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
    }

    // The name search: an apostrophe is matched as typed, a "%" keeps its
    // wildcard meaning, and the order chosen is applied.
    void pesquisaPorNome_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("ordem");
        QTest::addColumn<QString>("achados");
        for (const char *tipo : {"orgao", "cartorio"}) {
            // AGUA occurs in all three names. By name the order is AGUAS CLARAS, DEPARTAMENTO
            // D'AGUA, SANEAMENTO AGUA DO SUL, that is 63, 62, 61; by code it is the reverse.
            // D'AGUA fits just 62, and AGUA%SUL just 61, where other words stand between the two
            // parts.
            const QString n = QString::fromLatin1(tipo);
            QTest::addRow("%s apostrophe", tipo) << n << "D'AGUA" << "NOME" << "62";
            QTest::addRow("%s wildcard", tipo) << n << "AGUA%SUL" << "NOME" << "61";
            QTest::addRow("%s by name", tipo) << n << "AGUA" << "NOME" << "63,62,61";
            QTest::addRow("%s by code", tipo) << n << "AGUA" << "CODIGO" << "61,62,63";
        }
    }
    void pesquisaPorNome()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, texto);
        QFETCH(QString, ordem);
        QFETCH(QString, achados);
        const Tipo k = tipoDe(tipo);
        inserirParte(k, 61, QStringLiteral("SANEAMENTO AGUA DO SUL"));
        inserirParte(k, 62, QStringLiteral("DEPARTAMENTO D'AGUA"));
        inserirParte(k, 63, QStringLiteral("AGUAS CLARAS"));
        auto t = abrir(tipo);
        escolher(t->CMBSEL, k.consultar);
        escolher(t->CMBORDENAR, ordem);
        t->TXTPESQUISA->setText(texto);
        t->PESQUISA->pesquisar();
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        QStringList codigos;
        for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
            codigos << t->GRIDDADOS->texto(r, 0);
        QCOMPARE(codigos.join(u','), achados);
    }

    // The street of a postal code without street kind shows after its blank, and
    // the next record never keeps the previous one's street.
    void enderecoSemLogradouro()
    {
        const Tipo k = tipoDe(QStringLiteral("orgao"));
        inserirParte(k, 81, QStringLiteral("COM RUA"));
        inserirParte(k, 82, QStringLiteral("SEM RUA"));
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("UPDATE SIS_RS_ORGAOPUBLICO SET IDcep = 9232 WHERE CRS = 82"));
        auto t = abrir(QStringLiteral("orgao"));
        escolher(t->CMBSEL, k.consultar);
        mostrar(t.get(), QStringLiteral("COM RUA"), QStringLiteral("81"));
        // The name of street kind 2 is read from its table, so the test does not fix what that
        // kind is called.
        const QString logradouro = valor(QStringLiteral("SELECT LOGRADOURO FROM ZTR_LOGRADOURO WHERE CLG = 2"));
        QCOMPARE(t->ENDERECO->LBLENDERECO->text(), logradouro + QStringLiteral(" DOS ORGAOS"));
        escolher(t->CMBSEL, k.consultar);
        mostrar(t.get(), QStringLiteral("SEM RUA"), QStringLiteral("82"));
        // With no kind the line still gets its separating blank: an empty kind, one blank and SEM
        // LOGRADOURO. The blank in front is expected, and the kind of party 81 must not be left
        // before it.
        QCOMPARE(t->ENDERECO->LBLENDERECO->text(), QStringLiteral(" SEM LOGRADOURO"));
    }

    // A record shown after another: a postal code gone from its table, a species gone
    // from its list, no phone, fax nor CNPJ. Nothing of the record before stays on the
    // screen, and the class and indicator lists are left as they were.
    void registroSemReferencias_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::newRow("public body") << "orgao";
        QTest::newRow("notary office") << "cartorio";
    }
    void registroSemReferencias()
    {
        QFETCH(QString, tipo);
        const Tipo k = tipoDe(tipo);
        inserirParte(k, 91, QStringLiteral("COMPLETO"));
        inserirParte(k, 92, QStringLiteral("SEM REFERENCIAS"));
        // Postal code 9299 is added, given to party 92 and then removed, which leaves the party
        // pointing to a row that is gone. The species code 9999 has no row either, and the CNPJ,
        // both numbers and the state registration are null.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES "
                           "(9299, '04088-999', 1, 2, 'QUE SUMIU', 9231, 'E');"
                           "UPDATE ")
                + k.tabela
                + QStringLiteral(" SET IDcep = 9299, IDeRS = 9999, CNPJ = NULL, TELEFONE = NULL, FAX = NULL, "
                                 "IE = NULL WHERE CRS = 92;"
                                 "DELETE FROM ZTR_CEP WHERE IDcep = 9299"));
        auto t = abrir(tipo);
        escolher(t->CMBSEL, k.consultar);
        mostrar(t.get(), QStringLiteral("COMPLETO"), QStringLiteral("91"));
        // These checks make sure that the first record really fills the fields. Without them,
        // empty fields after the second record would not show that anything had been cleared.
        QCOMPARE(t->ENDERECO->MSKCEP->text(), QStringLiteral("04088-911"));
        QCOMPARE(t->ENDERECO->LBLCIDADE->text(), QStringLiteral("SAO PAULO"));
        QCOMPARE(t->MSKTELEFONE->text(), QStringLiteral("1111-2222"));
        QCOMPARE(t->MSKCNPJ->text(), kCnpj);
        QCOMPARE(t->TXTIE->text(), QStringLiteral("ISENTO"));
        QVERIFY(!t->CMBCADASTRO->currentText().isEmpty());
        // The class and the indicator do not follow the record, so their values are noted here and
        // must be the same after party 92 is shown.
        const QString classe = t->CMBCLASSE->currentText();
        const QString indicador = t->CMBINDICADORIE->currentText();
        const QString codigoIndicador = t->LBLCODIDIE;

        escolher(t->CMBSEL, k.consultar);
        mostrar(t.get(), QStringLiteral("SEM REFERENCIAS"), QStringLiteral("92"));
        QCOMPARE(t->TXTNOMECLIENTE->text(), QStringLiteral("SEM REFERENCIAS"));
        QCOMPARE(t->TXTFANTASIA->text(), QStringLiteral("FANT"));
        QCOMPARE(t->ENDERECO->TXTNUMERO->text(), QStringLiteral("5"));
        // Empty means different things by kind of field: masked boxes go back to their pattern of
        // underscores, labels and codes to an empty text. What party 92 does have, its name, trade
        // name and number, is still shown.
        QCOMPARE(t->ENDERECO->MSKCEP->text(), QStringLiteral("_____-___"));
        QCOMPARE(t->ENDERECO->LBLIDcep, QString());
        for (QLabel *l : {t->ENDERECO->LBLENDERECO, t->ENDERECO->LBLBAIRRO, t->ENDERECO->LBLREGIAOCIDADE,
                          t->ENDERECO->LBLCIDADE, t->ENDERECO->LBLCMUN, t->ENDERECO->LBLESTADO, t->ENDERECO->LBLUF,
                          t->ENDERECO->LBLPAIS, t->ENDERECO->LBLCPAIS})
            QCOMPARE(l->text(), QString());
        QCOMPARE(t->ENDERECO->LBLcBAIRRO, QString());
        QCOMPARE(t->ENDERECO->LBLCUF, QString());
        QCOMPARE(t->CMBCADASTRO->currentText(), QString());
        QCOMPARE(t->LBLIDeRS, QString());
        QCOMPARE(t->MSKCNPJ->text(), QStringLiteral("__.___.___/____-__"));
        QCOMPARE(t->MSKTELEFONE->text(), QStringLiteral("____-____"));
        QCOMPARE(t->MSKFAX->text(), QStringLiteral("____-____"));
        QCOMPARE(t->TXTIE->text(), QString());
        QCOMPARE(t->LBLIDtRS, k.idtRS);
        QCOMPARE(t->CMBCLASSE->currentText(), classe);
        QCOMPARE(t->CMBINDICADORIE->currentText(), indicador);
        QCOMPARE(t->LBLCODIDIE, codigoIndicador);
    }

    // A postal code looked up whose street has no kind: the street line is the
    // empty kind, one blank and the street, as the look-up joins them.
    void ruaSemTipoNaConsulta_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::newRow("public body") << "orgao";
        QTest::newRow("notary office") << "cartorio";
    }
    void ruaSemTipoNaConsulta()
    {
        QFETCH(QString, tipo);
        auto t = abrir(tipo);
        escolher(t->CMBSEL, tipoDe(tipo).incluir);
        // The kindless code is looked up first and one with a kind second, so the second line also
        // shows that the empty kind is not carried over.
        t->ENDERECO->MSKCEP->setText(QStringLiteral("04088922"));
        t->ENDERECO->MSKCEP_Enter();
        QCOMPARE(t->ENDERECO->LBLIDcep, QStringLiteral("9232"));
        QCOMPARE(t->ENDERECO->LBLENDERECO->text(), QStringLiteral(" SEM LOGRADOURO"));
        t->ENDERECO->MSKCEP->setText(QStringLiteral("04088911"));
        t->ENDERECO->MSKCEP_Enter();
        const QString logradouro = valor(QStringLiteral("SELECT LOGRADOURO FROM ZTR_LOGRADOURO WHERE CLG = 2"));
        QCOMPARE(t->ENDERECO->LBLENDERECO->text(), logradouro + QStringLiteral(" DOS ORGAOS"));
    }

    // The postal-code screen opened by "CEP" knows each registry by its title
    // and hands the code chosen there back into its address.
    void cepDevolvido_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("legenda");
        QTest::newRow("public body") << "orgao" << "CADASTRO CEP-CADASTRO ORGAOPUBLICO";
        QTest::newRow("notary office") << "cartorio" << "CADASTRO CEP-CADASTRO CARTORIO";
    }
    void cepDevolvido()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, legenda);
        auto t = abrir(tipo);
        escolher(t->CMBSEL, tipoDe(tipo).incluir);
        t->ENDERECO->BTCEP->click();
        auto *cep = ultima<partes::SIS_FRMCEP>();
        QVERIFY(cep);
        QCOMPARE(cep->windowTitle(), legenda);
        // The code is put into the label directly, in place of a search in the postal-code screen.
        // The load button's handler then passes it on, and the party screen has to fill in
        // 04088-911 and the district from code 9231 alone.
        cep->LBLIDcep->setText(QStringLiteral("9231"));
        cep->BTCARREGAR_Click();
        QCOMPARE(t->ENDERECO->LBLIDcep, QStringLiteral("9231"));
        QCOMPARE(t->ENDERECO->MSKCEP->text(), QStringLiteral("04088-911"));
        QCOMPARE(t->ENDERECO->LBLBAIRRO->text(), QStringLiteral("BAIRRO ORGAOS"));
        // The party screen is checked while the postal-code screen still exists; it is then
        // deleted by hand because ultima took over its ownership.
        delete cep;
    }

    // Two workstations saving one CNPJ at once: one party is stored, the other
    // save is refused.
    void estacoesComUmDocumento_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::newRow("public body") << "orgao";
        QTest::newRow("notary office") << "cartorio";
    }
    void estacoesComUmDocumento()
    {
        QFETCH(QString, tipo);
        const Tipo k = tipoDe(tipo);
        // The workstations are separate processes, so each has its own connection and memory. The
        // helper program must be in the same directory as this test's executable.
        const QString programa = QCoreApplication::applicationDirPath() + QStringLiteral("/trabalhador_cadastro_razao");
        std::vector<std::unique_ptr<QProcess>> estacoes;
        // Both processes are started before either is waited for, so that their saves can overlap.
        // Waiting inside this loop would run them one after the other and test nothing.
        for (int id = 1; id <= 2; ++id) {
            auto p = std::make_unique<QProcess>();
            p->start(programa, {k.tabela, QString::number(id), QStringLiteral("1"), k.idtRS, kCnpj});
            estacoes.push_back(std::move(p));
        }
        QStringList saidas;
        for (auto &p : estacoes) {
            // Up to two minutes for each process. An exit code of 0 is expected from the refused
            // one too, since a refusal is a normal result that it reports on its output.
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitCode(), 0);
            saidas << QString::fromUtf8(p->readAllStandardOutput()).trimmed();
        }
        // Exactly one refusal: none would mean that both stored the CNPJ, two that nobody did. The
        // count in the table confirms it from the other side.
        QCOMPARE(saidas.count(QStringLiteral("RECUSADO")), 1);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM ") + k.tabela + QStringLiteral(" WHERE CNPJ = ?"), {kCnpj}),
                 QStringLiteral("1"));
    }

    // The state registration criterion takes 20 digits whatever criterion came
    // before it.
    void criterioIeComVinteDigitos_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("anterior");
        // The criteria contain a letter outside ASCII, so they are converted from UTF-8, while the
        // registry names can be read as Latin-1.
        for (const char *tipo : {"orgao", "cartorio"})
            for (const char *anterior : {"ENDEREÇO_NR", "ENDEREÇO_RUA"})
                QTest::newRow(qPrintable(QString::fromLatin1(tipo) + u' ' + QString::fromUtf8(anterior)))
                    << QString::fromLatin1(tipo) << QString::fromUtf8(anterior);
    }
    void criterioIeComVinteDigitos()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, anterior);
        const Tipo k = tipoDe(tipo);
        auto t = abrir(tipo);
        escolher(t->CMBSEL, k.consultar);
        escolher(t->CMBOPCAO, QStringLiteral("OUTROS"));
        // Another criterion is chosen first so that the box may carry that one's limit when
        // INSCR.ESTADUAL is chosen.
        escolher(t->CMBSELPESQUISA, anterior);
        escolher(t->CMBSELPESQUISA, QStringLiteral("INSCR.ESTADUAL"));
        QVERIFY(!t->TXTOPCAO->isHidden());
        // 22 digits are typed and the first 20 remain, so the last two, 1 and 2, are refused. Key
        // events are used because the limit concerns typing.
        QTest::keyClicks(t->TXTOPCAO, QStringLiteral("1234567890123456789012"));
        QCOMPARE(t->TXTOPCAO->text(), QStringLiteral("12345678901234567890"));
    }

    // A contacts list that cannot be read is recorded under each registry's own
    // tag and under the name its error registry knows it by.
    void contatosIlegiveisRegistrados_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("etiqueta");
        QTest::newRow("orgao") << "orgao" << "S-0188-00059";
        QTest::newRow("cartorio") << "cartorio" << "S-0499-00056";
    }
    void contatosIlegiveisRegistrados()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, etiqueta);
        // Empties the error log first, because the test expects to find exactly one entry in it.
        teste::limparRegistroErros();
        auto t = abrir(tipo);
        // A code is put into the label by hand, so the list can be loaded without a party being
        // stored or picked.
        t->LBLCRS->setText(QStringLiteral("1"));
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("RENAME TABLE SIS_RS_CONTATO TO tst_contato_fora;"));
        // With the table renamed the read has to fail. The table gets its name back straight
        // after, before any check, because a failed check would leave the function and the
        // following tests would run without the contact table.
        t->CARREGAR_GRIDCONTATO();
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("RENAME TABLE tst_contato_fora TO SIS_RS_CONTATO;"));
        // A read failure of this kind ends the program through the shutdown service, which in the
        // test only notes the request. The recorded name is CARREGA_GRIDCONTATO, without the
        // second R of the method that was called.
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r[0].texto(u"ERRO"), QStringLiteral("CARREGA_GRIDCONTATO"));
    }

    // Cancel empties its clearing list; the other fields keep the record shown last.
    void cancelar()
    {
        const Tipo k = tipoDe(QStringLiteral("cartorio"));
        inserirParte(k, 91, QStringLiteral("MOSTRADO"));
        // inserirParte sets neither e-mail nor label, so both are given a value here. Otherwise
        // finding them empty after the cancel would show nothing.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("UPDATE SIS_RS_CARTORIO SET EMAIL = 'A@B.COM.BR', "
                                                          "ETIQUETA = 'ETQ' WHERE CRS = 91"));
        auto t = abrir(QStringLiteral("cartorio"));
        escolher(t->CMBSEL, k.consultar);
        mostrar(t.get(), QStringLiteral("MOSTRADO"), QStringLiteral("91"));
        QVERIFY(t->BtExcluir->isHidden());
        // Cancel has to empty the code, the name, the CNPJ, the street, the e-mail, the label and
        // the telephone, each to its own empty form. The next insert would otherwise start with
        // data of the party shown before.
        t->BTCancel->click();
        // The object name differs from the member name, so code that looks the button up by object
        // name has to use BTCANCELAR.
        QCOMPARE(t->BTCancel->objectName(), QStringLiteral("BTCANCELAR"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(t->LBLCRS->text(), QString());
        QCOMPARE(t->TXTNOMECLIENTE->text(), QString());
        QCOMPARE(t->MSKCNPJ->text(), QStringLiteral("__.___.___/____-__"));
        QCOMPARE(t->ENDERECO->LBLENDERECO->text(), QString());
        // Nothing of the record shown waits for the next new one.
        QCOMPARE(t->TXTEMAIL->text(), QString());
        QCOMPARE(t->TXTETIQUETA->text(), QString());
        QCOMPARE(t->MSKTELEFONE->text(), QStringLiteral("____-____"));
    }
};

// The moc output is included at the very end because the Q_OBJECT class is defined in this source
// file; the generated code needs the full class definition before it.
ARV_TEST_MAIN(tst_CadastroOrgaoCartorio)
#include "tst_cadastro_orgao_cartorio.moc"
