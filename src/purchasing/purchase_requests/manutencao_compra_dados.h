#pragma once

#include "core/db/aviso.h"
#include "core/db/resultado.h"
#include "core/db/sessao.h"
#include "core/text/taxa.h"

#include <QString>

#include <optional>

namespace arv::db {
class Conexao;
}

// The data of the purchase-request maintenance screen (form 387): the supplier
// purchase order (OCF) it looks up and shows, its reversal, and the deletion of a
// mistaken direct purchase and the abort of a supplier order. Reads and writes
// only; the screen shows and asks.
namespace arv::compras::cmer {

// The maintenance steps and the workflow step whose notes the screen lists.
inline constexpr qint32 kCfs = 387;
inline constexpr qint32 kPseEstornar = 1353;
inline constexpr qint32 kPseAlterar = 1354;
inline constexpr qint32 kPseReimprimir = 1355;
inline constexpr qint32 kPseAlterarDados = 1356;
inline constexpr qint32 kPseFluxo = 162;
inline constexpr int kAguardandoFinanceiro = 770;

// The order of a supplier order (PCFOR): the lowest NR_OCF linked to it.
std::optional<qint64> ocfDoPcfor(db::Conexao &c, qint64 nrPcfor);

// One live order with its supplier, references and first supplier-order link;
// nothing when the number is no live order.
std::optional<db::Linha> lerOrdem(db::Conexao &c, qint64 nrOcf);

// The supplier order's items with their product, stock data and unit, in item order.
db::Resultado itensDoPcfor(db::Conexao &c, qint64 nrPcfor);
// The order's live forecast rows awaiting finance (770), with their operation.
db::Resultado previsaoAguardando(db::Conexao &c, qint64 nrOcf);

// The priced and taxed lines of a supplier order (ESTOQUE_PCFOR_PEDIDO), for the totals.
db::Resultado linhasPrecificadas(db::Conexao &c, qint64 nrPcfor);
// ALIQUOTA of the tax code's first ICM row; nothing when there is none.
std::optional<texto::Taxa> aliquotaDoImposto(db::Conexao &c, const QString &imposto);

// The live reversal reasons (code, text) in text order.
db::Resultado motivosEstorno(db::Conexao &c);

// A reversal of the order under step 1353.
struct EstornoOcf {
    qint64 nrOcf = 0;
    std::optional<qint32> ces; // the reason; empty is stored as null
    QString justificativa;     // empty is stored as null
};
struct ResultadoEstornoOcf {
    bool feito = false;
    std::optional<db::Aviso> aviso; // why nothing was written
    qint32 NR_REGEST = 0;
};
// One transaction: the order's row locked, the step's guard again on that
// connection (a refusal writes nothing), the register row with its detail
// "ALTERADO STATUS PARA 770", and the order's live forecast rows stamped with the
// register's number and status 770.
// The writer at work when the database fails, by the procedure the error registry
// knows it under; none outside the writers.
struct EtapaEstorno {
    int procedimento = 0;
    const char *nome = nullptr;
};
ResultadoEstornoOcf ESTORNAR_OCF(const EstornoOcf &e, const db::Sessao &s, EtapaEstorno *etapa = nullptr);

// A direct purchase: the stock purchase and the goods receipt of its fiscal entry.
struct CompraDireta {
    qint32 nCPRA = 0;
    qint32 rmr = 0;
};
// The purchase's items (ESTOQUE_CPRA_PEDIDO rows).
int itensDaCompra(db::Conexao &c, qint32 nCPRA);
// The whole purchase in one transaction: its payables (the links' and its own)
// are locked, and one with a settled bill refuses with nothing deleted; then the
// purchase, its items and details, its stock book lines, its payables with their
// bills and links, and the fiscal entry of its receipt are deleted.
db::Verificacao EXCLUIR_COMPRA_DIRETA(const CompraDireta &compra);
// One item of the purchase, with its fiscal book lines of the receipt. False, with
// nothing deleted, when under the purchase's lock the item is its last: that one
// goes only with the purchase.
bool EXCLUIR_ITEM_COMPRA(const CompraDireta &compra, const QString &cPeca);
// The supplier order of the stock module and its priced lines, in one transaction.
void ABORTAR_PCFOR(qint32 nrPcfor);

// The statistics codes of the department a purchase is booked to.
struct Estatistica {
    qint32 nCPRA = 0;
    std::optional<qint32> tpd, ccc, cgd; // expense code, cost centre, expense class
};
Estatistica VERIFICAR_ESTATISTICA(db::Conexao &c, qint32 nCPRA, qint32 doe);

// The message a deletion refuses with.
QString textoDespesaPaga();

} // namespace arv::compras::cmer
