#pragma once

#include "core/ui/quadro_busca.h"
#include "core/ui/tela.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace arv::ui {
class CaixaMascara;
class Grade;
} // namespace arv::ui

namespace arv::partes {

class ReceptorCepCidade;

// The streets of a city-wide postal code: lists the rows that share the code,
// narrows them by street name, shows one, and hands the chosen key back to the
// opener's address named by buscaCep.
class SIS_SUBFRMCEP final : public ui::Tela {
    Q_OBJECT

public:
    // tituloOpener: the opener's title (selects the caption); cep and idCep: the
    // typed code and the key its look-up found; buscaCep: "CEP", "CEP-ENTREGA" or
    // "CEP-FATURA", the address being entered.
    SIS_SUBFRMCEP(const db::Sessao &sessao, const QString &tituloOpener, const QString &cep, const QString &idCep,
                  const QString &buscaCep, ReceptorCepCidade *receptor, QWidget *pai = nullptr);

    QString LBLCEP, LBLIDtCEP, LBLBUSCACEP;

    QGroupBox *FRAAPRESENTA, *FRADADOS;
    ui::QuadroBusca *FRAGRID;
    QLineEdit *TXTPESQUISA;
    QComboBox *CMBORDENAR;
    ui::Grade *GRIDDADOS;
    QLabel *LBLITG;
    ui::CaixaMascara *MSKCEP;
    QComboBox *CMBTIPOCEP, *CMBLOGRADOURO, *CMBBAIRRO, *CMBCIDADE, *CMBESTADO;
    QLabel *LBLIDcep, *LBLCLG, *LBLCODBAIRRO, *LBLREGIAOCID, *LBLUF, *LBLPAIS, *LBLCIDADE_ESTADO;
    QLineEdit *TXTENDERECO;
    QCheckBox *CHKHOMOLOGADO;
    QPushButton *BTCANCELAR, *BTCONFIRMAR, *BTSAIR;

    void CARREGAR_GRIDCEP();
    void GRIDDADOS_Click();
    void BTCONFIRMAR_Click();
    void BTCANCELAR_Click();

protected:
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;

private:
    void AJUSTAR_GRIDCEP();
    void esvaziarDetalhes();

    ReceptorCepCidade *receptor_ = nullptr;
    QString cepAbridor_, idCepAbridor_;
};

// Opens the picker modally over a screen with an address.
void abrirSisSubfrmCep(const db::Sessao &sessao, const QString &tituloOpener, const QString &cep,
                       const QString &idCep, const QString &buscaCep, ReceptorCepCidade &receptor, QWidget *pai);

} // namespace arv::partes
