#pragma once

#include <QString>
#include <QStringList>

namespace arv::db {

// Screen identity from the process-documentation tables (connection "ARVENTIS_DOC").

// Name of the procedure that the form carries out; "NÃO OBTIDO-STR" when none,
// "VERIFICAR CAMPO NULO" when its name is NULL.
QString OBTER_NOME_PROCEDIMENTO(qint32 cfs);

// Process number of a procedure name; 0 when none.
qint32 OBTER_PRC(const QString &nomeProcedimento);

// Step number of an action text within the screen's own process; 0 when none.
qint32 OBTER_PSE(const QString &sel, qint32 prc);

// Action texts (SEL) of the live steps of a process, as the action combo offers them.
QStringList passosDoProcesso(qint32 prc);

} // namespace arv::db
