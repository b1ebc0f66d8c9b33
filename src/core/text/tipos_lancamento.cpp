/*
 * Maps process step codes to expense and revenue types through fixed lists, and reads a party type
 * from text. The two maps are independent: 1111 is expense type 4 but revenue type 1. No code
 * stands in two tests of one function, so their order does not affect the result.
 */
#include "core/text/tipos_lancamento.h"

#include <initializer_list>

namespace arv::texto {

namespace {

bool em(qint16 v, std::initializer_list<qint16> lista)
{
    for (qint16 x : lista)
        if (x == v)
            return true;
    return false;
}

} // namespace

qint16 OBTER_TIPO_DESPESA(qint16 pse)
{
    if (em(pse, {2754, 2757}))
        return 1;
    if (em(pse, {2746, 2747, 2748, 2749, 2750, 2753, 2756, 2759}))
        return 2;
    if (pse == 4220)
        return 3;
    if (pse == 1111)
        return 4;
    if (pse == 2752)
        return 7;
    if (pse == 111)
        return 8;
    if (pse == 4221)
        return 9;
    if (pse == 4222)
        return 12;
    if (pse == 2751)
        return 16;
    if (pse == 11)
        return 17;
    if (pse == 2758)
        return 18;
    if (pse == 99)
        return 99;
    return 0;
}

qint16 OBTER_TIPO_RECEITA(qint16 pse)
{
    if (em(pse, {111, 1111}))
        return 1;
    if (em(pse, {4280, 4281, 4282}))
        return 5;
    return 0;
}

int tipoParte(const QString &idtRS)
{
    bool ok = false;
    const int v = idtRS.trimmed().toInt(&ok);
    // " 12 " gives 12; empty text or a number beyond int gives 0, the same as a written "0".
    return ok ? v : 0;
}

} // namespace arv::texto
