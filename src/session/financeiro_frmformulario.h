#pragma once

#include "core/ui/tela.h"
#include "purchasing/transport_tasks/fatlog_frmsttl.h"

#include <QMap>

class QToolButton;

namespace arv::sessao {

using compras::PassagemTitulos;

// The launcher panel: twenty picture buttons to the controls and settlements of
// receivables and payables, the document queries, purchase and transport
// requests, purchase orders, payment forecasts, the day count and the password
// change. Created once and kept: every button only hides it, and
// the next opening shows the same panel again.
class FINANCEIRO_FRMFORMULARIO final : public ui::Tela {
    Q_OBJECT

public:
    // moedaPadrao: the session's default currency, handed on to the postings.
    // titulos: the main window's hand-over; without one the panel keeps its own.
    explicit FINANCEIRO_FRMFORMULARIO(const db::Sessao &sessao, const QString &moedaPadrao = QString(),
                                      QWidget *pai = nullptr, PassagemTitulos *titulos = nullptr);

    // A button by its control name ("BTDIAS", "BTATUALIZAR_SHA", ...).
    QToolButton *botaoPainel(const QString &nome) const { return botoes_.value(nome); }

private:
    QString moedaPadrao_;
    PassagemTitulos titulosProprios_;
    PassagemTitulos *const titulos_;
    QMap<QString, QToolButton *> botoes_;
};

} // namespace arv::sessao
