/*
 * Reads the status dictionary: one query lists the live codes of a type, the other fetches a
 * single code in full. Each function opens its own connection and returns plain values, so the
 * caller holds no link.
 */
#include "session/ajuda_status.h"

#include "core/db/conexao.h"

namespace arv::sessao {

std::vector<ItemStatus> statusDoTipo(qint32 idsps)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const db::Resultado r = c.consultar(QStringLiteral("SELECT SPS, STATUS FROM ztr_status "
                                                       "WHERE SIT_REG = 'E' AND IDsps = ? ORDER BY STATUS, SPS"),
                                        {idsps});
    std::vector<ItemStatus> itens;
    itens.reserve(static_cast<size_t>(r.linhas()));
    for (const db::Linha &l : r)
        itens.push_back({static_cast<qint32>(l.inteiro(u"SPS")), l.texto(u"STATUS")});
    return itens;
}

std::optional<DetalheStatus> detalheStatus(qint32 sps)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT SPS, STATUS, IDsps, DETALHE, OUT_PSE FROM ztr_status WHERE SPS = ?"), {sps});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    DetalheStatus d{l.texto(u"SPS"), l.texto(u"STATUS"), l.texto(u"IDsps"), l.texto(u"DETALHE"), l.texto(u"OUT_PSE"),
                    QString()};
    // The first link is not needed while the second database is asked. The lines below still read
    // l, so the result has to keep its rows after the close.
    c.fechar();
    // The steps live in the documentation database: read the leaving step's name there.
    if (!l.nulo(u"OUT_PSE")) {
        db::Conexao doc = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS_DOC"));
        // A step code without a row in the documentation database leaves PROCESSO empty, as does a
        // status with no leaving step.
        d.PROCESSO = doc.valor(QStringLiteral("SELECT PROCESSO FROM arventis_doc_pse_processo WHERE PSE = ?"),
                               {l.inteiro(u"OUT_PSE")})
                         .value_or(QString());
    }
    return d;
}

} // namespace arv::sessao
