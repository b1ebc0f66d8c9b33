/*
 * Turns the boxes of a date filter into a span of days with both ends included, and separately
 * checks that the boxes are filled. An untouched box is recognised by comparing it with its blank
 * mask, so these literals must match the masks on the screen. The check mostly looks for blanks: a
 * filled but impossible date passes it and is refused only when periodoDoFiltro reads it. Both
 * functions use mesesDoPeriodo, so they agree on which period numbers exist.
 */
#include "core/text/filtro_data.h"

#include "core/text/datas.h"
#include "core/text/datas_partes.h"

namespace arv::texto {

namespace detalhe {

// First and last month of a bimester, quarter or half.
std::optional<std::pair<int, int>> mesesDoPeriodo(const QString &tipo, const QString &numero)
{
    // Any kind but the first two counts as six months, so both callers test the kind before coming
    // here.
    const int meses = tipo == u"BIMESTRE" ? 2 : tipo == u"TRIMESTRE" ? 3 : 6;
    bool ok = false;
    const int n = numero.trimmed().toInt(&ok);
    // 12 / meses is the highest number of the kind: 6 bimesters, 4 quarters or 2 halves.
    if (!ok || n < 1 || n > 12 / meses)
        return std::nullopt;
    // The third quarter gives (3 - 1) * 3 + 1 = 7 and 3 * 3 = 9, July to September.
    return std::pair{(n - 1) * meses + 1, n * meses};
}

std::optional<int> peca(const QString &t, qsizetype posicao, qsizetype tamanho, int minimo, int maximo)
{
    // A partly typed piece ("20__") is refused, never read as its leading digits:
    // year 20 would give a filter that silently matches nothing.
    const QString p = parte(t, posicao, tamanho);
    const std::optional<int> v = p.size() == tamanho ? numero(p) : std::nullopt;
    if (!v || *v < minimo || *v > maximo)
        return std::nullopt;
    return v;
}

} // namespace detalhe

using detalhe::mesesDoPeriodo;
using detalhe::peca;

PeriodoFiltro periodoDoFiltro(const EntradasFiltroData &e)
{
    const QString &t = e.tipo;
    auto span = [](QDate inicio, QDate fim) { return PeriodoFiltro{FiltroData::Aplicado, inicio, fim}; };
    const PeriodoFiltro nenhum;
    const PeriodoFiltro recusado{FiltroData::Recusado, {}, {}};

    if (t == u"DIA/MES/ANO") {
        if (e.data == u"__/__/____")
            return nenhum;
        const auto d = lerDataBrasil(e.data);
        return d ? span(*d, *d) : recusado;
    }
    if (t == u"MES/ANO") {
        // The blank mask is tested before the pieces are read, so that an untouched box means no
        // condition while a half-typed one is refused.
        if (e.data == u"__/____")
            return nenhum;
        // Positions count from 1 and skip the slash: in "02/2024" the month starts at 1 and the
        // year at 4.
        const auto mes = peca(e.data, 1, 2, 1, 12), ano = peca(e.data, 4, 4, 1, 9999);
        if (!mes || !ano)
            return recusado;
        // The month's length needs the year too, as February 2024 ends on the 29th.
        return span(QDate(*ano, *mes, 1), QDate(*ano, *mes, diasNoMes(*mes, *ano)));
    }
    if (t == u"ANO") {
        if (e.data == u"____")
            return nenhum;
        const auto ano = peca(e.data, 1, 4, 1, 9999);
        if (!ano)
            return recusado;
        return span(QDate(*ano, 1, 1), QDate(*ano, 12, 31));
    }
    if (t == u"PERIODO") {
        // One blank end is enough to drop the condition; the other end is then not even read.
        if (e.inicio == u"__/__/____" || e.fim == u"__/__/____")
            return nenhum;
        const auto i = lerDataBrasil(e.inicio), f = lerDataBrasil(e.fim);
        // Equal ends make a span of one day, but reversed ends are refused, not swapped.
        if (!i || !f || *f < *i)
            return recusado;
        return span(*i, *f);
    }
    if (t == u"BIMESTRE" || t == u"TRIMESTRE" || t == u"SEMESTRE") {
        const auto meses = mesesDoPeriodo(t, e.periodo);
        const auto ano = peca(e.ano.trimmed(), 1, 4, 1, 9999);
        // peca looks at the first four characters only, so the length test is what refuses a year
        // such as "20245".
        if (!meses || !ano || e.ano.trimmed().size() != 4)
            return recusado;
        return span(QDate(*ano, meses->first, 1), QDate(*ano, meses->second, diasNoMes(meses->second, *ano)));
    }
    // Kinds without a span here, such as "DIA" or "APOS A DATA", also end as Nenhum, although
    // checarFiltroData knows them.
    return nenhum;
}

Checagem checarFiltroData(const EntradasFiltroData &e)
{
    const QString &t = e.tipo;
    auto recusa = [](const char16_t *m) { return Checagem::recusada(QString::fromUtf16(m)); };
    // The order of the tests decides which message is shown, as the first failure returns. The
    // caption is required even when no kind is chosen.
    if (e.legenda.isEmpty())
        return recusa(u"FAVOR INFORMAR A DATA DE FILTRO A SER UTILIZADA NA PESQUISA");
    if (t.isEmpty())
        return Checagem::aprovada();
    if (t == u"ANO" && e.data == u"____")
        return recusa(u"FAVOR INFORMAR O ANO DA PESQUISA");
    if (t == u"DIA/MES/ANO" && e.data == u"__/__/____")
        return recusa(u"FAVOR INFORMAR A DATA A SER PESQUISADO");
    if ((t == u"DIA/MES" && e.data == u"__/__") || (t == u"DIA/ANO" && e.data == u"__/____"))
        return recusa(u"FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO");
    if (t == u"DIA" && e.data == u"__")
        return recusa(u"FAVOR INFORMAR O DIA A SER PESQUISADO");
    if (t == u"MES/ANO" && e.data == u"__/____")
        return recusa(u"FAVOR INFORMAR A DATA E O ANO A SER PESQUISADO");
    if (t == u"PERIODO" && e.inicio == u"__/__/____")
        return recusa(u"FAVOR INFORMAR A DATA DE INICIO DO PERIODO PESQUISADO");
    if (t == u"PERIODO" && e.fim == u"__/__/____")
        return recusa(u"FAVOR INFORMAR A DATA DE TERMINO DO PERIODO PESQUISADO");
    if ((t == u"APOS A DATA" || t == u"ANTES DA DATA" || t == u"PARTIR DATA" || t == u"PARTIR ANTES DATA")
        && e.data == u"__/__/____")
        return recusa(u"FAVOR INFORMAR A DATA A SER PESQUISADO");
    if (t == u"BIMESTRE" || t == u"TRIMESTRE" || t == u"SEMESTRE") {
        // A number the kind does not have is asked for again, like a missing one.
        if (e.periodo.isEmpty() || !mesesDoPeriodo(t, e.periodo))
            return t == u"BIMESTRE"    ? recusa(u"FAVOR INFORMAR O BIMESTRE")
                 : t == u"TRIMESTRE"   ? recusa(u"FAVOR INFORMAR O TRIMESTRE")
                                       : recusa(u"FAVOR INFORMAR O SEMESTRE");
        // Only an empty year is caught here; "24" passes and is refused by periodoDoFiltro.
        if (e.ano.isEmpty())
            return recusa(u"FAVOR INFORMAR O ANO");
    }
    return Checagem::aprovada();
}

} // namespace arv::texto
