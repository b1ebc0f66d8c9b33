/*
 * Reads, saves, restricts and releases a supplier's finance record. One wide SELECT fills the
 * screen's record, while saving, notifying and releasing each run in one transaction that locks
 * the live supplier row before any check or write. The status in SPS ties them together: a save
 * moves 834 on to 835, a notification sets 836, and a release takes 836 back to 835. The small
 * writers take the connection of the transaction already open, so they belong inside one of those
 * bodies and after the lock. Refusals are returned as values before the first write.
 */
#include "finance/registrations/party_finance/ficha_fornecedor_dados.h"

#include "core/db/conexao.h"
#include "core/db/passo_gravacao.h"
#include "core/db/relogio.h"
#include "core/db/sessao.h"
#include "core/db/unidade_trabalho.h"

#include <QDate>
#include <QTime>

namespace arv::cadastros {

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");
// The supplier finance record screen.
constexpr qint32 kFormularioFornecedor = 211;
// The notification's row and the supplier's status write, as the error registry
// knows them.
constexpr int kGravarNotificacao = 41;
constexpr int kEscreverStatus = 48;
const QString kNomeNotificacao = QStringLiteral("GRAVAR_SIS_RS_FORNECEDOR_FISCAL_NOTIFICADO");
const QString kNomeStatus = QStringLiteral("ATUALIZAR_STATUS_ARVENTIS");

// An empty choice becomes SQL NULL, so a term cleared on the screen also clears its column. A code
// of 0 is a value and is written as 0.
db::Valor codigoOuNulo(const std::optional<qint32> &c)
{
    return c ? db::Valor(*c) : db::Valor::nulo();
}

// A session without a positive user code writes NULL. The readers reach the user's name by LEFT
// JOIN, so such a row is still read, only without a name.
db::Valor usuario(const db::Sessao &s)
{
    return s.CUS > 0 ? db::Valor(s.CUS) : db::Valor::nulo();
}

// Live terms only: terms deleted on the record are not the supplier's any more.
QString juncoesLado(const QString &tabela, const QString &t, const QString &p)
{
    // The SIT_REG test belongs in the ON clause: a supplier with deleted terms, or none, still
    // comes back with these columns NULL. In the WHERE clause the same test would drop the whole
    // supplier from the result.
    return QStringLiteral(" LEFT JOIN ") + tabela + QStringLiteral(" AS ") + t + QStringLiteral(" ON ") + t
        + QStringLiteral(".CRS = A.CRS AND ") + t + QStringLiteral(".SIT_REG = 'E'") + juncoesOperacaoGuardada(t, p);
}

// The prefix must be the one given to colunasOperacaoGuardada in the SELECT: "C_" reads C_OPFI,
// C_TPAR and so on from the purchase side, "S_" the service side.
LadoPagamentoFornecedor lerLado(const db::Linha &l, const QString &p)
{
    LadoPagamentoFornecedor r;
    lerOperacaoGuardada(l, p, r);
    return r;
}

// Locks the live supplier row; its status, or nothing when there is no live supplier.
std::optional<db::Campo> travarFornecedor(db::Conexao &c, qint32 crs)
{
    // FOR UPDATE holds the row until the transaction ends. A second workstation acting on the same
    // supplier waits here and then reads the status the first one left, so a check made after this
    // call still holds when the write follows.
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT SPS FROM SIS_RS_FORNECEDOR WHERE CRS = ? AND SIT_REG = 'E' FOR UPDATE"), {crs});
    if (r.vazio())
        return std::nullopt;
    // Two levels of empty: no outer value means no live supplier, an empty inner field means a
    // live supplier whose SPS is NULL. Callers test the outer one first.
    return r.primeira().campo(u"SPS");
}

db::Verificacao fornecedorNaoLocalizado()
{
    return db::Verificacao::recusada(
        {QStringLiteral("POR FAVOR VERIFIQUE-CADASTRO DO FORNECEDOR NÃO FOI LOCALIZADO"), QString(), db::Aviso::Icone::Nenhum});
}

// The upsert depends on a unique key on CRS in both tables; without it each save would add a row.
// Saving TPAR 3 over a stored 2 leaves one row with TPAR 3 and the first save's CUS, DT_EM and
// HR_EM. The table name is joined into the SQL text, so pass only constants.
void gravarTermosLado(db::Conexao &c, const QString &tabela, qint32 crs, const TermosLadoFornecedor &t,
                      const db::Sessao &s, const QString &data, const QString &hora)
{
    // Every save writes the four terms as the screen holds them; the stamp stays that of
    // the insert. Deleted terms are not shown, so terms saved over them are new ones,
    // and live again.
    c.executar(QStringLiteral("INSERT INTO ") + tabela
                   + QStringLiteral(" (CRS, OPFI, fOPFI, TPAR, pOPFI, CUS, DT_EM, HR_EM, SIT_REG) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'E') ON DUPLICATE KEY UPDATE OPFI = VALUES(OPFI), "
                                    "fOPFI = VALUES(fOPFI), TPAR = VALUES(TPAR), pOPFI = VALUES(pOPFI), SIT_REG = 'E'"),
               {crs, codigoOuNulo(t.OPFI), codigoOuNulo(t.fOPFI), codigoOuNulo(t.TPAR), codigoOuNulo(t.pOPFI),
                usuario(s), data, hora});
}

void GRAVAR_SIS_RS_FORNECEDOR_FIN_AQUISICAO(db::Conexao &c, qint32 crs, const RegistroFornecedor &r,
                                           const db::Sessao &s, const QString &data, const QString &hora)
{
    gravarTermosLado(c, QStringLiteral("SIS_RS_FORNECEDOR_FIN_AQUISICAO"), crs, r.compra, s, data, hora);
}

void GRAVAR_SIS_RS_FORNECEDOR_FIN_SERVICO(db::Conexao &c, qint32 crs, const RegistroFornecedor &r,
                                         const db::Sessao &s, const QString &data, const QString &hora)
{
    gravarTermosLado(c, QStringLiteral("SIS_RS_FORNECEDOR_FIN_SERVICO"), crs, r.servico, s, data, hora);
}

// Only the first ten characters are parsed, so "2024-03-05 00:00:00" shows as "05/03/2024". A text
// that is no valid date, such as "0000-00-00", is shown as stored instead of vanishing.
QString dataTela(const db::Campo &d)
{
    if (!d)
        return QString();
    const QDate x = QDate::fromString(d->left(10), QStringLiteral("yyyy-MM-dd"));
    return x.isValid() ? x.toString(QStringLiteral("dd/MM/yyyy")) : *d;
}

// Cutting to eight characters drops fractions of a second: "14:07:09.500" shows as "14:07:09".
// Text that does not parse is returned unchanged.
QString horaTela(const db::Campo &h)
{
    if (!h)
        return QString();
    const QTime x = QTime::fromString(h->left(8), QStringLiteral("HH:mm:ss"));
    return x.isValid() ? x.toString(QStringLiteral("HH:mm:ss")) : *h;
}

} // namespace

// The result is only a target. gravarFichaFornecedor applies it to a supplier at 834 alone, so
// step 1325 on a supplier at 840 yields 835 here and still changes no row.
std::optional<qint32> statusDoPasso(qint32 pse)
{
    switch (pse) {
    case kPseFornecedorIncluir:
    case kPseFornecedorManter:
    case kPseFornecedorLiberar: return SPS_FORNECEDOR_CADASTRO_COMPRA;
    case kPseFornecedorNotificar: return SPS_FORNECEDOR_RESTRICAO_FINANCEIRO;
    default: return std::nullopt;
    }
}

// The legal name is tested first, so a branch without one shows nothing even when its branch name
// is filled. A branch whose branch name is NULL shows an empty text and does not fall back to the
// legal name.
QString FichaFornecedor::nomeMostrado() const
{
    if (!razaoSocial)
        return QString();
    if (cadastro.value_or(QString()) == u"FILIAL")
        return nomeFilial.value_or(QString());
    return *razaoSocial;
}

// The supplier as the search lists it: one deleted since is not read.
std::optional<FichaFornecedor> lerFichaFornecedor(qint32 crs)
{
    // Both terms tables have the same column names, so each side gets its own table alias and
    // result prefix: AQ.OPFI returns as C_OPFI and SV.OPFI as S_OPFI. CodigoPrazo::Guardado keeps
    // the stored term code visible even when the catalogue has no row for it. LIMIT 1 keeps a
    // single row should a joined table match more than once.
    const QString sql =
        QStringLiteral("SELECT ") + colunasCadastroParte()
        + QStringLiteral(", FIN.CRS AS FIN_CRS, FIN.PAFCF, FIN.OBS_AFCF, U1.NOME AS NOME_AFCF, FIN.DT_ATUA, "
                         "FIN.HR_ATUA, U2.NOME AS NOME_ENVIO, FIN.DT_ENVIO, FIN.HR_ENVIO, FIN.PAD, N.OBS_NOTIFICA, "
                         "U3.NOME AS NOME_NTF, N.DT_INI, N.HR_INI, N.OBS_LIBERAR, U4.NOME AS NOME_DNT, N.DT_FIN, "
                         "N.HR_FIN, ")
        + colunasOperacaoGuardada(QStringLiteral("AQ"), QStringLiteral("C_"), CodigoPrazo::Guardado)
        + QStringLiteral(", ")
        + colunasOperacaoGuardada(QStringLiteral("SV"), QStringLiteral("S_"), CodigoPrazo::Guardado)
        + QStringLiteral(" FROM SIS_RS_FORNECEDOR AS A") + juncoesCadastroParte()
        + QStringLiteral("LEFT JOIN SIS_RS_FORNECEDOR_FIN AS FIN ON FIN.CRS = A.CRS "
                         "LEFT JOIN SIS_SRS_USUARIO AS U1 ON U1.CUS = FIN.CF_AFCF "
                         "LEFT JOIN SIS_SRS_USUARIO AS U2 ON U2.CUS = FIN.CF_ENVIO "
                         // The latest notification of the purchasing module.
                         "LEFT JOIN SIS_RS_FORNECEDOR_CPRA_NOTIFICADO AS N ON N.IDntcpra = "
                         "(SELECT MAX(N2.IDntcpra) FROM SIS_RS_FORNECEDOR_CPRA_NOTIFICADO AS N2 WHERE N2.CRS = A.CRS) "
                         "LEFT JOIN SIS_SRS_USUARIO AS U3 ON U3.CUS = N.CF_NTF "
                         "LEFT JOIN SIS_SRS_USUARIO AS U4 ON U4.CUS = N.CF_DNT")
        + juncoesLado(QStringLiteral("SIS_RS_FORNECEDOR_FIN_AQUISICAO"), QStringLiteral("AQ"), QStringLiteral("C_"))
        + juncoesLado(QStringLiteral("SIS_RS_FORNECEDOR_FIN_SERVICO"), QStringLiteral("SV"), QStringLiteral("S_"))
        + QStringLiteral(" WHERE A.CRS = ? AND A.SIT_REG = 'E' LIMIT 1");
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    const db::Resultado r = c.consultar(sql, {crs});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    FichaFornecedor f;
    lerCadastroParte(l, f);
    // FIN.CRS is the join key, so it is NULL exactly when no finance row was joined; the other FIN
    // columns may be NULL in a row that exists. The row counts whatever its SIT_REG, as in the
    // EXISTS test of notificarFornecedor.
    f.temFinanceiro = !l.nulo(u"FIN_CRS");
    f.PAFCF = l.campo(u"PAFCF");
    f.OBS_AFCF = l.campo(u"OBS_AFCF");
    f.usuarioPosicao = l.campo(u"NOME_AFCF");
    f.DT_ATUA = l.campo(u"DT_ATUA");
    f.HR_ATUA = l.campo(u"HR_ATUA");
    f.PAD = l.campo(u"PAD");
    f.usuarioEnvio = l.campo(u"NOME_ENVIO");
    f.DT_ENVIO = l.campo(u"DT_ENVIO");
    f.HR_ENVIO = l.campo(u"HR_ENVIO");
    f.compra = lerLado(l, QStringLiteral("C_"));
    f.servico = lerLado(l, QStringLiteral("S_"));
    // These eight fields come from SIS_RS_FORNECEDOR_CPRA_NOTIFICADO. The notifications written by
    // notificarFornecedor live in another table and are read by notificacoesFornecedor.
    f.OBS_NOTIFICA = l.campo(u"OBS_NOTIFICA");
    f.usuarioNotificou = l.campo(u"NOME_NTF");
    f.DT_INI = l.campo(u"DT_INI");
    f.HR_INI = l.campo(u"HR_INI");
    f.OBS_LIBERAR = l.campo(u"OBS_LIBERAR");
    f.usuarioLiberou = l.campo(u"NOME_DNT");
    f.DT_FIN = l.campo(u"DT_FIN");
    f.HR_FIN = l.campo(u"HR_FIN");
    return f;
}

// Inverse of letraPosicao for the three known letters. Any other letter, or none, gives an empty
// text, which a later save stores as NULL.
QString textoPosicao(const QString &letra)
{
    if (letra == u"A")
        return QStringLiteral("APROVADO");
    if (letra == u"R")
        return QStringLiteral("REPROVADO");
    if (letra == u"P")
        return QStringLiteral("AG.POSIÇÃO");
    return QString();
}

// The comparison is exact, case and accent included, so "aprovado" gives nothing. An empty text
// gives nothing too, and the caller must tell it apart from an unknown one.
std::optional<QString> letraPosicao(const QString &texto)
{
    if (texto == u"APROVADO")
        return QStringLiteral("A");
    if (texto == u"REPROVADO")
        return QStringLiteral("R");
    if (texto == u"AG.POSIÇÃO")
        return QStringLiteral("P");
    return std::nullopt;
}

namespace {

void GRAVAR_SIS_RS_FORNECEDOR_FIN(db::Conexao &c, qint32 crs, const RegistroFornecedor &r, const db::Sessao &sessao,
                                  const QString &data, const QString &hora)
{
    const std::optional<QString> letra = letraPosicao(r.posicao);
    // A text that is none of the three positions keeps the stored one on update.
    const bool posicaoConhecida = letra || r.posicao.isEmpty();
    // On an insert, both an empty and an unknown text store NULL. On an update they differ: the
    // empty text counts as known and clears PAFCF, while an unknown one leaves the column out of
    // the UPDATE list.
    const db::Valor pafcf = letra ? db::Valor(*letra) : db::Valor::nulo();
    // Three outcomes: no choice stores NULL, exactly "SIM" stores S, and any other text stores N.
    const db::Valor pad = r.protesto.isEmpty()
        ? db::Valor::nulo()
        : db::Valor(r.protesto == u"SIM" ? QStringLiteral("S") : QStringLiteral("N"));
    // CF_AFCF, DT_ATUA and HR_ATUA are absent from the UPDATE list, so they keep the user and time
    // of the insert even when a later save changes the position. As with the terms, one row per
    // supplier depends on a unique key on CRS.
    c.executar(QStringLiteral("INSERT INTO SIS_RS_FORNECEDOR_FIN (CRS, PAFCF, OBS_AFCF, CF_AFCF, DT_ATUA, HR_ATUA, "
                              "PAD, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, 'E') ON DUPLICATE KEY UPDATE ")
                   + (posicaoConhecida ? QStringLiteral("PAFCF = VALUES(PAFCF), ") : QString())
                   + QStringLiteral("OBS_AFCF = VALUES(OBS_AFCF), PAD = VALUES(PAD)"),
               {crs, pafcf, db::textoOuNulo(r.observacao), usuario(sessao), data, hora, pad});
}

// The supplier's status in its register; with `desde`, only from that status.
void ATUALIZAR_STATUS_ARVENTIS(db::Conexao &c, qint32 crs, qint32 sps, std::optional<qint32> desde = std::nullopt)
{
    // The starting status is tested inside the UPDATE itself. With `desde` 834, a supplier at 840
    // or with a NULL status matches no row; that is a normal outcome and raises no refusal.
    if (desde)
        c.executar(QStringLiteral("UPDATE SIS_RS_FORNECEDOR SET SPS = ? WHERE CRS = ? AND SPS = ?"), {sps, crs, *desde});
    else
        c.executar(QStringLiteral("UPDATE SIS_RS_FORNECEDOR SET SPS = ? WHERE CRS = ?"), {sps, crs});
}

} // namespace

db::Verificacao gravarFichaFornecedor(qint32 crs, qint32 pse, const RegistroFornecedor &r, const db::Sessao &sessao)
{
    // Date and time are taken once, before the transaction, so the finance row and both terms rows
    // inserted by one save carry the same stamp. The date is the session's, the time comes from
    // horaBanco.
    const QString data = sessao.data.toString(QStringLiteral("yyyy-MM-dd"));
    const QString hora = db::horaBanco();
    // The two terms writers and the status write record their failures under their
    // own tags.
    db::PassoDaGravacao passo(kFormularioFornecedor);
    return passo.salvar([&] {
        return db::emTransacao(kArventis, [&](db::Conexao &c) -> db::Verificacao {
            // Stands first in the body so that it runs again whenever the body does, ahead of the
            // steps announced through passo.em.
            passo.recomecar();
            if (!travarFornecedor(c, crs))
                return fornecedorNaoLocalizado();
            GRAVAR_SIS_RS_FORNECEDOR_FIN(c, crs, r, sessao, data, hora);
            passo.em(21, QStringLiteral("GRAVAR_SIS_RS_FORNECEDOR_FIN_AQUISICAO"),
                     [&] { GRAVAR_SIS_RS_FORNECEDOR_FIN_AQUISICAO(c, crs, r, sessao, data, hora); });
            passo.em(22, QStringLiteral("GRAVAR_SIS_RS_FORNECEDOR_FIN_SERVICO"),
                     [&] { GRAVAR_SIS_RS_FORNECEDOR_FIN_SERVICO(c, crs, r, sessao, data, hora); });
            // The finance record moves the supplier on only from "awaiting its finance
            // record"; a supplier already further on (840 "CADASTRO ATIVO") keeps its status.
            if (const std::optional<qint32> sps = statusDoPasso(pse))
                passo.em(kEscreverStatus, kNomeStatus,
                         [&] { ATUALIZAR_STATUS_ARVENTIS(c, crs, *sps, SPS_FORNECEDOR_CADASTRO_FINANCEIRO); });
            return db::Verificacao::aceita();
        });
    });
}

// The rows stay in the tables with SIT_REG 'X'. juncoesLado joins only 'E' rows, so the record
// then shows both sides empty until the next save sets them back to 'E'. A supplier without terms
// rows matches nothing.
void excluirTermosFornecedor(qint32 crs)
{
    db::executarEmTransacao(kArventis, [crs](db::Conexao &c) {
        c.executar(QStringLiteral("UPDATE SIS_RS_FORNECEDOR_FIN_AQUISICAO SET SIT_REG = 'X' WHERE CRS = ?"), {crs});
        c.executar(QStringLiteral("UPDATE SIS_RS_FORNECEDOR_FIN_SERVICO SET SIT_REG = 'X' WHERE CRS = ?"), {crs});
    });
}

db::Verificacao notificarFornecedor(qint32 crs, const QString &motivo, const db::Sessao &sessao)
{
    const QString data = sessao.data.toString(QStringLiteral("yyyy-MM-dd"));
    const QString hora = db::horaBanco();
    // The status write and the notification's row record their failures under
    // their own tags.
    db::PassoDaGravacao passo(kFormularioFornecedor);
    return passo.salvar([&] { return db::emTransacao(kArventis, [&](db::Conexao &c) -> db::Verificacao {
        passo.recomecar();
        const std::optional<db::Campo> sps = travarFornecedor(c, crs);
        if (!sps)
            return fornecedorNaoLocalizado();
        // Counts only notifications not yet released, since liberarFornecedor turns 'E' into 'F'.
        // A missing result is read as "0", meaning none open.
        const bool aberta = c.valor(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_FORNECEDOR_FIN_NOTIFICADO "
                                                   "WHERE CRS = ? AND SIT_REG = 'E'"),
                                    {crs})
                                .value_or(QStringLiteral("0"))
                                .toInt()
            > 0;
        // Another workstation may have notified the supplier since it was picked. The
        // status counts as at the pick, only for a supplier with its finance record: one
        // restricted elsewhere without a record may be notified, unless an open
        // notification shows the restriction is this screen's. A supplier whose status
        // has left 836 is no longer blocked, whatever notification stays open.
        const bool comFicha = c.valor(QStringLiteral("SELECT EXISTS (SELECT 1 FROM SIS_RS_FORNECEDOR_FIN "
                                                     "WHERE CRS = ?)"),
                                      {crs})
            == u"1";
        // The field is tested before it is read because SPS may be NULL; such a supplier counts as
        // not restricted.
        const bool restrito = *sps && sps->value().toInt() == SPS_FORNECEDOR_RESTRICAO_FINANCEIRO;
        // At 836 with a finance row the call is refused, and likewise at 836 with an open
        // notification. At 836 with neither it goes on, and so does a supplier at any other
        // status, such as 835.
        if (restrito && (comFicha || aberta))
            return db::Verificacao::recusada(
                {QStringLiteral("ESTE FORNECEDOR NÃO PODE SER NOTIFICADO ,POIS O MESMO JA ESTA NOTIFICADO,POR FAVOR "
                                "VERIFIQUE O STATUS DO PROCESSO "),
                 QStringLiteral("Atenção !"), db::Aviso::Icone::Informacao});
        // No starting status is passed, so 834, 835 or 840 alike become 836. The check above has
        // already decided, and the lock keeps the status from changing in between.
        passo.em(kEscreverStatus, kNomeStatus,
                 [&] { ATUALIZAR_STATUS_ARVENTIS(c, crs, SPS_FORNECEDOR_RESTRICAO_FINANCEIRO); });
        passo.em(kGravarNotificacao, kNomeNotificacao, [&] {
            // A plain INSERT, unlike the upserts of the record, because each notification is a row
            // of its own in the history. The release columns are left out here and filled by
            // liberarFornecedor.
            c.executar(QStringLiteral("INSERT INTO SIS_RS_FORNECEDOR_FIN_NOTIFICADO (CRS, OBS_NOTIFICA, CF_NTF, "
                                      "DT_INI, HR_INI, SIT_REG) VALUES (?, ?, ?, ?, ?, 'E')"),
                       {crs, db::textoOuNulo(motivo), usuario(sessao), data, hora});
        });
        return db::Verificacao::aceita();
    }); });
}

// Counterpart of notificarFornecedor: it takes the same lock, then requires status 836, then
// writes the status and closes the notification. A NULL status is refused like any status other
// than 836.
db::Verificacao liberarFornecedor(qint32 crs, const QString &nota, const db::Sessao &sessao)
{
    const QString data = sessao.data.toString(QStringLiteral("yyyy-MM-dd"));
    const QString hora = db::horaBanco();
    db::PassoDaGravacao passo(kFormularioFornecedor);
    return passo.salvar([&] { return db::emTransacao(kArventis, [&](db::Conexao &c) -> db::Verificacao {
        passo.recomecar();
        const std::optional<db::Campo> sps = travarFornecedor(c, crs);
        if (!sps)
            return fornecedorNaoLocalizado();
        // Another workstation may have released it since it was picked.
        if (!*sps || sps->value().toInt() != SPS_FORNECEDOR_RESTRICAO_FINANCEIRO)
            return db::Verificacao::recusada(
                {QStringLiteral("ESTE FORNECEDOR NÃO PODE SER DESNOTIFICADO ,POIS O MESMONÃO ESTA NOTIFICADO,POR "
                                "FAVOR VERIFIQUE O STATUS DO PROCESSO "),
                 QStringLiteral("Atenção !"), db::Aviso::Icone::Informacao});
        // The release goes to 835 whatever the status was before the notification, as the
        // notification row does not record it: a supplier notified at 840 comes back at 835.
        passo.em(kEscreverStatus, kNomeStatus,
                 [&] { ATUALIZAR_STATUS_ARVENTIS(c, crs, SPS_FORNECEDOR_CADASTRO_COMPRA); });
        passo.em(kGravarNotificacao, kNomeNotificacao, [&] {
            // The SIT_REG test closes every open row of the supplier with the same note and stamp,
            // and leaves rows already at 'F' with their own. When the restriction has no open row
            // here, nothing matches and the release is still accepted.
            c.executar(QStringLiteral("UPDATE SIS_RS_FORNECEDOR_FIN_NOTIFICADO SET CF_DNT = ?, OBS_LIBERAR = ?, "
                                      "DT_FIN = ?, HR_FIN = ?, SIT_REG = 'F' WHERE CRS = ? AND SIT_REG = 'E'"),
                       {usuario(sessao), db::textoOuNulo(nota), data, hora, crs});
        });
        return db::Verificacao::aceita();
    }); });
}

// "NAME", "2024-03-05" and "14:07:09" give "NAME-05/03/2024-14:07:09". Each part needs the one
// before it: an hour without a date is dropped, and a date without a name gives an empty text.
QString quemQuando(const db::Campo &nome, const db::Campo &data, const db::Campo &hora)
{
    if (!nome || nome->isEmpty())
        return QString();
    if (!data)
        return *nome;
    QString r = *nome + u'-' + dataTela(data);
    if (hora)
        r += u'-' + horaTela(hora);
    return r;
}

std::vector<QStringList> notificacoesFornecedor(qint32 crs)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    std::vector<QStringList> r;
    // Each row yields five texts in fixed order: key, reason, who and when notified, release note,
    // who and when released. The last is empty while a notification is open, because no releasing
    // user joins. LEFT JOINs keep notifications whose user is NULL.
    for (const db::Linha &l : c.consultar(
             QStringLiteral("SELECT N.IDntfiscal, N.OBS_NOTIFICA, U1.NOME AS NOME_NTF, N.DT_INI, N.HR_INI, "
                            "N.OBS_LIBERAR, U2.NOME AS NOME_DNT, N.DT_FIN, N.HR_FIN "
                            "FROM SIS_RS_FORNECEDOR_FIN_NOTIFICADO AS N "
                            "LEFT JOIN SIS_SRS_USUARIO AS U1 ON U1.CUS = N.CF_NTF "
                            "LEFT JOIN SIS_SRS_USUARIO AS U2 ON U2.CUS = N.CF_DNT "
                            "WHERE N.CRS = ? ORDER BY N.IDntfiscal"),
             {crs}))
        r.push_back({l.texto(u"IDntfiscal"), l.texto(u"OBS_NOTIFICA"),
                     quemQuando(l.campo(u"NOME_NTF"), l.campo(u"DT_INI"), l.campo(u"HR_INI")),
                     l.texto(u"OBS_LIBERAR"),
                     quemQuando(l.campo(u"NOME_DNT"), l.campo(u"DT_FIN"), l.campo(u"HR_FIN"))});
    return r;
}

} // namespace arv::cadastros
