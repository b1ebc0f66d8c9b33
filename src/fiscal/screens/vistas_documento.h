#pragma once

#include "fiscal/chave_documento.h"

#include <functional>

class QWidget;

namespace arv::db {
struct Sessao;
}

namespace arv::fiscal {

// Opens a detail screen modally over pai with the document the key names;
// returns when the screen closes. The screen reads its document by the key alone.
using AbridorVista = std::function<void(const db::Sessao &sessao, const ChaveDocumento &chave, QWidget *pai)>;

// The opener of a detail screen; empty while that screen is not part of the
// program (nothing opens then).
AbridorVista abridorDaVista(VistaDocumento vista);

} // namespace arv::fiscal
