#include "core/db/erro_banco.h"

namespace arv::db {

ErroBanco::ErroBanco(const QString &mensagem, const QString &sql, const QString &estadoSql, int codigoNativo)
    : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem), sql_(sql), estadoSql_(estadoSql),
      codigoNativo_(codigoNativo)
{
}

namespace {

// The driver's text after the program's, never alone; an outcome told once.
QString comCausa(const QString &texto, const ErroBanco &causa)
{
    const QString &original = causa.mensagem();
    if (original.isEmpty() || original.startsWith(texto))
        return texto;
    return texto + QStringLiteral(" (") + original + u')';
}

} // namespace

QString GravacaoNaoFeita::texto()
{
    return QStringLiteral("a ligação com o servidor caiu antes da confirmação da gravação: nada foi gravado; grave de "
                          "novo quando o servidor voltar a responder");
}

GravacaoNaoFeita::GravacaoNaoFeita(const ErroBanco &causa)
    : ErroBanco(comCausa(texto(), causa), causa.sql(), causa.estadoSql(), causa.codigoNativo())
{
}

QString DesfechoDesconhecido::texto()
{
    return QStringLiteral("o servidor não respondeu à confirmação da gravação e não foi possível saber se ela foi "
                          "concluída; consulte antes de gravar de novo");
}

DesfechoDesconhecido::DesfechoDesconhecido(const ErroBanco &causa)
    : ErroBanco(comCausa(texto(), causa), causa.sql(), causa.estadoSql(), causa.codigoNativo())
{
}

} // namespace arv::db
