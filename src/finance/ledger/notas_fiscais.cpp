/*
 * Looks an invoice number up among the live rows of either the payables or the receivables invoice
 * table and answers with an acceptance or one fixed refusal. One pair of entry points picks the
 * table from a step code, the other from a side name; both then rely on procurar to build and run
 * the query. The overloads without a connection turn a missing number away first and open one only
 * when there is something to look up.
 */
#include "finance/ledger/notas_fiscais.h"

#include "core/db/conexao.h"
#include "core/db/consulta.h"

namespace arv::lancamentos {

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");

enum class Tabela { Despesa, Receita };

db::Verificacao naoLocalizada()
{
    return db::Verificacao::recusada(db::Aviso{
        QStringLiteral("Documento Fiscal Não Localizado nos Arquivos Fiscais-Informaçoes Atualizadas a Partir de "
                       "Janeiro 2018 - Se sua Nota Fiscal FOR ANTERIOR A ESTA DATA -SOLICITE AO SUPERVISOR TECNICO DO "
                       "SISTEMA UMA BUSCA NO BACKUP,Tenha Certeza Que O Nr Digitado Esta Correto!!!!!!"),
        QString(), db::Aviso::Icone::Nenhum});
}

bool cabe(qint64 v, qint64 limite)
{
    // The range reaches one further below zero than above it, as signed integers do: with a limit
    // of 32767, -32768 fits and 32768 does not.
    return v >= -limite - 1 && v <= limite;
}

db::Verificacao procurar(db::Conexao &c, Tabela t, qint64 modelo, qint64 numero)
{
    // The model must fit 16 bits and the number 32 bits. A typed 2147483648 is therefore answered
    // as not found without reaching the database.
    if (!cabe(modelo, 32767) || !cabe(numero, 2147483647))
        return naoLocalizada();
    db::Consulta q(t == Tabela::Despesa
                       ? QStringLiteral("SELECT NR_NFFAT FROM fin_despesa_nffatura WHERE SIT_REG = 'E' AND NR_NFFAT = ?")
                       : QStringLiteral("SELECT NR_NFFAT FROM fin_receita_nffatura WHERE SIT_REG = 'E' AND NR_NFFAT = ?"),
                   {static_cast<long long>(numero)});
    if (modelo != kQualquerModelo)
        q.add(QStringLiteral("AND mDFat = ?"), {static_cast<long long>(modelo)});
    q.add(QStringLiteral("LIMIT 1"));
    return c.consultar(q).vazio() ? naoLocalizada() : db::Verificacao::aceita();
}

} // namespace

db::Verificacao CONSISTIR_NF_FATURA(db::Conexao &c, qint64 modelo, qint64 pse, std::optional<qint64> numero)
{
    if (!numero)
        return naoLocalizada();
    return procurar(c, pse == 6401 ? Tabela::Despesa : Tabela::Receita, modelo, *numero);
}

db::Verificacao CONSISTIR_NF_FATURA(qint64 modelo, qint64 pse, std::optional<qint64> numero)
{
    if (!numero) // nothing to look for: no connection
        return naoLocalizada();
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    return CONSISTIR_NF_FATURA(c, modelo, pse, numero);
}

db::Verificacao CONSISTIR_NF_FATURA_DC(db::Conexao &c, qint64 modelo, const QString &lado,
                                       std::optional<qint64> numero)
{
    if (!numero)
        return naoLocalizada();
    // The side is compared exactly, so "debito" in lower case or with a trailing space matches
    // neither table and ends in the refusal below.
    if (lado == u"DEBITO")
        return procurar(c, Tabela::Despesa, modelo, *numero);
    if (lado == u"CREDITO")
        return procurar(c, Tabela::Receita, modelo, *numero);
    return naoLocalizada();
}

db::Verificacao CONSISTIR_NF_FATURA_DC(qint64 modelo, const QString &lado, std::optional<qint64> numero)
{
    if (!numero || (lado != u"DEBITO" && lado != u"CREDITO")) // nothing to read: no connection
        return naoLocalizada();
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    return CONSISTIR_NF_FATURA_DC(c, modelo, lado, numero);
}

} // namespace arv::lancamentos
