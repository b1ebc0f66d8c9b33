/*
 * Shows a supplier's credit position and payment terms, and carries the steps that notify a
 * supplier, release it and prepare the sending of the registration sheet. Search, buttons and step
 * handling come from TelaFichaParte; here COM and SERV are the payment selectors themselves, one
 * for purchases and one for services. LBLCRS identifies the supplier, and PSE and LBLPROCESSO
 * decide which pages, frames and buttons MOSTRAR_OBJETOS and MOSTRAR_BOTOES expose. Saving passes
 * through CONSISTE and registroDaTela to the writer, while notifying and releasing ask for
 * confirmation and call writers of their own. A refused or failed write leaves the form as it is.
 */
#include "finance/registrations/party_finance/financeiro_frmcadastro_fornecedor_fin.h"

#include "checks/cadastro.h"
#include "checks/status_etapas.h"
#include "core/ui/ajuda.h"
#include "core/ui/avisos.h"
#include "core/ui/falha_passo_tela.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "finance/registrations/party_finance/seletor_operacao.h"
#include "parties/pesquisa_partes.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTime>
#include <QVBoxLayout>

namespace arv::cadastros {

using ui::nomeado;
namespace kit = ui::kit;

namespace {

// Guard procedure numbers of this screen.
namespace proc {
// Numbers passed to the guards together with the procedure's name. The goods form list has no
// number here; the constructor gives its place "999999" instead.
constexpr int CMBTIPOOPERACAOFI_COM_Click = 28;
constexpr int CMBOPERACAOFI_COM_Click = 30;
constexpr int CMBPARCELA_COM_Click = 31;
constexpr int CMBPRAZOOPERACAOFI_COM_Click = 32;
constexpr int CMBTIPOOPERACAOFI_SERV_Click = 33;
constexpr int CMBFORMAOPERACAOFI_SERV_Click = 34;
constexpr int CMBOPERACAOFI_SERV_Click = 35;
constexpr int CMBPARCELA_SERV_Click = 36;
constexpr int CMBPRAZOOPERACAOFI_SERV_Click = 37;
constexpr int BTNOTIFICAR_Click = 40;
constexpr int BTDESNOTIFICAR_Click = 42;
constexpr int CARREGAR_GRIDNOTIFICA = 43;
constexpr int AJUSTAR_GRIDNOTIFICA = 44;
} // namespace proc

// One limit for three boxes: the credit note enforces it with setMaxLength, the two notification
// boxes through the handler in the constructor.
constexpr int kMaxObservacao = 255;

// Turns a stored date into day/month/year. "2024-03-05 00:00:00" becomes "05/03/2024", a null
// field becomes an empty text, and a value that does not parse is shown as stored, so that it is
// not hidden.
QString dataTela(const db::Campo &c)
{
    if (!c)
        return QString();
    // The first ten characters are the date; cutting there lets a value with a time behind it
    // parse under the strict format.
    const QDate d = QDate::fromString(c->left(10), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : *c;
}

// The counterpart for times: "14:05:09.123" becomes "14:05:09". Null gives an empty text, and
// something like "9:05", which does not fit the format, comes back unchanged.
QString hora(const db::Campo &c)
{
    if (!c)
        return QString();
    const QTime h = QTime::fromString(c->left(8), QStringLiteral("HH:mm:ss"));
    return h.isValid() ? h.toString(QStringLiteral("HH:mm:ss")) : *c;
}

} // namespace

// The initializer list creates the controls under the form, and the body moves them into frames
// and pages. The page order matters, because MOSTRAR_OBJETOS addresses TABGERAL, TABFINANCEIRO and
// TABDETALHE by index. Both selectors are built with Lado::Despesa, although CARREGAR_COMBO later
// gives them the receiving side's payment types.
FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN::FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN(const db::Sessao &sessao, QWidget *pai)
    : TelaFichaParte(211, QStringLiteral("STATUS DO FORNECEDOR"), sessao, pai),
      TABFINANCEIRO(nomeado(new QTabWidget(this), "TABFINANCEIRO")),
      FRAGERAL(kit::quadro(this, "FRAGERAL")),
      CMBPOSICAOCREDITO(kit::lista(this, "CMBPOSICAOCREDITO")),
      CMBPAD(kit::lista(this, "CMBPAD")),
      TXTOBS(kit::caixa(this, "TXTOBS")),
      FRAATUALIZACAO(kit::quadro(this, "FRAATUALIZACAO", QStringLiteral("ATUALIZADO POR "))),
      LBLFC_AFCF(kit::rotulo(this, "LBLFC_AFCF", kDado)),
      LBLDT_ATUA(kit::rotulo(this, "LBLDT_ATUA", kDado)),
      LBLHRATUA(kit::rotulo(this, "LBLHRATUA", kDado)),
      FRAFICHADECREDITO(
          kit::quadro(this, "FRAFICHADECREDITO", QStringLiteral("FICHA CADASTRAL DA EMPRESA-POSIÇÃO DE ENVIO"))),
      LBLFC_ENVIO(kit::rotulo(this, "LBLFC_ENVIO", kDado)),
      LBLDT_ENVIO(kit::rotulo(this, "LBLDT_ENVIO", kDado)),
      LBLHR_ENVIO(kit::rotulo(this, "LBLHR_ENVIO", kDado)),
      FRAFINANCEIRO_COMERCIO(kit::quadro(this, "FRAFINANCEIRO_COMERCIO")),
      FRAOPERACAO_COM(kit::quadro(this, "FRAOPERACAO_COM", QStringLiteral("PAGAMENTO"))),
      FRAPARCELA_COM(kit::quadro(this, "FRAPARCELA_COM", QStringLiteral("FORMA DE PARCELAMENTO"))),
      COM(seletor(this, Lado::Despesa, PerfilSeletor::FichaFornecedor, false,
                  {"CMBTIPOOPERACAOFI_COM", "CMBFORMAOPERACAOFI_COM", "CMBOPERACAOFI_COM", "CMBPARCELA_COM",
                   "CMBPRAZOOPERACAOFI_COM"})),
      FRAFINANCEIRO_SERVICO(kit::quadro(this, "FRAFINANCEIRO_SERVICO")),
      FRAOPERACAO_SERV(kit::quadro(this, "FRAOPERACAO_SERV", QStringLiteral("PAGAMENTO"))),
      FRAPARCELA_SERV(kit::quadro(this, "FRAPARCELA_SERV", QStringLiteral("FORMA DE PARCELAMENTO"))),
      SERV(seletor(this, Lado::Despesa, PerfilSeletor::FichaFornecedor, true,
                   {"CMBTIPOOPERACAOFI_SERV", "CMBFORMAOPERACAOFI_SERV", "CMBOPERACAOFI_SERV", "CMBPARCELA_SERV",
                    "CMBPRAZOOPERACAOFI_SERV"})),
      TABDETALHE(nomeado(new QTabWidget(this), "TABDETALHE")),
      FRANOTIFICA(kit::quadro(this, "FRANOTIFICA", QStringLiteral("NOTIFICAÇÃO"))),
      TXTOBS_NOTIFICA(kit::texto(this, "TXTOBS_NOTIFICA")),
      LBLFC_NOTIFICOU(kit::rotulo(this, "LBLFC_NOTIFICOU", kDado)),
      LBLDT_INI(kit::rotulo(this, "LBLDT_INI", kDado)),
      LBLHR_INI(kit::rotulo(this, "LBLHR_INI", kDado)),
      TXTOBS_LIBERAR(kit::texto(this, "TXTOBS_LIBERAR")),
      LBLFC_LIBEROU(kit::rotulo(this, "LBLFC_LIBEROU", kDado)),
      LBLDT_FIN(kit::rotulo(this, "LBLDT_FIN", kDado)),
      LBLHR_FIN(kit::rotulo(this, "LBLHR_FIN", kDado)),
      FRANOTIFICA_DETALHE(kit::quadro(this, "FRANOTIFICA_DETALHE", QStringLiteral("NOTIFICAÇOES"))),
      GRIDNOTIFICA(nomeado(new ui::Grade(this), "GRIDNOTIFICA")),
      FRAFICHACADASTRALEMPRESA(
          kit::quadro(this, "FRAFICHACADASTRALEMPRESA", QStringLiteral("ENVIO DA FICHA DE CADASTRO DA EMPRESA"))),
      TXTDESTINATARIO(kit::caixa(this, "TXTDESTINATARIO")),
      TXTEMAIL_ENVIO(kit::caixa(this, "TXTEMAIL_ENVIO")),
      BTNOTIFICAR(kit::botao(this, "BTNOTIFICAR", QStringLiteral("&Notificar"))),
      BTDESNOTIFICAR(kit::botao(this, "BTDESNOTIFICAR", QStringLiteral("&LIBERAR")))
{
    // QPlainTextEdit has no maximum length of its own, so the limit is kept as a property and
    // enforced by the handler below each time the text changes.
    for (QPlainTextEdit *t : {TXTOBS_NOTIFICA, TXTOBS_LIBERAR}) {
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        t->setMaximumHeight(80);
        t->setProperty("maxLength", kMaxObservacao); // the limit, read as a line box's
        // At most 255 characters, and typed in capitals like everything on the screen.
        connect(t, &QPlainTextEdit::textChanged, t, [t] {
            const QString atual = t->toPlainText();
            // Capitals come before the cut because they can lengthen the text: "ß" becomes "SS".
            // Cutting first could leave more than 255 characters.
            const QString ajustado = atual.toUpper().left(kMaxObservacao);
            // This test also ends the recursion: setPlainText emits textChanged again, and the
            // second pass finds the text already adjusted and does nothing.
            if (ajustado != atual) {
                QTextCursor c = t->textCursor();
                // setPlainText sends the cursor back to the start, so its position is remembered
                // and limited to the new length. Pasting 300 characters leaves the cursor at 300,
                // which is brought back to 255.
                const int pos = qMin(c.position(), static_cast<int>(ajustado.size()));
                t->setPlainText(ajustado);
                // A fresh cursor is fetched because the text under the earlier one has been
                // replaced.
                c = t->textCursor();
                c.setPosition(pos);
                t->setTextCursor(c);
            }
        });
    }
    setWindowTitle(QStringLiteral("CADASTRO DE FORNECEDORES"));
    linhaAcao()->addWidget(BTNOTIFICAR);
    linhaAcao()->addWidget(BTDESNOTIFICAR);
    // At least 18 characters wide; the lists keep sizing to their texts.
    CMBPOSICAOCREDITO->setMinimumContentsLength(18);
    CMBPAD->setMinimumContentsLength(18);
    // Line boxes enforce their limit themselves: 255 for the note, and 100 for each of the two
    // fields of the registration sheet.
    TXTOBS->setMaxLength(kMaxObservacao);
    TXTDESTINATARIO->setMaxLength(100);
    TXTEMAIL_ENVIO->setMaxLength(100);
    // Everything typed on the screen is in capitals.
    for (QLineEdit *e : {TXTOBS, TXTDESTINATARIO, TXTEMAIL_ENVIO})
        ui::filtros::maiusculas(e);

    partes::ProcedimentosPesquisa pp;
    pp.escolher = 14;
    pp.opcaoFim = 16;
    pp.opcaoQualquerParte = 17;
    pp.opcaoComeco = 18;
    pp.alternar = 15;
    pp.nomeAlternar = QStringLiteral("LBLMNOME_Click");
    pp.limpar = 19;
    pp.mudancaPesquisa = 23;
    pp.teclaPesquisa = 24;
    pp.ajustar = 26;
    pp.carregar = 27;
    // Binds the shared search panel to the supplier register. The numbers above are this screen's
    // own and differ from the client's.
    montarPesquisa(partes::RegistroPartes::fornecedores(), pp);

    montarPaginaTitular(QStringLiteral("Dados do Fornecedor"), QStringLiteral("CNPJ"), QStringLiteral("I. E:"));
    // "Faturamento": position, then the two sides' terms.
    {
        // The credit analysis becomes page 0 of TABFINANCEIRO: the editable position on top, and
        // beneath it, side by side, who last updated it and who sent the registration sheet.
        auto *pagina = new QWidget(TABFINANCEIRO);
        auto *v = new QVBoxLayout(pagina);
        auto *f = new QFormLayout(FRAGERAL);
        f->addRow(QStringLiteral("POSIÇÃO DE CREDITO"), CMBPOSICAOCREDITO);
        f->addRow(QStringLiteral("PROTESTO AUTOMATICO DE TITULOS"), CMBPAD);
        f->addRow(QStringLiteral("OBSERVAÇÃO DA POSIÇÃO DE CREDITO DO FORNECEDOR-max 255 carateres"), TXTOBS);
        auto *fa = new QFormLayout(FRAATUALIZACAO);
        fa->addRow(QStringLiteral("ATUALIZADO POR "), LBLFC_AFCF);
        fa->addRow(QStringLiteral("DATA"), LBLDT_ATUA);
        fa->addRow(QStringLiteral("HORA"), LBLHRATUA);
        auto *fe = new QFormLayout(FRAFICHADECREDITO);
        fe->addRow(QStringLiteral("ENVIADA POR "), LBLFC_ENVIO);
        fe->addRow(QStringLiteral("DATA"), LBLDT_ENVIO);
        fe->addRow(QStringLiteral("HORA"), LBLHR_ENVIO);
        auto *linha = new QHBoxLayout;
        linha->addWidget(FRAATUALIZACAO);
        linha->addWidget(FRAFICHADECREDITO);
        v->addWidget(FRAGERAL);
        v->addLayout(linha);
        v->addStretch(1);
        TABFINANCEIRO->addTab(pagina, QStringLiteral("Analise de Credito"));
    }
    // Builds the page of one side from frames and a selector that already exist, so goods and
    // services get the same layout. It is called at once, during construction, and keeps nothing
    // but the connection at its end.
    const auto lado = [this](QGroupBox *financeiro, QGroupBox *operacao, QGroupBox *parcela, SeletorOperacao *s,
                             const QString &titulo) {
        auto *pagina = new QWidget(TABFINANCEIRO);
        auto *v = new QVBoxLayout(pagina);
        auto *fo = new QFormLayout(operacao);
        fo->addRow(QStringLiteral("TIPO PAGAMENTO:"), s->CMBTIPO_OPFI);
        fo->addRow(QStringLiteral("FORMA PAGAMENTO"), s->CMBFORMA_OPFI);
        fo->addRow(QStringLiteral("PAGAMENTO:"), s->CMBOPFI);
        auto *fp = new QFormLayout(parcela);
        fp->addRow(QStringLiteral("NR DE PARCELAS"), s->CMBPARCELA);
        fp->addRow(QStringLiteral("PRAZO"), s->CMBPRAZO_OPFI);
        auto *g = new QHBoxLayout(financeiro);
        g->addWidget(operacao);
        g->addWidget(parcela);
        v->addWidget(financeiro);
        v->addStretch(1);
        TABFINANCEIRO->addTab(pagina, titulo);
        // The selector announces whether instalments apply, and the frame follows while the user
        // is choosing. MOSTRAR_OBJETOS sets the same visibility when the screen is laid out.
        connect(s, &SeletorOperacao::parcelamentoVisivel, parcela, &QWidget::setVisible);
    };
    // Goods become page 1 and services page 2 behind the credit analysis, the three pages that
    // MOSTRAR_OBJETOS reveals together.
    lado(FRAFINANCEIRO_COMERCIO, FRAOPERACAO_COM, FRAPARCELA_COM, COM, QStringLiteral("Faturamento Comercio"));
    lado(FRAFINANCEIRO_SERVICO, FRAOPERACAO_SERV, FRAPARCELA_SERV, SERV, QStringLiteral("Faturamento Serviço"));
    TABGERAL->addTab(TABFINANCEIRO, QStringLiteral("Faturamento"));

    // "Outras Informaçoes": status, notification, registration sheet.
    {
        auto *pagina = new QWidget(TABDETALHE);
        auto *v = new QVBoxLayout(pagina);
        (new QVBoxLayout(FRAOUTRASINFO))->addWidget(FRAMOSTRA);
        // Names and captions are matched by position, six of each; a lamp added to one array needs
        // its caption in the other.
        static const char *const nomes[] = {"LBLMS_RESTRICAO", "LBLMS_BASICO", "LBLMS_FISCAL",
                                            "LBLMS_FIN",       "LBLMS_COMPRA", "LBLMS_RELACIONAMENTO"};
        static const char *const legendas[] = {"RESTRIÇÃO", "CADASTRO BASICO", " FISCAL",
                                               " FINANCEIRO", "COMPRA", "RELACIONAMENTO"};
        montarLuzes(luzes, nomes, legendas, 3, 1);
        v->addWidget(FRAOUTRASINFO);
        v->addStretch(1);
        TABDETALHE->addTab(pagina, QStringLiteral("Outros"));
    }
    {
        auto *pagina = new QWidget(TABDETALHE);
        auto *v = new QVBoxLayout(pagina);
        auto *n = new QGridLayout(FRANOTIFICA);
        n->setContentsMargins(9, 4, 9, 4);
        n->setVerticalSpacing(4);
        auto *msg = kit::quadro(FRANOTIFICA, "FRANOTIFICA_MSG");
        auto *texto = kit::legenda(
            msg,
            QStringLiteral("POR FAVOR INFORME OS MOTIVOS QUE LEVA A EMPRESA A BLOQUEAR O FORNECEDOR POR RESTRIÇÃO "
                           "FINANCEIRA .AO BLOQUEAR ESTE FORNECEDOR NÃO ESTARA MAIS HABILITADO NO SISTEMA A REALIZAR "
                           "PROCESSOS DE EMISSAO DE PEDIDOS E FATURAMENTOS."));
        // The warning is a long sentence; wrapped, it grows in height instead of forcing the page
        // wider.
        texto->setWordWrap(true);
        auto *m = new QVBoxLayout(msg);
        m->setContentsMargins(6, 2, 6, 2);
        m->addWidget(texto);
        n->addWidget(msg, 0, 0, 1, 2);
        // The reason of the notification and that of its release side by side, each with
        // who wrote it and when beneath it: the history of notifications keeps the height.
        const auto lado = [this, n](int coluna, const char *legenda, QPlainTextEdit *caixa, QLabel *quem, QLabel *dia,
                                    QLabel *hora) {
            // Fills one column of the grid: caption in row 1, reason box in row 2, author with
            // date and time in row 3. Row 0 belongs to the warning, which spans both columns. The
            // caption arrives as a plain UTF-8 literal, hence fromUtf8, which keeps its accents.
            n->addWidget(kit::legenda(FRANOTIFICA, QString::fromUtf8(legenda)), 1, coluna);
            n->addWidget(caixa, 2, coluna);
            auto *autoria = new QHBoxLayout;
            autoria->addWidget(kit::legenda(FRANOTIFICA, QStringLiteral("NOTIFICADO POR ")));
            autoria->addWidget(quem, 1);
            autoria->addWidget(kit::legenda(FRANOTIFICA, QStringLiteral("DATA")));
            autoria->addWidget(dia);
            autoria->addWidget(kit::legenda(FRANOTIFICA, QStringLiteral("HORA")));
            autoria->addWidget(hora);
            n->addLayout(autoria, 3, coluna);
            // Equal stretch in both columns keeps the notification and its release at the same
            // width.
            n->setColumnStretch(coluna, 1);
        };
        lado(0, "OBSERVAÇÕES DA NOTIFICAÇÃO-RESTRIÇÃO FISCAL-maximo de 255 caracters", TXTOBS_NOTIFICA,
             LBLFC_NOTIFICOU, LBLDT_INI, LBLHR_INI);
        lado(1, "LIBERAÇÃO RESTRIÇÃO FISCAL-maximo de 255 caracters", TXTOBS_LIBERAR, LBLFC_LIBEROU, LBLDT_FIN,
             LBLHR_FIN);
        auto *historico = new QVBoxLayout(FRANOTIFICA_DETALHE);
        historico->setContentsMargins(4, 2, 4, 2);
        historico->addWidget(GRIDNOTIFICA);
        v->setContentsMargins(4, 4, 4, 4);
        // The boxes take what they need, the history every other line of the page.
        FRANOTIFICA->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        v->addWidget(FRANOTIFICA);
        v->addWidget(FRANOTIFICA_DETALHE, 1);
        TABDETALHE->addTab(pagina, QStringLiteral("Notificação"));
    }
    {
        auto *pagina = new QWidget(TABDETALHE);
        auto *v = new QVBoxLayout(pagina);
        auto *f = new QFormLayout(FRAFICHACADASTRALEMPRESA);
        f->addRow(QStringLiteral("DESTINATARIO AOS CUIDADOS DE :"), TXTDESTINATARIO);
        f->addRow(QStringLiteral("EMAIL :"), TXTEMAIL_ENVIO);
        v->addWidget(FRAFICHACADASTRALEMPRESA);
        v->addStretch(1);
        TABDETALHE->addTab(pagina, QStringLiteral("Ficha Cadastral"));
    }
    // It follows the billing tab and so has index 2 in TABGERAL. Its own pages are 0 for the
    // status, 1 for the notification and 2 for the registration sheet, the numbers used by
    // MOSTRAR_OBJETOS.
    TABGERAL->addTab(TABDETALHE, QStringLiteral("Outras Informaçoes"));

    montarCorpo();

    // Pick reactions of the two sides under their own tags.
    guardarEtapas(COM, {{{proc::CMBTIPOOPERACAOFI_COM_Click, QStringLiteral("CMBTIPOOPERACAOFI_COM_Click ")},
                         {QStringLiteral("999999"), QString()},
                         {proc::CMBOPERACAOFI_COM_Click, QStringLiteral("CMBOPERACAOFI_COM_Click ")},
                         {proc::CMBPARCELA_COM_Click, QStringLiteral("CMBPARCELA_COM_Click")},
                         {proc::CMBPRAZOOPERACAOFI_COM_Click, QStringLiteral("CMBPRAZOOPERACAOFI_COM_Click ")}}});
    // The five entries follow the order of the selector's lists: type, form, operation,
    // instalments, term. Where a name ends in a blank, the blank is part of the text passed on, so
    // trimming it would change the name.
    guardarEtapas(SERV, {{{proc::CMBTIPOOPERACAOFI_SERV_Click, QStringLiteral("CMBTIPOOPERACAOFI_SERV_Click ")},
                          {proc::CMBFORMAOPERACAOFI_SERV_Click, QStringLiteral("CMBFORMAOPERACAOFI_SERV_Click ")},
                          {proc::CMBOPERACAOFI_SERV_Click, QStringLiteral("CMBOPERACAOFI_SERV_Click ")},
                          {proc::CMBPARCELA_SERV_Click, QStringLiteral("CMBPARCELA_SERV_Click")},
                          {proc::CMBPRAZOOPERACAOFI_SERV_Click, QStringLiteral("CMBPRAZOOPERACAOFI_SERV_Click ")}}});
    // A services payment type offers the save where the save writes.
    connect(SERV, &SeletorOperacao::tipoEscolhido, this, [this] {
        // In other modes the pick changes nothing on the button row, because BTSALVAR_Click would
        // not write there.
        if (modoEdicao())
            botao(Botao::BTSALVAR)->show();
    });

    criarBotoes();
    botao(Botao::BTAJUDA)->setToolTip(QStringLiteral("ACESSA A TELA DE AJUDA DO SISTEMA "));
    botao(Botao::BtCancelar)->setToolTip(QStringLiteral("CANCELA A OPERAÇAO DE MOMENTTO"));
    botao(Botao::BTSAIR)->setToolTip(QStringLiteral("PERMITI SAIR DA TELA"));
    botao(Botao::BTSALVAR)->setToolTip(QStringLiteral("PERMITI GRAVAR OS DADOS CADASTRADOS"));
    botao(Botao::BtAlterar)->setToolTip(QStringLiteral("ALTERA O ITEN SELECIONADO"));
    // The click runs through guardar, so whatever goes wrong inside BTNOTIFICAR_Click is tagged
    // with this number and name.
    connect(BTNOTIFICAR, &QPushButton::clicked, this, [this] {
        guardar(proc::BTNOTIFICAR_Click, QStringLiteral("BTNOTIFICAR_Click"), [this] { BTNOTIFICAR_Click(); });
    });
    connect(BTDESNOTIFICAR, &QPushButton::clicked, this, [this] {
        guardar(proc::BTDESNOTIFICAR_Click, QStringLiteral("BTDESNOTIFICAR_Click"), [this] { BTDESNOTIFICAR_Click(); });
    });
}

FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN::~FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN() = default;

// Loads the lists while a supplier is being selected. In other modes they are left as they are,
// since clearing them would discard the values of the record on display.
void FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN::CARREGAR_COMBO()
{
    TelaFichaParte::CARREGAR_COMBO();
    if (LBLPROCESSO == ui::modo::SEL) {
        // Both sides list the payment types flagged for receiving, as the client's do.
        const std::vector<ItemCatalogo> tipos = itensTiposDoLado(Lado::Receita);
        COM->definirTipos(tipos);
        SERV->definirTipos(tipos);
        // Position 0 is SIM and 1 is NÃO; MOSTRAR_DADOS selects by these indexes, so the order
        // must not change. Filling an empty list selects its first entry, and -1 undoes that, so
        // an unanswered question is not taken for SIM.
        CMBPAD->clear();
        CMBPAD->addItems({QStringLiteral("SIM"), QStringLiteral("NÃO")});
        CMBPAD->setCurrentIndex(-1);
        CMBPOSICAOCREDITO->clear();
        // These texts do the work of codes: MOSTRAR_DADOS searches the list for the text of the
        // stored position, and registroDaTela hands the chosen text to the writer. Rewording an
        // entry affects both.
        CMBPOSICAOCREDITO->addItems({QStringLiteral("APROVADO"), QStringLiteral("REPROVADO"), QStringLiteral("AG.POSIÇÃO")});
        CMBPOSICAOCREDITO->setCurrentIndex(-1);
    }
}

// Reads the supplier in LBLCRS and spreads the record over the pages. If there is none, the code
// is dropped and the fields are not written here. Because LBLCRS is then empty, saving, notifying
// and releasing all return early.
void FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN::MOSTRAR_DADOS()
{
    const std::optional<FichaFornecedor> f = LBLCRS ? lerFichaFornecedor(*LBLCRS) : std::nullopt;
    if (!f) {
        // No supplier chosen: nothing is worked on or stored under a code gone since the list.
        LBLCRS.reset();
        ui::MSG(QStringLiteral("NAO HA DADOS NA TABELA !"), QString(), this);
    } else {
        mostrarCadastroParte(*f, f->nomeMostrado());
        const QString classe = texto(f->classe);
        // Without a class both document labels are hidden, and for F or J they are shown. Any
        // other class leaves their visibility as it was.
        if (classe.isEmpty()) {
            LBLIERG->hide();
            LBLCNPJCPF->hide();
        } else if (classe == u"F" || classe == u"J") {
            LBLIERG->show();
            LBLCNPJCPF->show();
        }
        // The stored terms are turned into a selector choice for each side; purchases go to COM
        // and services to SERV.
        COM->mostrar(escolhaGuardada(f->compra));
        SERV->mostrar(escolhaGuardada(f->servico));
        // Null selects nothing, "S" selects entry 0 (SIM), and any other value selects entry 1
        // (NÃO).
        CMBPAD->setCurrentIndex(!f->PAD ? -1 : *f->PAD == u"S" ? 0 : 1);
        // findText gives -1 when the position's text is not in the list, which leaves the box
        // without a choice; CONSISTE then asks for one before a save.
        CMBPOSICAOCREDITO->setCurrentIndex(CMBPOSICAOCREDITO->findText(textoPosicao(texto(f->PAFCF))));
        TXTOBS->setText(texto(f->OBS_AFCF));
        LBLFC_AFCF->setText(texto(f->usuarioPosicao));
        LBLDT_ATUA->setText(dataTela(f->DT_ATUA));
        LBLHRATUA->setText(hora(f->HR_ATUA));
        LBLFC_ENVIO->setText(texto(f->usuarioEnvio));
        LBLDT_ENVIO->setText(dataTela(f->DT_ENVIO));
        LBLHR_ENVIO->setText(hora(f->HR_ENVIO));
        // Setting the text fires the handler from the constructor, so a stored reason is also
        // shown in capitals and cut at 255 characters.
        TXTOBS_NOTIFICA->setPlainText(texto(f->OBS_NOTIFICA));
        LBLFC_NOTIFICOU->setText(texto(f->usuarioNotificou));
        LBLDT_INI->setText(dataTela(f->DT_INI));
        LBLHR_INI->setText(hora(f->HR_INI));
        TXTOBS_LIBERAR->setPlainText(texto(f->OBS_LIBERAR));
        LBLFC_LIBEROU->setText(texto(f->usuarioLiberou));
        LBLDT_FIN->setText(dataTela(f->DT_FIN));
        LBLHR_FIN->setText(hora(f->HR_FIN));
        LBLSPS->setText(texto(f->SPS));
    }
    // The lamps are refreshed under a separate guard, also when no supplier was found.
    guardar(QStringLiteral("999999"), QStringLiteral("MOSTRAR_STATUS_FORNECEDOR"), [this] { MOSTRAR_STATUS_FORNECEDOR(); });
}

void FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN::MOSTRAR_STATUS_FORNECEDOR()
{
    mostrarLuzes(luzes, 5, verificacoes::OBTER_STATUS_CADASTRO_FORNECEDOR);
}

void FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN::MOSTRAR_BOTOES()
{
    const qint32 pse = PSE.value_or(0);
    // Both buttons are hidden before anything else is decided, so the early return below cannot
    // leave one standing from an earlier step.
    BTNOTIFICAR->hide();
    BTDESNOTIFICAR->hide();
    if (!mostrarBotoesFicha(pse == kPseFornecedorManter))
        return;
    // At most one of the two appears: notifying and releasing are separate steps, and maintenance
    // or inclusion offers neither.
    if (pse == kPseFornecedorNotificar)
        BTNOTIFICAR->show();
    else if (pse == kPseFornecedorLiberar)
        BTDESNOTIFICAR->show();
}

// Lays the form out for the step. Inner pages are hidden first and the search is arranged next; if
// mostrarPesquisa returns false, nothing more is shown. With a supplier in hand, the registration
// sheet step takes a short path of its own, and the remaining steps share the billing pages, with
// the notification page added for notify and release.
void FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN::MOSTRAR_OBJETOS()
{
    const qint32 pse = PSE.value_or(0);
    // Starts from nothing visible, so that each step has to name only the pages it needs and none
    // lingers from the previous step.
    for (QTabWidget *t : {TABFINANCEIRO, TABDETALHE})
        for (int i = 0; i < t->count(); ++i)
            t->setTabVisible(i, false);
    // The search frame shares the height with the record only while its list is in
    // view; with a supplier chosen it keeps to its box and the record's pages take the rest.
    if (auto *corpo = qobject_cast<QBoxLayout *>(this->corpo()->layout()))
        corpo->setStretchFactor(FRAOPCAO, LBLPROCESSO == ui::modo::SEL ? 0 : 1);
    if (!mostrarPesquisa(pse == kPseFornecedorManter, pse == kPseFornecedorConsultar))
        return;
    if (pse == kPseFornecedorFichaCadastral)
        LBLAJUDA->setText(QStringLiteral("INFORME OS DADOS PARA O ENVIO DA FICHA CADASTRAL"));
    // The supplier's data and the further information are common to all steps from here on; the
    // billing tab between them, index 1, is revealed only after the sheet's branch has returned.
    TABGERAL->setTabVisible(0, true);
    TABGERAL->setTabVisible(2, true);
    // This step reveals just the sheet among the detail pages and leaves before the billing tab is
    // shown. The sheet is already selected inside its tab, while the form itself opens on the
    // supplier's data.
    if (pse == kPseFornecedorFichaCadastral) {
        TABDETALHE->setTabVisible(2, true);
        FRAFICHACADASTRALEMPRESA->setEnabled(true);
        TABDETALHE->setCurrentIndex(2);
        TABGERAL->setCurrentIndex(0);
        return;
    }
    // Only inclusion opens the three billing frames at once. In maintenance they stay disabled
    // until BtAlterar_Click opens the same three.
    const bool incluir = pse == kPseFornecedorIncluir;
    TABGERAL->setTabVisible(1, true);
    for (int i = 0; i < 3; ++i)
        TABFINANCEIRO->setTabVisible(i, true);
    FRAGERAL->setEnabled(incluir);
    FRAFINANCEIRO_COMERCIO->setEnabled(incluir);
    FRAFINANCEIRO_SERVICO->setEnabled(incluir);
    // Brings the instalment frames into line with the operation now held by each selector, whether
    // or not it has sent a signal since.
    FRAPARCELA_COM->setVisible(parcelasNoLayout(COM));
    FRAPARCELA_SERV->setVisible(parcelasNoLayout(SERV));
    TABDETALHE->setTabVisible(0, true);
    FRAOUTRASINFO->setEnabled(false);
    // Notify and release: the reason box of the step is open for typing, with the history.
    const bool notificar = pse == kPseFornecedorNotificar;
    const bool liberar = pse == kPseFornecedorLiberar;
    // The status page is the default; notify and release replace it with page 1 once that page has
    // been made visible.
    TABDETALHE->setCurrentIndex(0);
    if (notificar || liberar) {
        TABDETALHE->setTabVisible(1, true);
        // Each step opens one box and locks the other. When releasing, the notification's reason
        // stays readable but locked, and only the release box is emptied for new text; when
        // notifying, it is the reverse.
        TXTOBS_NOTIFICA->setReadOnly(!notificar);
        TXTOBS_LIBERAR->setReadOnly(!liberar);
        (notificar ? TXTOBS_NOTIFICA : TXTOBS_LIBERAR)->clear();
        // The history is loaded only for these two steps, the only ones that reveal its page.
        guardar(proc::CARREGAR_GRIDNOTIFICA, QStringLiteral("CARREGAR_GRIDNOTIFICA"),
                [this] { CARREGAR_GRIDNOTIFICA(); });
        TABDETALHE->setCurrentIndex(1);
    }
    // The mode changes at the end, after the stretch and the search above have used its earlier
    // value.
    if (incluir) {
        LBLAJUDA->setText(QStringLiteral("INFORME OS DADOS E TECLE SALVAR PARA INCLUIR O CADASTRO FISCAL"));
        LBLPROCESSO = ui::modo::INCLUIR.toString();
    }
    // Notify and release open directly on the further information, where their reason box is; the
    // other steps open on the supplier's data.
    TABGERAL->setCurrentIndex(notificar || liberar ? 2 : 0);
}

void FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN::AJUSTAR_GRIDNOTIFICA()
{
    using A = ui::Grade::Alinhamento;
    // The columns are positional and must follow the order of the fields in the rows from
    // notificacoesFornecedor. Counted from 0, columns 2 and 4 hold the author with date and time,
    // which CARREGAR_GRIDNOTIFICA widens by those indexes.
    static constexpr ui::Grade::Cabecalho colunas[] = {
        {u"ID-NTF", 800, A::CentroCentro},
        {u"NOTIFICAÇÃO", 8500, A::EsquerdaCentro},
        {u"FUNCIONARIO/DATA/HORA->NOTIFICAÇÃO", 3500, A::EsquerdaCentro},
        {u"LIBERAÇÃO", 8500, A::EsquerdaCentro},
        {u"FUNCIONARIO/DATA/HORA->LIBERAÇÃO", 3500, A::EsquerdaCentro}};
    GRIDNOTIFICA->definirCabecalhos(colunas);
}

// Sets up the headings first and adds the rows after them. Without a supplier it stops in between,
// which leaves the grid with headings only.
void FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN::CARREGAR_GRIDNOTIFICA()
{
    guardar(proc::AJUSTAR_GRIDNOTIFICA, QStringLiteral("AJUSTAR_GRIDNOTIFICA"), [this] { AJUSTAR_GRIDNOTIFICA(); });
    if (!LBLCRS)
        return;
    GRIDNOTIFICA->adicionarLinhas(notificacoesFornecedor(*LBLCRS));
    // Who, on which day and at what time: the day and time come after the name, so these
    // columns widen to what they hold rather than cut them off.
    GRIDNOTIFICA->alargarAoConteudo({2, 4});
}

// Chooses the checks by mode, as the save and the selection share this method. While selecting,
// the supplier's status is tested; field checks apply only when editing in the inclusion or
// maintenance step. Notify and release get no objection here and do their checking in their own
// buttons.
std::optional<ui::Inconsistencia> FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN::CONSISTE()
{
    const qint32 pse = PSE.value_or(0);
    // The step goes along with the supplier's code, so the status check can answer differently
    // for, say, a notification and an inclusion.
    if (LBLPROCESSO == ui::modo::SEL)
        return consistirParte(
            [pse](qint32 crs) { return verificacoes::CONSISTIR_STATUS_FORNECEDOR_FIN(crs, pse); });
    if (!modoEdicao() || (pse != kPseFornecedorIncluir && pse != kPseFornecedorManter))
        return std::nullopt;
    // An unselected list has index -1 and an empty text, which is how a missing answer is
    // recognised here and for CMBPAD.
    if (CMBPOSICAOCREDITO->currentText().isEmpty())
        return falha(QStringLiteral("É Obrigatório Informar A POSIÇÃO DE CREDITO DO FATURAMENTO DO FORNECEDOR !"),
                     CMBPOSICAOCREDITO);
    if (CMBPAD->currentText().isEmpty())
        return falha(QStringLiteral("É Obrigatório Informar SE O  FORNECEDOR PROTESTA DUPLICATA AUTOMATICAMENTE !"), CMBPAD);
    // The last argument keeps its default here; the client's screen passes false so that a missing
    // operation does not move the focus.
    if (auto f = consistirOperacoes(COM, SERV, QStringLiteral("FORNECEDOR")))
        return f;
    return consistirParcelas(COM, SERV);
}

// Takes a snapshot of the form without changing it. The position and the protest answer travel as
// the texts on display, such as "APROVADO" and "SIM", and not as list indexes; each selector is
// converted into the terms of its side.
RegistroFornecedor FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN::registroDaTela() const
{
    RegistroFornecedor r;
    r.posicao = CMBPOSICAOCREDITO->currentText();
    r.observacao = TXTOBS->text();
    r.protesto = CMBPAD->currentText();
    r.compra = termosDaOperacao<TermosLadoFornecedor>(COM);
    r.servico = termosDaOperacao<TermosLadoFornecedor>(SERV);
    return r;
}

void FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN::BTSALVAR_Click()
{
    if (!consistir())
        return;
    // The validation also passes in modes that are not for editing, so mode and code are tested
    // again before LBLCRS is dereferenced.
    if (!modoEdicao() || !LBLCRS)
        return;
    // Declared outside the try because the verdict is examined after it. The catch returns, so a
    // verdict that was never assigned is not mistaken for an answer.
    db::Verificacao v;
    try {
        v = gravarFichaFornecedor(*LBLCRS, PSE.value_or(0), registroDaTela(), sessao());
    } catch (const db::FalhaDoPasso &f) {
        // Each terms writer has a trap of its own.
        ui::registrarFalhaDoPasso(*this, f);
        return;
    }
    // A refused record ends here with the form still filled in, so the user can correct it; an
    // accepted one restarts the screen.
    if (!ui::aceitar(v, this))
        return;
    reiniciarEm(ui::modo::INICIAR);
}

void FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN::BtAlterar_Click()
{
    // The same three frames that MOSTRAR_OBJETOS opens only for inclusion.
    abrirParaAlterar({FRAFINANCEIRO_COMERCIO, FRAFINANCEIRO_SERVICO, FRAGERAL});
}

void FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN::BtExcluir_Click()
{
    excluirFicha(excluirTermosFornecedor);
}

// Notifies the supplier in a fixed order: question, pending documents, reason, write. The answer
// is kept in a variable, and not acted on at once, because the pending documents are checked even
// after a "no".
void FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN::BTNOTIFICAR_Click()
{
    if (!LBLCRS)
        return;
    const bool sim = ui::Mensagens::atual().mostrar(this, QStringLiteral("Deseja Realmente Notificar Este fornecedor ?"),
                                                    QStringLiteral("ATENÇÃO !"), ui::Mensagens::Icone::Nenhum,
                                                    ui::Mensagens::Botoes::SimNao)
        == ui::Mensagens::Resposta::Sim;
    // The pending documents are told whatever the answer: the user learns why the
    // supplier could not be notified even when backing out.
    if (!ui::aceitar(verificacoes::CONSISTIR_PENDENCIA_FISCAL(*LBLCRS), this) || !sim)
        return;
    // The reason is demanded only after a "yes" with no pending documents in the way, so a user
    // who backs out is not asked to type one.
    if (TXTOBS_NOTIFICA->toPlainText().isEmpty()) {
        ui::MSG(QStringLiteral("POR FAVOR INFORME O MOTIVO DA NOTIFICAÇÃO FISCAL"), QString(), this);
        return;
    }
    db::Verificacao v;
    try {
        v = notificarFornecedor(*LBLCRS, TXTOBS_NOTIFICA->toPlainText(), sessao());
    } catch (const db::FalhaDoPasso &f) {
        // The status write and the notification's row have traps of their own.
        ui::registrarFalhaDoPasso(*this, f);
        return;
    }
    // Success leaves the step through the cancel routine. After a refusal the reason stays in its
    // box and can be sent again.
    if (ui::aceitar(v, this))
        BtCancelar_Click();
}

// Releases a notified supplier. Here a "no" ends the method straight away, and the text of the
// release box is passed on as it stands, even when empty.
void FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN::BTDESNOTIFICAR_Click()
{
    if (!LBLCRS)
        return;
    if (ui::Mensagens::atual().mostrar(this, QStringLiteral("Deseja Realmente DesNotificar Este fornecedor ?"),
                                       QStringLiteral("ATENÇÃO !"), ui::Mensagens::Icone::Nenhum,
                                       ui::Mensagens::Botoes::SimNao)
        != ui::Mensagens::Resposta::Sim)
        return;
    db::Verificacao v;
    try {
        v = liberarFornecedor(*LBLCRS, TXTOBS_LIBERAR->toPlainText(), sessao());
    } catch (const db::FalhaDoPasso &f) {
        ui::registrarFalhaDoPasso(*this, f);
        return;
    }
    // Leaves the step as a finished notification does; a refusal keeps the page and the typed
    // text.
    if (ui::aceitar(v, this))
        BtCancelar_Click();
}

void FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN::BTAJUDA_Click()
{
    ui::abrirAjuda(sessao(), QStringLiteral("CADASTRO FORNECEDOR"), this);
}

void abrirFinanceiroFrmCadastroFornecedorFin(const db::Sessao &sessao, QWidget *pai)
{
    // Closing the screen deletes it, so nothing may hold on to this pointer. The start-up runs on
    // the complete object, before the screen is shown as modal.
    auto *tela = new FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::cadastros
