/*
 * Decides whether a client or a supplier may go on to a process step, from registration data in
 * the ARVENTIS database. The status checks share one path: a query yields at most one useful row,
 * fatosDoStatus turns it into facts, and aplicar matches those facts and the step against a rule
 * table that holds the decision. The pending-document check uses no table: it asks two EXISTS
 * questions and builds its refusals itself. No state is kept between calls.
 */
#include "checks/cadastro.h"

#include "checks/leitura_fatos.h"
#include "checks/tabelas.h"

#include "core/db/conexao.h"

namespace arv::verificacoes {

namespace {

// Opens a connection for this one query; the status checks need no second read, so they hold none
// longer.
db::Resultado ler(const QString &sql, const db::Parametros &valores)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    return c.consultar(sql, valores);
}

} // namespace

// The step is passed as 0 because the outcome depends on the registration status alone. A client
// deleted or unknown gives no row, which reaches the table as an empty Linha.
Veredito CONSISTIR_STATUS_CLIENTE(qint32 crs)
{
    const db::Resultado r = ler(QStringLiteral("SELECT A.SPS, Z.STATUS FROM SIS_RS_CLIENTE AS A "
                                               "LEFT JOIN ztr_status AS Z ON Z.SPS = A.SPS "
                                               "WHERE A.CRS = ? AND A.SIT_REG = 'E'"),
                                {crs});
    return aplicar(tabelaStatusCliente(), 0, fatosDoStatus(r));
}

Veredito CONSISTIR_PENDENCIA_FISCAL(qint32 crs)
{
    // One connection serves both EXISTS queries through the lambda, which holds it by reference.
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    // Party type 4: the supplier's documents; a closed one (990) is no longer pending.
    const auto pendente = [&c, crs](const QString &tabela) {
        // The table name is joined into the SQL since a placeholder can't stand for one; it comes
        // only from the two literals below. A document with a NULL SPS isn't counted, as NULL <>
        // 990 is not true.
        return c.valor(QStringLiteral("SELECT EXISTS (SELECT 1 FROM ") + tabela
                           + QStringLiteral(" WHERE CRS = ? AND IDtRS = 4 AND SIT_REG = 'E' AND SPS <> 990)"),
                       {crs})
            == u"1";
    };
    if (pendente(QStringLiteral("FISCAL_ARQLF")))
        return Veredito::recusada({QStringLiteral("EXISTE NO SISTEMA PROCESSOS DE ENTRADA PENDENTE  ,POR FAVOR EXCLUA "
                                                  "PRIMEIRO O PEDIDO PARA DEPOIS NOTIFICAR O CLIENTE"),
                                   {},
                                   db::Aviso::Icone::Nenhum});
    // Reached only when no entry document is pending, so a supplier with both kinds hears of the
    // entry one first.
    if (pendente(QStringLiteral("fiscal_lfSAIDA")))
        return Veredito::recusada({QStringLiteral("EXISTE NO SISTEMA PROCESSOS DE SAIDA PENDENTE  ,POR FAVOR EXCLUA "
                                                  "PRIMEIRO O PEDIDO PARA DEPOIS NOTIFICAR O CLIENTE"),
                                   {},
                                   db::Aviso::Icone::Nenhum});
    return Veredito::aceita();
}

Veredito CONSISTIR_STATUS_FORNECEDOR_FIN(qint32 crs, qint32 pse)
{
    // A row only when the supplier is live and has its finance record.
    const db::Resultado r = ler(QStringLiteral("SELECT A.SPS, Z.STATUS FROM SIS_RS_FORNECEDOR_FIN AS B "
                                               "JOIN SIS_RS_FORNECEDOR AS A ON A.CRS = B.CRS "
                                               "LEFT JOIN ztr_status AS Z ON Z.SPS = A.SPS "
                                               "WHERE A.CRS = ? AND A.SIT_REG = 'E' LIMIT 1"),
                                {crs});
    // A deleted supplier and one without a finance record look the same to the table: both arrive
    // as an empty Linha.
    return aplicar(tabelaStatusFornecedorFin(), pse, fatosDoStatus(r));
}

Veredito CONSISTIR_STATUS_FORNECEDOR_CPRA(qint32 crs, qint32 pse)
{
    // A row only when the supplier is live and has its purchasing record.
    const db::Resultado r = ler(QStringLiteral("SELECT B.SPS, Z.STATUS FROM SIS_RS_FORNECEDOR_CPRA AS A "
                                               "JOIN SIS_RS_FORNECEDOR AS B ON B.CRS = A.CRS "
                                               "LEFT JOIN ztr_status AS Z ON Z.SPS = B.SPS "
                                               "WHERE A.CRS = ? AND B.SIT_REG = 'E' LIMIT 1"),
                                {crs});
    return aplicar(tabelaStatusFornecedorCpra(), pse, fatosDoStatus(r));
}

} // namespace arv::verificacoes
