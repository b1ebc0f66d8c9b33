#pragma once

class QPoint;
class QWidget;

namespace arv::ui {

// True where the point (in the window's own coordinates) lies on the window's own
// surface, over no control, frame or grid: the body given (a screen's scrolling
// body) and what holds it count as surface. A control that leaves a click
// unhandled hands it on to the window; what lies under the pointer decides.
bool naSuperficie(const QWidget &janela, const QWidget *corpo, const QPoint &ponto);

} // namespace arv::ui
