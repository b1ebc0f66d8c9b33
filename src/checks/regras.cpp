/*
 * Judges a document against a rule table. A guard fills a Fatos with values, deferred calculations
 * and message texts; aplicar then walks the rows in order, tests their conditions through vale,
 * and lets the first row that fits decide. Only a refusal has its message completed by preencher.
 * Reading a field may run its calculation and store texts, so the conditions must be tested before
 * the message is filled.
 */
#include "checks/regras.h"

#include <algorithm>

namespace arv::verificacoes {

void Fatos::definir(Campo campo, std::optional<qint64> valor)
{
    calculos_.erase(campo);
    valores_[campo] = valor;
}

void Fatos::calcularQuandoPedido(Campo campo, std::function<Calculado()> calculo)
{
    // valor() looks at stored values first, so one left from before would hide the new
    // calculation.
    valores_.erase(campo);
    calculos_[campo] = std::move(calculo);
}

void Fatos::definirTexto(const QString &nome, const QString &texto)
{
    textos_.insert(nome, texto);
}

std::optional<qint64> Fatos::valor(Campo campo) const
{
    if (const auto v = valores_.find(campo); v != valores_.end())
        return v->second;
    const auto c = calculos_.find(campo);
    if (c == calculos_.end())
        return std::nullopt;
    // Computed once, then kept: a later rule on the same field reads the same answer.
    const auto calculo = std::move(c->second);
    // The entry goes before the call, so a calculation that asks for its own field reads it as
    // empty instead of calling itself without end.
    calculos_.erase(c);
    const Calculado r = calculo();
    for (auto t = r.textos.cbegin(); t != r.textos.cend(); ++t)
        textos_.insert(t.key(), t.value());
    valores_[campo] = r.valor;
    return r.valor;
}

namespace {

bool naFaixa(const Faixas &faixas, qint64 v)
{
    return std::any_of(faixas.begin(), faixas.end(), [v](const Faixa &f) { return f.contem(v); });
}

} // namespace

bool vale(const Condicao &c, const Fatos &fatos)
{
    const std::optional<qint64> v = fatos.valor(c.campo);
    switch (c.teste) {
    case Teste::Vazio:
        return !v;
    case Teste::Preenchido:
        return v.has_value();
    case Teste::Em:
        return v && naFaixa(c.valores, *v);
    case Teste::EmOuVazio:
        return !v || naFaixa(c.valores, *v);
    case Teste::Difere:
        return v && !naFaixa(c.valores, *v);
    case Teste::ForaDe:
        return !v || !naFaixa(c.valores, *v);
    }
    return false;
}

QString preencher(const QString &modelo, const Fatos &fatos)
{
    QString r;
    r.reserve(modelo.size() + 32);
    qsizetype i = 0;
    while (i < modelo.size()) {
        const qsizetype abre = modelo.indexOf(u'{', i);
        const qsizetype fecha = abre < 0 ? -1 : modelo.indexOf(u'}', abre + 1);
        // An opening brace that is never closed ends the search, and the rest is copied as
        // written, brace included.
        if (abre < 0 || fecha < 0) {
            r += QStringView(modelo).mid(i);
            break;
        }
        r += QStringView(modelo).mid(i, abre - i);
        r += fatos.texto(modelo.mid(abre + 1, fecha - abre - 1));
        i = fecha + 1;
    }
    return r;
}

Veredito aplicar(const Tabela &tabela, qint64 processo, const Fatos &fatos)
{
    for (const Regra &regra : tabela) {
        if (!regra.processos.empty() && !naFaixa(regra.processos, processo))
            continue;
        // Testing stops at the first condition that fails, so a costly field placed last is
        // computed only when the others hold. An empty list holds.
        if (!std::all_of(regra.quando.begin(), regra.quando.end(),
                         [&fatos](const Condicao &c) { return vale(c, fatos); }))
            continue;
        if (regra.admite)
            return Veredito::aceita();
        // The table is shared between calls, so the names are replaced in a copy.
        db::Aviso aviso = regra.aviso;
        aviso.texto = preencher(aviso.texto, fatos);
        return Veredito::recusada(std::move(aviso));
    }
    return Veredito::aceita();
}

} // namespace arv::verificacoes
