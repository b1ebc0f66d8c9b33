#pragma once

#include "core/db/passo_atual.h"

#include <QString>

#include <utility>

namespace arv::db {

// A save's named steps for code that hands each step to the marker as a function:
// the same mark and the same runner as NoPasso and comPassos. The step is marked
// while it runs and the failure named after it once it is out of the transaction
// runner (salvar), which needs the failure's own kind to decide its tries. A failure
// outside any step stays as it is: the caller's own tag records it.
class PassoDaGravacao {
public:
    explicit PassoDaGravacao(qint32 formulario) : formulario_(formulario), atual_(proprio_) {}
    // On a mark the caller keeps: a step handed over here marks the caller's save.
    PassoDaGravacao(qint32 formulario, PassoAtual &marca) : formulario_(formulario), atual_(marca) {}
    PassoDaGravacao(const PassoDaGravacao &) = delete;
    PassoDaGravacao &operator=(const PassoDaGravacao &) = delete;

    // Runs one step under its procedure number and name; an inner step marks its own.
    template <typename F>
    decltype(auto) em(int procedimento, const QString &nome, F &&passo)
    {
        const NoPasso no(atual_, procedimento, nome);
        return std::forward<F>(passo)();
    }
    // A step that carries a tag of another form, written out whole.
    template <typename F>
    decltype(auto) em(const QString &etiqueta, const QString &nome, F &&passo)
    {
        const NoPasso no(atual_, etiqueta, nome);
        return std::forward<F>(passo)();
    }

    // Runs the whole save. The unit marks its start with recomecar(), so that a run
    // again forgets the step the last run stopped in.
    template <typename F>
    decltype(auto) salvar(F &&gravacao)
    {
        return comPassos(formulario_, atual_, std::forward<F>(gravacao));
    }

    void recomecar() { atual_ = {}; }

private:
    qint32 formulario_;
    PassoAtual proprio_;
    PassoAtual &atual_;
};

} // namespace arv::db
