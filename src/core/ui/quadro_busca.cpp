/*
 * Builds the search frame and turns what the user does in it into signals for the screen. Typing,
 * Enter and clicks on the options end in textoMudou, enterPressionado and casamentoEscolhido; the
 * screen then reads the text and the match kind back from the widgets, which hold that state
 * themselves. Only the trigger mode lives in a field, disparo_, and definirDisparo() changes it
 * together with the title. Clicks on the two captions act directly until guardarLegendas()
 * reroutes them through the screen's guard.
 */
#include "core/ui/quadro_busca.h"

#include "core/ui/filtros_tecla.h"
#include "core/ui/kit.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>

namespace arv::ui {

namespace {

// Returns null when the caption is not wanted, so callers test the pointer before using it.
RotuloLink *rotuloSe(const QString &texto, const char *nome, bool existe, QWidget *pai)
{
    return existe ? kit::link(pai, nome, texto) : nullptr;
}

} // namespace

RotuloLink::RotuloLink(const QString &texto, QWidget *pai) : QLabel(texto, pai)
{
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("QLabel { color: #0000c0; text-decoration: underline; }"));
}

void RotuloLink::mouseReleaseEvent(QMouseEvent *e)
{
    QLabel::mouseReleaseEvent(e);
    // A release outside the label is ignored, so the user can press, drag away and let go without
    // triggering the link.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        Q_EMIT linkActivated(QString());
}

QuadroBusca::QuadroBusca(const QString &rotulo, Recursos recursos, QWidget *pai)
    : QGroupBox(titulo(Disparo::Enter), pai),
      TXTPESQUISA(kit::caixa(this, "TXTPESQUISA")),
      OPTQQPARTE(kit::opcao(this, "OPTQQPARTE", QStringLiteral("Q.Q PARTE"))),
      OPTCOMECA(kit::opcao(this, "OPTCOMECA", QStringLiteral("COMEÇO"))),
      OPTFIM(kit::opcao(this, "OPTFIM", QStringLiteral("FIM"))),
      LBLMNOME(rotuloSe(rotulo, "LBLMNOME", !rotulo.isEmpty() || recursos.testFlag(Alternavel), this)),
      LBLLIMPARPESQUISA(
          rotuloSe(QStringLiteral("LIMPAR PESQUISA"), "LBLLIMPARPESQUISA",
                   recursos.testFlag(Limpar) || recursos.testFlag(LegendaLimpar), this))
{
    setObjectName(QStringLiteral("FRAGRID"));

    // The three options are one choice even when the screen adds other options to the frame.
    auto *grupo = new QButtonGroup(this);
    for (QRadioButton *o : {OPTQQPARTE, OPTCOMECA, OPTFIM})
        grupo->addButton(o);
    OPTQQPARTE->setChecked(true);

    grade_ = new QGridLayout(this);
    if (LBLMNOME)
        grade_->addWidget(LBLMNOME, 0, 0);
    // The box spans columns 1 to 3, one for each option below it, and equal stretch keeps those
    // columns growing together.
    grade_->addWidget(TXTPESQUISA, 0, 1, 1, 3);
    if (LBLLIMPARPESQUISA)
        grade_->addWidget(LBLLIMPARPESQUISA, 0, 4);
    grade_->addWidget(OPTQQPARTE, 1, 1);
    grade_->addWidget(OPTCOMECA, 1, 2);
    grade_->addWidget(OPTFIM, 1, 3);
    grade_->setColumnStretch(1, 1);
    grade_->setColumnStretch(2, 1);
    grade_->setColumnStretch(3, 1);

    // Handed over as a function, not a value, so a later definirMaiusculas() needs no new filter.
    filtros::maiusculas(TXTPESQUISA, [this] { return maiusculas_; });
    if (recursos.testFlag(AceitaPonto))
        filtros::semVirgula(TXTPESQUISA);
    else
        filtros::semVirgulaPonto(TXTPESQUISA);
    // disparo_ is not consulted here: Enter searches in both modes.
    filtros::enterExecuta(TXTPESQUISA, [this] {
        if (!TXTPESQUISA->text().isEmpty())
            Q_EMIT enterPressionado();
    });
    // textChanged also fires when code sets the text; the empty check keeps limpar() from starting
    // a search.
    connect(TXTPESQUISA, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (disparo_ == Disparo::CadaMudanca && !t.isEmpty())
            Q_EMIT textoMudou();
    });
    // clicked, unlike toggled, stays silent on setChecked(), so definirCasamento() does not emit
    // casamentoEscolhido.
    for (QRadioButton *o : {OPTQQPARTE, OPTCOMECA, OPTFIM})
        connect(o, &QRadioButton::clicked, this, &QuadroBusca::casamentoEscolhido);
    alternavel_ = LBLMNOME && recursos.testFlag(Alternavel);
    limpavel_ = recursos.testFlag(Limpar);
    if (alternavel_)
        connect(LBLMNOME, &QLabel::linkActivated, this, &QuadroBusca::alternarDisparo);
    // Limpar wins when both flags are set; with LegendaLimpar alone the label loses its link look
    // and nothing is connected to it.
    if (LBLLIMPARPESQUISA && recursos.testFlag(Limpar)) {
        connect(LBLLIMPARPESQUISA, &QLabel::linkActivated, this, &QuadroBusca::limpar);
    } else if (LBLLIMPARPESQUISA) {
        LBLLIMPARPESQUISA->setStyleSheet(QString());
        LBLLIMPARPESQUISA->unsetCursor();
    }
}

QString QuadroBusca::titulo(Disparo d)
{
    return d == Disparo::Enter ? QStringLiteral("GRID DIRETO -DIGITE  DADOS -TECLE ENTER")
                               : QStringLiteral("GRID DIRETO - DIGITE -BUSCA DETALHADA");
}

QString QuadroBusca::texto() const
{
    return TXTPESQUISA->text();
}

texto::Casamento QuadroBusca::casamento() const
{
    if (OPTCOMECA->isChecked())
        return texto::Casamento::Comeco;
    if (OPTFIM->isChecked())
        return texto::Casamento::Fim;
    // Also the answer if no option is checked.
    return texto::Casamento::QualquerParte;
}

// With numbers (7, 8, 9) and OPTFIM checked, casamento() gives Fim and the result is 9.
int QuadroBusca::numeroDaOpcao(int qualquerParte, int comeco, int fim) const
{
    switch (casamento()) {
    case texto::Casamento::Comeco: return comeco;
    case texto::Casamento::Fim: return fim;
    case texto::Casamento::QualquerParte: break;
    }
    return qualquerParte;
}

QRadioButton *QuadroBusca::opcaoEscolhida() const
{
    switch (casamento()) {
    case texto::Casamento::Comeco: return OPTCOMECA;
    case texto::Casamento::Fim: return OPTFIM;
    case texto::Casamento::QualquerParte: break;
    }
    return OPTQQPARTE;
}

void QuadroBusca::definirCasamento(texto::Casamento c)
{
    switch (c) {
    case texto::Casamento::QualquerParte: OPTQQPARTE->setChecked(true); break;
    case texto::Casamento::Comeco: OPTCOMECA->setChecked(true); break;
    case texto::Casamento::Fim: OPTFIM->setChecked(true); break;
    }
}

// Starts no search by itself: text already in the box waits for the next change or Enter.
void QuadroBusca::definirDisparo(Disparo d)
{
    disparo_ = d;
    setTitle(titulo(d));
}

void QuadroBusca::alternarDisparo()
{
    definirDisparo(disparo_ == Disparo::Enter ? Disparo::CadaMudanca : Disparo::Enter);
}

void QuadroBusca::limpar()
{
    TXTPESQUISA->clear();
}

// Call it after construction, which makes the direct connections replaced here. An empty tag
// leaves the existing connection as it is.
void QuadroBusca::guardarLegendas(const GuardaEvento &guarda, const Legendas &legendas)
{
    legendas_ = legendas;
    if (alternavel_ && !legendas.alternar.vazia()) {
        // Without this, one click would run alternarDisparo() twice and end in the mode it started
        // from; it also keeps repeated calls from stacking handlers.
        disconnect(LBLMNOME, &QLabel::linkActivated, this, nullptr);
        connect(LBLMNOME, &QLabel::linkActivated, this, [this, guarda] {
            // The tag and name are read from legendas_ at the click, while guarda is a copy kept
            // by the lambda.
            guarda(legendas_.alternar, legendas_.nomeAlternar, [this] { alternarDisparo(); });
        });
    }
    if (LBLLIMPARPESQUISA && limpavel_ && !legendas.limpar.vazia()) {
        disconnect(LBLLIMPARPESQUISA, &QLabel::linkActivated, this, nullptr);
        connect(LBLLIMPARPESQUISA, &QLabel::linkActivated, this, [this, guarda] {
            guarda(legendas_.limpar, legendas_.nomeLimpar, [this] { limpar(); });
        });
    }
}

} // namespace arv::ui
