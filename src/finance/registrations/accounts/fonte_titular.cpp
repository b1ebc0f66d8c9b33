/*
 * Builds the FonteParte that gives a person panel its names, the code of a type and the holder
 * behind a chosen name, by forwarding to the combo and ledger functions.
 */
#include "finance/registrations/accounts/fonte_titular.h"

#include "core/ui/preencher_combo.h"
#include "finance/ledger/contas_dados.h"

namespace arv::cadastros {

partes::FonteParte fonteTitular()
{
    // The lambdas capture nothing, so the copy returned stays usable after this call.
    partes::FonteParte f;
    f.preencherNomes = [](QComboBox *nomes, const QString &tipo) { ui::PREENCHER_COMBO_RAZAO_SOCIAL(nomes, tipo); };
    f.codigoTipo = [](const QString &tipo) -> std::optional<QString> { return QString::number(codigoTipoRazao(tipo)); };
    f.localizar = [](const QString &tipo, const QString &nome) -> std::optional<partes::ParteDoNome> {
        const std::optional<TitularEncontrado> t = buscarTitular(tipo, nome);
        if (!t)
            return std::nullopt;
        return partes::ParteDoNome{t->CRS, t->IDtRS, t->IDcRS, QString(), t->RAZAO_SOCIAL};
    };
    return f;
}

} // namespace arv::cadastros
