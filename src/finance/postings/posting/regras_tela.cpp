#include "finance/postings/posting/regras_tela.h"

#include "core/db/conexao.h"
#include "core/text/dinheiro.h"
#include "finance/ledger/valores.h"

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
    if (operacao == u"CARTAO CREDITO" && tipoPagamento == u"PARCELADO" && parcelasCartao > 1)
        p.total = parcelasCartao;
    return p;
}

namespace {

Codigo codigoPorNome(db::Conexao &c, const QString &sql, const QString &nome)
{
    return valores::codigoDoBanco(c.valor(sql, {nome}));
}

} // namespace

Lancamento presetGuia(db::Conexao &c, Guia g, Lancamento base)
{
    base.natureza = Natureza::Despesa;
    base.tOPFI = codigoPorNome(c, QStringLiteral("SELECT tOPFI FROM FINZTR_OPFI_TIPO WHERE SIT_REG = 'E' AND TIPO_OPFI = ? "
                                                 "LIMIT 1"),
                               QStringLiteral("A VISTA"));
    base.fOPFI = codigoPorNome(c, QStringLiteral("SELECT fOPFI FROM FINZTR_OPFI_FORMA WHERE SIT_REG = 'E' AND "
                                                 "FORMA_OPFI = ? LIMIT 1"),
                               QStringLiteral("A VISTA"));
    base.OPFI = codigoPorNome(c, QStringLiteral("SELECT OPFI FROM FINZTR_OPFI WHERE SIT_REG = 'E' AND "
                                                "OPERACAO_FINANCEIRA = ? LIMIT 1"),
                              QStringLiteral("BOLETO BANCARIO"));
    base.operacaoEscolhida = QStringLiteral("BOLETO BANCARIO");
    base.TPAR = 1;
    base.tipoRazao = QStringLiteral("ORGAO PUBLICO");
    base.IDtRS = codigoPorNome(c, QStringLiteral("SELECT IDtRS FROM SIS_RS_IDTIPO WHERE TIPO_RS = ? LIMIT 1"),
                               base.tipoRazao);
    base.CRS = g == Guia::GARE ? 1 : 3;
    if (g == Guia::ISS)
        base.razaoSocial = QStringLiteral("ARRUMAR");
    return base;
}

} // namespace arv::lancamentos
