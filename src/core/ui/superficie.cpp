/*
 * Takes the child widget under a point and counts none, the body or its ancestors as surface.
 */
#include "core/ui/superficie.h"

#include <QPoint>
#include <QWidget>

namespace arv::ui {

bool naSuperficie(const QWidget &janela, const QWidget *corpo, const QPoint &ponto)
{
    const QWidget *sob = janela.childAt(ponto);
    return !sob || (corpo && (sob == corpo || sob->isAncestorOf(corpo)));
}

} // namespace arv::ui
