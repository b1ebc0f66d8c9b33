/*
 * Runs the window that enters a transport expense and displays a stored one. The mode text in
 * LBLPROCESSO steers it: the lists loaded, the buttons and pages shown and the checks made all
 * branch on it, and reiniciarEm moves to another mode. A save goes through the field checks, then
 * through the questions about similar expenses, and ends by setting a status text. A display
 * starts either from an expense number or from the current row of the bill list, and then looks up
 * the statistics names. The function at the end opens the window and must set the mode before it
 * asks for data.
 */
#include "purchasing/freight/financeiro_frmtransporte_ctrle_despesa.h"

#include "core/db/relogio.h"
#include "core/text/datas.h"
#include "core/text/dinheiro.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/texto_invalido.h"
#include "finance/ledger/despesa_lida.h"
#include "finance/ledger/moeda_conta_dados.h"
#include "finance/registrations/party_finance/seletor_operacao.h"
#include "purchasing/freight/transporte_despesa_dados.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::compras {

using ui::nomeado;
namespace kit = ui::kit;
namespace modo = transporte::modo;
namespace dados = transporte;

namespace {

// The party's and the expense's fields: the user may copy what they show.
constexpr kit::Rotulo kCampo{.selecionavel = true};
constexpr kit::Lista kLista{.largura = 14};
constexpr kit::Caixa kCaixaValor{.maximo = ui::filtros::LARGURA_VALOR,
                                 .alinhamento = Qt::AlignRight | Qt::AlignVCenter};

const QString kAtencao = QStringLiteral("ATENÇAO");
const QString kAtencaoSistema = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO");
const QString kTituloDuplicidade = QStringLiteral("ATENÇÃO,VERIFIQUE SE NÃO ESTA LANÇANDO ARQUIVO EM DUPLICIDADE");
// The text of a date box with nothing typed. LIMPAR_CAMPOS writes it and CONSISTE compares the due
// date with it character by character, so both have to use this one constant.
const QString kVazia = QStringLiteral("__/__/____");

// An invalid date gives an empty text, not the blank mask. A caller that needs the mask has to
// choose kVazia itself, as mostrarPeloNumero does for the due date.
QString dataTexto(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// Tells whether the opener's title is one of the fiscal screens. The comparison is exact and
// case-sensitive, so "EMISSOR NFe" matches and "EMISSOR NFE" does not. MOSTRAR_BOTOES uses the
// answer to offer the save button in INICIAR mode.
bool tituloFiscal(const QString &t)
{
    static const QStringList fiscais = {QStringLiteral("FISCAL"), QStringLiteral("XML"), QStringLiteral("EMISSOR NFe"),
                                        QStringLiteral("FISCAL_CONTABIL_NFSe"), QStringLiteral("FISCAL_CONTABIL")};
    return fiscais.contains(t);
}

} // namespace

// The controls are created in the initialisers, placed by montarTela and connected last by
// ligarEventos. Members are initialised in the order the class declares them, not in the order
// written here, so pagamento must be declared before the members copied from it, and seletor
// before the combos taken from it.
FINANCEIRO_FRMTRANSPORTE_CTRLE_DESPESA::FINANCEIRO_FRMTRANSPORTE_CTRLE_DESPESA(const db::Sessao &sessao,
                                                                             const QString &moedaPadrao, QWidget *pai)
    : ui::Tela(u'F', 575, sessao, pai),
      FRAOPCAO(kit::quadro(this, "FRAOPCAO", QStringLiteral("SELECIONE"))),
      CMBOPCAO(kit::lista(this, "CMBOPCAO", kLista)),
      LBLAJUDA(kit::rotulo(this, "LBLAJUDA", {.quebra = true})),
      FRASTATUS(kit::quadro(this, "FRASTATUS", QStringLiteral("STATUS DO PROCESSO"))),
      LBLSELECIONADO(kit::rotulo(this, "LBLSELECIONADO", kCampo)),
      LBLMSGAJUDA(kit::rotulo(this, "LBLMSGAJUDA", {.selecionavel = true, .quebra = true})),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      FRARAZAOSOCIAL(kit::quadro(this, "FRARAZAOSOCIAL", QStringLiteral("RAZÃO SOCIAL"))),
      LBLRAZAOSOCIAL(kit::rotulo(this, "LBLRAZAOSOCIAL", kCampo)),
      CMBTIPORAZAO(kit::lista(this, "CMBTIPORAZAO", kLista)),
      FRAOPCSTRAZAO(kit::quadro(this, "FRAOPCSTRAZAO", QStringLiteral("OPÇOES  CONSUTA"))),
      FRAGRID(kit::quadro(this, "FRAGRID")),
      FRATELEFONE(kit::quadro(this, "FRATELEFONE", QStringLiteral("TELEFONE"))),
      FRADOC(kit::quadro(this, "FRADOC", QStringLiteral("DOCUMENTO"))),
      FRACONTA(kit::quadro(this, "FRACONTA")),
      FRACONTACORRENTE(kit::quadro(this, "FRACONTACORRENTE", QStringLiteral("CONTA CORRENTE"))),
      CMBCONTA(kit::lista(this, "CMBCONTA", kLista)),
      FRADESPESA(kit::quadro(this, "FRADESPESA", QStringLiteral("DADOS DA DESPESA"))),
      LBLNR_DESPESA(kit::rotulo(this, "LBLNR_DESPESA", kCampo)),
      LBLCFDTHR_EMISSAO(kit::rotulo(this, "LBLCFDTHR_EMISSAO", kCampo)),
      MSKDT_DESPESA(kit::caixaMascara(this, "MSKDT_DESPESA")),
      TXTvDESPESA(kit::caixa(this, "TXTvDESPESA", kCaixaValor)),
      CMBMOEDA_ORIGINAL(kit::lista(this, "CMBMOEDA_ORIGINAL", kLista)),
      LBLSIGLA(kit::rotulo(this, "LBLSIGLA", kCampo)),
      LBLCFMO(kit::rotulo(this, "LBLCFMO", kCampo)),
      TXTOBSERVACAO(kit::caixa(this, "TXTOBSERVACAO", {.maximo = 255})),
      FRAESTATISTICA(kit::quadro(this, "FRAESTATISTICA", QStringLiteral("ESTATISTICA"))),
      LBLTPD(kit::rotulo(this, "LBLTPD", kCampo)),
      LBLNOME_DESPCOD(kit::rotulo(this, "LBLNOME_DESPCOD", kCampo)),
      LBLCENTRO_CUSTO(kit::rotulo(this, "LBLCENTRO_CUSTO", kCampo)),
      LBLcGD(kit::rotulo(this, "LBLcGD", kCampo)),
      LBLNOME_GASTO(kit::rotulo(this, "LBLNOME_GASTO", kCampo)),
      LBLGRD(kit::rotulo(this, "LBLGRD", kCampo)),
      FRADOCUMENTO_FISCAL(kit::quadro(this, "FRADOCUMENTO_FISCAL", QStringLiteral("DOCUMENTO FISCAL"))),
      TXTNR_DF(kit::caixa(this, "TXTNR_DF", {.maximo = 30})),
      MSKDT_DF(kit::caixaMascara(this, "MSKDT_DF")),
      FRACHAVEACESSO(kit::quadro(this, "FRACHAVEACESSO", QStringLiteral("CHAVE DE ACESSO"))),
      FRACTRL(kit::quadro(this, "FRACTRL", QStringLiteral("CTRL"))),
      LBLCTRL(kit::rotulo(this, "LBLCTRL", kCampo)),
      LBLNRCTRL(kit::rotulo(this, "LBLNRCTRL", kCampo)),
      // The payment page's own controls under this screen's names.
      pagamento(this, cadastros::PerfilSeletor::Lancamento),
      FRAOPFI(pagamento.FRAOPFI), FRAOPFI_OPERACAO(pagamento.FRAOPFI_OPERACAO),
      seletor(pagamento.seletor), CMBTIPO_OPFI(seletor->CMBTIPO_OPFI), CMBFORMA_OPFI(seletor->CMBFORMA_OPFI),
      CMBOPERACAO_FINANCEIRA(seletor->CMBOPFI), LBLOPFI(kit::rotulo(this, "LBLOPFI", kCampo)),
      FRAOPFI_VENCTO(pagamento.FRAOPFI_VENCTO), MSKDT_VCTO(pagamento.MSKDT_VCTO),
      FRAOPFI_CtaCC(pagamento.FRAOPFI_CtaCC), CMBCONTA_CORRENTE(pagamento.CMBCONTA_CORRENTE),
      TXTNRDOCBANCARIO(pagamento.TXTNRDOCBANCARIO), FRAOPFI_PARCELA(pagamento.FRAOPFI_PARCELA),
      FRAOPFI_CtaCartao(pagamento.FRAOPFI_CtaCartao), FRAOPFI_DOCUMENTOOP(pagamento.FRAOPFI_DOCUMENTOOP),
      FRAOPFI_BOLETO(pagamento.FRAOPFI_BOLETO), FRAOPFI_XML(pagamento.FRAOPFI_XML),
      FRAOPFI_XML_DETALHE(pagamento.FRAOPFI_XML_DETALHE),
      FRAOPFI_XML_OPERACAO(kit::quadro(this, "FRAOPFI_XML_OPERACAO", QStringLiteral("PAGAMENTO"))),
      FRAOPFI_XML_VENCTO(kit::quadro(this, "FRAOPFI_XML_VENCTO", QStringLiteral("VENCIMENTO"))),
      FRAOPFI_XML_PARCELA(kit::quadro(this, "FRAOPFI_XML_PARCELA", QStringLiteral("PARCELAS"))),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      GRIDDESPESA(nomeado(new ui::Grade(this), "GRIDDESPESA")),
      BtSalvar(kit::botao(this, "BtSalvar", QStringLiteral("Salvar"))),
      BtConcluir(kit::botao(this, "BtConcluir", QStringLiteral("Concluir"))),
      BtConfirmar(kit::botao(this, "BtConfirmar", QStringLiteral("Confirmar"))),
      BtAbortar(kit::botao(this, "BtAbortar", QStringLiteral("Ab&ortar"))),
      BTCARREGARRAZAO(kit::botao(this, "BTCARREGARRAZAO", QStringLiteral("Selecionar Razão"))),
      BTCANCELAR(kit::botao(this, "BTCANCELAR", QStringLiteral("&Cancelar"))),
      BTAJUDA(kit::botao(this, "BTAJUDA", QStringLiteral("AJUDA"))),
      BTSAIR(kit::botao(this, "BTSAIR", QStringLiteral("&Sair"))),
      moedaPadrao_(moedaPadrao)
{
    setWindowTitle(QStringLiteral("CONTROLE DE DESPESA TRANSPORTE"));
    // Names this screen's procedures carry in the error registry.
    renomearProcedimento(ui::proc::CARREGAR_COMBO, etiqueta(ui::proc::CARREGAR_COMBO), QStringLiteral("CARREGAR_COMBO "));
    renomearProcedimento(ui::proc::CMBSEL_Click, etiqueta(ui::proc::CMBSEL_Click), QStringLiteral("CMBSEL_Click "));
    // The text, trailing blank included, is the one ligarEventos passes to guardar for the same
    // button; change both together so that the button keeps a single name.
    renomearProcedimento(ui::proc::BtCancelar_Click, etiqueta(ui::proc::BtCancelar_Click),
                         QStringLiteral("BTCANCELAR_Click "));
    montarTela();
    ligarEventos();
}

FINANCEIRO_FRMTRANSPORTE_CTRLE_DESPESA::~FINANCEIRO_FRMTRANSPORTE_CTRLE_DESPESA() = default;

// Builds the party page. The frames were created on the window, and adding them to a layout makes
// them children of the widget that owns it, so hiding or disabling an outer frame also reaches the
// frames inside it.
QWidget *FINANCEIRO_FRMTRANSPORTE_CTRLE_DESPESA::montarAbaRazao()
{
    cadastros::montarOpcoesRazao(FRAOPCSTRAZAO, CMBTIPORAZAO);
    auto *razao = new QGridLayout(FRARAZAOSOCIAL);
    razao->addWidget(kit::legenda(this, QStringLiteral("RAZÃO SOCIAL")), 0, 0);
    razao->addWidget(LBLRAZAOSOCIAL, 0, 1);
    razao->addWidget(FRAOPCSTRAZAO, 1, 0, 1, 2);
    razao->addWidget(FRAGRID, 2, 0, 1, 2);
    razao->addWidget(FRATELEFONE, 3, 0, 1, 2);
    razao->addWidget(FRADOC, 4, 0, 1, 2);
    razao->setColumnStretch(1, 1);
    QFont destaque = LBLRAZAOSOCIAL->font();
    destaque.setBold(true);
    LBLRAZAOSOCIAL->setFont(destaque);
    (new QHBoxLayout(FRACONTACORRENTE))->addWidget(CMBCONTA);
    (new QVBoxLayout(FRACONTA))->addWidget(FRACONTACORRENTE);

    auto *pagina = new QWidget(TABGERAL);
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(FRARAZAOSOCIAL);
    v->addWidget(FRACONTA);
    // The stretch takes the spare height, so the frames keep to the top of the page when some of
    // them are hidden.
    v->addStretch(1);
    return pagina;
}

// Builds the expense page. The statistics, fiscal document, access key and CTRL frames all sit
// inside FRADESPESA, so showing one of them has no visible effect while FRADESPESA itself is
// hidden.
QWidget *FINANCEIRO_FRMTRANSPORTE_CTRLE_DESPESA::montarAbaDespesa()
{
    auto *estat = new QGridLayout(FRAESTATISTICA);
    estat->addWidget(kit::legenda(this, QStringLiteral("TIPO DE DESPESA")), 0, 0);
    estat->addWidget(LBLTPD, 0, 1);
    estat->addWidget(LBLNOME_DESPCOD, 0, 2);
    estat->addWidget(kit::legenda(this, QStringLiteral("CENTRO DE CUSTO")), 1, 0);
    estat->addWidget(LBLCENTRO_CUSTO, 1, 1, 1, 2);
    estat->addWidget(kit::legenda(this, QStringLiteral("GASTO")), 2, 0);
    estat->addWidget(LBLcGD, 2, 1);
    estat->addWidget(LBLNOME_GASTO, 2, 2);
    estat->addWidget(LBLGRD, 3, 1, 1, 2);
    estat->setColumnStretch(2, 1);
    auto *fiscal = new QGridLayout(FRADOCUMENTO_FISCAL);
    fiscal->addWidget(kit::legenda(this, QStringLiteral("NUMERO")), 0, 0);
    fiscal->addWidget(TXTNR_DF, 0, 1);
    fiscal->addWidget(kit::legenda(this, QStringLiteral("DATA")), 0, 2);
    fiscal->addWidget(MSKDT_DF, 0, 3);
    auto *ctrl = new QHBoxLayout(FRACTRL);
    ctrl->addWidget(LBLCTRL);
    ctrl->addWidget(LBLNRCTRL, 1);

    auto *despesa = new QGridLayout(FRADESPESA);
    despesa->addWidget(kit::legenda(this, QStringLiteral("NR DESPESA")), 0, 0);
    despesa->addWidget(LBLNR_DESPESA, 0, 1);
    despesa->addWidget(kit::legenda(this, QStringLiteral("DATA")), 0, 2);
    despesa->addWidget(MSKDT_DESPESA, 0, 3);
    despesa->addWidget(kit::legenda(this, QStringLiteral("VALOR DA DESPESA")), 1, 0);
    despesa->addWidget(TXTvDESPESA, 1, 1);
    despesa->addWidget(kit::legenda(this, QStringLiteral("MOEDA")), 1, 2);
    auto *moeda = new QHBoxLayout;
    moeda->addWidget(CMBMOEDA_ORIGINAL, 1);
    moeda->addWidget(LBLSIGLA);
    moeda->addWidget(kit::legenda(this, QStringLiteral("TAXA")));
    moeda->addWidget(LBLCFMO);
    despesa->addLayout(moeda, 1, 3);
    despesa->addWidget(kit::legenda(this, QStringLiteral("OBSERVAÇÃO")), 2, 0);
    despesa->addWidget(TXTOBSERVACAO, 2, 1, 1, 3);
    despesa->addWidget(kit::legenda(this, QStringLiteral("EMITIDO POR -DATA-HORA")), 3, 0);
    despesa->addWidget(LBLCFDTHR_EMISSAO, 3, 1, 1, 3);
    despesa->addWidget(FRAESTATISTICA, 4, 0, 1, 4);
    despesa->addWidget(FRADOCUMENTO_FISCAL, 5, 0, 1, 2);
    despesa->addWidget(FRACHAVEACESSO, 5, 2);
    despesa->addWidget(FRACTRL, 5, 3);
    despesa->setColumnStretch(1, 1);
    despesa->setColumnStretch(3, 1);
    auto *pagina = new QWidget(TABGERAL);
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(FRADESPESA);
    v->addStretch(1);
    return pagina;
}

// Builds the payment page from the parts pagamento owns. montarOperacao and montarVencimento hand
// back their layouts, which are completed here with this screen's additions; the account, parcel
// and XML frames get their layouts here, and montarPagina then returns the finished page.
QWidget *FINANCEIRO_FRMTRANSPORTE_CTRLE_DESPESA::montarAbaPagamento()
{
    pagamento.montarOperacao()->addWidget(LBLOPFI, 1, 3);
    pagamento.montarVencimento()->addStretch(1);
    auto *cc = new QHBoxLayout(FRAOPFI_CtaCC);
    cc->addWidget(CMBCONTA_CORRENTE, 1);
    cc->addWidget(kit::legenda(this, QStringLiteral("NR DOCUMENTO")));
    cc->addWidget(TXTNRDOCBANCARIO, 1);
    (new QHBoxLayout(FRAOPFI_PARCELA))->addWidget(seletor->CMBPARCELA);
    // The frame adopted the layout created just above, so layout() gives it back and this combo
    // lands beside CMBPARCELA.
    FRAOPFI_PARCELA->layout()->addWidget(seletor->CMBPRAZO_OPFI);
    auto *xml = new QVBoxLayout(FRAOPFI_XML);
    for (QGroupBox *q : {FRAOPFI_XML_DETALHE, FRAOPFI_XML_OPERACAO, FRAOPFI_XML_VENCTO, FRAOPFI_XML_PARCELA})
        xml->addWidget(q);
    // With a stretch of 1 the grid takes the height the four frames above it leave over.
    xml->addWidget(GRIDDADOS, 1);
    return pagamento.montarPagina(TABGERAL);
}

void FINANCEIRO_FRMTRANSPORTE_CTRLE_DESPESA::montarTela()
{
    // With a Maximum vertical policy the status frame never grows past its size hint, which leaves
    // the spare height to the pages and the list.
    FRASTATUS->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto *status = new QVBoxLayout(FRASTATUS);
    status->addWidget(LBLSELECIONADO);
    status->addWidget(LBLMSGAJUDA);

    // The three pages are handed over in the order of the RazaoSocial, Despesa and Pagamento
    // indexes that setTabVisible and setCurrentIndex use later. Reordering them here without
    // changing those indexes would show the wrong page.
    QVBoxLayout *corpo = cadastros::montarCorpoDespesa(
        this->corpo(), {FRAOPCAO, CMBSEL, CMBOPCAO, LBLAJUDA, FRASTATUS, TABGERAL, GRIDDESPESA},
        {montarAbaRazao(), montarAbaDespesa(), montarAbaPagamento()},
        {BTCARREGARRAZAO, BtSalvar, BtConcluir, BtConfirmar, BtAbortar, BTCANCELAR, BTAJUDA, BTSAIR});
    // This screen keeps a spacer above its buttons: in a mode that shows neither a
    // page nor the bill list, the buttons stay at the foot.
    corpo->insertStretch(corpo->count() - 1, 0);

    using A = ui::Grade::Alinhamento;
    // mostrarPelaDuplicata reads these columns by position: 0 is the bill number, 1 the value, 2
    // the issue date, 3 the due date, 5 the payment type and 6 the payment form. The rows given to
    // the opening function must follow the same order, so a column added or moved here has to be
    // followed in both places.
    static const ui::Grade::Cabecalho colunas[] = {
        {u"NR DUPLICATA", 1300, A::DireitaCentro},    {u"VALOR", 1500, A::DireitaCentro},
        {u"EMISSÃO", 1200, A::CentroCentro},          {u"VENCIMENTO", 1200, A::CentroCentro},
        {u"PARCELA", 900, A::CentroCentro},           {u"TIPO PAGAMENTO", 2000, A::EsquerdaCentro},
        {u"FORMA PAGAMENTO", 2000, A::EsquerdaCentro}};
    GRIDDESPESA->definirCabecalhos(colunas);

    // 12000 by 9000 twips at the top left corner.
    move(0, 0);
    // At 15 twips to the pixel, 12000 / 15 gives 800 and 9000 / 15 gives 600.
    resize(800, 600);

    // Every letter typed on the screen arrives in capitals, in the value box too.
    for (QWidget *w : std::initializer_list<QWidget *>{TXTOBSERVACAO, TXTNR_DF, TXTvDESPESA})
        ui::filtros::maiusculas(w);
    ui::marcarCaixaValor(TXTvDESPESA);
    for (QComboBox *cb : {CMBOPCAO, CMBTIPORAZAO, CMBCONTA, CMBMOEDA_ORIGINAL})
        ui::eventos::semDigitacao(cb);
    LBLSIGLA->setText(QStringLiteral("R$"));
}

void FINANCEIRO_FRMTRANSPORTE_CTRLE_DESPESA::ligarEventos()
{
    using T = FINANCEIRO_FRMTRANSPORTE_CTRLE_DESPESA;
    // Connects a button to a member function and runs it inside guardar under the given number and
    // name. The name is kept as a bare pointer until the click, long after this method has
    // returned, so callers must pass a string literal.
    const auto ligar = [this](QPushButton *b, int numero, const char *nome, auto metodo) {
        connect(b, &QPushButton::clicked, this, [this, numero, nome, metodo] {
            guardar(numero, QString::fromLatin1(nome), [this, metodo] { (this->*metodo)(); });
        });
    };
    ligar(BtSalvar, ui::proc::BTSALVAR_Click, "BtSalvar_Click ", &T::BtSalvar_Click);
    ligar(BTCANCELAR, ui::proc::BtCancelar_Click, "BTCANCELAR_Click ", &T::BtCancelar_Click);
    ligar(BTAJUDA, ui::proc::BTAJUDA_Click, "BTAJUDA_Click  ", &T::BTAJUDA_Click);
    connect(BTSAIR, &QPushButton::clicked, this,
            [this] { guardar(ui::proc::BTSAIR_Click, QStringLiteral("BtSair_Click "), [this] { reject(); }); });
    // The activated signal fires when the user picks an item, not when code calls setCurrentIndex.
    // Code that changes a combo and wants the handler's effect has to call the handler itself, as
    // escolherMoeda does.
    connect(CMBOPCAO, &QComboBox::activated, this,
            [this] { guardar(10, QStringLiteral("CMBOPCAO_Click"), [this] { CMBOPCAO_Click(); }); });
    // The currency pick has no tag of its own: the registry takes it under its name.
    connect(CMBMOEDA_ORIGINAL, &QComboBox::activated, this, [this] {
        guardar(QString(), QStringLiteral("CMBMOEDA_ORIGINAL_Click"), [this] { CMBMOEDA_ORIGINAL_Click(); });
    });
    connect(seletor, &cadastros::SeletorOperacao::escolhaMudou, this, [this] {
        // A code of 0 stands for no operation chosen and is shown as an empty label.
        const qint32 opfi = seletor->escolha().OPFI;
        LBLOPFI->setText(opfi != 0 ? QString::number(opfi) : QString());
    });
}

void FINANCEIRO_FRMTRANSPORTE_CTRLE_DESPESA::Form_Load(const QString &tituloOpener)
{
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load "), [this, &tituloOpener] {
        // The title is stored before the first mode is entered, because MOSTRAR_BOTOES and
        // CARREGAR_COMBO both decide by it.
        gTITULO_ORIGEM = tituloOpener;
        LBLOUTROFORM = gTITULO_ORIGEM;
        reiniciarEm(ui::modo::INICIAR);
    });
}

// Blanks the entry fields and the codes behind them. CMBOPCAO and LBLIDtDespesa are left alone:
// CARREGAR_COMBO reads both in SELECIONAR mode, so clearing them here could lose the kind the user
// has just picked.
void FINANCEIRO_FRMTRANSPORTE_CTRLE_DESPESA::LIMPAR_CAMPOS()
{
    CMBSEL->setCurrentIndex(-1);
    seletor->limparEscolha();
    for (QLineEdit *e : {TXTOBSERVACAO, TXTvDESPESA, TXTNR_DF})
        e->clear();
    // These two are plain texts and not labels on the form, so they cannot join the loop below.
    LBLCRS.clear();
    LBLCCC.clear();
    for (QLabel *l : {LBLOPFI, LBLCTRL, LBLNRCTRL, LBLcGD, LBLCENTRO_CUSTO, LBLTPD, LBLGRD})
        l->clear();
    // The date boxes get the blank mask instead of clear(), since CONSISTE recognises a missing
    // due date by that exact text.
    MSKDT_DF->setText(kVazia);
    MSKDT_VCTO->setText(kVazia);
}

void FINANCEIRO_FRMTRANSPORTE_CTRLE_DESPESA::preencherTiposPagamento()
{
    seletor->recarregar();
    if (CMBTIPO_OPFI->count() == 0)
        ui::MSG(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"), QString(), this);
}

// Selects the party type, appending it to the list when it is missing; a second call with the same
// text finds the appended item, so no duplicate arises. An empty type is never appended and,
// unless the list holds an empty item, leaves nothing selected.
void FINANCEIRO_FRMTRANSPORTE_CTRLE_DESPESA::definirTipoRazao(const QString &tipo)
{
    int i = CMBTIPORAZAO->findText(tipo);
    if (i < 0 && !tipo.isEmpty()) {
        CMBTIPORAZAO->addItem(tipo);
        i = CMBTIPORAZAO->count() - 1;
    }
    CMBTIPORAZAO->setCurrentIndex(i);
}

// Loads the lists the current mode needs. INFORMAR and SELECIONAR finish in their own blocks,
// while INCLUIR, ENCERRAR and LANCAR_DESPESA share the account list further down; any other mode
// loads nothing. In LANCAR_DESPESA the payment types are loaded as well, unless the opener's title
// is "XML".
void FINANCEIRO_FRMTRANSPORTE_CTRLE_DESPESA::CARREGAR_COMBO()
{
    const QString &m = LBLPROCESSO;
    if (m == ui::modo::INFORMAR) {
        ui::PREENCHER_COMBO_FILTRO_TEXTO(CMBOPCAO, QStringLiteral("FIN_DESPESA_IDtipo"), QStringLiteral("DESPESA"),
                                         QStringLiteral("LOD"), QStringLiteral("S"));
        return;
    }
    if (m == modo::SELECIONAR) {
        preencherTiposPagamento();
        // A bank expense lists the current accounts; a purchase leaves the party
        // type free; any other kind fixes it.
        if (LBLIDtDespesa == u"3") {
            // CONSISTE requires this account when the option text is "B-BANCARIA", whereas here
            // the kind is recognised by its code, so the text and the code have to keep meaning
            // the same kind.
            ui::PREENCHER_COMBO_CONTA(CMBCONTA_CORRENTE);
            return;
        }
        if (CMBOPCAO->currentText() == u"COMPRA")
            return;
        definirTipoRazao(CMBOPCAO->currentText() == u"ORGAO PUBLICO" ? QStringLiteral("ORGAO PUBLICO")
                                                                     : QStringLiteral("FORNECEDOR"));
        CMBTIPORAZAO->setEnabled(false);
        return;
    }
    // The account the cheque or debit leaves from, in every mode that checks one.
    if (m == ui::modo::INCLUIR || m == modo::ENCERRAR || m == modo::LANCAR_DESPESA)
        ui::PREENCHER_COMBO_CONTA(CMBCONTA);
    if (m == ui::modo::INCLUIR) {
        CMBMOEDA_ORIGINAL->clear();
        for (const dados::Moeda &moeda : dados::moedas())
            CMBMOEDA_ORIGINAL->addItem(moeda.nome, moeda.cMO);
        // Starting from the default currency also fetches its rate; CONSISTE refuses an expense
        // whose rate is empty.
        escolherMoeda(moedaPadrao_);
        return;
    }
    if (m == modo::LANCAR_DESPESA && gTITULO_ORIGEM != u"XML")
        preencherTiposPagamento();
}

// Picks a currency from code and then runs the click handler by hand, because setCurrentIndex does
// not raise activated. A name that is not in the list gives index -1, which leaves no currency
// picked and an empty rate.
void FINANCEIRO_FRMTRANSPORTE_CTRLE_DESPESA::escolherMoeda(const QString &nome)
{
    CMBMOEDA_ORIGINAL->setCurrentIndex(CMBMOEDA_ORIGINAL->findText(nome));
    CMBMOEDA_ORIGINAL_Click();
}

// The currency's symbol and its quotation, which the validation needs.
void FINANCEIRO_FRMTRANSPORTE_CTRLE_DESPESA::CMBMOEDA_ORIGINAL_Click()
{
    // The old rate goes first, so that when the currency is unknown or has no quotation the label
    // stays empty and CONSISTE refuses it, instead of the previous currency's rate standing beside
    // the new name.
    LBLCFMO->clear();
    if (CMBMOEDA_ORIGINAL->currentIndex() < 0)
        return;
    const std::optional<dados::Moeda> moeda = dados::moedaDoNome(CMBMOEDA_ORIGINAL->currentText());
    if (!moeda)
        return;
    LBLSIGLA->setText(moeda->sigla);
    if (const std::optional<texto::Taxa> t = lancamentos::cotacaoMoeda(moeda->cMO))
        LBLCFMO->setText(t->formatar());
}

// Hides the buttons and then shows those the mode allows. In INICIAR the save button appears just
// for a fiscal opener; the two LANCAR_DESPESA modes keep help and exit alone; every other mode
// adds the cancel button, which leads back to INICIAR.
void FINANCEIRO_FRMTRANSPORTE_CTRLE_DESPESA::MOSTRAR_BOTOES()
{
    for (QPushButton *b : {BtAbortar, BTCARREGARRAZAO, BtSalvar, BTCANCELAR, BtConcluir, BtConfirmar, BTSAIR})
        b->hide();
    BTAJUDA->show();
    BTSAIR->show();
    const QString &m = LBLPROCESSO;
    if (m == ui::modo::INICIAR) {
        if (tituloFiscal(gTITULO_ORIGEM))
            BtSalvar->show();
        return;
    }
    if (m == modo::LANCAR_DESPESA || m == modo::LANCAR_DESPESA_XML)
        return;
    BTCANCELAR->show();
}

// Starts from the hidden state and opens only what the mode needs, so nothing from the previous
// mode lingers. A mode without a branch below keeps the status frame and gets no page from here,
// which is why a new mode needs its own branch.
void FINANCEIRO_FRMTRANSPORTE_CTRLE_DESPESA::MOSTRAR_OBJETOS()
{
    FRASTATUS->show();
    cadastros::ocultarDespesa(
        TABGERAL, {FRAOPCAO, LBLAJUDA, CMBOPCAO, TABGERAL, FRACONTACORRENTE, FRARAZAOSOCIAL, FRAOPCSTRAZAO, FRADOC,
                   FRAGRID, FRATELEFONE, FRADESPESA, FRAESTATISTICA, FRADOCUMENTO_FISCAL, FRACHAVEACESSO, FRACTRL,
                   FRAOPFI, FRAOPFI_OPERACAO, FRAOPFI_VENCTO, FRAOPFI_PARCELA, FRAOPFI_BOLETO, FRAOPFI_CtaCartao,
                   FRAOPFI_CtaCC, FRAOPFI_DOCUMENTOOP, FRAOPFI_XML, FRAOPFI_XML_OPERACAO, FRAOPFI_XML_DETALHE,
                   FRAOPFI_XML_PARCELA, FRAOPFI_XML_VENCTO, GRIDDESPESA, GRIDDADOS});

    const QString &m = LBLPROCESSO;
    if (m == ui::modo::INICIAR || m == ui::modo::INFORMAR) {
        FRAOPCAO->show();
        FRAOPCAO->setEnabled(true);
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES DE LANÇAMENTO E SIGA A TELA DE AJUDA"));
        LBLAJUDA->show();
        GRIDDESPESA->show();
        CMBSEL->setEnabled(true);
        LBLRAZAOSOCIAL->setToolTip(
            QStringLiteral("RAZAO SOCIAL - SE DESEJAR LIMPAR A SELEÇÃO DE UM DUPLO CLICK NO LABEL"));
        // The option list is filled by CARREGAR_COMBO in INFORMAR mode, so it is shown in that
        // mode and stays hidden in INICIAR.
        if (m == ui::modo::INFORMAR)
            CMBOPCAO->show();
        return;
    }
    if (m == modo::LANCAR_DESPESA) {
        LBLSELECIONADO->setText(CMBSEL->currentText());
        LBLMSGAJUDA->setText(QStringLiteral("INFORME O TIPO DE PAGAMENTO ,FORMA ,OPERAÇÃO E VENCIMENTO E TECLE "
                                            "CONCLUIR PARA LANÇAR A DESPESA"));
        TABGERAL->show();
        // Making a tab visible does not bring back a frame that was itself hidden on its page, so
        // each page needs both the tab and its frame shown.
        TABGERAL->setTabVisible(RazaoSocial, true);
        FRARAZAOSOCIAL->show();
        TABGERAL->setTabVisible(Despesa, true);
        FRADESPESA->show();
        // Disabling the frame disables everything it contains: the value, the note, the statistics
        // and the fiscal document are on view but take no input in this mode, and the user works
        // on the payment page.
        FRADESPESA->setEnabled(false);
        FRAESTATISTICA->show();
        FRADOCUMENTO_FISCAL->show();
        LBLNR_DESPESA->setText(QStringLiteral("NOVA"));
        // Gives user-dd/MM/yyyy-HH:mm:ss. The date is the session's, while the time comes from
        // db::agora, so the two parts have different sources.
        LBLCFDTHR_EMISSAO->setText(sessao().usuario + u'-' + dataTexto(sessao().data) + u'-'
                                   + db::agora().time().toString(QStringLiteral("HH:mm:ss")));
        MSKDT_DESPESA->setText(dataTexto(sessao().data));
        CMBMOEDA_ORIGINAL->setEnabled(false);
        TABGERAL->setTabVisible(Pagamento, true);
        FRAOPFI->show();
        FRAOPFI->setEnabled(true);
        FRAOPFI_OPERACAO->show();
        // The type starts open and the form and the operation start locked, so the choice has to
        // begin with the type.
        CMBTIPO_OPFI->setEnabled(true);
        CMBOPERACAO_FINANCEIRA->setEnabled(false);
        CMBFORMA_OPFI->setEnabled(false);
        FRAOPFI_VENCTO->show();
        TABGERAL->setCurrentIndex(Pagamento);
    }
}

void FINANCEIRO_FRMTRANSPORTE_CTRLE_DESPESA::CMBOPCAO_Click()
{
    if (CMBOPCAO->currentText().isEmpty())
        return;
    // The kind's code is stored before the restart because CARREGAR_COMBO reads it in SELECIONAR
    // mode to tell a bank expense from the others.
    LBLIDtDespesa = QString::number(dados::tipoDespesa(CMBOPCAO->currentText()));
    reiniciarEm(modo::SELECIONAR);
}

// Shows the message at once, marks the refusal in gVER and returns a result flagged as already
// shown. With primeiroNaTab the control is handed to primeiroNaTabulacao and the result carries no
// control; otherwise the result carries the control at fault.
std::optional<ui::Inconsistencia> FINANCEIRO_FRMTRANSPORTE_CTRLE_DESPESA::falha(const QString &texto,
                                                                                const QString &titulo,
                                                                                QWidget *controle,
                                                                                bool primeiroNaTab)
{
    ui::Mensagens::atual().mostrar(this, texto, titulo, ui::Mensagens::Icone::Informacao, ui::Mensagens::Botoes::Ok);
    gVER = QStringLiteral("VER");
    if (primeiroNaTab) {
        ui::primeiroNaTabulacao(controle);
        return ui::Inconsistencia::jaMostrada(nullptr);
    }
    return ui::Inconsistencia::jaMostrada(controle);
}

// Returns the first problem found, or nullopt when there is none. SELECIONAR needs just the
// account or the party; LANCAR_DESPESA, ENCERRAR and INCLUIR go through the whole list, from the
// value to the cheque number; other modes pass unchecked. The order of the tests is the order in
// which the user is told of missing fields.
std::optional<ui::Inconsistencia> FINANCEIRO_FRMTRANSPORTE_CTRLE_DESPESA::CONSISTE()
{
    // Cleared on each run, so the mark of an earlier refusal does not outlast its correction.
    gVER.clear();
    const QString &m = LBLPROCESSO;
    if (m == modo::SELECIONAR) {
        if (CMBOPCAO->currentText() == u"B-BANCARIA") {
            if (CMBCONTA_CORRENTE->currentText().isEmpty())
                return falha(QStringLiteral("FAVOR INFORMAR A CONTA CORRENTE !"), kAtencao, CMBCONTA_CORRENTE);
        } else if (LBLCRS.trimmed().isEmpty()) {
            return falha(QStringLiteral("FAVOR INFORMAR A RAZAO SOCIAL !"), kAtencao, LBLRAZAOSOCIAL);
        }
        return std::nullopt;
    }
    if (m != modo::LANCAR_DESPESA && m != modo::ENCERRAR && m != ui::modo::INCLUIR)
        return std::nullopt;
    if (TXTvDESPESA->text().trimmed().isEmpty())
        return falha(QStringLiteral("FAVOR INFORMAR O VALOR DA DESPESA !"), kAtencao, TXTvDESPESA, true);
    // A currency counts as given only with its rate: a name whose quotation was not found leaves
    // LBLCFMO empty and is refused with the same message.
    if (CMBMOEDA_ORIGINAL->currentText().isEmpty() || LBLCFMO->text().isEmpty())
        return falha(QStringLiteral("FAVOR INFORMAR A MOEDA ORIGINAL !"), kAtencao, CMBMOEDA_ORIGINAL);
    if (CMBTIPO_OPFI->currentText().trimmed().isEmpty())
        return falha(QStringLiteral("FAVOR INFORMAR O TIPO DE PAGAMENTO !"), kAtencao, CMBTIPO_OPFI);
    if (CMBFORMA_OPFI->currentText().trimmed().isEmpty())
        return falha(QStringLiteral("FAVOR INFORMAR A FORMA DE PAGAMENTO !"), kAtencao, CMBFORMA_OPFI);
    if (CMBOPERACAO_FINANCEIRA->currentText().trimmed().isEmpty())
        return falha(QStringLiteral("FAVOR INFORMAR O PAGAMENTO !"), kAtencao, CMBOPERACAO_FINANCEIRA);
    if (MSKDT_VCTO->text() == kVazia)
        return falha(QStringLiteral("FAVOR INFORMAR A DATA DO VENCIMENTO !"), kAtencao, MSKDT_VCTO, true);
    // The account of this screen's own operation.
    const QString operacao = CMBOPERACAO_FINANCEIRA->currentText();
    // This is CMBCONTA, which CARREGAR_COMBO fills in the three modes that reach this point, and
    // not CMBCONTA_CORRENTE, which the SELECIONAR check uses. A cheque needs both the account and
    // its number; a debit needs the account alone.
    if ((operacao == u"CHEQUE" || operacao == u"DEBITO C.CORRENTE") && CMBCONTA->currentText().isEmpty())
        return falha(QStringLiteral("FAVOR SELECIONAR A CONTA !"), kAtencaoSistema, CMBCONTA);
    if (operacao == u"CHEQUE" && TXTNRDOCBANCARIO->text().isEmpty())
        return falha(QStringLiteral("FAVOR INFORMAR O NUMERO DO CHEQUE !"), kAtencaoSistema, TXTNRDOCBANCARIO);
    // With PSE at 4222, a type other than PARCELADO sets LBLTPAR to 1; in other cases the text is
    // left as it was. Standing last, the assignment happens only after every check above has
    // passed.
    if (PSE == 4222 && CMBTIPO_OPFI->currentText() != u"PARCELADO")
        LBLTPAR = QStringLiteral("1");
    return std::nullopt;
}

// The save checks the expense and, for a new one, asks about the party's like
// expenses; the status it would carry is the open payable. It writes nothing.
void FINANCEIRO_FRMTRANSPORTE_CTRLE_DESPESA::BtSalvar_Click()
{
    if (!consistir())
        return;
    const QString &m = LBLPROCESSO;
    if (m != modo::LANCAR_DESPESA && m != modo::ENCERRAR && m != ui::modo::INCLUIR)
        return;
    // The questions come after consistir, so the user is not asked about similar expenses while
    // required fields are missing. One refusal ends the save before the status is set.
    if (!CONSISTE_ARQUIVO())
        return;
    ATUALIZAR_STATUS_ARVENTIS();
}

void FINANCEIRO_FRMTRANSPORTE_CTRLE_DESPESA::BtCancelar_Click()
{
    reiniciarEm(ui::modo::INICIAR);
}

void FINANCEIRO_FRMTRANSPORTE_CTRLE_DESPESA::BTAJUDA_Click()
{
    // The help button of this screen has no action.
}

void FINANCEIRO_FRMTRANSPORTE_CTRLE_DESPESA::ATUALIZAR_STATUS_ARVENTIS()
{
    guardar(8, QStringLiteral("ATUALIZAR_STATUS_ARVENTIS"), [this] { LBLSPS_NEW = QStringLiteral("730"); });
}

// ---- display of a stored expense ----

void FINANCEIRO_FRMTRANSPORTE_CTRLE_DESPESA::mostrarDados()
{
    // The guarded way into MOSTRAR_DADOS, for the opening function at the end, which has no
    // guardar of its own around the call.
    guardar(ui::proc::MOSTRAR_DADOS, QStringLiteral("MOSTRAR_DADOS"), [this] { MOSTRAR_DADOS(); });
}

// Finds the expense in one of two ways: by the number in LBLNR_DESPESA when changing or deleting,
// by the current row of the bill list in any other mode. The statistics come last because they
// start from the codes the display has just filled in.
void FINANCEIRO_FRMTRANSPORTE_CTRLE_DESPESA::MOSTRAR_DADOS()
{
    if (LBLPROCESSO == ui::modo::ALTERAR || LBLPROCESSO == ui::modo::EXCLUIR) {
        if (!mostrarPeloNumero())
            return;
    } else {
        mostrarPelaDuplicata();
        // mostrarPelaDuplicata returns nothing; an empty number is its sign that no expense was
        // found.
        if (LBLNR_DESPESA->text().isEmpty())
            return;
    }
    mostrarEstatistica();
}

// Shows the expense behind the selected bill. The value, dates and payment come from the row's own
// texts, and the stored expense then adds its type code and the party. The value, payment type,
// payment form and due date are locked, since this path is for viewing.
void FINANCEIRO_FRMTRANSPORTE_CTRLE_DESPESA::mostrarPelaDuplicata()
{
    const int linha = GRIDDESPESA->linhaAtual();
    bool ok = false;
    // Rows count from 1 here. With row 0, or with text that is no number, ok stays false, the
    // search is skipped and the user gets the same message as for a bill without an expense.
    const qint32 nrDuplicata = linha > 0 ? GRIDDESPESA->texto(linha, 0).trimmed().toInt(&ok) : 0;
    const std::optional<qint32> nr = ok ? dados::despesaDaDuplicata(nrDuplicata) : std::nullopt;
    if (!nr) {
        LBLNR_DESPESA->clear();
        ui::Mensagens::atual().mostrar(this, QStringLiteral("NÃO HÁ DESPESA RELACIONADA COM ESSA DUPLICATA "),
                                       QStringLiteral("ATENÇÃO"), ui::Mensagens::Icone::Critico,
                                       ui::Mensagens::Botoes::Ok);
        return;
    }
    TABGERAL->show();
    TABGERAL->setTabVisible(Despesa, true);
    FRADESPESA->show();
    LBLNR_DESPESA->show();
    MSKDT_DESPESA->show();
    LBLNR_DESPESA->setText(QString::number(*nr));
    MSKDT_DESPESA->setText(GRIDDESPESA->texto(linha, 2));
    // A value that can be read is shown in the standard format; one that cannot is shown as the
    // row has it, so the box is not left blank without a sign.
    const std::optional<texto::Dinheiro> valor = texto::Dinheiro::doBrasil(GRIDDESPESA->texto(linha, 1));
    TXTvDESPESA->setText(valor ? valor->formatar() : GRIDDESPESA->texto(linha, 1));
    TXTvDESPESA->setEnabled(false);
    // The list has no column for the operation, hence the empty last argument.
    mostrarPagamento(GRIDDESPESA->texto(linha, 5), GRIDDESPESA->texto(linha, 6), QString());
    CMBTIPO_OPFI->setEnabled(false);
    CMBFORMA_OPFI->setEnabled(false);
    TABGERAL->setTabVisible(Pagamento, true);
    FRAOPFI->show();
    FRAOPFI_VENCTO->show();
    MSKDT_VCTO->setText(GRIDDESPESA->texto(linha, 3));
    MSKDT_VCTO->setEnabled(false);
    MSKDT_VCTO->show();
    TABGERAL->setCurrentIndex(Despesa);

    // If the expense cannot be read, the screen keeps what the row supplied. LBLNR_DESPESA stays
    // filled in that case, so MOSTRAR_DADOS still goes on to the statistics.
    const std::optional<lancamentos::DespesaLida> d = lancamentos::lerDespesa(*nr);
    if (!d)
        return;
    LBLTPD->setText(d->TPD ? QString::number(*d->TPD) : QString());
    TABGERAL->setTabVisible(RazaoSocial, true);
    FRARAZAOSOCIAL->show();
    LBLRAZAOSOCIAL->setText(d->razaoSocial);
    LBLESPECIE = d->especie;
    LBLCRS = d->CRS ? QString::number(*d->CRS) : QString();
    // A kind the table does not know is shown as it is.
    const QString tipo = dados::tipoDaEspecie(d->especie);
    definirTipoRazao(tipo.isEmpty() ? d->especie : tipo);
}

// The stored payment texts in the chain's combos, the type with its code when the
// list holds it.
void FINANCEIRO_FRMTRANSPORTE_CTRLE_DESPESA::mostrarPagamento(const QString &tipo, const QString &forma,
                                                             const QString &operacao)
{
    cadastros::EscolhaOperacao e;
    e.tipo = tipo;
    e.forma = forma;
    e.operacao = operacao;
    // Each type in the list carries its code as item data. A stored type that the list no longer
    // offers leaves tOPFI at its initial value.
    const int i = CMBTIPO_OPFI->findText(tipo);
    if (i >= 0)
        e.tOPFI = CMBTIPO_OPFI->itemData(i).toInt();
    seletor->mostrar(e);
    // A type without a code is appended with code 0 and selected, so that the stored text can
    // still be read on screen. An empty text adds nothing.
    if (e.tOPFI == 0 && !tipo.isEmpty()) {
        CMBTIPO_OPFI->addItem(tipo, 0);
        CMBTIPO_OPFI->setCurrentIndex(CMBTIPO_OPFI->count() - 1);
    }
}

// Loads the expense whose number stands in LBLNR_DESPESA. It returns false, after a message and
// with the number cleared, when the text is no number, when no such expense exists or when it has
// already been paid; MOSTRAR_DADOS then skips the statistics.
bool FINANCEIRO_FRMTRANSPORTE_CTRLE_DESPESA::mostrarPeloNumero()
{
    bool ok = false;
    const qint32 numero = LBLNR_DESPESA->text().trimmed().toInt(&ok);
    const std::optional<lancamentos::DespesaLida> d = ok ? lancamentos::lerDespesa(numero) : std::nullopt;
    if (!d) {
        ui::MSG(QStringLiteral("ESTE NR DE DESPESA NÃO EXISTE "), QString(), this);
        LBLNR_DESPESA->clear();
        return false;
    }
    // An expense stored without a valid issue date is shown with the session's date.
    MSKDT_DESPESA->setText(dataTexto(d->emissao.isValid() ? d->emissao : sessao().data));
    // F is the state the messages below describe as already paid. Such an expense may be neither
    // changed nor deleted, so the test stands before any page is opened.
    if (d->SIT_DUPLI == u"F") {
        ui::MSG(LBLPROCESSO == ui::modo::ALTERAR
                    ? QStringLiteral("ESTA DESPESA NÃO PODE SER ALTERADA ,POIS JA FOI EFETUADO O PAGAMENTO DA MESMA,"
                                     "FAVOR EXCLUIR O PAGAMENTO E DEPOIS EXCLUIR A DESPESA")
                    : QStringLiteral("ESTA DESPESA NÃO PODE SER EXCLUIDA ,POIS JA FOI EFETUADO O PAGAMENTO DA MESMA,"
                                     "FAVOR EXCLUIR O PAGAMENTO E DEPOIS EXCLUIR A DESPESA"),
                QString(), this);
        LBLNR_DESPESA->clear();
        return false;
    }
    // The party page opens for a change and stays closed for a deletion, although its fields are
    // filled in both cases.
    const bool alterar = LBLPROCESSO == ui::modo::ALTERAR;
    TABGERAL->show();
    TABGERAL->setTabVisible(RazaoSocial, alterar);
    FRARAZAOSOCIAL->setVisible(alterar);
    LBLRAZAOSOCIAL->setText(d->razaoSocial);
    LBLESPECIE = d->especie;
    LBLCRS = d->CRS ? QString::number(*d->CRS) : QString();
    const QString tipo = dados::tipoDaEspecie(d->especie);
    // Unlike mostrarPelaDuplicata, a kind the table does not know leaves the party type as it was
    // instead of showing the raw kind.
    if (!tipo.isEmpty())
        definirTipoRazao(tipo);
    TXTvDESPESA->setText(d->valor ? d->valor->formatar() : QString());
    if (const std::optional<dados::Moeda> moeda = dados::moedaDoNome(d->moeda))
        LBLSIGLA->setText(moeda->sigla);
    // An absent value leaves its box untouched here and in the similar tests below. The number and
    // date of the fiscal document therefore rely on LIMPAR_CAMPOS having blanked them beforehand.
    if (d->NR_CONS)
        TXTNR_DF->setText(*d->NR_CONS);
    if (d->documento)
        LBLDOCUMENTO = *d->documento;
    if (d->DT_NFCONS)
        MSKDT_DF->setText(dataTexto(*d->DT_NFCONS));
    // The blank mask, and not an empty text, stands for a missing due date, because that is what
    // CONSISTE looks for.
    MSKDT_VCTO->setText(d->vencimento.isValid() ? dataTexto(d->vencimento) : kVazia);
    mostrarPagamento(d->tipoOpfi, d->formaOpfi, d->operacao);
    TXTOBSERVACAO->setText(d->observacao.value_or(QString()));
    if (d->TPD)
        LBLTPD->setText(QString::number(*d->TPD));
    if (d->CCC)
        LBLCCC = QString::number(*d->CCC);
    if (d->CGD)
        LBLcGD->setText(QString::number(*d->CGD));
    TABGERAL->setTabVisible(Despesa, true);
    FRADESPESA->show();
    FRAESTATISTICA->show();
    FRADOCUMENTO_FISCAL->show();
    TABGERAL->setTabVisible(Pagamento, true);
    FRAOPFI->show();
    FRAOPFI_OPERACAO->show();
    FRAOPFI_VENCTO->show();
    GRIDDESPESA->hide();
    TABGERAL->setCurrentIndex(Despesa);
    return true;
}

// The names of the expense's statistics codes; a missing one is told and the
// fields are opened for it, and the next lookup goes on.
void FINANCEIRO_FRMTRANSPORTE_CTRLE_DESPESA::mostrarEstatistica()
{
    const auto abrir = [this] {
        LBLNOME_DESPCOD->setEnabled(true);
        FRAESTATISTICA->setEnabled(true);
    };
    bool ok = false;
    const qint32 tpd = LBLTPD->text().trimmed().toInt(&ok);
    // An empty code is no error: the name field is opened without a message. A code that is not a
    // number, or that codigoDespesa does not know, brings the message and opens the whole
    // statistics frame.
    if (LBLTPD->text().trimmed().isEmpty()) {
        LBLNOME_DESPCOD->setEnabled(true);
    } else if (const std::optional<dados::CodigoDespesa> c = ok ? dados::codigoDespesa(tpd) : std::nullopt) {
        if (c->nome)
            LBLNOME_DESPCOD->setText(*c->nome);
        // The cost centre and spending codes tied to the expense code replace those the display
        // had put there. The two lookups below run afterwards, so they name the codes that are
        // finally on screen.
        if (c->CCC)
            LBLCCC = QString::number(*c->CCC);
        if (c->CGD)
            LBLcGD->setText(QString::number(*c->CGD));
    } else {
        ui::MSG(QStringLiteral("NÃO FOI INFORMADO A DESPESA,FAVOR INFORMAR"), QString(), this);
        abrir();
    }
    if (!LBLCCC.trimmed().isEmpty()) {
        // ok is set again by each conversion, so a failed one above does not affect this lookup. A
        // code that is no number is treated like one that was not found, while an empty code skips
        // the lookup silently.
        const qint32 ccc = LBLCCC.trimmed().toInt(&ok);
        if (const std::optional<QString> nome = ok ? dados::centroCusto(ccc) : std::nullopt) {
            LBLCENTRO_CUSTO->setText(*nome);
        } else {
            ui::MSG(QStringLiteral("NÃO FOI INFORMADO O CENTRO DE CUSTO,FAVOR INFORMAR"), QString(), this);
            abrir();
        }
    }
    if (!LBLcGD->text().trimmed().isEmpty()) {
        const qint32 cgd = LBLcGD->text().trimmed().toInt(&ok);
        if (const std::optional<QString> nome = ok ? dados::nomeGasto(cgd) : std::nullopt) {
            LBLNOME_GASTO->setText(*nome);
        } else {
            ui::MSG(QStringLiteral("NÃO FOI INFORMADO O GASTO,FAVOR INFORMAR"), QString(), this);
            abrir();
        }
    }
}

// ---- duplicate check ----

bool FINANCEIRO_FRMTRANSPORTE_CTRLE_DESPESA::perguntar(const QString &texto)
{
    // Any answer other than Sim stops the save and leaves the refusal marked in gVER.
    const bool sim = ui::Mensagens::atual().mostrar(this, texto, kTituloDuplicidade, ui::Mensagens::Icone::Nenhum,
                                                    ui::Mensagens::Botoes::SimNao)
        == ui::Mensagens::Resposta::Sim;
    if (!sim)
        gVER = QStringLiteral("VER");
    return sim;
}

// Compares the typed expense with the party's others and asks about each kind of match in turn;
// true means the user agreed to every question, or that nothing matched. The points count the
// accepted matches and decide whether the two summary questions are asked.
bool FINANCEIRO_FRMTRANSPORTE_CTRLE_DESPESA::CONSISTE_ARQUIVO()
{
    // Stays false until the last line of the body, so every early return refuses the save. The
    // body writes to it by reference, which needs guardar to run the body before it returns.
    bool segue = false;
    guardar(15, QStringLiteral("CONSISTE_ARQUIVO"), [this, &segue] {
        // A value that is no amount is refused before anything is asked; one typed
        // past the cent is compared rounded to the cent, as it is stored.
        const std::optional<texto::Dinheiro> valor =
            texto::Dinheiro::doBrasil(TXTvDESPESA->text().trimmed(), texto::Arredondamento::MetadeParaCima);
        if (!valor) {
            ui::MSG(QStringLiteral("VALOR INVALIDO ,DIGITE SOMENTE NUMEROS COM UMA UNICA VIRGULA ANTES DAS CASAS "
                                   "DECIMAIS !"),
                    QString(), this);
            gVER = QStringLiteral("VER");
            TXTvDESPESA->setFocus(Qt::OtherFocusReason);
            return;
        }
        dados::DespesaDigitada nova;
        nova.valor = *valor;
        // A date that cannot be read goes on as an invalid QDate and does not stop the check; the
        // same holds for the fiscal document's date below.
        nova.vencimento = texto::lerDataBrasil(MSKDT_VCTO->text()).value_or(QDate());
        nova.notaNumero = TXTNR_DF->text();
        nova.notaData = texto::lerDataBrasil(MSKDT_DF->text()).value_or(QDate());
        nova.operacao = CMBOPERACAO_FINANCEIRA->currentText();
        // The expenses to compare with are found by the party's name as the label shows it, not by
        // the code in LBLCRS.
        const dados::Coincidencias c =
            dados::contarCoincidencias(dados::despesasDaParte(LBLRAZAOSOCIAL->text()), nova);

        int pontos = 0;
        if (c.valor > 0) {
            if (!perguntar(QStringLiteral("FOI ENCONTRADO UM ARQUIVO COM A MESMA RAZAO SOCIAL E O MESMO VALOR DE "
                                          "DESPESA ,DESEJA CONTINUAR ")))
                return;
            ++pontos;
        }
        if (c.vencimento > 0) {
            if (!perguntar(QStringLiteral("FOI ENCONTRADO UM ARQUIVO COM A MESMA RAZAO SOCIAL E A MESMA DATA DE "
                                          "VENCIMENTO ,DESEJA CONTINUAR ")))
                return;
            ++pontos;
        }
        // Asked on top of the two questions before it, when both value and due date matched. It
        // adds no point of its own: the count is still 2 afterwards.
        if (pontos >= 2) {
            if (!perguntar(QStringLiteral("EXISTE ARQUIVO COM MESMA DATA E VALOR DESEJA PROSSEGUIR?")))
                return;
            pontos = 2;
        }
        if (c.notaNumero > 0) {
            if (!perguntar(QStringLiteral("FOI ENCONTRADO UM ARQUIVO COM A MESMA RAZAO SOCIAL E O MESMO NR DE CONSUMO "
                                          "OU NOTA FISCAL ,DESEJA CONTINUAR ")))
                return;
            ++pontos;
        }
        if (c.notaData > 0) {
            if (!perguntar(QStringLiteral("FOI ENCONTRADO UM ARQUIVO COM A MESMA RAZAO SOCIAL E O MESMA DATA DO NR DE "
                                          "CONSUMO OU NOTA FISCAL ,DESEJA CONTINUAR ")))
                return;
            ++pontos;
            // The payment operation is compared only when the fiscal document's date has matched
            // too; on its own it raises no question.
            if (c.operacao > 0) {
                if (!perguntar(QStringLiteral("FOI ENCONTRADO UM ARQUIVO COM A MESMA RAZAO SOCIAL E O MESMA DATA DO NR "
                                              "DE CONSUMO OU NOTA FISCAL E O MESMO TIPO DE PAGAMENTO ,DESEJA "
                                              "CONTINUAR ")))
                    return;
                ++pontos;
            }
        }
        // Five points need every match at once: value 1, due date 2, document number 3, document
        // date 4, operation 5. With any one missing the count ends at 4 or less and this last
        // question is not asked.
        if (pontos >= 5
            && !perguntar(QStringLiteral("EXISTE UMA GRANDE POSSSIBILIDADE DESTE DADO INFORMADO ESTAR REPITIDO,DESEJA "
                                         "CONTINUAR ")))
            return;
        segue = true;
    });
    return segue;
}

void abrirFinanceiroFrmTransporteCtrleDespesa(const db::Sessao &sessao, const QString &moedaPadrao,
                                              const AberturaTransporte &abertura, QWidget *pai)
{
    // The window deletes itself when closed, and the steps below can run message boxes in which
    // that may happen. The QPointer turns null in that case, which is why it is tested again
    // before each later step.
    QPointer<FINANCEIRO_FRMTRANSPORTE_CTRLE_DESPESA> tela =
        new FINANCEIRO_FRMTRANSPORTE_CTRLE_DESPESA(sessao, moedaPadrao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->Form_Load(abertura.titulo);
    // INICIAR is skipped because Form_Load has just entered it. The requested mode must be in
    // place before the data is shown, since MOSTRAR_DADOS chooses between number and bill row by
    // the mode.
    if (tela && !abertura.modo.isEmpty() && abertura.modo != ui::modo::INICIAR)
        tela->reiniciarEm(abertura.modo);
    if (tela && (abertura.NR_DESPESA || !abertura.duplicatas.empty())) {
        if (abertura.NR_DESPESA)
            tela->LBLNR_DESPESA->setText(QString::number(*abertura.NR_DESPESA));
        if (!abertura.duplicatas.empty()) {
            tela->GRIDDESPESA->adicionarLinhas(abertura.duplicatas);
            // mostrarPelaDuplicata works from the current row, so it is set after the rows are
            // added and before mostrarDados is called.
            tela->GRIDDESPESA->definirLinhaAtual(abertura.duplicataAtual);
        }
        tela->mostrarDados();
    }
    if (tela)
        ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::compras
