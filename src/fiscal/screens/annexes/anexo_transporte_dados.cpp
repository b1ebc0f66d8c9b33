/*
 * Builds and runs a single SELECT that joins a transport group with its volume, its carrier and
 * its descriptive texts, taking the tables and the key column from the chosen source.
 */
#include "fiscal/screens/annexes/anexo_transporte_dados.h"

#include "core/db/conexao.h"

namespace arv::fiscal {

std::optional<db::Linha> lerTransporte(db::Conexao &c, FonteTransporte fonte, qint32 chave)
{
    // Decides both the tables and the key column, so the two always belong to the same source.
    const bool xml = fonte == FonteTransporte::Xml;
    // Fixed table names per source; the key is bound. One volume and one carrier
    // are shown: the first recorded of the group.
    const QString sql =
        QStringLiteral("SELECT A.IDtransp, A.cTP, A.cFRETE, A.MODfrete, A.cMTransp, A.CFOP, A.UF_Ret, A.vTotServ, "
                       "A.vTotBC_RetIcms, A.vICMSRet, A.pIcmsRet, A.cMunFG, A.RNTC, A.Placa, A.UF_Placa, A.Reboque, "
                       "A.Vagao, A.balsa, D.IDtEMB, D.QTD_VOL, D.Marca, D.ESPECIE_VOL, D.nVOL, D.PESO_LIQUIDO, "
                       "D.PESO_BRUTO, T.CNPJ, T.CPF, T.Transportador, T.IE, T.ENDERECO, T.cMun, T.UF, "
                       "D1.MODALIDADE_FRETE, D2.NOME_FRETE, D3.MODAL_TRANSPORTE FROM ")
        + (xml ? QStringLiteral("xml_arqlf_transp AS A LEFT JOIN xml_arqlf_transp_vol AS D ON D.IDTransp = A.IDTransp "
                                "LEFT JOIN xml_arqlf_transp_portador AS T ON T.IDTransp = A.IDTransp ")
               : QStringLiteral("fiscal_arqlf_transp AS A "
                                "LEFT JOIN fiscal_arqlf_transp_vol AS D ON D.IDTransp = A.IDTransp "
                                "LEFT JOIN fiscal_arqlf_transp_portador AS T ON T.IDTransp = A.IDTransp "))
        + QStringLiteral("LEFT JOIN SIS_TRANSPORTE_MODFRETE AS D1 ON D1.MODFRETE = A.MODfrete "
                         "LEFT JOIN SIS_TRANSPORTE_FRETE AS D2 ON D2.cFRETE = A.cFRETE "
                         "LEFT JOIN SIS_TRANSPORTE_MODAL AS D3 ON D3.cMTransp = A.cMTransp WHERE A.SIT_REG = 'E' AND ")
        + (xml ? QStringLiteral("A.VNRXML = ?") : QStringLiteral("A.NR_FISCAL = ?"))
        + QStringLiteral(" ORDER BY A.IDTransp, D.ARV_ID, T.ARV_ID LIMIT 1");
    // The left joins keep a group without volume, carrier or code text, leaving those fields null.
    // Two volumes and two carriers would give four rows; the ordering puts the lowest ARV_ID of
    // each first, and the limit keeps that row.
    const db::Resultado r = c.consultar(sql, {chave});
    if (r.vazio())
        return std::nullopt;
    return r.primeira();
}

} // namespace arv::fiscal
