#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace arv::db {
struct Sessao;
}

namespace arv::partes {
class PainelParte;
struct FonteParte;

// A party filter's choice as a search reads it: nothing, a party type alone, one
// party, or a head office with all its branches.
struct ParteFiltro {
    std::optional<qint32> idtRS;
    std::optional<qint32> crs;        // the party; the head office for matrizEFiliais
    bool matrizEFiliais = false;

    bool vazia() const { return !idtRS && !crs; }
};

// The one party filter of the search screens (the payables panels, the detail
// query, the purchasing queries, ...): the party-holder panel over the shared name
// lists, where a party is found again by the name the list shows (live rows only,
// the lowest code first; companies by the trade name their list shows), the branch
// picker opened for a head office under the screen's title, and the chosen name in
// place of the lists.
PainelParte *criarFiltroParte(const db::Sessao &sessao, const QString &titulo, QWidget *pai);
// The same filter over a screen's own party source.
PainelParte *criarFiltroParte(const db::Sessao &sessao, const QString &titulo, QWidget *pai,
                              FonteParte fonte);

// What a search reads of it. With tipoSozinho a chosen party type narrows the
// search even before a party is chosen; otherwise only a chosen party does.
ParteFiltro parteDoFiltro(const PainelParte &filtro, bool tipoSozinho);

// The chosen party given up: lists shown again, no party, the type kept.
void reiniciarFiltroParte(PainelParte &filtro);

} // namespace arv::partes
