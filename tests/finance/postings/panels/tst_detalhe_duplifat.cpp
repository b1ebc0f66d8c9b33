/*
 * Checks the detail search of bills and invoices at two levels: the statement built from a filter,
 * compared as text with its bound values, and the screen itself, driven through its widgets
 * against the test database. A screen case usually writes postings, opens the screen, sets
 * filters, clicks the search button and then reads the grid, the visible pages and the messages
 * caught. Database, messages and fixed clock are shared by the whole run, so rows are cleared
 * before a case and screens closed after it. A case must write its rows before it searches,
 * because the grid shows what that search found.
 */
#include "core/db/relogio.h"
#include "core/db/unidade_trabalho.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/grade_lancamentos.h"
#include "finance/ledger/ajuste.h"
#include "finance/ledger/cadeia_baixa.h"
#include "finance/ledger/motor.h"
#include "finance/postings/panels/detalhe_duplifat_dados.h"
#include "finance/postings/panels/financeiro_frmcsta_detalhe_duplifat.h"
#include "parties/painel_parte.h"

#include "../../ledger/fixture_lancamentos.h"
#include "fixture_detalhe.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QScopeGuard>
#include <QSet>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <tuple>

using namespace arv;
using namespace arv::lancamentos;
using namespace arv::teste::lancamentos;
using namespace Qt::Literals::StringLiterals;
using duplifat::FiltroDetalhe;
using C = ui::ColunaParcela;

namespace {

// Returned by reference, so that clearing the messages through it clears the very collector the
// screen reports to.
teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

// The statement from its own WHERE on (the column subqueries have theirs), and its bound values as text ('text', numbers bare).
QString condicoes(const db::Consulta &q)
{
    // The blank in front of WHERE is part of the search text and i + 1 drops it again, so the
    // result starts at the W. A statement without this WHERE gives an empty text, which equals
    // none of the expected ones and so fails the comparison.
    const qsizetype i = q.sql().indexOf(u" WHERE A.SIT_REG"_s);
    return i < 0 ? QString() : q.sql().mid(i + 1);
}

// Lists the bound values in binding order, and for the whole statement: values bound in the column
// subqueries come before those of the WHERE that condicoes cuts out. The quotes show the bound
// type, so a number bound as text, '88', does not pass for 88.
QStringList valores(const db::Consulta &q)
{
    QStringList r;
    for (const db::Valor &v : q.parametros()) {
        // There is no default branch: a kind of value not named here would add nothing, and the
        // list would come out shorter than the statement's placeholders.
        switch (v.tipo()) {
        case db::Valor::Tipo::Nulo: r << u"NULL"_s; break;
        case db::Valor::Tipo::Inteiro: r << QString::number(v.numero()); break;
        case db::Valor::Tipo::Texto: r << u'\'' + v.texto() + u'\''; break;
        }
    }
    return r;
}

// Builds the date boxes as the filter reads them. The defaults are the blank mask of an untouched
// box, so a case names just the boxes its kind of date uses: "ANO" gives the second argument,
// "PERIODO" leaves that one blank and gives the last two.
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

// A filter as the screen starts it on a side.
FiltroDetalhe filtro(duplifat::Lado lado = duplifat::Lado::Pagar)
{
    // The day is fixed here at 10/06/2020, apart from the clock the screen cases run on, so the
    // due windows bind '2020-06-10' whenever the test runs. The order is set too, because the
    // expected endings sort by due date first.
    FiltroDetalhe f;
    f.lado = lado;
    f.hoje = QDate(2020, 6, 10);
    f.ordem = u"Data de Vencto"_s;
    return f;
}

using Preparo = std::function<void(FiltroDetalhe &)>;

// The limit is one above the 6000 rows the screen lists: a 6001st row coming back is how a search
// knows that something was left out, as limiteDeLinhas checks. The title number after the due date
// gives titles due on the same day a settled order.
const QString kFim = u" ORDER BY A1.DT_VCTO, A1.NR_DUPLICATA LIMIT 6001"_s;
// The same ending for the receivables, whose titles are numbered in NR_FATURA instead of
// NR_DUPLICATA.
const QString kFimFatura = u" ORDER BY A1.DT_VCTO, A1.NR_FATURA LIMIT 6001"_s;

} // namespace

// Lets a std::function be a column of a test table, which Qt Test stores and fetches by meta type.
// The macro specialises a Qt template, so it has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Preparo)

class tst_DetalheDuplifat : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    // Opens the screen with the session of this run. The pointer is good until the case ends:
    // cleanup closes the screen, and a closed screen deletes itself.
    FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT *abrir(const QString &contexto)
    {
        return teste::detalhe::abrir(sessao_, contexto);
    }

    // Two open bills of one posting, issued and due a day apart, on the screen opened
    // for every due window.
    FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT *comDuasParcelas()
    {
        // Bill 100001 is issued on 04/01, due on 25/01 and worth 1,00; bill 100002 is issued on
        // 05/01, due on 26/01 and worth 2,00. Each date and value belongs to one bill alone, so a
        // filter on it must leave exactly that one. Both status codes, 730 and 733, are within the
        // 750 that bounds the open bills.
        rodar(u"INSERT INTO fin_despesa (NR_DESPESA, IDtRS, cRS, CE, DT_DESPESA, SIT_REG) VALUES "
              "(93, 4, 200, 1, '2024-01-05', 'E');"
              "INSERT INTO fin_despesa_duplicata (NR_DUPLICATA, NR_DESPESA, DT_EM, DT_VCTO, vDUPLICATA, SPS, "
              "SIT_TITULO, SIT_REG) VALUES (100001, 93, '2024-01-04', '2024-01-25', 1.00, 730, 'A', 'E'), "
              "(100002, 93, '2024-01-05', '2024-01-26', 2.00, 733, 'A', 'E');"_s);
        // Opened after the INSERT, so that whatever the screen reads while opening already finds
        // the posting.
        FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT *t = abrir(u"DETALHAR DUPLICATA"_s);
        // "TUDO" puts no due window on the search and leaves the other filters in force, so both
        // bills are found until a case narrows them.
        teste::escolher(t->CMBOPCAO_PESQUISA, u"TUDO"_s);
        return t;
    }
    // The bills a search by the button lists, in number order.
    QStringList parcelasPesquisadas(FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT *t)
    {
        // Emptied before the click, so that the messages a caller reads afterwards are those of
        // this search alone and can be compared as a whole list.
        servicos().mensagens.limpar();
        t->BTPESQUISAR->click();
        QStringList vistas;
        for (int i = 1; i <= t->GRIDDADOS->linhasDados(); ++i)
            vistas << t->GRIDDADOS->texto(i, C::FATURA);
        // The order of the grid does not count here. The numbers are shown with leading zeros to
        // nine digits, "000100001", so sorting them as text also sorts them as numbers.
        vistas.sort();
        return vistas;
    }

private Q_SLOTS:
    // Runs once, before the first case: the references are loaded and the clock fixed at
    // 22/01/2024 09:00 for the whole class. The cases rely on that day when they tell past dates
    // from future ones.
    void initTestCase()
    {
        sessao_ = teste::detalhe::prepararTeste();
        // rastroDeUmaDuplicata expects this same name in LBLSACADO.
        sessao_.empresa = u"DEMO MATRIZ"_s;
    }
    // Puts an empty function in place of the fixed clock, which would otherwise stay set after the
    // last case.
    void cleanupTestCase() { db::definirRelogio({}); }
    // Qt Test calls this before each data row, not just before each function, so rows written by
    // one data row are not found by the next. COMPRA is named because the receiving protocol cases
    // write to it, and the standard clearing does not name it.
    void init() { teste::detalhe::prepararCaso({u"COMPRA"_s}); }
    // Also runs after a case that stopped at a failed check, so its screen does not stay open
    // beside the one of the next case.
    void cleanup() { teste::detalhe::fecharTelas(); }

    // "AJUDA" hands the help window nothing of the screen: it gets the last title
    // handed over in the run, as from the main menu.
    void ajudaSemTituloProprio_data()
    {
        // The shared helper sets up the table, with the column "ultimo" that the case fetches.
        teste::linhasDoUltimoTitulo();
    }
    void ajudaSemTituloProprio()
    {
        QFETCH(QString, ultimo);
        const teste::AjudaContada ajuda;
        FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT *t = abrir(u"DETALHAR DUPLICATA"_s);
        // The title expected is the one passed in as the last of the run, not a text of this
        // screen; a screen that handed over a title of its own would make the two differ.
        QCOMPARE(teste::tituloDaAjuda(ajuda, t->BTAJUDA, ultimo), ultimo);
    }

    // ---- The search statement, from its filter ------------------------------------------------

    void consulta_data()
    {
        // A row is a change to the starting filter, the statement expected from its WHERE on, and
        // the values bound. The change is a function because a row may set several fields, on
        // either side, and the fields it leaves alone keep their starting values.
        QTest::addColumn<Preparo>("ajuste");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("valores");
        // The starting filter asks for open titles, hence the upper bound on SPS. Its value is
        // bound first among the WHERE values and differs by side: 750 for the payables, 799 for
        // the receivables.
        const QString base = u"WHERE A.SIT_REG <> 'X' AND A1.SPS <= ?"_s;

        // The change does nothing, so this row pins down the starting filter itself: one bound
        // value and the order by due date.
        QTest::newRow("a pagar") << Preparo([](FiltroDetalhe &) {}) << base + kFim << QStringList{u"750"_s};
        QTest::newRow("a receber") << Preparo([](FiltroDetalhe &f) { f.lado = duplifat::Lado::Receber; }) << base + kFimFatura
                                   << QStringList{u"799"_s};
        // Paid titles turn the bound round: SPS from 930 upwards instead of up to 750. Codes
        // between the two belong to neither choice.
        QTest::newRow("pagas") << Preparo([](FiltroDetalhe &f) { f.situacao = duplifat::Situacao::Pagas; })
                               << u"WHERE A.SIT_REG <> 'X' AND A1.SPS >= ?"_s + kFim << QStringList{u"930"_s};
        // Open and paid together drop the SPS condition altogether, and so nothing is bound.
        QTest::newRow("todas") << Preparo([](FiltroDetalhe &f) { f.situacao = duplifat::Situacao::Todas; })
                               << u"WHERE A.SIT_REG <> 'X'"_s + kFim << QStringList{};
        // A party type narrows the search without a party chosen. The type is always tested
        // together with the code in the rows below, since the same code may stand in more than one
        // register.
        QTest::newRow("tipo de parte sozinho") << Preparo([](FiltroDetalhe &f) { f.parte.idtRS = 4; })
                                               << base + u" AND A.IDtRS = ?"_s + kFim
                                               << QStringList{u"750"_s, u"4"_s};
        QTest::newRow("uma parte") << Preparo([](FiltroDetalhe &f) {
            f.parte.idtRS = 4;
            f.parte.crs = 200;
        }) << base + u" AND A.IDtRS = ? AND A.cRS = ?"_s + kFim
                                   << QStringList{u"750"_s, u"4"_s, u"200"_s};
        // With the branches included, the same code is bound twice: once for the party itself in
        // cRS and once for postings whose cMZ names it. The brackets keep the OR from swallowing
        // the conditions before it.
        QTest::newRow("matriz e filiais") << Preparo([](FiltroDetalhe &f) {
            f.parte.idtRS = 4;
            f.parte.crs = 200;
            f.parte.matrizEFiliais = true;
        }) << base + u" AND A.IDtRS = ? AND (A.cRS = ? OR A.cMZ = ?)"_s + kFim
                                          << QStringList{u"750"_s, u"4"_s, u"200"_s, u"200"_s};
        // Thirteen values are bound: three for each of three column subqueries, then 750, then the
        // three of the EXISTS. The subqueries come first because the column list precedes the
        // WHERE. condicoes cuts their text away, but the value list still shows them.
        QTest::newRow("nota fiscal") << Preparo([](FiltroDetalhe &f) {
            f.nrNota = 4521;
            f.dataNota = QDate(2020, 3, 5);
            f.modeloNota = 1;
        }) << base + u" AND EXISTS (SELECT 1 FROM fin_despesa_nffatura NF WHERE NF.NR_DESPESA = A.NR_DESPESA "
                      "AND NF.NR_NFFat = ? AND NF.DT_NFFat = ? AND NF.mDFat = ?)"_s
                      + kFim
                                     << QStringList{// the note shown: one of those searched, in each of its columns
                                                    u"4521"_s, u"'2020-03-05'"_s, u"1"_s, u"4521"_s,
                                                    u"'2020-03-05'"_s, u"1"_s, u"4521"_s, u"'2020-03-05'"_s, u"1"_s,
                                                    u"750"_s, u"4521"_s, u"'2020-03-05'"_s, u"1"_s};
        // A title due on the day itself is not overdue: this window tests for a date strictly
        // before 10/06/2020, while the next row takes exactly that day.
        QTest::newRow("vencidas") << Preparo([](FiltroDetalhe &f) { f.janela = paineis::Janela::Vencidas; })
                                  << base + u" AND A1.DT_VCTO < ?"_s + kFim
                                  << QStringList{u"750"_s, u"'2020-06-10'"_s};
        QTest::newRow("vencendo") << Preparo([](FiltroDetalhe &f) { f.janela = paineis::Janela::Vencendo; })
                                  << base + u" AND A1.DT_VCTO = ?"_s + kFim
                                  << QStringList{u"750"_s, u"'2020-06-10'"_s};
        // Another window than "TUDO" leaves the date filter out; "DCC" takes the titles
        // with the collections desk.
        QTest::newRow("janela sem filtro de data") << Preparo([](FiltroDetalhe &f) {
            // The year filter set on the next line would add a condition on the issue date if it
            // were read. The expected text has none, and just the day is bound after 750.
            f.janela = paineis::Janela::VencendoAVencer;
            f.data = duplifat::FiltroData{duplifat::ColunaData::Emissao, datas(u"ANO"_s, u"2020"_s)};
        }) << base + u" AND A1.DT_VCTO >= ?"_s + kFim
                                                   << QStringList{u"750"_s, u"'2020-06-10'"_s};
        // The window is added to the bound on open titles and does not replace it. Of the two
        // codes bound, 733 is the one dccListaAsCobradas writes to its second bill and finds
        // again.
        QTest::newRow("dcc") << Preparo([](FiltroDetalhe &f) { f.janela = paineis::Janela::Dcc; })
                             << base + u" AND (A1.SPS IN (?, ?) OR (A1.SPS IS NULL AND A1.SIT_TITULO = 'P'))"_s + kFim
                             << QStringList{u"750"_s, u"798"_s, u"733"_s};
        // No window at all gives the same statement as the starting filter.
        QTest::newRow("no window named") << Preparo([](FiltroDetalhe &f) {
            f.janela = paineis::Janela::Nenhuma;
        }) << base + kFim << QStringList{u"750"_s};
        // "05/2020" is taken apart into two numbers: the year is bound first, 2020, then the month
        // as 5, without its leading zero.
        QTest::newRow("mes e ano do vencimento") << Preparo([](FiltroDetalhe &f) {
            f.data = duplifat::FiltroData{duplifat::ColunaData::Vencimento, datas(u"MES/ANO"_s, u"05/2020"_s)};
        }) << base + u" AND YEAR(A1.DT_VCTO) = ? AND MONTH(A1.DT_VCTO) = ?"_s + kFim
                                                 << QStringList{u"750"_s, u"2020"_s, u"5"_s};
        // The payment date is read from P, not from the title in A1. "10/06" binds day 10 and
        // month 6, and with no year given it matches that day in any year.
        QTest::newRow("dia e mes do pagamento") << Preparo([](FiltroDetalhe &f) {
            f.data = duplifat::FiltroData{duplifat::ColunaData::Pagamento, datas(u"DIA/MES"_s, u"10/06"_s)};
        }) << base + u" AND DAY(P.DT_PAGO) = ? AND MONTH(P.DT_PAGO) = ?"_s + kFim
                                                << QStringList{u"750"_s, u"10"_s, u"6"_s};
        // The single date box stays at its blank mask and is not read; the two ends are bound as
        // ISO dates. BETWEEN takes in both ends, so titles of 01/06 and of 30/06 count.
        QTest::newRow("periodo da emissao") << Preparo([](FiltroDetalhe &f) {
            f.data = duplifat::FiltroData{duplifat::ColunaData::Emissao,
                                          datas(u"PERIODO"_s, u"__/__/____"_s, u"01/06/2020"_s, u"30/06/2020"_s)};
        }) << base + u" AND A1.DT_EM BETWEEN ? AND ?"_s + kFim
                                            << QStringList{u"750"_s, u"'2020-06-01'"_s, u"'2020-06-30'"_s};
        // The note date is a column of the posting, A.DT_DF, so it applies to all bills of the
        // posting at once.
        QTest::newRow("data nfe nas despesas") << Preparo([](FiltroDetalhe &f) {
            f.data = duplifat::FiltroData{duplifat::ColunaData::NotaFiscal, datas(u"ANO"_s, u"2020"_s)};
        }) << base + u" AND YEAR(A.DT_DF) = ?"_s + kFim
                                               << QStringList{u"750"_s, u"2020"_s};
        // A full date is compared as a whole and not split into parts: "05/03/2020" is read as
        // day, month, year and bound as '2020-03-05'.
        QTest::newRow("data duplicata nas despesas") << Preparo([](FiltroDetalhe &f) {
            f.data = duplifat::FiltroData{duplifat::ColunaData::Duplicata, datas(u"DIA/MES/ANO"_s, u"05/03/2020"_s)};
        }) << base + u" AND A1.DT_DUPLI = ?"_s + kFim
                                                     << QStringList{u"750"_s, u"'2020-03-05'"_s};
        // The receivables have no such columns: nothing is added.
        QTest::newRow("data nfe nas receitas") << Preparo([](FiltroDetalhe &f) {
            f.lado = duplifat::Lado::Receber;
            f.data = duplifat::FiltroData{duplifat::ColunaData::NotaFiscal, datas(u"ANO"_s, u"2020"_s)};
        }) << base + kFimFatura << QStringList{u"799"_s};
        // Six filters at once, to fix their order in the statement, which the values must follow.
        // The company is tested on the posting, A.CE, while the other five are columns of the
        // title.
        QTest::newRow("numeros, valor e datas") << Preparo([](FiltroDetalhe &f) {
            f.nrLancamento = 6000;
            f.nrParcela = 601;
            // Money is read in the Brazilian form and bound as text with a decimal point and two
            // decimals: "1234,50" becomes '1234.50', with no floating-point number in the expected
            // value.
            f.valor = texto::Dinheiro::doBrasil(u"1234,50");
            f.emissao = QDate(2024, 1, 5);
            f.vencimento = QDate(2024, 1, 20);
            f.empresa = 1;
        }) << base + u" AND A1.NR_DESPESA = ? AND A1.NR_DUPLICATA = ? AND A1.vDUPLICATA = ? AND A1.DT_EM = ? "
                      "AND A1.DT_VCTO = ? AND A.CE = ?"_s
                      + kFim
                                                << QStringList{u"750"_s, u"6000"_s, u"601"_s, u"'1234.50'"_s,
                                                               u"'2024-01-05'"_s, u"'2024-01-20'"_s, u"1"_s};
        // The receivables side changes the column names to those of receipts and invoices; the
        // order of the conditions stays the same.
        QTest::newRow("receita por numero") << Preparo([](FiltroDetalhe &f) {
            f.lado = duplifat::Lado::Receber;
            f.nrLancamento = 5000;
            f.nrParcela = 501;
            // The thousands point is dropped on reading, so "1.234,50" binds the same '1234.50' as
            // "1234,50" does above.
            f.valor = texto::Dinheiro::doBrasil(u"1.234,50");
        }) << base + u" AND A1.NR_RECEITA = ? AND A1.NR_FATURA = ? AND A1.vFATURA = ?"_s + kFimFatura
                                            << QStringList{u"799"_s, u"5000"_s, u"501"_s, u"'1234.50'"_s};
        // Searched by number, the text "88" is bound as a number and compared in the link table
        // itself, so no join to the order is needed.
        QTest::newRow("ordem de compra por numero") << Preparo([](FiltroDetalhe &f) {
            f.buscaOrdem = duplifat::BuscaOrdem::Numero;
            f.ordemCompra = u"88"_s;
        }) << base + u" AND EXISTS (SELECT 1 FROM fin_despesa_ocf OL WHERE OL.NR_DESPESA = A.NR_DESPESA AND "
                      "OL.NR_OCF = ?)"_s
                      + kFim
                                                    << QStringList{u"750"_s, u"88"_s};
        // No kind of order search is set here, so the default applies: by code. The code is bound
        // as text and stands in the order's own table, which is why this form joins it.
        QTest::newRow("ordem de compra por codigo") << Preparo([](FiltroDetalhe &f) {
            f.lado = duplifat::Lado::Receber;
            f.ordemCompra = u"OCC-88/2024"_s;
        }) << base + u" AND EXISTS (SELECT 1 FROM fin_receita_occ OL JOIN fin_occ OC ON OC.NR_OCC = OL.NR_OCC "
                      "WHERE OL.NR_RECEITA = A.NR_RECEITA AND OC.OCC = ?)"_s
                      + kFimFatura
                                                    << QStringList{u"799"_s, u"'OCC-88/2024'"_s};
        // The type belongs to the order and not to the link, so a type alone already needs the
        // join.
        QTest::newRow("tipo da ordem") << Preparo([](FiltroDetalhe &f) { f.tipoOrdem = 91; })
                                       << base + u" AND EXISTS (SELECT 1 FROM fin_despesa_ocf OL JOIN fin_ocf OC ON "
                                                 "OC.NR_OCF = OL.NR_OCF WHERE OL.NR_DESPESA = A.NR_DESPESA AND "
                                                 "OC.IDtOCF = ?)"_s
                                              + kFim
                                       << QStringList{u"750"_s, u"91"_s};
        // Number and type are tested inside one EXISTS, so the same order must meet both. Two
        // separate tests would also accept a posting with order 88 of another type and a second
        // order of type 92.
        QTest::newRow("numero e tipo da ordem") << Preparo([](FiltroDetalhe &f) {
            f.lado = duplifat::Lado::Receber;
            f.buscaOrdem = duplifat::BuscaOrdem::Numero;
            f.ordemCompra = u"88"_s;
            f.tipoOrdem = 92;
        }) << base + u" AND EXISTS (SELECT 1 FROM fin_receita_occ OL JOIN fin_occ OC ON OC.NR_OCC = OL.NR_OCC "
                      "WHERE OL.NR_RECEITA = A.NR_RECEITA AND OL.NR_OCC = ? AND OC.IDtOCC = ?)"_s
                      + kFimFatura
                                                << QStringList{u"799"_s, u"88"_s, u"92"_s};
        // This number is a column of the payable posting; the next row shows that the receivables
        // side leaves it out and binds nothing for it.
        QTest::newRow("nLDesp") << Preparo([](FiltroDetalhe &f) { f.nLDesp = 7701; })
                                << base + u" AND A.nLDesp = ?"_s + kFim << QStringList{u"750"_s, u"7701"_s};
        QTest::newRow("nLDesp nas receitas") << Preparo([](FiltroDetalhe &f) {
            f.lado = duplifat::Lado::Receber;
            f.nLDesp = 7701;
        }) << base + kFimFatura << QStringList{u"799"_s};
        // The expense type is tested on the posting itself, the receiving protocol through COMPRA,
        // which links the protocol to the posting.
        QTest::newRow("tipo de despesa e rmr") << Preparo([](FiltroDetalhe &f) {
            f.tipoDespesa = 2;
            f.rmr = 901;
        }) << base + u" AND A.IDtDespesa = ? AND EXISTS (SELECT 1 FROM COMPRA CP WHERE CP.NR_DESPESA = A.NR_DESPESA "
                      "AND CP.RMR = ?)"_s
                      + kFim
                                               << QStringList{u"750"_s, u"2"_s, u"901"_s};
        // The receivables have neither: nothing is added.
        QTest::newRow("tipo de despesa nas receitas") << Preparo([](FiltroDetalhe &f) {
            f.lado = duplifat::Lado::Receber;
            f.tipoDespesa = 2;
            f.rmr = 901;
        }) << base + kFimFatura << QStringList{u"799"_s};
        // A payable reaches its fiscal number through the receiving protocol: COMPRA gives the RMR
        // and the incoming record with that RMR gives NR_FISCAL. The other two fields belong to
        // the receivables and are set to show that they are ignored: 62 and 63 are not bound.
        QTest::newRow("nr fiscal nas despesas") << Preparo([](FiltroDetalhe &f) {
            f.nrFiscal = 61;
            f.rmx = 62;
            f.nFat = 63;
        }) << base + u" AND EXISTS (SELECT 1 FROM COMPRA CP JOIN fiscal_arqlf_arqentrada FE ON FE.RMR = CP.RMR "
                      "WHERE CP.NR_DESPESA = A.NR_DESPESA AND FE.NR_FISCAL = ?)"_s
                      + kFim
                                                << QStringList{u"750"_s, u"61"_s};
        // Billing type and billing record are tested on the same row of the billing table, reached
        // from the posting by its nFAT.
        QTest::newRow("faturamento da receita") << Preparo([](FiltroDetalhe &f) {
            f.lado = duplifat::Lado::Receber;
            f.tipoFaturamento = 2;
            f.nFat = 300;
        }) << base + u" AND EXISTS (SELECT 1 FROM fatlog_faturamento FT WHERE FT.nFat = A.nFAT AND FT.IDtFat = ? "
                      "AND FT.nFat = ?)"_s
                      + kFimFatura
                                                << QStringList{u"799"_s, u"2"_s, u"300"_s};
        // Billed document, fiscal number and shipping protocol lie along one chain of joins from
        // the posting's nFAT, and one EXISTS tests them together, so they must hold for the same
        // document. The receiving protocol is a payables filter, and its 74 is not bound.
        QTest::newRow("documento faturado, rmx e nr fiscal") << Preparo([](FiltroDetalhe &f) {
            f.lado = duplifat::Lado::Receber;
            f.nrFat = 71;
            f.nrFiscal = 72;
            f.rmx = 73;
            f.rmr = 74;
        }) << base + u" AND EXISTS (SELECT 1 FROM fatlog_faturamento_relfat RF JOIN fatlog_fatfiscal FF ON "
                      "FF.NR_Fat = RF.NR_FAT JOIN fiscal_arqlf_arqsaida S ON S.NR_FISCAL = FF.NR_FISCAL WHERE RF.nFat = "
                      "A.nFAT AND RF.NR_FAT = ? AND FF.NR_FISCAL = ? AND S.RMX = ?)"_s
                      + kFimFatura
                                                             << QStringList{u"799"_s, u"71"_s, u"72"_s, u"73"_s};
        // This order sorts by the party's code, A.cRS, and not by its name, so titles of one party
        // stand together but the names do not come out alphabetically.
        QTest::newRow("razao social") << Preparo([](FiltroDetalhe &f) { f.ordem = u"Razão Social"_s; })
                                      << base + u" ORDER BY A.cRS, A1.NR_DUPLICATA LIMIT 6001"_s
                                      << QStringList{u"750"_s};
        // An order the search does not know gives no ORDER BY at all. The text itself does not
        // reach the statement, and the row limit still applies.
        QTest::newRow("ordem digitada") << Preparo([](FiltroDetalhe &f) { f.ordem = u"NOME"_s; })
                                        << base + u" LIMIT 6001"_s << QStringList{u"750"_s};
    }
    void consulta()
    {
        QFETCH(Preparo, ajuste);
        QFETCH(QString, sql);
        QFETCH(QStringList, valores);
        // A new filter for each row, so nothing set by one row carries over to the next.
        FiltroDetalhe f = filtro();
        ajuste(f);
        const db::Consulta q = duplifat::consultaDetalhe(f);
        QCOMPARE(condicoes(q), sql);
        // The leading colons are needed: the fetched column is a local variable of the same name
        // and hides the function.
        QCOMPARE(::valores(q), valores);
    }

    // A date the kind cannot read never reaches the server.
    void dataIncompletaRecusada()
    {
        FiltroDetalhe f = filtro();
        // The year still holds two mask marks, "20__", so "MES/ANO" cannot read it. The exception
        // comes while the statement is being built, so there is nothing yet to run. On the screen
        // the date check stops such a search earlier, with a message, as tudoVerificaDatas shows.
        f.data = duplifat::FiltroData{duplifat::ColunaData::Vencimento, datas(u"MES/ANO"_s, u"05/20__"_s)};
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, duplifat::consultaDetalhe(f));
    }

    // ---- The screen on each side ---------------------------------------------------------------

    void ladosDaTela_data()
    {
        // One row for each side. The flag "pagar" decides which half of the mirrored checks must
        // hold: frames, boxes and texts shown for one side are hidden or different on the other.
        QTest::addColumn<QString>("contexto");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<int>("prc");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("pagar");
        QTest::newRow("duplicata") << u"DETALHAR DUPLICATA"_s << u"Detalhar Despesa/Duplicata"_s << 90911
                                   << u"DEBITO"_s << true;
        QTest::newRow("fatura") << u"DETALHAR FATURA"_s << u"Detalhar Receita/Fatura"_s << 90912 << u"CREDITO"_s
                                << false;
    }
    void ladosDaTela()
    {
        QFETCH(QString, contexto);
        QFETCH(QString, legenda);
        QFETCH(int, prc);
        QFETCH(QString, tipo);
        QFETCH(bool, pagar);
        FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT *t = abrir(contexto);
        QCOMPARE(t->windowTitle(), legenda);
        // Compared as an optional, so a number that was not set fails the check instead of being
        // read without a value.
        QCOMPARE(t->PRC, std::optional<qint32>(prc));
        // The default step of each side. passoPadraoAusente takes 6403 out of the process table to
        // see what the screen does without it.
        QCOMPARE(t->PSE, std::optional<qint32>(pagar ? 6403 : 6404));
        QCOMPARE(t->LBLTIPO, tipo);
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QCOMPARE(t->TABGERAL->currentWidget(), t->PAGINA_PESQUISA);
        // The pages for searching are open from the start. The result and the instalment have a
        // page too, but its tab stays hidden until a search has found something or a row was
        // clicked.
        QVERIFY(t->TABGERAL->isTabVisible(t->TABGERAL->indexOf(t->PAGINA_ARQUIVO)));
        QVERIFY(!t->TABGERAL->isTabVisible(t->TABGERAL->indexOf(t->PAGINA_RESULTADO)));
        QVERIFY(!t->TABGERAL->isTabVisible(t->TABGERAL->indexOf(t->PAGINA_DUPLIFAT)));
        // Nothing has been chosen yet, so no search is offered; choosing a window further down
        // brings the button out.
        QVERIFY(!t->BTPESQUISAR->isVisible());
        QVERIFY(t->BTCANCELAR->isVisible());
        QVERIFY(t->BTSAIR->isVisible());
        // Asked with isHidden, not isVisible, because this frame may be on a page that is not in
        // front. isVisible is false for anything on a page behind, while isHidden tells whether
        // the widget itself was hidden.
        QCOMPARE(!t->FRALANCAMENTO_DESPESA->isHidden(), pagar);
        // The pre-note frame on both sides; the receiving protocol on payables, the
        // billing record and the shipping protocol on receivables.
        QVERIFY(!t->FRAPRENOTA->isHidden() && !t->TXTNR_FISCAL->isHidden());
        QCOMPARE(!t->TXTRMR->isHidden() && !t->LBLMRMR->isHidden(), pagar);
        QCOMPARE(!t->FRAFAT->isHidden(), !pagar);
        QCOMPARE(!t->TXTRMX->isHidden() && !t->LBLMRMX->isHidden(), !pagar);
        QCOMPARE(t->FRAPRENOTA->parentWidget(), t->FRALANCAMENTO_DESPESA->parentWidget());
        // The option button for the side follows the context the screen was opened with, and a
        // click on the other one changes the side later.
        QCOMPARE(t->OPTNFDUPLICATA->isChecked(), pagar);
        QCOMPARE(t->FRATITULO->title(), pagar ? u"Detalhes da Despesa/Duplicata"_s : u"Detalhes da Receita/Fatura"_s);
        // The lists at their defaults.
        QCOMPARE(t->CMBOPCAO_PESQUISA->currentText(), u"TUDO"_s);
        QCOMPARE(t->CMBGRID->currentText(), u"NORMAL"_s);
        QCOMPARE(t->CMBORDENAR->currentText(), u"Data de Vencto"_s);
        // The first entry is named after the title of the side, so the lists of orders are not the
        // same on both.
        QCOMPARE(t->CMBORDENAR->itemText(0), pagar ? u"Nr Duplicata"_s : u"Nr Fatura"_s);
        QCOMPARE(t->CMBEMPRESA->currentText(), u"TODAS"_s);
        QCOMPARE(t->CMBFILTRO->currentText(), u"Data Vencto"_s);
        // The same five date columns on either side.
        QStringList colunas;
        for (int i = 0; i < t->CMBFILTRO->count(); ++i)
            colunas << t->CMBFILTRO->itemText(i);
        // The list needs its own brackets: without them the macro would take the commas between
        // the braces as further arguments.
        QCOMPARE(colunas, (QStringList{u"Data Emissão"_s, u"Data Vencto"_s, u"Data Pagto"_s, u"Data NFE"_s,
                                       u"Data Duplicata"_s}));
        QCOMPARE(t->CMBDATA->count(), 6);
        // The invoices side starts with the party type already on the customers; the bills side
        // starts with none.
        QCOMPARE(t->PAINEL->CMBTIPORAZAO->currentText(), pagar ? QString() : u"CLIENTE"_s);
        QVERIFY(t->CHKPENDENTE->isChecked());
        QVERIFY(!t->CHKPAGO->isChecked());

        // A due window hides the dates and offers the search at once.
        teste::escolher(t->CMBOPCAO_PESQUISA, u"VENCENDO"_s);
        // The date filter goes out of sight together with its effect: the statement case with a
        // window and a date filter shows that the dates are not used then.
        QVERIFY(!t->FRADATAS->isVisible());
        QVERIFY(t->LBLTEMPO->isVisible());
        QCOMPARE(t->LBLTEMPO->font().pointSize(), 38);
        QVERIFY(t->BTPESQUISAR->isVisible());
        // The longer choice is shown in a smaller font, 20 points instead of 38.
        teste::escolher(t->CMBOPCAO_PESQUISA, u"VENCENDO + VENCIDAS"_s);
        QCOMPARE(t->LBLTEMPO->font().pointSize(), 20);
    }

    // A side's default step missing from the process table: the list shows the
    // lookup's "SEM PSE" and the filters open on step 0.
    void passoPadraoAusente()
    {
        auto &b = teste::BancoTeste::atual();
        // Set up before the step is taken out. A failed check returns from the function at once,
        // and the guard still puts the step back then; without it the later cases would open
        // without their default step.
        const auto restaurar = qScopeGuard([&b] {
            b.executarScript(u"arventis_doc"_s, u"UPDATE arventis_doc_pse_processo SET SIT_REG = 'E' WHERE PSE = 6403"_s);
        });
        // The step is marked 'X', the sign the searches leave out, and not deleted, so bringing it
        // back takes one UPDATE.
        b.executarScript(u"arventis_doc"_s, u"UPDATE arventis_doc_pse_processo SET SIT_REG = 'X' WHERE PSE = 6403"_s);
        FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT *t = abrir(u"DETALHAR DUPLICATA"_s);
        QCOMPARE(t->CMBSEL->currentText(), u"SEM PSE"_s);
        // Step 0 is a value and not an empty optional: the screen holds a number it can go on
        // with.
        QCOMPARE(t->PSE, std::optional<qint32>(0));
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
    }

    // Cancelar puts every list back to its default and forgets the codes of the
    // choices made, so the next search narrows by nothing the lists no longer show.
    void cancelarVoltaAsListas()
    {
        // Takes the company of this case out again however the case ends; its code is not one of
        // those written before each case.
        const auto apagar = qScopeGuard([] { rodar(u"DELETE FROM SIS_RS_EMPRESA WHERE CRS = 8339;"_s); });
        rodar(u"INSERT INTO SIS_RS_EMPRESA (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) "
              "VALUES (8339, 'EMPRESA DO CANCELAR', 10, 1, 'E');"_s);
        FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT *t = abrir(u"DETALHAR DUPLICATA"_s);
        teste::escolher(t->CMBORDENAR, u"Nr Duplicata"_s);
        teste::escolher(t->CMBGRID, u"DETALHADA"_s);
        teste::escolher(t->CMBOPCAO_PESQUISA, u"VENCIDAS"_s);
        // With the company just written, the list holds at least one entry besides "TODAS". The
        // filter read below shows that the first entry stands for a company with a code.
        QVERIFY(t->CMBEMPRESA->count() > 1);
        teste::escolher(t->CMBEMPRESA, t->CMBEMPRESA->itemText(0));
        QVERIFY(t->CMBTIPO_OC->count() > 0);
        teste::escolher(t->CMBTIPO_OC, t->CMBTIPO_OC->itemText(0));
        QVERIFY(t->CMBDESPESA->count() > 0);
        teste::escolher(t->CMBDESPESA, t->CMBDESPESA->itemText(0));
        teste::escolher(t->CMBDOCUMENTO, u"ACORDO"_s);
        const duplifat::FiltroDetalhe antes = t->filtroDaTela();
        // Makes sure the three codes were really taken up. Without this the checks after Cancelar
        // would also pass if the choices had never set anything.
        QVERIFY(antes.empresa && antes.tipoOrdem && antes.tipoDespesa);

        t->BTCANCELAR->click();
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QCOMPARE(t->CMBORDENAR->currentText(), u"Data de Vencto"_s);
        QCOMPARE(t->CMBGRID->currentText(), u"NORMAL"_s);
        QCOMPARE(t->CMBOPCAO_PESQUISA->currentText(), u"TUDO"_s);
        QCOMPARE(t->CMBEMPRESA->currentText(), u"TODAS"_s);
        QCOMPARE(t->CMBTIPO_OC->currentText(), QString());
        QCOMPARE(t->CMBDESPESA->currentText(), QString());
        QCOMPARE(t->CMBDOCUMENTO->currentText(), QString());
        // The document list keeps its entries, and just the choice made in it is gone. The note
        // model and billing type lists further down, in contrast, are left without entries.
        QCOMPARE(t->CMBDOCUMENTO->itemText(t->CMBDOCUMENTO->count() - 1), u"Nr.Compra"_s);
        QCOMPARE(t->PAINEL->CMBTIPORAZAO->currentText(), QString());
        QCOMPARE(t->CMBMODELO_NFFATURA->count(), 0);
        QCOMPARE(t->CMBTIPO_FAT->count(), 0);
        // An empty list on the screen does not prove that its code is forgotten, so the filter is
        // built again from the screen and the codes are looked for there.
        const duplifat::FiltroDetalhe depois = t->filtroDaTela();
        QVERIFY(!depois.empresa);
        QVERIFY(!depois.tipoOrdem);
        QVERIFY(!depois.tipoDespesa);
    }

    // At least one of "A Pagar" and "Pagas" stays ticked.
    void situacaoSempreMarcada()
    {
        FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT *t = abrir(u"DETALHAR DUPLICATA"_s);
        // "Pagas" is not ticked at the start, so this click would leave neither: it is refused
        // with a message and the tick comes back.
        t->CHKPENDENTE->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(),
                 u"Una das Opçoes de Tipo de Pagamento deve estar Ativa-Para Desativar Esta Opção Ative a Opção Pagas"_s);
        QVERIFY(t->CHKPENDENTE->isChecked());
        // The other way round is allowed: with "Pagas" ticked first, "A Pagar" can be given up
        // without leaving both empty.
        t->CHKPAGO->click();
        t->CHKPENDENTE->click();
        QVERIFY(t->CHKPAGO->isChecked());
        QVERIFY(!t->CHKPENDENTE->isChecked());
        // The earlier refusal is taken off the list, so that the text read next can come only from
        // the click on "Pagas".
        servicos().mensagens.limpar();
        t->CHKPAGO->click();
        // The expected text ends in a blank, which belongs to the message and is compared with it.
        QCOMPARE(servicos().mensagens.ultimoTexto(),
                 u"Una das Opçoes de Tipo de Pagamento deve estar Ativa-Para Desativar Esta Opção Ative a Opção A "
                 "Pagar "_s);
        QVERIFY(t->CHKPAGO->isChecked());
    }

    // A date filter that is not complete stops the search with its message.
    void tudoVerificaDatas()
    {
        FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT *t = abrir(u"DETALHAR DUPLICATA"_s);
        // Choosing the kind of date also changes the mask of the box: day and year are left,
        // "__/____". The box stays empty, so the search has no day to read.
        teste::escolher(t->CMBDATA, u"DIA/ANO"_s);
        QVERIFY(t->BTPESQUISAR->isVisible());
        QCOMPARE(t->MSKDATA->texto(), u"__/____"_s);
        t->BTPESQUISAR->click();
        // The whole list is compared, so the search must stop after one message and not go on to
        // the check of the year.
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"O DIA INFORMADO NÃO E VALIDO "_s});
        QVERIFY(!t->TABGERAL->isTabVisible(t->TABGERAL->indexOf(t->PAGINA_RESULTADO)));
        servicos().mensagens.limpar();
        teste::escolher(t->CMBDATA, u"PERIODO"_s);
        // Just the end of the period is filled in. The check asks for the start and leaves the end
        // as it is.
        t->MSKDATAFIM->setText(u"30/06/2020"_s);
        t->BTPESQUISAR->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"FAVOR INFORMAR A DATA DE INICIO DO PERIODO PESQUISADO"_s});
    }

    // A date box left: only a full date is checked there; a refused single date
    // stays to be mended, a refused end of a period is emptied.
    void caixaDeDataDeixada_data()
    {
        // April has 30 days, so 31/04/2020 is refused but stays in the box. 30/02/2020 does not
        // exist even in a leap year; as an end of a period it is refused and emptied. "31/02"
        // under "DIA/MES" is not a full date and passes unchecked when the box is left.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("recusada");
        QTest::addColumn<QString>("fica");
        QTest::newRow("dia/mes/ano impossivel") << u"DIA/MES/ANO"_s << u"MSKDATA"_s << u"31/04/2020"_s << true
                                                << u"31/04/2020"_s;
        QTest::newRow("dia/mes nao checado") << u"DIA/MES"_s << u"MSKDATA"_s << u"31/02"_s << false
                                             << u"31/02"_s;
        QTest::newRow("inicio impossivel") << u"PERIODO"_s << u"MSKDATAINICIO"_s << u"30/02/2020"_s << true
                                           << u"__/__/____"_s;
        QTest::newRow("fim vazio") << u"PERIODO"_s << u"MSKDATAFIM"_s << QString() << false << u"__/__/____"_s;
    }
    void caixaDeDataDeixada()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        QFETCH(bool, recusada);
        QFETCH(QString, fica);
        FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT *t = abrir(u"DETALHAR DUPLICATA"_s);
        teste::escolher(t->CMBDATA, tipo);
        // The box is looked up by its object name, which the data row gives; a name that finds
        // nothing ends the case at the next line instead of at a null pointer.
        auto *c = t->findChild<ui::CaixaMascara *>(caixa);
        QVERIFY(c);
        // An empty value means the box is left as the kind of date set it up, with its blank mask.
        if (!digitado.isEmpty())
            c->setText(digitado);
        // Choosing the kind of date may already have said something; only what leaving the box
        // says is to be counted.
        servicos().mensagens.limpar();
        // The event is sent straight to the box, so its handler runs before sendEvent returns, and
        // the case needs neither an active window nor the real focus.
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(c, &saida);
        const QStringList textos = servicos().mensagens.textos();
        if (recusada) {
            // The date check tells why first.
            QCOMPARE(textos.size(), 2);
            QCOMPARE(textos.last(), u"POR FAVOR INFORME A DATA CORRETA"_s);
        } else {
            QVERIFY2(textos.isEmpty(), qPrintable(textos.join(u'\n')));
        }
        QCOMPARE(c->texto(), fica);
    }

    // A box of the title row left: a wrong value is emptied, a right one kept.
    void linhaDoTituloDeixada_data()
    {
        // The clock stands at 22/01/2024: an issue date of 10/01 is past and stays, 10/02 is still
        // to come and is emptied. A due date may lie ahead, so the same 10/02 stays there. No
        // postings exist when a row starts, so bill 987654 is not found.
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("fica");
        QTest::newRow("emissão passada") << u"MSKDT_EM"_s << u"10/01/2024"_s << u"10/01/2024"_s;
        QTest::newRow("emissão futura") << u"MSKDT_EM"_s << u"10/02/2024"_s << u"__/__/____"_s;
        QTest::newRow("vencimento") << u"MSKDT_VENCTO"_s << u"10/02/2024"_s << u"10/02/2024"_s;
        QTest::newRow("vencimento inexistente") << u"MSKDT_VENCTO"_s << u"31/02/2024"_s << u"__/__/____"_s;
        QTest::newRow("duplicata inexistente") << u"TXTNR_DUPLFAT"_s << u"987654"_s << QString();
        QTest::newRow("valor") << u"TXTvDuplFat"_s << u"10,00"_s << u"10,00"_s;
    }
    void linhaDoTituloDeixada()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        QFETCH(QString, fica);
        FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT *t = abrir(u"DETALHAR DUPLICATA"_s);
        // Found as a QLineEdit, which the masked date boxes are as well, so one lookup serves
        // date, number and value boxes.
        auto *c = t->findChild<QLineEdit *>(caixa);
        QVERIFY(c);
        c->setText(digitado);
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(c, &saida);
        QCOMPARE(c->text(), fica);
    }

    // A filter box emptied by hand after a search takes that result away and offers the
    // search again, as the result was narrowed by what the box held; searched without
    // it, passing through the empty box changes nothing. The title row on a payable,
    // the billing numbers on an invoice of a billed document.
    void caixaEsvaziadaDepoisDaPesquisa_data()
    {
        // Two kinds of row. Where "recusado" is empty, the box is erased by hand after the search.
        // Where it holds a text, that text is typed over the value and refused when the box is
        // left, which empties the box in another way but must have the same effect on the result.
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado"); // empty: the posting's own number
        QTest::addColumn<bool>("faturamento");
        // Typed over the searched value and refused on leaving, instead of erased.
        QTest::addColumn<QString>("recusado");
        QTest::newRow("lancamento") << u"TXTNR_DESPREC"_s << QString() << false << QString();
        QTest::newRow("valor") << u"TXTvDuplFat"_s << u"300,00"_s << false << QString();
        QTest::newRow("billing number") << u"TXTNR_FAT"_s << u"8311"_s << true << QString();
        QTest::newRow("billing record") << u"TXTnFat"_s << u"8301"_s << true << QString();
        // "duplicata": the posting's bill number; "emissao": its issue date.
        QTest::newRow("bill refused") << u"TXTNR_DUPLFAT"_s << u"duplicata"_s << false << u"987654"_s;
        QTest::newRow("issue date refused") << u"MSKDT_EM"_s << u"emissao"_s << false << u"31022024"_s;
    }
    void caixaEsvaziadaDepoisDaPesquisa()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        QFETCH(bool, faturamento);
        QFETCH(QString, recusado);
        // The posting is made through the ledger itself, so the search finds titles as the program
        // writes them. Its number is known only now, which is why the data rows name it
        // indirectly.
        const Conclusao c = concluir(faturamento ? receita("80,00") : despesa("300,00"), sessao_);
        QVERIFY(c.gravada);
        // Used twice: before the rows are written, against leftovers of an earlier run, and at the
        // end of the case through the guard.
        const QString limpar = u"DELETE FROM fatlog_faturamento WHERE nFat = 8301;"
                               "DELETE FROM fatlog_faturamento_relfat WHERE nFat = 8301;"
                               "DELETE FROM fatlog_fatfiscal WHERE NR_Fat = 8311;"_s;
        // Ties the receipt to billing record 8301, that to billing number 8311, and that to fiscal
        // number 8321. The two billing rows of the table search for the first two numbers of this
        // chain.
        if (faturamento)
            rodar(limpar
                  + QStringLiteral(
                        "UPDATE fin_receita SET nFAT = 8301 WHERE NR_RECEITA = %1;"
                        "INSERT INTO fatlog_faturamento (nFat, NR_RECEITA, IDtFat, SIT_REG) VALUES (8301, %1, 1, 'E');"
                        "INSERT INTO fatlog_faturamento_relfat (nFat, NR_FAT, SIT_REG) VALUES (8301, 8311, 'E');"
                        "INSERT INTO fatlog_fatfiscal (NR_Fat, NR_FISCAL, SIT_REG) VALUES (8311, 8321, 'E');")
                        .arg(c.numero));
        // Runs when the function is left, at a failed check too, so the fixed numbers of the
        // billing rows do not reach other cases.
        const auto volta = qScopeGuard([&] { rodar(limpar); });
        FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT *t = abrir(faturamento ? u"DETALHAR FATURA"_s : u"DETALHAR DUPLICATA"_s);
        if (faturamento)
            teste::escolher(t->CMBOPCAO_PESQUISA, u"TUDO"_s);
        auto *box = t->findChild<QLineEdit *>(caixa);
        QVERIFY(box);
        box->setFocus();
        // The marker from the data row is replaced by the number the ledger gave the bill.
        if (digitado == u"duplicata")
            digitado = um(u"SELECT NR_DUPLICATA FROM fin_despesa_duplicata WHERE NR_DESPESA = ?"_s, {c.numero});
        else if (digitado == u"emissao") {
            // An issue date before the working day, which the box accepts.
            rodar(QStringLiteral("UPDATE fin_despesa_duplicata SET DT_EM = '2024-01-10' WHERE NR_DESPESA = %1")
                      .arg(c.numero));
            digitado = u"10012024"_s;
        }
        // Typed key by key and not set as a text, so the mask and the key rules of the box take
        // part: "10012024" fills the date box as 10/01/2024.
        QTest::keyClicks(box, digitado.isEmpty() ? QString::number(c.numero) : digitado);
        // The same event object serves each time the box is left in this case: sendEvent does not
        // take it over, unlike postEvent.
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &saida);
        t->BTPESQUISAR->click();
        // One row shows that the value typed was taken up; the checks below are about withdrawing
        // this very result.
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        const int resultado = t->TABGERAL->indexOf(t->PAGINA_RESULTADO);
        QVERIFY(t->TABGERAL->isTabVisible(resultado));
        // After a search that found something, the button goes away until a filter changes. That
        // makes its return a sign that the change was noticed.
        QVERIFY(!t->BTPESQUISAR->isVisible());
        box->setFocus();
        box->selectAll();
        // With the whole text selected, one Backspace erases it; typing a text instead replaces
        // it.
        if (recusado.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClicks(box, recusado);
        QApplication::sendEvent(box, &saida);
        // A refused date box goes back to its mask, "__/__/____", and a refused number box to
        // nothing. With slashes and mask marks taken out, both read as empty.
        if (!recusado.isEmpty())
            QVERIFY2(box->text().remove(u'/').remove(u'_').isEmpty(), qPrintable(box->text()));
        QVERIFY(t->BTPESQUISAR->isVisible());
        QVERIFY(!t->TABGERAL->isTabVisible(resultado));
        // Searched again with the box empty. From here on the result no longer depends on the box,
        // so leaving it once more must neither withdraw the page nor bring the button back.
        t->BTPESQUISAR->click();
        QVERIFY(t->TABGERAL->isTabVisible(resultado));
        box->setFocus();
        QApplication::sendEvent(box, &saida);
        QVERIFY(t->TABGERAL->isTabVisible(resultado));
        QVERIFY(!t->BTPESQUISAR->isVisible());
    }

    // The row's caption empties the row.
    void legendaEsvaziaLinhaDoTitulo()
    {
        FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT *t = abrir(u"DETALHAR DUPLICATA"_s);
        // The boxes are filled without being left, so none of their checks runs and the values
        // need not name real titles.
        t->TXTNR_DESPREC->setText(u"2"_s);
        t->TXTNR_DUPLFAT->setText(u"15"_s);
        t->TXTvDuplFat->setText(u"10,00"_s);
        t->MSKDT_EM->setText(u"10/01/2024"_s);
        t->MSKDT_VENCTO->setText(u"10/02/2024"_s);
        QTest::mouseClick(t->LBLMDESPREC, Qt::LeftButton);
        for (const QLineEdit *c : {t->TXTNR_DESPREC, t->TXTNR_DUPLFAT, t->TXTvDuplFat})
            QCOMPARE(c->text(), QString());
        // A date box is empty when just its mask is left, so it is compared with the mask and not
        // with an empty text.
        QCOMPARE(t->MSKDT_EM->texto(), u"__/__/____"_s);
        QCOMPARE(t->MSKDT_VENCTO->texto(), u"__/__/____"_s);
    }

    // ---- The billing record and the pre-note ------------------------------------------------------

    // A box left: its check, what a refusal empties and where the focus is then;
    // a box accepted narrows the next search, so it asks for a new one.
    void prenotaDeixada_data()
    {
        // "foco" tells whether the box has the focus again after the check, "rearma" whether the
        // search is offered. A refused number gives no new filter, so a row with a refusal does
        // not ask for a search. A "*" as message stands for any text.
        QTest::addColumn<QString>("contexto");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mensagem"); // the start of the one message; empty: none
        QTest::addColumn<QString>("fica");
        QTest::addColumn<bool>("foco");
        QTest::addColumn<bool>("rearma");
        const QString fatura = u"DETALHAR FATURA"_s;
        const QString duplicata = u"DETALHAR DUPLICATA"_s;
        const QString rmx = u"RMX NÃO LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO ,POR FAVOR VERIFIQUE SE O "
                            "PROTOCOLO DIGITADO ESTA CORRETO,OU SE O MESMO NÃO FOI EXCLUIDO "_s;
        QTest::newRow("rmx not found") << fatura << u"TXTRMX"_s << u"987654"_s << rmx << QString() << true << false;
        // Protocol 8802 is in the table but marked 'X', and it is refused with the same words as
        // one that is not there.
        QTest::newRow("rmx deleted") << fatura << u"TXTRMX"_s << u"8802"_s << rmx << QString() << true << false;
        // 9999999999 is above 2147483647, the largest signed 32-bit number. Turned into 0 on a
        // failed reading, it would find the protocol numbered 0 that the case writes.
        QTest::newRow("rmx past 32 bits") << fatura << u"TXTRMX"_s << u"9999999999"_s << rmx << QString() << true
                                          << false;
        QTest::newRow("rmx live") << fatura << u"TXTRMX"_s << u"8801"_s << QString() << u"8801"_s << false << true;
        QTest::newRow("rmx empty") << fatura << u"TXTRMX"_s << QString() << QString() << QString() << false << false;
        QTest::newRow("pre-note not found")
            << fatura << u"TXTNR_FISCAL"_s << u"987654"_s << u"Não Foi Localizado a Prenota Fiscal  (NR_FISCAL)"_s
            << QString() << true << false;
        // The case writes no billing number 71 and no billing record 300, and both are accepted
        // without a message: for these two boxes it is the search that tells whether they exist.
        QTest::newRow("billing number") << fatura << u"TXTNR_FAT"_s << u"71"_s << QString() << u"71"_s << false << true;
        QTest::newRow("billing record") << fatura << u"TXTnFat"_s << u"300"_s << QString() << u"300"_s << false << true;
        // On the bills side the refusal leaves the focus where it went. The case then looks at the
        // Tab order, which leads to this box first.
        QTest::newRow("rmr refused") << duplicata << u"TXTRMR"_s << u"987654"_s << u"*"_s << QString() << false
                                     << false;
        // A number no 32-bit number holds names no protocol, though one is numbered 0.
        QTest::newRow("rmr past 32 bits") << duplicata << u"TXTRMR"_s << u"9999999999"_s << u"*"_s << QString()
                                          << false << false;
    }
    void prenotaDeixada()
    {
        QFETCH(QString, contexto);
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        QFETCH(QString, mensagem);
        QFETCH(QString, fica);
        QFETCH(bool, foco);
        QFETCH(bool, rearma);
        // Protocols numbered 0 stand in for none: a number that cannot be read must not reach them.
        rodar(u"DELETE FROM DEREC_RMX WHERE RMX IN (0, 8801, 8802); DELETE FROM DEREC_RMR WHERE RMR = 0;"
              "INSERT INTO DEREC_RMX (RMX, SIT_REG) VALUES (0, 'E'), (8801, 'E'), (8802, 'X');"
              "INSERT INTO DEREC_RMR (RMR, SPS, SIT_REG) VALUES (0, 40, 'E');"_s);
        FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT *t = abrir(contexto);
        // This case asks who has the focus, and a widget has it only in an active window. So the
        // window is made active and waited for, and the box is left by a real change of focus, not
        // by an event sent to it.
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t));
        // The page with these boxes has to be in front, since a widget that is not visible cannot
        // take the focus.
        t->TABGERAL->setCurrentWidget(t->PAGINA_ARQUIVO);
        servicos().mensagens.limpar();
        auto *c = t->findChild<QLineEdit *>(caixa);
        QVERIFY(c && c->isVisible());
        c->setFocus();
        QTest::keyClicks(c, digitado);
        // Takes the focus away from the box, which makes its check run. A refusal that sends the
        // user back shows afterwards as focus in the box again.
        t->CMBMODELO_NFFATURA->setFocus();
        if (mensagem.isEmpty()) {
            QCOMPARE(servicos().mensagens.textos(), QStringList{});
        } else {
            // One refusal, one message: a second one would mean that the check ran twice, for
            // instance because the focus came back and left once more.
            QCOMPARE(servicos().mensagens.textos().size(), 1);
            const QString dito = servicos().mensagens.ultimoTexto();
            QVERIFY2(mensagem == u"*" || dito.startsWith(mensagem), qPrintable(dito));
        }
        QCOMPARE(c->text(), fica);
        QCOMPARE(c->hasFocus(), foco);
        // The button is hidden on opening, so seeing it here means that leaving the box offered
        // the search.
        QCOMPARE(t->BTPESQUISAR->isVisible(), rearma);
        if (caixa == u"TXTRMR") {
            // Refused, the receiving protocol is the first control Tab reaches.
            QWidget *primeiro = t->nextInFocusChain();
            // The focus chain is a ring through the window's widgets, so the walk ends at the
            // screen itself at the latest. Widgets that Tab does not stop at, or that pass the
            // focus on to another one, are skipped.
            while (primeiro != t && (!(primeiro->focusPolicy() & Qt::TabFocus) || primeiro->focusProxy()))
                primeiro = primeiro->nextInFocusChain();
            QCOMPARE(primeiro, t->TXTRMR);
            teste::retratar(*t, u"detalhe_duplifat_arquivo_pagar"_s);
        }
        // The same deletion stands at the start of the case. That one also covers rows left by a
        // row of the table that stopped at a failed check before it came here.
        rodar(u"DELETE FROM DEREC_RMX WHERE RMX IN (0, 8801, 8802); DELETE FROM DEREC_RMR WHERE RMR = 0;"_s);
    }

    // Enter: the billing numbers go on to the next box, the shipping protocol only
    // asks for a new search, the fiscal number searches at once; the captions
    // empty their boxes; a billing type empties the numbers and waits in nFat.
    void prenotaPeloTeclado()
    {
        FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT *t = abrir(u"DETALHAR FATURA"_s);
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t));
        t->TABGERAL->setCurrentWidget(t->PAGINA_ARQUIVO);
        // The four boxes take digits and nothing else: of "7a,.8" the letter, the comma and the
        // point are dropped and "78" is left. The box is emptied again, so the searches below
        // start without it.
        for (QLineEdit *c : {t->TXTNR_FAT, t->TXTnFat, t->TXTNR_FISCAL, t->TXTRMX}) {
            c->setFocus();
            QTest::keyClicks(c, u"7a,.8"_s);
            QCOMPARE(c->text(), u"78"_s);
            c->clear();
        }
        // Typing and erasing digits did not offer the search, so the next check can tell that
        // Enter did.
        QVERIFY(!t->BTPESQUISAR->isVisible());
        QTest::keyClick(t->TXTRMX, Qt::Key_Return);
        QVERIFY(t->BTPESQUISAR->isVisible());
        QVERIFY(t->TXTRMX->hasFocus());
        QVERIFY(!t->TABGERAL->isTabVisible(t->TABGERAL->indexOf(t->PAGINA_RESULTADO)));
        // Enter walks from the billing number to the billing record and on to the shipping
        // protocol, passing by the fiscal number.
        t->TXTNR_FAT->setFocus();
        QTest::keyClick(t->TXTNR_FAT, Qt::Key_Return);
        QVERIFY(t->TXTnFat->hasFocus());
        QTest::keyClick(t->TXTnFat, Qt::Key_Return);
        QVERIFY(t->TXTRMX->hasFocus());
        servicos().mensagens.limpar();
        t->TXTNR_FISCAL->setFocus();
        QTest::keyClick(t->TXTNR_FISCAL, Qt::Key_Return);
        // Enter in this box runs the search at once. No postings were written in this case, so the
        // message that nothing was found is the sign that the search took place.
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{u"Não Foi Selecionado Nenhum Registro,Com a Pesquisa Selecionada"_s});
        servicos().mensagens.limpar();

        // The captions empty their box, and the search is offered again: each box narrows it.
        for (const auto &[rotulo, caixa] : {std::pair{t->LBLMRMX, t->TXTRMX}, std::pair{t->LBLMFISCAL, t->TXTNR_FISCAL},
                                            std::pair{t->LBLMNR_FAT, t->TXTNR_FAT}, std::pair{t->LBLMnFAT, t->TXTnFat}}) {
            // The button is hidden by hand for each box, so its return can come only from the
            // click on that caption.
            t->BTPESQUISAR->hide();
            caixa->setText(u"5"_s);
            QTest::mouseClick(rotulo, Qt::LeftButton);
            QCOMPARE(caixa->text(), QString());
            QVERIFY(t->BTPESQUISAR->isVisible());
        }
        rodar(u"DELETE FROM fatlog_fatfiscal_idtipo WHERE IDtFAT = 8;"
              "INSERT INTO fatlog_fatfiscal_idtipo (IDtFAT, TIPO_FATURAMENTO, SIT_REG) VALUES (8, 'TIPO TESTE', 'E');"_s);
        // Cancelar starts the filters over. cancelarVoltaAsListas finds this list of billing types
        // empty after it, so the type just written can be taken up when the list is filled again.
        t->BTCANCELAR->click();
        t->TABGERAL->setCurrentWidget(t->PAGINA_ARQUIVO);
        t->TXTNR_FAT->setText(u"71"_s);
        t->TXTnFat->setText(u"300"_s);
        // A type chosen after the numbers empties both of them, since they were typed for any
        // type, and the focus goes to the billing record.
        teste::escolher(t->CMBTIPO_FAT, u"TIPO TESTE"_s);
        QCOMPARE(t->TXTNR_FAT->text(), QString());
        QCOMPARE(t->TXTnFat->text(), QString());
        QVERIFY(t->TXTnFat->hasFocus());
        t->TXTNR_FAT->setText(u"71"_s);
        // The caption gives up the type and takes the billing number typed after it along.
        QTest::mouseClick(t->LBLMFATURAMENTO, Qt::LeftButton);
        QCOMPARE(t->CMBTIPO_FAT->currentText(), QString());
        QCOMPARE(t->TXTNR_FAT->text(), QString());
        teste::retratar(*t, u"detalhe_duplifat_arquivo"_s);
        rodar(u"DELETE FROM fatlog_fatfiscal_idtipo WHERE IDtFAT = 8;"_s);
    }

    // ---- A posted, adjusted and settled instalment, traced ---------------------------------------

    void rastroDeUmaDuplicata()
    {
        // Posted: a payable of 1.000,00 in two bills.
        const Conclusao c = concluir(despesa("1.000,00", 2), sessao_);
        QVERIFY(c.gravada);
        // The posting of 1.000,00 is split into two bills of 500,00. The first is adjusted and
        // settled, the second stays open, so the open list and the paid list must show different
        // bills.
        const qint32 nr = c.titulos.at(0).numero;
        const qint32 outra = c.titulos.at(1).numero;
        // Adjusted: fine and interest of 12,50 on the first bill.
        db::executarEmTransacao(u"ARVENTIS"_s, [&](db::Conexao &cx) {
            // A fine of 10,00 and interest of 2,50 make 12,50, which lifts the bill from 500,00 to
            // 512,50.
            arv::lancamentos::Ajuste a;
            a.NR_DUPLICATA = nr;
            a.vMulta = reais("10,00");
            a.vJuros = reais("2,50");
            a.vAJUSTAR = reais("12,50");
            a.vAJUSTADO = reais("512,50");
            GRAVAR_FIN_AJUSTE(cx, a, sessao_);
            // The bill carries its own total and surcharge, and the case writes them here, in the
            // same transaction as the adjustment, so the two cannot disagree if one of them fails.
            cx.executar(u"UPDATE FIN_DESPESA_DUPLICATA SET vACRE = 12.50, vDUPLICATA = 512.50 WHERE NR_DUPLICATA = ?"_s,
                        {nr});
        });
        // Settled on 25/01/2024.
        const ChavesBaixa b = db::emTransacao(u"ARVENTIS"_s, [&](db::Conexao &cx) {
            // Pays the adjusted 512,50 in full. Code 944 is above the 750 that bounds the open
            // bills and above the 930 where the paid ones begin, so the bill moves from the one
            // list to the other.
            PedidoBaixa p;
            p.lado = arv::lancamentos::Lado::Pagar;
            p.titulo = nr;
            p.cCTA = 1;
            p.valor = reais("512,50");
            p.pagamento = QDate(2024, 1, 25);
            p.PSE = 4230;
            p.SPS = 944;
            p.OPFI = 3;
            const ChavesBaixa chaves = baixarTitulo(cx, p, sessao_);
            // The status is changed in the same transaction as the settlement; the search sorts
            // open from paid by this code.
            atualizarStatusTitulo(cx, arv::lancamentos::Lado::Pagar, nr, 944);
            return chaves;
        });

        FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT *t = abrir(u"DETALHAR DUPLICATA"_s);
        // Only the open bills at first: the settled one is not among them.
        teste::escolher(t->CMBOPCAO_PESQUISA, u"TUDO"_s);
        t->BTPESQUISAR->click();
        // linhas() counts the heading as row 0, so 2 means one bill. linhasDados(), used in other
        // cases, counts the bills alone.
        QCOMPARE(t->GRIDDADOS->linhas(), 2);
        QCOMPARE(t->GRIDDADOS->texto(1, C::FATURA), QStringLiteral("%1").arg(outra, 9, 10, QLatin1Char('0')));

        // Paid bills too, narrowed to the bill's number.
        t->CHKPAGO->click();
        QVERIFY(!t->TABGERAL->isTabVisible(t->TABGERAL->indexOf(t->PAGINA_RESULTADO)));
        // Both bills of the posting could be listed now, the open one and the paid one; the number
        // leaves just the first.
        t->TXTNR_DUPLFAT->setText(QString::number(nr));
        t->BTPESQUISAR->click();
        QVERIFY(servicos().mensagens.vistas().empty());
        QCOMPARE(t->TABGERAL->currentWidget(), t->PAGINA_RESULTADO);
        QCOMPARE(t->GRIDDADOS->linhas(), 2);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram selecionados >> 1 Items"_s);
        // The row is copied before it is clicked, so the instalment's page can be compared with
        // what the list showed for due date and status.
        const QStringList l = t->GRIDDADOS->textosLinha(1);
        QCOMPARE(l[C::FATURA], QStringLiteral("%1").arg(nr, 9, 10, QLatin1Char('0')));
        QCOMPARE(l[C::RAZAO_SOCIAL], u"FORNECEDOR TESTE"_s);
        QCOMPARE(l[C::TIPO_RAZAO], u"FORNECEDOR"_s);
        QCOMPARE(l[C::VALOR_MOEDA], u"512,50"_s);
        QCOMPARE(l[C::VL_AJUSTE], u"12,50"_s);
        QCOMPARE(l[C::VALOR_ACRE], u"12,50"_s);
        QCOMPARE(l[C::NR_LANCAMENTO], QString::number(c.numero));
        QCOMPARE(l[C::DOCUMENTO], u"NF 123"_s);
        QCOMPARE(l[C::DATA_PGTO], u"25/01/2024"_s);
        QCOMPARE(l[C::VALOR_PAGO], u"512,50"_s);
        QCOMPARE(l[C::NBAIXA], QString::number(b.nBAIXA));
        // The name of status 944 is read from its table, so the check follows the reference data
        // instead of repeating its text.
        QCOMPARE(l[C::STATUS], um(u"SELECT STATUS FROM ztr_status WHERE SPS = 944"_s));
        // Paid off its due date: light green across the row.
        QCOMPARE(t->GRIDDADOS->corFundo(1, C::STATUS), QColor(128, 255, 128));
        QCOMPARE(t->GRIDDADOS->corFundo(1, C::FATURA), QColor(128, 255, 128));

        // The row clicked: the instalment with its posting, party, values and status.
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        // The bills side puts its expense page in front, beside the instalment's.
        QCOMPARE(t->TABGERAL->currentWidget(), t->PAGINA_DESPESA);
        QVERIFY(t->TABGERAL->isTabVisible(t->TABGERAL->indexOf(t->PAGINA_DUPLIFAT)));
        QVERIFY(!t->TABGERAL->isTabVisible(t->TABGERAL->indexOf(t->PAGINA_RECEITA)));
        QVERIFY(t->FRASTATUS_ARVENTIS->isVisible());
        // Numbers are padded with zeros to nine digits on the page as in the list.
        QCOMPARE(t->LBLNR_DUPLICATA->text(), QStringLiteral("%1").arg(nr, 9, 10, QLatin1Char('0')));
        QCOMPARE(t->LBLNR_DESPESA->text(), QStringLiteral("%1").arg(c.numero, 9, 10, QLatin1Char('0')));
        QCOMPARE(t->LBLSACADOR->text(), u"FORNECEDOR TESTE"_s);
        QCOMPARE(t->LBLvDuplicata->text(), u"512,50"_s);
        QCOMPARE(t->LBLvACRE->text(), u"12,50"_s);
        // No discount was given, and it shows as "0,00" and not as an empty label.
        QCOMPARE(t->LBLvDesc->text(), u"0,00"_s);
        QCOMPARE(t->LBLvAjuste->text(), u"12,50"_s);
        QCOMPARE(t->LBLDT_VCTO->text(), l[C::VENCTO]);
        QCOMPARE(t->LBLDOCUMENTO->text(), u"NF 123"_s);
        QCOMPARE(t->LBLSTATUS_ARVENTIS->text(), l[C::STATUS]);
        QCOMPARE(t->LBLSACADO->text(), u"DEMO MATRIZ"_s);

        // Back to the filters, which keep the bill number.
        t->BTCANCELAR->click();
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        // The bill number typed before the search is gone after Cancelar, so the next search is no
        // longer held to this bill.
        QVERIFY(t->TXTNR_DUPLFAT->text().isEmpty());
    }

    // A posting's two fiscal notes do not repeat its bill; its party is found by name in the filter.
    void umaLinhaPorTituloEParteEscolhida()
    {
        const Conclusao c = concluir(despesa("300,00"), sessao_);
        QVERIFY(c.gravada);
        // Two notes on one posting: a plain join would list its single bill twice, once for each
        // note.
        rodar(QStringLiteral("INSERT INTO fin_despesa_nffatura (NR_DESPESA, NR_NFFat, DT_NFFat, mDFat, SIT_REG) VALUES "
                             "(%1, 4521, '2024-01-05', '1', 'E'), (%1, 4530, '2024-01-06', '1', 'E');")
                  .arg(c.numero));
        rodar(QStringLiteral("UPDATE fin_despesa_duplicata SET OBSERVACAO = 'PAGAR NA ENTREGA' WHERE NR_DESPESA = %1;")
                  .arg(c.numero));
        // A receivable beside the payable. It plays no part in the first search and serves at the
        // end, where a title is looked up on a given side.
        const Conclusao d = concluir(receita("80,00"), sessao_);
        QVERIFY(d.gravada);

        FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT *t = abrir(u"DETALHAR DUPLICATA"_s);
        // The type comes first, because the list of names offers the parties of the type chosen.
        teste::escolher(t->PAINEL->CMBTIPORAZAO, u"FORNECEDOR"_s);
        QVERIFY(t->BTPESQUISAR->isVisible());
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"FORNECEDOR TESTE"_s);
        QVERIFY(t->PAINEL->FRAMOSTRARRS->isVisible());
        // The second of the two notes is searched, so a list that showed the posting's first note
        // would be noticed: the cell must name 4530 and its own date, 06/01/2024.
        t->TXTNR_NFFAT->setText(u"4530"_s);
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhas(), 2);
        // The note's cell ends in " -" and its date; found by its second note, the
        // bill shows that note.
        QCOMPARE(t->GRIDDADOS->texto(1, C::NOTA_FISCAL), u"NFe .: 000004530 -06/01/2024"_s);
        // The date lives in the note's cell only; this search leaves the note-date and
        // observation columns empty, even for a bill with an observation.
        QCOMPARE(t->GRIDDADOS->texto(1, C::DATA_NFISCAL), QString());
        QCOMPARE(t->GRIDDADOS->texto(1, C::OBSERVACAO), QString());

        // The invoice side: the receivable instalment box looks among the invoices.
        t->TXTNR_NFFAT->clear();
        // The side is changed without opening the screen again; the captions of the title row now
        // speak of receipt and invoice.
        t->OPTNFFATURA->click();
        QCOMPARE(t->LBLTIPO, u"CREDITO"_s);
        QCOMPARE(t->LBLMDESPREC->text(),
                 u"   NR RECEITA           NR FATURA        VALOR FATURA      EMISSÃO  VENCTO"_s);
        // The option switches the side searched, not the screen's frames.
        QVERIFY(!t->FRALANCAMENTO_DESPESA->isHidden());
        QVERIFY(!t->TXTRMR->isHidden());
        QVERIFY(t->FRAFAT->isHidden());
        QVERIFY(t->TXTRMX->isHidden());
        // The receipt's title is accepted among the invoices. The payable's title, asked on the
        // same side, is refused, and that second call is the one that leaves the message.
        QCOMPARE(ui::aceitar(duplifat::parcelaDoLado(duplifat::Lado::Receber, d.titulos.at(0).numero)), true);
        QCOMPARE(ui::aceitar(duplifat::parcelaDoLado(duplifat::Lado::Receber, c.titulos.at(0).numero)), false);
        QCOMPARE(servicos().mensagens.ultimoTexto(),
                 u"O Nr.Fatura Informado Não Foi Localizado ,Por Favor Verifique se o Numero Digitado Esta Correto "_s);
    }

    // The expense-posting number and the order's type narrow the search: the bills
    // of the posting with that number, the titles of postings tied to an order of that
    // type on the side searched.
    void numeroDaDespesaETipoDaOrdem_data()
    {
        // "filtro" is a short code that the case turns into boxes to fill. "lancamentos" gives
        // positions in the list of the two postings made there, because their real numbers are
        // known only at run time.
        QTest::addColumn<bool>("despesas");
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QList<int>>("lancamentos"); // the postings listed: 0, 1 or both
        QTest::newRow("bills, no filter") << true << QString() << QList<int>{0, 1};
        QTest::newRow("bills, nLDesp") << true << u"nLDesp"_s << QList<int>{0};
        // The number typed here belongs to neither posting, so nothing may be listed; the filter
        // must not be dropped for want of a match.
        QTest::newRow("bills, unknown nLDesp") << true << u"nLDesp perdido"_s << QList<int>{};
        QTest::newRow("bills, order type") << true << u"tipo"_s << QList<int>{1};
        // The type fits the second posting's order and the code the first one's. A single order
        // would have to be both, so nothing is found.
        QTest::newRow("bills, order type and code") << true << u"tipo e codigo"_s << QList<int>{};
        QTest::newRow("invoices, no filter") << false << QString() << QList<int>{0, 1};
        QTest::newRow("invoices, order type") << false << u"tipo"_s << QList<int>{1};
        // The order number pasted: a whole number finds its order; one with a letter
        // after its digits names no order, and finds no title rather than that order's.
        QTest::newRow("bills, order number") << true << u"numero 8801"_s << QList<int>{0};
        QTest::newRow("bills, order number with a letter") << true << u"numero 8801X"_s << QList<int>{};
        QTest::newRow("invoices, order number with a letter") << false << u"numero 8802X"_s << QList<int>{};
    }
    void numeroDaDespesaETipoDaOrdem()
    {
        QFETCH(bool, despesas);
        QFETCH(QString, filtro);
        QFETCH(QList<int>, lancamentos);
        // Order 8801 has type 93 or 94 and order 8802 type 91 or 92, on the bills and invoices
        // side in turn. The type chosen in the case is 91 or 92, so it points to order 8802 alone.
        rodar(u"DELETE FROM FIN_OCF_IDTIPO WHERE IDtOCF IN (91, 93);"
              "INSERT INTO FIN_OCF_IDTIPO (IDtOCF, TIPO_OCF, SIT_REG) VALUES (91, 'OCF TESTE', 'E'), "
              "(93, 'OCF OUTRA', 'E');"
              "DELETE FROM FIN_OCC_IDTIPO WHERE IDtOCC IN (92, 94);"
              "INSERT INTO FIN_OCC_IDTIPO (IDtOCC, TIPO_OC, SIT_REG) VALUES (92, 'OCC TESTE', 'E'), "
              "(94, 'OCC OUTRA', 'E');"
              "DELETE FROM FIN_OCF WHERE NR_OCF IN (8801, 8802);"
              "INSERT INTO FIN_OCF (NR_OCF, OCF, IDtOCF, SIT_REG) VALUES (8801, 'OCF-A', 93, 'E'), "
              "(8802, 'OCF-B', 91, 'E');"
              "DELETE FROM FIN_OCC WHERE NR_OCC IN (8801, 8802);"
              "INSERT INTO FIN_OCC (NR_OCC, OCC, IDtOCC, SIT_REG) VALUES (8801, 'OCC-A', 94, 'E'), "
              "(8802, 'OCC-B', 92, 'E');"_s);
        QList<qint32> numeros;
        // The first posting is tied to order 8801 and the second to 8802, which is why a type
        // search lists position 1 and the search for number 8801 position 0. The link is deleted
        // first in case the posting's number already had one.
        for (int i = 0; i < 2; ++i) {
            const Conclusao c = concluir(despesas ? despesa("300,00") : receita("80,00"), sessao_);
            QVERIFY(c.gravada);
            numeros << c.numero;
            rodar(despesas ? u"DELETE FROM fin_despesa_ocf WHERE NR_DESPESA = %1;"
                             "INSERT INTO fin_despesa_ocf (NR_DESPESA, NR_OCF) VALUES (%1, %2);"_s.arg(c.numero)
                                 .arg(8801 + i)
                           : u"DELETE FROM fin_receita_occ WHERE NR_RECEITA = %1;"
                             "INSERT INTO fin_receita_occ (NR_RECEITA, NR_OCC) VALUES (%1, %2);"_s.arg(c.numero)
                                 .arg(8801 + i));
        }
        // Only payables have this number. Each posting gets its own, 7701 and 7702, so a search
        // for one must leave the other out.
        if (despesas)
            rodar(u"UPDATE fin_despesa SET nLDesp = 7701 WHERE NR_DESPESA = %1;"
                  "UPDATE fin_despesa SET nLDesp = 7702 WHERE NR_DESPESA = %2;"_s.arg(numeros[0])
                      .arg(numeros[1]));

        FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT *t = abrir(despesas ? u"DETALHAR DUPLICATA"_s : u"DETALHAR FATURA"_s);
        // The codes are told apart by how they begin. "nLDesp perdido" becomes 7709, which neither
        // posting holds.
        if (filtro.startsWith(u"nLDesp")) {
            t->TXTnLDesp->setText(filtro == u"nLDesp" ? u"7701"_s : u"7709"_s);
        } else if (filtro.startsWith(u"numero ")) {
            t->OPTNR_OC->click();
            // "numero " is seven characters long, so mid(7) leaves what follows it: "numero 8801X"
            // puts "8801X" into the box. It is set as text, as when pasted, so the key rules do
            // not drop the letter.
            t->TXTOC->setText(filtro.mid(7));
        } else if (filtro.startsWith(u"tipo")) {
            teste::escolher(t->CMBTIPO_OC, despesas ? u"OCF TESTE"_s : u"OCC TESTE"_s);
            // The order of the other posting, of another type: no title is both.
            if (filtro == u"tipo e codigo")
                t->TXTOC->setText(u"OCF-A"_s);
        }
        t->BTPESQUISAR->click();
        // Sets of posting numbers: neither the order of the rows nor a posting with several titles
        // makes a difference, just which postings are listed.
        QSet<qint32> listados;
        for (int r = 1; r < t->GRIDDADOS->linhas(); ++r)
            listados.insert(t->GRIDDADOS->texto(r, C::NR_LANCAMENTO).toInt());
        // Translates the positions of the data row into the numbers the ledger gave the two
        // postings. An empty list of positions expects an empty grid.
        QSet<qint32> esperados;
        for (int i : lancamentos)
            esperados.insert(numeros[i]);
        QCOMPARE(listados, esperados);
    }

    // Giving the party choice up, by the chosen name or by the type caption, empties
    // it and offers the search again in place of the result it narrowed.
    void parteDesfeitaReabrePesquisa_data()
    {
        // Two ways to give the party up: a click on the name chosen, or a click on the caption of
        // the type list while no name has been chosen yet.
        QTest::addColumn<bool>("pelaLegenda");
        QTest::newRow("nome") << false;
        QTest::newRow("legenda do tipo") << true;
    }
    void parteDesfeitaReabrePesquisa()
    {
        QFETCH(bool, pelaLegenda);
        const Conclusao c = concluir(despesa("300,00"), sessao_);
        QVERIFY(c.gravada);
        FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT *t = abrir(u"DETALHAR DUPLICATA"_s);
        teste::escolher(t->PAINEL->CMBTIPORAZAO, u"FORNECEDOR"_s);
        // The caption stands by the lists, so it gives up a type not yet followed by a party.
        if (!pelaLegenda)
            teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"FORNECEDOR TESTE"_s);
        t->BTPESQUISAR->click();
        const int resultado = t->TABGERAL->indexOf(t->PAGINA_RESULTADO);
        QVERIFY(t->TABGERAL->isTabVisible(resultado));
        // The state before the click: result on show, button gone. The two checks after the click
        // are the reverse of it.
        QVERIFY(!t->BTPESQUISAR->isVisible());
        QTest::mouseClick(pelaLegenda ? t->PAINEL->LBLMTIPORAZAO : t->PAINEL->LBLRAZAOSOCIAL, Qt::LeftButton);
        QVERIFY(t->BTPESQUISAR->isVisible());
        QVERIFY(!t->TABGERAL->isTabVisible(resultado));
        // The lists are back in place of the chosen name, and both are empty; a type left standing
        // would go on narrowing the next search.
        QVERIFY(t->PAINEL->FRARAZAO->isVisible());
        QVERIFY(t->PAINEL->CMBTIPORAZAO->currentText().isEmpty());
        QVERIFY(t->PAINEL->CMBRAZAOSOCIAL->currentText().isEmpty());
        QVERIFY(t->PAINEL->LBLRAZAOSOCIAL->text().isEmpty());
    }

    // Leaving the invoice-number box checks it among the notes of the screen's
    // side: a payable's number stays on the bills side and is refused, box
    // emptied, on the invoices side.
    void notaDaFaturaPeloLado()
    {
        const Conclusao c = concluir(despesa("300,00"), sessao_);
        QVERIFY(c.gravada);
        // The note is written among the notes of payables alone, so number 4540 is known on one
        // side and unknown on the other.
        rodar(QStringLiteral("INSERT INTO fin_despesa_nffatura (NR_DESPESA, NR_NFFat, DT_NFFat, mDFat, SIT_REG) VALUES "
                             "(%1, 4540, '2024-01-05', '1', 'E');")
                  .arg(c.numero));
        // Leaves a box by an event sent to it, so its check runs at once whether or not the window
        // is active.
        const auto sair = [](QWidget *w) {
            QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
            QCoreApplication::sendEvent(w, &e);
        };
        FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT *t = abrir(u"DETALHAR DUPLICATA"_s);
        servicos().mensagens.limpar();
        t->TXTNR_NFFAT->setText(u"4540"_s);
        sair(t->TXTNR_NFFAT);
        // Accepted on the bills side: the number stays and nothing is said.
        QCOMPARE(t->TXTNR_NFFAT->text(), u"4540"_s);
        QVERIFY(servicos().mensagens.vistas().empty());

        t->OPTNFFATURA->click();
        QCOMPARE(t->LBLTIPO, u"CREDITO"_s);
        // The same number, set again after the side was changed, is now looked for among the notes
        // of invoices.
        t->TXTNR_NFFAT->setText(u"4540"_s);
        sair(t->TXTNR_NFFAT);
        QVERIFY(t->TXTNR_NFFAT->text().isEmpty());
        QCOMPARE(servicos().mensagens.ultimoTexto(),
                 u"Documento Fiscal Não Localizado nos Arquivos Fiscais-Informaçoes Atualizadas a Partir de Janeiro "
                 u"2018 - Se sua Nota Fiscal FOR ANTERIOR A ESTA DATA -SOLICITE AO SUPERVISOR TECNICO DO SISTEMA UMA "
                 u"BUSCA NO BACKUP,Tenha Certeza Que O Nr Digitado Esta Correto!!!!!!"_s);
        // Pasted text that reads as no number names no note: told as a number not found.
        servicos().mensagens.limpar();
        t->TXTNR_NFFAT->setText(u"45A0"_s);
        sair(t->TXTNR_NFFAT);
        QVERIFY(t->TXTNR_NFFAT->text().isEmpty());
        // The text that is no number gives exactly one message, the one for a note not found, and
        // no second one about its form.
        QCOMPARE(servicos().mensagens.textos().size(), 1);
        QVERIFY(servicos().mensagens.ultimoTexto().startsWith(u"Documento Fiscal Não Localizado"_s));
    }

    // The instalment's party is named from the register of the posting's party type
    // on either side: a receivable booked to a supplier shows the supplier, a type
    // no register serves shows "0".
    void parteDaParcelaPorTipo_data()
    {
        QTest::addColumn<bool>("pagar");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("crs");
        QTest::addColumn<QString>("nome");
        QTest::newRow("duplicata de fornecedor") << true << 4 << 200 << u"FORNECEDOR TESTE"_s;
        QTest::newRow("duplicata de cliente") << true << 1 << 100 << u"CLIENTE TESTE"_s;
        QTest::newRow("fatura de cliente") << false << 1 << 100 << u"CLIENTE TESTE"_s;
        QTest::newRow("fatura de fornecedor") << false << 4 << 200 << u"FORNECEDOR TESTE"_s;
        // Code 200 exists among the suppliers, but type 99 leads to no register. The name must not
        // be taken from another register by the code alone.
        QTest::newRow("fatura de tipo sem cadastro") << false << 99 << 200 << u"0"_s;
    }
    void parteDaParcelaPorTipo()
    {
        QFETCH(bool, pagar);
        QFETCH(int, tipo);
        QFETCH(int, crs);
        QFETCH(QString, nome);
        const Conclusao c = concluir(pagar ? despesa("300,00") : receita("80,00"), sessao_);
        QVERIFY(c.gravada);
        // The party is changed directly in the posting, so a receivable can belong to a supplier
        // and a payable to a customer, whatever the posting was made with. The search must go by
        // the type stored and not by the side.
        rodar(QStringLiteral("UPDATE %1 SET IDtRS = %2, cRS = %3 WHERE %4 = %5;")
                  .arg(pagar ? u"FIN_DESPESA"_s : u"FIN_RECEITA"_s)
                  .arg(tipo)
                  .arg(crs)
                  .arg(pagar ? u"NR_DESPESA"_s : u"NR_RECEITA"_s)
                  .arg(c.numero));
        // The instalment is read by the function behind the page, without opening a screen.
        const std::optional<duplifat::ParcelaDetalhe> p = duplifat::parcelaDetalhe(
            pagar ? duplifat::Lado::Pagar : duplifat::Lado::Receber, c.titulos.at(0).numero, sessao_.CMS);
        QVERIFY(p);
        QCOMPARE(p->SACADOR, nome);
    }

    // A row whose posting went away after the search: the fields are cleared and the user told.
    void linhaQueSumiu()
    {
        const Conclusao c = concluir(despesa("300,00"), sessao_);
        QVERIFY(c.gravada);
        const Conclusao d = concluir(despesa("400,00"), sessao_);
        QVERIFY(d.gravada);
        FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT *t = abrir(u"DETALHAR DUPLICATA"_s);
        teste::escolher(t->CMBOPCAO_PESQUISA, u"TUDO"_s);
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhas(), 3);
        int linhaC = 0, linhaD = 0;
        // The rows are found by their posting number, so the case does not depend on the order in
        // which the two bills are listed.
        for (int i = 1; i < 3; ++i) {
            if (t->GRIDDADOS->texto(i, C::NR_LANCAMENTO) == QString::number(c.numero))
                linhaC = i;
            else if (t->GRIDDADOS->texto(i, C::NR_LANCAMENTO) == QString::number(d.numero))
                linhaD = i;
        }
        // Row 0 is the heading, so 0 can stand for a posting that was not found.
        QVERIFY(linhaC > 0 && linhaD > 0);
        // Another bill is shown first, so that the labels hold values. Only then do empty labels
        // further down prove that they were cleared and not just never filled.
        teste::clicarLinha(t->GRIDDADOS, linhaD);
        QCOMPARE(t->LBLvDuplicata->text(), u"400,00"_s);
        // Back from the instalment. The grid keeps its rows, and the row noted before can still be
        // clicked.
        t->BTCANCELAR->click();

        // The posting is marked 'X' after the search: the grid still shows its bill, but reading
        // it again finds nothing.
        rodar(QStringLiteral("UPDATE FIN_DESPESA SET SIT_REG = 'X' WHERE NR_DESPESA = %1;").arg(c.numero));
        servicos().mensagens.limpar();
        teste::clicarLinha(t->GRIDDADOS, linhaC);
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"REGISTRO NÃO LOCALIZADO !"_s);
        QVERIFY(t->LBLvDuplicata->text().isEmpty());
        QVERIFY(t->LBLNR_DUPLICATA->text().isEmpty());
        QVERIFY(t->LBLSACADOR->text().isEmpty());
    }

    // "DCC" lists the bills with the collections desk, the protested ones; "TUDO"
    // lists every open bill.
    void dccListaAsCobradas_data()
    {
        // The same two bills serve both rows, one with status 730 and one with 733; "DCC" keeps
        // the second, while "TUDO" lists both, since both codes are among the open ones.
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QStringList>("duplicatas");
        QTest::newRow("dcc") << u"DCC"_s << QStringList{u"000100002"_s};
        QTest::newRow("tudo") << u"TUDO"_s << QStringList{u"000100001"_s, u"000100002"_s};
    }
    void dccListaAsCobradas()
    {
        QFETCH(QString, janela);
        QFETCH(QStringList, duplicatas);
        rodar(u"INSERT INTO fin_despesa (NR_DESPESA, IDtRS, cRS, CE, DT_DESPESA, SIT_REG) VALUES "
              "(92, 4, 200, 1, '2024-01-05', 'E');"
              "INSERT INTO fin_despesa_duplicata (NR_DUPLICATA, NR_DESPESA, DT_VCTO, vDUPLICATA, SPS, SIT_TITULO, "
              "SIT_REG) VALUES (100001, 92, '2024-01-25', 1.00, 730, 'A', 'E'), "
              "(100002, 92, '2024-01-26', 2.00, 733, 'A', 'E');"_s);
        FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT *t = abrir(u"DETALHAR DUPLICATA"_s);
        teste::escolher(t->CMBOPCAO_PESQUISA, janela);
        t->BTPESQUISAR->click();
        QStringList vistas;
        for (int i = 1; i <= t->GRIDDADOS->linhasDados(); ++i)
            vistas << t->GRIDDADOS->texto(i, C::FATURA);
        vistas.sort();
        QCOMPARE(vistas, duplicatas);
    }

    // A side chosen after a search withdraws its result and offers the search: the
    // rows on show are of the other side.
    void ladoDepoisDaPesquisa_data()
    {
        // The second row clicks the side that is already on, as the screen was opened for bills.
        // This click withdraws the result as well.
        QTest::addColumn<QString>("escolha");
        QTest::newRow("fatura") << u"OPTNFFATURA"_s;
        QTest::newRow("duplicata") << u"OPTNFDUPLICATA"_s;
    }
    void ladoDepoisDaPesquisa()
    {
        QFETCH(QString, escolha);
        rodar(u"INSERT INTO fin_despesa (NR_DESPESA, IDtRS, cRS, CE, DT_DESPESA, SIT_REG) VALUES "
              "(92, 4, 200, 1, '2024-01-05', 'E');"
              "INSERT INTO fin_despesa_duplicata (NR_DUPLICATA, NR_DESPESA, DT_VCTO, vDUPLICATA, SPS, SIT_TITULO, "
              "SIT_REG) VALUES (100001, 92, '2024-01-25', 1.00, 730, 'A', 'E'), "
              "(100002, 92, '2024-01-26', 2.00, 733, 'A', 'E');"_s);
        FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT *t = abrir(u"DETALHAR DUPLICATA"_s);
        teste::escolher(t->CMBOPCAO_PESQUISA, u"TUDO"_s);
        t->BTPESQUISAR->click();
        QVERIFY(t->GRIDDADOS->linhasDados() > 0);
        QVERIFY(t->TABGERAL->isTabVisible(t->TABGERAL->indexOf(t->PAGINA_RESULTADO)));
        // The starting point of the check: the search found bills, so its page is shown and the
        // button is gone.
        QVERIFY(t->BTPESQUISAR->isHidden());
        t->findChild<QRadioButton *>(escolha)->click();
        QVERIFY(!t->TABGERAL->isTabVisible(t->TABGERAL->indexOf(t->PAGINA_RESULTADO)));
        QVERIFY(!t->BTPESQUISAR->isHidden());
        QVERIFY(!servicos().encerramento.encerrada());
    }

    // A search cut at its 6000th row stops there: the message names the usual 2000
    // items, and the rows stay out of sight, uncoloured, with the count, the result
    // page and the search button as they were. Exactly 6000 rows left nothing out and,
    // like one row fewer, are a listing like any other.
    void limiteDeLinhas_data()
    {
        // The flag "noLimite" marks a search that is cut. The row named "no limite" has it false:
        // 6000 rows are as many as the screen lists, and just the 6001st makes the search stop.
        QTest::addColumn<int>("linhas");
        QTest::addColumn<bool>("noLimite");
        QTest::newRow("acima") << 6001 << true;
        QTest::newRow("no limite") << 6000 << false;
        QTest::newRow("abaixo") << 5999 << false;
    }
    void limiteDeLinhas()
    {
        QFETCH(int, linhas);
        QFETCH(bool, noLimite);
        // seq_1_to_6001 is a table MariaDB's sequence engine makes up on the spot, with one number
        // a row in seq. One statement thus writes bills 100001 to 106001 without a loop.
        rodar(QStringLiteral("INSERT INTO fin_despesa (NR_DESPESA, IDtRS, cRS, CE, DT_DESPESA, SIT_REG) VALUES "
                             "(91, 4, 200, 1, '2024-01-05', 'E');"
                             "INSERT INTO fin_despesa_duplicata (NR_DUPLICATA, NR_DESPESA, DT_VCTO, vDUPLICATA, SPS, "
                             "SIT_REG) SELECT 100000 + seq, 91, '2024-01-25', 1.00, 730, 'E' FROM seq_1_to_%1")
                  .arg(linhas));
        FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT *t = abrir(u"DETALHAR DUPLICATA"_s);
        teste::escolher(t->CMBOPCAO_PESQUISA, u"A VENCER"_s);
        // The count and whether it shows are noted before the search, because a cut search must
        // leave both as they were.
        const QString contagem = t->LBLITENSELECIONADOS->text();
        const bool contagemVisivel = t->LBLITENSELECIONADOS->isVisible();
        t->BTPESQUISAR->click();
        const int resultado = t->TABGERAL->indexOf(t->PAGINA_RESULTADO);
        if (noLimite) {
            // The 6001st row that came back is not written to the grid; it served only to tell
            // that there is more.
            QCOMPARE(t->GRIDDADOS->linhasDados(), 6000);
            QCOMPARE(servicos().mensagens.textos(),
                     QStringList{u"LIMITE DE PESQUISA POR USUARIO 2000 ITEMS ,EXISTEM MAIS ITEMS PENDENTES "
                                 ",UTILIZE OUTRAS FORMAS DE CONSULTA PARA ESTES ITEM"_s});
            QCOMPARE(t->LBLITENSELECIONADOS->text(), contagem);
            QCOMPARE(t->LBLITENSELECIONADOS->isVisible(), contagemVisivel);
            QVERIFY(!t->TABGERAL->isTabVisible(resultado));
            QCOMPARE(t->TABGERAL->currentWidget(), t->PAGINA_PESQUISA);
            QVERIFY(t->BTPESQUISAR->isVisible());
        } else {
            QCOMPARE(t->GRIDDADOS->linhasDados(), linhas);
            QVERIFY(servicos().mensagens.textos().isEmpty());
            // With 6000 rows and with 5999 the count names the full number, the result comes to
            // the front and the button goes away.
            QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram selecionados >> %1 Items"_s.arg(linhas));
            QVERIFY(t->TABGERAL->isTabVisible(resultado));
            QCOMPARE(t->TABGERAL->currentWidget(), t->PAGINA_RESULTADO);
            QVERIFY(!t->BTPESQUISAR->isVisible());
        }
        // Status 730 is coloured only on a listing that ran to its end.
        QCOMPARE(t->GRIDDADOS->corFundo(1, 0) == QColor(0xC0, 0xFF, 0xFF), !noLimite);
    }

    // A search cut at its cap after a smaller one shows no count of the earlier list
    // beside the rows it wrote.
    void limiteAposListaMenor()
    {
        rodar(QStringLiteral("INSERT INTO fin_despesa (NR_DESPESA, IDtRS, cRS, CE, DT_DESPESA, SIT_REG) VALUES "
                             "(91, 4, 200, 1, '2024-01-05', 'E');"
                             "INSERT INTO fin_despesa_duplicata (NR_DUPLICATA, NR_DESPESA, DT_VCTO, vDUPLICATA, SPS, "
                             "SIT_REG) VALUES (100001, 91, '2024-01-25', 1.00, 730, 'E')"));
        FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT *t = abrir(u"DETALHAR DUPLICATA"_s);
        teste::escolher(t->CMBOPCAO_PESQUISA, u"A VENCER"_s);
        t->BTPESQUISAR->click();
        // The smaller list must be there with its count, or there would be nothing that the second
        // search could leave behind.
        const int antes = t->GRIDDADOS->linhasDados();
        QVERIFY(antes > 0);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram selecionados >> %1 Items"_s.arg(antes));
        // Adds bills 100002 to 106001, 6000 of them. With the one already there that makes 6001,
        // one more than the screen lists.
        rodar(QStringLiteral("INSERT INTO fin_despesa_duplicata (NR_DUPLICATA, NR_DESPESA, DT_VCTO, vDUPLICATA, SPS, "
                             "SIT_REG) SELECT 100001 + seq, 91, '2024-01-25', 1.00, 730, 'E' FROM seq_1_to_6000"));
        servicos().mensagens.limpar();
        // The first search hid the button. It is shown by hand, without touching a filter, so that
        // no change of filter clears the count before the second search does.
        t->BTPESQUISAR->show();
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 6000);
        QCOMPARE(servicos().mensagens.textos().size(), 1);
        // Here the count is emptied and hidden, since it belonged to the one-row list, while
        // limiteDeLinhas finds the label unchanged when no search came before.
        QCOMPARE(t->LBLITENSELECIONADOS->text(), QString());
        QVERIFY(t->LBLITENSELECIONADOS->isHidden());
    }

    // The value box read as a number: a third decimal names a value no title holds and
    // finds none, never every title; a text that reads as no number is told and
    // narrows nothing.
    void valorDaParcela_data()
    {
        // The bills are worth 1,00 and 2,00. Rounded to two decimals, "2,001" would find the
        // second one, so it must find none, while "2,000" is the same value as 2,00 and finds it.
        // "2x" and a lone comma are no numbers: the message says so and both bills are listed.
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QStringList>("duplicatas");
        QTest::addColumn<QStringList>("mensagens");
        QTest::newRow("two decimals") << u"2,00"_s << QStringList{u"000100002"_s} << QStringList{};
        QTest::newRow("third decimal") << u"2,001"_s << QStringList{}
                                       << QStringList{u"Não Foi Selecionado Nenhum Registro,Com a Pesquisa Selecionada"_s};
        QTest::newRow("third decimal zero") << u"2,000"_s << QStringList{u"000100002"_s} << QStringList{};
        QTest::newRow("no number") << u"2x"_s << QStringList{u"000100001"_s, u"000100002"_s}
                                   << QStringList{u"O VALOR INFORMADO NÃO E VALIDO ,ESTE FILTRO NÃO SERA UTILIZADO NA "
                                                  "PESQUISA"_s};
        // A pasted minus names no title's value: it finds none.
        QTest::newRow("pasted minus") << u"-2,00"_s << QStringList{}
                                      << QStringList{u"Não Foi Selecionado Nenhum Registro,Com a Pesquisa Selecionada"_s};
        QTest::newRow("lone comma") << u","_s << QStringList{u"000100001"_s, u"000100002"_s}
                                    << QStringList{u"O VALOR INFORMADO NÃO E VALIDO ,ESTE FILTRO NÃO SERA UTILIZADO NA "
                                                   "PESQUISA"_s};
    }
    void valorDaParcela()
    {
        QFETCH(QString, valor);
        QFETCH(QStringList, duplicatas);
        QFETCH(QStringList, mensagens);
        FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT *t = comDuasParcelas();
        // Pasted: the key rule never sees it.
        t->TXTvDuplFat->setText(valor);
        // This line runs the search, which also empties the older messages; the messages must be
        // compared after it.
        QCOMPARE(parcelasPesquisadas(t), duplicatas);
        QCOMPARE(servicos().mensagens.textos(), mensagens);
    }

    // The emission, due and note dates as the search reads them. A search run by its
    // key (Alt+P) leaves the box it is typed in unchecked: a date typed in part or past
    // the calendar names no day a title holds and finds none, never every title.
    void dataDaParcela_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QStringList>("duplicatas");
        // The message of a search that found nothing, shared by the rows with an unreadable date.
        // It shows that the search did run and was not stopped before.
        const QStringList nenhum{u"Não Foi Selecionado Nenhum Registro,Com a Pesquisa Selecionada"_s};
        QTest::addColumn<QStringList>("mensagens");
        QTest::newRow("due date") << u"MSKDT_VENCTO"_s << u"25/01/2024"_s << QStringList{u"000100001"_s}
                                  << QStringList{};
        QTest::newRow("due date in part") << u"MSKDT_VENCTO"_s << u"25/01/____"_s << QStringList{} << nenhum;
        QTest::newRow("due date past the calendar") << u"MSKDT_VENCTO"_s << u"31/02/2024"_s << QStringList{}
                                                    << nenhum;
        QTest::newRow("issue date") << u"MSKDT_EM"_s << u"05/01/2024"_s << QStringList{u"000100002"_s}
                                    << QStringList{};
        // The day and the year typed would fit the bill issued on 05/01/2024. With the month open
        // the box still names no day, so not even that bill is found.
        QTest::newRow("issue date in part") << u"MSKDT_EM"_s << u"05/__/2024"_s << QStringList{} << nenhum;
        QTest::newRow("note date in part") << u"MSKDT_NFFAT"_s << u"05/01/____"_s << QStringList{} << nenhum;
        // The blank mask means no filter, in contrast to a date typed in part: both bills come
        // back without a message.
        QTest::newRow("empty box") << u"MSKDT_VENCTO"_s << u"__/__/____"_s
                                   << QStringList{u"000100001"_s, u"000100002"_s} << QStringList{};
    }
    void dataDaParcela()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, data);
        QFETCH(QStringList, duplicatas);
        QFETCH(QStringList, mensagens);
        FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT *t = comDuasParcelas();
        auto *c = t->findChild<ui::CaixaMascara *>(caixa);
        QVERIFY(c);
        // Set without leaving the box, so its check does not run. This is how the box stands when
        // the search is started by its key.
        c->setText(data);
        QCOMPARE(parcelasPesquisadas(t), duplicatas);
        QCOMPARE(servicos().mensagens.textos(), mensagens);
    }

    // No row back: the user is told, the grid keeps its headings.
    void semResultado()
    {
        // No postings are written here, so any search comes back empty; the window chosen does not
        // matter to the outcome.
        FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT *t = abrir(u"DETALHAR FATURA"_s);
        teste::escolher(t->CMBOPCAO_PESQUISA, u"VENCIDAS"_s);
        t->BTPESQUISAR->click();
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{u"Não Foi Selecionado Nenhum Registro,Com a Pesquisa Selecionada"_s});
        // One row is the heading alone. The button stays, because nothing was found and the user
        // will want to change the filters.
        QCOMPARE(t->GRIDDADOS->linhas(), 1);
        QCOMPARE(t->GRIDDADOS->texto(0, 0), u"FATURA"_s);
        QVERIFY(t->BTPESQUISAR->isVisible());
    }

    // The pre-note, the two protocols and the invoice note (number and date), emptied by
    // hand after a search run with them, take that result away and offer the search
    // again; searched without them, passing through the empty box changes nothing.
    void prenotaEsvaziadaDepoisDaPesquisa_data()
    {
        // The numbers are those the case gives its linked records. The two pre-note rows use
        // different ones, 8321 and 8361, because a receivable and a payable reach their fiscal
        // record by different tables.
        QTest::addColumn<bool>("pagar");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("numero");
        QTest::newRow("shipping protocol") << false << u"TXTRMX"_s << u"8331"_s;
        QTest::newRow("pre-note") << false << u"TXTNR_FISCAL"_s << u"8321"_s;
        QTest::newRow("invoice note") << false << u"TXTNR_NFFAT"_s << u"8341"_s;
        QTest::newRow("invoice note date") << false << u"MSKDT_NFFAT"_s << u"05012024"_s;
        QTest::newRow("receiving protocol") << true << u"TXTRMR"_s << u"8351"_s;
        QTest::newRow("payable pre-note") << true << u"TXTNR_FISCAL"_s << u"8361"_s;
    }
    void prenotaEsvaziadaDepoisDaPesquisa()
    {
        QFETCH(bool, pagar);
        QFETCH(QString, caixa);
        QFETCH(QString, numero);
        const Conclusao d = concluir(pagar ? despesa("300,00") : receita("80,00"), sessao_);
        QVERIFY(d.gravada);
        const QString limpar = u"DELETE FROM fatlog_faturamento WHERE nFat = 8301;"
                               "DELETE FROM fatlog_faturamento_relfat WHERE nFat = 8301;"
                               "DELETE FROM fatlog_fatfiscal WHERE NR_Fat = 8311;"
                               "DELETE FROM fiscal_arqlf_arqsaida WHERE NR_FISCAL = 8321;"
                               "DELETE FROM fin_receita_nffatura WHERE NR_NFFat = 8341;"
                               "DELETE FROM COMPRA WHERE RMR = 8351;"
                               "DELETE FROM fiscal_arqlf_arqentrada WHERE RMR = 8351;"_s;
        // Run before the rows are written as well, so a number left by an interrupted run does not
        // make the search find two titles.
        rodar(limpar);
        const auto volta = qScopeGuard([&] { rodar(limpar); });
        // A payable is tied to protocol 8351 through COMPRA, and that protocol to fiscal number
        // 8361. A receipt goes by billing record 8301, billing number 8311 and fiscal number 8321
        // to shipping protocol 8331, and has note 8341 besides. A gap in either chain would leave
        // the search without a row.
        if (pagar)
            rodar(QStringLiteral("INSERT INTO COMPRA (NR_DESPESA, RMR, SIT_REG) VALUES (%1, 8351, 'E');"
                                 "INSERT INTO fiscal_arqlf_arqentrada (NR_FISCAL, RMR) VALUES (8361, 8351);")
                      .arg(d.numero));
        else
            rodar(QStringLiteral(
                      "UPDATE fin_receita SET nFAT = 8301 WHERE NR_RECEITA = %1;"
                      "INSERT INTO fatlog_faturamento (nFat, NR_RECEITA, IDtFat, SIT_REG) VALUES (8301, %1, 1, 'E');"
                      "INSERT INTO fatlog_faturamento_relfat (nFat, NR_FAT, SIT_REG) VALUES (8301, 8311, 'E');"
                      "INSERT INTO fatlog_fatfiscal (NR_Fat, NR_FISCAL, SIT_REG) VALUES (8311, 8321, 'E');"
                      "INSERT INTO fiscal_arqlf_arqsaida (NR_FISCAL, RMX) VALUES (8321, 8331);"
                      "INSERT INTO fin_receita_nffatura (NR_RECEITA, NR_NFFat, DT_NFFat, mDFat) VALUES "
                      "(%1, 8341, '2024-01-05', '1');")
                      .arg(d.numero));
        FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT *t = abrir(pagar ? u"DETALHAR DUPLICATA"_s : u"DETALHAR FATURA"_s);
        teste::escolher(t->CMBOPCAO_PESQUISA, u"TUDO"_s);
        auto *box = t->findChild<QLineEdit *>(caixa);
        QVERIFY(box);
        // Typed and searched at once, as Enter does where the box's check would want
        // more rows than the search needs.
        box->setFocus();
        QTest::keyClicks(box, numero);
        // click() does not move the focus, so the box is not left and its check has not run when
        // the search starts.
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t->GRIDDADOS->texto(1, C::NR_LANCAMENTO), QString::number(d.numero));
        const int resultado = t->TABGERAL->indexOf(t->PAGINA_RESULTADO);
        QVERIFY(t->TABGERAL->isTabVisible(resultado));
        QVERIFY(!t->BTPESQUISAR->isVisible());
        // Back to the box to erase what the result was found with; leaving it empty must withdraw
        // that result.
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &saida);
        QVERIFY(t->BTPESQUISAR->isVisible());
        QVERIFY(!t->TABGERAL->isTabVisible(resultado));
        // The second search no longer depends on the box. Leaving it empty again is no change, so
        // the page stays and the button does not come back.
        t->BTPESQUISAR->click();
        QVERIFY(t->TABGERAL->isTabVisible(resultado));
        box->setFocus();
        QApplication::sendEvent(box, &saida);
        QVERIFY(t->TABGERAL->isTabVisible(resultado));
        QVERIFY(!t->BTPESQUISAR->isVisible());
    }

    // Enter in the pre-note or receiving-protocol box searches at once; leaving the box
    // afterwards, its number accepted and unchanged, keeps the result just found. A
    // number changed after the search still offers the search again.
    void enterPesquisaESaidaMantemResultado_data()
    {
        // The two boxes where Enter searches at once. The box is left only after the search, which
        // is the reverse of the usual order.
        QTest::addColumn<bool>("pagar");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("numero");
        QTest::newRow("pre-note") << false << u"TXTNR_FISCAL"_s << u"8321"_s;
        QTest::newRow("receiving protocol") << true << u"TXTRMR"_s << u"8351"_s;
    }
    void enterPesquisaESaidaMantemResultado()
    {
        QFETCH(bool, pagar);
        QFETCH(QString, caixa);
        QFETCH(QString, numero);
        const Conclusao d = concluir(pagar ? despesa("300,00") : receita("80,00"), sessao_);
        QVERIFY(d.gravada);
        // Covers two tables more than the case above, FISCAL_ARQLF and DEREC_RMR, because here the
        // check on leaving must accept the numbers. Each has a second number, 8329 and 8359, for
        // the change at the end.
        const QString limpar = u"DELETE FROM fatlog_faturamento WHERE nFat = 8301;"
                               "DELETE FROM fatlog_faturamento_relfat WHERE nFat = 8301;"
                               "DELETE FROM fatlog_fatfiscal WHERE NR_Fat = 8311;"
                               "DELETE FROM fiscal_arqlf_arqsaida WHERE NR_FISCAL = 8321;"
                               "DELETE FROM FISCAL_ARQLF WHERE NR_FISCAL IN (8321, 8329);"
                               "DELETE FROM DEREC_RMR WHERE RMR IN (8351, 8359);"
                               "DELETE FROM COMPRA WHERE RMR = 8351;"
                               "DELETE FROM fiscal_arqlf_arqentrada WHERE RMR = 8351;"_s;
        rodar(limpar);
        const auto volta = qScopeGuard([&] { rodar(limpar); });
        if (pagar)
            rodar(QStringLiteral("INSERT INTO COMPRA (NR_DESPESA, RMR, SIT_REG) VALUES (%1, 8351, 'E');"
                                 "INSERT INTO fiscal_arqlf_arqentrada (NR_FISCAL, RMR) VALUES (8361, 8351);"
                                 "INSERT INTO DEREC_RMR (RMR, SIT_REG) VALUES (8351, 'E'), (8359, 'E');")
                      .arg(d.numero));
        else
            rodar(QStringLiteral(
                      "UPDATE fin_receita SET nFAT = 8301 WHERE NR_RECEITA = %1;"
                      "INSERT INTO fatlog_faturamento (nFat, NR_RECEITA, IDtFat, SIT_REG) VALUES (8301, %1, 1, 'E');"
                      "INSERT INTO fatlog_faturamento_relfat (nFat, NR_FAT, SIT_REG) VALUES (8301, 8311, 'E');"
                      "INSERT INTO fatlog_fatfiscal (NR_Fat, NR_FISCAL, SIT_REG) VALUES (8311, 8321, 'E');"
                      "INSERT INTO fiscal_arqlf_arqsaida (NR_FISCAL, RMX) VALUES (8321, 8331);"
                      "INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, tpNf, IDmDF, SIT_REG, DT_EM) "
                      "VALUES (8321, 1, 1, 55, 'E', CURDATE()), (8329, 1, 1, 55, 'E', CURDATE());")
                      .arg(d.numero));
        FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT *t = abrir(pagar ? u"DETALHAR DUPLICATA"_s : u"DETALHAR FATURA"_s);
        teste::escolher(t->CMBOPCAO_PESQUISA, u"TUDO"_s);
        auto *box = t->findChild<QLineEdit *>(caixa);
        QVERIFY(box);
        box->setFocus();
        QTest::keyClicks(box, numero);
        // Enter starts the search while the box still has its text unchecked; the row found proves
        // that the number was read all the same.
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        const int resultado = t->TABGERAL->indexOf(t->PAGINA_RESULTADO);
        QVERIFY(t->TABGERAL->isTabVisible(resultado));
        // The search may have spoken; from here on, only what leaving the box says is of interest.
        servicos().mensagens.limpar();
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &saida);
        // The check accepted the number the list was found with.
        QCOMPARE(box->text(), numero);
        QVERIFY(servicos().mensagens.vistas().empty());
        QVERIFY(t->TABGERAL->isTabVisible(resultado));
        QVERIFY(!t->BTPESQUISAR->isVisible());
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        // Another number accepted is another search.
        box->setText(numero.left(3) + u'9');
        // The last digit was turned into 9, so "8321" became "8329" and "8351" became "8359", both
        // written above. The number is accepted, but it is not the one the list was found with, so
        // the result goes and the search is offered.
        QApplication::sendEvent(box, &saida);
        QCOMPARE(box->text(), numero.left(3) + u'9');
        QVERIFY(!t->TABGERAL->isTabVisible(resultado));
        QVERIFY(t->BTPESQUISAR->isVisible());
    }

    // The invoices of the billed document that went out under a shipping protocol.
    void faturaPeloRmx()
    {
        // Two receipts with a chain of billing records each: the first by 8301, 8311, 8321 and
        // 8331, the second by 8302, 8312, 8322 and 8332. A search that ignored its box would list
        // both.
        const Conclusao d = concluir(receita("80,00"), sessao_);
        QVERIFY(d.gravada);
        const Conclusao e = concluir(receita("90,00"), sessao_);
        QVERIFY(e.gravada);
        rodar(QStringLiteral("DELETE FROM fatlog_faturamento WHERE nFat IN (8301, 8302);"
                             "DELETE FROM fatlog_faturamento_relfat WHERE nFat IN (8301, 8302);"
                             "DELETE FROM fatlog_fatfiscal WHERE NR_Fat IN (8311, 8312);"
                             "DELETE FROM fiscal_arqlf_arqsaida WHERE NR_FISCAL IN (8321, 8322);"
                             "UPDATE fin_receita SET nFAT = 8301 WHERE NR_RECEITA = %1;"
                             "UPDATE fin_receita SET nFAT = 8302 WHERE NR_RECEITA = %2;"
                             "INSERT INTO fatlog_faturamento (nFat, NR_RECEITA, IDtFat, SIT_REG) VALUES "
                             "(8301, %1, 1, 'E'), (8302, %2, 2, 'E');"
                             "INSERT INTO fatlog_faturamento_relfat (nFat, NR_FAT, SIT_REG) VALUES "
                             "(8301, 8311, 'E'), (8302, 8312, 'E');"
                             "INSERT INTO fatlog_fatfiscal (NR_Fat, NR_FISCAL, SIT_REG) VALUES "
                             "(8311, 8321, 'E'), (8312, 8322, 'E');"
                             "INSERT INTO fiscal_arqlf_arqsaida (NR_FISCAL, RMX) VALUES (8321, 8331), (8322, 8332);")
                  .arg(d.numero)
                  .arg(e.numero));
        FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT *t = abrir(u"DETALHAR FATURA"_s);
        teste::escolher(t->CMBOPCAO_PESQUISA, u"TUDO"_s);
        // The four boxes are tried in turn, each with a number from one of the chains. The receipt
        // expected alternates, second, first, second, first, so a grid still showing the search
        // before would be noticed. The name receita is a number inside the loop and hides the
        // function of that name.
        for (const auto &[caixa, numero, receita] :
             {std::tuple{t->TXTRMX, u"8332"_s, e.numero}, std::tuple{t->TXTNR_FAT, u"8311"_s, d.numero},
              std::tuple{t->TXTnFat, u"8302"_s, e.numero}, std::tuple{t->TXTNR_FISCAL, u"8321"_s, d.numero}}) {
            // The other boxes are emptied too, because filters add up: a number left from the
            // first chain beside one from the second would find nothing.
            for (QLineEdit *c : {t->TXTRMX, t->TXTNR_FAT, t->TXTnFat, t->TXTNR_FISCAL})
                c->clear();
            caixa->setText(numero);
            // After the first round the button may be hidden, but click() asks only that it is
            // enabled.
            t->BTPESQUISAR->click();
            QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
            QCOMPARE(t->GRIDDADOS->texto(1, C::NR_LANCAMENTO), QString::number(receita));
        }
        // Billing and fiscal records are removed by their fixed numbers, which other cases of this
        // class use as well.
        rodar(u"DELETE FROM fatlog_faturamento WHERE nFat IN (8301, 8302);"
              "DELETE FROM fatlog_faturamento_relfat WHERE nFat IN (8301, 8302);"
              "DELETE FROM fatlog_fatfiscal WHERE NR_Fat IN (8311, 8312);"
              "DELETE FROM fiscal_arqlf_arqsaida WHERE NR_FISCAL IN (8321, 8322);"_s);
    }
};

// Supplies the program's main for this class. The class is declared in this source file with
// Q_OBJECT, so its generated meta-object code has to be included below it, where the class is
// already known.
ARV_TEST_MAIN(tst_DetalheDuplifat)
#include "tst_detalhe_duplifat.moc"
