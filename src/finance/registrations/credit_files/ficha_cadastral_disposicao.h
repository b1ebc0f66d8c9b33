#pragma once

#include "finance/registrations/credit_files/ficha_cadastral_dados.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <utility>
#include <vector>

namespace arv::cadastros {

// What one situation of a credit file shows: the panels laid out for a mode,
// a step and a reference kind. Controls and tab sets are named by objectName.
// Every situation starts from the reset (everything hidden, every tab off).
struct Disposicao {
    bool selecao = false;           // the selection modes: the action area enabled
    bool gradeSelecao = false;      // the selection grid laid out empty and shown
    bool registro = false;          // the record modes: the action area shown disabled, the hint shown
    bool dicaVisivel = false;
    std::optional<QString> dica;    // the new hint; nothing: the hint keeps its text
    QStringList mostrar;            // made visible
    QStringList habilitar, desabilitar;
    std::vector<std::pair<QString, int>> abas;   // tab sets' tabs turned on
    std::vector<std::pair<QString, int>> atuais; // current tabs chosen, in this order
    QString modoSeguinte;           // the mode the layout moves on to ("INCLUIR")
    bool redesenhar = false;        // ... and the screen is started again in it
};

// The layout of a credit file for its mode, step and kind (the kind text of
// CMBOPCAO). A mode outside the list gives the reset alone.
Disposicao disposicao(Ficha ficha, QStringView modo, QStringView passo, QStringView tipo);

// Every panel and tab set the reset hides, and every tab set whose tabs it turns off.
const QStringList &paineisDaFicha(Ficha ficha);
const QStringList &abasDaFicha(Ficha ficha);

} // namespace arv::cadastros
