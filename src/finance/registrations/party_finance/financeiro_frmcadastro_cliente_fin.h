#pragma once

#include "finance/registrations/party_finance/ficha_cliente_dados.h"
#include "finance/registrations/party_finance/tela_ficha_parte.h"

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTabWidget;

namespace arv::cadastros {

// The billing terms of one side of the client's record (goods "_COM", services
// "_SERV"): each control's objectName is its member name with the side's suffix.
struct LadoFichaCliente {
    QWidget *ABA = nullptr; // the side's tab page in TABGERAL
    QTabWidget *TABFINANCEIRO = nullptr;
    QGroupBox *FRAFATFISCAL = nullptr;
    QRadioButton *OPTUPLI_S = nullptr;
    QRadioButton *OPTUPLI_N = nullptr;
    QGroupBox *FRAFINANCEIRO = nullptr; // FRAFINANCEIRO_COMERCIO / FRAFINANCEIRO_SERVICO
    QComboBox *CMBFAT = nullptr;
    QGroupBox *FRAOPFI_OPERACAO = nullptr;
    QGroupBox *FRAOPFI_PARCELA = nullptr;
    SeletorOperacao *seletor = nullptr; // CMBTIPO_OPFI, CMBFORMA_OPFI, CMBOPERACAO_FINANCEIRA, CMBPARCELA, CMBPRAZO_OPFI
    QGroupBox *FRABOLETO = nullptr;
    QComboBox *CMBIMPRBOLETO = nullptr;
    QGroupBox *FRACONTA_MOVIMENTO = nullptr;
    QComboBox *CMBTIPO_CONTA = nullptr;
    QComboBox *CMBCTACORRENTE = nullptr;
    QGroupBox *FRACONTA_MOVIMENTO_CORRENTE = nullptr;
    QLabel *LBLFANTASIABCO = nullptr;
    QLabel *LBLAGENCIA = nullptr;
    QLabel *LBLNOMECTA_CORRENTE = nullptr;
    QLabel *LBLMSGFAT = nullptr;
    QGroupBox *FRAFINANCEIRO_ESPECIFICO = nullptr;
    QComboBox *CMBTFOP = nullptr;
    LadoCliente lado = LadoCliente::Comercio;
};

// The client's finance record: billing model, and for goods and for services the
// billing type, payment terms, account, bank-slip printing and order-billing
// mode, beside the client's register data, credit position and status. A client
// is reached only through the party search, and only when its registration
// status admits a finance record.
class FINANCEIRO_FRMCADASTRO_CLIENTE_FIN final : public TelaFichaParte {
    Q_OBJECT

public:
    explicit FINANCEIRO_FRMCADASTRO_CLIENTE_FIN(const db::Sessao &sessao, QWidget *pai = nullptr);
    ~FINANCEIRO_FRMCADASTRO_CLIENTE_FIN() override;

    // Steps of the screen's process.
    static constexpr qint32 kPseConsultaSemBusca = 63;
    static constexpr qint32 kPseIncluir = 64;
    static constexpr qint32 kPseManter = 65;
    static constexpr qint32 kPseConsultar = 66;

    QLabel *const LBLANALISE;
    QGroupBox *const FRAGERAL;
    QComboBox *const CMBFATURAMENTO;
    QGroupBox *const FRAFATSERVICO;
    QRadioButton *const OPT1NFSe_1NFSe;
    QRadioButton *const OPTNFSe_nNFSe;
    QRadioButton *const OPTNFIND;
    std::array<QLabel *, 8> luzes{}; // LBLMS_RESTRICAO ... LBLMS_RELACIONAMENTO
    QCheckBox *const CHKConPGTO;

    LadoFichaCliente COM;
    LadoFichaCliente SERV;

    // The credit position (LBLPAFCC) of the client in hand.
    std::optional<qint32> LBLPAFCC;

protected:
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    QString modoDoPasso(qint32 pse) override;
    void BTAJUDA_Click() override;
    void BTSALVAR_Click() override;
    void BtAlterar_Click() override;

private:
    void montarLado(LadoFichaCliente &l, LadoCliente lado, const char *sufixo);
    void ligarLado(LadoFichaCliente &l);
    void CMBFATURAMENTO_Click();
    void CMBFAT_Click(LadoFichaCliente &l);
    void tipoPagamentoEscolhido(LadoFichaCliente &l);
    void operacaoEscolhida(LadoFichaCliente &l, qint32 opfi);
    // escolhida: the user's choice from the list, not a stored record's display.
    void CMBCTACORRENTE_Click(LadoFichaCliente &l, bool escolhida = false);
    bool MOSTRAR_FRACONTA_CORRENTE(LadoFichaCliente &l, qint32 cCTA);
    void LBLNOMECTA_CORRENTE_Click(LadoFichaCliente &l);
    void BtExcluir_Click() override;
    void MOSTRAR_STATUS_CLIENTE();
    void mostrarLado(LadoFichaCliente &l, const LadoFaturamentoCliente &f);
    void limparLado(LadoFichaCliente &l);
    TermosLadoCliente termosDoLado(const LadoFichaCliente &l) const;
    std::optional<ui::Inconsistencia> consistirCampos();
    int numero(const LadoFichaCliente &l, int comercio, int servico) const;
};

void abrirFinanceiroFrmCadastroClienteFin(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::cadastros
