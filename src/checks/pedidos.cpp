/*
 * Decides whether a customer order number may be entered, and whether a process step may work on a
 * customer order, a supplier order or a purchase request. The number check compares the typed text
 * with live orders and the customer's format here in code. The step checks only gather facts from
 * the database and pass them, with the step, to a rule table through aplicar. Overloads given a
 * connection work inside the caller's transaction, while the others open one for a single check,
 * so their answer can be outdated by the time of a later write.
 */
#include "checks/pedidos.h"

#include "checks/leitura_fatos.h"
#include "checks/tabelas.h"

#include "core/db/conexao.h"
#include "core/db/erro_banco.h"

namespace arv::verificacoes {

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");
// Must match the unique key's name in the database, because recusaOccDuplicada searches the
// server's error message for it.
const QString kIndiceOccViva = QStringLiteral("UX_FIN_OCC_CLIENTE_VIVA");

Veredito recusaSimples(const QString &texto)
{
    return Veredito::recusada({texto, {}, db::Aviso::Icone::Nenhum});
}

// Shared by the check before the insert and the duplicate-key path after it, so the user reads the
// same text whichever one catches the number.
Veredito occJaCadastrada()
{
    return recusaSimples(QStringLiteral("ORDEM DE CONSERTO JA CADASTRADA"));
}

// The customer's order-number format: length (0: none), prefix length, prefix.
struct FormatoOcc {
    // These defaults stand for a customer with no format row: length 0 skips both length checks
    // and prefix length 0 skips the prefix check, so any number not already in use passes.
    qint64 tamanho = 0;
    qint64 tamanhoPrefixo = 0;
    QString prefixo = QStringLiteral("NI");
};

FormatoOcc formatoDoCliente(db::Conexao &c, qint32 crs)
{
    // Several part-number rows may carry the format: a live one first, then the oldest.
    const db::Resultado r = c.consultar(QStringLiteral("SELECT QTI_OC, IC_OC, TC_OC FROM SIS_PRODUTO_PARTN WHERE CRS = ? "
                                                       "ORDER BY (SIT_REG = 'E') DESC, cPARTN LIMIT 1"),
                                        {crs});
    FormatoOcc f;
    if (r.vazio())
        return f;
    const db::Linha &l = r.primeira();
    // A null length or prefix length counts as 0, which switches off that check alone.
    f.tamanho = numero(l, u"TC_OC").value_or(0);
    f.tamanhoPrefixo = numero(l, u"QTI_OC").value_or(0);
    if (!l.nulo(u"IC_OC"))
        f.prefixo = l.texto(u"IC_OC");
    return f;
}

} // namespace

Veredito CONSISTIR_OCC(db::Conexao &conexao, const QString &occ, qint32 crs)
{
    // The duplicate check comes first, so a number already in use is reported as such even when
    // its format is wrong too. A deleted order does not block reuse of its number.
    if (conexao.valor(QStringLiteral("SELECT EXISTS (SELECT 1 FROM FIN_OCC WHERE SIT_REG = 'E' AND OCC = ? AND CRS = ?)"),
                      {occ, crs})
        == u"1")
        return occJaCadastrada();

    const FormatoOcc f = formatoDoCliente(conexao, crs);
    // Length is counted in characters of the text as typed, spaces included. With a length of 8,
    // "1234567" is refused here as too short and "123456789" below as too long.
    if (f.tamanho != 0 && occ.size() < f.tamanho)
        return recusaSimples(
            QStringLiteral("FAVOR VERIFICAR A OC DIGITADA ,MUNERO DE DIGITOS MENOR QUE O PADRÃO"));
    if (f.tamanho != 0 && occ.size() > f.tamanho)
        return recusaSimples(
            QStringLiteral("FAVOR VERIFICAR A OC DIGITADA ,MUNERO DE DIGITOS MAIOR QUE O PADRÃO"));
    // The prefix is compared only when the stored prefix length is exactly 3, and case matters:
    // with prefix "ABC", "ABC123" passes and "abc123" is refused.
    if (f.tamanhoPrefixo == 3 && occ.left(3) != f.prefixo)
        return recusaSimples(QStringLiteral("FAVOR VERIFICAR O NUMERO DIGITADO ,DEVE COMECAR COM ") + f.prefixo
                             + QStringLiteral(" ,FAVOR VERIFICAR"));
    return Veredito::aceita();
}

Veredito CONSISTIR_OCC(const QString &occ, qint32 crs)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    return CONSISTIR_OCC(c, occ, crs);
}

// The code alone is not enough, since breaking any other unique key also gives 1062; the key name
// has to appear in the message as well.
std::optional<Veredito> recusaOccDuplicada(const db::ErroBanco &erro)
{
    // 1062: duplicate entry; the server names the key it broke.
    if (erro.codigoNativo() == 1062 && erro.mensagem().contains(kIndiceOccViva, Qt::CaseInsensitive))
        return occJaCadastrada();
    return std::nullopt;
}

Veredito CONSISTIR_OCC_ESTORNO(db::Conexao &conexao, qint32 nrOcc, qint32 pse)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT SPS FROM FIN_OCC WHERE NR_OCC = ? FOR UPDATE"), {nrOcc});
    return aplicar(tabelaOccEstorno(), pse, fatosDoStatus(r));
}

Veredito CONSISTIR_OCC_ESTORNO(qint32 nrOcc, qint32 pse)
{
    // By key and whatever the row state: a deleted order is still judged by its status.
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    const db::Resultado r = c.consultar(QStringLiteral("SELECT SPS FROM FIN_OCC WHERE NR_OCC = ?"), {nrOcc});
    return aplicar(tabelaOccEstorno(), pse, fatosDoStatus(r));
}

// The left join keeps an order that has no links, with a null status, apart from an order that
// does not exist, which gives no row. With links 10 (live) and 12 (deleted) the status comes from
// 10; with both live, from 12.
Veredito CONSISTIR_STATUS_OCF(db::Conexao &conexao, qint32 nrOcf, qint32 pse)
{
    // The order's status is its links'; they move together, and a live link, then
    // the latest supplier order, speaks when they do not. Read under a shared lock:
    // the last committed state, waiting for a decision still being written.
    const db::Resultado r = conexao.consultar(QStringLiteral("SELECT A.SIT_REG, B.SPS FROM FIN_OCF AS A "
                                                             "LEFT JOIN COMPRA_PCFOR_OCF AS B ON B.NR_OCF = A.NR_OCF "
                                                             "WHERE A.NR_OCF = ? "
                                                             "ORDER BY (B.SIT_REG = 'E') DESC, B.NR_PCFOR DESC LIMIT 1 "
                                                             "LOCK IN SHARE MODE"),
                                              {nrOcf});
    Fatos f = fatosDoStatus(r);
    // The row state is the order's own, from FIN_OCF, even though the status beside it comes from
    // the link.
    f.definir(Campo::SituacaoRegistro, r.vazio() ? std::nullopt : letra(r.primeira(), u"SIT_REG"));
    if (!r.vazio()) {
        const bool comStatus = !r.primeira().nulo(u"SPS");
        // Read by a separate plain select so that the shared lock above does not extend to the
        // status table. The text is empty when there is no status or the status has no row there.
        f.definirTexto(QStringLiteral("STATUS"),
                       comStatus ? conexao.valor(QStringLiteral("SELECT STATUS FROM ztr_status WHERE SPS = ?"),
                                                 {r.primeira().texto(u"SPS")})
                                       .value_or(QString())
                                 : QString());
    }
    return aplicar(tabelaStatusOcf(), pse, f);
}

Veredito CONSISTIR_STATUS_OCF(qint32 nrOcf, qint32 pse)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    return CONSISTIR_STATUS_OCF(c, nrOcf, pse);
}

// Unlike CONSISTIR_STATUS_OCF, this takes the status from the order's own row and ignores the
// links.
Veredito CONSISTIR_ESTORNO_OCF(db::Conexao &conexao, qint32 nrOcf, qint32 pse)
{
    // A locking read sees what another workstation committed while this one waited
    // for the lock; the status text is read apart so the status table stays unlocked.
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT SIT_REG, SPS FROM FIN_OCF WHERE NR_OCF = ? FOR UPDATE"), {nrOcf});
    Fatos f = fatosDoStatus(r);
    f.definir(Campo::SituacaoRegistro, r.vazio() ? std::nullopt : letra(r.primeira(), u"SIT_REG"));
    if (!r.vazio() && !r.primeira().nulo(u"SPS"))
        f.definirTexto(QStringLiteral("STATUS"),
                       conexao.valor(QStringLiteral("SELECT STATUS FROM ztr_status WHERE SPS = ?"),
                                     {r.primeira().texto(u"SPS")})
                           .value_or(QString()));
    return aplicar(tabelaEstornoOcf(), pse, f);
}

// The step comes first here but last in the order checks; all these arguments are qint32, so a
// swapped call still compiles. A deleted request gives no row, just like an unknown number.
Veredito CONSISTIR_SOLICITACAO_COMPRA(db::Conexao &conexao, qint32 pse, qint32 idtScpra, qint32 nrScpra)
{
    db::Consulta q(QStringLiteral("SELECT A.SPS, Z.STATUS FROM COMPRA_SCPRA AS A "
                                  "LEFT JOIN ztr_status AS Z ON Z.SPS = A.SPS "
                                  "WHERE A.SIT_REG = 'E' AND A.NR_SCPRA = ?"),
                   {nrScpra});
    // The condition is appended to the end of the statement, so the WHERE clause has to remain its
    // last part.
    if (idtScpra != kQualquerTipoSolicitacao)
        q.add(QStringLiteral("AND A.IDtSCPRA = ?"), {idtScpra});
    return aplicar(tabelaSolicitacaoCompra(), pse, fatosDoStatus(conexao.consultar(q)));
}

Veredito CONSISTIR_SOLICITACAO_COMPRA(qint32 pse, qint32 idtScpra, qint32 nrScpra)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    return CONSISTIR_SOLICITACAO_COMPRA(c, pse, idtScpra, nrScpra);
}

} // namespace arv::verificacoes
