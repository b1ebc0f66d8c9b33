/*
 * Builds the card registration window, one class serving an expense and a receivables variant, and
 * wires its keys, lists and buttons. The variant is fixed at construction: it decides which
 * widgets exist, the rest staying null, and which Definicao d() returns, from which the captions,
 * step numbers and error tags are read. The constructor creates the widgets, the montar methods
 * lay them out on three tabs, and ligarTeclas adds input rules and Enter navigation. Handlers run
 * through guardar with a procedure number and name. Callers enter through the two functions at the
 * end, which construct, initialise and open the window in that order.
 */
#include "finance/registrations/cards/financeiro_frmcadastro_cartaocredito.h"

#include "core/ui/ajuda.h"
#include "core/ui/area_tela.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/navegador.h"
#include "core/ui/quadro_busca.h"
#include "core/ui/validacao.h"
#include "finance/registrations/cards/cartaocredito_comum.h"
#include "finance/registrations/cards/quadro_opcao_cartoes.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::cadastros {

using ui::nomeado;
namespace kit = ui::kit;
using namespace cartaocredito;

namespace {

// Procedures whose numbers both variants share in their error tags.
namespace proc {
constexpr int BTFECHAR_Click = 2;
constexpr int BTCancel_Click = 101;
constexpr int BtSalvar_Click = 103;
constexpr int btexcluir_Click = 105;
} // namespace proc

// Switching windows or opening a list is not leaving the box.
bool saiuDaCaixa(const QEvent *e)
{
    // The cast is valid for focus events alone, so the caller has to test the event type first, as
    // eventFilter does.
    const Qt::FocusReason motivo = static_cast<const QFocusEvent *>(e)->reason();
    return motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason;
}

} // namespace

// Returns the table of captions, step numbers and error tags for this window's variant. Both
// tables are function statics, built once and shared by all windows, so the returned reference and
// the literals it points to stay valid for later callbacks. It reads variante, so it cannot be
// used before that member is set.
const FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::Definicao &FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::d() const
{
    // The values are matched to the fields of Definicao by position, so a field added or moved
    // there has to be added or moved in both tables. The {0, nullptr} entry fills the slot of the
    // receivables list, which this variant does not have: CMBRECEBIVEIS is null, and ligar returns
    // before it reads the entry.
    static const Definicao kDespesa{
        424,
        u"CADASTRO DE CARTÃO DE CREDITO -DESPESAS",
        u"CADASTRO CARTAO CREDITO",
        u"Cartão de Credito",
        u"CARTÃO CREDITO",
        u"BANDEIRA:",
        4020,
        4022,
        4023,
        "764",
        "765",
        {8, "ATUALIZAR_STATUS_ARVENTIS"},
        {18, "AJUSTA_GRIDBANCARIA"},
        {34, "CARREGAR_GRIDCONTACORRENTE "},
        {36, "CMBBANDEIRA_Click"},
        {37, "CMBADMINISTRADORA_Click"},
        {0, nullptr},
        {13, "GRAVAR_CTABANCARIA"},
        {17, "CARREGA_GRIDDADOS"},
        {19, "GRIDDADOS_Click"},
        {27, "TXTPESQUISA_KeyPress"},
        {39, "AJUSTAR_GRIDDADOS "},
        {29, "MOSTRAR_RAZAO"},
        {30, "MOSTRAR_SIS_RS_INSTITUICAO_FINANCEIRA"},
        {40, "MOSTRAR_CTABANCARIA"},
        {20, "MSKABERTURABANCARIA_KeyPress"},
        {21, "MSKABERTURABANCARIA_LostFocus"},
        {100, "BTAJUDA_Click "},
    };
    // Procedure numbers mean something only together with the screen: 34 is
    // ATUALIZAR_STATUS_ARVENTIS here and CARREGAR_GRIDCONTACORRENTE in the expense table. Names
    // can repeat as well, as MOSTRAR_RAZAO does under 31 and 32, so the number is what tells such
    // entries apart.
    static const Definicao kReceita{
        294,
        u"CADASTRO DE CONTA CARTÃO",
        u"CADASTRO CONTA CARTAO",
        u"Conta Cartão",
        u"CONTA CARTÃO",
        u"BANDEIRA CARTÃO:",
        4015,
        4017,
        4018,
        "785",
        "786",
        {34, "ATUALIZAR_STATUS_ARVENTIS"},
        {20, "AJUSTA_GRIDBANCARIA"},
        {36, "CARREGA_GRIDDADOS"},
        {39, "CMBBANDEIRA_Click"},
        {41, "CMBADMINISTRADORA_Click"},
        {40, "CMBRECEBIVEIS_Click"},
        {16, "GRAVAR_FIN_OPFI_RECEITA_CTARC_CADASTRO"},
        {19, "CARREGA_GRIDDADOS"},
        {21, "GRIDDADOS_Click"},
        {29, "TXTPESQUISA_KeyPress"},
        {45, "AJUSTAR_GRIDDADOS"},
        {31, "MOSTRAR_RAZAO"},
        {32, "MOSTRAR_RAZAO"},
        {46, "MOSTRAR_CTABANCARIA"},
        {22, "MSKABERTURABANCARIA_KeyPress"},
        {23, "MSKABERTURABANCARIA_LostFocus"},
        {100, "BTAJUDA_Click"},
    };
    return despesa(variante) ? kDespesa : kReceita;
}

// The base class is built before any member, so its number is chosen from the argument v; d()
// would read variante too early, which is why 424 and 294 stand here as well as in the tables.
// Members follow in the order the class declares them. FRAGRID must therefore be declared ahead of
// LBLMNOME and TXTPESQUISA, which borrow their pointers from it.
FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::FINANCEIRO_FRMCADASTRO_CARTAOCREDITO(VarianteCartao v, const db::Sessao &sessao,
                                                                         QWidget *pai)
    : ui::Tela(u'F', despesa(v) ? 424 : 294, sessao, pai),
      variante(v),
      FRAOPCAO(kit::quadro(this, "FRAOPCAO", QStringLiteral("SELECIONE A OPÇÃO"))),
      rotuloSelecao(kit::rotulo(this, "LBLSELECAO")),
      LBLAJUDA(kit::rotulo(this, "LBLAJUDA")),
      FRAGRID(new ui::QuadroBusca(QStringLiteral("CONTA "), ui::QuadroBusca::LegendaLimpar, this)),
      LBLMNOME(FRAGRID->LBLMNOME),
      TXTPESQUISA(FRAGRID->TXTPESQUISA),
      FRACC(kit::quadro(this, "FRACC", QStringLiteral("CONTA"))),
      OPTJURIDICA(kit::opcao(this, "OPTJURIDICA", QStringLiteral("JURIDICA"))),
      // Controls that only one variant has are made for it, null for the other.
      OPTFISICA(despesa(v) ? kit::opcao(this, "OPTFISICA", QStringLiteral("FISICA")) : nullptr),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      FRACONTACARTAO(kit::quadro(this, "FRACONTACARTAO", QStringLiteral("CARTAO DE CREDITO :"))),
      LBLNR_RC(!despesa(v) ? kit::rotulo(this, "LBLNR_RC") : nullptr),
      TXTCARTAO_CREDITO(despesa(v) ? kit::caixa(this, "TXTCARTAO_CREDITO") : nullptr),
      TXTCONTA_CARTAO(!despesa(v) ? kit::caixa(this, "TXTCONTA_CARTAO") : nullptr),
      CMBRECEBIVEIS(!despesa(v) ? kit::lista(this, "CMBRECEBIVEIS") : nullptr),
      CMBADMINISTRADORA(kit::lista(this, "CMBADMINISTRADORA")),
      CMBBANDEIRA(kit::lista(this, "CMBBANDEIRA")),
      TXTDIA(despesa(v) ? kit::caixa(this, "TXTDIA") : nullptr),
      TXTDIAB(despesa(v) ? kit::caixa(this, "TXTDIAB") : nullptr),
      TXTLIMITE_CREDITO(despesa(v) ? kit::caixa(this, "TXTLIMITE_CREDITO") : nullptr),
      TXTTXJR_ROT(despesa(v) ? kit::caixa(this, "TXTTXJR_ROT") : nullptr),
      TXTPPGTO(despesa(v) ? kit::caixa(this, "TXTPPGTO") : nullptr),
      TXTTX_FIN(!despesa(v) ? kit::caixa(this, "TXTTX_FIN") : nullptr),
      TXTTX_CREDITO(!despesa(v) ? kit::caixa(this, "TXTTX_CREDITO") : nullptr),
      TXTTX_DEBITO(!despesa(v) ? kit::caixa(this, "TXTTX_DEBITO") : nullptr),
      TXTNR_MAQUINA(!despesa(v) ? kit::caixa(this, "TXTNR_MAQUINA") : nullptr),
      TXTNR_MAXPARC(!despesa(v) ? kit::caixa(this, "TXTNR_MAXPARC") : nullptr),
      TXTPRAZO_CREDITO(!despesa(v) ? kit::caixa(this, "TXTPRAZO_CREDITO") : nullptr),
      TXTPRAZO_DEBITO(!despesa(v) ? kit::caixa(this, "TXTPRAZO_DEBITO") : nullptr),
      FRABANCARIA(kit::quadro(this, "FRABANCARIA", QStringLiteral("CONTA BANCARIA"))),
      LBLcCTA(kit::rotulo(this, "LBLcCTA")),
      LBLCONTA(kit::rotulo(this, "LBLCONTA")),
      MSKABERTURABANCARIA(kit::caixaMascara(this, "MSKABERTURABANCARIA")),
      LBLTIPO_CONTA(kit::rotulo(this, "LBLTIPO_CONTA")),
      LBLESPECIE_CONTA(kit::rotulo(this, "LBLESPECIE_CONTA")),
      LBLFANTASIA_BANCO(kit::rotulo(this, "LBLFANTASIA_BANCO")),
      LBLNOME_BANCO(kit::rotulo(this, "LBLNOME_BANCO")),
      LBLNR_BCO(kit::rotulo(this, "LBLNR_BCO")),
      LBLAGENCIA(kit::rotulo(this, "LBLAGENCIA")),
      LBLTELAGENCIA(kit::rotulo(this, "LBLTELAGENCIA")),
      LBLGERENTE(kit::rotulo(this, "LBLGERENTE")),
      LBLENDERECO_AGENCIA(kit::rotulo(this, "LBLENDERECO_AGENCIA")),
      FRAMOEDA(kit::quadro(this, "FRAMOEDA", QStringLiteral("MOEDA"))),
      LBLMOEDA_ORIGINAL(despesa(v) ? kit::rotulo(this, "LBLMOEDA_ORIGINAL") : nullptr),
      CMBMOEDA(!despesa(v) ? kit::lista(this, "CMBMOEDA") : nullptr),
      LBLTPMOEDA(kit::rotulo(this, "LBLTPMOEDA")),
      LBLSIGLA(kit::rotulo(this, "LBLSIGLA")),
      FRASTATUS(kit::quadro(this, "FRASTATUS", QStringLiteral("STATUS DO PROCESSO ARVENTIS"))),
      LBLSTATUS(kit::rotulo(this, "LBLSTATUS")),
      LBLSPS(kit::rotulo(this, "LBLSPS")),
      FRARAZAOSOCIAL(kit::quadro(this, "FRARAZAOSOCIAL")),
      LBLTIPORAZAO(kit::rotulo(this, "LBLTIPORAZAO")),
      LBLRAZAOSOCIAL(kit::rotulo(this, "LBLRAZAOSOCIAL")),
      LBLENDERECO(kit::rotulo(this, "LBLENDERECO")),
      LBLNUMERO(kit::rotulo(this, "LBLNUMERO")),
      LBLCOMPLEMENTO(kit::rotulo(this, "LBLCOMPLEMENTO")),
      LBLCIDADE(kit::rotulo(this, "LBLCIDADE")),
      LBLUFDESTINO(kit::rotulo(this, "LBLUFDESTINO")),
      LBLCEP(kit::rotulo(this, "LBLCEP")),
      LBLBAIRRO(kit::rotulo(this, "LBLBAIRRO")),
      LBLMOSTRACPF(kit::legenda(this, QStringLiteral("CNPJ"), "LBLMOSTRACPF")),
      LBLCNPJCPF(kit::rotulo(this, "LBLCNPJCPF")),
      LBLMOSTRARG(kit::legenda(this, QStringLiteral("I. E:"), "LBLMOSTRARG")),
      LBLIERG(kit::rotulo(this, "LBLIERG")),
      LBLEMAIL(kit::rotulo(this, "LBLEMAIL")),
      LBLddd(kit::rotulo(this, "LBLddd")),
      LBLTELEFONE(kit::rotulo(this, "LBLTELEFONE")),
      BTFECHAR(kit::botao(this, "BTFECHAR", QStringLiteral("FECHAR")))
{
    // The base class knows these three handlers by its own ids, and here they are given this
    // screen's number and name. Help takes them from the variant's table, while cancel and save
    // use the numbers both variants share.
    renomearProcedimento(ui::proc::BTAJUDA_Click, etiqueta(d().ajuda.numero), QString::fromLatin1(d().ajuda.nome));
    renomearProcedimento(ui::proc::BtCancelar_Click, etiqueta(proc::BTCancel_Click), QStringLiteral("BTCancel_Click"));
    renomearProcedimento(ui::proc::BTSALVAR_Click, etiqueta(proc::BtSalvar_Click), QStringLiteral("BtSalvar_Click"));
    setObjectName(despesa(v) ? QStringLiteral("FINANCEIRO_FRMCADASTRO_DESPESA_CARTAOCREDITO")
                             : QStringLiteral("FINANCEIRO_FRMCADASTRO_RECEITA_CARTAOCREDITO"));
    setWindowTitle(QString::fromUtf16(d().legenda));
    // A twip is 1/1440 of an inch, so 12000 by 9000 corresponds to 800 by 600 pixels at 96 dots
    // per inch.
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));

    // The action frame: the procedure's name and the steps, beside them the help
    // line or the search in one place.
    linhaAcao()->removeWidget(CMBSEL);
    // CMBSEL is taken out of the base class's action line first because a widget may sit in one
    // layout at a time. removeWidget leaves the combo itself alive, so it can be handed on here.
    montarQuadroOpcaoCartoes(FRAOPCAO, rotuloSelecao, CMBSEL, LBLAJUDA, FRAGRID);
    // The caption names what is searched, and "LIMPAR PESQUISA" only stands there
    // (LegendaLimpar): neither acts on these screens.
    LBLMNOME->setStyleSheet(QString());
    LBLMNOME->setCursor(Qt::ArrowCursor);
    // These screens make no key a capital: the search takes its text as typed.
    FRAGRID->definirMaiusculas(false);

    // The holder kind options, one choice.
    auto *tipo = new QButtonGroup(this);
    tipo->addButton(OPTJURIDICA);
    if (OPTFISICA)
        tipo->addButton(OPTFISICA);
    // The button group is exclusive, so starting with one option checked means there is a choice
    // from the outset. In the receivables variant it is the sole option, and a click cannot turn
    // it off.
    OPTJURIDICA->setChecked(true);
    auto *cc = new QVBoxLayout(FRACC);
    cc->addWidget(OPTJURIDICA);
    if (OPTFISICA)
        cc->addWidget(OPTFISICA);
    FRAGRID->grade()->addWidget(FRACC, 0, 5, 2, 1);

    // The order of these three calls is the order of the tabs, because each method appends its own
    // page: card at index 0, current account at 1, holder at 2.
    montarCartao();
    montarConta();
    montarTitular();

    // The local variable hides the method of the same name even inside its own initializer, so
    // this-> is needed to reach the base class's body widget.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(FRAOPCAO);
    GRIDDADOS->fixarPrimeiraColuna();
    // The grid and the tabs both get stretch 1, so they share the spare height evenly. A hidden
    // one takes no room in the layout and leaves its share to the other.
    corpo->addWidget(GRIDDADOS, 1);
    corpo->addWidget(TABGERAL, 1);

    ligarTeclas();

    // Connects a list to its handler and skips a list this variant lacks. The activated signal
    // comes from a choice made by the user, not from setCurrentIndex, so filling or positioning a
    // list in code does not run the handler. The tag and the method pointer are captured by copy
    // because the parameters are gone when the signal arrives.
    auto ligar = [this](QComboBox *cmb, const Definicao::Proc &p, void (FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::*f)()) {
        if (!cmb)
            return;
        connect(cmb, &QComboBox::activated, this, [this, p, f] {
            guardar(p.numero, QString::fromLatin1(p.nome), [this, f] { (this->*f)(); });
        });
    };
    ligar(CMBADMINISTRADORA, d().cmbAdministradora, &FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::CMBADMINISTRADORA_Click);
    ligar(CMBBANDEIRA, d().cmbBandeira, &FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::CMBBANDEIRA_Click);
    ligar(CMBRECEBIVEIS, d().cmbRecebiveis, &FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::CMBRECEBIVEIS_Click);
    connect(GRIDDADOS, &arv::ui::Grade::cellClicked, this, [this] {
        guardar(d().gridClick.numero, QString::fromLatin1(d().gridClick.nome), [this] { GRIDDADOS_Click(); });
    });

    for (Botao b : {Botao::BTSALVAR, Botao::BtAlterar, Botao::BtExcluir, Botao::BtCancelar, Botao::BTAJUDA,
                    Botao::BTSAIR})
        botao(b);
    botao(Botao::BTAJUDA)->setEnabled(ui::ajudaDisponivel());
    // The ampersand makes J the mnemonic, so Alt+J presses the button.
    botao(Botao::BTAJUDA)->setText(QStringLiteral("A&JUDA"));
    botao(Botao::BTSAIR)->setText(QStringLiteral("SAIR"));
    // This screen's own names for its stock buttons.
    botao(Botao::BTSALVAR)->setObjectName(QStringLiteral("BtSalvar"));
    botao(Botao::BtCancelar)->setObjectName(QStringLiteral("BTCANCELAR"));
    // "FECHAR" stands with the other commands, before help and exit.
    linhaBotoes()->insertWidget(linhaBotoes()->indexOf(botao(Botao::BTAJUDA)), BTFECHAR);
    // Delete and close receive their error tags here at the connection, whereas help, cancel and
    // save had theirs handed to the base class above.
    connect(botao(Botao::BtExcluir), &QPushButton::clicked, this,
            [this] { guardar(proc::btexcluir_Click, QStringLiteral("btexcluir_Click"), [this] { btexcluir_Click(); }); });
    connect(BTFECHAR, &QPushButton::clicked, this,
            [this] { guardar(proc::BTFECHAR_Click, QStringLiteral("BTFECHAR_Click"), [this] { BTFECHAR_Click(); }); });
}

// The step numbers differ between the variants, so code shared by both has to ask this getter and
// the two below instead of comparing with a literal.
qint32 FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::passoIncluir() const
{
    return d().incluir;
}

qint32 FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::passoAlterar() const
{
    return d().alterar;
}

qint32 FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::passoFechar() const
{
    return d().fechar;
}

// The key of the record on screen lives in one of two places. The receivables variant keeps it as
// the text of the LBLNR_RC label, so writing to that label changes the key; the expense variant
// keeps it in LBLNR_CCREDITO, which is a plain string and not a widget.
QString FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::chaveRegistro() const
{
    return LBLNR_RC ? LBLNR_RC->text() : LBLNR_CCREDITO;
}

// Counterpart of chaveRegistro: it picks the place by the same test, so a key stored here is the
// one read back there.
void FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::definirChave(const QString &chave)
{
    if (LBLNR_RC)
        LBLNR_RC->setText(chave);
    else
        LBLNR_CCREDITO = chave;
}

// Gives the number box that exists in this variant; the other of the two pointers is null.
QLineEdit *FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::caixaNumero() const
{
    return despesa(variante) ? TXTCARTAO_CREDITO : TXTCONTA_CARTAO;
}

// Lists the card boxes of this variant alone, so a caller can loop over them without null checks.
// The first entry is the box caixaNumero returns. A new card box has to be added here to be
// reached by such loops.
QList<QLineEdit *> FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::caixasCartao() const
{
    if (despesa(variante))
        return {TXTCARTAO_CREDITO, TXTDIA, TXTDIAB, TXTLIMITE_CREDITO, TXTTXJR_ROT, TXTPPGTO};
    return {TXTCONTA_CARTAO, TXTTX_FIN, TXTTX_CREDITO, TXTTX_DEBITO, TXTNR_MAQUINA, TXTNR_MAXPARC, TXTPRAZO_CREDITO,
            TXTPRAZO_DEBITO};
}

// Lays out the card tab. The two branches are needed because most boxes exist in one variant only,
// and touching one of the other variant would dereference null.
void FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::montarCartao()
{
    auto *l = new QGridLayout(FRACONTACARTAO);
    int linha = 0;
    // Captures linha by reference and advances it, so the order of the campo calls is the order of
    // the rows. After the expense branch linha is 8, after the receivables branch 12, in both
    // cases the first free row.
    auto campo = [&](const QString &legenda, QWidget *w) {
        l->addWidget(kit::legenda(this, legenda), linha, 0);
        l->addWidget(w, linha, 1);
        ++linha;
    };
    // The number, terminal and limit boxes take what their columns hold (five
    // characters would refuse a limit above 99999 and cut a stored one when it is
    // shown, and the save would store it cut); the days, terms and rates take five.
    auto tamanho = [](QLineEdit *w, int n) {
        w->setMaxLength(n);
        // The width is measured in zeros of the box's own font: one more than the allowed length,
        // and at least five, plus 16 pixels for the frame and margins. A length of 10 gives room
        // for 11 zeros, and a length of 2 still gives room for 5.
        w->setMaximumWidth(w->fontMetrics().horizontalAdvance(QString(std::max(n, 4) + 1, u'0')) + 16);
    };
    // The search finds a card by its number and a current account by its name.
    TXTPESQUISA->setMaxLength(15); // CARTAO_CREDITO, CONTA_CARTAO, NOME_CONTA
    if (despesa(variante)) {
        tamanho(TXTCARTAO_CREDITO, 10);
        tamanho(TXTDIA, 5);
        tamanho(TXTDIAB, 5);
        // Thirteen characters hold ten digits, the comma and two decimals, as in 9999999999,99.
        tamanho(TXTLIMITE_CREDITO, 13);
        tamanho(TXTTXJR_ROT, 5);
        tamanho(TXTPPGTO, 5);
        campo(QStringLiteral("NR CARTÃO"), TXTCARTAO_CREDITO);
        campo(QStringLiteral("ADMINISTRADORA:"), CMBADMINISTRADORA);
        campo(QString::fromUtf16(d().bandeira), CMBBANDEIRA);
        campo(QStringLiteral("DIA VENCIMENTO.:"), TXTDIA);
        campo(QStringLiteral("DIA BOM.:"), TXTDIAB);
        campo(QStringLiteral("LIMITE DE CREDITO.:"), TXTLIMITE_CREDITO);
        campo(QStringLiteral("TX JR ROTATIVO.:"), TXTTXJR_ROT);
        campo(QStringLiteral("PRAZO PAGTO.:"), TXTPPGTO);
    } else {
        // This label doubles as the store of the record key, so the number is displayed in a box
        // but cannot be typed. The minimum width keeps the box visible while it is empty.
        LBLNR_RC->setFrameShape(QFrame::Box);
        LBLNR_RC->setMinimumWidth(80);
        tamanho(TXTCONTA_CARTAO, 10);
        tamanho(TXTTX_FIN, 5);
        tamanho(TXTTX_CREDITO, 5);
        tamanho(TXTTX_DEBITO, 5);
        // Set directly and not through tamanho, so the box takes up to 35 characters without being
        // given a maximum width.
        TXTNR_MAQUINA->setMaxLength(35);
        // Two characters, together with the digit rule from ligarTeclas, limit this box and the
        // two terms below to 99.
        tamanho(TXTNR_MAXPARC, 2);
        tamanho(TXTPRAZO_CREDITO, 2);
        tamanho(TXTPRAZO_DEBITO, 2);
        campo(QStringLiteral("NR RC .:"), LBLNR_RC);
        campo(QStringLiteral("NR CARTÃO"), TXTCONTA_CARTAO);
        campo(QStringLiteral("TIPO RECEBIVEIS:"), CMBRECEBIVEIS);
        campo(QStringLiteral("ADMINISTRADORA:"), CMBADMINISTRADORA);
        campo(QString::fromUtf16(d().bandeira), CMBBANDEIRA);
        campo(QStringLiteral("TAXA DE FINANCIAMENTO.:"), TXTTX_FIN);
        campo(QStringLiteral("TAXA DE CREDITO.:"), TXTTX_CREDITO);
        campo(QStringLiteral("TAXA DE DEBITO:"), TXTTX_DEBITO);
        campo(QStringLiteral("NR MAQUINA:"), TXTNR_MAQUINA);
        campo(QStringLiteral("NR MAX PARCELA.:"), TXTNR_MAXPARC);
        campo(QStringLiteral("PRAZO CREDITO -DIAS.:"), TXTPRAZO_CREDITO);
        campo(QStringLiteral("PRAZO DEBITO -DIAS.:"), TXTPRAZO_DEBITO);
    }
    // Reserves room for about 25 characters whatever the lists contain. CMBRECEBIVEIS is null in
    // the expense variant, hence the test.
    for (QComboBox *c : {CMBADMINISTRADORA, CMBBANDEIRA, CMBRECEBIVEIS})
        if (c)
            c->setMinimumContentsLength(25);
    l->setColumnStretch(2, 1);
    // The row after the last field and the empty column 2 take the spare space, which keeps the
    // fields together at the top left.
    l->setRowStretch(linha, 1);
    auto *pagina = new QWidget(TABGERAL);
    (new QVBoxLayout(pagina))->addWidget(FRACONTACARTAO);
    TABGERAL->addTab(pagina, QString::fromUtf16(d().aba0));
}

// Lays out the current account tab as two caption and value pairs per row, in columns 0-1 and 2-3.
// The bank and account data are labels; the opening date is the one box here that accepts typing.
void FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::montarConta()
{
    auto *l = new QGridLayout(FRABANCARIA);
    auto par = [&](int linha, int coluna, const QString &legenda, QWidget *w, int extensao = 1) {
        l->addWidget(kit::legenda(this, legenda), linha, coluna);
        l->addWidget(w, linha, coluna + 1, 1, extensao);
    };
    LBLcCTA->setFrameShape(QFrame::Box);
    LBLcCTA->setMinimumWidth(60);
    par(0, 0, QStringLiteral("cCTA"), LBLcCTA);
    par(0, 2, QStringLiteral("NOME DA CONTA "), LBLCONTA);
    par(1, 0, QStringLiteral(" ABERTURA:"), MSKABERTURABANCARIA);
    par(1, 2, QStringLiteral(" TIPO CONTA:"), LBLTIPO_CONTA);
    par(2, 2, QStringLiteral("ESPECIE CONTA:"), LBLESPECIE_CONTA);
    par(3, 0, QStringLiteral("BANCO:"), LBLFANTASIA_BANCO);
    // Two labels share the single value cell at row 3, column 3. The par helper places one widget
    // per cell, so this pair is added by hand as a nested layout.
    auto *instituicao = new QHBoxLayout;
    instituicao->addWidget(LBLNOME_BANCO, 1);
    instituicao->addWidget(LBLNR_BCO);
    l->addWidget(kit::legenda(this, QStringLiteral("INSTITUIÇÃO FINANCEIRA:")), 3, 2);
    l->addLayout(instituicao, 3, 3);
    par(4, 0, QStringLiteral("AGENCIA.:"), LBLAGENCIA);
    par(4, 2, QStringLiteral("FONE:"), LBLTELAGENCIA);
    par(5, 0, QStringLiteral("GERENTE:"), LBLGERENTE);
    // The extent of 3 makes the address run over columns 1 to 3, up to the right edge of the
    // second pair.
    par(6, 0, QStringLiteral("ENDEREÇO:"), LBLENDERECO_AGENCIA, 3);

    auto *m = new QGridLayout(FRAMOEDA);
    m->addWidget(kit::legenda(this, QStringLiteral("MOEDA:")), 0, 0);
    if (CMBMOEDA) {
        // Its text is the holder account's currency; it offers no list.
        CMBMOEDA->setEditable(true);
        // The combo has a line edit only once it is editable, so setEditable must come first or
        // lineEdit() returns null. Being editable also lets it show a text that is not in its
        // list, while read-only keeps the user from changing that text.
        CMBMOEDA->lineEdit()->setReadOnly(true);
        CMBMOEDA->setInsertPolicy(QComboBox::NoInsert);
        m->addWidget(CMBMOEDA, 0, 1);
    } else {
        m->addWidget(LBLMOEDA_ORIGINAL, 0, 1);
    }
    m->addWidget(kit::legenda(this, QStringLiteral("TIPO DE MOEDA:")), 1, 0);
    m->addWidget(LBLTPMOEDA, 1, 1);
    m->addWidget(kit::legenda(this, QStringLiteral("SIGLA :")), 2, 0);
    m->addWidget(LBLSIGLA, 2, 1);
    m->setColumnStretch(1, 1);
    auto *st = new QHBoxLayout(FRASTATUS);
    st->addWidget(LBLSTATUS, 1);
    st->addWidget(LBLSPS);
    l->addWidget(FRAMOEDA, 7, 0, 1, 2);
    l->addWidget(FRASTATUS, 7, 2, 1, 2);
    l->setColumnStretch(3, 1);
    l->setRowStretch(8, 1);
    for (QLabel *r : {LBLCONTA, LBLTIPO_CONTA, LBLESPECIE_CONTA, LBLFANTASIA_BANCO, LBLNOME_BANCO, LBLNR_BCO, LBLAGENCIA,
                      LBLTELAGENCIA, LBLGERENTE, LBLENDERECO_AGENCIA, LBLTPMOEDA, LBLSIGLA, LBLSTATUS, LBLSPS})
        kit::selecionavel(r);
    // Kept out of the loop above because this label is null in the receivables variant.
    if (LBLMOEDA_ORIGINAL)
        kit::selecionavel(LBLMOEDA_ORIGINAL);
    auto *pagina = new QWidget(TABGERAL);
    (new QVBoxLayout(pagina))->addWidget(FRABANCARIA);
    TABGERAL->addTab(pagina, QStringLiteral("Conta Corrente"));
}

// Lays out the holder tab with up to three caption and value pairs per row, in six columns. Unlike
// the helper in montarConta, par takes a finished caption label here, because LBLMOSTRACPF and
// LBLMOSTRARG are members that code outside this method can reach.
void FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::montarTitular()
{
    auto *l = new QGridLayout(FRARAZAOSOCIAL);
    QFont alto = LBLRAZAOSOCIAL->font();
    alto.setPointSize(alto.pointSize() + 3);
    alto.setBold(true);
    LBLTIPORAZAO->setFont(alto);
    LBLRAZAOSOCIAL->setFont(alto);
    LBLRAZAOSOCIAL->setWordWrap(true);
    l->addWidget(LBLTIPORAZAO, 0, 0);
    l->addWidget(LBLRAZAOSOCIAL, 0, 1, 1, 5);
    auto par = [&](int linha, int coluna, QLabel *legenda, QLabel *valor, int extensao = 1) {
        l->addWidget(legenda, linha, coluna);
        l->addWidget(valor, linha, coluna + 1, 1, extensao);
        kit::selecionavel(valor);
    };
    par(1, 0, kit::legenda(this, QStringLiteral("ENDEREÇO")), LBLENDERECO);
    par(1, 2, kit::legenda(this, QStringLiteral("NUMERO")), LBLNUMERO);
    par(1, 4, kit::legenda(this, QStringLiteral("COMPL.")), LBLCOMPLEMENTO);
    par(2, 0, kit::legenda(this, QStringLiteral("CIDADE")), LBLCIDADE);
    par(2, 2, kit::legenda(this, QStringLiteral("UF :")), LBLUFDESTINO);
    par(3, 0, kit::legenda(this, QStringLiteral("CEP :")), LBLCEP);
    par(4, 0, kit::legenda(this, QStringLiteral("BAIRRO")), LBLBAIRRO, 3);
    par(5, 0, LBLMOSTRACPF, LBLCNPJCPF, 3);
    par(6, 0, LBLMOSTRARG, LBLIERG, 3);
    par(7, 0, kit::legenda(this, QStringLiteral("EMAIL")), LBLEMAIL, 3);
    par(8, 0, kit::legenda(this, QStringLiteral("DDD:")), LBLddd);
    par(8, 2, kit::legenda(this, QStringLiteral("TELEFONE:")), LBLTELEFONE);
    // The value columns 1, 3 and 5 share the spare width 3:1:1, so of 500 extra pixels the first
    // gets 300 and the others 100 each.
    l->setColumnStretch(1, 3);
    l->setColumnStretch(3, 1);
    l->setColumnStretch(5, 1);
    l->setRowStretch(9, 1);
    auto *pagina = new QWidget(TABGERAL);
    (new QVBoxLayout(pagina))->addWidget(FRARAZAOSOCIAL);
    TABGERAL->addTab(pagina, QStringLiteral("Titular"));
}

// Gives each card box of the variant a key filter, a validator and, where there is a next field,
// an Enter action. It also connects the search box and the opening date.
void FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::ligarTeclas()
{
    connect(FRAGRID, &ui::QuadroBusca::enterPressionado, this, [this] {
        guardar(d().pesquisa.numero, QString::fromLatin1(d().pesquisa.nome), [this] { TXTPESQUISA_KeyPress(); });
    });

    // Whole numbers take digits; rates also one decimal comma. A pasted text obeys
    // the same rule as a typed one.
    static const QRegularExpression digitos(QStringLiteral("[0-9]*"));
    // The validator matches the whole text, so "12,5", ",5" and "12," pass, while "1,2,3" and
    // "1.5" do not. An empty box passes too, so a required field has to be checked elsewhere.
    static const QRegularExpression decimal(QStringLiteral("[0-9]*,?[0-9]*"));
    struct Regra {
        QLineEdit *caixa;
        bool virgula;
        QWidget *proximo; // where Enter goes; null: nowhere
        // The number and name are the error tag passed to guardar when Enter moves the focus.
        int numero;
        const char *nome;
    };
    // The boxes named in a table must exist in its variant, since the loop below uses them without
    // a null check. Enter follows proximo and not the rows on screen: in the receivables table
    // TXTNR_MAXPARC leads to TXTTX_CREDITO, then through the credit term, the debit rate, the
    // debit term and the terminal number.
    QList<Regra> regras;
    if (despesa(variante))
        regras = {{TXTCARTAO_CREDITO, false, CMBADMINISTRADORA, 23, "TXTCARTAO_CREDITO_KeyPress"},
                  {TXTDIA, false, TXTDIAB, 24, "TXTDIA_KeyPress "},
                  {TXTDIAB, false, TXTLIMITE_CREDITO, 25, "TXTDIAB_KeyPress "},
                  {TXTLIMITE_CREDITO, false, TXTTXJR_ROT, 35, "TXTLIMITE_CREDITO_KeyPress "},
                  {TXTTXJR_ROT, true, TXTPPGTO, 38, "TXTTXJR_ROT_KeyPress "},
                  {TXTPPGTO, false, nullptr, 14, "TXTPPGTO_KeyPress "}};
    else
        regras = {{TXTCONTA_CARTAO, false, CMBADMINISTRADORA, 25, "TXTPESQUISA_KeyPress"},
                  {TXTTX_FIN, true, TXTNR_MAXPARC, 44, "TXTTX_FIN_KeyPress "},
                  {TXTTX_CREDITO, true, TXTPRAZO_CREDITO, 42, "TXTTX_CREDITO_KeyPress"},
                  {TXTPRAZO_CREDITO, false, TXTTX_DEBITO, 37, "TXTPRAZO_CREDITO_KeyPress"},
                  {TXTTX_DEBITO, true, TXTPRAZO_DEBITO, 43, "TXTTX_DEBITO_KeyPress"},
                  {TXTPRAZO_DEBITO, false, TXTNR_MAQUINA, 38, "TXTPRAZO_DEBITO_KeyPress"},
                  {TXTNR_MAQUINA, false, TXTNR_MAXPARC, 26, "TXTNR_MAQUINA_KeyPress"},
                  {TXTNR_MAXPARC, false, TXTTX_CREDITO, 27, "TXTNR_MAXPARC_KeyPress"}};
    for (const Regra &r : regras) {
        if (r.virgula) {
            ui::instalarFiltroValor(r.caixa);
            r.caixa->setValidator(new QRegularExpressionValidator(decimal, r.caixa));
        } else {
            // The key filter holds back typed characters, and the validator also covers pasted
            // ones. With the digits pattern, a limit loaded as "1500,50" would stay stuck:
            // deleting the last character gives "1500,5", which still fails, so the box would
            // refuse the edit. In the receivables variant TXTLIMITE_CREDITO is null and matches no
            // box.
            ui::filtros::somenteDigitos(r.caixa);
            // The credit limit is typed in whole units, but one stored with cents
            // must stay editable.
            r.caixa->setValidator(
                new QRegularExpressionValidator(r.caixa == TXTLIMITE_CREDITO ? decimal : digitos, r.caixa));
        }
        if (r.proximo)
            ui::filtros::enterExecuta(r.caixa, [this, r] {
                // The rule is captured by copy because the list is gone by the time a key is
                // pressed. The tab focus reason makes a line edit select its whole text, so typing
                // replaces the old value.
                guardar(r.numero, QString::fromLatin1(r.nome), [r] { r.proximo->setFocus(Qt::TabFocusReason); });
            });
    }

    // Enter goes to the currency list where the variant has one; otherwise it moves on in the
    // window's tab order.
    ui::filtros::enterExecuta(MSKABERTURABANCARIA, [this] {
        guardar(d().aberturaTecla.numero, QString::fromLatin1(d().aberturaTecla.nome), [this] {
            if (CMBMOEDA)
                CMBMOEDA->setFocus(Qt::TabFocusReason);
            else
                focusNextChild();
        });
    });
    // Without this registration, eventFilter would not see the box losing focus and the date would
    // not be checked.
    MSKABERTURABANCARIA->installEventFilter(this);
}

// Watches for the opening date losing focus. The type test must stand before saiuDaCaixa, which
// casts the event to a focus event. The event is passed on to the base class in either case, and
// the check runs before the box handles the event itself.
bool FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::eventFilter(QObject *alvo, QEvent *e)
{
    if (alvo == MSKABERTURABANCARIA && e->type() == QEvent::FocusOut && saiuDaCaixa(e))
        guardar(d().aberturaSaida.numero, QString::fromLatin1(d().aberturaSaida.nome),
                [this] { MSKABERTURABANCARIA_LostFocus(); });
    return ui::Tela::eventFilter(alvo, e);
}

// An empty date is accepted, as is one that CONSISTIR_DATA_PASSADA approves against the session's
// date. Any other is cleared and the focus put back. Since the box is empty by then, the user can
// leave it at the next attempt and is not held in it.
void FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::MSKABERTURABANCARIA_LostFocus()
{
    if (MSKABERTURABANCARIA->vazia() || ui::CONSISTIR_DATA_PASSADA(MSKABERTURABANCARIA->texto(), sessao().data))
        return;
    MSKABERTURABANCARIA->clear();
    MSKABERTURABANCARIA->setFocus();
}

// A spontaneous show event comes from the window system, for instance when a minimised window is
// restored. Skipping it leaves a window the user has moved where it is. The move comes after the
// base class's handling, so this position is the one that stands.
void FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::showEvent(QShowEvent *e)
{
    ui::Tela::showEvent(e);
    // The card screens open at the top left corner of the desktop.
    if (!e->spontaneous())
        move(ui::areaDisponivel(this).topLeft());
}

void FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::BTAJUDA_Click()
{
    // Nothing of this screen is handed to the help window: it names the area
    // of the last title handed over, as from the main menu.
    ui::abrirAjudaSemTitulo(sessao(), this);
}

namespace {

// Shared by both entry points. INICIAR_TELA is a separate step after construction, when the
// overrides of this class can be reached by virtual calls. WA_DeleteOnClose makes the window
// delete itself when it closes, so the pointer must not be kept or used after abrirModal.
void abrir(VarianteCartao v, const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMCADASTRO_CARTAOCREDITO(v, sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace

// This function and the next are the entry points for callers. They differ in the variant alone,
// which stays the same for the life of the window.
void abrirFinanceiroFrmCadastroDespesaCartaoCredito(const db::Sessao &sessao, QWidget *pai)
{
    abrir(VarianteCartao::Despesa, sessao, pai);
}

void abrirFinanceiroFrmCadastroReceitaCartaoCredito(const db::Sessao &sessao, QWidget *pai)
{
    abrir(VarianteCartao::Receita, sessao, pai);
}

} // namespace arv::cadastros
