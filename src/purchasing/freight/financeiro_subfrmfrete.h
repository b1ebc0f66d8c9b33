#pragma once

#include "core/text/dinheiro.h"
#include "core/ui/tela.h"
#include "finance/openers/frete.h"
#include "finance/registrations/party_finance/seletor_operacao.h"
#include "purchasing/freight/frete.h"

#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace arv::ui {
class CaixaMascara;
}

namespace arv::compras {

// "TRANSPORTE": the freight of a document. It takes the document's freight
// modality and kind, lists the carriers of that kind, takes the freight, insured
// value, insurance and delivery fee with their total and the payment position with
// its terms, and on "Confirmar" hands carrier and amounts back to the document.
// While it is open the finance screens that post a freight expense hand their
// terms into its payment frame.
class FINANCEIRO_SUBFRMFRETE final : public ui::Tela, public aberturas::ReceptorFrete {
    Q_OBJECT

public:
    FINANCEIRO_SUBFRMFRETE(const db::Sessao &sessao, DocumentoFrete &documento, QWidget *pai = nullptr);
    ~FINANCEIRO_SUBFRMFRETE() override;

    QLabel *const LBLSEL;
    QLabel *const rotuloSelecao; // objectName "LBLSELECAO"

    QGroupBox *const FRAFRETE;
    QComboBox *const CMBMODALIDADE_FRETE;
    QLabel *const LBLModFrete;
    QComboBox *const CMBNOME_FRETE;
    QLabel *const LBLMFRETE;

    QGroupBox *const FRATRANSPORTADORA;
    QComboBox *const CMBTRANSPORTADORA; // item data: the carrier's CRS
    QLabel *const LBLcTP;

    QGroupBox *const FRAVALORES;
    QLineEdit *const TXTFRETE;
    QLineEdit *const TXTSEGURADO;
    QLineEdit *const TXTSEGURO;
    QLineEdit *const TXTENTREGA;
    QLabel *const LBLVLTRANSPORTE;

    QGroupBox *const FRAPOSICAO;
    QComboBox *const CMBPOSICAO;

    QGroupBox *const FRAPAG;
    cadastros::SeletorOperacao *const seletor; // CMBTIPO_OPFI ... CMBPRAZO_OPFI
    QGroupBox *const FRAOPFI_PARCELA;
    QGroupBox *const FRAOPFI_VENCTO;
    ui::CaixaMascara *const MSKDT_VCTO;

    QGroupBox *const FRAAJUDA;
    QLabel *const LBLAJUDA;
    QGroupBox *const FRAMSG;
    QLabel *const LBLMSG;

    QPushButton *const BtConfirmar;
    QPushButton *const BtCancel;

    // Hidden state.
    QString LBLENTRFORM;                            // the opener's title
    QString LBLOPERACAOFRETE = QStringLiteral("INICIAR");
    QString LBLcFRETE;                              // freight-kind code
    QString LBLFFRETE;                              // the carrier's FFRETE

    // The amounts as last read by MOSTRAR_VALOR.
    texto::Dinheiro mvFRETE, mvSEGURADO, mvSEGURO, mvENTREGA, mvTRANSP;

    // The payment terms chosen or handed in (LBLtOpfi, LBLfOpfi, LBLOPFI, LBLTPAR, LBLpOPFI).
    const cadastros::EscolhaOperacao &pagamento() const;

    // Terms handed in by a finance screen: written into the payment frame with
    // their codes, the amount into the total.
    void receberPagamento(const aberturas::PagamentoFrete &pagamento) override;

    // Closing the window counts as "Cancelar".
    void reject() override;

protected:
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    bool eventFilter(QObject *alvo, QEvent *evento) override;

private:
    void copiarDoDocumento();
    void crescer();
    void CMBTRANSPORTADORA_Click(int indice);
    void MOSTRAR_VALOR();
    void CMBPOSICAO_Click();
    void enterNoValor(QLineEdit *caixa);
    bool segundaVirgula();
    void BtConfirmar_Click();
    void DEVOLVER_FRETE();
    void BtCancel_Click();
    void fechar(int resultado);
    std::optional<int> modalidade() const;

    DocumentoFrete &documento_;
    std::optional<aberturas::FreteAberto> aberto_;
    bool fechando_ = false;
    bool focoPeloEnter_ = false; // Enter in the delivery fee moved the focus on
};

// Opens the sub-form modally over a document screen and returns when it closes.
void abrirSubfrmFrete(const db::Sessao &sessao, DocumentoFrete &documento, QWidget *pai);

} // namespace arv::compras
