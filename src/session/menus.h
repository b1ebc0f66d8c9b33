#pragma once

namespace arv::sessao {

class ABERTURA;

// Builds the main window's menus and buttons and applies the user's flags.
void montarMenusEBotoes(ABERTURA &janela);

} // namespace arv::sessao
