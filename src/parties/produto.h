#pragma once

#include "core/db/consulta.h"
#include "core/db/consulta.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace arv::partes {

// The product a caller receives from the product finder.
struct ProdutoEscolhido {
    QString CODIGO;
    QString CODPROD;
    QString PRODUTO;    // NOME_PRODUTO
    QString PNCLIENTE;  // a client part number, empty when it has none
};

// A screen that opens the product finder. The finder takes the product kind from
// it and hands the chosen product back through it; the caller's title decides
// what the finder does (regraProduto), never the caller's class.
class ReceptorProduto {
public:
    virtual ~ReceptorProduto() = default;
    // The title the caller hands over (its LBLFORMULARIO, or the order-entry
    // title "OCC-ORDEM DE COMPRA" for the price tables).
    virtual QString tituloProduto() const = 0;
    // Its OPTTIPO_COMERCIO: true when commerce is selected.
    virtual bool comercioSelecionado() const = 0;
    // LBLCODIGO, LBLCODPROD, LBLPRODUTO, LBLPNCLIENTE written; FRAPRODUTO hidden,
    // FRAPRODUTO_SELECIONADO shown; BTPESQUISAR shown when asked. The price tables'
    // product panel instead looks the product up by its code, as if typed.
    virtual void receberProduto(const ProdutoEscolhido &produto, bool mostrarPesquisar) = 0;
};

// One caller title the finder knows.
struct RegraProduto {
    QString titulo;
    bool travaTipo = false;        // FRACOMSERV disabled: the caller's kind stands
    bool mostraPesquisar = false;  // the hand-back also shows the caller's BTPESQUISAR
};

const std::vector<RegraProduto> &regrasProduto();
// Exact, case-sensitive equality of the whole title; nullptr when none.
const RegraProduto *regraProduto(const QString &titulo);

// Frame of the search tab that a consultation kind shows.
enum class QuadroConsulta { Nenhum, Procura, CodigoPeca, Grid, PnCliente };

// One consultation kind of ESTOQUEZTR_CONSULTA that the finder knows.
struct TipoConsulta {
    QString nome;                 // NOME_CONSULTA
    QuadroConsulta quadro = QuadroConsulta::Nenhum;
    QString legenda;              // caption of the frame (FRAPROCURA, FRACODIGOPECA)
    QString rotulo;               // LBLMCODIGO or LBLMNOME
    int larguraTwips = 0;         // TXTCODIGOESTOQUE
    // Catalogue list (FRAPROCURA) and its look-up of the picked name's code.
    QString tabela, colunaCodigo, colunaNome;
    // The product filter of a picked catalogue code, and whether services take it too.
    QString filtroProduto;
    bool filtroTambemServico = false;
    // Double grid of the DG kinds.
    QString tabelaGrade, palavraGrade;
    std::optional<QColor> cor;
    QString donoIDtRS;            // part-number owners of the PN kinds: "1" or "4"
    bool recarregaComEstoque = false; // the stock options reload the list
};

const std::vector<TipoConsulta> &tiposConsulta();
const TipoConsulta *tipoConsulta(const QString &nome);

enum class TipoProduto { Nenhum, Comercio, Servico };

// Everything on the finder's screen that narrows the product grid.
struct FiltroProduto {
    TipoProduto tipo = TipoProduto::Comercio;
    QString TE;             // stock type: 1..4, "TP" for all
    QString producao;       // text of CmbProducao
    QString CPE;            // its code
    bool somenteAtual = false; // OPTATUAL: only what is in stock
    QString tipoConsulta;   // CMBCSTESTOQUE
    QString codProcura;     // LBLCODPROCURA
    QString codigoEstoque;  // TXTCODIGOESTOQUE
    QString pesquisa;       // TXTPESQUISA
    std::optional<texto::Casamento> posicao = texto::Casamento::QualquerParte; // none: no name filter
    QString codprod;        // LBLCODPROD
    QString ordem;          // CMBORDEM
};

// The product grid's statement: fixed fragments, every value bound.
db::Consulta consultaProdutos(const FiltroProduto &f);

// Grid rows: CODPROD, CODIGO, PN CLIENTE, DESCRIÇÃO, CATEGORIA, FABRICANTE, MARCA.
std::vector<QStringList> listarProdutos(const FiltroProduto &f);

// The catalogue entries of a DG kind whose name matches the text: rows of
// marker, kind word, code, name. Nothing for a kind without a double grid.
std::vector<QStringList> listarCatalogo(const QString &tipo, const QString &texto,
                                        std::optional<texto::Casamento> posicao);
inline const QString &marcadorCatalogo()
{
    static const QString m = QStringLiteral("DUPLO GRIDCK-SELECIONA PRODUTOS");
    return m;
}

// Detail of a live product (of the kind, when one is given).
struct DetalheProduto {
    QString CODIGO, NOME_PRODUTO, PN_CLIENTE, NCM, FABRICANTE, MARCA, uCOM, uTRIB;
    QString QTD_ATUAL; // "0" without a quantity row
    QString SPE, SITUACAO;
};
std::optional<DetalheProduto> detalheProduto(const QString &codprod, TipoProduto tipo);

// The live client part numbers of a product: cPNCLIENTE, PARTN, PN CLIENTE,
// NOME PN CLIENTE, CODIGO, NOME DO PRODUTO.
std::vector<QStringList> listarPnCliente(const QString &codprod);

// Whether any product (live or not) has the code.
bool codigoExiste(const QString &codigo);

// CODPROD of the live product carrying a client ("PN CLIENTE") or supplier
// ("PN FORNECEDOR") part number; the client look-up honours the kind and owner.
std::optional<QString> produtoDoPartnumber(const QString &tipoConsulta, const QString &partnumber,
                                           TipoProduto tipo, const QString &cPARTN);

// cPARTN of a live part-number owner of the kind's party type.
std::optional<QString> donoPartnumber(const QString &tipoConsulta, const QString &partn);

// Code of a catalogue entry picked by name under its kind.
std::optional<QString> codigoCatalogo(const QString &tipoConsulta, const QString &nome);

} // namespace arv::partes
