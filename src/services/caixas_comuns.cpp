/*
 * Holds two small helpers for message screens: one colours a label's background, the other shows a
 * notice with an OK button.
 */
#include "services/caixas_comuns.h"

#include "core/ui/mensagens.h"

#include <QLabel>
#include <QPalette>

namespace arv::servicos {

void pintarFundo(QLabel *rotulo, const QColor &cor)
{
    QPalette p = rotulo->palette();
    p.setColor(QPalette::Window, cor);
    rotulo->setPalette(p);
    // A label does not paint its own background by default, so the colour would not show.
    rotulo->setAutoFillBackground(true);
}

void avisarFalta(QWidget *pai, const QString &texto)
{
    ui::Mensagens::atual().mostrar(pai, texto, QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"),
                                   ui::Mensagens::Icone::Informacao, ui::Mensagens::Botoes::Ok);
}

} // namespace arv::servicos
