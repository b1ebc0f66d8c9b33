/*
 * Runs lerPlanilha through ui::Espera, handing it the flag that asks it to stop, and tells apart a
 * sheet read, a failed read with its reason and a wait given up.
 */
#include "core/sheet/leitura_em_espera.h"

#include "core/sheet/leitor_planilha.h"
#include "core/ui/espera.h"

#include <QFileInfo>

namespace arv::planilha {

std::optional<PlanilhaLida> lerPlanilhaEsperando(QWidget *pai, const QString &caminho, QString *erro,
                                                 QualFolha qual, bool *desistiu)
{
    std::optional<PlanilhaLida> lida;
    QString motivo;
    const bool terminou = ui::Espera::atual().esperar(
        pai, QStringLiteral("LENDO A PLANILHA %1, AGUARDE...").arg(QFileInfo(caminho).fileName()),
        [&](const std::atomic_bool &desistir) { lida = lerPlanilha(caminho, &motivo, qual, &desistir); });
    if (desistiu)
        *desistiu = !terminou;
    // Given up: *erro is emptied, so only *desistiu tells this nullopt from a failed read.
    if (!terminou) {
        if (erro)
            erro->clear();
        return std::nullopt;
    }
    if (!lida && erro)
        *erro = motivo;
    return lida;
}

} // namespace arv::planilha
