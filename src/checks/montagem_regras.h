/*
 * Shorthand for writing the rule tables: one group of functions builds notices with a fixed icon,
 * another builds rules that admit or refuse, and the last builds the conditions those rules test.
 * Everything is inline, so several table sources can include it.
 */
#pragma once

#include "checks/regras.h"

// Small builders that keep the rule tables readable as tables.
namespace arv::verificacoes::montagem {

using Icone = db::Aviso::Icone;

inline db::Aviso simples(const char16_t *texto)
{
    return {QString::fromUtf16(texto), {}, Icone::Nenhum};
}

inline db::Aviso informacao(const char16_t *texto, const char16_t *titulo = u"")
{
    return {QString::fromUtf16(texto), QString::fromUtf16(titulo), Icone::Informacao};
}

inline db::Aviso alerta(const char16_t *texto, const char16_t *titulo)
{
    return {QString::fromUtf16(texto), QString::fromUtf16(titulo), Icone::Exclamacao};
}

inline db::Aviso atencao(const char16_t *texto)
{
    return informacao(texto, kTituloAtencao);
}

// Admitting rules carry an empty notice; the third member of Regra is what tells them from
// refusals.
inline Regra admite(Faixas processos, std::vector<Condicao> quando = {})
{
    return {std::move(processos), std::move(quando), true, {}};
}

inline Regra recusa(Faixas processos, std::vector<Condicao> quando, db::Aviso aviso)
{
    return {std::move(processos), std::move(quando), false, std::move(aviso)};
}

inline const Faixas kTodos = {};

inline Condicao semLinha() { return {Campo::Linha, Teste::Vazio}; }
// The ranges may be left out for a test that compares with nothing, such as Vazio.
inline Condicao status(Teste t, Faixas v = {}) { return {Campo::Status, t, std::move(v)}; }

} // namespace arv::verificacoes::montagem
