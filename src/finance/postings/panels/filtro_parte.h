#pragma once

#include "finance/postings/panels/paineis_dados.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace arv::db {
struct Sessao;
}

namespace arv::partes {
class PainelParte;
struct FonteParte;
}

namespace arv::lancamentos {

// The one party filter of the payables panels and of the detail query: the
// party-holder panel over the shared name lists, where a party is found again by
// the name the list shows (live rows only, the lowest code first; companies by
// the trade name their list shows), the branch picker opened for a head office
// under the screen's title, and the chosen name in place of the lists.
partes::PainelParte *criarFiltroParte(const db::Sessao &sessao, const QString &titulo, QWidget *pai);
// The same filter over a screen's own party source.
partes::PainelParte *criarFiltroParte(const db::Sessao &sessao, const QString &titulo, QWidget *pai,
                                      partes::FonteParte fonte);

// What a search reads of it. With tipoSozinho a chosen party type narrows the
// search even before a party is chosen; otherwise only a chosen party does.
paineis::ParteFiltro parteDoFiltro(const partes::PainelParte &filtro, bool tipoSozinho);

// The chosen party given up: lists shown again, no party, the type kept.
void reiniciarFiltroParte(partes::PainelParte &filtro);

} // namespace arv::lancamentos
