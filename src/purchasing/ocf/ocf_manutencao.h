#pragma once

#include "core/db/aviso.h"

#include <QDate>
#include <QString>

#include <optional>

namespace arv::db {
class Conexao;
struct Sessao;
} // namespace arv::db

// Finance's maintenance of a supplier purchase order (OCF) after its decision:
// the reversal of the approval or reproval, and the repair of its payment terms
// with the dates of its forecast. Reads and writes only; the screen asks.
namespace arv::compras {

// Steps of the maintenance screen.
namespace passoCmer {
inline constexpr qint32 REIMPRIMIR = 9355;
inline constexpr qint32 ESTORNAR_APROVACAO = 9357;
inline constexpr qint32 REPARO = 9359;
inline constexpr qint32 ESTORNAR_REPROVACAO = 9360;
} // namespace passoCmer

// The type code of instalment payments.
inline constexpr qint32 kTipoParcelado = 3;

struct EstornoOcf {
    qint64 nrOcf = 0;
    qint32 pse = 0;            // 9357 or 9360
    qint32 ces = 0;            // reason, ZTR_ESTORNO
    QString justificativa;
};

struct ResultadoEstornoOcf {
    bool feito = false;
    std::optional<db::Aviso> aviso; // why nothing was written
    qint32 NR_REGEST = 0;
};

// Puts the order back to awaiting finance (770) in one transaction, under the
// order's row lock and after its own status was checked again: the register row
// with its detail, the order, its live position and forecast rows, and every link.
ResultadoEstornoOcf estornarOcf(db::Conexao &c, const EstornoOcf &e, const db::Sessao &s);

// New payment terms of an order. Codes of 0 are no choice.
struct ReparoOcf {
    qint64 nrOcf = 0;
    qint32 tOpfi = 0;                 // type: 3 instalments, anything else one payment
    qint32 fOpfi = 0;                 // form; 0 writes none
    qint32 opfiNovo = 0;              // operation chosen; 0 keeps the stored one
    qint32 tpar = 1;                  // instalment count
    std::optional<qint32> pOpfi;      // instalment term, whose days date the instalments
    QString prazo;                    // the term's name, looked up by it only without a code
    QDate emissao;                    // the invoice's issue date (instalments start from it)
    std::optional<QDate> vencimento;  // one payment: the due date of every forecast row
};

// The forecast label of instalment i of n: "001/003".
QString rotuloParcela(int i, int n);

// Writes the order's terms and its live forecast rows in one transaction; an
// instalment's date is the issue date plus the term's days for it, written only
// to the forecast row of that label. Refused, with nothing written, when the
// order is no longer live.
std::optional<db::Aviso> repararOcf(db::Conexao &c, const ReparoOcf &r);

} // namespace arv::compras
