#include "core/db/erro_banco.h"

namespace arv::db {

ErroBanco::ErroBanco(const QString &mensagem, const QString &sql, const QString &estadoSql, int codigoNativo)
    : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem), sql_(sql), estadoSql_(estadoSql),
      codigoNativo_(codigoNativo)
{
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
    return {};
}

QString desfechoComCausa(Desfecho d, const ErroBanco &causa)
{
    const QString texto = textoDoDesfecho(d);
    QString original = causa.mensagem();
    // A save already told not stored, told now as another outcome: the driver's
    // words alone go after the new ones.
    const QString naoGravada = textoDoDesfecho(Desfecho::NaoGravada) + QStringLiteral(" (");
    if (d != Desfecho::NaoGravada && original.startsWith(naoGravada) && original.endsWith(u')'))
        original = original.mid(naoGravada.size()).chopped(1);
    if (original.isEmpty())
        return texto;
    if (original.startsWith(texto))
        return original;
    return texto + QStringLiteral(" (") + original + u')';
}

QString GravacaoNaoFeita::texto()
{
    return textoDoDesfecho(Desfecho::NaoGravada);
}

GravacaoNaoFeita::GravacaoNaoFeita(const ErroBanco &causa)
    : ErroBanco(desfechoComCausa(Desfecho::NaoGravada, causa), causa.sql(), causa.estadoSql(), causa.codigoNativo())
{
}

QString DesfechoDesconhecido::texto()
{
    return textoDoDesfecho(Desfecho::Desconhecido);
}

DesfechoDesconhecido::DesfechoDesconhecido(const ErroBanco &causa)
    : ErroBanco(desfechoComCausa(Desfecho::Desconhecido, causa), causa.sql(), causa.estadoSql(),
                causa.codigoNativo())
{
}

} // namespace arv::db
