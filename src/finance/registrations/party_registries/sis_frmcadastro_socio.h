#pragma once

#include "parties/registries/cadastro_razao.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace arv::cadastros {

// The registry of the company's partners, party type 7, in SIS_RS_SOCIO: a
// person (CPF and RG) or a company (CNPJ and state registration), with its share
// in the company, the value of its share of the capital and whether it holds an
// office there.
class SIS_FRMCADASTRO_SOCIO final : public partes::CadastroRazao {
    Q_OBJECT

public:
    explicit SIS_FRMCADASTRO_SOCIO(const db::Sessao &sessao, QWidget *pai = nullptr);

    static partes::DescritorCadastro descritor();

    // The class, indicator and document boxes are the template's (CMBCLASSE,
    // CMBINDICADORIE, MSKCPF, TXTRG, LBLMCPFCNPJ, LBLMRGIE, LBLDTULTIMOCONTATO,
    // LBLCODIDIE), laid out here.
    ui::CaixaMascara *MSKCELULAR, *MSKNIVER;
    QLineEdit *TXTPERCENTUAL, *TXTvCAPSOCIAL;
    QCheckBox *CHKSOCIO;

    // Handlers the tests drive as the user would.
    void CmbClasse_Click() override;
    void CMBINDICADORIE_Click();
    void MSKCPF_LostFocus();
    void TXTEMail_LostFocus();
    void MSKCELULAR_Enter();
    bool pessoaFisica() const;

protected:
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    partes::DadosRazao dadosDaTela() const override;
    void mostrarProprios(const partes::RazaoLida &r) override;
    std::optional<DocumentoDaTela> documentoUnico() const override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void montarSocio();
};

// Opens it modally (menu "CADASTRO SOCIO").
void abrirSisFrmCadastroSocio(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::cadastros
