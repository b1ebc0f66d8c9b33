/*
 * Shows the lines of one composite payment in a grid. CARREGAR_GRIDPAGTOCOMPOSTO rebuilds the
 * headings, gets the cells from linhasGridPagtoComposto and adds them in one call. The read itself
 * does not touch the grid, so the cells can also be had on their own. Some stored values fill two
 * columns, once formatted for reading and once as plain text.
 */
#include "finance/postings/posting/grade_pagamento_composto.h"

#include "core/db/conexao.h"
#include "core/ui/formato_grade.h"
#include "core/ui/grade.h"

#include <QDate>

#include <array>

namespace arv::lancamentos {

namespace {

using A = ui::Grade::Alinhamento;

// The cells built in linhasGridPagtoComposto follow this order by position, so the two lists have
// to change together.
constexpr std::array<ui::Grade::Cabecalho, 27> kCabecalhos{{
    {u"Item", 1000, A::CentroCentro},
    {u"TIPO DE PAGAMENTO", 2000, A::Geral},
    {u"FORMA PAGAMENTO", 2000, A::EsquerdaCentro},
    {u"OPERAÇÃO FINANCEIRA", 2000, A::EsquerdaCentro},
    {u"VALOR DADO", 1800, A::EsquerdaCentro},
    {u"TROCO", 1800, A::EsquerdaCentro},
    {u"TROCO DADO", 1800, A::EsquerdaCentro},
    {u"VALOR ENTREGUE", 1800, A::EsquerdaCentro},
    {u"VALOR TOTAL", 1800, A::EsquerdaCentro},
    {u"VALOR LANÇADO", 1800, A::EsquerdaCentro},
    {u"VALOR EM ABERTO", 1800, A::CentroCentro},
    {u"DT.VCTO", 1200, A::CentroCentro},
    {u"PRAZO OPFI", 1500, A::EsquerdaCentro},
    {u"PARCELAS", 1000, A::CentroCentro},
    {u"CONTA", 1500, A::CentroCentro},
    {u"IDPagCp", 1000, A::CentroCentro},
    {u"nPagCp", 1000, A::CentroCentro},
    {u"fOPFI", 500, A::CentroCentro},
    {u"OPFI", 500, A::CentroCentro},
    {u"Tpar", 500, A::CentroCentro},
    {u"DT_VCTO", 1500, A::CentroCentro},
    {u"DOCUMENTO", 2500, A::CentroCentro},
    {u"BAIXAR", 800, A::CentroCentro},
    {u"DT PAGO", 1200, A::CentroCentro},
    {u"VL.PAGO", 1500, A::CentroCentro},
    {u"cCTA", 600, A::CentroCentro},
    {u"NR_RCCD", 1000, A::CentroCentro},
}};

// "##,##0.00" shown the Brazilian way.
QString valor(const db::Campo &campo)
{
    return ui::formato::dinheiro(campo);
}

// The stored value as plain text: a date as day/month/year, a number without grouping.
QString simples(const db::Campo &campo)
{
    if (!campo)
        return {};
    // Only the first ten characters are parsed, so 2024-03-05 14:30:00 shows as 05/03/2024,
    // without its time.
    const QDate d = QDate::fromString(campo->left(10), QStringLiteral("yyyy-MM-dd"));
    if (d.isValid() && campo->size() >= 10 && campo->at(4) == u'-')
        return d.toString(QStringLiteral("dd/MM/yyyy"));
    QString t = *campo;
    // Zeros are dropped only when there is a decimal point, so 100 stays 100. With one, the zeros
    // go first and then a point left at the end: 1250.50 becomes 1250,5 and 100.00 becomes 100.
    if (t.contains(u'.')) {
        while (t.endsWith(u'0'))
            t.chop(1);
        if (t.endsWith(u'.'))
            t.chop(1);
        t.replace(u'.', u',');
    }
    return t;
}

} // namespace

void AJUSTAR_GRIDPAGTOCOMPOSTO(ui::Grade &g)
{
    g.montarDeNovo(kCabecalhos);
}

// The LEFT JOINs keep a payment line even when one of its codes has no match. The payment type is
// reached through the form's tOpfi (C to D), not the line's own tOPFI. A number with no live lines
// gives an empty list.
std::vector<QStringList> linhasGridPagtoComposto(qint32 nPagCp)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT A.IDPagCp, A.nPagCp, A.opfi, A.fOPFI, A.tOPFI, A.ITEM, A.vDado, A.vTroco, A.vTrocoDado, "
                       "A.vPAGO, A.DT_PGTO, A.DOCUMENTO, A.DT_VCTO, A.vTotal, A.vLancado, A.vAberto, A.TPAR, A.pOPFI, "
                       "A.BAIXAR, A.cCTA, A.NR_RCCD, B.OPERACAO_FINANCEIRA, C.FORMA_OPFI, C.tOpfi AS tOpfiForma, "
                       "D.TIPO_OPFI, E.PRAZO_OPFI, F.NOME_CONTA, G.STATUS "
                       "FROM fin_pagamento_composto_arqreldados A "
                       "LEFT JOIN FINZTR_OPFI B ON B.OPFI = A.opfi "
                       "LEFT JOIN finztr_opfi_FORMA C ON C.fOPFI = A.fOPFI "
                       "LEFT JOIN finztr_opfi_TIPO D ON D.tOPFI = C.tOpfi "
                       "LEFT JOIN finztr_opfi_PRAZO_FATURA E ON E.pOpfi = A.pOPFI "
                       "LEFT JOIN fin_conta F ON F.cCTA = A.cCTA "
                       "LEFT JOIN ZTR_STATUS G ON G.SPS = A.SPS "
                       "WHERE A.SIT_REG = 'E' AND A.nPagCp = ? ORDER BY A.ITEM"),
        {nPagCp});
    std::vector<QStringList> linhas;
    for (const db::Linha &l : r) {
        const db::Campo &vencimento = l.campo(u"DT_VCTO");
        // DT_VCTO, vPAGO and TPAR each fill two cells. A vPAGO of 1250.50, for instance, goes as
        // money under VALOR ENTREGUE and as 1250,5 under VL.PAGO.
        linhas.push_back({l.texto(u"ITEM"), l.texto(u"TIPO_OPFI"), l.texto(u"FORMA_OPFI"),
                          l.texto(u"OPERACAO_FINANCEIRA"), valor(l.campo(u"vDado")), valor(l.campo(u"vTroco")),
                          valor(l.campo(u"vTrocoDado")), valor(l.campo(u"vPAGO")), valor(l.campo(u"vTotal")),
                          valor(l.campo(u"vLancado")), valor(l.campo(u"vAberto")), ui::formato::data(vencimento),
                          l.texto(u"PRAZO_OPFI"), l.texto(u"TPAR"), l.texto(u"NOME_CONTA"), l.texto(u"IDPagCp"),
                          l.texto(u"nPagCp"), l.texto(u"fOPFI"), l.texto(u"opfi"), l.texto(u"TPAR"),
                          simples(vencimento), l.texto(u"DOCUMENTO"), l.texto(u"BAIXAR"), simples(l.campo(u"DT_PGTO")),
                          simples(l.campo(u"vPAGO")), l.texto(u"cCTA"), l.texto(u"NR_RCCD")});
    }
    return linhas;
}

void CARREGAR_GRIDPAGTOCOMPOSTO(ui::Grade &g, const Codigo &nPagCp)
{
    // Tested before the headings are rebuilt, because the rebuild would clear lines already shown.
    // It also makes the *nPagCp below valid.
    if (!nPagCp)
        return;
    AJUSTAR_GRIDPAGTOCOMPOSTO(g);
    g.adicionarLinhas(linhasGridPagtoComposto(*nPagCp));
}

} // namespace arv::lancamentos
