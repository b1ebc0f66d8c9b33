// The collections desk's title detail and protest writers.

#include "finance/postings/collections/dcc_protesto.h"

#include "core/db/conexao.h"
#include "core/db/passo_atual.h"
#include "core/db/relogio.h"
#include "core/db/unidade_trabalho.h"
#include "core/records/tipos_parte.h"
#include "finance/ledger/cadeia_baixa.h"
#include "finance/ledger/recusa.h"
#include "finance/ledger/valores.h"

#include <utility>

namespace arv::lancamentos::dcc {

namespace v = arv::lancamentos::valores;
using detalhe::Recusa;
using texto::Dinheiro;

namespace {

// The party types that name a drawer; any other type has none. Each type's
// register is the party-type map's.
constexpr qint32 kTiposSacador[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 17, 18, 23, 24, 25, 26, 100};

db::Conexao abrir()
{
    return detalhe::abrirArventis();
}

} // namespace

// The name returned here becomes part of a statement's text in lerDuplicata, so the fixed list
// decides first and the map is asked only afterwards. Type 11 reaches the map; type 12 comes back
// empty without asking it, and the bill is then shown without a drawer.
QString registroDoSacador(qint32 idtRS)
{
    for (const qint32 t : kTiposSacador)
        if (t == idtRS)
            return db::tabelaDoTipoRS(idtRS);
    return {};
}

// Whether the bill may be shown is judged by its payable's SIT_REG, not by its own. protestar
// tests the bill's own, so a bill read here can still be refused there.
std::optional<TituloDetalhe> lerDuplicata(std::optional<qint64> numero)
{
    db::Conexao c = abrir();
    // The condition on E also drops the rows the left join fills with nulls, so a bill whose
    // payable does not exist is not found.
    QString sql = QStringLiteral(
        "SELECT D.NR_DUPLICATA, D.NR_DESPESA, D.NR_PAR, D.DT_VCTO, D.vDUPLICATA, D.vORIG, D.vDesc, D.vAcre, "
        "D.DT_DUPLI, D.DT_EM, D.DT_PPGTO, D.OBSERVACAO, E.IDtRS, E.cRS, E.DOCUMENTO "
        "FROM FIN_DESPESA_DUPLICATA D LEFT JOIN FIN_DESPESA E ON E.NR_DESPESA = D.NR_DESPESA "
        "WHERE E.SIT_REG = 'E'");
    db::Parametros p;
    if (numero) {
        sql += QStringLiteral(" AND D.NR_DUPLICATA = ?");
        p.push_back(*numero);
    }
    // Without a number there is no order either, so the bill returned is whichever the database
    // gives first.
    sql += QStringLiteral(" LIMIT 1");
    const db::Resultado r = c.consultar(sql, p);
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    TituloDetalhe t;
    t.numero = l.numero(u"NR_DUPLICATA");
    t.lancamento = l.numero(u"NR_DESPESA");
    t.NR_PAR = l.texto(u"NR_PAR");
    // A null date becomes an invalid QDate, while the amounts stay optional, so a null amount can
    // still be told from zero.
    t.DT_VCTO = l.data(u"DT_VCTO").value_or(QDate());
    t.valor = l.dinheiro(u"vDUPLICATA");
    t.vOrig = l.dinheiro(u"vORIG");
    t.vDesc = l.dinheiro(u"vDesc");
    t.vAcre = l.dinheiro(u"vAcre");
    t.DT_DUPLI = l.data(u"DT_DUPLI").value_or(QDate());
    t.DT_EM = l.data(u"DT_EM").value_or(QDate());
    t.DT_PPGTO = l.data(u"DT_PPGTO").value_or(QDate());
    t.OBSERVACAO = l.texto(u"OBSERVACAO");
    t.DOCUMENTO = l.texto(u"DOCUMENTO");
    // The drawer takes a second read because its table depends on the type in the row just read.
    // Without a type, a code or a register the read is skipped and sacador stays empty, as it does
    // when the register has no such party.
    const std::optional<qint64> idt = l.numero(u"IDtRS");
    const std::optional<qint64> crs = l.numero(u"cRS");
    const QString registro = idt ? registroDoSacador(static_cast<qint32>(*idt)) : QString();
    if (!registro.isEmpty() && crs) {
        // The table name comes from the fixed list above, never from input.
        const db::Resultado n =
            c.consultar(QStringLiteral("SELECT RAZAO_SOCIAL FROM %1 WHERE CRS = ? LIMIT 1").arg(registro), {*crs});
        t.sacador = n.vazio() ? std::optional<QString>() : n.primeira().campo(u"RAZAO_SOCIAL");
    }
    return t;
}

// Here the invoice's own SIT_REG decides. DT_DUPLI, DOCUMENTO and sacador are not read and keep
// their empty defaults.
std::optional<TituloDetalhe> lerFatura(qint64 numero)
{
    db::Conexao c = abrir();
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT NR_FATURA, NR_RECEITA, NR_PAR, DT_VCTO, vFATURA, vOrig, vDESC, vACRE, DT_EM, DT_PPGTO, "
                       "OBSERVACAO FROM fin_receita_fatura WHERE NR_FATURA = ? AND SIT_REG = 'E'"),
        {numero});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    TituloDetalhe t;
    t.numero = l.numero(u"NR_FATURA");
    t.lancamento = l.numero(u"NR_RECEITA");
    t.NR_PAR = l.texto(u"NR_PAR");
    t.DT_VCTO = l.data(u"DT_VCTO").value_or(QDate());
    t.valor = l.dinheiro(u"vFATURA");
    t.vOrig = l.dinheiro(u"vOrig");
    t.vDesc = l.dinheiro(u"vDESC");
    t.vAcre = l.dinheiro(u"vACRE");
    t.DT_EM = l.data(u"DT_EM").value_or(QDate());
    t.DT_PPGTO = l.data(u"DT_PPGTO").value_or(QDate());
    t.OBSERVACAO = l.texto(u"OBSERVACAO");
    return t;
}

// Side and step must agree: 4207 with a payable gives nothing, and protestar then returns its
// notice before reading the title.
std::optional<qint32> statusDoProtesto(Lado lado, qint32 passo)
{
    if (lado == Lado::Receber && passo == PASSO_PROTESTO_RECEITA)
        return 798;
    if (lado == Lado::Receber && passo == PASSO_STATUS_RECEITA)
        return 799;
    if (lado == Lado::Pagar && passo == PASSO_PROTESTO_DESPESA)
        return 733;
    return std::nullopt;
}

// A bill protested at 733 lies above its limit of 731 and cannot be protested again. An invoice at
// 798 is still within its limit, so step 4208 can take it on to 799, after which neither step
// accepts it.
qint32 statusMaximoProtesto(Lado lado)
{
    return lado == Lado::Receber ? 798 : statusMaximoDuplicata(PASSO_PROTESTO_DESPESA);
}

// The collections desk, whose writers' tags ("F-0054-000nn") a failed protest carries.
constexpr qint32 kFormDcc = 54;

db::Aviso avisoSemStatusProtesto()
{
    return {QStringLiteral("Este Processo Não Define o Status do Protesto !! O Protesto Não Foi Gravado"),
            QStringLiteral("ATENÇÃO"), db::Aviso::Icone::Exclamacao};
}

ResultadoProtesto protestar(db::Conexao &c, const Protesto &p, const db::Sessao &s)
{
    // Worked out afresh for each protest: a step without a status writes nothing.
    const std::optional<qint32> sps = statusDoProtesto(p.lado, p.passo);
    if (!sps) {
        ResultadoProtesto r;
        r.aviso = avisoSemStatusProtesto();
        return r;
    }
    const bool pagar = p.lado == Lado::Pagar;
    // Narrowed for the refusal notices alone; the statements bind the full p.titulo.
    const auto titulo = static_cast<qint32>(p.titulo);
    // Kept outside the unit so that the step marked last is still known to comPassos once the unit
    // has been left by an exception.
    db::PassoAtual passo;
    const auto unidade = [&](db::Conexao &cx) {
        passo = {};
        // The row stays locked until the transaction ends, so a second protest of the same title
        // waits and then sees the status written by the first. SIT_REG is read rather than
        // filtered, and a missing title and one not live get the same refusal.
        const db::Resultado t = cx.consultar(
            pagar ? QStringLiteral("SELECT vDUPLICATA AS VALOR, DT_VCTO, SPS, SIT_REG FROM FIN_DESPESA_DUPLICATA "
                                   "WHERE NR_DUPLICATA = ? FOR UPDATE")
                  : QStringLiteral("SELECT vFATURA AS VALOR, DT_VCTO, SPS, SIT_REG FROM FIN_RECEITA_FATURA "
                                   "WHERE NR_FATURA = ? FOR UPDATE"),
            {p.titulo});
        if (t.vazio() || t.primeira().texto(u"SIT_REG") != u"E")
            throw Recusa{avisoTituloRecusado(p.lado, {titulo, false})};
        // A title with a null status passes this check.
        const std::optional<qint64> atual = t.primeira().numero(u"SPS");
        // Protested already at this status (an invoice on 4207 again): nothing to protest.
        if (atual && (*atual > statusMaximoProtesto(p.lado) || *atual == *sps))
            throw Recusa{avisoTituloRecusado(p.lado, {titulo, true})};

        ResultadoProtesto r;
        r.SPS = *sps;
        // A null value counts as zero, leaving the costs alone as the protest value. With 1000,00
        // owed and costs of 45,50 it is 1045,50.
        r.saldo = t.primeira().dinheiro(u"VALOR").value_or(Dinheiro());
        r.valorProtesto = r.saldo + p.custas;
        const QDate vencimento = t.primeira().data(u"DT_VCTO").value_or(QDate());
        // Read once, so that DT_EM and HR_EM belong to the same instant even around midnight.
        const QDateTime agora = db::agora();
        db::MarcaDoPasso no(passo);
        no.marcar(12, "GRAVAR_FIN_DCC_PROTESTO");
        // The number of the side not protested is stored as 0, not null. DT_VCTO keeps the due
        // date read above, which on 4217 the bill itself loses to the deadline further down.
        cx.executar(QStringLiteral("INSERT INTO fin_dcc_protesto (IDtProtesto, cNatTit, cEndosso, NR_DUPLICATA, "
                                   "NR_FATURA, vSaldo, DT_VCTO, vCustas, vProtesto, DT_PL, CUS, DT_EM, HR_EM, SPS, "
                                   "SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
                    {v::codigo(p.IDtProtesto), v::codigo(p.cNatTit), v::codigo(p.cEndosso),
                     pagar ? db::Valor(p.titulo) : db::Valor(0), pagar ? db::Valor(0) : db::Valor(p.titulo),
                     v::dinheiro(r.saldo), v::data(vencimento), v::dinheiro(p.custas), v::dinheiro(r.valorProtesto),
                     v::data(p.prazo), v::usuario(s), v::data(agora.date()),
                     agora.time().toString(QStringLiteral("HH:mm:ss")), *sps});
        // Taken before any other statement runs on this connection, as the id belongs to the
        // latest insert.
        r.nProtesto = static_cast<qint32>(cx.ultimoId());
        no.soltar();

        // The protested title takes its new status under its own writer.
        if (pagar)
            no.marcar(11, "GRAVAR_FIN_DESPESA_DUPLICATA");
        else
            no.marcar(9, "GRAVAR_FIN_RECEITA_FATURA");
        // On 4217 the bill is rewritten as well: the 1000,00 moves to vOrig, the 45,50 to vAcre,
        // vDUPLICATA becomes 1045,50 and the deadline replaces the due date. An invoice changes
        // only its status.
        qint64 alteradas = 0;
        if (!pagar)
            alteradas = cx.executar(QStringLiteral("UPDATE FIN_RECEITA_FATURA SET SPS = ?, SIT_REG = 'E' "
                                                   "WHERE NR_FATURA = ? AND SIT_REG = 'E'"),
                                    {*sps, p.titulo});
        else if (p.passo == PASSO_PROTESTO_DESPESA)
            alteradas = cx.executar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET vOrig = ?, vAcre = ?, "
                                                   "vDUPLICATA = ?, DT_VCTO = ?, SPS = ?, SIT_REG = 'E' "
                                                   "WHERE NR_DUPLICATA = ? AND SIT_REG = 'E'"),
                                    {v::dinheiro(r.saldo), v::dinheiro(p.custas), v::dinheiro(r.valorProtesto),
                                     v::data(p.prazo), *sps, p.titulo});
        else
            alteradas = cx.executar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET SPS = ?, SIT_REG = 'E' "
                                                   "WHERE NR_DUPLICATA = ? AND SIT_REG = 'E'"),
                                    {*sps, p.titulo});
        no.soltar();
        // Throwing, rather than returning, also undoes the protest row inserted above.
        if (alteradas < 1)
            throw Recusa{avisoTituloRecusado(p.lado, {titulo, false})};
        r.gravado = true;
        return r;
    };
    return db::comPassos(kFormDcc, passo, [&] { return detalhe::comRecusa<ResultadoProtesto>(c, unidade); });
}

ResultadoProtesto protestar(const Protesto &p, const db::Sessao &s)
{
    db::Conexao c = abrir();
    return protestar(c, p, s);
}

// protestar does not call this, so the caller has to. It runs on the caller's connection and
// belongs to whatever transaction is open there.
bool GRAVAR_SIS_RS_CLIENTE(db::Conexao &c, qint32 crs)
{
    return c.executar(QStringLiteral("UPDATE CLIENTE SET tipocredcli = 'PROTESTADO', LIMITECREDITO = 0 "
                                     "WHERE CRS = ? AND SIT_REG = 'E'"),
                      {crs})
        > 0;
}

} // namespace arv::lancamentos::dcc
