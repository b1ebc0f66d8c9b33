/*
 * Builds the SELECT statements behind the pick lists and returns one text column as a list, with
 * an optional notice. Most functions compose their SQL and hand it to lista, which runs it on
 * ARVENTIS through lerLista; listaRazaoSocial takes its names from partesDoTipo instead. Names of
 * tables and columns are joined into the SQL after exigirIdentificador, while values from the
 * caller are bound as parameters.
 */
#include "core/records/listas.h"

#include "core/db/consulta.h"
#include "core/db/leitura.h"
#include "core/records/tipos_parte.h"

namespace arv::db {

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");

// Identifiers cannot be bound with a question mark, hence the check on both. The text ends inside
// the WHERE clause so that callers can append further AND conditions: FIN_CONTA and NOME_CONTA
// give "SELECT NOME_CONTA FROM FIN_CONTA WHERE SIT_REG = 'E'".
QString selecionarVivos(const QString &tabela, const QString &coluna)
{
    return QStringLiteral("SELECT ") + exigirIdentificador(coluna) + QStringLiteral(" FROM ") + exigirIdentificador(tabela)
        + QStringLiteral(" WHERE SIT_REG = 'E'");
}

// With avisar left out, an empty list comes back without the not-found notice.
ComAviso<QStringList> lista(const QString &sql, const Parametros &p = {}, bool avisar = false)
{
    return lerLista(kArventis, sql, p, avisar);
}

} // namespace

ComAviso<QStringList> listaCombo(const QString &tabela, const QString &coluna)
{
    // The column is appended a second time unchecked because selecionarVivos has already checked
    // the same text.
    return lista(selecionarVivos(tabela, coluna) + QStringLiteral(" ORDER BY ") + coluna);
}

ComAviso<QStringList> listaComboFiltro(const QString &tabela, const QString &coluna, const QString &colunaChave,
                                       const QString &chave)
{
    // The statement is built before the key is looked at, so the identifiers are checked even when
    // the key turns out to be no number.
    const QString sql = selecionarVivos(tabela, coluna) + QStringLiteral(" AND ") + exigirIdentificador(colunaChave)
        + QStringLiteral(" = ? ORDER BY ") + coluna;
    const auto numero = chaveNumerica(chave);
    // No query runs for such a key, and the empty list carries no notice.
    if (!numero)
        return {};
    return lista(sql, {static_cast<qint64>(*numero)});
}

ComAviso<QStringList> listaComboFiltroTexto(const QString &tabela, const QString &coluna, const QString &colunaChave,
                                            const QString &texto)
{
    return lista(selecionarVivos(tabela, coluna) + QStringLiteral(" AND ") + exigirIdentificador(colunaChave)
                     + QStringLiteral(" = ? ORDER BY ") + coluna,
                 {texto}, true);
}

ComAviso<QStringList> listaComboFiltroSim(const QString &tabela, const QString &coluna, const QString &colunaFlag)
{
    // The empty braces stand for no parameters; they are needed to reach the third argument, which
    // asks for the notice.
    return lista(selecionarVivos(tabela, coluna) + QStringLiteral(" AND ") + exigirIdentificador(colunaFlag)
                     + QStringLiteral(" = 'S' ORDER BY ") + coluna,
                 {}, true);
}

ComAviso<QStringList> listaTiposOpfiDespesa()
{
    return lista(QStringLiteral("SELECT TIPO_OPFI FROM FINZTR_OPFI_TIPO WHERE SELD = 'S' ORDER BY TIPO_OPFI"));
}

ComAviso<QStringList> listaTiposOpfiReceita()
{
    return lista(QStringLiteral("SELECT TIPO_OPFI FROM FINZTR_OPFI_TIPO WHERE SELR = 'S' ORDER BY TIPO_OPFI"));
}

ComAviso<QStringList> listaTiposOpfi(const QString &opsel)
{
    // This list filters on SPS 760, which the expense and revenue lists above do not.
    return lista(QStringLiteral("SELECT TIPO_OPFI FROM FINZTR_OPFI_TIPO WHERE OPSEL = ? AND SPS = 760 ORDER BY TIPO_OPFI"),
                 {opsel});
}

ComAviso<QStringList> listaOpfi(const QString &colunaFlag)
{
    return lista(QStringLiteral("SELECT OPERACAO_FINANCEIRA FROM FINZTR_OPFI WHERE ") + exigirIdentificador(colunaFlag)
                 + QStringLiteral(" = 'S' AND SPS = 760 ORDER BY OPERACAO_FINANCEIRA"));
}

ComAviso<QStringList> listaOpfi2(const QString &colunaFlag1, const QString &colunaFlag2)
{
    // Both flags must be "S"; an operation with only one of them is left out.
    return lista(QStringLiteral("SELECT OPERACAO_FINANCEIRA FROM FINZTR_OPFI WHERE ") + exigirIdentificador(colunaFlag1)
                 + QStringLiteral(" = 'S' AND ") + exigirIdentificador(colunaFlag2)
                 + QStringLiteral(" = 'S' AND SPS = 760 ORDER BY OPERACAO_FINANCEIRA"));
}

ComAviso<QStringList> listaContas()
{
    // There is no ORDER BY in the three account lists, so the order of the entries is left to the
    // database.
    return lista(QStringLiteral("SELECT NOME_CONTA FROM FIN_CONTA WHERE SIT_REG = 'E' AND IDtCTA = 1 AND SPS = 785"));
}

ComAviso<QStringList> listaContasEncerradas()
{
    return lista(QStringLiteral("SELECT NOME_CONTA FROM FIN_CONTA WHERE SIT_REG = 'E' AND IDtCTA = 1 AND SPS = 786"));
}

ComAviso<QStringList> listaContasTodas()
{
    return lista(QStringLiteral("SELECT NOME_CONTA FROM FIN_CONTA WHERE SIT_REG = 'E' AND IDtCTA = 1"));
}

ComAviso<QStringList> listaNaturezaOperacao(qint32 tpNF, qint32 finNFe)
{
    return lista(QStringLiteral("SELECT NATUREZA_OPERACAO FROM fiscalztr_natoperacao WHERE SIT_REG = 'E' AND tpNF = ? "
                                "AND finNFe = ? ORDER BY NATUREZA_OPERACAO"),
                 {tpNF, finNFe});
}

ComAviso<QStringList> listaFiliais()
{
    // The sort column is not the one shown, so the visible names may look unsorted.
    return lista(QStringLiteral("SELECT FANTASIA FROM SIS_RS_EMPRESA WHERE SIT_REG = 'E' AND IDcRS = 4 ORDER BY NOME_FILIAL"),
                 {}, true);
}

ComAviso<QStringList> listaRazaoSocial(const QString &tipoRS)
{
    const ComAviso<std::vector<ItemParte>> partes = partesDoTipo(tipoRS);
    ComAviso<QStringList> r{{}, partes.aviso};
    // Only the name is kept, so two parties of the same name give two equal entries that cannot be
    // told apart in the list.
    for (const ItemParte &p : partes.valor)
        r.valor << p.nome;
    return r;
}

} // namespace arv::db
