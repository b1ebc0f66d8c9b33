#pragma once

#include "core/ui/tela.h"
#include "finance/treasury/cheques/cheques_dados.h"

#include <functional>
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
struct FonteParte;
}

namespace arv::ui {
class CaixaMascara;
}

namespace arv::tesouraria {

// What the cheque control and the bank-slip control have in common: the kind they
// are opened as (general, received, issued), the action list and the modes, the
// row of buttons, the party selector, the date filter and ordering, and the
// totals of the result list. Each screen adds its own lists and frames.
class TelaControle : public ui::Tela {
    Q_OBJECT

public:
    // One kind of the screen: the title it is opened with, its process, its captions.
    struct Tipo {
        QString titulo;
        qint32 prc = 0;
        QString legenda;
        QString cabecalho; // empty: LBLMDADOS keeps what it shows
    };

    // Procedure numbers of the shared handlers in the screen's error tags.
    struct Etiquetas {
        int CMBDATA_Click, CMBORDENAR_Click, MSKDATA_KeyPress, MSKFIM_KeyPress, MSKINICIO_KeyPress;
        int LBLTIPORS_Click, CMBRAZAOSOCIAL_Click, LBLRAZAOSOCIAL_Click;
        int BTCHQ_EMITIDO_Click, BTCHQ_RECEBIDO_Click, BTPESQUISAR_Click;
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

    // Rows the last list showed.
    int linhasListadas() const { return linhasListadas_; }

protected:
    TelaControle(qint32 cfs, const db::Sessao &sessao, QString formulario, std::vector<Tipo> tipos,
                 Etiquetas etiquetas, QWidget *pai);

    // The list the search, the ordering and the date boxes run.
    virtual void carregarLista() = 0;

    // The kind's identity and action list.
    void IDENTIFICAR_FORMULARIO() override;
    QString modoDoPasso(qint32 pse) override;

    // Lays the top row of buttons out, left to right; help and exit close it.
    void montarLinhaBotoes(std::initializer_list<QPushButton *> botoes);

    // The step chosen, as the layouts compare it.
    bool passoEntre(std::initializer_list<qint32> passos) const;

    // Fills the shared lists of the search mode; restarts the date filter.
    void carregarCombosPesquisa(const QString &ordemInicial);
    // Hides every button of the row except help.
    void esconderBotoes();
    // Empties the party chosen and shows the choice.
    void limparParte();
    // The party selector as its state says: the choice, or the party chosen.
    void mostrarParte();
    // Shows the list's totals: its count and total, or nothing listed.
    void mostrarTotais(int linhas, const texto::Dinheiro &total);
    void avisarSemDados();

    const Etiquetas etiquetas_;

private:
    void CMBDATA_Click();
    void CMBORDENAR_Click();
    void trocarTipo(const QString &titulo);

    std::vector<Tipo> tipos_;
    QHBoxLayout *linhaBotoes_ = nullptr;
    std::vector<QPushButton *> botoes_;
    int linhasListadas_ = 0;
};

} // namespace arv::tesouraria
