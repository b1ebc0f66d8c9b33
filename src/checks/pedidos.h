#pragma once

#include "checks/veredito.h"

#include <QString>

#include <optional>

namespace arv::db {
class Conexao;
class ErroBanco;
} // namespace arv::db

namespace arv::verificacoes {

// Process steps named by the order rules.
inline constexpr qint32 kPseOccEstorno = 9361;          // reverse a customer order
inline constexpr qint32 kPseOcfEstornar = 1353;         // reverse a supplier order
inline constexpr qint32 kPseOcfAlterar = 1354;
inline constexpr qint32 kPseOcfConsultar = 1355;
inline constexpr qint32 kPseOcfAlterarDados = 1356;
inline constexpr qint32 kPseOcfEstornarAprovacao = 1357;
inline constexpr qint32 kPseOcfEncerrarEntrada = 1359;
inline constexpr qint32 kPseOcfEstornarAprovacaoFin = 9357; // reverse finance's approval
inline constexpr qint32 kPseOcfEstornarReprovacaoFin = 9360; // reverse finance's reproval
inline constexpr qint32 kPseSolicitacaoAprovar = 706;   // needs request status 150
inline constexpr qint32 kPseSolicitacaoLiberar = 707;   // needs request status 151
inline constexpr qint32 kQualquerTipoSolicitacao = 9999;

// Whether a new customer order of this customer may carry this number: not in use
// by a live order of the customer, and of the length and prefix the customer's
// order-number format asks for. Opens its own connection.
Veredito CONSISTIR_OCC(const QString &occ, qint32 crs);

// The same inside the caller's save transaction, on its connection. Two
// workstations that pass it at once are still kept apart by the unique key on
// the customer's live order numbers: the second insert fails, and
// recusaOccDuplicada turns that failure into this guard's refusal.
Veredito CONSISTIR_OCC(db::Conexao &conexao, const QString &occ, qint32 crs);

// The refusal "ORDEM DE CONSERTO JA CADASTRADA" when the error is the unique key
// of live customer order numbers; nullopt for any other error.
std::optional<Veredito> recusaOccDuplicada(const db::ErroBanco &erro);

// Whether the process step may work on the customer order (by its key NR_OCC):
// it exists, is not closed, and for the reversal step is in status 736.
Veredito CONSISTIR_OCC_ESTORNO(qint32 nrOcc, qint32 pse);

// The same on the caller's connection, holding the order's row lock until the
// caller's transaction ends, so that what it admitted still holds for the write.
Veredito CONSISTIR_OCC_ESTORNO(db::Conexao &conexao, qint32 nrOcc, qint32 pse);

// Whether the process step may work on the supplier purchase order (by NR_OCF):
// it exists, is neither deleted nor reversed, and its status suits the step.
Veredito CONSISTIR_STATUS_OCF(qint32 nrOcf, qint32 pse);

// The same on the caller's connection, inside the transaction that acts on the
// order once it holds the order's row lock: the order and its links are read as
// last committed (a locking read), whatever the transaction read before, so an
// approval another workstation committed meanwhile is seen.
Veredito CONSISTIR_STATUS_OCF(db::Conexao &conexao, qint32 nrOcf, qint32 pse);

// Whether finance's decision on the supplier purchase order may be reversed by
// the step, judged by the order's own status (FIN_OCF.SPS): approved (774, 776)
// for 9357, reproved (772) for 9360. On the caller's connection, inside the
// reversal's transaction: it takes the order's row lock itself.
Veredito CONSISTIR_ESTORNO_OCF(db::Conexao &conexao, qint32 nrOcf, qint32 pse);

// Whether the process step may work on the live purchase request of the type
// (kQualquerTipoSolicitacao for any type).
Veredito CONSISTIR_SOLICITACAO_COMPRA(qint32 pse, qint32 idtScpra, qint32 nrScpra);

// The same on the caller's connection, inside the transaction that writes the
// request once it holds the header's row lock.
Veredito CONSISTIR_SOLICITACAO_COMPRA(db::Conexao &conexao, qint32 pse, qint32 idtScpra, qint32 nrScpra);

} // namespace arv::verificacoes
