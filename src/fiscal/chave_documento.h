#pragma once

#include "fiscal/formas.h"

#include <optional>

namespace arv::fiscal {

// The detail screens a stored fiscal document is shown in.
enum class VistaDocumento {
    NfePropriaEntrada, // FISCAL_SUBFRMNFe_PROPRIO_ENTRADA: own NF-e, entry
    NfePropriaSaida,   // FISCAL_SUBFRMNFe_PROPRIO_SAIDA: own NF-e, exit
    NfeTerceiro,       // FISCAL_SUBFRMNFe_TERCEIRO: NF-e received from another party
    NfsePropria,       // FISCAL_SUBFRMNFSe_PROPRIO_DETALHE: own service invoice
    NfseTerceiro,      // FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE: received service invoice
};

// One stored fiscal document, as the document search found it: what a detail
// screen is opened with and reads its document by. An NF-e is named by its
// fiscal number and the direction its header has; an own service invoice by its
// pre-note, a received one by its fiscal-file key.
struct ChaveDocumento {
    Emissor emissor = Emissor::Proprio;
    qint32 modelo = 0;              // IDmDF: 55 and 3 NF-e, 99 NFS-e
    std::optional<qint32> nrFiscal; // NR_FISCAL of an NF-e
    std::optional<qint32> tpNF;     // its direction: 0 entry, 1 exit
    std::optional<qint32> prNfse;   // PR_NFSe of an own service invoice
    std::optional<qint32> nrLcdf;   // NR_LCDF of a received service invoice

    bool operator==(const ChaveDocumento &) const = default;
};

// Models whose documents have a detail screen.
inline bool modeloNfe(qint64 modelo) { return modelo == 55 || modelo == 3; }
inline bool modeloNfse(qint64 modelo) { return modelo == 99; }

// The screen a key opens in; none for a model without one or a key that lacks
// the number its screen reads.
std::optional<VistaDocumento> vistaDoDocumento(const ChaveDocumento &chave);

} // namespace arv::fiscal
