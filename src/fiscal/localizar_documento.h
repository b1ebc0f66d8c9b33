#pragma once

#include "core/db/consulta.h"
#include "fiscal/formas.h"

#include <QString>

#include <optional>

namespace arv::db {
class Conexao;
}

namespace arv::fiscal {

// Issuer and direction come as the callers' own texts ("0-Emissão Propria",
// "DOCUMENTO FISCAL - TERCEIROS", "1-Saida", "FATURA" ...), compared whole. An
// empty direction refuses at once, with no message and no query; a direction
// outside the lists adds no direction condition. An issuer outside the lists, no
// number (text that reads as none), or a number or code wider than it travels in,
// finds nothing. Each routine has a
// form on the caller's connection, which then reads inside its transaction.

// The live NF-e of the party with that number, model and direction.
Veredito LOCALIZAR_DOCUMENTO_FISCAL(db::Conexao &c, const QString &emissor, qint64 modelo, const QString &direcao,
                                    std::optional<qint64> numero, qint64 idtRS, qint64 crs);
Veredito LOCALIZAR_DOCUMENTO_FISCAL(const QString &emissor, qint64 modelo, const QString &direcao,
                                    std::optional<qint64> numero, qint64 idtRS, qint64 crs);

// A document by number without a party: model 99 looks the service invoice up by
// its municipal number (the direction then plays no part); any other model the
// NF-e number tables, deleted and reversed headers included.
Veredito LOCALIZAR_NFSE(db::Conexao &c, const QString &emissor, qint64 modelo, const QString &direcao,
                        std::optional<qint64> numero);
Veredito LOCALIZAR_NFSE(const QString &emissor, qint64 modelo, const QString &direcao, std::optional<qint64> numero);
// The same look-up of a document in force: a deleted or reversed NF-e is not
// found, with the same message.
Veredito localizarNfseViva(db::Conexao &c, const QString &emissor, qint64 modelo, const QString &direcao,
                           std::optional<qint64> numero);
Veredito localizarNfseViva(const QString &emissor, qint64 modelo, const QString &direcao,
                           std::optional<qint64> numero);

// An NF-e by number, model and numeric issuer (0 own, 1 another party's) and
// direction (0 entry, 1 exit); no party and no row-state condition. No number
// (text that reads as none) is not found.
Veredito LOCALIZAR_DOCUMENTO_FISCAL_TIPO(db::Conexao &c, qint64 emissor, qint64 modelo, qint64 direcao,
                                         std::optional<qint64> numero);
Veredito LOCALIZAR_DOCUMENTO_FISCAL_TIPO(qint64 emissor, qint64 modelo, qint64 direcao, std::optional<qint64> numero);

// The header joined to the number table of its issuer (the own table serves
// issuer 0, the received-document table issuer 1), by document number and model.
db::Consulta documentoPorNumero(Emissor e, const QString &colunas, qint64 numero, qint64 modelo);

} // namespace arv::fiscal
