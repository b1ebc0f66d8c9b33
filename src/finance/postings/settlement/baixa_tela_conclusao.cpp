// The settlement screen's conclusion: the batch settled through the settlement
// chain, or a batch of bank slips handed to the posting screen.

#include "finance/postings/settlement/financeiro_frmbaixa_conciliabancaria.h"

#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/falha_passo_tela.h"
#include "core/ui/grade.h"
#include "core/ui/grade_lancamentos.h"
#include "finance/postings/settlement/baixa_dados.h"
#include "finance/postings/settlement/baixa_tela_interno.h"
#include "finance/postings/settlement/entrega_lote.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace arv::lancamentos {

using namespace baixa_tela;
namespace b = baixa;

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::BtConcluir_Click()
{
    if (prc() == b::prc::Conciliacao)
        return;
    if (prc() == b::prc::Boleto) {
        LoteEntregue lote;
        lote.PRC = prc();
        lote.PSE = PSE.value_or(b::pse::VariosBoletos);
        lote.acao = CMBSEL->currentText();
        lote.nLOG = LBLnLOG;
        lote.moedaPago = CMBMOEDAPAGO->currentText();
        // The count is the number of slips of the batch, never a character of a label.
        lote.quantidade = mQTDE_DESPESA;
        lote.razaoSocial = LBLRAZAO_SOCIAL->text();
        if (!MSKDT_VENCTO->vazia())
            lote.vencimento = dataDe(MSKDT_VENCTO->text());
        if (const auto d = texto::lerDataBrasil(MSKDT_PAGO->text()))
            lote.pagamento = *d;
        entregarLoteAoLancamento(sessao(), moedaPadrao_, lote, [this] { loteConcluido(); }, this);
        return;
    }
    LBLPROCESSO = modo::CONCLUIR.toString();
    const Lado l = b::ladoDoTipo(LBLTIPO);
    ui::Grade *g = l == Lado::Pagar ? GRIDDUPLICATA : GRIDFATURA;
    b::PedidoConclusao p;
    p.lado = l;
    p.lote = LBLnLOG;
    p.PSE = PSE;
    p.cCTA = numero(LBLcCTA);
    p.nomeConta = CMBNOME_CONTA->currentText();
    p.observacao = TXTOBSERVACAO->text();
    for (int r = 1; r < g->linhas(); ++r)
        if (const auto nr = numero(g->texto(r, ui::ColunaParcela::FATURA)))
            p.titulos.push_back(*nr);
    b::ResultadoConclusao r;
    try {
        r = b::concluirBaixa(p, sessao());
    } catch (const db::FalhaDoPasso &f) {
        // Each writer of the settlement has a trap of its own.
        ui::registrarFalhaDoPasso(*this, f);
        return;
    }
    ui::mostrarAviso(r.aviso, this);
    if (!r.gravada && !r.aviso)
        return;
    reiniciarEm(modo::INICIAR);
}

} // namespace arv::lancamentos
