// The posting screen: its controls and their names, the action strip, the tab
// pages and buttons put together, and the helpers its other files share. Each
// page's layout and each concern's handlers are in the lancto_*.cpp files.

#include "finance/postings/posting/financeiro_frmarquivo_lancto_opfi.h"

#include "core/ui/ajuda.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/navegador.h"
#include "core/ui/quadro_busca.h"
#include "finance/ledger/pagamento_composto.h"
#include "finance/postings/posting/grade_pagamento_composto.h"
#include "finance/postings/posting/lancto_interno.h"
#include "parties/pesquisa_partes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QPointer>
#include <QFocusEvent>

namespace arv::lancamentos {

namespace {

template <typename T>
T *criar(QWidget *pai, const char *nome)
{
    return ui::nomeado(new T(pai), nome);
}

// Runs a rule on every key pressed in a control; the rule answers true to drop the key.
class RegraTecla final : public QObject {
public:
    using Regra = std::function<bool(QKeyEvent *)>;
    RegraTecla(QWidget *controle, Regra regra) : QObject(controle), regra_(std::move(regra))
    {
        controle->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        return regra_(static_cast<QKeyEvent *>(e));
    }

private:
    Regra regra_;
};

// Runs an action when a control loses the focus.
class AoSair final : public QObject {
public:
    AoSair(QWidget *controle, std::function<void()> acao) : QObject(controle), acao_(std::move(acao))
    {
        controle->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::FocusOut)
            return false;
        // Another window taking the focus (a message box, a list opening) is no leaving.
        const auto motivo = static_cast<QFocusEvent *>(e)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
            acao_();
        return false;
    }

private:
    std::function<void()> acao_;
};

} // namespace

namespace lancto_tela {

QLabel *legenda(const QString &texto, QWidget *pai)
{
    auto *l = new QLabel(texto, pai);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

void comoValor(QLabel *l, int largura)
{
    l->setFrameShape(QFrame::StyledPanel);
    l->setFrameShadow(QFrame::Sunken);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setMinimumHeight(22);
    if (largura > 0)
        l->setMinimumWidth(largura);
}

void comoLink(QLabel *l, const QString &texto)
{
    l->setText(QStringLiteral("<a href=\"#\">") + texto.toHtmlEscaped() + QStringLiteral("</a>"));
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
}

int codigoTecla(const QKeyEvent *k)
{
    if (k->key() == Qt::Key_Backspace)
        return 8;
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
        return 13;
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return 0;
    const QString t = k->text();
    return t.isEmpty() || !t.at(0).isPrint() ? 0 : t.at(0).unicode();
}

void instalarRegraTecla(QWidget *controle, std::function<bool(QKeyEvent *)> regra)
{
    new RegraTecla(controle, std::move(regra));
}

QObject *instalarAoSair(QWidget *controle, std::function<void()> acao)
{
    return new AoSair(controle, std::move(acao));
}

} // namespace lancto_tela

using namespace lancto_tela;

FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::FINANCEIRO_FRMARQUIVO_LANCTO_OPFI(const db::Sessao &sessao,
                                                                     const QString &moedaPadrao,
                                                                     const AberturaLancamento &abertura,
                                                                     QWidget *pai)
    : Tela(QLatin1Char('F'), 434, sessao, pai),
      BlocoDatas(this, {.legendasLink = true, .anoEPeriodo = true}),
      FRAOPCAO(criar<QGroupBox>(this, "FRAOPCAO")),
      LBLOPERACAO(criar<QLabel>(this, "LBLOPERACAO")),
      LBLAJUDA(criar<QLabel>(this, "LBLAJUDA")),
      FRASTATUS(criar<QFrame>(this, "FRASTATUS")),
      LBLSELECIONADO(criar<QLabel>(this, "LBLSELECIONADO")),
      LBLSTATUS_RAZAO(criar<QLabel>(this, "LBLSTATUS_RAZAO")),
      LBLSTATUS_LANCAMENTO(criar<QLabel>(this, "LBLSTATUS_LANCAMENTO")),
      LBLSTATUS_ESTATISTICA(criar<QLabel>(this, "LBLSTATUS_ESTATISTICA")),
      LBLSTATUS_DOCUMENTO(criar<QLabel>(this, "LBLSTATUS_DOCUMENTO")),
      LBLSTATUS_PAGAMENTO(criar<QLabel>(this, "LBLSTATUS_PAGAMENTO")),
      TABGERAL(criar<QTabWidget>(this, "TABGERAL")),
      FRARAZAO_SOCIAL(criar<QGroupBox>(this, "FRARAZAO_SOCIAL")),
      LBLRAZAO_SOCIAL(criar<QLabel>(this, "LBLRAZAO_SOCIAL")),
      FRAOPCSTRAZAO(criar<QGroupBox>(this, "FRAOPCSTRAZAO")),
      OPTPESQ_NOME(criar<QRadioButton>(this, "OPTPESQ_NOME")),
      LBLMTIPO(criar<QLabel>(this, "LBLMTIPO")),
      CMBTIPO_RS(criar<QComboBox>(this, "CMBTIPO_RS")),
      FRACC(criar<QGroupBox>(this, "FRACC")),
      OPTFISICA(criar<QRadioButton>(this, "OPTFISICA")),
      OPTJURIDICA(criar<QRadioButton>(this, "OPTJURIDICA")),
      PESQUISA_RAZAO(criar<partes::PesquisaPartes>(this, "PESQUISA_RAZAO")),
      FRAGRID(PESQUISA_RAZAO->FRAGRID),
      TXTPESQUISA(PESQUISA_RAZAO->FRAGRID->TXTPESQUISA),
      OPTQQPARTE(PESQUISA_RAZAO->FRAGRID->OPTQQPARTE),
      OPTCOMECA(PESQUISA_RAZAO->FRAGRID->OPTCOMECA),
      OPTFIM(PESQUISA_RAZAO->FRAGRID->OPTFIM),
      LBLMNOMECLIENTE(ui::nomeado(PESQUISA_RAZAO->FRAGRID->LBLMNOME, "LBLMNOMECLIENTE")),
      LBLLIMPARPESQUISA(PESQUISA_RAZAO->FRAGRID->LBLLIMPARPESQUISA),
      GRIDRAZAO(ui::nomeado(PESQUISA_RAZAO->GRIDDADOS, "GRIDRAZAO")),
      FRAGRID_CONTA(ui::nomeado(new ui::QuadroBusca(QStringLiteral("CONTA"),
                                                    ui::QuadroBusca::Alternavel | ui::QuadroBusca::Limpar, this),
                                "FRAGRID_CONTA")),
      GRIDCONTA(criar<ui::Grade>(this, "GRIDCONTA")),
      FRALANCAMENTO(criar<QGroupBox>(this, "FRALANCAMENTO")),
      LBLMLACTO(criar<QLabel>(this, "LBLMLACTO")),
      LBLnLDespREC(criar<QLabel>(this, "LBLnLDespREC")),
      LBLFC_DT_HR_EM(criar<QLabel>(this, "LBLFC_DT_HR_EM")),
      LBLTIPO_RS(criar<QLabel>(this, "LBLTIPO_RS")),
      LBLRAZAO_SOCIAL_SEL(criar<QLabel>(this, "LBLRAZAO_SOCIAL_SEL")),
      LBLMTIPO_RECDESP(criar<QLabel>(this, "LBLMTIPO_RECDESP")),
      CMBTIPO_RECDESP(criar<QComboBox>(this, "CMBTIPO_RECDESP")),
      LBLMVALOR(criar<QLabel>(this, "LBLMVALOR")),
      TXTvValor(criar<QLineEdit>(this, "TXTvValor")),
      LBLSIGLA(criar<QLabel>(this, "LBLSIGLA")),
      CMBMOEDA_ORIGINAL(criar<QComboBox>(this, "CMBMOEDA_ORIGINAL")),
      LBLCFMO(criar<QLabel>(this, "LBLCFMO")),
      MSKDT_DESPREC(criar<ui::CaixaMascara>(this, "MSKDT_DESPREC")),
      FRAESTATISTICA(criar<QGroupBox>(this, "FRAESTATISTICA")),
      CMBCCSP(criar<QComboBox>(this, "CMBCCSP")),
      LBLCCC(criar<QLabel>(this, "LBLCCC")),
      LBLCENTRO_CUSTO(criar<QLabel>(this, "LBLCENTRO_CUSTO")),
      FRAESTATISTICA_DESPESA(criar<QGroupBox>(this, "FRAESTATISTICA_DESPESA")),
      LBLTPD(criar<QLabel>(this, "LBLTPD")),
      LBLNOME_DESPCOD(criar<QLabel>(this, "LBLNOME_DESPCOD")),
      LBLcGD(criar<QLabel>(this, "LBLcGD")),
      LBLNOME_GASTO(criar<QLabel>(this, "LBLNOME_GASTO")),
      LBLGRD(criar<QLabel>(this, "LBLGRD")),
      LBLGRUPO_DESPESA(criar<QLabel>(this, "LBLGRUPO_DESPESA")),
      FRAESTATISTICA_RECEITA(criar<QGroupBox>(this, "FRAESTATISTICA_RECEITA")),
      LBLcCR(criar<QLabel>(this, "LBLcCR")),
      LBLNOME_RECCOD(criar<QLabel>(this, "LBLNOME_RECCOD")),
      LBLCAR(criar<QLabel>(this, "LBLCAR")),
      LBLNOME_ARRECADACAO(criar<QLabel>(this, "LBLNOME_ARRECADACAO")),
      FRADOCUMENTO(criar<QGroupBox>(this, "FRADOCUMENTO")),
      TXTDOCUMENTO(criar<QLineEdit>(this, "TXTDOCUMENTO")),
      TXTOBSERVACAO(criar<QLineEdit>(this, "TXTOBSERVACAO")),
      LBLNRCTRL(criar<QLabel>(this, "LBLNRCTRL")),
      FRADOCUMENTO_SEL(criar<QGroupBox>(this, "FRADOCUMENTO_SEL")),
      TXTNR_DF(criar<QLineEdit>(this, "TXTNR_DF")),
      CMBMODELOFISCAL(criar<QComboBox>(this, "CMBMODELOFISCAL")),
      MSKDT_DF(criar<ui::CaixaMascara>(this, "MSKDT_DF")),
      FRADOCUMENTO_SEL_SERVICO(criar<QGroupBox>(this, "FRADOCUMENTO_SEL_SERVICO")),
      CMBNATUREZANFSE(criar<QComboBox>(this, "CMBNATUREZANFSE")),
      TXTDESCRICAO_SERVICO(criar<QLineEdit>(this, "TXTDESCRICAO_SERVICO")),
      BTNFSe(criar<QPushButton>(this, "BTNFSe")),
      FRAESTORNAR(criar<QGroupBox>(this, "FRAESTORNAR")),
      CMBJUSTIFICATIVA(criar<QComboBox>(this, "CMBJUSTIFICATIVA")),
      TXTJUSTIFICATIVA(criar<QLineEdit>(this, "TXTJUSTIFICATIVA")),
      LBLTIPODEESTORNO(criar<QLabel>(this, "LBLTIPODEESTORNO")),
      LBLMSGESTORNO(criar<QLabel>(this, "LBLMSGESTORNO")),
      CHKESTORNO(criar<QCheckBox>(this, "CHKESTORNO")),
      FRAOPFI(criar<QGroupBox>(this, "FRAOPFI")),
      CMBMODELO_PAGTO(criar<QComboBox>(this, "CMBMODELO_PAGTO")),
      TXTVALOR(criar<QLineEdit>(this, "TXTVALOR")),
      LBLvTOTAL(criar<QLabel>(this, "LBLvTOTAL")),
      LBLvLANCADO(criar<QLabel>(this, "LBLvLANCADO")),
      LBLvAberto(criar<QLabel>(this, "LBLvAberto")),
      LBLMTIPO_OPFI(criar<QLabel>(this, "LBLMTIPO_OPFI")),
      CMBTIPO_OPFI(criar<QComboBox>(this, "CMBTIPO_OPFI")),
      CMBFORMA_OPFI(criar<QComboBox>(this, "CMBFORMA_OPFI")),
      CMBOPERACAO_FINANCEIRA(criar<QComboBox>(this, "CMBOPERACAO_FINANCEIRA")),
      FRAOPFI_VENCTO(criar<QGroupBox>(this, "FRAOPFI_VENCTO")),
      MSKDT_VCTO(criar<ui::CaixaMascara>(this, "MSKDT_VCTO")),
      FRAOPFI_PARCELA(criar<QGroupBox>(this, "FRAOPFI_PARCELA")),
      CMBPARCELA(criar<QComboBox>(this, "CMBPARCELA")),
      CMBPRAZO_OPFI(criar<QComboBox>(this, "CMBPRAZO_OPFI")),
      FRAOPFI_BOLETO(criar<QGroupBox>(this, "FRAOPFI_BOLETO")),
      TXTCODBARRA(criar<QLineEdit>(this, "TXTCODBARRA")),
      FRAOPFI_CtaCartao(criar<QGroupBox>(this, "FRAOPFI_CtaCartao")),
      CMBADMINISTRADORA(criar<QComboBox>(this, "CMBADMINISTRADORA")),
      TXTNRORPAG(criar<QLineEdit>(this, "TXTNRORPAG")),
      FRAOPFI_CtaCC(criar<QGroupBox>(this, "FRAOPFI_CtaCC")),
      FRACONTA_MOVIMENTO(criar<QGroupBox>(this, "FRACONTA_MOVIMENTO")),
      CMBTIPO_CONTA(criar<QComboBox>(this, "CMBTIPO_CONTA")),
      OPTCCATIVA(criar<QRadioButton>(this, "OPTCCATIVA")),
      OPTCCENCERRADA(criar<QRadioButton>(this, "OPTCCENCERRADA")),
      OPTCCTODAS(criar<QRadioButton>(this, "OPTCCTODAS")),
      CMBNOME_CONTA(criar<QComboBox>(this, "CMBNOME_CONTA")),
      FRACONTA_MOVIMENTO_CORRENTE(criar<QGroupBox>(this, "FRACONTA_MOVIMENTO_CORRENTE")),
      LBLNOMECTA_CORRENTE(criar<QLabel>(this, "LBLNOMECTA_CORRENTE")),
      LBLAGENCIA(criar<QLabel>(this, "LBLAGENCIA")),
      LBLFANTASIABCO(criar<QLabel>(this, "LBLFANTASIABCO")),
      LBLMTARIFA_TED(criar<QLabel>(this, "LBLMTARIFA_TED")),
      LBLTARIFA_TED(criar<QLabel>(this, "LBLTARIFA_TED")),
      LBLMDOCCONTA(criar<QLabel>(this, "LBLMDOCCONTA")),
      TXTNRDOCBANCARIO(criar<QLineEdit>(this, "TXTNRDOCBANCARIO")),
      FRATELAPAG(criar<QGroupBox>(this, "FRATELAPAG")),
      OPTPAGARAGORA(criar<QRadioButton>(this, "OPTPAGARAGORA")),
      OPTBAIXAR_NAO(criar<QRadioButton>(this, "OPTBAIXAR_NAO")),
      LBLMSG_CCC(criar<QLabel>(this, "LBLMSG_CCC")),
      FRAVALORES(criar<QGroupBox>(this, "FRAVALORES")),
      TXTvDADO(criar<QLineEdit>(this, "TXTvDADO")),
      TXTvTrocoDado(criar<QLineEdit>(this, "TXTvTrocoDado")),
      LBLvPago(criar<QLabel>(this, "LBLvPago")),
      LBLvDesc(criar<QLabel>(this, "LBLvDesc")),
      LBLvACRE(criar<QLabel>(this, "LBLvACRE")),
      LBLvTroco(criar<QLabel>(this, "LBLvTroco")),
      FRADATAPGTO(criar<QGroupBox>(this, "FRADATAPGTO")),
      OPTBaixaDia(criar<QRadioButton>(this, "OPTBaixaDia")),
      OPTBaixaAnt(criar<QRadioButton>(this, "OPTBaixaAnt")),
      OPTVENCTO(criar<QRadioButton>(this, "OPTVENCTO")),
      OPTOUTRADATA(criar<QRadioButton>(this, "OPTOUTRADATA")),
      MSKDT_PAGO(criar<ui::CaixaMascara>(this, "MSKDT_PAGO")),
      FRAOPFI_DOCUMENTOOP(criar<QGroupBox>(this, "FRAOPFI_DOCUMENTOOP")),
      LBLMDOCUMENTOOP(criar<QLabel>(this, "LBLMDOCUMENTOOP")),
      LBLMSGDOCUMENTOOP(criar<QLabel>(this, "LBLMSGDOCUMENTOOP")),
      TXTNRDOCUMENTOOP(criar<QLineEdit>(this, "TXTNRDOCUMENTOOP")),
      FRAOPFI_GRID(criar<QGroupBox>(this, "FRAOPFI_GRID")),
      GRIDOPERACAO(criar<ui::Grade>(this, "GRIDOPERACAO")),
      FRAPESQUISA(criar<QGroupBox>(this, "FRAPESQUISA")),
      FRAOPCAO_CSTA_REL(criar<QGroupBox>(this, "FRAOPCAO_CSTA_REL")),
      CMBORDENAR(criar<QComboBox>(this, "CMBORDENAR")),
      FRATITULO(criar<QGroupBox>(this, "FRATITULO")),
      CMBOPCAO_PESQUISA(criar<QComboBox>(this, "CMBOPCAO_PESQUISA")),
      LBLTITULO_OPCAO(criar<QLabel>(this, "LBLTITULO_OPCAO")),
      LBLMDESPREC(criar<QLabel>(this, "LBLMDESPREC")),
      TXTNR_DESPREC(criar<QLineEdit>(this, "TXTNR_DESPREC")),
      TXTNR_DUPLFAT(criar<QLineEdit>(this, "TXTNR_DUPLFAT")),
      TXTvDuplFat(criar<QLineEdit>(this, "TXTvDuplFat")),
      MSKDT_EM(criar<ui::CaixaMascara>(this, "MSKDT_EM")),
      MSKDT_VENCTO(criar<ui::CaixaMascara>(this, "MSKDT_VENCTO")),
      FRARAZAOSOCIAL(criar<QGroupBox>(this, "FRARAZAOSOCIAL")),
      CMBTIPORAZAO(criar<QComboBox>(this, "CMBTIPORAZAO")),
      CMBRAZAOSOCIAL(criar<QComboBox>(this, "CMBRAZAOSOCIAL")),
      FRAMOSTRARRS(criar<QGroupBox>(this, "FRAMOSTRARRS")),
      LBLRAZAOSOCIAL(criar<QLabel>(this, "LBLRAZAOSOCIAL")),
      FRANOTAFISCAL_FATURA(criar<QGroupBox>(this, "FRANOTAFISCAL_FATURA")),
      LBLMDOCFATURA(criar<QLabel>(this, "LBLMDOCFATURA")),
      CMBMODELO_NFFATURA(criar<QComboBox>(this, "CMBMODELO_NFFATURA")),
      TXTNR_NFFAT(criar<QLineEdit>(this, "TXTNR_NFFAT")),
      MSKDT_NFFAT(criar<ui::CaixaMascara>(this, "MSKDT_NFFAT")),
      FRACONTROLE(criar<QGroupBox>(this, "FRACONTROLE")),
      LBLMSELECAO(criar<QLabel>(this, "LBLMSELECAO")),
      TXTNUMERO(criar<QLineEdit>(this, "TXTNUMERO")),
      FRARESULTADO(criar<QGroupBox>(this, "FRARESULTADO")),
      GRIDDADOS(criar<ui::Grade>(this, "GRIDDADOS")),
      LBLMRESULTADO(criar<QLabel>(this, "LBLMRESULTADO")),
      LBLvPdte(criar<QLabel>(this, "LBLvPdte")),
      LBLvSELECIONADO(criar<QLabel>(this, "LBLvSELECIONADO")),
      LBLvDISPONIVEL(criar<QLabel>(this, "LBLvDISPONIVEL")),
      LBLITENSELECIONADOS(criar<QLabel>(this, "LBLITENSELECIONADOS")),
      FRALISTA_LOTE(criar<QGroupBox>(this, "FRALISTA_LOTE")),
      OPTBOLETOS_LOTE(criar<QRadioButton>(this, "OPTBOLETOS_LOTE")),
      OPTDUPLICATAS_LOTE(criar<QRadioButton>(this, "OPTDUPLICATAS_LOTE")),
      CMBGRID(criar<QComboBox>(this, "CMBGRID")),
      CMBORDENAR_LOTE(criar<QComboBox>(this, "CMBORDENAR_LOTE")),
      FRADADOS(criar<QGroupBox>(this, "FRADADOS")),
      LBLMDADOS(criar<QLabel>(this, "LBLMDADOS")),
      BTSACADO(criar<QPushButton>(this, "BTSACADO")),
      BTCARREGARRAZAO(criar<QPushButton>(this, "BTCARREGARRAZAO")),
      BTCONTABIL(criar<QPushButton>(this, "BTCONTABIL")),
      BTTRANSPORTE(criar<QPushButton>(this, "BTTRANSPORTE")),
      BTDESPESA_SERV(criar<QPushButton>(this, "BTDESPESA_SERV")),
      BTPAGAR(criar<QPushButton>(this, "BTPAGAR")),
      BTPESQUISAR(criar<QPushButton>(this, "BTPESQUISAR")),
      BtConfirmar(criar<QPushButton>(this, "BtConfirmar")),
      BtConcluir(criar<QPushButton>(this, "BtConcluir")),
      BTENCERRAR(criar<QPushButton>(this, "BTENCERRAR")),
      BTESTORNAR(criar<QPushButton>(this, "BTESTORNAR")),
      moedaPadrao_(moedaPadrao), abertura_(abertura)
{
    // Procedures that keep the tags and names they are recorded under.
    renomearProcedimento(ui::proc::INICIAR_TELA, QStringLiteral("F-0434-00002"), QStringLiteral("INICIAR_TELA "));
    renomearProcedimento(ui::proc::CMBSEL_Click, QStringLiteral("X-0706-00009"), QStringLiteral("CMBSEL_Click "));
    renomearProcedimento(ui::proc::BTAJUDA_Click, QStringLiteral("F-0434-00100"), QStringLiteral("BTAJUDA_Click "));
    renomearProcedimento(ui::proc::BtCancelar_Click, QStringLiteral("F-0434-00101"),
                         QStringLiteral("BTCancelar_Click "));
    renomearProcedimento(ui::proc::BTSAIR_Click, QStringLiteral("F-0434-00102"), QStringLiteral("BTSAIR_Click "));

    setWindowTitle(QStringLiteral("Central de Lançamentos Receita e Despesa -Sistema Arventis"));
    resize(1180, 760);
    setMinimumSize(980, 640);

    montarAcoes();
    TABGERAL->addTab(montarPaginaRazao(), legendaAba(pagina::RAZAO).toString());
    TABGERAL->addTab(montarPaginaLancamento(), legendaAba(pagina::LANCAMENTO).toString());
    TABGERAL->addTab(montarPaginaEstatistica(), legendaAba(pagina::ESTATISTICA).toString());
    TABGERAL->addTab(montarPaginaDocumento(), legendaAba(pagina::DOCUMENTO).toString());
    TABGERAL->addTab(montarPaginaEstorno(), legendaAba(pagina::ESTORNAR).toString());
    TABGERAL->addTab(montarPaginaPagamento(), legendaAba(pagina::PAGAMENTO).toString());
    TABGERAL->addTab(montarPaginaPesquisa(), legendaAba(pagina::PESQUISA).toString());
    TABGERAL->addTab(montarPaginaResultado(), legendaAba(pagina::RESULTADO).toString());
    TABGERAL->addTab(montarPaginaInfo(), legendaAba(pagina::INFO).toString());

    auto *botoes = new QHBoxLayout;
    for (QPushButton *b : {BTSACADO, BTCARREGARRAZAO, BTCONTABIL, BTTRANSPORTE, BTDESPESA_SERV, BTPAGAR,
                           BTPESQUISAR, BtConfirmar, BtConcluir, BTENCERRAR, BTESTORNAR}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    botoes->addStretch(1);
    BTSACADO->setText(QStringLiteral("R.Social"));
    BTCARREGARRAZAO->setText(QStringLiteral("Selecionar Razão"));
    BTCONTABIL->setText(QStringLiteral("Despesas DF"));
    BTTRANSPORTE->setText(QStringLiteral("Transporte"));
    BTDESPESA_SERV->setText(QStringLiteral("P.SERVIÇO"));
    BTPAGAR->setText(QStringLiteral("RECEBER FATURA"));
    BTPESQUISAR->setText(QStringLiteral("&Pesquisar"));
    BtConfirmar->setText(QStringLiteral("Pagar"));
    BtConcluir->setText(QStringLiteral("Concluir"));
    BTENCERRAR->setText(QStringLiteral("&Encerrar "));
    BTESTORNAR->setText(QStringLiteral("Estornar"));
    BTESTORNAR->setToolTip(QStringLiteral("ESTORNA O DOCUMENTO SELECIONADO"));
    // The invoice receipt belongs to the collection screens, not built yet; the
    // search of stored titles has no query of its own on this screen.
    BTPAGAR->setEnabled(false);
    BTPAGAR->setToolTip(QStringLiteral("Recebimento de faturas: disponível na tela de cobrança"));
    BTPESQUISAR->setEnabled(false);
    BTPESQUISAR->setToolTip(QStringLiteral("Pesquisa de títulos: disponível nos painéis de controle"));
    // Nothing to transport yet: the freight sub-form comes with its own screen.
    BTTRANSPORTE->setEnabled(false);

    auto *raiz = new QVBoxLayout(corpo());
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(FRAOPCAO);
    raiz->addWidget(TABGERAL, 1);
    raiz->addLayout(botoes);

    botao(Botao::BtCancelar)->setText(QStringLiteral("Cancelar"));
    botao(Botao::BTAJUDA)->setText(QStringLiteral("AJUDA"));
    botao(Botao::BTAJUDA)->setEnabled(ui::ajudaDisponivel());
    botao(Botao::BTSAIR)->setText(QStringLiteral("&Sair"));

    AJUSTAR_GRIDPAGTOCOMPOSTO(*GRIDOPERACAO);
    rotuloCodigo_ = new QLabel(this);
    rotuloCodigo_->hide();

    ligarEventos();
    ligarEventosPagamento();
    ligarEventosPesquisa();
    ligarEventosEstorno();
    aplicarRegrasTeclas();

    // Form_Load: the opener's title becomes the mode; the screen starts in it.
    LBLOUTROFORM = abertura_.titulo();
    LBLPROCESSO = palavra::INICIAR.toString();
}

FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::~FINANCEIRO_FRMARQUIVO_LANCTO_OPFI()
{
    // The controls lose the focus as they go: no leave handler may run on a screen
    // that is being taken apart.
    for (const QPointer<QObject> &f : filtrosSaida_)
        delete f.data();
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::montarAcoes()
{
    FRAOPCAO->setTitle(QString());
    auto *g = new QGridLayout(FRAOPCAO);
    g->setContentsMargins(6, 4, 6, 4);
    CMBSEL->setMinimumContentsLength(40);
    g->addWidget(legenda(QStringLiteral("AÇÃO"), FRAOPCAO), 0, 0);
    g->addWidget(CMBSEL, 0, 1);
    LBLOPERACAO->setStyleSheet(QStringLiteral("font-weight: bold;"));
    g->addWidget(LBLOPERACAO, 0, 2);
    g->addWidget(FRASTATUS, 0, 3);
    g->setColumnStretch(3, 1);
    LBLAJUDA->setWordWrap(true);
    LBLAJUDA->setStyleSheet(QStringLiteral("color: #1a4f8b;"));
    // Room for the longest help line, so it never ends cut.
    LBLAJUDA->setMinimumHeight(LBLAJUDA->fontMetrics().lineSpacing() * 3);
    LBLAJUDA->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    g->addWidget(LBLAJUDA, 1, 0, 1, 4);

    auto *s = new QHBoxLayout(FRASTATUS);
    s->setContentsMargins(0, 0, 0, 0);
    s->setSpacing(4);
    LBLSELECIONADO->setStyleSheet(QStringLiteral("font-weight: bold;"));
    // The longer action names do not fit beside the list and the step lights: they
    // go on a second line rather than lose their end.
    LBLSELECIONADO->setWordWrap(true);
    s->addWidget(LBLSELECIONADO, 1);
    const std::pair<QLabel *, const char *> indicadores[] = {{LBLSTATUS_RAZAO, "R. Social"},
                                                             {LBLSTATUS_LANCAMENTO, "Lançamento"},
                                                             {LBLSTATUS_ESTATISTICA, "Estatística"},
                                                             {LBLSTATUS_DOCUMENTO, "Documento"},
                                                             {LBLSTATUS_PAGAMENTO, "Pagamento"}};
    for (const auto &[l, texto] : indicadores) {
        l->setText(QString::fromUtf8(texto));
        l->setAlignment(Qt::AlignCenter);
        l->setMinimumWidth(86);
        l->setMargin(3);
        pintarStatus(l, false);
        s->addWidget(l);
    }
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::preencher(QComboBox *combo, const Itens &itens)
{
    combo->clear();
    for (const Item &i : itens)
        combo->addItem(i.texto, i.chave);
    combo->setCurrentIndex(-1);
}

QString FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::chaveEscolhida(const QComboBox *combo)
{
    // The entry that shows the text carries the key; a text no entry has is no row.
    const int i = combo->findText(combo->currentText(), Qt::MatchExactly);
    if (i < 0)
        return QStringLiteral("0");
    const QString chave = combo->itemData(i).toString();
    return chave.isEmpty() ? QStringLiteral("0") : chave;
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::escolherTexto(QComboBox *combo, const QString &texto)
{
    const int i = combo->findText(texto, Qt::MatchExactly);
    if (i >= 0) {
        combo->setCurrentIndex(i);
        return;
    }
    combo->setCurrentIndex(-1);
    if (combo->isEditable())
        combo->setEditText(texto);
    else if (!texto.isEmpty()) {
        // A text the list does not hold (a lookup's answer, an opener's name) still shows.
        combo->addItem(texto, QString());
        combo->setCurrentIndex(combo->count() - 1);
    }
}

int FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::corStatus(const QLabel *indicador)
{
    return indicador->property("cor").toInt();
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::pintarStatus(QLabel *indicador, bool completo)
{
    indicador->setProperty("cor", completo ? 65280 : 255);
    indicador->setStyleSheet(completo ? QStringLiteral("background: #00ff00; color: black; border-radius: 3px;")
                                      : QStringLiteral("background: #ff0000; color: white; border-radius: 3px;"));
}

LadoLancamento FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::lado() const
{
    return ladoDoTexto(LBLMLACTO->text());
}

void abrirLancamento(const db::Sessao &sessao, const QString &moedaPadrao, const AberturaLancamento &abertura,
                     QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMARQUIVO_LANCTO_OPFI(sessao, moedaPadrao, abertura, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::lancamentos
