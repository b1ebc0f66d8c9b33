#include "core/db/log_acesso.h"

#include "core/db/conexao.h"
#include "core/db/relogio.h"

namespace arv::db {

void FECHAR_LOG_ACESSO(const QString &tipo, qint32 cus)
{
    Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS_LOG"));
    c.executar(QStringLiteral("UPDATE ARVENTIS_LOG SET DT_FECHA = ?, HR_FECHA = ?, SIT_REG = 'F' "
                              "WHERE SIT_REG = 'E' AND TIPO_LOG = ? AND CUS = ?"),
               {dataBanco(), horaBanco(), tipo, cus});
}

} // namespace arv::db
