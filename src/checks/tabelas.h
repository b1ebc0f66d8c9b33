#pragma once

#include "checks/regras.h"

namespace arv::verificacoes {

// The rule tables of the guards, in the order their rows are tried.

// Client registration (field Linha, Status).
const Tabela &tabelaStatusCliente();
// Supplier finance record by step (Linha: the supplier is live and has one).
const Tabela &tabelaStatusFornecedorFin();
// Supplier purchasing record by step (Linha: the supplier is live and has one).
const Tabela &tabelaStatusFornecedorCpra();

// Customer order before a step works on it (Linha, Status).
const Tabela &tabelaOccEstorno();
// Supplier purchase order by step (Linha, SituacaoRegistro, Status of its link).
const Tabela &tabelaStatusOcf();
// Supplier purchase order before finance's decision is reversed (Linha,
// SituacaoRegistro, Status of the order itself).
const Tabela &tabelaEstornoOcf();
// Purchase request by step (Linha, Status).
const Tabela &tabelaSolicitacaoCompra();

// Receiving protocol by step.
const Tabela &tabelaRmr();
// Shipping protocol by step (Linha, Status, TipoRmx, LimiteRmx).
const Tabela &tabelaRmx();
// Service order by step, pending return protocols of 347 and 348 first.
const Tabela &tabelaStatusOs();
// Exit-control protocol by step (Linha, TipoCtrls and Status of its first control).
const Tabela &tabelaProtocoloCtrls();

} // namespace arv::verificacoes
