/*
 * Reads a document's header row and builds the SQL text that ties related rows to it. lerRegistro
 * wraps the first row of a statement in a RegistroDocumento, whose operator[] then answers by
 * column name. The join builders run nothing: they return text for the caller's statement, each
 * join ending in a space so that another can follow it.
 */
#include "fiscal/screens/document_view/registro_documento.h"

#include "core/db/conexao.h"

namespace arv::fiscal {

// The result is a reference, so the null must outlive the call: one static serves all records. An
// empty record and an unknown column read alike here; vazio() tells them apart.
const db::Campo &RegistroDocumento::operator[](QStringView nome) const
{
    static const db::Campo nulo;
    if (!linha_ || !linha_->tem(nome))
        return nulo;
    return linha_->campo(nome);
}

RegistroDocumento lerRegistro(db::Conexao &c, const QString &sql, qint32 nrFiscal)
{
    const db::Resultado r = c.consultar(sql, {nrFiscal});
    if (r.vazio())
        return RegistroDocumento();
    return RegistroDocumento(r.primeira());
}

// With no match MIN gives NULL, so the LEFT JOIN keeps the header row with the alias's columns
// NULL. The inner alias ("T_1" for "T") keeps the subquery's columns apart from the joined
// table's.
QString juntarPrimeiro(QStringView tabela, QStringView alias, QStringView chave, QStringView coluna,
                       QStringView ligacao, bool soVivas)
{
    const QString interno = alias + QStringLiteral("_1");
    return QStringLiteral("LEFT JOIN ") + tabela + u' ' + alias + QStringLiteral(" ON ") + alias + u'.' + chave
        + QStringLiteral(" = (SELECT MIN(") + interno + u'.' + chave + QStringLiteral(") FROM ") + tabela + u' '
        + interno + QStringLiteral(" WHERE ") + interno + u'.' + coluna + QStringLiteral(" = ") + ligacao
        + (soVivas ? QStringLiteral(" AND ") + interno + QStringLiteral(".SIT_REG = 'E'") : QString())
        + QStringLiteral(") ");
}

// The first sort term is 1 for a deleted row and 0 for others, a NULL SIT_REG included; the key
// settles ties. Keys 5 (X) and 9 (E) give 9; 5 (X) and 7 (X) give 5.
QString juntarPrimeiroVivo(QStringView tabela, QStringView alias, QStringView chave, QStringView coluna,
                           QStringView ligacao)
{
    const QString interno = alias + QStringLiteral("_1");
    return QStringLiteral("LEFT JOIN ") + tabela + u' ' + alias + QStringLiteral(" ON ") + alias + u'.' + chave
        + QStringLiteral(" = (SELECT ") + interno + u'.' + chave + QStringLiteral(" FROM ") + tabela + u' ' + interno
        + QStringLiteral(" WHERE ") + interno + u'.' + coluna + QStringLiteral(" = ") + ligacao
        + QStringLiteral(" ORDER BY COALESCE(") + interno + QStringLiteral(".SIT_REG = 'X', 0), ") + interno + u'.'
        + chave + QStringLiteral(" LIMIT 1) ");
}

// LPAD restores the key's leading zeros: model 55 with series 1 needs "55" at position 21 and
// "001" at 23.
QString chaveDoCabecalho(QStringView chave)
{
    // A header that does not know its series is told by the model alone.
    return QStringLiteral("SUBSTRING(") + chave + QStringLiteral(", 21, 2) = LPAD(A.IDmDF, 2, '0') AND (A.serie IS NULL OR SUBSTRING(")
        + chave + QStringLiteral(", 23, 3) = LPAD(A.serie, 3, '0'))");
}

// B must be joined before B2, which searches by B's number. Without a live B row that number is
// NULL and equals nothing, so B2 stays NULL too.
QString juntarNotaPropria()
{
    // A number without a key of the header's model may still have its key row with
    // the key left empty: its check digit and numeric code are the document's.
    return QStringLiteral(
               "LEFT JOIN fiscal_arqlf_nfe_proprio B ON B.NR_FISCAL = A.NR_FISCAL AND B.SIT_REG = 'E' "
               "LEFT JOIN fiscal_arqlf_nfe_proprio_chave B2 ON B2.ARV_ID = COALESCE((SELECT MIN(K2.ARV_ID) "
               "FROM fiscal_arqlf_nfe_proprio_chave K2 WHERE K2.NR_DF = B.NR_DF AND ")
        + chaveDoCabecalho(u"K2.CHAVE")
        + QStringLiteral("), (SELECT MIN(K3.ARV_ID) FROM fiscal_arqlf_nfe_proprio_chave K3 "
                         "WHERE K3.NR_DF = B.NR_DF AND K3.CHAVE IS NULL)) ");
}

} // namespace arv::fiscal
