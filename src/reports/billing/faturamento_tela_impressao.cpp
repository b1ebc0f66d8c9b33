// The billing query's print and export: the grouping word of the search, the
// listing of the step, report and grouping printed once per copy chosen, and the
// grid as a spreadsheet.
#include "reports/billing/fatlog_frmcstestrel_faturamento.h"

#include "core/print/escolha_impressora.h"
#include "core/text/dinheiro.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/exportar_grade.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "parties/painel_parte.h"
#include "reports/billing/faturamento_impressao.h"
#include "reports/billing/faturamento_procedimentos.h"
#include "reports/general/relatorios_gerais_impressao.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace arv::relatorios {

namespace p = faturamento::proc;

QString FATLOG_FRMCSTESTREL_FATURAMENTO::agrupamento() const
{
    // A party, the own document's number and a product, as the search took them.
    const bool razao = !PAINEL->CMBRAZAOSOCIAL->currentText().isEmpty() && !PAINEL->parte.CRS.isEmpty();
    return gerais::agrupamentoDe(razao, !TXTDOCFISCAL->text().isEmpty(), !LBLCODPROD.isEmpty());
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::IDENTIFICAR_RELATORIO()
{
    guardar(p::IDENTIFICAR_RELATORIO, u"IDENTIFICAR_RELATORIO"_s, [this] { gAGRUPAMENTO_RELATORIO = agrupamento(); });
}

const faturamento::ListagemFaturamento *FATLOG_FRMCSTESTREL_FATURAMENTO::listagem() const
{
    // The query and statistics modes choose no report: nothing to print.
    if (!relatorio() || lista() == faturamento::Lista::Nenhuma)
        return nullptr;
    return faturamento::listagemDe(PSE.value_or(0), LBLcREL, agrupamento());
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::IMPRESSAO(impressao::EscritorPagina &e,
                                                const faturamento::ListagemFaturamento &l)
{
    faturamento::DadosImpressao d;
    dadosListagem(d);
    d.total = totalDaLista_.value_or(texto::Dinheiro().formatar());
    d.docFiscal = TXTDOCFISCAL->text();
    d.dataDocFiscal = MSKDTDOCFISCAL->texto();
    d.erm = TXTNR_ERM->text();
    d.agrupamento = gAGRUPAMENTO_RELATORIO;
    guardar(l.etiqueta.toString(), l.nome.toString(), [&] { faturamento::imprimirListagem(e, l, d, *GRIDDADOS); });
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::BtImp_Click()
{
    IDENTIFICAR_RELATORIO();
    const faturamento::ListagemFaturamento *l = listagem();
    // A print that selects no listing says nothing.
    if (!l)
        return;
    imprimirRelatorio(u"RELATORIO_FATURAMENTO_%1"_s.arg(LBLcREL.value_or(0)),
                      [this, l](impressao::EscritorPagina &e) { IMPRESSAO(e, *l); });
}

} // namespace arv::relatorios
