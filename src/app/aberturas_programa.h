#pragma once

namespace arv::programa {

// Hands every area the openers of the other areas' screens it opens (the cheque
// capture, the cheque, slip and card screens, the settlement-party register, the loan screen).
void instalarAberturas();

} // namespace arv::programa
