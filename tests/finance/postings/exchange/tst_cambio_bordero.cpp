/*
 * Tests the life of an exchange operation against a real database: titles are staged in the zxtemp
 * work tables under a trade number, the closing turns them into a payable, its bills, an operation
 * and its bordero, and an abort or a reversal takes the result back. Small helpers build the
 * column lists and stage one title at a time, and init resets the tables so that a test starts
 * from the same four invoices. Refusals come back as values and database failures as exceptions;
 * tests of either compare row counts taken before and after. Races between workstations are run
 * with real child processes that print their answer.
 */
#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/falha_passo.h"
#include "finance/ledger/cadeia_baixa.h"
#include "finance/postings/exchange/cambio_bordero.h"

#include "../../ledger/fixture_lancamentos.h"
#include "teste_main.h"

#include <QProcess>
#include <QVariant>

#include <memory>
#include <optional>

using namespace arv;
using namespace arv::lancamentos;
using namespace arv::teste::lancamentos;
using namespace Qt::Literals::StringLiterals;

namespace {

// Opens by the same name that the worker program uses, so the test and its child processes work on
// the same tables.
db::Conexao conexao()
{
    return db::ABRIR_CONEXAO(u"ARVENTIS"_s);
}

// A staged title as the screen writes it: deposit date, face, an eight-decimal
// period rate and its own discount.
cambio::Colunas titulo(const QString &deposito, const QString &face, const QString &desconto)
{
    // The name carries an apostrophe, so a value pasted into SQL without escaping would break the
    // insert. vLIQUIDO repeats the face instead of face less discount, which keeps it distinct
    // from the net total that the closing receives in its header.
    return {{u"vFATURA"_s, face},          {u"DT_VCTO"_s, deposito},      {u"SACADO"_s, u"CLIENTE D'AVILA"_s},
            {u"vFACE"_s, face},            {u"Dias_Dep"_s, 30},           {u"TxJr"_s, u"3.5"_s},
            {u"JrOper"_s, u"4.12345678"_s}, {u"vJUROS"_s, desconto},      {u"vLIQUIDO"_s, face},
            {u"vTotDescOper"_s, desconto}, {u"Especie_Titulo"_s, u"DUPLICATA"_s}, {u"SIT_REG"_s, u"E"_s}};
}

// Columns of the trade's own row. They matter when a trade is opened; later titles of an existing
// trade can be staged with an empty list, as estatisticasDaOperacao does.
cambio::Colunas cabecalho()
{
    return {{u"IDtTroca"_s, 2}, {u"CRS"_s, 41}, {u"DT_OPER"_s, u"2020-09-01"_s}, {u"SIT_REG"_s, u"E"_s}};
}

// Without a trade number the staging opens a new trade. The trade number comes back, or 0 after a
// refusal whose text is logged, so a caller that compares the result with its trade also proves
// that nothing was refused.
qint64 encenar(std::optional<qint64> troca, qint64 fatura, const QString &deposito, const QString &face,
               const QString &desconto)
{
    db::Conexao c = conexao();
    const cambio::Encenacao e = cambio::encenarTitulo(c, troca, cabecalho(), fatura, titulo(deposito, face, desconto));
    if (e.recusa)
        qWarning() << e.recusa->texto;
    return e.recusa ? 0 : e.nTroca;
}

// The totals are fixed and fit the three titles of fechamentoGravaTudoEmOrdem: faces 1000 + 2500 +
// 500 = 4000, discounts 100 + 150 + 50 = 300, net 3700. Tests that stage fewer titles pass the
// same header, so they do not check these amounts. Revenue 77 is only a number here; the full
// reversal test inserts the row itself.
cambio::Fechamento fechamento(qint64 troca, const db::Sessao &s)
{
    cambio::Fechamento f;
    f.nTroca = troca;
    f.NR_RECEITA = 77;
    f.PSE = 4110;
    f.despesa = cambio::despesaDaOperacao({34701, 4110, 41, 1, texto::Taxa::deInteiro(1), QDate(2020, 9, 1), troca});
    f.operacao = {{u"IDtCambio"_s, 2}, {u"CRS"_s, 41}, {u"DT_OPER"_s, u"2020-09-01"_s}, {u"vFACE"_s, u"4000.00"_s},
                  {u"vLIQUIDO"_s, u"3700.00"_s}, {u"vTotDescOper"_s, u"300.00"_s}, {u"cMO"_s, 1}, {u"CCSP"_s, 979}};
    (void)s;
    return f;
}

// Runs the workstations at once; their printed answers, in start order.
QStringList estacoes(const std::vector<QStringList> &argumentos)
{
    // Held by pointer because a QProcess can be neither copied nor moved into a vector.
    std::vector<std::unique_ptr<QProcess>> ps;
    for (const QStringList &a : argumentos) {
        auto p = std::make_unique<QProcess>();
        // Error output goes straight to the test's own, which leaves only the answer line on
        // standard output.
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // start does not wait for the program to finish, so all of them are running before the
        // loop below waits for the first. The worker has to be built into the same folder as this
        // test.
        p->start(QCoreApplication::applicationDirPath() + u"/trabalhador_cambio"_s, a);
        ps.push_back(std::move(p));
    }
    QStringList r;
    for (auto &p : ps) {
        // Up to two minutes for each process. One that fails prints nothing on standard output and
        // yields an empty string, which matches no expected answer.
        p->waitForFinished(120000);
        r << QString::fromUtf8(p->readAllStandardOutput()).trimmed();
    }
    return r;
}

// Used twice: init empties these tables and escritas counts them. A table added here is covered by
// both.
const QStringList kTabelas{u"zxtemp_cambio"_s, u"zxtemp_cambio_bordero"_s, u"fin_cambio"_s, u"fin_cambio_bordero"_s};

} // namespace

// Each slot stages its own titles and depends on no other slot. The session is the only state kept
// between them.
class tst_CambioBordero : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    // A picture of what has been written, to compare before and after a refused or failed call.
    // For the tables added here it sees the number of rows only, so a changed value in an existing
    // row does not show.
    QStringList escritas()
    {
        QStringList r = contagens();
        for (const QString &t : kTabelas)
            r << t + u'=' + QString::number(contar(t));
        return r;
    }

private Q_SLOTS:
    void initTestCase() { sessao_ = sessao(); }

    // Qt Test calls this before each test and each data row, so the rows of a _data table do not
    // see each other's staging.
    void init()
    {
        limparEscritas();
        teste::BancoTeste::atual().limpar(u"arventis"_s, kTabelas);
        // Replaced by number, not by emptying the table. Invoice 14 has SPS 940 where the others
        // have 790, and that makes it the one refused as not open. The due dates of 11 and 12
        // differ from the deposit dates staged later (2020-10-03 against 2020-10-05), so the
        // checks can tell which of the two was written.
        rodar(u"DELETE FROM fin_receita_fatura WHERE NR_FATURA IN (11, 12, 13, 14);"
              "INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, NR_PAR, DT_VCTO, cMO, vFATURA, SPS, SIT_REG) VALUES "
              "(11, 1, '001/004', '2020-10-03', 1, 1000.00, 790, 'E'), (12, 1, '002/004', '2020-11-02', 1, 2500.00, 790, 'E'),"
              "(13, 1, '003/004', '2020-12-01', 1, 500.00, 790, 'E'), (14, 1, '004/004', '2020-12-20', 1, 80.00, 940, 'E');"_s);
    }

    // Three titles staged and closed: every row of the closing, to the cent.
    void fechamentoGravaTudoEmOrdem()
    {
        // The first title opens the trade and the next two join it, hence the single row in
        // zxtemp_cambio for three in the bordero.
        const qint64 troca = encenar(std::nullopt, 11, u"2020-10-05"_s, u"1000.00"_s, u"100.00"_s);
        QVERIFY(troca > 0);
        QCOMPARE(encenar(troca, 12, u"2020-11-03"_s, u"2500.00"_s, u"150.00"_s), troca);
        QCOMPARE(encenar(troca, 13, u"2020-12-01"_s, u"500.00"_s, u"50.00"_s), troca);
        QCOMPARE(contar(u"zxtemp_cambio"_s), 1);
        QCOMPARE(lista(u"SELECT NR_FATURA, DT_VCTO, vFACE, JrOper, vTotDescOper FROM zxtemp_cambio_bordero "
                       "WHERE nTroca = ? ORDER BY nBordero"_s, {troca}),
                 u"11|2020-10-05|1000.00|4.12345678|100.00;12|2020-11-03|2500.00|4.12345678|150.00;"
                 "13|2020-12-01|500.00|4.12345678|50.00"_s);

        db::Conexao c = conexao();
        const cambio::OperacaoFechada r = cambio::fecharOperacao(c, fechamento(troca, sessao_), sessao_);
        QVERIFY(!r.recusa);
        QCOMPARE(r.titulos, 3);

        // The payable's total is the sum of the faces, 1000 + 2500 + 500, not the net 3700. The
        // first arg fills both %1 with the trade, the second fills %2 with the number the closing
        // returned.
        QCOMPARE(lista(u"SELECT IDtDESPESA, vTotLDesp, vTotServ, vTotVda, vTotTransp, vTotEntrega, vTotSegurado, "
                       "vTotOutros, cMO, DOCUMENTO, CTRLE, NR_CTRLE, PSE, NR_DESPESA FROM FIN_DESPESA_ARQLDESP"_s),
                 u"17|4000.00|0.00|0.00|0.00|0.00|0.00|4000.00|1|CAMBIO .:%1|CAMBIO|%1|4110|%2"_s.arg(troca)
                     .arg(r.NR_DESPESA));
        // The payable falls due with its last title, on 2020-12-01.
        QCOMPARE(lista(u"SELECT IDoOF, DT_DESPESA, CCSP, IDtRS, CRS, vOrig, vDESPESA, vPag, DT_VCTO, fOPFI, OPFI, "
                       "DOCUMENTO, SPS, SIT_DUPLI, CMZ, CAF FROM FIN_DESPESA"_s),
                 u"2|2020-09-01|1979|47|41|4000.00|4000.00|4000.00|2020-12-01|1|3|CAMBIO .:%1|730|E|0|0"_s.arg(troca));
        // One bill for each title, numbered by position over count and due on the deposit date:
        // invoice 11 gives 2020-10-05 and not its own 2020-10-03.
        QCOMPARE(lista(u"SELECT NR_PAR, DT_VCTO, vDUPLICATA, DT_DUPLI, PGB, SPS FROM FIN_DESPESA_DUPLICATA "
                       "ORDER BY NR_DUPLICATA"_s),
                 u"001/003|2020-10-05|1000.00|2020-10-05|S|730;002/003|2020-11-03|2500.00|2020-11-03|S|730;"
                 "003/003|2020-12-01|500.00|2020-12-01|S|730"_s);
        // All titles have 30 days and the same rate, so the weighted averages equal the single
        // values. The average interest is rounded to two decimals, 4.12345678 to 4.12, before it
        // fills a column of four.
        QCOMPARE(lista(u"SELECT nCAMBIO, nTroca, NR_RECEITA, NR_DESPESA, vFACE, vLIQUIDO, QTDE_TITULOS, MAIOR_VCTO, "
                       "MENOR_VCTO, Prz_MEDIO, Juros_Medio, SPS, SIT_REG FROM fin_cambio"_s),
                 u"%1|%2|77|%3|4000.00|3700.00|3|2020-12-01|2020-10-05|30.0000|4.1200|999|E"_s.arg(r.nCambio).arg(troca)
                     .arg(r.NR_DESPESA));
        // The bordero keeps the rate with its eight decimals; only the average in the header is
        // rounded.
        QCOMPARE(lista(u"SELECT nCAMBIO, NR_FATURA, DT_VCTO, vFACE, JrOper, vTotDescOper, SPS FROM fin_cambio_bordero "
                       "ORDER BY nBordero"_s),
                 u"%1|11|2020-10-05|1000.00|4.12345678|100.00|999;%1|12|2020-11-03|2500.00|4.12345678|150.00|999;"
                 "%1|13|2020-12-01|500.00|4.12345678|50.00|999"_s.arg(r.nCambio));
        // One origin row for the revenue: the closing's.
        QCOMPARE(lista(u"SELECT nCambio, nr_receita, nEmprestimo, PSE, SIT_REG FROM fin_receita_arqlancamento"_s),
                 u"%1|77|<null>|4110|E"_s.arg(r.nCambio));
        // The work rows stay.
        QCOMPARE(contar(u"zxtemp_cambio_bordero"_s), 3);
    }

    // The statistics of a new operation, from its titles as the closing reads them:
    // three cheques of 1.000,00, 2.500,00 and 500,00 deposited after 30, 62 and 91 days,
    // the first two clearing in 1 and 2 days. Average term 230 500 / 4 000 = 57,63;
    // floats 3 / 3 = 1, 6 000 / 4 000 = 1,5 and 5 660 / 3 790 = 1,49; average
    // interest 23 050 / 4 000 = 5,76 percent; the deposit dates' range.
    void estatisticasDaOperacao()
    {
        const auto cheque = [](const char *deposito, const char *face, const char *compra, int dias, QVariant comp,
                               const char *taxa) {
            cambio::Colunas c{{u"vFATURA"_s, QString::fromLatin1(face)}, {u"DT_VCTO"_s, QString::fromLatin1(deposito)},
                              {u"vFACE"_s, QString::fromLatin1(face)},   {u"vCOMPRA"_s, QString::fromLatin1(compra)},
                              {u"Dias_Dep"_s, dias},                     {u"JrOper"_s, QString::fromLatin1(taxa)},
                              {u"Especie_Titulo"_s, u"CHEQUE"_s},         {u"SIT_REG"_s, u"E"_s}};
            // An invalid QVariant becomes a database null. The third cheque uses this: it adds
            // nothing to the sums of clearing days, but still counts in the divisors, so the mean
            // is (1 + 2 + 0) / 3 = 1.
            c.emplace_back(u"dias_Comp"_s, comp.isValid() ? db::Valor(comp.toInt()) : db::Valor::nulo());
            return c;
        };
        db::Conexao c = conexao();
        const cambio::Encenacao a = cambio::encenarTitulo(c, std::nullopt, cabecalho(), 11,
                                                          cheque("2020-10-01", "1000.00", "970.00", 30, 1, "3"));
        QVERIFY(!a.recusa);
        QVERIFY(!cambio::encenarTitulo(c, a.nTroca, {}, 12, cheque("2020-11-02", "2500.00", "2345.00", 62, 2, "6.2"))
                     .recusa);
        QVERIFY(!cambio::encenarTitulo(c, a.nTroca, {}, 13, cheque("2020-12-01", "500.00", "475.00", 91, {}, "9.1"))
                     .recusa);
        // The header passed in holds none of the statistics, so the values checked below can only
        // come from the staged rows. The term shows the rounding: 57.625 becomes 57.63.
        const cambio::OperacaoFechada r = cambio::fecharOperacao(c, fechamento(a.nTroca, sessao_), sessao_);
        QVERIFY(!r.recusa);
        QCOMPARE(lista(u"SELECT QTDE_TITULOS, Prz_MEDIO, FLOAT_MEDIO, FLOAT_FACE, FLOAT_COMP, Juros_Medio, MAIOR_VCTO, "
                       "MENOR_VCTO FROM fin_cambio WHERE nCAMBIO = ?"_s,
                       {r.nCambio}),
                 u"3|57.6300|1.0000|1.5000|1.4900|5.7600|2020-12-01|2020-10-01"_s);
    }

    // A work row is taken out only within its own trade: another workstation's trade
    // that holds the same row number keeps it.
    void remocaoSoNaPropriaTroca()
    {
        db::Conexao estacaoA = conexao();
        db::Conexao estacaoB = conexao();
        const cambio::Encenacao a =
            cambio::encenarTitulo(estacaoA, std::nullopt, cabecalho(), 11, titulo(u"2020-10-05"_s, u"1000.00"_s, u"0"_s));
        const cambio::Encenacao b =
            cambio::encenarTitulo(estacaoB, std::nullopt, cabecalho(), 12, titulo(u"2020-11-03"_s, u"2500.00"_s, u"0"_s));
        // The trades must differ, or the removal below would be within the row's own trade and
        // prove nothing.
        QVERIFY(!a.recusa && !b.recusa && a.nTroca != b.nTroca);
        // A's row number with B's trade: no row has both, so the call removes nothing and both
        // titles are still listed. The next call gives a matching pair and removes just that row.
        cambio::removerTitulo(estacaoB, b.nTroca, a.nBordero);
        QCOMPARE(lista(u"SELECT nTroca, NR_FATURA FROM zxtemp_cambio_bordero ORDER BY nBordero"_s),
                 u"%1|11;%2|12"_s.arg(a.nTroca).arg(b.nTroca));
        cambio::removerTitulo(estacaoB, b.nTroca, b.nBordero);
        QCOMPARE(lista(u"SELECT nTroca, NR_FATURA FROM zxtemp_cambio_bordero ORDER BY nBordero"_s),
                 u"%1|11"_s.arg(a.nTroca));
    }

    // A title enters one operation once, and only while it is open.
    void encenacaoRecusada_data()
    {
        QTest::addColumn<qint64>("fatura");
        QTest::addColumn<QString>("mensagem");
        // Invoice 11 counts as repeated because the test body stages it first, for both data rows.
        QTest::newRow("repetido") << qint64(11) << u"A FATURA 11 JÁ ESTÁ NO BORDERO DESTA OPERAÇÃO !"_s;
        QTest::newRow("pago") << qint64(14) << u"A FATURA 14 NÃO ESTA EM ABERTO !"_s;
    }
    void encenacaoRecusada()
    {
        QFETCH(qint64, fatura);
        QFETCH(QString, mensagem);
        const qint64 troca = encenar(std::nullopt, 11, u"2020-10-05"_s, u"1000.00"_s, u"100.00"_s);
        db::Conexao c = conexao();
        const cambio::Encenacao e =
            cambio::encenarTitulo(c, troca, cabecalho(), fatura, titulo(u"2020-10-05"_s, u"1,00"_s, u"0"_s));
        QVERIFY(e.recusa);
        QCOMPARE(e.recusa->texto, mensagem);
        // The one row is the title staged at the start; the refused one left nothing behind.
        QCOMPARE(contar(u"zxtemp_cambio_bordero"_s), 1);
    }

    // Two operations over the same title: the second closing is refused, naming it.
    void fechamentoRecusaTituloDeOutraOperacao()
    {
        const qint64 a = encenar(std::nullopt, 11, u"2020-10-05"_s, u"1000.00"_s, u"100.00"_s);
        const qint64 b = encenar(std::nullopt, 12, u"2020-11-03"_s, u"2500.00"_s, u"150.00"_s);
        // Staging accepts an invoice that sits in another open trade. The overlap is only refused
        // when the second trade is closed.
        QCOMPARE(encenar(b, 11, u"2020-10-05"_s, u"1000.00"_s, u"100.00"_s), b);
        db::Conexao c = conexao();
        QVERIFY(!cambio::fecharOperacao(c, fechamento(a, sessao_), sessao_).recusa);
        // Taken after the first closing, so the comparison covers the refused one alone.
        const QStringList antes = escritas();
        const cambio::OperacaoFechada r = cambio::fecharOperacao(c, fechamento(b, sessao_), sessao_);
        QVERIFY(r.recusa);
        QCOMPARE(r.recusa->texto, u"A FATURA 11 JÁ ESTÁ EM OUTRA OPERAÇÃO DE CAMBIO !"_s);
        QCOMPARE(escritas(), antes);
    }

    // Two workstations stage the same invoice into one trade: one row, one refusal.
    void duasEstacoesEncenamOMesmoTitulo()
    {
        // The trade is opened beforehand with another invoice, so both processes join an existing
        // trade and compete only for invoice 11.
        const qint64 troca = encenar(std::nullopt, 12, u"2020-11-03"_s, u"2500.00"_s, u"150.00"_s);
        const QString t = QString::number(troca);
        QStringList r = estacoes({{u"encenar"_s, t, u"11"_s}, {u"encenar"_s, t, u"11"_s}});
        // Either process may win. Sorting makes the order fixed, with the refusal before "ok"
        // because capitals sort before small letters.
        r.sort();
        QCOMPARE(r, (QStringList{u"A FATURA 11 JÁ ESTÁ NO BORDERO DESTA OPERAÇÃO !"_s, u"ok"_s}));
        QCOMPARE(um(u"SELECT COUNT(*) FROM zxtemp_cambio_bordero WHERE NR_FATURA = 11"_s), u"1"_s);
    }

    // Two workstations close borderos that share an invoice: one closes, the other
    // is refused naming it and writes nothing.
    void duasEstacoesFechamSobreposto()
    {
        // The trades hold 11 and 12 against 13 and 12, so only invoice 12 can cause the refusal,
        // whichever process comes first.
        const qint64 a = encenar(std::nullopt, 11, u"2020-10-05"_s, u"1000.00"_s, u"100.00"_s);
        QCOMPARE(encenar(a, 12, u"2020-11-03"_s, u"2500.00"_s, u"150.00"_s), a);
        const qint64 b = encenar(std::nullopt, 13, u"2020-12-01"_s, u"500.00"_s, u"50.00"_s);
        QCOMPARE(encenar(b, 12, u"2020-11-03"_s, u"2500.00"_s, u"150.00"_s), b);
        QStringList r = estacoes({{u"fechar"_s, QString::number(a)}, {u"fechar"_s, QString::number(b)}});
        r.sort();
        QCOMPARE(r, (QStringList{u"A FATURA 12 JÁ ESTÁ EM OUTRA OPERAÇÃO DE CAMBIO !"_s, u"ok"_s}));
        // One operation and one payable: the refused workstation left neither a header nor a
        // payable behind.
        QCOMPARE(contar(u"fin_cambio"_s), 1);
        QCOMPARE(contar(u"FIN_DESPESA"_s), 1);
        QCOMPARE(um(u"SELECT COUNT(*) FROM fin_cambio_bordero WHERE NR_FATURA = 12"_s), u"1"_s);
    }

    // A failure after the payable is written leaves nothing of the closing.
    void falhaNoMeioNaoDeixaNada()
    {
        const qint64 troca = encenar(std::nullopt, 11, u"2020-10-05"_s, u"1000.00"_s, u"100.00"_s);
        const QStringList antes = escritas();
        cambio::Fechamento f = fechamento(troca, sessao_);
        // The unknown column makes the insert of the operation's header fail in the database, by
        // which time the closing has already written other rows that must be rolled back.
        f.operacao.emplace_back(u"COLUNA_QUE_NAO_EXISTE"_s, 1);
        db::Conexao c = conexao();
        QVERIFY_THROWS_EXCEPTION(db::ErroBanco, cambio::fecharOperacao(c, f, sessao_));
        QCOMPARE(escritas(), antes);
    }

    // A database failure in the header or the bordero writer of a closing comes out
    // naming that writer, so it is recorded under its own tag; nothing stays.
    void falhaNoEscritorDoFechamento_data()
    {
        // Pairs the table whose insert will fail with the writer name that the exception has to
        // carry.
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("nome");
        QTest::newRow("cabeçalho") << u"fin_cambio"_s << u"GRAVAR_FIN_CAMBIO"_s;
        QTest::newRow("bordero") << u"fin_cambio_bordero"_s << u"GRAVAR_FIN_CAMBIO_BORDERO"_s;
    }
    void falhaNoEscritorDoFechamento()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, nome);
        const qint64 troca = encenar(std::nullopt, 11, u"2020-10-05"_s, u"1000.00"_s, u"100.00"_s);
        const QStringList antes = escritas();
        const QString banco = teste::BancoTeste::atual().nomeBanco(u"arventis"_s);
        // The trigger rejects any insert into the chosen table with a known message, which makes
        // exactly one writer fail while the closing's input stays valid.
        teste::BancoTeste::atual().admin().executar(
            u"CREATE TRIGGER %1.tst_falha_escritor BEFORE INSERT ON %1.%2 FOR EACH ROW "
            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'"_s.arg(banco, tabela));
        // The outcome is stored and checked later, because a failing QVERIFY returns from the
        // function at once. The trigger would then stay and break the closings of later tests.
        std::optional<db::FalhaDoPasso> falha;
        bool outra = false;
        try {
            // Declared inside the try so that the connection is gone before DROP TRIGGER, which
            // would wait for a transaction still holding the table.
            db::Conexao c = conexao();
            cambio::fecharOperacao(c, fechamento(troca, sessao_), sessao_);
        } catch (const db::FalhaDoPasso &f) {
            falha = f;
        } catch (const db::ErroBanco &) {
            outra = true;
        }
        teste::BancoTeste::atual().admin().executar(u"DROP TRIGGER %1.tst_falha_escritor"_s.arg(banco));
        QVERIFY(!outra);
        QVERIFY(falha);
        // Form and procedure are the same for both writers; only the name tells them apart.
        QCOMPARE(falha->formulario, 430);
        QCOMPARE(falha->procedimento, 4);
        QCOMPARE(falha->nome, nome);
        QVERIFY(falha->mensagem().contains(u"falha de teste"_s));
        QCOMPARE(escritas(), antes);
    }

    // A bordero emptied by another workstation after this one listed it: the closing
    // is refused and writes no payable of 0,00 for an operation without titles.
    void fechamentoDeBorderoEsvaziado()
    {
        const qint64 troca = encenar(std::nullopt, 11, u"2020-10-05"_s, u"1000.00"_s, u"100.00"_s);
        // The row is marked 'X' and not deleted, so the closing has to leave out marked rows to
        // find the bordero empty. The count in escritas still includes it.
        rodar(u"UPDATE zxtemp_cambio_bordero SET SIT_REG = 'X' WHERE nTroca = %1"_s.arg(troca));
        const QStringList antes = escritas();
        db::Conexao c = conexao();
        const cambio::OperacaoFechada r = cambio::fecharOperacao(c, fechamento(troca, sessao_), sessao_);
        QVERIFY(r.recusa);
        QCOMPARE(r.recusa->texto, u"O BORDERO DA OPERAÇÃO ESTA VAZIO !"_s);
        for (const QString &t : {u"FIN_DESPESA_ARQLDESP"_s, u"FIN_DESPESA"_s, u"FIN_DESPESA_DUPLICATA"_s,
                                 u"fin_receita_arqlancamento"_s})
            QVERIFY2(contar(t) == 0, qPrintable(t));
        QCOMPARE(escritas(), antes);
    }

    // The abort of a stored operation removes its header and bordero only.
    void abortoApagaOperacaoGravada()
    {
        const qint64 troca = encenar(std::nullopt, 11, u"2020-10-05"_s, u"1000.00"_s, u"100.00"_s);
        db::Conexao c = conexao();
        const cambio::OperacaoFechada r = cambio::fecharOperacao(c, fechamento(troca, sessao_), sessao_);
        QVERIFY(!r.recusa);
        // Takes the operation's number, not the trade's. The payable and the staged row are left
        // in place, as the last two counts show.
        cambio::abortarOperacao(c, r.nCambio);
        QCOMPARE(contar(u"fin_cambio"_s), 0);
        QCOMPARE(contar(u"fin_cambio_bordero"_s), 0);
        QCOMPARE(contar(u"FIN_DESPESA"_s), 1);
        QCOMPARE(contar(u"zxtemp_cambio_bordero"_s), 1);
    }

    // An invoice of the revenue received twice: both settlements go with their
    // movements, then the revenue, the payable, the operation and its bordero. The
    // settlements' own operations stay, and the only register row is the operation's.
    void estornoDesfazTodasAsBaixas()
    {
        carregarReferencias();
        const qint64 troca = encenar(std::nullopt, 11, u"2020-10-05"_s, u"1000.00"_s, u"100.00"_s);
        // Gives revenue 77, the number fechamento passes, a real row with one invoice of 900.00 to
        // be received.
        rodar(u"INSERT INTO FIN_RECEITA (NR_RECEITA, IDtRS, CRS, vReceita, SPS, SIT_REG) VALUES (77, 47, 41, 900, 790, 'E');"
              "INSERT INTO FIN_RECEITA_FATURA (NR_FATURA, NR_RECEITA, NR_PAR, DT_VCTO, cMO, vFATURA, SPS, SIT_REG) "
              "VALUES (21, 77, '001/001', '2020-09-01', 1, 900.00, 790, 'E');"_s);
        db::Conexao c = conexao();
        const cambio::OperacaoFechada r = cambio::fecharOperacao(c, fechamento(troca, sessao_), sessao_);
        QVERIFY(!r.recusa);
        // Two partial receipts, 400.00 + 500.00, settle the 900.00 in full. A reversal that undid
        // only one of them would leave a settlement and its movement behind.
        for (const char *valor : {"400.00", "500.00"}) {
            PedidoBaixa b;
            b.lado = Lado::Receber;
            b.titulo = 21;
            b.cCTA = 1;
            b.valor = texto::Dinheiro::doBanco(QString::fromLatin1(valor));
            b.pagamento = QDate(2020, 9, 2);
            b.lancamento = u"FOMENTO"_s;
            b.SPS = 940;
            baixarTitulo(c, b, sessao_);
        }
        QCOMPARE(contar(u"fin_receita_fatura_baixa"_s), 2);
        QCOMPARE(um(u"SELECT SUM(vDEPO) FROM FIN_CONTA_MOVE"_s), u"900.00"_s);
        // Ordered inside the GROUP_CONCAT so that the two lists can be compared as text. The check
        // that it is not empty matters: without operations, the comparison after the reversal
        // would hold without proving anything.
        const QString operacoes = um(u"SELECT GROUP_CONCAT(NR_OPCX ORDER BY NR_OPCX) FROM fin_conta_opcx"_s);
        QVERIFY(!operacoes.isEmpty());
        const QString registrosAntes = um(u"SELECT COUNT(*) FROM SIS_REG_ESTORNO"_s);

        cambio::PedidoEstornoCambio p;
        p.nCambio = r.nCambio;
        p.PSE = 4119;
        p.CES = 4120;
        p.justificativa = u"VALOR ERRADO"_s;
        const cambio::EstornoCambio e = cambio::estornarOperacao(c, p, sessao_);
        QVERIFY(!e.recusa);
        // The register row points back to the operation through CTRL and NR_CTRL and keeps the
        // reason given in the request.
        QCOMPARE(lista(u"SELECT PSE, CTRL, NR_CTRL, CES, JUSTIFICATIVA FROM SIS_REG_ESTORNO WHERE NR_REGEST = ?"_s,
                       {e.NR_REGEST}),
                 u"4119|CAMBIO|%1|4120|VALOR ERRADO"_s.arg(r.nCambio));
        // Exactly one row more, so undoing the two settlements on the way adds no register rows of
        // its own.
        QCOMPARE(um(u"SELECT COUNT(*) FROM SIS_REG_ESTORNO"_s).toInt(), registrosAntes.toInt() + 1);
        QCOMPARE(um(u"SELECT GROUP_CONCAT(NR_OPCX ORDER BY NR_OPCX) FROM fin_conta_opcx"_s), operacoes);
        for (const QString &t : {u"fin_receita_fatura_baixa"_s, u"fin_conta_opcx_baixa"_s, u"FIN_CONTA_MOVE"_s,
                                 u"FIN_CONTA_MOVE_DEPO"_s, u"FIN_RECEITA"_s,
                                 u"FIN_DESPESA"_s, u"FIN_DESPESA_DUPLICATA"_s,
                                 u"fin_cambio"_s, u"fin_cambio_bordero"_s})
            QVERIFY2(contar(t) == 0, qPrintable(t));
        // Counted by revenue because the invoices of revenue 1, inserted by init, are still in
        // this table.
        QCOMPARE(um(u"SELECT COUNT(*) FROM FIN_RECEITA_FATURA WHERE NR_RECEITA = 77"_s), u"0"_s);

    }

    // A bill of the payable already paid: the reversal is refused, naming it.
    void estornoRecusadoComDuplicataPaga()
    {
        carregarReferencias();
        const qint64 troca = encenar(std::nullopt, 11, u"2020-10-05"_s, u"1000.00"_s, u"100.00"_s);
        db::Conexao c = conexao();
        const cambio::OperacaoFechada r = cambio::fecharOperacao(c, fechamento(troca, sessao_), sessao_);
        QVERIFY(!r.recusa);
        // A single title was staged, so the payable has a single bill and the query needs no
        // filter.
        const QString bill = um(u"SELECT NR_DUPLICATA FROM FIN_DESPESA_DUPLICATA"_s);
        PedidoBaixa b;
        b.lado = Lado::Pagar;
        b.titulo = bill.toInt();
        b.cCTA = 1;
        // The bill has the title's face, 1000.00, so this pays it in full.
        b.valor = texto::Dinheiro::deReais(1000);
        b.pagamento = QDate(2020, 10, 5);
        b.SPS = 943;
        baixarTitulo(c, b, sessao_);
        // Taken after the payment, so the comparison shows that the refused reversal itself
        // changed no counts.
        const QStringList antes = escritas();
        cambio::PedidoEstornoCambio p;
        p.nCambio = r.nCambio;
        p.PSE = 4119;
        const cambio::EstornoCambio e = cambio::estornarOperacao(c, p, sessao_);
        QVERIFY(e.recusa);
        QCOMPARE(e.recusa->texto,
                 u"A DUPLICATA "_s + bill + u" DA DESPESA DA OPERAÇÃO JÁ FOI BAIXADA, ESTORNE A BAIXA ANTES !"_s);
        QCOMPARE(escritas(), antes);
    }
};

// The test class is declared in this .cpp and has Q_OBJECT, so the .moc include has to follow it
// here.
ARV_TEST_MAIN(tst_CambioBordero)
#include "tst_cambio_bordero.moc"
