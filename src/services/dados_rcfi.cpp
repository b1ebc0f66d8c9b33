/*
 * Files support tickets, reads the answer on them and stores new answers without overwriting
 * someone else's. A screen reads a ticket through lerRespostaRcfi and later hands that answer back
 * in PosicaoRcfi::vista. GRAVAR_POSICAO_RCFI reads the row again under a lock and writes only if
 * the two still agree.
 */
#include "services/dados_rcfi.h"

#include "core/db/conexao.h"
#include "core/db/consulta.h"
#include "core/db/relogio.h"
#include "core/db/unidade_trabalho.h"

namespace arv::servicos {

using db::textoOuNulo;

QStringList listaAssuntosModulo(qint32 cms)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS_DOC"));
    // The condition on M.CMS drops subjects with no link to the module, although the join is a
    // LEFT JOIN.
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT A.ASSUNTO FROM arventis_doc_ast A LEFT JOIN arventis18_modulo_ast M ON M.AST = A.AST "
                       "WHERE A.SIT_REG = 'E' AND M.CMS = ? ORDER BY A.ASSUNTO"),
        {cms});
    QStringList assuntos;
    for (const db::Linha &l : r)
        if (!l.nulo(u"ASSUNTO"))
            assuntos << l.texto(u"ASSUNTO");
    return assuntos;
}

qint32 GRAVAR_RCFI(const TicketRcfi &t)
{
    return db::emTransacao(QStringLiteral("ARVENTIS"), [&](db::Conexao &c) { return GRAVAR_RCFI(c, t); });
}

qint32 GRAVAR_RCFI(db::Conexao &c, const TicketRcfi &t)
{
    // The clock's day is used only when the caller gives no date.
    const QString emissao = t.emissao ? t.emissao->toString(u"yyyy-MM-dd") : db::dataBanco();
    return db::emTransacao(c, [&](db::Conexao &con) {
        // A new ticket starts with SPS 970. A missing type or step goes in as NULL, not as 0.
        con.executar(QStringLiteral("INSERT INTO ARVENTIS_RCFI (IDtRCFI, cMS, CFS, PSE, PRI, TITULO_RCFI, DETALHE_RCFI, "
                                    "CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 970, 'E')"),
                     {t.tipo ? db::Valor(*t.tipo) : db::Valor::nulo(), textoOuNulo(t.cms), t.cfs,
                      t.pse ? db::Valor(*t.pse) : db::Valor::nulo(), t.prioridade, textoOuNulo(t.titulo),
                      textoOuNulo(t.detalhe), textoOuNulo(t.cus), emissao, db::horaBanco()});
        // The key of this very insert, on this connection: never another workstation's ticket.
        return static_cast<qint32>(con.ultimoId());
    });
}

// With travar the row lock lasts only as long as the surrounding transaction, so the caller must
// already be in one. The fields stay db::Campo, so NULL and an empty text remain different when
// answers are compared.
std::optional<RespostaRcfi> lerRespostaRcfi(db::Conexao &c, qint32 rcfi, bool travar)
{
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT SPS, pTecSis, sTecSis, jRCFI, DT_FIM, SOLUCAO, DESENVOLVEDOR FROM ARVENTIS_RCFI "
                       "WHERE RCFI = ? AND SIT_REG = 'E'")
            + (travar ? QStringLiteral(" FOR UPDATE") : QString()),
        {rcfi});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return RespostaRcfi{l.campo(u"SPS"),    l.campo(u"pTecSis"), l.campo(u"sTecSis"),      l.campo(u"jRCFI"),
                        l.campo(u"DT_FIM"), l.campo(u"SOLUCAO"), l.campo(u"DESENVOLVEDOR")};
}

ResultadoPosicao GRAVAR_POSICAO_RCFI(const PosicaoRcfi &p)
{
    return db::emTransacao(QStringLiteral("ARVENTIS"), [&](db::Conexao &c) {
        // Locked before the comparison: otherwise another workstation could write between the
        // check and the update.
        const std::optional<RespostaRcfi> agora = lerRespostaRcfi(c, p.rcfi, true);
        if (!agora)
            return ResultadoPosicao::Inexistente;
        if (*agora != p.vista)
            return ResultadoPosicao::Alterada;
        // Only the filled sources, in the order the answer is given; SIT_REG always.
        db::Consulta q(QStringLiteral("UPDATE ARVENTIS_RCFI SET"));
        // Each piece ends in a comma because SIT_REG closes the list. With pTecSis 7 and sps 971
        // the statement becomes SET pTecSis = ?, SPS = ?, SIT_REG = 'E', with the values bound in
        // that order.
        const auto numero = [&q](const char *coluna, const std::optional<qint32> &v) {
            if (v)
                q.add(QString::fromLatin1(coluna) + QStringLiteral(" = ?,"), {*v});
        };
        numero("pTecSis", p.pTecSis);
        numero("sTecSis", p.sTecSis);
        numero("jRCFI", p.jRCFI);
        if (p.dataFim)
            q.add(QStringLiteral("DT_FIM = ?,"), {p.dataFim->toString(u"yyyy-MM-dd")});
        if (!p.solucao.isEmpty())
            q.add(QStringLiteral("SOLUCAO = ?,"), {p.solucao});
        if (!p.desenvolvedor.isEmpty())
            q.add(QStringLiteral("DESENVOLVEDOR = ?,"), {p.desenvolvedor});
        numero("SPS", p.sps);
        // Has no comma before WHERE, and keeps the SET list valid even when nothing else was
        // filled.
        q.add(QStringLiteral("SIT_REG = 'E' WHERE RCFI = ? AND SIT_REG = 'E'"), {p.rcfi});
        c.executar(q);
        return ResultadoPosicao::Gravada;
    });
}

} // namespace arv::servicos
