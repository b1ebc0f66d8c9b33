#pragma once

#include "core/ui/grade.h"
#include "core/ui/quadro_busca.h"
#include "parties/pesquisa_partes.h"

#include <QLineEdit>
#include <QTest>

namespace arv::teste {

// Searches the party by the text typed, as its user does, and clicks the row of
// its code; nothing is clicked when the search finds no such row.
inline void escolherParte(partes::PesquisaPartes *pesquisa, const QString &texto, qint32 crs)
{
    pesquisa->FRAGRID->TXTPESQUISA->setText(texto);
    pesquisa->pesquisar();
    QVERIFY2(pesquisa->aguardarPesquisa(), "the party search did not end");
    for (int r = 1; r <= pesquisa->GRIDDADOS->linhasDados(); ++r)
        if (pesquisa->GRIDDADOS->texto(r, 0) == QString::number(crs)) {
            pesquisa->GRIDDADOS->definirLinhaAtual(r);
            Q_EMIT pesquisa->GRIDDADOS->cellClicked(r, 0);
            return;
        }
}

} // namespace arv::teste
