#include "core/sheet/leitor_planilha.h"

#include <algorithm>

namespace arv::planilha {

// A sheet holds up to a million cells: each is a few bytes in one table, its text
// a stretch of one buffer, so that reading it takes no allocation a cell and
// letting it go frees a handful of blocks, not a million strings.

QString PlanilhaLida::texto(int linha, int coluna) const
{
    const auto it = celulas_.constFind({linha, coluna});
    if (it == celulas_.cend() || it->tamanho == 0)
        return QString();
    if (it->tamanho == kCompartilhado)
        return compartilhados_.at(it->inicio);
    return QString(texto_.constData() + it->inicio, it->tamanho);
}

TipoCelula PlanilhaLida::tipo(int linha, int coluna) const
{
    const auto it = celulas_.constFind({linha, coluna});
    return it == celulas_.cend() ? TipoCelula::Vazia : it->tipo;
}

std::optional<QDate> PlanilhaLida::data(int linha, int coluna) const
{
    const auto it = celulas_.constFind({linha, coluna});
    if (it == celulas_.cend() || !it->dia.isValid())
        return std::nullopt;
    return it->dia;
}

std::optional<double> PlanilhaLida::largura(int coluna) const
{
    const auto it = larguras_.find(coluna);
    if (it == larguras_.end())
        return std::nullopt;
    return it.value();
}

void PlanilhaLida::definirCelula(int linha, int coluna, const Celula &c)
{
    celulas_.insert({linha, coluna}, c);
    ultimaLinha_ = std::max(ultimaLinha_, linha);
    ultimaColuna_ = std::max(ultimaColuna_, coluna);
}

void PlanilhaLida::definir(int linha, int coluna, QStringView texto, TipoCelula tipo, std::optional<QDate> data)
{
    Celula c;
    c.inicio = texto_.size();
    c.tamanho = static_cast<qint32>(texto.size());
    c.tipo = tipo;
    if (data)
        c.dia = *data;
    texto_.append(texto);
    definirCelula(linha, coluna, c);
}

void PlanilhaLida::definirCompartilhado(int linha, int coluna, qsizetype i)
{
    if (i < 0 || i >= compartilhados_.size()) {
        definir(linha, coluna, QStringView(), TipoCelula::Texto);
        return;
    }
    Celula c;
    c.inicio = i;
    c.tamanho = compartilhados_.at(i).isEmpty() ? 0 : kCompartilhado;
    c.tipo = TipoCelula::Texto;
    definirCelula(linha, coluna, c);
}

} // namespace arv::planilha
