#pragma once

#include <QString>

namespace arv::db {

// Status text of a code in the kind's table ("ARVENTIS" the status dictionary
// ztr_status; "SAIDA", "STATUS DE ENTRADA", "CTRLEPF", "RME" the suite's other
// status tables); empty when there is none, the text is NULL or the kind unknown.
QString OBTER_STATUS(const QString &tipo, qint32 sps);

// Next process step of a status code; 0 when none.
qint32 OBTER_OUT_PSE_STATUS(qint32 sps);

} // namespace arv::db
