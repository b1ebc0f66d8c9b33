#include "services/caixas_comuns.h"

#include "core/db/consulta.h"
#include "core/ui/mensagens.h"

#include <QLabel>
#include <QPalette>

namespace arv::servicos {

void pintarFundo(QLabel *rotulo, const QColor &cor)
{
    QPalette p = rotulo->palette();
    p.setColor(QPalette::Window, cor);
    rotulo->setPalette(p);
    rotulo->setAutoFillBackground(true);
}

void filtrarCaixa(db::Consulta &q, const QString &colunaSps, const CaixasPorStatus &caixas, const QString &caixa)
{
    if (caixa == QStringView(caixas.nova))
        q.add(QStringLiteral("AND ") + colunaSps + QStringLiteral(" = ?"), {caixas.spsNova});
    else if (caixa == QStringView(caixas.lida))
        q.add(QStringLiteral("AND ") + colunaSps + QStringLiteral(" = ?"), {caixas.spsLida});
    else if (caixa == QStringView(caixas.arquivada))
        q.add(QStringLiteral("AND ") + colunaSps + QStringLiteral(" = ?"), {caixas.spsArquivada});
    else if (caixa == QStringView(caixas.pendente))
        q.add(QStringLiteral("AND ") + colunaSps + QStringLiteral(" <> ?"), {caixas.spsArquivada});
}

void ordenarCaixa(db::Consulta &q, const QString &prefixo, const QString &chave, const QString &ordem)
{
    QString coluna;
    if (ordem == u"NOME")
        coluna = QStringLiteral("NOME_EMITENTE");
    else if (ordem == u"EMITENTE")
        coluna = QStringLiteral("NOME_REDATOR");
    else if (ordem == u"EMISSÃO")
        coluna = QStringLiteral("DT_EM");
    else
        return;
    q.add(QStringLiteral("ORDER BY ") + prefixo + coluna + QStringLiteral(", ") + prefixo + chave);
}

void avisarFalta(QWidget *pai, const QString &texto)
{
    ui::Mensagens::atual().mostrar(pai, texto, QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"),
                                   ui::Mensagens::Icone::Informacao, ui::Mensagens::Botoes::Ok);
}

} // namespace arv::servicos
