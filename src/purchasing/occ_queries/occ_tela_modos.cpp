// The query screen's frame: identity by the handed word, the lists of each
// state, the pages each state shows, the validation and the search dispatch.
#include "purchasing/occ_queries/financeiro_frmordemdecompra_occ_cstrelest.h"

#include "core/records/documentacao.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/grade.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/validacao.h"
#include "parties/painel_parte.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace arv::compras {

namespace {

// The first two words arrive from the opener and are compared with LBLOUTROFORM; the others are
// states held in LBLPROCESSO. Both kinds are matched by exact text, so a change in case or spacing
// would make every comparison fail.
const QString kConsultarOcc = QStringLiteral("CONSULTAR OCC");
const QString kRelatorioOcc = QStringLiteral("RELATORIO OCC");
const QString kInformar = QStringLiteral("INFORMAR");
const QString kConsultar = QStringLiteral("CONSULTAR");
const QString kRelatorio = QStringLiteral("RELATORIO");
const QString kPesquisar = QStringLiteral("PESQUISAR");
// PRC holds one of these two numbers once the screen is identified, and it decides between
// consulting and reporting in relatorio() and in the search dispatch.
constexpr qint32 kPrcConsulta = 90903;
constexpr qint32 kPrcRelatorio = 91007;

} // namespace

// The handed word is copied into LBLOUTROFORM before the restart, because IDENTIFICAR_FORMULARIO
// reads the mode from that field and not from contexto_.
void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::iniciar()
{
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] {
        move(0, 0);
        LBLOUTROFORM = contexto_;
        reiniciarEm(ui::modo::INICIAR);
    });
}

// PRC is optional, and an empty optional never equals a value, so a screen not yet identified
// answers false here and is treated like the consult mode.
bool FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::relatorio() const
{
    return PRC == kPrcRelatorio;
}

// The remembered search number goes together with the visible box, so no order number from an
// earlier search outlives the clearing.
void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::LIMPAR_CAMPOS()
{
    CMBTIPO_OCC->setCurrentIndex(-1);
    LBLIDtOCC.clear();
    TXTOCC->clear();
    occPesquisada_.clear();
}

// Turns the opener's word into PRC, window title and heading. A word that matches neither constant
// leaves all three as they were; if PRC is still empty, the name is looked up with 0 and the
// actions are not filled.
void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::IDENTIFICAR_FORMULARIO()
{
    if (LBLOUTROFORM == kConsultarOcc) {
        PRC = kPrcConsulta;
        setWindowTitle(QStringLiteral("Consultar OCC"));
        LBLMDADOS->setText(QStringLiteral("CONSULTAR ORDEM DE COMPRA-OCC"));
    } else if (LBLOUTROFORM == kRelatorioOcc) {
        PRC = kPrcRelatorio;
        setWindowTitle(QStringLiteral("Relatorio OCC"));
        LBLMDADOS->setText(QStringLiteral("RELATORIO DE ORDEM DE COMPRA-OCC"));
    }
    LBLSELECAO = db::OBTER_NOME_PROCEDIMENTO_PRC(PRC.value_or(0));
    if (PRC)
        preencherAcoes();
}

// Answers with the state to enter next. The step number is ignored because the mode alone decides:
// a report goes to INFORMAR, where one is picked from the list, and only CMBOPCAO_Click then moves
// on to RELATORIO.
QString FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::modoDoPasso(qint32)
{
    // The consult mode has no report to choose: its step leads straight to the filters.
    if (!relatorio()) {
        OPTBUSCA_Click(OPTBUSCA_CODIGO);
        return kConsultar;
    }
    return kInformar;
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::CMBOPCAO_Click()
{
    if (CMBOPCAO->currentText().isEmpty())
        return;
    // The report code has to be stored before the restart: MOSTRAR_OBJETOS reads LBLcREL to decide
    // which pages the chosen report shows.
    LBLcREL = QString::number(db::OBTER_CODIGO_RELATORIO(CMBOPCAO->currentText()));
    reiniciarEm(kRelatorio);
}

// Fills the lists that the state in LBLPROCESSO needs. INFORMAR needs only the report list,
// selected by PSE, and only in report mode; CONSULTAR and RELATORIO need all the filters; any
// other state leaves every list untouched.
void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::CARREGAR_COMBO()
{
    if (LBLPROCESSO == kInformar) {
        if (relatorio())
            ui::PREENCHER_COMBO_RELATORIO(CMBOPCAO, QString::number(PSE.value_or(0)));
        return;
    }
    if (LBLPROCESSO != kConsultar && LBLPROCESSO != kRelatorio)
        return;
    // Only customers can be searched here, so the type list gets a single entry, is fixed on it
    // and is disabled. The choice is then applied by an explicit call.
    PAINEL->definirTipos({QStringLiteral("CLIENTE")});
    PAINEL->CMBTIPORAZAO->setCurrentIndex(0);
    PAINEL->CMBTIPORAZAO->setEnabled(false);
    PAINEL->escolherTipo();
    // The type shown stays shown: it is what the searches read.
    const QString tipo = CMBTIPO_OCC->currentText();
    ui::PREENCHER_COMBO(CMBTIPO_OCC, QStringLiteral("FIN_OCC_IDTIPO"), QStringLiteral("TIPO_OC"));
    if (!tipo.isEmpty())
        ui::mostrarNaLista(CMBTIPO_OCC, tipo);
    CMBDATA->clear();
    CMBDATA->addItems({QStringLiteral("MES ATUAL"), QStringLiteral("DIA/MES/ANO"), QStringLiteral("MES/ANO"),
                       QStringLiteral("ANO"), QStringLiteral("PERIODO")});
    FRADATAS->show();
    CMBFILTRO->clear();
    CMBFILTRO->addItems({QStringLiteral("DATA EMISSÃO"), QStringLiteral("DATA FECHTO")});
    // Selecting an entry from code does not emit activated, the signal of a user's choice, so the
    // handler is run by hand to bring the date fields in line with the filter.
    CMBFILTRO->setCurrentIndex(0);
    CMBFILTRO_Click();
    CMBORDENAR->clear();
    CMBORDENAR->addItems({QStringLiteral("NR CTRL"), QStringLiteral("RAZÃO SOCIAL"), QStringLiteral("TRANSPORTADORA"),
                          QStringLiteral("NF SAIDA"), QStringLiteral("EMISSÃO")});
    // Index 4 counts from zero and means EMISSÃO, the last entry above. Inserting or reordering
    // entries would silently change the default sort order.
    CMBORDENAR->setCurrentIndex(4);
    CMBGRID->clear();
    CMBGRID->addItem(QStringLiteral("NORMAL"));
    CMBGRID->setCurrentIndex(0);
    OPTANALITICO_Click();
    // The part number is kept across the refill in the same way as the order type: read first, and
    // shown again only if there was one.
    const QString partn = CMBPARTN->currentText();
    ui::PREENCHER_COMBO(CMBPARTN, QStringLiteral("sis_produto_partn"), QStringLiteral("PARTN"));
    if (!partn.isEmpty())
        ui::mostrarNaLista(CMBPARTN, partn);
    ui::PREENCHER_COMBO(CMBFABRICANTE, QStringLiteral("SIS_PRODUTO_FABR"), QStringLiteral("FABRICANTE"));
    ui::PREENCHER_COMBO(CMBEQUIPAMENTO, QStringLiteral("SIS_PRODUTO_SERVICO_EQP"), QStringLiteral("NOME_EQP"));
    ui::PREENCHER_COMBO(CMBMODELOFISCAL, QStringLiteral("fiscalztr_modelodocfiscal"), QStringLiteral("MODELO_FISCAL"));
    ui::PREENCHER_COMBO(CMBMODELO_NFFATURA, QStringLiteral("fiscalztr_modelodocfiscal_fatura"),
                        QStringLiteral("MODELO_NFFATURA"));
    // The refilled lists show no model: none looks a document or a note's number
    // up unseen.
    LBLMDF.clear();
    LBLIDmDF.clear();
    LBLmDFat.clear();
}

// Hiding a tab keeps its index, unlike removing it, so the page constants stay valid whichever
// pages are visible.
void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::mostrarPagina(int pagina, bool visivel)
{
    TABGERAL->setTabVisible(pagina, visivel);
}

// Builds the screen for the state in LBLPROCESSO from a common base: action buttons and all pages
// are hidden first, then each state opens its own. A page opened for an earlier state therefore
// cannot linger, and an unlisted state ends with no page at all.
void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::MOSTRAR_OBJETOS()
{
    // MOSTRAR_BOTAO: the search comes back with a filter change, print and export with a result.
    for (QPushButton *b : {BTAJUDA, BTCANCELAR, BTSAIR})
        b->show();
    for (QPushButton *b : {BTIMPRIMIR, BTPESQUISAR, BTEXCEL})
        b->hide();
    FRAOPCAO->hide();
    CMBOPCAO->hide();
    LBLAJUDA->hide();
    TABGERAL->show();
    for (int i = 0; i < TABGERAL->count(); ++i)
        mostrarPagina(i, false);

    FRAOPCAO->show();
    FRAOPCAO->setEnabled(true);
    LBLAJUDA->show();
    // Both opening states share the information page; they differ in the help text and in the
    // report list, which is visible and enabled only in INFORMAR.
    if (LBLPROCESSO == ui::modo::INICIAR || LBLPROCESSO == kInformar) {
        const bool informar = LBLPROCESSO == kInformar;
        CMBOPCAO->setVisible(informar);
        CMBOPCAO->setEnabled(informar);
        LBLAJUDA->setText(informar ? QStringLiteral("SELECIONE UMA DAS OPÇOES DE RELATORIOS DISPONIVEIS")
                                   : QStringLiteral("SELECIONE AOPÇÃO DESEJA DE RELATORIO"));
        mostrarPagina(INFORMACAO, true);
        TABGERAL->setCurrentIndex(INFORMACAO);
        if (informar)
            OPTBUSCA_Click(OPTBUSCA_CODIGO);
        return;
    }
    if (LBLPROCESSO != kConsultar && LBLPROCESSO != kRelatorio)
        return;
    CMBOPCAO->setVisible(LBLPROCESSO == kRelatorio);
    LBLAJUDA->setText(QStringLiteral("SELECIONE OS PARAMETROS DE PESQUISA E TECLE PESQUISAR"));
    // An empty code converts to 0, which matches no report number tested below.
    const qint64 rel = LBLcREL.toLongLong();
    for (int p : {PESQUISAR, ENTRADA, PRODUTO, OUTROS})
        mostrarPagina(p, true);
    // Report 134 hides the SAIDA page and report 1341 adds DETALHE. With 134 neither page shows,
    // with 1341 both do, and with an empty code, as when consulting without a report, only SAIDA
    // does.
    mostrarPagina(SAIDA, LBLcREL.isEmpty() || rel != 134);
    mostrarPagina(DETALHE, !LBLcREL.isEmpty() && rel == 1341);
    FRAPESQUISA->setEnabled(true);
    // What is on screen is what filters: a chosen customer or product stays in view.
    if (PAINEL->parte.CRS.isEmpty()) {
        PAINEL->FRARAZAO->show();
        PAINEL->FRAMOSTRARRS->hide();
    } else {
        PAINEL->mostrarEscolhida();
    }
    OPTTIPO_Click(OPTTIPO_SERVICO);
    OPTBUSCA_Click(OPTBUSCA_PNCLIENTE);
    // Exactly one of the two product frames is visible: the search frame while LBLCODPROD is
    // empty, the frame of the selected product otherwise.
    FRAPRODUTO->setVisible(LBLCODPROD.isEmpty());
    FRAPRODUTO_SELECIONADO->setVisible(!LBLCODPROD.isEmpty());
    TABGERAL->setCurrentIndex(PESQUISAR);
    // The text must match the entry added in CARREGAR_COMBO exactly; findText returns -1 otherwise
    // and the filter would be left without a selection. The lists must therefore be filled before
    // this runs.
    CMBFILTRO->setCurrentIndex(CMBFILTRO->findText(QStringLiteral("DATA EMISSÃO")));
    CMBFILTRO->setEnabled(false);
    CMBFILTRO_Click();
}

// An empty result means the search may go on. Only report actions 7391, 7392 and 7393 have
// mandatory fields: all three need customer and order type, and the first two also need an order
// number. So 7393 passes with TXTOCC blank, while 7390 and the consult mode pass unchecked.
std::optional<ui::Inconsistencia> FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::CONSISTE()
{
    const qint32 pse = PSE.value_or(0);
    if (!relatorio() || (pse != 7391 && pse != 7392 && pse != 7393))
        return std::nullopt;
    // The customer's code travels as a label; the check reads its text.
    QLabel codigo(PAINEL->parte.CRS);
    // The checks run in order and stop at the first failure. The results are marked as already
    // shown; those for type and order name their widget, while the customer's passes null.
    if (!ui::CONSISTIR_CAMPO_OBRIGATORIO_ISS(*PAINEL->CMBRAZAOSOCIAL, codigo, QStringLiteral("Razao Social")))
        return ui::Inconsistencia::jaMostrada(nullptr);
    if (!ui::CONSISTIR_CAMPO_OBRIGATORIO(*CMBTIPO_OCC, QStringLiteral("Tipo de Ordem de Compra")))
        return ui::Inconsistencia::jaMostrada(CMBTIPO_OCC);
    if ((pse == 7391 || pse == 7392) && !ui::CONSISTIR_CAMPO_OBRIGATORIO(*TXTOCC, QStringLiteral("Ordem de Compra")))
        return ui::Inconsistencia::jaMostrada(TXTOCC);
    return std::nullopt;
}

// The state changes to PESQUISAR before the validation. If that fails, the method leaves early: no
// grid is loaded, the remembered order number stays as it was and the search button remains
// available for another try.
void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::BTPESQUISAR_Click()
{
    LBLPROCESSO = kPesquisar;
    if (!consistir())
        return;
    // Keeps the number as it was at the moment of searching, so later typing in TXTOCC does not
    // alter what the result was searched by.
    occPesquisada_ = TXTOCC->text();
    if (PRC == kPrcConsulta) {
        CARREGAR_GRIDDADOS();
    } else if (PRC == kPrcRelatorio) {
        switch (PSE.value_or(0)) {
        case 7390: CARREGAR_GRIDDADOS_OCC(); break;
        case 7391: CARREGAR_GRIDDADOS_QTDE(); break;
        // This action fills two grids: the orders are loaded in either case, but the units only
        // for the analytic choice; the synthetic one calls esvaziarUnidades in place of that load.
        case 7392:
            CARREGAR_GRIDPEDIDO();
            if (OPTANALITICO->isChecked())
                CARREGAR_GRIDRELDADOS();
            else
                esvaziarUnidades();
            break;
        case 7393: CARREGAR_GRIDOCC_FINANCEIRO(); break;
        default: break;
        }
    }
    BTPESQUISAR->hide();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::BtCancelar_Click()
{
    // What is on screen is what filters: back at the start, no customer, product,
    // family or order stays behind unseen.
    limparCliente();
    BTAPAGADOR_Click();
    LBLcFamProd.clear();
    LBLFAMILIA->clear();
    CMBFAMILIA_PRODUTO->setCurrentIndex(-1);
    LBLNR_OCC.clear();
    // The restart comes last, so that the opening state is built over fields that are already
    // empty.
    reiniciarEm(ui::modo::INICIAR);
}

// Wires the widgets to their handlers. Most run inside guardar, which receives a procedure number
// and name along with the action.
void FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST::ligarEventos()
{
    using ui::eventos::semDigitacao;
    semDigitacao(CMBSEL);
    semDigitacao(CMBOPCAO);
    // The activated signal fires only for a user's choice, so refilling or resetting the list from
    // code does not start CMBOPCAO_Click; choosing the same report again does.
    connect(CMBOPCAO, &QComboBox::activated, this,
            [this] { guardar(10, QStringLiteral("CMBOPCAO_Click"), [this] { CMBOPCAO_Click(); }); });
    connect(BTPESQUISAR, &QPushButton::clicked, this,
            [this] { guardar(510, QStringLiteral("BTPESQUISAR_Click"), [this] { BTPESQUISAR_Click(); }); });
    connect(BTCANCELAR, &QPushButton::clicked, this,
            [this] { guardar(ui::proc::BtCancelar_Click, QStringLiteral("BTCancelar_Click"), [this] { BtCancelar_Click(); }); });
    connect(BTSAIR, &QPushButton::clicked, this,
            [this] { guardar(ui::proc::BTSAIR_Click, QStringLiteral("BTSAIR_Click"), [this] { close(); }); });
    connect(BTIMPRIMIR, &QPushButton::clicked, this,
            [this] { guardar(504, QStringLiteral("BTIMPRIMIR_Click"), [this] { BTIMPRIMIR_Click(); }); });
    connect(BTEXCEL, &QPushButton::clicked, this,
            [this] { guardar(506, QStringLiteral("BTEXCEL_Click"), [this] { BTEXCEL_Click(); }); });
    connect(OPTANALITICO, &QRadioButton::clicked, this,
            [this] { guardar(517, QStringLiteral("OPTANALITICO_Click"), [this] { OPTANALITICO_Click(); }); });
    connect(OPTSINTETICO, &QRadioButton::clicked, this,
            [this] { guardar(518, QStringLiteral("OPTSINTETICO_Click"), [this] { OPTSINTETICO_Click(); }); });
    // The item detail prints and exports by the choice: its units go with "Analitico",
    // and a synthetic search leaves in the unit grid what an earlier analytic search
    // found. Another choice while a result is offered offers the search again.
    for (QRadioButton *opcao : {OPTANALITICO, OPTSINTETICO})
        connect(opcao, &QRadioButton::toggled, this, [this](bool marcada) {
            if (marcada && relatorio() && PSE == 7392 && (!BTIMPRIMIR->isHidden() || !BTEXCEL->isHidden()))
                ATUALIZAR_PESQUISA();
        });
    connect(CMBORDENAR, &QComboBox::activated, this, [this] {
        guardar(500, QStringLiteral("CMBORDENAR_Click"), [this] {
            if (!CMBORDENAR->currentText().isEmpty())
                ATUALIZAR_PESQUISA();
        });
    });
    // Clicking the label empties the sort order and moves the focus there. Since the index is set
    // from code, activated is not emitted and the search is not refreshed until an order is
    // picked.
    ui::eventos::aoClicar(LBLMORDENAR, [this] {
        guardar(503, QStringLiteral("LBLMORDENAR_Click"), [this] {
            CMBORDENAR->setCurrentIndex(-1);
            CMBORDENAR->setEditText(QString());
            CMBORDENAR->setFocus();
        });
    });
    semDigitacao(CMBRELATORIO);
    semDigitacao(CMBGRID);
    ui::eventos::aoClicar(LBLMRELATORIO, [this] {
        guardar(516, QStringLiteral("CMBRELATORIO_Click "), [this] {
            CMBRELATORIO->setCurrentIndex(-1);
            CMBRELATORIO->setFocus();
        });
    });
    // Every date handler under the one tag; the boxes' Enter outside the guard.
    const QString tempo = etiqueta(450);
    using V = Evento;
    // Hands the date fields to the shared wiring: the tags per event, the callback that refreshes
    // the search, and the guard. Designated initializers must follow the declaration order of the
    // members, so these entries cannot be rearranged freely.
    ligarDatas({.etiquetas = {{V::CMBFILTRO_Click, tempo},
                              {V::CMBDATA_Click, tempo},
                              {V::LBLMFILTRAR_Click, tempo},
                              {V::LBLMSEL_Click, tempo},
                              {V::LBLMDATA_Click, tempo},
                              {V::LBLINICIO_Click, tempo},
                              {V::LBLFIM_Click, tempo},
                              {V::MSKDATAINICIO_KeyPress, {}, {}},
                              {V::MSKDATA_LostFocus, tempo},
                              {V::MSKDATAINICIO_LostFocus, tempo},
                              {V::MSKDATAFIM_LostFocus, tempo}},
                .atualizar = [this] { ATUALIZAR_PESQUISA(); },
                .guarda = guardaDe(*this),
                .desconhecidoComCaixa = true,
                .saidaData = SaidaData::PorTipo,
                .teclasDoBloco = true,
                // A date typed withdraws the result: the listing's filter line reads the box.
                .digitarAtualiza = true});
}

// Opens the screen for the word in contexto. The window deletes itself when closed, which is why
// the pointer is neither kept nor deleted here and must not be used after the modal call.
// iniciar() runs first, so the screen is set up before it is displayed.
void abrirFinanceiroFrmOrdemDeCompraOccCstRelEst(const db::Sessao &sessao, const QString &contexto, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMORDEMDECOMPRA_OCC_CSTRELEST(sessao, contexto, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->iniciar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::compras
