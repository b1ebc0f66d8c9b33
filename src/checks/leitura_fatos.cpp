/*
 * Turns database columns into the optional whole numbers that the rule tables compare. The readers
 * differ in what they do with text that is not a plain number, so the choice of reader decides how
 * a malformed column is judged. fatosDoStatus builds on them to give the status checks their
 * common facts.
 */
#include "checks/leitura_fatos.h"

#include <limits>

namespace arv::verificacoes {

std::optional<qint64> numero(const db::Linha &linha, QStringView coluna)
{
    const db::Campo &c = linha.campo(coluna);
    if (!c)
        return std::nullopt;
    bool ok = false;
    const qint64 v = c->trimmed().toLongLong(&ok);
    if (ok)
        return v;
    // DECIMAL columns come as "12.00".
    const double d = c->trimmed().toDouble(&ok);
    // A fraction is rounded, not cut: "12.00" gives 12 and "12.50" gives 13.
    return ok ? std::optional<qint64>(qRound64(d)) : std::nullopt;
}

std::optional<qint64> codigo(const db::Linha &linha, QStringView coluna)
{
    const db::Campo &c = linha.campo(coluna);
    if (!c || c->isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint64 v = c->toLongLong(&ok);
    // Writing the number back exposes other spellings: "09" reads as 9, whose text "9" differs, so
    // it falls through to the minimum value below.
    if (ok && QString::number(v) == *c)
        return v;
    return std::numeric_limits<qint64>::min();
}

std::optional<qint64> letra(const db::Linha &linha, QStringView coluna)
{
    const db::Campo &c = linha.campo(coluna);
    if (!c || c->isEmpty())
        return std::nullopt;
    return c->at(0).unicode();
}

std::optional<qint64> sinal(const db::Linha &linha, QStringView coluna)
{
    const db::Campo &c = linha.campo(coluna);
    if (!c)
        return std::nullopt;
    return *c == u"S" ? 1 : 0;
}

Fatos fatosDoStatus(const db::Resultado &r)
{
    Fatos f;
    if (r.vazio()) {
        // Both facts are set explicitly as empty, so a rule testing for a missing row finds them
        // defined.
        f.definir(Campo::Linha, std::nullopt);
        f.definir(Campo::Status, std::nullopt);
        return f;
    }
    const db::Linha &l = r.primeira();
    f.definir(Campo::Linha, 1);
    f.definir(Campo::Status, numero(l, u"SPS"));
    if (l.tem(u"STATUS"))
        f.definirTexto(QStringLiteral("STATUS"), l.texto(u"STATUS"));
    return f;
}

} // namespace arv::verificacoes
