#pragma once

#include "core/db/versao.h"

#include <QString>

namespace arv::sessao {

// When the running version was registered for the module in the suite's version
// registry, "dd/MM/yyyy - HH:mm:ss"; empty when it has no row.
QString atualizacaoDoModulo(const db::Versao &versao, const QString &cms);

// The same for the workstation; empty when it has no row.
QString atualizacaoDoComputador(const db::Versao &versao, const QString &cms, qint32 cCUARV);

// The version line of the platform's settings store: "ProgName", "Versão ARVENTIS18",
// "Version", joined; an absent key reads as empty text.
QString linhaVersaoSistema();

} // namespace arv::sessao
