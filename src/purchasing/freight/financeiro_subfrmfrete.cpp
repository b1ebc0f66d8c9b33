/*
 * Takes the freight of a commercial document, lets the user pick a carrier and type the amounts,
 * and hands carrier and amounts back on confirmation. The constructor builds the frames, wires the
 * events and then starts the screen in the "INICIAR" mode, where the opener's title selects the
 * rule by which the document's freight is copied in. Picking a carrier opens the amount boxes, and
 * leaving one of them recomputes the total that decides whether the payment frame appears.
 * Confirming runs CONSISTE before anything is handed back, while cancelling goes through
 * cancelarFrete. Both ways out end in fechar, which blocks a second exit.
 */
#include "purchasing/freight/financeiro_subfrmfrete.h"

#include "core/records/documentacao.h"
#include "core/text/numero_texto.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/validacao.h"
#include "finance/registrations/operations/catalogo_opfi.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace arv::compras {

namespace kit = ui::kit;

namespace {

// Procedure places of the screen's error tags ("F-0265-000NN").
namespace proc {
// The number identifies the step, not the text beside it: DEVOLVER_FRETE and BtConfirmar_Click run
// under the same procedure text and differ only by 5 and 8. Keep each value distinct, or two
// failures can no longer be told apart.
inline constexpr int DEVOLVER_FRETE = 5;
inline constexpr int BtConfirmar_Click = 8;
inline constexpr int CMBTRANSPORTADORA_Click = 9;
inline constexpr int CMBPOSICAO_Click = 27;
inline constexpr int CMBTIPO_OPFI_Click = 28;
inline constexpr int CMBFORMA_OPFI_Click = 29;
inline constexpr int CMBPRAZO_OPFI_Click = 30;
inline constexpr int CMBPARCELA_Click = 31;
inline constexpr int CMBOPERACAO_FINANCEIRA_Click = 32;
} // namespace proc

// Key press and lost focus of each amount box.
struct ProcCaixa {
    // Used for what a key press sets off in the box: the second comma in the freight, the restart
    // after lone commas in the other three.
    int tecla;
    int foco;
    // Start of the procedure text, completed at run time: "TXTFRETE" becomes "TXTFRETE_LostFocus "
    // when the user leaves that box.
    const char *nome;
};
constexpr ProcCaixa kProcFrete{15, 16, "TXTFRETE"};
constexpr ProcCaixa kProcSegurado{17, 18, "TXTSEGURADO"};
constexpr ProcCaixa kProcSeguro{19, 20, "TXTSEGURO"};
constexpr ProcCaixa kProcEntrega{13, 14, "TXTENTREGA"};

constexpr qint32 kCfs = 265;
constexpr qint32 kPse = 1030;

// These two texts are both what CMBPOSICAO shows and what CMBPOSICAO_Click, MOSTRAR_VALOR and
// CONSISTE compare or search for, so the list and the tests must keep sharing the constants.
const QString kDespesa = QStringLiteral("GERAR DESPESA");
const QString kControle = QStringLiteral("GERAR CONTROLE");
const QString kAtencao = QStringLiteral("ATENÇAO");

// The payment types the frame offers; each code is the catalogue's (0 when absent).
const QStringList kTipos{QStringLiteral("INCLUSO N.FISCAL"), QStringLiteral("A VISTA"), QStringLiteral("A PRAZO"),
                         QStringLiteral("PARCELADO"), QStringLiteral("FATURA"), QStringLiteral("ACERTO")};

// The amount boxes: right-aligned, as wide as the columns' amounts.
constexpr kit::Caixa kValor{.maximo = 16, .alinhamento = Qt::AlignRight};

// A display combo: the one text it was given.
void mostrarTexto(QComboBox *c, const QString &texto)
{
    // Clearing first means an empty text leaves no item and no selection, so a value from an
    // earlier start cannot linger.
    c->clear();
    if (!texto.isEmpty())
        c->addItem(texto);
    c->setCurrentIndex(texto.isEmpty() ? -1 : 0);
}

// A box's amount as the old money converter read a copy of its text: a third
// decimal typed is rounded to the cent, not taken for no amount at all. The keys
// let no sign in, so a pasted negative is no amount: no freight lowers the total.
texto::Dinheiro lerValor(const QLineEdit *caixa)
{
    // For example "10,425" is read as 10,43, while "-5,00" comes out below zero and is lifted to
    // zero by the max. An empty box also gives zero, so the total can be added up without testing
    // the boxes one by one.
    QString t = caixa->text().trimmed();
    if (t.isEmpty())
        return {};
    return std::max(texto::CONVERTER_VALOR(t, texto::Arredondamento::MetadeParaCima).valor, texto::Dinheiro{});
}

cadastros::ConfiguracaoSeletor configuracaoPagamento()
{
    // With layoutProprio off, the constructor itself places the selector's combos in FRAPAG and
    // FRAOPFI_PARCELA.
    cadastros::ConfiguracaoSeletor c;
    c.lado = cadastros::Lado::Despesa;
    c.perfil = cadastros::PerfilSeletor::Frete;
    c.nomes.operacao = "CMBOPERACAO_FINANCEIRA";
    c.layoutProprio = false;
    return c;
}

} // namespace

// The initializer list creates the widgets with the screen as parent, and the body only arranges
// and connects them. The start comes last because it fills and hides these widgets and needs the
// selector's guard in place.
FINANCEIRO_SUBFRMFRETE::FINANCEIRO_SUBFRMFRETE(const db::Sessao &sessao, DocumentoFrete &documento, QWidget *pai)
    : ui::Tela(u'F', kCfs, sessao, pai),
      LBLSEL(kit::rotulo(this, "LBLSEL")),
      rotuloSelecao(kit::rotulo(this, "LBLSELECAO")),
      FRAFRETE(kit::quadro(this, "FRAFRETE")),
      CMBMODALIDADE_FRETE(kit::lista(this, "CMBMODALIDADE_FRETE")),
      LBLModFrete(kit::rotulo(this, "LBLModFrete")),
      CMBNOME_FRETE(kit::lista(this, "CMBNOME_FRETE")),
      LBLMFRETE(kit::legenda(this, QStringLiteral("FRETE"), "LBLMFRETE")),
      FRATRANSPORTADORA(kit::quadro(this, "FRATRANSPORTADORA", QStringLiteral("TRANSPORTADORA"))),
      CMBTRANSPORTADORA(kit::lista(this, "CMBTRANSPORTADORA")),
      LBLcTP(kit::rotulo(this, "LBLcTP")),
      FRAVALORES(kit::quadro(this, "FRAVALORES", QStringLiteral("VALORES"))),
      TXTFRETE(kit::caixa(this, "TXTFRETE", kValor)),
      TXTSEGURADO(kit::caixa(this, "TXTSEGURADO", kValor)),
      TXTSEGURO(kit::caixa(this, "TXTSEGURO", kValor)),
      TXTENTREGA(kit::caixa(this, "TXTENTREGA", kValor)),
      LBLVLTRANSPORTE(kit::rotulo(this, "LBLVLTRANSPORTE")),
      FRAPOSICAO(kit::quadro(this, "FRAPOSICAO", QStringLiteral("POSIÇÃO FINANCEIRO"))),
      CMBPOSICAO(kit::lista(this, "CMBPOSICAO")),
      FRAPAG(kit::quadro(this, "FRAPAG")),
      seletor(new cadastros::SeletorOperacao(configuracaoPagamento(), this)),
      FRAOPFI_PARCELA(kit::quadro(this, "FRAOPFI_PARCELA", QStringLiteral("FORMA DE PARCELAMENTO"))),
      FRAOPFI_VENCTO(kit::quadro(this, "FRAOPFI_VENCTO", QStringLiteral("----  DATA DE VENCIMENTO -----"))),
      MSKDT_VCTO(kit::caixaMascara(this, "MSKDT_VCTO")),
      FRAAJUDA(kit::quadro(this, "FRAAJUDA", QStringLiteral("AJUDA"))),
      LBLAJUDA(kit::legenda(this, QStringLiteral("INFORME A TRANSPORTADORA"), "LBLAJUDA")),
      FRAMSG(kit::quadro(this, "FRAMSG")),
      LBLMSG(kit::rotulo(this, "LBLMSG")),
      BtConfirmar(kit::botao(this, "BtConfirmar", QStringLiteral("Confirmar"))),
      BtCancel(kit::botao(this, "BtCancel", QStringLiteral("Cancelar"))),
      documento_(documento)
{
    setWindowTitle(QStringLiteral("TRANSPORTE"));
    CMBSEL->hide();
    renomearProcedimento(ui::proc::INICIAR_TELA, etiqueta(ui::proc::INICIAR_TELA), QStringLiteral("INICIAR_TELA "));

    // Identity line.
    for (QLabel *l : {LBLSEL, rotuloSelecao}) {
        l->setAutoFillBackground(true);
        l->setStyleSheet(QStringLiteral("QLabel { background-color: #c0ffc0; padding: 3px; }"));
        l->setAlignment(Qt::AlignCenter);
    }
    auto *identidade = new QHBoxLayout;
    identidade->addWidget(LBLSEL, 1);
    identidade->addWidget(rotuloSelecao, 1);

    // Freight taken from the document: display only.
    CMBMODALIDADE_FRETE->setMinimumContentsLength(30);
    CMBNOME_FRETE->setMinimumContentsLength(30);
    auto *f = new QGridLayout(FRAFRETE);
    f->addWidget(kit::legenda(FRAFRETE, QStringLiteral("MODALIDADE DE FRETE")), 0, 0);
    f->addWidget(CMBMODALIDADE_FRETE, 0, 1);
    f->addWidget(LBLModFrete, 0, 2);
    f->addWidget(LBLMFRETE, 1, 0);
    f->addWidget(CMBNOME_FRETE, 1, 1);
    f->setColumnStretch(1, 1);

    CMBTRANSPORTADORA->setMinimumContentsLength(40);
    LBLcTP->setMinimumWidth(60);
    auto *t = new QHBoxLayout(FRATRANSPORTADORA);
    t->addWidget(CMBTRANSPORTADORA, 1);
    t->addWidget(LBLcTP);

    LBLVLTRANSPORTE->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The width is measured from a sample amount in the current font, so the total keeps its
    // column steady while the sum changes.
    LBLVLTRANSPORTE->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("9.999.999,99")) + 8);
    LBLVLTRANSPORTE->setFrameShape(QFrame::Panel);
    LBLVLTRANSPORTE->setFrameShadow(QFrame::Sunken);
    auto *v = new QGridLayout(FRAVALORES);
    // The order here is the column order on screen and matches the way Enter walks through the
    // boxes, as coded in enterNoValor. Change both together.
    const std::pair<const char *, QWidget *> valores[] = {{"VALOR FRETE", TXTFRETE},
                                                          {"VALOR SEGURADO", TXTSEGURADO},
                                                          {"VALOR SEGURO", TXTSEGURO},
                                                          {"TAXA ENTREGA", TXTENTREGA},
                                                          {"TOTAL", LBLVLTRANSPORTE}};
    int coluna = 0;
    for (const auto &[legenda, controle] : valores) {
        v->addWidget(kit::legenda(FRAVALORES, QString::fromUtf8(legenda)), 0, coluna);
        v->addWidget(controle, 1, coluna++);
    }

    auto *p = new QHBoxLayout(FRAPOSICAO);
    p->addWidget(CMBPOSICAO);

    // Payment terms: the type > form > operation > instalment chain.
    auto *parcela = new QFormLayout(FRAOPFI_PARCELA);
    parcela->addRow(QStringLiteral("NR PARCELA .:"), seletor->CMBPARCELA);
    parcela->addRow(QStringLiteral("PRAZO"), seletor->CMBPRAZO_OPFI);
    auto *vencimento = new QHBoxLayout(FRAOPFI_VENCTO);
    vencimento->addWidget(MSKDT_VCTO);
    auto *pag = new QGridLayout(FRAPAG);
    pag->addWidget(kit::legenda(FRAPAG, QStringLiteral("TIPO DE PAGAMENTO")), 0, 0);
    pag->addWidget(seletor->CMBTIPO_OPFI, 1, 0);
    pag->addWidget(kit::legenda(FRAPAG, QStringLiteral("FORMA DE PAGAMENTO")), 0, 1);
    pag->addWidget(seletor->CMBFORMA_OPFI, 1, 1);
    pag->addWidget(kit::legenda(FRAPAG, QStringLiteral(" PAGAMENTO")), 0, 2);
    pag->addWidget(seletor->CMBOPFI, 1, 2);
    pag->addWidget(FRAOPFI_PARCELA, 2, 0, 1, 2);
    pag->addWidget(FRAOPFI_VENCTO, 2, 2);
    // The selector starts without types; CARREGAR_COMBO supplies them once the screen is started.
    seletor->definirTipos({});
    // Each step of the selector runs its body inside this screen's own guard, so a failure there
    // is reported under this screen's procedure numbers. A new Etapa needs its own case, since a
    // step without one would never run its body.
    seletor->definirGuarda([this](cadastros::SeletorOperacao::Etapa etapa, const std::function<void()> &corpo) {
        using E = cadastros::SeletorOperacao::Etapa;
        switch (etapa) {
        case E::Tipo: guardar(proc::CMBTIPO_OPFI_Click, QStringLiteral("CMBTIPO_OPFI_Click "), corpo); break;
        case E::Forma: guardar(proc::CMBFORMA_OPFI_Click, QStringLiteral("CMBFORMA_OPFI_Click "), corpo); break;
        case E::Operacao:
            guardar(proc::CMBOPERACAO_FINANCEIRA_Click, QStringLiteral("CMBOPERACAO_FINANCEIRAV_Click "), corpo);
            break;
        case E::Parcela: guardar(proc::CMBPARCELA_Click, QStringLiteral("CMBPARCELA_Click"), corpo); break;
        case E::Prazo: guardar(proc::CMBPRAZO_OPFI_Click, QStringLiteral("CMBPRAZO_OPFI_Click "), corpo); break;
        }
    });
    // The selector decides when instalments apply and this screen owns the frame around them, so
    // the signal keeps the two in step and makes room for the frame.
    connect(seletor, &cadastros::SeletorOperacao::parcelamentoVisivel, this, [this](bool visivel) {
        FRAOPFI_PARCELA->setVisible(visivel);
        crescer();
    });
    FRAOPFI_PARCELA->hide();

    LBLAJUDA->setWordWrap(true);
    // The frame stays when the help line is hidden.
    auto *ajuda = new QVBoxLayout(FRAAJUDA);
    ajuda->addWidget(LBLAJUDA);
    LBLMSG->setWordWrap(true);
    // The longest explanation takes three lines at the screen's width; its room is
    // kept, as the screen's size does not follow wrapped text.
    LBLMSG->setMinimumHeight(3 * fontMetrics().lineSpacing() + 4);
    auto *m = new QVBoxLayout(FRAMSG);
    m->addWidget(LBLMSG);

    BtConfirmar->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    BtCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(BtConfirmar);
    botoes->addWidget(BtCancel);

    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(identidade);
    layout->addWidget(FRAFRETE);
    layout->addWidget(FRATRANSPORTADORA);
    layout->addWidget(FRAVALORES);
    layout->addWidget(FRAPOSICAO);
    layout->addWidget(FRAPAG);
    layout->addWidget(FRAAJUDA);
    layout->addWidget(FRAMSG);
    layout->addStretch(1);
    layout->addLayout(botoes);

    // Amount boxes: the shared money keys; Enter walks on; leaving a box reformats all four.
    for (QLineEdit *caixa : {TXTFRETE, TXTSEGURADO, TXTSEGURO, TXTENTREGA}) {
        ui::instalarFiltroValor(caixa, [this, caixa] { enterNoValor(caixa); });
        caixa->installEventFilter(this); // after the shared filter, so it sees the key first
    }

    // The activated signal comes from a choice by the user, not from setCurrentIndex. Filling or
    // resetting the list in code therefore does not run the handler; picking the same row again
    // does.
    connect(CMBTRANSPORTADORA, &QComboBox::activated, this, [this](int indice) {
        guardar(proc::CMBTRANSPORTADORA_Click, QStringLiteral("CMBTRANSPORTADORA_Click "),
                [this, indice] { CMBTRANSPORTADORA_Click(indice); });
    });
    connect(CMBPOSICAO, &QComboBox::activated, this, [this] {
        guardar(proc::CMBPOSICAO_Click, QStringLiteral("CMBPOSICAO_Click "), [this] { CMBPOSICAO_Click(); });
    });
    connect(BtConfirmar, &QPushButton::clicked, this, [this] {
        guardar(proc::BtConfirmar_Click, QStringLiteral("BtConfirmar_Click "), [this] { BtConfirmar_Click(); });
    });
    // Goes through reject, the path QDialog also takes for the Escape key, so both ways of
    // cancelling reach cancelarFrete.
    connect(BtCancel, &QPushButton::clicked, this, [this] { reject(); });

    // Form_Load: the opener's title; the screen is the open one from here on.
    aberto_.emplace(this);
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] {
        // Mode and title must be set before the restart: MOSTRAR_OBJETOS shows the opening frames
        // only in this mode, and copiarDoDocumento finds its rule by the title. LIMPAR_CAMPOS
        // leaves both alone.
        LBLOPERACAOFRETE = ui::modo::INICIAR.toString();
        LBLENTRFORM = documento_.tituloFrete();
        reiniciarEm(ui::modo::INICIAR);
    });
}

FINANCEIRO_SUBFRMFRETE::~FINANCEIRO_SUBFRMFRETE() = default;

const cadastros::EscolhaOperacao &FINANCEIRO_SUBFRMFRETE::pagamento() const
{
    // The reference leads into the selector, which is a child of this screen, so a caller that
    // needs the choice after the screen is destroyed must copy it.
    return seletor->escolha();
}

std::optional<int> FINANCEIRO_SUBFRMFRETE::modalidade() const
{
    // Empty or non-numeric text gives no value rather than 0, because 0 is a real modality that
    // locks the amounts. "0" yields 0 and "" yields nullopt, which compares unequal to both 0 and
    // 1.
    bool ok = false;
    const int m = LBLModFrete->text().trimmed().toInt(&ok);
    return ok ? std::optional<int>(m) : std::nullopt;
}

// ---- start ----------------------------------------------------------------------------------

void FINANCEIRO_SUBFRMFRETE::LIMPAR_CAMPOS()
{
    for (QLineEdit *caixa : {TXTENTREGA, TXTFRETE, TXTSEGURADO, TXTSEGURO})
        caixa->clear();
    seletor->limparEscolha();
    CMBTRANSPORTADORA->clear();
    LBLVLTRANSPORTE->clear();
    LBLcTP->clear();
    LBLFFRETE.clear();
    // The numbers are reset along with the texts because enterNoValor tests mvTRANSP without
    // reading the boxes again; a leftover total would open the payment frame for empty amounts.
    mvFRETE = mvSEGURADO = mvSEGURO = mvENTREGA = mvTRANSP = texto::Dinheiro{};
}

void FINANCEIRO_SUBFRMFRETE::IDENTIFICAR_FORMULARIO()
{
    identificarProcedimento();
    rotuloSelecao->setText(LBLSELECAO);
    PSE = kPse;
    LBLSEL->setText(db::OBTER_SEL_PROCESSO(kPse));
    // The document's freight comes in before the carriers are listed by it.
    guardar(ui::proc::MOSTRAR_OBJETOS, QStringLiteral("MOSTRAR_OBJETOS"), [this] { copiarDoDocumento(); });
}

void FINANCEIRO_SUBFRMFRETE::copiarDoDocumento()
{
    // A title without a rule, or a rule without a copy part, leaves the fields as they are. When
    // the modality code is still empty, CONSISTE then refuses the confirmation.
    const RegraFrete *regra = regraFrete(LBLENTRFORM);
    if (!regra || !regra->copia)
        return;
    const CopiaFrete &c = *regra->copia;
    // A rule may leave a field unnamed; the document is then not asked and the text counts as
    // empty.
    const auto campo = [this](const QString &nome) { return nome.isEmpty() ? QString() : documento_.campoFrete(nome); };
    mostrarTexto(CMBMODALIDADE_FRETE, campo(c.modalidade));
    LBLModFrete->setText(campo(c.codigoModalidade));
    mostrarTexto(CMBNOME_FRETE, campo(c.nomeFrete));
    // Unlike the displayed fields, the freight code is not blanked when the rule names no field
    // for it. It also selects the carriers listed by CARREGAR_COMBO.
    if (!c.codigoFrete.isEmpty())
        LBLcFRETE = campo(c.codigoFrete);
}

void FINANCEIRO_SUBFRMFRETE::CARREGAR_COMBO()
{
    if (LBLPROCESSO != ui::modo::INICIAR)
        return;
    CMBTRANSPORTADORA->clear();
    // Without a freight code the list stays empty. Each row carries the carrier's CRS as item
    // data, which CMBTRANSPORTADORA_Click uses for its lookup.
    if (!LBLcFRETE.isEmpty())
        for (const Transportadora &t : transportadorasDoFrete(LBLcFRETE))
            CMBTRANSPORTADORA->addItem(t.RAZAO_SOCIAL, t.CRS);
    // Qt selects the first item added to an empty combo, so the selection is removed to make the
    // user pick a carrier knowingly.
    CMBTRANSPORTADORA->setCurrentIndex(-1);

    CMBPOSICAO->clear();
    CMBPOSICAO->addItems({kDespesa, kControle});
    // Row 1 is "GERAR CONTROLE", given the order of the line above. With this default CONSISTE
    // asks for no payment terms until the user switches to "GERAR DESPESA".
    CMBPOSICAO->setCurrentIndex(1);

    std::vector<cadastros::ItemCatalogo> tipos;
    for (const QString &nome : kTipos)
        tipos.push_back({cadastros::codigoTipo(nome), nome});
    seletor->definirTipos(tipos);
    // Until a type is chosen the form list holds the term table's days.
    seletor->CMBFORMA_OPFI->addItems(diasDosPrazos());
    // Filling the empty list selected its first entry; removing it lets CONSISTE notice that no
    // form was chosen.
    seletor->CMBFORMA_OPFI->setCurrentIndex(-1);
    seletor->CMBFORMA_OPFI->setEnabled(true);
}

void FINANCEIRO_SUBFRMFRETE::MOSTRAR_OBJETOS()
{
    // Everything is hidden first, so a restart drops what an earlier pass had opened. The amounts
    // and the explanation come back when a carrier is picked, the payment terms by position or by
    // Enter.
    for (QWidget *w : std::initializer_list<QWidget *>{FRAVALORES, FRAPAG, LBLAJUDA, FRAPOSICAO, FRAFRETE,
                                                       FRATRANSPORTADORA, FRAMSG})
        w->hide();
    if (LBLOPERACAOFRETE != ui::modo::INICIAR)
        return;
    for (QWidget *w : std::initializer_list<QWidget *>{FRAFRETE, FRAPOSICAO, FRATRANSPORTADORA, LBLAJUDA})
        w->show();
    LBLAJUDA->setText(
        QStringLiteral("SELECIONE A TRANSPORTADORA E SIGA AS INSTRUÇOES , OU TECLE CANCELAR PARA SAIR DESTA TELA"));
    FRAFRETE->setTitle(QStringLiteral("CALCULO DO FRETE FATURAMENTO"));
    FRAFRETE->setEnabled(false);
}

// The screen opens small and grows with the frames it shows, so nothing scrolls.
void FINANCEIRO_SUBFRMFRETE::crescer()
{
    // Before the screen is shown there is no size to correct. Afterwards the inner layout is
    // settled first, then the cached sizes of its parents are dropped, then the outer layout is
    // settled, so that sizeHint counts frames just shown.
    if (!isVisible())
        return;
    if (QLayout *l = corpo()->layout())
        l->activate();
    // The scrolling body's sizes are cached up to the screen's layout.
    for (QWidget *w = corpo(); w && w != this; w = w->parentWidget())
        w->updateGeometry();
    if (QLayout *l = layout())
        l->activate();
    // Grows only: a screen of 600 by 300 with a hint of 580 by 420 becomes 600 by 420. Hiding a
    // frame never shrinks it, and a size the user enlarged is kept.
    resize(size().expandedTo(sizeHint()));
}

// ---- carrier and amounts -------------------------------------------------------------------

void FINANCEIRO_SUBFRMFRETE::CMBTRANSPORTADORA_Click(int indice)
{
    if (indice < 0 || CMBTRANSPORTADORA->currentText().isEmpty())
        return;
    // The carrier of the row picked, by its own code: two carriers may share a name.
    if (const std::optional<Transportadora> t = transportadora(CMBTRANSPORTADORA->itemData(indice).toInt())) {
        LBLcTP->setText(QString::number(t->CRS));
        LBLFFRETE = t->FFRETE.value_or(QString());
    } else {
        // Deleted elsewhere since the list was read: no carrier is chosen, so the
        // document never gets this name under the code of the one picked before.
        CMBTRANSPORTADORA->setCurrentIndex(-1);
        LBLcTP->clear();
        LBLFFRETE.clear();
    }
    // Runs after the carrier is settled, even when the lookup failed, so the amounts open either
    // way; CONSISTE still stops modality 0 or 1 without a carrier code.
    MOSTRAR_VALOR();
    BtConfirmar->show();
    FRAMSG->show();
    // The text follows the modality, and for modality 1 also the freight code: "5" gives the text
    // about transport included in the invoice, while another code or one that is no number gives
    // the text about the customer settling with the carrier.
    const std::optional<int> m = modalidade();
    bool ok = false;
    const int tipoFrete = LBLcFRETE.trimmed().toInt(&ok);
    if (m == 0)
        LBLMSG->setText(QStringLiteral("0-POR CONTA DO EMITENTE  - NESTE TIPO DE OPERAÇÃO A EMPRESA PAGA O TRANSPORTE "
                                       "DA MERCADORIA ATE O CLIENTE"));
    else if (m == 1 && ok && tipoFrete == 5)
        LBLMSG->setText(QStringLiteral("1-POR CONTA DO DESTINATARIO  - NESTE TIPO DE OPERAÇÃO O VALOR DO TRANSPORTE E "
                                       "INCLUSO NA NOTA FISCAL"));
    else if (m == 1)
        LBLMSG->setText(QStringLiteral("1-POR CONTA DO DESTINATARIO  - NESTE TIPO DE OPERAÇÃO O TRANSPORTE DA "
                                       "MERCADORIA E POR CONTA DO CLIENTE E O ACERTO DO TRANSPORTE E FEITO ENTRE "
                                       "TRANSPORTADORA E CLIENTE"));
    crescer();
}

void FINANCEIRO_SUBFRMFRETE::MOSTRAR_VALOR()
{
    LBLAJUDA->hide();
    FRAVALORES->show();
    // All four boxes are read before any is rewritten below, so the total and the reformatted
    // texts come from the same input.
    mvFRETE = lerValor(TXTFRETE);
    mvSEGURADO = lerValor(TXTSEGURADO);
    mvSEGURO = lerValor(TXTSEGURO);
    mvENTREGA = lerValor(TXTENTREGA);
    // For modality 0 the amounts and the position are locked and the position is forced to "GERAR
    // CONTROLE". Setting the index in code does not run CMBPOSICAO_Click, so the frames it
    // switches stay as they are.
    if (modalidade() == 0) {
        FRAVALORES->setEnabled(false);
        FRAPOSICAO->setEnabled(false);
        CMBPOSICAO->setCurrentIndex(CMBPOSICAO->findText(kControle));
    }
    // The insured value is shown, never added.
    mvTRANSP = mvFRETE + mvSEGURO + mvENTREGA;
    // The rounded amounts go back into the boxes because DEVOLVER_FRETE hands over these texts,
    // not the mv values.
    TXTFRETE->setText(mvFRETE.formatar());
    TXTENTREGA->setText(mvENTREGA.formatar());
    TXTSEGURADO->setText(mvSEGURADO.formatar());
    TXTSEGURO->setText(mvSEGURO.formatar());
    LBLVLTRANSPORTE->setText(mvTRANSP.formatar());
}

bool FINANCEIRO_SUBFRMFRETE::eventFilter(QObject *alvo, QEvent *evento)
{
    auto *caixa = qobject_cast<QLineEdit *>(alvo);
    if (!caixa)
        return ui::Tela::eventFilter(alvo, evento);
    // A line edit that is none of the first three is taken for the delivery fee. Installing this
    // filter on another line edit needs its own branch here first.
    const ProcCaixa &p = caixa == TXTFRETE      ? kProcFrete
                         : caixa == TXTSEGURADO ? kProcSegurado
                         : caixa == TXTSEGURO   ? kProcSeguro
                                                : kProcEntrega;
    if (ui::eventos::deixadoPeloUsuario(evento) && !FRAVALORES->isHidden()) {
        guardar(p.foco, QString::fromLatin1(p.nome) + QStringLiteral("_LostFocus "), [this, caixa] {
            MOSTRAR_VALOR();
            // The delivery fee is the last amount: leaving it goes on to the confirmation,
            // unless Enter has just taken the user to the payment type.
            if (caixa == TXTENTREGA && !focoPeloEnter_)
                QTimer::singleShot(0, BtConfirmar, [b = QPointer<QPushButton>(BtConfirmar)] {
                    // The focus moves only once the event loop runs again, after the current focus
                    // change has finished. The button may have been hidden or destroyed by then,
                    // hence both tests.
                    if (b && b->isVisible())
                        b->setFocus(Qt::OtherFocusReason);
                });
            // Cleared at each focus loss handled here, so one Enter suppresses the jump to the
            // confirm button once and a later Tab out of the delivery fee takes it again.
            focoPeloEnter_ = false;
        });
        // The event is passed on, since the line edit must still handle its own loss of focus.
        return false;
    }
    // The filter sees the key before the box changes, so a comma already in the text means this
    // one is the second: with "10,4" in the box another comma is swallowed and the box emptied.
    // The first comma gives false and goes on to the box.
    if (evento->type() == QEvent::KeyPress && caixa == TXTFRETE
        && static_cast<QKeyEvent *>(evento)->text() == u",") {
        bool tratada = false;
        guardar(p.tecla, QStringLiteral("TXTFRETE_KeyPress "), [this, &tratada] { tratada = segundaVirgula(); });
        return tratada;
    }
    // A box of the other three holding nothing but commas starts over at the next key.
    if (evento->type() == QEvent::KeyPress && caixa != TXTFRETE
        && (caixa->text() == u"," || caixa->text() == u",,"))
        guardar(p.tecla, QString::fromLatin1(p.nome) + QStringLiteral("_KeyPress "), [caixa] { caixa->clear(); });
    // After a box of lone commas was cleared the key still travels on, so the digit typed becomes
    // the first character of the new amount.
    return ui::Tela::eventFilter(alvo, evento);
}

// A second comma in the freight: the user is shown the right form and starts over.
bool FINANCEIRO_SUBFRMFRETE::segundaVirgula()
{
    if (!TXTFRETE->text().contains(u','))
        return false;
    ui::Mensagens::atual().mostrar(this, QStringLiteral("ATENÇÃO VOCE DIGITOU ,, O CORRETO E EX 10,42 "), QString(),
                                   ui::Mensagens::Icone::Nenhum, ui::Mensagens::Botoes::Ok);
    // The focus returns from the message to the freight box, ready for the amount to be typed
    // again.
    TXTFRETE->setFocus();
    TXTFRETE->clear();
    return true;
}

void FINANCEIRO_SUBFRMFRETE::enterNoValor(QLineEdit *caixa)
{
    // Enter does not move on from an empty box; an amount has to be there first.
    if (caixa->text().isEmpty())
        return;
    // This is the total from the last MOSTRAR_VALOR, without what was just typed. On a fresh
    // screen, Enter after a freight of 100 still finds zero; moving the focus then computes
    // 100,00, and the next Enter shows the payment frame.
    const bool comTotal = mvTRANSP != texto::Dinheiro{};
    if (caixa == TXTENTREGA) {
        FRAPAG->setVisible(comTotal);
        crescer();
        if (comTotal) {
            // Must be set before setFocus, because the delivery box loses its focus during that
            // call and its handler reads the flag.
            focoPeloEnter_ = true;
            seletor->CMBTIPO_OPFI->setFocus();
        }
        return;
    }
    FRAPAG->setVisible(comTotal);
    crescer();
    (caixa == TXTFRETE ? TXTSEGURADO : caixa == TXTSEGURADO ? TXTSEGURO : TXTENTREGA)->setFocus();
}

// ---- payment position and terms handed in ----------------------------------------------------

void FINANCEIRO_SUBFRMFRETE::CMBPOSICAO_Click()
{
    const QString posicao = CMBPOSICAO->currentText();
    if (posicao.isEmpty())
        return;
    // Both frames are hidden first, so at most one is open: the payment terms for an expense or
    // the explanation for a control.
    FRAPAG->hide();
    FRAMSG->hide();
    // "GERAR DESPESA" opens no expense screen: the terms are chosen in the frame.
    if (posicao == kDespesa)
        FRAPAG->show();
    else if (posicao == kControle)
        FRAMSG->show();
    crescer();
}

void FINANCEIRO_SUBFRMFRETE::receberPagamento(const aberturas::PagamentoFrete &p)
{
    // Only the displayed total is replaced; mvTRANSP keeps its value, and the next MOSTRAR_VALOR
    // writes the sum of the boxes here again.
    LBLVLTRANSPORTE->setText(p.valor);
    // No count nor term comes in: those the frame holds stay, and without them none is chosen.
    const cadastros::EscolhaOperacao &antes = seletor->escolha();
    cadastros::EscolhaOperacao e;
    e.parcelas = 0;
    // Count and term are carried over only when the choice held so far has type code 3: then 4
    // instalments stay 4, otherwise the count passed on is 0.
    if (antes.tOPFI == 3) {
        e.parcelas = antes.parcelas;
        e.pOPFI = antes.pOPFI;
        e.prazo = antes.prazo;
        e.dias = antes.dias;
    }
    e.tipo = p.tipoOpfi;
    e.tOPFI = p.tOPFI;
    e.forma = p.formaOpfi;
    e.fOPFI = p.fOPFI;
    e.operacao = p.operacao;
    e.OPFI = p.OPFI;
    // Comes last because antes refers to the selector's own choice, which had to be read before a
    // new one is shown.
    seletor->mostrar(e);
}

// ---- confirmation and cancellation ------------------------------------------------------------

std::optional<ui::Inconsistencia> FINANCEIRO_SUBFRMFRETE::CONSISTE()
{
    // Without a control the message points to no field: the first two checks concern data copied
    // from the document, which the user cannot type here.
    const auto falha = [](const QString &texto, QWidget *controle = nullptr) {
        return ui::Inconsistencia{texto, controle, kAtencao, ui::Mensagens::Icone::Informacao};
    };
    if (LBLModFrete->text().isEmpty())
        return falha(QStringLiteral("POR FAVOR O SISTEMA NÃO CARREGOU O MODULO DE FRETE"));
    if (LBLcFRETE.isEmpty())
        return falha(QStringLiteral("POR FAVOR O SISTEMA NÃO CARREGOU O CODIGO DO FRETE"));
    const std::optional<int> m = modalidade();
    // These modalities need only a carrier and end the check here, so their payment terms are
    // never tested. With any other value the carrier may stay empty and only "GERAR DESPESA" asks
    // for terms.
    if (m == 0 || m == 1) {
        if (LBLcTP->text().isEmpty())
            return falha(QStringLiteral("POR FAVOR INFORMAR A TRANSPORTADORA !"), CMBTRANSPORTADORA);
        return std::nullopt;
    }
    if (CMBPOSICAO->currentText() != kDespesa)
        return std::nullopt;
    // The terms are tested in the order they are chosen, type, form, payment and due date, so the
    // user is sent to the earliest gap.
    if (seletor->CMBTIPO_OPFI->currentText().trimmed().isEmpty())
        return falha(QStringLiteral("FAVOR INFORMAR O TIPO DE PAGAMENTO !"), seletor->CMBTIPO_OPFI);
    if (seletor->CMBFORMA_OPFI->currentText().trimmed().isEmpty())
        return falha(QStringLiteral("FAVOR INFORMAR A FORMA DE PAGAMENTO !"), seletor->CMBFORMA_OPFI);
    if (seletor->CMBOPFI->currentText().trimmed().isEmpty())
        return falha(QStringLiteral("FAVOR INFORMAR O PAGAMENTO !"), seletor->CMBOPFI);
    if (MSKDT_VCTO->vazia())
        return falha(QStringLiteral("FAVOR INFORMAR A DATA DO VENCIMENTO !"), MSKDT_VCTO);
    return std::nullopt;
}

void FINANCEIRO_SUBFRMFRETE::BtConfirmar_Click()
{
    if (!consistir())
        return;
    // Runs inside the click's own guard but under a separate number, which tells a failure while
    // handing back from one while checking.
    guardar(proc::DEVOLVER_FRETE, QStringLiteral("BtConfirmar_Click "), [this] { DEVOLVER_FRETE(); });
}

void FINANCEIRO_SUBFRMFRETE::DEVOLVER_FRETE()
{
    // The order is carrier name, carrier code, freight, insured value, insurance, delivery fee.
    // The six are alike as text, so swapping two would go unnoticed by the compiler. Neither the
    // total nor the payment terms are among them.
    devolverFrete(LBLENTRFORM,
                  {CMBTRANSPORTADORA->currentText(), LBLcTP->text(), TXTFRETE->text(), TXTSEGURADO->text(),
                   TXTSEGURO->text(), TXTENTREGA->text()},
                  documento_);
    fechar(QDialog::Accepted);
}

void FINANCEIRO_SUBFRMFRETE::reject()
{
    // Once closing has begun a further reject is ignored; otherwise cancelarFrete could run on a
    // document that has just received its freight.
    if (fechando_)
        return;
    guardar(ui::proc::CARREGAR_COMBO, QStringLiteral("BtCancel_Click "), [this] { BtCancel_Click(); });
}

void FINANCEIRO_SUBFRMFRETE::BtCancel_Click()
{
    cancelarFrete(LBLENTRFORM, documento_);
    fechar(QDialog::Rejected);
}

void FINANCEIRO_SUBFRMFRETE::fechar(int resultado)
{
    // The flag goes up before QDialog::done so that a reject arriving during the close finds it
    // set. The open-screen entry is released before the dialog reports its result.
    fechando_ = true;
    aberto_.reset();
    QDialog::done(resultado);
}

void abrirSubfrmFrete(const db::Sessao &sessao, DocumentoFrete &documento, QWidget *pai)
{
    auto *tela = new FINANCEIRO_SUBFRMFRETE(sessao, documento, pai);
    // The dialog deletes itself when closed, so nothing may use the pointer after it has been
    // handed over to be opened; results reach the caller through the document.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::compras
