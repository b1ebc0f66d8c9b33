#include "fiscal/screens/item_grids/celulas_nota.h"

#include "core/text/decimal.h"
#include "core/text/dinheiro.h"
#include "core/text/taxa.h"
#include "core/ui/formato_grade.h"

#include <algorithm>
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

namespace {

// The cells of a result by their sources, made when read.
class CelulasDoResultado final : public db::CelulasSobDemanda {
public:
    struct Origem {
        int posicao = -1; // the result's column; -1: the cell stays empty
        Forma forma = Forma::Texto;
    };

    CelulasDoResultado(std::shared_ptr<const db::Resultado> r, std::vector<Origem> origens)
        : r_(std::move(r)), origens_(std::move(origens))
    {
    }

    int linhas() const override { return r_->linhas(); }
    int colunas() const override { return static_cast<int>(origens_.size()); }
    bool temTexto(int linha, int coluna) const override
    {
        const Origem &o = origens_[static_cast<size_t>(coluna)];
        if (o.posicao < 0)
            return false;
        const db::Campo &c = (*r_)[linha].campo(o.posicao);
        // Every form keeps a text that is there; NULL is empty but for a GTIN.
        return c ? !c->isEmpty() : o.forma == Forma::Gtin;
    }
    QString texto(int linha, int coluna) const override
    {
        const Origem &o = origens_[static_cast<size_t>(coluna)];
        return o.posicao < 0 ? QString() : formatar((*r_)[linha].campo(o.posicao), o.forma);
    }

private:
    std::shared_ptr<const db::Resultado> r_;
    std::vector<Origem> origens_;
};

} // namespace

db::LinhasSobDemanda linhas(std::shared_ptr<const db::Resultado> r, std::span<const Fonte> fontes, int colunas)
{
    if (!r || r->vazio())
        return {};
    const ui::formato::Indices indices(*r);
    std::vector<CelulasDoResultado::Origem> origens(static_cast<size_t>(std::max(colunas, 0)));
    for (const Fonte &f : fontes) {
        const int i = indices(QStringView(f.campo));
        // A column the statement does not select is a fault of the statement, not an empty cell.
        if (i < 0)
            throw std::logic_error("item grid: no column " + QString::fromUtf16(f.campo).toStdString() + " in the result");
        if (f.coluna >= 0 && f.coluna < colunas)
            origens[static_cast<size_t>(f.coluna)] = {i, f.forma};
    }
    return db::LinhasSobDemanda(std::make_shared<CelulasDoResultado>(std::move(r), std::move(origens)));
}

} // namespace arv::fiscal::celulas
