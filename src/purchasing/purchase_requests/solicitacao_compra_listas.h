#pragma once

#include "core/text/decimal.h"
#include "purchasing/purchase_requests/solicitacao_compra_dados.h"

#include <QString>

#include <functional>
#include <optional>

class QLabel;

namespace arv::ui {
class Grade;
}

// The request list, the item list and the workflow list of the purchase request
// screens, each filled into a grid the caller gives.
namespace arv::compras {

// Columns of the lists: the request screen's (9 and 18) or the maintenance
// screen's (12 and 12, with the total of QTDE).
enum class LayoutListas { Solicitacao, Manutencao };

// Runs a list's layout; a screen passes one that traps a failure under the
// layout's own tag and name. None runs it as it is.
using AjusteLista = std::function<void(const std::function<void()> &)>;

// Live requests, of the type when given, of the number when given, and at step
// 706 only those awaiting the supervisor (150); ordered by number. The rows listed.
int CARREGAR_GRIDSCPRA(ui::Grade &grade, LayoutListas layout, std::optional<qint32> nrScpra,
                       std::optional<qint32> idtScpra, qint32 pse, const AjusteLista &ajuste = {});

// The request type of a sector word handed by an opener; nullopt outside the table.
std::optional<qint32> tipoDoSetor(const QString &titulo);

struct ResumoItens {
    int itens = 0;
    texto::Decimal total;        // QTDE_SOL (QTDE on the maintenance layout) summed whole: 2,5 + 2,5 = 2, then 4
    bool todosPosicionados = false; // every item has the supervisor's position
};
// Items of the request, every row-state, in item order.
ResumoItens CARREGAR_GRIDSCPRA_ARQPEDIDO(ui::Grade &grade, LayoutListas layout, qint32 nrScpra,
                                        const AjusteLista &ajuste = {});

// The help line after an item list: how to go on with the request, the short
// text at size 10 for a request without items, the long one at size 8.
void mostrarAjudaDosItens(QLabel &ajuda, int itens);

// Live workflow notes whose step lies in [pseDe, pseAte], ordered by NR_FLUXO.
int CARREGAR_GRIDFLUXO_TRABALHO(ui::Grade &grade, qint32 pseDe, qint32 pseAte);

// "name-DD/MM/YYYY-HH:MM" as the lists show who positioned an item.
QString dadosPosicao(const std::optional<QString> &codigo, const QString &nome, const std::optional<QString> &data,
                     const std::optional<QString> &hora);

// A quantity as the lists show it ("2", "2,5"); empty for none.
QString textoQuantidade(const std::optional<QString> &banco);

} // namespace arv::compras
