#pragma once

#include <QString>

#include <optional>

namespace arv::ui {
class Grade;
}

// The purchase status enquiry's reads: quotation items with the status text of
// each stage, and one quotation batch.
namespace arv::compras {

inline constexpr int kColunasCotacao = 41;

// Live quotation items of ESTOQUE_CCPRA (filters optional: quotation number,
// part code), ordered by ITEM, laid out afresh into the grid. The lines listed.
int CARREGAR_GRIDESTOQUE_CCPRA(ui::Grade &grade, const QString &nrCcpra, const QString &cPeca);
// The grid's heading row alone.
void AJUSTAR_GRIDESTOQUE_CCPRA(ui::Grade &grade);

struct LoteCotacao {
    QString data, validade, hora, fornecedores, comprador, tipo;
    bool temComprador = false;
};
std::optional<LoteCotacao> lerLoteCotacao(qint32 nrCltp);

} // namespace arv::compras
