/*
 * Declares a form screen built on TelaFichaParte, which reaches it through the virtual steps
 * overridden here: filling combos, showing data, checking input and reacting to the buttons. Two
 * separate SeletorOperacao members, COM and SERV, each hold their own operation choice. The two
 * notification buttons have handlers that belong to this class alone and are not overrides.
 */
#pragma once

#include "finance/registrations/party_finance/ficha_fornecedor_dados.h"
#include "finance/registrations/party_finance/tela_ficha_parte.h"

#include <array>
#include <optional>

// Forward declarations are enough because the class holds nothing but pointers to these types; a
// source that calls into the widgets must include their headers.
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace arv::ui {
class Grade;
}

namespace arv::cadastros {

// The supplier's finance record: finance position with its observation,
// automatic protest, payment terms for purchases and for services, and the
// fiscal notification that blocks the supplier, with its release.
class FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN final : public TelaFichaParte {
    Q_OBJECT

public:
    explicit FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN(const db::Sessao &sessao, QWidget *pai = nullptr);
    ~FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN() override;

    // Each const pointer must be set in the constructor's initialiser list and cannot be
    // redirected later. C++ initialises them in the order declared here, so a widget used as
    // another's parent there has to be declared first.
    QTabWidget *const TABFINANCEIRO;
    QGroupBox *const FRAGERAL;
    QComboBox *const CMBPOSICAOCREDITO;
    QComboBox *const CMBPAD;
    QLineEdit *const TXTOBS;
    QGroupBox *const FRAATUALIZACAO;
    QLabel *const LBLFC_AFCF;
    QLabel *const LBLDT_ATUA;
    QLabel *const LBLHRATUA;
    QGroupBox *const FRAFICHADECREDITO;
    QLabel *const LBLFC_ENVIO;
    QLabel *const LBLDT_ENVIO;
    QLabel *const LBLHR_ENVIO;
    QGroupBox *const FRAFINANCEIRO_COMERCIO;
    QGroupBox *const FRAOPERACAO_COM;
    QGroupBox *const FRAPARCELA_COM;
    SeletorOperacao *const COM; // CMBTIPOOPERACAOFI_COM ... CMBPRAZOOPERACAOFI_COM
    QGroupBox *const FRAFINANCEIRO_SERVICO;
    QGroupBox *const FRAOPERACAO_SERV;
    QGroupBox *const FRAPARCELA_SERV;
    SeletorOperacao *const SERV;

    QTabWidget *const TABDETALHE;
    // Not const, unlike its neighbours: the six entries start as null and are assigned after
    // initialisation.
    std::array<QLabel *, 6> luzes{}; // LBLMS_RESTRICAO ... LBLMS_RELACIONAMENTO
    QGroupBox *const FRANOTIFICA;
    QPlainTextEdit *const TXTOBS_NOTIFICA;
    QLabel *const LBLFC_NOTIFICOU;
    QLabel *const LBLDT_INI;
    QLabel *const LBLHR_INI;
    QPlainTextEdit *const TXTOBS_LIBERAR;
    QLabel *const LBLFC_LIBEROU;
    QLabel *const LBLDT_FIN;
    QLabel *const LBLHR_FIN;
    QGroupBox *const FRANOTIFICA_DETALHE;
    ui::Grade *const GRIDNOTIFICA;
    QGroupBox *const FRAFICHACADASTRALEMPRESA;
    QLineEdit *const TXTDESTINATARIO;
    QLineEdit *const TXTEMAIL_ENVIO;
    QPushButton *const BTNOTIFICAR;
    QPushButton *const BTDESNOTIFICAR;

protected:
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    void BTAJUDA_Click() override;
    void BTSALVAR_Click() override;
    void BtAlterar_Click() override;

private:
    // Private here, yet still reached by virtual dispatch through the base class.
    void BtExcluir_Click() override;
    void BTNOTIFICAR_Click();
    void BTDESNOTIFICAR_Click();
    void AJUSTAR_GRIDNOTIFICA();
    void CARREGAR_GRIDNOTIFICA();
    void MOSTRAR_STATUS_FORNECEDOR();
    RegistroFornecedor registroDaTela() const;
};

// Returns nothing, so the caller gets no handle to the screen.
void abrirFinanceiroFrmCadastroFornecedorFin(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::cadastros
