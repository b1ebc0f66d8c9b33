/*
 * Holds the calculations and checks of purchase maintenance, working on values handed in and
 * opening neither a connection nor a message box. Database rows are summed into order or invoice
 * totals, and the boxes of an item are turned into decimals and valued. Problems come back as a
 * notice or an empty optional, which the caller has to show or act on.
 */
#include "purchasing/purchase_requests/manutencao_compra_calculos.h"

#include <QRegularExpression>

namespace arv::compras::cmer {

namespace {

using texto::Arredondamento;
using texto::Decimal;
using texto::Dinheiro;

// Rounding used throughout these calculations: halves go up, so 0.125 at two places becomes 0.13.
constexpr auto kArred = Arredondamento::MetadeParaCima;

// A null column counts as zero, so one missing amount does not spoil a total.
Dinheiro valor(const db::Linha &l, QStringView coluna)
{
    return l.dinheiro(coluna).value_or(Dinheiro());
}

Decimal cem()
{
    return Decimal::deInteiro(100);
}

// A box read as the rule reads it: empty counts 0.
Decimal numero(const QString &t)
{
    return Decimal::doBrasilOuZero(t.trimmed());
}

bool dado(const QString &t)
{
    return !t.trimmed().isEmpty();
}

} // namespace

// An empty result gives a line count of 0 and no amounts added. The final total repeats the sum of
// vTotCPRA, without the columns ending in MO.
TotaisPedido TOTALIZAR_PEDIDO(const db::Resultado &linhas)
{
    TotaisPedido t;
    for (const db::Linha &l : linhas) {
        ++t.linhas;
        t.pecaMO += valor(l, u"vTotPECAMO");
        t.descontoMO += valor(l, u"vTotDESCMO");
        t.acrescimoMO += valor(l, u"vTotACREMO");
        t.compraMO += valor(l, u"vTotCPRAMO");
        t.peca += valor(l, u"vTotPECA");
        t.desconto += valor(l, u"vTotDESC");
        t.acrescimo += valor(l, u"vTotACRE");
        t.compra += valor(l, u"vTotCPRA");
    }
    t.totalCompra = t.compra;
    return t;
}

QString ajudaSemLinhas()
{
    return QStringLiteral("SELECIONE A PEÇA QUE DESEJA COMPRAR,E DE UM CLIK NA GRID PARA SELECIONAR O ITEM");
}

TotaisNota TOTALIZAR_NOTA(const db::Resultado &linhas, Decimal descontoDaRegra)
{
    TotaisNota t;
    for (const db::Linha &l : linhas) {
        // Not a sum: each row replaces the value, so the last row decides it, and a null there
        // leaves it unset.
        if (!l.nulo(u"QTD_CPRA"))
            t.quantidadeAtual = Decimal::doBanco(l.texto(u"QTD_CPRA"));
        else
            t.quantidadeAtual.reset();
        t.bcIcms += valor(l, u"vBC_ICMS");
        t.icms += valor(l, u"vICMS");
        t.bcIcmsSt += valor(l, u"vBC_ICMSST");
        t.icmsSt += valor(l, u"VICMSST");
        t.icmsDesonerado += valor(l, u"VICMSDESON");
        t.bcPis += valor(l, u"vBC_PIS");
        t.pis += valor(l, u"vPIS");
        t.bcCofins += valor(l, u"vBC_COFINS");
        t.cofins += valor(l, u"vCOFINS");
        t.ipi += valor(l, u"vIPI");
        t.tributos += valor(l, u"vTRIBUTO");
        t.desconto += valor(l, u"vDESC");
        // Rows with another INDTOT stay out of the product total, though their taxes and discount
        // are summed above. Of two rows of 100.00, one marked 1 and one marked 0, the product
        // total is 100.00.
        if (l.texto(u"INDTOT").trimmed() == u"1")
            t.produtos += valor(l, u"vTOTCPRA");
    }
    t.impostos = t.ipi + t.icmsSt + t.cofins + t.icms + t.pis;
    // Products of 100.00 with 5.00 of ICMS ST and a rule discount of 2.00 give 103.00. The
    // discount summed from the rows is not used here, and IPI counts in impostos but not in this
    // total.
    t.totalNota = t.produtos + t.icmsSt - descontoDaRegra.paraDinheiro(kArred);
    return t;
}

QString ValorItem::textoDesconto() const
{
    return desconto.formatar(2);
}

QString ValorItem::textoAcrescimo() const
{
    return acrescimo.formatar(2);
}

// The order is fixed, as the texts carry no names and can be told apart by position alone.
QStringList ValorItem::legendas() const
{
    return {t1.formatar(2), t1q.formatar(2), t2.formatar(2), c.formatar(2), s.formatar(2), g.formatar(2)};
}

// Quantity 2, unit price 50, rate 10 and aliquot 18 give t1 5, t1q 10, t2 9, c 18, s 55 and g 100.
// A 10 percent discount in mode 1 then takes 5 off, and with no surcharge the unit total is 50.
ValorItem CALCULAR_VALOR(const EntradaItem &e, std::optional<texto::Taxa> aliquota)
{
    ValorItem v;
    const Decimal q = numero(e.quantidade);
    const Decimal u = numero(e.unitario);
    if (dado(e.taxa)) {
        const Decimal r = numero(e.taxa).dividido(cem(), kArred);
        v.t1 = r.vezes(u, kArred);
        v.t1q = q.vezes(v.t1, kArred);
    }
    const Decimal a = aliquota ? Decimal::de(*aliquota) : Decimal();
    // A blank factor counts as 1, but a typed 0 makes c zero; 50 halves it.
    const Decimal f = dado(e.fator) ? numero(e.fator).dividido(cem(), kArred) : Decimal::deInteiro(1);
    v.t2 = a.dividido(cem(), kArred).vezes(u, kArred);
    v.c = f.vezes(q.vezes(v.t2, kArred), kArred).arredondado(4, kArred);
    v.s = u + v.t1;
    v.g = q.vezes(u, kArred);

    v.modo = e.modo;
    const Decimal d = numero(e.percentual);
    // 99% is the most a percentage may take off.
    if (v.modo == 1 && d > Decimal::deInteiro(99)) {
        v.aviso = db::Aviso{QStringLiteral("DESCONTO NÃO PERMITIDO"), {}, db::Aviso::Icone::Nenhum};
        v.percentualApagado = true;
        // Falling back to mode 0 makes the calculation below use the typed discount and surcharge.
        // Exactly 99 is still accepted.
        v.modo = 0;
    }
    // The earlier amounts are the starting point, so a percentage applied to one of them leaves
    // the other as it was.
    v.desconto = e.descontoAnterior;
    v.acrescimo = e.acrescimoAnterior;
    if (v.modo == 0) {
        v.desconto = numero(e.desconto);
        v.acrescimo = numero(e.acrescimo);
    } else {
        // The percentage is taken from the unit price alone, not from s, which already includes
        // t1.
        const Decimal parte = d.dividido(cem(), kArred).vezes(u, kArred);
        if (e.aplicarDesconto)
            v.desconto = parte;
        if (e.aplicarAcrescimo)
            v.acrescimo = parte;
    }
    v.totalUnitario = (v.s - v.desconto + v.acrescimo).arredondado(4, kArred);
    return v;
}

// Stops at the first problem, so the order of the tests is the order in which the user meets the
// messages. An empty result means that the data passed.
std::optional<db::Aviso> CONSISTE_ALTERACAO(const DadosAlteracao &d)
{
    const QString atencao = QStringLiteral("ATENÇÃO");
    using I = db::Aviso::Icone;
    if (d.tipoRazao != u"CLIENTE" && d.vendedor.trimmed().isEmpty())
        return db::Aviso{QStringLiteral("Favor Informar o Nome do Vendedor !"),
                         QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"), I::Informacao};
    if (d.tipoCompra.isEmpty())
        return db::Aviso{QStringLiteral("FAVOR INFORMAR O TIPO DE COMPRA! "), atencao, I::Exclamacao};
    if (d.prazoEntrega.isEmpty())
        return db::Aviso{QStringLiteral("POR FAVOR INFORME O PRAZO DE ENTREGA"), {}, I::Nenhum};
    if (d.prazoValidade.isEmpty())
        return db::Aviso{QStringLiteral("POR FAVOR INFORME O PRAZO DE VALIDADE DA OC"), {}, I::Nenhum};
    // A date box with its mask untouched is not an empty string, so the bare mask is tested as
    // well.
    if (d.dataValidade.isEmpty() || d.dataValidade == u"__/__/____")
        return db::Aviso{QStringLiteral("POR FAVOR INFORME A VALIDADE DA OC"), {}, I::Nenhum};
    if (d.escolhaFrete != u"9-SEM FRETE" && d.tipoFrete.isEmpty())
        return db::Aviso{QStringLiteral("FAVOR INFORMAR O TIPO DE FRETE! "), atencao, I::Exclamacao};
    // These two freight types need an amount other than zero; the others pass without one.
    if ((d.tipoFrete == u"ENTREGA C/FRETE-TRANSPORTADORA" || d.tipoFrete == u"ENTREGA C/FRETE-INCLUSO N.FISCAL")
        && d.valorFrete == Dinheiro())
        return db::Aviso{QStringLiteral("FAVOR INFORMAR O VALOR DO FRETE! "), atencao, I::Exclamacao};
    return std::nullopt;
}

QString textoAlteracaoConferida()
{
    return QStringLiteral("ORDEM DE COMPRA CONFERIDA - NENHUMA ALTERAÇÃO FOI GRAVADA");
}

// Brings a typed number to the form P plus six digits: "P 123" and "P123" both become "P000123". A
// lower-case p, a missing P or a seventh digit gives no value.
std::optional<QString> NUMERO_P(const QString &digitado)
{
    static const QRegularExpression forma(QStringLiteral("^P ?([0-9]{1,6})$"));
    const QRegularExpressionMatch m = forma.match(digitado.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    return QStringLiteral("P") + m.captured(1).rightJustified(6, u'0');
}

QString textoNumeroIncorreto()
{
    return QStringLiteral("FAVOR INFORMAR O NUMERO CORRETO");
}

} // namespace arv::compras::cmer
