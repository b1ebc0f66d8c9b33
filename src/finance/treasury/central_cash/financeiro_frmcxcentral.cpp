/*
 * Runs the central vault screen: looking at a vault's balances and items, withdrawing from it to a
 * bank account or an internal cash account, and bringing money in from a current account. The
 * action in CMBSEL becomes the mode in LBLPROCESSO, which decides the lists filled and the frames
 * shown. A vault must be chosen before a type, and the type opens its entry frame or query
 * options. The ledger functions read and write; this code gathers input, checks it in CONSISTE and
 * hands it over in salvar. The balances and the invoice of the clicked row are kept in members
 * between events.
 */
#include "finance/treasury/central_cash/financeiro_frmcxcentral.h"

#include "core/db/falha_passo.h"
#include "core/db/relogio.h"
#include "core/text/datas.h"
#include "core/ui/ajuda.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/validacao.h"
#include "finance/ledger/caixa_central_dados.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace arv::tesouraria {

using texto::Dinheiro;
using ui::nomeado;
namespace kit = ui::kit;

namespace {

constexpr qint32 kForm = 53;

// Procedure numbers of the screen's error tags; the buttons keep the numbers of the
// screen's own template, several shared with other procedures.
namespace proc {
constexpr int BtLocal_Click = 3;
constexpr int BTSAIR_Click = 4;
constexpr int BTSALVAR_Click = 5;
constexpr int BTCANCELAR_Click = 7;
constexpr int CMBOPCAO_Click = 10;
constexpr int CMBCTAINTER_Click = 22;
constexpr int CMBCXCENTRAL_Click = 23;
constexpr int CARREGAR_GRIDSANGRIA = 27;
constexpr int AJUSTAR_GRIDSANGRIA = 28;
constexpr int CMBOPERACAO_Click = 29;
constexpr int CMBOPERACAO1_Click = 30;
constexpr int CMBOPSEL_Click = 31;
constexpr int CMBTIPO_Click = 33;
constexpr int CARREGAR_GRIDCONSULTA = 40;
constexpr int CARREGAR_GRIDMOVIMENTO = 42;
constexpr int AJUSTAR_GRIDCOFRE = 43;
constexpr int AJUSTAR_GRIDMOVIMENTO = 44;
constexpr int MOSTRAR_VALORES = 46;
constexpr int GRIDMOVIMENTO_Click = 47;
constexpr int btajuda_Click = 49;
constexpr int CMBDATA_Click = 50;
} // namespace proc
// CONSISTE recognises an unfilled date by comparing the box's text with this exact string, so it
// has to stay equal to what an empty full-date mask yields.
const QString kDataVazia = QStringLiteral("__/__/____");
const QString kSemMovimento = QStringLiteral("NAO HA MOVIMENTO");

// Turns the char16_t constants of the ledger and of the tables below into a QString; the text must
// end in a null character, since no length is passed.
QString s(const char16_t *t)
{
    return QString::fromUtf16(t);
}

// A balance: a panel, amounts to the right; its width is the font's (montar).
constexpr kit::Rotulo kSaldo{.moldura = kit::Moldura::Painel, .alinhamento = Qt::AlignRight | Qt::AlignVCenter};

// A typed amount, to the cent; nullopt when the box holds no amount.
std::optional<Dinheiro> lerValor(const QLineEdit *caixa)
{
    const auto v = Dinheiro::doBrasil(caixa->text().trimmed(), texto::Arredondamento::MetadeParaCima);
    // Zero and negative amounts count as no amount: "0,00" parses well but returns nullopt, so
    // CONSISTE reports it exactly as it reports an empty box.
    if (!v || *v <= Dinheiro())
        return std::nullopt;
    return v;
}

// Selects by exact text. A text that is not in the list gives index -1 from findText, which leaves
// the list with nothing chosen instead of keeping the former choice.
void escolherTexto(QComboBox *c, const QString &texto)
{
    c->setCurrentIndex(c->findText(texto));
}

// Replaces the items and leaves nothing chosen. Qt selects the first item when items enter an
// empty list, so without the final -1 a refilled list would look as if the user had already picked
// its first entry.
void preencher(QComboBox *c, const QStringList &itens)
{
    c->clear();
    c->addItems(itens);
    c->setCurrentIndex(-1);
}

// A warning box titled "ATENÇÃO" that has told the user; the focus goes to the control.
ui::Inconsistencia alerta(QWidget *pai, const QString &texto, QWidget *controle)
{
    // The message is shown here, before the return, so the result carries just the control for the
    // focus and no text. The control may be null when no box should take the focus.
    ui::Mensagens::atual().mostrar(pai, texto, QStringLiteral("ATENÇÃO"), ui::Mensagens::Icone::Alerta,
                                   ui::Mensagens::Botoes::Ok);
    return ui::Inconsistencia::jaMostrada(controle);
}

} // namespace

// The initialisers create the named widgets as children of the screen, which therefore owns them.
// montar then places them in the layouts of their frames, and Qt moves each one to the frame that
// holds its layout. Nothing is loaded here: the data comes later, through the mode methods and the
// selector handlers.
FINANCEIRO_FRMCXCENTRAL::FINANCEIRO_FRMCXCENTRAL(const db::Sessao &sessao, QWidget *pai)
    : ui::Tela(u'F', kForm, sessao, pai),
      FRAOPCAO(kit::quadro(this, "FRAOPCAO", QStringLiteral("SELECIONE A OPÇAO"))),
      LBLAJUDA(kit::rotulo(this, "LBLAJUDA")),
      TABGERAL(nomeado(new QWidget(this), "TABGERAL")),
      FRACOFRE(kit::quadro(this, "FRACOFRE")),
      CMBCXCENTRAL(kit::lista(this, "CMBCXCENTRAL")),
      FRASALDO(kit::quadro(this, "FRASALDO", QStringLiteral("SALDO ATUAL DO CAIXA"))),
      LBLSALDOATUAL(kit::legenda(this, QStringLiteral("0,00"), "LBLSALDOATUAL", kSaldo)),
      LBLDINHEIRO(kit::legenda(this, QStringLiteral("0,00"), "LBLDINHEIRO", kSaldo)),
      LBLCHEQUE(kit::legenda(this, QStringLiteral("0,00"), "LBLCHEQUE", kSaldo)),
      LBLCARTAO(kit::legenda(this, QStringLiteral("0,00"), "LBLCARTAO", kSaldo)),
      LBLVALE(kit::legenda(this, QStringLiteral("0,00"), "LBLVALE", kSaldo)),
      FRAOPCAO1(kit::quadro(this, "FRAOPCAO1")),
      CMBTIPO(kit::lista(this, "CMBTIPO")),
      CMBOPCAO(kit::lista(this, "CMBOPCAO")),
      CMBOPSEL(kit::lista(this, "CMBOPSEL")),
      TXTNR(kit::caixa(this, "TXTNR")),
      FRAFILTRODATA(kit::quadro(this, "FRAFILTRODATA", QStringLiteral("DATA DA CONSULTA"))),
      CMBDATA(kit::lista(this, "CMBDATA")),
      MSKDATA(kit::caixaMascara(this, "MSKDATA")),
      MSKDATAINICIO(kit::caixaMascara(this, "MSKDATAINICIO")),
      MSKDATAFIM(kit::caixaMascara(this, "MSKDATAFIM")),
      LBLDATA(kit::rotulo(this, "LBLDATA")),
      LBLHORA(kit::rotulo(this, "LBLHORA")),
      LBLINICIO(kit::legenda(this, QStringLiteral("INICIO"), "LBLINICIO")),
      LBLFIM(kit::legenda(this, QStringLiteral("FIM"), "LBLFIM")),
      FRASAQUE(kit::quadro(this, "FRASAQUE", QStringLiteral("INFORME O VALOR DO SAQUE"))),
      TXTVALORSAQUE(kit::caixa(this, "TXTVALORSAQUE")),
      CMBCCORRENTE(kit::lista(this, "CMBCCORRENTE")),
      MSKDATASAQUE(kit::caixaMascara(this, "MSKDATASAQUE")),
      FRACHEQUE(kit::quadro(this, "FRACHEQUE", QStringLiteral("INFORME O NR CHEQUE"))),
      TXTNRCHEQUE(kit::caixa(this, "TXTNRCHEQUE")),
      FRATRANSFCAIXA(
          kit::quadro(this, "FRATRANSFCAIXA", QStringLiteral("INFORME O VALOR PARA TRANSFERENCIA"))),
      CMBOPERACAO(kit::lista(this, "CMBOPERACAO")),
      CMBCTAINTER(kit::lista(this, "CMBCTAINTER")),
      TXTVLTRANSF(kit::caixa(this, "TXTVLTRANSF")),
      MSKDATATRCX(kit::caixaMascara(this, "MSKDATATRCX")),
      LBLNROP(kit::rotulo(this, "LBLNROP")),
      FRAGERENTE(kit::quadro(this, "FRAGERENTE", QStringLiteral("INFORME O VALOR DA RETIRADA"))),
      CMBOPERACAO1(kit::lista(this, "CMBOPERACAO1")),
      TXTDOCUMENTO(kit::caixa(this, "TXTDOCUMENTO")),
      TXTVLSAQUE(kit::caixa(this, "TXTVLSAQUE")),
      LBLDATASAQUE(kit::rotulo(this, "LBLDATASAQUE")),
      FRADADOS(kit::quadro(this, "FRADADOS", QStringLiteral("INFORME O VALOR DE DEPOSITO"))),
      TxtVlPago(kit::caixa(this, "TxtVlPago")),
      CMBCONTA(kit::lista(this, "CMBCONTA")),
      MSKDATAPAGO(kit::caixaMascara(this, "MSKDATAPAGO")),
      FRACONFERENCIA(kit::quadro(this, "FRACONFERENCIA", QStringLiteral("DADOS DO CAIXA"))),
      TXTDINHEIRO(kit::caixa(this, "TXTDINHEIRO")),
      TXTCHEQUE(kit::caixa(this, "TXTCHEQUE")),
      TXTCARTAO(kit::caixa(this, "TXTCARTAO")),
      TXTVALE(kit::caixa(this, "TXTVALE")),
      FRADADOSCOFRE(kit::quadro(this, "FRADADOSCOFRE", QStringLiteral("DADOS DO COFRE"))),
      GRIDMOVIMENTO(nomeado(new ui::Grade(this), "GRIDMOVIMENTO")),
      GRIDCOFRE(nomeado(new ui::Grade(this), "GRIDCOFRE")),
      BtLocal(kit::botao(this, "BtLocal", QStringLiteral("&Localizar")))
{
    // The four stock buttons are handled through the base class, so their error tags are replaced
    // by this screen's own numbers and names. The names are passed as literal text, trailing space
    // included, and do not follow a renamed method.
    renomearProcedimento(ui::proc::BTAJUDA_Click, etiqueta(proc::btajuda_Click), QStringLiteral("btajuda_Click "));
    renomearProcedimento(ui::proc::BtCancelar_Click, etiqueta(proc::BTCANCELAR_Click), QStringLiteral("BTCANCELAR_Click"));
    renomearProcedimento(ui::proc::BTSAIR_Click, etiqueta(proc::BTSAIR_Click), QStringLiteral("BTSAIR_Click"));
    renomearProcedimento(ui::proc::BTSALVAR_Click, etiqueta(proc::BTSALVAR_Click), QStringLiteral("BTSALVAR_Click"));
    setWindowTitle(QStringLiteral("CAIXA CENTRAL"));
    // At the screen's top left corner, 12000 by 9000 twips; a view that needs more
    // grows it when shown.
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
    move(0, 0);
    montar();
    ligarEventos();
}

FINANCEIRO_FRMCXCENTRAL::~FINANCEIRO_FRMCXCENTRAL() = default;

// Builds the inner layout of each frame and stacks the frames in TABGERAL. Which of them are seen
// is not settled here: MOSTRAR_OBJETOS hides them on a mode change, and the selector handlers
// bring back the ones a choice needs.
void FINANCEIRO_FRMCXCENTRAL::montar()
{
    // CMBSEL starts in the base screen's action row. It has to leave that layout before it goes
    // into FRAOPCAO, which then takes the first place in the row, with the help text beside it
    // absorbing the spare width.
    linhaAcao()->removeWidget(CMBSEL);
    auto *opcao = new QHBoxLayout(FRAOPCAO);
    opcao->addWidget(CMBSEL);
    linhaAcao()->insertWidget(0, FRAOPCAO);
    linhaAcao()->insertWidget(1, LBLAJUDA, 1);
    LBLAJUDA->setWordWrap(true);
    QFont negrito = LBLAJUDA->font();
    negrito.setBold(true);
    LBLAJUDA->setFont(negrito);

    // Vault, balances and selectors.
    auto *saldo = new QGridLayout(FRASALDO);
    const std::pair<const char16_t *, QLabel *> saldos[] = {{u"SALDO ATUAL", LBLSALDOATUAL},
                                                            {u"DINHEIRO", LBLDINHEIRO},
                                                            {u"CHEQUE", LBLCHEQUE},
                                                            {u"CARTAO", LBLCARTAO},
                                                            {u"VALES", LBLVALE}};
    int coluna = 0;
    for (const auto &[legenda, rotuloValor] : saldos) {
        // The column moves on after the amount is placed, so a caption in row 0 and its amount in
        // row 1 share a column: DINHEIRO and LBLDINHEIRO both land in column 1, VALES and LBLVALE
        // in column 4.
        saldo->addWidget(kit::legenda(FRASALDO, s(legenda)), 0, coluna);
        // Room for millions.
        rotuloValor->setMinimumWidth(rotuloValor->fontMetrics().horizontalAdvance(QStringLiteral("9.999.999,99")) + 12);
        saldo->addWidget(rotuloValor, 1, coluna++);
    }
    auto *sel = new QHBoxLayout(FRAOPCAO1);
    sel->addWidget(CMBTIPO);
    sel->addWidget(CMBOPCAO);
    sel->addWidget(CMBOPSEL);
    sel->addWidget(TXTNR);
    sel->addStretch(1);
    for (QComboBox *c :
         {CMBCXCENTRAL, CMBTIPO, CMBOPCAO, CMBOPSEL, CMBCCORRENTE, CMBCTAINTER, CMBCONTA, CMBOPERACAO, CMBOPERACAO1})
        c->setMinimumContentsLength(20);
    CMBTIPO->setMinimumContentsLength(24);
    // The vault beside its balances, the selectors on a row of their own below: the
    // three lists of the pick-ups beside the five balances would pass a 1024 monitor.
    auto *cofre = new QGridLayout(FRACOFRE);
    auto *linhaCofre = new QHBoxLayout;
    linhaCofre->addWidget(kit::legenda(FRACOFRE, QStringLiteral("COFRE")));
    linhaCofre->addWidget(CMBCXCENTRAL);
    linhaCofre->addStretch(1);
    cofre->addLayout(linhaCofre, 0, 0);
    cofre->addWidget(FRASALDO, 0, 1);
    cofre->addWidget(FRAOPCAO1, 1, 0, 1, 2);
    cofre->setColumnStretch(1, 1);

    auto *data = new QHBoxLayout(FRAFILTRODATA);
    data->addWidget(CMBDATA);
    data->addWidget(MSKDATA);
    data->addWidget(LBLINICIO);
    data->addWidget(MSKDATAINICIO);
    data->addWidget(LBLFIM);
    data->addWidget(MSKDATAFIM);
    data->addWidget(BtLocal);
    data->addStretch(1);
    data->addWidget(LBLDATA);
    data->addWidget(LBLHORA);
    CMBDATA->setMinimumContentsLength(14);

    auto *fs = new QGridLayout(FRASAQUE);
    fs->addWidget(kit::legenda(FRASAQUE, QStringLiteral("VALOR SAQUE")), 0, 0);
    fs->addWidget(TXTVALORSAQUE, 0, 1);
    fs->addWidget(kit::legenda(FRASAQUE, QStringLiteral("C.CORRENTE")), 1, 0);
    fs->addWidget(CMBCCORRENTE, 1, 1);
    fs->addWidget(kit::legenda(FRASAQUE, QStringLiteral("DATA SAQUE")), 2, 0);
    fs->addWidget(MSKDATASAQUE, 2, 1);
    auto *fc = new QHBoxLayout(FRACHEQUE);
    fc->addWidget(kit::legenda(FRACHEQUE, QStringLiteral("NUMERO CHEQUE")));
    fc->addWidget(TXTNRCHEQUE);
    // The cheque number sits in a frame of its own, beside the three rows of the withdrawal, so
    // CMBTIPO_Click can show or hide caption and box together.
    fs->addWidget(FRACHEQUE, 0, 2, 3, 1);
    // Column 3 holds no widget. Giving it the stretch makes it take the spare width, so the boxes
    // stay together at the left; the other entry frames do the same with their first unused
    // column.
    fs->setColumnStretch(3, 1);

    auto *ft = new QGridLayout(FRATRANSFCAIXA);
    ft->addWidget(kit::legenda(FRATRANSFCAIXA, QStringLiteral("OPERAÇÃO")), 0, 0);
    ft->addWidget(CMBOPERACAO, 0, 1);
    ft->addWidget(kit::legenda(FRATRANSFCAIXA, QStringLiteral("CONTA INTERNA")), 1, 0);
    ft->addWidget(CMBCTAINTER, 1, 1);
    // Beside the account list, because it shows the number of the open session of the account
    // chosen there.
    ft->addWidget(LBLNROP, 1, 2);
    ft->addWidget(kit::legenda(FRATRANSFCAIXA, QStringLiteral("VALOR TRANSFERENCIA")), 2, 0);
    ft->addWidget(TXTVLTRANSF, 2, 1);
    ft->addWidget(kit::legenda(FRATRANSFCAIXA, QStringLiteral("DATA TRANSFERENCIA")), 3, 0);
    ft->addWidget(MSKDATATRCX, 3, 1);
    ft->setColumnStretch(3, 1);

    auto *fg = new QGridLayout(FRAGERENTE);
    fg->addWidget(kit::legenda(FRAGERENTE, QStringLiteral("OPERAÇÃO")), 0, 0);
    fg->addWidget(CMBOPERACAO1, 0, 1);
    fg->addWidget(kit::legenda(FRAGERENTE, QStringLiteral("INFORMAÇOES SOBRE O SAQUE")), 1, 0);
    fg->addWidget(TXTDOCUMENTO, 1, 1, 1, 3);
    fg->addWidget(kit::legenda(FRAGERENTE, QStringLiteral("VALOR SAQUE")), 2, 0);
    fg->addWidget(TXTVLSAQUE, 2, 1);
    fg->addWidget(kit::legenda(FRAGERENTE, QStringLiteral("DATA DO SAQUE")), 2, 2);
    fg->addWidget(LBLDATASAQUE, 2, 3);
    fg->setColumnStretch(4, 1);
    TXTDOCUMENTO->setMaxLength(60);

    auto *fd = new QGridLayout(FRADADOS);
    fd->addWidget(kit::legenda(FRADADOS, QStringLiteral("VALOR DEPOSITO")), 0, 0);
    fd->addWidget(TxtVlPago, 0, 1);
    fd->addWidget(kit::legenda(FRADADOS, QStringLiteral("C.CORRENTE")), 1, 0);
    fd->addWidget(CMBCONTA, 1, 1);
    fd->addWidget(kit::legenda(FRADADOS, QStringLiteral("DATA DEPOSITO")), 2, 0);
    fd->addWidget(MSKDATAPAGO, 2, 1);
    fd->setColumnStretch(2, 1);

    auto *fco = new QGridLayout(FRACONFERENCIA);
    fco->addWidget(kit::legenda(FRACONFERENCIA, QStringLiteral("SALDO ANTERIOR")), 0, 1);
    fco->addWidget(kit::legenda(FRACONFERENCIA, QStringLiteral("SALDO ATUAL")), 0, 2);
    fco->addWidget(kit::legenda(FRACONFERENCIA, QStringLiteral("SALDO ACERTO")), 0, 3);
    // Per kind of money: the previous balance, the counted amount and the settled
    // balance; the check's figures are laid out only, nothing fills them.
    struct Contado {
        const char16_t *legenda;
        // Object name of the label built for this cell. The label is stored in no variable, so
        // this name is what identifies it among the frame's children.
        const char *anterior;
        QLineEdit *caixa;
        const char *acerto;
    };
    const Contado contados[] = {{u"DINHEIRO", "LBLDHANTERIOR", TXTDINHEIRO, "LBLDHACERTO"},
                                {u"CHEQUE", "LBLCHANTERIOR", TXTCHEQUE, "LBLCHACERTO"},
                                {u"CARTAO ", "LBLCARTAOANTERIOR", TXTCARTAO, "LBLCARTAOACERTO"},
                                {u"VALES", "LBLVALEANTERIOR", TXTVALE, "LBLVALEACERTO"}};
    int linha = 1;
    // Rows start at 1, below the headings, and the counter moves on with the last cell of a row.
    // The four kinds of money fill rows 1 to 4, which leaves row 5 for the two totals after the
    // loop.
    for (const Contado &c : contados) {
        fco->addWidget(kit::legenda(FRACONFERENCIA, s(c.legenda)), linha, 0);
        fco->addWidget(kit::legenda(FRACONFERENCIA, QString(), c.anterior, kSaldo), linha, 1);
        fco->addWidget(c.caixa, linha, 2);
        fco->addWidget(kit::legenda(FRACONFERENCIA, QString(), c.acerto, kSaldo), linha++, 3);
        // The same length limit and key filter as the amount boxes of the other frames, set here
        // because the loop already goes through these four boxes.
        c.caixa->setMaxLength(ui::filtros::LARGURA_VALOR);
        ui::instalarFiltroValor(c.caixa);
    }
    fco->addWidget(kit::legenda(FRACONFERENCIA, QString(), "LBLSALDOANTERIOR", kSaldo), linha, 1);
    fco->addWidget(kit::legenda(FRACONFERENCIA, QString(), "LBLDIFERENCA", kSaldo), linha, 3);
    fco->setColumnStretch(4, 1);

    // The grid lives inside this frame, so showing or hiding FRADADOSCOFRE shows or hides the grid
    // with it; no handler has to treat GRIDMOVIMENTO apart.
    auto *fdc = new QVBoxLayout(FRADADOSCOFRE);
    fdc->addWidget(GRIDMOVIMENTO);

    // The frames share one column, and a hidden widget takes no room in a Qt layout, so the
    // visible ones close up under the vault frame. The two entries with stretch 1 hold the grids,
    // and whichever is visible takes the height left over.
    auto *area = new QVBoxLayout(TABGERAL);
    area->setContentsMargins(0, 0, 0, 0);
    area->addWidget(FRACOFRE);
    area->addWidget(FRAFILTRODATA);
    area->addWidget(FRASAQUE);
    area->addWidget(FRATRANSFCAIXA);
    area->addWidget(FRAGERENTE);
    area->addWidget(FRADADOS);
    area->addWidget(FRACONFERENCIA);
    area->addWidget(FRADADOSCOFRE, 1);
    area->addWidget(GRIDCOFRE, 1);
    // Without a grid in view the frames keep their own height.
    area->addStretch(0);

    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(TABGERAL, 1);
    // In a dialog, Qt lets Enter press an auto-default button. Turning that off keeps Enter typed
    // in a date box from starting a search.
    BtLocal->setAutoDefault(false);

    // These are the amounts that lerValor reads on save. The filter and the length limit work
    // while typing; whether the text is a usable amount is still decided in CONSISTE.
    for (QLineEdit *caixa : {TXTVALORSAQUE, TXTVLTRANSF, TxtVlPago, TXTVLSAQUE}) {
        caixa->setMaxLength(ui::filtros::LARGURA_VALOR);
        caixa->setAlignment(Qt::AlignRight);
        ui::instalarFiltroValor(caixa);
    }
    TXTNRCHEQUE->setMaxLength(20);
    ui::filtros::somenteDigitos(TXTNRCHEQUE);
    TXTNR->setMaxLength(9);
    ui::filtros::somenteDigitos(TXTNR);

    for (Botao b : {Botao::BTSALVAR, Botao::BtCancelar, Botao::BTAJUDA, Botao::BTSAIR})
        botao(b);
    botao(Botao::BTAJUDA)->setText(QStringLiteral("AJUDA"));
    botao(Botao::BTAJUDA)->setEnabled(ui::ajudaDisponivel());
    botao(Botao::BTSAIR)->setText(QStringLiteral("SAIR"));
    // This screen's own names for its stock buttons.
    botao(Botao::BTSALVAR)->setObjectName(QStringLiteral("BtSalvar"));
    botao(Botao::BtCancelar)->setObjectName(QStringLiteral("BTCANCELAR"));
    botao(Botao::BTAJUDA)->setObjectName(QStringLiteral("btajuda"));
}

// Ties each control to its handler together with the procedure number and name used to report a
// failure. The lists go through aoEscolher; the search button and the grid are connected directly
// and wrap their handlers in guardar.
void FINANCEIRO_FRMCXCENTRAL::ligarEventos()
{
    aoEscolher(CMBCXCENTRAL, proc::CMBCXCENTRAL_Click, "CMBCXCENTRAL_Click", [this] { CMBCXCENTRAL_Click(); });
    aoEscolher(CMBTIPO, proc::CMBTIPO_Click, "CMBTIPO_Click", [this] { CMBTIPO_Click(); });
    aoEscolher(CMBOPCAO, proc::CMBOPCAO_Click, "CmbOpcao_Click", [this] { CMBOPCAO_Click(); });
    aoEscolher(CMBOPSEL, proc::CMBOPSEL_Click, "CMBOPSEL_Click", [this] { CMBOPSEL_Click(); });
    aoEscolher(CMBCTAINTER, proc::CMBCTAINTER_Click, "CMBCTAINTER_Click", [this] { CMBCTAINTER_Click(); });
    aoEscolher(CMBOPERACAO, proc::CMBOPERACAO_Click, "CMBOPERACAO_Click", [this] { CMBOPERACAO_Click(); });
    aoEscolher(CMBOPERACAO1, proc::CMBOPERACAO1_Click, "CMBOPERACAO1_Click", [this] { CMBOPERACAO1_Click(); });
    aoEscolher(CMBDATA, proc::CMBDATA_Click, "CMBDATA_Click", [this] { CMBDATA_Click(); });
    connect(BtLocal, &QPushButton::clicked, this,
            [this] { guardar(proc::BtLocal_Click, QStringLiteral("BtLocal_Click"), [this] { BtLocal_Click(); }); });
    // The lambda takes none of the signal's arguments: GRIDMOVIMENTO_Click asks the grid for its
    // current row itself.
    connect(GRIDMOVIMENTO, &arv::ui::Grade::cellClicked, this,
            [this] { guardar(proc::GRIDMOVIMENTO_Click, QStringLiteral("GRIDMOVIMENTO_Click"), [this] { GRIDMOVIMENTO_Click(); }); });
}

// The action as the user reads it, accents and spaces included. It is not the mode: action "SAQUE
// CONTA" runs in mode "SAQUE" and "MANUTENÇÃO" in "MANUTENCAO", so a comparison must use the
// spelling of the value it tests.
QString FINANCEIRO_FRMCXCENTRAL::acao() const
{
    return CMBSEL->currentText();
}

// The chosen vault's name, which is what the ledger reads and writes receive to identify the
// vault. It is empty until one is chosen.
QString FINANCEIRO_FRMCXCENTRAL::cofre() const
{
    return CMBCXCENTRAL->currentText();
}

// ---- modes ----

QString FINANCEIRO_FRMCXCENTRAL::modoDoPasso(qint32)
{
    // The step number plays no part; the mode depends on the chosen action alone. The names
    // returned here are compared literally in CARREGAR_COMBO, MOSTRAR_OBJETOS, CONSISTE and
    // salvar, so a new or renamed mode has to be carried into those four.
    const QString a = acao();
    if (a == u"CONSULTA" || a == u"RETIRADA")
        return a;
    if (a == u"SAQUE CONTA")
        return QStringLiteral("SAQUE");
    if (a == u"MANUTENÇÃO")
        return QStringLiteral("MANUTENCAO");
    // No action chosen, or an unknown one, gives an empty mode.
    return QString();
}

// Clears the action and the query options, and leaves the vault alone so that it survives a
// restart. The entry boxes are not cleared here either: CMBTIPO_Click empties the amounts when it
// opens their frame, and CARREGAR_COMBO refills the type list for the new mode.
void FINANCEIRO_FRMCXCENTRAL::LIMPAR_CAMPOS()
{
    CMBSEL->setCurrentIndex(-1);
    CMBOPCAO->setCurrentIndex(-1);
    CMBOPSEL->setCurrentIndex(-1);
    TXTNR->clear();
}

// Fills the lists that the current mode needs. The literal texts are also the keys the handlers
// compare with, so changing an item here without its comparison leaves a choice that nothing
// reacts to.
void FINANCEIRO_FRMCXCENTRAL::CARREGAR_COMBO()
{
    // The two starting modes need no lists, and leaving here avoids reading the database before
    // the user has picked an action.
    if (LBLPROCESSO == ui::modo::INICIAR || LBLPROCESSO == ui::modo::SEL)
        return;
    // The vault, once chosen, stays for the screen's life.
    if (CMBCXCENTRAL->isEnabled())
        ui::PREENCHER_COMBO(CMBCXCENTRAL, QStringLiteral("FIN_CTACXACTRAL_CADCOFRE"), QStringLiteral("NOME_Cofre"));
    if (LBLPROCESSO == u"CONSULTA") {
        // The query offers the four actions again, the query itself still chosen.
        const QString escolhida = CMBSEL->currentText();
        // CMBTIPO_Click locks the action once a type is picked; loading the query mode opens it
        // again.
        CMBSEL->setEnabled(true);
        preencher(CMBSEL, {QStringLiteral("CONSULTA"), QStringLiteral("RETIRADA"), QStringLiteral("SAQUE CONTA"),
                           QStringLiteral("MANUTENÇÃO")});
        // preencher has just dropped the choice, so the text read beforehand is put back. With
        // "CONSULTA" chosen, the index goes to -1 during the refill and returns to 0 here.
        escolherTexto(CMBSEL, escolhida);
        preencher(CMBTIPO, {QStringLiteral("COFRE"), QStringLiteral("SANGRIAS"), QStringLiteral("SAIDAS"),
                            QStringLiteral("MOVIMENTO")});
    } else if (LBLPROCESSO == u"RETIRADA") {
        // The types come from the ledger's constants, since the chosen text goes unchanged into
        // RetiradaCofre::tipo and is compared with the same constants in CMBTIPO_Click and
        // CONSISTE.
        preencher(CMBTIPO, {s(kTransferencia), s(kDeposito)});
        for (QComboBox *c : {CMBOPERACAO, CMBOPERACAO1})
            preencher(c, {s(kDinheiro), s(kCheque), s(kCartao), s(kVale)});
        ui::PREENCHER_COMBO(CMBCTAINTER, QStringLiteral("FIN_CTACXA_CADCTACAIXA"), QStringLiteral("CONTA_INTERNA"));
        ui::PREENCHER_COMBO_CONTA(CMBCONTA);
    } else if (LBLPROCESSO == u"SAQUE") {
        // As with the withdrawals, the chosen text is handed unchanged to the writer. kSaqueCheque
        // also decides whether a cheque number is asked for.
        preencher(CMBTIPO, {s(kSaqueCartao), s(kSaqueCheque)});
        ui::PREENCHER_COMBO(CMBCCORRENTE, QStringLiteral("FIN_CTACC_CADASTRO"), QStringLiteral("CONTA_CORRENTE"));
    } else if (LBLPROCESSO == u"MANUTENCAO") {
        // The item is "SAIDA" here and "SAIDAS" in the query. CMBTIPO_Click tests each spelling
        // under its own action, so they are not interchangeable.
        preencher(CMBTIPO, {QStringLiteral("CONFERENCIA CAIXA"), QStringLiteral("MOVIMENTO"), QStringLiteral("SAIDA")});
    }
}

// Offers just the exit button in the start mode. Saving comes back in CMBTIPO_Click, once a type
// with an entry frame is chosen, and searching comes back with the date filter.
void FINANCEIRO_FRMCXCENTRAL::MOSTRAR_BOTOES()
{
    for (Botao b : {Botao::BTSAIR, Botao::BTSALVAR})
        botao(b)->hide();
    BtLocal->hide();
    if (LBLPROCESSO == ui::modo::INICIAR)
        botao(Botao::BTSAIR)->show();
}

// Hides the frames first and then shows what the mode needs, so nothing from the former mode stays
// in view. The entry frames remain hidden at the end, because they depend on a type that is still
// to be chosen.
void FINANCEIRO_FRMCXCENTRAL::MOSTRAR_OBJETOS()
{
    MOSTRAR_BOTOES();
    for (QWidget *w : std::initializer_list<QWidget *>{FRAOPCAO, CMBOPCAO, LBLAJUDA, TABGERAL, FRAFILTRODATA, FRASAQUE,
                                                       FRATRANSFCAIXA, FRAGERENTE, FRADADOS, FRACONFERENCIA,
                                                       FRADADOSCOFRE})
        w->hide();
    // A disabled vault list is the mark of a settled choice, because CMBCXCENTRAL_Click disables
    // it. A text in a list that is still enabled does not count as chosen.
    const bool comCofre = !CMBCXCENTRAL->isEnabled() && !cofre().isEmpty();
    if (LBLPROCESSO == ui::modo::INICIAR) {
        FRAOPCAO->show();
        CMBSEL->setEnabled(true);
        LBLAJUDA->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE UM CAIXA CENTRAL E SIGA AS INSTRUÇOES DA TELA DE AJUDA"));
        AJUSTAR_GRIDCOFRE();
        return;
    }
    // Any other mode stays with everything hidden.
    if (LBLPROCESSO != u"CONSULTA" && LBLPROCESSO != u"RETIRADA" && LBLPROCESSO != u"SAQUE"
        && LBLPROCESSO != u"MANUTENCAO")
        return;
    FRAOPCAO->show();
    TABGERAL->show();
    // Without a settled vault there are no balances to show, and the type list stays locked so
    // that no query or withdrawal starts with an empty vault name.
    FRASALDO->setVisible(comCofre);
    FRAOPCAO1->setEnabled(comCofre);
    CMBTIPO->show();
    CMBOPSEL->hide();
    TXTNR->hide();
    GRIDCOFRE->setVisible(LBLPROCESSO == u"CONSULTA" || LBLPROCESSO == u"RETIRADA");
    // The withdrawal gets a wider type list; this overrides the width set in montar each time one
    // of the four modes is shown.
    CMBTIPO->setMinimumContentsLength(LBLPROCESSO == u"RETIRADA" ? 24 : 20);
    if (comCofre)
        MOSTRAR_VALORES();
}

void FINANCEIRO_FRMCXCENTRAL::BTAJUDA_Click()
{
    // Nothing of this screen is handed to the help window: it names the area
    // of the last title handed over, as from the main menu.
    ui::abrirAjudaSemTitulo(sessao(), this);
}

// ---- selectors ----

void FINANCEIRO_FRMCXCENTRAL::CMBCXCENTRAL_Click()
{
    if (cofre().isEmpty())
        return;
    // The query grid comes with the vault in every action, the withdrawal's too.
    GRIDCOFRE->show();
    // Disabling the list does more than fix the choice: CARREGAR_COMBO reads it as a reason not to
    // reload the vaults, and MOSTRAR_OBJETOS as leave to show the balances. Enabling it again
    // elsewhere would undo both.
    CMBCXCENTRAL->setEnabled(false);
    FRAOPCAO->show();
    FRASALDO->show();
    FRAOPCAO1->setEnabled(true);
    MOSTRAR_VALORES();
}

// Opens what the chosen type needs under the current action. Controls left by an earlier type are
// hidden first, since the user may change the type several times without leaving the mode.
void FINANCEIRO_FRMCXCENTRAL::CMBTIPO_Click()
{
    const QString tipo = CMBTIPO->currentText();
    if (tipo.isEmpty())
        return;
    // The action is locked while a type is in use; otherwise the open frame could belong to one
    // action and CMBSEL name another.
    CMBSEL->setEnabled(false);
    for (QWidget *w : std::initializer_list<QWidget *>{CMBOPSEL, CMBOPCAO, TXTNR, FRAFILTRODATA, BtLocal})
        w->hide();
    // The proposed date is the session's date, not the clock's; carimbarConsulta, by contrast,
    // stamps a query with the current time.
    const QString hoje = texto::FORMATAR_DATA(sessao().data);
    const QString a = acao();
    if (a == u"CONSULTA") {
        CMBOPCAO->show();
        if (tipo == u"COFRE") {
            preencher(CMBOPCAO, {QStringLiteral("DISPONIVEL"), QStringLiteral("EXTRATO")});
        } else if (tipo == u"SANGRIAS") {
            QStringList contas = contasInternas();
            if (!contas.isEmpty())
                contas << QStringLiteral("TODOS");
            preencher(CMBOPCAO, contas);
        } else if (tipo == u"SAIDAS") {
            preencher(CMBOPCAO, {QStringLiteral("CAIXA"), QStringLiteral("GERENTE"), QStringLiteral("DIA"),
                                 QStringLiteral("TODAS")});
        } else if (tipo == u"MOVIMENTO") {
            preencher(CMBOPCAO, {QStringLiteral("EXTRATO"), QStringLiteral("DIA"), QStringLiteral("TODAS")});
        }
    } else if (a == u"RETIRADA") {
        // The query grid and the vault's items share the lower area. The items are wanted here, so
        // the query grid gives way to them.
        GRIDCOFRE->hide();
        botao(Botao::BTSALVAR)->show();
        FRADADOSCOFRE->show();
        FRAGERENTE->hide();
        FRATRANSFCAIXA->hide();
        FRADADOS->hide();
        // Forgets the invoice of a row clicked under the former type; otherwise a later transfer
        // could be saved with an invoice the user did not pick for it.
        mNR_FATURA_SEL.reset();
        if (tipo == QStringView(kDeposito)) {
            guardar(proc::CARREGAR_GRIDMOVIMENTO, QStringLiteral("CARREGAR_GRIDMOVIMENTO"), [this] { CARREGAR_GRIDMOVIMENTO(); });
            FRADADOS->show();
            MSKDATAPAGO->setText(hoje);
            CMBCONTA->setCurrentIndex(-1);
            TxtVlPago->clear();
            TxtVlPago->setFocus();
        } else if (tipo == QStringView(kTransferencia)) {
            // Cash is the starting kind. It has to be set before CMBOPERACAO_Click is called
            // below, because that handler returns at once on an empty kind and the grid is loaded
            // for the kind it finds.
            escolherTexto(CMBOPERACAO, s(kDinheiro));
            FRATRANSFCAIXA->show();
            MSKDATATRCX->setText(hoje);
            // The account and the session number are cleared together, as the number describes the
            // account that was chosen.
            CMBCTAINTER->setCurrentIndex(-1);
            LBLNROP->clear();
            TXTVLTRANSF->clear();
            // Choosing the kind of money in code runs its handler, as a user's choice does.
            guardar(proc::CMBOPERACAO_Click, QStringLiteral("CMBOPERACAO_Click"), [this] { CMBOPERACAO_Click(); });
            TXTVLTRANSF->setFocus();
        } else if (tipo == QStringView(kGerente)) {
            guardar(proc::CARREGAR_GRIDMOVIMENTO, QStringLiteral("CARREGAR_GRIDMOVIMENTO"), [this] { CARREGAR_GRIDMOVIMENTO(); });
            FRAGERENTE->show();
            LBLDATASAQUE->setText(hoje);
            TXTVLSAQUE->clear();
            TXTVLSAQUE->setFocus();
        }
    } else if (a == u"SAQUE CONTA") {
        FRASAQUE->show();
        botao(Botao::BTSALVAR)->show();
        FRACHEQUE->setVisible(tipo == QStringView(kSaqueCheque));
        TXTVALORSAQUE->clear();
        // Cleared for a card withdrawal too, where the box is hidden: salvar copies the number
        // whatever the type, so an old one would go along with the card withdrawal.
        TXTNRCHEQUE->clear();
        MSKDATASAQUE->setText(hoje);
        TXTVALORSAQUE->setFocus();
    } else if (a == u"MANUTENÇÃO") {
        FRACONFERENCIA->hide();
        if (tipo == u"MOVIMENTO" || tipo == u"SAIDA")
            CMBOPCAO->show();
        else if (tipo == u"CONFERENCIA CAIXA")
            FRACONFERENCIA->show();
    }
}

// Decides whether a choice can be listed at once or needs more input. "DISPONIVEL" is listed
// straight away, a vault's "EXTRATO" waits for a date and the search button, and the pick-ups ask
// first for a day or a statement in CMBOPSEL.
void FINANCEIRO_FRMCXCENTRAL::CMBOPCAO_Click()
{
    const QString opcao = CMBOPCAO->currentText();
    if (opcao.isEmpty())
        return;
    BtLocal->hide();
    FRAFILTRODATA->hide();
    // More than one row means a listing is still there besides row 0. The headings are then set up
    // afresh before the new option is served.
    if (GRIDCOFRE->linhas() > 1)
        guardar(proc::AJUSTAR_GRIDCOFRE, QStringLiteral("AJUSTAR_GRIDCOFRE"), [this] { AJUSTAR_GRIDCOFRE(); });
    const QString tipo = CMBTIPO->currentText();
    if (tipo == u"COFRE") {
        if (opcao == u"DISPONIVEL")
            guardar(proc::CARREGAR_GRIDCONSULTA, QStringLiteral("CARREGAR_GRIDCONSULTA"), [this] { CARREGAR_GRIDCONSULTA(); });
        else if (opcao == u"EXTRATO")
            mostrarFiltroData({QStringLiteral("TODOS"), QStringLiteral("DIA/MES/ANO"), QStringLiteral("MES/ANO"),
                               QStringLiteral("ANO"), QStringLiteral("PERIODO")});
    } else if (tipo == u"SANGRIAS") {
        CMBOPSEL->show();
        preencher(CMBOPSEL, {QStringLiteral("DIA"), QStringLiteral("EXTRATO")});
    }
    // "SAIDAS" lists nothing: no list of exits is defined for this screen.
}

void FINANCEIRO_FRMCXCENTRAL::CMBOPSEL_Click()
{
    // The list is used for the pick-ups alone, so any other type is ignored.
    if (CMBOPSEL->currentText().isEmpty() || CMBTIPO->currentText() != u"SANGRIAS")
        return;
    if (CMBOPSEL->currentText() == u"DIA") {
        FRAFILTRODATA->hide();
        guardar(proc::CARREGAR_GRIDSANGRIA, QStringLiteral("CARREGAR_GRIDSANGRIA"), [this] { CARREGAR_GRIDSANGRIA(); });
    } else {
        // The single day is missing from these kinds because "DIA" in CMBOPSEL already covers it.
        mostrarFiltroData({QStringLiteral("MES/ANO"), QStringLiteral("ANO"), QStringLiteral("PERIODO")});
    }
}

// The date filter with its kinds; the search button is offered with it.
void FINANCEIRO_FRMCXCENTRAL::mostrarFiltroData(const QStringList &tipos)
{
    // Refilling the kinds leaves none chosen, so the date boxes are hidden as well and wait for
    // CMBDATA_Click to show the right one.
    preencher(CMBDATA, tipos);
    for (QWidget *w : std::initializer_list<QWidget *>{MSKDATA, MSKDATAINICIO, MSKDATAFIM, LBLINICIO, LBLFIM})
        w->hide();
    FRAFILTRODATA->show();
    BtLocal->show();
}

void FINANCEIRO_FRMCXCENTRAL::CMBDATA_Click()
{
    const QString tipo = CMBDATA->currentText();
    MSKDATA->setVisible(tipo == u"DIA/MES/ANO" || tipo == u"MES/ANO" || tipo == u"ANO");
    for (QWidget *w : std::initializer_list<QWidget *>{MSKDATAINICIO, MSKDATAFIM, LBLINICIO, LBLFIM})
        w->setVisible(tipo == u"PERIODO");
    // The mask is changed with the kind, and CONSISTE tests for the matching empty form:
    // "__/__/____" for a day, "__/____" for a month and "____" for a year. A changed mask needs
    // its test changed too.
    if (tipo == u"DIA/MES/ANO")
        MSKDATA->setMascara(ui::mascara::DATA);
    else if (tipo == u"MES/ANO")
        MSKDATA->setMascara(ui::mascara::MES_ANO);
    else if (tipo == u"ANO")
        MSKDATA->setMascara(u"____");
    // The period starts empty after any change of kind, so dates typed for an earlier period do
    // not slip into a new search.
    MSKDATAINICIO->setText(kDataVazia);
    MSKDATAFIM->setText(kDataVazia);
    BtLocal->show();
}

void FINANCEIRO_FRMCXCENTRAL::CMBCTAINTER_Click()
{
    if (CMBCTAINTER->currentText().isEmpty())
        return;
    // An account without an open session shows none, never an earlier account's.
    const std::optional<qint32> sessaoCaixa = sessaoAbertaCaixa(CMBCTAINTER->currentText());
    // For information on the screen: salvar passes the account's name, not this number.
    LBLNROP->setText(sessaoCaixa ? QString::number(*sessaoCaixa) : QString());
}

// Reloads the vault's items for the chosen kind of money and sets how the amount is given: typed
// for most kinds, taken from the clicked row for a cheque.
void FINANCEIRO_FRMCXCENTRAL::CMBOPERACAO_Click()
{
    if (CMBOPERACAO->currentText().isEmpty())
        return;
    guardar(proc::CARREGAR_GRIDMOVIMENTO, QStringLiteral("CARREGAR_GRIDMOVIMENTO"), [this] { CARREGAR_GRIDMOVIMENTO(); });
    FRADADOSCOFRE->show();
    // The selected invoice belonged to a row of the former list, so it must not outlast the
    // reload.
    mNR_FATURA_SEL.reset();
    if (CMBOPERACAO->currentText() == QStringView(kCheque)) {
        // The value comes from the cheque clicked among the vault's items.
        TXTVLTRANSF->clear();
        // While the box is locked, a click on a row is what fills it, so the amount and the
        // invoice come from the same cheque. The focus moves to the account, because a disabled
        // box cannot take it.
        TXTVLTRANSF->setEnabled(false);
        CMBCTAINTER->setFocus();
    } else {
        TXTVLTRANSF->setEnabled(true);
        TXTVLTRANSF->setFocus();
    }
}

void FINANCEIRO_FRMCXCENTRAL::CMBOPERACAO1_Click()
{
    if (CMBOPERACAO1->currentText().isEmpty())
        return;
    guardar(proc::CARREGAR_GRIDMOVIMENTO, QStringLiteral("CARREGAR_GRIDMOVIMENTO"), [this] { CARREGAR_GRIDMOVIMENTO(); });
    FRADADOSCOFRE->show();
    mNR_FATURA_SEL.reset();
}

// ---- balances and grids ----

void FINANCEIRO_FRMCXCENTRAL::MOSTRAR_VALORES()
{
    guardar(proc::MOSTRAR_VALORES, QStringLiteral("MOSTRAR_VALORES"), [this] {
        // Inside this block the name s is the balance read and hides the text helper s. When
        // nothing is read, the members keep their earlier figures and the labels show those.
        if (const std::optional<SaldoCofre> s = lerSaldoCofre(cofre())) {
            mSALDO_ATUAL = s->atual;
            mSALDO_DINHEIRO = s->dinheiro;
            mSALDO_CHEQUE = s->cheque;
            mSALDO_CARTAO = s->cartao;
            mSALDO_VALE = s->vale;
        }
        LBLSALDOATUAL->setText(mSALDO_ATUAL.formatar());
        LBLDINHEIRO->setText(mSALDO_DINHEIRO.formatar());
        LBLCHEQUE->setText(mSALDO_CHEQUE.formatar());
        LBLCARTAO->setText(mSALDO_CARTAO.formatar());
        LBLVALE->setText(mSALDO_VALE.formatar());
    });
}

// Sets the fourteen columns shared by the vault query and the pick-up query. Both loaders fill
// cells by position, so a column added, removed or moved here must be matched in each of them.
void FINANCEIRO_FRMCXCENTRAL::AJUSTAR_GRIDCOFRE()
{
    using A = ui::Grade::Alinhamento;
    static constexpr ui::Grade::Cabecalho colunas[] = {
        {u"DATA", 1300, A::CentroCentro},      {u"RAZÃO SOCIAL", 5000, A::Geral},
        {u"VALOR", 1500, A::EsquerdaCentro},   {u"NR. CHEQUE", 1700, A::Geral},
        {u"BANCO", 2300, A::Geral},            {u"DOCUMENTO", 3000, A::CentroCentro},
        {u"OBSERVAÇÃO", 4000, A::CentroCentro}, {u"OPERAÇÃO", 1500, A::CentroCentro},
        {u"SAÍDA", 600, A::CentroCentro},      {u"RECEITA", 1000, A::CentroCentro},
        {u"DUPLICATA", 1000, A::CentroCentro}, {u"NR OPERACAO", 1000, A::CentroCentro},
        {u"SANGRIA", 1000, A::CentroCentro},   {u"RESGATE", 1000, A::CentroCentro},
    };
    GRIDCOFRE->definirCabecalhos(colunas);
}

// Sets the eight columns of the items that can leave the vault. GRIDMOVIMENTO_Click reads columns
// 2 (VALOR) and 5 (FATURA) by number, so moving either one breaks the selection unless that method
// changes as well.
void FINANCEIRO_FRMCXCENTRAL::AJUSTAR_GRIDMOVIMENTO()
{
    using A = ui::Grade::Alinhamento;
    static constexpr ui::Grade::Cabecalho colunas[] = {
        {u"DATA", 1100, A::CentroCentro},    {u"RAZÃO SOCIAL", 5000, A::Geral},  {u"VALOR", 1500, A::EsquerdaCentro},
        {u"NR. CHEQUE", 1700, A::Geral},     {u"BANCO", 2300, A::Geral},         {u"FATURA", 1000, A::CentroCentro},
        {u"DUPLICATA", 1000, A::CentroCentro}, {u"SAIDA", 1000, A::CentroCentro},
    };
    GRIDMOVIMENTO->definirCabecalhos(colunas);
}

// Date and time come from a single reading of the clock, so they cannot fall on different sides of
// midnight. The date is returned so that a query for the day uses the very day shown on the
// screen.
QDate FINANCEIRO_FRMCXCENTRAL::carimbarConsulta()
{
    const QDateTime agora = db::agora();
    LBLDATA->setText(agora.toString(QStringLiteral("dd/MM/yyyy")));
    LBLHORA->setText(agora.toString(QStringLiteral("HH:mm")));
    return agora.date();
}

// Hands over the kind and the texts of the three boxes as they stand, including empty masks. The
// date checks are in CONSISTE, which BtLocal_Click runs before a search.
FiltroDataCofre FINANCEIRO_FRMCXCENTRAL::filtroData() const
{
    return FiltroDataCofre{CMBDATA->currentText(), MSKDATA->texto(), MSKDATAINICIO->texto(), MSKDATAFIM->texto()};
}

void FINANCEIRO_FRMCXCENTRAL::CARREGAR_GRIDCONSULTA()
{
    carimbarConsulta();
    const db::Resultado r = itensDoCofre(cofre(), CMBOPCAO->currentText(), filtroData());
    // With nothing found the method leaves before touching the grid or the search button, so after
    // an unsuccessful search the user can change the date and try again.
    if (r.vazio()) {
        ui::MSG(kSemMovimento, QString(), this);
        return;
    }
    guardar(proc::AJUSTAR_GRIDCOFRE, QStringLiteral("AJUSTAR_GRIDCOFRE"), [this] { AJUSTAR_GRIDCOFRE(); });
    std::vector<QStringList> linhas;
    for (const db::Linha &l : r) {
        // A null amount, or one that cannot be read, becomes a blank cell rather than "0,00",
        // which keeps it apart from a true zero.
        const auto v = Dinheiro::doBanco(l.texto(u"vCOFRE"), texto::Arredondamento::MetadeParaCima);
        // The cells follow the fourteen headings by position, with blanks for columns this query
        // does not supply. The invoice is the tenth cell, so it appears under RECEITA.
        linhas.push_back({l.texto(u"DT_MOVE"), l.texto(u"RAZAO_SOCIAL"),
                          v && !l.nulo(u"vCOFRE") ? v->formatar() : QString(), l.texto(u"NR_CHQ"),
                          l.texto(u"FANTASIA_BANCO"), QString(), QString(), l.texto(u"OPERACAO_FINANCEIRA"), QString(),
                          l.texto(u"NR_FATURA"), l.texto(u"NR_DUPLICATA"), QString(), QString(), QString()});
    }
    GRIDCOFRE->adicionarLinhas(linhas);
    // A finished listing takes the search button away; choosing a kind of date again in CMBDATA
    // brings it back.
    BtLocal->hide();
}

void FINANCEIRO_FRMCXCENTRAL::CARREGAR_GRIDSANGRIA()
{
    // "DIA" lists the lines of the day the query is stamped with.
    const QDate hoje = carimbarConsulta();
    const db::Resultado r =
        linhasSangria(cofre(), CMBOPCAO->currentText(), CMBOPSEL->currentText(), hoje, filtroData());
    if (r.vazio()) {
        ui::MSG(kSemMovimento, QString(), this);
        return;
    }
    // The pick-ups are listed in the same grid as the vault query, so the same column setup runs;
    // only the tag differs, and it tells which of the two loads failed.
    guardar(proc::AJUSTAR_GRIDSANGRIA, QStringLiteral("AJUSTAR_GRIDSANGRIA "), [this] { AJUSTAR_GRIDCOFRE(); });
    std::vector<QStringList> linhas;
    // The same fourteen positions as in CARREGAR_GRIDCONSULTA, with VALOR and DUPLICATA left blank
    // in this listing.
    for (const db::Linha &l : r)
        linhas.push_back({l.texto(u"DT_MOVE"), l.texto(u"RAZAO_SOCIAL"), QString(), l.texto(u"NR_CHQ"),
                          l.texto(u"FANTASIA_BANCO"), QString(), QString(), l.texto(u"OPERACAO_FINANCEIRA"), QString(),
                          l.texto(u"NR_FATURA"), QString(), QString(), QString(), QString()});
    GRIDCOFRE->adicionarLinhas(linhas);
    BtLocal->hide();
}

// Lists the items of the vault that can leave it for the chosen type and kind of money, and
// refreshes the balances beside them.
void FINANCEIRO_FRMCXCENTRAL::CARREGAR_GRIDMOVIMENTO()
{
    // Unlike the two query loaders, the headings are set before the read, so this happens even
    // when the vault has nothing to list.
    guardar(proc::AJUSTAR_GRIDMOVIMENTO, QStringLiteral("AJUSTAR_GRIDMOVIMENTO"), [this] { AJUSTAR_GRIDMOVIMENTO(); });
    // A manager's withdrawal takes its kind of money from its own frame.
    const bool gerente = CMBTIPO->currentText() == QStringView(kGerente);
    const QString operacao = (gerente ? CMBOPERACAO1 : CMBOPERACAO)->currentText();
    const db::Resultado r = itensParaSaida(cofre(), CMBTIPO->currentText(), operacao);
    if (r.vazio()) {
        ui::MSG(kSemMovimento, QString(), this);
        return;
    }
    if (gerente)
        TXTVLSAQUE->setEnabled(operacao == QStringView(kDinheiro));
    // Accumulates over cash rows alone. Cash of 100,00, 50,00 and 25,00 is shown as 100,00, 150,00
    // and 175,00, while a cheque of 80,00 between them shows 80,00 and leaves the sum as it was.
    // Clicking the third cash row therefore proposes 175,00, the cash up to that row.
    Dinheiro somaDinheiro;
    std::vector<QStringList> linhas;
    for (const db::Linha &l : r) {
        QString valor;
        const auto v = Dinheiro::doBanco(l.texto(u"vCOFRE"), texto::Arredondamento::MetadeParaCima);
        if (!l.nulo(u"vCOFRE") && v && *v != Dinheiro()) {
            // Cash rows show the cash listed so far.
            if (l.texto(u"OPERACAO_FINANCEIRA") == QStringView(kDinheiro)) {
                somaDinheiro += *v;
                valor = somaDinheiro.formatar();
            } else {
                valor = v->formatar();
            }
        } else if (!l.nulo(u"vCOFRE")) {
            // Reached when vCOFRE is present but zero or unreadable: the cell then shows vDEPO, or
            // 0,00 if that gives no amount. A null vCOFRE skips this branch and leaves the cell
            // blank.
            valor = Dinheiro::doBanco(l.texto(u"vDEPO"), texto::Arredondamento::MetadeParaCima)
                        .value_or(Dinheiro())
                        .formatar();
        }
        // Eight cells in the order of the headings. The invoice has to be the sixth, index 5,
        // where GRIDMOVIMENTO_Click looks for it; the last column stays blank.
        linhas.push_back({l.texto(u"DT_MOVE"), l.texto(u"RAZAO_SOCIAL"), valor, l.texto(u"NR_CHQ"),
                          l.texto(u"FANTASIA_BANCO"), l.texto(u"NR_FATURA"), l.texto(u"NR_DUPLICATA"), QString()});
    }
    GRIDMOVIMENTO->adicionarLinhas(linhas);
    // The day of an item shows whole.
    GRIDMOVIMENTO->alargarAoConteudo({0});
    BtLocal->hide();
    // The balances are read again right after the items, so the list and the figures above it
    // describe the vault at nearly the same moment.
    MOSTRAR_VALORES();
}

void FINANCEIRO_FRMCXCENTRAL::GRIDMOVIMENTO_Click()
{
    const int linha = GRIDMOVIMENTO->linhaAtual();
    // Row 0 holds the headings, and a lower number means that no row is current; neither is an
    // item.
    if (linha < 1)
        return;
    // Copies the amount as displayed, so a cash row gives its running sum. Setting the text works
    // even while the box is locked for cheques.
    TXTVLTRANSF->setText(GRIDMOVIMENTO->texto(linha, 2));
    bool ok = false;
    const qint32 fatura = GRIDMOVIMENTO->texto(linha, 5).toInt(&ok);
    // A row without an invoice has a blank cell, toInt fails on it and the selection becomes
    // empty, which also drops the invoice of a row clicked before. A cell "1234" selects invoice
    // 1234.
    mNR_FATURA_SEL = ok ? std::optional<qint32>(fatura) : std::nullopt;
}

// ---- checks, search and save ----

std::optional<ui::Inconsistencia> FINANCEIRO_FRMCXCENTRAL::CONSISTE()
{
    // The checks run in order and the first failure is returned; nullopt means the input may be
    // used. salvar relies on this, since it takes amounts and dates without testing them again.
    const QString tipo = CMBTIPO->currentText();
    if (LBLPROCESSO == u"CONSULTA") {
        const QString data = CMBDATA->currentText();
        if (data == u"DIA/MES/ANO") {
            // The empty mask is tested before the date itself, so the user is asked to fill in the
            // date instead of being told that it is invalid.
            if (MSKDATA->texto() == kDataVazia)
                return ui::Inconsistencia{QStringLiteral("FAVOR INFORMAR O DIA /MES/ANO"), MSKDATA, QString()};
            if (!ui::CONSISTIR_DATA(MSKDATA->texto()))
                return ui::Inconsistencia::jaMostrada(MSKDATA);
        } else if (data == u"MES/ANO") {
            if (MSKDATA->texto() == u"__/____")
                return ui::Inconsistencia{QStringLiteral("FAVOR INFORMAR O MES/ANO"), MSKDATA, QString()};
            if (!ui::CONSISTIR_MES_ANO(MSKDATA->texto()))
                return ui::Inconsistencia::jaMostrada(MSKDATA);
        } else if (data == u"ANO") {
            if (MSKDATA->texto() == u"____")
                return ui::Inconsistencia{QStringLiteral("FAVOR INFORMAR O ANO"), MSKDATA, QString()};
            if (!ui::CONSISTIR_ANO(MSKDATA->texto()))
                return ui::Inconsistencia::jaMostrada(MSKDATA);
        } else if (data == u"PERIODO") {
            // Both ends are checked: with both empty the user is told of both.
            const bool semInicio = MSKDATAINICIO->texto() == kDataVazia;
            // With both ends empty this message comes first and the missing end is returned next.
            // With just the start empty, the message has already been given here, so the later
            // return carries only the control.
            if (semInicio)
                ui::MSG(QStringLiteral("FAVOR INFORMAR O INICIO DO PERIODO"), QString(), this);
            if (MSKDATAFIM->texto() == kDataVazia)
                return ui::Inconsistencia{QStringLiteral("FAVOR INFORMAR O FIM DO PERIODO"), MSKDATAFIM, QString()};
            if (semInicio)
                return ui::Inconsistencia::jaMostrada(MSKDATAINICIO);
            if (!ui::CONSISTIR_DATA(MSKDATAINICIO->texto()))
                return ui::Inconsistencia::jaMostrada(MSKDATAINICIO);
            // The end date is validated before the order of the two dates, and the short circuit
            // keeps CONSISTIR_PERIODO from being called with an end that is not a date.
            if (!ui::CONSISTIR_DATA(MSKDATAFIM->texto()) || !ui::CONSISTIR_PERIODO(MSKDATAINICIO->texto(),
                                                                                   MSKDATAFIM->texto()))
                return ui::Inconsistencia::jaMostrada(MSKDATAFIM);
        }
        return std::nullopt;
    }
    auto dataValida = [](const ui::CaixaMascara *m) { return ui::CONSISTIR_DATA(m->texto()); };
    if (LBLPROCESSO == u"RETIRADA" && tipo == QStringView(kTransferencia)) {
        if (CMBOPERACAO->currentText().isEmpty())
            return alerta(this, QStringLiteral("FAVOR INFORMAR A OPERAÇÃO FINANCEIRA!"), CMBOPERACAO);
        // The focus goes to the amount box for cash. For the other kinds no control is named; with
        // a cheque the box is locked and the amount has to come from a click on the grid.
        if (!lerValor(TXTVLTRANSF))
            return alerta(this, QStringLiteral("FAVOR INFORMAR O VALOR DE TRANSFERENCIA!"),
                          CMBOPERACAO->currentText() == QStringView(kDinheiro) ? TXTVLTRANSF : nullptr);
        if (MSKDATATRCX->texto() == kDataVazia)
            return alerta(this, QStringLiteral("FAVOR INFORMAR A DATA DE TRANSFERENCIA !"), MSKDATATRCX);
        if (!dataValida(MSKDATATRCX))
            return ui::Inconsistencia::jaMostrada(MSKDATATRCX);
        if (CMBCTAINTER->currentText().isEmpty())
            return alerta(this, QStringLiteral("FAVOR INFORMAR A CONTA INTERNA CORRESPONDENTE !"), CMBCTAINTER);
    } else if (LBLPROCESSO == u"RETIRADA" && tipo == QStringView(kDeposito)) {
        const std::optional<Dinheiro> v = lerValor(TxtVlPago);
        if (!v)
            return alerta(this, QStringLiteral("FAVOR INFORMAR O VALOR PARA DEPOSITO!"), TxtVlPago);
        // The vault's cash as stored now; the save checks it again under its lock.
        const std::optional<SaldoCofre> saldo = lerSaldoCofre(cofre());
        // When the vault's balance cannot be read it counts as zero, so any deposit amount is
        // refused instead of being checked against an older figure.
        mSALDO_DINHEIRO = saldo ? saldo->dinheiro : Dinheiro();
        // The whole balance may be deposited: with 500,00 in cash, 500,00 passes and 500,01 is
        // refused.
        if (*v > mSALDO_DINHEIRO)
            return alerta(this, avisoMaiorQueDisponivel().texto, TxtVlPago);
        if (MSKDATAPAGO->texto() == kDataVazia)
            return alerta(this, QStringLiteral("FAVOR INFORMAR A DATA !"), MSKDATAPAGO);
        if (!dataValida(MSKDATAPAGO))
            return ui::Inconsistencia::jaMostrada(MSKDATAPAGO);
        if (CMBCONTA->currentText().isEmpty())
            return alerta(this, QStringLiteral("FAVOR INFORMAR A CONTA CORRENTE CORRESPONDENTE !"), CMBCONTA);
    } else if (LBLPROCESSO == u"SAQUE") {
        // The number is asked for with a cheque and skipped with a card; the checks after it apply
        // to both types.
        if (tipo == QStringView(kSaqueCheque) && TXTNRCHEQUE->text().trimmed().isEmpty())
            return ui::Inconsistencia{QStringLiteral("FAVOR INFORMAR O NR DE CHEQUE"), CMBTIPO, QString()};
        // A cheque withdrawal checks value, date and account as a card withdrawal does.
        if (!lerValor(TXTVALORSAQUE))
            return alerta(this, QStringLiteral("FAVOR INFORMAR O VALOR DE TRANSFERENCIA!"), TXTVALORSAQUE);
        if (MSKDATASAQUE->texto() == kDataVazia)
            return alerta(this, QStringLiteral("FAVOR INFORMAR A DATA DE SAQUE !"), MSKDATASAQUE);
        if (!dataValida(MSKDATASAQUE))
            return ui::Inconsistencia::jaMostrada(MSKDATASAQUE);
        if (CMBCCORRENTE->currentText().isEmpty())
            return alerta(this, QStringLiteral("FAVOR INFORMAR A CONTA CORRENTE !"), CMBCCORRENTE);
    }
    // Modes and types that have no rule above are accepted here.
    return std::nullopt;
}

// Runs the listing that was waiting for a date, through the same loaders as the direct choices,
// after CONSISTE has accepted the date filter.
void FINANCEIRO_FRMCXCENTRAL::BtLocal_Click()
{
    if (!consistir())
        return;
    const QString tipo = CMBTIPO->currentText();
    if (tipo == u"COFRE")
        guardar(proc::CARREGAR_GRIDCONSULTA, QStringLiteral("CARREGAR_GRIDCONSULTA"), [this] { CARREGAR_GRIDCONSULTA(); });
    else if (tipo == u"SANGRIAS")
        guardar(proc::CARREGAR_GRIDSANGRIA, QStringLiteral("CARREGAR_GRIDSANGRIA"), [this] { CARREGAR_GRIDSANGRIA(); });
}

void FINANCEIRO_FRMCXCENTRAL::BTSALVAR_Click()
{
    if (!consistir())
        return;
    // A failed step of the writer carries its own procedure number and name. Throwing it again
    // inside guardar records it under that step instead of under this button; other exceptions are
    // not caught here and leave the method.
    try {
        salvar();
    } catch (const db::FalhaDoPasso &f) {
        // Recorded under the writer's own tag and name.
        guardar(f.procedimento, f.nome, [&f] { throw f; });
    }
}

// Packs the input of the current mode into the ledger's request, has it written and acts on the
// answer. It must follow a successful check, because the optionals below are dereferenced
// directly: a new type offered without its checks in CONSISTE could reach an empty optional.
void FINANCEIRO_FRMCXCENTRAL::salvar()
{
    const QString tipo = CMBTIPO->currentText();
    ResultadoCofre r;
    if (LBLPROCESSO == u"SAQUE") {
        SaqueConta sq;
        sq.cofre = cofre();
        sq.contaCorrente = CMBCCORRENTE->currentText();
        sq.tipo = tipo;
        sq.valor = *lerValor(TXTVALORSAQUE);
        // The text as typed travels beside the parsed amount, so the writer receives both forms.
        sq.valorDigitado = TXTVALORSAQUE->text();
        sq.data = *texto::lerDataBrasil(MSKDATASAQUE->texto());
        sq.numeroCheque = TXTNRCHEQUE->text().trimmed();
        r = gravarSaqueConta(sq, sessao());
    } else if (LBLPROCESSO == u"RETIRADA") {
        RetiradaCofre ret;
        ret.cofre = cofre();
        ret.tipo = tipo;
        if (tipo == QStringView(kDeposito)) {
            // A deposit has no list for the kind of money: it is always cash, which is why
            // CONSISTE compares its amount with the cash balance and not with the total.
            ret.operacao = s(kDinheiro);
            ret.valor = *lerValor(TxtVlPago);
            ret.data = *texto::lerDataBrasil(MSKDATAPAGO->texto());
            ret.conta = CMBCONTA->currentText();
        } else if (tipo == QStringView(kTransferencia)) {
            ret.operacao = CMBOPERACAO->currentText();
            ret.valor = *lerValor(TXTVLTRANSF);
            ret.data = *texto::lerDataBrasil(MSKDATATRCX->texto());
            ret.contaInterna = CMBCTAINTER->currentText();
            // The invoice of the row last clicked, or none when the amount was typed without
            // choosing a row.
            ret.NR_FATURA = mNR_FATURA_SEL;
        } else {
            // No exit is defined for any other kind (a manager's withdrawal has no writer).
            return;
        }
        r = gravarRetirada(ret, sessao());
    } else {
        return;
    }
    if (!r.gravado()) {
        // Refused under the vault's lock: the balances shown are brought up to date.
        ui::mostrarAviso(r.aviso, this);
        MOSTRAR_VALORES();
        // The mode and the typed values stay as they are, so the user can correct the input
        // against the refreshed balances and save again.
        return;
    }
    // After a successful write the screen goes back to its start for the next action. The vault is
    // not among the fields that LIMPAR_CAMPOS clears.
    reiniciarEm(ui::modo::INICIAR);
}

// The screen is loaded before it is shown. With WA_DeleteOnClose Qt deletes it when it closes, so
// the pointer must not be used after abrirModal.
void abrirFinanceiroFrmCxCentral(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMCXCENTRAL(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::tesouraria
