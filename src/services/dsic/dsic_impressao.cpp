/*
 * Prints two documents through the EscritorPagina it is given: the sheet of one protocol and the
 * paged listing of errors. Both take their text from the struct passed in and end the document
 * themselves. Orientation, font and bold are state held by the writer, so each setting governs the
 * lines printed after it and the order of calls is part of the layout. The listing chooses between
 * two column layouts by its report key, and its headings and rows read their positions from the
 * same table.
 */
#include "services/dsic/dsic_impressao.h"

#include "core/print/escritor_pagina.h"
#include "core/print/moldura.h"

namespace arv::servicos::dsic {

namespace {

using impressao::EscritorPagina;
using impressao::IMPRIMIR_LINHA;
using impressao::Linha;

void regra(EscritorPagina &e)
{
    IMPRIMIR_LINHA(e, QStringLiteral("-"));
}

void linha(EscritorPagina &e, const QString &texto)
{
    e.imprimirNaColuna(0, texto, Linha::Terminada);
}

// Column of each printed cell, by layout, and how many characters it keeps (0: all).
struct Coluna {
    const char16_t *titulo;
    // Index into the row's QStringList, not the printed position; cell 5 has no entry in the
    // table, so it is not printed.
    int celula;
    int modulo;
    int padrao;
    int corteModulo;
    int cortePadrao;
};

// Entries run left to right in both layouts, the order in which a row is printed. PROCESSO, for
// example, takes cell 8: column 230 cut to 40 characters by module, otherwise column 200 cut to
// 60.
constexpr Coluna kColunas[] = {
    {u"Nr", 0, 0, 0, 0, 0},
    {u"CODIGO", 1, 10, 10, 0, 0},
    {u"ERRO", 2, 30, 30, 30, 30},
    {u"DATA", 3, 100, 90, 0, 0},
    {u"HORA", 4, 115, 105, 0, 0},
    {u"MODULO", 6, 130, 125, 25, 25},
    {u"FORMULARIO", 7, 180, 150, 40, 40},
    {u"PROCESSO", 8, 230, 200, 40, 60},
    {u"PRC", 9, 285, 285, 4, 4},
    {u"TOP", 10, 295, 295, 4, 4},
    {u"AST", 11, 305, 305, 4, 4},
};

void cabecalhoColunas(EscritorPagina &e, bool porModulo)
{
    IMPRIMIR_LINHA(e, QStringLiteral("-.-"));
    for (const Coluna &c : kColunas)
        e.imprimirNaColuna(porModulo ? c.modulo : c.padrao, QString::fromUtf16(c.titulo));
    e.terminarLinha();
    IMPRIMIR_LINHA(e, QStringLiteral("-.-"));
}

// The returned value becomes the caller's new line count after a page break.
int rodape(EscritorPagina &e, int pagina)
{
    return impressao::IMPRIMIR_RODAPE(e, QStringLiteral("0051-RDPDFISCALRSNF"), QStringLiteral("1.01"),
                               QStringLiteral("NORMAL"), pagina);
}

} // namespace

void IMPRIMIR_DSIC(EscritorPagina &e, const FolhaDsic &f)
{
    e.definirOrientacao(impressao::Orientacao::Retrato);
    e.definirFonte(QStringLiteral("Arial"), 10);
    impressao::IMPRIMIR_CABECALHO_2(e, f.empresa);
    e.terminarLinha();

    e.definirFonte(QStringLiteral("Arial"), 18, true);
    regra(e);
    e.imprimirNaColuna(5, QStringLiteral("DSIC-SISTEMA ARVENTIS18 "));
    e.imprimirNaColuna(58, f.nrDsic, Linha::Terminada);
    regra(e);

    e.definirTamanhoFonte(14);
    // Kind "2" matches neither branch, so it gets no heading here and no detail block further
    // down.
    if (f.idt == u"1") {
        linha(e, QStringLiteral("CORREÇOES DE ERROS DO SISTEMA ARVENTIS - NR ERRO >> ") + f.nrErro);
        linha(e, QStringLiteral("ERRO >> ") + f.erro);
    } else if (f.idt == u"3") {
        linha(e, QStringLiteral("IMPLANTAÇÃO DO SISTEMA ARVENTIS - NR DSIC >> ") + f.nrDsic);
        linha(e, QStringLiteral("PDS >> ") + f.titulo);
        e.definirTamanhoFonte(10);
        linha(e, QStringLiteral("STATUS PROCESSO >> ") + f.estadoProcesso);
    }
    regra(e);

    // Needed for the other kinds, which arrive here still at size 14; kind "3" has already dropped
    // to 10.
    e.definirTamanhoFonte(10);
    static const char16_t *const prioridades[] = {u"BAIXA", u"MEDIA", u"ALTA", u"SUPER ALTA"};
    // The range test guards the array index; -1, no priority chosen, prints no line.
    if (f.prioridade >= 0 && f.prioridade <= 3)
        linha(e, QStringLiteral("PRIORIDADE-> ") + QString::fromUtf16(prioridades[f.prioridade]));
    regra(e);

    // From here on each line depends on the text, not on its code: a code whose text is empty is
    // not printed.
    if (!f.assunto.isEmpty())
        linha(e, QStringLiteral("ASSUNTO .:") + f.assunto);
    if (!f.topico.isEmpty())
        linha(e, QStringLiteral("TÓPICO .:") + f.top + QStringLiteral(" - ") + f.topico);
    if (!f.procedimento.isEmpty())
        linha(e, QStringLiteral("PROCEDIMENTO .:") + f.prc + QStringLiteral(" - ") + f.procedimento);
    if (!f.processo.isEmpty())
        linha(e, QStringLiteral("PROCESSO .:") + f.pse + u'-' + f.processo);
    regra(e);
    e.terminarLinha();

    if (!f.modulo.isEmpty())
        linha(e, QStringLiteral("MODULO DO SISTEMA .:") + f.cms + u'-' + f.modulo);
    if (!f.formulario.isEmpty())
        linha(e, QStringLiteral("FORMULARIO DO SISTEMA .:") + f.cfs + u'-' + f.formulario);
    regra(e);
    e.terminarLinha();

    if (f.idt == u"1" || f.idt == u"3") {
        linha(e, f.idt == u"1" ? QStringLiteral("DETALHES DO ERRO  ") : QStringLiteral("DETALHES DA IMPLANTAÇÃO  "));
        // Only the detail's body leaves bold. Splitting keeps empty parts, so blank lines within
        // the detail survive and an empty detail still gives one empty line.
        e.definirNegrito(false);
        // Line breaks of the detail stay line breaks on paper.
        for (const QString &l : f.detalhe.split(u'\n'))
            linha(e, l);
    }

    e.terminarLinha();
    e.definirFonte(QStringLiteral("Arial"), 10, false);
    e.terminarLinha();
    regra(e);
    e.terminarLinha();
    e.definirNegrito(true);
    linha(e, QStringLiteral("SISTEMA ARVENTIS - Data ____/____/____ Hora .:___:___   - OBSERVAÇOES "));
    regra(e);
    e.terminarLinha();
    e.encerrarDocumento();
}

// The parts are joined in a fixed order: module and user together give "+MODULO+USUARIO".
QString IDENTIFICAR_RELATORIO(bool modulo, bool formulario, bool usuario)
{
    QString chave;
    if (modulo)
        chave += QStringLiteral("+MODULO");
    if (formulario)
        chave += QStringLiteral("+FORMULARIO");
    if (usuario)
        chave += QStringLiteral("+USUARIO");
    return chave.isEmpty() ? QStringLiteral("GERAL") : chave;
}

void RELATORIO_ERROS(EscritorPagina &e, const ListagemErros &l)
{
    // Only the module filter alone selects this layout; "+MODULO+USUARIO" falls to the default
    // columns.
    const bool porModulo = l.chave == u"+MODULO";
    e.definirOrientacao(impressao::Orientacao::Paisagem);
    // The count leaves the heading out: a line past the foot goes on a new sheet, as
    // the old printer did by itself, instead of off the paper.
    e.definirTransbordo(true);
    e.definirFonte(QStringLiteral("Arial"), 10);
    int pagina = 0;
    impressao::IMPRIMIR_CABECALHO(e, l.empresa);
    e.terminarLinha();

    e.definirFonte(QStringLiteral("Arial"), 18, true);
    const QString estrelas(129, u'*');
    linha(e, estrelas);
    e.imprimirNaColuna(15, QStringLiteral("CONSULTA DE ERROS -SISTEMA ARVENTIS"), Linha::Terminada);
    linha(e, estrelas);

    e.definirTamanhoFonte(14);
    if (!l.modulo.isEmpty())
        linha(e, l.modulo);
    e.definirTamanhoFonte(6);
    linha(e, l.contagem);
    e.definirFonte(QStringLiteral("Arial"), 6, false);

    cabecalhoColunas(e, porModulo);
    // Starts at 15 for the first page: rows 1 to 60 bring the count to 75, and row 61 makes it 76
    // and breaks the page before it is printed.
    int linhas = 15;
    for (const QStringList &celulas : l.linhas) {
        ++linhas;
        if (linhas > 75) {
            ++pagina;
            e.terminarLinha();
            // The footer must go out before novaPagina to land on the sheet being closed. Its
            // result replaces the count, so the row that caused the break is not counted on the
            // new page.
            linhas = rodape(e, pagina);
            e.novaPagina();
            cabecalhoColunas(e, porModulo);
        }
        // A row without its tag prints nothing, yet takes its line in the count.
        if (celulas.value(1).isEmpty())
            continue;
        for (const Coluna &c : kColunas) {
            const int corte = porModulo ? c.corteModulo : c.cortePadrao;
            // value() gives an empty string for a missing cell, so a short row is no error. A cut
            // of 0 keeps the whole text.
            const QString texto = celulas.value(c.celula);
            e.imprimirNaColuna(porModulo ? c.modulo : c.padrao, corte ? texto.left(corte) : texto);
        }
    }
    e.terminarLinha();
    // The last page gets its footer here, outside the loop; with no rows at all, it is page 1.
    ++pagina;
    rodape(e, pagina);
    e.encerrarDocumento();
}

} // namespace arv::servicos::dsic
