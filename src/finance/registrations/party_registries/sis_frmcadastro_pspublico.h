#pragma once

#include "finance/registrations/party_registries/cadastro_prestador_sindicato.h"

namespace arv::cadastros {

// The registry of public-service providers (utilities), party type 17, in SIS_RS_PSPUBLICO.
class SIS_FRMCADASTRO_PSPUBLICO final : public CadastroPrestadorSindicato {
    Q_OBJECT

public:
    explicit SIS_FRMCADASTRO_PSPUBLICO(const db::Sessao &sessao, QWidget *pai = nullptr);

    static TipoPrestadorSindicato tipo();
};

// Opens it modally (menu "CADASTRO PS PUBLICO").
void abrirSisFrmCadastroPsPublico(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::cadastros
