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

// Where a window of this client geometry and frame goes so that its frame lies
// inside the area: the client's new top-left. A frame larger than the area keeps
// its top-left corner, title bar first, in sight.
QPoint cantoNaArea(const QRect &cliente, const QMargins &moldura, const QRect &area);

// A shown window's frame moved inside the area where it reaches past an edge. The
// window's client is placed, not its frame: until the window manager has told this
// window's frame, the platform takes a frame position as the client's, and the
// title bar would land above the screen.
void posicionarNaArea(QWidget *janela, const QRect &area);

// Places a window just shown again, by its own frame, when the window manager
// tells it (the window is exposed, moved, resized or activated with its frame
// known), and then no more: the first placement had only the frame of another
// window to go by.
void acompanharMoldura(QWidget *janela);

} // namespace arv::ui
