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

void posicionarNaArea(QWidget *janela, const QRect &area)
{
    if (!janela || area.isEmpty())
        return;
    const QMargins m = margensMoldura(janela);
    const QRect moldura = janela->geometry().marginsAdded(m);
    QPoint canto = moldura.topLeft();
    if (moldura.right() > area.right())
        canto.rx() -= moldura.right() - area.right();
    if (moldura.bottom() > area.bottom())
        canto.ry() -= moldura.bottom() - area.bottom();
    canto.setX(std::max(canto.x(), area.left()));
    canto.setY(std::max(canto.y(), area.top()));
    // A window's position is its own frame's; a fixed frame larger than the one the
    // platform draws keeps the difference inside the area too.
    QPoint folga;
    if (molduraFixada()) {
        const QMargins propria = margensDe(janela);
        folga = QPoint(m.left() - propria.left(), m.top() - propria.top());
    }
    if (canto != moldura.topLeft())
        janela->move(canto + folga);
}

} // namespace arv::ui
