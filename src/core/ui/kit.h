#pragma once

#include <QString>
#include <QStringView>
#include <Qt>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace arv::ui {

class CaixaMascara;
class RotuloLink;

// Names a control after its member, so tests and hand-backs find it by that name.
template <typename T>
T *nomeado(T *controle, const char *nome)
{
    controle->setObjectName(QString::fromUtf8(nome));
    return controle;
}

template <typename T>
T *nomeado(T *controle, const QString &nome)
{
    controle->setObjectName(nome);
    return controle;
}

// The makers of the named controls every screen builds: each sets the object
// name its member has (so tests and hand-backs find it) and the properties the
// screens share. The parent comes first, then the name, then what differs.
namespace kit {

// How a label is drawn around its text.
enum class Moldura {
    Nenhuma,  // plain text
    Painel,   // a styled panel, as the value boxes of the newer screens
    Afundada, // a sunken panel, as the old value labels
};

// A label's looks; the defaults are a plain caption.
struct Rotulo {
    Moldura moldura = Moldura::Nenhuma;
    int largura = 0;                 // minimum width in pixels; 0 for none
    Qt::Alignment alinhamento = {};  // empty keeps the label's own (left)
    bool selecionavel = false;       // the user may select and copy the text
    bool alturaFixa = false;         // keeps its height when the layout stretches
    bool mao = false;                // a hand over it: the caption is clicked
    bool quebra = false;             // long texts wrap
    int altura = 0;                  // minimum height in pixels; 0 for none
    bool inteiro = false;            // never narrower than its whole text: largura only a floor
};

// A value label as the newer screens draw it: a panel the user can copy from.
inline constexpr Rotulo kValor{Moldura::Painel, 90, {}, true};
// The same for money and counts: right-aligned.
inline constexpr Rotulo kValorNumero{Moldura::Painel, 90, Qt::AlignRight | Qt::AlignVCenter, true};

// A caption (LBLM...): fixed text; named only when the screen or a test reaches it.
QLabel *legenda(QWidget *pai, const QString &texto, const char *nome = nullptr, const Rotulo &r = {});
// A label the screen fills (LBL...), empty at first.
QLabel *rotulo(QWidget *pai, const char *nome, const Rotulo &r = {});
// A value label (kValor unless told otherwise).
QLabel *valor(QWidget *pai, const char *nome, const Rotulo &r = kValor);
// Lets the user select and copy a label's text with the mouse. The label takes its
// text document only when the mouse first comes over it: made at once, each one
// costs its making, every text set and every size asked, and a view holds hundreds.
void selecionavel(QLabel *rotulo);
// A caption drawn as a link that the screen acts on when clicked.
RotuloLink *link(QWidget *pai, const char *nome, const QString &texto);

// A frame with its title (FRA...).
QGroupBox *quadro(QWidget *pai, const char *nome, const QString &titulo = QString());

// A drop-down list's looks.
struct Lista {
    int largura = 0;         // minimum contents length in characters; 0 for Qt's own
    bool digitavel = false;  // the user may type a value of his own
    bool cresce = false;     // with largura: still widens to its longest item, largura only a floor
};
// A list (CMB...).
QComboBox *lista(QWidget *pai, const char *nome, const Lista &l = {});

// A text box's rules.
struct Caixa {
    int maximo = 0;                  // the column's width; 0 for no limit
    bool senha = false;              // typed characters shown as "*"
    bool somenteLeitura = false;
    Qt::Alignment alinhamento = {};  // empty keeps the box's own (left)
    int largura = 0;                 // minimum width in pixels; 0 for none
};
// A text box (TXT...).
QLineEdit *caixa(QWidget *pai, const char *nome, const Caixa &c = {});
// A masked box (MSK...), a date unless another mask is given.
CaixaMascara *caixaMascara(QWidget *pai, const char *nome, QStringView mascara = u"__/__/____");
// A text of several lines (TXTOBS...), limited to the column's width when maximo is given.
QPlainTextEdit *texto(QWidget *pai, const char *nome, int maximo = 0);

// A button (Bt...), never the dialog's default button.
QPushButton *botao(QWidget *pai, const char *nome, const QString &legenda = QString());
// A check box (CHK...).
QCheckBox *marca(QWidget *pai, const char *nome, const QString &legenda = QString());
// An option (OPT...).
QRadioButton *opcao(QWidget *pai, const char *nome, const QString &legenda = QString());

} // namespace kit
} // namespace arv::ui
