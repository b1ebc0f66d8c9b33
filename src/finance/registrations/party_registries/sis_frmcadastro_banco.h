#pragma once

#include "parties/registries/cadastro_razao.h"

namespace arv::cadastros {

// The registry of banks (financial institutions), party type 8, in
// SIS_RS_INSTITUICAO_FINANCEIRA.
class SIS_FRMCADASTRO_BANCO final : public partes::CadastroRazao {
    Q_OBJECT

public:
    explicit SIS_FRMCADASTRO_BANCO(const db::Sessao &sessao, QWidget *pai = nullptr);

    static partes::DescritorCadastro descritor();
};

// Opens it modally (menu "CADASTRO INSTITUIÇÃO FINANCEIRA").
void abrirSisFrmCadastroBanco(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::cadastros
