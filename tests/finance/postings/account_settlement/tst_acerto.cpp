// The account settlement's save: every row it writes for each side and means, the
// remainder left pending, the balances it moves, and its refusals, which leave
// nothing behind; two workstations settling overlapping items.
#include "teste_main.h"

#include "fixture_acerto.h"

#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/falha_passo.h"
#include "finance/postings/account_settlement/acerto.h"
#include "finance/postings/account_settlement/acerto_dados.h"

#include <QScopeGuard>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

using namespace arv;
using namespace arv::teste::acerto;
namespace ac = arv::lancamentos::acerto;

namespace {

// Every row of a statement, fields joined by "|" and rows by ";" (NULL as "<null>").
QString lista(const QString &sql)
{
    // Runs the statement on a connection obtained here, apart from the request being tested. A
    // statement that finds no rows gives an empty text, which is why cases expecting nothing
    // compare with QString(). The order of the rows is whatever the statement asks for, so a query
    // that can return several needs its own ORDER BY.
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    QStringList partes;
    for (const db::Linha &l : c.consultar(sql)) {
        QStringList campos;
        for (int i = 0; i < l.tamanho(); ++i)
            campos << l.campo(i).value_or(QStringLiteral("<null>"));
        partes << campos.join(u'|');
    }
    return partes.join(u';');
}

// Takes a snapshot to compare before and after a refused or failed save. Row counts alone would
// miss an update, so the states of the pending items, the cash box balance and the state and
// balances of the safe are added. The number generator's table is not in it, so numbers used up by
// a save that went back do not disturb the comparison.
QString contagens()
{
    QStringList r;
    for (const QString &t : tabelas())
        r << t + u'=' + lista(QStringLiteral("SELECT COUNT(*) FROM ") + t);
    r << lista(QStringLiteral("SELECT SIT_TITULO FROM FIN_AF_PDCIA ORDER BY NR_PDCIA"));
    r << lista(QStringLiteral("SELECT SALDO_ATUAL FROM FIN_CTACXA_SALDO"));
    r << lista(QStringLiteral("SELECT SIT_REG FROM COFRE ORDER BY NR_COFRE"));
    r << lista(QStringLiteral("SELECT SALDO_ATUAL, SALDO_CHEQUE FROM FIN_CTACXACTRAL_SALDO"));
    return r.join(u' ');
}

// The fixture's highest invoice is 102, so a larger number means an invoice made by the save. The
// inner joins require the posting and the link as well: an invoice missing either one drops out of
// the result and the comparison fails.
const QString kNovosReceber = QStringLiteral(
    "SELECT f.vFATURA, f.OPERACAO_FINANCEIRA, f.SIT_TITULO, f.SIT_REG, f.SPS, r.vRECEITA, r.SIT_TITULO, l.SIT_TITULO "
    "FROM FIN_RECEITA_FATURA f JOIN FIN_RECEITA r ON r.NR_RECEITA = f.NR_RECEITA "
    "JOIN FIN_RECEITA_RELCREDITO l ON l.NR_FATURA = f.NR_FATURA AND l.NR_RECEITA = f.NR_RECEITA "
    "WHERE f.NR_FATURA > 102 ORDER BY f.NR_FATURA");
// The bill reaches its expense through the link table, so this query proves that the link points
// to the right posting. Bills above 202 are the ones the save made, as the fixture stops there.
const QString kNovosPagar = QStringLiteral(
    "SELECT d.vDUPLICATA, d.OPERACAO_FINANCEIRA, d.SIT_TITULO, d.SIT_REG, d.SPS, e.VALOR_DESPESA, e.SIT_TITULO, "
    "l.SIT_TITULO FROM FIN_DESPESA_DUPLICATA d JOIN FIN_DESPESA_RELDEBITO l ON l.NR_DUPLICATA = d.NR_DUPLICATA "
    "JOIN FIN_DESPESA e ON e.NR_DESPESA = l.NR_DESPESA WHERE d.NR_DUPLICATA > 202 ORDER BY d.NR_DUPLICATA");

// Cards, cheques and the account the cases pay with.
ac::ItemPagamento chequeRecebido()
{
    // 300,00 is the whole difference of the case that uses this cheque: credit 11 of 1.000,00 less
    // debits 21 and 22, 300,00 + 400,00. The cheque is dated a month after the settlement, so a
    // column that took the cheque's own date can be told from one that took the settlement day.
    ac::ItemPagamento i = item(QStringLiteral("CHEQUE"), "300,00");
    i.NR_CHQ = QStringLiteral("123456");
    i.banco = QStringLiteral("BANCO DO BRASIL");
    i.NR_BCO = QStringLiteral("1");
    i.contaCheque = QStringLiteral("5566");
    i.agencia = QStringLiteral("0001");
    i.titular = QStringLiteral("CLIENTE UM LTDA");
    i.cpfCnpj = QStringLiteral("12.345.678/0001-95");
    i.tipoConta = QStringLiteral("JURIDICA");
    i.dataCheque = QDate(2024, 4, 20);
    return i;
}

ac::ItemPagamento chequeDoCofre(const char *numero)
{
    // The amount and bank details are those of cheque 850101 as the fixture puts it in the safe;
    // only the number comes from the caller. At 250,00 the cheque does not cover debit 22 of
    // 400,00, so its case also leaves a remainder.
    ac::ItemPagamento i = item(QStringLiteral("CHEQUE TERCEIRO"), "250,00");
    i.NR_CHQ = QString::fromLatin1(numero);
    i.banco = QStringLiteral("BANCO DO BRASIL");
    i.contaCheque = QStringLiteral("4410");
    i.agencia = QStringLiteral("0123");
    i.titular = QStringLiteral("MARIA TERCEIRA");
    i.tipoConta = QStringLiteral("FISICA");
    return i;
}

// Turns the name of a case into the request the screen would hand over. gravarAcerto() passes the
// tag of its data row, so the tag and the text compared here must match letter by letter; an
// unknown name falls through to an empty request. The difference is written by hand in each call,
// not summed from the ticked items, and has to be worked out again when the items change.
ac::PedidoAcerto pedidoDoCaso(const QString &caso)
{
    using P = ac::Posicao;
    // Credit 11 less debit 21: 1.000,00 - 300,00 = 700,00, paid in full.
    if (caso == u"receber dinheiro")
        return pedido(P::Receber, {11}, {21}, "700,00", item(QStringLiteral("DINHEIRO"), "700,00"));
    // Credits 11 and 12 less debit 22: 1.500,00 - 400,00 = 1.100,00. Paying 600,00 leaves 500,00
    // pending.
    if (caso == u"receber dinheiro com resto")
        return pedido(P::Receber, {11, 12}, {22}, "1.100,00", item(QStringLiteral("DINHEIRO"), "600,00"));
    // Debits 21 and 22 less credit 12: 700,00 - 500,00 = 200,00, so the party is paid the
    // difference.
    if (caso == u"pagar dinheiro")
        return pedido(P::Pagar, {12}, {21, 22}, "200,00", item(QStringLiteral("DINHEIRO"), "200,00"));
    // With no credit ticked, the two debits stand whole at 700,00; 250,00 paid leaves 450,00
    // pending.
    if (caso == u"pagar dinheiro com resto")
        return pedido(P::Pagar, {}, {21, 22}, "700,00", item(QStringLiteral("DINHEIRO"), "250,00"));
    // The cheque is paid on 05/03, before the settlement of 20/03, which is the situation in which
    // the answer about the automatic bank settlement counts; it is given here as "S". The
    // request's due date stays on 20/03, so the bank movement and the balance fall on different
    // days.
    if (caso == u"pagar cheque proprio") {
        ac::ItemPagamento i = item(QStringLiteral("CHEQUE"), "300,00");
        i.contaCorrente = QStringLiteral("12345");
        i.NR_CHQ = QStringLiteral("000777");
        i.banco = QStringLiteral("BANCO DO BRASIL");
        i.pagamento = QDate(2024, 3, 5);
        ac::PedidoAcerto p = pedido(P::Pagar, {}, {21}, "300,00", i);
        p.conta = QStringLiteral("12345");
        p.numeroCheque = QStringLiteral("000777");
        p.respostaBaixa = QStringLiteral("S");
        return p;
    }
    if (caso == u"pagar cheque do cofre")
        return pedido(P::Pagar, {}, {22}, "400,00", chequeDoCofre("850101"));
    // The prefix takes in both instalment cases, and the ending of the name then decides who
    // carries the instalments. The payment is 100,00 against credit 12 of 500,00, so 400,00 stays
    // pending in the three card cases.
    if (caso.startsWith(u"receber cartao parcelado") || caso == u"receber cartao a vista") {
        ac::ItemPagamento i = item(QStringLiteral("CARTAO CREDITO"), "100,00");
        i.cartao = QStringLiteral("CREDIPAG LOJA");
        i.administradora = QStringLiteral("CREDIPAG");
        i.NR_ORPAG = QStringLiteral("AUT77");
        ac::PedidoAcerto p = pedido(P::Receber, {12}, {}, "500,00", i);
        ac::CartaoAcerto k;
        k.administradora = QStringLiteral("CREDIPAG");
        k.contaCartao = QStringLiteral("CREDIPAG LOJA");
        k.contaCorrente = QStringLiteral("12345");
        if (caso.startsWith(u"receber cartao parcelado")) {
            k.tipoCredito = QStringLiteral("PARCELADO");
            k.parceladoPor = caso.endsWith(u"administradora") ? QStringLiteral("ADMINISTRADORA") : QStringLiteral("LOJA");
            k.parcelas = 3;
        } else {
            k.tipoCredito = QStringLiteral("A VISTA");
        }
        k.taxa = texto::Taxa::deDezMilesimos(39000); // 3,9%
        k.autorizacao = QStringLiteral("AUT77");
        p.cartao = k;
        return p;
    }
    if (caso == u"receber cheque")
        return pedido(P::Receber, {11}, {21, 22}, "300,00", chequeRecebido());
    // The two cases differ only in the answer about the automatic bank settlement, read from the
    // ending of the name. Everything else is shared, so a difference in their expected rows comes
    // from that answer.
    if (caso == u"pagar debito em conta" || caso == u"pagar debito em conta sem baixa") {
        ac::ItemPagamento i = item(QStringLiteral("DEBITO C.CORRENTE"), "300,00");
        i.contaCorrente = QStringLiteral("12345");
        i.pagamento = QDate(2024, 3, 12);
        ac::PedidoAcerto p = pedido(P::Pagar, {}, {21}, "300,00", i);
        // Due between two balance days: the balance moves on that day, the movement keeps its payment date.
        p.vencimento = QDate(2024, 3, 5);
        p.conta = QStringLiteral("12345");
        p.respostaBaixa = caso.endsWith(u"sem baixa") ? QStringLiteral("N") : QStringLiteral("S");
        return p;
    }
    if (caso == u"receber dinheiro e boleto com resto") {
        // Two means in one settlement, the screen left on the slip.
        ac::ItemPagamento boleto = item(QStringLiteral("BOLETO BANCARIO"), "300,00");
        boleto.banco = QStringLiteral("BANCO ITAU");
        boleto.NR_BOLETO = QStringLiteral("99002");
        // pedido() works out the totals from the one item it receives. With a slip added by hand
        // the paid total and the balance must be set again: 200,00 + 300,00 = 500,00, and 700,00 -
        // 500,00 = 200,00 left over.
        ac::PedidoAcerto p = pedido(P::Receber, {11}, {21}, "700,00", item(QStringLiteral("DINHEIRO"), "200,00"));
        p.itens.push_back(boleto);
        p.totalPago = reais("500,00");
        p.saldo = p.valorAcerto - p.totalPago;
        p.operacaoReceber = boleto.operacao;
        p.conta = QStringLiteral("CONTA BOLETO");
        return p;
    }
    // The slip covers the whole difference of 700,00, so this case has no remainder. The account
    // is given both on the item and on the request.
    if (caso == u"receber boleto") {
        ac::ItemPagamento i = item(QStringLiteral("BOLETO BANCARIO"), "700,00");
        i.contaCorrente = QStringLiteral("CONTA BOLETO");
        i.banco = QStringLiteral("BANCO ITAU");
        i.NR_BOLETO = QStringLiteral("99001");
        ac::PedidoAcerto p = pedido(P::Receber, {11}, {21}, "700,00", i);
        p.conta = QStringLiteral("CONTA BOLETO");
        return p;
    }
    return {};
}

const QString kPendenciasIniciais = QStringLiteral("11|CREDITO|A|E|1000.00|0;12|CREDITO|A|E|500.00|0;"
                                                   "21|DEBITO|A|E|300.00|0;22|DEBITO|A|E|400.00|0");
// The text opens with "#" because the bank column joins two lists, the movements and the balances
// by day, and here the list of movements is empty.
const QString kBancoInicial = QStringLiteral("#01/03/2024|1000.00;10/03/2024|1200.00");

} // namespace

// Qt Test runs init() before each slot and each data row, so every case starts from the freshly
// loaded scenario and may change the fixture's tables at will. Most slots then take a request from
// pedidoDoCaso() or pedido(), alter what the case is about, save it with gravarAcerto and read the
// tables back through lista(). Anything created outside the tables of the fixture, such as a
// trigger or an operation row, has to be removed by the slot that made it.
class tst_Acerto : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A list text shared by a deleted row and a live one gives the live row's code.
    void operacaoPorTextoVivaPrimeiro()
    {
        // The deleted row has the lower code and is inserted first, so a lookup that simply took
        // the first match would return 901 instead of 902.
        rodar(QStringLiteral("INSERT INTO FINZTR_OPFI (OPFI, OPERACAO_FINANCEIRA, SIT_REG) VALUES "
                             "(901, 'OPERACAO REPETIDA', 'X'), (902, 'OPERACAO REPETIDA', 'E')"));
        // This table is not among those the fixture empties, so the rows are removed here. The
        // guard also runs when QCOMPARE fails and leaves the slot early.
        const auto apagar = qScopeGuard([] { rodar(QStringLiteral("DELETE FROM FINZTR_OPFI WHERE OPFI IN (901, 902)")); });
        QCOMPARE(lancamentos::acerto::codigoOperacao(QStringLiteral("OPERACAO REPETIDA")), std::optional<qint32>(902));
    }

    void init()
    {
        // Loading the scenario also puts the number generator back to zero. Numbering then goes on
        // from the highest key in the tables, which is why cases can name 23 as the remainder's
        // pending item after the fixture's 22.
        carregarCenario();
        teste::Servicos::atual().limpar();
    }

    // Each side and means: the header, the new titles with their postings and links,
    // the settlement link, the cash box and its balance, the bank book and its running
    // balance, the pending items, and the ticked titles closed.
    void gravarAcerto_data()
    {
        // Several columns hold more than one list joined by "#". In novos the new invoices come
        // before the mark and the new bills after it; in banco, the movements and then the
        // balances by day; in fechados, the old invoices, the old bills, the credits' postings and
        // the debits' postings, in that order.
        QTest::addColumn<QString>("cabecalho");
        QTest::addColumn<QString>("novos");
        QTest::addColumn<QString>("ligacao");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("saldoCaixa");
        QTest::addColumn<QString>("banco");
        QTest::addColumn<QString>("pendencias");
        QTest::addColumn<QString>("fechados");
        QTest::addColumn<QString>("extraSql");
        QTest::addColumn<QString>("extra");

        // The header's columns up to the state are the same for this party in each of these cases,
        // so a row adds just the settlement's value.
        const QString cliente = QStringLiteral("1|CLIENTE UM LTDA|REVENDA|101|A|");
        // The cash box goes from 100,00 to 800,00 with the 700,00 received. The ticked titles
        // close at their full values, 1.000,00 and 300,00, although only the difference changed
        // hands. Invoice 101 falls due on the settlement day and gets 940; items 12 and 22, not
        // ticked, keep their open state.
        QTest::newRow("receber dinheiro")
            << cliente + QStringLiteral("700.00") << QStringLiteral("700.00|DINHEIRO|F|F|940|700.00|F|F#")
            << QStringLiteral("RECEITA|700.00|A|E|<null>|CLIENTE UM LTDA")
            << QStringLiteral("700.00|<null>|DINHEIRO|<null>|<null>|<null>")
            << QStringLiteral("800.00|800.00|0.00|0.00|0.00") << kBancoInicial
            << QStringLiteral("11|CREDITO|F|F|1000.00|0;12|CREDITO|A|E|500.00|0;"
                              "21|DEBITO|F|F|300.00|0;22|DEBITO|A|E|400.00|0")
            << QStringLiteral("101|1000.00|F|F|940;102|<null>|A|E|790#201|300.00|F|F|943;202|<null>|A|E|730#F;A#F;A")
            << QStringLiteral("SELECT OPERACAO_FINANCEIRA, vRECEITA, NR_RECEITA > 0, NR_FATURA, NR_DUPLICATA, SIT_TITULO, "
                              "SIT_REG FROM FIN_RELACERTO")
            << QStringLiteral("DINHEIRO|700.00|1|<null>|<null>|A|E");
        // Invoice 102 falls due on 01/04 and is settled on 20/03, so it closes with 941 while 101,
        // due that day, gets 940. The 500,00 not paid becomes invoice and pending item 23; the
        // final 1 on that item says its title is not one of the fixture's.
        QTest::newRow("receber dinheiro com resto")
            << cliente + QStringLiteral("1100.00")
            << QStringLiteral("600.00|DINHEIRO|F|F|940|600.00|F|F;500.00|ACERTO|A|E|790|500.00|A|A#")
            << QStringLiteral("RECEITA|600.00|A|E|<null>|CLIENTE UM LTDA")
            << QStringLiteral("600.00|<null>|DINHEIRO|<null>|<null>|<null>")
            << QStringLiteral("700.00|700.00|0.00|0.00|0.00") << kBancoInicial
            << QStringLiteral("11|CREDITO|F|F|1000.00|0;12|CREDITO|F|F|500.00|0;21|DEBITO|A|E|300.00|0;"
                              "22|DEBITO|F|F|400.00|0;23|CREDITO|A|E|500.00|1")
            << QStringLiteral("101|1000.00|F|F|940;102|500.00|F|F|941#201|<null>|A|E|730;202|400.00|F|F|943#F;F#A;F")
            << QStringLiteral("SELECT p.RAZAO_SOCIAL, p.DT_EM, p.DT_VCTO, p.vPENDENCIA, p.vFATURAMO, p.CAF, "
                              "f.vFATURA FROM FIN_AF_PDCIA p JOIN FIN_RECEITA_FATURA f ON f.NR_FATURA = p.NR_FATURA "
                              "WHERE p.NR_PDCIA = 23")
            << QStringLiteral("CLIENTE UM LTDA|2024-03-20|2024-03-20|500.00|500.00|1|500.00");
        // Paying 200,00 out of a cash box with 100,00 leaves it at -100,00: the save does not
        // refuse for lack of cash. The text of new titles starts with "#" because no invoice is
        // made on the pay side.
        QTest::newRow("pagar dinheiro")
            << cliente + QStringLiteral("200.00") << QStringLiteral("#200.00|DINHEIRO|F|F|943|200.00|F|F")
            << QStringLiteral("DEBITOS|200.00|F|F|200.00|<null>")
            << QStringLiteral("<null>|200.00|DINHEIRO|<null>|<null>|<null>")
            << QStringLiteral("-100.00|-100.00|0.00|0.00|0.00") << kBancoInicial
            << QStringLiteral("11|CREDITO|A|E|1000.00|0;12|CREDITO|F|F|500.00|0;"
                              "21|DEBITO|F|F|300.00|0;22|DEBITO|F|F|400.00|0")
            << QStringLiteral("101|<null>|A|E|790;102|500.00|F|F|941#201|300.00|F|F|943;202|400.00|F|F|943#A;F#F;F")
            << QStringLiteral("SELECT OPERACAO_FINANCEIRA, vDUPLICATA, NR_DUPLICATA > 202, NR_RECEITA FROM FIN_RELACERTO")
            << QStringLiteral("DINHEIRO|200.00|1|<null>");
        // 250,00 in cash takes the cash box from 100,00 to -150,00, and the other 450,00 comes
        // back as bill and pending item 23. Both ticked debits close in full, since the remainder
        // now stands for what is still owed.
        QTest::newRow("pagar dinheiro com resto")
            << cliente + QStringLiteral("700.00")
            << QStringLiteral("#250.00|DINHEIRO|F|F|943|250.00|F|F;450.00|ACERTO|A|E|730|450.00|A|A")
            << QStringLiteral("DEBITOS|250.00|F|F|250.00|<null>")
            << QStringLiteral("<null>|250.00|DINHEIRO|<null>|<null>|<null>")
            << QStringLiteral("-150.00|-150.00|0.00|0.00|0.00") << kBancoInicial
            << QStringLiteral("11|CREDITO|A|E|1000.00|0;12|CREDITO|A|E|500.00|0;21|DEBITO|F|F|300.00|0;"
                              "22|DEBITO|F|F|400.00|0;23|DEBITO|A|E|450.00|1")
            << QStringLiteral("101|<null>|A|E|790;102|<null>|A|E|790#201|300.00|F|F|943;202|400.00|F|F|943#A;A#F;F")
            << QStringLiteral("SELECT p.VALOR_PENDENCIA, p.vDUPLICATAMO, p.vRECEITA, d.vDUPLICATA FROM FIN_AF_PDCIA p "
                              "JOIN FIN_DESPESA_DUPLICATA d ON d.NR_DUPLICATA = p.NR_DUPLICATA WHERE p.NR_PDCIA = 23")
            << QStringLiteral("450.00|450.00|<null>|450.00");
        // The bill paid by cheque stays open while the ticked debit closes, with 944 because it
        // was paid on 05/03 and fell due on 20/03. The bank movement carries the payment date, but
        // the balance moves on the due date: a row for 20/03 appears with 1200,00 - 300,00 =
        // 900,00. The cash box is not touched, and the sheet in the chequebook points to the same
        // bill as the settlement item.
        QTest::newRow("pagar cheque proprio")
            << cliente + QStringLiteral("300.00") << QStringLiteral("#300.00|CHEQUE|A|E|730|300.00|A|A")
            << QStringLiteral("DEBITOS|300.00|F|F|300.00|<null>") << QString()
            << QStringLiteral("100.00|100.00|0.00|0.00|0.00")
            << QStringLiteral("12345|05/03/2024|300.00|000777#01/03/2024|1000.00;10/03/2024|1200.00;20/03/2024|900.00")
            << QStringLiteral("11|CREDITO|A|E|1000.00|0;12|CREDITO|A|E|500.00|0;"
                              "21|DEBITO|F|F|300.00|0;22|DEBITO|A|E|400.00|0")
            << QStringLiteral("101|<null>|A|E|790;102|<null>|A|E|790#201|300.00|F|F|944;202|<null>|A|E|730#A;A#F;A")
            << QStringLiteral("SELECT t.CONTA_CORRENTE, t.NR_CHQ, t.vSAQUE, t.SIT_CHQ, t.NR_DUPLICATA = r.NR_DUPLICATA, "
                              "r.NR_CONTA, r.NR_CHQ FROM FIN_CHQ_TALAOCHEQUE t JOIN FIN_RELACERTO r")
            << QStringLiteral("12345|000777|300.00|A|1|12345|000777");
        // The safe's cheque balance falls from 250,00 to zero and its total from 1150,00 to
        // 900,00, while its cash stays at 900,00. The row of the cheque is marked as gone and
        // carries the settlement that took it. Of the 400,00 owed, 150,00 is left as pending item
        // 23.
        QTest::newRow("pagar cheque do cofre")
            << cliente + QStringLiteral("400.00")
            << QStringLiteral("#250.00|CHEQUE TERCEIRO|A|E|730|250.00|A|A;150.00|ACERTO|A|E|730|150.00|A|A")
            << QStringLiteral("DEBITOS|250.00|A|E|<null>|CLIENTE UM LTDA") << QString()
            << QStringLiteral("100.00|100.00|0.00|0.00|0.00") << kBancoInicial
            << QStringLiteral("11|CREDITO|A|E|1000.00|0;12|CREDITO|A|E|500.00|0;21|DEBITO|A|E|300.00|0;"
                              "22|DEBITO|F|F|400.00|0;23|DEBITO|A|E|150.00|1")
            << QStringLiteral("101|<null>|A|E|790;102|<null>|A|E|790#201|<null>|A|E|730;202|400.00|F|F|943#A;A#A;F")
            << QStringLiteral("SELECT c.NR_CHQ, c.SIT_REG, c.CONTA_DESTINO, c.DT_DESTINO, c.DT_AF, c.NR_AF = a.NR_AF, "
                              "d.NR_CHQ, d.TITULAR_CHQ, d.CONTA_CHQ, s.SALDO_ATUAL, s.SALDO_CHEQUE, s.SALDO_DINHEIRO FROM COFRE c "
                              "JOIN FIN_ACERTO a JOIN FIN_DESPESA_DUPLICATA d ON d.NR_DUPLICATA > 202 AND "
                              "d.NR_CHQ IS NOT NULL JOIN FIN_CTACXACTRAL_SALDO s ON s.NOME_COFRE = c.NOME_COFRE "
                              "WHERE c.NR_COFRE = 31")
            << QStringLiteral("850101|F|ACERTO|20/03/2024|20/03/2024|1|850101|MARIA TERCEIRA|4410|900.00|0.00|900.00");
        // A card receipt of 100,00 of the credit of 500,00: the rest stays pending; the
        // card receivables differ by the kind of credit.
        auto cartao = [&](const char *caso, const QString &recebiveis) {
            // What the three card cases have in common. The cash session's total rises from 100,00
            // to 200,00, yet neither its cash nor its card column moves. The receivables are read
            // with their instalment number in front, so the order of the rows is fixed, and each
            // is joined to the invoice it belongs to.
            QTest::newRow(caso)
                << cliente + QStringLiteral("500.00")
                << QStringLiteral("100.00|CARTAO CREDITO|A|E|790|100.00|A|A;400.00|ACERTO|A|E|790|400.00|A|A#")
                << QStringLiteral("RECEITA|100.00|A|E|<null>|CLIENTE UM LTDA")
                << QStringLiteral("100.00|<null>|CARTAO CREDITO|<null>|CREDIPAG LOJA|<null>")
                << QStringLiteral("200.00|100.00|0.00|0.00|0.00") << kBancoInicial
                << QStringLiteral("11|CREDITO|A|E|1000.00|0;12|CREDITO|F|F|500.00|0;21|DEBITO|A|E|300.00|0;"
                                  "22|DEBITO|A|E|400.00|0;23|CREDITO|A|E|400.00|1")
                << QStringLiteral("101|<null>|A|E|790;102|500.00|F|F|941#201|<null>|A|E|730;202|<null>|A|E|730#A;F#A;A")
                << QStringLiteral("SELECT k.NR_PAR, k.vFATURA, k.VALOR_ADM, k.vLIQUIDO, k.vADM, k.DT_VCTO, "
                                  "k.TIPO_CREDITO, k.PARCELADO_POR, k.OPERACAO, k.CARTAO_CREDITO, k.NR_ORPAG, "
                                  "f.NOME_ADMINISTRADORA, f.NR_ORPAG FROM FIN_CTACCDEBITOCREDITO k "
                                  "JOIN FIN_RECEITA_FATURA f ON f.NR_FATURA = k.NR_FATURA ORDER BY k.NR_PAR")
                << recebiveis;
        };
        // 100,00 in three is 33,33, 33,33 and 33,34, the last one closing the sum. The fee of 3,9%
        // on 33,33 is 1,29987, rounded to 1,30, which leaves 32,03; on 33,34 it is 1,30026, again
        // 1,30, which leaves 32,04.
        cartao("receber cartao parcelado",
               QStringLiteral("1|33.33|1.30|32.03|<null>|2024-03-20|PARCELADO|LOJA|CREDITO|CREDIPAG LOJA|AUT77|"
                              "CREDIPAG|AUT77;"
                              "2|33.33|1.30|32.03|<null>|2024-03-20|PARCELADO|LOJA|CREDITO|CREDIPAG LOJA|AUT77|"
                              "CREDIPAG|AUT77;"
                              "3|33.34|1.30|32.04|<null>|2024-03-20|PARCELADO|LOJA|CREDITO|CREDIPAG LOJA|AUT77|"
                              "CREDIPAG|AUT77"));
        // Instalments the administrator carries: one receivable with no amounts.
        cartao("receber cartao parcelado administradora",
               QStringLiteral("1|<null>|<null>|<null>|<null>|2024-03-20|PARCELADO|ADMINISTRADORA|CREDITO|CREDIPAG LOJA|"
                              "AUT77|CREDIPAG|AUT77"));
        // One payment: no instalment and nobody who carries them.
        cartao("receber cartao a vista",
               QStringLiteral("0|100.00|3.90|96.10|<null>|2024-03-20|A VISTA|<null>|CREDITO|CREDIPAG LOJA|AUT77|"
                              "CREDIPAG|AUT77"));
        // A received cheque leaves its new invoice open, although the ticked items close. Here the
        // cheque column of the cash session does grow, by 300,00, with the total. The account kind
        // "JURIDICA" is stored as "J", and the cheque's date is ISO in the invoice but
        // day/month/year in the cash book.
        QTest::newRow("receber cheque")
            << cliente + QStringLiteral("300.00") << QStringLiteral("300.00|CHEQUE|A|E|790|300.00|A|A#")
            << QStringLiteral("RECEITA|300.00|A|E|<null>|CLIENTE UM LTDA")
            << QStringLiteral("300.00|<null>|CHEQUE|123456|<null>|CLIENTE UM LTDA")
            << QStringLiteral("400.00|100.00|300.00|0.00|0.00") << kBancoInicial
            << QStringLiteral("11|CREDITO|F|F|1000.00|0;12|CREDITO|A|E|500.00|0;"
                              "21|DEBITO|F|F|300.00|0;22|DEBITO|F|F|400.00|0")
            << QStringLiteral("101|1000.00|F|F|940;102|<null>|A|E|790#201|300.00|F|F|943;202|400.00|F|F|943#F;A#F;F")
            << QStringLiteral("SELECT f.NR_CHQ, f.CONTA_CHQ, f.AG_CHQ, f.DT_CHQ, f.TITULAR_CHQ, r.NR_CHQ, r.TP_CC, "
                              "c.CC_CHQ, c.DT_CHQ, c.TP_CC FROM FIN_RECEITA_FATURA f JOIN FIN_RELACERTO r JOIN FIN_CTACXA c "
                              "WHERE f.NR_FATURA > 102")
            << QStringLiteral("123456|5566|0001|2024-04-20|CLIENTE UM LTDA|123456|J|5566|20/04/2024|J");
        // The due date, 05/03, lies between the two balance days: a new day starts from 1000,00
        // and ends at 700,00, and the later 10/03 falls from 1200,00 to 900,00. The movement
        // itself stays on 12/03, when it was paid. There is no extra query for this case, hence
        // the two empty columns.
        QTest::newRow("pagar debito em conta")
            << cliente + QStringLiteral("300.00") << QStringLiteral("#300.00|DEBITO C.CORRENTE|A|E|730|300.00|A|A")
            << QStringLiteral("DEBITOS|300.00|F|F|300.00|<null>") << QString()
            << QStringLiteral("100.00|100.00|0.00|0.00|0.00")
            << QStringLiteral("12345|12/03/2024|300.00|<null>#01/03/2024|1000.00;05/03/2024|700.00;10/03/2024|900.00")
            << QStringLiteral("11|CREDITO|A|E|1000.00|0;12|CREDITO|A|E|500.00|0;"
                              "21|DEBITO|F|F|300.00|0;22|DEBITO|A|E|400.00|0")
            << QStringLiteral("101|<null>|A|E|790;102|<null>|A|E|790#201|300.00|F|F|944;202|<null>|A|E|730#A;A#F;A")
            << QString() << QString();
        // With the answer "N" nothing reaches the bank book: no movement and the balances as they
        // were. The link is left with no state and no settled value, but the ticked debit still
        // closes, since the party's account is settled either way.
        QTest::newRow("pagar debito em conta sem baixa")
            << cliente + QStringLiteral("300.00") << QStringLiteral("#300.00|DEBITO C.CORRENTE|A|E|730|300.00|A|A")
            << QStringLiteral("DEBITOS|300.00|<null>|E|<null>|<null>") << QString()
            << QStringLiteral("100.00|100.00|0.00|0.00|0.00") << kBancoInicial
            << QStringLiteral("11|CREDITO|A|E|1000.00|0;12|CREDITO|A|E|500.00|0;"
                              "21|DEBITO|F|F|300.00|0;22|DEBITO|A|E|400.00|0")
            << QStringLiteral("101|<null>|A|E|790;102|<null>|A|E|790#201|300.00|F|F|944;202|<null>|A|E|730#A;A#F;A")
            << QString() << QString();
        // The slip raises the cash session's total to 800,00 while its cash stays at 100,00. The
        // invoice remains open, as the money has not come in, and the slip's number and account
        // are expected both on the invoice and in the cash book.
        QTest::newRow("receber boleto")
            << cliente + QStringLiteral("700.00") << QStringLiteral("700.00|BOLETO BANCARIO|A|E|790|700.00|A|A#")
            << QStringLiteral("RECEITA|700.00|A|E|<null>|CLIENTE UM LTDA")
            << QStringLiteral("700.00|<null>|BOLETO BANCARIO|<null>|<null>|<null>")
            << QStringLiteral("800.00|100.00|0.00|0.00|0.00") << kBancoInicial
            << QStringLiteral("11|CREDITO|F|F|1000.00|0;12|CREDITO|A|E|500.00|0;"
                              "21|DEBITO|F|F|300.00|0;22|DEBITO|A|E|400.00|0")
            << QStringLiteral("101|1000.00|F|F|940;102|<null>|A|E|790#201|300.00|F|F|943;202|<null>|A|E|730#F;A#F;A")
            << QStringLiteral("SELECT f.CONTA_CORRENTE, f.FANTASIA_BANCO, f.PR_BOL, f.NR_BOLETO, c.CONTA_CORRENTE, "
                              "c.NR_BOLETO FROM FIN_RECEITA_FATURA f JOIN FIN_CTACXA c WHERE f.NR_FATURA > 102")
            << QStringLiteral("CONTA BOLETO|BANCO ITAU|E|99001|CONTA BOLETO|99001");
    }

    void gravarAcerto()
    {
        QFETCH(QString, cabecalho);
        QFETCH(QString, novos);
        QFETCH(QString, ligacao);
        QFETCH(QString, caixa);
        QFETCH(QString, saldoCaixa);
        QFETCH(QString, banco);
        QFETCH(QString, pendencias);
        QFETCH(QString, fechados);
        QFETCH(QString, extraSql);
        QFETCH(QString, extra);

        // The tag of the row is the name of the case, so the table does not need a column for it.
        const ac::ResultadoAcerto r = ac::gravarAcerto(pedidoDoCaso(QString::fromLatin1(QTest::currentDataTag())),
                                                       sessao());
        // On a refusal the text of the notice becomes the failure message; without it the log
        // would say only that the save did not happen.
        QVERIFY2(r.gravado, qPrintable(r.aviso ? r.aviso->texto : QString()));
        QVERIFY(r.NR_AF > 0);
        QCOMPARE(lista(QStringLiteral("SELECT CAF, RAZAO_SOCIAL, ESPECIE_RS, CRS, SIT_TITULO, VALOR_ACERTO FROM "
                                      "FIN_ACERTO")),
                 cabecalho);
        QCOMPARE(lista(kNovosReceber) + u'#' + lista(kNovosPagar), novos);
        QCOMPARE(lista(QStringLiteral("SELECT BAIXA, VALOR_TITULO, SIT_TITULO, SIT_REG, VALOR_BAIXA, RAZAO_SOCIAL "
                                      "FROM fin_conta_opcx_baixa ORDER BY nBAIXA")),
                 ligacao);
        QCOMPARE(lista(QStringLiteral("SELECT vDEPO, vSAQUE, OPERACAO_FINANCEIRA, NR_CHQ, CARTAO_CREDITO, TITULAR_CHQ "
                                      "FROM FIN_CTACXA ORDER BY NR_CTACXA")),
                 caixa);
        QCOMPARE(lista(QStringLiteral("SELECT SALDO_ATUAL, DINHEIRO, CHEQUE, CARTAO, VALE FROM FIN_CTACXA_SALDO "
                                      "WHERE NR_OPCXA = 7")),
                 saldoCaixa);
        // The days of the balances are stored as day/month/year text, so they are turned into
        // dates for sorting; as plain text 01/04 would come before 10/03.
        QCOMPARE(lista(QStringLiteral("SELECT CONTA_CORRENTE, DT_MOVE, vSAQUE, NR_CHQ FROM FIN_CTACC")) + u'#'
                     + lista(QStringLiteral("SELECT DT_MOVE, SALDO_ATUAL FROM FIN_CTACC_SALDO "
                                            "ORDER BY STR_TO_DATE(DT_MOVE, '%d/%m/%Y')")),
                 banco);
        // COALESCE takes the invoice's value for a credit and the bill's for a debit. The last
        // field is 1 when the item's title is not one of the fixture's four, which singles out the
        // remainder. The closed items in this same text are counted further down to tell how many
        // must carry a settlement.
        QCOMPARE(lista(QStringLiteral("SELECT NR_PDCIA, TPAF, SIT_TITULO, SIT_REG, COALESCE(vFATURA, vDUPLICATA), "
                                      "COALESCE(NR_FATURA, NR_DUPLICATA) NOT IN (101, 102, 201, 202) FROM FIN_AF_PDCIA "
                                      "ORDER BY NR_PDCIA")),
                 pendencias);
        // The limits 102 and 202 keep the titles made by the save out of this check, which looks
        // just at what happened to the ones that were there before.
        QCOMPARE(lista(QStringLiteral("SELECT NR_FATURA, vPAGO, SIT_TITULO, SIT_REG, SPS FROM FIN_RECEITA_FATURA "
                                      "WHERE NR_FATURA <= 102 ORDER BY 1"))
                     + u'#'
                     + lista(QStringLiteral("SELECT NR_DUPLICATA, vPAGO, SIT_TITULO, SIT_REG, SPS FROM "
                                            "FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA <= 202 ORDER BY 1"))
                     + u'#'
                     + lista(QStringLiteral("SELECT SIT_TITULO FROM FIN_RECEITA WHERE NR_RECEITA <= 102 ORDER BY NR_RECEITA"))
                     + u'#'
                     + lista(QStringLiteral("SELECT SIT_TITULO FROM FIN_DESPESA WHERE NR_DESPESA <= 202 ORDER BY NR_DESPESA")),
                 fechados);
        // The closed items carry the settlement that closed them.
        QCOMPARE(lista(QStringLiteral("SELECT COUNT(*) FROM FIN_AF_PDCIA p JOIN FIN_ACERTO a ON a.NR_AF = p.NR_AF "
                                      "WHERE p.SIT_TITULO = 'F'")),
                 QString::number(pendencias.count(QStringLiteral("|F|F|"))));
        // A row with no extra query skips this step; running an empty statement would be an error.
        if (!extraSql.isEmpty())
            QCOMPARE(lista(extraSql), extra);
    }

    // The header names the party by its kind: a supplier by the first letter of its
    // species and its code, a client by its species and code, an employee by name and
    // employee code; any other kind by its name alone.
    void cabecalhoPorTipoDeParte_data()
    {
        // The header's fields are read in the order name, supplier kind, species, client code,
        // employee name, employee code. The same value 501 lands in the client code for a supplier
        // or a client and in the employee code for an employee.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("cabecalho");
        QTest::newRow("fornecedor") << QStringLiteral("FORNECEDOR") << QStringLiteral("CLIENTE UM LTDA|J|<null>|501|<null>|<null>");
        QTest::newRow("cliente") << QStringLiteral("CLIENTE") << QStringLiteral("CLIENTE UM LTDA|<null>|JURIDICA|501|<null>|<null>");
        QTest::newRow("funcionario") << QStringLiteral("FUNCIONARIO")
                                     << QStringLiteral("CLIENTE UM LTDA|<null>|<null>|<null>|CLIENTE UM LTDA|501");
        QTest::newRow("fabricante") << QStringLiteral("FABRICANTE") << QStringLiteral("CLIENTE UM LTDA|<null>|<null>|<null>|<null>|<null>");
    }
    void cabecalhoPorTipoDeParte()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, cabecalho);
        // Only the party's description changes; its CAF stays 1, so the ticked items are still
        // those of the fixture. Code 501 differs from the fixture's 101, which shows that the
        // header takes it from the request and not from the party's record.
        ac::PedidoAcerto p = pedidoDoCaso(QStringLiteral("receber dinheiro"));
        p.parte.tipoRazao = tipo;
        p.parte.especie = QStringLiteral("JURIDICA");
        p.parte.CRS = 501;
        const ac::ResultadoAcerto r = ac::gravarAcerto(p, sessao());
        QVERIFY2(r.gravado, qPrintable(r.aviso ? r.aviso->texto : QString()));
        QCOMPARE(lista(QStringLiteral("SELECT RAZAO_SOCIAL, TIPO_FORNECEDOR, ESPECIE_RS, CRS, NOME_FUNCIONARIO, CF FROM FIN_ACERTO")),
                 cabecalho);
    }

    // The settlement's cash joins the user's open cash session as a settlement of its
    // title, with the movement on the session's account; the older cash book keeps its
    // row. Another user's session takes nothing.
    // The older postings of the items and the remainder, column by column: an item
    // falls due on its own date and carries its operation, closed when paid in cash;
    // the remainder falls due on the session date as "ACERTO", open, and on the pay
    // side is born with its bill written; an expense paid by credit card is born "C".
    void lancamentosDoAcerto_data()
    {
        // The case has a column of its own because some tags differ from the names known to
        // pedidoDoCaso(), and "pagar cartao" is not among them at all.
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("esperado");
        const QString receita = QStringLiteral(
            "SELECT DT_EM, DT_VCTO, RAZAO_SOCIAL, TIPO_RS, ESPECIE_RS, CRS, vRECEITAMO, vRECEITA, MOEDA_ORIGINAL, "
            "CFMO, MOEDA_PADRAO, CFMP, TIPO_OPFI, FORMA_OPFI, OPERACAO_FINANCEIRA, SIT_FAT, vPAGO, DT_PAGO, "
            "MOEDA_PAGO, CFMPAGO, SIT_TITULO, SIT_REG FROM FIN_RECEITA WHERE NR_RECEITA > 102 ORDER BY NR_RECEITA");
        // The settlement's number is compared inside the query, giving 1 when the expense carries
        // the latest one, so the expected text does not depend on numbering. Expenses above 202
        // are the ones made by the save.
        const QString despesa = QStringLiteral(
            "SELECT NR_AF = (SELECT MAX(NR_AF) FROM FIN_ACERTO), DT_AF, RAZAO_SOCIAL, TIPO_RS, ESPECIE_RS, CRS, DT_EM, "
            "DT_VCTO, VALOR_DESPESA, VALOR_DESPESAMOEDA, MOEDA_ORIGINAL, CFMO, MOEDA_PADRAO, CFMP, TPD, CGD, CCC, "
            "DOCUMENTO, TIPO_OPFI, FORMA_OPFI, OPERACAO_FINANCEIRA, vPAGO, DT_PAGO, MOEDA_PAGO, CFMPAGO, SIT_TITULO, "
            "SIT_REG, SIT_DUPLI FROM FIN_DESPESA WHERE NR_DESPESA > 202 ORDER BY NR_DESPESA");
        // The party's four columns repeat in each posting of the two long cases, so they are kept
        // in one place.
        const QString parte = QStringLiteral("CLIENTE UM LTDA|CLIENTE|REVENDA|101|");
        // The dates tell the sources apart: issued on 18/03, due on 30/03 and paid on 19/03 for
        // the item, but due on 20/03, the session date, for the remainder. The 600,00 received in
        // cash is closed; the other 500,00 is open, with its payment columns empty.
        QTest::newRow("receber dinheiro com resto")
            << QStringLiteral("receber dinheiro com resto") << receita
            << QStringLiteral("2024-03-18|2024-03-30|") + parte
                   + QStringLiteral("600.00|600.00|REAL|<null>|REAL|<null>|ACERTO|ACERTO|DINHEIRO|P|600.00|"
                                    "2024-03-19|REAL|<null>|F|F;2024-03-18|2024-03-20|")
                   + parte
                   + QStringLiteral("500.00|500.00|REAL|<null>|REAL|<null>|ACERTO|ACERTO|ACERTO|P|<null>|<null>|"
                                    "<null>|<null>|A|E");
        // The same split on the pay side, 250,00 paid and 450,00 left. The last column is empty
        // for the paid item and "F" for the remainder, whose bill is already written when its
        // expense is made.
        QTest::newRow("pagar dinheiro com resto")
            << QStringLiteral("pagar dinheiro com resto") << despesa
            << QStringLiteral("1|2024-03-20|") + parte
                   + QStringLiteral("2024-03-18|2024-03-30|250.00|250.00|REAL|<null>|REAL|<null>|0|0|0|ACERTO|ACERTO|"
                                    "ACERTO|DINHEIRO|250.00|2024-03-19|REAL|<null>|F|F|<null>;1|2024-03-20|")
                   + parte
                   + QStringLiteral("2024-03-18|2024-03-20|450.00|450.00|REAL|<null>|REAL|<null>|0|0|0|ACERTO|ACERTO|"
                                    "ACERTO|ACERTO|<null>|<null>|<null>|<null>|A|E|F");
        // Each invoice is worth its own item: the cash one paid and closed, the slip and
        // the remainder open; each marked by the screen's means, under the settlement's text.
        QTest::newRow("receber dois meios com resto")
            << QStringLiteral("receber dinheiro e boleto com resto")
            << QStringLiteral("SELECT NR_PAR, DT_EM, DT_VCTO, vFATURAMO, vFATURA, OPERACAO_FINANCEIRA, PR_BOL, "
                              "DOCUMENTO = CONCAT('ACERTO ', (SELECT MAX(NR_AF) FROM FIN_ACERTO)), "
                              "OBSERVACAO = DOCUMENTO, CONTA_INTERNA, SIT_CXA, CONTA_CORRENTE, NR_BOLETO, "
                              "POSICAO_FINANCEIRA, DT_PAGO, vPAGO, vPAGOMOEDA, MOEDA_PAGO, SIT_TITULO, SIT_REG "
                              "FROM FIN_RECEITA_FATURA WHERE NR_FATURA > 102 ORDER BY NR_FATURA")
            << QStringLiteral("1 / 1|2024-03-18|2024-03-30|200.00|200.00|DINHEIRO|E|1|1|CX1|E|<null>|<null>|"
                              "ENCERRADO|2024-03-19|200.00|200.00|REAL|F|F;"
                              "1 / 1|2024-03-18|2024-03-30|300.00|300.00|BOLETO BANCARIO|E|1|1|CX1|E|CONTA BOLETO|"
                              "99002|<null>|<null>|<null>|<null>|<null>|A|E;"
                              "1 / 1|2024-03-18|2024-03-20|200.00|200.00|ACERTO|E|1|1|CX1|E|<null>|<null>|"
                              "<null>|<null>|<null>|<null>|<null>|A|E");
        // A card receipt is not money in hand yet, so its posting stays open with nothing paid,
        // just like the remainder beside it.
        QTest::newRow("receber cartao")
            << QStringLiteral("receber cartao a vista")
            << QStringLiteral("SELECT OPERACAO_FINANCEIRA, vPAGO, SIT_TITULO, SIT_REG FROM FIN_RECEITA "
                              "WHERE NR_RECEITA > 102 ORDER BY NR_RECEITA")
            << QStringLiteral("CARTAO CREDITO|<null>|A|E;ACERTO|<null>|A|E");
        // The card on the pay side is told apart by its state "C", where the other open postings
        // have "A". The payment covers the whole 300,00, so a single row is expected.
        QTest::newRow("pagar cartao")
            << QStringLiteral("pagar cartao")
            << QStringLiteral("SELECT OPERACAO_FINANCEIRA, vPAGO, SIT_TITULO, SIT_REG, SIT_DUPLI FROM FIN_DESPESA "
                              "WHERE NR_DESPESA > 202 ORDER BY NR_DESPESA")
            << QStringLiteral("CARTAO CREDITO|<null>|C|E|<null>");
        // The safe's cheque pays 250,00 of 400,00. Both the part it covers and the remaining
        // 150,00 are born open, since a cheque is not cash at the moment of the save.
        QTest::newRow("pagar cheque")
            << QStringLiteral("pagar cheque do cofre")
            << QStringLiteral("SELECT OPERACAO_FINANCEIRA, vPAGO, SIT_TITULO, SIT_REG FROM FIN_DESPESA "
                              "WHERE NR_DESPESA > 202 ORDER BY NR_DESPESA")
            << QStringLiteral("CHEQUE TERCEIRO|<null>|A|E;ACERTO|<null>|A|E");
    }
    void lancamentosDoAcerto()
    {
        QFETCH(QString, caso);
        QFETCH(QString, sql);
        QFETCH(QString, esperado);
        // Paying by card has no named case, so the request is built here: debit 21 whole, 300,00,
        // with no remainder.
        ac::PedidoAcerto p = caso == u"pagar cartao"
                                 ? pedido(ac::Posicao::Pagar, {}, {21}, "300,00",
                                          item(QStringLiteral("CARTAO CREDITO"), "300,00"))
                                 : pedidoDoCaso(caso);
        // Dates apart, so that each column shows which one it took.
        p.emissao = kDia.addDays(-2);
        p.pagamento = kDia.addDays(-1);
        // item() stamped the settlement day on each item, so moving the dates of the request alone
        // would leave the items behind. The due date goes ten days ahead, to 30/03, away from both
        // the session date and the other two.
        for (ac::ItemPagamento &i : p.itens) {
            i.vencimento = kDia.addDays(10);
            i.emissao = p.emissao;
            i.pagamento = p.pagamento;
        }
        const ac::ResultadoAcerto r = ac::gravarAcerto(p, sessao());
        QVERIFY2(r.gravado, qPrintable(r.aviso ? r.aviso->texto : QString()));
        QCOMPARE(lista(sql), esperado);
    }

    // Crosses the owner of the open cash session with the means of payment. Cash of the session's
    // own user goes in; a session of user 2, or a receipt by cheque, expects both queries to come
    // back empty.
    void dinheiroEntraNaSessaoDeCaixa_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<int>("usuarioDaSessao");
        QTest::addColumn<QString>("naSessao");
        // The "%1" in this text stands for the settlement's number, known only after the save and
        // filled in just before the comparison.
        QTest::addColumn<QString>("movimento");
        QTest::newRow("receber dinheiro") << QStringLiteral("receber dinheiro") << 1
                                          << QStringLiteral("1|700.00|700.00|14|2024-03-20|CLIENTE UM LTDA|1|1")
                                          << QStringLiteral("<null>|700.00|14|ACERTO %1");
        // A payment swaps the two sides of the movement: the 200,00 goes to the withdrawal column
        // and the deposit stays empty. The kind of settlement in the session is 2 here and 1 for a
        // receipt.
        QTest::newRow("pagar dinheiro") << QStringLiteral("pagar dinheiro") << 1
                                        << QStringLiteral("2|200.00|200.00|14|2024-03-20|CLIENTE UM LTDA|1|1")
                                        << QStringLiteral("200.00|<null>|14|ACERTO %1");
        QTest::newRow("sessao de outro usuario") << QStringLiteral("receber dinheiro") << 2 << QString() << QString();
        QTest::newRow("recebido em cheque") << QStringLiteral("receber cheque") << 1 << QString() << QString();
    }

    void dinheiroEntraNaSessaoDeCaixa()
    {
        QFETCH(QString, caso);
        QFETCH(int, usuarioDaSessao);
        QFETCH(QString, naSessao);
        QFETCH(QString, movimento);
        // Opens session 900 on account 5 in state 778 for the user of the row. The save runs as
        // user 1, so with 2 there is an open session but not one of this user.
        rodar(QStringLiteral("INSERT INTO fin_conta_opcx (NR_OPCX, IDtOPCX, cCTA, CUS, SPS, SIT_REG) "
                             "VALUES (900, 1, 5, %1, 778, 'E')")
                  .arg(usuarioDaSessao));
        // What the older cash book should show in each case: 100,00 - 200,00 = -100,00 for the
        // payment, 100,00 + 700,00 = 800,00 for the cash receipt, and 100,00 + 300,00 = 400,00 for
        // the cheque, which is the last branch.
        const QString livroAntigo = caso == u"pagar dinheiro" ? QStringLiteral("<null>|200.00|-100.00")
            : caso == u"receber dinheiro"                     ? QStringLiteral("700.00|<null>|800.00")
                                                              : QStringLiteral("300.00|<null>|400.00");
        const ac::ResultadoAcerto r = ac::gravarAcerto(pedidoDoCaso(caso), sessao());
        QVERIFY2(r.gravado, qPrintable(r.aviso ? r.aviso->texto : QString()));
        // A payment makes a bill and a receipt makes an invoice, so the title expected in the
        // session comes from a different field of the result.
        const qint32 titulo = caso == u"pagar dinheiro" ? r.itens.front().NR_DUPLICATA : r.itens.front().NR_FATURA;
        // The last field adds the links to invoices and the links to bills; 1 means that the entry
        // has exactly one of them. The inner join also requires the entry's data row, so an entry
        // without it would not show up at all.
        QCOMPARE(lista(QStringLiteral("SELECT b.IDtBX, b.vTotBAIXA, b.vTotPAGO, b.Opfi, b.DT_PAGO, b.LANCAMENTO, "
                                      "COALESCE(q.NR_FATURA, q.NR_DUPLICATA) = %1, (SELECT COUNT(*) FROM "
                                      "fin_receita_fatura_baixa fb WHERE fb.nBAIXA = b.nBAIXA) + (SELECT COUNT(*) FROM "
                                      "fin_despesa_duplicata_baixa db WHERE db.nBAIXA = b.nBAIXA) "
                                      "FROM fin_conta_opcx_baixa b JOIN fin_conta_opcx_baixa_ARQDADOS q "
                                      "ON q.nBAIXA = b.nBAIXA WHERE b.NR_OPCX = 900")
                           .arg(titulo)),
                 naSessao);
        // The number is filled in only when there is a text to fill: arg() on a text without a
        // place marker just prints a warning.
        QCOMPARE(lista(QStringLiteral("SELECT vSAQUE, vDEPO, OPFI, DOCUMENTO FROM FIN_CONTA_MOVE WHERE cCTA = 5")),
                 movimento.isEmpty() ? movimento : movimento.arg(r.NR_AF));
        // The older book as before.
        QCOMPARE(lista(QStringLiteral("SELECT c.vDEPO, c.vSAQUE, s.SALDO_ATUAL FROM FIN_CTACXA c JOIN FIN_CTACXA_SALDO s "
                                      "ON s.NR_OPCXA = 7")),
                 livroAntigo);
    }

    // The cash book names a receipt by its own means (a special or settlement receipt as a
    // voucher) and a payment by the settlement's means, with an own cheque's account and number.
    void operacaoNoLivroDeCaixa_data()
    {
        // The side travels as an int and is cast back in the test, because this file does not
        // register the enum as a metatype.
        QTest::addColumn<int>("posicao");
        QTest::addColumn<QString>("operacaoDoAcerto");
        QTest::addColumn<QString>("operacaoDoItem");
        QTest::addColumn<QString>("movimento");
        const int receber = static_cast<int>(ac::Posicao::Receber);
        const int pagar = static_cast<int>(ac::Posicao::Pagar);
        // An empty settlement operation means that the request keeps the one pedido() set from the
        // item.
        QTest::newRow("receber credito em conta") << receber << QString() << QStringLiteral("CREDITO C.CORRENTE")
                                                  << QStringLiteral("300.00|<null>|CREDITO C.CORRENTE|<null>|<null>");
        // The item says "ESPECIAL" but the book is expected to say "VALE"; on the pay side below,
        // the same word is written unchanged because there it comes from the settlement's
        // operation.
        QTest::newRow("receber especial") << receber << QString() << QStringLiteral("ESPECIAL")
                                          << QStringLiteral("300.00|<null>|VALE|<null>|<null>");
        QTest::newRow("pagar especial em dinheiro") << pagar << QStringLiteral("ESPECIAL") << QStringLiteral("DINHEIRO")
                                                    << QStringLiteral("<null>|300.00|ESPECIAL|<null>|<null>");
        // The settlement's means, cash, decides that the payment enters the cash book at all and
        // under which name, while the item, an own cheque, still supplies the number and the
        // account.
        QTest::newRow("pagar cheque proprio em dinheiro")
            << pagar << QStringLiteral("DINHEIRO") << QStringLiteral("CHEQUE")
            << QStringLiteral("<null>|300.00|DINHEIRO|000777|12345");
    }

    void operacaoNoLivroDeCaixa()
    {
        QFETCH(int, posicao);
        QFETCH(QString, operacaoDoAcerto);
        QFETCH(QString, operacaoDoItem);
        QFETCH(QString, movimento);
        const auto lado = static_cast<ac::Posicao>(posicao);
        ac::ItemPagamento i = item(operacaoDoItem, "300,00");
        if (operacaoDoItem == u"CHEQUE") {
            i.contaCorrente = QStringLiteral("12345");
            i.NR_CHQ = QStringLiteral("000777");
        }
        // On the receiving side 300,00 is paid against 700,00, so a remainder is left as well; on
        // the pay side the item covers debit 21 exactly. The cash book gets one row in both, since
        // a remainder moves no money.
        ac::PedidoAcerto p = lado == ac::Posicao::Receber ? pedido(lado, {11}, {21}, "700,00", i)
                                                          : pedido(lado, {}, {21}, "300,00", i);
        // Replaces the operation taken from the item, so that the settlement and its item can
        // disagree, as they do on a screen whose selection was changed after the item was entered.
        if (!operacaoDoAcerto.isEmpty())
            p.operacaoPagar = operacaoDoAcerto;
        const ac::ResultadoAcerto r = ac::gravarAcerto(p, sessao());
        QVERIFY2(r.gravado, qPrintable(r.aviso ? r.aviso->texto : QString()));
        QCOMPARE(lista(QStringLiteral("SELECT vDEPO, vSAQUE, OPERACAO_FINANCEIRA, NR_CHQ, CONTA_CORRENTE FROM FIN_CTACXA "
                                      "ORDER BY NR_CTACXA")),
                 movimento);
    }

    // The cash book keeps the details of the item's own kind, compared exactly, and the
    // open session's balance grows one kind column only for a kind that names one.
    void detalhesEEspeciesDoCaixa_data()
    {
        // Here the item's operation text is the subject: small differences such as "CHEQUE"
        // against "CHEQUE TERCEIRO" change which columns of the cash book are filled and which
        // balance column moves.
        QTest::addColumn<int>("posicao");
        QTest::addColumn<QString>("operacaoDoItem");
        QTest::addColumn<QString>("movimento");
        QTest::addColumn<QString>("saldo");
        const int receber = static_cast<int>(ac::Posicao::Receber);
        const int pagar = static_cast<int>(ac::Posicao::Pagar);
        // movimento: NR_CHQ, CARTAO_CREDITO, CC_CHQ, CONTA_CHQ, TITULAR_CHQ, NR_COMP
        QTest::newRow("receber cartao sem numero")
            << receber << QStringLiteral("CARTAO CREDITO") << QStringLiteral("<null>||<null>|<null>|<null>|<null>")
            << QStringLiteral("400.00|100.00|0.00|0.00|0.00");
        // The card column is expected as an empty text, not as NULL, which shows as two bars with
        // nothing between them. The row for "CONVENIO" below gets a NULL in the same place,
        // because it is not a card.
        QTest::newRow("receber cartao debito")
            << receber << QStringLiteral("CARTAO DEBITO") << QStringLiteral("<null>||<null>|<null>|<null>|<null>")
            << QStringLiteral("400.00|100.00|0.00|0.00|0.00");
        QTest::newRow("receber convenio") << receber << QStringLiteral("CONVENIO")
                                          << QStringLiteral("<null>|<null>|<null>|<null>|<null>|<null>")
                                          << QStringLiteral("400.00|100.00|0.00|0.00|0.00");
        // Of these kinds, the plain cheque is the one that moves a column of its own: 300,00 goes
        // to the cheque column and to the total. The account number lands in CC_CHQ when a cheque
        // is received.
        QTest::newRow("receber cheque") << receber << QStringLiteral("CHEQUE")
                                        << QStringLiteral("000888|<null>|5566|<null>|MARIA TERCEIRA|018")
                                        << QStringLiteral("400.00|100.00|300.00|0.00|0.00");
        // The item carries the same number, account and holder as the row above, yet none of it is
        // written and the cheque column stays at zero: the text is not exactly "CHEQUE".
        QTest::newRow("receber cheque terceiro")
            << receber << QStringLiteral("CHEQUE TERCEIRO")
            << QStringLiteral("<null>|<null>|<null>|<null>|<null>|<null>") << QStringLiteral("400.00|100.00|0.00|0.00|0.00");
        // On the pay side the account goes to CONTA_CHQ instead of CC_CHQ. Because the
        // settlement's means is cash, the 300,00 leaves the cash column: 100,00 - 300,00 =
        // -200,00.
        QTest::newRow("pagar cheque de terceiro em dinheiro")
            << pagar << QStringLiteral("CH.TER") << QStringLiteral("000888|<null>|<null>|5566|MARIA TERCEIRA|018")
            << QStringLiteral("-200.00|-200.00|0.00|0.00|0.00");
    }

    void detalhesEEspeciesDoCaixa()
    {
        QFETCH(int, posicao);
        QFETCH(QString, operacaoDoItem);
        QFETCH(QString, movimento);
        QFETCH(QString, saldo);
        const auto lado = static_cast<ac::Posicao>(posicao);
        ac::ItemPagamento i = item(operacaoDoItem, "300,00");
        // Picks out the three cheque kinds, "CHEQUE", "CHEQUE TERCEIRO" and "CH.TER"; the card and
        // "CONVENIO" rows do not contain these two letters and go without details.
        if (operacaoDoItem.contains(u"CH")) {
            i.NR_CHQ = QStringLiteral("000888");
            i.contaCheque = QStringLiteral("5566");
            i.titular = QStringLiteral("MARIA TERCEIRA");
            i.praca = QStringLiteral("018");
        }
        ac::PedidoAcerto p = lado == ac::Posicao::Receber ? pedido(lado, {11}, {21}, "700,00", i)
                                                          : pedido(lado, {}, {21}, "300,00", i);
        // Without this the settlement would take the item's own text as its means, and the payment
        // would not be treated as one made in cash.
        if (lado == ac::Posicao::Pagar)
            p.operacaoPagar = QStringLiteral("DINHEIRO");
        const ac::ResultadoAcerto r = ac::gravarAcerto(p, sessao());
        QVERIFY2(r.gravado, qPrintable(r.aviso ? r.aviso->texto : QString()));
        QCOMPARE(lista(QStringLiteral("SELECT NR_CHQ, CARTAO_CREDITO, CC_CHQ, CONTA_CHQ, TITULAR_CHQ, NR_COMP FROM "
                                      "FIN_CTACXA ORDER BY NR_CTACXA")),
                 movimento);
        QCOMPARE(lista(QStringLiteral("SELECT SALDO_ATUAL, DINHEIRO, CHEQUE, CARTAO, VALE FROM FIN_CTACXA_SALDO "
                                      "WHERE NR_OPCXA = 7")),
                 saldo);
    }

    // Another workstation closing the user's session, not committed yet: the save waits
    // for the close and then finds no open session, so none of its cash goes there.
    void sessaoFechadaPorOutraEstacao()
    {
        rodar(QStringLiteral("INSERT INTO fin_conta_opcx (NR_OPCX, IDtOPCX, cCTA, CUS, SPS, SIT_REG) "
                             "VALUES (900, 1, 5, 1, 778, 'E')"));
        // Stands for the other workstation: it locks the session's row and changes its state from
        // 778 to 779, but leaves the transaction open. Until it commits, a save that reads the row
        // under a lock has to wait.
        db::Conexao outra = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        outra.iniciarTransacao();
        outra.consultar(QStringLiteral("SELECT SPS FROM fin_conta_opcx WHERE NR_OPCX = 900 FOR UPDATE"));
        outra.executar(QStringLiteral("UPDATE fin_conta_opcx SET SPS = 779 WHERE NR_OPCX = 900"));
        // The commit has to come from a second thread, because this one is about to block inside
        // the save. Between the start of the thread and join() the connection belongs to the
        // thread alone and must not be used here.
        std::thread fecha([&outra] {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            outra.confirmar();
        });
        const ac::ResultadoAcerto r = ac::gravarAcerto(pedidoDoCaso(QStringLiteral("receber dinheiro")), sessao());
        // Joined before the first check: a failed QVERIFY leaves the slot, and destroying a thread
        // that is still joinable ends the whole program.
        fecha.join();
        QVERIFY2(r.gravado, qPrintable(r.aviso ? r.aviso->texto : QString()));
        // The session gets neither an entry nor a movement on its account, but the settlement
        // itself succeeds and the older cash book still records the 700,00.
        QCOMPARE(lista(QStringLiteral("SELECT COUNT(*) FROM fin_conta_opcx_baixa WHERE NR_OPCX = 900")),
                 QStringLiteral("0"));
        QCOMPARE(lista(QStringLiteral("SELECT COUNT(*) FROM FIN_CONTA_MOVE")), QStringLiteral("0"));
        QCOMPARE(lista(QStringLiteral("SELECT vDEPO FROM FIN_CTACXA")), QStringLiteral("700.00"));
    }

    // A ticked item another save closed meanwhile: nothing of this save is written.
    void pendenciaJaFechadaRecusa()
    {
        // Debit 21 is one of the two items this case ticks, so the save finds it closed. Credit 11
        // is still open, and must be left so.
        rodar(QStringLiteral("UPDATE FIN_AF_PDCIA SET SIT_TITULO = 'F', SIT_REG = 'F' WHERE NR_PDCIA = 21"));
        // Taken after the item was closed by hand, so the snapshot already includes that change
        // and any difference comes from the save.
        const QString antes = contagens();
        const ac::ResultadoAcerto r = ac::gravarAcerto(pedidoDoCaso(QStringLiteral("receber dinheiro")), sessao());
        QVERIFY(!r.gravado);
        QVERIFY(r.aviso);
        QCOMPARE(r.aviso->texto, QStringLiteral("A PENDENCIA 21 NÃO ESTA MAIS EM ABERTO, O ACERTO NÃO FOI GRAVADO !"));
        QCOMPARE(contagens(), antes);
    }

    // A client's cheque taken on the capture is recorded by the save that receives it,
    // paying the invoice the save makes; a refused save records no cheque either.
    void chequeRecebidoGravadoPeloAcerto_data()
    {
        // The same request is saved in both rows; the flag decides whether an item has been closed
        // beforehand, which makes the save refuse it.
        QTest::addColumn<bool>("recusado");
        QTest::newRow("gravado") << false;
        QTest::newRow("acerto recusado") << true;
    }

    void chequeRecebidoGravadoPeloAcerto()
    {
        QFETCH(bool, recusado);
        ac::PedidoAcerto p = pedidoDoCaso(QStringLiteral("receber cheque"));
        // The data of the cheque as captured, matching the number, bank, account and agency that
        // chequeRecebido() puts on the payment item. The cheque travels attached to that item and
        // is not written by this test itself.
        tesouraria::ChequeRecebido k;
        k.NR_BCO = 1;
        k.NR_CHQ = QStringLiteral("123456");
        k.CC_CHQ = QStringLiteral("5566");
        k.AG_CHQ = QStringLiteral("0001");
        k.NR_COMP = QStringLiteral("018");
        k.TITULAR_CHQ = QStringLiteral("CLIENTE UM LTDA");
        k.pessoaFisica = false;
        k.CNPJ = QStringLiteral("12.345.678/0001-95");
        k.TEL_CHQ = QStringLiteral("____.____");
        k.valor = texto::Dinheiro::doBrasil(u"300,00");
        k.DT_CHQ = QStringLiteral("20/04/2024");
        k.vencimento = QDate(2024, 4, 20);
        p.itens.front().chequeRecebido = k;
        // Debit 21 is among the items of "receber cheque", so closing it makes the whole save be
        // refused.
        if (recusado)
            rodar(QStringLiteral("UPDATE FIN_AF_PDCIA SET SIT_TITULO = 'F', SIT_REG = 'F' WHERE NR_PDCIA = 21"));
        const QString antes = contagens();

        const ac::ResultadoAcerto r = ac::gravarAcerto(p, sessao());
        // Both cheque tables are counted by contagens(), so an equal snapshot also proves that no
        // cheque and no cheque account were left behind.
        if (recusado) {
            QVERIFY(!r.gravado);
            QCOMPARE(contagens(), antes);
            return;
        }
        QVERIFY(r.gravado);
        QCOMPARE(r.itens.size(), size_t(1));
        // The cheque and its account are written together and joined by CTACHQ. The cheque points
        // to the invoice this save made, whose number is taken from the result, and the account is
        // registered on the session date, 20/03/2024.
        QCOMPARE(lista(QStringLiteral("SELECT K.NR_CHQ, K.vCHQ, K.NR_FATURA, K.DT_CHQ, K.SIT_TITULO, A.CC_CHQ, A.NR_BCO, "
                                      "A.CNPJ_CHQ, A.DT_CADE FROM FIN_CHQ_CADCHEQUE K "
                                      "JOIN FIN_OPFI_CHQ_CTA_CADASTRO A ON A.CTACHQ = K.CTACHQ")),
                 QStringLiteral("123456|300.00|%1|20/04/2024|A|5566|1|12.345.678/0001-95|2024-03-20")
                     .arg(r.itens.front().NR_FATURA));
    }

    // Another program takes the number the remainder's pending item is about to get, its
    // row still uncommitted when the save numbers it: once that row is committed the save
    // fails whole, instead of reporting success with the remainder gone.
    void numeroDoRestoTomadoDesfazOAcerto()
    {
        // A pair of its own for the worker program: 100,00 against 40,00 gives the 60,00 that the
        // worker settles. The items name no invoice or bill.
        rodar(QStringLiteral("INSERT INTO FIN_AF_PDCIA (NR_PDCIA, TPAF, CAF, vFATURA, vDUPLICATA, vPAGO, SIT_TITULO, "
                             "SIT_REG) VALUES (3000, 'CREDITO', 1, 100.00, NULL, 0, 'A', 'E'), "
                             "(3001, 'DEBITO', 1, NULL, 40.00, 0, 'A', 'E')"));
        // Works out the next number as the larger of the last one handed out and the highest in
        // the table, plus one. The generator stands at zero or has no row yet, so with item 3001
        // in the table the result is 3002.
        const QString proximo = lista(QStringLiteral(
            "SELECT GREATEST(COALESCE((SELECT ULTIMO FROM ARVENTIS_NUMERADOR WHERE PALAVRA = 'PENDENCIA'), 0), "
            "(SELECT MAX(NR_PDCIA) FROM FIN_AF_PDCIA)) + 1"));
        const QString antes = contagens();

        db::Conexao outro = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        const QString banco = outro.valor(QStringLiteral("SELECT DATABASE()")).value_or(QString());
        // Held by a pointer so that the transaction can be ended in the middle of the test, at the
        // moment chosen below, and not at the end of the block.
        auto transacao = std::make_unique<db::Transacao>(outro);
        // Takes the predicted number without committing it. The row belongs to another party, CAF
        // 9, so it cannot be mistaken for one of the items being settled.
        outro.executar(QStringLiteral("INSERT INTO FIN_AF_PDCIA (NR_PDCIA, TPAF, CAF, VALOR_PENDENCIA, SIT_TITULO, "
                                      "SIT_REG) VALUES (?, 'DEBITO', 9, 1.00, 'A', 'E')"),
                       {proximo.toInt()});

        // Paid 50,00 of the 60,00: the 10,00 left becomes a pending item numbered `proximo`.
        QProcess estacao;
        estacao.setProcessChannelMode(QProcess::SeparateChannels);
        // The save runs in another process because it will block on the uncommitted row, and this
        // one has to be free to commit it. The worker program must stand in the same folder as the
        // test.
        estacao.start(QCoreApplication::applicationDirPath() + QStringLiteral("/trabalhador_acerto"),
                      {QStringLiteral("1"), QStringLiteral("3000:3001"), QStringLiteral("50,00")});
        // The save stands at the pending item's insert, waiting on the other program's row.
        db::Conexao observador = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        // Watches the server's process list until one insert into the pending items is running on
        // this database. The insert above has already finished, so it is not counted; what is seen
        // is the worker's, held by the duplicate number. Committing before this point would let
        // the save read the new row and simply choose the next number.
        QTRY_VERIFY_WITH_TIMEOUT(observador
                                         .valor(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST "
                                                               "WHERE DB = ? AND INFO LIKE 'INSERT%FIN_AF_PDCIA%'"),
                                                {banco})
                                         .value_or(QString())
                                     == u"1",
                                 120000);
        // From here on the number is taken for good, and the waiting insert fails with a duplicate
        // key.
        transacao->confirmar();
        transacao.reset();

        QVERIFY2(estacao.waitForFinished(240000), "the workstation did not finish");
        const QString saida =
            QString::fromUtf8(estacao.readAllStandardOutput()) + QString::fromUtf8(estacao.readAllStandardError());
        // The worker prints the exception and ends with a code other than zero. Both are checked,
        // because a crash for another reason would also give such a code.
        QVERIFY2(estacao.exitCode() != 0 && saida.contains(u"Duplicate"), qPrintable(saida));
        // Nothing of the save stays; the other program's row is the only one with the number.
        rodar(QStringLiteral("DELETE FROM FIN_AF_PDCIA WHERE NR_PDCIA = ") + proximo);
        // The other program's row was added after the snapshot, so it is removed before comparing;
        // what remains must be what stood before the worker started.
        QCOMPARE(contagens(), antes);
        QCOMPARE(lista(QStringLiteral("SELECT GROUP_CONCAT(SIT_TITULO) FROM FIN_AF_PDCIA WHERE NR_PDCIA IN (3000, 3001)")),
                 QStringLiteral("A,A"));
    }

    // Refusals found halfway, after the header and the postings were written: the
    // whole save goes back.
    void recusaNoMeioNaoDeixaNada_data()
    {
        // Each row prepares a state that the save discovers only when it reaches the cheque, so
        // the refusal arrives after other rows have been written.
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("mensagem");
        // The fixture has cheque 850101 still in the safe, in row 31; this marks it as gone, as
        // another settlement would have done.
        QTest::newRow("cheque que saiu do cofre")
            << QStringLiteral("UPDATE COFRE SET SIT_REG = 'F' WHERE NR_COFRE = 31") << QStringLiteral("pagar cheque do cofre")
            << QStringLiteral("O CHEQUE 850101 NÃO ESTA MAIS NO COFRE, O ACERTO NÃO FOI GRAVADO !");
        // The sheet already pays another bill, 999, so the number cannot be issued again.
        QTest::newRow("folha de cheque ja usada")
            << QStringLiteral("INSERT INTO FIN_CHQ_TALAOCHEQUE (CONTA_CORRENTE, NR_CHQ, vSAQUE, NR_DUPLICATA, SIT_CHQ, "
                              "SIT_REG) VALUES ('12345', '000777', 80.00, 999, 'A', 'E')")
            << QStringLiteral("pagar cheque proprio") << QStringLiteral("O CHEQUE 000777 DA CONTA 12345 JA FOI UTILIZADO !");
        // This sheet names no bill and no amount; its state alone is enough for the same refusal.
        QTest::newRow("folha de cheque compensada")
            << QStringLiteral("INSERT INTO FIN_CHQ_TALAOCHEQUE (CONTA_CORRENTE, NR_CHQ, SIT_CHQ, SIT_REG) "
                              "VALUES ('12345', '000777', 'C', 'E')")
            << QStringLiteral("pagar cheque proprio") << QStringLiteral("O CHEQUE 000777 DA CONTA 12345 JA FOI UTILIZADO !");
    }

    void recusaNoMeioNaoDeixaNada()
    {
        QFETCH(QString, preparo);
        QFETCH(QString, caso);
        QFETCH(QString, mensagem);
        rodar(preparo);
        const QString antes = contagens();
        // contagens() just counts the rows of the chequebook. Reading them whole also catches a
        // sheet changed in place by the refused save.
        const QString folhas = lista(QStringLiteral("SELECT * FROM FIN_CHQ_TALAOCHEQUE"));
        const ac::ResultadoAcerto r = ac::gravarAcerto(pedidoDoCaso(caso), sessao());
        QVERIFY(!r.gravado);
        QCOMPARE(r.aviso->texto, mensagem);
        QCOMPARE(contagens(), antes);
        QCOMPARE(lista(QStringLiteral("SELECT * FROM FIN_CHQ_TALAOCHEQUE")), folhas);
    }

    // The remainder's pending item keeps the remaining balance as its pending value on
    // either side, dated and due on the session date.
    void restoGuardaValorPendente_data()
    {
        // Expected fields: the side, the invoice's value, the bill's value, the pending value, the
        // amount in currency and the two dates. The last amount is filled on both sides, also for
        // a credit, which has no bill.
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("pendencia");
        // 1.100,00 less 600,00 received leaves 500,00, and 700,00 less 250,00 paid leaves 450,00.
        // The credit fills the invoice's value as well; the debit fills the bill's and leaves the
        // invoice's empty.
        QTest::newRow("receber") << QStringLiteral("receber dinheiro com resto")
                                 << QStringLiteral("CREDITO|500.00|500.00|500.00|500.00|2024-03-20|2024-03-20");
        QTest::newRow("pagar") << QStringLiteral("pagar dinheiro com resto")
                               << QStringLiteral("DEBITO|<null>|450.00|450.00|450.00|2024-03-20|2024-03-20");
    }
    void restoGuardaValorPendente()
    {
        QFETCH(QString, caso);
        QFETCH(QString, pendencia);
        const ac::ResultadoAcerto r = ac::gravarAcerto(pedidoDoCaso(caso), sessao());
        // The result must also report the number of the remainder's item, which the query below
        // uses to find the row.
        QVERIFY(r.gravado && r.NR_PDCIA > 0);
        QCOMPARE(lista(QStringLiteral("SELECT TPAF, vFATURA, vDUPLICATA, VALOR_PENDENCIA, vDUPLICATAMO, DT_EM, DT_VCTO "
                                      "FROM FIN_AF_PDCIA WHERE NR_PDCIA = %1")
                           .arg(r.NR_PDCIA)),
                 pendencia);
    }

    // The closed titles and their links take the company's own factor, kept empty; the
    // titles left open keep theirs.
    void fechadosPerdemACotacao()
    {
        // The fixture leaves these factors empty, so they are filled in each row first; otherwise
        // a factor cleared by the save would look the same as one that was never set.
        for (const char *t : {"FIN_RECEITA_FATURA", "FIN_RECEITA_RELCREDITO", "FIN_DESPESA_DUPLICATA",
                              "FIN_DESPESA_RELDEBITO"})
            rodar(QStringLiteral("UPDATE %1 SET CFMP = 1.5, CFMO = 2.5").arg(QLatin1String(t)));
        QVERIFY(ac::gravarAcerto(pedidoDoCaso(QStringLiteral("receber dinheiro")), sessao()).gravado);
        // CONCAT_WS skips NULLs, so each factor is replaced by "-" when empty to keep its place in
        // the text.
        const QString sql = QStringLiteral("SELECT CONCAT_WS('/', COALESCE(CFMP, '-'), COALESCE(CFMO, '-')) FROM %1 "
                                           "WHERE %2 IN (%3) ORDER BY %2");
        // Invoice 101 belongs to the ticked credit and loses both factors; 102 was not ticked and
        // keeps 1.5 and 2.5, shown with the column's four decimals. The next three checks repeat
        // this for the links and for bills 201 and 202.
        QCOMPARE(lista(sql.arg(u"FIN_RECEITA_FATURA", u"NR_FATURA", u"101, 102")), QStringLiteral("-/-;1.5000/2.5000"));
        QCOMPARE(lista(sql.arg(u"FIN_RECEITA_RELCREDITO", u"NR_FATURA", u"101, 102")),
                 QStringLiteral("-/-;1.5000/2.5000"));
        QCOMPARE(lista(sql.arg(u"FIN_DESPESA_DUPLICATA", u"NR_DUPLICATA", u"201, 202")),
                 QStringLiteral("-/-;1.5000/2.5000"));
        QCOMPARE(lista(sql.arg(u"FIN_DESPESA_RELDEBITO", u"NR_DUPLICATA", u"201, 202")),
                 QStringLiteral("-/-;1.5000/2.5000"));
    }

    // A blank sheet already in the chequebook is issued, not added again.
    void folhaEmBrancoEhEmitida()
    {
        // The sheet has a number and an account but no state, amount or bill, which is what sets
        // it apart from the used sheets that make the save refuse.
        rodar(QStringLiteral("INSERT INTO FIN_CHQ_TALAOCHEQUE (CONTA_CORRENTE, FANTASIA_BANCO, NR_CHQ, SIT_REG) "
                             "VALUES ('12345', 'BANCO DO BRASIL', '000777', 'E')"));
        QVERIFY(ac::gravarAcerto(pedidoDoCaso(QStringLiteral("pagar cheque proprio")), sessao()).gravado);
        // The query has no filter, so a second sheet added by the save would show up as another
        // row and fail the comparison.
        QCOMPARE(lista(QStringLiteral("SELECT CONTA_CORRENTE, NR_CHQ, vSAQUE, SIT_CHQ, RAZAO_SOCIAL, DT_VCTO "
                                      "FROM FIN_CHQ_TALAOCHEQUE")),
                 QStringLiteral("12345|000777|300.00|A|CLIENTE UM LTDA|2024-03-20"));
    }

    // A database failure in the last writer rolls back everything the save wrote before it.
    void falhaDoBancoNoFimNaoDeixaNada()
    {
        // The trigger makes the first change to an existing expense fail. In this case that
        // happens when the ticked debits are closed, after the new titles and the cash movement
        // have been written, so there is plenty to roll back.
        rodar(QStringLiteral("CREATE TRIGGER tst_acerto_falha BEFORE UPDATE ON FIN_DESPESA FOR EACH ROW "
                             "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'"));
        const QString antes = contagens();
        bool lancou = false;
        // The exception is caught and only noted, so that the trigger is dropped before any check
        // can leave the slot. A trigger left behind would make later cases fail.
        try {
            ac::gravarAcerto(pedidoDoCaso(QStringLiteral("pagar dinheiro")), sessao());
        } catch (const db::ErroBanco &) {
            lancou = true;
        }
        rodar(QStringLiteral("DROP TRIGGER tst_acerto_falha"));
        QVERIFY(lancou);
        QCOMPARE(contagens(), antes);
    }

    // A database failure inside one writer of the save comes out naming that writer,
    // for the screen to record under the writer's own tag; nothing of the save stays.
    void falhaNoEscritor_data()
    {
        // Each row names a case, the table and event at which the trigger strikes, and the writer
        // expected to be blamed, by number and by name. The event matters where one table is
        // written twice: an insert of an invoice belongs to one writer, its later update to
        // another.
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("evento");
        QTest::addColumn<int>("procedimento");
        QTest::addColumn<QString>("nome");
        const QString rd = QStringLiteral("receber dinheiro");
        const QString pd = QStringLiteral("pagar dinheiro");
        const QString pc = QStringLiteral("pagar cheque proprio");
        QTest::newRow("cabeçalho") << rd << "FIN_ACERTO" << "INSERT" << 100 << "GRAVAR_ACERTO";
        QTest::newRow("receita") << rd << "FIN_RECEITA" << "INSERT" << 102 << "GRAVAR_FIN_RECEITA";
        QTest::newRow("fatura") << rd << "FIN_RECEITA_FATURA" << "INSERT" << 107 << "GRAVAR_FIN_RECEITA_FATURA";
        // The link of an invoice is written by the same step as the invoice, so it is blamed on
        // 107; on the pay side the bill and its link have separate steps, 105 and 106.
        QTest::newRow("fatura: ligação à receita")
            << rd << "FIN_RECEITA_RELCREDITO" << "INSERT" << 107 << "GRAVAR_FIN_RECEITA_FATURA";
        QTest::newRow("baixa da fatura") << rd << "fin_conta_opcx_baixa" << "INSERT" << 77 << "GRAVAR_RELBAIXA";
        QTest::newRow("caixa") << rd << "FIN_CTACXA" << "INSERT" << 108 << "GRAVAR_CTACAIXA";
        QTest::newRow("saldo do caixa") << rd << "FIN_CTACXA_SALDO" << "UPDATE" << 74 << "GRAVAR_SALDOCAIXA";
        QTest::newRow("item do acerto") << rd << "FIN_RELACERTO" << "INSERT" << 101 << "GRAVAR_RELACERTO";
        QTest::newRow("fechamento") << rd << "FIN_AF_PDCIA" << "UPDATE" << 57 << "ATUALIZAR_PENDENCIA";
        // Updating an old invoice is part of closing the pending items, so the failure is blamed
        // on 57 and not on the writer that inserts invoices.
        QTest::newRow("fechamento: fatura")
            << rd << "FIN_RECEITA_FATURA" << "UPDATE" << 57 << "ATUALIZAR_PENDENCIA";
        // A pending item is inserted only when something is left over, so this row needs the case
        // with a remainder.
        QTest::newRow("pendência do resto")
            << "receber dinheiro com resto" << "FIN_AF_PDCIA" << "INSERT" << 104 << "GRAVAR_PENDENCIA";
        QTest::newRow("cartão")
            << "receber cartao a vista" << "FIN_CTACCDEBITOCREDITO" << "INSERT" << 75 << "GRAVAR_CTACARTAOCREDITO";
        QTest::newRow("despesa") << pd << "FIN_DESPESA" << "INSERT" << 103 << "GRAVAR_DESPESA";
        QTest::newRow("duplicata")
            << pd << "FIN_DESPESA_DUPLICATA" << "INSERT" << 105 << "GRAVAR_FIN_DESPESA_DUPLICATA";
        QTest::newRow("ligação da duplicata")
            << pd << "FIN_DESPESA_RELDEBITO" << "INSERT" << 106 << "GRAVAR_FIN_DESPESA_RELDEBITO";
        QTest::newRow("baixa da duplicata") << pd << "fin_conta_opcx_baixa" << "INSERT" << 77 << "GRAVAR_RELBAIXA";
        // The own cheque is the case that goes through the chequebook, the bank book and the bank
        // balance, which the cash cases do not reach.
        QTest::newRow("cheque emitido") << pc << "FIN_CHQ_TALAOCHEQUE" << "INSERT" << 109 << "GRAVAR_TALAOCHEQUE";
        QTest::newRow("banco") << pc << "FIN_CTACC" << "INSERT" << 83 << "GRAVAR_CTABANCARIA";
        QTest::newRow("saldo do banco") << pc << "FIN_CTACC_SALDO" << "UPDATE" << 84 << "GRAVAR_SALDO";
        QTest::newRow("cheque do cofre") << "pagar cheque do cofre" << "COFRE" << "UPDATE" << 110 << "GRAVAR_COFRE";
    }

    void falhaNoEscritor()
    {
        QFETCH(QString, caso);
        QFETCH(QString, tabela);
        QFETCH(QString, evento);
        QFETCH(int, procedimento);
        QFETCH(QString, nome);
        const QString antes = contagens();
        // The trigger works on any row of the chosen table, so it fires at the first insert or
        // update the save makes there. The snapshot is taken before it, while the scenario is
        // untouched.
        rodar(QStringLiteral("CREATE TRIGGER tst_acerto_falha BEFORE %1 ON %2 FOR EACH ROW "
                             "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'")
                  .arg(evento, tabela));
        // Stays empty when the save succeeds or when the error does not name a step. The second
        // catch swallows that plain error so that the trigger is still dropped, and the check on
        // falha then fails the case.
        std::optional<db::FalhaDoPasso> falha;
        try {
            ac::gravarAcerto(pedidoDoCaso(caso), sessao());
        } catch (const db::FalhaDoPasso &f) {
            falha = f;
        } catch (const db::ErroBanco &) {
        }
        rodar(QStringLiteral("DROP TRIGGER tst_acerto_falha"));
        QVERIFY(falha);
        // Form, step and name are compared as one list, so one failed check covers the three. The
        // form is 40 for each writer. The inner parentheses keep the macro from splitting the list
        // at its commas.
        QCOMPARE((QList<QVariant>{falha->formulario, falha->procedimento, falha->nome}),
                 (QList<QVariant>{40, procedimento, nome}));
        QCOMPARE(contagens(), antes);
    }

    // What a settlement leaves to pay is settled later like any debit: its bill, the
    // bill's link and its expense close with it.
    void restoFechaDepois()
    {
        // The first settlement pays 250,00 of 700,00 and leaves 450,00 as a new debit, with a
        // bill, a link and an expense of its own.
        const ac::ResultadoAcerto primeiro =
            ac::gravarAcerto(pedidoDoCaso(QStringLiteral("pagar dinheiro com resto")), sessao());
        QVERIFY(primeiro.gravado && primeiro.resto);
        // The number is fixed because the fixture ends at 22 and restarts the numbering; the
        // second request below ticks it by that number.
        QCOMPARE(primeiro.NR_PDCIA, 23);
        const ac::ResultadoAcerto segundo = ac::gravarAcerto(
            pedido(ac::Posicao::Pagar, {}, {23}, "450,00", item(QStringLiteral("DINHEIRO"), "450,00")), sessao());
        QVERIFY(segundo.gravado);
        // Finds the remainder's bill by the number the first result gave and checks that the bill,
        // its link and its expense are closed at 450,00. The last field shows that the expense
        // carries the second settlement and no longer the first.
        QCOMPARE(lista(QStringLiteral("SELECT d.SIT_TITULO, d.vPAGO, d.SPS, l.SIT_TITULO, l.vPAGO, e.SIT_TITULO, "
                                      "e.NR_AF = ")
                       + QString::number(segundo.NR_AF)
                       + QStringLiteral(" FROM FIN_DESPESA_DUPLICATA d JOIN FIN_DESPESA_RELDEBITO l "
                                        "ON l.NR_DUPLICATA = d.NR_DUPLICATA JOIN FIN_DESPESA e ON e.NR_DESPESA = "
                                        "l.NR_DESPESA WHERE d.NR_DUPLICATA = ")
                       + QString::number(primeiro.resto->NR_DUPLICATA)),
                 QStringLiteral("F|450.00|943|F|450.00|F|1"));
    }

    // A ticked title whose link names no posting: the title and its link are closed,
    // and only the posting is left alone, as there is none to find.
    void ligacaoSemLancamentoFecha_data()
    {
        QTest::addColumn<QString>("esvaziar");
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QString>("esperado");
        // The posting is joined by its number, 101, and not through the link, which no longer
        // names it. It is expected to stay "A" while the invoice and the link are closed at
        // 1000,00.
        QTest::newRow("fatura") << QStringLiteral("UPDATE FIN_RECEITA_RELCREDITO SET NR_RECEITA = NULL WHERE NR_FATURA = 101")
                                << QStringLiteral("SELECT f.SIT_TITULO, l.SIT_TITULO, l.SIT_REG, l.vPAGO, r.SIT_TITULO "
                                                  "FROM FIN_RECEITA_FATURA f JOIN FIN_RECEITA_RELCREDITO l "
                                                  "ON l.NR_FATURA = f.NR_FATURA JOIN FIN_RECEITA r ON r.NR_RECEITA = 101 "
                                                  "WHERE f.NR_FATURA = 101")
                                << QStringLiteral("F|F|F|1000.00|A");
        QTest::newRow("duplicata") << QStringLiteral("UPDATE FIN_DESPESA_RELDEBITO SET NR_DESPESA = NULL WHERE NR_DUPLICATA = 201")
                                   << QStringLiteral("SELECT d.SIT_TITULO, l.SIT_TITULO, l.SIT_REG, l.vPAGO, e.SIT_TITULO "
                                                     "FROM FIN_DESPESA_DUPLICATA d JOIN FIN_DESPESA_RELDEBITO l "
                                                     "ON l.NR_DUPLICATA = d.NR_DUPLICATA JOIN FIN_DESPESA e "
                                                     "ON e.NR_DESPESA = 201 WHERE d.NR_DUPLICATA = 201")
                                   << QStringLiteral("F|F|F|300.00|A");
    }
    void ligacaoSemLancamentoFecha()
    {
        QFETCH(QString, esvaziar);
        QFETCH(QString, consulta);
        QFETCH(QString, esperado);
        rodar(esvaziar);
        // One settlement serves both rows, since it ticks credit 11 and debit 21 and therefore
        // closes invoice 101 and bill 201.
        QVERIFY(ac::gravarAcerto(pedidoDoCaso(QStringLiteral("receber dinheiro")), sessao()).gravado);
        QCOMPARE(lista(consulta), esperado);
    }

    // A title with a second link row: the first link is the one closed with the title;
    // the other is left as it was, on either side.
    void segundaLigacaoFicaComoEstava_data()
    {
        QTest::addColumn<QString>("ligacao");
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QString>("esperado");
        // The extra link is inserted after the fixture's own, so it gets the later key, and
        // sorting by that key puts the original link first. Expected: the first closed with its
        // settlement and 1000,00, the second open, with no settlement and nothing paid.
        QTest::newRow("fatura") << QStringLiteral("INSERT INTO FIN_RECEITA_RELCREDITO (NR_FATURA, NR_RECEITA, SIT_TITULO, "
                                                  "SIT_REG) VALUES (101, 101, 'A', 'E')")
                                << QStringLiteral("SELECT SIT_TITULO, SIT_REG, NR_AF IS NULL, vPAGO FROM "
                                                  "FIN_RECEITA_RELCREDITO WHERE NR_FATURA = 101 ORDER BY ARV_ID")
                                << QStringLiteral("F|F|0|1000.00;A|E|1|<null>");
        QTest::newRow("duplicata") << QStringLiteral("INSERT INTO FIN_DESPESA_RELDEBITO (NR_DUPLICATA, NR_DESPESA, "
                                                     "SIT_TITULO, SIT_REG) VALUES (201, 201, 'A', 'E')")
                                   << QStringLiteral("SELECT SIT_TITULO, SIT_REG, NR_AF IS NULL, vPAGO FROM "
                                                     "FIN_DESPESA_RELDEBITO WHERE NR_DUPLICATA = 201 ORDER BY NR_RELDEBITO")
                                   << QStringLiteral("F|F|0|300.00;A|E|1|<null>");
    }
    void segundaLigacaoFicaComoEstava()
    {
        QFETCH(QString, ligacao);
        QFETCH(QString, consulta);
        QFETCH(QString, esperado);
        rodar(ligacao);
        QVERIFY(ac::gravarAcerto(pedidoDoCaso(QStringLiteral("receber dinheiro")), sessao()).gravado);
        QCOMPARE(lista(consulta), esperado);
    }

    // A withdrawal from the bank moves the balance of its due day and of every later
    // day; the days are ordered as dates, not as their texts.
    void saldoDoBancoPorDia_data()
    {
        // The balances are given as the value list of an insert, so that each row can set up its
        // own days. The payment date is the same in all rows; what varies is the due date, which
        // decides the day of the balance.
        QTest::addColumn<QString>("saldos");
        QTest::addColumn<QDate>("vencimento");
        QTest::addColumn<QDate>("pagamento");
        QTest::addColumn<QString>("banco");
        const QString doisDias = QStringLiteral("('12345', '01/03/2024', 1000.00), ('12345', '10/03/2024', 1200.00)");
        const QDate pago(2024, 3, 12);
        // With no balance for the account the withdrawal starts from zero, so the first day is
        // created at -300,00.
        QTest::newRow("primeiro saque da conta")
            << QString() << QDate(2024, 3, 5) << pago << QStringLiteral("12345|12/03/2024|300.00#05/03/2024|-300.00");
        // The day already has a balance, so it is changed in place: 1200,00 - 300,00 = 900,00, and
        // no new row appears.
        QTest::newRow("no ultimo dia")
            << doisDias << QDate(2024, 3, 10) << pago
            << QStringLiteral("12345|12/03/2024|300.00#01/03/2024|1000.00;10/03/2024|900.00");
        // A day after the last one is created from the last balance: 1200,00 - 300,00 = 900,00.
        // The earlier days are not touched.
        QTest::newRow("depois do ultimo dia")
            << doisDias << QDate(2024, 3, 15) << pago
            << QStringLiteral("12345|12/03/2024|300.00#01/03/2024|1000.00;10/03/2024|1200.00;15/03/2024|900.00");
        // The withdrawal falls on the first day, so both days drop by 300,00: 1000,00 to 700,00
        // and 1200,00 to 900,00.
        QTest::newRow("num dia anterior que ja tem saldo")
            << doisDias << QDate(2024, 3, 1) << pago
            << QStringLiteral("12345|12/03/2024|300.00#01/03/2024|700.00;10/03/2024|900.00");
        // There is no earlier balance to start from, so the new day begins at zero and ends at
        // -300,00; the two later days still drop by 300,00 each.
        QTest::newRow("antes do primeiro dia")
            << doisDias << QDate(2024, 2, 20) << pago
            << QStringLiteral("12345|12/03/2024|300.00#20/02/2024|-300.00;01/03/2024|700.00;10/03/2024|900.00");
        // 31/12/2020 starts from the 1000,00 of 28/12 and ends at 700,00, and 05/01/2021 drops
        // from 1500,00 to 1200,00. As text "05/01/2021" comes before "28/12/2020", so comparing
        // texts would leave the later day out. The rows are also inserted out of date order.
        QTest::newRow("virada do ano")
            << QStringLiteral("('12345', '05/01/2021', 1500.00), ('12345', '28/12/2020', 1000.00)") << QDate(2020, 12, 31)
            << pago
            << QStringLiteral("12345|12/03/2024|300.00#28/12/2020|1000.00;31/12/2020|700.00;05/01/2021|1200.00");
        // The new day follows 28/12/2020 as a date, though its text sorts before it. It must
        // therefore start from 1000,00 and give 700,00, not start from zero.
        QTest::newRow("depois do ultimo na virada do ano")
            << QStringLiteral("('12345', '28/12/2020', 1000.00)") << QDate(2021, 1, 5) << pago
            << QStringLiteral("12345|12/03/2024|300.00#28/12/2020|1000.00;05/01/2021|700.00");
    }

    void saldoDoBancoPorDia()
    {
        QFETCH(QString, saldos);
        QFETCH(QDate, vencimento);
        QFETCH(QDate, pagamento);
        QFETCH(QString, banco);
        {
            // The inner block ends the use of this connection before the save begins. The
            // fixture's balances are removed first, so that only the row's own days count.
            db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            c.executar(QStringLiteral("DELETE FROM FIN_CTACC_SALDO"));
            if (!saldos.isEmpty())
                c.executar(QStringLiteral("INSERT INTO FIN_CTACC_SALDO (CONTA_CORRENTE, DT_MOVE, SALDO_ATUAL) VALUES ")
                           + saldos);
        }
        ac::PedidoAcerto p = pedidoDoCaso(QStringLiteral("pagar debito em conta"));
        // Only the request's dates change; the item keeps the payment date set by pedidoDoCaso(),
        // 12/03, the same one the rows pass.
        p.vencimento = vencimento;
        p.pagamento = pagamento;
        const ac::ResultadoAcerto r = ac::gravarAcerto(p, sessao());
        QVERIFY2(r.gravado, qPrintable(r.aviso ? r.aviso->texto : QString()));
        QCOMPARE(lista(QStringLiteral("SELECT CONTA_CORRENTE, DT_MOVE, vSAQUE FROM FIN_CTACC")) + u'#'
                     + lista(QStringLiteral("SELECT DT_MOVE, SALDO_ATUAL FROM FIN_CTACC_SALDO WHERE CONTA_CORRENTE = '12345' "
                                            "ORDER BY STR_TO_DATE(DT_MOVE, '%d/%m/%Y')")),
                 banco);
    }

    // The automatic bank settlement: asked only for a bank debit dated before the
    // settlement, decided by the operation otherwise, never carried from an earlier save.
    void baixaAutomatica_data()
    {
        // resposta is what the request already holds as an answer, pergunta whether the user
        // should be asked, and baixa the decision that results. An empty decision is different
        // from "N".
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<QDate>("pagamento");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<bool>("pergunta");
        QTest::addColumn<QString>("baixa");
        // 05/03 is before the settlement of 20/03, so the question is asked and the decision is
        // the answer itself, "S" here and "N" in the next row.
        QTest::newRow("cheque antes, sim") << "CHEQUE" << QDate(2024, 3, 5) << "S" << true << "S";
        QTest::newRow("cheque antes, nao") << "CHEQUE" << QDate(2024, 3, 5) << "N" << true << "N";
        // On the settlement day the question is not asked, and the "S" left in the request must
        // not count: the decision comes out empty.
        QTest::newRow("cheque no dia") << "CHEQUE" << kDia << "S" << false << "";
        QTest::newRow("debito automatico depois") << "DEBITO AUTOMATICO" << QDate(2024, 3, 25) << "" << false << "";
        // Cash and courtesy are settled at once, with no question, even though the request brings
        // no answer.
        QTest::newRow("dinheiro") << "DINHEIRO" << kDia << "" << false << "S";
        QTest::newRow("cortesia") << "CORTESIA" << kDia << "" << false << "S";
        // The operations are told apart by their exact text: with the space the decision is empty,
        // without it "N".
        QTest::newRow("cartao credito") << "CARTAO CREDITO" << kDia << "" << false << "";
        QTest::newRow("cartao sem espaco") << "CARTAOCREDITO" << kDia << "" << false << "N";
        QTest::newRow("boleto") << "BOLETO BANCARIO" << kDia << "" << false << "N";
        QTest::newRow("outra") << "DEBITO CC" << kDia << "" << false << "";
    }

    void baixaAutomatica()
    {
        QFETCH(QString, operacao);
        QFETCH(QDate, pagamento);
        QFETCH(QString, resposta);
        QFETCH(bool, pergunta);
        QFETCH(QString, baixa);
        ac::ItemPagamento i = item(operacao, "10,00");
        i.pagamento = pagamento;
        ac::PedidoAcerto p = pedido(ac::Posicao::Pagar, {}, {21}, "10,00", i);
        p.respostaBaixa = resposta;
        // Both functions are asked directly and nothing is saved, so the amount of 10,00 and the
        // ticked debit play no part in the result.
        QCOMPARE(ac::perguntarBaixaAutomatica(p), pergunta);
        QCOMPARE(ac::baixaAutomatica(p), baixa);
    }

    // The paid bill's settlement link by the operation paid with: a card payment keeps
    // it open with the party, a bank slip leaves it without a state of its own.
    void ligacaoPorOperacaoPaga_data()
    {
        // The columns read are the kind of settlement, the title's value, the two states, the
        // settled value and the party. With neither means is a settled value written, in contrast
        // with a cash payment, which fills it.
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<QString>("ligacao");
        QTest::newRow("cartao credito") << "CARTAO CREDITO" << "DEBITOS|300.00|A|E|<null>|CLIENTE UM LTDA";
        QTest::newRow("boleto") << "BOLETO BANCARIO" << "DEBITOS|300.00|<null>|E|<null>|<null>";
    }

    void ligacaoPorOperacaoPaga()
    {
        QFETCH(QString, operacao);
        QFETCH(QString, ligacao);
        const ac::ResultadoAcerto r =
            ac::gravarAcerto(pedido(ac::Posicao::Pagar, {}, {21}, "300,00", item(operacao, "300,00")), sessao());
        QVERIFY2(r.gravado, qPrintable(r.aviso ? r.aviso->texto : QString()));
        QCOMPARE(lista(QStringLiteral("SELECT BAIXA, VALOR_TITULO, SIT_TITULO, SIT_REG, VALOR_BAIXA, RAZAO_SOCIAL "
                                      "FROM fin_conta_opcx_baixa ORDER BY nBAIXA")),
                 ligacao);
    }

    // Two workstations settle the same party's items at once, each pair twice over:
    // every item is closed by exactly one settlement and the other is told.
    // A settlement saved with no payment line leaves its whole value pending; one paid
    // beyond its value leaves nothing pending. The ticked items close either way.
    void semLinhasOuPagoAlemDoValor_data()
    {
        // An empty pago stands for a request with no payment line at all. linhas is how many
        // settlement items the save should write.
        QTest::addColumn<QString>("pago");
        QTest::addColumn<QString>("linhas");
        QTest::addColumn<QString>("pendentes");
        // Nothing is paid, so the whole 700,00 comes back as credit 23, while items 11 and 21
        // close all the same.
        QTest::newRow("sem linhas") << QString() << QStringLiteral("0")
                                    << QStringLiteral("11|F|F;12|A|E;21|F|F;22|A|E;23|A|E|CREDITO|700.00");
        // 800,00 against 700,00 makes the balance -100,00. No item 23 is expected: what was paid
        // in excess does not become a pending item on either side.
        QTest::newRow("pago alem do valor") << QStringLiteral("800,00") << QStringLiteral("1")
                                            << QStringLiteral("11|F|F;12|A|E;21|F|F;22|A|E");
    }

    void semLinhasOuPagoAlemDoValor()
    {
        QFETCH(QString, pago);
        QFETCH(QString, linhas);
        QFETCH(QString, pendentes);
        // item() needs an amount it can read, so the case without lines is built with 0,00 and its
        // single line is taken out right after.
        ac::PedidoAcerto p = pedido(ac::Posicao::Receber, {11}, {21}, "700,00",
                                    item(QStringLiteral("DINHEIRO"), pago.isEmpty() ? "0,00" : "800,00"));
        if (pago.isEmpty())
            p.itens.clear();
        // With the lines changed by hand, the paid total and the balance have to be brought into
        // line with them, as the save receives them ready-made in the request.
        p.totalPago = pago.isEmpty() ? Dinheiro() : reais("800,00");
        p.saldo = p.valorAcerto - p.totalPago;
        const ac::ResultadoAcerto r = ac::gravarAcerto(p, sessao());
        QVERIFY2(r.gravado, qPrintable(r.aviso ? r.aviso->texto : QString()));
        QCOMPARE(lista(QStringLiteral("SELECT COUNT(*), SUM(VALOR_ACERTO) FROM FIN_ACERTO")), QStringLiteral("1|700.00"));
        QCOMPARE(lista(QStringLiteral("SELECT COUNT(*) FROM FIN_RELACERTO")), linhas);
        // CONCAT_WS leaves out NULLs, so the fixture's items up to 22 show three fields and just a
        // remainder adds its side and value.
        QCOMPARE(lista(QStringLiteral("SELECT CONCAT_WS('|', NR_PDCIA, SIT_TITULO, SIT_REG, "
                                      "IF(NR_PDCIA > 22, TPAF, NULL), IF(NR_PDCIA > 22, vFATURA, NULL)) "
                                      "FROM FIN_AF_PDCIA ORDER BY NR_PDCIA")),
                 pendentes);
    }

    // A receipt paid partly in cash and partly by card: the card receivable follows the
    // item paid by card, in whichever order the items stand, under its own invoice.
    void cartaoPelaOperacaoDoItem_data()
    {
        QTest::addColumn<bool>("cartaoPrimeiro");
        QTest::newRow("dinheiro e depois cartao") << false;
        QTest::newRow("cartao e depois dinheiro") << true;
    }

    void cartaoPelaOperacaoDoItem()
    {
        QFETCH(bool, cartaoPrimeiro);
        ac::PedidoAcerto p = pedidoDoCaso(QStringLiteral("receber cartao a vista"));
        const ac::ItemPagamento cartao = p.itens.front();
        const ac::ItemPagamento dinheiro = item(QStringLiteral("DINHEIRO"), "200,00");
        // The card's data sits on the request, not on an item, so the save has to find out which
        // item it belongs to. Trying both orders shows that it does not go by position.
        p.itens = cartaoPrimeiro ? std::vector<ac::ItemPagamento>{cartao, dinheiro}
                                 : std::vector<ac::ItemPagamento>{dinheiro, cartao};
        // The operation combo holds the means chosen last.
        p.operacaoReceber = p.itens.back().operacao;
        // 200,00 in cash and 100,00 by card make 300,00; of the 500,00 of credit 12, 200,00 is
        // left.
        p.totalPago = reais("300,00");
        p.saldo = p.valorAcerto - p.totalPago;
        const ac::ResultadoAcerto r = ac::gravarAcerto(p, sessao());
        QVERIFY2(r.gravado, qPrintable(r.aviso ? r.aviso->texto : QString()));
        // The receivable must hang on the invoice of 100,00 paid by card, with the 3,9% fee taken
        // off: 96,10. Attached to the cash invoice it would show 200,00 and DINHEIRO.
        QCOMPARE(lista(QStringLiteral("SELECT f.vFATURA, f.OPERACAO_FINANCEIRA, k.vFATURA, k.vLIQUIDO "
                                      "FROM FIN_CTACCDEBITOCREDITO k JOIN FIN_RECEITA_FATURA f "
                                      "ON f.NR_FATURA = k.NR_FATURA")),
                 QStringLiteral("100.00|CARTAO CREDITO|100.00|96.10"));
        // 500,00 settled by 200,00 in cash and 100,00 by card: 200,00 stay pending.
        QCOMPARE(lista(QStringLiteral("SELECT vFATURA, OPERACAO_FINANCEIRA FROM FIN_RECEITA_FATURA "
                                      "WHERE NR_FATURA > 102 ORDER BY vFATURA, OPERACAO_FINANCEIRA")),
                 QStringLiteral("100.00|CARTAO CREDITO;200.00|ACERTO;200.00|DINHEIRO"));
    }

    // Both worker programs receive the same twelve pairs and go through them in different orders,
    // so they meet over the same items at unpredictable moments. Each pair is therefore tried
    // twice, 24 attempts in all, of which half must be saved and half refused.
    void duasEstacoesMesmosItens()
    {
        QStringList pares;
        QString sql;
        // Each pair is worth 100,00 - 40,00 = 60,00, the amount the worker pays. The debit's
        // number is the credit's plus 1000, a distance that a check at the end relies on.
        for (int n = 0; n < 12; ++n) {
            const int credito = 1000 + n, debito = 2000 + n;
            sql += QStringLiteral("INSERT INTO FIN_AF_PDCIA (NR_PDCIA, TPAF, CAF, vFATURA, vDUPLICATA, vPAGO, "
                                  "SIT_TITULO, SIT_REG) VALUES (%1, 'CREDITO', 1, 100.00, NULL, 0, 'A', 'E'),"
                                  "(%2, 'DEBITO', 1, NULL, 40.00, 0, 'A', 'E');")
                       .arg(credito)
                       .arg(debito);
            pares << QStringLiteral("%1:%2").arg(credito).arg(debito);
        }
        rodar(sql);
        const QString programa = QCoreApplication::applicationDirPath() + QStringLiteral("/trabalhador_acerto");
        QList<QProcess *> estacoes;
        // Both are started before either is waited for; waiting inside this loop would run them
        // one after the other and there would be no contest.
        for (int id = 1; id <= 2; ++id) {
            auto *p = new QProcess(this);
            p->setProcessChannelMode(QProcess::SeparateChannels);
            p->start(programa, {QString::number(id), pares.join(u',')});
            estacoes << p;
        }
        int gravados = 0, recusados = 0;
        // A worker that lost a pair must say so with the notice about the pending item. Any other
        // line, such as a refusal for a different reason, fails the test, and so does an exit code
        // other than zero, which is how a database error in the worker comes out.
        for (QProcess *p : estacoes) {
            QVERIFY2(p->waitForFinished(240000), "a workstation did not finish");
            const QString saida = QString::fromUtf8(p->readAllStandardOutput());
            QVERIFY2(p->exitCode() == 0, qPrintable(saida + QString::fromUtf8(p->readAllStandardError())));
            for (const QString &linha : saida.split(u'\n', Qt::SkipEmptyParts)) {
                if (linha.startsWith(u"GRAVADO"))
                    ++gravados;
                else if (linha.startsWith(u"RECUSADO A PENDENCIA"))
                    ++recusados;
                else
                    QFAIL(qPrintable(QStringLiteral("unexpected: ") + linha));
            }
        }
        // Twelve saved and twelve refused account for the 24 attempts. The count of headers then
        // shows that a refused attempt left no settlement behind.
        QCOMPARE(gravados, 12);
        QCOMPARE(recusados, 12);
        QCOMPARE(lista(QStringLiteral("SELECT COUNT(*) FROM FIN_ACERTO")), QStringLiteral("12"));
        // Each pair closed once, by one settlement, both of its items by the same one.
        QCOMPARE(lista(QStringLiteral("SELECT COUNT(*) FROM FIN_AF_PDCIA WHERE NR_PDCIA >= 1000 AND SIT_TITULO = 'F' "
                                      "AND NR_AF IS NOT NULL")),
                 QStringLiteral("24"));
        // Joins each credit to its debit by the distance of 1000 and counts the pairs closed under
        // the same number; a pair split between the two workstations would not be counted.
        QCOMPARE(lista(QStringLiteral("SELECT COUNT(*) FROM FIN_AF_PDCIA c JOIN FIN_AF_PDCIA d ON d.NR_PDCIA = "
                                      "c.NR_PDCIA + 1000 WHERE c.NR_PDCIA BETWEEN 1000 AND 1011 AND c.NR_AF = d.NR_AF")),
                 QStringLiteral("12"));
        // 100,00 at the start plus twelve receipts of 60,00 is 820,00. A lost update between the
        // two workstations would give less, and a pair settled twice would give more.
        QCOMPARE(lista(QStringLiteral("SELECT SALDO_ATUAL FROM FIN_CTACXA_SALDO WHERE NR_OPCXA = 7")),
                 QStringLiteral("820.00"));
    }
};

ARV_TEST_MAIN(tst_Acerto)
#include "tst_acerto.moc"
