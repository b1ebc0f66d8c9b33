// The finance query's modes: the identity an opener's title gives it, its lists,
// the panels each state and side shows, the layout options and the check before
// a search.

#include "reports/finance/financeiro_frmcstrelest_fin.h"

#include "core/db/leitura.h"
#include "core/records/documentacao.h"
#include "core/ui/avisos.h"
#include "core/ui/ajuda.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/preencher_combo.h"
#include "finance/registrations/operations/catalogo_opfi.h"
#include "parties/painel_parte.h"
#include "parties/registries/cadastro_razao_dados.h"
#include "reports/finance/cstrelest_interno.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace arv::relatorios {

using namespace cstrelest;
using financeiro::Lado;

namespace {

// The modes, as the opener's title chooses them.
struct ModoTela {
    QStringView titulo;
    qint32 prc;
    QStringView janela;
    QStringView dados;
};

constexpr ModoTela kModos[] = {
    {u"CONSULTAR DUPLICATA", FINANCEIRO_FRMCSTRELEST_FIN::PRC_CONSULTAR_DUPLICATA, u"Consultar Despesa/Duplicata",
     u"CONSULTAR DESPESA -DUPLICATA"},
    {u"RELATORIO DESPESA", FINANCEIRO_FRMCSTRELEST_FIN::PRC_RELATORIO_DESPESA, u"Relatorio Despesa/Duplicata",
     u"RELATORIO DE DESPESA"},
    {u"CONSULTAR FATURA", FINANCEIRO_FRMCSTRELEST_FIN::PRC_CONSULTAR_FATURA, u"Consultar Receita/Fatura",
     u"CONSULTAR RECEITA -FATURA"},
    {u"RELATORIO RECEITA", FINANCEIRO_FRMCSTRELEST_FIN::PRC_RELATORIO_RECEITA, u"Relatorio Receita/Fatura",
     u"RELATORIO DE RECEITA"},
    {u"ESTATISTICA", FINANCEIRO_FRMCSTRELEST_FIN::PRC_ESTATISTICA, u"Estatisticas Financeiras",
     u"ESTATISTICA FINANCEIRA"},
};

const QString kCabecalhoReceita =
    QStringLiteral("   NR RECEITA           NR FATURA        VALOR FATURA      EMISSÃO  VENCTO");
const QString kCabecalhoDespesa =
    QStringLiteral("  NR DESPESA        NR DUPLICATA   VALOR DUPLICATA   EMISSÃO  VENCTO");

// A caption that shows the query option in place of the dates: the shorter, the larger.
void mostrarTempo(QLabel *l, const QString &texto)
{
    l->setText(texto);
    QFont f = l->font();
    f.setPointSize(texto.size() < 10 ? 38 : texto.size() < 40 ? 20 : 24);
    f.setBold(true);
    l->setFont(f);
    l->show();
}

// A list filled by a flag of its side says so when no row carries the flag.
void avisarSeVazia(QComboBox *lista)
{
    if (lista->count() == 0)
        ui::mostrarAviso(db::avisoNaoLocalizado(), lista->window());
}

} // namespace

// ---- Mode ------------------------------------------------------------------------------------

bool FINANCEIRO_FRMCSTRELEST_FIN::modoConsulta() const
{
    return PRC == PRC_CONSULTAR_DUPLICATA || PRC == PRC_CONSULTAR_FATURA;
}

bool FINANCEIRO_FRMCSTRELEST_FIN::modoRelatorioReceita() const
{
    return PRC == PRC_RELATORIO_RECEITA && (PSE == PSE_PENDENCIA || PSE == PSE_FATURA_SEL);
}

bool FINANCEIRO_FRMCSTRELEST_FIN::modoRelatorio() const
{
    return PRC == PRC_RELATORIO_DESPESA || PRC == PRC_RELATORIO_RECEITA;
}

std::optional<Lado> FINANCEIRO_FRMCSTRELEST_FIN::ladoDoModo() const
{
    if (PRC == PRC_CONSULTAR_DUPLICATA || PRC == PRC_RELATORIO_DESPESA)
        return Lado::Pagar;
    if (PRC == PRC_CONSULTAR_FATURA || PRC == PRC_RELATORIO_RECEITA)
        return Lado::Receber;
    return std::nullopt;
}

std::optional<Lado> FINANCEIRO_FRMCSTRELEST_FIN::ladoAtual() const
{
    return financeiro::ladoDoTipo(LBLTIPO);
}

void FINANCEIRO_FRMCSTRELEST_FIN::IDENTIFICAR_FORMULARIO()
{
    for (const ModoTela &m : kModos) {
        if (LBLOUTROFORM != m.titulo)
            continue;
        PRC = m.prc;
        setWindowTitle(m.janela.toString());
        LBLMDADOS->setText(m.dados.toString());
    }
    // A title outside the table leaves the screen without a mode: no steps to choose.
    LBLSELECAO = db::OBTER_NOME_PROCEDIMENTO_PRC(PRC.value_or(0));
    if (PRC)
        preencherAcoes();
}

void FINANCEIRO_FRMCSTRELEST_FIN::LIMPAR_CAMPOS()
{
    for (QComboBox *c : {CMBCENTRO_CUSTO, CMBDATA, CMBNOME_GASTO, CMBNOME_DESPCOD, CMBNOME_CCSP, CMBNOME_ARRECADACAO,
                         CMBNOME_RECCOD, CMBMODELO_NFFATURA, CMBSTATUS, CMBPAGAMENTO, CMBTIPO_FAT, CMBTIPO_OPFI,
                         CMBFORMA_OPFI, CMBOPERACAO_FINANCEIRA, CMBNOME_CONTA, CMBEMPRESA})
        c->setCurrentIndex(-1);
    CMBTIPO_CTRLS->setCurrentIndex(-1);
    CMBTIPO_CTRLS->setEditText(QString());
    PAINEL->limpar();
    // The billing and protocol numbers are not among these: they keep what was typed.
    for (QLineEdit *t : {TXTvPago, TXTvDuplFat, TXTNR_CTRLS, TXTNR_DESPREC, TXTNR_DUPLFAT, TXTNR_NFFAT})
        t->clear();
    for (QLabel *l : {LBLTOTAL, LBLABERTO, LBLPAGO})
        l->clear();
    MSKDT_NFFAT->setText(kDataVazia);
    LBLcREL.reset();
    // No code outlives its list: the payment means and the account go with them.
    limparCodigos();
}

void FINANCEIRO_FRMCSTRELEST_FIN::limparCodigos()
{
    tOpfi_.reset();
    fOpfi_.reset();
    opfi_.reset();
    esquecerConta();
}

// ---- Lists ---------------------------------------------------------------------------------------

void FINANCEIRO_FRMCSTRELEST_FIN::CARREGAR_COMBO()
{
    if (LBLPROCESSO == modo::INFORMAR) {
        if (modoConsulta()) {
            CMBOPCAO_PESQUISA->clear();
            CMBOPCAO_PESQUISA->addItems({QStringLiteral("TUDO"), QStringLiteral("VENCENDO"),
                                         QStringLiteral("VENCENDO + VENCIDAS"), QStringLiteral("VENCENDO + A VENCER"),
                                         QStringLiteral("A VENCER"), QStringLiteral("VENCIDAS"), QStringLiteral("DCC")});
            CMBOPCAO_PESQUISA->setCurrentText(QStringLiteral("TUDO"));
        } else if (modoRelatorio()) {
            // A step without reports offers none: its filters wait for one to be chosen.
            ui::PREENCHER_COMBO_RELATORIO(CMBNOME_RELATORIO, QString::number(PSE.value_or(0)));
        }
        return;
    }
    if (LBLPROCESSO != modo::CONSULTAR && LBLPROCESSO != modo::RELATORIO)
        return;

    const std::optional<Lado> lado = ladoDoModo();
    LBLTIPO = lado ? financeiro::tipoDoLado(*lado) : QString();
    limparCodigos();
    preencherComCodigos(CMBMODELO_NFFATURA,
              partes::itensComCodigo(QStringLiteral("fiscalztr_modelodocfiscal_fatura"), QStringLiteral("MODELO_NFFATURA"),
                                     QStringLiteral("mDFat")));
    // The party types of the side; the receivables start on their clients.
    PAINEL->limpar();
    ui::PREENCHER_COMBO_FILTRO_TEXTO(PAINEL->CMBTIPORAZAO, QStringLiteral("SIS_RS_IDTIPO"), QStringLiteral("TIPO_RS"),
                                     lado == Lado::Receber ? QStringLiteral("P_LR") : QStringLiteral("P_LD"),
                                     QStringLiteral("S"));
    PAINEL->CMBTIPORAZAO->setCurrentIndex(-1);
    if (lado == Lado::Receber) {
        PAINEL->CMBTIPORAZAO->setCurrentText(QStringLiteral("CLIENTE"));
        if (PAINEL->CMBTIPORAZAO->currentText() == u"CLIENTE")
            PAINEL->CMBTIPORAZAO_Click();
    }
    preencherComCodigos(CMBEMPRESA, partes::itensComCodigo(QStringLiteral("SIS_RS_EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                                 QStringLiteral("CRS")));
    CMBEMPRESA->addItem(QStringLiteral("TODAS"));
    CMBEMPRESA->setCurrentText(QStringLiteral("TODAS"));
    preencherComCodigos(CMBCENTRO_CUSTO, partes::itensComCodigo(QStringLiteral("adm_estatistica_centrocusto"),
                                                      QStringLiteral("CENTRO_CUSTO"), QStringLiteral("CCC")));
    // The account is only ever a current account.
    CMBTIPO_CONTA->clear();
    CMBTIPO_CONTA->addItem(QStringLiteral("CONTA CORRENTE"));
    CMBTIPO_CONTA->setCurrentIndex(0);
    CMBTIPO_CONTA->setEnabled(false);
    guardar(QStringLiteral("F-518-05090"), QStringLiteral("CMBTIPO_CONTA_Click"), [this] { CMBTIPO_CONTA_Click(); });
    carregarListasDoLado();
}

void FINANCEIRO_FRMCSTRELEST_FIN::carregarListasDoLado()
{
    const std::optional<Lado> lado = ladoAtual();
    if (!lado)
        return;
    const bool receber = *lado == Lado::Receber;
    const cadastros::Lado catalogo = receber ? cadastros::Lado::Receita : cadastros::Lado::Despesa;
    // The payment list offers the side's operations; the cascade starts at its types.
    preencherComCodigos(CMBPAGAMENTO, cadastros::itensOperacoesComFlags({receber ? QStringLiteral("SELR") : QStringLiteral("SELD")}));
    preencherComCodigos(CMBTIPO_OPFI, cadastros::itensTiposDoLado(catalogo));
    avisarSeVazia(CMBTIPO_OPFI);
    CMBFORMA_OPFI->clear();
    CMBOPERACAO_FINANCEIRA->clear();
    CMBFORMA_OPFI->setEnabled(true);
    CMBOPERACAO_FINANCEIRA->setEnabled(true);
    tOpfi_.reset();
    fOpfi_.reset();
    opfi_.reset();

    LBLMSPS->setText(receber ? QStringLiteral("STATUS PROCESSO ARVENTIS-STATUS DA FATURA")
                             : QStringLiteral("STATUS PROCESSO ARVENTIS-STATUS DA DUPLICATA"));
    preencherComCodigos(CMBSTATUS, financeiro::statusDoLado(*lado));
    preencherComCodigos(CMBNOME_CCSP, financeiro::estatisticasDoLado(*lado));
    // Only the receivables read the codes by their flag; the payables take them all.
    if (receber)
        avisarSeVazia(CMBNOME_CCSP);
    CHKAGRP_CCSP->show();
    auto lista = [](const char *tabela, const char *nome, const char *codigo) {
        return partes::itensComCodigo(QString::fromLatin1(tabela), QString::fromLatin1(nome), QString::fromLatin1(codigo));
    };
    if (receber) {
        preencherComCodigos(CMBNOME_ARRECADACAO, lista("finztr_receita_arrecadacao", "NOME_ARRECADACAO", "CAR"));
        preencherComCodigos(CMBNOME_RECCOD, lista("finztr_receita_reccod", "NOME_RECCOD", "cCR"));
        preencherComCodigos(CMBTIPO_FAT, lista("fatlog_fatfiscal_idtipo", "TIPO_FATURAMENTO", "IDtFAT"));
        preencherComCodigos(CMBTIPO_CTRLS, lista("derec_ctrls_idtipo", "TIPO_CTRLS", "IDtCTRLS"));
        // Shown, not chosen: the kind narrows a search only when picked.
        CMBTIPO_CTRLS->setEditText(QStringLiteral("CM-COLETA MATERIAL"));
    } else {
        preencherComCodigos(CMBNOME_GASTO, lista("finztr_despesa_gasto", "NOME_GASTO", "cGD"));
        preencherComCodigos(CMBNOME_DESPCOD, lista("adm_estatistica_despesa_despcod", "NOME_DESPCOD", "TPD"));
    }
    // The other side's lists stay empty: their codes never reach a search of this side.
    const std::vector<QComboBox *> outros = receber ? std::vector<QComboBox *>{CMBNOME_GASTO, CMBNOME_DESPCOD}
                                                    : std::vector<QComboBox *>{CMBNOME_ARRECADACAO, CMBNOME_RECCOD,
                                                                               CMBTIPO_FAT, CMBTIPO_CTRLS};
    for (QComboBox *c : outros)
        c->clear();
}

// ---- Panels ------------------------------------------------------------------------------------

void FINANCEIRO_FRMCSTRELEST_FIN::MOSTRAR_BOTOES()
{
    // Laid out with the panels: the layout option shows the search where it applies.
}

void FINANCEIRO_FRMCSTRELEST_FIN::MOSTRAR_OBJETOS()
{
    for (QPushButton *b : {BTCANCELAR, BTPESQUISAR, BtImp, BTSAIR, BTEXCEL})
        b->hide();
    BTSAIR->show();
    BTCANCELAR->setVisible(LBLPROCESSO != modo::INICIAR);

    FRAOPCAO->hide();
    CMBOPCAO_PESQUISA->hide();
    CMBNOME_RELATORIO->hide();
    TABGERAL->hide();
    for (int i = 0; i < TABGERAL->count(); ++i)
        TABGERAL->setTabVisible(i, false);
    for (QWidget *w : std::initializer_list<QWidget *>{FRAFAT, FRACONTA_MOVIMENTO, FRACONTA_MOVIMENTO_CORRENTE,
                                                       FRAESTATISTICA_DESPESA, FRAESTATISTICA_RECEITA, FRACONTROLE_SAIDA,
                                                       FRAAGRUPAMENTO, FRARESULTADO})
        w->hide();

    if (LBLPROCESSO == modo::INICIAR) {
        FRAOPCAO->show();
        QPalette p = LBLAJUDA->palette();
        p.setColor(QPalette::Window, QColor(0, 255, 255));
        LBLAJUDA->setPalette(p);
        QFont f = LBLAJUDA->font();
        f.setPointSize(10);
        LBLAJUDA->setFont(f);
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES DE CONSULTA"));
        CMBSEL->setEnabled(true);
        TABGERAL->show();
        TABGERAL->setTabVisible(INFORMACAO, true);
        TABGERAL->setCurrentIndex(INFORMACAO);
        return;
    }
    FRAOPCAO->show();
    if (LBLPROCESSO == modo::INFORMAR) {
        if (modoConsulta()) {
            CMBOPCAO_PESQUISA->show();
            CMBOPCAO_PESQUISA_Click();
            // A query goes straight on to its filters.
            reiniciarEm(modo::CONSULTAR);
        } else if (modoRelatorio()) {
            CMBNOME_RELATORIO->show();
            TABGERAL->show();
            TABGERAL->setTabVisible(INFORMACAO, true);
            TABGERAL->setCurrentIndex(INFORMACAO);
        }
        return;
    }
    if (LBLPROCESSO != modo::CONSULTAR && LBLPROCESSO != modo::RELATORIO)
        return;

    const bool consulta = LBLPROCESSO == modo::CONSULTAR;
    CMBOPCAO_PESQUISA->setVisible(consulta);
    CMBNOME_RELATORIO->setVisible(!consulta);
    for (QWidget *w : std::initializer_list<QWidget *>{LBLMRELATORIO, CMBRELATORIO, OPTANALITICO, OPTSINTETICO})
        w->setVisible(!consulta);
    TABGERAL->show();
    for (int aba : {PESQUISAR, ARQUIVO, OPFI, ESTATISTICA})
        TABGERAL->setTabVisible(aba, true);
    FRAPESQUISA->setEnabled(true);
    PAINEL->FRARAZAO->show();
    PAINEL->FRAMOSTRARRS->hide();
    mostrarPaineisDoLado();
    OPTANALITICO_Click();
    // The payables query lists bills only: its side does not change.
    const bool despesa = PRC == PRC_CONSULTAR_DUPLICATA && PSE == PSE_DESPESA;
    OPTNFFATURA->setEnabled(!despesa);
    OPTNFDUPLICATA->setEnabled(!despesa);
    // The paid filters' tab and frames wait for a click on a status box, whatever
    // "Pagas" still holds.
    TABGERAL->setCurrentIndex(PESQUISAR);
}

void FINANCEIRO_FRMCSTRELEST_FIN::mostrarPaineisDoLado()
{
    const std::optional<Lado> lado = ladoAtual();
    if (!lado)
        return;
    const bool receber = *lado == Lado::Receber;
    FRATITULO->setTitle(receber ? QStringLiteral("Detalhes da Receita/Fatura") : QStringLiteral("Detalhes da Despesa/Duplicata"));
    LBLMDESPREC->setText(receber ? kCabecalhoReceita : kCabecalhoDespesa);
    alinharCabecalho();
    FRAEMPRESA->setTitle(receber ? QStringLiteral("Receita") : QStringLiteral("Despesa"));
    FRAFAT->setVisible(receber);
    FRAESTATISTICA_DESPESA->setVisible(!receber);
    FRAESTATISTICA_RECEITA->setVisible(receber);
    FRACONTROLE_SAIDA->setVisible(receber);
    // The payables' detail frame has nothing the search reads: their tab stays away.
    TABGERAL->setTabVisible(DETALHES, receber);
}

// ---- Layout options -------------------------------------------------------------------------

void FINANCEIRO_FRMCSTRELEST_FIN::OPTANALITICO_Click()
{
    ATUALIZAR_PESQUISA();
    OPTSINTETICO->setChecked(false);
    OPTANALITICO->setChecked(true);
    TABGERAL->setTabVisible(SINTETICO, false);
    FRAAGRUPAMENTO->hide();
    if (modoConsulta()) {
        CMBGRID->clear();
        CMBGRID->addItems({QStringLiteral("NORMAL"), QStringLiteral("DETALHADA")});
        CMBGRID->setCurrentText(QStringLiteral("NORMAL"));
        if (CMBOPCAO_PESQUISA->currentText() != u"TUDO") {
            FRADATAS->hide();
            mostrarTempo(LBLTEMPO, CMBOPCAO_PESQUISA->currentText());
        } else {
            FRADATAS->show();
            LBLTEMPO->hide();
            // The search waits for a kind of date.
            BTPESQUISAR->hide();
            CMBFILTRO->clear();
            carregarColunasData();
            CMBFILTRO->setCurrentText(QStringLiteral("Data Vencto"));
            CMBFILTRO_Click();
        }
        CMBORDENAR->clear();
        if (PRC == PRC_CONSULTAR_DUPLICATA && PSE == PSE_DUPLICATA)
            CMBORDENAR->addItem(QStringLiteral("Nr Duplicata"));
        else if (PRC == PRC_CONSULTAR_DUPLICATA && PSE == PSE_DESPESA)
            CMBORDENAR->addItem(QStringLiteral("Nr Despesa"));
        else if (PRC == PRC_CONSULTAR_FATURA && PSE == PSE_FATURA)
            CMBORDENAR->addItem(QStringLiteral("Nr Fatura"));
        else if (PRC == PRC_CONSULTAR_FATURA && PSE == 6410)
            CMBORDENAR->addItem(QStringLiteral("Nr Receita"));
        CMBORDENAR->addItems({QStringLiteral("Nr da NF Fatura"), QStringLiteral("Razão Social"),
                              QStringLiteral("Data de Emissão"), QStringLiteral("Data de Vencto")});
        CMBORDENAR->setCurrentText(QStringLiteral("Data de Vencto"));
    } else if (PRC == PRC_RELATORIO_DESPESA) {
        carregarListasDoRelatorio();
    } else if (modoRelatorioReceita()) {
        // The dates, kinds and orders the receivables report's statements read: the
        // invoice selection reads no forecast date, so it offers none.
        CMBFILTRO->clear();
        CMBFILTRO->addItems(financeiro::colunasDataRelatorio(PSE != PSE_FATURA_SEL));
        CMBFILTRO->setCurrentIndex(-1);
        // No field and no kind: the boxes of the last kind go too, or they would show
        // a date the report no longer reads.
        CMBDATA->clear();
        esconderCaixasData();
        CMBORDENAR->clear();
        CMBORDENAR->addItems(financeiro::ordensSelecao());
        CMBORDENAR->setCurrentText(QStringLiteral("NR FATURA"));
    }
}

void FINANCEIRO_FRMCSTRELEST_FIN::carregarListasDoRelatorio()
{
    CMBFILTRO->clear();
    CMBFILTRO->addItems({QStringLiteral("Data Emissão"), QStringLiteral("NF ENTRADA")});
    CMBFILTRO->setCurrentText(QStringLiteral("Data Emissão"));
    CMBFILTRO_Click();
    CMBGRID->clear();
    CMBGRID->addItem(QStringLiteral("NORMAL"));
    CMBGRID->setCurrentIndex(0);
    CMBRELATORIO->clear();
    CMBRELATORIO->addItem(QStringLiteral("PADRÃO"));
    if (LBLcREL == 48)
        CMBRELATORIO->addItem(QStringLiteral("SAIDA"));
    CMBRELATORIO->setCurrentIndex(0);
    CMBORDENAR->clear();
    if (LBLcREL == 46 || LBLcREL == 48)
        CMBORDENAR->addItems({QStringLiteral("PRODUTO"), QStringLiteral("TEMPO"), QStringLiteral("DT ENTRADA"),
                              QStringLiteral("STATUS"), QStringLiteral("DT EMISSÃO"), QStringLiteral("RAZÃO SOCIAL")});
    CMBORDENAR->setCurrentText(QStringLiteral("TEMPO"));
}

void FINANCEIRO_FRMCSTRELEST_FIN::OPTSINTETICO_Click()
{
    OPTSINTETICO->setChecked(true);
    OPTANALITICO->setChecked(false);
    TABGERAL->setTabVisible(SINTETICO, true);
    FRAAGRUPAMENTO->show();
    if (PSE != 2804)
        return;
    carregarListasDoRelatorio();
    CHKAGRP_NFFAT->hide();
    CHKAGRP_NFS->hide();
    TABGERAL->setCurrentIndex(SINTETICO);
}

void FINANCEIRO_FRMCSTRELEST_FIN::carregarColunasData()
{
    const std::optional<Lado> lado = ladoAtual();
    const QString atual = CMBFILTRO->currentText();
    CMBFILTRO->clear();
    for (financeiro::ColunaData c : financeiro::colunasDoLado(lado.value_or(Lado::Pagar)))
        CMBFILTRO->addItem(financeiro::textoColunaData(c));
    CMBFILTRO->setCurrentIndex(-1);
    if (!atual.isEmpty())
        CMBFILTRO->setCurrentText(atual);
}

void FINANCEIRO_FRMCSTRELEST_FIN::CMBOPCAO_PESQUISA_Click()
{
    const QString opcao = CMBOPCAO_PESQUISA->currentText();
    if (opcao.isEmpty())
        return;
    FRADATAS->hide();
    LBLTEMPO->hide();
    if (opcao == u"TUDO")
        FRADATAS->show();
    else
        mostrarTempo(LBLTEMPO, opcao);
    ATUALIZAR_PESQUISA();
}

void FINANCEIRO_FRMCSTRELEST_FIN::CMBNOME_RELATORIO_Click()
{
    const QString nome = CMBNOME_RELATORIO->currentText();
    if (nome.isEmpty())
        return;
    LBLcREL = db::OBTER_CODIGO_RELATORIO(nome);
    reiniciarEm(modo::RELATORIO);
}

// ---- The check before a search ------------------------------------------------------------------

std::optional<ui::Inconsistencia> FINANCEIRO_FRMCSTRELEST_FIN::CONSISTE()
{
    // Every due window bounds the search; "TUDO" needs a whole date filter.
    if (CMBOPCAO_PESQUISA->currentText() != u"TUDO" || !modoConsulta())
        return std::nullopt;
    if (!CMBFILTRO->currentText().isEmpty() && CMBDATA->currentText().isEmpty())
        return ui::Inconsistencia{QStringLiteral("FAVOR INFORMAR A OPÇÃO DE FILTRO DA DATA A SER UTILIZADA NA PESQUISA"),
                                  CMBDATA, kTituloAtencao};
    // An untouched box is asked for by its kind's message, a day of a year as a day
    // and month are. Only a missing column, kind or bound of a period takes the
    // focus: a single date's box does not.
    std::optional<ui::Inconsistencia> falha = CONSISTE_TEMPO(this);
    if (falha && falha->controle != CMBFILTRO && CMBDATA->currentText() != u"PERIODO")
        falha->controle = nullptr;
    return falha;
}

void FINANCEIRO_FRMCSTRELEST_FIN::BTAJUDA_Click()
{
    // Nothing of this screen is handed to the help window: it names the area
    // of the last title handed over, as from the main menu.
    ui::abrirAjudaSemTitulo(sessao(), this);
}

} // namespace arv::relatorios
