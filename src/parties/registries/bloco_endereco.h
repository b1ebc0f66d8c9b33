#pragma once

#include "parties/receptores.h"
#include "parties/registries/cadastro_razao_dados.h"

#include <QGroupBox>
#include <QString>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace arv::ui {
class CaixaMascara;
class Tela;
} // namespace arv::ui

namespace arv::partes {

// Numbers of the block's procedures in the owning screen's error tags.
struct ProcedimentosEndereco {
    int BTCEP_Click = -1;
    int CMBCOMPLEMENTO_Click = -1;
    int MSKCEP_KeyPress = -1;
    int MOSTRAR_CEP = -1;
};

// A party's address by postal code (objectName "FRAENDERECO_PRINCIPAL"): the
// code typed and Enter looks it up, imports it from the postal-code database when
// the local register lacks it, lets the user pick the street of a code several
// streets share, and shows street, district, region, city, state and country;
// number, complement kind and complement are the user's. The postal-code screen
// opened by "CEP" hands a code back into it. LBLIDcep empty means no address.
class BlocoEndereco final : public QGroupBox, public ReceptorCep, public ReceptorCepCidade {
    Q_OBJECT

public:
    // titulo: the owner's title, handed to the postal-code screens; emInclusao:
    // whether the owner is taking a new record (a street code then puts the cursor
    // into the number box).
    BlocoEndereco(ui::Tela &tela, const QString &titulo, const ProcedimentosEndereco &procedimentos,
                  std::function<bool()> emInclusao, QWidget *pai = nullptr);

    QPushButton *BTCEP;
    ui::CaixaMascara *MSKCEP;
    QGroupBox *FRAENDERECO_PRINCIPAL_AJUDA, *FRAENDERECO_PRINCIPAL_CAD;
    QLabel *LBLENDERECO, *LBLBAIRRO, *LBLREGIAOCIDADE, *LBLCIDADE, *LBLCMUN, *LBLESTADO, *LBLUF, *LBLPAIS, *LBLCPAIS;
    QLineEdit *TXTNUMERO, *TXTCOMPLEMENTO;
    QComboBox *CMBCOMPLEMENTO;
    // The place description; the owner decides where it stands.
    QPlainTextEdit *TXTREFERENCIALOCALEND;
    // Hidden values.
    QString LBLIDcep, LBLCLG, LBLCCE, LBLCUF, LBLTIPOCEP, LBLCEP, LBLBUSCACEP, LBLcBAIRRO;

    // Shows the postal row LBLIDcep names (help frame when none).
    void MOSTRAR_CEP();
    // Hand-backs of the postal-code screen and the street picker.
    void MOSTRAR_CEP(qint32 idCep) override;
    void DEFINIR_IDCEP(const QString &buscaCep, qint32 idCep) override;

    // Enter in the postal-code box.
    void MSKCEP_Enter();
    void BTCEP_Click();
    void CMBCOMPLEMENTO_Click();

    // The complement kinds, "S/COMPLEMENTO" chosen.
    void carregarComplementos();
    // No address: the code box, the address shown, number and complement, and
    // the hidden codes behind them. Every owner's reset goes through here.
    void limpar();
    // The help frame (no address yet) or the address frame.
    void mostrarAjuda();
    void mostrarEndereco(bool habilitado);
    // Fills the block from a stored party, without a look-up.
    void exibir(const RazaoLida &r);
    // Whether the code box still reads the code of the postal row LBLIDcep
    // holds: a code typed over it without Enter was never looked up, and the
    // address shown is still the other code's.
    bool cepConfere() const;

    static QString semComplemento() { return QStringLiteral("S/COMPLEMENTO"); }
    // The complement a save stores: none under "S/COMPLEMENTO", whose box is out
    // of sight though it keeps what was typed for a kind picked again.
    QString complementoGravado() const;

    // The tool tips of the number, the region and the street, city, state and country captions.
    void definirDicas();
    // A screen with a second address display beside the block gives the
    // block's labels a suffix to their names ("_SOCIO": LBLBAIRRO_SOCIO, ...).
    void definirSufixoNomes(const QString &sufixo);
    // Whether a code missing from the local register is imported from the
    // postal-code database (the default) or only reported as not found.
    void definirImportacao(bool importa) { importa_ = importa; }
    // Whether Enter on an empty box says the code is not registered (else the
    // address is left out silently).
    void definirCepVazioNaoLocalizado(bool avisa) { cepVazioNaoLocalizado_ = avisa; }
    // The owner's own words for a code neither register knows (empty: the block's).
    void definirMensagemNaoLocalizado(const QString &texto) { naoLocalizado_ = texto; }
    // The code chosen is registered no more: the key is dropped and the user told
    // as for a code neither register knows, the focus back in the code box.
    void cepNaoLocalizado();
    // Whether a city-wide code opens the street picker first (the default) or is
    // shown like any code.
    void definirSeletorRuas(bool abre) { seletorRuas_ = abre; }
    // The type code of an ordinary street code, after which a new record's
    // number is typed next; without one, the type named "NORMAL" is.
    void definirTipoDeRua(qint32 codigo) { tipoDeRua_ = codigo; }
    // The opener title the postal-code screen gets from "CEP", where it is not
    // the owner's own (the look-up and the street picker keep the owner's).
    void definirTituloCadastroCep(const QString &titulo) { tituloCadastroCep_ = titulo; }

    // Where an owner's address works otherwise than the registries' (the credit
    // files' partner addresses); every rule off is the registries' way.
    struct Regras {
        bool vazioProcurado = false;          // Enter on the bare mask looks it up, and is told it is not found
        bool numeroDeTodoCep = false;         // every code, not only a large user's, sets the number (empty without one)
        bool somenteCepVivo = false;          // only a live postal row is shown ...
        bool cepMortoAbreCadastro = false;    // ... and one that is not opens the postal-code screen
        bool escolhaEsvaziaComplemento = false; // picking a kind empties the complement text
        bool ruaSemTipoVazia = false;         // a stored street without a kind shows no street line (else after a blank)
        bool semEntregaDeTitulo = false;      // Enter hands the owner's title over to no one
        QString nomeMostrarCep;               // the display's name in the error registry (empty: "MOSTRAR_CEP")
    };
    void definirRegras(const Regras &regras) { regras_ = regras; }

Q_SIGNALS:
    // A postal row was shown (a look-up or a hand-back): an owner with address
    // boxes of its own takes the street, district and city from here.
    void cepMostrado();

private:
    void escolherComplemento(const QString &nome, std::optional<qint64> codigo);

    ui::Tela &tela_;
    QString titulo_;
    QString tituloCadastroCep_;
    ProcedimentosEndereco proc_;
    std::function<bool()> emInclusao_;
    bool importa_ = true;
    bool cepVazioNaoLocalizado_ = false;
    void avisarNaoLocalizado();
    QString naoLocalizado_;
    bool seletorRuas_ = true;
    std::optional<qint32> tipoDeRua_;
    Regras regras_;
    // The box's text when LBLIDcep was last settled: a row shown or loaded,
    // the address cleared, or a code told not found.
    QString cepDoRegistro_;
};

} // namespace arv::partes
