#include "reports/registry/relatorio_cadastro_impressao.h"

#include "core/print/escritor_pagina.h"
#include "core/print/listagem.h"
#include "core/ui/grade.h"

namespace arv::relatorios::cadastro {

namespace {

using impressao::Linha;

// The service order's number with six digits.
QString numeroOs(const QString &os)
{
    bool ok = false;
    const qint64 n = os.toLongLong(&ok);
    return ok ? QStringLiteral("%1").arg(n, 6, 10, QChar(u'0')) : os;
}

} // namespace

const ListagemPendencias &listagemReparo()
{
    static const ListagemPendencias l = {
        u"RELATORIO_PDCIAREPARO", u"S720142", u"0057-RDPDREPARO", false,
        {{0, 0, u"Item"},           {9, 9, u"OS", 1},          {18, 18, u"Nome do Produto", 3, 28},
         {58, 58, u"PN CLIENTE", 4, 20}, {79, 79, u"CLIENTE", 10, 35}, {125, 125, u"DM", 12},
         {131, 131, u"RMR", 8},     {141, 141, u"CTRLI", 6},   {151, 151, u"NR SERIE", 5, 159},
         {171, 171, u"CCSP", 11},   {177, 177, u"SETOR", 15, 7}, {187, 187, u"Sit Item", 13, 10},
         {203, 203, u"SPS", 16},    {209, 209, u"DIAS", 17}}};
    return l;
}

const ListagemPendencias &listagemFiscalSaida()
{
    static const ListagemPendencias l = {
        u"RELATORIO_PDCIAFISCALSAIDA_RSNF", u"S720173", u"0051-RDPDFISCALRSNF", true,
        {{0, 0, u"Item"},            {6, 6, u"OS", 1},          {15, 15, u"Nome do Produto", 3, 35},
         {55, 55, u"PN CLIENTE", 4, 25}, {76, 76, u"DM", 12},     {80, 80, u"PRNFE", 7},
         {90, 90, u"RMR", 8},        {100, 100, u"CTRLI", 6},   {110, 110, u"NR SERIE", 5, 10},
         {123, 123, u"NFE", 9, 9},   {136, 138, u"CCSP", 11},   {143, 143, u"SETOR", 15, 7},
         {153, 153, u"OCC", 14},     {170, 170, u"RME/RMX", 18}, {186, 186, u"Sit Item", 13, 10},
         {203, 203, u"SPS", 16},     {208, 208, u"DIAS", 17}}};
    return l;
}

int imprimirPendencias(impressao::EscritorPagina &e, const ListagemPendencias &l, const DadosPendencias &d,
                       const ui::Grade &grade)
{
    impressao::DefinicaoListagem def;
    def.empresa = d.empresa;
    def.codigo = l.codigo.toString();
    // The line count starts at 15 and breaks past 53.
    def.orcamento = impressao::Orcamento::porContagem(15, 53);
    impressao::Listagem p(e, std::move(def));
    p.abrir();
    p.blocoTitulo(d.relatorio);
    if (l.cabecalhoCliente) {
        e.imprimirNaColuna(0, QStringLiteral("RAZAO SOCIAL .:") + d.razaoSocial, Linha::Terminada);
        QString nota = QStringLiteral("NOTA FISCAL .:") + d.nota;
        if (d.dataNota != u"__/__/____")
            nota += u'-' + d.dataNota;
        e.imprimirNaColuna(0, nota, Linha::Terminada);
    }
    e.definirFonte(QStringLiteral("Arial"), 8, e.negrito());
    const QString filtro = impressao::textoFiltroData(d.tipoData, d.colunaData, d.data, d.inicio, d.fim);
    if (!filtro.isEmpty())
        e.imprimirNaColuna(0, filtro, Linha::Terminada);
    p.linhaRelatorio(d.acao, d.layout, d.agrupamento, d.ordenar, d.contagem);

    impressao::Secao s;
    for (const ColunaPendencia &c : l.colunas)
        s.titulos.push_back({c.titulo, c.texto.toString()});
    p.secao(std::move(s));
    // The item number is the row's own: a row left out keeps its number.
    p.detalhe(grade.linhas() - 1, [&](int r) {
        if (grade.texto(r, 1).isEmpty())
            return;
        std::vector<impressao::Campo> campos;
        campos.reserve(l.colunas.size());
        for (const ColunaPendencia &c : l.colunas) {
            QString t = c.grade < 0 ? QString::number(r) : grade.texto(r, c.grade);
            if (c.grade == 1)
                t = numeroOs(t);
            if (c.maximo > 0)
                t = t.left(c.maximo);
            campos.push_back({c.celula, t});
        }
        impressao::imprimirCampos(e, campos);
    });
    return p.fechar();
}

} // namespace arv::relatorios::cadastro
