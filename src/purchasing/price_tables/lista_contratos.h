#pragma once

namespace arv::ui {
class Grade;
}

namespace arv::compras::precos {

// The two layouts of the contract lists' fourteen columns (NR_CONTRATO ... STATUS
// DO CONTRATO): the result list, and the start list, whose type column is
// narrower and centred.
enum class LeiauteContratos { Resultado, Inicio };

// Lays a contract list out empty: its heading row only, the heading current.
void ajustarGradeContratos(ui::Grade *grade, LeiauteContratos leiaute);

// The list of a contract's priced products: the ten columns ID ... FAMILIA of
// PrecoContratado::celulas(), laid out empty.
void ajustarGradePrecos(ui::Grade *grade);
// The column of the product's key in that list.
inline constexpr int kColunaPrecoCodprod = 7;

} // namespace arv::compras::precos
