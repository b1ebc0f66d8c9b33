/*
 * Prints the process catalogue from the query's filters and its grid. IMPRESSAO turns the filters
 * that are filled into a key, the key into a layout, and has imprimirLayout write the title block,
 * the filter lines and one entry for each grid row with a process. Layouts are data: desenhoDe
 * gives print columns and cell treatments, and one loop prints them all. RELATORIO_PSE stands
 * apart, printing a single sheet from the filters without the grid. Fonts set on the page writer
 * carry over to what is printed next, so the order of calls matters.
 */
#include "services/process_query/catalogo_processos.h"

#include "core/print/escritor_pagina.h"
#include "core/print/listagem.h"
#include "core/print/moldura.h"
#include "core/ui/grade.h"
#include "services/process_query/consulta_processos.h"

#include <vector>

namespace arv::servicos {

namespace {

namespace c = coluna_passo;
using impressao::Campo;
using impressao::Linha;

// How a cell becomes a row item.
enum class Tratamento { Inteiro, Inicio, SeisDigitos, PassoEProcesso };

// Ties a grid cell to a place on paper. The two column numbers use different scales: coluna is a
// position on the print line, celula an index from coluna_passo.
struct Item {
    int coluna = 0;       // print column
    int celula = 0;       // grid column
    Tratamento tratamento = Tratamento::Inteiro;
    int caracteres = 0;   // for Inicio
};

// Titles and items are separate lists with nothing linking them but equal column numbers, so
// moving a column means changing both.
struct Desenho {
    std::vector<Campo> titulos;
    std::vector<Item> itens;
};

Item inteiro(int coluna, int celula)
{
    return {coluna, celula, Tratamento::Inteiro, 0};
}

// Keeps at most the first caracteres characters, so a long name stops before the next column; a
// shorter text prints whole.
Item inicio(int coluna, int celula, int caracteres)
{
    return {coluna, celula, Tratamento::Inicio, caracteres};
}

// "000000": a whole number padded with zeros to six digits; any other text as it is.
QString seisDigitos(const QString &texto)
{
    // Starting from the emptiness test keeps an empty cell empty instead of 000000. So 42 becomes
    // 000042, 1234567 stays whole because rightJustified does not cut here, and -5 stays as it is
    // because the sign is no digit.
    bool numero = !texto.isEmpty();
    for (const QChar ch : texto)
        numero = numero && ch.isDigit();
    return numero ? texto.rightJustified(6, u'0') : texto;
}

QString itemDaLinha(const Item &i, const ui::Grade &g, int linha)
{
    const QString texto = g.texto(linha, i.celula);
    switch (i.tratamento) {
    case Tratamento::Inteiro: return texto;
    case Tratamento::Inicio: return texto.left(i.caracteres);
    case Tratamento::SeisDigitos: return seisDigitos(texto);
    // This treatment ignores celula and joins two cells: step 12 and process CADASTRO print as
    // 12-CADASTRO.
    case Tratamento::PassoEProcesso: return g.texto(linha, c::PSE) + u'-' + g.texto(linha, c::PROCESSO);
    }
    // Each treatment returns inside the switch; this line only gives a value to an enum number
    // outside the named ones.
    return texto;
}

// The subject and module layouts share their columns but for one.
Desenho desenhoAssunto(bool modulo)
{
    Desenho d;
    // Column 195 shows the code that the layout does not filter by: the subject layout passes
    // false and lists CMS, the module layout passes true and lists AST. The same flag picks the
    // title here and the cell below, so both must change together.
    d.titulos = {{0, QStringLiteral("PSE")},      {8, QStringLiteral("PROCESSO")},
                 {90, QStringLiteral("PRC")},     {98, QStringLiteral("PROCEDIMENTO")},
                 {170, QStringLiteral("TOP")},    {176, QStringLiteral("CFS")},
                 {182, QStringLiteral("REVISAO")}, {195, modulo ? QStringLiteral("AST") : QStringLiteral("CMS")},
                 {200, QStringLiteral("SPSE")},   {275, QStringLiteral("DSIC")}};
    d.itens = {inteiro(0, c::PSE),   inicio(8, c::PROCESSO, 49), inteiro(90, c::PRC),
               inicio(98, c::PROCEDIMENTO, 49), inteiro(170, c::TOP), inteiro(176, c::CFS),
               inteiro(182, c::REVISAO), inteiro(195, modulo ? c::AST : c::CMS), inteiro(200, c::STATUS),
               inteiro(275, c::DSIC)};
    return d;
}

Desenho desenhoDe(LayoutCatalogo l, bool cmsSpse)
{
    // The flag cmsSpse matters only to GERAL, which has two drawings; the other layouts ignore it.
    Desenho d;
    switch (l) {
    case LayoutCatalogo::AST: return desenhoAssunto(false);
    case LayoutCatalogo::CMS: return desenhoAssunto(true);
    case LayoutCatalogo::AST_SPSE:
        d.titulos = {{0, QStringLiteral("CFS")},      {7, QStringLiteral("FORMULARIO")}, {78, QStringLiteral("CMS")},
                     {86, QStringLiteral("MODULO")},  {110, QStringLiteral("REVISAO")}, {125, QStringLiteral("PSE")},
                     {265, QStringLiteral("DSIC")}};
        // The title PSE at 125 heads the joined step and process, which is why this layout has no
        // PROCESSO title of its own.
        d.itens = {inteiro(0, c::CFS),      inicio(7, c::FORMULARIO, 49), inteiro(78, c::CMS),
                   inteiro(86, c::MODULO),  inteiro(110, c::REVISAO),
                   {125, c::PSE, Tratamento::PassoEProcesso, 0}, inteiro(265, c::DSIC)};
        return d;
    case LayoutCatalogo::AST_TOP:
        d.titulos = {{0, QStringLiteral("PSE")},     {7, QStringLiteral("PROCESSO")}, {68, QStringLiteral("PRC")},
                     {76, QStringLiteral("PROCEDIMENTO")}, {136, QStringLiteral("CFS")},
                     {142, QStringLiteral("REVISAO")}, {154, QStringLiteral("CMS")}, {160, QStringLiteral("SPSE")}};
        d.itens = {inteiro(0, c::PSE),    inicio(7, c::PROCESSO, 60), inteiro(68, c::PRC),
                   inicio(76, c::PROCEDIMENTO, 60), inteiro(136, c::CFS), inteiro(142, c::REVISAO),
                   inteiro(154, c::CMS), inteiro(160, c::STATUS)};
        return d;
    case LayoutCatalogo::AST_TOP_PRC:
        d.titulos = {{0, QStringLiteral("PSE")},     {7, QStringLiteral("PROCESSO")}, {86, QStringLiteral("CFS")},
                     {92, QStringLiteral("REVISAO")}, {104, QStringLiteral("CMS")},   {110, QStringLiteral("SPSE")}};
        d.itens = {inteiro(0, c::PSE),      inicio(7, c::PROCESSO, 49), inteiro(86, c::CFS),
                   inteiro(92, c::REVISAO), inteiro(104, c::CMS),       inteiro(110, c::STATUS)};
        return d;
    case LayoutCatalogo::AST_TOP_PRC_PSE:
        d.titulos = {{0, QStringLiteral("CFS")},     {7, QStringLiteral("FORMULARIO")}, {78, QStringLiteral("CMS")},
                     {86, QStringLiteral("MODULO")}, {92, QStringLiteral("REVISAO")},   {102, QStringLiteral("SPSE")}};
        d.itens = {inteiro(0, c::CFS),     inicio(7, c::FORMULARIO, 49), inteiro(78, c::CMS),
                   inteiro(86, c::MODULO), inteiro(92, c::REVISAO),      inteiro(102, c::STATUS)};
        return d;
    case LayoutCatalogo::GERAL:
        // This drawing serves the key +CMS+SPSE. Module and status are then fixed by the filter
        // and have no column here, which leaves room for longer procedure and form texts.
        if (cmsSpse) {
            d.titulos = {{0, QStringLiteral("PSE")},       {6, QStringLiteral("PROCESSO")},
                         {86, QStringLiteral("PRC")},      {92, QStringLiteral("PROCEDIMENTO")},
                         {172, QStringLiteral("TOP")},     {180, QStringLiteral("AST")},
                         {188, QStringLiteral("CFS")},     {196, QStringLiteral("FORMULARIO")},
                         {260, QStringLiteral("REVISAO")}, {275, QStringLiteral("DSIC")}};
            // A process cell made only of digits is padded, so 57 prints as 000057; a name passes
            // through seisDigitos unchanged and uncut.
            d.itens = {inteiro(0, c::PSE),    {6, c::PROCESSO, Tratamento::SeisDigitos, 0},
                       inteiro(86, c::PRC),   inicio(92, c::PROCEDIMENTO, 60),
                       inteiro(172, c::TOP),  inteiro(180, c::AST),
                       inicio(188, c::CFS, 9), inicio(196, c::FORMULARIO, 30),
                       inicio(260, c::REVISAO, 10), inteiro(275, c::DSIC)};
            return d;
        }
        d.titulos = {{0, QStringLiteral("PSE")},     {6, QStringLiteral("PROCESSO")},   {46, QStringLiteral("PRC")},
                     {52, QStringLiteral("PROCEDIMENTO")}, {92, QStringLiteral("TOP")}, {98, QStringLiteral("TOPICO")},
                     {138, QStringLiteral("AST")},   {144, QStringLiteral("ASSUNTO")}, {184, QStringLiteral("CFS")},
                     {190, QStringLiteral("FORMULARIO")}, {200, QStringLiteral("REVISAO")},
                     {205, QStringLiteral("CMS")},   {210, QStringLiteral("MODULO")},  {211, QStringLiteral("SPSE")},
                     {212, QStringLiteral("STATUS PROCESSO")}};
        // The last three items share column 205, below the module number.
        d.itens = {inteiro(0, c::PSE),      {6, c::PROCESSO, Tratamento::SeisDigitos, 0},
                   inicio(46, c::PRC, 40),  inicio(52, c::PROCEDIMENTO, 25),
                   inteiro(92, c::TOP),     inteiro(98, c::TOPICO),
                   inteiro(138, c::AST),    inicio(144, c::ASSUNTO, 10),
                   inicio(184, c::CFS, 9),  inteiro(190, c::FORMULARIO),
                   inicio(200, c::REVISAO, 7), inteiro(205, c::CMS),
                   inteiro(205, c::MODULO), inicio(205, c::SPSE, 10),
                   inteiro(205, c::STATUS)};
        return d;
    }
    return d;
}

QString linhaCodigo(const QString &rotulo, const QString &codigo, const QString &nome)
{
    // Code 3 and name FISCAL under the subject label give ASSUNTO .:3-FISCAL. The dash is printed
    // even when the code is empty.
    return rotulo + codigo + u'-' + nome;
}

// The filter lines between the title block and the title line.
QStringList linhasFiltro(LayoutCatalogo l, const FiltrosCatalogo &f)
{
    // The five coded lines and the status line are built up front, whatever the layout; the switch
    // only chooses which are printed and in which order.
    const QString assunto = linhaCodigo(QStringLiteral("ASSUNTO .:"), f.LBLLAST, f.CMBDOC_AST);
    const QString topico = linhaCodigo(QStringLiteral("TOPICO .:"), f.LBLTOP, f.CMBDOC_TOPICO);
    const QString procedimento = linhaCodigo(QStringLiteral("PROCEDIMENTO .:"), f.LBLPRC, f.CMBDOC_PROCEDIMENTO);
    const QString processo = linhaCodigo(QStringLiteral("PROCESSO .:"), f.LBLPSE_CSTA, f.CMBPROCESSOS);
    const QString modulo = linhaCodigo(QStringLiteral("MODULO .:"), f.LBLCODCMS, f.CMBMODULOARVENTIS);
    const QString estado = QStringLiteral("STATUS PSE .:") + f.CMBSTATUS_PROCESSO;
    // These tests look at the names shown in the combos, whereas IDENTIFICAR_RELATORIO looks at
    // the subject and module codes. A code without its name therefore selects a layout but prints
    // no line for it.
    const bool comAssunto = !f.CMBDOC_AST.isEmpty();
    const bool comModulo = !f.CMBMODULOARVENTIS.isEmpty();
    QStringList linhas;
    switch (l) {
    case LayoutCatalogo::AST:
        if (comAssunto)
            linhas << assunto;
        if (comModulo)
            linhas << modulo;
        break;
    case LayoutCatalogo::CMS:
        if (comModulo)
            linhas << modulo;
        break;
    case LayoutCatalogo::AST_SPSE:
        if (comAssunto)
            linhas << assunto;
        if (comModulo)
            linhas << modulo;
        // No test is needed, since the key AST+SPSE exists only when a status code is filled.
        linhas << estado;
        break;
    case LayoutCatalogo::AST_TOP_PRC_PSE:
    case LayoutCatalogo::AST_TOP_PRC:
    case LayoutCatalogo::AST_TOP:
        if (comAssunto)
            linhas << assunto;
        // The key holds +TOP only when the topic has text, so its line needs no test; the same
        // goes for the procedure and the process below. The three layouts build on each other,
        // each printing the lines of the shorter one and one more.
        linhas << topico;
        if (l != LayoutCatalogo::AST_TOP)
            linhas << procedimento;
        if (l == LayoutCatalogo::AST_TOP_PRC_PSE)
            linhas << processo;
        break;
    case LayoutCatalogo::GERAL: {
        // The general layout prints names without codes. The pairs refer to the strings inside f
        // rather than copying them, which holds because f outlives this block.
        const std::pair<QString, const QString &> gerais[] = {
            {QStringLiteral("ASSUNTO .:"), f.CMBDOC_AST},
            {QStringLiteral("MODULO .:"), f.CMBMODULOARVENTIS},
            {QStringLiteral("FORMULARIO .:"), f.CMBFORMULARIO},
            {QStringLiteral("STATUS DO PROCESSO .:"), f.CMBSTATUS_PROCESSO},
        };
        for (const auto &[rotulo, texto] : gerais)
            if (!texto.isEmpty())
                linhas << rotulo + texto;
        break;
    }
    }
    return linhas;
}

} // namespace

QString IDENTIFICAR_RELATORIO(const FiltrosCatalogo &f)
{
    // The levels nest: a topic counts only under a subject code, a procedure only under a topic, a
    // process only under a procedure. Subject, topic and status give AST+TOP+SPSE, while a topic
    // without a subject adds nothing.
    QString chave;
    if (!f.LBLLAST.isEmpty()) {
        chave = QStringLiteral("AST");
        if (!f.CMBDOC_TOPICO.isEmpty()) {
            chave += QStringLiteral("+TOP");
            if (!f.CMBDOC_PROCEDIMENTO.isEmpty()) {
                chave += QStringLiteral("+PRC");
                if (!f.CMBPROCESSOS.isEmpty())
                    chave += QStringLiteral("+PSE");
            }
        }
    }
    // The plus sign stays even when nothing stands before it, so a module alone gives +CMS, the
    // very spelling layoutDaChave looks for. LBLCODCFS counts only together with a module.
    if (!f.LBLCODCMS.isEmpty()) {
        chave += QStringLiteral("+CMS");
        if (!f.LBLCODCFS.isEmpty())
            chave += QStringLiteral("+CFS");
    }
    if (!f.LBLSTATUS_PSE.isEmpty())
        chave += QStringLiteral("+SPSE");
    return chave;
}

// Finds the layout by comparing the whole key. A named key prints only for the report PADRÃO and
// otherwise gives no layout at all. Every other key, the empty one included, gives GERAL whatever
// the report; AST+CMS is such a key.
std::optional<LayoutCatalogo> layoutDaChave(const QString &chave, const QString &relatorio)
{
    const std::pair<const char16_t *, LayoutCatalogo> nomeados[] = {
        {u"AST", LayoutCatalogo::AST},
        {u"AST+SPSE", LayoutCatalogo::AST_SPSE},
        {u"+CMS", LayoutCatalogo::CMS},
        {u"AST+TOP", LayoutCatalogo::AST_TOP},
        {u"AST+TOP+PRC", LayoutCatalogo::AST_TOP_PRC},
        {u"AST+TOP+PRC+PSE", LayoutCatalogo::AST_TOP_PRC_PSE},
    };
    for (const auto &[nome, layout] : nomeados)
        if (chave == QStringView(nome))
            return relatorio == u"PADRÃO" ? std::optional<LayoutCatalogo>(layout) : std::nullopt;
    return LayoutCatalogo::GERAL;
}

// Gives the procedure name under which IMPRESSAO guards the printing.
QString nomeLayout(LayoutCatalogo l)
{
    switch (l) {
    case LayoutCatalogo::AST: return QStringLiteral("RELATORIO_PSE_AST");
    case LayoutCatalogo::AST_SPSE: return QStringLiteral("RELATORIO_PSE_AST_SPSE");
    case LayoutCatalogo::CMS: return QStringLiteral("RELATORIO_PSE_CMS");
    case LayoutCatalogo::AST_TOP: return QStringLiteral("RELATORIO_PSE_AST_TOP");
    case LayoutCatalogo::AST_TOP_PRC: return QStringLiteral("RELATORIO_PSE_AST_TOP_PRC");
    case LayoutCatalogo::AST_TOP_PRC_PSE: return QStringLiteral("RELATORIO_PSE_AST_TOP_PRC_PSE");
    case LayoutCatalogo::GERAL: return QStringLiteral("RELATORIO_PSE_GERAL");
    }
    return QString();
}

void imprimirLayout(impressao::EscritorPagina &e, LayoutCatalogo l, const QString &chave, const FiltrosCatalogo &f,
                    const ui::Grade &grade)
{
    // The key +CMS+SPSE has no layout of its own and arrives as GERAL, so it is recognised here by
    // its text. The caller must therefore pass the same key that produced l.
    const bool cmsSpse = l == LayoutCatalogo::GERAL && chave == u"+CMS+SPSE";
    // Layouts in small type get a count limit of 72 on a page; the three topic layouts and the
    // plain general one get 55.
    const bool pequeno = cmsSpse || l == LayoutCatalogo::AST || l == LayoutCatalogo::AST_SPSE
        || l == LayoutCatalogo::CMS;
    const int limite = pequeno ? 72 : 55;
    QString codigo = QStringLiteral("RELPSE");
    if (l == LayoutCatalogo::GERAL)
        codigo = cmsSpse ? QStringLiteral("CSTAPRC") : QStringLiteral("PDCIAFISCALRS");

    impressao::DefinicaoListagem d;
    d.empresa = f.empresa;
    d.codigo = codigo;
    d.orcamento = impressao::Orcamento::porContagem(15, limite);
    impressao::Listagem lista(e, d);
    e.definirPapelA4();
    // The old printer began a new page by itself when a line passed its foot; the
    // general layout's rows take three lines each and count as one.
    e.definirTransbordo(true);
    lista.abrir();
    lista.blocoTitulo(f.acao);
    for (const QString &linha : linhasFiltro(l, f))
        e.imprimirNaColuna(0, linha, Linha::Terminada);
    // The +CMS+SPSE listing prints its report line at size 8 and drops to 6 only afterwards, for
    // the titles and rows. The other small layouts are at 6 from this line on, and the rest stay
    // at 8.
    e.definirFonte(QStringLiteral("Arial"), (pequeno && !cmsSpse) ? 6 : 8, true);
    lista.linhaRelatorio(f.acao, f.relatorio, chave, f.ordenar, f.contagem);
    if (cmsSpse)
        e.definirTamanhoFonte(6);
    const Desenho desenho = desenhoDe(l, cmsSpse);
    impressao::Secao secao;
    secao.titulos = desenho.titulos;
    lista.secao(secao);
    // One row is taken off for the grid's heading. A row whose process cell is empty prints
    // nothing.
    lista.detalhe(grade.linhas() - 1, [&](int linha) {
        if (grade.texto(linha, c::PROCESSO).isEmpty())
            return;
        // Items go out in list order, which runs from left to right, so a new item belongs at the
        // place its print column gives it.
        for (const Item &i : desenho.itens)
            e.imprimirNaColuna(i.coluna, itemDaLinha(i, grade, linha));
    });
    lista.fechar();
}

void IMPRESSAO(impressao::EscritorPagina &e, const FiltrosCatalogo &f, const ui::Grade &grade,
               const GuardaImpressao &guarda)
{
    // The key is declared outside the guarded step because the choice of layout and the printing
    // both need it afterwards.
    QString chave;
    guarda(QStringLiteral("C326020"), QStringLiteral("IDENTIFICAR_RELATORIO"),
           [&] { chave = IDENTIFICAR_RELATORIO(f); });
    const std::optional<LayoutCatalogo> l = layoutDaChave(chave, f.relatorio);
    // Without a layout the method ends before anything reaches the page writer.
    if (!l)
        return;
    guarda(QStringLiteral("D147145"), nomeLayout(*l), [&] { imprimirLayout(e, *l, chave, f, grade); });
}

void RELATORIO_PSE(impressao::EscritorPagina &e, const FiltrosCatalogo &f)
{
    using impressao::IMPRIMIR_LINHA;
    // Draws a line of dashes and ends it; the title and each block below stand between two of
    // these.
    auto regra = [&e] {
        IMPRIMIR_LINHA(e, QStringLiteral("-"));
        e.terminarLinha();
    };
    e.definirPapelA4();
    e.definirOrientacao(impressao::Orientacao::Retrato);
    e.definirFonte(QStringLiteral("Arial"), 10);
    e.terminarLinha();
    e.definirFonte(QStringLiteral("Arial"), 26, true);
    e.imprimirNaColuna(15, QStringLiteral("ARVENTIS 18"), Linha::Terminada);
    e.definirFonte(QStringLiteral("Arial"), 10, false);
    e.terminarLinha();
    e.definirTamanhoFonte(14);
    regra();
    e.imprimirNaColuna(25, QStringLiteral(" DPSE-PROCESSOS DO SISTEMA ARVENTIS"), Linha::Terminada);
    regra();
    e.terminarLinha();
    // One entry for each level, from subject down to process, with the blank lines that follow it.
    // Code and name are references into f, valid for the length of this call. The process code
    // comes from LBLPSE here, while the filter lines of the listing use LBLPSE_CSTA.
    const struct {
        const char *nivel;
        const QString &codigo;
        const QString &nome;
        int brancos;
    } blocos[] = {
        {"AST", f.LBLLAST, f.CMBDOC_AST, 4},
        {"TOP", f.LBLTOP, f.CMBDOC_TOPICO, 4},
        {"PRC", f.LBLPRC, f.CMBDOC_PROCEDIMENTO, 5},
        {"PSE", f.LBLPSE, f.CMBPROCESSOS, 0},
    };
    bool primeiro = true;
    for (const auto &b : blocos) {
        // The subject stands out at size 18 and the levels under it use 16. Blocks are printed
        // without testing the filters, so an empty level still gets its heading and rules.
        e.definirTamanhoFonte(primeiro ? 18 : 16);
        primeiro = false;
        regra();
        e.imprimirNaColuna(0, QString::fromLatin1(b.nivel));
        e.imprimirNaColuna(6, b.codigo, Linha::Terminada);
        e.imprimirNaColuna(0, b.nome, Linha::Terminada);
        regra();
        // The spacing is 4, 4, 5 and 0 lines; the last block needs none because the document ends
        // after it.
        for (int i = 0; i < b.brancos; ++i)
            e.terminarLinha();
    }
    e.encerrarDocumento();
}

} // namespace arv::servicos
