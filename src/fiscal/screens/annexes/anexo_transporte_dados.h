#pragma once

#include "core/db/resultado.h"

#include <optional>

namespace arv::db {
class Conexao;
}

namespace arv::fiscal {

// Where a transport group is kept: with a fiscal document, or with an imported
// XML before it became one.
enum class FonteTransporte { Fiscal, Xml };

// The live transport group of a document (by NR_FISCAL) or of an XML (by
// VNRXML) with its first volume, its carrier and the texts of its freight
// modality, freight kind and transport modal; nothing when there is none.
std::optional<db::Linha> lerTransporte(db::Conexao &c, FonteTransporte fonte, qint32 chave);

} // namespace arv::fiscal
