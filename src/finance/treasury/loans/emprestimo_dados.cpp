/*
 * Reads the loan screen's choices from the database: lists of payment kinds, accounts and cards,
 * then the bank behind a chosen account or the administrator behind a chosen card. Look-ups take
 * the chosen text itself as their key, bound as a parameter.
 */
#include "finance/treasury/loans/emprestimo_dados.h"

#include "core/db/leitura.h"
#include "core/records/listas.h"

namespace arv::tesouraria::emprestimo {

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");

QStringList lista(const QString &sql)
{
    return db::lerLista(kArventis, sql, {}, false).valor;
}

// No matching row gives nullopt, while a row whose column holds no value gives an empty string, so
// callers can tell the two apart.
std::optional<QString> primeiro(const QString &sql, const QString &chave)
{
    const db::Resultado r = db::lerEm(kArventis, sql, {chave});
    if (r.vazio())
        return std::nullopt;
    return r.primeira().campo(0).value_or(QString());
}

} // namespace

QStringList tiposDePagamento(Lado lado)
{
    return (lado == Lado::Receita ? db::listaTiposOpfiReceita() : db::listaTiposOpfiDespesa()).valor;
}

QStringList contasCorrentes()
{
    return lista(QStringLiteral("SELECT CONTA_CORRENTE FROM FIN_CTACC_CADASTRO ORDER BY CONTA_CORRENTE"));
}

QStringList cartoes(Lado lado)
{
    return lista(lado == Lado::Receita
                     ? QStringLiteral("SELECT CARTAO_CREDITO FROM FIN_CAD_ADM ORDER BY CARTAO_CREDITO")
                     : QStringLiteral("SELECT CARTAO_CREDITO FROM FIN_CONTACARTAO ORDER BY CARTAO_CREDITO"));
}

// Pass the same side that cartoes was called with: a card listed under Receita is sought in
// FIN_CAD_ADM, otherwise in FIN_CONTACARTAO.
std::optional<QString> administradoraDoCartao(Lado lado, const QString &cartao)
{
    return primeiro(lado == Lado::Receita
                        ? QStringLiteral("SELECT NOME_ADMINISTRADORA FROM FIN_CAD_ADM WHERE CARTAO_CREDITO = ? LIMIT 1")
                        : QStringLiteral(
                              "SELECT NOME_ADMINISTRADORA FROM FIN_CONTACARTAO WHERE CARTAO_CREDITO = ? LIMIT 1"),
                    cartao);
}

std::optional<QString> bancoDaConta(const QString &conta)
{
    return primeiro(QStringLiteral("SELECT FANTASIA_BANCO FROM FIN_CTACC_CADASTRO WHERE CONTA_CORRENTE = ? LIMIT 1"),
                    conta);
}

} // namespace arv::tesouraria::emprestimo
