/*
 * Drives the service-provider registration window through its own controls against a real test
 * database, and compares the boxes, the recorded messages and the stored rows. A test opens the
 * window with abrir(), brings it to a step with preencherEmpresa() or mostrar(), presses a button
 * and reads the outcome back with valor(). LBLPROCESSO names the step: INICIAR leads to INCLUIR,
 * or to INFORMAR and then SEL, from which a change or a delete goes on. init() empties the
 * provider tables before each test, so counts start from zero, while the postal codes and fields
 * inserted by initTestCase() serve the whole run.
 */
#include "finance/registrations/party_registries/sis_frmcadastro_psservico.h"

#include "parties/pesquisa_partes.h"
#include "parties/registries/bloco_endereco.h"
#include "parties/sis_frmcadastro_contato.h"
#include "parties/sis_subfrmcep.h"
#include "parties/sis_subfrmcadastro_idfone.h"

#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"

#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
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
using cadastros::SIS_FRMCADASTRO_PSSERVICO;

namespace {

// Postal rows 9901 and 9902 have a street kind, while 9903 has a null CLG for ruaSemTipo(). The
// activity name REPETIDA stands under both fields, as 9011 and 9021, so a lookup by name alone
// cannot tell them apart. INSERT IGNORE leaves a region or city that is already there as it
// stands.
const QString kCeps = QStringLiteral(
    "INSERT IGNORE INTO ZTR_REGIAO (cREGIAO, REGIAO, SIT_REG) VALUES (9901, 'ZONA PRESTADOR', 'E');"
    "INSERT IGNORE INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (3550308, 'SAO PAULO', 35, 'E');"
    "INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun, cREGIAO, SIT_REG) VALUES (9901, 'BAIRRO PRESTADOR', 3550308, 9901, "
    "'E');"
    "INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES "
    " (9901, '04099-900', 1, 2, 'DOS PRESTADORES', 9901, 'E'), (9902, '04099-901', 1, 2, 'OUTRA RUA', 9901, 'E'),"
    " (9903, '04099-902', 1, NULL, 'SEM TIPO DE RUA', 9901, 'E');"
    "INSERT INTO SIS_RS_ATUA (cATUA, NOME_ATUACAO, SIT_REG) VALUES (901, 'CAMPO UM', 'E'), (902, 'CAMPO DOIS', 'E');"
    "INSERT INTO SIS_RS_ATUA_ATIVIDADE (cATCOM, cATUA, NOME_ATIVIDADE, SIT_REG) VALUES "
    " (9011, 901, 'REPETIDA', 'E'), (9021, 902, 'REPETIDA', 'E'), (9022, 902, 'SO DO DOIS', 'E');");

// These three texts are picked in CMBSEL to choose the step, so they must match its entries to the
// letter.
const QString kInclusao = QStringLiteral("IRS02-CADASTRAR PSSERVICO");
const QString kConsulta = QStringLiteral("CRS02-CONSULTAR PSSERVICO");
const QString kManutencao = QStringLiteral("ERS02-MANUTENÇÃO PSSERVICO");
// The masked forms, as the boxes show them and the table stores them; the tests type the digits
// alone, such as 11444777000161. Both numbers have matching check digits, as they must to pass the
// screen's checks.
const QString kCnpj = QStringLiteral("11.444.777/0001-61");
const QString kCpf = QStringLiteral("529.982.247-25");

// The stored provider as one text: the columns of its insert in their order.
const QString kLinha = QStringLiteral(
    "SELECT CONCAT_WS('|', IFNULL(IDcRS, 'NULL'), IFNULL(IDtRS, 'NULL'), RAZAO_SOCIAL, IFNULL(FANTASIA, 'NULL'), "
    "IFNULL(ETIQUETA, 'NULL'), IFNULL(IDcep, 'NULL'), IFNULL(NUMERO, 'NULL'), IFNULL(COMPLEMENTO, 'NULL'), "
    "IFNULL(CCE, 'NULL'), IFNULL(CLASSE, 'NULL'), IFNULL(CNPJ, 'NULL'), IFNULL(CPF, 'NULL'), IFNULL(IE, 'NULL'), "
    "IFNULL(RG, 'NULL'), IFNULL(indIEDest, 'NULL'), TELEFONE, FAX, IFNULL(EMAIL, 'NULL'), "
    "IFNULL(CONTATO_PRINCIPAL, 'NULL'), IFNULL(cATCOM, 'NULL'), IFNULL(cATUA, 'NULL'), IFNULL(DT_ATUA, 'NULL'), "
    "IFNULL(DT_UCTO, 'NULL'), IFNULL(DT_NIVER, 'NULL'), IFNULL(CUS, 'NULL'), IFNULL(DT_EM, 'NULL'), "
    "IFNULL(SPS, 'NULL'), SIT_REG, IFNULL(CMZ, 'NULL')) FROM SIS_RS_PSSERVICO WHERE CRS = ?");

// Takes the window opened last from the navigator and hands it to the caller, who must delete it.
// The caller names the expected type, and a window of another type gives null.
template <typename T>
T *ultima()
{
    auto *t = qobject_cast<T *>(Servicos::atual().navegador.ultima());
    // A window that deletes itself on close would leave the caller holding a dead pointer, and the
    // caller's own delete would then be a second one.
    if (t)
        t->setAttribute(Qt::WA_DeleteOnClose, false);
    // Null when nothing of type T was opened last, so a caller that goes on to use the window
    // should check it first.
    return t;
}

} // namespace

// Qt Test runs each private slot as a test, once for each row of the slot's _data function when it
// has one. The session and the no-complement code are set once in initTestCase() and only read
// afterwards; whatever else a test needs, it inserts itself.
class tst_CadastroPsservico : public QObject {
    Q_OBJECT

    db::Sessao sessao_;
    // Code of the S/COMPLEMENTO kind, kept as text because it is joined into SQL values and into
    // expected rows. It is read from the table, so the tests do not depend on its number.
    QString semComplemento_;

    // Opens the window by the function the program itself calls and gives its ownership to the
    // test. The unique_ptr destroys the window at the end of the test, also when a failed QCOMPARE
    // returns early.
    std::unique_ptr<SIS_FRMCADASTRO_PSSERVICO> abrir()
    {
        // The opening function's result is not used here, so the window has to be fetched from the
        // navigator on the next line.
        cadastros::abrirSisFrmCadastroPsservico(sessao_, nullptr);
        return std::unique_ptr<SIS_FRMCADASTRO_PSSERVICO>(ultima<SIS_FRMCADASTRO_PSSERVICO>());
    }

    // A company with every required box, on the insert step.
    static void preencherEmpresa(SIS_FRMCADASTRO_PSSERVICO *t)
    {
        // The step comes first: entering the insert step sets the defaults and the blank boxes
        // that the lines below then fill.
        escolher(t->CMBSEL, kInclusao);
        // A failed QCOMPARE in this helper returns from the helper alone. The calling test is
        // marked as failed but runs on.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        t->TXTNOMECLIENTE->setText(QStringLiteral("SERVICOS TESTE LTDA"));
        t->TXTFANTASIA->setText(QStringLiteral("SERVICOS TESTE"));
        t->TXTETIQUETA->setText(QStringLiteral("STESTE"));
        // Digits only: the masked box adds the punctuation, and the row stores 11.444.777/0001-61.
        t->MSKCNPJ->setText(QStringLiteral("11444777000161"));
        // This choice also settles the state registration: no test types into TXTIE after it, yet
        // salvarMatriz() finds ISENTO stored.
        escolher(t->CMBINDICADORIE, QStringLiteral("2-CONTRIBUINTE ISENTO DO ICMS"));
        // The code must be in the box before MSKCEP_Enter() runs, since that call looks it up and
        // leaves the row's key, here 9901, in the address block. Without the key the save is
        // refused for want of a postal code.
        t->ENDERECO->MSKCEP->setText(QStringLiteral("04099900"));
        t->ENDERECO->MSKCEP_Enter();
        t->ENDERECO->TXTNUMERO->setText(QStringLiteral("10"));
    }

    // Searches by part of the company name and clicks the row whose first column is the given
    // code, which leaves the window on the SEL step. The name may be any piece of the stored one:
    // "MUDANCA" finds "SEM MUDANCA". It works from the start step and also straight after another
    // provider was shown.
    static void mostrar(SIS_FRMCADASTRO_PSSERVICO *t, const QString &passo, const QString &nome, const QString &crs)
    {
        // passo decides what may follow: kManutencao leads to the alter and delete buttons,
        // kConsulta is used where a test just looks.
        escolher(t->CMBSEL, passo);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INFORMAR"));
        t->TXTPESQUISA->setText(nome);
        t->PESQUISA->pesquisar();
        // The search must have ended before the grid is read, or the loop would run over the rows
        // of the search before it.
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        // Row 0 holds the headings, so data rows run from 1 up to and including linhasDados().
        for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
            if (t->GRIDDADOS->texto(r, 0) == crs) {
                // The row is picked by code because a short name may match more than one provider.
                teste::clicarLinha(t->GRIDDADOS, r);
                break;
            }
        // When no row carries the code nothing was clicked, and the missing SEL step reports it
        // here.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(t->LBLCRS->text(), crs);
    }

    // Writes provider rows straight into the table, past the checks of the screen, with no
    // participant row and no CMZ. The text must give the 21 values in the order of the column
    // list, with its own quotes and brackets; several rows go in one call as "(...), (...)". The
    // field cATUA comes before the activity cATCOM here, the reverse of kLinha.
    void inserirLinha(const QString &valores)
    {
        // The values are joined to the statement as they are, so NULL is written bare and texts
        // carry their SQL quotes.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_PSSERVICO (CRS, IDcRS, IDtRS, RAZAO_SOCIAL, FANTASIA, ETIQUETA, IDcep, "
                           "NUMERO, CCE, CLASSE, CNPJ, CPF, IE, RG, indIEDest, TELEFONE, FAX, cATUA, cATCOM, SPS, "
                           "SIT_REG) VALUES ")
                + valores);
    }

private Q_SLOTS:
    // The search frame's caption and "LIMPAR PESQUISA" run under the screen's own tags.
    void legendasDaBusca()
    {
        auto t = abrir();
        // Stops at a null window, which the next line would dereference.
        QVERIFY(t);
        teste::conferirLegendasGuardadas(*t, *t->FRAGRID, QStringLiteral("S-0525-00042"),
                                         QStringLiteral("S-0525-00055"));
    }

    // The buttons of the contacts, phones and channels lists tell what they open.
    void dicasDosContatos()
    {
        auto t = abrir();
        QVERIFY(t);
        // The three tips are compared as whole texts, so a change of wording on the screen must be
        // made here and in botoes_data() too.
        QCOMPARE(t->BTCONTATO->toolTip(), QStringLiteral("PERMITE O ACESSO AO CADASTRO DE CONTATOS"));
        QCOMPARE(t->BTTELEFONE->toolTip(), QStringLiteral("PERMITE CADASTRAR NOVOS TELEFONES PARA A RAZAO SOCIAL"));
        QCOMPARE(t->BTCOMUNICACAO->toolTip(),
                 QStringLiteral("PERMITE CADASTRAR MOVOS MEIOS DE COMUNICAÇÃO DA RAZAO SOCIAL"));
    }

    // Qt Test calls this once, before the first test. Its rows must outlive every init(), which is
    // why init() leaves the postal and field tables alone.
    void initTestCase()
    {
        // User 7 and 10 May 2024 come back in the expected results: "7|2024-05-10" in the row of
        // salvarMatriz() and 10/05/2024 on the window in abertura().
        sessao_.CUS = 7;
        sessao_.data = QDate(2024, 5, 10);
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), kCeps);
        // ZTR_COMPLEMENTO is not filled by kCeps: its kinds must already be in the test database.
        semComplemento_ = valor(QStringLiteral("SELECT CCE FROM ZTR_COMPLEMENTO WHERE NOME_CCE = 'S/COMPLEMENTO'"));
    }
    // Runs once after the last test and removes what kCeps added, dependent rows first: postal
    // codes, then district, then region, and activities before their fields. The city stays,
    // because INSERT IGNORE may have found it there already.
    void cleanupTestCase()
    {
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("DELETE FROM ZTR_CEP WHERE IDcep IN (9901, 9902, 9903);"
                                                          "DELETE FROM ZTR_BAIRRO WHERE cBAIRRO = 9901;"
                                                          "DELETE FROM ZTR_REGIAO WHERE cREGIAO = 9901;"
                                                          "DELETE FROM SIS_RS_ATUA_ATIVIDADE WHERE cATUA IN (901, 902);"
                                                          "DELETE FROM SIS_RS_ATUA WHERE cATUA IN (901, 902);"));
    }
    // Runs before each test and before each data row. Several tests count the rows of the whole
    // table or read "SELECT CRS" with no condition, which is right only on tables emptied here.
    void init()
    {
        // The tests compare the list of messages with an empty one, so they need to start with
        // none left from the test before.
        Servicos::atual().limpar();
        BancoTeste::atual().limpar(QStringLiteral("arventis"),
                                   {QStringLiteral("SIS_RS_PSSERVICO"), QStringLiteral("SIS_RS_PARTICIPANTE"),
                                    QStringLiteral("SIS_RS_CONTATO"), QStringLiteral("SIS_RS_IDFONE"),
                                    QStringLiteral("SIS_RS_IDCOM")});
    }

    // The key rules of the trade name, the label and the e-mail: which of "," and
    // "." each drops, and where Enter takes the cursor.
    void teclasDasCaixas_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("resultado"); // of typing "1,2.3"
        QTest::addColumn<QString>("aposEnter"); // empty: not looked at
        // Typing "1,2.3" shows the rule of each box: the trade name drops both signs and keeps
        // 123, the label drops the point and keeps 1,23, the e-mail drops the comma and keeps
        // 12.3.
        QTest::newRow("trade name") << "TXTFANTASIA" << "123" << "TXTETIQUETA";
        QTest::newRow("label") << "TXTETIQUETA" << "1,23" << "CMBCLASSE";
        QTest::newRow("e-mail") << "TXTEMAIL" << "12.3" << QString();
    }
    // Sends real key events, because setText() would go round the key handling that is under test.
    void teclasDasCaixas()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, resultado);
        QFETCH(QString, aposEnter);
        auto t = abrir();
        t->show();
        // Keyboard focus belongs to the active window, so without activation the focus checks
        // below would find no widget.
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t.get()));
        escolher(t->CMBSEL, kInclusao);
        // The data row gives the box by object name, so it is looked up among the window's
        // children.
        auto *c = t->findChild<QLineEdit *>(caixa);
        QVERIFY(c);
        // A widget on a page that is not in front cannot take the focus. The e-mail box is on the
        // third tab, the other two boxes on the first.
        t->TABGERAL->setCurrentIndex(caixa == u"TXTEMAIL" ? 2 : 0);
        c->setFocus();
        QTest::keyClicks(c, QStringLiteral("1,2.3"));
        QCOMPARE(c->text(), resultado);
        // The e-mail row has no expected target for Enter, so it ends here.
        if (aposEnter.isEmpty())
            return;
        QTest::keyClick(c, Qt::Key_Return);
        // focusWidget() is null when nothing has the focus, and the next line dereferences it.
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), aposEnter);
    }

    // Walks one window through its steps without saving. Each block starts from what the one
    // before left, so the order of the choices is part of the test.
    void abertura()
    {
        auto t = abrir();
        QCOMPARE(t->windowTitle(), QStringLiteral("CADASTRO DE PRESTADOR DE SERVIÇO"));
        // LBLPROCESSO, LBLIDtRS, LBLSPS and LBLIDcRS are compared as strings themselves, while
        // names such as LBLCRS and LBLAJUDA are widgets whose text() is read.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(t->CMBSEL->count(), 3);
        QVERIFY(t->LBLAJUDA->text().startsWith(QStringLiteral("CADASTRO DO PSSERVICO - SELECIONE OPÇÃO DESEJADA")));
        // isVisibleTo() tells whether a control would be seen once the window is shown. The window
        // is never shown here, so isVisible() would be false for all of them.
        QVERIFY(t->BtSair->isVisibleTo(t.get()));
        QVERIFY(!t->BtSalvar->isVisibleTo(t.get()));
        QVERIFY(!t->BTCancel->isVisibleTo(t.get()));
        // The window opens within a 1024x768 monitor.
        QVERIFY(t->minimumSizeHint().width() <= 1024);
        // 740 is 28 pixels less than the monitor's height of 768; abas() sizes the window to the
        // same 1024 by 740.
        QVERIFY(t->minimumSizeHint().height() <= 740);

        escolher(t->CMBSEL, kInclusao);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        // These defaults are set by entering the insert step, which is why preencherEmpresa()
        // chooses neither the register kind nor the class.
        QCOMPARE(t->CMBCADASTRO->currentText(), QStringLiteral("RAZAO"));
        QCOMPARE(t->CMBCLASSE->currentText(), QStringLiteral("PESSOA JURIDICA"));
        QCOMPARE(t->CMBCLASSE->count(), 3);
        // The same 26 is later found as IDtRS in the provider row and in its participant row.
        QCOMPARE(t->LBLIDtRS, QStringLiteral("26"));
        // The window holds 833, yet the row saved in salvarMatriz() has a null SPS.
        QCOMPARE(t->LBLSPS, QStringLiteral("833"));
        // Both dates on the window are the session's date, written day first, and not the clock of
        // the machine.
        QCOMPARE(t->LBLDTULTIMOCONTATO->text(), QStringLiteral("10/05/2024"));
        // The frame's object name differs from its member name: a lookup by name must ask for
        // FRADADOS.
        QCOMPARE(t->findChild<QGroupBox *>(QStringLiteral("FRADADOS")), t->FRACLIENTE);
        QCOMPARE(t->FRACLIENTE->title(), QStringLiteral("DADOS DO FORNECEDOR"));
        QCOMPARE(t->LblDtCadastro->text(), QStringLiteral("10/05/2024"));
        // The step combo is locked while a provider is being entered. BTCancel has to be pressed
        // before another step can be picked, as further down.
        QVERIFY(!t->CMBSEL->isEnabled());
        QVERIFY(t->MSKCNPJ->isVisibleTo(t.get()));
        QVERIFY(!t->MSKCPF->isVisibleTo(t.get()));

        // A person: CPF and RG, the indicator fixed on exempt and the name as contact.
        t->TXTNOMECLIENTE->setText(QStringLiteral("FULANO"));
        // The name was typed before this choice on purpose: choosing the person class copies it
        // into the main contact, checked below.
        escolher(t->CMBCLASSE, QStringLiteral("PESSOA FISICA"));
        QVERIFY(t->MSKCPF->isVisibleTo(t.get()));
        QVERIFY(!t->MSKCNPJ->isVisibleTo(t.get()));
        QCOMPARE(t->LBLMCPFCNPJ->text(), QStringLiteral("CPF:"));
        QCOMPARE(t->CMBINDICADORIE->currentText(), QStringLiteral("2-CONTRIBUINTE ISENTO DO ICMS"));
        // The indicator is set to exempt and locked, so for a person the user cannot pick another.
        QVERIFY(!t->CMBINDICADORIE->isEnabled());
        QCOMPARE(t->TXTCONTATOPRINCIPAL->text(), QStringLiteral("FULANO"));
        // A foreigner: no identifier box at all.
        escolher(t->CMBCLASSE, QStringLiteral("ESTRANGEIRO"));
        // The window has not been shown, so the check again asks for visibility relative to it.
        for (QWidget *w : std::initializer_list<QWidget *>{t->MSKCPF, t->MSKCNPJ, t->TXTRG, t->TXTIE,
                                                           t->CMBINDICADORIE})
            QVERIFY(!w->isVisibleTo(t.get()));
        // A head office is a company.
        escolher(t->CMBCADASTRO, QStringLiteral("MATRIZ"));
        QCOMPARE(t->CMBCLASSE->currentText(), QStringLiteral("PESSOA JURIDICA"));
        // While MATRIZ is chosen the class is locked, so a head office cannot be turned into a
        // person or a foreigner.
        QVERIFY(!t->CMBCLASSE->isEnabled());
        // MATRIZ goes with the code 3, and the rows inserted with code 2 are shown as RAZAO.
        QCOMPARE(t->LBLIDcRS, QStringLiteral("3"));
        // "RAZAO" again: the three classes offered and none chosen yet, so the
        // save asks for one rather than taking the first of the list.
        escolher(t->CMBCADASTRO, QStringLiteral("RAZAO"));
        QCOMPARE(t->CMBCLASSE->count(), 3);
        QVERIFY(t->CMBCLASSE->isEnabled());
        QCOMPARE(t->CMBCLASSE->currentText(), QString());
        QCOMPARE(t->LBLIDtRS, QStringLiteral("26"));

        // Back to the start step, which frees CMBSEL for the next choice.
        t->BTCancel->click();
        escolher(t->CMBSEL, kConsulta);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INFORMAR"));
        // mostrar() relies on these two defaults: it types the name and searches without choosing
        // an option or a criterion.
        QCOMPARE(t->CMBOPCAO->currentText(), QStringLiteral("DIRETO GRID"));
        QCOMPARE(t->CMBPESQUISARPOR->currentText(), QStringLiteral("RAZAO SOCIAL"));
    }

    // A head office: the provider, CMZ its own code and the participant row; its
    // first 20 letters of the trade name, all of them after a change.
    void salvarMatriz()
    {
        auto t = abrir();
        preencherEmpresa(t.get());
        // Choosing MATRIZ sets the class again, and setting the class empties the indicator. That
        // is why the indicator is chosen a second time on the next line.
        escolher(t->CMBCADASTRO, QStringLiteral("MATRIZ"));
        escolher(t->CMBINDICADORIE, QStringLiteral("2-CONTRIBUINTE ISENTO DO ICMS"));
        // The text has 30 letters. The insert is expected to keep the first 20, "FANTASIA DE
        // TRINTA L".
        t->TXTFANTASIA->setText(QStringLiteral("FANTASIA DE TRINTA LETRAS MAIS"));
        // The field must be chosen before the activity, because the activity list is filled from
        // it. REPETIDA then means 9021 of field 902 and not 9011 of field 901.
        escolher(t->CMBATUACAO, QStringLiteral("CAMPO DOIS"));
        escolher(t->CMBATIVIDADE, QStringLiteral("REPETIDA"));
        // The digits are stored as 3333-4444. The fax is left untouched, and its row value is the
        // empty mask "____-____" rather than null.
        t->MSKTELEFONE->setText(QStringLiteral("33334444"));
        // Typed as day, month and year: 15071980 shows as 15/07/1980 and is stored as 1980-07-15.
        t->MSKNIVER->setText(QStringLiteral("15071980"));
        t->BtSalvar->click();
        // A save that passes says nothing, so an empty list shows that no check refused it.
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        // The table holds just the row saved above, so the query needs no condition. valor() gives
        // text, hence the toInt() when the code is bound again.
        const QString crs = valor(QStringLiteral("SELECT CRS FROM SIS_RS_PSSERVICO"));
        // CONCAT_WS leaves out null arguments, which would shift the values after them; IFNULL
        // writes the word NULL to hold the place. Near the end "9021|902" is the activity before
        // the field, and the last value, CMZ, must equal the provider's own code.
        QCOMPARE(valor(kLinha, {crs.toInt()}),
                 QStringLiteral("3|26|SERVICOS TESTE LTDA|FANTASIA DE TRINTA L|STESTE|9901|10|NULL|") + semComplemento_
                     + QStringLiteral("|J|11.444.777/0001-61|NULL|ISENTO|NULL|2|3333-4444|____-____|NULL|NULL|9021|902|"
                                      "2024-05-10|2024-05-10|1980-07-15|7|2024-05-10|NULL|E|")
                     + crs);
        // The participant row ties type 26 to the code just given to the provider.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', IDtRS, CRS, SIT_REG) FROM SIS_RS_PARTICIPANTE")),
                 QStringLiteral("26|") + crs + QStringLiteral("|E"));

        // The same window goes on from the start step and reads the row back, so the checks below
        // test loading as well as saving.
        mostrar(t.get(), kManutencao, QStringLiteral("SERVICOS"), crs);
        QCOMPARE(t->CMBCADASTRO->currentText(), QStringLiteral("MATRIZ"));
        QCOMPARE(t->CMBATUACAO->currentText(), QStringLiteral("CAMPO DOIS"));
        QCOMPARE(t->CMBATIVIDADE->currentText(), QStringLiteral("REPETIDA"));
        QCOMPARE(t->MSKNIVER->text(), QStringLiteral("15/07/1980"));
        QCOMPARE(t->TXTIE->text(), QStringLiteral("ISENTO"));
        // A shown provider is locked until BtAlterar is pressed.
        QVERIFY(!t->FRACLIENTE->isEnabled());
        QVERIFY(t->BtAlterar->isVisibleTo(t.get()));
        t->BtAlterar->click();
        QVERIFY(t->FRACLIENTE->isEnabled());
        // The exit button is gone while a change is open; the user has to save or cancel first.
        QVERIFY(!t->BtSair->isVisibleTo(t.get()));
        // The window had read back the 20 stored letters, so the long name is typed again to show
        // that a change keeps all 30.
        t->TXTFANTASIA->setText(QStringLiteral("FANTASIA DE TRINTA LETRAS MAIS"));
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        QCOMPARE(valor(QStringLiteral("SELECT FANTASIA FROM SIS_RS_PSSERVICO WHERE CRS = ?"), {crs.toInt()}),
                 QStringLiteral("FANTASIA DE TRINTA LETRAS MAIS"));
        // A change must not add a second participant row for the provider.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_PARTICIPANTE")), QStringLiteral("1"));

        mostrar(t.get(), kManutencao, QStringLiteral("SERVICOS"), crs);
        // No reply was set for the question, and the delete goes through.
        // exclusaoRecusadaEJaExcluida() sets its replies explicitly.
        t->BtExcluir->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE PSSERVICO DO CADASTRO ?"));
        // A delete only marks the row: SIT_REG goes from E to X and the row stays, so its CNPJ
        // still counts as taken in later saves.
        QCOMPARE(valor(QStringLiteral("SELECT SIT_REG FROM SIS_RS_PSSERVICO WHERE CRS = ?"), {crs.toInt()}),
                 QStringLiteral("X"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
    }

    // A failure at the participant row leaves no provider behind.
    void falhaNoParticipante()
    {
        // The trigger refuses the participant insert with SQLSTATE 45000. The provider row has
        // been written by then, so the test shows whether both writes share one transaction.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("CREATE TRIGGER TRG_TESTE_PARTICIPANTE BEFORE INSERT ON SIS_RS_PARTICIPANTE FOR EACH ROW "
                           "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'"));
        // Calls the writer directly, without the window, so what is caught below is the exception
        // the writer itself throws.
        cadastros::DadosPrestador d;
        d.IDcRS = QStringLiteral("3");
        d.IDtRS = QStringLiteral("26");
        d.RAZAO_SOCIAL = QStringLiteral("SEM PARTICIPANTE");
        d.classe = QStringLiteral("PESSOA JURIDICA");
        d.CNPJ = kCnpj;
        // An empty phone is handed over as the empty mask, the same text the untouched boxes of
        // the window give.
        d.TELEFONE = d.FAX = QStringLiteral("____-____");
        // The result goes into a flag instead of a check inside the try block. A failed check
        // returns at once, and the trigger would then stay and break every later participant
        // insert.
        bool falhou = false;
        try {
            // The connection lives inside the try block, so it is closed, by success or by
            // exception, before the trigger is dropped.
            db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            cadastros::inserirPrestador(c, d, 7, sessao_.data);
        } catch (const db::ErroBanco &) {
            falhou = true;
        }
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("DROP TRIGGER TRG_TESTE_PARTICIPANTE"));
        // Checked after the trigger is gone. Without it the counts of zero could also mean that
        // the writer never reached the database.
        QVERIFY(falhou);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_PSSERVICO")), QStringLiteral("0"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_PARTICIPANTE")), QStringLiteral("0"));
    }

    // A failing writer of the save is recorded under its own tag: the provider's
    // row and its head-office code under the provider writer's, the participant
    // row under its own, both with the provider writer's name; nothing stays.
    void falhaDoEscritor_data()
    {
        // The trigger's time, event and table, joined into the CREATE TRIGGER statement of the
        // test.
        QTest::addColumn<QString>("gatilho");
        QTest::addColumn<QString>("etiqueta");
        QTest::newRow("provider") << QStringLiteral("BEFORE INSERT ON SIS_RS_PSSERVICO")
                                  << QStringLiteral("S-0525-00081");
        // The update trigger fires while a new provider is saved because CMZ must hold the
        // provider's own code: the row is inserted first and then updated with it.
        QTest::newRow("head office") << QStringLiteral("BEFORE UPDATE ON SIS_RS_PSSERVICO")
                                     << QStringLiteral("S-0525-00081");
        QTest::newRow("participant") << QStringLiteral("BEFORE INSERT ON SIS_RS_PARTICIPANTE")
                                     << QStringLiteral("S-0525-00074");
    }
    // Fails one of the save's three writes at a time and reads which tag the error was recorded
    // under. The provider must be a head office, or the update that the second data row breaks
    // would not be put to the test.
    void falhaDoEscritor()
    {
        QFETCH(QString, gatilho);
        QFETCH(QString, etiqueta);
        auto t = abrir();
        preencherEmpresa(t.get());
        escolher(t->CMBCADASTRO, QStringLiteral("MATRIZ"));
        escolher(t->CMBINDICADORIE, QStringLiteral("2-CONTRIBUINTE ISENTO DO ICMS"));
        escolher(t->CMBATUACAO, QStringLiteral("CAMPO DOIS"));
        escolher(t->CMBATIVIDADE, QStringLiteral("REPETIDA"));
        // Empties the error register last, so that the one line expected below can only come from
        // this save.
        teste::limparRegistroErros();
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("CREATE TRIGGER TRG_TESTE_ESCRITOR ") + gatilho
                + QStringLiteral(" FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'"));
        // The trigger exists just around this click: it is dropped before the first check, since a
        // failed check would leave it behind for the following tests.
        t->BtSalvar->click();
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("DROP TRIGGER TRG_TESTE_ESCRITOR"));
        // A database error in the save ends the program. Here the ending is recorded by the
        // service, so the test can go on.
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        // One failure must give one line, although the error passes through more than one level on
        // its way up.
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}),
                 (QStringList{etiqueta, QStringLiteral("GRAVAR_SIS_RS_PSSERVICO")}));
        // The provider row had been written before the participant insert failed, so zero here
        // means that it was rolled back.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_PSSERVICO")), QStringLiteral("0"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_PARTICIPANTE")), QStringLiteral("0"));
        Servicos::atual().limpar();
    }

    // Saves of every class, as the user types them.
    void gravacoes_data()
    {
        // caso selects the branch the test takes. An empty mensagem means that the save must
        // succeed without a word.
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("identificadores"); // CLASSE|CNPJ|CPF|IE|RG|indIEDest of the row
        QTest::newRow("person") << "pessoa" << "" << "F|NULL|529.982.247-25|NULL|12345|2";
        // A foreigner has none of the identity boxes, so the five values after the class are null.
        QTest::newRow("foreigner") << "estrangeiro" << "" << "E|NULL|NULL|NULL|NULL|NULL";
        // The provider keeps its CNPJ while its name changes, which shows that the search for a
        // duplicate leaves out the row being changed.
        QTest::newRow("company renamed, its CNPJ unchanged")
            << "renomeada" << "" << "J|11.444.777/0001-61|NULL|ISENTO|NULL|2";
        QTest::newRow("CPF of another provider")
            << "cpf de outro"
            << "ESTE PRESTADOR DE SERVIÇO JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "
               "40-OUTRO PRESTADOR"
            << "";
        QTest::newRow("new after a shown one") << "depois de mostrar" << "" << "F|NULL|529.982.247-25|NULL|12345|2";
    }
    // The renamed company takes its own path and returns early. The other cases share the insert
    // path, with a row put in the table beforehand where the case needs one.
    void gravacoes()
    {
        QFETCH(QString, caso);
        QFETCH(QString, mensagem);
        QFETCH(QString, identificadores);
        auto t = abrir();
        if (caso == u"renomeada") {
            inserirLinha(QStringLiteral("(50, 2, 26, 'EMPRESA ANTIGA', 'ANTIGA', 'ANT', 9901, '1', ") + semComplemento_
                         + QStringLiteral(", 'J', '11.444.777/0001-61', NULL, 'ISENTO', NULL, 2, '____-____', "
                                          "'____-____', NULL, NULL, NULL, 'E')"));
            // The search runs on the company name, and "ANTIGA" is part of "EMPRESA ANTIGA".
            mostrar(t.get(), kManutencao, QStringLiteral("ANTIGA"), QStringLiteral("50"));
            t->BtAlterar->click();
            t->TXTNOMECLIENTE->setText(QStringLiteral("EMPRESA NOVA"));
            t->BtSalvar->click();
            // Its own CNPJ is in the table, so a duplicate check that did not skip code 50 would
            // have left a message here.
            QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
            QCOMPARE(valor(QStringLiteral("SELECT RAZAO_SOCIAL FROM SIS_RS_PSSERVICO WHERE CRS = 50")),
                     QStringLiteral("EMPRESA NOVA"));
            QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', CLASSE, IFNULL(CNPJ, 'NULL'), IFNULL(CPF, 'NULL'), "
                                          "IFNULL(IE, 'NULL'), IFNULL(RG, 'NULL'), IFNULL(indIEDest, 'NULL')) FROM "
                                          "SIS_RS_PSSERVICO WHERE CRS = 50")),
                     identificadores);
            return;
        }
        // The row ends in X: a deleted provider still holds its CPF against a new one.
        if (caso == u"cpf de outro")
            inserirLinha(QStringLiteral("(40, 2, 26, 'OUTRO PRESTADOR', 'OUTRO', 'OUT', 9901, '1', ")
                         + semComplemento_
                         + QStringLiteral(", 'F', NULL, '529.982.247-25', NULL, '1', 2, '____-____', '____-____', "
                                          "NULL, NULL, NULL, 'X')"));
        if (caso == u"depois de mostrar") {
            // The provider shown first carries a field, an activity, a complement
            // kind and an indicator of its own.
            inserirLinha(QStringLiteral("(60, 2, 26, 'MOSTRADO ANTES', 'MOSTRADO', 'MOS', 9902, '7', 1, 'J', "
                                        "'11.222.333/0001-81', NULL, '123', NULL, 1, '____-____', '____-____', 901, "
                                        "9011, NULL, 'E')"));
            // Shows provider 60 and cancels, so that its codes have been in the window before the
            // new provider is begun.
            mostrar(t.get(), kConsulta, QStringLiteral("MOSTRADO"), QStringLiteral("60"));
            t->BTCancel->click();
        }
        escolher(t->CMBSEL, kInclusao);
        t->TXTNOMECLIENTE->setText(QStringLiteral("PRESTADOR NOVO"));
        t->TXTFANTASIA->setText(QStringLiteral("NOVO"));
        t->TXTETIQUETA->setText(QStringLiteral("NOVO"));
        escolher(t->CMBCLASSE, caso == u"estrangeiro" ? QStringLiteral("ESTRANGEIRO") : QStringLiteral("PESSOA FISICA"));
        // The foreigner has no CPF or RG to fill in; the person needs the CPF for the save to
        // pass.
        if (caso != u"estrangeiro") {
            t->MSKCPF->setText(QStringLiteral("52998224725"));
            t->TXTRG->setText(QStringLiteral("12345"));
        }
        if (caso == u"depois de mostrar") {
            // Without a postal code of its own the new provider is refused: the
            // shown one's is not kept.
            t->BtSalvar->click();
            // Provider 60 had postal row 9902. Had its key stayed in the address block, this save
            // would have gone through with an address the user never gave.
            QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                     QStringLiteral("É OBRIGATORIO INFORMAR O CEP DO PSSERVICO !"));
            // The one row is provider 60 itself, so the refused save has written nothing.
            QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_PSSERVICO")), QStringLiteral("1"));
        }
        t->ENDERECO->MSKCEP->setText(QStringLiteral("04099900"));
        t->ENDERECO->MSKCEP_Enter();
        t->ENDERECO->TXTNUMERO->setText(QStringLiteral("10"));
        // Drops the refusal of the case above, since the comparisons below look at this save's
        // messages alone.
        Servicos::atual().mensagens.limpar();
        t->BtSalvar->click();
        if (!mensagem.isEmpty()) {
            // The one provider counted is number 40, put in by the test. No participant is
            // expected because inserirLinha() writes none.
            QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), mensagem);
            QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_PSSERVICO")), QStringLiteral("1"));
            QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_PARTICIPANTE")), QStringLiteral("0"));
            return;
        }
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        // Found by name, because provider 60 may be in the table as well.
        const QString crs = valor(QStringLiteral("SELECT CRS FROM SIS_RS_PSSERVICO WHERE RAZAO_SOCIAL = 'PRESTADOR NOVO'"));
        // An empty text would turn into code 0 and make the queries below fail for a misleading
        // reason.
        QVERIFY(!crs.isEmpty());
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', CLASSE, IFNULL(CNPJ, 'NULL'), IFNULL(CPF, 'NULL'), "
                                      "IFNULL(IE, 'NULL'), IFNULL(RG, 'NULL'), IFNULL(indIEDest, 'NULL')) FROM "
                                      "SIS_RS_PSSERVICO WHERE CRS = ?"),
                       {crs.toInt()}),
                 identificadores);
        // None of the shown provider's hidden codes: its field, activity,
        // complement kind and postal row.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', IFNULL(cATUA, 'NULL'), IFNULL(cATCOM, 'NULL'), CCE, "
                                      "IDcep) FROM SIS_RS_PSSERVICO WHERE CRS = ?"),
                       {crs.toInt()}),
                 QStringLiteral("NULL|NULL|") + semComplemento_ + QStringLiteral("|9901"));
        // The participant row must carry the new provider's own code, and there must be exactly
        // one.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_PARTICIPANTE WHERE IDtRS = 26 AND CRS = ?"),
                       {crs.toInt()}),
                 QStringLiteral("1"));
    }

    // The first failure of the checks, in screen order.
    void consistencias_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("mensagem");
        // Index of the tab expected in front after the refusal.
        QTest::addColumn<int>("aba");
        QTest::newRow("name") << "sem nome" << "É Obrigatório Informar o Nome do PSSERVICO !" << 0;
        QTest::newRow("trade name") << "sem fantasia" << "É Obrigatório Informar o Nome do FANTASIA !" << 0;
        QTest::newRow("label") << "sem etiqueta" << "É Obrigatório Informar A ETIQUETA DO PSSERVICO !" << 0;
        QTest::newRow("CNPJ") << "sem cnpj" << "POR FAVOR INFORMAR O CNPJ" << 0;
        // Asked from the address tab: the indicator's tab is brought into view.
        QTest::newRow("indicator") << "sem indicador" << "POR FAVOR INFORMAR O INDICADOR DE IE" << 0;
        // The message names the provider that holds the CNPJ, by code and name: 45 and ANTIGO.
        QTest::newRow("CNPJ of a deleted provider")
            << "repetido"
            << "ESTE PRESTADOR DE SERVIÇO JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS "
               "45-ANTIGO"
            << 0;
    }
    // Takes one thing away from a complete company and saves. The last message must be that one's,
    // so the save has to stop at the first failure.
    void consistencias()
    {
        QFETCH(QString, caso);
        QFETCH(QString, mensagem);
        QFETCH(int, aba);
        // This deleted provider holds the CNPJ that preencherEmpresa() types. It is there in each
        // case, so a missing name or label is reported alone only if those checks come before the
        // search for a duplicate.
        inserirLinha(QStringLiteral("(45, 2, 26, 'ANTIGO', 'ANTIGO', 'ANT', NULL, NULL, NULL, 'J', "
                                    "'11.444.777/0001-61', NULL, NULL, NULL, NULL, '____-____', '____-____', NULL, "
                                    "NULL, NULL, 'X')"));
        auto t = abrir();
        preencherEmpresa(t.get());
        if (caso == u"sem nome")
            t->TXTNOMECLIENTE->clear();
        if (caso == u"sem fantasia")
            t->TXTFANTASIA->clear();
        if (caso == u"sem etiqueta")
            t->TXTETIQUETA->clear();
        // An empty CNPJ box reads as its mask, not as an empty text.
        if (caso == u"sem cnpj")
            t->MSKCNPJ->setText(QStringLiteral("__.___.___/____-__"));
        // Choosing the class again empties the indicator that preencherEmpresa() had chosen. The
        // address tab is then put in front, so index 0 at the end shows that the window came back
        // by itself.
        if (caso == u"sem indicador") {
            escolher(t->CMBCLASSE, QStringLiteral("PESSOA JURIDICA"));
            t->TABGERAL->setCurrentIndex(1);
        }
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), mensagem);
        // Just provider 45 is there, so the refused save has written no row.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_PSSERVICO")), QStringLiteral("1"));
        QCOMPARE(t->TABGERAL->currentIndex(), aba);
    }

    // The e-mail, label and trade name another provider holds (a deleted one
    // too) draw a warning; the provider being changed does not warn of its own.
    void avisos()
    {
        // The row gives values to a few columns and is marked deleted with X, so the three
        // warnings below also show that deleted providers count.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_PSSERVICO (CRS, RAZAO_SOCIAL, FANTASIA, ETIQUETA, EMAIL, SIT_REG) VALUES "
                           "(70, 'APAGADO', 'FANTASIA USADA', 'ETQ', 'USADO@EMAIL.COM', 'X')"));
        auto t = abrir();
        escolher(t->CMBSEL, kInclusao);
        t->TXTFANTASIA->setText(QStringLiteral("FANTASIA USADA"));
        // The handler that runs when the box is left is called directly, so the window need not be
        // shown or active.
        t->TXTFANTASIA_LostFocus();
        t->TXTETIQUETA->setText(QStringLiteral("ETQ"));
        t->TXTETIQUETA_LostFocus();
        t->TXTEMAIL->setText(QStringLiteral("USADO@EMAIL.COM"));
        t->TXTEMAIL_LostFocus();
        // textos() holds the messages in the order they came: trade name, label, e-mail, one for
        // each box left above.
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 (QStringList{QStringLiteral("O NOME FANTASIA DIGITADO JA EXISTE NO CADASTRO PARA OUTRO PRESTADOR DE "
                                             "SERVIÇO"),
                              QStringLiteral("A ETIQUETA DIGITADA JA EXISTE NO CADASTRO PARA OUTRO PRESTADOR DE SERVIÇO"),
                              QStringLiteral("O EMAIL INFORMADO JA EXISTE NO CADASTRO PARA OUTRO PRESTADOR DE SERVIÇO")}));
        // The warning does not block: a repeated e-mail stays in its box.
        QCOMPARE(t->TXTEMAIL->text(), QStringLiteral("USADO@EMAIL.COM"));
        // A malformed e-mail is emptied without a word.
        Servicos::atual().mensagens.limpar();
        t->TXTEMAIL->setText(QStringLiteral("A@B.C"));
        // Compare with the valid address above: a repeated one is kept with a warning, a malformed
        // one goes without any.
        t->TXTEMAIL_LostFocus();
        QCOMPARE(t->TXTEMAIL->text(), QString());
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
    }

    // A person shown, then a firm: the firm keeps none of the person's CPF and RG in
    // its hidden boxes.
    void pessoaEEmpresaSeguidas()
    {
        // Both rows go in with one call: provider 93 is a person with CPF and RG, provider 94 a
        // company with a CNPJ.
        inserirLinha(QStringLiteral("(93, 2, 26, 'PESSOA SEGUIDA', 'PSEG', 'PSG', 9901, '1', ") + semComplemento_
                     + QStringLiteral(", 'F', NULL, '529.982.247-25', NULL, '998877', 2, '____-____', '____-____', NULL, "
                                      "NULL, NULL, 'E'), (94, 2, 26, 'EMPRESA SEGUIDA', 'ESEG', 'ESG', 9901, '1', ")
                     + semComplemento_
                     + QStringLiteral(", 'J', '11.444.777/0001-61', NULL, 'ISENTO', NULL, 2, '____-____', '____-____', "
                                      "NULL, NULL, NULL, 'E')"));
        auto t = abrir();
        mostrar(t.get(), kConsulta, QStringLiteral("PESSOA SEGUIDA"), QStringLiteral("93"));
        QCOMPARE(t->MSKCPF->text(), kCpf);
        // Goes straight from one provider to the next without cancelling, so nothing but the
        // loading itself can clear the boxes.
        mostrar(t.get(), kConsulta, QStringLiteral("EMPRESA SEGUIDA"), QStringLiteral("94"));
        QCOMPARE(t->MSKCNPJ->text(), kCnpj);
        // The CPF and RG boxes are hidden for a company, yet their text must be empty too, because
        // a hidden box can still be read by the save. An empty CPF box reads as its mask.
        QCOMPARE(t->MSKCPF->text(), QStringLiteral("___.___.___-__"));
        QCOMPARE(t->TXTRG->text(), QString());
    }

    // A CPF its check digits refuse is told and emptied when the box is left.
    void cpfInvalidoAoSair()
    {
        auto t = abrir();
        escolher(t->CMBSEL, kInclusao);
        escolher(t->CMBCLASSE, QStringLiteral("PESSOA FISICA"));
        // The last digit is wrong: the weighted sum of the first ten digits is 347, and 3470
        // modulo 11 is 5, so the number must end in 25 and not in 26.
        t->MSKCPF->setText(QStringLiteral("52998224726"));
        t->MSKCPF_LostFocus();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("O CPF INFORMADO NÃO E VALIDO DE ACORDO COM AS REGRAS DA RECEITA FEDERAL - POR FAVOR "
                                "VERIFIQUE O NUMERO INFORMADO"));
        // The refused number must not stay behind in the box, so it goes back to the empty mask.
        QCOMPARE(t->MSKCPF->text(), QStringLiteral("___.___.___-__"));
    }

    // A change saved with nothing changed is no lost row.
    void alteracaoSemMudanca()
    {
        // Class E asks for no identity number, so the row can be saved again as it stands.
        inserirLinha(QStringLiteral("(42, 2, 26, 'SEM MUDANCA', 'SEM', 'SEM', 9901, '5', ") + semComplemento_
                     + QStringLiteral(", 'E', NULL, NULL, NULL, NULL, NULL, '____-____', '____-____', NULL, NULL, "
                                      "NULL, 'E')"));
        auto t = abrir();
        mostrar(t.get(), kManutencao, QStringLiteral("MUDANCA"), QStringLiteral("42"));
        t->BtAlterar->click();
        // MySQL can report zero changed rows for an UPDATE that sets the values already stored.
        // The save must not take that for a provider someone else deleted, the case of
        // registroExcluidoPorOutro().
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        // The name and the mark are joined: the trailing E shows that the row is still live.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(RAZAO_SOCIAL, SIT_REG) FROM SIS_RS_PSSERVICO WHERE CRS = 42")),
                 QStringLiteral("SEM MUDANCAE"));
    }

    // A complement typed and then given up for "S/COMPLEMENTO" goes with its box:
    // neither a new provider nor a change stores it beside the no-complement kind,
    // while the kind picked again before the save stores the text the box kept.
    void complementoDesistidoNaoGrava()
    {
        // Read by name, as semComplemento_ is, because the test must not depend on the code's
        // number.
        const QString bloco = valor(QStringLiteral("SELECT CCE FROM ZTR_COMPLEMENTO WHERE NOME_CCE = 'BLOCO'"));
        const QString linha =
            QStringLiteral("SELECT CONCAT_WS('|', IFNULL(COMPLEMENTO, 'NULL'), CCE) FROM SIS_RS_PSSERVICO WHERE CRS = ?");
        auto t = abrir();
        preencherEmpresa(t.get());
        // The address block belongs to the window, so this pointer serves for the saves below as
        // long as t lives.
        partes::BlocoEndereco *e = t->ENDERECO;
        escolher(e->CMBCOMPLEMENTO, QStringLiteral("BLOCO"));
        e->TXTCOMPLEMENTO->setText(QStringLiteral("B2"));
        // Giving the complement up hides its box but does not empty it, so the save has to leave
        // the hidden text out.
        escolher(e->CMBCOMPLEMENTO, QStringLiteral("S/COMPLEMENTO"));
        QVERIFY(e->TXTCOMPLEMENTO->isHidden());
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        const QString crs = valor(QStringLiteral("SELECT CRS FROM SIS_RS_PSSERVICO"));
        // The kind stored is the one for no complement and the text is null, although "B2" was
        // typed.
        QCOMPARE(valor(linha, {crs.toInt()}), QStringLiteral("NULL|") + semComplemento_);

        // A stored complement: given up and picked again it stays; given up, it goes.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("UPDATE SIS_RS_PSSERVICO SET COMPLEMENTO = 'B2', CCE = ")
                                               + bloco + QStringLiteral(" WHERE CRS = ") + crs);
        // The order of the two passes matters: the first picks BLOCO again and leaves B2 stored,
        // which the second needs to find before it gives the complement up for good.
        for (const bool devolvido : {true, false}) {
            mostrar(t.get(), kManutencao, QStringLiteral("SERVICOS"), crs);
            QCOMPARE(e->CMBCOMPLEMENTO->currentText(), QStringLiteral("BLOCO"));
            QCOMPARE(e->TXTCOMPLEMENTO->text(), QStringLiteral("B2"));
            t->BtAlterar->click();
            escolher(e->CMBCOMPLEMENTO, QStringLiteral("S/COMPLEMENTO"));
            if (devolvido)
                escolher(e->CMBCOMPLEMENTO, QStringLiteral("BLOCO"));
            // Holds in both passes: until the save, the box keeps its text whether it is shown or
            // hidden.
            QCOMPARE(e->TXTCOMPLEMENTO->text(), QStringLiteral("B2"));
            t->BtSalvar->click();
            QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
            QCOMPARE(valor(linha, {crs.toInt()}),
                     devolvido ? QStringLiteral("B2|") + bloco : QStringLiteral("NULL|") + semComplemento_);
        }
    }

    // A new provider started after a stored one was shown carries none of its
    // boxes, neither on screen nor into the row saved.
    void novoDepoisDeMostrado_data()
    {
        QTest::addColumn<bool>("alterar");
        QTest::newRow("shown, then cancel") << false;
        QTest::newRow("shown, altered and saved") << true;
    }
    // Shows a provider with many boxes filled, leaves it by cancel or by a save, and starts a new
    // one. The boxes are checked first and the stored row afterwards, since a code may be carried
    // along without being seen.
    void novoDepoisDeMostrado()
    {
        QFETCH(bool, alterar);
        // Phone, fax, field and activity are filled here. The CNPJ differs from the one
        // preencherEmpresa() types, so the later save meets no duplicate.
        inserirLinha(QStringLiteral("(43, 2, 26, 'PRESTADOR MOSTRADO', 'MOSTRADO', 'MOST', 9901, '5', ") + semComplemento_
                     + QStringLiteral(", 'J', '11.222.333/0001-81', NULL, 'ISENTO', NULL, 2, '1111-2222', "
                                      "'1111-3333', 902, 9021, 833, 'E')"));
        // The birthday, e-mail and contact are not among the columns of inserirLinha(), so a
        // second statement sets them.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("UPDATE SIS_RS_PSSERVICO SET DT_NIVER = '1970-03-02', EMAIL = 'A@B.COM.BR', "
                           "CONTATO_PRINCIPAL = 'MARIA' WHERE CRS = 43"));
        auto t = abrir();
        mostrar(t.get(), alterar ? kManutencao : kConsulta, QStringLiteral("MOSTRADO"), QStringLiteral("43"));
        // The stored 1970-03-02 is on the window, so the boxes really were filled before the test
        // asks for them to be blank.
        QCOMPARE(t->MSKNIVER->text(), QStringLiteral("02/03/1970"));
        if (alterar) {
            t->BtAlterar->click();
            t->BtSalvar->click();
            QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        } else {
            t->BTCancel->click();
        }
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        // preencherEmpresa() touches none of the boxes compared below, so a value found in one of
        // them would be left from provider 43.
        preencherEmpresa(t.get());
        QCOMPARE(t->MSKNIVER->text(), QStringLiteral("__/__/____"));
        QCOMPARE(t->MSKTELEFONE->text(), QStringLiteral("____-____"));
        QCOMPARE(t->TXTEMAIL->text(), QString());
        QCOMPARE(t->TXTCONTATOPRINCIPAL->text(), QString());
        // An index of -1 means that no entry is chosen.
        QCOMPARE(t->CMBATUACAO->currentIndex(), -1);
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        // The table now holds two providers, and "CRS <> 43" leaves the new one.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', IFNULL(DT_NIVER, 'NULL'), TELEFONE, FAX, "
                                      "IFNULL(EMAIL, 'NULL'), IFNULL(cATUA, 'NULL'), IFNULL(cATCOM, 'NULL')) "
                                      "FROM SIS_RS_PSSERVICO WHERE CRS <> 43")),
                 QStringLiteral("NULL|____-____|____-____|NULL|NULL|NULL"));
    }

    // Two activities of one name in two fields: the chosen field's is stored.
    void atividadeDoCampoEscolhido()
    {
        auto t = abrir();
        escolher(t->CMBSEL, kInclusao);
        escolher(t->CMBATUACAO, QStringLiteral("CAMPO UM"));
        // Field 901 has one activity and field 902 has two. The count of 2 after the change shows
        // that the list is replaced: added up it would be 3.
        QCOMPARE(t->CMBATIVIDADE->count(), 1);
        escolher(t->CMBATUACAO, QStringLiteral("CAMPO DOIS"));
        QCOMPARE(t->LBLcATUA, QStringLiteral("902"));
        QCOMPARE(t->CMBATIVIDADE->count(), 2);
        escolher(t->CMBATIVIDADE, QStringLiteral("REPETIDA"));
        // The activity is found within the chosen field: by name alone it could as well be 9011.
        QCOMPARE(t->LBLcATCOM, QStringLiteral("9021"));
    }

    // Another field after an activity: the refilled list shows none, and none is saved.
    void campoTrocadoSemAtividade()
    {
        auto t = abrir();
        preencherEmpresa(t.get());
        escolher(t->CMBATUACAO, QStringLiteral("CAMPO DOIS"));
        escolher(t->CMBATIVIDADE, QStringLiteral("SO DO DOIS"));
        // The code is set at this point, so finding it empty after the change of field means that
        // it was cleared.
        QCOMPARE(t->LBLcATCOM, QStringLiteral("9022"));
        escolher(t->CMBATUACAO, QStringLiteral("CAMPO UM"));
        QCOMPARE(t->CMBATIVIDADE->currentText(), QString());
        // The code must go together with the text: otherwise activity 9022 would be saved under
        // field 901, to which it does not belong.
        QCOMPARE(t->LBLcATCOM, QString());
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        // The activity is optional: the save passes with the field alone.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', IFNULL(cATUA, 'NULL'), IFNULL(cATCOM, 'NULL')) "
                                      "FROM SIS_RS_PSSERVICO")),
                 QStringLiteral("901|NULL"));
    }

    // A provider deleted by another workstation between the pick and the save:
    // the user is told and nothing is written.
    void registroExcluidoPorOutro()
    {
        // A live foreigner, number 41, whose house number 5 is what must still be stored at the
        // end.
        inserirLinha(QStringLiteral("(41, 2, 26, 'OUTRO TESTE', 'OUTRO', 'OUT', 9901, '5', ") + semComplemento_
                     + QStringLiteral(", 'E', NULL, NULL, NULL, NULL, NULL, '____-____', '____-____', NULL, NULL, "
                                      "NULL, 'E')"));
        auto t = abrir();
        mostrar(t.get(), kManutencao, QStringLiteral("OUTRO"), QStringLiteral("41"));
        t->BtAlterar->click();
        // A real change is made, so the 88 would be seen in the row if the save wrote it.
        t->ENDERECO->TXTNUMERO->setText(QStringLiteral("88"));
        {
            // A second connection plays the other workstation. The block closes it before the
            // save, so its update is finished by then.
            db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            c.executar(QStringLiteral("UPDATE SIS_RS_PSSERVICO SET SIT_REG = 'X' WHERE CRS = 41"));
        }
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"));
        // "5X" joins the house number and the mark: the 88 was not written and the other
        // workstation's delete stands.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(NUMERO, SIT_REG) FROM SIS_RS_PSSERVICO WHERE CRS = 41")),
                 QStringLiteral("5X"));
        // With the provider gone there is nothing left to change, so the window returns to the
        // start.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
    }

    // The delete answered No leaves the provider live and the screen on it, in the
    // delete mode; answered Yes after another workstation deleted it, the delete
    // tells it is gone and writes nothing more.
    void exclusaoRecusadaEJaExcluida()
    {
        inserirLinha(QStringLiteral("(41, 2, 26, 'OUTRO TESTE', 'OUTRO', 'OUT', 9901, '5', ") + semComplemento_
                     + QStringLiteral(", 'E', NULL, NULL, NULL, NULL, NULL, '____-____', '____-____', NULL, NULL, "
                                      "833, 'E')"));
        auto t = abrir();
        mostrar(t.get(), kManutencao, QStringLiteral("OUTRO"), QStringLiteral("41"));
        // The reply has to be set before the click, because the question is asked and answered
        // while click() is running.
        Servicos::atual().mensagens.responder(ui::Mensagens::Resposta::Nao);
        t->BtExcluir->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE PSSERVICO DO CADASTRO ?"));
        QCOMPARE(Servicos::atual().mensagens.vistas().back().titulo, QStringLiteral("ATENÇÃO !"));
        // "E833" joins the mark and SPS: the row is live and SPS has its first value.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(SIT_REG, SPS) FROM SIS_RS_PSSERVICO WHERE CRS = 41")),
                 QStringLiteral("E833"));
        // Answering No does not go back to SEL: the window stays in the delete step with the same
        // provider, and the button can be pressed again.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("EXCLUIR"));
        QCOMPARE(t->LBLCRS->text(), QStringLiteral("41"));
        QVERIFY(t->BtExcluir->isVisibleTo(t.get()));
        {
            db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            // SPS is set to 1 as well, a value that a second delete by the window would be seen to
            // overwrite.
            c.executar(QStringLiteral("UPDATE SIS_RS_PSSERVICO SET SIT_REG = 'X', SPS = 1 WHERE CRS = 41"));
        }
        // Clears the first question, and then sets the reply for the second one.
        Servicos::atual().mensagens.limpar();
        Servicos::atual().mensagens.responder(ui::Mensagens::Resposta::Sim);
        t->BtExcluir->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"));
        // "X1" is exactly what the other workstation wrote, so the window added nothing of its
        // own.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(SIT_REG, SPS) FROM SIS_RS_PSSERVICO WHERE CRS = 41")),
                 QStringLiteral("X1"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
    }

    // A postal code another workstation deleted after it was chosen is not saved:
    // the save tells the code is not registered, writes nothing and keeps its mode.
    void cepExcluidoPorOutro_data()
    {
        QTest::addColumn<bool>("inclusao");
        QTest::newRow("new provider") << true;
        QTest::newRow("change") << false;
    }
    // The postal row is deleted between its lookup and the save, once for a new provider and once
    // for a change. The test works on row 9904, which is its own, so the shared rows of kCeps stay
    // whole.
    void cepExcluidoPorOutro()
    {
        QFETCH(bool, inclusao);
        const auto sql = [](const QString &texto) { BancoTeste::atual().executarScript(QStringLiteral("arventis"), texto); };
        // The leading DELETE clears a row 9904 left by a run that stopped before the deletion
        // further down.
        sql(QStringLiteral("DELETE FROM ZTR_CEP WHERE IDcep = 9904;"
                           "INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES "
                           " (9904, '04099-910', 1, 2, 'DAS OBRAS', 9901, 'E');"));
        auto t = abrir();
        if (inclusao) {
            preencherEmpresa(t.get());
        } else {
            inserirLinha(QStringLiteral("(43, 2, 26, 'CEP TESTE', 'CEP', 'CEP', 9901, '5', ") + semComplemento_
                         + QStringLiteral(", 'J', '") + kCnpj
                         + QStringLiteral("', NULL, 'ISENTO', NULL, 2, '____-____', '____-____', NULL, NULL, NULL, 'E')"));
            // The provider starts on postal row 9901, the value that must still be stored after
            // the refused save.
            mostrar(t.get(), kManutencao, QStringLiteral("CEP TESTE"), QStringLiteral("43"));
            t->BtAlterar->click();
        }
        // The words of a code no register knows.
        t->ENDERECO->MSKCEP->setText(QStringLiteral("99999999"));
        t->ENDERECO->MSKCEP_Enter();
        // Takes the wording from the window itself, to compare it later with what the save says
        // about a code that has vanished.
        const QString naoLocalizado = Servicos::atual().mensagens.ultimoTexto();
        QVERIFY(naoLocalizado.startsWith(QStringLiteral("CEP ,NÃO LOCALIZADO")));
        Servicos::atual().mensagens.limpar();
        t->ENDERECO->MSKCEP->setText(QStringLiteral("04099910"));
        t->ENDERECO->MSKCEP_Enter();
        // The lookup succeeds and its key is held by the window, which from here on relies on a
        // row about to go.
        QCOMPARE(t->ENDERECO->LBLIDcep, QStringLiteral("9904"));
        // INCLUIR or ALTERAR, by the data row: a refused save must leave it as it was.
        const QString modo = t->LBLPROCESSO;
        sql(QStringLiteral("DELETE FROM ZTR_CEP WHERE IDcep = 9904"));
        t->BtSalvar->click();
        // Exactly one message, the same as for an unknown code.
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{naoLocalizado});
        // The key is emptied, so pressing save again cannot use the vanished row.
        QCOMPARE(t->ENDERECO->LBLIDcep, QString());
        QCOMPARE(t->LBLPROCESSO, modo);
        // A new provider must not be stored at all, while a changed one must keep the postal row
        // it had.
        if (inclusao)
            QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_PSSERVICO")), QStringLiteral("0"));
        else
            QCOMPARE(valor(QStringLiteral("SELECT IDcep FROM SIS_RS_PSSERVICO WHERE CRS = 43")), QStringLiteral("9901"));
    }

    // A postal code shared by a deleted row and a live one (the deleted one
    // registered first) looks up the live row: its street is shown and its key
    // is the one saved, never the deleted row's.
    void cepComLinhaExcluida()
    {
        // Row 9905 is marked deleted, has the lower key and is inserted first, so a lookup that
        // took the first match would find it. The DELETE clears both rows from an earlier run.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("DELETE FROM ZTR_CEP WHERE IDcep IN (9905, 9906);"
                           "INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES "
                           " (9905, '04099-920', 4, 2, 'RUA APAGADA', 9901, 'X'),"
                           " (9906, '04099-920', 1, 2, 'RUA VIVA', 9901, 'E');"));
        auto t = abrir();
        escolher(t->CMBSEL, kInclusao);
        t->ENDERECO->MSKCEP->setText(QStringLiteral("04099920"));
        t->ENDERECO->MSKCEP_Enter();
        QCOMPARE(t->ENDERECO->LBLIDcep, QStringLiteral("9906"));
        // The line is made of the street kind, a blank and the street's name: "RUA" and "RUA
        // VIVA".
        QCOMPARE(t->ENDERECO->LBLENDERECO->text(), QStringLiteral("RUA RUA VIVA"));
        // The deleted row's city-wide type opens no street picker.
        QVERIFY(!qobject_cast<partes::SIS_SUBFRMCEP *>(Servicos::atual().navegador.ultima()));
    }

    // The criteria offered, and a search by each kind of value control.
    void pesquisa()
    {
        // Provider 61 is a person and 62 a company, with different fields and postal rows.
        // Provider 63 is deleted but shares CPF and RG with 61, so it would turn up in the results
        // if deleted rows were searched.
        inserirLinha(QStringLiteral("(61, 2, 26, 'PRESTADOR A', 'A', 'A', 9901, '7', 1, 'F', NULL, "
                                    "'529.982.247-25', NULL, '777', 2, '3333-1111', '____-____', 902, 9021, NULL, "
                                    "'E'), (62, 2, 26, 'PRESTADOR B', 'B', 'B', 9902, '8', 1, 'J', "
                                    "'11.444.777/0001-61', NULL, 'ISENTO', NULL, 2, '____-____', '____-____', 901, "
                                    "9011, NULL, 'E'), (63, 2, 26, 'PRESTADOR APAGADO', 'C', 'C', 9901, '7', 1, 'F', "
                                    "NULL, '529.982.247-25', NULL, '777', 2, '____-____', '____-____', 902, 9021, "
                                    "NULL, 'X')"));
        auto t = abrir();
        escolher(t->CMBSEL, kConsulta);
        // OUTROS leads to the list of criteria in CMBSELPESQUISA; the direct search used by
        // mostrar() does not need it.
        escolher(t->CMBOPCAO, QStringLiteral("OUTROS"));
        QStringList criterios;
        for (int i = 0; i < t->CMBSELPESQUISA->count(); ++i)
            criterios << t->CMBSELPESQUISA->itemText(i);
        QCOMPARE(criterios, (QStringList{"ATUAÇÃO", "ATIVIDADE", "CEP", "CNPJ", "CPF", "CODIGO", "ENDEREÇO_RUA",
                                         "ENDEREÇO_NR", "ENDEREÇO_COMPL", "FONE", "INSCR.ESTADUAL", "RG"}));
        // The preselected criterion is CEP, although it is third in the list. pesquisaPorCep()
        // counts on that.
        QCOMPARE(t->CMBSELPESQUISA->currentText(), QStringLiteral("CEP"));

        // Collects the first column, the provider's code, of every data row; row 0 is the heading.
        const auto achados = [&t] {
            QStringList c;
            for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
                c << t->GRIDDADOS->texto(r, 0);
            return c;
        };
        const auto buscar = [&t, &achados] {
            t->BTPESQUISAR->click();
            // QVERIFY expands to a plain return, which would not compile in a lambda that returns
            // a list. The inner lambda returns nothing, so a failed wait is recorded there and the
            // search goes on to read the grid.
            [&] { QVERIFY(t->PESQUISA->aguardarPesquisa()); }();
            return achados();
        };
        escolher(t->CMBSELPESQUISA, QStringLiteral("CPF"));
        t->MSKCPF_PESQUISA->setText(QStringLiteral("52998224725"));
        // Providers 61 and 63 both have this CPF; the deleted one is left out.
        QCOMPARE(buscar(), QStringList{QStringLiteral("61")});
        escolher(t->CMBSELPESQUISA, QStringLiteral("ATIVIDADE"));
        // No provider has activity 9022, so this search must come back empty and say so.
        escolher(t->CMBPESQUISA, QStringLiteral("SO DO DOIS"));
        QCOMPARE(t->LBLCODPESQUISA, QStringLiteral("9022"));
        buscar();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"));
        escolher(t->CMBSELPESQUISA, QStringLiteral("ATUAÇÃO"));
        // A change of criterion forgets the code.
        QCOMPARE(t->LBLCODPESQUISA, QString());
        // Field 901 belongs to provider 62 alone.
        escolher(t->CMBPESQUISA, QStringLiteral("CAMPO UM"));
        QCOMPARE(buscar(), QStringList{QStringLiteral("62")});
        escolher(t->CMBSELPESQUISA, QStringLiteral("ENDEREÇO_RUA"));
        QCOMPARE(t->TXTOPCAO->maxLength(), 36);
        // "OUTRA RUA" is the street of postal row 9902, so the search goes from the provider to
        // its postal code and finds 62.
        t->TXTOPCAO->setText(QStringLiteral("OUTRA RUA"));
        QCOMPARE(buscar(), QStringList{QStringLiteral("62")});
        // A code typed finds its provider (the keys of the box: tst_cadastro_psservico_pesquisa).
        escolher(t->CMBSELPESQUISA, QStringLiteral("CODIGO"));
        // Typed key by key, so the text also passes the key rule of the code box, which setText()
        // would go round.
        QTest::keyClicks(t->TXTOPCAO, QStringLiteral("61"));
        QCOMPARE(t->TXTOPCAO->text(), QStringLiteral("61"));
        QCOMPARE(buscar(), QStringList{QStringLiteral("61")});
        // An empty value lists every live provider.
        escolher(t->CMBSELPESQUISA, QStringLiteral("RG"));
        // The RG box is left empty, so no condition is added. Providers 61 and 62 are found, and
        // the deleted 63 is not.
        QStringList todos = buscar();
        // The order of the rows is not under test here, so the codes are sorted before they are
        // compared.
        todos.sort();
        QCOMPARE(todos, (QStringList{QStringLiteral("61"), QStringLiteral("62")}));
    }

    // The buttons' captions and tool tips, the screen's own.
    void botoes_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<QString>("dica");
        // Captions and tips are compared whole, so the blank at the end of this tip counts, as
        // does the one before CONTATOS further down.
        QTest::newRow("help") << "BTAJUDA" << "AJUDA" << "ACESSA A TELA DE AJUDA DO SISTEMA ";
        // The "&" is part of text(): Qt shows the letter after it underlined and makes it the
        // button's Alt shortcut.
        QTest::newRow("alter") << "BtAlterar" << "&Alterar" << "ALTERA O ITEN SELECIONADO";
        QTest::newRow("cancel") << "BTCancel" << "&Cancelar" << "CANCELA A OPERAÇAO DE MOMENTTO";
        QTest::newRow("delete") << "BtExcluir" << "&Excluir" << "EXCLUI O ITEM SELECIONADO";
        QTest::newRow("save") << "BtSalvar" << "&Salvar" << "PERMITI GRAVAR OS DADOS CADASTRADOS";
        // The object name is BTSAIR although the member is BtSair; the lookup goes by object name.
        QTest::newRow("exit") << "BTSAIR" << "&Sair" << "PERMITI SAIR DA TELA";
        QTest::newRow("search") << "BTPESQUISAR" << "&Pesquisar" << "";
        QTest::newRow("contacts") << "BTCONTATO" << " CONTATOS" << "PERMITE O ACESSO AO CADASTRO DE CONTATOS";
        QTest::newRow("phones") << "BTTELEFONE" << "TELEFONE" << "PERMITE CADASTRAR NOVOS TELEFONES PARA A RAZAO SOCIAL";
        // The object name has its accents, while the member is spelled BTCOMUNICACAO.
        QTest::newRow("channels") << "BTCOMUNICAÇÃO" << "MEIOS CONUNICAÇÃO"
                                  << "PERMITE CADASTRAR MOVOS MEIOS DE COMUNICAÇÃO DA RAZAO SOCIAL";
        QTest::newRow("postal code") << "BTCEP" << "CEP" << "CEP-CODIGO DO ENDEREÇAMENTO POSTAL";
    }
    // One button for each data row, found by object name, so renaming an object breaks its row
    // even when the member keeps its name.
    void botoes()
    {
        QFETCH(QString, nome);
        QFETCH(QString, legenda);
        QFETCH(QString, dica);
        auto t = abrir();
        auto *b = t->findChild<QPushButton *>(nome);
        // findChild() gives null for a name that no button has, and the next lines dereference it.
        QVERIFY(b);
        QCOMPARE(b->text(), legenda);
        QCOMPARE(b->toolTip(), dica);
    }

    // Three tabs; the third holds the contacts and the relationship dates as
    // pages of its own.
    void abas()
    {
        auto t = abrir();
        escolher(t->CMBSEL, kInclusao);
        QStringList abas;
        for (int i = 0; i < t->TABGERAL->count(); ++i)
            abas << t->TABGERAL->tabText(i);
        QCOMPARE(abas, (QStringList{QStringLiteral("DADOS"), QStringLiteral("ENDEREÇO"), QStringLiteral("INFORMAÇOES")}));
        auto *info = t->findChild<QTabWidget *>(QStringLiteral("TABINFO"));
        QVERIFY(info);
        // The third page is the inner tab widget itself, not a page that contains it.
        QCOMPARE(t->TABGERAL->widget(2), info);
        QCOMPARE(info->count(), 2);
        QCOMPARE(info->tabText(0), QStringLiteral("CONTATOS"));
        QCOMPARE(info->tabText(1), QStringLiteral("RELACIONAMENTOS"));
        // isAncestorOf() holds at any depth, so the controls may sit in frames within their page.
        QVERIFY(info->widget(0)->isAncestorOf(t->FRACONTATOS_PRINCIPAL));
        QVERIFY(info->widget(1)->isAncestorOf(t->MSKNIVER));
        QVERIFY(info->widget(1)->isAncestorOf(t->LBLDTULTIMOCONTATO));
        t->resize(1024, 740);
        // Each page is brought to the front, outer tab first, before retratar() is called for it.
        t->TABGERAL->setCurrentIndex(2);
        info->setCurrentIndex(1);
        teste::retratar(*t, QStringLiteral("psservico_relacionamentos"));
        info->setCurrentIndex(0);
        teste::retratar(*t, QStringLiteral("psservico_contatos"));
    }

    // An indicator chosen writes its code and the IE box; the cursor stays where it was.
    void indicadorSemMoverFoco()
    {
        auto t = abrir();
        escolher(t->CMBSEL, kInclusao);
        QCOMPARE(t->CMBCLASSE->currentText(), QStringLiteral("PESSOA JURIDICA"));
        t->show();
        // The focus can be checked only in an active window, so the test waits for it before
        // setting the focus.
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t.get()));
        t->CMBINDICADORIE->setFocus();
        // Makes sure that the focus is really on the combo, so the last check compares with a
        // known start.
        QCOMPARE(QApplication::focusWidget(), t->CMBINDICADORIE);
        escolher(t->CMBINDICADORIE, QStringLiteral("1-CONTRIBUINTE DO ICMS"));
        QCOMPARE(t->LBLCODIDIE, QStringLiteral("1"));
        QCOMPARE(QApplication::focusWidget(), t->CMBINDICADORIE);
    }

    // The class's first box heads the tab order; no control leaves the order.
    void primeiroNaTabulacao_data()
    {
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("primeiro");
        QTest::newRow("person") << "PESSOA FISICA" << "MSKCPF";
        QTest::newRow("company") << "PESSOA JURIDICA" << "CMBINDICADORIE";
    }
    // Compares the tab order of one window before and after the class is chosen: the head of the
    // order must change, the set of controls must not.
    void primeiroNaTabulacao()
    {
        QFETCH(QString, classe);
        QFETCH(QString, primeiro);
        auto t = abrir();
        // Follows Qt's focus chain, a ring that leads from the window back to itself, and keeps
        // the names of the widgets that Tab can reach. A widget with a focus proxy is passed over,
        // because it hands the focus to another. The counter ends the walk should the ring not
        // come back to the window.
        const auto ordem = [&t] {
            QStringList nomes;
            int n = 0;
            for (QWidget *w = t->nextInFocusChain(); w && w != t.get() && n < 100000; w = w->nextInFocusChain(), ++n)
                if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
                    nomes << w->objectName();
            return nomes;
        };
        // Taken before any choice is made, as the full set of controls that must still be in the
        // order at the end.
        const QStringList antes = ordem();
        escolher(t->CMBSEL, kInclusao);
        // Goes to ESTRANGEIRO first because the insert step already stands on PESSOA JURIDICA:
        // choosing that again might not count as a change.
        escolher(t->CMBCLASSE, QStringLiteral("ESTRANGEIRO"));
        escolher(t->CMBCLASSE, classe);
        const QStringList depois = ordem();
        // value(0) gives an empty name for an empty list, so the comparison fails instead of
        // reading outside the list.
        QCOMPARE(depois.value(0), primeiro);
        // The order may differ by design, so sorted copies are compared: a control that was lost
        // or listed twice would show up.
        QStringList a = antes, d = depois;
        a.sort();
        d.sort();
        QCOMPARE(d, a);
    }

    // A street code found: a new provider's number box takes the focus; outside
    // the insert it only heads the tab order.
    void numeroDoEndereco_data()
    {
        QTest::addColumn<bool>("inclusao");
        QTest::newRow("new provider") << true;
        QTest::newRow("change") << false;
    }
    // Looks up the same postal code in a new provider and in one being changed. The lookup
    // succeeds in both; only the place of the focus differs.
    void numeroDoEndereco()
    {
        QFETCH(bool, inclusao);
        auto t = abrir();
        t->show();
        QVERIFY(QTest::qWaitForWindowExposed(t.get()));
        if (inclusao) {
            escolher(t->CMBSEL, kInclusao);
        } else {
            inserirLinha(QStringLiteral("(95, 2, 26, 'PRESTADOR ENDERECO', 'PE', 'PE', 9901, '1', ") + semComplemento_
                         + QStringLiteral(", 'J', NULL, NULL, NULL, NULL, NULL, '____-____', '____-____', NULL, NULL, "
                                          "NULL, 'E')"));
            // Any provider on row 9901 would do: the code typed below leads to 9902, so the lookup
            // brings in a new address.
            mostrar(t.get(), kManutencao, QStringLiteral("ENDERECO"), QStringLiteral("95"));
            t->BtAlterar->click();
            QCOMPARE(t->LBLPROCESSO, QStringLiteral("ALTERAR"));
        }
        t->TABGERAL->setCurrentIndex(1);
        // The focus starts on the postal code box, so finding it on the number box means that the
        // lookup moved it.
        t->ENDERECO->MSKCEP->setFocus();
        t->ENDERECO->MSKCEP->setText(QStringLiteral("04099901"));
        t->ENDERECO->MSKCEP_Enter();
        QCOMPARE(t->ENDERECO->LBLIDcep, QStringLiteral("9902"));
        // One comparison covers both data rows: the focus is expected on the number box exactly
        // when a new provider is entered.
        QCOMPARE(t->ENDERECO->TXTNUMERO->hasFocus(), inclusao);
        // In a change the focus is not moved, but the number box must be the first that Tab
        // reaches. The same walk as in primeiroNaTabulacao() stops at its first hit.
        if (!inclusao) {
            QWidget *primeiro = nullptr;
            int n = 0;
            for (QWidget *w = t->nextInFocusChain(); w && w != t.get() && n < 100000; w = w->nextInFocusChain(), ++n)
                if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()) {
                    primeiro = w;
                    break;
                }
            QCOMPARE(primeiro, t->ENDERECO->TXTNUMERO);
        }
        t->hide();
    }

    // The criterion's text box: 20 characters and 3135 twips until a criterion
    // sizes it; the state registration keeps what the last one gave.
    void caixaDoCriterio_data()
    {
        QTest::addColumn<QStringList>("criterios");
        QTest::addColumn<int>("maximo");
        QTest::addColumn<int>("twips");
        // The state registration sets no size of its own, so the box keeps the 20 characters and
        // 3135 twips it opened with.
        QTest::newRow("state registration first") << QStringList{"INSCR.ESTADUAL"} << 20 << 3135;
        // The street sets 36 characters and 4000 twips, and the state registration chosen after it
        // leaves both in place.
        QTest::newRow("after the street") << QStringList{"ENDEREÇO_RUA", "INSCR.ESTADUAL"} << 36 << 4000;
        QTest::newRow("code") << QStringList{"CODIGO"} << 20 << 900;
        QTest::newRow("number") << QStringList{"ENDEREÇO_NR"} << 6 << 750;
    }
    void caixaDoCriterio()
    {
        QFETCH(QStringList, criterios);
        QFETCH(int, maximo);
        QFETCH(int, twips);
        auto t = abrir();
        escolher(t->CMBSEL, kConsulta);
        escolher(t->CMBOPCAO, QStringLiteral("OUTROS"));
        // The criteria are chosen one after another in the same window, since the size may depend
        // on the one chosen before.
        for (const QString &c : criterios)
            escolher(t->CMBSELPESQUISA, c);
        QCOMPARE(t->TXTOPCAO->maxLength(), maximo);
        // The sizes are given in twips, twentieths of a point, and go through the grid's
        // conversion, so the test does not fix a number of pixels.
        QCOMPARE(t->TXTOPCAO->width(), ui::Grade::twipsParaPixels(twips));
    }

    // "&Pesquisar" searches the postal code only while its box holds the code
    // looked up: emptied, or typed without Enter, it adds no condition.
    void pesquisaPorCep_data()
    {
        QTest::addColumn<QString>("digitado"); // typed after the lookup of 04099-900
        QTest::addColumn<bool>("enter");
        QTest::addColumn<QStringList>("achados");
        // Nothing is typed after the lookup, so row 9901 is still the condition and provider 81 is
        // found.
        QTest::newRow("looked up") << QString() << false << QStringList{"81"};
        // The empty mask takes the condition away although a code had been looked up, and both
        // providers are listed.
        QTest::newRow("emptied after the lookup") << "_____-___" << false << QStringList{"81", "82"};
        // The second lookup replaces the first key: 04099-901 is row 9902, the one provider 82
        // has.
        QTest::newRow("another looked up") << "04099901" << true << QStringList{"82"};
    }
    // Looks up 04099-900 first in each case, so the window holds the key 9901 when the box is
    // changed, or not, before the search.
    void pesquisaPorCep()
    {
        QFETCH(QString, digitado);
        QFETCH(bool, enter);
        QFETCH(QStringList, achados);
        inserirLinha(QStringLiteral("(81, 2, 26, 'PRESTADOR CEP UM', 'A', 'A', 9901, '7', 1, 'J', NULL, NULL, NULL, "
                                    "NULL, 2, '____-____', '____-____', NULL, NULL, NULL, 'E'), "
                                    "(82, 2, 26, 'PRESTADOR CEP DOIS', 'B', 'B', 9902, '8', 1, 'J', NULL, NULL, NULL, "
                                    "NULL, 2, '____-____', '____-____', NULL, NULL, NULL, 'E')"));
        auto t = abrir();
        escolher(t->CMBSEL, kConsulta);
        escolher(t->CMBOPCAO, QStringLiteral("OUTROS"));
        QCOMPARE(t->CMBSELPESQUISA->currentText(), QStringLiteral("CEP"));
        t->MSKCEP_PESQUISA->setText(QStringLiteral("04099900"));
        t->MSKCEP_PESQUISA_Enter();
        QCOMPARE(t->LBLCODPESQUISA, QStringLiteral("9901"));
        if (!digitado.isEmpty()) {
            // setText() alone runs no lookup; the key of the first code could still be held when
            // the search starts.
            t->MSKCEP_PESQUISA->setText(digitado);
            if (enter)
                t->MSKCEP_PESQUISA_Enter();
        }
        t->BTPESQUISAR->click();
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        QStringList c;
        for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
            c << t->GRIDDADOS->texto(r, 0);
        // Sorted because the expected list fixes the codes and not their order in the grid.
        c.sort();
        QCOMPARE(c, achados);
        // The search button is hidden once the search has been made.
        QVERIFY(t->BTPESQUISAR->isHidden());
    }

    // The lists of a provider stored under another party type: the channels
    // read with the row's type; the contacts, and the phones after them, with 26.
    // The channel list carries a fifth column without heading.
    void listasPeloTipo()
    {
        // The row is stored with type 77, while the window works with 26, so each list shows which
        // of the two it was read with.
        inserirLinha(QStringLiteral("(91, 2, 77, 'PRESTADOR DE OUTRO TIPO', 'PT', 'PT', 9901, '1', ") + semComplemento_
                     + QStringLiteral(", 'J', NULL, NULL, NULL, NULL, NULL, '____-____', '____-____', NULL, NULL, "
                                      "NULL, 'E')"));
        // Each table gets one row of type 26 and one of type 77 for the same provider, and the
        // text tells them apart.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_IDFONE (CRS, IDtRS, DDD, FONE, SIT_REG) VALUES "
                           "(91, 26, '11', '1111-2626', 'E'), (91, 77, '11', '1111-7777', 'E');"
                           "INSERT INTO SIS_RS_IDCOM (CRS, IDtRS, COMUNICACAO, SIT_REG) VALUES "
                           "(91, 26, 'TIPO26@X', 'E'), (91, 77, 'TIPO77@X', 'E');"
                           "INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, SIT_REG) VALUES "
                           "('DO 26', 91, 26, 'E'), ('DO 77', 91, 77, 'E');"));
        auto t = abrir();
        mostrar(t.get(), kConsulta, QStringLiteral("OUTRO TIPO"), QStringLiteral("91"));
        // One row, and it is the one of type 77: the channels follow the type stored in the
        // provider's row.
        QCOMPARE(t->GRIDCOM->linhasDados(), 1);
        QCOMPARE(t->GRIDCOM->texto(1, 2), QStringLiteral("TIPO77@X"));
        QCOMPARE(t->GRIDCONTATO->linhasDados(), 1);
        // The contacts go by 26, and so do the phones below, although the provider is stored with
        // 77.
        QCOMPARE(t->GRIDCONTATO->texto(1, 1), QStringLiteral("DO 26"));
        QCOMPARE(t->GRIDFONE->linhasDados(), 1);
        QCOMPARE(t->GRIDFONE->texto(1, 4), QStringLiteral("1111-2626"));
        // The window is back on its own 26 after the lists are read, which is what the contact and
        // phone screens are later given.
        QCOMPARE(t->LBLIDtRS, QStringLiteral("26"));
        QCOMPARE(t->GRIDCOM->colunas(), 5);
        // Row 0 is the heading, so this is the empty heading of the fifth column.
        QCOMPARE(t->GRIDCOM->texto(0, 4), QString());
        QCOMPARE(t->GRIDCOM->texto(0, 3), QStringLiteral("OBSERVAÇÃO"));
    }

    // Each list counts its own live rows, ordered as read; the next provider shown
    // without phones or contacts shows none and no count, not the last one's.
    void listasDoProximoPrestador()
    {
        // Provider 96 gets phones and contacts below; provider 97 gets none, so whatever it shows
        // would come from 96.
        inserirLinha(QStringLiteral("(96, 2, 26, 'PRESTADOR LISTAS A', 'LA', 'LA', 9901, '1', ") + semComplemento_
                     + QStringLiteral(", 'J', NULL, NULL, NULL, NULL, NULL, '____-____', '____-____', NULL, NULL, "
                                      "NULL, 'E'), (97, 2, 26, 'PRESTADOR LISTAS B', 'LB', 'LB', 9901, '1', ")
                     + semComplemento_
                     + QStringLiteral(", 'J', NULL, NULL, NULL, NULL, NULL, '____-____', '____-____', NULL, NULL, "
                                      "NULL, 'E')"));
        // The phones go in out of order, and the third is deleted, so the order and the count can
        // both be checked.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_IDFONE (CRS, IDtRS, DDD, FONE, SIT_REG) VALUES "
                           "(96, 26, '11', '2222-0002', 'E'), (96, 26, '11', '2222-0001', 'E'), "
                           "(96, 26, '11', '2222-0000', 'X');"
                           "INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, SIT_REG) VALUES "
                           "('C1', 96, 26, 'E'), ('C2', 96, 26, 'E'), ('C3', 96, 26, 'E');"));
        auto t = abrir();
        mostrar(t.get(), kConsulta, QStringLiteral("LISTAS A"), QStringLiteral("96"));
        QCOMPARE(t->LBLITGCONTATO->text(), QStringLiteral("3 ITENS SELECIONADOS"));
        // Two and not three: the phone marked X is not counted.
        QCOMPARE(t->LBLITGFONE->text(), QStringLiteral("2 ITENS SELECIONADOS"));
        // 2222-0001 was inserted second but comes first, so the list is sorted and not shown as
        // inserted.
        QCOMPARE(t->GRIDFONE->texto(1, 4), QStringLiteral("2222-0001"));
        QVERIFY(!t->LBLITGFONE->isHidden());
        // Provider 96 has no channels, so their count is hidden instead of showing zero.
        QVERIFY(t->LBLITGMEIOS->isHidden());
        t->BTCancel->click();
        mostrar(t.get(), kConsulta, QStringLiteral("LISTAS B"), QStringLiteral("97"));
        QCOMPARE(t->GRIDFONE->linhasDados(), 0);
        QCOMPARE(t->GRIDCONTATO->linhasDados(), 0);
        // The empty grids keep their 6 and 10 columns; just the data rows go.
        QCOMPARE(t->GRIDFONE->colunas(), 6);
        QCOMPARE(t->GRIDCONTATO->colunas(), 10);
        QVERIFY(t->LBLITGFONE->isHidden());
        QVERIFY(t->LBLITGCONTATO->isHidden());
    }

    // A postal code without street kind: the street line keeps the blank before
    // the street's name, in the record shown and in a code looked up.
    void ruaSemTipo()
    {
        // Postal row 9903 has a null CLG, so the line has no street kind to start with.
        inserirLinha(QStringLiteral("(72, 2, 26, 'PRESTADOR SEM TIPO', 'PS', 'PS', 9903, '1', ") + semComplemento_
                     + QStringLiteral(", 'J', NULL, NULL, NULL, NULL, NULL, '____-____', '____-____', NULL, NULL, "
                                      "NULL, 'E')"));
        auto t = abrir();
        mostrar(t.get(), kConsulta, QStringLiteral("SEM TIPO"), QStringLiteral("72"));
        // The line is kind, blank, name; with the kind empty the blank is left in front. A null
        // kind must not empty the whole line either.
        QCOMPARE(t->ENDERECO->LBLENDERECO->text(), QStringLiteral(" SEM TIPO DE RUA"));
        t->BTCancel->click();
        escolher(t->CMBSEL, kInclusao);
        // The same row by the other path: looking up a code builds the line separately from
        // showing a stored provider, and both must agree.
        t->ENDERECO->MSKCEP->setText(QStringLiteral("04099902"));
        t->ENDERECO->MSKCEP_Enter();
        QCOMPARE(t->ENDERECO->LBLIDcep, QStringLiteral("9903"));
        QCOMPARE(t->ENDERECO->LBLENDERECO->text(), QStringLiteral(" SEM TIPO DE RUA"));
    }

    // A provider stored with no class, or with a letter that is none of the three,
    // shown right after a natural person: it shows no class and no identity box of
    // the one before, and a save asks for the class instead of storing that one's.
    void classeForaDasTresDepoisDeOutra_data()
    {
        // classe is an SQL literal joined into the insert, so a letter carries its quotes;
        // guardada is the text read back after the refused save.
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("guardada");
        QTest::newRow("null") << QStringLiteral("NULL") << QStringLiteral("NULL");
        QTest::newRow("other letter") << QStringLiteral("'X'") << QStringLiteral("X");
    }
    // Shows a person and then the provider with the unknown class in one window, so the second has
    // something of the first to inherit by mistake.
    void classeForaDasTresDepoisDeOutra()
    {
        QFETCH(QString, classe);
        QFETCH(QString, guardada);
        inserirLinha(QStringLiteral("(81, 2, 26, 'PRESTADOR CLASSE A', 'CA', 'CA', 9901, '1', ") + semComplemento_
                     + QStringLiteral(", 'F', NULL, '") + kCpf
                     + QStringLiteral("', NULL, 'RG1', 2, '____-____', '____-____', NULL, NULL, NULL, 'E'), "
                                      "(82, 2, 26, 'PRESTADOR CLASSE B', 'CB', 'CB', 9901, '1', ")
                     + semComplemento_ + QStringLiteral(", ") + classe
                     + QStringLiteral(", NULL, NULL, NULL, NULL, NULL, '____-____', '____-____', NULL, NULL, "
                                      "NULL, 'E')"));
        auto t = abrir();
        mostrar(t.get(), kManutencao, QStringLiteral("CLASSE A"), QStringLiteral("81"));
        QCOMPARE(t->CMBCLASSE->currentText(), QStringLiteral("PESSOA FISICA"));
        // The CPF box is in use for the person, so finding it hidden for the next provider means
        // that it was put away.
        QVERIFY(!t->MSKCPF->isHidden());
        t->BTCancel->click();
        mostrar(t.get(), kManutencao, QStringLiteral("CLASSE B"), QStringLiteral("82"));
        QCOMPARE(t->CMBCLASSE->currentText(), QString());
        // Both captions and all four identity boxes must be hidden. QVERIFY2 names the box that
        // was not.
        for (QWidget *w : std::initializer_list<QWidget *>{t->LBLMCPFCNPJ, t->LBLMRGIE, t->MSKCNPJ, t->TXTIE, t->MSKCPF,
                                                           t->TXTRG})
            QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
        QCOMPARE(t->LBLCODIDIE, QString());
        t->BtAlterar->click();
        t->BtSalvar->click();
        // A single message: the save stops at the class and goes no further.
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{QStringLiteral("FAVOR INFORMAR A CLASSE DO PSSERVICO !")});
        // The refused save left the class as it was, so the person's F has not been written to
        // provider 82.
        QCOMPARE(valor(QStringLiteral("SELECT IFNULL(CLASSE, 'NULL') FROM SIS_RS_PSSERVICO WHERE CRS = 82")), guardada);
    }

    // A provider stored under a register kind the list does not offer still
    // shows that kind's name; the next record shown takes its own.
    void cadastroForaDaLista()
    {
        // Provider 73 has register kind 1, which the list does not offer, and 74 has kind 2, which
        // it shows as RAZAO.
        inserirLinha(QStringLiteral("(73, 1, 26, 'PRESTADOR UNICO', 'PU', 'PU', 9901, '1', ") + semComplemento_
                     + QStringLiteral(", 'J', NULL, NULL, NULL, NULL, NULL, '____-____', '____-____', NULL, NULL, "
                                      "NULL, 'E'), (74, 2, 26, 'PRESTADOR RAZAO', 'PR', 'PR', 9901, '1', ")
                     + semComplemento_
                     + QStringLiteral(", 'J', NULL, NULL, NULL, NULL, NULL, '____-____', '____-____', NULL, NULL, "
                                      "NULL, 'E')"));
        // The name is read from the table, so the test does not depend on its wording.
        const QString unico = valor(QStringLiteral("SELECT CADASTRO FROM SIS_RS_IDCADASTRO WHERE IDcRS = 1"));
        auto t = abrir();
        mostrar(t.get(), kConsulta, QStringLiteral("PRESTADOR UNICO"), QStringLiteral("73"));
        QCOMPARE(t->LBLIDcRS, QStringLiteral("1"));
        // No entry is chosen, and Qt shows the placeholder text of a combo whose index is -1. The
        // name can thus be seen without being offered as a choice.
        QCOMPARE(t->CMBCADASTRO->currentIndex(), -1);
        QCOMPARE(t->CMBCADASTRO->placeholderText(), unico);
        // The name must not have been added to the list either.
        QCOMPARE(t->CMBCADASTRO->findText(unico), -1);
        mostrar(t.get(), kConsulta, QStringLiteral("PRESTADOR RAZAO"), QStringLiteral("74"));
        QCOMPARE(t->CMBCADASTRO->currentText(), QStringLiteral("RAZAO"));
        // The placeholder is emptied for the next provider, or it would appear again as soon as no
        // entry is chosen.
        QCOMPARE(t->CMBCADASTRO->placeholderText(), QString());
    }

    // A shown provider's lists, and the sub-screens get its code and type 26;
    // a phone saved there is listed at once.
    void contatos()
    {
        inserirLinha(QStringLiteral("(71, 2, 26, 'PRESTADOR CONTATOS', 'PC', 'PC', 9901, '1', ") + semComplemento_
                     + QStringLiteral(", 'E', NULL, NULL, NULL, NULL, NULL, '____-____', '____-____', NULL, NULL, "
                                      "NULL, 'E')"));
        // The second contact has the same provider code under type 9 and must not be listed.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, IDtipoctato, cCARGO, SIT_REG) VALUES "
                           "('ANA', 71, 26, 2, 2, 'E'), ('DE OUTRO TIPO', 71, 9, 2, 2, 'E');"));
        auto t = abrir();
        mostrar(t.get(), kManutencao, QStringLiteral("CONTATOS"), QStringLiteral("71"));
        QCOMPARE(t->GRIDCONTATO->linhasDados(), 1);
        QCOMPARE(t->GRIDCONTATO->texto(1, 1), QStringLiteral("ANA"));
        QCOMPARE(t->LBLITGCONTATO->text(), QStringLiteral("1 ITENS SELECIONADOS"));
        // The provider has no phones, so their count is not shown.
        QVERIFY(!t->LBLITGFONE->isVisibleTo(t.get()));
        t->BtAlterar->click();
        t->BTTELEFONE->click();
        // The click opens the phone screen through the navigator, which is where the test fetches
        // it.
        auto *fones = ultima<partes::SIS_SUBFRMCADASTRO_IDFONE>();
        QVERIFY(fones);
        // The screen has to know the provider and the type, as a phone saved there is filed under
        // both.
        QCOMPARE(fones->LBLCRS, QStringLiteral("71"));
        QCOMPARE(fones->LBLIDtRS, QStringLiteral("26"));
        QCOMPARE(fones->LBLOUTROFORM, QStringLiteral("CADASTRO PSSERVIÇO"));
        // ultima() switched off the window's own deletion, so the test has to delete it, here and
        // for the contact screen.
        delete fones;
        t->BTCONTATO->click();
        auto *contato = ultima<partes::SIS_FRMCADASTRO_CONTATO>();
        QVERIFY(contato);
        QCOMPARE(contato->LBLCRS, QStringLiteral("71"));
        QCOMPARE(contato->LBLRAZAOSOCIAL->text(), QStringLiteral("PRESTADOR CONTATOS"));
        QCOMPARE(contato->windowTitle(), QStringLiteral("CONTATOS-PS SERVIÇO"));
        delete contato;
    }

    // Two workstations registering providers at once: each participant row
    // points at its own provider, and each head office at itself.
    void estacoesAoMesmoTempo()
    {
        // The worker is a program of its own that has to lie in the same directory as this test.
        const QString programa = QCoreApplication::applicationDirPath() + QStringLiteral("/trabalhador_prestador");
        std::vector<std::unique_ptr<QProcess>> estacoes;
        for (int id = 1; id <= 2; ++id) {
            auto p = std::make_unique<QProcess>();
            // Both are started before either is waited for, so that their inserts overlap. The
            // arguments are the station's number and 15, the count of providers each registers.
            p->start(programa, {QString::number(id), QStringLiteral("15")});
            estacoes.push_back(std::move(p));
        }
        QStringList pares;
        for (auto &p : estacoes) {
            // Waiting for them in turn loses nothing, because the second goes on working
            // meanwhile. Two minutes is the limit for each.
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitCode(), 0);
            // A worker prints one "code:name" pair for each provider, with blanks between them.
            pares << QString::fromUtf8(p->readAllStandardOutput()).split(u' ', Qt::SkipEmptyParts);
        }
        // Two stations with 15 providers each give 30 pairs.
        QCOMPARE(pares.size(), 30);
        for (const QString &par : pares) {
            // The code is the part before the first colon, and section(u':', 1) below is
            // everything after it. For "12:NAME" the row of code 12 must give "NAME|12", its CMZ
            // equal to its own code.
            const QString crs = par.section(u':', 0, 0);
            QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', RAZAO_SOCIAL, CMZ) FROM SIS_RS_PSSERVICO WHERE CRS = ?"),
                           {crs.toInt()}),
                     par.section(u':', 1) + u'|' + crs);
            // If one station took the other's last key, one code would have two participant rows
            // and another none, so each code is counted by itself.
            QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_PARTICIPANTE WHERE IDtRS = 26 AND CRS = ?"),
                           {crs.toInt()}),
                     QStringLiteral("1"));
        }
        // The total as well: no participant row beyond the 30 reported.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_PARTICIPANTE")), QStringLiteral("30"));
    }
};

// The moc file follows because a class with Q_OBJECT is declared in this .cpp; without it the
// meta-object code that finds the test slots would be missing at link time.
ARV_TEST_MAIN(tst_CadastroPsservico)
#include "tst_cadastro_psservico.moc"
