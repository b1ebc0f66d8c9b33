// The general reports' frame: the three modes and what each shows, the validation,
// the search dispatch with the loaders, the print dispatch and the export.
#include "reports/general/financeiro_frmrelatorio_gerais.h"

#include "core/db/conexao.h"
#include "core/db/configuracao.h"
#include "core/print/escolha_impressora.h"
#include "core/records/documentacao.h"
#include "core/records/log_acesso.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/exportar_grade.h"
#include "core/ui/filtros_pesquisa.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/validacao.h"
#include "parties/filtro_parte.h"
#include "parties/painel_parte.h"
#include "reports/frame/colunas.h"
#include "reports/general/movimento_estoque_dados.h"
#include "reports/general/relatorios_gerais_impressao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>
#include <array>

namespace arv::relatorios::gerais {

namespace {

// The mode names are compared with LBLPROCESSO: in INFORMAR the user picks a report, in RELATORIO
// its filters are filled.
const QString kInformar = QStringLiteral("INFORMAR");
const QString kRelatorio = QStringLiteral("RELATORIO");
constexpr qint32 kPasso2804 = 2804;
// Added by hand after the stock types come from the database, so it must not be looked for among
// the stored types.
const QString kTodasPecas = QStringLiteral("TODAS AS PEÇAS DO ESTOQUE");

using namespace colunas;

// The order of these columns is a contract with the print tables, which name them by index: RAZAO
// SOCIAL is 4 and STATUS DO PROCESSO ARVENTIS is 20. Inserting or moving a column here shifts what
// the document listings print unless their indexes change too, and the rows of
// listarDocumentosEntrada have to follow the same order.
const std::array<C, 21> kDocumentos = {{
    {u"NR FISCAL", 1000, Ce}, {u"RMR", 1200, Ce}, {u"EMISSÃO", 1300, Ce}, {u"TIPO RAZAO", 1500, Ce},
    {u"RAZAO SOCIAL", 4500, Es}, {u"NOTA FISCAL", 1200, Ce}, {u"DATA NF", 1200, Ce},
    {u"NATUREZA DE OPERAÇÃO", 5000, Es}, {u"SITUAÇÃO DO DF", 2500, Ce}, {u"OFE", 1200, Ce}, {u"AAMM", 1000, Ce},
    {u"FINALIDADE NFe", 2500, Ce}, {u"QTDE", 1500, Ce}, {u"VL.TOT.PRODUTOS", 1200, Es}, {u"VL.TOTAL NF", 1200, Es},
    {u"VL.FRETE", 1000, Es}, {u"VL.DESC", 1000, Es}, {u"VL.OUTROS", 1000, Es}, {u"ModFrete", 3000, Es},
    {u"TRANSPORTADORA", 5000, Es}, {u"STATUS DO PROCESSO ARVENTIS", 10000, Es},
}};

// Shares its first seven columns with kDocumentos and then differs: index 7 is the product code
// here and the nature of operation there. The item listings read these indexes, for example 15 for
// NCM and 17 for DT/HR ENTRADA.
const std::array<C, 21> kItens = {{
    {u"NR FISCAL", 1000, Ce}, {u"RMR", 1200, Ce}, {u"EMISSÃO", 1300, Ce}, {u"TIPO RAZAO", 1500, Ce},
    {u"RAZAO SOCIAL", 5000, Es}, {u"NOTA FISCAL", 1200, Ce}, {u"DATA NF", 1200, Ce}, {u"CODIGO", 1000, Es},
    {u"DESCRIÇÃO DO PRODUTO", 5000, Es}, {u"QTDE", 1000, Ce}, {u"VL.UNITARIO", 1500, Ce}, {u"VL DESC", 1500, Ce},
    {u"VL.FRETE", 1500, Ce}, {u"VL.OUTROS", 1500, Es}, {u"VL.PRODUTO", 1500, Es}, {u"NCM", 1000, Es},
    {u"ORIG", 1000, Es}, {u"DT/HR ENTRADA", 2000, Es}, {u"CTRLE", 1000, Es}, {u"NR CTRLE", 1200, Es},
    {u"STATUS DO PROCESSO ARVENTIS", 10000, Es},
}};

// The movement listing prints indexes 0 to 11, with POSICAO, index 5, moved to the end of the
// line. PRENOTA, RMX and STATUS appear on the screen only.
const std::array<C, 15> kMovimento = {{
    {u"ITEM", 500, Es},     {u"CODIGO", 900, Es},   {u"PN CLIENTE", 2500, Es}, {u"DESCRIÇAÕ DO PRODUTO", 5000, Es},
    {u"QTDE", 1000, Es},    {u"POSICAO", 2000, Es}, {u"CTRL", 1000, Es},       {u"NR CTRL", 1200, Es},
    {u"CLIENTE", 5000, Es}, {u"NR DF", 1200, Es},   {u"DT.DF", 1300, Es},      {u"PEDIDO CLIENTE", 2500, Es},
    {u"PRENOTA", 1200, Es}, {u"RMX", 1200, Es},     {u"STATUS", 10000, Es},
}};

const std::array<C, 16> kCompras = {{
    {u"ITEM", 1000, Ce}, {u"PEDIDO", 900, Es}, {u"RAZAO SOCIAL", 5000, Es}, {u"EMISSÃO", 1200, Es},
    {u"VL.PEDIDO", 1500, Es}, {u"MOEDA ORIGINAL", 1800, Es}, {u"CFMO", 800, Ce}, {u"NOTA FISCAL / DATA", 2500, Ce},
    {u"COMPRADOR", 2000, Es}, {u"TIPO PAGAMENTO", 2000, Es}, {u"FORMA PAGAMENTO", 2000, Es},
    {u"PAGAMENTO", 2000, Es}, {u"DOCUMENTO", 4000, Es}, {u"DATA PGTO", 1500, Es}, {u"VALOR PGTO", 1500, Es},
    {u"STATUS", 2500, Es},
}};

// The screen's count: "Foram Selecionados 3 Items".
QString contagem(qint32 n)
{
    return QStringLiteral("Foram Selecionados %1 Items").arg(n);
}

// Gives no value for empty text, for letters and for numbers beyond 32 bits: "123" gives 123,
// while "12a" and "3000000000" give nothing. CONSISTE refuses by the same function that the
// filters convert with, so a box that passes the check also yields a filter.
std::optional<qint32> numero(const QString &texto)
{
    bool ok = false;
    const qint32 n = texto.toInt(&ok);
    return ok && !texto.isEmpty() ? std::optional<qint32>(n) : std::nullopt;
}

} // namespace

void FINANCEIRO_FRMRELATORIO_GERAIS::iniciar()
{
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] {
        move(0, 0);
        // The screen is put in its first mode before the work session is opened, so a failure in
        // opening the session still leaves the screen set up.
        reiniciarEm(ui::modo::INICIAR);
        // One work session for the screen's life: its stock movement rows are its own.
        nLOG = db::ABRIR_LOG_FORMULARIO(PRC.value_or(0), sessao());
    });
}

// Both the action and the report code must match. ATUALIZAR_PESQUISA uses the answer to decide
// whether the search button is offered.
bool FINANCEIRO_FRMRELATORIO_GERAIS::entradaFiscal() const
{
    return PSE == kPseEntradaFiscal
        && (LBLcREL == kDocumentosEntrada || LBLcREL == kItensEntrada || LBLcREL == kMovimentoEstoque);
}

// A start, a new action and a new report begin with every filter empty: nothing
// chosen out of sight narrows a search.
void FINANCEIRO_FRMRELATORIO_GERAIS::LIMPAR_CAMPOS()
{
    limparParte();
    BTAPAGADOR_Click();
    TXTDOCFISCAL->clear();
    // An empty date box holds the bare mask, not empty text. CONSISTE and filtroEntrada compare
    // with this same mask to tell that no date was given.
    MSKDTDOCFISCAL->setText(ui::mascara::DATA.toString());
    MSKDT_NFFAT->setText(ui::mascara::DATA.toString());
    for (QLineEdit *c : {TXTRMR, TXTNR_FISCAL, TXTnLDesp, TXTNR_DESPESA, TXTnCPRA, TXTOCF, TXTNR_CTRLS, TXTNR_ERM,
                         TXTPESQUISA, TXTNR_NFFAT, TXTCODPECA, TXTPNCLIENTE})
        c->clear();
    for (QComboBox *c : {CMBESTOQUE, CMBTIPO_OCF, CMBTIPO_CTRLS, CMBNATUREZA_OPERACAO, CMBPAGAMENTO, CMBSTATUS,
                         CMBPESQUISA, CMBCONSULTA, CMBMODELO_NFFATURA, CMBDATA}) {
        c->setCurrentIndex(-1);
        if (c->isEditable())
            c->setEditText(QString());
    }
    esconderCaixasData();
    // These strings outlive the boxes they came from: LBLTE decides the stock type in CONSISTE,
    // and the last four, with LBLOCF, are printed by IMPRESSAO. Left filled, they would carry one
    // report's document into the next.
    for (QString *s : {&LBLTE, &LBLmDFat, &LBLIDtOCF, &LBLNR_OCF, &LBLOCF, &LBLIDtCTRLS, &LBLCNOP, &LBLCODCONSUTA,
                       &gAGRUPAMENTO, &LBLRMR, &LBLNR_FISCAL, &LBLnCPRA, &LBLDT_DF})
        s->clear();
    GRIDDADOS->limparDados();
    LBLITENSELECIONADOS->clear();
}

void FINANCEIRO_FRMRELATORIO_GERAIS::CARREGAR_COMBO()
{
    // INFORMAR needs only the list of reports for the chosen action, with 0 standing in when there
    // is no action. Any mode other than RELATORIO loads nothing.
    if (LBLPROCESSO == kInformar) {
        ui::PREENCHER_COMBO_RELATORIO(CMBOPCAO, QString::number(PSE.value_or(0)));
        return;
    }
    if (LBLPROCESSO != kRelatorio)
        return;
    ui::PREENCHER_COMBO(CMBMODELOFISCAL, QStringLiteral("FISCALZTR_MODELODOCFISCAL"), QStringLiteral("MODELO_FISCAL"));
    QStringList modelos;
    for (int i = 0; i < CMBMODELOFISCAL->count(); ++i)
        modelos << CMBMODELOFISCAL->itemText(i);
    // modeloNfe picks its model out of the texts just loaded. If the text is not in the list,
    // findText gives -1 and the box stays without a choice.
    CMBMODELOFISCAL->setCurrentIndex(CMBMODELOFISCAL->findText(modeloNfe(modelos)));
    // The preset model is taken as the user's own choice, under its own trap.
    guardar(QStringLiteral("D147055"), QStringLiteral("CMBMODELOFISCAL_Click"), [this] { CMBMODELOFISCAL_Click(); });
    PAINEL->definirTipos({QStringLiteral("FORNECEDOR"), QStringLiteral("FORESTRANGEIRO")});
    PAINEL->CMBTIPORAZAO->setCurrentIndex(0);
    PAINEL->CMBTIPORAZAO_Click();
    ui::PREENCHER_COMBO(CMBESTOQUE, QStringLiteral("ESTOQUEZTR_TIPO"), QStringLiteral("NOME_ESTOQUE"));
    // Appended after the database fill, so it is the last item and count() - 1 selects it: with
    // three stored types it sits at index 3.
    CMBESTOQUE->addItem(kTodasPecas);
    CMBESTOQUE->setCurrentIndex(CMBESTOQUE->count() - 1);
    CMBDATA->clear();
    CMBDATA->addItems({QStringLiteral("ANO"), QStringLiteral("DIA/MES/ANO"), QStringLiteral("MES/ANO"),
                       QStringLiteral("PERIODO"), QStringLiteral("TODOS")});
    CMBDATA->setCurrentIndex(CMBDATA->count() - 1);
    ui::PREENCHER_COMBO(CMBTIPO_OCF, QStringLiteral("FIN_OCF_IDTIPO"), QStringLiteral("TIPO_OCF"));
    ui::PREENCHER_COMBO(CMBTIPO_CTRLS, QStringLiteral("derec_ctrls_idtipo"), QStringLiteral("TIPO_CTRLS"));
    // Found by its text; if the table lacks this type the index is -1 and nothing is preselected.
    CMBTIPO_CTRLS->setCurrentIndex(CMBTIPO_CTRLS->findText(QStringLiteral("CM-COLETA MATERIAL")));
    ui::PREENCHER_COMBO(CMBMODELO_NFFATURA, QStringLiteral("fiscalztr_modelodocfiscal_fatura"),
                        QStringLiteral("MODELO_NFFATURA"));
    CMBMODELO_NFFATURA->setCurrentIndex(-1);
    ui::PREENCHER_COMBO_TIPO_OPFI(CMBPAGAMENTO, QStringLiteral("SELD"));
    CMBPAGAMENTO->setCurrentIndex(-1);
    // The document's number comes first for Tab.
    ui::primeiroNaTabulacao(TXTDOCFISCAL);
    if (PSE != kPseEntradaFiscal)
        return;
    // The lists from here on belong to the fiscal entry action alone. Their texts are read back as
    // values: CMBORDENAR goes into the filters as text and filtroCompras tests CMBGRID for NORMAL,
    // so rewording an item changes a search.
    CMBFILTRO->clear();
    CMBFILTRO->addItems({QStringLiteral("EMISSÃO PRNF"), QStringLiteral("EMISSÃO DF")});
    CMBFILTRO->setCurrentIndex(1);
    CMBFILTRO_Click();
    CMBGRID->clear();
    CMBGRID->addItems({QStringLiteral("NORMAL"), QStringLiteral("DETALHADA")});
    CMBGRID->setCurrentIndex(0);
    CMBRELATORIO->clear();
    CMBRELATORIO->addItems({QStringLiteral("GERAL"), QStringLiteral("PADRÃO")});
    CMBRELATORIO->setCurrentIndex(1);
    CMBORDENAR->clear();
    CMBORDENAR->addItems({QStringLiteral("NR FISCAL"), QStringLiteral("NOTA FISCAL")});
    CMBORDENAR->setCurrentIndex(0);
}

void FINANCEIRO_FRMRELATORIO_GERAIS::MOSTRAR_BOTOES()
{
    mostrarBotoesDoModo();
}

void FINANCEIRO_FRMRELATORIO_GERAIS::MOSTRAR_OBJETOS()
{
    // A false answer means there is no report to set up, and the filter pages below are left
    // alone.
    if (!mostrarModo(QStringLiteral("PENDENCIA FISCAL DE SERVIÇO - SELECIONE UMA DAS OPÇOES"),
                     {FRAPRODUTO, FRAPRODUTO_SELECIONADO, PAINEL->FRAMOSTRARRS, FRAAGRUPAMENTO}))
        return;
    mostrarPagina(DETALHES, true);
    FRAPESQUISA_FISCAL->setEnabled(true);
    // An empty purchase list withdrew the report options; every report offers them again.
    FRARELATORIO->show();
    PAINEL->FRARAZAO->show();
    LBLMODARQFISCAL = QStringLiteral("ENTRADA");
    OPTTERCEIROS_Click();
    // Only the item report reads a product.
    if (PSE == kPseEntradaFiscal && (LBLcREL == kItensEntrada || LBLcREL == kMovimentoEstoque)) {
        // Each time a report is shown the product choice starts from the commerce type and the
        // search by code, through the same handlers a click uses.
        FRAPRODUTO->show();
        OPTTIPO_Click(OPTTIPO_COMERCIO);
        OPTBUSCA_Click(OPTBUSCA_CODIGO);
    }
    FRAFILTRAR_DETALHES->setEnabled(true);
    TABGERAL->setCurrentIndex(PESQUISA);
}

// Returns nothing when the search may run, otherwise the first problem found, with the widget to
// focus. jaMostrada marks a problem the user has already been told about. The date period comes
// first, then half-typed boxes, then the rules of the single report.
std::optional<ui::Inconsistencia> FINANCEIRO_FRMRELATORIO_GERAIS::CONSISTE()
{
    if (FRADATAS->isVisibleTo(this) && CMBFILTRO->currentText() != u"NÃO FILTRAR" && !CMBDATA->currentText().isEmpty()) {
        // The date check keeps its own tag; after a failure in it nothing more runs.
        std::optional<ui::Inconsistencia> i;
        // CONSISTE_TEMPO gives an empty result when all is well, and i is just as empty when it
        // fails inside the trap. This flag tells the two apart: it turns true only after the check
        // has returned.
        bool checada = false;
        guardar(QStringLiteral("F518050"), QStringLiteral("CONSISTE_TEMPO"), [this, &i, &checada] {
            i = CONSISTE_TEMPO(this);
            checada = true;
        });
        if (!checada)
            return ui::Inconsistencia::jaMostrada(nullptr);
        if (i)
            return i;
    }
    // A date or number typed only in part, or letters pasted into a number box, is
    // refused as leaving the box refuses it.
    if (MSKDTDOCFISCAL->texto() != ui::mascara::DATA && !ui::CONSISTIR_DATA(MSKDTDOCFISCAL->texto())) {
        // The rejected text gives way to the bare mask, so the box counts as empty from here on
        // instead of failing again.
        MSKDTDOCFISCAL->setText(ui::mascara::DATA.toString());
        return ui::Inconsistencia::jaMostrada(MSKDTDOCFISCAL);
    }
    // Each leave check runs under its own trap, as on leaving the box.
    if (!TXTDOCFISCAL->text().isEmpty() && !numero(TXTDOCFISCAL->text())) {
        guardar(QStringLiteral("D147057"), QStringLiteral("TXTDOCFISCAL_LostFocus"), [this] { TXTDOCFISCAL_LostFocus(); });
        return ui::Inconsistencia::jaMostrada(TXTDOCFISCAL);
    }
    // Trimmed here as in filtroEntrada, so a box with blanks alone counts as empty, and blanks
    // around a number do no harm.
    if (!TXTRMR->text().trimmed().isEmpty() && !numero(TXTRMR->text().trimmed())) {
        guardar(QStringLiteral("T681194"), QStringLiteral("TXTRMR_LostFocus"), [this] { TXTRMR_LostFocus(); });
        return ui::Inconsistencia::jaMostrada(TXTRMR);
    }
    // The rules above hold for every action; those below are for the fiscal entry reports.
    if (PSE != kPseEntradaFiscal)
        return std::nullopt;
    if (LBLcREL == kMovimentoEstoque) {
        // One incoming document of one supplier, bought for the commerce stock.
        const auto falha = [](const QString &texto, QWidget *foco) {
            return ui::Inconsistencia{texto, foco, QString()};
        };
        if (PAINEL->parte.CRS.isEmpty())
            return falha(QStringLiteral("PARA ESTE TIPO DE RELATORIO E OBRIGADO INFORMAR A RAZÃO SOCIAL "),
                         PAINEL->FRAMOSTRARRS);
        if (TXTDOCFISCAL->text().isEmpty())
            return falha(QStringLiteral("PARA ESTE TIPO DE RELATORIO E OBRIGADO INFORMAR A NOTA FISCAL "), TXTDOCFISCAL);
        // An empty LBLTE asks for a choice, while any text other than "1" is told that the report
        // is for commerce stock only. Keeping the two tests in this order gives each case its own
        // message.
        if (LBLTE.isEmpty())
            return falha(QStringLiteral("POR FAVOR SELECIONE O TIPO DE ESTOQUE QUE DESEJA PESQUISAR"), CMBESTOQUE);
        if (LBLTE != u"1")
            return falha(QStringLiteral("ESTE RELATORIO E EXCLUSIVO PARA O ESTOQUE DE COMERCIO"), CMBESTOQUE);
        return std::nullopt;
    }
    if (LBLcREL != kItensEntrada)
        return std::nullopt;
    // The item report is refused only when a supplier is chosen with no document, no product and
    // no kind of period. A supplier with ANO chosen passes, and so does a supplier with a document
    // number.
    if (PAINEL->parte.CRS.isEmpty() || !TXTDOCFISCAL->text().isEmpty() || !LBLCODPROD.isEmpty()
        || !CMBDATA->currentText().isEmpty())
        return std::nullopt;
    return ui::Inconsistencia{
        QStringLiteral("PARA ESTE TIPO DE RELATORIO E OBRIGADO INFORMAR A RAZÃO SOCIAL E O PERIODO DE PESQUISA "),
        PAINEL->FRAMOSTRARRS, QString()};
}

void FINANCEIRO_FRMRELATORIO_GERAIS::CMBOPCAO_Click()
{
    if (CMBOPCAO->currentText().isEmpty())
        return;
    // The code is stored before the restart because MOSTRAR_OBJETOS and entradaFiscal read it to
    // decide what the report offers. LIMPAR_CAMPOS does not list it among the fields it empties,
    // so it survives the next line.
    LBLcREL = QString::number(db::OBTER_CODIGO_RELATORIO(CMBOPCAO->currentText()));
    LIMPAR_CAMPOS();
    reiniciarEm(kRelatorio);
}

QString FINANCEIRO_FRMRELATORIO_GERAIS::modoDoPasso(qint32)
{
    // Another action starts over: its reports are chosen anew, with no filter left.
    LBLcREL.clear();
    // The step's number is not looked at: every step leads to the same choice of report.
    LIMPAR_CAMPOS();
    return kInformar;
}

void FINANCEIRO_FRMRELATORIO_GERAIS::BtCancelar_Click()
{
    // Only the report code is dropped here. The filters are emptied when the next action or report
    // is chosen, by modoDoPasso or CMBOPCAO_Click.
    LBLcREL.clear();
    reiniciarEm(ui::modo::INICIAR);
}

// ---- Search -----------------------------------------------------------------------

FiltroEntradaFiscal FINANCEIRO_FRMRELATORIO_GERAIS::filtroEntrada() const
{
    // Gathers the boxes into one filter for the document, item and movement loaders. A field left
    // without a value means that the box does not take part in the search.
    FiltroEntradaFiscal f;
    f.datas = entradasDatas();
    f.parte = partes::parteDoFiltro(*PAINEL, false);
    f.rmr = numero(TXTRMR->text().trimmed());
    f.terceiros = OPTTERCEIROS->isChecked();
    f.nrDF = numero(TXTDOCFISCAL->text());
    if (MSKDTDOCFISCAL->texto() != ui::mascara::DATA) {
        // A date that does not parse as day, month and four-digit year leaves dtDF unset, so it
        // never reaches the query as an invalid date.
        const QDate d = QDate::fromString(MSKDTDOCFISCAL->texto(), u"dd/MM/yyyy");
        if (d.isValid())
            f.dtDF = d;
    }
    f.codprod = numero(LBLCODPROD);
    // "TODAS AS PEÇAS DO ESTOQUE" names no stock type: it narrows nothing.
    const std::optional<qint32> te = numero(LBLTE);
    // "1" filters by type 1, while an empty label or "0" leaves te unset and all types come
    // through.
    if (te && *te != 0)
        f.te = te;
    f.ordenar = CMBORDENAR->currentText();
    return f;
}

FiltroCompras FINANCEIRO_FRMRELATORIO_GERAIS::filtroCompras() const
{
    FiltroCompras f;
    f.crs = numero(PAINEL->parte.CRS);
    // Dates count only while their block is shown on this screen; a hidden block would otherwise
    // narrow the list by values the user cannot see.
    if (FRADATAS->isVisibleTo(this))
        f.datas = entradasDatas();
    f.nrNFE = numero(TXTDOCFISCAL->text());
    f.ordenar = CMBORDENAR->currentText();
    f.normal = CMBGRID->currentText() == u"NORMAL";
    return f;
}

void FINANCEIRO_FRMRELATORIO_GERAIS::ATUALIZAR_PESQUISA()
{
    // The date block calls this through the atualizar hook set in ligarEventos. It withdraws the
    // shown result and offers the search again, because the grid no longer matches the filters.
    guardar(21, QStringLiteral("ATUALIZAR_PESQUISA"), [this] {
        // Only the fiscal entry reports search; another step or report offers nothing.
        BTPESQUISAR->setVisible(entradaFiscal());
        retirarResultado();
    });
}

void FINANCEIRO_FRMRELATORIO_GERAIS::BTPESQUISAR_Click()
{
    // Nothing is remembered or searched until the checks pass; the loaders rely on that and do not
    // check the boxes again.
    if (!consistir())
        return;
    ui::lembrarFiltrosDaPesquisa(this);
    if (PSE == kPseEntradaFiscal) {
        if (LBLcREL == kDocumentosEntrada)
            CARREGAR_GRIDFISCAL_ENTRADA();
        else if (LBLcREL == kItensEntrada)
            CARREGAR_GRIDFISCAL_ENTRADA_RELNOTA();
        else if (LBLcREL == kMovimentoEstoque)
            CARREGAR_GRIDAQVDAMOVE();
    }
    // Hidden once a search has run, so the same one is not repeated; ATUALIZAR_PESQUISA brings it
    // back when a filter changes.
    BTPESQUISAR->hide();
}

void FINANCEIRO_FRMRELATORIO_GERAIS::mostrarResultado(qint32 quantidade, bool exportar)
{
    GRIDDADOS->setEnabled(true);
    // Print is offered where the report and the grouping have a listing.
    TelaRelatorio::mostrarResultado(contagem(quantidade), listagem() != nullptr, exportar);
}

void FINANCEIRO_FRMRELATORIO_GERAIS::CARREGAR_GRIDFISCAL_ENTRADA()
{
    guardar(49, QStringLiteral("CARREGAR_GRIDFISCAL"), [this] {
        // The grid is rebuilt under its own tag and before the query, so a search that finds
        // nothing still shows this report's headings.
        guardar(48, QStringLiteral("AJUSTAR_GRIDFISCAL"), [this] { GRIDDADOS->montarDeNovo(kDocumentos); });
        const Resultado r = listarDocumentosEntrada(filtroEntrada());
        if (r.linhas.empty()) {
            avisarSemSelecao();
            return;
        }
        GRIDDADOS->adicionarLinhas(r.linhas);
        // The count is the loader's quantidade, not the number of rows in the grid. Of the three
        // fiscal entry searches only this one offers the export.
        mostrarResultado(r.quantidade, true);
    });
}

void FINANCEIRO_FRMRELATORIO_GERAIS::CARREGAR_GRIDFISCAL_ENTRADA_RELNOTA()
{
    guardar(54, QStringLiteral("CARREGAR_GRIDFISCAL_ENTRADA_RELNOTA"), [this] {
        guardar(53, QStringLiteral("AJUSTAR_GRIDLFFISCAL_ENTRADA_RELNOTA"),
                [this] { GRIDDADOS->montarDeNovo(kItens); });
        const Resultado r = listarItensEntrada(filtroEntrada());
        if (r.linhas.empty()) {
            avisarSemSelecao();
            return;
        }
        GRIDDADOS->adicionarLinhas(r.linhas);
        mostrarResultado(r.quantidade, false);
    });
}

void FINANCEIRO_FRMRELATORIO_GERAIS::GRAVAR_RELATORIO_ESTOQUE()
{
    guardar(67, QStringLiteral("GRAVAR_RELATORIO_ESTOQUE"), [this] {
        // Emptied before anything can fail: if the rebuild breaks off, the caller finds no rows
        // rather than those of an earlier search.
        linhasMovimento_.clear();
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        // The qualified name is needed because this method hides the free function of the same
        // name, and a plain call would look for the method. nLOG ties the work rows to this
        // screen's session.
        ReconstrucaoEstoque r = relatorios::gerais::GRAVAR_RELATORIO_ESTOQUE(c, nLOG, filtroEntrada(), LBLTE);
        linhasMovimento_ = std::move(r.grade);
        // The labels take the first item's values, each only where it has one.
        const DocumentoMovimento &d = r.documento;
        // Each pair joins a value that may be absent to the label that receives it. The loop
        // copies only values that are present, and IMPRESSAO later prints these labels as the
        // document's line.
        const std::pair<const std::optional<QString> *, QString *> rotulos[] = {
            {&d.RMR, &LBLRMR}, {&d.NR_FISCAL, &LBLNR_FISCAL}, {&d.nCPRA, &LBLnCPRA}, {&d.OCF, &LBLOCF},
            {&d.DT_DF, &LBLDT_DF}};
        for (const auto &[valor, rotulo] : rotulos)
            if (*valor)
                *rotulo = **valor;
        // The rebuild may answer with another type than the one chosen. CARREGAR_GRIDAQVDAMOVE
        // reads it straight away and then puts the user's choice back.
        LBLTE = r.te;
        if (!r.aviso.isEmpty())
            ui::MSG(r.aviso, QString(), this);
    });
}

void FINANCEIRO_FRMRELATORIO_GERAIS::AJUSTAR_GRIDAQVDAMOVE()
{
    guardar(68, QStringLiteral("AJUSTAR_GRIDAQVDAMOVE"), [this] { GRIDDADOS->montarDeNovo(kMovimento); });
}

void FINANCEIRO_FRMRELATORIO_GERAIS::CARREGAR_GRIDAQVDAMOVE()
{
    guardar(69, QStringLiteral("CARREGAR_GRIDAQVDAMOVE"), [this] {
        const QString escolhido = LBLTE;
        GRAVAR_RELATORIO_ESTOQUE();
        // Must be read before LBLTE is restored below. CONSISTE lets only "1" through, so "2" here
        // can only have come from the rebuild.
        const bool consumo = LBLTE == u"2";
        // The stock type the document was bought under serves this listing only: the
        // next search is checked against the type the list still shows.
        LBLTE = escolhido;
        AJUSTAR_GRIDAQVDAMOVE();
        // A consumption note shows its message and nothing more.
        if (consumo)
            return;
        // The rows leave the member for a local, so the screen keeps no second copy once the grid
        // has them.
        const std::vector<QStringList> linhas = std::move(linhasMovimento_);
        linhasMovimento_.clear();
        if (linhas.empty()) {
            avisarSemSelecao();
            return;
        }
        GRIDDADOS->adicionarLinhas(linhas);
        mostrarResultado(static_cast<qint32>(linhas.size()), false);
    });
}

void FINANCEIRO_FRMRELATORIO_GERAIS::BtSair_Click()
{
    // The session's work rows serve no one after it.
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    // Only the rows recorded under this screen's nLOG are meant, and they go before the screen
    // closes.
    descartarMovimentoEstoque(c, nLOG);
    close();
}

void FINANCEIRO_FRMRELATORIO_GERAIS::AJUSTAR_GRIDCOMPRA()
{
    guardar(500, QStringLiteral("AJUSTAR_GRIDCOMPRA"), [this] { GRIDDADOS->montarDeNovo(kCompras); });
}

void FINANCEIRO_FRMRELATORIO_GERAIS::CARREGAR_GRIDCOMPRA()
{
    guardar(41, QStringLiteral("CARREGAR_GRIDCOMPRA"), [this] {
        AJUSTAR_GRIDCOMPRA();
        const std::vector<QStringList> linhas = listarCompras(filtroCompras(), sessao().data);
        if (linhas.empty()) {
            ui::Mensagens::atual().mostrar(this, QStringLiteral("NÃO FOI SELECIONADO NENHUM REGISTRO !"),
                                           QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"),
                                           ui::Mensagens::Icone::Informacao, ui::Mensagens::Botoes::Ok);
            // An empty list states a count of zero and takes away print and the report options;
            // MOSTRAR_OBJETOS shows the options again for the next report.
            LBLITENSELECIONADOS->setText(contagem(0));
            BtImp->hide();
            FRARELATORIO->hide();
            return;
        }
        // Purchases left out past the 2000th are told, and the load ends there: print
        // and options stay as they were, and no count is given, nor an earlier list's.
        // Exactly 2000 purchases are all of them.
        const int n = std::min(static_cast<int>(linhas.size()), ui::Grade::LIMITE_PADRAO);
        // With 2001 purchases n is 2000: the grid takes the first 2000 and the test below warns.
        // This works only because listarCompras can return more rows than the limit; a query
        // capped at the limit would hide the cut.
        GRIDDADOS->adicionarLinhas(std::vector<QStringList>(linhas.begin(), linhas.begin() + n));
        if (static_cast<int>(linhas.size()) > ui::Grade::LIMITE_PADRAO) {
            ui::Grade::avisarLimite(ui::Grade::LIMITE_PADRAO, this);
            LBLITENSELECIONADOS->clear();
            return;
        }
        LBLITENSELECIONADOS->setText(contagem(n));
        LBLITENSELECIONADOS->show();
        BtImp->show();
        FRARELATORIO->show();
    });
}

// ---- Print and export -------------------------------------------------------------

QString FINANCEIRO_FRMRELATORIO_GERAIS::IDENTIFICAR_RELATORIO()
{
    // Stores the word for IMPRESSAO, which hands it to the listing to choose the subject lines. It
    // reads the same three inputs as listagem(), so the columns and the subjects agree.
    gAGRUPAMENTO =
        agrupamentoDe(!PAINEL->parte.CRS.isEmpty(), !TXTDOCFISCAL->text().isEmpty(), !LBLCODPROD.isEmpty());
    return gAGRUPAMENTO;
}

const ListagemEntrada *FINANCEIRO_FRMRELATORIO_GERAIS::listagem() const
{
    if (PSE != kPseEntradaFiscal)
        return nullptr;
    // Worked out afresh instead of read from gAGRUPAMENTO: mostrarResultado asks for the listing
    // right after a search, before printing has set that word.
    return listagemDe(LBLcREL, agrupamentoDe(!PAINEL->parte.CRS.isEmpty(), !TXTDOCFISCAL->text().isEmpty(),
                                             !LBLCODPROD.isEmpty()));
}

void FINANCEIRO_FRMRELATORIO_GERAIS::IMPRESSAO(impressao::EscritorPagina &e)
{
    const ListagemEntrada *l = listagem();
    if (!l)
        return;
    DadosListagem d;
    // Fills the part shared by every report screen; the lines after it add what only these
    // listings print. The values from LBLDT_DF to LBLOCF come from the last movement search, not
    // from the boxes.
    dadosListagem(d);
    d.docFiscal = TXTDOCFISCAL->text();
    d.dataDocFiscal = MSKDTDOCFISCAL->texto();
    d.codigo = LBLCODIGO->text();
    d.produto = LBLPRODUTO->text();
    d.agrupamento = gAGRUPAMENTO;
    d.dataDocumento = LBLDT_DF;
    d.rmr = LBLRMR;
    d.nrFiscal = LBLNR_FISCAL;
    d.nCpra = LBLnCPRA;
    d.ocf = LBLOCF;
    // Each listing carries its own tag and name, so a failure while printing is trapped under the
    // listing that was being printed.
    guardar(l->etiqueta.toString(), l->nome.toString(), [&] { imprimirListagem(e, *l, d, *GRIDDADOS); });
}

void FINANCEIRO_FRMRELATORIO_GERAIS::BtImp_Click()
{
    // Has to run first, since IMPRESSAO copies gAGRUPAMENTO when the pages are written.
    IDENTIFICAR_RELATORIO();
    if (!listagem())
        return;
    // The report code goes into the job's name: report 12 prints as RELATORIO_FIN_GERAL_12.
    imprimirRelatorio(QStringLiteral("RELATORIO_FIN_GERAL_%1").arg(LBLcREL),
                      [this](impressao::EscritorPagina &e) { IMPRESSAO(e); });
}

void FINANCEIRO_FRMRELATORIO_GERAIS::ligarEventos()
{
    // A stock type or fiscal model has to come from its list, so typing in these two boxes is
    // turned off.
    for (QComboBox *c : {CMBESTOQUE, CMBMODELOFISCAL})
        ui::eventos::semDigitacao(c);
    // The date block: "F518031" to "F518050".
    using V = Evento;
    // Each event of the date block keeps a tag of its own, so a failure can be traced to its
    // handler. F518050 is not in this table because CONSISTE uses it for the period check.
    ligarDatas({.etiquetas = {{V::CMBFILTRO_Click, QStringLiteral("F518031")},
                              {V::CMBDATA_Click, QStringLiteral("F518032")},
                              {V::LBLMFILTRAR_Click, QStringLiteral("F518033")},
                              {V::LBLMSEL_Click, QStringLiteral("F518034")},
                              {V::LBLMDATA_Click, QStringLiteral("F518035")},
                              {V::LBLINICIO_Click, QStringLiteral("F518036")},
                              {V::LBLFIM_Click, QStringLiteral("F518037")},
                              {V::MSKDATAINICIO_KeyPress, QStringLiteral("F518038")},
                              {V::MSKDATA_LostFocus, QStringLiteral("F518039")},
                              {V::MSKDATAINICIO_LostFocus, QStringLiteral("F518040")},
                              {V::MSKDATAFIM_LostFocus, QStringLiteral("F518041")}},
                .atualizar = [this] { ATUALIZAR_PESQUISA(); },
                .guarda = guardaDe(*this),
                .saidaData = SaidaData::SoDiaMesAno,
                .teclasDoBloco = true,
                // A date typed withdraws the result: the listing's filter line reads the boxes.
                .digitarAtualiza = true});
}

void FINANCEIRO_FRMRELATORIO_GERAIS::OPTANALITICO_Click()
{
    // The option is set here as well, so the handler gives the same result when it is called from
    // code. The return value of listasDoPassoProdutoSaida does not matter in this mode.
    OPTANALITICO->setChecked(true);
    mostrarPagina(SINTETICO, false);
    FRAAGRUPAMENTO->hide();
    listasDoPassoProdutoSaida();
}

void FINANCEIRO_FRMRELATORIO_GERAIS::OPTSINTETICO_Click()
{
    OPTSINTETICO->setChecked(true);
    mostrarPagina(SINTETICO, true);
    FRAAGRUPAMENTO->show();
    // Outside step 2804 the grouping page is shown but not opened, and its two check boxes stay as
    // they were.
    if (!listasDoPassoProdutoSaida())
        return;
    CHKAGRP_NFFAT->hide();
    CHKAGRP_NFS->hide();
    TABGERAL->setCurrentIndex(SINTETICO);
}

bool FINANCEIRO_FRMRELATORIO_GERAIS::listasDoPassoProdutoSaida()
{
    // The product and exit reports' step offers its own presentation lists; it has
    // no search or listing here.
    if (PSE != kPasso2804)
        return false;
    // toInt gives 0 when LBLcREL is empty, so the lists are still filled before a report has been
    // chosen.
    listasDaApresentacao({QStringLiteral("EMISSÃO"), QStringLiteral("NF ENTRADA")}, LBLcREL.toInt());
    return true;
}

} // namespace arv::relatorios::gerais
