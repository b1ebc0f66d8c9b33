// The cheque capture driven through its widgets in both modes: the rows a received
// cheque and its issuer account leave, the issuer found again, the checks in their
// order, the manager's authorisation for a third party's cheque, the XML instalment
// paid by the company's cheque, and the opener's typed request and result.
#include "teste_main.h"
#include "tela_teste.h"
#include "registro_teste.h"

#include "core/db/conexao.h"
#include "core/db/configuracao_ini.h"
#include "core/text/datas.h"
#include "core/ui/autorizacao.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/titulo_entregue.h"
#include "finance/ledger/cheque_captura.h"
#include "finance/ledger/cheque_captura_dados.h"
#include "finance/treasury/cheques/financeiro_subfrmcheque.h"

#include <QDir>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <memory>

using arv::teste::retratar;

using namespace arv;
using namespace arv::tesouraria;
using namespace Qt::StringLiterals;

namespace {

// Drives the cheque dialog through its own widgets against a test database, then compares the
// rows, messages, focus and result it leaves. Most cases build a PedidoCheque, open the dialog
// with abrir() or capturarCheque(), fill it and click a button. The cases share one database and
// one teste::Servicos instance: clients, own accounts and users are loaded once, while issuer
// accounts, cheques and XML instalments are emptied before each case. An answer to a modal dialog
// has to be queued with aoAbrir before the click that opens it. The fixed session date below is
// what the date columns are compared with.
const QDate kSessao(2024, 6, 10);

// Takes a whole script, so one call may hold several statements separated by semicolons, as
// initTestCase relies on. It changes the shared schema: a table that init() does not empty keeps
// the change for the cases that follow.
void rodar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"), sql);
}

// The ACESSO column holds the scrambled password, while autorizar() types the plain one. Rows for
// the authorisation therefore have to be built through this function, or the granted case could
// not match.
QString embaralhada(QString senha)
{
    return db::EMBARALHAR_SENHA(senha);
}

// Returned by reference, so that queuing an answer or clearing the messages acts on the instance
// the dialog under test also uses.
teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

// The session's CUS, 1, is neither of the users loaded for the authorisation (901 and 902), so the
// manager's cases turn on what is typed in the authorisation dialog.
db::Sessao sessao()
{
    db::Sessao s;
    s.CUS = 1;
    s.data = kSessao;
    return s;
}

// A client who pays with a company cheque, found in the older client register.
PedidoCheque pedidoCliente()
{
    PedidoCheque p;
    p.modo = ModoCheque::Receber;
    p.origem = QStringLiteral("CAIXA");
    // 100 is the CRS of the company loaded by initTestCase, and the saved account is expected to
    // carry 100 in cRS and 1 in TIPO_RS. The letter picks the kind of holder: J opens with the
    // company frame, F with the other option checked.
    p.pagador = PagadorCheque{1, 100, std::nullopt, u'J'};
    p.valor = texto::Dinheiro::doBrasil(u"1.234,56");
    p.vencimento = QDate(2024, 7, 15);
    p.NR_FATURA = 555;
    return p;
}

// Shows the dialog without a modal loop, so the case goes on running and can work the widgets.
// iniciar() comes before show(), as it loads the request into the boxes. The caller owns the
// dialog, which keeps its result readable after a confirmation has closed it.
std::unique_ptr<FINANCEIRO_SUBFRMCHEQUE> abrir(const PedidoCheque &p)
{
    auto t = std::make_unique<FINANCEIRO_SUBFRMCHEQUE>(sessao(), p);
    t->iniciar();
    t->show();
    return t;
}

// The fields a plain received cheque needs.
void preencherCheque(FINANCEIRO_SUBFRMCHEQUE &t, const QString &numero = QStringLiteral("850001"))
{
    t.TXTNRCHEQUE->setText(numero);
    // Choosing the bank starts the search for the issuer's account and an earlier cheque of the
    // number typed above. The remaining boxes are filled after it, so whatever the search brings
    // back is overwritten by these values.
    teste::escolher(t.CMBBANCO, QStringLiteral("BANCO DO BRASIL"));
    // The box takes month and year only; the account row keeps the first day of that month, so
    // 03/2015 is stored as 2015-03-01.
    t.MSKCTADESDE->setText(QStringLiteral("03/2015"));
    t.TXTCOMP->setText(QStringLiteral("018"));
    t.TXTCONTA->setText(QStringLiteral("12345-6"));
    t.TXTAGENCIA->setText(QStringLiteral("0001"));
}

// Answers the stand-in authorisation with a user and password.
teste::NavegadorTeste::Passo autorizar(const QString &usuario, const QString &senha)
{
    // User and password are captured by copy because the step runs later, when the authorisation
    // opens, and by then the arguments of this call are gone.
    return [usuario, senha](QDialog *d) {
        auto *a = qobject_cast<ui::SIS_FRMAUTORIZACAO *>(d);
        // Any other kind of dialog is answered with 0, the value of QDialog::Rejected, instead of
        // being used through a null pointer.
        if (!a)
            return 0;
        a->TXTUSUARIO->setText(usuario);
        a->TXTSENHA->setText(senha);
        a->BTCONFIRMAR->click();
        // The result is read before the clean-up, since reject() sets a result of its own. A
        // refused confirmation may leave the dialog up, and it has to be closed for the click that
        // opened it to return.
        const int r = a->result();
        if (a->isVisible())
            a->reject();
        return r;
    };
}

} // namespace

// Qt Test runs each private slot as a case. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row. initTestCase runs once before them all, and init
// before every case and every row.
class tst_FinanceiroSubfrmcheque : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // These rows stay for the whole run. Two own accounts carry SPS 785 and one 786; the
        // payment case expects its list to offer exactly the first two, so another account added
        // here would change that count.
        rodar(QStringLiteral(
            "INSERT INTO CLIENTE (CRS, RAZAO_SOCIAL, CNPJ, IE, ENDERECO, NUMERO, COMPLEMENTO, SIT_REG) VALUES "
            "(100, 'MERCADO BOA VISTA LTDA', '12.345.678/0001-95', '110.042.490.114', 'RUA DAS FLORES', '120', "
            "NULL, 'E'),"
            "(106, 'JOSE DA SILVA SANTOS', NULL, NULL, NULL, NULL, NULL, 'E');"
            "UPDATE CLIENTE SET CPF = '123.456.789-09', RG = '12.345.678-9' WHERE CRS = 106;"
            "INSERT INTO FIN_CONTA (cCTA, NOME_CONTA, DV_CTA, IDtCTA, SPS, SIT_REG) VALUES "
            "(1, 'BB EMPRESA', '6', 1, 785, 'E'), (2, 'ITAU EMPRESA', '0', 1, 785, 'E'), "
            "(3, 'ANTIGA', '1', 1, 786, 'E');"));
        // Both users have P_FIN 'S' and differ in NA_SHA, 3 against 1, which is what separates the
        // granted case from the refused one. Both passwords go through a single arg() call, so a
        // percent sign followed by a digit in the first scrambled text is not taken for a marker.
        rodar(QStringLiteral("INSERT INTO SISINI_ACESSO (USUARIO, ACESSO, CUS, NA_SHA, P_FIN, SIT_REG) VALUES "
                             "('GERENTE1', '%1', 901, 3, 'S', 'E'), ('AUXILIAR', '%2', 902, 1, 'S', 'E')")
                  .arg(embaralhada(QStringLiteral("segredo1")), embaralhada(QStringLiteral("segredo2"))));
    }

    void init()
    {
        // Only the tables the dialog writes are emptied. A case that touches another one, such as
        // CLIENTE or the bank register, has to put it back itself.
        teste::BancoTeste::atual().limpar(QStringLiteral("arventis"),
                                          {QStringLiteral("FIN_OPFI_CHQ_CTA_CADASTRO"),
                                           QStringLiteral("FIN_CHQ_CADCHEQUE"), QStringLiteral("XML_COBRANCA_DETALHE")});
        // Several cases require the list of messages to be empty or to hold exactly one text, so
        // nothing seen by the case before may remain.
        servicos().limpar();
    }

    void receberMostraOPedido()
    {
        auto t = abrir(pedidoCliente());
        // Page 1 belongs to receiving and page 0 to payment; pagamentoGravaParcelaXml checks the
        // reverse.
        QVERIFY(t->TABGERAL->isTabVisible(1));
        QVERIFY(!t->TABGERAL->isTabVisible(0));
        QCOMPARE(t->TXTVALOR->text(), QStringLiteral("1.234,56"));
        QCOMPARE(t->MSKVENCIMENTO->text(), QStringLiteral("15/07/2024"));
        QVERIFY(t->OPTJ->isChecked());
        // isVisible() is true only if every parent is shown too, so these checks depend on abrir()
        // having shown the dialog. The birth date frame stays hidden until a consultation is
        // ticked.
        QVERIFY(t->FRAJURIDICA->isVisible());
        QVERIFY(!t->FRAFISICA->isVisible());
        QVERIFY(!t->FRADATANASC->isVisible());
        // The paying client's data, from the client register.
        QCOMPARE(t->TXTTITULAR->text(), QStringLiteral("MERCADO BOA VISTA LTDA"));
        // With the client found in the register the holder's name is locked;
        // pessoaFisicaSemCliente covers the open box when there is no client.
        QVERIFY(!t->TXTTITULAR->isEnabled());
        QCOMPARE(t->MSKCNPJ->text(), QStringLiteral("12.345.678/0001-95"));
        // One box serves both kinds of holder: for this company it shows the IE from the client
        // row, and for a person it takes the RG.
        QCOMPARE(t->TXTRG->text(), QStringLiteral("110.042.490.114"));
        // The box ends in a space after the number, and this client's COMPLEMENTO is NULL. The
        // saved address is compared without that space in the next case.
        QCOMPARE(t->TXTENDCLI->text(), QStringLiteral("RUA DAS FLORES 120 "));
        QVERIFY(t->CHKEND->isChecked());
        QVERIFY(t->BtConfirmar->isVisible() && t->BTCANCELAR->isVisible() && t->BTLIMPAR->isVisible());
        // The banks are not among the rows loaded by this class, so only a lower bound is checked,
        // enough to tell a filled list from an empty one.
        QVERIFY(t->CMBBANCO->count() > 5);
        retratar(*t, QStringLiteral("subcheque_receber"));
    }

    void receberGravaContaECheque()
    {
        auto t = abrir(pedidoCliente());
        preencherCheque(*t);
        // Despite its label-like name this is an optional number, set by the choice in the list:
        // the bank's name gives code 1. It is empty when no bank is chosen.
        QCOMPARE(t->LBLNRBANCO, std::optional<qint32>(1));
        t->BtConfirmar->click();
        // On failure the text of the last message is printed, which tells which check of the
        // dialog refused the confirmation.
        QVERIFY2(servicos().mensagens.vistas().empty(), qPrintable(servicos().mensagens.ultimoTexto()));
        QVERIFY(!t->isVisible());
        QVERIFY(t->resultado());

        const QString ctachq = teste::valor(QStringLiteral("SELECT CTACHQ FROM FIN_OPFI_CHQ_CTA_CADASTRO"));
        // The account code is given out when the row is written, so it is read from the table and
        // compared with the result rather than fixed here.
        QCOMPARE(t->resultado()->CTACHQ, ctachq.toInt());
        // CONCAT_WS skips NULL values, which would shift every later field, so the columns
        // expected to be NULL go through IFNULL or IS NULL. Read in order, the '-' is the empty
        // CPF_CHQ and the 1 after it says that RGIE_CHQ is NULL: the registration shown in the box
        // is not stored there for a company.
        QCOMPARE(teste::valor(QStringLiteral(
                     "SELECT CONCAT_WS('|', NR_BCO, CC_CHQ, AG_CHQ, NR_COMP, TP_CC, CNPJ_CHQ, CPFCNPJ_CHQ, "
                     "IFNULL(CPF_CHQ, '-'), RGIE_CHQ IS NULL, cRS, TIPO_RS, CLIDESDE, TEL_CHQ, TITULAR_CHQ, "
                     "END_CLIBALCAO, DT_CADE, SIT_REG) FROM FIN_OPFI_CHQ_CTA_CADASTRO")),
                 QStringLiteral("1|12345-6|0001|018|J|12.345.678/0001-95|12345678000195|-|1|100|1|2015-03-01|"
                                "____.____|MERCADO BOA VISTA LTDA|RUA DAS FLORES 120|2024-06-10|E"));
        // The cheque keeps its amount and due date as money and as a date, and the invoice it pays.
        QCOMPARE(teste::valor(QStringLiteral("SELECT CONCAT_WS('|', CTACHQ, CC_CHQ, NR_CHQ, NR_FATURA, DT_CHQ, vCHQ, DT_VCTO, "
                                   "SIT_TITULO, SIT_REG, LEFT(DIR, 11)) FROM FIN_CHQ_CADCHEQUE")),
                 ctachq + QStringLiteral("|12345-6|850001|555|15/07/2024|1234.56|2024-07-15|A|E|10/06/2024-"));
    }

    void contaEncontradaDeNovo()
    {
        auto primeiro = abrir(pedidoCliente());
        preencherCheque(*primeiro);
        primeiro->BtConfirmar->click();
        const qint32 conta = primeiro->resultado()->CTACHQ;

        // The same account again, with another cheque and an amount typed: one account, two cheques.
        PedidoCheque p = pedidoCliente();
        // The amount is left out of the request so the box opens empty and the keys typed below
        // form the whole value.
        p.valor.reset();
        auto segundo = abrir(p);
        QVERIFY(segundo->TXTVALOR->text().isEmpty());
        preencherCheque(*segundo, QStringLiteral("850002"));
        QCOMPARE(segundo->LBLNRCADCTACHEQUE, std::optional<qint32>(conta)); // the issuer found by document and bank
        retratar(*segundo, QStringLiteral("subcheque_preenchido"));
        QTest::keyClicks(segundo->TXTVALOR, QStringLiteral("80,5"));
        segundo->BtConfirmar->click();
        QCOMPARE(segundo->resultado()->CTACHQ, conta);
        QCOMPARE(teste::valor(QStringLiteral("SELECT COUNT(*) FROM FIN_OPFI_CHQ_CTA_CADASTRO")), QStringLiteral("1"));
        // Using the account again stamps the session date in DT_ATUA, while the count above shows
        // that no second account row was added.
        QCOMPARE(teste::valor(QStringLiteral("SELECT DT_ATUA FROM FIN_OPFI_CHQ_CTA_CADASTRO")), QStringLiteral("2024-06-10"));
        // CONCAT gives NULL if one part is NULL and GROUP_CONCAT drops such rows, so IFNULL keeps
        // a cheque without an amount visible. The ORDER BY fixes the sequence of the text
        // compared. The typed 80,5 is stored as 80.50.
        QCOMPARE(teste::valor(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(NR_CHQ, '=', IFNULL(vCHQ, '-')) ORDER BY NR_CHQ) "
                                   "FROM FIN_CHQ_CADCHEQUE WHERE CTACHQ = ?"),
                    {conta}),
                 QStringLiteral("850001=1234.56,850002=80.50"));

        // The first cheque captured again is updated, not added.
        auto terceiro = abrir(pedidoCliente());
        // The helper's default number, 850001, is the one of the first cheque, and document and
        // bank lead to the same account. The confirmation thus rewrites that row with 99.00, and
        // the count stays at 2.
        preencherCheque(*terceiro);
        terceiro->TXTVALOR->setText(QStringLiteral("99,00"));
        terceiro->BtConfirmar->click();
        QCOMPARE(teste::valor(QStringLiteral("SELECT COUNT(*) FROM FIN_CHQ_CADCHEQUE")), QStringLiteral("2"));
        QCOMPARE(teste::valor(QStringLiteral("SELECT vCHQ FROM FIN_CHQ_CADCHEQUE WHERE NR_CHQ = '850001'")),
                 QStringLiteral("99.00"));
    }

    // A failure of either writer is recorded under that writer's own tag and name,
    // and nothing of the capture is left behind.
    void falhaDeCadaGravador_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        QTest::newRow("account") << u"FIN_OPFI_CHQ_CTA_CADASTRO"_s << u"F-0004-00004"_s
                                 << u"GRAVAR_FIN_CHQ_CADCTACHQUE"_s;
        QTest::newRow("cheque") << u"FIN_CHQ_CADCHEQUE"_s << u"F-0004-00005"_s << u"GRAVAR_FIN_CHQ_CADCHEQUE"_s;
    }
    void falhaDeCadaGravador()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        auto t = abrir(pedidoCliente());
        preencherCheque(*t);
        const QString banco = teste::BancoTeste::atual().nomeBanco(u"arventis"_s);
        // The trigger makes only the insert into the chosen table fail; reads go on working, so
        // the dialog reaches the writing step. In the cheque row the account table accepts its
        // insert, and its count of 0 at the end shows that the account is not kept when the cheque
        // fails.
        teste::BancoTeste::atual().admin().executar(u"CREATE TRIGGER %1.tst_falha_cheque BEFORE INSERT ON %1.%2 "
                                                    "FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = "
                                                    "'falha de teste'"_s.arg(banco, tabela));
        // The error log is emptied just before the click, so the single row expected below can
        // only come from this confirmation.
        teste::limparRegistroErros();
        t->BtConfirmar->click();
        // The trigger is dropped before the first check, because a failing QVERIFY or QCOMPARE
        // returns from the function at once and would leave it in place for the cases that follow.
        teste::BancoTeste::atual().admin().executar(u"DROP TRIGGER %1.tst_falha_cheque"_s.arg(banco));
        // A failed write asks for the application to be closed. The test service notes the request
        // and the process goes on, which lets the log and the tables be read afterwards.
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r.primeira().texto(u"ERRO"), nome);
        QVERIFY(!t->resultado());
        QCOMPARE(teste::valor(u"SELECT COUNT(*) FROM FIN_OPFI_CHQ_CTA_CADASTRO"_s), u"0"_s);
        QCOMPARE(teste::valor(u"SELECT COUNT(*) FROM FIN_CHQ_CADCHEQUE"_s), u"0"_s);
    }

    // The issuer look-ups read under traps of their own: the bank choice's account
    // search and the client's data, each recorded under its tag and name.
    void falhaDasBuscas_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        QTest::newRow("bank") << u"FIN_OPFI_CHQ_CTA_CADASTRO"_s << u"F-0004-00026"_s << u"CMBBANCO_Click"_s;
        QTest::newRow("client") << u"CLIENTE"_s << u"F-0004-00021"_s << u"MOSTRAR_CLIENTE"_s;
    }
    void falhaDasBuscas()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        // The two searches run at different moments. The client is read while the dialog starts,
        // so the table must be gone before abrir(); the account is searched when the bank is
        // chosen, so there the dialog opens first with its tables in place.
        const bool cliente = tabela == u"CLIENTE";
        std::unique_ptr<FINANCEIRO_SUBFRMCHEQUE> t;
        if (!cliente)
            t = abrir(pedidoCliente());
        teste::limparRegistroErros();
        // A missing table makes a read fail, which an insert trigger could not do.
        rodar(u"RENAME TABLE %1 TO tst_fora_busca"_s.arg(tabela));
        if (cliente)
            t = abrir(pedidoCliente());
        else
            teste::escolher(t->CMBBANCO, QStringLiteral("BANCO DO BRASIL"));
        // The name goes back before any check, for a failed check leaves the function and every
        // later case needs the table.
        rodar(u"RENAME TABLE tst_fora_busca TO %1"_s.arg(tabela));
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r.primeira().texto(u"ERRO"), nome);
    }

    void chequeAnteriorPreencheConta()
    {
        auto primeiro = abrir(pedidoCliente());
        preencherCheque(*primeiro);
        primeiro->BtConfirmar->click();

        // A cheque number typed before the bank is chosen brings the account data back.
        auto t = abrir(pedidoCliente());
        // The order matters: the search runs on the bank's choice and uses the number already in
        // this box.
        t->TXTNRCHEQUE->setText(QStringLiteral("850001"));
        teste::escolher(t->CMBBANCO, QStringLiteral("BANCO DO BRASIL"));
        QCOMPARE(t->TXTCONTA->text(), QStringLiteral("12345-6"));
        QCOMPARE(t->TXTAGENCIA->text(), QStringLiteral("0001"));
        QCOMPARE(t->TXTCOMP->text(), QStringLiteral("018"));
        QCOMPARE(t->MSKCTADESDE->text(), QStringLiteral("03/2015"));

        // Another bank: no account of that document there.
        teste::escolher(t->CMBBANCO, QStringLiteral("BANCO BRADESCO"));
        QCOMPARE(t->LBLNRBANCO, std::optional<qint32>(237));
        // Choosing another bank has to drop the account found for the former one, or the cheque
        // would be recorded under an account of the wrong bank.
        QVERIFY(!t->LBLNRCADCTACHEQUE);
    }

    void chequeAnteriorSoPreencheOQueTem()
    {
        // A deleted account of the same document and bank comes first by code; the
        // live one is the issuer's. Its earlier cheque lacks account and agency and is
        // a company's, so the typed account, agency and registration stay.
        rodar(QStringLiteral(
            "INSERT INTO FIN_OPFI_CHQ_CTA_CADASTRO (CTACHQ, NR_BCO, CC_CHQ, CPFCNPJ_CHQ, SIT_REG) VALUES "
            "(40, 1, '777-1', '12345678000195', 'X'), (41, 1, '888-2', '12345678000195', 'E');"
            "INSERT INTO FIN_CHQ_CADCHEQUE (CTACHQ, NR_CHQ, CC_CHQ, AG_CHQ, CLIDESDE, TITULAR_CHQ, TP_CC, RGIE_CHQ, "
            "NR_COMP, SIT_REG) VALUES "
            "(40, '850009', 'CONTA APAGADA', '9999', '2001-01-01', 'TITULAR APAGADO', 'F', 'RG APAGADO', '999', 'E'),"
            "(41, '850009', NULL, NULL, '2010-05-01', 'MERCADO BOA VISTA ANTIGO', 'J', '555.555.555.555', '041', "
            "'E')"));
        auto t = abrir(pedidoCliente());
        t->TXTNRCHEQUE->setText(QStringLiteral("850009"));
        t->TXTCONTA->setText(QStringLiteral("12345-6"));
        t->TXTAGENCIA->setText(QStringLiteral("0001"));
        teste::escolher(t->CMBBANCO, QStringLiteral("BANCO DO BRASIL"));
        // The search skips account 40, whose SIT_REG is 'X', although it has the same document and
        // bank and the lower code. Taking it would also bring in the earlier cheque that hangs on
        // it, with agency 9999.
        QCOMPARE(t->LBLNRCADCTACHEQUE, std::optional<qint32>(41));
        QCOMPARE(t->TXTCONTA->text(), QStringLiteral("12345-6"));
        QCOMPARE(t->TXTAGENCIA->text(), QStringLiteral("0001"));
        QCOMPARE(t->MSKCTADESDE->text(), QStringLiteral("05/2010"));
        QCOMPARE(t->TXTTITULAR->text(), QStringLiteral("MERCADO BOA VISTA ANTIGO"));
        QCOMPARE(t->TXTRG->text(), QStringLiteral("110.042.490.114"));
        QCOMPARE(t->TXTCOMP->text(), QStringLiteral("041"));
    }

    void consistencia_data()
    {
        // caso picks the branch in consistencia() that spoils the filled form. An empty mensagem
        // means the cheque must be accepted; otherwise it is the exact text expected, trailing
        // spaces included, and foco is the object name of the box that must receive the focus.
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");

        QTest::newRow("sem banco") << "sem banco" << "FAVOR INFORMAR O BANCO !" << "CMBBANCO";
        QTest::newRow("sem conta desde") << "sem conta desde" << "FAVOR INFORMAR A CONTA DESDE " << "MSKCTADESDE";
        QTest::newRow("mes que nao existe") << "mes 13" << "FAVOR INFORMAR A CONTA DESDE " << "MSKCTADESDE";
        QTest::newRow("sem numero") << "sem numero" << "FAVOR INFORMAR O NR. DO CHEQUE !" << "TXTNRCHEQUE";
        // A bank removed from the bank register after the list was filled: its
        // number is not found, and the bank chosen before is not kept under its name.
        QTest::newRow("banco sumido") << "banco sumido" << "FAVOR INFORMAR O NR. O CODIGO DO BANCO !" << "CMBBANCO";
        QTest::newRow("sem compensacao") << "sem compensacao" << "FAVOR INFORMAR A PRACA DE COMPENSAÇÃO !"
                                         << "TXTCOMP";
        QTest::newRow("consulta sem nascimento") << "consulta sem nascimento"
                                                 << "FAVOR INFORMAR A DATA DE NASCIMENTO !" << "MSKNASCIMENTO";
        QTest::newRow("sem conta") << "sem conta" << "FAVOR INFORMAR A CONTA DO CHEQUE !" << "TXTCONTA";
        // The consultation checks come one after another: with the birth date given the series is
        // asked for, and once the series is there too the next row gets the area code message.
        QTest::newRow("consulta pede a serie") << "consulta" << "FAVOR INFORMAR A SERIE DO CHEQUE !" << "TXTSERIE";
        QTest::newRow("consulta pede o DDD") << "consulta com serie" << "FAVOR INFORMAR O DDD DO TELEFONE DO CHEQUE !"
                                             << "TXTDDD";
        // This row fills birth date, series and area code, so nothing earlier stops it and the
        // comparison of the due date with the session date is reached.
        QTest::newRow("factory vence hoje") << "factory" << "A DATA DE VENCIMENTO E A MESMA DE EMISSAO FAVOR VERIFICAR !"
                                            << "MSKVENCIMENTO";
        QTest::newRow("vencimento que nao existe") << "31 de fevereiro" << "FAVOR INFORMAR A DATA DE VENCIMENTO !"
                                                   << "MSKVENCIMENTO";
        QTest::newRow("sem consulta basta a conta") << "sem consulta" << "" << "";
        // A third decimal is an amount: stored rounded to the cent, not refused as missing.
        QTest::newRow("valor com tres casas") << "tres casas" << "" << "";
        // The typed 10000000000000,00 is one cent above the limit of 9.999.999.999.999,99 named in
        // the message, so the row tests the edge itself.
        QTest::newRow("valor alem da coluna") << "valor alem da coluna"
                                              << "O VALOR INFORMADO E MAIOR QUE O PERMITIDO ( 9.999.999.999.999,99 ) "
                                                 ",POR FAVOR VERIFIQUE O VALOR DIGITADO"
                                              << "TXTVALOR";
        // A pasted minus makes no cheque amount: told missing, as an empty box is
        // under a consultation, rather than stored below zero.
        QTest::newRow("valor negativo colado") << "valor negativo" << "FAVOR INFORMAR O VALOR DO CHEQUE !"
                                               << "TXTVALOR";
    }

    void consistencia()
    {
        QFETCH(QString, caso);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        PedidoCheque p = pedidoCliente();
        // Origin and due date belong to the request and have to be set before the dialog opens;
        // the other cases alter the boxes afterwards.
        if (caso == u"factory") {
            p.origem = QStringLiteral("FACTORY");
            p.vencimento = kSessao;
        }
        auto t = abrir(p);
        preencherCheque(*t);
        if (caso == u"sem banco")
            t->CMBBANCO->setCurrentIndex(-1);
        // The bank register is not emptied by init(), so the bank must be restored on every way
        // out, including the return of a failed check. The guard is set up before the row is
        // changed, and for the other cases it does nothing.
        const auto reporBanco = qScopeGuard([&caso] {
            if (caso == u"banco sumido")
                teste::BancoTeste::atual().executarScript(
                    QStringLiteral("arventis"),
                    QStringLiteral("UPDATE FINZTR_BANCO_CENTRAL SET SIT_REG = 'E' WHERE FANTASIA_BANCO = 'BANCO BRADESCO'"));
        });
        if (caso == u"banco sumido") {
            // The list was filled when the dialog opened and still offers this name, but with
            // SIT_REG 'X' the number is no longer found when the name is chosen.
            teste::BancoTeste::atual().executarScript(
                QStringLiteral("arventis"),
                QStringLiteral("UPDATE FINZTR_BANCO_CENTRAL SET SIT_REG = 'X' WHERE FANTASIA_BANCO = 'BANCO BRADESCO'"));
            teste::escolher(t->CMBBANCO, QStringLiteral("BANCO BRADESCO"));
        }
        if (caso == u"sem conta desde")
            t->MSKCTADESDE->setText(QString());
        if (caso == u"mes 13")
            t->MSKCTADESDE->setText(QStringLiteral("13/2015"));
        if (caso == u"sem numero")
            t->TXTNRCHEQUE->clear();
        if (caso == u"sem compensacao")
            t->TXTCOMP->clear();
        if (caso == u"sem conta")
            t->TXTCONTA->clear();
        if (caso == u"31 de fevereiro")
            t->MSKVENCIMENTO->setText(QStringLiteral("31/02/2024"));
        if (caso == u"tres casas")
            t->TXTVALOR->setText(QStringLiteral("150,555"));
        if (caso == u"valor negativo")
            t->TXTVALOR->setText(QStringLiteral("-150,00"));
        if (caso == u"valor alem da coluna")
            t->TXTVALOR->setText(QStringLiteral("10000000000000,00"));
        // The prefix matches the three rows whose caso begins with "consulta"; "sem consulta"
        // begins otherwise and leaves the box unticked. The birth date frame appears with the
        // tick, and one row leaves its date empty on purpose.
        if (caso.startsWith(u"consulta") || caso == u"factory") {
            t->CHKAC->click();
            QVERIFY(t->FRADATANASC->isVisible());
            if (caso != u"consulta sem nascimento")
                t->MSKNASCIMENTO->setText(QStringLiteral("01/01/1980"));
        }
        if (caso == u"consulta com serie" || caso == u"factory") {
            t->TXTSERIE->setText(QStringLiteral("A"));
            if (caso == u"factory")
                t->TXTDDD->setText(QStringLiteral("11"));
        }
        if (caso == u"sem consulta") {
            // Agency, holder, series, amount and area code may stay empty without a consultation.
            t->TXTAGENCIA->clear();
            t->TXTVALOR->clear();
            t->MSKVENCIMENTO->setText(QString());
        }
        t->BtConfirmar->click();
        if (mensagem.isEmpty()) {
            QVERIFY(servicos().mensagens.vistas().empty());
            QVERIFY(t->resultado());
            if (caso == u"tres casas") {
                // 150,555 is rounded to the nearest cent with the half going up, which gives
                // 150.56.
                QCOMPARE(teste::valor(QStringLiteral("SELECT vCHQ FROM FIN_CHQ_CADCHEQUE")), QStringLiteral("150.56"));
                return;
            }
            // Boxes left empty must reach the table as NULL, not as zero or an empty text: IFNULL
            // turns each of the three columns into '-', and an empty text would show as nothing
            // between the bars.
            QCOMPARE(teste::valor(QStringLiteral("SELECT CONCAT_WS('|', IFNULL(vCHQ, '-'), IFNULL(DT_VCTO, '-'), "
                                       "IFNULL(DT_CHQ, '-')) FROM FIN_CHQ_CADCHEQUE")),
                     QStringLiteral("-|-|-"));
            return;
        }
        // The whole list is compared, so a second message after the first one would fail: the
        // checks stop at the first thing missing.
        QCOMPARE(servicos().mensagens.textos(), QStringList{mensagem});
        // The dialog's own focusWidget() is asked rather than the application's, because it
        // answers even when the window is not the active one. With no focus at all the empty name
        // fails against foco.
        QCOMPARE(t->focusWidget() ? t->focusWidget()->objectName() : QString(), foco);
        QVERIFY(!t->resultado());
        QVERIFY(t->isVisible());
        QCOMPARE(teste::valor(QStringLiteral("SELECT COUNT(*) FROM FIN_CHQ_CADCHEQUE")), QStringLiteral("0"));
    }

    void consultaValeSoParaEstaValidacao()
    {
        // A consultation ticked once and unticked again asks for nothing more.
        auto t = abrir(pedidoCliente());
        preencherCheque(*t);
        t->CHKSERASA->click();
        t->BtConfirmar->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), QStringLiteral("FAVOR INFORMAR A DATA DE NASCIMENTO !"));
        t->CHKSERASA->click();
        QVERIFY(!t->FRADATANASC->isVisible());
        // The message of the first confirmation is dropped here, so the empty list below speaks
        // only for the second one.
        servicos().mensagens.limpar();
        t->BtConfirmar->click();
        QVERIFY(servicos().mensagens.vistas().empty());
        QVERIFY(t->resultado());
    }

    void terceirosPedeGerente_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<bool>("concedida");
        QTest::newRow("gerente") << "GERENTE1" << "segredo1" << true;
        // The password is right here and only NA_SHA is too low; the next row has the right user
        // with a wrong password. Both have to end in the same refusal.
        QTest::newRow("sem o nivel") << "AUXILIAR" << "segredo2" << false;
        QTest::newRow("senha errada") << "GERENTE1" << "errada" << false;
    }

    void terceirosPedeGerente()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, senha);
        QFETCH(bool, concedida);
        auto t = abrir(pedidoCliente());
        preencherCheque(*t);
        t->TXTDDD->setText(QStringLiteral("11"));
        // The click on the third-party option opens the authorisation and does not return until it
        // is closed, so the answer has to be waiting beforehand.
        servicos().navegador.aoAbrir(autorizar(usuario, senha));
        t->OPTTER->click();
        if (concedida) {
            QVERIFY(t->OPTTER->isChecked());
            QVERIFY(t->TXTTITULAR->text().isEmpty());
            QVERIFY(t->TXTTITULAR->isEnabled());
            QVERIFY(t->TXTENDCLI->text().isEmpty());
            QVERIFY(t->TXTCONTA->text().isEmpty());
            // An empty masked box still returns its separators and underscores, so isEmpty() would
            // be false here.
            QCOMPARE(t->MSKCNPJ->text(), QStringLiteral("__.___.___/____-__"));
            // What the clearing leaves: the area code and "Conta Desde".
            QCOMPARE(t->TXTDDD->text(), QStringLiteral("11"));
            QCOMPARE(t->MSKCTADESDE->text(), QStringLiteral("03/2015"));
            QVERIFY(!servicos().mensagens.textos().contains(
                QStringLiteral("ACESSO NEGADO,SOMENTE PERMITIDO ACESSO AO GERENTE")));
        } else {
            QCOMPARE(servicos().mensagens.ultimoTexto(),
                     QStringLiteral("ACESSO NEGADO,SOMENTE PERMITIDO ACESSO AO GERENTE"));
            // A refusal puts the choice back on the client's own cheque and must leave the
            // client's data untouched; the clearing happens only once the authorisation is
            // granted.
            QVERIFY(t->OPTPROPRIA->isChecked());
            QCOMPARE(t->TXTTITULAR->text(), QStringLiteral("MERCADO BOA VISTA LTDA"));
        }
    }

    // A company holder, and a third party's cheque granted, put the CNPJ first in
    // the Tab order; the focus stays where the user had it.
    void cnpjPrimeiroNaTabulacao_data()
    {
        QTest::addColumn<bool>("terceiros");
        QTest::newRow("juridica") << false;
        QTest::newRow("terceiros concedido") << true;
    }
    void cnpjPrimeiroNaTabulacao()
    {
        QFETCH(bool, terceiros);
        PedidoCheque p = pedidoCliente();
        // Opening as a person leaves the CNPJ out of first place, which is checked before the
        // click. The change of order can then be put down to the click itself.
        p.pagador->classe = u'F';
        auto t = abrir(p);
        t->TXTCONTA->setFocus();
        // The focus chain is a ring through all the widgets of the window, including those Tab
        // does not stop at. The walk begins after the dialog and ends at the first real stop, or
        // back at the dialog if there is none.
        const auto primeiraParada = [&t] {
            QWidget *w = t->nextInFocusChain();
            // The Tab stops in their order: controls that take it and do not hand it on.
            while (w != t.get() && (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy()))
                w = w->nextInFocusChain();
            return w;
        };
        QVERIFY(primeiraParada() != t->MSKCNPJ);
        if (terceiros) {
            servicos().navegador.aoAbrir(autorizar(QStringLiteral("GERENTE1"), QStringLiteral("segredo1")));
            t->OPTTER->click();
            QVERIFY(t->OPTTER->isChecked());
        } else {
            t->OPTJ->click();
            QVERIFY(t->FRAJURIDICA->isVisible());
        }
        QCOMPARE(primeiraParada(), static_cast<QWidget *>(t->MSKCNPJ));
        QCOMPARE(t->focusWidget(), static_cast<QWidget *>(t->TXTCONTA));
    }

    void limparGuardaDatasEEndereco()
    {
        auto t = abrir(pedidoCliente());
        preencherCheque(*t);
        t->TXTDDD->setText(QStringLiteral("11"));
        t->MSKFONE->setText(QStringLiteral("3322.4455"));
        t->MSKCPF->setText(QStringLiteral("123.456.789-09"));
        t->MSKCNPJ->setText(QStringLiteral("12.345.678/0001-95"));
        t->BTLIMPAR->click();
        QVERIFY(t->TXTNRCHEQUE->text().isEmpty());
        // The phone and the documents go back to their empty masks.
        QCOMPARE(t->MSKFONE->text(), QStringLiteral("____.____"));
        QCOMPARE(t->MSKCPF->text(), QStringLiteral("___.___.___-__"));
        QCOMPARE(t->MSKCNPJ->text(), QStringLiteral("__.___.___/____-__"));
        QVERIFY(t->TXTVALOR->text().isEmpty());
        QCOMPARE(t->CMBBANCO->currentIndex(), -1);
        QVERIFY(!t->LBLNRBANCO);
        // Clearing keeps the due date, "Conta Desde", the area code and the address, while the
        // bank goes both from the list and from the number kept beside it.
        QCOMPARE(t->MSKVENCIMENTO->text(), QStringLiteral("15/07/2024"));
        QCOMPARE(t->MSKCTADESDE->text(), QStringLiteral("03/2015"));
        QCOMPARE(t->TXTDDD->text(), QStringLiteral("11"));
        QCOMPARE(t->TXTENDCLI->text(), QStringLiteral("RUA DAS FLORES 120 "));
    }

    void teclasDoValor()
    {
        PedidoCheque p = pedidoCliente();
        p.valor.reset();
        auto t = abrir(p);
        t->TXTVALOR->setFocus();
        // The keys are filtered one at a time: the point and the letter are refused, the first
        // comma is taken and the second refused, so 1.2a3,4,5 leaves 123,45.
        QTest::keyClicks(t->TXTVALOR, QStringLiteral("1.2a3,4,5"));
        QCOMPARE(t->TXTVALOR->text(), QStringLiteral("123,45"));
        // Backspace has to pass the same filter, or a wrong digit could not be removed.
        QTest::keyClick(t->TXTVALOR, Qt::Key_Backspace);
        QCOMPARE(t->TXTVALOR->text(), QStringLiteral("123,4"));
        // Enter confirms: here the bank is still missing.
        QTest::keyClick(t->TXTVALOR, Qt::Key_Return);
        QCOMPARE(servicos().mensagens.ultimoTexto(), QStringLiteral("FAVOR INFORMAR O BANCO !"));
        // Letters typed elsewhere arrive in capitals.
        QTest::keyClicks(t->TXTTITULAR->isEnabled() ? t->TXTTITULAR : t->TXTSERIE, QStringLiteral("ab"));
        QVERIFY(t->TXTSERIE->text() == u"AB" || t->TXTTITULAR->text().endsWith(u"AB"));
    }

    void pessoaFisicaSemCliente()
    {
        // The request names no payer, due date, amount or invoice: the dialog falls back to a
        // person as holder, shows the empty date mask, and the invoice is stored as NULL.
        PedidoCheque p;
        p.modo = ModoCheque::Receber;
        auto t = abrir(p);
        QVERIFY(t->OPTF->isChecked());
        QVERIFY(t->FRAFISICA->isVisible());
        // Without a client found, the holder is typed.
        QVERIFY(t->TXTTITULAR->isEnabled());
        QVERIFY(t->TXTVALOR->text().isEmpty());
        QCOMPARE(t->MSKVENCIMENTO->text(), QStringLiteral("__/__/____"));
        preencherCheque(*t);
        retratar(*t, QStringLiteral("subcheque_fisica"));
        // The digits go in without punctuation and the mask formats them. The row keeps both
        // forms, 987.654.321-00 in CPF_CHQ and 98765432100 in CPFCNPJ_CHQ.
        t->MSKCPF->setText(QStringLiteral("98765432100"));
        t->TXTRG->setText(QStringLiteral("11.222.333-4"));
        retratar(*t, QStringLiteral("subcheque_fisica_rg"));
        // The document typed shows whole in its box.
        QVERIFY2(t->TXTRG->width() >= t->TXTRG->fontMetrics().horizontalAdvance(QStringLiteral("110.042.490.114")) + 8,
                 qPrintable(QString::number(t->TXTRG->width())));
        t->BtConfirmar->click();
        QVERIFY(t->resultado());
        QCOMPARE(teste::valor(QStringLiteral("SELECT CONCAT_WS('|', TP_CC, CPF_CHQ, CPFCNPJ_CHQ, RGIE_CHQ, IFNULL(cRS, '-')) "
                                   "FROM FIN_OPFI_CHQ_CTA_CADASTRO")),
                 QStringLiteral("F|987.654.321-00|98765432100|11.222.333-4|-"));
        QCOMPARE(teste::valor(QStringLiteral("SELECT IFNULL(NR_FATURA, '-') FROM FIN_CHQ_CADCHEQUE")), QStringLiteral("-"));
    }

    void pagamentoGravaParcelaXml_data()
    {
        QTest::addColumn<bool>("existente");
        QTest::addColumn<QString>("rotulo");
        QTest::addColumn<QString>("esperado");
        // The expected text follows the SELECT at the end of the case: item, number, original due
        // date, amount, label, due date of the cheque, fOpfi, OPFI, SPS and SIT_REG.
        QTest::newRow("parcela nova") << false << "002/003" << "2|002|2024-07-01|500.00|002/003|2024-07-05|2|6|729|E";
        // An empty label must not erase the stored one, so 002/003 survives while the amount goes
        // from 480.00 to 500.00. The next row shows a given label replacing it.
        QTest::newRow("parcela existente guarda o rotulo")
            << true << "" << "2|002|2024-07-01|500.00|002/003|2024-07-05|2|6|729|E";
        QTest::newRow("parcela existente com rotulo") << true << "002/004"
                                                      << "2|002|2024-07-01|500.00|002/004|2024-07-05|2|6|729|E";
    }

    void pagamentoGravaParcelaXml()
    {
        QFETCH(bool, existente);
        QFETCH(QString, rotulo);
        QFETCH(QString, esperado);
        if (existente)
            rodar(QStringLiteral("INSERT INTO XML_COBRANCA_DETALHE (VNRXML, ITEM, nDup, dVenc, vDup, NR_PAR, SIT_REG) "
                                 "VALUES (77, 1, '001', '2024-06-01', 100.00, '001/003', 'E'), "
                                 "(77, 2, '002', '2024-07-01', 480.00, '002/003', 'E')"));
        PedidoCheque p;
        p.modo = ModoCheque::Pagamento;
        // XML 77 and item 2 tell which instalment is written. Of the two amounts, 500,00 is the
        // one shown and stored in vDup; of the two dates, 01/07 goes to dVenc and 05/07 to the
        // label and DT_VCTO.
        p.parcela = ParcelaXmlCheque{77,
                                     2,
                                     QStringLiteral("002"),
                                     QDate(2024, 7, 1),
                                     texto::Dinheiro::doBrasil(u"500,00"),
                                     texto::Dinheiro::doBrasil(u"490,00"),
                                     rotulo,
                                     QDate(2024, 7, 5),
                                     2,
                                     6};
        auto t = abrir(p);
        QVERIFY(t->TABGERAL->isTabVisible(0));
        QVERIFY(!t->TABGERAL->isTabVisible(1));
        QVERIFY(t->FRAOPFI_CtaCC_CHQ_PROPRIO->isVisible());
        QVERIFY(!t->BTLIMPAR->isVisible());
        QCOMPARE(t->LBLvDUPLICATA->text(), QStringLiteral("500,00"));
        QCOMPARE(t->LBLDT_VENCTO->text(), QStringLiteral("05/07/2024"));
        QCOMPARE(t->CMBCONTA_CORRENTE->count(), 2); // active accounts only
        retratar(*t, QStringLiteral("subcheque_pagamento"));

        // The same button is pressed three times, each press getting one step further: first the
        // own account is asked for, then the cheque number, and only the third is accepted.
        t->BtConfirmar->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), QStringLiteral("POR FAVOR INFORME O NUMERO DA CONTA CORRENTE !"));
        teste::escolher(t->CMBCONTA_CORRENTE, QStringLiteral("ITAU EMPRESA"));
        t->BtConfirmar->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), QStringLiteral("POR FAVOR INFORME O NUMERO DO CHEQUE !"));
        // The number is kept as text, so its leading zeros come back in the result.
        QTest::keyClicks(t->TXTNRCHQ, QStringLiteral("000123"));
        t->BtConfirmar->click();
        QVERIFY(t->resultado());
        QCOMPARE(t->resultado()->cCTA, 2);
        QCOMPARE(t->resultado()->NR_CHQ, QStringLiteral("000123"));
        QCOMPARE(teste::valor(QStringLiteral("SELECT CONCAT_WS('|', ITEM, nDup, dVenc, vDup, NR_PAR, DT_VCTO, fOpfi, OPFI, SPS, "
                                   "SIT_REG) FROM XML_COBRANCA_DETALHE WHERE VNRXML = 77 AND ITEM = 2")),
                 esperado);
        // The other instalment of the XML is left alone.
        QCOMPARE(teste::valor(QStringLiteral("SELECT COUNT(*) FROM XML_COBRANCA_DETALHE WHERE VNRXML = 77 AND SPS = 729")),
                 QStringLiteral("1"));
    }

    void abridorRecebeOChequeConfirmado()
    {
        // The opener's request goes in, the confirmed cheque comes back.
        servicos().navegador.aoAbrir([](QDialog *d) {
            auto *t = qobject_cast<FINANCEIRO_SUBFRMCHEQUE *>(d);
            preencherCheque(*t);
            t->BtConfirmar->click();
            return t->result();
        });
        const std::optional<ChequeCapturado> r = capturarCheque(sessao(), pedidoCliente());
        QVERIFY(r);
        QCOMPARE(r->modo, ModoCheque::Receber);
        QCOMPARE(r->NR_CHQ, QStringLiteral("850001"));
        QCOMPARE(r->NR_BCO, 1);
        QCOMPARE(r->valor, texto::Dinheiro::doBrasil(u"1.234,56"));
        QCOMPARE(r->vencimento, std::optional<QDate>(QDate(2024, 7, 15)));
        QCOMPARE(QString::number(r->CTACHQ), teste::valor(QStringLiteral("SELECT CTACHQ FROM FIN_OPFI_CHQ_CTA_CADASTRO")));

        // Leaving without confirming gives nothing back and writes nothing.
        servicos().navegador.aoAbrir([](QDialog *d) {
            qobject_cast<FINANCEIRO_SUBFRMCHEQUE *>(d)->BtSair->click();
            return 0;
        });
        QVERIFY(!capturarCheque(sessao(), pedidoCliente()));
        // The one row is the cheque confirmed in the first half; leaving by the exit button added
        // none.
        QCOMPARE(teste::valor(QStringLiteral("SELECT COUNT(*) FROM FIN_CHQ_CADCHEQUE")), QStringLiteral("1"));
    }

    // The opener's title becomes the last one handed over, as a screen opened next
    // with nothing handed over reads it; an opener that hands none leaves the one
    // handed before.
    void tituloDoAbridorEntregue_data()
    {
        QTest::addColumn<QString>("origem");
        QTest::addColumn<QString>("ultimo");
        QTest::newRow("cash register") << u"CAIXA"_s << u"CAIXA"_s;
        QTest::newRow("account settlement") << u"ACERTO"_s << u"ACERTO"_s;
        QTest::newRow("posting screen") << u"CONTAS A RECEBER PSE-4218"_s << u"CONTAS A RECEBER PSE-4218"_s;
        QTest::newRow("nothing handed over") << QString() << u"CTRLE RECEITA"_s;
    }
    void tituloDoAbridorEntregue()
    {
        QFETCH(QString, origem);
        QFETCH(QString, ultimo);
        // The last title outlives a dialog, so each row first sets a known one. With an empty
        // origin it must still be there afterwards, and with a given origin it must have been
        // replaced.
        ui::TituloEntregue::registrar(u"CTRLE RECEITA"_s);
        PedidoCheque p = pedidoCliente();
        p.origem = origem;
        servicos().navegador.aoAbrir([](QDialog *d) {
            qobject_cast<FINANCEIRO_SUBFRMCHEQUE *>(d)->BtSair->click();
            return 0;
        });
        QVERIFY(!capturarCheque(sessao(), p));
        QCOMPARE(ui::TituloEntregue::ultimo(), ultimo);
    }

    void valorFixoDoAbridor()
    {
        PedidoCheque p = pedidoCliente();
        p.origem = QStringLiteral("FINANCIAMENTO");
        // The flag locks the amount box but still shows the value from the request.
        p.valorFixo = true;
        auto t = abrir(p);
        QVERIFY(!t->TXTVALOR->isEnabled());
        QCOMPARE(t->TXTVALOR->text(), QStringLiteral("1.234,56"));
    }

    // The starting mode takes the opener's amount and due date but shows no page,
    // offers only the exit, records nothing (not even on Enter in the amount) and
    // hands nothing back.
    void modoIniciarSoMostra()
    {
        const QString contagem = QStringLiteral("SELECT (SELECT COUNT(*) FROM FIN_CHQ_CADCHEQUE) + "
                                                "(SELECT COUNT(*) FROM FIN_OPFI_CHQ_CTA_CADASTRO)");
        // Accounts and cheques are counted together before the dialog opens, so a single
        // comparison at the end shows that neither table gained a row.
        const QString antes = teste::valor(contagem);
        PedidoCheque p = pedidoCliente();
        p.modo = ModoCheque::Iniciar;
        p.origem = QStringLiteral("FINANCIAMENTO");
        p.valorFixo = true;
        p.valor = texto::Dinheiro::doBrasil(u"333,33");
        p.vencimento = QDate(2024, 8, 10);
        // QVERIFY and QCOMPARE leave with a bare return, which does not fit a step that returns
        // int. What is seen is therefore collected in this list and compared once the call is
        // over.
        QStringList visto;
        servicos().navegador.aoAbrir([&visto](QDialog *d) {
            auto *t = qobject_cast<FINANCEIRO_SUBFRMCHEQUE *>(d);
            if (!t)
                return -1;
            visto << t->LBLPROCESSO << t->TXTVALOR->text() << t->MSKVENCIMENTO->text();
            const auto marca = [&visto](const char *nome, bool v) {
                visto << (QString::fromLatin1(nome) + (v ? u"+"_s : u"-"_s));
            };
            marca("TABGERAL", t->TABGERAL->isVisible());
            // A minus means the box is hidden or still enabled; with the pages not shown, the
            // expected minus comes from the box not being visible.
            marca("TXTVALOR", t->TXTVALOR->isVisible() && !t->TXTVALOR->isEnabled());
            marca("MSKVENCIMENTO", t->MSKVENCIMENTO->isVisible() && !t->MSKVENCIMENTO->isEnabled());
            for (QPushButton *b : {t->BtSair, t->BtConfirmar, t->BTCANCELAR, t->BTLIMPAR})
                marca(qPrintable(b->objectName()), b->isVisible());
            // Everything a received cheque needs is filled in first, so a missing field cannot be
            // the reason why Enter records nothing. The dialog must also still be open after it,
            // noted as "aberta+".
            preencherCheque(*t);
            QTest::keyClick(t->TXTVALOR, Qt::Key_Return);
            marca("aberta", t->isVisible());
            t->BtSair->click();
            return t->result();
        });
        QVERIFY(!capturarCheque(sessao(), p));
        QCOMPARE(visto, (QStringList{u"INICIAR"_s, u"333,33"_s, u"10/08/2024"_s, u"TABGERAL-"_s, u"TXTVALOR-"_s,
                                     u"MSKVENCIMENTO-"_s, u"BtSair+"_s, u"BtConfirmar-"_s, u"BTCANCELAR-"_s,
                                     u"BTLIMPAR-"_s, u"aberta+"_s}));
        QCOMPARE(teste::valor(contagem), antes);
    }
};

// The class declares Q_OBJECT inside a .cpp file, so the moc output has to be included in this
// same file, after the class definition.
ARV_TEST_MAIN(tst_FinanceiroSubfrmcheque)
#include "tst_financeiro_subfrmcheque.moc"
