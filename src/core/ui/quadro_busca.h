#pragma once

#include "core/text/casamento.h"
#include "core/ui/tela.h"

#include <QGroupBox>
#include <QLabel>

class QGridLayout;
class QLineEdit;
class QRadioButton;

namespace arv::ui {

// A caption that works as a link: a click on it (or a link activation) emits
// linkActivated with an empty link.
class RotuloLink final : public QLabel {
    Q_OBJECT

public:
    explicit RotuloLink(const QString &texto, QWidget *pai = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;
};

// The search frame of the list screens (objectName "FRAGRID"): the box
// TXTPESQUISA, where the typed text must stand in the name (OPTQQPARTE "Q.Q PARTE",
// OPTCOMECA "COMEÇO", OPTFIM "FIM"), and when it searches: on Enter, or on every
// change of the text once the user clicked the caption beside the box. The
// frame's title tells the user which; the frame keeps the state itself.
//
// The screen runs its search under its own guard:
//     connect(FRAGRID, &ui::QuadroBusca::enterPressionado, this, [this] { guardar(25, ..., ...); });
//     connect(FRAGRID, &ui::QuadroBusca::textoMudou, this, [this] { guardar(24, ..., ...); });
// and reads FRAGRID->texto() and FRAGRID->casamento(). Rows below the options
// (order, filters) go into grade() from linhaLivre() on.
class QuadroBusca final : public QGroupBox {
    Q_OBJECT

public:
    enum class Disparo {
        Enter,       // "GRID DIRETO -DIGITE  DADOS -TECLE ENTER"
        CadaMudanca, // "GRID DIRETO - DIGITE -BUSCA DETALHADA"
    };

    enum Recurso {
        Nenhum = 0,
        // A click on the caption switches between searching on Enter and on every change.
        Alternavel = 0x1,
        // The "LIMPAR PESQUISA" link, which empties the box.
        Limpar = 0x2,
        // "." may be typed in the box; "," never is.
        AceitaPonto = 0x4,
        // "LIMPAR PESQUISA" as a plain caption: a click on it does nothing.
        LegendaLimpar = 0x8,
    };
    Q_DECLARE_FLAGS(Recursos, Recurso)

    // rotulo: the caption beside the box (objectName "LBLMNOME"); none when empty,
    // unless the frame is Alternavel.
    QuadroBusca(const QString &rotulo, Recursos recursos, QWidget *pai = nullptr);

    QLineEdit *const TXTPESQUISA;
    QRadioButton *const OPTQQPARTE;
    QRadioButton *const OPTCOMECA;
    QRadioButton *const OPTFIM;
    RotuloLink *const LBLMNOME;          // null without a caption
    RotuloLink *const LBLLIMPARPESQUISA; // null without the link or the caption

    QString texto() const;
    texto::Casamento casamento() const;
    // The option button of casamento().
    QRadioButton *opcaoEscolhida() const;
    // Of the three numbers of a screen's options (any part, start, end), the one
    // of the option chosen: each option keeps its own guard tag.
    int numeroDaOpcao(int qualquerParte, int comeco, int fim) const;
    void definirCasamento(texto::Casamento c);

    Disparo disparo() const { return disparo_; }
    void definirDisparo(Disparo d);
    void alternarDisparo();

    // Empties the box; no search follows.
    void limpar();

    // The clicks on the caption (the switch of when to search) and on "LIMPAR
    // PESQUISA" run under the screen's guard with the tags and names its
    // procedures have; an empty tag leaves that click outside the guard.
    struct Legendas {
        Etiqueta alternar;
        QString nomeAlternar;
        Etiqueta limpar;
        QString nomeLimpar = QStringLiteral("LBLLIMPARPESQUISA_Click");
    };
    void guardarLegendas(const GuardaEvento &guarda, const Legendas &legendas);
    // What guardarLegendas() was given (empty tags before it).
    const Legendas &legendas() const { return legendas_; }

    // Whether the letters typed into the box become capitals (the default).
    void definirMaiusculas(bool maiusculas) { maiusculas_ = maiusculas; }

    static QString titulo(Disparo d);

    // The frame's grid: the box takes row 0 (columns 0 to 4), the options row 1.
    QGridLayout *grade() const { return grade_; }
    static constexpr int linhaLivre() { return 2; }

Q_SIGNALS:
    // Enter in the box while it holds text.
    void enterPressionado();
    // The text changed and is not empty, while the frame searches on every change.
    void textoMudou();
    // The user chose one of the three options.
    void casamentoEscolhido();

private:
    QGridLayout *grade_ = nullptr;
    Disparo disparo_ = Disparo::Enter;
    bool maiusculas_ = true;
    bool alternavel_ = false;
    bool limpavel_ = false; // "LIMPAR PESQUISA" empties the box
    Legendas legendas_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(QuadroBusca::Recursos)

} // namespace arv::ui
