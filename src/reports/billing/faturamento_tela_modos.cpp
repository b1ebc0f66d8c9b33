// The billing query's frame: the mode by the opener's word, the lists and pages
// of each state, what each list's filters show, the validation and the search.
#include "reports/billing/fatlog_frmcstestrel_faturamento.h"

#include "core/db/aviso.h"
#include "core/db/configuracao.h"
#include "core/records/documentacao.h"
#include "core/ui/ajuda.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_pesquisa.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "parties/painel_parte.h"
#include "parties/registries/cadastro_razao_dados.h"
#include "reports/billing/faturamento_procedimentos.h"
#include "reports/general/relatorios_gerais_dados.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace arv::relatorios {

namespace p = faturamento::proc;
using faturamento::Filtro;
using faturamento::Lista;

namespace {

const QString kRelatorio = u"RELATORIO"_s;
constexpr qint32 kPrcConsulta = 89101;
constexpr qint32 kPrcRelatorio = 89201;
constexpr qint32 kPrcEstatistica = 89301;
// The step the presentation lists answer besides the fiscal step: whether the
// documentation tables offer it for this screen is theirs to say.
constexpr qint32 kPasso7804 = 7804;
const QString kTituloAtencao = u"ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"_s;
const QString kDataCorreta = u"POR FAVOR INFORME A DATA CORRETA"_s;

struct Modo {
    ModoFaturamento modo;
    QStringView palavra;
    qint32 prc;
    QStringView titulo;
    QStringView dados;
};

// The three words, in the order they are tested.
constexpr Modo kModos[] = {
    {ModoFaturamento::Relatorio, u"RELATORIO FATURAMENTO", kPrcRelatorio, u"Relatorio de Faturamento",
     u"RELATORIOS DE FATURAMENTO"},
    {ModoFaturamento::Consultar, u"CONSULTAR FATURAMENTO", kPrcConsulta, u"Consultar Faturamento",
     u"CONSULTA DE FATURAMENTO"},
    {ModoFaturamento::Estatistica, u"ESTATISTICA FATURAMENTO", kPrcEstatistica, u"Estatística de Faturamento",
     u"ESTATISTICA DE FATURAMENTO"},
};

// A list picked from its table, each entry carrying its code.
void preencherComCodigos(QComboBox *lista, const QString &tabela, const QString &texto, const QString &codigo)
{
    lista->clear();
    for (const partes::ItemCodigo &i : partes::itensComCodigo(tabela, texto, codigo))
        lista->addItem(i.nome, i.codigo);
    lista->setCurrentIndex(-1);
}

db::Aviso avisoAtencao(const QString &texto)
{
    return db::Aviso{texto, kTituloAtencao, db::Aviso::Icone::Informacao};
}

} // namespace

QString palavraDoModo(ModoFaturamento modo)
{
    for (const Modo &m : kModos)
        if (m.modo == modo)
            return m.palavra.toString();
    return {};
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::iniciar()
{
    guardar(ui::proc::Form_Load, u"Form_Load"_s, [this] {
        move(0, 0);
        LBLFORMULARIO = TITULO;
        LBLOUTROFORM = palavra_;
        reiniciarEm(ui::modo::INICIAR);
    });
}

bool FATLOG_FRMCSTESTREL_FATURAMENTO::relatorio() const
{
    return PRC == kPrcRelatorio;
}

bool FATLOG_FRMCSTESTREL_FATURAMENTO::consultaOuRelatorio() const
{
    return LBLPROCESSO == ui::modo::CONSULTAR || LBLPROCESSO == kRelatorio;
}

Lista FATLOG_FRMCSTESTREL_FATURAMENTO::lista() const
{
    if (!consultaOuRelatorio())
        return Lista::Nenhuma;
    return faturamento::listaDoPasso(PSE, LBLcREL);
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::LIMPAR_CAMPOS()
{
    limparFiltros();
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::IDENTIFICAR_FORMULARIO()
{
    for (const Modo &m : kModos) {
        if (LBLOUTROFORM != m.palavra)
            continue;
        PRC = m.prc;
        setWindowTitle(m.titulo.toString());
        LBLMDADOS->setText(m.dados.toString());
        break;
    }
    if (!PRC)
        return;
    LBLSELECAO = db::OBTER_NOME_PROCEDIMENTO_PRC(*PRC);
    preencherAcoes();
}

QString FATLOG_FRMCSTESTREL_FATURAMENTO::modoDoPasso(qint32)
{
    // A new action chooses its report anew.
    LBLcREL.reset();
    if (relatorio())
        return ui::modo::INFORMAR.toString();
    if (PRC == kPrcConsulta || PRC == kPrcEstatistica)
        return ui::modo::CONSULTAR.toString();
    return LBLPROCESSO;
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::CMBOPCAO_Click()
{
    if (CMBOPCAO->currentText().isEmpty())
        return;
    LBLcREL = db::OBTER_CODIGO_RELATORIO(CMBOPCAO->currentText());
    reiniciarEm(kRelatorio);
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::CARREGAR_COMBO()
{
    if (LBLPROCESSO == ui::modo::INFORMAR) {
        if (relatorio())
            ui::PREENCHER_COMBO_RELATORIO(CMBOPCAO, QString::number(PSE.value_or(0)));
        return;
    }
    if (!consultaOuRelatorio())
        return;
    // What is on screen is what filters: each entry starts with every filter empty.
    limparFiltros();
    PAINEL->definirTipos({u"CLIENTE"_s});
    PAINEL->CMBTIPORAZAO->setCurrentIndex(0);
    PAINEL->escolherTipo();

    const Lista l = lista();
    CMBFILTRO->clear();
    CMBFILTRO->addItems(faturamento::basesDaLista(l));
    if (CMBFILTRO->count() > 0) {
        CMBFILTRO->setCurrentIndex(0);
        CMBFILTRO_Click();
    } else {
        CMBDATA->clear();
        esconderCaixasData();
    }

    CMBORDENAR->clear();
    CMBORDENAR->addItems({u"Nr NFe Saida"_s, u"Data Emissão"_s, u"Ordem Serviço"_s});
    CMBORDENAR->setCurrentIndex(0);

    // The lists of the filters the list reads.
    if (faturamento::listaLe(l, Filtro::DocumentoProprio)) {
        ui::PREENCHER_COMBO(CMBMODELOFISCAL, u"FISCALZTR_MODELODOCFISCAL"_s, u"MODELO_FISCAL"_s);
        // The NF-e, under whatever name the model table gives it, as the general reports start it.
        QStringList modelos;
        for (int i = 0; i < CMBMODELOFISCAL->count(); ++i)
            modelos << CMBMODELOFISCAL->itemText(i);
        CMBMODELOFISCAL->setCurrentIndex(CMBMODELOFISCAL->findText(gerais::modeloNfe(modelos)));
        CMBMODELOFISCAL_Click();
    }
    if (faturamento::listaLe(l, Filtro::Controle)) {
        preencherComCodigos(CMBTIPO_CTRLS, u"derec_ctrls_idtipo"_s, u"TIPO_CTRLS"_s, u"IDtCTRLS"_s);
        CMBTIPO_CTRLS->setCurrentIndex(CMBTIPO_CTRLS->findText(u"CM-COLETA MATERIAL"_s));
    }
    if (faturamento::listaLe(l, Filtro::ContaServico))
        preencherComCodigos(CMBNOME_CCSP, u"OSZTR_CONTA"_s, u"NOME_CCSP"_s, u"CCSP"_s);
    if (faturamento::listaLe(l, Filtro::SituacaoItem)) {
        ui::PREENCHER_COMBO(CMBSIT_ITEM, u"OSZTR_SITITEM"_s, u"SIT_ITEM"_s);
        CMBSIT_ITEM->setCurrentIndex(-1);
    }
    if (faturamento::listaLe(l, Filtro::StatusDevolucao))
        preencherComCodigos(CMBST_DEV, u"osztr_stdev"_s, u"ST_DEV"_s, u"StDEV"_s);
    carregarStatus(l);
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::carregarStatus(Lista l)
{
    // Only the reports that fix their status show it, as it stands: no list reads
    // another status.
    CMBSTATUS->clear();
    LBLSPS.clear();
    namespace f = faturamento;
    const qint32 pse = PSE.value_or(0);
    const qint32 rel = LBLcREL.value_or(0);
    if (pse == f::passo::PENDENTES && rel == f::relatorio::PENDENTES)
        LBLSPS = QString::number(f::kSpsPendente);
    else if (pse == f::passo::FATURADOS && rel == f::relatorio::FATURADOS)
        LBLSPS = QString::number(f::kSpsFaturado);
    if (LBLSPS.isEmpty() || l == Lista::Nenhuma)
        return;
    CMBSTATUS->addItem(db::OBTER_CAMPO(LBLSPS, u"ztr_status_fatserv"_s, u"SPS"_s, u"STATUS"_s));
    CMBSTATUS->setCurrentIndex(0);
    CMBSTATUS->setEnabled(false);
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::mostrarPesquisar()
{
    // A step without a list of its own offers no search.
    BTPESQUISAR->setVisible(faturamento::listaPesquisavel(lista()));
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::MOSTRAR_OBJETOS()
{
    // The buttons of the state: the search comes with a filter, print and export
    // with a result.
    BTAJUDA->show();
    BTAJUDA->setEnabled(ui::ajudaDisponivel());
    BtSair->show();
    BTCANCELAR->setVisible(LBLPROCESSO != ui::modo::INICIAR);
    for (QPushButton *b : {BTPESQUISAR, BtImp, BTEXCEL})
        b->hide();

    FRAOPCAO->hide();
    CMBOPCAO->hide();
    LBLAJUDA->hide();
    TABGERAL->hide();
    FRAAGRUPAMENTO->hide();
    esconderPaginas();

    if (LBLPROCESSO == ui::modo::INICIAR || LBLPROCESSO == ui::modo::INFORMAR) {
        const bool informar = LBLPROCESSO == ui::modo::INFORMAR;
        FRAOPCAO->show();
        FRAOPCAO->setEnabled(true);
        CMBOPCAO->setVisible(informar);
        CMBOPCAO->setEnabled(true);
        LBLAJUDA->setText(informar ? u"SELECIONE UMA DAS OPÇOES DE RELATORIOS DISPONIVEIS"_s
                                   : u"SELECIONE O RELATORIO QUE DESEJA PESQUISAR"_s);
        LBLAJUDA->show();
        TABGERAL->show();
        mostrarPagina(INFORMACAO, true);
        TABGERAL->setCurrentIndex(INFORMACAO);
        return;
    }
    if (!consultaOuRelatorio())
        return;
    FRAOPCAO->show();
    // The report is changed through Cancel or another action only.
    CMBOPCAO->setVisible(relatorio());
    CMBOPCAO->setEnabled(false);
    LBLAJUDA->show();
    TABGERAL->show();
    // The query mode has no report, so no report layout and no synthetic form.
    for (QWidget *w : std::initializer_list<QWidget *>{LBLMRELATORIO, CMBRELATORIO, OPTANALITICO, OPTSINTETICO})
        w->setVisible(PRC != kPrcConsulta);
    OPTTIPO_Click(OPTTIPO_SERVICO);
    OPTBUSCA_Click(OPTBUSCA_PNCLIENTE);
    OPTANALITICO_Click();
    mostrarFiltros(lista());
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::OPTANALITICO_Click()
{
    OPTSINTETICO->setChecked(false);
    OPTANALITICO->setChecked(true);
    mostrarPagina(SINTETICO, false);
    FRAAGRUPAMENTO->hide();
    if (PSE == faturamento::passo::FISCAL)
        listasDaApresentacao({u"Data Emissão"_s, u"NF ENTRADA"_s}, LBLcREL.value_or(0));
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::OPTSINTETICO_Click()
{
    OPTSINTETICO->setChecked(true);
    OPTANALITICO->setChecked(false);
    mostrarPagina(SINTETICO, true);
    FRAAGRUPAMENTO->show();
    if (PSE != kPasso7804)
        return;
    listasDaApresentacao({u"EMISSÃO"_s, u"NF ENTRADA"_s}, LBLcREL.value_or(0));
    CHKAGRP_NFFAT->hide();
    CHKAGRP_NFS->hide();
    TABGERAL->setCurrentIndex(SINTETICO);
}

// The forms that fill their step's lists again start its date filter anew: the
// rows found under the earlier date are no longer what the screen shows.
bool FATLOG_FRMCSTESTREL_FATURAMENTO::formaRetiraResultado(bool analitico) const
{
    return analitico ? PSE == faturamento::passo::FISCAL : PSE == kPasso7804;
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::mostrarFiltros(Lista l)
{
    // A filter no list of the step reads is not offered: what is on screen is what
    // filters.
    const auto le = [l](Filtro f) { return faturamento::listaLe(l, f); };
    const auto mostrar = [](std::initializer_list<QWidget *> ws, bool v) {
        for (QWidget *w : ws)
            w->setVisible(v);
    };
    PAINEL->setVisible(le(Filtro::Parte));
    FRADATAS->setVisible(le(Filtro::Tempo));
    FRAPRODUTO->setVisible(le(Filtro::Produto) && LBLCODPROD.isEmpty());
    FRAPRODUTO_SELECIONADO->setVisible(le(Filtro::Produto) && !LBLCODPROD.isEmpty());
    FRAOCC->setVisible(le(Filtro::Ordem));
    mostrar({TXTNFE}, le(Filtro::NfeTerceiro));
    mostrar({MSKDT_NFE}, le(Filtro::DataNfeTerceiro));
    FRADOC_ENTRADA->setVisible(le(Filtro::NfeTerceiro) || le(Filtro::DataNfeTerceiro));
    // The presentation where the report offers its forms, the order where the list reads it.
    FRAOPCAO_CSTA_REL->setVisible(le(Filtro::Ordenacao) || (l != Lista::Nenhuma && PRC != kPrcConsulta));
    mostrar({LBLMORDENAR, CMBORDENAR}, le(Filtro::Ordenacao));
    mostrar({LBLMNR_FAT, TXTNR_FAT}, le(Filtro::NrFat));
    mostrar({LBLMRMX, TXTRMX}, le(Filtro::Rmx));
    mostrar({LBLMNRFISCAL, TXTNR_FISCAL}, le(Filtro::NrFiscal));
    FRAFAT->setVisible(le(Filtro::NrFat) || le(Filtro::Rmx) || le(Filtro::NrFiscal));
    mostrar({LBLMCCSP, CMBNOME_CCSP}, le(Filtro::ContaServico));
    mostrar({LBLMDOCUMENTO, TXTDOCFISCAL, LBLMMODELO, CMBMODELOFISCAL, OPTNF_SAIDA, OPTNF_ENTRADA},
            le(Filtro::DocumentoProprio));
    mostrar({LBLMDTDOCFISCAL, MSKDTDOCFISCAL}, le(Filtro::DataDocumento));
    FRADOC_PROPRIO->setVisible(le(Filtro::DocumentoProprio) || le(Filtro::DataDocumento));
    mostrar({LBLMCTRLS, CMBTIPO_CTRLS, LBLMNR_CTRLS, TXTNR_CTRLS}, le(Filtro::Controle));
    mostrar({LBLMERM, TXTNR_ERM}, le(Filtro::ProtocoloControle));
    mostrar({LBLMSITITEM, CMBSIT_ITEM}, le(Filtro::SituacaoItem));
    mostrar({LBLMStDEV, CMBST_DEV}, le(Filtro::StatusDevolucao));
    FRACONTROLESAIDA->setVisible(le(Filtro::Controle) || le(Filtro::ProtocoloControle) || le(Filtro::SituacaoItem)
                                 || le(Filtro::StatusDevolucao));

    const bool pesquisa = l != Lista::Nenhuma;
    mostrarPagina(PESQUISAR, pesquisa);
    mostrarPagina(FATURAMENTO, le(Filtro::NrFat) || le(Filtro::Rmx) || le(Filtro::NrFiscal) || le(Filtro::ContaServico));
    mostrarPagina(SAIDA, le(Filtro::DocumentoProprio) || le(Filtro::DataDocumento) || le(Filtro::Controle)
                             || le(Filtro::ProtocoloControle) || le(Filtro::SituacaoItem));
    // The preset status of a report stays in view, as it stands.
    mostrarPagina(DETALHES, pesquisa && CMBSTATUS->count() > 0);
    // A step without a list tells what the screen offers instead.
    mostrarPagina(INFORMACAO, !pesquisa);
    TABGERAL->setCurrentIndex(pesquisa ? PESQUISAR : INFORMACAO);
}

std::optional<ui::Inconsistencia> FATLOG_FRMCSTESTREL_FATURAMENTO::consistirTempo()
{
    const auto falha = [this](const QString &texto, QWidget *foco) {
        ui::mostrarAviso(avisoAtencao(texto), this);
        return std::optional(ui::Inconsistencia::jaMostrada(foco));
    };
    const QString tipo = CMBDATA->currentText();
    if (!CMBFILTRO->currentText().isEmpty() && !tipo.isEmpty()) {
        const bool periodo = tipo == u"PERIODO";
        const QString vazia = periodo ? u"__/__/____"_s : mascaraVazia(tipo);
        if (tipo == u"DIA/ANO" && MSKDATA->texto() == vazia)
            return falha(u"FAVOR INFORMAR O DIA E O ANO A SER PESQUISADO"_s, MSKDATA);
        // A box partly typed never reaches the statement.
        const std::array<ui::CaixaMascara *, 2> caixas =
            periodo ? std::array{MSKDATAINICIO, MSKDATAFIM} : std::array<ui::CaixaMascara *, 2>{MSKDATA, nullptr};
        for (ui::CaixaMascara *c : caixas)
            if (c && !c->vazia() && !c->completa())
                return falha(kDataCorreta, c);
    }
    if (const std::optional<ui::Inconsistencia> f = CONSISTE_TEMPO(this))
        return f;
    if (!faturamento::lerTempo(entradasDatas()))
        return falha(kDataCorreta, tipo == u"PERIODO" ? MSKDATAINICIO : static_cast<QWidget *>(MSKDATA));
    return std::nullopt;
}

std::optional<ui::Inconsistencia> FATLOG_FRMCSTESTREL_FATURAMENTO::CONSISTE()
{
    if (CMBFILTRO->currentText() != u"NÃO FILTRAR" && !CMBDATA->currentText().isEmpty()) {
        std::optional<ui::Inconsistencia> f;
        guardar(p::CONSISTE_TEMPO, u"CONSISTE_TEMPO"_s, [this, &f] { f = consistirTempo(); });
        if (f)
            return f;
    }
    // The document dates are read whole or not at all.
    for (ui::CaixaMascara *c : {MSKDTDOCFISCAL, MSKDT_NFE})
        if (c->isVisibleTo(this) && !c->vazia() && !c->completa()) {
            ui::mostrarAviso(avisoAtencao(kDataCorreta), this);
            return ui::Inconsistencia::jaMostrada(c);
        }
    const bool parte = !PAINEL->parte.CRS.isEmpty();
    const bool documento = !TXTDOCFISCAL->text().isEmpty() || !TXTNFE->text().isEmpty();
    const bool tempo = !CMBDATA->currentText().isEmpty() || (!parte && !CMBFILTRO->currentText().isEmpty());
    if (documento || tempo)
        return std::nullopt;
    return ui::Inconsistencia{u"POR FAVOR INFORME O PERIODO PARA A BUSCAR DO REGISTRO"_s, nullptr, QString()};
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::BTPESQUISAR_Click()
{
    if (!consistir())
        return;
    ui::lembrarFiltrosDaPesquisa(this);
    switch (lista()) {
    case Lista::Pendentes: CARREGAR_GRIDDADOS_ARQRELFAT_PDTE(); break;
    case Lista::Detalhe: CARREGAR_GRIDDADOS(); break;
    case Lista::Fiscal: CARREGAR_GRIDFISCAL_FATURAMENTO(); break;
    case Lista::Faturados: CARREGAR_GRIDFAT(); break;
    case Lista::Nenhuma: break;
    }
    BTPESQUISAR->hide();
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::BtCancelar_Click()
{
    limparFiltros();
    reiniciarEm(ui::modo::INICIAR);
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::BTAJUDA_Click()
{
    ui::abrirAjudaSemTitulo(sessao(), this);
}

void FATLOG_FRMCSTESTREL_FATURAMENTO::ligarEventos()
{
    // The date block, each event under its own number; a new base, kind or date
    // withdraws the result.
    using V = Evento;
    const auto tag = [this](int n) { return etiqueta(p::DATAS + n); };
    ligarDatas({.etiquetas = {{V::CMBFILTRO_Click, tag(0)},
                              {V::CMBDATA_Click, tag(1)},
                              {V::LBLMFILTRAR_Click, tag(2)},
                              {V::LBLMSEL_Click, tag(3)},
                              {V::LBLMDATA_Click, tag(4)},
                              {V::LBLINICIO_Click, tag(5)},
                              {V::LBLFIM_Click, tag(6)},
                              {V::MSKDATA_KeyPress, tag(7)},
                              {V::MSKDATAINICIO_KeyPress, tag(8)},
                              {V::MSKDATAFIM_KeyPress, tag(9)},
                              {V::MSKDATA_LostFocus, tag(10)},
                              {V::MSKDATAINICIO_LostFocus, tag(11)},
                              {V::MSKDATAFIM_LostFocus, tag(12)}},
                .atualizar = [this] { ATUALIZAR_PESQUISA(); },
                .guarda = guardaDe(*this),
                // The cursor waits at the first free position of the box shown.
                .foco = Qt::TabFocusReason,
                .saidaData = SaidaData::SoDiaMesAno,
                .teclasDoBloco = true,
                // A date typed is another date choice: the listing repeats it over
                // the rows found under the date before.
                .digitarAtualiza = true});
    aoEscolher(CMBFILTRO, p::ATUALIZAR_PESQUISA, u"ATUALIZAR_PESQUISA"_s, [this] { ATUALIZAR_PESQUISA(); });
    // The grid's kind and the report's layout are chosen from their lists only.
    ui::eventos::semDigitacao(CMBGRID);
    ui::eventos::semDigitacao(CMBRELATORIO);
}

void abrirFatlogFrmCstEstRelFaturamento(const db::Sessao &sessao, ModoFaturamento modo, QWidget *pai)
{
    auto *tela = new FATLOG_FRMCSTESTREL_FATURAMENTO(sessao, palavraDoModo(modo), pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->iniciar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::relatorios
