// The registry report's frame: the three modes and what each shows, the report
// forms, the validation, the grouping codes and the wiring of the filters.
#include "reports/registry/sis_frmrelatorio_cadastro_fin.h"

#include "core/records/documentacao.h"
#include "core/records/log_acesso.h"
#include "core/ui/ajuda.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/validacao.h"
#include "parties/filtro_parte.h"
#include "parties/painel_parte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace arv::relatorios::cadastro {

namespace {

const QString kInformar = QStringLiteral("INFORMAR");
const QString kRelatorio = QStringLiteral("RELATORIO");
// Steps whose reports bring lists or checks of their own.
constexpr qint32 kPassoPrenota = 2801;
constexpr qint32 kPassoProdutoSaida = 2804;
const QString kRelatorioSaida = QStringLiteral("48");

std::optional<qint32> numero(const QString &texto)
{
    bool ok = false;
    const qint32 n = texto.trimmed().toInt(&ok);
    return ok ? std::optional<qint32>(n) : std::nullopt;
}

std::optional<qint32> codigoEscolhido(const QComboBox *c)
{
    return c->currentIndex() < 0 ? std::nullopt : numero(c->currentData().toString());
}

void encher(QComboBox *c, const std::vector<OpcaoLista> &opcoes)
{
    c->clear();
    for (const OpcaoLista &o : opcoes)
        c->addItem(o.nome, o.codigo);
    c->setCurrentIndex(-1);
}

// A date box left partly typed: neither empty nor a whole date.
bool emParte(const ui::CaixaMascara *caixa)
{
    const QString t = caixa->texto();
    return t.contains(u'_') && t != ui::BlocoDatas::mascaraVazia(QStringLiteral("DIA/MES/ANO"))
        && t != ui::BlocoDatas::mascaraVazia(QStringLiteral("MES/ANO"));
}

} // namespace

void SIS_FRMRELATORIO_CADASTRO_FIN::iniciar()
{
    guardar(QString(), QStringLiteral("Form_Load"), [this] {
        move(0, 0);
        PAINEL->definirTipos({QStringLiteral("CLIENTE")});
        reiniciarEm(ui::modo::INICIAR);
        // One work session for the screen's life: its pending groups are its own.
        nLOG = db::ABRIR_LOG_FORMULARIO(PRC.value_or(0), sessao());
    });
}

bool SIS_FRMRELATORIO_CADASTRO_FIN::pendencias() const
{
    return CMBSEL->currentText() == kPassoPendencia
        && (CMBOPCAO->currentText() == kPendenciaFiscal || CMBOPCAO->currentText() == kPendenciaServico);
}

void SIS_FRMRELATORIO_CADASTRO_FIN::limparParte()
{
    PAINEL->limpar();
    PAINEL->reiniciarEscolha();
    PAINEL->parte = partes::ParteEscolhida();
    PAINEL->CMBTIPORAZAO->setCurrentIndex(-1);
    CHKAGRP_RAZAO->show();
}

// Every filter and hidden label emptied: nothing chosen out of sight narrows a search.
void SIS_FRMRELATORIO_CADASTRO_FIN::limparFiltros()
{
    limparProduto();
    for (QLineEdit *c : {TXTRMR, TXTNOTA, TXTOCC, TXTCODPECA, TXTPNCLIENTE})
        c->clear();
    MSKDTNOTA->setText(ui::mascara::DATA.toString());
    OPTNOTA_ENTRADA->setChecked(true);
    for (QComboBox *c : {CMBSETOR, CMBSTATUS, CMBSIT_ITEM, CMBCCSP, CMBDATA, CMBFILTRO, CMBORDENAR, CMBRELATORIO,
                         CMBGRID})
        c->clear();
    esconderCaixasData();
    for (QCheckBox *c : {CHKAGRP_RAZAO, CHKAGRP_PRODUTO, CHKAGRP_NOTA, CHKAGRP_RMR, CHKAGRP_SETOR, CHKAGRP_SITITEM,
                         CHKAGRP_CCSP, CHKAGRP_OCC, CHKAGRP_STATUS})
        c->setChecked(false);
    OPTANALITICO->setChecked(true);
    GRIDDADOS->limparDados();
    LBLITENSELECIONADOS->clear();
    LBLQTDE_REG->setText(kQtdeTotal.toString());
    listaItens = false;
}

void SIS_FRMRELATORIO_CADASTRO_FIN::LIMPAR_CAMPOS()
{
    limparParte();
    limparFiltros();
    LBLcREL.clear();
    AGRUPAMENTO_ANALITICO = QStringLiteral("GERAL");
    AGRUPAMENTO_SINTETICO.clear();
}

void SIS_FRMRELATORIO_CADASTRO_FIN::preencherListasPendencia()
{
    encher(CMBSETOR, listarSetores());
    encher(CMBSTATUS, listarStatusOrdem());
    encher(CMBCCSP, listarContasCcsp());
    CMBSIT_ITEM->clear();
    CMBSIT_ITEM->addItem(QStringLiteral("TODOS"));
    CMBSIT_ITEM->addItems(listarSituacoesItem());
    CMBSIT_ITEM->setCurrentIndex(0);
}

void SIS_FRMRELATORIO_CADASTRO_FIN::CARREGAR_COMBO()
{
    if (LBLPROCESSO == kInformar) {
        ui::PREENCHER_COMBO_RELATORIO(CMBOPCAO, QString::number(PSE.value_or(0)));
        return;
    }
    if (LBLPROCESSO != kRelatorio)
        return;
    // The party type list is given "CLIENTE" alone again, none shown; a party already
    // chosen stays.
    PAINEL->definirTipos({QStringLiteral("CLIENTE")});
    if (pendencias())
        preencherListasPendencia();
}

void SIS_FRMRELATORIO_CADASTRO_FIN::MOSTRAR_BOTOES()
{
    mostrarBotoesDoModo();
    if (LBLPROCESSO == kRelatorio && (LBLcREL == u"45" || LBLcREL == u"37"))
        BTPESQUISAR->show();
}

void SIS_FRMRELATORIO_CADASTRO_FIN::MOSTRAR_OBJETOS()
{
    if (!mostrarModo(QStringLiteral("RELATORIO CADASTRO RAZAO - SELECIONE UMA DAS OPÇOES DE RELATORIO"),
                     {FRAPESQUISA_FISCAL, FRADATAS, FRARELATORIO, FRAAGRUPAMENTO, FRARESULTADO, GRIDDADOS,
                      FRAPENDENCIA, FRAPRODUTO, FRAPRODUTO_SELECIONADO, PAINEL}))
        return;
    FRAPESQUISA_FISCAL->show();
    FRAPESQUISA_FISCAL->setEnabled(true);
    PAINEL->show();
    FRADATAS->show();
    FRARELATORIO->show();
    // Every report starts in the analytic form, the synthetic page on with its
    // grouping out of sight.
    OPTANALITICO_Click();
    mostrarPagina(SINTETICO, true);
    TABGERAL->setCurrentIndex(PESQUISA);
    CMBFILTRO->setEnabled(true);
    // The issued pre-notes, and the packing step's RME control, are dated by their
    // emission alone: the date kinds are offered at once.
    const QString opcao = CMBOPCAO->currentText();
    if (PSE == kPassoPrenota ? opcao == u"A05-PRENOTAS EMITIDAS-ANALITICO"
                             : CMBSEL->currentText() == u"B-EMBALAGEM" && opcao == u"B05-CONTROLE DE RME") {
        CMBFILTRO->clear();
        CMBFILTRO->addItem(QStringLiteral("DATA EMISSÃO"));
        CMBFILTRO->setCurrentIndex(0);
        CMBFILTRO->show();
        CMBFILTRO->setEnabled(false);
        CMBFILTRO_Click();
        return;
    }
    if (PSE == kPseTabelaContrato) {
        // The contract list filters by the contract's emission date only: the price
        // rows keep no entry-note date.
        CMBFILTRO->clear();
        CMBFILTRO->addItem(kEmissao.toString());
        CMBFILTRO->setCurrentIndex(0);
        CMBFILTRO_Click();
        return;
    }
    if (!pendencias())
        return;
    FRAPENDENCIA->show();
    if (LBLCODPROD.isEmpty()) {
        FRAPRODUTO->show();
        OPTTIPO_Click(OPTTIPO_SERVICO);
        OPTBUSCA_Click(OPTBUSCA_CODIGO);
    } else {
        FRAPRODUTO_SELECIONADO->show();
    }
}

// The analytic form; the pending items' reports fill their lists for it, and a new
// form starts their date filter again.
void SIS_FRMRELATORIO_CADASTRO_FIN::OPTANALITICO_Click()
{
    OPTSINTETICO->setChecked(false);
    OPTANALITICO->setChecked(true);
    FRAAGRUPAMENTO->hide();
    if (PSE == kPassoProdutoSaida) {
        listasDaApresentacao({kEmissao.toString(), kNfEntrada.toString()}, LBLcREL.toInt());
        return;
    }
    if (!pendencias())
        return;
    listasDaApresentacao({kEmissao.toString(), kNfEntrada.toString()}, true, false);
}

void SIS_FRMRELATORIO_CADASTRO_FIN::OPTSINTETICO_Click()
{
    OPTANALITICO_Click();
    OPTANALITICO->setChecked(false);
    OPTSINTETICO->setChecked(true);
    mostrarPagina(SINTETICO, true);
    FRAAGRUPAMENTO->show();
    // A grouping the search already fixes would give a single group.
    CHKAGRP_RAZAO->setVisible(PAINEL->parte.CRS.isEmpty());
    if (pendencias() || PSE == kPassoProdutoSaida)
        TABGERAL->setCurrentIndex(SINTETICO);
}

std::optional<ui::Inconsistencia> SIS_FRMRELATORIO_CADASTRO_FIN::CONSISTE()
{
    // A date typed only in part is refused before any check reads it as a number,
    // whichever page is in front.
    for (ui::CaixaMascara *c : {MSKDATA, MSKDATAINICIO, MSKDATAFIM, MSKDTNOTA})
        if (c->isVisibleTo(FRAPESQUISA_FISCAL) && emParte(c))
            return ui::Inconsistencia{QStringLiteral("POR FAVOR INFORME A DATA CORRETA"), c, QString()};
    if (MSKDTNOTA->isVisibleTo(FRAPESQUISA_FISCAL) && MSKDTNOTA->texto() != ui::mascara::DATA
        && !ui::CONSISTIR_DATA(MSKDTNOTA->texto()))
        return ui::Inconsistencia::jaMostrada(MSKDTNOTA);
    if (CMBFILTRO->currentText() != u"NÃO FILTRAR" && !CMBDATA->currentText().isEmpty()) {
        // The date check keeps its own tag; after a failure in it nothing more runs.
        std::optional<ui::Inconsistencia> i;
        bool checada = false;
        guardar(QStringLiteral("S720125"), QStringLiteral("CONSISTE_TEMPO"), [this, &i, &checada] {
            i = CONSISTE_TEMPO(this);
            checada = true;
        });
        if (!checada)
            return ui::Inconsistencia::jaMostrada(nullptr);
        if (i)
            return i;
    }
    if (PSE == kPassoProdutoSaida && LBLcREL == kRelatorioSaida) {
        // The exit layout lists one note of one party; the others need a party, a
        // product or a note, and with a party a period, a product or a note.
        const bool saida = CMBRELATORIO->currentText() == u"SAIDA";
        const bool semParte = PAINEL->parte.CRS.isEmpty();
        const bool semNota = TXTNOTA->text().isEmpty();
        const bool semProduto = LBLCODPROD.isEmpty();
        if (semParte && semNota && semProduto)
            return ui::Inconsistencia{
                QStringLiteral("SELECIONE CLIENTE ,PRODUTO OU NOTA FISCAL PARA REALIZAR A PESQUISA"), nullptr, QString()};
        if (!semParte && saida && semNota)
            return ui::Inconsistencia{QStringLiteral("NESTE TIPO DE RELATORIO DE SAIDA E OBRIGATORIO INFORMAR A RAZAO "
                                                     "SOCIAL E A NOTA FISCAL , PARA REALIZAR A PESQUISA"),
                                      nullptr, QString()};
        if (!semParte && !saida && semNota && semProduto && CMBDATA->currentText().isEmpty())
            return ui::Inconsistencia{QStringLiteral("SELECIONE O PERIODO QUE DEJESA PESQUISAR ,PRODUTO OU NOTA FISCAL "
                                                     "PARA REALIZAR A PESQUISA"),
                                      nullptr, QString()};
    }
    if (OPTSINTETICO->isChecked() && codigoSintetico(agrupamento()).isEmpty())
        return ui::Inconsistencia{
            QStringLiteral("POR FAVOR INFORME PELO MEMOS 1 TIPO DE AGRUPAMENTO AGRUPAMENTO DESEJADO NA PESQUISA ,PRODUTO "
                           "OU NOTA FISCAL OU STATUS DO PROCESSO ARVENTIS (SPS), PARA REALIZAR A PESQUISA"),
            CHKAGRP_PRODUTO, QString()};
    return std::nullopt;
}

void SIS_FRMRELATORIO_CADASTRO_FIN::CMBOPCAO_Click()
{
    if (CMBOPCAO->currentText().isEmpty())
        return;
    LBLcREL = QString::number(db::OBTER_CODIGO_RELATORIO(CMBOPCAO->currentText()));
    reiniciarEm(kRelatorio);
}

void SIS_FRMRELATORIO_CADASTRO_FIN::BTAJUDA_Click()
{
    // Nothing of this screen is handed to the help window: it names the area
    // of the last title handed over, as from the main menu.
    ui::abrirAjudaSemTitulo(sessao(), this);
}

void SIS_FRMRELATORIO_CADASTRO_FIN::ATUALIZAR_PESQUISA()
{
    guardar(152, QStringLiteral("ATUALIZAR_PESQUISA"), [this] {
        BTPESQUISAR->show();
        retirarResultado();
    });
}

// ---- What the searches read ----------------------------------------------------------

FiltroContrato SIS_FRMRELATORIO_CADASTRO_FIN::filtroContrato() const
{
    FiltroContrato f;
    f.datas = entradasDatas();
    f.parte = partes::parteDoFiltro(*PAINEL, false);
    f.razaoSocial = PAINEL->LBLRAZAOSOCIAL->text();
    return f;
}

FiltroPendencia SIS_FRMRELATORIO_CADASTRO_FIN::filtroPendencia() const
{
    FiltroPendencia f;
    f.cREL = LBLcREL;
    f.datas = entradasDatas();
    f.parte = partes::parteDoFiltro(*PAINEL, false);
    f.nrNota = numero(TXTNOTA->text());
    f.documentoProprio = OPTDOC_PROPRIO->isChecked();
    if (MSKDTNOTA->texto() != ui::mascara::DATA) {
        const QDate d = QDate::fromString(MSKDTNOTA->texto(), u"dd/MM/yyyy");
        if (d.isValid())
            f.dataNota = d;
    }
    f.rmr = numero(TXTRMR->text());
    f.codprod = numero(LBLCODPROD);
    f.setor = codigoEscolhido(CMBSETOR);
    f.statusOS = codigoEscolhido(CMBSTATUS);
    f.occ = TXTOCC->text().trimmed();
    f.sitItem = CMBSIT_ITEM->currentText();
    f.ccsp = codigoEscolhido(CMBCCSP);
    f.ordenar = CMBORDENAR->currentText();
    return f;
}

AgrupamentoPendencia SIS_FRMRELATORIO_CADASTRO_FIN::agrupamento() const
{
    AgrupamentoPendencia a;
    a.razao = CHKAGRP_RAZAO->isChecked();
    a.produto = CHKAGRP_PRODUTO->isChecked();
    a.nota = CHKAGRP_NOTA->isChecked();
    a.rmr = CHKAGRP_RMR->isChecked();
    a.setor = CHKAGRP_SETOR->isChecked();
    a.sitItem = CHKAGRP_SITITEM->isChecked();
    a.ccsp = CHKAGRP_CCSP->isChecked();
    a.occ = CHKAGRP_OCC->isChecked();
    a.status = CHKAGRP_STATUS->isChecked();
    return a;
}

void SIS_FRMRELATORIO_CADASTRO_FIN::IDENTIFICAR_RELATORIO()
{
    guardar(146, QStringLiteral("IDENTIFICAR_RELATORIO"), [this] {
        QString c;
        const std::pair<bool, QStringView> tokens[] = {
            {CMBCCSP->currentIndex() >= 0, u"+CCSP"},
            {!TXTOCC->text().trimmed().isEmpty(), u"+OCC"},
            {!PAINEL->parte.CRS.isEmpty(), u"+RAZAO"},
            {!LBLCODPROD.isEmpty(), u"+PRODUTO"},
            {!TXTNOTA->text().isEmpty(), u"+NOTA"},
            {!TXTRMR->text().trimmed().isEmpty(), u"+RMR"},
            {CMBSETOR->currentIndex() >= 0, u"+SETOR"},
            {!CMBSIT_ITEM->currentText().isEmpty() && CMBSIT_ITEM->currentText() != u"TODOS", u"+SITITEM"},
            {CMBSTATUS->currentIndex() >= 0, u"+STATUS"}};
        for (const auto &[posto, token] : tokens)
            if (posto)
                c += token;
        AGRUPAMENTO_ANALITICO = c.isEmpty() ? QStringLiteral("GERAL") : c;
        if (OPTSINTETICO->isChecked())
            AGRUPAMENTO_SINTETICO = codigoSintetico(agrupamento());
    });
}

// ---- Wiring ------------------------------------------------------------------------------

void SIS_FRMRELATORIO_CADASTRO_FIN::ligarEventos()
{
    for (QComboBox *c : {CMBSETOR, CMBSTATUS, CMBSIT_ITEM, CMBCCSP})
        ui::eventos::semDigitacao(c);
    using V = Evento;
    ligarDatas({.etiquetas = {{V::CMBFILTRO_Click, QStringLiteral("S720014")},
                              {V::CMBDATA_Click, QStringLiteral("S720104")},
                              {V::CMBDATA_KeyPress, QStringLiteral("S720103")},
                              {V::MSKDATAINICIO_KeyPress, QStringLiteral("S720004")}},
                .atualizar = [this] { ATUALIZAR_PESQUISA(); },
                .guarda = guardaDe(*this),
                .saidaData = SaidaData::SoDiaMesAno,
                .teclasDoBloco = true,
                // A date typed is a changed date filter: the search hides once run.
                .digitarAtualiza = true});
}

void SIS_FRMRELATORIO_CADASTRO_FIN::ligarFiltros()
{
    using P = partes::EventoParte;
    // Clearing the party gives the party grouping back.
    const auto limpar = [this] {
        partes::reiniciarFiltroParte(*PAINEL);
        CHKAGRP_RAZAO->setVisible(true);
    };
    partes::ligarFiltroParte(*PAINEL, {.etiquetas = {{P::CMBTIPORAZAO_Click, ui::Etiqueta::anonima()},
                                                     {P::CMBRAZAOSOCIAL_Click, QStringLiteral("D147068")},
                                                     // Only a party found marks the search stale: a name
                                                     // that finds none changes nothing.
                                                     {P::parteEscolhida, {}, {}, true},
                                                     {P::LBLRAZAOSOCIAL_Click, QStringLiteral("D147069"), {}, true, limpar},
                                                     {P::LBLMTIPORAZAO_Click, QStringLiteral("D147067"), {}, true, limpar}},
                                       .atualizar = [this] { ATUALIZAR_PESQUISA(); },
                                       .cancelar = BTCANCELAR,
                                       .guarda = guarda()});
    connect(PAINEL, &partes::PainelParte::parteEscolhida, this, [this] {
        CHKAGRP_RAZAO->setChecked(false);
        CHKAGRP_RAZAO->hide();
    });

    // Product.
    aoEnter(TXTCODPECA, QStringLiteral("D147074"), QStringLiteral("EXIBIR_TELA_PRODUTO"),
            [this] { EXIBIR_TELA_PRODUTO(); });
    aoEnter(TXTPNCLIENTE, QStringLiteral("D147074"), QStringLiteral("EXIBIR_TELA_PRODUTO"),
            [this] { EXIBIR_TELA_PRODUTO(); });
    aoClicarBotao(BTCSTPRODUTO, QStringLiteral("D147070"), QStringLiteral("BTCSTPRODUTO_Click"),
                  [this] { BTCSTPRODUTO_Click(); });
    aoClicarBotao(BTAPAGADOR, QStringLiteral("D147080"), QStringLiteral("BTAPAGADOR_Click"), [this] {
        limparProduto();
        FRAPRODUTO->setVisible(pendencias());
        ATUALIZAR_PESQUISA();
    });

    // The pending items' filters: a change asks for a new search; a caption clicked empties its filter.
    for (QComboBox *c : {CMBSETOR, CMBSTATUS, CMBSIT_ITEM, CMBCCSP})
        aoEscolher(c, QString(), c->objectName() + QStringLiteral("_Click"), [this] { ATUALIZAR_PESQUISA(); });
    for (QLineEdit *c : {TXTRMR, TXTNOTA, TXTOCC})
        connect(c, &QLineEdit::textEdited, this, [this] { ATUALIZAR_PESQUISA(); });
    connect(MSKDTNOTA, &QLineEdit::textEdited, this, [this] { ATUALIZAR_PESQUISA(); });
    const std::pair<QLabel *, QWidget *> legendas[] = {
        {LBLMRMR, TXTRMR}, {LBLMSETOR, CMBSETOR}, {LBLMSTATUS, CMBSTATUS}, {LBLMOCC, TXTOCC}, {LBLMCCSP, CMBCCSP}};
    for (const auto &[legenda, controle] : legendas)
        aoRotulo(legenda, QString(), legenda->objectName() + QStringLiteral("_Click"), [this, c = controle] {
            if (auto *lista = qobject_cast<QComboBox *>(c))
                lista->setCurrentIndex(-1);
            else if (auto *caixa = qobject_cast<QLineEdit *>(c))
                caixa->clear();
            ATUALIZAR_PESQUISA();
        });
    aoRotulo(LBLMSITITEM, QString(), QStringLiteral("LBLMSITITEM_Click"), [this] {
        CMBSIT_ITEM->setCurrentIndex(0);
        ATUALIZAR_PESQUISA();
    });
}

} // namespace arv::relatorios::cadastro
