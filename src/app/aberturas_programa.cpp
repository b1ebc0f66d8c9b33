/*
 * Fills one table of function pointers with the screen openers of the treasury, registration,
 * purchasing, posting, fiscal and report areas, then installs it for the whole program. Code in
 * one area can open another area's screen through that table without including its header, so only
 * this translation unit depends on all of them at once. Nothing is opened here; main calls it
 * once, before the login window is shown and a user can reach a screen.
 */
#include "app/aberturas_programa.h"

#include "finance/openers/aberturas.h"
#include "finance/postings/panels/abertura_paineis.h"
#include "finance/registrations/currencies/financeiro_frmcadastro_moeda.h"
#include "finance/registrations/settlement_parties/financeiro_frmcadastro_acerto.h"
#include "finance/treasury/cheques/financeiro_frmboleto_bancario_ctrl.h"
#include "finance/treasury/cheques/financeiro_frmcheque.h"
#include "finance/treasury/cheques/financeiro_subfrmcheque.h"
#include "finance/treasury/commissions/financeiro_frmcomissaovdaserv.h"
#include "finance/treasury/card_statement/financeiro_frmconta_cartao.h"
#include "finance/treasury/company_card/financeiro_frmcartao_credito.h"
#include "finance/treasury/loans/financeiro_frmemprestimos_financiamento.h"
#include "fiscal/screens/party_viewer/fiscal_subfrmdetalhe_razao.h"
#include "purchasing/ctrlepf/ctrleprod_frmctrlepf_despesa.h"
#include "purchasing/occ/financeiro_frmordemdecompra_occ.h"
#include "purchasing/ocf/financeiro_frmordemdecompra_ocf.h"
#include "reports/finance/financeiro_frmcstrelest_fin.h"

namespace arv::programa {

void instalarAberturas()
{
    // Only addresses are stored, so an opener whose parameters or result stop matching its slot's
    // type fails to build here.
    aberturas::Aberturas a;
    a.capturaCheque = &tesouraria::capturarCheque;
    a.controleCheque = &tesouraria::abrirFinanceiroFrmCheque;
    a.controleBoleto = &tesouraria::abrirFinanceiroFrmBoletoBancarioCtrl;
    a.cartaoCredito = &tesouraria::abrirFinanceiroFrmCartaoCredito;
    a.contaCartao = &tesouraria::abrirFinanceiroFrmContaCartao;
    a.cadastroAcerto = &cadastros::abrirFinanceiroFrmCadastroAcerto;
    a.emprestimo = &tesouraria::abrirFinanceiroFrmEmprestimosFinanciamento;
    a.cadastroMoeda = &cadastros::abrirFinanceiroFrmCadastroMoeda;
    a.comissao = &tesouraria::abrirFinanceiroFrmComissaoVdaServ;
    a.ordemCompraOcf = &compras::abrirFinanceiroFrmOrdemDeCompraOcf;
    a.despesaCtrlepf = &compras::abrirCtrleprodFrmCtrlepfDespesa;
    a.ordemCompraOcc = &compras::abrirFinanceiroFrmOrdemDeCompraOcc;
    a.consultaPrazo = &lancamentos::abrirFinanceiroFrmCstaPrazo;
    a.detalheRazao = &fiscal::abrirFiscalSubfrmDetalheRazao;
    a.consultaFinanceira = &relatorios::abrirFinanceiroFrmCstrelestFin;
    // The table is handed over whole by move, so further slots must be filled above this line.
    aberturas::instalar(std::move(a));
}

} // namespace arv::programa
