#pragma once

#include "core/ui/tela.h"
#include "parties/filial.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace arv::partes {

// The head-office and branch picker: a screen whose chosen party is a head office
// opens it to narrow the party to one branch or to widen it to the whole group.
class SIS_SUBFRMFILIAL final : public ui::Tela {
    Q_OBJECT

public:
    SIS_SUBFRMFILIAL(const db::Sessao &sessao, ReceptorFilial *abridor, QWidget *pai = nullptr);

    QGroupBox *const FRAFILIAL;
    QRadioButton *const OPTFILIAL;
    QRadioButton *const OPTMATRIZ;
    QRadioButton *const OPTMATRIZFILIAL;
    QComboBox *const CMBRAZAO;
    QPushButton *const BtConfirma;
    QPushButton *const BtCancela;
    QLabel *const rotuloSelecao; // objectName "LBLSELECAO"

    // Hidden state (LBLOUTROFORM, the opener's title, is the base's).
    QString LBLIDtRS;  // party type of the head office
    QString LBLCMZ;    // head office's code
    QString LBLMATRIZ; // head office's name
    QString LBLCRS;    // code of the choice; empty while none is made
    QString LBLCNPJ;   // CNPJ of the branch picked

    // (Re)fills the branch list.
    void CARREGAR_LISTA();

    // Closing the window counts as "Cancelar".
    void reject() override;

protected:
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES() override;

private:
    void CARREGAR_DADOS_ORIGEM();
    void OPTFILIAL_Click();
    void OPTMATRIZ_Click();
    void OPTMATRIZFILIAL_Click();
    void CMBRAZAO_Click(int indice);
    void BtConfirma_Click();
    void BtCancela_Click();
    TipoEscolhaFilial tipoEscolhido() const;

    ReceptorFilial *abridor_;
    bool fechando_ = false;
};

// Opens the picker modally for an opener whose chosen party is a head office.
void abrirSisSubfrmFilial(const db::Sessao &sessao, ReceptorFilial &abridor, QWidget *pai);

} // namespace arv::partes
