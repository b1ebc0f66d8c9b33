#pragma once

#include "parties/registries/cadastro_razao.h"

class QLineEdit;

namespace arv::cadastros {

// The registry of accounting offices with their responsible accountant, party
// type 11, in SIS_RS_CONTABILIDADE.
class SIS_FRMCADASTRO_CONTADOR final : public partes::CadastroRazao {
    Q_OBJECT

public:
    explicit SIS_FRMCADASTRO_CONTADOR(const db::Sessao &sessao, QWidget *pai = nullptr);

    static partes::DescritorCadastro descritor();

    QLineEdit *TXTCONTADOR, *TXTCRC, *TXTLOGIN, *TXTSENHA;
    // The accountant's CPF is the template's MSKCPF, laid out here.

    void MSKCPF_LostFocus();
    // The contact screen names the accountant's party by the accountant.
    QString nomeParteContato() const override;

protected:
    void LIMPAR_CAMPOS() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    partes::DadosRazao dadosDaTela() const override;
    void mostrarProprios(const partes::RazaoLida &r) override;
    std::optional<DocumentoDaTela> documentoUnico() const override;
};

// Opens it modally (menu "CADASTRO CONTADOR").
void abrirSisFrmCadastroContador(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::cadastros
