#pragma once

#include "core/text/checagem.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>

namespace arv::db {

class Conexao;

using texto::Checagem;

// The lookups that the validation and formatting routines of core/text need:
// those routines stay pure and take these answers as arguments.

// ---- Years and calendar ------------------------------------------------------
// True when ARVENTIS_ANOS holds the four-digit year text (texto::AnoCadastrado).
bool anoCadastrado(QStringView ano);
// The month's name from ZTR_MES; empty when the month has no row or no date is given.
QString OBTER_NOME_MES(QDate data);
QString OBTER_NOME_MES(QStringView data);
// "YYYY-MM-DDTHH:MM:SS" and the offset of CONFARV_GERAL's HV/UTC, if any.
QString FORMATAR_DATAHORA_UTC(QStringView data, QStringView hora);

// Whether a cheque clearing on this date falls on a Saturday, a Sunday or a
// holiday of ZTR_CALENDARIO (naoCompensa, with the text to tell). A day the
// calendar does not hold is taken as a clearing day, so a caller that moves the
// date on while naoCompensa is set always stops.
struct Compensacao {
    bool naoCompensa = false;
    QString mensagem;
};
Compensacao checarDataCompensacao(QStringView data);

// ---- Client marker -----------------------------------------------------------
// "S" when the client belongs to the firm KUV; "N" when it has no row or a NULL marker.
QString OBTER_KUV_CLIENTE(qint32 crs);

// ---- Tax identifiers already registered (connection "ARVENTIS") ------------
// The register of a party type for a person kind; the message when the document
// is already there, passed otherwise.
Checagem checarCnpjCpfExistente(qint16 pse, qint32 crs, int idtRS, const QString &tipoPessoa,
                                const QString &documento);
// The same on the caller's connection, inside the save that writes the document
// (after travarTipoParte); exceto leaves the party being changed out.
Checagem checarCnpjCpfExistente(Conexao &c, qint16 pse, qint32 crs, int idtRS, const QString &tipoPessoa,
                                const QString &documento, std::optional<qint32> exceto = std::nullopt);
// The same for the live partners of one client / one partner code.
Checagem checarSocioCliente(const QString &tipoPessoa, const QString &documento, qint32 crs);
Checagem checarSocio(const QString &tipoPessoa, const QString &documento, qint32 crs);
// Inside a save's transaction, on its connection: a live partner of the client
// crs, or a live partner tied to the company ce, with the same document.
Checagem checarSocioCliente(Conexao &c, const QString &tipoPessoa, const QString &documento, qint32 crs);
Checagem checarSocioEmpresa(Conexao &c, const QString &tipoPessoa, const QString &documento, qint32 ce);

// ---- Postal codes (ZTR_CEP on "ARVENTIS") ----------------------------------
// The registration and look-up checks are the postal-code screen's own (parties).
Checagem checarExclusaoCep(qint32 idCep);
// The same on the delete's connection, inside its transaction once the code's row
// is locked.
Checagem checarExclusaoCep(Conexao &c, qint32 idCep);
// Inside a save's transaction: whether the postal code the save stores is still
// registered, its row held in share mode until the commit, so that a delete of
// the code waits for the save and then finds the address using it. An empty key
// stores no address and passes.
bool cepAindaCadastrado(Conexao &c, const QString &idCep);

} // namespace arv::db
