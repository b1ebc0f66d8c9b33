// Card administrators, company credit cards and card receivable accounts: the
// rows each save, close and delete writes, the checks before them, the holder
// account picker and the displays, driven through the screens' widgets.
#include "teste_main.h"

#include "core/db/conexao.h"
#include "core/db/relogio.h"
#include "core/text/datas.h"
#include "core/ui/ajuda.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/quadro_busca.h"
#include "finance/ledger/cartoes_dados.h"
#include "finance/registrations/cards/financeiro_frmcadastro_adm.h"
#include "finance/registrations/cards/financeiro_frmcadastro_cartaocredito.h"
#include "registro_teste.h"
#include "tela_teste.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>

#include <algorithm>
#include <memory>
#include <stdexcept>

using namespace arv;
using namespace arv::cadastros;
using namespace Qt::StringLiterals;
using Resposta = ui::Mensagens::Resposta;

namespace {

// The tables init() empties before each test, after which kPartes puts its rows back under fixed
// keys. The brand and address tables are not among them: a test that changes a brand has to
// restore it itself, and address rows stay from one test to the next. Names keep the letter case
// the SQL below uses, which matters where the server tells table names apart by case.
const QStringList kTabelas{QStringLiteral("FINZTR_ADM_CARTAO"), QStringLiteral("FIN_OPFI_DESPESA_CCREDITO_CADASTRO"),
                           QStringLiteral("FIN_OPFI_RECEITA_CTARC_CADASTRO"), QStringLiteral("FIN_CONTA"),
                           QStringLiteral("FIN_CONTA_CTACC_BANCARIA"), QStringLiteral("SIS_RS_EMPRESA"),
                           QStringLiteral("SIS_RS_SOCIO"), QStringLiteral("sis_rs_instituicao_financeira")};

// Reads one value over a connection of its own, so it sees what the screens have committed and not
// a transaction still open elsewhere. When no value comes back the text "<null>" stands in, which
// makes a comparison fail visibly instead of matching an empty string.
QString um(const QString &sql, const db::Parametros &p = {})
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    return c.valor(sql, p).value_or(QStringLiteral("<null>"));
}

// Runs SQL straight on the test database, past the screens. The text may hold several statements,
// as kPartes does; the tests use it to prepare rows and to play the part of another workstation.
void rodar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"), sql);
}

// The messages shown so far and the answers prepared for the next questions. It returns a
// reference to the shared object, so clearing it or queueing an answer acts on what the screens
// use.
teste::MensagensRoteirizadas &mensagens()
{
    return teste::Servicos::atual().mensagens;
}

// User 7 on 1 June 2024. The saved rows are expected with CUS 7, and the day equals that of the
// clock set in initTestCase, so the date of the session and the date of the clock cannot disagree
// in a test.
db::Sessao sessaoTeste()
{
    db::Sessao s;
    s.CUS = 7;
    s.data = QDate(2024, 6, 1);
    return s;
}

// Picks an entry as a user would. setCurrentIndex alone does not emit activated, which Qt keeps
// for a user's choice, so the signal is sent by hand after the index is set. A text not in the
// list fails the test, but QVERIFY2 returns from this helper alone: the caller goes on with the
// old choice and may report more failures after the first.
void escolher(QComboBox *c, const QString &texto)
{
    const int i = c->findText(texto);
    QVERIFY2(i >= 0, qPrintable(texto));
    c->setCurrentIndex(i);
    Q_EMIT c->activated(i);
}

// Sends the box a focus-out event directly, so its checks on leaving run without an active window.
// The focus itself does not move: a test that asks for focusWidget() must not count on this
// helper.
void sairDa(QWidget *caixa)
{
    QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(caixa, &saida);
}

// Rows of the grid count from 1 for the data, with row 0 holding the titles, while the cellClicked
// signal counts the data rows from 0: row 1 is sent as 0. The current row is set before the
// signal, so that a handler reading it finds the row clicked.
void clicarLinha(ui::Grade *grade, int linha)
{
    grade->definirLinhaAtual(linha);
    Q_EMIT grade->cellClicked(linha - 1, 0);
}

// Types the text key by key instead of setting it, so that the key filter of the box takes part:
// "3,4." is left as "34". Return then starts the search. The box is cleared first, since keys
// would be added to what an earlier search left there.
void buscar(QLineEdit *pesquisa, const QString &texto)
{
    pesquisa->clear();
    QTest::keyClicks(pesquisa, texto);
    QTest::keyClick(pesquisa, Qt::Key_Return);
}

// Two administrators, a company with an open company current account at a bank
// of the central bank's number 1, a partner with an open personal current
// account, and a closed company account.
const QString kPartes = QStringLiteral(
    "INSERT INTO FINZTR_ADM_CARTAO (cAdmC, ADMINISTRADORA, CNPJ, SIT_REG) VALUES "
    "(1, 'CREDIPAG', '12.345.001/0001-57', 'E'), (2, 'REDEPAY', '22.345.002/0001-55', 'E');"
    "INSERT INTO SIS_RS_EMPRESA (CRS, RAZAO_SOCIAL, FANTASIA, IDcRS, IDtRS, CLASSE, CNPJ, IE, TELEFONE, SIT_REG) VALUES "
    "(501, 'VORNIX INDUSTRIA LTDA', 'VORNIX', 1, 10, 'J', '11.222.333/0001-81', '110042490114', '3333-4444', 'E');"
    "INSERT INTO SIS_RS_SOCIO (CRS, RAZAO_SOCIAL, IDcRS, IDtRS, CLASSE, CPF, RG, SIT_REG) VALUES "
    "(501, 'CARLOS SOCIO', 1, 7, 'F', '123.456.789-09', '12.345.678-9', 'E');"
    "INSERT INTO sis_rs_instituicao_financeira (CRS, AGENCIA, GERENTE, NR_BCO, RAZAO_SOCIAL, TELEFONE, SIT_REG) "
    "VALUES (701, '0001', 'ANA', 1, 'BB AGENCIA CENTRO', '3000-0000', 'E');"
    "INSERT INTO FIN_CONTA (cCTA, NOME_CONTA, DV_CTA, IDtCTA, IDeCTA, IDtRS, cRS, cMO, DT_ABERTURA, SPS, SIT_REG) VALUES "
    "(9001, 'EMPRESA 77', '3', 1, 2, 10, 501, 1, '2021-03-05', 785, 'E'),"
    "(9002, 'SOCIO 77', NULL, 1, 1, 7, 501, 1, NULL, 785, 'E'),"
    "(9003, 'FECHADA 77', '1', 1, 2, 10, 501, 1, '2020-01-01', 786, 'E');"
    "INSERT INTO FIN_CONTA_CTACC_BANCARIA (cCTA, cBCO, TP_CC, SIT_REG) VALUES (9001, 701, 'J', 'E');");

// A complete record that serves both variants: the fields of the card and those of the receivable
// account are filled together, and linhaDespesa and linhaReceita show which of them each table
// receives. It refers to account 9001 and administrator 1 of kPartes, so a test that deletes one
// of these changes what saving or showing this record does.
RegistroCartao novoCartao(VarianteCartao v)
{
    RegistroCartao r;
    r.variante = v;
    r.inclusao = true;
    r.numero = QStringLiteral("4411");
    r.cCTA = QStringLiteral("9001");
    r.cADMC = QStringLiteral("1");
    r.tBand = QStringLiteral("2");
    r.IDtRC = QStringLiteral("3");
    r.TXJR_ROT = texto::Taxa::doBrasil(u"2,5");
    r.LIMITE_CREDITO = texto::Dinheiro::doBrasil(u"5000");
    r.PPGTO = QStringLiteral("30");
    r.DIA = QStringLiteral("10");
    r.DIAB = QStringLiteral("1");
    r.TX_FIN = texto::Taxa::doBrasil(u"1,99");
    r.TX_credito = texto::Taxa::doBrasil(u"12");
    r.TX_debito = texto::Taxa::doBrasil(u"0,5");
    // Thirty-five digits beginning with zeros: stored as a number it would lose both the zeros and
    // the last places, so gravarValores shows that it is kept as text.
    r.nr_maquina = QStringLiteral("00912345678901234567890123456789012");
    r.nr_maxparc = QStringLiteral("12");
    r.prazo_credito = QStringLiteral("30");
    r.prazo_debito = QStringLiteral("1");
    // The open status differs by variant, 764 for a card and 785 for a receivable account. Closing
    // turns them into 765 and 786, as ciclo checks.
    r.SPS = v == VarianteCartao::Despesa ? QStringLiteral("764") : QStringLiteral("785");
    r.CUS = 7;
    return r;
}

// Folds the row into one text so that a single comparison covers each listed column. CONCAT_WS
// leaves out NULL columns together with their separator, so a NULL shows up as a shorter text and
// not as an empty place. The order is relied on: the text ends in status, bar and SIT_REG, and
// tests cut that end off with right(5) or right(1).
QString linhaDespesa(const QString &chave)
{
    return um(QStringLiteral("SELECT CONCAT_WS('|', CARTAO_CREDITO, cCTA, cADMC, tBand, TXJR_ROT, PPGTO, DIA, DIAB, "
                             "LIMITE_CREDITO, CUS, DT_EM, SPS, SIT_REG) FROM FIN_OPFI_DESPESA_CCREDITO_CADASTRO "
                             "WHERE NR_CCREDITO = ?"),
              {chave});
}

// The counterpart for the receivable accounts, with the same ending of status and SIT_REG so that
// the tests can cut both variants alike. Its user column stands before the date, as in the card's
// row, but the rates and terms lie between the brand and the user.
QString linhaReceita(const QString &chave)
{
    return um(QStringLiteral("SELECT CONCAT_WS('|', IDtRC, CONTA_CARTAO, cCTA, cADMC, tBand, TX_FIN, TX_credito, "
                             "TX_debito, nr_maquina, nr_maxparc, prazo_credito, prazo_debito, cus, DT_EM, SPS, SIT_REG) "
                             "FROM FIN_OPFI_RECEITA_CTARC_CADASTRO WHERE NR_RC = ?"),
              {chave});
}

// Takes the highest key for the record saved last. This serves because init() empties both tables
// and the tests that call it have saved a single record by then.
QString ultimaChave(VarianteCartao v)
{
    return v == VarianteCartao::Despesa ? um(QStringLiteral("SELECT MAX(NR_CCREDITO) FROM FIN_OPFI_DESPESA_CCREDITO_CADASTRO"))
                                        : um(QStringLiteral("SELECT MAX(NR_RC) FROM FIN_OPFI_RECEITA_CTARC_CADASTRO"));
}

} // namespace

// Lets the variant travel through addColumn and QFETCH. The macro has to stand outside every
// namespace, and before the first use of the type as a test column.
Q_DECLARE_METATYPE(arv::cadastros::VarianteCartao)

class tst_Cartoes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // "AJUDA" hands the help window nothing of the screen: it gets the last title
    // handed over in the run, as from the main menu.
    void ajudaSemTituloProprio_data()
    {
        // The rows come from the shared helper, which supplies the column "ultimo" fetched below.
        teste::linhasDoUltimoTitulo();
    }
    void ajudaSemTituloProprio()
    {
        QFETCH(QString, ultimo);
        const teste::AjudaContada ajuda;
        // Both variants are tried within one row. The title the help receives must equal the one
        // handed over before, which would fail as soon as either screen put in a title of its own.
        for (const VarianteCartao v : {VarianteCartao::Despesa, VarianteCartao::Receita}) {
            auto t = std::make_unique<FINANCEIRO_FRMCADASTRO_CARTAOCREDITO>(v, sessaoTeste());
            t->INICIAR_TELA();
            t->show();
            QCOMPARE(teste::tituloDaAjuda(ajuda, t->botao(ui::Tela::Botao::BTAJUDA), ultimo), ultimo);
        }
    }

    // Qt Test runs this slot before all the others, wherever it is declared. The clock is fixed at
    // 10:30:00 on 1 June 2024, so the inclusion date and time of a saved row can be compared as
    // plain text, such as "2024-06-01" and "10:30:00".
    void initTestCase()
    {
        db::definirRelogio([] { return QDateTime(QDate(2024, 6, 1), QTime(10, 30, 0)); });
    }

    // Each test starts from the same rows. The tables are emptied before kPartes is inserted,
    // because its fixed keys would otherwise meet the rows of the test before; the services are
    // cleared last, so the set-up leaves no message behind.
    void init()
    {
        teste::BancoTeste::atual().limpar(QStringLiteral("arventis"), kTabelas);
        rodar(kPartes);
        teste::Servicos::atual().limpar();
    }

    // ---- Card administrators -------------------------------------------------------

    // A name is taken once among the live administrators, on include and on alter;
    // a deleted one's name is free again, and an administrator keeps its own.
    void administradoraNomeUnico_data()
    {
        QTest::addColumn<bool>("inclusao");
        QTest::addColumn<int>("cAdmC");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("aceita");
        // An inclusion goes with key 0, an alteration with the key it changes. Keys 1 and 2 are
        // the live administrators of kPartes; key 3 is the deleted one, which the test adds
        // itself.
        QTest::newRow("inclui nome vivo") << true << 0 << "CREDIPAG" << false;
        QTest::newRow("inclui nome novo") << true << 0 << "NETCARD" << true;
        QTest::newRow("inclui nome de excluida") << true << 0 << "ANTIGA" << true;
        QTest::newRow("altera para nome de outra") << false << 2 << "CREDIPAG" << false;
        QTest::newRow("altera mantendo o proprio") << false << 1 << "CREDIPAG" << true;
        QTest::newRow("altera para nome de excluida") << false << 2 << "ANTIGA" << true;
        QTest::newRow("altera excluida") << false << 3 << "OUTRA" << false;
    }

    void administradoraNomeUnico()
    {
        QFETCH(bool, inclusao);
        QFETCH(int, cAdmC);
        QFETCH(QString, nome);
        QFETCH(bool, aceita);
        // The deleted administrator is added here and not in kPartes, so the other tests keep two
        // administrators. Its SIT_REG is 'X' and that of a live row 'E'.
        rodar(QStringLiteral("INSERT INTO FINZTR_ADM_CARTAO (cAdmC, ADMINISTRADORA, CNPJ, SIT_REG) "
                             "VALUES (3, 'ANTIGA', '32.345.003/0001-53', 'X')"));
        qint32 chave = 0;
        // Saves without the screen, so the rule on names is tested where the row is written. The
        // CNPJ belongs to no row of the set-up, which lets the checks below tell whether this
        // attempt wrote anything.
        const db::Verificacao v =
            GRAVAR_ADM_CARTAO({inclusao, cAdmC, nome, QStringLiteral("45.678.001/0001-28")}, &chave);
        QCOMPARE(v.ok, aceita);
        const QString vivas = um(QStringLiteral("SELECT COUNT(*) FROM FINZTR_ADM_CARTAO WHERE SIT_REG = 'E' "
                                                "AND ADMINISTRADORA = ?"),
                                 {nome});
        if (!aceita) {
            QVERIFY(v.aviso);
            // Two different refusals: altering key 3 finds no live row to change, while the other
            // refused cases meet a live administrator that holds the name already.
            QCOMPARE(v.aviso->texto, cAdmC == 3 ? kNenhumRegistro : kAdministradoraDuplicada);
            QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM FINZTR_ADM_CARTAO WHERE CNPJ = '45.678.001/0001-28'")),
                     QStringLiteral("0"));
            return;
        }
        // One live row bears the name in each accepted case. For "altera mantendo o proprio" it is
        // the row itself, and for a name taken over from 'ANTIGA' the deleted row is not counted.
        QCOMPARE(vivas, QStringLiteral("1"));
        QCOMPARE(um(QStringLiteral("SELECT CONCAT_WS('|', ADMINISTRADORA, CNPJ, SIT_REG) FROM FINZTR_ADM_CARTAO "
                                   "WHERE cAdmC = ?"),
                    {chave}),
                 nome + QStringLiteral("|45.678.001/0001-28|E"));
        // On inclusion the key comes back through the out parameter and must be that of the row
        // just added, here the highest in the table.
        if (inclusao)
            QCOMPARE(QString::number(chave), um(QStringLiteral("SELECT MAX(cAdmC) FROM FINZTR_ADM_CARTAO")));
    }

    // Two workstations including one name: the second waits for the first, and once
    // the first has committed it is refused.
    void administradoraNomeSobTrava()
    {
        // Plays the first workstation: the row is inserted in an open transaction, so it holds its
        // locks but is not yet visible to other connections.
        db::Conexao a = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        db::Transacao ta(a);
        a.executar(QStringLiteral("INSERT INTO FINZTR_ADM_CARTAO (ADMINISTRADORA, CNPJ, SIT_REG) VALUES ('DUPLA', NULL, 'E')"));
        // Drops the connections kept for reuse, so that the one opened next is new and, once
        // handed back, the one the save takes up.
        db::esvaziarConexoesGuardadas();
        {
            // The block matters: b is handed back when it ends, and its session setting goes with
            // it. The save below then waits one second for the lock instead of the server's usual,
            // much longer time.
            db::Conexao b = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            b.executar(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1"));
        }
        // While the first transaction is open the save cannot decide whether the name is free. It
        // waits, the wait runs out, and that surfaces as an exception and not as a refusal with a
        // message.
        QVERIFY_THROWS_EXCEPTION(std::exception,
                                 GRAVAR_ADM_CARTAO({true, 0, QStringLiteral("DUPLA"), QStringLiteral("x")}));
        // The connection with the one-second wait is dropped here, so neither the save below nor
        // later tests inherit the short limit.
        db::esvaziarConexoesGuardadas();
        ta.confirmar();
        // The same save after the commit: the name is now visible, so the answer is an ordinary
        // refusal, and the table still holds the single row of the first workstation.
        const db::Verificacao v = GRAVAR_ADM_CARTAO({true, 0, QStringLiteral("DUPLA"), QStringLiteral("x")});
        QVERIFY(!v.ok);
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM FINZTR_ADM_CARTAO WHERE ADMINISTRADORA = 'DUPLA'")),
                 QStringLiteral("1"));
    }

    void administradoraConsiste_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("cnpj");
        QTest::addColumn<QStringList>("esperadas");
        QTest::addColumn<QString>("foco");
        const QString invalido = QStringLiteral("O CNPJ INFORMADO NÃO E VALIDO DE ACORDO COM AS REGRAS DA RECEITA "
                                                "FEDERAL - POR FAVOR VERIFIQUE O NUMERO INFORMADO");
        // With both boxes empty a single message is expected, the one about the name: the checks
        // stop at the first box that fails, and the focus is left there.
        QTest::newRow("tudo vazio") << "" << "" << QStringList{QStringLiteral("É Obrigatório a Descrição do Caixa !")}
                                    << "TXTDESCRICAO";
        QTest::newRow("sem cnpj") << "NOVA" << "" << QStringList{QStringLiteral("POR FAVOR INFORMAR O CNPJ")}
                                  << "MSKCNPJ";
        // A CNPJ left unfinished gets the same message as one with wrong check digits, not the one
        // for an empty box.
        QTest::newRow("cnpj pela metade") << "NOVA" << "12345" << QStringList{invalido} << "MSKCNPJ";
        // Its untyped places, read as zeros, agree with the check digits.
        QTest::newRow("cnpj pela metade, zeros") << "NOVA" << "00000000" << QStringList{invalido} << "MSKCNPJ";
        // An empty focus column marks the row that is expected to save; the test below chooses its
        // final checks by it.
        QTest::newRow("valido") << "NOVA" << "45678001000128" << QStringList{} << "";
    }

    void administradoraConsiste()
    {
        QFETCH(QString, nome);
        QFETCH(QString, cnpj);
        QFETCH(QStringList, esperadas);
        QFETCH(QString, foco);
        FINANCEIRO_FRMCADASTRO_ADM t(sessaoTeste());
        t.INICIAR_TELA();
        t.show();
        escolher(t.CMBSEL, QStringLiteral("INCLUIR ADM CARTAO"));
        t.TXTDESCRICAO->setText(nome);
        t.MSKCNPJ->setText(cnpj);
        // Forgets what choosing the step and filling the boxes may have told, so that the list
        // compared below holds the messages of the save alone.
        mensagens().limpar();
        t.botao(ui::Tela::Botao::BTSALVAR)->click();
        QCOMPARE(mensagens().textos(), esperadas);
        if (!foco.isEmpty()) {
            // After a refusal the screen stays in the inclusion with the cursor in the box at
            // fault, so the entry can be corrected and saved again. After a save it goes back to
            // the start.
            QCOMPARE(t.focusWidget()->objectName(), foco);
            QCOMPARE(t.LBLPROCESSO, QStringLiteral("INCLUIR"));
        } else {
            QCOMPARE(t.LBLPROCESSO, QStringLiteral("INICIAR"));
        }
    }

    // Include, find, alter and delete through the widgets.
    void administradoraPelosControles()
    {
        auto t = std::make_unique<FINANCEIRO_FRMCADASTRO_ADM>(sessaoTeste());
        t->INICIAR_TELA();
        t->show();
        auto *salvar = t->botao(ui::Tela::Botao::BTSALVAR);
        escolher(t->CMBSEL, QStringLiteral("INCLUIR ADM CARTAO"));
        QCOMPARE(t->LBLcAdmC->text(), QStringLiteral("NOVO"));
        QVERIFY(!salvar->isVisible());
        QTest::keyClicks(t->TXTDESCRICAO, QStringLiteral("netcard sa"));
        QCOMPARE(t->TXTDESCRICAO->text(), QStringLiteral("NETCARD SA"));
        // The save button is hidden when the inclusion opens and appears once the description has
        // been typed and left, which is why the focus-out event is sent before the check.
        sairDa(t->TXTDESCRICAO);
        QVERIFY(salvar->isVisible());
        // A CNPJ with a wrong check digit is refused on leaving the box.
        QTest::keyClicks(t->MSKCNPJ, QStringLiteral("45678001000129"));
        sairDa(t->MSKCNPJ);
        // The last digit typed is 9 where the check digit is 8. The box is emptied back to its
        // mask and one message is shown; the count of one is checked again after the save, to show
        // that the corrected number and the save add none.
        QCOMPARE(t->MSKCNPJ->texto(), QStringLiteral("__.___.___/____-__"));
        QCOMPARE(mensagens().vistas().size(), size_t(1));
        QTest::keyClicks(t->MSKCNPJ, QStringLiteral("45678001000128"));
        sairDa(t->MSKCNPJ);
        salvar->click();
        QCOMPARE(mensagens().vistas().size(), size_t(1));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(t->LBLcAdmC->text(), QString());
        const QString chave = um(QStringLiteral("SELECT MAX(cAdmC) FROM FINZTR_ADM_CARTAO"));
        QCOMPARE(um(QStringLiteral("SELECT CONCAT_WS('|', ADMINISTRADORA, CNPJ, SIT_REG) FROM FINZTR_ADM_CARTAO "
                                   "WHERE cAdmC = ?"),
                    {chave}),
                 QStringLiteral("NETCARD SA|45.678.001/0001-28|E"));

        // Found by the end of its name, shown, altered.
        escolher(t->CMBSEL, QStringLiteral("ALTERAR / EXCLUIR ADM CARTAO"));
        // The search asks for the end of the name: "SA" closes the name just included and neither
        // of those in kPartes, so one row is expected.
        t->FRAGRID->OPTFIM->setChecked(true);
        buscar(t->TXTPESQUISA, QStringLiteral("SA"));
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t->GRIDDADOS->textosLinha(1),
                 (QStringList{chave, QStringLiteral("NETCARD SA"), QStringLiteral("45.678.001/0001-28")}));
        clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QVERIFY(!t->FRACADSTRO->isEnabled());
        QVERIFY(t->botao(ui::Tela::Botao::BtExcluir)->isVisible());
        t->botao(ui::Tela::Botao::BtAlterar)->click();
        // The name of the live administrator 2. The save is refused and the screen stays in
        // "ALTERAR", so the next name can be set and saved without picking the record again.
        t->TXTDESCRICAO->setText(QStringLiteral("REDEPAY"));
        salvar->click();
        QCOMPARE(mensagens().ultimoTexto(), kAdministradoraDuplicada);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("ALTERAR"));
        t->TXTDESCRICAO->setText(QStringLiteral("NETCARD BR"));
        salvar->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(um(QStringLiteral("SELECT ADMINISTRADORA FROM FINZTR_ADM_CARTAO WHERE cAdmC = ?"), {chave}),
                 QStringLiteral("NETCARD BR"));

        // Delete: No keeps it, Yes marks it.
        escolher(t->CMBSEL, QStringLiteral("ALTERAR / EXCLUIR ADM CARTAO"));
        t->FRAGRID->OPTQQPARTE->setChecked(true);
        buscar(t->TXTPESQUISA, QStringLiteral("NETCARD"));
        clicarLinha(t->GRIDDADOS, 1);
        // The answer has to be queued before the click, because the question is asked and answered
        // while the click is being handled. With No the record stays on show in "SEL".
        mensagens().responder(Resposta::Nao);
        t->botao(ui::Tela::Botao::BtExcluir)->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(mensagens().ultimoTexto(), QStringLiteral("DESEJA REALMENTE EXLUIR ESTA ADM DE CARTAO ?"));
        mensagens().responder(Resposta::Sim);
        t->botao(ui::Tela::Botao::BtExcluir)->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        // Deleting keeps the row and turns its SIT_REG to 'X', which is why the same key can still
        // be read here.
        QCOMPARE(um(QStringLiteral("SELECT SIT_REG FROM FINZTR_ADM_CARTAO WHERE cAdmC = ?"), {chave}), QStringLiteral("X"));
        // None of the refusals and questions on the way may have ended the program; that is left
        // for failures, as falhaRegistraEtiqueta shows.
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
    }

    // What was typed under "NOVO" before a search step is not shown as the
    // administrator picked: one deleted since the list was read shows empty
    // fields, one stored without a CNPJ an empty CNPJ box.
    void administradoraEscolhidaNaoHerdaODigitado_data()
    {
        QTest::addColumn<bool>("excluida");
        QTest::addColumn<QString>("nome");
        QTest::newRow("excluida depois da lista") << true << QString();
        QTest::newRow("sem CNPJ") << false << QStringLiteral("CREDIPAG");
    }

    void administradoraEscolhidaNaoHerdaODigitado()
    {
        QFETCH(bool, excluida);
        QFETCH(QString, nome);
        // Both rows of data run without a stored CNPJ, so a CNPJ seen after the pick could come
        // from nowhere but the typing below.
        rodar(QStringLiteral("UPDATE FINZTR_ADM_CARTAO SET CNPJ = NULL WHERE cAdmC = 1"));
        FINANCEIRO_FRMCADASTRO_ADM t(sessaoTeste());
        t.INICIAR_TELA();
        t.show();
        escolher(t.CMBSEL, QStringLiteral("INCLUIR ADM CARTAO"));
        QTest::keyClicks(t.TXTDESCRICAO, QStringLiteral("NETCARD SA"));
        QTest::keyClicks(t.MSKCNPJ, QStringLiteral("45678001000128"));
        // The step is changed with the inclusion neither saved nor cancelled: this is what could
        // leave the typed name and CNPJ in the boxes.
        escolher(t.CMBSEL, QStringLiteral("ALTERAR / EXCLUIR ADM CARTAO"));
        buscar(t.TXTPESQUISA, QStringLiteral("CREDIPAG"));
        QCOMPARE(t.GRIDDADOS->linhasDados(), 1);
        // The deletion falls between reading the list and clicking in it, so the grid still offers
        // a row whose record is no longer live.
        if (excluida)
            excluirAdministradora(1);
        clicarLinha(t.GRIDDADOS, 1);
        QCOMPARE(t.LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(t.LBLcAdmC->text(), QStringLiteral("1"));
        // The key shown is that of the row clicked in either case, but the name comes from the
        // record: empty once it is deleted.
        QCOMPARE(t.TXTDESCRICAO->text(), nome);
        QVERIFY(t.MSKCNPJ->vazia());
    }

    // An administrator deleted on another workstation after the list was read is
    // not brought back by altering it from this one: the save is refused, the row
    // stays deleted and the screen stays on the alteration.
    void administradoraExcluidaNaoVoltaPelaAlteracao()
    {
        FINANCEIRO_FRMCADASTRO_ADM t(sessaoTeste());
        t.INICIAR_TELA();
        t.show();
        escolher(t.CMBSEL, QStringLiteral("ALTERAR / EXCLUIR ADM CARTAO"));
        buscar(t.TXTPESQUISA, QStringLiteral("CREDIPAG"));
        QCOMPARE(t.GRIDDADOS->linhasDados(), 1);
        // IFNULL keeps the place of an absent CNPJ, which CONCAT_WS would leave out. The text
        // begins with SIT_REG and a bar, so mid(2) cuts off "E|" and keeps name and CNPJ to be
        // compared again after the refused save.
        const QString kLinha = QStringLiteral("SELECT CONCAT_WS('|', SIT_REG, ADMINISTRADORA, IFNULL(CNPJ, 'NULL')) "
                                              "FROM FINZTR_ADM_CARTAO WHERE cAdmC = 1");
        const QString antes = um(kLinha).mid(2);
        excluirAdministradora(1);
        clicarLinha(t.GRIDDADOS, 1);
        QVERIFY(t.botao(ui::Tela::Botao::BtAlterar)->isVisible());
        t.botao(ui::Tela::Botao::BtAlterar)->click();
        QCOMPARE(t.LBLPROCESSO, QStringLiteral("ALTERAR"));
        // The boxes are filled in again because a deleted administrator is shown with empty ones.
        // Without this the save would stop at the check for a description and never reach the row.
        QTest::keyClicks(t.TXTDESCRICAO, QStringLiteral("CREDIPAG"));
        QTest::keyClicks(t.MSKCNPJ, QStringLiteral("45678001000128"));
        sairDa(t.MSKCNPJ);
        mensagens().limpar();
        t.botao(ui::Tela::Botao::BTSALVAR)->click();
        QCOMPARE(mensagens().textos(), QStringList{kNenhumRegistro});
        QCOMPARE(t.LBLPROCESSO, QStringLiteral("ALTERAR"));
        // Only SIT_REG differs from before: the deletion stands, and the CNPJ typed here has not
        // reached the row.
        QCOMPARE(um(kLinha), QStringLiteral("X|") + antes);
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM FINZTR_ADM_CARTAO WHERE SIT_REG = 'E' AND ADMINISTRADORA = "
                                   "'CREDIPAG'")),
                 QStringLiteral("0"));
    }

    // The administrators' row of buttons from left to right, along the top over
    // "SELECIONE".
    void administradoraOrdemDosBotoes()
    {
        FINANCEIRO_FRMCADASTRO_ADM t(sessaoTeste());
        t.INICIAR_TELA();
        t.show();
        // Positions are settled once the window has really been shown; measured earlier, the
        // buttons might still lie at their initial places.
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        using B = ui::Tela::Botao;
        QList<QPushButton *> botoes;
        for (B b : {B::BTSALVAR, B::BtAlterar, B::BtExcluir, B::BtCancelar, B::BTAJUDA, B::BTSAIR}) {
            // The start step does not show each of these buttons, and a hidden one takes no place
            // in a layout. They are shown together so that the order of the whole row can be read.
            t.botao(b)->show();
            botoes << t.botao(b);
        }
        QCoreApplication::processEvents();
        // Sorts by the left edge and then reads the captions, so the test fixes the order on the
        // screen and not the order in which the buttons were created.
        std::sort(botoes.begin(), botoes.end(), [](QPushButton *a, QPushButton *b) { return a->x() < b->x(); });
        QStringList ordem;
        for (QPushButton *b : botoes)
            ordem << b->text();
        QCOMPARE(ordem, (QStringList{QStringLiteral("&Excluir"), QStringLiteral("&Cancelar"), QStringLiteral("&Alterar"),
                                     QStringLiteral("&Salvar"), QStringLiteral("AJUDA"), QStringLiteral("&Sair")}));
        // The buttons and the frame may have different parents, so both are mapped to the screen's
        // own coordinates before they are compared. The lower edge of each button must not pass
        // the top of the frame.
        const int topoOpcao = t.FRAOPCAO->mapTo(&t, QPoint(0, 0)).y();
        for (QPushButton *b : botoes)
            QVERIFY2(b->mapTo(&t, QPoint(0, 0)).y() + b->height() <= topoOpcao, qPrintable(b->objectName()));
        teste::retratar(t, QStringLiteral("adm_cartao_inicio"));
        escolher(t.CMBSEL, QStringLiteral("INCLUIR ADM CARTAO"));
        teste::retratar(t, QStringLiteral("adm_cartao_passo"));
        // The whole window, its frame included, has to fit a display of 1024 by 768.
        QVERIFY(t.frameGeometry().width() <= 1024);
        QVERIFY(t.frameGeometry().height() <= 768);
        t.hide();
    }

    void administradoraBuscaDetalhada()
    {
        FINANCEIRO_FRMCADASTRO_ADM t(sessaoTeste());
        t.INICIAR_TELA();
        t.show();
        escolher(t.CMBSEL, QStringLiteral("CONSULTAR ADM CARTAO"));
        QTest::keyClicks(t.TXTPESQUISA, QStringLiteral("RED"));
        QCOMPARE(t.GRIDDADOS->linhasDados(), 0); // Enter mode: typing alone finds nothing
        // A click on the name's caption switches the search to work at each key. "RED" occurs in
        // the names of both administrators, but with the "E" added now the text fits the second
        // alone, so one row is expected without Return.
        QTest::mouseClick(t.FRAGRID->LBLMNOME, Qt::LeftButton);
        QCOMPARE(t.FRAGRID->title(), QStringLiteral("GRID DIRETO - DIGITE -BUSCA DETALHADA"));
        QTest::keyClicks(t.TXTPESQUISA, QStringLiteral("E"));
        QCOMPARE(t.GRIDDADOS->linhasDados(), 1);
        // Comma and point are refused by the box itself, so the text and with it the search stay
        // as they were.
        QTest::keyClicks(t.TXTPESQUISA, QStringLiteral(",."));
        QCOMPARE(t.TXTPESQUISA->text(), QStringLiteral("REDE"));
        // The label empties the box but does not search again: the row found before is still
        // listed afterwards.
        QTest::mouseClick(t.findChild<QLabel *>(QStringLiteral("LBLLIMPARPESQUISA")), Qt::LeftButton);
        QCOMPARE(t.TXTPESQUISA->text(), QString());
        QCOMPARE(t.GRIDDADOS->linhasDados(), 1);
    }

    // ---- Card account records ---------------------------------------------------------

    void gravarValores()
    {
        qint32 d = 0;
        // Shows how the typed values are stored: a rate of "2,5" as 2.5000 with four decimals, a
        // limit of 5000 as 5000.00 with two. The record carries no inclusion date, yet the row has
        // one: the save supplies it.
        QVERIFY(GRAVAR_CARTAO(novoCartao(VarianteCartao::Despesa), &d).ok);
        QCOMPARE(linhaDespesa(QString::number(d)),
                 QStringLiteral("4411|9001|1|2|2.5000|30|10|1|5000.00|7|2024-06-01|764|E"));
        // The hour is not part of the record either; it is that of the clock fixed in
        // initTestCase, which proves that the save asks that clock and not the computer's.
        QCOMPARE(um(QStringLiteral("SELECT HR_EM FROM FIN_OPFI_DESPESA_CCREDITO_CADASTRO WHERE NR_CCREDITO = ?"), {d}),
                 QStringLiteral("10:30:00"));
        qint32 r = 0;
        QVERIFY(GRAVAR_CARTAO(novoCartao(VarianteCartao::Receita), &r).ok);
        QCOMPARE(linhaReceita(QString::number(r)),
                 QStringLiteral("3|4411|9001|1|2|1.9900|12.0000|0.5000|00912345678901234567890123456789012|12|30|1|7|"
                                "2024-06-01|785|E"));
    }

    // An update writes only what is given, never the status or the inclusion data,
    // and never reaches a deleted record.
    void alterarSoOQueFoiDado()
    {
        qint32 chave = 0;
        QVERIFY(GRAVAR_CARTAO(novoCartao(VarianteCartao::Despesa), &chave).ok);
        // Moves the stored status away from 764, the value the update below carries. Without this
        // step a status wrongly written would look the same as one left alone.
        rodar(QStringLiteral("UPDATE FIN_OPFI_DESPESA_CCREDITO_CADASTRO SET SPS = 765"));
        // A record with little more than its key. The day and the administrator are meant to be
        // written; the user and the status are filled with values that must not arrive.
        RegistroCartao r;
        r.variante = VarianteCartao::Despesa;
        r.chave = chave;
        r.DIA = QStringLiteral("15");
        r.cADMC = QStringLiteral("2");
        r.CUS = 99;
        r.SPS = QStringLiteral("764");
        QVERIFY(GRAVAR_CARTAO(r).ok);
        // Compared with the row first saved, the administrator went from 1 to 2 and the day from
        // 10 to 15. The user is still 7 and not 99, the status 765 and not 764, and the fields not
        // given keep their values.
        QCOMPARE(linhaDespesa(QString::number(chave)),
                 QStringLiteral("4411|9001|2|2|2.5000|30|15|1|5000.00|7|2024-06-01|765|E"));
        excluirCartao(VarianteCartao::Despesa, chave);
        // The very record that was accepted a moment ago is refused now, so the deletion is what
        // makes the difference.
        const db::Verificacao v = GRAVAR_CARTAO(r);
        QVERIFY(!v.ok);
        QCOMPARE(v.aviso->texto, kNenhumRegistro);
        QCOMPARE(um(QStringLiteral("SELECT SIT_REG FROM FIN_OPFI_DESPESA_CCREDITO_CADASTRO WHERE NR_CCREDITO = ?"),
                    {chave}),
                 QStringLiteral("X"));
    }

    // A card is never tied to a deleted administrator.
    void administradoraExcluidaRecusada()
    {
        // Administrator 1 is the one novoCartao refers to. The save has to look it up again at the
        // moment of writing and leaves the table empty.
        excluirAdministradora(1);
        qint32 chave = 0;
        const db::Verificacao v = GRAVAR_CARTAO(novoCartao(VarianteCartao::Receita), &chave);
        QVERIFY(!v.ok);
        QCOMPARE(v.aviso->texto, kAdministradoraDaConta);
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM FIN_OPFI_RECEITA_CTARC_CADASTRO")), QStringLiteral("0"));
        // Looking the name up yields no code either, because a deleted administrator does not
        // count there.
        QVERIFY(!codigoAdministradora(QStringLiteral("CREDIPAG")));
    }

    // Include -> find -> show -> alter -> close -> delete, through the widgets, in both variants.
    void ciclo_data()
    {
        // The two variants under the column "variante". Later tests that run for both call this
        // slot from their own data slots, so a change to the column or the rows reaches them too.
        QTest::addColumn<VarianteCartao>("variante");
        QTest::newRow("cartao de credito") << VarianteCartao::Despesa;
        QTest::newRow("conta cartao") << VarianteCartao::Receita;
    }

    void ciclo()
    {
        QFETCH(VarianteCartao, variante);
        const bool despesa = variante == VarianteCartao::Despesa;
        const QString nome = despesa ? QStringLiteral("CARTAO DE CREDITO") : QStringLiteral("CONTA CARTAO");
        auto t = std::make_unique<FINANCEIRO_FRMCADASTRO_CARTAOCREDITO>(variante, sessaoTeste());
        t->INICIAR_TELA();
        t->show();
        auto *salvar = t->botao(ui::Tela::Botao::BTSALVAR);
        // The tabs with the record stay hidden until a row is picked; before that the screen shows
        // the search.
        QVERIFY(!t->TABGERAL->isVisible());
        QCOMPARE(t->GRIDDADOS->textosLinha(0), (QStringList{QStringLiteral("cCTA"), QStringLiteral("CONTA"),
                                                             QStringLiteral("NOME DO TITULAR"), QStringLiteral("AGENCIA"),
                                                             QStringLiteral("BANCO")}));

        escolher(t->CMBSEL, QStringLiteral("INCLUIR ") + nome);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INFORMAR"));
        QCOMPARE(t->PSE, t->passoIncluir());
        QVERIFY(!t->CMBSEL->isEnabled());
        QCOMPARE(t->LBLMNOME->text(), QStringLiteral("CONTA CORRENTE"));
        // All three accounts of kPartes have "77" in their names. 9002 is a personal account and
        // 9003 has the closed status 786, which leaves 9001.
        buscar(t->TXTPESQUISA, QStringLiteral("77"));
        // The open company current account only.
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t->GRIDDADOS->textosLinha(1),
                 (QStringList{QStringLiteral("9001"), QStringLiteral("EMPRESA 77"), QStringLiteral("VORNIX INDUSTRIA LTDA"),
                              QStringLiteral("0001"), QStringLiteral("BANCO DO BRASIL")}));
        clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        QCOMPARE(t->TABGERAL->currentIndex(), 0);
        QVERIFY(t->FRACONTACARTAO->isEnabled());
        // The holder account's data are there to be read: the card's own frame opens for input
        // while the bank frame stays closed.
        QVERIFY(!t->FRABANCARIA->isEnabled());
        // One variant has no such label and leaves the pointer null; its key is held as text in
        // LBLNR_CCREDITO instead.
        if (t->LBLNR_RC)
            QCOMPARE(t->LBLNR_RC->text(), QStringLiteral("NOVO"));
        // During an inclusion the account is shown with its check digit, "EMPRESA 77" and "3".
        // When a stored card is shown later the same label holds the name alone.
        QCOMPARE(t->LBLCONTA->text(), QStringLiteral("EMPRESA 77-3"));
        QCOMPARE(t->MSKABERTURABANCARIA->texto(), QStringLiteral("05/03/2021"));
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), QStringLiteral("VORNIX INDUSTRIA LTDA"));
        QCOMPARE(t->LBLTIPORAZAO->text(), QStringLiteral("EMPRESA"));
        QCOMPARE(t->LBLNOME_BANCO->text(), QStringLiteral("BB AGENCIA CENTRO"));
        QCOMPARE(t->LBLAGENCIA->text(), QStringLiteral("0001"));
        QCOMPARE(t->LBLSTATUS->text(), QStringLiteral("CONTA ABERTA"));
        QVERIFY(!salvar->isVisible());

        if (despesa) {
            // The number box takes ten characters, so the last two of the twelve typed are
            // dropped. The search further down looks for "7890", the end of what was left.
            QTest::keyClicks(t->TXTCARTAO_CREDITO, QStringLiteral("123456789012"));
            QCOMPARE(t->TXTCARTAO_CREDITO->text(), QStringLiteral("1234567890"));
            escolher(t->CMBADMINISTRADORA, QStringLiteral("REDEPAY"));
            escolher(t->CMBBANDEIRA, QStringLiteral("ELO"));
            QTest::keyClicks(t->TXTDIA, QStringLiteral("5"));
            QTest::keyClicks(t->TXTDIAB, QStringLiteral("28"));
            QTest::keyClicks(t->TXTLIMITE_CREDITO, QStringLiteral("15000"));
            QTest::keyClicks(t->TXTTXJR_ROT, QStringLiteral("9,75"));
            QTest::keyClicks(t->TXTPPGTO, QStringLiteral("40"));
        } else {
            QTest::keyClicks(t->TXTCONTA_CARTAO, QStringLiteral("900100"));
            escolher(t->CMBADMINISTRADORA, QStringLiteral("REDEPAY"));
            escolher(t->CMBBANDEIRA, QStringLiteral("ELO"));
            escolher(t->CMBRECEBIVEIS, QStringLiteral("DEBITO"));
            QTest::keyClicks(t->TXTTX_FIN, QStringLiteral("1,5"));
            QTest::keyClicks(t->TXTTX_CREDITO, QStringLiteral("3,1"));
            QTest::keyClicks(t->TXTTX_DEBITO, QStringLiteral("1"));
            QTest::keyClicks(t->TXTNR_MAQUINA, QStringLiteral("777"));
            QTest::keyClicks(t->TXTNR_MAXPARC, QStringLiteral("12"));
            QTest::keyClicks(t->TXTPRAZO_CREDITO, QStringLiteral("30"));
            QTest::keyClicks(t->TXTPRAZO_DEBITO, QStringLiteral("2"));
        }
        // The save button was hidden when the record opened and is there now that the boxes have
        // been filled, before anything is clicked.
        QVERIFY(salvar->isVisible());
        salvar->click();
        QCOMPARE(mensagens().textos(), QStringList{});
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        const QString chave = ultimaChave(variante);
        if (despesa)
            QCOMPARE(linhaDespesa(chave), QStringLiteral("1234567890|9001|2|5|9.7500|40|5|28|15000.00|7|2024-06-01|764|E"));
        else
            QCOMPARE(linhaReceita(chave),
                     QStringLiteral("2|900100|9001|2|5|1.5000|3.1000|1.0000|777|12|30|2|7|2024-06-01|785|E"));

        // Found by its number and shown in full.
        const QString aberto = despesa ? QStringLiteral("CARTAO DE CREDITO ATIVO") : QStringLiteral("CONTA ABERTA");
        const QString encerrado =
            despesa ? QStringLiteral("CARTAO DE CREDITO ENCERRADO") : QStringLiteral("CONTA ENCERRADA");
        // Takes the start of the menu entry and the status expected in the list, finds the record
        // saved above and opens it. The search uses "7890" for the card and "9001", the start of
        // 900100, for the account. It needs the screen at its start, so each use follows a step
        // that ended there.
        auto abrir = [&](const QString &acao, const QString &status) {
            escolher(t->CMBSEL, acao + nome);
            QCOMPARE(t->LBLMNOME->text(), despesa ? QStringLiteral("CARTÃO CREDITO") : QStringLiteral("CONTA CARTÃO"));
            buscar(t->TXTPESQUISA, despesa ? QStringLiteral("7890") : QStringLiteral("9001"));
            QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
            // Key and number, the first two columns, are skipped; what remains are the names
            // belonging to the stored codes and the text of the status.
            QCOMPARE(t->GRIDDADOS->textosLinha(1).mid(2),
                     (QStringList{QStringLiteral("REDEPAY"), QStringLiteral("ELO"), QStringLiteral("BANCO DO BRASIL"),
                                  status}));
            clicarLinha(t->GRIDDADOS, 1);
            QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
            QCOMPARE(t->chaveRegistro(), chave);
        };
        abrir(QStringLiteral("ALTERAR / EXCLUIR "), aberto);
        // A record found is first shown closed to input; the button for altering opens the frame
        // further down.
        QVERIFY(!t->FRACONTACARTAO->isEnabled());
        QCOMPARE(t->CMBADMINISTRADORA->currentText(), QStringLiteral("REDEPAY"));
        QCOMPARE(t->CMBBANDEIRA->currentText(), QStringLiteral("ELO"));
        QCOMPARE(t->LBLCONTA->text(), QStringLiteral("EMPRESA 77"));
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), QStringLiteral("VORNIX INDUSTRIA LTDA"));
        QCOMPARE(t->LBLCNPJCPF->text(), QStringLiteral("11.222.333/0001-81"));
        if (despesa) {
            // Stored decimals are shown without their trailing zeros: 9.7500 as "9,75" and
            // 15000.00 as "15000".
            QCOMPARE(t->TXTTXJR_ROT->text(), QStringLiteral("9,75"));
            QCOMPARE(t->TXTLIMITE_CREDITO->text(), QStringLiteral("15000"));
            QCOMPARE(t->LBLSTATUS->text(), aberto);
        } else {
            QCOMPARE(t->CMBRECEBIVEIS->currentText(), QStringLiteral("DEBITO"));
            QCOMPARE(t->TXTTX_DEBITO->text(), QStringLiteral("1"));
            QCOMPARE(t->CMBMOEDA->currentText(), QStringLiteral("REAL"));
        }
        QVERIFY(t->botao(ui::Tela::Botao::BtAlterar)->isVisible());
        QVERIFY(!t->BTFECHAR->isVisible());
        t->botao(ui::Tela::Botao::BtAlterar)->click();
        QVERIFY(t->FRACONTACARTAO->isEnabled());
        // One rate box stands for the alteration in each variant. The status read with it
        // afterwards shows that a change leaves an open record open.
        QLineEdit *taxa = despesa ? t->TXTTXJR_ROT : t->TXTTX_CREDITO;
        taxa->setText(QStringLiteral("2,25"));
        salvar->click();
        QCOMPARE(mensagens().textos(), QStringList{});
        QCOMPARE(um(despesa ? QStringLiteral("SELECT CONCAT_WS('|', TXJR_ROT, SPS) FROM FIN_OPFI_DESPESA_CCREDITO_CADASTRO "
                                             "WHERE NR_CCREDITO = ?")
                            : QStringLiteral("SELECT CONCAT_WS('|', TX_credito, SPS) FROM FIN_OPFI_RECEITA_CTARC_CADASTRO "
                                             "WHERE NR_RC = ?"),
                    {chave}),
                 despesa ? QStringLiteral("2.2500|764") : QStringLiteral("2.2500|785"));

        // Close: No writes nothing, Yes the closed status; the row stays live.
        abrir(QStringLiteral("ENCERRAR "), aberto);
        QVERIFY(t->BTFECHAR->isVisible());
        QVERIFY(!t->botao(ui::Tela::Botao::BtExcluir)->isVisible());
        // With No the process stays at "FECHAR" and does not return to "SEL". The button still
        // works from there, since the second click closes the record.
        mensagens().responder(Resposta::Nao);
        t->BTFECHAR->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("FECHAR"));
        QCOMPARE(mensagens().ultimoTexto(), QStringLiteral("DESEJA REALMENTE ENCERRAR ESSA CONTA CARTÃO ?"));
        QCOMPARE(mensagens().vistas().back().icone, ui::Mensagens::Icone::Nenhum);
        mensagens().responder(Resposta::Sim);
        t->BTFECHAR->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        // Closing changes the status, 764 to 765 or 785 to 786, and leaves SIT_REG at 'E'. The
        // five characters compared are the three digits, the bar and that letter.
        const QString fechado = despesa ? QStringLiteral("765|E") : QStringLiteral("786|E");
        QCOMPARE(despesa ? linhaDespesa(chave).right(5) : linhaReceita(chave).right(5), fechado);

        // Delete: a closed card is still shown and can be deleted.
        abrir(QStringLiteral("ALTERAR / EXCLUIR "), encerrado);
        mensagens().responder(Resposta::Sim);
        t->botao(ui::Tela::Botao::BtExcluir)->click();
        QCOMPARE(mensagens().ultimoTexto(), QStringLiteral("DESEJA REALMENTE EXCLUIR ESSA CONTA ?"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        // left(4) keeps the closed status and its bar, "765|" or "786|", and 'X' follows: deleting
        // marks the row and does not touch the status.
        QCOMPARE(despesa ? linhaDespesa(chave).right(5) : linhaReceita(chave).right(5), fechado.left(4) + u'X');
        // The same search that found the record before must now end in the message that nothing
        // was found and in an empty grid.
        escolher(t->CMBSEL, QStringLiteral("CONSULTAR ") + nome);
        buscar(t->TXTPESQUISA, despesa ? QStringLiteral("7890") : QStringLiteral("9001"));
        QCOMPARE(mensagens().ultimoTexto(), kNenhumRegistro);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
    }

    // A record picked in a step the screens give no meaning shows read only, with
    // cancel, exit and help alone and the help line as it last read; a delete
    // answered No keeps the record on show and writes nothing.
    void passoDeConsultaEExclusaoRecusada_data() { ciclo_data(); }

    void passoDeConsultaEExclusaoRecusada()
    {
        QFETCH(VarianteCartao, variante);
        const bool despesa = variante == VarianteCartao::Despesa;
        const QString nome = despesa ? QStringLiteral("CARTAO DE CREDITO") : QStringLiteral("CONTA CARTAO");
        QVERIFY(GRAVAR_CARTAO(novoCartao(variante)).ok);
        const QString chave = ultimaChave(variante);
        FINANCEIRO_FRMCADASTRO_CARTAOCREDITO t(variante, sessaoTeste());
        t.INICIAR_TELA();
        t.show();
        // Collects the names of the buttons a user sees outside the tabs. The sort goes by
        // character code, which puts "BTSAIR" before "BtAlterar"; the lists expected below are
        // written in that order.
        auto visiveis = [&t] {
            QStringList r;
            for (QPushButton *b : t.findChildren<QPushButton *>())
                if (b->isVisible() && b->parentWidget() && !t.TABGERAL->isAncestorOf(b))
                    r << b->objectName();
            r.sort();
            return r;
        };
        // Finds the record by "4411", the number novoCartao gives it, and clicks the single row.
        // It is used twice, with the cancel in between bringing the screen back to its start.
        auto escolherRegistro = [&](const QString &acao) {
            escolher(t.CMBSEL, acao + nome);
            buscar(t.TXTPESQUISA, QStringLiteral("4411"));
            QCOMPARE(t.GRIDDADOS->linhasDados(), 1);
            clicarLinha(t.GRIDDADOS, 1);
            QCOMPARE(t.LBLPROCESSO, QStringLiteral("SEL"));
        };

        escolherRegistro(QStringLiteral("CONSULTAR "));
        QVERIFY(!t.GRIDDADOS->isVisible());
        QVERIFY(t.TABGERAL->isVisible());
        QCOMPARE(t.TABGERAL->currentIndex(), 0);
        QVERIFY(!t.FRACONTACARTAO->isEnabled());
        QVERIFY(!t.FRABANCARIA->isEnabled());
        QVERIFY(!t.FRARAZAOSOCIAL->isEnabled());
        QVERIFY(t.LBLAJUDA->isVisible());
        QCOMPARE(t.LBLAJUDA->text(), QStringLiteral("SELECIONE UMA DAS OPÇOES "));
        // Neither altering, deleting nor closing is offered in this step, unlike after "ALTERAR /
        // EXCLUIR" below, which adds two buttons.
        QCOMPARE(visiveis(), (QStringList{"BTAJUDA", "BTCANCELAR", "BTSAIR"}));
        QCOMPARE(t.chaveRegistro(), chave);

        t.botao(ui::Tela::Botao::BtCancelar)->click();
        QCOMPARE(t.LBLPROCESSO, QStringLiteral("INICIAR"));
        escolherRegistro(QStringLiteral("ALTERAR / EXCLUIR "));
        QCOMPARE(t.LBLAJUDA->text(),
                 QStringLiteral("DADOS DA CONTA SELECIONADA - TECLE ALTERAR PARA EDITAR E EXCLUIR PARA ELIMINAR A CONTA "));
        QCOMPARE(visiveis(), (QStringList{"BTAJUDA", "BTCANCELAR", "BTSAIR", "BtAlterar", "BtExcluir"}));
        mensagens().responder(Resposta::Nao);
        t.botao(ui::Tela::Botao::BtExcluir)->click();
        // After No the process reads "EXCLUIR", not "SEL", yet the buttons and the record are the
        // same as before the question.
        QCOMPARE(t.LBLPROCESSO, QStringLiteral("EXCLUIR"));
        QCOMPARE(visiveis(), (QStringList{"BTAJUDA", "BTCANCELAR", "BTSAIR", "BtAlterar", "BtExcluir"}));
        QVERIFY(t.TABGERAL->isVisible());
        QCOMPARE(t.chaveRegistro(), chave);
        QCOMPARE(despesa ? linhaDespesa(chave).right(1) : linhaReceita(chave).right(1), QStringLiteral("E"));
    }

    // A record on show that another workstation deletes: a close or a delete confirmed
    // afterwards writes nothing and starts over; a change saved afterwards is told not
    // found and starts over too, the deletion kept and nothing of it written.
    void registroExcluidoDepoisDeMostrado_data()
    {
        // "avisos" is the whole list of messages expected. A confirmed close or delete shows its
        // question and nothing more, so the lost record is passed over silently, whereas the save
        // tells of it.
        QTest::addColumn<VarianteCartao>("variante");
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QStringList>("avisos");
        for (VarianteCartao v : {VarianteCartao::Despesa, VarianteCartao::Receita}) {
            const char *nome = v == VarianteCartao::Despesa ? "cartao" : "conta";
            QTest::addRow("%s fechar", nome) << v << QStringLiteral("FECHAR")
                                            << QStringList{QStringLiteral("DESEJA REALMENTE ENCERRAR ESSA CONTA CARTÃO ?")};
            QTest::addRow("%s excluir", nome) << v << QStringLiteral("EXCLUIR")
                                             << QStringList{QStringLiteral("DESEJA REALMENTE EXCLUIR ESSA CONTA ?")};
            QTest::addRow("%s salvar", nome) << v << QStringLiteral("SALVAR") << QStringList{kNenhumRegistro};
        }
    }

    void registroExcluidoDepoisDeMostrado()
    {
        QFETCH(VarianteCartao, variante);
        QFETCH(QString, acao);
        QFETCH(QStringList, avisos);
        const bool despesa = variante == VarianteCartao::Despesa;
        QVERIFY(GRAVAR_CARTAO(novoCartao(variante)).ok);
        const QString chave = ultimaChave(variante);
        FINANCEIRO_FRMCADASTRO_CARTAOCREDITO t(variante, sessaoTeste());
        t.INICIAR_TELA();
        t.show();
        const QString nome = despesa ? QStringLiteral("CARTAO DE CREDITO") : QStringLiteral("CONTA CARTAO");
        // Closing is reached through its own menu step; deleting and saving share the other one.
        const QString passo = acao == u"FECHAR" ? QStringLiteral("ENCERRAR ") : QStringLiteral("ALTERAR / EXCLUIR ");
        escolher(t.CMBSEL, passo + nome);
        buscar(t.TXTPESQUISA, QStringLiteral("4411"));
        clicarLinha(t.GRIDDADOS, 1);
        QCOMPARE(t.LBLPROCESSO, QStringLiteral("SEL"));
        // The alteration is opened and a value changed before the record is deleted, so there is
        // something unsaved that must not reach the row.
        if (acao == u"SALVAR") {
            t.botao(ui::Tela::Botao::BtAlterar)->click();
            (despesa ? t.TXTDIA : t.TXTNR_MAXPARC)->setText(QStringLiteral("20"));
        }
        // Taken before the deletion. At the end the row must equal this text with its last letter,
        // the SIT_REG, turned from E to X and nothing else changed.
        const QString antes = despesa ? linhaDespesa(chave) : linhaReceita(chave);
        // Deletes on the database without the screen knowing, as another workstation would. No key
        // is needed because the table holds one record.
        rodar(despesa ? QStringLiteral("UPDATE FIN_OPFI_DESPESA_CCREDITO_CADASTRO SET SIT_REG = 'X'")
                      : QStringLiteral("UPDATE FIN_OPFI_RECEITA_CTARC_CADASTRO SET SIT_REG = 'X'"));
        mensagens().limpar();
        // Closing and deleting ask first, so a Yes is queued for them. Saving asks nothing.
        if (acao != u"SALVAR")
            mensagens().responder(Resposta::Sim);
        if (acao == u"FECHAR")
            t.BTFECHAR->click();
        else if (acao == u"EXCLUIR")
            t.botao(ui::Tela::Botao::BtExcluir)->click();
        else
            t.botao(ui::Tela::Botao::BTSALVAR)->click();
        QCOMPARE(mensagens().textos(), avisos);
        // In all three cases the screen goes back to its start and hides the tabs, so the record
        // that is gone cannot be worked on any further.
        QCOMPARE(t.LBLPROCESSO, QStringLiteral("INICIAR"));
        QVERIFY(!t.TABGERAL->isVisible());
        QCOMPARE(despesa ? linhaDespesa(chave) : linhaReceita(chave), antes.left(antes.size() - 1) + u'X');
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
    }

    // A record another workstation deleted after the list was read is told not found
    // and the list stays: no empty record is shown with "Alterar" and "Excluir" offered.
    void registroExcluidoDepoisDaLista_data() { ciclo_data(); }

    void registroExcluidoDepoisDaLista()
    {
        QFETCH(VarianteCartao, variante);
        const bool despesa = variante == VarianteCartao::Despesa;
        QVERIFY(GRAVAR_CARTAO(novoCartao(variante)).ok);
        FINANCEIRO_FRMCADASTRO_CARTAOCREDITO t(variante, sessaoTeste());
        t.INICIAR_TELA();
        t.show();
        escolher(t.CMBSEL, QStringLiteral("ALTERAR / EXCLUIR ")
                               + (despesa ? QStringLiteral("CARTAO DE CREDITO") : QStringLiteral("CONTA CARTAO")));
        buscar(t.TXTPESQUISA, QStringLiteral("4411"));
        QCOMPARE(t.GRIDDADOS->linhasDados(), 1);
        // The list has been read by now; its row stays on the screen while the record behind it is
        // marked as deleted.
        rodar(despesa ? QStringLiteral("UPDATE FIN_OPFI_DESPESA_CCREDITO_CADASTRO SET SIT_REG = 'X'")
                      : QStringLiteral("UPDATE FIN_OPFI_RECEITA_CTARC_CADASTRO SET SIT_REG = 'X'"));
        mensagens().limpar();
        // The click has to look the record up again. It finds none, so it leaves the step at
        // "INFORMAR" with the list as it was, the outdated row included.
        clicarLinha(t.GRIDDADOS, 1);
        QCOMPARE(mensagens().textos(), QStringList{kNenhumRegistro});
        QCOMPARE(t.LBLPROCESSO, QStringLiteral("INFORMAR"));
        QVERIFY(t.GRIDDADOS->isVisible());
        QCOMPARE(t.GRIDDADOS->linhasDados(), 1);
        QVERIFY(!t.TABGERAL->isVisible());
        QVERIFY(!t.botao(ui::Tela::Botao::BtAlterar)->isVisible());
        QVERIFY(!t.botao(ui::Tela::Botao::BtExcluir)->isVisible());
    }

    // The same for a holder account deleted after the include step's list was read: a
    // new card is not entered on it.
    void contaExcluidaDepoisDaLista_data() { ciclo_data(); }

    void contaExcluidaDepoisDaLista()
    {
        QFETCH(VarianteCartao, variante);
        const bool despesa = variante == VarianteCartao::Despesa;
        FINANCEIRO_FRMCADASTRO_CARTAOCREDITO t(variante, sessaoTeste());
        t.INICIAR_TELA();
        t.show();
        escolher(t.CMBSEL, QStringLiteral("INCLUIR ")
                               + (despesa ? QStringLiteral("CARTAO DE CREDITO") : QStringLiteral("CONTA CARTAO")));
        buscar(t.TXTPESQUISA, QStringLiteral("77"));
        QCOMPARE(t.GRIDDADOS->linhasDados(), 1);
        rodar(QStringLiteral("UPDATE FIN_CONTA SET SIT_REG = 'X' WHERE cCTA = 9001"));
        // The guard puts the account back when the test ends, also when a failed check returns
        // early.
        const auto voltar = qScopeGuard([] { rodar(QStringLiteral("UPDATE FIN_CONTA SET SIT_REG = 'E' WHERE cCTA = 9001")); });
        mensagens().limpar();
        clicarLinha(t.GRIDDADOS, 1);
        // As with a record from the list, the click reads the account anew. The inclusion does not
        // open, and no save button is offered that could tie a card to the deleted account.
        QCOMPARE(mensagens().textos(), QStringList{kNenhumRegistro});
        QCOMPARE(t.LBLPROCESSO, QStringLiteral("INFORMAR"));
        QVERIFY(t.GRIDDADOS->isVisible());
        QVERIFY(!t.TABGERAL->isVisible());
        QVERIFY(!t.botao(ui::Tela::Botao::BTSALVAR)->isVisible());
    }

    // After a record was shown, a new card starts from empty code labels and boxes,
    // except the rates and terms that a start leaves: those of the record shown.
    void iniciarNaoDeixaNada_data() { ciclo_data(); }

    void iniciarNaoDeixaNada()
    {
        QFETCH(VarianteCartao, variante);
        const bool despesa = variante == VarianteCartao::Despesa;
        QVERIFY(GRAVAR_CARTAO(novoCartao(variante)).ok);
        FINANCEIRO_FRMCADASTRO_CARTAOCREDITO t(variante, sessaoTeste());
        t.INICIAR_TELA();
        t.show();
        // Opens the record without a search: the step and the key are set first and the process
        // last, because INICIAR_TELA reads them to decide what to show.
        t.PSE = t.passoAlterar();
        // The key goes where the variant keeps it, into the label if there is one and otherwise
        // into the plain text member.
        if (t.LBLNR_RC)
            t.LBLNR_RC->setText(ultimaChave(variante));
        else
            t.LBLNR_CCREDITO = ultimaChave(variante);
        t.LBLPROCESSO = QStringLiteral("SEL");
        t.INICIAR_TELA();
        // Confirms that the record was really shown. Without this the empty codes further down
        // would prove nothing.
        QCOMPARE(t.LBLtBand, QStringLiteral("2"));
        t.botao(ui::Tela::Botao::BtCancelar)->click();
        QCOMPARE(t.LBLPROCESSO, QStringLiteral("INICIAR"));
        escolher(t.CMBSEL, QStringLiteral("INCLUIR ") + (despesa ? QStringLiteral("CARTAO DE CREDITO")
                                                                 : QStringLiteral("CONTA CARTAO")));
        buscar(t.TXTPESQUISA, QStringLiteral("EMPRESA"));
        clicarLinha(t.GRIDDADOS, 1);
        QCOMPARE(t.LBLPROCESSO, QStringLiteral("INCLUIR"));
        // The boxes expected to keep something, with the values from novoCartao as the screen
        // writes them. For a box not named here value() gives an empty string, so the loop below
        // checks kept and emptied boxes with one comparison.
        const QHash<QString, QString> mantidas =
            despesa ? QHash<QString, QString>{{QStringLiteral("TXTTXJR_ROT"), QStringLiteral("2,5")}}
                    : QHash<QString, QString>{{QStringLiteral("TXTTX_FIN"), QStringLiteral("1,99")},
                                              {QStringLiteral("TXTPRAZO_CREDITO"), QStringLiteral("30")},
                                              {QStringLiteral("TXTPRAZO_DEBITO"), QStringLiteral("1")}};
        // Goes through the boxes by the "TXT" at the start of their names, so one added to the
        // screen is checked as well. The search box is left out, since it holds the text just
        // typed.
        for (QLineEdit *w : t.findChildren<QLineEdit *>())
            if (w->objectName().startsWith(u"TXT") && w != t.TXTPESQUISA)
                QCOMPARE(w->text(), mantidas.value(w->objectName()));
        // The codes stand apart from the combos: one left over would let the checks pass with the
        // administrator or brand of the record seen before.
        for (const QString *codigo : {&t.LBLcAdmC, &t.LBLtBand, &t.LBLIDtRC, &t.LBLNR_CCREDITO, &t.LBLSPS_NEW})
            QVERIFY(codigo->isEmpty());
        QCOMPARE(t.CMBADMINISTRADORA->currentIndex(), -1);
        QCOMPARE(t.CMBBANDEIRA->currentIndex(), -1);
        // Nothing chosen: the checks ask for everything again.
        t.botao(ui::Tela::Botao::BTSALVAR)->click();
        // The message shows where the checks stand with nothing chosen: the card asks for its
        // administrator, the receivable account for the type of receivable.
        QCOMPARE(mensagens().ultimoTexto(), despesa ? kAdministradoraDaConta
                                                    : QStringLiteral("FAVOR INFORMAR O TIPO DE RECEBIVEIS  !"));
    }

    void consiste_data()
    {
        // Each row spoils at most one box: "vazia" is the name of the box and "valor" what is put
        // into it. A row without a box tests the screen with everything filled in, and an empty
        // message means that the checks must pass.
        QTest::addColumn<VarianteCartao>("variante");
        QTest::addColumn<QString>("vazia"); // the box emptied (or set to "," for a rate)
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mensagem");
        const QString invalido = QStringLiteral(
            "VALOR INVALIDO ,DIGITE SOMENTE NUMEROS COM UMA UNICA VIRGULA ANTES DAS CASAS DECIMAIS !");
        const auto D = VarianteCartao::Despesa;
        const auto R = VarianteCartao::Receita;
        QTest::newRow("tudo certo") << D << "" << "" << "";
        QTest::newRow("dia") << D << "TXTDIA" << "" << "FAVOR INFORMAR O DIA DE VENCIMENTO DO CARTAO  !";
        // Zero counts as filled in: the check asks whether the day is there, not whether it is a
        // day of the month.
        QTest::newRow("dia zero passa") << D << "TXTDIA" << "0" << "";
        QTest::newRow("prazo") << D << "TXTPPGTO" << "" << "FAVOR INFORMAR O PRAZO DE PAGAMENTO DO CARTAO  !";
        QTest::newRow("juros") << D << "TXTTXJR_ROT" << "" << "FAVOR INFORMAR A TAXA DE JUROS DO ROTATIVO DO CARTAO  !";
        // A comma alone is neither empty nor a number, so it gets the message on invalid values
        // and not the one asking for the rate.
        QTest::newRow("juros so virgula") << D << "TXTTXJR_ROT" << "," << invalido;
        // The box holds five characters: a fifth decimal never reaches the check.
        QTest::newRow("juros cinco casas") << D << "TXTTXJR_ROT" << "1,12345" << "";
        QTest::newRow("limite") << D << "TXTLIMITE_CREDITO" << "" << "FAVOR INFORMAR O LIMITE_CREDITO DO CARTAO  !";
        // A stored limit with cents and one more digit typed is a limit, kept to the cent.
        QTest::newRow("limite de tres casas") << D << "TXTLIMITE_CREDITO" << "5000,505" << "";
        QTest::newRow("receita tudo certo") << R << "" << "" << "";
        QTest::newRow("financiamento") << R << "TXTTX_FIN" << ""
                                       << "FAVOR INFORMAR A TAXA DE FINANCIAMENTO DO CARTAO  !";
        QTest::newRow("credito virgula") << R << "TXTTX_CREDITO" << "," << invalido;
        // The keys let no minus in: a pasted negative rate or limit is no valid number.
        QTest::newRow("juros negativo colado") << D << "TXTTXJR_ROT" << "-1,5" << invalido;
        QTest::newRow("limite negativo colado") << D << "TXTLIMITE_CREDITO" << "-500" << invalido;
        QTest::newRow("debito negativo colado") << R << "TXTTX_DEBITO" << "-2" << invalido;
        QTest::newRow("juros zero passa") << D << "TXTTXJR_ROT" << "0" << "";
        QTest::newRow("maquina") << R << "TXTNR_MAQUINA" << "" << "FAVOR INFORMAR O NUMERO DA MAQUINA DO CARTAO  !";
        QTest::newRow("prazo debito") << R << "TXTPRAZO_DEBITO" << ""
                                      << "FAVOR INFORMAR O PRAZPO DO RECEBIVEIS A DEBITO DO CARTAO  !";
    }

    void consiste()
    {
        QFETCH(VarianteCartao, variante);
        QFETCH(QString, vazia);
        QFETCH(QString, valor);
        QFETCH(QString, mensagem);
        FINANCEIRO_FRMCADASTRO_CARTAOCREDITO t(variante, sessaoTeste());
        t.INICIAR_TELA();
        // The process is set without INICIAR_TELA, since consistir() is called directly and needs
        // no record on show.
        t.LBLPROCESSO = QStringLiteral("ALTERAR");
        // A combo emptied passes while its code label holds a code.
        t.LBLcAdmC = QStringLiteral("1");
        t.LBLtBand = QStringLiteral("1");
        t.LBLIDtRC = QStringLiteral("1");
        // "12" passes in each of these boxes, whether rate, term, day, limit or number, so the box
        // changed next is the single cause of a refusal.
        for (QLineEdit *w : t.findChildren<QLineEdit *>())
            if (w->objectName().startsWith(u"TXT") && w != t.TXTPESQUISA)
                w->setText(QStringLiteral("12"));
        // setText goes past the key filter and so can bring in what a paste would, such as "-1,5".
        // The length limit still applies: of "1,12345" the rate box keeps "1,123", which is a
        // valid rate.
        if (!vazia.isEmpty())
            t.findChild<QLineEdit *>(vazia)->setText(valor);
        // The result and the messages must agree: a pass shows none, a refusal exactly one.
        QCOMPARE(t.consistir(), mensagem.isEmpty());
        QCOMPARE(mensagens().textos(), mensagem.isEmpty() ? QStringList{} : QStringList{mensagem});
        if (!mensagem.isEmpty()) {
            QCOMPARE(mensagens().vistas().back().titulo, QStringLiteral("ATENÇÂO"));
            QCOMPARE(mensagens().vistas().back().icone, ui::Mensagens::Icone::Alerta);
        }
    }

    // Rates take digits and one comma, everything else digits alone; Enter moves on.
    void teclas_data()
    {
        // Each row names a box, the keys typed, the text that must remain and the box where Return
        // leaves the focus.
        QTest::addColumn<VarianteCartao>("variante");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("fica");
        QTest::addColumn<QString>("apos_enter");
        const auto D = VarianteCartao::Despesa;
        const auto R = VarianteCartao::Receita;
        QTest::newRow("dia") << D << "TXTDIA" << "1,5a" << "15" << "TXTDIAB";
        // Both the point and the comma are dropped, so the digits of the cents join the rest and
        // the box reads 500050.
        QTest::newRow("limite sem virgula") << D << "TXTLIMITE_CREDITO" << "5.000,50" << "500050" << "TXTTXJR_ROT";
        QTest::newRow("limite de seis casas") << D << "TXTLIMITE_CREDITO" << "150000" << "150000" << "TXTTXJR_ROT";
        // The comma stays and the point is dropped, which leaves the last digit as a second
        // decimal: "2,51".
        QTest::newRow("juros com virgula") << D << "TXTTXJR_ROT" << "2,5.1" << "2,51" << "TXTPPGTO";
        // On this box Return leaves the focus where it is.
        QTest::newRow("prazo pagto") << D << "TXTPPGTO" << "30" << "30" << "TXTPPGTO";
        // The day, term and rate boxes hold five characters each.
        QTest::newRow("dia cinco casas") << D << "TXTDIA" << "123456" << "12345" << "TXTDIAB";
        QTest::newRow("dia bom cinco casas") << D << "TXTDIAB" << "123456" << "12345" << "TXTLIMITE_CREDITO";
        // The comma counts as one of the five characters, so two decimals are left beside a rate
        // of two whole digits, and three beside one, as in "1,234" below.
        QTest::newRow("juros cinco casas") << D << "TXTTXJR_ROT" << "12,3456" << "12,34" << "TXTPPGTO";
        QTest::newRow("prazo pagto cinco casas") << D << "TXTPPGTO" << "123456" << "12345" << "TXTPPGTO";
        QTest::newRow("credito cinco casas") << R << "TXTTX_CREDITO" << "1,23456" << "1,234" << "TXTPRAZO_CREDITO";
        QTest::newRow("debito cinco casas") << R << "TXTTX_DEBITO" << "123456" << "12345" << "TXTPRAZO_DEBITO";
        QTest::newRow("financiamento cinco casas") << R << "TXTTX_FIN" << "0,12345" << "0,123" << "TXTNR_MAXPARC";
        QTest::newRow("numero") << D << "TXTCARTAO_CREDITO" << "44x11" << "4411" << "CMBADMINISTRADORA";
        QTest::newRow("conta cartao") << R << "TXTCONTA_CARTAO" << "9,1" << "91" << "CMBADMINISTRADORA";
        QTest::newRow("financiamento") << R << "TXTTX_FIN" << "1,5" << "1,5" << "TXTNR_MAXPARC";
        // The number of instalments takes two characters, fewer than the terms and rates.
        QTest::newRow("parcelas") << R << "TXTNR_MAXPARC" << "123" << "12" << "TXTTX_CREDITO";
        QTest::newRow("prazo debito") << R << "TXTPRAZO_DEBITO" << "2" << "2" << "TXTNR_MAQUINA";
        // Nothing is typed here. The box shows its empty mask, and Return leads on to the
        // currency.
        QTest::newRow("abertura") << R << "MSKABERTURABANCARIA" << "" << "__/__/____" << "CMBMOEDA";
    }

    void teclas()
    {
        QFETCH(VarianteCartao, variante);
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        QFETCH(QString, fica);
        QFETCH(QString, apos_enter);
        FINANCEIRO_FRMCADASTRO_CARTAOCREDITO t(variante, sessaoTeste());
        t.INICIAR_TELA();
        t.LBLPROCESSO = QStringLiteral("ALTERAR");
        // Called again after the process was set, so that the screen opens the card's boxes for
        // input; a disabled box would take neither focus nor keys.
        t.INICIAR_TELA();
        t.show();
        auto *w = t.findChild<QLineEdit *>(caixa);
        QVERIFY(w);
        // A box on a hidden page cannot take the focus, so the page that contains it is brought to
        // the front first.
        for (int i = 0; i < t.TABGERAL->count(); ++i)
            if (t.TABGERAL->widget(i)->isAncestorOf(w))
                t.TABGERAL->setCurrentIndex(i);
        w->setFocus();
        QTest::keyClicks(w, digitado);
        QCOMPARE(w->text(), fica);
        // The focus is read from the screen afterwards, so the test follows the order Return
        // really takes and not the tab order.
        QTest::keyClick(w, Qt::Key_Return);
        QCOMPARE(t.focusWidget()->objectName(), apos_enter);
    }

    void aberturaFuturaRecusada()
    {
        FINANCEIRO_FRMCADASTRO_CARTAOCREDITO t(VarianteCartao::Despesa, sessaoTeste());
        t.INICIAR_TELA();
        // One day after the session's date of 1 June 2024. The box is emptied and a message shown;
        // the day itself is accepted below, where the count of messages stays at one.
        t.MSKABERTURABANCARIA->setText(QStringLiteral("02/06/2024"));
        sairDa(t.MSKABERTURABANCARIA);
        QCOMPARE(mensagens().vistas().size(), size_t(1));
        QCOMPARE(t.MSKABERTURABANCARIA->texto(), QStringLiteral("__/__/____"));
        t.MSKABERTURABANCARIA->setText(QStringLiteral("01/06/2024"));
        sairDa(t.MSKABERTURABANCARIA);
        QCOMPARE(mensagens().vistas().size(), size_t(1));
    }

    // Company credit cards: "FISICA" lists the personal accounts; the holder shown
    // always comes from the register of the account's own party type.
    void titularPeloTipoDaConta()
    {
        FINANCEIRO_FRMCADASTRO_CARTAOCREDITO t(VarianteCartao::Despesa, sessaoTeste());
        t.INICIAR_TELA();
        t.show();
        escolher(t.CMBSEL, QStringLiteral("INCLUIR CARTAO DE CREDITO"));
        t.OPTFISICA->setChecked(true);
        buscar(t.TXTPESQUISA, QStringLiteral("77"));
        // Account 9002 is the open personal one. It has no row in the bank table, which leaves the
        // bank's column empty.
        QCOMPARE(t.GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t.GRIDDADOS->texto(1, 0), QStringLiteral("9002"));
        QCOMPARE(t.GRIDDADOS->texto(1, 2), QStringLiteral("CARLOS SOCIO"));
        QCOMPARE(t.GRIDDADOS->texto(1, 4), QString());
        // The option does not choose the register: a company account shows the company.
        t.OPTJURIDICA->setChecked(true);
        buscar(t.TXTPESQUISA, QStringLiteral("EMPRESA"));
        // The option is turned after the list was read, so at the click it says personal while the
        // row is a company account. The holder shown must follow the account.
        t.OPTFISICA->setChecked(true);
        clicarLinha(t.GRIDDADOS, 1);
        QCOMPARE(t.LBLRAZAOSOCIAL->text(), QStringLiteral("VORNIX INDUSTRIA LTDA"));
        QCOMPARE(t.LBLTIPORAZAO->text(), QStringLiteral("EMPRESA"));
        QCOMPARE(t.LBLMOSTRACPF->text(), QStringLiteral("CNPJ"));

        // A partner's card shows the partner with the person's documents.
        RegistroCartao r = novoCartao(VarianteCartao::Despesa);
        // The card is tied to the personal account, while the list further down is searched with
        // the company option set: the opposite mismatch to the one above.
        r.cCTA = QStringLiteral("9002");
        r.numero = QStringLiteral("5599");
        QVERIFY(GRAVAR_CARTAO(r).ok);
        t.botao(ui::Tela::Botao::BtCancelar)->click();
        escolher(t.CMBSEL, QStringLiteral("CONSULTAR CARTAO DE CREDITO"));
        t.OPTJURIDICA->setChecked(true);
        buscar(t.TXTPESQUISA, QStringLiteral("5599"));
        clicarLinha(t.GRIDDADOS, 1);
        QCOMPARE(t.LBLRAZAOSOCIAL->text(), QStringLiteral("CARLOS SOCIO"));
        QCOMPARE(t.LBLTIPORAZAO->text(), QStringLiteral("SOCIO"));
        QCOMPARE(t.LBLCNPJCPF->text(), QStringLiteral("123.456.789-09"));
        QCOMPARE(t.LBLMOSTRACPF->text(), QStringLiteral("CPF"));
        QCOMPARE(t.LBLCONTA->text(), QStringLiteral("SOCIO 77"));
        // A viewing step shows the record and offers nothing to do with it.
        QVERIFY(!t.botao(ui::Tela::Botao::BtAlterar)->isVisible());
        QVERIFY(!t.BTFECHAR->isVisible());
        QVERIFY(!t.FRACONTACARTAO->isEnabled());
    }

    // A card shows what it stores: a holder account deleted since still names itself,
    // its holder and its bank, and a deleted administrator or brand its name, on
    // either card screen.
    void contaExcluidaDoCartao_data()
    {
        QTest::addColumn<bool>("despesa");
        QTest::newRow("cartao") << true;
        QTest::newRow("conta cartao") << false;
    }
    void contaExcluidaDoCartao()
    {
        QFETCH(bool, despesa);
        const VarianteCartao v = despesa ? VarianteCartao::Despesa : VarianteCartao::Receita;
        QVERIFY(GRAVAR_CARTAO(novoCartao(v)).ok);
        // The deletions come after the card was saved, because a card cannot be saved with a
        // deleted administrator. Account, bank tie, administrator and brand are all marked, so
        // none of the names shown below belongs to a live row.
        rodar(QStringLiteral("UPDATE FIN_CONTA SET SIT_REG = 'X' WHERE cCTA = 9001;"
                             "UPDATE FIN_CONTA_CTACC_BANCARIA SET SIT_REG = 'X' WHERE cCTA = 9001;"
                             "UPDATE FINZTR_ADM_CARTAO SET SIT_REG = 'X' WHERE cAdmC = 1;"
                             "UPDATE FINZTR_ADM_CARTAO_BANDEIRA SET SIT_REG = 'X' WHERE tBand = 2;"));
        // The brand table is not emptied by init(), so its row has to be made live again here,
        // also when a check fails and returns early. The other tables are filled anew before the
        // next test.
        const auto voltar = qScopeGuard(
            [] { rodar(QStringLiteral("UPDATE FINZTR_ADM_CARTAO_BANDEIRA SET SIT_REG = 'E' WHERE tBand = 2")); });
        // The brand's name is not among the rows these tests insert, so it is read from the table
        // instead of being written down here.
        const QString bandeira = um(QStringLiteral("SELECT BANDEIRA FROM FINZTR_ADM_CARTAO_BANDEIRA WHERE tBand = 2"));
        FINANCEIRO_FRMCADASTRO_CARTAOCREDITO t(v, sessaoTeste());
        t.INICIAR_TELA();
        t.show();
        escolher(t.CMBSEL, despesa ? QStringLiteral("CONSULTAR CARTAO DE CREDITO") : QStringLiteral("CONSULTAR CONTA CARTAO"));
        buscar(t.TXTPESQUISA, QStringLiteral("4411"));
        QCOMPARE(t.GRIDDADOS->linhasDados(), 1);
        clicarLinha(t.GRIDDADOS, 1);
        QCOMPARE(t.LBLcCTA->text(), QStringLiteral("9001"));
        QCOMPARE(t.LBLCONTA->text(), QStringLiteral("EMPRESA 77"));
        QCOMPARE(t.MSKABERTURABANCARIA->text(), QStringLiteral("05/03/2021"));
        QCOMPARE(t.LBLTIPORAZAO->text(), QStringLiteral("EMPRESA"));
        QCOMPARE(t.LBLRAZAOSOCIAL->text(), QStringLiteral("VORNIX INDUSTRIA LTDA"));
        QCOMPARE(t.LBLNR_BCO->text(), QStringLiteral("1"));
        QCOMPARE(t.LBLcAdmC, QStringLiteral("1"));
        // The combo shows a name that its list of live administrators would not offer, so the
        // display has to go by the code stored in the card.
        QCOMPARE(t.CMBADMINISTRADORA->currentText(), QStringLiteral("CREDIPAG"));
        QCOMPARE(t.LBLtBand, QStringLiteral("2"));
        QCOMPARE(t.CMBBANDEIRA->currentText(), bandeira);
        // The lists still offer live ones alone once the screen starts again.
        t.botao(ui::Tela::Botao::BtCancelar)->click();
        escolher(t.CMBSEL, despesa ? QStringLiteral("CONSULTAR CARTAO DE CREDITO") : QStringLiteral("CONSULTAR CONTA CARTAO"));
        // The deleted name was there for the sake of the card shown. After the cancel it must be
        // gone, or a new card could be given it.
        QCOMPARE(t.CMBADMINISTRADORA->findText(QStringLiteral("CREDIPAG")), -1);
    }

    // A record without holder account, administrator, brand or receivable type, and
    // with a status that has no text: each code and its name are shown empty (the
    // receivable type with the account), the status code alone, the rates and the
    // limit as stored, without trailing zeros.
    void registroSemCodigos_data()
    {
        QTest::addColumn<bool>("despesa");
        QTest::newRow("cartao") << true;
        QTest::newRow("conta cartao") << false;
    }
    void registroSemCodigos()
    {
        QFETCH(bool, despesa);
        const VarianteCartao v = despesa ? VarianteCartao::Despesa : VarianteCartao::Receita;
        QVERIFY(GRAVAR_CARTAO(novoCartao(v)).ok);
        // Takes the codes away in the table, after a normal save. 98765 is a status for which no
        // text is expected, so the code appears and the text beside it stays empty.
        rodar(despesa ? QStringLiteral("UPDATE FIN_OPFI_DESPESA_CCREDITO_CADASTRO SET cCTA = NULL, cADMC = NULL, "
                                       "tBand = NULL, SPS = 98765")
                      : QStringLiteral("UPDATE FIN_OPFI_RECEITA_CTARC_CADASTRO SET cCTA = NULL, cADMC = NULL, "
                                       "tBand = NULL, IDtRC = NULL, SPS = 98765"));
        FINANCEIRO_FRMCADASTRO_CARTAOCREDITO t(v, sessaoTeste());
        t.INICIAR_TELA();
        t.show();
        escolher(t.CMBSEL, despesa ? QStringLiteral("CONSULTAR CARTAO DE CREDITO") : QStringLiteral("CONSULTAR CONTA CARTAO"));
        buscar(t.TXTPESQUISA, QStringLiteral("4411"));
        QCOMPARE(t.GRIDDADOS->linhasDados(), 1);
        clicarLinha(t.GRIDDADOS, 1);
        QCOMPARE(t.LBLcCTA->text(), QString());
        QCOMPARE(t.LBLCONTA->text(), QString());
        QCOMPARE(t.LBLcAdmC, QString());
        QCOMPARE(t.CMBADMINISTRADORA->currentText(), QString());
        QCOMPARE(t.LBLtBand, QString());
        QCOMPARE(t.CMBBANDEIRA->currentText(), QString());
        QCOMPARE(t.LBLSPS->text(), QStringLiteral("98765"));
        QCOMPARE(t.LBLSTATUS->text(), QString());
        if (despesa) {
            QCOMPARE(t.TXTCARTAO_CREDITO->text(), QStringLiteral("4411"));
            // Read back from 5000.00 and, below, from 2.5000: "5000" and "2,5". Values without a
            // code are shown in full even though the account and the names are empty.
            QCOMPARE(t.TXTLIMITE_CREDITO->text(), QStringLiteral("5000"));
            QCOMPARE(t.TXTTXJR_ROT->text(), QStringLiteral("2,5"));
            QCOMPARE(t.TXTDIA->text(), QStringLiteral("10"));
        } else {
            QCOMPARE(t.LBLIDtRC, QString());
            QCOMPARE(t.CMBRECEBIVEIS->currentText(), QString());
            QCOMPARE(t.TXTCONTA_CARTAO->text(), QStringLiteral("4411"));
            QCOMPARE(t.TXTTX_FIN->text(), QStringLiteral("1,99"));
            QCOMPARE(t.TXTTX_CREDITO->text(), QStringLiteral("12"));
            QCOMPARE(t.TXTTX_DEBITO->text(), QStringLiteral("0,5"));
        }
    }

    // The company holder's name: its legal name, or a branch's own name, empty when the branch has none.
    void nomeDoTitular_data()
    {
        QTest::addColumn<QString>("cadastro");
        QTest::addColumn<QString>("filial");
        QTest::addColumn<QString>("nome");
        // The branch name is filled in here as well, yet the legal name is expected: with IDcRS 1
        // the branch name is not looked at, with 4 nothing else is.
        QTest::newRow("matriz") << QStringLiteral("1") << QStringLiteral("'FILIAL CENTRO'")
                                << QStringLiteral("VORNIX INDUSTRIA LTDA");
        QTest::newRow("filial com nome") << QStringLiteral("4") << QStringLiteral("'FILIAL CENTRO'")
                                         << QStringLiteral("FILIAL CENTRO");
        QTest::newRow("filial sem nome") << QStringLiteral("4") << QStringLiteral("NULL") << QString();
    }
    void nomeDoTitular()
    {
        QFETCH(QString, cadastro);
        QFETCH(QString, filial);
        QFETCH(QString, nome);
        // The values are placed into the SQL as they stand. That is why the rows bring the name
        // with its quotes: NULL can then be given without them.
        rodar(QStringLiteral("UPDATE SIS_RS_EMPRESA SET IDcRS = %1, NOME_FILIAL = %2 WHERE CRS = 501").arg(cadastro, filial));
        FINANCEIRO_FRMCADASTRO_CARTAOCREDITO t(VarianteCartao::Despesa, sessaoTeste());
        t.INICIAR_TELA();
        t.show();
        escolher(t.CMBSEL, QStringLiteral("INCLUIR CARTAO DE CREDITO"));
        t.OPTJURIDICA->setChecked(true);
        buscar(t.TXTPESQUISA, QStringLiteral("EMPRESA"));
        clicarLinha(t.GRIDDADOS, 1);
        QCOMPARE(t.LBLRAZAOSOCIAL->text(), nome);
        // The kind of holder stays the same in all three cases; the branch changes the name alone.
        QCOMPARE(t.LBLTIPORAZAO->text(), QStringLiteral("EMPRESA"));
    }

    // The bank of the holder account, on either card screen: the agency's address as
    // street-number-complement (no complement without its number), its phone with the
    // city's area code after it, the central bank's number and name; a bank no longer
    // live is told and changes none of them.
    void dadosDoBanco_data()
    {
        QTest::addColumn<bool>("despesa");
        // "banco" is the list of assignments put into the UPDATE of bank 701, so each row
        // describes the bank by what it changes there.
        QTest::addColumn<QString>("banco");
        QTest::addColumn<QStringList>("rotulos"); // address, phone, bank number, bank name
        QTest::addColumn<QString>("mensagem");
        // Makes each case twice, once for either screen, with the screen's name in front so that a
        // failing row tells which one it was.
        for (const bool despesa : {true, false}) {
            const char *tela = despesa ? "cartao" : "conta cartao";
            QTest::addRow("%s: completo", tela)
                << despesa << u"IDcep = 99001, NUMERO = '100', COMPLEMENTO = 'SALA 2'"_s
                << QStringList{u"RUA DAS FLORES-100-SALA 2"_s, u"3000-0000-11"_s, u"1"_s, u"BANCO DO BRASIL"_s}
                << QString();
            // Without a number the complement is dropped too, and the address ends with the
            // street.
            QTest::addRow("%s: complemento sem numero", tela)
                << despesa << u"IDcep = 99001, NUMERO = NULL, COMPLEMENTO = 'SALA 2'"_s
                << QStringList{u"RUA DAS FLORES"_s, u"3000-0000-11"_s, u"1"_s, u"BANCO DO BRASIL"_s} << QString();
            // Without the postal code there is neither a street nor a city. The number alone makes
            // no address, and the phone is shown without an area code.
            QTest::addRow("%s: sem rua nem ddd", tela)
                << despesa << u"IDcep = NULL, NUMERO = '100'"_s
                << QStringList{QString(), u"3000-0000"_s, u"1"_s, u"BANCO DO BRASIL"_s} << QString();
            // Without a phone the label stays empty: the area code is not shown on its own,
            // although the city has one.
            QTest::addRow("%s: sem telefone", tela)
                << despesa << u"IDcep = 99001, TELEFONE = NULL"_s
                << QStringList{u"RUA DAS FLORES"_s, QString(), u"1"_s, u"BANCO DO BRASIL"_s} << QString();
            // The bank's number and name stay as the holder account's display wrote them.
            QTest::addRow("%s: banco excluido", tela)
                << despesa << u"SIT_REG = 'X'"_s
                << QStringList{QString(), QString(), u"1"_s, u"BANCO DO BRASIL"_s} << u"NAO HA DADOS NA TABELA !"_s;
        }
    }
    void dadosDoBanco()
    {
        QFETCH(bool, despesa);
        QFETCH(QString, banco);
        QFETCH(QStringList, rotulos);
        QFETCH(QString, mensagem);
        // Builds the chain from which the street and the area code come: postal code, district,
        // city, area code 11. IGNORE lets each further row of data run the same inserts, since
        // these tables are not emptied between tests.
        rodar(QStringLiteral("INSERT IGNORE INTO ZTR_CIDADE (cMun, CIDADE, SIT_REG) VALUES (9999001, 'CIDADE TESTE', 'E');"
                             "INSERT IGNORE INTO ztr_cidade_ddd (cMun, DDD, SIT_REG) VALUES (9999001, '11', 'E');"
                             "INSERT IGNORE INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun, SIT_REG) VALUES "
                             "(99001, 'CENTRO', 9999001, 'E');"
                             "INSERT IGNORE INTO ZTR_CEP (IDcep, CEP, ENDERECO, cBAIRRO, SIT_REG) VALUES "
                             "(99001, '01001-000', 'RUA DAS FLORES', 99001, 'E');"
                             "UPDATE sis_rs_instituicao_financeira SET ")
              + banco + QStringLiteral(" WHERE CRS = 701"));
        FINANCEIRO_FRMCADASTRO_CARTAOCREDITO t(despesa ? VarianteCartao::Despesa : VarianteCartao::Receita,
                                               sessaoTeste());
        t.INICIAR_TELA();
        t.show();
        escolher(t.CMBSEL, QStringLiteral("INCLUIR ") + (despesa ? QStringLiteral("CARTAO DE CREDITO")
                                                                 : QStringLiteral("CONTA CARTAO")));
        buscar(t.TXTPESQUISA, QStringLiteral("EMPRESA"));
        QCOMPARE(t.GRIDDADOS->texto(1, 0), QStringLiteral("9001"));
        // Forgets the messages of the search, so that what follows is told by the click alone.
        mensagens().limpar();
        clicarLinha(t.GRIDDADOS, 1);
        QCOMPARE(mensagens().textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QCOMPARE((QStringList{t.LBLENDERECO_AGENCIA->text(), t.LBLTELAGENCIA->text(), t.LBLNR_BCO->text(),
                              t.LBLFANTASIA_BANCO->text()}),
                 rotulos);
        // Agency and manager are read with the bank's own row, so they are empty when it is
        // deleted, while its number and name remain from the account's display.
        QCOMPARE(t.LBLAGENCIA->text(), mensagem.isEmpty() ? QStringLiteral("0001") : QString());
        QCOMPARE(t.LBLGERENTE->text(), mensagem.isEmpty() ? QStringLiteral("ANA") : QString());
    }

    // The holder account's display fails under its own tag, on either card screen.
    void falhaDaContaTitular_data()
    {
        // Each screen records the same failure under a tag of its own; the name of the procedure
        // is the same for both.
        QTest::addColumn<bool>("despesa");
        QTest::addColumn<QString>("etiqueta");
        QTest::newRow("cartao") << true << QStringLiteral("F-0424-00040");
        QTest::newRow("conta cartao") << false << QStringLiteral("F-0294-00046");
    }
    void falhaDaContaTitular()
    {
        QFETCH(bool, despesa);
        QFETCH(QString, etiqueta);
        FINANCEIRO_FRMCADASTRO_CARTAOCREDITO t(despesa ? VarianteCartao::Despesa : VarianteCartao::Receita,
                                               sessaoTeste());
        t.INICIAR_TELA();
        t.show();
        escolher(t.CMBSEL, QStringLiteral("INCLUIR ") + (despesa ? QStringLiteral("CARTAO DE CREDITO")
                                                                 : QStringLiteral("CONTA CARTAO")));
        buscar(t.TXTPESQUISA, QStringLiteral("EMPRESA"));
        QVERIFY(t.GRIDDADOS->linhasDados() > 0);
        teste::limparRegistroErros();
        // Takes away a table the display of the account needs, after the list was read, so the
        // search succeeds and the click is what fails.
        rodar(QStringLiteral("RENAME TABLE FIN_CONTA_IDESPECIE TO tst_especie_fora"));
        clicarLinha(t.GRIDDADOS, 1);
        // Put back before the first check: a check that fails leaves the test at once, and the
        // table would then be gone for the tests after it.
        rodar(QStringLiteral("RENAME TABLE tst_especie_fora TO FIN_CONTA_IDESPECIE"));
        QVERIFY(teste::Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        // One entry and no more: the failure must not be recorded a second time by the procedures
        // that called the one that failed.
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}),
                 (QStringList{etiqueta, QStringLiteral("MOSTRAR_CTABANCARIA")}));
    }

    // A failing procedure is recorded under this screen's tag and spelling.
    void falhaRegistraEtiqueta_data()
    {
        QTest::addColumn<QString>("tela"); // ADM, DESPESA, RECEITA
        // SALVAR, PESQUISAR, MOSTRAR, EXCLUIR: the table is gone; AJUDA: the help cannot open
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        // The expected names are what the screen records, letter for letter, even where they do
        // not fit what the screen does.
        QTest::newRow("administradora, salvar") << "ADM" << "SALVAR" << "F-0425-00016" << "GRAVAR_SIS_PRODUTO_CXA_MARCA";
        QTest::newRow("administradora, pesquisar") << "ADM" << "PESQUISAR" << "F-0425-00015" << "CARREGAR_GRIDDADOS";
        QTest::newRow("administradora, mostrar") << "ADM" << "MOSTRAR" << "F-0425-00012" << "MOSTRAR_DADOS";
        QTest::newRow("administradora, excluir") << "ADM" << "EXCLUIR" << "F-0425-00105" << "BtExcluir_Click";
        QTest::newRow("cartao, salvar") << "DESPESA" << "SALVAR" << "F-0424-00013" << "GRAVAR_CTABANCARIA";
        QTest::newRow("conta cartao, salvar") << "RECEITA" << "SALVAR" << "F-0294-00016"
                                              << "GRAVAR_FIN_OPFI_RECEITA_CTARC_CADASTRO";
        // The blank at the end of this name is part of the text compared. The row below, for the
        // other screen, has none.
        QTest::newRow("cartao, ajuda") << "DESPESA" << "AJUDA" << "F-0424-00100" << "BTAJUDA_Click ";
        QTest::newRow("conta cartao, ajuda") << "RECEITA" << "AJUDA" << "F-0294-00100" << "BTAJUDA_Click";
    }

    void falhaRegistraEtiqueta()
    {
        QFETCH(QString, tela);
        QFETCH(QString, acao);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        teste::limparRegistroErros();
        // The opener that throws is installed for every row, but it is called just in the two that
        // press the help button.
        ui::definirAbridorAjuda([](const db::Sessao &, const QString &, QWidget *) {
            throw std::runtime_error("janela de ajuda indisponivel");
        });
        // Owned through the base class, since the row decides which screen is made. The plain
        // pointers below give access to that screen's own widgets and own nothing.
        std::unique_ptr<ui::Tela> t;
        if (tela == u"ADM") {
            auto *a = new FINANCEIRO_FRMCADASTRO_ADM(sessaoTeste());
            t.reset(a);
            t->INICIAR_TELA();
            if (acao == u"SALVAR") {
                escolher(t->CMBSEL, QStringLiteral("INCLUIR ADM CARTAO"));
                a->TXTDESCRICAO->setText(QStringLiteral("NOVA"));
                a->MSKCNPJ->setText(QStringLiteral("45678001000128"));
            } else {
                escolher(t->CMBSEL, QStringLiteral("ALTERAR / EXCLUIR ADM CARTAO"));
                // Prepares as much as the action needs while the table is still there: for
                // showing, the list must have been read; for deleting, the record must be on show
                // as well. The search itself is left for later when it is what should fail.
                if (acao != u"PESQUISAR")
                    buscar(a->TXTPESQUISA, QStringLiteral("REDEPAY"));
                if (acao == u"EXCLUIR")
                    clicarLinha(a->GRIDDADOS, 1);
            }
        } else {
            auto *c = new FINANCEIRO_FRMCADASTRO_CARTAOCREDITO(
                tela == u"DESPESA" ? VarianteCartao::Despesa : VarianteCartao::Receita, sessaoTeste());
            t.reset(c);
            t->INICIAR_TELA();
            // Process, codes and boxes are filled so that the checks pass and the save goes as far
            // as the database. With a box empty it would stop at a message, and nothing would be
            // recorded.
            c->LBLPROCESSO = QStringLiteral("ALTERAR");
            c->LBLcAdmC = c->LBLtBand = c->LBLIDtRC = QStringLiteral("1");
            for (QLineEdit *w : c->findChildren<QLineEdit *>())
                if (w->objectName().startsWith(u"TXT"))
                    w->setText(QStringLiteral("12"));
        }
        if (acao == u"AJUDA") {
            t->botao(ui::Tela::Botao::BTAJUDA)->click();
        } else {
            // From here the administrators' table is gone. It also stops the card screens' save,
            // which has to ask whether the administrator is live.
            rodar(QStringLiteral("RENAME TABLE FINZTR_ADM_CARTAO TO tst_adm_fora"));
            // Null for the two card screens. Their rows use the help or save branches, which do
            // not touch this pointer.
            auto *a = qobject_cast<FINANCEIRO_FRMCADASTRO_ADM *>(t.get());
            if (acao == u"PESQUISAR") {
                buscar(a->TXTPESQUISA, QStringLiteral("REDEPAY"));
            } else if (acao == u"MOSTRAR") {
                clicarLinha(a->GRIDDADOS, 1);
            } else if (acao == u"EXCLUIR") {
                mensagens().responder(Resposta::Sim);
                t->botao(ui::Tela::Botao::BtExcluir)->click();
            } else {
                t->botao(ui::Tela::Botao::BTSALVAR)->click();
            }
            rodar(QStringLiteral("RENAME TABLE tst_adm_fora TO FINZTR_ADM_CARTAO"));
        }
        // The opener is shared by the whole program, so the one that throws must not outlive this
        // test.
        ui::definirAbridorAjuda({});
        // A failure both ends the program and leaves one entry. The scripted service just notes
        // the ending, which lets the test go on and read the entry.
        QVERIFY(teste::Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r[0].texto(u"ERRO"), nome);
    }

    // The holder display fails under the variant's own tag for it.
    void titularFalhaNaSuaEtiqueta_data()
    {
        QTest::addColumn<VarianteCartao>("variante");
        QTest::addColumn<QString>("etiqueta");
        QTest::newRow("cartao de credito") << VarianteCartao::Despesa << QStringLiteral("F-0424-00029");
        QTest::newRow("conta cartao") << VarianteCartao::Receita << QStringLiteral("F-0294-00031");
    }
    void titularFalhaNaSuaEtiqueta()
    {
        QFETCH(VarianteCartao, variante);
        QFETCH(QString, etiqueta);
        const QString nome =
            variante == VarianteCartao::Despesa ? QStringLiteral("CARTAO DE CREDITO") : QStringLiteral("CONTA CARTAO");
        FINANCEIRO_FRMCADASTRO_CARTAOCREDITO t(variante, sessaoTeste());
        t.INICIAR_TELA();
        t.show();
        escolher(t.CMBSEL, QStringLiteral("INCLUIR ") + nome);
        buscar(t.TXTPESQUISA, QStringLiteral("77"));
        QCOMPARE(t.GRIDDADOS->linhasDados(), 1);
        teste::limparRegistroErros();
        // Another table than in falhaDaContaTitular, so that the display of the holder fails and
        // not that of the account: the same click, but a different tag and procedure name.
        rodar(QStringLiteral("RENAME TABLE SIS_RS_IDCADASTRO TO tst_idcadastro_fora"));
        clicarLinha(t.GRIDDADOS, 1);
        // Renamed back ahead of the checks, so that a failing one cannot leave the table away.
        rodar(QStringLiteral("RENAME TABLE tst_idcadastro_fora TO SIS_RS_IDCADASTRO"));
        QVERIFY(teste::Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}),
                 (QStringList{etiqueta, QStringLiteral("MOSTRAR_RAZAO")}));
    }

    // How the three registry screens lay their action frame, captions and place out.
    void comoATelaSeMostra_data()
    {
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("quadro");
        QTest::addColumn<QString>("ajuda");
        QTest::addColumn<QString>("sair");
        // Marks the screens that open in the upper left corner, and with it the part of the test
        // they go through. The administrators' screen is checked for its caption without a tool
        // tip instead.
        QTest::addColumn<bool>("noCanto");
        QTest::newRow("administradora") << "ADM" << "SELECIONE" << "AJUDA" << "&Sair" << false;
        QTest::newRow("cartao de credito") << "DESPESA" << "SELECIONE A OPÇÃO" << "A&JUDA" << "SAIR" << true;
        QTest::newRow("conta cartao") << "RECEITA" << "SELECIONE A OPÇÃO" << "A&JUDA" << "SAIR" << true;
    }
    void comoATelaSeMostra()
    {
        QFETCH(QString, tela);
        QFETCH(QString, quadro);
        QFETCH(QString, ajuda);
        QFETCH(QString, sair);
        QFETCH(bool, noCanto);
        std::unique_ptr<ui::Tela> t;
        if (tela == u"ADM")
            t = std::make_unique<FINANCEIRO_FRMCADASTRO_ADM>(sessaoTeste());
        else
            t = std::make_unique<FINANCEIRO_FRMCADASTRO_CARTAOCREDITO>(
                tela == u"DESPESA" ? VarianteCartao::Despesa : VarianteCartao::Receita, sessaoTeste());
        t->INICIAR_TELA();
        t->show();
        // The widgets are looked up by object name, because the test holds each screen as the
        // common base class, which does not offer the members of the single screens.
        auto *opcao = t->findChild<QGroupBox *>(QStringLiteral("FRAOPCAO"));
        QVERIFY(opcao && opcao->isVisible());
        QCOMPARE(opcao->title(), quadro);
        // The action list, the procedure's name and the help line stand in it.
        QVERIFY(opcao->isAncestorOf(t->CMBSEL));
        auto *selecao = opcao->findChild<QLabel *>(QStringLiteral("LBLSELECAO"));
        QVERIFY(selecao && selecao->isVisible());
        // The screen keeps the text in a member of its own and shows it in a label of the same
        // name; the two must agree.
        QCOMPARE(selecao->text(), t->LBLSELECAO);
        QVERIFY(opcao->findChild<QLabel *>(QStringLiteral("LBLAJUDA"))->isVisible());
        QCOMPARE(t->findChild<QPushButton *>(QStringLiteral("BTAJUDA"))->text(), ajuda);
        QCOMPARE(t->findChild<QPushButton *>(QStringLiteral("BTSAIR"))->text(), sair);
        if (noCanto) {
            QCOMPARE(t->pos(), QPoint(0, 0));
            // "LIMPAR PESQUISA" stands in the search and does nothing there.
            escolher(t->CMBSEL, QString::fromUtf8(tela == u"DESPESA" ? "INCLUIR CARTAO DE CREDITO" : "INCLUIR CONTA CARTAO"));
            auto *limpar = t->findChild<QLabel *>(QStringLiteral("LBLLIMPARPESQUISA"));
            QVERIFY(limpar && limpar->isVisible());
            QCOMPARE(limpar->text(), QStringLiteral("LIMPAR PESQUISA"));
            auto *pesquisa = t->findChild<QLineEdit *>(QStringLiteral("TXTPESQUISA"));
            pesquisa->setText(QStringLiteral("77"));
            // On the administrators' screen a click on the label of this name empties the box, as
            // administradoraBuscaDetalhada shows. Here the text has to stay.
            QTest::mouseClick(limpar, Qt::LeftButton);
            QCOMPARE(pesquisa->text(), QStringLiteral("77"));
        } else {
            QCOMPARE(t->findChild<QLabel *>(QStringLiteral("LBLMNOME"))->toolTip(), QString());
        }
        teste::retratar(*t, QStringLiteral("cartoes_") + tela);
    }

    // The record list matches the number as the chosen option says, a comma or a
    // point typed never reaches the box, and three matches leave four rows with
    // the last current; a click on the second shows that record.
    void listaPelaOpcao_data()
    {
        QTest::addColumn<VarianteCartao>("variante");
        QTest::addColumn<QString>("opcao");
        QTest::addColumn<QStringList>("numeros");
        for (const auto &[nome, v] : {std::pair{"cartao de credito", VarianteCartao::Despesa},
                                      std::pair{"conta cartao", VarianteCartao::Receita}}) {
            // The search is for "34": 3411 begins with it, 1341 has it in the middle and 1134 ends
            // in it. The fourth number saved, 5555, does not contain it and must never be listed.
            QTest::addRow("%s, any part", nome) << v << u"QQPARTE"_s << QStringList{u"3411"_s, u"1341"_s, u"1134"_s};
            QTest::addRow("%s, start", nome) << v << u"COMECA"_s << QStringList{u"3411"_s};
            QTest::addRow("%s, end", nome) << v << u"FIM"_s << QStringList{u"1134"_s};
        }
    }
    void listaPelaOpcao()
    {
        QFETCH(VarianteCartao, variante);
        QFETCH(QString, opcao);
        QFETCH(QStringList, numeros);
        const bool despesa = variante == VarianteCartao::Despesa;
        for (const char *n : {"3411", "1341", "1134", "5555"}) {
            RegistroCartao r = novoCartao(variante);
            r.numero = QString::fromLatin1(n);
            QVERIFY(GRAVAR_CARTAO(r).ok);
        }
        FINANCEIRO_FRMCADASTRO_CARTAOCREDITO t(variante, sessaoTeste());
        t.INICIAR_TELA();
        t.show();
        escolher(t.CMBSEL, QStringLiteral("ALTERAR / EXCLUIR ")
                               + (despesa ? QStringLiteral("CARTAO DE CREDITO") : QStringLiteral("CONTA CARTAO")));
        // Nothing is set for "QQPARTE": that row relies on any part being the option the screen
        // starts with.
        if (opcao == u"COMECA")
            t.FRAGRID->OPTCOMECA->setChecked(true);
        else if (opcao == u"FIM")
            t.FRAGRID->OPTFIM->setChecked(true);
        buscar(t.TXTPESQUISA, QStringLiteral("3,4."));
        QCOMPARE(t.TXTPESQUISA->text(), QStringLiteral("34"));
        QCOMPARE(mensagens().textos(), QStringList());
        QStringList lidos;
        // Data rows are numbered from 1, with the titles in row 0; column 1 holds the number.
        for (int l = 1; l <= t.GRIDDADOS->linhasDados(); ++l)
            lidos << t.GRIDDADOS->texto(l, 1);
        // The list asks for no order.
        lidos.sort();
        numeros.sort();
        QCOMPARE(lidos, numeros);
        // The current row is the last one, numbered like the count of matches: 3 for three of
        // them.
        QCOMPARE(t.GRIDDADOS->linhaAtual(), numeros.size());
        // The rest needs a second row. The searches by start and by end find one record and finish
        // here.
        if (numeros.size() < 2)
            return;
        // Key and number are read from the grid and not taken from the data, since which record
        // stands second is not fixed.
        const QString chave = t.GRIDDADOS->texto(2, 0);
        const QString numero = t.GRIDDADOS->texto(2, 1);
        clicarLinha(t.GRIDDADOS, 2);
        QCOMPARE(t.LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(t.chaveRegistro(), chave);
        QCOMPARE((despesa ? t.TXTCARTAO_CREDITO : t.TXTCONTA_CARTAO)->text(), numero);
    }

    // The search box takes its letters as typed; the holder account list matches
    // them whatever their case.
    void pesquisaComoDigitada_data() { ciclo_data(); }
    void pesquisaComoDigitada()
    {
        QFETCH(VarianteCartao, variante);
        const bool despesa = variante == VarianteCartao::Despesa;
        FINANCEIRO_FRMCADASTRO_CARTAOCREDITO t(variante, sessaoTeste());
        t.INICIAR_TELA();
        t.show();
        escolher(t.CMBSEL, QStringLiteral("INCLUIR ")
                               + (despesa ? QStringLiteral("CARTAO DE CREDITO") : QStringLiteral("CONTA CARTAO")));
        // Typed in small letters and expected back unchanged, unlike the administrator's
        // description, which turns them into capitals. The account "EMPRESA 77" is still found.
        buscar(t.TXTPESQUISA, QStringLiteral("empresa"));
        QCOMPARE(t.TXTPESQUISA->text(), QStringLiteral("empresa"));
        QCOMPARE(mensagens().textos(), QStringList());
        QCOMPARE(t.GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t.GRIDDADOS->texto(1, 1), QStringLiteral("EMPRESA 77"));
    }

    void buscaSemResultado()
    {
        FINANCEIRO_FRMCADASTRO_CARTAOCREDITO t(VarianteCartao::Receita, sessaoTeste());
        t.INICIAR_TELA();
        t.show();
        escolher(t.CMBSEL, QStringLiteral("INCLUIR CONTA CARTAO"));
        // The choice between personal and company accounts belongs to the credit card screen; the
        // receivable accounts do not have it.
        QVERIFY(!t.findChild<QRadioButton *>(QStringLiteral("OPTFISICA")));
        // The account "FECHADA 77" exists and is not deleted, but its status is the closed one,
        // 786, so the picker answers that nothing was found.
        buscar(t.TXTPESQUISA, QStringLiteral("FECHADA"));
        QCOMPARE(mensagens().textos(), QStringList{kNenhumRegistro});
        QCOMPARE(t.GRIDDADOS->linhasDados(), 0);
        mensagens().limpar();
        t.TXTPESQUISA->clear();
        // Return on an empty box is not a failed search: no message is shown, while the search
        // before it gave one.
        QTest::keyClick(t.TXTPESQUISA, Qt::Key_Return);
        QVERIFY(mensagens().vistas().empty());
    }
};

ARV_TEST_MAIN(tst_Cartoes)
#include "tst_cartoes.moc"
