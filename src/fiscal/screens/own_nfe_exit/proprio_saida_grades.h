#pragma once

#include "core/db/consulta.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace arv::db {
class Linha;
}

namespace arv::ui {
class Grade;
}

namespace arv::fiscal::saida {

// The grids of the own outgoing NF-e view. Each lays its grid out afresh, reads
// its rows and returns how many it wrote; no grid has a row limit.

// GRIDPAGAMENTO: the receivable's live instalments, numbered 001, 002, ... in
// instalment order, with their payment codes, card data, billing note and status.
// No receivable (or number 0) reads nothing.
void AJUSTAR_GRIDPAGAMENTO(ui::Grade &grade);
// With a guard the layout runs under its own procedure's tag.
int CARREGAR_GRIDPAGAMENTO(ui::Grade &grade, std::optional<qint32> nrReceita,
                           const std::function<void(QStringView, const std::function<void()> &)> &guarda = {});
// The cells of one instalment (lerParcelas) every instalment grid shows, from
// its number ("001") to the card's authorisation.
QStringList celulasParcela(const db::Linha &parcela, int numero);

// GRIDESPECIEVOL: with packing type 2 the transport group's volumes with their
// live details ("ITEM" numbered 1, 2, ...); otherwise the shipping protocol's live
// items ("OS UTIL": the sale of a commerce protocol, type "5"). Text in blue.
struct VolumesDoDocumento {
    qint32 idtEmb = 0;            // mIDtEMB
    qint32 idTransp = 0;          // mIDTransp
    std::optional<qint32> rmx;    // LBLRMX
    QString idtRmx;               // LBLIDtRMX
};
// Its statement: the transport group's volumes with packing type 2, else the
// protocol's items of a goods issue; none without one.
std::optional<db::Consulta> consultaVolumes(const VolumesDoDocumento &volumes);
void AJUSTAR_GRIDESPECIEVOL(ui::Grade &grade, qint32 idtEmb);
// With a guard the layout runs under its own procedure's tag.
int CARREGAR_GRIDESPECIEVOL(ui::Grade &grade, const VolumesDoDocumento &volumes,
                            const std::function<void(QStringView, const std::function<void()> &)> &guarda = {});

// GRIDRELFAT: every live item of a billing number with its service order.
void AJUSTAR_GRIDARQRELFAT(ui::Grade &grade);
// With a guard the layout runs under its own procedure's tag.
int CARREGAR_GRIDARQRELFAT(ui::Grade &grade, qint32 nrFat,
                           const std::function<void(QStringView, const std::function<void()> &)> &guarda = {});

// GRIDRefDF: the documents the NF-e refers to, by kind of reference.
void AJUSTAR_GRIDRefDF(ui::Grade &grade);
int CARREGAR_GRIDRefDF(ui::Grade &grade, qint32 nrFiscal);

} // namespace arv::fiscal::saida
