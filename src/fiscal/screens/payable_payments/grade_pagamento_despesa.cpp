#include "fiscal/screens/payable_payments/grade_pagamento_despesa.h"

#include "core/db/leitura.h"
#include "core/ui/formato_grade.h"
#include "core/ui/grade.h"
#include "core/ui/grade_pagamento.h"
#include "finance/ledger/cadeia_baixa.h"

#include <vector>

namespace arv::fiscal {

using namespace Qt::StringLiterals;

namespace {

using lancamentos::Lado;

// The live bills with their operation's means, their form's indicator and what the
// chain paid on each. The company-card rows of a bill are not joined: nothing of
// them is shown, and a bill paid with two cards would show its payment twice.
db::Consulta consultaDuplicatas(qint32 nrDespesa)
{
    return db::Consulta(
        uR"(SELECT A.NR_DUPLICATA, %1 AS PAGO, A.vTroco, RF.tPag, RF1.indPag FROM fin_despesa_duplicata A
 LEFT JOIN FINZTR_OPFI RF ON RF.OPFI = A.OPFI
 LEFT JOIN FINZTR_OPFI_FORMA RF1 ON RF1.fOPFI = A.fOPFI
 WHERE A.SIT_REG = 'E' AND A.NR_DESPESA = ? ORDER BY A.NR_DUPLICATA)"_s.arg(
            lancamentos::expressaoPagoDoTitulo(Lado::Pagar, u"A.NR_DUPLICATA")),
        {nrDespesa});
}

// The rows of the titles read (tPag, PAGO, indPag, vTroco). The amount paid is the
// chain's: the title's own paid column holds its full value from the posting on,
// and no settlement changes it.
int preencher(ui::Grade &grade, const db::Consulta &titulos)
{
    const db::Resultado r = db::lerEm(u"ARVENTIS"_s, titulos);
    std::vector<QStringList> linhas;
    linhas.reserve(static_cast<size_t>(r.linhas()));
    for (const db::Linha &l : r)
        linhas.push_back({l.texto(u"tPag"), ui::formato::dinheiro(l.campo(u"PAGO")), l.texto(u"indPag"),
                          ui::formato::dinheiro(l.campo(u"vTroco"))});
    grade.adicionarLinhas(linhas);
    return static_cast<int>(linhas.size());
}

} // namespace

void AJUSTAR_GRIDINFOPag(ui::Grade &grade)
{
    ui::AJUSTAR_GRID_PAGAMENTO(grade);
}

int CARREGAR_GRIDINFOPag_DESPESA(ui::Grade &grade, std::optional<qint32> nrDespesa,
                                 const std::function<void(QStringView, const std::function<void()> &)> &guarda)
{
    const auto ajustar = [&] { AJUSTAR_GRIDINFOPag(grade); };
    if (guarda)
        guarda(u"AJUSTAR_GRIDINFOPag", ajustar);
    else
        ajustar();
    if (!nrDespesa || *nrDespesa == 0)
        return 0;
    return preencher(grade, consultaDuplicatas(*nrDespesa));
}

db::Consulta consultaGridPagamento(qint32 nrReceita)
{
    // The card receipts of an instalment are not joined: nothing of them is
    // shown, and an instalment paid with two cards would show its payment twice.
    return db::Consulta(
        uR"(SELECT A.NR_FATURA, A.NR_PAR, A.DUPLICATA, A.DT_VCTO, A.cMO, A.CFMO, A.vFATURA, A.fOpfi, A.Opfi,
 %1 AS PAGO, A.vTroco, RF.OPERACAO_FINANCEIRA, RF.tPag, RF1.tOPFI, RF1.FORMA_OPFI, RF1.indPag, RF2.TIPO_OPFI,
 MO.MOEDA_ORIGINAL, MO.SIGLA, Z.STATUS FROM fin_receita_fatura A
 LEFT JOIN FINZTR_OPFI RF ON RF.OPFI = A.Opfi
 LEFT JOIN FINZTR_OPFI_FORMA RF1 ON RF1.fOPFI = A.fOpfi
 LEFT JOIN FINZTR_OPFI_TIPO RF2 ON RF2.tOPFI = RF1.tOPFI
 LEFT JOIN fin_moeda MO ON MO.cMO = A.cMO
 LEFT JOIN ztr_status Z ON Z.SPS = A.SPS
 WHERE A.SIT_REG = 'E' AND A.NR_RECEITA = ? ORDER BY A.NR_FATURA)"_s.arg(
            lancamentos::expressaoPagoDoTitulo(Lado::Receber, u"A.NR_FATURA")),
        {nrReceita});
}

int MONTAR_GRID_PAGAMENTO(ui::Grade &grade, qint32 nrReceita)
{
    ui::AJUSTAR_GRID_PAGAMENTO(grade);
    if (nrReceita == 0)
        return 0;
    return preencher(grade, consultaGridPagamento(nrReceita));
}

} // namespace arv::fiscal
