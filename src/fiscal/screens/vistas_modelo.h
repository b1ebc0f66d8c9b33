#pragma once

#include "fiscal/screens/cte_views/vista_cte.h"
#include "fiscal/screens/nfce_views/vista_nfce.h"

namespace arv::fiscal {

// The NFC-e and CT-e views, "CONSULTA - NOTA FISCAL": the own and the received
// of each model are its one screen (VistaNfce, VistaCte) with a descriptor of
// their own (forms 682 and 683, 686 and 687), over the documents of their issuer.

// Open the view modally with the document the search's key names; no screen of
// this program calls them yet.
void abrirNfcePropria(const db::Sessao &sessao, const ChaveDocumento &chave, QWidget *pai);
void abrirNfceTerceiro(const db::Sessao &sessao, const ChaveDocumento &chave, QWidget *pai);
void abrirCtePropria(const db::Sessao &sessao, const ChaveDocumento &chave, QWidget *pai);
void abrirCteTerceiro(const db::Sessao &sessao, const ChaveDocumento &chave, QWidget *pai);

} // namespace arv::fiscal
