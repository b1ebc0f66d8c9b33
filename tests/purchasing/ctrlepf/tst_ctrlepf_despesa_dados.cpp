/*
 * Runs the search, the posting and the supplier's defaults of control billing against a real
 * database and compares what they return and what they leave in the tables. QTest calls init()
 * before each test function and data row, and the expected values rely on montar() giving the same
 * starting data. Posting tests take the invoice from fatura(), change a field or two, hand it to
 * concluirFaturaCtrlepf() and read the rows back with valor(). The search and the posting share
 * the control's SIT_PAG, so a posted control leaves the search. The failure tests make one step
 * fail, or let two processes compete, and check that no partial posting remains.
 */
#include "purchasing/ctrlepf/ctrlepf_despesa_dados.h"

#include "core/db/erro_banco.h"

#include "fixture_ctrlepf.h"
#include "teste_main.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <memory>

using namespace arv;
using namespace arv::compras;
using namespace arv::teste::ctrlepf;
using texto::Dinheiro;

// QTest keeps test data in QVariant, so addColumn and QFETCH need the filter registered as a
// metatype. The macro has to stand at global scope and before its first use.
Q_DECLARE_METATYPE(FiltroCtrlepf)

namespace {

// Reads one value as text, outside the posting's own call, so the checks see what it left in the
// database. An empty result becomes the text NULL, which lets a test compare a missing value like
// any other.
QString valor(const QString &sql, const db::Parametros &p = {})
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    return c.valor(sql, p).value_or(QStringLiteral("NULL"));
}

// The table name is joined into the statement because SQL parameters can stand for values but not
// for identifiers.
int contar(const QString &tabela)
{
    return valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).toInt();
}

// Two controls (600,00 + 400,00) billed by invoice 4321 of 15/05/2024 with the
// federal and the ISS withholding, three bills due on 20/06/2024.
FaturaCtrlepf fatura()
{
    FaturaCtrlepf f;
    f.PSE = 7501;
    f.fornecedor = kReparadora;
    // Their prices, 600,00 and 400,00, add up to the 1000 passed to the tax calculation below. The
    // two are stated separately, so changing the controls here does not change the amount posted.
    f.controles = {101, 102};
    const std::optional<ConfiguracaoFiscal> cfg = lerConfiguracaoFiscal(1);
    // The two flags withhold the federal taxes and the ISS. On 1000.00 that is 46.50 and 50.00,
    // which leaves the invoice's net of 903.50.
    f.impostos = calcularImpostosServico(Dinheiro::deReais(1000), cfg->aliquotas, true, true);
    f.nrNfse = QStringLiteral("4321");
    f.dtNfse = QDate(2024, 5, 15);
    f.IDtRPS = 1;
    f.cNopServ = 1;
    f.descricao = QStringLiteral("SERVIÇO - MANUTENÇÃO DE PRODUTOS");
    // The outer blanks are deliberate: posting() expects the text stored with them, untrimmed.
    f.observacao = QStringLiteral("  NOTA DO REPARO ");
    f.tOPFI = 1;
    f.fOPFI = 2;
    // The operation decides how the payable is settled: 3 gives SIT_DUPLI A and PGB S in
    // posting(), while umaParcela() and cortesia() replace it with 1 and 9 to reach the other
    // outcomes.
    f.OPFI = 3;
    f.pOPFI = 4;
    f.TPAR = 3;
    f.vencimento = QDate(2024, 6, 20);
    return f;
}

} // namespace

// Each slot works on its own starting data, so a test may update, delete or post without undoing
// it. QCOMPARE and QVERIFY return from the slot at the first failure, so the steps after a failed
// check do not run.
class tst_CtrlepfDespesaDados : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { montar(); }

    // One row per open live control of the repairer, whatever its joined rows.
    void pesquisa()
    {
        FiltroCtrlepf f;
        f.fornecedor = kReparadora;
        const std::vector<ControleFaturavel> r = pesquisarControlesFaturaveis(f);
        // The three controls come back in number order. Control 104 is absent because it is
        // already billed, and 106 because it belongs to another supplier.
        QCOMPARE(r.size(), size_t(3));
        QCOMPARE(r[0].NR_CTRLEPF, 101);
        QCOMPARE(r[1].NR_CTRLEPF, 102);
        QCOMPARE(r[2].NR_CTRLEPF, 103);
        QCOMPARE(r[0].celulas.size(), 24);
        // Control 101 has two part numbers, which detalhe() shows as two rows; here it must stay
        // one row showing one of them.
        QCOMPARE(r[0].celulas[3], QStringLiteral("PN-A"));
        QCOMPARE(r[0].celulas[12], QStringLiteral("REPARADORA TESTE"));
        QCOMPARE(r[0].celulas[13], QStringLiteral("000055501-10/05/2024"));
        // Note numbers are padded to nine digits, and a note without a date keeps the trailing
        // hyphen.
        QCOMPARE(r[0].celulas[16], QStringLiteral("000000900-"));
        QCOMPARE(r[0].celulas[23], QStringLiteral("600,00"));
        // A control without a price shows an empty cell and leaves vFATURA unset, so it cannot be
        // mistaken for a price of 0,00.
        QCOMPARE(r[2].celulas[23], QString());
        QVERIFY(!r[2].vFATURA);
    }

    // A control with two entry notes, or a remittance with two documents, shows one
    // note's number with that note's own date.
    void notaComSuaPropriaData()
    {
        // Order 201 gets three notes whose highest number, 800, and latest date, 20/05, sit on
        // different rows. Taking the maximum of each column separately would show 800 with 20/05,
        // a note that does not exist. The undated 600 must not win either.
        executar(QStringLiteral("INSERT INTO fiscal_lfrelretorno (NR_FISCAL, NR_OS, NR_NFE, DT_NFE, SIT_REG) VALUES "
                                "(61, 201, 700, '2024-05-20', 'E'), (62, 201, 800, '2024-05-02', 'E'), "
                                "(63, 201, 600, NULL, 'E')"));
        // Remittance 41 now has documents 51 and 52. The new one has the lower number, 55400, and
        // the later date, so a mixed result would read 55501 with 12/05/2024.
        executar(QStringLiteral("INSERT INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL) VALUES (41, 52)"));
        executar(QStringLiteral("INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_DF) VALUES "
                                "(52, 55400, '2024-05-12')"));
        FiltroCtrlepf f;
        f.fornecedor = kReparadora;
        const std::vector<ControleFaturavel> r = pesquisarControlesFaturaveis(f);
        QCOMPARE(r.size(), size_t(3));
        QCOMPARE(r[0].NR_CTRLEPF, 101);
        QCOMPARE(r[0].celulas[7], QStringLiteral("000000700 - 20/05/2024"));
        QCOMPARE(r[0].celulas[13], QStringLiteral("000055400-12/05/2024"));
        // A remittance document of its own number only: the number, then "-".
        executar(QStringLiteral("UPDATE fiscal_arqlf_nfe_proprio SET DT_DF = NULL WHERE NR_FISCAL = 52"));
        // Document 52 is still the one shown after losing its date, although 55501 has one. The
        // date of the other document must not be borrowed to fill the gap.
        QCOMPARE(pesquisarControlesFaturaveis(f)[0].celulas[13], QStringLiteral("000055400-"));
        // The remittance date filter keeps the document of that date.
        f.dtRemessa = QDate(2024, 5, 10);
        // With the filter on 10/05/2024 the cell changes to 55501, so the filter acts on the
        // document shown as well as on the controls listed.
        QCOMPARE(pesquisarControlesFaturaveis(f)[0].celulas[13], QStringLiteral("000055501-10/05/2024"));
    }

    // The entry note's date narrows the search as its number does, both of one note.
    void notaDeEntrada_data()
    {
        QTest::addColumn<qint32>("numero"); // 0: no number
        QTest::addColumn<QDate>("data");
        QTest::addColumn<QList<int>>("controles");
        // Note 700 of 20/05 belongs to order 201 and so to control 101; note 800 of 02/05 belongs
        // to order 202 and control 102.
        QTest::newRow("date") << 0 << QDate(2024, 5, 20) << QList<int>{101};
        QTest::newRow("other date") << 0 << QDate(2024, 5, 2) << QList<int>{102};
        QTest::newRow("no note of that date") << 0 << QDate(2024, 5, 21) << QList<int>{};
        QTest::newRow("number and its date") << 700 << QDate(2024, 5, 20) << QList<int>{101};
        // The number alone would find 102 and the date alone 101, but the two conditions must hold
        // together, so nothing is listed.
        QTest::newRow("number, another note's date") << 800 << QDate(2024, 5, 20) << QList<int>{};
        QTest::newRow("number") << 800 << QDate() << QList<int>{102};
    }
    void notaDeEntrada()
    {
        QFETCH(qint32, numero);
        QFETCH(QDate, data);
        QFETCH(QList<int>, controles);
        executar(QStringLiteral("INSERT INTO fiscal_lfrelretorno (NR_FISCAL, NR_OS, NR_NFE, DT_NFE, SIT_REG) VALUES "
                                "(61, 201, 700, '2024-05-20', 'E'), (62, 202, 800, '2024-05-02', 'E')"));
        FiltroCtrlepf f;
        f.fornecedor = kReparadora;
        // Zero marks a row without a number, and the filter field is then left unset instead of
        // searching for note 0.
        if (numero)
            f.nfe = numero;
        // The null QDate of the last row is assigned as it is, and the search treats it as no date
        // filter: that row still finds 102.
        f.dtNfe = data;
        QList<int> obtidos;
        for (const ControleFaturavel &c : pesquisarControlesFaturaveis(f))
            obtidos << c.NR_CTRLEPF;
        QCOMPARE(obtidos, controles);
    }

    // The detail lists every combination of the linked rows: two part numbers, two rows.
    void detalhe()
    {
        const std::vector<QStringList> d = detalharControle(101);
        QCOMPARE(d.size(), size_t(2));
        QCOMPARE(d[0].size(), 27);
        QCOMPARE(d[0][0], QStringLiteral("101"));
        QCOMPARE(d[0][5], QStringLiteral("600,00"));
        QCOMPARE(d[0][18], QStringLiteral("RMX -> 41"));
        QCOMPARE(d[0][20], QStringLiteral("000055501-10/05/2024"));
        QCOMPARE(d[0][17], QStringLiteral("11/05/2024"));
        // Control 103 has no remittance, yet it must still give one row with blank cells.
        // Requiring the linked rows to exist would drop the control from the detail.
        const std::vector<QStringList> semNada = detalharControle(103);
        QCOMPARE(semNada.size(), size_t(1));
        QCOMPARE(semNada[0][18], QString());
        QCOMPARE(semNada[0][20], QString());
        // An unknown control gives an empty list, unlike a known control with nothing linked to
        // it.
        QVERIFY(detalharControle(999).empty());
    }

    void filtros_data()
    {
        QTest::addColumn<FiltroCtrlepf>("filtro");
        QTest::addColumn<QList<int>>("controles");
        FiltroCtrlepf base;
        base.fornecedor = kReparadora;
        // Each case starts again from a copy of base, so a filter set for one row does not carry
        // over into the next.
        FiltroCtrlepf f = base;
        // The number is given without zeros, although the search displays it as 000055501.
        f.nrDfRemessa = QStringLiteral("55501");
        QTest::newRow("remittance NF-e number") << f << QList<int>{101, 102};
        f = base;
        f.nrDfRemessa = QStringLiteral("55502");
        QTest::newRow("other remittance number") << f << QList<int>{};
        f = base;
        // Both ends are the day of the remittance itself, so the case fails if either end of the
        // period is exclusive.
        f.remessaDe = QDate(2024, 5, 10);
        f.remessaAte = QDate(2024, 5, 10);
        QTest::newRow("remittance date period") << f << QList<int>{101, 102};
        f = base;
        f.nrNfr = QStringLiteral("900");
        QTest::newRow("return note") << f << QList<int>{101};
        f = base;
        f.ctrlInterno = QStringLiteral("CI-2");
        QTest::newRow("internal control") << f << QList<int>{102};
        f = base;
        f.nrCtrlepf = 103;
        QTest::newRow("control number") << f << QList<int>{103};
        f = base;
        // Asking for the billed control by its own number still finds nothing: the filters narrow
        // the open controls and do not widen them.
        f.nrCtrlepf = 104;
        QTest::newRow("a billed control is never listed") << f << QList<int>{};
        f = base;
        f.rmx = 41;
        QTest::newRow("RMX") << f << QList<int>{101, 102};
        f = base;
        f.nrFiscal = 51;
        QTest::newRow("fiscal record") << f << QList<int>{101, 102};
        f = base;
        f.nrRmt = 31;
        // The order is chosen by its label, accents included, so this text has to match the one
        // the search knows.
        f.ordem = QStringLiteral("Data Emissão");
        QTest::newRow("RMT") << f << QList<int>{101, 102};
        f = base;
        f.ordem = QStringLiteral("Ordem Serviço");
        QTest::newRow("ordered by service order") << f << QList<int>{101, 102, 103};
        f = base;
        f.fornecedor = kOutroFornecedor;
        QTest::newRow("other supplier") << f << QList<int>{106};
    }

    void filtros()
    {
        QFETCH(FiltroCtrlepf, filtro);
        QFETCH(QList<int>, controles);
        QList<int> obtidos;
        for (const ControleFaturavel &c : pesquisarControlesFaturaveis(filtro))
            obtidos << c.NR_CTRLEPF;
        // The lists are compared in sequence, so a case checks the order of the result as well as
        // its members.
        QCOMPARE(obtidos, controles);
    }

    // CRT "3" reads the normal regime's rates; any other the Simples Nacional's.
    void configuracao()
    {
        std::optional<ConfiguracaoFiscal> c = lerConfiguracaoFiscal(1);
        QVERIFY(c);
        QCOMPARE(c->CRT, QStringLiteral("3"));
        QCOMPARE(c->aliquotas.pPIS, *texto::Taxa::doBanco(u"0.65"));
        QCOMPARE(c->aliquotas.pISS, *texto::Taxa::doBanco(u"5"));
        // Changing the CRT alone switches the rates: the ISS goes from 5 to 2.7551 and the PIS
        // from 0.65 to zero, which shows that the two sets are not mixed.
        executarConfarv(QStringLiteral("UPDATE CONFARV_FISCAL SET CRT = '1'"));
        c = lerConfiguracaoFiscal(1);
        QVERIFY(c);
        QCOMPARE(c->aliquotas.pISS, *texto::Taxa::doBanco(u"2.7551"));
        QCOMPARE(c->aliquotas.pPIS, texto::Taxa());
        // A number without a fiscal configuration gives an empty result, not a configuration with
        // zero rates.
        QVERIFY(!lerConfiguracaoFiscal(2));
        // The CRT is still 1 here, so the emptied table is the one the rates come from. Missing
        // rates must make the whole reading empty, since zero rates would post an invoice without
        // withholdings.
        executarConfarv(QStringLiteral("DELETE FROM CONFARV_FISCAL_SN_TRIBUTOS"));
        QVERIFY(!lerConfiguracaoFiscal(1));
    }

    // Two controls, three bills: every row the posting writes, to the cent.
    void posting()
    {
        const FaturaConcluida r = concluirFaturaCtrlepf(fatura(), sessao());
        QVERIFY(r.gravada);
        QVERIFY(!r.aviso);
        QVERIFY(r.RPS_TERC > 0 && r.nLDesp > 0 && r.NR_DESPESA > 0);
        const QString d = QString::number(r.NR_DESPESA);

        // CONCAT_WS skips NULL, so an unfilled column shortens the joined text and fails the
        // comparison. DT_EM is 2024-05-20 and not the invoice's 2024-05-15; the same day returns
        // below in DT_LDF and DT_UCTO.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', IDtRPS, cNopServ, QTD, SERIE, Descricao_Servico, CF_EM, "
                                      "DT_EM, SPS) FROM fiscal_arqlf_nfseter_terceiro_rps WHERE RPS_TERC = ?"),
                       {r.RPS_TERC}),
                 QStringLiteral("1|1|1|1|SERVIÇO - MANUTENÇÃO DE PRODUTOS|9|2024-05-20|999"));
        // The payable is 1000.00 less the 46.50 of federal withholding, which gives 953.50. The
        // ISS of 50.00 is not taken off here, although the invoice's own net leaves it out.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', NR_DESPESA, IDtDESPESA, vTotLDesp, cMO, CFMO, IDmDF, NR_DF, "
                                      "DT_DF, PSE) FROM FIN_DESPESA_ARQLDESP WHERE nLDesp = ?"),
                       {r.nLDesp}),
                 d + QStringLiteral("|15|953.50|1|1.0000|99|4321|2024-05-15|7501"));
        // The breakdown totals, the document and the control are left empty.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_DESPESA_ARQLDESP WHERE nLDesp = ? AND vTotServ IS NULL "
                                      "AND vTotVda IS NULL AND vTotTransp IS NULL AND vTotEntrega IS NULL "
                                      "AND vTotSegurado IS NULL AND vTotOutros IS NULL AND DOCUMENTO IS NULL "
                                      "AND CTRLE IS NULL AND NR_CTRLE IS NULL"),
                       {r.nLDesp}),
                 QStringLiteral("1"));
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', nLDesp, DT_DESPESA, CCSP, IDtRS, CRS, vDESPESA, DT_VCTO, "
                                      "fOPFI, OPFI, TPAR, pOPFI, DOCUMENTO, OBSERVACAO, SIT_DUPLI, SPS) FROM FIN_DESPESA "
                                      "WHERE NR_DESPESA = ?"),
                       {r.NR_DESPESA}),
                 QString::number(r.nLDesp)
                     + QStringLiteral("|2024-05-15|2600|4|7501|953.50|2024-06-20|2|3|3|4|Despesas com Tercerização|  "
                                      "NOTA DO REPARO |A|730"));
        // 953.50 divided by 3 is 317.8333, so two bills take 317.83 and the last takes 317.84 to
        // absorb the missing cent. The bills share one due date.
        QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS(' ', NR_PAR, vDUPLICATA, DT_VCTO, DT_DUPLI, PGB, "
                                      "SPS) ORDER BY NR_PAR SEPARATOR ';') FROM FIN_DESPESA_DUPLICATA WHERE NR_DESPESA = ?"),
                       {r.NR_DESPESA}),
                 QStringLiteral("001/003 317.83 2024-06-20 2024-06-20 S 730;002/003 317.83 2024-06-20 2024-06-20 S 730;"
                                "003/003 317.84 2024-06-20 2024-06-20 S 730"));
        QCOMPARE(valor(QStringLiteral("SELECT SUM(vDUPLICATA) FROM FIN_DESPESA_DUPLICATA WHERE NR_DESPESA = ?"),
                       {r.NR_DESPESA}),
                 QStringLiteral("953.50"));
        QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(NR_CTRLEPF ORDER BY NR_CTRLEPF) FROM FIN_DESPESA_CTRLEPF "
                                      "WHERE NR_DESPESA = ? AND SIT_REG = 'E'"),
                       {r.NR_DESPESA}),
                 QStringLiteral("101,102"));
        // The 46.50 withheld is CSLL 10.00, PIS 6.50 and COFINS 30.00; the IRRF of 15.00 is
        // recorded but is not part of it. The net is 1000.00 - 50.00 - 46.50 = 903.50. DT_VDF
        // falls 1830 days after DT_LDF. NR_LCDF is checked for presence alone, not for a value.
        QCOMPARE(valor(QStringLiteral(
                           "SELECT CONCAT_WS('|', NR_NFSe, DT_NFSe, IDF_EM, TLF, AAMM, DT_LDF, DT_VDF, RPS_terc, "
                           "vTotBC_ISS, vTotIss, vTotIssRet, vTotDescCond, vTotDescInCond, vTotBC_IRRF, vTotIRRF, "
                           "vTotCSLL, vTotRetCSLL, vTotRetPis, vTotRetCofins, vTotBC_RetPrev, vTotRET, vTotNFSe, St_NFSe, "
                           "PSE, CF_EM, SPS, NR_LCDF IS NOT NULL) FROM fiscal_arqlf_nfseter_terceiro WHERE NR_DESPESA = ?"),
                       {r.NR_DESPESA}),
                 QStringLiteral("4321|2024-05-15|1|E|2405|2024-05-20|2029-05-24|") + QString::number(r.RPS_TERC)
                     + QStringLiteral("|1000.00|50.00|50.00|0.00|0.00|1000.00|15.00|10.00|10.00|6.50|30.00|1000.00|"
                                      "46.50|903.50|1|7501|9|730|1"));
        // Control 103 was not billed: its empty columns are skipped by CONCAT_WS, which leaves
        // just the number and SIT_PAG 1.
        QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS(' ', NR_CTRLEPF, NR_DESPESA, mDFat, NR_NFFAT, "
                                      "DT_NFFAT, SIT_PAG) ORDER BY NR_CTRLEPF SEPARATOR ';') FROM OS_CTRLEPF "
                                      "WHERE NR_CTRLEPF IN (101, 102, 103)")),
                 QStringLiteral("101 ") + d + QStringLiteral(" 2 4321 2024-05-15 2;102 ") + d
                     + QStringLiteral(" 2 4321 2024-05-15 2;103 1"));
        QCOMPARE(valor(QStringLiteral("SELECT DT_UCTO FROM SIS_RS_FORNECEDOR WHERE CRS = ?"), {kReparadora}),
                 QStringLiteral("2024-05-20"));
        // The credit is charged with the gross 1000.00, not with the net or the payable: 5000.00 -
        // 1000.00 leaves 4000.00.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', vUtilizado, vDisponivel) FROM sis_rs_fornecedor_fin_credserv "
                                      "WHERE cRS = ?"),
                       {kReparadora}),
                 QStringLiteral("1000.00|4000.00"));

        // Billed: the search no longer lists them, and a second charge adds up.
        FiltroCtrlepf filtro;
        filtro.fornecedor = kReparadora;
        QCOMPARE(pesquisarControlesFaturaveis(filtro).size(), size_t(1));
        FaturaCtrlepf outra = fatura();
        // The second invoice repeats number 4321 and bills a control without a price, and the
        // posting accepts both. The amount charged comes from the invoice's taxes, so the used
        // credit grows by another 1000.00.
        outra.controles = {103};
        QVERIFY(concluirFaturaCtrlepf(outra, sessao()).gravada);
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', vUtilizado, vDisponivel) FROM sis_rs_fornecedor_fin_credserv "
                                      "WHERE cRS = ?"),
                       {kReparadora}),
                 QStringLiteral("2000.00|3000.00"));
    }

    // The invoice number goes into the fiscal book as it was typed, leading zeros too.
    void numeroDaNotaComoDigitado()
    {
        FaturaCtrlepf f = fatura();
        // Passing the number through an integer on its way to the table would store 4321 and fail
        // here.
        f.nrNfse = QStringLiteral("004321");
        const FaturaConcluida r = concluirFaturaCtrlepf(f, sessao());
        QVERIFY(r.gravada);
        QCOMPARE(valor(QStringLiteral("SELECT NR_NFSe FROM fiscal_arqlf_nfseter_terceiro WHERE NR_DESPESA = ?"),
                       {r.NR_DESPESA}),
                 QStringLiteral("004321"));
    }

    // One bill, an empty count, an observation of blanks, a cash operation.
    void umaParcela()
    {
        FaturaCtrlepf f = fatura();
        // A count of zero is posted as one instalment, so TPAR reads 1 and the bill 001/001.
        f.TPAR = 0;
        // An observation made up of blanks is stored as NULL, while text with blanks around it
        // keeps them, as posting() shows.
        f.observacao = QStringLiteral("   ");
        // Operation 1 gives SIT_DUPLI F and PGB N, where operation 3 gives A and S.
        f.OPFI = 1;
        // The ISS flag is off, so the net loses just the federal 4.65 percent: 200.00 - 9.30 =
        // 190.70. The payable in this case is the full 200.00.
        f.impostos = calcularImpostosServico(Dinheiro::deReais(200), lerConfiguracaoFiscal(1)->aliquotas, true, false);
        const FaturaConcluida r = concluirFaturaCtrlepf(f, sessao());
        QVERIFY(r.gravada);
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', vDESPESA, TPAR, SIT_DUPLI, OBSERVACAO IS NULL) FROM "
                                      "FIN_DESPESA WHERE NR_DESPESA = ?"),
                       {r.NR_DESPESA}),
                 QStringLiteral("200.00|1|F|1"));
        QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS(' ', NR_PAR, vDUPLICATA, PGB)) FROM "
                                      "FIN_DESPESA_DUPLICATA WHERE NR_DESPESA = ?"),
                       {r.NR_DESPESA}),
                 QStringLiteral("001/001 200.00 N"));
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', vTotRET, vTotNFSe) FROM fiscal_arqlf_nfseter_terceiro "
                                      "WHERE NR_DESPESA = ?"),
                       {r.NR_DESPESA}),
                 QStringLiteral("9.30|190.70"));
    }

    // A courtesy (operation 9) posts a payable of nothing; the invoice keeps its taxes.
    void cortesia()
    {
        FaturaCtrlepf f = fatura();
        f.OPFI = 9;
        const FaturaConcluida r = concluirFaturaCtrlepf(f, sessao());
        QVERIFY(r.gravada);
        QCOMPARE(valor(QStringLiteral("SELECT vDESPESA FROM FIN_DESPESA WHERE NR_DESPESA = ?"), {r.NR_DESPESA}),
                 QStringLiteral("0.00"));
        // The three bills are still written, each of 0.00, so the count is checked along with the
        // sum.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', COUNT(*), SUM(vDUPLICATA)) FROM FIN_DESPESA_DUPLICATA "
                                      "WHERE NR_DESPESA = ?"),
                       {r.NR_DESPESA}),
                 QStringLiteral("3|0.00"));
        QCOMPARE(valor(QStringLiteral("SELECT vTotNFSe FROM fiscal_arqlf_nfseter_terceiro WHERE NR_DESPESA = ?"),
                       {r.NR_DESPESA}),
                 QStringLiteral("903.50"));
    }

    // A supplier with two live credit rows: the first row's figures, charged,
    // go onto every live row; a deleted row and another supplier's stay.
    void creditoDeVariasLinhas()
    {
        // The starting row has a credit of 5000 with nothing used. The added live row has other
        // figures, which shows whose values are carried over, and the deleted row and the other
        // supplier's row show where the update stops.
        executar(QStringLiteral("INSERT INTO sis_rs_fornecedor_fin_credserv (cRS, vCredito, vDisponivel, vUtilizado, "
                                "SIT_REG) VALUES (?, 2000, 1500, 500, 'E'), (?, 100, 100, 0, 'X'), "
                                "(?, 800, 800, 0, 'E')"),
                 {kReparadora, kReparadora, kOutroFornecedor});
        QVERIFY(concluirFaturaCtrlepf(fatura(), sessao()).gravada);
        // The charge starts from the 5000.00 row: used becomes 1000.00 and available 4000.00, and
        // both go onto the 2000.00 row as well, replacing its 500 and 1500. The vCredito of each
        // row is kept.
        QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('|', cRS, vCredito, vUtilizado, vDisponivel, "
                                      "SIT_REG) ORDER BY cRS, vCredito SEPARATOR ';') "
                                      "FROM sis_rs_fornecedor_fin_credserv")),
                 QStringLiteral("7501|100.00|0.00|100.00|X;7501|2000.00|1000.00|4000.00|E;"
                                "7501|5000.00|1000.00|4000.00|E;7502|800.00|0.00|800.00|E"));
    }

    // A control billed meanwhile undoes the whole posting and says which.
    void jaFaturado()
    {
        // Changes the control behind the invoice's back, as another workstation would between the
        // search and the posting.
        executar(QStringLiteral("UPDATE OS_CTRLEPF SET SIT_PAG = 2 WHERE NR_CTRLEPF = 102"));
        const FaturaConcluida r = concluirFaturaCtrlepf(fatura(), sessao());
        // A control already billed is reported through the result, with gravada false and a
        // message, while a failing statement is thrown, as falhaNumPasso() checks.
        QVERIFY(!r.gravada);
        QVERIFY(r.aviso);
        QCOMPARE(r.aviso->texto, QStringLiteral("O CTRLEPF 102 JA FOI FATURADO - PESQUISE NOVAMENTE"));
        for (const char *t : {"fiscal_arqlf_nfseter_terceiro_rps", "FIN_DESPESA_ARQLDESP", "FIN_DESPESA",
                              "FIN_DESPESA_DUPLICATA", "FIN_DESPESA_CTRLEPF", "fiscal_arqlf_nfseter_terceiro"})
            QCOMPARE(contar(QString::fromLatin1(t)), 0);
        // Control 101 was free, so it must be open again after the refusal; otherwise it would
        // leave the search without having an invoice.
        QCOMPARE(valor(QStringLiteral("SELECT SIT_PAG FROM OS_CTRLEPF WHERE NR_CTRLEPF = 101")), QStringLiteral("1"));
        QCOMPARE(valor(QStringLiteral("SELECT vUtilizado FROM sis_rs_fornecedor_fin_credserv")), QStringLiteral("NULL"));
    }

    // A failure in any step leaves nothing behind and comes out naming its step;
    // the posting engine's statements on the posting record, the payable and the
    // bills name those writers.
    void falhaNumPasso_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("evento");
        QTest::addColumn<int>("procedimento"); // 0: the engine's own failure
        QTest::addColumn<QString>("nome");
        // The event follows what the step does to its table: INSERT where it adds a row, UPDATE
        // where it changes a row that already exists. The number and name are those the failure
        // must report.
        QTest::newRow("RPS") << QStringLiteral("fiscal_arqlf_nfseter_terceiro_rps") << QStringLiteral("INSERT") << 75
                             << QStringLiteral("GRAVAR_FISCAL_ARQLF_NFSETER_TERCEIRO_RPS");
        QTest::newRow("posting record") << QStringLiteral("FIN_DESPESA_ARQLDESP") << QStringLiteral("INSERT") << 83
                                        << QStringLiteral("GRAVAR_FIN_DESPESA_ARQLDESP");
        QTest::newRow("payable") << QStringLiteral("FIN_DESPESA") << QStringLiteral("INSERT") << 76
                                 << QStringLiteral("GRAVAR_FIN_DESPESA");
        // The payable's writer ties the posting record back to it.
        QTest::newRow("payable's link back") << QStringLiteral("FIN_DESPESA_ARQLDESP") << QStringLiteral("UPDATE") << 76
                                             << QStringLiteral("GRAVAR_FIN_DESPESA");
        QTest::newRow("bill") << QStringLiteral("FIN_DESPESA_DUPLICATA") << QStringLiteral("INSERT") << 77
                              << QStringLiteral("GRAVAR_FIN_DESPESA_DUPLICATA");
        QTest::newRow("links") << QStringLiteral("FIN_DESPESA_CTRLEPF") << QStringLiteral("INSERT") << 81
                               << QStringLiteral("GRAVAR_FIN_DESPESA_CTRLEPF");
        QTest::newRow("NFS-e") << QStringLiteral("fiscal_arqlf_nfseter_terceiro") << QStringLiteral("INSERT") << 74
                               << QStringLiteral("GRAVAR_FISCAL_ARQLF_NFSETER_TERCEIRO");
        QTest::newRow("controls") << QStringLiteral("OS_CTRLEPF") << QStringLiteral("UPDATE") << 80
                                  << QStringLiteral("GRAVAR_OS_CTRLEPF");
        QTest::newRow("supplier") << QStringLiteral("SIS_RS_FORNECEDOR") << QStringLiteral("UPDATE") << 60
                                  << QStringLiteral("GRAVAR_SIS_RS_FORNECEDOR");
        QTest::newRow("service credit") << QStringLiteral("sis_rs_fornecedor_fin_credserv") << QStringLiteral("UPDATE")
                                        << 61 << QStringLiteral("GRAVAR_SIS_RS_FORNECEDOR_FINANCEIRO_CREDSERV");
    }

    void falhaNumPasso()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, evento);
        QFETCH(int, procedimento);
        QFETCH(QString, nome);
        // The trigger raises an error before the first row is touched, so the steps ahead of it
        // have already written and their rows must be rolled back. Table and event are put in as
        // text because identifiers cannot be bound.
        executar(QStringLiteral("CREATE TRIGGER tst_falha_passo BEFORE %1 ON %2 FOR EACH ROW "
                                "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'")
                     .arg(evento, tabela));
        bool falhou = false;
        std::optional<FalhaDoPasso> passo;
        // A step's failure is copied out of its handler so that it can be checked later; a plain
        // database error leaves passo empty, which tells the two apart.
        try {
            concluirFaturaCtrlepf(fatura(), sessao());
        } catch (const FalhaDoPasso &f) {
            falhou = true;
            passo = f;
        } catch (const db::ErroBanco &) {
            falhou = true;
        }
        // Dropped before the first check, because a failing QVERIFY returns at once and would
        // leave the trigger in the database.
        executar(QStringLiteral("DROP TRIGGER tst_falha_passo"));
        QVERIFY(falhou);
        if (procedimento == 0) {
            QVERIFY(!passo);
        } else {
            QVERIFY(passo);
            QCOMPARE(passo->formulario, 701);
            QCOMPARE(passo->procedimento, procedimento);
            QCOMPARE(passo->nome, nome);
            // The database's own text has to survive inside the step's message, so that the cause
            // is not lost.
            QVERIFY(passo->mensagem().contains(QStringLiteral("falha de teste")));
        }
        for (const char *t : {"fiscal_arqlf_nfseter_terceiro_rps", "FIN_DESPESA_ARQLDESP", "FIN_DESPESA",
                              "FIN_DESPESA_DUPLICATA", "FIN_DESPESA_CTRLEPF", "fiscal_arqlf_nfseter_terceiro"})
            QCOMPARE(contar(QString::fromLatin1(t)), 0);
        // One control is billed before the posting starts. A count of 3 would mean that 101 and
        // 102 kept their mark after the rollback.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM OS_CTRLEPF WHERE SIT_PAG = 2")), QStringLiteral("1"));
        // Just the credit limit appears because the used and available amounts are still NULL and
        // CONCAT_WS skips them.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', vCredito, vUtilizado, vDisponivel) FROM "
                                      "sis_rs_fornecedor_fin_credserv")),
                 QStringLiteral("5000.00"));
    }

    // Two workstations (separate processes) bill the same controls: one posts,
    // the other is told and writes nothing.
    void duasEstacoes()
    {
        // QProcess can be neither copied nor moved, so the vector holds pointers to the processes.
        std::vector<std::unique_ptr<QProcess>> estacoes;
        // Both processes are started before either is waited for; waiting inside this loop would
        // run them one after the other and remove the competition.
        for (int id = 1; id <= 2; ++id) {
            auto p = std::make_unique<QProcess>();
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            // The program is looked for beside the test's own executable, so it has to be built
            // into the same directory.
            p->start(QCoreApplication::applicationDirPath() + QStringLiteral("/estacao_ctrlepf"), {QString::number(id)});
            estacoes.push_back(std::move(p));
        }
        int postaram = 0;
        for (auto &p : estacoes) {
            QVERIFY(p->waitForFinished(60000));
            QVERIFY(p->exitStatus() == QProcess::NormalExit);
            const int codigo = p->exitCode();
            // Exit code 0 counts as posted and 3 as refused. Any other code fails the test, so a
            // crash or a database error cannot pass for the expected refusal.
            QVERIFY2(codigo == 0 || codigo == 3, qPrintable(QString::number(codigo)));
            postaram += codigo == 0 ? 1 : 0;
        }
        QCOMPARE(postaram, 1);
        for (const char *t : {"fiscal_arqlf_nfseter_terceiro_rps", "FIN_DESPESA_ARQLDESP", "FIN_DESPESA",
                              "fiscal_arqlf_nfseter_terceiro"})
            QCOMPARE(contar(QString::fromLatin1(t)), 1);
        // One posting leaves two bills and two links; four of either would mean that both
        // workstations had written.
        QCOMPARE(contar(QStringLiteral("FIN_DESPESA_DUPLICATA")), 2);
        QCOMPARE(contar(QStringLiteral("FIN_DESPESA_CTRLEPF")), 2);
        // Both controls must point to the same payable, so that the invoice is not split between
        // the two workstations.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(DISTINCT NR_DESPESA) FROM OS_CTRLEPF WHERE NR_CTRLEPF IN (101, 102) "
                                      "AND SIT_PAG = 2")),
                 QStringLiteral("1"));
        QCOMPARE(valor(QStringLiteral("SELECT vUtilizado FROM sis_rs_fornecedor_fin_credserv")),
                 QStringLiteral("1000.00"));
    }

    void regraServico()
    {
        // A live supplier without a rule still gives a result, with its codes unset, so the caller
        // can tell it from a supplier that is not there.
        executar(QStringLiteral("DELETE FROM sis_rs_fornecedor_fin_servico WHERE CRS = ?"), {kReparadora});
        std::optional<RegraServico> g = lerRegraServico(kReparadora);
        QVERIFY(g);
        QVERIFY(!g->OPFI && !g->fOPFI && !g->tOPFI && !g->pOPFI && !g->TPAR);
        executar(QStringLiteral("INSERT INTO sis_rs_fornecedor_fin_servico (CRS, OPFI, fOPFI, TPAR, pOPFI) "
                                "VALUES (?, 999991, NULL, 2, NULL)"),
                 {kReparadora});
        g = lerRegraServico(kReparadora);
        QCOMPARE(g->OPFI, Codigo(999991));
        // The code is returned even though no operation name is found for it; the name is left
        // empty and the rule is not dropped.
        QCOMPARE(g->operacao, QString());
        QCOMPARE(g->TPAR, Codigo(2));
        executar(QStringLiteral("DELETE FROM sis_rs_fornecedor_fin_servico WHERE CRS = ?"), {kReparadora});
        // With SIT_REG X the supplier counts as deleted, and the reading then gives no result at
        // all.
        executar(QStringLiteral("UPDATE SIS_RS_FORNECEDOR SET SIT_REG = 'X' WHERE CRS = ?"), {kReparadora});
        QVERIFY(!lerRegraServico(kReparadora));
    }
};

// The class with Q_OBJECT is declared in this .cpp, so its generated .moc has to be included here,
// after the class, for the slots to be found and linked.
ARV_TEST_MAIN(tst_CtrlepfDespesaDados)
#include "tst_ctrlepf_despesa_dados.moc"
