#pragma once

#include <QString>

class QWidget;

namespace arv::db {
struct Sessao;
}

namespace arv::lancamentos {

// The discount, factoring and exchange screen, modally, in the context word the
// opener hands over (the main menu's "CAMBIO" and the payables panel's button
// hand "RELATORIO"); moedaPadrao is the company's currency name.
void abrirFinanceiroFrmCambio(const db::Sessao &sessao, const QString &moedaPadrao, const QString &contexto,
                              QWidget *pai);

} // namespace arv::lancamentos
