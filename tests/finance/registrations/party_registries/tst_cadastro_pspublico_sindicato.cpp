/*
 * Drives two party registries, public-service providers and unions, through one shared screen
 * class against a test database. A Tipo value carries what differs between the kinds. A test
 * usually opens the screen with it, brings the screen into a mode by choosing in the action combo,
 * clicks, and then compares widgets, recorded messages and rows read back by SQL. The registry
 * tables and recorded messages are cleared before each test run, while the postal-code rows are
 * inserted once and shared. Tests that add postal codes of their own therefore remove them again
 * themselves. One test also starts a separate worker program, which must stand beside the test
 * executable.
 */
#include "finance/registrations/party_registries/sis_frmcadastro_pspublico.h"
#include "finance/registrations/party_registries/sis_frmcadastro_sindicato.h"

#include "parties/pesquisa_partes.h"
#include "parties/registries/bloco_endereco.h"
#include "parties/sis_frmcadastro_contato.h"
#include "parties/sis_subfrmcadastro_idfone.h"

#include "core/db/conexao.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"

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
#include <QScopeGuard>
#include <QRadioButton>
#include <QTabWidget>

#include <memory>

using namespace arv;
using arv::teste::BancoTeste;
using arv::teste::escolher;
using arv::teste::Servicos;
using arv::teste::valor;
using cadastros::CadastroPrestadorSindicato;

namespace {

// One chain of address rows: the postal code points to the district, the district to the city and
// region, so they are inserted from parent to child. Region, district and code share the key 9261,
// which the tests expect in LBLIDcep and LBLCODPESQUISA after looking up 04089-900. INSERT IGNORE
// lets the region and city be there already. Street kind 2 is what makes the address read "RUA DOS
// SERVICOS".
const QString kCeps = QStringLiteral(
    "INSERT IGNORE INTO ZTR_REGIAO (cREGIAO, REGIAO, SIT_REG) VALUES (9261, 'ZONA PS', 'E');"
    "INSERT IGNORE INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (3550308, 'SAO PAULO', 35, 'E');"
    "INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun, cREGIAO, SIT_REG) VALUES (9261, 'BAIRRO PS', 3550308, 9261, 'E');"
    "INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES "
    " (9261, '04089-900', 1, 2, 'DOS SERVICOS', 9261, 'E');");

// The CNPJ with its punctuation, as the tables hold it and the box shows it. preencher sets the
// same number as bare digits, 11444777000161, so a stored value equal to this text also proves the
// masking.
const QString kCnpj = QStringLiteral("11.444.777/0001-61");

// The two kinds of the screen, by the values their tests differ in.
struct Tipo {
    // tabela is also the prefix of the species table (tabela + "_ESPECIE"). idtRS is the party
    // type as text, because it is both spliced into SQL and compared with the screen's LBLIDtRS.
    // titulo begins the help line, legenda is the window title, and incluir, manter and consultar
    // are the exact entries of the action combo. pergunta is the question asked before a delete.
    QString titulo, tabela, idtRS, legenda, incluir, manter, consultar, pergunta;
    // True where an insert cuts the trade name to 20 characters. It says nothing about a change,
    // which stores the whole name for both kinds.
    bool cortaFantasia = false;
};

// The values are given by position, so they must follow the order in which Tipo declares its
// fields; two swapped texts would still compile.
Tipo tipo(const QString &nome)
{
    if (nome == u"PS PUBLICO")
        return {QStringLiteral("CADASTRO PS PUBLICO"), QStringLiteral("SIS_RS_PSPUBLICO"), QStringLiteral("17"),
                QStringLiteral("CADASTRO DE ORGÃO PRESTADOR DE SERVIÇO PUBLICO"),
                QStringLiteral("IRS17-CADASTRAR PS PUBLICO"), QStringLiteral("ERS17-MANUTENÇÃO PS PUBLICO"),
                QStringLiteral("CRS17-CONSULTAR PS PUBLICO"),
                QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE PS PUBLICO DO CADASTRO ?"), false};
    // Whatever name is not "PS PUBLICO" ends here, so a data row with a mistyped kind would run as
    // a union instead of failing.
    return {QStringLiteral("CADASTRO SINDICATO"), QStringLiteral("SIS_RS_SINDICATO"), QStringLiteral("25"),
            QStringLiteral("CADASTRO DE SINDICATO"), QStringLiteral("IRS25-CADASTRAR SINDICATO"),
            QStringLiteral("ERS25-MANUTENÇÃO SINDICATO"), QStringLiteral("CRS25-CONSULTAR SINDICATO"),
            QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE SINDICATO DO CADASTRO ?"), true};
}

// The stored party as one text: the columns its insert writes, in their order.
QString linha(const Tipo &k, const QString &crs)
{
    // CONCAT_WS leaves out NULL arguments, which would shift the fields after them, so nullable
    // columns go through IFNULL and appear as the word NULL. Creation date and time are reduced to
    // 1 or 0, since their values depend on when the test runs. The table name has to be joined
    // into the text because a placeholder can stand for a value but not for an identifier; the
    // code is bound as an integer.
    return valor(QStringLiteral("SELECT CONCAT_WS('|', IDcRS, IDtRS, IFNULL(IDeRS, 'NULL'), RAZAO_SOCIAL, "
                                "IFNULL(FANTASIA, 'NULL'), IFNULL(ETIQUETA, 'NULL'), IFNULL(IDcep, 'NULL'), NUMERO, "
                                "IFNULL(COMPLEMENTO, 'NULL'), CCE, CLASSE, CNPJ, IE, TELEFONE, FAX, IFNULL(EMAIL, "
                                "'NULL'), IFNULL(SITE, 'NULL'), IFNULL(CONTATO_PRINCIPAL, 'NULL'), DT_EM IS NOT NULL, "
                                "HR_EM IS NOT NULL, CUS, SIT_REG) FROM ")
                     + k.tabela + QStringLiteral(" WHERE CRS = ?"),
                 {crs.toInt()});
}

// Fetches the window the test navigator recorded last and casts it to the class the caller
// expects. A window of another class, or none, gives null. The caller becomes responsible for
// deleting it: abrir wraps it in a unique_ptr, and the tests of the sub-screens call delete.
template <typename T>
T *ultima()
{
    auto *t = qobject_cast<T *>(Servicos::atual().navegador.ultima());
    // With this attribute left on, Qt would delete the window when it closes, and the owner's
    // later delete would be a second one.
    if (t)
        t->setAttribute(Qt::WA_DeleteOnClose, false);
    return t;
}

} // namespace

// QTest calls the private slots by name: a slot X with a partner X_data runs once for each row
// that X_data adds. The helpers above the slots section are ordinary methods, so QTest does not
// run them as tests.
class tst_CadastroPsPublicoSindicato : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    // The opening functions are called for their effect and the window is then picked up through
    // ultima, so nothing else may open in between. Both kinds must produce the same screen class;
    // otherwise the pointer returned is null, which abertura checks for.
    std::unique_ptr<CadastroPrestadorSindicato> abrir(const Tipo &k)
    {
        if (k.idtRS == u"17")
            cadastros::abrirSisFrmCadastroPsPublico(sessao_, nullptr);
        else
            cadastros::abrirSisFrmCadastroSindicato(sessao_, nullptr);
        return std::unique_ptr<CadastroPrestadorSindicato>(ultima<CadastroPrestadorSindicato>());
    }

    // Leaves a complete, valid new party in the boxes, not yet saved. Tests save it as it is or
    // spoil one field first. E-mail, site, main contact and fax stay untouched, and salvar expects
    // them stored as NULL or as the bare phone mask.
    static void preencher(CadastroPrestadorSindicato *t, const Tipo &k)
    {
        // The insert step comes first because it opens the pages for a new party and puts the
        // start values in them.
        escolher(t->CMBSEL, k.incluir);
        // QCOMPARE returns from the function it stands in. Here that ends this helper with the
        // test marked as failed, while the calling test still goes on to its next statement.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        t->TXTNOMECLIENTE->setText(QStringLiteral("PARTE TESTE"));
        // The text has 29 characters, long enough to show the cut at 20 that a new union gets:
        // "FANTASIA DE TRINTA C".
        t->TXTFANTASIA->setText(QStringLiteral("FANTASIA DE TRINTA CARACTERES"));
        t->TXTETIQUETA->setText(QStringLiteral("ETQ"));
        t->MSKCNPJ->setText(QStringLiteral("11444777000161"));
        // Marks the party as exempt, stored as ISENTO in the state registration. Without it or a
        // typed registration the save is refused, which the "ie" case of consistencias relies on.
        t->OPTISENTO->click();
        // Takes the second entry by position instead of by name. salvar works out the same species
        // in SQL by sorting on the name and skipping one row, so the two agree as long as the list
        // is in name order with no blank entry in front.
        escolher(t->CMBESPECIE_RS, t->CMBESPECIE_RS->itemText(1));
        t->MSKTELEFONE->setText(QStringLiteral("33334444"));
        t->ENDERECO->MSKCEP->setText(QStringLiteral("04089900"));
        // Calls the handler of the Enter key directly. It is the lookup that turns the typed code
        // into the key 9261; the text alone gives the party no address.
        t->ENDERECO->MSKCEP_Enter();
        // The lookup of a street's code does not fill in the house number, and the save demands
        // one.
        t->ENDERECO->TXTNUMERO->setText(QStringLiteral("10"));
    }

    // Searches by name and clicks the row whose column 0 holds the code. The screen must already
    // be in its maintain or consult step. nome can be a fragment from anywhere in the name:
    // "TESTE" finds "PARTE TESTE". If no row has the code nothing is clicked, and the checks at
    // the end fail.
    static void mostrar(CadastroPrestadorSindicato *t, const QString &nome, const QString &crs)
    {
        t->TXTPESQUISA->setText(nome);
        t->PESQUISA->pesquisar();
        // The grid may be read only after this wait reports success; before it, the rows could
        // still be those of an earlier state.
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        // Data rows count from 1, because row 0 holds the headings; the bound is therefore
        // inclusive.
        for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
            if (t->GRIDDADOS->texto(r, 0) == crs) {
                teste::clicarLinha(t->GRIDDADOS, r);
                break;
            }
        // SEL is the state between picking a party and choosing to change or delete it. Checking
        // the code as well proves that the click landed on the intended row.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(t->LBLCRS->text(), crs);
    }

    // Gives the object names of the buttons not hidden, in the fixed order of the list below and
    // not in screen order, so expected lists must follow that order. isHidden looks at the
    // button's own flag, so the answer does not depend on the window being on screen, as isVisible
    // would.
    static QStringList visiveis(CadastroPrestadorSindicato *t)
    {
        QStringList b;
        // Object names can differ from the members: BtSair reports "BTSAIR" and BTCOMUNICACAO
        // reports "BTCOMUNICAÇÃO". Expected lists use the object names.
        for (QPushButton *p : {t->BtSalvar, t->BtAlterar, t->BtExcluir, t->BTCancel, t->BTAJUDA, t->BtSair,
                               t->BTPESQUISAR, t->BTCONTATO, t->BTTELEFONE, t->BTCOMUNICACAO})
            if (!p->isHidden())
                b << p->objectName();
        return b;
    }

    // Shared rows for the tests that run once for each kind. The column name must match the
    // variable in their QFETCH(QString, kind), and the values are the names that tipo understands.
    static void tipos()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("public-service provider") << QStringLiteral("PS PUBLICO");
        QTest::newRow("union") << QStringLiteral("SINDICATO");
    }

private Q_SLOTS:
    // QTest runs this once before the first test. The session values set here come back in later
    // checks: user 7 is the CUS column of a saved party, and the date is the one a new party shows
    // as 10/05/2024.
    void initTestCase()
    {
        sessao_.CUS = 7;
        sessao_.data = QDate(2024, 5, 10);
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), kCeps);
    }
    // Runs once after the last test and deletes from child to parent, the reverse of the
    // insertion, so no row is left pointing to a deleted one in between. The city row is not
    // removed.
    void cleanupTestCase()
    {
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("DELETE FROM ZTR_CEP WHERE IDcep = 9261;"
                                                          "DELETE FROM ZTR_BAIRRO WHERE cBAIRRO = 9261;"
                                                          "DELETE FROM ZTR_REGIAO WHERE cREGIAO = 9261;"));
    }
    // QTest calls this before every test function and again before each data row. Empty tables are
    // what let the tests read "the" row without a WHERE, expect a count of 0, and use the same
    // fixed codes in row after row. The postal-code tables are not among those cleared.
    void init()
    {
        Servicos::atual().limpar();
        BancoTeste::atual().limpar(QStringLiteral("arventis"),
                                   {QStringLiteral("SIS_RS_PSPUBLICO"), QStringLiteral("SIS_RS_SINDICATO"),
                                    QStringLiteral("SIS_RS_CONTATO"), QStringLiteral("SIS_RS_IDFONE"),
                                    QStringLiteral("SIS_RS_IDCOM")});
    }

    // Opening shows the action combo with the kind's steps, its help line and
    // only help and exit; the insert step opens the pages for a new party.
    void abertura_data() { tipos(); }
    void abertura()
    {
        QFETCH(QString, kind);
        const Tipo k = tipo(kind);
        auto t = abrir(k);
        // The later lines dereference the window, so a failed cast has to stop the test here.
        QVERIFY(t);
        QCOMPARE(t->windowTitle(), k.legenda);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(t->LBLIDtRS, k.idtRS);
        // The three entries are the kind's insert, maintain and consult steps.
        QCOMPARE(t->CMBSEL->count(), 3);
        // Only the beginning of the help line is compared; what follows the last dash is left
        // open.
        QVERIFY(t->LBLAJUDA->text().startsWith(k.titulo + QStringLiteral(" - SELECIONE OPÇÃO DESEJADA -")));
        QCOMPARE(visiveis(t.get()), (QStringList{QStringLiteral("BTAJUDA"), QStringLiteral("BTSAIR")}));
        QVERIFY(!t->GRIDDADOS->isHidden());
        QVERIFY(t->TABGERAL->isHidden());
        // The window opens within a 1024x768 monitor.
        QVERIFY(t->minimumSizeHint().width() <= 1024);
        // 28 pixels less than the monitor's 768. This looks at the minimum size of the contents,
        // whereas linhaDoAlto measures the shown window with its frame against the full height.
        QVERIFY(t->minimumSizeHint().height() <= 740);

        escolher(t->CMBSEL, k.incluir);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        QCOMPARE(visiveis(t.get()),
                 (QStringList{QStringLiteral("BtSalvar"), QStringLiteral("BTCancel"), QStringLiteral("BTAJUDA"),
                              QStringLiteral("BTSAIR")}));
        // The member and the object name differ here, as they do for CMBESPECIE_RS below. The test
        // fixes the object name.
        QCOMPARE(t->CMBTIPO->objectName(), QStringLiteral("CMBCADASTRO"));
        QCOMPARE(t->CMBTIPO->currentText(), QStringLiteral("RAZAO"));
        // A new party starts as RAZAO and the user cannot change it. The same combo reads UNICO
        // once a stored party is picked, as salvar shows.
        QVERIFY(!t->CMBTIPO->isEnabled());
        // The action combo is locked while a new party is being entered, so leaving the mode goes
        // through cancel or save.
        QVERIFY(!t->CMBSEL->isEnabled());
        // Both dates come from the session date set in initTestCase and not from the computer's
        // clock, so the expected text can be fixed.
        QCOMPARE(t->LblDtCadastro->text(), QStringLiteral("10/05/2024"));
        QCOMPARE(t->LBLDTULTIMOCONTATO->text(), QStringLiteral("10/05/2024"));
        QCOMPARE(t->CMBESPECIE_RS->objectName(), QStringLiteral("CMBESPECIE"));
        // The species come from the database, so only a lower bound is asked for. preencher needs
        // at least two of them.
        QVERIFY(t->CMBESPECIE_RS->count() >= 4);
        QVERIFY(t->TXTCONTATOPRINCIPAL->isHidden());
        QVERIFY(!t->ENDERECO->FRAENDERECO_PRINCIPAL_AJUDA->isHidden());
        t->BTCancel->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
    }

    // Typed keys arrive in capitals and each box drops what it must not hold;
    // Enter in the trade name goes on to the CNPJ, whose digits fill it from
    // its first place.
    void teclas()
    {
        const Tipo k = tipo(QStringLiteral("SINDICATO"));
        auto t = abrir(k);
        escolher(t->CMBSEL, k.incluir);
        // Focus checks need an active window: QApplication::focusWidget() returns null while no
        // window of the program has the keyboard focus. The wait is needed because activation
        // takes effect through later events.
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t.get()));
        // The company name drops the dot but keeps the blank and the comma. keyClicks sends real
        // key events, which is what exercises the filter and the capitals; setText would bypass
        // the key handling.
        QTest::keyClicks(t->TXTNOMECLIENTE, QStringLiteral("sind. a,b"));
        QCOMPARE(t->TXTNOMECLIENTE->text(), QStringLiteral("SIND A,B"));
        // The e-mail box has the opposite rule for these two signs: the comma goes, while the dot
        // and the at sign stay.
        QTest::keyClicks(t->TXTEMAIL, QStringLiteral("a,b@c.com"));
        QCOMPARE(t->TXTEMAIL->text(), QStringLiteral("AB@C.COM"));
        t->TXTFANTASIA->setFocus();
        // The trade name drops both signs, so "x,y.z" ends as XYZ.
        QTest::keyClicks(t->TXTFANTASIA, QStringLiteral("x,y.z"));
        QCOMPARE(t->TXTFANTASIA->text(), QStringLiteral("XYZ"));
        QTest::keyClick(t->TXTFANTASIA, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), t->MSKCNPJ);
        // Fifteen keys, one of them a letter. With the "a" dropped the fourteen digits
        // 11444777000161 remain, and they fill the mask exactly to 11.444.777/0001-61. If the
        // cursor had not been at the first place, the digits would not line up.
        QTest::keyClicks(t->MSKCNPJ, QStringLiteral("1144a4777000161"));
        QCOMPARE(t->MSKCNPJ->text(), kCnpj);
        QTest::keyClick(t->MSKCNPJ, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), t->TXTIE);
    }

    // Insert, change, the name refused on a change, and the delete answered No
    // and Yes; over both kinds.
    void salvar_data() { tipos(); }
    // Follows a single party through its whole life on one window. The steps build on each other,
    // so each one needs the row and the mode that the step before it left behind.
    void salvar()
    {
        QFETCH(QString, kind);
        const Tipo k = tipo(kind);
        auto t = abrir(k);
        preencher(t.get(), k);
        t->BtSalvar->click();
        // The list holds whatever was recorded since init cleared it, so an empty list proves that
        // the save went through without a single message.
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        // After a save the screen is back at its start and shows no code, so the new party's code
        // has to be read from the table.
        QCOMPARE(t->LBLCRS->text(), QString());
        // No WHERE is needed: init emptied the table and just one party has been saved since.
        const QString crs = valor(QStringLiteral("SELECT CRS FROM ") + k.tabela);
        // The complement code is looked up by its name instead of being written as a number. It
        // must be the one stored, because the postal code used here has no complement.
        const QString cce = valor(QStringLiteral("SELECT CCE FROM ZTR_COMPLEMENTO WHERE NOME_CCE = 'S/COMPLEMENTO'"));
        // Gives the code of the second species by name, the same entry that preencher chose by
        // position.
        const QString especie = valor(QStringLiteral("SELECT IDeRS FROM ") + k.tabela + QStringLiteral("_ESPECIE "
                                                                                                       "ORDER BY ESPECIE_RS LIMIT 1 OFFSET 1"));
        // A new union keeps only the first 20 characters of its trade name.
        const QString fantasia = k.cortaFantasia ? QStringLiteral("FANTASIA DE TRINTA C")
                                                 : QStringLiteral("FANTASIA DE TRINTA CARACTERES");
        // The expected row in the column order of linha: class, type, species, names, label,
        // postal-code key 9261, number 10, no complement, its code, J, CNPJ, ISENTO, phone, blank
        // fax, three NULLs, date and time present (1|1), user 7, live (E). The bar right after the
        // trade name matters further down, where a replace looks for "FANTASIA DE TRINTA C|" and
        // so matches the cut name but not the whole one.
        const QString guardada = QStringLiteral("1|") + k.idtRS + u'|' + especie + QStringLiteral("|PARTE TESTE|")
                                 + fantasia + QStringLiteral("|ETQ|9261|10|NULL|") + cce
                                 + QStringLiteral("|J|11.444.777/0001-61|ISENTO|3333-4444|____-____|NULL|NULL|NULL|1|1|7|E");
        QCOMPARE(linha(k, crs), guardada);

        // The change writes the whole trade name and an emptied e-mail as NULL.
        escolher(t->CMBSEL, k.manter);
        mostrar(t.get(), QStringLiteral("TESTE"), crs);
        QCOMPARE(t->CMBTIPO->currentText(), QStringLiteral("UNICO"));
        QCOMPARE(t->TXTIE->text(), QStringLiteral("ISENTO"));
        // An exempt party has its registration box locked, so the word ISENTO cannot be overtyped.
        QVERIFY(!t->TXTIE->isEnabled());
        // Only the length of a dd/MM/yyyy date is checked, ten characters, so the result does not
        // hang on which day was stored.
        QCOMPARE(t->LblDtCadastro->text().size(), 10);
        QCOMPARE(visiveis(t.get()),
                 (QStringList{QStringLiteral("BtAlterar"), QStringLiteral("BtExcluir"), QStringLiteral("BTCancel"),
                              QStringLiteral("BTAJUDA"), QStringLiteral("BTSAIR")}));
        // Picking a party only shows it; this click is what moves the screen from SEL to ALTERAR
        // and makes Salvar write an update.
        t->BtAlterar->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("ALTERAR"));
        t->TXTFANTASIA->setText(QStringLiteral("FANTASIA DE TRINTA CARACTERES"));
        t->TXTEMAIL->setText(QStringLiteral("A@B.COM"));
        t->BtSalvar->click();
        // For a union this is where the 20 stored characters grow to the full 29, since a change
        // does not cut the name.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', FANTASIA, EMAIL) FROM ") + k.tabela),
                 QStringLiteral("FANTASIA DE TRINTA CARACTERES|A@B.COM"));
        // A save returns the screen to its start, so the party has to be searched and picked again
        // before the next change. Doing so also proves that the stored e-mail comes back into its
        // box.
        escolher(t->CMBSEL, k.manter);
        mostrar(t.get(), QStringLiteral("TESTE"), crs);
        QCOMPARE(t->TXTEMAIL->text(), QStringLiteral("A@B.COM"));
        t->BtAlterar->click();
        t->TXTEMAIL->clear();
        t->BtSalvar->click();
        // Covers both changes as well as the first insert, as the recorded messages have not been
        // cleared in between.
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        QCOMPARE(valor(QStringLiteral("SELECT IFNULL(EMAIL, 'NULL') FROM ") + k.tabela), QStringLiteral("NULL"));
        // The creation, class and type stay as the insert wrote them.
        QCOMPARE(linha(k, crs), QString(guardada).replace(QStringLiteral("FANTASIA DE TRINTA C|"),
                                                           QStringLiteral("FANTASIA DE TRINTA CARACTERES|")));

        // A change without a name is refused and writes nothing.
        escolher(t->CMBSEL, k.manter);
        mostrar(t.get(), QStringLiteral("TESTE"), crs);
        t->BtAlterar->click();
        t->TXTNOMECLIENTE->clear();
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), QStringLiteral("É Obrigatório Informar o Nome do Cliente !"));
        // The refusal leaves the user in the same mode, with the change still open for correction.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("ALTERAR"));
        QCOMPARE(valor(QStringLiteral("SELECT RAZAO_SOCIAL FROM ") + k.tabela), QStringLiteral("PARTE TESTE"));

        // The delete answered No writes nothing; Yes leaves the row deleted.
        t->BTCancel->click();
        escolher(t->CMBSEL, k.manter);
        mostrar(t.get(), QStringLiteral("TESTE"), crs);
        // The answer must be prepared before the click, because the question is asked and answered
        // while the click is being handled.
        Servicos::atual().mensagens.responder(ui::Mensagens::Resposta::Nao);
        t->BtExcluir->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), k.pergunta);
        // After No the screen stays in EXCLUIR and does not fall back to SEL. The delete button
        // still works from there, so the second click below asks the question again.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("EXCLUIR"));
        QCOMPARE(valor(QStringLiteral("SELECT SIT_REG FROM ") + k.tabela), QStringLiteral("E"));
        Servicos::atual().mensagens.responder(ui::Mensagens::Resposta::Sim);
        t->BtExcluir->click();
        // A delete keeps the row and changes its mark from E to X. Searches list rows marked E,
        // which is why a deleted party disappears from the grid.
        QCOMPARE(valor(QStringLiteral("SELECT SIT_REG FROM ") + k.tabela), QStringLiteral("X"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
    }

    // The CNPJ already registered: a union's, on a deleted row too, is refused;
    // a provider's never is.
    // A write the server refuses is registered under the kind's own tag and name,
    // and nothing is written.
    void falhaDaGravacao_data()
    {
        // acao is the step to perform and evento the SQL statement that is made to fail. etiqueta
        // and nome are the tag and routine name expected in the error register. Within a kind,
        // insert and update share one tag and name, and the delete has its own.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("evento");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        QTest::newRow("provider insert") << "PS PUBLICO" << "incluir" << "INSERT" << "S-0495-00073"
                                         << "GRAVAR_SIS_RS_PSPUBLICO";
        QTest::newRow("provider update") << "PS PUBLICO" << "alterar" << "UPDATE" << "S-0495-00073"
                                         << "GRAVAR_SIS_RS_PSPUBLICO";
        // The event is UPDATE because a delete here only changes SIT_REG. A fault set on DELETE
        // would not be met.
        QTest::newRow("provider delete") << "PS PUBLICO" << "excluir" << "UPDATE" << "S-0495-00105"
                                         << "BtExcluir_Click";
        QTest::newRow("union insert") << "SINDICATO" << "incluir" << "INSERT" << "S-0519-00076"
                                      << "GRAVAR_SIS_RS_SINDICATO";
        QTest::newRow("union update") << "SINDICATO" << "alterar" << "UPDATE" << "S-0519-00076"
                                      << "GRAVAR_SIS_RS_SINDICATO";
        QTest::newRow("union delete") << "SINDICATO" << "excluir" << "UPDATE" << "S-0519-00017"
                                      << "BtExcluir_Click";
    }
    // Brings the screen to the point just before the write, sets up the fault, clicks, and then
    // checks three results: the program was asked to end, a single error was registered, and the
    // table is as it was.
    void falhaDaGravacao()
    {
        QFETCH(QString, kind);
        QFETCH(QString, acao);
        QFETCH(QString, evento);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        const Tipo k = tipo(kind);
        auto t = abrir(k);
        QString crs;
        // A change or delete needs a stored party, so it is saved and picked here while writes
        // still work. The fault comes later and would otherwise hit this preparation.
        if (acao != u"incluir") {
            preencher(t.get(), k);
            t->BtSalvar->click();
            crs = valor(QStringLiteral("SELECT CRS FROM ") + k.tabela);
            escolher(t->CMBSEL, k.manter);
            mostrar(t.get(), QStringLiteral("TESTE"), crs);
            if (acao == u"alterar") {
                t->BtAlterar->click();
                // A new name makes a write that slipped through visible: the final check would
                // read OUTRO NOME instead of PARTE TESTE.
                t->TXTNOMECLIENTE->setText(QStringLiteral("OUTRO NOME"));
            }
        } else {
            preencher(t.get(), k);
        }
        // Emptied right before the fault, so the count of 1 below can come only from this click.
        teste::limparRegistroErros();
        {
            // The inner braces limit the life of this object to the single click, so it is gone
            // again before the checks run their own queries.
            teste::FalhaNaTabela falha(QStringLiteral("arventis"), k.tabela, evento);
            (acao == u"excluir" ? t->BtExcluir : t->BtSalvar)->click();
        }
        // A refused write is treated as fatal: the screen does not just show a message but asks
        // for the program to be closed.
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r[0].texto(u"ERRO"), nome);
        // Count, name and mark are joined into one text. An empty table gives "0", because MIN
        // over no rows is NULL and IFNULL turns it into nothing; without that, CONCAT would return
        // NULL as a whole. One untouched row gives "1" + "PARTE TESTE" + "E", hence the double E
        // at the end.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(COUNT(*), IFNULL(MIN(RAZAO_SOCIAL), ''), IFNULL(MIN(SIT_REG), "
                                      "'')) FROM ")
                       + k.tabela),
                 acao == u"incluir" ? QStringLiteral("0") : QStringLiteral("1PARTE TESTEE"));
    }

    // An empty mensagem stands for a save that is expected to succeed; cnpjRepetido branches on
    // it. The message quotes the code and name of the party found, 40 and ANTIGO, so it depends on
    // the row that the test inserts.
    void cnpjRepetido_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QString>("mensagem");
        const QString msg = QStringLiteral(
            "ESTE SINDICATO JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS 40-ANTIGO");
        QTest::newRow("union, deleted row") << QStringLiteral("SINDICATO") << QStringLiteral("X") << msg;
        QTest::newRow("union, live row") << QStringLiteral("SINDICATO") << QStringLiteral("E") << msg;
        QTest::newRow("provider, live row") << QStringLiteral("PS PUBLICO") << QStringLiteral("E") << QString();
    }
    void cnpjRepetido()
    {
        QFETCH(QString, kind);
        QFETCH(QString, situacao);
        QFETCH(QString, mensagem);
        const Tipo k = tipo(kind);
        {
            // The earlier party is written by plain SQL, past the screen, which lets it start as
            // deleted. The block closes the connection object before the screen is opened. The
            // CNPJ must be in its punctuated form, like the stored ones it is compared with.
            db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            c.executar(QStringLiteral("INSERT INTO ") + k.tabela
                           + QStringLiteral(" (CRS, RAZAO_SOCIAL, IDtRS, CNPJ, SIT_REG) VALUES (40, 'ANTIGO', ?, ?, ?)"),
                       {k.idtRS.toInt(), kCnpj, situacao});
        }
        auto t = abrir(k);
        preencher(t.get(), k);
        t->BtSalvar->click();
        const QString n = valor(QStringLiteral("SELECT COUNT(*) FROM ") + k.tabela);
        // The provider's branch: both rows now carry the same CNPJ, so the count is 2 and no
        // message was given.
        if (mensagem.isEmpty()) {
            QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
            QCOMPARE(n, QStringLiteral("2"));
            return;
        }
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), mensagem);
        QCOMPARE(n, QStringLiteral("1"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        // The page in front is the first one, where the CNPJ box stands.
        QCOMPARE(t->TABGERAL->currentIndex(), 0);
    }

    // The checks of a new party stop at the first failure, with its message.
    void consistencias_data()
    {
        // aba is the page expected in front after the refusal: 0 for the party's own data, 1 for
        // the address. The rows stand in page order, but each case spoils a single field, so the
        // order of the checks among themselves is not tested.
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("aba");
        QTest::newRow("name") << "nome" << "É Obrigatório Informar o Nome do Cliente !" << 0;
        QTest::newRow("trade name") << "fantasia" << "É Obrigatório Informar o Nome do FANTASIA !" << 0;
        QTest::newRow("CNPJ") << "cnpj" << "POR FAVOR INFORMAR O CNPJ" << 0;
        QTest::newRow("state registration") << "ie" << "POR FAVOR INFORMAR O NUMERO DA INSCRIÇÃO ESTADUAL" << 0;
        QTest::newRow("postal code") << "cep" << "É OBRIGATORIO INFORMAR O CEP DO CLIENTE !" << 1;
        QTest::newRow("number") << "numero" << "É Obrigatório Informar O NUMERO DO ENDEREÇO DO CLIENTE !" << 1;
        QTest::newRow("complement") << "complemento" << "É OBRIGATORIO INFORMAR O COMPLEMENTO DO SALA!!!!" << 1;
    }
    // Starts from a form that would save and spoils one field, so the message seen can only belong
    // to that field. It runs for the union only.
    void consistencias()
    {
        QFETCH(QString, caso);
        QFETCH(QString, mensagem);
        QFETCH(int, aba);
        const Tipo k = tipo(QStringLiteral("SINDICATO"));
        auto t = abrir(k);
        preencher(t.get(), k);
        // Page 2 is brought to the front on purpose. No case expects it, so ending on page 0 or 1
        // proves that the refusal itself changed the page.
        t->TABGERAL->setCurrentIndex(2);
        if (caso == u"nome")
            t->TXTNOMECLIENTE->clear();
        if (caso == u"fantasia")
            t->TXTFANTASIA->clear();
        // The text is the mask with no digits in it, which is what an untouched CNPJ box holds;
        // the check has to take it as empty.
        if (caso == u"cnpj")
            t->MSKCNPJ->setText(QStringLiteral("__.___.___/____-__"));
        // Switches from exempt to registered without typing a number, so the registration is now
        // required and missing.
        if (caso == u"ie")
            t->OPTIE->click();
        // This case gives two messages. The lookup reports the unknown code first, and that is
        // checked here; the save below then adds the one from the data row.
        if (caso == u"cep") {
            // A code neither register knows leaves no address.
            t->ENDERECO->MSKCEP->setText(QStringLiteral("99999999"));
            t->ENDERECO->MSKCEP_Enter();
            QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                     QStringLiteral("CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL ,VERIQUE O CEP NA PAGINA DO CORREIOS "
                                    "E ATUALIZE O CADASTRO -PARA ACESSAR O CADASTRO TECLE O BOTAO CEP !"));
        }
        if (caso == u"numero")
            t->ENDERECO->TXTNUMERO->clear();
        // Choosing a complement kind such as SALA makes its text compulsory, and the text is still
        // empty here.
        if (caso == u"complemento")
            escolher(t->ENDERECO->CMBCOMPLEMENTO, QStringLiteral("SALA"));
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), mensagem);
        // Together with the mode check below this shows that the refusal came before the write and
        // left the new party open for correction.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_SINDICATO")), QStringLiteral("0"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        // The page of the box that gets the focus is in front.
        QCOMPARE(t->TABGERAL->currentIndex(), aba);
    }

    // A party deleted by another workstation between the pick and the save:
    // the user is told, nothing is written, and the screen starts again.
    void excluidoPorOutro_data() { tipos(); }
    // The update has to notice that its row is no longer live. The order of events is the point:
    // pick, change, deletion from a second connection, save.
    void excluidoPorOutro()
    {
        QFETCH(QString, kind);
        const Tipo k = tipo(kind);
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO ") + k.tabela
                + QStringLiteral(" (CRS, IDcRS, IDtRS, RAZAO_SOCIAL, FANTASIA, NUMERO, CNPJ, IE, TELEFONE, FAX, "
                                 "SIT_REG) VALUES (41, 1, ")
                + k.idtRS + QStringLiteral(", 'OUTRO TESTE', 'OUTRO', '5', '") + kCnpj
                + QStringLiteral("', 'ISENTO', '____-____', '____-____', 'E')"));
        auto t = abrir(k);
        escolher(t->CMBSEL, k.manter);
        mostrar(t.get(), QStringLiteral("OUTRO"), QStringLiteral("41"));
        t->BtAlterar->click();
        // The stored number is 5. If the save still wrote, the last comparison would read 88X
        // instead of 5X.
        t->ENDERECO->TXTNUMERO->setText(QStringLiteral("88"));
        {
            // A separate connection plays the other workstation. It closes with the block, so the
            // change is complete before the save starts.
            db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            c.executar(QStringLiteral("UPDATE ") + k.tabela + QStringLiteral(" SET SIT_REG = 'X' WHERE CRS = 41"));
        }
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"));
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(NUMERO, SIT_REG) FROM ") + k.tabela + QStringLiteral(" WHERE CRS = 41")),
                 QStringLiteral("5X"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
    }

    // The grid lists the kind's own live rows with their species; "CODIGO"
    // finds the party of that code, the address criteria their column.
    void pesquisa_data()
    {
        // codigos holds the party codes expected in the grid, in order. An empty list means that
        // the search must run and find nothing.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("criterio");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QStringList>("codigos");
        // Adds the same seven searches for one kind. addRow formats its name like printf, so the
        // kind becomes part of the row's name and a failure shows which screen it came from.
        const auto linhas = [](const char *k) {
            QTest::addRow("%s, code", k) << QString::fromLatin1(k) << "CODIGO" << "62" << QStringList{"62"};
            QTest::addRow("%s, code of a deleted row", k) << QString::fromLatin1(k) << "CODIGO" << "63" << QStringList{};
            // A code pasted with letters or a minus is no party's: it finds none, not every row.
            QTest::addRow("%s, code with letters", k) << QString::fromLatin1(k) << "CODIGO" << "6B" << QStringList{};
            QTest::addRow("%s, code with a minus", k) << QString::fromLatin1(k) << "CODIGO" << "-62" << QStringList{};
            // Parties 61 and 63 both have number 100, but 63 is deleted, so just 61 may come back.
            QTest::addRow("%s, number", k) << QString::fromLatin1(k) << "ENDEREÇO_NR" << "100" << QStringList{"61"};
            // The street is not a column of the party. It is reached through the postal-code key,
            // which only party 62 has, and it is given without its kind "RUA".
            QTest::addRow("%s, street", k) << QString::fromLatin1(k) << "ENDEREÇO_RUA" << "DOS SERVICOS"
                                           << QStringList{"62"};
            QTest::addRow("%s, complement", k) << QString::fromLatin1(k) << "ENDEREÇO_COMPL" << "FUNDOS"
                                               << QStringList{"61"};
        };
        linhas("PS PUBLICO");
        linhas("SINDICATO");
    }
    void pesquisa()
    {
        QFETCH(QString, kind);
        QFETCH(QString, criterio);
        QFETCH(QString, valor);
        QFETCH(QStringList, codigos);
        const Tipo k = tipo(kind);
        // Three parties: 61 with number and complement but no postal code, 62 with the postal code
        // 9261, and 63 deleted. Each criterion can therefore be right for just one live party.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO ") + k.tabela
                + QStringLiteral(" (CRS, IDtRS, IDeRS, RAZAO_SOCIAL, NUMERO, COMPLEMENTO, IDcep, SIT_REG) VALUES "
                                 "(61, ")
                + k.idtRS + QStringLiteral(", 1, 'PRIMEIRA', '100', 'FUNDOS', NULL, 'E'), (62, ") + k.idtRS
                + QStringLiteral(", 2, 'SEGUNDA', '61', NULL, 9261, 'E'), (63, ") + k.idtRS
                + QStringLiteral(", 1, 'APAGADA', '100', NULL, NULL, 'X')"));
        auto t = abrir(k);
        escolher(t->CMBSEL, k.consultar);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("CONSULTAR"));
        // OUTROS replaces the search by name with the list of criteria in CMBSELPESQUISA.
        escolher(t->CMBOPCAO, QStringLiteral("OUTROS"));
        QStringList criterios;
        for (int i = 0; i < t->CMBSELPESQUISA->count(); ++i)
            criterios << t->CMBSELPESQUISA->itemText(i);
        // These two criteria must not be offered on these screens.
        QVERIFY(!criterios.contains(QStringLiteral("RG")));
        QVERIFY(!criterios.contains(QStringLiteral("INDICAÇÃO")));
        escolher(t->CMBSELPESQUISA, criterio);
        QVERIFY(!t->TXTOPCAO->isHidden());
        t->TXTOPCAO->setText(valor);
        t->BTPESQUISAR->click();
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        QStringList achados;
        for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
            achados << t->GRIDDADOS->texto(r, 0);
        // Comparing whole lists checks number and order too, so an extra row fails the test just
        // as a missing one does.
        QCOMPARE(achados, codigos);
        // Row 1 exists only when something was found, so the headings and the texts of the kind
        // and species are checked just for those cases.
        if (!codigos.isEmpty()) {
            QCOMPARE(t->GRIDDADOS->texto(0, 3), QStringLiteral("ESPECIE"));
            QCOMPARE(t->GRIDDADOS->texto(1, 2), kind);
            // The full name arv::teste::valor is required: QFETCH declared a local variable called
            // valor, which hides the function of that name in this scope.
            QCOMPARE(t->GRIDDADOS->texto(1, 3),
                     arv::teste::valor(QStringLiteral("SELECT ESPECIE_RS FROM ") + k.tabela
                                           + QStringLiteral("_ESPECIE WHERE IDeRS = (SELECT IDeRS FROM ") + k.tabela
                                           + QStringLiteral(" WHERE CRS = ?)"),
                                       {codigos.first().toInt()}));
        }
    }

    // A change of criterion empties the grid and leaves the postal code found and
    // the search button as they were, on both screens.
    void criterioMantemCep_data() { tipos(); }
    void criterioMantemCep()
    {
        QFETCH(QString, kind);
        const Tipo k = tipo(kind);
        auto t = abrir(k);
        escolher(t->CMBSEL, k.consultar);
        escolher(t->CMBOPCAO, QStringLiteral("OUTROS"));
        // CEP is the criterion in force as soon as OUTROS is chosen, so the test does not have to
        // pick it.
        QCOMPARE(t->CMBSELPESQUISA->currentText(), QStringLiteral("CEP"));
        // Typing into the criterion list picks nothing.
        QTest::keyClicks(t->CMBSELPESQUISA, QStringLiteral("F"));
        QCOMPARE(t->CMBSELPESQUISA->currentText(), QStringLiteral("CEP"));
        // Text and lookup are separate steps, as in the address block. The key and the search
        // button appear through the Enter handler.
        t->MSKCEP_PESQUISA->setText(QStringLiteral("04089900"));
        t->MSKCEP_PESQUISA_Enter();
        QCOMPARE(t->LBLCODPESQUISA, QStringLiteral("9261"));
        QVERIFY(!t->BTPESQUISAR->isHidden());
        // Picking another criterion must keep the key 9261 even though the postal code is no
        // longer what is searched by.
        escolher(t->CMBSELPESQUISA, QStringLiteral("CNPJ"));
        QCOMPARE(t->LBLCODPESQUISA, QStringLiteral("9261"));
        QVERIFY(!t->BTPESQUISAR->isHidden());
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        escolher(t->CMBSELPESQUISA, QStringLiteral("ENDEREÇO_RUA"));
        // The length limit of the shared text box follows the criterion: 36 for a street, 20 for a
        // code. The second pick proves that the limit is set again and not kept.
        QCOMPARE(t->TXTOPCAO->maxLength(), 36);
        escolher(t->CMBSELPESQUISA, QStringLiteral("CODIGO"));
        QCOMPARE(t->TXTOPCAO->maxLength(), 20);
    }

    // A postal code typed over the one found is not searched under the found
    // one's key: the key goes and the search button with it, until Enter looks
    // the new code up.
    void cepRedigitado_data() { tipos(); }
    void cepRedigitado()
    {
        QFETCH(QString, kind);
        const Tipo k = tipo(kind);
        auto t = abrir(k);
        escolher(t->CMBSEL, k.consultar);
        escolher(t->CMBOPCAO, QStringLiteral("OUTROS"));
        t->MSKCEP_PESQUISA->setText(QStringLiteral("04089900"));
        t->MSKCEP_PESQUISA_Enter();
        QCOMPARE(t->LBLCODPESQUISA, QStringLiteral("9261"));
        QVERIFY(!t->BTPESQUISAR->isHidden());
        // The cursor goes behind the last digit, so Backspace removes that digit and the typed 1
        // takes its place: 04089-900 becomes 04089-901. Elsewhere in the mask the same keys would
        // give another code.
        t->MSKCEP_PESQUISA->setCursorPosition(int(t->MSKCEP_PESQUISA->text().size()));
        QTest::keyClick(t->MSKCEP_PESQUISA, Qt::Key_Backspace);
        QTest::keyClicks(t->MSKCEP_PESQUISA, QStringLiteral("1"));
        QCOMPARE(t->MSKCEP_PESQUISA->text(), QStringLiteral("04089-901"));
        // Key and button must go together. With the button still there, a click could search by
        // 9261 while the box reads 04089-901.
        QCOMPARE(t->LBLCODPESQUISA, QString());
        QVERIFY(t->BTPESQUISAR->isHidden());
        // Enter looks the typed code up again and offers the search once more.
        t->MSKCEP_PESQUISA->setText(QStringLiteral("04089900"));
        t->MSKCEP_PESQUISA_Enter();
        QCOMPARE(t->LBLCODPESQUISA, QStringLiteral("9261"));
        QVERIFY(!t->BTPESQUISAR->isHidden());
    }

    // The search button still shown from another criterion, with a postal code
    // typed but not looked up: the click looks the typed code up and searches by
    // it; a code not registered says so, lists nothing and keeps the button.
    void cepDigitadoSemEnter_data()
    {
        // The registered code must find party 82; the other must find nothing. Party 81, listed
        // just before by its CNPJ, must not remain in the grid in either case.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("cep");
        QTest::addColumn<QStringList>("codigos");
        for (const char *k : {"PS PUBLICO", "SINDICATO"}) {
            QTest::addRow("%s, registered", k) << QString::fromLatin1(k) << "04089900" << QStringList{"82"};
            QTest::addRow("%s, not registered", k) << QString::fromLatin1(k) << "99999999" << QStringList{};
        }
    }
    // Reaches the postal-code criterion with the search button still showing, which takes a
    // detour: search by CNPJ, press Enter there again, and only then change the criterion.
    void cepDigitadoSemEnter()
    {
        QFETCH(QString, kind);
        QFETCH(QString, cep);
        QFETCH(QStringList, codigos);
        const Tipo k = tipo(kind);
        // Party 81 has a CNPJ and no postal code, party 82 the reverse, so each is found by just
        // one of the two searches.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO ") + k.tabela
                + QStringLiteral(" (CRS, IDtRS, IDeRS, RAZAO_SOCIAL, CNPJ, IDcep, SIT_REG) VALUES (81, ") + k.idtRS
                + QStringLiteral(", 1, 'SEM CEP', '") + kCnpj + QStringLiteral("', NULL, 'E'), (82, ") + k.idtRS
                + QStringLiteral(", 1, 'COM CEP', NULL, 9261, 'E')"));
        auto t = abrir(k);
        escolher(t->CMBSEL, k.consultar);
        escolher(t->CMBOPCAO, QStringLiteral("OUTROS"));
        escolher(t->CMBSELPESQUISA, QStringLiteral("CNPJ"));
        t->MSKCNPJ_PESQUISA->setText(kCnpj);
        // Enter in the CNPJ box makes the search button available. The same key is pressed again
        // after the search, to have the button showing when the criterion changes.
        QTest::keyClick(t->MSKCNPJ_PESQUISA, Qt::Key_Return);
        t->BTPESQUISAR->click();
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        QCOMPARE(t->GRIDDADOS->texto(1, 0), QStringLiteral("81"));
        QTest::keyClick(t->MSKCNPJ_PESQUISA, Qt::Key_Return);
        QVERIFY(!t->BTPESQUISAR->isHidden());
        escolher(t->CMBSELPESQUISA, QStringLiteral("CEP"));
        // Typed without Enter, so there is a code in the box but no key yet, as the next check
        // confirms.
        QTest::keyClicks(t->MSKCEP_PESQUISA, cep);
        QVERIFY(t->LBLCODPESQUISA.isEmpty());
        t->BTPESQUISAR->click();
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        QStringList achados;
        for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
            achados << t->GRIDDADOS->texto(r, 0);
        QCOMPARE(achados, codigos);
        // The button disappears after a search that found the code and stays after an unknown one,
        // so the user can correct the code and click again.
        QCOMPARE(t->BTPESQUISAR->isHidden(), !codigos.isEmpty());
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 codigos.isEmpty() ? QStringList{QStringLiteral("CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL !")}
                                   : QStringList{});
    }

    // A phone added in the sub-screen is in the list at once; the contact
    // screen opens under the kind's caption.
    void fonesEContatos_data() { tipos(); }
    void fonesEContatos()
    {
        QFETCH(QString, kind);
        const Tipo k = tipo(kind);
        // Of the two contacts, the second has the same party code 71 but type 9. A party is
        // identified by code and type together, so the screen must list ANA alone.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO ") + k.tabela + QStringLiteral(" (CRS, RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES (71, "
                                                                       "'PARTE CONTATOS', ")
                + k.idtRS
                + QStringLiteral(", 'E');"
                                 "INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, IDtipoctato, cCARGO, SIT_REG) "
                                 "VALUES ('ANA', 71, ")
                + k.idtRS + QStringLiteral(", 2, 2, 'E'), ('DE OUTRO TIPO', 71, 9, 2, 2, 'E');"));
        auto t = abrir(k);
        escolher(t->CMBSEL, k.manter);
        mostrar(t.get(), QStringLiteral("CONTATOS"), QStringLiteral("71"));
        QCOMPARE(t->GRIDCONTATO->linhasDados(), 1);
        QCOMPARE(t->LBLITGCONTATO->text(), QStringLiteral("1 ITENS SELECIONADOS"));
        QCOMPARE(t->GRIDFONE->linhasDados(), 0);
        // A count of zero is hidden and not shown as "0 ITENS SELECIONADOS".
        QVERIFY(t->LBLITGFONE->isHidden());
        t->BtAlterar->click();
        // The buttons for contacts, phones and channels appear on a change, when the party already
        // has a code to attach them to. They are absent on a new party, as abertura shows.
        QCOMPARE(visiveis(t.get()),
                 (QStringList{QStringLiteral("BtSalvar"), QStringLiteral("BTCancel"), QStringLiteral("BTAJUDA"),
                              QStringLiteral("BTSAIR"), QStringLiteral("BTCONTATO"), QStringLiteral("BTTELEFONE"),
                              QStringLiteral("BTCOMUNICAÇÃO")}));
        // The lists are not read again on the change.
        QCOMPARE(t->GRIDCONTATO->linhasDados(), 1);

        t->BTTELEFONE->click();
        // Picks up the sub-screen that the click just opened. It belongs to the test from here on
        // and is deleted by hand below.
        auto *f = ultima<partes::SIS_SUBFRMCADASTRO_IDFONE>();
        QVERIFY(f);
        QCOMPARE(f->LBLCRS, QStringLiteral("71"));
        QCOMPARE(f->LBLIDtRS, k.idtRS);
        f->BTINCLUIR->click();
        escolher(f->CMBTIPO, QStringLiteral("COMERCIAL"));
        escolher(f->CMBOPERADORA, QStringLiteral("VIVO"));
        f->TXTDDD->setText(QStringLiteral("11"));
        f->MSKFONE->setText(QStringLiteral("34567890"));
        f->botao(ui::Tela::Botao::BTSALVAR)->click();
        // Numbers in this table are stored with a dot, 34567890 as 3456.7890, unlike the party's
        // own phone, which keeps a hyphen.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', CRS, IDtRS, FONE) FROM SIS_RS_IDFONE")),
                 QStringLiteral("71|") + k.idtRS + QStringLiteral("|3456.7890"));
        // Read while the phone screen still exists, so the registry's list was refreshed by the
        // save itself and not by the closing of the sub-screen.
        QCOMPARE(t->GRIDFONE->linhasDados(), 1);
        QCOMPARE(t->GRIDFONE->texto(1, 4), QStringLiteral("3456.7890"));
        QCOMPARE(t->LBLITGFONE->text(), QStringLiteral("1 ITENS SELECIONADOS"));
        // The sub-screen goes before the next one is opened and before the registry window, whose
        // list it updates.
        delete f;

        t->BTCONTATO->click();
        auto *contato = ultima<partes::SIS_FRMCADASTRO_CONTATO>();
        QVERIFY(contato);
        QCOMPARE(contato->LBLCRS, QStringLiteral("71"));
        QCOMPARE(contato->LBLRAZAOSOCIAL->text(), QStringLiteral("PARTE CONTATOS"));
        QCOMPARE(contato->windowTitle(), k.idtRS == u"17" ? QStringLiteral("CONTATOS-PS PUBLICO")
                                                          : QStringLiteral("CONTATOS-SINDICATO"));
        // A contact saved there is in the registry's list before the contact screen closes.
        escolher(contato->CMBSEL, QStringLiteral("IRS98-CADASTRAR CONTATO"));
        escolher(contato->CMBCONTATO, QStringLiteral("FINANCEIRO"));
        contato->TXTCONTATO->setText(QStringLiteral("BRUNO"));
        escolher(contato->CMBCARGO, QStringLiteral("GERENTE"));
        contato->MSKTELEFONE->setText(QStringLiteral("32221000"));
        contato->botao(ui::Tela::Botao::BTSALVAR)->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        // The new contact must carry the party's code and the screen's type; with another type it
        // would be missing from the list checked below.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', CRS, IDtRS) FROM SIS_RS_CONTATO WHERE NOME_CONTATO = "
                                      "'BRUNO'")),
                 QStringLiteral("71|") + k.idtRS);
        // ANA and BRUNO, read while the contact screen is still open.
        QCOMPARE(t->GRIDCONTATO->linhasDados(), 2);
        QCOMPARE(t->LBLITGCONTATO->text(), QStringLiteral("2 ITENS SELECIONADOS"));
        delete contato;
    }

    // The phone and channel screens get the party's name as it stands in the name box
    // at the click, saved or not, under the party's own code and type.
    void nomeDigitadoAosSubcadastros_data()
    {
        // fones chooses the sub-screen: true for phones, false for communication channels.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("fones");
        for (const char *kind : {"PS PUBLICO", "SINDICATO"}) {
            QTest::addRow("%s telefone", kind) << QString::fromLatin1(kind) << true;
            QTest::addRow("%s comunicacao", kind) << QString::fromLatin1(kind) << false;
        }
    }
    void nomeDigitadoAosSubcadastros()
    {
        QFETCH(QString, kind);
        QFETCH(bool, fones);
        const Tipo k = tipo(kind);
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO ") + k.tabela
                + QStringLiteral(" (CRS, RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES (76, 'NOME GRAVADO', ") + k.idtRS
                + QStringLiteral(", 'E');"));
        auto t = abrir(k);
        escolher(t->CMBSEL, k.manter);
        mostrar(t.get(), QStringLiteral("NOME GRAVADO"), QStringLiteral("76"));
        t->BtAlterar->click();
        // Typed but not saved. From here the box and the table hold different names, which is what
        // tells the two possible sources apart.
        t->TXTNOMECLIENTE->setText(QStringLiteral("NOME AINDA NAO SALVO"));
        (fones ? t->BTTELEFONE : t->BTCOMUNICACAO)->click();
        // The two sub-screens are different classes with a common base. The cast gives the first
        // branch the base type, so that ?: has one type for both; the second branch then converts
        // by itself.
        partes::SubCadastroFoneCom *s = fones ? static_cast<partes::SubCadastroFoneCom *>(
                                                    ultima<partes::SIS_SUBFRMCADASTRO_IDFONE>())
                                              : ultima<partes::SIS_SUBFRMCADASTRO_IDCOM>();
        QVERIFY(s);
        QCOMPARE(s->LBLRAZAOSOCIAL->text(), QStringLiteral("NOME AINDA NAO SALVO"));
        QCOMPARE(s->LBLCRS, QStringLiteral("76"));
        QCOMPARE(s->LBLIDtRS, k.idtRS);
        // Opening a sub-screen must not save the pending change as a side effect.
        QCOMPARE(valor(QStringLiteral("SELECT RAZAO_SOCIAL FROM ") + k.tabela + QStringLiteral(" WHERE CRS = 76")),
                 QStringLiteral("NOME GRAVADO"));
        delete s;
    }

    // Each party shown lists only its own live phones and channels, ordered by the
    // number and by the channel's text; a party without any shows the headings
    // alone with the counts hidden, none of the party shown before it.
    void fonesECanaisDeCadaParte_data() { tipos(); }
    void fonesECanaisDeCadaParte()
    {
        QFETCH(QString, kind);
        const Tipo k = tipo(kind);
        // Party 74 gets three live phones, one with neither kind nor operator that can be named
        // (kind NULL, operator 99), plus a deleted one. Party 75 has a phone of type 9 only, which
        // is not this screen's. The deleted 0000.0000 would sort first if it were listed. The site
        // is inserted before the e-mail, so the order expected later cannot be the order of
        // insertion.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO ") + k.tabela
                + QStringLiteral(" (CRS, RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES (74, 'PARTE COM FONES', ") + k.idtRS
                + QStringLiteral(", 'E'), (75, 'PARTE SEM FONES', ") + k.idtRS
                + QStringLiteral(", 'E');"
                                 "INSERT INTO SIS_RS_IDFONE (CRS, IDtRS, cIDFONE, cIDFoneop, DDD, FONE, OBSERVACAO, "
                                 "SIT_REG) VALUES (74, ")
                + k.idtRS + QStringLiteral(", 1, 2, '21', '3333.0000', 'SEDE', 'E'), (74, ") + k.idtRS
                + QStringLiteral(", 3, NULL, '11', '9999.1111', NULL, 'E'), (74, ") + k.idtRS
                + QStringLiteral(", NULL, 99, '11', '1111.2222', NULL, 'E'), (74, ") + k.idtRS
                + QStringLiteral(", 1, 1, '11', '0000.0000', 'APAGADO', 'X'), (75, 9, 1, 1, '11', '5555.0000', "
                                 "NULL, 'E');"
                                 "INSERT INTO SIS_RS_IDCOM (CRS, IDtRS, cIDCOM, COMUNICACAO, OBSERVACAO, SIT_REG) "
                                 "VALUES (74, ")
                + k.idtRS + QStringLiteral(", 2, 'www.parte.com.br', NULL, 'E'), (74, ") + k.idtRS
                + QStringLiteral(", 1, 'contato@parte.com.br', 'GERAL', 'E'), (74, ") + k.idtRS
                + QStringLiteral(", 1, 'velho@parte.com.br', NULL, 'X');"));
        auto t = abrir(k);
        escolher(t->CMBSEL, k.manter);
        // Turns a grid into one text per row, joined by bars, starting at column 1. Column 0 is
        // left out of the comparison.
        const auto linhas = [](ui::Grade *g) {
            QStringList r;
            for (int l = 1; l <= g->linhasDados(); ++l) {
                QStringList c;
                for (int col = 1; col < g->colunas(); ++col)
                    c << g->texto(l, col);
                r << c.join(u'|');
            }
            return r;
        };
        mostrar(t.get(), QStringLiteral("PARTE COM FONES"), QStringLiteral("74"));
        // Sorted by number: 1111, 3333, 9999. The first row shows that a phone stays listed when
        // its kind and operator have no match: both texts are empty, hence the two leading bars.
        QCOMPARE(linhas(t->GRIDFONE), (QStringList{QStringLiteral("||11|1111.2222|"),
                                                   QStringLiteral("COMERCIAL|CLARO|21|3333.0000|SEDE"),
                                                   QStringLiteral("CELULAR||11|9999.1111|")}));
        QCOMPARE(t->LBLITGFONE->text(), QStringLiteral("3 ITENS SELECIONADOS"));
        QVERIFY(!t->LBLITGFONE->isHidden());
        QCOMPARE(linhas(t->GRIDCOM), (QStringList{QStringLiteral("EMAIL|contato@parte.com.br|GERAL"),
                                                  QStringLiteral("SITE|www.parte.com.br|")}));
        QCOMPARE(t->LBLITGMEIOS->text(), QStringLiteral("2 ITENS SELECIONADOS"));

        // The same window goes on to the second party without being reopened, because the point is
        // that nothing of party 74 stays in the lists.
        escolher(t->CMBSEL, k.manter);
        mostrar(t.get(), QStringLiteral("PARTE SEM FONES"), QStringLiteral("75"));
        QCOMPARE(t->GRIDFONE->linhasDados(), 0);
        QCOMPARE(t->GRIDCOM->linhasDados(), 0);
        QVERIFY(t->LBLITGFONE->isHidden());
        QVERIFY(t->LBLITGMEIOS->isHidden());
    }

    // A stored row whose party type is not the screen's (written by another
    // program) is shown under the screen's own type: its lists, and what the
    // sub-screens are handed, stay those of this registry.
    void tipoDaTelaNaExibicao_data()
    {
        // tipoGravado is joined into the INSERT as it stands, so NULL here becomes the SQL value
        // and not a text.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("tipoGravado");
        QTest::newRow("public-service provider, no type") << QStringLiteral("PS PUBLICO") << QStringLiteral("NULL");
        QTest::newRow("union, another type") << QStringLiteral("SINDICATO") << QStringLiteral("5");
    }
    void tipoDaTelaNaExibicao()
    {
        QFETCH(QString, kind);
        QFETCH(QString, tipoGravado);
        const Tipo k = tipo(kind);
        // Two phones for the same code, one under the screen's type and one under type 5. For the
        // union the stored type is 5 as well, so a list read by the stored type would show
        // 2222.0000 instead.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO ") + k.tabela
                + QStringLiteral(" (CRS, RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES (73, 'PARTE DE OUTRO TIPO', ")
                + tipoGravado
                + QStringLiteral(", 'E');"
                                 "INSERT INTO SIS_RS_IDFONE (CRS, IDtRS, DDD, FONE, SIT_REG) VALUES (73, ")
                + k.idtRS + QStringLiteral(", '11', '3456.7890', 'E'), (73, 5, '21', '2222.0000', 'E');"));
        auto t = abrir(k);
        escolher(t->CMBSEL, k.manter);
        mostrar(t.get(), QStringLiteral("OUTRO TIPO"), QStringLiteral("73"));
        // The type comes from the screen and is not overwritten by the row just shown.
        QCOMPARE(t->LBLIDtRS, k.idtRS);
        QCOMPARE(t->GRIDFONE->linhasDados(), 1);
        QCOMPARE(t->GRIDFONE->texto(1, 4), QStringLiteral("3456.7890"));
    }

    // The buttons and the order frame run along the top, left to right, over
    // "SELECIONE", which holds the procedure's name and the action combo; the
    // state, city, district and street lists stand in it, hidden in every way
    // of searching and every mode.
    void linhaDoAlto_data() { tipos(); }
    void linhaDoAlto()
    {
        QFETCH(QString, kind);
        const Tipo k = tipo(kind);
        auto t = abrir(k);
        t->show();
        // Positions and sizes are reliable only after the window has been laid out and exposed, so
        // this test, unlike others here, shows it.
        QVERIFY(QTest::qWaitForWindowExposed(t.get()));
        // The widgets are listed in the order expected from left to right, followed by the frame
        // they must stand above. The helper returns a text that is empty when the line is right.
        const QString fora = teste::foraDaLinhaDoAlto(*t, {t->BtExcluir, t->BTCancel, t->BtAlterar, t->BtSalvar,
                                                          t->BTPESQUISAR, t->FRAORDEN, t->BTAJUDA, t->BtSair},
                                                      *t->FRAOPCAO, ui::Grade::twipsParaPixels(1000));
        // QVERIFY2 puts the returned text into the failure report, so it names what is out of
        // place.
        QVERIFY2(fora.isEmpty(), qPrintable(fora));
        QVERIFY(t->FRAOPCAO->isAncestorOf(t->CMBSEL));
        QVERIFY(t->FRAOPCAO->isAncestorOf(t->LBLSELECAOTXT));
        QVERIFY(!t->FRAOPCAO->isAncestorOf(t->CMBORDENAR));

        // The lines below go through this pointer, so the frame must exist before anything is
        // asked of it.
        QVERIFY(t->FRACIDADEBAIRRO);
        QCOMPARE(t->FRACIDADEBAIRRO->objectName(), QStringLiteral("FRACIDADEBAIRRO"));
        QCOMPARE(t->FRACIDADEBAIRRO->parentWidget(), t->FRAOPCAO);
        QStringList listas, legendas;
        for (QComboBox *c : {t->CMBESTADO_CST, t->CMBCIDADE_CST, t->CMBBAIRRO_CST, t->CMBLOGRADOURO_CST}) {
            QCOMPARE(c->parentWidget(), t->FRACIDADEBAIRRO);
            listas << c->objectName();
        }
        // The captions are collected in the order findChildren returns them, so the comparison
        // fixes their order as well as their wording.
        for (QLabel *l : t->FRACIDADEBAIRRO->findChildren<QLabel *>())
            legendas << l->text();
        QCOMPARE(listas, (QStringList{QStringLiteral("CMBESTADO_CST"), QStringLiteral("CMBCIDADE_CST"),
                                      QStringLiteral("CMBBAIRRO_CST"), QStringLiteral("CMBLOGRADOURO_CST")}));
        QCOMPARE(legendas, (QStringList{QStringLiteral("ESTADO.:"), QStringLiteral("CIDADE.:"),
                                        QStringLiteral("BAIRRO.:"), QStringLiteral("LOGRADOURO.:")}));
        QVERIFY(t->FRACIDADEBAIRRO->isHidden());
        // The name ends in the party type, 17 or 25, which keeps the two data rows apart.
        teste::retratar(*t, QStringLiteral("pspublico_sindicato_inicio_") + k.idtRS);
        escolher(t->CMBSEL, k.consultar);
        QVERIFY(t->FRACIDADEBAIRRO->isHidden());
        QVERIFY(!t->FRAGRID->isHidden());
        teste::retratar(*t, QStringLiteral("pspublico_sindicato_consulta_") + k.idtRS);
        escolher(t->CMBOPCAO, QStringLiteral("OUTROS"));
        QVERIFY(t->FRACIDADEBAIRRO->isHidden());
        QVERIFY(!t->FRAPESQUISAR->isHidden());
        escolher(t->CMBSEL, k.incluir);
        QVERIFY(t->FRACIDADEBAIRRO->isHidden());
        teste::retratar(*t, QStringLiteral("pspublico_sindicato_inclusao_") + k.idtRS);
        // frameGeometry includes the title bar and borders, so this is the full size on the
        // monitor. It needs a window that is on screen.
        QVERIFY(t->frameGeometry().width() <= 1024);
        QVERIFY(t->frameGeometry().height() <= 768);
        t->hide();
    }

    // The order chosen is the order listed.
    void ordem()
    {
        const Tipo k = tipo(QStringLiteral("SINDICATO"));
        // The codes and names are arranged so that the two orders differ: by name 92, 93, 91 and
        // by code 91, 92, 93. Rows in the wrong order cannot pass by chance.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_SINDICATO (CRS, IDtRS, RAZAO_SOCIAL, SIT_REG) VALUES "
                           "(91, 25, 'SIND C', 'E'), (92, 25, 'SIND A', 'E'), (93, 25, 'SIND B', 'E')"));
        auto t = abrir(k);
        escolher(t->CMBSEL, k.consultar);
        // Enters the text and searches anew on every call, so the order chosen just before takes
        // effect. A failed wait returns an empty list, which then fails the caller's comparison;
        // QVERIFY would not compile here, because its plain return does not fit a lambda that
        // returns a value.
        const auto listados = [&t] {
            t->TXTPESQUISA->setText(QStringLiteral("SIND"));
            t->PESQUISA->pesquisar();
            QStringList c;
            if (!t->PESQUISA->aguardarPesquisa())
                return c;
            for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
                c << t->GRIDDADOS->texto(r, 0);
            return c;
        };
        QCOMPARE(t->CMBORDENAR->currentText(), QStringLiteral("NOME"));
        QCOMPARE(listados(), (QStringList{QStringLiteral("92"), QStringLiteral("93"), QStringLiteral("91")}));
        escolher(t->CMBORDENAR, QStringLiteral("CODIGO"));
        QCOMPARE(listados(), (QStringList{QStringLiteral("91"), QStringLiteral("92"), QStringLiteral("93")}));
    }

    // Two workstations saving one union's CNPJ at once: one union is stored, the
    // other save is refused.
    void estacoesComUmCnpj()
    {
        // The worker program is looked up in the directory of this test executable, so it has to
        // be built there.
        const QString programa = QCoreApplication::applicationDirPath() + QStringLiteral("/trabalhador_cadastro_razao");
        std::vector<std::unique_ptr<QProcess>> estacoes;
        // Both processes are started before either is waited for, so that their saves can overlap.
        // Waiting inside this loop would run them one after the other and test nothing about
        // simultaneous saves.
        for (int id = 1; id <= 2; ++id) {
            auto p = std::make_unique<QProcess>();
            p->start(programa, {QStringLiteral("SIS_RS_SINDICATO"), QString::number(id), QStringLiteral("1"),
                                QStringLiteral("25"), kCnpj});
            estacoes.push_back(std::move(p));
        }
        QStringList saidas;
        for (auto &p : estacoes) {
            // Waits up to 120000 ms, two minutes, for each process. A refused save is still a
            // normal end with exit code 0; the refusal is read from the output.
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitCode(), 0);
            saidas << QString::fromUtf8(p->readAllStandardOutput()).trimmed();
        }
        // Which of the two is refused is left open, since either may come first; there must be
        // exactly one.
        QCOMPARE(saidas.count(QStringLiteral("RECUSADO")), 1);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_SINDICATO WHERE CNPJ = ? AND CLASSE = 'J'"), {kCnpj}),
                 QStringLiteral("1"));
    }

    // A postal code neither register knows is told in the kind's own words,
    // and leaves no address behind.
    void cepNaoLocalizado_data()
    {
        // One word of the message differs between the kinds and is compared letter by letter, so
        // the texts of the two screens must not be merged.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("palavra");
        QTest::newRow("public-service provider") << QStringLiteral("PS PUBLICO") << QStringLiteral("VERIFIQUE");
        QTest::newRow("union") << QStringLiteral("SINDICATO") << QStringLiteral("VERIQUE");
    }
    void cepNaoLocalizado()
    {
        QFETCH(QString, kind);
        QFETCH(QString, palavra);
        const Tipo k = tipo(kind);
        auto t = abrir(k);
        escolher(t->CMBSEL, k.incluir);
        // A known code comes first, so there is a key for the failed lookup to remove. Without it
        // the empty key afterwards would prove nothing.
        t->ENDERECO->MSKCEP->setText(QStringLiteral("04089900"));
        t->ENDERECO->MSKCEP_Enter();
        QCOMPARE(t->ENDERECO->LBLIDcep, QStringLiteral("9261"));
        t->ENDERECO->MSKCEP->setText(QStringLiteral("99999999"));
        t->ENDERECO->MSKCEP_Enter();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL ,") + palavra
                     + QStringLiteral(" O CEP NA PAGINA DO CORREIOS E ATUALIZE O CADASTRO -PARA ACESSAR O CADASTRO "
                                      "TECLE O BOTAO CEP !"));
        // The key is what a save uses, so it must be gone even though the labels still show the
        // former address.
        QCOMPARE(t->ENDERECO->LBLIDcep, QString());
        // The labels keep the address shown before.
        QCOMPARE(t->ENDERECO->LBLBAIRRO->text(), QStringLiteral("BAIRRO PS"));

        // Back at the start and into a new party: the earlier address is gone.
        t->ENDERECO->MSKCEP->setText(QStringLiteral("04089900"));
        t->ENDERECO->MSKCEP_Enter();
        t->BTCancel->click();
        escolher(t->CMBSEL, k.incluir);
        // Cancelling and starting again must not carry the key 9261 over into the next party.
        QCOMPARE(t->ENDERECO->LBLIDcep, QString());
    }

    // A postal code another workstation deleted after it was chosen is not saved:
    // the save tells the code is not registered, writes nothing and stays in its
    // mode; a change that keeps the party's own code is saved as before.
    void cepExcluidoPorOutro_data()
    {
        // inclusao tells whether the save is an insert or a change; palavra is the word in which
        // the message of the two kinds differs.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("inclusao");
        QTest::addColumn<QString>("palavra");
        QTest::newRow("provider, new party") << QStringLiteral("PS PUBLICO") << true << QStringLiteral("VERIFIQUE");
        QTest::newRow("provider, change") << QStringLiteral("PS PUBLICO") << false << QStringLiteral("VERIFIQUE");
        QTest::newRow("union, new party") << QStringLiteral("SINDICATO") << true << QStringLiteral("VERIQUE");
        QTest::newRow("union, change") << QStringLiteral("SINDICATO") << false << QStringLiteral("VERIQUE");
    }
    void cepExcluidoPorOutro()
    {
        QFETCH(QString, kind);
        QFETCH(bool, inclusao);
        QFETCH(QString, palavra);
        const Tipo k = tipo(kind);
        const auto sql = [](const QString &texto) { BancoTeste::atual().executarScript(QStringLiteral("arventis"), texto); };
        // Uses a code of its own, 9262, because the test deletes it and 9261 is shared by the
        // other tests. It is deleted first in case an earlier run stopped halfway, as init does
        // not clear this table.
        sql(QStringLiteral("DELETE FROM ZTR_CEP WHERE IDcep = 9262;"
                           "INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES "
                           " (9262, '04089-910', 1, 2, 'DAS OBRAS', 9261, 'E');"));
        auto t = abrir(k);
        QString crs;
        if (inclusao) {
            preencher(t.get(), k);
        } else {
            // Party 43 is written directly with the postal code 9261, so the change has a stored
            // address to keep at first and to leave later.
            sql(QStringLiteral("INSERT INTO ") + k.tabela
                + QStringLiteral(" (CRS, IDcRS, IDtRS, RAZAO_SOCIAL, FANTASIA, IDcep, NUMERO, CNPJ, IE, TELEFONE, FAX, "
                                 "SIT_REG) VALUES (43, 1, ")
                + k.idtRS + QStringLiteral(", 'CEP TESTE', 'CEP', 9261, '5', '") + kCnpj
                + QStringLiteral("', 'ISENTO', '____-____', '____-____', 'E')"));
            crs = QStringLiteral("43");
            escolher(t->CMBSEL, k.manter);
            mostrar(t.get(), QStringLiteral("CEP TESTE"), crs);
            t->BtAlterar->click();
            // A change that keeps the party's own code is saved as before.
            t->ENDERECO->TXTNUMERO->setText(QStringLiteral("6"));
            // The control case: with the stored code still registered the change must go through,
            // so the refusal below cannot come from something else in the row.
            t->BtSalvar->click();
            QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
            QCOMPARE(valor(QStringLiteral("SELECT CONCAT(IDcep, '|', NUMERO) FROM ") + k.tabela
                           + QStringLiteral(" WHERE CRS = 43")),
                     QStringLiteral("9261|6"));
            escolher(t->CMBSEL, k.manter);
            mostrar(t.get(), QStringLiteral("CEP TESTE"), crs);
            t->BtAlterar->click();
        }
        t->ENDERECO->MSKCEP->setText(QStringLiteral("04089910"));
        t->ENDERECO->MSKCEP_Enter();
        QCOMPARE(t->ENDERECO->LBLIDcep, QStringLiteral("9262"));
        // Remembers INCLUIR or ALTERAR, whichever this row is in, so one check after the save
        // serves both.
        const QString modo = t->LBLPROCESSO;
        // The code vanishes after the lookup has accepted it and before the save. The screen still
        // holds the key 9262, so the save itself must look again.
        sql(QStringLiteral("DELETE FROM ZTR_CEP WHERE IDcep = 9262"));
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL ,") + palavra
                     + QStringLiteral(" O CEP NA PAGINA DO CORREIOS E ATUALIZE O CADASTRO -PARA ACESSAR O CADASTRO "
                                      "TECLE O BOTAO CEP !"));
        QCOMPARE(t->ENDERECO->LBLIDcep, QString());
        QCOMPARE(t->LBLPROCESSO, modo);
        // An insert must leave the table empty. A change must leave the party with its former key
        // 9261, neither 9262 nor NULL.
        if (inclusao)
            QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM ") + k.tabela), QStringLiteral("0"));
        else
            QCOMPARE(valor(QStringLiteral("SELECT IFNULL(IDcep, 'NULL') FROM ") + k.tabela
                           + QStringLiteral(" WHERE CRS = 43")),
                     QStringLiteral("9261"));
    }

    // The address block by its postal code: the bare mask and a half-typed code
    // are told not found and leave no key; a code with a user's complement shows
    // its kind, code and text; one without shows "S/COMPLEMENTO" with its own code
    // and no box; a street without its kind keeps the blank before its name; a kind
    // picked shows the box, "S/COMPLEMENTO" hides it.
    void enderecoPeloCep_data() { tipos(); }
    // Works on the address block alone, inside a new party that is not saved. The looked-up codes
    // follow one another on the same block, so each step also checks that nothing of the one
    // before remains.
    void enderecoPeloCep()
    {
        QFETCH(QString, kind);
        const Tipo k = tipo(kind);
        const auto sql = [](const QString &texto) { BancoTeste::atual().executarScript(QStringLiteral("arventis"), texto); };
        // The code 9263 has no street kind and carries a complement entered by a user: kind 2,
        // text 5, house number 12. The leftover rows are removed first, the dependent table before
        // the postal code.
        sql(QStringLiteral("DELETE FROM ZTR_CEP_GDUSER WHERE IDCEP = 9263; DELETE FROM ZTR_CEP WHERE IDcep = 9263;"
                           "INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES "
                           " (9263, '04089-920', 1, NULL, 'DAS PRACAS', 9261, 'E');"
                           "INSERT INTO ZTR_CEP_GDUSER (IDCEP, USUARIO, NUMERO, COMPLEMENTO, CCE, SIT_REG) VALUES "
                           " (9263, 'PREDIO', '12', '5', 2, 'E');"));
        // A failing QCOMPARE returns from the test at once, so the rows are removed by a scope
        // guard that runs on every way out. It is declared after sql, which it uses by reference,
        // and is therefore destroyed before it.
        const auto apagar = qScopeGuard([&sql] {
            sql(QStringLiteral("DELETE FROM ZTR_CEP_GDUSER WHERE IDCEP = 9263; DELETE FROM ZTR_CEP WHERE IDcep = 9263;"));
        });
        auto t = abrir(k);
        escolher(t->CMBSEL, k.incluir);
        partes::BlocoEndereco *e = t->ENDERECO;
        const QString naoLocalizado = k.idtRS == u"17" ? QStringLiteral("VERIFIQUE") : QStringLiteral("VERIQUE");
        // An empty text leaves the bare mask in the box; "0408" fills four of the eight digits.
        // Both must be treated as an unknown code.
        for (const QString &digitado : {QString(), QStringLiteral("0408")}) {
            // Cleared in each round, so that the comparison with a list of one message proves that
            // the lookup reported exactly once.
            Servicos::atual().mensagens.limpar();
            e->MSKCEP->setText(digitado);
            e->MSKCEP_Enter();
            QCOMPARE(Servicos::atual().mensagens.textos(),
                     QStringList{QStringLiteral("CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL ,") + naoLocalizado
                                 + QStringLiteral(" O CEP NA PAGINA DO CORREIOS E ATUALIZE O CADASTRO -PARA ACESSAR O "
                                                  "CADASTRO TECLE O BOTAO CEP !")});
            QCOMPARE(e->LBLIDcep, QString());
            QVERIFY(e->FRAENDERECO_PRINCIPAL_CAD->isHidden());
        }

        Servicos::atual().mensagens.limpar();
        e->MSKCEP->setText(QStringLiteral("04089920"));
        e->MSKCEP_Enter();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        QCOMPARE(e->LBLIDcep, QStringLiteral("9263"));
        QCOMPARE(e->MSKCEP->text(), QStringLiteral("04089-920"));
        // The address panel takes the place of the help panel, so just one of them is showing.
        QVERIFY(!e->FRAENDERECO_PRINCIPAL_CAD->isHidden() && e->FRAENDERECO_PRINCIPAL_AJUDA->isHidden());
        // The street is shown as kind, blank, name. With no kind the blank still stands in front,
        // which the expected text includes.
        QCOMPARE(e->LBLENDERECO->text(), QStringLiteral(" DAS PRACAS"));
        QCOMPARE(e->LBLBAIRRO->text(), QStringLiteral("BAIRRO PS"));
        // Kind code 2 reads ANDAR, and its text 5 appears in the box that opens for it.
        QCOMPARE(e->CMBCOMPLEMENTO->currentText(), QStringLiteral("ANDAR"));
        QCOMPARE(e->LBLCCE, QStringLiteral("2"));
        QVERIFY(!e->TXTCOMPLEMENTO->isHidden());
        QCOMPARE(e->TXTCOMPLEMENTO->text(), QStringLiteral("5"));
        // The users' house number is not taken for a street's code.
        QCOMPARE(e->TXTNUMERO->text(), QString());

        // The second code has no complement, so the ANDAR and the 5 left by the first one must
        // give way to S/COMPLEMENTO and an empty, hidden box.
        e->MSKCEP->setText(QStringLiteral("04089900"));
        e->MSKCEP_Enter();
        QCOMPARE(e->LBLIDcep, QStringLiteral("9261"));
        QCOMPARE(e->LBLENDERECO->text(), QStringLiteral("RUA DOS SERVICOS"));
        QCOMPARE(e->CMBCOMPLEMENTO->currentText(), QStringLiteral("S/COMPLEMENTO"));
        QCOMPARE(e->LBLCCE, QStringLiteral("3"));
        QVERIFY(e->TXTCOMPLEMENTO->isHidden());
        QCOMPARE(e->TXTCOMPLEMENTO->text(), QString());

        // The same rule when the user picks by hand: the box follows the choice and LBLCCE takes
        // the code of the entry, 7 for LOJA and 3 again for S/COMPLEMENTO.
        escolher(e->CMBCOMPLEMENTO, QStringLiteral("LOJA"));
        QVERIFY(!e->TXTCOMPLEMENTO->isHidden());
        QCOMPARE(e->LBLCCE, QStringLiteral("7"));
        escolher(e->CMBCOMPLEMENTO, QStringLiteral("S/COMPLEMENTO"));
        QVERIFY(e->TXTCOMPLEMENTO->isHidden());
        QCOMPARE(e->LBLCCE, QStringLiteral("3"));
    }

    // A stored species code the species list lacks shows no species and no code.
    void especieForaDaLista_data() { tipos(); }
    void especieForaDaLista()
    {
        QFETCH(QString, kind);
        const Tipo k = tipo(kind);
        // 9999 stands for a species that the list does not contain.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO ") + k.tabela
                + QStringLiteral(" (CRS, IDcRS, IDtRS, IDeRS, RAZAO_SOCIAL, SIT_REG) VALUES "
                                 "(83, 1, ")
                + k.idtRS + QStringLiteral(", 9999, 'ESPECIE PERDIDA', 'E')"));
        auto t = abrir(k);
        escolher(t->CMBSEL, k.consultar);
        mostrar(t.get(), QStringLiteral("ESPECIE"), QStringLiteral("83"));
        QCOMPARE(t->TXTNOMECLIENTE->text(), QStringLiteral("ESPECIE PERDIDA"));
        // Both must be empty: the combo must not fall back to its first entry, and the code 9999
        // must not linger behind an empty text.
        QCOMPARE(t->CMBESPECIE_RS->currentText(), QString());
        QCOMPARE(t->LBLIDeRS, QString());
    }

    // A party picked and then deleted elsewhere shows nothing; an exempt party
    // shows its exempt mark locked.
    void exibicao()
    {
        const Tipo k = tipo(QStringLiteral("PS PUBLICO"));
        // Party 81 has a real registration number, both phones and a creation date. Party 82 is
        // the one to be deleted between the search and the click.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_PSPUBLICO (CRS, IDcRS, IDtRS, IDeRS, RAZAO_SOCIAL, FANTASIA, ETIQUETA, "
                           "CNPJ, IE, TELEFONE, FAX, DT_EM, SIT_REG) VALUES "
                           "(81, 1, 17, 2, 'AGUA VIVA', 'AGUA', 'AGV', '11.444.777/0001-61', '110042490114', "
                           "'3333-1111', '3333-2222', '2023-01-02', 'E'),"
                           "(82, 1, 17, 1, 'LUZ APAGADA', 'LUZ', NULL, NULL, 'ISENTO', '____-____', '____-____', "
                           "NULL, 'E')"));
        auto t = abrir(k);
        escolher(t->CMBSEL, k.consultar);
        mostrar(t.get(), QStringLiteral("AGUA"), QStringLiteral("81"));
        QCOMPARE(t->CMBESPECIE_RS->currentText(), QStringLiteral("AGUA E ESGOTO"));
        // LBLIDeRS holds the stored code and the combo its text, and both must point to the same
        // species.
        QCOMPARE(t->LBLIDeRS, QStringLiteral("2"));
        QCOMPARE(t->TXTETIQUETA->text(), QStringLiteral("AGV"));
        QCOMPARE(t->TXTIE->text(), QStringLiteral("110042490114"));
        // The registered option is marked because the stored registration is a number and not
        // ISENTO.
        QVERIFY(t->OPTIE->isChecked());
        QCOMPARE(t->MSKFAX->text(), QStringLiteral("3333-2222"));
        // The stored 2023-01-02 is shown with the day first. With these numbers, day and month
        // swapped would read 01/02/2023 and fail.
        QCOMPARE(t->LblDtCadastro->text(), QStringLiteral("02/01/2023"));
        // Shown under the consult step: neither change nor delete.
        QVERIFY(t->BtAlterar->isHidden());
        QVERIFY(t->BtExcluir->isHidden());
        QVERIFY(!t->FRACLIENTE->isEnabled());

        t->BTCancel->click();
        escolher(t->CMBSEL, k.consultar);
        t->TXTPESQUISA->setText(QStringLiteral("LUZ"));
        t->PESQUISA->pesquisar();
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        // The row must be in the grid before it is deleted; the test is about a list that has
        // become out of date.
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("UPDATE SIS_RS_PSPUBLICO SET SIT_REG = 'X' WHERE CRS = 82"));
        teste::clicarLinha(t->GRIDDADOS, 1);
        // The click still brings the screen to SEL even though the row can no longer be read; it
        // is the fields that stay empty.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        // Nothing of the deleted row reaches the fields.
        QCOMPARE(t->TXTNOMECLIENTE->text(), QString());
        QCOMPARE(t->TXTIE->text(), QString());
        // An empty phone box reads as its bare mask and not as an empty text. The 3333-2222 of
        // party 81, shown earlier on this window, must be gone too.
        QCOMPARE(t->MSKFAX->text(), QStringLiteral("____-____"));
    }
};

// The .moc include after this line is needed because a Q_OBJECT class is declared in a .cpp: it
// brings in the generated meta-object code through which QTest finds the slots by name.
ARV_TEST_MAIN(tst_CadastroPsPublicoSindicato)
#include "tst_cadastro_pspublico_sindicato.moc"
