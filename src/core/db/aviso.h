#pragma once

#include <QString>

#include <optional>

namespace arv::db {

// A message that a data routine asks its caller to show. The data layer never
// opens a window; the screens show it through arv::ui::mostrarAviso.
struct Aviso {
    enum class Icone { Nenhum, Informacao, Exclamacao };
    QString texto;
    QString titulo; // empty: the application's title
    Icone icone = Icone::Nenhum;
};

// Answer of a check: ok when the action may go on, with at most one message.
struct Verificacao {
    bool ok = true;
    std::optional<Aviso> aviso;

    static Verificacao aceita() { return {}; }
    static Verificacao recusada(Aviso a) { return {false, std::move(a)}; }
    static Verificacao recusadaSemAviso() { return {false, std::nullopt}; }
    explicit operator bool() const { return ok; }
};

// A value with the message to show before it is used, if any.
template <typename T>
struct ComAviso {
    T valor{};
    std::optional<Aviso> aviso;
};

} // namespace arv::db
