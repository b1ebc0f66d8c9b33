#pragma once

#include "core/db/sessao.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"

#include <QDialog>
#include <QMap>
#include <QString>
#include <QStringView>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

class QAbstractButton;
class QComboBox;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace arv::ui {

// Places of the template procedures in a screen's error tags.
namespace proc {
inline constexpr int Form_Load = 0;
inline constexpr int IDENTIFICAR_FORMULARIO = 1;
inline constexpr int INICIAR_TELA = 2;
inline constexpr int LIMPAR_CAMPOS = 3;
inline constexpr int CARREGAR_COMBO = 4;
inline constexpr int MOSTRAR_BOTOES = 5;
inline constexpr int MOSTRAR_OBJETOS = 6;
inline constexpr int CONSISTE = 7;
inline constexpr int CMBSEL_Click = 9;
inline constexpr int MOSTRAR_DADOS = 12;
inline constexpr int BTAJUDA_Click = 100;
inline constexpr int BtCancelar_Click = 101;
inline constexpr int BTSAIR_Click = 102;
inline constexpr int BTSALVAR_Click = 103;
inline constexpr int BtAlterar_Click = 104;
} // namespace proc

// Mode words of LBLPROCESSO that the screens share; a screen names its own
// further words beside these.
namespace modo {
inline constexpr QStringView INICIAR = u"INICIAR";
inline constexpr QStringView INFORMAR = u"INFORMAR";
inline constexpr QStringView INCLUIR = u"INCLUIR";
inline constexpr QStringView ALTERAR = u"ALTERAR";
inline constexpr QStringView CONSULTAR = u"CONSULTAR";
inline constexpr QStringView EXCLUIR = u"EXCLUIR";
inline constexpr QStringView SEL = u"SEL";
} // namespace modo

// "F-0325-00012" (area letter, form in 4 digits, procedure in 5) or the compact
// "F574001" (form and procedure in 3 digits each) that some screens use.
enum class FormaEtiqueta { Hifenizada, Compacta };
QString etiquetaErro(QChar area, qint32 cfs, int procedimento, FormaEtiqueta forma = FormaEtiqueta::Hifenizada);

// Makes a control the first of its window's tab order, without giving it the
// focus; the other controls keep their order behind it.
void primeiroNaTabulacao(QWidget *controle);

// Where a handler stands in the error registry: one of the screen's procedure
// numbers (the tag etiqueta() gives it, or the one it was renamed to), or a tag
// written out, for a procedure that keeps the tag of the screen it was copied
// from. None: the handler runs outside the guard, as a few old handlers did.
class Etiqueta {
public:
    Etiqueta() = default;
    Etiqueta(int procedimento) : procedimento_(procedimento) {}
    Etiqueta(QString texto) : texto_(std::move(texto)) {}
    Etiqueta(const char *texto) : texto_(QString::fromLatin1(texto)) {}
    // A handler with no tag of its own that still traps its failure: it is told
    // and recorded under the untagged code with the handler's name (an empty tag
    // runs unguarded, inside its caller's trap).
    static Etiqueta anonima()
    {
        Etiqueta e;
        e.anonima_ = true;
        return e;
    }

    bool vazia() const { return !procedimento_ && texto_.isEmpty() && !anonima_; }
    bool eAnonima() const { return anonima_; }
    std::optional<int> procedimento() const { return procedimento_; }
    const QString &texto() const { return texto_; }

private:
    std::optional<int> procedimento_;
    QString texto_;
    bool anonima_ = false;
};

// Runs a handler under a screen's guard: (tag, name, handler); for a piece that
// wires its own events on a screen (Tela::guarda).
using GuardaEvento = std::function<void(const Etiqueta &, const QString &, const std::function<void()> &)>;

// The first thing CONSISTE found wrong, and where the user has to go to mend it.
struct Inconsistencia {
    QString texto;              // shown in a box with the OK button and the application's title
    QWidget *controle = nullptr; // receives the focus after the box
    QString titulo;             // empty: the application's title
    Mensagens::Icone icone = Mensagens::Icone::Nenhum; // a plain box unless the check says otherwise
    // For a check that already told the user (the required-field boxes): only the focus moves.
    static Inconsistencia jaMostrada(QWidget *controle) { return {QString(), controle, QString()}; }
};

// Base of every screen: identity from the documentation tables, the action combo
// CMBSEL, the mode word, the start sequence and the standard buttons. A screen
// builds its controls in its constructor on corpo(), overrides the hooks it has,
// and an opener sets LBLPROCESSO / LBLOUTROFORM / keys, calls INICIAR_TELA()
// and shows it through the navigator.
class Tela : public QDialog {
    Q_OBJECT

public:
    // In button-row order.
    enum class Botao { BTSALVAR, BtAlterar, BtExcluir, BtImp, BTEXCEL, BtCancelar, BTAJUDA, BTSAIR };

    Tela(QChar area, qint32 cfs, const db::Sessao &sessao, QWidget *pai = nullptr,
         FormaEtiqueta forma = FormaEtiqueta::Hifenizada);
    ~Tela() override;

    // Identity; CFS is fixed per screen, the rest is set at identification.
    const QChar AREA;
    const qint32 CFS;
    QString LBLSELECAO;            // procedure name
    std::optional<qint32> PRC;     // process; empty until identified
    std::optional<qint32> PSE;     // step of the chosen action; empty until one is chosen
    // Mode word: "INICIAR", "INFORMAR", "INCLUIR", "ALTERAR", "CONSULTAR", "SEL", ...
    QString LBLPROCESSO = QStringLiteral("INICIAR");
    // Context word the opener hands over ("CTRLE DESPESA", "OCC", ...).
    QString LBLOUTROFORM;
    // What the opener handed over through the shared hand-over, which the
    // navigator notes as the last title handed (TituloEntregue); empty when the
    // screen takes its opener's title another way.
    virtual QString tituloRecebido() const { return LBLOUTROFORM; }

    QComboBox *const CMBSEL;

    const db::Sessao &sessao() const { return sessao_; }

    // Starts or restarts the screen in its current mode: in "INICIAR" LIMPAR_CAMPOS
    // and IDENTIFICAR_FORMULARIO, then CARREGAR_COMBO, in "SEL" MOSTRAR_DADOS, then
    // MOSTRAR_OBJETOS and MOSTRAR_BOTOES; each under its own error tag.
    void INICIAR_TELA();
    // Sets the mode and starts the screen again in it.
    void reiniciarEm(QStringView modo);

    // The tag of one of this screen's procedures.
    QString etiqueta(int procedimento) const;
    // The tag guardar() records for it: a renamed procedure's own (renomearProcedimento).
    QString etiquetaRegistrada(int procedimento) const;

    // Runs a handler under the error guard with this screen's step, process and
    // the procedure's tag. After a failure the screen runs nothing more. A box
    // whose text no column can keep, met by a query of the handler (a search), is
    // refused as consistir() refuses it: no failure, the screen goes on.
    void guardar(int procedimento, const QString &nome, const std::function<void()> &corpo);
    // For a procedure that keeps the tag of the screen it was copied from.
    void guardar(const QString &etiqueta, const QString &nome, const std::function<void()> &corpo);

    // Either kind of tag; none runs the handler outside the guard.
    void guardarEm(const Etiqueta &etiqueta, const QString &nome, const std::function<void()> &corpo);
    // This screen's guard, for a piece that wires its own events.
    GuardaEvento guarda();
    // A check of CONSISTE that keeps its own tag (a search's date check): a failure
    // in it is recorded under that tag and refuses, so that nothing more runs.
    std::optional<Inconsistencia> consistirGuardado(const Etiqueta &etiqueta, const QString &nome,
                                                    const std::function<std::optional<Inconsistencia>()> &checagem);

    // The guarded connectors: each runs the action on a control's event under
    // guardarEm() with the tag and the handler's name.
    // A button clicked.
    void aoClicarBotao(QAbstractButton *botao, const Etiqueta &etiqueta, const QString &nome,
                       std::function<void()> acao);
    // An item of a list chosen by the user (activated: not the screen's own refills).
    void aoEscolher(QComboBox *lista, const Etiqueta &etiqueta, const QString &nome, std::function<void()> acao);
    // A caption clicked (eventos::aoClicar).
    void aoRotulo(QLabel *rotulo, const Etiqueta &etiqueta, const QString &nome, std::function<void()> acao);
    // A caption drawn as a link clicked (linkActivated).
    void aoLink(QLabel *rotulo, const Etiqueta &etiqueta, const QString &nome, std::function<void()> acao);
    // The control left for another control of the screen (eventos::aoDeixar); the
    // rule is returned so an owner that goes first can take it off.
    QObject *aoSair(QWidget *controle, const Etiqueta &etiqueta, const QString &nome, std::function<void()> acao);
    // A box's editing finished: Enter, or the box left after a change (editingFinished).
    void aoConcluir(QLineEdit *caixa, const Etiqueta &etiqueta, const QString &nome, std::function<void()> acao);
    // A key rule run under the guard: true when the key is used up. After a
    // failure the key goes on to the control.
    void aoTecla(QWidget *controle, const Etiqueta &etiqueta, const QString &nome,
                 std::function<bool(QKeyEvent *)> regra);
    // Enter runs the action under the guard and is used up; other keys go on to
    // the control without the guard.
    void aoEnter(QWidget *controle, const Etiqueta &etiqueta, const QString &nome, std::function<void()> acao);

    // A screen whose template procedure carries another tag or name in the error
    // registry (a copied procedure, a name spelled its own way) says so once, in
    // its constructor: guardar() of that procedure number then records these.
    void renomearProcedimento(int procedimento, const QString &etiqueta, const QString &nome);

    // Refuses a box whose text could not be stored (a NUL character, half of a
    // surrogate pair) and a money box whose amount its column cannot hold, then
    // runs CONSISTE; shows the failure and puts the focus on the control. True
    // when the input may be saved.
    bool consistir();

    // A standard button, created with its objectName and caption on first use. The
    // five template buttons call their *_Click hook under its tag; BtExcluir, BtImp
    // and BTEXCEL are connected by the screen under its own procedure numbers.
    QPushButton *botao(Botao b);

    // Step and process as the error registry takes them (empty when not set).
    QString textoPSE() const;
    QString textoPRC() const;

protected:
    // Where the screen puts its controls (give it a layout).
    QWidget *corpo() const { return corpo_; }
    // The row of CMBSEL; a screen may add controls beside it.
    QHBoxLayout *linhaAcao() const { return linhaAcao_; }
    // Gathers what stands before the first stretch of that row (CMBSEL and what the
    // screen put beside it) into the action frame "FRAOPCAO" with this caption; the
    // frame takes their place at the row's start.
    QGroupBox *emoldurarAcao(const QString &titulo);
    // The row of buttons under the body, which stays in sight when the body scrolls;
    // a screen puts its own buttons there, before or after the stretch that leads
    // the standard ones.
    QHBoxLayout *linhaBotoes() const { return linhaBotoes_; }
    // For a screen whose buttons run along its top edge: these controls, in this
    // order, at the start of the row above the body; a standard button leaves the
    // row under the body for it.
    void porNoAlto(std::initializer_list<QWidget *> controles);

    virtual void LIMPAR_CAMPOS() {}
    // Default: procedure name from the form number, process from the name, CMBSEL
    // filled with the process's action texts. Screens with a fixed step or several
    // processes override it (and may call the two halves below).
    virtual void IDENTIFICAR_FORMULARIO();
    virtual void CARREGAR_COMBO() {}
    virtual void MOSTRAR_DADOS() {}
    virtual void MOSTRAR_OBJETOS() {}
    virtual void MOSTRAR_BOTOES() {}
    // The first failure of the input, or nothing when it may be saved.
    virtual std::optional<Inconsistencia> CONSISTE() { return std::nullopt; }

    // The mode of a chosen step. An empty word means the step did its own work
    // (opened another screen, ...) and the screen is not restarted. Default "INFORMAR".
    virtual QString modoDoPasso(qint32 pse);

    virtual void BTAJUDA_Click() {}
    // Back to "INICIAR" and start again.
    virtual void BtCancelar_Click();
    virtual void BTSAIR_Click();
    virtual void BTSALVAR_Click() {}
    virtual void BtAlterar_Click() {}

    // LBLSELECAO and PRC from the documentation tables.
    void identificarProcedimento();
    // CMBSEL with the action texts of PRC, none chosen; the not-found box when there is none.
    void preencherAcoes();

    // Ends every connection of the screen's controls to the screen. A screen's
    // destructor runs it before its own parts go; the base runs it for a screen
    // that did not, so no handler runs on a screen that is being taken down.
    void desligarControles();

    // Enter and Escape do nothing on a screen unless a control's own rule says so:
    // the old screens had no default or cancel button.
    void keyPressEvent(QKeyEvent *e) override;
    // Every screen opens, and stays, within the screen it is shown on (areaDisponivel).
    void showEvent(QShowEvent *e) override;
    bool event(QEvent *e) override;

private:
    void CMBSEL_Click();
    void rodarGancho(int procedimento, const QString &nome, void (Tela::*gancho)());
    void crescerPeloCorpo(const QRect &area);

    db::Sessao sessao_;
    FormaEtiqueta forma_;
    bool encerrada_ = false;
    QWidget *corpo_ = nullptr;
    QScrollArea *rolagem_ = nullptr;
    QHBoxLayout *linhaAcao_ = nullptr;
    QHBoxLayout *linhaBotoes_ = nullptr;
    QMap<Botao, QPushButton *> botoes_;
    QMap<int, std::pair<QString, QString>> renomeados_; // procedure -> tag, name
    bool desligada_ = false; // desligarControles ran: nothing connects to a screen being taken down
};

} // namespace arv::ui
