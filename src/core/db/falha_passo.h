#pragma once

#include "core/db/erro_banco.h"

#include <QString>

namespace arv::db {

// A database failure inside one of a writer's named steps: the error registry
// records it under that step's own tag (form, procedure number) and name, as a
// support analyst knows the step. The failure itself is kept whole.
class FalhaDoPasso final : public ErroBanco {
public:
    FalhaDoPasso(const ErroBanco &falha, qint32 formulario, int procedimento, const QString &nome)
        : ErroBanco(falha), formulario(formulario), procedimento(procedimento), nome(nome)
    {
    }
    // A step that carries a tag of another form, written out whole ("Y089011").
    FalhaDoPasso(const ErroBanco &falha, const QString &etiqueta, const QString &nome)
        : ErroBanco(falha), formulario(0), procedimento(0), nome(nome), etiqueta(etiqueta)
    {
    }
    qint32 formulario;
    int procedimento;
    QString nome;
    QString etiqueta; // empty: the tag is the form's and the procedure's
};

} // namespace arv::db
