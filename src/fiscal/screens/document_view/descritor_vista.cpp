/*
 * Decides whether a view's rule holds, by fetching the named value through the caller's reader and
 * comparing its text or leading number, and finds a procedure's tag row by name.
 */
#include "fiscal/screens/document_view/descritor_vista.h"

namespace arv::fiscal {

namespace {

// VB's Val: the leading whole number, 0 when the text starts with none.
qint64 numeroDe(QStringView texto)
{
    texto = texto.trimmed();
    qsizetype fim = 0;
    if (fim < texto.size() && (texto[fim] == u'-' || texto[fim] == u'+'))
        ++fim;
    while (fim < texto.size() && texto[fim].isDigit())
        ++fim;
    // Conversion fails on no digits, a lone sign or an overflow, and each gives 0; "12abc" gives
    // 12.
    bool ok = false;
    const qint64 n = texto.left(fim).toLongLong(&ok);
    return ok ? n : 0;
}

} // namespace

bool cumpre(const Regra &regra, const LeitorValor &valor)
{
    // Settled before the reader is called, so these rules need no value name.
    if (regra.condicao == Condicao::Sempre)
        return true;
    if (regra.condicao == Condicao::Nunca)
        return false;
    const QString t = valor(regra.valor);
    switch (regra.condicao) {
    case Condicao::Igual: return t == regra.texto;
    case Condicao::Diferente: return t != regra.texto;
    case Condicao::Preenchido: return !t.isEmpty();
    // Empty text fails even this test: against 0, "" and "abc" fail while "7" holds.
    case Condicao::NumeroDiferente: return !t.isEmpty() && numeroDe(t) != regra.numero;
    case Condicao::NumeroAoMenos: return !t.isEmpty() && numeroDe(t) >= regra.numero;
    case Condicao::Sempre:
    case Condicao::Nunca: break;
    }
    return false;
}

bool cumpre(const Regra &primeira, const Regra &segunda, const LeitorValor &valor)
{
    return cumpre(primeira, valor) && cumpre(segunda, valor);
}

// The first match wins; the pointer lives only as long as the table behind etiquetas.
const EtiquetaVista *DescritorVista::etiquetaDe(QStringView procedimento) const
{
    for (const EtiquetaVista &e : etiquetas)
        if (e.procedimento == procedimento)
            return &e;
    return nullptr;
}

} // namespace arv::fiscal
