// The supplier-order query's statement as a function of its filter: each filter of
// the four pages, the order words, the groupings (one dropped as a criterion) and no
// filter at all, as fragments and bound values; every case also runs on the server.
#include "teste_main.h"

#include "core/db/conexao.h"
#include "purchasing/ocf/ocf_cstrelest_dados.h"

#include <functional>
#include <vector>

using namespace arv;
using namespace arv::compras::cstrelest;
using namespace Qt::Literals::StringLiterals;

namespace {

// One row of the table. montar changes a filter that so far holds only the fixed day, fragmentos
// and ausentes are searched in the statement after its blanks are tidied, and valores must equal
// the whole list of bound values, so a missing, extra or swapped value fails the case.
struct Caso {
    const char *nome;
    std::function<void(FiltroCstRelEst &)> montar;
    QStringList fragmentos; // in the statement
    QStringList ausentes;   // not in it
    QStringList valores;    // bound, in order
};

// Fills the date inputs as the screen would hold them. The defaults are the untouched mask, so a
// case passes just what its tipo reads: MES/ANO reads valor, while PERIODO gets a blank valor and
// carries its dates in inicio and fim.
texto::EntradasFiltroData data(const QString &tipo, const QString &valor, const QString &inicio = u"__/__/____"_s,
                               const QString &fim = u"__/__/____"_s)
{
    texto::EntradasFiltroData e;
    e.legenda = u"DATA EMISSÃO"_s;
    e.tipo = tipo;
    e.data = valor;
    e.inicio = inicio;
    e.fim = fim;
    return e;
}

// The table is built once, on the first call, and lives until the program ends. That keeps the
// returned reference valid and the positions stable, which matters because consulta_data() hands
// out positions and consulta() looks them up later.
const std::vector<Caso> &casos()
{
    static const std::vector<Caso> c{
        {"nenhum filtro", [](FiltroCstRelEst &) {},
         {u"FROM FIN_OCF A"_s, u"LEFT JOIN compra_pcfor_ocf F ON F.NR_OCF = A.NR_OCF"_s,
          u"WHERE A.SIT_REG = 'E' ORDER BY A.DT_EM, A.NR_OCF, F.NR_PCFOR"_s},
         {u"EXISTS"_s, u"A.CRS = ?"_s, u"GROUP BY"_s},
         {}},
        {"fornecedor", [](FiltroCstRelEst &f) { f.crs = 300; }, {u"AND A.CRS = ?"_s}, {u"A.CMZ"_s}, {u"300"_s}},
        {"filial pela matriz", [](FiltroCstRelEst &f) { f.crs = 301; f.cmz = 300; }, {u"AND A.CMZ = ?"_s},
         {u"A.CRS = ?"_s}, {u"300"_s}},
        {"data mes/ano", [](FiltroCstRelEst &f) { f.datas = data(u"MES/ANO"_s, u"03/2024"_s); },
         {u"AND YEAR(A.DT_EM) = ? AND MONTH(A.DT_EM) = ?"_s}, {}, {u"2024"_s, u"3"_s}},
        {"data periodo",
         [](FiltroCstRelEst &f) { f.datas = data(u"PERIODO"_s, u"__/__/____"_s, u"01/03/2024"_s, u"31/03/2024"_s); },
         {u"AND A.DT_EM BETWEEN ? AND ?"_s}, {}, {u"2024-03-01"_s, u"2024-03-31"_s}},
        {"data sem valor", [](FiltroCstRelEst &f) { f.datas = data(u"ANO"_s, u"____"_s); }, {}, {u"DT_EM ="_s, u"YEAR("_s}, {}},
        {"tipo e numero da ordem", [](FiltroCstRelEst &f) { f.idtOcf = 1; f.nrOcf = 9001; },
         {u"AND A.IDtOCF = ? AND A.NR_OCF = ?"_s}, {}, {u"1"_s, u"9001"_s}},
        {"produto", [](FiltroCstRelEst &f) { f.codProd = 55; },
         {u"PI.SIT_REG = 'E' AND PI.CODPROD = ?"_s, u"EO.SIT_REG = 'E' AND EOS.CODPROD = ?"_s}, {u"GIP"_s},
         {u"55"_s, u"55"_s}},
        {"protocolo", [](FiltroCstRelEst &f) { f.rmr = 10; },
         {u"AND EXISTS (SELECT 1 FROM compra_rmerc RM WHERE RM.NR_OCF = A.NR_OCF AND RM.SIT_REG = 'E' AND RM.RMR = ?)"_s},
         {u"fiscal_arqlf_arqentrada"_s}, {u"10"_s}},
        {"fiscal e nfe",
         [](FiltroCstRelEst &f) {
             // The note may be found through NT or through NP, so its number and date are bound
             // once for each branch. The values therefore read 20, then 123 and 2024-03-10, then
             // the same pair again.
             f.nrFiscal = 20;
             f.nrNfe = 123;
             f.dataNfe = QDate(2024, 3, 10);
         },
         {u"JOIN fiscal_arqlf_arqentrada FE ON FE.RMR = RM.RMR"_s, u"AND FL.NR_FISCAL = ?"_s,
          u"AND ((NT.NR_FISCAL IS NOT NULL AND NT.NR_DF = ? AND NT.DT_DF = ?) OR "
          "(NP.NR_FISCAL IS NOT NULL AND NP.NR_DF = ? AND NP.DT_DF = ?))"_s},
         {u"RM.RMR = ?"_s},
         {u"20"_s, u"123"_s, u"2024-03-10"_s, u"123"_s, u"2024-03-10"_s}},
        {"data da nfe", [](FiltroCstRelEst &f) { f.dataNfe = QDate(2024, 3, 10); },
         {u"(NT.NR_FISCAL IS NOT NULL AND NT.DT_DF = ?)"_s}, {u"NR_DF = ?"_s, u"FL.NR_FISCAL = ?"_s},
         {u"2024-03-10"_s, u"2024-03-10"_s}},
        {"financeiro",
         [](FiltroCstRelEst &f) {
             // The values are expected as 6, 5, 7 although the fields are set as 5, 6, 7: binding
             // follows the place of each question mark in the statement, where the expense number
             // is tested first.
             f.nLDesp = 5;
             f.nrDespesa = 6;
             f.nrCpra = 7;
         },
         {u"AND EXISTS (SELECT 1 FROM fin_despesa_ocf DO JOIN fin_despesa DP ON DP.NR_DESPESA = DO.NR_DESPESA AND "
          "DP.SIT_REG <> 'X' JOIN FIN_DESPESA_RELDADOS RD ON RD.NR_DESPESA = DO.NR_DESPESA AND RD.SIT_REG = 'E' "
          "WHERE DO.NR_OCF = A.NR_OCF AND DO.NR_DESPESA = ? AND DP.nLDesp = ? AND RD.nCPRA = ?)"_s},
         {},
         {u"6"_s, u"5"_s, u"7"_s}},
        {"lancamento sem compra", [](FiltroCstRelEst &f) { f.nLDesp = 5; }, {u"AND DP.nLDesp = ?"_s},
         {u"FIN_DESPESA_RELDADOS"_s}, {u"5"_s}},
        {"outros filtros",
         [](FiltroCstRelEst &f) {
             // Each field gets a different value, so two conditions bound in the wrong order would
             // show up in the list of values.
             f.sps = 774;
             f.cus = 1;
             f.ccc = 2;
             f.cgd = 3;
             f.tpd = 4;
         },
         {u"AND F.SPS = ? AND A.CUS = ? AND C.CCC = ? AND G.cGD = ? AND D.TPD = ?"_s}, {},
         {u"774"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s}},
        {"ordem nr ctrl", [](FiltroCstRelEst &f) { f.ordem = Ordem::NrCtrl; }, {u"ORDER BY A.NR_OCF, F.NR_PCFOR"_s},
         {}, {}},
        {"ordem razao social", [](FiltroCstRelEst &f) { f.ordem = Ordem::RazaoSocial; },
         {u"ORDER BY R.RAZAO_SOCIAL, A.NR_OCF"_s}, {}, {}},
        {"sem ordem", [](FiltroCstRelEst &f) { f.ordem = Ordem::Nenhuma; }, {}, {u"ORDER BY"_s}, {}},
        {"sintetico sem o criterio",
         [](FiltroCstRelEst &f) {
             // With the supplier fixed to 300, grouping by its name could give just one group, so
             // that column is expected to go. The two groupings left come out with the status
             // first, although Produto is listed before it here.
             f.crs = 300;
             f.sintetico = true;
             f.agrupamentos = {Agrupamento::Produto, Agrupamento::RazaoSocial, Agrupamento::Status};
         },
         {u"SELECT Z.STATUS AS STATUS, GPR.NOME_PRODUTO AS NOME_PRODUTO, COUNT(DISTINCT A.NR_OCF) AS QTDE"_s,
          u"LEFT JOIN SIS_PRODUTO GPR ON GPR.CODPROD = GIP.CODPROD"_s,
          u"GROUP BY Z.STATUS, GPR.NOME_PRODUTO ORDER BY Z.STATUS, GPR.NOME_PRODUTO"_s},
         {u"R.RAZAO_SOCIAL AS"_s, u"GRM"_s},
         {u"300"_s}},
        {"sintetico nota e ccsp",
         [](FiltroCstRelEst &f) {
             // No criterion is set, so all three groupings stay. The invoice column needs the GRM
             // join to the receipts, while GIP, the product join, must stay out because no
             // grouping asks for it.
             f.sintetico = true;
             f.agrupamentos = {Agrupamento::NotaFiscal, Agrupamento::Ccsp, Agrupamento::OperacaoFinanceira};
         },
         {u"SELECT COALESCE(GNT.NR_DF, GNP.NR_DF) AS NOTA_FISCAL, AE.NOME_CCSP AS NOME_CCSP, "
          "B.OPERACAO_FINANCEIRA AS OPERACAO_FINANCEIRA, COUNT(DISTINCT A.NR_OCF) AS QTDE"_s,
          u"LEFT JOIN compra_rmerc GRM ON GRM.NR_OCF = A.NR_OCF AND GRM.SIT_REG = 'E'"_s},
         {u"GIP"_s},
         {}},
        {"sintetico com a nota procurada",
         [](FiltroCstRelEst &f) {
             // The one grouping is also the note being searched, so it is dropped and nothing is
             // left to group by. The statement must then shrink to the bare count, with neither
             // GROUP BY nor ORDER BY, and 123 is still bound for both note branches.
             f.sintetico = true;
             f.nrNfe = 123;
             f.agrupamentos = {Agrupamento::NotaFiscal};
         },
         {u"SELECT COUNT(DISTINCT A.NR_OCF) AS QTDE FROM"_s},
         {u"GROUP BY"_s, u"GRM"_s, u"ORDER BY"_s},
         {u"123"_s, u"123"_s}},
    };
    return c;
}

// Brings integers and other parameters to text so that one list can hold both: a bound integer 300
// becomes "300", and a date is expected in its database form, such as "2024-03-01".
QStringList valores(const db::Consulta &q)
{
    QStringList r;
    for (const db::Valor &v : q.parametros())
        r << (v.tipo() == db::Valor::Tipo::Inteiro ? QString::number(v.numero()) : v.texto());
    return r;
}

} // namespace

class tst_OcfCstRelEstDados : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void consulta_data()
    {
        // The row carries just the position in casos(); the test function fetches the functions
        // and lists from there.
        QTest::addColumn<int>("caso");
        for (size_t i = 0; i < casos().size(); ++i)
            QTest::newRow(casos()[i].nome) << static_cast<int>(i);
    }

    void consulta()
    {
        QFETCH(int, caso);
        const Caso &c = casos()[static_cast<size_t>(caso)];
        FiltroCstRelEst f;
        // The filter's day is fixed instead of read from the clock, and it is set before montar
        // runs so that a case may still replace it.
        f.hoje = QDate(2024, 3, 20);
        c.montar(f);
        const db::Consulta q = consultaCstRelEst(f);
        // Fragments join with one blank; brackets are read without it.
        const QString sql = q.sql().simplified().replace(u"( "_s, u"("_s).replace(u" )"_s, u")"_s);
        for (const QString &frag : c.fragmentos)
            QVERIFY2(sql.contains(frag), qPrintable(u"missing: "_s + frag + u"\n"_s + sql));
        for (const QString &frag : c.ausentes)
            QVERIFY2(!sql.contains(frag), qPrintable(u"present: "_s + frag + u"\n"_s + sql));
        QCOMPARE(valores(q), c.valores);
        // One value for each question mark. This counts in the statement as built and holds as
        // long as no quoted text in it contains a question mark.
        QCOMPARE(q.sql().count(u'?'), q.parametros().size());
        // Every statement the screen can build runs on the server.
        db::Conexao con = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        // The rows are not looked at. What counts is that the server accepts the names, joins and
        // bound values, which the text checks above cannot tell.
        con.consultar(q);
    }

    // The synthetic columns: the groupings kept, in the order of their boxes, then the count.
    void titulosDoSintetico()
    {
        FiltroCstRelEst f;
        f.sintetico = true;
        // Given as product, invoice, status, but expected as invoice, status, product: the order
        // of this list has no effect on the columns.
        f.agrupamentos = {Agrupamento::Produto, Agrupamento::NotaFiscal, Agrupamento::Status};
        QCOMPARE(titulosSintetico(f), (QStringList{u"NOTA FISCAL"_s, u"STATUS DO PROCESSO ARVENTIS"_s, u"PRODUTO"_s,
                                                    u"QTDE"_s}));
        // Each of these three criteria fixes one of the groupings above: sps the status, codProd
        // the product, nrFiscal the invoice. All of them drop out and the count remains alone.
        f.sps = 774;
        f.codProd = 3;
        f.nrFiscal = 9;
        QCOMPARE(titulosSintetico(f), QStringList{u"QTDE"_s});
        QCOMPARE(titulosAnalitico().size(), 16);
        QCOMPARE(titulosAnalitico().last(), u"STATUS DO PROCESSO ARVENTIS"_s);
    }

    // A date filter whose inputs make no date is never searched as no filter.
    void dataRecusada()
    {
        FiltroCstRelEst f;
        // Month 13 makes no date, so building the statement must throw. This differs from the case
        // "data sem valor", where the mask is left blank and the statement simply gets no date
        // condition.
        f.datas = data(u"MES/ANO"_s, u"13/2024"_s);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, consultaCstRelEst(f));
    }

    void numeros_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("esperado"); // -1: refused
        QTest::newRow("zero") << u"0"_s << 0;
        // The largest value a qint32 holds. The next row is one higher and must be refused, not
        // wrapped to a negative number.
        QTest::newRow("limite") << u"2147483647"_s << 2147483647;
        QTest::newRow("acima do limite") << u"2147483648"_s << -1;
        // The value would be 1 and would fit, so this row shows that the length of the text is
        // checked too.
        QTest::newRow("onze digitos") << u"00000000001"_s << -1;
        QTest::newRow("letra") << u"12A"_s << -1;
        QTest::newRow("sinal") << u"-5"_s << -1;
        QTest::newRow("vazio") << QString() << -1;
    }

    void numeros()
    {
        QFETCH(QString, texto);
        QFETCH(int, esperado);
        const std::optional<qint32> n = numero32(texto);
        // The -1 cannot be mistaken for a real result, since a text with a sign is itself refused.
        if (esperado < 0)
            QVERIFY(!n);
        else
            QCOMPARE(n, std::optional<qint32>(esperado));
    }

    void ordens()
    {
        // The captions must match the words on the screen, accents included. An empty text gives
        // no order at all, which the caller has to handle.
        QCOMPARE(ordemDoTexto(u"NR CTRL"), Ordem::NrCtrl);
        QCOMPARE(ordemDoTexto(u"RAZÃO SOCIAL"), Ordem::RazaoSocial);
        QCOMPARE(ordemDoTexto(u"EMISSÃO"), Ordem::Emissao);
        QVERIFY(!ordemDoTexto(u""));
    }
};

// The class with Q_OBJECT is declared in this .cpp, so the moc output has to be included here,
// after the class.
ARV_TEST_MAIN(tst_OcfCstRelEstDados)
#include "tst_ocf_cstrelest_dados.moc"
