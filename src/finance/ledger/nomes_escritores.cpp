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
    tAtuais = anteriores_;
}

NomesDosEscritores *NomesDosEscritores::atuais()
{
    return tAtuais;
}

} // namespace arv::lancamentos
