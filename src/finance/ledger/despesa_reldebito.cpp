/*
 * Turns a VinculoDespesa into one FIN_DESPESA_RELDEBITO insert, built up column by column: the
 * common ones first, then rate and payment when given, and last the two status columns.
 */
#include "finance/ledger/despesa_reldebito.h"

#include "finance/ledger/insercao.h"
#include "finance/ledger/valores.h"

namespace arv::lancamentos {

qint32 GRAVAR_FIN_DESPESA_RELDEBITO(db::Conexao &c, const VinculoDespesa &v)
{
    // Picks column names only: with Despesa an amount of 150 goes to both vDESPESA and vDESPESAMO,
    // unconverted.
    const bool despesa = v.colunas == VinculoDespesa::Colunas::Despesa;
    Insercao i(QStringLiteral("FIN_DESPESA_RELDEBITO"));
    i.com(QStringLiteral("NR_DUPLICATA"), v.NR_DUPLICATA)
        .com(QStringLiteral("NR_DESPESA"), v.NR_DESPESA)
        .dinheiro(despesa ? QStringLiteral("vDESPESA") : QStringLiteral("VALOR_DESPESA"), v.valor)
        .data(QStringLiteral("DT_EM"), v.emissao)
        .data(QStringLiteral("DT_VCTO"), v.vencimento)
        .dinheiro(despesa ? QStringLiteral("vDESPESAMO") : QStringLiteral("VALOR_DESPESAMOEDA"), v.valor)
        .texto(QStringLiteral("MOEDA_ORIGINAL"), v.moeda, 60)
        .texto(QStringLiteral("MOEDA_PADRAO"), v.moeda, 60);
    if (v.fator)
        i.com(QStringLiteral("CFMP"), valores::taxa(v.fator)).com(QStringLiteral("CFMO"), valores::taxa(v.fator));
    // Payment is for the full amount; there is no partial value.
    if (v.pagamento) {
        i.dinheiro(QStringLiteral("vPAGO"), v.valor)
            .data(QStringLiteral("DT_PAGO"), *v.pagamento)
            .texto(QStringLiteral("MOEDA_PAGO"), v.moeda, 60);
    }
    // A payment date overrides situacao: "A" with a date is stored as F/F, without one as A/E.
    return i.com(QStringLiteral("SIT_TITULO"), v.pagamento ? QStringLiteral("F") : v.situacao)
        .com(QStringLiteral("SIT_REG"), v.pagamento ? QStringLiteral("F") : QStringLiteral("E"))
        .inserir(c);
}

} // namespace arv::lancamentos
