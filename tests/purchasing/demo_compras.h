#pragma once

// The demo company in the executable's own databases: every demo file of db/, in
// the order the upgrade applies them, over the schema and seed already there. The
// purchasing screens are then looked at as a new user of the demo finds them.
#include "banco_teste.h"
#include "modelo_teste.h"
#include "tools/carga_banco.h"

namespace arv::teste {

inline void carregarDemo()
{
    const QString pasta = pastaDb();
    for (const QString &chave : carga::chaves(pasta))
        for (const carga::Arquivo &a : carga::arquivos(pasta, chave, true))
            if (a.parte == carga::Parte::Demo)
                BancoTeste::atual().executarScript(chave, a.texto);
}

} // namespace arv::teste
