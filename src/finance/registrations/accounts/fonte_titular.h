#pragma once

#include "parties/painel_parte.h"

namespace arv::cadastros {

// The holders of accounts and cashiers: names from the party registry of the
// type's name, the type's code from the type table, the holder by the name
// chosen (a company by its trade name).
partes::FonteParte fonteTitular();

} // namespace arv::cadastros
