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
// The kind of money a receipt adds to in the cash box's balance besides its total:
// the item's own word, exactly; "VALE" for a special item or a settlement received as
// "ACERTO"; empty for none (a card, slip or agreement raises the total only).
QString especieRecebida(const QString &operacao, const QString &operacaoReceber);
// The kind of money a payment takes from, by the operation paid; empty for none.
QString especiePaga(const QString &operacao);

void baixarNoCaixa(db::Conexao &c, const SessaoCaixaAberta &sessao, const PedidoAcerto &p, const ItemPagamento &item,
                   qint32 titulo, const QString &documento, const db::Sessao &s);

} // namespace arv::lancamentos::acerto
