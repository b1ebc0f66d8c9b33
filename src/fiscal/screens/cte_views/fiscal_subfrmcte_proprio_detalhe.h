#pragma once

#include "fiscal/screens/cte_views/vista_cte.h"

namespace arv::fiscal {

// The view's descriptor: identity, tags, tabs, frames and buttons with their rules.
const DescritorVista &descritorCtePropria();

// "CONSULTA - NOTA FISCAL" (form 686): the CT-e view over a transport document of the
// company's own issue, read by its fiscal number.
class FISCAL_SUBFRMCTe_PROPRIO_DETALHE final : public VistaCte {
    Q_OBJECT

public:
    explicit FISCAL_SUBFRMCTe_PROPRIO_DETALHE(const db::Sessao &sessao, QWidget *pai = nullptr);
};

// Opens the view modally with the document the search's key names; no screen of
// this program calls it.
void abrirCtePropria(const db::Sessao &sessao, const ChaveDocumento &chave, QWidget *pai);

} // namespace arv::fiscal
