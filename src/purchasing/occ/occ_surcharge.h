#pragma once

#include "core/text/dinheiro.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

// The surcharge release of a service order's budget onto the order unit the
// service order backs (step 296).
namespace arv::compras::occ {

inline constexpr qint32 kPseSurcharge = 296;

// How the user names the unit.
enum class NumeroUnidade { OrdemServico, ControleInterno, Serie };

// The unit row found (the first by its key), with what the screen shows of it.
struct UnidadeSurcharge {
    qint64 IDOCC = 0;
    std::optional<qint32> NR_OS;
    QString OC;
    std::optional<texto::Dinheiro> vOC, vVDA, vSERV;
    QString SIT_FAT, SIT_OC, CTRL_INTERNO, SERIE_PECA;
};
// The internal control typed ("123" or "P123") in its stored form "P000123".
QString controleInterno(const QString &digitado);
std::optional<UnidadeSurcharge> localizarUnidade(NumeroUnidade tipo, const QString &numero);

// The unit's budget position as the screen offers it, and the letter it stores.
QString letraPosicao(const QString &posicao);

struct LiberacaoSurcharge {
    qint64 IDOCC = 0;
    texto::Dinheiro vORCA;  // the budget typed
    QString posicao;        // "APROVADA-LIBERADA" ...
    QString item;           // the customer's item carrying the surcharge
    QString TIPO_RS;        // the customer's party-type caption, when shown
    QString CCSP;           // the order's statistics code, when shown
    qint32 CUS = 0;
    QDate data;             // session date
    QTime hora;
};
struct SurchargeLiberada {
    bool feito = false;     // false: the unit was no longer releasable, nothing written
    qint32 NR_FLUXO = 0;
};
// One transaction: the unit (by its key, still "E"/"A") takes the order value in
// vOC and vSERV, the budget in vVDA (and vORCA when not zero), their sum in
// vFATURA and the position; the service order's budget position is stamped and
// its "OS" workflow note written or updated. A server failure in the stamp or the
// note comes out as db::FalhaDoPasso naming that writer; nothing stays written.
SurchargeLiberada liberarSurcharge(const LiberacaoSurcharge &l);

} // namespace arv::compras::occ
