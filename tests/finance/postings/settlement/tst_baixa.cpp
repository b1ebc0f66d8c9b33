// Title settlement against the database: the open-title list, marking into a
// batch, the conclusion through the settlement chain (every row, status and
// account movement), several workstations concluding overlapping selections, the
// reversal of one settlement of a shared operation, and the bank statement.
#include "arquivos_outros_programas.h"
#include "teste_main.h"

#include "fixture_baixa.h"

#include "core/text/numero_texto.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <utility>

using namespace arv;
using namespace arv::lancamentos;
using namespace arv::lancamentos::baixa;
using namespace arv::teste::baixa;

namespace {

// Lies between the fixture's two due dates, 2024-01-20 and 2024-01-25, so on each side the first
// title is overdue and the other three are still to fall due.
const QDate kHoje(2024, 1, 22);

// Orders the list by title number, so that a test can compare whole lists in sequence. The
// remaining filter fields keep their defaults and narrow nothing among the fixture's titles.
FiltroTitulos filtro(Lado lado)
{
    FiltroTitulos f;
    f.lado = lado;
    f.ordem = lado == Lado::Pagar ? QStringLiteral("Nr Duplicata") : QStringLiteral("Nr Fatura");
    return f;
}

// Column 0 holds the title number padded with zeros to nine digits, so 501 is expected as
// "000000501".
QStringList numerosListados(const ListaTitulos &l)
{
    QStringList n;
    for (const QStringList &linha : l.linhas)
        n << linha.at(0);
    return n;
}

// The same statement line n times.
// The error of a line whose amount cannot be read, with what was expected.
QString valorInvalido(int linha, const QString &citado)
{
    // The line number is put in first: arg fills the lowest marker left, and digits cannot bring
    // in a marker of their own, while quoted text could.
    return QStringLiteral("LINHA %1: VALOR INVALIDO (%2), ESPERAVA UM VALOR COMO 1.234,56 OU -1.234,56 "
                          "(ATÉ 9.999.999.999.999,99)")
        .arg(linha)
        .arg(citado);
}

// The line feed is added before repeating, so the last copy ends in one too and blocks made here
// can be joined to other text without two lines merging.
QByteArray extratoDe(const QByteArray &linha, int n)
{
    return QByteArray(linha + '\n').repeated(n);
}

// A movement carries either a deposit or a withdrawal, so the inner COALESCE calls count the empty
// side as zero. The outer one covers an account without movements, where SUM gives NULL.
QString saldoConta()
{
    return um(QStringLiteral("SELECT COALESCE(SUM(COALESCE(vDEPO, 0) - COALESCE(vSAQUE, 0)), 0) FROM FIN_CONTA_MOVE "
                             "WHERE cCTA = 1"));
}

} // namespace

// Test functions run one by one against the same database, with init rebuilding the rows in
// between. A function ending in _data supplies the rows for the test it is named after. The class
// is declared in a source file, so the moc output has to be included at the end of that file.
class tst_Baixa : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Reference rows are loaded once for the whole run, so a test that changes them has to put
    // them back itself.
    void initTestCase() { carregarReferencias(); }

    // Qt Test calls this before each test function and before each of its data rows, so no row
    // sees the markings or status changes of the one before.
    void init()
    {
        // Emptying comes first because the titles are inserted under fixed numbers, which would
        // otherwise meet the rows of the previous test.
        limparBaixa();
        carregarTitulos();
    }

    // Sets up the joins that could multiply rows. Joined plainly, invoice 501 would come out four
    // times (two adjustments by two notes) and 502 and 503 twice each, giving a total of 1.401,50.
    void listaUmaLinhaPorTituloComSeusTotais()
    {
        // Two adjustments of one invoice and two notes of its posting: still one row.
        rodar(QStringLiteral("INSERT INTO FIN_AJUSTE (NR_FATURA, vAJUSTAR, SIT_REG) VALUES (501, 1.00, 'E'), "
                             "(501, 2.50, 'E');"
                             "INSERT INTO fin_receita_nffatura (NR_RECEITA, NR_NFFat, DT_NFFat, mDFat) VALUES "
                             "(5000, 12345, '2024-01-05', '1'), (5000, 99999, '2024-01-06', '2');"
                             "UPDATE FIN_RECEITA_FATURA SET SPS = 940 WHERE NR_FATURA = 504"));
        // Invoice 504 was given status 940 above, so it is not open and is left out: 100,00 +
        // 200,50 + 300,25 = 600,75.
        const ListaTitulos l = listarTitulosAbertos(filtro(Lado::Receber), kHoje);
        QCOMPARE(numerosListados(l), (QStringList{"000000501", "000000502", "000000503"}));
        QCOMPARE(l.total, reais("600,75"));
        const QStringList &primeira = l.linhas.front();
        QCOMPARE(primeira.at(3), QStringLiteral("CLIENTE D'ÁVILA"));
        // Of the posting's two notes the row shows 12345, the one inserted first, padded to nine
        // digits and labelled by its model 1.
        QCOMPARE(primeira.at(9), QStringLiteral("NFe .: 000012345"));
        // Both adjustments are summed into the one row: 1,00 + 2,50.
        QCOMPARE(primeira.at(19), QStringLiteral("3,50"));
        QCOMPARE(primeira.at(20), QStringLiteral("0,00"));
        QCOMPARE(primeira.at(16), QStringLiteral("NF 500"));
    }

    // A posting with two invoice notes: a search by a note shows that note on the
    // title's row, not the posting's other one.
    void notaDaPesquisaNaLinha_data()
    {
        // In the first row no note is searched for and the posting's first note is expected. The
        // other rows search by something that only the second note has, its number, its date or
        // its model.
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("ordem");
        QTest::addColumn<QString>("nota");
        QTest::addColumn<QString>("data");
        const QString segunda = QStringLiteral("NFSe .: 000099999");
        // Qt Test stores a bare literal as a QString, which is what these columns are declared to
        // hold.
        QTest::newRow("sem filtro de nota") << "" << "Nr Fatura" << "NFe .: 000012345" << "05/01/2024";
        QTest::newRow("pelo numero") << "numero" << "Nr Fatura" << segunda << "06/01/2024";
        QTest::newRow("pela data") << "data" << "Nr Fatura" << segunda << "06/01/2024";
        QTest::newRow("pelo modelo") << "modelo" << "Nr Fatura" << segunda << "06/01/2024";
        // Ordering by note and leaving the order empty are tried as well, since the choice of the
        // note shown must not depend on how the list is sorted.
        QTest::newRow("pelo numero, na ordem das notas") << "numero" << "Nr da NF Fatura" << segunda << "06/01/2024";
        QTest::newRow("pelo modelo, sem ordem") << "modelo" << "" << segunda << "06/01/2024";
    }

    // Both notes belong to posting 5000, which is shared by the four invoices, so a search by note
    // keeps the four titles and changes just the note columns.
    void notaDaPesquisaNaLinha()
    {
        QFETCH(QString, campo);
        QFETCH(QString, ordem);
        QFETCH(QString, nota);
        QFETCH(QString, data);
        rodar(QStringLiteral("INSERT INTO fin_receita_nffatura (NR_RECEITA, NR_NFFat, DT_NFFat, mDFat) VALUES "
                             "(5000, 12345, '2024-01-05', '1'), (5000, 99999, '2024-01-06', '2')"));
        FiltroTitulos f = filtro(Lado::Receber);
        f.ordem = ordem;
        if (campo == u"numero")
            f.nrNFFat = QStringLiteral("99999");
        else if (campo == u"data")
            f.dtNFFat = QStringLiteral("06/01/2024");
        else if (campo == u"modelo")
            f.mDFat = 2;
        const ListaTitulos l = listarTitulosAbertos(f, kHoje);
        // Four titles, not eight: a second note must not double the rows, whichever one is
        // searched for.
        QCOMPARE(l.quantidade, 4);
        // Number and date are checked together, so a row that mixes the number of one note with
        // the date of the other fails.
        for (const QStringList &linha : l.linhas) {
            QCOMPARE(linha.at(9), nota);
            QCOMPARE(linha.at(10), data);
        }
    }

    // The list stops at its limit; it tells it only when titles were left out.
    void listaNoLimite_data()
    {
        // Four invoices are open. A limit of 4 leaves none out and must not be reported as
        // exceeded, while a limit of 3 leaves one out and must be.
        QTest::addColumn<int>("limite");
        QTest::addColumn<bool>("excedeu");
        QTest::addColumn<int>("quantidade");
        QTest::newRow("exactly the limit") << 4 << false << 4;
        QTest::newRow("one over the limit") << 3 << true << 3;
    }

    void listaNoLimite()
    {
        QFETCH(int, limite);
        QFETCH(bool, excedeu);
        QFETCH(int, quantidade);
        // Called without a limit first, to establish that four titles are there to be cut. If the
        // fixture changed, this check would fail before the limits are judged.
        const ListaTitulos todos = listarTitulosAbertos(filtro(Lado::Receber), kHoje);
        QCOMPARE(todos.quantidade, 4);
        const ListaTitulos l = listarTitulosAbertos(filtro(Lado::Receber), kHoje, limite);
        QCOMPARE(l.excedeu, excedeu);
        QCOMPARE(l.quantidade, quantidade);
        QCOMPARE(static_cast<int>(l.linhas.size()), quantidade);
        // OPFI runs parallel to the rows, one entry per title, so it has to be cut at the same
        // place.
        QCOMPARE(static_cast<int>(l.OPFI.size()), quantidade);
        // The totals are those of the titles listed.
        texto::Dinheiro total;
        // Column 8 is the title's value as Brazilian text. Adding the rows up again gives 600,75
        // with a limit of 3 (501 to 503) and 1.000,00 with a limit of 4, so a total taken before
        // the cut would show.
        for (const QStringList &linha : l.linhas)
            total += texto::Dinheiro::doBrasil(linha.at(8)).value();
        QCOMPARE(l.total, total);
    }

    // The first column names the filter field to set and the second its content. In the two status
    // rows the second is instead the number of the bill whose status is changed.
    void filtrosDaLista_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QStringList>("esperados");
        // Seen from 2024-01-22, bill 601, due on the 20th, is overdue. The three due on the 25th
        // are in the next row.
        QTest::newRow("vencidas") << "janela" << "VENCIDAS" << QStringList{"000000601"};
        QTest::newRow("a vencer") << "janela" << "A VENCER" << QStringList{"000000602", "000000603", "000000604"};
        QTest::newRow("valor com virgula") << "valor" << "250,00" << QStringList{"000000602"};
        // A value no bill can hold narrows to nothing; it is not left out.
        QTest::newRow("valor com tres casas") << "valor" << "250,005" << QStringList{};
        // Whole reais, and a pasted minus, which is no bill's value.
        QTest::newRow("valor sem centavos") << "valor" << "250" << QStringList{"000000602"};
        QTest::newRow("valor negativo colado") << "valor" << "-250,00" << QStringList{};
        QTest::newRow("vencimento") << "vencimento" << "20/01/2024" << QStringList{"000000601"};
        QTest::newRow("numero") << "titulo" << "603" << QStringList{"000000603"};
        // 200 is the fixture's supplier, to whom the four bills belong; no party 201 exists, so
        // the next row expects an empty list.
        QTest::newRow("parte") << "parte" << "200" << QStringList{"000000601", "000000602", "000000603", "000000604"};
        QTest::newRow("outra parte") << "parte" << "201" << QStringList{};
        // A bill with no status is not an open one.
        QTest::newRow("sem status") << "status nulo" << "603" << QStringList{"000000602", "000000604"};
        // "DCC": the bills with the collections desk, the protested ones.
        QTest::newRow("dcc") << "protestada" << "603" << QStringList{"000000603"};
    }

    // Sets one filter field per data row, so a wrong list points to that filter. Since the
    // comparison covers the whole list in order, a title too many fails as well as one missing.
    void filtrosDaLista()
    {
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(QStringList, esperados);
        FiltroTitulos f = filtro(Lado::Pagar);
        if (campo == u"janela")
            f.janela = valor;
        else if (campo == u"valor")
            f.valor = valor;
        else if (campo == u"vencimento")
            f.dtVencimento = valor;
        else if (campo == u"titulo")
            f.nrTitulo = valor;
        else if (campo == u"parte")
            f.CRS = valor.toInt();
        else if (campo == u"status nulo") {
            // The window is set too, because 603 would pass it by its due date. With its status
            // gone it has to drop out, leaving 602 and 604.
            f.janela = QStringLiteral("A VENCER");
            rodar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET SPS = NULL WHERE NR_DUPLICATA = ") + valor);
        } else if (campo == u"protestada") {
            // Status 733 is given to one bill alone, so the window must pick it out from the three
            // still at 730.
            f.janela = QStringLiteral("DCC");
            rodar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET SPS = 733 WHERE NR_DUPLICATA = ") + valor);
        }
        QCOMPARE(numerosListados(listarTitulosAbertos(f, kHoje)), esperados);
    }

    // Under "TUDO" the kind of date and the column chosen narrow the list; bill 602
    // is marked with a payment on 2024-03-10, the others are not marked.
    void filtroDeDatasDaLista_data()
    {
        // The columns are the date column, the kind of date, the single date, the two bounds of a
        // period and the bills expected. A period uses the bounds and leaves the single date
        // empty; the other kinds do the reverse.
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<QStringList>("esperados");
        const QStringList todos{"000000601", "000000602", "000000603", "000000604"};
        const QStringList dia25{"000000602", "000000603", "000000604"};
        QTest::newRow("dia/mes/ano") << "Data Vencto" << "DIA/MES/ANO" << "20/01/2024" << "" << "" << QStringList{"000000601"};
        // Day and month without a year, so the three bills due on 25 January match. The next row
        // leaves out the month instead and finds 601 by day 20 of 2024.
        QTest::newRow("dia/mes any year") << "Data Vencto" << "DIA/MES" << "25/01" << "" << "" << dia25;
        QTest::newRow("dia/ano") << "Data Vencto" << "DIA/ANO" << "20/2024" << "" << "" << QStringList{"000000601"};
        QTest::newRow("mes/ano") << "Data Vencto" << "MES/ANO" << "01/2024" << "" << "" << todos;
        QTest::newRow("ano of none") << "Data Vencto" << "ANO" << "2023" << "" << "" << QStringList{};
        // A mask with nothing typed in counts as no date, so the full list is expected rather than
        // an empty one.
        QTest::newRow("empty mask narrows nothing") << "Data Vencto" << "DIA/MES/ANO" << "__/__/____" << "" << ""
                                                    << todos;
        // The bounds are the two due dates themselves. Excluding either end would lose 601 or the
        // other three bills.
        QTest::newRow("periodo bounds included") << "Data Vencto" << "PERIODO" << "" << "20/01/2024" << "25/01/2024"
                                                 << todos;
        QTest::newRow("periodo after the first") << "Data Vencto" << "PERIODO" << "" << "21/01/2024" << "25/01/2024"
                                                 << dia25;
        QTest::newRow("emissao") << "Data Emissão" << "DIA/MES/ANO" << "05/01/2024" << "" << "" << todos;
        // The payment date comes from the marking, so bills not marked have none and drop out.
        QTest::newRow("pagto only marked") << "Data Pagto" << "MES/ANO" << "03/2024" << "" << ""
                                           << QStringList{"000000602"};
        // No date column is chosen, so the year 2023, which matched nothing above, has nothing to
        // apply to and the four bills stay.
        QTest::newRow("no column") << "" << "ANO" << "2023" << "" << "" << todos;
    }

    // Runs the same filter under two windows: under "TUDO" the date fields take effect, and under
    // "VENCIDAS" they must not.
    void filtroDeDatasDaLista()
    {
        QFETCH(QString, coluna);
        QFETCH(QString, tipo);
        QFETCH(QString, data);
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        QFETCH(QStringList, esperados);
        // Gives bill 602 its payment date. Marking leaves the status alone, so the bill is still
        // open and still belongs in the lists.
        QVERIFY(marcarTitulo(marcacao(Lado::Pagar, 602, 40, "250,00", QDate(2024, 3, 10)), sessao()).ok);
        FiltroTitulos f = filtro(Lado::Pagar);
        f.janela = QStringLiteral("TUDO");
        f.colunaData = coluna;
        f.tipoData = tipo;
        f.data = data;
        // Bounds that a row leaves empty are passed as an untouched date mask, which must count as
        // no bound.
        f.dataInicio = inicio.isEmpty() ? QStringLiteral("__/__/____") : inicio;
        f.dataFim = fim.isEmpty() ? QStringLiteral("__/__/____") : fim;
        QCOMPARE(numerosListados(listarTitulosAbertos(f, kHoje)), esperados);
        // Another window than "TUDO" leaves the date filter out.
        f.janela = QStringLiteral("VENCIDAS");
        // The date fields are still set here. The row for the year 2023, which found nothing under
        // "TUDO", finds the overdue bill 601 now.
        QCOMPARE(numerosListados(listarTitulosAbertos(f, kHoje)), QStringList{"000000601"});
    }

    // Covers how a title moves between batches: the second marking replaces the first one's work
    // row, and unmarking removes that row and releases the invoice.
    void marcarDuasVezesDeixaUmaLinhaComOsUltimosDados()
    {
        QVERIFY(marcarTitulo(marcacao(Lado::Receber, 501, 77, "100,00", QDate(2024, 1, 20)), sessao()).ok);
        QVERIFY(marcarTitulo(marcacao(Lado::Receber, 501, 78, "90,00", QDate(2024, 1, 21)), sessao()).ok);
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM zxtemp_receita_fatura_baixa WHERE NR_FATURA = 501")),
                 QStringLiteral("1"));
        // The query has no condition because the work table holds a single row here. Batch, amount
        // and date must come from the second marking together, not partly from the first.
        QCOMPARE(um(QStringLiteral("SELECT CONCAT(nLOG, '/', vPAGO, '/', DT_PAGO) FROM zxtemp_receita_fatura_baixa")),
                 QStringLiteral("78/90.00/2024-01-21"));
        // The batch number is kept on the invoice as well as on the work row, and the two must
        // agree.
        QCOMPARE(um(QStringLiteral("SELECT nLOG FROM FIN_RECEITA_FATURA WHERE NR_FATURA = 501")), QStringLiteral("78"));
        desmarcarTitulo(Lado::Receber, 501);
        QCOMPARE(contar(QStringLiteral("zxtemp_receita_fatura_baixa")), 0);
        // A released invoice goes back to batch 0, not to NULL.
        QCOMPARE(um(QStringLiteral("SELECT nLOG FROM FIN_RECEITA_FATURA WHERE NR_FATURA = 501")), QStringLiteral("0"));
    }

    // A work row's amounts: an invoice's "0,00" is written, a bill's zero amounts are
    // left empty; the bill's charges are kept ticked or not, and an empty payment
    // date is no date.
    void linhaDeTrabalhoDosValores_data()
    {
        // The third column is the expected work row with its parts joined by bars: amount paid,
        // adjustment tick, then for a bill its six charges, and the payment date. A dash stands
        // for NULL.
        QTest::addColumn<bool>("pagar");
        QTest::addColumn<bool>("ajuste");
        QTest::addColumn<QString>("linha");
        QTest::newRow("invoice at 0,00") << false << false << QStringLiteral("0.00|-|-");
        // The charges agree with each other: interest 2.50 + fine 10.00 + other 1.00 = surcharge
        // 13.50, and less the discount 3.00 that gives the adjustment 10.50. They are expected
        // unchanged when the tick is off.
        QTest::newRow("bill at 0,00, ticked") << true << true << QStringLiteral("-|S|2.50/10.00/1.00/3.00/13.50/10.50|-");
        QTest::newRow("bill at 0,00, unticked") << true << false << QStringLiteral("-|N|2.50/10.00/1.00/3.00/13.50/10.50|-");
    }
    void linhaDeTrabalhoDosValores()
    {
        QFETCH(bool, pagar);
        QFETCH(bool, ajuste);
        QFETCH(QString, linha);
        // A null QDate is passed as the payment date, which must reach the work row as NULL.
        Marcacao m = marcacao(pagar ? Lado::Pagar : Lado::Receber, pagar ? 601 : 501, 81, "0,00", QDate());
        if (pagar) {
            m.ajuste = ajuste;
            m.vJuros = reais("2,50");
            m.vMulta = reais("10,00");
            m.vOutros = reais("1,00");
            m.vDesc = reais("3,00");
            m.vAcre = reais("13,50");
            m.vAjuste = reais("10,50");
        }
        // Reads batch and status in one text, for instance "0/730", so that the same query serves
        // before and after the marking.
        const QString titulo = pagar ? QStringLiteral("SELECT CONCAT(nLOG, '/', IFNULL(SPS, '-')) FROM "
                                                      "FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA = 601")
                                     : QStringLiteral("SELECT CONCAT(nLOG, '/', IFNULL(SPS, '-')) FROM "
                                                      "FIN_RECEITA_FATURA WHERE NR_FATURA = 501");
        // Keeps just the part after the slash, the status, since the batch number is meant to
        // change.
        const QString antes = um(titulo).section(u'/', 1);
        QVERIFY(marcarTitulo(m, sessao()).ok);
        // CONCAT_WS skips NULL arguments, so without IFNULL an empty field would disappear and
        // shift the ones after it. The six charges have no such guard: a missing one would shorten
        // the inner list and fail the comparison.
        const QString sql = pagar
            ? QStringLiteral("SELECT CONCAT_WS('|', IFNULL(vPAGO, '-'), CHK_AJUSTE, CONCAT_WS('/', vJuros, vMulta, "
                             "vOutros, vDesc, vAcre, vAjuste), IFNULL(DT_PAGO, '-')) FROM zxtemp_despesa_duplicata_baixa "
                             "WHERE NR_DUPLICATA = 601 AND nLOG = 81")
            : QStringLiteral("SELECT CONCAT_WS('|', IFNULL(vPAGO, '-'), IFNULL(CHK_AJUSTE, '-'), IFNULL(DT_PAGO, '-')) "
                             "FROM zxtemp_receita_fatura_baixa WHERE NR_FATURA = 501 AND nLOG = 81");
        QCOMPARE(um(sql), linha);
        // The title is marked into the batch; its status is left as it was.
        QCOMPARE(um(titulo), QStringLiteral("81/") + antes);
    }

    // A settled bill's row is filled from the bill as stored: its value, its own
    // surcharge (none stays none), discount, currency and rate, whatever the
    // payment was marked with.
    void linhaBaixadaDaDuplicataDoProprioTitulo()
    {
        // Gives the bill a discount, currency and rate that differ from what marcacao sends
        // (currency 1, rate 1), so the source of each settled value can be told apart.
        rodar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET vACRE = NULL, vDESC = 4.00, cMO = 2, CFMO = 5.1234 "
                             "WHERE NR_DUPLICATA = 601"));
        // Read back from the table rather than written out, so the expected text has the column's
        // own formatting, here "150.00".
        const QString valor = um(QStringLiteral("SELECT vDUPLICATA FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA = 601"));
        // Marked as 999,99 on purpose. The settled row must show 150.00, and the date is the one
        // value below that comes from the marking.
        QVERIFY(marcarTitulo(marcacao(Lado::Pagar, 601, 12, "999,99", QDate(2024, 1, 22)), sessao()).ok);
        QVERIFY(concluirBaixa(conclusao(Lado::Pagar, 12, {601}), sessao()).gravada);
        QCOMPARE(um(QStringLiteral("SELECT CONCAT_WS('/', vBAIXA, vPAGO, IFNULL(vACRE, 'n'), vDESC, cMOPAGO, CFMPAGO, "
                                   "DT_PAGO) FROM fin_despesa_duplicata_baixa WHERE NR_DUPLICATA = 601")),
                 valor + u'/' + valor + QStringLiteral("/n/4.00/2/5.1234/2024-01-22"));
        // Without a ticked adjustment the conclusion changes the bill's status but not its value.
        QCOMPARE(um(QStringLiteral("SELECT CONCAT(vDUPLICATA, '/', SPS) FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA = 601")),
                 valor + QStringLiteral("/933"));
    }

    // Follows one conclusion per side through the tables it writes: the operation, its
    // settlements, the settled titles, the deposits or withdrawals, the account movements and the
    // titles' own status.
    void concluirTresFaturasEDuasDuplicatas()
    {
        // Receivables: 501 paid on its due date, 502 and 503 a day late.
        QVERIFY(marcarTitulo(marcacao(Lado::Receber, 501, 10, "100,00", QDate(2024, 1, 20)), sessao()).ok);
        QVERIFY(marcarTitulo(marcacao(Lado::Receber, 502, 10, "200,50", QDate(2024, 1, 26)), sessao()).ok);
        // Marked in a second currency at a rate of its own, so that the settled row can be checked
        // for keeping both, unlike the other two invoices.
        Marcacao m503 = marcacao(Lado::Receber, 503, 10, "300,25", QDate(2024, 1, 26));
        m503.cMOPAGO = 2;
        m503.CFMPAGO = *Taxa::doBrasil(u"5,1234");
        QVERIFY(marcarTitulo(m503, sessao()).ok);
        const ResultadoConclusao r = concluirBaixa(conclusao(Lado::Receber, 10, {501, 502, 503}), sessao());
        QVERIFY(r.gravada);
        QVERIFY(!r.aviso);
        // The titles settled are returned in the order they were requested.
        QCOMPARE(r.baixados, (std::vector<qint32>{501, 502, 503}));

        // Payables: 601 plain (a bill of no operation of its own), 602 with fine and interest, each on its own date.
        rodar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET OPFI = NULL WHERE NR_DUPLICATA = 601"));
        QVERIFY(marcarTitulo(marcacao(Lado::Pagar, 601, 11, "150,00", QDate(2024, 1, 20)), sessao()).ok);
        // Fine 10,00 + interest 2,50 = 12,50, and the stored 250,00 + 12,50 = 262,50. The same
        // 12,50 is both surcharge and adjustment because there is no discount.
        Marcacao m602 = marcacao(Lado::Pagar, 602, 11, "262,50", QDate(2024, 1, 27));
        m602.ajuste = true;
        m602.vMulta = reais("10,00");
        m602.vJuros = reais("2,50");
        m602.vAcre = reais("12,50");
        m602.vAjuste = reais("12,50");
        QVERIFY(marcarTitulo(m602, sessao()).ok);
        const ResultadoConclusao d = concluirBaixa(conclusao(Lado::Pagar, 11, {601, 602}), sessao());
        QVERIFY(d.gravada);

        // One operation per conclusion, one settlement, detail, settled row and movement per title.
        QCOMPARE(contar(QStringLiteral("fin_conta_opcx")), 2);
        // Checks the operation of the receivable side by the number that the conclusion returned.
        QCOMPARE(um(QStringLiteral("SELECT CONCAT(IDtOPCX, '/', cCTA, '/', SPS) FROM fin_conta_opcx WHERE NR_OPCX = ?"),
                    {r.NR_OPCX}),
                 QStringLiteral("4/1/999"));
        // The three invoices and two bills add up to five settlements and five movements, while
        // deposits and withdrawals split them three to two.
        QCOMPARE(contar(QStringLiteral("fin_conta_opcx_baixa")), 5);
        QCOMPARE(contar(QStringLiteral("FIN_CONTA_MOVE_DEPO")), 3);
        QCOMPARE(contar(QStringLiteral("FIN_CONTA_MOVE_SAQUE")), 2);
        QCOMPARE(contar(QStringLiteral("FIN_CONTA_MOVE")), 5);
        // 501 was paid on its due date and gets 940. 502 and 503 were due on the 25th and paid on
        // the 26th, so they get 941. 504 was not in the batch and stays at 790.
        QCOMPARE(um(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(NR_FATURA, ':', SPS) ORDER BY NR_FATURA) "
                                   "FROM FIN_RECEITA_FATURA")),
                 QStringLiteral("501:940,502:941,503:941,504:790"));
        // Goes from the settled invoice to its settlement through nBAIXA, so it also proves that
        // the key links the two tables and that both carry the same status.
        QCOMPARE(um(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(X.IDtBX, ':', X.SPS, ':', X.LANCAMENTO) ORDER BY B.NR_FATURA) "
                                   "FROM fin_receita_fatura_baixa B JOIN fin_conta_opcx_baixa X ON X.nBAIXA = B.nBAIXA")),
                 QStringLiteral("1:940:CTRLE DE BAIXA,1:941:CTRLE DE BAIXA,1:941:CTRLE DE BAIXA"));
        // Currency, rate and operation 10 are those of the marking, although the invoice itself is
        // stored with currency 1, rate 1 and operation 3. A settled bill works the other way round
        // and takes them from the bill.
        QCOMPARE(um(QStringLiteral("SELECT CONCAT(vPAGO, '/', cMOPAGO, '/', CFMPAGO, '/', DT_PAGO, '/', CONTA, '/', OPFI) "
                                   "FROM fin_receita_fatura_baixa WHERE NR_FATURA = 503")),
                 QStringLiteral("300.25/2/5.1234/2024-01-26/BANCO TESTE/10"));
        // The movement and its deposit are separate rows joined by nDEPO, and they must hold the
        // same amount. The movement is dated by the payment, not by the day of the session, and
        // its document is that of the posting.
        QCOMPARE(um(QStringLiteral("SELECT CONCAT(M.vDEPO, '/', D.vDEPO, '/', D.IDtDEPO, '/', D.IDeDEPO, '/', M.DT_MOVE, '/', "
                                   "M.OPFI, '/', M.DOCUMENTO) FROM fin_receita_fatura_baixa B "
                                   "JOIN FIN_CONTA_MOVE M ON M.nBAIXA = B.nBAIXA JOIN FIN_CONTA_MOVE_DEPO D ON D.nDEPO = M.nDEPO "
                                   "WHERE B.NR_FATURA = 502")),
                 QStringLiteral("200.50/200.50/9/4/2024-01-26/10/NF 500"));

        // Payables: 933 on the bill, the settlement and the withdrawal alike, each its own value and date.
        QCOMPARE(um(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(D.NR_DUPLICATA, ':', D.SPS, ':', X.SPS, ':', S.SPS, ':', "
                                   "S.vSAQUE, ':', M.vSAQUE, ':', M.DT_MOVE) ORDER BY D.NR_DUPLICATA) "
                                   "FROM FIN_DESPESA_DUPLICATA D JOIN fin_despesa_duplicata_baixa B ON B.NR_DUPLICATA = D.NR_DUPLICATA "
                                   "JOIN fin_conta_opcx_baixa X ON X.nBAIXA = B.nBAIXA JOIN FIN_CONTA_MOVE M ON M.nBAIXA = B.nBAIXA "
                                   "JOIN FIN_CONTA_MOVE_SAQUE S ON S.nSAQUE = M.nSAQUE")),
                 QStringLiteral("601:933:933:933:150.00:150.00:2024-01-20,602:933:933:933:262.50:262.50:2024-01-27"));
        // A settled bill names no account and keeps the bill's own operation; its movement carries the
        // bill's operation, or the one it was marked with when it has none.
        QCOMPARE(um(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(B.NR_DUPLICATA, ':', COALESCE(B.CONTA, 'n'), ':', "
                                   "COALESCE(B.OPFI, 'n'), ':', M.OPFI) ORDER BY B.NR_DUPLICATA) "
                                   "FROM fin_despesa_duplicata_baixa B JOIN FIN_CONTA_MOVE M ON M.nBAIXA = B.nBAIXA")),
                 QStringLiteral("601:n:n:3,602:n:3:3"));
        // The adjustment becomes part of the bill's value, which rises from 250.00 to 262.50. The
        // 12.50 is also kept apart, and the reversal needs it to restore the old value.
        QCOMPARE(um(QStringLiteral("SELECT CONCAT(vDUPLICATA, '/', vDuplictaMO, '/', vAJUSTE) FROM FIN_DESPESA_DUPLICATA "
                                   "WHERE NR_DUPLICATA = 602")),
                 QStringLiteral("262.50/262.50/12.50"));
        // The adjustment row keeps the fine and interest separately, then the amount to adjust and
        // the value after it. The charge that was not filled in is stored as NULL, hence the "n".
        QCOMPARE(um(QStringLiteral("SELECT CONCAT(IDtAjuste, '/', jAjuste, '/', vMulta, '/', vJuros, '/', "
                                   "COALESCE(vOutros, 'n'), '/', vAJUSTAR, '/', vAJUSTADO) FROM FIN_AJUSTE "
                                   "WHERE NR_DUPLICATA = 602")),
                 QStringLiteral("1/0/10.00/2.50/n/12.50/262.50"));
        // Deposits of 100.00 + 200.50 + 300.25 = 600.75 less withdrawals of 150.00 + 262.50 =
        // 412.50. Invoice 503 counts with its 300.25 as it stands, not multiplied by its rate.
        QCOMPARE(saldoConta(), QStringLiteral("188.25"));
    }

    // Both requests have to be turned down before the first write, with a message for the user.
    void nadaSelecionadoOuSemContaNaoGravaNada()
    {
        // Row counts taken before the requests. Comparing them at the end would also reveal an
        // operation row written ahead of the refusal.
        const QStringList antes = contagens();
        ResultadoConclusao r = concluirBaixa(conclusao(Lado::Receber, 10, {}), sessao());
        QVERIFY(!r.gravada);
        QVERIFY(r.aviso);
        PedidoConclusao semConta = conclusao(Lado::Receber, 10, {501});
        // cCTA is optional, so an account that was not chosen is an empty value and not account 0.
        semConta.cCTA.reset();
        r = concluirBaixa(semConta, sessao());
        QVERIFY(!r.gravada);
        QVERIFY(r.aviso->texto.contains(QStringLiteral("Conta Corrente")));
        QCOMPARE(contagens(), antes);
    }

    // A conclusion must check the titles again at the moment of writing, because the selection it
    // receives may be out of date. Those that no longer belong to the batch or are no longer open
    // are reported and the others are still settled.
    void tituloRemarcadoOuBaixadoEmOutraEstacaoFicaDeFora()
    {
        QVERIFY(marcarTitulo(marcacao(Lado::Pagar, 601, 20, "150,00", QDate(2024, 1, 20)), sessao()).ok);
        QVERIFY(marcarTitulo(marcacao(Lado::Pagar, 602, 20, "250,00", QDate(2024, 1, 20)), sessao()).ok);
        QVERIFY(marcarTitulo(marcacao(Lado::Pagar, 603, 20, "300,00", QDate(2024, 1, 20)), sessao()).ok);
        // Another workstation takes 602 into its batch and settles 603 first.
        QVERIFY(marcarTitulo(marcacao(Lado::Pagar, 602, 21, "250,00", QDate(2024, 1, 20)), sessao()).ok);
        // Changes the status directly, leaving 603's marking in batch 20, so it can be refused for
        // its status alone. Bill 602 is still open and can be refused for its batch alone.
        rodar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET SPS = 933 WHERE NR_DUPLICATA = 603"));

        // One title out of three is enough for the conclusion to be written. The two left out are
        // returned and also named in the message.
        const ResultadoConclusao r = concluirBaixa(conclusao(Lado::Pagar, 20, {601, 602, 603}), sessao());
        QVERIFY(r.gravada);
        QCOMPARE(r.baixados, std::vector<qint32>{601});
        QCOMPARE(r.ignorados, (std::vector<qint32>{602, 603}));
        QVERIFY(r.aviso->texto.contains(QStringLiteral("602, 603")));
        QCOMPARE(contar(QStringLiteral("fin_despesa_duplicata_baixa")), 1);

        // Nothing of the batch left to settle: nothing is written at all.
        const QStringList antes = contagens();
        // 601 is settled by now and 602 is still in batch 21, so nothing remains. Not even an
        // operation without settlements may be left behind.
        const ResultadoConclusao outra = concluirBaixa(conclusao(Lado::Pagar, 20, {601, 602}), sessao());
        QVERIFY(!outra.gravada);
        QCOMPARE(contagens(), antes);
    }

    // Uses separate processes, so that the stations have their own connections and really compete
    // for the same rows. Who settles which bill is a matter of timing, so the checks state what
    // must hold for every outcome.
    void estacoesConcluindoSelecoesSobrepostas()
    {
        // Twenty open bills; four workstations each mark and conclude overlapping halves, three rounds.
        QString valores;
        // Builds the value list for bills 700 to 719. The comma goes in front of each entry except
        // the first, which leaves none at the end.
        for (int i = 0; i < 20; ++i)
            valores += QStringLiteral("%1(%2, 6000, '001/001', '2024-01-25', 10.00, 1, 1, 3, 730, 'E')")
                           .arg(i ? QStringLiteral(",") : QString())
                           .arg(700 + i);
        rodar(QStringLiteral("INSERT INTO FIN_DESPESA_DUPLICATA (NR_DUPLICATA, NR_DESPESA, NR_PAR, DT_VCTO, vDUPLICATA, "
                             "cMO, CFMO, OPFI, SPS, SIT_REG) VALUES ")
              + valores);
        // QProcess can be neither copied nor moved, so the vector holds pointers to it.
        std::vector<std::unique_ptr<QProcess>> estacoes;
        // Odd numbers work on bills 700 to 714 and even ones on 705 to 719, so 705 to 714 are
        // disputed by all four. Batch numbers are the station number times 100 plus the round, 100
        // to 102 for station 1, so batches do not collide.
        for (int id = 1; id <= 4; ++id) {
            auto p = std::make_unique<QProcess>();
            // Error text goes straight to the test's own output, while standard output stays
            // readable for the message of a failed station.
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(QCoreApplication::applicationDirPath() + QStringLiteral("/trabalhador_baixa"),
                     {QString::number(id), QStringLiteral("3")});
            estacoes.push_back(std::move(p));
        }
        // Waiting starts once all four have been launched. Waiting inside the loop above would run
        // them one after the other, with nothing overlapping.
        for (auto &p : estacoes) {
            QVERIFY(p->waitForFinished(120000));
            QVERIFY2(p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0, p->readAllStandardOutput());
        }
        // Groups of more than one settled row per bill must not exist: that would be a bill paid
        // twice.
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM (SELECT NR_DUPLICATA FROM fin_despesa_duplicata_baixa "
                                   "GROUP BY NR_DUPLICATA HAVING COUNT(*) > 1) T")),
                 QStringLiteral("0"));
        // Status and settled rows must agree in number, so no bill is marked as paid without its
        // settlement or the reverse.
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA >= 700 AND SPS = 933")),
                 um(QStringLiteral("SELECT COUNT(*) FROM fin_despesa_duplicata_baixa WHERE NR_DUPLICATA >= 700")));
        // Guards the other comparisons, which would also hold if the stations had settled nothing.
        QVERIFY(contar(QStringLiteral("fin_despesa_duplicata_baixa")) > 0);
        // The money that left the account equals the sum of the settled bills. A movement without
        // its settlement, or one written twice, would make the two sums differ.
        QCOMPARE(um(QStringLiteral("SELECT COALESCE(SUM(vSAQUE), 0) FROM FIN_CONTA_MOVE")),
                 um(QStringLiteral("SELECT COALESCE(SUM(vPAGO), 0) FROM fin_despesa_duplicata_baixa")));
    }

    // Two invoices are settled under one operation and reversed one at a time. The first reversal
    // must leave the other invoice and the operation untouched, and the second must remove the
    // operation as well.
    void estornarUmaBaixaDeOperacaoCompartilhada()
    {
        QVERIFY(marcarTitulo(marcacao(Lado::Receber, 501, 30, "100,00", QDate(2024, 1, 20)), sessao()).ok);
        QVERIFY(marcarTitulo(marcacao(Lado::Receber, 502, 30, "200,50", QDate(2024, 1, 26)), sessao()).ok);
        const ResultadoConclusao r = concluirBaixa(conclusao(Lado::Receber, 30, {501, 502}), sessao());
        QVERIFY(r.gravada);
        QCOMPARE(saldoConta(), QStringLiteral("300.50"));

        // Still open titles are refused at the look-up; a missing one is not found.
        QCOMPARE(CONSISTIR_STATUS_LANCAMENTO(pse::EstornoFatura, Lado::Receber, 503).aviso->texto,
                 QStringLiteral("Por Favor Verifique o Status do Processo >AGUARDANDO PAGAMENTO"));
        QCOMPARE(CONSISTIR_STATUS_LANCAMENTO(pse::EstornoFatura, Lado::Receber, 999).aviso->texto,
                 QStringLiteral("Arquivo Não Localizado"));
        QVERIFY(CONSISTIR_STATUS_LANCAMENTO(pse::EstornoFatura, Lado::Receber, 502).ok);
        // The open codes end at 799, the desk's protested receivable, which the look-up lets through.
        rodar(QStringLiteral("UPDATE FIN_RECEITA_FATURA SET SPS = 799 WHERE NR_FATURA = 503"));
        QVERIFY(CONSISTIR_STATUS_LANCAMENTO(pse::EstornoFatura, Lado::Receber, 503).ok);
        rodar(QStringLiteral("UPDATE FIN_RECEITA_FATURA SET SPS = 798 WHERE NR_FATURA = 503"));
        QVERIFY(!CONSISTIR_STATUS_LANCAMENTO(pse::EstornoFatura, Lado::Receber, 503).ok);
        // A title without a status code has none below 799: the look-up goes on.
        rodar(QStringLiteral("UPDATE FIN_RECEITA_FATURA SET SPS = NULL WHERE NR_FATURA = 503"));
        QVERIFY(CONSISTIR_STATUS_LANCAMENTO(pse::EstornoFatura, Lado::Receber, 503).ok);
        // Puts the invoice back to its fixture status after the three trials.
        rodar(QStringLiteral("UPDATE FIN_RECEITA_FATURA SET SPS = 790 WHERE NR_FATURA = 503"));

        // The reversal is requested by settlement number as well as by title, and this reading is
        // where a caller gets that number.
        const std::optional<TituloBaixado> t = lerTituloBaixado(Lado::Receber, 502);
        QVERIFY(t && t->nBAIXA);
        // The settlement points to the operation created by the conclusion above. An empty number
        // would read as 0 and fail here.
        QCOMPARE(t->NR_OPCX.value_or(0), r.NR_OPCX);
        QCOMPARE(t->razaoSocial, QStringLiteral("CLIENTE D'ÁVILA"));

        PedidoEstorno e;
        e.lado = Lado::Receber;
        e.titulo = 502;
        e.nBAIXA = *t->nBAIXA;
        e.PSE = pse::EstornoFatura;
        e.CES = 9830;
        e.justificativa = QStringLiteral("PAGO EM DUPLICIDADE D'ÁVILA");
        const ResultadoEstorno feito = ESTORNAR_BAIXA(e, sessao());
        QVERIFY(feito.feito);
        // Paid a day after its due date, no adjustment, no protest: 795.
        QCOMPARE(feito.SPS, 795);
        // Just the reversed invoice changes status; 501 keeps the 940 of its settlement.
        QCOMPARE(um(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(NR_FATURA, ':', SPS) ORDER BY NR_FATURA) "
                                   "FROM FIN_RECEITA_FATURA WHERE NR_FATURA IN (501, 502)")),
                 QStringLiteral("501:940,502:795"));
        QCOMPARE(um(QStringLiteral("SELECT GROUP_CONCAT(NR_FATURA) FROM fin_receita_fatura_baixa")), QStringLiteral("501"));
        // The operation stays because 501's settlement still belongs to it.
        QCOMPARE(contar(QStringLiteral("fin_conta_opcx")), 1);
        QCOMPARE(contar(QStringLiteral("fin_conta_opcx_baixa")), 1);
        QCOMPARE(contar(QStringLiteral("FIN_CONTA_MOVE_DEPO")), 1);
        // One work row is left of the two that were marked.
        QCOMPARE(contar(QStringLiteral("zxtemp_receita_fatura_baixa")), 1);
        // The reversed deposit is gone from the balance: 300.50 - 200.50 = 100.00.
        QCOMPARE(saldoConta(), QStringLiteral("100.00"));
        // The register keeps the step, what kind of number identifies the title, the number
        // itself, the reason code, the text and the user. The apostrophe and accent in the text
        // must arrive unchanged.
        QCOMPARE(um(QStringLiteral("SELECT CONCAT(PSE, '/', CTRL, '/', NR_CTRL, '/', CES, '/', JUSTIFICATIVA, '/', CUS) "
                                   "FROM SIS_REG_ESTORNO")),
                 QStringLiteral("9830/NR FATURA/502/9830/PAGO EM DUPLICIDADE D'ÁVILA/7"));

        // The same settlement again: nothing found, nothing written.
        const ResultadoEstorno outra = ESTORNAR_BAIXA(e, sessao());
        // The request still carries the number of a settlement that no longer exists. It must be
        // answered with a message and must not add a second entry to the register.
        QVERIFY(!outra.feito);
        QVERIFY(outra.aviso);
        QCOMPARE(contar(QStringLiteral("SIS_REG_ESTORNO")), 1);

        // The last settlement of the operation takes the operation with it. A
        // justification of blanks alone is kept as typed: only an empty one is NULL.
        const std::optional<TituloBaixado> t501 = lerTituloBaixado(Lado::Receber, 501);
        // The same request is reused for the other invoice. The settlement number has to be
        // replaced together with the title, since each settlement has its own.
        e.titulo = 501;
        e.nBAIXA = *t501->nBAIXA;
        e.justificativa = QStringLiteral("   ");
        const ResultadoEstorno ultima = ESTORNAR_BAIXA(e, sessao());
        QVERIFY(ultima.feito);
        // The brackets make the three blanks visible in the comparison, and a NULL would come out
        // as "nulo" instead.
        QCOMPARE(um(QStringLiteral("SELECT IFNULL(CONCAT('[', JUSTIFICATIVA, ']'), 'nulo') FROM SIS_REG_ESTORNO "
                                   "WHERE NR_REGEST = %1")
                        .arg(ultima.NR_REGEST)),
                 QStringLiteral("[   ]"));
        QCOMPARE(contar(QStringLiteral("fin_conta_opcx")), 0);
        // 501 was paid on its due date, so it returns to 790 and not to the 795 of the late 502.
        QCOMPARE(um(QStringLiteral("SELECT SPS FROM FIN_RECEITA_FATURA WHERE NR_FATURA = 501")), QStringLiteral("790"));
        QCOMPARE(saldoConta(), QStringLiteral("0.00"));
    }

    // A fine applied by the conclusion has to come off again when it is reversed, from the bill's
    // value as well as from its adjustment field.
    void estornarDuplicataAjustadaDevolveValorEAjuste()
    {
        // The stored 250,00 plus the fine of 12,50 makes the 262,50 marked as paid.
        Marcacao m = marcacao(Lado::Pagar, 602, 40, "262,50", QDate(2024, 1, 25));
        m.ajuste = true;
        m.vMulta = reais("12,50");
        m.vAjuste = reais("12,50");
        QVERIFY(marcarTitulo(m, sessao()).ok);
        QVERIFY(concluirBaixa(conclusao(Lado::Pagar, 40, {602}), sessao()).gravada);
        const std::optional<TituloBaixado> t = lerTituloBaixado(Lado::Pagar, 602);
        PedidoEstorno e;
        e.lado = Lado::Pagar;
        e.titulo = 602;
        e.nBAIXA = *t->nBAIXA;
        e.PSE = pse::EstornoDuplicata;
        e.justificativa = QStringLiteral("CONTA ERRADA");
        const ResultadoEstorno r = ESTORNAR_BAIXA(e, sessao());
        QVERIFY(r.feito);
        // Paid on its due date, the bill goes back to 730. The fine belonged to the reversed
        // settlement, so it does not lead to the 731 of an adjusted bill.
        QCOMPARE(r.SPS, 730);
        // 262.50 - 12.50 = 250.00, and the adjustment field is set to zero rather than NULL.
        QCOMPARE(um(QStringLiteral("SELECT CONCAT(vDUPLICATA, '/', vAJUSTE, '/', SPS) FROM FIN_DESPESA_DUPLICATA "
                                   "WHERE NR_DUPLICATA = 602")),
                 QStringLiteral("250.00/0.00/730"));
        // The adjustment row is kept and flagged "X" instead of being deleted, so its history can
        // still be read.
        QCOMPARE(um(QStringLiteral("SELECT SIT_REG FROM FIN_AJUSTE WHERE NR_DUPLICATA = 602")), QStringLiteral("X"));
        // No reason code was set on this request, so the register holds NULL there.
        QCOMPARE(um(QStringLiteral("SELECT CONCAT(CTRL, '/', NR_CTRL, '/', COALESCE(CES, 'n')) FROM SIS_REG_ESTORNO")),
                 QStringLiteral("NR DUPLICATA/602/n"));
        QCOMPARE(contar(QStringLiteral("FIN_CONTA_MOVE")), 0);
        QCOMPARE(saldoConta(), QStringLiteral("0.00"));
    }

    // A bill marked with a fine, then surcharged by 50,00 on another workstation
    // before the conclusion: the fine goes on the value it has now, 300,00 + 12,50,
    // and the reversal takes the fine back off, leaving the surcharge.
    void duplicataAjustadaMudadaDepoisDeMarcada()
    {
        Marcacao m = marcacao(Lado::Pagar, 602, 40, "262,50", QDate(2024, 1, 25));
        m.ajuste = true;
        m.vMulta = reais("12,50");
        m.vAjuste = reais("12,50");
        QVERIFY(marcarTitulo(m, sessao()).ok);
        // Stands for the other workstation: 250.00 + 50.00 = 300.00, written after the marking.
        // The work row still says 262,50 and is now out of date.
        rodar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET vACRE = 50.00, vDUPLICATA = 300.00, SPS = 731 "
                             "WHERE NR_DUPLICATA = 602"));
        QVERIFY(concluirBaixa(conclusao(Lado::Pagar, 40, {602}), sessao()).gravada);
        // 300.00 + 12.50 = 312.50. Writing the marked 262.50 instead would silently lose the
        // surcharge of 50.00.
        QCOMPARE(um(QStringLiteral("SELECT CONCAT(vDUPLICATA, '/', vDuplictaMO, '/', vAJUSTE, '/', vACRE, '/', SPS) "
                                   "FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA = 602")),
                 QStringLiteral("312.50/312.50/12.50/50.00/933"));
        // Withdrawal, movement and settled row must agree on the new value, or the account and the
        // bill would tell different amounts.
        QCOMPARE(um(QStringLiteral("SELECT CONCAT(S.vSAQUE, '/', M.vSAQUE, '/', B.vBAIXA) FROM fin_despesa_duplicata_baixa B "
                                   "JOIN fin_conta_opcx_baixa X ON X.nBAIXA = B.nBAIXA "
                                   "JOIN FIN_CONTA_MOVE M ON M.nBAIXA = B.nBAIXA "
                                   "JOIN FIN_CONTA_MOVE_SAQUE S ON S.nSAQUE = M.nSAQUE WHERE B.NR_DUPLICATA = 602")),
                 QStringLiteral("312.50/312.50/312.50"));
        // The adjustment row repeats the fine and the value that results from it now, not the one
        // calculated at marking.
        QCOMPARE(um(QStringLiteral("SELECT CONCAT(vAJUSTAR, '/', vAJUSTADO) FROM FIN_AJUSTE WHERE NR_DUPLICATA = 602")),
                 QStringLiteral("12.50/312.50"));
        QCOMPARE(saldoConta(), QStringLiteral("-312.50"));

        const std::optional<TituloBaixado> t = lerTituloBaixado(Lado::Pagar, 602);
        QVERIFY(t && t->nBAIXA);
        PedidoEstorno e;
        e.lado = Lado::Pagar;
        e.titulo = 602;
        e.nBAIXA = *t->nBAIXA;
        e.PSE = pse::EstornoDuplicata;
        e.justificativa = QStringLiteral("CONTA ERRADA");
        QVERIFY(ESTORNAR_BAIXA(e, sessao()).feito);
        // 312.50 - 12.50 = 300.00. Only this settlement's own adjustment is removed, so the
        // surcharge made elsewhere stays in the value and in its field.
        QCOMPARE(um(QStringLiteral("SELECT CONCAT(vDUPLICATA, '/', vAJUSTE, '/', vACRE) FROM FIN_DESPESA_DUPLICATA "
                                   "WHERE NR_DUPLICATA = 602")),
                 QStringLiteral("300.00/0.00/50.00"));
        QCOMPARE(saldoConta(), QStringLiteral("0.00"));
    }

    // A discount that takes the adjusted value to nothing leaves the bill's value,
    // but its adjustment is still recorded; the reversal takes back exactly that.
    void duplicataAjustadaAZeroGuardaAjuste()
    {
        // The discount equals the whole bill: 250,00 - 250,00 = 0,00, so the adjustment is
        // negative and the amount paid is zero.
        Marcacao m = marcacao(Lado::Pagar, 602, 40, "0,00", QDate(2024, 1, 25));
        m.ajuste = true;
        m.vDesc = reais("250,00");
        m.vAjuste = reais("-250,00");
        QVERIFY(marcarTitulo(m, sessao()).ok);
        // A bill's zero payment is stored as NULL in the work row, so the conclusion has no paid
        // amount to go by, just the adjustment.
        QCOMPARE(um(QStringLiteral("SELECT COALESCE(vPAGO, 'n') FROM zxtemp_despesa_duplicata_baixa "
                                   "WHERE NR_DUPLICATA = 602")),
                 QStringLiteral("n"));
        QVERIFY(concluirBaixa(conclusao(Lado::Pagar, 40, {602}), sessao()).gravada);
        // The value stays at 250.00 although -250.00 is recorded as its adjustment. Here, unlike
        // in the cases with a fine, value and adjustment do not add up.
        QCOMPARE(um(QStringLiteral("SELECT CONCAT(vDUPLICATA, '/', COALESCE(vAJUSTE, 'n'), '/', SPS) "
                                   "FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA = 602")),
                 QStringLiteral("250.00/-250.00/933"));
        const std::optional<TituloBaixado> t = lerTituloBaixado(Lado::Pagar, 602);
        QVERIFY(t && t->nBAIXA);
        PedidoEstorno e;
        e.lado = Lado::Pagar;
        e.titulo = 602;
        e.nBAIXA = *t->nBAIXA;
        e.PSE = pse::EstornoDuplicata;
        e.justificativa = QStringLiteral("CONTA ERRADA");
        QVERIFY(ESTORNAR_BAIXA(e, sessao()).feito);
        // Because the discount had not been taken off the value, the reversal must not add it
        // back: 250.00 - (-250.00) would leave 500.00. Just the adjustment field is cleared.
        QCOMPARE(um(QStringLiteral("SELECT CONCAT(vDUPLICATA, '/', vAJUSTE) FROM FIN_DESPESA_DUPLICATA "
                                   "WHERE NR_DUPLICATA = 602")),
                 QStringLiteral("250.00/0.00"));
    }

    // The register names the reversed bill by its own number, a bank slip's reversal too.
    void registroDoEstornoPorPasso_data()
    {
        // The expected register entry is the step's code, the kind of number and the number
        // itself, joined by slashes.
        QTest::addColumn<int>("passo");
        QTest::addColumn<QString>("registro");
        QTest::newRow("duplicata") << int(pse::EstornoDuplicata) << "9831/NR DUPLICATA/601";
        QTest::newRow("boleto") << int(pse::EstornoBoleto) << "9832/NR DUPLICATA/601";
    }
    // Settles the same bill in the same way for both rows, so the step passed to the reversal is
    // the one thing that differs.
    void registroDoEstornoPorPasso()
    {
        QFETCH(int, passo);
        QFETCH(QString, registro);
        QVERIFY(marcarTitulo(marcacao(Lado::Pagar, 601, 40, "150,00", QDate(2024, 1, 20)), sessao()).ok);
        QVERIFY(concluirBaixa(conclusao(Lado::Pagar, 40, {601}), sessao()).gravada);
        const std::optional<TituloBaixado> t = lerTituloBaixado(Lado::Pagar, 601);
        QVERIFY(t && t->nBAIXA);
        PedidoEstorno e;
        e.lado = Lado::Pagar;
        e.titulo = 601;
        e.nBAIXA = *t->nBAIXA;
        e.PSE = passo;
        e.justificativa = QStringLiteral("PAGA NA CONTA ERRADA");
        QVERIFY(ESTORNAR_BAIXA(e, sessao()).feito);
        QCOMPARE(um(QStringLiteral("SELECT CONCAT(PSE, '/', CTRL, '/', NR_CTRL) FROM SIS_REG_ESTORNO")), registro);
        // The settled row must be gone whichever step asked for the reversal.
        QCOMPARE(contar(QStringLiteral("fin_despesa_duplicata_baixa")), 0);
    }

    void statusDevolvidoPeloEstorno_data()
    {
        // The columns are the side, the payment date, whether the title was adjusted, whether it
        // was protested, and the status expected after the reversal.
        QTest::addColumn<bool>("pagar");
        QTest::addColumn<QDate>("pagamento");
        QTest::addColumn<bool>("ajustado");
        QTest::addColumn<bool>("protestado");
        QTest::addColumn<int>("sps");
        const QDate venc(2024, 1, 20);
        // On the payable side a bill paid on the due date counts as on time, one day later gives
        // 732, and a protested bill gets 733 even though it was paid a day early.
        QTest::newRow("duplicata no vencimento") << true << venc << false << false << 730;
        QTest::newRow("duplicata ajustada") << true << venc << true << false << 731;
        QTest::newRow("duplicata atrasada") << true << venc.addDays(1) << false << false << 732;
        QTest::newRow("duplicata protestada") << true << venc.addDays(-1) << false << true << 733;
        QTest::newRow("fatura no vencimento") << false << venc << false << false << 790;
        // This invoice is also protested, yet 793 is expected because it was paid on its due date.
        // Two days late with the same two flags, the last row expects 798.
        QTest::newRow("fatura ajustada") << false << venc << true << true << 793;
        QTest::newRow("fatura atrasada") << false << venc.addDays(2) << false << false << 795;
        QTest::newRow("fatura protestada") << false << venc.addDays(2) << true << true << 798;
    }

    void statusDevolvidoPeloEstorno()
    {
        QFETCH(bool, pagar);
        QFETCH(QDate, pagamento);
        QFETCH(bool, ajustado);
        QFETCH(bool, protestado);
        QFETCH(int, sps);
        // The facts are passed in directly, with the due date fixed at 2024-01-20, so the rule can
        // be checked for each case without settling a title first.
        QCOMPARE(statusEstornado(pagar ? Lado::Pagar : Lado::Receber, pagamento, QDate(2024, 1, 20), ajustado,
                                 protestado),
                 sps);
    }

    // Reads a statement with mixed line ends and one unreadable amount, then matches its lines. An
    // unreadable line is reported without holding back the others.
    void extratoLidoEConciliado()
    {
        // No final line feed, one CRLF line, one blank line, one bad amount.
        const QByteArray arquivo = "25/01/2024;DEPOSITO CLIENTE;200,50\r\n"
                                   "\n"
                                   "25/01/2024;TED FORNECEDOR;-250,00\n"
                                   "25/01/2024;DEPOSITO REPETIDO;200,50\n"
                                   "26/01/2024;TARIFA;abc\n"
                                   "20/01/2024;ZERO;0,00\n"
                                   "20/01/2024;PREVISTO;1.500,00\n"
                                   "20/01/2024;ULTIMA SEM FIM DE LINHA;-150,00";
        // 505 falls due in February but is forecast for 2024-01-20, so it can be told by which
        // date it was found. 506 repeats the value and date of 502 but is already paid. The
        // fixture's bills have no DT_DUPLI, which matching needs.
        rodar(QStringLiteral("INSERT INTO FIN_RECEITA_FATURA (NR_FATURA, NR_RECEITA, NR_PAR, DT_VCTO, DT_PPGTO, vFATURA, "
                             "SPS, SIT_REG) VALUES (505, 5000, '005/005', '2024-02-20', '2024-01-20', 1500.00, 790, 'E'),"
                             "(506, 5000, '005/005', '2024-01-25', '2024-01-25', 200.50, 940, 'E');"
                             "UPDATE FIN_DESPESA_DUPLICATA SET DT_DUPLI = DT_VCTO"));
        const Extrato e = lerExtrato(arquivo);
        QCOMPARE(e.erros, QStringList{valorInvalido(5, QStringLiteral("abc"))});
        // Eight lines less the blank one and the bad one leave six.
        QCOMPARE(int(e.linhas.size()), 6);
        QCOMPARE(e.linhas.front().valorTexto, QStringLiteral("200,50"));
        QCOMPARE(e.linhas.back().descricao, QStringLiteral("ULTIMA SEM FIM DE LINHA"));
        // A withdrawal keeps its minus sign in the line, which is how matching tells bills from
        // invoices.
        QCOMPARE(e.linhas.back().valor, -reais("150,00"));

        // The results run parallel to the lines: c[i] belongs to e.linhas[i], also where nothing
        // was found.
        const std::vector<Casamento> c = conciliarExtrato(e.linhas);
        QCOMPARE(int(c.size()), 6);
        QCOMPARE(c[0].titulo, 502);                 // the lower number of 502 and the paid 506
        QCOMPARE(c[0].razaoSocial, QStringLiteral("CLIENTE D'ÁVILA"));
        QCOMPARE(c[1].titulo, 602);
        QCOMPARE(c[2].titulo, 502);                 // each line is matched on its own
        QVERIFY(!c[3].achou);                       // zero matches nothing
        QCOMPARE(c[4].titulo, 505);                 // by its forecast date
        QCOMPARE(c[5].titulo, 601);
    }

    // A line is matched by its amount and by the forecast payment date of a
    // receivable or the date of a bill, whatever the title's status; a deleted
    // title never matches, and every line is matched on its own.
    void extratoCasadoPorLado_data()
    {
        // The columns are the statement text, the SQL that adds one title, and the title number
        // expected for each line, with 0 for no match.
        QTest::addColumn<QByteArray>("arquivo");
        QTest::addColumn<QString>("titulos");
        QTest::addColumn<QList<int>>("casados");
        // The four places are the due date, the forecast date, the status and the record flag. No
        // fixture title has the value 777.00, so a match can only come from the title added here.
        const QString fatura = QStringLiteral(
            "INSERT INTO FIN_RECEITA_FATURA (NR_FATURA, NR_RECEITA, NR_PAR, DT_VCTO, DT_PPGTO, vFATURA, SPS, SIT_REG) "
            "VALUES (507, 5000, '007/007', '%1', '%2', 777.00, %3, '%4')");
        // The bill has one more place, its own date DT_DUPLI after the due and forecast dates. The
        // rows give it a different value from the other two, so a match shows which date was used.
        const QString duplicata = QStringLiteral(
            "INSERT INTO FIN_DESPESA_DUPLICATA (NR_DUPLICATA, NR_DESPESA, NR_PAR, DT_VCTO, DT_PPGTO, DT_DUPLI, "
            "vDUPLICATA, SPS, SIT_REG) VALUES (607, 6000, '007/007', '%1', '%2', '%3', 777.00, %4, '%5')");
        const QByteArray deposito = "30/01/2024;DEPOSITO;777,00\n";
        const QByteArray saque = "30/01/2024;PAGAMENTO;-777,00\n";
        QTest::newRow("fatura aberta pela data prevista")
            << deposito << fatura.arg(u"2024-02-10", u"2024-01-30", u"790", u"E") << QList<int>{507};
        QTest::newRow("fatura paga") << deposito << fatura.arg(u"2024-02-10", u"2024-01-30", u"940", u"E")
                                     << QList<int>{507};
        QTest::newRow("fatura excluida") << deposito << fatura.arg(u"2024-02-10", u"2024-01-30", u"790", u"X")
                                         << QList<int>{0};
        // The due date equals the line's date but the forecast date does not, so no match is
        // expected. This fails if the due date is ever used instead.
        QTest::newRow("fatura pelo vencimento nao") << deposito << fatura.arg(u"2024-01-30", u"2024-02-10", u"790", u"E")
                                                    << QList<int>{0};
        // Two equal deposits both name the same invoice: a title found once is not used up.
        QTest::newRow("duas linhas iguais, a mesma fatura")
            << deposito + deposito << fatura.arg(u"2024-02-10", u"2024-01-30", u"790", u"E") << QList<int>{507, 507};
        QTest::newRow("duplicata aberta pela sua data")
            << saque << duplicata.arg(u"2024-02-10", u"2024-02-10", u"2024-01-30", u"730", u"E") << QList<int>{607};
        QTest::newRow("duplicata paga") << saque << duplicata.arg(u"2024-02-10", u"2024-02-10", u"2024-01-30", u"940", u"E")
                                        << QList<int>{607};
        QTest::newRow("duplicata excluida")
            << saque << duplicata.arg(u"2024-02-10", u"2024-02-10", u"2024-01-30", u"730", u"X") << QList<int>{0};
        // Due date and forecast date both equal the line's date here, and still the bill must not
        // match, since its own date differs.
        QTest::newRow("duplicata pelo vencimento nao")
            << saque << duplicata.arg(u"2024-01-30", u"2024-01-30", u"2024-01-02", u"730", u"E") << QList<int>{0};
        // The line has an empty date, so the amount alone decides. The bill's own date is unlike
        // that of the other rows, which shows that it plays no part.
        QTest::newRow("duplicata sem data no extrato")
            << QByteArray(";PAGAMENTO;-777,00\n") << duplicata.arg(u"2024-02-10", u"2024-02-10", u"2024-01-02", u"940", u"E")
            << QList<int>{607};
        QTest::newRow("duas linhas iguais, a mesma duplicata")
            << saque + saque << duplicata.arg(u"2024-02-10", u"2024-02-10", u"2024-01-30", u"730", u"E")
            << QList<int>{607, 607};
    }

    // The title is inserted on top of the fixture's, and the results are reduced to a list of
    // numbers so that one comparison covers both which title was found and in what order.
    void extratoCasadoPorLado()
    {
        QFETCH(QByteArray, arquivo);
        QFETCH(QString, titulos);
        QFETCH(QList<int>, casados);
        rodar(titulos);
        const Extrato e = lerExtrato(arquivo);
        QVERIFY(e.erros.isEmpty());
        const std::vector<Casamento> c = conciliarExtrato(e.linhas);
        QList<int> achados;
        // The number is read only where a match was found; otherwise 0 takes its place.
        for (const Casamento &k : c)
            achados << (k.achou ? k.titulo : 0);
        QCOMPARE(achados, casados);
    }

    // The party of a matched title is named from its type's register alike for a
    // deposit and a withdrawal, for the kinds of party the statement names; others
    // show no name.
    void extratoNomeDaParte_data()
    {
        // The columns are the statement line, the SQL that gives the posting another party, and
        // the name expected.
        QTest::addColumn<QByteArray>("arquivo");
        QTest::addColumn<QString>("parte");
        QTest::addColumn<QString>("nome");
        // These amounts and dates lead to invoice 502 and bill 602, so changing the party of
        // postings 5000 and 6000 changes the name shown for them.
        const QByteArray deposito = "25/01/2024;DEPOSITO;200,50\n";
        const QByteArray saque = "25/01/2024;PAGAMENTO;-250,00\n";
        const QString receita = QStringLiteral("UPDATE FIN_RECEITA SET IDtRS = %1, cRS = %2 WHERE NR_RECEITA = 5000");
        const QString despesa = QStringLiteral("UPDATE FIN_DESPESA SET IDtRS = %1, cRS = %2 WHERE NR_DESPESA = 6000");
        QTest::newRow("deposito de um cliente") << deposito << receita.arg(1).arg(100) << "CLIENTE D'ÁVILA";
        QTest::newRow("deposito de um fornecedor") << deposito << receita.arg(4).arg(200) << "FORNECEDOR TESTE";
        QTest::newRow("deposito de um cartorio") << deposito << receita.arg(18).arg(9700) << "CARTORIO EXTRATO";
        QTest::newRow("saque a um fornecedor") << saque << despesa.arg(4).arg(200) << "FORNECEDOR TESTE";
        QTest::newRow("saque a um cartorio") << saque << despesa.arg(18).arg(9700) << "CARTORIO EXTRATO";
        // A service provider with a name is inserted for this row as well, so the empty name comes
        // from the kind of party and not from a missing record.
        QTest::newRow("saque a um prestador de servico") << saque << despesa.arg(26).arg(9701) << "";
    }

    void extratoNomeDaParte()
    {
        QFETCH(QByteArray, arquivo);
        QFETCH(QString, parte);
        QFETCH(QString, nome);
        // Run before the inserts, it removes rows 9700 and 9701 that a run which stopped halfway
        // may have left. Run again after the matching, it clears them ahead of the final checks,
        // since a failing check returns from the function at once.
        const QString apagar = QStringLiteral("DELETE FROM SIS_RS_CARTORIO WHERE CRS = 9700;"
                                              "DELETE FROM SIS_RS_PSSERVICO WHERE CRS = 9701");
        rodar(apagar);
        rodar(QStringLiteral("INSERT INTO SIS_RS_CARTORIO (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES "
                             "(9700, 'CARTORIO EXTRATO', 18, 3, 'E');"
                             "INSERT INTO SIS_RS_PSSERVICO (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES "
                             "(9701, 'PRESTADOR EXTRATO', 26, 3, 'E');"
                             "UPDATE FIN_DESPESA_DUPLICATA SET DT_DUPLI = DT_VCTO;")
              + parte);
        const Extrato e = lerExtrato(arquivo);
        QVERIFY(e.erros.isEmpty());
        const std::vector<Casamento> c = conciliarExtrato(e.linhas);
        rodar(apagar);
        QCOMPARE(int(c.size()), 1);
        // A match is required even where no name is expected, so the empty name of the last row
        // cannot come from a line that found nothing.
        QVERIFY(c[0].achou);
        QCOMPARE(c[0].razaoSocial, nome);
    }

    // The screen takes a statement of at most as many lines as its counter held;
    // blank lines do not count. A longer one is refused whole.
    void extratoLimiteDeLinhas_data()
    {
        // The columns are the number of entries, the number of blank lines put before them, and
        // whether the statement is accepted.
        QTest::addColumn<int>("linhas");
        QTest::addColumn<int>("brancas");
        QTest::addColumn<bool>("aceito");
        QTest::newRow("no limite") << kLinhasMaximasExtrato << 0 << true;
        // 32767 entries and 500 blank lines make 33267 lines in the file, which is accepted
        // because the limit is on entries.
        QTest::newRow("no limite com linhas em branco") << kLinhasMaximasExtrato << 500 << true;
        QTest::newRow("uma linha alem") << kLinhasMaximasExtrato + 1 << 0 << false;
    }
    void extratoLimiteDeLinhas()
    {
        QFETCH(int, linhas);
        QFETCH(int, brancas);
        QFETCH(bool, aceito);
        // The blank lines come first, so that counting them towards the limit would push the last
        // entries over it.
        const QByteArray conteudo = QByteArray("\r\n").repeated(brancas) + extratoDe("25/01/2024;TARIFA;-0,01", linhas);
        const Extrato e = lerExtrato(conteudo);
        if (aceito) {
            QVERIFY(!e.recusa);
            QCOMPARE(int(e.linhas.size()), linhas);
            // The line number is the position in the file, so the last entry after 500 blank lines
            // is number 33267.
            QCOMPARE(e.linhas.back().linha, brancas + linhas);
            // Each entry is one centavo, so the total in centavos equals the number of entries.
            // Withdrawals are summed without their sign.
            QCOMPARE(e.saques, Dinheiro::deCentavos(linhas));
        } else {
            QCOMPARE(e.recusa.value_or(QString()),
                     QStringLiteral("O ARQUIVO TEM MAIS DE 32767 LINHAS, O LIMITE DE UM EXTRATO: DIVIDA O EXTRATO EM "
                                    "PARTES MENORES"));
            // A refusal leaves neither entries nor errors, so nobody can go on with the part that
            // was read before the limit was reached.
            QVERIFY(e.linhas.empty());
            QVERIFY(e.erros.isEmpty());
        }
    }

    // Each amount fits a money column, but enough of them sum past the money type:
    // the file is refused, not summed around.
    void extratoSomasAlemDoTipo_data()
    {
        // The columns are the file's content, whether it is accepted, and the two totals as text,
        // left empty where the file is refused.
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<bool>("aceito");
        QTest::addColumn<QString>("depositos");
        QTest::addColumn<QString>("saques");
        // In centavos this is 999.999.999.999.999. Times 9223 it stays below 2^63 - 1, which is
        // about 9,22337 x 10^18; times 9224 it is about 9,224 x 10^18 and passes it.
        const QByteArray deposito = "25/01/2024;DEPOSITO;9.999.999.999.999,99";
        const QByteArray saque = "25/01/2024;SAQUE;-9.999.999.999.999,99";
        // 9223 of them fit in the type, 9224 do not.
        QTest::newRow("depositos que cabem") << extratoDe(deposito, 9223) << true << "92.229.999.999.999.907,77"
                                             << "0,00";
        QTest::newRow("depositos demais") << extratoDe(deposito, 9224) << false << "" << "";
        QTest::newRow("saques demais") << extratoDe(saque, 9224) << false << "" << "";
        // Both sides are at their largest at once, which is accepted because they are added up
        // separately. The 18446 lines are still under the limit of 32767, so that limit does not
        // interfere.
        QTest::newRow("os dois lados somam a parte")
            << QByteArray(extratoDe(deposito, 9223) + extratoDe(saque, 9223)) << true << "92.229.999.999.999.907,77"
            << "92.229.999.999.999.907,77";
    }
    void extratoSomasAlemDoTipo()
    {
        QFETCH(QByteArray, conteudo);
        QFETCH(bool, aceito);
        QFETCH(QString, depositos);
        QFETCH(QString, saques);
        const Extrato e = lerExtrato(conteudo);
        if (aceito) {
            QVERIFY(!e.recusa);
            // The totals are compared as formatted text, which shows that the last centavo is kept
            // at this size.
            QCOMPARE(e.depositos.formatar(), depositos);
            QCOMPARE(e.saques.formatar(), saques);
        } else {
            QCOMPARE(e.recusa.value_or(QString()),
                     QStringLiteral("OS VALORES DO EXTRATO SOMAM MAIS DO QUE O SISTEMA PODE GUARDAR, O ARQUIVO NÃO FOI "
                                    "IMPORTADO"));
            QVERIFY(e.linhas.empty());
        }
    }

    // An amount no money column holds is a line that could not be read; a long
    // field is quoted short; the box shows the first errors and how many there are.
    void extratoLinhasRuins()
    {
        // Longer than the 40 characters that an error message quotes.
        const QByteArray longo(100, 'x');
        const QByteArray conteudo = "25/01/2024;ACIMA;10.000.000.000.000,00\n"
                                    "25/01/2024;NO LIMITE;-9.999.999.999.999,99\n"
                                    "25/01/2024;LONGO;"
                                    + longo + "\n" + extratoDe("SEM CAMPOS", 24);
        const Extrato e = lerExtrato(conteudo);
        QVERIFY(!e.recusa);
        QCOMPARE(int(e.linhas.size()), 1);
        QCOMPARE(e.saques, texto::kMaiorValorColuna);
        // One amount too large, one that is no number and 24 lines without fields make 26.
        QCOMPARE(e.erros.size(), 26);
        QCOMPARE(e.erros.at(0), valorInvalido(1, QStringLiteral("10.000.000.000.000,00")));
        QCOMPARE(e.erros.at(1), valorInvalido(3, QString(40, u'x') + QStringLiteral("...")));
        QCOMPARE(e.erros.at(2), QStringLiteral("LINHA 4: A LINHA NÃO TEM DATA ;DESCRIÇÃO ;VALOR"));

        QStringList esperado{QStringLiteral("LINHAS DO EXTRATO QUE NÃO PUDERAM SER LIDAS:")};
        // The message lists the first 20 errors and then states how many are left: 26 - 20 = 6.
        esperado += e.erros.mid(0, 20);
        esperado << QStringLiteral("... E MAIS 6 LINHAS, 26 AO TODO");
        QCOMPARE(textoLinhasNaoLidas(e.erros), esperado.join(u'\n'));
        // With two errors the closing line about further ones must be absent.
        QCOMPARE(textoLinhasNaoLidas(e.erros.mid(0, 2)),
                 QStringLiteral("LINHAS DO EXTRATO QUE NÃO PUDERAM SER LIDAS:\n") + e.erros.mid(0, 2).join(u'\n'));
    }

    // A statement written by another program, or a file that is no statement:
    // each error names its line and what was expected, quoting printable text
    // only; a UTF-16 file is refused whole by its encoding.
    void extratoDeOutrosProgramas_data()
    {
        // The columns are the bytes of the file, how many entries are read from it, the errors
        // expected and the refusal, which is empty for a file that is accepted.
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<int>("lidas");
        QTest::addColumn<QStringList>("erros");
        QTest::addColumn<QString>("recusa");
        const QString naoTexto = QStringLiteral("A LINHA TEM CARACTERES QUE NÃO SÃO TEXTO, ESPERAVA DATA ;DESCRIÇÃO ;VALOR");
        const QByteArray utf16 = teste::emUtf16ComBom("25/01/2024;DEPOSITO;200,50\r\n");
        // The accented letter and the byte order mark are both valid UTF-8, so the line must be
        // read without an error.
        QTest::newRow("UTF-8 com BOM e CRLF") << teste::emUtf8ComBom("25/01/2024;DEPÓSITO;200,50\r\n") << 1
                                             << QStringList() << QString();
        QTest::newRow("UTF-16LE com BOM e CRLF (Bloco de Notas)")
            << utf16 << 0 << QStringList()
            << QStringLiteral("O ARQUIVO ESTÁ GRAVADO EM UTF-16: GRAVE O EXTRATO COMO TEXTO (ANSI OU UTF-8), UMA LINHA "
                              "POR LANÇAMENTO: DATA ;DESCRIÇÃO ;VALOR");
        // Its line feed is followed by the other half of the letter: a second line of one NUL.
        QTest::newRow("UTF-16 sem BOM") << utf16.mid(2) << 0
                                        << QStringList{QStringLiteral("LINHA 1: ") + naoTexto,
                                                       QStringLiteral("LINHA 2: ") + naoTexto}
                                        << QString();
        // The length is given because the content includes a NUL byte, at which a plain literal
        // would end. The first line takes 14 bytes and the second 27.
        QTest::newRow("binario") << QByteArray("\x7d\xe3\xef\x00\x7b\xa9\xc2\x59;\x01\x02;\x90\n"
                                               "25/01/2024;DEPOSITO;200,50\n", 41)
                                 << 1 << QStringList{QStringLiteral("LINHA 1: ") + naoTexto} << QString();
        // The escape character makes the whole line unreadable as text, so it is not quoted in the
        // error. The line before it is still read.
        QTest::newRow("data com bytes de controle")
            << QByteArray("25/01/2024;OK;200,50\n31/\x1b[2J02;TARIFA;-1,00\n") << 1
            << QStringList{QStringLiteral("LINHA 2: ") + naoTexto} << QString();
        // The literal is cut in pieces because a hex escape would otherwise swallow the digits
        // that follow it. The control character and the direction mark are quoted as one question
        // mark each.
        QTest::newRow("data com C1 e inversao de texto")
            << QByteArray("3\xc2\x85" "1/02\xe2\x80\xae" "2024;TARIFA;-1,00\n") << 0
            << QStringList{QStringLiteral("LINHA 1: DATA INVALIDA (3?1/02?2024), ESPERAVA DD/MM/AAAA")} << QString();
        // Two control characters and nothing else are quoted as a single question mark.
        QTest::newRow("data sem texto legivel")
            << QByteArray("\xc2\x85\xc2\x86;TARIFA;-1,00\n") << 0
            << QStringList{QStringLiteral("LINHA 1: DATA INVALIDA (?), ESPERAVA DD/MM/AAAA")} << QString();
        // These bytes are not valid UTF-8, so they are read as Latin-1 and quoted as the letters
        // they stand for there. At the start of a file the same two bytes would be a UTF-16 mark;
        // in the middle of a line they must not count as one.
        QTest::newRow("valor em Latin-1")
            << QByteArray("25/01/2024;TARIFA;\xff\xfe" "1\n") << 0
            << QStringList{valorInvalido(1, QStringLiteral("ÿþ1"))} << QString();
    }
    // Refusal, entries and errors are compared for each file, so a file refused whole is also
    // checked for having no line errors.
    void extratoDeOutrosProgramas()
    {
        QFETCH(QByteArray, conteudo);
        QFETCH(int, lidas);
        QFETCH(QStringList, erros);
        QFETCH(QString, recusa);
        const Extrato e = lerExtrato(conteudo);
        QCOMPARE(e.recusa.value_or(QString()), recusa);
        QCOMPARE(int(e.linhas.size()), lidas);
        QCOMPARE(e.erros, erros);
        // The files with one readable line hold the same amount, 200,50, so it is checked once
        // here. The file with the mark is checked by its date instead, which is what an unremoved
        // mark would spoil.
        if (lidas == 1 && !conteudo.startsWith("\xEF"))
            QCOMPARE(e.linhas.front().valor, reais("200,50"));
        if (conteudo.startsWith("\xEF")) // the mark is no part of the first date
            QCOMPARE(e.linhas.front().dataLida, QDate(2024, 1, 25));
    }

    // A file past the size the screen takes is refused unread.
    void extratoLimiteDoArquivo_data()
    {
        // Both rows differ from each other by one byte, so the limit itself is proved to be still
        // allowed.
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("aceito");
        QTest::newRow("no limite") << kBytesMaximosExtrato << true;
        QTest::newRow("um byte alem") << kBytesMaximosExtrato + 1 << false;
    }
    void extratoLimiteDoArquivo()
    {
        QFETCH(qint64, bytes);
        QFETCH(bool, aceito);
        // A thousand entries of 27 bytes take 27000 bytes, and line feeds fill the file up to the
        // wanted size. Being blank lines, they do not count towards the limit of entries, so the
        // size alone decides.
        QByteArray conteudo = extratoDe("25/01/2024;DEPOSITO;200,50", 1000);
        conteudo += QByteArray(bytes - conteudo.size(), '\n');
        // The folder and the file in it are deleted when this object goes out of scope, also after
        // a failed check.
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("extrato.txt"));
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(conteudo), bytes);
        // Closing writes out what is still buffered. Without it the reader could find a shorter
        // file than the one meant.
        f.close();

        const std::optional<Extrato> e = lerArquivoExtrato(caminho);
        // A file that is too large still gives a result, with the refusal inside. An empty
        // optional is kept for a file that cannot be opened, as in the last check.
        QVERIFY(e);
        if (aceito) {
            QVERIFY(!e->recusa);
            QCOMPARE(int(e->linhas.size()), 1000);
        } else {
            QCOMPARE(e->recusa.value_or(QString()),
                     QStringLiteral("O ARQUIVO TEM MAIS DE 8 MB, O LIMITE DE UM EXTRATO: DIVIDA O EXTRATO EM PARTES "
                                    "MENORES"));
            QVERIFY(e->linhas.empty());
        }
        QVERIFY(!lerArquivoExtrato(pasta.filePath(QStringLiteral("nao_existe.txt"))));
    }

    // Thousands of lines are matched with a few queries, each line on its own
    // across the batches as within one.
    void extratoConciliadoEmPoucasConsultas()
    {
        std::vector<LinhaExtrato> linhas;
        // A failed check inside the lambda returns just from the lambda. The line is then not
        // added, and the count of 3000 further down fails as well.
        const auto linha = [&linhas](const char *texto) {
            const Extrato e = lerExtrato(QByteArray(texto));
            QCOMPARE(int(e.linhas.size()), 1);
            linhas.push_back(e.linhas.front());
        };
        for (int i = 0; i < 3000; ++i) {
            // Three lines differ from the rest and sit far apart, so a result that slipped by even
            // one position, or was mixed up between batches, would land on the wrong title.
            if (i == 1500)
                linha("20/01/2024;DEPOSITO;100,00");
            else if (i == 2500)
                linha("25/01/2024;DEPOSITO;200,50");
            else if (i == 2999)
                linha(";SEM DATA;-150,00");
            else
                linha("25/01/2024;PAGAMENTO;-300,00");
        }
        // Asks the server for its session number and for how many SELECT statements that session
        // has run. The counter belongs to a session, so two readings can be compared only if both
        // come from the same one.
        const auto consultas = [] {
            db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            return std::pair{c.valor(QStringLiteral("SELECT CONNECTION_ID()")).value_or(QString()),
                             c.valor(QStringLiteral("SELECT VARIABLE_VALUE FROM information_schema.SESSION_STATUS "
                                                    "WHERE VARIABLE_NAME = 'COM_SELECT'"))
                                 .value_or(QString())
                                 .toInt()};
        };
        rodar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET DT_DUPLI = DT_VCTO"));
        const auto antes = consultas();
        const std::vector<Casamento> c = conciliarExtrato(linhas);
        const auto depois = consultas();
        // Shows that the connection was reused. With another session the difference below would
        // mean nothing.
        QCOMPARE(depois.first, antes.first); // the same session of the server
        // The bound is far below one query per line, which would be 3000. The difference includes
        // the SELECT statements of the second reading itself.
        QVERIFY2(depois.second - antes.second <= 20, qPrintable(QString::number(depois.second - antes.second)));

        QCOMPARE(int(c.size()), 3000);
        // Bills 603 and 604 have the same value and date, so the lower number is taken. The other
        // repeated lines give 603 too and do not move on to 604.
        QCOMPARE(c[0].titulo, 603);
        QCOMPARE(c[1].titulo, 603);
        QCOMPARE(c[1].razaoSocial, QStringLiteral("FORNECEDOR TESTE"));
        QCOMPARE(c[1500].titulo, 501);
        QCOMPARE(c[1500].razaoSocial, QStringLiteral("CLIENTE D'ÁVILA"));
        QCOMPARE(c[2500].titulo, 502);
        // This line has no date, so it is found by its amount alone, and 601 is the one bill of
        // 150.00.
        QCOMPARE(c[2999].titulo, 601);
        int achados = 0;
        for (const Casamento &k : c)
            achados += k.achou ? 1 : 0;
        // No line may be lost where one batch ends and the next begins, so all 3000 must have
        // found a title.
        QCOMPARE(achados, 3000);
        QCOMPARE(c[1001].titulo, 603);
    }
};

ARV_TEST_MAIN(tst_Baixa)

#include "tst_baixa.moc"
