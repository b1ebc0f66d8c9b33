/*
 * Cuts a heading's text wherever two or more whitespace characters meet and hands the pieces, in
 * order, to five labels.
 */
#include "finance/postings/cabecalho_dividido.h"

#include <QRegularExpression>
#include <QStringList>

namespace arv::lancamentos {

void dividirCabecalho(const QLabel &cabecalho, const std::array<QLabel *, 5> &legendas)
{
    static const QRegularExpression separacao(QStringLiteral("\\s{2,}"));
    const QStringList palavras = cabecalho.text().trimmed().split(separacao, Qt::SkipEmptyParts);
    // A label past the last piece is emptied; a sixth piece is dropped.
    for (std::size_t c = 0; c < legendas.size(); ++c)
        legendas[c]->setText(palavras.value(static_cast<int>(c)));
}

} // namespace arv::lancamentos
