#pragma once

#include "core/db/resultado.h"
#include "core/db/sessao.h"
#include "core/db/valor.h"
#include "core/text/datas.h"
#include "core/text/dinheiro.h"
#include "core/text/taxa.h"

#include <QDate>
#include <QString>

#include <optional>

// Bound values of the engine's statements: every empty field goes in as NULL.
namespace arv::lancamentos::valores {

// Out of line: inlined, the compiler takes the empty optional's value for unset.
db::Valor codigo(const std::optional<qint32> &c);

// A code whose 0 means "none" (user, account, ...).
inline db::Valor codigoOuNulo(qint32 c)
{
    return c != 0 ? db::Valor(c) : db::Valor::nulo();
}

// "yyyy-MM-dd"; written by hand: Qt's date formats cost a posting more than the
// statement's other values.
db::Valor data(const QDate &d);

inline db::Valor dinheiro(const std::optional<texto::Dinheiro> &v)
{
    return v ? db::Valor(v->paraBanco()) : db::Valor::nulo();
}

inline db::Valor dinheiro(texto::Dinheiro v)
{
    return db::Valor(v.paraBanco());
}

inline db::Valor taxa(const std::optional<texto::Taxa> &t)
{
    return t ? db::Valor(t->paraBanco()) : db::Valor::nulo();
}

// A typed text cut to its column, NULL when empty or only blanks.
inline db::Valor texto(const QString &t, int largura)
{
    const QString limpo = t.trimmed().isEmpty() ? QString() : t.left(largura);
    return db::textoOuNulo(limpo);
}

// A typed text cut to its column, NULL only when empty: blanks are kept as typed.
inline db::Valor textoComBrancos(const QString &t, int largura)
{
    return db::textoOuNulo(t.left(largura));
}

inline db::Valor usuario(const db::Sessao &s)
{
    return codigoOuNulo(s.CUS);
}

// Reads of stored values.
inline std::optional<texto::Dinheiro> dinheiroDoBanco(const std::optional<QString> &campo)
{
    if (!campo)
        return std::nullopt;
    return texto::Dinheiro::doBanco(*campo, texto::Arredondamento::MetadeParaCima);
}

inline std::optional<texto::Taxa> taxaDoBanco(const std::optional<QString> &campo)
{
    if (!campo)
        return std::nullopt;
    return texto::Taxa::doBanco(*campo, texto::Arredondamento::MetadeParaCima);
}

inline std::optional<qint32> codigoDoBanco(const std::optional<QString> &campo)
{
    if (!campo)
        return std::nullopt;
    bool ok = false;
    const qint32 v = campo->toInt(&ok);
    return ok ? std::optional<qint32>(v) : std::nullopt;
}

// An INT code column of a row read; empty for NULL. Text that is no number throws
// ErroBanco, as Linha::numero does: the query read the wrong column.
inline std::optional<qint32> codigoDaLinha(const db::Linha &linha, QStringView coluna)
{
    const std::optional<qint64> n = linha.numero(coluna);
    return n ? std::optional<qint32>(static_cast<qint32>(*n)) : std::nullopt;
}

// Read by hand: QDate's format parser costs a settlement of many titles more
// than its statements.
inline QDate dataDoBanco(const std::optional<QString> &campo)
{
    return campo ? texto::lerDataBanco(QStringView(*campo).left(10)).value_or(QDate()) : QDate();
}

} // namespace arv::lancamentos::valores
