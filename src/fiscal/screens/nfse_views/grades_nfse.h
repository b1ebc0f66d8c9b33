#pragma once

#include <QStringView>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace arv::ui {
class Grade;
}

namespace arv::fiscal::nfse {

// The grids of the service-invoice views. Each lays its grid out afresh and
// reads nothing without a key (or with 0); no grid has a row limit.

// Each load hands its layout to the guard, when it is given one, under the
// layout's own procedure name.
using GuardaLayout = std::function<void(QStringView, const std::function<void()> &)>;

// What a load wrote: its rows.
struct Carga {
    int linhas = 0;
};

// GRIDFATURAMENTO: the fiscal billings of a billing, "ITEM" numbered 1, 2, ...;
// a fiscal billing repeats once per control, goods issue and own NF-e of its
// document, each row with its own number.
void AJUSTAR_GRIDFAT(ui::Grade &grade);
Carga CARREGAR_GRIDFAT(ui::Grade &grade, std::optional<qint32> nFat, const GuardaLayout &guarda = {});

// GRIDFATURA: the receivable's live instalments, "nPar" 001, 002, ... in
// instalment order, an instalment once per card receipt, its value as
// "1234.50" ("0,00" when empty).
void AJUSTAR_GRIDFATURA_NFe(ui::Grade &grade);
int CARREGAR_GRIDFATURA_NFe(ui::Grade &grade, std::optional<qint32> nrReceita, const GuardaLayout &guarda = {});

// GRIDRELDADOS of the received view: the outside-repair units the expense paid,
// a unit once per client part number, goods-return record and control of its
// outgoing document; semDetalhe runs for each linked unit without a row, and the
// load goes on.
void AJUSTAR_GRIDRELDADOS_CTRLEPF_LDESP(ui::Grade &grade);
Carga CARREGAR_GRIDRELDADOS_CTRLEPF_LDESP(ui::Grade &grade, std::optional<qint32> nrDespesa,
                                          const std::function<void()> &semDetalhe, const GuardaLayout &guarda = {});

} // namespace arv::fiscal::nfse
