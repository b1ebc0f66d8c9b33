#pragma once

#include "core/db/consulta.h"
#include "finance/ledger/tipos_razao.h"
#include "parties/pesquisa_partes_dados.h"

#include <QString>
#include <QStringList>

namespace arv::lancamentos {

// The posting screen's use of the shared party search: which register a kind
// reads (with the columns its set has), the conditions of the screen's mode,
// and how a party found is shown in the grid.

partes::RegistroPartes registroDoTipo(const TipoRazao &tipo);

// Conditions the screen's process and step add to the search: each utility step
// of the expenses with fiscal documents searches the providers of its own
// species; the branch-revenue steps leave the head offices out.
db::Consulta condicoesDoModo(qint32 prc, qint32 pse);

// The eight cells (CODIGO, RAZÃO SOCIAL, TIPO RAZÃO, TELEFONE, CONTATO PRINCIPAL,
// CIDADE-BAIRRO, ESTADO/UF, DOCUMENTO) of a party found, by the posting screen's rules.
QStringList celulasRazao(const partes::ParteEncontrada &p, qint32 prc, qint32 pse);

} // namespace arv::lancamentos
