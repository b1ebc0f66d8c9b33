#include "core/db/resultado.h"

#include "core/db/erro_banco.h"

namespace arv::db {

Colunas::Colunas(QStringList nomes) : nomes_(std::move(nomes)) {}

int Colunas::indice(QStringView nome) const
{
    for (int i = 0; i < nomes_.size(); ++i)
        if (QStringView(nomes_[i]).compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int Colunas::indiceExigido(QStringView nome) const
{
    const int i = indice(nome);
    if (i < 0)
        throw ErroBanco(QStringLiteral("coluna inexistente no resultado: ") + nome.toString());
    return i;
}

const Campo &Linha::campo(QStringView nome) const
{
    return campos_.at(static_cast<size_t>(colunas_->indiceExigido(nome)));
}

qint64 Linha::inteiro(QStringView nome) const
{
    const Campo &c = campo(nome);
    if (!c)
        return 0;
    bool ok = false;
    const qint64 v = c->trimmed().toLongLong(&ok);
    if (ok)
        return v;
    // DECIMAL text such as "12.00"
    const int ponto = c->indexOf(u'.');
    if (ponto > 0) {
        const qint64 w = c->left(ponto).trimmed().toLongLong(&ok);
        if (ok)
            return w;
    }
    return 0;
}

} // namespace arv::db
