/*
 * Turns one number of a fiscal document into another by querying the tables that link them. A
 * lookup first selects or builds a query for its kind, then primeiro runs it and reduces the
 * outcome to a key or 0; the received-number check counts rows and answers a letter instead. The
 * overloads without a connection open one, keep it for a single call and pass it to the overload
 * that does the work.
 */
#include "fiscal/conversoes.h"

#include "core/db/conexao.h"
#include "fiscal/formas.h"

#include <optional>

namespace arv::fiscal {

namespace {

db::Conexao abrir()
{
    return db::ABRIR_CONEXAO(QString::fromUtf16(kConexao));
}

// The first column of the first row as a key; 0 for no row, NULL or no statement.
qint32 primeiro(db::Conexao &c, const std::optional<db::Consulta> &q, qint64 numero)
{
    // An empty query stands for a kind the caller did not recognise. A number outside 32 bits,
    // such as 3000000000, also ends here, so it never reaches the database.
    if (!q || !cabe32(numero))
        return 0;
    const db::Resultado r = c.consultar(*q);
    if (r.vazio())
        return 0;
    const db::Campo &v = r.primeira().campo(0);
    bool ok = false;
    // A NULL column leaves ok false and so ends as 0, like text that is no number or a key too
    // wide for qint32. A stored 0 therefore looks the same as no match.
    const qint64 chave = v ? v->toLongLong(&ok) : 0;
    return ok && cabe32(chave) ? static_cast<qint32>(chave) : 0;
}

long long n(qint64 v)
{
    return static_cast<long long>(v);
}

// One number of a live fiscal row found by another: the lowest, when several share it.
struct Conversao {
    const char16_t *tabela;
    const char16_t *por;
    const char16_t *coluna;
};

// Table and column names cannot be bound, so they are spliced in from constants, while the number
// stays a parameter. kFiscalPorRmr gives SELECT NR_FISCAL FROM fiscal_arqlf_arqentrada WHERE
// SIT_REG = 'E' AND RMR = ? ORDER BY NR_FISCAL LIMIT 1.
std::optional<db::Consulta> consulta(const Conversao &cv, qint64 numero)
{
    return db::Consulta(QStringLiteral("SELECT ") + QString::fromUtf16(cv.coluna) + QStringLiteral(" FROM ") +
                            QString::fromUtf16(cv.tabela) + QStringLiteral(" WHERE SIT_REG = 'E' AND ") +
                            QString::fromUtf16(cv.por) + QStringLiteral(" = ? ORDER BY ") +
                            QString::fromUtf16(cv.coluna) + QStringLiteral(" LIMIT 1"),
                        {n(numero)});
}

// Own numbers must stay at index 0 and received ones at 1: OBTER_NR_FISCAL picks the row by
// position.
constexpr Conversao kFiscalPorDf[] = {{u"fiscal_arqlf_nfe_proprio", u"NR_DF", u"NR_FISCAL"},
                                      {u"fiscal_arqlf_nfe_terceiro", u"NR_DF", u"NR_FISCAL"}};
constexpr Conversao kDfPorFiscal[] = {{u"fiscal_arqlf_nfe_proprio", u"NR_FISCAL", u"NR_DF"},
                                      {u"fiscal_arqlf_nfe_terceiro", u"NR_FISCAL", u"NR_DF"}};
constexpr Conversao kFiscalPorRmr{u"fiscal_arqlf_arqentrada", u"RMR", u"NR_FISCAL"};
constexpr Conversao kFiscalPorRmx{u"fiscal_arqlf_arqsaida", u"RMX", u"NR_FISCAL"};

} // namespace

qint32 OBTER_LCDF(db::Conexao &c, const QString &chave, qint64 numero)
{
    std::optional<db::Consulta> q;
    if (chave == u"NFSe")
        q = consulta({u"fiscal_arqlf_nfseter_terceiro", u"NR_NFSe", u"NR_LCDF"}, numero);
    else if (chave == u"DESPESA")
        q = consulta({u"fiscal_arqlf_nfseter_terceiro", u"NR_DESPESA", u"NR_LCDF"}, numero);
    return primeiro(c, q, numero);
}

qint32 OBTER_PR_NFSE(db::Conexao &c, const QString &chave, qint64 numero)
{
    // The left joins of the RECEITA query act as inner ones, because its condition on C.NR_RECEITA
    // drops a pre-note without a receivable.
    std::optional<db::Consulta> q;
    if (chave == u"NFSe")
        q = consulta({u"fiscal_arqlf_nfse_proprio", u"NR_NFSe", u"PR_NFSe"}, numero);
    else if (chave == u"RECEITA")
        // The receivable's billing number names the service pre-note.
        q = db::Consulta(QStringLiteral("SELECT A.PR_NFSe FROM fiscal_arqlf_nfse_proprio AS A "
                                        "LEFT JOIN fiscal_arqlf_nfse B ON B.PR_NFSe = A.PR_NFSe "
                                        "LEFT JOIN fin_receita C ON C.nFAT = B.nFAT "
                                        "WHERE A.SIT_REG = 'E' AND C.NR_RECEITA = ? ORDER BY A.PR_NFSe LIMIT 1"),
                         {n(numero)});
    else if (chave == u"FISCAL")
        // The fiscal document is billed by a fiscal billing; its billing names the pre-note.
        q = db::Consulta(QStringLiteral("SELECT A.PR_NFSe FROM fiscal_arqlf_nfse AS A "
                                        "JOIN fatlog_faturamento_relfat B ON B.nFat = A.nFat AND B.SIT_REG = 'E' "
                                        "JOIN fatlog_fatfiscal C ON C.NR_FAT = B.NR_FAT AND C.SIT_REG = 'E' "
                                        "WHERE A.SIT_REG = 'E' AND C.NR_FISCAL = ? ORDER BY A.PR_NFSe LIMIT 1"),
                         {n(numero)});
    return primeiro(c, q, numero);
}

qint32 OBTER_NR_FISCAL(db::Conexao &c, qint64 emissor, qint64 nrDf)
{
    // The width is tested before the table is chosen: issuer 7 reads the received numbers, while
    // 40000 answers 0.
    if (!cabe16(emissor))
        return 0;
    return primeiro(c, consulta(kFiscalPorDf[emissor == 0 ? 0 : 1], nrDf), nrDf);
}

qint32 OBTER_NR_FISCAL_PROTOCOLO(db::Conexao &c, const QString &tipo, qint64 protocolo)
{
    // The comparison is exact, so an empty text or a lower-case rmr reads the shipping table.
    return primeiro(c, consulta(tipo == u"RMR" ? kFiscalPorRmr : kFiscalPorRmx, protocolo), protocolo);
}

qint32 OBTER_NR_DF(db::Conexao &c, qint64 emissor, qint64 nrFiscal)
{
    if (!cabe16(emissor))
        return 0;
    return primeiro(c, consulta(kDfPorFiscal[emissor == 0 ? 0 : 1], nrFiscal), nrFiscal);
}

QString CONSISTIR_NR_DF_TERCEIRO(db::Conexao &c, qint64 pse, const QString &tipo, qint64 nrDf)
{
    std::optional<db::Consulta> q;
    // Only none, one or more matter: two rows are enough to tell.
    if (tipo == u"NR NFE")
        q = db::Consulta(QStringLiteral("SELECT NR_DF FROM fiscal_arqlf_nfe_terceiro "
                                        "WHERE NR_DF = ? AND SIT_REG <> 'X' LIMIT 2"),
                         {n(nrDf)});
    else if (tipo == u"NR NFSE")
        q = db::Consulta(QStringLiteral("SELECT NR_DF FROM fiscal_arqlf_nfse_terceiro "
                                        "WHERE NR_DF = ? AND SIT_REG <> 'X' LIMIT 2"),
                         {n(nrDf)});
    if (!q || !cabe32(nrDf) || !cabe16(pse))
        return QStringLiteral("I");
    const int linhas = c.consultar(*q).linhas();
    // LIMIT 2 caps the count, so 2 here means two or more.
    return linhas == 0 ? QStringLiteral("I") : linhas == 1 ? QStringLiteral("U") : QStringLiteral("V");
}

// The connection as first argument selects the working overload, so this is no recursion; c lives
// until that call has returned its number.
qint32 OBTER_LCDF(const QString &chave, qint64 numero)
{
    db::Conexao c = abrir();
    return OBTER_LCDF(c, chave, numero);
}

qint32 OBTER_PR_NFSE(const QString &chave, qint64 numero)
{
    db::Conexao c = abrir();
    return OBTER_PR_NFSE(c, chave, numero);
}

qint32 OBTER_NR_FISCAL(qint64 emissor, qint64 nrDf)
{
    db::Conexao c = abrir();
    return OBTER_NR_FISCAL(c, emissor, nrDf);
}

qint32 OBTER_NR_FISCAL_PROTOCOLO(const QString &tipo, qint64 protocolo)
{
    db::Conexao c = abrir();
    return OBTER_NR_FISCAL_PROTOCOLO(c, tipo, protocolo);
}

qint32 OBTER_NR_DF(qint64 emissor, qint64 nrFiscal)
{
    db::Conexao c = abrir();
    return OBTER_NR_DF(c, emissor, nrFiscal);
}

QString CONSISTIR_NR_DF_TERCEIRO(qint64 pse, const QString &tipo, qint64 nrDf)
{
    db::Conexao c = abrir();
    return CONSISTIR_NR_DF_TERCEIRO(c, pse, tipo, nrDf);
}

} // namespace arv::fiscal
