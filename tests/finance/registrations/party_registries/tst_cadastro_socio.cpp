/*
 * Drives the partner registration screen against a test database, the way a user would: picking
 * actions, filling boxes and pressing buttons, then comparing the rows stored, the messages shown
 * and the state of the window. The accounting office screen joins in where both share behaviour.
 * The tests open the window through the application's own opener and fetch it from the navigator,
 * then reach a state with preencher (a new partner) or mostrar (a stored one picked from the
 * grid). Database, messages and navigator are shared by the whole run, so init empties the tables
 * and the service records before each test.
 */
#include "finance/registrations/party_registries/sis_frmcadastro_contador.h"
#include "finance/registrations/party_registries/sis_frmcadastro_socio.h"

#include "parties/pesquisa_partes.h"
#include "parties/registries/bloco_endereco.h"
#include "parties/sis_frmcadastro_contato.h"
#include "parties/sis_frmcep.h"
#include "parties/sis_subfrmcadastro_idfone.h"

#include "core/db/conexao.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/quadro_busca.h"

#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace arv;
using arv::teste::BancoTeste;
using arv::teste::escolher;
using arv::teste::Servicos;
using arv::teste::valor;
using cadastros::SIS_FRMCADASTRO_CONTADOR;
using cadastros::SIS_FRMCADASTRO_SOCIO;

namespace {

// The first control Tab reaches in a window.
QWidget *primeiroDaTabulacao(QWidget *janela)
{
    // The focus chain is a ring, so the walk ends when it comes back to janela itself. The count
    // is a second stop, in case the chain never leads back there. A widget with a focus proxy is
    // passed over because it hands its focus to another widget and is not itself where Tab lands.
    int n = 0;
    for (QWidget *w = janela->nextInFocusChain(); w && w != janela && n < 100000; w = w->nextInFocusChain(), ++n)
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            return w;
    // With no Tab stop in the window the result is null, and the comparisons made with a real box
    // then fail instead of crashing.
    return nullptr;
}

// Region and city use INSERT IGNORE, so rows already there are accepted; the neighbourhood and the
// two postal codes use a plain INSERT and need cleanupTestCase to have removed those of an earlier
// run. Both codes share neighbourhood 9191. Most tests use 04089-190 (IDcep 9191); 04089-191
// (IDcep 9192, IDtCEP 4) serves cepDeCidade and cepDigitadoSemEnter.
const QString kCeps = QStringLiteral(
    "INSERT IGNORE INTO ZTR_REGIAO (cREGIAO, REGIAO, SIT_REG) VALUES (9191, 'ZONA SOCIO', 'E');"
    "INSERT IGNORE INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (3550308, 'SAO PAULO', 35, 'E');"
    "INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun, cREGIAO, SIT_REG) VALUES (9191, 'BAIRRO SOCIO', 3550308, 9191, 'E');"
    "INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES "
    " (9191, '04089-190', 1, 2, 'DOS SOCIOS', 9191, 'E'),"
    " (9192, '04089-191', 4, 2, 'DA CIDADE', 9191, 'E');");

// These three texts are the items of the action list, and abertura compares them with the list
// word for word, accents included. A changed caption on the screen has to be changed here too.
const QString kInclusao = QStringLiteral("IRS06-CADASTRAR SOCIO");
const QString kConsulta = QStringLiteral("CRS06-CONSULTAR SOCIO");
const QString kManutencao = QStringLiteral("ERS06-MANUTENÇÃO SOCIO");
// Kept in the masked form the table stores. Tests that type bare digits, such as 52998224725,
// expect this text back from the row. Its check digits are right, which a save or a lost focus may
// test.
const QString kCpf = QStringLiteral("529.982.247-25");
const QString kCnpj = QStringLiteral("11.444.777/0001-61");

// The stored partner as one text: the columns of its insert in their order.
const QString kLinhaSocio = QStringLiteral(
    "SELECT CONCAT_WS('|', IFNULL(IDcRS, 'NULL'), IFNULL(IDtRS, 'NULL'), RAZAO_SOCIAL, IFNULL(FANTASIA, 'NULL'), "
    "IFNULL(ETIQUETA, 'NULL'), IFNULL(IDcep, 'NULL'), IFNULL(NUMERO, 'NULL'), IFNULL(COMPLEMENTO, 'NULL'), "
    "IFNULL(CLASSE, 'NULL'), IFNULL(CNPJ, 'NULL'), IFNULL(CPF, 'NULL'), IFNULL(IE, 'NULL'), IFNULL(RG, 'NULL'), "
    "IFNULL(indIEDest, 'NULL'), TELEFONE, CELULAR, IFNULL(EMAIL, 'NULL'), IFNULL(CONTATO_PRINCIPAL, 'NULL'), "
    "IFNULL(PartSoc, 'NULL'), IFNULL(vCAPSOCIAL, 'NULL'), OC_EP, CUS, IFNULL(DT_EM, 'NULL'), SIT_REG) "
    "FROM SIS_RS_SOCIO WHERE CRS = ?");
// CONCAT_WS leaves NULL arguments out, which would move the later fields one place to the left and
// make a wrong row hard to read. Nullable columns are therefore turned into the word NULL first,
// and the expected texts in salvar_data count on that.
const QString kLinhaContador = QStringLiteral(
    "SELECT CONCAT_WS('|', IFNULL(IDcRS, 'NULL'), IDtRS, RAZAO_SOCIAL, IFNULL(NOME_CONTADOR, 'NULL'), IFNULL(IDcep, "
    "'NULL'), IFNULL(NUMERO, 'NULL'), IFNULL(COMPLEMENTO, 'NULL'), IFNULL(CNPJ, 'NULL'), IFNULL(CPF, 'NULL'), "
    "IFNULL(CRC, 'NULL'), TELEFONE, FAX, IFNULL(EMAIL, 'NULL'), IFNULL(CONTATO_PRINCIPAL, 'NULL'), IFNULL(DT_EM, "
    "'NULL'), CUS, SIT_REG) FROM SIS_RS_CONTABILIDADE WHERE CRS = ?");

// Returns the window opened last, or null when it is of another type than T. Call it right after
// the opening, since the next window opened takes its place. The caller becomes the owner: some
// tests put the result in a unique_ptr, contatos deletes it by hand.
template <typename T>
T *ultima()
{
    auto *t = qobject_cast<T *>(Servicos::atual().navegador.ultima());
    // With this attribute left on, closing the window would make Qt delete it, and the caller's
    // own delete would then hit freed memory.
    if (t)
        t->setAttribute(Qt::WA_DeleteOnClose, false);
    return t;
}

// The code is looked up by its name, so the tests do not depend on the number it has in this
// database. kCeps does not insert this row: it has to be in the test database already.
QString cceSemComplemento()
{
    return valor(QStringLiteral("SELECT CCE FROM ZTR_COMPLEMENTO WHERE NOME_CCE = 'S/COMPLEMENTO'"));
}

// A live partner written as the screen writes one.
void inserirSocio(int crs, const QString &nome, const QString &cpf = QString(), const QString &extra = QString())
{
    // Other tests read these fixed values back: share 30.0000 and capital 500.00 in the tests of
    // refused writes and empty values, RG 777 in the search, indIEDest 2 in manutencao. Changing
    // one here changes what they must expect.
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    // Phone and mobile hold the blank mask ____-____, as a save with untouched boxes leaves them,
    // whereas a missing CPF is stored as NULL. The tests depend on that difference between the
    // columns.
    c.executar(QStringLiteral("INSERT INTO SIS_RS_SOCIO (CRS, IDcRS, IDtRS, RAZAO_SOCIAL, IDcep, NUMERO, CCE, CLASSE, "
                              "CPF, RG, indIEDest, TELEFONE, CELULAR, PartSoc, vCAPSOCIAL, OC_EP, SIT_REG) VALUES "
                              "(?, 1, 7, ?, 9191, '5', ?, 'F', ?, '777', 2, '____-____', '____-____', 30.0000, "
                              "500.00, 'N', 'E')"),
               {crs, nome, cceSemComplemento().toInt(), cpf.isEmpty() ? db::Valor::nulo() : db::Valor(cpf)});
    // extra runs after the insert with crs as its one parameter, so its SQL must hold exactly one
    // question mark. A statement that needs the code twice writes it out the second time, as
    // contatos does with 71.
    if (!extra.isEmpty())
        c.executar(extra, {crs});
}

} // namespace

// Qt Test runs the private slots as tests, except those with special roles: initTestCase and
// cleanupTestCase run once around the whole run, init before each test and each data row, and a
// slot ending in _data supplies the rows of its namesake. The helpers sit outside the slots
// section so that they are not run as tests. sessao_ is shared by the windows opened here.
class tst_CadastroSocio : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    // The opener hands nothing back, so the window is fetched from the navigator. Had it not
    // opened, the pointer would be null or an earlier window of the same type, and the tests use
    // it without a further check.
    std::unique_ptr<SIS_FRMCADASTRO_SOCIO> abrir()
    {
        cadastros::abrirSisFrmCadastroSocio(sessao_, nullptr);
        return std::unique_ptr<SIS_FRMCADASTRO_SOCIO>(ultima<SIS_FRMCADASTRO_SOCIO>());
    }

    // Leaves the screen in INCLUIR with what a save needs, as a person without a CPF. Tests then
    // spoil or add one value, so that a refusal can be put down to that value. A failed QCOMPARE
    // in here returns from this helper alone; the calling test goes on.
    static void preencher(SIS_FRMCADASTRO_SOCIO *t)
    {
        escolher(t->CMBSEL, kInclusao);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        t->TXTNOMECLIENTE->setText(QStringLiteral("JOSE DA SILVA"));
        t->TXTFANTASIA->setText(QStringLiteral("ZE"));
        t->TXTETIQUETA->setText(QStringLiteral("ZE"));
        // Setting the text does not look the code up. The Enter handler is called directly to do
        // so, and it fills in the IDcep (9191) that the save stores and checks.
        t->ENDERECO->MSKCEP->setText(QStringLiteral("04089190"));
        t->ENDERECO->MSKCEP_Enter();
        t->ENDERECO->TXTNUMERO->setText(QStringLiteral("10"));
        // Numbers are typed with a decimal comma and stored to the scale of their column: 12,5
        // becomes 12.5000 and, in the next line, 1,5 becomes 1.50.
        t->TXTPERCENTUAL->setText(QStringLiteral("12,5"));
        t->TXTvCAPSOCIAL->setText(QStringLiteral("1,5"));
        t->CHKSOCIO->setChecked(true);
        t->TXTEMAIL->setText(QStringLiteral("JOSE@SOCIO.COM"));
    }

    // Shows a stored partner by searching for part of its name and clicking its row. An action
    // that searches, CONSULTAR or MANUTENÇÃO, has to be chosen first. It takes the base class of
    // the screen, since all it touches is declared there.
    static void mostrar(partes::CadastroRazao *t, const QString &nome, const QString &crs)
    {
        t->TXTPESQUISA->setText(nome);
        t->PESQUISA->pesquisar();
        // The search finishes later than the call that starts it. Reading the grid without this
        // wait could see the rows of the search before.
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        // Data rows count from 1 and column 0 holds the code. The row is chosen by code, so
        // further partners matching the same name do no harm.
        for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
            if (t->GRIDDADOS->texto(r, 0) == crs) {
                teste::clicarLinha(t->GRIDDADOS, r);
                break;
            }
        // Both checks are needed. When a partner is already on screen, as in
        // outroMostradoSemOsDadosDoAnterior, the mode is SEL even if no row was clicked, and it is
        // the code that shows whether the new one was loaded.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(t->LBLCRS->text(), crs);
    }

private Q_SLOTS:
    // CUS 7 is the last 7 in the expected rows of salvar_data. It happens to equal the partner's
    // type IDtRS, also 7, which is the second field of those rows, so take care which of the two
    // you change.
    void initTestCase()
    {
        sessao_.CUS = 7;
        sessao_.data = QDate(2024, 5, 10);
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), kCeps);
    }
    // Deletes in the reverse order of the inserts, postal codes first, so that no row goes while
    // another still refers to it. The city stays in the table; the INSERT IGNORE in kCeps accepts
    // it in the next run.
    void cleanupTestCase()
    {
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("DELETE FROM ZTR_CEP WHERE IDcep IN (9191, 9192);"
                                                          "DELETE FROM ZTR_BAIRRO WHERE cBAIRRO = 9191;"
                                                          "DELETE FROM ZTR_REGIAO WHERE cREGIAO = 9191;"));
    }
    // Tests count on starting empty. Some read SELECT CRS with no condition, or expect a COUNT(*)
    // of 0 or 1, and many expect the list of messages to be empty. The cleaning is done before a
    // test and not after it, so the rows of a failed test can still be looked at until the next
    // one starts.
    void init()
    {
        Servicos::atual().limpar();
        BancoTeste::atual().limpar(QStringLiteral("arventis"),
                                   {QStringLiteral("SIS_RS_SOCIO"), QStringLiteral("SIS_RS_CONTABILIDADE"),
                                    QStringLiteral("SIS_RS_CONTATO"), QStringLiteral("SIS_RS_IDFONE"),
                                    QStringLiteral("SIS_RS_IDCOM")});
    }

    // The state of a window that has just been opened, before an action is chosen. The type 7 and
    // class 1 checked here are the 1|7 that starts the partner rows in salvar_data.
    void abertura()
    {
        auto t = abrir();
        QCOMPARE(t->windowTitle(), QStringLiteral("CADASTRO DE SOCIO"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(t->LBLIDtRS, QStringLiteral("7"));
        QCOMPARE(t->LBLIDcRS, QStringLiteral("1"));
        QCOMPARE(t->PRC, std::optional<qint32>(19001));
        QStringList acoes;
        for (int i = 0; i < t->CMBSEL->count(); ++i)
            acoes << t->CMBSEL->itemText(i);
        QCOMPARE(acoes, (QStringList{kConsulta, kManutencao, kInclusao}));
        // No fax, site or place description on a partner.
        QVERIFY(t->MSKFAX->isHidden());
        // isHidden tells whether the widget itself was hidden. isVisible would also be false for a
        // box on a tab page that is not in front, and could not tell the two cases apart.
        QVERIFY(t->TXTSITE->isHidden());
        QVERIFY(t->ENDERECO->TXTREFERENCIALOCALEND->isHidden());
        // The pop-up menu offers the postal-code screen alone.
        QCOMPARE(t->MENU->actions().size(), 1);
        QCOMPARE(t->MENU->actions().first()->text(), QStringLiteral("CADASTRO CEP"));
        // The window opens within a 1024x768 monitor.
        QVERIFY(t->minimumSizeHint().width() <= 1024);
        // minimumSizeHint does not count the window's frame and title bar, so the height is held
        // to 740, 28 pixels under the 768 of the monitor.
        QVERIFY(t->minimumSizeHint().height() <= 740);
    }

    // The person-class switch: a person shows CPF and RG and is always exempt; a
    // company shows CNPJ and IE and starts as an ICMS taxpayer.
    void classe()
    {
        auto t = abrir();
        escolher(t->CMBSEL, kInclusao);
        QCOMPARE(t->CMBCLASSE->currentText(), QStringLiteral("PESSOA FISICA"));
        QVERIFY(!t->MSKCPF->isHidden());
        QVERIFY(t->MSKCNPJ->isHidden());
        QCOMPARE(t->LBLMCPFCNPJ->text(), QStringLiteral("CPF:"));
        // LBLCODIDIE holds the code that goes to indIEDest: 2 for a person, whose list is locked,
        // and 1 for a company, where the list opens with 1 and can be changed.
        QCOMPARE(t->LBLCODIDIE, QStringLiteral("2"));
        QVERIFY(!t->CMBINDICADORIE->isEnabled());
        escolher(t->CMBCLASSE, QStringLiteral("PESSOA JURIDICA"));
        QVERIFY(t->MSKCPF->isHidden());
        QVERIFY(!t->MSKCNPJ->isHidden());
        QVERIFY(!t->TXTIE->isHidden());
        QCOMPARE(t->LBLMCPFCNPJ->text(), QStringLiteral("CNPJ:"));
        QCOMPARE(t->LBLMRGIE->text(), QStringLiteral("I.E:"));
        QCOMPARE(t->CMBINDICADORIE->currentText(), QStringLiteral("1-CONTRIBUINTE DO ICMS"));
        QCOMPARE(t->LBLCODIDIE, QStringLiteral("1"));
        QVERIFY(t->CMBINDICADORIE->isEnabled());
        // Going back to a person copies the name into the main contact. It is the choice of class
        // that does it, not the typing: in salvar_data and novoDepoisDeMostrado the name is typed
        // after the person class was set, and the contact is stored as NULL.
        t->TXTNOMECLIENTE->setText(QStringLiteral("ANA"));
        escolher(t->CMBCLASSE, QStringLiteral("PESSOA FISICA"));
        QCOMPARE(t->TXTCONTATOPRINCIPAL->text(), QStringLiteral("ANA"));
        QCOMPARE(t->LBLCODIDIE, QStringLiteral("2"));
        // A person's CPF heads the tab order.
        QWidget *primeiro = t->nextInFocusChain();
        // The same walk as primeiroDaTabulacao. If it comes round to the window without finding a
        // stop, the pointer is not null, and the object name compared below is what fails.
        for (int n = 0; primeiro && primeiro != t.get() && n < 100000; primeiro = primeiro->nextInFocusChain(), ++n)
            if ((primeiro->focusPolicy() & Qt::TabFocus) && !primeiro->focusProxy())
                break;
        QVERIFY(primeiro);
        QCOMPARE(primeiro->objectName(), QStringLiteral("MSKCPF"));
    }

    // One save over the registries' descriptors: each screen's row as stored.
    void salvar_data()
    {
        // caso tells salvar what to type on top of preencher, and linha is the whole row expected,
        // in the column order of kLinhaSocio, or of kLinhaContador for the office.
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("linha");
        // The bare digits 52998224725 come out as 529.982.247-25 and 99998888 as 9999-8888. The
        // phone was never touched and is stored as its blank mask, not as NULL. S is the ticked
        // CHKSOCIO and the 7 after it the user.
        QTest::newRow("partner person")
            << "pessoa"
            << QStringLiteral("1|7|JOSE DA SILVA|ZE|ZE|9191|10|NULL|F|NULL|529.982.247-25|NULL|1234567|2|____-____|"
                              "9999-8888|JOSE@SOCIO.COM|NULL|12.5000|1.50|S|7|NULL|E");
        // An untouched CPF box also shows a blank mask, but here the save must store NULL. The
        // mask itself would look like a CPF shared by all partners without one.
        QTest::newRow("partner person, CPF untouched")
            << "sem cpf"
            << QStringLiteral("1|7|JOSE DA SILVA|ZE|ZE|9191|10|NULL|F|NULL|NULL|NULL|1234567|2|____-____|9999-8888|"
                              "JOSE@SOCIO.COM|NULL|12.5000|1.50|S|7|NULL|E");
        // A capital typed past the cent is stored rounded to the cent, not refused as missing.
        QTest::newRow("partner person, capital of three decimals")
            << "capital tres casas"
            << QStringLiteral("1|7|JOSE DA SILVA|ZE|ZE|9191|10|NULL|F|NULL|NULL|NULL|1234567|2|____-____|9999-8888|"
                              "JOSE@SOCIO.COM|NULL|12.5000|1.56|S|7|NULL|E");
        // The class decides which columns are filled. J stores CNPJ and IE and leaves CPF and RG
        // as NULL, though a CPF was typed; the 9 is the indicator chosen from the list.
        QTest::newRow("partner company")
            << "empresa"
            << QStringLiteral("1|7|JOSE DA SILVA|ZE|ZE|9191|10|NULL|J|11.444.777/0001-61|NULL|110042490114|NULL|9|"
                              "____-____|9999-8888|JOSE@SOCIO.COM|NULL|12.5000|1.50|S|7|NULL|E");
        // The office has type 11 where the partner has 7, and it stores a CNPJ and its
        // accountant's CPF side by side. The blank mask after the phone is the untouched fax,
        // which goes in as a mask like the phones do.
        QTest::newRow("accounting office")
            << "contador"
            << QStringLiteral("1|11|ESCRITORIO TESTE|JOAO CONTADOR|9191|10|NULL|11.444.777/0001-61|529.982.247-25|"
                              "12345|3333-4444|____-____|NULL|MARIA|NULL|7|E");
    }
    void salvar()
    {
        QFETCH(QString, caso);
        QFETCH(QString, linha);
        // The office has a screen class and boxes of its own, so its case runs on its own and
        // returns before the partner's steps.
        if (caso == u"contador") {
            cadastros::abrirSisFrmCadastroContador(sessao_, nullptr);
            std::unique_ptr<SIS_FRMCADASTRO_CONTADOR> t(ultima<SIS_FRMCADASTRO_CONTADOR>());
            escolher(t->CMBSEL, QStringLiteral("IRS11-CADASTRAR CONTABILIDADE"));
            t->TXTNOMECLIENTE->setText(QStringLiteral("ESCRITORIO TESTE"));
            t->TXTCONTADOR->setText(QStringLiteral("JOAO CONTADOR"));
            t->MSKCNPJ->setText(QStringLiteral("11444777000161"));
            t->MSKCPF->setText(QStringLiteral("52998224725"));
            t->TXTCRC->setText(QStringLiteral("12345"));
            t->TXTCONTATOPRINCIPAL->setText(QStringLiteral("MARIA"));
            t->MSKTELEFONE->setText(QStringLiteral("33334444"));
            t->ENDERECO->MSKCEP->setText(QStringLiteral("04089190"));
            t->ENDERECO->MSKCEP_Enter();
            t->ENDERECO->TXTNUMERO->setText(QStringLiteral("10"));
            t->BtSalvar->click();
            QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
            // The code is given out by the save, so it is read back from the table. This works
            // because init left the table empty and it holds one row now.
            QCOMPARE(valor(kLinhaContador, {valor(QStringLiteral("SELECT CRS FROM SIS_RS_CONTABILIDADE")).toInt()}),
                     linha);
            return;
        }
        auto t = abrir();
        preencher(t.get());
        t->MSKCELULAR->setText(QStringLiteral("99998888"));
        teste::retratar(*t, QStringLiteral("socio_inclusao_") + caso);
        if (caso == u"pessoa")
            t->MSKCPF->setText(QStringLiteral("52998224725"));
        if (caso == u"empresa") {
            // A CPF typed while the class was a person is not the company's.
            t->MSKCPF->setText(QStringLiteral("52998224725"));
            escolher(t->CMBCLASSE, QStringLiteral("PESSOA JURIDICA"));
            t->MSKCNPJ->setText(QStringLiteral("11444777000161"));
            t->TXTIE->setText(QStringLiteral("110042490114"));
            // Has to come after the class is chosen: the switch to a company sets the indicator to
            // 1 and would undo an earlier choice of 9.
            escolher(t->CMBINDICADORIE, QStringLiteral("9-NÃO CONTRIBUINTE - PODE OU NAO TER IE"));
        } else {
            t->TXTRG->setText(QStringLiteral("1234567"));
        }
        // Replaces the 1,5 typed by preencher. 1,555 has a third decimal and is stored as 1.56.
        if (caso == u"capital tres casas")
            t->TXTvCAPSOCIAL->setText(QStringLiteral("1,555"));
        t->BtSalvar->click();
        // Checked before the row is read, so that a refused save shows up as the message it gave
        // and not as an empty result from the query.
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        const QString crs = valor(QStringLiteral("SELECT CRS FROM SIS_RS_SOCIO"));
        QCOMPARE(valor(kLinhaSocio, {crs.toInt()}), linha);
        // A successful save returns the window to its starting mode with no partner loaded, so
        // pressing save again cannot act on the same code.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QVERIFY(t->LBLCRS->text().isEmpty());
        // The hour changes from run to run, so it is checked only for being filled, and it stays
        // out of kLinhaSocio.
        QVERIFY(!valor(QStringLiteral("SELECT HR_EM FROM SIS_RS_SOCIO WHERE CRS = ?"), {crs.toInt()}).isEmpty());
    }

    // A share or capital that is missing or no number is refused with the
    // field's message, the address page in front; nothing is written.
    void valoresRecusados_data()
    {
        QTest::addColumn<QString>("percentual");
        QTest::addColumn<QString>("capital");
        QTest::addColumn<QString>("mensagem");
        // The two spaces before DO belong to the message and are compared as they stand.
        const QString parte = QStringLiteral("É Obrigatório Informar O PERCENTUAL  DO SOCIO NA SOCIEDADE !");
        const QString capital =
            QStringLiteral("É Obrigatório Informar O VALOR DO CAPITAL SOCIAL DO SOCIO NA SOCIEDADE !");
        // Each row spoils one of the two values and keeps the other good, so the message expected
        // can come from one check alone.
        QTest::newRow("share empty") << "" << "1,5" << parte;
        QTest::newRow("share of letters") << "ABC" << "1,5" << parte;
        // A minus sign typed or pasted.
        QTest::newRow("share negative") << "-5" << "1,5" << parte;
        QTest::newRow("capital empty") << "12,5" << "" << capital;
        QTest::newRow("capital of letters") << "12,5" << "ABC" << capital;
        // Two commas do not make a number: the text must be refused as a whole, not read as far as
        // 1,5.
        QTest::newRow("capital of two commas") << "12,5" << "1,5,5" << capital;
        // A pasted minus sign (the capital's keys let no sign in).
        QTest::newRow("capital negative") << "12,5" << "-1,50" << capital;
    }
    void valoresRecusados()
    {
        QFETCH(QString, percentual);
        QFETCH(QString, capital);
        QFETCH(QString, mensagem);
        // Must stay the same text as in valoresRecusados_data. The last comparison uses it to tell
        // which box is meant, and any other text is taken for the capital.
        const QString parte = QStringLiteral("É Obrigatório Informar O PERCENTUAL  DO SOCIO NA SOCIEDADE !");
        auto t = abrir();
        preencher(t.get());
        // setText passes by the filter on typed keys, so letters and signs reach the save even in
        // the capital box, whose keys let neither in. This is how a pasted value is tried.
        t->TXTPERCENTUAL->setText(percentual);
        t->TXTvCAPSOCIAL->setText(capital);
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), mensagem);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_SOCIO")), QStringLiteral("0"));
        // Page 1 is the address page, which also holds the share and capital. The mode stays
        // INCLUIR, so the user can correct the value and save again.
        QCOMPARE(t->TABGERAL->currentIndex(), 1);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        // The refused box becomes the first stop of the Tab key.
        QCOMPARE(primeiroDaTabulacao(t.get()),
                 mensagem == parte ? static_cast<QWidget *>(t->TXTPERCENTUAL) : t->TXTvCAPSOCIAL);
    }

    // The checks stop at the first failure, each on its page.
    void consistencias_data()
    {
        // pagina is the tab that must be in front after the refusal: 0 for the name and 1 for the
        // address.
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("pagina");
        QTest::newRow("name") << "sem nome" << "É Obrigatório Informar o Nome do SOCIO !" << 0;
        QTest::newRow("postal code") << "sem cep" << "É OBRIGATORIO INFORMAR O CEP DO ENDEREÇO DO SOCIO !" << 1;
        QTest::newRow("number") << "sem numero" << "É Obrigatório Informar O NUMERO DO ENDEREÇO DO SOCIO !" << 1;
        QTest::newRow("complement") << "complemento" << "É OBRIGATORIO INFORMAR O COMPLEMENTO DO SALA!!!!" << 1;
    }
    void consistencias()
    {
        QFETCH(QString, caso);
        QFETCH(QString, mensagem);
        QFETCH(int, pagina);
        auto t = abrir();
        preencher(t.get());
        if (caso == u"sem nome")
            t->TXTNOMECLIENTE->clear();
        // Clears the code found by the lookup and leaves the digits in the box. The save must go
        // by the found code: a postal code that is merely typed does not count as informed.
        if (caso == u"sem cep")
            t->ENDERECO->LBLIDcep.clear();
        if (caso == u"sem numero")
            t->ENDERECO->TXTNUMERO->clear();
        // Choosing a kind other than S/COMPLEMENTO while its text is empty is what breaks the
        // rule. The message carries the name of the kind chosen, here SALA.
        if (caso == u"complemento")
            escolher(t->ENDERECO->CMBCOMPLEMENTO, QStringLiteral("SALA"));
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), mensagem);
        // The caption of the message is checked as well as its text, on the last message shown.
        QCOMPARE(Servicos::atual().mensagens.vistas().back().titulo,
                 QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"));
        QCOMPARE(t->TABGERAL->currentIndex(), pagina);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_SOCIO")), QStringLiteral("0"));
    }

    // Picking a complement kind empties the complement text; "S/COMPLEMENTO" also
    // hides its box. On both screens.
    void escolhaDoComplementoEsvazia_data()
    {
        QTest::addColumn<bool>("contador");
        QTest::newRow("partner") << false;
        QTest::newRow("accounting office") << true;
    }
    void escolhaDoComplementoEsvazia()
    {
        QFETCH(bool, contador);
        // Held by the base class so that the same steps run on either screen. The address block
        // used below is part of that base.
        std::unique_ptr<partes::CadastroRazao> t;
        if (contador) {
            cadastros::abrirSisFrmCadastroContador(sessao_, nullptr);
            t.reset(ultima<SIS_FRMCADASTRO_CONTADOR>());
            escolher(t->CMBSEL, QStringLiteral("IRS11-CADASTRAR CONTABILIDADE"));
        } else {
            t = abrir();
            escolher(t->CMBSEL, kInclusao);
        }
        t->ENDERECO->MSKCEP->setText(QStringLiteral("04089190"));
        t->ENDERECO->MSKCEP_Enter();
        escolher(t->ENDERECO->CMBCOMPLEMENTO, QStringLiteral("SALA"));
        t->ENDERECO->TXTCOMPLEMENTO->setText(QStringLiteral("12"));
        // Chooses the kind that is already chosen. The text must be emptied all the same, so the
        // emptying cannot depend on the kind having changed.
        escolher(t->ENDERECO->CMBCOMPLEMENTO, QStringLiteral("SALA"));
        QVERIFY(t->ENDERECO->TXTCOMPLEMENTO->text().isEmpty());
        QVERIFY(!t->ENDERECO->TXTCOMPLEMENTO->isHidden());
        t->ENDERECO->TXTCOMPLEMENTO->setText(QStringLiteral("12"));
        // The text is typed again first, so that both effects of this choice are seen: the box
        // hidden and its 12 gone, which would otherwise be left where the user cannot see it.
        escolher(t->ENDERECO->CMBCOMPLEMENTO, partes::BlocoEndereco::semComplemento());
        QVERIFY(t->ENDERECO->TXTCOMPLEMENTO->text().isEmpty());
        QVERIFY(t->ENDERECO->TXTCOMPLEMENTO->isHidden());
    }

    // A missing number brings the address page to the front and makes its box the
    // first stop of Tab; the focus stays where it was.
    void numeroFaltandoPrimeiroNaTabulacao()
    {
        auto t = abrir();
        preencher(t.get());
        t->ENDERECO->TXTNUMERO->clear();
        // Order matters: the page has to be in front and the window active before setFocus, since
        // a box on a hidden page does not take the focus and QApplication knows a focus widget
        // only in an active window.
        t->TABGERAL->setCurrentIndex(1);
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t.get()));
        t->ENDERECO->CMBCOMPLEMENTO->setFocus();
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("É Obrigatório Informar O NUMERO DO ENDEREÇO DO SOCIO !"));
        QCOMPARE(t->TABGERAL->currentIndex(), 1);
        QCOMPARE(primeiroDaTabulacao(t.get()), static_cast<QWidget *>(t->ENDERECO->TXTNUMERO));
        // click() presses the button without giving it the focus, so the focus would have moved
        // only if the save had moved it.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(t->ENDERECO->CMBCOMPLEMENTO));
    }

    // The page a refused save brought to the front stays there for the next new
    // partner: a new record does not go back to the first page.
    void paginaFicaNaNovaInclusao()
    {
        auto t = abrir();
        preencher(t.get());
        t->TXTPERCENTUAL->clear();
        t->BtSalvar->click();
        QCOMPARE(t->TABGERAL->currentIndex(), 1);
        // Cancel takes the mode back to INICIAR and leaves the tab alone. The checks below see
        // that choosing the action again does not reset it either.
        t->BTCancel->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        escolher(t->CMBSEL, kInclusao);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        QCOMPARE(t->TABGERAL->currentIndex(), 1);
    }

    // Choosing a person puts the CPF box first in the Tab order again.
    void pessoaPoeCpfPrimeiroNaTabulacao()
    {
        auto t = abrir();
        preencher(t.get());
        t->TXTPERCENTUAL->clear();
        t->BtSalvar->click();
        // The refused share stands first in the Tab order. Switching to a company leaves it there,
        // and switching to a person puts the CPF box in front of it, so the order depends on which
        // event came last.
        QCOMPARE(primeiroDaTabulacao(t.get()), static_cast<QWidget *>(t->TXTPERCENTUAL));
        escolher(t->CMBCLASSE, QStringLiteral("PESSOA JURIDICA"));
        QCOMPARE(primeiroDaTabulacao(t.get()), static_cast<QWidget *>(t->TXTPERCENTUAL));
        escolher(t->CMBCLASSE, QStringLiteral("PESSOA FISICA"));
        QCOMPARE(primeiroDaTabulacao(t.get()), static_cast<QWidget *>(t->MSKCPF));
    }

    // What each box of the record lets through of a comma, a point, a letter and
    // a digit typed into it.
    // How many characters each box of the partner takes.
    void limitesDasCaixas_data()
    {
        // caixa is the object name, which findChild matches by exact case. The e-mail box is
        // called TXTEMail there, though the member of the window is written TXTEMAIL.
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<int>("limite");
        QTest::newRow("name") << "TXTNOMECLIENTE" << 60;
        QTest::newRow("trade name") << "TXTFANTASIA" << 40;
        QTest::newRow("label") << "TXTETIQUETA" << 10;
        QTest::newRow("RG") << "TXTRG" << 20;
        QTest::newRow("state registration") << "TXTIE" << 20;
        QTest::newRow("share") << "TXTPERCENTUAL" << 20;
        QTest::newRow("capital") << "TXTvCAPSOCIAL" << 20;
        QTest::newRow("number") << "TXTNUMERO" << 6;
        QTest::newRow("complement") << "TXTCOMPLEMENTO" << 9;
        QTest::newRow("main contact") << "TXTCONTATOPRINCIPAL" << 30;
        QTest::newRow("e-mail") << "TXTEMail" << 30;
    }
    void limitesDasCaixas()
    {
        QFETCH(QString, caixa);
        QFETCH(int, limite);
        auto t = abrir();
        escolher(t->CMBSEL, kInclusao);
        // Found by name so that one test serves all the boxes. A box that is renamed, or is no
        // QLineEdit, gives null and fails in the next line.
        auto *w = t->findChild<QLineEdit *>(caixa);
        QVERIFY(w);
        QCOMPARE(w->maxLength(), limite);
    }

    void teclasDasCaixas_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("fica");
        // The same four keys go into each box and what stays shows its rule. The name keeps the
        // comma and drops the point, the label does the opposite, and the RG keeps just the digit.
        // The share takes all four, so text like ABC can be typed there and has to be refused by
        // the save, as valoresRecusados checks.
        QTest::newRow("name") << "TXTNOMECLIENTE" << ",.A1" << ",A1";
        QTest::newRow("trade name") << "TXTFANTASIA" << ",.A1" << "A1";
        QTest::newRow("RG") << "TXTRG" << ",.A1" << "1";
        QTest::newRow("label") << "TXTETIQUETA" << ",.A1" << ".A1";
        QTest::newRow("capital") << "TXTvCAPSOCIAL" << ",.A1" << ",1";
        QTest::newRow("share") << "TXTPERCENTUAL" << ",.A1" << ",.A1";
        QTest::newRow("number") << "TXTNUMERO" << ",.A1" << "A1";
        QTest::newRow("complement") << "TXTCOMPLEMENTO" << ",.A1" << "A1";
    }
    void teclasDasCaixas()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        QFETCH(QString, fica);
        auto t = abrir();
        escolher(t->CMBSEL, kInclusao);
        // S/COMPLEMENTO hides the complement box, so a kind that shows it is chosen before typing.
        // The other boxes are not affected by this.
        escolher(t->ENDERECO->CMBCOMPLEMENTO, QStringLiteral("SALA"));
        auto *w = t->findChild<QLineEdit *>(caixa);
        QVERIFY(w);
        w->clear();
        // keyClicks sends real key events, which go through the filter of each box. setText would
        // put the whole text in and prove nothing here.
        QTest::keyClicks(w, digitado);
        QCOMPARE(w->text(), fica);
    }

    // The CNPJ, the main contact and the phone have no Enter of their own: the
    // focus stays in the box.
    void enterSemRegra_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<int>("pagina");
        // pagina is the tab that holds the box: 0 for the record and 2 for the contacts. The test
        // must bring it to the front before the box can take the focus.
        QTest::newRow("CNPJ") << "MSKCNPJ" << 0;
        QTest::newRow("main contact") << "TXTCONTATOPRINCIPAL" << 2;
        QTest::newRow("phone") << "MSKTELEFONE" << 2;
    }
    void enterSemRegra()
    {
        QFETCH(QString, caixa);
        QFETCH(int, pagina);
        auto t = abrir();
        escolher(t->CMBSEL, kInclusao);
        // A person hides the CNPJ box, and a hidden box cannot take the focus, so the company
        // class is chosen for all three rows.
        escolher(t->CMBCLASSE, QStringLiteral("PESSOA JURIDICA"));
        t->TABGERAL->setCurrentIndex(pagina);
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t.get()));
        auto *w = t->findChild<QWidget *>(caixa);
        QVERIFY(w);
        w->setFocus();
        // Makes sure the focus was really in the box before Enter. Without this check a failure
        // below could not be told from a focus that never arrived.
        QCOMPARE(QApplication::focusWidget(), w);
        QTest::keyClick(w, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w);
    }

    // Enter in the boxes that name their next stop: the name to the trade name,
    // the trade name to the document of the class shown, the CPF to the RG, the
    // number and the e-mail to the complement kind.
    void enterLevaAoProximo_data()
    {
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("destino");
        // The stop after the trade name depends on the class, because just one of the two document
        // boxes is shown. The e-mail box is on page 2 and sends the user to the complement kind,
        // which numeroFaltandoPrimeiroNaTabulacao reaches on page 1, so that Enter leaves its
        // page.
        QTest::newRow("name") << "PESSOA FISICA" << "TXTNOMECLIENTE" << "TXTFANTASIA";
        QTest::newRow("trade name, person") << "PESSOA FISICA" << "TXTFANTASIA" << "MSKCPF";
        QTest::newRow("trade name, company") << "PESSOA JURIDICA" << "TXTFANTASIA" << "MSKCNPJ";
        QTest::newRow("CPF") << "PESSOA FISICA" << "MSKCPF" << "TXTRG";
        QTest::newRow("number") << "PESSOA FISICA" << "TXTNUMERO" << "CMBCOMPLEMENTO";
        QTest::newRow("e-mail") << "PESSOA FISICA" << "TXTEMail" << "CMBCOMPLEMENTO";
    }
    void enterLevaAoProximo()
    {
        QFETCH(QString, classe);
        QFETCH(QString, caixa);
        QFETCH(QString, destino);
        auto t = abrir();
        escolher(t->CMBSEL, kInclusao);
        escolher(t->CMBCLASSE, classe);
        auto *w = t->findChild<QWidget *>(caixa);
        QVERIFY(w);
        // Page 1 for the number, 2 for the e-mail and 0 for the rest. A new row with a box on page
        // 1 or 2 needs its name added here.
        t->TABGERAL->setCurrentIndex(caixa == u"TXTNUMERO" ? 1 : caixa == u"TXTEMail" ? 2 : 0);
        t->ENDERECO->mostrarEndereco(true);
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t.get()));
        w->setFocus();
        QCOMPARE(QApplication::focusWidget(), w);
        QTest::keyClick(w, Qt::Key_Return);
        // Enter might leave no widget with the focus, and the name in the next line is read
        // through this pointer.
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), destino);
    }

    // The CPF of another partner, a deleted one too, stops a new partner with
    // that partner's code and name; a maintenance never tests it.
    void cpfRepetido()
    {
        // The first partner is inserted and then marked X, which is what a deletion leaves. The
        // message must still find it, since the repeated CPF is searched among deleted partners
        // too.
        inserirSocio(40, QStringLiteral("ANTIGO"), kCpf, QStringLiteral("UPDATE SIS_RS_SOCIO SET SIT_REG = 'X' WHERE CRS = ?"));
        auto t = abrir();
        preencher(t.get());
        t->MSKCPF->setText(kCpf);
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("ESTE SOCIO JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS 40-ANTIGO"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_SOCIO")), QStringLiteral("1"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));

        // Starts the second half with another partner and another CPF. The messages are cleared so
        // that the refusal above does not show up in the empty list expected below.
        inserirSocio(41, QStringLiteral("OUTRO SOCIO"), QStringLiteral("111.444.777-35"));
        Servicos::atual().limpar();
        auto m = abrir();
        escolher(m->CMBSEL, kManutencao);
        mostrar(m.get(), QStringLiteral("OUTRO"), QStringLiteral("41"));
        m->BtAlterar->click();
        m->MSKCPF->setText(kCpf);
        m->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        // Rows 40, marked X, and 41 now hold the same CPF: the check belongs to the insert and
        // does not run for an update.
        QCOMPARE(valor(QStringLiteral("SELECT CPF FROM SIS_RS_SOCIO WHERE CRS = 41")), kCpf);
    }

    // A stored partner shown, changed and deleted: the share and capital as the
    // user reads them, the screen's own type, the live row only.
    void manutencao()
    {
        // The stored row differs from the screen's defaults on purpose, with type NULL and class 4
        // instead of 7 and 1, so the checks below can tell a value loaded from the row from one of
        // the screen's own.
        inserirSocio(50, QStringLiteral("MARIA SOCIA"), kCpf,
                     QStringLiteral("UPDATE SIS_RS_SOCIO SET IDtRS = NULL, IDcRS = 4, ETIQUETA = 'MARI', "
                                    "PartSoc = 1234.5000, vCAPSOCIAL = 1234.56, OC_EP = 'S', CONTATO_PRINCIPAL = 'JOAO', "
                                    "DT_EM = '2023-02-01', DT_ATUA = '2023-03-04' WHERE CRS = ?"));
        auto t = abrir();
        escolher(t->CMBSEL, kManutencao);
        mostrar(t.get(), QStringLiteral("MARIA"), QStringLiteral("50"));
        // The type is the screen's own 7 although the row holds NULL, while the class is taken
        // from the row. The save later must write neither of them back over what is stored.
        QCOMPARE(t->LBLIDtRS, QStringLiteral("7"));
        QCOMPARE(t->LBLIDcRS, QStringLiteral("4"));
        QCOMPARE(t->MSKCPF->text(), kCpf);
        QCOMPARE(t->TXTRG->text(), QStringLiteral("777"));
        // Shown with a decimal comma, without trailing zeros and without a thousands point:
        // 1234.5000 becomes 1234,5 and 1234.56 becomes 1234,56.
        QCOMPARE(t->TXTPERCENTUAL->text(), QStringLiteral("1234,5"));
        QCOMPARE(t->TXTvCAPSOCIAL->text(), QStringLiteral("1234,56"));
        QVERIFY(t->CHKSOCIO->isChecked());
        QCOMPARE(t->TXTCONTATOPRINCIPAL->text(), QStringLiteral("JOAO"));
        QCOMPARE(t->LBLCODIDIE, QStringLiteral("2"));
        QCOMPARE(t->LblDtCadastro->text(), QStringLiteral("01/02/2023"));
        QCOMPARE(t->LblDtAtualizacao->text(), QStringLiteral("04/03/2023"));
        QCOMPARE(t->MSKCELULAR->text(), QStringLiteral("____-____"));
        QVERIFY(!t->BtAlterar->isHidden());
        teste::retratar(*t, QStringLiteral("socio_selecionado"));
        t->BtAlterar->click();
        // Altering keeps the exit, with save and cancel.
        for (QPushButton *b : {t->BtSalvar, t->BTCancel, t->BtSair})
            QVERIFY(!b->isHidden());
        // The stored label name is shown and, as the save keeps it, not edited.
        QCOMPARE(t->TXTETIQUETA->text(), QStringLiteral("MARI"));
        QVERIFY(!t->TXTETIQUETA->isEnabled());
        // Only the share and the tick are changed, so any other difference in the row read below
        // was made by the save itself.
        t->TXTPERCENTUAL->setText(QStringLiteral("7,25"));
        t->CHKSOCIO->setChecked(false);
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        // The type, the class and the label name stay as stored.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', IFNULL(IDtRS, 'NULL'), IDcRS, ETIQUETA, PartSoc, "
                                      "vCAPSOCIAL, OC_EP, CPF) FROM SIS_RS_SOCIO WHERE CRS = 50")),
                 QStringLiteral("NULL|4|MARI|7.2500|1234.56|N|") + kCpf);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));

        // A new partner after the loaded one takes the screen's own class.
        escolher(t->CMBSEL, kManutencao);
        // Loading partner 50 puts its class 4 on the screen, and cancel must take it off. The
        // partner saved next has to get type 7 and class 1, read here as 71; with the class left
        // over it would be 74.
        mostrar(t.get(), QStringLiteral("MARIA"), QStringLiteral("50"));
        t->BTCancel->click();
        preencher(t.get());
        t->BtSalvar->click();
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(IDtRS, IDcRS) FROM SIS_RS_SOCIO WHERE CRS <> 50")),
                 QStringLiteral("71"));

        escolher(t->CMBSEL, kManutencao);
        mostrar(t.get(), QStringLiteral("MARIA"), QStringLiteral("50"));
        // No answer was set for this question, and the message service then takes it as agreed.
        // exclusaoRecusadaEGravacaoRecusada sets a No to see the other path.
        t->BtExcluir->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE SOCIO DO CADASTRO ?"));
        QCOMPARE(Servicos::atual().mensagens.vistas().back().titulo, QStringLiteral("ATENÇÃO !"));
        // Deleting keeps the row and marks it X. Searches must leave such rows out, and
        // cpfRepetido still finds them.
        QCOMPARE(valor(QStringLiteral("SELECT SIT_REG FROM SIS_RS_SOCIO WHERE CRS = 50")), QStringLiteral("X"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
    }

    // The action and search-kind lists take no typing; an arrow key moves the
    // action and counts as choosing it.
    void listasPorSetas()
    {
        auto t = abrir();
        // E is the first letter of the maintenance item, so a list that searched by typed letters
        // would jump to it. The index must stay at -1 and the mode unchanged.
        QTest::keyClicks(t->CMBSEL, QStringLiteral("e"));
        QTest::keyClick(t->CMBSEL, Qt::Key_Return);
        QTest::keyClick(t->CMBSEL, Qt::Key_Backspace);
        QCOMPARE(t->CMBSEL->currentIndex(), -1);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        // From no choice the first Down goes to item 0 and the next to item 1, in the order
        // abertura checks. Each step must also change the mode, as picking with the mouse would.
        QTest::keyClick(t->CMBSEL, Qt::Key_Down);
        QCOMPARE(t->CMBSEL->currentText(), kConsulta);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("CONSULTAR"));
        QTest::keyClick(t->CMBSEL, Qt::Key_Down);
        QCOMPARE(t->CMBSEL->currentText(), kManutencao);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("REPARAR"));
        // OUTROS is one of the items of this list, so the letter o is one that a search by typing
        // would react to.
        const QString opcao = t->CMBOPCAO->currentText();
        QTest::keyClicks(t->CMBOPCAO, QStringLiteral("o"));
        QCOMPARE(t->CMBOPCAO->currentText(), opcao);
    }

    // A declined delete leaves the partner on screen with cancel, exit, alter and
    // delete; altering it then, a save refused by its check keeps the mode and
    // what was typed, and writes nothing.
    void exclusaoRecusadaEGravacaoRecusada()
    {
        inserirSocio(53, QStringLiteral("SOCIO MANTIDO"));
        auto t = abrir();
        escolher(t->CMBSEL, kManutencao);
        mostrar(t.get(), QStringLiteral("MANTIDO"), QStringLiteral("53"));
        // The answer is set before the click, because the question is asked and answered while the
        // click is being handled.
        Servicos::atual().mensagens.responder(ui::Mensagens::Resposta::Nao);
        t->BtExcluir->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE SOCIO DO CADASTRO ?"));
        QCOMPARE(valor(QStringLiteral("SELECT SIT_REG FROM SIS_RS_SOCIO WHERE CRS = 53")), QStringLiteral("E"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("EXCLUIR"));
        QCOMPARE(t->LBLCRS->text(), QStringLiteral("53"));
        QCOMPARE(t->TXTNOMECLIENTE->text(), QStringLiteral("SOCIO MANTIDO"));
        for (QPushButton *b : {t->BTCancel, t->BtSair, t->BtAlterar, t->BtExcluir})
            QVERIFY(!b->isHidden());
        QVERIFY(t->BtSalvar->isHidden());
        // The record stays locked after the declined delete, although the mode is EXCLUIR and the
        // partner is shown. It is BtAlterar that opens it for typing.
        QVERIFY(!t->FRACLIENTE->isEnabled());

        t->BtAlterar->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("ALTERAR"));
        QVERIFY(t->FRACLIENTE->isEnabled());
        // Two changes with different aims: the cleared name makes the save fail its first check,
        // and the 45 shows that what was typed survives the refusal while the row still holds
        // 30.0000.
        t->TXTPERCENTUAL->setText(QStringLiteral("45"));
        t->TXTNOMECLIENTE->clear();
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), QStringLiteral("É Obrigatório Informar o Nome do SOCIO !"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("ALTERAR"));
        QCOMPARE(t->TXTPERCENTUAL->text(), QStringLiteral("45"));
        for (QPushButton *b : {t->BtSalvar, t->BTCancel})
            QVERIFY(!b->isHidden());
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(RAZAO_SOCIAL, '|', PartSoc) FROM SIS_RS_SOCIO WHERE CRS = 53")),
                 QStringLiteral("SOCIO MANTIDO|30.0000"));

        // Cancel must clear the mode, the chosen action and the buttons of a loaded partner
        // together, or a button would be left to act on a partner no longer on screen.
        t->BTCancel->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(t->CMBSEL->currentIndex(), -1);
        QVERIFY(t->BtAlterar->isHidden() && t->BtExcluir->isHidden() && t->BTCancel->isHidden());
    }

    // A write the server refuses is registered under the step's own tag and name.
    void falhaDaGravacao_data()
    {
        // evento is the SQL statement made to fail. The delete row says UPDATE because deleting
        // marks the row instead of removing it, and its failure is registered under the button's
        // own name and tag, not under those of the save.
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("evento");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        QTest::newRow("insert") << "incluir" << "INSERT" << "S-0190-00063" << "GRAVAR_SIS_RS_SOCIO";
        QTest::newRow("update") << "alterar" << "UPDATE" << "S-0190-00063" << "GRAVAR_SIS_RS_SOCIO";
        QTest::newRow("delete") << "excluir" << "UPDATE" << "S-0190-00014" << "BtExcluir_Click";
    }
    void falhaDaGravacao()
    {
        QFETCH(QString, acao);
        QFETCH(QString, evento);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        // Inserted for the insert case too, so that the final check is the same for the three: one
        // row, live, with its first share.
        inserirSocio(53, QStringLiteral("SOCIO FALHO"));
        auto t = abrir();
        if (acao == u"incluir") {
            preencher(t.get());
        } else {
            escolher(t->CMBSEL, kManutencao);
            mostrar(t.get(), QStringLiteral("FALHO"), QStringLiteral("53"));
            if (acao == u"alterar") {
                t->BtAlterar->click();
                t->TXTPERCENTUAL->setText(QStringLiteral("9"));
            }
        }
        // Emptied just before the failing step, so that the one line expected below can come from
        // nothing else.
        teste::limparRegistroErros();
        {
            // The failure lasts as long as this object. The inner block ends it right after the
            // click, so the reads that follow and the cleaning by the next init find the table
            // working again.
            teste::FalhaNaTabela falha(QStringLiteral("arventis"), QStringLiteral("SIS_RS_SOCIO"), evento);
            (acao == u"excluir" ? t->BtExcluir : t->BtSalvar)->click();
        }
        // The refused write also ends the application. Here that end is only recorded, and the
        // test can go on to read the error log.
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r[0].texto(u"ERRO"), nome);
        // Reads count, mark and share as one text: 1, E and 30.0000. An inserted partner would
        // make the count 2, a stored change the share 9.0000, and a deletion the mark X.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(COUNT(*), MIN(SIT_REG), MIN(PartSoc)) FROM SIS_RS_SOCIO")),
                 QStringLiteral("1E30.0000"));
    }

    // An update with an empty share or capital keeps the stored one; a typed
    // one is stored to its unit.
    void atualizacaoSemValor_data()
    {
        QTest::addColumn<QString>("percentual");
        QTest::addColumn<QString>("capital");
        QTest::addColumn<QString>("guardado");
        // 2.000,5 is read with the point for thousands and the comma for decimals, giving 2000.50.
        // The 30.0000 and 500.00 are the values of inserirSocio, left alone because the matching
        // field is empty.
        QTest::newRow("share empty") << "" << "2.000,5" << "30.0000|2000.50";
        QTest::newRow("capital empty") << "12,5" << "" << "12.5000|500.00";
        QTest::newRow("both empty") << "" << "" << "30.0000|500.00";
    }
    void atualizacaoSemValor()
    {
        QFETCH(QString, percentual);
        QFETCH(QString, capital);
        QFETCH(QString, guardado);
        inserirSocio(51, QStringLiteral("VALORES"));
        // Calls the update function directly with the screen's descriptor and opens no window,
        // because the rule under test is what the function does with an empty text. For a new
        // partner the screen refuses such a value before any write.
        partes::RegistroRazao r = SIS_FRMCADASTRO_SOCIO::descritor().registro;
        partes::DadosRazao d;
        d.CRS = QStringLiteral("51");
        d.RAZAO_SOCIAL = QStringLiteral("VALORES");
        d.CLASSE = QStringLiteral("F");
        // A record built by hand starts with empty fields. The phones get the blank mask that the
        // screen would hand over for boxes left untouched.
        d.TELEFONE = d.CELULAR = QStringLiteral("____-____");
        d.PartSoc = percentual;
        d.vCAPSOCIAL = capital;
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        QCOMPARE(partes::atualizarRazao(c, r, d), partes::Atualizacao::Gravada);
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', PartSoc, vCAPSOCIAL) FROM SIS_RS_SOCIO WHERE CRS = 51")),
                 guardado);
    }

    // A partner deleted by another workstation between the pick and the save or
    // the delete: the user is told, nothing is written.
    void registroExcluidoPorOutro_data()
    {
        QTest::addColumn<bool>("excluir");
        QTest::newRow("save") << false;
        QTest::newRow("delete") << true;
    }
    void registroExcluidoPorOutro()
    {
        QFETCH(bool, excluir);
        inserirSocio(52, QStringLiteral("SOCIO SUMIDO"));
        auto t = abrir();
        escolher(t->CMBSEL, kManutencao);
        mostrar(t.get(), QStringLiteral("SUMIDO"), QStringLiteral("52"));
        // The share is changed so that the check on the stored row can tell: 99 there would mean
        // the save wrote to a partner already deleted.
        if (!excluir) {
            t->BtAlterar->click();
            t->TXTPERCENTUAL->setText(QStringLiteral("99"));
        }
        {
            // A connection of its own plays the other workstation. It works after the partner was
            // loaded and before the button is pressed, which is the gap the save and the delete
            // must notice.
            db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            c.executar(QStringLiteral("UPDATE SIS_RS_SOCIO SET SIT_REG = 'X' WHERE CRS = 52"));
        }
        (excluir ? t->BtExcluir : t->BtSalvar)->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"));
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(PartSoc, SIT_REG) FROM SIS_RS_SOCIO WHERE CRS = 52")),
                 QStringLiteral("30.0000X"));
        // With its partner gone the screen returns to the start instead of staying in a mode that
        // works on a row no longer live.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
    }

    // Two workstations saving one CPF at once: one partner is stored, the other
    // save is refused.
    void estacoesComUmCpf()
    {
        // The worker program must be built beside the test program, since it is looked for in the
        // same folder. Separate processes have separate connections, as two workstations do.
        const QString programa = QCoreApplication::applicationDirPath() + QStringLiteral("/trabalhador_cadastro_razao");
        std::vector<std::unique_ptr<QProcess>> estacoes;
        // Both are started before either is waited for. Waiting inside this loop would run them
        // one after the other, and the second would simply find the CPF already stored.
        for (int id = 1; id <= 2; ++id) {
            auto p = std::make_unique<QProcess>();
            p->start(programa, {QStringLiteral("SIS_RS_SOCIO"), QString::number(id), QStringLiteral("1"),
                                QStringLiteral("7"), kCpf});
            estacoes.push_back(std::move(p));
        }
        QStringList saidas;
        for (auto &p : estacoes) {
            // Also fails when the program could not be started. The exit code must be 0 for the
            // refused worker too: a refusal is told by its output, and another code means that it
            // broke.
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitCode(), 0);
            saidas << QString::fromUtf8(p->readAllStandardOutput()).trimmed();
        }
        // Exactly one refusal: none would mean two partners with one CPF, and two that neither was
        // stored. The count in the table confirms it from the other side.
        QCOMPARE(saidas.count(QStringLiteral("RECUSADO")), 1);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_SOCIO WHERE CPF = ?"), {kCpf}), QStringLiteral("1"));
    }

    // The name search keeps a typed "%" as a wildcard and lists no type or main
    // contact; the criteria reach the partner's own columns.
    void pesquisa()
    {
        // The three rows are chosen for one search each can fail in a different way: 61 matches
        // SIL%A, 62 does not contain it, and 63 matches but is deleted. One row found therefore
        // checks the wildcard and the live-row rule together.
        inserirSocio(61, QStringLiteral("ANTONIO SILVA"), kCpf,
                     QStringLiteral("UPDATE SIS_RS_SOCIO SET CONTATO_PRINCIPAL = 'X', TELEFONE = '3333-1111' WHERE CRS = ?"));
        inserirSocio(62, QStringLiteral("ANTONIO SOUZA"));
        inserirSocio(63, QStringLiteral("SILVA APAGADO"), QString(),
                     QStringLiteral("UPDATE SIS_RS_SOCIO SET SIT_REG = 'X' WHERE CRS = ?"));
        auto t = abrir();
        escolher(t->CMBSEL, kConsulta);
        // The caption beside the box switches nothing: the search runs on Enter.
        auto *legenda = t->FRAGRID->findChild<QLabel *>(QStringLiteral("LBLMNOMECLIENTE"));
        QVERIFY(legenda);
        QTest::mouseClick(legenda, Qt::LeftButton);
        QCOMPARE(t->FRAGRID->disparo(), ui::QuadroBusca::Disparo::Enter);
        t->TXTPESQUISA->setText(QStringLiteral("SIL%A"));
        t->PESQUISA->pesquisar();
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t->GRIDDADOS->texto(1, 0), QStringLiteral("61"));
        // Columns 2 and 4, type and main contact, must be empty even though partner 61 has an X
        // stored as its contact. Columns 3 and 5 show phone and city, the latter reached through
        // the postal code.
        QCOMPARE(t->GRIDDADOS->texto(1, 2), QString());
        QCOMPARE(t->GRIDDADOS->texto(1, 3), QStringLiteral("3333-1111"));
        QCOMPARE(t->GRIDDADOS->texto(1, 4), QString());
        QCOMPARE(t->GRIDDADOS->texto(1, 5), QStringLiteral("SAO PAULO"));

        escolher(t->CMBOPCAO, QStringLiteral("OUTROS"));
        QStringList criterios;
        for (int i = 0; i < t->CMBSELPESQUISA->count(); ++i)
            criterios << t->CMBSELPESQUISA->itemText(i);
        QCOMPARE(criterios, SIS_FRMCADASTRO_SOCIO::descritor().criterios);
        QCOMPARE(criterios.size(), 10);
        teste::retratar(*t, QStringLiteral("socio_pesquisa"));
        escolher(t->CMBSELPESQUISA, QStringLiteral("CPF"));
        QVERIFY(!t->MSKCPF_PESQUISA->isHidden());
        t->MSKCPF_PESQUISA->setText(QStringLiteral("52998224725"));
        // For a masked criterion Enter does not search by itself: it brings up the button, and the
        // click runs the search.
        QTest::keyClick(t->MSKCPF_PESQUISA, Qt::Key_Return);
        QVERIFY(!t->BTPESQUISAR->isHidden());
        t->BTPESQUISAR->click();
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t->GRIDDADOS->texto(1, 0), QStringLiteral("61"));

        escolher(t->CMBSELPESQUISA, QStringLiteral("RG"));
        QCOMPARE(t->TXTOPCAO->maxLength(), 20);
        // The RG box drops the letter and the space, so 7A 77 becomes 777. Two rows are found
        // because inserirSocio gives that RG to all three partners and number 63 is deleted.
        QTest::keyClicks(t->TXTOPCAO, QStringLiteral("7A 77"));
        QCOMPARE(t->TXTOPCAO->text(), QStringLiteral("777"));
        t->BTPESQUISAR->click();
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);

        escolher(t->CMBSELPESQUISA, QStringLiteral("ENDEREÇO_RUA"));
        QCOMPARE(t->TXTOPCAO->maxLength(), 36);
        // Here letters and spaces are taken and turned into capitals. Both live partners are at
        // postal code 9191, whose street is DOS SOCIOS, hence two rows again.
        QTest::keyClicks(t->TXTOPCAO, QStringLiteral("dos socios"));
        QCOMPARE(t->TXTOPCAO->text(), QStringLiteral("DOS SOCIOS"));
        t->BTPESQUISAR->click();
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
    }

    // The search button still shown from another criterion, with a postal code
    // typed but not looked up: the click looks the typed code up and searches by
    // it; a code not registered says so, lists nothing and keeps the button.
    void cepDigitadoSemEnter_data()
    {
        QTest::addColumn<QString>("cep");
        QTest::addColumn<QStringList>("codigos");
        QTest::newRow("registered") << "04089191" << QStringList{"62"};
        QTest::newRow("not registered") << "99999999" << QStringList{};
    }
    void cepDigitadoSemEnter()
    {
        QFETCH(QString, cep);
        QFETCH(QStringList, codigos);
        inserirSocio(61, QStringLiteral("ANTONIO SILVA"), kCpf);
        // Moves partner 62 to the other postal code, so that 04089191 finds it and not partner 61.
        inserirSocio(62, QStringLiteral("ANTONIO SOUZA"), QString(),
                     QStringLiteral("UPDATE SIS_RS_SOCIO SET IDcep = 9192 WHERE CRS = ?"));
        auto t = abrir();
        escolher(t->CMBSEL, kConsulta);
        escolher(t->CMBOPCAO, QStringLiteral("OUTROS"));
        // Goes through the CPF criterion first because its Enter shows the search button. The
        // button stays when the criterion changes to CEP, and that is the state under test.
        escolher(t->CMBSELPESQUISA, QStringLiteral("CPF"));
        t->MSKCPF_PESQUISA->setText(kCpf);
        QTest::keyClick(t->MSKCPF_PESQUISA, Qt::Key_Return);
        QVERIFY(!t->BTPESQUISAR->isHidden());
        escolher(t->CMBSELPESQUISA, QStringLiteral("CEP"));
        t->MSKCEP_PESQUISA->setText(cep);
        QCOMPARE(t->MSKCEP_PESQUISA->vazia(), false);
        // Nothing has looked the code up yet: the digits are in the box but no code is held for
        // the search, so the click has to do both steps.
        QVERIFY(t->LBLCODPESQUISA.isEmpty());
        t->BTPESQUISAR->click();
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        QStringList achados;
        for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
            achados << t->GRIDDADOS->texto(r, 0);
        QCOMPARE(achados, codigos);
        // After a search that worked the button goes away. With an unregistered code it stays, so
        // the user can correct the digits and press it again.
        QCOMPARE(t->BTPESQUISAR->isHidden(), !codigos.isEmpty());
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 codigos.isEmpty() ? QStringList{QStringLiteral("CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL !")}
                                   : QStringList{});
    }

    // The partner's contacts, phones and channels: its grids, and the screens
    // it opens get the partner's code, type and name.
    void contatos()
    {
        // One contact has the partner's type 7 and the other type 11, which is the accounting
        // office's, both under code 71. The second row writes the code out because inserirSocio
        // passes a single parameter.
        inserirSocio(71, QStringLiteral("SOCIO CONTATOS"), QString(),
                     QStringLiteral("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, IDtipoctato, cCARGO, SIT_REG) "
                                    "VALUES ('ANA', ?, 7, 2, 2, 'E'), ('DE OUTRO TIPO', 71, 11, 2, 2, 'E')"));
        auto t = abrir();
        escolher(t->CMBSEL, kManutencao);
        mostrar(t.get(), QStringLiteral("CONTATOS"), QStringLiteral("71"));
        // One row, ANA: contacts are matched by type as well as by code, since the same code may
        // belong to a record of another registry.
        QCOMPARE(t->GRIDCONTATO->linhasDados(), 1);
        QCOMPARE(t->GRIDCONTATO->texto(1, 1), QStringLiteral("ANA"));
        QCOMPARE(t->LBLITGCONTATO->text(), QStringLiteral("1 ITENS SELECIONADOS"));
        t->BtAlterar->click();
        t->TABGERAL->setCurrentIndex(2);
        teste::retratar(*t, QStringLiteral("socio_contatos"));
        t->BTTELEFONE->click();
        auto *fones = ultima<partes::SIS_SUBFRMCADASTRO_IDFONE>();
        QVERIFY(fones);
        QCOMPARE(fones->LBLCRS, QStringLiteral("71"));
        QCOMPARE(fones->LBLIDtRS, QStringLiteral("7"));
        // Nothing else owns the window once ultima has switched off its delete on close, so each
        // one is deleted here before the next is opened.
        delete fones;
        t->BTCOMUNICACAO->click();
        QVERIFY(Servicos::atual().navegador.ultima());
        delete Servicos::atual().navegador.ultima();
        t->BTCONTATO->click();
        auto *contato = ultima<partes::SIS_FRMCADASTRO_CONTATO>();
        QVERIFY(contato);
        QCOMPARE(contato->LBLCRS, QStringLiteral("71"));
        QCOMPARE(contato->LBLRAZAOSOCIAL->text(), QStringLiteral("SOCIO CONTATOS"));
        QCOMPARE(contato->windowTitle(), QStringLiteral("CONTATOS-SOCIO"));
        delete contato;
    }

    // The mobile already held by another partner warns; the partner's own does
    // not while it is altered.
    void celularRepetido()
    {
        inserirSocio(81, QStringLiteral("DONO DO CELULAR"), QString(),
                     QStringLiteral("UPDATE SIS_RS_SOCIO SET CELULAR = '9999-1111' WHERE CRS = ?"));
        auto t = abrir();
        escolher(t->CMBSEL, kInclusao);
        t->MSKCELULAR->setText(QStringLiteral("99991111"));
        // Calls the Enter handler directly, which is where the number is looked up; setting the
        // text alone does not do it.
        t->MSKCELULAR_Enter();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("O NUMERO DO CELULAR INFORMADO JA EXISTE NO CADASTRO PARA OUTRO SOCIO"));
        // The warning does not empty the box, unlike a wrong CPF: the number may be kept.
        QCOMPARE(t->MSKCELULAR->text(), QStringLiteral("9999-1111"));
        Servicos::atual().limpar();
        t->BTCancel->click();
        escolher(t->CMBSEL, kManutencao);
        mostrar(t.get(), QStringLiteral("CELULAR"), QStringLiteral("81"));
        t->BtAlterar->click();
        // The number in the box is the one stored for partner 81 itself. The lookup has to leave
        // out the partner being altered, or every change to it would bring the warning.
        t->MSKCELULAR_Enter();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
    }

    // A new partner started after a stored one was shown carries none of its
    // boxes, neither on screen nor into the row saved: after a cancel, and after
    // the shown one was altered and saved.
    void novoDepoisDeMostrado_data()
    {
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("linha");
        // In the order of the query at the end of the test, the two texts differ in class and in
        // the indicator, 2 for a person and 1 for a company. The contact is NULL for the person
        // too, because the class is chosen while the name is still empty.
        const QString pessoa = QStringLiteral("F|NULL|NULL|2|____-____|____-____|2.00|N|NULL|NULL|NULL");
        const QString empresa = QStringLiteral("J|NULL|NULL|1|____-____|____-____|2.00|N|NULL|NULL|NULL");
        QTest::newRow("cancel, person") << "cancelar" << "PESSOA FISICA" << pessoa;
        QTest::newRow("cancel, company") << "cancelar" << "PESSOA JURIDICA" << empresa;
        QTest::newRow("altered and saved, company") << "alterar" << "PESSOA JURIDICA" << empresa;
        QTest::newRow("register chosen while altering") << "incluir" << "PESSOA JURIDICA" << empresa;
    }
    void novoDepoisDeMostrado()
    {
        QFETCH(QString, caminho);
        QFETCH(QString, classe);
        QFETCH(QString, linha);
        // Fills the columns that are checked afterwards, so that a box the screen forgets to clear
        // has something to show.
        inserirSocio(62, QStringLiteral("EMPRESA MOSTRADA"), QString(),
                     QStringLiteral("UPDATE SIS_RS_SOCIO SET CLASSE = 'J', CNPJ = '11.444.777/0001-61', "
                                    "IE = '110042490114', RG = NULL, indIEDest = 1, TELEFONE = '1111-2222', "
                                    "CELULAR = '9999-7777', EMAIL = 'A@B.COM.BR', CONTATO_PRINCIPAL = 'MARIA', "
                                    "ETIQUETA = 'ETQ', OC_EP = 'S' WHERE CRS = ?"));
        auto t = abrir();
        escolher(t->CMBSEL, caminho == u"cancelar" ? kConsulta : kManutencao);
        mostrar(t.get(), QStringLiteral("MOSTRADA"), QStringLiteral("62"));
        QCOMPARE(t->MSKCNPJ->text(), kCnpj);
        QCOMPARE(t->TXTIE->text(), QStringLiteral("110042490114"));
        QCOMPARE(t->MSKCELULAR->text(), QStringLiteral("9999-7777"));
        QVERIFY(t->CHKSOCIO->isChecked());
        // Filled by hand, as the stored row above gives it no value, so that there is something
        // here to be cleared too.
        t->MSKNIVER->setText(QStringLiteral("01022000"));
        if (caminho == u"alterar") {
            t->BtAlterar->click();
            t->BtSalvar->click();
            QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        } else if (caminho == u"incluir") {
            // No cancel and no save: the new registration is chosen while the partner is being
            // altered, so the choice of the action must do the clearing itself.
            t->BtAlterar->click();
        } else {
            t->BTCancel->click();
        }
        if (caminho != u"incluir")
            QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        escolher(t->CMBSEL, kInclusao);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        // The class is chosen again before the checks, because the CNPJ and IE boxes belong to a
        // company and a leftover would come back into view with it.
        escolher(t->CMBCLASSE, classe);
        QCOMPARE(t->MSKCNPJ->text(), QStringLiteral("__.___.___/____-__"));
        QCOMPARE(t->TXTIE->text(), QString());
        QCOMPARE(t->MSKTELEFONE->text(), QStringLiteral("____-____"));
        QCOMPARE(t->MSKCELULAR->text(), QStringLiteral("____-____"));
        QCOMPARE(t->MSKNIVER->text(), QStringLiteral("__/__/____"));
        QCOMPARE(t->TXTvCAPSOCIAL->text(), QString());
        QVERIFY(!t->CHKSOCIO->isChecked());
        QCOMPARE(t->TXTEMAIL->text(), QString());
        QCOMPARE(t->TXTETIQUETA->text(), QString());

        t->TXTNOMECLIENTE->setText(QStringLiteral("NOVO SOCIO"));
        t->ENDERECO->MSKCEP->setText(QStringLiteral("04089190"));
        t->ENDERECO->MSKCEP_Enter();
        t->ENDERECO->TXTNUMERO->setText(QStringLiteral("10"));
        t->TXTPERCENTUAL->setText(QStringLiteral("10"));
        t->TXTvCAPSOCIAL->setText(QStringLiteral("2"));
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        // Finds the row by its name, since the partner shown earlier is still in the table. The
        // columns read are those the earlier partner had filled.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', CLASSE, IFNULL(CNPJ, 'NULL'), IFNULL(IE, 'NULL'), "
                                      "indIEDest, TELEFONE, CELULAR, vCAPSOCIAL, OC_EP, IFNULL(EMAIL, 'NULL'), "
                                      "IFNULL(CONTATO_PRINCIPAL, 'NULL'), IFNULL(ETIQUETA, 'NULL')) "
                                      "FROM SIS_RS_SOCIO WHERE RAZAO_SOCIAL = 'NOVO SOCIO'")),
                 linha);
    }

    // A partner shown after another, straight from the list or after a cancel, shows
    // nothing of the one before: its empty columns leave no box, tick or address
    // line of the earlier partner, which a change would then save with this one.
    void outroMostradoSemOsDadosDoAnterior_data()
    {
        QTest::addColumn<bool>("cancelar");
        QTest::newRow("from the list") << false;
        QTest::newRow("after a cancel") << true;
    }
    void outroMostradoSemOsDadosDoAnterior()
    {
        QFETCH(bool, cancelar);
        // Has a value in each optional column that is checked below. The second partner is the
        // opposite, with NULL even in the columns that inserirSocio fills.
        inserirSocio(63, QStringLiteral("PRIMEIRO MOSTRADO"), kCpf,
                     QStringLiteral("UPDATE SIS_RS_SOCIO SET OC_EP = 'S', FANTASIA = 'PRIM', COMPLEMENTO = 'SALA 1', "
                                    "EMAIL = 'A@B.COM.BR', CONTATO_PRINCIPAL = 'MARIA', TELEFONE = '1111-2222', "
                                    "CELULAR = '9999-7777' WHERE CRS = ?"));
        inserirSocio(64, QStringLiteral("SEGUNDO MOSTRADO"), QString(),
                     QStringLiteral("UPDATE SIS_RS_SOCIO SET OC_EP = NULL, IDcep = NULL, NUMERO = NULL, CCE = NULL, "
                                    "RG = NULL, PartSoc = NULL, vCAPSOCIAL = NULL, TELEFONE = NULL, CELULAR = NULL "
                                    "WHERE CRS = ?"));
        auto t = abrir();
        escolher(t->CMBSEL, kManutencao);
        mostrar(t.get(), QStringLiteral("PRIMEIRO"), QStringLiteral("63"));
        QVERIFY(t->CHKSOCIO->isChecked());
        QCOMPARE(t->ENDERECO->LBLENDERECO->text().isEmpty(), false);
        // Either way the second partner is loaded into a window that has held the first. Straight
        // from the list there is no cancel to clear the boxes, so the loading must overwrite those
        // whose column is NULL.
        if (cancelar) {
            t->BTCancel->click();
            escolher(t->CMBSEL, kManutencao);
        }
        mostrar(t.get(), QStringLiteral("SEGUNDO"), QStringLiteral("64"));
        QCOMPARE(t->TXTNOMECLIENTE->text(), QStringLiteral("SEGUNDO MOSTRADO"));
        QVERIFY(!t->CHKSOCIO->isChecked());
        QCOMPARE(t->TXTFANTASIA->text(), QString());
        QCOMPARE(t->TXTEMAIL->text(), QString());
        QCOMPARE(t->TXTCONTATOPRINCIPAL->text(), QString());
        QCOMPARE(t->MSKCPF->text(), QStringLiteral("___.___.___-__"));
        QCOMPARE(t->TXTRG->text(), QString());
        QCOMPARE(t->MSKTELEFONE->text(), QStringLiteral("____-____"));
        QCOMPARE(t->MSKCELULAR->text(), QStringLiteral("____-____"));
        QCOMPARE(t->TXTPERCENTUAL->text(), QString());
        QCOMPARE(t->TXTvCAPSOCIAL->text(), QString());
        QCOMPARE(t->ENDERECO->MSKCEP->text(), QStringLiteral("_____-___"));
        // The hidden code matters more than the text shown: left over, it would let a save store
        // the first partner's postal code in the second one's row.
        QCOMPARE(t->ENDERECO->LBLIDcep, QString());
        QCOMPARE(t->ENDERECO->LBLENDERECO->text(), QString());
        QCOMPARE(t->ENDERECO->LBLBAIRRO->text(), QString());
        QCOMPARE(t->ENDERECO->LBLCIDADE->text(), QString());
        QCOMPARE(t->ENDERECO->TXTNUMERO->text(), QString());
        QCOMPARE(t->ENDERECO->TXTCOMPLEMENTO->text(), QString());
    }

    // Leaving the CPF box with wrong check digits and the e-mail box with no
    // address empties them with their message.
    void documentosAoSair()
    {
        auto t = abrir();
        escolher(t->CMBSEL, kInclusao);
        // The digits 123456789 call for 09 at the end, so 00 is wrong. The handler for leaving the
        // box is called directly, which spares the test an active window.
        t->MSKCPF->setText(QStringLiteral("12345678900"));
        t->MSKCPF_LostFocus();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("O CPF INFORMADO NÃO E VALIDO DE ACORDO COM AS REGRAS DA RECEITA FEDERAL - POR FAVOR "
                                "VERIFIQUE O NUMERO INFORMADO"));
        QCOMPARE(t->MSKCPF->text(), QStringLiteral("___.___.___-__"));
        // Typed only in part, though the zeros taken for its untyped places agree
        // with the check digits.
        Servicos::atual().mensagens.limpar();
        // Six digits of eleven. One message and the blank mask show that a partly typed CPF is
        // refused for being incomplete, whatever its check digits would give.
        t->MSKCPF->setText(QStringLiteral("000000"));
        t->MSKCPF_LostFocus();
        QCOMPARE(Servicos::atual().mensagens.textos().size(), 1);
        QCOMPARE(t->MSKCPF->text(), QStringLiteral("___.___.___-__"));
        t->TXTEMAIL->setText(QStringLiteral("SEMARROBA.COM"));
        t->TXTEMail_LostFocus();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), QStringLiteral("O EMAIL INFORMADO NÃO É VÁLIDO!!!!!!"));
        QVERIFY(t->TXTEMAIL->text().isEmpty());
        // The empty box is refused as well, each time it is left.
        Servicos::atual().mensagens.limpar();
        // Called twice with the box already empty. Two messages are expected, so the check must
        // not skip an empty box or remember that it has already complained.
        t->TXTEMail_LostFocus();
        t->TXTEMail_LostFocus();
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 QStringList(2, QStringLiteral("O EMAIL INFORMADO NÃO É VÁLIDO!!!!!!")));
        // A point is typed in the e-mail box.
        QTest::keyClicks(t->TXTEMAIL, QStringLiteral("a@b.com"));
        QCOMPARE(t->TXTEMAIL->text(), QStringLiteral("A@B.COM"));
        // The main contact's name takes a comma; the e-mail does not.
        QTest::keyClicks(t->TXTEMAIL, QStringLiteral(","));
        QCOMPARE(t->TXTEMAIL->text(), QStringLiteral("A@B.COM"));
        QTest::keyClicks(t->TXTCONTATOPRINCIPAL, QStringLiteral("silva, jose"));
        QCOMPARE(t->TXTCONTATOPRINCIPAL->text(), QStringLiteral("SILVA, JOSE"));
    }

    // The check of special characters in a name, which no screen runs.
    void caracterEspecial_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("caracter");
        // An empty caracter means that the name has no special character. Where there are several,
        // one is reported: the slash in A/B&C, not the ampersand.
        QTest::newRow("plain") << "JOSE DA SILVA" << "";
        QTest::newRow("comma") << "SILVA, JOSE" << ",";
        QTest::newRow("slash first") << "A/B&C" << "/";
        QTest::newRow("cedilla") << "CONCEIÇÃO" << "Ç";
        QTest::newRow("backslash") << "A\\B" << "\\";
        QTest::newRow("brace") << "A{B" << "{";
    }
    void caracterEspecial()
    {
        QFETCH(QString, nome);
        QFETCH(QString, caracter);
        const std::optional<QString> r = partes::VERIFICAR_CARACTER(nome);
        // An empty optional is the good result, and the test has to return here because there is
        // no message to read. Otherwise the message ends with the character found.
        if (caracter.isEmpty()) {
            QVERIFY(!r);
            return;
        }
        QVERIFY(r);
        QCOMPARE(*r, QStringLiteral("FAVOR VERIFICAR CARACTER ESPECIAL CAMPO RAZÃO SOCIAL - PRODUTO CARACTER ") + caracter);
    }

    // A city-wide postal code is shown like any code (no street picker), and a
    // code the register lacks is only reported.
    void cepDeCidade()
    {
        auto t = abrir();
        escolher(t->CMBSEL, kInclusao);
        t->ENDERECO->MSKCEP->setText(QStringLiteral("04089191"));
        t->ENDERECO->MSKCEP_Enter();
        QCOMPARE(t->ENDERECO->LBLIDcep, QStringLiteral("9192"));
        // The last window opened is still this screen, which proves that the lookup brought up no
        // window to choose a street.
        QCOMPARE(Servicos::atual().navegador.ultima(), static_cast<QDialog *>(t.get()));
        t->ENDERECO->MSKCEP->setText(QStringLiteral("99999999"));
        t->ENDERECO->MSKCEP_Enter();
        // The failed lookup must drop the 9192 found before. Kept, it would pass the save's check
        // and be stored under digits that are not registered.
        QVERIFY(t->ENDERECO->LBLIDcep.isEmpty());
        // Only the start of the message is compared, so its closing punctuation may change without
        // breaking this test.
        QVERIFY(Servicos::atual().mensagens.ultimoTexto().startsWith(u"CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL"));
    }
};

// The class with Q_OBJECT is declared in a .cpp, so the code moc makes for it has to be included
// here, after the class. Without that include the slots could not be linked or run.
ARV_TEST_MAIN(tst_CadastroSocio)
#include "tst_cadastro_socio.moc"
