// The six listings of the billing query: the pending billing files for every party
// and for one, and the billed documents in general, by party, by party and note,
// and by note; each printed from the grid the last search filled.
#include "reports/billing/faturamento_impressao.h"

#include "core/print/escritor_pagina.h"
#include "core/print/listagem.h"
#include "core/ui/grade.h"
#include "reports/billing/faturamento_filtros.h"

using namespace Qt::Literals::StringLiterals;

namespace arv::relatorios::faturamento {

namespace {

using impressao::Linha;

const QStringView kCodigoGeral = u"0057-RDPDREPARO";
const QStringView kCodigoRazao = u"0058-RDPDREPARORS";

// The pending billing files (19-column grid).
const ListagemFaturamento kPendentes = {
    u"RELATORIO_PDCIAARQRELFAT_FAT", u"L-0257-00059", kCodigoGeral, Titulos::Nenhum, false,
    {{0, u"Item"}, {9, u"OS", 1, -1, 0, 6}, {18, u"Nome do Produto", 3, -1, 28}, {58, u"PN CLIENTE", 4, -1, 20},
     {79, u"CLIENTE", 10, -1, 35}, {125, u"IDFat", 0}, {132, u"RMR", 8}, {141, u"CTRLI", 7}, {151, u"CCSP", 11},
     {158, u"NOTA ENTRADA", 9}, {185, u"Valor Fat", 5}, {200, u"SSERV", 17}, {208, u"SPS", 18, -1, 3}}};
const ListagemFaturamento kPendentesRazao = {
    u"RELATORIO_PDCIAARQRELFAT_FAT_RS", u"L-0257-00060", kCodigoRazao, Titulos::Razao, false,
    {{0, u"Item"}, {9, u"OS", 1, -1, 0, 6}, {18, u"Nome do Produto", 3, -1, 75}, {88, u"PN CLIENTE", 4, -1, 25},
     {115, u"IDFat", 0}, {125, u"RMR", 8}, {135, u"CTRLI", 7}, {145, u"CCSP", 11}, {155, u"NOTA ENTRADA", 9},
     {187, u"Valor Fat", 5}, {203, u"SSERV", 17}, {209, u"SPS", 18, -1, 3}}};

// The billed documents (28-column grid): the party listing adds the outgoing note
// and moves a few columns.
std::vector<ColunaImpressa> documentos(bool razao)
{
    std::vector<ColunaImpressa> c = {{0, u"Item"}, {9, u"NR FAT", 1}, {razao ? 17 : 18, u"NOTA ENTRADA", 4, 5},
                                     {40, u"OCC", 7}, {razao ? 54 : 52, u"VL.SERV", 9}};
    const std::initializer_list<ColunaImpressa> valores = {
        {64, u"VL.VENDA", 10},   {76, u"VL.FAT", 11},     {88, u"VL.FRETE", 12}, {100, u"VL.SEGURO", 13},
        {114, u"VL.OUTROS", 14}, {128, u"VL.DESC", 15},   {140, u"VL.RECEITA", 16}, {154, u"RMX", 17},
        {163, u"NR_FISCAL", 18}};
    c.insert(c.end(), valores);
    if (razao)
        c.push_back({177, u"NOTA SAIDA ", 19, 20});
    c.push_back({199, u"NR ERM", 23, -1, 0, 0, razao ? 200 : -1});
    c.push_back({209, u"SPS", 26, -1, 3});
    return c;
}

const ListagemFaturamento kGeral = {u"RELATORIO_PDCIA_FATLOG_FATURAMENTO", u"L-0257-00066", kCodigoRazao,
                                    Titulos::Nota, false, documentos(false)};
const ListagemFaturamento kRazao = {u"RELATORIO_PDCIA_FATLOG_FATURAMENTO_RS", u"L-0257-00063", kCodigoRazao,
                                    Titulos::RazaoTotal, true, documentos(true)};
const ListagemFaturamento kRazaoNota = {u"RELATORIO_PDCIA_FATLOG_FATURAMENTO_RSNF", u"L-0257-00064", kCodigoRazao,
                                        Titulos::RazaoNota, false, documentos(false)};
const ListagemFaturamento kNota = {u"RELATORIO_PDCIA_FATLOG_FATURAMENTO_NF", u"L-0257-00065", kCodigoRazao,
                                   Titulos::Nota, false, documentos(false)};

QString linhaNota(const DadosImpressao &d)
{
    QString nota = u"NOTA FISCAL .:"_s + d.docFiscal;
    if (d.dataDocFiscal != u"__/__/____")
        nota += u'-' + d.dataDocFiscal;
    return nota;
}

void imprimirTitulos(impressao::EscritorPagina &e, Titulos t, const DadosImpressao &d)
{
    const QString razao = u"RAZAO SOCIAL .:"_s + d.razaoSocial;
    switch (t) {
    case Titulos::Nenhum: break;
    case Titulos::Razao: e.imprimirNaColuna(0, razao, Linha::Terminada); break;
    case Titulos::RazaoTotal: e.imprimirNaColuna(0, razao + u" TOTAL R$.:"_s + d.total, Linha::Terminada); break;
    case Titulos::RazaoNota:
        e.imprimirNaColuna(0, razao, Linha::Terminada);
        e.imprimirNaColuna(0, linhaNota(d), Linha::Terminada);
        break;
    case Titulos::Nota: e.imprimirNaColuna(0, linhaNota(d), Linha::Terminada); break;
    }
}

QString item(const ColunaImpressa &c, const ui::Grade &grade, int linha)
{
    if (c.grade < 0)
        return QString::number(linha);
    QString t = grade.texto(linha, c.grade);
    if (c.segunda >= 0)
        t += u'-' + grade.texto(linha, c.segunda);
    if (c.zeros > 0 && !t.isEmpty())
        t = t.rightJustified(c.zeros, u'0');
    if (c.maximo > 0)
        t = t.left(c.maximo);
    return t;
}

} // namespace

const ListagemFaturamento *listagemDe(qint32 pse, std::optional<qint32> cREL, const QString &agrupamento)
{
    if (!cREL)
        return nullptr;
    // The product narrows the rows; the listing is that of the other subjects.
    QStringList assuntos = agrupamento.split(u'+');
    assuntos.removeAll(u"PRODUTO"_s);
    const QString sem = assuntos.isEmpty() ? u"GERAL"_s : assuntos.join(u'+');
    if (pse == passo::PENDENTES && *cREL == relatorio::PENDENTES) {
        if (sem == u"GERAL")
            return &kPendentes;
        return sem == u"RAZAO" ? &kPendentesRazao : nullptr;
    }
    const bool documentos = (pse == passo::FISCAL && *cREL == relatorio::FISCAL)
                            || (pse == passo::FATURADOS
                                && (*cREL == relatorio::FATURADOS || *cREL == relatorio::FATURADOS_TODOS));
    if (!documentos)
        return nullptr;
    if (sem == u"GERAL")
        return &kGeral;
    if (sem == u"RAZAO")
        return &kRazao;
    if (sem == u"RAZAO+NOTA")
        return &kRazaoNota;
    return sem == u"NOTA" ? &kNota : nullptr;
}

int imprimirListagem(impressao::EscritorPagina &e, const ListagemFaturamento &l, const DadosImpressao &d,
                     const ui::Grade &grade)
{
    impressao::DefinicaoListagem def;
    def.empresa = d.empresa;
    def.codigo = l.codigo.toString();
    // The line count starts at 15 and breaks past 53: 38 rows on page 1, 54 after.
    def.orcamento = impressao::Orcamento::porContagem(15, 53);
    impressao::Listagem p(e, std::move(def));
    p.abrir();
    p.blocoTitulo(d.opcao);
    imprimirTitulos(e, l.titulos, d);

    // Bold stays on to the end of the document.
    e.definirFonte(u"Arial"_s, 8, e.negrito());
    if (l.linhaErm && !d.erm.isEmpty())
        e.imprimirNaColuna(4, u"ERM -.:"_s + d.erm, Linha::Terminada);
    const QString filtro = impressao::textoFiltroData(d.tipoData, d.colunaData, d.data, d.inicio, d.fim);
    if (!filtro.isEmpty())
        e.imprimir(filtro);
    p.linhaRelatorio(d.acao, d.variante, d.agrupamento, d.ordenar, d.contagem);

    impressao::Secao s;
    for (const ColunaImpressa &c : l.colunas)
        s.titulos.push_back({c.coluna, c.titulo.toString()});
    p.secao(std::move(s));
    // A row without a value in column 1 prints nothing but keeps its item number.
    p.detalhe(grade.linhas() - 1, [&](int r) {
        if (grade.texto(r, 1).isEmpty())
            return;
        std::vector<impressao::Campo> campos;
        campos.reserve(l.colunas.size());
        for (const ColunaImpressa &c : l.colunas)
            campos.push_back({c.colunaItem >= 0 ? c.colunaItem : c.coluna, item(c, grade, r)});
        impressao::imprimirCampos(e, campos);
    });
    return p.fechar();
}

} // namespace arv::relatorios::faturamento
