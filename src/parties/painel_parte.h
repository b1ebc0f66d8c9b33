#pragma once

#include "core/db/sessao.h"
#include "parties/filial.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;

namespace arv::partes {

// The party a screen has chosen: what its hidden labels carried.
struct ParteEscolhida {
    QString IDtRS;       // party type
    QString CRS;         // party code
    QString IDcRS;       // registration kind: 3 head office, 4 branch
    QString CMZ;         // the head office's code
    QString MATRIZ;      // the head office's name
    QString tipoEscolha; // "FILIAL", "MATRIZ", "MATRIZ + FILIAL" after the branch picker, else empty
    QString CRSDoNome;   // the party the chosen name found, whichever one the branch picker then took
};

// A party found by the name chosen in the list.
struct ParteDoNome {
    QString CRS;
    QString IDtRS;
    QString IDcRS;
    QString CMZ;
    QString RAZAO_SOCIAL;
};

// Where a panel finds its parties; each screen has its own registries.
struct FonteParte {
    // Fills the name list of a party type (telling the user when the type is unknown).
    std::function<void(QComboBox *nomes, const QString &tipo)> preencherNomes;
    // The type's code, when the list of types gives it; none: the party found gives it.
    std::function<std::optional<QString>(const QString &tipo)> codigoTipo;
    // The party of the type by the chosen name; branches are never found.
    std::function<std::optional<ParteDoNome>(const QString &tipo, const QString &nome)> localizar;
};

// The party holder of a screen: the party type CMBTIPORAZAO and name CMBRAZAOSOCIAL
// to choose from (frame FRARAZAO), the party chosen (frame FRAMOSTRARRS with
// LBLTIPORAZAO and LBLRAZAOSOCIAL), its codes, and the branch picker when the
// party chosen is a head office. The screen runs the handlers under its guard:
//     connect(PAINEL->CMBTIPORAZAO, &QComboBox::activated, this,
//             [this] { guardar(12, "CMBTIPORAZAO_Click", [this] { PAINEL->CMBTIPORAZAO_Click(); }); });
//     connect(PAINEL->CMBRAZAOSOCIAL, &QComboBox::activated, this,
//             [this] { guardar(51, "CMBRAZAOSOCIAL_Click", [this] { PAINEL->CMBRAZAOSOCIAL_Click(); }); });
// and reads PAINEL->parte; a search screen's filter wires them from the screen's
// table instead (ligarFiltroParte). The branch picker knows the screen by tituloFilial.
class PainelParte final : public QWidget, public ReceptorFilial {
    Q_OBJECT

public:
    enum class Exibicao {
        Alternada, // the chosen party takes the place of the lists
        Conjunta,  // lists and chosen party are shown together
    };

    PainelParte(const db::Sessao &sessao, FonteParte fonte, Exibicao exibicao, QWidget *pai = nullptr);

    QGroupBox *const FRARAZAO;
    QLabel *const LBLMTIPORAZAO; // caption of the type list
    QComboBox *const CMBTIPORAZAO;
    QLabel *const LBLMRAZAOSOCIAL; // caption of the name list
    QComboBox *const CMBRAZAOSOCIAL;
    QGroupBox *const FRAMOSTRARRS;
    QLabel *const LBLTIPORAZAO;
    QLabel *const LBLRAZAOSOCIAL;

    ParteEscolhida parte;

    // The rows of FRARAZAO: a screen may put its own choices around the two lists.
    QFormLayout *formularioEscolha() const { return formulario_; }

    // The title the branch picker knows the screen by; empty (the default): none.
    void definirTituloFilial(const QString &titulo) { tituloFilial_ = titulo; }
    // Whether the chosen name is written smaller as it grows longer (the default),
    // or keeps the label's own letters.
    void definirFonteDoNome(bool ajusta) { ajustaFonteNome_ = ajusta; }

    // The hint of the screens whose chosen party, clicked, is given up:
    // "RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO ...". The labels start without one.
    static QString dicaLimpar();

    // The types offered, none chosen.
    void definirTipos(const QStringList &tipos);
    // A type chosen: its names, and its code where the list gives it.
    void CMBTIPORAZAO_Click();
    // A name chosen: the party, and the branch picker for a head office. False when
    // the name found no party (none chosen, or gone since the list was read).
    bool CMBRAZAOSOCIAL_Click();
    // Back to the lists for another party of the same type.
    void reiniciarEscolha();
    // The type shown taken as chosen (a screen's own preset): its names listed as the
    // type choice lists them, under that choice's trap where the screen gives one.
    void escolherTipo();
    // Where a screen's type choice traps its own errors: the names refilled on going
    // back to the lists run under that trap, not under the caller's.
    void guardarTipoCom(std::function<void(const std::function<void()> &)> guarda) { guardaTipo_ = std::move(guarda); }
    // Shows a party the screen read (a stored record).
    void mostrarParte(const QString &tipo, const QString &nome);
    // The chosen party in place of the lists (Exibicao::Alternada).
    void mostrarEscolhida();
    // No party: codes, name and lists emptied.
    void limpar();

    QString tituloFilial() const override { return tituloFilial_; }
    MatrizDoAbridor matrizEscolhida() const override;
    void receberEscolhaFilial(const EscolhaFilial &escolha) override;
    void limparParteFilial() override;

Q_SIGNALS:
    // A party was chosen (after the branch picker, if it opened).
    void parteEscolhida();
    // The user clicked the chosen party's type or name.
    void rotuloClicado(QLabel *rotulo);

protected:
    bool eventFilter(QObject *alvo, QEvent *e) override;

private:
    void ajustarFonteNome();

    db::Sessao sessao_;
    FonteParte fonte_;
    Exibicao exibicao_;
    QString tituloFilial_;
    QFormLayout *formulario_ = nullptr;
    bool ajustaFonteNome_ = true;
    std::function<void(const std::function<void()> &)> guardaTipo_;
};

} // namespace arv::partes
