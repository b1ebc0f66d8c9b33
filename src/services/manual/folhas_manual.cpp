#include "services/manual/folhas_manual.h"

#include "core/print/escritor_pagina.h"
#include "core/print/listagem.h"
#include "core/print/moldura.h"

namespace arv::servicos::manual {

using impressao::EscritorPagina;
using impressao::Linha;

namespace {

const QString kFonte = QStringLiteral("Arial");
const QString kRegra = QStringLiteral("-");

void regra(EscritorPagina &e)
{
    impressao::IMPRIMIR_LINHA(e, kRegra);
}

void finsDeLinha(EscritorPagina &e, int n)
{
    for (int i = 0; i < n; ++i)
        e.terminarLinha();
}

QString texto(const db::Campo &c)
{
    return c.value_or(QString());
}

// A field at its column; a NULL one leaves the column empty.
void campo(EscritorPagina &e, int coluna, const db::Campo &c, Linha fim = Linha::Aberta)
{
    if (c)
        e.imprimirNaColuna(coluna, *c, fim);
    else if (fim == Linha::Terminada)
        e.terminarLinha();
}

// Font size of a list entry or a procedure name: smaller for a long text.
double tamanhoPorComprimento(const QString &t)
{
    return t.size() > 50 ? 14 : 16;
}

// One cover sheet: its heading, the sections of the tree and the list under them.
class Folha {
public:
    Folha(EscritorPagina &e, QString titulo, int finsTitulo) : e_(e), titulo_(std::move(titulo)), fins_(finsTitulo)
    {
        e_.definirPapelA4();
        e_.definirOrientacao(impressao::Orientacao::Retrato);
        e_.definirFonte(kFonte, 10, false);
        cabecalho();
    }

    // A level of the tree: its key and code, the name under them, between rules.
    void secao(const QString &chave, const QString &codigo, const QString &nome, int fins, double tamanhoNome = 0)
    {
        regra(e_);
        e_.imprimirNaColuna(0, chave);
        e_.imprimirNaColuna(6, codigo, Linha::Terminada);
        if (tamanhoNome > 0)
            e_.definirTamanhoFonte(tamanhoNome);
        e_.imprimirNaColuna(0, nome, Linha::Terminada);
        regra(e_);
        finsDeLinha(e_, fins);
    }

    // Before an entry of the list that takes this many lines: a page that has no
    // room left for it is ended, and the list goes on under the heading of a new one.
    void reservar(int linhas)
    {
        if (e_.y() <= 0 || e_.y() + linhas * e_.alturaTexto() <= e_.alturaPagina())
            return;
        const double tamanho = e_.tamanhoFonte();
        e_.novaPagina();
        cabecalho();
        e_.definirTamanhoFonte(tamanho);
    }

    void encerrar() { e_.encerrarDocumento(); }

    EscritorPagina &e() { return e_; }

private:
    void cabecalho()
    {
        e_.terminarLinha();
        // Bold from here to the end of the sheet.
        e_.definirFonte(kFonte, 26, true);
        e_.imprimirNaColuna(15, QStringLiteral("ARVENTIS 18"), Linha::Terminada);
        e_.definirTamanhoFonte(10);
        e_.terminarLinha();
        e_.definirTamanhoFonte(14);
        regra(e_);
        e_.imprimirNaColuna(25, titulo_, Linha::Terminada);
        regra(e_);
        finsDeLinha(e_, fins_);
    }

    EscritorPagina &e_;
    QString titulo_;
    int fins_;
};

// The sections of the levels a sheet shows, with the line ends after each.
struct Fins {
    int assunto = -1, topico = -1, procedimento = -1, passo = -1; // -1: not shown
};

void secoes(Folha &f, const CaminhoArvore &c, Fins fins, double tamanhoProcedimento = 0)
{
    f.e().definirTamanhoFonte(18);
    f.secao(QStringLiteral("AST"), c.ast, c.assunto, fins.assunto);
    if (fins.topico >= 0) {
        f.e().definirTamanhoFonte(16);
        f.secao(QStringLiteral("TOP"), c.top, c.topico, fins.topico);
    }
    if (fins.procedimento >= 0)
        f.secao(QStringLiteral("PRC"), c.prc, c.procedimento, fins.procedimento, tamanhoProcedimento);
    if (fins.passo >= 0)
        f.secao(QStringLiteral("PSE"), c.pse, c.processo, fins.passo);
}

// A list of code and text whose text takes a size of its own (steps, reports); a row
// without the field it needs is left out. The code goes in the size the row before left.
void listaComTamanho(Folha &f, const std::vector<Campos> &linhas, int colunaExigida)
{
    EscritorPagina &e = f.e();
    for (const Campos &l : linhas) {
        if (!l[colunaExigida])
            continue;
        f.reservar(1);
        campo(e, 0, l[0]);
        e.definirTamanhoFonte(tamanhoPorComprimento(texto(l[1])));
        campo(e, 8, l[1], Linha::Terminada);
    }
}

// The paged listing of a whole table.
struct DefinicaoTabela {
    std::vector<impressao::Campo> titulos; // the columns' headings, at the columns of the fields
    int limite = 0;                        // rows of a page
    QString codigo, versao;                // of the closing footer
};

void tabela(EscritorPagina &e, const DefinicaoTabela &d, const std::vector<Campos> &linhas)
{
    e.definirPapelA4();
    e.definirOrientacao(impressao::Orientacao::Retrato);
    // The count leaves the headings and the footer out: a line past the foot goes on a
    // new sheet, as the old printer did by itself, instead of off the paper.
    e.definirTransbordo(true);
    e.definirFonte(kFonte, 7, true);
    int pagina = 0;
    int contador = 0;
    e.terminarLinha();
    regra(e);
    impressao::imprimirCampos(e, d.titulos);
    e.terminarLinha();
    regra(e);
    for (const Campos &l : linhas) {
        ++contador;
        if (contador > d.limite) {
            ++pagina;
            e.novaPagina();
            impressao::imprimirCampos(e, d.titulos);
            e.terminarLinha();
            contador = 0;
        }
        // Every row on a line of its own, also one whose first field is NULL.
        if (e.x() > 0)
            e.terminarLinha();
        for (size_t i = 0; i < d.titulos.size() && i < l.size(); ++i)
            campo(e, d.titulos[i].coluna, l[i]);
        e.terminarLinha();
    }
    ++pagina;
    impressao::IMPRIMIR_RODAPE_2(e, d.codigo, d.versao, QStringLiteral("NORMAL"), pagina);
    e.encerrarDocumento();
}

} // namespace

void RELATORIO_AST(EscritorPagina &e, const CaminhoArvore &c, const std::vector<Campos> &topicos)
{
    Folha f(e, QStringLiteral(" AST-ASSUNTOS DO SISTEMA ARVENTIS"), 2);
    secoes(f, c, {.assunto = 2});
    regra(e);
    e.definirTamanhoFonte(14);
    e.imprimirNaColuna(0, QStringLiteral("TOPICOS"));
    for (const Campos &l : topicos) {
        f.reservar(2);
        campo(e, 0, l[0]);
        campo(e, 6, l[1], Linha::Terminada);
        regra(e);
    }
    regra(e);
    f.encerrar();
}

void RELATORIO_TOP(EscritorPagina &e, const CaminhoArvore &c, const std::vector<Campos> &procedimentos)
{
    Folha f(e, QStringLiteral(" DTO-TOPICOS DO SISTEMA ARVENTIS"), 2);
    secoes(f, c, {.assunto = 3, .topico = 5});
    regra(e);
    for (const Campos &l : procedimentos) {
        f.reservar(1);
        campo(e, 0, l[0]);
        campo(e, 8, l[1], Linha::Terminada);
    }
    regra(e);
    f.encerrar();
}

void RELATORIO_PRC(EscritorPagina &e, const CaminhoArvore &c, const std::vector<Campos> &passos)
{
    Folha f(e, QStringLiteral(" DPRC-PROCEDIMENTOS DO SISTEMA ARVENTIS"), 2);
    secoes(f, c, {.assunto = 2, .topico = 2, .procedimento = 1}, c.procedimento.size() > 50 ? 14 : 0);
    regra(e);
    e.definirTamanhoFonte(16);
    listaComTamanho(f, passos, 1);
    regra(e);
    f.encerrar();
}

void RELATORIO_PSE(EscritorPagina &e, const CaminhoArvore &c)
{
    Folha f(e, QStringLiteral(" DPSE-PROCESSOS DO SISTEMA ARVENTIS"), 2);
    secoes(f, c, {.assunto = 5, .topico = 5, .procedimento = 6, .passo = 0});
    f.encerrar();
}

void RELATORIO_RELATORIOS(EscritorPagina &e, const CaminhoArvore &c, const std::vector<Campos> &relatorios)
{
    Folha f(e, QStringLiteral(" RELATORIOS ARVENTIS"), 2);
    secoes(f, c, {.assunto = 2, .topico = 2, .procedimento = 2, .passo = 1});
    regra(e);
    e.definirTamanhoFonte(16);
    listaComTamanho(f, relatorios, 0);
    regra(e);
    f.encerrar();
}

void RELATORIO_RPS(EscritorPagina &e, const CaminhoArvore &c, const std::vector<Campos> &prints)
{
    Folha f(e, QStringLiteral(" RPS-RELATORIOS ARVENTIS"), 1);
    secoes(f, c, {.assunto = 1, .topico = 1, .procedimento = 1, .passo = 1});
    e.imprimirNaColuna(0, QStringLiteral("RELATORIO") + QStringLiteral(" - ") + c.crel + QStringLiteral(" - ")
                              + c.relatorio,
                       Linha::Terminada);
    regra(e);
    e.definirTamanhoFonte(10);
    for (const Campos &l : prints) {
        f.reservar(1);
        campo(e, 0, l[0]);
        QString linha = texto(l[1]) + QStringLiteral("-  ") + texto(l[2]);
        if (l[3])
            linha += QStringLiteral("-  ") + *l[3];
        e.imprimirNaColuna(8, linha, Linha::Terminada);
    }
    regra(e);
    f.encerrar();
}

void RELATORIO_TABAST(EscritorPagina &e, const std::vector<Campos> &assuntos)
{
    tabela(e,
           {{{0, QStringLiteral("AST")},
             {10, QStringLiteral("LAST")},
             {20, QStringLiteral("ASSUNTO")},
             {120, QStringLiteral("FAIXA")},
             {135, QStringLiteral("PASTA")}},
            95,
            QStringLiteral("DPS-001-AST-GERAL"),
            QStringLiteral("1.05-17/04/2020")},
           assuntos);
}

void RELATORIO_AFSD(EscritorPagina &e, const std::vector<Campos> &cursos)
{
    tabela(e,
           {{{0, QStringLiteral("TITULO")}, {15, QStringLiteral("DETALHE")}, {110, QStringLiteral("CMS")}},
            92,
            QStringLiteral("DPS-002-AFSDI-GERAL"),
            QStringLiteral("1.01-14/08/2020")},
           cursos);
}

void RELATORIO_TABTOP(EscritorPagina &e, const std::vector<Campos> &topicos)
{
    tabela(e,
           {{{0, QStringLiteral("TOP")}, {10, QStringLiteral("AST")}, {20, QStringLiteral("TOPICO")}},
            95,
            QStringLiteral("DPS-003-TOP-GERAL"),
            QStringLiteral("1.00-31/12/2026")},
           topicos);
}

void RELATORIO_TABPRC(EscritorPagina &e, const std::vector<Campos> &procedimentos)
{
    tabela(e,
           {{{0, QStringLiteral("PRC")}, {10, QStringLiteral("TOP")}, {20, QStringLiteral("PROCEDIMENTO")}},
            95,
            QStringLiteral("DPS-004-PRC-GERAL"),
            QStringLiteral("1.00-31/12/2026")},
           procedimentos);
}

void RELATORIO_TABPSE(EscritorPagina &e, const std::vector<Campos> &passos)
{
    tabela(e,
           {{{0, QStringLiteral("PSE")}, {10, QStringLiteral("PRC")}, {20, QStringLiteral("PROCESSO")}},
            95,
            QStringLiteral("DPS-005-PSE-GERAL"),
            QStringLiteral("1.00-31/12/2026")},
           passos);
}

void IMPRIMIR_ETIQUETA_PASTA(EscritorPagina &e, const EtiquetaPasta &d)
{
    e.definirTamanhoFonte(8);
    e.terminarLinha();
    e.definirFonte(kFonte, 76, true);
    e.imprimirNaColuna(2, d.pasta, Linha::Terminada);
    e.definirTamanhoFonte(8);
    e.terminarLinha();
    e.definirTamanhoFonte(24);
    e.imprimirNaColuna(10, d.quantidade, Linha::Terminada);
    e.encerrarDocumento();
}

void IMPRIMIR_ETIQUETA_ASF(EscritorPagina &e, const EtiquetaAsf &d)
{
    e.definirTamanhoFonte(8);
    e.terminarLinha();
    e.definirFonte(kFonte, 46, true);
    e.imprimirNaColuna(2, d.asf, Linha::Terminada);
    e.definirTamanhoFonte(10);
    e.terminarLinha();
    const qsizetype n = d.nome.size();
    e.definirTamanhoFonte(n < 40 ? 12 : n <= 46 ? 10 : 9);
    e.imprimirNaColuna(2, d.nome, Linha::Terminada);
    e.definirTamanhoFonte(12);
    e.terminarLinha();
    e.imprimirNaColuna(2, d.detalhe, Linha::Terminada);
    e.encerrarDocumento();
}

} // namespace arv::servicos::manual
