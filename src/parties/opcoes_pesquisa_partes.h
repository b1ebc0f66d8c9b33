#pragma once

#include "parties/pesquisa_partes_dados.h"

#include <QGroupBox>
#include <QString>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace arv::ui {
class CaixaMascara;
class Tela;
} // namespace arv::ui

namespace arv::partes {

class PesquisaPartes;

// Procedure numbers of the option handlers in the owning screen's error tags;
// -1 leaves a handler to the guard of whatever runs it.
struct ProcedimentosOpcoes {
    int opcaoDocumento = -1;   // OPTPESQ_DOCUMENTO_Click
    int opcaoNome = -1;        // OPTPESQ_NOME_Click
    int opcaoFone = -1;        // OPTPESQFONE_Click
    int selecionar = -1;       // SELECIONAR_OPCAO_PESQUISA
    int tipoDocumento = -1;    // CMBDOC_Click
    int tipoFone = -1;         // CMBFONE_Click
    int consisteCadastro = -1; // CONSISTE_CADASTRO
    int teclaDocumento = -1;   // TXTDOC_KeyPress
    int teclaFone = -1;        // MSKTEL_KeyPress
    int teclaCpf = -1;         // MSKCPF_KeyPress
    int teclaCnpj = -1;        // MSKCNPJ_KeyPress
};

// Phone mask of the finder ("####.####").
inline constexpr QStringView kMascaraFonePesquisa = u"____.____";

// The search options of a party finder (FRAOPCSTRAZAO "OPÇOES  CONSUTA"): by name
// (the search's own frame), by phone (FRATELEFONE: MSKTEL, the commercial phone)
// or by document (FRADOC: CMBDOC "CNPJ" / "CPF" / "RG" / "IE" with MSKCNPJ, MSKCPF
// or TXTDOC). Enter in a phone or document box checks that something was typed
// (CONSISTE_CADASTRO) and searches the party column equal to the box's text.
class OpcoesPesquisaPartes final : public QGroupBox {
    Q_OBJECT

public:
    OpcoesPesquisaPartes(PesquisaPartes *pesquisa, QWidget *pai = nullptr);

    QRadioButton *const OPTPESQ_NOME;
    QRadioButton *const OPTPESQFONE;
    QRadioButton *const OPTPESQ_DOCUMENTO;
    QComboBox *const CMBTIPORAZAO;
    QGroupBox *const FRATELEFONE;
    QComboBox *const CMBFONE;
    ui::CaixaMascara *const MSKTEL;
    QLabel *const LBLMTEL;
    QGroupBox *const FRADOC;
    QComboBox *const CMBDOC;
    ui::CaixaMascara *const MSKCNPJ;
    ui::CaixaMascara *const MSKCPF;
    QLineEdit *const TXTDOC;
    QLabel *const LBLMDOC;

    // Runs the handlers under the screen's guard with its procedure numbers.
    void vincular(ui::Tela *tela, const ProcedimentosOpcoes &procedimentos);

    // Where the screen has it so: while the RG or IE box is empty its first key goes
    // in as typed and Enter there does nothing; digits alone after that.
    void definirDocumentoLivreVazio(bool livre) { documentoLivreVazio_ = livre; }

    enum class Opcao { Nome, Fone, Documento };
    Opcao opcao() const;
    // Selects the option and shows its frame (OPTPESQ_NOME_Click and the others).
    void escolher(Opcao opcao);

    // The value of the chosen phone or document box, and the column it searches.
    CampoPartes campo() const;
    QString valor() const;

Q_SIGNALS:
    // The document kind changed, or a phone or document search is about to run:
    // the screen empties the party it shows (LIMPAR_CLIENTE).
    void limparParte();

private:
    void guardar(int procedimento, const char *nome, const std::function<void()> &corpo);
    void SELECIONAR_OPCAO_PESQUISA();
    void CMBFONE_Click();
    void CMBDOC_Click();
    bool CONSISTE_CADASTRO();
    void enter(int procedimento, const char *nome);

    PesquisaPartes *pesquisa_;
    ui::Tela *tela_ = nullptr;
    ProcedimentosOpcoes proc_;
    bool documentoLivreVazio_ = false;
};

} // namespace arv::partes
