// The current-account screen: its controls, their layout page by page and the
// opener; what each mode, filter and list does is in the ctacorrente_*.cpp files.

#include "finance/treasury/current_account/financeiro_frmctacorrente.h"

#include "core/db/relogio.h"
#include "core/ui/ajuda.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/navegador.h"
#include "finance/treasury/current_account/ctacorrente_comum.h"
#include "parties/fonte_nomes.h"
#include "parties/painel_parte.h"

#include <QAction>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace arv::tesouraria {

using namespace ctacorrente;
using ui::nomeado;

namespace {

const QString kDicaAnular = QStringLiteral("TECLE ANULAR PARA ANULAR A OPERAÇÃO EM ANDAMENTO");
const QString kDicaConta = QStringLiteral("DE UM DUPLO CLICK NO LABEL PARA SELECIONAR OUTRA OPÇÃO DE CONTA");

constexpr qint32 kCfs = 52;

// Lists the user only picks from: typed keys change nothing (Tab still moves on).
void descartarTeclas(QWidget *w)
{
    ui::eventos::regraTecla(w, [](QKeyEvent *e) {
        const int k = e->key();
        return k != Qt::Key_Tab && k != Qt::Key_Backtab;
    });
}

QLabel *rotulo(const QString &texto, const char *nome, QWidget *pai)
{
    return nomeado(new QLabel(texto, pai), nome);
}

QLabel *valorRotulo(const char *nome, QWidget *pai)
{
    auto *l = nomeado(new QLabel(pai), nome);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setMinimumWidth(80);
    return l;
}

QGroupBox *quadro(const QString &titulo, const char *nome, QWidget *pai)
{
    return nomeado(new QGroupBox(titulo, pai), nome);
}

void comoLista(QComboBox *c)
{
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(14);
    descartarTeclas(c);
}

QComboBox *lista(const char *nome, QWidget *pai)
{
    auto *c = nomeado(new QComboBox(pai), nome);
    comoLista(c);
    return c;
}

QLineEdit *caixa(const char *nome, int largura, QWidget *pai)
{
    auto *c = nomeado(new QLineEdit(pai), nome);
    c->setMaxLength(largura);
    return c;
}

QLineEdit *caixaNumero(const char *nome, QWidget *pai)
{
    auto *c = caixa(nome, 10, pai);
    ui::filtros::somenteDigitos(c);
    return c;
}

ui::CaixaMascara *caixaData(const char *nome, QWidget *pai)
{
    return nomeado(new ui::CaixaMascara(ui::mascara::DATA, pai), nome);
}

QPushButton *botaoTela(const QString &legenda, const char *nome, QWidget *pai)
{
    auto *b = nomeado(new QPushButton(legenda, pai), nome);
    b->setAutoDefault(false);
    return b;
}

QPushButton *botaoFigura(QStyle::StandardPixmap figura, const QString &dica, const char *nome, QWidget *pai)
{
    auto *b = botaoTela(QString(), nome, pai);
    b->setIcon(pai->style()->standardIcon(figura));
    b->setToolTip(dica);
    return b;
}

} // namespace

// ---- Construction -----------------------------------------------------------------------

FINANCEIRO_FRMCTACORRENTE::FINANCEIRO_FRMCTACORRENTE(const db::Sessao &sessao, QWidget *pai, const QString &contexto)
    : ui::Tela(u'F', kCfs, sessao, pai),
      ui::BlocoDatas(this, {.tipos = ui::BlocoDatas::Tipos::DiaMesPeriodo, .anoEPeriodo = true}),
      FRAOPCAO(quadro(QStringLiteral("SELECIONE A OPÇÃO DESEJADA"), "FRAOPCAO", this)),
      LBLAJUDA(rotulo(QString(), "LBLAJUDA", this)),
      BtTransf(botaoTela(QStringLiteral("&Transf."), "BtTransf", this)),
      BTCARTAO(botaoTela(QStringLiteral("Cartao Credito"), "BTCARTAO", this)),
      BTCAIXACENTRAL(botaoTela(QStringLiteral("CENTRAL"), "BTCAIXACENTRAL", this)),
      BtChDevol(botaoTela(QStringLiteral("&Cheque "), "BtChDevol", this)),
      BTFLUXOCX(botaoTela(QStringLiteral("FLUXO CX"), "BTFLUXOCX", this)),
      BTEMPRESTIMO(botaoTela(QStringLiteral("Financeira"), "BTEMPRESTIMO", this)),
      BtBoleto(botaoTela(QStringLiteral("Boleto"), "BtBoleto", this)),
      BTPESQUISAR(botaoTela(QStringLiteral("&Pesquisar"), "BTPESQUISAR", this)),
      BTIMPRIMIR(botaoTela(QStringLiteral("Im&primir"), "BTIMPRIMIR", this)),
      BTEXCEL(botaoTela(QStringLiteral("&Exportar"), "BTEXCEL", this)),
      BtConfirmar(botaoTela(QStringLiteral("Confirmar"), "BtConfirmar", this)),
      BTCANCELAR(botaoTela(QStringLiteral("Cancelar"), "BTCANCELAR", this)),
      BTAJUDA(botaoTela(QStringLiteral("AJ&UDA"), "BTAJUDA", this)),
      BTSAIR(botaoTela(QStringLiteral("&Sair"), "BTSAIR", this)),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      // "Conta"
      FRAPESQUISA_CONTA(quadro(QStringLiteral("Pesquisa Financeira -  Conta Corrente"), "FRAPESQUISA_CONTA", this)),
      FRACONTA_MOVIMENTO(quadro(QStringLiteral("CONTA DE MOVIMENTO"), "FRACONTA_MOVIMENTO", this)),
      CMBTIPO_CONTA(lista("CMBTIPO_CONTA", this)),
      OPTCCATIVA(nomeado(new QRadioButton(QStringLiteral("ATIVA"), this), "OPTCCATIVA")),
      OPTCCENCERRADA(nomeado(new QRadioButton(QStringLiteral("ENCERRADA"), this), "OPTCCENCERRADA")),
      OPTCCTODAS(nomeado(new QRadioButton(QStringLiteral("TODAS"), this), "OPTCCTODAS")),
      CMBNOME_CONTA(lista("CMBNOME_CONTA", this)),
      FRAESPECIE_CTA(quadro(QStringLiteral("ESPECIE CONTA"), "FRAESPECIE_CTA", this)),
      OPTPESSOA_FISICA(nomeado(new QRadioButton(QStringLiteral("Pessoa Fisica"), this), "OPTPESSOA_FISICA")),
      OPTPESSOA_JURIDICA(nomeado(new QRadioButton(QStringLiteral("Pessoa Juridica"), this), "OPTPESSOA_JURIDICA")),
      LBLMSGAJUDA(rotulo(QStringLiteral("SELECIONE A CONTA CORRENTE "), "LBLMSGAJUDA", this)),
      FRACONTA_MOVIMENTO_CORRENTE(quadro(QString(), "FRACONTA_MOVIMENTO_CORRENTE", this)),
      LBLNOMECTA_CORRENTE(valorRotulo("LBLNOMECTA_CORRENTE", this)),
      LBLAGENCIA(valorRotulo("LBLAGENCIA", this)),
      LBLFANTASIABCO(valorRotulo("LBLFANTASIABCO", this)),
      FRAEXTRATO(quadro(QString(), "FRAEXTRATO", this)),
      LBLINSTITUICAO(valorRotulo("LBLINSTITUICAO", this)),
      LBLFANTASIA_BANCO(valorRotulo("LBLFANTASIA_BANCO", this)),
      LBLNR_BCO(valorRotulo("LBLNR_BCO", this)),
      LBLAGBCO(valorRotulo("LBLAGBCO", this)),
      LBLTELAGENCIA(valorRotulo("LBLTELAGENCIA", this)),
      LBLGERENTE(valorRotulo("LBLGERENTE", this)),
      LBLENDERECO_AGENCIA(valorRotulo("LBLENDERECO_AGENCIA", this)),
      LBLDATA(valorRotulo("LBLDATA", this)),
      LBLHORA(valorRotulo("LBLHORA", this)),
      LBLHORA_PESQUISA(valorRotulo("LBLHORA_PESQUISA", this)),
      FRAVALOR(quadro(QString(), "FRAVALOR", this)),
      MSKDT_MOVE(caixaData("MSKDT_MOVE", this)),
      TXTVALOR(caixa("TXTVALOR", 18, this)),
      FRASALDO(quadro(QStringLiteral("SALDO"), "FRASALDO", this)),
      LblDtAtual(valorRotulo("LblDtAtual", this)),
      LbLHrAtual(valorRotulo("LbLHrAtual", this)),
      LBLDATAMOVE(valorRotulo("LBLDATAMOVE", this)),
      LblSaldoAnt(valorRotulo("LblSaldoAnt", this)),
      LblSaque(valorRotulo("LblSaque", this)),
      LblDep(valorRotulo("LblDep", this)),
      LblSaldoAtual(valorRotulo("LblSaldoAtual", this)),
      LblDisponivel(valorRotulo("LblDisponivel", this)),
      LblVeredito(valorRotulo("LblVeredito", this)),
      // "Pesquisar"
      FRAPESQUISA(quadro(QStringLiteral("Pesquisa Financeiro Dados Principais - Conta Corrente"), "FRAPESQUISA",
                         this)),
      FRARAZAOSOCIAL(quadro(QStringLiteral("RAZÃO SOCIAL"), "FRARAZAOSOCIAL", this)),
      PAINEL(new partes::PainelParte(sessao, partes::fonteNomes(), partes::PainelParte::Exibicao::Alternada, this)),
      FRANOTAFISCAL_FATURA(quadro(QStringLiteral("Nota Fiscal de Fatura"), "FRANOTAFISCAL_FATURA", this)),
      CMBMODELO_NFFATURA(lista("CMBMODELO_NFFATURA", this)),
      TXTNR_NFFAT(caixa("TXTNR_NFFAT", 9, this)),
      MSKDT_NFFAT(caixaData("MSKDT_NFFAT", this)),
      FRAORDEMCOMPRA(quadro(QStringLiteral("Ordem de Compra"), "FRAORDEMCOMPRA", this)),
      LBLMTIPO_OC(rotulo(QStringLiteral("TIPO DE OCC .:"), "LBLMTIPO_OC", this)),
      CMBTIPO_OC(nomeado(new QComboBox(this), "CMBTIPO_OC")),
      OPTOC(nomeado(new QRadioButton(QStringLiteral("OCC"), this), "OPTOC")),
      OPTNR_OC(nomeado(new QRadioButton(QStringLiteral("NR OCC"), this), "OPTNR_OC")),
      LBLMPESQUISA_OC(rotulo(QStringLiteral("OCC:"), "LBLMPESQUISA_OC", this)),
      TXTOC(caixa("TXTOC", 30, this)),
      LBLmItemOCC(rotulo(QStringLiteral("Item:"), "LBLmItemOCC", this)),
      TXTItemOC(caixa("TXTItemOC", 10, this)),
      FRAPAGAMENTO_COBRANCA(quadro(QStringLiteral("Pesquisa Pagamento/Cobrança"), "FRAPAGAMENTO_COBRANCA", this)),
      LBLMPAGTO(rotulo(QStringLiteral("PAGAMENTO-OPERAÇÃO FINANCEIRA"), "LBLMPAGTO", this)),
      CMBPAGAMENTO(nomeado(new QComboBox(this), "CMBPAGAMENTO")),
      Frame1(quadro(QStringLiteral("Detalhes da Fatura"), "Frame1", this)),
      OPTNFFATURA(nomeado(new QRadioButton(QStringLiteral("Fatura"), this), "OPTNFFATURA")),
      OPTNFDUPLICATA(nomeado(new QRadioButton(QStringLiteral("Duplicata"), this), "OPTNFDUPLICATA")),
      LBLMDESPREC(rotulo(QStringLiteral("NUMERO REC/DESP"), "LBLMDESPREC", this)),
      TXTNR_DUPLFAT(caixaNumero("TXTNR_DUPLFAT", this)),
      MSKDT_EM(caixaData("MSKDT_EM", this)),
      FRATITULO(quadro(QStringLiteral("Detalhes da Movimentaçãp"), "FRATITULO", this)),
      LBLMDT_PAGO(rotulo(QStringLiteral("DATA DA MOVIMENTAÇÃO DA CONTA CORRENTE .:"), "LBLMDT_PAGO", this)),
      MSKDT_PAGO(caixaData("MSKDT_PAGO", this)),
      LBLMVALORPAGO(rotulo(QStringLiteral("VALOR MOVIMENTAÇÃO DA CONTA CORRENTE .:"), "LBLMVALORPAGO", this)),
      TXTvPago(caixa("TXTvPago", 18, this)),
      FRAOPCAOGRID(quadro(QStringLiteral("GRID"), "FRAOPCAOGRID", this)),
      CMBGRID(lista("CMBGRID", this)),
      CMBORDENAR(lista("CMBORDENAR", this)),
      LBLCOLORVIEW(rotulo(QStringLiteral("C. View"), "LBLCOLORVIEW", this)),
      LBLGRIDSEL(rotulo(QStringLiteral("Grid Sel"), "LBLGRIDSEL", this)),
      LBLGRIDDETALHE(rotulo(QStringLiteral("Grid Det"), "LBLGRIDDETALHE", this)),
      // "+Detalhes"
      FRAPESQUISA_BAIXA(quadro(QStringLiteral("Pesquisa-Financeiro - Detalhes da Baixa Conta Corrente"),
                               "FRAPESQUISA_BAIXA", this)),
      FRAMOVE(quadro(QStringLiteral("Movimentação"), "FRAMOVE", this)),
      LBLMTIPO_MOVE(rotulo(QStringLiteral("TIPO DE MOVE"), "LBLMTIPO_MOVE", this)),
      CMBTIPO_MOVE(lista("CMBTIPO_MOVE", this)),
      LBLMNR_MOVE(rotulo(QStringLiteral("NR MOVE"), "LBLMNR_MOVE", this)),
      TXTNR_MOVE(caixaNumero("TXTNR_MOVE", this)),
      LBLLEGENDA_MOVE(rotulo(QStringLiteral("1-DEPOSITO      2-SAQUE      3-TRANSFERENCIA"), "LBLLEGENDA_MOVE", this)),
      FRAMOVE_DEPOSITO(quadro(QStringLiteral("Deposito"), "FRAMOVE_DEPOSITO", this)),
      LBLMTIPO_DEPO(rotulo(QStringLiteral("ESPECIE DE DEPOSITO        TIPO DE DEPOSITO"), "LBLMTIPO_DEPO", this)),
      CMBESPECIE_DEPO(lista("CMBESPECIE_DEPO", this)),
      CMBTIPO_DEPO(lista("CMBTIPO_DEPO", this)),
      LBLMNR_DEPO(rotulo(QStringLiteral("NR DEPOSITO:"), "LBLMNR_DEPO", this)),
      TXTNR_DEPO(caixaNumero("TXTNR_DEPO", this)),
      FRAMOVE_SAQUE(quadro(QStringLiteral("Saque"), "FRAMOVE_SAQUE", this)),
      LBLMTIPO_SAQUE(rotulo(QStringLiteral("ESPECIE DE SAQUE        TIPO DE SAQUE"), "LBLMTIPO_SAQUE", this)),
      CMBESPECIE_SAQUE(lista("CMBESPECIE_SAQUE", this)),
      CMBTIPO_SAQUE(lista("CMBTIPO_SAQUE", this)),
      LBLMNR_SAQUE(rotulo(QStringLiteral("NR SAQUE"), "LBLMNR_SAQUE", this)),
      TXTNR_SAQUE(caixaNumero("TXTNR_SAQUE", this)),
      FRAMOVE_TRANSFERENCIA(quadro(QStringLiteral("Transferencia"), "FRAMOVE_TRANSFERENCIA", this)),
      LBLMTIPO_TRANSF(rotulo(QStringLiteral("ESPECIE        TIPO DE TRANSFERENCIA"), "LBLMTIPO_TRANSF", this)),
      CMBESPECIE_TRANSF(lista("CMBESPECIE_TRANSF", this)),
      CMBTIPO_TRANSF(lista("CMBTIPO_TRANSF", this)),
      LBLMNR_TRANSF(rotulo(QStringLiteral(" NR TRANSF .:"), "LBLMNR_TRANSF", this)),
      TXTNR_TRANSF(caixaNumero("TXTNR_TRANSF", this)),
      FRAOPCX(quadro(QStringLiteral("OPERAÇÃO DE CAIXA"), "FRAOPCX", this)),
      LBLMTIPO_OPCX(rotulo(QStringLiteral("TIPO DE OPERAÇÃO CX"), "LBLMTIPO_OPCX", this)),
      CMBTIPO_OPCX(lista("CMBTIPO_OPCX", this)),
      LBLMNR_OPCX(rotulo(QStringLiteral("NR_OPCX"), "LBLMNR_OPCX", this)),
      TXTNR_OPCX(caixaNumero("TXTNR_OPCX", this)),
      LBLLEGENDA_OPCX(rotulo(QStringLiteral("1-MOVIMENTAÇÃO CAIXA      2-CONCILIAÇÃO BANCARIA      3-CTRL DE BAIXA"),
                             "LBLLEGENDA_OPCX", this)),
      FRAOPCX_CAIXA(quadro(QStringLiteral("Dados do Caixa"), "FRAOPCX_CAIXA", this)),
      LBLMTIPO_CX(rotulo(QStringLiteral("TIPO DE CAIXA"), "LBLMTIPO_CX", this)),
      CMBTIPO_CX(lista("CMBTIPO_CX", this)),
      LBLMnCX(rotulo(QStringLiteral("nCX.:"), "LBLMnCX", this)),
      TXTnCX(caixaNumero("TXTnCX", this)),
      FRAOPCX_CONCILIACAO(quadro(QStringLiteral("Conciliação Bancaria"), "FRAOPCX_CONCILIACAO", this)),
      LBLMTIPO_Cbca(rotulo(QStringLiteral("TIPO DE CONCILIAÇÃO:"), "LBLMTIPO_Cbca", this)),
      CMBTIPO_Cbca(lista("CMBTIPO_Cbca", this)),
      LBLMnCbca(rotulo(QStringLiteral("nCBca .:"), "LBLMnCbca", this)),
      TXTnCbca(caixaNumero("TXTnCbca", this)),
      FRAOPCX_BAIXA(quadro(QStringLiteral("Dados da Baixa"), "FRAOPCX_BAIXA", this)),
      LBLMTIPO_BAIXA(rotulo(QStringLiteral("TIPO DE BAIXA:"), "LBLMTIPO_BAIXA", this)),
      CMBTIPO_BAIXA(lista("CMBTIPO_BAIXA", this)),
      LBLMNR_BAIXA(rotulo(QStringLiteral("nBAIXA .:"), "LBLMNR_BAIXA", this)),
      TXTnBAIXA(caixaNumero("TXTnBAIXA", this)),
      MSKDT_BAIXA(caixaData("MSKDT_BAIXA", this)),
      FRAOUTROS_DOCUMENTO(quadro(QStringLiteral("Documentos"), "FRAOUTROS_DOCUMENTO", this)),
      LBLMDOCUMENTO(rotulo(QStringLiteral("DOCUMENTO"), "LBLMDOCUMENTO", this)),
      CMBDOCUMENTO(lista("CMBDOCUMENTO", this)),
      LBLMNRDOC(rotulo(QStringLiteral("NUMERO DO DOCUMENTO"), "LBLMNRDOC", this)),
      TXTDOCUMENTO(caixa("TXTDOCUMENTO", 60, this)),
      // "Baixa"
      FRABAIXA(quadro(QString(), "FRABAIXA", this)),
      LBLnBAIXA(valorRotulo("LBLnBAIXA", this)),
      LBLTIPO_BAIXA(valorRotulo("LBLTIPO_BAIXA", this)),
      LBLNR_OPCX(valorRotulo("LBLNR_OPCX", this)),
      LBLCUS_EM(valorRotulo("LBLCUS_EM", this)),
      LBLDT_EM(valorRotulo("LBLDT_EM", this)),
      LBLHR_EM(valorRotulo("LBLHR_EM", this)),
      BTFECHAR_BAIXADET(botaoFigura(QStyle::SP_DialogCloseButton, kDicaAnular, "BTFECHAR_BAIXADET", this)),
      LBLMDEPOSITOSAQUEBAIXA(rotulo(QStringLiteral("DEPOSITOS OU SAQUES ASSOCIADOS A BAIXA SELECIONADA"),
                                    "LBLMDEPOSITOSAQUEBAIXA", this)),
      GRIDBAIXACTA(nomeado(new ui::Grade(this), "GRIDBAIXACTA")),
      LBLMFATURADUPLICATABAIXA(rotulo(QStringLiteral("FATURAS OU DUPLICATAS - ASSOCIADAS A BAIXA SELECIONADA"),
                                      "LBLMFATURADUPLICATABAIXA", this)),
      GRIDDUPLIFAT(nomeado(new ui::Grade(this), "GRIDDUPLIFAT")),
      // "Extrato"
      FRARESULTADO(quadro(QString(), "FRARESULTADO", this)),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      LBLITENSELECIONADOS(rotulo(QString(), "LBLITENSELECIONADOS", this)),
      FRABAIXASEL(quadro(QStringLiteral("DETALHE DA BAIXA SELECIONADA"), "FRABAIXASEL", this)),
      LBLDETALHESELBAIXA(valorRotulo("LBLDETALHESELBAIXA", this)),
      BTDETALHAR(botaoFigura(QStyle::SP_FileDialogContentsView, QStringLiteral("DETALHAR A BAIXA SELECIONADA"),
                             "BTDETALHAR", this)),
      BTANULARSEL(botaoFigura(QStyle::SP_DialogCancelButton, kDicaAnular, "BTANULARSEL", this)),
      // "Informação"
      FRADADOS(quadro(QString(), "FRADADOS", this)),
      LBLMDADOS(rotulo(QString(), "LBLMDADOS", this)),
      MNU_CTACC(nomeado(new QMenu(QStringLiteral("MENU"), this), "MNU_CTACC")),
      MNU_CTACC_ESTORNAR(nomeado(new QAction(QStringLiteral("ESTORNAR PROCESSOS"), this), "MNU_CTACC_ESTORNAR")),
      MNU_CTACC_REPARO(nomeado(new QAction(QStringLiteral("MANUTENÇÃO DE PROCESSOS"), this), "MNU_CTACC_REPARO")),
      MNU_CTACC_REIMPR(nomeado(new QAction(QStringLiteral("REIMPRIMIR"), this), "MNU_CTACC_REIMPR")),
      Timer1(nomeado(new QTimer(this), "Timer1"))
{
    // The date block's lists behave as the screen's own.
    for (QComboBox *c : {CMBFILTRO, CMBDATA, CMBANO, CMBPB})
        comoLista(c);
    LBLOUTROFORM = contexto;
    setWindowTitle(QStringLiteral("Conta Corrente"));
    resize(1180, 760);

    descartarTeclas(CMBSEL);
    for (QWidget *w : std::initializer_list<QWidget *>{TXTOC, TXTItemOC, TXTDOCUMENTO})
        ui::filtros::maiusculas(w);
    // A note number is a whole number of up to nine digits.
    ui::filtros::somenteDigitos(TXTNR_NFFAT);
    for (QLabel *l : {LBLNOMECTA_CORRENTE, LBLAGENCIA, LBLFANTASIABCO})
        l->setToolTip(kDicaConta);
    CMBANO->hide();
    CMBPB->hide();
    MNU_CTACC->addAction(MNU_CTACC_ESTORNAR);
    MNU_CTACC->addAction(MNU_CTACC_REPARO);
    MNU_CTACC->addAction(MNU_CTACC_REIMPR);

    // Screens this one leads to that the program does not have yet.
    for (QPushButton *b : {BtTransf, BTEMPRESTIMO})
        b->setEnabled(false);
    BTAJUDA->setEnabled(ui::ajudaDisponivel());

    montarLayout();
    // Checked once each option sits in its own frame: siblings exclude each other.
    OPTCCATIVA->setChecked(true);
    OPTPESSOA_JURIDICA->setChecked(true);
    OPTOC->setChecked(true);
    OPTNFFATURA->setChecked(true);
    ligarConta();
    ligarDatas();
    ligarFiltrosPesquisa();
    ligarFiltrosDetalhe();

    Timer1->setInterval(210);
    connect(Timer1, &QTimer::timeout, this,
            [this] { LBLHORA->setText(db::agora().time().toString(QStringLiteral("hh:mm:ss AP"))); });
    Timer1->start();
}

FINANCEIRO_FRMCTACORRENTE::~FINANCEIRO_FRMCTACORRENTE() = default;

void FINANCEIRO_FRMCTACORRENTE::guarda(const char *tag, const char *nome, const std::function<void()> &f)
{
    guardar(QString::fromLatin1(tag), QString::fromUtf8(nome), f);
}

void FINANCEIRO_FRMCTACORRENTE::montarLayout()
{
    // Option frame and the row of buttons.
    linhaAcao()->removeWidget(CMBSEL);
    auto *opcao = new QHBoxLayout(FRAOPCAO);
    opcao->addWidget(CMBSEL, 1);
    QFont destaque = LBLAJUDA->font();
    destaque.setBold(true);
    LBLAJUDA->setFont(destaque);
    LBLAJUDA->setWordWrap(true);
    auto *linhaOpcao = new QHBoxLayout;
    linhaOpcao->addWidget(FRAOPCAO, 2);
    linhaOpcao->addWidget(LBLAJUDA, 3);

    auto *botoes = new QHBoxLayout;
    for (QPushButton *b : {BtTransf, BTCARTAO, BTCAIXACENTRAL, BtChDevol, BTFLUXOCX, BTEMPRESTIMO, BtBoleto})
        botoes->addWidget(b);
    botoes->addStretch(1);
    for (QPushButton *b : {BTPESQUISAR, BTIMPRIMIR, BTEXCEL, BtConfirmar, BTCANCELAR, BTAJUDA, BTSAIR})
        botoes->addWidget(b);

    // "Conta": account choice or the chosen account, bank data, dates, balance.
    auto *escolha = new QGridLayout(FRACONTA_MOVIMENTO);
    escolha->addWidget(new QLabel(QStringLiteral("TIPO .:"), this), 0, 0);
    escolha->addWidget(CMBTIPO_CONTA, 0, 1);
    auto *situacao = new QHBoxLayout;
    for (QRadioButton *o : {OPTCCATIVA, OPTCCENCERRADA, OPTCCTODAS})
        situacao->addWidget(o);
    escolha->addLayout(situacao, 0, 2);
    escolha->addWidget(new QLabel(QStringLiteral("CONTA .:"), this), 1, 0);
    escolha->addWidget(CMBNOME_CONTA, 1, 1, 1, 2);
    auto *especie = new QHBoxLayout(FRAESPECIE_CTA);
    especie->addWidget(OPTPESSOA_FISICA);
    especie->addWidget(OPTPESSOA_JURIDICA);
    escolha->addWidget(FRAESPECIE_CTA, 0, 3, 2, 1);
    escolha->addWidget(LBLMSGAJUDA, 2, 0, 1, 4);

    auto *escolhida = new QGridLayout(FRACONTA_MOVIMENTO_CORRENTE);
    const std::pair<const char *, QLabel *> faixa[] = {
        {"CONTA CORRENTE", LBLNOMECTA_CORRENTE}, {"AGENCIA", LBLAGENCIA}, {"BANCO", LBLFANTASIABCO}};
    int coluna = 0;
    for (const auto &[legenda, valor] : faixa) {
        escolhida->addWidget(new QLabel(QString::fromUtf8(legenda), this), 0, coluna);
        QFont f = valor->font();
        f.setBold(true);
        f.setPointSize(f.pointSize() + 2);
        valor->setFont(f);
        escolhida->addWidget(valor, 1, coluna++);
    }

    auto *banco = new QFormLayout;
    auto *linhaBanco = new QHBoxLayout;
    linhaBanco->addWidget(LBLFANTASIA_BANCO);
    linhaBanco->addWidget(LBLNR_BCO);
    linhaBanco->addStretch(1);
    banco->addRow(QStringLiteral("INSTITUIÇÃO FINANCEIRA:"), LBLINSTITUICAO);
    banco->addRow(QStringLiteral("BANCO:"), linhaBanco);
    banco->addRow(QStringLiteral("AGENCIA.:"), LBLAGBCO);
    banco->addRow(QStringLiteral("FONE:"), LBLTELAGENCIA);
    banco->addRow(QStringLiteral("GERENTE:"), LBLGERENTE);
    banco->addRow(QStringLiteral("ENDEREÇO:"), LBLENDERECO_AGENCIA);

    QGridLayout *datas = montarBlocoDatas();
    tabDatasApos(LBLHORA_PESQUISA); // from the account's data on to the dates
    datas->addWidget(CMBANO, 5, 0);
    datas->addWidget(CMBPB, 5, 1);
    datas->setRowStretch(6, 1);

    auto *valor = new QGridLayout(FRAVALOR);
    valor->addWidget(new QLabel(QStringLiteral("DATA"), this), 0, 0);
    valor->addWidget(new QLabel(QStringLiteral("VALOR"), this), 0, 1);
    valor->addWidget(MSKDT_MOVE, 1, 0);
    valor->addWidget(TXTVALOR, 1, 1);
    valor->setRowStretch(2, 1);

    auto *relogio = new QFormLayout;
    relogio->addRow(QStringLiteral("DATA:"), LBLDATA);
    relogio->addRow(QStringLiteral("HORA:"), LBLHORA);
    relogio->addRow(QStringLiteral("PESQUISA:"), LBLHORA_PESQUISA);

    for (QLabel *l : {LBLINSTITUICAO, LBLENDERECO_AGENCIA})
        l->setWordWrap(true);
    auto *extrato = new QHBoxLayout(FRAEXTRATO);
    extrato->addLayout(banco, 5);
    extrato->addWidget(FRADATAS, 3);
    extrato->addWidget(FRAVALOR, 3);
    extrato->addLayout(relogio, 2);

    auto *saldo = new QFormLayout(FRASALDO);
    saldo->addRow(QStringLiteral("DATA:"), LblDtAtual);
    saldo->addRow(QStringLiteral("HORA:"), LbLHrAtual);
    saldo->addRow(QStringLiteral("DATA MOVIMENTO"), LBLDATAMOVE);
    saldo->addRow(QStringLiteral("SALDO ANTERIOR"), LblSaldoAnt);
    saldo->addRow(QStringLiteral("SAQUE:"), LblSaque);
    saldo->addRow(QStringLiteral("DEPÓSITO:"), LblDep);
    saldo->addRow(QStringLiteral("SALDO ATUAL:"), LblSaldoAtual);
    saldo->addRow(QStringLiteral("DISPONÍVEL:"), LblDisponivel);
    saldo->addRow(QStringLiteral("SITUAÇÃO:"), LblVeredito);
    QFont veredito = LblVeredito->font();
    veredito.setBold(true);
    veredito.setPointSize(veredito.pointSize() + 3);
    LblVeredito->setFont(veredito);
    LblVeredito->setMinimumWidth(QFontMetrics(veredito).horizontalAdvance(QStringLiteral("NO LIMITE")) + 8);
    for (QLabel *l : {LblSaldoAnt, LblSaque, LblDep, LblSaldoAtual, LblDisponivel})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *contaPesquisa = new QGridLayout(FRAPESQUISA_CONTA);
    contaPesquisa->addWidget(FRACONTA_MOVIMENTO, 0, 0, 1, 2);
    contaPesquisa->addWidget(FRACONTA_MOVIMENTO_CORRENTE, 0, 0, 1, 2);
    contaPesquisa->addWidget(FRAEXTRATO, 1, 0);
    contaPesquisa->addWidget(FRASALDO, 1, 1);
    contaPesquisa->setColumnStretch(0, 4);
    contaPesquisa->setColumnStretch(1, 1);
    contaPesquisa->setRowStretch(2, 1);

    // "Pesquisar"
    auto *razao = new QVBoxLayout(FRARAZAOSOCIAL);
    razao->addWidget(PAINEL);
    auto *nota = new QFormLayout(FRANOTAFISCAL_FATURA);
    nota->addRow(rotulo(QStringLiteral("NOTA FISCAL FATURA -EMISSÃO PROPRIA"), "LBLMDOCFATURA", this));
    nota->addRow(QStringLiteral("MODELO"), CMBMODELO_NFFATURA);
    nota->addRow(QStringLiteral("NUMERO"), TXTNR_NFFAT);
    nota->addRow(QStringLiteral("DATA"), MSKDT_NFFAT);
    auto *ordem = new QGridLayout(FRAORDEMCOMPRA);
    ordem->addWidget(LBLMTIPO_OC, 0, 0);
    ordem->addWidget(CMBTIPO_OC, 0, 1, 1, 2);
    ordem->addWidget(OPTOC, 1, 1);
    ordem->addWidget(OPTNR_OC, 1, 2);
    ordem->addWidget(LBLMPESQUISA_OC, 2, 0);
    ordem->addWidget(TXTOC, 2, 1);
    ordem->addWidget(LBLmItemOCC, 2, 2);
    ordem->addWidget(TXTItemOC, 2, 3);
    auto *pagamento = new QVBoxLayout(FRAPAGAMENTO_COBRANCA);
    pagamento->addWidget(LBLMPAGTO);
    pagamento->addWidget(CMBPAGAMENTO);
    auto *fatura = new QGridLayout(Frame1);
    fatura->addWidget(OPTNFFATURA, 0, 0);
    fatura->addWidget(OPTNFDUPLICATA, 0, 1);
    fatura->addWidget(LBLMDESPREC, 1, 0);
    fatura->addWidget(TXTNR_DUPLFAT, 1, 1);
    fatura->addWidget(new QLabel(QStringLiteral("EMISSÃO"), this), 2, 0);
    fatura->addWidget(MSKDT_EM, 2, 1);
    auto *titulo = new QGridLayout(FRATITULO);
    titulo->addWidget(LBLMDT_PAGO, 0, 0);
    titulo->addWidget(MSKDT_PAGO, 0, 1);
    titulo->addWidget(LBLMVALORPAGO, 1, 0);
    titulo->addWidget(TXTvPago, 1, 1);
    auto *grade = new QGridLayout(FRAOPCAOGRID);
    grade->addWidget(new QLabel(QStringLiteral("GRID"), this), 0, 0);
    grade->addWidget(CMBGRID, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("ORDENAR"), this), 1, 0);
    grade->addWidget(CMBORDENAR, 1, 1);
    auto *legendas = new QHBoxLayout;
    for (QLabel *l : {LBLCOLORVIEW, LBLGRIDSEL, LBLGRIDDETALHE}) {
        l->setAutoFillBackground(true);
        l->setAlignment(Qt::AlignCenter);
        legendas->addWidget(l);
    }
    grade->addLayout(legendas, 2, 0, 1, 2);
    auto *pesquisa = new QGridLayout(FRAPESQUISA);
    pesquisa->addWidget(FRARAZAOSOCIAL, 0, 0);
    pesquisa->addWidget(FRANOTAFISCAL_FATURA, 0, 1);
    pesquisa->addWidget(FRAORDEMCOMPRA, 1, 0);
    pesquisa->addWidget(Frame1, 1, 1);
    pesquisa->addWidget(FRATITULO, 2, 0);
    pesquisa->addWidget(FRAOPCAOGRID, 2, 1);
    pesquisa->addWidget(FRAPAGAMENTO_COBRANCA, 3, 0);
    pesquisa->setRowStretch(4, 1);

    // "+Detalhes": each kind's sub-frames take one place, over the kind's legend.
    auto subquadro = [](QGroupBox *q, QLabel *legendaCombos, QComboBox *a, QComboBox *b, QLabel *legendaNr,
                        QLineEdit *nr) {
        auto *g = new QGridLayout(q);
        g->addWidget(legendaCombos, 0, 0, 1, 2);
        g->addWidget(a, 1, 0);
        if (b)
            g->addWidget(b, 1, 1);
        g->addWidget(legendaNr, 2, 0);
        g->addWidget(nr, 2, 1);
    };
    subquadro(FRAMOVE_DEPOSITO, LBLMTIPO_DEPO, CMBESPECIE_DEPO, CMBTIPO_DEPO, LBLMNR_DEPO, TXTNR_DEPO);
    subquadro(FRAMOVE_SAQUE, LBLMTIPO_SAQUE, CMBESPECIE_SAQUE, CMBTIPO_SAQUE, LBLMNR_SAQUE, TXTNR_SAQUE);
    subquadro(FRAMOVE_TRANSFERENCIA, LBLMTIPO_TRANSF, CMBESPECIE_TRANSF, CMBTIPO_TRANSF, LBLMNR_TRANSF,
              TXTNR_TRANSF);
    subquadro(FRAOPCX_CAIXA, LBLMTIPO_CX, CMBTIPO_CX, nullptr, LBLMnCX, TXTnCX);
    subquadro(FRAOPCX_CONCILIACAO, LBLMTIPO_Cbca, CMBTIPO_Cbca, nullptr, LBLMnCbca, TXTnCbca);
    subquadro(FRAOPCX_BAIXA, LBLMTIPO_BAIXA, CMBTIPO_BAIXA, nullptr, LBLMNR_BAIXA, TXTnBAIXA);
    static_cast<QGridLayout *>(FRAOPCX_BAIXA->layout())->addWidget(new QLabel(QStringLiteral("DATA DA BAIXA"), this),
                                                                    3, 0);
    static_cast<QGridLayout *>(FRAOPCX_BAIXA->layout())->addWidget(MSKDT_BAIXA, 3, 1);
    LBLLEGENDA_MOVE->setWordWrap(true);
    LBLLEGENDA_OPCX->setWordWrap(true);

    auto *move = new QGridLayout(FRAMOVE);
    move->addWidget(LBLMTIPO_MOVE, 0, 0);
    move->addWidget(CMBTIPO_MOVE, 0, 1);
    move->addWidget(LBLMNR_MOVE, 1, 0);
    move->addWidget(TXTNR_MOVE, 1, 1);
    for (QWidget *w : std::initializer_list<QWidget *>{LBLLEGENDA_MOVE, FRAMOVE_DEPOSITO, FRAMOVE_SAQUE,
                                                      FRAMOVE_TRANSFERENCIA})
        move->addWidget(w, 2, 0, 1, 2);
    move->setRowStretch(3, 1);
    auto *opcx = new QGridLayout(FRAOPCX);
    opcx->addWidget(LBLMTIPO_OPCX, 0, 0);
    opcx->addWidget(CMBTIPO_OPCX, 0, 1);
    opcx->addWidget(LBLMNR_OPCX, 1, 0);
    opcx->addWidget(TXTNR_OPCX, 1, 1);
    for (QWidget *w : std::initializer_list<QWidget *>{LBLLEGENDA_OPCX, FRAOPCX_CAIXA, FRAOPCX_CONCILIACAO,
                                                      FRAOPCX_BAIXA})
        opcx->addWidget(w, 2, 0, 1, 2);
    opcx->setRowStretch(3, 1);
    auto *documento = new QGridLayout(FRAOUTROS_DOCUMENTO);
    documento->addWidget(LBLMDOCUMENTO, 0, 0);
    documento->addWidget(CMBDOCUMENTO, 1, 0);
    documento->addWidget(LBLMNRDOC, 2, 0);
    documento->addWidget(TXTDOCUMENTO, 3, 0);
    documento->setRowStretch(4, 1);
    auto *detalhes = new QHBoxLayout(FRAPESQUISA_BAIXA);
    detalhes->addWidget(FRAMOVE, 1);
    detalhes->addWidget(FRAOPCX, 1);
    detalhes->addWidget(FRAOUTROS_DOCUMENTO, 1);

    // "Baixa"
    // The heading line names the settlement number and who entered it and when, each
    // over its values; the kind and the operation number follow, each beside its caption.
    auto *cabecalhoBaixa = new QGridLayout;
    cabecalhoBaixa->addWidget(new QLabel(QStringLiteral("nBAIXA"), this), 0, 0);
    cabecalhoBaixa->addWidget(LBLnBAIXA, 1, 0);
    cabecalhoBaixa->addWidget(new QLabel(QStringLiteral("EMITIDO POR -DATA E HORA"), this), 0, 1, 1, 3);
    cabecalhoBaixa->addWidget(LBLCUS_EM, 1, 1);
    cabecalhoBaixa->addWidget(LBLDT_EM, 1, 2);
    cabecalhoBaixa->addWidget(LBLHR_EM, 1, 3);
    auto *tipoEOperacao = new QHBoxLayout;
    for (const auto &[legenda, valor] :
         {std::pair{"Tipo de Baixa .:", LBLTIPO_BAIXA}, std::pair{"Nr Opcx .:", LBLNR_OPCX}}) {
        tipoEOperacao->addWidget(new QLabel(QString::fromUtf8(legenda), this));
        tipoEOperacao->addWidget(valor);
    }
    tipoEOperacao->addStretch(1);
    cabecalhoBaixa->addLayout(tipoEOperacao, 2, 0, 1, 4);
    cabecalhoBaixa->setColumnStretch(4, 1);
    cabecalhoBaixa->addWidget(BTFECHAR_BAIXADET, 0, 5, Qt::AlignRight);
    auto *baixa = new QVBoxLayout(FRABAIXA);
    baixa->addLayout(cabecalhoBaixa);
    baixa->addWidget(LBLMDEPOSITOSAQUEBAIXA);
    baixa->addWidget(GRIDBAIXACTA, 1);
    baixa->addWidget(LBLMFATURADUPLICATABAIXA);
    baixa->addWidget(GRIDDUPLIFAT, 2);

    // "Extrato"
    auto *selecionada = new QHBoxLayout(FRABAIXASEL);
    selecionada->addWidget(LBLDETALHESELBAIXA, 1);
    selecionada->addWidget(BTDETALHAR);
    selecionada->addWidget(BTANULARSEL);
    auto *resultado = new QVBoxLayout(FRARESULTADO);
    resultado->addWidget(GRIDDADOS, 1);
    resultado->addWidget(LBLITENSELECIONADOS);
    resultado->addWidget(FRABAIXASEL);

    // "Informação"
    auto *dados = new QVBoxLayout(FRADADOS);
    QFont titulo2 = LBLMDADOS->font();
    titulo2.setBold(true);
    titulo2.setPointSize(titulo2.pointSize() + 4);
    LBLMDADOS->setFont(titulo2);
    auto *fixo = new QLabel(QStringLiteral("FORMULARIO PERMITE CONSULTAR EXTRATOS E MOVIMENTAÇÃO DA CONTA CORRENTE EM "
                                           "TEMPO REAL DE ACORDO COM OS LANÇAMENTOS DO FINANCEIRO"),
                            this);
    fixo->setWordWrap(true);
    dados->addWidget(LBLMDADOS);
    dados->addWidget(fixo);
    dados->addStretch(1);

    auto pagina = [this](std::initializer_list<QWidget *> conteudo, const QString &legenda) {
        auto *p = new QWidget(TABGERAL);
        auto *l = new QVBoxLayout(p);
        for (QWidget *w : conteudo)
            l->addWidget(w);
        TABGERAL->addTab(p, legenda);
    };
    pagina({FRAPESQUISA_CONTA}, QStringLiteral("Conta"));
    pagina({FRAPESQUISA}, QStringLiteral("Pesquisar"));
    pagina({FRAPESQUISA_BAIXA}, QStringLiteral("+Detalhes"));
    pagina({FRABAIXA}, QStringLiteral("Baixa"));
    pagina({quadro(QString(), "FRALIMITES", this)}, QStringLiteral("Limites"));
    pagina({quadro(QString(), "FRAESTORNAR", this)}, QStringLiteral("Estornar"));
    pagina({}, QStringLiteral("Aplicaçoes"));
    pagina({FRARESULTADO}, QStringLiteral("Extrato"));
    pagina({FRADADOS}, QStringLiteral("Informação"));

    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addLayout(botoes);
    corpo->addLayout(linhaOpcao);
    corpo->addWidget(TABGERAL, 1);
}

// ---- Openers ---------------------------------------------------------------------------------------

void abrirFinanceiroFrmCtaCorrente(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMCTACORRENTE(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->iniciar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::tesouraria
