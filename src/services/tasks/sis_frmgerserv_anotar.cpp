/*
 * Builds the pages on which a task is written and drives them until the task is saved. Control
 * follows the user's choices from one combo to the next: destination, assignee, kind of service,
 * action, action detail, catalogue task, text; each handler refills or reveals what the next step
 * needs and updates the prompt in LBLTELA. The labels double as storage, since LBLCODUSER and
 * LBLCODTAREFA carry the codes chosen until the save reads them back as numbers. The pages must be
 * built before the events are connected, because the connections use the widgets the builders
 * create. Saving runs the checks first, then collects the fields into one record and restarts the
 * screen.
 */
#include "services/tasks/sis_frmgerserv.h"

#include "core/records/documentacao.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/mensagens.h"
#include "services/mail/correio_dados.h"
#include "services/tasks/gerserv_dados.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

// A new task of the task manager: priority, assignee, kind of service, action,
// catalogue task and description, the party frames, the checks and the save.

namespace arv::servicos {

namespace kit = ui::kit;
namespace modo = ui::modo;

namespace {

// Four digits on each side of the separator. The mask has no place for the DDD, which is typed in
// its own field, TXTDDD.
constexpr QStringView kFoneVazio = u"____.____";
// The look shared by the party fields of ordinary size; a field that differs, such as LBLENDERECO
// with 240 or LBLUF1 with 40, spells out its own Rotulo.
constexpr kit::Rotulo kParte{kit::Moldura::Painel, 120, {}, true};

// One guide for two cases: CMBACAO_Click shows it for SERVIÇO INTERNO and for OUTROS, changing
// only the title of the frame around it.
const QString kGuiaInterno = QStringLiteral("INFORME A TAREFA A SER EXECUTADA E DEPOIS DESCREVA DETALHES ,CASO A "
                                            "TAREFA NÃO ESTEJA CADASTRADA ,UTILIZE O BOTAO TAREFA");

} // namespace

// The frames are created without a parent and join the page only when the layouts holding them are
// added to the page's own layout. A new frame left out of those layouts would have no owner and
// would not appear on the page.
QWidget *SIS_FRMGERSERV::montarServico()
{
    FRAANOTAR = kit::quadro(nullptr, "FRAANOTAR", QStringLiteral("NOVO SERVIÇO"));
    FRASTATUS = kit::quadro(FRAANOTAR, "FRASTATUS", QStringLiteral("STATUS"));
    OPTSTATUSN = kit::opcao(FRASTATUS, "OPTSTATUSN", QStringLiteral("NORMAL"));
    OPTSTATUSI = kit::opcao(FRASTATUS, "OPTSTATUSI", QStringLiteral("IMEDIATO"));
    OPTSTATUSU = kit::opcao(FRASTATUS, "OPTSTATUSU", QStringLiteral("URGENTE"));
    auto *ls = new QHBoxLayout(FRASTATUS);
    for (QRadioButton *o : {OPTSTATUSN, OPTSTATUSI, OPTSTATUSU})
        ls->addWidget(o);
    ls->addStretch(1);

    FRATIPOSERVICO = kit::quadro(FRAANOTAR, "FRATIPOSERVICO", QStringLiteral("TIPO DE SERVIÇO"));
    QWidget *t = FRATIPOSERVICO;
    CMBPRESTA = kit::lista(t, "CMBPRESTA", {.largura = 16});
    CMBDESTINATARIO = kit::lista(t, "CMBDESTINATARIO", {.largura = 22});
    LBLCODUSER = kit::valor(t, "LBLCODUSER", {kit::Moldura::Painel, 60, {}, true});
    CMBTIPOSERVICO = kit::lista(t, "CMBTIPOSERVICO", {.largura = 10});
    // The object name carries the Ç that the member's name lacks, so a lookup by object name must
    // use the accented spelling. CMBACAO and FRASERVICOINTERNO are treated the same way.
    CMBTIPOSERVICO->setObjectName(QStringLiteral("CMBTIPOSERVIÇO"));
    auto *lt = new QGridLayout(t);
    lt->addWidget(kit::legenda(t, QStringLiteral("DESTINO")), 0, 0);
    lt->addWidget(CMBPRESTA, 0, 1);
    lt->addWidget(kit::legenda(t, QStringLiteral("DESTINATARIO")), 1, 0);
    lt->addWidget(CMBDESTINATARIO, 1, 1);
    lt->addWidget(LBLCODUSER, 1, 2);
    lt->addWidget(kit::legenda(t, QStringLiteral("TIPO")), 2, 0);
    lt->addWidget(CMBTIPOSERVICO, 2, 1, Qt::AlignLeft);
    lt->setColumnStretch(1, 1);

    FRAGERENTE = kit::quadro(FRAANOTAR, "FRAGERENTE", QStringLiteral("SELECIONE A OPÇÃO"));
    CMBOPGER = kit::lista(FRAGERENTE, "CMBOPGER", {.largura = 28});
    auto *lg = new QHBoxLayout(FRAGERENTE);
    lg->addWidget(kit::legenda(FRAGERENTE, QStringLiteral("OPÇÃO")));
    lg->addWidget(CMBOPGER, 1);

    auto *la = new QVBoxLayout(FRAANOTAR);
    la->addWidget(FRASTATUS);
    la->addWidget(FRATIPOSERVICO);
    la->addWidget(FRAGERENTE);

    FRAHELP = kit::quadro(nullptr, "FRAHELP", QStringLiteral("REDAÇÃO"));
    LBLREDACAO = kit::rotulo(FRAHELP, "LBLREDACAO", {.quebra = true});
    (new QVBoxLayout(FRAHELP))->addWidget(LBLREDACAO);

    FRAREDACAO = kit::quadro(nullptr, "FRAREDACAO", QStringLiteral("SERVIÇO A SER EXECUTADO"));
    QWidget *r = FRAREDACAO;
    TXTREDACAO = kit::caixa(r, "TXTREDACAO", {.maximo = 100});
    CMBACAO = kit::lista(r, "CMBACAO", {.largura = 22});
    CMBACAO->setObjectName(QStringLiteral("CMBAÇÃO"));
    CMBSERVSEL = kit::lista(r, "CMBSERVSEL", {.largura = 16});
    FRAPEDIDO = kit::quadro(r, "FRAPEDIDO", QStringLiteral("INFORME O NR DO PEDIDO"));
    TXTPEDIDO = kit::caixa(FRAPEDIDO, "TXTPEDIDO", {.maximo = 20});
    (new QHBoxLayout(FRAPEDIDO))->addWidget(TXTPEDIDO);
    auto *lr = new QGridLayout(r);
    lr->addWidget(kit::legenda(r, QStringLiteral("AÇÃO A EXECUTAR")), 0, 0);
    lr->addWidget(CMBACAO, 1, 0);
    lr->addWidget(CMBSERVSEL, 2, 0);
    lr->addWidget(FRAPEDIDO, 3, 0);
    lr->setColumnStretch(1, 1);
    lr->setRowStretch(4, 1);
    // Maximum keeps this frame from growing taller than its content needs, which leaves the spare
    // height of the right column to FRAASSUNTO.
    FRAREDACAO->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // Not stored: a note of the old screen's layout, kept for its users.
    TXTREDACAO->hide();

    FRASERVICOINTERNO = kit::quadro(nullptr, "FRASERVICOINTERNO", QStringLiteral("SERVIÇO INTERNO"));
    FRASERVICOINTERNO->setObjectName(QStringLiteral("FRASERVIÇOINTERNO"));
    LBLINTERNO = kit::rotulo(FRASERVICOINTERNO, "LBLINTERNO", {.quebra = true});
    (new QVBoxLayout(FRASERVICOINTERNO))->addWidget(LBLINTERNO);

    FRAASSUNTO = kit::quadro(nullptr, "FRAASSUNTO", QStringLiteral("DESCRIÇÃO DO SERVIÇO"));
    QWidget *a = FRAASSUNTO;
    CMBTAREFA = kit::lista(a, "CMBTAREFA", {.largura = 22});
    BTTAREFA = kit::botao(a, "BTTAREFA", QStringLiteral("TAREFA "));
    // The task catalogue's registration is a screen of another program of the suite.
    BTTAREFA->setEnabled(false);
    LBLCODTAREFA = kit::valor(a, "LBLCODTAREFA", {kit::Moldura::Painel, 50, {}, true});
    // A TEXT column keeps 65535 bytes: four to a character at worst.
    TXTASSUNTO = kit::texto(a, "TXTASSUNTO", 65535 / 4);
    // The minimum is worked out from the font in force when the page is built, so four lines fit
    // whatever its size.
    TXTASSUNTO->setMinimumHeight(TXTASSUNTO->fontMetrics().lineSpacing() * 4);
    auto *ld = new QGridLayout(a);
    ld->addWidget(kit::legenda(a, QStringLiteral("TAREFA")), 0, 0);
    ld->addWidget(CMBTAREFA, 0, 1);
    ld->addWidget(LBLCODTAREFA, 0, 2);
    ld->addWidget(BTTAREFA, 1, 1, Qt::AlignLeft);
    // The text spans all four columns while only column 3 stretches: the combo and the code above
    // keep their natural width and the text takes the whole frame.
    ld->addWidget(TXTASSUNTO, 2, 0, 1, 4);
    ld->setColumnStretch(3, 1);
    ld->setRowStretch(2, 1);
    // The casts give the braced list a single element type; with line edits and a text editor
    // mixed, the compiler could not deduce one.
    for (QWidget *w : {static_cast<QWidget *>(TXTREDACAO), static_cast<QWidget *>(TXTPEDIDO),
                       static_cast<QWidget *>(TXTASSUNTO)})
        ui::filtros::maiusculas(w);

    // Who is to do what on the left, what is to be done on the right.
    auto *p = new QWidget;
    auto *esquerda = new QVBoxLayout;
    esquerda->addWidget(FRAANOTAR);
    esquerda->addWidget(FRASERVICOINTERNO);
    esquerda->addWidget(FRAHELP);
    // Frames on this side come and go with the action chosen; the stretch takes up the free height
    // so that those visible stay at the top.
    esquerda->addStretch(1);
    auto *direita = new QVBoxLayout;
    direita->addWidget(FRAREDACAO);
    direita->addWidget(FRAASSUNTO, 1);
    // With factor 0 this spacer gets nothing while FRAASSUNTO, factor 1, is visible. When
    // FRAASSUNTO is hidden the spacer takes the free height and FRAREDACAO stays at the top.
    direita->addStretch(0);
    auto *g = new QHBoxLayout(p);
    g->addLayout(esquerda, 1);
    g->addLayout(direita, 1);
    return p;
}

// The user picks only in CMBTIPO and CMBRAZAOSOCIAL; the other party data are display labels. The
// same frame serves an internal contact and an external action on a supplier or manufacturer, and
// mostrarQuadroRazao brings it up in both cases.
QWidget *SIS_FRMGERSERV::montarRazaoSocial()
{
    FRARAZAOSOCIAL = kit::quadro(nullptr, "FRARAZAOSOCIAL", QStringLiteral("RAZAO SOCIAL"));
    QWidget *f = FRARAZAOSOCIAL;
    CMBTIPO = kit::lista(f, "CMBTIPO", {.largura = 14});
    CMBRAZAOSOCIAL = kit::lista(f, "CMBRAZAOSOCIAL", {.largura = 30});
    BtCliente = kit::botao(f, "BtCliente", QStringLiteral("C L I E N T E"));
    BTFABRICANTE = kit::botao(f, "BTFABRICANTE", QStringLiteral("FABRICANTE"));
    BTFORNECEDOR = kit::botao(f, "BTFORNECEDOR", QStringLiteral("FORNECEDOR"));
    // Their registries are screens of other programs of the suite.
    for (QPushButton *b : {BtCliente, BTFABRICANTE, BTFORNECEDOR})
        b->setEnabled(false);
    LblCodCLIFOR = kit::valor(f, "LblCodCLIFOR", {kit::Moldura::Painel, 60, {}, true});
    LBLESPECIE = kit::valor(f, "LBLESPECIE", kParte);
    LBLENDERECO = kit::valor(f, "LBLENDERECO", {kit::Moldura::Painel, 240, {}, true});
    LBLNR = kit::valor(f, "LBLNR", {kit::Moldura::Painel, 60, {}, true});
    LBLCOMPL = kit::valor(f, "LBLCOMPL", kParte);
    LBLBAIRRO = kit::valor(f, "LBLBAIRRO", kParte);
    LBLCIDADE = kit::valor(f, "LBLCIDADE", kParte);
    LBLUF1 = kit::valor(f, "LBLUF1", {kit::Moldura::Painel, 40, {}, true});
    LBLCEP = kit::valor(f, "LBLCEP", kParte);
    LBLFONE = kit::valor(f, "LBLFONE", kParte);
    LBLFAX = kit::valor(f, "LBLFAX", kParte);
    LBLCELULAR = kit::valor(f, "LBLCELULAR", kParte);
    LBLEMAIL = kit::valor(f, "LBLEMAIL", {kit::Moldura::Painel, 240, {}, true});
    LBLddd = kit::valor(f, "LBLddd", {kit::Moldura::Painel, 40, {}, true});
    auto *g = new QGridLayout(f);
    g->addWidget(kit::legenda(f, QStringLiteral("TIPO")), 0, 0);
    g->addWidget(CMBTIPO, 0, 1);
    g->addWidget(kit::legenda(f, QStringLiteral("ESPECIE")), 0, 2);
    g->addWidget(LBLESPECIE, 0, 3);
    g->addWidget(kit::legenda(f, QStringLiteral("RAZAO SOCIAL")), 1, 0);
    g->addWidget(CMBRAZAOSOCIAL, 1, 1, 1, 3);
    g->addWidget(LblCodCLIFOR, 1, 4);
    auto *botoes = new QHBoxLayout;
    for (QPushButton *b : {BtCliente, BTFABRICANTE, BTFORNECEDOR})
        botoes->addWidget(b);
    botoes->addStretch(1);
    // The grid has six columns, 0 to 5, and the button row spans them all, so the widths of the
    // buttons do not push the fields below out of line.
    g->addLayout(botoes, 2, 0, 1, 6);
    g->addWidget(kit::legenda(f, QStringLiteral("ENDEREÇO")), 3, 0);
    g->addWidget(LBLENDERECO, 3, 1, 1, 3);
    g->addWidget(kit::legenda(f, QStringLiteral("NR")), 3, 4);
    g->addWidget(LBLNR, 3, 5);
    g->addWidget(kit::legenda(f, QStringLiteral("COMPL")), 4, 0);
    g->addWidget(LBLCOMPL, 4, 1);
    g->addWidget(kit::legenda(f, QStringLiteral("BAIRRO")), 4, 2);
    g->addWidget(LBLBAIRRO, 4, 3, 1, 3);
    g->addWidget(kit::legenda(f, QStringLiteral("CIDADE")), 5, 0);
    g->addWidget(LBLCIDADE, 5, 1);
    g->addWidget(kit::legenda(f, QStringLiteral("UF")), 5, 2);
    g->addWidget(LBLUF1, 5, 3);
    g->addWidget(kit::legenda(f, QStringLiteral("CEP")), 5, 4);
    g->addWidget(LBLCEP, 5, 5);
    g->addWidget(kit::legenda(f, QStringLiteral("DDD")), 6, 0);
    g->addWidget(LBLddd, 6, 1);
    g->addWidget(kit::legenda(f, QStringLiteral("FONE")), 6, 2);
    g->addWidget(LBLFONE, 6, 3);
    g->addWidget(kit::legenda(f, QStringLiteral("FAX")), 7, 0);
    g->addWidget(LBLFAX, 7, 1);
    g->addWidget(kit::legenda(f, QStringLiteral("CELULAR")), 7, 2);
    g->addWidget(LBLCELULAR, 7, 3);
    g->addWidget(kit::legenda(f, QStringLiteral("EMAIL")), 8, 0);
    g->addWidget(LBLEMAIL, 8, 1, 1, 5);
    g->setColumnStretch(3, 1);
    return pagina({FRARAZAOSOCIAL}, true);
}

// Apart from BTCIDADE, the widgets made here are members inherited from TelaMensagens. They are
// null until this method runs, so it must come before anything that touches them.
QWidget *SIS_FRMGERSERV::montarContato()
{
    FRACONTATO = kit::quadro(nullptr, "FRACONTATO", QStringLiteral("NOVO CONTATO"));
    QWidget *f = FRACONTATO;
    TXTCONTATO = kit::caixa(f, "TXTCONTATO", {.maximo = 100});
    TXTENDERECO = kit::caixa(f, "TXTENDERECO", {.maximo = 100});
    TXTNUMERO = kit::caixa(f, "TXTNUMERO", {.maximo = 10});
    TXTCOMPLEMENTO = kit::caixa(f, "TXTCOMPLEMENTO", {.maximo = 60});
    TXTBAIRRO = kit::caixa(f, "TXTBAIRRO", {.maximo = 60});
    TXTDDD = kit::caixa(f, "TXTDDD", {.maximo = 3, .largura = 40});
    TXTEMail = kit::caixa(f, "TXTEMail", {.maximo = 100});
    CMBCIDADE = kit::lista(f, "CMBCIDADE", {.largura = 24});
    BTCIDADE = kit::botao(f, "BTCIDADE", QStringLiteral("CIDADE"));
    // The city registry is a screen of another program of the suite.
    BTCIDADE->setEnabled(false);
    LBLUF = kit::valor(f, "LBLUF", {kit::Moldura::Painel, 40, {}, true});
    MSKCEP = kit::caixaMascara(f, "MSKCEP", ui::mascara::CEP);
    MSKTEL = kit::caixaMascara(f, "MSKTEL", kFoneVazio);
    MSKFAX = kit::caixaMascara(f, "MSKFAX", kFoneVazio);
    MSKCEL = kit::caixaMascara(f, "MSKCEL", kFoneVazio);
    for (QWidget *w : {static_cast<QWidget *>(TXTCONTATO), static_cast<QWidget *>(TXTENDERECO),
                       static_cast<QWidget *>(TXTNUMERO), static_cast<QWidget *>(TXTCOMPLEMENTO),
                       static_cast<QWidget *>(TXTBAIRRO), static_cast<QWidget *>(TXTEMail)})
        ui::filtros::maiusculas(w);
    // The DDD takes digits only, three at most, and so stays out of the upper-case loop above.
    ui::filtros::somenteDigitos(TXTDDD);
    auto *g = new QGridLayout(f);
    g->addWidget(kit::legenda(f, QStringLiteral("CONTATO")), 0, 0);
    g->addWidget(TXTCONTATO, 0, 1, 1, 5);
    g->addWidget(kit::legenda(f, QStringLiteral("ENDEREÇO")), 1, 0);
    g->addWidget(TXTENDERECO, 1, 1, 1, 3);
    g->addWidget(kit::legenda(f, QStringLiteral("NUMERO")), 1, 4);
    g->addWidget(TXTNUMERO, 1, 5);
    g->addWidget(kit::legenda(f, QStringLiteral("COMPLEMENTO")), 2, 0);
    g->addWidget(TXTCOMPLEMENTO, 2, 1);
    g->addWidget(kit::legenda(f, QStringLiteral("BAIRRO")), 2, 2);
    g->addWidget(TXTBAIRRO, 2, 3, 1, 3);
    g->addWidget(BTCIDADE, 3, 0);
    g->addWidget(CMBCIDADE, 3, 1, 1, 2);
    g->addWidget(kit::legenda(f, QStringLiteral("UF")), 3, 3);
    g->addWidget(LBLUF, 3, 4);
    g->addWidget(kit::legenda(f, QStringLiteral("CEP")), 4, 0);
    g->addWidget(MSKCEP, 4, 1);
    g->addWidget(kit::legenda(f, QStringLiteral("DDD")), 4, 2);
    g->addWidget(TXTDDD, 4, 3, Qt::AlignLeft);
    g->addWidget(kit::legenda(f, QStringLiteral("FONE")), 5, 0);
    g->addWidget(MSKTEL, 5, 1);
    g->addWidget(kit::legenda(f, QStringLiteral("FAX")), 5, 2);
    g->addWidget(MSKFAX, 5, 3);
    g->addWidget(kit::legenda(f, QStringLiteral("CELULAR")), 5, 4);
    g->addWidget(MSKCEL, 5, 5);
    g->addWidget(kit::legenda(f, QStringLiteral("EMAIL")), 6, 0);
    g->addWidget(TXTEMail, 6, 1, 1, 5);
    g->setColumnStretch(3, 1);
    return pagina({FRACONTATO}, true);
}

// Needs the pages of montarServico and montarContato built already: CMBCIDADE comes from the
// latter, the other widgets from the former.
void SIS_FRMGERSERV::ligarEventosAnotar()
{
    aoEscolher(CMBPRESTA, QStringLiteral("S-0222-00038"), QStringLiteral("BTTAREFA_Click"),
               [this] { CMBPRESTA_Click(); });
    aoEscolher(CMBDESTINATARIO, QStringLiteral("S-0222-00021"), QStringLiteral("CmbDestinatario_Click"),
               [this] { CMBDESTINATARIO_Click(); });
    aoEscolher(CMBTIPOSERVICO, QStringLiteral("S-0222-00042"), QStringLiteral("CMBTIPOSERVIÇO_Click"),
               [this] { CMBTIPOSERVICO_Click(); });
    aoEscolher(CMBACAO, QStringLiteral("S-0222-00039"), QStringLiteral("BTTAREFA_Click"), [this] { CMBACAO_Click(); });
    aoEscolher(CMBSERVSEL, QStringLiteral("S-0222-00040"), QStringLiteral("CMBSERVSEL_Click "),
               [this] { CMBSERVSEL_Click(); });
    // CMBSERVSEL_Click runs this same handler itself under the same two strings; change them in
    // both places together.
    aoEscolher(CMBTAREFA, QStringLiteral("S-0222-00041"), QStringLiteral("CMBTAREFA_Click"),
               [this] { CMBTAREFA_Click(); });
    aoEnter(TXTPEDIDO, QStringLiteral("S-0222-00034"), QStringLiteral("MSKCEP_KeyPress"),
            [this] { TXTPEDIDO_KeyPress(); });
    aoEscolher(CMBCIDADE, QStringLiteral("S-0222-00029"), QStringLiteral("CMBCIDADE_Click"),
               [this] { CMBCIDADE_Click(); });
}

// --- mode buttons ----------------------------------------------------------------------

void SIS_FRMGERSERV::BTANOTAR_Click()
{
    // The step is set before the restart, so the action combo and PSE already hold the new step
    // when reiniciarEm runs.
    escolherPasso(PASSO_ANOTAR);
    reiniciarEm(ANOTAR);
}

// Works like BTANOTAR_Click, with the manager's step and mode.
void SIS_FRMGERSERV::BTGERENTE_Click()
{
    escolherPasso(PASSO_GERENTE);
    reiniciarEm(GERENTE);
}

void SIS_FRMGERSERV::escolherPasso(qint32 pse)
{
    // The action combo says what the screen is doing, as when the step is chosen there.
    const int i = CMBSEL->findText(db::OBTER_SEL_PROCESSO(pse));
    // A step whose text is not in the combo changes neither the combo nor PSE, so the two never
    // disagree because of this method. The calling button still goes on to restart the screen in
    // its mode.
    if (i < 0)
        return;
    CMBSEL->setCurrentIndex(i);
    PSE = pse;
}

// --- assignee --------------------------------------------------------------------------

void SIS_FRMGERSERV::CMBPRESTA_Click()
{
    // Only employees have task boxes: service providers and carriers list nobody.
    CMBDESTINATARIO->clear();
    // The code goes together with the list it came from; otherwise a task could be checked and
    // saved with the code of an assignee no longer shown.
    LBLCODUSER->clear();
    if (CMBPRESTA->currentText() == u"FUNCIONARIO")
        for (const Funcionario &f : funcionariosDasTarefas())
            CMBDESTINATARIO->addItem(f.nome, f.CF);
    // Qt selects the first item by itself when items are added to an empty combo. Index -1 undoes
    // that, so the assignee has to be chosen on purpose.
    CMBDESTINATARIO->setCurrentIndex(-1);
}

void SIS_FRMGERSERV::CMBDESTINATARIO_Click()
{
    // The text is empty when nothing is selected, as after CMBPRESTA_Click has reset the list; the
    // code and the prompt then stay as they are.
    if (CMBDESTINATARIO->currentText().isEmpty())
        return;
    // The code of the employee chosen: two employees of one name stay apart.
    const QVariant cf = CMBDESTINATARIO->currentData();
    // The item's data is the CF that CMBPRESTA_Click stored beside the name. BTENVIAR_Click later
    // reads it back from this label, so the label must hold the bare number.
    if (cf.isValid())
        LBLCODUSER->setText(QString::number(cf.toInt()));
    LBLTELA->setText(QStringLiteral("SELECIONE O TIPO DE SERVIÇO -INTERNO OU EXTERNO"));
}

void SIS_FRMGERSERV::MOSTRAR_CARGO()
{
    // The label shows the session's own user, not the assignee of a new task. BTENVIAR_Click takes
    // the sender's name, NOME_EMITENTE, from it.
    LBLDESTINATARIO->setText(sessao().usuario);
    const QString cargo = cargoDoFuncionario(sessao().usuario);
    if (!cargo.isEmpty())
        LBLCARGO->setText(cargo);
}

// --- kind of service, action, action detail, catalogue task ------------------------------

void SIS_FRMGERSERV::CMBTIPOSERVICO_Click()
{
    const QString tipo = CMBTIPOSERVICO->currentText();
    if (tipo.isEmpty())
        return;
    // The actions depend on the kind of service, so the old ones are dropped first. INTERNO and
    // EXTERNO each end up with three entries, two of their own and OUTROS; any other kind offers
    // OUTROS alone.
    CMBACAO->clear();
    // These texts are also the keys CMBACAO_Click compares, letter by letter. The space at the end
    // of "ENTRAR CONTATO " is part of the key: removed here alone, the party frame would no longer
    // open for that action.
    if (tipo == u"INTERNO")
        CMBACAO->addItems({QStringLiteral("SERVIÇO INTERNO"), QStringLiteral("ENTRAR CONTATO ")});
    else if (tipo == u"EXTERNO")
        CMBACAO->addItems({QStringLiteral("RETIRAR PEDIDO DE COMPRA"), QStringLiteral("ENTREGAR/RETIRAR RMA")});
    CMBACAO->addItem(QStringLiteral("OUTROS"));
    // Clears the automatic selection of the first item, so that an action is saved only if the
    // user picked one.
    CMBACAO->setCurrentIndex(-1);
    FRAREDACAO->show();
    LBLTELA->setText(QStringLiteral("SELECIONE A AÇÃO A EXECUTAR"));
}

void SIS_FRMGERSERV::CMBACAO_Click()
{
    const QString acao = CMBACAO->currentText();
    if (acao.isEmpty())
        return;
    // Frames left by the action chosen before are hidden first; the branches below only show what
    // the new action needs.
    esconderQuadrosDaAcao();
    const QString tipo = CMBTIPOSERVICO->currentText();
    if (tipo == u"INTERNO") {
        if (acao == u"SERVIÇO INTERNO") {
            FRASERVICOINTERNO->setTitle(QStringLiteral("SERVIÇO INTERNO"));
            LBLINTERNO->setText(kGuiaInterno);
            FRAASSUNTO->show();
            FRASERVICOINTERNO->show();
        } else if (acao == u"ENTRAR CONTATO ") {
            // A contact needs both a party, on its own tab, and a description, so both are shown
            // at once.
            mostrarQuadroRazao(FRARAZAOSOCIAL);
            FRAASSUNTO->show();
        }
    } else if (tipo == u"EXTERNO") {
        // An external action needs a further detail first, so FRAASSUNTO is not shown in this
        // branch; CMBSERVSEL_Click or TXTPEDIDO_KeyPress shows it later.
        CMBSERVSEL->show();
        CMBSERVSEL->clear();
        if (acao == u"RETIRAR PEDIDO DE COMPRA")
            CMBSERVSEL->addItems(
                {QStringLiteral("PEDIDO COMPRA"), QStringLiteral("FORNECEDOR"), QStringLiteral("FABRICANTE")});
        else if (acao == u"ENTREGAR/RETIRAR RMA")
            CMBSERVSEL->addItems({QStringLiteral("RMA"), QStringLiteral("FORNECEDOR"), QStringLiteral("FABRICANTE")});
        // No detail is preselected, since each one leads to a different frame.
        CMBSERVSEL->setCurrentIndex(-1);
    }
    // A separate test and not an else, because OUTROS exists for both kinds. For EXTERNO with
    // OUTROS the branch above has just shown CMBSERVSEL with no entries, and it is hidden again
    // here, so this block must stay after it.
    if (acao == u"OUTROS") {
        CMBSERVSEL->hide();
        FRASERVICOINTERNO->setTitle(QStringLiteral("OUTROS"));
        LBLINTERNO->setText(kGuiaInterno);
        FRASERVICOINTERNO->show();
        FRAASSUNTO->show();
    }
    FRAREDACAO->show();
    LBLTELA->setText(QStringLiteral("SELECIONE A TAREFA A EXECUTAR"));
}

void SIS_FRMGERSERV::CMBSERVSEL_Click()
{
    const QString detalhe = CMBSERVSEL->currentText();
    if (detalhe.isEmpty())
        return;
    // Takes back what an earlier detail had opened. Going from FORNECEDOR to PEDIDO COMPRA, for
    // example, closes the party tab and the description and leaves only the number to fill in.
    TXTPEDIDO->clear();
    FRARAZAOSOCIAL->hide();
    TABGERAL->setTabVisible(ABA_RAZAO, false);
    FRAASSUNTO->hide();
    FRAPEDIDO->hide();
    // The catalogue task of an external action is the action itself.
    const QString acao = CMBACAO->currentText();
    // findText gives -1 for an action that is not in the catalogue list, which leaves nothing
    // selected. The action is then appended and selected by its index, count - 1, so a second pass
    // finds it and adds no duplicate.
    CMBTAREFA->setCurrentIndex(CMBTAREFA->findText(acao));
    if (CMBTAREFA->currentIndex() < 0) {
        CMBTAREFA->addItem(acao);
        CMBTAREFA->setCurrentIndex(CMBTAREFA->count() - 1);
    }
    // Fills LBLCODTAREFA for the task just selected by the code. BTENVIAR_Click reads that label,
    // not the combo, so without this call the code of an earlier task could be saved.
    guardar(QStringLiteral("S-0222-00041"), QStringLiteral("CMBTAREFA_Click"), [this] { CMBTAREFA_Click(); });
    // The action has settled the task, so the user may not pick another; CONSISTE enables the
    // combo again if it turns out empty.
    CMBTAREFA->setEnabled(false);
    if (acao != u"RETIRAR PEDIDO DE COMPRA" && acao != u"ENTREGAR/RETIRAR RMA")
        return;
    // A detail counts only with its own action: an order number for RETIRAR PEDIDO DE COMPRA, an
    // RMA number for ENTREGAR/RETIRAR RMA. Both use the same field, TXTPEDIDO.
    if ((detalhe == u"PEDIDO COMPRA" && acao == u"RETIRAR PEDIDO DE COMPRA")
        || (detalhe == u"RMA" && acao == u"ENTREGAR/RETIRAR RMA")) {
        FRAPEDIDO->show();
        TXTPEDIDO->setFocus(Qt::OtherFocusReason);
    } else if (detalhe == u"FORNECEDOR" || detalhe == u"FABRICANTE") {
        mostrarQuadroRazao(FRARAZAOSOCIAL);
        // The detail's text is looked up as a party type, so FORNECEDOR and FABRICANTE must be
        // spelled the same in both combos; an unknown text would leave the type unselected.
        CMBTIPO->setCurrentIndex(CMBTIPO->findText(detalhe));
        FRAASSUNTO->show();
    }
}

void SIS_FRMGERSERV::CMBTAREFA_Click()
{
    const QString nome = CMBTAREFA->currentText();
    if (nome.isEmpty())
        return;
    // The code is looked up by the task's name and kept as text in the label, from where the save
    // converts it back to a number.
    LBLCODTAREFA->setText(QString::number(codigoDaTarefa(nome)));
}

// Runs on Enter in TXTPEDIDO. CMBSERVSEL_Click had hidden the description when it asked for the
// number, and this brings it back.
void SIS_FRMGERSERV::TXTPEDIDO_KeyPress()
{
    // The number is not stored; after it comes the description the save requires.
    FRAASSUNTO->show();
    TXTASSUNTO->setFocus(Qt::OtherFocusReason);
}

// --- contact frame and party frame reset -------------------------------------------------

void SIS_FRMGERSERV::LIMPAR_RAZAO()
{
    // Drops the selection and then the names themselves. CMBTIPO is left alone, so the type chosen
    // outlives the parties listed under it.
    CMBRAZAOSOCIAL->setCurrentIndex(-1);
    CMBRAZAOSOCIAL->clear();
    for (QLabel *l : {LBLBAIRRO, LBLCELULAR, LBLCIDADE, LBLCEP, LblCodCLIFOR, LBLCOMPL, LBLddd, LBLEMAIL, LBLENDERECO,
                      LBLFAX, LBLFONE, LBLNR, LBLUF1})
        l->clear();
}

// --- checks and save ---------------------------------------------------------------------

std::optional<ui::Inconsistencia> SIS_FRMGERSERV::CONSISTE()
{
    // The checks follow the order in which the screen is filled in: assignee, catalogue task,
    // text. The first failure is returned and the later checks do not run, so the user is told of
    // one problem at a time.
    if (std::optional<ui::Inconsistencia> falta = consistirDestinatario(LBLCODUSER))
        return falta;
    if (CMBTAREFA->currentText().isEmpty()) {
        avisarFalta(this, QStringLiteral("FAVOR INFORMAR A TAREFA  !"));
        // CMBSERVSEL_Click may have disabled the combo. It has to be enabled before it is handed
        // back as the field to correct, since a disabled widget cannot take the focus.
        CMBTAREFA->setEnabled(true);
        // avisarFalta has already shown the message, so the result is marked as shown and only
        // names the field.
        return ui::Inconsistencia::jaMostrada(CMBTAREFA);
    }
    return consistirTexto();
}

void SIS_FRMGERSERV::BTENVIAR_Click()
{
    // Leaves before anything is read or written when the checks do not pass, and what the user
    // typed stays on the screen.
    if (!consistirInclusao())
        return;
    NovaTarefa t;
    t.STATUS = prioridadeEscolhida();
    t.NOME_REDATOR = sessao().usuario;
    t.DT_EM = sessao().data;
    bool ok = false;
    const qint32 cf = LBLCODUSER->text().toInt(&ok);
    // toInt sets ok to false for an empty label, and the field then keeps the value NovaTarefa
    // gave it; a plain conversion would have stored 0 as if it were a code. CODIGO_TAREFA below
    // follows the same rule, and ok can be reused because each toInt sets it anew.
    if (ok)
        t.CF = cf;
    t.TP_SERV = CMBTIPOSERVICO->currentText();
    t.ACAO = CMBACAO->currentText();
    const qint32 codigo = LBLCODTAREFA->text().toInt(&ok);
    if (ok)
        t.CODIGO_TAREFA = codigo;
    t.TEXTO = TXTASSUNTO->toPlainText();
    // The assignee goes in twice, as the code in CF and as the name here. Both come from the same
    // choice in CMBDESTINATARIO.
    t.NOME_USUARIO = CMBDESTINATARIO->currentText();
    t.NOME_EMITENTE = LBLDESTINATARIO->text();
    // The lambda captures by reference, so t must outlive the call. The number GRAVAR_GERSERV
    // returns becomes the current task in mNR_GERSERV.
    guardar(QStringLiteral("S-0222-00028"), QStringLiteral("GRAVAR_GERSERV "),
            [&] { mNR_GERSERV = GRAVAR_GERSERV(t); });
    reiniciarEm(modo::INICIAR);
}

} // namespace arv::servicos
