#pragma once

namespace arv::texto {

// Where typed text must stand in a searched name: the "Q.Q PARTE", "COMEÇO" and
// "FIM" options of the search frames. db::padraoLike turns it into a LIKE pattern.
enum class Casamento { QualquerParte, Comeco, Fim };

} // namespace arv::texto
