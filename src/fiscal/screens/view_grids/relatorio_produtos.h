#pragma once

#include <QString>

#include <vector>

namespace arv::impressao {
class EscritorPagina;
}

namespace arv::fiscal {

// "RELATORIO DE PRODUTOS NOTA FISCAL": the document's party, numbers and date,
// then one line per goods-issue row.
struct CabecalhoProdutos {
    QString empresa;  // title of the page header
    QString emitente; // "Cliente >>.:"
    QString nrDf;
    QString dtDf;
    QString nrFiscal;
};

// A goods-issue row as the list prints it. A row without `impressa` still takes
// its item number and its line.
struct LinhaProdutos {
    bool impressa = true;
    QString os;
    QString nome;
    QString pnCliente;
    QString ctrli;
    QString serie;
    QString situacao;
};

// RELATORIO_RELPROD: one whole copy as one document, portrait. The first page
// holds the rows up to line 78 after the 12 of its heading, every other page 79;
// a list ending beyond line 68 has its page filled and closed by the
// "RMX_ENVIO_SERV" footer, and the closing "RELPROD" footer stands on one more page.
void RELATORIO_RELPROD(impressao::EscritorPagina &e, const CabecalhoProdutos &c,
                       const std::vector<LinhaProdutos> &linhas);

} // namespace arv::fiscal
