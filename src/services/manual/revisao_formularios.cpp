/*
 * Counts the catalogue's forms by module and turns the counts into the texts of the tab.
 * contarFormularios feeds each row to contar, and calcularFiguras divides the counts. Percentages
 * stay whole numbers of hundredths until porcento formats them, so the rounding rules work on
 * exact remainders.
 */
#include "services/manual/revisao_formularios.h"

#include "core/db/leitura.h"
#include "core/text/arredondamento.h"

namespace arv::servicos::manual {

namespace {

// n * 100 / d to the cent, half away from zero (n and d are counts, never negative).
qint64 centesimos(qint64 n, qint64 d)
{
    // For 2 of 3: 20000 / 3 is 6666 with remainder 2, and 2 * 2 >= 3 raises it to 6667, that is
    // 66.67.
    const qint64 x = n * 10000;
    qint64 q = x / d;
    if (2 * (x % d) >= d)
        ++q;
    return q;
}

// n * 100 / d as a whole number, half to even, in cents.
qint64 inteiroPar(qint64 n, qint64 d)
{
    const qint64 x = n * 100;
    qint64 q = x / d;
    // Twice the remainder against d finds a tie exactly: 1 of 8 is 12.5 and stays at 12, 3 of 8 is
    // 37.5 and goes to 38.
    const qint64 resto2 = 2 * (x % d);
    if (resto2 > d || (resto2 == d && q % 2 != 0))
        ++q;
    return q * 100;
}

QString porcento(qint64 emCentesimos)
{
    return texto::detalhe::formatarBrasil(emCentesimos, 2);
}

} // namespace

void ContagemRevisao::contar(const db::Campo &cms, const db::Campo &rev19)
{
    if (!cms)
        return;
    for (int k = 1; k <= kModulos; ++k) {
        // The comparison is between texts, so "01" is not module 1.
        if (*cms != QString::number(k))
            continue;
        // Counted before the mark is looked at, so revisados[k] never exceeds formularios[k].
        ++formularios[k];
        if (rev19 && *rev19 == u"OK")
            ++revisados[k];
        return;
    }
}

qint64 ContagemRevisao::total() const
{
    qint64 t = 0;
    for (int k = 1; k <= kModulos; ++k)
        t += formularios[k];
    return t;
}

qint64 ContagemRevisao::totalRevisados() const
{
    qint64 t = 0;
    for (int k = 1; k <= kModulos; ++k)
        t += revisados[k];
    return t;
}

FigurasRevisao calcularFiguras(const ContagemRevisao &c)
{
    FigurasRevisao f;
    const qint64 t = c.total();
    const qint64 rt = c.totalRevisados();
    // When the total is zero the numerators are zero too, so dividing by 1 shows zero.
    const qint64 divisor = t == 0 ? 1 : t;
    f.totalFormularios = QString::number(t);
    f.totalRevisados = QString::number(rt);
    f.parteRevisadaTotal = porcento(centesimos(rt, divisor));
    for (int k = 1; k <= kModulos; ++k) {
        const qint64 ck = c.formularios[k];
        const qint64 rk = c.revisados[k];
        const qint64 doModulo = ck == 0 ? 1 : ck;
        const auto conta = k == kModulos ? inteiroPar : centesimos;
        FigurasModulo &m = f.modulos[k];
        m.formularios = QString::number(ck);
        m.revisados = QString::number(rk);
        m.parte = porcento(conta(ck, divisor));
        m.parteRevisada = porcento(conta(rk, divisor));
        m.modulo = porcento(conta(rk, doModulo));
    }
    return f;
}

ContagemRevisao contarFormularios()
{
    ContagemRevisao c;
    const db::Resultado r = db::lerEm(QStringLiteral("ARVENTIS_DOC"),
                                      QStringLiteral("SELECT CMS, REV19 FROM ARVENTIS18_FORMULARIO WHERE SIT_REG = 'E'"));
    for (const db::Linha &l : r)
        c.contar(l.campo(u"CMS"), l.campo(u"REV19"));
    return c;
}

} // namespace arv::servicos::manual
