#pragma once

#include "core/db/aviso.h"
#include "core/db/sessao.h"
#include "core/text/dinheiro.h"
#include "finance/ledger/lancamento.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace arv::db {
class Conexao;
}

// The posting engine: takes the typed posting value and writes one conclusion, all
// or nothing, in one transaction on one connection.
namespace arv::lancamentos {

// One instalment written by a conclusion (or one slip paid by a batch).
struct TituloConcluido {
    qint32 numero = 0;                  // NR_DUPLICATA / NR_FATURA
    QString NR_PAR;
    texto::Dinheiro valor;
    QDate vencimento;
    qint32 SPS = 0;
    qint32 NR_OPCX = 0;                 // set when it was settled at once
    qint32 nBAIXA = 0;
};

// What a conclusion wrote, or why it wrote nothing.
struct Conclusao {
    bool gravada = false;
    std::optional<db::Aviso> aviso;     // the refusal when nothing was written; else the slips left out of a batch
    qint32 SPS = 0;                     // status of the posting
    qint32 numero = 0;                  // NR_DESPESA / NR_RECEITA (TXTNR_DESPREC)
    qint32 nLDesp = 0;                  // the expense's launch record (LBLnLDespREC)
    qint32 origem = 0;                  // branch- or other-revenue origin row (LBLNRCTRL)
    qint32 nLRec = 0;                   // the revenue's origin record
    qint32 NR_LCDF = 0;                 // fiscal-accounting link of an expense with a fiscal document
    std::vector<TituloConcluido> titulos;
    std::vector<qint32> tarifas;        // trade bills of the TED fees a batch booked
};

// The engine's own checks, beyond the screen's: value, instalment count, term and
// its days, due date, account for a settlement, the batch's slips. The first
// refusal, or accepted. Runs on the caller's connection.
db::Verificacao validarLancamento(db::Conexao &c, const Lancamento &l, Botao botao = Botao::Concluir);

// "Concluir" or "Encerrar": the whole write sequence of one conclusion, on the
// connection "ARVENTIS", in one transaction run again whole after a deadlock.
Conclusao concluir(const Lancamento &l, const db::Sessao &s, Botao botao = Botao::Concluir);
// The same on the caller's connection; inside the caller's transaction when it has one.
Conclusao concluir(db::Conexao &c, const Lancamento &l, const db::Sessao &s, Botao botao = Botao::Concluir);

// The TED fee of a transfer from a bank account: an expense of the account's owner
// with its one trade bill, born paid, settled under the caller's operation with its
// withdrawal and movement. No live account, or no fee for it: nothing is written.
struct TarifaTed {
    Codigo cCTA;
    Codigo PSE;
    QDate dataLancamento;
    Codigo nAEF;
    QDate vencimento;
    Codigo NR_DUPLICATA;                // the bill whose transfer costs the fee
    Codigo NR_OPCX;
    QDate pagamento;
};
// The fee's trade bill (NR_DUPLICATA), 0 when no fee was booked.
qint32 LANCAR_TARIFA_TED(db::Conexao &c, const TarifaTed &t, const db::Sessao &s);

} // namespace arv::lancamentos
