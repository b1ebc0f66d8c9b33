#pragma once

#include "core/db/valor.h"

#include <QList>
#include <QMargins>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QMenu;
class QWidget;

namespace arv::ui {
class Grade;
class QuadroBusca;
class Tela;
}

namespace arv::teste {

// Driving a screen as its user does, and reading what it wrote.

// Chooses the item with this text in a combo: the current item changes and
// activated() is sent, as a choice with the mouse does. Fails the running test
// when the combo has no such item.
void escolher(QComboBox *combo, const QString &texto);

// Clicks a data row of a grid with the mouse (1 is the first row under the
// captions), scrolling it into view first. Fails the running test when the row
// cannot be clicked.
void clicarLinha(ui::Grade *grade, int linha);

// The alignment a grid cell shows (row 1 is the first data row): the one it
// carries, else the view's own, left and vertically centred.
int alinhamentoExibido(const ui::Grade &grade, int linha, int coluna);

// A search frame's caption (the switch of when to search) and "LIMPAR PESQUISA"
// run under the screen's guard with these tags (empty: unguarded): after a
// failure of the screen, neither click does anything more.
void conferirLegendasGuardadas(ui::Tela &tela, ui::QuadroBusca &quadro, const QString &alternar,
                               const QString &limpar);

// A row of controls that runs along the top of a screen, left to right, wholly
// above `abaixo`: shows them and returns the first that is out of place, with
// why (empty when the row holds). A `lado` asks each button for a square of at
// least that side.
QString foraDaLinhaDoAlto(QWidget &tela, const QList<QWidget *> &linha, const QWidget &abaixo, int lado = 0);

// With ARV_TELAS naming a folder, saves a picture of the widget there as
// <nome>.png, once pending layouts have settled: a look at a screen as its user
// sees it. Does nothing otherwise.
void retratar(QWidget &w, const QString &nome);

// Screens measured as a desktop frames them: while it lives, every window is taken
// to have the frame of a desktop window, title bar included (the offscreen
// platform draws next to none), and is fitted and placed in the monitor with it.
class MolduraDeDesktop {
public:
    MolduraDeDesktop();
    ~MolduraDeDesktop();
    MolduraDeDesktop(const MolduraDeDesktop &) = delete;
    MolduraDeDesktop &operator=(const MolduraDeDesktop &) = delete;
    static QMargins margens(); // a 96 dpi title bar above, thin borders around
};

// A help window handed over that only counts how often a help button opened it,
// and keeps the title each opening was handed, for as long as this lives.
class AjudaContada {
public:
    AjudaContada();
    ~AjudaContada();
    AjudaContada(const AjudaContada &) = delete;
    AjudaContada &operator=(const AjudaContada &) = delete;
    int aberturas = 0;
    QStringList titulos;
};

// The title a help button hands the help window (ajuda, handed over before the
// screen was made) when the last title handed over in the run is ultimo (empty:
// none yet); "<NÃO ABERTA>" when the click opens none.
QString tituloDaAjuda(const AjudaContada &ajuda, QAbstractButton *botao, const QString &ultimo);
// The rows of such a test: the column "ultimo", with no title handed yet and with
// a title handed before.
void linhasDoUltimoTitulo();

// The window on the screen with its frame and title bar.
QRect naTela(const QWidget *janela);
// A window shown away from the screen's corner, for a screen to open over: a
// dialog would be centred over it unless it places itself.
std::unique_ptr<QWidget> abridorAfastado();
// The part of a control its window shows, inside the scrolling bodies it sits in.
QRect parteVisivel(const QWidget *w, const QWidget *janela);
// The buttons a user clicks to go on or to leave, shown on the screen; those of
// the screen's own lists (a grid's corner, a tab bar's arrows) have no name.
QList<QAbstractButton *> botoesDaTela(QWidget *tela);
// Every button of botoesDaTela whole in sight, or the first one that is not, with
// where it stands ("" when all are).
QString botaoForaDeVista(QWidget *tela);

// A point of the window's own surface that no control covers ((-1, -1) when
// there is none), and a frame shown whose lower left corner no control covers
// (nullptr when none): where a right-button menu opens or not.
QPoint pontoLivre(const QWidget *janela);
QGroupBox *quadroDeFundoLivre(const QWidget *janela);
// The frame that holds a control: its nearest group box, nullptr when none.
QGroupBox *quadroDe(const QWidget *w);
// The first control the Tab key reaches in the window's chain, nullptr when none.
QWidget *primeiroPeloTab(QWidget *janela);
// A caption over a control: a label of that text, shown in the control's frame and
// wholly above it. Empty when there is one, else what is amiss.
QString legendaSobre(const QWidget *controle, const QString &legenda);
// A right click at a point of a widget: its context-menu event, handed on to the
// window as the toolkit does when the widget leaves it unhandled. True when the
// menu given opened (it is closed again).
bool abreMenu(QWidget *sobre, QPoint onde, QMenu *menu);

// The value boxes of a screen that show less than their whole text: the labels
// drawn in a frame and the edit part of the combos, each told as "name: text
// (width of the text > width of the box)". Every tab shown of every tab set is
// made current in turn and its page laid out, so the boxes on every page are
// measured as the user sees them. Empty when every box shows its text whole.
QStringList caixasCortadas(QWidget *tela);

// The first column of the first row a statement reads on a connection of the
// installation's settings ("ARVENTIS" unless named); "NULL" when it reads no
// row or a NULL.
QString valor(const QString &sql, const db::Parametros &parametros = {});
QString valorEm(const QString &conexao, const QString &sql, const db::Parametros &parametros = {});

} // namespace arv::teste
