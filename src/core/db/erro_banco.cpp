/*
 * Turns a driver failure into the error that callers catch, and into the words a user reads. The
 * two outcome classes pass their Desfecho and the cause to the protected constructor, which
 * composes the message through DesfechoInformado and keeps the driver's raw text apart from it.
 */
#include "core/db/erro_banco.h"

namespace arv::db {

// Without an outcome, message and driver text are the same; what() carries the message as UTF-8.
ErroBanco::ErroBanco(const QString &mensagem, const QString &sql, const QString &estadoSql, int codigoNativo)
    : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem), sql_(sql), estadoSql_(estadoSql),
      codigoNativo_(codigoNativo), textoDoDriver_(mensagem)
{
}

ErroBanco::ErroBanco(Desfecho d, const ErroBanco &causa)
    : ErroBanco(DesfechoInformado{d, causa.textoDoDriver()}.texto(), causa.sql(), causa.estadoSql(),
                causa.codigoNativo())
{
    // The delegated constructor has just stored the whole composed message here. Putting the raw
    // text back keeps a second telling flat: cause "X" gives "words (X)", and wrapping that again
    // gives "new words (X)", without nested parentheses.
    textoDoDriver_ = causa.textoDoDriver();
    desfecho_ = d;
}

QString textoDoDesfecho(Desfecho d)
{
    switch (d) {
    case Desfecho::NaoGravada:
        return QStringLiteral("a ligação com o servidor caiu antes da confirmação da gravação: nada foi gravado; "
                              "grave de novo quando o servidor voltar a responder");
    case Desfecho::Desconhecido:
        return QStringLiteral("o servidor não respondeu à confirmação da gravação e não foi possível saber se ela "
                              "foi concluída; consulte antes de gravar de novo");
    case Desfecho::Gravada:
        return QStringLiteral("a gravação foi concluída, mas a ligação com o servidor caiu logo depois; não grave de "
                              "novo");
    case Desfecho::NadaGravado:
        return QStringLiteral("a ligação com o servidor caiu e nada foi gravado; tente de novo quando o servidor "
                              "voltar a responder");
    }
    // Reached only by a value outside the enumeration.
    return {};
}

QString DesfechoInformado::texto() const
{
    const QString palavras = textoDoDesfecho(desfecho);
    // Avoids an empty pair of parentheses.
    if (textoDoDriver.isEmpty())
        return palavras;
    return palavras + QStringLiteral(" (") + textoDoDriver + u')';
}

QString GravacaoNaoFeita::texto()
{
    return textoDoDesfecho(Desfecho::NaoGravada);
}

GravacaoNaoFeita::GravacaoNaoFeita(const ErroBanco &causa) : ErroBanco(Desfecho::NaoGravada, causa) {}

QString DesfechoDesconhecido::texto()
{
    return textoDoDesfecho(Desfecho::Desconhecido);
}

DesfechoDesconhecido::DesfechoDesconhecido(const ErroBanco &causa) : ErroBanco(Desfecho::Desconhecido, causa) {}

} // namespace arv::db
