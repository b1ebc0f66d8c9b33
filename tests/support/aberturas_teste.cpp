#include "app/aberturas_programa.h"

// A test executable that drives one area's screen into another area's screen
// links this: the program's openers are installed before its first test, as the
// program installs them at start.
namespace {

const bool instaladas = (arv::programa::instalarAberturas(), true);

} // namespace
