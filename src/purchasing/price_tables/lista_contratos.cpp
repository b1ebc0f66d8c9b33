/*
 * Sets up the columns of two grids: the contract list, in either of its layouts, and the list of a
 * contract's priced products. Only headings are laid out here, so code that adds rows must supply
 * cells in the same column order.
 */
#include "purchasing/price_tables/lista_contratos.h"

#include "core/ui/grade.h"

namespace arv::compras::precos {

void ajustarGradeContratos(ui::Grade *grade, LeiauteContratos leiaute)
{
    using A = ui::Grade::Alinhamento;
    const bool inicio = leiaute == LeiauteContratos::Inicio;
    // Built on each call because the third column depends on the layout: Inicio gives width 2500,
    // centred, and Resultado gives 3500, left aligned.
    const ui::Grade::Cabecalho colunas[] = {
        {u"NR_CONTRATO", 1800, A::CentroCentro},
        {u"CONTRATO", 2500, A::CentroCentro},
        {u"TIPO DE CONTRATO", inicio ? 2500 : 3500, inicio ? A::CentroCentro : A::EsquerdaCentro},
        {u"INICIO", 1200, A::EsquerdaCentro},
        {u"FIM", 1200, A::EsquerdaCentro},
        {u"CLIENTE", 4500, A::CentroCentro},
        {u"TIPO OPERAÇÃO", 2000, A::CentroCentro},
        {u"FORMA OPERAÇÃO", 2000, A::CentroCentro},
        {u"OPERAÇÃO FINANCEIRA", 2000, A::CentroCentro},
        {u"MADALIDADE FRETE", 3000, A::CentroCentro},
        {u"TIPO FRETE", 3000, A::CentroCentro},
        {u"TRANSPORTADORA", 5000, A::CentroCentro},
        {u"EMISSÃO", 1200, A::CentroCentro},
        {u"STATUS DO CONTRATO", 2500, A::CentroCentro}};
    grade->definirCabecalhos(colunas);
    grade->definirLinhaAtual(0);
}

void ajustarGradePrecos(ui::Grade *grade)
{
    using A = ui::Grade::Alinhamento;
    // CODPROD stands at index 7 counting from ID as 0, which kColunaPrecoCodprod repeats;
    // inserting or moving a column before it means changing that constant too.
    static constexpr ui::Grade::Cabecalho colunas[] = {
        {u"ID", 1000, A::CentroCentro},           {u"CODIGO", 1000, A::CentroCentro},
        {u"NOME DO PRODUTO", 5000, A::EsquerdaCentro}, {u"PN CLIENTE", 3000, A::EsquerdaCentro},
        {u"VALOR SERVIÇO", 1800, A::EsquerdaCentro}, {u"VALOR VENDA", 1800, A::CentroCentro},
        {u"VALOR FATURAMENTO", 2000, A::CentroCentro}, {u"CODPROD", 1000, A::CentroCentro},
        {u"cFamPROD", 1000, A::CentroCentro},     {u"FAMILIA", 2500, A::EsquerdaCentro}};
    grade->montarDeNovo(colunas);
}

} // namespace arv::compras::precos
