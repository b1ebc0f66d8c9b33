#pragma once

#include "core/db/aviso.h"

#include <QString>

namespace arv::db {

struct Sessao;

// Single session and area locks. For kind "ARVENTIS", an open session row of the
// user on this computer and module refuses the sign-in; for an area kind ("PRENOTA",
// "FISCAL", ...), an open row of anyone on this computer and module refuses the area.
// When nothing refuses, every open row of the user (any kind, computer, module)
// is closed, but for a session of this computer and module that a sign-in running
// at the same moment opened: the database keeps the rule (ABRIR_LOG_ACESSO).
Verificacao CONSISTIR_SESSAO_UNICA(const QString &tipo, qint32 cus, const QString &computador, qint32 cms);

// Opens the user's session row; its NR_LOG. The database holds one open session
// per user and module: the user's session of the module on another computer is
// closed (also one that a sign-in there opened since the check), and when a
// sign-in on this computer opened one first, nothing is written and the answer
// is 0 with the single-session message.
ComAviso<qint32> ABRIR_LOG_ACESSO(qint32 cus, qint32 cms, const QString &computador);

// Closes every open row of the kind ("ARVENTIS": the user's sessions) of the
// user, on any workstation and in any module.
void FECHAR_LOG_ACESSO(const QString &tipo, qint32 cus);

// Opens a screen's work-session row in zxtemp_log for the session's user,
// session row, workstation and module; its nLOG.
qint32 ABRIR_LOG_FORMULARIO(qint32 prc, const Sessao &sessao);

// Closes the user's open rows of one table: "ARVENTIS" (sessions and area locks),
// "FORMULARIO", "FORMULARIO_PSE" or "FORMULARIO_PSE_RMX". Returns 0. Throws
// ErroBanco for any other kind.
qint32 FECHAR_LOG_FORMULARIO(const QString &tipo, qint32 cus);

// True when the user has unread internal mail.
bool VERIFICAR_CORREIO(qint32 cus);

// The workstation's computer name, upper case, at most 15 characters;
// ARVENTIS_COMPUTADOR overrides it (tests, demo).
QString OBTER_NOME_COMPUTADOR();

// Refusal text of an area kind, empty for a kind that has none.
QString textoBloqueioArea(const QString &tipo);

} // namespace arv::db
