#pragma once

#include "core/db/aviso.h"
#include "core/db/sessao.h"
#include "finance/ledger/lancamento.h"

#include <QString>

#include <vector>

namespace arv::db {
class Conexao;
}

// Reversals and their register: every reversal leaves one SIS_REG_ESTORNO row (which
// step reversed which document, why, who and when) with detail rows naming what
// it changed.
namespace arv::lancamentos {

// Reason and justification the user gave, and the step that reverses.
struct Justificativa {
    Codigo PSE;
    Codigo CES;                         // reason, ZTR_ESTORNO
    QString texto;                      // the justification typed
};

// One changed column of a reversal: table, column, what happened to it.
struct DetalheEstorno {
    QString tabela;
    QString campo;
    QString informacao;
};

// Writes the register row and its details on the caller's transaction; NR_REGEST.
// `ctrl` says what kind of number `nrCtrl` is ("NR FATURA", "NR DUPLICATA", "NR RECEITA" ...).
qint32 GRAVAR_REG_ESTORNO(db::Conexao &c, const Justificativa &j, const QString &ctrl, qint32 nrCtrl,
                          const std::vector<DetalheEstorno> &detalhes, const db::Sessao &s);
// The detail rows alone, under a register row already written: for a screen
// whose error registry knows the detail writer by a tag of its own.
void GRAVAR_SIS_REG_ESTORNO_DETALHE(db::Conexao &c, qint32 nrRegest, const std::vector<DetalheEstorno> &detalhes);


// The posting screen's maintenance steps that reverse: a revenue still open, and an
// invoice that was settled. A reversal made under one of them checks again, under the
// row's lock, what the screen's look-up of the number checked.
namespace passoEstorno {
inline constexpr qint32 RECEITA = 9670;
inline constexpr qint32 FATURA = 9671;
} // namespace passoEstorno

// The questions the screen asks before each reversal.
QString perguntaEstornoFatura();  // "CONFIRMA O ESTORNO DESTA FATURA ?"
QString perguntaEstornoReceita(); // "CONFIRMA O ESTORNO DESTA RECEITA ?"

struct Estorno {
    bool feito = false;
    std::optional<db::Aviso> aviso;     // why nothing was reversed
    qint32 NR_REGEST = 0;
    qint32 NR_RECEITA = 0;
};

// Reverses one receivable invoice of the older layout, in one transaction: the cash
// rows its collection left (by its kind of money) with the open cash-box balance
// they had raised, its settlements with their movements (and their operation when
// no other settlement is left on it), its credit link and the invoice itself; its
// revenue stays live. Refused when the invoice has no credit link.
Estorno ESTORNAR_FATURA(qint32 nrFatura, const Justificativa &j, const db::Sessao &s);

// Reverses one revenue, in one transaction: refused, with nothing deleted, when no
// pre-invoice produced it; otherwise the revenue, its detail and monthly-billing
// rows and every invoice of it (each as ESTORNAR_FATURA reverses one) go, and the
// pre-invoice is released to be billed again.
Estorno ESTORNAR_RECEITA(qint32 nrReceita, const Justificativa &j, const db::Sessao &s);

} // namespace arv::lancamentos
