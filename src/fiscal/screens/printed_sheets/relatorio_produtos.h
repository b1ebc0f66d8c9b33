#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace arv::impressao {
class EscritorPagina;
}

namespace arv::ui {
class Grade;
}

namespace arv::fiscal {

class FonteFolhas;

// The product list ("RELATORIO DE PRODUTOS NOTA FISCAL") of the document views:
// the rows of a goods grid under a title block that names the document, on the
// portrait listing frame. Each view configures it with a table.

// A printed column after "Item": its heading, print column and the grid column
// it reads (-1: none, the column stays empty).
struct ColunaProdutos {
    enum class Forma { Inteira, Corte, SeisDigitos };
    QString titulo;
    int coluna = 0;
    int origem = -1;
    Forma forma = Forma::Inteira;
    int corte = 0; // characters kept by Forma::Corte
};

struct ConfigProdutos {
    int colunaChave = 1; // a row prints only when this cell is not empty; -1: every row prints
    std::vector<ColunaProdutos> colunas;
    QString codigoQuebra = QStringLiteral("RPROD");         // footers at the page breaks
    QString codigoPreenchimento = QStringLiteral("RPROD");  // a last page filled before the closing one
    QString codigoFinal = QStringLiteral("RELPROD");
};

// What the title block prints.
struct DocumentoProdutos {
    QString empresa;
    QString cliente;  // after "Cliente >>.:"
    QString numeroDf; // printed with nine digits
    QString data;
    QString nrFiscal;
    // The goods issue, on its own line under the fiscal number (own outgoing
    // view); none: the fiscal number at column 15 of its caption's line.
    std::optional<QString> rmx;
};

// One whole copy on the writer, ended there.
void RELATORIO_RELPROD(impressao::EscritorPagina &e, const ConfigProdutos &config, const DocumentoProdutos &doc,
                       const ui::Grade *grade);

// The table of each NF-e view. On the own outgoing view and the consultation by
// number it follows the layout their goods-issue grid was loaded in: the
// shipping protocol's (types "1", "2") or the commerce list's (type "5").
ConfigProdutos configProdutos(const FonteFolhas &fonte);
DocumentoProdutos documentoProdutos(const FonteFolhas &fonte);

} // namespace arv::fiscal
