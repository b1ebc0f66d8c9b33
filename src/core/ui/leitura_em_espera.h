#pragma once

#include "core/sheet/leitor_planilha.h"

#include <QString>

#include <optional>

class QWidget;

namespace arv::ui {

// Reads a workbook as planilha::lerPlanilha does, off the screen's thread behind
// the waiting box (Espera), so that a large or hostile file never freezes the
// screen and the user may give up. nullopt when the file cannot be read (*erro says why) or when
// the user gave up (*desistiu then true, *erro empty).
std::optional<planilha::PlanilhaLida> lerPlanilhaEsperando(QWidget *pai, const QString &caminho, QString *erro,
                                                           planilha::QualFolha qual, bool *desistiu);

} // namespace arv::ui
