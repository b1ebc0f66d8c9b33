#pragma once

#include "parties/contatos_dados.h"

#include "core/ui/grade.h"
#include "core/ui/tela.h"

#include <QString>

#include <span>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace arv::ui {
class CaixaMascara;
} // namespace arv::ui

namespace arv::partes {

class ListaFones;
class ListaComunicacoes;
struct DonoLista;

// What an opener writes into a phone or channel sub-screen before it shows it.
struct AberturaSubCadastro {
    QString titulo;                              // its own title; "CADASTRO CONTATO" means contact level
    QString processo = QStringLiteral("INICIAR"); // start mode
    QString selecao;                             // action text, empty to keep the screen's own
    QString crs;                                 // party code, or the contact code at contact level
    QString idtRS;                               // party type (party level)
    QString razaoSocial;                         // name of the party or contact
};

// Headings of the phone and channel lists, shared with the contact screen's own.
std::span<const ui::Grade::Cabecalho> cabecalhosFone();
std::span<const ui::Grade::Cabecalho> cabecalhosComunicacao();
// One row of those lists.
QStringList linhaFone(const FoneLido &f);
QStringList linhaComunicacao(const ComunicacaoLida &c);

// The extra phones (SIS_SUBFRMCADASTRO_IDFONE) or channels (SIS_SUBFRMCADASTRO_IDCOM)
// of a party or of a contact: list, pick, add, change, delete. The two screens
// share the flow; the controls of the other kind are absent (null).
class SubCadastroFoneCom : public ui::Tela {
    Q_OBJECT

public:
    bool fones() const { return fones_; }
    bool nivelContato() const { return LBLOUTROFORM == u"CADASTRO CONTATO"; }

    const QString LBLFORMULARIO;
    QString LBLCRS, LBLIDtRS;
    QString LBLID;   // LBLIDFONE / LBLIDCOM: the row picked
    QString LBLcID;  // LBLcIDFONE / LBLCIDCOM: the kind's code
    QString LBLcIDFoneop;

    QGroupBox *FRADADOS, *FRAGRID;
    QLabel *LBLRAZAOSOCIAL, *LBLAJUDA;
    QComboBox *CMBTIPO = nullptr;      // CMBTIPOFONE / CMBTIPOCOM
    QComboBox *CMBOPERADORA = nullptr; // phones only
    QLineEdit *TXTDDD = nullptr;       // phones only
    QRadioButton *OPT8 = nullptr, *OPT9 = nullptr;
    ui::CaixaMascara *MSKFONE = nullptr, *MSKCELULAR = nullptr;
    QLineEdit *TXTCOMUNICA = nullptr;  // channels only
    QPlainTextEdit *TXTOBSERVACAO;
    QPushButton *BTCADASTRO, *BTINCLUIR;
    ui::Grade *GRID;                   // GRIDFONE / GRIDCOM

    // Public reload of the list of the current party or contact.
    void CARREGAR_GRID();

    // Handlers the tests drive as the user would.
    void CMBTIPO_Click();
    void CMBOPERADORA_Click();
    void GRID_Click();
    void BtExcluir_Click();
    void BTINCLUIR_Click();
    void BTCADASTRO_Click();

protected:
    SubCadastroFoneCom(bool fones, const db::Sessao &sessao, const AberturaSubCadastro &abertura,
                       ListaFones *listaFones, ListaComunicacoes *listaComunicacoes, QWidget *pai);

    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;
    void MOSTRAR_BOTOES() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    void BTSALVAR_Click() override;
    void BtAlterar_Click() override;
    void BTAJUDA_Click() override;

private:
    DonoLista dono() const;
    void AJUSTAR_GRID();
    void mostrarNumero(bool oito);
    // The opener's list after a save (salvo) or a delete, by its title.
    void recarregarAbridor(bool salvo);

    // The kind's and the carrier's codes follow what their lists show: a name
    // typed rather than picked takes its own code at the save.
    void codigosDosNomes();

    const bool fones_;
    // The names the codes in LBLcID and LBLcIDFoneop were taken for.
    QString nomeDoTipo_, nomeDaOperadora_;
    ListaFones *listaFones_ = nullptr;
    ListaComunicacoes *listaComunicacoes_ = nullptr;
};

class SIS_SUBFRMCADASTRO_IDFONE final : public SubCadastroFoneCom {
    Q_OBJECT
public:
    SIS_SUBFRMCADASTRO_IDFONE(const db::Sessao &sessao, const AberturaSubCadastro &abertura, ListaFones *lista,
                              QWidget *pai = nullptr);
};

class SIS_SUBFRMCADASTRO_IDCOM final : public SubCadastroFoneCom {
    Q_OBJECT
public:
    SIS_SUBFRMCADASTRO_IDCOM(const db::Sessao &sessao, const AberturaSubCadastro &abertura, ListaComunicacoes *lista,
                             QWidget *pai = nullptr);
};

// Open the sub-screens modally for a registry's party or the contact screen's contact.
void abrirSisSubfrmCadastroIdfone(const db::Sessao &sessao, const AberturaSubCadastro &abertura, ListaFones *lista,
                                  QWidget *pai);
void abrirSisSubfrmCadastroIdcom(const db::Sessao &sessao, const AberturaSubCadastro &abertura,
                                 ListaComunicacoes *lista, QWidget *pai);

} // namespace arv::partes
