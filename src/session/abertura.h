#pragma once

// The main window, shown once after sign-in and kept for the whole run.
//
// What the menus and buttons (menus.h, montarMenusEBotoes) can count on:
// - sessao(): the signed-in session; valid from construction on, hand it to
//   every screen opened from here (it outlives them all).
// - menuBar() (QMainWindow's) takes the menus; barraBotoes() is the button bar.
// - montarMenusEBotoes(*this) is called once while the window loads, after the
//   session row is open and every session field is set, before the window is
//   shown. Right after it the window applies the user's flags
//   (ATUALIZAR_TELAABERTA): the objects named MNU_CONTACC and MNU_CAIXAGERAL
//   (a QAction, or a QMenu whose menuAction() is used) are shown only for "S",
//   and NNU_FIN_ANALISECRED, MNU_CTRLBAIXA, MNU_DESPESA, MNU_RECEITA, MNU_OPFI,
//   MNU_FINANANCEIRO_CADASTRO are made visible; they are found by objectName
//   anywhere under the window, so give every entry its control name.
// - Every top-level entry of the menu bar stays in sight, none behind the bar's
//   extension button: once the flags are applied the window widens to what the
//   bar needs, as far as the screen allows, and where the screen is narrower
//   than that the bar closes the gaps between its entries (ajustarAoMenu).
// - flagsAcesso(): what was read of sisini_acesso, for whoever needs it.
// - sair() (public slot): the exit of "&Sair" and "&FIM": closes the user's
//   session rows and ends the application. Closing the window does the same.
// - Error tags of this window: etiqueta(proc) gives "F-0325-000nn"; guardar()
//   runs a handler under the error guard with the window's step and process
//   (9943 / 98403).
// - sessao().CUS etc.; empresa() the installation's company values; codes as
//   numbers, texts as the old labels showed them.

#include "core/db/sessao.h"
#include "session/dados_sessao.h"

#include <QMainWindow>
#include <QString>

#include <functional>

class QLabel;
class QTimer;
class QToolBar;

namespace arv::sessao {

class ABERTURA final : public QMainWindow {
    Q_OBJECT

public:
    // Values of the installation the window shows with the session.
    struct Empresa {
        QString nome;        // LBLEMPRESA / gNOME_EMPRESA
        qint32 codigo = 0;   // LBLCODEMPRESA, the company's own party code
        QString moedaPadrao; // gMOEDA_PADRAO
    };

    // The session as sign-in made it (user, company, date); the window completes
    // it while loading (name, workstation, session row, access level).
    explicit ABERTURA(const db::Sessao &sessao, QWidget *pai = nullptr);
    ~ABERTURA() override;

    // Runs the loading steps (session row, visit counter, menus, flags). Call
    // once before show().
    void carregar();

    const db::Sessao &sessao() const { return sessao_; }
    const Empresa &empresa() const { return empresa_; }
    const FlagsAcesso &flagsAcesso() const { return flags_; }
    QToolBar *barraBotoes() const { return barraBotoes_; }

    static constexpr qint32 CFS = 325;
    static constexpr qint32 PRC = 98403;
    static constexpr qint32 PSE = 9943;
    static QString etiqueta(int procedimento);
    void guardar(int procedimento, const QString &nome, const std::function<void()> &corpo);

    // Reads the user's flags again and applies them to the menu.
    void ATUALIZAR_TELAABERTA();

    // The last step of the load, before the window is shown: when unread
    // internal mail waits for the user, the mail opens (titled "ABERTURA") and
    // the window shows once it is closed.
    void ABRIR_CORREIO_PENDENTE();

    // The visible session fields (tests and the menus read them, never write).
    QLabel *LBLCUS = nullptr;
    QLabel *LBLUSUARIO = nullptr;
    QLabel *LBLCOMPUTADOR = nullptr;
    QLabel *LBLDATA = nullptr;
    QLabel *LBLHORA = nullptr;

public Q_SLOTS:
    void sair();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void IDENTIFICAR_FORMULARIO();
    void aplicarFlags();
    void ajustarAoMenu();
    void Timer1_Timer();

    db::Sessao sessao_;
    Empresa empresa_;
    FlagsAcesso flags_;
    QToolBar *barraBotoes_ = nullptr;
    QLabel *PCTLOGO = nullptr;
    QLabel *PCTFUNCIONARIO = nullptr;
    QTimer *Timer1 = nullptr;
    bool saindo_ = false;
};

// Shows the main window for a signed-in session; it lives until the end of the run.
ABERTURA *abrirAbertura(const db::Sessao &sessao);

} // namespace arv::sessao
