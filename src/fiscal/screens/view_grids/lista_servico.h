#pragma once

#include <QStringView>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace arv::ui {
class Grade;
}

namespace arv::fiscal {

// Columns of the service shipping-protocol grid.
struct ColunaServico {
    enum : int {
        ITEM = 0,
        SUBITEM = 1,
        CODPROD = 2,
        NOME_DO_PRODUTO = 3,
        PN_CLIENTE = 4,
        OSADECLI = 5,
        CTRLI_ADECLI = 6,
        SERIE_ADECLI = 7,
        OS_UTIL = 8,
        CTRLI_UTIL = 9,
        SERIE_UTIL = 10,
        NR_NFE = 11,
        DATA_NFE = 12,
        VALOR_NFE = 13,
        IDpRNF = 14,
        RMR = 15,
        SITUACAO_ITEM = 16,
        TOTAL = 17,
    };
};

// Lays the 17 columns and the heading row out; every earlier row is gone.
void AJUSTAR_GRIDRELDADOS_SERVICO(ui::Grade &grade);
// The items of a service shipping protocol, in item order, rows of any state,
// each with the internal control and serial of its service order (OS_ADECLI) in
// both column pairs, whatever the protocol's type. However many fiscal documents
// carry the protocol, an item is listed once. An empty protocol says "NÃO HA
// ITENS DISPONIVEIS PARA LIBERAR MATERIAL". Returns the rows listed.
int CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO(ui::Grade &grade, qint32 rmx);
// Which goods issues show their items' service-order control and serial: every
// one, or those of type 1 and 6 alone (the other types' items leave the four
// cells empty).
enum class OrdemServicoNaLista { TodosOsTipos, SoTiposUmESeis };

// The same rows into a grid already laid out; with SoTiposUmESeis, tipo is the
// goods issue's type.
int preencherListaServico(ui::Grade &grade, qint32 rmx,
                          OrdemServicoNaLista os = OrdemServicoNaLista::TodosOsTipos, QStringView tipo = {});

// The goods-issue list a view shows by the goods issue's type: "1" and "2" the
// service list, "5" the commerce list, each loader and its layout run through the
// view's guard under their own names; any other type, or no goods issue, leaves
// the grid empty.
using GuardaLista = std::function<void(QStringView procedimento, const std::function<void()> &corpo)>;
void carregarListaRmx(ui::Grade &grade, QStringView tipo, std::optional<qint32> rmx, const GuardaLista &guarda,
                      OrdemServicoNaLista os = OrdemServicoNaLista::TodosOsTipos);

} // namespace arv::fiscal
