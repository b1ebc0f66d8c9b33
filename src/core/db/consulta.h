#pragma once

#include "core/db/valor.h"
#include "core/text/casamento.h"

#include <QString>

namespace arv::db {

// A statement assembled from fixed fragments with their bound values: dynamic
// filters grow it without ever pasting a typed value into the text.
class Consulta {
public:
    Consulta() = default;
    explicit Consulta(const QString &sql, Parametros valores = {});

    // Appends a fixed fragment (a leading blank is added when needed) and its values.
    Consulta &add(const QString &fragmento, const Parametros &valores = {});
    Consulta &add(const Consulta &outra);

    const QString &sql() const { return sql_; }
    const Parametros &parametros() const { return parametros_; }
    bool vazia() const { return sql_.isEmpty(); }

private:
    QString sql_;
    Parametros parametros_;
};

// Typed text for a LIKE pattern: %, _ and \ match themselves.
QString escaparLike(const QString &texto);

// A LIKE pattern of the escaped text, for where it must stand in the name.
QString padraoLike(const QString &texto, texto::Casamento c);
// The same where the screen lets typed % and _ keep their wildcard meaning (a
// backslash still matches itself); the pattern is bound as a value all the same.
QString padraoLikeComCuringas(const QString &texto, texto::Casamento c);

// True for a plain table or column name; a name that a caller passes as text is
// checked with it before it enters a statement.
bool identificadorValido(const QString &nome);

// Throws ErroBanco when the name is not a plain identifier.
const QString &exigirIdentificador(const QString &nome);

} // namespace arv::db
