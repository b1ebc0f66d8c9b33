#pragma once

#include "core/db/busca_linhas.h"
#include "core/db/valor.h"

#include <sqltypes.h>

#include <memory>
#include <vector>

namespace arv::db::detalhe {

// The values bound to one statement handle, with the buffers they are read from,
// and the form of its result.
// ODBC reads a bound value from its buffer at each execution, so a statement kept
// prepared keeps its bindings too: the next run only writes its values into the
// buffers, and binds again only a parameter whose kind changed (number or text)
// or whose text outgrew its buffer. A NULL is only its indicator. Texts go as
// UTF-8 bytes: the driver's own conversion of wide text leaves a NUL at the end
// of some values.
class Vinculos {
public:
    Vinculos() = default;
    Vinculos(const Vinculos &) = delete;
    Vinculos &operator=(const Vinculos &) = delete;

    // Binds `valores` to the handle as above. A failing bind returns its code with
    // every binding forgotten, so that the next run binds all of them afresh.
    SQLRETURN vincular(SQLHSTMT handle, const Parametros &valores);

    // What the handle's result looked like at its last run (buscarLinhas).
    FormaResultado &resultado() { return resultado_; }

private:
    enum class Tipo { Numero, Texto, TextoLongo };
    struct Vinculo {
        bool ligado = false;
        Tipo tipo = Tipo::Numero;
        SQLBIGINT numero = 0;
        SQLLEN indicador = 0;
        std::unique_ptr<char[]> texto;
        size_t capacidade = 0;
    };

    std::vector<Vinculo> vinculos_;
    FormaResultado resultado_;
};

// Parameters this process has bound to statement handles so far (a number for
// diagnostics and tests: a kept statement run again with values that fit binds none).
long long parametrosVinculados();

} // namespace arv::db::detalhe
