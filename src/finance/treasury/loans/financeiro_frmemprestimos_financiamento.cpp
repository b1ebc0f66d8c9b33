/*
 * Builds the loan and financing screen and decides what it shows in each mode. The opening title
 * picks the process number and, for the two loan titles, the side; every screen is created,
 * started and shown modally by the function at the end. The mode held in LBLPROCESSO is the shared
 * state: the lists, tabs and hints are filled or opened by comparing it with the mode words. User
 * actions pass through guardar, which gets the procedure's name and its number or tag along with
 * the work to run. Layout comes before the signals, and tab positions must agree with the Aba
 * values used everywhere else.
 */
#include "finance/treasury/loans/financeiro_frmemprestimos_financiamento.h"

#include "core/db/erro_banco.h"
#include "core/db/relogio.h"
#include "core/records/documentacao.h"
#include "core/ui/ajuda.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "finance/treasury/loans/emprestimo_interno.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::tesouraria {

using ui::nomeado;
namespace kit = ui::kit;
using namespace emprestimo::interno;

namespace {

// The process, the title line and the side of each opening title.
struct Abertura {
    QStringView titulo;
    qint32 prc;
    QStringView linha;
};
// Titles are matched exactly. Having a row here gives a title its process and heading line, but
// not a side: only the two loan titles get one, in the constructor, so a new loan title has to be
// added in both places.
constexpr Abertura kAberturas[] = {
    {u"EMPRESTIMO-RECEITA", 34201, u"CONTROLE DE EMPRESTIMO-RECEITA"},
    {u"EMPRESTIMO-DESPESA", 34202, u"CONTROLE DE EMPRESTIMO-DESPESA"},
    {u"FINANCEIRA-PROPRIA", 111134703, u"FINANCEIRA PROPRIA"},
    {u"FINANCEIRA-OPERADORAS", 34707, u"CTRLE DE FINANCEIRAS"},
};
// The process used for any title without a row in kAberturas.
constexpr qint32 kPrcOutros = 3114799;

} // namespace

// Creates each widget as a child of the screen, which therefore owns and deletes them, then fixes
// the side from the title. An unknown title is accepted and leaves the side empty.
FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO(const db::Sessao &sessao,
                                                                                 const QString &titulo,
                                                                                 const QString &moedaPadrao,
                                                                                 QWidget *pai)
    : ui::Tela(u'F', 353, sessao, pai),
      FRAOPCAO(kit::quadro(this, "FRAOPCAO", QStringLiteral("SELECIONE A OPÇÃO"))),
      CMBOPCAO(kit::lista(this, "CMBOPCAO")),
      LBLAJUDA(kit::rotulo(this, "LBLAJUDA")),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      FRAEMPRESTIMO(kit::quadro(this, "FRAEMPRESTIMO")),
      TXTVALOR(kit::caixa(this, "TXTVALOR")),
      FRASELFIN(kit::quadro(this, "FRASELFIN", QStringLiteral("OPCOES DE FINANCIAMENTO COM ENTRADA"))),
      LBLMP(kit::legenda(this, QStringLiteral("PARCELAS"), "LBLMP")),
      CMBPARCELA(kit::lista(this, "CMBPARCELA")),
      LBLSIGLAENT(kit::legenda(this, QStringLiteral("Valor de Entrada"), "LBLSIGLAENT")),
      TXTENTRADA(kit::caixa(this, "TXTENTRADA")),
      LBLMDTE(kit::legenda(this, QStringLiteral("Data de Entrada"), "LBLMDTE")),
      MSKDTENTR(kit::caixaMascara(this, "MSKDTENTR")),
      MSKDT_OPER(kit::caixaMascara(this, "MSKDT_OPER")),
      TXTpISS(kit::caixa(this, "TXTpISS")),
      TXTpIOF(kit::caixa(this, "TXTpIOF")),
      TXTTxServ(kit::caixa(this, "TXTTxServ")),
      FRAFINANCEIRA(kit::quadro(this, "FRAFINANCEIRA", QStringLiteral("TARIFAS E JUROS ATUAIS"))),
      TxtTarifa(kit::caixa(this, "TxtTarifa")),
      TxtTxJuros(kit::caixa(this, "TxtTxJuros")),
      CmbFinanc(kit::lista(this, "CmbFinanc")),
      CMBTIPOJR(kit::lista(this, "CMBTIPOJR")),
      LBLnCambio(kit::rotulo(this, "LBLnCambio")),
      LBLFC_DT_HR_EM(kit::rotulo(this, "LBLFC_DT_HR_EM")),
      FRAFIN(kit::quadro(this, "FRAFIN")),
      FRAOPERACAO(kit::quadro(this, "FRAOPERACAO", QStringLiteral("OPERAÇÃO"))),
      LBLMNRPARCELA(kit::legenda(this, QStringLiteral("PARCELA"), "LBLMNRPARCELA")),
      LBLPARCELA(kit::rotulo(this, "LBLPARCELA")),
      LBLMVENC(kit::legenda(this, QStringLiteral("VENCTO"), "LBLMVENC")),
      MSKDTVENC(kit::caixaMascara(this, "MSKDTVENC")),
      LBLMVLPGTO(kit::legenda(this, QStringLiteral("VALOR"), "LBLMVLPGTO")),
      TXTVLPAGTO(kit::caixa(this, "TXTVLPAGTO")),
      LBLMOPERACAO(kit::legenda(this, QStringLiteral("OPERAÇÃO"), "LBLMOPERACAO")),
      CMBTIPOOPERACAOFI(kit::lista(this, "CMBTIPOOPERACAOFI")),
      LBLOPERACAO(kit::rotulo(this, "LBLOPERACAO")),
      CMBCONTA(kit::lista(this, "CMBCONTA")),
      LBLMOSTRABCO(kit::legenda(this, QStringLiteral("BANCO"), "LBLMOSTRABCO")),
      LBLBANCO(kit::rotulo(this, "LBLBANCO")),
      LBLNUMERO(kit::legenda(this, QStringLiteral("DOCUMENTO"), "LBLNUMERO")),
      TXTDOCUMENTO(kit::caixa(this, "TXTDOCUMENTO")),
      FRALIMITES(kit::quadro(this, "FRALIMITES")),
      FRADESPESA_APAGAR(kit::quadro(this, "FRADESPESA_APAGAR", QStringLiteral("COBRANÇA"))),
      FRARECEITA_ARECEBER(kit::quadro(this, "FRARECEITA_ARECEBER", QStringLiteral("COBRANÇA"))),
      FRAPESQUISA(kit::quadro(this, "FRAPESQUISA", QStringLiteral("Pesquisa Financeiro Dados Principais"))),
      FRAOC(kit::quadro(this, "FRAOC", QStringLiteral("Ordem de Compra"))),
      OPTOC(kit::opcao(this, "OPTOC", QStringLiteral("OCC"))),
      OPTNR_OC(kit::opcao(this, "OPTNR_OC", QStringLiteral("NR OCC"))),
      LBLMTIPO_OC(kit::legenda(this, QStringLiteral("TIPO DE OCC .:"), "LBLMTIPO_OC")),
      CMBTIPO_OC(kit::lista(this, "CMBTIPO_OC")),
      LBLMPESQUISA_OC(kit::legenda(this, QStringLiteral("OCC:"), "LBLMPESQUISA_OC")),
      TXTOC(kit::caixa(this, "TXTOC")),
      LBLmItemOCC(kit::legenda(this, QStringLiteral("Item:"), "LBLmItemOCC")),
      TXTItemOC(kit::caixa(this, "TXTItemOC")),
      FRACONTROLE(kit::quadro(this, "FRACONTROLE")),
      TXTNUMERO(kit::caixa(this, "TXTNUMERO")),
      FRARESULTADO(kit::quadro(this, "FRARESULTADO")),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      FRATOTAL(kit::quadro(this, "FRATOTAL", QStringLiteral("TOTAL"))),
      LBLTOTAL(kit::rotulo(this, "LBLTOTAL")),
      FRADADOS(kit::quadro(this, "FRADADOS")),
      LBLMDADOS(kit::legenda(this, QStringLiteral("EMPRESTIMOS E FINANCIAMENTO"), "LBLMDADOS")),
      FRAESTORNAR(kit::quadro(this, "FRAESTORNAR", QStringLiteral("JUSTIFICATIVA"))),
      BtCalcular(kit::botao(this, "BtCalcular", QStringLiteral("Calcular"))),
      BtConcluir(kit::botao(this, "BtConcluir", QStringLiteral("Conclui&r"))),
      BtConfirmar(kit::botao(this, "BtConfirmar", QStringLiteral("Confirmar"))),
      BtSalvar(kit::botao(this, "BtSalvar", QStringLiteral("&Salvar"))),
      BtImp(kit::botao(this, "BtImp", QStringLiteral("Imprimir"))),
      BTANULAR(kit::botao(this, "BTANULAR", QStringLiteral("ANULAR"))),
      BTCANCELAR(kit::botao(this, "BTCANCELAR", QStringLiteral("&Cancelar"))),
      BTAJUDA(kit::botao(this, "BTAJUDA", QStringLiteral("AJ&UDA"))),
      BTSAIR(kit::botao(this, "BTSAIR", QStringLiteral("&Sair"))),
      moedaPadrao_(moedaPadrao)
{
    // Kept because IDENTIFICAR_FORMULARIO matches it against kAberturas later, after the
    // constructor's argument is gone.
    LBLOUTROFORM = titulo;
    // The two FINANCEIRA titles and any other leave lado_ empty. The instalment handlers test for
    // that: without a side they read no payment types and no cards.
    if (titulo == u"EMPRESTIMO-RECEITA")
        lado_ = emprestimo::Lado::Receita;
    else if (titulo == u"EMPRESTIMO-DESPESA")
        lado_ = emprestimo::Lado::Despesa;
    setWindowTitle(QStringLiteral("Financiamento"));
    // The signals are connected after the build, so nothing set while laying out the screen can
    // run a handler.
    montarTela();
    ligarEventos();
}

// Places the widgets made by the constructor. Adding one to a frame's layout also makes it a child
// of that frame, so hiding or disabling a frame acts on all it holds. The same step later moves
// the frames into their tab pages.
void FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::montarTela()
{
    // ---- above the tabs: the action and the hint ----
    auto *opcao = new QHBoxLayout(FRAOPCAO);
    opcao->addWidget(CMBSEL, 1);
    opcao->addWidget(CMBOPCAO, 1);
    LBLAJUDA->setWordWrap(true);
    QFont destaque = LBLAJUDA->font();
    destaque.setBold(true);
    LBLAJUDA->setFont(destaque);

    // ---- tab 0 "Emprestimo" ----
    auto *selfin = new QGridLayout(FRASELFIN);
    selfin->addWidget(LBLMP, 0, 0);
    selfin->addWidget(CMBPARCELA, 1, 0);
    selfin->addWidget(LBLSIGLAENT, 0, 1);
    selfin->addWidget(TXTENTRADA, 1, 1);
    selfin->addWidget(LBLMDTE, 0, 2);
    selfin->addWidget(MSKDTENTR, 1, 2);
    // Column 3 is empty and takes the spare width, which keeps the three boxes together on the
    // left; the other grids use a spare column or row in the same way.
    selfin->setColumnStretch(3, 1);
    auto *emp = new QGridLayout(FRAEMPRESTIMO);
    emp->addWidget(kit::legenda(this, QStringLiteral("VALOR DO FINANCIAMENTO")), 0, 0);
    emp->addWidget(TXTVALOR, 0, 1);
    emp->addWidget(kit::legenda(this, QStringLiteral("Data da Operação .:")), 0, 2);
    emp->addWidget(MSKDT_OPER, 0, 3);
    // Spans all five columns, the stretching one included, so the group is as wide as its frame.
    emp->addWidget(FRASELFIN, 1, 0, 1, 5);
    emp->addWidget(kit::legenda(this, QStringLiteral("% ISS")), 2, 0);
    emp->addWidget(TXTpISS, 2, 1);
    emp->addWidget(kit::legenda(this, QStringLiteral("% IOF")), 2, 2);
    emp->addWidget(TXTpIOF, 2, 3);
    emp->addWidget(kit::legenda(this, QStringLiteral("TX. SERVIÇO")), 3, 0);
    emp->addWidget(TXTTxServ, 3, 1);
    emp->setColumnStretch(4, 1);
    emp->setRowStretch(4, 1);

    // ---- tab 1 "Financeira" ----
    auto *fin = new QGridLayout(FRAFINANCEIRA);
    fin->addWidget(kit::legenda(this, QStringLiteral("TARIFA")), 0, 0);
    fin->addWidget(TxtTarifa, 0, 1);
    fin->addWidget(kit::legenda(this, QStringLiteral("TAXA DE JUROS %")), 0, 2);
    fin->addWidget(TxtTxJuros, 0, 3);
    fin->addWidget(kit::legenda(this, QStringLiteral("PLANO")), 1, 0);
    fin->addWidget(CmbFinanc, 1, 1, 1, 3);
    fin->addWidget(kit::legenda(this, QStringLiteral("JUROS")), 2, 0);
    fin->addWidget(CMBTIPOJR, 2, 1);
    fin->addWidget(kit::legenda(this, QStringLiteral("NR")), 3, 0);
    fin->addWidget(LBLnCambio, 3, 1);
    fin->addWidget(LBLFC_DT_HR_EM, 3, 2, 1, 3);
    fin->setColumnStretch(4, 1);
    fin->setRowStretch(4, 1);

    // ---- tab 2 "Proposta": each caption over its box ----
    auto *op = new QGridLayout(FRAOPERACAO);
    // A caption and its box share one grid column, and the column's number is the pair's place in
    // this list. The instalment handlers show and hide them separately, so a caption without its
    // box, or the reverse, would leave half a column standing.
    const std::pair<QWidget *, QWidget *> colunas[] = {
        {LBLMNRPARCELA, LBLPARCELA}, {LBLMVENC, MSKDTVENC},   {LBLMVLPGTO, TXTVLPAGTO}, {LBLMOPERACAO, CMBTIPOOPERACAOFI},
        {LBLOPERACAO, CMBCONTA},     {LBLMOSTRABCO, LBLBANCO}, {LBLNUMERO, TXTDOCUMENTO}};
    int c = 0;
    for (const auto &[legenda, caixa] : colunas) {
        op->addWidget(legenda, 0, c);
        op->addWidget(caixa, 1, c);
        ++c;
    }
    // Columns 3 and 4 are the payment type and the account or card list, whose texts are the
    // longest to choose from; they share the spare width.
    op->setColumnStretch(3, 1);
    op->setColumnStretch(4, 1);
    op->setRowStretch(2, 1);
    auto *proposta = new QVBoxLayout(FRAFIN);
    proposta->addWidget(FRAOPERACAO);
    proposta->addStretch(1);

    // ---- tab 6 "Pesquisa": the order filter ----
    auto *oc = new QGridLayout(FRAOC);
    oc->addWidget(OPTOC, 0, 0);
    oc->addWidget(OPTNR_OC, 0, 1);
    oc->addWidget(LBLMTIPO_OC, 1, 0);
    oc->addWidget(CMBTIPO_OC, 1, 1, 1, 3);
    oc->addWidget(LBLMPESQUISA_OC, 2, 0);
    oc->addWidget(TXTOC, 2, 1);
    oc->addWidget(LBLmItemOCC, 2, 2);
    oc->addWidget(TXTItemOC, 2, 3);
    auto *controle = new QHBoxLayout(FRACONTROLE);
    controle->addWidget(kit::legenda(this, QStringLiteral("NUMERO")));
    controle->addWidget(TXTNUMERO, 1);
    auto *pesquisa = new QVBoxLayout(FRAPESQUISA);
    pesquisa->addWidget(FRAOC);
    pesquisa->addWidget(FRACONTROLE);
    pesquisa->addStretch(1);

    // ---- tab 7 "Resultado" ----
    (new QHBoxLayout(FRATOTAL))->addWidget(LBLTOTAL);
    LBLTOTAL->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LBLTOTAL->setFont(destaque);
    auto *resultado = new QVBoxLayout(FRARESULTADO);
    GRIDDADOS->fixarPrimeiraColuna();
    resultado->addWidget(GRIDDADOS, 1);
    auto *total = new QHBoxLayout;
    total->addStretch(1);
    total->addWidget(FRATOTAL);
    resultado->addLayout(total);

    // ---- tab 8 "Informação" ----
    QFont titulo = LBLMDADOS->font();
    titulo.setBold(true);
    // Scales the platform's default size instead of fixing one: a 10 point font becomes 14 point.
    titulo.setPointSizeF(titulo.pointSizeF() * 1.4);
    LBLMDADOS->setFont(titulo);
    LBLMDADOS->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(FRADADOS))->addWidget(LBLMDADOS);
    auto *justificativa = kit::caixa(this, "TXTJUSTIFICATIVA");
    justificativa->setMaxLength(255);
    (new QVBoxLayout(FRAESTORNAR))->addWidget(justificativa);

    // The order of this list gives the tab numbers that the Aba values stand for: Proposta must be
    // page 2, Resultado page 7 and Informacao page 8. A page inserted in the middle would make
    // setCurrentIndex and mostrarAba act on the wrong tab.
    const std::pair<QList<QWidget *>, const char *> abas[] = {
        {{FRAEMPRESTIMO}, "Emprestimo"},
        {{FRAFINANCEIRA}, "Financeira"},
        {{FRAFIN}, "Proposta"},
        {{FRALIMITES}, "Lancto"},
        {{FRADESPESA_APAGAR}, "Despesa"},
        {{FRARECEITA_ARECEBER}, "Receita"},
        {{FRAPESQUISA}, "Pesquisa"},
        {{FRARESULTADO}, "Resultado"},
        {{FRADADOS, FRAESTORNAR}, "Informação"},
    };
    for (const auto &[quadros, legenda] : abas) {
        auto *pagina = new QWidget(TABGERAL);
        auto *v = new QVBoxLayout(pagina);
        // The grid's frame and the title frame take the page's free height. On the other pages a
        // closing stretch takes it, so their frames stay at the top at their own height.
        for (QWidget *q : quadros)
            v->addWidget(q, q == FRARESULTADO || q == FRADADOS ? 1 : 0);
        if (quadros.first() != FRARESULTADO && quadros.first() != FRADADOS)
            v->addStretch(1);
        // Read as UTF-8 because a caption such as "Informação" has letters outside ASCII.
        TABGERAL->addTab(pagina, QString::fromUtf8(legenda));
    }

    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    for (QPushButton *b : {BtCalcular, BtConcluir, BtConfirmar, BtSalvar, BtImp, BTANULAR, BTCANCELAR, BTAJUDA, BTSAIR})
        botoes->addWidget(b);

    // The local variable has the same name as the method and is already in scope in its own
    // initialiser, so this-> is needed to reach the method.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(FRAOPCAO);
    corpo->addWidget(LBLAJUDA);
    corpo->addWidget(TABGERAL, 1);
    corpo->addLayout(botoes);
    // Top-left, 12000 x 9000 twips; the screen grows within the monitor where its body needs it.
    move(0, 0);
    // At 96 dpi, where a pixel is 15 twips, this comes to 800 by 600 pixels.
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));

    // The plan, count, interest-kind and order-type lists also take typed text.
    for (QComboBox *cb : {CMBPARCELA, CmbFinanc, CMBTIPOJR, CMBTIPO_OC}) {
        cb->setEditable(true);
        // By default an editable combo adds the typed text to its list when Enter is pressed; here
        // typed text stays in the box and the list keeps its loaded entries.
        cb->setInsertPolicy(QComboBox::NoInsert);
    }
    // Key rules: every letter arrives in capitals; amounts and rates take digits and ",".
    for (QWidget *w : std::initializer_list<QWidget *>{
             TXTVALOR, TXTENTRADA, TXTpISS, TXTpIOF, TXTTxServ, TxtTarifa, TxtTxJuros, TXTVLPAGTO, TXTDOCUMENTO,
             TXTNUMERO, TXTOC, TXTItemOC, CMBPARCELA, CmbFinanc, CMBTIPOJR, CMBTIPO_OC})
        ui::filtros::maiusculas(w);
    for (QLineEdit *v : {TXTVALOR, TXTENTRADA, TxtTarifa, TxtTxJuros, TXTpISS, TXTpIOF, TXTTxServ}) {
        ui::filtros::somenteValor(v);
        v->setMaxLength(ui::filtros::LARGURA_VALOR);
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    ui::filtros::somenteDigitos(TXTNUMERO);
    TXTNUMERO->setMaxLength(11);
    TXTDOCUMENTO->setMaxLength(20);
    TXTVLPAGTO->setMaxLength(ui::filtros::LARGURA_VALOR);
    // The value comes from the schedule and may be seen but not changed here, so gravarInstrumento
    // writes back the same amount and the total under the grid still agrees with the rows.
    TXTVLPAGTO->setReadOnly(true);
    TXTOC->setMaxLength(30);
    TXTItemOC->setMaxLength(10);
    // lineEdit() exists only because the list was made editable above; before that it is null.
    // Three characters are enough for the largest listed count, 360, but the width does not
    // enforce it, since 999 fits as well.
    CMBPARCELA->lineEdit()->setMaxLength(3);
    CmbFinanc->lineEdit()->setMaxLength(40);
    CMBTIPOJR->lineEdit()->setMaxLength(10);
    CMBTIPO_OC->lineEdit()->setMaxLength(30);
    // These three are chosen from, not typed into, so the handlers can treat their text as either
    // empty or one of the loaded names.
    for (QComboBox *cb : {CMBTIPOOPERACAOFI, CMBCONTA, CMBOPCAO})
        ui::eventos::semDigitacao(cb);
    CmbFinanc->setMinimumContentsLength(36);
    CMBTIPOOPERACAOFI->setMinimumContentsLength(18);
    CMBCONTA->setMinimumContentsLength(16);
    LBLBANCO->setMinimumWidth(160);
    // One of the two options has to be on from the start, because the key rule for the order boxes
    // depends on which one it is.
    OPTOC->setChecked(true);
    BTAJUDA->setEnabled(ui::ajudaDisponivel());
}

// Connects the widgets to their handlers, each wrapped in guardar so that an exception is dealt
// with under a known procedure name and does not run on into Qt's event loop.
void FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::ligarEventos()
{
    // Ties a button to a member function. The name is kept as a bare pointer until the click,
    // which holds because each call below passes a string literal; a temporary string's buffer
    // would be gone by then.
    const auto ligar = [this](QPushButton *b, int numero, const char *nome, auto metodo) {
        connect(b, &QPushButton::clicked, this, [this, numero, nome, metodo] {
            guardar(numero, QString::fromLatin1(nome), [this, metodo] { (this->*metodo)(); });
        });
    };
    using T = FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO;
    ligar(BtCalcular, p::BtCalcular_Click, "BtCalcular_Click", &T::BtCalcular_Click);
    ligar(BtConcluir, p::BtConcluir_Click, "BtConcluir_Click", &T::BtConcluir_Click);
    // Confirm and Conclude carry the same procedure number, 4, so in an error record only the name
    // tells them apart.
    ligar(BtConfirmar, p::BtConfirmar_Click, "BtConfirmar_Click", &T::BtConfirmar_Click);
    ligar(BtSalvar, ui::proc::BTSALVAR_Click, "BtSalvar_Click ", &T::BtSalvar_Click);
    ligar(BTCANCELAR, ui::proc::BtCancelar_Click, "BTCancelar_Click", &T::BtCancelar_Click);
    connect(BTSAIR, &QPushButton::clicked, this,
            [this] { guardar(ui::proc::BTSAIR_Click, QStringLiteral("BTSAIR_Click"), [this] { reject(); }); });
    connect(BTAJUDA, &QPushButton::clicked, this, [this] {
        // Nothing of the screen is handed over: the help names the last title handed.
        guardar(ui::proc::BTAJUDA_Click, QStringLiteral("BTAJUDA_Click"),
                [this] { ui::abrirAjudaSemTitulo(sessao(), this); });
    });
    // These record their name only: the registry takes them under its default tag.
    connect(BTANULAR, &QPushButton::clicked, this,
            [this] { guardarComAviso(QStringLiteral("BTANULAR_Click"), [this] { BTANULAR_Click(); }); });
    // activated is sent for the user's choice only. Filling the list or setting its index in
    // CARREGAR_COMBO does not run the handler, which currentIndexChanged would do.
    connect(CmbFinanc, &QComboBox::activated, this,
            [this] { guardar(QString(), QStringLiteral("CmbFinanc_Click"), [this] { CmbFinanc_Click(); }); });
    connect(CMBPARCELA, &QComboBox::activated, this, [this] {
        guardar(QString(), QStringLiteral("CMBPARCELA_Click"), [this] { CMBPARCELA_Click(); });
    });
    // A count typed counts as chosen when the box is left; a count already taken (a pick,
    // whose focus move leaves the box at once) is not taken again, which would reset
    // the fee its proposal was made from.
    ui::eventos::aoDeixar(CMBPARCELA, [this] {
        if (CMBPARCELA->currentText() == contagemTratada_)
            return;
        guardar(QString(), QStringLiteral("CMBPARCELA_Click"), [this] { CMBPARCELA_Click(); });
    });
    connect(GRIDDADOS, &arv::ui::Grade::cellClicked, this,
            [this] { guardar(p::GRIDDADOS_Click, QStringLiteral("GRIDDADOS_Click"), [this] { GRIDDADOS_Click(); }); });
    connect(CMBTIPOOPERACAOFI, &QComboBox::activated, this, [this] {
        guardar(QString(), QStringLiteral("CMBTIPOOPERACAOFI_Click"),
                [this] { CMBTIPOOPERACAOFI_Click(); });
    });
    connect(CMBCONTA, &QComboBox::activated, this,
            [this] { guardar(QString(), QStringLiteral("CMBCONTA_Click"), [this] { CMBCONTA_Click(); }); });

    // The order filter: its options and captions empty their box, its boxes take
    // order keys; nothing here searches.
    connect(OPTOC, &QRadioButton::clicked, this, [this] {
        guardar(QStringLiteral("F-0248-00586"), QStringLiteral("OPTOCC_Click"), [this] {
            TXTOC->clear();
            TXTOC->setFocus(Qt::OtherFocusReason);
        });
    });
    connect(OPTNR_OC, &QRadioButton::clicked, this, [this] {
        guardar(QStringLiteral("F-0248-00587"), QStringLiteral("OPTNR_OCC_Click"), [this] {
            TXTOC->clear();
            TXTOC->setFocus(Qt::OtherFocusReason);
        });
    });
    ui::eventos::aoClicar(LBLMTIPO_OC, [this] {
        guardar(QStringLiteral("F-0248-00588"), QStringLiteral("LBLMTIPO_OCC_Click"), [this] {
            CMBTIPO_OC->setEditText(QString());
            CMBTIPO_OC->setFocus(Qt::OtherFocusReason);
        });
    });
    ui::eventos::aoClicar(LBLMPESQUISA_OC, [this] {
        guardar(QStringLiteral("F-0248-00589"), QStringLiteral("LBLMPESQUISA_OCC_Click"), [this] {
            TXTOC->clear();
            TXTOC->setFocus(Qt::OtherFocusReason);
        });
    });
    ui::eventos::aoClicar(LBLmItemOCC, [this] {
        guardar(QStringLiteral("F-0248-00592"), QStringLiteral("LBLmItemOCC_Click"), [this] { TXTItemOC->clear(); });
    });
    const std::pair<QLineEdit *, std::pair<const char *, const char *>> pedidos[] = {
        {TXTOC, {"F-0248-00584", "TXTOCC_KeyPress"}}, {TXTItemOC, {"F-0248-00590", "TXTItemOCC_KeyPress"}}};
    // Enter starts nothing here.
    for (const auto &[caixa, guarda] : pedidos) {
        // Made into strings and captured by copy, since the key rule goes on being called long
        // after this loop has ended.
        const QString etiqueta = QString::fromLatin1(guarda.first), nome = QString::fromLatin1(guarda.second);
        ui::eventos::regraTecla(caixa, [this, etiqueta, nome](QKeyEvent *k) {
            const int codigo = ui::eventos::codigoTecla(k);
            // A key without a code is let through untouched; returning true is what refuses a key.
            if (codigo == 0)
                return false;
            // Starts as accepted, so if the rule below is cut short by an error that guardar
            // absorbs, the key is let through.
            bool recusada = false;
            // Which option is on is read at each key press, so switching between OCC and NR OCC
            // changes the rule from the next key onward. Text already in the box is not checked
            // again, but the options empty it when clicked.
            guardar(etiqueta, nome, [&] { recusada = ui::filtros::recusaTeclaPedido(codigo, OPTNR_OC->isChecked()); });
            return recusada;
        });
    }
}

// Puts the new screen into its opening mode. It is separate from the constructor, and the opening
// function calls it once before showing the screen, so loading errors fall under the Form_Load
// procedure.
void FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::iniciar()
{
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] { reiniciarEm(ui::modo::INICIAR); });
}

// Finds the process from the title and lists its steps in CMBSEL. "EMPRESTIMO-DESPESA", for
// instance, gives process 34202 and the line "CONTROLE DE EMPRESTIMO-DESPESA"; a title without a
// row gives 3114799 and "CMER-EMPRESTIMO".
void FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::IDENTIFICAR_FORMULARIO()
{
    const Abertura *abertura = nullptr;
    for (const Abertura &a : kAberturas)
        if (LBLOUTROFORM == a.titulo) {
            abertura = &a;
            break;
        }
    // Has to be set before the lines below, which dereference PRC for the procedure name and for
    // both forms of the step list.
    PRC = abertura ? abertura->prc : kPrcOutros;
    LBLMDADOS->setText(abertura ? abertura->linha.toString() : QStringLiteral("CMER-EMPRESTIMO"));
    LBLSELECAO = db::OBTER_NOME_PROCEDIMENTO_PRC(*PRC);
    // Any other title lists only the steps marked with it.
    const QString tabela = QStringLiteral("arventis_doc_pse_processo");
    if (abertura)
        ui::PREENCHER_COMBO_DOC(CMBSEL, tabela, QStringLiteral("SEL"), QStringLiteral("PRC"), QString::number(*PRC));
    else
        ui::PREENCHER_COMBO_DOC_CMER(CMBSEL, tabela, QStringLiteral("SEL"), LBLOUTROFORM, QStringLiteral("PRC"),
                                     QString::number(*PRC));
}

// Steps 4111 and 4185 open the loan entry and every other step opens the filter. The screen's side
// is not consulted: 4185 means EMPRESTAR on a receivable screen too.
QString FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::modoDoPasso(qint32 pse)
{
    return pse == PSE_EMPRESTIMO_RECEITA || pse == PSE_EMPRESTIMO_DESPESA ? modo::EMPRESTAR.toString()
                                                                          : ui::modo::INFORMAR.toString();
}

void FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::LIMPAR_CAMPOS()
{
    for (QLineEdit *c : {TXTNUMERO, TxtTarifa, TxtTxJuros})
        c->clear();
    // Empties the typed text only; the list of counts stays loaded.
    CMBPARCELA->setEditText(QString());
}

void FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::CARREGAR_COMBO()
{
    // In any other mode the lists keep what they hold, including the user's choice.
    if (LBLPROCESSO != modo::EMPRESTAR)
        return;
    CmbFinanc->clear();
    CmbFinanc->addItems(emprestimo::textosDosPlanos());
    // Qt selects the first entry when items are added to an empty combo, so without this a plan
    // would look chosen before the user had picked one. The count list below needs the same.
    CmbFinanc->setCurrentIndex(-1);
    CmbFinanc->setEditText(QString());
    // 2 to 360 instalments, thirty years of months; a single one is typed.
    CMBPARCELA->clear();
    for (int n = 2; n <= emprestimo::MAXIMO_PARCELAS; ++n)
        CMBPARCELA->addItem(QString::number(n));
    CMBPARCELA->setCurrentIndex(-1);
    CMBPARCELA->setEditText(QString());
    CMBTIPOJR->clear();
    CMBTIPOJR->addItems({QStringLiteral("SIMPLES"), QStringLiteral("COMPOSTO")});
    // Unlike the plan and the count, the interest kind starts with a choice, SIMPLES.
    CMBTIPOJR->setCurrentIndex(0);
}

// Returns to the bare set of buttons, Cancel and Exit, with Help left as it is. The buttons that
// belong to a stage of the entry are shown by that stage's own step, as pronto does for Confirm
// and VERIFICA_FECHAMENTO for Save.
void FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::MOSTRAR_BOTOES()
{
    for (QPushButton *b : {BTANULAR, BtConfirmar, BtSalvar, BtCalcular, BtConcluir, BtImp})
        b->hide();
    BTSAIR->show();
    // A redraw leaves the instalment entry "ANULA" would give up: the button cancels again.
    BTCANCELAR->setText(QStringLiteral("&Cancelar"));
    BTCANCELAR->show();
}

void FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::mostrarAba(Aba aba, bool visivel)
{
    // Hiding a tab this way does not remove it, so the pages after it keep their numbers and the
    // Aba values stay valid whichever tabs are showing.
    TABGERAL->setTabVisible(aba, visivel);
}

// Runs the work under guardar with an extra message box before the usual handling. The name and
// the work are captured by reference, which requires guardar to run the lambda before it returns.
void FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::guardarComAviso(const QString &nome, const std::function<void()> &corpo)
{
    guardar(QString(), nome, [this, &nome, &corpo] {
        try {
            corpo();
        } catch (const db::TextoInvalido &) {
            throw; // a refused box, told by the trap itself
        } catch (...) {
            // The support team asks the user to note the procedure before the registry's boxes.
            ui::Mensagens::atual().mostrar(this,
                                           QStringLiteral("ERRO DE SISTEMA  ATENÇÃO !! ANOTE O ERRO - FINANCIAMENTO -")
                                               + nome + QStringLiteral("   INFORME AO SUPERVISOR !"),
                                           QStringLiteral("ATENÇÃO"), ui::Mensagens::Icone::Critico,
                                           ui::Mensagens::Botoes::Ok);
            // Thrown on unchanged, so that guardar still handles the error after the user has
            // closed the box.
            throw;
        }
    });
}

// Draws the screen for the mode in LBLPROCESSO: everything is closed first, then the branch of the
// mode opens its tabs and frames. A mode without a branch here ends with all tabs hidden by this
// method, so whoever sets such a mode has to open the tab it needs.
void FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::MOSTRAR_OBJETOS()
{
    FRAOPCAO->show();
    CMBOPCAO->hide();
    LBLAJUDA->show();
    TABGERAL->show();
    // Walks the enum by number, which relies on the Aba values being consecutive from the first
    // tab to the last.
    for (int i = Emprestimo; i <= Informacao; ++i)
        mostrarAba(static_cast<Aba>(i), false);
    // A frame is hidden apart from its tab, so a branch must show both for the frame to be seen.
    for (QWidget *q : {FRAPESQUISA, FRACONTROLE, FRARESULTADO, FRADESPESA_APAGAR, FRARECEITA_ARECEBER, FRADADOS,
                       FRAESTORNAR})
        q->hide();

    if (LBLPROCESSO == ui::modo::INICIAR) {
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA OPÇÃO DE OPERAÇÃO"));
        mostrarAba(Informacao, true);
        TABGERAL->setTabText(Informacao, QStringLiteral("Informação"));
        // The justification frame shares this tab and is not shown with it, so the opening page
        // carries only the title line.
        FRADADOS->show();
        TABGERAL->setCurrentIndex(Informacao);
    } else if (LBLPROCESSO == ui::modo::INFORMAR) {
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA OPÇÃO DE FILTRO PARA SELECIONAR OS TTULOS DA OPERAÇÃO"));
        mostrarAba(Emprestimo, true);
        FRAPESQUISA->show();
        FRADESPESA_APAGAR->show();
        // The order filter is reached on its own tab.
        mostrarAba(Pesquisa, true);
        TABGERAL->setCurrentIndex(Emprestimo);
    } else if (LBLPROCESSO == modo::EMPRESTAR) {
        LBLAJUDA->setText(QStringLiteral("INFORME OS DADOS E TECLE CALCULAR"));
        mostrarAba(Emprestimo, true);
        FRAEMPRESTIMO->show();
        // Enabling a frame does not reopen a widget inside it that was disabled by itself, so the
        // count group needs its own call below; the fee and the rate sit in another frame
        // altogether.
        FRAEMPRESTIMO->setEnabled(true);
        // A new entry opens the count, fee and rate as on opening: the instalment
        // phase or an interest-free plan of an earlier entry closed them, and nothing
        // else opens the count box or the rate of "COM JUROS PARCELAS IGUAIS" again.
        for (QWidget *w : std::initializer_list<QWidget *>{FRASELFIN, TxtTarifa, TxtTxJuros})
            w->setEnabled(true);
        // The fee, rate, plan and interest kind are typed on their own tab.
        mostrarAba(Financeira, true);
        LBLnCambio->setText(QStringLiteral("Novo"));
        // Display text only: the date comes from the session, while the time is read from
        // db::agora() at the moment the entry is drawn, so every redraw in this mode renews it.
        LBLFC_DT_HR_EM->setText(sessao().usuario + QStringLiteral(" - ") + sessao().data.toString(u"dd/MM/yyyy")
                                + QStringLiteral(" - ") + db::agora().time().toString(u"HH:mm:ss"));
        TABGERAL->setCurrentIndex(Emprestimo);
    }
}

// Creates, starts and shows the screen modally. Nothing is returned: the screen deletes itself on
// closing, so the caller has no pointer to keep or release.
void abrirFinanceiroFrmEmprestimosFinanciamento(const db::Sessao &sessao, const QString &titulo,
                                                const QString &moedaPadrao, QWidget *pai)
{
    // The guarded pointer becomes null if the screen is destroyed, where a plain one would be left
    // pointing at freed memory.
    QPointer<FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO> tela =
        new FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO(sessao, titulo, moedaPadrao, pai);
    // Closing a Qt dialog only hides it by default, and each opening would leave one more hidden
    // screen attached to its parent.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->iniciar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::tesouraria
