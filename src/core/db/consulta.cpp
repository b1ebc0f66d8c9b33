/*
 * Builds statement text and bound values side by side, and prepares the pieces that go into them.
 * Text for a LIKE is escaped and wrapped in wildcards, then travels as a value, whereas a table or
 * column name passes the identifier check because it enters the statement itself.
 */
#include "core/db/consulta.h"

#include "core/db/erro_banco.h"

#include <QRegularExpression>

namespace arv::db {

Consulta::Consulta(const QString &sql, Parametros valores) : sql_(sql), parametros_(std::move(valores)) {}

Consulta &Consulta::add(const QString &fragmento, const Parametros &valores)
{
    // The blank is added only between two non-empty pieces with none at the seam: "WHERE a" and
    // "AND b" become "WHERE a AND b".
    if (!sql_.isEmpty() && !fragmento.isEmpty() && !sql_.endsWith(u' ') && !fragmento.startsWith(u' '))
        sql_ += u' ';
    sql_ += fragmento;
    // Values must stay in the order of their fragments.
    parametros_.insert(parametros_.end(), valores.begin(), valores.end());
    return *this;
}

Consulta &Consulta::add(const Consulta &outra)
{
    return add(outra.sql(), outra.parametros());
}

QString escaparLike(const QString &texto)
{
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto) {
        // "5%_a" becomes "5\%\_a".
        if (c == u'\\' || c == u'%' || c == u'_')
            r += u'\\';
        r += c;
    }
    return r;
}

QString padraoLike(const QString &texto, texto::Casamento c)
{
    const QString t = escaparLike(texto);
    switch (c) {
    case texto::Casamento::Comeco: return t + u'%';
    case texto::Casamento::Fim: return u'%' + t;
    case texto::Casamento::QualquerParte: break;
    }
    return u'%' + t + u'%';
}

QString padraoLikeComCuringas(const QString &texto, texto::Casamento c)
{
    QString t = texto;
    // Only the backslash is doubled: "a%\b" with Comeco gives "a%\\b%".
    t.replace(u'\\', QStringLiteral("\\\\"));
    switch (c) {
    case texto::Casamento::Comeco: return t + u'%';
    case texto::Casamento::Fim: return u'%' + t;
    case texto::Casamento::QualquerParte: break;
    }
    return u'%' + t + u'%';
}

bool identificadorValido(const QString &nome)
{
    static const QRegularExpression padrao(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,63}$"));
    return padrao.match(nome).hasMatch();
}

// Returns the argument itself, so the reference lasts only as long as the caller's string.
const QString &exigirIdentificador(const QString &nome)
{
    if (!identificadorValido(nome))
        throw ErroBanco(QStringLiteral("nome de tabela ou coluna inválido: ") + nome);
    return nome;
}

} // namespace arv::db
