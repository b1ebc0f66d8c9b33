/*
 * Signs a user in and passes the run on to the next window. The constructor builds the fields and
 * ends with Form_Load, which checks the databases first and then fills the workstation and company
 * values the later steps use. OK runs a fixed chain in BTOK_Click: login, blocked status,
 * workstation, version, single session, password age; a step that refuses stops it. What is learnt
 * on the way gathers in sessao_, which the next window receives. entregue_ is set wherever the run
 * ends or moves on, so closing the screen ends the run only while it is still false.
 */
#include "session/abertura_senha.h"

#include "core/db/configuracao.h"
#include "core/db/configuracao_ini.h"
#include "core/db/relogio.h"
#include "core/db/versao.h"
#include "core/records/log_acesso.h"
#include "core/records/registro_erro.h"
#include "core/records/usuarios.h"
#include "core/text/datas.h"
#include "core/ui/avisos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/guarda.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/texto_invalido.h"
#include "services/sis_frmrcfi_log.h"
#include "session/abertura.h"
#include "session/dados_sessao.h"
#include "session/sis_frmatualiza_senha.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>

namespace arv::sessao {

namespace kit = ui::kit;

namespace {

// Procedure numbers given to guardar() together with the handler's name; a handler keeps its
// number wherever it is called from, as BTOK_Click does from the button and from Enter.
constexpr int Form_Load_ = 0;
constexpr int TXTSENHA_KeyPress = 2;
constexpr int TXTUSUARIO_KeyPress = 3;
constexpr int BTOK_Click_ = 4;
constexpr int LBLMUSUARIO_Click_ = 5;
constexpr int BTCANCELAR_Click_ = 6;
constexpr int GRAVAR_ARVENTIS18_MODULO_TORVALIN_AD_ = 7;

// The login exists before any session does.
const db::Sessao &semSessao()
{
    // Built on first use and kept to the end of the run, so the reference stays good for as long
    // as the base class may hold it. The member sessao_ could not serve: it is not yet constructed
    // when the base constructor runs.
    static const db::Sessao vazia;
    return vazia;
}

// Settings table behind the switches CTRL_VS and CTRL_PC and the password period PRZ_VS.
const QString kSeguranca = QStringLiteral("CONFARV_SEGURANCA");

} // namespace

ABERTURA_SENHA::ABERTURA_SENHA(QWidget *pai) : ui::Tela(u'F', 474, semSessao(), pai)
{
    setObjectName(QStringLiteral("ABERTURA_SENHA"));
    setWindowTitle(QStringLiteral("ACESSO AO SISTEMA ARVENTIS - FINANCEIRO 18.0"));
    CMBSEL->hide();

    LBLSENHA = kit::legenda(corpo(), QStringLiteral("LOGIN USUARIO E  SENHA POR FAVOR ATUALIZE SEU CADASTRO "),
                            "LBLSENHA", {.alinhamento = Qt::AlignCenter});

    LBLMUSUARIO = kit::legenda(corpo(), QStringLiteral("USUARIO"), "LBLMUSUARIO");
    // A QLabel has no clicked signal, so its mouse release is caught in eventFilter().
    LBLMUSUARIO->installEventFilter(this);
    LBLMSENHA = kit::legenda(corpo(), QStringLiteral("SENHA"), "LBLMSENHA");

    // USUARIO and ACESSO of SISINI_ACESSO.
    TXTUSUARIO = kit::caixa(corpo(), "TXTUSUARIO", {.maximo = 30, .largura = 220});
    TXTSENHA = kit::caixa(corpo(), "TXTSENHA", {.maximo = 30, .senha = true, .largura = 220});

    BtOK = kit::botao(corpo(), "BtOK", QStringLiteral("&OK"));
    BTCANCELAR = kit::botao(corpo(), "BTCANCELAR", QStringLiteral("&CANCELAR"));
    BTCANCELAR->setToolTip(QStringLiteral("CANCELA TODA A OPERAÇÃO EM ANDAMENTO"));

    auto *form = new QGridLayout;
    form->addWidget(LBLMUSUARIO, 0, 0);
    form->addWidget(TXTUSUARIO, 0, 1);
    form->addWidget(LBLMSENHA, 1, 0);
    form->addWidget(TXTSENHA, 1, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(BtOK);
    botoes->addWidget(BTCANCELAR);

    auto *raiz = new QVBoxLayout(corpo());
    raiz->addWidget(LBLSENHA);
    raiz->addLayout(form);
    raiz->addSpacing(8);
    raiz->addLayout(botoes);
    setTabOrder(TXTUSUARIO, TXTSENHA);
    setTabOrder(TXTSENHA, BtOK);
    setTabOrder(BtOK, BTCANCELAR);

    ui::filtros::enterExecuta(TXTUSUARIO, [this] {
        guardar(TXTUSUARIO_KeyPress, QStringLiteral("TXTUSUARIO_KeyPress"), [this] { TXTUSUARIO_Enter(); });
    });
    ui::filtros::semVirgulaPonto(TXTSENHA);
    // Nor pasted: the stored passwords hold neither.
    ui::filtros::tirarColados(TXTSENHA, QStringLiteral(",."));
    // Enter runs the sign-in, which keeps its own tag as it does from the button.
    ui::filtros::enterExecuta(TXTSENHA, [this] {
        guardar(TXTSENHA_KeyPress, QStringLiteral("TXTSENHA_KeyPress"), [this] {
            guardar(BTOK_Click_, QStringLiteral("BTOK_Click"), [this] { BTOK_Click(); });
        });
    });
    connect(BtOK, &QPushButton::clicked, this,
            [this] { guardar(BTOK_Click_, QStringLiteral("BTOK_Click"), [this] { BTOK_Click(); }); });
    connect(BTCANCELAR, &QPushButton::clicked, this, [this] {
        guardar(BTCANCELAR_Click_, QStringLiteral("BTCANCELAR_Click"), [this] { BTCANCELAR_Click(); });
    });

    // Last in the constructor, because Form_Load clears and focuses fields that must exist by
    // then. A failed installation check is therefore told, and the end of the run requested,
    // before the caller gets the window back.
    guardar(Form_Load_, QStringLiteral("Form_Load"), [this] { Form_Load(); });
}

ABERTURA_SENHA::~ABERTURA_SENHA() = default;

void ABERTURA_SENHA::Form_Load()
{
    PRC = 99703;
    PSE = 9909;
    // Must come before the workstation and settings reads below. On failure the rest is skipped
    // and the sign-in state keeps its initial values.
    if (!conferirInstalacao())
        return;
    TXTSENHA->clear();
    TXTUSUARIO->clear();
    guardar(ui::proc::IDENTIFICAR_FORMULARIO, QStringLiteral("IDENTIFICAR_FORMULARIO"),
            [this] { IDENTIFICAR_FORMULARIO(); });
    LBLCOMPUTADOR = db::OBTER_NOME_COMPUTADOR();
    LBLcCUARV = QString::number(db::OBTER_CODIGO(LBLCOMPUTADOR, QStringLiteral("ARVENTIS_COMPUTADOR"),
                                                 QStringLiteral("COMPUTADOR"), QStringLiteral("cCUARV")));
    LBLSENHA->setText(QStringLiteral("INFORME A SENHA DO FUNCIONARIO"));

    // Sign-in state shared with the other windows. The user code is emptied here and written again
    // by BTOK_Click, so no code from before this screen is left in it.
    db::EstadoJanelas::Login &estado = db::estadoJanelas().login;
    estado.CUS.clear();
    estado.cCUARV = LBLcCUARV;
    estado.COMPUTADOR = LBLCOMPUTADOR;
    // The same workstation goes into the session handed on to the next window, there with the code
    // as a number.
    sessao_.computador = LBLCOMPUTADOR;
    sessao_.cCUARV = LBLcCUARV.toInt();
    TXTUSUARIO->setFocus();
}

// Before anything reads the databases: a settings file that cannot be used, a
// connection the server refuses (a password, a database) or a database older
// than the program would otherwise meet the user as a system error at the first
// statement (after the driver's wait for a server no file named) or fail every
// save with the server's text. Told once; the run ends.
bool ABERTURA_SENHA::conferirInstalacao()
{
    // The checks form one else-if chain, so only the first problem found is told and a later check
    // runs only when the earlier ones found nothing. Old databases are looked for only once the
    // connections were neither refused nor left without an answer.
    QString problema;
    const QStringList recusados = db::arquivosIniRecusados();
    if (!recusados.isEmpty()) {
        // The separator closes one item and opens the next: two refused files A and B read "- A.",
        // "- B." and then the closing advice, each on its own line.
        problema = QStringLiteral("Os arquivos de configuração do banco de dados da pasta %1 não podem ser usados:\n- ")
                       .arg(QDir::toNativeSeparators(db::pastaInstalacao()))
            + recusados.join(QStringLiteral(".\n- "))
            + QStringLiteral(".\nCada um tem as linhas \"Servidor\", \"usuario\", \"Senha\" e \"Banco\", gravadas "
                             "como texto ANSI. Corrija-os e abra o programa de novo.");
    } else if (const db::ConexoesDoPrograma conexoes = db::conferirConexoes(); !conexoes.recusa.isEmpty()) {
        problema = conexoes.recusa;
    } else if (conexoes.semResposta) {
        // A server that stopped answering is met by the next statement, whose lost
        // link is told in the program's words, without another wait here.
    } else if (const std::vector<db::BancoDesatualizado> antigos = db::bancosDesatualizados(); !antigos.empty()) {
        problema = db::mensagemBancosDesatualizados(antigos);
    }
    if (problema.isEmpty())
        return true;
    ui::Mensagens::atual().mostrar(this, problema, ui::tituloPadrao(), ui::Mensagens::Icone::Critico,
                                   ui::Mensagens::Botoes::Ok);
    // Set before the run is ended: otherwise a close of this window would go through
    // BTCANCELAR_Click and ask for exit code 0 instead of 1.
    entregue_ = true;
    ui::Encerramento::atual().encerrar(1);
    return false;
}

// Called by Form_Load once the installation check has passed. LBLcRSS picks the company whose
// settings the sign-in steps read, so it has to be filled before OK can be used.
void ABERTURA_SENHA::IDENTIFICAR_FORMULARIO()
{
    LBLCMS = QStringLiteral("3");
    LBLcRSS = lerInstalacao().cRSS;
    sessao_.CMS = LBLCMS;
    sessao_.cRSS = LBLcRSS;
}

// Enter on an empty user name leaves the focus where it is.
void ABERTURA_SENHA::TXTUSUARIO_Enter()
{
    if (!TXTUSUARIO->text().isEmpty())
        TXTSENHA->setFocus();
}

// Makes the screen ready for another try after a refusal; the user name stays as typed.
void ABERTURA_SENHA::limparSenha()
{
    TXTSENHA->clear();
    TXTSENHA->setFocus();
}

// The order matters: the steps after the login need a valid user code, and the later ones may open
// another window or end the run. Empty fields and invalid text are turned away before the database
// is asked.
void ABERTURA_SENHA::BTOK_Click()
{
    if (TXTUSUARIO->text().isEmpty()) {
        ui::MSG(QStringLiteral("POR FAVOR INFORME O USUARIO DE ACESSO AO SISTEMA ARVENTIS"), QString(), this);
        return;
    }
    if (TXTSENHA->text().isEmpty()) {
        ui::MSG(QStringLiteral("POR FAVOR INFORME A SENHA DE ACESSO AO SISTEMA ARVENTIS"), QString(), this);
        return;
    }
    if (!ui::recusarTextoInvalido(this))
        return;

    QString senha = TXTSENHA->text();
    // A refused login comes back as 0, the value tested below.
    const qint32 cus = ui::receber(db::VALIDAR_USUARIO(TXTUSUARIO->text(), senha, 3), this);
    LBLCUS = QString::number(cus);
    // Written for a refusal too, so the shared state then holds "0" and not the code of an earlier
    // try.
    db::estadoJanelas().login.CUS = LBLCUS;
    if (cus == 0) {
        limparSenha();
        return;
    }
    // The server answers: failures that could not be recorded while it was away
    // are recorded now.
    db::registrarFalhasPendentes();
    // A user blocked for an expired password stays out until the supervisor frees him.
    if (usuarioBloqueado(cus)) {
        // Reached only with a correct login and password; a wrong password has already returned
        // above and says nothing about the block.
        ui::MSG(mensagemUsuarioBloqueado(), QString(), this);
        limparSenha();
        return;
    }

    // The session date is the workstation's day at sign-in, for the whole run.
    sessao_.data = db::agora().date();

    // A refused workstation leaves the user on this screen, so the password is cleared for another
    // try. The two steps after it need no clearing: when they return false, the run is ending or
    // another window has taken over.
    if (!controlarComputador()) {
        limparSenha();
        return;
    }
    if (!verificarVersao())
        return;
    // sessaoUnica() and conferirValidade() read the user from the session, so it is set before
    // them; the steps above use LBLCUS.
    sessao_.CUS = cus;
    if (!sessaoUnica())
        return;
    // With the period check on, conferirValidade() decides which window opens, or none, so the
    // main window must not be opened here as well.
    if (db::OBTER_CONFIGURACAO_SN(kSeguranca, QStringLiteral("CTRL_VS"), LBLcRSS) == u"S") {
        conferirValidade();
        return;
    }
    abrirPrincipal();
}

// Applies only when CTRL_PC is "S"; with another value any workstation passes and the sector and
// department stay as they were.
bool ABERTURA_SENHA::controlarComputador()
{
    if (db::OBTER_CONFIGURACAO_SN(kSeguranca, QStringLiteral("CTRL_PC"), LBLcRSS) != u"S")
        return true;
    const qint32 cus = LBLCUS.toInt();
    // Asked again at each sign-in, so a workstation registered while this screen was open is
    // recognised without starting the program again.
    LBLcCUARV = QString::number(db::OBTER_CODIGO(LBLCOMPUTADOR, QStringLiteral("ARVENTIS_COMPUTADOR"),
                                                 QStringLiteral("COMPUTADOR"), QStringLiteral("cCUARV")));
    db::estadoJanelas().login.cCUARV = LBLcCUARV;
    LBLSETOR = db::OBTER_SETOR_USUARIO(cus);
    // Sector 0 means there is none to look up, so the department is 0 as well.
    LBLDOE = LBLSETOR != 0 ? db::OBTER_DEPARTAMENTO(LBLSETOR) : 0;
    // A refusal is shown to the user by ui::aceitar and returned as false, which stops the chain.
    return ui::aceitar(db::CONSISTIR_COMPUTADOR(cus, LBLcCUARV.toInt(), LBLSETOR, LBLDOE), this);
}

// Only the exact answer "SIM" sends the user to the updater; with another answer the sign-in goes
// on.
bool ABERTURA_SENHA::verificarVersao()
{
    const QString resposta = ui::receber(db::VERIFICAR_VERSAO(LBLCMS, LBLCUS.toInt()), this);
    if (resposta != u"SIM")
        return true;
    // The inner guard gives this write its own number and name, so a failure in it is not reported
    // as one of BTOK_Click.
    guardar(GRAVAR_ARVENTIS18_MODULO_TORVALIN_AD_, QStringLiteral("GRAVAR_ARVENTIS18_MODULO_TORVALIN_AD"), [this] {
        GRAVAR_ARVENTIS18_MODULO_TORVALIN_AD(LBLcCUARV.toInt(), LBLCMS.toInt(), db::versaoPrograma(),
                                             LBLCUS.toInt());
    });
    ui::MSG(QStringLiteral(
                "O Sistema Arventis Tem Novidades - Ajustes  e Correçoes  ,Sendo Implantadas ,Existe Nova Versao Do "
                "Sistema ,O Sistema Sera Atualizado,Aguarde Tempo Necessario Para Atualizar ,Detalhe a Atualização e "
                "Remota e Depende de Acesso a Internet ,Se desejar Saber das Mudanças Acesse Painel de AJUDA ,Apos a "
                "Atualização ,Acesse Novamente o SITEMA ARVENTIS , Aguarde a ATUALIZAÇÃO SERA INICIALIZADA!!!!!"),
            QString(), this);
    // The message comes first because this call also ends the run.
    iniciarAtualizador();
    return false;
}

// The run ends whether or not the updater could be started: an outdated program is not used
// further, and a failed start is told with the path that was tried.
void ABERTURA_SENHA::iniciarAtualizador()
{
    // Started straight, with no shell between: the path comes from the settings store.
    const QString caminho = lerInstalacao().atualizador;
    const QFileInfo arquivo(caminho);
    // The tests run left to right, so a start is tried only for a path that is set and names an
    // executable file. The process is detached to outlive this program, and it gets its own folder
    // as working directory.
    const bool iniciado = !caminho.isEmpty() && arquivo.isFile() && arquivo.isExecutable()
        && QProcess::startDetached(arquivo.absoluteFilePath(), {}, arquivo.absolutePath());
    if (!iniciado) {
        ui::MSG(QStringLiteral("O ATUALIZADOR DO SISTEMA ARVENTIS NÃO FOI ENCONTRADO >> ") + caminho
                    + QStringLiteral(" ,INFORME AO SUPERVISOR DO SISTEMA ARVENTIS 18"),
                QString(), this);
    }
    // Set first, so that a close caused by ending the run does not ask for the end a second time
    // through closeEvent().
    entregue_ = true;
    ui::Encerramento::atual().encerrar(0);
}

// A refusal does not end the run: the session release window takes over with the same session, and
// the chain stops here.
bool ABERTURA_SENHA::sessaoUnica()
{
    if (ui::aceitar(db::CONSISTIR_SESSAO_UNICA(QStringLiteral("ARVENTIS"), sessao_.CUS, LBLCOMPUTADOR,
                                               LBLCMS.toInt()),
                    this))
        return true;
    // The hidden screen no longer owns the run, so closing it later must not end the program.
    entregue_ = true;
    hide();
    servicos::abrirSisFrmRcfiLog(sessao_, LBLCUS, LBLCMS);
    return false;
}

// Ends the chain: it opens the main window or the password change, or keeps the user here when the
// password has expired.
void ABERTURA_SENHA::conferirValidade()
{
    const qint32 prazo = db::OBTER_CONFIGURACAO(kSeguranca, QStringLiteral("PRZ_VS"), LBLcRSS);
    LBLDTVAL = ui::receber(db::OBTER_DATA_SENHA(sessao_.CUS, sessao_.data), this);
    // A date that cannot be read counts as changed on the session date, which gives an age of 0
    // days.
    const QDate mudanca = texto::lerDataBrasil(LBLDTVAL).value_or(sessao_.data);
    // Positive when the change lies in the past: changed on 1 March and signing in on 29 March
    // gives 28.
    LBLDIAS = static_cast<qint32>(mudanca.daysTo(sessao_.data));

    const DecisaoValidade d = decidirValidade(LBLDIAS, prazo);
    switch (d.caso) {
    case Validade::Bloqueio:
        // The status is stored before the message, so the next try already stops at the
        // usuarioBloqueado() test in BTOK_Click.
        BLOQUEAR_USUARIO(sessao_.CUS);
        ui::MSG(mensagemUsuarioBloqueado(), QString(), this);
        limparSenha();
        return;
    // No question here: on the last day the main window is not opened from this screen, only the
    // password change.
    case Validade::Troca: trocarSenha(); return;
    case Validade::Aviso: {
        // From here LBLDIAS holds the days left and no longer the days since the change: with a
        // period of 30 and an age of 28 it goes from 28 to 2.
        LBLDIAS = d.diasRestantes;
        const auto r = ui::Mensagens::atual().mostrar(
            this,
            QStringLiteral("FALTA MENOS DE ") + QString::number(d.diasRestantes)
                + QStringLiteral(" DIAS PARA SUA SENHA VENCER ,DESEJA ATUALIZAR A SENHA AGORA  ?"),
            QStringLiteral("ATENÇÃO !"), ui::Mensagens::Icone::Nenhum, ui::Mensagens::Botoes::SimNao);
        if (r == ui::Mensagens::Resposta::Sim)
            trocarSenha();
        else
            abrirPrincipal();
        return;
    }
    case Validade::Normal: abrirPrincipal(); return;
    }
}

// The password change gets the whole session, since it carries the run on from here.
void ABERTURA_SENHA::trocarSenha()
{
    entregue_ = true;
    hide();
    abrirSisFrmAtualizaSenha(sessao_, QStringLiteral("ATUALIZAR SENHA"), nullptr);
}

// The screen hides only after abrirAbertura() has returned, so it is not taken away before the
// main window has been opened.
void ABERTURA_SENHA::abrirPrincipal()
{
    entregue_ = true;
    abrirAbertura(sessao_);
    hide();
}

// Each click moves the caption one place on, and the remainder wraps the end: from ARVENTIS, index
// 3, (3 + 1) % 4 gives 0, USUARIO. Only the caption changes; BTOK_Click does not read it.
void ABERTURA_SENHA::LBLMUSUARIO_Click()
{
    static const QStringList ciclo{QStringLiteral("USUARIO"), QStringLiteral("GERENTE"), QStringLiteral("GESTOR"),
                                   QStringLiteral("ARVENTIS")};
    const auto i = ciclo.indexOf(LBLMUSUARIO->text());
    // A caption outside the list gives -1 and is left alone.
    if (i >= 0)
        LBLMUSUARIO->setText(ciclo.at((i + 1) % ciclo.size()));
}

// Also called by closeEvent(), so the button and the window's close box end the run alike, with
// exit code 0. The flag is set first so that a close during the ending does not come back here.
void ABERTURA_SENHA::BTCANCELAR_Click()
{
    entregue_ = true;
    ui::Encerramento::atual().encerrar(0);
}

bool ABERTURA_SENHA::eventFilter(QObject *alvo, QEvent *e)
{
    // A release of any mouse button counts. Returning true consumes the event; what is not meant
    // for the label must still reach the base class, which may have filters of its own.
    if (alvo == LBLMUSUARIO && e->type() == QEvent::MouseButtonRelease) {
        guardar(LBLMUSUARIO_Click_, QStringLiteral("LBLMUSUARIO_Click"), [this] { LBLMUSUARIO_Click(); });
        return true;
    }
    return ui::Tela::eventFilter(alvo, e);
}

void ABERTURA_SENHA::closeEvent(QCloseEvent *e)
{
    // Closed by its box before anything took over: the run ends, as with CANCELAR.
    if (!entregue_)
        BTCANCELAR_Click();
    // Accepted in both cases: once the run has moved on, closing only removes this window.
    e->accept();
}

} // namespace arv::sessao
