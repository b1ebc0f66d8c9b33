#include "core/db/documentacao.h"

// Provisional: the documentation lookups are being written.
namespace arv::db {

QString OBTER_NOME_PROCEDIMENTO(qint32)
{
    return QStringLiteral("NÃO OBTIDO-STR");
}

qint32 OBTER_PRC(const QString &)
{
    return 0;
}

qint32 OBTER_PSE(const QString &, qint32)
{
    return 0;
}

QStringList passosDoProcesso(qint32)
{
    return {};
}

} // namespace arv::db
