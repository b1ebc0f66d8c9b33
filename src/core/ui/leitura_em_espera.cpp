/*
 * Hands the workbook read to the waiting box and sorts its end into three: given up, failed with a
 * reason, or read.
 */
#include "core/ui/leitura_em_espera.h"

#include "core/sheet/leitor_planilha.h"
#include "core/ui/espera.h"

#include <QFileInfo>

namespace arv::ui {

std::optional<planilha::PlanilhaLida> lerPlanilhaEsperando(QWidget *pai, const QString &caminho, QString *erro,
                                                           planilha::QualFolha qual, bool *desistiu)
{
    std::optional<planilha::PlanilhaLida> lida;
    QString motivo;
    const bool terminou = Espera::atual().esperar(
        pai, QStringLiteral("LENDO A PLANILHA %1, AGUARDE...").arg(QFileInfo(caminho).fileName()),
        [&](const std::atomic_bool &desistir) {
            // The job fills locals alone; the caller's pointers are written after the wait ends.
            lida = planilha::lerPlanilha(caminho, &motivo, qual, &desistir);
        });
    if (desistiu)
        *desistiu = !terminou;
    // Tested before the result, so giving up never shows as a read error.
    if (!terminou) {
        if (erro)
            erro->clear();
        return std::nullopt;
    }
    if (!lida && erro)
        *erro = motivo;
    return lida;
}

} // namespace arv::ui
