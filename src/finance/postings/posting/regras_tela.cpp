/*
 * Turns field texts into decisions: five status flags, an instalment count and an instalment pair.
 * Each function works from its arguments alone. No state is shared and no call order is needed.
 */
#include "finance/postings/posting/regras_tela.h"

#include "core/text/dinheiro.h"

namespace arv::lancamentos {

LuzesStatus VALIDAR_STATUS(const CamposStatus &c)
{
    LuzesStatus l;
    l.razao = !c.CRS.isEmpty();
    // The amount as the user sees it: 0,50 is a value too.
    const auto valor = texto::Dinheiro::doBrasil(c.valor.trimmed(), texto::Arredondamento::MetadeParaCima);
    l.lancamento = valor && *valor > texto::Dinheiro() && !c.cMO.isEmpty();
    l.estatistica = !c.cCSP.isEmpty();
    l.documento = !c.documento.isEmpty();
    // With PRC filled the document text is enough; with it empty, a note number and a valid date
    // are needed too.
    if (l.documento && c.PRC.isEmpty())
        l.documento = !c.NR_DF.isEmpty() && c.DT_DF.isValid();
    l.pagamento = !c.nLDespREC.isEmpty() && c.nLDespREC != u"Nova";
    return l;
}

std::optional<int> parcelasDoCombo(const QString &texto)
{
    for (int n = 2; n <= 6; ++n)
        if (texto == QString::number(n) + QStringLiteral(" PARCELA"))
            return n;
    return std::nullopt;
}

ParcelaAntiga GERAR_PARCELA(const QString &operacao, const QString &tipoPagamento, int parcelasCartao)
{
    ParcelaAntiga p;
    // A card count of 1 or less keeps the total at 1.
    if (operacao == u"CARTAO CREDITO" && tipoPagamento == u"PARCELADO" && parcelasCartao > 1)
        p.total = parcelasCartao;
    return p;
}

} // namespace arv::lancamentos
