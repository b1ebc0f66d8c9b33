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

namespace {

std::atomic<int> repeticoes{0};

// A lock-wait timeout has already cost the user the server's whole wait: it is
// tried once more only; a deadlock is found at once and may be tried more often.
constexpr int kTentativasEsperaTrava = 2;

void pausaAntesDeRepetir(int tentativa)
{
    // Spread the retries of workstations that met in the same deadlock.
    thread_local std::mt19937 gerador{std::random_device{}()};
    std::uniform_int_distribution<int> espalhar(0, 20 * tentativa);
    std::this_thread::sleep_for(std::chrono::milliseconds(10 * tentativa + espalhar(gerador)));
}

enum class Fase { Trabalho, Confirmacao };

// One run of the unit with its retries; *fase tells where a failure that goes
// out happened.
void executar(Conexao &c, const std::function<void(Conexao &)> &trabalho, Fase *fase)
{
    for (int tentativa = 1;; ++tentativa) {
        *fase = Fase::Trabalho;
        try {
            Transacao t(c);
            trabalho(c);
            *fase = Fase::Confirmacao;
            t.confirmar();
            return;
        } catch (const ErroBanco &e) {
            // A failed commit has an unknown outcome: it is never run again.
            if (*fase == Fase::Confirmacao || !conflitoDeTrava(e))
                throw;
            const int limite = e.codigoNativo() == 1205 ? kTentativasEsperaTrava : kTentativasTransacao;
            if (tentativa >= limite)
                throw;
        }
        ++repeticoes;
        pausaAntesDeRepetir(tentativa);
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
    Fase fase = Fase::Trabalho;
    executar(c, trabalho, &fase);
}

void executarEmTransacao(const QString &nomeConexao, const std::function<void(Conexao &)> &trabalho)
{
    for (int tentativa = 1;; ++tentativa) {
        Conexao c = ABRIR_CONEXAO(nomeConexao);
        if (!c.conectado())
            throw ErroBanco(QStringLiteral("não foi possível abrir a conexão ") + nomeConexao);
        Fase fase = Fase::Trabalho;
        try {
            executar(c, trabalho, &fase);
            return;
        } catch (const ErroBanco &e) {
            // The link broke before the commit was asked for (a server restart, a
            // network break): the server dropped the transaction with it, so the
            // unit runs once more on a fresh connection.
            if (tentativa > 1 || fase == Fase::Confirmacao || !ligacaoPerdida(e))
                throw;
        }
    }
}

} // namespace arv::db
