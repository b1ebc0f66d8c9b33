#include "core/db/unidade_trabalho.h"

#include <chrono>
#include <random>
#include <thread>

namespace arv::db {

bool conflitoDeTrava(const ErroBanco &e)
{
    return e.codigoNativo() == 1213 || e.codigoNativo() == 1205 || e.estadoSql() == u"40001";
}

namespace {

void pausaAntesDeRepetir(int tentativa)
{
    // Spread the retries of workstations that met in the same deadlock.
    thread_local std::mt19937 gerador{std::random_device{}()};
    std::uniform_int_distribution<int> espalhar(0, 20 * tentativa);
    std::this_thread::sleep_for(std::chrono::milliseconds(10 * tentativa + espalhar(gerador)));
}

} // namespace

void executarEmTransacao(Conexao &c, const std::function<void(Conexao &)> &trabalho)
{
    if (c.emTransacao()) {
        trabalho(c);
        return;
    }
    for (int tentativa = 1;; ++tentativa) {
        try {
            Transacao t(c);
            trabalho(c);
            t.confirmar();
            return;
        } catch (const ErroBanco &e) {
            if (!conflitoDeTrava(e) || tentativa >= kTentativasTransacao)
                throw;
        }
        pausaAntesDeRepetir(tentativa);
    }
}

void executarEmTransacao(const QString &nomeConexao, const std::function<void(Conexao &)> &trabalho)
{
    Conexao c = ABRIR_CONEXAO(nomeConexao);
    if (!c.conectado())
        throw ErroBanco(QStringLiteral("não foi possível abrir a conexão ") + nomeConexao);
    executarEmTransacao(c, trabalho);
}

} // namespace arv::db
