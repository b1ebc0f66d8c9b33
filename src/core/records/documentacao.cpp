/*
 * Reads the documentation database: names of procedures and steps by number, numbers by name, and
 * the lists that fill selection boxes. Every query goes through lerEm or lerLista on the
 * connection ARVENTIS_DOC, and nothing is written. A text picked from a list is turned back into
 * its number by the matching OBTER function, so the table, column and live-row filter of such a
 * pair should change together. Lookups signal a miss in different ways: a marker text, 0, or an
 * empty value, while a list with an unusable key comes back empty with a notice.
 */
#include "core/records/documentacao.h"

#include "core/db/consulta.h"
#include "core/db/leitura.h"

namespace arv::db {

namespace {

const QString kDoc = QStringLiteral("ARVENTIS_DOC");

// The wanted number must be the first column selected. 0 means no row matched, so callers should
// test for it before using the number as a key.
qint32 numeroPorTexto(const QString &sql, const Parametros &valores)
{
    const Resultado r = lerEm(kDoc, sql, valores);
    return r.vazio() ? 0 : inteiroArredondado(r.primeira().campo(0));
}

// The shared miss marker is a visible, non-empty text: a caller testing isEmpty() does not notice
// the miss.
QString naoObtido()
{
    return QStringLiteral("NÃO OBTIDO-STR");
}

// The two kinds of miss stay apart: no row gives a Campo that holds an empty text, while a row
// with a NULL column gives a Campo without a value.
Campo valorPorNome(const QString &sql, const QString &nome)
{
    const Resultado r = lerEm(kDoc, sql, {nome});
    if (r.vazio())
        return QString();
    return r.primeira().campo(0);
}

} // namespace

QString OBTER_NOME_PROCEDIMENTO(qint32 cfs)
{
    return textoDaPrimeira(lerEm(kDoc,
                                 QStringLiteral("SELECT NOME_PROCEDIMENTO FROM arventis_doc_ast_procedimento "
                                                "WHERE SIT_REG = 'E' AND CFS = ? LIMIT 1"),
                                 {cfs}),
                           naoObtido());
}

// Same table and column as OBTER_NOME_PROCEDIMENTO, but found by PRC instead of CFS; the two
// numbers are not interchangeable.
QString OBTER_NOME_PROCEDIMENTO_PRC(qint32 prc)
{
    return textoDaPrimeira(lerEm(kDoc,
                                 QStringLiteral("SELECT NOME_PROCEDIMENTO FROM arventis_doc_ast_procedimento "
                                                "WHERE SIT_REG = 'E' AND PRC = ? LIMIT 1"),
                                 {prc}),
                           naoObtido());
}

// Falls back to its own text, "SEM PSE", not to the shared marker.
QString OBTER_SEL_PROCESSO(qint32 pse)
{
    return textoDaPrimeira(
        lerEm(kDoc, QStringLiteral("SELECT SEL FROM arventis_doc_pse_processo WHERE SIT_REG = 'E' AND PSE = ? LIMIT 1"),
              {pse}),
        QStringLiteral("SEM PSE"));
}

// Gives the process number by which OBTER_PSE and passosDoProcesso narrow their search.
qint32 OBTER_PRC(const QString &nomeProcedimento)
{
    return numeroPorTexto(QStringLiteral("SELECT PRC FROM arventis_doc_ast_procedimento "
                                         "WHERE SIT_REG = 'E' AND NOME_PROCEDIMENTO = ? LIMIT 1"),
                          {nomeProcedimento});
}

qint32 OBTER_PSE(const QString &sel, qint32 prc)
{
    // Two screens may offer the same action text: the step is the one of this
    // screen's process.
    return numeroPorTexto(QStringLiteral("SELECT PSE FROM arventis_doc_pse_processo "
                                         "WHERE SIT_REG = 'E' AND SEL = ? AND PRC = ? LIMIT 1"),
                          {sel, prc});
}

// Reverses listaStatusProcesso: a text offered there is found here under the same live-row filter.
qint32 OBTER_IDPSE(const QString &statusProcesso)
{
    return numeroPorTexto(QStringLiteral("SELECT IDPSE FROM arventis_doc_pse_processo_status "
                                         "WHERE SIT_REG = 'E' AND STATUS_PROCESSO = ? LIMIT 1"),
                          {statusProcesso});
}

qint32 OBTER_TOPICO(const QString &nomeTopico)
{
    return numeroPorTexto(
        QStringLiteral("SELECT TOP FROM arventis_doc_ast_topico WHERE SIT_REG = 'E' AND NOME_TOPICO = ? LIMIT 1"),
        {nomeTopico});
}

qint32 OBTER_ASSUNTO(const QString &assunto)
{
    return numeroPorTexto(QStringLiteral("SELECT AST FROM arventis_doc_ast WHERE SIT_REG = 'E' AND ASSUNTO = ? LIMIT 1"),
                          {assunto});
}

// Takes the report name as listaRelatorios shows it, and finds live reports only.
qint32 OBTER_CODIGO_RELATORIO(const QString &relatorio)
{
    return numeroPorTexto(
        QStringLiteral("SELECT cREL FROM arventis_doc_relatorio WHERE SIT_REG = 'E' AND RELATORIO = ? LIMIT 1"),
        {relatorio});
}

// Generic read of one column by a numeric key. It has no SIT_REG condition, so a deleted row
// answers too. A key that is not numeric gives the marker without a query.
QString OBTER_CAMPO_DOC(const QString &chave, const QString &tabela, const QString &colunaChave,
                        const QString &colunaResultado)
{
    const auto numero = chaveNumerica(chave);
    if (!numero)
        return naoObtido();
    // The three names become part of the SQL text, where placeholders cannot stand, so each passes
    // exigirIdentificador; the key itself is bound.
    return textoDaPrimeira(lerEm(kDoc,
                                 QStringLiteral("SELECT ") + exigirIdentificador(colunaResultado)
                                     + QStringLiteral(" FROM ") + exigirIdentificador(tabela) + QStringLiteral(" WHERE ")
                                     + exigirIdentificador(colunaChave) + QStringLiteral(" = ? LIMIT 1"),
                                 {static_cast<qint64>(*numero)}),
                           naoObtido());
}

// Any state, a live row first: the lists offer live modules and forms, and a deleted
// namesake's number would file a ticket or narrow a search under a module no list shows.
Campo OBTER_CMS_MODULO(const QString &nomeModulo)
{
    // The comparison in ORDER BY is 1 for a live row and 0 for others, so DESC puts live rows
    // first and CMS breaks ties. With a deleted row 4 and a live row 9 of one name the result is
    // 9; with 4 and 7 both deleted it is 4.
    return valorPorNome(QStringLiteral("SELECT CMS FROM ARVENTIS18_MODULO WHERE NOME_MODULO = ? "
                                       "ORDER BY (SIT_REG = 'E') DESC, CMS LIMIT 1"),
                        nomeModulo);
}

// Follows the same live-first order as OBTER_CMS_MODULO, with the lowest CFS breaking ties.
Campo OBTER_CFS_FORMULARIO(const QString &formulario)
{
    return valorPorNome(QStringLiteral("SELECT CFS FROM ARVENTIS18_FORMULARIO WHERE FORMULARIO = ? "
                                       "ORDER BY (SIT_REG = 'E') DESC, CFS LIMIT 1"),
                        formulario);
}

// The number becomes text because listaComboDoc takes its key as text and converts it back. The
// steps come in text order, not in step order.
ComAviso<QStringList> passosDoProcesso(qint32 prc)
{
    return listaComboDoc(QStringLiteral("arventis_doc_pse_processo"), QStringLiteral("SEL"), QStringLiteral("PRC"),
                         QString::number(prc));
}

// The SQL is built before the key is examined, so the column and table names are checked even when
// the key turns out unusable.
ComAviso<QStringList> listaComboDoc(const QString &tabela, const QString &coluna, const QString &colunaChave,
                                    const QString &chave)
{
    const QString col = exigirIdentificador(coluna);
    const QString sql = QStringLiteral("SELECT ") + col + QStringLiteral(" FROM ") + exigirIdentificador(tabela)
        + QStringLiteral(" WHERE ") + exigirIdentificador(colunaChave) + QStringLiteral(" = ? AND SIT_REG = 'E' ORDER BY ")
        + col;
    const auto numero = chaveNumerica(chave);
    if (!numero)
        return {{}, avisoNaoLocalizado()};
    return lerLista(kDoc, sql, {static_cast<qint64>(*numero)}, true);
}

// Like listaComboDoc, narrowed by CMER. The values must follow the order of the placeholders: key
// first, then contexto, which is bound as text.
ComAviso<QStringList> listaComboDocCmer(const QString &tabela, const QString &coluna, const QString &contexto,
                                        const QString &colunaChave, const QString &chave)
{
    const QString col = exigirIdentificador(coluna);
    const QString sql = QStringLiteral("SELECT ") + col + QStringLiteral(" FROM ") + exigirIdentificador(tabela)
        + QStringLiteral(" WHERE ") + exigirIdentificador(colunaChave)
        + QStringLiteral(" = ? AND CMER = ? AND SIT_REG = 'E' ORDER BY ") + col;
    const auto numero = chaveNumerica(chave);
    if (!numero)
        return {{}, avisoNaoLocalizado()};
    return lerLista(kDoc, sql, {static_cast<qint64>(*numero), contexto}, true);
}

// For tables listed whole: with no key there is no early return, and the result comes straight
// from lerLista.
ComAviso<QStringList> listaComboDocSimples(const QString &tabela, const QString &coluna)
{
    const QString col = exigirIdentificador(coluna);
    return lerLista(kDoc,
                    QStringLiteral("SELECT ") + col + QStringLiteral(" FROM ") + exigirIdentificador(tabela)
                        + QStringLiteral(" WHERE SIT_REG = 'E' ORDER BY ") + col,
                    {}, false);
}

// Ordered by module number rather than by name, unlike the other lists here. OBTER_CMS_MODULO
// turns a chosen name back into its number.
ComAviso<QStringList> listaModulos()
{
    return lerLista(kDoc, QStringLiteral("SELECT NOME_MODULO FROM ARVENTIS18_MODULO WHERE SIT_REG = 'E' ORDER BY CMS"), {},
                    true);
}

ComAviso<QStringList> listaStatusProcesso()
{
    return lerLista(kDoc,
                    QStringLiteral("SELECT STATUS_PROCESSO FROM arventis_doc_pse_processo_status WHERE SIT_REG = 'E' "
                                   "ORDER BY STATUS_PROCESSO"),
                    {}, true);
}

// The link table decides which reports a step offers: both the step and the SIT_REG condition are
// tested on P, and R supplies just the name. A step key that is not numeric ends here with the
// notice.
ComAviso<QStringList> listaRelatorios(const QString &pse)
{
    const auto numero = chaveNumerica(pse);
    if (!numero)
        return {{}, avisoNaoLocalizado()};
    return lerLista(kDoc,
                    QStringLiteral("SELECT R.RELATORIO FROM arventis_doc_relatorio_pse P "
                                   "LEFT JOIN arventis_doc_relatorio R ON R.cREL = P.cREL "
                                   "WHERE P.PSE = ? AND P.SIT_REG = 'E' ORDER BY R.RELATORIO"),
                    {static_cast<qint64>(*numero)}, true);
}

} // namespace arv::db
