/*
 * Keeps a per-thread stack of writer-name tables: constructing an object makes its table current,
 * and destroying it brings back the one before.
 */
#include "finance/ledger/nomes_escritores.h"

namespace arv::lancamentos {

namespace {
thread_local NomesDosEscritores *tAtuais = nullptr;
} // namespace

NomesDosEscritores::NomesDosEscritores(db::PassoDaGravacao &passo, std::map<Escritor, NomeDoEscritor> nomes)
    : passo_(passo), nomes_(std::move(nomes)), anteriores_(tAtuais)
{
    tAtuais = this;
}

NomesDosEscritores::~NomesDosEscritores()
{
    // Nested objects must be destroyed in reverse order of construction, on the thread that built
    // them.
    tAtuais = anteriores_;
}

std::map<Escritor, NomeDoEscritor> nomesDaDespesaDoLancamento()
{
    // The first two entries share a tag, so only the name tells them apart.
    return {
        {Escritor::RegistroDespesa, NomeDoEscritor::de("F-0050-00030", "GRAVAR_FIN_DESPESAnLDesp ")},
        {Escritor::Despesa, NomeDoEscritor::de("F-0050-00030", "GRAVAR_FIN_DESPESA ")},
        {Escritor::Duplicata, NomeDoEscritor::de("F-0050-00032", "GRAVAR_FIN_DESPESA_DUPLICATA ")},
    };
}

NomesDosEscritores *NomesDosEscritores::atuais()
{
    return tAtuais;
}

} // namespace arv::lancamentos
