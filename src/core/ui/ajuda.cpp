#include "core/ui/ajuda.h"

#include <utility>

namespace arv::ui {

namespace {

AbridorAjuda &abridor()
{
    static AbridorAjuda a;
    return a;
}

} // namespace

void definirAbridorAjuda(AbridorAjuda novo)
{
    abridor() = std::move(novo);
}

bool ajudaDisponivel()
{
    return static_cast<bool>(abridor());
}

void abrirAjuda(const db::Sessao &sessao, const QString &tituloOrigem, QWidget *pai)
{
    if (const AbridorAjuda &a = abridor())
        a(sessao, tituloOrigem, pai);
}

} // namespace arv::ui
