#pragma once

#include "core/db/sessao.h"
#include "core/text/dinheiro.h"
#include "finance/ledger/lancamento.h"

#include <QDate>
#include <QString>

#include <optional>

namespace arv::db {
class Conexao;
}

namespace arv::lancamentos {

// One row of FIN_AJUSTE: an adjustment of an invoice or a trade bill. Every path
// that adjusts a title writes it here and keeps its own rule for the title's values.
struct Ajuste {
    qint32 IDtAjuste = 1;               // adjustment type
    qint32 jAjuste = 0;                 // reason
    Codigo NR_FATURA;
    Codigo NR_DUPLICATA;
    std::optional<texto::Dinheiro> vMulta, vJuros, vOutros;
    std::optional<texto::Dinheiro> vAJUSTAR;  // amount added (charges less discount)
    std::optional<texto::Dinheiro> vAJUSTADO; // the title's adjusted value
    Codigo nBAIXA;                      // the settlement that met it, when one did
    QString JUSTIFICATIVA;              // why, as the user wrote it; empty: none
    QDate DT_VCTO_NOVO;                 // the due date the title takes; invalid: none
};

// Writes the row on the caller's transaction; its nAJUSTE.
qint32 GRAVAR_FIN_AJUSTE(db::Conexao &c, const Ajuste &a, const db::Sessao &s);
// Ties an adjustment to the settlement that met it: a reversal of that settlement
// takes the adjustment back with it.
void ligarAjusteBaixa(db::Conexao &c, qint32 nAJUSTE, qint32 nBAIXA);

// A bill of a bank-slip batch paid with fine, interest or other charges: the charges
// wait in the bill's live row of zxtemp_despesa_duplicata_baixa. Records them as an
// adjustment, adds the net amount to the bill's vAJUSTE and gives the live bill its
// new status. Without a work row nothing is recorded and nothing is added. The
// adjustment row's nAJUSTE, so that the caller can tie it to the bill's settlement.
Codigo ATUALIZAR_AJUSTE_DUPLICATA(db::Conexao &c, qint32 NR_DUPLICATA, const Codigo &sps, const db::Sessao &s);

} // namespace arv::lancamentos
