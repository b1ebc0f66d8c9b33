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

} // namespace arv::compras::precos
