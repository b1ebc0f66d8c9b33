#include "core/ui/grade_pagamento.h"

#include "core/db/leitura.h"
#include "core/ui/formato_grade.h"
#include "core/ui/grade.h"

#include <vector>

namespace arv::ui {

namespace {

using A = Grade::Alinhamento;

// Every cell text goes, old headings included, before the new ones are laid out.
void montar(Grade &grade, std::span<const Grade::Cabecalho> cabecalhos)
{
    grade.limpar();
    grade.definirCabecalhos(cabecalhos);
    grade.definirLinhaAtual(0);
}

constexpr Grade::Cabecalho kPagamento[] = {
    {u"MEIO DE PAGAMENTO", 2500, A::CentroCentro},
    {u"VALOR DO PAGAMENTO", 2000, A::CentroCentro},
    {u"FORMA DO PAGAMENTO", 2500, A::CentroCentro},
    {u"VALOR DO TROCO", 2000, A::CentroCentro},
};

} // namespace

void AJUSTAR_GRID_PAGAMENTO(Grade &grade)
{
    montar(grade, kPagamento);
}

db::Consulta consultaGridPagamento(qint32 nrReceita)
{
    // The card receipts of an instalment are not joined: nothing of them is
    // shown, and an instalment paid with two cards would show its payment twice.
    return db::Consulta(QStringLiteral(
        "SELECT A.NR_FATURA, A.NR_PAR, A.DUPLICATA, A.DT_VCTO, A.cMO, A.CFMO, A.vFATURA, A.fOpfi, A.Opfi,"
        " A.vPAG, A.vTroco, RF.OPERACAO_FINANCEIRA, RF.tPag, RF1.tOPFI, RF1.FORMA_OPFI, RF1.indPag,"
        " RF2.TIPO_OPFI, MO.MOEDA_ORIGINAL, MO.SIGLA, Z.STATUS"
        " FROM fin_receita_fatura A"
        " LEFT JOIN FINZTR_OPFI RF ON RF.OPFI = A.Opfi"
        " LEFT JOIN FINZTR_OPFI_FORMA RF1 ON RF1.fOPFI = A.fOpfi"
        " LEFT JOIN FINZTR_OPFI_TIPO RF2 ON RF2.tOPFI = RF1.tOPFI"
        " LEFT JOIN fin_moeda MO ON MO.cMO = A.cMO"
        " LEFT JOIN ztr_status Z ON Z.SPS = A.SPS"
        " WHERE A.SIT_REG = 'E' AND A.NR_RECEITA = ? ORDER BY A.NR_FATURA"),
                        {nrReceita});
}

int MONTAR_GRID_PAGAMENTO(Grade &grade, qint32 nrReceita)
{
    AJUSTAR_GRID_PAGAMENTO(grade);
    if (nrReceita == 0)
        return 0;

    const db::Resultado r = db::lerEm(QStringLiteral("ARVENTIS"), consultaGridPagamento(nrReceita));
    const formato::Indices ix(r);
    const int iTpag = ix(u"tPag"), iVpag = ix(u"vPAG"), iInd = ix(u"indPag"), iTroco = ix(u"vTroco");
    std::vector<QStringList> linhas;
    linhas.reserve(static_cast<size_t>(r.linhas()));
    for (const db::Linha &l : r)
        linhas.push_back({formato::campoOuNulo(l, iTpag).value_or(QString()),
                          formato::dinheiro(formato::campoOuNulo(l, iVpag)),
                          formato::campoOuNulo(l, iInd).value_or(QString()),
                          formato::dinheiro(formato::campoOuNulo(l, iTroco))});
    grade.adicionarLinhas(linhas);
    return static_cast<int>(linhas.size());
}

void MONTAR_GRID_ENVIO(Grade &grade, qint32 idtRMR)
{
    const Grade::Cabecalho cab[] = {
        {u"Envio", 1000, A::EsquerdaCentro},
        {u"ITEM", 1000, A::CentroCentro},
        {u"SubItem", 1000, A::EsquerdaCentro},
        {idtRMR == 12 ? u"IDPROD" : u"OS", 1000, A::EsquerdaCentro},
        {u"CTRLI", 800, A::CentroCentro},
        {u"SERIE", 1500, A::EsquerdaCentro},
        {u"SERIAL CLIENTE", 2500, A::CentroCentro},
        {u"SIT ITEM", 1500, A::EsquerdaCentro},
        {u"PN CLIENTE", 1400, A::EsquerdaCentro},
        {u"CODIGO", 1200, A::EsquerdaCentro},
        {u"NOME DO PRODUTO", 4000, A::EsquerdaCentro},
        {u"CCSP", 900, A::EsquerdaCentro},
        {u"SETOR", 1000, A::EsquerdaCentro},
        {u"STATUS ARVENTIS", 10000, A::CentroCentro},
    };
    const A propria = grade.colunas() > 0 ? grade.alinhamentoColuna(0) : Grade::ALINHAMENTO_PADRAO;
    montar(grade, cab);
    // Column 0 keeps the grid's own alignment.
    grade.definirAlinhamentoColuna(0, propria);
}

} // namespace arv::ui
