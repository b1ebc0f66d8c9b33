#pragma once

#include "core/db/conexao.h"
#include "core/db/erro_banco.h"

#include <QString>

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace arv::db {

// Deadlock (1213) and lock-wait timeout (1205): the server rolled the work back and
// running it again whole is the right answer. On a Galera cluster a write set that
// failed certification is reported as a deadlock too.
bool conflitoDeTrava(const ErroBanco &e);

// The link to the server was lost (server restart, network break, killed connection).
bool ligacaoPerdida(const ErroBanco &e);

// A Galera node outside the cluster's primary component for a moment (a node
// leaving or joining) refused the statement, or refused to replicate the
// transaction and rolled it back: run again after a longer pause.
bool foraDoComponentePrimario(const ErroBanco &e);

// Times a unit of work runs before a deadlock goes out to the caller; a lock-wait
// timeout, which already made the user wait the server's whole lock wait, runs
// it twice at most.
inline constexpr int kTentativasTransacao = 5;

// Where a unit failed: in its own statements, in the check that its transaction is
// still the one it began, or at the commit. The check fails with "savepoint does
// not exist" (1305) when the server rolled the transaction back without the program
// hearing of it (the driver can lose the abort of a cluster node's write that met
// the unit while it was reading): the statements after it ran in a fresh
// transaction, which is rolled back, never committed.
enum class PassoUnidade { Trabalho, Verificacao, Confirmacao };

// What the runner does with a failure at a step.
enum class DecisaoFalha {
    Desistir,             // roll back and let the error go out
    Repetir,              // the server rolled the work back: run the unit again whole
    RepetirEmNovaLigacao, // the link broke before the commit was asked for
};

// The rule, apart so that it can be read and tested as a table. A failed commit has
// an unknown outcome and is never run again, unless the server said it rolled the
// transaction back (a deadlock or a certification failure reported at COMMIT, or a
// node outside the primary component, at any step).
DecisaoFalha decidirFalha(const ErroBanco &e, PassoUnidade passo);

// Times this process ran a unit of work again after a lock conflict (a number for
// diagnostics: a save that never meets a deadlock keeps it at 0).
int vezesRepetidasPorConflito();

// Runs one unit of work inside one transaction on the connection and commits it.
// Before the commit the runner makes sure that the transaction is still the one the
// unit began (a savepoint set at its start must still be there), so a transaction
// the server rolled back unseen never commits the unit's second half. After a
// deadlock, a certification failure, a lock-wait timeout or such a lost transaction
// the transaction is rolled back and the whole unit runs again (a short random pause
// between tries), up to the limits above; so does a unit that failed with an error
// of its own because its transaction was gone under it (a row it wrote not found).
// Any other error rolls back and goes out. The check costs two statements per
// unit (the savepoint and its release), and one more when a unit fails.
// The unit must read what it needs inside the transaction and keep no state of its
// own between runs, so that running it again is right. On a connection already
// inside a transaction the unit runs in it (no commit, no retry): the outer unit
// owns the transaction and runs it again whole.
void executarEmTransacao(Conexao &c, const std::function<void(Conexao &)> &trabalho);

// The same on the named connection ("ARVENTIS", ...), taken for the unit. A unit
// whose connection broke before its commit (the server dropped the transaction
// with it) runs once more on a fresh connection. Throws ErroBanco when the
// connection cannot be opened.
void executarEmTransacao(const QString &nomeConexao, const std::function<void(Conexao &)> &trabalho);

// Forms that hand back the unit's result.
template <typename F>
auto emTransacao(Conexao &c, F &&trabalho) -> std::invoke_result_t<F &, Conexao &>
{
    using R = std::invoke_result_t<F &, Conexao &>;
    if constexpr (std::is_void_v<R>) {
        executarEmTransacao(c, [&](Conexao &cx) { trabalho(cx); });
    } else {
        std::optional<R> r;
        executarEmTransacao(c, [&](Conexao &cx) { r.emplace(trabalho(cx)); });
        return std::move(*r);
    }
}

template <typename F>
auto emTransacao(const QString &nomeConexao, F &&trabalho) -> std::invoke_result_t<F &, Conexao &>
{
    using R = std::invoke_result_t<F &, Conexao &>;
    if constexpr (std::is_void_v<R>) {
        executarEmTransacao(nomeConexao, [&](Conexao &cx) { trabalho(cx); });
    } else {
        std::optional<R> r;
        executarEmTransacao(nomeConexao, [&](Conexao &cx) { r.emplace(trabalho(cx)); });
        return std::move(*r);
    }
}

} // namespace arv::db
