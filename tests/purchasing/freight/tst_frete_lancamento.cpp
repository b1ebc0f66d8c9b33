/*
 * Posts freight entries through lancarFrete against a real test database and reads the stored rows
 * back as text to compare them. One posting leaves an expense, a bill, a link between the two, a
 * refund receivable and a register row, and the returned FreteLancado carries their keys. A test
 * starts from the sample entry built by frete(), changes a few fields, posts it with the shared
 * session and checks the tables through lista(). The tables and the refund counter are reset
 * before each test, so many checks query without a WHERE and expect a single row. Failures are
 * provoked with temporary triggers, dropped before the results are checked.
 */
#include "purchasing/freight/frete_lancamento.h"

#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/falha_passo.h"
#include "core/db/resultado.h"
#include "core/db/unidade_trabalho.h"

#include "teste_main.h"

#include <optional>
#include <thread>

using namespace arv;
using namespace arv::compras;
using namespace Qt::StringLiterals;

namespace {

// The tables one posting writes to, used both to empty the database before a test and to count
// rows around a failure. A table missing here would keep rows from earlier tests and escape the
// rollback checks. The counter table ARVENTIS_NUMERADOR stays out because its row has to survive;
// init() resets it by an UPDATE.
const QStringList kTabelas = {u"FIN_DESPESA"_s, u"FIN_DESPESA_DUPLICATA"_s, u"FIN_DESPESA_RELDEBITO"_s,
                              u"FIN_RECEITA"_s, u"fin_conta_opcx_baixa"_s};

void executar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(u"arventis"_s, sql);
}

// Every row of a statement, fields joined by "|" and rows by ";" (NULL as "<null>").
QString lista(const QString &sql, const db::Parametros &p = {})
{
    // Each call opens its own connection, apart from the one that did the posting, so what it
    // reads is what the database stored and not the state of an open transaction.
    db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
    QStringList partes;
    for (const db::Linha &l : c.consultar(sql, p)) {
        QStringList campos;
        // NULL becomes "<null>" while an empty string stays empty, so the expected texts can tell
        // the two apart: "<null>||5" is a NULL, an empty text and a 5.
        for (int i = 0; i < l.tamanho(); ++i)
            campos << l.campo(i).value_or(u"<null>"_s);
        partes << campos.join(u'|');
    }
    return partes.join(u';');
}

// Gives one comparable line such as "FIN_DESPESA=0 FIN_DESPESA_DUPLICATA=0 ...". The failure tests
// take it before and after the posting; equal lines mean that no table gained or lost rows on
// balance.
QString contagens()
{
    QStringList r;
    for (const QString &t : kTabelas)
        r << t + u'=' + lista(u"SELECT COUNT(*) FROM "_s + t);
    return r.join(u' ');
}

// Reads Brazilian notation, with a point for thousands and a comma for cents: "1.234,56" is the
// 1234.56 that the queries return. The result is dereferenced unchecked, so pass only valid
// amounts.
texto::Dinheiro reais(const char *t)
{
    return *texto::Dinheiro::doBrasil(QString::fromLatin1(t));
}

// The sample posting that the tests start from. The total is set by hand and not summed, so it
// must be kept in step with its parts: 1000.00 + 200.00 + 34.56 = 1234.56. Changing an amount here
// changes the expected texts throughout the tests.
LancamentoFrete frete(const QString &operacao, bool pago)
{
    LancamentoFrete l;
    l.transportadora = 9101;
    l.frete = reais("1.000,00");
    l.seguro = reais("200,00");
    l.entrega = reais("34,56");
    l.total = reais("1.234,56");
    l.moedaPadrao = u"REAL"_s;
    l.tipoOpfi = u"A VISTA"_s;
    l.formaOpfi = u"A VISTA"_s;
    l.operacao = operacao;
    l.OPFI = 4;
    l.vencimento = QDate(2026, 4, 10);
    l.parcela = 1;
    l.documento = u"CTE 4455"_s;
    l.observacao = u"FRETE DA OCC 77"_s;
    // The account field holds the card's name for a card and the bank account for other kinds. The
    // administrator and document number are filled in for every kind, which lets the tests see
    // that a kind leaves the columns it does not use empty.
    l.conta = operacao == u"CARTAO CREDITO" ? u"VISA EMPRESA"_s : u"0001-BB"_s;
    l.administradora = u"CIELO"_s;
    l.numeroDocumento = u"000123"_s;
    l.pagoAVista = pago;
    // The payment date equals the session's date and the amount paid equals the total. An open
    // posting leaves both fields at their defaults, and pagoEmParte later overrides just the
    // amount.
    if (pago) {
        l.pagamento = QDate(2026, 3, 10);
        l.valorPago = l.total;
    }
    // Also given for every kind, although the expected rows show it on the bill only for ACERTO.
    l.NR_PDCIA = 55;
    l.tipoFrete = 2;
    return l;
}

} // namespace

// The tests share nothing but the read-only use of sessao_ and the database, which init() resets.
// They can therefore run alone or in another order.
class tst_FreteLancamento : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

private Q_SLOTS:
    // Runs once, before the first test. The fixed date makes the issue date 2026-03-10 whatever
    // day the tests run, and user 7 is the value expected in the bill's CF_CADE.
    void initTestCase()
    {
        sessao_.CUS = 7;
        sessao_.cRSS = 1;
        sessao_.data = QDate(2026, 3, 10);
    }

    // Qt Test calls this before every test function and again before every data row, so each of
    // the eight rows of lancamento begins with empty tables.
    void init()
    {
        teste::BancoTeste::atual().limpar(u"arventis"_s, kTabelas);
        // Puts the refund counter back to 0 so that the first posting of a test gets invoice
        // number 1. Emptying the tables would not do it, as the number is kept in this separate
        // row. The UPDATE needs the row to exist already; it creates none.
        executar(u"UPDATE ARVENTIS_NUMERADOR SET ULTIMO = 0 WHERE PALAVRA = 'REEMBOLSO FRETE'"_s);
    }

    // The refund's invoice number is one above the last invoice number of the
    // receivables: 1 while none has one, whatever keys other receivables took.
    void numeroDaFatura()
    {
        // These two receivables carry no invoice number, so the first refund must still be number
        // 1 even though it is the third receivable stored.
        executar(u"INSERT INTO FIN_RECEITA (DOCUMENTO, SIT_REG) VALUES ('OUTRA', 'E'), ('OUTRA', 'E')"_s);
        const FreteLancado r1 = lancarFrete(frete(u"BOLETO BANCARIO"_s, false), sessao_);
        const FreteLancado r2 = lancarFrete(frete(u"CHEQUE"_s, false), sessao_);
        QCOMPARE(r1.NR_FATURA, 1);
        QCOMPARE(r2.NR_FATURA, 2);
        // Generated keys are not known in advance, so the query compares them with the returned
        // key and yields 1 or 0. The text "1|1;0|2" reads: the first posting's row has number 1,
        // and the other row has number 2.
        QCOMPARE(lista(u"SELECT NR_RECEITA = ?, NR_FATURA FROM FIN_RECEITA WHERE DOCUMENTO = 'REEMBOLSO FRETE' "
                       "ORDER BY NR_RECEITA"_s,
                       {r1.NR_RECEITA}),
                 u"1|1;0|2"_s);
        // Each register row carries its refund's invoice number, so the same 1 and 2 must appear
        // here.
        QCOMPARE(lista(u"SELECT NR_FATURA FROM fin_conta_opcx_baixa ORDER BY NR_FATURA"_s), u"1;2"_s);
    }

    // Every row of one posting to the cent, by payment kind, open or paid at once.
    void lancamento_data()
    {
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<bool>("pago");
        QTest::addColumn<QString>("meio");       // the bill's payment-kind columns
        QTest::addColumn<QString>("situacao");   // the bill's PGB, SIT_DUPLI, SIT_TITULO, SIT_REG
        QTest::addColumn<QString>("vinculo");    // the link's SIT_TITULO, SIT_REG
        // These four follow the column order of the query that reads them: CONTA_CORRENTE, NR_CHQ,
        // NOME_ADMINISTRADORA, NR_ORPAG, CARTAO_CREDITO, NR_PDCIA. The document number 000123
        // lands in the second place for a cheque and in the fourth for a card.
        const QString nenhum = u"<null>|<null>|<null>|<null>|<null>|<null>"_s;
        const QString cheque = u"0001-BB|000123|<null>|<null>|<null>|<null>"_s;
        const QString cartao = u"<null>|<null>|CIELO|000123|VISA EMPRESA|<null>"_s;
        const QString acerto = u"<null>|<null>|<null>|<null>|<null>|55"_s;
        // While open, the title's state depends on the kind: A for the boleto and the cheque, C
        // for the card, B for the ACERTO. The boleto alone has PGB "SIM" and SIT_DUPLI "A".
        QTest::newRow("boleto aberto") << u"BOLETO BANCARIO"_s << false << nenhum << u"SIM|A|A|E"_s << u"A|E"_s;
        QTest::newRow("cheque aberto") << u"CHEQUE"_s << false << cheque << u"NAO|F|A|E"_s << u"A|E"_s;
        // The link tests the card as the bill does.
        QTest::newRow("cartao aberto") << u"CARTAO CREDITO"_s << false << cartao << u"NAO|F|C|E"_s << u"C|E"_s;
        QTest::newRow("acerto aberto") << u"ACERTO"_s << false << acerto << u"NAO|F|B|E"_s << u"B|E"_s;
        // Payment turns SIT_TITULO and SIT_REG to F for all four kinds, while PGB, SIT_DUPLI and
        // the payment-kind columns stay as in the open row of the same kind.
        QTest::newRow("boleto pago") << u"BOLETO BANCARIO"_s << true << nenhum << u"SIM|A|F|F"_s << u"F|F"_s;
        QTest::newRow("cheque pago") << u"CHEQUE"_s << true << cheque << u"NAO|F|F|F"_s << u"F|F"_s;
        QTest::newRow("cartao pago") << u"CARTAO CREDITO"_s << true << cartao << u"NAO|F|F|F"_s << u"F|F"_s;
        QTest::newRow("acerto pago") << u"ACERTO"_s << true << acerto << u"NAO|F|F|F"_s << u"F|F"_s;
    }
    void lancamento()
    {
        QFETCH(QString, operacao);
        QFETCH(bool, pago);
        QFETCH(QString, meio);
        QFETCH(QString, situacao);
        QFETCH(QString, vinculo);
        const FreteLancado r = lancarFrete(frete(operacao, pago), sessao_);
        // The keys' values are left to the database, so they are only required to be positive
        // here; the queries below tie them to the rows.
        QVERIFY(r.NR_DESPESA > 0 && r.NR_DUPLICATA > 0 && r.NR_RELDEBITO > 0 && r.NR_RECEITA > 0 && r.nBAIXA > 0);
        QCOMPARE(r.NR_FATURA, 1);

        // The expected expense is one constant for all eight data rows: neither the payment kind
        // nor paying at once changes it. With no WHERE, a second expense would add a ";" and
        // another row to the text, so this also proves that just one was stored.
        QCOMPARE(lista(u"SELECT TIPO_RS, CRS, DT_EM, DT_VCTO, VDESPESA, VDESPESAMO, MOEDA_PADRAO, CFMP, "
                       "MOEDA_ORIGINAL, CFMO, TPD, CGD, CCC, TIPO_OPFI, FORMA_OPFI, OPFI, SIT_DUPLI, SIT_TITULO, "
                       "SIT_REG FROM FIN_DESPESA"_s),
                 u"TRANSPORTADORA|9101|2026-03-10|2026-04-10|1234.56|1234.56|REAL|1.0000|REAL|1.0000|12|5|8|"
                 "A VISTA|A VISTA|4|P|E|E"_s);

        // A paid bill has 0.00 as surcharge and discount, not NULL; on an open bill all six
        // payment columns are NULL.
        const QString pagos = pago ? u"2026-03-10|1234.56|REAL|1.0000|0.00|0.00"_s
                                   : u"<null>|<null>|<null>|<null>|<null>|<null>"_s;
        // The WHERE proves that the returned NR_DUPLICATA belongs to the bill. The queries after
        // it drop the condition, as the table holds one row.
        QCOMPARE(lista(u"SELECT NR_PAR, CE, TIPO_RS, CRS, DT_EM, DT_VCTO, vDUPLICATAMO, MOEDA_ORIGINAL, CFMO, "
                       "vDUPLICATA, MOEDA_PADRAO, CFMP, TIPO_OPFI, FORMA_OPFI, OPFI, CF_CADE, DOCUMENTO, OBSERVACAO, "
                       "SIT_CXA FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA = ?"_s,
                       {r.NR_DUPLICATA}),
                 u"1|1|TRANSPORTADORA|9101|2026-03-10|2026-04-10|1234.56|REAL|1.0000|1234.56|REAL|1.0000|A VISTA|"
                 "A VISTA|4|7|CTE 4455|FRETE DA OCC 77|E"_s);
        QCOMPARE(lista(u"SELECT CONTA_CORRENTE, NR_CHQ, NOME_ADMINISTRADORA, NR_ORPAG, CARTAO_CREDITO, NR_PDCIA "
                       "FROM FIN_DESPESA_DUPLICATA"_s),
                 meio);
        QCOMPARE(lista(u"SELECT DT_PAGO, vPAGO, MOEDA_PAGO, CFMPAGO, vACRE, vDESC FROM FIN_DESPESA_DUPLICATA"_s), pagos);
        QCOMPARE(lista(u"SELECT PGB, SIT_DUPLI, SIT_TITULO, SIT_REG FROM FIN_DESPESA_DUPLICATA"_s), situacao);

        // The link names the bill and the expense of this posting.
        QCOMPARE(lista(u"SELECT NR_DUPLICATA = ?, NR_DESPESA = ?, NR_PAR, vDESPESA, MOEDA_PADRAO, CFMP, vDESPESAMO, "
                       "MOEDA_ORIGINAL, CFMO, DT_EM, DT_VCTO, vPAGO, DT_PAGO, MOEDA_PAGO, CFMPAGO "
                       "FROM FIN_DESPESA_RELDEBITO"_s,
                       {r.NR_DUPLICATA, r.NR_DESPESA}),
                 u"1|1|1|1234.56|REAL|1.0000|1234.56|REAL|1.0000|2026-03-10|2026-04-10|"_s
                     + (pago ? u"1234.56|2026-03-10|REAL|1.0000"_s : u"<null>|<null>|<null>|<null>"_s));
        // In every data row these two values equal the last two of the bill's state, so a rule
        // changed in one writer has to be changed in the other as well.
        QCOMPARE(lista(u"SELECT SIT_TITULO, SIT_REG FROM FIN_DESPESA_RELDEBITO"_s), vinculo);

        // The refund: the carrier's, the first invoice number, with the freight amounts.
        QCOMPARE(lista(u"SELECT NR_FATURA, DT_EM, DT_VCTO, CRS, vFATURAMO, MOEDA_ORIGINAL, CFMO, "
                       "vFATURA, MOEDA_PADRAO, CFMP, TIPO_FRETE, REEMBOLSO_DESPESA = ?, DOCUMENTO, TIPO_OPFI, "
                       "FORMA_OPFI, OPERACAO_FINANCEIRA, vFRETE, vSEGURO, vENTREGA, vTRANSP, SIT_TITULO, SIT_REG, "
                       "CR, CCC, CAR, vOUTROS, TIPO_RS FROM FIN_RECEITA"_s,
                       {r.NR_DESPESA}),
                 u"1|2026-03-10|2026-04-10|9101|1234.56|REAL|1.0000|1234.56|REAL|1.0000|2|1|REEMBOLSO FRETE|"
                 " A VISTA | A VISTA |ESPECIAL|1000.00|200.00|34.56|1.234,56|E|E|11|6|5|1234.56|<null>"_s);

        // The register row settles the refund invoice of this posting.
        QCOMPARE(lista(u"SELECT NR_FATURA = ?, NR_DUPLICATA, BAIXA, CE, TIPO_RS, CRS, vTITULO, DT_EM, DT_VCTO, vPAGO, "
                       "DT_PAGO, SIT_TITULO, SIT_REG FROM fin_conta_opcx_baixa"_s,
                       {r.NR_FATURA}),
                 u"1|<null>|RECEITA|1|TRANSPORTADORA|9101|1234.56|2026-03-10|2026-04-10|"_s
                     + (pago ? u"1234.56|2026-03-10|F|F"_s : u"<null>|<null>|A|E"_s));
    }

    // Posted from a payables screen, the register row stands for the bill with its value.
    void registroDaDuplicata()
    {
        LancamentoFrete l = frete(u"BOLETO BANCARIO"_s, false);
        // Without this setting the register row names the refund: NR_FATURA filled, NR_DUPLICATA
        // NULL and BAIXA "RECEITA". With it the two keys swap roles and BAIXA becomes "DESPESA".
        l.registro = RegistroDoFrete::Duplicata;
        const FreteLancado r = lancarFrete(l, sessao_);
        QCOMPARE(lista(u"SELECT NR_DUPLICATA = ?, NR_FATURA, BAIXA, vTITULO FROM fin_conta_opcx_baixa"_s,
                       {r.NR_DUPLICATA}),
                 u"1|<null>|DESPESA|1234.56"_s);
    }

    // The factors are the company currency's quotation, on every row that keeps one.
    void cotacaoDaMoedaPadrao()
    {
        // Posted as paid, because CFMPAGO and MOEDA_PAGO are NULL on an open bill and the payment
        // factor could not be checked.
        LancamentoFrete l = frete(u"CHEQUE"_s, true);
        l.moedaPadrao = u"EURO"_s;
        lancarFrete(l, sessao_);
        // The quotation 5.8731 is not set by this test; it has to be in the test database already.
        QCOMPARE(lista(u"SELECT MOEDA_PADRAO, CFMP, CFMO FROM FIN_DESPESA"_s), u"EURO|5.8731|5.8731"_s);
        QCOMPARE(lista(u"SELECT CFMP, CFMO, MOEDA_PAGO, CFMPAGO FROM FIN_DESPESA_DUPLICATA"_s),
                 u"5.8731|5.8731|EURO|5.8731"_s);
        QCOMPARE(lista(u"SELECT CFMP, CFMO, CFMPAGO FROM FIN_DESPESA_RELDEBITO"_s), u"5.8731|5.8731|5.8731"_s);
        QCOMPARE(lista(u"SELECT CFMP, CFMO FROM FIN_RECEITA"_s), u"5.8731|5.8731"_s);
    }

    // Without a due date, type or operation code, those columns stay empty; the bill
    // keeps an empty type and form.
    void semVencimentoNemTipo()
    {
        LancamentoFrete l = frete(u"BOLETO BANCARIO"_s, false);
        l.vencimento = QDate();
        l.tipoOpfi.clear();
        l.formaOpfi.clear();
        // The operation code is optional, so it is reset rather than set to 0, and must arrive as
        // NULL.
        l.OPFI.reset();
        l.documento.clear();
        lancarFrete(l, sessao_);
        QCOMPARE(lista(u"SELECT DT_VCTO, TIPO_OPFI, FORMA_OPFI, OPFI FROM FIN_DESPESA"_s),
                 u"<null>|<null>|<null>|<null>"_s);
        // Reads as NULL due date, empty type, empty form, NULL operation code and NULL document.
        // The expense just above stores NULL for the same type and form, so the two writers must
        // not be made alike.
        QCOMPARE(lista(u"SELECT DT_VCTO, TIPO_OPFI, FORMA_OPFI, OPFI, DOCUMENTO FROM FIN_DESPESA_DUPLICATA"_s),
                 u"<null>|||<null>|<null>"_s);
        // The due date must be NULL in the remaining tables too, so the unset QDate may not turn
        // into some other date on the way.
        for (const char *t : {"FIN_DESPESA_RELDEBITO", "FIN_RECEITA", "fin_conta_opcx_baixa"})
            QCOMPARE(lista(u"SELECT DT_VCTO FROM "_s + QString::fromLatin1(t)), u"<null>"_s);
    }

    // A cheque of another holder writes its cells on the bill.
    void chequeDeTerceiro()
    {
        // The sample entry still brings its own account and document number 000123. The expected
        // row shows that the holder's cheque number 850001 takes the place of the latter and that
        // CONTA_CORRENTE stays NULL.
        LancamentoFrete l = frete(u"CHEQUE TERCEIROS"_s, false);
        ChequeTerceiroFrete q;
        q.NR_CHQ = u"850001"_s;
        q.banco = u"BANCO DO BRASIL"_s;
        q.data = QDate(2026, 3, 20);
        q.NR_BCO = u"001"_s;
        q.conta = u"12345-6"_s;
        q.agencia = u"0042"_s;
        q.cpfCnpj = u"12345678901"_s;
        q.titular = u"JOAO DA SILVA"_s;
        q.tipoConta = u"F"_s;
        // RGIE_CHQ is the one cheque cell left unset above, and it is expected as NULL, not as an
        // empty text.
        l.chequeTerceiro = q;
        lancarFrete(l, sessao_);
        QCOMPARE(lista(u"SELECT NR_CHQ, FANTASIA_BANCO, DT_CHQ, NR_BCO, CC_CHQ, AG_CHQ, CPFCNPJ_CHQ, RGIE_CHQ, "
                       "TITULAR_CHQ, TP_CC, CONTA_CORRENTE FROM FIN_DESPESA_DUPLICATA"_s),
                 u"850001|BANCO DO BRASIL|2026-03-20|001|12345-6|0042|12345678901|<null>|JOAO DA SILVA|F|<null>"_s);
    }

    // The agreement and the exchange go on the bill only when given, the agreement
    // with the session's date.
    void acordoEPermuta_data()
    {
        QTest::addColumn<int>("acordo");
        QTest::addColumn<int>("permuta");
        QTest::addColumn<QString>("colunas"); // NR_ACORDO|DT_ACORDO|NR_PERMUTA
        // Zero stands for "not given" and must reach the bill as NULL. The date belongs to the
        // agreement alone: with exchange 42 and no agreement, DT_ACORDO stays NULL.
        QTest::newRow("none") << 0 << 0 << u"<null>|<null>|<null>"_s;
        QTest::newRow("agreement") << 31 << 0 << u"31|2026-03-10|<null>"_s;
        QTest::newRow("exchange") << 0 << 42 << u"<null>|<null>|42"_s;
    }
    void acordoEPermuta()
    {
        QFETCH(int, acordo);
        QFETCH(int, permuta);
        QFETCH(QString, colunas);
        LancamentoFrete l = frete(u"BOLETO BANCARIO"_s, false);
        l.NR_ACORDO = acordo;
        l.NR_PERMUTA = permuta;
        lancarFrete(l, sessao_);
        QCOMPARE(lista(u"SELECT NR_ACORDO, DT_ACORDO, NR_PERMUTA FROM FIN_DESPESA_DUPLICATA"_s), colunas);
    }

    // Paid at once for less than the freight: every row keeps the freight's value and
    // the part paid, to the cent, and the titles stand settled.
    void pagoEmParte()
    {
        LancamentoFrete l = frete(u"CHEQUE"_s, true);
        // Only the amount paid changes; the total remains 1234.56. The 234.55 not paid does not
        // keep the title open, since both state columns still become F.
        l.valorPago = reais("1.000,01");
        const FreteLancado r = lancarFrete(l, sessao_);
        QCOMPARE(lista(u"SELECT vDUPLICATA, vPAGO, SIT_TITULO, SIT_REG FROM FIN_DESPESA_DUPLICATA"_s),
                 u"1234.56|1000.01|F|F"_s);
        QCOMPARE(lista(u"SELECT vDESPESA, vPAGO, SIT_TITULO, SIT_REG FROM FIN_DESPESA_RELDEBITO"_s),
                 u"1234.56|1000.01|F|F"_s);
        // The refund does not follow the payment: it keeps the full 1234.56 in both value columns.
        QCOMPARE(lista(u"SELECT vFATURA, vOUTROS FROM FIN_RECEITA"_s), u"1234.56|1234.56"_s);
        QCOMPARE(lista(u"SELECT NR_FATURA = ?, vTITULO, vPAGO, SIT_TITULO, SIT_REG FROM fin_conta_opcx_baixa"_s,
                       {r.NR_FATURA}),
                 u"1|1234.56|1000.01|F|F"_s);
    }

    // A failure after the bill rolls the whole posting back and goes out.
    void falhaNaoDeixaNada()
    {
        // The link is written after the expense and the bill, so by the time this trigger raises
        // its error there are rows to undo.
        executar(u"CREATE TRIGGER tst_frete_falha BEFORE INSERT ON FIN_DESPESA_RELDEBITO FOR EACH ROW "
                 "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'"_s);
        const QString antes = contagens();
        bool lancou = false;
        try {
            lancarFrete(frete(u"BOLETO BANCARIO"_s, false), sessao_);
        } catch (const db::ErroBanco &) {
            lancou = true;
        }
        // Dropped before the checks because a failing QVERIFY or QCOMPARE returns from the
        // function at once. A trigger left behind would break the postings of the tests that
        // follow.
        executar(u"DROP TRIGGER tst_frete_falha"_s);
        QVERIFY(lancou);
        QCOMPARE(contagens(), antes);
    }

    // A database failure inside one writer goes out naming that writer under the
    // freight sub-form's tag; nothing of the posting stays.
    void falhaNomeiaOEscritor_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("evento");
        QTest::addColumn<int>("procedimento");
        QTest::addColumn<QString>("nome");
        // The names are compared exactly, including the space that ends "GRAVAR_DESPESA ".
        QTest::newRow("expense") << u"FIN_DESPESA"_s << u"INSERT"_s << 6 << u"GRAVAR_DESPESA "_s;
        QTest::newRow("bill") << u"FIN_DESPESA_DUPLICATA"_s << u"INSERT"_s << 24 << u"GRAVAR_FIN_DESPESA_DUPLICATA"_s;
        QTest::newRow("link") << u"FIN_DESPESA_RELDEBITO"_s << u"INSERT"_s << 25 << u"GRAVAR_FIN_DESPESA_RELDEBITO"_s;
        QTest::newRow("refund") << u"FIN_RECEITA"_s << u"INSERT"_s << 7 << u"GRAVAR_FIN_RECEITA"_s;
        // Taking the next invoice number is part of writing the refund, so a failing counter
        // UPDATE is reported under the same procedure 7 as a failing INSERT into FIN_RECEITA.
        QTest::newRow("refund number") << u"ARVENTIS_NUMERADOR"_s << u"UPDATE"_s << 7 << u"GRAVAR_FIN_RECEITA"_s;
        QTest::newRow("register") << u"fin_conta_opcx_baixa"_s << u"INSERT"_s << 26 << u"GRAVAR_fin_conta_opcx_baixa"_s;
    }
    void falhaNomeiaOEscritor()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, evento);
        QFETCH(int, procedimento);
        QFETCH(QString, nome);
        // The trigger must be created after init(), and be gone before it runs for the next data
        // row: on the counter table it would make the UPDATE in init() fail as well.
        executar(u"CREATE TRIGGER tst_frete_falha BEFORE "_s + evento + u" ON "_s + tabela
                 + u" FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'"_s);
        const QString antes = contagens();
        // Three outcomes are told apart: falha set means the failure named its writer, outra set
        // means a database error came out without that name, and neither set means the posting did
        // not fail. Only the first passes.
        std::optional<db::FalhaDoPasso> falha;
        bool outra = false;
        try {
            lancarFrete(frete(u"BOLETO BANCARIO"_s, false), sessao_);
        } catch (const db::FalhaDoPasso &f) {
            falha = f;
        } catch (const db::ErroBanco &) {
            outra = true;
        }
        executar(u"DROP TRIGGER tst_frete_falha"_s);
        QVERIFY(!outra);
        QVERIFY(falha);
        QCOMPARE(falha->formulario, 265);
        QCOMPARE(falha->procedimento, procedimento);
        QCOMPARE(falha->nome, nome);
        // The database's own message must survive inside the failure that names the writer.
        QVERIFY(falha->mensagem().contains(u"falha de teste"_s));
        QCOMPARE(contagens(), antes);
    }

    // Posted in a caller's unit of work: a generated key the server found taken (two
    // cluster nodes handing out one number) still makes that unit run again, and
    // the posting is stored once.
    void chaveRepetidaRodaAUnidadeDeNovo()
    {
        teste::BancoTeste &banco = teste::BancoTeste::atual();
        const QString nome = banco.nomeBanco(u"arventis"_s);
        // MyISAM has no transactions, so the value written by the trigger outlasts the rollback of
        // the failed attempt. In a transactional table n would go back to 0 and each new attempt
        // would fail again.
        banco.admin().executar(u"CREATE TABLE %1.tst_vez (n INT) ENGINE=MyISAM"_s.arg(nome));
        banco.admin().executar(u"INSERT INTO %1.tst_vez VALUES (0)"_s.arg(nome));
        // The first insert finds n = 0, sets it to 1 and raises error 1062, the server's code for
        // a duplicate key; the next insert finds 1 and passes. QString::arg puts the database name
        // in every %1.
        banco.admin().executar(u"CREATE TRIGGER %1.tst_chave_repetida BEFORE INSERT ON %1.FIN_DESPESA FOR EACH ROW "
                               "BEGIN IF (SELECT n FROM %1.tst_vez) = 0 THEN UPDATE %1.tst_vez SET n = 1; "
                               "SIGNAL SQLSTATE '23000' SET MYSQL_ERRNO = 1062, "
                               "MESSAGE_TEXT = 'Duplicate entry ''1'' for key ''PRIMARY'''; END IF; END"_s.arg(nome));
        bool falhou = false;
        try {
            // The posting joins the unit of work through the connection it is handed. The block
            // may run more than once, so it builds a fresh entry each time and keeps nothing from
            // the failed attempt.
            db::executarEmTransacao(u"ARVENTIS"_s, [&](db::Conexao &c) {
                lancarFrete(c, frete(u"BOLETO BANCARIO"_s, false), sessao_);
            });
        } catch (const db::ErroBanco &) {
            falhou = true;
        }
        // Read before the table is dropped. A 1 proves that the trigger really raised its error,
        // as otherwise the test could pass without any repeat.
        const QString vezes = lista(u"SELECT n FROM tst_vez"_s);
        banco.admin().executar(u"DROP TRIGGER %1.tst_chave_repetida"_s.arg(nome));
        banco.admin().executar(u"DROP TABLE %1.tst_vez"_s.arg(nome));
        QCOMPARE(vezes, u"1"_s);
        QVERIFY(!falhou);
        // One expense, not two, shows that the failed attempt left nothing and the repeated one
        // was stored.
        QCOMPARE(lista(u"SELECT COUNT(*) FROM FIN_DESPESA"_s), u"1"_s);
    }

    // Two workstations posting at once each get their own numbers, and each link,
    // refund and register row names its own posting's rows. The second waits for
    // the first one's refund number and takes the next.
    void duasEstacoes()
    {
        db::Conexao a = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        LancamentoFrete fa = frete(u"BOLETO BANCARIO"_s, false);
        LancamentoFrete fb = frete(u"CHEQUE"_s, false);
        // A different carrier makes each posting's rows recognisable in the joined query at the
        // end.
        fb.transportadora = 9102;
        FreteLancado ra, rb;
        QString erro;
        {
            db::Transacao t(a);
            ra = lancarFrete(a, fa, sessao_); // still open while the other posts
            // The thread opens a connection of its own and does not share the first one. It starts
            // after the first posting has taken number 1, so the numbers 1 and 2 do not depend on
            // how the threads are scheduled.
            std::thread outra([&] {
                // An exception that left the thread function would end the whole process, so its
                // text is carried out in erro and checked after the join.
                try {
                    db::Conexao b = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
                    rb = lancarFrete(b, fb, sessao_);
                } catch (const std::exception &e) {
                    erro = QString::fromUtf8(e.what());
                }
            });
            // The commit has to come before the join. The other posting may be waiting for the
            // counter row held by this transaction, and joining first would leave each side
            // waiting for the other.
            t.confirmar();
            outra.join();
        }
        // Checked first, because after a failure in the thread rb would hold no posting to
        // compare. Reading rb here is sound since the thread has been joined.
        QCOMPARE(erro, QString());
        QVERIFY(ra.NR_DESPESA != rb.NR_DESPESA);
        QVERIFY(ra.NR_DUPLICATA != rb.NR_DUPLICATA);
        QVERIFY(ra.NR_RECEITA != rb.NR_RECEITA);
        QVERIFY(ra.nBAIXA != rb.nBAIXA);
        QCOMPARE(ra.NR_FATURA, 1);
        QCOMPARE(rb.NR_FATURA, 2);
        // Follows the keys from each bill to its link, expense, refund and register row, and shows
        // the carrier found at each of them. Were one row tied to the other posting, 9101 and 9102
        // would mix within a line or a line would be missing.
        QCOMPARE(lista(u"SELECT d.CRS, l.NR_DESPESA = e.NR_DESPESA, e.CRS, r.CRS, r.REEMBOLSO_DESPESA = e.NR_DESPESA, "
                       "b.CRS FROM FIN_DESPESA_DUPLICATA d JOIN FIN_DESPESA_RELDEBITO l ON l.NR_DUPLICATA = "
                       "d.NR_DUPLICATA JOIN FIN_DESPESA e ON e.NR_DESPESA = l.NR_DESPESA JOIN FIN_RECEITA r ON "
                       "r.REEMBOLSO_DESPESA = e.NR_DESPESA JOIN fin_conta_opcx_baixa b ON b.NR_FATURA = r.NR_FATURA "
                       "ORDER BY d.CRS"_s),
                 u"9101|1|9101|9101|1|9101;9102|1|9102|9102|1|9102"_s);
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a source file;
// without it the class's meta-object code would be undefined at link time.
ARV_TEST_MAIN(tst_FreteLancamento)
#include "tst_frete_lancamento.moc"
