#pragma once

#include "finance/registrations/party_registries/cadastro_srs.h"

namespace arv::cadastros {

// The credit-restriction bodies whose findings the client credit file records
// (SIS_SRS_ORGAORESTRICAO).
class SIS_FRMCADASTRO_ORGAORESTRICAO final : public CadastroSrs {
    Q_OBJECT

public:
    explicit SIS_FRMCADASTRO_ORGAORESTRICAO(const db::Sessao &sessao, QWidget *pai = nullptr);

    static DescritorSrs descritor();
};

// Opens it modally (the client credit file's "CADASTRO DE ORGÃO DE RESTRIÇÃO").
void abrirSisFrmCadastroOrgaoRestricao(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::cadastros
