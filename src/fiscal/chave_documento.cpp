/*
 * Picks the detail screen for a stored document key from its model, issuer and direction, and
 * answers nullopt when the number that screen reads is missing.
 */
#include "fiscal/chave_documento.h"

namespace arv::fiscal {

std::optional<VistaDocumento> vistaDoDocumento(const ChaveDocumento &chave)
{
    const bool proprio = chave.emissor == Emissor::Proprio;
    if (modeloNfe(chave.modelo)) {
        if (!chave.nrFiscal)
            return std::nullopt;
        if (!proprio)
            return VistaDocumento::NfeTerceiro;
        // An own NF-e's screen is the one of its direction.
        if (chave.tpNF == 0)
            return VistaDocumento::NfePropriaEntrada;
        if (chave.tpNF == 1)
            return VistaDocumento::NfePropriaSaida;
        // A missing direction lands here too, since an empty optional equals neither 0 nor 1.
        return std::nullopt;
    }
    if (modeloNfse(chave.modelo)) {
        if (proprio && chave.prNfse)
            return VistaDocumento::NfsePropria;
        if (!proprio && chave.nrLcdf)
            return VistaDocumento::NfseTerceiro;
    }
    return std::nullopt;
}

} // namespace arv::fiscal
