/*
 * Builds and drives the contact book window, whose visible parts depend on the mode held in
 * LBLPROCESSO. The constructor creates the widgets, wires their events and then restarts the
 * screen in INICIAR. A search fills GRIDDADOS, a click on a row puts its number in nrContato_ and
 * shows that contact read-only, and BtAlterar_Click unlocks it for editing. Saving passes through
 * the checks and then GRAVAR_AGENDA, which inserts or updates according to the mode. The owner in
 * cf_ has to be found by modoDoPasso first: while it is empty, no contact is searched, read,
 * written or deleted.
 */
#include "services/agenda/sis_frmagenda.h"

#include "core/records/usuarios.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/quadro_busca.h"
#include "parties/registries/bloco_endereco.h"
#include "parties/sis_frmcep.h"
#include "services/agenda/dados_agenda.h"
#include "services/agenda/sis_frmcalendario.h"
#include "services/agenda/sis_frmdiario.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace arv::servicos {

namespace kit = ui::kit;
namespace modo = ui::modo;

namespace {

constexpr qint32 kCfs = 90;

// The screen's procedure numbers in its error tags.
namespace proc {
// Each number is paired with a procedure name where the handler is wired below, so the two have to
// be changed together. Steps shared with other screens, such as saving, take theirs from ui::proc.
constexpr int BTANOTACAO_Click = 5;
constexpr int BTCEP_Click = 7;
constexpr int BTFINANCEIRO_Click = 9;
constexpr int BTPESSOAL_Click = 10;
constexpr int GRAVAR_AGENDA = 13;
constexpr int BTTRABALHO_Click = 15;
constexpr int CMBOPCAO_Click = 16;
constexpr int AJUSTAR_GRIDDADOS = 22;
constexpr int CARREGAR_GRIDDADOS = 23;
constexpr int GRIDDADOS_Click = 25;
constexpr int MSKCEP_KeyPress = 26;
constexpr int MOSTRAR_CEP = 27;
constexpr int MSKCEP_LostFocus = 28;
constexpr int TXTPESQUISA_KeyPress = 29;
constexpr int BTCALENDARIO_Click = 31;
constexpr int BTAGCOMPR_Click = 32;
constexpr int BTAJUDA_Click = 100;
constexpr int BTSAIR_Click = 101;
constexpr int BTCANCELAR_Click = 102;
constexpr int BtExcluir_Click = 105;
} // namespace proc

// The phone boxes as the book has always shown them empty.
constexpr QStringView kMascaraFone = u"____.____";

const QString kTituloAviso = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO");

// One text for four cases: no employee behind the user, and a contact that is gone when it is
// shown, changed or deleted.
QString naoEncontrado()
{
    return QStringLiteral("NÃO FOI ENCONTRADO NEHUM ARQUIVO ");
}

// The kinds of contact and the letter each is stored as.
struct TipoContato {
    // legenda is what the list shows; letra travels as the item's data, is written to TIPO_CONTATO
    // and is searched for again when a contact is shown. PROFISSIONAL is stored as T because P
    // already stands for PESSOAL.
    QStringView legenda;
    QStringView letra;
};
constexpr TipoContato kTipos[] = {{u"FAMILIAR", u"F"}, {u"PESSOAL", u"P"}, {u"PROFISSIONAL", u"T"}};

const ui::Grade::Cabecalho kColunas[] = {
    {u"APELIDO", 4000, ui::Grade::Alinhamento::CentroCentro},
    {u"FONE", 1200, ui::Grade::Alinhamento::EsquerdaCentro},
    {u"CELULAR", 1200, ui::Grade::Alinhamento::Geral},
    {u"EMAIL", 2500, ui::Grade::Alinhamento::EsquerdaCentro},
    {u"CONTATO", 1000, ui::Grade::Alinhamento::EsquerdaCentro},
};
// Zero-based position of CONTATO in kColunas. GRIDDADOS_Click reads the contact's number from this
// column, so moving the heading means changing this value too.
constexpr int kColunaContato = 4;

QLineEdit *caixa(QWidget *pai, const char *nome, int maximo)
{
    return kit::caixa(pai, nome, {.maximo = maximo});
}

} // namespace

SIS_FRMAGENDA::SIS_FRMAGENDA(const db::Sessao &sessao, QWidget *pai) : ui::Tela(u'S', kCfs, sessao, pai)
{
    setObjectName(QStringLiteral("SIS_FRMAGENDA"));
    setWindowTitle(QStringLiteral("AGENDA ELETRONICA"));
    renomearProcedimento(ui::proc::INICIAR_TELA, QStringLiteral("S-0090-0002"), QStringLiteral("INICIAR_TELA"));
    renomearProcedimento(ui::proc::BtCancelar_Click, etiqueta(proc::BTCANCELAR_Click),
                         QStringLiteral("BtCancelar_Click"));
    renomearProcedimento(ui::proc::BTSAIR_Click, etiqueta(proc::BTSAIR_Click), QStringLiteral("BTSAIR_Click"));

    FRAOPCAO = kit::quadro(corpo(), "FRAOPCAO", QStringLiteral("SELECIONE"));
    LBLAJUDA = kit::rotulo(FRAOPCAO, "LBLAJUDA");
    CMBOPCAO = kit::lista(FRAOPCAO, "CMBOPCAO", {.largura = 16});
    {
        auto *l = new QHBoxLayout(FRAOPCAO);
        l->addWidget(LBLAJUDA, 1);
        l->addWidget(CMBOPCAO);
    }

    // Only the comma is kept out of the search text.
    FRAGRID = new ui::QuadroBusca(QStringLiteral("RAZÃO SOCIAL"),
                                  ui::QuadroBusca::Limpar | ui::QuadroBusca::AceitaPonto, corpo());
    // The same box that FRAGRID owns, not a second one: clearing TXTPESQUISA also empties the text
    // the search reads through FRAGRID.
    TXTPESQUISA = FRAGRID->TXTPESQUISA;
    TXTPESQUISA->setMaxLength(100);
    CMBORDENAR = kit::lista(FRAGRID, "CMBORDENAR", {.largura = 10});
    // The text chosen here goes back unchanged to pesquisarAgenda as the sort order, so the
    // captions have to stay the ones ordensAgenda() gives.
    CMBORDENAR->addItems(ordensAgenda());
    FRAGRID->grade()->addWidget(kit::legenda(FRAGRID, QStringLiteral("ORDENAR POR")), ui::QuadroBusca::linhaLivre(), 0);
    FRAGRID->grade()->addWidget(CMBORDENAR, ui::QuadroBusca::linhaLivre(), 1, 1, 2);

    GRIDDADOS = ui::nomeado(new ui::Grade(corpo()), "GRIDDADOS");

    montarContato();
    montarPaginas();

    auto *contato = new QHBoxLayout;
    contato->addWidget(FRACLIENTE, 1);
    auto *lado = new QVBoxLayout;
    lado->addWidget(FRABOTOES);
    // The four pages share one column with equal stretch. Hidden widgets take no room in a box
    // layout, so the page that mostrarPagina leaves visible gets the whole height.
    for (QGroupBox *p : {FRAANOTCAO, FRAFINANCEIRO, FRAPESSOAL, FRATRABALHO})
        lado->addWidget(p, 1);
    contato->addLayout(lado);

    auto *raiz = new QVBoxLayout(corpo());
    raiz->addWidget(FRAOPCAO);
    raiz->addWidget(FRAGRID);
    raiz->addWidget(GRIDDADOS, 1);
    raiz->addLayout(contato, 1);

    BtSalvar = kit::botao(this, "BtSalvar", QStringLiteral("Salvar"));
    BtAlterar = kit::botao(this, "BtAlterar", QStringLiteral("Alterar"));
    BtExcluir = kit::botao(this, "BtExcluir", QStringLiteral("Excluir"));
    BTCONSULTAR = kit::botao(this, "BTCONSULTAR", QStringLiteral("Consultar"));
    BTIMPRIMIR = kit::botao(this, "BTIMPRIMIR", QStringLiteral("Imprimir"));
    BTCALENDARIO = kit::botao(this, "BTCALENDARIO", QStringLiteral("Calendario"));
    BTAGCOMPR = kit::botao(this, "BTAGCOMPR", QStringLiteral("AG.DIARIA"));
    BTAGENDA = kit::botao(this, "BTAGENDA", QStringLiteral("WEB MAIL"));
    BTCANCELAR = kit::botao(this, "BTCANCELAR", QStringLiteral("Cancelar"));
    BTAJUDA = kit::botao(this, "BTAJUDA", QStringLiteral("A&JUDA"));
    BTSAIR = kit::botao(this, "BTSAIR", QStringLiteral("Sair"));
    // The order of this list is the order of the buttons in the row. MOSTRAR_BOTOES only hides and
    // shows them, so their sequence stays fixed.
    for (QPushButton *b : {BtSalvar, BtAlterar, BtExcluir, BTCONSULTAR, BTIMPRIMIR, BTCALENDARIO, BTAGCOMPR, BTAGENDA,
                           BTCANCELAR, BTAJUDA, BTSAIR})
        linhaBotoes()->addWidget(b);
    // Out of sight until a view shows it; the views then leave it as it is.
    BTCANCELAR->hide();

    // Has to follow the building of all the widgets, since it connects and filters through the
    // member pointers, which are null until then.
    ligarEventos();

    // Form_Load
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] {
        move(0, 0);
        resize(800, 600);
        // Comes last because the overrides for clearing, loading and showing use every part built
        // above. It also has to run in this constructor's body: from the base constructor, virtual
        // calls would not yet reach this class.
        reiniciarEm(modo::INICIAR);
    });
}

SIS_FRMAGENDA::~SIS_FRMAGENDA()
{
    // The child widgets are deleted later, by the QWidget destructor, when this class's own
    // members are already gone. A focus change at that time must not run a handler such as
    // MSKCEP_LostFocus.
    desligarControles();
}

void SIS_FRMAGENDA::montarContato()
{
    FRACLIENTE = kit::quadro(corpo(), "FRACLIENTE", QStringLiteral("DADOS "));
    QWidget *f = FRACLIENTE;
    TXTAPELIDO = caixa(f, "TXTAPELIDO", 60);
    TXTNOMECLIENTE = caixa(f, "TXTNOMECLIENTE", 100);
    CMBOPCONTATO = kit::lista(f, "CMBOPCONTATO", {.largura = 14});
    for (const TipoContato &t : kTipos)
        CMBOPCONTATO->addItem(t.legenda.toString(), t.letra.toString());
    // The block receives this screen, its title and the procedure numbers for its own handlers.
    // The lambda reads CMBSEL when the block asks, not now, so the answer follows the action
    // selected at that moment.
    ENDERECO = new partes::BlocoEndereco(*this, LBLFORMULARIO,
                                         {proc::BTCEP_Click, proc::MSKCEP_KeyPress, proc::MSKCEP_KeyPress,
                                          proc::MOSTRAR_CEP},
                                         // A street code puts the cursor into the number only
                                         // under the client registration's action.
                                         [this] { return CMBSEL->currentText() == u"IRS01-CADASTRAR CLIENTE"; }, f);
    // Only the local register: a code it lacks sends the user to the postal-code screen.
    ENDERECO->definirImportacao(false);
    ENDERECO->definirSeletorRuas(false);
    ENDERECO->TXTREFERENCIALOCALEND->hide();
    // The complement kind is picked from its list or typed.
    ENDERECO->CMBCOMPLEMENTO->setEditable(true);
    // Without this, Enter in an editable list would add the typed text as a new entry, and the
    // list would drift away from the registered complement kinds.
    ENDERECO->CMBCOMPLEMENTO->setInsertPolicy(QComboBox::NoInsert);
    ENDERECO->CMBCOMPLEMENTO->lineEdit()->setMaxLength(30); // NOME_CCE
    // Enter on the bare mask asks the register like any code, and a key whose
    // row is gone sends the user to the postal-code screen.
    partes::BlocoEndereco::Regras regras;
    regras.vazioProcurado = true;
    regras.cepMortoAbreCadastro = true;
    // It opens no picker from the code, and its Enter hands its title to no one.
    regras.semEntregaDeTitulo = true;
    ENDERECO->definirRegras(regras);
    // The condominium of the address: a frame that nothing fills.
    auto *condominio = kit::quadro(ENDERECO->FRAENDERECO_PRINCIPAL_CAD, "FRACONDOMINIO", QStringLiteral("CONDOMINIO"));
    LBLCONDOMINIO = kit::valor(condominio, "LBLCONDOMINIO");
    (new QHBoxLayout(condominio))->addWidget(LBLCONDOMINIO);
    // The cast is unchecked and relies on the block's frame being laid out by a QGridLayout. Row
    // 6, across six columns, is where the new frame goes, so a change to the block's own rows has
    // to keep it free.
    static_cast<QGridLayout *>(ENDERECO->FRAENDERECO_PRINCIPAL_CAD->layout())->addWidget(condominio, 6, 0, 1, 6);
    // The address block's tool tips, as the contact book words them.
    const std::pair<QWidget *, QString> dicas[] = {
        {ENDERECO->BTCEP, QStringLiteral("CEP-CODIGO DO ENDEREÇAMENTO POSTAL")},
        {ENDERECO->TXTNUMERO, QStringLiteral("NUMERO DO ENDEREÇO")},
        {ENDERECO->LBLENDERECO, QStringLiteral("ENDEREÇO ")},
        {ENDERECO->LBLBAIRRO, QStringLiteral("NOME DO BAIRRO")},
        {ENDERECO->LBLREGIAOCIDADE, QStringLiteral("REGIÃO DA CIDADE")},
        {ENDERECO->LBLCIDADE, QStringLiteral("NOME DA CIDADE")},
        {ENDERECO->LBLCMUN, QStringLiteral("NOME DA CIDADE")},
        {ENDERECO->LBLESTADO, QStringLiteral("NOME DO ESTADO - UF -UNIDADE FEDERATIVA")},
        {ENDERECO->LBLUF, QStringLiteral("NOME DO ESTADO - UF -UNIDADE FEDERATIVA")},
        {ENDERECO->LBLPAIS, QStringLiteral("NOME DO PAÍS")},
        {ENDERECO->LBLCPAIS, QStringLiteral("NOME DO PAÍS")},
    };
    for (const auto &[controle, dica] : dicas)
        controle->setToolTip(dica);
    // Both are the block's own widgets under shorter names. That is why limparContato does not
    // list them and leaves them to ENDERECO->limpar().
    MSKCEP = ENDERECO->MSKCEP;
    LBLUF = ENDERECO->LBLUF;
    // Address, district and city exist twice: as labels inside the block and as these editable
    // boxes. The boxes are what CONSISTE checks and GRAVAR_AGENDA saves; only the state is saved
    // from a label, LBLUF.
    TXTENDERECO = caixa(f, "TXTENDERECO", 150);
    TXTBAIRRO = caixa(f, "TXTBAIRRO", 100);
    TXTCIDADE = caixa(f, "TXTCIDADE", 100);
    TXTDDD = caixa(f, "TXTDDD", 4);
    MSKFAX = kit::caixaMascara(f, "MSKFAX", kMascaraFone);
    MSKFONE = kit::caixaMascara(f, "MSKFONE", kMascaraFone);
    MSKCELULAR = kit::caixaMascara(f, "MSKCELULAR", kMascaraFone);
    TXTBIP = caixa(f, "TXTBIP", 15);
    TXTEMAIL = caixa(f, "TXTEMAIL", 100);

    auto *g = new QGridLayout(f);
    g->addWidget(kit::legenda(f, QStringLiteral("APELIDO:")), 0, 0);
    g->addWidget(TXTAPELIDO, 0, 1, 1, 3);
    g->addWidget(kit::legenda(f, QStringLiteral("TIPO DE CONTATO:")), 0, 4);
    g->addWidget(CMBOPCONTATO, 0, 5);
    g->addWidget(kit::legenda(f, QStringLiteral("Nome:")), 1, 0);
    g->addWidget(TXTNOMECLIENTE, 1, 1, 1, 5);
    g->addWidget(ENDERECO, 2, 0, 1, 6);
    g->addWidget(kit::legenda(f, QStringLiteral("ENDEREÇO:")), 3, 0);
    g->addWidget(TXTENDERECO, 3, 1, 1, 5);
    g->addWidget(kit::legenda(f, QStringLiteral("BAIRRO:")), 4, 0);
    g->addWidget(TXTBAIRRO, 4, 1, 1, 2);
    g->addWidget(kit::legenda(f, QStringLiteral("CIDADE:")), 4, 3);
    g->addWidget(TXTCIDADE, 4, 4, 1, 2);
    g->addWidget(kit::legenda(f, QStringLiteral("DDD:")), 5, 0);
    g->addWidget(TXTDDD, 5, 1);
    g->addWidget(kit::legenda(f, QStringLiteral("FONE:")), 5, 2);
    g->addWidget(MSKFONE, 5, 3);
    g->addWidget(kit::legenda(f, QStringLiteral("CELULAR:")), 5, 4);
    g->addWidget(MSKCELULAR, 5, 5);
    g->addWidget(kit::legenda(f, QStringLiteral("FAX:")), 6, 0);
    g->addWidget(MSKFAX, 6, 1);
    g->addWidget(kit::legenda(f, QStringLiteral("BIP:")), 6, 2);
    g->addWidget(TXTBIP, 6, 3);
    g->addWidget(kit::legenda(f, QStringLiteral("EMAIL:")), 6, 4);
    g->addWidget(TXTEMAIL, 6, 5);
    // Spare width goes to columns 3 and 5, which hold the ends of the long boxes as well as the
    // phone, mobile, BIP and e-mail boxes.
    g->setColumnStretch(3, 1);
    g->setColumnStretch(5, 1);
}

void SIS_FRMAGENDA::montarPaginas()
{
    FRABOTOES = kit::quadro(corpo(), "FRABOTOES");
    BTANOTACAO = kit::botao(FRABOTOES, "BTANOTACAO", QStringLiteral("Anotar"));
    BTFINANCEIRO = kit::botao(FRABOTOES, "BTFINANCEIRO", QStringLiteral("Finança"));
    BTPESSOAL = kit::botao(FRABOTOES, "BTPESSOAL", QStringLiteral("Pessoal"));
    BTTRABALHO = kit::botao(FRABOTOES, "BTTRABALHO", QStringLiteral("Trabalho"));
    {
        auto *l = new QGridLayout(FRABOTOES);
        l->addWidget(BTANOTACAO, 0, 0);
        l->addWidget(BTFINANCEIRO, 0, 1);
        l->addWidget(BTPESSOAL, 1, 0);
        l->addWidget(BTTRABALHO, 1, 1);
    }
    FRAANOTCAO = kit::quadro(corpo(), "FRAANOTCAO", QStringLiteral("ANOTAÇOES"));
    TXTANOTACAO = kit::texto(FRAANOTCAO, "TXTANOTACAO", 255);
    (new QVBoxLayout(FRAANOTCAO))->addWidget(TXTANOTACAO);
    // This page and FRATRABALHO hold nothing but a stretch, yet they are full pages to
    // mostrarPagina: their buttons bring up an empty frame and hide the others.
    FRAFINANCEIRO = kit::quadro(corpo(), "FRAFINANCEIRO", QStringLiteral("FINANCEIRO"));
    (new QVBoxLayout(FRAFINANCEIRO))->addStretch(1);
    FRAPESSOAL = kit::quadro(corpo(), "FRAPESSOAL", QStringLiteral("PESSOAL"));
    MSKANIVERSARIO = kit::caixaMascara(FRAPESSOAL, "MSKANIVERSARIO");
    {
        auto *l = new QVBoxLayout(FRAPESSOAL);
        l->addWidget(kit::legenda(FRAPESSOAL, QStringLiteral("ANIVERSARIO")));
        l->addWidget(MSKANIVERSARIO);
        l->addStretch(1);
    }
    FRATRABALHO = kit::quadro(corpo(), "FRATRABALHO", QStringLiteral("TRABALHO"));
    (new QVBoxLayout(FRATRABALHO))->addStretch(1);
}

void SIS_FRMAGENDA::ligarEventos()
{
    // The screen previews the keys: every typed letter is a capital.
    for (QLineEdit *c : {TXTAPELIDO, TXTNOMECLIENTE, TXTENDERECO, TXTBAIRRO, TXTCIDADE, TXTDDD, TXTBIP, TXTEMAIL,
                         TXTPESQUISA, ENDERECO->TXTNUMERO, ENDERECO->TXTCOMPLEMENTO})
        ui::filtros::maiusculas(c);
    ui::filtros::maiusculas(TXTANOTACAO);
    // Keys reach the typed complement kind through the list or its own box.
    ui::filtros::maiusculas(ENDERECO->CMBCOMPLEMENTO);
    ui::filtros::maiusculas(ENDERECO->CMBCOMPLEMENTO->lineEdit());
    for (QWidget *c : {static_cast<QWidget *>(MSKFAX), static_cast<QWidget *>(MSKFONE),
                       static_cast<QWidget *>(MSKCELULAR), static_cast<QWidget *>(MSKANIVERSARIO)})
        ui::filtros::somenteDigitos(c);

    aoEscolher(CMBOPCAO, proc::CMBOPCAO_Click, QStringLiteral("CMBOPCAO_Click"), [this] { CMBOPCAO_Click(); });
    // Enter in an empty box does nothing.
    connect(FRAGRID, &ui::QuadroBusca::enterPressionado, this, [this] {
        // The search runs under its own procedure number inside that of the key handler, as it
        // does when MOSTRAR_OBJETOS starts it.
        guardar(proc::TXTPESQUISA_KeyPress, QStringLiteral("TXTPESQUISA_KeyPress"), [this] {
            if (!TXTPESQUISA->text().isEmpty())
                guardar(proc::CARREGAR_GRIDDADOS, QStringLiteral("CARREGAR_GRIDDADOS"), [this] { CARREGAR_GRIDDADOS(); });
        });
    });
    connect(GRIDDADOS, &arv::ui::Grade::cellClicked, this, [this] {
        guardar(proc::GRIDDADOS_Click, QStringLiteral("GRIDDADOS_Click"), [this] { GRIDDADOS_Click(); });
    });
    // This is how a looked-up code reaches the saved fields: the block fills its labels, emits
    // cepMostrado, and the labels are then copied into the editable boxes.
    connect(ENDERECO, &partes::BlocoEndereco::cepMostrado, this, [this] { tomarEnderecoDoCep(); });
    aoSair(MSKCEP, proc::MSKCEP_LostFocus, QStringLiteral("MSKCEP_LostFocus"), [this] { MSKCEP_LostFocus(); });

    aoClicarBotao(BTANOTACAO, proc::BTANOTACAO_Click, QStringLiteral("BTANOTACAO_Click"),
                  [this] { mostrarPagina(FRAANOTCAO); });
    aoClicarBotao(BTFINANCEIRO, proc::BTFINANCEIRO_Click, QStringLiteral("BTFINANCEIRO_Click"),
                  [this] { mostrarPagina(FRAFINANCEIRO); });
    aoClicarBotao(BTPESSOAL, proc::BTPESSOAL_Click, QStringLiteral("BTPESSOAL_Click"),
                  [this] { mostrarPagina(FRAPESSOAL); });
    aoClicarBotao(BTTRABALHO, proc::BTTRABALHO_Click, QStringLiteral("BTTRABALHO_Click"),
                  [this] { mostrarPagina(FRATRABALHO); });

    aoClicarBotao(BtSalvar, ui::proc::BTSALVAR_Click, QStringLiteral("BTSALVAR_Click"), [this] { BTSALVAR_Click(); });
    aoClicarBotao(BtAlterar, ui::proc::BtAlterar_Click, QStringLiteral("BtAlterar_Click"),
                  [this] { BtAlterar_Click(); });
    aoClicarBotao(BtExcluir, proc::BtExcluir_Click, QStringLiteral("btexcluir_Click"), [this] { BtExcluir_Click(); });
    aoClicarBotao(BTCANCELAR, proc::BTCANCELAR_Click, QStringLiteral("BtCancelar_Click"),
                  [this] { BtCancelar_Click(); });
    aoClicarBotao(BTSAIR, proc::BTSAIR_Click, QStringLiteral("BTSAIR_Click"), [this] { BTSAIR_Click(); });
    aoClicarBotao(BTCALENDARIO, proc::BTCALENDARIO_Click, QStringLiteral("BTCALENDARIO_Click"),
                  [this] { BTCALENDARIO_Click(); });
    aoClicarBotao(BTAGCOMPR, proc::BTAGCOMPR_Click, QStringLiteral("BTAGCOMPR_Click"), [this] { BTAGCOMPR_Click(); });
    // "A&JUDA" and "WEB MAIL" act on nothing.
    aoClicarBotao(BTAJUDA, proc::BTAJUDA_Click, QStringLiteral("BTAJUDA_Click"), [] {});
}

// --- template -------------------------------------------------------------------

void SIS_FRMAGENDA::LIMPAR_CAMPOS()
{
    // Only the full clearing empties the search text. A new contact calls limparContato directly,
    // so the last search stays in its box.
    TXTPESQUISA->clear();
    limparContato();
}

void SIS_FRMAGENDA::limparContato()
{
    // Clears what is on screen only; nrContato_ keeps the number of the last contact picked or
    // inserted.
    for (QLineEdit *c : {TXTAPELIDO, TXTNOMECLIENTE, TXTENDERECO, TXTBAIRRO, TXTCIDADE, TXTDDD, TXTBIP, TXTEMAIL})
        c->clear();
    // Index -1 means no kind chosen, which CONSISTE refuses, so the user has to pick one for each
    // new contact.
    CMBOPCONTATO->setCurrentIndex(-1);
    for (ui::CaixaMascara *m : {MSKFAX, MSKFONE, MSKCELULAR})
        m->setText(kMascaraFone.toString());
    MSKANIVERSARIO->clear();
    TXTANOTACAO->clear();
    // The postal block back to its start: no code, no address, no complement.
    // Which of its address and help stands in front is the last look-up's.
    ENDERECO->limpar();
    ENDERECO->carregarComplementos();
}

void SIS_FRMAGENDA::CARREGAR_COMBO()
{
    if (LBLPROCESSO != modo::INFORMAR)
        return;
    // addItems appends, so without this each further entry into the search would list the six
    // options once more.
    CMBOPCAO->clear();
    CMBOPCAO->addItems({QStringLiteral("DIRETO GRID"), QStringLiteral("CLIENTE"), QStringLiteral("FORNECEDOR"),
                        QStringLiteral("ESTADO/CIDADE"), QStringLiteral("TELEFONE"), QStringLiteral("DATAS")});
    CMBOPCAO->setCurrentIndex(0);
    // Called directly so that the search frame matches the first option whatever signals the list
    // sends for a selection made by code.
    CMBOPCAO_Click();
}

void SIS_FRMAGENDA::CMBOPCAO_Click()
{
    // Only the direct search is offered with a box; the other options search nothing.
    if (!CMBOPCAO->currentText().isEmpty())
        FRAGRID->hide();
    // The frame was hidden just above for any option, and only this one brings it back. Picking
    // CLIENTE therefore leaves no search box; picking DIRETO GRID hides it and shows it again. An
    // empty list leaves the frame as it was.
    if (CMBOPCAO->currentText() == u"DIRETO GRID") {
        TXTPESQUISA->show();
        FRAGRID->show();
    }
}

void SIS_FRMAGENDA::MOSTRAR_BOTOES()
{
    // "A&JUDA" and "Cancelar" keep what they showed.
    for (QPushButton *b : {BtAlterar, BtExcluir, BTSAIR, BTCONSULTAR, BtSalvar, BTIMPRIMIR, BTAGCOMPR, BTAGENDA,
                           BTCALENDARIO})
        b->hide();
    // Each branch adds to a row that was just emptied, so a button left out of a branch is out of
    // sight in that mode, apart from the two that keep their state.
    if (LBLPROCESSO == modo::INICIAR) {
        for (QPushButton *b : {BTSAIR, BTAJUDA, BTAGCOMPR, BTAGENDA, BTCALENDARIO})
            b->show();
    } else if (LBLPROCESSO == modo::INFORMAR) {
        BTSAIR->show();
        BTCANCELAR->show();
    } else if (LBLPROCESSO == modo::ALTERAR || LBLPROCESSO == modo::CONSULTAR) {
        // BtAlterar and BtExcluir are not shown for this mode here, because no contact may be
        // picked yet. MOSTRAR_DADOS shows them itself once one has been loaded.
        for (QPushButton *b : {BTSAIR, BTAJUDA, BTCANCELAR})
            b->show();
    } else if (LBLPROCESSO == modo::INCLUIR) {
        for (QPushButton *b : {BTSAIR, BTAJUDA, BtSalvar, BTCANCELAR})
            b->show();
    }
}

void SIS_FRMAGENDA::MOSTRAR_OBJETOS()
{
    MOSTRAR_BOTOES();
    // Everything is hidden first, so each mode below starts from the same state and names only
    // what it needs. The casts are required because a braced list in a range-for must have a
    // single element type, and these pointers differ.
    for (QWidget *w : {static_cast<QWidget *>(FRAOPCAO), static_cast<QWidget *>(LBLAJUDA),
                       static_cast<QWidget *>(FRAGRID), static_cast<QWidget *>(FRABOTOES),
                       static_cast<QWidget *>(FRAANOTCAO), static_cast<QWidget *>(FRACLIENTE),
                       static_cast<QWidget *>(FRAFINANCEIRO), static_cast<QWidget *>(FRAPESSOAL),
                       static_cast<QWidget *>(FRATRABALHO), static_cast<QWidget *>(CMBOPCAO),
                       static_cast<QWidget *>(GRIDDADOS)})
        w->hide();
    if (LBLPROCESSO == modo::INICIAR) {
        FRAOPCAO->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
        LBLAJUDA->show();
        guardar(proc::AJUSTAR_GRIDDADOS, QStringLiteral("AJUSTAR_GRIDDADOS"), [this] { AJUSTAR_GRIDDADOS(); });
        GRIDDADOS->show();
    } else if (LBLPROCESSO == modo::INFORMAR) {
        FRAOPCAO->setEnabled(true);
        CMBSEL->setEnabled(true);
        CMBOPCAO->setEnabled(true);
        guardar(proc::AJUSTAR_GRIDDADOS, QStringLiteral("AJUSTAR_GRIDDADOS"), [this] { AJUSTAR_GRIDDADOS(); });
        for (QWidget *w : {static_cast<QWidget *>(FRAOPCAO), static_cast<QWidget *>(FRAGRID),
                           static_cast<QWidget *>(CMBOPCAO), static_cast<QWidget *>(GRIDDADOS)})
            w->show();
    } else if (LBLPROCESSO == modo::CONSULTAR || LBLPROCESSO == modo::ALTERAR) {
        for (QWidget *w : {static_cast<QWidget *>(FRAOPCAO), static_cast<QWidget *>(GRIDDADOS),
                           static_cast<QWidget *>(CMBOPCAO)})
            w->show();
        // Runs the search again with the text still held by the hidden FRAGRID, so the list
        // reflects the register as it is now. With no text it stays blank.
        guardar(proc::CARREGAR_GRIDDADOS, QStringLiteral("CARREGAR_GRIDDADOS"), [this] { CARREGAR_GRIDDADOS(); });
    } else if (LBLPROCESSO == modo::INCLUIR) {
        for (QWidget *w : {static_cast<QWidget *>(FRAOPCAO), static_cast<QWidget *>(LBLAJUDA),
                           static_cast<QWidget *>(FRAANOTCAO), static_cast<QWidget *>(FRACLIENTE),
                           static_cast<QWidget *>(FRABOTOES)})
            w->show();
        // Undoes the lock that MOSTRAR_DADOS sets; without it, a new contact begun after viewing
        // another would have disabled fields.
        habilitarContato(true);
        BtSalvar->show();
    }
}

void SIS_FRMAGENDA::habilitarContato(bool habilitado)
{
    // Disabling a group box disables everything inside it, so no field needs handling on its own.
    // The page buttons stand outside these frames and stay enabled, which lets the user turn pages
    // on a read-only contact too.
    for (QGroupBox *q : {FRAANOTCAO, FRACLIENTE, FRAFINANCEIRO, FRAPESSOAL, FRATRABALHO})
        q->setEnabled(habilitado);
    FRABOTOES->setEnabled(true);
}

QString SIS_FRMAGENDA::modoDoPasso(qint32 pse)
{
    // Steps other than these two keep the current mode and do not look up the owner. Step 2001
    // leads to INFORMAR and step 1066 to INCLUIR, or both to INICIAR when no owner is found.
    if (pse != PASSO_PESQUISA && pse != PASSO_INCLUSAO)
        return LBLPROCESSO;
    // Without an employee behind the user the book has no owner: it stays where it starts.
    if (!identificarDono())
        return modo::INICIAR.toString();
    if (pse == PASSO_PESQUISA)
        return modo::INFORMAR.toString();
    // Empties the fields so that a new contact does not start with the data of the one shown
    // before. It waits until the owner is known, so a refused action leaves the fields alone.
    limparContato();
    return modo::INCLUIR.toString();
}

bool SIS_FRMAGENDA::identificarDono()
{
    const std::optional<db::FuncionarioUsuario> f = db::OBTER_FUNCIONARIO_USUARIO(sessao().CUS);
    // Overwrites cf_ with the result of each look-up, an empty one included, so an owner found
    // earlier does not linger after a failed look-up.
    cf_ = f ? std::optional<qint32>(f->cRS) : std::nullopt;
    if (!cf_)
        ui::MSG(naoEncontrado(), QString(), this);
    return cf_.has_value();
}

// --- the list -------------------------------------------------------------------

void SIS_FRMAGENDA::AJUSTAR_GRIDDADOS()
{
    // The headings over one empty row.
    GRIDDADOS->montarDeNovo(kColunas);
    // The count includes the heading at row 0, so 2 means the heading plus one blank row. Contacts
    // start at row 1, which is what GRIDDADOS_Click relies on.
    GRIDDADOS->definirLinhas(2);
}

void SIS_FRMAGENDA::CARREGAR_GRIDDADOS()
{
    // Comes before the check below, so a search without text or owner leaves a blank grid instead
    // of the previous results.
    AJUSTAR_GRIDDADOS();
    if (!cf_ || FRAGRID->texto().isEmpty())
        return;
    // One row per contact found, none when there is none.
    GRIDDADOS->limparDados();
    // Asks for one row more than the grid's limit. That extra row is enough to tell a list that
    // just fits from one that had to be cut, without reading all the contacts.
    const std::vector<QStringList> linhas = pesquisarAgenda(*cf_, FRAGRID->texto(), FRAGRID->casamento(),
                                                            CMBORDENAR->currentText(), ui::Grade::LIMITE_PADRAO + 1);
    GRIDDADOS->adicionarLinhasLimitado(linhas);
}

void SIS_FRMAGENDA::GRIDDADOS_Click()
{
    const int linha = GRIDDADOS->linhaAtual();
    // Row 0 is the heading, and a negative row means no current one; neither stands for a contact.
    if (GRIDDADOS->linhasDados() == 0 || linha < 1)
        return;
    bool ok = false;
    // The blank row left by AJUSTAR_GRIDDADOS has no number in this column. toInt then reports
    // failure through ok, and the click is ignored instead of asking for contact 0.
    const qint32 nr = GRIDDADOS->texto(linha, kColunaContato).toInt(&ok);
    if (!ok)
        return;
    // Set before the contact is read, because MOSTRAR_DADOS takes the number from here. The later
    // update and deletion use the same value.
    nrContato_ = nr;
    guardar(ui::proc::MOSTRAR_DADOS, QStringLiteral("MOSTRAR_DADOS"), [this] { MOSTRAR_DADOS(); });
}

// A contact picked from the list: shown read-only, to be changed or deleted.
void SIS_FRMAGENDA::MOSTRAR_DADOS()
{
    // Looks up by number and owner together, so a contact is found only in its owner's book. A row
    // deleted since the list was filled gives the message and leaves the current view in place.
    const std::optional<ContatoLido> k = cf_ ? lerContato(nrContato_, *cf_) : std::nullopt;
    if (!k) {
        ui::MSG(naoEncontrado(), QString(), this);
        return;
    }
    // Every field is written below but the kind of an unknown letter, which
    // stays as it was; the postal block shows no other code's address.
    ENDERECO->limpar();
    TXTAPELIDO->setText(k->APELIDO);
    TXTNOMECLIENTE->setText(k->RAZAO_SOCIAL);
    TXTENDERECO->setText(k->ENDERECO);
    // A contact without a code gets the bare mask rather than an empty text, because
    // MSKCEP_LostFocus compares with that mask to tell that no code was typed.
    MSKCEP->setText(k->CEP.value_or(ui::mascara::CEP.toString()));
    TXTBAIRRO->setText(k->BAIRRO.value_or(QString()));
    TXTCIDADE->setText(k->CIDADE.value_or(QString()));
    LBLUF->setText(k->ESTADO.value_or(QString()));
    TXTDDD->setText(k->DDD.value_or(QString()));
    MSKFAX->setText(k->FAX.value_or(kMascaraFone.toString()));
    // Searches the item data, not the caption: letter T gives index 2, PROFISSIONAL. An unknown
    // letter gives -1.
    const int tipo = CMBOPCONTATO->findData(k->TIPO_CONTATO);
    if (tipo >= 0)
        CMBOPCONTATO->setCurrentIndex(tipo);
    MSKFONE->setText(k->FONE.value_or(kMascaraFone.toString()));
    MSKCELULAR->setText(k->CELULAR.value_or(kMascaraFone.toString()));
    TXTBIP->setText(k->BIP.value_or(QString()));
    TXTEMAIL->setText(k->EMAIL.value_or(QString()));
    // The state stands in the address frame of the postal block.
    ENDERECO->mostrarEndereco(true);

    // Has to be set before MOSTRAR_BOTOES, which chooses the buttons by it, and it later makes
    // GRAVAR_AGENDA update instead of insert. The frames are arranged by hand below because
    // MOSTRAR_OBJETOS would bring the list back in this mode.
    LBLPROCESSO = modo::ALTERAR.toString();
    MOSTRAR_BOTOES();
    FRAGRID->hide();
    GRIDDADOS->hide();
    FRAOPCAO->show();
    CMBOPCAO->show();
    FRAANOTCAO->show();
    FRACLIENTE->show();
    FRABOTOES->show();
    FRAFINANCEIRO->hide();
    FRAPESSOAL->hide();
    FRATRABALHO->hide();
    habilitarContato(false);
    // These two lines must stay after MOSTRAR_BOTOES, which hides both buttons.
    BtExcluir->show();
    BtAlterar->show();
}

void SIS_FRMAGENDA::mostrarPagina(QGroupBox *pagina)
{
    // Shows one page and hides the other three in a single pass, so two pages can't be left open
    // together by the buttons.
    for (QGroupBox *p : {FRAANOTCAO, FRAFINANCEIRO, FRAPESSOAL, FRATRABALHO})
        p->setVisible(p == pagina);
}

// --- the postal code ----------------------------------------------------------------

void SIS_FRMAGENDA::MSKCEP_LostFocus()
{
    // Any control of the screen that takes the focus, a button too; nothing when
    // the focus goes nowhere (the screen taken apart).
    if (!QApplication::focusWidget())
        return;
    if (MSKCEP->text() != ui::mascara::CEP) {
        // Enabled first because a disabled widget cannot take the focus.
        ENDERECO->TXTNUMERO->setEnabled(true);
        ENDERECO->TXTNUMERO->setFocus();
        return;
    }
    // No code typed: the postal-code screen, where the user may look it up or
    // register it; the box then takes the code that screen showed last.
    auto *tela = new partes::SIS_FRMCEP(sessao(), LBLFORMULARIO, nullptr, this);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    // Connected before the screen opens, so the result is not missed if opening it lasts until it
    // is closed. The dialog deletes itself on closing; the QPointer turns null in that case, and
    // the code box is then left as it is.
    connect(tela, &QDialog::finished, this, [this, cep = QPointer<partes::SIS_FRMCEP>(tela)] {
        if (cep)
            MSKCEP->setText(cep->cepDigitado());
        ENDERECO->TXTNUMERO->setEnabled(true);
        ENDERECO->TXTNUMERO->setFocus();
    });
    ui::Navegador::atual().abrirModal(tela);
}

void SIS_FRMAGENDA::tomarEnderecoDoCep()
{
    // The user may still mend what the register gives.
    TXTENDERECO->setText(ENDERECO->LBLENDERECO->text().trimmed());
    // Replaces whatever was typed in these boxes with the looked-up address. The state needs no
    // copy, since saving reads LBLUF directly.
    TXTBAIRRO->setText(ENDERECO->LBLBAIRRO->text());
    TXTCIDADE->setText(ENDERECO->LBLCIDADE->text());
}

// --- change, save, delete -------------------------------------------------------------

void SIS_FRMAGENDA::BtAlterar_Click()
{
    // The mode is already ALTERAR since MOSTRAR_DADOS, so only the fields and buttons change here.
    // The save that follows updates the contact in nrContato_.
    habilitarContato(true);
    BtSalvar->show();
    BtExcluir->hide();
    BtAlterar->hide();
}

std::optional<ui::Inconsistencia> SIS_FRMAGENDA::CONSISTE()
{
    // Nothing is trimmed: a blank is a value.
    struct Regra {
        bool vazio;
        const char *texto;
        QWidget *controle;
    };
    // The order here is the order in which the user is told. All the conditions are evaluated when
    // the table is built, but only the first one met is reported: with nickname and city both
    // empty, the message is about the nickname.
    const Regra regras[] = {
        {CMBOPCONTATO->currentIndex() < 0, "FAVOR INFORMAR O TIPO DE CONTATO !", CMBOPCONTATO},
        {TXTAPELIDO->text().isEmpty(), "FAVOR INFORMAR O APELIDO !", TXTAPELIDO},
        {TXTNOMECLIENTE->text().isEmpty(), "É Obrigatório Informar o Nome do Cliente !", TXTNOMECLIENTE},
        {TXTENDERECO->text().isEmpty(), "FAVOR INFORMAR O ENDEREÇO DO CONTATO !", TXTENDERECO},
        {TXTBAIRRO->text().isEmpty(), "FAVOR INFORMAR O BAIRRO!", TXTBAIRRO},
        {TXTCIDADE->text().isEmpty(), "FAVOR INFORMAR A CIDADE !", TXTCIDADE},
    };
    for (const Regra &r : regras) {
        if (!r.vazio)
            continue;
        ui::Mensagens::atual().mostrar(this, QString::fromUtf8(r.texto), kTituloAviso, ui::Mensagens::Icone::Informacao,
                                       ui::Mensagens::Botoes::Ok);
        // The message has already been shown above, so the result carries only the control at
        // fault and no text to show a second time.
        return ui::Inconsistencia::jaMostrada(r.controle);
    }
    return std::nullopt;
}

void SIS_FRMAGENDA::BTSALVAR_Click()
{
    // A refused check leaves the mode and the typed values as they are, so the user can complete
    // them and save again.
    if (!consistir())
        return;
    guardar(proc::GRAVAR_AGENDA, QStringLiteral("GRAVAR_AGENDA"), [this] { GRAVAR_AGENDA(); });
    // Also reached when the update found no row: after the message, the screen goes back to its
    // start.
    reiniciarEm(modo::INICIAR);
}

void SIS_FRMAGENDA::GRAVAR_AGENDA()
{
    // Protects the *cf_ below and limits writing to the two modes that have a contact on screen to
    // save.
    if (!cf_ || (LBLPROCESSO != modo::INCLUIR && LBLPROCESSO != modo::ALTERAR))
        return;
    DadosContato d;
    d.RAZAO_SOCIAL = TXTNOMECLIENTE->text();
    d.APELIDO = TXTAPELIDO->text();
    // Takes the stored letter, not the caption. CONSISTE has already made sure that a kind is
    // chosen; with none the data would be empty.
    d.TIPO_CONTATO = CMBOPCONTATO->currentData().toString();
    d.ENDERECO = TXTENDERECO->text();
    d.CEP = MSKCEP->text();
    d.BAIRRO = TXTBAIRRO->text();
    d.CIDADE = TXTCIDADE->text();
    d.ESTADO = LBLUF->text();
    d.DDD = TXTDDD->text();
    d.FAX = MSKFAX->text();
    d.FONE = MSKFONE->text();
    d.CELULAR = MSKCELULAR->text();
    d.BIP = TXTBIP->text();
    d.EMAIL = TXTEMAIL->text();
    if (LBLPROCESSO == modo::INCLUIR) {
        // Keeps the number given to the new contact, so contatoAtual() reports it after the save.
        nrContato_ = incluirContato(d, *cf_, sessao().data);
        return;
    }
    // Deleted by another workstation since it was shown: nothing is written.
    if (!alterarContato(nrContato_, *cf_, d, sessao().data))
        ui::MSG(naoEncontrado(), QString(), this);
}

void SIS_FRMAGENDA::BtExcluir_Click()
{
    // The order of the tests matters: a No skips the deletion, and cf_ is checked before it is
    // dereferenced. The message appears only when the deletion was tried and found no contact.
    if (ui::PERGUNTAR(QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE CONTATO ?"), QStringLiteral("ATENÇÃO !"), this)
        && cf_ && !excluirContato(nrContato_, *cf_))
        ui::MSG(naoEncontrado(), QString(), this);
    // Runs on every path, after a No as well, so the contact does not stay on screen.
    BtCancelar_Click();
}

// --- the calendar and the diary -----------------------------------------------------

void SIS_FRMAGENDA::BTCALENDARIO_Click()
{
    // Created on the heap with this screen as parent and deleted when it closes, so the pointer
    // must not be used after abrirModal.
    auto *tela = new SIS_FRMCALENDARIO(sessao(), this);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

void SIS_FRMAGENDA::BTAGCOMPR_Click()
{
    auto *tela = new SIS_FRMDIARIO(sessao(), this);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

void abrirSisFrmAgenda(const db::Sessao &sessao, QWidget *pai)
{
    // The parent may be null; the attribute set next is then what frees the window when it closes.
    auto *tela = new SIS_FRMAGENDA(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::servicos
