#pragma once

#include "core/text/checagem.h"

#include <QString>

namespace arv::texto {

// ---- Posting type codes and client marker ----------------------------------
// The expense / revenue type that a process step of the posting screen gives; 0 for none.
qint16 OBTER_TIPO_DESPESA(qint16 pse);
qint16 OBTER_TIPO_RECEITA(qint16 pse);
// "S" when the client belongs to the firm KUV; "N" when it has no row or a NULL marker.
QString OBTER_KUV_CLIENTE(qint32 crs);

// ---- Tax identifiers already registered (connection "ARVENTIS") ------------
// The register of a party type for a person kind; the message when the document
// is already there, passed otherwise.
Checagem checarCnpjCpfExistente(qint16 pse, qint32 crs, int idtRS, const QString &tipoPessoa,
                                const QString &documento);
// The same for the live partners of one client / one partner code.
Checagem checarSocioCliente(const QString &tipoPessoa, const QString &documento, qint32 crs);
Checagem checarSocio(const QString &tipoPessoa, const QString &documento, qint32 crs);
// Party type as the screens pass it: a number or its decimal text; 0 when neither.
int tipoParte(const QString &idtRS);

// ---- Postal codes (ZTR_CEP on "ARVENTIS") ----------------------------------
Checagem checarCepCadastro(qint16 pse, qint16 idtCEP, qint32 cMun, qint32 cBairro, qint16 clg, const QString &cep,
                           const QString &endereco);
Checagem checarCepExiste(const QString &cep, qint16 pse);
Checagem checarExclusaoCep(qint32 idCep);

} // namespace arv::texto
