// The outside-repair expense screen's modes and actions: identification by the
// opener's word, the search and its ticks, the billing view with the taxes and
// the payment terms, and "&Concluir".
#include "purchasing/ctrlepf/ctrleprod_frmctrlepf_despesa.h"

#include "checks/protocolos.h"
#include "core/db/configuracao.h"
#include "core/db/leitura.h"
#include "core/records/documentacao.h"
#include "core/text/filtro_data.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/falha_passo_tela.h"
#include "core/ui/filtros_pesquisa.h"
#include "core/ui/tela.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/validacao.h"
#include "core/ui/superficie.h"
#include "fiscal/localizar_documento.h"
#include "fiscal/prenota.h"
#include "parties/filtro_parte.h"
#include "parties/painel_parte.h"
#include "purchasing/ctrlepf/ctrlepf_tela_comum.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringBuilder>
#include <QTabWidget>
#include <QTime>

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace arv::compras {

using namespace ctrlepf_tela;
using namespace Qt::StringLiterals;

using texto::Dinheiro;
using texto::Taxa;

namespace {

// These two texts are both the entries of the withholding list and what the calculation compares
// the chosen entry with, so wording changed here changes both together.
const QString kReter = QStringLiteral("RETER IMPOSTO NA FONTE");
const QString kNaoPagar = QStringLiteral("NÃO PAGAR IMPOSTO A PARTE");
const QString kAtencao = QStringLiteral("ATENÇAO");

// The service invoice's number as the posting stores it: digits only, within the
// 32 bits of the control's invoice-number column.
bool numeroDaNota(const QString &t)
{
    // The empty test is needed because all_of answers true for an empty text. The digit test also
    // refuses a sign or surrounding blanks, which the conversion below would accept.
    if (t.isEmpty() || !std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return false;
    bool ok = false;
    // Read as 64 bits so that a number just over the limit can still be compared: 2147483647
    // passes and 2147483648 is refused. A number too long even for 64 bits clears ok.
    const qint64 n = t.toLongLong(&ok);
    return ok && n <= std::numeric_limits<qint32>::max();
}

// A switch's state is its back colour: green (65280) on, red (255) off.
const QColor kLigado(0, 255, 0);
const QColor kDesligado(255, 0, 0);

// The label's palette is the only place the switch's state is kept, so a recolouring from
// elsewhere would change the state as well.
void pintarInterruptor(QLabel *l, bool ligado)
{
    QPalette p = l->palette();
    p.setColor(QPalette::Window, ligado ? kLigado : kDesligado);
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
}

// Whatever colour is not the red of "off" counts as on, including the colour of a label not
// painted yet.
bool interruptorLigado(const QLabel *l)
{
    return l->palette().color(QPalette::Window) != kDesligado;
}

// The positions matter as much as the captions. Column 0 holds the tick, column 1 the control
// number and column 24 the value to bill, and the click, detail, sum and posting code reads them
// by those numbers. A column inserted before one of them shifts them all.
const ui::Grade::Cabecalho kColunas[] = {
    {u"Faturar", 1000, ui::Grade::Alinhamento::CentroCentro},
    {u"NR CTRLEPF", 1200, ui::Grade::Alinhamento::CentroCentro},
    {u"NR ENVIO", 1200, ui::Grade::Alinhamento::CentroCentro},
    {u"CLIENTE", 5000, ui::Grade::Alinhamento::EsquerdaCentro},
    {u"PN CLIENTE", 1500, ui::Grade::Alinhamento::EsquerdaCentro},
    {u"SERIE", 2500, ui::Grade::Alinhamento::EsquerdaBase},
    {u"CTRLI", 1000, ui::Grade::Alinhamento::CentroCentro},
    {u"SERIAL CLIENTE", 2500, ui::Grade::Alinhamento::CentroCentro},
    {u"NOTA ENTRADA", 2000, ui::Grade::Alinhamento::CentroCentro},
    {u"NR OS", 1200, ui::Grade::Alinhamento::CentroCentro},
    {u"CCSP", 700, ui::Grade::Alinhamento::CentroCentro},
    {u"ORDEM COMPRA", 1800, ui::Grade::Alinhamento::CentroCentro},
    {u"NR RMT", 1200, ui::Grade::Alinhamento::CentroCentro},
    {u"FORNECEDOR", 5000, ui::Grade::Alinhamento::EsquerdaCentro},
    {u"NOTA FISCAL-REMESSA", 2000, ui::Grade::Alinhamento::EsquerdaCentro},
    {u"cCSF", 700, ui::Grade::Alinhamento::EsquerdaCentro},
    {u"RMR", 1000, ui::Grade::Alinhamento::EsquerdaCentro},
    {u"NOTA FISCAL-RETORNO", 2000, ui::Grade::Alinhamento::EsquerdaCentro},
    {u"Valor Serviço", 1500, ui::Grade::Alinhamento::EsquerdaCentro},
    {u"Valor Desconto", 1500, ui::Grade::Alinhamento::EsquerdaCentro},
    {u"Valor Terz", 1500, ui::Grade::Alinhamento::EsquerdaCentro},
    {u"Valor Frete", 1500, ui::Grade::Alinhamento::EsquerdaCentro},
    {u"Valor Outros", 1500, ui::Grade::Alinhamento::EsquerdaCentro},
    {u"Valor Desc", 1500, ui::Grade::Alinhamento::EsquerdaCentro},
    {u"Valor fatura", 1500, ui::Grade::Alinhamento::EsquerdaCentro},
};

QString taxa4(Taxa t)
{
    return t.formatar();
}

// "###,##0.00": the rate already has two decimals.
QString taxa2(Taxa t)
{
    // Drops the last two of four decimals, so 5,0000 reads 5,00.
    QString s = t.formatar();
    return s.left(s.size() - 2);
}

} // namespace

// Connects the widgets to their handlers, most of them through guardar with the error tag and the
// name under which a failure is registered. Meant to run once per screen: connecting the lambdas a
// second time would run each handler twice for one event.
void CTRLEPROD_FRMCTRLEPF_DESPESA::ligar()
{
    // The supplier: the chosen party's codes are kept on the screen, under the name's
    // tag; giving it up drops the code kept.
    using P = partes::EventoParte;
    partes::ligarFiltroParte(*PAINEL, {.etiquetas = {{P::CMBTIPORAZAO_Click, 21},
                                                     {P::CMBRAZAOSOCIAL_Click, 24},
                                                     {P::parteEscolhida, 24, "CMBRAZAOSOCIAL_Click", true,
                                                      [this] {
                                                          // The checks take an empty LBLCRS as "no supplier
                                                          // chosen", so the code is filled here and emptied
                                                          // wherever the supplier is given up.
                                                          LBLCRS = PAINEL->parte.CRS;
                                                          LBLIDtRS = PAINEL->parte.IDtRS;
                                                          LBLIDcRS = PAINEL->parte.IDcRS;
                                                          LBLCMZ = PAINEL->parte.CMZ;
                                                          LBLFORNECEDOR->setText(PAINEL->LBLRAZAOSOCIAL->text());
                                                          botao(Botao::BtCancelar)->show();
                                                      }},
                                                     {P::LBLRAZAOSOCIAL_Click, 25, {}, false, [this] { largarFornecedor(); }},
                                                     {P::LBLMTIPORAZAO_Click, 23, {}, false,
                                                      [this] { largarFornecedor(); }}},
                                       .atualizar = [this] { ATUALIZAR_PESQUISA(); },
                                       .guarda = guarda()});
    // The date block: a kind chosen hides the other kinds' boxes; the lists take no
    // typing, the boxes digits only, and Enter in the start box goes on to the end.
    ligarDatas({.etiquetas = {{Evento::CMBFILTRO_Click, etiqueta(35)},
                              {Evento::CMBDATA_Click, etiqueta(36)},
                              {Evento::MSKDATAINICIO_KeyPress, etiqueta(38)}},
                .atualizar = [this] { ATUALIZAR_PESQUISA(); },
                .guarda = guardaDe(*this),
                .foco = Qt::TabFocusReason,
                .teclasDoBloco = true});
    // Only picked: every key dropped, Backspace and Enter too, under the handlers' tags.
    const auto descartar = [](QKeyEvent *k) { return ui::eventos::codigoTecla(k) != 0; };
    aoTecla(CMBORDENAR, etiqueta(39), QStringLiteral("CMBORDENAR_Click"), descartar);
    aoTecla(PAINEL->CMBTIPORAZAO, etiqueta(22), QStringLiteral("CMBTIPORAZAO_KeyPress"), descartar);

    // The number filters: digits only (nine, an NF-e's number, so that every one
    // typed is a number the checks can take). Enter re-arms the search, but in the
    // RMT and RMX boxes; leaving a box checks its number.
    for (QLineEdit *c : {TXTNR_CTRLEPF, TXTNR_RMT, TXTRMX, TXTNR_FISCAL, TXTDOCFISCAL, TXTNR_NFR, TXTNFE}) {
        ui::filtros::somenteDigitos(c);
        c->setMaxLength(9);
    }
    // This box gets no length limit here; the 32-bit limit of the invoice number is checked by
    // numeroDaNota when the billing is concluded.
    ui::filtros::somenteDigitos(TXTNR_DF);
    const auto rearmar = [this] { ATUALIZAR_PESQUISA(); };
    aoEnter(TXTNFE, 41, u"TXTNFE_KeyPress"_s, rearmar);
    aoEnter(TXTNR_CTRLEPF, 42, u"TXTNR_CTRLEPF_KeyPress"_s, rearmar);
    aoEnter(TXTNR_FISCAL, 44, u"TXTNR_FISCAL_KeyPress"_s, rearmar);
    aoEnter(TXTNR_NFR, 46, u"TXTNR_NFR_KeyPress"_s, rearmar);
    aoSair(TXTNR_CTRLEPF, 43, u"TXTNR_CTRLEPF_LostFocus"_s,
           [this] { numeroDoFiltro_LostFocus(TXTNR_CTRLEPF, &verificacoes::CONSISTIR_CTRLEPF_EXISTE); });
    aoSair(TXTNR_FISCAL, 45, u"TXTNR_FISCAL_LostFocus"_s, [this] { TXTNR_FISCAL_LostFocus(); });
    aoSair(TXTNR_NFR, 47, u"TXTNR_NFR_LostFocus"_s, [this] { TXTNR_NFR_LostFocus(); });
    aoSair(TXTNR_RMT, 49, u"TXTNR_RMT_LostFocus"_s,
           [this] { numeroDoFiltro_LostFocus(TXTNR_RMT, &verificacoes::CONSISTIR_RMT_EXISTE); });
    aoSair(TXTRMX, 51, u"TXTRMX_LostFocus"_s,
           [this] { numeroDoFiltro_LostFocus(TXTRMX, &verificacoes::CONSISTIR_RMX_EXISTE); });
    // The remittance's document and the notes' dates: Enter re-arms the search
    // without a check, leaving the box checks it.
    const auto digitosEEnter = [](QKeyEvent *k) {
        // The rule answers true for a key to be dropped. Backspace (8), Enter (13), the digits and
        // keys with code 0 go through.
        const int t = ui::eventos::codigoTecla(k);
        return !(t == 0 || t == 8 || t == 13 || (t >= '0' && t <= '9'));
    };
    for (ui::CaixaMascara *c : {MSKDTDOCFISCAL, MSKDT_NFE, MSKDT_NFR})
        ui::eventos::regraTecla(c, digitosEEnter);
    aoEnter(TXTDOCFISCAL, 30, u"TXTDOCFISCAL_KeyPress"_s, rearmar);
    aoEnter(MSKDTDOCFISCAL, 90, u"MSKDTDOCFISCAL_KeyPress"_s, rearmar);
    aoEnter(MSKDT_NFE, 26, u"MSKDT_NFE_KeyPress"_s, rearmar);
    aoEnter(MSKDT_NFR, 91, u"MSKDT_NFR_KeyPress"_s, rearmar);
    aoSair(TXTDOCFISCAL, 32, u"TXTDOCFISCAL_LostFocus"_s, [this] { TXTDOCFISCAL_LostFocus(); });
    aoSair(MSKDTDOCFISCAL, 31, u"MSKDTDOCFISCAL_LostFocus"_s, [this] { dataDoFiltro_LostFocus(MSKDTDOCFISCAL, true); });
    aoSair(MSKDT_NFE, 27, u"MSKDT_NFE_LostFocus"_s, [this] { dataDoFiltro_LostFocus(MSKDT_NFE, false); });
    aoSair(MSKDT_NFR, 92, u"MSKDT_NFR_LostFocus"_s, [this] { dataDoFiltro_LostFocus(MSKDT_NFR, false); });
    // The invoice's number and date: digits only, Enter goes on to the date and then
    // to the observation, which takes every key but comma and period.
    ui::filtros::semVirgulaPonto(TXTOBSERVACAO);
    ui::eventos::regraTecla(MSKDT_DF, digitosEEnter);
    aoEnter(TXTNR_DF, 64, u"TXTNR_DF_KeyPress"_s, [this] { MSKDT_DF->setFocus(Qt::TabFocusReason); });
    aoEnter(MSKDT_DF, 88, u"MSKDT_DF_KeyPress"_s, [this] { TXTOBSERVACAO->setFocus(Qt::TabFocusReason); });
    aoSair(MSKDT_DF, 89, u"MSKDT_DF_LostFocus"_s, [this] { MSKDT_DF_LostFocus(); });

    connect(BTPESQUISAR, &QPushButton::clicked, this,
            [this] { guardar(10, QStringLiteral("BTPESQUISAR_Click"), [this] { BTPESQUISAR_Click(); }); });
    // The signal counts data rows from 0, while the grid's own text rows count the header as row
    // 0: a click on the first control arrives as 0 and is handled as row 1.
    connect(GRIDDADOS, &arv::ui::Grade::cellClicked, this, [this](int linha, int) {
        guardar(15, QStringLiteral("GRIDDADOS_Click"), [this, linha] { GRIDDADOS_Click(linha + 1); });
    });
    connect(BTDETALHAR, &QPushButton::clicked, this,
            [this] { guardar(55, QStringLiteral("BTDETALHAR_Click"), [this] { BTDETALHAR_Click(); }); });
    connect(BtFaturar, &QPushButton::clicked, this,
            [this] { guardar(56, QStringLiteral("BtFaturar_Click"), [this] { BtFaturar_Click(); }); });
    connect(BtConcluir, &QPushButton::clicked, this,
            [this] { guardar(57, QStringLiteral("BtConcluir_Click"), [this] { BtConcluir_Click(); }); });
    aoEscolher(CMBRETER_FONTE, 82, "CMBRETER_FONTE_Click", [this] { CMBRETER_FONTE_Click(); });
    // Both options run the same calculation, which looks only at whether the "yes" button is
    // checked. The clicked signal comes from the user's click and not from setChecked, so
    // presetting an option by code does not recalculate.
    connect(OPTISS_SIM, &QRadioButton::clicked, this,
            [this] { guardar(29, QStringLiteral("OPTISS_SIM_Click"), [this] { CALCULAR_VALOR(); }); });
    connect(OPTISS_NAO, &QRadioButton::clicked, this,
            [this] { guardar(28, QStringLiteral("OPTISS_NAO_Click"), [this] { CALCULAR_VALOR(); }); });
    aoEscolher(CMBTIPO_RPS, 13, QStringLiteral("CMBTIPO_RPS_Click"), [this] { CMBTIPO_RPS_Click(); });
    aoEscolher(CMBNATUREZANFSE, 73, QStringLiteral("CMBNATUREZANFSE_Click"), [this] { CMBNATUREZANFSE_Click(); });
    // The payment handlers under their own tags and names, spelt as the registry keeps them.
    aoEscolher(CMBTIPO_OPFI, 65, QStringLiteral("CMBTIPO_OPFI_Click "), [this] { CMBTIPO_OPFI_Click(); });
    aoEscolher(CMBFORMA_OPFI, 66, QStringLiteral("CMBFORMA_OPFI_Click "), [this] { CMBFORMA_OPFI_Click(); });
    aoEscolher(CMBPRAZO_OPFI, 67, QStringLiteral("CMBPRAZO_OPFI_Click "), [this] { CMBPRAZO_OPFI_Click(); });
    aoEscolher(CMBOPERACAO_FINANCEIRA, 68, QStringLiteral("CMBOPERACAO_FINANCEIRAV_Click "),
               [this] { CMBOPERACAO_FINANCEIRA_Click(); });
    aoEscolher(CMBPARCELA, 69, QStringLiteral("CMBPARCELA_Click"), [this] { CMBPARCELA_Click(); });
    aoEscolher(CMBCTACORRENTE, 71, QStringLiteral("CMBCTACORRENTE_Click"), [this] { CMBCTACORRENTE_Click(); });
    aoRotulo(LBLGRIDSEL, 17, QStringLiteral("LBLGRIDSEL_Click"), [this] { LBLGRIDSEL_Click(); });
    aoRotulo(LBLCOLORVIEW, 16, QStringLiteral("LBLCOLORVIEW_Click"), [this] { LBLCOLORVIEW_Click(); });

    // The two reversal keys renew the search at each edit, without waiting for Enter or for the
    // focus to leave. The textEdited signal is not raised by clear(), so emptying the boxes from
    // code does not trigger it.
    for (QLineEdit *c : {TXTNR_NFFAT, TXTNR_DESPESA}) {
        ui::filtros::somenteDigitos(c);
        connect(c, &QLineEdit::textEdited, this,
                [this] { guardar(52, QStringLiteral("ATUALIZAR_PESQUISA"), [this] { ATUALIZAR_PESQUISA(); }); });
    }
    // A reason is picked from the list, never typed.
    ui::eventos::semDigitacao(CMBJUSTIFICATIVA);
    // The activated signal comes only from the user's pick, even of the entry already current, so
    // filling the list or setting its index from code does not run the handler.
    connect(CMBJUSTIFICATIVA, &QComboBox::activated, this, [this] {
        guardar(ui::etiquetaErro(u'Y', 454, 46), QStringLiteral("CMBJUSTIFICATIVA_Click"),
                [this] { CMBJUSTIFICATIVA_Click(); });
    });
    connect(CHKESTORNO, &QCheckBox::clicked, this, [this] {
        guardar(ui::etiquetaErro(u'Y', 454, 45), QStringLiteral("CHKESTORNO_Click"), [this] { CHKESTORNO_Click(); });
    });
    connect(BTESTORNAR, &QPushButton::clicked, this, [this] {
        guardar(ui::etiquetaErro(u'Y', 702, 34), QStringLiteral("BTESTORNAR_Click "), [this] { BTESTORNAR_Click(); });
    });
}

// LBLOUTROFORM is filled before the restart because IDENTIFICAR_FORMULARIO decides by it whether
// the screen posts or maintains.
void CTRLEPROD_FRMCTRLEPF_DESPESA::iniciar()
{
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] {
        LBLOUTROFORM = contexto_;
        reiniciarEm(ui::modo::INICIAR);
    });
}

void CTRLEPROD_FRMCTRLEPF_DESPESA::LIMPAR_CAMPOS()
{
    partes::reiniciarFiltroParte(*PAINEL);
    LBLCRS.clear();
    for (QLineEdit *c : {TXTDOCFISCAL, TXTNFE, TXTNR_FISCAL, TXTRMX})
        c->clear();
    TXTDESCRICAO_SERVICO->clear();
    TXTOBSERVACAO->clear();
    TXTNR_NFFAT->clear();
    TXTNR_DESPESA->clear();
    // Dropped together with the boxes that found it, so a payable from an earlier search does not
    // stay ready to be reversed.
    despesaEstorno_.reset();
}

// The supplier given up: the lists shown again, no supplier kept. A payable found
// for reversal under it goes too: nothing else refuses to reverse it without one,
// where billing's own check does.
void CTRLEPROD_FRMCTRLEPF_DESPESA::largarFornecedor()
{
    partes::reiniciarFiltroParte(*PAINEL);
    LBLCRS.clear();
    if (despesaEstorno_)
        ATUALIZAR_PESQUISA();
}

// The same screen serves two purposes: opened under its own title it posts, and under another word
// it maintains. That choice sets PRC first, because the procedure name and the list of maintenance
// steps are both looked up with it.
void CTRLEPROD_FRMCTRLEPF_DESPESA::IDENTIFICAR_FORMULARIO()
{
    const bool lancamento = LBLOUTROFORM == kTitulo;
    PRC = lancamento ? kPrcDespesaCtrlepf : kPrcManutencaoCtrlepf;
    LBLMDADOS->setText(lancamento ? QStringLiteral("DESPESA CTRLEPF") : QStringLiteral("CMER-DESPESA CTRLEPF"));
    LBLSELECAO = db::OBTER_NOME_PROCEDIMENTO_PRC(*PRC);
    LBLSELECAOTXT->setText(LBLSELECAO);
    if (lancamento) {
        preencherAcoes();
        return;
    }
    // Maintenance offers the steps meant for the opener's word.
    ui::PREENCHER_COMBO_DOC_CMER(CMBSEL, QStringLiteral("arventis_doc_pse_processo"), QStringLiteral("SEL"),
                                 LBLOUTROFORM, QStringLiteral("PRC"), QString::number(*PRC));
    // No step is preselected, so the user has to pick one.
    CMBSEL->setCurrentIndex(-1);
}

// Loads the lists for the mode being entered: the search lists for INFORMAR and the billing lists
// for SEL. In other modes the lists are left as they are.
void CTRLEPROD_FRMCTRLEPF_DESPESA::CARREGAR_COMBO()
{
    if (LBLPROCESSO == ui::modo::INFORMAR) {
        // Suppliers are the only parties this screen bills.
        mostrarTexto(PAINEL->CMBTIPORAZAO, QStringLiteral("FORNECEDOR"));
        if (LBLCRS.isEmpty())
            PAINEL->escolherTipo();
        CMBFILTRO->clear();
        CMBFILTRO->addItems({QStringLiteral("Data Emissão"), QStringLiteral("Data NFe Saida")});
        // Entry 1 is "Data NFe Saida", the date that the period of the search filter applies to.
        // The box is locked on it, so the user chooses the period but not which date it refers to.
        CMBFILTRO->setCurrentIndex(1);
        CMBFILTRO->setEnabled(false);
        CMBFILTRO_Click();
        CMBORDENAR->clear();
        // The chosen text goes unchanged into the filter's ordem, where a text other than these
        // three means ordering by control number. Rewording an entry here would silently change
        // the order of the result.
        CMBORDENAR->addItems(
            {QStringLiteral("Nr NFe Saida"), QStringLiteral("Data Emissão"), QStringLiteral("Ordem Serviço")});
        CMBORDENAR->setCurrentIndex(0);
    } else if (LBLPROCESSO == ui::modo::SEL) {
        ui::PREENCHER_COMBO_TIPO_OPFI_R(CMBTIPO_OPFI);
        CMBTIPO_OPFI->setEnabled(true);
        ui::PREENCHER_COMBO(CMBNATUREZANFSE, QStringLiteral("fiscalztr_naturezaopserv"), QStringLiteral("NOME_NATUREZAOP"));
        // The posting takes the code and the user sees the name, so a preset has to fill both.
        LBLcNopServ = QStringLiteral("1");
        mostrarTexto(CMBNATUREZANFSE, db::OBTER_CAMPO(QStringLiteral("1"), QStringLiteral("fiscalztr_naturezaopserv"),
                                                      QStringLiteral("cNopServ"), QStringLiteral("NOME_NATUREZAOP")));
        ui::PREENCHER_COMBO(CMBTIPO_RPS, QStringLiteral("fiscalztr_nfse_tiporps"), QStringLiteral("TIPO_RPS"));
        mostrarTexto(CMBTIPO_RPS, QStringLiteral("1-RPS"));
        // The preset type is taken as the user's own choice, under its own trap.
        guardar(13, QStringLiteral("CMBTIPO_RPS_Click"), [this] { CMBTIPO_RPS_Click(); });
        CMBRETER_FONTE->clear();
        CMBRETER_FONTE->addItems({kReter, kNaoPagar});
        // Entry 1 is the one without withholding, so billing opens with nothing withheld until the
        // user chooses otherwise; the order of the two entries above decides this default.
        CMBRETER_FONTE->setCurrentIndex(1);
    }
}

// Fills configuracao_, from which calcularValor takes its rates, so it has to run before the first
// calculation. With no configuration found the rate labels are left untouched.
void CTRLEPROD_FRMCTRLEPF_DESPESA::MOSTRAR_DADOS_FISCAIS()
{
    guardar(72, QStringLiteral("MOSTRAR_DADOS_FISCAIS"), [this] {
        configuracao_ = lerConfiguracaoFiscal(sessao().cRSS);
        if (!configuracao_)
            return;
        // This adjusted copy serves the labels only; the taxes are computed from the rates kept in
        // configuracao_.
        const AliquotasServico a = aliquotasComoMostradas(configuracao_->aliquotas);
        // The flags follow the order PIS, COFINS, ISS, CSLL, IRPJ, INSS, and the calls below pair
        // each index with its label. PIS and COFINS show four decimals, the other four rates two.
        const std::array<bool, 6> &nula = configuracao_->nulas;
        // A rate stored as null shows as "0".
        const auto mostrar = [](QLabel *l, bool nulo, const QString &texto) {
            l->setText(nulo ? QStringLiteral("0") : texto);
        };
        mostrar(LBLpPis, nula[0], taxa4(a.pPIS));
        mostrar(LBLpCofins, nula[1], taxa4(a.pCofins));
        mostrar(LBLpISS, nula[2], taxa2(a.pISS));
        mostrar(LBLpCSLL, nula[3], taxa2(a.pCSLL));
        mostrar(LBLpIRPJ, nula[4], taxa2(a.pIRPJ));
        mostrar(LBLpINSS, nula[5], taxa2(a.pINSS));
    });
}

// Prepares the billing view. The rates are read first because the calculation further down needs
// them; the payment rule in between only presets what the user may still change.
void CTRLEPROD_FRMCTRLEPF_DESPESA::MOSTRAR_DADOS()
{
    MOSTRAR_DADOS_FISCAIS();
    const std::optional<RegraServico> regra = lerRegraServico(LBLCRS.toInt());
    // A supplier that is not live does not stop the billing view: the user is told, and the
    // payment terms are left to be chosen by hand.
    if (!regra) {
        ui::MSG(QStringLiteral("NAO HA DADOS NA TABELA !"), {}, this);
    } else {
        // Keeps a code and its shown name in step. A null code empties both, so a name is not left
        // showing without the code that the posting would write.
        const auto par = [](QString &rotulo, QComboBox *c, const Codigo &codigo, const QString &nome) {
            rotulo = codigo ? QString::number(*codigo) : QString();
            mostrarTexto(c, codigo ? nome : QString());
        };
        par(LBLtOpfi, CMBTIPO_OPFI, regra->tOPFI, regra->tipo);
        par(LBLfOpfi, CMBFORMA_OPFI, regra->fOPFI, regra->forma);
        par(LBLOPFI, CMBOPERACAO_FINANCEIRA, regra->OPFI, regra->operacao);
        LBLTpar = regra->TPAR ? QString::number(*regra->TPAR) : QStringLiteral("1");
        par(LBLpOpfi, CMBPRAZO_OPFI, regra->pOPFI, regra->prazo);
    }
    TXTDESCRICAO_SERVICO->setPlainText(QStringLiteral("SERVIÇO - MANUTENÇÃO DE PRODUTOS"));
    // Runs after the rates have been read and fills the value labels of the payable and of the
    // service note.
    CALCULAR_VALOR();
    // A placeholder until the posting succeeds; BtConcluir_Click then writes the number it was
    // given.
    LBLRPS->setText(QStringLiteral("NOVO"));
    LBLNR_NFSe->setText(QStringLiteral("INFORMAR"));
    LBLDT_NFSe->setText(QStringLiteral("INFORMAR"));
    LBLSERIE->setText(QStringLiteral("1"));
    LBLDESPESA->setText(db::OBTER_CAMPO(QStringLiteral("15"), QStringLiteral("fin_despesa_idtipo"),
                                        QStringLiteral("IDtDESPESA"), QStringLiteral("TIPO_DESPESA")));
    LBLNOME_CCSP->setText(db::OBTER_CAMPO(QStringLiteral("2600"), QStringLiteral("adm_estatistica"),
                                          QStringLiteral("ccsp"), QStringLiteral("nome_ccsp")));
    LBLMODELO_FISCAL->setText(db::OBTER_CAMPO(QStringLiteral("99"), QStringLiteral("fiscalztr_modelodocfiscal"),
                                              QStringLiteral("IDmDF"), QStringLiteral("MODELO_FISCAL")));
}

// A hidden tab keeps its index, which is what lets the aba constants address the tabs whichever of
// them are on show. Removing a tab instead would shift the ones after it.
void CTRLEPROD_FRMCTRLEPF_DESPESA::mostrarAba(QTabWidget *abas, int indice, bool visivel)
{
    abas->setTabVisible(indice, visivel);
}

// Everything is hidden first, so no button of the previous mode survives a change. The start mode
// keeps help and exit, the other modes add cancel, and SEL adds the concluding button. Search,
// bill and detail are brought back later by the search and by the ticks.
void CTRLEPROD_FRMCTRLEPF_DESPESA::MOSTRAR_BOTOES()
{
    for (QPushButton *b : {BTPESQUISAR, BtFaturar, BtConcluir, BTDETALHAR, BTESTORNAR, botao(Botao::BtCancelar)})
        b->hide();
    botao(Botao::BTAJUDA)->show();
    botao(Botao::BTSAIR)->show();
    if (LBLPROCESSO == ui::modo::INICIAR)
        return;
    botao(Botao::BtCancelar)->show();
    if (LBLPROCESSO == ui::modo::SEL)
        BtConcluir->show();
}

// Rebuilds the view from nothing on each change of mode: buttons set, tabs and payment frames
// hidden, then the current mode's own parts opened.
void CTRLEPROD_FRMCTRLEPF_DESPESA::MOSTRAR_OBJETOS()
{
    MOSTRAR_BOTOES();
    for (QTabWidget *abas : {TABGERAL, TABFIN_DESPESA, TABNOTASERV})
        for (int i = 0; i < abas->count(); ++i)
            mostrarAba(abas, i, false);
    // The payment frames show as the terms are chosen; the reversal frame with a payable found.
    for (QWidget *w : std::initializer_list<QWidget *>{GRIDDUPLICATA, FRACONTA_MOVIMENTO, FRACONTA_MOVIMENTO_CORRENTE,
                                                        FRAOPFI_BOLETO, FRAOPFI_OPERACAO, FRAOPFI_PARCELA,
                                                        FRAOPFI_VENCTO, FRAESTORNAR})
        w->hide();
    // The frame is looked up by its object name, so it has to keep the name FRADADOS.
    findChild<QWidget *>(QStringLiteral("FRADADOS"))->show();
    if (LBLPROCESSO == ui::modo::INICIAR) {
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES DE RELATORIOS-E SIGA O MENU DE AJUDA "));
        mostrarAba(TABGERAL, aba::Informacao, true);
        pintarInterruptor(LBLCOLORVIEW, true);
        pintarInterruptor(LBLGRIDSEL, true);
        LBLcMO = QStringLiteral("1");
        LBLCFMO->setText(QStringLiteral("1"));
        TABGERAL->setCurrentIndex(aba::Informacao);
    } else if (LBLPROCESSO == ui::modo::INFORMAR) {
        LBLAJUDA->setText(QStringLiteral("SELECIONE A OPÇÃO DE PESQUISA E TECLE PESQUISAR"));
        // The reversal searches by the billing invoice or the payable only.
        const bool estorno = variaEstorno();
        FRAPESQUISA_ESTORNO->setVisible(estorno);
        for (QWidget *w : filtrosLancamento_)
            w->setVisible(!estorno);
        mostrarAba(TABGERAL, aba::Pesquisar, true);
        TABGERAL->setCurrentIndex(aba::Pesquisar);
    } else if (LBLPROCESSO == ui::modo::SEL) {
        LBLAJUDA->setText(QStringLiteral("INFORME A NATUREZA DA OPERAÇÃO DA NFSE,A DESCRIÇÃO DO SERVIÇOS ,CONFIRA OS "
                                         "DADOS DE COBRANCA E TECLE CONCLUIR "));
        mostrarAba(TABGERAL, aba::Relacao, true);
        // Copies the rows still ticked in the result grid, so that grid must not be cleared before
        // this point. It has a guard of its own: a failure here is registered under tag 63 and the
        // rest of the view is still built.
        guardar(63, QStringLiteral("CARREGAR_GRIDFAT_SEL_CTRLEPF"), [this] { CARREGAR_GRIDFAT_SEL_CTRLEPF(); });
        mostrarAba(TABGERAL, aba::Despesa, true);
        mostrarAba(TABFIN_DESPESA, 0, true);
        LBLnLDesp->setText(QStringLiteral("NOVO"));
        LBLFCDTHR_EMISSAO->setText(sessao().usuario % u"-" % dataBr(sessao().data) % u"-"
                                   % QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
        mostrarAba(TABFIN_DESPESA, 1, true);
        FRAOPFI_OPERACAO->show();
        // A payable not written yet has no bills to show.
        AJUSTAR_GRIDDUPLICATA_DESPESA();
        LBLNR_DESPESA->setText(QStringLiteral("NOVO"));
        LBLvOrig->setText(LBLvTotNFServ->text());
        LBLvDesc->setText(QStringLiteral("0,00"));
        LBLvPag->setText(LBLvOrig->text());
        LBLvLiq->setText(LBLvOrig->text());
        LBLvTroco->setText(QStringLiteral("0,00"));
        LBLcMO = QStringLiteral("1");
        LBLCFMO->setText(QStringLiteral("1,00"));
        LBLMOEDA_ORIGINAL->setText(QStringLiteral("REAL"));
        mostrarPagamentoPreenchido();
        mostrarAba(TABFIN_DESPESA, 2, true);
        AJUSTAR_GRIDINFOPag_DESPESA();
        TABFIN_DESPESA->setCurrentIndex(0);
        mostrarAba(TABGERAL, aba::NotaServico, true);
        for (int i = 0; i < TABNOTASERV->count(); ++i)
            mostrarAba(TABNOTASERV, i, true);
        TABGERAL->setCurrentIndex(aba::Relacao);
    }
}

// ---- search ----

void CTRLEPROD_FRMCTRLEPF_DESPESA::ATUALIZAR_PESQUISA()
{
    // A changed filter makes the listed result stale, so the search button returns while the
    // result and the actions on it go out of sight. The old rows and ticks stay in the hidden grid
    // until the next search rebuilds it.
    BTPESQUISAR->show();
    BtFaturar->hide();
    BTDETALHAR->hide();
    mostrarAba(TABGERAL, aba::Resultado, false);
    if (despesaEstorno_) {
        // Another search: the payable shown is no longer the one to reverse.
        despesaEstorno_.reset();
        BTESTORNAR->hide();
        FRAESTORNAR->hide();
        for (int a : {aba::Despesa, aba::Detalhe, aba::Informacao})
            mostrarAba(TABGERAL, a, false);
    }
}

// LBLPROCESSO chooses which set of checks runs, so a handler has to set its word before calling
// consistir(). The first failed check ends the list and decides the message and the focus; nullopt
// means the action may go on. A result marked jaMostrada stops the action without a second
// message, for checks that have already told the user.
std::optional<ui::Inconsistencia> CTRLEPROD_FRMCTRLEPF_DESPESA::CONSISTE()
{
    if (LBLPROCESSO == u"FATURAR") {
        const auto falta = [](const QString &texto, QWidget *c, const QString &titulo = {}) {
            return std::optional<ui::Inconsistencia>(ui::Inconsistencia{texto, c, titulo});
        };
        // The "ATENÇAO" boxes carry the information icon; a missing date puts its box
        // first in the Tab order and leaves the focus where it is.
        const auto atencao = [this](const QString &texto, QWidget *c) {
            ui::Mensagens::atual().mostrar(this, texto, kAtencao, ui::Mensagens::Icone::Informacao,
                                           ui::Mensagens::Botoes::Ok);
            return std::optional<ui::Inconsistencia>(ui::Inconsistencia::jaMostrada(c));
        };
        const auto faltaData = [&atencao](const QString &texto, QWidget *c) {
            ui::primeiroNaTabulacao(c);
            return atencao(texto, nullptr);
        };
        // Only digits are typed, but a paste brings anything; the number is written
        // into the control's whole-number column too, so it must be one.
        if (!numeroDaNota(TXTNR_DF->text()))
            return atencao(QStringLiteral("FAVOR INFORMAR O NUMERO DA NOTA FISCAL DE SERVIÇO !"), TXTNR_DF);
        if (MSKDT_DF->vazia())
            return faltaData(QStringLiteral("FAVOR INFORMAR A DATA DA EMISSÃO DA NOTA DE SERVIÇO !"), MSKDT_DF);
        // A date typed in part is no date.
        if (!ui::CONSISTIR_DATA_PASSADA(MSKDT_DF->texto(), sessao().data))
            return ui::Inconsistencia::jaMostrada(MSKDT_DF);
        if (CMBNATUREZANFSE->currentText().isEmpty())
            return falta(QStringLiteral("POR FAVOR INFORME A NATUREZA DA OPERAÇÃO DE SERVIÇO"), CMBNATUREZANFSE);
        if (CMBTIPO_RPS->currentText().isEmpty())
            return falta(QStringLiteral("POR FAVOR INFORME O TIPO DE RPS"), CMBTIPO_RPS);
        if (TXTDESCRICAO_SERVICO->toPlainText().isEmpty())
            return falta(QStringLiteral("POR FAVOR INFORME A DESCRIÇÃO DO SERVIÇO"), TXTDESCRICAO_SERVICO);
        // Trimmed, so a catalogue name made of blanks counts as nothing chosen.
        if (CMBTIPO_OPFI->currentText().trimmed().isEmpty())
            return atencao(QStringLiteral("FAVOR INFORMAR O TIPO DE PAGAMENTO !"), CMBTIPO_OPFI);
        if (CMBFORMA_OPFI->currentText().trimmed().isEmpty())
            return atencao(QStringLiteral("FAVOR INFORMAR A FORMA DE PAGAMENTO !"), CMBFORMA_OPFI);
        if (CMBOPERACAO_FINANCEIRA->currentText().trimmed().isEmpty())
            return atencao(QStringLiteral("FAVOR INFORMAR O PAGAMENTO !"), CMBOPERACAO_FINANCEIRA);
        if (MSKDT_VCTO->vazia())
            return faltaData(QStringLiteral("FAVOR INFORMAR A DATA DO VENCIMENTO !"), MSKDT_VCTO);
        // The due date gets the plain date check, with no day to compare against, whereas the
        // invoice's issue date above is checked against the session's date.
        if (!ui::CONSISTIR_DATA(MSKDT_VCTO->texto()))
            return ui::Inconsistencia::jaMostrada(MSKDT_VCTO);
        if (CMBRETER_FONTE->currentText().isEmpty())
            return atencao(QStringLiteral("FAVOR INFORMAR SE HAVERA OU NÃO RETENÇÃO DE IMPOSTOS !"), CMBRETER_FONTE);
        return std::nullopt;
    }
    if (LBLPROCESSO == u"PESQUISAR") {
        if (LBLCRS.isEmpty())
            return ui::Inconsistencia{QStringLiteral("POR FAVOR SELECIONE O CLIENTE - PARAMETRO OBRIGATORIO NA PESQUISA"),
                                      nullptr, {}};
        // The period is checked only when a kind of period has been picked in CMBDATA; with none
        // picked the search runs without a date condition.
        if (CMBFILTRO->currentText() != u"NÃO FILTRAR" && !CMBDATA->currentText().isEmpty()) {
            // The date check keeps its own tag; after a failure in it nothing more runs.
            std::optional<ui::Inconsistencia> falha;
            // guardar deals with a failure itself and returns normally, so an empty falha could
            // mean either "dates are fine" or "the check broke". This flag tells the two apart;
            // without it a broken check would let the search run.
            bool checada = false;
            guardar(etiqueta(40), QStringLiteral("CONSISTE_TEMPO"), [this, &falha, &checada] {
                falha = consistirDatas(this);
                checada = true;
            });
            if (!checada)
                return ui::Inconsistencia::jaMostrada(nullptr);
            if (falha)
                return falha;
        }
        // Nothing to narrow the repairer's controls by.
        if (TXTDOCFISCAL->text().isEmpty() && TXTNFE->text().isEmpty() && CMBFILTRO->currentText().isEmpty()
            && CMBDATA->currentText().isEmpty())
            return ui::Inconsistencia{QStringLiteral("POR FAVOR INFORME O PERIODO PARA A BUSCAR DO REGISTRO"), nullptr,
                                      {}};
    }
    // "Faturar" after a detail: the ticked controls stay listed when the supplier
    // is given up, and billing them would post a payable to no supplier.
    if (LBLPROCESSO == u"DETALHAR" && LBLCRS.isEmpty())
        return ui::Inconsistencia{QStringLiteral("POR FAVOR SELECIONE O CLIENTE - PARAMETRO OBRIGATORIO NA PESQUISA"),
                                  nullptr, {}};
    if (LBLPROCESSO == kPesquisarEstornar) {
        // The lookup itself accepts 0 for any repairer; it is this check that makes the supplier
        // compulsory on the screen.
        if (LBLCRS.isEmpty())
            return ui::Inconsistencia{QStringLiteral("POR FAVOR INFORMAR O FORNECEDOR"), PAINEL->CMBRAZAOSOCIAL, {}};
        if (TXTNR_DESPESA->text().isEmpty() && TXTNR_NFFAT->text().isEmpty())
            return ui::Inconsistencia{QStringLiteral("POR FAVOR INFORMAR O NUMERO DA NOTA FISCAL DE FATURA"),
                                      TXTNR_NFFAT, {}};
        // The payable's search fails under its own tag.
        std::optional<bool> aceita;
        guardar(ui::etiquetaErro(u'Y', 702, 30), QStringLiteral("VALIDAR_FATURAMENTO"),
                [&] { aceita = VALIDAR_FATURAMENTO(); });
        // Three outcomes meet here: empty when the lookup failed and its guard registered it,
        // false when the payable was refused, true when it may be reversed. The first two stop the
        // action without a further message.
        if (!aceita || !*aceita)
            return ui::Inconsistencia::jaMostrada(nullptr);
    }
    if (LBLPROCESSO == kEstornar) {
        if (CMBJUSTIFICATIVA->currentText().isEmpty()) {
            ui::primeiroNaTabulacao(CMBJUSTIFICATIVA);
            return ui::Inconsistencia{QStringLiteral("POR FAVOR INFORMAR O MOTIVO DO ESTORNO"), nullptr, {}};
        }
        // The text of a reason is not enough: its code must be held as well, so a shown reason
        // without a code is refused like a missing one.
        if (LBLCES.isEmpty())
            return ui::Inconsistencia{QStringLiteral("POR FAVOR INFORMAR O MOTIVO DO ESTORNO"), CMBJUSTIFICATIVA, {}};
        if (TXTJUSTIFICATIVA->text().isEmpty())
            return ui::Inconsistencia{QStringLiteral("POR FAVOR INFORMAR A JUSTIFICATIVA DO ESTORNO"), TXTJUSTIFICATIVA,
                                      {}};
    }
    return std::nullopt;
}

// One button serves both searches. The reversal's one does its lookup inside the checks and then
// shows the payable found; the billing one checks first and then loads the grid.
void CTRLEPROD_FRMCTRLEPF_DESPESA::BTPESQUISAR_Click()
{
    if (variaEstorno()) {
        LBLPROCESSO = kPesquisarEstornar;
        // Emptied before the checks, so a refused or failed lookup cannot leave the payable of an
        // earlier search in place.
        despesaEstorno_.reset();
        if (!consistir())
            return;
        mostrarDespesaEstorno();
        BTPESQUISAR->hide();
        return;
    }
    LBLPROCESSO = QStringLiteral("PESQUISAR");
    if (!consistir())
        return;
    // Records which filters this search read. recusarSemFoco asks for it later, to renew the
    // search only when the box it empties had taken part.
    ui::lembrarFiltrosDaPesquisa(this);
    CARREGAR_GRIDFATTERZ();
    // Hidden even when nothing was found: the same filters would give the same answer, and
    // changing one brings the button back through ATUALIZAR_PESQUISA.
    BTPESQUISAR->hide();
}

// The result grid and the billing selection share one layout and differ in the first caption,
// which is why rows can be copied between them column by column. The local array must be as long
// as kColunas, 25 entries.
void CTRLEPROD_FRMCTRLEPF_DESPESA::AJUSTAR_GRIDFATTERZ(ui::Grade *grade, const QString &primeira)
{
    ui::Grade::Cabecalho colunas[25];
    std::copy(std::begin(kColunas), std::end(kColunas), colunas);
    colunas[0].titulo = primeira;
    grade->montarDeNovo(colunas);
}

// Builds the filter from the boxes, reads the controls and fills the grid, with the totals that
// the ticks later work from. The grid is laid out anew first, so the ticks of the previous result
// are lost.
void CTRLEPROD_FRMCTRLEPF_DESPESA::CARREGAR_GRIDFATTERZ()
{
    AJUSTAR_GRIDFATTERZ(GRIDDADOS, QStringLiteral("Faturar"));
    LBLITENSELECIONADOS->hide();
    LBLTOTALITEMSEL->hide();
    FiltroCtrlepf f;
    f.fornecedor = LBLCRS.toInt();
    f.nrDfRemessa = TXTDOCFISCAL->text();
    // An empty box leaves the date invalid, which the search takes as no condition; the return and
    // entry note dates below work the same way.
    if (!MSKDTDOCFISCAL->vazia())
        f.dtRemessa = dataDaCaixa(MSKDTDOCFISCAL);
    f.nrNfr = TXTNR_NFR->text();
    if (!MSKDT_NFR->vazia())
        f.dtNfr = dataDaCaixa(MSKDT_NFR);
    f.ctrlInterno = TXTCTRLINTERNO->text();
    f.seriePeca = TXTSERIE_PECA->text();
    f.serialCliente = TXTSERIAL_CLIENTE->text();
    f.nrCtrlepf = codigo(TXTNR_CTRLEPF->text());
    f.nrRmt = codigo(TXTNR_RMT->text());
    f.rmx = codigo(TXTRMX->text());
    f.nrFiscal = codigo(TXTNR_FISCAL->text());
    f.nfe = codigo(TXTNFE->text());
    if (!MSKDT_NFE->vazia())
        f.dtNfe = dataDaCaixa(MSKDT_NFE);
    // The two ends are taken over only when the period really applies. Otherwise both stay invalid
    // and the remittance date does not narrow the result.
    const texto::PeriodoFiltro periodo = texto::periodoDoFiltro(entradasDatas());
    if (periodo.estado == texto::FiltroData::Aplicado) {
        f.remessaDe = periodo.inicio;
        f.remessaAte = periodo.fim;
    }
    f.ordem = CMBORDENAR->currentText();
    // The read's failures are registered under the loader's own tag.
    // A pasted number that is no number names no control, RMT, RMX, pre-note or
    // note: read as no filter it would list every control of the repairer under a
    // box that names one.
    bool notaIlegivel = false;
    for (const QLineEdit *c : {TXTNR_CTRLEPF, TXTNR_RMT, TXTRMX, TXTNR_FISCAL, TXTNFE})
        notaIlegivel = notaIlegivel || (!c->text().isEmpty() && !codigo(c->text()));
    // These two filters travel as text, so they are tested with the key reader and not with
    // codigo, which served the whole-number filters above.
    for (const QLineEdit *c : {TXTDOCFISCAL, TXTNR_NFR})
        notaIlegivel = notaIlegivel || (!c->text().isEmpty() && !db::chaveNumerica(c->text()));
    // Left empty when the read fails, which its guard has already registered. An empty vector is a
    // different case: the read worked and found nothing, and the user is told so.
    std::optional<std::vector<ControleFaturavel>> lidos;
    guardar(33, QStringLiteral("CARREGAR_GRIDFATTERZ"), [&] {
        lidos = notaIlegivel ? std::vector<ControleFaturavel>{} : pesquisarControlesFaturaveis(f);
    });
    if (!lidos)
        return;
    const std::vector<ControleFaturavel> &controles = *lidos;
    if (controles.empty()) {
        mostrarAba(TABGERAL, aba::Relacao, false);
        mostrarAba(TABGERAL, aba::Resultado, false);
        ui::mostrarAviso(db::Aviso{QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"),
                                   QStringLiteral("ATENÇÃO"), db::Aviso::Icone::Exclamacao},
                         this);
        return;
    }
    Dinheiro total;
    // Painting is suspended while the cells are filled, so the grid is redrawn once at the end and
    // not after each cell.
    GRIDDADOS->setUpdatesEnabled(false);
    // The row count includes the header: three controls need four rows and are written from row 1.
    GRIDDADOS->definirLinhas(static_cast<int>(controles.size()) + 1);
    int linha = 1;
    for (const ControleFaturavel &c : controles) {
        GRIDDADOS->definirTexto(linha, 0, QString());
        // The control's cells start at grid column 1, since column 0 is the tick: cell 0 goes to
        // column 1 and cell 23, the value to bill, to column 24.
        for (int col = 0; col < c.celulas.size(); ++col)
            GRIDDADOS->definirTexto(linha, col + 1, c.celulas[col]);
        // A control without a value is listed all the same and adds nothing to the total.
        total += c.vFATURA.value_or(Dinheiro());
        ++linha;
    }
    GRIDDADOS->setUpdatesEnabled(true);
    // This label is more than display: GRIDDADOS_Click reads the total back from its text to work
    // out what is left to bill. With nothing ticked yet, the pending amount equals the total.
    LBLvDISPOFAT->setText(total.formatar());
    LBLvPdteFaturar->setText(total.formatar());
    LBLvSELECIONADO->setText(Dinheiro().formatar());
    LBLITENSELECIONADOS->setText(QStringLiteral("Foram selecionados >> ") % QString::number(controles.size())
                                 % QStringLiteral(" Items"));
    LBLITENSELECIONADOS->show();
    mostrarAba(TABGERAL, aba::Resultado, true);
    TABGERAL->setCurrentIndex(aba::Resultado);
}

// The money sum of the ticked rows.
Dinheiro CTRLEPROD_FRMCTRLEPF_DESPESA::selecionado() const
{
    // Reads the amounts back from the grid's text, so the sum follows what is on show: ticked rows
    // of 1.250,00 and 300,50 give 1.550,50. A blank or unreadable amount counts as zero.
    Dinheiro soma;
    for (int l = 1; l < GRIDDADOS->linhas(); ++l)
        if (GRIDDADOS->texto(l, 0) == u"SIM")
            soma += Dinheiro::doBrasil(GRIDDADOS->texto(l, 24)).value_or(Dinheiro());
    return soma;
}

// Turns one row's tick and then derives everything else from the grid again, so the counts and
// sums cannot drift from the ticks. With 1.000,00 available and 300,00 ticked, the selected amount
// shows 300,00 and the pending one 700,00.
void CTRLEPROD_FRMCTRLEPF_DESPESA::GRIDDADOS_Click(int linha)
{
    // Row 0 is the header and cannot be ticked.
    if (linha < 1 || linha >= GRIDDADOS->linhas())
        return;
    const bool marcar = GRIDDADOS->texto(linha, 0).isEmpty();
    GRIDDADOS->definirTexto(linha, 0, marcar ? QStringLiteral("SIM") : QString());
    pintarLinhaMarcada(linha, marcar);
    int marcados = 0;
    for (int l = 1; l < GRIDDADOS->linhas(); ++l)
        if (GRIDDADOS->texto(l, 0) == u"SIM")
            ++marcados;
    // Billing takes one control or more, while the detail needs exactly one, because it shows the
    // links of a single control.
    BtFaturar->setVisible(marcados > 0);
    BTDETALHAR->setVisible(marcados == 1);
    LBLTOTALITEMSEL->setVisible(marcados > 0);
    LBLTOTALITEMSEL->setText(QStringLiteral("Total de Items Adicionados .: ") % QString::number(marcados));
    const Dinheiro sel = selecionado();
    const Dinheiro total = Dinheiro::doBrasil(LBLvDISPOFAT->text()).value_or(Dinheiro());
    LBLvSELECIONADO->setText(sel.formatar());
    LBLvPdteFaturar->setText((total - sel).formatar());
}

// With "Grid Sel" on a ticked row takes the selection colours and an unticked one
// the plain ones; with it off a tick only whitens the grid's background.
void CTRLEPROD_FRMCTRLEPF_DESPESA::pintarLinhaMarcada(int linha, bool marcada)
{
    const QPalette &p = GRIDDADOS->palette();
    if (interruptorLigado(LBLGRIDSEL)) {
        if (marcada) {
            GRIDDADOS->definirCorLinha(linha, p.color(QPalette::Highlight), p.color(QPalette::Base));
            GRIDDADOS->definirColunaAtual(0);
        } else {
            // Unticking paints the plain colours explicitly, as the row still carries the
            // selection colours from when it was ticked.
            GRIDDADOS->definirCorLinha(linha, p.color(QPalette::Light), QColor(Qt::black));
        }
    } else if (marcada) {
        // Works on a copy because p refers to the grid's current palette and cannot be written
        // through. Unticking does not come here, so the white background stays.
        QPalette branca = p;
        branca.setColor(QPalette::Base, Qt::white);
        GRIDDADOS->setPalette(branca);
    }
}

// The new state counts from the next tick on; rows already painted keep their colours.
void CTRLEPROD_FRMCTRLEPF_DESPESA::LBLGRIDSEL_Click()
{
    pintarInterruptor(LBLGRIDSEL, !interruptorLigado(LBLGRIDSEL));
}

// Nothing reads "C. View": a click turns its colour only.
void CTRLEPROD_FRMCTRLEPF_DESPESA::LBLCOLORVIEW_Click()
{
    pintarInterruptor(LBLCOLORVIEW, !interruptorLigado(LBLCOLORVIEW));
}

void CTRLEPROD_FRMCTRLEPF_DESPESA::BTDETALHAR_Click()
{
    // The word stays set after the detail is shown, so a later click on the billing button goes
    // through the checks written for DETALHAR.
    LBLPROCESSO = QStringLiteral("DETALHAR");
    // The loop would keep the last ticked row, but the button is on show only while exactly one
    // row is ticked, so there is just one to find.
    for (int l = 1; l < GRIDDADOS->linhas(); ++l)
        if (GRIDDADOS->texto(l, 0) == u"SIM")
            LBLNR_CTRLEPF = GRIDDADOS->texto(l, 1);
    CARREGAR_GRIDRELDADOS_CTRLEPF_LDESP();
    mostrarAba(TABGERAL, aba::Detalhe, true);
    TABGERAL->setCurrentIndex(aba::Detalhe);
}

// The 27 captions stand in the order of the cells that detalharControle returns. The loader writes
// cells by position, so the two lists must change together.
void CTRLEPROD_FRMCTRLEPF_DESPESA::AJUSTAR_GRIDRELDADOS()
{
    using A = ui::Grade::Alinhamento;
    static const ui::Grade::Cabecalho colunas[] = {
        {u"NR CTRLEPF", 1200, A::CentroCentro},   {u"OS", 1000, A::CentroCentro},
        {u"CODIGO", 1000, A::EsquerdaCentro},      {u"DESCRICAO PRODUTO", 5000, A::EsquerdaCentro},
        {u"PN CLIENTE", 1500, A::EsquerdaCentro},  {u"Valor Serviço", 1500, A::EsquerdaCentro},
        {u"SERIE", 2500, A::EsquerdaBase},         {u"CTRLI", 1000, A::CentroCentro},
        {u"RMR", 1000, A::CentroCentro},           {u"NOTA ENTRADA", 2000, A::CentroCentro},
        {u"RAZÃO SOCIAL", 5000, A::EsquerdaCentro}, {u"CCSP", 700, A::CentroCentro},
        {u"NR RMT", 1200, A::CentroCentro},        {u"SITUAÇÃO DO ITEM", 1800, A::CentroCentro},
        {u"ORDEM COMPRA", 1800, A::CentroCentro},  {u"SETOR", 900, A::CentroCentro},
        {u"NR_FAT", 700, A::CentroCentro},         {u"DT EM", 1700, A::CentroCentro},
        {u"RMX/RME", 1200, A::CentroCentro},       {u"NR FISCAL", 900, A::CentroCentro},
        {u"NF.SAIDA", 2000, A::CentroCentro},      {u"TIPO CTRLS", 2000, A::CentroCentro},
        {u"NR_CTRLS", 1200, A::CentroCentro},      {u"NR_ERM", 1000, A::CentroCentro},
        {u"DT_ERM", 1200, A::CentroCentro},        {u"DM", 600, A::CentroCentro},
        {u"STATUS DO PROCESSO", 10000, A::EsquerdaCentro}};
    GRIDRELDADOS->montarDeNovo(colunas);
}

// Shows one control with its linked rows. Unlike the search result this grid has no tick column,
// so cell 0 goes to column 0. The count shown is of rows, not controls: a control with three
// linked combinations reads 3.
void CTRLEPROD_FRMCTRLEPF_DESPESA::CARREGAR_GRIDRELDADOS_CTRLEPF_LDESP()
{
    AJUSTAR_GRIDRELDADOS();
    LBLITENSELECIONADOS->hide();
    // The read fails under the loader's own tag.
    std::optional<std::vector<QStringList>> lidas;
    guardar(53, QStringLiteral("CARREGAR_GRIDRELDADOS_CTRLEPF_LDESP"),
            [&] { lidas = detalharControle(LBLNR_CTRLEPF.toInt()); });
    if (!lidas)
        return;
    const std::vector<QStringList> &linhas = *lidas;
    if (linhas.empty()) {
        LBLITENSELECIONADOS_DET->hide();
        ui::mostrarAviso(db::Aviso{QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"),
                                   QStringLiteral("ATENÇÃO"), db::Aviso::Icone::Exclamacao},
                         this);
        return;
    }
    GRIDRELDADOS->definirLinhas(static_cast<int>(linhas.size()) + 1);
    int l = 1;
    for (const QStringList &celulas : linhas) {
        for (int c = 0; c < celulas.size(); ++c)
            GRIDRELDADOS->definirTexto(l, c, celulas[c]);
        ++l;
    }
    LBLITENSELECIONADOS_DET->setText(QStringLiteral("Foram selecionados >> ") % QString::number(linhas.size())
                                     % QStringLiteral(" Items"));
    LBLITENSELECIONADOS_DET->show();
}

// Copies the ticked rows into the billing grid, renumbered from 1: ticks on rows 2 and 5 become
// items 1 and 2. The posting takes its control numbers from this copy, so what is listed here is
// what gets billed.
void CTRLEPROD_FRMCTRLEPF_DESPESA::CARREGAR_GRIDFAT_SEL_CTRLEPF()
{
    // The layout, under its own tag, puts the search's count out of sight.
    guardar(62, QStringLiteral("AJUSTAR_GRIDFAT_SEL_CTRLEPF"), [this] {
        LBLITENSELECIONADOS->hide();
        AJUSTAR_GRIDFATTERZ(GRIDLDESP_CTRLEPF, QStringLiteral("ITEM"));
    });
    int item = 0;
    for (int l = 1; l < GRIDDADOS->linhas(); ++l) {
        if (GRIDDADOS->texto(l, 0) != u"SIM")
            continue;
        ++item;
        // The grid grows by one row per item, with one more for the header, because the number of
        // ticks is not known beforehand.
        GRIDLDESP_CTRLEPF->definirLinhas(item + 1);
        GRIDLDESP_CTRLEPF->definirTexto(item, 0, QString::number(item));
        for (int c = 1; c < 25; ++c)
            GRIDLDESP_CTRLEPF->definirTexto(item, c, GRIDDADOS->texto(l, c));
    }
    // The count appears from two items on; a single one needs no count.
    LBLITENSELECIONADOS_fat->setVisible(item > 1);
    LBLITENSELECIONADOS_fat->setText(QStringLiteral("Foram selecionados >> ") % QString::number(item)
                                     % QStringLiteral(" Items"));
}

// ---- billing ----

void CTRLEPROD_FRMCTRLEPF_DESPESA::BtFaturar_Click()
{
    // No word is set here, so the checks run for whatever came before: those of the search after a
    // search, those of the detail after a detail. Either way a supplier given up in the meantime
    // is noticed.
    if (!consistir())
        return;
    // Asked before the mode changes, because the calculation treats a missing configuration as
    // zero rates and the billing view would then show no taxes at all.
    if (!lerConfiguracaoFiscal(sessao().cRSS)) {
        ui::MSG(kSemConfiguracaoFiscal, {}, this);
        return;
    }
    reiniciarEm(ui::modo::SEL);
}

void CTRLEPROD_FRMCTRLEPF_DESPESA::CALCULAR_VALOR()
{
    guardar(59, QStringLiteral("CALCULAR_VALOR "), [this] { calcularValor(); });
}

// Computes the taxes on the ticked total and spreads them over the labels. The result stays in
// impostos_, which fatura() hands to the posting, so the amounts shown and the amounts written
// come from one calculation.
void CTRLEPROD_FRMCTRLEPF_DESPESA::calcularValor()
{
    const AliquotasServico aliquotas = configuracao_ ? configuracao_->aliquotas : AliquotasServico{};
    // Withholding applies only when the entry chosen is exactly kReter; an empty or different
    // choice means none.
    impostos_ = calcularImpostosServico(selecionado(), aliquotas, CMBRETER_FONTE->currentText() == kReter,
                                        OPTISS_SIM->isChecked());
    const ImpostosServico &i = impostos_;
    // Some figures fill more than one label: the same base serves ISS, IRRF and social security,
    // and the payable's value appears both as the net amount and as the expense.
    const std::pair<QLabel *, Dinheiro> valores[] = {
        {LBLvTotNFServ, i.liquido},          {LBLvTotBC_Iss, i.base},           {LBLvTotIss, i.iss},
        {LBLvTotISSRet, i.issRetido},        {LBLvTotCSLL, i.csll},             {LBLvTotRetCSLL, i.csllRetido},
        {LBLvTotPIS, i.pis},                 {LBLvTotRetPis, i.pisRetido},      {LBLvTotCofins, i.cofins},
        {LBLvTotRetCofins, i.cofinsRetido},  {LBLvTotBC_IRRF, i.base},          {LBLvTotIRRF, i.irrf},
        {LBLvTotBC_RetPrev, i.base},         {LBLvTotPrev, i.inss},             {LBLvTotDescCond, i.descontoCondicionado},
        {LBLvTotDescInCond, i.descontoIncondicionado}, {LBLvRETENCAOFEDERAL, i.retencaoFederal},
        {LBLvTotRet, i.retencaoFederal},     {LBLvLIQUIDO, i.despesa},          {LBLvDESPESA, i.despesa}};
    for (const auto &[rotulo, v] : valores)
        rotulo->setText(v.formatar());
    // The payable's summary follows its value: nothing is discounted or given back as change.
    LBLvOrig->setText(LBLvDESPESA->text());
    LBLvLiq->setText(LBLvOrig->text());
    LBLvTroco->setText(QStringLiteral("0,00"));
    LBLvDesc->setText(QStringLiteral("0,00"));
    LBLvPag->setText(LBLvLiq->text());
}

// An empty pick (a catalogue row without a name) keeps the code already chosen.
void CTRLEPROD_FRMCTRLEPF_DESPESA::CMBTIPO_RPS_Click()
{
    if (!CMBTIPO_RPS->currentText().isEmpty())
        LBLIDtRPS = codigoDe(CMBTIPO_RPS->currentText(), "fiscalztr_nfse_tiporps", "TIPO_RPS", "IDtRPS");
}

void CTRLEPROD_FRMCTRLEPF_DESPESA::CMBNATUREZANFSE_Click()
{
    if (!CMBNATUREZANFSE->currentText().isEmpty())
        LBLcNopServ =
            codigoDe(CMBNATUREZANFSE->currentText(), "fiscalztr_naturezaopserv", "NOME_NATUREZAOP", "cNopServ");
}

void CTRLEPROD_FRMCTRLEPF_DESPESA::CMBRETER_FONTE_Click()
{
    // With nothing chosen the amounts on show are left as they are; the missing choice is refused
    // when the billing is concluded.
    if (CMBRETER_FONTE->currentText().isEmpty())
        return;
    CALCULAR_VALOR();
    // What is left after the federal withholding, withheld only above 10,00: the
    // payable's value.
    LBLvISS_LIQUIDO->setText(impostos_.despesa.formatar());
}

void CTRLEPROD_FRMCTRLEPF_DESPESA::MSKDT_DF_LostFocus()
{
    // An empty date is let pass here so the user can move freely between the boxes; it is refused
    // when the billing is concluded.
    if (MSKDT_DF->vazia())
        return;
    if (!ui::CONSISTIR_DATA_PASSADA(MSKDT_DF->texto(), sessao().data)) {
        // A refused date is emptied before the focus returns, so leaving the box again without
        // typing does not repeat the message.
        MSKDT_DF->clear();
        MSKDT_DF->setFocus();
    }
}

// The remittance's own NF-e must be in the fiscal book and in force: issued to the
// chosen repairer when one is chosen, to anyone otherwise.
void CTRLEPROD_FRMCTRLEPF_DESPESA::TXTDOCFISCAL_LostFocus()
{
    if (!TXTDOCFISCAL->text().isEmpty()) {
        const QString origem = QStringLiteral("DOCUMENTO FISCAL - PROPRIO");
        // Text that reads as no number (pasted) names no document.
        const std::optional<qint64> numero = db::chaveNumerica(TXTDOCFISCAL->text());
        if (!PAINEL->CMBTIPORAZAO->currentText().isEmpty() && !LBLCRS.isEmpty()) {
            if (!ui::aceitar(fiscal::LOCALIZAR_DOCUMENTO_FISCAL(origem, 55, QStringLiteral("SAIDA"), numero,
                                                                LBLIDtRS.toInt(), LBLCRS.toInt()),
                             this)) {
                // Returns without reaching the renewal at the end of the method: after a refusal,
                // recusarSemFoco decides whether the search has to be renewed.
                recusarSemFoco(TXTDOCFISCAL);
                return;
            }
        } else if (!ui::aceitar(fiscal::localizarNfseViva(origem, 55, QStringLiteral("SAIDA"), numero), this)) {
            ui::MSG(QStringLiteral("DOCUMENTO FISCAL NÃO LOCALIZADO NO LIVRO FISCAL"), {}, this);
            recusarSemFoco(TXTDOCFISCAL);
            return;
        }
    }
    // Reached with the box empty too, so taking this filter away also brings the search back.
    ATUALIZAR_PESQUISA();
}

// The remittance's fiscal record: an own exit pre-note of model 55. Found, nothing
// more: Enter re-arms the search.
void CTRLEPROD_FRMCTRLEPF_DESPESA::TXTNR_FISCAL_LostFocus()
{
    if (TXTNR_FISCAL->text().isEmpty())
        return;
    // Pasted text that reads as no number names no pre-note (no key is negative),
    // where read as 0 it would take pre-note 0.
    const qint64 numero = db::chaveNumerica(TXTNR_FISCAL->text()).value_or(-1);
    if (!ui::aceitar(fiscal::CONSISTIR_PRENOTA(PSE.value_or(0), numero, 0, 1, 55, sessao().data, sessao().cRSS), this))
        ui::recusarNumero(TXTNR_FISCAL, [this] { ATUALIZAR_PESQUISA(); });
}

// The repairer's return note, as the fiscal book keeps third parties' NF-e; one
// not found is emptied and the focus goes on.
void CTRLEPROD_FRMCTRLEPF_DESPESA::TXTNR_NFR_LostFocus()
{
    if (TXTNR_NFR->text().isEmpty())
        return;
    if (!ui::aceitar(fiscal::LOCALIZAR_DOCUMENTO_FISCAL_TIPO(1, 55, 1, db::chaveNumerica(TXTNR_NFR->text())), this))
        recusarSemFoco(TXTNR_NFR);
}

// A number refused where the focus goes on: the box is emptied, and the result on
// show, when the last search read the box, is narrowed by what it no longer shows.
void CTRLEPROD_FRMCTRLEPF_DESPESA::recusarSemFoco(QLineEdit *caixa)
{
    caixa->clear();
    if (ui::lidaNaUltimaPesquisa(caixa))
        ATUALIZAR_PESQUISA();
}

// One body for the control, RMT and RMX boxes, which differ only in the existence check passed in
// as a function pointer. An empty box is left alone, a number found renews the search, and one not
// found is refused through recusarNumero, which receives the same renewal as a callback.
void CTRLEPROD_FRMCTRLEPF_DESPESA::numeroDoFiltro_LostFocus(QLineEdit *caixa,
                                                           db::Verificacao (*existe)(std::optional<qint32>))
{
    if (caixa->text().isEmpty())
        return;
    // Pasted text that reads as no number names none: told not found.
    bool ok = false;
    const qint32 n = caixa->text().toInt(&ok);
    if (!ui::aceitar(existe(ok ? std::optional<qint32>(n) : std::nullopt), this)) {
        ui::recusarNumero(caixa, [this] { ATUALIZAR_PESQUISA(); });
        return;
    }
    ATUALIZAR_PESQUISA();
}

// Shared by the three date filters. An empty date passes without renewing the search and a valid
// one renews it; a refused one goes through recusarData. With manterFoco, which the remittance's
// date alone uses, the focus then goes back to the box.
void CTRLEPROD_FRMCTRLEPF_DESPESA::dataDoFiltro_LostFocus(ui::CaixaMascara *caixa, bool manterFoco)
{
    if (caixa->vazia())
        return;
    if (!ui::CONSISTIR_DATA(caixa->texto())) {
        ui::recusarData(caixa, [this] { ATUALIZAR_PESQUISA(); });
        if (manterFoco)
            caixa->setFocus();
        return;
    }
    ATUALIZAR_PESQUISA();
}

// Gathers the posting's input from the screen as it stands and checks nothing itself. It relies on
// consistir() having accepted the dates and the invoice number, and on CALCULAR_VALOR having just
// refreshed impostos_.
FaturaCtrlepf CTRLEPROD_FRMCTRLEPF_DESPESA::fatura() const
{
    FaturaCtrlepf f;
    f.PSE = PSE.value_or(0);
    f.fornecedor = LBLCRS.toInt();
    f.CMZ = codigo(LBLCMZ);
    // The controls come from the billing grid's column 1 and not from the ticks of the result
    // grid; row 0 is the header.
    for (int l = 1; l < GRIDLDESP_CTRLEPF->linhas(); ++l)
        if (const Codigo nr = codigo(GRIDLDESP_CTRLEPF->texto(l, 1)))
            f.controles.push_back(*nr);
    f.impostos = impostos_;
    f.nrNfse = TXTNR_DF->text();
    f.dtNfse = dataDaCaixa(MSKDT_DF);
    f.IDtRPS = codigo(LBLIDtRPS);
    f.cNopServ = codigo(LBLcNopServ);
    f.descricao = TXTDESCRICAO_SERVICO->toPlainText();
    f.observacao = TXTOBSERVACAO->toPlainText();
    // The payment terms are taken from the codes kept beside the lists, not from the names shown
    // in them.
    f.tOPFI = codigo(LBLtOpfi);
    f.fOPFI = codigo(LBLfOpfi);
    f.OPFI = codigo(LBLOPFI);
    f.pOPFI = codigo(LBLpOpfi);
    // An empty count is one instalment.
    f.TPAR = LBLTpar.toInt() < 1 ? 1 : LBLTpar.toInt();
    f.vencimento = dataDaCaixa(MSKDT_VCTO);
    return f;
}

// Checks, calculates, posts and then goes back to the start. LBLPROCESSO follows the stages:
// FATURAR selects the billing checks, FATFISCAL marks the posting under way and FATFIN the posting
// done.
void CTRLEPROD_FRMCTRLEPF_DESPESA::BtConcluir_Click()
{
    LBLPROCESSO = QStringLiteral("FATURAR");
    if (!consistir())
        return;
    // Calculated once more so that the amounts written match the withholding and ISS choices at
    // this moment.
    CALCULAR_VALOR();
    LBLPROCESSO = QStringLiteral("FATFISCAL");
    LBLSPS_NEW = QStringLiteral("999");
    FaturaConcluida r;
    // A failure in one of the posting's own steps is caught here and registered under that step.
    // The posting engine's errors are of another type, so they pass on to the guard around the
    // button's handler.
    try {
        r = concluirFaturaCtrlepf(fatura(), sessao());
    } catch (const FalhaDoPasso &f) {
        ui::registrarFalhaDoPasso(*this, f);
        return;
    }
    // A refusal, such as a control already billed elsewhere, leaves the billing view open with
    // what was typed, so the user can read the notice and act on it.
    if (!r.gravada) {
        LBLPROCESSO = QStringLiteral("FATURAR");
        ui::mostrarAviso(r.aviso, this);
        return;
    }
    LBLPROCESSO = QStringLiteral("FATFIN");
    LBLSPS_NEW = QStringLiteral("730");
    LBLRPS->setText(QString::number(r.RPS_TERC));
    LBLnLDesp->setText(QString::number(r.nLDesp));
    LBLNR_DESPESA->setText(QString::number(r.NR_DESPESA));
    BtCancelar_Click();
}

// ---- leaving, the maintenance menu ----

void CTRLEPROD_FRMCTRLEPF_DESPESA::BtCancelar_Click()
{
    // Serves the cancel button and also ends a successful posting, since both lead back to the
    // start mode.
    reiniciarEm(ui::modo::INICIAR);
}

// Switches the screen to a maintenance word without reopening it. The word replaces the context
// the screen was opened with, so IDENTIFICAR_FORMULARIO will find something other than the title
// and take the maintenance procedure. A word that is neither ESTORNAR nor REPARO is registered as
// the printing entry, tag 19.
void CTRLEPROD_FRMCTRLEPF_DESPESA::menuManutencao(const QString &palavra)
{
    const int tag = palavra == u"ESTORNAR" ? 18 : palavra == u"REPARO" ? 20 : 19;
    const QString nome = palavra == u"ESTORNAR" ? QStringLiteral("MNU_ESTORNAR_Click")
                         : palavra == u"REPARO" ? QStringLiteral("MNU_REPARO_Click")
                                                : QStringLiteral("MNU_IMPR_Click");
    guardar(tag, nome, [this, palavra] {
                contexto_ = palavra;
                LBLOUTROFORM = palavra;
                reiniciarEm(ui::modo::INICIAR);
            });
}

void CTRLEPROD_FRMCTRLEPF_DESPESA::mouseReleaseEvent(QMouseEvent *e)
{
    // The menu belongs to the window's own surface: a release over a grid, a frame
    // or any other control (which hands it on here unhandled) offers nothing.
    if (e->button() == Qt::RightButton && ui::naSuperficie(*this, corpo(), e->position().toPoint()))
        MNU_CMER->popup(e->globalPosition().toPoint());
    // popup() returns at once, without waiting for a choice, so the base class still gets the
    // release in every case.
    ui::Tela::mouseReleaseEvent(e);
}

// Opens the screen for posting, since the context passed is its own title. The screen is created
// on the heap and deletes itself when closed, so the caller keeps no pointer to it; iniciar() runs
// first so that it is filled before it is shown.
void abrirCtrleprodFrmCtrlepfDespesa(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new CTRLEPROD_FRMCTRLEPF_DESPESA(sessao, CTRLEPROD_FRMCTRLEPF_DESPESA::kTitulo.toString(), pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->iniciar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::compras
