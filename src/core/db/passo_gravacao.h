#pragma once

#include "core/db/erro_banco.h"
#include "core/db/falha_passo.h"

#include <QString>

#include <type_traits>
#include <utility>

namespace arv::db {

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
        return marcado({procedimento, nome, QString()}, std::forward<F>(passo));
    }
    // A step that carries a tag of another form, written out whole.
    template <typename F>
    decltype(auto) em(const QString &etiqueta, const QString &nome, F &&passo)
    {
        return marcado({0, nome, etiqueta}, std::forward<F>(passo));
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
            if (!marca_.etiqueta.isEmpty())
                throw FalhaDoPasso(e, marca_.etiqueta, marca_.nome);
            throw FalhaDoPasso(e, formulario_, marca_.procedimento, marca_.nome);
        }
    }

    void recomecar() { marca_ = {}; }

private:
    struct Marca {
        int procedimento = 0;
        QString nome;
        QString etiqueta;
    };

    template <typename F>
    decltype(auto) marcado(Marca marca, F &&passo)
    {
        const Marca anterior = marca_;
        marca_ = std::move(marca);
        if constexpr (std::is_void_v<std::invoke_result_t<F &&>>) {
            std::forward<F>(passo)();
            marca_ = anterior;
        } else {
            decltype(auto) r = std::forward<F>(passo)();
            marca_ = anterior;
            return r;
        }
    }

    qint32 formulario_;
    Marca marca_;
};

} // namespace arv::db
