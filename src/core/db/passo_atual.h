#pragma once

#include "core/db/erro_banco.h"
#include "core/db/falha_passo.h"

#include <QString>

#include <exception>
#include <utility>

namespace arv::db {

// The named step a save is in, kept outside its transaction so that a failure
// can be told under that step after the rollback; empty between steps. A step
// that carries another form's tag has it written out.
struct PassoAtual {
    int procedimento = 0;
    QString nome;
    QString etiqueta;
};

// Marks one writer's step while it runs. A failure leaving the writer keeps the
// mark for the caller; a writer that returns gives back the step it was called in.
class NoPasso {
public:
    NoPasso(PassoAtual &atual, int procedimento, const char *nome)
        : NoPasso(atual, {procedimento, QString::fromLatin1(nome), QString()})
    {
    }
    NoPasso(PassoAtual &atual, const char *etiqueta, const char *nome)
        : NoPasso(atual, {0, QString::fromLatin1(nome), QString::fromLatin1(etiqueta)})
    {
    }
    NoPasso(PassoAtual &atual, int procedimento, const QString &nome) : NoPasso(atual, {procedimento, nome, QString()}) {}
    NoPasso(PassoAtual &atual, const QString &etiqueta, const QString &nome) : NoPasso(atual, {0, nome, etiqueta}) {}
    ~NoPasso()
    {
        if (std::uncaught_exceptions() == excecoes_)
            atual_ = antes_;
    }
    NoPasso(const NoPasso &) = delete;
    NoPasso &operator=(const NoPasso &) = delete;

private:
    NoPasso(PassoAtual &atual, PassoAtual marca) : atual_(atual), antes_(atual), excecoes_(std::uncaught_exceptions())
    {
        atual_ = marca;
    }
    PassoAtual &atual_;
    const PassoAtual antes_;
    const int excecoes_;
};

// A mark that moves from step to step within one stretch of code: each marcar()
// replaces the last, soltar() gives back the step the stretch began in, and a
// failure leaving the stretch keeps the mark for the caller, as NoPasso does.
class MarcaDoPasso {
public:
    explicit MarcaDoPasso(PassoAtual &atual) : atual_(atual), antes_(atual), excecoes_(std::uncaught_exceptions()) {}
    ~MarcaDoPasso()
    {
        if (std::uncaught_exceptions() == excecoes_)
            atual_ = antes_;
    }
    MarcaDoPasso(const MarcaDoPasso &) = delete;
    MarcaDoPasso &operator=(const MarcaDoPasso &) = delete;

    void marcar(int procedimento, const char *nome) { atual_ = {procedimento, QString::fromLatin1(nome), QString()}; }
    void soltar() { atual_ = antes_; }

private:
    PassoAtual &atual_;
    const PassoAtual antes_;
    const int excecoes_;
};

namespace detalhe {
template <bool kChaveRepetidaMantida, typename F>
decltype(auto) comPassos(qint32 formulario, PassoAtual &passo, F &&trabalho)
{
    passo = {};
    try {
        return std::forward<F>(trabalho)();
    } catch (const FalhaDoPasso &) {
        throw;
    } catch (const TextoInvalido &) {
        throw;
    } catch (const ErroBanco &e) {
        if (passo.nome.isEmpty())
            throw;
        if constexpr (kChaveRepetidaMantida) {
            if (dynamic_cast<const ChaveGeradaRepetida *>(&e))
                throw;
        }
        if (!passo.etiqueta.isEmpty())
            throw FalhaDoPasso(e, passo.etiqueta, passo.nome);
        throw FalhaDoPasso(e, formulario, passo.procedimento, passo.nome);
    }
}
} // namespace detalhe

// Runs a save (or a read) whole, its transaction runner inside: a database failure
// that leaves it while a step is marked comes out as FalhaDoPasso naming that step,
// under the form's tag or the step's own. The unit clears the mark when it starts,
// so that a run again forgets where the last run stopped. A failure already named,
// and a box's text that no column can keep (the screen refuses it as its check
// would), go out as they are.
template <typename F>
decltype(auto) comPassos(qint32 formulario, PassoAtual &passo, F &&trabalho)
{
    return detalhe::comPassos<false>(formulario, passo, std::forward<F>(trabalho));
}

// The same for writers that may run in a caller's unit of work: a generated key
// the server found taken (two cluster nodes handing out one number) also goes out
// as it is, so that the caller's unit runs again on it.
template <typename F>
decltype(auto) comPassosNaUnidade(qint32 formulario, PassoAtual &passo, F &&trabalho)
{
    return detalhe::comPassos<true>(formulario, passo, std::forward<F>(trabalho));
}

} // namespace arv::db
