#pragma once

#include "core/ui/tela.h"

#include <QMap>

class QToolButton;

namespace arv::sessao {

// The launcher panel: twenty picture buttons to the document queries, purchase
// and transport requests, purchase orders, payment forecasts, the day count and
// the password change. Created once and kept: every button only hides it, and
// the next opening shows the same panel again.
class FINANCEIRO_FRMFORMULARIO final : public ui::Tela {
    Q_OBJECT

public:
    explicit FINANCEIRO_FRMFORMULARIO(const db::Sessao &sessao, QWidget *pai = nullptr);

    // A button by its control name ("BTDIAS", "BTATUALIZAR_SHA", ...).
    QToolButton *botaoPainel(const QString &nome) const { return botoes_.value(nome); }

private:
    QMap<QString, QToolButton *> botoes_;
};

} // namespace arv::sessao
