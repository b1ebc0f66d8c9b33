// The process catalogue on the recording writer: the report key the filled
// filters make, the layout it chooses, and each of the seven layouts with its
// filter lines, columns, page break at its line limit, footers and report code;
// the sheet of the chosen tree.
#include "teste_main.h"

#include "core/print/escritor_gravador.h"
#include "core/ui/grade.h"
#include "services/process_query/catalogo_processos.h"
#include "services/process_query/consulta_processos.h"

#include <memory>

using namespace arv;
using namespace arv::servicos;
using namespace Qt::StringLiterals;
using Op = impressao::EscritorGravador::Operacao;

namespace {

// Pages tall enough that only the catalogue's own breaks start a page.
impressao::EscritorGravador::Medidas medidas()
{
    // The landscape values serve the process layouts, the portrait height the sheet printed by
    // RELATORIO_PSE. Fields not named here keep their defaults.
    impressao::EscritorGravador::Medidas m;
    m.larguraPaisagem = 3000;
    m.alturaPaisagem = 100000;
    m.alturaRetrato = 100000;
    return m;
}

// At 76 characters it is longer than the cuts that layouts_data() expects of it (60, 49 and 25),
// so a column that printed it whole would not match.
const QString kProcedimento = u"PROCEDIMENTO DE NOME MUITO LONGO QUE PASSA DOS SESSENTA CARACTERES DA COLUNA"_s;
// 71 characters long: two layouts expect it cut to 49, one to 30, and one prints it whole.
const QString kFormulario = u"FORMULARIO DE NOME MUITO LONGO QUE PASSA DOS QUARENTA E NOVE CARACTERES"_s;

// Builds a step grid with `linhas` data rows. Just the code and the name of the step differ from
// row to row (101 and "PASSO 1", 102 and "PASSO 2"), so tests tell rows apart by those two. The
// caller owns the grid.
std::unique_ptr<ui::Grade> grade(int linhas)
{
    auto g = std::make_unique<ui::Grade>();
    g->definirColunas(coluna_passo::TOTAL);
    // Row 0 is there before the data, so data row i has grid index i: definirTexto(5, ...) changes
    // the row with code 105.
    g->definirLinhas(1);
    // The texts must stay in the column order of the grid, because adicionarLinha() gets them by
    // position.
    for (int i = 1; i <= linhas; ++i)
        g->adicionarLinha({QString::number(100 + i), u"PASSO %1"_s.arg(i), u"67901"_s, kProcedimento, u"10"_s,
                           u"ENTRADA"_s, u"1"_s, u"ACESSO AO SISTEMA"_s, u"679"_s, kFormulario, u"10/01/2024"_s,
                           u"3"_s, u"FINANCEIRO"_s, u"8"_s, u"55"_s,
                           u"70%-OK-PRONTO -AGUARDA HOMOLOGAÇÃO E DOCUMENTAÇÃO"_s});
    return g;
}

// Base filters with no tree level, module, form or state, so they make an empty key. The count is
// a fixed text: layouts() prints dozens of rows and still expects "3 Items", which shows that the
// line comes from the filters and not from the grid.
FiltrosCatalogo filtros()
{
    FiltrosCatalogo f;
    f.acao = u"CONSULTAR PROCESSOS DO SISTEMA"_s;
    f.relatorio = u"PADRÃO"_s;
    f.ordenar = u"CODIGO"_s;
    f.contagem = u"Foram selecionados >> 3 Items"_s;
    f.empresa = u"EMPRESA DEMO"_s;
    return f;
}

// The filters that make a key, with their codes and texts.
FiltrosCatalogo filtrosDaChave(const QString &chave)
{
    FiltrosCatalogo f = filtros();
    // The subject text differs from the grid's "ACESSO AO SISTEMA", so a filter line cannot be
    // mistaken for a row's item.
    if (chave.startsWith(u"AST")) {
        f.LBLLAST = u"1"_s;
        f.CMBDOC_AST = u"ACESSO"_s;
    }
    if (chave.contains(u"TOP")) {
        f.LBLTOP = u"10"_s;
        f.CMBDOC_TOPICO = u"ENTRADA"_s;
    }
    if (chave.contains(u"PRC")) {
        f.LBLPRC = u"100"_s;
        f.CMBDOC_PROCEDIMENTO = u"ABRIR SESSAO"_s;
    }
    // The whole prefix is compared because "PSE" is also part of "SPSE": a plain contains() would
    // fill the process for "AST+SPSE" too.
    if (chave.startsWith(u"AST+TOP+PRC+PSE")) {
        // The filter line of the layouts prints this code. The tree sheet prints LBLPSE, which
        // relatorioDaArvore() sets for itself.
        f.LBLPSE_CSTA = u"1002"_s;
        f.CMBPROCESSOS = u"SAIR"_s;
    }
    if (chave.contains(u"CMS")) {
        f.LBLCODCMS = u"3"_s;
        f.CMBMODULOARVENTIS = u"FINANCEIRO"_s;
    }
    if (chave.contains(u"CFS")) {
        f.LBLCODCFS = u"325"_s;
        f.CMBFORMULARIO = u"ABERTURA"_s;
    }
    if (chave.contains(u"SPSE")) {
        f.LBLSTATUS_PSE = u"11"_s;
        f.CMBSTATUS_PROCESSO = u"100%-HD-HOMOLOGADO-DOCUMENTADO-OK"_s;
    }
    return f;
}

// Every text printed at its print column (column 0 shows as 1, the same edge) on a page.
QStringList noPagina(const impressao::EscritorGravador &e, int pagina)
{
    QStringList r;
    // Keeps the recorded order, which layouts() needs when it walks from the title block to the
    // title line.
    for (const Op &o : e.textos())
        if (o.pagina == pagina)
            r << u"%1|%2"_s.arg(e.coluna(o.x)).arg(o.texto);
    return r;
}

// Brings expected items to the form noPagina() gives, so that the tables can name column 0 as the
// layouts do: "0|PSE" becomes "1|PSE", while "8|PROCESSO" stays.
QStringList comColunas(const QStringList &itens)
{
    // "0|X" and "1|X" are the same place.
    QStringList r;
    for (const QString &i : itens) {
        // The split is at the first bar, so a bar inside the text would survive.
        const qsizetype barra = i.indexOf(u'|');
        const int coluna = std::max(i.left(barra).toInt(), 1);
        r << u"%1|%2"_s.arg(coluna).arg(i.mid(barra + 1));
    }
    return r;
}

// Counts over the whole document, not one page, and matches complete texts: "105" does not count
// "105-PASSO 5".
int contar(const impressao::EscritorGravador &e, const QString &texto)
{
    int n = 0;
    for (const Op &o : e.textos())
        n += o.texto == texto;
    return n;
}

} // namespace

// The slots follow the path of a print: chaveDosFiltros() goes from filters to key,
// layoutDaChave() from key to layout, and layouts() runs the whole way through IMPRESSAO to the
// recorded output. The later slots call imprimirLayout() directly where the layout is given, or
// check one special case. Nothing reaches a printer: EscritorGravador keeps the operations, and
// the tests read them back.
class tst_CatalogoProcessos : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The key grows with the tree levels chosen, then the module, form and state parts.
    void chaveDosFiltros_data()
    {
        // Names of the fields to fill. A bare name gets the value 7, and "NAME=value" gives its
        // own.
        QTest::addColumn<QStringList>("preenchidos");
        QTest::addColumn<QString>("chave");
        QTest::newRow("nothing") << QStringList{} << QString();
        QTest::newRow("subject code") << QStringList{u"LBLLAST"_s} << u"AST"_s;
        // A code counts as set when it has text, even the text "0"; testing its number instead
        // would lose this subject.
        QTest::newRow("subject code of 0 is set") << QStringList{u"LBLLAST=0"_s} << u"AST"_s;
        QTest::newRow("topic text without subject code")
            << QStringList{u"CMBDOC_TOPICO"_s, u"CMBDOC_PROCEDIMENTO"_s} << QString();
        // The topic's code field stays empty here, so its text alone is enough to add the level.
        QTest::newRow("subject, topic") << QStringList{u"LBLLAST"_s, u"CMBDOC_TOPICO"_s} << u"AST+TOP"_s;
        // The tree part stops at the first gap: without a topic the procedure is ignored, although
        // it is filled.
        QTest::newRow("subject, procedure without topic")
            << QStringList{u"LBLLAST"_s, u"CMBDOC_PROCEDIMENTO"_s} << u"AST"_s;
        QTest::newRow("whole tree")
            << QStringList{u"LBLLAST"_s, u"CMBDOC_TOPICO"_s, u"CMBDOC_PROCEDIMENTO"_s, u"CMBPROCESSOS"_s}
            << u"AST+TOP+PRC+PSE"_s;
        QTest::newRow("module") << QStringList{u"LBLCODCMS"_s} << u"+CMS"_s;
        // A form counts just within a module, so alone it leaves the key empty.
        QTest::newRow("form without module") << QStringList{u"LBLCODCFS"_s} << QString();
        QTest::newRow("module and form") << QStringList{u"LBLCODCMS"_s, u"LBLCODCFS"_s} << u"+CMS+CFS"_s;
        QTest::newRow("state") << QStringList{u"LBLSTATUS_PSE"_s} << u"+SPSE"_s;
        QTest::newRow("module and state") << QStringList{u"LBLCODCMS"_s, u"LBLSTATUS_PSE"_s} << u"+CMS+SPSE"_s;
        QTest::newRow("subject and state") << QStringList{u"LBLLAST"_s, u"LBLSTATUS_PSE"_s} << u"AST+SPSE"_s;
        QTest::newRow("everything")
            << QStringList{u"LBLLAST"_s, u"CMBDOC_TOPICO"_s, u"CMBDOC_PROCEDIMENTO"_s, u"CMBPROCESSOS"_s,
                           u"LBLCODCMS"_s, u"LBLCODCFS"_s, u"LBLSTATUS_PSE"_s}
            << u"AST+TOP+PRC+PSE+CMS+CFS+SPSE"_s;
    }
    void chaveDosFiltros()
    {
        QFETCH(QStringList, preenchidos);
        QFETCH(QString, chave);
        FiltrosCatalogo f = filtros();
        for (const QString &p : preenchidos) {
            const QString nome = p.section(u'=', 0, 0);
            const QString valor = p.contains(u'=') ? p.section(u'=', 1) : u"7"_s;
            // Names not listed fall through to LBLSTATUS_PSE, so a misspelt name in a row would
            // fill the state.
            QString *campo = nome == u"LBLLAST"             ? &f.LBLLAST
                             : nome == u"CMBDOC_TOPICO"       ? &f.CMBDOC_TOPICO
                             : nome == u"CMBDOC_PROCEDIMENTO" ? &f.CMBDOC_PROCEDIMENTO
                             : nome == u"CMBPROCESSOS"        ? &f.CMBPROCESSOS
                             : nome == u"LBLCODCMS"           ? &f.LBLCODCMS
                             : nome == u"LBLCODCFS"           ? &f.LBLCODCFS
                                                              : &f.LBLSTATUS_PSE;
            *campo = valor;
        }
        QCOMPARE(IDENTIFICAR_RELATORIO(f), chave);
    }

    void layoutDaChave_data()
    {
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("relatorio");
        QTest::addColumn<QString>("layout");
        QTest::newRow("no key, padrao") << QString() << u"PADRÃO"_s << u"RELATORIO_PSE_GERAL"_s;
        // An empty key gets the general layout whatever the report kind, while a key with a layout
        // of its own has one for PADRÃO and none for ESTATISTICA.
        QTest::newRow("no key, estatistica") << QString() << u"ESTATISTICA"_s << u"RELATORIO_PSE_GERAL"_s;
        QTest::newRow("AST") << u"AST"_s << u"PADRÃO"_s << u"RELATORIO_PSE_AST"_s;
        QTest::newRow("AST estatistica") << u"AST"_s << u"ESTATISTICA"_s << QString();
        QTest::newRow("AST+SPSE") << u"AST+SPSE"_s << u"PADRÃO"_s << u"RELATORIO_PSE_AST_SPSE"_s;
        QTest::newRow("+CMS") << u"+CMS"_s << u"PADRÃO"_s << u"RELATORIO_PSE_CMS"_s;
        QTest::newRow("+CMS estatistica") << u"+CMS"_s << u"ESTATISTICA"_s << QString();
        QTest::newRow("AST+TOP") << u"AST+TOP"_s << u"PADRÃO"_s << u"RELATORIO_PSE_AST_TOP"_s;
        QTest::newRow("AST+TOP+PRC") << u"AST+TOP+PRC"_s << u"PADRÃO"_s << u"RELATORIO_PSE_AST_TOP_PRC"_s;
        QTest::newRow("AST+TOP+PRC+PSE") << u"AST+TOP+PRC+PSE"_s << u"PADRÃO"_s
                                         << u"RELATORIO_PSE_AST_TOP_PRC_PSE"_s;
        QTest::newRow("+CMS+SPSE") << u"+CMS+SPSE"_s << u"ESTATISTICA"_s << u"RELATORIO_PSE_GERAL"_s;
        // A combination without a layout of its own goes to the general one.
        QTest::newRow("AST+CMS") << u"AST+CMS"_s << u"PADRÃO"_s << u"RELATORIO_PSE_GERAL"_s;
    }
    void layoutDaChave()
    {
        QFETCH(QString, chave);
        QFETCH(QString, relatorio);
        QFETCH(QString, layout);
        // The namespace is needed: inside the class the plain name would find this slot instead of
        // the function.
        const std::optional<LayoutCatalogo> l = servicos::layoutDaChave(chave, relatorio);
        // No layout is shown as an empty name, which is how the table writes it.
        QCOMPARE(l ? nomeLayout(*l) : QString(), layout);
    }

    // Each layout: its filter lines, its headings and the first row's items at their
    // columns, its body size, and a page break at its line limit.
    void layouts_data()
    {
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("codigo");
        // The line limit and the body size go together in these rows: 72 with 6.0, 55 with 8.0.
        QTest::addColumn<int>("limite");
        QTest::addColumn<double>("corpo");
        QTest::addColumn<QStringList>("linhasFiltro");
        // The first item has to be a heading, because layouts() looks for it again on page 2. The
        // rest can stand in any order, as they are looked up one by one.
        QTest::addColumn<QStringList>("colunas"); // headings and row-1 items, "column|text"

        const QString estado = u"70%-OK-PRONTO -AGUARDA HOMOLOGAÇÃO E DOCUMENTAÇÃO"_s;
        QTest::newRow("AST") << u"AST"_s << u"RELPSE"_s << 72 << 6.0 << QStringList{u"ASSUNTO .:1-ACESSO"_s}
                             << QStringList{u"0|PSE"_s,       u"8|PROCESSO"_s,  u"90|PRC"_s,     u"98|PROCEDIMENTO"_s,
                                            u"170|TOP"_s,     u"176|CFS"_s,     u"182|REVISAO"_s, u"195|CMS"_s,
                                            u"200|SPSE"_s,    u"275|DSIC"_s,    u"0|101"_s,      u"8|PASSO 1"_s,
                                            u"98|"_s + kProcedimento.left(49), u"170|10"_s, u"176|679"_s,
                                            u"182|10/01/2024"_s, u"195|3"_s, u"200|"_s + estado, u"275|55"_s};
        QTest::newRow("+CMS") << u"+CMS"_s << u"RELPSE"_s << 72 << 6.0 << QStringList{u"MODULO .:3-FINANCEIRO"_s}
                              << QStringList{u"195|AST"_s, u"195|1"_s, u"200|"_s + estado, u"275|55"_s};
        // Here the step is one text, code and name joined as "101-PASSO 1", which is why the row
        // search in layouts() also accepts a "-" before the name.
        QTest::newRow("AST+SPSE") << u"AST+SPSE"_s << u"RELPSE"_s << 72 << 6.0
                                  << QStringList{u"ASSUNTO .:1-ACESSO"_s,
                                                 u"STATUS PSE .:100%-HD-HOMOLOGADO-DOCUMENTADO-OK"_s}
                                  << QStringList{u"0|CFS"_s,     u"7|FORMULARIO"_s, u"78|CMS"_s, u"86|MODULO"_s,
                                                 u"110|REVISAO"_s, u"125|PSE"_s,   u"265|DSIC"_s, u"0|679"_s,
                                                 u"7|"_s + kFormulario.left(49), u"78|3"_s, u"86|FINANCEIRO"_s,
                                                 u"110|10/01/2024"_s, u"125|101-PASSO 1"_s, u"265|55"_s};
        QTest::newRow("AST+TOP") << u"AST+TOP"_s << u"RELPSE"_s << 55 << 8.0
                                 << QStringList{u"ASSUNTO .:1-ACESSO"_s, u"TOPICO .:10-ENTRADA"_s}
                                 << QStringList{u"0|PSE"_s, u"7|PROCESSO"_s, u"68|PRC"_s, u"76|PROCEDIMENTO"_s,
                                                u"136|CFS"_s, u"142|REVISAO"_s, u"154|CMS"_s, u"160|SPSE"_s,
                                                u"7|PASSO 1"_s, u"68|67901"_s, u"76|"_s + kProcedimento.left(60),
                                                u"136|679"_s, u"142|10/01/2024"_s, u"154|3"_s, u"160|"_s + estado};
        QTest::newRow("AST+TOP+PRC")
            << u"AST+TOP+PRC"_s << u"RELPSE"_s << 55 << 8.0
            << QStringList{u"ASSUNTO .:1-ACESSO"_s, u"TOPICO .:10-ENTRADA"_s, u"PROCEDIMENTO .:100-ABRIR SESSAO"_s}
            << QStringList{u"0|PSE"_s, u"7|PROCESSO"_s, u"86|CFS"_s, u"92|REVISAO"_s, u"104|CMS"_s, u"110|SPSE"_s,
                           u"0|101"_s, u"7|PASSO 1"_s, u"86|679"_s, u"92|10/01/2024"_s, u"104|3"_s,
                           u"110|"_s + estado};
        QTest::newRow("AST+TOP+PRC+PSE")
            << u"AST+TOP+PRC+PSE"_s << u"RELPSE"_s << 55 << 8.0
            << QStringList{u"ASSUNTO .:1-ACESSO"_s, u"TOPICO .:10-ENTRADA"_s, u"PROCEDIMENTO .:100-ABRIR SESSAO"_s,
                           u"PROCESSO .:1002-SAIR"_s}
            << QStringList{u"0|CFS"_s, u"7|FORMULARIO"_s, u"78|CMS"_s, u"86|MODULO"_s, u"92|REVISAO"_s,
                           u"102|SPSE"_s, u"0|679"_s, u"7|"_s + kFormulario.left(49), u"78|3"_s,
                           u"86|FINANCEIRO"_s, u"92|10/01/2024"_s, u"102|"_s + estado};
        // Cuts differ by column: the subject keeps 10 characters, space included, the date 7, and
        // the form name is printed whole. Four items share column 205, so they are told apart by
        // their text.
        QTest::newRow("general") << u"+CMS+CFS"_s << u"PDCIAFISCALRS"_s << 55 << 8.0
                                 << QStringList{u"MODULO .:FINANCEIRO"_s, u"FORMULARIO .:ABERTURA"_s}
                                 << QStringList{u"0|PSE"_s,       u"6|PROCESSO"_s, u"46|PRC"_s,
                                                u"52|PROCEDIMENTO"_s, u"92|TOP"_s, u"98|TOPICO"_s,
                                                u"138|AST"_s,     u"144|ASSUNTO"_s, u"184|CFS"_s,
                                                u"190|FORMULARIO"_s, u"200|REVISAO"_s, u"205|CMS"_s,
                                                u"210|MODULO"_s,  u"0|101"_s,    u"6|PASSO 1"_s,
                                                u"46|67901"_s,    u"52|"_s + kProcedimento.left(25),
                                                u"92|10"_s,       u"98|ENTRADA"_s, u"138|1"_s,
                                                u"144|ACESSO AO "_s, u"184|679"_s, u"190|"_s + kFormulario,
                                                u"200|10/01/2"_s, u"205|3"_s, u"205|FINANCEIRO"_s, u"205|8"_s,
                                                u"205|"_s + estado};
        // This key also goes to the general layout, but with its own columns, limit, size and
        // report code. The module line has no code here, unlike "MODULO .:3-FINANCEIRO" of the
        // "+CMS" layout.
        QTest::newRow("general, module and state")
            << u"+CMS+SPSE"_s << u"CSTAPRC"_s << 72 << 6.0
            << QStringList{u"MODULO .:FINANCEIRO"_s, u"STATUS DO PROCESSO .:100%-HD-HOMOLOGADO-DOCUMENTADO-OK"_s}
            << QStringList{u"0|PSE"_s, u"6|PROCESSO"_s, u"86|PRC"_s, u"92|PROCEDIMENTO"_s, u"172|TOP"_s,
                           u"180|AST"_s, u"188|CFS"_s, u"196|FORMULARIO"_s, u"260|REVISAO"_s, u"275|DSIC"_s,
                           u"6|PASSO 1"_s, u"92|"_s + kProcedimento.left(60), u"196|"_s + kFormulario.left(30),
                           u"260|10/01/2024"_s, u"275|55"_s};
    }
    void layouts()
    {
        QFETCH(QString, chave);
        QFETCH(QString, codigo);
        QFETCH(int, limite);
        QFETCH(double, corpo);
        QFETCH(QStringList, linhasFiltro);
        QFETCH(QStringList, colunas);

        // One row more than the first page holds.
        const int primeira = limite - 15;
        const auto g = grade(primeira + 1);
        const FiltrosCatalogo f = filtrosDaChave(chave);
        // Makes sure that the helper built the key this row is about, before anything is printed
        // from it.
        QCOMPARE(IDENTIFICAR_RELATORIO(f), chave);
        impressao::EscritorGravador e(medidas());
        // The callback gets two texts and the job to run. The test ignores the texts and runs the
        // job at once, so the recording is complete when IMPRESSAO returns.
        IMPRESSAO(e, f, *g, [](const QString &, const QString &, const std::function<void()> &c) { c(); });

        const std::vector<Op> textos = e.textos();
        QVERIFY(!textos.empty());
        // Title block: the page header, the action between rules of asterisks.
        QCOMPARE(textos[0].texto, u"EMPRESA DEMO"_s);
        const QStringList pagina1 = noPagina(e, 1);
        QVERIFY(pagina1.contains(u"15|CONSULTAR PROCESSOS DO SISTEMA"_s));
        // The count covers both pages, so a title block repeated on page 2 would give 4.
        QCOMPARE(contar(e, QString(129, u'*')), 2);
        // The filter lines, in order, right after the title block.
        QStringList filtrosVistos;
        // Starts just after the last rule of asterisks and gathers lines up to the title line,
        // leaving i on that line for the checks below.
        qsizetype i = pagina1.lastIndexOf(QString(u"1|"_s + QString(129, u'*'))) + 1;
        while (i < pagina1.size() && !pagina1[i].contains(u"    Relatorio .: "_s))
            filtrosVistos << pagina1[i++].section(u'|', 1);
        // Without a title line the loop would have taken the rest of the page. This comparison
        // then fails and returns before pagina1[i] is read past the end.
        QCOMPARE(filtrosVistos, linhasFiltro);
        // The title line names the report kind, the key and the order, the count at 175.
        QCOMPARE(pagina1[i], u"1|CONSULTAR PROCESSOS DO SISTEMA    Relatorio .: PADRÃO-"_s + chave
                                 + u" - Ordenadas Por .: CODIGO"_s);
        QCOMPARE(pagina1[i + 1], u"175|Foram selecionados >> 3 Items"_s);
        for (const QString &c : comColunas(colunas))
            QVERIFY2(pagina1.contains(c), qPrintable(c));
        // The body prints at the layout's size, in bold.
        bool tamanhoVisto = false;
        // Looks at font changes, not at rows: the size must be chosen at least once, and be bold
        // whenever it is chosen.
        for (const Op &o : e.operacoes())
            if (o.tipo == Op::Tipo::Fonte && o.tamanho == corpo) {
                tamanhoVisto = true;
                QVERIFY(o.negrito);
            }
        QVERIFY(tamanhoVisto);

        // The first page takes `primeira` rows; the next one starts page 2 under the headings again.
        const QString ultimaDaPrimeira = u"PASSO %1"_s.arg(primeira);
        const QString primeiraDaSegunda = u"PASSO %1"_s.arg(primeira + 1);
        // Finds a step by its name, after the column bar or after its code and a dash. The dash
        // form is needed for "AST+SPSE".
        auto tem = [](const QStringList &pagina, const QString &passo) {
            return std::any_of(pagina.begin(), pagina.end(), [&](const QString &t) {
                return t.endsWith(u'|' + passo) || t.endsWith(u'-' + passo);
            });
        };
        const QStringList pagina2 = noPagina(e, 2);
        if (chave == u"AST+TOP+PRC+PSE") {
            // This layout names no step: its rows are counted by their form.
            QCOMPARE(pagina1.count(u"1|679"_s), primeira);
            QCOMPARE(pagina2.count(u"1|679"_s), 1);
        } else {
            QVERIFY(tem(pagina1, ultimaDaPrimeira));
            QVERIFY(!tem(pagina1, primeiraDaSegunda));
            QVERIFY(tem(pagina2, primeiraDaSegunda));
        }
        // Page 2 has the headings again, though not the title block.
        QVERIFY(pagina2.contains(comColunas({colunas.front()}).front()));
        // A footer closes each page with the report code and its number.
        QCOMPARE(contar(e, codigo), 2);
        QCOMPARE(contar(e, u"Pág .:"_s), 2);
        QCOMPARE(contar(e, u" 1 "_s), 1);
        QCOMPARE(contar(e, u" 2 "_s), 1);
        QCOMPARE(contar(e, u"Versão.:1.01"_s), 2);
        QCOMPARE(e.operacoes().back().tipo, Op::Tipo::FimDocumento);
        QVERIFY(e.papelA4());
        QCOMPARE(e.orientacao(), impressao::Orientacao::Paisagem);
    }

    // Rows whose "PROCESSO" is empty print nothing and still count toward the page.
    void linhaSemProcessoConta()
    {
        // The limit of 55 gives 40 rows on the first page, so row 41 opens page 2. If the empty
        // row 5 did not count, row 41 would still fit on page 1 and there would be one footer.
        const auto g = grade(41);
        g->definirTexto(5, coluna_passo::PROCESSO, QString());
        impressao::EscritorGravador e(medidas());
        imprimirLayout(e, LayoutCatalogo::AST_TOP, u"AST+TOP"_s, filtrosDaChave(u"AST+TOP"_s), *g);
        QCOMPARE(contar(e, u"105"_s), 0);
        QCOMPARE(contar(e, u"Pág .:"_s), 2);
        const QStringList pagina2 = noPagina(e, 2);
        QVERIFY(pagina2.contains(u"7|PASSO 41"_s));
    }

    // A selection text that is a number prints with six digits in the general layout.
    void processoNumericoSeisDigitos()
    {
        const auto g = grade(2);
        // "42" is padded to "000042", while the second row, which is not a number, is printed as
        // it stands.
        g->definirTexto(1, coluna_passo::PROCESSO, u"42"_s);
        impressao::EscritorGravador e(medidas());
        imprimirLayout(e, LayoutCatalogo::GERAL, QString(), filtros(), *g);
        const QStringList pagina1 = noPagina(e, 1);
        QVERIFY(pagina1.contains(u"6|000042"_s));
        QVERIFY(pagina1.contains(u"6|PASSO 2"_s));
        QCOMPARE(contar(e, u"PDCIAFISCALRS"_s), 1);
    }

    // A named key printed with another report kind prints nothing.
    void estatisticaDeChaveNomeadaNadaImprime()
    {
        const auto g = grade(3);
        FiltrosCatalogo f = filtrosDaChave(u"AST"_s);
        f.relatorio = u"ESTATISTICA"_s;
        impressao::EscritorGravador e(medidas());
        IMPRESSAO(e, f, *g, [](const QString &, const QString &, const std::function<void()> &c) { c(); });
        // Not even the start of a document is recorded, since no layout was found for the key.
        QVERIFY(e.operacoes().empty());
    }

    void relatorioDaArvore()
    {
        FiltrosCatalogo f = filtrosDaChave(u"AST+TOP+PRC+PSE"_s);
        // Differs from the 1002 in LBLPSE_CSTA, so the "6790" below shows which of the two codes
        // the sheet takes.
        f.LBLPSE = u"6790"_s;
        impressao::EscritorGravador e(medidas());
        RELATORIO_PSE(e, f);
        QCOMPARE(e.orientacao(), impressao::Orientacao::Retrato);
        const QStringList p = noPagina(e, 1);
        QVERIFY(p.contains(u"15|ARVENTIS 18"_s));
        QVERIFY(p.contains(u"25| DPSE-PROCESSOS DO SISTEMA ARVENTIS"_s));
        // Each tree level gives three texts: its short name at column 1, its code at column 6 and
        // its text at column 1.
        for (const QString &s : {u"1|AST"_s, u"6|1"_s, u"1|ACESSO"_s, u"1|TOP"_s, u"6|10"_s, u"1|ENTRADA"_s,
                                 u"1|PRC"_s, u"6|100"_s, u"1|ABRIR SESSAO"_s, u"1|PSE"_s, u"6|6790"_s, u"1|SAIR"_s})
            QVERIFY2(p.contains(s), qPrintable(s));
        // The sheet has no page footer, unlike the layouts.
        QCOMPARE(contar(e, u"Pág .:"_s), 0);
        QCOMPARE(e.operacoes().back().tipo, Op::Tipo::FimDocumento);
        bool titulo26 = false;
        for (const Op &o : e.operacoes())
            titulo26 = titulo26 || (o.tipo == Op::Tipo::Fonte && o.tamanho == 26 && o.negrito);
        QVERIFY(titulo26);
    }

    // The shares of the states: two decimals, "0,00" when nothing was counted.
    void percentuais()
    {
        EstatisticaEstados vazio;
        // With a total of zero the share is a text of zero, not a division by zero.
        QCOMPARE(vazio.percentual(0), u"0,00"_s);
        EstatisticaEstados e;
        // Six values: two of 1, one of 11, and an absent one, a 12 and a 0, which are counted
        // together under 0.
        for (std::optional<qint64> v : {std::optional<qint64>(1), std::optional<qint64>(1), std::optional<qint64>(11),
                                        std::optional<qint64>(), std::optional<qint64>(12), std::optional<qint64>(0)})
            e.contar(v);
        QCOMPARE(e.total(), 6);
        QCOMPARE(e.contagem(1), 2);
        QCOMPARE(e.contagem(11), 1);
        // Values without a state of their own still count in the total, so the shares add up:
        // 33,33 + 16,67 + 50,00 = 100.
        QCOMPARE(e.contagem(0), 3);
        QCOMPARE(e.percentual(1), u"33,33"_s);
        QCOMPARE(e.percentual(11), u"16,67"_s);
        QCOMPARE(e.percentual(0), u"50,00"_s);
        QCOMPARE(e.percentual(5), u"0,00"_s);
    }
};

ARV_TEST_MAIN_SEM_BANCO(tst_CatalogoProcessos)
#include "tst_catalogo_processos.moc"
