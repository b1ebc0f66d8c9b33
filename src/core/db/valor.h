#pragma once

#include <QString>
#include <QStringBuilder>

#include <optional>
#include <vector>

namespace arv::db {

// One bound statement value: text, a whole number, or NULL. Values never enter
// the SQL text; they travel beside it.
class Valor {
public:
    enum class Tipo { Nulo, Texto, Inteiro };

    Valor(std::nullopt_t) {}
    Valor(const QString &texto) : tipo_(Tipo::Texto), texto_(texto) {}
    Valor(QString &&texto) : tipo_(Tipo::Texto), texto_(std::move(texto)) {}
    Valor(const char *utf8) : tipo_(utf8 ? Tipo::Texto : Tipo::Nulo), texto_(QString::fromUtf8(utf8)) {}
    Valor(QLatin1StringView texto) : tipo_(Tipo::Texto), texto_(texto) {}
    Valor(int numero) : tipo_(Tipo::Inteiro), numero_(numero) {}
    Valor(long numero) : tipo_(Tipo::Inteiro), numero_(numero) {}
    Valor(long long numero) : tipo_(Tipo::Inteiro), numero_(numero) {}
    Valor(unsigned numero) : tipo_(Tipo::Inteiro), numero_(numero) {}
    Valor(const std::optional<QString> &texto)
        : tipo_(texto ? Tipo::Texto : Tipo::Nulo), texto_(texto.value_or(QString())) {}
    template <typename A, typename B>
    Valor(const QStringBuilder<A, B> &texto) : tipo_(Tipo::Texto), texto_(texto) {}
    Valor(bool) = delete; // a flag is written as its letter ("S"/"N"), never as a number

    static Valor nulo() { return Valor(std::nullopt); }

    Tipo tipo() const { return tipo_; }
    bool ehNulo() const { return tipo_ == Tipo::Nulo; }
    const QString &texto() const { return texto_; }
    qint64 numero() const { return numero_; }

    // The same kind and the same value: a number never equals its text.
    friend bool operator==(const Valor &, const Valor &) = default;

private:
    Tipo tipo_ = Tipo::Nulo;
    QString texto_;
    qint64 numero_ = 0;
};

using Parametros = std::vector<Valor>;

// An empty field is stored as NULL, as the screens have always stored it.
inline Valor textoOuNulo(const QString &texto)
{
    return texto.isEmpty() ? Valor::nulo() : Valor(texto);
}

// A code held as decimal text (a hidden field, a label, a typed key), bound as a
// number; NULL when empty or no whole number: such text can match no code and
// is never written into a code column.
inline Valor codigoOuNulo(const QString &texto)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok ? Valor(static_cast<long long>(n)) : Valor::nulo();
}

} // namespace arv::db
