#pragma once

#include "core/db/falha_passo.h"
#include "core/db/resultado.h"
#include "core/text/dinheiro.h"
#include "core/text/filtro_data.h"

#include <QDate>
#include <QString>

#include <optional>

namespace arv::db {
class Conexao;
}

// Supplier purchase orders (OCF) as finance sees them: the orders awaiting its
// position, one order's header, items, forecast and positions, and the three
// decisions. Reads and writes only; the screens show and ask.
namespace arv::compras {

// Status codes of the orders and of what the approval moves on.
namespace status {
inline constexpr int AGUARDANDO = 770;
inline constexpr int REPROVADA = 772;
inline constexpr int APROVADA = 774;
inline constexpr int APROVADA_REPARO = 776;
inline constexpr int REPARO_LIBERADO = 382;
} // namespace status

// Finance's position (FIN_OCF_POSICAO_IDTIPO.PFIN).
enum class Posicao { Aprovar = 1, Reprovar = 2, Renegociar = 3 };

// Order kinds (FIN_OCF_IDTIPO.IDtOCF): 2 pays outside repairs.
inline constexpr qint32 kOcfReparo = 2;

// What narrows the awaiting list; an empty field adds nothing.
struct FiltrosOcf {
    std::optional<qint32> idtRS;   // party type
    std::optional<qint32> crs;     // the party itself
    std::optional<qint32> ce;      // buying company
    std::optional<qint32> idtOcf;  // order kind
    std::optional<qint32> nrOcf;   // order number
    std::optional<qint64> nrPcfor; // linked supplier order, as typed (may pass any code; -1: no number)
    std::optional<texto::Dinheiro> valor;
    bool valorSemOrdem = false;    // a value with a third decimal, which no order holds
    std::optional<qint32> fOpfi, opfi;
    std::optional<qint32> ccc, tpd, cgd;
    // Issue date: kind and boxes of the date filter; no kind, no condition.
    texto::EntradasFiltroData datas;
    enum class Ordem { Nenhuma, Emissao, Numero, Parte } ordem = Ordem::Emissao;
};

// The live orders awaiting finance (770), one row per supplier-order link, with
// the columns of the list. No row limit.
db::Resultado listarAguardando(db::Conexao &c, const FiltrosOcf &f, QDate hoje);

// One live order with its references joined (first link row); nullopt when the
// number is no live order.
std::optional<db::Linha> lerOcf(db::Conexao &c, qint64 nrOcf);

// The items of the order's supplier order (live lines; every line for the viewer) and of its repair
// shipments (live shipment links, every control of each shipment).
db::Resultado itensPcfor(db::Conexao &c, qint64 nrPcfor, bool todasAsLinhas = false);
db::Resultado itensReparo(db::Conexao &c, qint64 nrOcf);

// Item totals: rows and the quantity summed in fixed point (2,5 + 2,5 = 5); the
// viewer's whole sum is brought to a whole number after each line, a half to the
// even neighbour (2,5 + 2,5 = 2, then 4).
struct TotaisItens {
    int itens = 0;
    texto::Taxa quantidade;
    qint64 quantidadeInteira = 0;
};
TotaisItens totalizarPcfor(const db::Resultado &itens);

// The order's forecast: the rows still awaiting finance (770, any row state), or
// every live row whatever its status.
db::Resultado previsaoAguardando(db::Conexao &c, qint64 nrOcf);
db::Resultado previsaoViva(db::Conexao &c, qint64 nrOcf);
// The order's live position rows, each with the order's present status text.
db::Resultado posicoes(db::Conexao &c, qint64 nrOcf);

// The viewer's read of one live order: the order, its supplier with address and
// registration, its first supplier-order link; nullopt when no live order.
std::optional<db::Linha> lerOcfDetalhe(db::Conexao &c, qint64 nrOcf);
// A live order by its number or by its whole text number; 0 when none.
qint64 localizarOcf(db::Conexao &c, const QString &digitado, bool porTexto);

// A decision on one order. validade empty keeps DT_VALOC.
struct Decisao {
    qint64 nrOcf = 0;
    Posicao posicao = Posicao::Aprovar;
    std::optional<QDate> validade;
    QString motivo;  // reproval reason (OBS_PFIN)
    qint32 cus = 0;  // the deciding user (0: none)
    QDate dataSessao;
    qint32 cfs = 192; // the screen that writes the workflow note
};

// Runs the decision in one transaction on the connection. False when the order
// is no longer a live order awaiting finance: then nothing is written. A server
// failure in one of its writers comes out as db::FalhaDoPasso naming that writer.
bool decidir(db::Conexao &c, const Decisao &d);

// The text of the approval mail, as the buyer reads it.
QString assuntoAprovacao(const QString &ocf, const QString &razaoSocial);
QString textoAprovacao(const QString &ocf, const QString &razaoSocial, const QString &valorMostrado);

} // namespace arv::compras
