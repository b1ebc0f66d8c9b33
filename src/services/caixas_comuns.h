#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QWidget;

// What the internal mail and the task manager share.

namespace arv::servicos {

// The help line of the mail and task boxes is light red while a box is empty and
// light green while it holds something.
inline const QColor kAjudaVazia(255, 192, 192);
inline const QColor kAjudaComItens(192, 255, 192);

void pintarFundo(QLabel *rotulo, const QColor &cor);

// A missing part of what is to be sent: the information box titled
// "ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO".
void avisarFalta(QWidget *pai, const QString &texto);

} // namespace arv::servicos
