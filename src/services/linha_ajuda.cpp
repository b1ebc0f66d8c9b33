/*
 * Paints a label's background; the palette colour needs automatic filling switched on to show.
 */
#include "services/linha_ajuda.h"

#include <QLabel>
#include <QPalette>

namespace arv::servicos {

void pintarFundo(QLabel *rotulo, const QColor &cor)
{
    QPalette p = rotulo->palette();
    p.setColor(QPalette::Window, cor);
    rotulo->setPalette(p);
    rotulo->setAutoFillBackground(true);
}

} // namespace arv::servicos
