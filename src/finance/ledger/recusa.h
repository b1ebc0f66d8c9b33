#pragma once

#include "core/db/aviso.h"
#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/unidade_trabalho.h"

#include <utility>

// How the engine's units of work refuse: a check inside the transaction
// throws Recusa before anything is written; the transaction rolls back and the
// caller gets its result with the message to show.
namespace arv::lancamentos::detalhe {

struct Recusa {
    db::Aviso aviso;
};

// A connection the server did not take comes back too: the unit meets it as a
// lost link (see db::exigirConexao).
inline db::Conexao abrirArventis()
{
    return db::exigirConexao(QStringLiteral("ARVENTIS"));
}

// R is a result with an `aviso` member; a refusal gives a default R with it set.
template <typename R, typename F>
R comRecusa(db::Conexao &c, F &&unidade)
{
    try {
        return db::emTransacao(c, std::forward<F>(unidade));
    } catch (const Recusa &r) {
        R recusado;
        recusado.aviso = r.aviso;
        return recusado;
    }
}

template <typename R, typename F>
R comRecusa(F &&unidade)
{
    db::Conexao c = abrirArventis();
    return comRecusa<R>(c, std::forward<F>(unidade));
}

} // namespace arv::lancamentos::detalhe
