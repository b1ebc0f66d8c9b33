#pragma once

#include "core/db/erro_banco.h"

#include <QString>

#include <type_traits>
#include <utility>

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

// The named step a save is running. The save's transaction runner lets a failure
// out only after its own tries (and needs the failure's own kind to decide them),
// so the step is marked while it runs and the failure named after it once it is
// out of the runner (salvar). A failure outside any step stays as it is: the
// caller's own tag records it.
class PassoDaGravacao {
public:
    explicit PassoDaGravacao(qint32 formulario) : formulario_(formulario) {}

    // Runs one step under its procedure number and name; an inner step marks its own.
    template <typename F>
    decltype(auto) em(int procedimento, const QString &nome, F &&passo)
    {
        const Marca anterior = marca_;
        marca_ = {procedimento, nome};
        if constexpr (std::is_void_v<std::invoke_result_t<F &&>>) {
            std::forward<F>(passo)();
            marca_ = anterior;
        } else {
            decltype(auto) r = std::forward<F>(passo)();
            marca_ = anterior;
            return r;
        }
    }

    // Runs the whole save: a database failure that comes out of it while a step
    // was running comes out as FalhaDoPasso naming that step. The unit marks its
    // start with recomecar(), so that a run again forgets the step the last run
    // stopped in.
    template <typename F>
    decltype(auto) salvar(F &&gravacao)
    {
        marca_ = {};
        try {
            return std::forward<F>(gravacao)();
        } catch (const FalhaDoPasso &) {
            throw;
        } catch (const TextoInvalido &) {
            throw;
        } catch (const ErroBanco &e) {
            if (marca_.nome.isEmpty())
                throw;
            throw FalhaDoPasso(e, formulario_, marca_.procedimento, marca_.nome);
        }
    }

    void recomecar() { marca_ = {}; }

private:
    struct Marca {
        int procedimento = 0;
        QString nome;
    };
    qint32 formulario_;
    Marca marca_;
};

} // namespace arv::db
