#pragma once

#include "parties/registries/cadastro_razao.h"

namespace arv::cadastros {

// The registry of real-estate agents, party type 24, in SIS_RS_AGIMOBILIARIO: a
// company or a person, as its species says.
class SIS_FRMCADASTRO_AGENTEIMOBILIARIO final : public partes::CadastroRazao {
    Q_OBJECT

public:
    explicit SIS_FRMCADASTRO_AGENTEIMOBILIARIO(const db::Sessao &sessao, QWidget *pai = nullptr);

    static partes::DescritorCadastro descritor();
};

// Opens it modally (menu "CADASTRO AGENTE IMOBILIARIO").
void abrirSisFrmCadastroAgenteImobiliario(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::cadastros
