#pragma once

#include "purchasing/purchase_requests/manutencao_compra_dados.h"

#include <QString>

class QWidget;

// The deletion of a mistaken direct purchase and the abort of a supplier order as
// the maintenance screen's hidden buttons run them: the questions, the purchasing
// consent for a purchase's last item, then the writers.
namespace arv::compras::cmer {

enum class FimExclusao {
    NaoConfirmada,    // the first question was not answered Yes
    Abortada,         // No to the last item's question ("EXCLUSÃO ABORTADA")
    SemConsentimento, // purchasing did not consent
    Recusada,         // a settled bill kept the purchase (its message shown)
    ItemExcluido,
    CompraExcluida,
};

// "EXCLUIR": the whole purchase.
FimExclusao excluirCompraDireta(QWidget *pai, const CompraDireta &compra);
// "Excluir Item": one item; the purchase's last item takes the purchase with it.
FimExclusao excluirItemCompraDireta(QWidget *pai, const CompraDireta &compra, const QString &cPeca);

enum class FimAbortar { Novo, Cancelado, Abortado };
// A supplier order still "NOVO" has nothing to delete: the caller starts over.
FimAbortar abortarPcfor(QWidget *pai, const QString &nrPcfor);

} // namespace arv::compras::cmer
