/*
 * Lays out an empty grid for pick-ups from one constant table of headings, widths and alignments.
 */
#include "fiscal/screens/view_grids/grade_coleta.h"

#include "core/ui/grade.h"

namespace arv::fiscal {

namespace {

using A = ui::Grade::Alinhamento;

// A view that fills the grid must give its cells in this order, since position alone ties a cell
// to its heading.
constexpr ui::Grade::Cabecalho kColeta[] = {
    {u"COLETA", 1000, A::CentroCentro},
    {u"DATA EMISSAO", 1300, A::CentroCentro},
    {u"HORA EMISSAO", 1400, A::CentroCentro},
    {u"PROTOCOLO COLETA ", 1800, A::CentroCentro},
    {u"DATA/HORA COLETA", 1800, A::CentroCentro},
    {u"RAZAO SOCIAL", 3000, A::CentroCentro},
    {u"COD.RAZAO", 1000, A::CentroCentro},
    {u"TRANSPORTADORA", 2500, A::CentroCentro},
    {u"COD.TRANSP", 1300, A::CentroCentro},
    {u"QTDE VOLUME", 1500, A::CentroCentro},
    {u"ESPECIE VOLUME", 1500, A::CentroCentro},
    {u"PESO", 900, A::CentroCentro},
    {u"DIMENSAO", 1100, A::CentroCentro},
    {u"NR RETIRA", 1500, A::CentroCentro},
    {u"DATA RETIRADA", 1200, A::EsquerdaCentro},
    {u"STATUS COLETA", 2500, A::EsquerdaCentro},
};

} // namespace

void AJUSTAR_GRIDFISCAL_ERM(ui::Grade &grade)
{
    grade.montarDeNovo(kColeta);
    // Makes the grid visible even if the screen had hidden it before.
    grade.show();
}

} // namespace arv::fiscal
