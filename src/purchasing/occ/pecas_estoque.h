#pragma once

#include <QStringList>

#include <vector>

// The parts listing of the OAC screen: the stock module's parts, read only.
namespace arv::compras::occ {

// Which parts: all live ones, or the live ones of a title, a group or a maker (the
// stock table keeps no maker of its own: a maker code is looked for among the
// groups); optionally only the parts with a stock balance.
struct FiltroPecas {
    enum class Tipo { Nenhum, Titulo, Grupo, Fabricante };
    Tipo tipo = Tipo::Nenhum;
    qint32 codigo = 0;
    bool comSaldo = false;
};

// The six cells of each part (CÓDIGO, DESCRIÇÃO DA PEÇA, uCOM, VALOR VENDA,
// VALOR REVENDA, MOEDA) in name order; prices "###,###,##0.00".
std::vector<QStringList> listarPecasEstoque(const FiltroPecas &filtro);

} // namespace arv::compras::occ
