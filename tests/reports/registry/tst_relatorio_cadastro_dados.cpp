// The registry report's data: the contract price list over the date kinds and the
// client scopes, the pending items one row per item with their days under an
// injected session date, the synthetic groups by code, the grouped list's columns,
// two workstations rebuilding their groups at once on separate connections, and the
// item listings on the recording writer.
#include "teste_main.h"

#include "fixture_relatorio_cadastro.h"

#include "core/db/conexao.h"
#include "core/print/escritor_gravador.h"
#include "core/ui/grade.h"
#include "reports/registry/relatorio_cadastro_dados.h"
#include "reports/registry/relatorio_cadastro_impressao.h"

#include <array>

// The _data slots pass these three types by value as test columns. QTest finds a column's type
// through Qt's meta-type system when addColumn stores it and QFETCH reads it back, so the type
// named in both places has to be the same. The macro must stand outside any namespace, hence the
// full names.
Q_DECLARE_METATYPE(arv::texto::EntradasFiltroData)
Q_DECLARE_METATYPE(arv::partes::ParteFiltro)
Q_DECLARE_METATYPE(arv::relatorios::cadastro::FiltroPendencia)

using namespace arv;
using namespace arv::relatorios::cadastro;
using namespace Qt::Literals::StringLiterals;
using Op = impressao::EscritorGravador::Operacao;

namespace {

// The session date handed to every listing in place of the clock, so the day counts stay fixed.
// The note of 01/06/2025 is 61 days old on it: 30 days to 1 July and 31 more to 1 August.
const QDate kHoje(2025, 8, 1);

// Fills the date boxes as the screen would hold them, as text. "__/__/____" is the mask of a box
// nobody typed in, so a day or month case sets data alone, while a period case leaves data at the
// mask and sets inicio and fim.
texto::EntradasFiltroData datas(const QString &legenda, const QString &tipo, const QString &data,
                                const QString &inicio = u"__/__/____"_s, const QString &fim = u"__/__/____"_s)
{
    texto::EntradasFiltroData d;
    d.legenda = legenda;
    d.tipo = tipo;
    d.data = data;
    d.inicio = inicio;
    d.fim = fim;
    return d;
}

// A chosen party. The cases without a party use a default-built ParteFiltro instead. With matriz
// true the choice widens from the one client to the head office and its branches.
partes::ParteFiltro parte(qint32 crs, bool matriz = false)
{
    partes::ParteFiltro p;
    p.idtRS = 1;
    p.crs = crs;
    p.matrizEFiliais = matriz;
    return p;
}

// "contract|part number|status" of each row.
QStringList contratos(const FiltroContrato &f)
{
    // Only three of the ten cells are kept: 1 is the contract, 4 the part number and 9 the status.
    // A contract that is not found leaves the last one empty, so its row ends in a bare "|".
    QStringList r;
    for (const QStringList &l : listarTabelaContrato(f, kHoje))
        r << QStringList{l[1], l[4], l[9]}.join(u'|');
    return r;
}

// The service orders of the item list, in order.
QStringList ordens(const FiltroPendencia &f)
{
    // Cell 1 is the service order; cell 0, the running number, is left out. The lists built here
    // check the order of the rows as well as their content, and an item listed twice would show as
    // a repeated number.
    QStringList r;
    for (const QStringList &l : listarPendencias(f, kHoje))
        r << l[1];
    return r;
}

// The base filter the cases start from and then narrow by one or two fields. Code "47" is the D01
// ceiling, "45" the D02 one, and "99" brings no ceiling at all, as itens_data shows.
FiltroPendencia pendencia(const QString &cREL = u"47"_s)
{
    FiltroPendencia f;
    f.cREL = cREL;
    f.ordenar = u"TEMPO"_s;
    return f;
}

// Turns a code such as "+RAZAO+NOTA" into flags. Splitting at "+" and dropping empty parts gives
// RAZAO and NOTA, so razao and nota are set and the other seven are false. Whole words are
// compared and their order does not matter. An unknown word sets nothing and raises no error, so a
// new grouping needs its own line here.
AgrupamentoPendencia agrupamentoDe(const QString &codigo)
{
    AgrupamentoPendencia a;
    const QStringList t = codigo.split(u'+', Qt::SkipEmptyParts);
    a.razao = t.contains(u"RAZAO"_s);
    a.produto = t.contains(u"PRODUTO"_s);
    a.nota = t.contains(u"NOTA"_s);
    a.rmr = t.contains(u"RMR"_s);
    a.setor = t.contains(u"SETOR"_s);
    a.sitItem = t.contains(u"SITITEM"_s);
    a.ccsp = t.contains(u"CCSP"_s);
    a.occ = t.contains(u"OCC"_s);
    a.status = t.contains(u"STATUS"_s);
    return a;
}

// A session's rows: "ITEM|cRS|CODPROD|QTDE|RAZAO_SOCIAL".
QStringList grupos(qint32 nLOG)
{
    // Reads through a connection of its own, so it sees what is committed and not what another
    // connection still holds open; duasEstacoes relies on this. Columns a row never received come
    // out as empty text between the bars.
    db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
    QStringList r;
    for (const db::Linha &l :
         c.consultar(u"SELECT * FROM zxtemp_relderec WHERE nLOG = ? AND SIT_REG = 'E' ORDER BY ITEM"_s, {nLOG}))
        r << QStringList{l.texto(u"ITEM"), l.texto(u"cRS"), l.texto(u"CODPROD"), l.texto(u"QTDE"),
                         l.texto(u"RAZAO_SOCIAL")}
                 .join(u'|');
    return r;
}

// Returns the number of groups written, not of items: the four base items under "+RAZAO" give 3.
qint64 gravar(qint32 nLOG, const FiltroPendencia &f, const QString &codigo)
{
    db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
    return GRAVAR_PENDENCIAS(c, nLOG, f, agrupamentoDe(codigo), kHoje);
}

// The item list's grid as the screen lays it out: 19 columns.
void encherGrade(ui::Grade &g, const std::vector<QStringList> &linhas)
{
    // The order must match the cells of listarPendencias, since rows are added by position: DIAS
    // is heading 17 and the day count is cell 17. The array size comes from kColunasItens. One
    // heading too many does not compile, but one too few would leave an empty heading at the end
    // without a word from the compiler.
    static const std::array<ui::Grade::Cabecalho, kColunasItens> c = {{
        {u"ITEM"}, {u"OS"}, {u"CODIGO"}, {u"Nome do Produto"}, {u"PN CLIENTE"}, {u"NR SERIE"}, {u"CTRLI"},
        {u"PRNFE"}, {u"RMR"}, {u"NFE"}, {u"CLIENTE"}, {u"CCSP"}, {u"DM"}, {u"Sit Item"}, {u"OCC"}, {u"SETOR"},
        {u"SPS"}, {u"DIAS"}, {u"RME/RMX"},
    }};
    g.montarDeNovo(c);
    g.adicionarLinhas(linhas);
}

// Pages count from 1. Each entry is one whole text as it was written, so contains() on the result
// matches complete texts: "3" is not found inside "38" or "1234".
QStringList textosDaPagina(const impressao::EscritorGravador &e, int pagina)
{
    QStringList r;
    for (const Op &o : e.textos())
        if (o.pagina == pagina)
            r << o.texto;
    return r;
}

// Counts over all pages, again by the whole text. Each comparison adds 1 or 0, so a heading or
// footer repeated on two pages gives 2.
int contar(const impressao::EscritorGravador &e, const QString &texto)
{
    int n = 0;
    for (const Op &o : e.textos())
        n += o.texto == texto;
    return n;
}

// The captions a listing prints around its rows, given apart from the grid. The period boxes keep
// the empty mask because tipoData is "MES/ANO", which reads data alone.
DadosPendencias dados()
{
    DadosPendencias d;
    d.empresa = u"EMPRESA DEMO"_s;
    d.relatorio = u"D01-PENDENCIA FISCAL"_s;
    d.razaoSocial = u"OFICINA CENTRAL LTDA"_s;
    d.docFiscal = u"1234"_s;
    d.dataDocFiscal = u"01/06/2025"_s;
    d.colunaData = u"NF ENTRADA"_s;
    d.tipoData = u"MES/ANO"_s;
    d.data = u"06/2025"_s;
    d.inicio = u"__/__/____"_s;
    d.fim = u"__/__/____"_s;
    d.acao = u"D-PENDENCIA DE CLIENTE"_s;
    d.layout = u"PADRÃO"_s;
    d.agrupamento = u"+RAZAO+NOTA"_s;
    d.ordenar = u"TEMPO"_s;
    // Printed as given and not counted from the grid: listagemReparo fills 60 rows and still
    // expects "2 Items".
    d.contagem = u"Foram selecionados >> 2 Items"_s;
    return d;
}

} // namespace

// The expected lists rest on the fixture's items. 884101 and 884102 belong to client 8841, with
// product 8841 and note 1234; 884103 to the branch 8842, with product 8842 and a note of
// 20/06/2025; 884105 to client 8843, with product 8841. 884104 shows only when no ceiling applies.
// Changing a fixture row therefore moves results in several slots at once.
class tst_RelatorioCadastroDados : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QTest calls this before each test slot and, for a slot with a _data table, before each of
    // its rows. The tables are emptied and loaded again each time, zxtemp_relderec included, so
    // rows inserted or groups written by one case do not reach the next.
    void init() { teste::cadastro::carregar(); }

    // The live price rows by product name (a row without a product first), the
    // deleted contract's with its status, a missing contract's with none.
    void tabelaContrato_data()
    {
        QTest::addColumn<texto::EntradasFiltroData>("filtro");
        QTest::addColumn<partes::ParteFiltro>("escolha");
        QTest::addColumn<QStringList>("esperado");
        const QString andamento = u"CONTRATO EM ANDAMENTO"_s;
        const QString avulso = u"8849|PN-AVULSO|"_s;
        const QString fonte = u"8841|PN-FNT-01|"_s + andamento;
        const QString placa = u"8841|PN-CTL-01|"_s + andamento;
        const QString norte = u"8842|PN-NORTE-9|"_s + andamento;
        const QString sul = u"8843|PN-SUL-1|"_s + andamento;
        // No legend, no kind and an empty box: the date plays no part in the cases that look only
        // at the party.
        const auto nada = datas(QString(), QString(), u"__/__/____"_s);
        QTest::newRow("everything") << nada << partes::ParteFiltro{} << QStringList{avulso, fonte, placa, norte, sul};
        QTest::newRow("day") << datas(u"EMISSÃO"_s, u"DIA/MES/ANO"_s, u"10/03/2025"_s) << partes::ParteFiltro{}
                             << QStringList{fonte, placa};
        QTest::newRow("month, deleted contract") << datas(u"EMISSÃO"_s, u"MES/ANO"_s, u"05/2025"_s)
                                                 << partes::ParteFiltro{} << QStringList{norte};
        // The period takes both contracts, the branch's of 15/04/2025 and the deleted one of May.
        QTest::newRow("period") << datas(u"EMISSÃO"_s, u"PERIODO"_s, u"__/__/____"_s, u"01/04/2025"_s, u"20/05/2025"_s)
                                << partes::ParteFiltro{} << QStringList{norte, sul};
        // Both ends of a period are included: from 15/04 to 15/04 still finds the contract of that
        // day.
        QTest::newRow("period of one day") << datas(u"EMISSÃO"_s, u"PERIODO"_s, u"__/__/____"_s, u"15/04/2025"_s,
                                                    u"15/04/2025"_s)
                                           << partes::ParteFiltro{} << QStringList{sul};
        // A kind chosen with its box still at the mask counts as no date filter, so all five rows
        // return. An impossible date typed in is handled otherwise, see celulasContrato.
        QTest::newRow("kind without its box") << datas(u"EMISSÃO"_s, u"DIA/MES/ANO"_s, u"__/__/____"_s)
                                              << partes::ParteFiltro{} << QStringList{avulso, fonte, placa, norte, sul};
        // Only the legend "EMISSÃO" filters here. With "DATA EMISSÃO" the same day that found two
        // rows above is ignored and all five are listed.
        QTest::newRow("another base date") << datas(u"DATA EMISSÃO"_s, u"DIA/MES/ANO"_s, u"10/03/2025"_s)
                                           << partes::ParteFiltro{} << QStringList{avulso, fonte, placa, norte, sul};
        QTest::newRow("head office alone") << nada << parte(8841) << QStringList{fonte, placa};
        QTest::newRow("head office and branches") << nada << parte(8841, true) << QStringList{fonte, placa, sul};
        // Contract and client numbers cross in the fixture: client 8842 owns contract 8843 (sul),
        // and client 8843 owns the deleted contract 8842 (norte).
        QTest::newRow("branch") << nada << parte(8842) << QStringList{sul};
        QTest::newRow("deleted contract's client") << nada << parte(8843) << QStringList{norte};
        // Party and date narrow together: the group alone has three rows, and April leaves one of
        // them.
        QTest::newRow("group and month") << datas(u"EMISSÃO"_s, u"MES/ANO"_s, u"04/2025"_s) << parte(8841, true)
                                         << QStringList{sul};
    }
    void tabelaContrato()
    {
        QFETCH(texto::EntradasFiltroData, filtro);
        QFETCH(partes::ParteFiltro, escolha);
        QFETCH(QStringList, esperado);
        FiltroContrato f;
        f.datas = filtro;
        f.parte = escolha;
        QCOMPARE(contratos(f), esperado);
    }

    void celulasContrato()
    {
        FiltroContrato f;
        f.parte = parte(8841);
        f.razaoSocial = u"OFICINA CENTRAL LTDA"_s;
        const std::vector<QStringList> l = listarTabelaContrato(f, kHoje);
        // QCOMPARE leaves the slot when it fails, so l[1] below is not reached with a shorter
        // list. The same guard stands before the other indexed checks on listed rows.
        QCOMPARE(l.size(), size_t(2));
        QCOMPARE(l[1], (QStringList{u"2"_s, u"8841"_s, u"PC-8841"_s, u"PLACA CONTROLADORA"_s, u"PN-CTL-01"_s,
                                    u"1.234,56"_s, u"2.000,00"_s, u"1.500,10"_s, u"OFICINA CENTRAL LTDA"_s,
                                    u"CONTRATO EM ANDAMENTO"_s}));
        // A missing value gives an empty cell; no party chosen, no name.
        f = FiltroContrato{};
        QCOMPARE(listarTabelaContrato(f, kHoje).front(),
                 (QStringList{u"1"_s, u"8849"_s, QString(), QString(), u"PN-AVULSO"_s, u"10,00"_s, QString(),
                              u"12,00"_s, QString(), QString()}));
        // A date that makes no filter runs no search.
        f.datas = datas(u"EMISSÃO"_s, u"MES/ANO"_s, u"13/2025"_s);
        // Month 13 was typed in, so it is an error and not an empty box: no query is built, where
        // the bare mask would have listed everything.
        QVERIFY(!consultaTabelaContrato(f, kHoje));
    }

    void itens_data()
    {
        QTest::addColumn<FiltroPendencia>("filtro");
        QTest::addColumn<QStringList>("esperado");
        const QStringList todos{u"884101"_s, u"884102"_s, u"884103"_s, u"884105"_s};
        // TEMPO puts the longest wait first: 61 days for 884101, 42 for 884103 and 20 for 884105.
        QTest::newRow("D01: item status up to 590") << pendencia() << todos;
        QTest::newRow("D02: service order position up to 250") << pendencia(u"45"_s) << todos;
        QTest::newRow("no ceiling") << pendencia(u"99"_s)
                                    << QStringList{u"884101"_s, u"884102"_s, u"884103"_s, u"884104"_s, u"884105"_s};
        // One filter is reused for the cases below. Each row keeps a copy, so later changes do not
        // reach it. Assigning pendencia() again clears the previous criterion; where that is
        // missing, the next case adds to the one before on purpose.
        FiltroPendencia f = pendencia();
        f.ordenar = u"PRODUTO"_s;
        QTest::newRow("by product") << f << QStringList{u"884103"_s, u"884101"_s, u"884102"_s, u"884105"_s};
        f.ordenar = u"STATUS"_s;
        // The sort key is not the value that statusOS filters on. Status 240 selects 884102 and
        // 884103, yet here 884105 stands between them.
        QTest::newRow("by status") << f << QStringList{u"884101"_s, u"884103"_s, u"884105"_s, u"884102"_s};
        f = pendencia();
        f.parte = parte(8841);
        QTest::newRow("head office alone") << f << QStringList{u"884101"_s, u"884102"_s};
        f.parte = parte(8841, true);
        QTest::newRow("head office and branches") << f << QStringList{u"884101"_s, u"884102"_s, u"884103"_s};
        f = pendencia();
        f.nrNota = 1234;
        QTest::newRow("note") << f << QStringList{u"884101"_s, u"884102"_s};
        // Adds to the note number set above. Note 1234 is dated 01/06/2025, so the right number
        // with the next day finds nothing.
        f.dataNota = QDate(2025, 6, 2);
        QTest::newRow("note of another day") << f << QStringList{};
        f = pendencia();
        f.rmr = 8842;
        QTest::newRow("receiving") << f << QStringList{u"884103"_s};
        f = pendencia();
        f.codprod = 8842;
        QTest::newRow("product") << f << QStringList{u"884103"_s};
        f = pendencia();
        f.setor = 8841;
        QTest::newRow("sector") << f << QStringList{u"884101"_s, u"884102"_s, u"884105"_s};
        f = pendencia();
        f.statusOS = 240;
        QTest::newRow("service order status") << f << QStringList{u"884102"_s, u"884103"_s};
        f = pendencia();
        // The filter takes the order's key, 8841, and not the text shown in the list, which is
        // "OCC-8841".
        f.occ = u"8841"_s;
        QTest::newRow("purchase order") << f << QStringList{u"884101"_s};
        // Pasted with a letter after its digits, the number names no order.
        f.occ = u"8841X"_s;
        QTest::newRow("purchase order with a letter") << f << QStringList{};
        f = pendencia();
        f.sitItem = u"GARANTIA"_s;
        QTest::newRow("item situation") << f << QStringList{u"884103"_s};
        f.sitItem = u"TODOS"_s;
        QTest::newRow("every item situation") << f << todos;
        f = pendencia();
        f.ccsp = 8842;
        QTest::newRow("cost account") << f << QStringList{u"884103"_s};
        f = pendencia();
        // EMISSÃO looks at the service order's date and NF ENTRADA at the note's. 884103 is
        // missing from June here although its note is of 20/06/2025, the day that finds it in the
        // next case.
        f.datas = datas(u"EMISSÃO"_s, u"MES/ANO"_s, u"06/2025"_s);
        QTest::newRow("service order's month") << f << QStringList{u"884101"_s, u"884102"_s};
        f.datas = datas(u"NF ENTRADA"_s, u"DIA/MES/ANO"_s, u"20/06/2025"_s);
        QTest::newRow("note's day") << f << QStringList{u"884103"_s};
    }
    void itens()
    {
        QFETCH(FiltroPendencia, filtro);
        QFETCH(QStringList, esperado);
        QCOMPARE(ordens(filtro), esperado);
    }

    // Every column of an item, and the days from its note to the session date.
    void celulasItem()
    {
        const std::vector<QStringList> l = listarPendencias(pendencia(), kHoje);
        QCOMPARE(l.size(), size_t(4));
        QCOMPARE(l[0], (QStringList{u"1"_s, u"884101"_s, u"PC-8841"_s, u"PLACA CONTROLADORA"_s, u"PN-CTL-01"_s,
                                    u"SN-A1"_s, u"CI-01"_s, u"88410"_s, u"8841"_s, u"1234"_s,
                                    u"OFICINA CENTRAL LTDA"_s, u"8841"_s, u"D1"_s, u"REPARO"_s, u"OCC-8841"_s,
                                    u"LABORATORIO"_s, u"220"_s, u"61"_s, u"88411"_s}));
        // Notes of 20/06/2025 and 12/07/2025 are 42 and 20 days before the session date.
        QCOMPARE(l[2][17], u"42"_s);
        QCOMPARE(l[3][17], u"20"_s);
        QCOMPARE(l[3][0], u"4"_s);
        // Another session date, other days.
        QCOMPARE(listarPendencias(pendencia(), QDate(2025, 6, 11)).front()[17], u"10"_s);
    }

    // A second client part number of a product, or a second entry record of a
    // reception, joins its items twice: each item is listed once, with the values of
    // its first joined row, and numbered without gaps.
    void itemDeVariasJuncoesUmaVez_data()
    {
        QTest::addColumn<QString>("sql");
        const QString pn = u"INSERT INTO SIS_PRODUTO_PNCLIENTE (cPNCLIENTE, PN_CLIENTE, NOME_PNCLIENTE, CODPROD) "
                           "VALUES (8849, 'PN-CTL-02', 'PLACA CONTROLADORA - OUTRO CLIENTE', 8841)"_s;
        const QString entrada = u"INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) "
                                "VALUES (8841, 88419, 'E')"_s;
        QTest::newRow("second part number") << pn;
        QTest::newRow("second entry record") << entrada;
        // Two part numbers times two entry records give four joined rows for 884101, and it must
        // still be listed once. The two statements go as one script, parted by the semicolon.
        QTest::newRow("both") << pn + u"; "_s + entrada;
        // A part number the product register deleted, first in key order: never the one shown.
        QTest::newRow("deleted part number")
            << u"INSERT INTO SIS_PRODUTO_PNCLIENTE (cPNCLIENTE, PN_CLIENTE, NOME_PNCLIENTE, CODPROD, SIT_REG) "
               "VALUES (8840, 'PN-MORTO', 'PLACA APAGADA', 8841, 'X')"_s;
    }
    void itemDeVariasJuncoesUmaVez()
    {
        QFETCH(QString, sql);
        teste::BancoTeste::atual().executarScript(u"arventis"_s, sql);
        QCOMPARE(ordens(pendencia()), (QStringList{u"884101"_s, u"884102"_s, u"884103"_s, u"884105"_s}));
        // Repeated under another order because the joined duplicates must vanish whichever column
        // sorts the rows.
        FiltroPendencia f = pendencia();
        f.ordenar = u"PRODUTO"_s;
        QCOMPARE(ordens(f), (QStringList{u"884103"_s, u"884101"_s, u"884102"_s, u"884105"_s}));
        const std::vector<QStringList> l = listarPendencias(pendencia(), kHoje);
        QCOMPARE(l.size(), size_t(4));
        // The added part number has the higher key, 8849, so the one already there stays the first
        // joined row and its values are shown. The entry record 88410 is kept over 88419 in the
        // same way.
        QCOMPARE(l[0][4], u"PN-CTL-01"_s);
        QCOMPARE(l[0][7], u"88410"_s);
        QCOMPARE(l[3][0], u"4"_s);
    }

    // The groups of each code: numbered as they first appear, the first row's values,
    // the rows counted.
    void sintetico_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QStringList>("esperado");
        const QString central = u"OFICINA CENTRAL LTDA"_s;
        const QString norte = u"TECNOLOGIA NORTE LTDA"_s;
        // Without any flag all four items fall into one group, which carries the client and
        // product of its first item, 884101.
        QTest::newRow("no grouping") << QString() << QStringList{u"1|8841|8841|4|"_s + central};
        // Parties are told apart by cRS and not by name: the head office and its branch share the
        // same company name and still make two groups.
        QTest::newRow("party") << u"+RAZAO"_s
                               << QStringList{u"1|8841|8841|2|"_s + central, u"2|8842|8842|1|"_s + central,
                                              u"3|8843|8841|1|"_s + norte};
        // Group 1 holds 884101, 884102 and 884105, which belong to two clients. It shows the
        // client of the first one only, so the name does not describe the whole group.
        QTest::newRow("product") << u"+PRODUTO"_s
                                 << QStringList{u"1|8841|8841|3|"_s + central, u"2|8842|8842|1|"_s + central};
        QTest::newRow("party and product")
            << u"+RAZAO+PRODUTO"_s
            << QStringList{u"1|8841|8841|2|"_s + central, u"2|8842|8842|1|"_s + central, u"3|8843|8841|1|"_s + norte};
        // 884102 opens the second group, which is why both lines show client 8841 and product 8841
        // and differ only in their number.
        QTest::newRow("status") << u"+STATUS"_s
                                << QStringList{u"1|8841|8841|2|"_s + central, u"2|8841|8841|2|"_s + central};
        QTest::newRow("item situation") << u"+SITITEM"_s
                                        << QStringList{u"1|8841|8841|3|"_s + central, u"2|8842|8842|1|"_s + central};
        QTest::newRow("note") << u"+NOTA"_s
                              << QStringList{u"1|8841|8841|2|"_s + central, u"2|8842|8842|1|"_s + central,
                                             u"3|8843|8841|1|"_s + norte};
        QTest::newRow("cost account and sector")
            << u"+SETOR+CCSP"_s << QStringList{u"1|8841|8841|3|"_s + central, u"2|8842|8842|1|"_s + central};
        // A row without a purchase order groups with the others without one.
        QTest::newRow("purchase order") << u"+OCC"_s
                                        << QStringList{u"1|8841|8841|1|"_s + central, u"2|8841|8841|3|"_s + central};
        QTest::newRow("receiving") << u"+RMR"_s
                                   << QStringList{u"1|8841|8841|2|"_s + central, u"2|8842|8842|1|"_s + central,
                                                  u"3|8843|8841|1|"_s + norte};
    }
    void sintetico()
    {
        QFETCH(QString, codigo);
        QFETCH(QStringList, esperado);
        // The returned count and the stored rows are checked apart, as the screen could be told
        // one number and read another.
        QCOMPARE(gravar(8841, pendencia(), codigo), qint64(esperado.size()));
        QCOMPARE(grupos(8841), esperado);
        // A second rebuild replaces the session's rows.
        gravar(8841, pendencia(), codigo);
        QCOMPARE(grupos(8841), esperado);
    }

    // A product with a second client part number brings each of its items back
    // twice from the joins: a group counts the item once.
    void itemDeDoisPartNumbersContaUmaVez_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QStringList>("esperado");
        const QString central = u"OFICINA CENTRAL LTDA"_s;
        const QString norte = u"TECNOLOGIA NORTE LTDA"_s;
        // Product 8841 has three of the four items. Counting joined rows would give 3 x 2 + 1 = 7
        // here; the expected lists are the same as in sintetico, where no product has a second
        // number.
        QTest::newRow("no grouping") << QString() << QStringList{u"1|8841|8841|4|"_s + central};
        QTest::newRow("party") << u"+RAZAO"_s
                               << QStringList{u"1|8841|8841|2|"_s + central, u"2|8842|8842|1|"_s + central,
                                              u"3|8843|8841|1|"_s + norte};
        QTest::newRow("product") << u"+PRODUTO"_s
                                 << QStringList{u"1|8841|8841|3|"_s + central, u"2|8842|8842|1|"_s + central};
    }
    void itemDeDoisPartNumbersContaUmaVez()
    {
        QFETCH(QString, codigo);
        QFETCH(QStringList, esperado);
        // The insert is outside any transaction, so it is already committed when gravar opens its
        // own connection and reads the joins.
        db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        c.executar(u"INSERT INTO SIS_PRODUTO_PNCLIENTE (cPNCLIENTE, PN_CLIENTE, NOME_PNCLIENTE, CODPROD) "
                   "VALUES (8849, 'PN-CTL-02', 'PLACA CONTROLADORA - OUTRO CLIENTE', 8841)"_s);
        gravar(8841, pendencia(), codigo);
        QCOMPARE(grupos(8841), esperado);
    }

    // Under "MATRIZ + FILIAL" a group is named by the client's trade name.
    void nomeDoGrupo()
    {
        FiltroPendencia f = pendencia();
        f.parte = parte(8841, true);
        gravar(8841, f, u"+RAZAO"_s);
        QCOMPARE(grupos(8841), (QStringList{u"1|8841|8841|2|CENTRAL MATRIZ"_s, u"2|8842|8842|1|CENTRAL SUL"_s}));
        // Nothing found: the session's rows are gone, no other session's.
        gravar(8842, pendencia(), u"+RAZAO"_s);
        // The party choice stays in the filter and a note number that no item has is added. The
        // rebuild must still delete the session's old groups, or the screen would show those of
        // the previous search. Session 8842 is a workstation number here, not the client of that
        // number.
        f.nrNota = 9999;
        QCOMPARE(gravar(8841, f, u"+RAZAO"_s), qint64(0));
        QVERIFY(grupos(8841).isEmpty());
        QCOMPARE(grupos(8842).size(), 3);
    }

    void colunas_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("matriz");
        QTest::addColumn<QStringList>("titulos");
        const QStringList produto{u"ITEM"_s, u"QTDE"_s, u"CODIGO"_s, u"DESCRICAO PRODUTO"_s, u"PN CLIENTE"_s};
        QTest::newRow("+PRODUTO") << u"+PRODUTO"_s << false << produto;
        // The columns follow an order fixed for each code, not the order of its words: STATUS
        // comes before NOTA here, and after it in the ten-column case below.
        QTest::newRow("+PRODUTO+NOTA+STATUS")
            << u"+PRODUTO+NOTA+STATUS"_s << false << produto + QStringList{u"STATUS DO PROCESSO"_s, u"NOTA ENTRADA"_s};
        QTest::newRow("ten columns") << u"+PRODUTO+NOTA+SETOR+SITITEM+CCSP+STATUS"_s << false
                                     << produto + QStringList{u"NOTA ENTRADA"_s, u"SETOR"_s, u"SITUAÇÃO DO ITEM"_s,
                                                              u"CCSP"_s, u"STATUS DO PROCESSO"_s};
        QTest::newRow("+PRODUTO+NOTA") << u"+PRODUTO+NOTA"_s << false << produto + QStringList{u"NOTA ENTRADA"_s};
        // Among these cases only this code changes with the group scope, gaining UF and FILIAL.
        QTest::newRow("+PRODUTO+NOTA, group") << u"+PRODUTO+NOTA"_s << true
                                              << produto + QStringList{u"NOTA ENTRADA"_s, u"UF"_s, u"FILIAL"_s};
        QTest::newRow("scope ignored elsewhere") << u"+PRODUTO+SITITEM"_s << true
                                                 << produto + QStringList{u"SITUAÇÃO DO ITEM"_s};
        QTest::newRow("outside the table") << u"+RAZAO+STATUS"_s << false
                                           << QStringList{u"ITEM"_s, u"QTDE"_s, u"RAZÃO SOCIAL"_s,
                                                          u"STATUS DO PROCESSO"_s};
        // A code without a layout of its own gets ITEM, QTDE and one column per flag. PRODUTO then
        // brings just the description, without the product's code or part number.
        QTest::newRow("product code outside the table")
            << u"+PRODUTO+RMR+OCC"_s << false
            << QStringList{u"ITEM"_s, u"QTDE"_s, u"DESCRICAO PRODUTO"_s, u"RMR"_s, u"OCC"_s};
    }
    void colunas()
    {
        QFETCH(QString, codigo);
        QFETCH(bool, matriz);
        QFETCH(QStringList, titulos);
        QStringList r;
        for (const ColunaGrupo &c : colunasGrupo(codigo, matriz))
            r << c.titulo.toString();
        QCOMPARE(r, titulos);
        // Even an empty group must give one cell per heading, or the cells would slide under the
        // wrong titles.
        GrupoPendencia g;
        QCOMPARE(celulasGrupo(codigo, matriz, g).size(), titulos.size());
    }

    // The groups read back with their product, part number, status and note.
    void listaAgrupada()
    {
        // Adding the status splits 884101 from 884102, which share product and note, so each of
        // the four items is a group of its own.
        gravar(8841, pendencia(), u"+PRODUTO+NOTA+STATUS"_s);
        db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        const std::vector<GrupoPendencia> g = listarGrupos(c, 8841, u"TEMPO"_s);
        QCOMPARE(g.size(), size_t(4));
        QCOMPARE(celulasGrupo(u"+PRODUTO+NOTA+STATUS"_s, false, g[0]),
                 (QStringList{u"1"_s, u"1"_s, u"PC-8841"_s, u"PLACA CONTROLADORA"_s, u"PN-CTL-01"_s,
                              u"OS EM REPARO"_s, u"000001234 - 01/06/2025"_s}));
        // mid(5) skips the five product columns checked above. Under the group scope the note is
        // its number padded to nine digits, without the date that the other layout adds, and
        // FILIAL takes the group's name.
        QCOMPARE(celulasGrupo(u"+PRODUTO+NOTA"_s, true, g[0]).mid(5),
                 (QStringList{u"000001234"_s, QString(), u"OFICINA CENTRAL LTDA"_s}));
        const std::vector<GrupoPendencia> p = listarGrupos(c, 8841, u"PRODUTO"_s);
        QCOMPARE(p.front().NOME_PRODUTO, u"FONTE CHAVEADA"_s);
        // A group without its note date shows no note.
        GrupoPendencia semData = g[0];
        semData.DT_NFE.clear();
        QCOMPARE(celulasGrupo(u"+PRODUTO+NOTA"_s, false, semData).last(), QString());
    }

    // Two workstations rebuilding at once: the second neither waits for the first's
    // open rebuild nor touches its rows, and each keeps its own groups.
    void duasEstacoes()
    {
        db::Conexao a = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        db::Conexao b = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        // Leaves three committed groups for session 7001. They are what other connections must go
        // on seeing while A has its rebuild open.
        gravar(7001, pendencia(), u"+RAZAO"_s);
        // Workstation A in the middle of its rebuild: its old rows deleted, its new
        // ones written, nothing committed.
        a.executar(u"SET SESSION TRANSACTION ISOLATION LEVEL READ COMMITTED"_s);
        a.executar(u"START TRANSACTION"_s);
        // Holds its row locks until the COMMIT below. At READ COMMITTED InnoDB locks the rows
        // found and not the gaps around them, so another session's rows can still be inserted
        // beside them.
        a.executar(u"DELETE FROM zxtemp_relderec WHERE nLOG = ?"_s, {7001});
        // A quantity of 9 cannot come from the fixture's four items, so it marks the row as A's
        // own when it is read back after the commit.
        a.executar(u"INSERT INTO zxtemp_relderec (nLOG, ITEM, cRS, QTDE, SIT_REG) VALUES (?, 1, 8841, 9, 'E')"_s, {7001});
        // B must not wait on A's locks: a short wait makes a blocked rebuild fail here.
        b.executar(u"SET SESSION innodb_lock_wait_timeout = 2"_s);
        QCOMPARE(GRAVAR_PENDENCIAS(b, 7002, pendencia(), agrupamentoDe(u"+PRODUTO"_s), kHoje), qint64(2));
        QCOMPARE(grupos(7001).size(), 3); // A's committed rows, as others see them
        a.executar(u"COMMIT"_s);
        QCOMPARE(grupos(7001), QStringList{u"1|8841||9|"_s});
        QCOMPARE(grupos(7002), (QStringList{u"1|8841|8841|3|OFICINA CENTRAL LTDA"_s,
                                            u"2|8842|8842|1|OFICINA CENTRAL LTDA"_s}));
        // Leaving drops only the session's own rows.
        descartarPendencias(b, 7002);
        QVERIFY(grupos(7002).isEmpty());
        QCOMPARE(grupos(7001).size(), 1);
        // The connections' isolation level is theirs again.
        QCOMPARE(b.valor(u"SELECT @@SESSION.tx_isolation"_s).value_or(QString()), u"REPEATABLE-READ"_s);
    }

    // "0057-RDPDREPARO": header block, the rows chosen by their service order, the
    // page breaks and the footers.
    void listagemReparo()
    {
        std::vector<QStringList> linhas = listarPendencias(pendencia(), kHoje);
        // 60 rows: the third has no service order, so it is counted but not printed.
        const QStringList modelo = linhas[0];
        // Fills up from the four real rows. The fifth gets item "5" and order 900004, the last
        // item "60" and order 900059. The pattern row is a copy because push_back may move the
        // vector's storage, which would leave a reference dangling.
        while (linhas.size() < 60) {
            QStringList l = modelo;
            l[0] = QString::number(linhas.size() + 1);
            l[1] = QString::number(900000 + linhas.size());
            linhas.push_back(l);
        }
        linhas[2][1].clear();
        ui::Grade g;
        encherGrade(g, linhas);
        impressao::EscritorGravador e;
        DadosPendencias d = dados();
        // Without a kind of date the listing leaves out its filter line, which is checked below.
        d.tipoData.clear();
        // The result is the number of pages. The listing's name is qualified because this slot has
        // the same name and would hide the function.
        QCOMPARE(imprimirPendencias(e, relatorios::cadastro::listagemReparo(), d, g), 2);
        const QStringList p1 = textosDaPagina(e, 1);
        QVERIFY(p1.contains(u"EMPRESA DEMO"_s));
        QVERIFY(p1.contains(u"D01-PENDENCIA FISCAL"_s));
        QVERIFY(!p1.contains(u"RAZAO SOCIAL .:OFICINA CENTRAL LTDA"_s));
        QVERIFY(p1.contains(u"D-PENDENCIA DE CLIENTE    Relatorio .: PADRÃO-+RAZAO+NOTA - Ordenadas Por .: TEMPO"_s));
        QVERIFY(p1.contains(u"Foram selecionados >> 2 Items"_s));
        // The page is joined into one text because contains() on the list would only find a text
        // that is exactly "Filtro.: ".
        QVERIFY(!p1.join(u'\n').contains(u"Filtro.: "_s));
        QCOMPARE(contar(e, u"CLIENTE"_s), 2); // the headings on both pages
        QVERIFY(p1.contains(u"884101"_s));
        // The name has 18 characters, within the 28 taken here, so it is expected whole.
        QVERIFY(p1.contains(u"PLACA CONTROLADORA"_s.left(28)));
        // Row 3 is skipped, yet row 4 keeps its number.
        QVERIFY(!p1.contains(u"3"_s));
        QVERIFY(p1.contains(u"4"_s));
        // Page 1 takes rows 1 to 38, page 2 from row 39.
        QVERIFY(p1.contains(u"38"_s));
        QVERIFY(!p1.contains(u"39"_s));
        const QStringList p2 = textosDaPagina(e, 2);
        QVERIFY(p2.contains(u"39"_s) && p2.contains(u"60"_s));
        // The header block belongs to the first page alone; the column headings and footers
        // repeat.
        QVERIFY(!p2.contains(u"EMPRESA DEMO"_s));
        QCOMPARE(contar(e, u"0057-RDPDREPARO"_s), 2);
        QCOMPARE(contar(e, u"Versão.:1.01"_s), 2);
    }

    // "0051-RDPDFISCALRSNF": the party and note lines, the filter line, the cost
    // account's heading and cells apart.
    void listagemFiscalSaida()
    {
        FiltroPendencia f = pendencia();
        f.parte = parte(8841);
        ui::Grade g;
        encherGrade(g, listarPendencias(f, kHoje));
        impressao::EscritorGravador e;
        // Client 8841 has two items, which fit on one page.
        QCOMPARE(imprimirPendencias(e, relatorios::cadastro::listagemFiscalSaida(), dados(), g), 1);
        const QStringList p1 = textosDaPagina(e, 1);
        QVERIFY(p1.contains(u"RAZAO SOCIAL .:OFICINA CENTRAL LTDA"_s));
        QVERIFY(p1.contains(u"NOTA FISCAL .:1234-01/06/2025"_s));
        QVERIFY(p1.contains(u"Filtro.: NF ENTRADA MES/ANO 06/2025"_s));
        QVERIFY(p1.contains(u"884102"_s) && p1.contains(u"88411"_s) && p1.contains(u"OCC-8841"_s));
        QCOMPARE(contar(e, u"0051-RDPDFISCALRSNF"_s), 1);
        for (const Op &o : e.textos()) {
            if (o.texto == u"CCSP")
                QCOMPARE(e.coluna(o.x), 136);
            // "8841" is also the reception number of the same row, further left. The limit of 130
            // picks out the cost account's cell, which starts two columns after its heading at
            // 136.
            if (o.texto == u"8841" && o.y > 0 && e.coluna(o.x) > 130)
                QCOMPARE(e.coluna(o.x), 138);
        }
        // A note date left empty prints the number alone.
        DadosPendencias d = dados();
        // The empty mask counts as no date. A second writer keeps the first listing's texts out,
        // and since whole texts are compared, the number followed by a date would not pass.
        d.dataDocFiscal = u"__/__/____"_s;
        impressao::EscritorGravador e2;
        imprimirPendencias(e2, relatorios::cadastro::listagemFiscalSaida(), d, g);
        QVERIFY(textosDaPagina(e2, 1).contains(u"NOTA FISCAL .:1234"_s));
    }
};

// The class with Q_OBJECT is defined in this source and not in a header, so the moc output must be
// included below it; without it the slots would have no meta-object and the program would not
// link.
ARV_TEST_MAIN(tst_RelatorioCadastroDados)
#include "tst_relatorio_cadastro_dados.moc"
