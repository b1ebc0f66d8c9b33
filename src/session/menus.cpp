#include "session/menus.h"

namespace arv::sessao {

void montarMenusEBotoes(ABERTURA &)
{
}

} // namespace arv::sessao
