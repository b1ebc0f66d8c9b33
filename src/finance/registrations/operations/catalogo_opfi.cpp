/*
 * Reads the catalogue of financial operations with its types, forms and terms, and stores which
 * operations are active. The list queries run through two helpers, nomes for bare names and itens
 * for code and name pairs, while codigoPorNome turns a name back into its code. Each read opens
 * its own connection; the status update can also run on a connection supplied by the caller.
 */
#include "finance/registrations/operations/catalogo_opfi.h"

#include "core/db/conexao.h"
#include "core/db/unidade_trabalho.h"

namespace arv::cadastros {

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");

// Returns the first column of each row, leaving out nulls, so the query must put the name first.
QStringList nomes(const QString &sql, const db::Parametros &p = {})
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    QStringList r;
    for (const db::Linha &l : c.consultar(sql, p))
        if (l.campo(0))
            r << *l.campo(0);
    return r;
}

// Returns 0 when no row matches, so callers cannot tell a missing name from a stored code of 0.
qint32 codigoPorNome(const QString &sql, const QString &nome)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    const auto v = c.valor(sql, {nome});
    return v ? v->toInt() : 0;
}

// Operations with a box under "FINANCIAMENTO" and those of one side only.
bool doFinanciamento(int opfi)
{
    switch (opfi) {
    case 3: case 4: case 6: case 15: case 18: case 26: case 28: return true;
    default: return false;
    }
}

} // namespace

// Keyed by operation number; should a number occur twice, the row read last wins.
std::map<int, qint32> statusOperacoes()
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    std::map<int, qint32> r;
    for (const db::Linha &l : c.consultar(QStringLiteral("SELECT OPFI, SPS FROM finztr_opfi WHERE SIT_REG = 'E'")))
        r[static_cast<int>(l.inteiro(u"OPFI"))] = static_cast<qint32>(l.inteiro(u"SPS"));
    return r;
}

// For callers without a connection of their own: it opens the transaction and passes its
// connection to the overload below.
void GRAVAR_FINZTR_OPFI(const std::map<int, bool> &marcadas)
{
    db::executarEmTransacao(kArventis, [&](db::Conexao &c) { GRAVAR_FINZTR_OPFI(c, marcadas); });
}

void GRAVAR_FINZTR_OPFI(db::Conexao &c, const std::map<int, bool> &marcadas)
{
    db::executarEmTransacao(c, [&](db::Conexao &t) {
        for (const auto &[opfi, marcada] : marcadas) {
            // Numbers outside the range that has a check box are skipped silently. Operations
            // missing from the map keep their status.
            if (opfi < 1 || opfi > OPFI_COM_CAIXA)
                continue;
            t.executar(QStringLiteral("UPDATE finztr_opfi SET SPS = ? WHERE OPFI = ? AND SIT_REG = 'E'"),
                       {marcada ? SPS_OPFI_ATIVA : SPS_OPFI_DESATIVADA, opfi});
        }
    });
}

// Each side hides the two numbers that belong to the other: 11 is visible under DESPESA but not
// under RECEITA, and 7 the other way round. Under FINANCIAMENTO neither appears, as that filter
// admits just the numbers in doFinanciamento.
bool caixaVisivelNoFiltro(int opfi, const QString &filtro)
{
    if (opfi < 1 || opfi > OPFI_COM_CAIXA)
        return false;
    if (filtro == u"RECEITA")
        return opfi != 11 && opfi != 12;
    if (filtro == u"DESPESA")
        return opfi != 7 && opfi != 8;
    if (filtro == u"FINANCIAMENTO")
        return doFinanciamento(opfi);
    return true; // "TODAS" and any other text
}

std::vector<QStringList> listarCatalogo(const QString &texto, texto::Casamento modo)
{
    // Sets the cell order of the result. Values are fetched by these names, so the order in the
    // SELECT is free, but each name must be among its columns. SPS is selected there and not
    // listed here, so it does not reach the rows.
    static const char *const kColunas[] = {"OPFI", "OPERACAO_FINANCEIRA", "SELR", "SELD", "P_FIN", "tPag",
                                           "NOME_Tpag", "P_CV", "R_FT", "P_AV", "P_AP", "P_PA", "P_CR", "P_AC",
                                           "P_AT", "P_DF", "P_DP", "C_PT", "C_AV", "C_LB", "C_SL", "C_EP",
                                           "C_CV", "SELCC", "PgBL", "DVA", "STATUS"};
    const QString padrao = db::padraoLike(texto, modo);
    // The left joins keep operations that have no matching payment type or status; an inner join
    // would drop them from the list.
    db::Consulta q(QStringLiteral(
        "SELECT A.OPFI, A.OPERACAO_FINANCEIRA, A.SELR, A.SELD, A.P_FIN, A.tPag, B.NOME_Tpag, A.P_CV, A.R_FT, "
        "A.P_AV, A.P_AP, A.P_PA, A.P_CR, A.P_AC, A.P_AT, A.P_DF, A.P_DP, A.C_PT, A.C_AV, A.C_LB, A.C_SL, A.C_EP, "
        "A.C_CV, A.SELCC, A.PgBL, A.DVA, Z.STATUS, A.SPS FROM finztr_opfi AS A "
        "LEFT JOIN finztr_nfe_tpag AS B ON B.Tpag = A.tPag LEFT JOIN ztr_status AS Z ON Z.SPS = A.SPS "
        "WHERE A.SIT_REG = 'E'"));
    q.add(QStringLiteral("AND A.OPERACAO_FINANCEIRA LIKE ?"), {padrao});
    q.add(QStringLiteral("ORDER BY A.OPFI"));
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    std::vector<QStringList> r;
    for (const db::Linha &l : c.consultar(q)) {
        QStringList celulas;
        for (const char *col : kColunas)
            celulas << l.texto(QString::fromLatin1(col));
        r.push_back(celulas);
    }
    return r;
}

QStringList tiposDoLado(Lado lado)
{
    const QString flag = lado == Lado::Receita ? QStringLiteral("SELR")
        : lado == Lado::Despesa                ? QStringLiteral("SELD")
                                               : QStringLiteral("PGBol");
    // A column name cannot be bound as a parameter, so it is joined into the text after passing
    // exigirIdentificador.
    return nomes(QStringLiteral("SELECT TIPO_OPFI FROM FINZTR_OPFI_TIPO WHERE SIT_REG = 'E' AND ")
                     + db::exigirIdentificador(flag)
                     + QStringLiteral(" = 'S' AND TIPO_OPFI IS NOT NULL ORDER BY TIPO_OPFI"));
}

QStringList formasDoTipo(qint32 tOPFI)
{
    return nomes(QStringLiteral("SELECT FORMA_OPFI FROM FINZTR_OPFI_FORMA WHERE SIT_REG = 'E' AND tOPFI = ? "
                                "AND FORMA_OPFI IS NOT NULL ORDER BY FORMA_OPFI"),
                 {tOPFI});
}

// The flags add up: an operation must have 'S' in all of them. An empty list returns every named
// operation with status 760.
QStringList operacoesComFlags(const QStringList &flags)
{
    QString sql = QStringLiteral("SELECT OPERACAO_FINANCEIRA FROM finztr_opfi WHERE SPS = 760 "
                                 "AND OPERACAO_FINANCEIRA IS NOT NULL");
    for (const QString &f : flags)
        sql += QStringLiteral(" AND ") + db::exigirIdentificador(f) + QStringLiteral(" = 'S'");
    return nomes(sql + QStringLiteral(" ORDER BY OPERACAO_FINANCEIRA"));
}

qint32 codigoTipo(const QString &nome)
{
    // Rows marked 'E' sort first and then the lowest code wins, so with code 5 unmarked and code 9
    // marked, 9 is returned. A name that survives only in an unmarked row still yields its code.
    return codigoPorNome(QStringLiteral("SELECT tOPFI FROM FINZTR_OPFI_TIPO WHERE TIPO_OPFI = ? "
                                        "ORDER BY (SIT_REG = 'E') DESC, tOPFI LIMIT 1"),
                         nome);
}

qint32 codigoForma(const QString &nome)
{
    return codigoPorNome(QStringLiteral("SELECT fOPFI FROM FINZTR_OPFI_FORMA WHERE FORMA_OPFI = ? "
                                        "ORDER BY (SIT_REG = 'E') DESC, fOPFI LIMIT 1"),
                         nome);
}

qint32 codigoOperacao(const QString &nome)
{
    return codigoPorNome(QStringLiteral("SELECT OPFI FROM finztr_opfi WHERE OPERACAO_FINANCEIRA = ? "
                                        "ORDER BY (SIT_REG = 'E') DESC, OPFI LIMIT 1"),
                         nome);
}

// An unknown term gives nullopt, which keeps it distinct from a term of 0 days.
std::optional<int> diasDaForma(const QString &nomeForma)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    const auto v = c.valor(QStringLiteral("SELECT DIAS FROM ztr_prazodias WHERE PRAZO = ? LIMIT 1"), {nomeForma});
    if (!v)
        return std::nullopt;
    return v->toInt();
}

namespace {

// Expects the code in the first column and the name in the second. A row where either is null is
// left out.
std::vector<ItemCatalogo> itens(const QString &sql, const db::Parametros &p = {})
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    std::vector<ItemCatalogo> r;
    for (const db::Linha &l : c.consultar(sql, p))
        if (l.campo(0) && l.campo(1))
            r.push_back({static_cast<qint32>(l.campo(0)->toInt()), *l.campo(1)});
    return r;
}

// Repeats the choice made in tiposDoLado; the two must stay alike, or the name list and the item
// list of a side would differ.
QString flagTipoDoLado(Lado lado)
{
    return lado == Lado::Receita ? QStringLiteral("SELR")
        : lado == Lado::Despesa  ? QStringLiteral("SELD")
                                 : QStringLiteral("PGBol");
}

} // namespace

// Sorting by code after the name gives types of equal name a fixed order.
std::vector<ItemCatalogo> itensTiposDoLado(Lado lado)
{
    return itens(QStringLiteral("SELECT tOPFI, TIPO_OPFI FROM FINZTR_OPFI_TIPO WHERE SIT_REG = 'E' AND ")
                 + db::exigirIdentificador(flagTipoDoLado(lado))
                 + QStringLiteral(" = 'S' AND TIPO_OPFI IS NOT NULL ORDER BY TIPO_OPFI, tOPFI"));
}

std::vector<ItemCatalogo> itensTiposVivos()
{
    return itens(QStringLiteral("SELECT tOPFI, TIPO_OPFI FROM FINZTR_OPFI_TIPO WHERE SIT_REG = 'E' "
                                "AND TIPO_OPFI IS NOT NULL ORDER BY TIPO_OPFI, tOPFI"));
}

// The result follows the order of the given names and not the alphabet. Names without a live type
// are dropped, and of several types with one name the lowest code is taken, since itensTiposVivos
// sorts that way. The types are read once for all names.
std::vector<ItemCatalogo> itensTiposPorNome(const QStringList &nomes)
{
    std::vector<ItemCatalogo> r;
    if (nomes.isEmpty())
        return r;
    const std::vector<ItemCatalogo> vivos = itensTiposVivos();
    for (const QString &nome : nomes)
        for (const ItemCatalogo &i : vivos)
            if (i.nome == nome) {
                r.push_back(i);
                break;
            }
    return r;
}

std::vector<ItemCatalogo> itensFormasDoTipo(qint32 tOPFI)
{
    return itens(QStringLiteral("SELECT fOPFI, FORMA_OPFI FROM FINZTR_OPFI_FORMA WHERE SIT_REG = 'E' AND tOPFI = ? "
                                "AND FORMA_OPFI IS NOT NULL ORDER BY FORMA_OPFI, fOPFI"),
                 {tOPFI});
}

// Prefers the form named like its type and otherwise falls back to the lowest code. With forms 2
// and 7, where 7 bears the type's name, the result is 7; if neither does, it is 2. A type without
// forms gives nullopt.
std::optional<ItemCatalogo> formaDoTipo(qint32 tOPFI, const QString &nomeTipo)
{
    const std::vector<ItemCatalogo> r =
        itens(QStringLiteral("SELECT fOPFI, FORMA_OPFI FROM FINZTR_OPFI_FORMA WHERE SIT_REG = 'E' AND tOPFI = ? "
                             "AND FORMA_OPFI IS NOT NULL ORDER BY (FORMA_OPFI = ?) DESC, fOPFI LIMIT 1"),
              {tOPFI, nomeTipo});
    if (r.empty())
        return std::nullopt;
    return r.front();
}

// Same filter as operacoesComFlags, with the code added; a change to one condition belongs in
// both.
std::vector<ItemCatalogo> itensOperacoesComFlags(const QStringList &flags)
{
    QString sql = QStringLiteral("SELECT OPFI, OPERACAO_FINANCEIRA FROM finztr_opfi WHERE SPS = 760 "
                                 "AND OPERACAO_FINANCEIRA IS NOT NULL");
    for (const QString &f : flags)
        sql += QStringLiteral(" AND ") + db::exigirIdentificador(f) + QStringLiteral(" = 'S'");
    return itens(sql + QStringLiteral(" ORDER BY OPERACAO_FINANCEIRA, OPFI"));
}

// Takes type names and looks up the operation of the same name, one query per name. The code is
// therefore an operation's and not the type's, and it is 0 where no operation bears that name.
std::vector<ItemCatalogo> itensTiposComoOperacoes(const QString &opsel)
{
    std::vector<ItemCatalogo> r;
    for (const QString &nome : nomes(QStringLiteral("SELECT TIPO_OPFI FROM FINZTR_OPFI_TIPO WHERE OPSEL = ? AND SPS = 760 "
                                                    "AND TIPO_OPFI IS NOT NULL ORDER BY TIPO_OPFI"),
                                     {opsel}))
        r.push_back({codigoOperacao(nome), nome});
    return r;
}

// Lists the terms stored for exactly tpar; a count without terms gives an empty list.
std::vector<ItemCatalogo> itensPrazosDaContagem(int tpar)
{
    return itens(QStringLiteral("SELECT pOpfi, PRAZO_OPFI FROM FINZTR_OPFI_PRAZO_FATURA WHERE SIT_REG = 'E' "
                                "AND Tpar = ? AND PRAZO_OPFI IS NOT NULL ORDER BY PRAZO_OPFI, pOpfi"),
                 {tpar});
}

} // namespace arv::cadastros
