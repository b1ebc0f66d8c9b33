#pragma once

#include "finance/registrations/party_registries/cadastro_orgao_cartorio.h"

namespace arv::cadastros {

// The registry of notary offices, party type 18, in SIS_RS_CARTORIO.
class SIS_FRMCADASTRO_CARTORIO final : public CadastroOrgaoCartorio {
    Q_OBJECT

public:
    explicit SIS_FRMCADASTRO_CARTORIO(const db::Sessao &sessao, QWidget *pai = nullptr);

    static partes::DescritorCadastro descritor();

    QPushButton *BTCANCELAR;

protected:
    bool consisteNaAcao() const override;
    bool recusaDocumentoRepetido() const override;
};

// Opens it modally (menu "CADASTRO CARTORIOS").
void abrirSisFrmCadastroCartorio(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::cadastros
