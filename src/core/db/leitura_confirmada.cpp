/*
 * Turns the connection's read-committed setting on for a scope and restores it afterwards, unless
 * a transaction was already open.
 */
#include "core/db/leitura_confirmada.h"

#include "core/db/conexao.h"

namespace arv::db {

LeituraConfirmada::LeituraConfirmada(Conexao &c) : c_(c)
{
    if (c_.emTransacao())
        return;
    anterior_ = c_.leituraConfirmada();
    c_.definirLeituraConfirmada(true);
    trocado_ = true;
}

LeituraConfirmada::~LeituraConfirmada()
{
    if (trocado_)
        c_.definirLeituraConfirmada(anterior_);
}

} // namespace arv::db
