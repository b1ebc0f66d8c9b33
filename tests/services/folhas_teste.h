#pragma once

#include "core/print/escritor_gravador.h"

#include <QString>
#include <QStringList>

namespace arv::teste {

// A page of the recording writer as it would come out of the printer: one text
// line per line height, every text at its column (one character a column), the
// trailing blanks dropped.
inline QStringList paginaImpressa(const impressao::EscritorGravador &e, int pagina)
{
    using Op = impressao::EscritorGravador::Operacao;
    QStringList linhas;
    for (const Op &op : e.operacoes()) {
        if (op.tipo != Op::Tipo::Texto || op.pagina != pagina)
            continue;
        const int linha = static_cast<int>(op.y / 20);
        const int coluna = static_cast<int>(op.x / 10);
        while (linhas.size() <= linha)
            linhas << QString();
        QString &l = linhas[linha];
        if (l.size() < coluna)
            l += QString(coluna - l.size(), u' ');
        l.replace(coluna, op.texto.size(), op.texto);
    }
    for (QString &l : linhas)
        while (l.endsWith(u' '))
            l.chop(1);
    return linhas;
}

// A rule across the recording writer's portrait page.
inline QString regraRetrato()
{
    return QString(140, u'-');
}

// The font size in force when a text was printed (its first occurrence).
inline double tamanhoDe(const impressao::EscritorGravador &e, const QString &texto)
{
    for (const auto &op : e.operacoes())
        if (op.tipo == impressao::EscritorGravador::Operacao::Tipo::Texto && op.texto == texto)
            return op.tamanho;
    return 0;
}

} // namespace arv::teste
