#include "finance/openers/frete.h"

namespace arv::aberturas {

namespace {
// Screens live on the one user-interface thread.
ReceptorFrete *aberto = nullptr;
} // namespace

ReceptorFrete *freteAberto()
{
    return aberto;
}

FreteAberto::FreteAberto(ReceptorFrete *receptor) : anterior_(aberto), receptor_(receptor)
{
    aberto = receptor;
}

FreteAberto::~FreteAberto()
{
    if (aberto == receptor_)
        aberto = anterior_;
}

} // namespace arv::aberturas
