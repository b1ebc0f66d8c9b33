#pragma once

#include <QString>

class QWidget;

namespace arv::db {
struct Sessao;
}

// Openers of the receivable and payable control panels, the day count and the
// detail query. Each shows its screen modally and returns when it closes.
namespace arv::lancamentos {

// The control hub, in the mode of its context word: "CTRLE RECEITA" or
// "CTRLE DESPESA" (the main menu's "RECEITA" and "DESPESA"). moedaPadrao is the
// session's default currency name, handed on to the posting screen.
void abrirFinanceiroFrmCtrleRecdesp(const db::Sessao &sessao, const QString &moedaPadrao, const QString &contexto,
                                    QWidget *pai);

// The payables operations panel (main menu "OPFI"); moedaPadrao is handed on to
// the account settlement ("ACERTO").
void abrirFinanceiroFrmOperacaoFinanceira(const db::Sessao &sessao, const QString &moedaPadrao, QWidget *pai);

// The payables forecast panel (launcher "Prev Pag -DESPESA", the hub's "Prev Pag" on payables).
void abrirFinanceiroFrmPrevisaoPagDespesa(const db::Sessao &sessao, QWidget *pai);

// The days between two dates (launcher "DIAS").
void abrirFinanceiroFrmCstaPrazo(const db::Sessao &sessao, QWidget *pai);

// The detail query on one side: "DETALHAR DUPLICATA" (payables) or "DETALHAR FATURA" (receivables).
void abrirFinanceiroFrmCstaDetalheDuplifat(const db::Sessao &sessao, const QString &contexto, QWidget *pai);

} // namespace arv::lancamentos
