#include "core/db/unidade_trabalho.h"

#include <atomic>
#include <chrono>
#include <random>
#include <thread>

namespace arv::db {

bool conflitoDeTrava(const ErroBanco &e)
{
    return e.codigoNativo() == 1213 || e.codigoNativo() == 1205 || e.estadoSql() == u"40001";
}

bool ligacaoPerdida(const ErroBanco &e)
{
    return e.estadoSql() == u"08S01" || e.estadoSql() == u"08003" || e.codigoNativo() == 2006
        || e.codigoNativo() == 2013;
}

bool foraDoComponentePrimario(const ErroBanco &e)
{
    // The cluster node was cut from the nodes that hold the majority (a node
    // leaving or joining): it refuses statements, or replicates nothing at the
    // commit and rolls the transaction back.
    return (e.codigoNativo() == 1180 && e.mensagem().contains(u"Primary Component"))
        || (e.codigoNativo() == 1047 && e.mensagem().contains(u"WSREP"));
}

DecisaoFalha decidirFalha(const ErroBanco &e, PassoUnidade passo)
{
    if (foraDoComponentePrimario(e))
        return DecisaoFalha::Repetir;
    switch (passo) {
    case PassoUnidade::Trabalho:
        if (conflitoDeTrava(e))
            return DecisaoFalha::Repetir;
        break;
    case PassoUnidade::Verificacao:
        // The savepoint is gone: the transaction it was set in was rolled back.
        if (conflitoDeTrava(e) || e.codigoNativo() == 1305)
            return DecisaoFalha::Repetir;
        break;
    case PassoUnidade::Confirmacao:
        // Only a rollback the server reports is certain; a lock-wait timeout cannot
        // happen at COMMIT, and a lost link leaves the outcome unknown.
        if (e.codigoNativo() == 1213 || e.estadoSql() == u"40001")
            return DecisaoFalha::Repetir;
        return DecisaoFalha::Desistir;
    }
    return ligacaoPerdida(e) ? DecisaoFalha::RepetirEmNovaLigacao : DecisaoFalha::Desistir;
}

namespace {

std::atomic<int> repeticoes{0};

// A lock-wait timeout has already cost the user the server's whole wait: it is
// tried once more only; a deadlock is found at once and may be tried more often.
constexpr int kTentativasEsperaTrava = 2;

// Set at the start of every unit and released just before its commit. A rollback
// by the server takes the savepoint with it, and a fresh transaction has none.
const QString kMarcaInicio = QStringLiteral("SAVEPOINT arv_unidade");
const QString kConfereInicio = QStringLiteral("RELEASE SAVEPOINT arv_unidade");

void pausaAntesDeRepetir(int tentativa)
{
    // Spread the retries of workstations that met in the same deadlock.
    thread_local std::mt19937 gerador{std::random_device{}()};
    std::uniform_int_distribution<int> espalhar(0, 20 * tentativa);
    std::this_thread::sleep_for(std::chrono::milliseconds(10 * tentativa + espalhar(gerador)));
}

// A unit that failed in its own work may have failed because its transaction was
// gone under it (a row it wrote is not found any more): the savepoint tells.
bool transacaoSumiu(Conexao &c)
{
    try {
        c.executar(kConfereInicio);
        return false;
    } catch (const ErroBanco &e) {
        return decidirFalha(e, PassoUnidade::Verificacao) == DecisaoFalha::Repetir;
    }
}

// One run of the unit with its retries; *passo tells where a failure that goes
// out happened.
void executar(Conexao &c, const std::function<void(Conexao &)> &trabalho, PassoUnidade *passo)
{
    bool ultimaForaDoPrimario = false;
    for (int tentativa = 1;; ++tentativa) {
        *passo = PassoUnidade::Trabalho;
        try {
            Transacao t(c);
            c.executar(kMarcaInicio);
            try {
                trabalho(c);
            } catch (const std::exception &e) {
                const auto *banco = dynamic_cast<const ErroBanco *>(&e);
                if (banco && decidirFalha(*banco, *passo) != DecisaoFalha::Desistir)
                    throw;
                if (!transacaoSumiu(c))
                    throw;
                // Run again as the lost transaction it is.
                *passo = PassoUnidade::Verificacao;
                throw ErroBanco(QStringLiteral("a transação foi desfeita pelo servidor durante a unidade"), {},
                                QStringLiteral("42000"), 1305);
            }
            *passo = PassoUnidade::Verificacao;
            c.executar(kConfereInicio);
            *passo = PassoUnidade::Confirmacao;
            t.confirmar();
            return;
        } catch (const ErroBanco &e) {
            if (decidirFalha(e, *passo) != DecisaoFalha::Repetir)
                throw;
            ultimaForaDoPrimario = foraDoComponentePrimario(e);
            const int limite = e.codigoNativo() == 1205 ? kTentativasEsperaTrava : kTentativasTransacao;
            if (tentativa >= limite)
                throw;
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

void executarEmTransacao(Conexao &c, const std::function<void(Conexao &)> &trabalho)
{
    if (c.emTransacao()) {
        trabalho(c);
        return;
    }
    PassoUnidade passo = PassoUnidade::Trabalho;
    executar(c, trabalho, &passo);
}

void executarEmTransacao(const QString &nomeConexao, const std::function<void(Conexao &)> &trabalho)
{
    for (int tentativa = 1;; ++tentativa) {
        Conexao c = ABRIR_CONEXAO(nomeConexao);
        if (!c.conectado())
            throw ErroBanco(QStringLiteral("não foi possível abrir a conexão ") + nomeConexao);
        PassoUnidade passo = PassoUnidade::Trabalho;
        try {
            executar(c, trabalho, &passo);
            return;
        } catch (const ErroBanco &e) {
            // The link broke before the commit was asked for (a server restart, a
            // network break): the server dropped the transaction with it, so the
            // unit runs once more on a fresh connection.
            if (tentativa > 1 || decidirFalha(e, passo) != DecisaoFalha::RepetirEmNovaLigacao)
                throw;
        }
    }
}

} // namespace arv::db
