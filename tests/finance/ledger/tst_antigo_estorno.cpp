// The older layout: cash box and its open balance, settlement-register pendency and
// party (with a manager's authorisation), card receivable, the older save of a
// collection and its reversal with the balance restored and the reason registered;
// instalments of a received XML; the collection grid and its limit.
#include "teste_main.h"

#include "fixture_lancamentos.h"

#include "core/db/configuracao_ini.h"
#include "core/db/erro_banco.h"
#include "core/db/falha_passo.h"
#include "core/ui/autorizacao.h"
#include "core/ui/grade.h"
#include "finance/ledger/antigo.h"
#include "finance/ledger/cadeia_baixa.h"
#include "finance/ledger/estorno.h"
#include "finance/ledger/xml_cobranca.h"
#include "finance/postings/account_settlement/consiste_acerto.h"
#include "finance/postings/posting/grade_cobranca.h"
#include "finance/postings/posting/regras_tela.h"

#include <QLineEdit>
#include <QPushButton>

#include <thread>

using namespace arv;
using namespace arv::lancamentos;
using namespace arv::teste::lancamentos;

namespace {

// Tables of the older layout that tabelasEscritas does not cover; init empties both sets. The
// cash-box balance is absent because init reloads it with known rows, and the client and
// settlement-register tables are absent because the tests that use them delete their own rows.
const QStringList kAntigas{QStringLiteral("FIN_CTACXA"),         QStringLiteral("FIN_AF_PDCIA"),
                           QStringLiteral("FIN_CTACCDEBITOCREDITO"), QStringLiteral("FIN_RECEITA_RELCREDITO"),
                           QStringLiteral("FIN_RECEITA_RELFAT"),  QStringLiteral("FIN_RECEITA_RELDADOS"),
                           QStringLiteral("FIN_RECEITA_FATURAMENTOMES"), QStringLiteral("SIS_REG_ESTORNO"),
                           QStringLiteral("SIS_REG_ESTORNO_DETALHE"), QStringLiteral("XML_COBRANCA_DETALHE"),
                           QStringLiteral("FIN_OPFI_BOLETO"),     QStringLiteral("FIN_CHQ_CADCHEQUE")};


// Reads the open box of CX01 as "total|cash|cheque|card|voucher". The closed box of the same
// account is filtered out, so a test that must prove it untouched has to query it separately.
QString saldo()
{
    return lista(QStringLiteral("SELECT SALDO_ATUAL, DINHEIRO, CHEQUE, CARTAO, VALE FROM FIN_CTACXA_SALDO "
                                "WHERE CONTA_INTERNA = 'CX01' AND SIT_CXA = 'A'"));
}

teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

// A cash payment into box 1, the open box that init creates. Tests of other kinds of money start
// from this value and replace meio.
PagamentoAntigo dinheiro()
{
    PagamentoAntigo p;
    p.meio = QStringLiteral("DINHEIRO");
    p.contaInterna = QStringLiteral("CX01");
    p.NR_OPCXA = 1;
    return p;
}

} // namespace

class tst_AntigoEstorno : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once for the whole class. That is enough because init does not empty the term, account
    // and fee tables.
    void initTestCase() { carregarReferencias(); }

    // Qt Test calls this before each test function and again before each data row, so every row of
    // a data-driven test starts from the same balance of 50,00.
    void init()
    {
        limparEscritas();
        teste::BancoTeste::atual().limpar(QStringLiteral("arventis"), kAntigas);
        // Two boxes share the account CX01: number 1 open with 50,00 and number 2 closed with
        // 999,00. A balance writer that matched by account alone would change both, and the row
        // count it returns would be 2 instead of 1.
        rodar(QStringLiteral("DELETE FROM FIN_CTACXA_SALDO;"
                             "INSERT INTO FIN_CTACXA_SALDO (NR_OPCXA, CONTA_INTERNA, SALDO_ATUAL, DINHEIRO, CHEQUE, CARTAO, "
                             "VALE, SIT_CXA, SIT_REG) VALUES (1, 'CX01', 50.00, 50.00, 0, 0, 0, 'A', 'E'),"
                             "(2, 'CX01', 999.00, 999.00, 0, 0, 0, 'F', 'E')"));
        servicos().limpar();
    }

    // The open balance grows in SALDO_ATUAL and in the column of the kind of money.
    void saldoDoCaixa_data()
    {
        // meio is the kind of money asked for, guardado the text expected in the cash movement,
        // and depois the five balances after 10,00 is added to the opening 50,00.
        QTest::addColumn<QString>("meio");
        QTest::addColumn<QString>("guardado");
        QTest::addColumn<QString>("depois");
        QTest::newRow("dinheiro") << "DINHEIRO" << "DINHEIRO" << "60.00|60.00|0.00|0.00|0.00";
        QTest::newRow("cheque") << "CHEQUE" << "CHEQUE" << "60.00|50.00|10.00|0.00|0.00";
        // A settlement is kept under the name VALE and in that column: the total goes from 50,00
        // to 60,00, cash stays at 50,00 and VALE goes from 0 to 10,00.
        QTest::newRow("acerto vira vale") << "ACERTO" << "VALE" << "60.00|50.00|0.00|0.00|10.00";
        QTest::newRow("credito c.corrente") << "CREDITO C.CORRENTE" << "VALE" << "60.00|50.00|0.00|0.00|10.00";
        // Debit card money raises the total to 60,00 and no column of its own. The four columns
        // then add up to 50,00, so their sum is not a reliable check of the total.
        QTest::newRow("cartao debito so o saldo") << "CARTAO DEBITO" << "CARTAO DEBITO" << "60.00|50.00|0.00|0.00|0.00";
    }

    void saldoDoCaixa()
    {
        QFETCH(QString, meio);
        QFETCH(QString, guardado);
        QFETCH(QString, depois);
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        MovimentoCaixa m;
        m.contaInterna = QStringLiteral("CX01");
        m.valor = reais("10,00");
        m.operacao = meio;
        // An empty cheque number has to reach the table as NULL, not as an empty text; the read
        // below checks it.
        m.NR_CHQ = QString();
        GRAVAR_FIN_CTACXA(c, m);
        // The result is the number of boxes changed: 1 for the open box of CX01, and 0 for the
        // unknown account at the end of the test, which is reported by the count and not by an
        // exception.
        QCOMPARE(GRAVAR_FIN_CTACXA_SALDO(c, QStringLiteral("CX01"), m.valor, meio), qint64(1));
        QCOMPARE(um(QStringLiteral("SELECT OPERACAO_FINANCEIRA FROM FIN_CTACXA")), guardado);
        QCOMPARE(um(QStringLiteral("SELECT NR_CHQ FROM FIN_CTACXA")), QStringLiteral("<null>"));
        QCOMPARE(saldo(), depois);
        QCOMPARE(GRAVAR_FIN_CTACXA_SALDO(c, QStringLiteral("SEM CAIXA"), m.valor, meio), qint64(0));
    }

    // Covers two writers that share no data: the pending item of the settlement register, and the
    // card receivable with its fee and net value.
    void pendenciaECartao()
    {
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        PendenciaAcerto p;
        p.NR_PDCIA = 70;
        p.NR_FATURA = 5;
        p.valor = reais("10,00");
        QCOMPARE(GRAVAR_FIN_AF_PDCIA(c, p), 70);
        // A number met again is an error, not a pending item dropped in silence.
        p.valor = reais("99,00");
        // The amount was changed to 99,00 before the second write with number 70. If the writer
        // replaced the row instead of failing, the read below would show 99.00 in place of 10.00.
        QVERIFY_THROWS_EXCEPTION(db::ErroBanco, GRAVAR_FIN_AF_PDCIA(c, p));
        QCOMPARE(lista(QStringLiteral("SELECT NR_PDCIA, vPENDENCIA, TPAF, SIT_TITULO FROM FIN_AF_PDCIA")),
                 QStringLiteral("70|10.00|CREDITO|A"));

        CartaoReceber k;
        k.operacao = QStringLiteral("CARTAO CREDITO");
        k.tipoCredito = QStringLiteral("A VISTA");
        k.valor = reais("100,00");
        // The administrator's rate is a percentage: 2 on 100,00 gives a fee of 2,00 and a net
        // value of 98,00.
        k.taxaAdministradora = texto::Taxa::deInteiro(2);
        GRAVAR_FIN_CTACCDEBITOCREDITO(c, k);
        k.tipoCredito = QStringLiteral("PARCELADO");
        k.parceladoPor = QStringLiteral("LOJA");
        k.parcelas = 3;
        k.parcela = 2;
        // k.valor is the whole sale, while the row stores one instalment: 300,00 in 3 gives
        // 100,00, less 2 percent, which leaves 98,00. The row is numbered 2 after k.parcela.
        k.valor = reais("300,00");
        GRAVAR_FIN_CTACCDEBITOCREDITO(c, k);
        // The sale at sight stores instalment 0 and repeats "A VISTA" as the party that splits it,
        // though the test leaves that field unset. The operation "CARTAO CREDITO" is stored as
        // "CREDITO".
        QCOMPARE(lista(QStringLiteral("SELECT TIPO_CREDITO, PARCELADO_POR, NR_PAR, vFATURA, vADM, vLIQUIDO, OPERACAO "
                                      "FROM FIN_CTACCDEBITOCREDITO ORDER BY NR_CTACCDC")),
                 QStringLiteral("A VISTA|A VISTA|0|100.00|2.00|98.00|CREDITO;"
                                "PARCELADO|LOJA|2|100.00|2.00|98.00|CREDITO"));
    }

    // A client without a settlement-register party gets one, only with a manager's consent.
    void cadastroAcerto_data()
    {
        // inclui is the answer to the question, gerente whether the authorisation dialog is
        // confirmed, and passa the expected result. In the second row the manager would agree, so
        // a refusal there can come only from the user's own "no".
        QTest::addColumn<bool>("inclui");
        QTest::addColumn<bool>("gerente");
        QTest::addColumn<bool>("passa");
        QTest::newRow("incluido") << true << true << true;
        QTest::newRow("usuario nao quis") << false << true << false;
        QTest::newRow("gerente negou") << true << false << false;
    }

    // One client with a party shows the silent path first, and then the client without one goes
    // through the question, the authorisation and the two writes.
    void cadastroAcerto()
    {
        QFETCH(bool, inclui);
        QFETCH(bool, gerente);
        QFETCH(bool, passa);
        QString senha = QStringLiteral("chefe");
        // CAF 0 marks client 150 as having no party, while 151 already has party 12. The manager's
        // password is stored in the form EMBARALHAR_SENHA gives it, because the dialog is later
        // filled with the plain word "chefe".
        rodar(QStringLiteral("DELETE FROM CLIENTE WHERE CRS IN (150, 151); DELETE FROM FIN_AF_CADACERTO;"
                             "INSERT INTO CLIENTE (CRS, RAZAO_SOCIAL, CAF, SIT_REG) VALUES (150, 'CLIENTE SEM', 0, 'E'),"
                             "(151, 'CLIENTE COM', 12, 'E');"
                             "DELETE FROM SISINI_ACESSO WHERE CUS = 950;"
                             "INSERT INTO SISINI_ACESSO (USUARIO, ACESSO, CUS, NA_SHA, SIT_REG) "
                             "VALUES ('CHEFE', '%1', 950, 4, 'E')")
                  .arg(db::EMBARALHAR_SENHA(senha)));
        // A client that already has a party passes without a message. This call comes before any
        // answer is prepared, so a question asked here would show in the list of messages seen.
        QVERIFY(CONSISTE_ACERTO(nullptr, 151, QStringLiteral("CLIENTE COM"), {}, sessao()));
        QVERIFY(servicos().mensagens.vistas().empty());

        // The answer and the dialog handler must be in place before the call, because the check
        // asks and opens the dialog while it is running.
        servicos().mensagens.responder(inclui ? ui::Mensagens::Resposta::Sim : ui::Mensagens::Resposta::Nao);
        // The handler plays the person at the dialog and returns the dialog's result. A window of
        // another type gets 0, the value of QDialog::Rejected, so an unexpected dialog counts as a
        // refusal.
        servicos().navegador.aoAbrir([gerente](QDialog *d) {
            auto *t = qobject_cast<ui::SIS_FRMAUTORIZACAO *>(d);
            if (!t)
                return 0;
            // The comma expression clicks Cancel first and then yields the result which that click
            // left in the dialog.
            if (!gerente)
                return (t->BTCANCELAR->click(), t->result());
            t->TXTUSUARIO->setText(QStringLiteral("CHEFE"));
            t->TXTSENHA->setText(QStringLiteral("chefe"));
            t->BTCONFIRMAR->click();
            return t->result();
        });
        QCOMPARE(CONSISTE_ACERTO(nullptr, 150, QStringLiteral("CLIENTE SEM"), QStringLiteral("A"), sessao()), passa);
        QCOMPARE(servicos().mensagens.textos().value(0),
                 QStringLiteral("O SACADO NAO POSSUI CADASTRO NO ACERTO DESEJA INCLUIR ?"));
        if (passa) {
            // The new number is not known beforehand, so it is read from the register and compared
            // with the client's. The two records have to name the same party, or the client would
            // point to nothing.
            const QString caf = um(QStringLiteral("SELECT CAF FROM FIN_AF_CADACERTO WHERE COD_CLI = 150"));
            QVERIFY(caf.toInt() > 0);
            QCOMPARE(um(QStringLiteral("SELECT CAF FROM CLIENTE WHERE CRS = 150")), caf);
            // The class "A" comes from the call's argument and the date from the session,
            // 2024-01-10, not from the computer's clock. The party is registered as a client and
            // not as a supplier.
            QCOMPARE(lista(QStringLiteral("SELECT RAZAO_SOCIAL, TCLI, TFOR, CLASSE, SIT_AF, DT_EM FROM FIN_AF_CADACERTO")),
                     QStringLiteral("CLIENTE SEM|S|N|A|E|2024-01-10"));
        } else {
            // A refusal by either person must leave both tables as they were: no party, and the
            // client still with CAF 0.
            QCOMPARE(contar(QStringLiteral("FIN_AF_CADACERTO")), 0);
            QCOMPARE(um(QStringLiteral("SELECT CAF FROM CLIENTE WHERE CRS = 150")), QStringLiteral("0"));
        }
    }

    // The client changed by another workstation while the question and the
    // authorisation are open: the client is known by its code whatever its state,
    // so one marked deleted still gets its party; one gone from the table passes
    // as a code without a client, writing nothing; one given a party meanwhile
    // keeps it, and no second party is made.
    void cadastroAcertoClienteMudadoPorOutro_data()
    {
        QTest::addColumn<QString>("mudanca");
        QTest::addColumn<int>("partes");
        QTest::addColumn<QString>("cafDoCliente");
        QTest::newRow("marcado excluido") << "UPDATE CLIENTE SET SIT_REG = 'X' WHERE CRS = 150" << 1 << "novo";
        QTest::newRow("apagado") << "DELETE FROM CLIENTE WHERE CRS = 150" << 0 << "<none>";
        QTest::newRow("com parte") << "UPDATE CLIENTE SET CAF = 77 WHERE CRS = 150" << 0 << "77";
    }
    void cadastroAcertoClienteMudadoPorOutro()
    {
        QFETCH(QString, mudanca);
        QFETCH(int, partes);
        QFETCH(QString, cafDoCliente);
        QString senha = QStringLiteral("chefe");
        rodar(QStringLiteral("DELETE FROM CLIENTE WHERE CRS IN (150, 151); DELETE FROM FIN_AF_CADACERTO;"
                             "INSERT INTO CLIENTE (CRS, RAZAO_SOCIAL, CAF, SIT_REG) VALUES (150, 'CLIENTE SEM', 0, 'E');"
                             "DELETE FROM SISINI_ACESSO WHERE CUS = 950;"
                             "INSERT INTO SISINI_ACESSO (USUARIO, ACESSO, CUS, NA_SHA, SIT_REG) "
                             "VALUES ('CHEFE', '%1', 950, 4, 'E')")
                  .arg(db::EMBARALHAR_SENHA(senha)));
        servicos().mensagens.responder(ui::Mensagens::Resposta::Sim);
        servicos().navegador.aoAbrir([mudanca](QDialog *d) {
            auto *t = qobject_cast<ui::SIS_FRMAUTORIZACAO *>(d);
            if (!t)
                return 0;
            // Running the change here places it after the question was asked and before the dialog
            // is confirmed. A check that trusted what it had read before the question would
            // overwrite the 77 or create a party for a deleted client.
            rodar(mudanca);
            t->TXTUSUARIO->setText(QStringLiteral("CHEFE"));
            t->TXTSENHA->setText(QStringLiteral("chefe"));
            t->BTCONFIRMAR->click();
            return t->result();
        });
        // The check passes in all three cases. The change made meanwhile affects what is written,
        // not whether the user may go on.
        QVERIFY(CONSISTE_ACERTO(nullptr, 150, QStringLiteral("CLIENTE SEM"), QStringLiteral("A"), sessao()));
        // The whole list is compared, so a second message about the changed client would fail the
        // test.
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{QStringLiteral("O SACADO NAO POSSUI CADASTRO NO ACERTO DESEJA INCLUIR ?")});
        QCOMPARE(contar(QStringLiteral("FIN_AF_CADACERTO")), partes);
        // The number can be known only after the call, so the placeholder is replaced by the
        // party's real code before the client is compared with it.
        if (cafDoCliente == u"novo")
            cafDoCliente = um(QStringLiteral("SELECT CAF FROM FIN_AF_CADACERTO WHERE COD_CLI = 150"));
        QCOMPARE(um(QStringLiteral("SELECT CAF FROM CLIENTE WHERE CRS = 150")), cafDoCliente);
    }

    // A failure of the check's read or of one of its writers goes out under that
    // step's own tag and name, for the screen that runs the check to record; the
    // party is not left half made.
    void falhaDoCadastroAcerto_data()
    {
        // tabela and evento choose which statement is made to fail, and etiqueta and nome are what
        // the error must carry. The three rows separate the insert of the party, the update of the
        // client and the reading of the client.
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("evento");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        QTest::newRow("parte do acerto") << "FIN_AF_CADACERTO" << "INSERT" << "F-0434-00033"
                                         << "GRAVAR_FIN_AF_CADACERTO";
        QTest::newRow("cliente") << "CLIENTE" << "UPDATE" << "F-0434-00034" << "GRAVAR_CLIENTE";
        QTest::newRow("leitura do cliente") << "CLIENTE" << "RENAME" << "F-0434-00032" << "CONSISTE_ACERTO";
    }
    // The user and the manager both agree here, so the refusal can come only from the database.
    // That isolates the tag given to the failing step.
    void falhaDoCadastroAcerto()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, evento);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        QString senha = QStringLiteral("chefe");
        rodar(QStringLiteral("DELETE FROM CLIENTE WHERE CRS = 150; DELETE FROM FIN_AF_CADACERTO;"
                             "INSERT INTO CLIENTE (CRS, RAZAO_SOCIAL, CAF, SIT_REG) VALUES (150, 'CLIENTE SEM', 0, 'E');"
                             "DELETE FROM SISINI_ACESSO WHERE CUS = 950;"
                             "INSERT INTO SISINI_ACESSO (USUARIO, ACESSO, CUS, NA_SHA, SIT_REG) "
                             "VALUES ('CHEFE', '%1', 950, 4, 'E')")
                  .arg(db::EMBARALHAR_SENHA(senha)));
        servicos().mensagens.responder(ui::Mensagens::Resposta::Sim);
        servicos().navegador.aoAbrir([](QDialog *d) {
            auto *t = qobject_cast<ui::SIS_FRMAUTORIZACAO *>(d);
            if (!t)
                return 0;
            t->TXTUSUARIO->setText(QStringLiteral("CHEFE"));
            t->TXTSENHA->setText(QStringLiteral("chefe"));
            t->BTCONFIRMAR->click();
            return t->result();
        });
        // A trigger fires on insert, update or delete and cannot make a SELECT fail. To break the
        // read, the client table is renamed away for the duration of the call.
        const bool fora = evento == u"RENAME";
        if (fora)
            rodar(QStringLiteral("RENAME TABLE CLIENTE TO tst_fora_cliente"));
        else
            rodar(QStringLiteral("DROP TRIGGER IF EXISTS tst_falha_cadastro;"
                                 "CREATE TRIGGER tst_falha_cadastro BEFORE %1 ON %2 FOR EACH ROW "
                                 "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'")
                      .arg(evento, tabela));
        // Left empty when nothing is thrown or when the error comes without a tag; both cases then
        // fail at the QVERIFY2 below.
        std::optional<db::FalhaDoPasso> falha;
        try {
            CONSISTE_ACERTO(nullptr, 150, QStringLiteral("CLIENTE SEM"), QStringLiteral("A"), sessao());
        } catch (const db::FalhaDoPasso &f) {
            falha = f;
        } catch (const db::ErroBanco &) {
            // Not named: told below.
        }
        // The table or trigger is restored before the first assertion, because a failing QVERIFY
        // returns from the function at once. Otherwise the later tests would run without CLIENTE
        // or with inserts still refused.
        rodar(fora ? QStringLiteral("RENAME TABLE tst_fora_cliente TO CLIENTE")
                   : QStringLiteral("DROP TRIGGER IF EXISTS tst_falha_cadastro"));
        QVERIFY2(falha, "the failure went out without a tag");
        QCOMPARE((QStringList{falha->etiqueta, falha->nome}), (QStringList{etiqueta, nome}));
        // Checked for all three rows: whichever step failed, the register has no party and the
        // client keeps CAF 0, so the two writes stand or fall together.
        QCOMPARE(contar(QStringLiteral("FIN_AF_CADACERTO")), 0);
        QCOMPARE(um(QStringLiteral("SELECT CAF FROM CLIENTE WHERE CRS = 150")), QStringLiteral("0"));
    }

    // The older save of a collection in cash, then the reversal of one of its invoices.
    void cobrancaEmDinheiroEEstorno()
    {
        Lancamento l = receita("100,00", 2);
        l.pagamento = QDate(2024, 1, 10);
        // With "PAGAMENTO" in place of "COBRANCA" the same posting is not saved, and no revenue
        // row is left behind.
        QVERIFY(!BtSalvar_Click(l, QStringLiteral("PAGAMENTO"), dinheiro(), sessao()).gravada);
        QCOMPARE(contar(QStringLiteral("FIN_RECEITA")), 0);

        const Conclusao r = BtSalvar_Click(l, QStringLiteral("COBRANCA"), dinheiro(), sessao());
        QVERIFY(r.gravada);
        // The cash is recorded per instalment: 100,00 in two gives two movements of 50,00, each
        // tied to its own invoice. This is what later lets one invoice be reversed without the
        // other.
        QCOMPARE(lista(QStringLiteral("SELECT NR_FATURA, vDEPO, OPERACAO_FINANCEIRA, CONTA_INTERNA FROM FIN_CTACXA "
                                      "ORDER BY NR_CTACXA")),
                 QStringLiteral("%1|50.00|DINHEIRO|CX01;%2|50.00|DINHEIRO|CX01")
                     .arg(r.titulos[0].numero)
                     .arg(r.titulos[1].numero));
        // The opening 50,00 plus the 100,00 received gives 150,00, in the total and in the cash
        // column alike.
        QCOMPARE(saldo(), QStringLiteral("150.00|150.00|0.00|0.00|0.00"));

        // The three values are stored as PSE, CES and JUSTIFICATIVA of the reversal record read
        // further down.
        Justificativa j{4260, 3, QStringLiteral("LANCADA EM DUPLICIDADE")};
        const Estorno e = ESTORNAR_FATURA(r.titulos[0].numero, j, sessao());
        QVERIFY(e.feito);
        QCOMPARE(e.NR_RECEITA, r.numero);
        // The reversed invoice takes its own 50,00 back out of the box: 150,00 less 50,00 leaves
        // 100,00.
        QCOMPARE(saldo(), QStringLiteral("100.00|100.00|0.00|0.00|0.00"));
        // One invoice, one credit link and one cash movement must remain, those of the second
        // instalment. The revenue itself also stays active, since an invoice still belongs to it.
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM FIN_RECEITA_FATURA")), QStringLiteral("1"));
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM FIN_RECEITA_RELCREDITO")), QStringLiteral("1"));
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM FIN_CTACXA")), QStringLiteral("1"));
        QCOMPARE(lista(QStringLiteral("SELECT SIT_TITULO, SIT_REG FROM FIN_RECEITA")), QStringLiteral("E|E"));
        QCOMPARE(lista(QStringLiteral("SELECT PSE, CTRL, NR_CTRL, CES, JUSTIFICATIVA, CUS, DT_EM FROM SIS_REG_ESTORNO")),
                 QStringLiteral("4260|NR FATURA|%1|3|LANCADA EM DUPLICIDADE|7|2024-01-10").arg(r.titulos[0].numero));
        // The exact number of detail rows is left open, so a reversal that records more is
        // accepted; fewer than three is not.
        QVERIFY(um(QStringLiteral("SELECT COUNT(*) FROM SIS_REG_ESTORNO_DETALHE WHERE NR_REGEST = ?"), {e.NR_REGEST})
                    .toInt()
                >= 3);

        // Reversed again: the credit link is gone, nothing more changes.
        const Estorno outra = ESTORNAR_FATURA(r.titulos[0].numero, j, sessao());
        // The second attempt is refused through a notice in the result and not by an exception.
        // The count of one reversal record shows that the refusal itself registers nothing.
        QVERIFY(!outra.feito);
        QCOMPARE(outra.aviso->texto, QStringLiteral("NR DE FATURA NÃO LOCALIZADO ,FAVOR VERIFICAR"));
        QCOMPARE(contar(QStringLiteral("SIS_REG_ESTORNO")), 1);
    }

    // Two invoices received in one settlement (older data, which names the first by the
    // older link too), one of them reversed: the settlement stays for the other, and it,
    // its deposit and its account movement keep only the other's 50,00,
    // and the cash box loses the reversed invoice's 50,00 alone.
    void estornoDeBaixaCompartilhada()
    {
        Lancamento l = receita("100,00", 2);
        const Conclusao r = BtSalvar_Click(l, QStringLiteral("COBRANCA"), dinheiro(), sessao());
        QVERIFY(r.gravada);
        const qint32 a = r.titulos[0].numero;
        const qint32 b = r.titulos[1].numero;
        // The rows are written by hand under the number 900 to build the shared case: settlement,
        // deposit and movement carry 100,00, and two settled rows of 50,00 name the invoices. The
        // settlement's own NR_FATURA names invoice a, the one reversed first, so a reversal that
        // trusted this link alone would remove b's share as well.
        rodar(QStringLiteral(
                  "INSERT INTO fin_conta_opcx (NR_OPCX, SIT_REG) VALUES (900, 'E');"
                  "INSERT INTO fin_conta_opcx_baixa (nBAIXA, NR_OPCX, NR_FATURA, vTotBAIXA, vTotPAGO, SIT_REG) "
                  "VALUES (900, 900, %1, 100.00, 100.00, 'E');"
                  "INSERT INTO fin_receita_fatura_baixa (nBAIXA, NR_FATURA, vPAGO, SIT_REG) VALUES "
                  "(900, %1, 50.00, 'E'), (900, %2, 50.00, 'E');"
                  "INSERT INTO FIN_CONTA_MOVE_DEPO (nDEPO, vDEPO, SIT_REG) VALUES (900, 100.00, 'E');"
                  "INSERT INTO FIN_CONTA_MOVE (nBAIXA, nDEPO, cCTA, vDEPO, SIT_REG) VALUES (900, 900, 1, 100.00, 'E')")
                  .arg(a)
                  .arg(b));

        const Estorno e = ESTORNAR_FATURA(a, Justificativa{4260, 3, QStringLiteral("ERRO")}, sessao());
        QVERIFY(e.feito);
        // What is left of the settled rows belongs to b. The settlement, deposit and movement
        // totals checked next must come down to the same 50,00, or the account would show more
        // than its invoices explain.
        QCOMPARE(lista(QStringLiteral("SELECT nBAIXA, NR_FATURA, vPAGO FROM fin_receita_fatura_baixa WHERE nBAIXA = 900")),
                 QStringLiteral("900|%1|50.00").arg(b));
        QCOMPARE(lista(QStringLiteral("SELECT nBAIXA, vDEPO FROM FIN_CONTA_MOVE WHERE nBAIXA = 900")),
                 QStringLiteral("900|50.00"));
        QCOMPARE(lista(QStringLiteral("SELECT vDEPO FROM FIN_CONTA_MOVE_DEPO WHERE nDEPO = 900")),
                 QStringLiteral("50.00"));
        QCOMPARE(lista(QStringLiteral("SELECT NR_OPCX, vTotBAIXA, vTotPAGO FROM fin_conta_opcx_baixa WHERE nBAIXA = 900")),
                 QStringLiteral("900|50.00|50.00"));
        QCOMPARE(contar(QStringLiteral("fin_conta_opcx")) > 0, true);
        QCOMPARE(lista(QStringLiteral("SELECT NR_FATURA, vDEPO FROM FIN_CTACXA")), QStringLiteral("%1|50.00").arg(b));
        // The box held 150,00 after the save and loses a's 50,00 only, though the settlement
        // carried 100,00.
        QCOMPARE(saldo(), QStringLiteral("100.00|100.00|0.00|0.00|0.00"));

        // The other invoice reversed too: the settlement is no longer shared and goes whole.
        QVERIFY(ESTORNAR_FATURA(b, Justificativa{4260, 3, QStringLiteral("ERRO")}, sessao()).feito);
        // With b gone no settled row names number 900, so the movement, the deposit and the
        // operation go too, and the box is back at its opening 50,00.
        QCOMPARE(lista(QStringLiteral("SELECT COUNT(*) FROM FIN_CONTA_MOVE WHERE nBAIXA = 900")), QStringLiteral("0"));
        QCOMPARE(lista(QStringLiteral("SELECT COUNT(*) FROM FIN_CONTA_MOVE_DEPO WHERE nDEPO = 900")), QStringLiteral("0"));
        QCOMPARE(lista(QStringLiteral("SELECT COUNT(*) FROM fin_conta_opcx WHERE NR_OPCX = 900")), QStringLiteral("0"));
        QCOMPARE(saldo(), QStringLiteral("50.00|50.00|0.00|0.00|0.00"));
    }

    // The other invoice of the shared settlement reversed on another workstation, not yet
    // committed: this reversal waits for it and then finds the settlement no longer shared,
    // so it goes whole instead of staying behind with no invoice naming it.
    void estornoCompartilhadoEmOutraEstacao()
    {
        Lancamento l = receita("100,00", 2);
        const Conclusao r = BtSalvar_Click(l, QStringLiteral("COBRANCA"), dinheiro(), sessao());
        QVERIFY(r.gravada);
        const qint32 a = r.titulos[0].numero;
        const qint32 b = r.titulos[1].numero;
        rodar(QStringLiteral(
                  "INSERT INTO fin_conta_opcx (NR_OPCX, SIT_REG) VALUES (900, 'E');"
                  "INSERT INTO fin_conta_opcx_baixa (nBAIXA, NR_OPCX, NR_FATURA, vTotBAIXA, vTotPAGO, SIT_REG) "
                  "VALUES (900, 900, %1, 100.00, 100.00, 'E');"
                  "INSERT INTO fin_receita_fatura_baixa (nBAIXA, NR_FATURA, vPAGO, SIT_REG) VALUES "
                  "(900, %1, 50.00, 'E'), (900, %2, 50.00, 'E');"
                  "INSERT INTO FIN_CONTA_MOVE_DEPO (nDEPO, vDEPO, SIT_REG) VALUES (900, 100.00, 'E');"
                  "INSERT INTO FIN_CONTA_MOVE (nBAIXA, nDEPO, cCTA, vDEPO, SIT_REG) VALUES (900, 900, 1, 100.00, 'E')")
                  .arg(a)
                  .arg(b));
        // The other workstation, mid-way through reversing invoice a: its share taken out
        // and its settled row gone, under the settlement's lock.
        db::Conexao outra = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        // This transaction plays the other workstation and stays open while the reversal of b
        // starts. Its changes are not committed, and its row locks make a competing reversal wait.
        outra.iniciarTransacao();
        // The settlement row is locked before its amounts are touched. The reversal under test
        // must wait for this same row before it counts the invoices; counting first would still
        // find two and keep a settlement nobody names.
        outra.consultar(QStringLiteral("SELECT nBAIXA FROM fin_conta_opcx_baixa WHERE nBAIXA = 900 FOR UPDATE"));
        outra.executar(QStringLiteral("UPDATE FIN_CONTA_MOVE SET vDEPO = vDEPO - 50 WHERE nBAIXA = 900"));
        outra.executar(QStringLiteral("UPDATE FIN_CONTA_MOVE_DEPO SET vDEPO = vDEPO - 50 WHERE nDEPO = 900"));
        outra.executar(QStringLiteral("DELETE FROM fin_receita_fatura_baixa WHERE nBAIXA = 900 AND NR_FATURA = %1")
                           .arg(a));
        // The commit comes about 400 ms later from a second thread, because the main thread is by
        // then blocked inside ESTORNAR_FATURA. From here until join, the connection is used by
        // this thread alone.
        std::thread confirma([&outra] {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            outra.confirmar();
        });
        const Estorno e = ESTORNAR_FATURA(b, Justificativa{4260, 3, QStringLiteral("ERRO")}, sessao());
        // Joined before any assertion: a failing QVERIFY returns from the function, and destroying
        // a std::thread that is still joinable ends the program.
        confirma.join();
        QVERIFY(e.feito);
        // All five tables are checked for number 900, because a reversal that took the settlement
        // for shared would leave the rest of the chain with 50,00 less and no settled row.
        QCOMPARE(lista(QStringLiteral("SELECT COUNT(*) FROM fin_receita_fatura_baixa WHERE nBAIXA = 900")),
                 QStringLiteral("0"));
        QCOMPARE(lista(QStringLiteral("SELECT COUNT(*) FROM FIN_CONTA_MOVE WHERE nBAIXA = 900")), QStringLiteral("0"));
        QCOMPARE(lista(QStringLiteral("SELECT COUNT(*) FROM FIN_CONTA_MOVE_DEPO WHERE nDEPO = 900")), QStringLiteral("0"));
        QCOMPARE(lista(QStringLiteral("SELECT COUNT(*) FROM fin_conta_opcx_baixa WHERE nBAIXA = 900")),
                 QStringLiteral("0"));
        QCOMPARE(lista(QStringLiteral("SELECT COUNT(*) FROM fin_conta_opcx WHERE NR_OPCX = 900")), QStringLiteral("0"));
    }

    // The receipt's box closed since: the reversal's money leaves the box open today, and
    // the closed box keeps the balance it was closed with.
    void estornoComCaixaFechado()
    {
        Lancamento l = receita("100,00", 2);
        const Conclusao r = BtSalvar_Click(l, QStringLiteral("COBRANCA"), dinheiro(), sessao());
        QVERIFY(r.gravada);
        // Box 1, which received the 100,00, is closed holding 150,00, and box 3 opens on the same
        // account with that amount. The cash movements still come from the time of box 1.
        rodar(QStringLiteral("UPDATE FIN_CTACXA_SALDO SET SIT_CXA = 'F' WHERE NR_OPCXA = 1;"
                             "INSERT INTO FIN_CTACXA_SALDO (NR_OPCXA, CONTA_INTERNA, SALDO_ATUAL, DINHEIRO, CHEQUE, "
                             "CARTAO, VALE, SIT_CXA, SIT_REG) VALUES (3, 'CX01', 150.00, 150.00, 0, 0, 0, 'A', 'E')"));
        QVERIFY(ESTORNAR_FATURA(r.titulos[0].numero, Justificativa{4260, 3, QStringLiteral("ERRO")}, sessao()).feito);
        // Reading all the boxes shows which one paid: 1 keeps 150,00, 2 keeps 999,00, and 3, the
        // open one, falls from 150,00 to 100,00.
        QCOMPARE(lista(QStringLiteral("SELECT NR_OPCXA, SALDO_ATUAL, DINHEIRO, SIT_CXA FROM FIN_CTACXA_SALDO "
                                      "ORDER BY NR_OPCXA")),
                 QStringLiteral("1|150.00|150.00|F;2|999.00|999.00|F;3|100.00|100.00|A"));
        QCOMPARE(lista(QStringLiteral("SELECT NR_FATURA, vDEPO FROM FIN_CTACXA")),
                 QStringLiteral("%1|50.00").arg(r.titulos[1].numero));
    }

    // A revenue without the pre-invoice that produced it is refused before anything goes;
    // with it, the revenue goes with every invoice and the pre-invoice is free again.
    void estornoDeReceita()
    {
        Lancamento l = receita("100,00", 2);
        const Conclusao r = BtSalvar_Click(l, QStringLiteral("COBRANCA"), dinheiro(), sessao());
        QVERIFY(r.gravada);
        // This dependent row is added so that the full reversal has something to remove from
        // FIN_RECEITA_RELDADOS; it must be gone at the end.
        rodar(QStringLiteral("INSERT INTO FIN_RECEITA_RELDADOS (NR_RECEITA) VALUES (%1);").arg(r.numero));
        const Justificativa j{4261, 1, QStringLiteral("ERRO")};

        // Taken just before the refused call, so the equal counts and the unchanged 150,00 show
        // that the check for the pre-invoice comes before any deletion.
        const QStringList antes = contagens();
        const Estorno recusado = ESTORNAR_RECEITA(r.numero, j, sessao());
        QVERIFY(!recusado.feito);
        QCOMPARE(recusado.aviso->texto, QStringLiteral("NR DE RECEITA NÃO LOCALIZADO ,FAVOR VERIFICAR"));
        QCOMPARE(contagens(), antes);
        QCOMPARE(saldo(), QStringLiteral("150.00|150.00|0.00|0.00|0.00"));

        // Two pre-invoices name the same revenue. After the reversal the test expects number 31
        // cleared of revenue and date and back to 'E', while 32 keeps its values.
        rodar(QStringLiteral("INSERT INTO FIN_RECEITA_RELFAT (NR_FAT, NR_RECEITA, DT_FATURAMENTO, SIT_REG) VALUES "
                             "(31, %1, '2024-01-05', 'X'), (32, %1, '2024-01-05', 'X')")
                  .arg(r.numero));
        const Estorno e = ESTORNAR_RECEITA(r.numero, j, sessao());
        QVERIFY(e.feito);
        for (const char *t : {"FIN_RECEITA", "FIN_RECEITA_FATURA", "FIN_RECEITA_RELCREDITO", "FIN_RECEITA_RELDADOS",
                              "FIN_CTACXA"})
            QCOMPARE(contar(QString::fromLatin1(t)), 0);
        // Both invoices go at once, so the box gives back the full 100,00 and returns to 50,00.
        QCOMPARE(saldo(), QStringLiteral("50.00|50.00|0.00|0.00|0.00"));
        QCOMPARE(lista(QStringLiteral("SELECT NR_FAT, NR_RECEITA, DT_FATURAMENTO, SIT_REG FROM FIN_RECEITA_RELFAT "
                                      "ORDER BY NR_FAT")),
                 QStringLiteral("31|<null>|<null>|E;32|%1|2024-01-05|X").arg(r.numero));
        // The record names the revenue and not its two invoices: one reversal of the whole leaves
        // one entry.
        QCOMPARE(lista(QStringLiteral("SELECT CTRL, NR_CTRL FROM SIS_REG_ESTORNO")),
                 QStringLiteral("NR RECEITA|%1").arg(r.numero));
    }

    // Follows the instalments of one XML through three procedures that share the table: the rows
    // are generated, a posting is recorded against single items, and the due dates are compared
    // with the term.
    void parcelasDoXml()
    {
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        Lancamento l = despesa("300,00", 3);
        ParcelaXml p;
        p.VNRXML = 41;
        p.nDup = QStringLiteral("1");
        p.dVenc = QDate(2024, 2, 9);
        // An XML of another number, with no instalment count on the screen: no rows.
        ParcelaXml semContagem = p;
        semContagem.VNRXML = 42;
        // An empty result is how the procedure says it generated nothing. Number 42 appears in
        // none of the later reads, which list the table whole.
        QCOMPARE(GERAR_XML_COBRANCA_DETALHE(c, semContagem, reais("300,00"), l, std::nullopt), QString());
        // Three rows are made and the label of the last one is returned.
        QCOMPARE(GERAR_XML_COBRANCA_DETALHE(c, p, reais("300,00"), l, 3), QStringLiteral("003/003"));
        // Repeating the call for an XML that already has its rows returns the empty text and adds
        // nothing, as the three rows read next show.
        QCOMPARE(GERAR_XML_COBRANCA_DETALHE(c, p, reais("300,00"), l, 3), QString());
        // Each row carries the full 300,00 passed in, not a third of it, and the posting's own due
        // date of 2024-01-20, not the XML's 2024-02-09.
        QCOMPARE(lista(QStringLiteral("SELECT ITEM, NR_PAR, vDup, DT_VCTO, SPS FROM XML_COBRANCA_DETALHE ORDER BY ITEM")),
                 QStringLiteral("1|001/003|300.00|2024-01-20|<null>;2|002/003|300.00|2024-01-20|<null>;"
                                "3|003/003|300.00|2024-01-20|<null>"));

        // Recording the posting against item 2 posts that row only.
        p.item = 2;
        p.vDup = reais("100,00");
        // The label belongs to the posting and not to the item: item 2 was "002/003" and becomes
        // "001/003". Its value becomes the 100,00 of p.vDup, and SPS 729 marks it as posted, while
        // items 1 and 3 keep an empty SPS.
        QCOMPARE(GRAVAR_XML_COBRANCA_DETALHE(c, p, reais("300,00"), l, 3, {}), QStringLiteral("001/003"));
        QCOMPARE(lista(QStringLiteral("SELECT ITEM, vDup, OPFI, SPS FROM XML_COBRANCA_DETALHE ORDER BY ITEM")),
                 QStringLiteral("1|300.00|12|<null>;2|100.00|12|729;3|300.00|12|<null>"));
        // With no instalment count on the screen the posting's label is "999".
        p.item = 3;
        QCOMPARE(GRAVAR_XML_COBRANCA_DETALHE(c, p, reais("300,00"), l, std::nullopt, {}), QStringLiteral("999"));
        QCOMPARE(lista(QStringLiteral("SELECT ITEM, NR_PAR, SPS FROM XML_COBRANCA_DETALHE ORDER BY ITEM")),
                 QStringLiteral("1|001/003|<null>;2|001/003|729;3|999|729"));

        // The XML's due dates against the term from the base date: the first that differs.
        rodar(QStringLiteral("UPDATE XML_COBRANCA_DETALHE SET dVenc = CASE ITEM WHEN 1 THEN '2024-02-09' "
                             "WHEN 2 THEN '2024-03-10' ELSE '2024-04-12' END"));
        const auto aviso = VERIFICAR_PRAZOFATURA(c, 41, QDate(2024, 1, 10), l);
        QVERIFY(aviso);
        QCOMPARE(aviso->texto, QStringLiteral(" A DATA DE VENCIMENTO DO DOCUMENTO FISCAL ==> 12/04/2024 <=== E DIFERENTE "
                                              "DA DATA DA ORDEM DE COMPRA ==> 09/04/2024<== PORTANTO VERIFIQUE A ORDEM "
                                              "DE COMPRA SE O PRAZO DE PAGAMENTO FOI INFORMADO CORRETAMENTE"));
        // With two instalments and term 8 the first two dates are compared and both match. The
        // third row, still on 12 April, no longer counts.
        l.TPAR = 2;
        l.pOPFI = 8;
        QVERIFY(!VERIFICAR_PRAZOFATURA(c, 41, QDate(2024, 1, 10), l));
        // A single instalment is not compared at all: even a base date in 2020, far from every due
        // date, gives no notice.
        l.TPAR = 1;
        QVERIFY(!VERIFICAR_PRAZOFATURA(c, 41, QDate(2020, 1, 1), l));
    }

    // An expense whose bills follow the received XML: its dates (or the session date) and values.
    void despesaDoXml()
    {
        // The values 120,00 and 180,00 differ from an even split of 150,00, so the test can tell
        // whether the bills follow the XML. The missing date of item 2 must be filled from the
        // session, 2024-01-10, and not from the posting's due date of 2024-01-20.
        rodar(QStringLiteral("INSERT INTO XML_COBRANCA_DETALHE (VNRXML, ITEM, DT_VCTO, vDup, SIT_REG) VALUES "
                             "(42, 1, '2024-02-01', 120.00, 'E'), (42, 2, NULL, 180.00, 'E')"));
        Lancamento l = despesa("300,00", 2);
        l.PSE = etapa::XmlParcelas;
        l.VNRXML = 42;
        const Conclusao r = CONCLUIR_DESPESA_XML(l, sessao());
        QVERIFY(r.gravada);
        QCOMPARE(lista(QStringLiteral("SELECT NR_PAR, vDUPLICATA, DT_VCTO, SPS FROM FIN_DESPESA_DUPLICATA "
                                      "ORDER BY NR_DUPLICATA")),
                 QStringLiteral("001/002|120.00|2024-02-01|730;002/002|180.00|2024-01-10|730"));
        // The two bills belong to one expense, so there is a single entry in the posting register.
        QCOMPARE(contar(QStringLiteral("FIN_DESPESA_ARQLDESP")), 1);
    }

    // A database failure in the older save or the fiscal-XML conclusion goes out named
    // as that procedure, with its tag, for the screen that runs it to record; nothing
    // stays written.
    void falhaComEtiquetaDoProcedimento_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        // The expected name ends in a space. It is compared exactly, so trimming it here or in the
        // code would fail this row.
        QTest::newRow("gravacao antiga") << QStringLiteral("FIN_RECEITA_FATURA") << QStringLiteral("F-0434-00015")
                                         << QStringLiteral("BtSalvar_Click ");
        QTest::newRow("despesa do xml") << QStringLiteral("FIN_DESPESA") << QStringLiteral("F-0050-00003")
                                        << QStringLiteral("BtConcluir_Click");
    }
    void falhaComEtiquetaDoProcedimento()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        // The trigger refuses inserts into the one table the data row names. The drop in front
        // clears a trigger left by an interrupted run, which would make the CREATE fail.
        rodar(QStringLiteral("DROP TRIGGER IF EXISTS tst_falha_procedimento;"
                             "CREATE TRIGGER tst_falha_procedimento BEFORE INSERT ON %1 FOR EACH ROW "
                             "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'")
                  .arg(tabela));
        // Counted before the call and compared at the end, so rows written ahead of the failing
        // insert must have been rolled back.
        const QStringList antes = contagens();
        std::optional<db::FalhaDoPasso> falha;
        try {
            // The tag also selects the procedure to run: the older save for F-0434-00015 and the
            // fiscal-XML conclusion otherwise. A third data row would need its own branch here.
            if (etiqueta == u"F-0434-00015") {
                BtSalvar_Click(receita("100,00", 2), QStringLiteral("COBRANCA"), dinheiro(), sessao());
            } else {
                Lancamento l = despesa("300,00", 2);
                l.PSE = etapa::XmlParcelas;
                CONCLUIR_DESPESA_XML(l, sessao());
            }
        } catch (const db::FalhaDoPasso &f) {
            falha = f;
        } catch (const db::ErroBanco &) {
            // Not named: told below.
        }
        // Dropped ahead of the assertions, since a failing one returns at once and the trigger
        // would go on refusing the inserts of later tests.
        rodar(QStringLiteral("DROP TRIGGER IF EXISTS tst_falha_procedimento"));
        QVERIFY2(falha, "the failure went out without the procedure's tag");
        QCOMPARE((QStringList{falha->etiqueta, falha->nome}), (QStringList{etiqueta, nome}));
        // Naming the step must not hide the cause: the text raised by the trigger still has to be
        // in the message.
        QVERIFY(falha->mensagem().contains(QStringLiteral("falha de teste")));
        QCOMPARE(contagens(), antes);
    }

    // A failure in the older save's payment writer of the kind of money goes out under
    // that writer's own tag and name, not the save's; nothing stays written.
    void falhaDoEscritorAntigo_data()
    {
        // Each row pairs a kind of money with the table its writer fills. The box balance fails on
        // UPDATE because the open box already exists and is only changed, while the other writers
        // insert.
        QTest::addColumn<QString>("meio");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("evento");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        QTest::newRow("caixa") << "DINHEIRO" << "FIN_CTACXA" << "INSERT" << "F-0434-00030" << "GRAVAR_FIN_CTACXA";
        QTest::newRow("saldo do caixa") << "DINHEIRO" << "FIN_CTACXA_SALDO" << "UPDATE" << "F-0434-00031"
                                        << "GRAVAR_FIN_CTACXA_SALDO";
        QTest::newRow("cartao") << "CARTAO CREDITO" << "FIN_CTACCDEBITOCREDITO" << "INSERT" << "F-0434-00038"
                                << "GRAVAR_FIN_CTACCDEBITOCREDITO";
        QTest::newRow("acerto") << "ACERTO" << "FIN_AF_PDCIA" << "INSERT" << "F-0434-00029" << "GRAVAR_FIN_AF_PDCIA";
        QTest::newRow("boleto") << "BOLETO BANCARIO" << "FIN_OPFI_BOLETO" << "INSERT" << "F-0242-00073"
                                << "GRAVAR_FIN_OPFI_BOLETO";
    }
    void falhaDoEscritorAntigo()
    {
        QFETCH(QString, meio);
        QFETCH(QString, tabela);
        QFETCH(QString, evento);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        // The box and account come from the cash example. The card's type and rate are filled for
        // all rows, so the test needs no branch per kind of money.
        PagamentoAntigo p = dinheiro();
        p.meio = meio;
        p.cartao.tipoCredito = QStringLiteral("A VISTA");
        p.cartao.taxaAdministradora = texto::Taxa::deInteiro(2);
        rodar(QStringLiteral("DROP TRIGGER IF EXISTS tst_falha_escritor;"
                             "CREATE TRIGGER tst_falha_escritor BEFORE %1 ON %2 FOR EACH ROW "
                             "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'")
                  .arg(evento, tabela));
        const QStringList antes = contagens();
        std::optional<db::FalhaDoPasso> falha;
        try {
            BtSalvar_Click(receita("100,00", 1), QStringLiteral("COBRANCA"), p, sessao());
        } catch (const db::FalhaDoPasso &f) {
            falha = f;
        } catch (const db::ErroBanco &) {
            // Not named: told below.
        }
        rodar(QStringLiteral("DROP TRIGGER IF EXISTS tst_falha_escritor"));
        QVERIFY2(falha, "the failure went out without a tag");
        // The save also has a tag of its own, F-0434-00015, so this comparison shows that the
        // inner writer's name is kept and not replaced on the way out.
        QCOMPARE((QStringList{falha->etiqueta, falha->nome}), (QStringList{etiqueta, nome}));
        QCOMPARE(contagens(), antes);
    }

    // The collection layout on a grid that held a list: the 48 headers, widths and
    // alignments, the header row alone; a second call the same.
    void layoutDaCobranca()
    {
        ui::Grade g;
        // Three columns and four rows of old content stand in for a list loaded earlier; the
        // layout must replace the columns and drop the rows.
        g.definirColunas(3);
        g.adicionarLinhas(std::vector<QStringList>(4, QStringList{QStringLiteral("x")}));
        // Fields are "title|width", with "|E" added for left-aligned columns, and columns are
        // separated by a space. A title's own trailing space counts, as in "VL.FATURA |1200".
        const QString esperado = QStringLiteral(
            "FATURA|900 VL.FATURA |1200 VL.PAGO|1200 VL.ABERTO|1200 DT.VENCto|1100 N.FISCAL|800 DATA N.F|1200 "
            "TIPO|1200 ESPECIE|1500|E RAZAO SOCIAL|5000|E CODIGO|1100 DATA EMISSAO|1500 ARRECADAÇÃO|1500 "
            "C.CUSTO|1000 TP RECEITA|3500 DOCUMENTO|1300 BANCO|1500 NR.CHEQUE|1200 DATA CHEQUE|1500 "
            "CONTA CHEQUE|1500 AG.CHEQUE|1200 CNPJ/CPF CHEQUE|1800 RG/IE CHEQUE|1500 TITULAR CHEQUE|3500 "
            "ENDEREÇO CHEQUE|3500 TP CONTA|1200 TEL CHEQUE|1800 PRAÇA|1000 CARTAO CREDITO|1500 NR.ORPAG|1200 "
            "ADMINISTRADORA|1800 CONTA CONVENIO|1500 MOEDA|1500 COTAÇÃO|1200 CONTA INTERNA|1500 COBRANCA|1800 "
            "TIPO PAGAMENTO|1800 FORMA PAGAMENTO|2000 IMPR.BOLETO|1200 PARCELA|1200 CONTA CORRENTE|1800 "
            "PENDENCIA|1200 ACERTO|1200 DATA ACERTO|1500 ACORDO|1200 NR AUTO|1200 DUPLICATA|1200 POSIÇÃO|1500");
        // The second round works on a grid that already has the layout, so headers added again
        // instead of replaced would lengthen the string.
        for (int vez = 0; vez < 2; ++vez) {
            AJUSTAR_GRIDCOBRANCA_RECEBER(g);
            QStringList colunas;
            for (int c = 0; c < g.colunas(); ++c) {
                QString t = g.texto(0, c) + u'|' + QString::number(g.larguraColuna(c));
                // Left alignment is written into the string, and any other column must be centred,
                // so a right-aligned one fails here by itself.
                if (g.alinhamentoColuna(c) == ui::Grade::Alinhamento::EsquerdaCentro)
                    t += QStringLiteral("|E");
                else
                    QCOMPARE(g.alinhamentoColuna(c), ui::Grade::Alinhamento::CentroCentro);
                colunas << t;
            }
            QCOMPARE(colunas.join(u' '), esperado);
            QCOMPARE(g.linhas(), 1);
            QCOMPARE(g.linhasDados(), 0);
        }
    }

    void gradeDeCobranca_data()
    {
        // opcao is the search option, valor its argument, and linhas and total what the four
        // inserted invoices should give.
        QTest::addColumn<QString>("opcao");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<int>("linhas");
        QTest::addColumn<QString>("total");
        // Invoices 501, 502 and 503 add up to 600,00. Number 504, whose SPS is 790 and not 330, is
        // left out of every search.
        QTest::newRow("tudo") << "TUDO" << "" << 3 << "600,00";
        QTest::newRow("numero da fatura") << "NR FATURA" << "502" << 1 << "200,00";
        // The option is spelled with a double s, while invoice 501 stores "PROMISORIA" with one.
        // The row passes only if the search uses the stored spelling.
        QTest::newRow("promissoria com um s") << "RECEBIMENTO NOTA PROMISSORIA" << "" << 1 << "100,00";
        // Without the tilde the option is not recognised as a search by name and the full list of
        // three comes back. With it, party 10 selects 502 and 503, which make 500,00; 504 is also
        // party 10 but stays out.
        QTest::newRow("razao sem til filtra nada") << "RAZAO SOCIAL" << "" << 3 << "600,00";
        QTest::newRow("razao com til") << "RAZÃO SOCIAL" << "" << 2 << "500,00";
        QTest::newRow("nada") << "NR BOLETO" << "9" << 0 << "0,00";
    }

    void gradeDeCobranca()
    {
        QFETCH(QString, opcao);
        QFETCH(QString, valor);
        QFETCH(int, linhas);
        QFETCH(QString, total);
        // The nulls are placed on purpose: 502 has no due date, 501 has an agreement number
        // without an account, and the account type and rate vary from null to four digits so that
        // their formatting can be checked.
        rodar(QStringLiteral("INSERT INTO FIN_RECEITA_FATURA (NR_FATURA, vFATURA, DT_VCTO, SPS, OPERACAO_FINANCEIRA, "
                             "TIPO_RS, CRS, RAZAO_SOCIAL, NR_CONV, CONTA_CONV, TP_CC, CFMO) VALUES "
                             "(501, 100.00, '2024-02-01', 330, 'NOTA PROMISORIA', 'CLIENTE', 9, 'A', '77', NULL, 0.5, NULL),"
                             "(502, 200.00, NULL, 330, 'BOLETO BANCARIO', 'CLIENTE', 10, 'B', '78', 'X', 1.5, 5.25),"
                             "(503, 300.00, '2024-02-03', 330, 'DINHEIRO', 'CLIENTE', 10, 'C', NULL, NULL, 1234.5, 1),"
                             "(504, 400.00, '2024-02-04', 790, 'DINHEIRO', 'CLIENTE', 10, 'D', NULL, NULL, NULL, NULL)"));
        ui::Grade g;
        PesquisaCobranca p{opcao, valor, QStringLiteral("CLIENTE"), 10};
        const ResumoCobranca r = CARREGAR_GRIDCOBRANCA_RECEBER(g, p);
        QCOMPARE(g.colunas(), 48);
        QCOMPARE(g.texto(0, 1), QStringLiteral("VL.FATURA "));
        QCOMPARE(g.texto(0, 4), QStringLiteral("DT.VENCto"));
        QCOMPARE(r.quantidade, linhas);
        QCOMPARE(g.linhasDados(), linhas);
        QCOMPARE(r.total.formatar(), total);
        // The notice appears when nothing is found, and a search with results shows no message at
        // all.
        QCOMPARE(servicos().mensagens.textos(),
                 linhas ? QStringList() : QStringList{QStringLiteral("Não Ocorreu Seleção de registros !")});
        if (opcao == u"NR FATURA")
            QCOMPARE(g.textosLinha(1).mid(0, 5),
                     (QStringList{QStringLiteral("502"), QStringLiteral("200,00"), {}, {}, {}}));
        if (opcao == u"TUDO") {
            QCOMPARE(g.texto(1, 31), QString()); // agreement account null: no agreement number
            QCOMPARE(g.texto(2, 31), QStringLiteral("78"));
            // The account type and the rate the Brazilian way, as every other grid shows a number.
            QCOMPARE(g.texto(1, 25), QStringLiteral(",500"));
            QCOMPARE(g.texto(2, 25), QStringLiteral("1,500"));
            QCOMPARE(g.texto(3, 25), QStringLiteral("1.234,500"));
            QCOMPARE(g.texto(1, 33), QString());
            QCOMPARE(g.texto(2, 33), QStringLiteral("5,25"));
            QCOMPARE(g.texto(3, 33), QStringLiteral("1"));
        }
    }

    // The list stops at 4790 rows and says so.
    void limiteDaCobranca()
    {
        // seq_1_to_4791 is a virtual table of MariaDB's Sequence engine, which supplies the
        // numbers without a loop. It gives one row more than the limit, the smallest case in which
        // the cut shows.
        rodar(QStringLiteral("INSERT INTO FIN_RECEITA_FATURA (NR_FATURA, vFATURA, SPS) "
                             "SELECT seq, 1.00, 330 FROM seq_1_to_4791"));
        ui::Grade g;
        const ResumoCobranca r = CARREGAR_GRIDCOBRANCA_RECEBER(g, {QStringLiteral("TUDO"), {}, {}, 0});
        QCOMPARE(r.quantidade, 4790);
        QCOMPARE(g.linhasDados(), 4790);
        // At 1,00 per invoice the total equals the number of rows, so it proves that the cut row
        // is left out of the sum too.
        QCOMPARE(r.total.formatar(), QStringLiteral("4.790,00"));
        QCOMPARE(servicos().mensagens.textos(), QStringList{ui::Grade::textoLimite(4790)});
    }

    // The revenue grid's load reads nothing: a grid holding rows is laid out again with
    // its 13 headings alone; one that holds its heading row only stays as it was.
    void gradeDeReceita_data()
    {
        // dados is the number of rows below the heading, and colunas the width expected
        // afterwards: 3 means the grid was left alone, 13 that it was laid out again.
        QTest::addColumn<int>("dados");
        QTest::addColumn<int>("colunas");
        QTest::newRow("heading row only") << 0 << 3;
        QTest::newRow("one data row") << 1 << 13;
        QTest::newRow("five data rows") << 5 << 13;
    }

    void gradeDeReceita()
    {
        QFETCH(int, dados);
        QFETCH(int, colunas);
        QWidget tela;
        // The grid is a child of tela, which deletes it at the end of the test.
        auto *g = new ui::Grade(&tela);
        g->definirColunas(3);
        g->adicionarLinhas(std::vector<QStringList>(dados, QStringList{QStringLiteral("x")}));
        // Disabled beforehand so that the state afterwards tells whether the load acted: it
        // enables the grid when it lays it out and leaves it disabled when it does not.
        g->setEnabled(false);
        CARREGAR_GRIDCOBRANCA(*g);
        QCOMPARE(g->colunas(), colunas);
        QCOMPARE(g->linhas(), dados ? 1 : 1 + dados);
        if (!dados) {
            QVERIFY(!g->isEnabled());
            return;
        }
        QVERIFY(g->isEnabled());
        // isHidden is asked and not isVisible, because the parent window is never shown and a
        // child of an unshown window does not count as visible.
        QVERIFY(!g->isHidden());
        using A = ui::Grade::Alinhamento;
        const QStringList titulos{QStringLiteral("RECEITA"),       QStringLiteral("CTRLE"),
                                  QStringLiteral("NOTA FISCAL SAIDA"), QStringLiteral("PRENOTA"),
                                  QStringLiteral("VALOR RECEITA"), QStringLiteral("RAZAO SOCIAL"),
                                  QStringLiteral("VENCTO"),        QStringLiteral("TIPO COBRANÇA"),
                                  QStringLiteral("FORMA COBRANÇA"), QStringLiteral("COBRANCA"),
                                  QStringLiteral("DOCUMENTO"),     QStringLiteral("EMISSÃO"),
                                  QStringLiteral("OBSERVAÇÃO")};
        // Widths and alignments run parallel to the 13 titles and are read by the same index, so a
        // column added to one list must be added to all three.
        const int larguras[] = {1000, 1200, 2000, 1000, 1500, 4000, 1000, 2000, 2000, 2000, 2000, 1000, 5000};
        const A alinhamentos[] = {A::CentroCentro,   A::EsquerdaCentro, A::CentroCentro,   A::CentroCentro,
                                  A::DireitaCentro,  A::EsquerdaCentro, A::CentroCentro,   A::EsquerdaCentro,
                                  A::EsquerdaCentro, A::EsquerdaCentro, A::Geral,          A::DireitaCentro,
                                  A::DireitaCentro};
        for (int c = 0; c < 13; ++c) {
            QCOMPARE(g->texto(0, c), titulos[c]);
            QCOMPARE(g->larguraColuna(c), larguras[c]);
            QCOMPARE(g->alinhamentoColuna(c), alinhamentos[c]);
        }
    }

    // Receiving an open invoice outside a conclusion; the courtesy operation receives nothing.
    // It writes no operation of its own: the settlement stands under the one it is given, if any.
    void efetuarBaixa()
    {
        // Concluded without immediate payment, so the invoice is still open and a settlement
        // written later can come only from EFETUAR_BAIXA.
        const Conclusao r = concluir(receita("250,00"), sessao());
        QVERIFY(r.gravada);
        // The conclusion itself may write operations, so the later check compares with this number
        // and not with zero.
        const int operacoes = contar(QStringLiteral("fin_conta_opcx"));
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        PedidoBaixa p;
        p.titulo = r.titulos[0].numero;
        p.cCTA = 1;
        p.valor = reais("250,00");
        p.pagamento = QDate(2024, 1, 20);
        p.SPS = 940;
        // Operation 9 is the courtesy one: the call returns an empty result and no settled row
        // appears. The same request with 14 then goes through.
        p.OPFI = 9;
        QVERIFY(!EFETUAR_BAIXA(c, p, sessao()));
        QCOMPARE(contar(QStringLiteral("fin_receita_fatura_baixa")), 0);
        p.OPFI = 14;
        const auto k = EFETUAR_BAIXA(c, p, sessao());
        QVERIFY(k);
        // One row from the four joined tables shows that settlement, movement and deposit are
        // linked and carry the same 250,00. The movement's OPFI is 12, the one of the posting, and
        // not the 14 of the request.
        QCOMPARE(lista(QStringLiteral("SELECT X.IDtBX, B.vPAGO, D.vDEPO, M.vDEPO, M.OPFI FROM fin_receita_fatura_baixa B "
                                      "JOIN fin_conta_opcx_baixa X ON X.nBAIXA = B.nBAIXA "
                                      "JOIN FIN_CONTA_MOVE M ON M.nBAIXA = B.nBAIXA "
                                      "JOIN FIN_CONTA_MOVE_DEPO D ON D.nDEPO = M.nDEPO")),
                 QStringLiteral("1|250.00|250.00|250.00|12"));
        QCOMPARE(contar(QStringLiteral("fin_conta_opcx")), operacoes);
        // The request named no operation, so the settlement's reference stays NULL and the count
        // of operations does not change.
        QCOMPARE(lista(QStringLiteral("SELECT NR_OPCX FROM fin_conta_opcx_baixa WHERE nBAIXA = %1").arg(k->nBAIXA)),
                 QStringLiteral("<null>"));
    }

    void notaDaDespesa()
    {
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        // This table is in neither of the two lists that init empties, so the test clears it
        // itself.
        rodar(QStringLiteral("DELETE FROM fin_despesa_nffatura"));
        // The three calls cover how the second argument is stored in mDFat: "55" gives 1, "99"
        // gives 2 and "57" gives NULL. An empty number and an invalid date are stored as NULL too.
        GRAVAR_FIN_DESPESA_NFFATURA(c, 5, QStringLiteral("55"), QStringLiteral("10"), QDate(2024, 1, 2));
        GRAVAR_FIN_DESPESA_NFFATURA(c, 5, QStringLiteral("99"), QString(), QDate());
        GRAVAR_FIN_DESPESA_NFFATURA(c, 5, QStringLiteral("57"), QStringLiteral("11"), QDate());
        QCOMPARE(lista(QStringLiteral("SELECT mDFat, NR_NFFat, DT_NFFat, SIT_REG FROM fin_despesa_nffatura")),
                 QStringLiteral("1|10|2024-01-02|E;2|<null>|<null>|E;<null>|11|<null>|E"));
    }

    void coresDaGrade()
    {
        ui::Grade g;
        // The colour depends on the last of the 16 columns, index 15. The first two rows hold SIM
        // and NAO there and the third a text that is neither.
        g.definirColunas(16);
        g.adicionarLinha(QStringList(15, QStringLiteral("x")) << QStringLiteral("SIM"));
        g.adicionarLinha(QStringList(15, QStringLiteral("x")) << QStringLiteral("NAO"));
        g.adicionarLinha(QStringList(16, QStringLiteral("x")));
        COLORIRGRID(g);
        // Data rows count from 1, since row 0 is the heading. SIM turns green and NAO pink,
        // checked on cells away from column 15 because the colour covers more than the deciding
        // cell; other text leaves the background unset.
        QCOMPARE(g.corFundo(1, 3), QColor(0, 255, 0));
        QCOMPARE(g.corFundo(2, 0), QColor(255, 192, 192));
        QVERIFY(!g.corFundo(3, 0).isValid());
    }

    void luzesDeStatus_data()
    {
        // luzes writes the five lights as digits, 1 for lit, in the order party, posting,
        // statistics, document, payment.
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("prc");
        QTest::addColumn<QString>("nrDf");
        QTest::addColumn<QString>("luzes");
        QTest::newRow("tudo verde") << "1.234,56" << "35102" << "" << "11111";
        // Guards against reading the amount as a whole number: 0,50 would become 0 and put out the
        // second light, as the row with 0,00 does.
        QTest::newRow("meio real ainda e valor") << "0,50" << "35102" << "" << "11111";
        QTest::newRow("zero") << "0,00" << "35102" << "" << "10111";
        // Without a process the document light also needs the fiscal number: "11101" with it
        // empty, and "11111" once it is 55.
        QTest::newRow("sem processo pede a nota") << "10,00" << "" << "" << "11101";
        QTest::newRow("sem processo com a nota") << "10,00" << "" << "55" << "11111";
    }

    void luzesDeStatus()
    {
        QFETCH(QString, valor);
        QFETCH(QString, prc);
        QFETCH(QString, nrDf);
        QFETCH(QString, luzes);
        // The fields are filled by position, so changing the order of the members of CamposStatus
        // would silently shift these values.
        CamposStatus c{QStringLiteral("200"), valor, QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("NF 1"),
                       prc, nrDf, QDate(2024, 1, 1), QStringLiteral("15")};
        const LuzesStatus l = VALIDAR_STATUS(c);
        const QString lido = QString::number(l.razao) + QString::number(l.lancamento) + QString::number(l.estatistica)
            + QString::number(l.documento) + QString::number(l.pagamento);
        QCOMPARE(lido, luzes);
        // The payment part opens when the first two lights are lit. In the row "11101" it opens
        // although the document light is out, and "10111" keeps it closed.
        QCOMPARE(l.abrePagamento(), luzes.startsWith(u"11"));
        // The text "Nova" in this field puts out the payment light by itself, whatever the other
        // fields of the data row hold.
        c.nLDespREC = QStringLiteral("Nova");
        QVERIFY(!VALIDAR_STATUS(c).pagamento);
        // The number is read from the text of the combo: "4 PARCELA" gives 4, while "7 PARCELA"
        // gives no value, so callers must handle the empty case.
        QCOMPARE(parcelasDoCombo(QStringLiteral("4 PARCELA")), std::optional<int>(4));
        QCOMPARE(parcelasDoCombo(QStringLiteral("7 PARCELA")), std::nullopt);
        // Cash comes out as the single instalment "001/001" even when "PARCELADO" is asked for.
        QCOMPARE(GERAR_PARCELA(QStringLiteral("DINHEIRO"), QStringLiteral("PARCELADO")).rotulo(),
                 QStringLiteral("001/001"));
    }
};

// The moc file included after this line holds the meta-object code of the class. It is needed
// because the Q_OBJECT class is declared in this source file and not in a header.
ARV_TEST_MAIN(tst_AntigoEstorno)
#include "tst_antigo_estorno.moc"
