#include "core/db/erro_banco.h"

namespace arv::db {

ErroBanco::ErroBanco(const QString &mensagem, const QString &sql, const QString &estadoSql, int codigoNativo)
    : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem), sql_(sql), estadoSql_(estadoSql),
      codigoNativo_(codigoNativo)
{
}

} // namespace arv::db
