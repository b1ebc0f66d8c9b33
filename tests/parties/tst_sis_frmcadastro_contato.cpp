/*
 * Drives the contact registration screen and its phone and channel sub-screens through their
 * widgets, then checks what the user sees and which rows reach the database. A test opens a screen
 * by its public function, fetches it back from the test navigator, picks actions and clicks
 * buttons, and reads messages from the test services and rows through SQL. The session, the
 * registry stub and the test database are shared by the tests; the start-up step before a test
 * resets the stub, the messages and the contact, phone and channel tables. Other tables keep what
 * a test writes, so tests that alter those undo the change or insert in a way that bears
 * repetition. Screens are kept alive past their own closing, so the tests delete them.
 */
#include "parties/sis_frmcadastro_contato.h"
#include "parties/sis_subfrmcadastro_idfone.h"
#include "parties/sis_subfrmfilial.h"

#include "core/db/conexao.h"
#include "core/db/gravacao.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"

#include "teste_main.h"
#include "tela_teste.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace arv;
using arv::teste::clicarLinha;
using arv::teste::escolher;
using arv::teste::valor;
using namespace arv::partes;
using arv::teste::BancoTeste;
using arv::teste::Servicos;
using Botao = ui::Tela::Botao;

namespace {

// A party registry as the contact screen and the sub-screens see it.
class RegistroTeste final : public DonoContatos, public ListaFones, public ListaComunicacoes {
public:
    // Rows inserted with CRS 12 belong to this party. The bank screen learns the code by asking
    // its owner, while the sub-screens receive it in their opening data, so the two places must go
    // on using the same number.
    QString crs = QStringLiteral("12");
    QString nome = QStringLiteral("BANCO DO VALE");
    // Reload counts. A screen that saves or deletes asks its opener to read a list again, and
    // these totals show whether it did, and how often, without a real registry window.
    int contatos = 0, fones = 0, comunicacoes = 0;
    QString codigoParteContato() const override { return crs; }
    QString nomeParteContato() const override { return nome; }
    void CARREGAR_GRIDCONTATO() override { ++contatos; }
    void CARREGAR_GRIDFONE() override { ++fones; }
    void CARREGAR_GRIDCOM() override { ++comunicacoes; }
};

// Fetches the screen opened last and casts it to the type asked for; a screen of another type
// gives null, which the callers check with QVERIFY. The result must be taken before a further
// screen opens, and the caller has to delete it.
template <typename T>
T *ultima()
{
    // The cast also accepts a base class, so one call can serve both the phone and the channel
    // sub-screen when only their common members are needed.
    auto *t = qobject_cast<T *>(Servicos::atual().navegador.ultima());
    if (t)
        t->setAttribute(Qt::WA_DeleteOnClose, false); // the test reads it after it closes
    return t;
}

} // namespace

// Tests of the contact screen first, then of the sub-screens opened directly at party level. Qt
// Test runs the private slots in the order declared, feeds a slot from its namesake ending in
// _data, and calls init() before each data row as well.
class tst_SisFrmCadastroContato : public QObject {
    Q_OBJECT

    db::Sessao sessao_;
    // Handed to the screens by reference or by address. init() assigns a fresh value to this same
    // object rather than making a new one, so its address stays the same.
    RegistroTeste registro_;

    // Opens the screen as the bank registry does: its title, party type 8 and the stub as owner.
    // Contacts inserted by hand need CRS 12 and IDtRS 8 to be listed by this screen. The pointer
    // is null if the screen did not open.
    SIS_FRMCADASTRO_CONTATO *abrirDoBanco()
    {
        abrirSisFrmCadastroContato(sessao_, QStringLiteral("CADASTRO BANCO"), QStringLiteral("8"), registro_, nullptr);
        return ultima<SIS_FRMCADASTRO_CONTATO>();
    }

    // A contact typed in full on the insert step.
    void preencher(SIS_FRMCADASTRO_CONTATO *t)
    {
        // The screen must already be on the insert step. FINANCEIRO and GERENTE are both stored as
        // code 2, so a check of the saved row sees 2 for the type and again 2 for the job title.
        escolher(t->CMBCONTATO, QStringLiteral("FINANCEIRO"));
        t->TXTCONTATO->setText(QStringLiteral("ANA LIMA"));
        escolher(t->CMBCARGO, QStringLiteral("GERENTE"));
        t->MSKTELEFONE->setText(QStringLiteral("32221000"));
        // The digit option decides which mobile box is saved, so it is chosen along with the box
        // that gets the number.
        t->OPT9->click();
        t->MSKCELULAR9->setText(QStringLiteral("987654321"));
        t->TXTEMAIL->setText(QStringLiteral("ana@vale.com.br"));
        // Digits only, day first: 29 February 1980, a real date because 1980 was a leap year. It
        // is stored as 1980-02-29, which also shows that the day and month are not swapped.
        t->MSKNASCIMENTO->setText(QStringLiteral("29021980"));
    }

    // The phone or channel sub-screen of a registry's party, opened as its button does.
    SubCadastroFoneCom *abrirSubCadastro(bool fones, const AberturaSubCadastro &a)
    {
        // The cast to the concrete class makes the helper return null if the wrong sub-screen came
        // up, which a cast to the common base would let pass.
        if (fones) {
            abrirSisSubfrmCadastroIdfone(sessao_, a, &registro_, nullptr);
            return ultima<SIS_SUBFRMCADASTRO_IDFONE>();
        }
        abrirSisSubfrmCadastroIdcom(sessao_, a, &registro_, nullptr);
        return ultima<SIS_SUBFRMCADASTRO_IDCOM>();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // These two values come back in the rows saved: user 7 in CUS, and 2024-05-10 in the
        // registration and update dates. A fixed date keeps the expected texts the same whatever
        // day the tests run.
        sessao_.CUS = 7;
        sessao_.data = QDate(2024, 5, 10);
    }
    void init()
    {
        // Messages of an earlier test must be gone, since several tests assert that no message at
        // all was shown.
        Servicos::atual().limpar();
        registro_ = RegistroTeste();
        // Tests count rows in these tables and read them without a WHERE, so they must start
        // empty. SIS_RS_CLIENTE and the ZTR_ lists are not named here: what a test changes there
        // stays for the tests after it.
        BancoTeste::atual().limpar(QStringLiteral("arventis"),
                                   {QStringLiteral("SIS_RS_CONTATO"), QStringLiteral("SIS_RS_IDFONE"),
                                    QStringLiteral("SIS_RS_CONTATO_IDFONE"), QStringLiteral("SIS_RS_IDCOM"),
                                    QStringLiteral("SIS_RS_CONTATO_IDCOM")});
    }

    // The same screen has two openers. With an owner it takes the party from it and ends its
    // action list with a consult of that party's contacts; without one it has its own title, ends
    // with the general consult and makes the user choose a party.
    void abertura()
    {
        SIS_FRMCADASTRO_CONTATO *t = abrirDoBanco();
        QVERIFY(t);
        QCOMPARE(t->windowTitle(), QStringLiteral("CONTATOS-BANCO"));
        QCOMPARE(t->LBLCRS, QStringLiteral("12"));
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), QStringLiteral("BANCO DO VALE"));
        QCOMPARE(t->CMBSEL->itemText(t->CMBSEL->count() - 1), QStringLiteral("CRS98-CONSULTAR CONTATO"));
        delete t;

        abrirSisFrmCadastroContato(sessao_, nullptr);
        t = ultima<SIS_FRMCADASTRO_CONTATO>();
        QCOMPARE(t->windowTitle(), QStringLiteral("CADASTRO DE CONTATOS "));
        QCOMPARE(t->CMBSEL->itemText(t->CMBSEL->count() - 1), QStringLiteral("CCT01-CONSULTAR CONTATO - GERAL"));
        // With no party known, the registration step shows the frame that chooses one and keeps
        // the frame that displays one hidden.
        escolher(t->CMBSEL, QStringLiteral("IRS98-CADASTRAR CONTATO"));
        QVERIFY(!t->FRARAZAO->isHidden());
        QVERIFY(t->FRAMOSTRARRS->isHidden());
        delete t;
    }

    // A screen whose procedure is not documented says so each time it starts,
    // and still offers its fixed actions.
    void semDocumentacao()
    {
        // The mark 'X' on the procedure row makes the screen find no documentation for itself when
        // it starts. It must be set before the screen opens.
        BancoTeste::atual().executarScript(QStringLiteral("arventis_doc"), QStringLiteral(
            "UPDATE arventis_doc_ast_procedimento SET SIT_REG = 'X' WHERE CFS = 183;"));
        SIS_FRMCADASTRO_CONTATO *t = abrirDoBanco();
        // Put back before the first check, because a failed QVERIFY or QCOMPARE returns from the
        // test at once. The mark would then stay 'X' for the tests that follow, as init() does not
        // touch this schema.
        BancoTeste::atual().executarScript(QStringLiteral("arventis_doc"), QStringLiteral(
            "UPDATE arventis_doc_ast_procedimento SET SIT_REG = 'E' WHERE CFS = 183;"));
        QVERIFY(t);
        // The whole list of messages is compared, so a second copy of the warning would fail as
        // well as a missing one.
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 QStringList{QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA")});
        QCOMPARE(t->CMBSEL->count(), 3);
        delete t;
    }

    // What the screen shows and takes as its modes go: the action list in its
    // frame, the search button in the row of buttons, the help line kept through a
    // start and in small letters where it is long, lists that typing does not pick
    // from, and the party chooser giving way to the party's frame.
    void comoATelaSeMostra_data()
    {
        // The column holds the name of a branch in the test below, not a value to check. A new row
        // needs its own branch there, otherwise it would pass with only the common steps run.
        QTest::addColumn<QString>("caso");
        QTest::newRow("action list and search button") << "lugares";
        QTest::newRow("help line through a cancel") << "ajuda";
        QTest::newRow("help line of a contact kept") << "ajuda sel";
        QTest::newRow("typing picks no action") << "acao digitada";
        QTest::newRow("typing picks no job title nor type") << "listas digitadas";
        QTest::newRow("a name that finds no party") << "parte nao localizada";
        QTest::newRow("the party's name alone, in the label's letters") << "nome da parte";
    }
    void comoATelaSeMostra()
    {
        QFETCH(QString, caso);
        // Long enough to be shown at 8 points, where shorter help keeps the label's own size.
        const QString ajudaIncluir = QStringLiteral("INFORME OS DADOS ,TECLE SALVAR PARA INCLUIR UM NOVO CONTATO -,EM "
                                                    "MANUTENÇÃO ,VOCE PODE ACRESCENTAR NOVOS TELEFONES E MEIOS DE "
                                                    "COMUNICAÇÃO.");
        SIS_FRMCADASTRO_CONTATO *t = nullptr;
        // These two cases need the party chooser, which the registration step shows only when the
        // screen is opened without an owner.
        if (caso == u"parte nao localizada" || caso == u"nome da parte") {
            // Both cases run this insert and the client table is not emptied between them, so
            // IGNORE lets the second run pass over rows that are already there. The two parties
            // differ in IDcRS: choosing 9702 by name yields its code, choosing 9701 yields none.
            BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
                "INSERT IGNORE INTO SIS_RS_CLIENTE (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, SIT_REG) VALUES "
                " (9701, 1, 4, 'FILIAL SEM MATRIZ', 'E'), (9702, 1, 2, 'OFICINA RAPIDA', 'E');"));
            abrirSisFrmCadastroContato(sessao_, nullptr);
            t = ultima<SIS_FRMCADASTRO_CONTATO>();
        } else {
            t = abrirDoBanco();
        }
        QVERIFY(t);
        // The label's own size, read before any action changes the help, to compare with later.
        const int pontos = t->LBLAJUDA->font().pointSize();
        if (caso == u"lugares") {
            QVERIFY(t->FRAOPCAO->isAncestorOf(t->CMBSEL));
            QCOMPARE(t->FRAOPCAO->title(), QStringLiteral("INFORME A OPÇÃO"));
            QVERIFY(!t->FRACONSULTAR->isAncestorOf(t->BTPESQUISAR));
            escolher(t->CMBSEL, QStringLiteral("ERS98-MANUTENÇÃO DO CONTATO"));
            // isVisible() is stricter than the !isHidden() used elsewhere: it also needs the
            // parents and the window to be showing. The button must really be on screen once
            // maintenance is chosen.
            QVERIFY(t->BTPESQUISAR->isVisible());
            QVERIFY(!t->FRACONSULTAR->isAncestorOf(t->BTPESQUISAR));
        } else if (caso == u"ajuda") {
            QCOMPARE(t->LBLAJUDA->text(), QStringLiteral("SELECIONE UMA DAS OPÇOES E TECLE ENTER"));
            escolher(t->CMBSEL, QStringLiteral("IRS98-CADASTRAR CONTATO"));
            QCOMPARE(t->LBLAJUDA->text(), ajudaIncluir);
            QCOMPARE(t->LBLAJUDA->font().pointSize(), 8);
            // Cancel takes the process back to INICIAR but leaves the help of the step just left,
            // not the opening line compared above.
            t->botao(Botao::BtCancelar)->click();
            QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
            QCOMPARE(t->LBLAJUDA->text(), ajudaIncluir);
        } else if (caso == u"ajuda sel") {
            // Inserted after the screen has opened, which is in time because the contacts are read
            // when the search button is clicked.
            BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
                "INSERT INTO SIS_RS_CONTATO (CTATO, NOME_CONTATO, CRS, IDtRS, SIT_REG) VALUES (51, 'RUI', 12, 8, 'E');"));
            escolher(t->CMBSEL, QStringLiteral("CRS98-CONSULTAR CONTATO"));
            t->BTPESQUISAR->click();
            // Row 0 of the grid holds the column headings, so row 1 is the first contact.
            clicarLinha(t->GRIDCONTATO, 1);
            QCOMPARE(t->LBLAJUDA->text(), QStringLiteral("TECLE CANCELAR PARA REINICIAR O PROCESSO ,OU SAIR PARA SAIR "
                                                         "DA PAGINA DE CADASTRO"));
            // The size must return to the label's own for a short text and drop to 8 again for the
            // long one below. Going through both in one screen shows that the small size does not
            // stick.
            QCOMPARE(t->LBLAJUDA->font().pointSize(), pontos);
            t->botao(Botao::BtCancelar)->click();
            escolher(t->CMBSEL, QStringLiteral("ERS98-MANUTENÇÃO DO CONTATO"));
            t->BTPESQUISAR->click();
            clicarLinha(t->GRIDCONTATO, 1);
            QVERIFY(t->LBLAJUDA->text().startsWith(QStringLiteral("TECLE ALTERAR PARA EDITAR OS DADOS DO CADASTRO")));
            QCOMPARE(t->LBLAJUDA->font().pointSize(), 8);
        } else if (caso == u"acao digitada") {
            // A plain combo box would jump to the entry starting with the letter typed, here
            // "IRS98-CADASTRAR CONTATO", and so start a registration. The index staying at -1 and
            // the process at INICIAR show that the key is ignored.
            QTest::keyClick(t->CMBSEL, Qt::Key_I);
            QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
            QCOMPARE(t->CMBSEL->currentIndex(), -1);
        } else if (caso == u"listas digitadas") {
            escolher(t->CMBSEL, QStringLiteral("IRS98-CADASTRAR CONTATO"));
            // G and F are the first letters of GERENTE and FINANCEIRO, entries these lists do
            // hold, so an index of -1 means that the key was refused and not that nothing matched.
            QTest::keyClick(t->CMBCARGO, Qt::Key_G);
            QTest::keyClick(t->CMBCONTATO, Qt::Key_F);
            QCOMPARE(t->CMBCARGO->currentIndex(), -1);
            QCOMPARE(t->CMBCONTATO->currentIndex(), -1);
            t->botao(Botao::BTSALVAR)->click();
            QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), QStringLiteral("FAVOR INFORMAR O TIPO DE CONTATO"));
        } else if (caso == u"parte nao localizada") {
            // The frames change over even when the name leads to no party code: the chooser hides,
            // the party's frame appears and the code stays empty. Cancel has to remain on offer as
            // the way back.
            escolher(t->CMBSEL, QStringLiteral("IRS98-CADASTRAR CONTATO"));
            escolher(t->CMBTIPORAZAO, QStringLiteral("CLIENTE"));
            escolher(t->CMBRAZAOSOCIAL, QStringLiteral("FILIAL SEM MATRIZ"));
            QVERIFY(t->FRARAZAO->isHidden());
            QVERIFY(!t->FRAMOSTRARRS->isHidden());
            QVERIFY(t->LBLCRS.isEmpty());
            QVERIFY(!t->botao(Botao::BtCancelar)->isHidden());
        } else if (caso == u"nome da parte") {
            // Taken while the label has no party yet, to show that filling in a name does not
            // change its letters.
            const int tamanho = t->LBLRAZAOSOCIAL->font().pointSize();
            escolher(t->CMBSEL, QStringLiteral("IRS98-CADASTRAR CONTATO"));
            escolher(t->CMBTIPORAZAO, QStringLiteral("CLIENTE"));
            escolher(t->CMBRAZAOSOCIAL, QStringLiteral("OFICINA RAPIDA"));
            QCOMPARE(t->LBLCRS, QStringLiteral("9702"));
            QCOMPARE(t->LBLRAZAOSOCIAL->text(), QStringLiteral("OFICINA RAPIDA"));
            QCOMPARE(t->LBLRAZAOSOCIAL->font().pointSize(), tamanho);
            // Other labels may exist in the frame, but must be hidden or blank, so that the
            // party's name is the only text the user reads there. The message names the label that
            // broke the rule.
            for (const QLabel *l : t->FRAMOSTRARRS->findChildren<QLabel *>())
                QVERIFY2(l == t->LBLRAZAOSOCIAL || !l->isVisible() || l->text().isEmpty(), qPrintable(l->objectName()));
        }
        teste::retratar(*t, QStringLiteral("contato ") + caso);
        delete t;
    }

    // The party picked by name is the live one, where a deleted party of the same
    // name has the lower code.
    void parteVivaDoNome()
    {
        // A lookup by name that ignored SIT_REG could return 9703, the deleted row with the lower
        // code. Expecting 9704 proves that the state takes part in the choice. IGNORE allows for
        // rows left by an earlier run.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
            "INSERT IGNORE INTO SIS_RS_CLIENTE (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, SIT_REG) VALUES "
            " (9703, 1, 2, 'OFICINA DO NORTE', 'X'), (9704, 1, 2, 'OFICINA DO NORTE', 'E');"));
        abrirSisFrmCadastroContato(sessao_, nullptr);
        SIS_FRMCADASTRO_CONTATO *t = ultima<SIS_FRMCADASTRO_CONTATO>();
        QVERIFY(t);
        escolher(t->CMBSEL, QStringLiteral("IRS98-CADASTRAR CONTATO"));
        escolher(t->CMBTIPORAZAO, QStringLiteral("CLIENTE"));
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("OFICINA DO NORTE"));
        QCOMPARE(t->LBLCRS, QStringLiteral("9704"));
        delete t;
    }

    // The checks of a save, in screen order: each row fills the fields before its own.
    void consistencias_data()
    {
        // How far the form is filled, from 0 to 6. The conditions in the test are cumulative:
        // level 4 has the party, a type, a name and a job title, and so stops at the missing
        // phone.
        QTest::addColumn<int>("preenchidos");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("party") << 0 << "FAVOR PRIMEIRO CADASTRAR O CLIENTE E APOS O CADASTRO INCLUA OS NOVOS CONTATOS";
        QTest::newRow("type before name") << 1 << "FAVOR INFORMAR O TIPO DE CONTATO";
        QTest::newRow("name") << 2 << "FAVOR INFORMAR O NOME DO CONTATO";
        QTest::newRow("job title") << 3 << "FAVOR INFORMAR O CARGO CONTATO";
        QTest::newRow("phone") << 4
                               << "POR FAVOR INFORME O TELEFONE/CELULAR - E EXIGIDO NO MINIMO UMAS DAS INFORMAÇOES";
        // The 9-digit box holds a number, but "8 DIGITOS" is the box that would be saved.
        QTest::newRow("hidden mobile box") << 5
                                           << "POR FAVOR INFORME O TELEFONE/CELULAR - E EXIGIDO NO MINIMO UMAS DAS "
                                              "INFORMAÇOES";
        QTest::newRow("impossible birthday") << 6 << "O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA";
    }
    void consistencias()
    {
        QFETCH(int, preenchidos);
        QFETCH(QString, mensagem);
        SIS_FRMCADASTRO_CONTATO *t = abrirDoBanco();
        escolher(t->CMBSEL, QStringLiteral("IRS98-CADASTRAR CONTATO"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        // The bank opener supplies a party, so level 0 has to take it away again; level 1 is the
        // form as the step opens, with the party and nothing typed.
        if (preenchidos == 0)
            t->LBLCRS.clear();
        if (preenchidos >= 2)
            escolher(t->CMBCONTATO, QStringLiteral("FINANCEIRO"));
        if (preenchidos >= 3)
            t->TXTCONTATO->setText(QStringLiteral("   "));
        if (preenchidos >= 4)
            escolher(t->CMBCARGO, QStringLiteral("GERENTE"));
        if (preenchidos >= 5) {
            t->OPT8->click();
            t->MSKCELULAR9->setText(QStringLiteral("987654321"));
        }
        if (preenchidos >= 6) {
            // Fills the box that "8 DIGITOS" selects, so the phone check passes and the save gets
            // as far as the birthday.
            t->MSKCELULAR8->setText(QStringLiteral("87654321"));
            // 31 February 1990: the mask is complete, but the calendar has no such day.
            t->MSKNASCIMENTO->setText(QStringLiteral("31021990"));
        }
        t->botao(Botao::BTSALVAR)->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), mensagem);
        // A refused save writes nothing and stays on the insert step, so the user can correct the
        // form and try again.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_CONTATO")), QStringLiteral("0"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        delete t;
    }

    // One contact through its whole life: inserted, found, changed and deleted. The steps depend
    // on each other, because the table holds only this row and the later queries read it without a
    // WHERE.
    void incluirEAlterar()
    {
        SIS_FRMCADASTRO_CONTATO *t = abrirDoBanco();
        escolher(t->CMBSEL, QStringLiteral("IRS98-CADASTRAR CONTATO"));
        preencher(t);
        t->botao(Botao::BTSALVAR)->click();
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
        // The boxes keep their mask characters in the database, so 32221000 is stored as 3222.1000
        // and 987654321 as 9.8765.4321, while the birthday is turned into an SQL date. CONCAT_WS
        // leaves out NULL values, so a column left NULL would shorten the expected text.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', NOME_CONTATO, CRS, IDtRS, IDtipoctato, cCARGO, FONE, "
                                      "CELULAR, EMAIL, DT_UCTO, DT_NIVER, DT_EM, CUS, SIT_REG) FROM SIS_RS_CONTATO")),
                 QStringLiteral("ANA LIMA|12|8|2|2|3222.1000|9.8765.4321|ana@vale.com.br|2024-05-10|1980-02-29|"
                                "2024-05-10|7|E"));
        // One save, one reload of the registry's contact grid; the change further down must bring
        // the total to 2.
        QCOMPARE(registro_.contatos, 1);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));

        // Maintenance: find it, show it, change it. The search opens with its
        // button offered, so an empty name lists the party's contacts.
        escolher(t->CMBSEL, QStringLiteral("ERS98-MANUTENÇÃO DO CONTATO"));
        QVERIFY(!t->BTPESQUISAR->isHidden());
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDCONTATO->linhasDados(), 1);
        QCOMPARE(t->GRIDCONTATO->texto(1, 1), QStringLiteral("ANA LIMA"));
        // Birthday, update and registration dates, day first.
        QCOMPARE(t->GRIDCONTATO->texto(1, 7), QStringLiteral("29/02/1980"));
        QCOMPARE(t->GRIDCONTATO->texto(1, 8), QStringLiteral("10/05/2024"));
        QCOMPARE(t->GRIDCONTATO->texto(1, 9), QStringLiteral("10/05/2024"));
        clicarLinha(t->GRIDCONTATO, 1);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        // Showing a contact has to work out which mobile box its number belongs in: nine digits go
        // to the long box with "OPT9" checked.
        QCOMPARE(t->MSKCELULAR9->texto(), QStringLiteral("9.8765.4321"));
        QVERIFY(t->OPT9->isChecked());
        QCOMPARE(t->MSKNASCIMENTO->texto(), QStringLiteral("29/02/1980"));
        t->botao(Botao::BtAlterar)->click();
        t->TXTCONTATO->setText(QStringLiteral("ANA LIMA SOUZA"));
        // An untouched mask means no value. Emptying the phone is accepted because the mobile
        // number is still there, and both the phone and the birthday are expected back as NULL.
        t->MSKTELEFONE->setText(QStringLiteral("____.____"));
        t->MSKNASCIMENTO->setText(QStringLiteral("__/__/____"));
        t->botao(Botao::BTSALVAR)->click();
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
        // IFNULL gives the two emptied columns a visible word, since CONCAT_WS would otherwise
        // drop them and the row would look the same as one with fewer columns.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', NOME_CONTATO, IFNULL(FONE, 'nulo'), "
                                      "IFNULL(DT_NIVER, 'nulo'), DT_UCTO, CUS) FROM SIS_RS_CONTATO")),
                 QStringLiteral("ANA LIMA SOUZA|nulo|nulo|2024-05-10|7"));
        QCOMPARE(registro_.contatos, 2);

        // Delete: No keeps it, Yes marks it.
        escolher(t->CMBSEL, QStringLiteral("ERS98-MANUTENÇÃO DO CONTATO"));
        t->BTPESQUISAR->click();
        clicarLinha(t->GRIDCONTATO, 1);
        // Prepares the answer to the next question. It covers one question only: the second click
        // on the delete button is answered without it and goes through as a Yes.
        Servicos::atual().mensagens.responder(ui::Mensagens::Resposta::Nao);
        t->botao(Botao::BtExcluir)->click();
        // After a No the screen remains on the delete step with the contact loaded, which is why
        // the button can be clicked again without a new search.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("EXCLUIR"));
        QCOMPARE(valor(QStringLiteral("SELECT SIT_REG FROM SIS_RS_CONTATO")), QStringLiteral("E"));
        t->botao(Botao::BtExcluir)->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE CONTATO ?"));
        // A delete marks the row with X and leaves it in the table.
        QCOMPARE(valor(QStringLiteral("SELECT SIT_REG FROM SIS_RS_CONTATO")), QStringLiteral("X"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        delete t;
    }

    // The number filter of the search: the digit options switch the box shown and
    // keep both texts, the search reads the box of the option chosen, a phone kind
    // chosen again empties both, and "FONE" reads the eight-digit box whatever
    // digit option was left.
    void filtroDeNumeroNaPesquisa()
    {
        // Chosen so that a filter on one number finds one contact: ANA has a landline and an
        // eight-digit mobile, BRUNO only a nine-digit mobile and no landline.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
            "INSERT INTO SIS_RS_CONTATO (CTATO, NOME_CONTATO, CRS, IDtRS, FONE, CELULAR, SIT_REG) VALUES "
            " (41, 'ANA', 12, 8, '3222.1000', '8765.0000', 'E'), (42, 'BRUNO', 12, 8, NULL, '9.8765.4321', 'E');"));
        SIS_FRMCADASTRO_CONTATO *t = abrirDoBanco();
        PesquisaContato *p = t->FRACONSULTAR;
        escolher(t->CMBSEL, QStringLiteral("CRS98-CONSULTAR CONTATO"));
        // Reads the names from column 1, starting below the heading row. It looks at the grid when
        // called, so it can be used again after each search.
        const auto listados = [t] {
            QStringList nomes;
            for (int i = 1; i <= t->GRIDCONTATO->linhasDados(); ++i)
                nomes << t->GRIDCONTATO->texto(i, 1);
            return nomes;
        };
        escolher(p->CMBOPCST, QStringLiteral("CELULAR"));
        QVERIFY(!p->FRACST->isHidden());
        // Choosing the mobile kind starts on nine digits, with only the long box in view.
        QVERIFY(p->OPT9CST->isChecked());
        QVERIFY(!p->MSKTEL9->isHidden());
        QVERIFY(p->MSKTEL8->isHidden());
        p->MSKTEL9->setText(QStringLiteral("987654321"));
        p->OPT8CST->click();
        QVERIFY(!p->MSKTEL8->isHidden());
        QVERIFY(p->MSKTEL9->isHidden());
        // The long box is hidden by now but still holds its number. The search just below must not
        // use it: both contacts are listed although only BRUNO has that mobile.
        QCOMPARE(p->MSKTEL9->texto(), QStringLiteral("9.8765.4321"));
        // The eight-digit box is empty: no number condition.
        t->BTPESQUISAR->click();
        QCOMPARE(listados(), (QStringList{QStringLiteral("ANA"), QStringLiteral("BRUNO")}));
        p->MSKTEL8->setText(QStringLiteral("87650000"));
        t->BTPESQUISAR->click();
        QCOMPARE(listados(), QStringList{QStringLiteral("ANA")});
        // Going back to nine digits needs no retyping, as the number entered earlier is still in
        // its box. The search now finds BRUNO while the other box keeps ANA's number.
        p->OPT9CST->click();
        QCOMPARE(p->MSKTEL8->texto(), QStringLiteral("8765.0000"));
        t->BTPESQUISAR->click();
        QCOMPARE(listados(), QStringList{QStringLiteral("BRUNO")});

        // The kind is the one already chosen, so it is the act of choosing, not a change of value,
        // that empties the two boxes.
        escolher(p->CMBOPCST, QStringLiteral("CELULAR"));
        QCOMPARE(p->MSKTEL8->texto(), QStringLiteral("____.____"));
        QCOMPARE(p->MSKTEL9->texto(), QStringLiteral("_.____.____"));
        escolher(p->CMBOPCST, QStringLiteral("FONE"));
        QVERIFY(p->FRACST->isHidden());
        QVERIFY(!p->MSKTEL8->isHidden());
        // The nine-digit option stays checked in a frame that is now hidden. A search that went by
        // that option alone would read the long box, which is empty, and list both contacts.
        QVERIFY(p->OPT9CST->isChecked());
        p->MSKTEL8->setText(QStringLiteral("32221000"));
        t->BTPESQUISAR->click();
        QCOMPARE(listados(), QStringList{QStringLiteral("ANA")});
        // A number stored as another contact's mobile is no landline.
        p->MSKTEL8->setText(QStringLiteral("87650000"));
        t->BTPESQUISAR->click();
        // Searching for ANA's mobile as a landline finds nobody, so the mobile column is not
        // looked at. The headings must survive an empty result.
        QCOMPARE(t->GRIDCONTATO->linhasDados(), 0);
        QCOMPARE(t->GRIDCONTATO->texto(0, 1), QStringLiteral("NOME DO CONTATO"));
        delete t;
    }

    // A contact shown, then Cancel and the registration step: the entry starts
    // empty, its type is not the shown contact's, and the save inserts a new row.
    void novoAposContatoMostrado()
    {
        // BRUNO's type code 2 is FINANCEIRO, the value that could be carried over unseen into the
        // next registration.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
            "INSERT INTO SIS_RS_CONTATO (CTATO, NOME_CONTATO, CRS, IDtRS, IDtipoctato, cCARGO, FONE, SIT_REG) "
            "VALUES (40, 'BRUNO', 12, 8, 2, 2, '1111.2222', 'E');"));
        SIS_FRMCADASTRO_CONTATO *t = abrirDoBanco();
        escolher(t->CMBSEL, QStringLiteral("ERS98-MANUTENÇÃO DO CONTATO"));
        t->BTPESQUISAR->click();
        clicarLinha(t->GRIDCONTATO, 1);
        QCOMPARE(t->TXTCONTATO->text(), QStringLiteral("BRUNO"));
        QCOMPARE(t->CMBCONTATO->currentText(), QStringLiteral("FINANCEIRO"));
        t->botao(Botao::BtCancelar)->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));

        escolher(t->CMBSEL, QStringLiteral("IRS98-CADASTRAR CONTATO"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        QCOMPARE(t->TXTCONTATO->text(), QString());
        QCOMPARE(t->CMBCONTATO->currentText(), QString());
        QCOMPARE(t->CMBCARGO->currentText(), QString());
        QCOMPARE(t->MSKTELEFONE->texto(), QStringLiteral("____.____"));
        // Only the name is typed. If the type of the contact shown before were still held behind
        // the empty list, the save would get past the type check; the message about the type shows
        // that it is not.
        t->TXTCONTATO->setText(QStringLiteral("CARLA"));
        t->botao(Botao::BTSALVAR)->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), QStringLiteral("FAVOR INFORMAR O TIPO DE CONTATO"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_CONTATO")), QStringLiteral("1"));

        preencher(t);
        t->botao(Botao::BTSALVAR)->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        // Two rows, with row 40 unchanged, tell an insert from an update of the contact shown
        // earlier.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_CONTATO")), QStringLiteral("2"));
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', NOME_CONTATO, FONE, SIT_REG) FROM SIS_RS_CONTATO "
                                      "WHERE CTATO = 40")),
                 QStringLiteral("BRUNO|1111.2222|E"));
        QCOMPARE(valor(QStringLiteral("SELECT NOME_CONTATO FROM SIS_RS_CONTATO WHERE CTATO <> 40")),
                 QStringLiteral("ANA LIMA"));
        delete t;
    }

    // A phone typed in part is kept as the box reads it; the e-mail typed in
    // capitals is stored in small letters.
    void foneParcialEEmailDigitados()
    {
        SIS_FRMCADASTRO_CONTATO *t = abrirDoBanco();
        // Keys and focus are sent to single boxes here, so the window has to be on screen as it is
        // for a user.
        t->show();
        escolher(t->CMBSEL, QStringLiteral("IRS98-CADASTRAR CONTATO"));
        escolher(t->CMBCONTATO, QStringLiteral("FINANCEIRO"));
        t->TXTCONTATO->setText(QStringLiteral("ANA LIMA"));
        escolher(t->CMBCARGO, QStringLiteral("GERENTE"));
        t->MSKTELEFONE->setFocus();
        t->MSKTELEFONE->setCursorPosition(0);
        // Of the seven keys only the digits 3, 2, 2, 2 are taken; the comma, the point and the
        // letter are passed over. They fill the first four places and leave 3222.____ in the box.
        QTest::keyClicks(t->MSKTELEFONE, QStringLiteral("3,2.a22"));
        QCOMPARE(t->MSKTELEFONE->texto(), QStringLiteral("3222.____"));
        t->TXTEMAIL->setFocus();
        QTest::keyClicks(t->TXTEMAIL, QStringLiteral("ANA@VALE.COM"));
        QCOMPARE(t->TXTEMAIL->text(), QStringLiteral("ana@vale.com"));
        t->botao(Botao::BTSALVAR)->click();
        // A partly filled phone satisfies the rule that a phone or a mobile is needed, and is
        // stored with its underscores. The mobile box was never touched and gives NULL.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', FONE, IFNULL(CELULAR, 'nulo'), EMAIL) FROM SIS_RS_CONTATO")),
                 QStringLiteral("3222.____|nulo|ana@vale.com"));
        delete t;
    }

    // Under its own title the screen hands the head office chosen to the branch
    // picker as every other opener does; the contact is kept for the branch picked.
    void contatoDaFilialEscolhida()
    {
        BancoTeste::atual().carregarArquivo(QStringLiteral("arventis"),
                                            QStringLiteral("db/demo/arventis/produtos.sql"));
        abrirSisFrmCadastroContato(sessao_, nullptr);
        SIS_FRMCADASTRO_CONTATO *t = ultima<SIS_FRMCADASTRO_CONTATO>();
        escolher(t->CMBSEL, QStringLiteral("IRS98-CADASTRAR CONTATO"));
        QString titulo, matriz;
        QStringList filiais;
        // Must be installed before the party is chosen, because the picker opens and is answered
        // inside that choice. The handler returns the dialog's result, or -1 for a dialog that is
        // not the branch picker.
        Servicos::atual().navegador.aoAbrir([&](QDialog *d) {
            auto *f = qobject_cast<SIS_SUBFRMFILIAL *>(d);
            if (!f)
                return -1;
            // The values are copied out and compared after the choice. QCOMPARE leaves its
            // function with a plain return on failure, which a handler that returns a number
            // cannot contain.
            titulo = f->LBLOUTROFORM;
            matriz = f->LBLCMZ;
            for (int i = 0; i < f->CMBRAZAO->count(); ++i)
                filiais << f->CMBRAZAO->itemText(i);
            escolher(f->CMBRAZAO, QStringLiteral("FILIAL SANTOS"));
            f->BtConfirma->click();
            return d->result();
        });
        escolher(t->CMBTIPORAZAO, QStringLiteral("CLIENTE"));
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("DISTRIBUIDORA CENTRAL DE SUPRIMENTOS LTDA"));
        QCOMPARE(titulo, QStringLiteral("CADASTRO CONTATO"));
        QCOMPARE(matriz, QStringLiteral("1001"));
        QCOMPARE(filiais, (QStringList{QStringLiteral("FILIAL CAMPINAS"), QStringLiteral("FILIAL D'OESTE"),
                                       QStringLiteral("FILIAL SANTOS")}));
        // The branch's own code, 1003, replaces the head office's 1001, and the contact saved
        // below must carry it.
        QCOMPARE(t->LBLCRS, QStringLiteral("1003"));
        QCOMPARE(t->LBLIDtRS, QStringLiteral("1"));
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), QStringLiteral("FILIAL SANTOS"));
        preencher(t);
        t->botao(Botao::BTSALVAR)->click();
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', NOME_CONTATO, CRS, IDtRS) FROM SIS_RS_CONTATO")),
                 QStringLiteral("ANA LIMA|1003|1"));
        delete t;
    }

    // The contact's own phones and channels, kept through the sub-screens.
    void fonesEComunicacoesDoContato()
    {
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
            "INSERT INTO SIS_RS_CONTATO (CTATO, NOME_CONTATO, CRS, IDtRS, SIT_REG) VALUES (40, 'BRUNO', 12, 8, 'E');"));
        SIS_FRMCADASTRO_CONTATO *t = abrirDoBanco();
        escolher(t->CMBSEL, QStringLiteral("ERS98-MANUTENÇÃO DO CONTATO"));
        t->BTPESQUISAR->click();
        clicarLinha(t->GRIDCONTATO, 1);
        QCOMPARE(t->GRIDFONE->linhasDados(), 0);

        // The sub-screen opens for the contact on show, not for its party: the name displayed is
        // BRUNO and the phone is stored under the contact's key 40 in the contact's own phone
        // table.
        t->BTTELEFONE->click();
        auto *f = ultima<SIS_SUBFRMCADASTRO_IDFONE>();
        QVERIFY(f);
        QCOMPARE(f->LBLPROCESSO, QStringLiteral("ALTERAR"));
        QCOMPARE(f->LBLRAZAOSOCIAL->text(), QStringLiteral("BRUNO"));
        f->BTINCLUIR->click();
        escolher(f->CMBTIPO, QStringLiteral("COMERCIAL"));
        escolher(f->CMBOPERADORA, QStringLiteral("VIVO"));
        f->TXTDDD->setText(QStringLiteral("11"));
        f->MSKFONE->setText(QStringLiteral("34567890"));
        f->TXTOBSERVACAO->setPlainText(QStringLiteral("RAMAL 20"));
        f->botao(Botao::BTSALVAR)->click();
        // COMERCIAL and VIVO both have code 1 in their lists, which accounts for the two ones
        // after the key. The number keeps the point of its mask.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', CTATO, cIDFONE, cIDFoneop, DDD, FONE, TDIGIT, OBSERVACAO, "
                                      "SIT_REG) FROM SIS_RS_CONTATO_IDFONE")),
                 QStringLiteral("40|1|1|11|3456.7890|8|RAMAL 20|E"));
        // A successful save closes the sub-screen. The pointer can still be tested because the
        // helper switched off deletion on close, and the explicit delete follows.
        QVERIFY(!f->isVisible());
        QCOMPARE(t->GRIDFONE->linhasDados(), 1);
        QCOMPARE(t->GRIDFONE->texto(1, 4), QStringLiteral("3456.7890"));
        delete f;

        t->BTCOMUNICACAO->click();
        auto *c = ultima<SIS_SUBFRMCADASTRO_IDCOM>();
        QVERIFY(c);
        c->BTINCLUIR->click();
        // A refused save leaves the sub-screen open, so the same form is completed step by step:
        // first the kind is asked for, then the text.
        c->botao(Botao::BTSALVAR)->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), QStringLiteral("FAVOR INFORMAR O TIPO DE COMUNICAÇÃO!"));
        escolher(c->CMBTIPO, QStringLiteral("EMAIL"));
        c->botao(Botao::BTSALVAR)->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), QStringLiteral("FAVOR INFORMAR OS DADOS DA COMUNICAÇÃO!"));
        c->TXTCOMUNICA->setText(QStringLiteral("bruno@vale.com.br"));
        c->botao(Botao::BTSALVAR)->click();
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', CTATO, cIDCOM, COMUNICACAO) FROM SIS_RS_CONTATO_IDCOM")),
                 QStringLiteral("40|1|bruno@vale.com.br"));
        QCOMPARE(t->GRIDCOM->linhasDados(), 1);
        delete c;

        // A delete at contact level refreshes the contact's list.
        t->BTTELEFONE->click();
        // The earlier sub-screen was deleted, so the variable has to be given the new one before
        // use.
        f = ultima<SIS_SUBFRMCADASTRO_IDFONE>();
        clicarLinha(f->GRID, 1);
        QCOMPARE(f->LBLPROCESSO, QStringLiteral("SEL"));
        f->botao(Botao::BtExcluir)->click();
        QCOMPARE(valor(QStringLiteral("SELECT SIT_REG FROM SIS_RS_CONTATO_IDFONE")), QStringLiteral("X"));
        QCOMPARE(t->GRIDFONE->linhasDados(), 0);
        // Unlike a save, a delete leaves the process at INICIAR. The contact's own grid has
        // already dropped the phone, because its row is now marked X.
        QCOMPARE(f->LBLPROCESSO, QStringLiteral("INICIAR"));
        delete f;
        delete t;
    }

    // The general consult has no party: the contact's phones are listed, its
    // channels are not; under a party both are.
    void canaisSoComParte_data()
    {
        QTest::addColumn<bool>("geral");
        // Channels expected in the grid. The contact has one of them stored in both cases, so the
        // 0 of the general consult comes from the screen and not from missing data.
        QTest::addColumn<int>("canais");
        QTest::newRow("general consult") << true << 0;
        QTest::newRow("consult of the bank") << false << 1;
    }
    void canaisSoComParte()
    {
        QFETCH(bool, geral);
        QFETCH(int, canais);
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
            "INSERT INTO SIS_RS_CONTATO (CTATO, NOME_CONTATO, CRS, IDtRS, SIT_REG) VALUES (44, 'CELIA', 12, 8, 'E');"
            "INSERT INTO SIS_RS_CONTATO_IDFONE (CTATO, cIDFONE, cIDFoneop, DDD, FONE, SIT_REG) "
            " VALUES (44, 1, 1, '11', '3456.7890', 'E');"
            "INSERT INTO SIS_RS_CONTATO_IDCOM (CTATO, cIDCOM, COMUNICACAO, SIT_REG) VALUES (44, 1, 'celia@vale.com.br', 'E');"));
        SIS_FRMCADASTRO_CONTATO *t = nullptr;
        if (geral) {
            abrirSisFrmCadastroContato(sessao_, nullptr);
            t = ultima<SIS_FRMCADASTRO_CONTATO>();
            escolher(t->CMBSEL, QStringLiteral("CCT01-CONSULTAR CONTATO - GERAL"));
        } else {
            t = abrirDoBanco();
            escolher(t->CMBSEL, QStringLiteral("CRS98-CONSULTAR CONTATO"));
        }
        t->BTPESQUISAR->click();
        // The general consult is not limited to one party, so the count is only given a lower
        // bound here.
        QVERIFY(t->GRIDCONTATO->linhasDados() >= 1);
        clicarLinha(t->GRIDCONTATO, 1);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(t->GRIDFONE->linhasDados(), 1);
        QCOMPARE(t->GRIDCOM->linhasDados(), canais);
        delete t;
    }

    // The checks of a new phone or channel, in their order, each in the box of the
    // information icon under the validation title, the focus on the box named.
    void conferenciaDosSubCadastros_data()
    {
        QTest::addColumn<bool>("fones");
        QTest::addColumn<int>("preenchidos");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        // The focus column holds object names, which can differ from the member names: the kind
        // list is reached as CMBTIPO in both sub-screens, but is named CMBTIPOFONE in one and
        // CMBTIPOCOM in the other.
        QTest::newRow("phone kind") << true << 0 << "FAVOR INFORMAR O TIPO DE TELEFONE!" << "CMBTIPOFONE";
        QTest::newRow("phone carrier") << true << 1 << "FAVOR INFORMAR A OPERADORA!" << "CMBOPERADORA";
        QTest::newRow("phone number") << true << 2 << "FAVOR INFORMAR O NUEMERO DO TELEFONE!" << "MSKFONE";
        QTest::newRow("channel kind") << false << 0 << "FAVOR INFORMAR O TIPO DE COMUNICAÇÃO!" << "CMBTIPOCOM";
        QTest::newRow("channel text") << false << 1 << "FAVOR INFORMAR OS DADOS DA COMUNICAÇÃO!" << "TXTCOMUNICA";
    }
    void conferenciaDosSubCadastros()
    {
        QFETCH(bool, fones);
        QFETCH(int, preenchidos);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        // The title tells the sub-screen which registry opened it, and the party's code and type
        // say whose records it lists. With no process given it starts on the list, so the include
        // button is needed to reach the entry form.
        AberturaSubCadastro a;
        a.titulo = QStringLiteral("CADASTRO BANCO");
        a.crs = QStringLiteral("12");
        a.idtRS = QStringLiteral("8");
        if (fones)
            abrirSisSubfrmCadastroIdfone(sessao_, a, &registro_, nullptr);
        else
            abrirSisSubfrmCadastroIdcom(sessao_, a, &registro_, nullptr);
        auto *s = ultima<SubCadastroFoneCom>();
        QVERIFY(s);
        // Both lists carry the same hint.
        QStringList dicas;
        for (const QLabel *l : s->FRAGRID->findChildren<QLabel *>())
            dicas << l->text();
        QCOMPARE(dicas, QStringList{QStringLiteral("DE UM DUPLO CLICK NA GRID PARA SELECIONAR O ITEM PARA ALTERAR ,SE "
                                                   "DESEJAR TECLE INCLUIR PARA INCLUIR UM NOVO TELEFONE")});
        s->BTINCLUIR->click();
        if (preenchidos >= 1)
            escolher(s->CMBTIPO, fones ? QStringLiteral("CELULAR") : QStringLiteral("EMAIL"));
        // Only phones have a carrier, and only a phone row reaches level 2; the channel rows stop
        // at level 1.
        if (preenchidos >= 2)
            escolher(s->CMBOPERADORA, s->CMBOPERADORA->itemText(0));
        // Cleared just before the save, so that the single message counted below is the one the
        // save produced.
        Servicos::atual().mensagens.limpar();
        s->botao(Botao::BTSALVAR)->click();
        const auto &vistas = Servicos::atual().mensagens.vistas();
        QCOMPARE(vistas.size(), size_t(1));
        QCOMPARE(vistas[0].texto, mensagem);
        QCOMPARE(vistas[0].titulo, QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"));
        QCOMPARE(vistas[0].icone, ui::Mensagens::Icone::Informacao);
        // For a window, focusWidget() gives the child that last took the focus even when the
        // window is not the active one, so the check does not depend on the desktop.
        QCOMPARE(s->focusWidget() ? s->focusWidget()->objectName() : QString(), foco);
        delete s;
    }

    // A kind typed into its list rather than picked is saved under its own code,
    // not under the code a record shown before left behind; a name the list
    // does not hold gives 0, as a pick of it does.
    void tipoDigitado_data()
    {
        QTest::addColumn<bool>("fones");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("codigo");
        QTest::newRow("channel, listed kind") << false << "SITE" << "2";
        QTest::newRow("channel, unknown kind") << false << "FAX" << "0";
        // An empty code means that the test looks it up in the list's own table instead of fixing
        // a number here.
        QTest::newRow("phone, listed kind") << true << "RESIDENCIAL" << "";
        QTest::newRow("phone, unknown kind") << true << "RADIO" << "0";
    }
    void tipoDigitado()
    {
        QFETCH(bool, fones);
        QFETCH(QString, tipo);
        QFETCH(QString, codigo);
        // One stored record for each sub-screen, both of kind 1. That is the code which could be
        // left over once the record has been shown.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
            "INSERT INTO SIS_RS_IDFONE (IDFONE, CRS, IDtRS, cIDFONE, cIDFoneop, DDD, FONE, TDIGIT, SIT_REG) "
            "VALUES (5, 12, 8, 1, 1, '11', '3456.7890', '8', 'E');"
            "INSERT INTO SIS_RS_IDCOM (IDCOM, CRS, IDtRS, cIDCOM, COMUNICACAO, SIT_REG) "
            "VALUES (5, 12, 8, 1, 'a@vale.com.br', 'E');"));
        if (codigo.isEmpty())
            codigo = valor(QStringLiteral("SELECT cIDFONE FROM ZTR_IDFONE WHERE NOME_IDFONE = '") + tipo
                           + QStringLiteral("'"));
        // The expected code has to differ from 1; otherwise a save under the leftover code would
        // look like a correct one.
        QVERIFY(!codigo.isEmpty() && codigo != u"1");
        AberturaSubCadastro a;
        a.titulo = QStringLiteral("CADASTRO BANCO");
        a.crs = QStringLiteral("12");
        a.idtRS = QStringLiteral("8");
        a.razaoSocial = QStringLiteral("BANCO DO VALE");
        SubCadastroFoneCom *s = abrirSubCadastro(fones, a);
        QVERIFY(s);
        // The stored record is shown, changed no further, and left for a new one.
        clicarLinha(s->GRID, 1);
        // Loads the record into the form and then gives it up, which is the state a leftover code
        // would come from.
        s->botao(Botao::BtAlterar)->click();
        s->botao(Botao::BtCancelar)->click();
        s->BTINCLUIR->click();
        QCOMPARE(s->LBLPROCESSO, QStringLiteral("INCLUIR"));
        // The keys go to the list's text line, so no entry is picked. The save has to find the
        // code from the text: SITE gives 2, and FAX, which is not in the list, gives 0.
        QTest::keyClicks(s->CMBTIPO->lineEdit(), tipo);
        if (fones) {
            escolher(s->CMBOPERADORA, QStringLiteral("VIVO"));
            s->MSKFONE->setText(QStringLiteral("22223333"));
        } else {
            s->TXTCOMUNICA->setText(QStringLiteral("novo"));
        }
        s->botao(Botao::BTSALVAR)->click();
        // Leaving out record 5 picks the new row, the only other one in the table.
        QCOMPARE(valor(fones ? QStringLiteral("SELECT cIDFONE FROM SIS_RS_IDFONE WHERE IDFONE <> 5")
                             : QStringLiteral("SELECT cIDCOM FROM SIS_RS_IDCOM WHERE IDCOM <> 5")),
                 codigo);
        delete s;
    }

    // A kind or carrier picked from its list, whose name a deleted row also bears,
    // is saved under the live row's code.
    void tipoHomonimoExcluido_data()
    {
        QTest::addColumn<bool>("fones");
        QTest::addColumn<QString>("restaurar"); // the deleted row's own name, put back after
        QTest::addColumn<QString>("apagar");    // the statement that makes row 1 a deleted homonym
        QTest::addColumn<QString>("gravado");   // the code column read back
        // Row 1 takes the name of row 2 and is marked deleted, so two rows share one name. A
        // lookup that ignored the mark could return 1, while the live row gives 2.
        QTest::newRow("channel kind") << false
                                      << "UPDATE ZTR_IDCOM SET NOME_IDCOM = 'EMAIL', SIT_REG = 'E' WHERE cIDCOM = 1;"
                                      << "UPDATE ZTR_IDCOM SET NOME_IDCOM = 'SITE', SIT_REG = 'X' WHERE cIDCOM = 1;"
                                      << "SELECT cIDCOM FROM SIS_RS_IDCOM";
        QTest::newRow("phone kind") << true
                                    << "UPDATE ZTR_IDFONE SET NOME_IDFONE = 'COMERCIAL', SIT_REG = 'E' "
                                       "WHERE cIDFONE = 1;"
                                    << "UPDATE ZTR_IDFONE SET NOME_IDFONE = 'RESIDENCIAL', SIT_REG = 'X' "
                                       "WHERE cIDFONE = 1;"
                                    << "SELECT cIDFONE FROM SIS_RS_IDFONE";
        QTest::newRow("carrier") << true
                                 << "UPDATE ZTR_IDFONE_OPERADORA SET NOME_OPERADORA = 'VIVO', SIT_REG = 'E' "
                                    "WHERE cIDFoneop = 1;"
                                 << "UPDATE ZTR_IDFONE_OPERADORA SET NOME_OPERADORA = 'CLARO', SIT_REG = 'X' "
                                    "WHERE cIDFoneop = 1;"
                                 << "SELECT cIDFoneop FROM SIS_RS_IDFONE";
    }
    void tipoHomonimoExcluido()
    {
        QFETCH(bool, fones);
        QFETCH(QString, restaurar);
        QFETCH(QString, apagar);
        QFETCH(QString, gravado);
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), apagar);
        AberturaSubCadastro a;
        a.titulo = QStringLiteral("CADASTRO BANCO");
        // Giving the process opens the sub-screen directly on the entry form, so no click on the
        // include button comes before the fields.
        a.processo = QStringLiteral("INCLUIR");
        a.crs = QStringLiteral("12");
        a.idtRS = QStringLiteral("8");
        SubCadastroFoneCom *s = abrirSubCadastro(fones, a);
        QVERIFY(s);
        if (fones) {
            escolher(s->CMBTIPO, QStringLiteral("RESIDENCIAL"));
            escolher(s->CMBOPERADORA, QStringLiteral("CLARO"));
            s->MSKFONE->setText(QStringLiteral("22223333"));
        } else {
            escolher(s->CMBTIPO, QStringLiteral("SITE"));
            s->TXTCOMUNICA->setText(QStringLiteral("www.vale.com.br"));
        }
        s->botao(Botao::BTSALVAR)->click();
        // The code is read first and compared last. In between, the list row gets its name and
        // mark back, because a failed comparison would end the test with the list still altered
        // and init() does not restore that table.
        const QString codigo = valor(gravado);
        delete s;
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), restaurar);
        QCOMPARE(codigo, QStringLiteral("2"));
    }

    // A phone stored without a number, picked after another phone was shown,
    // does not show that phone's number: saved, it would take it over.
    void foneSemNumeroNaoHerdaOAnterior()
    {
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
            "INSERT INTO SIS_RS_IDFONE (IDFONE, CRS, IDtRS, cIDFONE, cIDFoneop, DDD, FONE, TDIGIT, SIT_REG) "
            "VALUES (5, 12, 8, 1, 1, '11', '3456.7890', '8', 'E'), (7, 12, 8, 1, 1, '21', NULL, '8', 'E');"));
        AberturaSubCadastro a;
        a.titulo = QStringLiteral("CADASTRO BANCO");
        a.crs = QStringLiteral("12");
        a.idtRS = QStringLiteral("8");
        SubCadastroFoneCom *s = abrirSubCadastro(true, a);
        QVERIFY(s);
        // The later record comes first in the list: phone 7 in row 1 and phone 5 in row 2.
        QCOMPARE(s->GRID->linhasDados(), 2);
        QCOMPARE(s->GRID->texto(2, 0), QStringLiteral("5"));
        clicarLinha(s->GRID, 2);
        QCOMPARE(s->MSKFONE->texto(), QStringLiteral("3456.7890"));
        s->botao(Botao::BtAlterar)->click();
        // Back to the list from the entry frame, which clears nothing, then the phone without a number.
        s->BTCADASTRO->click();
        QCOMPARE(s->LBLPROCESSO, QStringLiteral("ALTERAR"));
        QCOMPARE(s->GRID->texto(1, 0), QStringLiteral("7"));
        clicarLinha(s->GRID, 1);
        QCOMPARE(s->TXTDDD->text(), QStringLiteral("21"));
        // The area code is phone 7's own, so its record was loaded; the empty masks show that a
        // NULL number clears both boxes instead of leaving 3456.7890 in place.
        QCOMPARE(s->MSKFONE->texto(), QStringLiteral("____.____"));
        QCOMPARE(s->MSKCELULAR->texto(), QStringLiteral("_.____.____"));
        // Saving without touching the boxes must be refused for want of a number. Had the earlier
        // number stayed behind, the save would have written it to phone 7.
        s->botao(Botao::BtAlterar)->click();
        Servicos::atual().mensagens.limpar();
        s->botao(Botao::BTSALVAR)->click();
        const auto &vistas = Servicos::atual().mensagens.vistas();
        QCOMPARE(vistas.size(), size_t(1));
        QCOMPARE(vistas[0].texto, QStringLiteral("FAVOR INFORMAR O NUEMERO DO TELEFONE!"));
        QCOMPARE(valor(QStringLiteral("SELECT COALESCE(FONE, 'NULO') FROM SIS_RS_IDFONE WHERE IDFONE = 7")),
                 QStringLiteral("NULO"));
        delete s;
    }

    // A phone or channel another workstation deleted after the list was read:
    // neither its change nor its delete is written, the row stays deleted, and the
    // opener's list is not reloaded as after a save.
    void excluidoPorOutraEstacao_data()
    {
        QTest::addColumn<bool>("fones");
        QTest::addColumn<bool>("excluir");
        QTest::newRow("phone changed") << true << false;
        QTest::newRow("phone deleted") << true << true;
        QTest::newRow("channel changed") << false << false;
        QTest::newRow("channel deleted") << false << true;
    }
    void excluidoPorOutraEstacao()
    {
        QFETCH(bool, fones);
        QFETCH(bool, excluir);
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
            "INSERT INTO SIS_RS_IDFONE (IDFONE, CRS, IDtRS, cIDFONE, cIDFoneop, DDD, FONE, TDIGIT, OBSERVACAO, SIT_REG) "
            "VALUES (5, 12, 8, 1, 1, '11', '3456.7890', '8', 'ANTIGA', 'E');"
            "INSERT INTO SIS_RS_IDCOM (IDCOM, CRS, IDtRS, cIDCOM, COMUNICACAO, OBSERVACAO, SIT_REG) "
            "VALUES (5, 12, 8, 1, 'a@vale.com.br', 'ANTIGA', 'E');"));
        AberturaSubCadastro a;
        a.titulo = QStringLiteral("CADASTRO BANCO");
        a.crs = QStringLiteral("12");
        a.idtRS = QStringLiteral("8");
        a.razaoSocial = QStringLiteral("BANCO DO VALE");
        SubCadastroFoneCom *s = abrirSubCadastro(fones, a);
        QVERIFY(s);
        QCOMPARE(s->GRID->linhasDados(), 1);
        // Table and condition in one text, so it can follow a FROM as it stands. The update below
        // takes it apart at the blanks: part 0 is SIS_RS_IDFONE, part 1 the word WHERE, and the
        // rest from part 2 is "IDFONE = 5".
        const QString tabela = fones ? QStringLiteral("SIS_RS_IDFONE WHERE IDFONE = 5")
                                     : QStringLiteral("SIS_RS_IDCOM WHERE IDCOM = 5");
        // The other workstation, on its own connection.
        db::Conexao outra = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        outra.executar(QStringLiteral("UPDATE ") + tabela.section(u' ', 0, 0)
                       + QStringLiteral(" SET SIT_REG = 'X' WHERE ") + tabela.section(u' ', 2));
        // The list was read before the update, so the deleted record is still in it and can be
        // selected; it is the later write that has to notice.
        clicarLinha(s->GRID, 1);
        QCOMPARE(s->LBLPROCESSO, QStringLiteral("SEL"));
        Servicos::atual().mensagens.limpar();
        // The two ways to write are tried in separate rows and must end alike: the same notice and
        // the same stored row.
        if (excluir) {
            s->botao(Botao::BtExcluir)->click();
        } else {
            s->botao(Botao::BtAlterar)->click();
            s->TXTOBSERVACAO->setPlainText(QStringLiteral("NOVA"));
            if (fones)
                s->TXTDDD->setText(QStringLiteral("21"));
            else
                s->TXTCOMUNICA->setText(QStringLiteral("b@vale.com.br"));
            s->botao(Botao::BTSALVAR)->click();
        }
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), db::avisoRegistroExcluido().texto);
        const QString guardado = fones ? QStringLiteral("SELECT CONCAT_WS('|', DDD, OBSERVACAO, SIT_REG) FROM ")
                                       : QStringLiteral("SELECT CONCAT_WS('|', COMUNICACAO, OBSERVACAO, SIT_REG) FROM ");
        // The old values with the mark X show that the change was not written over the deleted
        // row, and the count below that it was not saved as a new row either.
        QCOMPARE(valor(guardado + tabela),
                 fones ? QStringLiteral("11|ANTIGA|X") : QStringLiteral("a@vale.com.br|ANTIGA|X"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabela.section(u' ', 0, 0)), QStringLiteral("1"));
        QCOMPARE(fones ? registro_.fones : registro_.comunicacoes, 0);
        delete s;
    }

    // Party level: which registry's list follows a save and a delete, by its title.
    void subCadastroDaParte_data()
    {
        QTest::addColumn<bool>("fones");
        QTest::addColumn<QString>("titulo");
        // Whether the opener's list is reloaded depends on the title and on the action. In these
        // rows a save reloads it under all the titles, while a delete under the bank's title does
        // not.
        QTest::addColumn<bool>("recarregaAoSalvar");
        QTest::addColumn<bool>("recarregaAoExcluir");
        QTest::newRow("phones, bank") << true << "CADASTRO BANCO" << true << false;
        QTest::newRow("phones, public body") << true << "CADASTRO ORGAO PUBLICO" << true << true;
        QTest::newRow("phones, union") << true << "CADASTRO SINDICATO" << true << true;
        QTest::newRow("channels, public-service provider") << false << "CADASTRO PS PUBLICO" << true << true;
        QTest::newRow("channels, bank") << false << "CADASTRO BANCO" << true << false;
        QTest::newRow("channels, public body") << false << "CADASTRO ORGAO PUBLICO" << true << true;
        QTest::newRow("phones, notary office") << true << "CADASTRO CARTORIO" << true << true;
        QTest::newRow("channels, notary office") << false << "CADASTRO CARTORIO" << true << true;
    }
    void subCadastroDaParte()
    {
        QFETCH(bool, fones);
        QFETCH(QString, titulo);
        QFETCH(bool, recarregaAoSalvar);
        QFETCH(bool, recarregaAoExcluir);
        // Phone 6 belongs to party 13, so a list of party 12 showing a single row proves that the
        // party filter works.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
            "INSERT INTO SIS_RS_IDFONE (IDFONE, CRS, IDtRS, cIDFONE, cIDFoneop, DDD, FONE, TDIGIT, OBSERVACAO, SIT_REG) "
            "VALUES (5, 12, 8, 1, 1, '11', '3456.7890', '8', 'ANTIGA', 'E'), (6, 13, 8, 1, 1, '11', '1111.2222', "
            "'8', NULL, 'E');"
            "INSERT INTO SIS_RS_IDCOM (IDCOM, CRS, IDtRS, cIDCOM, COMUNICACAO, OBSERVACAO, SIT_REG) "
            "VALUES (5, 12, 8, 1, 'a@vale.com.br', 'ANTIGA', 'E');"));
        AberturaSubCadastro a;
        a.titulo = titulo;
        a.crs = QStringLiteral("12");
        a.idtRS = QStringLiteral("8");
        a.razaoSocial = QStringLiteral("BANCO DO VALE");
        SubCadastroFoneCom *s = abrirSubCadastro(fones, a);
        QVERIFY(s);
        QCOMPARE(s->GRID->linhasDados(), 1);
        // On the list step there is nothing to save yet: the exit button is offered and the save
        // button is not.
        QVERIFY(!s->botao(Botao::BTSAIR)->isHidden());
        QVERIFY(s->botao(Botao::BTSALVAR)->isHidden());

        // A change saves the edited note too.
        clicarLinha(s->GRID, 1);
        s->botao(Botao::BtAlterar)->click();
        QCOMPARE(s->LBLPROCESSO, QStringLiteral("REPARO"));
        s->TXTOBSERVACAO->setPlainText(QStringLiteral("NOVA"));
        if (fones) {
            // Nine digits are chosen before the mobile box is filled, as the option decides which
            // box is saved.
            s->OPT9->click();
            s->MSKCELULAR->setText(QStringLiteral("934567890"));
            // The area code takes any character, as typed.
            s->TXTDDD->clear();
            QTest::keyClicks(s->TXTDDD, QStringLiteral("a1"));
        }
        s->botao(Botao::BTSALVAR)->click();
        const QString tabela = fones ? QStringLiteral("SIS_RS_IDFONE WHERE IDFONE = 5")
                                     : QStringLiteral("SIS_RS_IDCOM WHERE IDCOM = 5");
        QCOMPARE(valor(QStringLiteral("SELECT OBSERVACAO FROM ") + tabela), QStringLiteral("NOVA"));
        if (fones)
        {
            // The two columns are read as one text: the number 9.3456.7890 followed directly by
            // the 8 of TDIGIT.
            QCOMPARE(valor(QStringLiteral("SELECT CONCAT(FONE, TDIGIT) FROM ") + tabela),
                     QStringLiteral("9.3456.78908"));
            QCOMPARE(valor(QStringLiteral("SELECT DDD FROM ") + tabela), QStringLiteral("a1"));
        }
        // Only the counter of the kind being tested is read, because phones and channels ask for
        // different grids.
        QCOMPARE(fones ? registro_.fones : registro_.comunicacoes, recarregaAoSalvar ? 1 : 0);
        delete s;

        // The save closed the first screen, so the delete needs a new one. It reads its list again
        // and finds the record just changed.
        if (fones) {
            abrirSisSubfrmCadastroIdfone(sessao_, a, &registro_, nullptr);
            s = ultima<SIS_SUBFRMCADASTRO_IDFONE>();
        } else {
            abrirSisSubfrmCadastroIdcom(sessao_, a, &registro_, nullptr);
            s = ultima<SIS_SUBFRMCADASTRO_IDCOM>();
        }
        clicarLinha(s->GRID, 1);
        s->botao(Botao::BtExcluir)->click();
        QCOMPARE(valor(QStringLiteral("SELECT SIT_REG FROM ") + tabela), QStringLiteral("X"));
        // The stub is not reset between the two actions, so the reloads add up: 1 for the bank,
        // whose delete asks for none, and 2 for the notary office.
        QCOMPARE(fones ? registro_.fones : registro_.comunicacoes,
                 (recarregaAoSalvar ? 1 : 0) + (recarregaAoExcluir ? 1 : 0));
        QCOMPARE(s->GRID->linhasDados(), 0);
        delete s;
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its meta-object
// code has to be included at the end, after the class is complete.
ARV_TEST_MAIN(tst_SisFrmCadastroContato)
#include "tst_sis_frmcadastro_contato.moc"
