/*
 * Puts the answers of the register checks on screen: a function passes its input to a check in db
 * or texto, shows the message of a failure and returns the check's ok flag.
 */
#include "core/ui/validacao.h"

#include "core/records/consultas_validacao.h"
#include "core/text/documentos.h"
#include "core/text/tipos_lancamento.h"
#include "core/ui/mensagens.h"

namespace arv::ui {

namespace {

bool mostrar(const texto::Checagem &c)
{
    // A failure that carries no message still refuses, only without a box.
    if (!c.ok && !c.mensagem.isEmpty())
        MSG(c.mensagem);
    return c.ok;
}

} // namespace

bool CONSISTIR_CNPJ_CPF_EXISTENTE(qint16 pse, qint32 crs, const QString &idtRS, qint16, qint32,
                                  const QString &tipoPessoa, const QString &documento, const QString &,
                                  const QString &)
{
    return mostrar(db::checarCnpjCpfExistente(pse, crs, texto::tipoParte(idtRS), tipoPessoa, documento));
}

bool CONSISTIR_SOCIO_CLIENTE(const QString &tipoPessoa, const QString &documento, qint32 crs)
{
    return mostrar(db::checarSocioCliente(tipoPessoa, documento, crs));
}

bool CONSISTIR_SOCIO(const QString &tipoPessoa, const QString &documento, qint32 crs)
{
    return mostrar(db::checarSocio(tipoPessoa, documento, crs));
}

bool CONSISTIR_INSCRICAO_ESTADUAL(const QString &uf, QString &ie, qint32 cMun)
{
    const texto::Checagem c = texto::checarInscricaoEstadual(uf, ie, cMun);
    // Does not go through mostrar(), because the icon depends on which message came back. The
    // choice compares message texts, so the check and mensagemTamanhoIE() have to keep giving the
    // same wording.
    if (!c.ok && !c.mensagem.isEmpty()) {
        // The digit-count message goes without an icon, the others with the error icon.
        const auto icone = c.mensagem == texto::mensagemTamanhoIE() ? Mensagens::Icone::Nenhum
                                                                    : Mensagens::Icone::Critico;
        Mensagens::atual().mostrar(nullptr, c.mensagem, tituloPadrao(), icone, Mensagens::Botoes::Ok);
    }
    return c.ok;
}

} // namespace arv::ui
