#pragma once

#include "core/db/valor.h"

#include <QString>

class QComboBox;
class QWidget;

namespace arv::ui {
class Grade;
}

namespace arv::teste {

// Driving a screen as its user does, and reading what it wrote.

// Chooses the item with this text in a combo: the current item changes and
// activated() is sent, as a choice with the mouse does. Fails the running test
// when the combo has no such item.
void escolher(QComboBox *combo, const QString &texto);

// Clicks a data row of a grid with the mouse (1 is the first row under the
// captions), scrolling it into view first. Fails the running test when the row
// cannot be clicked.
void clicarLinha(ui::Grade *grade, int linha);

// With ARV_TELAS naming a folder, saves a picture of the widget there as
// <nome>.png, once pending layouts have settled: a look at a screen as its user
// sees it. Does nothing otherwise.
void retratar(QWidget &w, const QString &nome);

// The first column of the first row a statement reads on a connection of the
// installation's settings ("ARVENTIS" unless named); "NULL" when it reads no
// row or a NULL.
QString valor(const QString &sql, const db::Parametros &parametros = {});
QString valorEm(const QString &conexao, const QString &sql, const db::Parametros &parametros = {});

} // namespace arv::teste
