#include "core/text/filtro_data.h"

namespace arv::texto {

namespace detalhe {

// First and last month of a bimester, quarter or half.
std::optional<std::pair<int, int>> mesesDoPeriodo(const QString &tipo, const QString &numero)
{
    const int meses = tipo == u"BIMESTRE" ? 2 : tipo == u"TRIMESTRE" ? 3 : 6;
    bool ok = false;
    const int n = numero.trimmed().toInt(&ok);
    if (!ok || n < 1 || n > 12 / meses)
        return std::nullopt;
    return std::pair{(n - 1) * meses + 1, n * meses};
}

} // namespace detalhe

using detalhe::mesesDoPeriodo;

Checagem checarFiltroData(const EntradasFiltroData &e)
{
    const QString &t = e.tipo;
    auto recusa = [](const char16_t *m) { return Checagem::recusada(QString::fromUtf16(m)); };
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
        if (e.ano.isEmpty())
            return recusa(u"FAVOR INFORMAR O ANO");
    }
    return Checagem::aprovada();
}

} // namespace arv::texto
