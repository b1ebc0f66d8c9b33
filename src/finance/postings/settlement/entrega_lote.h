#pragma once

#include "core/db/sessao.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

// The hand-over of a bank-slip batch from the title settlement to the posting
// screen, kept apart so that the settlement screen depends only on this.
namespace arv::lancamentos {

struct LoteEntregue {
    qint32 PRC = 0;
    qint32 PSE = 0;
    QString acao;            // the settlement screen's action text
    qint32 nLOG = 0;         // the batch
    QString moedaPago;
    int quantidade = 0;      // slips of the batch
    QString razaoSocial;     // the one slip's party
    std::optional<QDate> vencimento;
    std::optional<QDate> pagamento;
};

// Opens the posting screen modally on the batch; `concluido` runs when it paid it.
void entregarLoteAoLancamento(const db::Sessao &sessao, const QString &moedaPadrao, const LoteEntregue &lote,
                              std::function<void()> concluido, QWidget *pai);

} // namespace arv::lancamentos
