/*
 * Runs the internal mail screen: a mailbox list, an opened message and a form for a new one, shown
 * as tabs of one window. The text in LBLPROCESSO is the shared state: CARREGAR_COMBO fills the
 * lists for that mode, and MOSTRAR_OBJETOS and MOSTRAR_BOTOES_CORREIO show the frames, tabs and
 * buttons that belong to it. A double click in the list puts the message number in LBLNR_MSG, and
 * opening, reading, archiving and deleting take the number from there. Handlers are bound with a
 * tag and a name, and steps called from other steps pass through guardar with tags of their own.
 */
#include "services/mail/sis_frmcorreio.h"

#include "core/db/falha_passo.h"
#include "core/records/documentacao.h"
#include "core/records/log_acesso.h"
#include "core/ui/ajuda.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "parties/cep_dados.h"
#include "parties/sis_frmcep.h"
#include "services/mail/correio_dados.h"
#include "services/mail/painel_remetente_correio.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::servicos {

namespace kit = ui::kit;
namespace modo = ui::modo;
using ui::nomeado;

namespace {

constexpr qint32 kCfs = 111;
// Shared by LBLNR_MSG and LBLPOSICAO_MSG; the other value labels spell out settings of their own
// with a different second number.
constexpr kit::Rotulo kValor{kit::Moldura::Painel, 90, {}, true};

// The party search's handlers keep the tags of the old search panel.
struct TagPainel {
    // The constructor uses the number twice: as the key of the procedure to rename and, after
    // "P0", as its tag, so 29042 becomes P029042.
    int numero;
    const char *nome;
};
// The names are passed on exactly as written, trailing blanks included, so trimming one changes
// the name the procedure carries. They are read with fromLatin1, so keep them to plain ASCII.
constexpr TagPainel kTagsPainel[] = {
    {29042, "TXTPESQUISA_Change"},      {29043, "LBLRAZAOSOCIAL_Click "},  {29044, "TXTPESQUISA_KeyPress"},
    {29047, "AJUSTAR_GRIDSELRAZAO"},    {29048, "CARREGAR_GRIDSELRAZAO"},  {29049, "CMBTIPORAZAO_Click"},
    {29050, "OPTPESQ_DOCUMENTO_Click "}, {29051, "OPTPESQ_NOME_Click "},   {29052, "OPTPESQFONE_Click"},
    {29053, "SELECIONAR_OPCAO_PESQUISA"}, {29054, "CMBDOC_Click"},         {29055, "CMBFONE_Click"},
    {29056, "LIMPAR_CLIENTE"},          {29057, "GRIDRAZAO_Click"},        {29058, "MOSTRAR_RAZAO"},
    {29059, "TXTDOC_KeyPress"},         {29060, "CONSISTE_CADASTRO"},      {29061, "MSKTEL_KeyPress"},
    {29062, "MSKCPF_KeyPress"},         {29063, "MSKCNPJ_KeyPress"},       {29064, "LBLMNOMECLIENTE_Click"},
    {29045, "LBLLIMPARPESQUISA_Click"}, {29068, "OPTFIM_Click"},
};

// The mailbox list's columns: caption, width in twips, alignment.
constexpr ui::Grade::Cabecalho kColunas[] = {
    {u"STATUS", 1200, ui::Grade::Alinhamento::CentroCentro},
    {u"EMITENTE", 5000, ui::Grade::Alinhamento::EsquerdaCentro},
    {u"DATA EMISSÃO", 1500, ui::Grade::Alinhamento::CentroCentro},
    {u"HORA", 1300, ui::Grade::Alinhamento::CentroCentro},
    {u"ASSUNTO", 10000, ui::Grade::Alinhamento::EsquerdaCentro},
    {u"SITUACÃO", 2500, ui::Grade::Alinhamento::EsquerdaCentro},
    {u"REDATOR", 2500, ui::Grade::Alinhamento::EsquerdaCentro},
    {u"MSG", 1500, ui::Grade::Alinhamento::EsquerdaCentro},
};

// The colour of a row by its priority text.
QColor corDaPrioridade(const QString &prioridade)
{
    // The whole text has to match, number prefix included; there is no match on "URGENTE" alone.
    if (prioridade == u"1-NORMAL")
        return QColor(0, 255, 0);
    if (prioridade == u"2-URGENTE")
        return QColor(128, 255, 255);
    if (prioridade == u"3-SUPER URGENTE")
        return QColor(255, 128, 128);
    // An empty or unknown priority ends here, so a row gets a colour even when its status column
    // is null.
    return kAjudaVazia;
}

// The help line of a mailbox: with messages, and without.
constexpr LegendaCaixa kLegendas[] = {
    {u"MENSAGEM MOVAS", u"TEM MENSAGEM(S) NOVA(S) PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER",
     u"CORREIO INTERNO - NÃO HA NENHUMA MENSAGEM NOVA NO MOMENTO"},
    {u"MENSAGEM LIDAS", u"TEM MENSAGEM(S) LIDA(S) PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER",
     u"CORREIO INTERNO - NÃO HA NENHUMA MENSAGEM LIDAS DISPONIVEL NO MOMENTO"},
    {u"MENSAGEM ARQUIVADAS",
     u"TEM MENSAGEM(S) ARQUIVADA(S) PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER",
     u"CORREIO INTERNO - NÃO HA NENHUMA MENSAGEM ARQUIVADA NO MOMENTO"},
    {u"MENSAGEM PENDENTE",
     u"TEM MENSAGEM(S) PENDENTE(S) PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER",
     u"CORREIO INTERNO - NÃO HA NENHUMA MENSAGEM PENDENTE NO MOMENTO"},
    {u"SELECIONAR MENSAGEM",
     u"TEM MENSAGEM(S) SELECIONADA(S) PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER",
     u"CORREIO INTERNO - NÃO HA NENHUMA MENSAGEM SELECIONADA NO MOMENTO"},
};

// A list of texts with their codes as item data.
void preencherComCodigos(QComboBox *lista, const std::vector<ItemCorreio> &itens)
{
    // Emptying first lets the same list be filled again each time a mode is entered, without
    // doubling its items. The code goes in as item data, apart from the text the user sees.
    lista->clear();
    for (const ItemCorreio &i : itens)
        lista->addItem(i.texto, i.codigo);
    // Qt selects the first item when one is added to an empty list, so the choice is taken back
    // here; otherwise the first entry would look chosen by the user.
    lista->setCurrentIndex(-1);
}

// Turns the stored year-month-day text into day/month/year. A null column gives an empty text, and
// so does one that does not parse, because an invalid QDate formats as empty.
QString dataTela(const db::Campo &data)
{
    return data ? QDate::fromString(*data, u"yyyy-MM-dd").toString(u"dd/MM/yyyy") : QString();
}

// The mailbox's row of a message: its situation read or not.
QStringList linhaDaCaixa(const MensagemListada &m)
{
    // Stays empty when SPS is null. Otherwise the NOVA code gives "MSG NOVA" and every other code
    // counts as read. MOSTRAR_BOTOES_CORREIO compares against this same "MSG NOVA" text, so the
    // two must change together.
    QString situacao;
    if (m.SPS)
        situacao = *m.SPS == QString::number(statusCorreio::NOVA) ? QStringLiteral("MSG NOVA")
                                                                  : QStringLiteral("MSG LIDA");
    // The order is that of kColunas, counted from 0. GRIDCORREIO_DblClick reads the situation from
    // column 5 and the number from column 7, so a column added or moved has to be followed there
    // too.
    return {m.STATUS.value_or(QString()), m.NOME_EMITENTE.value_or(QString()), dataTela(m.DT_EM),
            m.HORA.value_or(QString()), m.ASSUNTO.value_or(QString()), situacao,
            m.NOME_REDATOR.value_or(QString()), QString::number(m.NR)};
}

// What the base needs to know of this mailbox: columns, help lines, and the functions that turn a
// message into a row and a priority into a colour. The constructor hands it over before any widget
// of this screen exists.
constexpr DescritorCaixa kCaixa{kColunas, kLegendas, linhaDaCaixa, corDaPrioridade, false,
                                u"S-0111-00026", u"AJUSTAR_GRIDCORREIO"};

} // namespace

SIS_FRMCORREIO::SIS_FRMCORREIO(const db::Sessao &sessao, const QString &tituloOpener, QWidget *pai)
    : TelaMensagens(kCfs, sessao, kCaixa, pai)
{
    setObjectName(QStringLiteral("SIS_FRMCORREIO"));
    setWindowTitle(QStringLiteral("CORREIO INTERNO DO SISTEMA ARVENTIS"));
    // Only the name changes, to one with a leading blank; the tag is read back and set again as it
    // was.
    renomearProcedimento(ui::proc::MOSTRAR_OBJETOS, etiqueta(ui::proc::MOSTRAR_OBJETOS),
                         QStringLiteral(" MOSTRAR_OBJETOS"));
    for (const TagPainel &t : kTagsPainel)
        renomearProcedimento(t.numero, QStringLiteral("P0") + QString::number(t.numero), QString::fromLatin1(t.nome));
    // Has to be set before carregarTela, because IDENTIFICAR_OUTROFORMULARIO compares it with
    // LBLFORMULARIO to decide how the screen starts.
    LBLOUTROFORN = tituloOpener;

    // The action frame: the action, the mailbox and the help line.
    montarOpcao(QStringLiteral("CORREIO INTERNO"), 22);

    FRADADOS = kit::quadro(corpo(), "FRADADOS");
    auto *ld = new QVBoxLayout(FRADADOS);
    ld->addWidget(kit::legenda(FRADADOS, QStringLiteral("CORREIO INTERNO ARVENTIS")), 0, Qt::AlignCenter);

    // Creates TABGERAL and the widgets on its pages, so it must run before the layout below adds
    // TABGERAL and before ligarEventos connects those widgets.
    montarAbas();
    auto *raiz = new QVBoxLayout(corpo());
    raiz->addWidget(FRADADOS);
    raiz->addWidget(TABGERAL, 1);

    BTENVIAR = kit::botao(this, "BTENVIAR", QStringLiteral("SALVAR"));
    BTLER = kit::botao(this, "BTLER", QStringLiteral("Ler Msg"));
    BTARQUIVAR = kit::botao(this, "BTARQUIVAR", QStringLiteral("Arquivar"));
    BtExcluir = kit::botao(this, "BtExcluir", QStringLiteral("Excluir"));
    BtImp = kit::botao(this, "BtImp", QStringLiteral("Im&primir"));
    BTCANCELAR = kit::botao(this, "BTCANCELAR", QStringLiteral("Cancelar"));
    BTAJUDA = kit::botao(this, "BTAJUDA", QStringLiteral("Ajuda"));
    BTSAIR = kit::botao(this, "BTSAIR", QStringLiteral("&Sair"));
    for (QPushButton *b : {BTENVIAR, BTLER, BTARQUIVAR, BtExcluir, BtImp, BTCANCELAR, BTAJUDA, BTSAIR})
        linhaBotoes()->addWidget(b);
    // With no help available the button stays in its place but cannot be clicked;
    // MOSTRAR_BOTOES_CORREIO shows it in every mode and does not touch this state.
    BTAJUDA->setEnabled(ui::ajudaDisponivel());

    // These two come last and in this order: ligarEventos needs the buttons and the tab widgets to
    // exist, and carregarTela starts the screen with its handlers already connected.
    ligarEventos();
    carregarTela();
}

// The order of the addTab calls fixes the tab numbers, from 0 for the selected message to 5 for
// the list. mostrarAba and setCurrentIndex address tabs by number through the ABA_ constants, so
// inserting or moving a tab means adjusting those constants as well.
void SIS_FRMCORREIO::montarAbas()
{
    TABGERAL = nomeado(new QTabWidget(corpo()), QStringLiteral("TABGERAL"));
    TABGERAL->addTab(montarMensagemSelecionada(), QStringLiteral("CORREIO INTERNO"));
    FRARAZAOSOCIAL = new PainelRemetenteCorreio;
    // PSE is read at the moment the panel asks, not when it is bound here, because
    // IDENTIFICAR_OUTROFORMULARIO can change the step later. Without a step the panel gets 0.
    FRARAZAOSOCIAL->vincular(this, [this] { return PSE.value_or(0); });
    TABGERAL->addTab(pagina({FRARAZAOSOCIAL}), QStringLiteral("RAZAO SOCIAL"));
    TABGERAL->addTab(montarRedacao(), QStringLiteral("MENSAGEM"));
    TABGERAL->addTab(montarNovaMensagem(), QStringLiteral("Nova Msg Correio"));
    TABGERAL->addTab(montarContato(), QStringLiteral("CONTATO NOVO"));
    TABGERAL->addTab(montarLista(), QStringLiteral("Mensagem(s)"));
}

QWidget *SIS_FRMCORREIO::montarMensagemSelecionada()
{
    FRACORREIO = kit::quadro(nullptr, "FRACORREIO", QStringLiteral("MENSAGEM SELECIONADA"));
    QWidget *f = FRACORREIO;
    LBLNR_MSG = kit::valor(f, "LBLNR_MSG", kValor);
    LBLFCEMISSAO_CORREIO = kit::valor(f, "LBLFCEMISSAO_CORREIO", {kit::Moldura::Painel, 260, {}, true});
    LBLTIPO_REMETENTE = kit::valor(f, "LBLTIPO_REMETENTE", {kit::Moldura::Painel, 160, {}, true});
    LBLSTATUS_MSG = kit::valor(f, "LBLSTATUS_MSG", {kit::Moldura::Painel, 140, {}, true});
    LBLPOSICAO_MSG = kit::valor(f, "LBLPOSICAO_MSG", kValor);
    LBLNOME_EMITENTE = kit::valor(f, "LBLNOME_EMITENTE", {kit::Moldura::Painel, 300, {}, true});
    LBLNOME_REDATOR = kit::valor(f, "LBLNOME_REDATOR", {kit::Moldura::Painel, 300, {}, true});
    LBLASSUNTO = kit::valor(f, "LBLASSUNTO", {kit::Moldura::Painel, 300, {}, true});
    LBLENDERECO_EMITENTE = kit::valor(f, "LBLENDERECO_EMITENTE", {kit::Moldura::Painel, 300, {}, true, false, false,
                                                                  true});
    // This label and LBLcUS_Dest are hidden at once and serve as storage: MOSTRAR_DADOS keeps two
    // codes of the open message in them as text, and a new message clears them.
    LBLIDtREMT = kit::rotulo(f, "LBLIDtREMT");
    LBLIDtREMT->hide();
    LBLcUS_Dest = kit::rotulo(f, "LBLcUS_Dest");
    LBLcUS_Dest->hide();
    auto *g = new QGridLayout(f);
    g->addWidget(kit::legenda(f, QStringLiteral("NR MSG")), 0, 0);
    g->addWidget(kit::legenda(f, QStringLiteral("EMITIDO POR - DATA E HORA")), 0, 2);
    g->addWidget(LBLNR_MSG, 1, 0);
    g->addWidget(LBLFCEMISSAO_CORREIO, 1, 2);
    g->addWidget(kit::legenda(f, QStringLiteral("TIPO DE REMETENTE")), 2, 0);
    g->addWidget(kit::legenda(f, QStringLiteral("STATUS DA MENSAGEM")), 2, 1);
    g->addWidget(kit::legenda(f, QStringLiteral(" POSIÇÃO MSG")), 2, 2);
    g->addWidget(LBLTIPO_REMETENTE, 3, 0);
    g->addWidget(LBLSTATUS_MSG, 3, 1);
    g->addWidget(LBLPOSICAO_MSG, 3, 2);
    g->addWidget(kit::legenda(f, QStringLiteral("EMITENTE")), 4, 0, 1, 3);
    g->addWidget(LBLNOME_EMITENTE, 5, 0, 1, 3);
    g->addWidget(kit::legenda(f, QStringLiteral("DESTINATARIO")), 6, 0, 1, 3);
    g->addWidget(LBLNOME_REDATOR, 7, 0, 1, 3);
    g->addWidget(kit::legenda(f, QStringLiteral("ASSUNTO DA MENSAGEM")), 8, 0, 1, 3);
    g->addWidget(LBLASSUNTO, 9, 0, 1, 3);
    g->addWidget(kit::legenda(f, QStringLiteral("ENDEREÇO DO EMITENTE")), 10, 0, 1, 3);
    g->addWidget(LBLENDERECO_EMITENTE, 11, 0, 1, 3);
    g->addWidget(LBLIDtREMT, 12, 0);
    g->addWidget(LBLcUS_Dest, 12, 1);
    // Row 13 holds nothing and takes the spare height, which keeps the captions and values above
    // it together at the top.
    g->setRowStretch(13, 1);
    g->setColumnStretch(2, 1);
    return pagina({FRACORREIO});
}

QWidget *SIS_FRMCORREIO::montarRedacao()
{
    FRAMENSAGEM = kit::quadro(nullptr, "FRAMENSAGEM");
    FRAREDACAO = kit::quadro(FRAMENSAGEM, "FRAREDACAO", QStringLiteral("REDIGIR MENSAGEM"));
    TXTASSUNTOPRI = kit::caixa(FRAREDACAO, "TXTASSUNTOPRI", {.maximo = 255});
    FRAMSGPRONTA = kit::quadro(FRAREDACAO, "FRAMSGPRONTA", QStringLiteral("PRINCIPAIS MENSAGENS"));
    CMBMSGPRONTA = kit::lista(FRAMSGPRONTA, "CMBMSGPRONTA", {.largura = 28});
    auto *lp = new QHBoxLayout(FRAMSGPRONTA);
    lp->addWidget(CMBMSGPRONTA, 1);
    auto *lr = new QGridLayout(FRAREDACAO);
    lr->addWidget(kit::legenda(FRAREDACAO, QStringLiteral("ASSUNTO PRINCIPAL")), 0, 0);
    lr->addWidget(TXTASSUNTOPRI, 1, 0);
    lr->addWidget(FRAMSGPRONTA, 0, 1, 2, 1);
    lr->setColumnStretch(0, 1);
    // A TEXT column keeps 65535 bytes: four to a character at worst.
    TXTASSUNTO = kit::texto(FRAMENSAGEM, "TXTASSUNTO", 65535 / 4);
    TXTASSUNTO->setMinimumHeight(TXTASSUNTO->fontMetrics().lineSpacing() * 6);
    // The casts give the list a single element type; a line edit and a plain text edit would not
    // deduce one by themselves.
    for (QWidget *w : {static_cast<QWidget *>(TXTASSUNTOPRI), static_cast<QWidget *>(TXTASSUNTO)})
        ui::filtros::maiusculas(w);
    auto *lm = new QVBoxLayout(FRAMENSAGEM);
    lm->addWidget(FRAREDACAO);
    lm->addWidget(TXTASSUNTO, 1);
    return pagina({FRAMENSAGEM});
}

QWidget *SIS_FRMCORREIO::montarLista()
{
    FRAMSG_CORREIO = kit::quadro(nullptr, "FRAMSG_CORREIO");
    GRIDCORREIO = nomeado(new ui::Grade(FRAMSG_CORREIO), QStringLiteral("GRIDCORREIO"));
    // The same kColunas is part of kCaixa, so the headings and the texts from linhaDaCaixa come
    // from one definition.
    GRIDCORREIO->definirCabecalhos(kColunas);
    CMBORDENAR = kit::lista(FRAMSG_CORREIO, "CMBORDENAR", {.largura = 12});
    LBLITENSELECIONADOS = kit::rotulo(FRAMSG_CORREIO, "LBLITENSELECIONADOS");
    auto *topo = new QHBoxLayout;
    topo->addWidget(kit::legenda(FRAMSG_CORREIO, QStringLiteral("ORDENAR POR .:")));
    topo->addWidget(CMBORDENAR);
    topo->addStretch(1);
    topo->addWidget(LBLITENSELECIONADOS);
    auto *l = new QVBoxLayout(FRAMSG_CORREIO);
    l->addLayout(topo);
    l->addWidget(GRIDCORREIO, 1);
    return pagina({FRAMSG_CORREIO});
}

// Binds each control to its handler together with the tag and name the handler runs under. Blanks
// at the end of some names are part of the text. CARREGAR_COMBO repeats the pair of CMBSTATUS_MSG
// when it calls that handler itself, so a change here belongs there too.
void SIS_FRMCORREIO::ligarEventos()
{
    aoClicarBotao(BTENVIAR, QStringLiteral("S-0111-00014"), QStringLiteral("BTENVIAR_Click"),
                  [this] { BTENVIAR_Click(); });
    aoClicarBotao(BTLER, QStringLiteral("S-0111-00008"), QStringLiteral("BTLER_Click "), [this] { BTLER_Click(); });
    aoClicarBotao(BTARQUIVAR, QStringLiteral("S-0111-00003"), QStringLiteral("BTARQUIVAR_Click"),
                  [this] { BTARQUIVAR_Click(); });
    aoClicarBotao(BtExcluir, QStringLiteral("S-0111-00004"), QStringLiteral("BTEXCLUIR_Click"),
                  [this] { BtExcluir_Click(); });
    aoClicarBotao(BtImp, QStringLiteral("S-0111-00005"), QStringLiteral("BtImp_Click"), [this] { BtImp_Click(); });
    aoClicarBotao(BTCANCELAR, QStringLiteral("S-0111-00101"), QStringLiteral("BTCancelar_Click"),
                  [this] { BTCANCELAR_Click(); });
    aoClicarBotao(BTAJUDA, QStringLiteral("S-0111-00100"), QStringLiteral("BTAJUDA_Click"),
                  [this] { BTAJUDA_Click(); });
    aoClicarBotao(BTSAIR, QStringLiteral("S-0111-00102"), QStringLiteral("BtSair_Click"), [this] { BTSAIR_Click(); });
    aoEscolher(CMBOPCAO, QStringLiteral("S-0111-00010"), QStringLiteral("CMBOPCAO_Click"), [this] { CMBOPCAO_Click(); });
    aoEscolher(CMBMSGPRONTA, QStringLiteral("S-0111-00012"), QStringLiteral("CMBMSGPRONTA_Click"),
               [this] { CMBMSGPRONTA_Click(); });
    aoEscolher(CMBDESTINATARIO, QStringLiteral("S-0111-00020"), QStringLiteral("CmbDestinatario_Click"),
               [this] { CmbDestinatario_Click(); });
    aoEscolher(CMBSTATUS_MSG, QStringLiteral("P029068"), QStringLiteral("CMBSTATUS_MSG_Click  "),
               [this] { CMBSTATUS_MSG_Click(); });
    aoEscolher(CMBTIPO_REMETENTE, QStringLiteral("S-0111-00036"), QStringLiteral("CMBTIPO_REMETENTE_Click "),
               [this] { CMBTIPO_REMETENTE_Click(); });
    aoEscolher(CMBCIDADE, QStringLiteral("S-0111-00028"), QStringLiteral("CMBCIDADE_Click"),
               [this] { CMBCIDADE_Click(); });
    aoEnter(MSKCEP, QStringLiteral("S-0111-00032"), QStringLiteral("MSKCEP_KeyPress"), [this] { MSKCEP_KeyPress(); });
    aoRotulo(LBLDESTINATARIO, QStringLiteral("S-0111-00032"), QStringLiteral("LBLDESTINATARIO_Click"),
             [this] { LBLDESTINATARIO_Click(); });
    // Connected directly rather than through one of the binding helpers, so the slot has to enter
    // guardar itself. The row and column of the signal are ignored; the handler asks the grid for
    // its current row.
    connect(GRIDCORREIO, &arv::ui::Grade::cellDoubleClicked, this, [this] {
        guardar(QStringLiteral("S-0111-00031"), QStringLiteral("GRIDCORREIO_DblClick"),
                [this] { GRIDCORREIO_DblClick(); });
    });
}

// --- start, identity, combos ---------------------------------------------------------

void SIS_FRMCORREIO::LIMPAR_CAMPOS()
{
    for (QLineEdit *t : {TXTBAIRRO, TXTCOMPLEMENTO, TXTCONTATO, TXTDDD, TXTEMail, TXTENDERECO, TXTNUMERO,
                         TXTASSUNTOPRI})
        t->clear();
    TXTASSUNTO->clear();
    for (QComboBox *c : {CMBCIDADE, CMBDESTINATARIO, CMBOPCAO, CMBSEL}) {
        // Only the choice is dropped and the items stay loaded. An editable list can also hold
        // text that matches no item, such as the city MOSTRAR_DADOS writes, so its text is emptied
        // as well.
        c->setCurrentIndex(-1);
        if (c->isEditable())
            c->clearEditText();
    }
    for (QLabel *l : {LBLAJUDA, LBLcUS_Dest, LBLASSUNTO, LBLNOME_EMITENTE, LBLNOME_REDATOR, LBLUF, LBLNR_MSG,
                      LBLPOSICAO_MSG, LBLIDcep, LBLDESTINATARIO, LBLENDERECO_EMITENTE})
        l->clear();
    MSKCEP->clear();
    for (ui::CaixaMascara *m : {MSKTEL, MSKFAX, MSKCEL})
        m->clear();
    // The party panel empties itself, forgetting both the party and the chosen kind, so its fields
    // are not listed here.
    FRARAZAOSOCIAL->limpar();
}

void SIS_FRMCORREIO::IDENTIFICAR_FORMULARIO()
{
    identificarProcedimento();
    // The actions are filled only when PRC is set. The opener check below runs either way, under a
    // guard of its own, and uses 0 in place of a missing PRC.
    if (PRC)
        preencherAcoes();
    guardar(15, QStringLiteral("IDENTIFICAR_OUTROFORMULARIO"), [this] { IDENTIFICAR_OUTROFORMULARIO(); });
}

void SIS_FRMCORREIO::IDENTIFICAR_OUTROFORMULARIO()
{
    // Opener and screen carry the same text here: the user lands in the mailbox if
    // VERIFICAR_CORREIO says so, and otherwise in the start view, where only the options are
    // shown.
    if (LBLOUTROFORN == LBLFORMULARIO) {
        LBLPROCESSO = (db::VERIFICAR_CORREIO(sessao().CUS) ? modo::CONSULTAR : modo::INICIAR).toString();
        return;
    }
    // Straight to the mailbox: the running start goes on in the step's mode.
    // A step the process table lacks shows as the lookup's "SEM PSE": step 0, the
    // mode left as it is.
    PSE = PASSO_CONSULTAR;
    // The action is read back from the list rather than taken from the lookup. If nothing ends up
    // shown there, the method stops with PSE at PASSO_CONSULTAR and LBLPROCESSO unchanged.
    ui::mostrarNaLista(CMBSEL, db::OBTER_SEL_PROCESSO(PASSO_CONSULTAR));
    const QString acao = CMBSEL->currentText();
    if (acao.isEmpty())
        return;
    PSE = db::OBTER_PSE(acao, PRC.value_or(0));
    LBLPROCESSO = modoDoPasso(*PSE);
}

// Translates a step number into the mode text that LBLPROCESSO holds. A step that is none of the
// three gives back the current mode, so the caller can assign the result without checking it.
QString SIS_FRMCORREIO::modoDoPasso(qint32 pse)
{
    if (pse == PASSO_ANOTAR)
        return ANOTAR.toString();
    if (pse == PASSO_CONSULTAR)
        return modo::CONSULTAR.toString();
    if (pse == PASSO_REPARAR)
        return REPARAR.toString();
    return LBLPROCESSO;
}

// Only the mailbox and the new message have lists to fill; in the other modes nothing happens and
// the lists keep what they held. MOSTRAR_OBJETOS reads the mailbox for the entry chosen in
// CMBOPCAO, so these lists must be filled before the layout runs.
void SIS_FRMCORREIO::CARREGAR_COMBO()
{
    if (LBLPROCESSO == modo::CONSULTAR) {
        CMBOPCAO->clear();
        // Spellings such as "MENSAGEM MOVAS" also appear in kLegendas, which pairs a mailbox with
        // its help lines; change a text in both places or its help line is no longer found.
        CMBOPCAO->addItems({QStringLiteral("MENSAGEM MOVAS"), QStringLiteral("MENSAGEM LIDAS"),
                            QStringLiteral("MENSAGEM ARQUIVADAS"), QStringLiteral("MENSAGEM PENDENTE"),
                            QStringLiteral("TODAS MENSAGEM"), QStringLiteral("SELECIONAR MENSAGEM")});
        CMBOPCAO->setCurrentIndex(0);
        preencherComCodigos(CMBMSGPRONTA, mensagensProntas());
        CMBORDENAR->clear();
        CMBORDENAR->addItems({QStringLiteral("NOME"), QStringLiteral("EMITENTE"), QStringLiteral("EMISSÃO")});
        CMBORDENAR->setCurrentIndex(0);
    } else if (LBLPROCESSO == ANOTAR) {
        // A new message starts blank, whatever was opened or read before.
        for (QLineEdit *t : {TXTASSUNTOPRI, TXTCONTATO, TXTDDD, TXTEMail, TXTENDERECO, TXTNUMERO, TXTCOMPLEMENTO,
                             TXTBAIRRO})
            t->clear();
        TXTASSUNTO->clear();
        for (ui::CaixaMascara *m : {MSKTEL, MSKFAX, MSKCEL, MSKCEP})
            m->clear();
        // The priority too: the preset below may find none to choose, and the one of
        // a message read before must not go with this one.
        for (QLabel *l : {LBLIDcep, LBLUF, LBLcUS_Dest, LBLDESTINATARIO, LBLIDtREMT, LBLsMSG})
            l->clear();
        FRARAZAOSOCIAL->limpar();
        preencherComCodigos(CMBDESTINATARIO, usuariosDoCorreio());
        CMBDESTINATARIO->clearEditText();
        preencherComCodigos(CMBSTATUS_MSG, prioridadesDoCorreio());
        // findText gives -1 when the priority is not in the list, which leaves nothing chosen
        // instead of a wrong entry.
        CMBSTATUS_MSG->setCurrentIndex(CMBSTATUS_MSG->findText(QStringLiteral("1-NORMAL")));
        // The preset is followed by the same handler a choice by the user runs, under the same tag
        // and name.
        guardar(QStringLiteral("P029068"), QStringLiteral("CMBSTATUS_MSG_Click  "), [this] { CMBSTATUS_MSG_Click(); });
        const std::vector<ItemCorreio> tipos = tiposDeRemetente();
        // The user is told, but the filling goes on: the sender kinds stay empty while the ready
        // messages below are still loaded.
        if (tipos.empty())
            ui::MSG(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"), QString(), this);
        preencherComCodigos(CMBTIPO_REMETENTE, tipos);
        preencherComCodigos(CMBMSGPRONTA, mensagensProntas());
        CMBCIDADE->clear();
    }
}

// --- layout per mode -------------------------------------------------------------------

void SIS_FRMCORREIO::mostrarAba(int aba, std::initializer_list<QWidget *> quadros)
{
    TABGERAL->setTabVisible(aba, true);
    for (QWidget *q : quadros)
        q->show();
}

void SIS_FRMCORREIO::somenteLeitura(bool leitura)
{
    // Kept legible, not greyed out: the message is there to be read.
    TXTASSUNTOPRI->setReadOnly(leitura);
    TXTASSUNTO->setReadOnly(leitura);
    // A combo box has no read-only state like the two text fields, so the whole frame around it is
    // disabled.
    FRAMSGPRONTA->setEnabled(!leitura);
}

// Hides the six action buttons and then shows those of the mode. The start view keeps just help
// and exit, the mailbox adds cancel, and a new message adds cancel and save.
void SIS_FRMCORREIO::MOSTRAR_BOTOES_CORREIO()
{
    for (QPushButton *b : {BTLER, BTARQUIVAR, BtExcluir, BtImp, BTENVIAR, BTCANCELAR})
        b->hide();
    BTAJUDA->show();
    BTSAIR->show();
    if (LBLPROCESSO == modo::INICIAR)
        return;
    BTCANCELAR->show();
    if (LBLPROCESSO == ANOTAR) {
        BTENVIAR->show();
    } else if (LBLPROCESSO == modo::SEL) {
        for (QPushButton *b : {BtImp, BTARQUIVAR, BTLER})
            b->show();
        // An opened message that is not yet read aloud by BTLER can be deleted only while it is
        // new; the text compared is the one copied from the list's situation column. In LER the
        // button is shown without this test.
        BtExcluir->setVisible(LBLPOSICAO_MSG->text() == u"MSG NOVA");
    } else if (LBLPROCESSO == LER) {
        for (QPushButton *b : {BtExcluir, BtImp, BTARQUIVAR})
            b->show();
    }
}

// Everything is hidden first and each branch then shows just what its mode uses, so no frame of
// the previous mode can remain. A new frame has to be added to the hiding list as well as to its
// branch. The buttons are set first, under a guard of their own.
void SIS_FRMCORREIO::MOSTRAR_OBJETOS()
{
    guardar(ui::proc::MOSTRAR_BOTOES, QStringLiteral("MOSTRAR_BOTOES"), [this] { MOSTRAR_BOTOES_CORREIO(); });
    FRADADOS->hide();
    FRAOPCAO->hide();
    CMBOPCAO->hide();
    LBLAJUDA->hide();
    // The mailbox colours its help line; the other views show it plain.
    LBLAJUDA->setAutoFillBackground(false);
    TABGERAL->hide();
    for (int i = 0; i < TABGERAL->count(); ++i)
        TABGERAL->setTabVisible(i, false);
    for (QWidget *q : {static_cast<QWidget *>(FRACORREIO), static_cast<QWidget *>(FRARAZAOSOCIAL),
                       static_cast<QWidget *>(FRAMENSAGEM), static_cast<QWidget *>(FRAREDACAO),
                       static_cast<QWidget *>(FRAMSGPRONTA), static_cast<QWidget *>(FRAANOTAR),
                       static_cast<QWidget *>(FRAUSUARIO), static_cast<QWidget *>(FRAUSUARIO_SEL),
                       static_cast<QWidget *>(FRAANOTAR_MSG), static_cast<QWidget *>(FRACONTATO),
                       static_cast<QWidget *>(FRAMSG_CORREIO)})
        q->hide();
    if (LBLPROCESSO == modo::INICIAR) {
        FRAOPCAO->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES , E SIGA A TELA DE AJUDA"));
        LBLAJUDA->show();
        FRADADOS->show();
    } else if (LBLPROCESSO == modo::CONSULTAR) {
        FRAOPCAO->show();
        CMBOPCAO->show();
        LBLAJUDA->show();
        TABGERAL->show();
        mostrarAba(ABA_LISTA, {FRAMSG_CORREIO});
        TABGERAL->setCurrentIndex(ABA_LISTA);
        // The list is reread each time this mode is laid out, after CARREGAR_COMBO has preset the
        // mailbox and the order.
        recarregarCaixa();
        LBLDESTINATARIO->clear();
    } else if (LBLPROCESSO == ANOTAR) {
        FRAOPCAO->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE O DESTINATARIO"));
        LBLAJUDA->show();
        TABGERAL->show();
        mostrarAba(ABA_NOVA, {FRAANOTAR, FRAUSUARIO});
        FRAANOTAR->setEnabled(true);
        // Writing after a reading: the text may be typed again.
        somenteLeitura(false);
        TABGERAL->setCurrentIndex(ABA_NOVA);
    } else if (LBLPROCESSO == modo::SEL) {
        FRAOPCAO->show();
        TABGERAL->show();
        mostrarAba(ABA_CORREIO, {FRACORREIO});
        TABGERAL->setCurrentIndex(ABA_CORREIO);
    } else if (LBLPROCESSO == LER) {
        FRAOPCAO->show();
        TABGERAL->show();
        mostrarAba(ABA_CORREIO, {FRACORREIO});
        // FRAMSGPRONTA is left out on purpose of the layout: it was hidden above and ready texts
        // have no use while a stored message is read.
        mostrarAba(ABA_MENSAGEM, {FRAMENSAGEM, FRAREDACAO});
        // Read only: the subject and the text are shown as stored.
        somenteLeitura(true);
        TABGERAL->setCurrentIndex(ABA_MENSAGEM);
    }
}

// --- the mailbox ---------------------------------------------------------------------

void SIS_FRMCORREIO::CARREGAR_GRIDCORREIO()
{
    carregarLista(GRIDCORREIO, LBLAJUDA, LBLITENSELECIONADOS);
}

std::vector<MensagemListada> SIS_FRMCORREIO::lerCaixaEscolhida(const QString &caixa, const QString &ordem)
{
    // A user code of 0 stands for no user and is passed on as an absent value, so 7 goes through
    // as 7 and 0 as nothing. The chosen message number is absent in the same way when LBLNR_MSG
    // holds none.
    const std::optional<qint32> cus = sessao().CUS ? std::optional<qint32>(sessao().CUS) : std::nullopt;
    return carregarCaixa(cus, mensagemEscolhida(), caixa, ordem);
}

// Used both by the layout and by CMBOPCAO_Click, so the reading runs under its own tag whichever
// of the two asked for it.
void SIS_FRMCORREIO::recarregarCaixa()
{
    guardar(QStringLiteral("S-0111-00025"), QStringLiteral("CARREGAR_GRIDCORREIO"),
            [this] { CARREGAR_GRIDCORREIO(); });
}

void SIS_FRMCORREIO::GRIDCORREIO_DblClick()
{
    // Rows below 1 are not messages, and a list without data rows is refused whatever row is
    // current, so the labels are never filled from a heading.
    const int linha = GRIDCORREIO->linhaAtual();
    if (GRIDCORREIO->linhasDados() == 0 || linha < 1)
        return;
    // Number and situation are copied before the restart, because MOSTRAR_DADOS reads the message
    // by this number and the buttons depend on the situation.
    LBLNR_MSG->setText(GRIDCORREIO->texto(linha, 7));
    LBLPOSICAO_MSG->setText(GRIDCORREIO->texto(linha, 5));
    reiniciarEm(modo::SEL);
}

void SIS_FRMCORREIO::CMBOPCAO_Click()
{
    if (CMBOPCAO->currentText().isEmpty())
        return;
    // Cleared before the reload because lerCaixaEscolhida passes the chosen number along with the
    // mailbox; otherwise a message opened earlier would take part in reading the new one.
    LBLNR_MSG->clear();
    recarregarCaixa();
}

std::optional<qint32> SIS_FRMCORREIO::mensagemEscolhida() const
{
    // The label is the only store of the number. "42" gives 42, while an empty text, one that is
    // not a number or one too large for 32 bits gives no value, and the callers treat that as no
    // message chosen.
    bool ok = false;
    const qint32 nr = LBLNR_MSG->text().toInt(&ok);
    return ok ? std::optional<qint32>(nr) : std::nullopt;
}

// --- the message opened --------------------------------------------------------------

void SIS_FRMCORREIO::MOSTRAR_DADOS()
{
    const std::optional<qint32> nr = mensagemEscolhida();
    if (!nr)
        return;
    // A stored message never shows the party the screen held last.
    FRARAZAOSOCIAL->limpar();
    const std::optional<MensagemLida> m = lerMensagem(*nr);
    if (!m) {
        // Gone since the list was read: the view would show the last message's
        // sender and status under this number. The layout goes on as the mailbox
        // it was opened from, reloaded without it.
        ui::MSG(textoMensagemExcluida(), QString(), this);
        // Both labels are emptied before the mode changes, so the mailbox is not read with the
        // number of the deleted message.
        esquecerEscolhida();
        LBLPROCESSO = modo::CONSULTAR.toString();
        return;
    }
    // A null column is shown as empty text. The codes kept in LBLcUS_Dest, LBLIDtREMT and LBLsMSG
    // fall back to "0" instead, so those labels hold a number.
    const auto t = [](const db::Campo &c) { return c.value_or(QString()); };
    LBLcUS_Dest->setText(m->cUS_Dest.value_or(QStringLiteral("0")));
    LBLIDtREMT->setText(m->IDtREMT.value_or(QStringLiteral("0")));
    LBLTIPO_REMETENTE->setText(t(m->TIPO_REMETENTE));
    LBLNOME_REDATOR->setText(t(m->NOME_REDATOR));
    LBLNOME_EMITENTE->setText(t(m->NOME_EMITENTE));
    LBLASSUNTO->setText(t(m->ASSUNTO));
    // The subject goes to two places: the label on the selected message tab and the field on the
    // text tab, which LER makes read only.
    TXTASSUNTOPRI->setText(t(m->ASSUNTO));
    TXTASSUNTO->setPlainText(t(m->TEXTO));
    LBLIDcep->setText(t(m->IDcep));
    TXTNUMERO->setText(t(m->NUMERO));
    TXTCOMPLEMENTO->setText(t(m->COMPLEMENTO));
    TXTENDERECO->setText(m->ENDERECO);
    TXTBAIRRO->setText(m->BAIRRO);
    // Written as edit text, so the city shows even when the list has no such item.
    CMBCIDADE->setEditText(m->CIDADE);
    LBLUF->setText(m->UF);
    TXTDDD->setText(m->DDD);
    // A message with no postal code leaves the box untouched, not the last one's.
    if (m->CEP.isEmpty())
        MSKCEP->clear();
    else
        MSKCEP->setText(m->CEP);
    // Empty parts are left out, so no doubled separators appear. With RUA A, number 10, no
    // complement, CENTRO, city X, state SP and no postal code the line reads "RUA A - 10 - CENTRO
    // - X/SP"; without a state the city stands alone.
    QStringList endereco;
    for (const QString &parte : {m->ENDERECO, t(m->NUMERO), t(m->COMPLEMENTO), m->BAIRRO,
                                 m->UF.isEmpty() ? m->CIDADE : m->CIDADE + u'/' + m->UF, m->CEP})
        if (!parte.isEmpty())
            endereco << parte;
    LBLENDERECO_EMITENTE->setText(endereco.join(QStringLiteral(" - ")));
    LBLsMSG->setText(m->sMSG.value_or(QStringLiteral("0")));
    LBLSTATUS_MSG->setText(t(m->STATUS_MSG));
    QString emissao;
    // Built from left to right, each part depending on the one before: no user leaves the line
    // empty, and an hour without a date is not shown. With all three the line is user, date and
    // hour joined by hyphens.
    if (m->NOME_USUARIO) {
        emissao = *m->NOME_USUARIO;
        if (m->DT_EM) {
            emissao += u'-' + dataTela(m->DT_EM);
            if (m->HR_EM)
                emissao += u'-' + *m->HR_EM;
        }
    }
    LBLFCEMISSAO_CORREIO->setText(emissao);
}

void SIS_FRMCORREIO::mensagemSumiu()
{
    ui::MSG(textoMensagemExcluida(), QString(), this);
    // The number is forgotten before the cancel handler runs, so that handler finds no chosen
    // message.
    esquecerEscolhida();
    BTCANCELAR_Click();
}

// Number and situation belong to the same message and are cleared together; a situation left
// behind could still offer the delete button for a message no longer chosen.
void SIS_FRMCORREIO::esquecerEscolhida()
{
    LBLNR_MSG->clear();
    LBLPOSICAO_MSG->clear();
}

std::function<bool(qint32)> SIS_FRMCORREIO::gravadorDePosicao(Posicao posicao, const QString &etiquetaBotao,
                                                             const QString &nomeBotao)
{
    // Position, tag and name are captured by value because the function is called after this
    // method has returned. The session date is read at the moment of writing, not when the
    // function is built.
    return [this, posicao, etiquetaBotao, nomeBotao](qint32 nr) {
        try {
            return GRAVAR_POSICAO(nr, posicao, sessao().data);
        } catch (const db::FalhaDoPasso &f) {
            // The stamp writer has no trap of its own: its failure is the button's.
            guardar(etiquetaBotao, nomeBotao, [&f] { throw f; });
            return true;
        }
    };
}

bool SIS_FRMCORREIO::gravarPosicao(Posicao posicao)
{
    // Two pairs of tag and name are in play: this one for the state writer, and the read button's
    // for a failure in stamping the position.
    return gravarEstado(mensagemEscolhida(), QStringLiteral("S-0111-00027"), QStringLiteral("GRAVAR_SIS_CORREIO "),
                        gravadorDePosicao(posicao, QStringLiteral("S-0111-00008"), QStringLiteral("BTLER_Click ")));
}

void SIS_FRMCORREIO::BTLER_Click()
{
    // The mode is set first because INICIAR_TELA starts the screen again in whatever LBLPROCESSO
    // holds; that restart happens only if gravarPosicao answers true.
    LBLPROCESSO = LER.toString();
    if (gravarPosicao(Posicao::Ler))
        INICIAR_TELA();
}

void SIS_FRMCORREIO::BTARQUIVAR_Click()
{
    // Takes the same writer as reading does, but with the archive position and this button's tag
    // and name, so a stamp failure is told apart from one while reading.
    arquivarEscolhida(mensagemEscolhida(), QStringLiteral("S-0111-00027"), QStringLiteral("GRAVAR_SIS_CORREIO "),
                      gravadorDePosicao(Posicao::Arquivar, QStringLiteral("S-0111-00003"),
                                        QStringLiteral("BTARQUIVAR_Click")));
}

void SIS_FRMCORREIO::BtExcluir_Click()
{
    // The delete function is handed over as it is, not wrapped by gravadorDePosicao, so its
    // failures are not moved to the button's tag.
    excluirEscolhida(mensagemEscolhida(), QStringLiteral("S-0111-00027"), QStringLiteral("GRAVAR_SIS_CORREIO "),
                     EXCLUIR_SIS_CORREIO, modo::EXCLUIR);
}

void SIS_FRMCORREIO::BtImp_Click()
{
    ui::MSG(QStringLiteral("AGUARDE EM BREVE -PROXIMAS VERSOES"), QString(), this);
}

void SIS_FRMCORREIO::BTAJUDA_Click()
{
    // Nothing of this screen is handed to the help window: it names the area
    // of the last title handed over, as from the main menu.
    ui::abrirAjudaSemTitulo(sessao(), this);
}

void abrirSisFrmCorreio(const db::Sessao &sessao, const QString &tituloOpener, QWidget *pai)
{
    // Created on the heap because the window deletes itself when closed, through WA_DeleteOnClose;
    // the pointer must not be used after that, nor deleted by hand.
    auto *tela = new SIS_FRMCORREIO(sessao, tituloOpener, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::servicos
