/*
 * Fetches one FIN_DESPESA row by its number and copies it column by column into a DespesaLida, so
 * the caller works on a detached record and not on the result set.
 */
#include "finance/ledger/despesa_lida.h"

#include "core/db/leitura.h"
#include "core/db/resultado.h"
#include "finance/ledger/valores.h"

namespace arv::lancamentos {

using valores::codigoDaLinha;

std::optional<DespesaLida> lerDespesa(qint32 nrDespesa)
{
    // SQL comparison with NULL is never true, so a row whose SIT_REG is NULL is left out along
    // with the 'X' ones.
    const db::Resultado r = db::lerEm(
        QStringLiteral("ARVENTIS"),
        QStringLiteral("SELECT NR_DESPESA, DT_EM, SIT_DUPLI, RAZAO_SOCIAL, ESPECIE_RS, CRS, vDESPESA, MOEDA_ORIGINAL, "
                       "NR_CONS, DOCUMENTO, DT_NFCONS, DT_VCTO, TIPO_OPFI, FORMA_OPFI, OPERACAO_FINANCEIRA, observacao, "
                       "TPD, CCC, CGD FROM FIN_DESPESA WHERE NR_DESPESA = ? AND SIT_REG <> 'X'"),
        {nrDespesa});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    DespesaLida d;
    d.NR_DESPESA = static_cast<qint32>(l.inteiro(u"NR_DESPESA"));
    // A NULL DT_EM or DT_VCTO becomes an invalid QDate, to be tested with isValid(); DT_NFCONS
    // stays an empty optional instead.
    d.emissao = l.data(u"DT_EM").value_or(QDate());
    d.SIT_DUPLI = l.texto(u"SIT_DUPLI");
    d.razaoSocial = l.texto(u"RAZAO_SOCIAL");
    d.especie = l.texto(u"ESPECIE_RS");
    d.CRS = codigoDaLinha(l, u"CRS");
    d.valor = l.dinheiro(u"vDESPESA");
    d.moeda = l.texto(u"MOEDA_ORIGINAL");
    d.NR_CONS = l.campo(u"NR_CONS");
    d.documento = l.campo(u"DOCUMENTO");
    d.DT_NFCONS = l.data(u"DT_NFCONS");
    d.vencimento = l.data(u"DT_VCTO").value_or(QDate());
    d.tipoOpfi = l.texto(u"TIPO_OPFI");
    d.formaOpfi = l.texto(u"FORMA_OPFI");
    d.operacao = l.texto(u"OPERACAO_FINANCEIRA");
    d.observacao = l.campo(u"observacao");
    d.TPD = codigoDaLinha(l, u"TPD");
    d.CCC = codigoDaLinha(l, u"CCC");
    d.CGD = codigoDaLinha(l, u"CGD");
    return d;
}

} // namespace arv::lancamentos
