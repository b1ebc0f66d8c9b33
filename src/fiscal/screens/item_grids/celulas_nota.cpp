#include "fiscal/screens/item_grids/celulas_nota.h"

#include "core/text/decimal.h"
#include "core/text/dinheiro.h"
#include "core/text/taxa.h"
#include "core/ui/formato_grade.h"

#include <stdexcept>

namespace arv::fiscal::celulas {

namespace {

using texto::Arredondamento;

// The patterns round half away from zero, as the screens always showed them; a
// text that is no number (a column of another kind) is shown as it is.
QString duasCasas(const QString &t, bool ponto)
{
    const auto d = texto::Dinheiro::doBanco(t, Arredondamento::MetadeParaCima);
    if (!d)
        return t;
    return ponto ? d->paraBanco() : d->formatar();
}

QString quatroCasas(const QString &t, bool ponto)
{
    const auto v = texto::Taxa::doBanco(t, Arredondamento::MetadeParaCima);
    if (!v)
        return t;
    return ponto ? v->paraBanco() : v->formatar();
}

QString numero(const QString &t)
{
    const auto d = texto::Decimal::doBanco(t);
    return d ? d->textoSimples() : t;
}

} // namespace

QString formatar(const db::Campo &campo, Forma forma)
{
    if (!campo)
        return forma == Forma::Gtin ? QStringLiteral("SEM GTIN") : QString();
    switch (forma) {
    case Forma::Texto:
    case Forma::Gtin: return *campo;
    case Forma::Numero: return numero(*campo);
    case Forma::DuasCasasPonto: return duasCasas(*campo, true);
    case Forma::QuatroCasasPonto: return quatroCasas(*campo, true);
    case Forma::DuasCasas: return duasCasas(*campo, false);
    case Forma::QuatroCasas: return quatroCasas(*campo, false);
    case Forma::Data: return ui::formato::data(campo);
    }
    return *campo;
}

std::vector<QStringList> linhas(const db::Resultado &r, std::span<const Fonte> fontes, int colunas)
{
    if (r.vazio())
        return {};
    const ui::formato::Indices indices(r);
    std::vector<int> posicao;
    posicao.reserve(fontes.size());
    for (const Fonte &f : fontes) {
        const int i = indices(QStringView(f.campo));
        // A column the statement does not select is a fault of the statement, not an empty cell.
        if (i < 0)
            throw std::logic_error("item grid: no column " + QString::fromUtf16(f.campo).toStdString() + " in the result");
        posicao.push_back(i);
    }

    std::vector<QStringList> saida;
    saida.reserve(static_cast<size_t>(r.linhas()));
    for (const db::Linha &l : r) {
        QStringList celulas(colunas);
        for (size_t i = 0; i < fontes.size(); ++i) {
            const Fonte &f = fontes[i];
            if (f.coluna >= 0 && f.coluna < colunas)
                celulas[f.coluna] = formatar(l.campo(posicao[i]), f.forma);
        }
        saida.push_back(std::move(celulas));
    }
    return saida;
}

} // namespace arv::fiscal::celulas
