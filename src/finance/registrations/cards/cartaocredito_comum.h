#pragma once

#include "core/ui/tela.h"
#include "finance/registrations/cards/financeiro_frmcadastro_cartaocredito.h"

#include <QStringView>

// What the files of the card screen share: the variant test, the mode words and
// what tells the two registries apart.
namespace arv::cadastros {

namespace cartaocredito {

inline bool despesa(VarianteCartao v)
{
    return v == VarianteCartao::Despesa;
}

// Mode words of the screen.
namespace modo {
using namespace ui::modo;
inline constexpr QStringView FECHAR = u"FECHAR";
} // namespace modo

} // namespace cartaocredito

// What tells the two registries apart: identity, steps, statuses, captions, and the
// error tags of the procedures whose numbers differ.
struct FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::Definicao {
    struct Proc {
        int numero;
        const char *nome;
    };
    qint32 cfs;
    const char16_t *legenda;
    const char16_t *titulo;
    const char16_t *aba0;
    const char16_t *busca;
    const char16_t *bandeira;
    qint32 incluir, alterar, fechar;
    const char *spsNovo;
    const char *spsFechado;
    Proc status, ajustaBancaria, contasTitulares, cmbBandeira, cmbAdministradora, cmbRecebiveis, gravar, listaRegistros,
        gridClick, pesquisa, ajustarGrid, razao, banco, ctaBancaria, aberturaTecla, aberturaSaida, ajuda;
};

} // namespace arv::cadastros
