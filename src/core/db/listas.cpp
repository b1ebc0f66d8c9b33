/*
 * Reads lists of text, one column of one table at a time, from the ARVENTIS database. The
 * functions build their SQL here and hand it through lista to lerLista, except listaRazaoSocial,
 * which first looks up a type number, has tabelaDoTipoRS turn it into a table and then calls
 * lerLista itself. Table and column names that come from a caller cannot be bound as parameters,
 * so they enter the text through exigirIdentificador, while values go in as ? parameters. Nothing
 * is kept between calls.
 */
#include "core/db/listas.h"

#include "core/db/consulta.h"
#include "core/db/leitura.h"

namespace arv::db {

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");

// The text stops inside the WHERE clause, so a caller can go on with AND or with ORDER BY. Rows
// whose SIT_REG is not 'E' stay out of every list built on it.
QString selecionarVivos(const QString &tabela, const QString &coluna)
{
    return QStringLiteral("SELECT ") + exigirIdentificador(coluna) + QStringLiteral(" FROM ") + exigirIdentificador(tabela)
        + QStringLiteral(" WHERE SIT_REG = 'E'");
}

ComAviso<QStringList> lista(const QString &sql, const Parametros &p = {}, bool avisar = false)
{
    return lerLista(kArventis, sql, p, avisar);
}

} // namespace

ComAviso<QStringList> listaCombo(const QString &tabela, const QString &coluna)
{
    // ORDER BY repeats the column name that selecionarVivos puts through exigirIdentificador in
    // this same expression.
    return lista(selecionarVivos(tabela, coluna) + QStringLiteral(" ORDER BY ") + coluna);
}

ComAviso<QStringList> listaComboFiltro(const QString &tabela, const QString &coluna, const QString &colunaChave,
                                       const QString &chave)
{
    // The text is built before the key is looked at, so the names pass through exigirIdentificador
    // even when the key turns out unusable.
    const QString sql = selecionarVivos(tabela, coluna) + QStringLiteral(" AND ") + exigirIdentificador(colunaChave)
        + QStringLiteral(" = ? ORDER BY ") + coluna;
    // A key that gives no number returns an empty list without a notice, and nothing is sent to
    // the server.
    const auto numero = chaveNumerica(chave);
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
    // Both flags must be 'S': an operation that has just one of them is left out.
    return lista(QStringLiteral("SELECT OPERACAO_FINANCEIRA FROM FINZTR_OPFI WHERE ") + exigirIdentificador(colunaFlag1)
                 + QStringLiteral(" = 'S' AND ") + exigirIdentificador(colunaFlag2)
                 + QStringLiteral(" = 'S' AND SPS = 760 ORDER BY OPERACAO_FINANCEIRA"));
}

ComAviso<QStringList> listaContas()
{
    // There is no ORDER BY here or in the two account lists below, so the server chooses the order
    // of the names.
    return lista(QStringLiteral("SELECT NOME_CONTA FROM FIN_CONTA WHERE SIT_REG = 'E' AND IDtCTA = 1 AND SPS = 785"));
}

ComAviso<QStringList> listaContasEncerradas()
{
    return lista(QStringLiteral("SELECT NOME_CONTA FROM FIN_CONTA WHERE SIT_REG = 'E' AND IDtCTA = 1 AND SPS = 786"));
}

ComAviso<QStringList> listaContasTodas()
{
    // Without a condition on SPS this takes in the rows of listaContas and listaContasEncerradas,
    // and those with another SPS as well.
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
    // The list shows FANTASIA but is sorted by NOME_FILIAL, so it need not look alphabetical.
    return lista(QStringLiteral("SELECT FANTASIA FROM SIS_RS_EMPRESA WHERE SIT_REG = 'E' AND IDcRS = 4 ORDER BY NOME_FILIAL"),
                 {}, true);
}

// Gives the table that holds the parties of a type, or an empty string for a number that has none;
// listaRazaoSocial relies on that to stop before it builds a statement.
QString tabelaDoTipoRS(qint32 idtRS)
{
    // The position is the type number: 1 and 2 both give SIS_RS_CLIENTE, 10 gives SIS_RS_EMPRESA,
    // 47 gives SIS_RS_FACTORYNG. An entry put in the middle would shift every type after it, so
    // new ones go at the end. Position 0 only fills the place, as types start at 1.
    static const char16_t *const tabelas[] = {
        nullptr,                  u"SIS_RS_CLIENTE",        u"SIS_RS_CLIENTE",       u"SIS_RS_FUNCIONARIO",
        u"SIS_RS_FORNECEDOR",     u"SIS_RS_ORGAOPUBLICO",   u"SIS_RS_TRANSPORTADORA", u"SIS_RS_SOCIO",
        u"SIS_RS_INSTITUICAO_FINANCEIRA", u"SIS_RS_ADMINISTRADORA", u"SIS_RS_EMPRESA", u"SIS_RS_CONTABILIDADE",
        u"sis_rs_clienteAUTO",    u"SIS_RS_CONVIDADO",      u"SIS_RS_AGENDA",        u"SIS_RS_CONDOMINIO",
        u"SIS_RS_ARMAZEM",        u"SIS_RS_PSPUBLICO",      u"SIS_RS_CARTORIO",      u"SIS_RS_IGREJA",
        u"SIS_RS_CONSUMIDOR",     u"SIS_RS_FUNDACAO",       u"SIS_RS_ONG",           u"SIS_RS_SEGURADORA",
        u"SIS_RS_AGIMOBILIARIO",  u"SIS_RS_SINDICATO",      u"SIS_RS_PSSERVICO",     u"SIS_RS_FORDIADIA",
        u"SIS_RS_FORESTRANGEIRO", u"SIS_RS_RENDA_GANHO",    u"SIS_RS_DIADIA",        u"SIS_RS_ENTREGADOR",
        u"SIS_RS_FINTECH",        u"SIS_RS_COBRANCA",       u"SIS_RS_FOLHAPAGTO",    u"SIS_RS_TAGPAG",
        u"SIS_RS_FINANCEIRA",     u"SIS_RS_SAUDE",          u"SIS_RS_HOSPEDAGEM",    u"SIS_RS_JURIDICO",
        u"SIS_RS_FAMILIA",        u"SIS_RS_DESPACHANTE",    u"SIS_RS_IMPRENSA",      u"SIS_RS_AGREMIACAO",
        u"SIS_RS_LOCAL_EVENTO",   u"SIS_RS_EDUCACAO",       u"SIS_RS_INDUSTRIA",     u"SIS_RS_FACTORYNG",
    };
    // Type 100 lies outside the array and shares the table of type 47, so it is answered before
    // the range check would turn it away.
    if (idtRS == 100)
        return QStringLiteral("SIS_RS_FACTORYNG");
    if (idtRS < 1 || idtRS >= static_cast<qint32>(std::size(tabelas)))
        return {};
    return QString::fromUtf16(tabelas[idtRS]);
}

ComAviso<QStringList> listaRazaoSocial(const QString &tipoRS)
{
    // Parties are filed by number, so the type's text is turned into its IDtRS first; an unknown
    // text ends here with a notice.
    const Resultado tipo = lerEm(kArventis, QStringLiteral("SELECT IDtRS FROM SIS_RS_IDTIPO WHERE SIT_REG = 'E' AND "
                                                           "TIPO_RS = ? LIMIT 1"),
                                 {tipoRS});
    if (tipo.vazio())
        return {{}, Aviso{QStringLiteral("TIPO DE RAZAO SOCIAL NÃO LOCALIZADO!"), {}, Aviso::Icone::Nenhum}};
    const qint32 n = inteiroArredondado(tipo.primeira().campo(0));
    const QString tabela = tabelaDoTipoRS(n);
    // A type without a party table has nothing to list.
    if (tabela.isEmpty())
        return {{}, avisoNaoLocalizado()};
    // Type 10 shows FANTASIA, yet the ORDER BY below is RAZAO_SOCIAL for every type.
    const QString listada = n == 10 ? QStringLiteral("FANTASIA") : QStringLiteral("RAZAO_SOCIAL");
    // IDtRS is still needed beside the table name because types can share a table, as 1 and 2 do.
    // The table name comes from the fixed array, not from the caller.
    Consulta q(QStringLiteral("SELECT ") + listada + QStringLiteral(" FROM ") + tabela
                   + QStringLiteral(" WHERE SIT_REG = 'E' AND IDtRS = ?"),
               {n});
    if (n == 1 || n == 2 || n == 4 || n == 16)
        q.add(QStringLiteral("AND IDcRS <> 4")); // head offices only; a NULL class is left out too
    if (n == 10)
        q.add(QStringLiteral("AND EaSis = 'N'"));
    // Added last because the conditions above must come before it. Type 16 ends up reading
    // RAZAO_SOCIAL from SIS_RS_ARMAZEM with IDtRS = 16 and IDcRS <> 4, in that order.
    q.add(QStringLiteral("ORDER BY RAZAO_SOCIAL"));
    return lerLista(kArventis, q.sql(), q.parametros(), true);
}

} // namespace arv::db
