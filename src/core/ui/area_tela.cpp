#include "core/ui/area_tela.h"

#include <QApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace arv::ui {

namespace {

std::optional<QRect> &areaFixada()
{
    static std::optional<QRect> area;
    return area;
}

std::optional<QMargins> &molduraFixada()
{
    static std::optional<QMargins> moldura;
    return moldura;
}

QMargins margensDe(const QWidget *janela)
{
    const QWindow *w = janela ? janela->windowHandle() : nullptr;
    return w ? w->frameMargins() : QMargins();
}

// The window manager tells a window's frame only once the window is on the screen:
// until then the frame of the window it opens over, or of any shown one, stands in.
QMargins margensMoldura(const QWidget *janela)
{
    if (molduraFixada())
        return *molduraFixada();
    QMargins m = margensDe(janela);
    if (!m.isNull())
        return m;
    if (const QWidget *pai = janela->parentWidget()) {
        m = margensDe(pai->window());
        if (!m.isNull())
            return m;
    }
    for (const QWidget *outra : QApplication::topLevelWidgets()) {
        if (outra != janela && outra->isVisible()) {
            m = margensDe(outra);
            if (!m.isNull())
                return m;
        }
    }
    return {};
}

} // namespace

QRect areaDisponivel(const QWidget *janela)
{
    if (areaFixada())
        return *areaFixada();
    // A dialog not yet shown is on the screen of the window it opens over.
    const QWidget *referencia = janela;
    if (janela && !janela->isVisible() && janela->parentWidget())
        referencia = janela->parentWidget()->window();
    QScreen *tela = referencia ? referencia->screen() : nullptr;
    if (!tela)
        tela = QGuiApplication::primaryScreen();
    return tela ? tela->availableGeometry() : QRect();
}

void fixarAreaDisponivel(std::optional<QRect> area)
{
    areaFixada() = area;
}

QMargins molduraDe(const QWidget *janela)
{
    return janela ? margensMoldura(janela) : QMargins();
}

void fixarMoldura(std::optional<QMargins> moldura)
{
    molduraFixada() = moldura;
}

void caberNaArea(QWidget *janela, const QRect &area)
{
    if (!janela || area.isEmpty())
        return;
    const QMargins m = margensMoldura(janela);
    const QSize maximo = QSize(area.width() - m.left() - m.right(), area.height() - m.top() - m.bottom())
                             .expandedTo(QSize(1, 1));
    const QSize minimo = janela->minimumSize();
    if (minimo.width() > maximo.width() || minimo.height() > maximo.height())
        janela->setMinimumSize(minimo.boundedTo(maximo));
    if (janela->width() > maximo.width() || janela->height() > maximo.height())
        janela->resize(janela->size().boundedTo(maximo));
}

QPoint cantoNaArea(const QRect &cliente, const QMargins &moldura, const QRect &area)
{
    const QRect fora = cliente.marginsAdded(moldura);
    QPoint canto = fora.topLeft();
    if (fora.right() > area.right())
        canto.rx() -= fora.right() - area.right();
    if (fora.bottom() > area.bottom())
        canto.ry() -= fora.bottom() - area.bottom();
    canto.setX(std::max(canto.x(), area.left()));
    canto.setY(std::max(canto.y(), area.top()));
    return canto + QPoint(moldura.left(), moldura.top());
}

void posicionarNaArea(QWidget *janela, const QRect &area)
{
    if (!janela || area.isEmpty())
        return;
    const QRect cliente = janela->geometry();
    const QPoint canto = cantoNaArea(cliente, margensMoldura(janela), area);
    // By the client's geometry: a move() would take the frame position through the
    // frame the platform knows of the window, none before the window manager told it.
    if (canto != cliente.topLeft())
        janela->setGeometry(QRect(canto, cliente.size()));
}

namespace {

// The frame a window is known to have of its own: the fixed one, or the window
// manager's once it told it.
bool molduraConhecida(const QWidget *janela)
{
    return molduraFixada() || !margensDe(janela).isNull();
}

class AcompanhamentoMoldura final : public QObject {
public:
    explicit AcompanhamentoMoldura(QWidget *janela) : QObject(janela), janela_(janela)
    {
        janela->installEventFilter(this);
        if (QWindow *w = janela->windowHandle())
            w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::Expose:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            if (!fim_ && janela_->isVisible() && molduraConhecida(janela_)) {
                terminar();
                const QRect area = areaDisponivel(janela_);
                caberNaArea(janela_, area);
                posicionarNaArea(janela_, area);
            }
            break;
        case QEvent::Hide:
            if (objeto == janela_ && !fim_)
                terminar();
            break;
        default: break;
        }
        return QObject::eventFilter(objeto, e);
    }

private:
    void terminar()
    {
        fim_ = true;
        janela_->removeEventFilter(this);
        if (QWindow *w = janela_->windowHandle())
            w->removeEventFilter(this);
        deleteLater();
    }

    QWidget *janela_;
    bool fim_ = false;
};

} // namespace

void acompanharMoldura(QWidget *janela)
{
    if (janela)
        new AcompanhamentoMoldura(janela);
}

} // namespace arv::ui
