#pragma once

#include "fiscal/screens/nfce_views/vista_nfce.h"

namespace arv::fiscal {

// The view's descriptor: identity, tags, tabs, frames and buttons with their rules.
const DescritorVista &descritorNfcePropria();

// "CONSULTA - NOTA FISCAL" (form 682): the NFC-e view over a consumer invoice
// of the company's own issue, read by its fiscal number.
class FISCAL_SUBFRMNFCe_PROPRIO_DETALHE final : public VistaNfce {
    Q_OBJECT

public:
    explicit FISCAL_SUBFRMNFCe_PROPRIO_DETALHE(const db::Sessao &sessao, QWidget *pai = nullptr);
};

// Opens the view modally with the document the search's key names; no screen of
// this program calls it yet.
void abrirNfcePropria(const db::Sessao &sessao, const ChaveDocumento &chave, QWidget *pai);

} // namespace arv::fiscal
