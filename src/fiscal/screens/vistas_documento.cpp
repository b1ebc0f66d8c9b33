/*
 * Maps each kind of document view to the function that opens its screen, so callers need not
 * include the individual screens.
 */
#include "fiscal/screens/vistas_documento.h"

#include "fiscal/screens/own_entry_nfe/fiscal_subfrmnfe_proprio_entrada.h"
#include "fiscal/screens/nfse_views/fiscal_subfrmnfse_proprio_detalhe.h"
#include "fiscal/screens/nfse_views/fiscal_subfrmnfse_terceiro_detalhe.h"
#include "fiscal/screens/own_nfe_exit/fiscal_subfrmnfe_proprio_saida.h"
#include "fiscal/screens/received_nfe/fiscal_subfrmnfe_terceiro.h"

namespace arv::fiscal {

AbridorVista abridorDaVista(VistaDocumento vista)
{
    // Each detail screen puts its opener here as it becomes part of the program.
    switch (vista) {
    case VistaDocumento::NfePropriaEntrada: return abrirNfePropriaEntrada;
    case VistaDocumento::NfePropriaSaida: return abrirNfePropriaSaida;
    case VistaDocumento::NfeTerceiro: return abrirNfeTerceiro;
    case VistaDocumento::NfsePropria: return abrirNfsePropria;
    case VistaDocumento::NfseTerceiro: return abrirNfseTerceiro;
    }
    // A value outside the listed cases yields an empty std::function. Callers must test it first,
    // since calling an empty one throws std::bad_function_call.
    return {};
}

} // namespace arv::fiscal
