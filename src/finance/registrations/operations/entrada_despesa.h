#pragma once

#include <initializer_list>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class QWidget;

namespace arv::ui {
class CaixaMascara;
}

namespace arv::cadastros {

class SeletorOperacao;
enum class PerfilSeletor;

// The expense screens (a partner's expense, a transport expense) are built
// alike: an action frame, a help line and a status frame above the pages "Razão
// Social", "Despesa" and "Pagamento", the bill list under them, the buttons below.

// What the body of an expense screen stacks, from the top.
struct CorpoDespesa {
    QGroupBox *FRAOPCAO;
    QComboBox *CMBSEL;   // the screen's actions
    QComboBox *CMBOPCAO; // the expense kinds, beside them
    QLabel *LBLAJUDA;
    QGroupBox *FRASTATUS;
    QTabWidget *TABGERAL;
    QWidget *GRIDDESPESA;
};

// Lays the body on the screen's body widget: the three pages in the tabs, the
// buttons at the right below the bill list. Returns the body's layout.
QVBoxLayout *montarCorpoDespesa(QWidget *corpo, const CorpoDespesa &c, std::initializer_list<QWidget *> paginas,
                                std::initializer_list<QPushButton *> botoes);

// The party search's options: the party type after its caption, the screen's
// own options after it.
void montarOpcoesRazao(QGroupBox *FRAOPCSTRAZAO, QComboBox *CMBTIPORAZAO, std::initializer_list<QWidget *> outras = {});

// Every mode starts from a bare screen: the controls named hidden, and every page.
void ocultarDespesa(QTabWidget *abas, std::initializer_list<QWidget *> controles);

// Their payment page: the expense side's type > form > operation chain in its
// frame, the due date, the account the payment leaves from, and the frames of the
// instalments, the card, the operation's document, the bank slip and the fiscal
// document's bills, which each screen fills with its own controls. Every control
// is the screen's child and carries the name the screens give it.
struct PagamentoDespesa {
    // The chain follows the rules of the screen that shows it.
    explicit PagamentoDespesa(QWidget *tela, PerfilSeletor perfil);

    QGroupBox *const FRAOPFI;
    QGroupBox *const FRAOPFI_OPERACAO;
    // The chain lays nothing out: its combos sit in this page's frames.
    SeletorOperacao *const seletor;
    QGroupBox *const FRAOPFI_VENCTO;
    ui::CaixaMascara *const MSKDT_VCTO;
    QGroupBox *const FRAOPFI_PARCELA;
    QGroupBox *const FRAOPFI_CtaCC;
    QComboBox *const CMBCONTA_CORRENTE;
    QLineEdit *const TXTNRDOCBANCARIO;
    QGroupBox *const FRAOPFI_CtaCartao;
    QGroupBox *const FRAOPFI_DOCUMENTOOP;
    QGroupBox *const FRAOPFI_BOLETO;
    QGroupBox *const FRAOPFI_XML;
    QGroupBox *const FRAOPFI_XML_DETALHE;

    // The type, form and operation under their captions; a screen adds what it
    // shows beside them.
    QGridLayout *montarOperacao();
    // The due date after its caption.
    QHBoxLayout *montarVencimento();
    // The page of the tabs: the frames one under another, the bills below.
    QWidget *montarPagina(QTabWidget *abas);
};

} // namespace arv::cadastros
