#pragma once

#include "core/db/resultado.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace arv::db {
class Conexao;
}

namespace arv::fiscal {

// One live item of a fiscal document as the item annex shows it: every product
// and tax field, its import values (with IDpRNF_IMPORTACAO telling whether it
// has an import row), the texts of its tax-situation and calculation codes, and
// its product's code and name. Nothing when no live item has the key.
std::optional<db::Linha> lerItemAnexo(db::Conexao &c, qint32 IDpRNF);

// The product code that stands for every product of an imported XML.
inline constexpr QStringView QUALQUER_PRODUTO = u"999999";

// The import declarations of an imported XML, one row per addition: of the items
// whose product has this code (any, for QUALQUER_PRODUTO) and this item number
// (any, without one).
db::Resultado lerImportacoesXml(db::Conexao &c, qint32 VNRXML, const QString &codigo, std::optional<qint32> item);

// The medicine lots of an imported XML.
db::Resultado lerMedicamentosXml(db::Conexao &c, qint32 VNRXML);

} // namespace arv::fiscal
