#pragma once

#include "finance/registrations/credit_files/ficha_cadastral.h"

namespace arv::cadastros {

// The company credit file (form 221): one of the user's own companies and its
// partners, kept in the system-wide register SIS_RS_SOCIO and tied to the
// company by SIS_RS_EMPRESA_SOCIO.
class FINANCEIRO_FRMCADASTRO_EMPRESA_FICHACADASTRAL final : public FichaCadastral {
    Q_OBJECT

public:
    explicit FINANCEIRO_FRMCADASTRO_EMPRESA_FICHACADASTRAL(const db::Sessao &sessao, QWidget *pai = nullptr);

    static DescritorFicha descritor();

    // The company in LBLCRS, or with LBLCRS empty the first live company, in
    // the header frame as MOSTRAR_DADOS shows it; a company of class "F" or
    // "J" also names its documents in the partner panel's captions. Loads no
    // grid.
    void MOSTRAR_EMPRESA();
};

// Opens it modally (menu "CADASTRO EMPRESA - FICHA DE CADASTRO").
void abrirFinanceiroFrmCadastroEmpresaFichaCadastral(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::cadastros
