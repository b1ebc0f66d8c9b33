/*
 * Compares an imported supplier invoice with the purchase order behind a goods receipt, first by
 * total and then by due date. One query returns both totals, the forecast date and an instalment
 * that falls due before it, and the remaining code interprets that single row. The overload
 * without a connection opens one and delegates.
 */
#include "fiscal/nota_xml.h"

#include "core/db/conexao.h"
#include "core/text/dinheiro.h"

#include <QStringBuilder>

namespace arv::fiscal {

namespace {

using texto::Arredondamento;
using texto::Dinheiro;

// The forecast date of the receipt's purchase order: its first forecast row.
constexpr char16_t kPrevisao[] = u"(SELECT B.DT_PCX FROM COMPRA_RMERC AS A "
                                 u"LEFT JOIN FIN_OCF_PREVISAO AS B ON B.NR_OCF = A.NR_OCF "
                                 u"WHERE A.SIT_REG = 'E' AND A.RMR = ? ORDER BY A.ARV_ID, B.NR_PREVISAO LIMIT 1)";

// Rounding is applied to the finished sum, not to each item. Where doBanco gives no value, the
// total counts as zero.
Dinheiro total(const db::Linha &l, QStringView coluna)
{
    return Dinheiro::doBanco(l.texto(coluna), Arredondamento::MetadeParaCima).value_or(Dinheiro());
}

QString data(const db::Linha &l, QStringView coluna)
{
    const std::optional<QDate> d = l.data(coluna);
    return d ? d->toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

Veredito CONSISTIR_VALOR_NOTA_XML(db::Conexao &c, qint64 rmr, qint64 vnrxml)
{
    if (!cabe32(rmr) || !cabe32(vnrxml))
        return Veredito::aceita();
    const auto r = static_cast<long long>(rmr);
    const auto x = static_cast<long long>(vnrxml);
    // An empty value adds nothing to its sum; no rows total 0,00.
    const QString previsao = QString::fromUtf16(kPrevisao);
    // Values are bound by position, and the forecast subquery occurs twice, so moving a subquery
    // means moving its value too. Without a forecast date the comparison with dVenc is NULL in
    // SQL, no instalment is selected and DT_VENCE stays NULL.
    const db::Resultado res = c.consultar(
        QStringLiteral("SELECT "
                       "(SELECT COALESCE(SUM(vPROD), 0) + COALESCE(SUM(vIst), 0) + COALESCE(SUM(vIPI), 0) "
                       "+ COALESCE(SUM(vFRETE), 0) + COALESCE(SUM(vOUTROS), 0) - COALESCE(SUM(vDesc), 0) "
                       "FROM XML_RELNOTA WHERE VNRXML = ?) AS vNOTA, "
                       "(SELECT COALESCE(SUM(vPROD), 0) + COALESCE(SUM(vIst), 0) + COALESCE(SUM(vIpi), 0) "
                       "+ COALESCE(SUM(vFRETE), 0) + COALESCE(SUM(vOUTROS), 0) - COALESCE(SUM(vDesc), 0) "
                       "FROM COMPRA_RMERC_ARQPEDIDO WHERE SIT_REG = 'E' AND RMR = ?) AS vORDEM, ")
            % previsao
            % QStringLiteral(" AS DT_PCX, "
                             "(SELECT X.dVenc FROM XML_COBRANCA_DETALHE AS X WHERE X.VNRXML = ? AND X.dVenc < ")
            % previsao % QStringLiteral(" ORDER BY X.ITEM, X.ARV_ID LIMIT 1) AS DT_VENCE"),
        {x, r, r, x, r});
    // A SELECT of scalar subqueries without a FROM returns exactly one row, so no test for an
    // empty result is needed.
    const db::Linha &l = res.primeira();
    const Dinheiro nota = total(l, u"vNOTA");
    const Dinheiro ordem = total(l, u"vORDEM");
    const Dinheiro diferenca = nota > ordem ? nota - ordem : ordem - nota;
    // A difference of exactly 0,90 passes: 100,00 against 100,90 is accepted, 100,00 against
    // 100,91 is refused.
    if (diferenca > Dinheiro::deCentavos(90))
        return recusaSimples(QStringLiteral("O VALOR TOTAL DA NOTA FISCAL E DIFERENTE DO VALOR DA(S) ORDEM DE COMPRA(S),O "
                                            "VALOR TOTAL DA NOTA FISCAL E DE R$ >>")
                             % nota.formatar() % QStringLiteral(" ENQUANTO QUE O VALOR DA ORDEM DA COMPRA(S) E DE >> R$ ")
                             % ordem.formatar());
    if (l.nulo(u"DT_VENCE"))
        return Veredito::aceita();
    // The date shown belongs to the first early instalment by ITEM, which need not be the one with
    // the earliest date.
    return recusaTitulada(QStringLiteral("Erro de Validação - Anote o Erro .: 204 - Usuario"),
                          QStringLiteral("A Previsao de Caixa da OCF Não Foi Atendida,Data de Vencimento da N.F.Fatura >>")
                              % data(l, u"DT_VENCE") % QStringLiteral(" Data da Previsão de Caixa da OCF >>")
                              % data(l, u"DT_PCX")
                              % QStringLiteral(" Utilize o PSE De Manutenção da OCF para Corrigir a Data se For Erro de "
                                               "Informação,Caso Contrario entre Em Contato com o Departamento de "
                                               "Compras "));
}

Veredito CONSISTIR_VALOR_NOTA_XML(qint64 rmr, qint64 vnrxml)
{
    db::Conexao c = db::ABRIR_CONEXAO(QString::fromUtf16(kConexao));
    return CONSISTIR_VALOR_NOTA_XML(c, rmr, vnrxml);
}

} // namespace arv::fiscal
