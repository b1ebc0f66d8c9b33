/*
 * Finds columns by name and turns the text of a field into a number, date, money or rate. Reads by
 * name go through Linha::campo, which asks the Colunas shared by the rows for the position and
 * lets its ErroBanco out when the name is absent. The readers then part ways: inteiro answers 0
 * for NULL or unreadable text, while the typed ones answer nullopt for NULL and throw through
 * falhaDeTipo for text they cannot read.
 */
#include "core/db/resultado.h"

#include "core/db/erro_banco.h"
#include "core/text/datas.h"

namespace arv::db {

Colunas::Colunas(QStringList nomes) : nomes_(std::move(nomes)) {}

namespace {

char16_t minuscula(QChar c)
{
    const char16_t u = c.unicode();
    // ASCII is folded by hand, 'A' (65) + 32 giving 'a' (97); only other characters go through
    // Qt's case folding.
    return u < 128 ? (u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u) : c.toCaseFolded().unicode();
}

} // namespace

int Colunas::indice(QStringView nome) const
{
    // Every read of a field by name comes here: a name of another length, or
    // with another last letter, is passed over without comparing the rest.
    if (nome.isEmpty()) {
        // An empty name finds the first unnamed column, and must be settled here because back()
        // below needs at least one character.
        for (int i = 0; i < nomes_.size(); ++i)
            if (nomes_[i].isEmpty())
                return i;
        return -1;
    }
    // Half of a pair folds with its other half: such a name is compared whole.
    const bool rapida = !nome.back().isSurrogate();
    const char16_t ultima = minuscula(nome.back());
    for (int i = 0; i < nomes_.size(); ++i) {
        const QString &n = nomes_[i];
        // The sizes are compared first, so n is not empty when its back() is read.
        if (n.size() == nome.size() && (!rapida || n.back().isSurrogate() || minuscula(n.back()) == ultima)
            && QStringView(n).compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    }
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
    // The fraction is cut, not rounded: "12.99" has its point at 2 and gives 12. Text that starts
    // with the point, such as ".50", falls through to 0.
    if (ponto > 0) {
        const qint64 w = c->left(ponto).trimmed().toLongLong(&ok);
        if (ok)
            return w;
    }
    return 0;
}

namespace {

[[noreturn]] void falhaDeTipo(QStringView nome, const QString &texto, const char *tipo)
{
    throw ErroBanco(QStringLiteral("coluna ") + nome.toString() + QStringLiteral(" não é ") + QString::fromLatin1(tipo)
                    + QStringLiteral(": ") + texto);
}

} // namespace

std::optional<qint64> Linha::numero(QStringView nome) const
{
    const Campo &c = campo(nome);
    if (!c)
        return std::nullopt;
    bool ok = false;
    const qint64 v = c->trimmed().toLongLong(&ok);
    // Stricter than inteiro: "12.00" throws here, where inteiro gives 12.
    if (!ok)
        falhaDeTipo(nome, *c, "um número inteiro");
    return v;
}

std::optional<QDate> Linha::data(QStringView nome) const
{
    const Campo &c = campo(nome);
    if (!c)
        return std::nullopt;
    // Only the first ten characters are parsed, so "2024-05-01 10:30:00" is read by its
    // "2024-05-01".
    const std::optional<QDate> d = texto::lerDataBanco(QStringView(*c).left(10));
    if (!d)
        falhaDeTipo(nome, *c, "uma data");
    return d;
}

std::optional<texto::Dinheiro> Linha::dinheiro(QStringView nome) const
{
    const Campo &c = campo(nome);
    if (!c)
        return std::nullopt;
    const auto v = texto::Dinheiro::doBanco(*c);
    if (!v)
        falhaDeTipo(nome, *c, "um valor em dinheiro");
    return v;
}

std::optional<texto::Taxa> Linha::taxa(QStringView nome) const
{
    const Campo &c = campo(nome);
    if (!c)
        return std::nullopt;
    const auto v = texto::Taxa::doBanco(*c);
    if (!v)
        falhaDeTipo(nome, *c, "uma taxa");
    return v;
}

} // namespace arv::db
