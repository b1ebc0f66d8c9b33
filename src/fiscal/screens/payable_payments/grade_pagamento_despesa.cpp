#include "fiscal/screens/payable_payments/grade_pagamento_despesa.h"

#include "core/db/conexao.h"
#include "core/ui/formato_grade.h"
#include "core/ui/grade.h"
#include "core/ui/grade_pagamento.h"
#include "finance/ledger/cadeia_baixa.h"

#include <map>
#include <vector>

namespace arv::fiscal {

using namespace Qt::StringLiterals;

namespace {

// The live bills with their operation's means and their form's indicator. The
// company-card rows of a bill are not joined: nothing of them is shown, and a bill
// paid with two cards would show its payment twice.
const QString kDuplicatas = uR"(SELECT A.NR_DUPLICATA, A.vTroco, RF.tPag, RF1.indPag FROM fin_despesa_duplicata A
 LEFT JOIN FINZTR_OPFI RF ON RF.OPFI = A.OPFI
 LEFT JOIN FINZTR_OPFI_FORMA RF1 ON RF1.fOPFI = A.fOPFI
 WHERE A.SIT_REG = 'E' AND A.NR_DESPESA = ? ORDER BY A.NR_DUPLICATA)"_s;

QString emDinheiro(const std::optional<texto::Dinheiro> &valor)
{
    return valor ? valor->formatar() : QString();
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
    db::Resultado r;
    std::map<qint32, lancamentos::PagamentoDoTitulo> pagos;
    {
        db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        r = c.consultar(kDuplicatas, {*nrDespesa});
        if (!r.vazio())
            pagos = lancamentos::pagamentosDoLancamento(c, lancamentos::Lado::Pagar, *nrDespesa);
    }
    std::vector<QStringList> linhas;
    linhas.reserve(static_cast<size_t>(r.linhas()));
    for (const db::Linha &l : r) {
        const auto pago = pagos.find(static_cast<qint32>(l.inteiro(u"NR_DUPLICATA")));
        linhas.push_back({l.texto(u"tPag"), pago == pagos.end() ? QString() : emDinheiro(pago->second.pago),
                          l.texto(u"indPag"), ui::formato::dinheiro(l.campo(u"vTroco"))});
    }
    grade.adicionarLinhas(linhas);
    return static_cast<int>(linhas.size());
}

} // namespace arv::fiscal
