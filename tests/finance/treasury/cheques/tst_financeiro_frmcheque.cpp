// The cheque control driven through its widgets: kinds and modes, chequebook
// registration (first and later, ranges already registered, the count of sheets),
// stopping a cheque, the cheque list with a settlement of several lines, the row
// limit, and a detail that leaves the next search as the selector shows it.
#include "teste_main.h"
#include "tela_teste.h"
#include "registro_teste.h"

#include "core/db/conexao.h"
#include "core/db/relogio.h"
#include "core/text/datas.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "finance/treasury/cheques/cheques_dados.h"
#include "finance/treasury/cheques/financeiro_frmcheque.h"
#include "parties/painel_parte.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>

#include <memory>

using arv::teste::retratar;

using namespace arv;
using namespace arv::tesouraria;

namespace {

// Runs a script straight on the test database, past the screen. The tests use it to prepare rows
// and to imitate what another workstation does while a window is open; one script may hold several
// statements.
void rodar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"), sql);
}

// The recorded messages and the shut-down flag are shared by all windows and pile up until
// limpar() is called, so a test that checks an exact list of messages must know when it was last
// cleared.
teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

// User 7 comes back in the CUS column of the rows written. The fixed day is what the date filter
// proposes, so these expected values do not depend on the day of the run.
db::Sessao sessao()
{
    db::Sessao s;
    s.CUS = 7;
    s.data = QDate(2024, 6, 10);
    return s;
}

// The window must be shown, since Qt reports a widget as visible only when its parents are shown
// too. The caller owns the window, which closes when the pointer goes out of scope.
std::unique_ptr<FINANCEIRO_FRMCHEQUE> abrir(const QString &tipo = QStringLiteral("CONTROLE CHEQUE"))
{
    auto t = std::make_unique<FINANCEIRO_FRMCHEQUE>(sessao(), tipo);
    t->iniciar();
    t->show();
    return t;
}

// A chequebook of 20 sheets from 1001 registered on the first account through the screen.
void registrar(FINANCEIRO_FRMCHEQUE &t, const QString &conta, const QString &primeiro, const QString &folhas,
               const QString &situacao = QStringLiteral("LIBERADO"))
{
    // The action comes first because it puts the window in registration mode and sets its presets,
    // which the steps below replace. Nothing is checked here: after a success LBLPROCESSO is back
    // at "INICIAR", after a refusal it stays at "INCLUIR", and the callers look at that or at the
    // messages.
    teste::escolher(t.CMBSEL, QStringLiteral("LANÇAR TALÃO DE CHEQUE"));
    teste::escolher(t.CMBCTACORRENTE, conta);
    t.TXTPRIMEIRO->setFocus();
    QTest::keyClicks(t.TXTPRIMEIRO, primeiro);
    // Return ends the entry of the number, and with that "Salvar" comes up. An empty number sends
    // no keys before it, which is how the case without a first number gets here.
    QTest::keyClick(t.TXTPRIMEIRO, Qt::Key_Return);
    t.CMBQTDE->setCurrentText(folhas);
    teste::escolher(t.CMBSITUACAOCHQ, situacao);
    t.BtSalvar->click();
}

// Chooses a search action, fills in the sheet number if there is one, and searches. The action
// list is locked while a search is open, so a second call on the same window needs "Cancelar"
// first.
void pesquisar(FINANCEIRO_FRMCHEQUE &t, const QString &acao, const QString &numero = QString())
{
    teste::escolher(t.CMBSEL, acao);
    if (!numero.isEmpty())
        QTest::keyClicks(t.TXTNRCHEQUE, numero);
    // Return is sent with an empty box too: that is a search over all sheets, not a skipped step.
    QTest::keyClick(t.TXTNRCHEQUE, Qt::Key_Return);
    t.BTPESQUISAR->click();
}

// Gives the cheque account linked to a money account. Text that is no number turns into 0, so a
// result above 0 proves that there is a link.
int contaCheque(const QString &cCTA)
{
    return teste::valor(QStringLiteral("SELECT CTACHQ FROM FIN_CONTA_CTACC_BANCARIA_CHQ WHERE cCTA = ?"), {cCTA}).toInt();
}

} // namespace

// A test opens its own window, drives its widgets and then checks both the screen and the stored
// rows. The registers filled in initTestCase last for the whole run, while init empties the cheque
// and settlement tables before each test and data row. A test that renames a table or changes an
// account must therefore put it back itself; most do it with a scope guard, because a failed
// QCOMPARE or QVERIFY returns from the test at once.
class tst_FinanceiroFrmcheque : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before all tests. Party code 1 is given on purpose to both a company and an
    // employee, and a later test adds a partner with it, so a look-up that ignored the party type
    // would show the wrong name.
    void initTestCase()
    {
        // Account 1 has a digit and a bank, account 2 has neither, and account 9 has status 786,
        // which keeps it out of the list of active accounts. Client 101 is marked deleted with
        // 'X', so that lists of live parties must show client 100 alone.
        rodar(QStringLiteral(
            "INSERT INTO ZTR_CIDADE (cMun, CIDADE, SIT_REG) VALUES (3550308, 'SAO PAULO', 'E');"
            "INSERT INTO ztr_cidade_ddd (cMun, DDD, SIT_REG) VALUES (3550308, '11', 'E');"
            "INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun, SIT_REG) VALUES (9001, 'SE', 3550308, 'E');"
            "INSERT INTO ZTR_CEP (IDcep, CEP, ENDERECO, cBAIRRO, SIT_REG) VALUES (9001, '01001-000', 'PRACA DA SE', "
            "9001, 'E');"
            "INSERT INTO SIS_RS_EMPRESA (CRS, RAZAO_SOCIAL, FANTASIA, IDcRS, IDtRS, CNPJ, EaSis, SIT_REG) VALUES "
            "(1, 'VORNIX INDUSTRIA LTDA', 'VORNIX', 1, 10, '11.222.333/0001-81', 'N', 'E');"
            "INSERT INTO sis_rs_instituicao_financeira (CRS, RAZAO_SOCIAL, AGENCIA, GERENTE, NR_BCO, IDcep, NUMERO, "
            "COMPLEMENTO, TELEFONE, NR_COMP, SIT_REG) VALUES "
            "(601, 'BB AGENCIA SE', '1234-5', 'ANA LIMA', 1, 9001, '100', 'TERREO', '3000-0000', '001', 'E');"
            "INSERT INTO FIN_CONTA (cCTA, NOME_CONTA, DV_CTA, IDtCTA, IDeCTA, IDtRS, cRS, DT_ABERTURA, SPS, SIT_REG) "
            "VALUES (1, '12345', '6', 1, 2, 10, 1, '2020-01-02', 785, 'E'),"
            "(2, '98765', NULL, 1, 2, 10, 1, '2021-03-15', 785, 'E'),"
            "(9, 'VELHA', '2', 1, 2, 10, 1, '2019-01-01', 786, 'E');"
            "INSERT INTO FIN_CONTA_CTACC_BANCARIA (cCTA, cBCO, SIT_REG) VALUES (1, 601, 'E');"
            "INSERT INTO SIS_RS_FUNCIONARIO (CRS, RAZAO_SOCIAL, IDcRS, IDtRS, SIT_REG) VALUES "
            "(1, 'MARIA APARECIDA SOUZA', 1, 3, 'E');"
            "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, SIT_REG) VALUES "
            "(100, 'MERCADO BOA VISTA LTDA', 1, 1, 100, 'E'), (101, 'MERCADO ANTIGO LTDA', 1, 1, 101, 'X');"));
    }

    // Qt calls this before each test function and again before each of its data rows, so rows
    // never see one another's sheets.
    void init()
    {
        // Accounts, parties and banks are not in this list and stay as they were. A test that
        // writes to another table has to allow for its rows still being there later.
        teste::BancoTeste::atual().limpar(QStringLiteral("arventis"),
                                          {QStringLiteral("FIN_OPFI_CHQ_CTA"),
                                           QStringLiteral("FIN_OPFI_CHQ_CTA_CADASTRO"),
                                           QStringLiteral("FIN_CONTA_CTACC_BANCARIA_CHQ"),
                                           QStringLiteral("FIN_OPFI_CHQ_CTA_BAIXA"),
                                           QStringLiteral("fin_conta_opcx_baixa"),
                                           QStringLiteral("fin_conta_opcx_baixa_ARQDADOS")});
        // Without this, the checks for "no message" and for an exact list of messages would also
        // see those of the test before.
        servicos().limpar();
    }

    // Goes through the states the other tests start from: the opening state, the two kinds of
    // cheque, the registration with its presets, and the way back. The kind buttons change the
    // process code, the titles and the texts of the action list together.
    void tiposEModos()
    {
        auto t = abrir();
        retratar(*t, QStringLiteral("cheque_inicio"));
        QCOMPARE(t->PRC, std::optional<qint32>(34903));
        QCOMPARE(t->windowTitle(), QStringLiteral("Controle de Cheque"));
        QCOMPARE(t->LBLMDADOS->text(), QStringLiteral("CONTROLE DE CHEQUE"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        // The frame is looked for inside the current page, so this also proves which page is in
        // front when the window opens.
        QCOMPARE(t->TABGERAL->currentWidget()->findChild<QGroupBox *>(QStringLiteral("FRADADOS")), t->FRADADOS);
        for (QPushButton *b : {t->BTSAIR, t->BTCHQ_EMITIDO, t->BTCHQ_RECEBIDO, t->BTAJUDA})
            QVERIFY2(b->isVisible(), qPrintable(b->objectName()));
        for (QPushButton *b : {t->BTCANCELAR, t->BtSalvar, t->BTPESQUISAR, t->btcancelch})
            QVERIFY2(!b->isVisible(), qPrintable(b->objectName()));
        // The three actions used in these tests are the search, the chequebook registration and
        // the stopping of a cheque.
        QCOMPARE(t->CMBSEL->count(), 3);

        t->BTCHQ_EMITIDO->click();
        QCOMPARE(t->PRC, std::optional<qint32>(35110));
        QCOMPARE(t->windowTitle(), QStringLiteral("Controle de Cheque-Emitido"));
        QCOMPARE(t->CMBSEL->itemText(0), QStringLiteral("CONSULTAR CHEQUES EMITIDOS"));
        t->BTCHQ_RECEBIDO->click();
        QCOMPARE(t->PRC, std::optional<qint32>(35005));
        QCOMPARE(t->LBLMDADOS->text(), QStringLiteral("CONTROLE DE CHEQUE-RECEBIDO"));

        // Registration: the account kind fixed, the presets, "Salvar" after the first number.
        auto u = abrir();
        // A second window is used here, because the first one has already been switched to another
        // kind and its action texts have changed.
        teste::escolher(u->CMBSEL, QStringLiteral("LANÇAR TALÃO DE CHEQUE"));
        QCOMPARE(u->LBLPROCESSO, QStringLiteral("INCLUIR"));
        QCOMPARE(u->CMBTIPO_CONTA->currentText(), QStringLiteral("CONTA CORRENTE"));
        QVERIFY(!u->CMBTIPO_CONTA->isEnabled());
        QCOMPARE(u->CMBQTDE->currentText(), QStringLiteral("20 FOLHAS"));
        QCOMPARE(u->CMBSITUACAOCHQ->currentText(), QStringLiteral("LIBERADO"));
        // Accounts 1 and 2 are active. Account 9 joins them once all accounts are asked for, which
        // makes the 3 checked further down.
        QCOMPARE(u->CMBCTACORRENTE->count(), 2); // active accounts
        QCOMPARE(u->TABGERAL->tabText(0), QStringLiteral("Lançamento Cheque"));
        QVERIFY(u->FRALANCA_CHEQUE->isVisible());
        // "Salvar" is held back until a first number has been entered; the presets alone do not
        // bring it up.
        QVERIFY(!u->BtSalvar->isVisible());
        retratar(*u, QStringLiteral("cheque_talao"));
        u->OPTCCTODAS->click();
        QCOMPARE(u->CMBCTACORRENTE->count(), 3);
        u->BTCANCELAR->click();
        QCOMPARE(u->LBLPROCESSO, QStringLiteral("INICIAR"));
        // The tab keeps the registration's caption in a later search.
        teste::escolher(u->CMBSEL, QStringLiteral("CONSULTAR CHEQUES"));
        QCOMPARE(u->LBLPROCESSO, QStringLiteral("INFORMAR"));
        QCOMPARE(u->TABGERAL->tabText(0), QStringLiteral("Lançamento Cheque"));
    }

    // A registration begun and a search chosen before it is saved: the search offers no
    // "Salvar" and writes nothing; after "Cancelar" a new registration starts empty.
    void pesquisaEscolhidaNoMeioDoRegistro()
    {
        // The registration is taken as far as "Salvar" being offered, because that is the state in
        // which a button left over in the search could still write the chequebook.
        auto t = abrir();
        teste::escolher(t->CMBSEL, QStringLiteral("LANÇAR TALÃO DE CHEQUE"));
        teste::escolher(t->CMBCTACORRENTE, QStringLiteral("12345"));
        t->TXTPRIMEIRO->setFocus();
        QTest::keyClicks(t->TXTPRIMEIRO, QStringLiteral("1001"));
        QTest::keyClick(t->TXTPRIMEIRO, Qt::Key_Return);
        QVERIFY(t->BtSalvar->isVisible());
        // The action list stays open during a registration, and this is what lets the user jump to
        // a search without cancelling. Once in the search it is locked, as checked below, and the
        // way out is "Cancelar".
        QVERIFY(t->CMBSEL->isEnabled());

        teste::escolher(t->CMBSEL, QStringLiteral("CONSULTAR CHEQUES"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INFORMAR"));
        QCOMPARE(t->PSE, std::optional<qint32>(4094));
        QVERIFY(!t->BtSalvar->isVisible());
        QVERIFY(!t->FRALANCA_CHEQUE->isVisible());
        QVERIFY(t->FRAPESQUISA_CHEQUE->isVisible());
        QVERIFY(!t->CMBSEL->isEnabled());
        // Leaving the registration by way of the search must not save it on the quiet.
        QCOMPARE(teste::valor(QStringLiteral("SELECT COUNT(*) FROM FIN_OPFI_CHQ_CTA")), QStringLiteral("0"));

        t->BTCANCELAR->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        teste::escolher(t->CMBSEL, QStringLiteral("LANÇAR TALÃO DE CHEQUE"));
        QCOMPARE(t->TXTPRIMEIRO->text(), QString());
        // An empty optional stands for "no account chosen". The account picked before the search
        // has to be gone, or the new chequebook would be registered on an account the screen no
        // longer shows.
        QVERIFY(!t->LBLcCTA);
        QVERIFY(t->FRACONTA_MOVIMENTO->isVisible());
        QVERIFY(!t->BtSalvar->isVisible());
        QCOMPARE(t->CMBQTDE->currentText(), QStringLiteral("20 FOLHAS"));
    }

    // One row across the top, over the action frame, of square buttons.
    void botoesNoAlto()
    {
        auto t = abrir();
        // The helper's answer is text, and an empty one means that no button was reported. The
        // measure is given in twips and has to be converted, as widgets are placed in pixels.
        QCOMPARE(teste::foraDaLinhaDoAlto(*t,
                                          {t->BTRELATORIOS, t->BTCHQ_RECEBIDO, t->BTCHQ_EMITIDO, t->BTCANCELAR,
                                           t->btdevcheque, t->BtSalvar, t->btcancelch, t->BTPESQUISAR, t->BtImp,
                                           t->BTAJUDA, t->BTSAIR},
                                          *t->FRAOPCAO, ui::Grade::twipsParaPixels(1000)),
                 QString());
    }

    // Choosing an account fills two places at once: the summary, which takes the place of the
    // choice frame, and the second page with the details of the bank and the holder. A click on
    // the account's label undoes the choice.
    void contaEscolhidaMostraBancoETitular()
    {
        auto t = abrir();
        teste::escolher(t->CMBSEL, QStringLiteral("LANÇAR TALÃO DE CHEQUE"));
        teste::escolher(t->CMBCTACORRENTE, QStringLiteral("12345"));
        QCOMPARE(t->LBLcCTA, std::optional<qint32>(1));
        QVERIFY(!t->FRACONTA_MOVIMENTO->isVisible());
        QVERIFY(t->FRACONTA_MOVIMENTO_CORRENTE->isVisible());
        // The second page is offered once an account is chosen, as it has something to show from
        // then on.
        QVERIFY(t->TABGERAL->isTabVisible(1));
        // The label joins the account's name and its digit with a hyphen: '12345' and '6' give
        // "12345-6".
        QCOMPARE(t->LBLNOMECTA_CORRENTE->text(), QStringLiteral("12345-6"));
        QCOMPARE(t->LBLAGENCIA->text(), QStringLiteral("1234-5"));
        // The name of the bank is not among the rows inserted above. They carry bank number 1 and
        // the agency's own name, which is checked separately below.
        QCOMPARE(t->LBLFANTASIABCO->text(), QStringLiteral("BANCO DO BRASIL"));
        QCOMPARE(t->LBLCC_CHQ->text(), QStringLiteral("12345-6"));
        // The holder is found by party type and code together: type 10 with code 1 is the company,
        // not the employee who has the same code.
        QCOMPARE(t->LBLTITULAR_CONTA->text(), QStringLiteral("VORNIX INDUSTRIA LTDA"));
        QCOMPARE(t->LBLMCPFCNPJ->text(), QStringLiteral("CNPJ .:"));
        QCOMPARE(t->LBLCPFCNPJ->text(), QStringLiteral("11.222.333/0001-81"));
        // Street, number and complement are joined by hyphens. The telephone is built in a similar
        // way, from the area code 11 of the agency's city and the agency's number.
        QCOMPARE(t->LBLENDERECOBCO->text(), QStringLiteral("PRACA DA SE-100-TERREO"));
        QCOMPARE(t->LBLFONEBCO->text(), QStringLiteral("11-3000-0000"));
        QCOMPARE(t->LBLNR_BCO->text(), QStringLiteral("1"));
        QCOMPARE(t->LBLCLIDESDE->text(), QStringLiteral("02/01/2020"));
        QCOMPARE(t->LBLINSTFINANCEIRA->text(), QStringLiteral("BB AGENCIA SE"));
        retratar(*t, QStringLiteral("cheque_talao_conta"));
        t->TABGERAL->setCurrentIndex(1);
        retratar(*t, QStringLiteral("cheque_talao_conta_aba2"));
        t->TABGERAL->setCurrentIndex(0);

        // Back to the choice: the account is no longer chosen.
        QTest::mouseClick(t->LBLNOMECTA_CORRENTE, Qt::LeftButton);
        // The click on the label must clear the stored key as well as swap the frames, since later
        // steps go by the key.
        QVERIFY(!t->LBLcCTA);
        QVERIFY(t->FRACONTA_MOVIMENTO->isVisible());

        // An account without bank data and without a digit.
        teste::escolher(t->CMBCTACORRENTE, QStringLiteral("98765"));
        // The digit is NULL for this account; the hyphen stays and nothing follows it.
        QCOMPARE(t->LBLNOMECTA_CORRENTE->text(), QStringLiteral("98765-"));
        QVERIFY(t->LBLAGENCIA->text().isEmpty());
        QVERIFY(t->LBLENDERECOBCO->text().isEmpty());
    }

    // An account of no bank, chosen after one of a bank, shows no bank of its own:
    // neither the bank's number nor its name stays from the account before.
    void contaSemBancoDepoisDeOutra()
    {
        // The account with a bank has to be chosen first. On a fresh window the labels would be
        // empty anyway, and the test would prove nothing.
        auto t = abrir();
        teste::escolher(t->CMBSEL, QStringLiteral("LANÇAR TALÃO DE CHEQUE"));
        teste::escolher(t->CMBCTACORRENTE, QStringLiteral("12345"));
        QCOMPARE(t->LBLNOME_BCO->text(), QStringLiteral("BANCO DO BRASIL"));
        QCOMPARE(t->LBLNR_BCO->text(), QStringLiteral("1"));
        QTest::mouseClick(t->LBLNOMECTA_CORRENTE, Qt::LeftButton);
        teste::escolher(t->CMBCTACORRENTE, QStringLiteral("98765"));
        QCOMPARE(t->LBLcCTA, std::optional<qint32>(2));
        // The labels are checked in a loop, with the name and text of the offending one in the
        // failure message.
        for (QLabel *l : {t->LBLNOME_BCO, t->LBLNR_BCO, t->LBLFANTASIABCO, t->LBLINSTFINANCEIRA, t->LBLAGBCO,
                          t->LBLGERENTEBCO, t->LBLFONEBCO, t->LBLNR_COMP, t->LBLcBCO})
            QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName() + QStringLiteral(": ") + l->text()));
        // Holder and opening date belong to the account and not to the bank, so they are filled in
        // even when all the bank labels are empty.
        QCOMPARE(t->LBLTITULAR_CONTA->text(), QStringLiteral("VORNIX INDUSTRIA LTDA"));
        QCOMPARE(t->LBLCLIDESDE->text(), QStringLiteral("15/03/2021"));
    }

    // An account deleted since the list was filled, chosen after another, chooses
    // none: neither its summary nor its detail shows the account chosen before.
    void contaSumidaDepoisDeOutra()
    {
        // The list of accounts is read when the action is chosen and not again on each choice.
        // That leaves room for an account to be deleted in between, which is what the script below
        // does.
        auto t = abrir();
        teste::escolher(t->CMBSEL, QStringLiteral("LANÇAR TALÃO DE CHEQUE"));
        teste::escolher(t->CMBCTACORRENTE, QStringLiteral("12345"));
        QCOMPARE(t->LBLAGENCIA->text(), QStringLiteral("1234-5"));
        QTest::mouseClick(t->LBLNOMECTA_CORRENTE, Qt::LeftButton);
        const int i = t->CMBCTACORRENTE->findText(QStringLiteral("98765"));
        QVERIFY(i >= 0);
        // The entry carries the account's key as its data, so the row deleted is the very one the
        // list offers.
        const QString outra = t->CMBCTACORRENTE->itemData(i).toString();
        rodar(QStringLiteral("UPDATE FIN_CONTA SET SIT_REG = 'X' WHERE cCTA = %1").arg(outra));
        // Other tests use this account and init does not restore it. The guard keeps its own copy
        // of the key and runs even when a check below fails and leaves the test early.
        const auto repor = qScopeGuard(
            [outra] { rodar(QStringLiteral("UPDATE FIN_CONTA SET SIT_REG = 'E' WHERE cCTA = %1").arg(outra)); });
        // Cleared here so that the exact list below holds what the choice itself reports and
        // nothing older.
        servicos().limpar();
        teste::escolher(t->CMBCTACORRENTE, QStringLiteral("98765"));
        QVERIFY(!t->LBLcCTA);
        QCOMPARE(servicos().mensagens.textos(), QStringList{QStringLiteral("NAO HA DADOS NA TABELA !")});
        // Covers the summary and the second page alike, since both were filled by the first
        // account.
        for (QLabel *l : {t->LBLNOMECTA_CORRENTE, t->LBLAGENCIA, t->LBLCTACHQ, t->LBLFANTASIABCO, t->LBLCC_CHQ,
                          t->LBLcBCO, t->LBLTITULAR_CONTA, t->LBLCPFCNPJ, t->LBLENDERECOBCO, t->LBLFONEBCO,
                          t->LBLNR_BCO, t->LBLCLIDESDE, t->LBLINSTFINANCEIRA, t->LBLAGBCO})
            QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName() + QStringLiteral(": ") + l->text()));
        // Nothing chosen: the chequebook asks for the account.
        t->TXTPRIMEIRO->setText(QStringLiteral("5001"));
        // The other boxes are filled or preset, so the refusal can come from the missing account
        // alone.
        t->BtSalvar->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), QStringLiteral("FAVOR SELECIONAR A CONTA CORRENTE DO TALÃO DE CHEQUE"));
    }

    // The person kind chosen decides the holder's register and document: a natural
    // person is read from the partners with the CPF, a company from the companies
    // with the CNPJ; changing the kind changes nothing until an account is chosen again.
    void titularPelaEspecieDaPessoa()
    {
        // init does not clear the partners and the next test inserts the same row, hence INSERT
        // IGNORE. The partner has code 1 like the company, so the kind of person alone decides
        // which of the two is read.
        rodar(QStringLiteral("INSERT IGNORE INTO SIS_RS_SOCIO (CRS, RAZAO_SOCIAL, IDcRS, IDtRS, CLASSE, CPF, SIT_REG) "
                             "VALUES (1, 'CARLOS SOCIO', 1, 7, 'F', '123.456.789-09', 'E');"));
        auto t = abrir();
        teste::escolher(t->CMBSEL, QStringLiteral("LANÇAR TALÃO DE CHEQUE"));
        QVERIFY(t->OPTPESSOA_JURIDICA->isChecked());
        QVERIFY(t->OPTCCATIVA->isChecked());
        // The kind is set before the account is chosen, because it is read at the moment of the
        // choice.
        t->OPTPESSOA_FISICA->click();
        teste::escolher(t->CMBCTACORRENTE, QStringLiteral("12345"));
        QCOMPARE(t->LBLTITULAR_CONTA->text(), QStringLiteral("CARLOS SOCIO"));
        QCOMPARE(t->LBLMCPFCNPJ->text(), QStringLiteral("CPF .:"));
        QCOMPARE(t->LBLCPFCNPJ->text(), QStringLiteral("123.456.789-09"));
        t->OPTPESSOA_JURIDICA->click();
        // Switching the kind reads nothing again. The partner stays on screen until the account is
        // given back and chosen once more, which the next two steps do.
        QCOMPARE(t->LBLTITULAR_CONTA->text(), QStringLiteral("CARLOS SOCIO"));
        QTest::mouseClick(t->LBLNOMECTA_CORRENTE, Qt::LeftButton);
        teste::escolher(t->CMBCTACORRENTE, QStringLiteral("12345"));
        QCOMPARE(t->LBLTITULAR_CONTA->text(), QStringLiteral("VORNIX INDUSTRIA LTDA"));
        QCOMPARE(t->LBLMCPFCNPJ->text(), QStringLiteral("CNPJ .:"));
        QCOMPARE(t->LBLCPFCNPJ->text(), QStringLiteral("11.222.333/0001-81"));
    }

    // The person kind changed after the account was shown changes nothing on
    // screen; the cheque account a first chequebook writes is the account shown,
    // its kind, document and holder together, not the kind ticked afterwards.
    void especieTrocadaDepoisDaContaGravaAContaMostrada()
    {
        rodar(QStringLiteral("INSERT IGNORE INTO SIS_RS_SOCIO (CRS, RAZAO_SOCIAL, IDcRS, IDtRS, CLASSE, CPF, SIT_REG) "
                             "VALUES (1, 'CARLOS SOCIO', 1, 7, 'F', '123.456.789-09', 'E');"));
        auto t = abrir();
        teste::escolher(t->CMBSEL, QStringLiteral("LANÇAR TALÃO DE CHEQUE"));
        t->OPTPESSOA_FISICA->click();
        teste::escolher(t->CMBCTACORRENTE, QStringLiteral("12345"));
        // From here on the option ticked and the holder shown disagree. A writer that looked at
        // the option when saving would store a company's kind with a person's document.
        t->OPTPESSOA_JURIDICA->click();
        QCOMPARE(t->LBLTITULAR_CONTA->text(), QStringLiteral("CARLOS SOCIO"));
        QCOMPARE(t->LBLCPFCNPJ->text(), QStringLiteral("123.456.789-09"));
        t->TXTPRIMEIRO->setFocus();
        QTest::keyClicks(t->TXTPRIMEIRO, QStringLiteral("1001"));
        t->CMBQTDE->setCurrentText(QStringLiteral("4 FOLHAS"));
        teste::escolher(t->CMBSITUACAOCHQ, QStringLiteral("LIBERADO"));
        t->BtSalvar->click();
        QVERIFY2(servicos().mensagens.vistas().empty(), qPrintable(servicos().mensagens.ultimoTexto()));
        // The document is stored without its punctuation: "123.456.789-09" becomes 12345678909.
        // Kind, document and holder are read in one row, so a mixture of two persons cannot pass.
        QCOMPARE(teste::valor(QStringLiteral("SELECT CONCAT_WS('|', TP_CC, CPFCNPJ_CHQ, TITULAR_CHQ) "
                                             "FROM FIN_OPFI_CHQ_CTA_CADASTRO WHERE CTACHQ = ?"),
                              {contaCheque(QStringLiteral("1"))}),
                 QStringLiteral("F|12345678909|CARLOS SOCIO"));
    }

    // The first chequebook of an account writes three things: the cheque account, its link to the
    // money account, and the sheets. A later chequebook finds the link and adds its sheets to the
    // same cheque account.
    void primeiroTalaoCriaContaCheque()
    {
        auto t = abrir();
        registrar(*t, QStringLiteral("12345"), QStringLiteral("1001"), QStringLiteral("20 FOLHAS"));
        QVERIFY2(servicos().mensagens.vistas().empty(), qPrintable(servicos().mensagens.ultimoTexto()));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));

        const int ctachq = contaCheque(QStringLiteral("1"));
        QVERIFY(ctachq > 0);
        // Bank, agency and holder are copied from the account chosen, user 7 comes from the
        // session, and 742 is the status for "LIBERADO". CONCAT_WS leaves NULL columns out instead
        // of showing them blank, so a column that was not written makes the text shorter and the
        // comparison fails.
        QCOMPARE(teste::valor(QStringLiteral("SELECT CONCAT_WS('|', IDtRS, cRS, cBCO, NR_BCO, IDcCHQ, CC_CHQ, AG_CHQ, CPFCNPJ_CHQ, "
                                   "TP_CC, NR_COMP, TITULAR_CHQ, CLIDESDE, CUS, SPS, SIT_REG) "
                                   "FROM FIN_OPFI_CHQ_CTA_CADASTRO WHERE CTACHQ = ?"),
                    {ctachq}),
                 QStringLiteral("10|1|601|1|1|12345-6|1234-5|11222333000181|J|001|VORNIX INDUSTRIA LTDA|2020-01-02|7|"
                                "742|E"));
        // The last number is the first plus the count less one: 1001 + 20 - 1 = 1020. Numbers are
        // stored as text, padded with zeros to nine digits. Equal lowest and highest status show
        // that all sheets got the same one.
        QCOMPARE(teste::valor(QStringLiteral("SELECT CONCAT_WS('|', COUNT(*), MIN(NR_CHQ), MAX(NR_CHQ), MIN(SPS), MAX(SPS), "
                                   "MIN(CUS), MIN(SIT_REG), COUNT(DISTINCT CTACHQ)) FROM FIN_OPFI_CHQ_CTA "
                                   "WHERE CTACHQ = ?"),
                    {ctachq}),
                 QStringLiteral("20|000001001|000001020|742|742|7|E|1"));

        // A single blocked sheet later: no new cheque account or link.
        registrar(*t, QStringLiteral("12345"), QStringLiteral("2000"), QStringLiteral("1 FOLHA"),
                  QStringLiteral("BLOQUEADO"));
        // Both counts cover the whole table, so a second account or link under any key would show.
        QCOMPARE(teste::valor(QStringLiteral("SELECT COUNT(*) FROM FIN_OPFI_CHQ_CTA_CADASTRO")), QStringLiteral("1"));
        QCOMPARE(teste::valor(QStringLiteral("SELECT COUNT(*) FROM FIN_CONTA_CTACC_BANCARIA_CHQ")), QStringLiteral("1"));
        // "BLOQUEADO" is stored as 741, against the 742 of the released sheets.
        QCOMPARE(teste::valor(QStringLiteral("SELECT CONCAT(NR_CHQ, '|', SPS) FROM FIN_OPFI_CHQ_CTA WHERE NR_CHQ = '000002000'")),
                 QStringLiteral("000002000|741"));
    }

    void faixaJaCadastradaRecusada()
    {
        auto t = abrir();
        registrar(*t, QStringLiteral("12345"), QStringLiteral("1001"), QStringLiteral("20 FOLHAS"));
        // This book would run from 1015 to 1024 and meets the first one, 1001 to 1020, in its
        // first six sheets. The message names the first number that clashes.
        registrar(*t, QStringLiteral("12345"), QStringLiteral("1015"), QStringLiteral("10 FOLHAS"));
        QCOMPARE(servicos().mensagens.ultimoTexto(),
                 QStringLiteral("O CHEQUE NR 000001015 JA ESTA CADASTRADO PARA ESTA CONTA CORRENTE !"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        // The book is refused as a whole: the free numbers 1021 to 1024 are not registered either.
        QCOMPARE(teste::valor(QStringLiteral("SELECT COUNT(*) FROM FIN_OPFI_CHQ_CTA")), QStringLiteral("20"));

        // The same numbers on another account are another account's cheques.
        servicos().limpar();
        // The refusal left the window in the registration with its boxes filled, so it is
        // cancelled before a new one is started.
        t->BTCANCELAR->click();
        registrar(*t, QStringLiteral("98765"), QStringLiteral("1001"), QStringLiteral("4 FOLHAS"));
        QVERIFY(servicos().mensagens.vistas().empty());
        // A number has to be unique within a cheque account, not in the table as a whole.
        QCOMPARE(teste::valor(QStringLiteral("SELECT COUNT(*) FROM FIN_OPFI_CHQ_CTA WHERE NR_CHQ = '000001001'")),
                 QStringLiteral("2"));
    }

    // A statement that fails is recorded under the writer it belongs to, and nothing of
    // the registration stays.
    void falhaNoRegistro_data()
    {
        // A row names the table whose insert is made to fail, and the tag and procedure name
        // expected in the error record. The last row fails at the sheets again, this time for an
        // account that already has its link, where the other two writers have nothing to insert.
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<bool>("contaJaLigada");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        QTest::newRow("conta cheque") << "FIN_OPFI_CHQ_CTA_CADASTRO" << false << "F-0048-00031"
                                      << "GRAVAR_FIN_OPFI_CHQ_CTA_CADASTRO";
        QTest::newRow("ligacao") << "FIN_CONTA_CTACC_BANCARIA_CHQ" << false << "F-0048-00032"
                                 << "GRAVAR_FIN_CONTA_CTACC_BANCARIA_CHQ";
        QTest::newRow("folhas") << "FIN_OPFI_CHQ_CTA" << false << "F-0048-00030" << "GRAVAR_TALAOCHEQUE";
        QTest::newRow("folhas de conta ja ligada") << "FIN_OPFI_CHQ_CTA" << true << "F-0048-00030"
                                                   << "GRAVAR_TALAOCHEQUE";
    }

    void falhaNoRegistro()
    {
        QFETCH(QString, tabela);
        QFETCH(bool, contaJaLigada);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        auto t = abrir();
        // One sheet registered beforehand creates the cheque account and the link, so the
        // registration under test goes straight to the sheets.
        if (contaJaLigada) {
            registrar(*t, QStringLiteral("12345"), QStringLiteral("1001"), QStringLiteral("1 FOLHA"));
            QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        }
        // The three counts go into one text, taken before and after. It is "0|0|0" for a new
        // account and "1|1|1" for the one already linked.
        const QString antes = teste::valor(QStringLiteral(
            "SELECT CONCAT_WS('|', (SELECT COUNT(*) FROM FIN_OPFI_CHQ_CTA), (SELECT COUNT(*) FROM "
            "FIN_OPFI_CHQ_CTA_CADASTRO), (SELECT COUNT(*) FROM FIN_CONTA_CTACC_BANCARIA_CHQ))"));
        const QString banco = teste::BancoTeste::atual().nomeBanco(QStringLiteral("arventis"));
        // The trigger makes any insert into the chosen table fail with an error raised by the
        // server, while reads go on working. It is created through the administration connection
        // and under the real name of the test database.
        teste::BancoTeste::atual().admin().executar(
            QStringLiteral("CREATE TRIGGER %1.tst_falha_talao BEFORE INSERT ON %1.%2 FOR EACH ROW "
                           "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'")
                .arg(banco, tabela));
        // Cleared after the set-up, so that the single record expected below is that of the
        // failing registration.
        teste::limparRegistroErros();
        registrar(*t, QStringLiteral("12345"), QStringLiteral("2001"), QStringLiteral("4 FOLHAS"));
        // Dropped before the first check. A failing check leaves the function, and a trigger still
        // in place would break all the registrations that follow.
        teste::BancoTeste::atual().admin().executar(QStringLiteral("DROP TRIGGER %1.tst_falha_talao").arg(banco));
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        // The error is recorded once, by the writer it belongs to, and not again by those that
        // called it.
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r.primeira().texto(u"ERRO"), nome);
        // In the rows for the link and the sheets, something had been inserted before the failure;
        // equal counts show that it was taken back.
        QCOMPARE(teste::valor(QStringLiteral(
                     "SELECT CONCAT_WS('|', (SELECT COUNT(*) FROM FIN_OPFI_CHQ_CTA), (SELECT COUNT(*) FROM "
                     "FIN_OPFI_CHQ_CTA_CADASTRO), (SELECT COUNT(*) FROM FIN_CONTA_CTACC_BANCARIA_CHQ))")),
                 antes);
    }

    void folhas_data()
    {
        QTest::addColumn<QString>("primeiro");
        QTest::addColumn<QString>("folhas");
        // The same column holds either the totals or a message; the test tells them apart by the
        // word "FAVOR", so an expected message has to contain it.
        QTest::addColumn<QString>("esperado"); // count|first|last, or the message
        // 100 sheets is the largest book accepted, and numbers 1 to 100 all get their nine digits.
        QTest::newRow("cem folhas") << "1" << "100 FOLHAS" << "100|000000001|000000100";
        // The zeros typed count for nothing: 000123 is read as 123 and padded again when stored.
        QTest::newRow("zeros a esquerda") << "000123" << "1 FOLHA" << "1|000000123|000000123";
        // The four sheets are 999999998, 999999999, 1000000000 and 1000000001. MIN and MAX compare
        // them as text, where "1000000000" comes before "999999998", so the lowest shown is the
        // larger number and the highest is 999999999.
        QTest::newRow("passa de nove digitos") << "999999998" << "4 FOLHAS" << "4|1000000000|999999999";
        QTest::newRow("zero folhas") << "1" << "0 FOLHAS" << " FAVOR INFORMAR A QTDE DE NUMERO DE FOLHAS DO TALÃO";
        const QString maximo = QStringLiteral("UM TALÃO TEM NO MAXIMO 100 FOLHAS, FAVOR VERIFICAR A QTDE DE FOLHAS DO TALÃO");
        // One sheet above the limit.
        QTest::newRow("cento e uma folhas") << "1" << "101 FOLHAS" << maximo;
        // A count of this size must be turned down by the check on the limit before any sheet is
        // written.
        QTest::newRow("cem milhoes de folhas") << "1" << "99999999 FOLHAS" << maximo;
        // Text without a leading number is treated like no sheets at all and gets the same message
        // as zero.
        QTest::newRow("sem numero") << "1" << "FOLHAS" << " FAVOR INFORMAR A QTDE DE NUMERO DE FOLHAS DO TALÃO";
        QTest::newRow("sem primeiro") << "" << "20 FOLHAS"
                                      << "FAVOR INFORMAR O NUMERO DO PRIMEIRO CHEQUE DO TALÃO OU FOLHA AVULSA";
    }

    void folhas()
    {
        QFETCH(QString, primeiro);
        QFETCH(QString, folhas);
        QFETCH(QString, esperado);
        auto t = abrir();
        registrar(*t, QStringLiteral("12345"), primeiro, folhas);
        if (esperado.contains(u"FAVOR")) {
            // The list must hold this message and no other: the checks stop at the first one that
            // fails.
            QCOMPARE(servicos().mensagens.textos(), QStringList{esperado});
            QCOMPARE(teste::valor(QStringLiteral("SELECT COUNT(*) FROM FIN_OPFI_CHQ_CTA")), QStringLiteral("0"));
            // A refused first chequebook must not leave an empty cheque account behind.
            QCOMPARE(teste::valor(QStringLiteral("SELECT COUNT(*) FROM FIN_OPFI_CHQ_CTA_CADASTRO")), QStringLiteral("0"));
            QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
            return;
        }
        QCOMPARE(teste::valor(QStringLiteral("SELECT CONCAT_WS('|', COUNT(*), MIN(NR_CHQ), MAX(NR_CHQ)) FROM FIN_OPFI_CHQ_CTA")),
                 esperado);
    }

    // The chequebook's three checks stop at the first empty box: its message alone,
    // the focus in that box and, for the first number, the first page brought back.
    void talaoIncompleto_data()
    {
        QTest::addColumn<QString>("primeiro");
        QTest::addColumn<QString>("folhas");
        QTest::addColumn<bool>("situacao");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        // Everything is missing here, yet the first number is asked for alone. The next row also
        // lacks the situation and is asked for the sheets, so the three rows together fix the
        // order of the checks.
        QTest::newRow("all empty") << QString() << QString() << false
                                   << QStringLiteral("FAVOR INFORMAR O NUMERO DO PRIMEIRO CHEQUE DO TALÃO OU FOLHA AVULSA")
                                   << QStringLiteral("TXTPRIMEIRO");
        QTest::newRow("sheets emptied") << QStringLiteral("1001") << QString() << false
                                        << QStringLiteral(" FAVOR INFORMAR A QTDE DE NUMERO DE FOLHAS DO TALÃO")
                                        << QStringLiteral("CMBQTDE");
        QTest::newRow("no situation") << QStringLiteral("1001") << QStringLiteral("4 FOLHAS") << false
                                      << QStringLiteral("FAVOR INFORMAR A SITUAÇÃO DO CHEQUE")
                                      << QStringLiteral("CMBSITUACAOCHQ");
    }
    void talaoIncompleto()
    {
        QFETCH(QString, primeiro);
        QFETCH(QString, folhas);
        QFETCH(bool, situacao);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        auto t = abrir();
        // Qt reports a focus widget for the active window only, so the window is made active
        // before the focus is checked.
        QApplication::setActiveWindow(t.get());
        teste::escolher(t->CMBSEL, QStringLiteral("LANÇAR TALÃO DE CHEQUE"));
        teste::escolher(t->CMBCTACORRENTE, QStringLiteral("12345"));
        // setText does not go through the keyboard, so an empty first number is set in the same
        // way as a filled one.
        t->TXTPRIMEIRO->setText(primeiro);
        t->CMBQTDE->setCurrentText(folhas);
        // Choosing the action has preset "LIBERADO", and taking the selection away is the way to
        // get an empty situation.
        if (!situacao)
            t->CMBSITUACAOCHQ->setCurrentIndex(-1);
        // The user is on another page when saving.
        QVERIFY(t->TABGERAL->isTabVisible(1));
        // Saving from the second page shows that the refusal brings the user back to the page with
        // the box at fault.
        t->TABGERAL->setCurrentIndex(1);
        t->BtSalvar->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{mensagem});
        QCOMPARE(teste::valor(QStringLiteral("SELECT COUNT(*) FROM FIN_OPFI_CHQ_CTA")), QStringLiteral("0"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        QCOMPARE(t->TABGERAL->currentIndex(), 0);
        // The test for null turns "no widget has the focus" into a failed comparison instead of a
        // crash.
        QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), foco);
    }

    // A first number pasted past the key rule with anything but digits is no number:
    // nothing is registered from it.
    void primeiroColadoSemNumero_data()
    {
        QTest::addColumn<QString>("colado");
        // A conversion that stopped at the first character it cannot read would make 10 of "10a2"
        // and 1001 of "1001,5" and register a book from there. The whole text has to be a number.
        QTest::newRow("letters") << QStringLiteral("abc");
        QTest::newRow("letter inside") << QStringLiteral("10a2");
        QTest::newRow("decimal") << QStringLiteral("1001,5");
        QTest::newRow("sign") << QStringLiteral("-5");
    }
    void primeiroColadoSemNumero()
    {
        QFETCH(QString, colado);
        auto t = abrir();
        teste::escolher(t->CMBSEL, QStringLiteral("LANÇAR TALÃO DE CHEQUE"));
        teste::escolher(t->CMBCTACORRENTE, QStringLiteral("12345"));
        // insert() puts the text in at once, as pasting does, and no key event passes through the
        // rule for digits.
        t->TXTPRIMEIRO->insert(colado);
        // Makes sure the box really took the text. If it had been refused, the message below would
        // come from an empty box and the test would pass for the wrong reason.
        QCOMPARE(t->TXTPRIMEIRO->text(), colado);
        QTest::keyClick(t->TXTPRIMEIRO, Qt::Key_Return);
        t->CMBQTDE->setCurrentText(QStringLiteral("4 FOLHAS"));
        teste::escolher(t->CMBSITUACAOCHQ, QStringLiteral("LIBERADO"));
        t->BtSalvar->click();
        // Text that is no number gets the same answer as an empty box.
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{QStringLiteral("FAVOR INFORMAR O NUMERO DO PRIMEIRO CHEQUE DO TALÃO OU FOLHA AVULSA")});
        QCOMPARE(teste::valor(QStringLiteral("SELECT COUNT(*) FROM FIN_OPFI_CHQ_CTA")), QStringLiteral("0"));
        QCOMPARE(teste::valor(QStringLiteral("SELECT COUNT(*) FROM FIN_OPFI_CHQ_CTA_CADASTRO")), QStringLiteral("0"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
    }

    // The number of sheets typed over the list stays as typed, small letters too; its
    // leading number is the count registered.
    void folhasDigitadas_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("esperado"); // count|first|last
        // The sheets follow from the leading number: 20 from 1001 ends at 1020, 1 ends where it
        // starts, and 4 ends at 1004.
        QTest::newRow("small letters") << "20 folhas" << "20|000001001|000001020";
        QTest::newRow("one sheet") << "1 folha" << "1|000001001|000001001";
        QTest::newRow("capitals") << "4 FOLHAS" << "4|000001001|000001004";
    }
    void folhasDigitadas()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, esperado);
        auto t = abrir();
        teste::escolher(t->CMBSEL, QStringLiteral("LANÇAR TALÃO DE CHEQUE"));
        teste::escolher(t->CMBCTACORRENTE, QStringLiteral("12345"));
        t->TXTPRIMEIRO->setFocus();
        QTest::keyClicks(t->TXTPRIMEIRO, QStringLiteral("1001"));
        QTest::keyClick(t->TXTPRIMEIRO, Qt::Key_Return);
        t->CMBQTDE->setFocus();
        // The preset "20 FOLHAS" is selected first, so that the typing replaces it instead of
        // being added to it.
        t->CMBQTDE->lineEdit()->selectAll();
        QTest::keyClicks(t->CMBQTDE, digitado);
        // Shows that the box neither completed the text from its list nor turned it into capitals.
        QCOMPARE(t->CMBQTDE->currentText(), digitado);
        // The situation is not touched in this test: the preset "LIBERADO" is enough for the
        // registration to go through.
        t->BtSalvar->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{});
        QCOMPARE(teste::valor(QStringLiteral("SELECT CONCAT_WS('|', COUNT(*), MIN(NR_CHQ), MAX(NR_CHQ)) FROM FIN_OPFI_CHQ_CTA")),
                 esperado);
    }

    // The writer itself refuses a count no chequebook holds, whoever calls it.
    void registroRecusaTalaoGrandeDemais()
    {
        // The writer is called directly, without a window, so the screen's own check of the count
        // cannot be what stops it.
        const std::optional<ContaCorrenteCheque> conta = lerContaCorrente(1, false);
        QVERIFY(conta);
        TalaoCheque t;
        t.conta = *conta;
        t.primeiro = 1;
        // The constant plus one is the smallest count refused, 101 sheets going by the message
        // below.
        t.folhas = kMaximoFolhasTalao + 1;
        const auto r = registrarTalao(t);
        // A refusal comes back as a result with no value and with a notice; it is not thrown and
        // not shown from here.
        QVERIFY(!r.valor);
        QVERIFY(r.aviso);
        QCOMPARE(r.aviso->texto,
                 QStringLiteral("UM TALÃO TEM NO MAXIMO 100 FOLHAS, FAVOR VERIFICAR A QTDE DE FOLHAS DO TALÃO"));
        // Neither sheets nor a cheque account may be left, since the count is refused before
        // anything is written.
        QCOMPARE(teste::valor(QStringLiteral("SELECT COUNT(*) FROM FIN_OPFI_CHQ_CTA")), QStringLiteral("0"));
        QCOMPARE(teste::valor(QStringLiteral("SELECT COUNT(*) FROM FIN_OPFI_CHQ_CTA_CADASTRO")), QStringLiteral("0"));
    }

    void semContaRecusado()
    {
        auto t = abrir();
        teste::escolher(t->CMBSEL, QStringLiteral("LANÇAR TALÃO DE CHEQUE"));
        QTest::keyClicks(t->TXTPRIMEIRO, QStringLiteral("5"));
        QTest::keyClick(t->TXTPRIMEIRO, Qt::Key_Return);
        // Sheets and situation still have their presets and the number was typed, so the account
        // is the one thing missing.
        t->BtSalvar->click();
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{QStringLiteral("FAVOR SELECIONAR A CONTA CORRENTE DO TALÃO DE CHEQUE")});
        QCOMPARE(teste::valor(QStringLiteral("SELECT COUNT(*) FROM FIN_OPFI_CHQ_CTA_CADASTRO")), QStringLiteral("0"));
    }

    void sustarCheque_data()
    {
        // "liquidado" tells whether the sheet is settled before its detail is opened, "confirma"
        // is the answer to the question if it is asked, and "status" is what must be stored in the
        // end: 748 for stopped, 742 for unchanged.
        QTest::addColumn<bool>("liquidado");
        QTest::addColumn<bool>("confirma");
        QTest::addColumn<QString>("status");
        // What another workstation does between the detail and the click: settle
        // the sheet, or undo its settlement.
        QTest::addColumn<QString>("depois");
        QTest::newRow("sem baixa") << false << true << "748" << QString();
        QTest::newRow("com baixa, sim") << true << true << "748" << QString();
        QTest::newRow("com baixa, nao") << true << false << "742" << QString();
        QTest::newRow("baixada depois, nao") << false << false << "742" << "baixar";
        QTest::newRow("baixada depois, sim") << false << true << "748" << "baixar";
        // The settlement is gone by the time of the click, so no question is expected and the
        // answer in this row is never given.
        QTest::newRow("baixa desfeita depois") << true << true << "748" << "desfazer";
    }

    void sustarCheque()
    {
        QFETCH(bool, liquidado);
        QFETCH(bool, confirma);
        QFETCH(QString, status);
        QFETCH(QString, depois);
        auto t = abrir();
        registrar(*t, QStringLiteral("12345"), QStringLiteral("1001"), QStringLiteral("4 FOLHAS"));
        // The key is looked up because it is generated on insert; the steps below need it for the
        // settlement and for comparing with the detail.
        const QString alvo = teste::valor(QStringLiteral("SELECT idCHEQUE FROM FIN_OPFI_CHQ_CTA WHERE NR_CHQ = '000001002'"));
        // A settlement takes two rows: one ties the sheet to settlement 15, the other gives that
        // settlement its party, here employee 1. It is kept as a function because it may run
        // before the detail is opened or after.
        const auto baixar = [&] {
            rodar(QStringLiteral("INSERT INTO FIN_OPFI_CHQ_CTA_BAIXA (IDcheque, nBAIXA, SIT_REG) VALUES (%1, 15, 'E');"
                                 "INSERT INTO fin_conta_opcx_baixa (nBAIXA, IDtRS, cRS, SIT_REG) VALUES (15, 3, 1, 'E')")
                      .arg(alvo));
        };
        if (liquidado)
            baixar();

        pesquisar(*t, QStringLiteral("SUSTAR CHEQUE"), QStringLiteral("1002"));
        QCOMPARE(t->Gridcheque->linhasDados(), 1);
        teste::clicarLinha(t->Gridcheque, 1);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(t->LBLIDcheque->text(), alvo);
        // A sheet without a settlement shows "0" here, not an empty label.
        QCOMPARE(t->LBLNR_BAIXA->text(), liquidado ? QStringLiteral("15") : QStringLiteral("0"));
        // isHidden() tells the frame's own state, while isVisible() would also depend on whether
        // the page around it is in front.
        QCOMPARE(!t->FRACTACHEQUE_BAIXA->isHidden(), liquidado);
        QVERIFY(t->btcancelch->isVisible());
        if (depois.isEmpty())
            retratar(*t, QStringLiteral("cheque_sustar_") + QString::number(liquidado));
        // The question goes by the settlement stored at the click.
        if (depois == u"baixar")
            baixar();
        else if (depois == u"desfazer")
            rodar(QStringLiteral("UPDATE FIN_OPFI_CHQ_CTA_BAIXA SET SIT_REG = 'X' WHERE IDcheque = %1").arg(alvo));
        // The question depends on the later change when there is one: settled afterwards means
        // asked, settlement undone means not asked. Without a change, it depends on the state at
        // the start.
        const bool perguntado = depois.isEmpty() ? liquidado : depois == u"baixar";
        // The answer must be waiting before the click, because the question is put and answered
        // while the click is handled.
        if (perguntado)
            servicos().mensagens.responder(confirma ? ui::Mensagens::Resposta::Sim : ui::Mensagens::Resposta::Nao);
        t->btcancelch->click();
        QCOMPARE(servicos().mensagens.textos(),
                 perguntado ? QStringList{QStringLiteral("DESEJA REALMENTE SUSTAR ESTE CHEQUE (CANCELAR CHEQUE ,JA COM "
                                                        "EMISSÃO DE FATURA/DUPLICATA)  ?")}
                           : QStringList{});
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        // After "no" the sheet keeps 742. In all cases SIT_REG stays 'E': a stopped cheque changes
        // its status and is not deleted.
        QCOMPARE(teste::valor(QStringLiteral("SELECT CONCAT(SPS, SIT_REG) FROM FIN_OPFI_CHQ_CTA WHERE idCHEQUE = ?"), {alvo}),
                 status + QStringLiteral("E"));
        // Only that sheet.
        QCOMPARE(teste::valor(QStringLiteral("SELECT COUNT(*) FROM FIN_OPFI_CHQ_CTA WHERE SPS = 748")),
                 status == u"748" ? QStringLiteral("1") : QStringLiteral("0"));
    }

    void listaComBaixaDeTresLinhas()
    {
        auto t = abrir();
        registrar(*t, QStringLiteral("12345"), QStringLiteral("1001"), QStringLiteral("4 FOLHAS"));
        // One sheet is settled with three bills, inserted out of order so that the list has to
        // sort them: 5003, 5001, 5002 must come out as "5001, 5002, 5003". A second sheet has a
        // value but no settlement, and the other two have neither.
        rodar(QStringLiteral(
            "UPDATE FIN_OPFI_CHQ_CTA SET vCHQ = 1500.25, DT_VCTO = '2024-06-20', DT_PAGO = '2024-06-21' "
            "WHERE NR_CHQ = '000001001';"
            "UPDATE FIN_OPFI_CHQ_CTA SET vCHQ = 100.00 WHERE NR_CHQ = '000001002';"
            "INSERT INTO FIN_OPFI_CHQ_CTA_BAIXA (IDcheque, nBAIXA, SIT_REG) "
            "SELECT idCHEQUE, 2401, 'E' FROM FIN_OPFI_CHQ_CTA WHERE NR_CHQ = '000001001';"
            "INSERT INTO fin_conta_opcx_baixa (nBAIXA, IDtRS, cRS, SIT_REG) VALUES (2401, 3, 1, 'E');"
            "INSERT INTO fin_conta_opcx_baixa_ARQDADOS (nBAIXA, NR_DUPLICATA, vBAIXA, SIT_REG) VALUES "
            "(2401, 5003, 500.00, 'E'), (2401, 5001, 500.00, 'E'), (2401, 5002, 500.25, 'E');"));
        pesquisar(*t, QStringLiteral("CONSULTAR CHEQUES"));
        QVERIFY(!t->TABGERAL->isVisible());
        QVERIFY(t->Gridcheque->isVisible());
        // Each sheet once, the settled one with its three bills; each value summed once.
        QCOMPARE(t->Gridcheque->linhasDados(), 4);
        // The whole row is compared, so the order of the columns is fixed here too. Column 8 is
        // set against the current date from db::agora(), since the sheet was registered during
        // this run, and not against the fixed day of the session.
        QCOMPARE(t->Gridcheque->textosLinha(1),
                 (QStringList{teste::valor(QStringLiteral("SELECT idCHEQUE FROM FIN_OPFI_CHQ_CTA WHERE NR_CHQ = '000001001'")),
                              "000001001", "12345-6", "BANCO DO BRASIL", "VORNIX INDUSTRIA LTDA", " 1.500,25",
                              "20/06/2024", "", db::agora().date().toString(QStringLiteral("dd/MM/yyyy")),
                              "DUPLICATA", "5001, 5002, 5003", "MARIA APARECIDA SOUZA", "21/06/2024", "2401", "1",
                              "CHEQUE LIBERADO"}));
        // The value keeps the grid's general alignment: on the right, its leading
        // blank and all; the numbers of the columns laid out left stand on the left.
        QCOMPARE(t->Gridcheque->alinhamentoColuna(5), ui::Grade::Alinhamento::Geral);
        QCOMPARE(teste::alinhamentoExibido(*t->Gridcheque, 1, 5), int(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(teste::alinhamentoExibido(*t->Gridcheque, 1, 1), int(Qt::AlignLeft | Qt::AlignVCenter));
        QCOMPARE(teste::alinhamentoExibido(*t->Gridcheque, 1, 6), int(Qt::AlignCenter));
        // Columns 9 to 15 of a sheet without a settlement: the kind of document, the bills and the
        // payment date are blank, while the party and the settlement number read "0".
        QCOMPARE(t->Gridcheque->textosLinha(2).mid(9, 7),
                 (QStringList{"", "", "0", "", "0", "1", "CHEQUE LIBERADO"}));
        // 1,500.25 + 100.00 = 1,600.25. Had the settled sheet been counted once for each of its
        // three bills, the total would be 4,600.75.
        QCOMPARE(t->LBLDEBITO->text(), QStringLiteral("1.600,25"));
        // Counts sheets and not bills: 4, although the settled one has three.
        QCOMPARE(t->LBLITG->text(), QStringLiteral("4"));
        QVERIFY(t->FRATOTAL->isVisible());
        retratar(*t, QStringLiteral("cheque_lista"));

        // The detail of the settled cheque.
        teste::clicarLinha(t->Gridcheque, 1);
        retratar(*t, QStringLiteral("cheque_detalhe"));
        // The detail repeats what the list shows for the row; the value even keeps its leading
        // blank.
        QCOMPARE(t->LBLFAVORECIDO->text(), QStringLiteral("MARIA APARECIDA SOUZA"));
        QCOMPARE(t->LBLNR_CTRL->text(), QStringLiteral("5001, 5002, 5003"));
        QCOMPARE(t->LBLCTRL->text(), QStringLiteral("DUPLICATA"));
        QCOMPARE(t->LBLvCHQ->text(), QStringLiteral(" 1.500,25"));
        // The type's name comes from the settlement's party, type 3, and not from the account,
        // whose own type is 10.
        QCOMPARE(t->LBLTIPORAZAO->text(), QStringLiteral("FUNCIONARIO"));
        QVERIFY(!t->FRACTACHEQUE_BAIXA->isHidden());
    }

    // The detail names the settlement party's type only when the money account
    // that holds the chequebook has a party type of its own.
    void tipoDaParteNoDetalhe_data()
    {
        QTest::addColumn<bool>("contaComTipo");
        QTest::addColumn<bool>("baixado");
        QTest::addColumn<QString>("esperado");
        // Both conditions have to hold for the type to be named; the two rows after this one take
        // them away in turn.
        QTest::newRow("conta com tipo, baixado") << true << true << QStringLiteral("FUNCIONARIO");
        QTest::newRow("conta sem tipo, baixado") << false << true << QString();
        QTest::newRow("conta com tipo, sem baixa") << true << false << QString();
    }

    void tipoDaParteNoDetalhe()
    {
        QFETCH(bool, contaComTipo);
        QFETCH(bool, baixado);
        QFETCH(QString, esperado);
        auto t = abrir();
        registrar(*t, QStringLiteral("12345"), QStringLiteral("1001"), QStringLiteral("1 FOLHA"));
        if (baixado)
            rodar(QStringLiteral(
                "INSERT INTO FIN_OPFI_CHQ_CTA_BAIXA (IDcheque, nBAIXA, SIT_REG) "
                "SELECT idCHEQUE, 2402, 'E' FROM FIN_OPFI_CHQ_CTA WHERE NR_CHQ = '000001001';"
                "INSERT INTO fin_conta_opcx_baixa (nBAIXA, IDtRS, cRS, SIT_REG) VALUES (2402, 3, 1, 'E');"));
        // Set up before the change, so that the account gets its type back even when a later check
        // fails. The next data row and the other tests count on it.
        const auto restaurar = qScopeGuard([] { rodar(QStringLiteral("UPDATE FIN_CONTA SET IDtRS = 10 WHERE cCTA = 1")); });
        if (!contaComTipo)
            rodar(QStringLiteral("UPDATE FIN_CONTA SET IDtRS = NULL WHERE cCTA = 1"));
        // The search runs after the account has been changed, so that both the list and the detail
        // read it in its new state.
        pesquisar(*t, QStringLiteral("CONSULTAR CHEQUES"));
        QCOMPARE(t->Gridcheque->linhasDados(), 1);
        teste::clicarLinha(t->Gridcheque, 1);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        // The party's name does not depend on the account's type: it is shown even in the row
        // where the type stays blank.
        QCOMPARE(t->LBLFAVORECIDO->text(), baixado ? QStringLiteral("MARIA APARECIDA SOUZA") : QStringLiteral("0"));
        QCOMPARE(t->LBLTIPORAZAO->text(), esperado);
    }

    void detalheNaoRestringeAProximaPesquisa()
    {
        auto t = abrir();
        // One sheet on each of two accounts: a search that is not narrowed finds 2, and one
        // narrowed to an account finds 1.
        registrar(*t, QStringLiteral("12345"), QStringLiteral("1001"), QStringLiteral("1 FOLHA"));
        registrar(*t, QStringLiteral("98765"), QStringLiteral("7001"), QStringLiteral("1 FOLHA"));
        pesquisar(*t, QStringLiteral("CONSULTAR CHEQUES"));
        QCOMPARE(t->Gridcheque->linhasDados(), 2);
        // A click on the headings is no cheque.
        QTest::mouseClick(t->Gridcheque->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(10, 5));
        // Still in the search, so the click on the headings opened no detail.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INFORMAR"));
        teste::clicarLinha(t->Gridcheque, 1);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(t->LBLCC_CHQ->text(), QStringLiteral("12345-6"));
        // The detail shows the account's number but leaves the chosen account unset. If it set it,
        // the next search would be limited to that account without the user having picked one.
        QVERIFY(!t->LBLcCTA);
        // The detail's agency gives the account choice back in every mode; the
        // detail itself stays.
        QTest::mouseClick(t->LBLAGBCO, Qt::LeftButton);
        // Compared by the frames' own state, because the page that holds them need not be in front
        // at this point.
        QVERIFY(!t->FRACONTA_MOVIMENTO->isHidden());
        QVERIFY(t->FRACONTA_MOVIMENTO_CORRENTE->isHidden());
        QVERIFY(t->FRAOPFI_CtaCC->isVisible());
        t->BTCANCELAR->click();
        pesquisar(*t, QStringLiteral("CONSULTAR CHEQUES"));
        // Both sheets are listed again, so nothing of the detail has been carried over into the
        // search.
        QCOMPARE(t->Gridcheque->linhasDados(), 2);

        // An account chosen in the selector does narrow it, and shows it.
        t->BTCANCELAR->click();
        teste::escolher(t->CMBSEL, QStringLiteral("CONSULTAR CHEQUES"));
        // A choice in the selector sets the account key, and this is what narrows the search to
        // the one sheet of that account.
        teste::escolher(t->CMBCTACORRENTE, QStringLiteral("98765"));
        QVERIFY(t->FRACONTA_MOVIMENTO_CORRENTE->isVisible());
        t->BTPESQUISAR->click();
        QCOMPARE(t->Gridcheque->linhasDados(), 1);
        retratar(*t, QStringLiteral("cheque_lista_conta"));
        QCOMPARE(t->Gridcheque->texto(1, 1), QStringLiteral("000007001"));
    }

    // A client's cheque sits in no money account: its detail says the account has
    // no data, and the account labels of a cheque seen before do not stay.
    void detalheDeChequeSemConta()
    {
        auto t = abrir();
        registrar(*t, QStringLiteral("12345"), QStringLiteral("1001"), QStringLiteral("1 FOLHA"));
        // Cheque account 950 gets no row in the table that links it to a money account, which is
        // the situation of a cheque received from a client.
        rodar(QStringLiteral(
            "INSERT INTO FIN_OPFI_CHQ_CTA_CADASTRO (CTACHQ, CC_CHQ, TITULAR_CHQ, IDcCHQ, SIT_REG) "
            "VALUES (950, '777', 'CLIENTE DE BALCAO', 2, 'E');"
            "INSERT INTO FIN_OPFI_CHQ_CTA (CTACHQ, NR_CHQ, vCHQ, SPS, SIT_REG) VALUES (950, '000000555', 80.00, 742, 'E')"));
        pesquisar(*t, QStringLiteral("CONSULTAR CHEQUES"));
        QCOMPARE(t->Gridcheque->linhasDados(), 2);
        // The test does not count on the order of the list. It looks for the client's sheet in row
        // 1 and otherwise takes row 2; 3 - cliente is then the other row.
        const int cliente = t->Gridcheque->texto(1, 1) == u"000000555" ? 1 : 2;
        teste::clicarLinha(t->Gridcheque, 3 - cliente);
        // The sheet with a money account is opened first, to fill the label that must be empty
        // later on.
        QCOMPARE(t->LBLESPECIE_CONTA->text().isEmpty(), false);
        t->BTCANCELAR->click();
        pesquisar(*t, QStringLiteral("CONSULTAR CHEQUES"));
        // Leaves in the list just the message that opening the client's cheque gives.
        servicos().limpar();
        teste::clicarLinha(t->Gridcheque, cliente);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(t->LBLNR_CHQ->text(), QStringLiteral("000000555"));
        QCOMPARE(servicos().mensagens.textos(), QStringList{QStringLiteral("NAO HA DADOS NA TABELA !")});
        QCOMPARE(t->LBLESPECIE_CONTA->text(), QString());
        // This number is the cheque account's own, so it is shown even though there is no money
        // account behind it.
        QCOMPARE(t->LBLCC_CHQ->text(), QStringLiteral("777"));
    }

    // The list stays beside the detail: a cheque deleted since the list was read,
    // clicked after another, shows nothing of the cheque seen before.
    void chequeSumidoDepoisDeOutro()
    {
        auto t = abrir();
        registrar(*t, QStringLiteral("12345"), QStringLiteral("1001"), QStringLiteral("1 FOLHA"));
        registrar(*t, QStringLiteral("98765"), QStringLiteral("7001"), QStringLiteral("1 FOLHA"));
        pesquisar(*t, QStringLiteral("CONSULTAR CHEQUES"));
        QCOMPARE(t->Gridcheque->linhasDados(), 2);
        // The first detail fills the labels; without it they would be empty from the start.
        teste::clicarLinha(t->Gridcheque, 1);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QVERIFY(!t->LBLNR_CHQ->text().isEmpty());
        QVERIFY(t->Gridcheque->isVisible());
        // Column 0 holds the sheet's key. It is read from the grid, as the row is about to be
        // deleted while the grid still shows it.
        const QString outro = t->Gridcheque->texto(2, 0);
        rodar(QStringLiteral("UPDATE FIN_OPFI_CHQ_CTA SET SIT_REG = 'X' WHERE idCHEQUE = %1").arg(outro));
        teste::clicarLinha(t->Gridcheque, 2);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        // The key is that of the row clicked, even though its sheet can no longer be read; the
        // labels below have to be blank and not those of the first sheet.
        QCOMPARE(t->LBLIDcheque->text(), outro);
        for (QLabel *l : {t->LBLNR_CHQ, t->LBLTIPORAZAO, t->LBLvCHQ, t->LBLDT_VCTO, t->LBLDT_ACHQ, t->LBLDT_EM,
                          t->LBLCTRL, t->LBLNR_CTRL, t->LBLFAVORECIDO, t->LBLDT_PAGO, t->LBLNR_BAIXA, t->LBLSTATUS,
                          t->LBLCC_CHQ})
            QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName() + QStringLiteral(": ") + l->text()));
        // The settlement frame goes with the labels, since there is no sheet left for it to belong
        // to.
        QVERIFY(!t->FRACTACHEQUE_BAIXA->isVisible());
    }

    void listaVaziaEPorNumero()
    {
        auto t = abrir();
        registrar(*t, QStringLiteral("12345"), QStringLiteral("1001"), QStringLiteral("4 FOLHAS"));
        // The book holds 1001 to 1004, so 9999 is a proper number that matches nothing.
        pesquisar(*t, QStringLiteral("CONSULTAR CHEQUES"), QStringLiteral("9999"));
        QCOMPARE(servicos().mensagens.ultimoTexto(), QStringLiteral("Não ocorreu Seleção de Dados !"));
        QCOMPARE(servicos().mensagens.vistas().back().titulo, QStringLiteral("ATENÇÃO"));
        QCOMPARE(t->Gridcheque->linhasDados(), 0);
        QVERIFY(t->Gridcheque->isVisible());
        // With no rows there is nothing to print, so the button is not offered, while the empty
        // grid stays in sight.
        QVERIFY(!t->BtImp->isVisible());
    }

    // A search that finds nothing after one that listed sheets shows none of the
    // earlier search's total or count beside its empty list.
    void listaVaziaSemTotaisAnteriores()
    {
        auto t = abrir();
        registrar(*t, QStringLiteral("12345"), QStringLiteral("1001"), QStringLiteral("4 FOLHAS"));
        // One sheet gets a value and three have none: the total is 250.50 while the count is still
        // 4.
        rodar(QStringLiteral("UPDATE FIN_OPFI_CHQ_CTA SET vCHQ = 250.50 WHERE NR_CHQ = '000001001';"));
        pesquisar(*t, QStringLiteral("CONSULTAR CHEQUES"));
        QCOMPARE(t->LBLDEBITO->text(), QStringLiteral("250,50"));
        QCOMPARE(t->LBLITG->text(), QStringLiteral("4"));
        QVERIFY(t->FRATOTAL->isVisible());
        // The search is repeated in the same window, without "Cancelar" in between. That is the
        // way in which figures of the first search could stay on screen.
        t->TXTNRCHEQUE->setText(QStringLiteral("9999"));
        QTest::keyClick(t->TXTNRCHEQUE, Qt::Key_Return);
        t->BTPESQUISAR->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), QStringLiteral("Não ocorreu Seleção de Dados !"));
        QCOMPARE(t->Gridcheque->linhasDados(), 0);
        QVERIFY(!t->FRATOTAL->isVisible());
        QCOMPARE(t->LBLDEBITO->text(), QString());
        QCOMPARE(t->LBLITG->text(), QString());
        // The next search with sheets shows its own figures again.
        t->TXTNRCHEQUE->clear();
        QTest::keyClick(t->TXTNRCHEQUE, Qt::Key_Return);
        t->BTPESQUISAR->click();
        // The totals frame was hidden by the empty search and has to come back by itself.
        QCOMPARE(t->LBLITG->text(), QStringLiteral("4"));
        QVERIFY(t->FRATOTAL->isVisible());
    }

    // The number box takes digits only from the keyboard; text pasted into it that
    // reads as no number narrows the list to nothing, not to every sheet.
    void numeroColadoSemNumero_data()
    {
        QTest::addColumn<QString>("colado");
        // The book has a sheet 1002, so a loose reading of "10 02" or "1002,5" would find it. The
        // right result is an empty list.
        QTest::newRow("letter inside") << QStringLiteral("10a2");
        QTest::newRow("blank inside") << QStringLiteral("10 02");
        QTest::newRow("decimal") << QStringLiteral("1002,5");
    }
    void numeroColadoSemNumero()
    {
        QFETCH(QString, colado);
        auto t = abrir();
        registrar(*t, QStringLiteral("12345"), QStringLiteral("1001"), QStringLiteral("4 FOLHAS"));
        teste::escolher(t->CMBSEL, QStringLiteral("CONSULTAR CHEQUES"));
        t->TXTNRCHEQUE->insert(colado);
        // Proves that the text got into the box; otherwise the search would run with an empty one.
        QCOMPARE(t->TXTNRCHEQUE->text(), colado);
        QTest::keyClick(t->TXTNRCHEQUE, Qt::Key_Return);
        t->BTPESQUISAR->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), QStringLiteral("Não ocorreu Seleção de Dados !"));
        // Treating the unreadable text as "no number given" would list all four sheets here.
        QCOMPARE(t->Gridcheque->linhasDados(), 0);
        QVERIFY(!t->BtImp->isVisible());
    }

    // The party chosen narrows the list to the cheques whose settlement names it:
    // the same code under another party type is another party.
    void listaPorParte_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("desfeita");
        QTest::addColumn<QStringList>("folhas");
        // Without a party, sheets with and without a settlement are listed. The row where the
        // choice is undone must give the same four.
        QTest::newRow("sem parte") << QString() << false
                                   << QStringList{"000001001", "000001002", "000001003", "000001004"};
        QTest::newRow("cliente") << QStringLiteral("MERCADO BOA VISTA LTDA") << false << QStringList{"000001001"};
        QTest::newRow("parte desfeita") << QStringLiteral("MERCADO BOA VISTA LTDA") << true
                                        << QStringList{"000001001", "000001002", "000001003", "000001004"};
    }

    void listaPorParte()
    {
        QFETCH(QString, nome);
        QFETCH(bool, desfeita);
        QFETCH(QStringList, folhas);
        auto t = abrir();
        registrar(*t, QStringLiteral("12345"), QStringLiteral("1001"), QStringLiteral("4 FOLHAS"));
        // The settlement number follows from the sheet's: 2500 + 1001 - 1000 = 2501, and so on up
        // to 2503. Sheet 1001 belongs to client 100, sheet 1002 to employee 1, and sheet 1003 to
        // code 100 under type 4, which a search by code alone would wrongly include. Sheet 1004
        // has no settlement.
        rodar(QStringLiteral(
            "INSERT INTO FIN_OPFI_CHQ_CTA_BAIXA (IDcheque, nBAIXA, SIT_REG) "
            "SELECT idCHEQUE, 2500 + CAST(NR_CHQ AS UNSIGNED) - 1000, 'E' FROM FIN_OPFI_CHQ_CTA "
            "WHERE NR_CHQ IN ('000001001', '000001002', '000001003');"
            "INSERT INTO fin_conta_opcx_baixa (nBAIXA, IDtRS, cRS, SIT_REG) VALUES "
            "(2501, 1, 100, 'E'), (2502, 3, 1, 'E'), (2503, 4, 100, 'E');"));
        teste::escolher(t->CMBSEL, QStringLiteral("CONSULTAR CHEQUES"));
        if (!nome.isEmpty()) {
            teste::escolher(t->PAINEL->CMBTIPORAZAO, QStringLiteral("CLIENTE"));
            teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, nome);
            // A click on the name shown gives the choice back, and the party must then stop
            // narrowing the search.
            if (desfeita)
                QTest::mouseClick(t->PAINEL->LBLRAZAOSOCIAL, Qt::LeftButton);
        } else {
            // With no party chosen, Return in the empty number box leads to the search button.
            QTest::keyClick(t->TXTNRCHEQUE, Qt::Key_Return);
        }
        QVERIFY(t->BTPESQUISAR->isVisible());
        t->BTPESQUISAR->click();
        QStringList listadas;
        for (int i = 1; i <= t->Gridcheque->linhasDados(); ++i)
            listadas << t->Gridcheque->texto(i, 1);
        // Compares the numbers in the order listed, not just how many there are.
        QCOMPARE(listadas, folhas);
    }

    void limiteDeLinhas()
    {
        // seq_1_to_2001 is a virtual table of MariaDB's sequence engine that yields the numbers 1
        // to 2001, one more than the limit. Cheque account 99 does not exist; its sheets are
        // listed all the same.
        rodar(QStringLiteral("INSERT INTO FIN_OPFI_CHQ_CTA (CTACHQ, NR_CHQ, SPS, SIT_REG) "
                             "SELECT 99, LPAD(seq, 9, '0'), 742, 'E' FROM seq_1_to_2001"));
        auto t = abrir();
        pesquisar(*t, QStringLiteral("CONSULTAR CHEQUES"));
        QCOMPARE(t->Gridcheque->linhasDados(), 2000);
        // The label counts the rows shown, not those found.
        QCOMPARE(t->LBLITG->text(), QStringLiteral("2000"));
        QVERIFY(servicos().mensagens.ultimoTexto().startsWith(u"LIMITE DE PESQUISA POR USUARIO 2000"));
    }

    // The party type, the party and the account are only picked from their lists:
    // typing in them changes nothing, while the arrow keys still choose.
    void tipoDaParteNaoSeDigita()
    {
        auto t = abrir();
        teste::escolher(t->CMBSEL, QStringLiteral("CONSULTAR CHEQUES"));
        QComboBox *tipo = t->PAINEL->CMBTIPORAZAO;
        tipo->setFocus();
        // An ordinary combo box jumps to the entry that begins with the letter typed. The index
        // must stay at -1, and no names may be listed as long as there is no type.
        QTest::keyClicks(tipo, QStringLiteral("CF"));
        QCOMPARE(tipo->currentIndex(), -1);
        QCOMPARE(t->PAINEL->CMBRAZAOSOCIAL->count(), 0);
        QTest::keyClick(tipo, Qt::Key_Down);
        QCOMPARE(tipo->currentText(), QStringLiteral("CLIENTE"));
        // The arrow key counts as a real choice: it fills the list of names, where the live client
        // stands alone.
        QCOMPARE(t->PAINEL->CMBRAZAOSOCIAL->count(), 1);

        // Nor does typing a party's or an account's name choose it.
        QComboBox *nome = t->PAINEL->CMBRAZAOSOCIAL;
        nome->setFocus();
        QTest::keyClicks(nome, QStringLiteral("M"));
        QCOMPARE(nome->currentIndex(), -1);
        QVERIFY(t->PAINEL->parte.CRS.isEmpty());
        t->CMBCTACORRENTE->setFocus();
        // "1" is how account "12345" begins, so a jump by first character would choose it and load
        // it.
        QTest::keyClicks(t->CMBCTACORRENTE, QStringLiteral("1"));
        QCOMPARE(t->CMBCTACORRENTE->currentIndex(), -1);
        QVERIFY(!t->LBLcCTA);
        QTest::keyClick(t->CMBCTACORRENTE, Qt::Key_Down);
        // The arrow key goes all the way: the account is loaded and its key is set.
        QVERIFY(t->LBLcCTA);
    }

    // The account list the set-up fills through the account type fails under the
    // type's own tag; the status options fill it under the filler's.
    void falhaDaListaDeContas()
    {
        auto t = abrir();
        // Reads the tag of the latest error, the one with the highest number, so that older
        // records do not have to be cleared first.
        const auto ultimoErro = [] {
            return teste::valorEm(QStringLiteral("ARVENTIS_DOC"),
                                  QStringLiteral("SELECT COD_ERRO FROM ARVENTIS_ERRO ORDER BY NR_ERRO DESC LIMIT 1"));
        };
        // With the table renamed, any statement that names it fails, which stands in for a
        // database error.
        rodar(QStringLiteral("RENAME TABLE FIN_CONTA TO FIN_CONTA_FORA"));
        // The next tests need the table, so its name is put back even when a comparison fails.
        const auto restaurar = qScopeGuard([] { rodar(QStringLiteral("RENAME TABLE FIN_CONTA_FORA TO FIN_CONTA")); });
        teste::escolher(t->CMBSEL, QStringLiteral("LANÇAR TALÃO DE CHEQUE"));
        QCOMPARE(ultimoErro(), QStringLiteral("F-0048-00039"));
        servicos().limpar();
        // A new window takes the other way to the same list: the option for all accounts instead
        // of the action. The table is the same, but the tag recorded differs.
        auto outra = abrir();
        outra->OPTCCTODAS->click();
        QCOMPARE(ultimoErro(), QStringLiteral("F28025"));
        servicos().limpar();
    }

    // A failed read of the chosen account is the summary's, recorded under its tag.
    void falhaDaContaEscolhida()
    {
        auto t = abrir();
        teste::escolher(t->CMBSEL, QStringLiteral("LANÇAR TALÃO DE CHEQUE"));
        // Renamed only after the action has filled the account list, which worked; the failure
        // then falls on the reading of the chosen account.
        rodar(QStringLiteral("RENAME TABLE FIN_CONTA_CTACC_BANCARIA TO FIN_CONTA_CTACC_BANCARIA_FORA"));
        const auto restaurar = qScopeGuard([] {
            rodar(QStringLiteral("RENAME TABLE FIN_CONTA_CTACC_BANCARIA_FORA TO FIN_CONTA_CTACC_BANCARIA"));
            // The failure leaves the program marked as shut down, so the shared services are
            // cleared along with the table's name.
            servicos().limpar();
        });
        teste::limparRegistroErros();
        teste::escolher(t->CMBCTACORRENTE, QStringLiteral("12345"));
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        // Further errors may follow the first, so the first record alone is compared.
        QVERIFY(r.linhas() >= 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), QStringLiteral("F-0048-00047"));
        QCOMPARE(r.primeira().texto(u"ERRO"), QStringLiteral("MOSTRAR_RAZAO"));
    }

    void seletorDeParte()
    {
        auto t = abrir();
        teste::escolher(t->CMBSEL, QStringLiteral("CONSULTAR CHEQUES"));
        QVERIFY(t->PAINEL->FRARAZAO->isVisible());
        QVERIFY(!t->CMBSEL->isEnabled()); // the date filter's start takes the action list away
        // The type alone lists the names; the party itself is still open. Client 101 is marked
        // deleted and does not appear.
        teste::escolher(t->PAINEL->CMBTIPORAZAO, QStringLiteral("CLIENTE"));
        // Live parties only.
        QCOMPARE(t->PAINEL->CMBRAZAOSOCIAL->count(), 1);
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, QStringLiteral("MERCADO BOA VISTA LTDA"));
        // Choosing the name sets the party's code, and the frame with the choice gives way to the
        // one that shows the result.
        QCOMPARE(t->PAINEL->parte.CRS, QStringLiteral("100"));
        QVERIFY(t->PAINEL->FRAMOSTRARRS->isVisible());
        QVERIFY(!t->PAINEL->FRARAZAO->isVisible());
        QVERIFY(t->BTPESQUISAR->isVisible());
        retratar(*t, QStringLiteral("cheque_parte"));
        QCOMPARE(t->PAINEL->LBLRAZAOSOCIAL->font().pointSize(), 12);
        QTest::mouseClick(t->PAINEL->LBLRAZAOSOCIAL, Qt::LeftButton);
        QVERIFY(t->PAINEL->FRARAZAO->isVisible());
        // Going back clears the code but keeps the type, so another party of the same type can be
        // chosen at once.
        QVERIFY(t->PAINEL->parte.CRS.isEmpty());
        QCOMPARE(t->PAINEL->parte.IDtRS, QStringLiteral("1"));
    }

    // The chosen party shows its name alone; the type list's caption, like the
    // name, starts the choice again. The window opens at the desktop's corner.
    void seletorComoATela()
    {
        auto t = abrir();
        QCOMPARE(t->pos(), QPoint(0, 0));
        teste::escolher(t->CMBSEL, QStringLiteral("CONSULTAR CHEQUES"));
        teste::escolher(t->PAINEL->CMBTIPORAZAO, QStringLiteral("CLIENTE"));
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, QStringLiteral("MERCADO BOA VISTA LTDA"));
        QVERIFY(t->PAINEL->LBLRAZAOSOCIAL->isVisible());
        QVERIFY(!t->PAINEL->LBLTIPORAZAO->isVisible());
        QTest::mouseClick(t->PAINEL->LBLRAZAOSOCIAL, Qt::LeftButton);
        QVERIFY(t->PAINEL->FRARAZAO->isVisible());
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, QStringLiteral("MERCADO BOA VISTA LTDA"));
        QVERIFY(t->PAINEL->FRAMOSTRARRS->isVisible());
        // Back through the type's caption (reached as the choice frame shows it).
        t->PAINEL->FRAMOSTRARRS->hide();
        t->PAINEL->FRARAZAO->show();
        QTest::mouseClick(t->PAINEL->LBLMTIPORAZAO, Qt::LeftButton);
        // The caption has to undo everything: the stored code, the name shown and the selection,
        // with the list of names filled again.
        QVERIFY(t->PAINEL->parte.CRS.isEmpty());
        QVERIFY(t->PAINEL->LBLRAZAOSOCIAL->text().isEmpty());
        QCOMPARE(t->PAINEL->CMBRAZAOSOCIAL->count(), 1); // the type's names listed again

        // The account labels that tell how to choose another account.
        const QString dica = QStringLiteral("DE UM DUPLO CLICK NO LABEL PARA SELECIONAR OUTRA OPÇÃO DE CONTA");
        for (QLabel *l : {t->LBLNOMECTA_CORRENTE, t->LBLAGENCIA, t->LBLFANTASIABCO, t->LBLCC_CHQ, t->LBLTITULAR_CONTA,
                          t->LBLCTACHQ})
            QCOMPARE(l->toolTip(), dica);
        // This label takes a click in the cheque's detail as well, but carries no hint.
        QCOMPARE(t->LBLAGBCO->toolTip(), QString());
    }

    // No date narrows the cheque list: the date kind and its boxes are not offered,
    // the order is.
    void datasNaoOferecidas()
    {
        auto t = abrir();
        teste::escolher(t->CMBSEL, QStringLiteral("CONSULTAR CHEQUES"));
        QVERIFY(t->CMBORDENAR->isVisible());
        // The list's type is written out because the widgets are of different classes, and C++
        // cannot work out a common pointer type by itself.
        for (QWidget *w : std::initializer_list<QWidget *>{t->CMBDATA, t->LBLMDATA, t->MSKDATA, t->LBLINICIO,
                                                          t->MSKDATAINICIO, t->LBLFIM, t->MSKDATAFIM})
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        QCOMPARE(t->CMBDATA->currentText(), QStringLiteral("TODOS"));
    }

    void filtroDeDatas()
    {
        auto t = abrir();
        teste::escolher(t->CMBSEL, QStringLiteral("CONSULTAR CHEQUES"));
        // The date kind is not offered to the user in this mode, but the box still works when it
        // is set from code, and this test and the next go that way.
        teste::escolher(t->CMBDATA, QStringLiteral("DIA/MES/ANO"));
        QVERIFY(t->MSKDATA->isVisible());
        // The day proposed is that of the session, 10 June 2024.
        QCOMPARE(t->MSKDATA->text(), QStringLiteral("10/06/2024"));
        teste::escolher(t->CMBDATA, QStringLiteral("MES ATUAL"));
        // The mask follows the kind: month and year here, and the year alone further down. The day
        // filled in before is dropped.
        QCOMPARE(t->MSKDATA->text(), QStringLiteral("__/____"));
        teste::escolher(t->CMBDATA, QStringLiteral("PERIODO"));
        retratar(*t, QStringLiteral("cheque_periodo"));
        QVERIFY(t->MSKDATAINICIO->isVisible() && t->LBLINICIO->isVisible() && t->LBLFIM->isVisible());
        teste::escolher(t->CMBDATA, QStringLiteral("ANO"));
        // The captions of the period go away again once a kind with a single box is chosen.
        QVERIFY(!t->LBLINICIO->isVisible());
        QCOMPARE(t->MSKDATA->text(), QStringLiteral("____"));
    }

    // A single date chosen before a period stays up beside it; neither caption nor box
    // lies over the other, and each caption stands next to its box.
    void datasLadoALado()
    {
        auto t = abrir();
        teste::escolher(t->CMBSEL, QStringLiteral("CONSULTAR CHEQUES"));
        // The order matters: the day's box has to be up already when the period's boxes are added
        // beside it.
        teste::escolher(t->CMBDATA, QStringLiteral("DIA/MES/ANO"));
        teste::escolher(t->CMBDATA, QStringLiteral("PERIODO"));
        // Lets Qt carry out pending layout work, so that the positions read below are the final
        // ones.
        QCoreApplication::processEvents();
        retratar(*t, QStringLiteral("cheque_dia_e_periodo"));
        QVERIFY(t->LBLMDATA->isVisible() && t->MSKDATA->isVisible());
        QVERIFY(t->LBLINICIO->isVisible() && t->MSKDATAINICIO->isVisible());
        QVERIFY(!t->LBLMDATA->geometry().intersects(t->LBLINICIO->geometry()));
        QVERIFY(!t->MSKDATA->geometry().intersects(t->MSKDATAINICIO->geometry()));
        QVERIFY(!t->MSKDATAINICIO->geometry().intersects(t->MSKDATAFIM->geometry()));
        const std::pair<QLabel *, QWidget *> pares[] = {
            {t->LBLMDATA, t->MSKDATA}, {t->LBLINICIO, t->MSKDATAINICIO}, {t->LBLFIM, t->MSKDATAFIM}};
        for (const auto &[legenda, caixa] : pares) {
            // The gap from the end of the caption's text to its box. The width the text needs is
            // used, since the label itself may be wider: a caption at 10 that needs 50 with its
            // box at 70 leaves 10. A negative gap means the box covers the text; 40 or more means
            // it stands too far away.
            const int folga = caixa->geometry().left() - legenda->geometry().left() - legenda->sizeHint().width();
            QVERIFY2(folga >= 0 && folga < 40, qPrintable(legenda->objectName() + u' ' + QString::number(folga)));
            // Equal centres put the caption and its box on one line even when their heights
            // differ.
            QCOMPARE(caixa->geometry().center().y(), legenda->geometry().center().y());
        }
    }
};

ARV_TEST_MAIN(tst_FinanceiroFrmcheque)
#include "tst_financeiro_frmcheque.moc"
