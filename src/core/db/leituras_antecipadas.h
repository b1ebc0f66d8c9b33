#pragma once

#include "core/db/consulta.h"
#include "core/db/resultado.h"
#include "core/db/valor.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace arv::db {

// Reads a screen will make, started ahead on worker threads while it builds
// itself and fills what it already has: each runs on a connection of its own,
// taken by the connection name as any other. While a Vez of them is current on
// the screen's thread, a read by connection name (lerEm) with the same database,
// statement and values takes the result read ahead, once, before it takes a
// link; any other read runs as usual (a read on a connection already taken never
// takes one). A read ahead that lost its link (or whose
// connection the server never took) fails the screen's read with that error, so
// a server that stopped answering is not waited for twice; one that failed
// otherwise is read again by the screen, which meets its own error. A read
// started and never taken only cost the server a read.
class LeiturasAntecipadas {
public:
    explicit LeiturasAntecipadas(QString nomeConexao);
    // Waits for the reads still running; what nobody took is dropped.
    ~LeiturasAntecipadas();
    LeiturasAntecipadas(const LeiturasAntecipadas &) = delete;
    LeiturasAntecipadas &operator=(const LeiturasAntecipadas &) = delete;

    void antecipar(const QString &sql, const Parametros &valores);
    void antecipar(const Consulta &c) { antecipar(c.sql(), c.parametros()); }

    // The result of a read started with this statement and values on the
    // database the connection name's settings name now, waiting for it to end.
    // None when no such read was started, it was taken already, or it failed;
    // throws the read's ErroBanco when it lost its link. Takes no link and sends
    // nothing.
    std::optional<Resultado> tomar(const QString &nomeConexao, const QString &sql, const Parametros &valores);
    // Whether a read of this statement and values, not taken yet, has ended with
    // its rows: taking it would not wait. Nothing is taken.
    bool lida(const Consulta &c) const;
    // Whether such a read was started and is not taken yet; and whether it has
    // ended without its rows (it failed). Nothing is waited for or taken.
    bool antecipada(const Consulta &c) const;
    bool falhou(const Consulta &c) const;

    // Makes these reads current on this thread for its lifetime.
    class Vez {
    public:
        explicit Vez(LeiturasAntecipadas *leituras);
        ~Vez();
        Vez(const Vez &) = delete;
        Vez &operator=(const Vez &) = delete;

    private:
        LeiturasAntecipadas *anterior_;
    };
    // The reads current on this thread; nullptr when none.
    static LeiturasAntecipadas *atuais();

    struct Leitura;

private:
    QString nome_;
    std::vector<std::shared_ptr<Leitura>> leituras_;
};

} // namespace arv::db
