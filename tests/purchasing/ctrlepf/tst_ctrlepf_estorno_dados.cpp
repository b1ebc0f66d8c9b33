/*
 * Checks, against a live test database, the routines that find a posted payable, list its bills
 * and payments, and reverse it. A test posts through postar, keeps the keys it returns, changes
 * rows by SQL where the case needs it, calls the routine and reads the tables back through valor.
 * Refusals and the full reversal are judged by comparing two results of retrato, one from before
 * and one from after. The tests share one database, so init must rebuild the data ahead of each.
 */
#include "purchasing/ctrlepf/ctrlepf_estorno_dados.h"

#include "fixture_ctrlepf.h"
#include "postagem_ctrlepf.h"
#include "teste_main.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <memory>

using namespace arv;
using namespace arv::compras;
using namespace arv::teste::ctrlepf;
using texto::Dinheiro;
using namespace Qt::StringLiterals;

namespace {

// Runs a one-value query on a connection it asks for at each call. An empty result becomes the
// text NULL, so a failed QCOMPARE shows that nothing was found.
QString valor(const QString &sql, const db::Parametros &p = {})
{
    db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
    return c.valor(sql, p).value_or(u"NULL"_s);
}

// Every row a posting writes or marks, one part each, to compare before and after.
QStringList retrato()
{
    QStringList r;
    // Each list is sorted inside its GROUP_CONCAT, so the order in which the server returns rows
    // can't make two snapshots differ. CONCAT_WS skips NULLs; the control columns go through
    // IFNULL so that each keeps its place as '-'. In the credit part a NULL used amount counts as
    // 0 and a NULL available one as the whole credit, so an untouched row reads like one with
    // nothing in use.
    for (const QString &sql :
         {u"SELECT GROUP_CONCAT(RPS_TERC ORDER BY RPS_TERC) FROM fiscal_arqlf_nfseter_terceiro_rps"_s,
          u"SELECT GROUP_CONCAT(CONCAT_WS(':', NR_DESPESA, RPS_terc, vTotBC_ISS) ORDER BY NR_DESPESA) "
          "FROM fiscal_arqlf_nfseter_terceiro"_s,
          u"SELECT GROUP_CONCAT(CONCAT_WS(':', NR_DESPESA, nLDesp, SPS) ORDER BY NR_DESPESA) FROM FIN_DESPESA"_s,
          u"SELECT GROUP_CONCAT(CONCAT_WS(':', NR_DUPLICATA, NR_DESPESA, SPS) ORDER BY NR_DUPLICATA) "
          "FROM FIN_DESPESA_DUPLICATA"_s,
          u"SELECT GROUP_CONCAT(CONCAT_WS(':', NR_DESPESA, NR_CTRLEPF) ORDER BY NR_DESPESA, NR_CTRLEPF) "
          "FROM FIN_DESPESA_CTRLEPF"_s,
          u"SELECT GROUP_CONCAT(nLDesp ORDER BY nLDesp) FROM FIN_DESPESA_ARQLDESP"_s,
          u"SELECT GROUP_CONCAT(CONCAT_WS(':', NR_CTRLEPF, SIT_PAG, IFNULL(NR_DESPESA, '-'), IFNULL(mDFat, '-'), "
          "IFNULL(NR_NFFAT, '-'), IFNULL(DT_NFFAT, '-')) ORDER BY NR_CTRLEPF) FROM OS_CTRLEPF"_s,
          u"SELECT COUNT(*) FROM fin_despesa_duplicata_baixa"_s,
          u"SELECT COUNT(*) FROM SIS_REG_ESTORNO"_s,
          u"SELECT COUNT(*) FROM SIS_REG_ESTORNO_DETALHE"_s,
          u"SELECT CONCAT_WS(':', COALESCE(vUtilizado, 0) + 0, COALESCE(vDisponivel, vCredito) + 0) "
          "FROM sis_rs_fornecedor_fin_credserv WHERE cRS = 7501"_s})
        r << valor(sql);
    return r;
}

} // namespace

// Qt Test runs init before each test and before each data row; recusa_data only supplies the rows
// for recusa.
class tst_CtrlepfEstornoDados : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // The settlement tables are emptied on top of montar because tests insert settlements
        // under fixed numbers such as 901 and count rows; a leftover would clash or add rows. The
        // lines in fin_conta_opcx_baixa_ARQDADOS go before the settlements they name by nBAIXA.
        montar();
        executar(u"DELETE FROM fin_despesa_duplicata_baixa"_s);
        executar(u"DELETE FROM fin_conta_opcx_baixa_ARQDADOS"_s);
        executar(u"DELETE FROM fin_conta_opcx_baixa"_s);
    }

    // Post then reverse: every posted row gone, the controls unbilled, the credit
    // as before, nothing recorded; the other payable of the repairer untouched.
    void estornoCompleto()
    {
        const QStringList antes = retrato();
        const FaturaConcluida a = postar({101, 102}, u"4321"_s, 1000, 2);
        const QStringList soB = retrato();
        const FaturaConcluida b = postar({103}, u"4322"_s, 80, 1);
        // Both postings draw on the same credit: 1000 + 80 = 1080 used, and 5000 - 1080 = 3920
        // left.
        QCOMPARE(valor(u"SELECT CONCAT_WS(':', COALESCE(vUtilizado, 0), vDisponivel) FROM sis_rs_fornecedor_fin_credserv "
                       "WHERE cRS = ?"_s,
                       {kReparadora}),
                 u"1080.00:3920.00"_s);
        // Read after both postings: the reversal must leave this value as the postings left it,
        // not move it back.
        const QString ucto = valor(u"SELECT DT_UCTO FROM SIS_RS_FORNECEDOR WHERE CRS = ?"_s, {kReparadora});

        const EstornoCtrlepf r = ESTORNAR_LANCAMENTO_DESPESA_CTRLEPF(a.NR_DESPESA);
        QVERIFY(r.estornado);
        QVERIFY(!r.aviso);
        QCOMPARE(r.controles, (std::vector<qint32>{101, 102}));
        // Each table is checked by the key that ties it to the posting: RPS_TERC for these two,
        // NR_DESPESA for the next three, nLDesp for FIN_DESPESA_ARQLDESP.
        for (const QString &t : {u"fiscal_arqlf_nfseter_terceiro_rps WHERE RPS_TERC = ?"_s,
                                 u"fiscal_arqlf_nfseter_terceiro WHERE RPS_terc = ?"_s})
            QCOMPARE(valor(u"SELECT COUNT(*) FROM "_s + t, {a.RPS_TERC}), u"0"_s);
        for (const QString &t : {u"FIN_DESPESA"_s, u"FIN_DESPESA_DUPLICATA"_s, u"FIN_DESPESA_CTRLEPF"_s})
            QCOMPARE(valor(u"SELECT COUNT(*) FROM "_s + t + u" WHERE NR_DESPESA = ?"_s, {a.NR_DESPESA}), u"0"_s);
        QCOMPARE(valor(u"SELECT COUNT(*) FROM FIN_DESPESA_ARQLDESP WHERE nLDesp = ?"_s, {a.nLDesp}), u"0"_s);
        // SIT_PAG must be back at 1 and the four billing columns NULL. Without IFNULL, CONCAT_WS
        // would drop the NULLs, and 101:1:-:-:-:- would read 101:1 without telling which columns
        // were cleared.
        QCOMPARE(valor(u"SELECT GROUP_CONCAT(CONCAT_WS(':', NR_CTRLEPF, SIT_PAG, IFNULL(NR_DESPESA, '-'), "
                       "IFNULL(mDFat, '-'), IFNULL(NR_NFFAT, '-'), IFNULL(DT_NFFAT, '-')) ORDER BY NR_CTRLEPF) "
                       "FROM OS_CTRLEPF WHERE NR_CTRLEPF IN (101, 102)"_s),
                 u"101:1:-:-:-:-,102:1:-:-:-:-"_s);
        // The other payable keeps everything, the credit gives back 1.000,00 only.
        QCOMPARE(valor(u"SELECT CONCAT_WS(':', SIT_PAG, NR_DESPESA, NR_NFFAT) FROM OS_CTRLEPF WHERE NR_CTRLEPF = 103"_s),
                 u"2:"_s + QString::number(b.NR_DESPESA) + u":4322"_s);
        QCOMPARE(valor(u"SELECT COUNT(*) FROM FIN_DESPESA_DUPLICATA WHERE NR_DESPESA = ?"_s, {b.NR_DESPESA}), u"1"_s);
        QCOMPARE(valor(u"SELECT CONCAT_WS(':', COALESCE(vUtilizado, 0), vDisponivel) FROM sis_rs_fornecedor_fin_credserv "
                       "WHERE cRS = ?"_s,
                       {kReparadora}),
                 u"80.00:4920.00"_s);
        QCOMPARE(valor(u"SELECT DT_UCTO FROM SIS_RS_FORNECEDOR WHERE CRS = ?"_s, {kReparadora}), ucto);

        // Reversing the other too leaves every row as before both postings, the credit included.
        Q_UNUSED(soB);
        QVERIFY(ESTORNAR_LANCAMENTO_DESPESA_CTRLEPF(b.NR_DESPESA).estornado);
        QCOMPARE(retrato(), antes);
    }

    // A bill settled or no longer open, or a closed payable: refused with the
    // message, nothing written.
    void recusa_data()
    {
        QTest::addColumn<QString>("mudanca");
        QTest::addColumn<QString>("mensagem");
        // Each mudanca is one statement with a single parameter, the payable's number, which
        // recusa runs between the posting and the reversal. Here only the higher of the two bills
        // is settled: one is enough to refuse the whole payable.
        QTest::newRow("one bill settled")
            << u"INSERT INTO fin_despesa_duplicata_baixa (nBAIXA, NR_DUPLICATA) SELECT 1, MAX(NR_DUPLICATA) "
               "FROM FIN_DESPESA_DUPLICATA WHERE NR_DESPESA = ?"_s
            << kDespesaEncerrada;
        QTest::newRow("one bill off 730")
            << u"UPDATE FIN_DESPESA_DUPLICATA SET SPS = 731 WHERE NR_DESPESA = ? ORDER BY NR_DUPLICATA LIMIT 1"_s
            << kDespesaEncerrada;
        QTest::newRow("payable closed") << u"UPDATE FIN_DESPESA SET SPS = 731 WHERE NR_DESPESA = ?"_s
                                        << kDespesaEncerrada;
        // The key moves up by 1000 while the bills and control links keep the old number, so the
        // reversal looks for a payable that is no longer there and answers with the other message.
        QTest::newRow("payable gone") << u"UPDATE FIN_DESPESA SET NR_DESPESA = NR_DESPESA + 1000 WHERE NR_DESPESA = ?"_s
                                      << kDespesaNaoLocalizada;
    }

    void recusa()
    {
        QFETCH(QString, mudanca);
        QFETCH(QString, mensagem);
        const FaturaConcluida a = postar({101, 102}, u"4321"_s, 1000, 2);
        executar(mudanca, {a.NR_DESPESA});
        // Taken after the change, not after the posting, so the change itself is in both snapshots
        // and a difference can only come from the reversal.
        const QStringList antes = retrato();
        const EstornoCtrlepf r = ESTORNAR_LANCAMENTO_DESPESA_CTRLEPF(a.NR_DESPESA);
        QVERIFY(!r.estornado);
        QVERIFY(r.aviso);
        QCOMPARE(r.aviso->texto, mensagem);
        QVERIFY(r.controles.empty());
        QCOMPARE(retrato(), antes);
    }

    // The search: by the billing invoice or the payable, the repairer's only, the
    // lowest payable when several match, the closed one named but refused.
    void localizar()
    {
        const FaturaConcluida a = postar({101}, u"4321"_s, 600, 1);
        const FaturaConcluida b = postar({102}, u"4321"_s, 400, 1);
        QVERIFY(a.NR_DESPESA < b.NR_DESPESA);

        // The arguments are supplier, invoice and payable; std::nullopt leaves that condition out.
        // Invoice 4321 alone matches both payables, the payable's number alone picks b, and with
        // both given both must hold, which leaves b again.
        DespesaLocalizada d = localizarDespesaCtrlepf(kReparadora, 4321, std::nullopt);
        QVERIFY(d.aceita);
        QCOMPARE(d.NR_DESPESA, std::optional<qint32>(a.NR_DESPESA));
        QVERIFY(!d.aviso);
        d = localizarDespesaCtrlepf(kReparadora, std::nullopt, b.NR_DESPESA);
        QCOMPARE(d.NR_DESPESA, std::optional<qint32>(b.NR_DESPESA));
        d = localizarDespesaCtrlepf(kReparadora, 4321, b.NR_DESPESA);
        QCOMPARE(d.NR_DESPESA, std::optional<qint32>(b.NR_DESPESA));

        for (const auto &[fornecedor, nota] : {std::pair{kOutroFornecedor, 4321}, std::pair{kReparadora, 9999}}) {
            d = localizarDespesaCtrlepf(fornecedor, nota, std::nullopt);
            QVERIFY(!d.aceita);
            QVERIFY(!d.NR_DESPESA);
            QCOMPARE(d.aviso->texto, kDespesaNaoLocalizada);
        }

        // Payable b is still open and carries the same invoice, yet the search does not pass on to
        // it: the closed one stays the match, and the caller gets its number together with the
        // refusal.
        executar(u"UPDATE FIN_DESPESA SET SPS = 731 WHERE NR_DESPESA = ?"_s, {a.NR_DESPESA});
        d = localizarDespesaCtrlepf(kReparadora, 4321, std::nullopt);
        QVERIFY(!d.aceita);
        QCOMPARE(d.NR_DESPESA, std::optional<qint32>(a.NR_DESPESA));
        QCOMPARE(d.aviso->texto, kDespesaEncerrada);

        // A billed control without its payable: refused without a message.
        executar(u"UPDATE OS_CTRLEPF SET NR_NFFAT = 777 WHERE NR_CTRLEPF = 104"_s);
        d = localizarDespesaCtrlepf(kReparadora, 777, std::nullopt);
        QVERIFY(!d.aceita);
        QVERIFY(!d.NR_DESPESA);
        QVERIFY(!d.aviso);
    }

    // One row per bill and settlement line, with the payable's party named
    // through the party-type map.
    void duplicatas()
    {
        const FaturaConcluida a = postar({101, 102}, u"4321"_s, 1000, 2);
        const QString primeira =
            valor(u"SELECT MIN(NR_DUPLICATA) FROM FIN_DESPESA_DUPLICATA WHERE NR_DESPESA = ?"_s, {a.NR_DESPESA});
        // Two settlement lines on the first bill, 100 + 376.75 = 476.75. The amounts per bill are
        // in fin_conta_opcx_baixa_ARQDADOS, the dates in fin_conta_opcx_baixa.
        executar(u"INSERT INTO fin_conta_opcx_baixa (nBAIXA, DT_PAGO, vTotPAGO) VALUES (901, '2024-06-01', 100), "
                 "(902, '2024-06-05', 376.75)"_s);
        executar(u"INSERT INTO fin_conta_opcx_baixa_ARQDADOS (nBAIXA, NR_DUPLICATA, vPAGO) VALUES (901, ?, 100), "
                 "(902, ?, 376.75)"_s,
                 {primeira, primeira});
        const std::vector<QStringList> d = duplicatasDaDespesa(a.NR_DESPESA, 2000);
        // The first bill repeats once per settlement line, so d[0] and d[1] are that bill and d[2]
        // is the second one: 2 + 1 = 3 rows.
        QCOMPARE(d.size(), size_t(3));
        QCOMPARE(d[0].size(), 16);
        QCOMPARE(d[0][0], QStringLiteral("%1").arg(primeira.toInt(), 9, 10, QLatin1Char('0')));
        QCOMPARE(d[1][0], d[0][0]);
        QCOMPARE(d[0][1], u"001/002"_s);
        QCOMPARE(d[2][1], u"002/002"_s);
        QCOMPARE(d[0][2], u"REPARADORA TESTE"_s);
        QCOMPARE(d[0][3], u"20/06/2024"_s);
        QCOMPARE(d[0][4], d[0][7]);
        // The posting leaves the payable's own document number empty.
        QCOMPARE(d[0][8], QString());
        QCOMPARE(d[0][12], u"Despesas com Tercerização"_s);
        QCOMPARE((QStringList{d[0][13], d[0][14], d[1][13], d[1][14]}),
                 (QStringList{u"01/06/2024"_s, u"100,00"_s, u"05/06/2024"_s, u"376,75"_s}));
        QCOMPARE(d[2][13], QString());
        QCOMPARE(d[2][14], QString());
        // The bills add up to the payable, to the cent.
        Dinheiro soma;
        // Row 1 repeats the bill of row 0, so adding it would count that bill twice.
        for (int i : {0, 2})
            soma += *Dinheiro::doBrasil(d[i][7]);
        QCOMPARE(soma.paraBanco(), valor(u"SELECT vDESPESA FROM FIN_DESPESA WHERE NR_DESPESA = ?"_s, {a.NR_DESPESA}));

        executar(u"UPDATE FIN_DESPESA SET NR_DF = 1234, DT_DF = NULL WHERE NR_DESPESA = ?"_s, {a.NR_DESPESA});
        QCOMPARE(duplicatasDaDespesa(a.NR_DESPESA, 2000)[0][8], u"000001234 - "_s);
        executar(u"UPDATE FIN_DESPESA SET DT_DF = '2024-05-15' WHERE NR_DESPESA = ?"_s, {a.NR_DESPESA});
        QCOMPARE(duplicatasDaDespesa(a.NR_DESPESA, 2000)[0][8], u"000001234 - 15/05/2024"_s);

        // A party type without a register names nobody; a cancelled payable shows nothing.
        executar(u"UPDATE FIN_DESPESA SET IDtRS = 26 WHERE NR_DESPESA = ?"_s, {a.NR_DESPESA});
        QCOMPARE(duplicatasDaDespesa(a.NR_DESPESA, 2000)[0][2], QString());
        executar(u"UPDATE FIN_DESPESA SET SIT_REG = 'X' WHERE NR_DESPESA = ?"_s, {a.NR_DESPESA});
        QVERIFY(duplicatasDaDespesa(a.NR_DESPESA, 2000).empty());

        // The payment information: one row per live bill, with what the settlement
        // chain paid on it; the open bill shows nothing paid, though the posting wrote
        // its full value into its own paid column.
        executar(u"INSERT INTO fin_despesa_duplicata_baixa (nBAIXA, NR_DUPLICATA, vPAGO, DT_PAGO) VALUES "
                 "(901, ?, 100.00, '2024-06-01'), (902, ?, 376.75, '2024-06-05')"_s,
                 {primeira, primeira});
        // Separates a stored zero from no value: vTroco 0 must show as 0,00 and NULL as a blank
        // cell.
        executar(u"UPDATE FIN_DESPESA_DUPLICATA SET vTroco = IF(NR_DUPLICATA = ?, 0, NULL) WHERE NR_DESPESA = ?"_s,
                 {primeira, a.NR_DESPESA});
        const std::vector<QStringList> p = pagamentosDaDespesa(a.NR_DESPESA);
        QCOMPARE(p.size(), size_t(2));
        QCOMPARE(p[0].size(), 4);
        QCOMPARE(p[0][1], u"476,75"_s);
        QCOMPARE(p[0][3], u"0,00"_s);
        QCOMPARE(p[1][1], QString());
        QCOMPARE(p[1][3], QString());

        // A bill paid with two company cards still shows its payment once.
        executar(u"INSERT INTO fin_opfi_despesa_ccredito (NR_duplicata, NR_CCREDITODEB) VALUES (?, 7001), (?, 7002)"_s,
                 {primeira, primeira});
        const std::vector<QStringList> comCartoes = pagamentosDaDespesa(a.NR_DESPESA);
        QCOMPARE(comCartoes.size(), size_t(2));
        QCOMPARE(comCartoes[0][1], u"476,75"_s);
        QCOMPARE(comCartoes[1][1], QString());
    }

    // The reading stops one row past the limit, which tells the caller there are more.
    void limiteDeLinhas()
    {
        const FaturaConcluida a = postar({101}, u"4321"_s, 600, 1);
        // The four derived tables multiply to 10 x 10 x 10 x 3 = 3000 rows, cut to 2004. With the
        // posted bill that makes 2005, more than the 2001 the first call may return, so the limit
        // and not the data ends the reading.
        executar(u"INSERT INTO FIN_DESPESA_DUPLICATA (NR_DESPESA, NR_PAR, vDUPLICATA, SPS, SIT_REG) "
                 "SELECT ?, 'X', 1, 730, 'E' FROM (SELECT 0 AS d UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 "
                 "UNION ALL SELECT 4 UNION ALL SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 "
                 "UNION ALL SELECT 9) AS a, (SELECT 0 AS d UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 "
                 "UNION ALL SELECT 4 UNION ALL SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 "
                 "UNION ALL SELECT 9) AS b, (SELECT 0 AS d UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 "
                 "UNION ALL SELECT 4 UNION ALL SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 "
                 "UNION ALL SELECT 9) AS c, (SELECT 0 AS d UNION ALL SELECT 1 UNION ALL SELECT 2) AS e LIMIT 2004"_s,
                 {a.NR_DESPESA});
        QCOMPARE(duplicatasDaDespesa(a.NR_DESPESA, 2000).size(), size_t(2001));
        QCOMPARE(duplicatasDaDespesa(a.NR_DESPESA, 10).size(), size_t(11));
    }

    // Two workstations (separate processes) reversing one payable at once: one
    // reverses, the other is told and writes nothing.
    void duasEstacoes()
    {
        const FaturaConcluida a = postar({101, 102}, u"4321"_s, 1000, 2);
        std::vector<std::unique_ptr<QProcess>> estacoes;
        // Both processes start before either is waited for, so that they overlap; waiting inside
        // this loop would run them one after the other. The helper program must sit beside the
        // test's own executable. QProcess can't be copied or moved, hence the pointers.
        for (int id : {1, 2}) {
            auto p = std::make_unique<QProcess>();
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(QCoreApplication::applicationDirPath() + u"/estacao_ctrlepf"_s,
                     {u"estornar"_s, QString::number(a.NR_DESPESA), QString::number(id)});
            estacoes.push_back(std::move(p));
        }
        QList<int> saidas;
        for (auto &p : estacoes) {
            QVERIFY(p->waitForFinished(120000));
            QVERIFY(p->exitStatus() == QProcess::NormalExit);
            saidas << p->exitCode();
        }
        // Either process may win, so the exit codes are sorted: one 0 and one 3 are expected, in
        // whichever order they came.
        std::sort(saidas.begin(), saidas.end());
        QCOMPARE(saidas, (QList<int>{0, 3}));
        QCOMPARE(valor(u"SELECT COUNT(*) FROM FIN_DESPESA WHERE NR_DESPESA = ?"_s, {a.NR_DESPESA}), u"0"_s);
        QCOMPARE(valor(u"SELECT GROUP_CONCAT(SIT_PAG ORDER BY NR_CTRLEPF) FROM OS_CTRLEPF WHERE NR_CTRLEPF IN (101, 102)"_s),
                 u"1,1"_s);
        // The credit is given back once: 1000 - 1000 = 0 used and 5000 available. A second return
        // of the same 1000 would move these figures.
        QCOMPARE(valor(u"SELECT CONCAT_WS(':', COALESCE(vUtilizado, 0), vDisponivel) FROM sis_rs_fornecedor_fin_credserv "
                       "WHERE cRS = ?"_s,
                       {kReparadora}),
                 u"0.00:5000.00"_s);
    }
};

// The class carries Q_OBJECT and is declared in a .cpp, so the .moc include that follows is needed
// to build its meta-object code.
ARV_TEST_MAIN(tst_CtrlepfEstornoDados)
#include "tst_ctrlepf_estorno_dados.moc"
