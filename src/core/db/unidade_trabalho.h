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

// The link to the server was lost (server restart, network break, killed
// connection, a proxy that closed it, an answer that never came), told by the
// driver's state, its number or its words: the driver does not give the same
// ones straight to a server and through a proxy.
bool ligacaoPerdida(const ErroBanco &e);

// What the user is told of an action that failed with `e` because a link to the
// server broke: its save not stored, its outcome unknown, stored (`gravouAntes`:
// a unit of the same action committed before, and only a later statement lost
// the link), or nothing stored outside any save; nullopt for any other failure.
std::optional<DesfechoInformado> desfechoDaAcao(const ErroBanco &e, bool gravouAntes);

// A Galera node outside the cluster's primary component for a moment (a node
// leaving or joining) refused the statement, or refused to replicate the
// transaction and rolled it back: run again after a longer pause.
bool foraDoComponentePrimario(const ErroBanco &e);

// Times a unit of work runs before a deadlock goes out to the caller; a lock-wait
// timeout, which already made the user wait the server's whole lock wait, runs
// it twice at most. Workstations writing one row through different nodes of a
// cluster meet only at commit, where all but one lose: the pause between tries
// doubles (with a random part) up to a second, so that they stop meeting; all
// the tries of one save stay within about fifteen seconds.
inline constexpr int kTentativasTransacao = 20;

// Where a unit failed: in its own statements, in the check that its transaction is
// still the one it began, or at the commit. The check fails when the server rolled
// the transaction back without the program hearing of it (the driver can lose the
// abort of a cluster node's write that met the unit while it was reading): the
// statements after it ran in a fresh transaction, which is rolled back, never
// committed.
enum class PassoUnidade { Trabalho, Verificacao, Confirmacao };

// What the runner does with a failure at a step.
enum class DecisaoFalha {
    Desistir,             // roll back and let the error go out
    Repetir,              // the server rolled the work back: run the unit again whole
    RepetirEmNovaLigacao, // the link broke before the commit was asked for
    Conferir,             // the commit's answer is lost: look the save's token up
};

// The rule, apart so that it can be read and tested as a table. Only a rollback
// the server reports at COMMIT (a deadlock or a certification failure) is
// certain; any other failure of the commit leaves its outcome to be found out.
DecisaoFalha decidirFalha(const ErroBanco &e, PassoUnidade passo);

// Times this process ran a unit of work again after a lock conflict (a number for
// diagnostics: a save that never meets a deadlock keeps it at 0).
int vezesRepetidasPorConflito();

// Times this process replaced a unit's connection because its link broke, timed
// out or lost a commit's answer (diagnostics too: 0 while the servers are sound).
int vezesReligadas();

// Saves of this process whose commit lost its answer and whose token was then
// found: stored, and reported done (diagnostics).
int vezesAchadasPelaFicha();

// Units of work that wrote rows which this thread committed, or found stored by
// their token, so far. A handler that sees it move while it runs knows a save of
// its own is stored, whatever fails after it (a refresh, a read back).
int gravacoesConfirmadasNaLinha();

// The longest a unit whose link broke tries new links (and looks its token up)
// before it tells the user: the connection's read timeout, at most 30 s.
int esperaReligarMs(const Conexao &c);

// Runs one unit of work inside one transaction on the connection and commits it.
//
// Each save writes a token of its own in its transaction (ARV_GRAVACAO, with the
// workstation and the time), first of all, and the statement that commits makes
// sure the token is still there (ARV_CONCLUIR_GRAVACAO): a transaction the server
// rolled back unseen never commits the unit's second half. After a deadlock, a certification failure, a
// lock-wait timeout or such a lost transaction the transaction is rolled back and
// the whole unit runs again (a short random pause between tries), up to the limits
// above, and so does a unit whose insert was refused the key the server generated
// for it (ChaveGeradaRepetida: two cluster nodes handed out one number); so does
// a unit that failed with an error of its own because its transaction was gone
// under it (a row it wrote not found). A link that broke or
// timed out before the commit is replaced (Conexao::religar) and the unit runs
// again on the new one; when no new link runs it within esperaReligarMs(), the
// save is not stored and GravacaoNaoFeita says so. When the answer to the commit
// is lost, the runner reconnects and looks the token up: found, the save is
// stored and the call returns as done; absent, the unit runs again whole. A run
// again keeps the token, so the save can never be stored twice. When no server
// tells within that wait, DesfechoDesconhecido says the outcome is unknown
// (never that the save failed). A database without the token table (not
// upgraded) falls back to a savepoint for the check, and a lost commit answer
// then goes out as DesfechoDesconhecido.
// Any other error rolls back and goes out. The token costs one statement per
// unit (its check goes with the commit).
//
// The unit must read what it needs inside the transaction and keep no state of its
// own between runs, so that running it again is right. On a connection already
// inside a transaction the unit runs in it (no token, no commit, no retry): the
// outer unit owns the transaction and runs it again whole.
void executarEmTransacao(Conexao &c, const std::function<void(Conexao &)> &trabalho);

// The same on the named connection ("ARVENTIS", ...), taken for the unit. Throws
// ErroBanco when the connection cannot be opened.
void executarEmTransacao(const QString &nomeConexao, const std::function<void(Conexao &)> &trabalho);

namespace detalhe {
// The runner with the save's token given: what a run again after a lost answer
// does. A token already stored means the save is: the unit does not run again.
void executarComFicha(Conexao &c, const QString &ficha, const std::function<void(Conexao &)> &trabalho);
// A save found stored whose unit handed back no result (DesfechoDesconhecido).
[[noreturn]] void resultadoPerdido();
} // namespace detalhe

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
        if (!r)
            detalhe::resultadoPerdido();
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
        if (!r)
            detalhe::resultadoPerdido();
        return std::move(*r);
    }
}

} // namespace arv::db
