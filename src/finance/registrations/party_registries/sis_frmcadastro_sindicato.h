#pragma once

#include "finance/registrations/party_registries/cadastro_prestador_sindicato.h"

namespace arv::cadastros {

// The registry of unions, party type 25, in SIS_RS_SINDICATO.
class SIS_FRMCADASTRO_SINDICATO final : public CadastroPrestadorSindicato {
    Q_OBJECT

public:
    explicit SIS_FRMCADASTRO_SINDICATO(const db::Sessao &sessao, QWidget *pai = nullptr);

    static TipoPrestadorSindicato tipo();
};

// Opens it modally (menu "CADASTRO SINDICATO").
void abrirSisFrmCadastroSindicato(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::cadastros
