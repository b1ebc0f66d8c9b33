/*
 * Sizes a label's font once, from the text it holds at the call: call it again after each change
 * of text.
 */
#include "core/ui/fonte_texto.h"

#include <QFont>
#include <QLabel>

namespace arv::ui {

void ajustarFonteAoTexto(QLabel *l, const std::array<int, 6> &tamanhos)
{
    const qsizetype n = l->text().size();
    const int i = n <= 8 ? 0 : n <= 10 ? 1 : n <= 12 ? 2 : n <= 20 ? 3 : n <= 30 ? 4 : 5;
    if (tamanhos[i] <= 0)
        return;
    QFont f = l->font();
    f.setPointSize(tamanhos[i]);
    l->setFont(f);
}

} // namespace arv::ui
