/*
 * Checks the finance search in two layers. The builder tests hand a FiltroFinanceiro to
 * condicoesFinanceiro or ordenarFinanceiro and compare the SQL text and bound values literally,
 * while the search tests run buscarDuplFat and buscarDespesa on the fixture's book and compare
 * rows, counts, totals and cells. Many data rows carry a Preparo, a function the test applies to a
 * fresh base filter. The clock is set once before the first test and the book is written again
 * before each data row, so the expected dates and amounts rest on those two steps. Tests that
 * write to tables outside the book delete those rows themselves.
 */
#include "core/db/consulta.h"
#include "core/records/tipos_parte.h"
#include "core/ui/grade_lancamentos.h"
#include "reports/finance/consulta_financeiro.h"
#include "reports/finance/filtro_financeiro.h"

#include "fixture_consulta.h"
#include "teste_main.h"

#include <algorithm>
#include <functional>

using namespace arv;
using namespace arv::relatorios::financeiro;
using namespace Qt::Literals::StringLiterals;
using C = ui::ColunaParcela;

namespace {

using Preparo = std::function<void(FiltroFinanceiro &)>;

// Bound values as text: 'text', numbers bare.
QStringList valores(const db::Consulta &q)
{
    // The quotes keep the type visible in the comparison: the number 750 comes out as 750, the
    // text 750 as '750'. A value bound with the wrong type therefore fails a test even when its
    // digits are right. The expected lists below show dates and money bound as text, codes and
    // counts of days as numbers.
    QStringList r;
    for (const db::Valor &v : q.parametros()) {
        switch (v.tipo()) {
        case db::Valor::Tipo::Nulo: r << u"NULL"_s; break;
        case db::Valor::Tipo::Inteiro: r << QString::number(v.numero()); break;
        case db::Valor::Tipo::Texto: r << u'\'' + v.texto() + u'\''; break;
        }
    }
    return r;
}

// The default masks are what an untouched date box holds, so a caller fills in just the boxes its
// kind of date uses. A period passes the blank mask as data and gives both ends.
texto::EntradasFiltroData datas(const QString &tipo, const QString &data, const QString &inicio = u"__/__/____"_s,
                                const QString &fim = u"__/__/____"_s)
{
    texto::EntradasFiltroData e;
    e.tipo = tipo;
    e.data = data;
    e.inicio = inicio;
    e.fim = fim;
    return e;
}

// A filter as a search starts it: open titles of a side, every due date.
FiltroFinanceiro filtro(Lado lado = Lado::Pagar)
{
    // The status choice is left at its default, which the first rows of condicoes_data show to be
    // the open titles. The day set here is the one the due windows bind, and it equals the day of
    // the fixture's clock; expected values such as '2024-01-22' depend on it.
    FiltroFinanceiro f;
    f.lado = lado;
    f.hoje = QDate(2024, 1, 22);
    return f;
}

// The conditions a filter adds to a statement that has its WHERE.
std::pair<QString, QStringList> condicoesDe(const FiltroFinanceiro &f, Baixas baixas)
{
    // The starting text has 7 characters and a fragment is joined to it by a space, so mid(8)
    // drops both and leaves the text from the first AND on. When the filter adds nothing, mid(8)
    // starts past the end and gives an empty string, which equals the QString() of the rows that
    // expect no condition.
    db::Consulta q(u"WHERE 1"_s);
    condicoesFinanceiro(q, f, baixas);
    return {q.sql().mid(8), valores(q)};
}

} // namespace

// QTest carries column values through QMetaType, which these declarations make known for the two
// types used by addColumn and QFETCH. The macro specializes a template of Qt, so it has to stand
// outside the unnamed namespace above.
Q_DECLARE_METATYPE(Preparo)
Q_DECLARE_METATYPE(Baixas)

class tst_ConsultaFinanceira : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Called for its side effect: it fixes the clock on 22/01/2024 09:00. The session it returns
    // is dropped.
    void initTestCase() { teste::consulta::sessao(); }
    // QtTest calls init before each data row as well as before each plain test, so a test may
    // change the book's rows without putting them back. That holds for the tables the book writes;
    // rows put in other tables stay until the test deletes them.
    void init() { teste::consulta::escreverLivro(); }

    // ---- The builder: a filter value in, fragments and bound values out ----------------------

    void condicoes_data()
    {
        // A row's Preparo works on top of filtro(), that is, open payables. Many rows set
        // Situacao::Todas first, because that choice adds no status condition and leaves in the
        // expected text just the fragment under test. The bound values are listed in the order of
        // their placeholders.
        QTest::addColumn<Preparo>("preparo");
        QTest::addColumn<Baixas>("baixas");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("valores");
        // Juntas is for a statement that already joins the settlements, so a condition can name P
        // directly. Ausentes is for one without that join, where the same filter has to reach the
        // settlements through a subquery of its own.
        const Baixas J = Baixas::Juntas, A = Baixas::Ausentes;
        const QString aberta = u"AND A1.SPS <= ?"_s;

        // The upper bound for open titles depends on the side: 750 for payables and 799 for
        // receivables. In the book the open bills stand at 730 to 734 and the open invoices at
        // 790, so the payables' bound would leave those invoices out.
        QTest::newRow("despesas em aberto") << Preparo([](FiltroFinanceiro &) {}) << J << aberta << QStringList{u"750"_s};
        QTest::newRow("receitas em aberto") << Preparo([](FiltroFinanceiro &f) { f.lado = Lado::Receber; }) << J
                                            << aberta << QStringList{u"799"_s};
        QTest::newRow("pagas") << Preparo([](FiltroFinanceiro &f) { f.situacao = Situacao::Pagas; }) << J
                               << u"AND A1.SPS >= ?"_s << QStringList{u"930"_s};
        QTest::newRow("pagas e a pagar") << Preparo([](FiltroFinanceiro &f) { f.situacao = Situacao::Todas; }) << J
                                         << QString() << QStringList{};

        // Due windows against today.
        for (const auto &[janelaDoCaso, operador] : {std::pair{db::Janela::Vencendo, "="}, {db::Janela::VencendoVencidas, "<="},
                                                     {db::Janela::VencendoAVencer, ">="}, {db::Janela::AVencer, ">"},
                                                     {db::Janela::Vencidas, "<"}})
            // A structured binding is copied before the lambda takes it: clang 14 cannot capture one.
            QTest::addRow("janela %s", qPrintable(db::textoJanela(janelaDoCaso)))
                << Preparo([janela = janelaDoCaso](FiltroFinanceiro &f) {
                       f.situacao = Situacao::Todas;
                       f.janela = janela;
                   })
                << J << u"AND A1.DT_VCTO "_s + QLatin1StringView(operador) + u" ?"_s << QStringList{u"'2024-01-22'"_s};
        // This window compares no due date. It takes a title by its status, 798 or 733, and falls
        // back to SIT_TITULO 'P' when the title has no status at all. Both codes are bound here
        // although the filter is on the payables side.
        QTest::newRow("dcc: titles with the collections desk") << Preparo([](FiltroFinanceiro &f) {
            f.situacao = Situacao::Todas;
            f.janela = db::Janela::Dcc;
        }) << J << u"AND (A1.SPS IN (?, ?) OR (A1.SPS IS NULL AND A1.SIT_TITULO = 'P'))"_s
           << QStringList{u"798"_s, u"733"_s};
        QTest::newRow("no window named: nothing") << Preparo([](FiltroFinanceiro &f) {
            f.situacao = Situacao::Todas;
            f.janela = db::Janela::Nenhuma;
        }) << J << QString() << QStringList{};
        // A due window takes precedence over the date boxes. The filter also asks for titles
        // issued in 2020, yet the result holds the due-date comparison alone and binds one value.
        QTest::newRow("uma janela deixa as datas") << Preparo([](FiltroFinanceiro &f) {
            f.situacao = Situacao::Todas;
            f.janela = db::Janela::Vencidas;
            f.data = FiltroData{ColunaData::Emissao, datas(u"ANO"_s, u"2020"_s)};
        }) << J << u"AND A1.DT_VCTO < ?"_s << QStringList{u"'2024-01-22'"_s};

        // Date kinds: a span of days on the column itself, parts of a date through DAY() and MONTH().
        auto comData = [](ColunaData c, texto::EntradasFiltroData e, Lado lado = Lado::Pagar) {
            // The captures are copies because the lambda is stored in the data table and runs in
            // condicoes(), after this function and its locals are gone.
            return Preparo([c, e, lado](FiltroFinanceiro &f) {
                f.lado = lado;
                f.situacao = Situacao::Todas;
                f.data = FiltroData{c, e};
            });
        };
        // The box is read day first, so 05/03/2021 is the 5th of March and is bound in the order
        // year, month, day.
        QTest::newRow("dia exato") << comData(ColunaData::Vencimento, datas(u"DIA/MES/ANO"_s, u"05/03/2021"_s)) << J
                                   << u"AND A1.DT_VCTO = ?"_s << QStringList{u"'2021-03-05'"_s};
        // A month becomes its first and last day, the last one taken from the calendar: 03/2021
        // gives 01 to 31 of March. BETWEEN includes both ends.
        QTest::newRow("mes e ano") << comData(ColunaData::Vencimento, datas(u"MES/ANO"_s, u"03/2021"_s)) << J
                                   << u"AND A1.DT_VCTO BETWEEN ? AND ?"_s
                                   << QStringList{u"'2021-03-01'"_s, u"'2021-03-31'"_s};
        QTest::newRow("ano da emissao") << comData(ColunaData::Emissao, datas(u"ANO"_s, u"2020"_s)) << J
                                        << u"AND A1.DT_EM BETWEEN ? AND ?"_s
                                        << QStringList{u"'2020-01-01'"_s, u"'2020-12-31'"_s};
        // A day and month without a year are no continuous span, so each part is compared through
        // a function on the column. The parts are bound as numbers, which is why 08 is expected as
        // a bare 8.
        QTest::newRow("dia e mes de todo ano") << comData(ColunaData::Emissao, datas(u"DIA/MES"_s, u"15/08"_s)) << J
                                               << u"AND DAY(A1.DT_EM) = ? AND MONTH(A1.DT_EM) = ?"_s
                                               << QStringList{u"15"_s, u"8"_s};
        QTest::newRow("dia e ano") << comData(ColunaData::Emissao, datas(u"DIA/ANO"_s, u"15/2020"_s)) << J
                                   << u"AND DAY(A1.DT_EM) = ? AND YEAR(A1.DT_EM) = ?"_s
                                   << QStringList{u"15"_s, u"2020"_s};
        QTest::newRow("previsao em todo tipo") << comData(ColunaData::Ppgto, datas(u"MES/ANO"_s, u"01/2024"_s)) << J
                                               << u"AND A1.DT_PPGTO BETWEEN ? AND ?"_s
                                               << QStringList{u"'2024-01-01'"_s, u"'2024-01-31'"_s};
        const texto::EntradasFiltroData periodo = datas(u"PERIODO"_s, u"__/__/____"_s, u"01/01/2024"_s, u"15/01/2024"_s);
        QTest::newRow("pagamento com as baixas") << comData(ColunaData::Pagamento, periodo) << J
                                                 << u"AND P.DT_PAGO BETWEEN ? AND ?"_s
                                                 << QStringList{u"'2024-01-01'"_s, u"'2024-01-15'"_s};
        // The same period as in the row before, for a statement without the settlements. The
        // subquery is tied to the bill by NR_DUPLICATA and asks for live settlements itself.
        // EXISTS tests for a match without adding rows, so a bill with two settlements in the
        // period still counts as one.
        QTest::newRow("pagamento sem as baixas")
            << comData(ColunaData::Pagamento, periodo) << A
            << u"AND EXISTS (SELECT 1 FROM fin_despesa_duplicata_baixa PB WHERE PB.NR_DUPLICATA = A1.NR_DUPLICATA "
               "AND PB.SIT_REG = 'E' AND PB.DT_PAGO BETWEEN ? AND ?)"_s
            << QStringList{u"'2024-01-01'"_s, u"'2024-01-15'"_s};
        // The billing note belongs to the posting and not to the instalment, so the subquery is
        // tied by NR_RECEITA of A. The table follows the side of the filter.
        QTest::newRow("data da nota de fatura")
            << comData(ColunaData::NotaFatura, datas(u"ANO"_s, u"2024"_s), Lado::Receber) << J
            << u"AND EXISTS (SELECT 1 FROM fin_receita_nffatura NF WHERE NF.NR_RECEITA = A.NR_RECEITA "
               "AND NF.DT_NFFat BETWEEN ? AND ?)"_s
            << QStringList{u"'2024-01-01'"_s, u"'2024-12-31'"_s};
        QTest::newRow("data nfe das despesas") << comData(ColunaData::NotaFiscal, datas(u"ANO"_s, u"2024"_s)) << J
                                               << u"AND A.DT_DF BETWEEN ? AND ?"_s
                                               << QStringList{u"'2024-01-01'"_s, u"'2024-12-31'"_s};
        QTest::newRow("data duplicata") << comData(ColunaData::Duplicata, datas(u"DIA/MES/ANO"_s, u"05/01/2024"_s))
                                        << J << u"AND A1.DT_DUPLI = ?"_s << QStringList{u"'2024-01-05'"_s};
        // The same column and year give a condition on A.DT_DF for payables. On this side the
        // choice is passed over without an exception, so the search is as wide as if no date had
        // been given.
        QTest::newRow("data nfe: as receitas nao a tem")
            << comData(ColunaData::NotaFiscal, datas(u"ANO"_s, u"2024"_s), Lado::Receber) << J << QString()
            << QStringList{};
        // An untouched mask means no date filter. A mask filled in part is another case and raises
        // DataRecusada, as dataEmParte checks.
        QTest::newRow("caixa de data vazia") << comData(ColunaData::Emissao, datas(u"MES/ANO"_s, u"__/____"_s)) << J
                                             << QString() << QStringList{};

        // The party: a type, one party, a head office with its branches.
        QTest::newRow("tipo sozinho") << Preparo([](FiltroFinanceiro &f) {
            f.situacao = Situacao::Todas;
            f.parte.idtRS = 1;
        }) << J << u"AND A.IDtRS = ?"_s << QStringList{u"1"_s};
        QTest::newRow("filial") << Preparo([](FiltroFinanceiro &f) {
            f.situacao = Situacao::Todas;
            f.parte.idtRS = 1;
            f.parte.crs = 101;
        }) << J << u"AND A.IDtRS = ? AND A.cRS = ?"_s << QStringList{u"1"_s, u"101"_s};
        // The head office's code is bound twice, once for its own postings and once for those of
        // its branches. In the book posting 501 has party 101 and cMZ 100, so it matches through
        // the second half, while posting 500 matches through the first.
        QTest::newRow("matriz + filial") << Preparo([](FiltroFinanceiro &f) {
            f.situacao = Situacao::Todas;
            f.parte.idtRS = 1;
            f.parte.crs = 100;
            f.parte.matrizEFiliais = true;
        }) << J << u"AND A.IDtRS = ? AND (A.cRS = ? OR A.cMZ = ?)"_s << QStringList{u"1"_s, u"100"_s, u"100"_s};

        // The note, one of its rows for all its conditions; the exit control is the receivables'.
        QTest::newRow("nota e controle") << Preparo([](FiltroFinanceiro &f) {
            // The six values sit in one subquery, so a single note has to meet them together. With
            // separate subqueries, a posting with note 88 of 05/01 and note 89 of 06/01 would also
            // be found by number 88 with the date 06/01, a pair that no note of it has.
            f.lado = Lado::Receber;
            f.situacao = Situacao::Todas;
            f.nrNota = 88;
            f.dataNota = QDate(2024, 1, 5);
            f.modeloNota = 2;
            f.tipoCtrls = 1;
            f.nrCtrls = 77;
            f.nrErm = 66;
        }) << J << u"AND EXISTS (SELECT 1 FROM fin_receita_nffatura NF WHERE NF.NR_RECEITA = A.NR_RECEITA "
                   "AND NF.NR_NFFat = ? AND NF.DT_NFFat = ? AND NF.mDFat = ? AND NF.IDtCTRLS = ? AND NF.NR_CTRLS = ? "
                   "AND NF.NR_ERM = ?)"_s
                                         << QStringList{u"88"_s, u"'2024-01-05'"_s, u"2"_s, u"1"_s, u"77"_s, u"66"_s};
        QTest::newRow("controle nas despesas: nada") << Preparo([](FiltroFinanceiro &f) {
            f.situacao = Situacao::Todas;
            f.nrCtrls = 77;
        }) << J << QString() << QStringList{};

        // The posting and instalment numbers, the amount and the two dates are asked of the
        // instalment A1, the company of the posting A. The amount is typed as 1.234,50 and bound
        // as the text '1234.50', with the thousands point gone and a decimal point in place of the
        // comma.
        QTest::newRow("numeros, valor, datas e empresa") << Preparo([](FiltroFinanceiro &f) {
            f.situacao = Situacao::Todas;
            f.nrLancamento = 600;
            f.nrParcela = 6001;
            f.valor = texto::Dinheiro::doBrasil(u"1.234,50");
            f.emissao = QDate(2024, 1, 5);
            f.vencimento = QDate(2024, 2, 1);
            f.empresa = 1;
        }) << J << u"AND A1.NR_DESPESA = ? AND A1.NR_DUPLICATA = ? AND A1.vDUPLICATA = ? AND A1.DT_EM = ? "
                   "AND A1.DT_VCTO = ? AND A.CE = ?"_s
                                                         << QStringList{u"600"_s, u"6001"_s, u"'1234.50'"_s,
                                                                        u"'2024-01-05'"_s, u"'2024-02-01'"_s, u"1"_s};

        // Payment means: the type through the instalment's form.
        QTest::newRow("forma, tipo e operacao") << Preparo([](FiltroFinanceiro &f) {
            // With settled titles in the search, the operation is asked of both the title and its
            // settlement, so 3 is bound twice. In the book invoice 5001 has operation 3 and its
            // settlements 3 and 14, so a search for 3 can match just the first settlement's row.
            // The next row shows that a search of open titles asks the title alone.
            f.situacao = Situacao::Todas;
            f.formaOpfi = 20;
            f.tipoOpfi = 2;
            f.opfi = 3;
        }) << J << u"AND A1.fOPFI = ? AND A1.fOPFI IN (SELECT F.fOPFI FROM finztr_opfi_FORMA F WHERE F.tOPFI = ?) "
                   "AND A1.OPFI = ? AND P.OPFI = ?"_s
                                                << QStringList{u"20"_s, u"2"_s, u"3"_s, u"3"_s};
        QTest::newRow("operacao de titulos em aberto") << Preparo([](FiltroFinanceiro &f) { f.opfi = 3; }) << J
                                                       << aberta + u" AND A1.OPFI = ?"_s
                                                       << QStringList{u"750"_s, u"3"_s};

        // The paid boxes: the settlement operation's total and date, only while paid titles are searched.
        auto pagos = [](Situacao s) {
            // The amount and date are compared with the settlement operation, reached through
            // nBAIXA, and not with the share paid on one title. An operation of 70,00 that paid
            // two bills of 30,00 and 40,00 would be found by 70,00. Both values go into one
            // subquery, so the same operation has to match both.
            return Preparo([s](FiltroFinanceiro &f) {
                f.situacao = s;
                f.valorPago = texto::Dinheiro::doBrasil(u"70,00");
                f.dataPago = QDate(2024, 1, 15);
            });
        };
        QTest::newRow("valor e data pagos") << pagos(Situacao::Pagas) << J
                                            << u"AND A1.SPS >= ? AND EXISTS (SELECT 1 FROM fin_conta_opcx_baixa BX1 "
                                               "WHERE BX1.nBAIXA = P.nBAIXA AND BX1.vTotPAGO = ? AND BX1.DT_PAGO = ?)"_s
                                            << QStringList{u"930"_s, u"'70.00'"_s, u"'2024-01-15'"_s};
        QTest::newRow("valor e data pagos sem as baixas")
            << pagos(Situacao::Todas) << A
            << u"AND EXISTS (SELECT 1 FROM fin_despesa_duplicata_baixa PB JOIN fin_conta_opcx_baixa BX1 "
               "ON BX1.nBAIXA = PB.nBAIXA WHERE PB.NR_DUPLICATA = A1.NR_DUPLICATA AND PB.SIT_REG = 'E' "
               "AND BX1.vTotPAGO = ? AND BX1.DT_PAGO = ?)"_s
            << QStringList{u"'70.00'"_s, u"'2024-01-15'"_s};
        // The paid boxes are filled in here too, but an open-titles search leaves them out and
        // keeps its status bound. The search is not turned into an empty one.
        QTest::newRow("valor pago com titulos em aberto: nada") << pagos(Situacao::Pendentes) << J << aberta
                                                                << QStringList{u"750"_s};

        // Classification, statistics code, billing and status.
        QTest::newRow("classificacao da despesa") << Preparo([](FiltroFinanceiro &f) {
            // The posting's own code is compared directly; the other three go through
            // adm_estatistica to the expense table, in one subquery so that a single
            // classification row meets them together. The numbers differ from one another, so the
            // expected list shows which box reaches which column: 1602 goes to CCC, 1603 to TPD
            // and 1604 to cGD.
            f.situacao = Situacao::Todas;
            f.ccsp = 1601;
            f.centroCusto = 1602;
            f.despcod = 1603;
            f.gasto = 1604;
            f.reccod = 9; // the receivables' own: not on this side
        }) << J << u"AND A.CCSP = ? AND EXISTS (SELECT 1 FROM adm_estatistica AE JOIN adm_estatistica_despesa_despcod D "
                   "ON D.TPD = AE.TPD WHERE AE.CCSP = A.CCSP AND D.CCC = ? AND D.TPD = ? AND D.cGD = ?)"_s
                                                  << QStringList{u"1601"_s, u"1602"_s, u"1603"_s, u"1604"_s};
        // The receivables reach their own classification table, joined by cCR where the payables
        // join by TPD. No posting code is given, so no direct condition on A.CCSP comes out.
        QTest::newRow("classificacao da receita") << Preparo([](FiltroFinanceiro &f) {
            f.lado = Lado::Receber;
            f.situacao = Situacao::Todas;
            f.reccod = 5;
            f.arrecadacao = 6;
        }) << J << u"AND EXISTS (SELECT 1 FROM adm_estatistica AE JOIN adm_estatistica_receita_reccod D "
                   "ON D.cCR = AE.cCR WHERE AE.CCSP = A.CCSP AND D.cCR = ? AND D.CAR = ?)"_s
                                                  << QStringList{u"5"_s, u"6"_s};
        // The billing type and number have to match on the same billing record of the posting. The
        // status is an exact match on the instalment, unlike the bounds that the choice of open or
        // paid titles adds.
        QTest::newRow("faturamento e status") << Preparo([](FiltroFinanceiro &f) {
            f.lado = Lado::Receber;
            f.situacao = Situacao::Todas;
            f.tipoFaturamento = 1;
            f.nrFaturamento = 300;
            f.status = 941;
        }) << J << u"AND EXISTS (SELECT 1 FROM fatlog_faturamento FT WHERE FT.NR_RECEITA = A.NR_RECEITA "
                   "AND FT.IDtFat = ? AND FT.nFat = ?) AND A1.SPS = ?"_s
                                              << QStringList{u"1"_s, u"300"_s, u"941"_s};
        QTest::newRow("faturamento nas despesas: nada") << Preparo([](FiltroFinanceiro &f) {
            f.situacao = Situacao::Todas;
            f.tipoFaturamento = 1;
        }) << J << QString() << QStringList{};
    }
    // Builds the conditions without running a search and compares the text as a whole. A change in
    // the order or spacing of the conditions therefore fails here even if the statement would find
    // the same rows.
    void condicoes()
    {
        QFETCH(Preparo, preparo);
        QFETCH(Baixas, baixas);
        QFETCH(QString, sql);
        QFETCH(QStringList, valores);
        FiltroFinanceiro f = filtro();
        preparo(f);
        const auto [feito, ligados] = condicoesDe(f, baixas);
        QCOMPARE(feito, sql);
        QCOMPARE(ligados, valores);
    }

    // A date typed in part makes no condition: the screen refuses it before.
    void dataEmParte_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("data");
        QTest::newRow("mes e ano") << u"MES/ANO"_s << u"03/20__"_s;
        // This date is typed in full, but April has 30 days. A day that does not exist is refused
        // in the same way as an unfinished mask.
        QTest::newRow("dia") << u"DIA/MES/ANO"_s << u"31/04/2021"_s;
        QTest::newRow("dia e mes") << u"DIA/MES"_s << u"1_/08"_s;
    }
    void dataEmParte()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, data);
        FiltroFinanceiro f = filtro();
        f.data = FiltroData{ColunaData::Vencimento, datas(tipo, data)};
        // The filter and the statement are built outside the macro, so the expected exception has
        // to come from condicoesFinanceiro itself and not from filling in the date boxes.
        db::Consulta q(u"WHERE 1"_s);
        QVERIFY_THROWS_EXCEPTION(DataRecusada, condicoesFinanceiro(q, f, Baixas::Juntas));
    }

    void ordenacao_data()
    {
        // The side goes through the table as an int and is cast back in ordenacao(), since the
        // file declares no metatype for Lado.
        QTest::addColumn<int>("lado");
        QTest::addColumn<QString>("ordem");
        QTest::addColumn<QString>("sql");
        // The instalment number follows the chosen column as a tie-breaker, so the bills of one
        // posting keep a fixed order. Where the chosen column is that number itself, as in the row
        // for Nr Fatura, nothing is added.
        QTest::newRow("nr despesa") << int(Lado::Pagar) << u"Nr Despesa"_s << u"ORDER BY A1.NR_DESPESA, A1.NR_DUPLICATA"_s;
        QTest::newRow("nr receita") << int(Lado::Receber) << u"Nr Receita"_s << u"ORDER BY A1.NR_RECEITA, A1.NR_FATURA"_s;
        QTest::newRow("nr fatura") << int(Lado::Receber) << u"Nr Fatura"_s << u"ORDER BY A1.NR_FATURA"_s;
        // This choice sorts by the party's code in the posting, not by the text of the name.
        QTest::newRow("razao social") << int(Lado::Pagar) << u"Razão Social"_s
                                      << u"ORDER BY A.cRS, A1.NR_DUPLICATA"_s;
        QTest::newRow("vencimento") << int(Lado::Pagar) << u"Data de Vencto"_s << u"ORDER BY A1.DT_VCTO, A1.NR_DUPLICATA"_s;
        // An order the builder does not know adds no ORDER BY and raises no exception, so the
        // expected text is empty.
        QTest::newRow("outra: nenhuma") << int(Lado::Pagar) << u"TEMPO"_s << QString();
    }
    void ordenacao()
    {
        QFETCH(int, lado);
        QFETCH(QString, ordem);
        QFETCH(QString, sql);
        FiltroFinanceiro f = filtro(Lado(lado));
        f.ordem = ordem;
        db::Consulta q;
        ordenarFinanceiro(q, f);
        QCOMPARE(q.sql(), sql);
    }

    // ---- The searches on the book: rows, counts and totals to the cent ------------------------

    void totais_data()
    {
        QTest::addColumn<Preparo>("preparo");
        QTest::addColumn<bool>("despesa");     // the payables query, else the instalment query
        QTest::addColumn<QStringList>("chaves"); // column 0 of the rows, in order
        // Counts distinct titles, not rows. The first case lists five rows for four invoices,
        // because invoice 5001 has a row for each of its two settlements.
        QTest::addColumn<int>("titulos");
        // For the whole receivables book the total is 1.000,00 + 200,00 + 120,50 + 99,99 =
        // 1.420,49; the deleted invoice 5032 stays out. The settlements add up to 650,00, which
        // leaves 770,49 open.
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("pago");
        QTest::addColumn<QString>("aberto");
        auto receber = [](std::function<void(FiltroFinanceiro &)> mais) {
            return Preparo([mais](FiltroFinanceiro &f) {
                f.lado = Lado::Receber;
                f.situacao = Situacao::Todas;
                f.ordem = u"Nr Fatura"_s;
                mais(f);
            });
        };
        const Preparo nada = [](FiltroFinanceiro &) {};

        // One row per settlement; the instalment once in the count and the total, each settlement once.
        QTest::newRow("todas as faturas") << receber([](FiltroFinanceiro &) {}) << false
                                          << QStringList{u"000005001"_s, u"000005001"_s, u"000005011"_s,
                                                         u"000005021"_s, u"000005031"_s}
                                          << 4 << u"1.420,49"_s << u"650,00"_s << u"770,49"_s;
        // Client 110 falls out, so the total is 1.420,49 less its 99,99. The branches' invoices
        // come in through the head office recorded in their postings.
        QTest::newRow("matriz e filiais") << receber([](FiltroFinanceiro &f) {
            f.parte.idtRS = 1;
            f.parte.crs = 100;
            f.parte.matrizEFiliais = true;
        }) << false << QStringList{u"000005001"_s, u"000005001"_s, u"000005011"_s, u"000005021"_s}
                                          << 3 << u"1.320,50"_s << u"650,00"_s << u"670,50"_s;
        QTest::newRow("uma filial") << receber([](FiltroFinanceiro &f) {
            f.parte.idtRS = 1;
            f.parte.crs = 102;
        }) << false << QStringList{u"000005021"_s} << 1 << u"120,50"_s << u"0,00"_s << u"120,50"_s;
        // The date keeps the settlement of 15/01 and drops the row of the one from 10/01. The paid
        // sum follows the rows listed, so it is 250,00, and the open amount is 1.000,00 less that,
        // 750,00, not the 350,00 left after both settlements.
        QTest::newRow("a baixa do dia pago") << receber([](FiltroFinanceiro &f) {
            f.situacao = Situacao::Pagas;
            f.dataPago = QDate(2024, 1, 15);
        }) << false << QStringList{u"000005001"_s} << 1 << u"1.000,00"_s << u"250,00"_s << u"750,00"_s;
        // The note and billing filters add no rows; the two rows are the two settlements. The open
        // amount is 1.000,00 less 650,00, and the adjustment of 50,00 does not enter it.
        QTest::newRow("nota, controle e faturamento") << receber([](FiltroFinanceiro &f) {
            f.nrNota = 88;
            f.nrCtrls = 77;
            f.tipoFaturamento = 1;
        }) << false << QStringList{u"000005001"_s, u"000005001"_s} << 1 << u"1.000,00"_s << u"650,00"_s << u"350,00"_s;
        // Invoices 5001, 5011 and 5021 have form 20 and invoice 5031 has form 1. The result
        // depends on finztr_opfi_FORMA giving type 2 to form 20 and not to form 1, and the book
        // does not write that table.
        QTest::newRow("tipo de pagamento a vista") << receber([](FiltroFinanceiro &f) { f.tipoOpfi = 2; }) << false
                                                   << QStringList{u"000005001"_s, u"000005001"_s, u"000005011"_s,
                                                                  u"000005021"_s}
                                                   << 3 << u"1.320,50"_s << u"650,00"_s << u"670,50"_s;
        // Against 22/01/2024 the comparison is strict: invoice 5001, due on the 20th, is overdue,
        // while 5011, due on the 22nd itself, is not. Its settled status does not keep 5001 out,
        // because the filter takes both open and paid titles.
        QTest::newRow("vencidas") << receber([](FiltroFinanceiro &f) { f.janela = db::Janela::Vencidas; }) << false
                                  << QStringList{u"000005001"_s, u"000005001"_s} << 1 << u"1.000,00"_s << u"650,00"_s
                                  << u"350,00"_s;

        const QStringList abertas{u"000006001"_s, u"000006002"_s, u"000006003"_s, u"000006004"_s, u"000006005"_s};
        const QStringList pagas{u"000006006"_s, u"000006007"_s, u"000006008"_s, u"000006009"_s};
        auto pagar = [](Situacao s, std::function<void(FiltroFinanceiro &)> mais = {}) {
            return Preparo([s, mais](FiltroFinanceiro &f) {
                f.situacao = s;
                f.ordem = u"Nr Duplicata"_s;
                // The default argument is an empty std::function, and calling one throws
                // std::bad_function_call.
                if (mais)
                    mais(f);
            });
        };
        QTest::newRow("duplicatas em aberto") << pagar(Situacao::Pendentes) << false << abertas << 5 << u"150,00"_s
                                              << u"0,00"_s << u"150,00"_s;
        // Bills are chosen by status, but the paid sum comes from settlement rows. Four bills are
        // at 933 or above, worth 60 + 70 + 80 + 90 = 300,00, and just 6007 has a settlement in the
        // book, so 70,00 is paid and 230,00 remains.
        QTest::newRow("duplicatas pagas") << pagar(Situacao::Pagas) << false << pagas << 4 << u"300,00"_s << u"70,00"_s
                                          << u"230,00"_s;
        QTest::newRow("duplicata pelo valor pago") << pagar(Situacao::Pagas, [](FiltroFinanceiro &f) {
            f.valorPago = texto::Dinheiro::doBrasil(u"70,00");
        }) << false << QStringList{u"000006007"_s} << 1 << u"70,00"_s << u"70,00"_s << u"0,00"_s;
        // The payables query names no paid amount.
        QTest::newRow("despesas pagas") << pagar(Situacao::Pagas) << true << pagas << 4 << u"300,00"_s << u"0,00"_s
                                        << u"300,00"_s;
        // The paid amount still selects the bill, yet this query reports nothing as paid, so the
        // full 70,00 counts as open. The row for the instalment query with the same filter has
        // 70,00 paid and 0,00 open.
        QTest::newRow("despesa pelo valor pago") << pagar(Situacao::Pagas, [](FiltroFinanceiro &f) {
            f.valorPago = texto::Dinheiro::doBrasil(u"70,00");
        }) << true << QStringList{u"000006007"_s} << 1 << u"70,00"_s << u"0,00"_s << u"70,00"_s;
        QTest::newRow("despesas de todas as situacoes")
            << pagar(Situacao::Todas) << true << abertas + pagas << 9 << u"450,00"_s << u"0,00"_s << u"450,00"_s;
        Q_UNUSED(nada);
    }
    void totais()
    {
        QFETCH(Preparo, preparo);
        QFETCH(bool, despesa);
        QFETCH(QStringList, chaves);
        QFETCH(int, titulos);
        QFETCH(QString, total);
        QFETCH(QString, pago);
        QFETCH(QString, aberto);
        FiltroFinanceiro f = filtro();
        preparo(f);
        const ResultadoFinanceiro r = despesa ? buscarDespesa(f, u"NORMAL"_s) : buscarDuplFat(f, u"NORMAL"_s);
        QStringList vistas;
        for (const QStringList &l : r.linhas)
            vistas << l.at(C::FATURA);
        QCOMPARE(vistas, chaves);
        // The searches run here with their default limit, and the book has to fit within it;
        // otherwise the totals would cover part of the rows.
        QVERIFY(!r.haMais);
        QCOMPARE(r.titulos, titulos);
        QCOMPARE(r.total.formatar(), total);
        QCOMPARE(r.pago.formatar(), pago);
        QCOMPARE(r.aberto.formatar(), aberto);
    }

    // Instalments in other currencies add to the totals as they stand, unconverted.
    void moedasSemConversao()
    {
        // Two invoices move to other currencies with rates, and the expected figures stay those of
        // the untouched book. With conversion, invoice 5011 alone would add 200,00 x 5,4312 =
        // 1.086,24 instead of 200,00.
        teste::consulta::rodar(u"UPDATE fin_receita_fatura SET cMO = 2, CFMO = 5.4312 WHERE NR_FATURA = 5011;"
                               "UPDATE fin_receita_fatura SET cMO = 3, CFMO = 5.8731 WHERE NR_FATURA = 5021;"_s);
        FiltroFinanceiro f = filtro(Lado::Receber);
        f.situacao = Situacao::Todas;
        f.ordem = u"Nr Fatura"_s;
        const ResultadoFinanceiro r = buscarDuplFat(f, u"NORMAL"_s);
        QCOMPARE(r.titulos, 4);
        QCOMPARE(r.total.formatar(), u"1.420,49"_s);
        QCOMPARE(r.pago.formatar(), u"650,00"_s);
        QCOMPARE(r.aberto.formatar(), u"770,49"_s);
    }

    // The cells the rows show: the settlement, the adjustment and the note of an invoice.
    void celulasDaFatura()
    {
        FiltroFinanceiro f = filtro(Lado::Receber);
        f.situacao = Situacao::Pagas;
        const ResultadoFinanceiro r = buscarDuplFat(f, u"DETALHADA"_s);
        QCOMPARE(int(r.linhas.size()), 2);
        const QStringList &l = r.linhas.front();
        QCOMPARE(l.size(), int(C::TOTAL_DETALHADA));
        QCOMPARE(l.at(C::RAZAO_SOCIAL), u"MATRIZ ALFA"_s);
        QCOMPARE(l.at(C::VALOR_PADRAO), u"1.000,00"_s);
        // The prefix follows the note's model: model 2 reads NFSe here, and a later test has model
        // 1 as NFe. The number is padded with zeros to nine digits.
        QCOMPARE(l.at(C::NOTA_FISCAL), u"NFSe .: 000000088"_s);
        QCOMPARE(l.at(C::VL_AJUSTE), u"50,00"_s);
        // This is the expected payment date kept on the invoice, 18/01. The settlements themselves
        // are dated 10/01 and 15/01.
        QCOMPARE(l.at(C::DATA_PPGTO), u"18/01/2024"_s);
        QCOMPARE(l.at(C::NR_CTRL_SE), u"77"_s);
        QCOMPARE(QStringList({r.linhas[0].at(C::VALOR_PAGO), r.linhas[1].at(C::VALOR_PAGO)}),
                 QStringList({u"400,00"_s, u"250,00"_s}));
        // A cell without a source stays empty.
        QCOMPARE(l.at(C::NR_CHEQUE), QString());
    }

    // Each note, billing record and live adjustment of an invoice lists on a row of
    // its own, the order through the billing record; the totals still add the
    // invoice once and each settlement once.
    void ligacoesDaFaturaEmLinhas()
    {
        // Adds a second live adjustment, a deleted one that must not show, a second note and a
        // purchase order linked through billing record 300. FIN_OCC is not among the tables the
        // book clears, so the order is deleted before it is inserted; a row left by an interrupted
        // run would otherwise still be there.
        teste::consulta::rodar(
            u"INSERT INTO fin_ajuste (NR_FATURA, vAJUSTAR, SIT_REG) VALUES (5001, 20.00, 'E'), (5001, 99.00, 'X');"
            "INSERT INTO fin_receita_nffatura (NR_RECEITA, NR_NFFat, DT_NFFat, mDFat, SIT_REG) "
            "VALUES (500, 89, '2024-01-06', 1, 'E');"
            "DELETE FROM FIN_OCC WHERE NR_OCC = 8801;"
            "INSERT INTO FIN_OCC (NR_OCC, OCC, SIT_REG) VALUES (8801, 'PED-8801', 'E');"
            "UPDATE fatlog_faturamento SET NR_OCC = 8801 WHERE nFat = 300;"_s);
        FiltroFinanceiro f = filtro(Lado::Receber);
        f.situacao = Situacao::Pagas;
        const ResultadoFinanceiro r = buscarDuplFat(f, u"DETALHADA"_s);
        // Deleted before the checks, since a failed QCOMPARE returns from the function at once and
        // would leave the order behind. The result already holds its cells as text and needs
        // nothing more from the table.
        teste::consulta::rodar(u"DELETE FROM FIN_OCC WHERE NR_OCC = 8801;"_s);
        QStringList vistas;
        for (const QStringList &l : r.linhas) {
            QCOMPARE(l.at(C::FATURA), u"000005001"_s);
            QCOMPARE(l.at(C::ORDEM_DE_COMPRA), u"PED-8801"_s);
            vistas << l.at(C::NOTA_FISCAL) + u" | "_s + l.at(C::VL_AJUSTE) + u" | "_s + l.at(C::VALOR_PAGO);
        }
        // The test asserts which combinations appear and not their order, so both lists are sorted
        // before they are compared.
        vistas.sort();
        QStringList esperadas;
        // Two notes, two live adjustments and two settlements give 2 x 2 x 2 = 8 rows for the one
        // invoice. Summed row by row, the total would be 8.000,00 and the paid amount 2.600,00;
        // the checks below expect 1.000,00 and 650,00.
        for (const QString &nota : {u"NFSe .: 000000088"_s, u"NFe .: 000000089"_s})
            for (const QString &ajuste : {u"50,00"_s, u"20,00"_s})
                for (const QString &pago : {u"400,00"_s, u"250,00"_s})
                    esperadas << nota + u" | "_s + ajuste + u" | "_s + pago;
        esperadas.sort();
        QCOMPARE(vistas, esperadas);
        QCOMPARE(r.titulos, 1);
        QCOMPARE(r.total.formatar(), u"1.000,00"_s);
        QCOMPARE(r.pago.formatar(), u"650,00"_s);
        QCOMPARE(r.aberto.formatar(), u"350,00"_s);
    }

    // An invoice whose posting has two notes: found by one of them (its number, date,
    // model or exit control) it lists that note's rows only; with no note filter, both.
    void notaDaPesquisaEmLinhas_data()
    {
        QTest::addColumn<Preparo>("preparo");
        QTest::addColumn<QStringList>("notas");
        const QString n88 = u"NFSe .: 000000088"_s, n89 = u"NFe .: 000000089"_s;
        QTest::newRow("sem filtro de nota") << Preparo([](FiltroFinanceiro &) {}) << QStringList{n88, n89};
        QTest::newRow("pelo numero") << Preparo([](FiltroFinanceiro &f) { f.nrNota = 89; }) << QStringList{n89};
        QTest::newRow("pela data") << Preparo([](FiltroFinanceiro &f) { f.dataNota = QDate(2024, 1, 6); })
                                   << QStringList{n89};
        QTest::newRow("pelo modelo") << Preparo([](FiltroFinanceiro &f) { f.modeloNota = 2; }) << QStringList{n88};
        // The date boxes count here because the window is Tudo. With a due window such as Vencidas
        // they would be set aside, as a row of condicoes_data shows.
        QTest::newRow("pela data da nota no filtro de data") << Preparo([](FiltroFinanceiro &f) {
            f.janela = db::Janela::Tudo;
            f.data = FiltroData{ColunaData::NotaFatura, datas(u"DIA/MES/ANO"_s, u"06/01/2024"_s)};
        }) << QStringList{n89};
        // Control 77 is on note 88 of the book, and the note that the test adds has no control
        // number.
        QTest::newRow("pelo controle de saida") << Preparo([](FiltroFinanceiro &f) { f.nrCtrls = 77; })
                                                << QStringList{n88};
    }
    void notaDaPesquisaEmLinhas()
    {
        QFETCH(Preparo, preparo);
        QFETCH(QStringList, notas);
        teste::consulta::rodar(u"INSERT INTO fin_receita_nffatura (NR_RECEITA, NR_NFFat, DT_NFFat, mDFat, SIT_REG) "
                               "VALUES (500, 89, '2024-01-06', 1, 'E');"_s);
        FiltroFinanceiro f = filtro(Lado::Receber);
        f.situacao = Situacao::Pagas;
        preparo(f);
        const ResultadoFinanceiro r = buscarDuplFat(f, u"NORMAL"_s);
        QStringList vistas;
        for (const QStringList &l : r.linhas) {
            QCOMPARE(l.at(C::FATURA), u"000005001"_s);
            // A note comes back once for each of the two settlements, so repeats are skipped and
            // the list holds the distinct notes.
            if (!vistas.contains(l.at(C::NOTA_FISCAL)))
                vistas << l.at(C::NOTA_FISCAL);
        }
        // The sort compares character codes, where the capital S of NFSe comes before the small e
        // of NFe. The expected list with both notes therefore has to name 88 before 89.
        vistas.sort();
        QCOMPARE(vistas, notas);
        QCOMPARE(r.titulos, 1);
        QCOMPARE(r.total.formatar(), u"1.000,00"_s);
    }

    // The payables query's own columns: the fiscal document, the operation with its code, the posting's status.
    void celulasDaDespesa()
    {
        FiltroFinanceiro f = filtro();
        f.ordem = u"Nr Despesa"_s;
        const ResultadoFinanceiro r = buscarDespesa(f, u"NORMAL"_s);
        QCOMPARE(int(r.linhas.size()), 5);
        const QStringList &l = r.linhas.front();
        QCOMPARE(l.at(C::FATURA), u"000006001"_s);
        QCOMPARE(l.at(C::RAZAO_SOCIAL), u"FORNECEDOR TESTE"_s);
        QCOMPARE(l.at(C::VENCTO), u"01/02/2024"_s);
        QCOMPARE(l.at(C::CFMO), u"1,000"_s);
        QCOMPARE(l.at(C::NOTA_FISCAL), u"000004521 - 05/01/2024"_s);
        QCOMPARE(l.at(C::OPERACAO_FINANCEIRA), u"3-BOLETO BANCARIO"_s);
        QCOMPARE(l.at(C::STATUS), u"DUPLICATA EM ABERTO"_s);
        // The result also gives the status codes found in its rows. Each of the five open bills
        // has a code of its own, and the codes of the paid bills do not appear.
        QCOMPARE(r.status, (std::vector<qint32>{730, 731, 732, 733, 734}));
    }

    // The payables query names the party of each of its seven types from the type's
    // register; a party of another type lists without a name.
    void nomeDaParteDaDespesa_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("nome");
        for (const int tipo : {1, 3, 4, 6, 11, 13, 26})
            QTest::addRow("tipo %d", tipo) << tipo << u"PARTE DO TIPO "_s + QString::number(tipo);
        // The test writes a name for this party into its register too, so the empty cell shows
        // that the query does not look there, not that the name is absent.
        QTest::newRow("banco") << 8 << QString();
    }
    void nomeDaParteDaDespesa()
    {
        QFETCH(int, tipo);
        QFETCH(QString, nome);
        const QString registro = db::tabelaDoTipoRS(tipo);
        // The register changes with the type, and several are not among the tables the book
        // clears, so party 900 is deleted before it is inserted. The posting and its bill need no
        // such step, as init() clears their tables.
        teste::consulta::rodar(
            u"DELETE FROM %1 WHERE CRS = 900;"
            "INSERT INTO %1 (CRS, RAZAO_SOCIAL, SIT_REG) VALUES (900, 'PARTE DO TIPO %2', 'E');"
            "INSERT INTO fin_despesa (NR_DESPESA, SIT_REG, IDtRS, cRS, CE, DT_DESPESA, vDESPESA, cMO, SPS) VALUES "
            "(610, 'E', %2, 900, 1, '2024-01-05', 12.34, 1, 730);"
            "INSERT INTO fin_despesa_duplicata (NR_DUPLICATA, NR_DESPESA, SPS, SIT_REG, vDUPLICATA, NR_PAR, DT_VCTO, "
            "cMO, CFMO) VALUES (6101, 610, 730, 'E', 12.34, '001/001', '2024-02-01', 1, 1.0000);"_s
                .arg(registro)
                .arg(tipo));
        FiltroFinanceiro f = filtro();
        f.ordem = u"Nr Despesa"_s;
        const ResultadoFinanceiro r = buscarDespesa(f, u"NORMAL"_s);
        // Removed right after the search and ahead of the checks, because a failed check leaves
        // the function and the party would stay in the register for later tests.
        teste::consulta::rodar(u"DELETE FROM %1 WHERE CRS = 900"_s.arg(registro));
        // The search also returns the five open bills of the book, so the row is looked up by its
        // padded number. The check that follows stops the test before the iterator is read if the
        // bill is not listed.
        const auto l = std::find_if(r.linhas.begin(), r.linhas.end(),
                                    [](const QStringList &c) { return c.at(C::FATURA) == u"000006101"; });
        QVERIFY(l != r.linhas.end());
        QCOMPARE((*l).at(C::RAZAO_SOCIAL), nome);
        QCOMPARE((*l).at(C::VALOR_MOEDA), u"12,34"_s);
    }

    // The instalment query names the party from its own fixed set of types, whatever
    // the session's module: a consumer or a day-to-day supplier lists without a name.
    void nomeDaParteDaDuplicata_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("cms");
        QTest::addColumn<QString>("nome");
        QTest::newRow("fornecedor") << 4 << u"13"_s << u"PARTE DO TIPO 4"_s;
        QTest::newRow("agenciador") << 47 << u"98"_s << u"PARTE DO TIPO 47"_s;
        // The same type is tried under two modules and stays without a name in both, although its
        // register has one. This shows that the module given in the filter does not widen the set
        // of named types.
        QTest::newRow("consumidor, modulo 13") << 20 << u"13"_s << QString();
        QTest::newRow("consumidor, modulo 14") << 20 << u"14"_s << QString();
        QTest::newRow("dia a dia, modulo 98") << 27 << u"98"_s << QString();
        // A notary office is named from its own register, a public-service provider
        // from its own.
        QTest::newRow("ps publico") << 17 << u"13"_s << u"PARTE DO TIPO 17"_s;
        QTest::newRow("cartorio") << 18 << u"13"_s << u"PARTE DO TIPO 18"_s;
        QTest::newRow("sem fixo, 12") << 12 << u"13"_s << QString();
        QTest::newRow("sem identificacao") << 100 << u"13"_s << u"PARTE DO TIPO 100"_s;
    }
    void nomeDaParteDaDuplicata()
    {
        QFETCH(int, tipo);
        QFETCH(QString, cms);
        QFETCH(QString, nome);
        const QString registro = db::tabelaDoTipoRS(tipo);
        teste::consulta::rodar(
            u"DELETE FROM %1 WHERE CRS = 900;"
            "INSERT INTO %1 (CRS, RAZAO_SOCIAL, SIT_REG) VALUES (900, 'PARTE DO TIPO %2', 'E');"
            "INSERT INTO fin_despesa (NR_DESPESA, SIT_REG, IDtRS, cRS, CE, DT_DESPESA, vDESPESA, cMO, SPS) VALUES "
            "(640, 'E', %2, 900, 1, '2024-01-05', 12.34, 1, 730);"
            "INSERT INTO fin_despesa_duplicata (NR_DUPLICATA, NR_DESPESA, SPS, SIT_REG, vDUPLICATA, NR_PAR, DT_VCTO, "
            "cMO, CFMO) VALUES (6401, 640, 730, 'E', 12.34, '001/001', '2024-02-01', 1, 1.0000);"_s
                .arg(registro)
                .arg(tipo));
        FiltroFinanceiro f = filtro();
        f.cms = cms;
        const ResultadoFinanceiro r = buscarDuplFat(f, u"NORMAL"_s);
        teste::consulta::rodar(u"DELETE FROM %1 WHERE CRS = 900"_s.arg(registro));
        const auto l = std::find_if(r.linhas.begin(), r.linhas.end(),
                                    [](const QStringList &c) { return c.at(C::FATURA) == u"000006401"; });
        QVERIFY(l != r.linhas.end());
        QCOMPARE((*l).at(C::RAZAO_SOCIAL), nome);
    }

    // The receivables name eight types only: an invoice of a supplier's posting
    // lists without a name, one of a partner's names the partner.
    void nomeDaParteDaFatura_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("nome");
        QTest::newRow("fornecedor") << 4 << QString();
        QTest::newRow("socio") << 7 << u"PARTE DO TIPO 7"_s;
    }
    void nomeDaParteDaFatura()
    {
        QFETCH(int, tipo);
        QFETCH(QString, nome);
        const QString registro = db::tabelaDoTipoRS(tipo);
        // Instead of a new invoice, the book's posting 500 is pointed at party 900, so its invoice
        // 5001 is the one looked up below. Its status of 941 brings it into the paid search.
        teste::consulta::rodar(u"DELETE FROM %1 WHERE CRS = 900;"
                               "INSERT INTO %1 (CRS, RAZAO_SOCIAL, SIT_REG) VALUES (900, 'PARTE DO TIPO %2', 'E');"
                               "UPDATE fin_receita SET IDtRS = %2, cRS = 900 WHERE NR_RECEITA = 500"_s.arg(registro)
                                   .arg(tipo));
        // The guard undoes the change on whichever path the function ends, including a failed
        // check. It holds the register's name by reference, which works because that string is
        // declared earlier and so is destroyed after the guard.
        const auto repor = qScopeGuard([&registro] {
            teste::consulta::rodar(u"DELETE FROM %1 WHERE CRS = 900;"
                                   "UPDATE fin_receita SET IDtRS = 1, cRS = 100 WHERE NR_RECEITA = 500"_s.arg(registro));
        });
        FiltroFinanceiro f = filtro(Lado::Receber);
        f.situacao = Situacao::Pagas;
        const ResultadoFinanceiro r = buscarDuplFat(f, u"NORMAL"_s);
        const auto l = std::find_if(r.linhas.begin(), r.linhas.end(),
                                    [](const QStringList &c) { return c.at(C::FATURA) == u"000005001"; });
        QVERIFY(l != r.linhas.end());
        QCOMPARE((*l).at(C::RAZAO_SOCIAL), nome);
    }

    // The payables query asks the bill's own row state only: a live bill under a
    // deleted posting lists, and so does one whose posting row is missing; a deleted
    // bill does not.
    void despesasPeloEstadoDaDuplicata()
    {
        // Bill 6201 is live under a deleted posting, 6202 is deleted, and 6301 names posting 630,
        // which is not written at all. The list below expects the first and the last of them.
        teste::consulta::rodar(
            u"INSERT INTO fin_despesa (NR_DESPESA, SIT_REG, IDtRS, cRS, CE, DT_DESPESA, vDESPESA, cMO, SPS) VALUES "
            "(620, 'X', 4, 200, 1, '2024-01-05', 5.00, 1, 730);"
            "INSERT INTO fin_despesa_duplicata (NR_DUPLICATA, NR_DESPESA, SPS, SIT_REG, vDUPLICATA, NR_PAR, DT_VCTO, "
            "cMO, CFMO) VALUES (6201, 620, 730, 'E', 5.00, '001/001', '2024-02-01', 1, 1.0000), "
            "(6202, 620, 730, 'X', 6.00, '001/001', '2024-02-01', 1, 1.0000), "
            "(6301, 630, 730, 'E', 7.00, '001/001', '2024-02-01', 1, 1.0000);"_s);
        FiltroFinanceiro f = filtro();
        f.ordem = u"Nr Duplicata"_s;
        const ResultadoFinanceiro r = buscarDespesa(f, u"NORMAL"_s);
        QStringList vistas;
        for (const QStringList &l : r.linhas)
            vistas << l.at(C::FATURA);
        QCOMPARE(vistas, (QStringList{u"000006001"_s, u"000006002"_s, u"000006003"_s, u"000006004"_s,
                                      u"000006005"_s, u"000006201"_s, u"000006301"_s}));
        // The five open bills of the book make 150,00; bills 6201 and 6301 add 5,00 and 7,00.
        QCOMPARE(r.total.formatar(), u"162,00"_s);
        // The bill without its posting has no party to name.
        QCOMPARE(r.linhas[6].at(C::RAZAO_SOCIAL), QString());
        // A chosen party asks for the posting: the bill without one drops out.
        f.parte.idtRS = 4;
        f.parte.crs = 200;
        // Type and code are columns of the posting, so a bill without one has nothing to match and
        // seven rows become six. Bill 6201 stays: its posting is deleted but still names supplier
        // 200.
        QCOMPARE(int(buscarDespesa(f, u"NORMAL"_s).linhas.size()), 6);
    }

    // At the limit the grid gets one row more, to tell; the totals are the rows shown.
    void limite_data()
    {
        QTest::addColumn<bool>("despesa");
        QTest::newRow("duplicatas") << false;
        QTest::newRow("despesas") << true;
    }
    void limite()
    {
        QFETCH(bool, despesa);
        FiltroFinanceiro f = filtro();
        f.ordem = u"Nr Duplicata"_s;
        const ResultadoFinanceiro r = despesa ? buscarDespesa(f, u"NORMAL"_s, 3) : buscarDuplFat(f, u"NORMAL"_s, 3);
        // With a limit of 3 the fourth row is in the list as the sign that more exist, so code
        // that shows the rows has to stop at mostradas(). The totals leave it out: 10,00 + 20,00 +
        // 30,00 = 60,00, without the 40,00 of bill 6004.
        QCOMPARE(int(r.linhas.size()), 4);
        QCOMPARE(r.mostradas(), 3);
        QVERIFY(r.haMais);
        QCOMPARE(r.titulos, 3);
        QCOMPARE(r.total.formatar(), u"60,00"_s);
    }

    // The payable status colours, as the old grid numbers them (red in the lowest byte).
    void cores_data()
    {
        QTest::addColumn<int>("sps");
        QTest::addColumn<int>("cor");
        QTest::newRow("730 aberta") << 730 << 0xFFFFC0;
        QTest::newRow("731 com ajuste") << 731 << 0xC0C0FF;
        QTest::newRow("732 no dcc") << 732 << 0x8080FF;
        QTest::newRow("733 protestada") << 733 << 0x0000FF;
        QTest::newRow("734 aguarda acerto") << 734 << 0x0000C0;
        QTest::newRow("933 baixada") << 933 << 0x00FF00;
        QTest::newRow("943 paga no vencimento") << 943 << 0x00FF00;
        QTest::newRow("944 paga fora") << 944 << 0x80FF80;
        // Read with red in the lowest byte, 0x00FFFF is full red and full green, so yellow. Taken
        // in the more common order with red first it would be cyan.
        QTest::newRow("945 paga no dcc") << 945 << 0x00FFFF;
        QTest::newRow("790 sem cor") << 790 << -1;
    }
    void cores()
    {
        QFETCH(int, sps);
        QFETCH(int, cor);
        // A status without a colour gives an empty optional, shown here as -1. No 24-bit colour
        // has that value, so it cannot be mistaken for black, which is 0.
        QCOMPARE(ui::corStatusDuplicata(sps).value_or(-1), cor);
    }
};

// The class uses Q_OBJECT inside a .cpp, so the output of moc is included below, after the class
// it describes. Without that include the class's meta-object code would be undefined at link time.
ARV_TEST_MAIN(tst_ConsultaFinanceira)
#include "tst_consulta_financeira.moc"
