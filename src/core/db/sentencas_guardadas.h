#pragma once

#include "core/db/vinculos.h"

#include <QHash>
#include <QString>

#include <list>
#include <memory>

namespace arv::db::detalhe {

// The statements of one connection kept prepared by their text. A text met the
// first time runs directly (prepared and executed in one exchange by the driver)
// and is only remembered; met again, it is prepared once and its handle kept, so
// every later run only binds and executes; its bindings stay with it (Vinculos),
// so a run binds again only what changed. Bounded: the statement used least
// recently is closed first. The owner closes them all before it disconnects.
class SentencasGuardadas {
public:
    static constexpr qsizetype kLimite = 64;

    SentencasGuardadas() = default;
    ~SentencasGuardadas();
    SentencasGuardadas(const SentencasGuardadas &) = delete;
    SentencasGuardadas &operator=(const SentencasGuardadas &) = delete;

    // The kept statement handle of the text (nullptr when there is none yet);
    // *vista tells whether the text was met before, *vinculos (when asked) the
    // handle's bindings. Marks it as the latest used.
    void *procurar(const QString &sql, bool *vista, Vinculos **vinculos = nullptr);
    // Keeps a handle just prepared for a text met before; the handle is then
    // theirs. Returns its bindings, none made yet.
    Vinculos *guardar(const QString &sql, void *handle);
    // Closes the kept statement of one text (its run failed): the driver cannot
    // run a handle again once one of its runs was refused. The text stays known,
    // so its next run prepares it again.
    void soltar(const QString &sql);
    // Closes every kept statement (before the connection is closed).
    void fechar();

    qsizetype tamanho() const { return ordem_.size(); }

private:
    struct Entrada {
        QString sql;
        void *handle = nullptr; // nullptr: met once, not prepared
        std::unique_ptr<Vinculos> vinculos; // the handle's, freed with it
    };
    static void liberar(Entrada &e);
    void limitar();

    std::list<Entrada> ordem_; // latest used first
    QHash<QString, std::list<Entrada>::iterator> porTexto_;
};

} // namespace arv::db::detalhe
