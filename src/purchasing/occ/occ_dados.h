#pragma once

#include "checks/veredito.h"
#include "core/db/aviso.h"
#include "core/db/consulta.h"
#include "core/db/resultado.h"
#include "core/text/dinheiro.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>
#include <vector>

namespace arv::db {
class Conexao;
}

// The data of the customer purchase-order screen: its customer, contracts,
// products and prices, and the writers of the order, its items and unit rows.
namespace arv::compras::occ {

// Process steps of the order screen.
inline constexpr qint32 kPseServico = 290;      // an order for repair under a service contract
inline constexpr qint32 kPseVenda = 291;        // a sale order under a sale contract
inline constexpr qint32 kPseRma = 292;          // an RMA order under a service contract
inline constexpr qint32 kPseValorServico = 293; // a contract price for service
inline constexpr qint32 kPseValorVenda = 294;   // a contract price for sale

// An amount typed in a value box, as the order stores it: a third decimal is
// rounded to the cent, not taken for no amount at all; nullopt when no number.
inline std::optional<texto::Dinheiro> valorDigitado(const QString &t)
{
    return texto::Dinheiro::doBrasil(t, texto::Arredondamento::MetadeParaCima);
}

// Contract kinds and the status of a contract in progress.
inline constexpr qint32 kContratoVenda = 1;
inline constexpr qint32 kContratoServico = 3;
inline constexpr qint32 kContratoEmAndamento = 850;

// Statuses of a new order, by step.
inline constexpr qint32 kSpsOccVenda = 735;
inline constexpr qint32 kSpsOccServico = 736;

// A quantity is one SMALLINT of the old program: 1 to 32,767.
inline constexpr int kQuantidadeMaxima = 32767;
// The item grid shows at most this many items.
inline constexpr int kLimiteItens = 1000;

// The contract kind a step lists: type 3 for 290 and 292, type 1 for 291 (and for
// the price registration, 293 service and 294 sale); nullopt for other steps.
std::optional<qint32> tipoContratoDoPasso(qint32 pse);

// The 14 cells of the customer's live contracts in progress of the step's kind
// (NR_CONTRATO ... STATUS DO CONTRATO), in the server's order.
std::vector<QStringList> listarContratos(qint32 crs, qint32 pse);

// The contract lists' statement: what their 14 cells show of the live contracts
// (alias A, the type K), for the caller's conditions to follow; and its rows read
// as those cells.
db::Consulta selecaoContratos();
std::vector<QStringList> lerContratos(const db::Consulta &consulta);

// The contracts in progress of a kind, for the price registration: number and the
// text "NR - CONTRATO - CLIENTE".
std::vector<std::pair<qint32, QString>> contratosEmAndamento(qint32 tipo);

// Whether the contract is still live: a list read earlier may name one deleted since.
bool contratoVivo(qint32 nrCtrato);

// What the contract load shows and takes into the order (one row; NULL is empty).
struct ContratoPadrao {
    db::Campo NR_CTRATO, CONTRATO, NOME_TIPOCTRATO, IDtCTRATO, USUARIO_EMITENTE, DT_EM, HR_EM;
    db::Campo ModFrete, CFRETE, CTP, CONTA_FRETE, NOME_FRETE, TRANSPORTADORA;
    std::optional<texto::Dinheiro> vTotSEGURADO, vTotSEGURO, vTotFRETE, vTotENTREGA, vTotTRANSP;
    db::Campo fOPFI, FORMA_OPFI, tOPFI, TIPO_OPFI, OPFI, OPERACAO_FINANCEIRA, PR_BOL;
    db::Campo cCTA, TIOC, CCSP, NOME_CCSP, PARTN;
};
std::optional<ContratoPadrao> lerContrato(qint32 nrCtrato);

// The chosen customer as the screen shows it, with its order-form kind (TFOP of
// the goods record in step 291, of the services record in 290 and 292) and its
// part-number code.
struct ClienteExibido {
    db::Campo TIPO_RS, RAZAO_SOCIAL, NOME_FILIAL, CADASTRO, ENDERECO, NUMERO, COMPLEMENTO, BAIRRO, CIDADE;
    db::Campo TELEFONE, UF, EMAIL, DDD, CEP, CLASSE, CNPJ, CPF, IE, RG, CONTATO_PRINCIPAL, CMZ, cPARTN, TFOP;
};
std::optional<ClienteExibido> lerCliente(qint32 crs, qint32 pse);

// Lists whose entries stand for codes: code and text of the live rows in text order.
using ListaCodigos = std::vector<std::pair<qint32, QString>>;
ListaCodigos modalidadesFrete();  // SIS_TRANSPORTE_MODFRETE
ListaCodigos tiposFrete();        // SIS_TRANSPORTE_FRETE
ListaCodigos contasRma();         // OSZTR_CONTA flagged for RMA
ListaCodigos contasCorrentes();   // current accounts (type 1) in use (status 785)
// The code of a statistics name (ADM_ESTATISTICA), 0 when none.
qint32 codigoEstatistica(const QString &nome);

// Buyers of the customer: code and name, live rows in name order.
std::vector<std::pair<qint32, QString>> compradores(qint32 crs);

// The product of an item, found by code, name or customer part number among
// service or stock products, narrowed to the customer's part numbers when it has
// a part-number code. Found by code or name, a product with several part numbers
// gives the first by the part-number table's key.
enum class BuscaProduto { Codigo, Nome, PnCliente };
struct ProdutoAchado {
    QString CODPROD, CODIGO, NOME_PRODUTO, PN_CLIENTE;
    bool comNome = false, comPn = false; // the column held a value, even an empty one
};
std::optional<ProdutoAchado> buscarProduto(BuscaProduto busca, const QString &texto, bool servico,
                                           std::optional<qint32> cPartn);

// The contract price of a product (TFOP "1") or of a family (TFOP "2") under one
// contract: the live row of that contract.
struct PrecoContrato {
    std::optional<texto::Dinheiro> vFAT, vSERV, vVDA;
};
std::optional<PrecoContrato> precoContrato(qint32 nrCtrato, bool porFamilia, qint32 codigo);

// A live family of the customer's part-number code, by its name.
struct FamiliaProduto {
    qint32 cFamProd = 0;
    QString FAMILIA;
    std::optional<texto::Dinheiro> vContrato;
};
std::vector<QString> nomesFamilias(qint32 cPartn);
// The part-number codes a service order offers: every row of the repair module's
// list, whatever its row state, by name.
std::vector<QString> partnsServico();
std::optional<FamiliaProduto> familiaPorNome(const QString &nome, qint32 cPartn);

// How a price save meets the live row of its contract and product.
enum class GravacaoPreco {
    Registrar, // the order entry's steps: that row updated, or inserted when there is none
    Incluir,   // a new price: a live row already there is refused, never updated
    Alterar,   // a change of the row chosen by its key IDtVC
};

// A product's price under one contract (FIN_TABVALCONTRATO).
struct ValorContrato {
    GravacaoPreco gravacao = GravacaoPreco::Registrar;
    qint32 IDtVC = 0; // Alterar only
    qint32 NR_CTRATO = 0;
    qint32 CODPROD = 0;
    QString PN_CLIENTE;
    QString CCSP;
    texto::Dinheiro vFAT, vVDA, vSERV;
    qint32 CUS = 0;
    QDate DT_EM;
    QTime HR_EM;
};

// What a refused save tells: a new price of a product the contract already
// prices, or a change of a row that is no longer there.
QString mensagemPrecoCadastrado();
QString mensagemPrecoNaoEncontrado();

// Stores the price in one transaction: the live row of the contract and product
// (or, for a change, the chosen row) is read again under lock, and the unique
// live key keeps one row when two workstations save at once. A change keeps the
// row's part number, statistics code and audit columns. Refused as the gravacao
// says, with its message; nothing is written then.
db::Verificacao GRAVAR_FIN_TABVALCONTRATO(const ValorContrato &v);
// The same on the caller's connection (inside the caller's transaction, if any).
db::Verificacao GRAVAR_FIN_TABVALCONTRATO(db::Conexao &c, const ValorContrato &v);

// The order header (GRAVAR_FIN_OCC in mode "SEL"). Codes are the screen's hidden
// texts: an empty one is stored as NULL.
struct CabecalhoOcc {
    QString OCC;
    qint32 IDtOCC = 0;
    std::optional<QDate> DT_OCC, DT_VAL;
    qint32 IDtRS = 1;
    qint32 CRS = 0;
    QString CMZ, NR_CTRATO, cCprCli, MODFRETE, CFRETE, CTP, fOPFI, OPFI, cCTA;
    QString PR_BOL; // "S", "N" or empty
    qint32 CUS = 0;
    QDate DT_EM;
    QTime HR_EM;
    qint32 SPS = 0;
};

// Inserts the header inside one transaction after CONSISTIR_OCC on its connection:
// the new NR_OCC, or the guard's refusal (also when another workstation saved the
// same number for the customer first and the unique key refused this insert).
struct HeaderGravado {
    qint32 NR_OCC = 0;
    verificacoes::Veredito veredito;
};
HeaderGravado gravarCabecalho(const CabecalhoOcc &c);
// The same on the caller's connection (inside the caller's transaction).
HeaderGravado gravarCabecalho(db::Conexao &conexao, const CabecalhoOcc &c);

// One item with its unit rows (GRAVAR_fin_occ_arqpedido and
// GRAVAR_fin_occ_arqpedido_detalhe).
struct ItemOcc {
    qint32 NR_OCC = 0;
    QString CODPROD, cFamProd, PN_CLIENTE;
    // A box left empty is written as null: a service order takes its amounts from
    // the contract, which may have none for the product.
    std::optional<texto::Dinheiro> vVDA, vSERV, vOC;
    std::optional<int> QTDE;
    qint32 SPS = 0;
    qint32 IDsOCC = 1;
    bool comUnidades = true; // steps 290 and 292; a sale order has none
};
struct ItemGravado {
    qint32 IDpOCC = 0;
    int ITEM = 0;
};
// One transaction: the item numbered after the order's last item, then its unit
// rows 1..QTDE as multi-row inserts.
ItemGravado CONFIRMAR_ITEM(const ItemOcc &item);
// The same on the caller's connection (inside the caller's transaction).
ItemGravado gravarItem(db::Conexao &c, const ItemOcc &item);

// The totals of an order: order, sale and service values from the items
// (quantity times unit value), budget and other values from the unit rows.
struct TotaisOcc {
    texto::Dinheiro vTotOC, vTotVDA, vTotSERV, vTotORCA, vTotOUTROS;
};
TotaisOcc totaisOcc(qint32 nrOcc);

// "Concluir": writes the totals, computed in SQL, and the status (when given)
// into the order, in one transaction.
void concluirOcc(qint32 nrOcc, std::optional<qint32> sps);

// "ABORTAR": deletes the order, its items and its unit rows, in one transaction.
void abortarOcc(qint32 nrOcc);

// The item grid of an order: ITEM, IDpOCC, CODIGO or cFamProd, PN CLIENTE or
// FAMILIA, name, QTDE, VL.OC, VL.SERV, VL.VDA; at most kLimiteItens rows. Empty
// when the order does not exist; one row of empty cells for an order without items.
struct GradeItens {
    bool existe = false;
    std::vector<QStringList> linhas;
    int itens = 0; // the order's items, also those past the limit
    bool haMais = false; // the order holds more items than the grid shows
};
GradeItens listarItens(qint32 nrOcc, bool porFamilia);

// The service-order workflow view of a user at a step: live FLUXO_TRABALHO rows
// of kind "OS" (NR OS ... STATUS DO PROCESSO ARVENTIS, ten cells).
std::vector<QStringList> listarFluxoTrabalho(qint32 cus, qint32 pse);

} // namespace arv::compras::occ
