// Reads of the expense lookup: the open bank-slip bills and the expense classification.
#include "core/db/leitura.h"
#include "core/db/resultado.h"
#include "finance/ledger/valores.h"
#include "finance/treasury/commissions/comissao_dados.h"

namespace arv::tesouraria::comissao {

namespace {

using lancamentos::valores::codigoDaLinha;

const QString kArventis = QStringLiteral("ARVENTIS");

// Returns the first column of the first row. Both a query without rows and a database null come
// back as nullopt, so a caller cannot tell them apart; an empty string is still a value.
std::optional<QString> texto(const QString &sql, const db::Parametros &valores)
{
    const db::Resultado r = db::lerEm(kArventis, sql, valores);
    if (r.vazio() || !r.primeira().campo(0))
        return std::nullopt;
    return *r.primeira().campo(0);
}

// Shared by the three reads of expense kinds, so each of their SELECTs has to name TPD,
// NOME_DESPCOD, CCC and CGD.
TipoDespesa tipoDaLinha(const db::Linha &l)
{
    return TipoDespesa{static_cast<qint32>(l.inteiro(u"TPD")), l.texto(u"NOME_DESPCOD"), codigoDaLinha(l, u"CCC"),
                       codigoDaLinha(l, u"CGD")};
}

} // namespace

// The statement grows in three parts: the fixed conditions, at most one due-date condition with
// its parameter, and the ordering. A filter word that matches no branch, FAVORECIDO among them,
// adds no date condition and lists the open bills of every due date.
std::vector<Boleto> boletosAbertos(const QString &filtro, const QDate &hoje)
{
    // The LEFT JOIN keeps a bill whose TPD has no classification row. The parentheses around the
    // three OR tests matter, because the due-date condition is appended with AND and would
    // otherwise bind to the last test alone.
    QString sql = QStringLiteral(
        "SELECT d.NR_DUPLICATA, d.vDUPLICATA, d.DT_EM, d.DT_VCTO, d.RAZAO_SOCIAL, d.TIPO_OPFI, d.FORMA_OPFI, "
        "d.OPERACAO_FINANCEIRA, d.TPD, d.TIPO_RS, d.ESPECIE_RS, t.NOME_DESPCOD FROM FIN_DESPESA_DUPLICATA d "
        "LEFT JOIN finztr_despesa_despcod t ON t.TPD = d.TPD WHERE d.SIT_REG = 'E' AND d.SIT_TITULO = 'A' "
        "AND (d.OPERACAO_FINANCEIRA = 'BOLETO BANCARIO' OR d.PG_BOLETO = 'SIM' OR d.SIT_DUPLI = 'A')");
    db::Parametros valores;
    const QString hojeBanco = hoje.toString(Qt::ISODate);
    // With hoje on the 10th, a bill due on the 9th falls under VENCIDOS, one due on the 10th under
    // VENCENDO and one due on the 11th under A VENCER; the two combined filters include the 10th.
    // A null due date fails each of these comparisons and appears just where no date condition is
    // added.
    if (filtro == u"VENCIDOS") {
        sql += QStringLiteral(" AND d.DT_VCTO < ?");
        valores.push_back(hojeBanco);
    } else if (filtro == u"VENCENDO") {
        sql += QStringLiteral(" AND d.DT_VCTO = ?");
        valores.push_back(hojeBanco);
    } else if (filtro == u"A VENCER") {
        sql += QStringLiteral(" AND d.DT_VCTO > ?");
        valores.push_back(hojeBanco);
    } else if (filtro == u"VENCENDO + VENCIDOS") {
        sql += QStringLiteral(" AND d.DT_VCTO <= ?");
        valores.push_back(hojeBanco);
    } else if (filtro == u"VENCENDO + A VENCER") {
        sql += QStringLiteral(" AND d.DT_VCTO >= ?");
        valores.push_back(hojeBanco);
    }
    // The bill number closes both orderings, so bills with equal dates keep a stable order.
    sql += filtro == u"FAVORECIDO" ? QStringLiteral(" ORDER BY d.RAZAO_SOCIAL, d.DT_VCTO, d.NR_DUPLICATA")
                                   : QStringLiteral(" ORDER BY d.DT_VCTO, d.NR_DUPLICATA");
    std::vector<Boleto> lista;
    for (const db::Linha &l : db::lerEm(kArventis, sql, valores)) {
        Boleto b;
        b.NR_DUPLICATA = static_cast<qint32>(l.inteiro(u"NR_DUPLICATA"));
        // A null amount is listed as zero, and null dates become invalid QDate values.
        b.valor = l.dinheiro(u"vDUPLICATA").value_or(Dinheiro());
        b.emissao = l.data(u"DT_EM").value_or(QDate());
        b.vencimento = l.data(u"DT_VCTO").value_or(QDate());
        b.favorecido = l.texto(u"RAZAO_SOCIAL");
        b.tipoOpfi = l.texto(u"TIPO_OPFI");
        b.formaOpfi = l.texto(u"FORMA_OPFI");
        b.operacao = l.texto(u"OPERACAO_FINANCEIRA");
        b.TPD = codigoDaLinha(l, u"TPD");
        b.nomeDespesa = l.texto(u"NOME_DESPCOD");
        b.tipoRS = l.texto(u"TIPO_RS");
        b.especie = l.texto(u"ESPECIE_RS");
        lista.push_back(std::move(b));
    }
    return lista;
}

// When several expenses are linked to the bill, the lowest expense number is taken. A bill without
// a link gives nullopt.
std::optional<qint32> despesaDoBoleto(qint32 NR_DUPLICATA)
{
    const std::optional<QString> nr = texto(
        QStringLiteral("SELECT NR_despesa FROM FIN_DESPESA_RELDEBITO WHERE NR_duplicata = ? ORDER BY NR_despesa LIMIT 1"),
        {NR_DUPLICATA});
    return nr ? std::optional<qint32>(nr->toInt()) : std::nullopt;
}

// Groups the species into the party type: REVENDA gives CLIENTE, PRODUTO gives FORNECEDOR, BANCO
// stays BANCO. For a species outside the lists numero decides: true gives nullopt, false hands the
// word back unchanged.
std::optional<QString> tipoDaEspecie(const QString &especie, bool numero)
{
    if (especie == u"SERVICO" || especie == u"CONSUMO" || especie == u"PRODUTO")
        return QStringLiteral("FORNECEDOR");
    if (especie == u"REVENDA" || especie == u"USUARIO")
        return QStringLiteral("CLIENTE");
    if (especie == u"FUNCIONARIO" || especie == u"TRANSPORTADORA" || especie == u"ADMINISTRADORA"
        || especie == u"BANCO" || especie == u"EMPRESA")
        return especie;
    return numero ? std::nullopt : std::optional<QString>(especie);
}

std::optional<QString> siglaDaMoeda(const QString &moeda)
{
    // The live currency of that name before a deleted one.
    return texto(QStringLiteral("SELECT SIGLA FROM fin_moeda WHERE NOME_MOEDA = ? "
                                "ORDER BY (SIT_REG = 'E') DESC, cMO LIMIT 1"),
                 {moeda});
}

// There is no condition on SIT_REG here, so kinds no longer live are listed too.
std::vector<TipoDespesa> tiposDespesa()
{
    std::vector<TipoDespesa> tipos;
    for (const db::Linha &l : db::lerEm(kArventis, QStringLiteral("SELECT TPD, NOME_DESPCOD, CCC, CGD FROM "
                                                                   "finztr_despesa_despcod ORDER BY NOME_DESPCOD")))
        tipos.push_back(tipoDaLinha(l));
    return tipos;
}

std::optional<TipoDespesa> tipoDespesa(qint32 TPD)
{
    const db::Resultado r = db::lerEm(
        kArventis, QStringLiteral("SELECT TPD, NOME_DESPCOD, CCC, CGD FROM finztr_despesa_despcod WHERE TPD = ?"), {TPD});
    return r.vazio() ? std::nullopt : std::optional<TipoDespesa>(tipoDaLinha(r.primeira()));
}

// A name may occur more than once: a live row wins over the others, then the lowest TPD.
std::optional<TipoDespesa> tipoDespesaDoNome(const QString &nome)
{
    const db::Resultado r = db::lerEm(
        kArventis,
        QStringLiteral("SELECT TPD, NOME_DESPCOD, CCC, CGD FROM finztr_despesa_despcod WHERE NOME_DESPCOD = ? "
                       "ORDER BY (SIT_REG = 'E') DESC, TPD LIMIT 1"),
        {nome});
    return r.vazio() ? std::nullopt : std::optional<TipoDespesa>(tipoDaLinha(r.primeira()));
}

// An unknown code and a null name both give nullopt, through texto().
std::optional<QString> centroCusto(qint32 CCC)
{
    return texto(QStringLiteral("SELECT CENTRO_CUSTO FROM ADM_ESTATISTICA_CENTROCUSTO WHERE CCC = ?"), {CCC});
}

std::optional<QString> gasto(qint32 CGD)
{
    return texto(QStringLiteral("SELECT NOME_GASTO FROM finztr_despesa_gasto WHERE CGD = ?"), {CGD});
}

} // namespace arv::tesouraria::comissao
