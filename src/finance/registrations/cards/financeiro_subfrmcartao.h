#pragma once

#include "core/text/dinheiro.h"
#include "core/ui/tela.h"

#include <QDate>
#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace arv::cadastros {

// What the card payment sub-screen hands back when the user confirms.
struct PagamentoCartao {
    QString cBandC;        // brand code of the button clicked
    QString cAdmC;         // administrator of the card account
    QString NR_RCCD;       // the card account
    QString operadora;     // brand text ("VISA", "MASTER CARD", ...)
    QDate vencimento;      // due date of the card payment: the session date
    texto::Dinheiro valor; // what is paid by card, 0 < valor <= the value to pay
};

// A selling screen that takes a card payment through the sub-screen. It is known
// by its title; only "VENDA CONSUMIDOR", "PEDIDO CONSUMIDOR" and "CMER VENDA" are
// served, any other title is read nothing from and handed nothing back.
class AbridorCartao {
public:
    virtual ~AbridorCartao() = default;
    virtual QString tituloAbridor() const = 0;
    // Financial operation of the payment: "4" credit card, "5" debit card, "23" meal voucher.
    virtual QString operacaoFinanceira() const = 0;
    virtual texto::Dinheiro valorAPagar() const = 0;
    // The confirmed payment; the opener stores it and recomputes its values.
    virtual void receberPagamentoCartao(const PagamentoCartao &pagamento) = 0;
    // Cancel on "VENDA CONSUMIDOR": the opener empties its financial operation.
    virtual void limparOperacaoFinanceira() = 0;
};

// The card payment sub-screen: card account (and with it the administrator),
// amount, and a brand button that confirms.
class FINANCEIRO_SUBFRMCARTAO final : public ui::Tela {
    Q_OBJECT

public:
    FINANCEIRO_SUBFRMCARTAO(const db::Sessao &sessao, AbridorCartao &abridor, QWidget *pai = nullptr);

    QLabel *const rotuloSelecao; // LBLSELECAO
    QGroupBox *const FRAOPCAO;
    QComboBox *const CMBCONTA_CARTAO;
    QLabel *const LBLADMINISTRADORA;
    QComboBox *const CMBBANDEIRA;
    QGroupBox *const FRAVALOR;
    QLineEdit *const TXTVALOR;
    QRadioButton *const OPTTOTAL;
    QRadioButton *const OPTPARCIAL;
    QPushButton *const BtCancela;
    QGroupBox *const FRACARTAO_CREDITO;
    QGroupBox *const FRACARTAO_DEBITO;
    QGroupBox *const FRACARTAO_REFEICAO;
    QGroupBox *const FRACARTATO_ALIMENTO;
    QGroupBox *const FRACARTAO_COMBUSTIVEL;

    // What the hidden labels carried.
    QString LBLOPFI;
    QString LBLNR_RCCD;
    QString LBLcAdmC;
    QString LBLcBandC;
    QString LBLOPERADORA_CARTAO;

    // The brand buttons by name (BTVISA, BTMASTERCARD, ..., BTCIELO_REFEICAO).
    QPushButton *botaoBandeira(const QString &nome) const;

protected:
    void IDENTIFICAR_FORMULARIO() override;
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;

private:
    void lerAbridor();
    bool abridorConhecido() const;
    bool operacaoDeCartao() const;
    void CMBCONTA_CARTAO_Click();
    void CMBBANDEIRA_Click();
    void CONFIRMAR_CARTAO();
    bool valorAceito(texto::Dinheiro &valor);
    void BtCancela_Click();

    AbridorCartao &abridor_;
    texto::Dinheiro valorAPagar_;
};

// Opens the sub-screen modally over the opener, which gets the payment back on confirmation.
void abrirFinanceiroSubfrmCartao(const db::Sessao &sessao, AbridorCartao &abridor, QWidget *pai);

} // namespace arv::cadastros
