#pragma once

#include "core/ui/grade.h"

#include <QString>
#include <QStringList>

namespace arv::teste {

// "E" left, "C" centre, "D" right (each vertically centred), "G" the grid's
// general alignment; the code itself for any other.
inline QString letraAlinhamento(ui::Grade::Alinhamento a)
{
    using A = ui::Grade::Alinhamento;
    switch (a) {
    case A::EsquerdaCentro: return QStringLiteral("E");
    case A::CentroCentro: return QStringLiteral("C");
    case A::DireitaCentro: return QStringLiteral("D");
    case A::Geral: return QStringLiteral("G");
    default: return QString::number(static_cast<int>(a));
    }
}

// A grid's layout as its columns stand: "heading|width in twips|alignment letter"
// each, so a screen's layout is compared with its table in one go.
inline QStringList colunasDaGrade(const ui::Grade &g)
{
    QStringList r;
    for (int c = 0; c < g.colunas(); ++c)
        r << g.texto(0, c) + u'|' + QString::number(g.larguraColuna(c)) + u'|'
                 + letraAlinhamento(g.alinhamentoColuna(c));
    return r;
}

// The same without the widths, for grids whose widths are the screen's own.
inline QStringList cabecalhosDaGrade(const ui::Grade &g)
{
    QStringList r;
    for (int c = 0; c < g.colunas(); ++c)
        r << g.texto(0, c) + u'|' + letraAlinhamento(g.alinhamentoColuna(c));
    return r;
}

} // namespace arv::teste
