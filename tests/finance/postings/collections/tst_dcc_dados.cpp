// The collections desk's data: both list statements as tables of filters (each
// statement also run on the server), the titles each side lists from a fixture of
// every state, the row limit, the status a notice writes and the older layout.
#include "finance/postings/collections/dcc_dados.h"

#include "core/db/conexao.h"
#include "fixture_dcc.h"
#include "teste_main.h"

#include <QMap>
#include <QScopeGuard>

#include <functional>

using namespace arv;
using namespace arv::lancamentos;
using namespace arv::teste::lancamentos;
using namespace Qt::Literals::StringLiterals;

namespace {

// Turns the bound values into plain text so a case can state them as strings. Integers are printed
// with QString::number and every other kind goes through texto(), so the open-status limit reads
// "799" and a date "2024-01-22".
QStringList valores(const db::Consulta &q)
{
    QStringList r;
    for (const db::Valor &v : q.parametros())
        r << (v.tipo() == db::Valor::Tipo::Inteiro ? QString::number(v.numero()) : v.texto());
    return r;
}

// True when the values come in this order among the statement's values.
bool emOrdem(const QStringList &todos, const QStringList &esperados)
{
    // Slides a window of the expected length over the statement's values, so the expected ones
    // must stand next to each other, not just appear in sequence. For 91|901 expected in
    // 799|2024-01-22|91|901 the match comes at i = 2. An empty expected list matches at once,
    // which is how a case says it checks no values; a list longer than the statement's never
    // enters the loop and fails.
    for (qsizetype i = 0; i + esperados.size() <= todos.size(); ++i)
        if (todos.mid(i, esperados.size()) == esperados)
            return true;
    return esperados.isEmpty();
}

// Builds the date block as the user would have typed it: the kind of date, then its text. The
// single-value kinds use valor; PERIODO leaves valor empty and fills inicio and fim instead.
duplifat::FiltroData data(duplifat::ColunaData coluna, const char *tipo, const char *valor, const char *inicio = "",
                          const char *fim = "")
{
    duplifat::FiltroData d;
    d.coluna = coluna;
    d.entradas.tipo = QString::fromLatin1(tipo);
    d.entradas.data = QString::fromLatin1(valor);
    d.entradas.inicio = QString::fromLatin1(inicio);
    d.entradas.fim = QString::fromLatin1(fim);
    return d;
}

// A title statement of the older layout: every column it reads, NULL but those given.
QString tituloAntigo(bool receita, const QMap<QString, QString> &dados)
{
    // These columns are read for both sides. The ones that exist for only one side are added
    // below, so a row built for receivables carries vFATURA and one built for payables vDUPLICATA.
    QStringList nomes = {u"NR_PAR"_s, u"RAZAO_SOCIAL"_s, u"TIPO_RS"_s, u"CRS"_s, u"DT_EM"_s, u"DT_AR"_s,
                         u"DT_VCTO"_s, u"MOEDA_ORIGINAL"_s, u"CFMO"_s, u"TIPO_OPFI"_s, u"FORMA_OPFI"_s,
                         u"DOCUMENTO"_s, u"CONTA_INTERNA"_s, u"SIT_CXA"_s, u"CONTA_CORRENTE"_s, u"NR_CHQ"_s,
                         u"NR_ORPAG"_s, u"DT_PAGO"_s, u"vPAGO"_s, u"MOEDA_PAGO"_s, u"CFMPAGO"_s, u"NR_PDCIA"_s,
                         u"NR_AF"_s, u"DT_AF"_s, u"NR_ACORDO"_s, u"DT_ACORDO"_s, u"POSICAO_FINANCEIRA"_s,
                         u"vACRE"_s, u"vDESC"_s, u"SIT_TITULO"_s, u"SIT_REG"_s, u"REGISTRO"_s};
    // NR_DUPLICATA is in both lists, but it is the title's own number only on the payable side; a
    // receivable is identified by NR_FATURA.
    nomes += receita ? QStringList{u"NR_FATURA"_s, u"vFATURAMO"_s, u"vFATURA"_s, u"OPFI"_s, u"PR_BOL"_s,
                                   u"NR_BOLETO"_s, u"NR_AUTO"_s, u"CONTA_CONV"_s, u"NR_CONV"_s,
                                   u"NR_DUPLICATA"_s, u"DT_DUPLICATA"_s}
                     : QStringList{u"NR_DUPLICATA"_s, u"vDUPLICATAMO"_s, u"vDUPLICATA"_s,
                                   u"OPERACAO_FINANCEIRA"_s, u"CF_CADE"_s, u"OPFI"_s, u"PGB"_s, u"NR_FATCC"_s,
                                   u"NR_EMPRESTIMO"_s, u"NR_RSGT"_s, u"DT_RSGT"_s, u"NR_RECEITA"_s,
                                   u"DT_RECEITA"_s, u"NR_PERMUTA"_s, u"SIT_DUPLI"_s};
    QStringList campos;
    // The given text is pasted as an SQL expression, so a string must bring its own quotes ("'1'")
    // while a number does not: {NR_FATURA, 901} becomes "901 AS NR_FATURA". The map is looked up
    // by column name, so a key that is not in nomes, or is spelled in another case, is silently
    // ignored and the column stays NULL.
    for (const QString &n : nomes)
        campos << dados.value(n, u"NULL"_s) + u" AS "_s + n;
    // With no FROM clause the statement gives exactly one row and needs no title in the tables.
    // Since the columns always come in the same order for a side, two such statements can be
    // joined with UNION ALL.
    return u"SELECT "_s + campos.join(u", "_s);
}

// One row of the receivable filter table. ajuste changes the default filter, trecho must then
// appear literally in the SQL, and valores must appear side by side among the bound values. An
// empty valores means the case judges only the SQL text.
struct CasoFatura {
    const char *nome;
    std::function<void(dcc::FiltroFatura &)> ajuste;
    QString trecho;
    QStringList valores;
};

// The payable counterpart of CasoFatura, kept apart because ajuste takes the other side's filter
// type.
struct CasoDuplicata {
    const char *nome;
    std::function<void(dcc::FiltroDuplicata &)> ajuste;
    QString trecho;
    QStringList valores;
};

using CD = duplifat::ColunaData;

// The receivable cases. Date blocks are set together with the Tudo window. Typed amounts are bound
// with a decimal point (1.234,56 becomes 1234.56), a number beyond 32 bits must arrive whole, and
// the purchase order OC-1'A carries an apostrophe that would break a statement built by pasting
// the text in.
const std::vector<CasoFatura> &casosFatura()
{
    // Static so that the table is built once and the row indexes handed out by the _data function
    // point at the same cases when the test function looks them up.
    static const std::vector<CasoFatura> c = {
        {"padrao: abertas vencidas", [](auto &) {}, u"A1.SPS <= ? AND A1.DT_VCTO < ?"_s, {u"799"_s, u"2024-01-22"_s}},
        {"vivas", [](auto &) {}, u"WHERE A.SIT_REG = 'E' AND A1.SIT_REG = 'E'"_s, {}},
        {"ordem padrao", [](auto &f) { f.ordem = u"Data de Vencto"_s; }, u"ORDER BY A1.DT_VCTO, A1.NR_FATURA"_s, {}},
        {"ordem numero", [](auto &f) { f.ordem = u"Nr Fatura"_s; }, u"ORDER BY A1.NR_FATURA, A1.NR_FATURA"_s, {}},
        {"ordem parte", [](auto &f) { f.ordem = u"Razão Social"_s; }, u"ORDER BY A.cRS"_s, {}},
        {"ordem emissao", [](auto &f) { f.ordem = u"Data de Emissão"_s; }, u"ORDER BY A1.DT_EM"_s, {}},
        {"abertas e ajustadas", [](auto &f) { f.ajustadas = true; }, u"(A1.SPS <= ? OR A1.SPS = 933)"_s, {u"799"_s}},
        {"so ajustadas", [](auto &f) { f.pendentes = false; f.ajustadas = true; }, u"AND A1.SPS = 933"_s, {}},
        {"vencendo", [](auto &f) { f.janela = paineis::Janela::Vencendo; }, u"A1.DT_VCTO = ?"_s, {u"2024-01-22"_s}},
        {"a vencer", [](auto &f) { f.janela = paineis::Janela::AVencer; }, u"A1.DT_VCTO > ?"_s, {u"2024-01-22"_s}},
        {"tudo: ano", [](auto &f) { f.janela = paineis::Janela::Tudo; f.data = data(CD::Emissao, "ANO", "2023"); },
         u"A1.DT_EM"_s, {}},
        {"tudo: dia/mes/ano",
         [](auto &f) { f.janela = paineis::Janela::Tudo; f.data = data(CD::Vencimento, "DIA/MES/ANO", "21/01/2024"); },
         u"A1.DT_VCTO"_s, {}},
        {"tudo: mes/ano",
         [](auto &f) { f.janela = paineis::Janela::Tudo; f.data = data(CD::Vencimento, "MES/ANO", "01/2024"); },
         u"A1.DT_VCTO"_s, {}},
        {"tudo: dia/mes",
         [](auto &f) { f.janela = paineis::Janela::Tudo; f.data = data(CD::Vencimento, "DIA/MES", "05/01"); },
         u"A1.DT_VCTO"_s, {}},
        {"tudo: dia/ano",
         [](auto &f) { f.janela = paineis::Janela::Tudo; f.data = data(CD::Vencimento, "DIA/ANO", "15/2024"); },
         u"A1.DT_VCTO"_s, {}},
        {"tudo: periodo",
         [](auto &f) {
             // Besides the window, the period needs both of its ends; the empty third argument
             // below is the single-value text, which this kind leaves blank.
             f.janela = paineis::Janela::Tudo;
             f.data = data(CD::Vencimento, "PERIODO", "", "01/01/2024", "15/01/2024");
         },
         u"A1.DT_VCTO"_s, {}},
        {"parte", [](auto &f) { f.parte.idtRS = 1; f.parte.crs = 110; }, u"AND A.IDtRS = ? AND A.cRS = ?"_s,
         {u"1"_s, u"110"_s}},
        {"matriz e filiais", [](auto &f) { f.parte.idtRS = 1; f.parte.crs = 110; f.parte.matrizEFiliais = true; },
         u"(A.cRS = ? OR A.cMZ = ?)"_s, {u"110"_s, u"110"_s}},
        {"numeros", [](auto &f) { f.nrReceita = 91; f.nrFatura = 901; },
         u"AND A1.NR_RECEITA = ? AND A1.NR_FATURA = ?"_s, {u"91"_s, u"901"_s}},
        {"numero alem de 32 bits", [](auto &f) { f.nrFatura = 99999999999LL; }, u"AND A1.NR_FATURA = ?"_s,
         {u"99999999999"_s}},
        {"valor", [](auto &f) { f.valor = texto::Dinheiro::doBrasil(u"1.234,56"); }, u"AND A1.vFATURA = ?"_s,
         {u"1234.56"_s}},
        {"emissao e vencimento", [](auto &f) { f.emissao = QDate(2023, 12, 20); f.vencimento = QDate(2024, 1, 21); },
         u"AND A1.DT_EM = ? AND A1.DT_VCTO = ?"_s, {u"2023-12-20"_s, u"2024-01-21"_s}},
        {"nota com modelo", [](auto &f) { f.nrNota = 4521; f.modeloNota = 1; },
         u"AND AF1.NR_NFFAT = ? AND AF1.mDFat = ?"_s, {u"4521"_s, u"1"_s}},
        {"modelo sem nota", [](auto &f) { f.modeloNota = 1; }, u"A1.DT_VCTO < ? LIMIT"_s, {}},
        {"data da nota", [](auto &f) { f.dataNota = QDate(2023, 12, 20); }, u"AND AF1.DT_NFFAT = ?"_s,
         {u"2023-12-20"_s}},
        {"documento fiscal", [](auto &f) { f.nrDF = 77; f.dtDF = QDate(2024, 1, 2); }, u"K.NR_DF = ?"_s, {u"77"_s}},
        {"controle", [](auto &f) { f.idtCtrls = 5; f.nrCtrls = 880; f.nrErm = 990; },
         u"AND AF1.IDtCTRLS = ? AND AF1.NR_CTRLS = ? AND AF1.NR_ERM = ?"_s, {u"5"_s, u"880"_s, u"990"_s}},
        {"ordem de compra", [](auto &f) { f.nrOcc = 2700; }, u"FRF.NR_OCC = ?"_s, {u"2700"_s}},
        {"estatistica", [](auto &f) { f.ccc = 3; f.ccr = 4; f.car = 5; },
         u"AND C.CCC = ? AND D.cCR = ? AND G.CAR = ?"_s, {u"3"_s, u"4"_s, u"5"_s}},
        {"opcao ctrl", [](auto &f) { f.opcao = dcc::OpcaoPesquisa::Ctrl; f.ctrl = u"OS"_s; f.nrCtrl = 12; },
         u"AND A.CTRLE = ? AND A.NR_CTRLE = ?"_s, {u"OS"_s, u"12"_s}},
        {"opcao operacao", [](auto &f) { f.opcao = dcc::OpcaoPesquisa::OperacaoFinanceira; f.opfi = 3; },
         u"AND A.OPFI = ?"_s, {u"3"_s}},
        {"opcao pedido", [](auto &f) { f.opcao = dcc::OpcaoPesquisa::OrdemCompra; f.ordemCompra = u"OC-1'A"_s; },
         u"O.OCC = ?"_s, {u"OC-1'A"_s}},
        {"status", [](auto &f) { f.sps = 798; }, u"AND A1.SPS = ?"_s, {u"798"_s}},
        {"modelo digitado", [](auto &f) { f.modeloDigitado = 2; }, u"AND AF1.mDFat = ?"_s, {u"2"_s}},
        {"limite", [](auto &) {}, u"LIMIT 2001"_s, {}},
    };
    return c;
}

// The payable cases. Here the date block needs no window. The open limit depends on the step: 750
// by default, but 731 on step 4217. A date block on the payment column adds no condition at all.
const std::vector<CasoDuplicata> &casosDuplicata()
{
    static const std::vector<CasoDuplicata> c = {
        {"padrao", [](auto &) {}, u"A.SIT_REG <> 'X' AND A1.SIT_REG = 'E' AND A1.SPS <= ? AND A1.DT_VCTO < ?"_s,
         {u"750"_s, u"2024-01-22"_s}},
        {"passo do protesto", [](auto &f) { f.passo = 4217; }, u"A1.SPS <= ?"_s, {u"731"_s, u"2024-01-22"_s}},
        {"emissao: ano", [](auto &f) { f.data = data(CD::Emissao, "ANO", "2023"); }, u"A1.DT_EM"_s, {}},
        {"duplicata: dia/mes/ano", [](auto &f) { f.data = data(CD::Duplicata, "DIA/MES/ANO", "10/01/2024"); },
         u"A1.DT_DUPLI"_s, {}},
        {"nota: mes/ano", [](auto &f) { f.data = data(CD::NotaFiscal, "MES/ANO", "01/2024"); }, u"A.DT_DF"_s, {}},
        {"vencimento: dia/mes", [](auto &f) { f.data = data(CD::Vencimento, "DIA/MES", "10/01"); }, u"A1.DT_VCTO"_s,
         {}},
        {"vencimento: dia/ano", [](auto &f) { f.data = data(CD::Vencimento, "DIA/ANO", "10/2024"); }, u"A1.DT_VCTO"_s,
         {}},
        {"vencimento: periodo",
         [](auto &f) { f.data = data(CD::Vencimento, "PERIODO", "", "01/01/2024", "12/01/2024"); }, u"A1.DT_VCTO"_s,
         {}},
        {"pagamento: nada", [](auto &f) { f.data = data(CD::Pagamento, "ANO", "2024"); }, u"A1.DT_VCTO < ? LIMIT"_s,
         {}},
        {"tipo sozinho", [](auto &f) { f.parte.idtRS = 4; }, u"AND A.IDtRS = ? LIMIT"_s, {u"4"_s}},
        {"parte", [](auto &f) { f.parte.idtRS = 4; f.parte.crs = 210; }, u"AND A.IDtRS = ? AND A.cRS = ?"_s,
         {u"4"_s, u"210"_s}},
        {"matriz e filiais", [](auto &f) { f.parte.idtRS = 4; f.parte.crs = 210; f.parte.matrizEFiliais = true; },
         u"(A.cRS = ? OR A.cMZ = ?)"_s, {u"210"_s, u"210"_s}},
        {"numeros e valor",
         [](auto &f) { f.nrDespesa = 81; f.nrDuplicata = 911; f.valor = texto::Dinheiro::doBrasil(u"10,01"); },
         u"AND A1.NR_DESPESA = ? AND A1.NR_DUPLICATA = ? AND A1.vDUPLICATA = ?"_s,
         {u"81"_s, u"911"_s, u"10.01"_s}},
        {"ordem numero", [](auto &f) { f.ordem = u"Nr Duplicata"_s; }, u"ORDER BY A1.NR_DUPLICATA"_s, {}},
        {"ordem parte", [](auto &f) { f.ordem = u"Razão Social"_s; }, u"ORDER BY A.cRS"_s, {}},
        {"pedido pela despesa da ligacao", [](auto &) {}, u"WHERE L.NR_DESPESA = A1.NR_DESPESA"_s, {}},
    };
    return c;
}

// The filter as the desk opens it, with today pinned to the fixture's 22/01/2024. Without the
// pinned day, which titles count as overdue would change with the date of the test run. Status and
// window keep the type's own defaults, which the first case of casosFatura checks as open and
// overdue.
dcc::FiltroFatura faturaPadrao()
{
    dcc::FiltroFatura f;
    f.hoje = QDate(2024, 1, 22);
    f.ordem = u"Data de Vencto"_s;
    return f;
}

// Same pinned day and order for payables; the step is left at its default, so the open limit is
// 750 and not the protest step's 731.
dcc::FiltroDuplicata duplicataPadrao()
{
    dcc::FiltroDuplicata f;
    f.hoje = QDate(2024, 1, 22);
    f.ordem = u"Data de Vencto"_s;
    return f;
}

// Reduces a list to its title numbers in listed order. Cell 0 is padded with zeros to nine digits,
// so "000000905" gives "905". This holds only for the three-digit numbers of the fixture; the
// six-digit ones of muitos would be cut short.
QStringList numeros(const dcc::Lista &l)
{
    QStringList r;
    for (const QStringList &linha : l.linhas)
        r << linha.at(0).right(3);
    return r;
}

} // namespace

// Tests each list twice: first as SQL text with its bound values, then by what it returns from
// known rows. The remaining tests cover the row limit, the status update and the conversion of
// older result sets. Each test puts in the rows it needs itself, since init leaves the title
// tables empty.
class tst_DccDados : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

private Q_SLOTS:
    // Sets the fixed clock and loads the reference rows once for the whole class; the per-test
    // tables are left to init.
    void initTestCase() { sessao_ = teste::dcc::prepararTeste(); }
    // The clock set by prepararTeste is global to the process, so it is handed an empty function
    // here rather than left fixed.
    void cleanupTestCase() { db::definirRelogio({}); }
    // Qt Test calls init before each data row as well as each function, so a row that changes a
    // title or inserts thousands of them leaves nothing for the next.
    void init() { teste::dcc::prepararCaso(); }

    // Each filter of the receivable list: its fragment, its bound values, and a
    // statement the server takes.
    void consultaFaturas_data()
    {
        // The row carries only the index of the case; the test function fetches the case itself,
        // with its callable, from the same table.
        QTest::addColumn<int>("caso");
        for (size_t i = 0; i < casosFatura().size(); ++i)
            QTest::newRow(casosFatura()[i].nome) << static_cast<int>(i);
    }
    void consultaFaturas()
    {
        QFETCH(int, caso);
        const CasoFatura &c = casosFatura()[static_cast<size_t>(caso)];
        dcc::FiltroFatura f = faturaPadrao();
        // The order is cleared before the case applies its change, so with no order chosen LIMIT
        // directly follows the last filter. Cases such as "modelo sem nota" rely on it: finding
        // "A1.DT_VCTO < ? LIMIT" proves that a model without a note number added no condition.
        // Clearing after ajuste would undo the order cases.
        f.ordem.clear();
        c.ajuste(f);
        const db::Consulta q = dcc::consultaFaturas(f);
        // On failure the whole statement is printed, since the fragment alone would not tell which
        // part differs.
        QVERIFY2(q.sql().contains(c.trecho), qPrintable(q.sql()));
        QVERIFY2(emOrdem(valores(q), c.valores), qPrintable(valores(q).join(u'|')));
        QVERIFY(!q.sql().contains(u"OC-1"_s)); // typed text never enters the statement
        // The fragment check cannot see a misspelled column or a wrong join, so the complete
        // statement is run as well. Its rows are not looked at.
        db::Conexao cx = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        cx.consultar(q);
    }

    // Works as consultaFaturas_data does, over the payable table.
    void consultaDuplicatas_data()
    {
        QTest::addColumn<int>("caso");
        for (size_t i = 0; i < casosDuplicata().size(); ++i)
            QTest::newRow(casosDuplicata()[i].nome) << static_cast<int>(i);
    }
    void consultaDuplicatas()
    {
        QFETCH(int, caso);
        const CasoDuplicata &c = casosDuplicata()[static_cast<size_t>(caso)];
        dcc::FiltroDuplicata f = duplicataPadrao();
        // Cleared for the same reason as on the receivable side: "tipo sozinho" expects "AND
        // A.IDtRS = ? LIMIT", which proves that a party type without a code adds nothing about the
        // code.
        f.ordem.clear();
        c.ajuste(f);
        const db::Consulta q = dcc::consultaDuplicatas(f);
        QVERIFY2(q.sql().contains(c.trecho), qPrintable(q.sql()));
        QVERIFY2(emOrdem(valores(q), c.valores), qPrintable(valores(q).join(u'|')));
        db::Conexao cx = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        cx.consultar(q);
    }

    // A date typed only in part cannot make its filter: the desk checks the block first.
    void dataIncompletaRecusada()
    {
        dcc::FiltroFatura f = faturaPadrao();
        // The window must be Tudo, as in every receivable case with a date block, so that the
        // block is the one being judged.
        f.janela = paineis::Janela::Tudo;
        // All three parts are typed, but February has no 31st, so no date can be made of them. The
        // builder must throw instead of dropping the filter, which would list far more titles than
        // were asked for.
        f.data = data(CD::Vencimento, "DIA/MES/ANO", "31/02/2024");
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, dcc::consultaFaturas(f));
    }

    // The titles each filter lists from the fixture, each once, with the totals.
    void faturasListadas_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QStringList>("listadas");
        QTest::addColumn<QString>("total");
        // Ordered by due date, 05/01, 15/01 and 21/01: 200,20 + 300,30 + 100,10 = 600,60. The
        // unlisted fixture rows nearly all hold 1000,00, so one slipping in would show in the
        // total too.
        QTest::newRow("abertas vencidas") << 0 << QStringList{u"905"_s, u"906"_s, u"901"_s} << u"600,60"_s;
        // Invoice 908 (status 933, 55,00) comes in between 905 and 906 by its due date of 12/01,
        // and the total rises from 600,60 to 655,60.
        QTest::newRow("com as ajustadas") << 1 << QStringList{u"905"_s, u"908"_s, u"906"_s, u"901"_s} << u"655,60"_s;
        QTest::newRow("matriz sozinha") << 2 << QStringList{u"901"_s} << u"100,10"_s;
        // 905 belongs to branch 111, whose cMZ is 110, so it joins only when branches are asked
        // for: 200,20 + 100,10 = 300,30.
        QTest::newRow("matriz e filial") << 3 << QStringList{u"905"_s, u"901"_s} << u"300,30"_s;
        QTest::newRow("vencendo") << 4 << QStringList{u"902"_s} << u"1.000,00"_s;
        // The period runs from 05/01 to 15/01, the exact due dates of 905 and 906, so both ends
        // must be included. 903 and 908 fall inside it but stay out by status, as the open-only
        // choice still applies in this window.
        QTest::newRow("tudo no periodo") << 5 << QStringList{u"905"_s, u"906"_s} << u"500,50"_s;
        // Note 4521 belongs to posting 91, which has several invoices; the status and due-date
        // filters still apply, leaving only 901.
        QTest::newRow("nota") << 6 << QStringList{u"901"_s} << u"100,10"_s;
        // An invoice the desk protested at the notary (799) is still open.
        QTest::newRow("protestada no cartorio") << 7 << QStringList{u"905"_s, u"906"_s, u"901"_s} << u"600,60"_s;
    }
    void faturasListadas()
    {
        QFETCH(int, caso);
        QFETCH(QStringList, listadas);
        QFETCH(QString, total);
        // The rows must be in before the switch, because case 7 updates one of them.
        teste::dcc::faturas();
        dcc::FiltroFatura f = faturaPadrao();
        switch (caso) {
        case 1: f.ajustadas = true; break;
        // The braces fill party type, code and the head-office-with-branches flag, in that order.
        case 2: f.parte = {1, 110, false}; break;
        case 3: f.parte = {1, 110, true}; break;
        case 4: f.janela = paineis::Janela::Vencendo; break;
        case 5:
            f.janela = paineis::Janela::Tudo;
            f.data = data(CD::Vencimento, "PERIODO", "", "05/01/2024", "15/01/2024");
            break;
        case 6: f.nrNota = 4521; break;
        // 799 is the highest status the open filter admits (SPS <= 799), so 906 must stay listed
        // and the result must equal that of case 0.
        case 7: teste::lancamentos::rodar(u"UPDATE fin_receita_fatura SET SPS = 799 WHERE NR_FATURA = 906"_s); break;
        default: break;
        }
        // The second argument chooses the layout: false gives the short rows of 33 cells checked
        // below, true the wide ones of 54 checked in linhaDaFatura.
        const dcc::Lista l = dcc::listarFaturas(f, false);
        QCOMPARE(numeros(l), listadas);
        QCOMPARE(l.total.formatar(), total);
        QVERIFY(!l.haMais);
        QCOMPARE(l.linhas.front().size(), 33);
    }

    // The cells of a listed invoice in both layouts.
    void linhaDaFatura()
    {
        teste::dcc::faturas();
        dcc::FiltroFatura f = faturaPadrao();
        f.nrFatura = 901;
        const dcc::Lista l = dcc::listarFaturas(f, true);
        // Invoice 901 has two forecast rows, one deleted and one live; a join that took both would
        // list it twice here.
        QCOMPARE(l.linhas.size(), size_t(1));
        const QStringList &c = l.linhas.front();
        QCOMPARE(c.size(), 54);
        QCOMPARE(c.at(0), u"000000901"_s);
        QCOMPARE(c.at(1), u"001/004"_s);
        QCOMPARE(c.at(2), u"CLIENTE MATRIZ"_s);
        QCOMPARE(c.at(3), u"21/01/2024"_s);
        QCOMPARE(c.at(4), u"100,10"_s);
        QCOMPARE(c.at(7), u"100,10"_s);
        // The label and the nine-digit number come from the note row of posting 91, stored as
        // 4521; the next cell is that note's date.
        QCOMPARE(c.at(8), u"NFe .: 000004521"_s);
        QCOMPARE(c.at(9), u"20/12/2023"_s);
        // The live forecast's value. "IR-VELHO" here would mean the deleted row had been read.
        QCOMPARE(c.at(30), u"IR-1"_s);
        // The fixture has nothing for these cells, so they must be blank rather than show a zero
        // or a placeholder. The message gives the index, as the loop would otherwise not tell
        // which cell failed.
        for (int i : {10, 11, 16, 17, 18, 19, 20, 21, 22, 33, 40, 53})
            QVERIFY2(c.at(i).isEmpty(), qPrintable(QString::number(i)));
    }

    void duplicatasListadas_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QStringList>("listadas");
        QTest::addColumn<QString>("total");
        // By due date 10/01, 12/01 and 21/01: 20,02 + 30,03 + 10,01 = 60,06.
        QTest::newRow("vencidas") << 0 << QStringList{u"913"_s, u"917"_s, u"911"_s} << u"60,06"_s;
        // The step's limit is 731 and includes it: 917, at exactly 731, stays and 913, at 750,
        // drops out, leaving 30,03 + 10,01 = 40,04.
        QTest::newRow("passo do protesto") << 1 << QStringList{u"917"_s, u"911"_s} << u"40,04"_s;
        QTest::newRow("tipo sozinho") << 2 << QStringList{u"913"_s, u"917"_s, u"911"_s} << u"60,06"_s;
        QTest::newRow("matriz sozinha") << 3 << QStringList{u"911"_s} << u"10,01"_s;
        QTest::newRow("matriz e filial") << 4 << QStringList{u"913"_s, u"911"_s} << u"30,03"_s;
        // Number order differs from due-date order (913, 917, 911), so an ignored choice of order
        // would fail here.
        QTest::newRow("ordem pelo numero") << 5 << QStringList{u"911"_s, u"913"_s, u"917"_s} << u"60,06"_s;
        // The party order is by the party's code: a name first in the alphabet does not move its bill.
        QTest::newRow("ordem pela razao social") << 6 << QStringList{u"911"_s, u"913"_s, u"917"_s} << u"60,06"_s;
        QTest::newRow("valor da duplicata") << 7 << QStringList{u"913"_s} << u"20,02"_s;
    }
    void duplicatasListadas()
    {
        QFETCH(int, caso);
        QFETCH(QStringList, listadas);
        QFETCH(QString, total);
        teste::dcc::duplicatas();
        dcc::FiltroDuplicata f = duplicataPadrao();
        switch (caso) {
        case 1: f.passo = 4217; break;
        case 2: f.parte.idtRS = 4; break;
        case 3: f.parte = {4, 210, false}; break;
        case 4: f.parte = {4, 210, true}; break;
        case 5: f.ordem = u"Nr Duplicata"_s; break;
        // The parties' codes are 210 for bill 911, 211 for 913 and 220 for 917. Sorting by name
        // would put 917 first, because its supplier is renamed below to start with "A".
        case 6: f.ordem = u"Razão Social"_s; break;
        case 7: f.valor = texto::Dinheiro::doBrasil(u"20,02"_s); break;
        default: break;
        }
        // QCOMPARE returns from the function when it fails, so a plain statement at the end would
        // be skipped; the guard restores the supplier's name on every way out. In the cases that
        // rename nothing it writes back the name already there.
        const auto nomeDeVolta = qScopeGuard([] {
            teste::lancamentos::rodar(u"UPDATE SIS_RS_FORNECEDOR SET RAZAO_SOCIAL = 'OUTRO FORNECEDOR' WHERE CRS = 220"_s);
        });
        if (caso == 6)
            teste::lancamentos::rodar(u"UPDATE SIS_RS_FORNECEDOR SET RAZAO_SOCIAL = 'A PRIMEIRO PELO NOME' WHERE CRS = 220"_s);
        const dcc::Lista l = dcc::listarDuplicatas(f, false);
        QCOMPARE(numeros(l), listadas);
        QCOMPARE(l.total.formatar(), total);
        // The short payable layout; linhaDaDuplicata checks the wide one of 36 cells.
        QCOMPARE(l.linhas.front().size(), 17);
    }

    void linhaDaDuplicata()
    {
        teste::dcc::duplicatas();
        dcc::FiltroDuplicata f = duplicataPadrao();
        f.nrDuplicata = 911;
        const dcc::Lista l = dcc::listarDuplicatas(f, true);
        // Posting 81 has two notes, so this also checks that joining them does not repeat the
        // bill.
        QCOMPARE(l.linhas.size(), size_t(1));
        const QStringList &c = l.linhas.front();
        QCOMPARE(c.size(), 36);
        QCOMPARE(c.at(0), u"000000911"_s);
        QCOMPARE(c.at(2), u"FORNECEDOR MATRIZ"_s);
        QCOMPARE(c.at(3), u"21/01/2024"_s);
        QCOMPARE(c.at(4), u"10,01"_s);
        // Of notes 12345 (03/01) and 12399 (04/01) the first is shown, its number padded to nine
        // digits and followed by its date.
        QCOMPARE(c.at(8), u"000012345 - 03/01/2024"_s);
        QCOMPARE(c.at(12), u"NF 81"_s);
        for (int i : {13, 14, 17, 35})
            QVERIFY(c.at(i).isEmpty());
    }

    // 2000 matching titles are listed whole; a 2001st is only told.
    void limite_data()
    {
        // The statement asks for one row more than the list shows (LIMIT 2001), so a full 2000 and
        // a cut list can be told apart without a separate count.
        QTest::addColumn<bool>("pagar");
        QTest::addColumn<int>("quantos");
        QTest::newRow("faturas 2000") << false << 2000;
        QTest::newRow("faturas 2001") << false << 2001;
        QTest::newRow("duplicatas 2000") << true << 2000;
        QTest::newRow("duplicatas 2001") << true << 2001;
    }
    void limite()
    {
        QFETCH(bool, pagar);
        QFETCH(int, quantos);
        // Every generated title is open, overdue on 22/01/2024 and worth 1,00, so the default
        // filters let all of them through and only the limit decides.
        teste::dcc::muitos(pagar, quantos);
        const dcc::Lista l = pagar ? dcc::listarDuplicatas(duplicataPadrao(), false)
                                   : dcc::listarFaturas(faturaPadrao(), false);
        QCOMPARE(static_cast<int>(l.linhas.size()), 2000);
        QCOMPARE(l.haMais, quantos > 2000);
        // 2000 titles of 1,00. With 2001 matching the total is the same: the extra row only sets
        // haMais and its value is not added.
        QCOMPARE(l.total.formatar(), u"2.000,00"_s);
    }

    // The notice's status lands on the live title only, in one transaction.
    void statusDoAviso()
    {
        teste::dcc::faturas();
        teste::dcc::duplicatas();
        // Both sides are written in one test because the method picks the table from the side; 901
        // goes from 790 to 798 and bill 911 from 730 to 733.
        QVERIFY(dcc::gravarStatusTitulo(dcc::Lado::Receber, 901, 798));
        QVERIFY(dcc::gravarStatusTitulo(dcc::Lado::Pagar, 911, 733));
        QVERIFY(!dcc::gravarStatusTitulo(dcc::Lado::Receber, 904, 798)); // deleted
        QVERIFY(!dcc::gravarStatusTitulo(dcc::Lado::Pagar, 999, 733));   // none
        // Reads the deleted 904 beside 901: the false returned above is not enough, its status
        // must also still be 790.
        QCOMPARE(lista(u"SELECT NR_FATURA, SPS, SIT_REG FROM fin_receita_fatura WHERE NR_FATURA IN (901, 904) "
                       "ORDER BY NR_FATURA"_s),
                 u"901|798|E;904|790|X"_s);
        QCOMPARE(um(u"SELECT SPS FROM fin_despesa_duplicata WHERE NR_DUPLICATA = 911"_s), u"733"_s);
    }

    // The older layout: deposits beyond the invoice's value leave a negative open
    // amount, not one held at zero; a title listed twice takes its deposits on each row.
    void leiauteAntigoAbertoNegativo()
    {
        // Two deposits for one invoice, 30,00 + 25,50 = 55,50, against a value of 50,00. The title
        // itself is not stored; the statement built below stands for it.
        rodar(u"INSERT INTO FIN_CTACC (NR_FATURA, NR_DUPLICATA, vDEPO, vSAQUE, SIT_REG) VALUES "
              "(903, NULL, 30.00, NULL, 'E'), (903, NULL, 25.50, NULL, 'E');"_s);
        const QString um = tituloAntigo(true, {{u"NR_FATURA"_s, u"903"_s}, {u"vFATURA"_s, u"50.00"_s},
                                               {u"vFATURAMO"_s, u"50.00"_s}});
        db::Resultado r;
        {
            // The block ends the connection before the rows are converted; linhasAntigas receives
            // the result alone, so r must remain readable without it.
            db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
            // UNION ALL is needed because the two rows are identical and a plain UNION would merge
            // them into one.
            r = c.consultar(um + u" UNION ALL "_s + um);
        }
        const dcc::LinhasAntigas a = dcc::linhasAntigas(r, u"RECEITA"_s, u"REAL"_s, QString());
        QCOMPARE(a.linhas.size(), size_t(2));
        for (const QStringList &c : a.linhas) {
            QCOMPARE(c.at(13), u"50,00"_s);
            QCOMPARE(c.at(70), u"55,50"_s);
            // 50,00 - 55,50 = -5,50, on both rows.
            QCOMPARE(c.at(71), u"-5,50"_s);
        }
        // The paid total adds up the rows, not the distinct titles: 2 x 55,50 = 111,00.
        QCOMPARE(a.pago.formatar(), u"111,00"_s);
    }

    // The older layout: the wide columns of each side and the paid amounts from one grouped read.
    void leiauteAntigo_data()
    {
        QTest::addColumn<QString>("lado");
        QTest::newRow("receita") << u"RECEITA"_s;
        QTest::newRow("despesa") << u"DESPESA"_s;
        QTest::newRow("sem lado") << u"OUTRO"_s;
    }
    void leiauteAntigo()
    {
        QFETCH(QString, lado);
        // Invoice 901 gets 40,00, a NULL and 10,05: the NULL must neither spoil the sum nor count
        // as a payment. Bill 911 has a withdrawal instead, since payables are settled by vSAQUE
        // and receivables by vDEPO.
        rodar(u"INSERT INTO FIN_CTACC (NR_FATURA, NR_DUPLICATA, vDEPO, vSAQUE, SIT_REG) VALUES "
              "(901, NULL, 40.00, NULL, 'E'), (901, NULL, NULL, NULL, 'E'), (901, NULL, 10.05, NULL, 'E'),"
              "(NULL, 911, NULL, 3.00, 'E');"_s);
        // The word "OUTRO" therefore takes the payable statement, and only linhasAntigas sees that
        // it names no side.
        const bool receita = lado == u"RECEITA";
        auto titulo = [receita](const QMap<QString, QString> &dados) { return tituloAntigo(receita, dados); };
        // The explicit QString gives both branches of the conditional the same type, whatever type
        // the concatenation yields. The issue and payment dates are typed DATE values while the
        // due date is text, so both forms are converted.
        const QString sql = receita
            ? QString(titulo({{u"NR_FATURA"_s, u"901"_s}, {u"NR_PAR"_s, u"'1'"_s}, {u"DT_VCTO"_s, u"'2024-01-21'"_s},
                      {u"DT_EM"_s, u"DATE'2024-01-05'"_s}, {u"DT_PAGO"_s, u"DATE'2024-01-20'"_s},
                      {u"vFATURA"_s, u"100.10"_s}, {u"vFATURAMO"_s, u"100.10"_s}, {u"OPFI"_s, u"3"_s},
                      {u"SIT_REG"_s, u"'E'"_s}})
                + u" UNION ALL "_s
                + titulo({{u"NR_FATURA"_s, u"902"_s}, {u"vFATURA"_s, u"20.00"_s}, {u"vFATURAMO"_s, u"20.00"_s}}))
            : titulo({{u"NR_DUPLICATA"_s, u"911"_s}, {u"NR_PAR"_s, u"'1'"_s}, {u"DT_VCTO"_s, u"'2024-01-21'"_s},
                      {u"vDUPLICATA"_s, u"10.01"_s}, {u"vDUPLICATAMO"_s, u"10.01"_s},
                      {u"OPERACAO_FINANCEIRA"_s, u"'PIX'"_s}, {u"OPFI"_s, u"3"_s}, {u"SIT_REG"_s, u"'E'"_s},
                      {u"TIPO_OPFI"_s, u"'A VISTA'"_s}, {u"FORMA_OPFI"_s, u"'TRANSFERENCIA'"_s}});
        db::Resultado r;
        {
            db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
            r = c.consultar(sql);
        }
        const dcc::LinhasAntigas a = dcc::linhasAntigas(r, lado, u"REAL"_s, QString());
        const QStringList &c = a.linhas.front();
        // The statement leaves MOEDA_ORIGINAL NULL, and the cell shows the currency word handed to
        // linhasAntigas. This check and the next hold for all three side words.
        QCOMPARE(c.at(14), u"REAL"_s);
        QCOMPARE(c.at(9), u"21/01/2024"_s);
        if (receita) {
            // Stored dates show day first, as the due date does.
            QCOMPARE(c.at(6), u"05/01/2024"_s);
            QCOMPARE(c.at(49), u"20/01/2024"_s);
            QCOMPARE(c.at(7), QString());
            QCOMPARE(a.linhas.size(), size_t(2));
            QCOMPARE(c.size(), 73);
            QCOMPARE(c.at(0), u"901"_s);
            QCOMPARE(c.at(13), u"100,10"_s);
            QCOMPARE(c.at(18), u"3"_s);
            // 40,00 + 10,05 paid, and 100,10 - 50,05 still open. The two amounts happen to be
            // equal here, so swapped cells would go unnoticed; the second row, with 0,00 and
            // 20,00, tells them apart.
            QCOMPARE(c.at(70), u"50,05"_s);
            QCOMPARE(c.at(71), u"50,05"_s);
            QCOMPARE(a.linhas.back().at(70), u"0,00"_s);
            QCOMPARE(a.linhas.back().at(71), u"20,00"_s);
            QCOMPARE(a.pago.formatar(), u"50,05"_s);
            // The number of the last row read, not of the last one with a payment.
            QCOMPARE(a.ultimoTitulo, u"902"_s);
        } else if (lado == u"DESPESA") {
            // The two sides share the first columns but not the last: cell 70 is the paid amount
            // for a receivable and the record's state for a payable, whose amounts sit at 73 and
            // 74.
            QCOMPARE(c.size(), 76);
            QCOMPARE(c.at(0), u"911"_s);
            QCOMPARE(c.at(18), u"PIX"_s);
            QCOMPARE(c.at(19), QString()); // the operation shows only with its CADE rate
            QCOMPARE(c.at(16), u"A VISTA"_s);
            QCOMPARE(c.at(17), u"TRANSFERENCIA"_s);
            QCOMPARE(c.at(70), u"E"_s);
            QCOMPARE(c.at(73), u"3,00"_s);
            // 10,01 - 3,00 = 7,01.
            QCOMPARE(c.at(74), u"7,01"_s);
        } else {
            QCOMPARE(c.at(0), QString());
            // Without a side word the operation's columns stay empty too.
            QCOMPARE(c.at(16), QString());
            QCOMPARE(c.at(17), QString());
            QCOMPARE(c.at(70), QString());
            // The withdrawal for bill 911 is in the table, but without a side there is no telling
            // which payments to read, so the total stays zero.
            QCOMPARE(a.pago.formatar(), u"0,00"_s);
        }
    }
    // The older layout's stored numbers read the Brazilian way: a rate of 5,25
    // stored as "5.2500" would read as fifty-two thousand five hundred.
    void leiauteAntigoNumeros_data()
    {
        QTest::addColumn<QString>("lado");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<int>("celula");
        QTest::addColumn<QString>("esperado");
        // The cast makes the server return the number with the scale of a stored column, trailing
        // zeros included; a bare 5.25 would not exercise their removal.
        const QString taxa = u"CAST(5.25 AS DECIMAL(15,4))"_s;
        const QString quantia = u"CAST(1234.5 AS DECIMAL(15,2))"_s;
        for (const QString &lado : {u"RECEITA"_s, u"DESPESA"_s}) {
            // Kept in a variable because addRow formats from a plain char pointer, which must stay
            // valid through all the calls of this turn of the loop.
            const QByteArray l = lado.toLatin1();
            QTest::addRow("%s rate", l.constData()) << lado << u"CFMO"_s << taxa << 12 << u"5,25"_s;
            // A whole number loses its comma along with its zeros: 1.0000 reads "1".
            QTest::addRow("%s whole rate", l.constData()) << lado << u"CFMO"_s << u"CAST(1 AS DECIMAL(15,4))"_s << 12 << u"1"_s;
            // A missing rate must stay blank; a zero would read as a real rate.
            QTest::addRow("%s no rate", l.constData()) << lado << u"CFMO"_s << u"NULL"_s << 12 << QString();
            // These cells drop trailing zeros and use no thousands separator, so 1234.50 reads
            // "1234,5" and not "1.234,50" as the totals' formatar would give.
            QTest::addRow("%s paid", l.constData()) << lado << u"vPAGO"_s << quantia << 50 << u"1234,5"_s;
            QTest::addRow("%s paid rate", l.constData()) << lado << u"CFMPAGO"_s << taxa << 53 << u"5,25"_s;
            QTest::addRow("%s surcharge", l.constData()) << lado << u"vACRE"_s << u"CAST(0.75 AS DECIMAL(15,2))"_s << 65
                                            << u"0,75"_s;
            QTest::addRow("%s discount", l.constData()) << lado << u"vDESC"_s << quantia << 66 << u"1234,5"_s;
        }
    }
    void leiauteAntigoNumeros()
    {
        QFETCH(QString, lado);
        QFETCH(QString, coluna);
        QFETCH(QString, valor);
        QFETCH(int, celula);
        QFETCH(QString, esperado);
        const bool receita = lado == u"RECEITA";
        db::Resultado r;
        {
            db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
            // The side's own number column is given along with the column under test; all others
            // are NULL, so the expected text can come only from the value being tried.
            r = c.consultar(tituloAntigo(receita, {{receita ? u"NR_FATURA"_s : u"NR_DUPLICATA"_s, u"901"_s},
                                                    {coluna, valor}}));
        }
        const dcc::LinhasAntigas a = dcc::linhasAntigas(r, lado, u"REAL"_s, QString());
        QCOMPARE(a.linhas.front().at(celula), esperado);
    }
};

// The moc output is included right after this line because the Q_OBJECT class is declared in a
// .cpp; without it the class's meta-object code would be missing at link time.
ARV_TEST_MAIN(tst_DccDados)
#include "tst_dcc_dados.moc"
