#pragma once

#include "core/db/falha_passo.h"
#include "core/ui/tela.h"

namespace arv::ui {

// Records a writer's failure on the screen's guard under the step's own tag and
// name, as support knows the step: a tag written out, one of the screen's own
// procedures, or a procedure of the form the step was copied from.
inline void registrarFalhaDoPasso(Tela &tela, const db::FalhaDoPasso &f)
{
    const QString etiqueta = !f.etiqueta.isEmpty()   ? f.etiqueta
                             : f.formulario == tela.CFS ? tela.etiqueta(f.procedimento)
                                                        : etiquetaErro(tela.AREA, f.formulario, f.procedimento);
    tela.guardar(etiqueta, f.nome, [&f] { throw f; });
}

} // namespace arv::ui
