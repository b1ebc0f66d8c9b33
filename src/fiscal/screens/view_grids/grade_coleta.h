#pragma once

namespace arv::ui {
class Grade;
}

namespace arv::fiscal {

// AJUSTAR_GRIDFISCAL_ERM: the 16 headings of a material pick-up list ("COLETA",
// protocol, party, carrier, volume, pick-up status), every row gone. Loads no rows:
// the views that show pick-ups fill it from their own sources.
void AJUSTAR_GRIDFISCAL_ERM(ui::Grade &grade);

} // namespace arv::fiscal
