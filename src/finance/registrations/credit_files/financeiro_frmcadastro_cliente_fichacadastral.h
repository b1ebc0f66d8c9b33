#pragma once

#include "finance/registrations/credit_files/ficha_cadastral.h"

namespace arv::cadastros {

// The client credit file (form 199): a client's registration data and its
// partners in SIS_RS_CLIENTE_SOCIO, with their share in the capital.
class FINANCEIRO_FRMCADASTRO_CLIENTE_FICHACADASTRAL final : public FichaCadastral {
    Q_OBJECT

public:
    explicit FINANCEIRO_FRMCADASTRO_CLIENTE_FICHACADASTRAL(const db::Sessao &sessao, QWidget *pai = nullptr);

    static DescritorFicha descritor();
};

// Opens it modally (menu "CADASTRO CLIENTE - FICHA CADASTRAL").
void abrirFinanceiroFrmCadastroClienteFichaCadastral(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::cadastros
