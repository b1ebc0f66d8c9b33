#pragma once

#include <QString>

#include <optional>

namespace arv::fiscal {

// The document an own NF-e view has on screen, as the grids it hosts read it.
class NotaNaVista {
public:
    virtual ~NotaNaVista() = default;
    // Its fiscal number (LBLNR_FISCAL); empty before a document is taken.
    virtual std::optional<qint32> numeroFiscal() const = 0;
    // Its NF-e type (LBLtpNF): "1" for an outgoing document.
    virtual QString tipoNota() const = 0;
};

} // namespace arv::fiscal
