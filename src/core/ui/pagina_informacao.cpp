/*
 * Builds an information page by laying a title label and one caption per line of text, top to
 * bottom, in the frame it is given. The short form supplies a fixed set of lines and goes through
 * the longer one.
 */
#include "core/ui/pagina_informacao.h"

#include "core/ui/kit.h"

#include <QFont>
#include <QLabel>
#include <QVBoxLayout>

namespace arv::ui {

void montarInformacao(QWidget *quadro, QLabel *titulo)
{
    montarInformacao(
        quadro, titulo,
        {QStringLiteral("1-PERMITE CONSULTAR PENDENCIA FISCAL DO CLIENTE-MOSTRANDO OS ITEMS PENDENTE DE DEVOLUÇÃO FISCAL"),
         QStringLiteral("2-GERENCIA FISCAL - PERMITE CONSULTAR A SITUAÇÃO DO DOCUMENTO FISCAL ,DETALHANDO OS ITEMS "
                        "ENVIADOS E OS ITEMS PENDENTE"),
         QStringLiteral("3-CONSULTA DETALHADA POR PERIODO DE TEMPO"),
         QStringLiteral("4-CONSULTA DETALHADA POR RAZAO SOCIAL"),
         QStringLiteral("5-PERMITE CONSULTA DETALAHAD POR PRODUTO"),
         QStringLiteral("6-PERMITE CONSULTA DETALHADA POR ITEMS ESPECIFICOS CCSP ,SIT_ITEM ,DOCUMENTO FISCAL E DEMAIS "
                        "DETALHES DO PROCESSO")});
}

void montarInformacao(QWidget *quadro, QLabel *titulo, const QStringList &linhas, bool quebrar)
{
    // Becomes the frame's own layout, so a frame is built once and must have no layout before.
    auto *info = new QVBoxLayout(quadro);
    QFont f = titulo->font();
    // Grows from the label's current size: 9 points become 15, and a second pass would make 21.
    f.setPointSize(f.pointSize() + 6);
    f.setBold(true);
    titulo->setFont(f);
    titulo->setAlignment(Qt::AlignCenter);
    info->addWidget(titulo);
    for (const QString &linha : linhas)
        info->addWidget(kit::legenda(quadro, linha, nullptr, {.quebra = quebrar}));
    // Takes the spare height, so the lines stay together under the title.
    info->addStretch(1);
}

} // namespace arv::ui
