#pragma once

#include "core/db/sessao.h"
#include "finance/ledger/cadeia_baixa.h"
#include "finance/postings/account_settlement/acerto.h"

namespace arv::db {
class Conexao;
}

namespace arv::lancamentos::acerto {

// The settlement's cash in the user's open cash session, as the cash register
// settles its own: a settlement of the title under the session's operation, with
// its deposit or withdrawal and the movement on the session's account, so that the
// session's figures and the account's balance see it. On the save's transaction.
void baixarNoCaixa(db::Conexao &c, const SessaoCaixaAberta &sessao, const PedidoAcerto &p, const ItemPagamento &item,
                   qint32 titulo, const QString &documento, const db::Sessao &s);

} // namespace arv::lancamentos::acerto
