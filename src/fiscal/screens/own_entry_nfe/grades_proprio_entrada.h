#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace arv::ui {
class Grade;
}

// The grids of the own entry NF-e view: the goods receipt's order lines and
// detail lines, the volumes, the payable's bills, the OCFs and supplier orders
// behind the receipt. Each loader lays its grid out first, so every load starts
// from the headings alone; a key that is missing reads nothing. They return the
// rows written.
namespace arv::fiscal::proprio_entrada {

// Runs a step under its procedure's name and tag, as the screen records them.
using GuardaPasso = std::function<void(QStringView procedimento, const std::function<void()> &corpo)>;

// GRIDRMERC: the receipt's live order lines; disabled while it holds none. The
// layout runs under its own name inside the loader, given the screen's guard.
void AJUSTAR_GRIDRMERC_PEDIDO(ui::Grade &grade);
int CARREGAR_GRIDRMERC_PEDIDO(ui::Grade &grade, std::optional<qint32> rmr, const GuardaPasso &guarda = {});

// GRIDRELDADOS of an acquisition receipt: its eight headings, then the receipt's
// live lines in item order.
void AJUSTAR_GRIDRELDADOS_SERVICO(ui::Grade &grade);
int CARREGAR_GRIDRMRRELDADOS_AQUISICAO(ui::Grade &grade, std::optional<qint32> rmr, const GuardaPasso &guarda = {});

// GRIDESPECIEVOL. Packing type 2: the transport's live seals numbered under "ITEM",
// with the data of the piece each seals; a volume without one is left out. Any other
// type, for an entry: the receipt's detail lines under "OS UTIL", with their
// service order.
struct ChaveVolumes {
    qint16 idtEmb = 0;     // mIDtEMB
    qint32 idTransp = 0;   // mIDTransp
    QString tpNF;          // LBLtpNF
    std::optional<qint32> rmr;
};
void AJUSTAR_GRIDESPECIEVOL(ui::Grade &grade, qint16 idtEmb);
int CARREGAR_GRIDESPECIEVOL(ui::Grade &grade, const ChaveVolumes &chave, const GuardaPasso &guarda = {});

// GRIDPAGAMENTO: every bill of the live payable, deleted ones too, in bill order,
// with the party's name; comPagamentos adds the date and amount of each bill's
// latest live settlement (empty while the bill is open), else those two columns
// stay empty. At most 2000 rows: with more, the limit message, once.
void AJUSTAR_GRIDPAGAMENTO(ui::Grade &grade);
int CARREGAR_GRIDPAGAMENTO(ui::Grade &grade, std::optional<qint32> nrDespesa, bool comPagamentos = true,
                           const GuardaPasso &guarda = {});

// GRIDOCF: the OCFs of the receipt's lines, by OCF.
void AJUSTAR_GRIDFIN_OCF_RELACAO(ui::Grade &grade);
int CARREGAR_GRIDFIN_OCF_RELACAO(ui::Grade &grade, std::optional<qint32> rmr, const GuardaPasso &guarda = {});

// GRIDRELPCFOR: the supplier orders behind the receipt's OCFs, by order.
void AJUSTAR_GRIDFIN_OCF(ui::Grade &grade);
int CARREGAR_GRIDCOMPRA_PCFOR_RELACAO(ui::Grade &grade, std::optional<qint32> rmr, const GuardaPasso &guarda = {});

} // namespace arv::fiscal::proprio_entrada
