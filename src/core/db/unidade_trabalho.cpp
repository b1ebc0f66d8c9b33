#include "core/db/unidade_trabalho.h"

#include "core/db/diagnostico.h"
#include "core/db/ligacao.h"

#include <QElapsedTimer>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSysInfo>
#include <QUuid>

#include <atomic>
#include <chrono>
#include <mutex>
#include <random>
#include <thread>

namespace arv::db {

bool conflitoDeTrava(const ErroBanco &e)
{
    return e.codigoNativo() == 1213 || e.codigoNativo() == 1205 || e.estadoSql() == u"40001";
}

bool ligacaoPerdida(const ErroBanco &e)
{
    return detalhe::ligacaoPerdida(e.estadoSql(), e.codigoNativo(), e.textoDoDriver());
}

std::optional<DesfechoInformado> desfechoDaAcao(const ErroBanco &e, bool gravouAntes)
{
    std::optional<Desfecho> d = e.desfecho();
    if (d == Desfecho::NaoGravada && gravouAntes)
        // An earlier unit of the same action is stored: the save as a whole is not known.
        d = Desfecho::Desconhecido;
    else if (!d && ligacaoPerdida(e))
        d = gravouAntes ? Desfecho::Gravada : Desfecho::NadaGravado;
    if (!d)
        return std::nullopt;
    return DesfechoInformado{*d, e.textoDoDriver()};
}

bool foraDoComponentePrimario(const ErroBanco &e)
{
    // The cluster node was cut from the nodes that hold the majority (a node
    // leaving or joining): it refuses statements, or replicates nothing at the
    // commit and rolls the transaction back.
    return (e.codigoNativo() == 1180 && e.textoDoDriver().contains(u"Primary Component"))
        || (e.codigoNativo() == 1047 && e.textoDoDriver().contains(u"WSREP"));
}

DecisaoFalha decidirFalha(const ErroBanco &e, PassoUnidade passo)
{
    switch (passo) {
    case PassoUnidade::Trabalho:
        // A key the server generated and then found taken is a number two nodes
        // handed out at once: the run again takes another, as after a conflict.
        if (conflitoDeTrava(e) || foraDoComponentePrimario(e) || dynamic_cast<const ChaveGeradaRepetida *>(&e))
            return DecisaoFalha::Repetir;
        break;
    case PassoUnidade::Verificacao:
        // The savepoint is gone: the transaction it was set in was rolled back.
        if (conflitoDeTrava(e) || foraDoComponentePrimario(e) || e.codigoNativo() == 1305)
            return DecisaoFalha::Repetir;
        break;
    case PassoUnidade::Confirmacao:
        // Only a rollback the server reports is certain; a lost link, a timeout, a
        // node that lost the cluster or any other failure of the COMMIT leaves its
        // outcome to be found out.
        if (e.codigoNativo() == 1213 || e.estadoSql() == u"40001")
            return DecisaoFalha::Repetir;
        return DecisaoFalha::Conferir;
    }
    return ligacaoPerdida(e) ? DecisaoFalha::RepetirEmNovaLigacao : DecisaoFalha::Desistir;
}

namespace {

std::atomic<int> repeticoes{0};
std::atomic<int> religacoes{0};
std::atomic<int> achadas{0};
thread_local int confirmadasNaLinha = 0;

// A lock-wait timeout has already cost the user the server's whole wait: it is
// tried once more only; a deadlock is found at once and may be tried more often.
constexpr int kTentativasEsperaTrava = 2;
// Links replaced for one save before its error goes out: a server that takes
// connections and breaks them again is not tried for ever.
constexpr int kTentativasReligar = 3;
// How long a unit whose link broke tries to reach the server again, at most:
// long enough for the proxy to send new links to the next node (two missed
// checks a second apart) and for the cluster to agree on its members again,
// short of a workstation that seems dead. A shorter read timeout (a server
// that must answer sooner) makes it as short.
constexpr int kEsperaReligarMaximaMs = 30000;
constexpr int kEsperaReligarMinimaMs = 1000;
// Tokens are kept a day; each workstation prunes the old ones of a database at
// most every ten minutes, a batch at a time, outside any save.
constexpr qint64 kPodarACadaMs = 10 * 60 * 1000;

// The fallback check of a database without the token table: set at the start of
// every unit and released just before its commit. A rollback by the server takes
// the savepoint with it, and a fresh transaction has none.
const QString kMarcaInicio = QStringLiteral("SAVEPOINT arv_unidade");
const QString kConfereInicio = QStringLiteral("RELEASE SAVEPOINT arv_unidade");

const QString kGravarFicha = QStringLiteral("INSERT INTO ARV_GRAVACAO (FICHA, ESTACAO) VALUES (?, ?)");
const QString kConferirFicha = QStringLiteral("SELECT COUNT(*) FROM ARV_GRAVACAO WHERE FICHA = ?");
// The token looked for and the transaction committed in one round trip; refused
// with kTransacaoSemFicha when the token is not there.
const QString kConcluirGravacao = QStringLiteral("CALL ARV_CONCLUIR_GRAVACAO(?)");
// Read on the node the new link reached once it has applied what the cluster
// committed before (the lost commit included, if it was); a server without the
// cluster's variable reads it plainly.
const QString kProcurarFicha =
    QStringLiteral("SET STATEMENT wsrep_sync_wait = 1 FOR SELECT COUNT(*) FROM ARV_GRAVACAO WHERE FICHA = ?");
const QString kPodarFichas =
    QStringLiteral("DELETE FROM ARV_GRAVACAO WHERE MOMENTO < NOW() - INTERVAL 1 DAY ORDER BY MOMENTO LIMIT 1000");

constexpr int kTabelaInexistente = 1146;
constexpr int kChaveDuplicada = 1062;
constexpr int kVariavelDesconhecida = 1193;
constexpr int kProcedimentoInexistente = 1305;
constexpr int kTransacaoSemFicha = 1644;

// The databases (by connection text) that have no token table, or no procedure
// that checks it with the commit: looked for once.
struct Bancos {
    std::mutex mutex;
    QSet<QString> semFicha;
    QSet<QString> semConclusao;
    QHash<QString, qint64> podadoEm; // ms since the start of the run
    QElapsedTimer desde;
};

Bancos &bancos()
{
    static Bancos b;
    static std::once_flag uma;
    std::call_once(uma, [] { b.desde.start(); });
    return b;
}

// Whether the connection's database lacks what `falta` notes, and noting it.
bool semO(const Conexao &c, QSet<QString> Bancos::*falta)
{
    Bancos &b = bancos();
    std::lock_guard trava(b.mutex);
    return (b.*falta).contains(detalhe::textoDaLigacao(c));
}

void notarSemO(const Conexao &c, QSet<QString> Bancos::*falta)
{
    Bancos &b = bancos();
    std::lock_guard trava(b.mutex);
    (b.*falta).insert(detalhe::textoDaLigacao(c));
}

bool temFicha(const Conexao &c)
{
    return !semO(c, &Bancos::semFicha);
}

void marcarSemFicha(const Conexao &c)
{
    notarSemO(c, &Bancos::semFicha);
}

bool temConclusao(const Conexao &c)
{
    return !semO(c, &Bancos::semConclusao);
}

void marcarSemConclusao(const Conexao &c)
{
    notarSemO(c, &Bancos::semConclusao);
}

const QString &estacao()
{
    static const QString nome = [] {
        const QString n = QSysInfo::machineHostName();
        return (n.isEmpty() ? QStringLiteral("?") : n).left(64);
    }();
    return nome;
}

QString novaFicha()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

void pausaAntesDeRepetir(int tentativa)
{
    // Spread the retries of workstations that met in the same deadlock: half of
    // the pause is random, and it doubles from 20 ms up to a second.
    thread_local std::mt19937 gerador{std::random_device{}()};
    const int teto = qMin(1000, 10 << qMin(tentativa, 7));
    std::uniform_int_distribution<int> espalhar(teto / 2, teto);
    std::this_thread::sleep_for(std::chrono::milliseconds(espalhar(gerador)));
}

// The old tokens of the connection's database, now and then; a failure is of no
// consequence (another workstation prunes them).
void podarFichas(Conexao &c)
{
    Bancos &b = bancos();
    {
        std::lock_guard trava(b.mutex);
        const qint64 agora = b.desde.elapsed();
        const auto it = b.podadoEm.constFind(detalhe::textoDaLigacao(c));
        if (it != b.podadoEm.cend() && agora - *it < kPodarACadaMs)
            return;
        b.podadoEm.insert(detalhe::textoDaLigacao(c), agora);
    }
    try {
        c.executar(kPodarFichas);
    } catch (const ErroBanco &) {
    }
}

// The save's token on this connection: stored or not; nullopt when it could not
// be read.
std::optional<bool> fichaGravada(Conexao &c, const QString &ficha)
{
    try {
        std::optional<QString> n;
        try {
            n = c.valor(kProcurarFicha, {ficha});
        } catch (const ErroBanco &e) {
            if (e.codigoNativo() != kVariavelDesconhecida)
                throw;
            n = c.valor(kConferirFicha, {ficha});
        }
        return n.value_or(QString()).toInt() > 0;
    } catch (const ErroBanco &) {
        return std::nullopt;
    }
}

// A new link for the unit, tried until the server answers or the wait is over
// (at once, for work that does not wait for a server found silent).
bool religarComEspera(Conexao &c, const QElapsedTimer &desde, qint64 esperaMs)
{
    ++religacoes;
    for (int vez = 0;; ++vez) {
        if (c.religar())
            return true;
        if (detalhe::semEsperarPor(c))
            return false;
        const qint64 resta = esperaMs - desde.elapsed();
        if (resta <= 0)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(qMin<qint64>(qMin(250 * (vez + 1), 2000), resta)));
    }
}

// After a lost commit answer: found out on a new link whether the save is stored.
// nullopt when no server told within the wait.
std::optional<bool> conferirGravacao(Conexao &c, const QString &ficha, const QElapsedTimer &desde, qint64 esperaMs)
{
    for (;;) {
        if (!religarComEspera(c, desde, esperaMs))
            return std::nullopt;
        if (const std::optional<bool> gravada = fichaGravada(c, ficha))
            return gravada;
        // A node that is not ready yet, or a link that broke again.
        if (desde.elapsed() >= esperaMs)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
}

// The transaction began by the unit is still there: its token (or savepoint) is.
bool transacaoInteira(Conexao &c, const QString *ficha)
{
    if (ficha)
        return c.valor(kConferirFicha, {*ficha}).value_or(QString()).toInt() > 0;
    c.executar(kConfereInicio);
    return true;
}

ErroBanco transacaoDesfeita()
{
    return ErroBanco(QStringLiteral("a transação foi desfeita pelo servidor durante a unidade"), {},
                     QStringLiteral("42000"), 1305);
}

// A unit that failed in its own work may have failed because its transaction was
// gone under it (a row it wrote is not found any more): the check tells.
bool transacaoSumiu(Conexao &c, const QString *ficha)
{
    try {
        return !transacaoInteira(c, ficha);
    } catch (const ErroBanco &e) {
        return decidirFalha(e, PassoUnidade::Verificacao) == DecisaoFalha::Repetir;
    }
}

// One run of the unit in one transaction. False when its token was found already
// stored: an earlier run of the same save was committed. `escreveu`: the unit's
// own work wrote rows (its token aside).
bool rodarUmaVez(Conexao &c, const std::function<void(Conexao &)> &trabalho, const QString *ficha,
                 PassoUnidade *passo, bool *escreveu)
{
    *passo = PassoUnidade::Trabalho;
    Transacao t(c);
    if (ficha) {
        try {
            c.executar(kGravarFicha, {*ficha, estacao()});
        } catch (const ErroBanco &e) {
            if (e.codigoNativo() == kChaveDuplicada)
                return false;
            if (e.codigoNativo() != kTabelaInexistente)
                throw;
            marcarSemFicha(c);
            ficha = nullptr;
        }
    }
    if (!ficha)
        c.executar(kMarcaInicio);
    const int escritas = detalhe::escritasNaLinha();
    try {
        trabalho(c);
        *escreveu = detalhe::escritasNaLinha() != escritas;
    } catch (const std::exception &e) {
        const auto *banco = dynamic_cast<const ErroBanco *>(&e);
        if (banco && decidirFalha(*banco, *passo) != DecisaoFalha::Desistir)
            throw;
        if (!transacaoSumiu(c, ficha))
            throw;
        // Run again as the lost transaction it is.
        *passo = PassoUnidade::Verificacao;
        throw transacaoDesfeita();
    }
    if (ficha && temConclusao(c)) {
        *passo = PassoUnidade::Confirmacao;
        try {
            detalhe::confirmarCom(c, kConcluirGravacao, {*ficha});
            return true;
        } catch (const ErroBanco &e) {
            if (e.codigoNativo() == kTransacaoSemFicha) {
                *passo = PassoUnidade::Verificacao;
                throw transacaoDesfeita();
            }
            if (e.codigoNativo() != kProcedimentoInexistente)
                throw;
            // A database not upgraded yet: the check and the commit apart.
            marcarSemConclusao(c);
        }
    }
    *passo = PassoUnidade::Verificacao;
    if (!transacaoInteira(c, ficha))
        throw transacaoDesfeita();
    *passo = PassoUnidade::Confirmacao;
    t.confirmar();
    return true;
}

// The unit with its retries. `ficha` empty: a save without a token (the database
// has no token table).
void executar(Conexao &c, const std::function<void(Conexao &)> &trabalho, const QString &ficha)
{
    bool ultimaForaDoPrimario = false;
    int religadas = 0;
    // From the first broken link of the save: the wait for a new one and for the
    // token's answer, together. A connection whose open failed broke when it tried
    // its new link: that try was the first of the wait.
    QElapsedTimer desdeAQueda = detalhe::desdeATentativa(c);
    // Worked out from the link's settings only when a link breaks: a new link
    // keeps the same text.
    const auto espera = [&c] { return static_cast<qint64>(esperaReligarMs(c)); };
    // A save found stored by its token wrote what its runs write: counted as one.
    bool escreveu = true;
    std::optional<ErroBanco> ultimaFalha;
    for (int tentativa = 1;; ++tentativa) {
        // A run again after a conflict whose rollback failed: that link may still
        // hold the transaction, token and all, so the unit runs on a new one (the
        // server drops the old transaction with its link).
        if (detalhe::ligacaoQuebrada(c)) {
            if (!desdeAQueda.isValid())
                desdeAQueda.start();
            if (++religadas > kTentativasReligar || !religarComEspera(c, desdeAQueda, espera()))
                throw GravacaoNaoFeita(ultimaFalha.value_or(ErroBanco(QStringLiteral("ligação perdida"))));
        }
        PassoUnidade passo = PassoUnidade::Trabalho;
        const bool comFicha = !ficha.isEmpty() && temFicha(c);
        try {
            if (!rodarUmaVez(c, trabalho, comFicha ? &ficha : nullptr, &passo, &escreveu)) {
                // The token was there already: an earlier run of this save is
                // stored, or the link still held a transaction with the token in
                // it. Looked up again outside that transaction (rolled back by now,
                // or its link replaced).
                std::optional<bool> gravada;
                if (!detalhe::ligacaoQuebrada(c))
                    gravada = fichaGravada(c, ficha);
                if (!gravada) {
                    if (!desdeAQueda.isValid())
                        desdeAQueda.start();
                    if (++religadas <= kTentativasReligar)
                        gravada = conferirGravacao(c, ficha, desdeAQueda, espera());
                }
                if (!gravada)
                    throw DesfechoDesconhecido(
                        ultimaFalha.value_or(ErroBanco(QStringLiteral("ficha da gravação sem resposta"))));
                if (!*gravada) {
                    if (tentativa >= kTentativasTransacao)
                        throw GravacaoNaoFeita(
                            ultimaFalha.value_or(ErroBanco(QStringLiteral("ficha da gravação presa na ligação"))));
                    continue;
                }
            }
            if (escreveu)
                ++confirmadasNaLinha;
            if (comFicha)
                podarFichas(c);
            return;
        } catch (const ErroBanco &e) {
            ultimaFalha = e;
            DecisaoFalha decisao = decidirFalha(e, passo);
            if (decisao == DecisaoFalha::Conferir && !comFicha) {
                // No token to look up: a node that lost the cluster rolled the
                // commit back; anything else goes out with its outcome unknown.
                if (!foraDoComponentePrimario(e))
                    throw DesfechoDesconhecido(e);
                decisao = DecisaoFalha::Repetir;
            }
            switch (decisao) {
            case DecisaoFalha::Desistir:
                throw;
            case DecisaoFalha::Repetir: {
                ultimaForaDoPrimario = foraDoComponentePrimario(e);
                const int limite = e.codigoNativo() == 1205 ? kTentativasEsperaTrava : kTentativasTransacao;
                if (tentativa >= limite)
                    throw;
                break;
            }
            case DecisaoFalha::RepetirEmNovaLigacao: {
                // The server dropped the transaction with the link: the unit runs
                // again whole on a new one. None in time: nothing is stored.
                if (!desdeAQueda.isValid())
                    desdeAQueda.start();
                if (++religadas > kTentativasReligar || !religarComEspera(c, desdeAQueda, espera()))
                    throw GravacaoNaoFeita(e);
                continue;
            }
            case DecisaoFalha::Conferir: {
                if (!desdeAQueda.isValid())
                    desdeAQueda.start();
                if (++religadas > kTentativasReligar)
                    throw DesfechoDesconhecido(e);
                const std::optional<bool> gravada = conferirGravacao(c, ficha, desdeAQueda, espera());
                if (!gravada)
                    throw DesfechoDesconhecido(e);
                if (*gravada) {
                    ++achadas;
                    if (escreveu)
                        ++confirmadasNaLinha;
                    return;
                }
                // Not stored: the unit runs again whole, with the same token.
                continue;
            }
            }
        }
        ++repeticoes;
        pausaAntesDeRepetir(tentativa);
        if (ultimaForaDoPrimario)
            // The cluster takes a moment to agree on its members again.
            std::this_thread::sleep_for(std::chrono::milliseconds(1000 * tentativa));
    }
}

} // namespace

int vezesRepetidasPorConflito()
{
    return repeticoes.load();
}

int vezesReligadas()
{
    return religacoes.load();
}

int vezesAchadasPelaFicha()
{
    return achadas.load();
}

int gravacoesConfirmadasNaLinha()
{
    return confirmadasNaLinha;
}

int esperaReligarMs(const Conexao &c)
{
    // The read timeout the link was opened with: the settings' own, or the default.
    static const QRegularExpression leitura(QStringLiteral(";READ_TIMEOUT=(\\d+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = leitura.match(detalhe::textoDaLigacao(c));
    const qint64 segundos = m.hasMatch() ? m.captured(1).toLongLong() : kTempoLeitura;
    return int(qBound(qint64(kEsperaReligarMinimaMs), segundos * 1000, qint64(kEsperaReligarMaximaMs)));
}

void detalhe::resultadoPerdido()
{
    // Only a unit that committed on its own leaves its save stored with no
    // result handed back: what it stored is not known here.
    throw DesfechoDesconhecido(ErroBanco(QStringLiteral("a gravação foi achada feita sem o resultado da unidade")));
}

void detalhe::executarComFicha(Conexao &c, const QString &ficha, const std::function<void(Conexao &)> &trabalho)
{
    if (c.emTransacao()) {
        trabalho(c);
        return;
    }
    executar(c, trabalho, ficha);
}

void executarEmTransacao(Conexao &c, const std::function<void(Conexao &)> &trabalho)
{
    detalhe::executarComFicha(c, novaFicha(), trabalho);
}

void executarEmTransacao(const QString &nomeConexao, const std::function<void(Conexao &)> &trabalho)
{
    // A connection the server did not take is a link lost before the commit.
    Conexao c = exigirConexao(nomeConexao);
    executarEmTransacao(c, trabalho);
}

} // namespace arv::db
