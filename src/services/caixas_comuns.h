#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QWidget;

namespace arv::db {
class Consulta;
}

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

// The boxes of a list by status: new, read and archived hold their status,
// pending every status but archived; any other box text holds them all.
struct CaixasPorStatus {
    const char16_t *nova, *lida, *arquivada, *pendente;
    qint32 spsNova, spsLida, spsArquivada;
};
// Adds the box's condition on the status column (a column name of the caller's query).
void filtrarCaixa(db::Consulta &q, const QString &colunaSps, const CaixasPorStatus &caixas, const QString &caixa);
// Adds the list's order: "NOME" by the issuer, "EMITENTE" by the writer, "EMISSÃO"
// by the date, the key last so that rows of one value keep one order; any other
// text adds none. The columns are those of the caller's query, prefix included.
void ordenarCaixa(db::Consulta &q, const QString &prefixo, const QString &chave, const QString &ordem);

} // namespace arv::servicos
