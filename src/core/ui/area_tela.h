#pragma once

#include <QMargins>
#include <QRect>

#include <optional>

class QWidget;

namespace arv::ui {

// The part of the screen a window may take: the available geometry of the screen
// it opens on (the desktop's panels left out), or the area fixed below.
QRect areaDisponivel(const QWidget *janela);

// Fixes the area every window fits into, as on a screen of that size (tests look
// at the screens as a 1024x768 office monitor shows them); nullopt gives the
// screen's own back.
void fixarAreaDisponivel(std::optional<QRect> area);

// The frame a window takes on the screen, title bar included: the window
// manager's once it told it; until then the frame of the window it opens over, or
// of any shown one; the frame fixed below when there is one.
QMargins molduraDe(const QWidget *janela);

// Fixes the frame every window is taken to have, whatever the platform tells
// (tests frame the screens as a desktop does, where the offscreen platform draws
// next to none); nullopt gives the platform's back.
void fixarMoldura(std::optional<QMargins> moldura);

// A window about to be shown takes no more than the area, its frame included: a
// larger size shrinks to it, and a minimum the window asked for gives way to it
// (the screen's body scrolls instead of reaching past the screen's edge).
void caberNaArea(QWidget *janela, const QRect &area);

// A shown window's frame moved inside the area where it reaches past an edge.
void posicionarNaArea(QWidget *janela, const QRect &area);

} // namespace arv::ui
