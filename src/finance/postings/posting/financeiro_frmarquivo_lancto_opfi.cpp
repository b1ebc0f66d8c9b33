#include "finance/postings/posting/financeiro_frmarquivo_lancto_opfi.h"

#include "finance/ledger/tipos_razao.h"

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
#include <QCompleter>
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
#include <QScrollArea>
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

QWidget *FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::montarPaginaRazao()
{
    auto *pagina = new QWidget;
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(FRARAZAO_SOCIAL);
    FRARAZAO_SOCIAL->setTitle(QString());
    auto *r = new QVBoxLayout(FRARAZAO_SOCIAL);

    comoLink(LBLRAZAO_SOCIAL,
             QStringLiteral("RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM DUPLO CLICK NO LABEL"));
    LBLRAZAO_SOCIAL->setStyleSheet(QStringLiteral("QLabel { background: #2e8b3a; color: white; padding: 4px; "
                                                  "font-weight: bold; } QLabel a { color: white; }"));
    LBLRAZAO_SOCIAL->setToolTip(QStringLiteral("Clique para escolher outra razão social"));
    LBLRAZAO_SOCIAL->setWordWrap(true);
    LBLRAZAO_SOCIAL->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    r->addWidget(LBLRAZAO_SOCIAL);

    FRAOPCSTRAZAO->setTitle(QStringLiteral("OPÇOES  CONSUTA"));
    auto *o = new QGridLayout(FRAOPCSTRAZAO);
    OPTPESQ_NOME->setText(QStringLiteral("NOME"));
    OPTPESQ_NOME->setChecked(true);
    o->addWidget(OPTPESQ_NOME, 0, 0);
    LBLMTIPO->setText(QStringLiteral("TIPO DE RAZAO"));
    o->addWidget(LBLMTIPO, 0, 1);
    CMBTIPO_RS->setEditable(true);
    CMBTIPO_RS->lineEdit()->setMaxLength(60); // SIS_RS_IDTIPO.TIPO_RS
    CMBTIPO_RS->setInsertPolicy(QComboBox::NoInsert);
    CMBTIPO_RS->setMinimumContentsLength(22);
    {
        QStringList nomes;
        for (const TipoRazao &t : tiposRazao())
            nomes << t.nome.toString();
        auto *c = new QCompleter(nomes, CMBTIPO_RS);
        c->setCaseSensitivity(Qt::CaseInsensitive);
        CMBTIPO_RS->setCompleter(c);
    }
    o->addWidget(CMBTIPO_RS, 0, 2);
    FRACC->setTitle(QStringLiteral("CONTA"));
    auto *cc = new QHBoxLayout(FRACC);
    OPTFISICA->setText(QStringLiteral("FISICA"));
    OPTJURIDICA->setText(QStringLiteral("JURIDICA"));
    OPTJURIDICA->setChecked(true);
    cc->addWidget(OPTFISICA);
    cc->addWidget(OPTJURIDICA);
    o->addWidget(FRACC, 0, 3);
    o->setColumnStretch(4, 1);

    TXTPESQUISA->setMaxLength(100);
    // The party search and the account search of step 4220 share one cell: a box layout
    // gives the hidden one no room, so the shown grid takes the page's whole height.
    auto *buscas = new QWidget(FRAOPCSTRAZAO);
    auto *vb = new QVBoxLayout(buscas);
    vb->setContentsMargins(0, 0, 0, 0);
    vb->addWidget(PESQUISA_RAZAO, 1);
    o->addWidget(buscas, 1, 0, 1, 5);
    // The account search of step 4220 reads the same options under its own names.
    for (QObject *c : std::initializer_list<QObject *>{FRAGRID_CONTA->TXTPESQUISA, FRAGRID_CONTA->OPTQQPARTE,
                                                       FRAGRID_CONTA->OPTCOMECA, FRAGRID_CONTA->OPTFIM,
                                                       FRAGRID_CONTA->LBLMNOME, FRAGRID_CONTA->LBLLIMPARPESQUISA})
        if (c)
            c->setObjectName(c->objectName() + QStringLiteral("_CONTA"));
    FRAGRID_CONTA->TXTPESQUISA->setMaxLength(15);
    auto *contas = new QWidget(buscas);
    contas->setObjectName(QStringLiteral("FRACONTAS"));
    contas->hide();
    quadroContas_ = contas;
    auto *vc = new QVBoxLayout(contas);
    vc->setContentsMargins(0, 0, 0, 0);
    vc->addWidget(FRAGRID_CONTA);
    vc->addWidget(GRIDCONTA, 1);
    vb->addWidget(contas, 1);
    o->setRowStretch(1, 1);
    r->addWidget(FRAOPCSTRAZAO, 1);

    auto *instrucao = new QLabel(
        QStringLiteral("Selecione a Razão Social-Para Maiores Detalhes dos Dados da Razão Social -Tecle o Botao AZUL "
                       "R.Social . Se a Razão Selecionada não Estiver Correta Tecle Sobre o LABEL VERDE ,Onde Esta "
                       "Escrito o Nome da Razão Social ,Desta Maneira o Sistema Limpa  A Tela da Razão ,Liberando Para "
                       "Uma Nova Pesquisa.    Apos Confirmado os Dados da Razao ,Tecle Selecionar Razão Para dar "
                       "Inicio ao Processo de Lançamento ."),
        FRARAZAO_SOCIAL);
    instrucao->setWordWrap(true);
    instrucao->setStyleSheet(QStringLiteral("color: #555;"));
    r->addWidget(instrucao);
    // With the search closed the chosen party and the instruction stay on top.
    r->addStretch(0);
    return pagina;
}

QWidget *FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::montarPaginaLancamento()
{
    auto *pagina = new QWidget;
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(FRALANCAMENTO);
    v->addStretch(1);
    FRALANCAMENTO->setTitle(QStringLiteral("LANÇAMENTO"));
    auto *g = new QGridLayout(FRALANCAMENTO);
    g->setHorizontalSpacing(10);

    LBLMLACTO->setText(QStringLiteral("DESPE OU REC"));
    LBLMLACTO->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 13pt;"));
    g->addWidget(LBLMLACTO, 0, 0);
    g->addWidget(legenda(QStringLiteral("NR LANÇAMENTO"), FRALANCAMENTO), 0, 1);
    comoValor(LBLnLDespREC, 90);
    g->addWidget(LBLnLDespREC, 0, 2);
    comoValor(LBLFC_DT_HR_EM);
    g->addWidget(LBLFC_DT_HR_EM, 0, 3, 1, 3);

    g->addWidget(legenda(QStringLiteral("RAZÃO SOCIAL"), FRALANCAMENTO), 1, 0);
    comoValor(LBLRAZAO_SOCIAL_SEL);
    g->addWidget(LBLRAZAO_SOCIAL_SEL, 1, 1, 1, 4);
    LBLTIPO_RS->setText(QStringLiteral("FORNECEDOR"));
    comoValor(LBLTIPO_RS, 120);
    g->addWidget(LBLTIPO_RS, 1, 5);

    LBLMTIPO_RECDESP->setText(QStringLiteral("TIPO DE DESPESA"));
    g->addWidget(LBLMTIPO_RECDESP, 2, 0);
    CMBTIPO_RECDESP->setMinimumContentsLength(30);
    g->addWidget(CMBTIPO_RECDESP, 2, 1, 1, 3);
    g->addWidget(legenda(QStringLiteral("DATA LANÇAMENTO"), FRALANCAMENTO), 2, 4);
    MSKDT_DESPREC->setMascara(ui::mascara::DATA);
    g->addWidget(MSKDT_DESPREC, 2, 5);

    g->addWidget(legenda(QStringLiteral("MOEDA ORIGINAL"), FRALANCAMENTO), 3, 0);
    CMBMOEDA_ORIGINAL->setMinimumContentsLength(20);
    g->addWidget(CMBMOEDA_ORIGINAL, 3, 1, 1, 2);
    g->addWidget(legenda(QStringLiteral("COTAÇÃO"), FRALANCAMENTO), 3, 3);
    comoValor(LBLCFMO, 110);
    LBLCFMO->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->addWidget(LBLCFMO, 3, 4);

    LBLMVALOR->setText(QStringLiteral("VALOR DE LANCTO"));
    LBLMVALOR->setStyleSheet(QStringLiteral("font-weight: bold;"));
    g->addWidget(LBLMVALOR, 4, 0);
    TXTvValor->setMaxLength(18);
    TXTvValor->setAlignment(Qt::AlignRight);
    TXTvValor->setStyleSheet(QStringLiteral("font-size: 12pt; font-weight: bold;"));
    g->addWidget(TXTvValor, 4, 1, 1, 2);
    g->addWidget(LBLSIGLA, 4, 3);
    g->setColumnStretch(6, 1);
    return pagina;
}

QWidget *FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::montarPaginaEstatistica()
{
    auto *pagina = new QWidget;
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(FRAESTATISTICA);
    v->addStretch(1);
    FRAESTATISTICA->setTitle(QStringLiteral("ESTATISTICA"));
    auto *g = new QGridLayout(FRAESTATISTICA);
    g->addWidget(legenda(QStringLiteral("CCSP-CODIGO DA CONTA DE SERVIÇO E PRODUTO"), FRAESTATISTICA), 0, 0, 1, 3);
    CMBCCSP->setMinimumContentsLength(50);
    g->addWidget(CMBCCSP, 1, 0, 1, 3);
    g->addWidget(legenda(QStringLiteral("CENTRO DE CUSTO"), FRAESTATISTICA), 2, 0);
    comoValor(LBLCCC, 70);
    comoValor(LBLCENTRO_CUSTO, 300);
    g->addWidget(LBLCCC, 2, 1);
    g->addWidget(LBLCENTRO_CUSTO, 2, 2);

    auto par = [](QGroupBox *f, QGridLayout *l, int linha, const QString &texto, QLabel *codigo, QLabel *nome) {
        l->addWidget(legenda(texto, f), linha, 0);
        comoValor(codigo, 70);
        comoValor(nome, 300);
        l->addWidget(codigo, linha, 1);
        l->addWidget(nome, linha, 2);
        l->setColumnStretch(2, 1);
    };
    FRAESTATISTICA_DESPESA->setTitle(QStringLiteral("DESPESA"));
    auto *d = new QGridLayout(FRAESTATISTICA_DESPESA);
    par(FRAESTATISTICA_DESPESA, d, 0, QStringLiteral("TIPO DE DESPESA"), LBLTPD, LBLNOME_DESPCOD);
    par(FRAESTATISTICA_DESPESA, d, 1, QStringLiteral("GASTO"), LBLcGD, LBLNOME_GASTO);
    par(FRAESTATISTICA_DESPESA, d, 2, QStringLiteral("GRUPO DE DESPESA"), LBLGRD, LBLGRUPO_DESPESA);
    g->addWidget(FRAESTATISTICA_DESPESA, 3, 0, 1, 3);
    FRAESTATISTICA_RECEITA->setTitle(QStringLiteral("RECEITA"));
    auto *r = new QGridLayout(FRAESTATISTICA_RECEITA);
    par(FRAESTATISTICA_RECEITA, r, 0, QStringLiteral("RECCOD"), LBLcCR, LBLNOME_RECCOD);
    par(FRAESTATISTICA_RECEITA, r, 1, QStringLiteral("ARRECADAÇÃO"), LBLCAR, LBLNOME_ARRECADACAO);
    g->addWidget(FRAESTATISTICA_RECEITA, 4, 0, 1, 3);
    g->setColumnStretch(2, 1);
    return pagina;
}

QWidget *FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::montarPaginaDocumento()
{
    auto *pagina = new QWidget;
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(FRADOCUMENTO);
    v->addStretch(1);
    FRADOCUMENTO->setTitle(QStringLiteral("DOCUMENTO"));
    auto *g = new QGridLayout(FRADOCUMENTO);
    g->addWidget(legenda(QStringLiteral("DOCUMENTO"), FRADOCUMENTO), 0, 0);
    TXTDOCUMENTO->setMaxLength(60);
    g->addWidget(TXTDOCUMENTO, 0, 1);
    g->addWidget(legenda(QStringLiteral("CONTROLE"), FRADOCUMENTO), 0, 2);
    comoValor(LBLNRCTRL, 100);
    g->addWidget(LBLNRCTRL, 0, 3);
    g->addWidget(legenda(QStringLiteral("OBSERVAÇOES DA DESPESA : Maximo 255 caracteres"), FRADOCUMENTO), 1, 0, 1, 4);
    TXTOBSERVACAO->setMaxLength(255);
    g->addWidget(TXTOBSERVACAO, 2, 0, 1, 4);

    FRADOCUMENTO_SEL->setTitle(QStringLiteral("DOCUMENTO FISCAL"));
    auto *f = new QGridLayout(FRADOCUMENTO_SEL);
    f->addWidget(legenda(QStringLiteral("NR DOCUMENTO FISCAL"), FRADOCUMENTO_SEL), 0, 0);
    TXTNR_DF->setMaxLength(9);
    f->addWidget(TXTNR_DF, 0, 1);
    f->addWidget(legenda(QStringLiteral("MODELO"), FRADOCUMENTO_SEL), 0, 2);
    CMBMODELOFISCAL->setMinimumContentsLength(30);
    f->addWidget(CMBMODELOFISCAL, 0, 3);
    f->addWidget(legenda(QStringLiteral("DATA"), FRADOCUMENTO_SEL), 0, 4);
    MSKDT_DF->setMascara(ui::mascara::DATA);
    f->addWidget(MSKDT_DF, 0, 5);
    FRADOCUMENTO_SEL_SERVICO->setTitle(QStringLiteral("NOTA FISCAL DE SERVIÇO"));
    auto *s = new QGridLayout(FRADOCUMENTO_SEL_SERVICO);
    s->addWidget(legenda(QStringLiteral("NATUREZA DA OPERAÇÃO"), FRADOCUMENTO_SEL_SERVICO), 0, 0);
    CMBNATUREZANFSE->setMinimumContentsLength(30);
    s->addWidget(CMBNATUREZANFSE, 0, 1);
    s->addWidget(legenda(QStringLiteral("DESCRIÇÃO DO SERVIÇO"), FRADOCUMENTO_SEL_SERVICO), 1, 0);
    TXTDESCRICAO_SERVICO->setMaxLength(255);
    s->addWidget(TXTDESCRICAO_SERVICO, 1, 1);
    BTNFSe->setText(QStringLiteral("NFS-e"));
    BTNFSe->setAutoDefault(false);
    // The service-invoice screens come with the fiscal views.
    BTNFSe->setEnabled(false);
    s->addWidget(BTNFSe, 1, 2);
    f->addWidget(FRADOCUMENTO_SEL_SERVICO, 1, 0, 1, 6);
    f->setColumnStretch(3, 1);
    g->addWidget(FRADOCUMENTO_SEL, 3, 0, 1, 4);
    g->setColumnStretch(1, 1);
    return pagina;
}

QWidget *FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::montarPaginaEstorno()
{
    auto *pagina = new QWidget;
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(FRAESTORNAR);
    v->addStretch(1);
    FRAESTORNAR->setTitle(QStringLiteral("JUSTIFICATIVA"));
    auto *g = new QGridLayout(FRAESTORNAR);
    LBLTIPODEESTORNO->setStyleSheet(QStringLiteral("font-weight: bold;"));
    g->addWidget(LBLTIPODEESTORNO, 0, 0, 1, 2);
    g->addWidget(legenda(QStringLiteral("MOTIVO"), FRAESTORNAR), 1, 0);
    CMBJUSTIFICATIVA->setMinimumContentsLength(40);
    g->addWidget(CMBJUSTIFICATIVA, 1, 1);
    g->addWidget(legenda(QStringLiteral("JUSTIFICATIVA"), FRAESTORNAR), 2, 0);
    TXTJUSTIFICATIVA->setMaxLength(255);
    g->addWidget(TXTJUSTIFICATIVA, 2, 1);
    LBLMSGESTORNO->setWordWrap(true);
    LBLMSGESTORNO->setStyleSheet(QStringLiteral("color: #b00020;"));
    LBLMSGESTORNO->setText(QStringLiteral(
        "MUITO CUIDADO AO ESTORNAR UMA OPERAÇÃO,TENHA CERTEZA DA INFORMAÇÃO DOS DADOS SE ESTAO CORRETOS ,CLIENTE "
        ",EMITENTE ,DESTINATARIO ,NUMERO DE NOTA PRODUTO E PROCESSOS ,POIS O ESTORNO DE UM REGISTRO ERRADO ,PODE "
        "TRAZER MUITOS TRANSTORNOS.APOS ESTA CIENCIA ,ACEITE OS TERMOS DE ESTORNO E TECLE ESTORNAR"));
    g->addWidget(LBLMSGESTORNO, 3, 0, 1, 2);
    CHKESTORNO->setText(QStringLiteral("LI AS INFORMAÇOES E TENHO CERTEZA DO ESTORNO"));
    g->addWidget(CHKESTORNO, 4, 0, 1, 2);
    g->setColumnStretch(1, 1);
    return pagina;
}

QWidget *FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::montarPaginaPagamento()
{
    auto *pagina = new QWidget;
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(FRAOPFI);
    FRAOPFI->setTitle(QString());
    auto *h = new QHBoxLayout(FRAOPFI);

    // Left: the amounts and the choice of the operation.
    auto *esq = new QGridLayout;
    int l = 0;
    esq->addWidget(legenda(QStringLiteral("MODELO PAGAMENTO"), FRAOPFI), l, 0);
    esq->addWidget(CMBMODELO_PAGTO, l++, 1);
    esq->addWidget(legenda(QStringLiteral("VALOR A PAGAR"), FRAOPFI), l, 0);
    TXTVALOR->setMaxLength(18);
    TXTVALOR->setAlignment(Qt::AlignRight);
    esq->addWidget(TXTVALOR, l++, 1);
    for (auto [rotulo, texto] : {std::pair{LBLvTOTAL, "TOTAL"}, std::pair{LBLvLANCADO, "LANÇADO"},
                                 std::pair{LBLvAberto, "EM ABERTO"}}) {
        esq->addWidget(legenda(QString::fromUtf8(texto), FRAOPFI), l, 0);
        comoValor(rotulo, 120);
        rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        esq->addWidget(rotulo, l++, 1);
    }
    comoLink(LBLMTIPO_OPFI, QStringLiteral("TIPO PAGAMENTO"));
    LBLMTIPO_OPFI->setToolTip(QStringLiteral("Clique para escolher o pagamento de novo"));
    esq->addWidget(LBLMTIPO_OPFI, l, 0);
    esq->addWidget(CMBTIPO_OPFI, l++, 1);
    esq->addWidget(legenda(QStringLiteral("FORMA"), FRAOPFI), l, 0);
    esq->addWidget(CMBFORMA_OPFI, l++, 1);
    esq->addWidget(legenda(QStringLiteral("OPERAÇÃO FINANCEIRA"), FRAOPFI), l, 0);
    esq->addWidget(CMBOPERACAO_FINANCEIRA, l++, 1);
    for (QComboBox *c : {CMBMODELO_PAGTO, CMBTIPO_OPFI, CMBFORMA_OPFI, CMBOPERACAO_FINANCEIRA})
        c->setMinimumContentsLength(24);

    FRAOPFI_VENCTO->setTitle(QStringLiteral("----  DATA DE VENCIMENTO -----"));
    auto *vc = new QHBoxLayout(FRAOPFI_VENCTO);
    MSKDT_VCTO->setMascara(ui::mascara::DATA);
    vc->addWidget(MSKDT_VCTO);
    vc->addStretch(1);
    esq->addWidget(FRAOPFI_VENCTO, l++, 0, 1, 2);
    FRAOPFI_PARCELA->setTitle(QStringLiteral("FORMA DE PARCELAMENTO"));
    auto *pc = new QGridLayout(FRAOPFI_PARCELA);
    pc->addWidget(legenda(QStringLiteral("PARCELAS"), FRAOPFI_PARCELA), 0, 0);
    pc->addWidget(CMBPARCELA, 0, 1);
    pc->addWidget(legenda(QStringLiteral("PRAZO"), FRAOPFI_PARCELA), 1, 0);
    CMBPRAZO_OPFI->setMinimumContentsLength(24);
    pc->addWidget(CMBPRAZO_OPFI, 1, 1);
    esq->addWidget(FRAOPFI_PARCELA, l++, 0, 1, 2);
    esq->setRowStretch(l, 1);
    h->addLayout(esq);

    // Right: what the chosen operation needs.
    auto *dir = new QVBoxLayout;
    FRAOPFI_BOLETO->setTitle(QStringLiteral("BOLETO"));
    auto *bo = new QVBoxLayout(FRAOPFI_BOLETO);
    bo->addWidget(new QLabel(
        QStringLiteral("FAÇA A LEITURA DO CODIGO DE BARRA  DO BOLETO - INFORME O CODIGO DE BARRAS "), FRAOPFI_BOLETO));
    TXTCODBARRA->setMaxLength(60);
    bo->addWidget(TXTCODBARRA);
    dir->addWidget(FRAOPFI_BOLETO);

    FRAOPFI_CtaCartao->setTitle(QStringLiteral("CARTÃO DE CREDITO"));
    auto *ca = new QGridLayout(FRAOPFI_CtaCartao);
    ca->addWidget(legenda(QStringLiteral("ADMINISTRADORA"), FRAOPFI_CtaCartao), 0, 0);
    ca->addWidget(CMBADMINISTRADORA, 0, 1);
    ca->addWidget(legenda(QStringLiteral("NR ORPAG.:"), FRAOPFI_CtaCartao), 1, 0);
    TXTNRORPAG->setMaxLength(20);
    ca->addWidget(TXTNRORPAG, 1, 1);
    ca->setColumnStretch(1, 1);
    dir->addWidget(FRAOPFI_CtaCartao);

    FRAOPFI_CtaCC->setTitle(QStringLiteral("CONTA CORRENTE"));
    auto *cc = new QGridLayout(FRAOPFI_CtaCC);
    FRACONTA_MOVIMENTO->setTitle(QStringLiteral("CONTA DE MOVIMENTO"));
    auto *cm = new QGridLayout(FRACONTA_MOVIMENTO);
    cm->addWidget(legenda(QStringLiteral("TIPO"), FRACONTA_MOVIMENTO), 0, 0);
    CMBTIPO_CONTA->setMinimumContentsLength(16);
    cm->addWidget(CMBTIPO_CONTA, 0, 1);
    OPTCCATIVA->setText(QStringLiteral("ATIVA"));
    OPTCCENCERRADA->setText(QStringLiteral("ENCERRADA"));
    OPTCCTODAS->setText(QStringLiteral("TODAS"));
    OPTCCATIVA->setChecked(true);
    auto *st = new QHBoxLayout;
    st->addWidget(OPTCCATIVA);
    st->addWidget(OPTCCENCERRADA);
    st->addWidget(OPTCCTODAS);
    cm->addLayout(st, 0, 2);
    cm->addWidget(legenda(QStringLiteral("CONTA"), FRACONTA_MOVIMENTO), 1, 0);
    CMBNOME_CONTA->setMinimumContentsLength(20);
    cm->addWidget(CMBNOME_CONTA, 1, 1, 1, 2);
    cc->addWidget(FRACONTA_MOVIMENTO, 0, 0, 1, 2);
    FRACONTA_MOVIMENTO_CORRENTE->setTitle(QStringLiteral("CONTA CORRENTE"));
    auto *co = new QGridLayout(FRACONTA_MOVIMENTO_CORRENTE);
    const QString dica = QStringLiteral("DE UM DUPLO CLICK NO LABEL PARA SELECIONAR OUTRA OPÇÃO DE CONTA");
    int c = 0;
    for (auto [rotulo, texto] : {std::pair{LBLNOMECTA_CORRENTE, "CONTA CORRENTE"}, std::pair{LBLAGENCIA, "AGENCIA"},
                                 std::pair{LBLFANTASIABCO, "BANCO"}}) {
        co->addWidget(legenda(QString::fromUtf8(texto), FRACONTA_MOVIMENTO_CORRENTE), 0, c);
        comoValor(rotulo, 110);
        rotulo->setToolTip(dica);
        rotulo->setCursor(Qt::PointingHandCursor);
        co->addWidget(rotulo, 1, c++);
    }
    LBLMTARIFA_TED->setText(QStringLiteral("TARIFA TED"));
    co->addWidget(LBLMTARIFA_TED, 0, c);
    comoValor(LBLTARIFA_TED, 70);
    LBLTARIFA_TED->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    co->addWidget(LBLTARIFA_TED, 1, c);
    LBLMTARIFA_TED->hide();
    LBLTARIFA_TED->hide();
    cc->addWidget(FRACONTA_MOVIMENTO_CORRENTE, 1, 0, 1, 2);
    LBLMDOCCONTA->setText(QStringLiteral("DOCUMENTO .:"));
    cc->addWidget(LBLMDOCCONTA, 2, 0);
    TXTNRDOCBANCARIO->setMaxLength(30);
    cc->addWidget(TXTNRDOCBANCARIO, 2, 1);

    FRATELAPAG->setTitle(QStringLiteral("Efetuar Baixa Cta Corrente"));
    auto *tp = new QVBoxLayout(FRATELAPAG);
    auto *op = new QHBoxLayout;
    OPTPAGARAGORA->setText(QStringLiteral("Baixar Agora"));
    OPTBAIXAR_NAO->setText(QStringLiteral("Não Baixar Agora"));
    op->addWidget(OPTPAGARAGORA);
    op->addWidget(OPTBAIXAR_NAO);
    op->addStretch(1);
    tp->addLayout(op);
    LBLMSG_CCC->setText(QStringLiteral("SELECIONE A CONTA CORRENTE E INFORME O NUMERO DO PROTOCOLO DA OPERAÇÃO"));
    LBLMSG_CCC->setWordWrap(true);
    tp->addWidget(LBLMSG_CCC);
    cc->addWidget(FRATELAPAG, 3, 0, 1, 2);

    FRAVALORES->setTitle(QStringLiteral("VALORES"));
    auto *va = new QGridLayout(FRAVALORES);
    va->addWidget(legenda(QStringLiteral("Valor Dado .:"), FRAVALORES), 0, 0);
    TXTvDADO->setMaxLength(18);
    va->addWidget(TXTvDADO, 0, 1);
    va->addWidget(legenda(QStringLiteral("Troco Devolvido .:"), FRAVALORES), 0, 2);
    TXTvTrocoDado->setMaxLength(18);
    va->addWidget(TXTvTrocoDado, 0, 3);
    int col = 0;
    for (auto [rotulo, texto] : {std::pair{LBLvPago, "PAGO"}, std::pair{LBLvDesc, "DESCONTO"},
                                 std::pair{LBLvACRE, "ACRESCIMO"}, std::pair{LBLvTroco, "TROCO"}}) {
        va->addWidget(legenda(QString::fromUtf8(texto), FRAVALORES), 1, col);
        comoValor(rotulo, 80);
        rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        va->addWidget(rotulo, 2, col++);
    }
    cc->addWidget(FRAVALORES, 4, 0, 1, 2);

    FRADATAPGTO->setTitle(QStringLiteral("DATA PGTO"));
    auto *dp = new QHBoxLayout(FRADATAPGTO);
    OPTBaixaDia->setText(QStringLiteral("DIA"));
    OPTBaixaAnt->setText(QStringLiteral("D-1"));
    OPTVENCTO->setText(QStringLiteral("Vcto"));
    OPTOUTRADATA->setText(QStringLiteral("Outra "));
    OPTBaixaDia->setChecked(true);
    for (QRadioButton *o : {OPTBaixaDia, OPTBaixaAnt, OPTVENCTO, OPTOUTRADATA})
        dp->addWidget(o);
    MSKDT_PAGO->setMascara(ui::mascara::DATA);
    dp->addWidget(MSKDT_PAGO);
    dp->addStretch(1);
    cc->addWidget(FRADATAPGTO, 5, 0, 1, 2);
    cc->setColumnStretch(1, 1);
    dir->addWidget(FRAOPFI_CtaCC);

    FRAOPFI_DOCUMENTOOP->setTitle(QStringLiteral("DOCUMENTO DA OPERAÇÃO"));
    auto *dd = new QGridLayout(FRAOPFI_DOCUMENTOOP);
    dd->addWidget(LBLMDOCUMENTOOP, 0, 0);
    TXTNRDOCUMENTOOP->setMaxLength(30);
    dd->addWidget(TXTNRDOCUMENTOOP, 0, 1);
    LBLMSGDOCUMENTOOP->setWordWrap(true);
    dd->addWidget(LBLMSGDOCUMENTOOP, 1, 0, 1, 2);
    dir->addWidget(FRAOPFI_DOCUMENTOOP);

    FRAOPFI_GRID->setTitle(QStringLiteral("OPERAÇÕES DO PAGAMENTO"));
    auto *gg = new QVBoxLayout(FRAOPFI_GRID);
    gg->addWidget(GRIDOPERACAO);
    dir->addWidget(FRAOPFI_GRID, 1);
    dir->addStretch(0);
    h->addLayout(dir, 1);

    auto *rolagem = new QScrollArea;
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidget(pagina);
    return rolagem;
}

QWidget *FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::montarPaginaPesquisa()
{
    auto *pagina = new QWidget;
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(FRAPESQUISA);
    FRAPESQUISA->setTitle(QStringLiteral("Pesquisa Financeiro Dados Principais"));
    auto *g = new QGridLayout(FRAPESQUISA);

    FRATITULO->setTitle(QStringLiteral("Detalhes da Fatura"));
    auto *t = new QGridLayout(FRATITULO);
    t->addWidget(legenda(QStringLiteral("VENCIMENTO"), FRATITULO), 0, 0);
    CMBOPCAO_PESQUISA->setMinimumContentsLength(20);
    t->addWidget(CMBOPCAO_PESQUISA, 0, 1);
    LBLTITULO_OPCAO->setStyleSheet(QStringLiteral("font-weight: bold; color: #1a4f8b;"));
    t->addWidget(LBLTITULO_OPCAO, 0, 2, 1, 3);
    comoLink(LBLMDESPREC, QStringLiteral("NUMERO REC/DESP"));
    LBLMDESPREC->setToolTip(QStringLiteral("Clique para limpar os números e datas do título"));
    t->addWidget(LBLMDESPREC, 1, 0);
    TXTNR_DESPREC->setMaxLength(11);
    t->addWidget(TXTNR_DESPREC, 1, 1);
    t->addWidget(legenda(QStringLiteral("NR PARCELA"), FRATITULO), 1, 2);
    TXTNR_DUPLFAT->setMaxLength(11);
    t->addWidget(TXTNR_DUPLFAT, 1, 3);
    t->addWidget(legenda(QStringLiteral("VALOR PARCELA"), FRATITULO), 2, 0);
    TXTvDuplFat->setMaxLength(18);
    t->addWidget(TXTvDuplFat, 2, 1);
    t->addWidget(legenda(QStringLiteral("EMISSÃO"), FRATITULO), 2, 2);
    MSKDT_EM->setMascara(ui::mascara::DATA);
    t->addWidget(MSKDT_EM, 2, 3);
    t->addWidget(legenda(QStringLiteral("VENCIMENTO"), FRATITULO), 2, 4);
    MSKDT_VENCTO->setMascara(ui::mascara::DATA);
    t->addWidget(MSKDT_VENCTO, 2, 5);
    g->addWidget(FRATITULO, 0, 0, 1, 2);

    FRARAZAOSOCIAL->setTitle(QStringLiteral("RAZÃO SOCIAL"));
    auto *r = new QGridLayout(FRARAZAOSOCIAL);
    r->addWidget(legenda(QStringLiteral("TIPO RAZÃO :."), FRARAZAOSOCIAL), 0, 0);
    CMBTIPORAZAO->setMinimumContentsLength(20);
    r->addWidget(CMBTIPORAZAO, 0, 1);
    CMBRAZAOSOCIAL->setMinimumContentsLength(36);
    r->addWidget(CMBRAZAOSOCIAL, 1, 0, 1, 2);
    // The list takes the frame's spare width, so its caption stays beside it.
    r->setColumnStretch(1, 1);
    g->addWidget(FRARAZAOSOCIAL, 1, 0);
    FRAMOSTRARRS->setTitle(QStringLiteral("RAZAO SOCIAL SELECIONADA"));
    auto *m = new QVBoxLayout(FRAMOSTRARRS);
    LBLRAZAOSOCIAL->setCursor(Qt::PointingHandCursor);
    LBLRAZAOSOCIAL->setToolTip(QStringLiteral("Clique para escolher outra razão social"));
    LBLRAZAOSOCIAL->setStyleSheet(QStringLiteral("color: #2e8b3a; font-weight: bold;"));
    m->addWidget(LBLRAZAOSOCIAL);
    g->addWidget(FRAMOSTRARRS, 1, 0);

    QGridLayout *d = montarBlocoDatas();
    // Like every caption link of the screen, the date captions answer the keyboard too.
    for (QLabel *l : {LBLMFILTRAR, LBLMSEL, LBLMDATA, LBLINICIO, LBLFIM})
        l->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    tabDatasApos(LBLRAZAOSOCIAL); // from the party on to the dates
    d->addWidget(CMBPB, 5, 0);
    d->addWidget(CMBANO, 5, 1);
    CMBPB->hide();
    CMBANO->hide();
    // Spare width goes after the boxes: each caption keeps its box at its side.
    d->setColumnStretch(2, 1);
    g->addWidget(FRADATAS, 1, 1, 2, 1);

    FRANOTAFISCAL_FATURA->setTitle(QStringLiteral("Nota Fiscal de Fatura"));
    auto *n = new QGridLayout(FRANOTAFISCAL_FATURA);
    LBLMDOCFATURA->setText(QStringLiteral("NOTA FISCAL FATURA -EMISSÃO PROPRIA"));
    n->addWidget(LBLMDOCFATURA, 0, 0, 1, 2);
    n->addWidget(legenda(QStringLiteral("MODELO"), FRANOTAFISCAL_FATURA), 1, 0);
    n->addWidget(CMBMODELO_NFFATURA, 1, 1);
    n->addWidget(legenda(QStringLiteral("NUMERO"), FRANOTAFISCAL_FATURA), 2, 0);
    TXTNR_NFFAT->setMaxLength(9);
    n->addWidget(TXTNR_NFFAT, 2, 1);
    n->addWidget(legenda(QStringLiteral("DATA"), FRANOTAFISCAL_FATURA), 3, 0);
    MSKDT_NFFAT->setMascara(ui::mascara::DATA);
    n->addWidget(MSKDT_NFFAT, 3, 1);
    g->addWidget(FRANOTAFISCAL_FATURA, 2, 0);

    FRACONTROLE->setTitle(QStringLiteral("CONTROLE"));
    auto *c = new QHBoxLayout(FRACONTROLE);
    LBLMSELECAO->setText(QStringLiteral("NUMERO"));
    c->addWidget(LBLMSELECAO);
    TXTNUMERO->setMaxLength(11);
    TXTNUMERO->setToolTip(QStringLiteral("Digite o número e tecle ENTER"));
    c->addWidget(TXTNUMERO, 1);
    g->addWidget(FRACONTROLE, 3, 0);

    FRAOPCAO_CSTA_REL->setTitle(QStringLiteral("ORDENAR"));
    auto *o = new QHBoxLayout(FRAOPCAO_CSTA_REL);
    CMBORDENAR->addItems({QStringLiteral("Nr Fatura"), QStringLiteral("Razão Social"),
                          QStringLiteral("Data de Emissão"), QStringLiteral("Data de Vencto"),
                          QStringLiteral("Nr da NF Fatura")});
    CMBORDENAR->setCurrentIndex(-1);
    o->addWidget(CMBORDENAR, 1);
    g->addWidget(FRAOPCAO_CSTA_REL, 3, 1);
    g->setRowStretch(4, 1);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(1, 1);
    return pagina;
}

QWidget *FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::montarPaginaResultado()
{
    auto *pagina = new QWidget;
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(FRARESULTADO);
    FRARESULTADO->setTitle(QString());
    auto *g = new QGridLayout(FRARESULTADO);
    LBLMRESULTADO->setText(QStringLiteral("TOTAL                 SELECIONADO                 PENDENTE"));
    g->addWidget(LBLMRESULTADO, 0, 0, 1, 3);
    for (QLabel *l : {LBLvDISPONIVEL, LBLvSELECIONADO, LBLvPdte}) {
        comoValor(l, 120);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    g->addWidget(LBLvDISPONIVEL, 1, 0);
    g->addWidget(LBLvSELECIONADO, 1, 1);
    g->addWidget(LBLvPdte, 1, 2);
    g->addWidget(LBLITENSELECIONADOS, 1, 3);

    FRALISTA_LOTE->setTitle(QStringLiteral("LISTA DO LOTE"));
    auto *lote = new QHBoxLayout(FRALISTA_LOTE);
    OPTBOLETOS_LOTE->setText(QStringLiteral("BOLETOS A PAGAR"));
    OPTDUPLICATAS_LOTE->setText(QStringLiteral("DUPLICATAS DO LOTE"));
    OPTBOLETOS_LOTE->setChecked(true);
    lote->addWidget(OPTBOLETOS_LOTE);
    lote->addWidget(OPTDUPLICATAS_LOTE);
    lote->addSpacing(16);
    lote->addWidget(legenda(QStringLiteral("Grid"), FRALISTA_LOTE));
    CMBGRID->addItems({QStringLiteral("NORMAL"), QStringLiteral("DETALHADA")});
    CMBGRID->setCurrentIndex(0);
    lote->addWidget(CMBGRID);
    lote->addWidget(legenda(QStringLiteral("Ordenar Por"), FRALISTA_LOTE));
    CMBORDENAR_LOTE->addItems({QStringLiteral("Nr Duplicata"), QStringLiteral("Razão Social"),
                               QStringLiteral("Data de Emissão"), QStringLiteral("Data de Vencto")});
    CMBORDENAR_LOTE->setCurrentIndex(-1);
    CMBORDENAR_LOTE->setMinimumContentsLength(16);
    lote->addWidget(CMBORDENAR_LOTE);
    lote->addStretch(1);
    FRALISTA_LOTE->hide();
    g->addWidget(FRALISTA_LOTE, 2, 0, 1, 5);

    g->addWidget(GRIDDADOS, 3, 0, 1, 5);
    g->setColumnStretch(4, 1);
    g->setRowStretch(3, 1);
    return pagina;
}

QWidget *FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::montarPaginaInfo()
{
    auto *pagina = new QWidget;
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(FRADADOS);
    FRADADOS->setTitle(QString());
    auto *d = new QVBoxLayout(FRADADOS);
    LBLMDADOS->setText(QStringLiteral("LANÇAMENTO DE DESPESA E RECEITA"));
    LBLMDADOS->setStyleSheet(QStringLiteral("font-size: 16pt; font-weight: bold; color: #1a4f8b;"));
    d->addWidget(LBLMDADOS);
    d->addWidget(new QLabel(QStringLiteral("4-CONSULTA DETALHADA POR RAZAO SOCIAL"), FRADADOS));
    rotuloUltimo_ = ui::nomeado(new QLabel(FRADADOS), "LBLULTIMO_LANCAMENTO");
    rotuloUltimo_->setStyleSheet(QStringLiteral("color: #2e8b3a; font-weight: bold; font-size: 11pt;"));
    rotuloUltimo_->hide();
    d->addSpacing(12);
    d->addWidget(rotuloUltimo_);
    d->addStretch(1);
    return pagina;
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
