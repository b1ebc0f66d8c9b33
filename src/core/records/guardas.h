#pragma once

#include "core/db/aviso.h"

#include <QString>

#include <optional>

namespace arv::db {

class Conexao;

// Existence guards: true when the live row exists; otherwise the not-found message.
// No number (text in the box that reads as none) is not found, unread.
Verificacao CONSISTIR_DUPLICATA_EXISTE(std::optional<qint64> nrDuplicata);
Verificacao CONSISTIR_DUPLICATA_EXISTE_2(qint32 naoUsado, qint32 nrDuplicata);
Verificacao CONSISTIR_DESPESA_EXISTE(qint32 naoUsado, qint32 nrDespesa);
Verificacao CONSISTIR_CAMBIO_EXISTE(qint32 naoUsado, qint64 nCambio);

// The invoice exists and, for the settlement reversal (mode 9671), was settled.
Verificacao CONSISTIR_FATURA_ESTORNO(qint32 modo, std::optional<qint64> nrFatura);
// The same on the caller's connection, the row locked: a reversal checks again
// inside its transaction what the look-up checked.
Verificacao CONSISTIR_FATURA_ESTORNO(Conexao &conexao, qint32 modo, qint64 nrFatura);

// The revenue exists, is no billing revenue and is still open.
Verificacao CONSISTIR_RECEITA_EXISTE(qint32 naoUsado, qint32 nrReceita);
Verificacao CONSISTIR_RECEITA_EXISTE(Conexao &conexao, qint32 naoUsado, qint32 nrReceita);

// Deletion guards: true when no live row still uses the cash register or term.
Verificacao CONSISTIR_EXCLUSAO_CAIXA(qint32 cCXA);
Verificacao CONSISTIR_EXCLUSAO_PRAZO(qint32 pOpfi);
// The same on the delete's connection, run again inside its transaction once the
// row to delete is locked; that transaction reads committed rows (LeituraConfirmada),
// so a user another workstation committed meanwhile is seen.
Verificacao CONSISTIR_EXCLUSAO_CAIXA(Conexao &conexao, qint32 cCXA);
Verificacao CONSISTIR_EXCLUSAO_PRAZO(Conexao &conexao, qint32 pOpfi);

// New partner registration (operation 4000): refused when the party is already a partner.
Verificacao CONSISTIR_PARCEIRO(qint32 operacao, qint32 idtRS, qint32 cRS);
// The same on the caller's connection: the partner's insert checks inside its
// transaction, after it locked the party's row.
Verificacao CONSISTIR_PARCEIRO(Conexao &conexao, qint32 operacao, qint32 idtRS, qint32 cRS);

// "NÃO" when the party of the kind ("CLIENTE", "FORNECEDOR", "FUNCIONARIO",
// "PSSERVICO") has that name, "SIM" when the name changed. Throws ErroBanco for
// another kind.
QString CONSISTIR_RAZAO_SOCIAL(const QString &tipo, const QString &razaoSocial, qint32 crs);

// Removes the settlement of a title ("DEPOSITO" invoice, "SAQUE" bill): movement,
// its receipt or withdrawal detail, settlement, settled-title row. All or
// nothing: on the caller's connection inside the caller's transaction (or one
// of its own), or on "ARVENTIS" in its own. Throws ErroBanco for another kind.
void EXCLUIR_BAIXA_FATURA(const QString &tipo, qint32 nrTitulo);
void EXCLUIR_BAIXA_FATURA(Conexao &conexao, const QString &tipo, qint32 nrTitulo);

} // namespace arv::db
