#pragma once

#include "core/db/consulta.h"
#include "core/db/erro_banco.h"
#include "core/db/resultado.h"
#include "core/db/valor.h"

#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace arv::db {

class Conexao;

namespace detalhe {
struct Ligacao;
class Comando;
// The connection text of a connection (empty when it has none), for the
// transaction runner's bookkeeping per database; never shown or logged.
const QString &textoDaLigacao(const Conexao &c);
// Ends the transaction with a statement that commits it itself (a procedure
// ending in COMMIT) in place of COMMIT. Refused before its commit (its check,
// no such procedure), the transaction is still open; any other failure is a
// failed COMMIT's.
void confirmarCom(Conexao &c, const QString &sql, const Parametros &valores);
// Since when a connection whose open failed tried its new link (invalid when it
// is open, or tried none): that try counts in the wait of a unit of work for a
// new link.
QElapsedTimer desdeATentativa(const Conexao &c);
// The connection's link must not be used again (lost, or a transaction end that
// failed and may have left the server's transaction open); false without one.
bool ligacaoQuebrada(const Conexao &c);
// Under SemEsperarServidorCalado, with the connection's server found silent.
bool semEsperarPor(const Conexao &c);
void entrarSemEspera();
void sairSemEspera();
}

// Seconds a new connection may take to reach the server and be greeted by it; an
// unreachable server, or one that takes the connection and never greets (stopped,
// frozen), fails the open after that. A server that refuses or drops the
// connection before that (a node failing over behind the proxy, a server
// restarting) is tried again for up to eight seconds. Connections are opened
// one at a time (the driver's connect is not safe on two threads at once); one
// that waited for its turn while another to the same server went unanswered
// fails with it. A kept connection is checked before reuse unless its server
// lost a link or went unanswered since: then a new one is opened.
inline constexpr int kTempoConexao = 5;

// Seconds a connection waits for an answer of the server, and for the server to
// take what it sends, unless the settings name others ("TempoLeitura",
// "TempoEscrita"). A statement may wait for a row lock up to the server's lock
// wait (50 s by default) and run up to its own limit (60 s): the wait for an
// answer is longer than both, so only a server that stopped answering ends it.
// Then the statement fails with a lost link (2013), which the transaction runner
// handles, instead of freezing the workstation.
inline constexpr int kTempoLeitura = 90;
inline constexpr int kTempoEscrita = 30;

// A database connection taken by connection name and given back when it goes out
// of scope. Given-back connections are kept per connection text and reused.
// A failed open leaves a Conexao whose conectado() is false; any statement run on
// it then throws ErroBanco: with the driver's state, number and text when the
// server did not take the link (a lost link, as a unit of work and the guards
// tell it), with the settings' reason when they were refused.
class Conexao {
public:
    Conexao();
    ~Conexao();
    Conexao(Conexao &&outra) noexcept;
    Conexao &operator=(Conexao &&outra) noexcept;
    Conexao(const Conexao &) = delete;
    Conexao &operator=(const Conexao &) = delete;

    bool conectado() const;

    // The error a statement on this connection throws because its open failed;
    // nullopt when it is open.
    std::optional<ErroBanco> falhaDaAbertura() const;
    // Why its open failed, in the words of the driver (or of the settings reader);
    // empty when it is open or nothing said why (an unknown connection name).
    const QString &motivoDaFalha() const { return motivoFalha_; }

    // Runs an insert, update or delete; returns the rows it touched. An insert
    // that leaves its table's AUTO_INCREMENT column to the server hands its key
    // back with its rows (RETURNING), so ultimoId() then costs no statement.
    qint64 executar(const QString &sql, const Parametros &valores = {});
    qint64 executar(const Consulta &c) { return executar(c.sql(), c.parametros()); }

    // Rows that belong together in one statement: `insercao` is "INSERT INTO t
    // (columns)", `linha` one row's "(?, ?, 'E')", `linhas` each row's values.
    // Returns the key generated for each row, in their order (0 where the table
    // generates none); ultimoId() then gives the last row's.
    // Up to kPoucasLinhas rows go in one statement of their count; more go in
    // the fixed batches below.
    static constexpr size_t kLinhasPorInsercao = 500;
    static constexpr size_t kPoucasLinhas = 20;
    std::vector<qint64> inserirLinhas(const QString &insercao, const QString &linha,
                                      const std::vector<Parametros> &linhas);

    // The batch sizes of a many-row insert (the largest that fits what is left),
    // so that the statement texts repeat and each is prepared once per connection.
    static constexpr size_t kLotesSemChaves[] = {500, 100, 20, 5, 1};

    // An insert of selected rows (INSERT ... SELECT) whose generated keys nobody
    // reads: the statement alone, with no reset of the server's key before it.
    // Returns the rows written; ultimoId() then gives 0.
    qint64 inserirSelecionadasSemChaves(const QString &sql, const Parametros &valores = {});
    qint64 inserirSelecionadasSemChaves(const Consulta &c)
    {
        return inserirSelecionadasSemChaves(c.sql(), c.parametros());
    }

    // Runs a read and fetches its whole result.
    Resultado consultar(const QString &sql, const Parametros &valores = {});
    Resultado consultar(const Consulta &c) { return consultar(c.sql(), c.parametros()); }

    // Runs a read and hands its rows to `cada` one at a time as they are fetched,
    // none kept: the row is one object filled again for each, whose fields `cada`
    // may take (Linha::tomar). For a reader that turns every row into a value of
    // its own. Returns the rows handed.
    int lerLinhas(const QString &sql, const Parametros &valores, const std::function<void(Linha &)> &cada);
    int lerLinhas(const Consulta &c, const std::function<void(Linha &)> &cada)
    {
        return lerLinhas(c.sql(), c.parametros(), cada);
    }

    // First column of the first row; nullopt when there is no row or it is NULL.
    std::optional<QString> valor(const QString &sql, const Parametros &valores = {});

    // The AUTO_INCREMENT key that this connection's last insert generated; 0 when
    // that insert set its own key (or no insert ran since the connection was taken).
    qint64 ultimoId();

    // Gives the connection back now (rolling back an unfinished transaction).
    void fechar();

    // Another connection to the same database, taken the same way (kept or new);
    // not connected when this one is not.
    Conexao abrirOutra() const;

    // Replaces this connection's link by a new one to the same database (never a
    // kept one: those shared the server that failed), after the link broke or its
    // outcome is in doubt, or opens the link its open could not. The old link is
    // dropped with its transaction and kept statements, and so are the kept links
    // of the same database. False when no new link could be opened; the connection
    // then stays broken and may try again.
    bool religar();

    // Transactions; prefer the RAII Transacao.
    void iniciarTransacao();
    void confirmar();
    void desfazer();
    bool emTransacao() const;

    // The transactions begun on this connection from now on read committed rows
    // (true) or at the session's level (false); see LeituraConfirmada. The level
    // goes with the statement that begins each transaction, and the session's own
    // level is never changed, so there is nothing to put back.
    void definirLeituraConfirmada(bool ligada) { leituraConfirmada_ = ligada; }
    bool leituraConfirmada() const { return leituraConfirmada_; }

private:
    friend Conexao abrirPorTexto(const QString &texto);
    friend Conexao ABRIR_CONEXAO(const QString &nomeConexao);
    friend Conexao exigirConexao(const QString &nomeConexao);
    friend const QString &detalhe::textoDaLigacao(const Conexao &c);
    friend void detalhe::confirmarCom(Conexao &c, const QString &sql, const Parametros &valores);
    friend QElapsedTimer detalhe::desdeATentativa(const Conexao &c);
    friend bool detalhe::ligacaoQuebrada(const Conexao &c);
    friend bool detalhe::semEsperarPor(const Conexao &c);
    explicit Conexao(std::unique_ptr<detalhe::Ligacao> l);
    detalhe::Ligacao &ligacao(const QString &sql);
    // Runs a read on the kept link; a kept link found dead runs it once more on a
    // fresh one, unless `repetivel` says the read has already handed rows.
    void lerNaLigacao(const QString &sql, const Parametros &valores,
                      const std::function<void(detalhe::Comando &)> &ler, const std::function<bool()> &repetivel);
    void falhou(const QString &texto, const QString &mensagem, const QString &estado, int nativo);

    std::unique_ptr<detalhe::Ligacao> ligacao_;
    QString motivoFalha_; // why the open failed, when the settings or the driver said so
    // A failed open: the connection text it tried (for a new try), the driver's
    // state and number, and since when its new link was tried.
    QString textoTentado_;
    QString estadoFalha_;
    int nativoFalha_ = 0;
    QElapsedTimer desdeATentativa_;
    bool leituraConfirmada_ = false; // kept by the connection, not its link: a new link keeps it
};

// Opens the named connection from the installation folder's settings files.
// Never shows a message and never throws: the outcome is conectado(). A settings
// file refused by the reader (a malformed port) leaves it not connected, and the
// error of its first statement says why.
Conexao ABRIR_CONEXAO(const QString &nomeConexao);

// The named connection, for work that cannot go on without it. One the server did
// not take (it stopped answering, or dropped the link at once) comes back not
// open: its statements fail as a lost link, which a unit of work meets as any
// other (it tries a new link, then tells "nada foi gravado"). Any other failed
// open (no settings file, one refused, a wrong password) throws ErroBanco naming
// the connection and why.
Conexao exigirConexao(const QString &nomeConexao);

// Opens a connection from a complete ODBC connection text (tests and tools).
Conexao abrirPorTexto(const QString &texto);

// The open failed because the ODBC driver is not registered on this machine: the
// driver manager names it as a data source it cannot find, or, taking its name
// for a library, one it cannot load.
bool driverNaoRegistrado(const ErroBanco &falha);

// Closes every kept connection (end of run, and tests that restart the server),
// and forgets what was found of the servers.
void esvaziarConexoesGuardadas();

// While one lives on this thread, a new connection to a server found silent (its
// last new connection went unanswered) fails at once, as that one did, instead of
// waiting a connect timeout again: for work that must not hold the user for a
// server already found silent, as the error registry after the failure it records.
class SemEsperarServidorCalado {
public:
    SemEsperarServidorCalado() { detalhe::entrarSemEspera(); }
    ~SemEsperarServidorCalado() { detalhe::sairSemEspera(); }
    SemEsperarServidorCalado(const SemEsperarServidorCalado &) = delete;
    SemEsperarServidorCalado &operator=(const SemEsperarServidorCalado &) = delete;
};

// All or nothing: rolls back in its destructor unless confirmar() ran.
class Transacao {
public:
    explicit Transacao(Conexao &c);
    ~Transacao();
    Transacao(const Transacao &) = delete;
    Transacao &operator=(const Transacao &) = delete;
    void confirmar();

private:
    Conexao &conexao_;
    bool encerrada_ = false;
};

} // namespace arv::db
