// The listing the report screens print of their grid, on the shared paged frame.
#include "reports/frame/listagem_grade.h"

#include "core/print/escritor_pagina.h"
#include "core/print/listagem.h"
#include "core/ui/grade.h"

namespace arv::relatorios {

namespace {

// The steps run in a fixed order, join, pad, then cut, so `maximo` limits the finished text. Cells
// "12" and "3" join as "12-3", which `zeros` 6 turns into "0012-3"; a text already longer than
// `zeros` passes whole.
QString item(const ColunaGrade &c, const ui::Grade &grade, int linha)
{
    if (c.grade < 0)
        return QString::number(linha);
    QString t = grade.texto(linha, c.grade);
    if (c.segunda >= 0)
        t += u'-' + grade.texto(linha, c.segunda);
    // Padding an empty cell would print a row of zeros where the grid shows nothing. A joined text
    // holds at least the "-", so it is padded even when both cells are empty.
    if (c.zeros > 0 && !t.isEmpty())
        t = t.rightJustified(c.zeros, u'0');
    if (c.maximo > 0)
        t = t.left(c.maximo);
    return t;
}

} // namespace

QString linhaRazao(const DadosListagemGrade &d)
{
    return QStringLiteral("RAZAO SOCIAL .:") + d.razaoSocial;
}

QString linhaNota(const DadosListagemGrade &d)
{
    QString nota = QStringLiteral("NOTA FISCAL .:") + d.docFiscal;
    // The mask with no digit typed stands for no date, and the line then ends at the number.
    if (d.dataDocFiscal != u"__/__/____")
        nota += u'-' + d.dataDocFiscal;
    return nota;
}

void imprimirLinha(impressao::EscritorPagina &e, const QString &texto)
{
    e.imprimirNaColuna(0, texto, impressao::Linha::Terminada);
}

int imprimirGrade(impressao::EscritorPagina &e, const ListagemGrade &l, const DadosListagemGrade &d,
                  const ui::Grade &grade, const std::function<void()> &assuntos, const std::function<void()> &notas)
{
    impressao::DefinicaoListagem def;
    def.empresa = d.empresa;
    def.codigo = l.codigo.toString();
    // The count leaves the title block, the subjects and the filter lines out.
    def.transbordo = true;
    impressao::Listagem p(e, std::move(def));
    p.abrir();
    p.blocoTitulo(d.relatorio);
    if (assuntos)
        assuntos();

    // Bold stays on to the end of the document.
    e.definirFonte(QStringLiteral("Arial"), 8, e.negrito());
    if (notas)
        notas();
    const QString filtro = impressao::textoFiltroData(d.tipoData, d.colunaData, d.data, d.inicio, d.fim);
    if (!filtro.isEmpty())
        imprimirLinha(e, filtro);
    p.linhaRelatorio(d.acao, d.layout, d.agrupamento, d.ordenar, d.contagem);

    impressao::Secao s;
    for (const ColunaGrade &c : l.colunas)
        s.titulos.push_back({c.coluna, c.titulo.toString()});
    p.secao(std::move(s));
    // Row 0 is left out, so a grid of 11 rows gives 10 details; `r` serves both as the grid row
    // and as the item number.
    p.detalhe(grade.linhas() - 1, [&](int r) {
        if (l.omitirSemColuna1 && grade.texto(r, 1).isEmpty())
            return;
        std::vector<impressao::Campo> campos;
        campos.reserve(l.colunas.size());
        // A heading at 40 with `colunaItem` 43 has its items printed at 43; with -1 they fall back
        // to 40.
        for (const ColunaGrade &c : l.colunas)
            campos.push_back({c.colunaItem >= 0 ? c.colunaItem : c.coluna, item(c, grade, r)});
        impressao::imprimirCampos(e, campos);
    });
    return p.fechar();
}

} // namespace arv::relatorios
