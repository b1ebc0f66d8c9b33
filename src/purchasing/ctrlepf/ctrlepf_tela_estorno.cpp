// The outside-repair screen's posted payable: its search for the reversal, its
// bills, payments and controls, and the reversal itself.
#include "purchasing/ctrlepf/ctrleprod_frmctrlepf_despesa.h"

#include "core/db/configuracao.h"
#include "core/records/documentacao.h"
#include "core/text/filtro_data.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/falha_passo_tela.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/validacao.h"
#include "fiscal/localizar_documento.h"
#include "fiscal/prenota.h"
#include "parties/filtro_parte.h"
#include "parties/painel_parte.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringBuilder>
#include <QTabWidget>
#include <QTime>
#include "purchasing/ctrlepf/ctrlepf_estorno_dados.h"
#include "purchasing/ctrlepf/ctrlepf_tela_comum.h"

#include <optional>
#include <vector>

namespace arv::compras {

using namespace ctrlepf_tela;

// ---- the posted payable and its reversal ----

bool CTRLEPROD_FRMCTRLEPF_DESPESA::variaEstorno() const
{
    // The comparison is exact, so "PESQUISAR_ESTORNAR", the word of the search stage, does not
    // count as the reversal variant.
    return LBLOUTROFORM == kEstornar;
}

// Rebuilds the bill grid from its sixteen headings and shows it. CARREGAR_GRIDDUPLICATA_DESPESA
// calls it before reading, so a read that fails or brings nothing leaves fresh headings behind.
void CTRLEPROD_FRMCTRLEPF_DESPESA::AJUSTAR_GRIDDUPLICATA_DESPESA()
{
    using A = ui::Grade::Alinhamento;
    // Rows arrive as plain string lists and are matched to these headings by position alone, so a
    // column moved here must move in duplicatasDaDespesa too.
    static const ui::Grade::Cabecalho colunas[] = {
        {u"DUPLICATA", 1000, A::CentroCentro},         {u"PARCELA", 900, A::EsquerdaCentro},
        {u"RAZAO SOCIAL", 5000, A::EsquerdaCentro},    {u"VENCTO", 1200, A::EsquerdaCentro},
        {u"VL.DUPLICATAMO", 1500, A::EsquerdaCentro},  {u"MOEDA ORIGINAL", 1800, A::EsquerdaCentro},
        {u"CFMO", 800, A::CentroCentro},               {u"VL.DUPLICATA", 1500, A::EsquerdaCentro},
        {u"NOTA FISCAL / DATA", 2000, A::EsquerdaCentro}, {u"TIPO PAGAMENTO", 2000, A::EsquerdaCentro},
        {u"FORMA PAGAMENTO", 2000, A::EsquerdaCentro}, {u"PAGAMENTO", 2000, A::EsquerdaCentro},
        {u"DOCUMENTO", 4000, A::EsquerdaCentro},       {u"DATA PGTO", 1500, A::EsquerdaCentro},
        {u"VALOR PGTO", 1500, A::EsquerdaCentro},      {u"STATUS", 10000, A::EsquerdaCentro}};
    GRIDDUPLICATA->montarDeNovo(colunas);
    GRIDDUPLICATA->show();
}

void CTRLEPROD_FRMCTRLEPF_DESPESA::AJUSTAR_GRIDINFOPag_DESPESA()
{
    using A = ui::Grade::Alinhamento;
    static const ui::Grade::Cabecalho colunas[] = {{u"MEIO DE PAGAMENTO", 2500, A::CentroCentro},
                                                   {u"VALOR DO PAGAMENTO", 2000, A::CentroCentro},
                                                   {u"FORMA DO PAGAMENTO", 2500, A::CentroCentro},
                                                   {u"VALOR DO TROCO", 2000, A::CentroCentro}};
    GRIDINFOPag->montarDeNovo(colunas);
}

void CTRLEPROD_FRMCTRLEPF_DESPESA::CARREGAR_GRIDDUPLICATA_DESPESA()
{
    // The payable's number comes from the label, not from despesaEstorno_, so the label has to be
    // filled first. Blank, unreadable or 0 leaves the grid untouched.
    const Codigo nr = codigo(LBLNR_DESPESA->text());
    if (!nr || *nr == 0)
        return;
    AJUSTAR_GRIDDUPLICATA_DESPESA();
    // The read fails under the loader's own tag.
    std::optional<std::vector<QStringList>> lidas;
    // lidas stays empty when the guarded read fails, which tells a failure (already dealt with by
    // guardar) from a read that worked but found no bills and earns the notice below.
    guardar(85, QStringLiteral("CARREGAR_GRIDDUPLICATA_DESPESA"),
            [&] { lidas = duplicatasDaDespesa(*nr, ui::Grade::LIMITE_PADRAO); });
    if (!lidas)
        return;
    const std::vector<QStringList> &linhas = *lidas;
    if (linhas.empty()) {
        ui::mostrarAviso(db::Aviso{QStringLiteral("Não Ocorreu Seleção de registros da Duplicata !"),
                                   QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"),
                                   db::Aviso::Icone::Informacao},
                         this);
        return;
    }
    // The read takes one row past the limit: the grid tells the limit only when rows
    // were left out.
    GRIDDUPLICATA->adicionarLinhasLimitado(linhas);
    GRIDDUPLICATA->alargarAoConteudo({0});
}

void CTRLEPROD_FRMCTRLEPF_DESPESA::CARREGAR_GRIDINFOPag_DESPESA()
{
    // The headings are rebuilt before the number is checked, the reverse of the bills' loader, so
    // this happens even when there is no payable to read.
    AJUSTAR_GRIDINFOPag_DESPESA();
    const Codigo nr = codigo(LBLNR_DESPESA->text());
    if (!nr || *nr == 0)
        return;
    std::optional<std::vector<QStringList>> lidos;
    guardar(87, QStringLiteral("CARREGAR_GRIDINFOPag"), [&] { lidos = pagamentosDaDespesa(*nr); });
    if (!lidos || lidos->empty())
        return;
    // Each bill's payment stands on every other row, an empty row between two.
    std::vector<QStringList> linhas;
    // Three payments make five rows: three filled and two blank. The empty case has to return
    // earlier, because 2 * 0 - 1 in an unsigned size wraps to a huge number and reserve would
    // throw.
    linhas.reserve(2 * lidos->size() - 1);
    for (const QStringList &l : *lidos) {
        // The blank row goes in ahead of each payment but the first, so none trails the last one.
        // It has as many cells as the payment that follows.
        if (!linhas.empty())
            linhas.push_back(QStringList(l.size()));
        linhas.push_back(l);
    }
    GRIDINFOPag->adicionarLinhas(linhas);
}

// The controls the payable billed, in the detail's columns.
void CTRLEPROD_FRMCTRLEPF_DESPESA::CARREGAR_GRIDRELDADOS_DESPESA()
{
    AJUSTAR_GRIDRELDADOS();
    // Reads by despesaEstorno_, unlike the two loaders above, which read the label; with no
    // payable accepted it asks for number 0.
    const std::vector<QStringList> linhas = controlesDaDespesa(despesaEstorno_.value_or(0));
    GRIDRELDADOS->adicionarLinhas(linhas);
    LBLITENSELECIONADOS_DET->setText(ui::Grade::textoContagem(static_cast<qint64>(linhas.size())));
    LBLITENSELECIONADOS_DET->setVisible(!linhas.empty());
}

bool CTRLEPROD_FRMCTRLEPF_DESPESA::VALIDAR_FATURAMENTO()
{
    // A box filled with what reads as no number (a paste gets past the key rule,
    // and digits can outgrow a number) names no payable: without its condition the
    // search would offer the repairer's first payable for reversal.
    const Codigo nota = codigo(TXTNR_NFFAT->text());
    const Codigo despesa = codigo(TXTNR_DESPESA->text());
    // For example, "12a" and "3000000000" (past a 32-bit int) both give an empty code from a
    // filled box and are refused here, while an empty box just leaves its condition out.
    if ((!TXTNR_NFFAT->text().isEmpty() && !nota) || (!TXTNR_DESPESA->text().isEmpty() && !despesa)) {
        LBLNR_DESPESA->clear();
        ui::mostrarAviso(db::Aviso{kDespesaNaoLocalizada, {}, db::Aviso::Icone::Nenhum}, this);
        return false;
    }
    // A blank supplier name sends 0, even if LBLCRS still holds the code of an earlier choice.
    const DespesaLocalizada d =
        localizarDespesaCtrlepf(PAINEL->CMBRAZAOSOCIAL->currentText().isEmpty() ? 0 : LBLCRS.toInt(), nota, despesa);
    // The label shows whatever number was found, accepted or not; despesaEstorno_, which the
    // reversal itself uses, changes only on acceptance below.
    LBLNR_DESPESA->setText(d.NR_DESPESA ? QString::number(*d.NR_DESPESA) : QString());
    if (d.aviso)
        ui::mostrarAviso(*d.aviso, this);
    if (d.aceita) {
        despesaEstorno_ = d.NR_DESPESA;
        LBLvDESPESA->setText(d.vDESPESA);
        LBLMOEDA_ORIGINAL->setText(d.MOEDA_ORIGINAL);
        LBLCFMO->setText(d.CFMO);
    }
    return d.aceita;
}

// The payable found: its bills, payments and controls, and the reversal frame.
void CTRLEPROD_FRMCTRLEPF_DESPESA::mostrarDespesaEstorno()
{
    // despesaEstorno_ must hold a number here, as it is read without a check. The label is written
    // before the loaders run because the bills and payments take their number from it.
    LBLNR_DESPESA->setText(QString::number(*despesaEstorno_));
    for (QWidget *w : {FRAOPFI_OPERACAO, FRAOPFI_PARCELA, FRAOPFI_VENCTO})
        w->hide();
    CARREGAR_GRIDDUPLICATA_DESPESA();
    CARREGAR_GRIDINFOPag_DESPESA();
    CARREGAR_GRIDRELDADOS_DESPESA();

    // Each payable is confirmed on its own.
    CMBJUSTIFICATIVA->clear();
    for (const MotivoEstorno &m : motivosDeEstorno(PSE.value_or(0)))
        CMBJUSTIFICATIVA->addItem(m.STATUS, m.CES);
    // Adding the first item to an empty list selects it, so the selection is taken away again and
    // the user has to pick a reason.
    CMBJUSTIFICATIVA->setCurrentIndex(-1);
    LBLCES.clear();
    TXTJUSTIFICATIVA->clear();
    CHKESTORNO->setChecked(false);
    // Hidden directly, since setChecked(false) does not emit clicked() and a box already clear
    // emits nothing.
    BTESTORNAR->hide();

    mostrarAba(TABGERAL, aba::Despesa, true);
    mostrarAba(TABFIN_DESPESA, 0, false);
    mostrarAba(TABFIN_DESPESA, 1, true);
    mostrarAba(TABFIN_DESPESA, 2, true);
    TABFIN_DESPESA->setCurrentIndex(1);
    mostrarAba(TABGERAL, aba::Detalhe, true);
    // The general help texts share the last page with the reversal frame, so one gives way to the
    // other. They are reached by object name: the name set in montarTela must stay the same, or
    // the pointer is null.
    findChild<QWidget *>(QStringLiteral("FRADADOS"))->hide();
    FRAESTORNAR->show();
    mostrarAba(TABGERAL, aba::Informacao, true);
    TABGERAL->setCurrentIndex(aba::Despesa);
}

void CTRLEPROD_FRMCTRLEPF_DESPESA::CMBJUSTIFICATIVA_Click()
{
    if (CMBJUSTIFICATIVA->currentText().isEmpty())
        return;
    // Read back by its text, as every pick list: a reason gone since the list was
    // filled gives 0.
    LBLCES = QString::number(db::OBTER_CODIGO(CMBJUSTIFICATIVA->currentText(), QStringLiteral("ZTR_ESTORNO"),
                                              QStringLiteral("STATUS"), QStringLiteral("CES")));
}

void CTRLEPROD_FRMCTRLEPF_DESPESA::CHKESTORNO_Click()
{
    // Both conditions are needed: the tick is the user's consent, and without an accepted payable
    // there is nothing to reverse.
    BTESTORNAR->setVisible(CHKESTORNO->isChecked() && despesaEstorno_.has_value());
}

void CTRLEPROD_FRMCTRLEPF_DESPESA::BTESTORNAR_Click()
{
    LBLPROCESSO = kEstornar;
    if (!consistir())
        return;
    if (!despesaEstorno_)
        return;
    EstornoCtrlepf r;
    try {
        r = ESTORNAR_LANCAMENTO_DESPESA_CTRLEPF(*despesaEstorno_);
    } catch (const FalhaDoPasso &f) {
        // Only a failed step is caught and recorded; other exceptions pass on to the caller. The
        // screen keeps its contents.
        ui::registrarFalhaDoPasso(*this, f);
        return;
    }
    if (!r.estornado) {
        // A refused reversal puts the process word back to the search stage before the reason is
        // shown.
        LBLPROCESSO = kPesquisarEstornar;
        ui::mostrarAviso(r.aviso, this);
        return;
    }
    BtCancelar_Click();
}

} // namespace arv::compras
