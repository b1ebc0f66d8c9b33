#pragma once

#include "core/text/dinheiro.h"
#include "core/text/taxa.h"

namespace arv::compras {

// The company's service-tax rates in percent, as the configuration stores them.
struct AliquotasServico {
    texto::Taxa pPIS;
    texto::Taxa pCofins;
    texto::Taxa pISS;
    texto::Taxa pCSLL;
    texto::Taxa pIRPJ;
    texto::Taxa pINSS;
};

// The rates as the billing view shows them and uses them: PIS and COFINS with
// four decimals, the others rounded half up to two.
AliquotasServico aliquotasComoMostradas(const AliquotasServico &a);

// Everything the billing view shows of a repairer's service invoice, and what
// the posting writes.
struct ImpostosServico {
    texto::Dinheiro base;            // value of the ticked controls: base of every tax
    texto::Dinheiro iss, pis, cofins, csll, irrf, inss;
    texto::Dinheiro issRetido;       // "( - ) ISS Retido"
    texto::Dinheiro pisRetido, cofinsRetido, csllRetido;
    texto::Dinheiro retencaoFederal; // PIS + COFINS + CSLL withheld
    texto::Dinheiro descontoCondicionado, descontoIncondicionado; // always 0,00
    texto::Dinheiro liquido;         // "(= )Valor Liquido ": base less the ISS and federal withheld
    texto::Dinheiro despesa;         // value of the payable
};

// One computation from the base, the rates (already as shown) and the two
// choices ("RETER IMPOSTO NA FONTE" and "ISS-RETER"); each tax is rate x base /
// 100 rounded half up to the cent. The federal withholding lowers the payable
// only when it is above 10,00; the ISS withheld lowers the net value, never the
// payable; IRRF and INSS are shown and never withheld.
ImpostosServico calcularImpostosServico(texto::Dinheiro base, const AliquotasServico &aliquotas, bool reterFederal,
                                        bool reterIss);

} // namespace arv::compras
