#pragma once

#include "core/ui/tela.h"
#include "finance/treasury/cheques/cheques_dados.h"

#include <QStringList>

#include <optional>
#include <vector>

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace arv::partes {
class PainelParte;
}

namespace arv::ui {
class CaixaMascara;
class Grade;
}

namespace arv::tesouraria {

// What the cheque control and the bank-slip control have in common: the kind they
// are opened as (general, received, issued), the action list and the modes, the
// row of buttons, the party selector, the date filter and ordering, and the result
// list with its number box and totals. Each screen adds its own columns, rows and frames.
class TelaControle : public ui::Tela {
    Q_OBJECT

public:
    // One kind of the screen: the title it is opened with, its process, its captions.
    struct Tipo {
        QString titulo;
        qint32 prc = 0;
        QString legenda;
        QString cabecalho; // empty: LBLMDADOS keeps what it shows
        QString botao;     // caption of the button that switches to this kind; empty for the general one
    };

    // Procedure numbers of the shared handlers in the screen's error tags.
    struct Etiquetas {
        int CMBDATA_Click, CMBORDENAR_Click, MSKDATA_KeyPress, MSKFIM_KeyPress, MSKINICIO_KeyPress;
        int LBLTIPORS_Click, CMBRAZAOSOCIAL_Click, LBLRAZAOSOCIAL_Click;
        int BTCHQ_EMITIDO_Click, BTCHQ_RECEBIDO_Click, BTPESQUISAR_Click;
    };

    // One handler of the screen: its procedure number in the error tags and its name.
    struct Rotina {
        int numero = 0;
        QString nome;
    };
    // The result list's handlers, named after the screen's own grid and number box.
    struct EtiquetasLista {
        Rotina carregar;    // CARREGAR_GRID...
        Rotina ajustar;     // AJUSTAR_GRID...
        Rotina teclaNumero; // TXTNR..._KeyPress
        Rotina saidaNumero; // TXTNR..._LostFocus
    };

    // The rows one search found, as the grid shows them, and the total of their values.
    struct Listagem {
        std::vector<QStringList> linhas;
        texto::Dinheiro total;
        bool haMais = false; // the limit cut the list
    };

    // The button row across the top.
    QPushButton *const BTCHQ_RECEBIDO;
    QPushButton *const BTCHQ_EMITIDO;
    QPushButton *const BTCANCELAR;
    QPushButton *const BtSalvar;
    QPushButton *const BTPESQUISAR;
    QPushButton *const BtImp;
    QPushButton *const BTAJUDA;
    QPushButton *const BTSAIR;

    QGroupBox *const FRAOPCAO;
    QLabel *const LBLAJUDA;
    QTabWidget *const TABGERAL;
    QGroupBox *const FRADADOS;
    QLabel *const LBLMDADOS;

    // Party selector: the choice, or the party chosen.
    partes::PainelParte *const PAINEL;

    // Date filter and ordering.
    QGroupBox *const FRADATAS;
    QComboBox *const CMBDATA;
    QLabel *const LBLMDATA;
    ui::CaixaMascara *const MSKDATA;
    QLabel *const LBLINICIO;
    ui::CaixaMascara *const MSKDATAINICIO;
    QLabel *const LBLFIM;
    ui::CaixaMascara *const MSKDATAFIM;
    QComboBox *const CMBORDENAR;

    // Totals of the result list.
    QGroupBox *const FRATOTAL;
    QLabel *const LBLDEBITO;
    QLabel *const LBLSIGLAD;
    QLabel *const LBLITG;

    // The screen's own short title, handed to the branch picker.
    const QString LBLFORMULARIO;

    // Loads the screen as its openers find it: the start mode of its kind.
    void iniciar();

protected:
    TelaControle(qint32 cfs, const db::Sessao &sessao, QString formulario, std::vector<Tipo> tipos,
                 Etiquetas etiquetas, QWidget *pai);

    void showEvent(QShowEvent *e) override;

    // Heads the result list's columns for the mode.
    virtual void ajustarLista() = 0;
    // The rows of the search; numero: the number typed in the number box, if any.
    virtual Listagem lerLista(std::optional<qint64> numero) = 0;

    // The kind's identity and action list.
    void IDENTIFICAR_FORMULARIO() override;
    QString modoDoPasso(qint32 pse) override;

    // Lays the top row of buttons out, left to right; help and exit close it.
    void montarLinhaBotoes(std::initializer_list<QPushButton *> botoes);
    // Adds a page to the tabs holding one frame.
    void adicionarPagina(QWidget *quadro, const QString &legenda);
    // Puts the result list and its totals under the tabs, and gives the number box
    // that narrows it its rules: digits only, Enter or leaving it offers the search.
    void montarLista(ui::Grade *grade, QLineEdit *numero, EtiquetasLista etiquetas);

    // Empties the party, the number and the single date of the search.
    void LIMPAR_CAMPOS() override;

    // The step chosen, as the layouts compare it.
    bool passoEntre(std::initializer_list<qint32> passos) const;

    // Fills the shared lists of the search mode; restarts the date filter.
    void carregarCombosPesquisa(const QString &ordemInicial);
    // Every mode starts bare: only help in the button row, no page, no party
    // selector, the action list and its help shown.
    void esconderObjetos();
    // The start mode: the kinds, exit, and the page that tells what the screen does.
    void mostrarInicio(int abaInformacao);
    // A page of a chosen action with its help line; it may be given up or left.
    void mostrarPagina(int aba, const QString &ajuda);
    // The party selector as its state says: the choice, or the party chosen.
    void mostrarParte();

    const Etiquetas etiquetas_;

private:
    void CMBDATA_Click();
    void CMBORDENAR_Click();
    void trocarTipo(const QString &titulo);
    // Hides every button of the row except help.
    void esconderBotoes();
    // Empties the party chosen and shows the choice.
    void limparParte();
    // The list the search, the ordering and the date boxes run.
    void carregarLista();
    // Shows the list's totals: its count and total, or nothing listed.
    void mostrarTotais(int linhas, const texto::Dinheiro &total);
    void avisarSemDados();

    std::vector<Tipo> tipos_;
    QHBoxLayout *linhaBotoes_ = nullptr;
    std::vector<QPushButton *> botoes_;
    ui::Grade *lista_ = nullptr;
    QLineEdit *numero_ = nullptr;
    EtiquetasLista etiquetasLista_;
};

} // namespace arv::tesouraria
