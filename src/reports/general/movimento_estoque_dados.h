#pragma once

#include "reports/general/relatorios_gerais_dados.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace arv::db {
class Conexao;
}

namespace arv::relatorios::gerais {

// What the first item of the incoming document says of it; each only when the row
// has it (the screen's labels keep their captions otherwise).
struct DocumentoMovimento {
    std::optional<QString> RMR, NR_FISCAL, nCPRA, OCF, DT_DF; // DT_DF as "DD/MM/YYYY"
    std::optional<QString> TE;                                // the purchase's stock type
};

struct ReconstrucaoEstoque {
    bool itens = false;           // the filters found items
    DocumentoMovimento documento; // from the first item
    QString te;                   // the stock type in force afterwards (LBLTE)
    QString aviso;                // a message for the user; empty: none
    qint64 linhas = 0;            // work rows written
    std::vector<QStringList> grade; // the written rows as listarMovimentoEstoque gives them
};

// The messages of a stock type the report cannot follow.
QString avisoTipoNaoIdentificado();
QString avisoConsumo();

// The stock book of a stock type ("1" to "5"); empty for any other.
QString livroEstoque(const QString &te);

// The item query of the incoming documents the filter selects, in the order it asks
// for, each row numbered in ORDEM: product, record, receipt, document date, supplier
// order, purchase and its stock type. Nothing when the date inputs make no filter.
std::optional<db::Consulta> consultaItensMovimento(const FiltroEntradaFiscal &f);

// The first item of the item query, in its order.
db::Consulta consultaPrimeiroItem(const db::Consulta &itens);
// The session's rows from the stock book `livro` for the items: one per product,
// receipt, status and (`venda`: the sale book) sale, numbered in the order first met,
// counting the book's rows.
db::Consulta insercaoMovimentoEstoque(qint32 nLOG, const db::Consulta &itens, const QString &livro, bool venda);
// The grid's read of the session's rows: product, sale, outgoing document, status.
db::Consulta consultaGradeMovimento(qint32 nLOG);

// GRAVAR_RELATORIO_ESTOQUE: rebuilds the session's rows of RELATORIO_AQVDAMOVE from the
// stock book of the stock type in force (`te`, the chosen one, unless the document's
// purchase names its own), one row per product, receipt, status and sale, counting
// the book's rows, and reads them back for the grid. One transaction at READ
// COMMITTED on `c`: the session's previous rows stay whole until it commits, and two
// workstations never wait on each other.
ReconstrucaoEstoque GRAVAR_RELATORIO_ESTOQUE(db::Conexao &c, qint32 nLOG, const FiltroEntradaFiscal &f,
                                             const QString &te);

// The session's rows as the grid shows them, 15 cells each, in item order.
std::vector<QStringList> listarMovimentoEstoque(db::Conexao &c, qint32 nLOG);

// Drops the session's rows (the screen is left).
void descartarMovimentoEstoque(db::Conexao &c, qint32 nLOG);

} // namespace arv::relatorios::gerais
