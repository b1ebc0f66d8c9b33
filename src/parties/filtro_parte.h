#pragma once

#include "core/ui/tela.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace arv::db {
class Consulta;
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

// The same filter with each name of the list carrying its party's code: the party
// chosen is the one of the line picked, found again by that code among live rows,
// so two parties of one name stay apart.
PainelParte *criarFiltroParteComCodigo(const db::Sessao &sessao, const QString &titulo, QWidget *pai);

// What a search reads of it. With tipoSozinho a chosen party type narrows the
// search even before a party is chosen; otherwise only a chosen party does.
ParteFiltro parteDoFiltro(const PainelParte &filtro, bool tipoSozinho);

// Appends the conditions of the choice on a posting, alias A (its IDtRS, cRS and
// cMZ): the type, the party, or the head office's own postings with those of every
// branch under it.
void condicaoParte(db::Consulta &consulta, const ParteFiltro &parte);

// The chosen party given up: lists shown again, no party, the type kept.
void reiniciarFiltroParte(PainelParte &filtro);
// The same with its type: the search starts again from the type.
void reiniciarFiltroParteETipo(PainelParte &filtro);

// ---- The filter's events ------------------------------------------------------------
// What the user does on the filter; each handler runs under the screen's guard
// with the tag and the name the screen gives it.
enum class EventoParte {
    CMBTIPORAZAO_Click,   // a type chosen: its names listed
    CMBRAZAOSOCIAL_Click, // a name chosen: the party, the branch picker for a head office
    parteEscolhida,       // a party chosen (after the branch picker): the cancel button shown
    LBLRAZAOSOCIAL_Click, // the chosen party's name clicked, and its type unless LBLTIPORAZAO_Click
                          // is in the table: the choice given up (reiniciarFiltroParte)
    LBLTIPORAZAO_Click,   // the chosen party's type clicked, where a screen tags it on its own
    LBLMTIPORAZAO_Click,  // the type list's caption clicked: the choice given up
};
// The event's own name, the handler's name where the table gives none:
// "CMBTIPORAZAO_Click", ..., and "LBLTIPORS_Click" for the caption, as the
// filter names it.
QString nomeEventoParte(EventoParte evento);

// One event of the screen. An empty tag runs the handler outside the guard.
struct EtiquetaParte {
    EventoParte evento;
    ui::Etiqueta etiqueta;
    QString nome = {};
    bool atualiza = false;           // the search refreshed after the handler
    std::function<void()> acao = {}; // in place of the filter's own handler
};

// The screen's table, its refresh and its guard.
struct LigacaoParte {
    std::vector<EtiquetaParte> etiquetas{}; // an event left out is not wired
    std::function<void()> atualizar{};      // the search refresh
    QWidget *cancelar = nullptr;            // shown when a party is chosen
    ui::GuardaEvento guarda{};              // the screen's (Tela::guarda)
};

// Wires the filter's events as the screen has them.
void ligarFiltroParte(PainelParte &filtro, LigacaoParte ligacao);

} // namespace arv::partes
