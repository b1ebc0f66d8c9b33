/*
 * Holds the two help openers handed over at start and passes each request on to one of them. Until
 * definirAbridorAjuda has run, requests do nothing.
 */
#include "core/ui/ajuda.h"

#include "core/ui/titulo_entregue.h"

#include <utility>

namespace arv::ui {

namespace {

AbridorAjuda &abridor()
{
    static AbridorAjuda a;
    return a;
}

AbridorAjuda &abridorSemEsperar()
{
    static AbridorAjuda a;
    return a;
}

} // namespace

void definirAbridorAjuda(AbridorAjuda novo, AbridorAjuda semEsperar)
{
    // Both are replaced on each call, so leaving semEsperar out also clears an earlier one.
    abridor() = std::move(novo);
    abridorSemEsperar() = std::move(semEsperar);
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

void abrirAjudaSemEsperar(const db::Sessao &sessao, const QString &tituloOrigem, QWidget *pai)
{
    // Falls back on the other opener, which may then wait for the window to close.
    if (const AbridorAjuda &a = abridorSemEsperar())
        a(sessao, tituloOrigem, pai);
    else
        abrirAjuda(sessao, tituloOrigem, pai);
}

void abrirAjudaSemTitulo(const db::Sessao &sessao, QWidget *pai, bool semEsperar)
{
    if (semEsperar)
        abrirAjudaSemEsperar(sessao, TituloEntregue::ultimo(), pai);
    else
        abrirAjuda(sessao, TituloEntregue::ultimo(), pai);
}

} // namespace arv::ui
