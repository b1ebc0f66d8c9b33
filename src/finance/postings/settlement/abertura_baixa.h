#pragma once

#include <QString>

class QWidget;

namespace arv::db {
struct Sessao;
}

namespace arv::lancamentos {

// Opens the title settlement and bank reconciliation screen modally with the
// opener's context word ("CTRLE DE BAIXA" from the main menu).
void abrirBaixaConciliacao(const db::Sessao &sessao, const QString &moedaPadrao, const QString &contexto,
                           QWidget *pai);

} // namespace arv::lancamentos
