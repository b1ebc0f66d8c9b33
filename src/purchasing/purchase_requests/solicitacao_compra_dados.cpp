/*
 * Creates, changes, closes and routes purchase requests, and reads a request's header and type
 * back for display. A request is a header row with item rows, and its status decides what may be
 * done next: ATUALIZAR_STATUS_ARVENTIS works the status out, the writers store it, and
 * GRAVAR_FLUXO_TRABALHO turns the stored status into the next workflow step. Each operation opens
 * its own connection. Writers that change an existing request take the header row first in their
 * transaction, so two of them on the same request run one after the other. Refusals by rule are
 * returned as a Veredito, alone or inside the result.
 */
#include "purchasing/purchase_requests/solicitacao_compra_dados.h"

#include "checks/pedidos.h"
#include "core/db/conexao.h"
#include "core/db/passo_atual.h"
#include "core/db/relogio.h"
#include "core/db/sessao.h"
#include "core/db/unidade_trabalho.h"
#include "core/text/taxa.h"
#include "finance/ledger/valores.h"

namespace arv::compras {

namespace {

using lancamentos::valores::codigoDaLinha;

const QString kArventis = QStringLiteral("ARVENTIS");

// The request screen, whose procedures' tags a failed step carries.
constexpr qint32 kFormSolicitacao = 30;

// A refusal carrying its text alone, with no icon.
Veredito recusa(const QString &texto)
{
    return Veredito::recusada({texto, {}, db::Aviso::Icone::Nenhum});
}

// The date written to the rows is the session's, while the hour beside it comes from
// db::horaBanco. Both are taken as text for the database.
QString dataSessao(const db::Sessao &s)
{
    return s.data.toString(QStringLiteral("yyyy-MM-dd"));
}

// The header's row lock, taken before anything of the request is read for a write.
void travarCabecalho(db::Conexao &c, qint32 nr)
{
    // The result is not looked at: a number without a header locks nothing, and it is for the
    // check that follows to notice that.
    c.consultar(QStringLiteral("SELECT NR_SCPRA FROM COMPRA_SCPRA WHERE NR_SCPRA = ? FOR UPDATE"), {nr});
}

} // namespace

// A pure rule without database access. When requesting, the access level alone decides: level 3
// releases the request at once, level 2 leaves it waiting for the supervisor. In the supervisor's
// step the mode decides, and itensSps is read for CONCLUIR alone. Any other step or mode hands
// back atual unchanged, which may be empty, so a caller may dereference the result only for the
// cases that always yield a status.
std::optional<qint32> ATUALIZAR_STATUS_ARVENTIS(qint32 pse, QStringView modo, qint32 nivelAcesso,
                                                 const QList<std::optional<qint32>> &itensSps,
                                                 std::optional<qint32> atual)
{
    if (pse == kPseSolicitar)
        return nivelAcesso > 2 ? kSpsLiberada : kSpsAguardaSupervisor;
    if (pse != kPseSupervisor)
        return atual;
    if (modo == u"APROVAR")
        return kSpsLiberada;
    if (modo == u"REPROVAR")
        return kSpsReprovado;
    if (modo == u"CONCLUIR") {
        // One reproved item marks the whole request, whatever the others hold. An item without a
        // status never matches, and an empty list counts as released.
        for (const auto &s : itensSps)
            if (s == kSpsReprovado)
                return kSpsComReprovado;
        return kSpsLiberada;
    }
    return atual;
}

namespace {

// GRAVAR_COMPRA_SCPRA: the request's header. A new request (no number yet) is
// inserted with the fields and status given and its number returned; a stored one
// takes only the justification of the fields, and the status.
qint32 GRAVAR_COMPRA_SCPRA(db::Conexao &cx, const db::Sessao &sessao, std::optional<qint32> nrScpra,
                           const NovaSolicitacao &dados, qint32 sps)
{
    if (nrScpra) {
        // Both columns are overwritten each time, so a caller that passes an empty justification
        // loses the stored one. The other members of dados are ignored on this path.
        cx.executar(QStringLiteral("UPDATE COMPRA_SCPRA SET JUSTIFICATIVA = ?, SPS = ? WHERE NR_SCPRA = ?"),
                    {db::textoOuNulo(dados.justificativa), sps, *nrScpra});
        return *nrScpra;
    }
    // A missing stock type is stored as 0, but a missing department as null.
    cx.executar(QStringLiteral("INSERT INTO COMPRA_SCPRA (IDtSCPRA, TE, DOE, STATUS_PEDIDO, JUSTIFICATIVA, CUS, "
                               "DT_EM, HR_EM, SPS, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
                {dados.idtScpra, dados.te.value_or(0), dados.doe ? db::Valor(*dados.doe) : db::Valor::nulo(),
                 db::textoOuNulo(dados.statusPedido), db::textoOuNulo(dados.justificativa), sessao.CUS,
                 dataSessao(sessao), db::horaBanco(), sps});
    // Must directly follow the insert on the same connection: another insert in between would
    // change the id returned.
    return static_cast<qint32>(cx.ultimoId());
}

} // namespace

// Stores the header alone; the items are added afterwards with adicionarItem under the number
// returned. The status comes back too, so the caller need not read the row again.
SolicitacaoGravada gravarNovaSolicitacao(const db::Sessao &sessao, const NovaSolicitacao &nova)
{
    // The dereference relies on the requesting step giving a status for every access level. The
    // mode is not read in that step.
    const qint32 sps = *ATUALIZAR_STATUS_ARVENTIS(kPseSolicitar, u"NOVO", sessao.NA_SHA, {}, std::nullopt);
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    return db::emTransacao(c, [&](db::Conexao &cx) {
        return SolicitacaoGravada{GRAVAR_COMPRA_SCPRA(cx, sessao, std::nullopt, nova, sps), sps};
    });
}

// One update serves every mode, built from the parts that apply. ALTERAR changes both the
// requested and the current quantity. Any other mode but REPROVAR changes the current one alone,
// so an item asked for with 10 and approved with 8 keeps QTDE_SOL 10 beside QTDE_SCPRA 8. An empty
// quantity, urgency or status leaves the stored value as it is.
Veredito gravarItem(const db::Sessao &sessao, const EscritaItem &e)
{
    std::optional<texto::Taxa> qtde;
    // A reproval does not read the quantity at all, so unreadable text in that box cannot block
    // it.
    const bool reprovar = e.modo == u"REPROVAR";
    if (!e.quantidade.isEmpty() && !reprovar) {
        // Rounded to the four decimals the quantity columns keep.
        qtde = texto::Taxa::doBrasil(e.quantidade, texto::Arredondamento::MetadeParaCima);
        // Refused before the connection is opened, so a typing error costs no lock.
        if (!qtde)
            return recusa(QStringLiteral("Quantidade do Pedido"));
    }
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    return db::emTransacao(c, [&](db::Conexao &cx) {
        // The lock comes before the check, or the request could move to another step between the
        // check and the update.
        travarCabecalho(cx, e.nrScpra);
        const Veredito v = verificacoes::CONSISTIR_SOLICITACAO_COMPRA(cx, e.pse, verificacoes::kQualquerTipoSolicitacao,
                                                                      e.nrScpra);
        if (!v)
            return v;
        // An item deleted by the requester since the list was read: told, not written
        // as if it had been (an update of no row would pass for a done one).
        if (cx.consultar(QStringLiteral("SELECT 1 FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = ? AND CODPROD = ? "
                                        "AND ITEM = ? AND SIT_REG = 'E' FOR UPDATE"),
                         {e.nrScpra, e.codprod, e.item})
                .vazio())
            return recusa(QStringLiteral("NÃO FOI LOCALIZADO NENHUM ITEM"));
        // The column list and the parameters grow side by side. Each placeholder added to sets
        // needs its value pushed to p in the same order, and the three keys of the WHERE come
        // last.
        QStringList sets;
        db::Parametros p;
        if (e.modo == u"ALTERAR" && qtde) {
            sets << QStringLiteral("QTDE_SOL = ?") << QStringLiteral("QTDE_SCPRA = ?");
            p.push_back(qtde->paraBanco());
            p.push_back(qtde->paraBanco());
        }
        if (e.modo == u"APROVAR" || reprovar) {
            // Position, user, date and hour are written together, so the stored decision always
            // names who took it and when.
            sets << QStringLiteral("POSICAO_SCPRA = ?") << QStringLiteral("CF_PSCPRA = ?")
                 << QStringLiteral("DT_PSCPRA = ?") << QStringLiteral("HR_PSCPRA = ?");
            p.push_back((reprovar ? kReprovada : kAprovada).toString());
            p.push_back(sessao.CUS);
            p.push_back(dataSessao(sessao));
            p.push_back(db::horaBanco());
        }
        // A reproval keeps the quantity and urgency the item has.
        if (qtde && e.modo != u"ALTERAR") {
            sets << QStringLiteral("QTDE_SCPRA = ?");
            p.push_back(qtde->paraBanco());
        }
        if (!e.urgencia.isEmpty() && !reprovar) {
            sets << QStringLiteral("STATUS_SCPRA = ?");
            p.push_back(e.urgencia);
        }
        if (e.sps) {
            sets << QStringLiteral("SPS = ?");
            p.push_back(*e.sps);
        }
        // Nothing to change, for instance ALTERAR with an empty quantity and urgency and no
        // status. An UPDATE with an empty SET list would be invalid SQL, so this ends as accepted
        // without one.
        if (sets.isEmpty())
            return Veredito::aceita();
        p.push_back(e.nrScpra);
        p.push_back(e.codprod);
        p.push_back(e.item);
        cx.executar(QStringLiteral("UPDATE COMPRA_SCPRA_ARQPEDIDO SET ") + sets.join(QStringLiteral(", "))
                        + QStringLiteral(" WHERE NR_SCPRA = ? AND CODPROD = ? AND ITEM = ?"),
                    p);
        return Veredito::aceita();
    });
}

// Closes the supervisor's step: the header takes the status that follows from its items, and the
// justification. The items themselves are not changed. The status is returned when the request was
// closed, and is empty when the check refused.
Conclusao concluirSolicitacao(const db::Sessao &sessao, qint32 nrScpra, const QString &justificativa)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    db::PassoAtual passo;
    // Wraps the transaction from outside, and passo is declared outside both, so a failure leaving
    // the transaction still finds the step that was running.
    return db::comPassos(kFormSolicitacao, passo, [&] {
        return db::emTransacao(c, [&](db::Conexao &cx) {
            // Each run of the body starts with no step named, so the lock and the check carry no
            // procedure's tag.
            passo = {};
            travarCabecalho(cx, nrScpra);
            const Veredito v = verificacoes::CONSISTIR_SOLICITACAO_COMPRA(
                cx, kPseSupervisor, verificacoes::kQualquerTipoSolicitacao, nrScpra);
            if (!v)
                return Conclusao{v, std::nullopt};
            // Every item row counts, aborted ones too. The read belongs to the
            // status rule, whose own tag a failure here carries.
            QList<std::optional<qint32>> itens;
            {
                // The inner braces limit the step to this read: when no goes out of scope the step
                // ends, and the header update below is not charged to it.
                const db::NoPasso no(passo, 8, "ATUALIZAR_STATUS_ARVENTIS");
                for (const db::Linha &l : cx.consultar(
                         QStringLiteral("SELECT SPS FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = ?"), {nrScpra}))
                    itens << codigoDaLinha(l, u"SPS");
            }
            // Closing yields a status whatever the items hold, so the dereference below is valid
            // even for a request without items.
            const auto sps =
                ATUALIZAR_STATUS_ARVENTIS(kPseSupervisor, u"CONCLUIR", sessao.NA_SHA, itens, std::nullopt);
            // With a request number given, GRAVAR_COMPRA_SCPRA reads just the justification, so
            // the other fields can stay at their defaults.
            NovaSolicitacao cabecalho;
            cabecalho.justificativa = justificativa;
            GRAVAR_COMPRA_SCPRA(cx, sessao, nrScpra, cabecalho, *sps);
            return Conclusao{Veredito::aceita(), sps};
        });
    });
}

// Deletes the row itself, where abortarSolicitacao just marks it. A request must keep at least one
// live item: of two, the first can be deleted, but for the second the count of others is 0 and the
// call is refused.
Veredito excluirItem(qint32 nrScpra, qint32 item, qint32 codprod)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    return db::emTransacao(c, [&](db::Conexao &cx) {
        travarCabecalho(cx, nrScpra);
        // Counts the live items other than this one. Under the header's lock, two deletions cannot
        // each count the other's item as the one that remains.
        const auto outros = cx.valor(QStringLiteral("SELECT COUNT(*) FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = ? "
                                                    "AND SIT_REG = 'E' AND NOT (ITEM = ? AND CODPROD = ?)"),
                                     {nrScpra, item, codprod});
        if (outros.value_or(QStringLiteral("0")).toLongLong() < 1)
            return recusa(QString::fromUtf16(kItemUnico));
        cx.executar(QStringLiteral("DELETE FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = ? AND CODPROD = ? AND ITEM = ?"),
                    {nrScpra, codprod, item});
        return Veredito::aceita();
    });
}

// Marks header and items together, keeping the rows. The queries here that ask for SIT_REG 'E'
// then pass the request over, while the status rule in concluirSolicitacao still reads its items.
void abortarSolicitacao(qint32 nrScpra)
{
    db::executarEmTransacao(kArventis, [&](db::Conexao &cx) {
        cx.executar(QStringLiteral("UPDATE COMPRA_SCPRA SET SIT_REG = 'X' WHERE NR_SCPRA = ?"), {nrScpra});
        cx.executar(QStringLiteral("UPDATE COMPRA_SCPRA_ARQPEDIDO SET SIT_REG = 'X' WHERE NR_SCPRA = ?"), {nrScpra});
    });
}

// Adds an item to a live request. The requested and the current quantity start equal and may part
// later in gravarItem.
Veredito adicionarItem(const db::Sessao &sessao, qint32 nrScpra, qint32 codprod, const QString &quantidade,
                       const QString &urgencia)
{
    const auto qtde = texto::Taxa::doBrasil(quantidade, texto::Arredondamento::MetadeParaCima);
    if (!qtde)
        return recusa(QStringLiteral("Quantidade do Pedido"));
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    return db::emTransacao(c, [&](db::Conexao &cx) {
        // Reads the status and locks the header in one query, so travarCabecalho is not needed. An
        // aborted request gives no row and is refused.
        const db::Resultado r = cx.consultar(
            QStringLiteral("SELECT SPS FROM COMPRA_SCPRA WHERE NR_SCPRA = ? AND SIT_REG = 'E' FOR UPDATE"), {nrScpra});
        if (r.vazio())
            return recusa(QStringLiteral("Solicitação de Compra não Localizado"));
        // The new item takes the header's present status, so it joins the request at the step the
        // request has reached.
        const auto sps = codigoDaLinha(r.primeira(), u"SPS");
        // Aborted rows count towards the maximum too, so their numbers are not given out again:
        // items 1, 2 and 5 lead to 6, and a request without items starts at 1. The header's lock
        // keeps two additions from reaching the same number.
        const qint64 item = cx.valor(QStringLiteral("SELECT COALESCE(MAX(ITEM), 0) + 1 FROM COMPRA_SCPRA_ARQPEDIDO "
                                                    "WHERE NR_SCPRA = ?"),
                                     {nrScpra})
                                .value_or(QStringLiteral("1"))
                                .toLongLong();
        cx.executar(QStringLiteral("INSERT INTO COMPRA_SCPRA_ARQPEDIDO (NR_SCPRA, ITEM, CODPROD, QTDE_SOL, QTDE_SCPRA, "
                                   "STATUS_SCPRA, SPS, CUS, DT_EM, HR_EM, SIT_REG) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
                    {nrScpra, static_cast<long long>(item), codprod, qtde->paraBanco(), qtde->paraBanco(),
                     db::textoOuNulo(urgencia), sps ? db::Valor(*sps) : db::Valor::nulo(), sessao.CUS,
                     dataSessao(sessao), db::horaBanco()});
        return Veredito::aceita();
    });
}

// The comment depends on the step and, for the supervisor, on the title of the screen the request
// came from. Titles must match exactly; one not in the table gets the general text. Steps other
// than purchasing and supervisor get an empty comment.
QString comentarioFluxo(qint32 pse, const QString &tituloOrigem, const QString &tituloForm)
{
    if (pse == kPseCompras)
        return QStringLiteral("SCPRA - AGUARDA POSIÇÃO DE COMPRA -ANALISE SCPRA");
    if (pse != kPseSupervisor)
        return {};
    if (tituloOrigem == tituloForm)
        return QStringLiteral("SCPRA - AGUARDA SUPERVISOR - POSICIONAR");
    // The views point at string literals, which live as long as the program, so the static table
    // can hold them without copies.
    static const std::pair<QStringView, QStringView> tabela[] = {
        {u"TECNICO", u"SCPRA - AGUARDA SUPERVISOR TÉCNICO - POSICIONAR"},
        {u"DEREC", u"SCPRA - AGUARDA SUPERVISOR DEREC - POSICIONAR"},
        {u"CONTROLE GERAL", u"SCPRA - AGUARDA SUPERVISOR ADM - POSICIONAR"},
        {u"S.TECNICO", u"SCPRA - AGUARDA SUPERVISOR TÉCNICO - POSICIONAR"},
        {u"CENTRAL COMPRAS", u"SCPRA - AGUARDA SUPERVISOR COMPRA - POSICIONAR"},
    };
    for (const auto &[titulo, comentario] : tabela)
        if (tituloOrigem == titulo)
            return comentario.toString();
    return QStringLiteral("SCPRA - AGUARDA SUPERVISOR - POSICIONAR");
}

// Sends the request to the step that its stored status names in OUT_PSE, and returns that step.
// The status must therefore be written before this is called, by gravarNovaSolicitacao or
// concluirSolicitacao for instance. On a refusal the step returned is 0 and the workflow is left
// as it was.
Roteamento GRAVAR_FLUXO_TRABALHO(const db::Sessao &sessao, qint32 nrScpra, qint32 cfs, const QString &tituloOrigem,
                                 const QString &tituloForm)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    return db::emTransacao(c, [&](db::Conexao &cx) {
        travarCabecalho(cx, nrScpra);
        const db::Resultado r = cx.consultar(QStringLiteral("SELECT A.SPS, Z.STATUS, Z.OUT_PSE FROM COMPRA_SCPRA AS A "
                                                            "LEFT JOIN ztr_status AS Z ON Z.SPS = A.SPS "
                                                            "WHERE A.NR_SCPRA = ? AND A.SIT_REG = 'E'"),
                                             {nrScpra});
        if (r.vazio())
            return Roteamento{recusa(QStringLiteral("Solicitação de Compra não Localizado")), 0};
        const db::Linha &l = r.primeira();
        // The status table is a left join, so a status unknown there gives a null step. Null and 0
        // both mean the status leads nowhere, and the refusal shows its text.
        const qint32 proximo = codigoDaLinha(l, u"OUT_PSE").value_or(0);
        if (proximo == 0)
            return Roteamento{recusa(QStringLiteral("Por Favor Verificar o Processo ,status >>") + l.texto(u"STATUS")), 0};
        const auto sps = codigoDaLinha(l, u"SPS");
        const db::Valor valorSps = sps ? db::Valor(*sps) : db::Valor::nulo();
        const QString comentario = comentarioFluxo(proximo, tituloOrigem, tituloForm);
        // A request has its row in FLUXO_TRABALHO inserted once and updated from then on. Test and
        // insert both happen under the header's lock, so two calls for the same request cannot
        // both find no row and insert twice.
        const bool existe = cx.valor(QStringLiteral("SELECT EXISTS (SELECT 1 FROM FLUXO_TRABALHO "
                                                    "WHERE CTRL = 'SCPRA' AND NR_CTRL = ?)"),
                                     {nrScpra})
            == u"1";
        if (!existe) {
            cx.executar(QStringLiteral("INSERT INTO FLUXO_TRABALHO (CTRL, NR_CTRL, IDflx, CF_FLX, CFS, COMENTARIO, "
                                       "STATUS_FLX, PSE, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
                                       "VALUES ('SCPRA', ?, 9, 0, ?, ?, 'NORMAL', ?, ?, ?, ?, ?, 'E')"),
                        {nrScpra, cfs, db::textoOuNulo(comentario), proximo, sessao.CUS, dataSessao(sessao),
                         db::horaBanco(), valorSps});
        } else if (proximo == kPseSupervisor) {
            // On an existing row the general supervisor text is written, whatever the origin
            // title; the comment worked out above serves the insert.
            cx.executar(QStringLiteral("UPDATE FLUXO_TRABALHO SET COMENTARIO = ?, SPS = ?, PSE = ? "
                                       "WHERE CTRL = 'SCPRA' AND NR_CTRL = ?"),
                        {QStringLiteral("SCPRA - AGUARDA SUPERVISOR - POSICIONAR"), valorSps, proximo, nrScpra});
        } else {
            // A move to any other step keeps the comment the row already has.
            cx.executar(QStringLiteral("UPDATE FLUXO_TRABALHO SET SPS = ?, PSE = ? WHERE CTRL = 'SCPRA' AND NR_CTRL = ?"),
                        {valorSps, proximo, nrScpra});
        }
        return Roteamento{Veredito::aceita(), proximo};
    });
}

// The shared tail of the queries over requests. It already ends in a WHERE condition, so callers
// add their own with AND, and it has no placeholders, so the caller's parameters start at the
// first one. The aliases A, P, E, U, T and Z are part of its contract. As left joins, the
// references do not hide a request that lacks one.
QString origemDasSolicitacoes()
{
    return QStringLiteral("FROM COMPRA_SCPRA AS A "
                          "LEFT JOIN COMPRA_SCPRA_IDTIPO AS P ON P.IDtSCPRA = A.IDtSCPRA "
                          "LEFT JOIN sis_rs_empresa_diretoria_depto AS E ON E.DOE = A.DOE "
                          "LEFT JOIN SIS_SRS_USUARIO AS U ON U.CUS = A.CUS "
                          "LEFT JOIN ESTOQUEZTR_TIPO AS T ON T.TE = A.TE "
                          "LEFT JOIN ztr_status AS Z ON Z.SPS = A.SPS "
                          "WHERE A.SIT_REG = 'E'");
}

// Gives nothing for an unknown or an aborted request. It takes no lock, so what it returns may be
// out of date by the time of a write, and the writers read or check again for themselves.
std::optional<Cabecalho> lerCabecalho(qint32 nrScpra)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    // The blank that closes the column list is needed, because the text appended next begins
    // directly with FROM.
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT A.NR_SCPRA, A.TE, A.IDtSCPRA, A.CUS, A.DT_EM, A.HR_EM, A.SPS, A.STATUS_PEDIDO, "
                       "A.JUSTIFICATIVA, A.DOE, P.TIPO_SCPRA, E.NOME_DEPTO, U.NOME, T.NOME_ESTOQUE, Z.STATUS ")
            + origemDasSolicitacoes() + QStringLiteral(" AND A.NR_SCPRA = ?"),
        {nrScpra});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    Cabecalho h;
    h.nrScpra = nrScpra;
    h.idtScpra = codigoDaLinha(l, u"IDtSCPRA");
    h.te = codigoDaLinha(l, u"TE");
    h.doe = codigoDaLinha(l, u"DOE");
    h.cus = codigoDaLinha(l, u"CUS");
    h.sps = codigoDaLinha(l, u"SPS");
    h.tipoScpra = l.texto(u"TIPO_SCPRA");
    h.nomeDepto = l.texto(u"NOME_DEPTO");
    h.nomeUsuario = l.texto(u"NOME");
    h.nomeEstoque = l.texto(u"NOME_ESTOQUE");
    h.status = l.texto(u"STATUS");
    h.statusPedido = l.texto(u"STATUS_PEDIDO");
    h.justificativa = l.texto(u"JUSTIFICATIVA");
    h.dtEm = l.texto(u"DT_EM");
    h.hrEm = l.texto(u"HR_EM");
    return h;
}

// Several types may share a name, so the sort decides. A live type 7 wins over a deleted type 3,
// and of live types 4 and 9 the lower number is taken. A deleted type is still returned when no
// live one has the name.
std::optional<TipoSolicitacao> lerTipoSolicitacao(const QString &nome)
{
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    const db::Resultado r = c.consultar(
        // A live type before a deleted one of the same name.
        QStringLiteral("SELECT TE, DOE, IDtSCPRA FROM COMPRA_SCPRA_IDTIPO WHERE TIPO_SCPRA = ? "
                       "ORDER BY CASE WHEN SIT_REG = 'E' THEN 0 ELSE 1 END, IDtSCPRA LIMIT 1"),
        {nome});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return TipoSolicitacao{codigoDaLinha(l, u"IDtSCPRA"), codigoDaLinha(l, u"TE"), codigoDaLinha(l, u"DOE")};
}

} // namespace arv::compras
