#pragma once

#include "parties/registries/cadastro_razao.h"

namespace arv::cadastros {

// The registry of card administrators, party type 9, in SIS_RS_ADMINISTRADORA.
class SIS_FRMCADASTRO_ADMINISTRADORA final : public partes::CadastroRazao {
    Q_OBJECT

public:
    explicit SIS_FRMCADASTRO_ADMINISTRADORA(const db::Sessao &sessao, QWidget *pai = nullptr);

    static partes::DescritorCadastro descritor();
};

// Opens it modally (menu "CADASTRO ADMINISTRADORA").
void abrirSisFrmCadastroAdministradora(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::cadastros
