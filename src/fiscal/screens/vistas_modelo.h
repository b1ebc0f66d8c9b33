#pragma once

#include "fiscal/screens/cte_views/vista_cte.h"
#include "fiscal/screens/nfce_views/vista_nfce.h"

namespace arv::fiscal {

// The NFC-e and CT-e views, "CONSULTA - NOTA FISCAL": the own and the received
// of each model are its one screen (VistaNfce, VistaCte) with a descriptor of
// their own, over the documents of their issuer.
const DescritorVista &descritorNfcePropria();  // form 682
const DescritorVista &descritorNfceTerceiro(); // form 683
const DescritorVista &descritorCtePropria();   // form 686
const DescritorVista &descritorCteTerceiro();  // form 687

// Open the view modally with the document the search's key names; no screen of
// this program calls them yet.
void abrirNfcePropria(const db::Sessao &sessao, const ChaveDocumento &chave, QWidget *pai);
void abrirNfceTerceiro(const db::Sessao &sessao, const ChaveDocumento &chave, QWidget *pai);
void abrirCtePropria(const db::Sessao &sessao, const ChaveDocumento &chave, QWidget *pai);
void abrirCteTerceiro(const db::Sessao &sessao, const ChaveDocumento &chave, QWidget *pai);

} // namespace arv::fiscal
