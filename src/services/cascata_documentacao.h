#pragma once

#include "core/ui/tela.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;

namespace arv::servicos {

// Where the screens' cascades differ.
struct OpcoesCascata {
    // Only an empty step list tells the user; a subject without topics and a topic
    // without procedures leave the next list empty silently.
    bool avisoSoNosPassos = false;
    // The shared topics (975, 976, 977) list the procedures linked to the module
    // (definirModulo), the subject and the topic, not those of the topic itself.
    bool topicosCompartilhados = false;
    // The subject list has no frame of its own: it stands on the screen's frame,
    // under the level's caption.
    bool assuntoSemQuadro = false;
    // The step's code stays when a procedure is chosen, beside the new procedure's
    // steps, until one of them is chosen; the step list then shows no choice.
    bool passoFicaNoProcedimento = false;
};

// The documentation tree as the support screens let the user point at one
// process step of it: subject > topic > procedure > step, four linked lists,
// each in its frame with the code of its choice beside it. Choosing at one level
// looks its code up, shows the next level and fills it with the children; the
// code labels are the cascade's only state, the step-code label its result. The
// screen fills the subject list and says what follows a choice.
class CascataDocumentacao final : public QWidget {
    Q_OBJECT

public:
    enum class Nivel { Assunto, Topico, Procedimento, Passo };

    explicit CascataDocumentacao(QWidget *pai = nullptr);
    CascataDocumentacao(const OpcoesCascata &opcoes, QWidget *pai);
    ~CascataDocumentacao() override;

    // The subject level: its frame, or none where the screen has the list stand on
    // its own frame under the caption LBLMASSUNTO.
    QGroupBox *const FRAASSUNTO;
    // What holds the subject list and its code, shown and hidden as one:
    // FRAASSUNTO, or the caption with the list's row.
    QWidget *const nivelAssunto;
    QLabel *const LBLMASSUNTO;
    QComboBox *const CMBDOC_AST;
    QLabel *const LBLAST;
    QGroupBox *const FRATOPICO;
    QComboBox *const CMBDOC_TOPICO;
    QLabel *const LBLTOP;
    QGroupBox *const FRAPROCEDIMENTO;
    QComboBox *const CMBDOC_PROCEDIMENTO;
    QLabel *const LBLTPPAST;
    QGroupBox *const FRAPROCESSOS;
    QComboBox *const CMBPROCESSOS;
    QLabel *const LBLPSE;

    // The screen's error tag and handler name of each level's choice; a level
    // without a tag runs outside the guard.
    struct Ligacao {
        ui::GuardaEvento guarda;
        ui::Etiqueta assunto;
        ui::Etiqueta topico;
        ui::Etiqueta procedimento;
        ui::Etiqueta passo;
        // Before a level's own work, inside the same guard: what the screen does first.
        std::function<void(Nivel)> antes{};
        // After a level's own work, inside the same guard: what the screen does next.
        std::function<void(Nivel)> escolhido{};
    };
    void ligar(Ligacao ligacao);

    // The subject list: these texts, none chosen.
    void preencherAssuntos(const QStringList &assuntos);
    // As the screen starts: the subject frame shown, the levels below hidden.
    void mostrarInicio();
    // Every frame hidden.
    void esconderTudo();
    // A control of the screen's own beside the subject list and its code.
    void juntarAoAssunto(QWidget *controle);

    // The module the subjects were listed for (the shared topics' procedures); empty: none.
    void definirModulo(const QString &cms) { modulo_ = cms; }

    // The chosen step's code; empty until a step is chosen (and again after a procedure,
    // unless the step is kept then).
    std::optional<qint32> passo() const;

    // The four choices, as the user's pick runs them.
    void CMBDOC_AST_Click();
    void CMBDOC_TOPICO_Click();
    void CMBDOC_PROCEDIMENTO_Click();
    void CMBPROCESSOS_Click();

private:
    void escolher(const ui::Etiqueta &etiqueta, const QString &nome, Nivel nivel, void (CascataDocumentacao::*passo)());

    // A lower level's list refilled from its parent's code.
    void preencher(QComboBox *lista, const QString &tabela, const QString &coluna, const QString &colunaPai,
                   const QString &pai, bool avisar);
    void preencherProcedimentos();

    OpcoesCascata opcoes_;
    QString modulo_;
    Ligacao ligacao_;
};

} // namespace arv::servicos
