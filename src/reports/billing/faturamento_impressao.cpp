// The six listings of the billing query: the pending billing files for every party
// and for one, and the billed documents in general, by party, by party and note,
// and by note; each printed from the grid the last search filled.
#include "reports/billing/faturamento_impressao.h"

#include "core/print/escritor_pagina.h"
#include "reports/billing/faturamento_filtros.h"

using namespace Qt::Literals::StringLiterals;

namespace arv::relatorios::faturamento {

namespace {

// Holds the listing layouts as constants built once at start-up, chooses among them and hands the
// chosen one to the shared grid printer. A caller first asks listagemDe for the layout of its
// step, report and grouping, then, unless that is nullptr, passes it to imprimirListagem with the
// screen's texts and the filled grid. The layouts name grid columns by index, so a change to a
// grid's column order must be carried into them.
const QStringView kCodigoGeral = u"0057-RDPDREPARO";
const QStringView kCodigoRazao = u"0058-RDPDREPARORS";

// The pending billing files (19-column grid).
const ListagemFaturamento kPendentes = {
    {u"RELATORIO_PDCIAARQRELFAT_FAT", u"L-0257-00059", kCodigoGeral, true,
     {{0, u"Item"}, {9, u"OS", 1, 0, -1, 6}, {18, u"Nome do Produto", 3, 28}, {58, u"PN CLIENTE", 4, 20},
      {79, u"CLIENTE", 10, 35}, {125, u"IDFat", 0}, {132, u"RMR", 8}, {141, u"CTRLI", 7}, {151, u"CCSP", 11},
      {158, u"NOTA ENTRADA", 9}, {185, u"Valor Fat", 5}, {200, u"SSERV", 17}, {208, u"SPS", 18, 3}}},
    Titulos::Nenhum};
// The party goes into a title line here, so there is no CLIENTE column. linhaErm is left out of
// the initializer and stays false.
const ListagemFaturamento kPendentesRazao = {
    {u"RELATORIO_PDCIAARQRELFAT_FAT_RS", u"L-0257-00060", kCodigoRazao, true,
     {{0, u"Item"}, {9, u"OS", 1, 0, -1, 6}, {18, u"Nome do Produto", 3, 75}, {88, u"PN CLIENTE", 4, 25},
      {115, u"IDFat", 0}, {125, u"RMR", 8}, {135, u"CTRLI", 7}, {145, u"CCSP", 11}, {155, u"NOTA ENTRADA", 9},
      {187, u"Valor Fat", 5}, {203, u"SSERV", 17}, {209, u"SPS", 18, 3}}},
    Titulos::Razao};

// The billed documents (28-column grid): the party listing adds the outgoing note
// and moves a few columns.
std::vector<ColunaGrade> documentos(bool razao)
{
    // The columns are appended from left to right: for the party listing NOTA SAIDA at 177 falls
    // between NR_FISCAL at 163 and NR ERM at 199.
    std::vector<ColunaGrade> c = {{0, u"Item"}, {9, u"NR FAT", 1}, {razao ? 17 : 18, u"NOTA ENTRADA", 4, 0, 5},
                                  {40, u"OCC", 7}, {razao ? 54 : 52, u"VL.SERV", 9}};
    const std::initializer_list<ColunaGrade> valores = {
        {64, u"VL.VENDA", 10},   {76, u"VL.FAT", 11},     {88, u"VL.FRETE", 12}, {100, u"VL.SEGURO", 13},
        {114, u"VL.OUTROS", 14}, {128, u"VL.DESC", 15},   {140, u"VL.RECEITA", 16}, {154, u"RMX", 17},
        {163, u"NR_FISCAL", 18}};
    c.insert(c.end(), valores);
    if (razao)
        c.push_back({177, u"NOTA SAIDA ", 19, 0, 20});
    c.push_back({199, u"NR ERM", 23, 0, -1, 0, razao ? 200 : -1});
    c.push_back({209, u"SPS", 26, 3});
    return c;
}

// The party listing alone prints the control protocol line.
ListagemFaturamento documentos(QStringView nome, QStringView etiqueta, Titulos titulos, bool razao)
{
    // The inner braces fill the ListagemGrade base, then come titulos and linhaErm. One flag thus
    // decides both the party columns and the protocol line.
    return {{nome, etiqueta, kCodigoRazao, true, documentos(razao)}, titulos, razao};
}

const ListagemFaturamento kGeral = documentos(u"RELATORIO_PDCIA_FATLOG_FATURAMENTO", u"L-0257-00066", Titulos::Nota, false);
const ListagemFaturamento kRazao =
    documentos(u"RELATORIO_PDCIA_FATLOG_FATURAMENTO_RS", u"L-0257-00063", Titulos::RazaoTotal, true);
// Takes razao as false although it is for a party: it keeps the general columns, without NOTA
// SAIDA, and prints no protocol line.
const ListagemFaturamento kRazaoNota =
    documentos(u"RELATORIO_PDCIA_FATLOG_FATURAMENTO_RSNF", u"L-0257-00064", Titulos::RazaoNota, false);
const ListagemFaturamento kNota =
    documentos(u"RELATORIO_PDCIA_FATLOG_FATURAMENTO_NF", u"L-0257-00065", Titulos::Nota, false);

void imprimirTitulos(impressao::EscritorPagina &e, Titulos t, const DadosImpressao &d)
{
    switch (t) {
    case Titulos::Nenhum: break;
    case Titulos::Razao: imprimirLinha(e, linhaRazao(d)); break;
    case Titulos::RazaoTotal: imprimirLinha(e, linhaRazao(d) + u" TOTAL R$.:"_s + d.total); break;
    case Titulos::RazaoNota:
        imprimirLinha(e, linhaRazao(d));
        imprimirLinha(e, linhaNota(d));
        break;
    case Titulos::Nota: imprimirLinha(e, linhaNota(d)); break;
    }
}

} // namespace

// The pointer refers to a constant of this file, so the caller must not delete it.
const ListagemFaturamento *listagemDe(qint32 pse, std::optional<qint32> cREL, const QString &agrupamento)
{
    if (!cREL)
        return nullptr;
    // The product narrows the rows; the listing is that of the other subjects.
    QStringList assuntos = agrupamento.split(u'+');
    // "RAZAO+PRODUTO" becomes "RAZAO", and "PRODUTO" alone leaves an empty list, read as "GERAL".
    // An empty grouping splits into one empty word, not into none, so it matches no listing. The
    // order of the words counts: "NOTA+RAZAO" matches nothing either.
    assuntos.removeAll(u"PRODUTO"_s);
    const QString sem = assuntos.isEmpty() ? u"GERAL"_s : assuntos.join(u'+');
    if (pse == passo::PENDENTES && *cREL == relatorio::PENDENTES) {
        if (sem == u"GERAL")
            return &kPendentes;
        return sem == u"RAZAO" ? &kPendentesRazao : nullptr;
    }
    // The fiscal records of step 7701 share the four document listings with step 7702. Step 7700
    // with report 105 fails both tests and gets nullptr.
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
    // Both lambdas capture by reference, so they are valid only while this call runs and must not
    // be kept by the grid printer.
    return imprimirGrade(e, l, d, grade, [&] { imprimirTitulos(e, l.titulos, d); }, [&] {
        if (l.linhaErm && !d.erm.isEmpty())
            e.imprimirNaColuna(4, u"ERM -.:"_s + d.erm, impressao::Linha::Terminada);
    });
}

} // namespace arv::relatorios::faturamento
