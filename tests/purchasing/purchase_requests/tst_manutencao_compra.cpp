#include "checks/pedidos.h"
#include "core/db/conexao.h"
#include "core/db/relogio.h"
#include "core/db/sessao.h"
#include "core/ui/autorizacao.h"
#include "core/ui/grade.h"
#include "purchasing/purchase_requests/compra_frmsolicitacompra_cmer.h"
#include "purchasing/purchase_requests/exclusao_compra_direta.h"
#include "purchasing/purchase_requests/manutencao_compra_calculos.h"
#include "purchasing/purchase_requests/manutencao_compra_dados.h"

#include "teste_main.h"
#include "tela_teste.h"

#include <chrono>
#include <thread>

using namespace arv;
using namespace arv::compras::cmer;
using namespace Qt::StringLiterals;
using arv::teste::valor;

namespace {

// Shortcut to the shared test services. The deletion and abort tests queue answers on its
// mensagens before the call and read the shown texts afterwards.
teste::Servicos &svc()
{
    return teste::Servicos::atual();
}

// Runs a script that may hold several statements separated by semicolons, which is how one call
// can seed several related tables.
void executar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(u"arventis"_s, sql);
}

// Replaces the permission dialog so that tests run without a user. It answers with whatever
// concede holds and keeps the requested profiles in order, so a test can prove both that
// permission was asked for and that it was not. The widget and the qint32 output are ignored; the
// latter is left unwritten.
class AutorizadorTeste final : public ui::Autorizador {
public:
    bool autorizar(QWidget *, const QString &perfil, qint32 *) override
    {
        perfis << perfil;
        return concede;
    }
    // Refusal is the default, so a test that needs permission must grant it explicitly.
    bool concede = false;
    QStringList perfis;
};

// Fetches an order's priced rows through the production query, so both totals tests also cover the
// column names and NULLs that the calculations receive from the database. An order number without
// rows gives an empty result, which totaisDoPedido uses for its empty case.
db::Resultado linhas(qint64 nrPcfor)
{
    db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
    return linhasPrecificadas(c, nrPcfor);
}

// What a direct purchase left behind, table by table.
QString restos(qint32 nCPRA, qint32 rmr, qint32 nrDespesa)
{
    // Eleven counts joined by blanks, in a fixed order: five tables keyed by nCPRA, three by
    // NR_DESPESA, three by RMR. Comparing the single string checks all of them at once, and a
    // mismatch shows by its position which table differs. kCompleta, kVazia and the literals in
    // the tests depend on this order, so a table added here must be added to them too.
    QStringList r;
    // Table names cannot be bound as parameters, so they are joined into the text from these fixed
    // lists, while the key is bound.
    for (const char *t : {"ESTOQUE_CPRA", "ESTOQUE_CPRA_PEDIDO", "ESTOQUE_CPRA_PEDIDO_RELDADOS", "FISCAL_LFRELESTQVDA",
                          "FIN_DESPESA_RELDADOS"})
        r << valor(u"SELECT COUNT(*) FROM "_s + QString::fromLatin1(t) + u" WHERE nCPRA = ?"_s, {nCPRA});
    // These three are counted by payable number rather than by purchase, so rows orphaned by
    // removing only the link in FIN_DESPESA_RELDADOS would still be noticed.
    r << valor(u"SELECT COUNT(*) FROM fin_despesa WHERE NR_DESPESA = ?"_s, {nrDespesa});
    r << valor(u"SELECT COUNT(*) FROM fin_despesa_duplicata WHERE NR_DESPESA = ?"_s, {nrDespesa});
    r << valor(u"SELECT COUNT(*) FROM FIN_DESPESA_RELDEBITO WHERE NR_DESPESA = ?"_s, {nrDespesa});
    for (const char *t : {"FISCAL_LFENTRADA", "FISCAL_LFENTRADA_DETALHE", "FISCAL_LFRELVENDA"})
        r << valor(u"SELECT COUNT(*) FROM "_s + QString::fromLatin1(t) + u" WHERE RMR = ?"_s, {rmr});
    return r.join(u' ');
}

// A purchase with its items, their details and stock lines, the payable raised
// from it with two bills and their links, and the fiscal entry of its receipt.
void compraDireta(qint32 nCPRA, qint32 rmr, qint32 nrDespesa, const QStringList &pecas)
{
    const QString n = QString::number(nCPRA), r = QString::number(rmr), d = QString::number(nrDespesa);
    // The numbered markers mean different things in the two templates: %3 is the receipt number in
    // the item block but the payable number in the closing block, where %2 is the receipt.
    QString sql = u"INSERT INTO ESTOQUE_CPRA (nCPRA, RMR, SIT_REG) VALUES (%1, %2, 'E');"_s.arg(n, r);
    // Each part adds one row to four tables. That is why the second, third, fourth and last counts
    // of restos() follow the number of parts, while the others stay the same whatever the list
    // holds.
    for (const QString &p : pecas)
        sql += u"INSERT INTO ESTOQUE_CPRA_PEDIDO (nCPRA, C_PECA, QTDE) VALUES (%1, '%2', 1);"
               "INSERT INTO ESTOQUE_CPRA_PEDIDO_RELDADOS (nCPRA, C_PECA) VALUES (%1, '%2');"
               "INSERT INTO FISCAL_LFRELESTQVDA (nCPRA, C_PECA) VALUES (%1, '%2');"
               "INSERT INTO FISCAL_LFRELVENDA (RMR, NR_RECEBIMENTO, C_PECA) VALUES (%3, %3, '%2');"_s.arg(n, p, r);
    // Bill numbers derive from the payable: 4000 gives 4000 * 10 + 1 = 40001 and 40002. The
    // settlement tests refer to those numbers directly. Two bills of 100.00 make up the 200.00 of
    // the payable, and the fiscal entry always gets two detail rows.
    sql += u"INSERT INTO FIN_DESPESA_RELDADOS (nCPRA, NR_DESPESA) VALUES (%1, %3);"
           "INSERT INTO fin_despesa (NR_DESPESA, vDESPESA, SPS, SIT_REG) VALUES (%3, 200.00, 730, 'E');"
           "INSERT INTO fin_despesa_duplicata (NR_DUPLICATA, NR_DESPESA, vDUPLICATA, NR_PAR, SPS, SIT_REG) VALUES "
           "(%3 * 10 + 1, %3, 100.00, '001/002', 730, 'E'), (%3 * 10 + 2, %3, 100.00, '002/002', 730, 'E');"
           "INSERT INTO FIN_DESPESA_RELDEBITO (NR_DUPLICATA, NR_DESPESA) VALUES (%3 * 10 + 1, %3), (%3 * 10 + 2, %3);"
           "INSERT INTO FISCAL_LFENTRADA (RMR) VALUES (%2);"
           "INSERT INTO FISCAL_LFENTRADA_DETALHE (RMR) VALUES (%2), (%2);"_s.arg(n, r, d);
    executar(sql);
}

// Read in the order of restos(): one purchase, two rows in each of three item tables, one payable
// link, one payable, two bills, two bill links, one fiscal entry, two entry details and two sale
// relations. With a single part the same string becomes 1 1 1 1 1 1 2 2 1 2 1.
const QString kCompleta = u"1 2 2 2 1 1 2 2 1 2 2"_s;  // purchase 40 with two items
const QString kVazia = u"0 0 0 0 0 0 0 0 0 0 0"_s;

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot with a matching _data
// function once per row. The authorizer and session are members because they must outlive the
// single tests that use them.
class tst_ManutencaoCompra : public QObject {
    Q_OBJECT

    AutorizadorTeste autorizador_;
    // Passed to the reversals, which record its user number in SIS_REG_ESTORNO.
    db::Sessao sessao_;

private Q_SLOTS:
    void initTestCase()
    {
        // Only the address is handed over, so this object has to stay alive until
        // cleanupTestCase() takes it out again.
        ui::Autorizador::instalar(&autorizador_);
        // The reversal's stored date and time are compared as 2024-03-15 and 14:05:09, which works
        // only with a fixed clock. The session date below is set to the same day.
        db::definirRelogio([] { return QDateTime(QDate(2024, 3, 15), QTime(14, 5, 9)); });
        sessao_.CUS = 7;
        sessao_.usuario = u"USER1"_s;
        sessao_.data = QDate(2024, 3, 15);
    }
    // Withdraws the pointer before the test object, and the authorizer inside it, is destroyed.
    void cleanupTestCase() { ui::Autorizador::instalar(nullptr); }

    // Runs before each test and before each data row. Row counts over whole tables, such as the
    // single row expected in SIS_REG_ESTORNO, and fixed keys such as purchase 40 both depend on
    // starting empty. A test that writes to another table must add it to this list or tolerate
    // rows left there, as the ztr_status insert does.
    void init()
    {
        teste::BancoTeste::atual().limpar(
            u"arventis"_s,
            {u"ESTOQUE_PCFOR"_s, u"ESTOQUE_PCFOR_PEDIDO"_s, u"ESTOQUE_CPRA"_s, u"ESTOQUE_CPRA_PEDIDO"_s,
             u"ESTOQUE_CPRA_PEDIDO_RELDADOS"_s, u"FISCAL_LFRELESTQVDA"_s, u"FIN_DESPESA_RELDADOS"_s, u"fin_despesa"_s,
             u"fin_despesa_duplicata"_s, u"FIN_DESPESA_RELDEBITO"_s, u"fin_despesa_duplicata_baixa"_s,
             u"FISCAL_LFENTRADA"_s, u"FISCAL_LFENTRADA_DETALHE"_s, u"FISCAL_LFRELVENDA"_s, u"FIN_OCF"_s,
             u"COMPRA_PCFOR_OCF"_s, u"FIN_OCF_PREVISAO"_s, u"SIS_REG_ESTORNO"_s, u"SIS_REG_ESTORNO_DETALHE"_s,
             u"ICM"_s, u"EMPRESA_DEPTO"_s});
        autorizador_.perfis.clear();
        autorizador_.concede = false;
    }
    // Some tests compare the complete list of messages or expect it to be empty, so neither
    // messages nor unused answers may carry over.
    void cleanup() { svc().limpar(); }

    // ---- Totals ---------------------------------------------------------------

    void totaisDoPedido()
    {
        // Order 800 has one full row and one with NULL in most columns, to show that NULL adds
        // nothing instead of spoiling the sum. Order 801 holds large values that would show up at
        // once if the query took rows of another order.
        executar(u"INSERT INTO ESTOQUE_PCFOR_PEDIDO (NR_PCFOR, ITEM, vTotPECAMO, vTotDESCMO, vTotACREMO, vTotCPRAMO, "
                 "vTotPECA, vTotDESC, vTotACRE, vTotCPRA) VALUES "
                 "(800, 1, 20.00, 1.00, 0.50, 19.50, 100.00, 5.00, 2.50, 100.00),"
                 "(800, 2, NULL, NULL, NULL, NULL, 50.50, NULL, NULL, 50.50),"
                 "(801, 1, 999.00, 0, 0, 999.00, 999.00, 0, 0, 999.00)"_s);
        const TotaisPedido t = TOTALIZAR_PEDIDO(linhas(800));
        QCOMPARE(t.linhas, 2);
        // 100.00 + 50.50 = 150.50. The 19.50 of vTotCPRAMO is not part of it; that column has its
        // own total in compraMO.
        QCOMPARE(t.totalCompra.paraBanco(), u"150.50"_s);
        QCOMPARE(t.compra.paraBanco(), u"150.50"_s);
        QCOMPARE(t.peca.paraBanco(), u"150.50"_s);
        QCOMPARE(t.desconto.paraBanco(), u"5.00"_s);
        QCOMPARE(t.acrescimo.paraBanco(), u"2.50"_s);
        QCOMPARE(t.pecaMO.paraBanco(), u"20.00"_s);
        QCOMPARE(t.descontoMO.paraBanco(), u"1.00"_s);
        QCOMPARE(t.acrescimoMO.paraBanco(), u"0.50"_s);
        QCOMPARE(t.compraMO.paraBanco(), u"19.50"_s);

        // An order without rows must give zero totals that still format as 0.00, not an error or
        // an empty text.
        const TotaisPedido vazio = TOTALIZAR_PEDIDO(linhas(802));
        QCOMPARE(vazio.linhas, 0);
        QCOMPARE(vazio.totalCompra.paraBanco(), u"0.00"_s);
        QCOMPARE(ajudaSemLinhas(), u"SELECIONE A PEÇA QUE DESEJA COMPRAR,E DE UM CLIK NA GRID PARA SELECIONAR O ITEM"_s);
    }

    void totaisDaNota_data()
    {
        QTest::addColumn<QString>("valores"); // rows (INDTOT, vTOTCPRA, VICMSST, vIPI, vICMS, vPIS, vCOFINS, QTD_CPRA)
        QTest::addColumn<QString>("descontoRegra");
        QTest::addColumn<QString>("produtos");
        QTest::addColumn<QString>("ipi");
        QTest::addColumn<QString>("impostos");
        QTest::addColumn<QString>("totalNota");
        QTest::addColumn<QString>("quantidade");
        // The row flagged 0 contributes nothing to the products, so they stay at 100.00 rather
        // than 140.00, and the note is 100.00 + 10.00 of VICMSST = 110.00. The quantity is not a
        // sum: 3 comes from the second row alone, even though that row is outside the total.
        QTest::newRow("only lines in the total count")
            << u"(1, 100.00, 10.00, NULL, NULL, NULL, NULL, 2), (0, 40.00, NULL, NULL, NULL, NULL, NULL, 3)"_s
            << u"0"_s << u"100.00"_s << u"0.00"_s << u"10.00"_s << u"110.00"_s << u"3"_s;
        // 5.00 + NULL + 7.00 gives 12.00, so a NULL in the middle does not reset the sum. The
        // 12.00 appears in ipi and in impostos, but the note total stays at 30.00: IPI is not
        // added to it.
        QTest::newRow("IPI 5, null and 7")
            << u"(1, 10.00, NULL, 5.00, NULL, NULL, NULL, 1), (1, 10.00, NULL, NULL, NULL, NULL, NULL, 1), "
               "(1, 10.00, NULL, 7.00, NULL, NULL, NULL, 1)"_s
            << u"0"_s << u"30.00"_s << u"12.00"_s << u"12.00"_s << u"30.00"_s << u"1"_s;
        // Taxes add up as 10.00 + 1.00 + 18.00 + 1.65 + 7.60 = 38.25, but only the 10.00 of
        // VICMSST enters the note: 100.00 + 10.00 - 9.90 = 100.10. The discount is taken off the
        // note total and leaves the products at 100.00.
        QTest::newRow("the rule's discount comes off")
            << u"(1, 100.00, 10.00, 1.00, 18.00, 1.65, 7.60, 2,5)"_s << u"9,9"_s << u"100.00"_s << u"1.00"_s
            << u"38.25"_s << u"100.10"_s << u"2,5"_s;
        // A NULL flag counts as outside the total, so the 70.00 is dropped. A NULL value in a
        // flagged row counts as zero while its VICMSST still applies, which leaves a note of 3.00.
        QTest::newRow("null products value and flag")
            << u"(NULL, 70.00, NULL, NULL, NULL, NULL, NULL, NULL), (1, NULL, 3.00, NULL, NULL, NULL, NULL, 4)"_s
            << u"0"_s << u"0.00"_s << u"0.00"_s << u"3.00"_s << u"3.00"_s << u"4"_s;
    }
    void totaisDaNota()
    {
        QFETCH(QString, valores);
        QFETCH(QString, descontoRegra);
        QString sql = u"INSERT INTO ESTOQUE_PCFOR_PEDIDO (NR_PCFOR, ITEM, INDTOT, vTotCPRA, VICMSST, vIPI, vICMS, vPIS, "
                      "vCOFINS, QTD_CPRA) VALUES "_s;
        // Numbers the rows as ITEM, the quantity written with a point.
        int item = 0;
        QStringList tuplas;
        // Rows are separated by a bracket, comma and blank, fields by a comma and blank. A
        // quantity such as 2,5 has no blank after its comma, so it survives both splits as one
        // field and only then gets the decimal point that SQL needs. Typing it with a blank would
        // produce one column too many.
        for (QString t : valores.split(u"), "_s)) {
            t.remove(u'(').remove(u')');
            QStringList c = t.split(u", "_s);
            c.last().replace(u',', u'.');
            tuplas << u"(810, %1, %2)"_s.arg(++item).arg(c.join(u", "_s));
        }
        executar(sql + tuplas.join(u", "_s));
        // The discount arrives as Brazilian text, so 9,9 is read as 9.9 here, unlike the row
        // values, which go through the database.
        const TotaisNota t = TOTALIZAR_NOTA(linhas(810), texto::Decimal::doBrasilOuZero(descontoRegra));
        QTEST(t.produtos.paraBanco(), "produtos");
        QTEST(t.ipi.paraBanco(), "ipi");
        QTEST(t.impostos.paraBanco(), "impostos");
        QTEST(t.totalNota.paraBanco(), "totalNota");
        QTEST(t.quantidadeAtual.value_or(texto::Decimal()).textoSimples(), "quantidade");
    }

    // ---- Item-value rule -------------------------------------------------------

    void valorDoItem_data()
    {
        QTest::addColumn<QStringList>("entrada"); // Q, U, R, P, d, desconto, acrescimo
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("aplicaDesconto");
        QTest::addColumn<bool>("aplicaAcrescimo");
        QTest::addColumn<QString>("aliquota"); // "" none
        QTest::addColumn<QStringList>("valores"); // T1, T1Q, T2, C, S, G, D, E, total
        QTest::addColumn<int>("modoFinal");
        QTest::addColumn<QString>("aviso");
        // T1 is 10% of 10 = 1 and T1Q is 1 * 3 = 3. S is the unit value plus T1, 11, and the unit
        // total starts from it. G is 10 * 3 = 30, without the tax.
        QTest::newRow("U 10, Q 3, R 10, no rate row")
            << QStringList{u"3"_s, u"10"_s, u"10"_s, {}, {}, {}, {}} << 0 << false << false << QString()
            << QStringList{u"1"_s, u"3"_s, u"0"_s, u"0"_s, u"11"_s, u"30"_s, u"0"_s, u"0"_s, u"11"_s} << 0 << QString();
        // T2 = 3,33 * 17% = 0,5661, and C = 0,5661 * 3 = 1,6983. Rounding T2 to cents first would
        // give 0,57 and 1,71, so the four decimals matter. Unlike T1, T2 is not added to S or to
        // the unit total.
        QTest::newRow("rate 17 over 3,33, held with four decimals")
            << QStringList{u"3"_s, u"3,33"_s, {}, {}, {}, {}, {}} << 0 << false << false << u"17.0000"_s
            << QStringList{u"0"_s, u"0"_s, u"0,5661"_s, u"1,6983"_s, u"3,33"_s, u"9,99"_s, u"0"_s, u"0"_s, u"3,33"_s}
            << 0 << QString();
        // The factor acts on C and not on T2: 10 * 18% = 1,8 per unit, times 2 units = 3,6, times
        // 50% = 1,8. Where no factor is given, as in the row above, C is left whole.
        QTest::newRow("factor 50 halves the rate tax")
            << QStringList{u"2"_s, u"10"_s, {}, u"50"_s, {}, {}, {}} << 0 << false << false << u"18.0000"_s
            << QStringList{u"0"_s, u"0"_s, u"1,8"_s, u"1,8"_s, u"10"_s, u"20"_s, u"0"_s, u"0"_s, u"10"_s} << 0
            << QString();
        // An empty quantity counts as zero, so G is 0, but the unit total does not depend on it:
        // 10 - 1,5 + 0,25 = 8,75.
        QTest::newRow("values typed, empty quantity")
            << QStringList{{}, u"10"_s, {}, {}, {}, u"1,5"_s, u"0,25"_s} << 0 << false << false << QString()
            << QStringList{u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"10"_s, u"0"_s, u"1,5"_s, u"0,25"_s, u"8,75"_s} << 0
            << QString();
        // In mode 1 the percentage replaces the typed discount: 99% of 10 is 9,9, leaving 0,1.
        // This is the accepted side of the limit that the next row crosses.
        QTest::newRow("99% discount is the most")
            << QStringList{u"1"_s, u"10"_s, {}, {}, u"99"_s, {}, {}} << 1 << true << false << QString()
            << QStringList{u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"10"_s, u"10"_s, u"9,9"_s, u"0"_s, u"0,1"_s} << 1
            << QString();
        // Above the limit the percentage is dropped, the mode falls back to 0 and the typed
        // discount of 2 applies, giving 10 - 2 = 8. The caller also gets a warning and is told
        // that the percentage was cleared.
        QTest::newRow("99,5% refused, the boxes decide")
            << QStringList{u"1"_s, u"10"_s, {}, {}, u"99,5"_s, u"2"_s, {}} << 1 << true << false << QString()
            << QStringList{u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"10"_s, u"10"_s, u"2"_s, u"0"_s, u"8"_s} << 0
            << u"DESCONTO NÃO PERMITIDO"_s;
        // Only the surcharge is recalculated, 10% of 10 = 1. The discount is the 3 passed in as
        // descontoAnterior, not the empty box, so the total is 10 - 3 + 1 = 8.
        QTest::newRow("10% surcharge, discount kept as held")
            << QStringList{u"1"_s, u"10"_s, {}, {}, u"10"_s, {}, {}} << 1 << false << true << QString()
            << QStringList{u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"10"_s, u"10"_s, u"3"_s, u"1"_s, u"8"_s} << 1 << QString();
    }
    void valorDoItem()
    {
        QFETCH(QStringList, entrada);
        QFETCH(int, modo);
        QFETCH(bool, aplicaDesconto);
        QFETCH(bool, aplicaAcrescimo);
        QFETCH(QString, aliquota);
        QFETCH(QStringList, valores);
        EntradaItem e;
        e.quantidade = entrada[0];
        e.unitario = entrada[1];
        e.taxa = entrada[2];
        e.fator = entrada[3];
        e.percentual = entrada[4];
        e.desconto = entrada[5];
        e.acrescimo = entrada[6];
        e.modo = modo;
        e.aplicarDesconto = aplicaDesconto;
        e.aplicarAcrescimo = aplicaAcrescimo;
        // Set for all rows, although just the surcharge row shows it in the result. The other rows
        // thereby prove that a held discount does not leak into them.
        e.descontoAnterior = texto::Decimal::deInteiro(3);
        std::optional<texto::Taxa> a;
        // An empty rate column stands for no rate row at all, passed as an empty optional rather
        // than as a rate of zero.
        if (!aliquota.isEmpty())
            a = texto::Taxa::doBanco(aliquota);
        const ValorItem v = CALCULAR_VALOR(e, a);
        const QStringList obtidos{v.t1.textoSimples(), v.t1q.textoSimples(), v.t2.textoSimples(),
                                  v.c.textoSimples(), v.s.textoSimples(), v.g.textoSimples(),
                                  v.desconto.textoSimples(), v.acrescimo.textoSimples(), v.totalUnitario.textoSimples()};
        QCOMPARE(obtidos, valores);
        QTEST(v.modo, "modoFinal");
        QTEST(v.aviso ? v.aviso->texto : QString(), "aviso");
        // The cleared flag and the warning must go together: a percentage is erased exactly when
        // the user is told why.
        QCOMPARE(v.percentualApagado, v.aviso.has_value());
    }

    void textosDoValorDoItem()
    {
        EntradaItem e;
        e.quantidade = u"1234"_s;
        e.unitario = u"10"_s;
        e.taxa = u"10"_s;
        e.desconto = u"1234,5"_s;
        const ValorItem v = CALCULAR_VALOR(e, std::nullopt);
        // Captions use two decimals and a point for thousands, in the order T1, T1Q, T2, C, S, G.
        // Here T1 = 10 * 10% = 1, T1Q = 1 * 1234 and G = 10 * 1234. The plain texts compared in
        // valorDoItem have neither grouping nor padding.
        QCOMPARE(v.legendas(), (QStringList{u"1,00"_s, u"1.234,00"_s, u"0,00"_s, u"0,00"_s, u"11,00"_s, u"12.340,00"_s}));
        QCOMPARE(v.textoDesconto(), u"1.234,50"_s);
        QCOMPARE(v.textoAcrescimo(), u"0,00"_s);
    }

    void aliquotaLidaPeloCodigo()
    {
        // Doubled quotes inside an SQL literal store single ones, so the second code in the table
        // is literally X' OR '1'='1.
        executar(u"INSERT INTO ICM (IMPOSTO, ALIQUOTA) VALUES ('SP', 18.0000), ('X'' OR ''1''=''1', 99.0000)"_s);
        db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        QCOMPARE(aliquotaDoImposto(c, u"SP"_s)->paraBanco(), u"18.0000"_s);
        QVERIFY(!aliquotaDoImposto(c, u"RJ"_s));
        // The code is a value, never part of the statement.
        QCOMPARE(aliquotaDoImposto(c, u"X' OR '1'='1"_s)->paraBanco(), u"99.0000"_s);
        // Joined into the statement, this text would make the condition true for all rows and
        // return some rate. As a bound value it matches no stored code, so the result is empty.
        QVERIFY(!aliquotaDoImposto(c, u"Y' OR '1'='1"_s));
    }

    // ---- The alteration's seven checks ---------------------------------------

    void consistenciaDaAlteracao_data()
    {
        QTest::addColumn<QStringList>("dados"); // razão, vendedor, tipo, prazo, validade, data, escolha, frete, valor
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<int>("icone");
        // A complete set that passes all checks. The rows below spoil one field at a time, so a
        // warning can come only from the check being tested.
        const QStringList ok{u"FORNECEDOR"_s, u"CARLA"_s, u"COMPRA PARA ESTOQUE"_s, u"15 DIAS"_s, u"30 DIAS"_s,
                             u"16/03/2024"_s, u"0-POR CONTA DO EMITENTE"_s, u"ENTREGA C/FRETE-TRANSPORTADORA"_s, u"50,00"_s};
        // Copies the valid set and replaces the field at index i, leaving ok unchanged for the
        // next row. Indexes follow the order given at the dados column.
        auto com = [&ok](int i, const QString &v) {
            QStringList d = ok;
            d[i] = v;
            return d;
        };
        const int info = static_cast<int>(db::Aviso::Icone::Informacao);
        const int alerta = static_cast<int>(db::Aviso::Icone::Exclamacao);
        const QString atencao = u"ATENÇÃO"_s;
        QTest::newRow("all given") << ok << QString() << QString() << 0;
        QTest::newRow("1 seller blank") << com(1, u"   "_s) << u"Favor Informar o Nome do Vendedor !"_s
                                        << u"ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"_s << info;
        // Two fields change here: the name becomes CLIENTE and the seller is emptied.
        // replaceInStrings works on the whole list, which is fine because CARLA occurs in one
        // field only.
        QTest::newRow("1 a customer needs no seller") << com(0, u"CLIENTE"_s).replaceInStrings(u"CARLA"_s, QString())
                                                      << QString() << QString() << 0;
        QTest::newRow("2 purchase type") << com(2, {}) << u"FAVOR INFORMAR O TIPO DE COMPRA! "_s << atencao << alerta;
        // Checks 3 to 5 warn without a title and with icon 0, so for them the text alone tells a
        // warning from a pass.
        QTest::newRow("3 delivery term") << com(3, {}) << u"POR FAVOR INFORME O PRAZO DE ENTREGA"_s << QString() << 0;
        QTest::newRow("4 validity term") << com(4, {}) << u"POR FAVOR INFORME O PRAZO DE VALIDADE DA OC"_s << QString()
                                         << 0;
        QTest::newRow("5 validity date") << com(5, u"__/__/____"_s) << u"POR FAVOR INFORME A VALIDADE DA OC"_s
                                         << QString() << 0;
        QTest::newRow("6 freight kind") << com(7, {}) << u"FAVOR INFORMAR O TIPO DE FRETE! "_s << atencao << alerta;
        QTest::newRow("6 no freight needs no kind") << com(6, u"9-SEM FRETE"_s).replaceInStrings(
                                                           u"ENTREGA C/FRETE-TRANSPORTADORA"_s, QString())
                                                    << QString() << QString() << 0;
        // Freight by carrier needs a value above zero, and so does freight included in the
        // invoice, tested next. Mail freight passes with the same 0,00.
        QTest::newRow("7 carrier freight value") << com(8, u"0,00"_s) << u"FAVOR INFORMAR O VALOR DO FRETE! "_s
                                                 << atencao << alerta;
        QStringList incluso = com(7, u"ENTREGA C/FRETE-INCLUSO N.FISCAL"_s);
        incluso[8] = u"0,00"_s;
        QTest::newRow("7 freight in the invoice value") << incluso << u"FAVOR INFORMAR O VALOR DO FRETE! "_s << atencao
                                                        << alerta;
        QStringList correio = com(7, u"ENTREGA C/FRETE-CORREIOS"_s);
        correio[8] = u"0,00"_s;
        QTest::newRow("7 mail freight needs no value") << correio << QString() << QString() << 0;
        // Both the purchase type and the delivery term are missing, and only the type is reported.
        // The checks stop at the first failure, so their order decides what the user sees.
        QTest::newRow("the first failure speaks") << com(2, {}).replaceInStrings(u"15 DIAS"_s, QString())
                                                  << u"FAVOR INFORMAR O TIPO DE COMPRA! "_s << atencao << alerta;
    }
    void consistenciaDaAlteracao()
    {
        QFETCH(QStringList, dados);
        DadosAlteracao d{dados[0], dados[1], dados[2], dados[3], dados[4], dados[5], dados[6], dados[7],
                         texto::Dinheiro::doBrasil(dados[8]).value_or(texto::Dinheiro())};
        const std::optional<db::Aviso> a = CONSISTE_ALTERACAO(d);
        // No warning is mapped to empty texts and icon 0, which lets passing and failing rows
        // share the same three comparisons.
        QTEST(a ? a->texto : QString(), "texto");
        QTEST(a ? a->titulo : QString(), "titulo");
        QTEST(a ? static_cast<int>(a->icone) : 0, "icone");
    }

    void numeroP_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("forma"); // "" refused
        // The blank after P is optional and the digits are padded with zeros to six, so P 123 and
        // P1 become P000123 and P000001. A seventh digit is refused rather than cut off.
        QTest::newRow("P and a blank") << u"P 123"_s << u"P000123"_s;
        QTest::newRow("P and digits") << u"P1"_s << u"P000001"_s;
        QTest::newRow("six digits") << u"P 654321"_s << u"P654321"_s;
        QTest::newRow("seven digits") << u"P 1234567"_s << QString();
        QTest::newRow("no P") << u"123"_s << QString();
        QTest::newRow("letters") << u"P 12A"_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void numeroP()
    {
        QFETCH(QString, digitado);
        QTEST(NUMERO_P(digitado).value_or(QString()), "forma");
        QCOMPARE(textoNumeroIncorreto(), u"FAVOR INFORMAR O NUMERO CORRETO"_s);
    }

    void estatisticaDoDepartamento()
    {
        executar(u"INSERT INTO EMPRESA_DEPTO (DOE, NOME_DEPTO, TPD, CCC, CGD) VALUES (5, 'COMPRAS', 41, 7, 3), "
                 "(6, 'RH', NULL, 8, NULL)"_s);
        db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        // Purchase 40 does not exist in the tables at this point: the number is only carried into
        // the result, while the other three values come from the department row.
        const Estatistica e = VERIFICAR_ESTATISTICA(c, 40, 5);
        QCOMPARE(e.nCPRA, 40);
        QCOMPARE(e.tpd, std::optional<qint32>(41));
        QCOMPARE(e.ccc, std::optional<qint32>(7));
        QCOMPARE(e.cgd, std::optional<qint32>(3));
        const Estatistica rh = VERIFICAR_ESTATISTICA(c, 40, 6);
        // NULL columns stay empty instead of turning into 0, and the filled one beside them is
        // still read. An unknown department, tested next with 0, is not an error but leaves all
        // three empty.
        QVERIFY(!rh.tpd && !rh.cgd);
        QCOMPARE(rh.ccc, std::optional<qint32>(8));
        const Estatistica nenhum = VERIFICAR_ESTATISTICA(c, 40, 0);
        QVERIFY(!nenhum.tpd && !nenhum.ccc && !nenhum.cgd);
    }

    void layoutDasParcelas()
    {
        ui::Grade g;
        compras::COMPRA_FRMSOLICITACOMPRA_CMER::CARREGAR_GRIDFATURA(g);
        QCOMPARE(g.colunas(), 8);
        // The heading sits in row 0 and is not counted as data, so a freshly laid out grid has no
        // data rows.
        QCOMPARE(g.linhasDados(), 0);
        QCOMPARE(g.textosLinha(0), (QStringList{u"NR_FATURA"_s, u"PARCELA"_s, u"nDup"_s, u"VENCIMENTO"_s,
                                                u"VALOR FATURA"_s, u"TIPO OP.FINANCEIRA"_s, u"FORMA OP.FINANCEIRA"_s,
                                                u"OPERAÇÃO FINANCEIRA"_s}));
        const int larguras[] = {1000, 1000, 1200, 1200, 2500, 2500, 2500, 2500};
        for (int i = 0; i < 8; ++i)
            QCOMPARE(g.larguraColuna(i), larguras[i]);
        QCOMPARE(g.alinhamentoColuna(1), ui::Grade::Alinhamento::Geral);
        QCOMPARE(g.alinhamentoColuna(4), ui::Grade::Alinhamento::CentroCentro);
    }

    // ---- Reversal ---------------------------------------------------------------

    void estornoDaOrdem()
    {
        // Four instalments cover the cases: one already at 770, one at 771 to be brought to 770,
        // one with SIT_REG X, and one belonging to order 9102. The last two must stay untouched.
        executar(u"INSERT INTO FIN_OCF (NR_OCF, OCF, SIT_REG) VALUES (9101, 'OCF-9101', 'E');"
                 "INSERT INTO COMPRA_PCFOR_OCF (NR_PCFOR, NR_OCF, SPS, SIT_REG) VALUES (601, 9101, 770, 'E');"
                 "INSERT INTO FIN_OCF_PREVISAO (NR_PREVISAO, NR_OCF, PARCELA, vPCX, SPS, SIT_REG) VALUES "
                 "(1, 9101, '1', 100.00, 770, 'E'), (2, 9101, '2', 100.00, 771, 'E'), (3, 9101, '3', 100.00, 770, 'X'),"
                 "(4, 9102, '1', 100.00, 770, 'E')"_s);
        const ResultadoEstornoOcf r = ESTORNAR_OCF({9101, 1354, u"PEDIDO DUPLICADO"_s}, sessao_);
        QVERIFY(r.feito);
        QVERIFY(!r.aviso);
        QVERIFY(r.NR_REGEST > 0);
        const QString nr = QString::number(r.NR_REGEST);
        // CONCAT_WS skips NULLs, so a column left empty would shorten the string and fail the
        // comparison. User, date and time come from the session and clock set in initTestCase().
        QCOMPARE(valor(u"SELECT CONCAT_WS('|', PSE, CTRL, NR_CTRL, CES, JUSTIFICATIVA, CUS, DT_EM, HR_EM, SIT_REG) "
                       "FROM SIS_REG_ESTORNO WHERE NR_REGEST = ?"_s,
                       {r.NR_REGEST}),
                 u"1353|OCF|9101|1354|PEDIDO DUPLICADO|7|2024-03-15|14:05:09|E"_s);
        QCOMPARE(valor(u"SELECT GROUP_CONCAT(CONCAT_WS('|', TABELA, CAMPO, INFORMACAO)) FROM SIS_REG_ESTORNO_DETALHE "
                       "WHERE NR_REGEST = ?"_s,
                       {r.NR_REGEST}),
                 u"FIN_OCF|SPS|ALTERADO STATUS PARA 770"_s);
        // Instalments 1 and 2 receive the new reversal number, which links them to its record. A
        // dash marks a row without one; without IFNULL the missing number would simply vanish from
        // the text.
        QCOMPARE(valor(u"SELECT GROUP_CONCAT(CONCAT_WS(':', NR_PREVISAO, IFNULL(NR_REGEST, '-'), SPS) ORDER BY "
                       "NR_PREVISAO) FROM FIN_OCF_PREVISAO"_s),
                 u"1:%1:770,2:%1:770,3:-:770,4:-:770"_s.arg(nr));
        QCOMPARE(valor(u"SELECT COUNT(*) FROM SIS_REG_ESTORNO"_s), u"1"_s);
    }

    void estornoSemMotivoNemJustificativaGravaNulos()
    {
        executar(u"INSERT INTO FIN_OCF (NR_OCF, OCF, SIT_REG) VALUES (9103, 'OCF-9103', 'E')"_s);
        // This order has no supplier link and no instalments, and the reversal still succeeds. An
        // absent reason and an empty justification are both stored as NULL, not as 0 or an empty
        // text.
        const ResultadoEstornoOcf r = ESTORNAR_OCF({9103, std::nullopt, QString()}, sessao_);
        QVERIFY(r.feito);
        QCOMPARE(valor(u"SELECT CONCAT(IFNULL(CES, 'nulo'), '|', IFNULL(JUSTIFICATIVA, 'nulo')) FROM SIS_REG_ESTORNO "
                       "WHERE NR_REGEST = ?"_s,
                       {r.NR_REGEST}),
                 u"nulo|nulo"_s);
    }

    // Another workstation approved the order after it was shown: the guard,
    // again inside the reversal, refuses and nothing is written.
    void estornoDeOrdemAprovadaNoMeioTempo()
    {
        // ztr_status is not among the tables cleared by init(), so the status row may already
        // exist. Updating on a duplicate key makes the name certain, since the end of the warning
        // is compared with it.
        executar(u"INSERT INTO FIN_OCF (NR_OCF, OCF, SIT_REG) VALUES (9104, 'OCF-9104', 'E');"
                 "INSERT INTO COMPRA_PCFOR_OCF (NR_PCFOR, NR_OCF, SPS, SIT_REG) VALUES (604, 9104, 770, 'E');"
                 "INSERT INTO FIN_OCF_PREVISAO (NR_OCF, PARCELA, vPCX, SPS, SIT_REG) VALUES (9104, '1', 50.00, 770, 'E');"
                 "INSERT INTO ztr_status (SPS, STATUS, SIT_REG) VALUES (774, 'APROVADO FINANCEIRO', 'E') "
                 "ON DUPLICATE KEY UPDATE STATUS = VALUES(STATUS)"_s);
        // The check passes while the order is at 770, which proves that the refusal below comes
        // from the change made in between and not from the seeded data.
        QVERIFY(verificacoes::CONSISTIR_STATUS_OCF(9104, kPseEstornar).ok);
        executar(u"UPDATE COMPRA_PCFOR_OCF SET SPS = 774 WHERE NR_OCF = 9104"_s);
        const ResultadoEstornoOcf r = ESTORNAR_OCF({9104, 1353, u"ERRO"_s}, sessao_);
        QVERIFY(!r.feito);
        QVERIFY(r.aviso.has_value());
        QVERIFY(r.aviso->texto.contains(u"ESTA ORDEM DE COMPRA JA ESTA APROVADA"_s));
        QVERIFY(r.aviso->texto.endsWith(u"APROVADO FINANCEIRO<-"_s));
        // Both the reversal and its details must be absent, and the instalment must keep its
        // status and have no reversal number, so a refusal leaves no partial record.
        QCOMPARE(valor(u"SELECT COUNT(*) FROM SIS_REG_ESTORNO"_s), u"0"_s);
        QCOMPARE(valor(u"SELECT COUNT(*) FROM SIS_REG_ESTORNO_DETALHE"_s), u"0"_s);
        QCOMPARE(valor(u"SELECT CONCAT(IFNULL(NR_REGEST, '-'), ':', SPS) FROM FIN_OCF_PREVISAO WHERE NR_OCF = 9104"_s),
                 u"-:770"_s);
    }

    // An approval still being written when the reversal starts: the reversal waits
    // for the order's lock, then its guard sees the approval and writes nothing.
    void estornoEsperaAprovacaoEmCurso()
    {
        executar(u"INSERT INTO FIN_OCF (NR_OCF, OCF, SPS, SIT_REG) VALUES (9105, 'OCF-9105', 770, 'E');"
                 "INSERT INTO COMPRA_PCFOR_OCF (NR_PCFOR, NR_OCF, SPS, SIT_REG) VALUES (605, 9105, 770, 'E');"
                 "INSERT INTO FIN_OCF_PREVISAO (NR_OCF, PARCELA, vPCX, SPS, SIT_REG) VALUES (9105, '1', 50.00, 770, 'E')"_s);
        // The approval needs a connection of its own: its open transaction holds the row locks
        // that the reversal has to wait for.
        db::Conexao aprovacao = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        aprovacao.iniciarTransacao();
        aprovacao.executar(u"UPDATE FIN_OCF SET SPS = 774 WHERE NR_OCF = 9105"_s);
        aprovacao.executar(u"UPDATE COMPRA_PCFOR_OCF SET SPS = 774 WHERE NR_OCF = 9105"_s);
        // The commit has to come from another thread, because this one is blocked inside
        // ESTORNAR_OCF until the locks are released. The 400 ms give the reversal time to start
        // and reach the lock while the approval is still uncommitted.
        std::thread confirma([&aprovacao] {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            aprovacao.confirmar();
        });
        const ResultadoEstornoOcf r = ESTORNAR_OCF({9105, 1353, u"ERRO"_s}, sessao_);
        // Joined before any check, since a failing QVERIFY leaves the function at once, and
        // destroying a thread that is still joinable ends the program. It also keeps the
        // connection alive until the commit has finished.
        confirma.join();
        QVERIFY(!r.feito);
        QVERIFY(r.aviso && r.aviso->texto.contains(u"ESTA ORDEM DE COMPRA JA ESTA APROVADA"_s));
        QCOMPARE(valor(u"SELECT COUNT(*) FROM SIS_REG_ESTORNO"_s), u"0"_s);
        QCOMPARE(valor(u"SELECT CONCAT(IFNULL(NR_REGEST, '-'), ':', SPS) FROM FIN_OCF_PREVISAO WHERE NR_OCF = 9105"_s),
                 u"-:770"_s);
    }

    // ---- Deletion of a direct purchase and abort of a supplier order -------

    void exclusaoDaCompraInteira()
    {
        compraDireta(40, 400, 4000, {u"PC-1"_s, u"PC-2"_s});
        // The second purchase shares part PC-1 with the first, so a deletion that selected rows by
        // part alone would be caught.
        compraDireta(41, 410, 4100, {u"PC-1"_s});
        QCOMPARE(restos(40, 400, 4000), kCompleta);
        // No answer is queued, and the test services then let the question pass as confirmed.
        // Tests that want a refusal must queue it.
        QCOMPARE(excluirCompraDireta(nullptr, {40, 400}), FimExclusao::CompraExcluida);
        QCOMPARE(svc().mensagens.textos(), QStringList{u"CONFIRMA A EXCLUSÃO DO PEDIDO DE COMPRA ? "_s});
        QCOMPARE(svc().mensagens.vistas().front().titulo, u"ATENÇÃO"_s);
        QCOMPARE(restos(40, 400, 4000), kVazia);
        // Another purchase keeps everything.
        QCOMPARE(restos(41, 410, 4100), u"1 1 1 1 1 1 2 2 1 2 1"_s);
        // Counted over the whole table: the two bills left are those of purchase 41.
        QCOMPARE(valor(u"SELECT COUNT(*) FROM fin_despesa_duplicata"_s), u"2"_s);
    }

    void exclusaoNaoConfirmada()
    {
        compraDireta(40, 400, 4000, {u"PC-1"_s, u"PC-2"_s});
        svc().mensagens.responder(ui::Mensagens::Resposta::Nao);
        QCOMPARE(excluirCompraDireta(nullptr, {40, 400}), FimExclusao::NaoConfirmada);
        QCOMPARE(restos(40, 400, 4000), kCompleta);
    }

    // A settled bill keeps the whole purchase.
    void exclusaoComDuplicataPaga_data()
    {
        QTest::addColumn<QString>("baixa");
        QTest::addColumn<bool>("recusa");
        // Bill numbers are those derived in compraDireta(). One paid bill out of two is enough to
        // refuse, whether it is the first or the second, and whether payment shows in the bill's
        // status or in a settlement row.
        QTest::newRow("paid on its due date") << u"UPDATE fin_despesa_duplicata SET SPS = 943 WHERE NR_DUPLICATA = 40002"_s
                                              << true;
        QTest::newRow("paid on another date") << u"UPDATE fin_despesa_duplicata SET SPS = 944 WHERE NR_DUPLICATA = 40001"_s
                                              << true;
        QTest::newRow("a live settlement")
            << u"INSERT INTO fin_despesa_duplicata_baixa (nBAIXA, NR_DUPLICATA, SIT_REG) VALUES (1, 40002, 'E')"_s << true;
        // SIT_REG X marks the settlement as reversed, so the purchase can be deleted as if that
        // row did not exist.
        QTest::newRow("a reversed settlement does not count")
            << u"INSERT INTO fin_despesa_duplicata_baixa (nBAIXA, NR_DUPLICATA, SIT_REG) VALUES (1, 40002, 'X')"_s << false;
    }
    void exclusaoComDuplicataPaga()
    {
        QFETCH(QString, baixa);
        QFETCH(bool, recusa);
        compraDireta(40, 400, 4000, {u"PC-1"_s, u"PC-2"_s});
        executar(baixa);
        const FimExclusao fim = excluirCompraDireta(nullptr, {40, 400});
        if (!recusa) {
            QCOMPARE(fim, FimExclusao::CompraExcluida);
            QCOMPARE(restos(40, 400, 4000), kVazia);
            return;
        }
        QCOMPARE(fim, FimExclusao::Recusada);
        QCOMPARE(svc().mensagens.ultimoTexto(), textoDespesaPaga());
        QCOMPARE(textoDespesaPaga(), u"ESTA DESPESA NÃO PODE SER EXCLUIDA ,POIS JA FOI EFETUADO O PAGAMENTO DA MESMA,"
                                     "FAVOR EXCLUIR O PAGAMENTO E DEPOIS EXCLUIR A DESPESA"_s);
        // The refusal comes before anything is removed, so the tables without any payment data are
        // intact too.
        QCOMPARE(restos(40, 400, 4000), kCompleta);
    }

    // A payable linked by its own purchase number goes too, bills first.
    void exclusaoDaDespesaPeloNumeroDaCompra()
    {
        compraDireta(40, 400, 4000, {u"PC-1"_s});
        // Payable 4000 is tied to the purchase through FIN_DESPESA_RELDADOS, while 4001 carries
        // the number in its own nCPRA column and has no link row. The deletion has to follow both
        // routes, or 4001 and its bill would remain.
        executar(u"INSERT INTO fin_despesa (NR_DESPESA, nCPRA, SPS, SIT_REG) VALUES (4001, 40, 730, 'E');"
                 "INSERT INTO fin_despesa_duplicata (NR_DUPLICATA, NR_DESPESA, SPS, SIT_REG) VALUES (40011, 4001, 730, 'E')"_s);
        QCOMPARE(excluirCompraDireta(nullptr, {40, 400}), FimExclusao::CompraExcluida);
        QCOMPARE(valor(u"SELECT COUNT(*) FROM fin_despesa WHERE NR_DESPESA IN (4000, 4001)"_s), u"0"_s);
        QCOMPARE(valor(u"SELECT COUNT(*) FROM fin_despesa_duplicata"_s), u"0"_s);
    }

    void exclusaoDeUmItem()
    {
        compraDireta(40, 400, 4000, {u"PC-1"_s, u"PC-2"_s});
        QCOMPARE(excluirItemCompraDireta(nullptr, {40, 400}, u"PC-1"_s), FimExclusao::ItemExcluido);
        // GROUP_CONCAT lists the parts left, so the comparison fails both if PC-1 survives and if
        // PC-2 goes with it.
        for (const char *t : {"ESTOQUE_CPRA_PEDIDO", "ESTOQUE_CPRA_PEDIDO_RELDADOS", "FISCAL_LFRELESTQVDA"})
            QCOMPARE(valor(u"SELECT GROUP_CONCAT(C_PECA) FROM "_s + QString::fromLatin1(t) + u" WHERE nCPRA = 40"_s),
                     u"PC-2"_s);
        // This table has no purchase number in the seeded rows; its items are found by the receipt
        // number, 400.
        QCOMPARE(valor(u"SELECT GROUP_CONCAT(C_PECA) FROM FISCAL_LFRELVENDA WHERE NR_RECEBIMENTO = 400"_s), u"PC-2"_s);
        // The purchase, its payable and fiscal entry stay.
        QCOMPARE(valor(u"SELECT COUNT(*) FROM ESTOQUE_CPRA WHERE nCPRA = 40"_s), u"1"_s);
        QCOMPARE(valor(u"SELECT COUNT(*) FROM fin_despesa_duplicata WHERE NR_DESPESA = 4000"_s), u"2"_s);
        QCOMPARE(valor(u"SELECT COUNT(*) FROM FISCAL_LFENTRADA WHERE RMR = 400"_s), u"1"_s);
        // Permission is needed only when the item is the last one, since removing it removes the
        // purchase.
        QVERIFY(autorizador_.perfis.isEmpty());
    }

    // The writer itself keeps the last item: it goes only with the purchase.
    void exclusaoDoItemGuardaOUltimo()
    {
        compraDireta(40, 400, 4000, {u"PC-1"_s});
        // Called directly, without the questions of excluirItemCompraDireta(). The false result
        // means nothing was deleted, so the rule also holds for a caller that did not check the
        // number of items first.
        QVERIFY(!EXCLUIR_ITEM_COMPRA({40, 400}, u"PC-1"_s));
        QCOMPARE(restos(40, 400, 4000), u"1 1 1 1 1 1 2 2 1 2 1"_s);
        compraDireta(42, 420, 4200, {u"PC-1"_s, u"PC-2"_s});
        QVERIFY(EXCLUIR_ITEM_COMPRA({42, 420}, u"PC-2"_s));
        // The same call that worked for PC-2 is refused now, because the count is taken at the
        // time of each deletion.
        QVERIFY(!EXCLUIR_ITEM_COMPRA({42, 420}, u"PC-1"_s));
        QCOMPARE(valor(u"SELECT GROUP_CONCAT(C_PECA) FROM ESTOQUE_CPRA_PEDIDO WHERE nCPRA = 42"_s), u"PC-1"_s);
    }

    void exclusaoDoUltimoItem_data()
    {
        // confirma is the answer to the second question only; the first is answered Yes in all
        // rows. consente is what the authorizer will reply if it is asked.
        QTest::addColumn<bool>("confirma");
        QTest::addColumn<bool>("consente");
        QTest::addColumn<int>("fim");
        QTest::addColumn<QStringList>("mensagens");
        const QString q1 = u"CONFIRMA A EXCLUSÃO DO PEDIDO DE COMPRA ? "_s;
        const QString q2 = u"VOCE ESTA EXCLUINDO O UNICO ITEM DESTE PEDIDO A EXCLUSÃO DESTE ITEM IMPLICA NA EXCLUSÃO DO "
                           "PEDIDO VOCE CONFIRMA ? "_s;
        QTest::newRow("consent refused") << true << false << static_cast<int>(FimExclusao::SemConsentimento)
                                         << QStringList{q1, q2};
        QTest::newRow("consent given") << true << true << static_cast<int>(FimExclusao::CompraExcluida)
                                       << QStringList{q1, q2};
        // Consent is available here but must not be requested: the No ends the flow earlier and
        // adds a closing message. In the other two rows the outcome depends on the authorizer
        // alone.
        QTest::newRow("No to the last item") << false << true << static_cast<int>(FimExclusao::Abortada)
                                             << QStringList{q1, q2, u"EXCLUSÃO ABORTADA"_s};
    }
    void exclusaoDoUltimoItem()
    {
        QFETCH(bool, confirma);
        QFETCH(bool, consente);
        QFETCH(int, fim);
        compraDireta(40, 400, 4000, {u"PC-1"_s});
        autorizador_.concede = consente;
        // Answers are used in the order they are queued, the first for the general confirmation
        // and the second for the warning about the last item.
        svc().mensagens.responder(ui::Mensagens::Resposta::Sim);
        svc().mensagens.responder(confirma ? ui::Mensagens::Resposta::Sim : ui::Mensagens::Resposta::Nao);
        QCOMPARE(static_cast<int>(excluirItemCompraDireta(nullptr, {40, 400}, u"PC-1"_s)), fim);
        QTEST(svc().mensagens.textos(), "mensagens");
        // The COMPRA profile is requested once, and only after the second Yes.
        QCOMPARE(autorizador_.perfis, confirma ? QStringList{u"COMPRA"_s} : QStringList{});
        QCOMPARE(restos(40, 400, 4000),
                 static_cast<FimExclusao>(fim) == FimExclusao::CompraExcluida ? kVazia : u"1 1 1 1 1 1 2 2 1 2 1"_s);
    }

    void abortoDoPedidoAoFornecedor()
    {
        executar(u"INSERT INTO ESTOQUE_PCFOR (NR_PCFOR) VALUES (700), (701);"
                 "INSERT INTO ESTOQUE_PCFOR_PEDIDO (NR_PCFOR, ITEM) VALUES (700, 1), (700, 2), (701, 1)"_s);
        // An order still marked NOVO has nothing stored, so the function returns before asking and
        // shows no message.
        QCOMPARE(abortarPcfor(nullptr, u"NOVO"_s), FimAbortar::Novo);
        QVERIFY(svc().mensagens.vistas().empty());
        svc().mensagens.responder(ui::Mensagens::Resposta::Cancelar);
        // Cancelling keeps the rows. The queued answer is used up by this call, so the next one,
        // with nothing queued, goes through as accepted.
        QCOMPARE(abortarPcfor(nullptr, u"700"_s), FimAbortar::Cancelado);
        QCOMPARE(valor(u"SELECT COUNT(*) FROM ESTOQUE_PCFOR_PEDIDO WHERE NR_PCFOR = 700"_s), u"2"_s);
        QCOMPARE(abortarPcfor(nullptr, u"700"_s), FimAbortar::Abortado);
        QCOMPARE(svc().mensagens.ultimoTexto(), u"ATENÇÃO O SEU PEDIDO SERÁ TOTALMENTE EXCLUÍDO"_s);
        QCOMPARE(svc().mensagens.vistas().back().botoes, ui::Mensagens::Botoes::OkCancelar);
        QCOMPARE(valor(u"SELECT COUNT(*) FROM ESTOQUE_PCFOR WHERE NR_PCFOR = 700"_s), u"0"_s);
        QCOMPARE(valor(u"SELECT COUNT(*) FROM ESTOQUE_PCFOR_PEDIDO WHERE NR_PCFOR = 700"_s), u"0"_s);
        // The item of order 701 shows that the deletion is limited to the order number given.
        QCOMPARE(valor(u"SELECT COUNT(*) FROM ESTOQUE_PCFOR_PEDIDO WHERE NR_PCFOR = 701"_s), u"1"_s);
    }
};

// Supplies the program entry for this class. The .moc include after it is needed because a class
// with Q_OBJECT is defined in a source file, and its generated code has to be compiled where the
// class is visible.
ARV_TEST_MAIN(tst_ManutencaoCompra)
#include "tst_manutencao_compra.moc"
