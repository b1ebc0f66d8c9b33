/*
 * Reads what the transport-expense screen shows and counts how far a new expense resembles those
 * already stored for the same party. The look-ups are independent of each other, and those
 * returning an optional give none when no row matches. The duplicate check takes two steps:
 * despesasDaParte loads the party's live expenses with their note details, then
 * contarCoincidencias compares them in memory with the one being entered.
 */
#include "purchasing/freight/transporte_despesa_dados.h"

#include "core/db/conexao.h"
#include "core/db/configuracao.h"
#include "core/db/leitura.h"
#include "core/db/resultado.h"
#include "finance/ledger/valores.h"

#include <map>

namespace arv::compras::transporte {

namespace {

using lancamentos::valores::codigoDaLinha;

const QString kArventis = QStringLiteral("ARVENTIS");

} // namespace

// Currencies without a name are left out. The second sort key keeps currencies of the same name in
// a fixed order.
std::vector<Moeda> moedas()
{
    std::vector<Moeda> r;
    for (const db::Linha &l :
         db::lerEm(kArventis, QStringLiteral("SELECT cMO, NOME_MOEDA, SIGLA FROM fin_moeda WHERE SIT_REG = 'E' "
                                             "AND NOME_MOEDA IS NOT NULL ORDER BY NOME_MOEDA, cMO")))
        r.push_back({static_cast<qint32>(l.inteiro(u"cMO")), l.texto(u"NOME_MOEDA"), l.texto(u"SIGLA")});
    return r;
}

std::optional<Moeda> moedaDoNome(const QString &nome)
{
    // When several live currencies share the name, the lowest cMO is taken, the one moedas() lists
    // first among them.
    const db::Resultado r = db::lerEm(kArventis,
                                      QStringLiteral("SELECT cMO, NOME_MOEDA, SIGLA FROM fin_moeda WHERE NOME_MOEDA = ? "
                                                     "AND SIT_REG = 'E' ORDER BY cMO LIMIT 1"),
                                      {nome});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return Moeda{static_cast<qint32>(l.inteiro(u"cMO")), l.texto(u"NOME_MOEDA"), l.texto(u"SIGLA")};
}

qint32 tipoDespesa(const QString &nome)
{
    // The shared look-up: a live type before a deleted one of the same name.
    return db::OBTER_CODIGO(nome, QStringLiteral("fin_despesa_idtipo"), QStringLiteral("DESPESA"),
                            QStringLiteral("IDtDESPESA"));
}

std::optional<qint32> despesaDaDuplicata(qint32 nrDuplicata)
{
    // A bill may have several links, and the first usable one counts: with link 40 deleted and 41
    // and 42 live, the expense of 41 is returned. A NULL SIT_REG also fails the <> test, so such a
    // link is skipped.
    const db::Resultado r = db::lerEm(kArventis,
                                      QStringLiteral("SELECT NR_DESPESA FROM FIN_DESPESA_RELDEBITO WHERE NR_DUPLICATA = ? "
                                                     "AND SIT_REG <> 'X' AND NR_DESPESA IS NOT NULL "
                                                     "ORDER BY NR_RELDEBITO LIMIT 1"),
                                      {nrDuplicata});
    if (r.vazio())
        return std::nullopt;
    return static_cast<qint32>(r.primeira().inteiro(u"NR_DESPESA"));
}

// The expense codes of the purchasing side (finztr_despesa_despcod), as the
// supplier-order screens read them.
std::optional<CodigoDespesa> codigoDespesa(qint32 tpd)
{
    // Absence has two levels: no row gives nullopt, while a row found may still have empty fields.
    // Callers must test both before passing CCC to centroCusto or CGD to nomeGasto.
    const db::Resultado r = db::lerEm(
        kArventis, QStringLiteral("SELECT NOME_DESPCOD, CCC, cGD FROM finztr_despesa_despcod WHERE TPD = ?"),
        {tpd});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return CodigoDespesa{l.campo(u"NOME_DESPCOD"), codigoDaLinha(l, u"CCC"), codigoDaLinha(l, u"cGD")};
}

std::optional<QString> centroCusto(qint32 ccc)
{
    const db::Resultado r = db::lerEm(
        kArventis, QStringLiteral("SELECT CENTRO_CUSTO FROM ADM_ESTATISTICA_CENTROCUSTO WHERE CCC = ?"), {ccc});
    if (r.vazio())
        return std::nullopt;
    return r.primeira().texto(u"CENTRO_CUSTO");
}

std::optional<QString> nomeGasto(qint32 cgd)
{
    const db::Resultado r =
        db::lerEm(kArventis, QStringLiteral("SELECT NOME_GASTO FROM finztr_despesa_gasto WHERE CGD = ?"), {cgd});
    if (r.vazio())
        return std::nullopt;
    return r.primeira().texto(u"NOME_GASTO");
}

// Maps a party kind by exact, case-sensitive match: "SERVICO" gives "FORNECEDOR", "REVENDA" gives
// "CLIENTE", and "BANCO" stays "BANCO".
QString tipoDaEspecie(const QString &especie)
{
    static const QStringList fornecedor = {QStringLiteral("SERVICO"), QStringLiteral("C-CONSUMO"),
                                           QStringLiteral("PRODUTO")};
    static const QStringList cliente = {QStringLiteral("REVENDA"), QStringLiteral("USUARIO")};
    static const QStringList proprios = {QStringLiteral("FUNCIONARIO"), QStringLiteral("TRANSPORTADORA"),
                                         QStringLiteral("ADMINISTRADORA"), QStringLiteral("BANCO"),
                                         QStringLiteral("EMPRESA")};
    if (fornecedor.contains(especie))
        return QStringLiteral("FORNECEDOR");
    if (cliente.contains(especie))
        return QStringLiteral("CLIENTE");
    if (proprios.contains(especie))
        return especie;
    return QString();
}

std::vector<DespesaDaParte> despesasDaParte(const QString &razaoSocial)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    std::vector<DespesaDaParte> r;
    // Maps an expense number to its position in r. Positions stay valid while the vector grows,
    // which pointers to its elements would not.
    std::map<qint32, size_t> porNumero;
    for (const db::Linha &l :
         c.consultar(QStringLiteral("SELECT NR_DESPESA, vDESPESA, DT_VCTO, OPERACAO_FINANCEIRA FROM FIN_DESPESA "
                                    "WHERE RAZAO_SOCIAL = ? AND SIT_REG = 'E' ORDER BY NR_DESPESA"),
                     {razaoSocial})) {
        DespesaDaParte d;
        d.NR_DESPESA = static_cast<qint32>(l.inteiro(u"NR_DESPESA"));
        d.valor = l.dinheiro(u"vDESPESA").value_or(texto::Dinheiro());
        d.vencimento = l.data(u"DT_VCTO").value_or(QDate());
        d.operacao = l.texto(u"OPERACAO_FINANCEIRA");
        // The size before push_back is the index the new element will get.
        porNumero.emplace(d.NR_DESPESA, r.size());
        r.push_back(d);
    }
    if (r.empty())
        return r;
    // The detail row of each expense (its first live one), in one read.
    std::map<qint32, bool> lido;
    for (const db::Linha &l : c.consultar(
             QStringLiteral("SELECT D.NR_DESPESA, D.DT_NFS, D.DT_NOTACONSUMO, D.NR_NFS, D.NOTA_CONSUMO "
                            "FROM FIN_DESPESA_RELDADOS D JOIN FIN_DESPESA E ON E.NR_DESPESA = D.NR_DESPESA "
                            "WHERE E.RAZAO_SOCIAL = ? AND E.SIT_REG = 'E' AND D.SIT_REG = 'E' "
                            "ORDER BY D.NR_DESPESA, D.ARV_ID"),
             {razaoSocial})) {
        const qint32 nr = static_cast<qint32>(l.inteiro(u"NR_DESPESA"));
        // Rows come ordered by ARV_ID within each expense, so the first one seen is the one used.
        // It counts as read even if its fields are NULL; a later row does not fill the gaps.
        if (lido[nr])
            continue;
        lido[nr] = true;
        const auto it = porNumero.find(nr);
        // The two reads are separate statements, so the second can return an expense that the
        // first did not.
        if (it == porNumero.end())
            continue;
        DespesaDaParte &d = r[it->second];
        if (!l.nulo(u"DT_NFS"))
            d.notaData = l.data(u"DT_NOTACONSUMO").value_or(QDate());
        // A note given without its number has none to match, not an empty one.
        if (l.nulo(u"NR_NFS"))
            d.notaNumero = QStringLiteral("0");
        else if (!l.nulo(u"NOTA_CONSUMO"))
            d.notaNumero = l.texto(u"NOTA_CONSUMO");
    }
    return r;
}

// Counts each criterion on its own, so one stored expense can raise all five. With stored expenses
// of 100,00 due on 10 May and 100,00 without a due date, a new one of 100,00 due on 10 May gives
// valor 2 and vencimento 1.
Coincidencias contarCoincidencias(const std::vector<DespesaDaParte> &guardadas, const DespesaDigitada &nova)
{
    Coincidencias c;
    for (const DespesaDaParte &d : guardadas) {
        // Has no guard: a stored NULL value was read as 0 and matches an entered 0.
        if (d.valor == nova.valor)
            ++c.valor;
        // Two missing dates compare equal in Qt, so without isValid() an entry with no due date
        // would match every stored expense lacking one. The note date needs the same guard.
        if (d.vencimento.isValid() && d.vencimento == nova.vencimento)
            ++c.vencimento;
        if (d.notaData.isValid() && d.notaData == nova.notaData)
            ++c.notaData;
        // Only the typed number is trimmed. Typing "0" matches the expenses whose detail row has
        // no NR_NFS.
        if (d.notaNumero && *d.notaNumero == nova.notaNumero.trimmed())
            ++c.notaNumero;
        if (d.operacao == nova.operacao)
            ++c.operacao;
    }
    return c;
}

} // namespace arv::compras::transporte
