#pragma once

#include "checks/veredito.h"
#include "finance/ledger/estorno.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace arv::db {
struct Sessao;
}

// The reversal of a customer purchase order from the screen's maintenance variant:
// the stored order is found, judged by the reversal guard, registered with its
// reason and justification, and deleted with its items and units.
namespace arv::compras::occ {

inline constexpr qint32 kPseEstornoOcc = 9361;

// A stored order found by its internal number or by the customer's order number
// (the first live order with that number when several customers share it).
struct OccEncontrada {
    qint32 NR_OCC = 0;
    QString OCC;
    QString RAZAO_SOCIAL;
    QString DT_OCC, DT_VAL;
    QString STATUS; // text of its status, empty when it has none
    qint32 SPS = 0;
};
std::optional<OccEncontrada> localizarOcc(const QString &numero, bool porOcc);

// The live reasons a step offers (ZTR_ESTORNO): code and text, in text order.
std::vector<std::pair<qint32, QString>> motivosEstorno(qint32 pse);

struct EstornoOcc {
    verificacoes::Veredito veredito; // the guard's refusal: nothing was written
    qint32 NR_REGEST = 0;
};

// One transaction: the guard under the order's row lock, the register with one
// detail per live unit (its product code, empty when the unit has none), then the
// live order, items and units are deleted.
EstornoOcc ESTORNAR_OCC(qint32 nrOcc, const lancamentos::Justificativa &j, const db::Sessao &s);

} // namespace arv::compras::occ
