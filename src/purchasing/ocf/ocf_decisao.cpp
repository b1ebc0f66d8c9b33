/*
 * Applies finance's decision on one order inside a single transaction. The order row is locked and
 * checked first, and its own UPDATE runs ahead of the other writers, so an order that has already
 * moved on is refused before anything else is touched. An approval or reproval then carries its
 * new status to the forecast, the supplier-order links or the repair records, while a
 * renegotiation touches the order alone. Each writer runs under a step tag kept in a shared passo,
 * from which a failure is named.
 */
#include "purchasing/ocf/ocf_dados.h"

#include "core/db/conexao.h"
#include "core/db/passo_atual.h"
#include "core/db/relogio.h"
#include "core/db/unidade_trabalho.h"


namespace arv::compras {

namespace {

// The decision screen's form; each of its writers carries its tag written out.
constexpr qint32 kFormularioDecisao = 192;

// User 0 means nobody, so it is stored as null rather than as a user number.
db::Valor usuario(qint32 cus)
{
    return cus ? db::Valor(static_cast<int>(cus)) : db::Valor::nulo();
}

// A null here is what lets COALESCE(?, DT_VALOC) keep the date already stored when the decision
// brings none.
db::Valor dataOuNulo(const std::optional<QDate> &d)
{
    return d ? db::Valor(d->toString(u"yyyy-MM-dd")) : db::Valor::nulo();
}

// The order itself, only while it is live and awaiting: the one gate that keeps a
// second workstation from deciding the same order again. novo empty keeps SPS.
bool GRAVAR_FIN_OCF(db::Conexao &c, const Decisao &d, std::optional<int> novo)
{
    const long long nr = d.nrOcf;
    // The callers pass 772, 774 or 776, so a matched row always leaves 770 and counts as changed
    // even when its date stays the same. That makes the row count a reliable answer in this
    // branch.
    if (novo) {
        return c.executar(QStringLiteral("UPDATE FIN_OCF SET SPS = ?, DT_VALOC = COALESCE(?, DT_VALOC) "
                                         "WHERE NR_OCF = ? AND SIT_REG = 'E' AND SPS = ?"),
                          {*novo, dataOuNulo(d.validade), nr, status::AGUARDANDO})
            > 0;
    }
    // The same date again changes no row: the order's state is read under its lock.
    c.executar(QStringLiteral("UPDATE FIN_OCF SET DT_VALOC = COALESCE(?, DT_VALOC) "
                              "WHERE NR_OCF = ? AND SIT_REG = 'E' AND SPS = ?"),
               {dataOuNulo(d.validade), nr, status::AGUARDANDO});
    // A row found means the order is still live at 770, whether or not the UPDATE above altered
    // its date.
    return c.valor(QStringLiteral("SELECT NR_OCF FROM FIN_OCF WHERE NR_OCF = ? AND SIT_REG = 'E' AND SPS = ? "
                                  "FOR UPDATE"),
                   {nr, status::AGUARDANDO})
        .has_value();
}

// One position per order; a row a reversal stamped no longer counts.
void GRAVAR_FIN_OCF_POSICAO(db::Conexao &c, const Decisao &d)
{
    const long long nr = d.nrOcf;
    // A live row without NR_REGEST ends the step quietly: it keeps its own user, reason and
    // position, and the rest of the decision goes on.
    if (c.valor(QStringLiteral("SELECT idPOCF FROM FIN_OCF_POSICAO WHERE NR_OCF = ? AND SIT_REG = 'E' "
                               "AND NR_REGEST IS NULL LIMIT 1"),
                {nr}))
        return;
    // The day written is the session's; only the time of day comes from this clock reading.
    const QDateTime agora = db::agora();
    c.executar(QStringLiteral("INSERT INTO FIN_OCF_POSICAO (NR_OCF, CF_PFIN, DT_PFIN, HR_PFIN, PFIN, OBS_PFIN, SIT_REG) "
                              "VALUES (?, ?, ?, ?, ?, ?, 'E')"),
               {nr, usuario(d.cus), d.dataSessao.toString(u"yyyy-MM-dd"), agora.toString(u"HH:mm:ss"),
                static_cast<int>(d.posicao), db::textoOuNulo(d.motivo)});
}

void GRAVAR_FIN_OCF_PREVISAO(db::Conexao &c, qint64 nrOcf, int novo)
{
    // Every forecast row of the order, retired ones too.
    c.executar(QStringLiteral("UPDATE FIN_OCF_PREVISAO SET SPS = ? WHERE NR_OCF = ?"),
               {novo, static_cast<long long>(nrOcf)});
}

// Unlike the forecast, only live links take the new status; retired ones keep theirs.
void GRAVAR_COMPRA_PCFOR_OCF(db::Conexao &c, qint64 nrOcf, int novo)
{
    c.executar(QStringLiteral("UPDATE COMPRA_PCFOR_OCF SET SPS = ? WHERE NR_OCF = ? AND SIT_REG = 'E'"),
               {novo, static_cast<long long>(nrOcf)});
}

// The service orders, repair controls and shipments behind the order's live
// shipment links, read here rather than from a grid the user may have left stale.
const QString kEnviosDaOrdem =
    QStringLiteral("SELECT NR_ENVIO FROM ctrlepf_envio_ocf WHERE NR_OCF = ? AND SIT_REG = 'E'");

// Reaches the service orders in two hops: the order's live shipment links give the shipments, and
// the repair controls of those shipments give NR_OS. The placeholder inside kEnviosDaOrdem comes
// last in the statement, so the status is bound first and the order number second.
void GRAVAR_OS_ARQUIVO_POSICAO(db::Conexao &c, qint64 nrOcf)
{
    c.executar(QStringLiteral("UPDATE OS_ARQUIVO_POSICAO SET SPS = ? WHERE NR_OS IN "
                              "(SELECT C.NR_OS FROM OS_CTRLEPF C WHERE C.NR_OS IS NOT NULL AND C.NR_ENVIO IN (")
                   + kEnviosDaOrdem + QStringLiteral("))"),
               {status::REPARO_LIBERADO, static_cast<long long>(nrOcf)});
}

// Moves every repair control of the order's shipments. This and its two sibling writers change
// only SPS, never the NR_ENVIO or NR_OS they select on, so each finds the same shipments whichever
// runs first.
void GRAVAR_OS_CTRLEPF(db::Conexao &c, qint64 nrOcf)
{
    c.executar(QStringLiteral("UPDATE OS_CTRLEPF SET SPS = ? WHERE NR_ENVIO IN (") + kEnviosDaOrdem
                   + QStringLiteral(")"),
               {status::REPARO_LIBERADO, static_cast<long long>(nrOcf)});
}

void GRAVAR_OS_CTRLEPF_ENVIO(db::Conexao &c, qint64 nrOcf)
{
    c.executar(QStringLiteral("UPDATE OS_CTRLEPF_ENVIO SET SPS = ? WHERE NR_ENVIO IN (") + kEnviosDaOrdem
                   + QStringLiteral(")"),
               {status::REPARO_LIBERADO, static_cast<long long>(nrOcf)});
}

// Closes the order's notes, those already closed included, or leaves one closed
// note when it has none.
void GRAVAR_FLUXO_TRABALHO(db::Conexao &c, const Decisao &d, int novo)
{
    const long long nr = d.nrOcf;
    // The notes are looked up first because an UPDATE's row count would mislead: a note already
    // closed with this same status changes no row and would look absent, and a second note would
    // be added. CTRL = 'OCF' keeps out notes of other kinds that share the number.
    const bool temNota = c.valor(QStringLiteral("SELECT NR_FLUXO FROM FLUXO_TRABALHO WHERE CTRL = 'OCF' "
                                                "AND NR_CTRL = ? LIMIT 1"),
                                 {nr})
                             .has_value();
    if (temNota) {
        c.executar(QStringLiteral("UPDATE FLUXO_TRABALHO SET COMENTARIO = 'FLUXO ENCERRADO', PSE = 0, SIT_REG = 'F', "
                                  "SPS = ? WHERE CTRL = 'OCF' AND NR_CTRL = ?"),
                   {novo, nr});
        return;
    }
    // With no note to close, one is inserted already in its closed state, carrying the same
    // comment, PSE and SIT_REG the UPDATE above would have set.
    c.executar(QStringLiteral("INSERT INTO FLUXO_TRABALHO (CTRL, NR_CTRL, IDflx, CF_FLX, CFS, COMENTARIO, STATUS_FLX, "
                              "PSE, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
                              "VALUES ('OCF', ?, 1, 0, ?, 'FLUXO ENCERRADO', 'NORMAL', 0, ?, ?, ?, ?, 'F')"),
               {nr, static_cast<int>(d.cfs), usuario(d.cus), d.dataSessao.toString(u"yyyy-MM-dd"),
                db::agora().toString(u"HH:mm:ss"), novo});
}

// One unread message per live recipient of the order's buyer (a null addressee
// included), when the order has a buyer.
void GRAVAR_SIS_CORREIO(db::Conexao &c, const Decisao &d)
{
    // The left joins keep the order's row even without supplier or link. Several live links would
    // give several rows; the lowest NR_PCFOR wins, so with links 5001 and 5003 the buyer of 5001
    // is told.
    const db::Resultado o = c.consultar(
        QStringLiteral("SELECT A.OCF, A.vOCF, F.RAZAO_SOCIAL, P.CF_CPRA FROM FIN_OCF A "
                       "LEFT JOIN SIS_RS_FORNECEDOR F ON F.CRS = A.CRS "
                       "LEFT JOIN COMPRA_PCFOR_OCF L ON L.NR_OCF = A.NR_OCF AND L.SIT_REG = 'E' "
                       "LEFT JOIN compra_pcfor P ON P.NR_PCFOR = L.NR_PCFOR "
                       "WHERE A.NR_OCF = ? ORDER BY L.NR_PCFOR LIMIT 1"),
        {static_cast<long long>(d.nrOcf)});
    // No buyer means no message, but the approval itself still stands.
    if (o.vazio() || o.primeira().nulo(u"CF_CPRA"))
        return;
    const db::Linha &l = o.primeira();
    const std::optional<texto::Dinheiro> valor = l.dinheiro(u"vOCF");
    const QString assunto = assuntoAprovacao(l.texto(u"OCF"), l.texto(u"RAZAO_SOCIAL"));
    const QString texto = textoAprovacao(l.texto(u"OCF"), l.texto(u"RAZAO_SOCIAL"), valor ? valor->formatar() : QString());
    const db::Resultado destinos = c.consultar(QStringLiteral("SELECT cUS_Dest FROM sis_correio_sistema_usuario "
                                                              "WHERE SIT_REG = 'E' AND IDtAS = 8 AND CF_CPRA = ? "
                                                              "ORDER BY NR_CSU"),
                                               {l.texto(u"CF_CPRA")});
    // Date and time are taken once before the loop, so all the messages of one approval carry the
    // same moment.
    const QString data = d.dataSessao.toString(u"yyyy-MM-dd");
    const QString hora = db::agora().toString(u"HH:mm:ss");
    for (int i = 0; i < destinos.linhas(); ++i) {
        // The addressee is passed on as the field itself, not as text, which is how a null one
        // stays null.
        c.executar(QStringLiteral("INSERT INTO SIS_CORREIO (cUS_Dest, IDtREMT, NOME_REDATOR, NOME_EMITENTE, ASSUNTO, "
                                  "TEXTO, IDcep, NUMERO, COMPLEMENTO, sMSG, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
                                  "VALUES (?, 4, 'SISTEMA ARVENTIS', 'SISTEMA ARVENTIS', ?, ?, NULL, NULL, NULL, 1, ?, ?, "
                                  "?, 925, 'E')"),
                   {destinos[i].campo(u"cUS_Dest"), assunto, texto, usuario(d.cus), data, hora});
    }
}

// Returns false only when the order's own row was refused, which happens before any other writer
// runs. passo belongs to the caller and shows which writer was at work when a failure leaves the
// transaction.
bool decidirNaTransacao(db::Conexao &c, const Decisao &d, db::PassoAtual &passo)
{
    return db::emTransacao(c, [&d, &passo](db::Conexao &cx) {
        passo = {};
        // The order under its lock before anything else: a plain read first would fix
        // the snapshot before a reversal this decision waits on, and the later reads
        // (the position already there) would still see the reversed rows.
        const db::Resultado ordem =
            cx.consultar(QStringLiteral("SELECT IDtOCF, SPS FROM FIN_OCF WHERE NR_OCF = ? AND SIT_REG = 'E' "
                                        "FOR UPDATE"),
                         {static_cast<long long>(d.nrOcf)});
        // Catches both an order that is not live and one that another workstation decided while
        // this one waited for the lock.
        if (ordem.vazio() || ordem.primeira().texto(u"SPS") != QString::number(status::AGUARDANDO))
            return false;
        const bool reparo = ordem.primeira().texto(u"IDtOCF") == QString::number(kOcfReparo);
        switch (d.posicao) {
        case Posicao::Aprovar: {
            // An order of kind 2 goes to 776 and any other to 774; the forecast below receives the
            // same code.
            const int novo = reparo ? status::APROVADA_REPARO : status::APROVADA;
            {
                // The braces end each step before the next begins, so a tag covers its own writer
                // and no other.
                const db::NoPasso no(passo, "F-0192-00035", "GRAVAR_FIN_OCF");
                if (!GRAVAR_FIN_OCF(cx, d, novo))
                    return false;
            }
            {
                const db::NoPasso no(passo, "F-0192-00012", "GRAVAR_FIN_OCF_POSICAO");
                GRAVAR_FIN_OCF_POSICAO(cx, d);
            }
            {
                const db::NoPasso no(passo, "F-0192-00038", "GRAVAR_FIN_OCF_PREVISAO");
                GRAVAR_FIN_OCF_PREVISAO(cx, d.nrOcf, novo);
            }
            // A repair order releases its service orders, controls and shipments at 382 and leaves
            // the supplier-order links alone; any other order moves its links to 774.
            if (reparo) {
                {
                    const db::NoPasso no(passo, "Y089011", "GRAVAR_OS_ARQUIVO_POSICAO");
                    GRAVAR_OS_ARQUIVO_POSICAO(cx, d.nrOcf);
                }
                {
                    const db::NoPasso no(passo, "Y089068", "GRAVAR_OS_CTRLEPF");
                    GRAVAR_OS_CTRLEPF(cx, d.nrOcf);
                }
                const db::NoPasso no(passo, "Y089011", "GRAVAR_OS_CTRLEPF_ENVIO");
                GRAVAR_OS_CTRLEPF_ENVIO(cx, d.nrOcf);
            } else {
                const db::NoPasso no(passo, "F-0192-00039", "GRAVAR_COMPRA_PCFOR_OCF");
                GRAVAR_COMPRA_PCFOR_OCF(cx, d.nrOcf, status::APROVADA);
            }
            // The messages are the last step, in the same transaction as the status they announce.
            const db::NoPasso no(passo, "S111027", "GRAVAR_SIS_CORREIO");
            GRAVAR_SIS_CORREIO(cx, d);
            return true;
        }
        // The same path serves both kinds of order: the repair records stay as they are, the links
        // take 772, the workflow notes are closed and no message goes out.
        case Posicao::Reprovar: {
            {
                const db::NoPasso no(passo, "F-0192-00035", "GRAVAR_FIN_OCF");
                if (!GRAVAR_FIN_OCF(cx, d, status::REPROVADA))
                    return false;
            }
            {
                const db::NoPasso no(passo, "F-0192-00012", "GRAVAR_FIN_OCF_POSICAO");
                GRAVAR_FIN_OCF_POSICAO(cx, d);
            }
            {
                const db::NoPasso no(passo, "F-0192-00038", "GRAVAR_FIN_OCF_PREVISAO");
                GRAVAR_FIN_OCF_PREVISAO(cx, d.nrOcf, status::REPROVADA);
            }
            {
                const db::NoPasso no(passo, "F-0192-00039", "GRAVAR_COMPRA_PCFOR_OCF");
                GRAVAR_COMPRA_PCFOR_OCF(cx, d.nrOcf, status::REPROVADA);
            }
            const db::NoPasso no(passo, "F-0192-00017", "GRAVAR_FLUXO_TRABALHO");
            GRAVAR_FLUXO_TRABALHO(cx, d, status::REPROVADA);
            return true;
        }
        // Only the validity date can change. The order stays at 770, so it can still be decided
        // later, and neither a position nor the reason is stored.
        case Posicao::Renegociar: {
            const db::NoPasso no(passo, "F-0192-00035", "GRAVAR_FIN_OCF");
            return GRAVAR_FIN_OCF(cx, d, std::nullopt);
        }
        }
        // Reached only by a position value outside the three of the enum; nothing has been written
        // by then.
        return false;
    });
}

} // namespace

// passo is declared out here so that it outlives the transaction, and comPassos can still read the
// failing step from it.
bool decidir(db::Conexao &c, const Decisao &d)
{
    db::PassoAtual passo;
    return db::comPassos(kFormularioDecisao, passo, [&] { return decidirNaTransacao(c, d, passo); });
}

} // namespace arv::compras
