#include "services/dados_rcfi.h"

#include "core/db/conexao.h"
#include "core/db/relogio.h"
#include "core/db/unidade_trabalho.h"

namespace arv::servicos {

using db::textoOuNulo;

QStringList listaAssuntosModulo(qint32 cms)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS_DOC"));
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
    return db::emTransacao(c, [&](db::Conexao &con) {
        con.executar(QStringLiteral("INSERT INTO ARVENTIS_RCFI (IDtRCFI, cMS, CFS, PSE, PRI, TITULO_RCFI, DETALHE_RCFI, "
                                    "CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 970, 'E')"),
                     {t.tipo, textoOuNulo(t.cms), t.cfs, t.pse ? db::Valor(*t.pse) : db::Valor::nulo(), t.prioridade,
                      t.titulo, textoOuNulo(t.detalhe), textoOuNulo(t.cus), db::dataBanco(), db::horaBanco()});
        // The key of this very insert, on this connection: never another workstation's ticket.
        return static_cast<qint32>(con.ultimoId());
    });
}

} // namespace arv::servicos
