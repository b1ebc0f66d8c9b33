/*
 * Reads and stores base values, found by code and kind, and service values, found by product. Each
 * store runs in one transaction: it locks the live row and updates it, or inserts one when none is
 * found. If the insert hits the unique index on live rows, another session got there first, so the
 * store locks that row and updates it instead. This relies on the index allowing one live row per
 * key and on the transaction staying usable after the failed insert.
 */
#include "purchasing/price_tables/tabelas_valores_dados.h"

#include "core/db/conexao.h"
#include "core/db/consulta.h"
#include "core/db/gravacao.h"
#include "core/db/leitura.h"
#include "core/db/unidade_trabalho.h"
#include "core/db/valor.h"
#include "core/text/datas.h"

namespace arv::compras::precos {

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");

// The class the service prices stored here carry, and the status the list shows.
constexpr qint32 kClasseServico = 11;
constexpr qint32 kStatusCadastrado = 884;

// The letter is part of how a row is found, so one code can hold an E row and an S row side by
// side. This E is unrelated to the 'E' of SIT_REG.
QString letra(TipoValorBase tipo)
{
    return tipo == TipoValorBase::Venda ? QStringLiteral("E") : QStringLiteral("S");
}

// An absent amount is stored as NULL, while a zero amount is stored as zero.
db::Valor dinheiroOuNulo(const std::optional<texto::Dinheiro> &v)
{
    return v ? db::Valor(v->paraBanco()) : db::Valor::nulo();
}

db::Valor usuarioOuNulo(qint32 cus)
{
    return cus > 0 ? db::Valor(cus) : db::Valor::nulo();
}

QString dataSql(QDate d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

QString horaSql(QTime t)
{
    return t.toString(QStringLiteral("HH:mm:ss"));
}

QString dinheiro(const std::optional<texto::Dinheiro> &v)
{
    return v ? v->formatar() : QString();
}

// The live base-value row of the code and kind, locked until the store commits.
std::optional<QString> travarValorBase(db::Conexao &c, const ValorBase &v)
{
    // The lock looks for FOC_VIVA = 1 while the update and the read test SIT_REG = 'E', so the two
    // marks must agree for a row found here to be changed.
    return c.valor(QStringLiteral("SELECT NR_TABVALFOC FROM FIN_TABVALFOC WHERE CODIGO = ? AND TC = ? AND "
                                  "FOC_VIVA = 1 FOR UPDATE"),
                   {v.CODIGO, letra(v.tipo)});
}

// Optional columns follow the fixed ones, each with its own leading comma, and the WHERE comes
// last. With only vOC given, the row takes the new vOC and keeps its vVDA and vSERV, so a store
// cannot blank an amount.
void alterarValorBase(db::Conexao &c, const QString &chave, const ValorBase &v, const QString &carimbo)
{
    // An amount or part number left empty keeps what the row holds; the
    // registration date is that of the last store, as the update's.
    db::Consulta q(QStringLiteral("UPDATE FIN_TABVALFOC SET TC = ?, CF_FIN = ?, DT_CADE = ?, DT_ATUA = ?, DIR = ?"),
                   {letra(v.tipo), usuarioOuNulo(v.CF_FIN), dataSql(v.data), dataSql(v.data), carimbo});
    if (v.vOC)
        q.add(QStringLiteral(", vOC = ?"), {v.vOC->paraBanco()});
    if (v.vVDA)
        q.add(QStringLiteral(", vVDA = ?"), {v.vVDA->paraBanco()});
    if (v.vSERV)
        q.add(QStringLiteral(", vSERV = ?"), {v.vSERV->paraBanco()});
    if (!v.PN_CLIENTE.isEmpty())
        q.add(QStringLiteral(", PN_CLIENTE = ?"), {v.PN_CLIENTE});
    q.add(QStringLiteral("WHERE NR_TABVALFOC = ? AND SIT_REG = 'E'"), {db::codigoOuNulo(chave)});
    c.executar(q);
}

// Called for the lock as much as for the answer: the callers test only whether a row came back,
// since the update finds it again by CODPROD.
std::optional<QString> travarValorServico(db::Conexao &c, qint32 codprod)
{
    return c.valor(QStringLiteral("SELECT NR_TABVALSERV FROM fin_tabvalserv WHERE CODPROD = ? AND SERV_VIVA = 1 "
                                  "FOR UPDATE"),
                   {codprod});
}

void alterarValorServico(db::Conexao &c, const ValorServico &v)
{
    // A change is the value alone: class, start, status and the first save's
    // audit columns stay.
    c.executar(QStringLiteral("UPDATE fin_tabvalserv SET vSERV = ?, SIT_REG = 'E' WHERE CODPROD = ? AND "
                              "SIT_REG = 'E'"),
               {v.vSERV.paraBanco(), v.CODPROD});
}

} // namespace

// An empty result means no live row; a row whose amounts are NULL still gives a ValoresBase, with
// those members empty.
std::optional<ValoresBase> lerValoresBase(const QString &codigo, TipoValorBase tipo)
{
    const db::Resultado r =
        db::lerEm(kArventis,
                  QStringLiteral("SELECT vOC, vSERV, vVDA FROM FIN_TABVALFOC WHERE CODIGO = ? AND TC = ? AND "
                                 "SIT_REG = 'E' ORDER BY NR_TABVALFOC LIMIT 1"),
                  {codigo, letra(tipo)});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return ValoresBase{l.dinheiro(u"vOC"), l.dinheiro(u"vSERV"), l.dinheiro(u"vVDA")};
}

void GRAVAR_FIN_TABVALFOC(const ValorBase &v)
{
    // Built once, ahead of the transaction, so the insert and either update write the same stamp;
    // at 14:05:09 it ends in "-14:05:09".
    const QString carimbo = texto::FORMATAR_DATA(v.data) + u'-' + horaSql(v.hora);
    db::emTransacao(kArventis, [&](db::Conexao &c) {
        if (const std::optional<QString> chave = travarValorBase(c, v)) {
            alterarValorBase(c, *chave, v, carimbo);
            return;
        }
        try {
            c.executar(QStringLiteral("INSERT INTO FIN_TABVALFOC (CODIGO, TC, vOC, vVDA, vSERV, PN_CLIENTE, CF_FIN, "
                                      "DT_CADE, DT_ATUA, DIR, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
                       {v.CODIGO, letra(v.tipo), dinheiroOuNulo(v.vOC), dinheiroOuNulo(v.vVDA),
                        dinheiroOuNulo(v.vSERV), db::textoOuNulo(v.PN_CLIENTE), usuarioOuNulo(v.CF_FIN),
                        dataSql(v.data), dataSql(v.data), carimbo});
        } catch (const db::ErroBanco &e) {
            // Another workstation added the row after this one looked: it is the
            // one changed.
            if (!db::chaveDuplicada(e, u"UX_TABVALFOC_VIVA"))
                throw;
            // This second look should find and lock the row that blocked the insert. If that row
            // is no longer live, the original error goes on.
            const std::optional<QString> chave = travarValorBase(c, v);
            if (!chave)
                throw;
            alterarValorBase(c, *chave, v, carimbo);
        }
    });
}

// Once a live row exists, only CODPROD and vSERV of v are used. Date, time, user and SPS matter
// for a first insert, where the one date fills both DT_INI and DT_EM.
void GRAVAR_FIN_TABVALSERV(const ValorServico &v)
{
    db::emTransacao(kArventis, [&](db::Conexao &c) {
        if (travarValorServico(c, v.CODPROD)) {
            alterarValorServico(c, v);
            return;
        }
        try {
            c.executar(QStringLiteral("INSERT INTO fin_tabvalserv (CODPROD, CCSP, vSERV, DT_INI, CUS, DT_EM, HR_EM, "
                                      "SPS, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
                       {v.CODPROD, kClasseServico, v.vSERV.paraBanco(), dataSql(v.data), usuarioOuNulo(v.CUS),
                        dataSql(v.data), horaSql(v.hora), v.SPS});
        } catch (const db::ErroBanco &e) {
            // Another workstation saved the product first: its row takes the value.
            if (!db::chaveDuplicada(e, u"UX_TABVALSERV_VIVA") || !travarValorServico(c, v.CODPROD))
                throw;
            alterarValorServico(c, v);
        }
    });
}

std::vector<QStringList> listarValoresServico(const QString &codigo)
{
    db::Consulta q(QStringLiteral(
        "SELECT A.CCSP, A.CODPROD, A.vSERV, A.DT_INI, A.DT_FIM, A.CUS, A.DT_EM, A.SIT_REG, A.SPS, P.CODIGO, "
        "P.NOME_PRODUTO, Z.STATUS FROM fin_tabvalserv AS A "
        "LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = A.CODPROD "
        "LEFT JOIN ztr_status AS Z ON Z.SPS = A.SPS "
        "WHERE A.SIT_REG = 'E' AND A.SPS = ?"),
                   {kStatusCadastrado});
    // The condition is on the joined product, so giving a code drops prices that have no product
    // row; without a code they stay listed, with empty code and name.
    if (!codigo.isEmpty())
        q.add(QStringLiteral("AND P.CODIGO = ?"), {codigo});
    q.add(QStringLiteral("ORDER BY A.NR_TABVALSERV"));
    std::vector<QStringList> linhas;
    // A display position counted from 1 on each call, not a key of the row.
    qint32 item = 0;
    for (const db::Linha &l : db::lerEm(kArventis, q.sql(), q.parametros())) {
        auto data = [&l](QStringView coluna) { return texto::FORMATAR_DATA(l.data(coluna).value_or(QDate())); };
        linhas.push_back({QString::number(++item), l.texto(u"CODIGO"), l.texto(u"NOME_PRODUTO"), data(u"DT_INI"),
                          data(u"DT_FIM"), dinheiro(l.dinheiro(u"vSERV")), data(u"DT_EM"), l.texto(u"STATUS")});
    }
    return linhas;
}

} // namespace arv::compras::precos
