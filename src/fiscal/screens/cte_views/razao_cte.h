#pragma once

#include "fiscal/screens/view_grids/papeis_razao.h"

#include <QString>

#include <optional>
#include <utility>

class QWidget;

namespace arv::fiscal {

// The company's tax regime: the code (CRT) of its live fiscal configuration and
// the code's text; none without a configuration or a code.
struct RegimeTributario {
    QString CRT;
    QString REGIME_TRIBUTARIO;
};
std::optional<RegimeTributario> regimeDaEmpresa(qint32 empresa);

// The emitter and recipient panel of the CT-e views. The sides come from the
// role table; the document's party is read from the register of its type in the
// party-type map (an empty code or a type without a register: its side stays
// empty and nothing is read; a code with no row says "NAO HA DADOS NA TABELA !").
// The company is the document's own (CE; the signed-in one when it names none or
// one no longer in the register), read through its register like a party. A side shows the party kind
// (LBLTIPO_RS_Emit / LBLTIPO_RS_Dest; "EMPRESA" for the company) and the name
// (LBLEMITENTE / LBLDESTINATARIO: a branch by its branch name, else by its
// company name). The emitter's CNPJ is the emitter's own; the company, as
// emitter, adds its IE, CCM, UF, cUF and cMun; its tax regime stands on its side
// alone. Nothing is written for a side with nothing to show: the caller emptied
// the labels before.
void MOSTRAR_RAZAO_CTE(const PartesDocumento &d, qint32 empresaDaSessao, const EscritaRotulo &escrever,
                       QWidget *pai);

} // namespace arv::fiscal
