/*
 * Shows a three-tab form in which a user explains an interrupted session, files it as an RCFI
 * ticket and leaves the application. Control moves from tab to tab: a step found in the cascade
 * opens DIAGNOSTICO, text typed there opens SOLUCAO, and a click on CHKVER brings up the confirm
 * button. BtConfirmar_Click then writes the ticket, shows its number, closes the user's open log
 * rows and ends the run. PSE carries the chosen step from the cascade to the ticket, and saindo_
 * keeps closeEvent from starting the exit twice. The user and module must be set before
 * INICIAR_TELA.
 */
#include "services/sis_frmrcfi_log.h"
#include "core/ui/kit.h"

#include "core/records/documentacao.h"
#include "core/records/log_acesso.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/guarda.h"
#include "core/ui/mensagens.h"
#include "core/ui/preencher_combo.h"
#include "services/cascata_documentacao.h"
#include "services/dados_rcfi.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::servicos {

namespace kit = ui::kit;

namespace {

// Mode words of LBLPROCESSO.
namespace modo = ui::modo;

// Identifies the screen to ui::Tela and is also written into the ticket as t.cfs.
constexpr qint32 kCfs = 483;
// The step the screen itself stands for. It is the first value of PSE, and it stays there until a
// procedure or a step is picked in the cascade.
constexpr qint32 kPasso = 2023;

// Error tags of this screen's own procedures.
constexpr int BtConfirmar_Click_ = 3;
constexpr int GRAVAR_RCFI_ = 4;
constexpr int BtSair_Click_ = 102;
constexpr int CMBDOC_PROCEDIMENTO_Click_ = 19;
constexpr int CMBDOC_TOPICO_Click_ = 20;
constexpr int CMBDOC_AST_Click_ = 21;
// The values 21 and 22 each occur twice in this list, so a number alone does not name the handler;
// the name passed along with it to guardar does.
constexpr int CHKVER_Click = 21;
constexpr int CMBPROCESSOS_Click_ = 22;
constexpr int TXTDETALHE_ASSUNTO_Change_ = 22;

using ui::nomeado;

} // namespace

SIS_FRMRCFI_LOG::SIS_FRMRCFI_LOG(const db::Sessao &sessao, QWidget *pai) : ui::Tela(u'S', kCfs, sessao, pai)
{
    setObjectName(QStringLiteral("SIS_FRMRCFI_LOG"));
    setWindowTitle(QStringLiteral("RELATORIO COMUNICACAO FUNCIONARIO INTERNO -COM O SISTEMA ARVENTIS"));
    CMBSEL->hide();

    FRAOPCAO = kit::quadro(corpo(), "FRAOPCAO", QStringLiteral("SELECIONE"));
    LBLFORMULARIO = kit::rotulo(FRAOPCAO, "LBLFORMULARIO");
    QFont negrito = LBLFORMULARIO->font();
    negrito.setBold(true);
    LBLFORMULARIO->setFont(negrito);
    LBLAJUDA = kit::rotulo(FRAOPCAO, "LBLAJUDA");
    auto *opcao = new QHBoxLayout(FRAOPCAO);
    opcao->addWidget(LBLFORMULARIO);
    opcao->addWidget(LBLAJUDA, 1);

    TABGERAL = nomeado(new QTabWidget(corpo()), QStringLiteral("TABGERAL"));

    // Tab "RCFI": the process tree.
    FRADADOS = kit::quadro(nullptr, "FRADADOS", QStringLiteral("ARVORE DOS PROCESSOS -ARVENTIS 18"));
    FRAPESQUISA_RCFI = nomeado(new QWidget(FRADADOS), QStringLiteral("FRAPESQUISA_RCFI"));
    CASCATA = new CascataDocumentacao(FRAPESQUISA_RCFI);
    // These members are second names for widgets that CASCATA created, so that the screen can
    // reach them directly. They must be taken after CASCATA exists and not be deleted here.
    FRAASSUNTO = CASCATA->FRAASSUNTO;
    CMBDOC_AST = CASCATA->CMBDOC_AST;
    LBLAST = CASCATA->LBLAST;
    FRATOPICO = CASCATA->FRATOPICO;
    CMBDOC_TOPICO = CASCATA->CMBDOC_TOPICO;
    LBLTOP = CASCATA->LBLTOP;
    FRAPROCEDIMENTO = CASCATA->FRAPROCEDIMENTO;
    CMBDOC_PROCEDIMENTO = CASCATA->CMBDOC_PROCEDIMENTO;
    LBLTPPAST = CASCATA->LBLTPPAST;
    FRAPROCESSOS = CASCATA->FRAPROCESSOS;
    CMBPROCESSOS = CASCATA->CMBPROCESSOS;
    LBLPSE = CASCATA->LBLPSE;
    auto *pesquisa = new QVBoxLayout(FRAPESQUISA_RCFI);
    pesquisa->setContentsMargins(0, 0, 0, 0);
    pesquisa->addWidget(CASCATA);
    auto *dados = new QVBoxLayout(FRADADOS);
    dados->addWidget(FRAPESQUISA_RCFI);
    auto *abaRcfi = new QWidget;
    auto *l0 = new QVBoxLayout(abaRcfi);
    l0->addWidget(FRADADOS);
    TABGERAL->addTab(abaRcfi, QStringLiteral("RCFI"));

    // Tab "DIAGNOSTICO": the request.
    FRASOLICITA = kit::quadro(nullptr, "FRASOLICITA", QStringLiteral("SOLICITAÇÃO"));
    auto *titulo = kit::legenda(FRASOLICITA, QStringLiteral("LIBERAÇÃO DE LOG DO SISTEMA ARVENTIS"));
    titulo->setFont(negrito);
    // The limit below works out at 65535 / 4 = 16383 characters; at four bytes each that is 65532
    // bytes, which still fits the column.
    TXTDETALHE_ASSUNTO = kit::texto(FRASOLICITA, "TXTDETALHE_ASSUNTO");
    // DETALHE_RCFI is a TEXT column: 65535 bytes hold this many characters of any kind.
    ui::filtros::limitar(TXTDETALHE_ASSUNTO, 65535 / 4);
    TXTDETALHE_ASSUNTO->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *prioridades = kit::quadro(FRASOLICITA, nullptr, QStringLiteral("PRIORIDADE"));
    // The four buttons share one parent, and Qt keeps radio buttons of the same parent exclusive.
    // With BAIXA checked from the start, there is a priority even if the user chooses none.
    OPTPRI_SUPERALTA = kit::opcao(prioridades, "OPTPRI_SUPERALTA", QStringLiteral("SUPER ALTA"));
    OPTPRI_MEDIA = kit::opcao(prioridades, "OPTPRI_MEDIA", QStringLiteral("MEDIA"));
    OPTPRI_ALTA = kit::opcao(prioridades, "OPTPRI_ALTA", QStringLiteral("ALTA"));
    OPTPRI_BAIXA = kit::opcao(prioridades, "OPTPRI_BAIXA", QStringLiteral("BAIXA"));
    OPTPRI_BAIXA->setChecked(true);
    auto *lp = new QVBoxLayout(prioridades);
    for (QRadioButton *o : {OPTPRI_SUPERALTA, OPTPRI_MEDIA, OPTPRI_ALTA, OPTPRI_BAIXA})
        lp->addWidget(o);
    // Reads NOVO until BtConfirmar_Click replaces it with the number returned for the written
    // ticket.
    LBLRCFI = kit::legenda(FRASOLICITA, QStringLiteral("NOVO"), "LBLRCFI");
    LBLRCFI->setFont(negrito);
    auto *ls = new QGridLayout(FRASOLICITA);
    ls->addWidget(titulo, 0, 0, 1, 2);
    ls->addWidget(kit::legenda(FRASOLICITA, QStringLiteral("DETALHES DO ASSUNTO 256caracters")), 1, 0);
    ls->addWidget(TXTDETALHE_ASSUNTO, 2, 0, 3, 1);
    ls->addWidget(prioridades, 2, 1);
    ls->addWidget(kit::legenda(FRASOLICITA, QStringLiteral("PROTOCOLO")), 3, 1);
    ls->addWidget(LBLRCFI, 4, 1, Qt::AlignTop);
    ls->setColumnStretch(0, 1);
    auto *abaDiag = new QWidget;
    auto *l1 = new QVBoxLayout(abaDiag);
    l1->addWidget(FRASOLICITA);
    TABGERAL->addTab(abaDiag, QStringLiteral("DIAGNOSTICO"));

    // Tab "SOLUÇÃO": what happened, and the user's word for it.
    FRASOLUCAO = nomeado(new QWidget, QStringLiteral("FRASOLUCAO"));
    auto *explicacao = kit::legenda(
        FRASOLUCAO,
        QStringLiteral(
            "O FATO DE VOCE ESTAR NESTA TELA E QUE POR ALGUM MOTIVO DE FALHA  DO SISTEMA ERRO DE EXECUÇÃO DE ALGUM "
            "PROCESSO,OU DO HARDWARE ,COMO RESET DO PC , OU DESLIGAMENTO POR QUEDA DE ENERGIA ,PODE VIR A TER "
            "INTERROMPIDO ALGUM PROCESSO EM ANDAMENTO ,DEVIDO A ESTE ERRO AS INFORMAÇOES DO BANCO DE DADOS ESTARAO EM "
            "DESACORDO COM O PROCESSO ,PODENDO ACARRETAR ERROS NO SISTEMA E AO SISTEMA DE INFORMAÇOES .PARA QUE ESTE "
            "ERRO NAO INTERFIRA NO BOM ANDAMENTO DO SISTEMA E MUITO IMPORTANTE QUE AS INFORMAÇOES AQUI INFORMADAS "
            "ESTEJAM CORRETAS ."),
        nullptr, {.quebra = true});
    CHKVER = kit::marca(FRASOLUCAO, "CHKVER",
                        QStringLiteral("Declaro ser verdade todas as informaçoes aqui declaradas"));
    auto *l2 = new QVBoxLayout(FRASOLUCAO);
    l2->addWidget(explicacao);
    l2->addWidget(CHKVER);
    l2->addStretch(1);
    TABGERAL->addTab(FRASOLUCAO, QStringLiteral("SOLUÇÃO"));

    BtSair = kit::botao(corpo(), "BtSair", QStringLiteral("&Sair"));
    BTCONFIRMAR = kit::botao(corpo(), "BTCONFIRMAR", QStringLiteral("Confirmar"));
    BtCancelar = kit::botao(corpo(), "BtCancelar", QStringLiteral("Cancelar"));
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    for (QPushButton *b : {BTCONFIRMAR, BtCancelar, BtSair})
        botoes->addWidget(b);

    auto *raiz = new QVBoxLayout(corpo());
    raiz->addWidget(FRAOPCAO);
    raiz->addWidget(TABGERAL, 1);
    raiz->addLayout(botoes);

    // Hands the cascade this screen's guard and one tag for each level. Its callbacks use TABGERAL
    // and the request tab, so it is connected only after those are built.
    CASCATA->ligar({.guarda = guarda(),
                    .assunto = CMBDOC_AST_Click_,
                    .topico = CMBDOC_TOPICO_Click_,
                    .procedimento = CMBDOC_PROCEDIMENTO_Click_,
                    .passo = CMBPROCESSOS_Click_,
                    // A new subject first takes the request tab away.
                    .antes =
                        [this](CascataDocumentacao::Nivel n) {
                            if (n == CascataDocumentacao::Nivel::Assunto)
                                TABGERAL->setTabEnabled(DIAGNOSTICO, false);
                        },
                    .escolhido = [this](CascataDocumentacao::Nivel n) { nivelEscolhido(n); }});
    // textChanged also fires when code sets the text, not just on typing, so filling the box from
    // code would open the last tab too.
    connect(TXTDETALHE_ASSUNTO, &QPlainTextEdit::textChanged, this, [this] {
        guardar(TXTDETALHE_ASSUNTO_Change_, QStringLiteral("TXTDETALHE_ASSUNTO_Change"),
                [this] { TXTDETALHE_ASSUNTO_Change(); });
    });
    // Any click shows "Confirmar", whatever state it leaves the box in.
    connect(CHKVER, &QCheckBox::clicked, this,
            [this] { guardar(CHKVER_Click, QStringLiteral("CHKVER_Click"), [this] { BTCONFIRMAR->show(); }); });
    connect(BTCONFIRMAR, &QPushButton::clicked, this, [this] {
        guardar(BtConfirmar_Click_, QStringLiteral("BtConfirmar_Click"), [this] { BtConfirmar_Click(); });
    });
    connect(BtSair, &QPushButton::clicked, this,
            [this] { guardar(BtSair_Click_, QStringLiteral("BtSair_Click"), [this] { BtSair_Click(); }); });
    // Cancelling is leaving: it runs BtSair_Click, but under its own tag and name.
    connect(BtCancelar, &QPushButton::clicked, this, [this] {
        guardar(ui::proc::BtCancelar_Click, QStringLiteral("BtCancelar_Click"), [this] { BtSair_Click(); });
    });

    // Form_Load
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] {
        move(0, 0);
        resize(800, 600);
        LBLFORMULARIO->setText(QStringLiteral("RCFI LOG"));
        reiniciarEm(modo::INICIAR);
    });
}

SIS_FRMRCFI_LOG::~SIS_FRMRCFI_LOG() = default;

void SIS_FRMRCFI_LOG::IDENTIFICAR_FORMULARIO()
{
    identificarProcedimento();
    // Puts PSE and its label back to 2023, dropping any step picked before. LBLPSE is the
    // cascade's own label, so the number appears in the tree.
    PSE = kPasso;
    LBLPSE->setText(QString::number(kPasso));
    LBLSEL = db::OBTER_SEL_PROCESSO(kPasso);
}

void SIS_FRMRCFI_LOG::CARREGAR_COMBO()
{
    // The subjects belong to a module, so nothing is loaded while LBLCMS is empty. Without this
    // test toInt() would turn the empty text into 0 and the list would be asked for module 0.
    if (LBLPROCESSO != modo::INICIAR || LBLCMS.isEmpty())
        return;
    CASCATA->preencherAssuntos(listaAssuntosModulo(LBLCMS.toInt()));
}

// Hides the three buttons first and then shows what the mode allows. The confirm button stays
// hidden until CHKVER is clicked.
void SIS_FRMRCFI_LOG::MOSTRAR_BOTOES()
{
    BtSair->hide();
    BTCONFIRMAR->hide();
    BtCancelar->hide();
    if (LBLPROCESSO == modo::INICIAR)
        BtSair->show();
}

// Puts everything away first and shows the starting widgets only in mode INICIAR, so another mode
// leaves the form blank and nothing carries over from an earlier state.
void SIS_FRMRCFI_LOG::MOSTRAR_OBJETOS()
{
    MOSTRAR_BOTOES();
    FRAOPCAO->hide();
    FRASOLICITA->hide();
    LBLAJUDA->hide();
    TABGERAL->hide();
    TABGERAL->setTabEnabled(RCFI, false);
    FRADADOS->hide();
    FRAPESQUISA_RCFI->hide();
    CASCATA->esconderTudo();
    TABGERAL->setTabEnabled(DIAGNOSTICO, false);
    TABGERAL->setTabEnabled(SOLUCAO, false);
    FRASOLUCAO->hide();
    // setChecked does not emit clicked, the signal the box is connected by, so unticking it here
    // does not bring the confirm button back.
    CHKVER->setChecked(false);
    if (LBLPROCESSO != modo::INICIAR)
        return;
    FRAOPCAO->show();
    LBLAJUDA->setText(QStringLiteral("AJUDA DO LOG -ABERTURA DE RCFI - LOG ABERTO "));
    LBLAJUDA->show();
    TABGERAL->show();
    TABGERAL->setTabEnabled(RCFI, true);
    FRADADOS->show();
    FRAPESQUISA_RCFI->show();
    CASCATA->mostrarInicio();
    // Comes after the tab is enabled. Disabling tabs above may have made Qt move to another one,
    // so the first tab is chosen explicitly.
    TABGERAL->setCurrentIndex(RCFI);
}

// Keeps PSE in line with the cascade. Subject and topic leave it alone, a procedure empties it,
// and a step sets it. Example: step 150 sets PSE to 150 and opens DIAGNOSTICO; picking a procedure
// again empties PSE but leaves the tab open, so the ticket can be filed with no step.
void SIS_FRMRCFI_LOG::nivelEscolhido(CascataDocumentacao::Nivel nivel)
{
    switch (nivel) {
    case CascataDocumentacao::Nivel::Assunto:
    case CascataDocumentacao::Nivel::Topico:
        break;
    case CascataDocumentacao::Nivel::Procedimento:
        PSE.reset();
        break;
    case CascataDocumentacao::Nivel::Passo:
        PSE = CASCATA->passo();
        // A step deleted elsewhere since the list was filled looks up as 0: it is
        // no step, so the ticket goes without one, as after a procedure picked again.
        if (PSE == 0) {
            PSE.reset();
            LBLPSE->clear();
            ui::MSG(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"), QString(), this);
            break;
        }
        // Reached only with a step that was found. The tab is enabled before it is selected, and
        // the frame is shown because MOSTRAR_OBJETOS had hidden it.
        TABGERAL->setTabEnabled(DIAGNOSTICO, true);
        FRASOLICITA->show();
        TABGERAL->setCurrentIndex(DIAGNOSTICO);
        break;
    }
}

// The declaration covers the text as it stood when the box was clicked. Each edit therefore
// unticks it and hides the confirm button, and the user has to declare again before filing.
void SIS_FRMRCFI_LOG::TXTDETALHE_ASSUNTO_Change()
{
    TABGERAL->setTabEnabled(SOLUCAO, true);
    BTCONFIRMAR->hide();
    FRASOLUCAO->show();
    CHKVER->setChecked(false);
}

// Returns the caption of the checked button, which goes into the ticket as it is. Changing a
// caption in the constructor thus changes the value written as well.
QString SIS_FRMRCFI_LOG::prioridade() const
{
    for (QRadioButton *o : {OPTPRI_SUPERALTA, OPTPRI_ALTA, OPTPRI_MEDIA, OPTPRI_BAIXA})
        if (o->isChecked())
            return o->text();
    return QStringLiteral("BAIXA");
}

void SIS_FRMRCFI_LOG::BtConfirmar_Click()
{
    if (!consistir())
        return;
    qint32 protocolo = 0;
    // Tells a finished write from a failed one without relying on protocolo. It turns true in the
    // last statement of the lambda, so an exception from GRAVAR_RCFI or before it leaves it false.
    bool gravado = false;
    guardar(GRAVAR_RCFI_, QStringLiteral("GRAVAR_RCFI"), [this, &protocolo, &gravado] {
        TicketRcfi t;
        t.cms = LBLCMS;
        t.cfs = kCfs;
        t.pse = PSE;
        t.prioridade = prioridade();
        t.titulo = QStringLiteral("LOG ABERTO");
        t.detalhe = TXTDETALHE_ASSUNTO->toPlainText();
        t.cus = LBLCUS;
        protocolo = GRAVAR_RCFI(t);
        LBLRCFI->setText(QString::number(protocolo));
        gravado = true;
    });
    // Without a written ticket the screen stays open: no thanks are shown, the user's log rows are
    // not closed and the text can be sent again.
    if (!gravado)
        return;
    ui::Mensagens::atual().mostrar(
        this,
        QStringLiteral("Muito Obrigado Por Utilizar o RCFI , O Seu Registro e Muito Importante para o Aprimoramento do "
                       "Sistema,Anote o Seu Protocolo >>> ")
            + QString::number(protocolo)
            + QStringLiteral("- A Sua Solicitação Foi Encaminhada a Equipe de Suporte Técnico ARVENTIS,Desejando "
                             "Acompanhar o Processo Utilize o Formulario RCFI"),
        QStringLiteral("CIS< 002 > ATENÇÃO MENSAGEM DE AJUDA DO SISTEMA ARVENTIS"), ui::Mensagens::Icone::Informacao,
        ui::Mensagens::Botoes::Ok);
    // Every open row of the user: sessions and area locks, any module and workstation.
    db::FECHAR_LOG_FORMULARIO(QStringLiteral("ARVENTIS"), LBLCUS.toInt());
    // Set before encerrar, so that a close event arriving during the shutdown finds it true and
    // does not call BtSair_Click again.
    saindo_ = true;
    ui::Encerramento::atual().encerrar(0);
}

// Leaves without a ticket and without FECHAR_LOG_FORMULARIO; closing the user's open log rows is
// tied to a written ticket.
void SIS_FRMRCFI_LOG::BtSair_Click()
{
    saindo_ = true;
    ui::Encerramento::atual().encerrar(0);
}

void SIS_FRMRCFI_LOG::closeEvent(QCloseEvent *e)
{
    // The only window of the run: closing it ends the application, writing nothing.
    if (!saindo_)
        guardar(BtSair_Click_, QStringLiteral("BtSair_Click"), [this] { BtSair_Click(); });
    // Accepted in both cases: when the exit is already under way and when this event has just
    // started it.
    e->accept();
}

// Opens the screen without waiting for it to close. The window has no parent and deletes itself
// when closed, so the returned pointer is valid only until then and the caller must not delete it
// after that.
SIS_FRMRCFI_LOG *abrirSisFrmRcfiLog(const db::Sessao &sessao, const QString &cus, const QString &cms)
{
    auto *tela = new SIS_FRMRCFI_LOG(sessao);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    // Both values must be in place before INICIAR_TELA: the list of subjects depends on LBLCMS,
    // and LBLCUS later names the user in the ticket and in the closing of the log rows.
    tela->LBLCUS = cus;
    tela->LBLCMS = cms;
    tela->INICIAR_TELA();
    tela->show();
    return tela;
}

} // namespace arv::servicos
