/*
 * Builds the screen where a commission, a bill or another expense is chosen, filled in and saved,
 * and moves it between its modes. The constructor creates and lays out the widgets, then
 * ligarEventos ties user actions to handlers run under a guard that takes a tag and a name. The
 * kind in CMBSEL decides the mode, MOSTRAR_BOTOES and MOSTRAR_OBJETOS show what LBLPROCESSO calls
 * for, and CMBOPCAO_Click brings the list, the bills or the payment part. Handlers share the row
 * ids, totals and flags that LIMPAR_CAMPOS resets. iniciar has to follow construction, as the
 * constructor sets no mode.
 */
#include "finance/treasury/commissions/financeiro_frmcomissaovdaserv.h"

#include "core/db/leitura.h"
#include "core/ui/ajuda.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/navegador.h"
#include "core/ui/texto_invalido.h"
#include "finance/treasury/commissions/comissao_interno.h"
#include "finance/treasury/loans/emprestimo_dados.h"
#include "parties/fonte_nomes.h"
#include "parties/painel_parte.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace arv::tesouraria {

using ui::nomeado;
namespace kit = ui::kit;
namespace p = comissao::proc;

// The order of the body matters: widgets exist first, then layouts place them, then the capitals
// filter walks findChildren, which finds only children already created, including those inside
// PAINEL. A box added after that loop would keep small letters. Qt parents own the widgets, so
// none is deleted by hand.
FINANCEIRO_FRMCOMISSAOVDASERV::FINANCEIRO_FRMCOMISSAOVDASERV(const db::Sessao &sessao, const QString &moedaPadrao,
                                                             QWidget *pai)
    : ui::Tela(u'F', 246, sessao, pai),
      FRAOPCAO(kit::quadro(this, "FRAOPCAO", QStringLiteral("SELEÇÃO:"))),
      CMBOPCAO(kit::lista(this, "CMBOPCAO")),
      LBLAJUDA(kit::legenda(this, QStringLiteral("SELECIONE UMA DAS OPÇOES E TECLE ENTER"), "LBLAJUDA")),
      CMBFILTROBOLETO(kit::lista(this, "CMBFILTROBOLETO")),
      LBLBANCO(kit::rotulo(this, "LBLBANCO")),
      LBLMNR_DESPESA(kit::legenda(this, QStringLiteral("NR DESPESA:"), "LBLMNR_DESPESA")),
      TXTNR_DESPESA(kit::caixa(this, "TXTNR_DESPESA")),
      PAINEL(new partes::PainelParte(sessao, partes::fonteNomes(), partes::PainelParte::Exibicao::Alternada, this)),
      GridComissao(nomeado(new ui::Grade(this), "GridComissao")),
      LblVlCom(kit::legenda(this, QStringLiteral("VL. TOTAL DE COMISSÃO:"), "LblVlCom")),
      Lblvlcomissao(kit::rotulo(this, "Lblvlcomissao")),
      FRAPAGAMENTO(nomeado(new QWidget(this), "FRAPAGAMENTO")),
      FRAOPERACAO(kit::quadro(this, "FRAOPERAÇÃO", QStringLiteral("PAGAMENTO"))),
      CMBTIPOOPERACAOFI(kit::lista(this, "CMBTIPOOPERACAOFI")),
      CMBFORMAOPERACAOFI(kit::lista(this, "CMBFORMAOPERACAOFI", {.digitavel = true})),
      CMBOPERACAOFI(kit::lista(this, "CMBOPERACAOFI", {.digitavel = true})),
      MSKVENCIMENTO(kit::caixaMascara(this, "MSKVENCIMENTO")),
      FRAVALORDESPESA(kit::quadro(this, "FRAVALORDESPESA", QStringLiteral("VALOR DA DESPESA"))),
      TxtVlDespesa(kit::caixa(this, "TxtVlDespesa")),
      LBLSIGLA(kit::rotulo(this, "LBLSIGLA")),
      FRAESTATISTICA(kit::quadro(this, "FRAESTATISTICA", QStringLiteral("ESTATISTICA"))),
      CmbTpDespesa(kit::lista(this, "CmbTpDespesa")),
      BTDESPCOD(kit::botao(this, "BTDESPCOD", QStringLiteral("TIPO DE DESPESA"))),
      LBLTIPODESPESA(kit::rotulo(this, "LBLTIPODESPESA")),
      LBLCODIGOCCUSTO(kit::rotulo(this, "LBLCODIGOCCUSTO")),
      LBLCCUSTO(kit::rotulo(this, "LBLCCUSTO")),
      LBLCODIGOGASTO(kit::rotulo(this, "LBLCODIGOGASTO")),
      LBLGASTO(kit::rotulo(this, "LBLGASTO")),
      FRATELAPAG(kit::quadro(this, "FRATELAPAG", QStringLiteral("EFETUAR O PAGAMENTO"))),
      OPTSIM(kit::opcao(this, "OPTSIM", QStringLiteral("PAGAR AGORA"))),
      OPTNAO(kit::opcao(this, "OPTNÃO", QStringLiteral("NÃO PAGAR AGORA"))),
      FRADINHEIRO(kit::quadro(this, "FRADINHEIRO")),
      TxtVLDADO(kit::caixa(this, "TxtVLDADO")),
      LblTroco(kit::rotulo(this, "LblTroco")),
      TxtTroco(kit::caixa(this, "TxtTroco")),
      LBLVLPAGO(kit::rotulo(this, "LBLVLPAGO")),
      FRACHEQUE(kit::quadro(this, "FRACHEQUE")),
      LBLMCONTA(kit::legenda(this, QStringLiteral("CONTA :"), "LBLMCONTA")),
      CMBCONTA(kit::lista(this, "CMBCONTA")),
      LBLFANTASIABANCO(kit::rotulo(this, "LBLFANTASIABANCO")),
      LBLNROP(kit::rotulo(this, "LBLNROP")),
      LBLMNRCHEQUE(kit::legenda(this, QStringLiteral("NR. DOCUMENTO:"), "LBLMNRCHEQUE")),
      TXTNRCHEQUE(kit::caixa(this, "TXTNRCHEQUE")),
      LBLMDTPAG(kit::legenda(this, QStringLiteral("Dt. Pgto:"), "LBLMDTPAG")),
      MSKDATAPAGO(kit::caixaMascara(this, "MSKDATAPAGO")),
      FRADOCUMENTO(kit::quadro(this, "FRADOCUMENTO", QStringLiteral("DOCUMENTOS"))),
      TXTDOCUMENTO(kit::caixa(this, "TXTDOCUMENTO")),
      LblNrDoc(kit::legenda(this, QStringLiteral("NUMERO:"), "LblNrDoc")),
      TXTNRDOC(kit::caixa(this, "TXTNRDOC")),
      LBLDATA(kit::legenda(this, QStringLiteral("DATA:"), "LBLDATA")),
      MaskDtDoc(kit::caixaMascara(this, "MaskDtDoc")),
      FRAOBS(kit::quadro(this, "FRAOBS", QStringLiteral("OBSERVAÇÃO:"))),
      TXTOBS(kit::caixa(this, "TXTOBS")),
      BtConcluir(kit::botao(this, "BtConcluir", QStringLiteral("Concluir"))),
      BtSalvar(kit::botao(this, "BtSalvar", QStringLiteral("Salvar"))),
      BTCancel(kit::botao(this, "BTCancel", QStringLiteral("&Cancelar"))),
      BTAJUDA(kit::botao(this, "BTAJUDA", QStringLiteral("AJUDA"))),
      BTSAIR(kit::botao(this, "BTSAIR", QStringLiteral("&Sair"))),
      moedaPadrao_(moedaPadrao)
{
    // At the screen's top left corner, not centred over its opener.
    move(0, 0);
    setWindowTitle(QStringLiteral("COMISSAO"));
    // There are 1440 twips to the inch, so at 96 dots per inch 12000 by 9000 twips is 800 by 600
    // pixels.
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
    PAINEL->setObjectName(QStringLiteral("PAINEL"));
    // Each call passes the procedure's present tag back and changes only its name. The blank at
    // the end of some names is part of the string, so trimming it would change the name.
    renomearProcedimento(ui::proc::Form_Load, etiqueta(ui::proc::Form_Load), QStringLiteral("Form_Load "));
    renomearProcedimento(ui::proc::INICIAR_TELA, etiqueta(ui::proc::INICIAR_TELA),
                         QStringLiteral("IDENTIFICAR_FORMULARIO"));
    renomearProcedimento(ui::proc::CARREGAR_COMBO, etiqueta(ui::proc::CARREGAR_COMBO), QStringLiteral("CARREGAR_COMBO "));
    renomearProcedimento(ui::proc::CMBSEL_Click, etiqueta(ui::proc::CMBSEL_Click), QStringLiteral("CMBSEL_Click "));

    // Selection: kind, option, and what an option brings (bill filter, bank, number).
    linhaAcao()->removeWidget(CMBSEL);
    ui::eventos::semDigitacao(CMBSEL);
    ui::eventos::semDigitacao(CMBOPCAO);
    ui::eventos::semDigitacao(CMBFILTROBOLETO);
    ui::filtros::somenteDigitos(TXTNR_DESPESA);
    auto *opcao = new QGridLayout(FRAOPCAO);
    // CMBSEL comes from the base screen's action row, which is why it was taken out of that layout
    // above; adding it here also makes FRAOPCAO its parent, so it is shown, hidden and disabled
    // with that box.
    opcao->addWidget(CMBSEL, 0, 0);
    opcao->addWidget(CMBOPCAO, 0, 1);
    opcao->addWidget(CMBFILTROBOLETO, 1, 0);
    opcao->addWidget(LBLBANCO, 1, 1);
    opcao->addWidget(LBLMNR_DESPESA, 2, 0);
    opcao->addWidget(TXTNR_DESPESA, 2, 1);
    opcao->addWidget(LBLAJUDA, 3, 0, 1, 2);
    LBLAJUDA->setWordWrap(true);
    // The empty fifth row takes the spare height and keeps the lists together at the top of the
    // box.
    opcao->setRowStretch(4, 1);
    PAINEL->definirTituloFilial(QStringLiteral("COMISSAO VDASERV"));

    // The payment part.
    ui::filtros::somenteValor(TxtVlDespesa);
    ui::filtros::somenteValor(TxtVLDADO);
    // The change given back takes any key, as typed; a text that is no amount is
    // still refused before the save.
    ui::marcarCaixaValor(TxtTroco);
    ui::eventos::semDigitacao(CMBTIPOOPERACAOFI);
    ui::eventos::semDigitacao(CMBCONTA);
    TxtVlDespesa->setMaxLength(ui::filtros::LARGURA_VALOR);
    TxtVLDADO->setMaxLength(ui::filtros::LARGURA_VALOR);
    TxtTroco->setMaxLength(ui::filtros::LARGURA_VALOR);
    TXTNRCHEQUE->setMaxLength(20);
    TXTDOCUMENTO->setMaxLength(60);
    TXTNRDOC->setMaxLength(30);
    TXTOBS->setMaxLength(255);
    // Nine digits reach 999999999 at most, below the 32-bit limit of 2147483647, so pedido can
    // turn the text into a number without overflow.
    TXTNR_DESPESA->setMaxLength(9);
    // lineEdit() is null for a list that cannot be typed in. These two lines, and the connections
    // to the same boxes in ligarEventos, hold only while both lists are created with digitavel.
    CMBFORMAOPERACAOFI->lineEdit()->setMaxLength(30);
    CMBOPERACAOFI->lineEdit()->setMaxLength(30);

    auto *operacao = new QFormLayout(FRAOPERACAO);
    operacao->addRow(QStringLiteral("TIPO PAGAMENTO:"), CMBTIPOOPERACAOFI);
    operacao->addRow(QStringLiteral("FORMA PAGAMENTO"), CMBFORMAOPERACAOFI);
    operacao->addRow(QStringLiteral("PAGAMENTO:"), CMBOPERACAOFI);
    operacao->addRow(QStringLiteral("DATA VENCTO:"), MSKVENCIMENTO);

    auto *valor = new QHBoxLayout(FRAVALORDESPESA);
    valor->addWidget(LBLSIGLA);
    valor->addWidget(TxtVlDespesa, 1);

    auto *estatistica = new QGridLayout(FRAESTATISTICA);
    estatistica->addWidget(CmbTpDespesa, 0, 0, 1, 2);
    estatistica->addWidget(BTDESPCOD, 0, 2);
    estatistica->addWidget(LBLTIPODESPESA, 0, 3);
    estatistica->addWidget(kit::legenda(this, QStringLiteral("CENTRO DE CUSTO")), 1, 0);
    estatistica->addWidget(LBLCODIGOCCUSTO, 1, 1);
    estatistica->addWidget(LBLCCUSTO, 1, 2, 1, 2);
    estatistica->addWidget(kit::legenda(this, QStringLiteral("GASTO")), 2, 0);
    estatistica->addWidget(LBLCODIGOGASTO, 2, 1);
    estatistica->addWidget(LBLGASTO, 2, 2, 1, 2);

    auto *telaPag = new QVBoxLayout(FRATELAPAG);
    telaPag->addWidget(OPTSIM);
    telaPag->addWidget(OPTNAO);

    auto *dinheiro = new QGridLayout(FRADINHEIRO);
    dinheiro->addWidget(kit::legenda(this, QStringLiteral("VALOR:")), 0, 0);
    dinheiro->addWidget(TxtVLDADO, 0, 1);
    dinheiro->addWidget(kit::legenda(this, QStringLiteral("TROCO:")), 0, 2);
    dinheiro->addWidget(LblTroco, 0, 3);
    dinheiro->addWidget(kit::legenda(this, QStringLiteral("TR.DEVOLVIDO:")), 1, 0);
    dinheiro->addWidget(TxtTroco, 1, 1);
    dinheiro->addWidget(kit::legenda(this, QStringLiteral("VL.PAGO:")), 1, 2);
    dinheiro->addWidget(LBLVLPAGO, 1, 3);
    dinheiro->setColumnStretch(1, 1);

    auto *cheque = new QGridLayout(FRACHEQUE);
    cheque->addWidget(LBLMCONTA, 0, 0);
    cheque->addWidget(CMBCONTA, 0, 1);
    cheque->addWidget(LBLFANTASIABANCO, 0, 2);
    cheque->addWidget(LBLNROP, 0, 3);
    cheque->addWidget(LBLMNRCHEQUE, 1, 0);
    cheque->addWidget(TXTNRCHEQUE, 1, 1);
    cheque->addWidget(LBLMDTPAG, 2, 0);
    cheque->addWidget(MSKDATAPAGO, 2, 1);
    cheque->setColumnStretch(1, 1);

    auto *documento = new QGridLayout(FRADOCUMENTO);
    documento->addWidget(kit::legenda(this, QStringLiteral("DOCUMENTO:")), 0, 0);
    documento->addWidget(TXTDOCUMENTO, 0, 1, 1, 3);
    documento->addWidget(LblNrDoc, 1, 0);
    documento->addWidget(TXTNRDOC, 1, 1);
    documento->addWidget(LBLDATA, 1, 2);
    documento->addWidget(MaskDtDoc, 1, 3);

    auto *obs = new QHBoxLayout(FRAOBS);
    obs->addWidget(TXTOBS);

    // Three columns: how it is paid, the value and the source, the classification and document.
    auto *pagamento = new QHBoxLayout(FRAPAGAMENTO);
    pagamento->setContentsMargins(0, 0, 0, 0);
    // Stacks the given boxes in one column. The stretch at the foot takes the free height, so the
    // boxes stay at the top when another one in the column is hidden.
    const auto coluna = [pagamento](std::initializer_list<QWidget *> quadros, int esticar) {
        auto *v = new QVBoxLayout;
        for (QWidget *q : quadros)
            v->addWidget(q);
        v->addStretch(1);
        pagamento->addLayout(v, esticar);
    };
    // The columns share the width 4 to 3 to 4: of 1100 pixels they get about 400, 300 and 400, as
    // far as their minimum sizes allow.
    coluna({FRAOPERACAO, FRADINHEIRO}, 4);
    coluna({FRAVALORDESPESA, FRATELAPAG, FRACHEQUE}, 3);
    coluna({FRAESTATISTICA, FRADOCUMENTO, FRAOBS}, 4);
    // Room for about twelve characters is reserved whatever the lists hold, so an empty list does
    // not shrink to its arrow.
    for (QComboBox *c : {CMBTIPOOPERACAOFI, CMBFORMAOPERACAOFI, CMBOPERACAOFI, CMBOPCAO})
        c->setMinimumContentsLength(12);

    auto *total = new QHBoxLayout;
    total->addStretch(1);
    total->addWidget(LblVlCom);
    total->addWidget(Lblvlcomissao);

    // The buttons stay in sight above the body, which scrolls on a small monitor.
    for (QPushButton *b : {BtConcluir, BtSalvar, BTAJUDA, BTCancel, BTSAIR})
        linhaAcao()->addWidget(b);

    // The new variable already hides the method of the same name inside its own initialiser, so
    // this-> is needed to reach it.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    // The selection and the employee side by side leave the height to the list.
    auto *topo = new QHBoxLayout;
    topo->addWidget(FRAOPCAO, 1);
    topo->addWidget(PAINEL, 1);
    corpo->addLayout(topo);
    // Among the widgets added straight to the body the list alone has a stretch factor, so spare
    // height goes to it and not to the payment part.
    corpo->addWidget(GridComissao, 1);
    corpo->addLayout(total);
    corpo->addWidget(FRAPAGAMENTO);

    // Every letter typed anywhere on the screen arrives in capitals.
    for (QLineEdit *e : findChildren<QLineEdit *>())
        if (!qobject_cast<ui::CaixaMascara *>(e))
            ui::filtros::maiusculas(e);
    // A key typed in a list reaches the list, which hands it to its line box past
    // that box's own rules.
    for (QComboBox *c : findChildren<QComboBox *>())
        if (c->isEditable())
            ui::filtros::maiusculas(c);
    // On a small window the list could otherwise be squeezed to nothing by the parts below it.
    GridComissao->setMinimumHeight(ui::Grade::twipsParaPixels(1200));
    BTAJUDA->setEnabled(ui::ajudaDisponivel());
    ligarEventos();
}

// Runs a member function without arguments under guardar, so each connection needs only a tag, a
// name and the method. The name is read as UTF-8 because some hold accents, such as "OPTNÃO_Click
// ".
void FINANCEIRO_FRMCOMISSAOVDASERV::guardarEm(int procedimento, const char *nome,
                                              void (FINANCEIRO_FRMCOMISSAOVDASERV::*acao)())
{
    guardar(procedimento, QString::fromUtf8(nome), [this, acao] { (this->*acao)(); });
}

// The list, radio and text signals used here (activated, clicked, textEdited) come from the user
// and not from setCurrentIndex, setChecked or setText. The code can thus fill or clear widgets
// without setting off handlers, and must call a handler itself where it wants its effect.
void FINANCEIRO_FRMCOMISSAOVDASERV::ligarEventos()
{
    using T = FINANCEIRO_FRMCOMISSAOVDASERV;
    connect(CMBOPCAO, &QComboBox::activated, this, [this] { guardarEm(p::CMBOPCAO_Click, "CMBOPCAO_Click ", &T::CMBOPCAO_Click); });
    connect(CMBFILTROBOLETO, &QComboBox::activated, this,
            [this] { guardarEm(p::AJUSTA_GRIDBOLETOS, "AJUSTA_GRIDBOLETOS ", &T::carregarBoletos); });
    connect(PAINEL->CMBRAZAOSOCIAL, &QComboBox::activated, this, [this] {
        guardar(p::SELECIONAR_COMISSAO, QStringLiteral("SELECIONAR_COMISSAO "), [this] {
            // The panel handles the click first, because escolherFuncionario reads the party from
            // PAINEL->parte; the other way round it would read the previous choice.
            PAINEL->CMBRAZAOSOCIAL_Click();
            escolherFuncionario();
        });
    });
    // Another employee while the list is still being marked: back to the names.
    connect(PAINEL, &partes::PainelParte::rotuloClicado, this, [this] {
        // In the other modes a click on the label does nothing here, so a party fixed for the
        // payment is not dropped by accident.
        if (LBLPROCESSO == comissao::modo::COMISSAO)
            PAINEL->reiniciarEscolha();
    });
    connect(PAINEL->CMBTIPORAZAO, &QComboBox::activated, this, [this] {
        guardar(p::CMBOPCAO_Click, QStringLiteral("CMBTIPORAZAO_Click"), [this] { PAINEL->CMBTIPORAZAO_Click(); });
    });
    connect(GridComissao, &arv::ui::Grade::cellClicked, this,
            [this] { guardarEm(p::GridComissao_Click, "GridComissao_Click ", &T::GridComissao_Click); });
    // The number is looked up on Enter, not on each digit, so 1234 is one query and not four.
    ui::filtros::enterExecuta(TXTNR_DESPESA, [this] {
        guardarEm(p::MOSTRAR_DADOS, "MOSTRAR_DADOS", &T::consultarPorNumero);
    });
    connect(BtConcluir, &QPushButton::clicked, this,
            [this] { guardarEm(p::BtConcluir_Click, "BtConcluir_Click", &T::BtConcluir_Click); });
    connect(BtSalvar, &QPushButton::clicked, this,
            [this] { guardarEm(ui::proc::BTSALVAR_Click, "BtSalvar_Click ", &T::BtSalvar_Click); });
    connect(BTCancel, &QPushButton::clicked, this, [this] {
        guardar(ui::proc::BtCancelar_Click, QStringLiteral("BTCancelar_Click"), [this] { BtCancelar_Click(); });
    });
    connect(BTAJUDA, &QPushButton::clicked, this, [this] {
        guardar(ui::proc::BTAJUDA_Click, QStringLiteral("btajuda_Click "), [this] { BTAJUDA_Click(); });
    });
    connect(BTSAIR, &QPushButton::clicked, this,
            [this] { guardar(ui::proc::BTSAIR_Click, QStringLiteral("BtSair_Click "), [this] { BTSAIR_Click(); }); });
    connect(CMBFORMAOPERACAOFI, &QComboBox::activated, this, [this] {
        guardarEm(p::CMBFORMAOPERACAOFI_Click, "CMBFORMAOPERACAOFI_Click ", &T::CMBFORMAOPERACAOFI_Click);
    });
    // editingFinished also comes when the box merely loses the focus, with nothing typed. This
    // flag records that the text was really edited.
    connect(CMBFORMAOPERACAOFI->lineEdit(), &QLineEdit::textEdited, this, [this] { formaEditada_ = true; });
    connect(CMBFORMAOPERACAOFI->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        guardarEm(p::CMBFORMAOPERACAOFI_Click, "CMBFORMAOPERACAOFI_Click ", &T::formaDigitada);
    });
    connect(CMBOPERACAOFI, &QComboBox::activated, this,
            [this] { guardarEm(p::CMBOPERACAOFI_Click, "CMBOPERACAOFI_Click ", &T::CMBOPERACAOFI_Click); });
    // Unlike the form of payment above, which waits for the end of editing, the means is followed
    // at every keystroke, so meioDigitado has to cope with half-typed words.
    connect(CMBOPERACAOFI->lineEdit(), &QLineEdit::textEdited, this,
            [this] { guardarEm(p::CMBOPERACAOFI_Click, "CMBOPERACAOFI_Click ", &T::meioDigitado); });
    connect(OPTNAO, &QRadioButton::clicked, this, [this] { guardarEm(p::OPTNAO_Click, "OPTNÃO_Click ", &T::OPTNAO_Click); });
    connect(OPTSIM, &QRadioButton::clicked, this, [this] { guardarEm(p::OPTSIM_Click, "OPTSIM_Click ", &T::OPTSIM_Click); });
    connect(CMBCONTA, &QComboBox::activated, this,
            [this] { guardarEm(p::CMBCONTA_Click, "CMBCONTA_Click ", &T::CMBCONTA_Click); });
    connect(BTDESPCOD, &QPushButton::clicked, this,
            [this] { guardarEm(p::BTDESPCOD_Click, "BTDESPCOD_Click", &T::BTDESPCOD_Click); });
    connect(CmbTpDespesa, &QComboBox::activated, this,
            [this] { guardarEm(p::CmbTpDespesa_Click, "CmbTpDespesa_Click ", &T::CmbTpDespesa_Click); });
    // The type list takes a letter to pick its type; Enter never reaches it.
    aoTecla(CmbTpDespesa, p::MOSTRAR_DADOS, QStringLiteral("CmbTpDespesa_KeyPress "),
            [](QKeyEvent *k) { return ui::eventos::codigoTecla(k) == 13; });
    ui::eventos::aoDeixar(TxtVLDADO, [this] {
        guardarEm(p::TXTVLDADO_LostFocus, "TXTVLDADO_LostFocus ", &T::TXTVLDADO_LostFocus);
    });
    ui::eventos::aoDeixar(TxtTroco, [this] {
        guardarEm(p::TxtTroco_LostFocus, "TxtTroco_LostFocus ", &T::TxtTroco_LostFocus);
    });
    ui::eventos::aoDeixar(MSKVENCIMENTO, [this] {
        guardarEm(p::MSKVENCIMENTO_LostFocus, "MSKVENCIMENTO_LostFocus ", &T::MSKVENCIMENTO_LostFocus);
    });
    // Leaving the expense value carries it on to the payment, so the usual case of paying the
    // exact sum needs no second typing.
    ui::eventos::aoDeixar(TxtVlDespesa, [this] {
        guardar(p::TxtVlDespesa_LostFocus, QStringLiteral("TxtVlDespesa_LostFocus "),
                [this] {
                    // This overwrites an amount handed that was typed earlier. It comes before
                    // despesaMudada, so that what runs there finds both boxes already equal.
                    TxtVLDADO->setText(TxtVlDespesa->text());
                    despesaMudada();
                });
    });
    // Enter moves on along the payment, as the boxes are filled in order; each
    // box's keys fail under its own tag and name.
    struct Seguinte {
        // The box where Enter is pressed and the one that gets the focus; a null seguinte means
        // the focus stays.
        QWidget *caixa, *seguinte;
        // Tag and name under which a failure of this box's key is recorded.
        int procedimento;
        const char *nome;
    };
    // The move of focus matters beyond convenience: it makes the box left behind run its own
    // leaving handler, so Enter in TxtVLDADO also brings on TXTVLDADO_LostFocus before the change
    // is typed. From TxtTroco it ends on the save button.
    const Seguinte seguintes[] = {
        {MSKVENCIMENTO, TXTDOCUMENTO, p::MSKVENCIMENTO_KeyPress, "MSKVENCIMENTO_KeyPress "},
        {TXTDOCUMENTO, TXTNRCHEQUE, p::TxtDocumento_KeyPress, "TxtDocumento_KeyPress "},
        {TXTNRCHEQUE, nullptr, p::TXTNRCHEQUE_KeyPress, "TXTNRCHEQUE_KeyPress "},
        {TxtVLDADO, TxtTroco, p::TXTVLDADO_KeyPress, "TXTVLDADO_KeyPress "},
        {TxtTroco, BtSalvar, p::TxtTroco_KeyPress, "TxtTroco_KeyPress "}};
    for (const Seguinte &s : seguintes) {
        // The fields are copied out because the table is local and gone when this method returns,
        // while the key handlers live as long as their boxes. A reference to s captured below
        // would dangle.
        QWidget *seguinte = s.seguinte;
        const int procedimento = s.procedimento;
        const QString nome = QString::fromLatin1(s.nome);
        ui::filtros::enterExecuta(s.caixa, [this, seguinte, procedimento, nome] {
            guardar(procedimento, nome, [seguinte] {
                if (seguinte)
                    seguinte->setFocus(Qt::OtherFocusReason);
            });
        });
    }
    // Typing the value opens the classification; Enter goes to the document
    // number of a consumption, else to the expense type.
    ui::eventos::regraTecla(TxtVlDespesa, [this](QKeyEvent *k) {
        // A zero code means there is no key to act on here, so the event is left to the box and
        // the classification stays as it is.
        const int codigo = ui::eventos::codigoTecla(k);
        if (codigo == 0)
            return false;
        // usada is captured by reference and read after guardar has run the block. It turns true
        // for Enter alone; a digit enables the classification and still goes on into the box.
        bool usada = false;
        guardar(p::TxtVlDespesa_KeyPress, QStringLiteral("TxtVlDespesa_KeyPress "), [&] {
            FRAESTATISTICA->setEnabled(true);
            CmbTpDespesa->setEnabled(true);
            if (codigo != 13)
                return;
            // Set before the focus moves, so Enter counts as used. With CONSUMO chosen it leads to
            // TXTNRDOC, with another kind to CmbTpDespesa; the cast gives both branches one common
            // pointer type.
            usada = true;
            (CMBSEL->currentText() == u"CONSUMO" ? static_cast<QWidget *>(TXTNRDOC) : CmbTpDespesa)
                ->setFocus(Qt::OtherFocusReason);
        });
        return usada;
    });
}

// Called once after construction. The first layout of the screen runs under the guard too, so a
// failure while loading is recorded as Form_Load.
void FINANCEIRO_FRMCOMISSAOVDASERV::iniciar()
{
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load "), [this] { reiniciarEm(ui::modo::INICIAR); });
}

// ---- Template -------------------------------------------------------------------------

void FINANCEIRO_FRMCOMISSAOVDASERV::LIMPAR_CAMPOS()
{
    // Brings the form and the state behind it back to empty together. A field added to the screen
    // and read by pedido should be cleared here as well, or its value would carry over into the
    // next expense.
    CMBOPCAO->clear();
    CMBFILTROBOLETO->clear();
    for (QLineEdit *e : {TxtVlDespesa, TXTOBS, TXTNRDOC, TxtVLDADO, TxtTroco, TXTDOCUMENTO, TXTNRCHEQUE, TXTNR_DESPESA})
        e->clear();
    // Index -1 leaves a list with nothing chosen but keeps its items; clear(), used for the
    // options and the account, drops the items as well, and they have to be filled again.
    CmbTpDespesa->setCurrentIndex(-1);
    CMBTIPOOPERACAOFI->setCurrentIndex(-1);
    // For the lists that can be typed in it is the text that counts, since pedido reads
    // currentText, so the text is emptied and the items stay.
    CMBFORMAOPERACAOFI->setEditText(QString());
    CMBOPERACAOFI->setEditText(QString());
    CMBCONTA->clear();
    MSKVENCIMENTO->clear();
    MaskDtDoc->clear();
    MSKDATAPAGO->clear();
    // The casts give the braces one element type; labels and boxes mixed would not compile as a
    // list.
    for (QWidget *w : {static_cast<QWidget *>(LblNrDoc), static_cast<QWidget *>(LBLDATA),
                       static_cast<QWidget *>(TXTNRDOC), static_cast<QWidget *>(MaskDtDoc),
                       static_cast<QWidget *>(LblVlCom), static_cast<QWidget *>(Lblvlcomissao)})
        w->hide();
    for (QLabel *l : {LBLCODIGOCCUSTO, LBLCODIGOGASTO, LBLCCUSTO, LBLTIPODESPESA, LBLGASTO, LBLFANTASIABANCO, LblTroco,
                      LBLVLPAGO, Lblvlcomissao, LBLNROP, LBLBANCO, LBLSIGLA})
        l->clear();
    // Not paying now is the starting point, and marking it unmarks OPTSIM in the same box. No
    // clicked signal comes from this, so OPTNAO_Click does not run.
    OPTNAO->setChecked(true);
    LBLCODIGORAZAO.clear();
    LBLCRS.clear();
    LBLESPECIE.clear();
    LBLTIPORAZAO_RESUMO.clear();
    LBLRAZAOSOCIAL_RESUMO.clear();
    // Each new form is dated with the session date, not the clock of the workstation.
    MSKDT_EM = sessao().data;
    PAINEL->limpar();
    // With caixaConfirmado_ back to false, a payment in DH/CH/MOEDA is refused by BtSalvar_Click
    // until the cash desk is confirmed again.
    alterando_ = excluindo_ = caixaConfirmado_ = false;
    contaCaixa_.clear();
    // The ids go by grid row, so they have to be emptied and refilled together with the list. Ids
    // left from an earlier list would let a marked row pay another commission.
    idsLinhas_.clear();
    duplicatasLinhas_.clear();
    // Totals and the marked count describe the same rows as the ids and start again from zero with
    // them.
    vTOTAL_LISTA = vTOTAL_MARCADO = comissao::Dinheiro();
    QTDE_MARCADA = 0;
}

void FINANCEIRO_FRMCOMISSAOVDASERV::IDENTIFICAR_FORMULARIO()
{
    ui::Tela::IDENTIFICAR_FORMULARIO();
}

// The argument is ignored, since the answer depends on CMBSEL alone: the commission kind gives the
// COMISSAO mode and any other text, an empty one included, gives SEL.
QString FINANCEIRO_FRMCOMISSAOVDASERV::modoDoPasso(qint32)
{
    // The kind chooses a mode, never a step: this screen keeps no step, so its
    // failures are recorded without one, whatever kind is chosen.
    PSE.reset();
    return CMBSEL->currentText() == comissao::kComissao ? comissao::modo::COMISSAO.toString() : ui::modo::SEL.toString();
}

// Everything is hidden first and each mode shows its own buttons, so a mode not named here ends
// with none. BtSalvar appears in INCLUIR only; entering COMISSAO leaves BtConcluir hidden and
// offers just the cancel button.
void FINANCEIRO_FRMCOMISSAOVDASERV::MOSTRAR_BOTOES()
{
    for (QPushButton *b : {BtSalvar, BTCancel, BtConcluir, BTAJUDA, BTSAIR})
        b->hide();
    if (LBLPROCESSO == ui::modo::INICIAR) {
        BTAJUDA->show();
        BTSAIR->show();
    } else if (LBLPROCESSO == ui::modo::SEL) {
        BTCancel->show();
        BTSAIR->show();
    } else if (LBLPROCESSO == comissao::modo::COMISSAO) {
        BTCancel->show();
    } else if (LBLPROCESSO == ui::modo::INCLUIR) {
        BtSalvar->show();
        BTCancel->show();
    }
}

// Lays out the parts for the mode in LBLPROCESSO. The optional parts are hidden first, so each
// branch has only to show what it needs and nothing remains from the mode before.
void FINANCEIRO_FRMCOMISSAOVDASERV::MOSTRAR_OBJETOS()
{
    FRAOPCAO->show();
    CMBOPCAO->hide();
    CMBFILTROBOLETO->hide();
    LBLMNR_DESPESA->hide();
    TXTNR_DESPESA->hide();
    FRAPAGAMENTO->hide();
    PAINEL->hide();
    const QString &m = LBLPROCESSO;
    if (m == ui::modo::INICIAR) {
        FRAOPCAO->setEnabled(true);
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA OPÇÃO RECEITA OU DESPESA"));
        CMBSEL->show();
        CMBSEL->setEnabled(true);
        CMBOPCAO->setEnabled(false);
        CmbTpDespesa->setEnabled(false);
        MSKVENCIMENTO->setEnabled(true);
        for (QWidget *w : {static_cast<QWidget *>(LblVlCom), static_cast<QWidget *>(Lblvlcomissao),
                           static_cast<QWidget *>(LBLNROP)})
            w->hide();
        // Undoes the locks of earlier modes, such as the two payment lists disabled in the last
        // branch below; without this they would stay locked for the next expense.
        for (QWidget *w : {static_cast<QWidget *>(CMBTIPOOPERACAOFI), static_cast<QWidget *>(CMBFORMAOPERACAOFI),
                           static_cast<QWidget *>(CMBOPERACAOFI), static_cast<QWidget *>(FRAVALORDESPESA),
                           static_cast<QWidget *>(FRATELAPAG), static_cast<QWidget *>(FRAESTATISTICA),
                           static_cast<QWidget *>(FRAOPERACAO), static_cast<QWidget *>(FRADOCUMENTO),
                           static_cast<QWidget *>(FRAOBS), static_cast<QWidget *>(TxtVlDespesa)})
            w->setEnabled(true);
        GridComissao->show();
        AJUSTA_GRIDCOMISSAO();
        // The start mode ends here because the lines below lock the kind, which at this point is
        // still to be chosen.
        return;
    }
    // From here on the kind is fixed. The options, the party types and the checks in CONSISTE all
    // follow from it, so changing it means going back to the start mode.
    CMBSEL->setEnabled(false);
    CMBOPCAO->show();
    CMBOPCAO->setEnabled(true);
    opcoesDoTipo();
    if (m == comissao::modo::COMISSAO) {
        PAINEL->show();
        // The type list is filled before its index is set, as index 0 does not exist in an empty
        // list. With FUNCIONARIO as its single entry the list is then locked, and the user picks
        // just the name.
        PAINEL->definirTipos({QStringLiteral("FUNCIONARIO")});
        PAINEL->setEnabled(true);
        PAINEL->CMBTIPORAZAO->setCurrentIndex(0);
        PAINEL->reiniciarEscolha();
        PAINEL->CMBTIPORAZAO->setEnabled(false);
        // Text and index are both reset: clearing one alone could leave a typed name without a
        // choice, or a choice without its name.
        PAINEL->CMBRAZAOSOCIAL->setEditText(QString());
        PAINEL->CMBRAZAOSOCIAL->setCurrentIndex(-1);
        PAINEL->CMBRAZAOSOCIAL->setEnabled(true);
    } else if (m == ui::modo::INCLUIR) {
        // A bank expense: any party, a typed value, the type chosen from the list.
        PAINEL->show();
        PAINEL->definirTipos(comissao::tiposDeParte());
        PAINEL->setEnabled(true);
        PAINEL->reiniciarEscolha();
        PAINEL->CMBTIPORAZAO->setEnabled(true);
        FRAPAGAMENTO->show();
        GridComissao->hide();
        CmbTpDespesa->setEnabled(true);
        // The expense types are loaded here because this mode takes its classification from
        // CmbTpDespesa, which a commission does not ask for.
        CARREGAR_DESPCOD();
        comissao::preencherPagamento(*this);
    } else {
        // In the remaining modes nothing has been picked to pay yet, so form and means stay
        // locked.
        CMBOPERACAOFI->setEnabled(false);
        CMBFORMAOPERACAOFI->setEnabled(false);
    }
}

void FINANCEIRO_FRMCOMISSAOVDASERV::BTAJUDA_Click()
{
    // The help stays open beside the screen, which the user goes on working in; the
    // mode stays too: a save after the help still inserts.
    // Nothing of it is handed over: the help names the area of the last title handed.
    ui::abrirAjudaSemTitulo(sessao(), this, true);
}

// ---- Kind and option ------------------------------------------------------------------

void FINANCEIRO_FRMCOMISSAOVDASERV::opcoesDoTipo()
{
    // Rebuilds the options from the kind. A kind without a branch below, such as RH or DIRETORIA,
    // ends with an empty list.
    const QString tipo = CMBSEL->currentText();
    CMBOPCAO->clear();
    if (tipo == comissao::kComissao)
        CMBOPCAO->addItems({QStringLiteral("PAGAMENTO"), QStringLiteral("CONSULTA"), QStringLiteral("PENDENTE")});
    else if (tipo == u"BOLETOS")
        CMBOPCAO->addItems(QStringList{QStringLiteral("TODOS")} + comissao::filtrosBoleto());
    else if (tipo == u"CONSUMO")
        CMBOPCAO->addItem(QStringLiteral("NOVO"));
    else if (tipo == u"BANCARIA")
        CMBOPCAO->addItems(emprestimo::contasCorrentes());
    // Qt selects the first item put into an empty list by itself. Resetting to -1 leaves the
    // choice to the user, so PAGAMENTO is not shown as chosen before anyone picked it.
    CMBOPCAO->setCurrentIndex(-1);
}

// Acts on the chosen option according to the kind: a commission shows or hides the payment part,
// bills reload the grid, a bank account starts a new expense. CONSUMO has no branch, so its NOVO
// only locks the kind.
void FINANCEIRO_FRMCOMISSAOVDASERV::CMBOPCAO_Click()
{
    // Taken as a copy, because laying out a mode calls opcoesDoTipo, which empties this list; the
    // bank branch still needs the account after that.
    const QString opcao = CMBOPCAO->currentText();
    if (opcao.isEmpty()) {
        CMBOPCAO->setFocus();
        return;
    }
    CMBSEL->setEnabled(false);
    const QString tipo = CMBSEL->currentText();
    if (tipo == comissao::kComissao) {
        // Only PAGAMENTO leads to a payment. CONSULTA and PENDENTE hide that part, even if it was
        // open from an earlier choice.
        const bool pagar = opcao == u"PAGAMENTO";
        FRAPAGAMENTO->setVisible(pagar);
        if (pagar)
            comissao::preencherPagamento(*this);
        // The list follows the option: the pending view shows its own words.
        if (!LBLCODIGORAZAO.isEmpty())
            SELECIONAR_COMISSAO();
    } else if (tipo == u"BOLETOS") {
        // The grid may still hold another list, so it is emptied and cut down to two rows and two
        // columns before the bills are loaded.
        GridComissao->limpar();
        GridComissao->definirColunas(2);
        GridComissao->definirLinhas(2);
        const bool todos = opcao == u"TODOS";
        CMBFILTROBOLETO->setVisible(!todos);
        CMBFILTROBOLETO->clear();
        if (!todos) {
            CMBFILTROBOLETO->addItems(comissao::filtrosBoleto());
            CMBFILTROBOLETO->setCurrentText(opcao);
            CMBFILTROBOLETO->setFocus();
        }
        // Setting the filter above sends no activated signal, so the bills are loaded by this
        // call, once for either case.
        carregarBoletos();
    } else if (tipo == u"BANCARIA") {
        // An account without a known bank is accepted: the label is then left as it was and the
        // bank name below becomes empty.
        const std::optional<QString> banco = emprestimo::bancoDaConta(opcao);
        if (banco)
            LBLBANCO->setText(*banco);
        // The mode change comes before the account is filled in, since resetting the form empties
        // CMBCONTA and LBLFANTASIABANCO and would undo the lines below.
        reiniciarEm(ui::modo::INCLUIR);
        // The bank means pay from the account chosen here.
        CMBCONTA->clear();
        CMBCONTA->addItem(opcao);
        // The chosen account is the sole entry, so the payment cannot go to another one. Selecting
        // it by code does not run CMBCONTA_Click, which is why the bank name is set directly.
        CMBCONTA->setCurrentIndex(0);
        LBLFANTASIABANCO->setText(banco.value_or(QString()));
    }
}

// Takes the party just chosen in the panel as the employee and loads that employee's commissions.
// The code is stored even when empty: it then blocks the load here and also the reload in
// CMBOPCAO_Click, so an option chosen before the employee lists nothing.
void FINANCEIRO_FRMCOMISSAOVDASERV::escolherFuncionario()
{
    LBLCODIGORAZAO = PAINEL->parte.CRS;
    LBLESPECIE = QStringLiteral("FUNCIONARIO");
    if (!LBLCODIGORAZAO.isEmpty())
        SELECIONAR_COMISSAO();
}

// Creates the screen, puts it in its start mode and only then shows it as modal, so the user does
// not see it with every part visible. It frees itself on closing, and the caller gets no pointer
// to it.
void abrirFinanceiroFrmComissaoVdaServ(const db::Sessao &sessao, const QString &moedaPadrao, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMCOMISSAOVDASERV(sessao, moedaPadrao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->iniciar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::tesouraria
