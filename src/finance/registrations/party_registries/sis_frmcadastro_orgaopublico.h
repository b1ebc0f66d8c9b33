#pragma once

#include "finance/registrations/party_registries/cadastro_orgao_cartorio.h"

namespace arv::cadastros {

// The registry of public bodies, party type 5, in SIS_RS_ORGAOPUBLICO.
class SIS_FRMCADASTRO_ORGAOPUBLICO final : public CadastroOrgaoCartorio {
    Q_OBJECT

public:
    explicit SIS_FRMCADASTRO_ORGAOPUBLICO(const db::Sessao &sessao, QWidget *pai = nullptr);

    static partes::DescritorCadastro descritor();

protected:
    bool consisteNaAcao() const override;
    bool recusaDocumentoRepetido() const override;
};

// Opens it modally (menu "CADASTRO ORGÃO PUBLICO").
void abrirSisFrmCadastroOrgaoPublico(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::cadastros
