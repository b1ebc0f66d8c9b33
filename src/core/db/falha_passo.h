#pragma once

#include "core/db/erro_banco.h"

#include <QString>

#include <exception>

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

// The named step a save is in, kept outside its transaction so that a failure
// can be told under that step after the rollback; empty between steps.
struct PassoAtual {
    int procedimento = 0;
    const char *nome = nullptr;
};

// Marks one writer's step while it runs. A failure leaving the writer keeps the
// mark for the caller; a writer that returns gives back the step it was called in.
class NoPasso {
public:
    NoPasso(PassoAtual &atual, int procedimento, const char *nome)
        : atual_(atual), antes_(atual), excecoes_(std::uncaught_exceptions())
    {
        atual_ = {procedimento, nome};
    }
    ~NoPasso()
    {
        if (std::uncaught_exceptions() == excecoes_)
            atual_ = antes_;
    }
    NoPasso(const NoPasso &) = delete;
    NoPasso &operator=(const NoPasso &) = delete;

private:
    PassoAtual &atual_;
    const PassoAtual antes_;
    const int excecoes_;
};

} // namespace arv::db
