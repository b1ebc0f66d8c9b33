#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace arv::db {
struct Sessao;
}

namespace arv::ui {

// The common help window belongs to the session area, which is built on top of
// the screens that open it; the program hands its opener over here at start.
// tituloOrigem: the title of the screen the user asks help from.
using AbridorAjuda = std::function<void(const db::Sessao &sessao, const QString &tituloOrigem, QWidget *pai)>;

// An empty opener takes the help away again. semEsperar shows the window and
// returns at once, leaving it open beside the screen; without it such a screen
// gets the window the way abridor shows it.
void definirAbridorAjuda(AbridorAjuda abridor, AbridorAjuda semEsperar = {});

// True once the program has handed the help window over: help buttons are
// enabled only then.
bool ajudaDisponivel();

// Shows the help window modally over pai; does nothing while none is handed over.
void abrirAjuda(const db::Sessao &sessao, const QString &tituloOrigem, QWidget *pai);
// Shows the help window without waiting for it to close: the screen stays usable
// beside it.
void abrirAjudaSemEsperar(const db::Sessao &sessao, const QString &tituloOrigem, QWidget *pai);
// Shows the help window, the screen handing it no title of its own: as from the
// main menu, its help line names the area of the last title handed over in the
// run (the one this screen was opened with, unless a screen opened later took
// another), and that title stays the last one. semEsperar: as abrirAjudaSemEsperar.
void abrirAjudaSemTitulo(const db::Sessao &sessao, QWidget *pai, bool semEsperar = false);

} // namespace arv::ui
