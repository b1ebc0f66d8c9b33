/*
 * Works out the taxes, withholdings, net value and payable of a service amount. The rates are
 * first rounded as the billing view shows them, then every tax is taken from the same base and
 * rounded on its own, and the withheld sums and totals are built from those rounded amounts, so
 * they agree with what is displayed.
 */
#include "purchasing/ctrlepf/impostos_ctrlepf.h"

namespace arv::compras {

using texto::Arredondamento;
using texto::Dinheiro;
using texto::Taxa;

namespace {

Taxa emDuasCasas(Taxa t)
{
    // Division truncates towards zero, so the sign comes off before the half is added: 12350
    // (1,2350) gives 124 and returns 12400, while -12350 returns -12400.
    const qint64 v = t.dezMilesimos();
    const qint64 centesimos = v >= 0 ? (v + 50) / 100 : -((-v + 50) / 100);
    return Taxa::deDezMilesimos(centesimos * 100);
}

Dinheiro imposto(Dinheiro base, Taxa pct)
{
    return base.percentual(pct, Arredondamento::MetadeParaCima);
}

} // namespace

AliquotasServico aliquotasComoMostradas(const AliquotasServico &a)
{
    return {a.pPIS, a.pCofins, emDuasCasas(a.pISS), emDuasCasas(a.pCSLL), emDuasCasas(a.pIRPJ), emDuasCasas(a.pINSS)};
}

ImpostosServico calcularImpostosServico(Dinheiro base, const AliquotasServico &aliquotas, bool reterFederal,
                                        bool reterIss)
{
    const AliquotasServico a = aliquotasComoMostradas(aliquotas);
    ImpostosServico r;
    r.base = base;
    r.iss = imposto(base, a.pISS);
    r.pis = imposto(base, a.pPIS);
    r.cofins = imposto(base, a.pCofins);
    r.csll = imposto(base, a.pCSLL);
    r.irrf = imposto(base, a.pIRPJ);
    r.inss = imposto(base, a.pINSS);
    if (reterFederal) {
        r.pisRetido = r.pis;
        r.cofinsRetido = r.cofins;
        r.csllRetido = r.csll;
    }
    r.retencaoFederal = r.pisRetido + r.cofinsRetido + r.csllRetido;
    r.issRetido = reterIss ? r.iss : Dinheiro();
    r.liquido = base - (r.issRetido + r.retencaoFederal + r.descontoCondicionado + r.descontoIncondicionado);
    // Small withholdings (10,00 or less) are not taken from the supplier's payable.
    r.despesa = reterFederal && r.retencaoFederal > Dinheiro::deReais(10) ? base - r.retencaoFederal : base;
    return r;
}

} // namespace arv::compras
