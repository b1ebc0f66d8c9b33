/*
 * Keeps two pending-item listings as fixed tables and prints either one through the shared grid
 * printer, with the chosen table also deciding whether party and note lines are added.
 */
#include "reports/registry/relatorio_cadastro_impressao.h"

namespace arv::relatorios::cadastro {

const ListagemPendencias &listagemReparo()
{
    // The number after a title is the item list's column, counted from 0: 3 is the product name,
    // 17 "DIAS". If listarPendencias reorders its columns, both tables must follow.
    static const ListagemPendencias l = {
        {u"RELATORIO_PDCIAREPARO", u"S720142", u"0057-RDPDREPARO", true,
         {{0, u"Item"},           {9, u"OS", 1, 0, -1, 6}, {18, u"Nome do Produto", 3, 28},
          {58, u"PN CLIENTE", 4, 20}, {79, u"CLIENTE", 10, 35}, {125, u"DM", 12},
          {131, u"RMR", 8},       {141, u"CTRLI", 6},      {151, u"NR SERIE", 5, 159},
          {171, u"CCSP", 11},     {177, u"SETOR", 15, 7},  {187, u"Sit Item", 13, 10},
          {203, u"SPS", 16},      {209, u"DIAS", 17}}},
        false};
    return l;
}

const ListagemPendencias &listagemFiscalSaida()
{
    // No column here takes the client (10 in the other table), so the closing true asks for the
    // heading lines instead.
    static const ListagemPendencias l = {
        {u"RELATORIO_PDCIAFISCALSAIDA_RSNF", u"S720173", u"0051-RDPDFISCALRSNF", true,
         {{0, u"Item"},            {6, u"OS", 1, 0, -1, 6},  {15, u"Nome do Produto", 3, 35},
          {55, u"PN CLIENTE", 4, 25}, {76, u"DM", 12},        {80, u"PRNFE", 7},
          {90, u"RMR", 8},         {100, u"CTRLI", 6},       {110, u"NR SERIE", 5, 10},
          {123, u"NFE", 9, 9},     {136, u"CCSP", 11, 0, -1, 0, 138}, {143, u"SETOR", 15, 7},
          {153, u"OCC", 14},       {170, u"RME/RMX", 18},    {186, u"Sit Item", 13, 10},
          {203, u"SPS", 16},       {208, u"DIAS", 17}}},
        true};
    return l;
}

int imprimirPendencias(impressao::EscritorPagina &e, const ListagemPendencias &l, const DadosPendencias &d,
                       const ui::Grade &grade)
{
    // The lambda refers to this call's arguments, so it must not outlive the call.
    return imprimirGrade(e, l, d, grade, [&] {
        if (!l.cabecalhoCliente)
            return;
        imprimirLinha(e, linhaRazao(d));
        imprimirLinha(e, linhaNota(d));
    });
}

} // namespace arv::relatorios::cadastro
