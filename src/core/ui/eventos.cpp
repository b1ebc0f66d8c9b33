/*
 * Attaches small behaviours to widgets without subclassing them, each as an event filter that is a
 * child of the widget it watches. Click and leave actions observe and let the event through, while
 * the key rules can swallow a key press by returning true. Key rules work on numeric codes,
 * obtained from Qt key events by one shared function.
 */
#include "core/ui/eventos.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QList>
#include <QLabel>
#include <QObject>
#include <QWidget>

namespace arv::ui::eventos {

namespace {

// Runs an action on the events of a control, owned by the control; the event goes
// on to the control unless the action takes it.
class Regra final : public QObject {
public:
    Regra(QWidget *alvo, std::function<bool(QEvent *)> acao) : QObject(alvo), acao_(std::move(acao))
    {
        alvo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override { return acao_(e); }

private:
    std::function<bool(QEvent *)> acao_;
};

} // namespace

void aoClicar(QLabel *rotulo, std::function<void()> acao)
{
    rotulo->setCursor(Qt::PointingHandCursor);
    new Regra(rotulo, [acao = std::move(acao)](QEvent *e) {
        if (e->type() == QEvent::MouseButtonRelease)
            acao();
        return false;
    });
}

QObject *aoDeixar(QWidget *controle, std::function<void()> acao)
{
    // The returned filter can be deleted to end the check before the control itself goes.
    return new Regra(controle, [acao = std::move(acao)](QEvent *e) {
        if (deixadoPeloUsuario(e))
            acao();
        return false;
    });
}

bool deixadoPeloUsuario(const QEvent *e)
{
    if (e->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason motivo = static_cast<const QFocusEvent *>(e)->reason();
    // Switching windows or opening a popup, such as a context menu, takes the focus only for a
    // while and does not count as leaving.
    return motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason;
}

int codigoTecla(const QKeyEvent *k)
{
    switch (k->key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    default: break;
    }
    const QString t = k->text();
    if (t.isEmpty() || !t.at(0).isPrint())
        return 0;
    // "A" gives 65; arrows, Tab and Ctrl combinations without printable text have already given 0.
    return t.at(0).unicode();
}

void semDigitacao(QWidget *controle)
{
    new Regra(controle, [](QEvent *e) {
        if (e->type() != QEvent::KeyPress)
            return false;
        // Space (32) and above are swallowed; Backspace (8), Enter (13) and navigation keys (0)
        // still reach the control.
        return codigoTecla(static_cast<QKeyEvent *>(e)) >= 32;
    });
}

void regraTecla(QWidget *controle, std::function<bool(QKeyEvent *)> regra)
{
    new Regra(controle, [regra = std::move(regra)](QEvent *e) {
        if (e->type() != QEvent::KeyPress)
            return false;
        return regra(static_cast<QKeyEvent *>(e));
    });
}

} // namespace arv::ui::eventos
