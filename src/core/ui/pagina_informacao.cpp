#include "core/ui/pagina_informacao.h"

#include "core/ui/kit.h"

#include <QFont>
#include <QLabel>
#include <QVBoxLayout>

namespace arv::ui {

void montarInformacao(QWidget *quadro, QLabel *titulo)
{
    auto *info = new QVBoxLayout(quadro);
    QFont f = titulo->font();
    f.setPointSize(f.pointSize() + 6);
    f.setBold(true);
    titulo->setFont(f);
    titulo->setAlignment(Qt::AlignCenter);
    info->addWidget(titulo);
    for (const char *linha :
         {"1-PERMITE CONSULTAR PENDENCIA FISCAL DO CLIENTE-MOSTRANDO OS ITEMS PENDENTE DE DEVOLUÇÃO FISCAL",
          "2-GERENCIA FISCAL - PERMITE CONSULTAR A SITUAÇÃO DO DOCUMENTO FISCAL ,DETALHANDO OS ITEMS ENVIADOS E OS "
          "ITEMS PENDENTE",
          "3-CONSULTA DETALHADA POR PERIODO DE TEMPO", "4-CONSULTA DETALHADA POR RAZAO SOCIAL",
          "5-PERMITE CONSULTA DETALAHAD POR PRODUTO",
          "6-PERMITE CONSULTA DETALHADA POR ITEMS ESPECIFICOS CCSP ,SIT_ITEM ,DOCUMENTO FISCAL E DEMAIS DETALHES DO "
          "PROCESSO"}) {
        auto *l = kit::legenda(quadro, QString::fromUtf8(linha));
        l->setWordWrap(true);
        info->addWidget(l);
    }
    info->addStretch(1);
}

} // namespace arv::ui
