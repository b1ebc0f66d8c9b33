#pragma once

#include "purchasing/purchase_requests/solicitacao_compra_dados.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace arv::db {
struct Sessao;
}
namespace arv::impressao {
class EscritorPagina;
}

// The printout of one purchase request: staged in ESTOQUEIMPR_SCPRA and
// ESTOQUEIMPR_SCPRA_DETALHES (rows of this request only), then printed from
// what was staged.
namespace arv::compras {

struct FolhaSolicitacao {
    QString nrCtrle, dataEmissao, tipoScpra, cfEscpra, statusPedido, te, justificativa, nomeDepto, empresa;
    // Item lines, positions 1 to 27 (index 0 is position 1; position 12 stays empty).
    std::vector<QStringList> itens;
};

// Replaces this request's staged rows in one transaction and hands back what was
// staged; nullopt-like empty nrCtrle when the request is not live.
FolhaSolicitacao IMPRESSAO(const db::Sessao &sessao, qint32 nrScpra);

// The sheet on the narrow page frame.
void imprimirFolha(impressao::EscritorPagina &e, const FolhaSolicitacao &folha);

// Prints on the workstation's report printer, or to a PDF the desktop opens.
void imprimirFolha(const db::Sessao &sessao, const FolhaSolicitacao &folha);

} // namespace arv::compras
