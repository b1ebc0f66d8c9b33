#pragma once

#include <QStringList>

class QLabel;
class QWidget;

namespace arv::ui {

// The information page the query screens share: the screen's title in large bold
// letters, centred, over the lines that say what the queries offer. The title is
// the screen's own label, which it may change by mode.
void montarInformacao(QWidget *quadro, QLabel *titulo);
// The same with the screen's own lines, wrapped where long unless told not to.
void montarInformacao(QWidget *quadro, QLabel *titulo, const QStringList &linhas, bool quebrar = true);

} // namespace arv::ui
