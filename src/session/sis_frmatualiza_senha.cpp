/*
 * Runs the password change in two stages on one window. FRASENHATUAL takes the current login, and
 * BTOK_Click swaps it for FRASENHA once the user is proven; BTATUALIZAR_Click then checks the new
 * pair and saves it. LBLCUS ties the stages together: the first writes it, the second checks and
 * saves against it. The constructor builds and wires the widgets before it starts the screen
 * through iniciar, and the handlers run inside guardar with a step number and name. The ways out
 * meet in BtSair_Click, where saindo_ lets the shutdown be asked for once.
 */
#include "session/sis_frmatualiza_senha.h"

#include "core/db/configuracao.h"
#include "core/records/documentacao.h"
#include "core/records/senha.h"
#include "core/records/usuarios.h"
#include "core/text/datas.h"
#include "core/ui/avisos.h"
#include "core/ui/falha_passo_tela.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/guarda.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/tela.h"
#include "core/ui/texto_invalido.h"
#include "session/dados_sessao.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace arv::sessao {

namespace kit = ui::kit;

namespace {

// Mode words of LBLPROCESSO.
namespace modo = ui::modo;

// Numbers handed to guardar beside the procedure's name. They belong to this screen's own
// numbering, so a new step needs a number not yet used here.
constexpr int IDENTIFICAR_FORMULARIO_ = 1;
constexpr int INICIAR_TELA_ = 4;
constexpr int MOSTRAR_OBJETOS_ = 5;
constexpr int LIMPAR_CAMPOS_ = 6;
constexpr int TXTCONFIRMA_KeyPress = 7;
constexpr int TXTSENHA_KeyPress = 8;
constexpr int TXTSENHA_NOVA_KeyPress = 9;
constexpr int TXTUSUARIO_KeyPress = 10;
constexpr int TXTUSUARIO_NOVO_KeyPress = 11;
constexpr int GRAVAR_SISINI_ACESSO = 12;
constexpr int BTATUALIZAR_Click_ = 13;
constexpr int BTOK_Click_ = 14;
constexpr int CONSISTE_ = 15;
constexpr int ATUALIZAR_STATUS_ARVENTIS = 17;
constexpr int BTCANCELAR_Click = 100;
constexpr int BtSair_Click_ = 102;

// The step this screen works under: it becomes PSE, picks the text of LBLSEL and goes along with
// both password checks in the database layer.
constexpr qint32 kPasso = 2033;

// "." is never typed in these boxes; "," is.
class SemPonto final : public QObject {
public:
    using QObject::QObject;

protected:
    // Compares the whole text of the key press, so it acts on a lone "." from the main keys or the
    // keypad alike. Returning true swallows the event before the box sees it.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->text() == u".")
            return true;
        // False hands the event on to the box, which keeps normal typing, Enter and the cursor
        // keys working.
        return false;
    }
};

// The long texts wrap.
constexpr ui::kit::Rotulo kQuebra{.quebra = true};

// Gives the box its own filter and makes the box the filter's parent, so Qt deletes both together
// and nobody has to keep the pointer. Two guards are needed because pasted text does not arrive as
// a "." key press.
void semPonto(QLineEdit *c)
{
    c->installEventFilter(new SemPonto(c));
    // Pasted, it is dropped too: the login box cannot type it.
    ui::filtros::tirarColados(c, QStringLiteral("."));
}

} // namespace

// Order matters here: frames and boxes first, then layouts and connections, and the Form_Load
// block last, because it clears, fills and focuses widgets that must already exist. The virtual
// steps it reaches resolve to this class's own versions even during construction.
SIS_FRMATUALIZA_SENHA::SIS_FRMATUALIZA_SENHA(const db::Sessao &sessao, const QString &contexto, QWidget *pai)
    : ui::Tela(u'S', 482, sessao, pai)
{
    setObjectName(QStringLiteral("SIS_FRMATUALIZA_SENHA"));
    setWindowTitle(QStringLiteral("CADASTRO DE SENHA -ARVENTIS 18"));
    LBLOUTROFORM = contexto;
    CMBSEL->hide();

    FRAOPCAO = kit::quadro(corpo(), "FRAOPCAO", QStringLiteral("SELECIONE"));
    LBLFORMULARIO = kit::rotulo(FRAOPCAO, "LBLFORMULARIO");
    // One bold copy of the label's font serves the form title, the heading of the first stage and
    // the user's name.
    QFont negrito = LBLFORMULARIO->font();
    negrito.setBold(true);
    LBLFORMULARIO->setFont(negrito);
    LBLAJUDA = kit::rotulo(FRAOPCAO, "LBLAJUDA", kQuebra);
    BtSair = kit::botao(FRAOPCAO, "BtSair", QStringLiteral("&Sair"));
    auto *opcao = new QHBoxLayout(FRAOPCAO);
    opcao->addWidget(LBLFORMULARIO);
    opcao->addWidget(LBLAJUDA, 1);
    opcao->addWidget(BtSair);

    FRASENHATUAL = kit::quadro(corpo(), "FRASENHATUAL");
    auto *cabecalho = kit::legenda(FRASENHATUAL, QStringLiteral("SEGURANÇA DO SISTEMA ARVENTIS"));
    cabecalho->setFont(negrito);
    TXTUSUARIO = kit::caixa(FRASENHATUAL, "TXTUSUARIO");
    semPonto(TXTUSUARIO);
    TXTSENHA = kit::caixa(FRASENHATUAL, "TXTSENHA", {.senha = true});
    semPonto(TXTSENHA);
    TXTUSUARIO->setMaxLength(30); // SISINI_ACESSO.USUARIO
    TXTSENHA->setMaxLength(30);   // SISINI_ACESSO.ACESSO
    BtOK = kit::botao(FRASENHATUAL, "BtOK", QStringLiteral("&OK"));
    BTCANCEL = kit::botao(FRASENHATUAL, "BTCANCEL", QStringLiteral("&CANCELAR"));
    BTCANCEL->setToolTip(QStringLiteral("CANCELA TODA A OPERAÇÃO EM ANDAMENTO"));
    auto *atual = new QGridLayout(FRASENHATUAL);
    atual->addWidget(cabecalho, 0, 0, 1, 3);
    auto *aviso = kit::legenda(
        FRASENHATUAL,
        QStringLiteral("POR QUESTOES DE SEGURANÇA O ARVENTIS SOLICITA A ALTERAÇÃO DE SENHA DENTRO DE UM "
                       "DETERMINADO PERIODO DE USO,PORTANTO INFORME A NOVA SENHA ,SE NÃO DESEJAR EFETUAR ESTE "
                       "PROCESSO AGORA AO SAIR DESTA TELA VOCE PODE TER SEU ACESSO BLOQUEADO PELO SISTEMA"),
        nullptr, kQuebra);
    atual->addWidget(aviso, 1, 0, 1, 3);
    auto *informe = kit::legenda(FRASENHATUAL, QStringLiteral("INFORME A SUA SENHA ATUAL"), nullptr, kQuebra);
    atual->addWidget(informe, 2, 0, 1, 3);
    atual->addWidget(kit::legenda(FRASENHATUAL, QStringLiteral("USUARIO")), 3, 0);
    atual->addWidget(TXTUSUARIO, 3, 1);
    atual->addWidget(kit::legenda(FRASENHATUAL, QStringLiteral("SENHA")), 4, 0);
    atual->addWidget(TXTSENHA, 4, 1);
    auto *botoesAtual = new QHBoxLayout;
    botoesAtual->addStretch(1);
    botoesAtual->addWidget(BtOK);
    botoesAtual->addWidget(BTCANCEL);
    atual->addLayout(botoesAtual, 5, 0, 1, 3);
    // Column 2 takes the spare width, so the captions and boxes stay together on the left when the
    // window grows.
    atual->setColumnStretch(2, 1);

    FRASENHA = kit::quadro(corpo(), "FRASENHA", QStringLiteral("CADASTRO DE SENHA:"));
    TXTUSUARIO_NOVO = kit::caixa(FRASENHA, "TXTUSUARIO_NOVO");
    semPonto(TXTUSUARIO_NOVO);
    TXTUSUARIO_NOVO->setMaxLength(20);
    TXTSENHA_NOVA = kit::caixa(FRASENHA, "TXTSENHA_NOVA", {.senha = true});
    semPonto(TXTSENHA_NOVA);
    TXTCONFIRMA = kit::caixa(FRASENHA, "TXTCONFIRMA", {.senha = true});
    semPonto(TXTCONFIRMA);
    // No cap on the password boxes: a password cut short here would be stored
    // shorter than typed, and the login, which cuts nothing, would never match it.
    LBLNOME_USUARIO = kit::rotulo(FRASENHA, "LBLNOME_USUARIO");
    LBLNOME_USUARIO->setFont(negrito);
    BTATUALIZAR = kit::botao(FRASENHA, "BTATUALIZAR", QStringLiteral("&ATUALIZAR"));
    BTCANCELAR = kit::botao(FRASENHA, "BTCANCELAR", QStringLiteral("&CANCELAR"));
    BTCANCELAR->setToolTip(QStringLiteral("CANCELA TODA A OPERAÇÃO EM ANDAMENTO"));
    auto *nova = new QGridLayout(FRASENHA);
    const QString limites = QStringLiteral("MINIMO DE 3 CARACTERES MAXIMO DE 20 CARATERES");
    nova->addWidget(kit::legenda(FRASENHA, QStringLiteral("NOME DO USUARIO")), 0, 0);
    nova->addWidget(LBLNOME_USUARIO, 0, 1, 1, 2);
    nova->addWidget(kit::legenda(FRASENHA, QStringLiteral("USUARIO")), 1, 0);
    nova->addWidget(TXTUSUARIO_NOVO, 1, 1);
    nova->addWidget(kit::legenda(FRASENHA, limites, nullptr, kQuebra), 1, 2);
    nova->addWidget(kit::legenda(FRASENHA, QStringLiteral(" SENHA  ")), 2, 0);
    nova->addWidget(TXTSENHA_NOVA, 2, 1);
    nova->addWidget(kit::legenda(FRASENHA, limites, nullptr, kQuebra), 2, 2);
    nova->addWidget(kit::legenda(FRASENHA, QStringLiteral("CONFIRME")), 3, 0);
    nova->addWidget(TXTCONFIRMA, 3, 1);
    auto *botoesNova = new QHBoxLayout;
    botoesNova->addStretch(1);
    botoesNova->addWidget(BTATUALIZAR);
    botoesNova->addWidget(BTCANCELAR);
    nova->addLayout(botoesNova, 4, 0, 1, 3);
    nova->setColumnStretch(2, 1);

    auto *raiz = new QVBoxLayout(corpo());
    raiz->addWidget(FRAOPCAO);
    raiz->addWidget(FRASENHATUAL);
    raiz->addWidget(FRASENHA);
    // The stretch at the end keeps the visible frame at the top while the other stage's frame is
    // hidden.
    raiz->addStretch(1);

    // Ties Enter in a box to a guarded action. The inner lambda copies tag, name and action
    // because it outlives this constructor, as do the boxes it serves; capturing them by reference
    // would leave it dangling.
    auto enter = [this](QLineEdit *c, int tag, const QString &nome, std::function<void()> acao) {
        ui::filtros::enterExecuta(c, [this, tag, nome, acao] { guardar(tag, nome, acao); });
    };
    enter(TXTUSUARIO, TXTUSUARIO_KeyPress, QStringLiteral("TXTUSUARIO_KeyPress"), [this] { TXTSENHA->setFocus(); });
    // Enter runs the stage's button, which keeps its own tag as it does when clicked.
    enter(TXTSENHA, TXTSENHA_KeyPress, QStringLiteral("TXTSENHA_KeyPress"),
          [this] { guardar(BTOK_Click_, QStringLiteral("BTOK_Click"), [this] { BTOK_Click(); }); });
    enter(TXTUSUARIO_NOVO, TXTUSUARIO_NOVO_KeyPress, QStringLiteral("TXTUSUARIO_NOVO_KeyPress"),
          [this] { TXTSENHA_NOVA->setFocus(); });
    enter(TXTSENHA_NOVA, TXTSENHA_NOVA_KeyPress, QStringLiteral("TXTSENHA_NOVA_KeyPress"),
          [this] { TXTCONFIRMA->setFocus(); });
    // Enter in the last box saves. The calls nest: the outer guardar carries number 7 for the key,
    // the inner one number 13 for the button's work, so both ways of saving run under the same
    // step.
    enter(TXTCONFIRMA, TXTCONFIRMA_KeyPress, QStringLiteral("TXTCONFIRMA_KeyPress"),
          [this] {
              guardar(BTATUALIZAR_Click_, QStringLiteral("BTATUALIZAR_Click"), [this] { BTATUALIZAR_Click(); });
          });
    connect(BtOK, &QPushButton::clicked, this,
            [this] { guardar(BTOK_Click_, QStringLiteral("BTOK_Click"), [this] { BTOK_Click(); }); });
    connect(BTCANCEL, &QPushButton::clicked, this,
            [this] { guardar(BTOK_Click_, QStringLiteral("BTCancel_Click"), [this] { BtSair_Click(); }); });
    connect(BTATUALIZAR, &QPushButton::clicked, this, [this] {
        guardar(BTATUALIZAR_Click_, QStringLiteral("BTATUALIZAR_Click"), [this] { BTATUALIZAR_Click(); });
    });
    // Cancelling does not go back to the first stage: it takes the same road as BtSair and ends
    // the application.
    connect(BTCANCELAR, &QPushButton::clicked, this,
            [this] { guardar(BTCANCELAR_Click, QStringLiteral("BTCANCELAR_Click"), [this] { BtSair_Click(); }); });
    connect(BtSair, &QPushButton::clicked, this,
            [this] { guardar(BtSair_Click_, QStringLiteral("BtSair_Click"), [this] { BtSair_Click(); }); });

    // Form_Load
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] {
        move(0, 0);
        resize(800, 600);
        LBLFORMULARIO->setText(QStringLiteral("CADASTRO SENHA"));
        // The mode must be set before iniciar, which tests it to decide on clearing;
        // MOSTRAR_OBJETOS tests it again and would leave the frames hidden without it.
        LBLPROCESSO = modo::INICIAR.toString();
        iniciar();
    });
}

SIS_FRMATUALIZA_SENHA::~SIS_FRMATUALIZA_SENHA() = default;

// This screen numbers its template procedures its own way, so it runs them itself.
void SIS_FRMATUALIZA_SENHA::iniciar()
{
    // Clearing comes before identifying, and showing comes last so that the focus lands on a box
    // that is already prepared. In a mode other than INICIAR only the showing step runs.
    guardar(INICIAR_TELA_, QStringLiteral("INICIAR_TELA"), [this] {
        if (LBLPROCESSO == modo::INICIAR) {
            guardar(LIMPAR_CAMPOS_, QStringLiteral("LIMPAR_CAMPOS"), [this] { LIMPAR_CAMPOS(); });
            guardar(IDENTIFICAR_FORMULARIO_, QStringLiteral("IDENTIFICAR_FORMULARIO"),
                    [this] { IDENTIFICAR_FORMULARIO(); });
        }
        guardar(MOSTRAR_OBJETOS_, QStringLiteral("MOSTRAR_OBJETOS"), [this] { MOSTRAR_OBJETOS(); });
    });
}

void SIS_FRMATUALIZA_SENHA::IDENTIFICAR_FORMULARIO()
{
    identificarProcedimento();
    PSE = kPasso;
    LBLSEL = db::OBTER_SEL_PROCESSO(kPasso);
}

// Emptying LBLCUS also drops the proven user, so a restart of the screen has to go through the
// first stage again.
void SIS_FRMATUALIZA_SENHA::LIMPAR_CAMPOS()
{
    for (QLineEdit *c : {TXTUSUARIO, TXTSENHA, TXTUSUARIO_NOVO, TXTSENHA_NOVA, TXTCONFIRMA})
        c->clear();
    LBLCUS.clear();
    LBLNOME_USUARIO->clear();
}

// Hides the four pieces first, then shows what the mode needs. FRASENHA is not shown from here in
// any mode: BTOK_Click alone reveals it, after the current password has been accepted.
void SIS_FRMATUALIZA_SENHA::MOSTRAR_OBJETOS()
{
    FRAOPCAO->hide();
    LBLAJUDA->hide();
    FRASENHA->hide();
    FRASENHATUAL->hide();
    if (LBLPROCESSO == modo::INICIAR) {
        FRAOPCAO->show();
        FRASENHATUAL->show();
        LBLAJUDA->setText(QStringLiteral(
            "INFORME A SENHA ATUAL PARA DAR INICIO A ATUALIZAÇÃO DE SUA SENHA JUNTO AO SISTEMA"));
        LBLAJUDA->show();
        ui::primeiroNaTabulacao(TXTUSUARIO);
        TXTUSUARIO->setFocus();
    }
}

// Proves the current login and opens the second stage. An empty box stops it before the database
// is asked; a refused login leaves the first stage on screen for another try.
void SIS_FRMATUALIZA_SENHA::BTOK_Click()
{
    if (TXTUSUARIO->text().isEmpty()) {
        ui::MSG(QStringLiteral("POR FAVOR INFORME O USUARIO DE ACESSO AO SISTEMA ARVENTIS"), QString(), this);
        return;
    }
    if (TXTSENHA->text().isEmpty()) {
        ui::MSG(QStringLiteral("POR FAVOR INFORME A SENHA DE ACESSO AO SISTEMA ARVENTIS"), QString(), this);
        return;
    }
    // A local copy is passed, so whatever the call does with it, the text in the box stays as
    // typed.
    QString senha = TXTSENHA->text();
    const qint32 cus = ui::receber(db::VALIDAR_USUARIO(TXTUSUARIO->text(), senha, kPasso), this);
    LBLCUS = QString::number(cus);
    // Zero means no user was proven. The login is kept and just the password is cleared, ready to
    // be typed again; LBLCUS then holds "0", but the second stage stays hidden.
    if (cus == 0) {
        TXTSENHA->clear();
        TXTSENHA->setFocus();
        return;
    }
    LBLNOME_USUARIO->setText(db::OBTER_CAMPO(LBLCUS, QStringLiteral("SIS_SRS_USUARIO"), QStringLiteral("CUS"),
                                             QStringLiteral("NOME")));
    // The new login starts as the current one, so a user who wants to change the password alone
    // goes straight to TXTSENHA_NOVA, which gets the focus below.
    TXTUSUARIO_NOVO->setText(TXTUSUARIO->text());
    FRASENHATUAL->hide();
    FRASENHA->show();
    TXTSENHA_NOVA->setFocus();
}

// Shows a warning with a single OK button and afterwards moves the focus to the box to be
// corrected. A null foco leaves the focus where it is.
void SIS_FRMATUALIZA_SENHA::avisar(const QString &texto, QWidget *foco)
{
    ui::Mensagens::atual().mostrar(this, texto, QStringLiteral("ATENÇÂO"), ui::Mensagens::Icone::Alerta,
                                   ui::Mensagens::Botoes::Ok);
    if (foco)
        foco->setFocus();
}

// Stops at the first rule broken, so the user gets one message at a time, with the focus on the
// box concerned. The checks on the boxes' own text come first; the login lookup and
// db::CONSISTIR_NOVA_SENHA run after those have passed.
bool SIS_FRMATUALIZA_SENHA::CONSISTE_SENHA()
{
    if (TXTSENHA_NOVA->text().isEmpty()) {
        avisar(QStringLiteral("FAVOR INFORMAR A SENHA !"), TXTSENHA_NOVA);
        return false;
    }
    if (TXTCONFIRMA->text().isEmpty()) {
        avisar(QStringLiteral("FAVOR CONFIRMAR A SENHA !"), TXTCONFIRMA);
        return false;
    }
    // An exact comparison, upper and lower case included: "Abc1" confirmed as "abc1" is refused.
    // Both boxes keep their text.
    if (TXTCONFIRMA->text() != TXTSENHA_NOVA->text()) {
        avisar(QStringLiteral("A SENHA DIGITADA NAO CONFERE !"), TXTCONFIRMA);
        return false;
    }
    // The login box drops ",": such a password could never be typed there.
    if (TXTSENHA_NOVA->text().contains(u',')) {
        avisar(QStringLiteral("A SENHA NÃO PODE CONTER VIRGULA ( , ) ,A TELA DE ACESSO NÃO ACEITA ESTE CARACTER !"),
               TXTSENHA_NOVA);
        return false;
    }
    // The stored password holds 30 characters; a longer one could only fail at the save.
    if (TXTSENHA_NOVA->text().size() > 30) {
        // Exactly 30 passes and 31 is refused. The size counts UTF-16 units, so a character
        // outside the basic plane, such as an emoji, counts as two.
        avisar(QStringLiteral("A SENHA DEVE TER NO MAXIMO 30 CARACTERES !"), TXTSENHA_NOVA);
        return false;
    }
    // Two users with one login: the sign-in would take whichever row comes first.
    if (loginDeOutroUsuario(TXTUSUARIO_NOVO->text(), LBLCUS.toInt())) {
        avisar(QStringLiteral("ESTE USUARIO JA EXISTE  ,UTILIZE OUTRO USUARIO"), TXTUSUARIO_NOVO);
        return false;
    }
    QString senha = TXTSENHA_NOVA->text();
    // The last word belongs to the database layer's rules; ui::aceitar turns their answer into the
    // result of the whole check.
    return ui::aceitar(db::CONSISTIR_NOVA_SENHA(kPasso, senha, TXTUSUARIO_NOVO->text(), LBLCUS.toInt(), 3), this);
}

// Checks, saves and then acts on the outcome. The save is reached only with valida true, and the
// application ends only with gravado true; otherwise the screen stays open with what was typed.
void SIS_FRMATUALIZA_SENHA::BTATUALIZAR_Click()
{
    // Starts as false so that a guarded block that ends before its assignment counts as a refusal.
    // Inside it, the invalid text test runs first and CONSISTE_SENHA is skipped when that fails.
    bool valida = false;
    guardar(CONSISTE_, QStringLiteral("CONSISTE"),
            [this, &valida] { valida = ui::recusarTextoInvalido(this) && CONSISTE_SENHA(); });
    if (!valida)
        return;
    guardar(ATUALIZAR_STATUS_ARVENTIS, QStringLiteral("ATUALIZAR_STATUS_ARVENTIS"),
            [this] { LBLSPS_NEW = QString::number(SPS_SENHA_ATUALIZADA); });
    // The guarded block returns nothing, so it reports through these three variables, captured by
    // reference: saved or not, a notice to show, or a failure thrown by the save.
    bool gravado = false;
    std::optional<db::Aviso> recusa;
    std::optional<db::FalhaDoPasso> falhaDoUsuario;
    guardar(GRAVAR_SISINI_ACESSO, QStringLiteral("GRAVAR_SISINI_ACESSO"), [this, &gravado, &recusa, &falhaDoUsuario] {
        try {
            const db::Verificacao v =
                GRAVAR_NOVA_SENHA(LBLCUS.toInt(), TXTUSUARIO_NOVO->text(), TXTSENHA_NOVA->text(), sessao().data);
            // The notice is copied whatever v.ok says, so a successful save can carry one too.
            recusa = v.aviso;
            gravado = v.ok;
        } catch (const db::FalhaDoPasso &f) {
            // Caught inside the block so that this failure does not leave it under the
            // GRAVAR_SISINI_ACESSO step; it is kept and registered once guardar has returned.
            falhaDoUsuario = f;
        }
    });
    if (falhaDoUsuario) {
        // The user row's writer has a trap of its own.
        ui::registrarFalhaDoPasso(*this, *falhaDoUsuario);
        return;
    }
    if (recusa)
        ui::mostrarAviso(*recusa, this);
    // Comes after the notice, because the exit ends the application and the user could no longer
    // read it.
    if (gravado)
        BtSair_Click();
}

// The common exit of the buttons, reject, the window's close and a finished save. The flag goes up
// before encerrar is called, so a close event raised by the shutdown itself finds saindo_ set and
// returns at once.
void SIS_FRMATUALIZA_SENHA::BtSair_Click()
{
    if (saindo_)
        return;
    saindo_ = true;
    ui::Encerramento::atual().encerrar(0);
}

// Asks for the shutdown first and then lets the base class dismiss the window, so dismissing it
// does not bring the user back to the opener with the change left undone.
void SIS_FRMATUALIZA_SENHA::reject()
{
    guardar(BtSair_Click_, QStringLiteral("BtSair_Click"), [this] { BtSair_Click(); });
    ui::Tela::reject();
}

// Closing the window counts as leaving. The event is accepted even when BtSair_Click returns early
// because the exit has already begun, so the window cannot hold up the shutdown.
void SIS_FRMATUALIZA_SENHA::closeEvent(QCloseEvent *e)
{
    guardar(BtSair_Click_, QStringLiteral("BtSair_Click"), [this] { BtSair_Click(); });
    e->accept();
}

// The window is already started when it is shown, since its constructor runs the loading step. It
// deletes itself on closing, so the pointer must not be used after abrirModal.
void abrirSisFrmAtualizaSenha(const db::Sessao &sessao, const QString &contexto, QWidget *pai)
{
    auto *tela = new SIS_FRMATUALIZA_SENHA(sessao, contexto, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::sessao
