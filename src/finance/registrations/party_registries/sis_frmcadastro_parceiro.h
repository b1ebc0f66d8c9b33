#pragma once

#include "finance/registrations/party_registries/cadastro_srs.h"

namespace arv::cadastros {

// The business partners whose findings the client credit file records
// (SIS_SRS_PARCEIRO), each tied to a client, supplier, carrier or accounting
// office, or to no party.
class SIS_FRMCADASTRO_PARCEIRO final : public CadastroSrs {
    Q_OBJECT

public:
    explicit SIS_FRMCADASTRO_PARCEIRO(const db::Sessao &sessao, QWidget *pai = nullptr);

    static DescritorSrs descritor();
};

// Opens it modally (the client credit file's "CADASTRO DE PARCEIROS COMERCIAIS").
void abrirSisFrmCadastroParceiro(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::cadastros
