// The current-account screen: its controls, their layout page by page and the
// opener; what each mode, filter and list does is in the ctacorrente_*.cpp files.

#include "finance/treasury/current_account/financeiro_frmctacorrente.h"

#include "core/db/relogio.h"
#include "core/text/datas.h"
#include "core/ui/ajuda.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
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

#include <tuple>
#include <utility>

namespace arv::tesouraria {

using namespace ctacorrente;
using ui::nomeado;
namespace kit = ui::kit;

namespace {

// Shared by the two picture buttons BTFECHAR_BAIXADET and BTANULARSEL. They carry no caption, so
// this tip is the only text that tells the user what a click does; BTDETALHAR is left without it
// on purpose, as its own row in the constructor's table shows.
const QString kDicaAnular = QStringLiteral("TECLE ANULAR PARA ANULAR A OPERAÇÃO EM ANDAMENTO");
// Tip of the three labels that show the chosen account. Their frame shares one grid cell with the
// frame where an account is picked, so the tip is the hint on screen that there is a way back to
// the choice.
const QString kDicaConta = QStringLiteral("DE UM DUPLO CLICK NO LABEL PARA SELECIONAR OUTRA OPÇÃO DE CONTA");

constexpr qint32 kCfs = 52;

// Lists the user only picks from: typed keys change nothing (Tab still moves on).
void descartarTeclas(QWidget *w)
{
    // The rule answers true for a key to be dropped. A typed "A" gives true and goes no further;
    // Tab gives false and reaches the list as usual. The test names only the two keys let through,
    // so arrows, Enter and Escape are dropped as well while the list has the focus.
    ui::eventos::regraTecla(w, [](QKeyEvent *e) {
        const int k = e->key();
        // Qt reports Shift+Tab as Key_Backtab, not as Key_Tab with a modifier, so both have to be
        // named. With Key_Tab alone the user could leave the list forwards but not backwards.
        return k != Qt::Key_Tab && k != Qt::Key_Backtab;
    });
}

// The account's and the movement's data: the user may copy what they show.
constexpr kit::Rotulo kDado{.largura = 80, .selecionavel = true};
// Keep this 14 equal to the one in comoLista, which gives the date block's lists the same figure.
// Changing one alone makes the two groups of lists differ in width.
constexpr kit::Lista kLista{.largura = 14};

// The date block's lists look as the screen's own.
void comoLista(QComboBox *c)
{
    // With this policy the list's preferred width comes from the minimum length set on the next
    // line and not from its longest item. A long name loaded later therefore does not widen the
    // frame around it.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Counted in characters, not pixels, so the width follows the font. It is the same figure as
    // in kLista.
    c->setMinimumContentsLength(14);
    descartarTeclas(c);
}

} // namespace

// ---- Construction -----------------------------------------------------------------------

FINANCEIRO_FRMCTACORRENTE::FINANCEIRO_FRMCTACORRENTE(const db::Sessao &sessao, QWidget *pai, const QString &contexto)
    : ui::Tela(u'F', kCfs, sessao, pai),
      ui::BlocoDatas(this, {.tipos = ui::BlocoDatas::Tipos::DiaMesPeriodo, .anoEPeriodo = true}),
      FRAOPCAO(kit::quadro(this, "FRAOPCAO", QStringLiteral("SELECIONE A OPÇÃO DESEJADA"))),
      LBLAJUDA(kit::rotulo(this, "LBLAJUDA")),
      BtTransf(kit::botao(this, "BtTransf", QStringLiteral("&Transf."))),
      BTCARTAO(kit::botao(this, "BTCARTAO", QStringLiteral("Cartao Credito"))),
      BTCAIXACENTRAL(kit::botao(this, "BTCAIXACENTRAL", QStringLiteral("CENTRAL"))),
      BtChDevol(kit::botao(this, "BtChDevol", QStringLiteral("&Cheque "))),
      BTFLUXOCX(kit::botao(this, "BTFLUXOCX", QStringLiteral("FLUXO CX"))),
      BTEMPRESTIMO(kit::botao(this, "BTEMPRESTIMO", QStringLiteral("Financeira"))),
      BtBoleto(kit::botao(this, "BtBoleto", QStringLiteral("Boleto"))),
      BTPESQUISAR(kit::botao(this, "BTPESQUISAR", QStringLiteral("&Pesquisar"))),
      BTIMPRIMIR(kit::botao(this, "BTIMPRIMIR", QStringLiteral("Im&primir"))),
      BTEXCEL(kit::botao(this, "BTEXCEL", QStringLiteral("&Exportar"))),
      BtConfirmar(kit::botao(this, "BtConfirmar", QStringLiteral("Confirmar"))),
      BTCANCELAR(kit::botao(this, "BTCANCELAR", QStringLiteral("Cancelar"))),
      BTAJUDA(kit::botao(this, "BTAJUDA", QStringLiteral("AJ&UDA"))),
      BTSAIR(kit::botao(this, "BTSAIR", QStringLiteral("&Sair"))),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      // "Conta"
      FRAPESQUISA_CONTA(kit::quadro(this, "FRAPESQUISA_CONTA",
                                    QStringLiteral("Pesquisa Financeira -  Conta Corrente"))),
      FRACONTA_MOVIMENTO(kit::quadro(this, "FRACONTA_MOVIMENTO", QStringLiteral("CONTA DE MOVIMENTO"))),
      CMBTIPO_CONTA(kit::lista(this, "CMBTIPO_CONTA", kLista)),
      OPTCCATIVA(kit::opcao(this, "OPTCCATIVA", QStringLiteral("ATIVA"))),
      OPTCCENCERRADA(kit::opcao(this, "OPTCCENCERRADA", QStringLiteral("ENCERRADA"))),
      OPTCCTODAS(kit::opcao(this, "OPTCCTODAS", QStringLiteral("TODAS"))),
      CMBNOME_CONTA(kit::lista(this, "CMBNOME_CONTA", kLista)),
      FRAESPECIE_CTA(kit::quadro(this, "FRAESPECIE_CTA", QStringLiteral("ESPECIE CONTA"))),
      OPTPESSOA_FISICA(kit::opcao(this, "OPTPESSOA_FISICA", QStringLiteral("Pessoa Fisica"))),
      OPTPESSOA_JURIDICA(kit::opcao(this, "OPTPESSOA_JURIDICA", QStringLiteral("Pessoa Juridica"))),
      LBLMSGAJUDA(kit::legenda(this, QStringLiteral("SELECIONE A CONTA CORRENTE "), "LBLMSGAJUDA")),
      FRACONTA_MOVIMENTO_CORRENTE(kit::quadro(this, "FRACONTA_MOVIMENTO_CORRENTE")),
      LBLNOMECTA_CORRENTE(kit::rotulo(this, "LBLNOMECTA_CORRENTE", kDado)),
      LBLAGENCIA(kit::rotulo(this, "LBLAGENCIA", kDado)),
      LBLFANTASIABCO(kit::rotulo(this, "LBLFANTASIABCO", kDado)),
      FRAEXTRATO(kit::quadro(this, "FRAEXTRATO")),
      LBLINSTITUICAO(kit::rotulo(this, "LBLINSTITUICAO", kDado)),
      LBLFANTASIA_BANCO(kit::rotulo(this, "LBLFANTASIA_BANCO", kDado)),
      LBLNR_BCO(kit::rotulo(this, "LBLNR_BCO", kDado)),
      LBLAGBCO(kit::rotulo(this, "LBLAGBCO", kDado)),
      LBLTELAGENCIA(kit::rotulo(this, "LBLTELAGENCIA", kDado)),
      LBLGERENTE(kit::rotulo(this, "LBLGERENTE", kDado)),
      LBLENDERECO_AGENCIA(kit::rotulo(this, "LBLENDERECO_AGENCIA", kDado)),
      LBLDATA(kit::rotulo(this, "LBLDATA", kDado)),
      LBLHORA(kit::rotulo(this, "LBLHORA", kDado)),
      LBLHORA_PESQUISA(kit::rotulo(this, "LBLHORA_PESQUISA", kDado)),
      FRAVALOR(kit::quadro(this, "FRAVALOR")),
      MSKDT_MOVE(kit::caixaMascara(this, "MSKDT_MOVE")),
      TXTVALOR(kit::caixa(this, "TXTVALOR", {.maximo = 18})),
      FRASALDO(kit::quadro(this, "FRASALDO", QStringLiteral("SALDO"))),
      LblDtAtual(kit::rotulo(this, "LblDtAtual", kDado)),
      LbLHrAtual(kit::rotulo(this, "LbLHrAtual", kDado)),
      LBLDATAMOVE(kit::rotulo(this, "LBLDATAMOVE", kDado)),
      LblSaldoAnt(kit::rotulo(this, "LblSaldoAnt", kDado)),
      LblSaque(kit::rotulo(this, "LblSaque", kDado)),
      LblDep(kit::rotulo(this, "LblDep", kDado)),
      LblSaldoAtual(kit::rotulo(this, "LblSaldoAtual", kDado)),
      LblDisponivel(kit::rotulo(this, "LblDisponivel", kDado)),
      LblVeredito(kit::rotulo(this, "LblVeredito", kDado)),
      // "Pesquisar"
      FRAPESQUISA(kit::quadro(this, "FRAPESQUISA",
                              QStringLiteral("Pesquisa Financeiro Dados Principais - Conta Corrente"))),
      PAINEL(new partes::PainelParte(sessao, partes::fonteNomes(), partes::PainelParte::Exibicao::Alternada, this)),
      FRARAZAOSOCIAL(nomeado(PAINEL->FRARAZAO, "FRARAZAOSOCIAL")),
      FRANOTAFISCAL_FATURA(kit::quadro(this, "FRANOTAFISCAL_FATURA", QStringLiteral("Nota Fiscal de Fatura"))),
      CMBMODELO_NFFATURA(kit::lista(this, "CMBMODELO_NFFATURA", kLista)),
      TXTNR_NFFAT(kit::caixa(this, "TXTNR_NFFAT", {.maximo = 9})),
      MSKDT_NFFAT(kit::caixaMascara(this, "MSKDT_NFFAT")),
      FRAORDEMCOMPRA(kit::quadro(this, "FRAORDEMCOMPRA", QStringLiteral("Ordem de Compra"))),
      LBLMTIPO_OC(kit::legenda(this, QStringLiteral("TIPO DE OCC .:"), "LBLMTIPO_OC")),
      // Order type and payment operation take typed text; only a picked item gives a code.
      CMBTIPO_OC(kit::lista(this, "CMBTIPO_OC", {.digitavel = true})),
      OPTOC(kit::opcao(this, "OPTOC", QStringLiteral("OCC"))),
      OPTNR_OC(kit::opcao(this, "OPTNR_OC", QStringLiteral("NR OCC"))),
      LBLMPESQUISA_OC(kit::legenda(this, QStringLiteral("OCC:"), "LBLMPESQUISA_OC")),
      TXTOC(kit::caixa(this, "TXTOC", {.maximo = 30})),
      LBLmItemOCC(kit::legenda(this, QStringLiteral("Item:"), "LBLmItemOCC")),
      TXTItemOC(kit::caixa(this, "TXTItemOC", {.maximo = 10})),
      FRAPAGAMENTO_COBRANCA(kit::quadro(this, "FRAPAGAMENTO_COBRANCA", QStringLiteral("Pesquisa Pagamento/Cobrança"))),
      LBLMPAGTO(kit::legenda(this, QStringLiteral("PAGAMENTO-OPERAÇÃO FINANCEIRA"), "LBLMPAGTO")),
      CMBPAGAMENTO(kit::lista(this, "CMBPAGAMENTO", {.digitavel = true})),
      Frame1(kit::quadro(this, "Frame1", QStringLiteral("Detalhes da Fatura"))),
      OPTNFFATURA(kit::opcao(this, "OPTNFFATURA", QStringLiteral("Fatura"))),
      OPTNFDUPLICATA(kit::opcao(this, "OPTNFDUPLICATA", QStringLiteral("Duplicata"))),
      LBLMDESPREC(kit::legenda(this, QStringLiteral("NUMERO REC/DESP"), "LBLMDESPREC")),
      TXTNR_DUPLFAT(kit::caixa(this, "TXTNR_DUPLFAT", {.maximo = 10})),
      MSKDT_EM(kit::caixaMascara(this, "MSKDT_EM")),
      FRATITULO(kit::quadro(this, "FRATITULO", QStringLiteral("Detalhes da Movimentaçãp"))),
      LBLMDT_PAGO(kit::legenda(this, QStringLiteral("DATA DA MOVIMENTAÇÃO DA CONTA CORRENTE .:"), "LBLMDT_PAGO")),
      MSKDT_PAGO(kit::caixaMascara(this, "MSKDT_PAGO")),
      LBLMVALORPAGO(kit::legenda(this, QStringLiteral("VALOR MOVIMENTAÇÃO DA CONTA CORRENTE .:"), "LBLMVALORPAGO")),
      TXTvPago(kit::caixa(this, "TXTvPago", {.maximo = 18})),
      FRAOPCAOGRID(kit::quadro(this, "FRAOPCAOGRID", QStringLiteral("GRID"))),
      CMBGRID(kit::lista(this, "CMBGRID", kLista)),
      CMBORDENAR(kit::lista(this, "CMBORDENAR", kLista)),
      LBLCOLORVIEW(kit::legenda(this, QStringLiteral("C. View"), "LBLCOLORVIEW")),
      LBLGRIDSEL(kit::legenda(this, QStringLiteral("Grid Sel"), "LBLGRIDSEL")),
      LBLGRIDDETALHE(kit::legenda(this, QStringLiteral("Grid Det"), "LBLGRIDDETALHE")),
      // "+Detalhes"
      FRAPESQUISA_BAIXA(kit::quadro(this, "FRAPESQUISA_BAIXA",
                                    QStringLiteral("Pesquisa-Financeiro - Detalhes da Baixa Conta Corrente"))),
      FRAMOVE(kit::quadro(this, "FRAMOVE", QStringLiteral("Movimentação"))),
      LBLMTIPO_MOVE(kit::legenda(this, QStringLiteral("TIPO DE MOVE"), "LBLMTIPO_MOVE")),
      CMBTIPO_MOVE(kit::lista(this, "CMBTIPO_MOVE", kLista)),
      LBLMNR_MOVE(kit::legenda(this, QStringLiteral("NR MOVE"), "LBLMNR_MOVE")),
      TXTNR_MOVE(kit::caixa(this, "TXTNR_MOVE", {.maximo = 10})),
      LBLLEGENDA_MOVE(kit::legenda(this,
                                   QStringLiteral("1-DEPOSITO      2-SAQUE      3-TRANSFERENCIA"), "LBLLEGENDA_MOVE")),
      FRAMOVE_DEPOSITO(kit::quadro(this, "FRAMOVE_DEPOSITO", QStringLiteral("Deposito"))),
      LBLMTIPO_DEPO(kit::legenda(this, QStringLiteral("ESPECIE DE DEPOSITO        TIPO DE DEPOSITO"), "LBLMTIPO_DEPO")),
      CMBESPECIE_DEPO(kit::lista(this, "CMBESPECIE_DEPO", kLista)),
      CMBTIPO_DEPO(kit::lista(this, "CMBTIPO_DEPO", kLista)),
      LBLMNR_DEPO(kit::legenda(this, QStringLiteral("NR DEPOSITO:"), "LBLMNR_DEPO")),
      TXTNR_DEPO(kit::caixa(this, "TXTNR_DEPO", {.maximo = 10})),
      FRAMOVE_SAQUE(kit::quadro(this, "FRAMOVE_SAQUE", QStringLiteral("Saque"))),
      LBLMTIPO_SAQUE(kit::legenda(this, QStringLiteral("ESPECIE DE SAQUE        TIPO DE SAQUE"), "LBLMTIPO_SAQUE")),
      CMBESPECIE_SAQUE(kit::lista(this, "CMBESPECIE_SAQUE", kLista)),
      CMBTIPO_SAQUE(kit::lista(this, "CMBTIPO_SAQUE", kLista)),
      LBLMNR_SAQUE(kit::legenda(this, QStringLiteral("NR SAQUE"), "LBLMNR_SAQUE")),
      TXTNR_SAQUE(kit::caixa(this, "TXTNR_SAQUE", {.maximo = 10})),
      FRAMOVE_TRANSFERENCIA(kit::quadro(this, "FRAMOVE_TRANSFERENCIA", QStringLiteral("Transferencia"))),
      LBLMTIPO_TRANSF(kit::legenda(this, QStringLiteral("ESPECIE        TIPO DE TRANSFERENCIA"), "LBLMTIPO_TRANSF")),
      CMBESPECIE_TRANSF(kit::lista(this, "CMBESPECIE_TRANSF", kLista)),
      CMBTIPO_TRANSF(kit::lista(this, "CMBTIPO_TRANSF", kLista)),
      LBLMNR_TRANSF(kit::legenda(this, QStringLiteral(" NR TRANSF .:"), "LBLMNR_TRANSF")),
      TXTNR_TRANSF(kit::caixa(this, "TXTNR_TRANSF", {.maximo = 10})),
      FRAOPCX(kit::quadro(this, "FRAOPCX", QStringLiteral("OPERAÇÃO DE CAIXA"))),
      LBLMTIPO_OPCX(kit::legenda(this, QStringLiteral("TIPO DE OPERAÇÃO CX"), "LBLMTIPO_OPCX")),
      CMBTIPO_OPCX(kit::lista(this, "CMBTIPO_OPCX", kLista)),
      LBLMNR_OPCX(kit::legenda(this, QStringLiteral("NR_OPCX"), "LBLMNR_OPCX")),
      TXTNR_OPCX(kit::caixa(this, "TXTNR_OPCX", {.maximo = 10})),
      LBLLEGENDA_OPCX(kit::legenda(this,
                                   QStringLiteral("1-MOVIMENTAÇÃO CAIXA      2-CONCILIAÇÃO BANCARIA      3-CTRL DE BAIXA"),
                                   "LBLLEGENDA_OPCX")),
      FRAOPCX_CAIXA(kit::quadro(this, "FRAOPCX_CAIXA", QStringLiteral("Dados do Caixa"))),
      LBLMTIPO_CX(kit::legenda(this, QStringLiteral("TIPO DE CAIXA"), "LBLMTIPO_CX")),
      CMBTIPO_CX(kit::lista(this, "CMBTIPO_CX", kLista)),
      LBLMnCX(kit::legenda(this, QStringLiteral("nCX.:"), "LBLMnCX")),
      TXTnCX(kit::caixa(this, "TXTnCX", {.maximo = 10})),
      FRAOPCX_CONCILIACAO(kit::quadro(this, "FRAOPCX_CONCILIACAO", QStringLiteral("Conciliação Bancaria"))),
      LBLMTIPO_Cbca(kit::legenda(this, QStringLiteral("TIPO DE CONCILIAÇÃO:"), "LBLMTIPO_Cbca")),
      CMBTIPO_Cbca(kit::lista(this, "CMBTIPO_Cbca", kLista)),
      LBLMnCbca(kit::legenda(this, QStringLiteral("nCBca .:"), "LBLMnCbca")),
      TXTnCbca(kit::caixa(this, "TXTnCbca", {.maximo = 10})),
      FRAOPCX_BAIXA(kit::quadro(this, "FRAOPCX_BAIXA", QStringLiteral("Dados da Baixa"))),
      LBLMTIPO_BAIXA(kit::legenda(this, QStringLiteral("TIPO DE BAIXA:"), "LBLMTIPO_BAIXA")),
      CMBTIPO_BAIXA(kit::lista(this, "CMBTIPO_BAIXA", kLista)),
      LBLMNR_BAIXA(kit::legenda(this, QStringLiteral("nBAIXA .:"), "LBLMNR_BAIXA")),
      TXTnBAIXA(kit::caixa(this, "TXTnBAIXA", {.maximo = 10})),
      MSKDT_BAIXA(kit::caixaMascara(this, "MSKDT_BAIXA")),
      FRAOUTROS_DOCUMENTO(kit::quadro(this, "FRAOUTROS_DOCUMENTO", QStringLiteral("Documentos"))),
      LBLMDOCUMENTO(kit::legenda(this, QStringLiteral("DOCUMENTO"), "LBLMDOCUMENTO")),
      CMBDOCUMENTO(kit::lista(this, "CMBDOCUMENTO", kLista)),
      LBLMNRDOC(kit::legenda(this, QStringLiteral("NUMERO DO DOCUMENTO"), "LBLMNRDOC")),
      TXTDOCUMENTO(kit::caixa(this, "TXTDOCUMENTO", {.maximo = 60})),
      // "Baixa"
      FRABAIXA(kit::quadro(this, "FRABAIXA")),
      LBLnBAIXA(kit::rotulo(this, "LBLnBAIXA", kDado)),
      LBLTIPO_BAIXA(kit::rotulo(this, "LBLTIPO_BAIXA", kDado)),
      LBLNR_OPCX(kit::rotulo(this, "LBLNR_OPCX", kDado)),
      LBLFC_DT_HR_EM(kit::rotulo(this, "LBLFC_DT_HR_EM", kDado)),
      BTFECHAR_BAIXADET(kit::botao(this, "BTFECHAR_BAIXADET")),
      LBLMDEPOSITOSAQUEBAIXA(kit::legenda(this,
                                          QStringLiteral("DEPOSITOS OU SAQUES ASSOCIADOS A BAIXA SELECIONADA"),
                                          "LBLMDEPOSITOSAQUEBAIXA")),
      GRIDBAIXACTA(nomeado(new ui::Grade(this), "GRIDBAIXACTA")),
      LBLMFATURADUPLICATABAIXA(kit::legenda(this,
                                            QStringLiteral("FATURAS OU DUPLICATAS - ASSOCIADAS A BAIXA SELECIONADA"),
                                            "LBLMFATURADUPLICATABAIXA")),
      GRIDDUPLIFAT(nomeado(new ui::Grade(this), "GRIDDUPLIFAT")),
      // "Extrato"
      FRARESULTADO(kit::quadro(this, "FRARESULTADO")),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      LBLITENSELECIONADOS(kit::rotulo(this, "LBLITENSELECIONADOS")),
      FRABAIXASEL(kit::quadro(this, "FRABAIXASEL", QStringLiteral("DETALHE DA BAIXA SELECIONADA"))),
      LBLDETALHESELBAIXA(kit::rotulo(this, "LBLDETALHESELBAIXA", kDado)),
      BTDETALHAR(kit::botao(this, "BTDETALHAR")),
      BTANULARSEL(kit::botao(this, "BTANULARSEL")),
      // "Informação"
      FRADADOS(kit::quadro(this, "FRADADOS")),
      LBLMDADOS(kit::rotulo(this, "LBLMDADOS")),
      MNU_CTACC(nomeado(new QMenu(QStringLiteral("MENU"), this), "MNU_CTACC")),
      MNU_CTACC_ESTORNAR(nomeado(new QAction(QStringLiteral("ESTORNAR PROCESSOS"), this), "MNU_CTACC_ESTORNAR")),
      MNU_CTACC_REPARO(nomeado(new QAction(QStringLiteral("MANUTENÇÃO DE PROCESSOS"), this), "MNU_CTACC_REPARO")),
      MNU_CTACC_REIMPR(nomeado(new QAction(QStringLiteral("REIMPRIMIR"), this), "MNU_CTACC_REIMPR")),
      Timer1(nomeado(new QTimer(this), "Timer1"))
{
    // Lists the user only picks from, numbers typed digit by digit, buttons drawn
    // as a picture with what they do as their tip.
    for (QComboBox *c : {CMBTIPO_CONTA, CMBGRID, CMBORDENAR, CMBTIPO_MOVE,
                         CMBESPECIE_DEPO, CMBTIPO_DEPO, CMBESPECIE_SAQUE, CMBTIPO_SAQUE, CMBESPECIE_TRANSF,
                         CMBTIPO_TRANSF, CMBTIPO_OPCX, CMBTIPO_CX, CMBTIPO_Cbca, CMBTIPO_BAIXA, CMBDOCUMENTO})
        descartarTeclas(c);
    // These boxes hold numbers only. TXTOC, TXTItemOC and TXTDOCUMENTO are left out because they
    // take letters too, and get the upper-case rule further down instead. TXTNR_NFFAT gets this
    // same digit rule on its own below.
    for (QLineEdit *t : {TXTNR_DUPLFAT, TXTNR_MOVE, TXTNR_DEPO, TXTNR_SAQUE, TXTNR_TRANSF, TXTNR_OPCX, TXTnCX, TXTnCbca,
                         TXTnBAIXA})
        ui::filtros::somenteDigitos(t);
    // The detail button has no tip of its own: its figure and its name say it.
    const std::tuple<QPushButton *, QStyle::StandardPixmap, QString> figuras[] = {
        {BTFECHAR_BAIXADET, QStyle::SP_DialogCloseButton, kDicaAnular},
        {BTDETALHAR, QStyle::SP_FileDialogContentsView, QString()},
        {BTANULARSEL, QStyle::SP_DialogCancelButton, kDicaAnular}};
    // One pass dresses the three buttons from the table, so a new picture button needs only
    // another row there.
    for (const auto &[b, figura, dica] : figuras) {
        // The pictures come from the style in use, so they follow the platform's look and no image
        // file has to be shipped for them.
        b->setIcon(style()->standardIcon(figura));
        b->setToolTip(dica);
    }
    // The button is built without a caption and has no tip, so this name is what assistive tools
    // can read out for it.
    BTDETALHAR->setAccessibleName(QStringLiteral("DETALHAR A BAIXA SELECIONADA"));
    // The date block's lists behave as the screen's own.
    for (QComboBox *c : {CMBFILTRO, CMBDATA, CMBANO, CMBPB})
        comoLista(c);
    // Keeps the text the caller passed as the context. The opener at the end of the file passes
    // none, so a screen opened there starts with the constructor's default.
    LBLOUTROFORM = contexto;
    setWindowTitle(QStringLiteral("Conta Corrente"));
    // Drawn at 12000 by 9000 twips; the layout widens it only where a page needs more.
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));

    // CMBSEL is not built in the list above: it comes from the base, sitting in the base's action
    // row until montarLayout moves it into FRAOPCAO. It therefore needs its key rule set here,
    // apart from the loop over the screen's own lists.
    descartarTeclas(CMBSEL);
    // The invoice-note model's list drops every key under its own tag.
    aoTecla(CMBMODELO_NFFATURA, QStringLiteral("F-0248-00562"), QStringLiteral("CMBMODELO_NFFATURA_KeyPress "),
            [](QKeyEvent *e) { return e->key() != Qt::Key_Tab && e->key() != Qt::Key_Backtab; });
    // The account's list drops every key under its own tag.
    aoTecla(CMBNOME_CONTA, QStringLiteral("F-0052-05092"), QStringLiteral("CmbCtaCorrente_Click"), [](QKeyEvent *e) {
        // The same test as in descartarTeclas, only registered through aoTecla with a tag and a
        // name. Neither this list nor CMBMODELO_NFFATURA stands in the loop at the top, so no
        // second key rule is put on them there.
        return e->key() != Qt::Key_Tab && e->key() != Qt::Key_Backtab;
    });
    // The two lists that take typing convert at the list: a key typed there reaches the
    // list, which hands it to its line box past that box's own rules.
    for (QWidget *w : std::initializer_list<QWidget *>{TXTOC, TXTItemOC, TXTDOCUMENTO, CMBTIPO_OC, CMBPAGAMENTO})
        ui::filtros::maiusculas(w);
    // Typed text as wide as the names the lists hold (TIPO_OC, OPERACAO_FINANCEIRA).
    CMBTIPO_OC->lineEdit()->setMaxLength(60);
    // lineEdit() gives a null pointer on a list that is not editable. This line and the one before
    // it hold only because both lists are built with digitavel = true; drop that option and the
    // constructor would crash here.
    CMBPAGAMENTO->lineEdit()->setMaxLength(60);
    // A note number is a whole number of up to nine digits.
    ui::filtros::somenteDigitos(TXTNR_NFFAT);
    // These are the labels built with kDado whose frame takes the place of the account choice; the
    // bank's labels on the same page get no tip.
    for (QLabel *l : {LBLNOMECTA_CORRENTE, LBLAGENCIA, LBLFANTASIABCO})
        l->setToolTip(kDicaConta);
    // An explicit hide() outlasts both the move into the dates grid, done later by montarLayout,
    // and the showing of the screen itself. CMBANO and CMBPB keep their cells in that grid and
    // take no room until something calls show() on them.
    CMBANO->hide();
    CMBPB->hide();
    // The order of these calls is the order in the menu. addAction() does not take ownership of an
    // action that is passed in; the three actions belong to the screen, which was given as their
    // parent.
    MNU_CTACC->addAction(MNU_CTACC_ESTORNAR);
    MNU_CTACC->addAction(MNU_CTACC_REPARO);
    MNU_CTACC->addAction(MNU_CTACC_REIMPR);

    // The screen this one leads to that the program does not have yet.
    BTEMPRESTIMO->setEnabled(false);
    // Asked once, while the screen is being built: if help becomes available later, a screen
    // already open keeps its button disabled.
    BTAJUDA->setEnabled(ui::ajudaDisponivel());

    // Must come before the options are checked. Until now every option is a direct child of the
    // screen, and Qt lets only one radio button per parent stay checked: the four setChecked calls
    // below would undo one another and leave only OPTNFFATURA on. The layout moves each option
    // into its own frame, which splits them into separate groups.
    montarLayout();
    // Checked once each option sits in its own frame: siblings exclude each other.
    OPTCCATIVA->setChecked(true);
    // FRAESPECIE_CTA lies inside FRACONTA_MOVIMENTO, yet this does not clear OPTCCATIVA: exclusion
    // works among children of the same parent only, and this option's parent is the inner frame.
    OPTPESSOA_JURIDICA->setChecked(true);
    OPTOC->setChecked(true);
    OPTNFFATURA->setChecked(true);
    // Whatever this call and the next three connect is connected after the starting choices above,
    // so those setChecked calls do not reach it. Moving the calls up would let the initial
    // settings run handlers while the screen is still being built.
    ligarConta();
    ligarDatas();
    ligarFiltrosPesquisa();
    ligarFiltrosDetalhe();

    // In milliseconds, so close to five ticks a second (1000 / 210 is about 4.8). The label can
    // trail the clock by about a fifth of a second, and the first tick writes it only 210 ms after
    // start().
    Timer1->setInterval(210);
    // The time is read afresh from db::agora() at each tick and never counted up, so a late or
    // skipped tick leaves no lasting error. Passing this as the context ends the connection
    // together with the screen.
    connect(Timer1, &QTimer::timeout, this,
            [this] { LBLHORA->setText(texto::FORMATAR_HORA_RELOGIO(db::agora().time())); });
    Timer1->start();
}

// Nothing is freed by hand. The controls, the menu, its actions and the timer are built with the
// screen as their parent; the layout only moves controls to deeper parents under the same screen,
// so Qt deletes them all along with it.
FINANCEIRO_FRMCTACORRENTE::~FINANCEIRO_FRMCTACORRENTE() = default;

// Short way to guardar for callers that hold plain literals. The two texts are decoded
// differently: the tag as Latin-1, so keep it to plain characters, and the name as UTF-8, so it
// may hold accents.
void FINANCEIRO_FRMCTACORRENTE::guarda(const char *tag, const char *nome, const std::function<void()> &f)
{
    guardar(QString::fromLatin1(tag), QString::fromUtf8(nome), f);
}

// Places controls that the constructor has already built; apart from captions, page widgets and a
// few unnamed frames it creates nothing. Putting a widget into a layout that is installed on a
// frame also makes it a child of that frame, and the option groups depend on this. Call it once
// only: a widget accepts one layout, so a second run could not install its layouts again.
void FINANCEIRO_FRMCTACORRENTE::montarLayout()
{
    // Option frame and the row of buttons.
    linhaAcao()->removeWidget(CMBSEL);
    // CMBSEL left the base's action row on the line above because a widget should be managed by
    // one layout at a time. From here on FRAOPCAO is its parent.
    auto *opcao = new QHBoxLayout(FRAOPCAO);
    opcao->addWidget(CMBSEL, 1);
    // font() gives a read-only view, so the font is copied, changed and set back. The same pattern
    // is used for the other emphasised labels in this method.
    QFont destaque = LBLAJUDA->font();
    destaque.setBold(true);
    LBLAJUDA->setFont(destaque);
    // A long help text grows downwards over more lines; without wrapping it would force the whole
    // window wider.
    LBLAJUDA->setWordWrap(true);
    auto *linhaOpcao = new QHBoxLayout;
    // The widths are shared 2 to 3: in a row of 1000 pixels the option frame gets about 400 and
    // the help text about 600, as far as their minimum sizes allow.
    linhaOpcao->addWidget(FRAOPCAO, 2);
    linhaOpcao->addWidget(LBLAJUDA, 3);

    auto *botoes = new QHBoxLayout;
    for (QPushButton *b : {BtTransf, BTCARTAO, BTCAIXACENTRAL, BtChDevol, BTFLUXOCX, BTEMPRESTIMO, BtBoleto})
        botoes->addWidget(b);
    // All spare width gathers at this point, so the group before it stays at the left edge and the
    // group after it, which ends with BTSAIR, stays at the right.
    botoes->addStretch(1);
    for (QPushButton *b : {BTPESQUISAR, BTIMPRIMIR, BTEXCEL, BtConfirmar, BTCANCELAR, BTAJUDA, BTSAIR})
        botoes->addWidget(b);

    // "Conta": account choice or the chosen account, bank data, dates, balance.
    auto *escolha = new QGridLayout(FRACONTA_MOVIMENTO);
    escolha->addWidget(kit::legenda(this, QStringLiteral("TIPO .:")), 0, 0);
    escolha->addWidget(CMBTIPO_CONTA, 0, 1);
    auto *situacao = new QHBoxLayout;
    for (QRadioButton *o : {OPTCCATIVA, OPTCCENCERRADA, OPTCCTODAS})
        situacao->addWidget(o);
    // Only now do the three options become children of FRACONTA_MOVIMENTO: a layout that belongs
    // to no widget reparents nothing until it is added to one that does. Sharing that parent is
    // what makes ATIVA, ENCERRADA and TODAS exclude one another.
    escolha->addLayout(situacao, 0, 2);
    escolha->addWidget(kit::legenda(this, QStringLiteral("CONTA .:")), 1, 0);
    escolha->addWidget(CMBNOME_CONTA, 1, 1, 1, 2);
    // This layout sits on a frame of its own, so the two kinds of person form a group apart from
    // the three account states.
    auto *especie = new QHBoxLayout(FRAESPECIE_CTA);
    especie->addWidget(OPTPESSOA_FISICA);
    especie->addWidget(OPTPESSOA_JURIDICA);
    // Spans rows 0 and 1 in column 3, beside both the type line and the account line.
    escolha->addWidget(FRAESPECIE_CTA, 0, 3, 2, 1);
    escolha->addWidget(LBLMSGAJUDA, 2, 0, 1, 4);

    auto *escolhida = new QGridLayout(FRACONTA_MOVIMENTO_CORRENTE);
    // The captions are narrow literals with UTF-8 text and are converted as they are placed. The
    // order of the rows here is the order from left to right on screen.
    const std::pair<const char *, QLabel *> faixa[] = {
        {"CONTA CORRENTE", LBLNOMECTA_CORRENTE}, {"AGENCIA", LBLAGENCIA}, {"BANCO", LBLFANTASIABCO}};
    int coluna = 0;
    for (const auto &[legenda, valor] : faixa) {
        escolhida->addWidget(kit::legenda(this, QString::fromUtf8(legenda)), 0, coluna);
        QFont f = valor->font();
        f.setBold(true);
        // Relative to the label's own size, so 9 points become 11, and the emphasis follows
        // whatever base font is in use.
        f.setPointSize(f.pointSize() + 2);
        valor->setFont(f);
        // The column moves on only after both cells are filled: AGENCIA puts its caption at row 0,
        // column 1 and its value at row 1, column 1, and then BANCO gets column 2. Advancing at
        // the caption would set each value one column off.
        escolhida->addWidget(valor, 1, coluna++);
    }

    auto *banco = new QFormLayout;
    auto *linhaBanco = new QHBoxLayout;
    linhaBanco->addWidget(LBLFANTASIA_BANCO);
    linhaBanco->addWidget(LBLNR_BCO);
    // Keeps the bank's name and number side by side at the left; without it the two labels would
    // share out the width of the whole row.
    linhaBanco->addStretch(1);
    banco->addRow(QStringLiteral("INSTITUIÇÃO FINANCEIRA:"), LBLINSTITUICAO);
    banco->addRow(QStringLiteral("BANCO:"), linhaBanco);
    banco->addRow(QStringLiteral("AGENCIA.:"), LBLAGBCO);
    banco->addRow(QStringLiteral("FONE:"), LBLTELAGENCIA);
    banco->addRow(QStringLiteral("GERENTE:"), LBLGERENTE);
    banco->addRow(QStringLiteral("ENDEREÇO:"), LBLENDERECO_AGENCIA);

    // The date block from the base builds its own grid in FRADATAS and hands it back, so this
    // screen can add to it. The frame itself is placed further down, in the row of the statement
    // frame.
    QGridLayout *datas = montarBlocoDatas();
    tabDatasApos(LBLHORA_PESQUISA); // from the account's data on to the dates
    // CMBANO and CMBPB were hidden by the constructor, so row 5 stays flat until one of them is
    // shown.
    datas->addWidget(CMBANO, 5, 0);
    datas->addWidget(CMBPB, 5, 1);
    // Row 6 is empty and takes the spare height, which keeps the date fields together at the top.
    // Other grids in this method use an empty last row in the same way, so a new row of controls
    // must push the stretch row down too.
    datas->setRowStretch(6, 1);

    auto *valor = new QGridLayout(FRAVALOR);
    valor->addWidget(kit::legenda(this, QStringLiteral("DATA")), 0, 0);
    valor->addWidget(kit::legenda(this, QStringLiteral("VALOR")), 0, 1);
    valor->addWidget(MSKDT_MOVE, 1, 0);
    valor->addWidget(TXTVALOR, 1, 1);
    valor->setRowStretch(2, 1);

    auto *relogio = new QFormLayout;
    relogio->addRow(QStringLiteral("DATA:"), LBLDATA);
    // The only value in this form that refreshes by itself: Timer1 writes it.
    relogio->addRow(QStringLiteral("HORA:"), LBLHORA);
    relogio->addRow(QStringLiteral("PESQUISA:"), LBLHORA_PESQUISA);

    // These two can hold long text. Wrapping lets them grow in height, not in width, which matters
    // in a row that has to stay within the limit given just below.
    for (QLabel *l : {LBLINSTITUICAO, LBLENDERECO_AGENCIA})
        l->setWordWrap(true);
    // The clock sits under the bank's data: beside it the row with the balance
    // frame would not fit 1024 pixels.
    auto *bancoRelogio = new QVBoxLayout;
    bancoRelogio->addLayout(banco);
    bancoRelogio->addLayout(relogio);
    bancoRelogio->addStretch(1);
    auto *extrato = new QHBoxLayout(FRAEXTRATO);
    // The stretches 5, 3 and 3 add up to 11, so with 1100 pixels to share the bank's data gets
    // about 500 and the date and value frames about 300 each.
    extrato->addLayout(bancoRelogio, 5);
    extrato->addWidget(FRADATAS, 3);
    extrato->addWidget(FRAVALOR, 3);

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
    // Measured with the enlarged bold font, so it has to follow the changes above; the label's old
    // font would give too small a width. It reserves room for NO LIMITE plus 8 pixels, so the
    // frame does not change width when a text up to that length comes or goes.
    LblVeredito->setMinimumWidth(QFontMetrics(veredito).horizontalAdvance(QStringLiteral("NO LIMITE")) + 8);
    // Amounts are aligned right so that their digits stand under one another. AlignVCenter has to
    // be named again because setAlignment replaces both directions at once.
    for (QLabel *l : {LblSaldoAnt, LblSaque, LblDep, LblSaldoAtual, LblDisponivel})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *contaPesquisa = new QGridLayout(FRAPESQUISA_CONTA);
    contaPesquisa->addWidget(FRACONTA_MOVIMENTO, 0, 0, 1, 2);
    // The same cell as the frame on the line above. A grid allows this, but the two would be drawn
    // on top of each other if both were visible, so code that shows one of them has to hide the
    // other.
    contaPesquisa->addWidget(FRACONTA_MOVIMENTO_CORRENTE, 0, 0, 1, 2);
    contaPesquisa->addWidget(FRAEXTRATO, 1, 0);
    contaPesquisa->addWidget(FRASALDO, 1, 1);
    // With the 1 given to the next column, the statement frame takes four fifths of the stretched
    // width and the balance frame one fifth.
    contaPesquisa->setColumnStretch(0, 4);
    contaPesquisa->setColumnStretch(1, 1);
    contaPesquisa->setRowStretch(2, 1);

    // "Pesquisar"
    FRARAZAOSOCIAL->setTitle(QStringLiteral("RAZÃO SOCIAL"));
    auto *nota = new QFormLayout(FRANOTAFISCAL_FATURA);
    // A row added with a single widget spans both columns of the form. This caption has an object
    // name but no member, so other code can reach it only by searching for that name.
    nota->addRow(kit::legenda(this, QStringLiteral("NOTA FISCAL FATURA -EMISSÃO PROPRIA"), "LBLMDOCFATURA"));
    nota->addRow(QStringLiteral("MODELO"), CMBMODELO_NFFATURA);
    nota->addRow(QStringLiteral("NUMERO"), TXTNR_NFFAT);
    nota->addRow(QStringLiteral("DATA"), MSKDT_NFFAT);
    auto *ordem = new QGridLayout(FRAORDEMCOMPRA);
    ordem->addWidget(LBLMTIPO_OC, 0, 0);
    ordem->addWidget(CMBTIPO_OC, 0, 1, 1, 2);
    // OPTOC and OPTNR_OC end up in FRAORDEMCOMPRA with no other option beside them, so choosing
    // one releases only the other.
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
    fatura->addWidget(kit::legenda(this, QStringLiteral("EMISSÃO")), 2, 0);
    fatura->addWidget(MSKDT_EM, 2, 1);
    auto *titulo = new QGridLayout(FRATITULO);
    titulo->addWidget(LBLMDT_PAGO, 0, 0);
    titulo->addWidget(MSKDT_PAGO, 0, 1);
    titulo->addWidget(LBLMVALORPAGO, 1, 0);
    titulo->addWidget(TXTvPago, 1, 1);
    auto *grade = new QGridLayout(FRAOPCAOGRID);
    grade->addWidget(kit::legenda(this, QStringLiteral("GRID")), 0, 0);
    grade->addWidget(CMBGRID, 0, 1);
    grade->addWidget(kit::legenda(this, QStringLiteral("ORDENAR")), 1, 0);
    grade->addWidget(CMBORDENAR, 1, 1);
    auto *legendas = new QHBoxLayout;
    for (QLabel *l : {LBLCOLORVIEW, LBLGRIDSEL, LBLGRIDDETALHE}) {
        // A plain label does not paint its own background. These three are colour samples, and
        // without this a background colour given to their palette would not show.
        l->setAutoFillBackground(true);
        l->setAlignment(Qt::AlignCenter);
        legendas->addWidget(l);
    }
    grade->addLayout(legendas, 2, 0, 1, 2);
    auto *pesquisa = new QGridLayout(FRAPESQUISA);
    // FRARAZAOSOCIAL is not placed on its own: the constructor only gave another object name to a
    // frame that belongs to PAINEL, so it comes in with the panel. Adding it to this grid would
    // tear it out of there.
    pesquisa->addWidget(PAINEL, 0, 0);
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
        // The six sub-frames share one shape: the legend across both columns in row 0, one or two
        // lists in row 1, and the number's caption and box in row 2. A caller that adds more of
        // its own has to start at row 3.
        auto *g = new QGridLayout(q);
        g->addWidget(legendaCombos, 0, 0, 1, 2);
        g->addWidget(a, 1, 0);
        // The three cash-operation frames have a single list and pass a null pointer here; their
        // second cell in row 1 simply stays empty.
        if (b)
            g->addWidget(b, 1, 1);
        g->addWidget(legendaNr, 2, 0);
        g->addWidget(nr, 2, 1);
    };
    subquadro(FRAMOVE_DEPOSITO, LBLMTIPO_DEPO, CMBESPECIE_DEPO, CMBTIPO_DEPO, LBLMNR_DEPO, TXTNR_DEPO);
    subquadro(FRAMOVE_SAQUE, LBLMTIPO_SAQUE, CMBESPECIE_SAQUE, CMBTIPO_SAQUE, LBLMNR_SAQUE, TXTNR_SAQUE);
    subquadro(FRAMOVE_TRANSFERENCIA, LBLMTIPO_TRANSF, CMBESPECIE_TRANSF, CMBTIPO_TRANSF, LBLMNR_TRANSF,
              TXTNR_TRANSF);
    // From here on there is one list per frame, hence the null in the place of the second.
    subquadro(FRAOPCX_CAIXA, LBLMTIPO_CX, CMBTIPO_CX, nullptr, LBLMnCX, TXTnCX);
    subquadro(FRAOPCX_CONCILIACAO, LBLMTIPO_Cbca, CMBTIPO_Cbca, nullptr, LBLMnCbca, TXTnCbca);
    subquadro(FRAOPCX_BAIXA, LBLMTIPO_BAIXA, CMBTIPO_BAIXA, nullptr, LBLMNR_BAIXA, TXTnBAIXA);
    // The settlement date stands under its caption.
    static_cast<QGridLayout *>(FRAOPCX_BAIXA->layout())->addWidget(kit::legenda(this, QStringLiteral("DATA DA BAIXA")),
                                                                    3, 0);
    // Rows 3 and 4 follow the three that subquadro filled. The cast holds because subquadro has
    // just installed a QGridLayout on this frame; giving it another kind of layout there would
    // break this line without any compiler error. AlignLeft keeps the date box at its own width
    // instead of filling the column.
    static_cast<QGridLayout *>(FRAOPCX_BAIXA->layout())->addWidget(MSKDT_BAIXA, 4, 0, Qt::AlignLeft);
    // The transfer's species, type and number, the cash type and number and the
    // reconciliation type and number are not offered: no movement or cash operation
    // keeps them, so no statement could narrow by them. The kinds themselves stay.
    for (QWidget *w : std::initializer_list<QWidget *>{LBLMTIPO_TRANSF, CMBESPECIE_TRANSF, CMBTIPO_TRANSF,
                                                      LBLMNR_TRANSF, TXTNR_TRANSF, LBLMTIPO_CX, CMBTIPO_CX, LBLMnCX,
                                                      TXTnCX, LBLMTIPO_Cbca, CMBTIPO_Cbca, LBLMnCbca, TXTnCbca})
        w->hide();
    // Both legends are long single strings. Unwrapped, each would ask for its full length as
    // minimum width and widen this page, where three frames stand side by side.
    LBLLEGENDA_MOVE->setWordWrap(true);
    LBLLEGENDA_OPCX->setWordWrap(true);

    auto *move = new QGridLayout(FRAMOVE);
    move->addWidget(LBLMTIPO_MOVE, 0, 0);
    move->addWidget(CMBTIPO_MOVE, 0, 1);
    move->addWidget(LBLMNR_MOVE, 1, 0);
    move->addWidget(TXTNR_MOVE, 1, 1);
    // All four go into the same cell. The legend is added first, so the sub-frames become children
    // of FRAMOVE after it and stack above it. As with the account frames, visible sub-frames would
    // overlap, so only one should be shown at a time.
    for (QWidget *w : std::initializer_list<QWidget *>{LBLLEGENDA_MOVE, FRAMOVE_DEPOSITO, FRAMOVE_SAQUE,
                                                      FRAMOVE_TRANSFERENCIA})
        move->addWidget(w, 2, 0, 1, 2);
    move->setRowStretch(3, 1);
    auto *opcx = new QGridLayout(FRAOPCX);
    opcx->addWidget(LBLMTIPO_OPCX, 0, 0);
    opcx->addWidget(CMBTIPO_OPCX, 0, 1);
    opcx->addWidget(LBLMNR_OPCX, 1, 0);
    opcx->addWidget(TXTNR_OPCX, 1, 1);
    // Same arrangement as in FRAMOVE: the legend lies at the bottom and the three sub-frames share
    // its cell, one for each kind the legend numbers.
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
    // Equal stretches give the three frames the same share of the page, whichever sub-frames are
    // showing.
    detalhes->addWidget(FRAMOVE, 1);
    detalhes->addWidget(FRAOPCX, 1);
    detalhes->addWidget(FRAOUTROS_DOCUMENTO, 1);

    // "Baixa"
    // The heading line names the settlement number and the issuer, each over its
    // value; the kind and the operation number follow, each beside its caption. The
    // issuer and the operation number are shown empty: nothing fills them.
    auto *cabecalhoBaixa = new QGridLayout;
    cabecalhoBaixa->addWidget(kit::legenda(this, QStringLiteral("nBAIXA")), 0, 0);
    cabecalhoBaixa->addWidget(LBLnBAIXA, 1, 0);
    cabecalhoBaixa->addWidget(kit::legenda(this, QStringLiteral("EMITIDO POR -DATA E HORA")), 0, 1, 1, 3);
    cabecalhoBaixa->addWidget(LBLFC_DT_HR_EM, 1, 1, 1, 3);
    auto *tipoEOperacao = new QHBoxLayout;
    // std::pair is spelled out because a loop over bare nested braces gives the compiler no type
    // to deduce. Both entries must have the same pair type, here a literal and a QLabel pointer.
    for (const auto &[legenda, valor] :
         {std::pair{"Tipo de Baixa .:", LBLTIPO_BAIXA}, std::pair{"Nr Opcx .:", LBLNR_OPCX}}) {
        tipoEOperacao->addWidget(kit::legenda(this, QString::fromUtf8(legenda)));
        tipoEOperacao->addWidget(valor);
    }
    tipoEOperacao->addStretch(1);
    cabecalhoBaixa->addLayout(tipoEOperacao, 2, 0, 1, 4);
    // Column 4 holds no control and takes the spare width. The captions and values stay in columns
    // 0 to 3, and the close button in column 5 is pushed to the right edge.
    cabecalhoBaixa->setColumnStretch(4, 1);
    cabecalhoBaixa->addWidget(BTFECHAR_BAIXADET, 0, 5, Qt::AlignRight);
    auto *baixa = new QVBoxLayout(FRABAIXA);
    baixa->addLayout(cabecalhoBaixa);
    baixa->addWidget(LBLMDEPOSITOSAQUEBAIXA);
    GRIDBAIXACTA->fixarPrimeiraColuna();
    GRIDDUPLIFAT->fixarPrimeiraColuna();
    baixa->addWidget(GRIDBAIXACTA, 1);
    baixa->addWidget(LBLMFATURADUPLICATABAIXA);
    // Twice the stretch of the grid above: of 300 spare pixels this one gets about 200 and
    // GRIDBAIXACTA about 100.
    baixa->addWidget(GRIDDUPLIFAT, 2);

    // "Extrato"
    auto *selecionada = new QHBoxLayout(FRABAIXASEL);
    // The text takes the spare width, so the two picture buttons keep their own size at the right.
    selecionada->addWidget(LBLDETALHESELBAIXA, 1);
    selecionada->addWidget(BTDETALHAR);
    selecionada->addWidget(BTANULARSEL);
    auto *resultado = new QVBoxLayout(FRARESULTADO);
    // Only the grid stretches; the line for selected items and the settlement frame keep their
    // natural height below it.
    resultado->addWidget(GRIDDADOS, 1);
    resultado->addWidget(LBLITENSELECIONADOS);
    resultado->addWidget(FRABAIXASEL);

    // "Informação"
    auto *dados = new QVBoxLayout(FRADADOS);
    QFont titulo2 = LBLMDADOS->font();
    titulo2.setBold(true);
    titulo2.setPointSize(titulo2.pointSize() + 4);
    LBLMDADOS->setFont(titulo2);
    // Held in a local only, since nothing after this method has to change it; the widget tree owns
    // it. LBLMDADOS above is a member and gets no text here.
    auto *fixo = kit::legenda(this,
                              QStringLiteral("FORMULARIO PERMITE CONSULTAR EXTRATOS E MOVIMENTAÇÃO DA CONTA CORRENTE "
                                             "EM TEMPO REAL DE ACORDO COM OS LANÇAMENTOS DO FINANCEIRO"),
                              nullptr, {.quebra = true});
    dados->addWidget(LBLMDADOS);
    dados->addWidget(fixo);
    dados->addStretch(1);

    // Builds one tab: a new page widget, the given frames stacked in it, then the tab with its
    // caption. Each frame becomes a child of the page, so it shows and hides together with its
    // tab.
    auto pagina = [this](std::initializer_list<QWidget *> conteudo, const QString &legenda) {
        auto *p = new QWidget(TABGERAL);
        auto *l = new QVBoxLayout(p);
        for (QWidget *w : conteudo)
            l->addWidget(w);
        TABGERAL->addTab(p, legenda);
    };
    // The order of these calls fixes the tab numbers from 0: Conta is 0, Baixa is 3, Extrato is 7
    // and Informação is 8. Inserting, removing or moving a page shifts the ones after it, so
    // anything that picks a tab by number has to change along with it.
    pagina({FRAPESQUISA_CONTA}, QStringLiteral("Conta"));
    pagina({FRAPESQUISA}, QStringLiteral("Pesquisar"));
    pagina({FRAPESQUISA_BAIXA}, QStringLiteral("+Detalhes"));
    pagina({FRABAIXA}, QStringLiteral("Baixa"));
    // The frame has no member and is known only by its object name; the page after this one is
    // built in the same way.
    pagina({kit::quadro(this, "FRALIMITES")}, QStringLiteral("Limites"));
    pagina({kit::quadro(this, "FRAESTORNAR")}, QStringLiteral("Estornar"));
    // An empty list gives a page with an empty layout. It still takes number 6, so dropping it
    // would move Extrato and Informação down by one.
    pagina({}, QStringLiteral("Aplicaçoes"));
    pagina({FRARESULTADO}, QStringLiteral("Extrato"));
    pagina({FRADADOS}, QStringLiteral("Informação"));

    // this-> is needed: the new variable has the same name as the base's method and is already in
    // scope in its own initialiser, so a bare corpo() would mean the pointer and not compile.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    // The two rows were built without a widget. Adding them here makes their buttons, the option
    // frame and the help label children of the body.
    corpo->addLayout(botoes);
    corpo->addLayout(linhaOpcao);
    // The only item with a stretch, so extra height goes to the tabs while the rows above keep
    // theirs.
    corpo->addWidget(TABGERAL, 1);
}

// ---- Openers ---------------------------------------------------------------------------------------

void abrirFinanceiroFrmCtaCorrente(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMCTACORRENTE(sessao, pai);
    // The screen is made with new and never deleted here: closing it is what frees it.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    // Runs on the finished object, after the constructor, and before the navigator opens the
    // screen, so keep this order.
    tela->iniciar();
    // Do not use tela after this call: once closed, the screen deletes itself and the pointer is
    // no longer valid.
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::tesouraria
