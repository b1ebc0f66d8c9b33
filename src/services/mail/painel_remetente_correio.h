#pragma once

#include <QGroupBox>
#include <QString>

#include <functional>

class QComboBox;
class QLabel;

namespace arv::partes {
class OpcoesPesquisaPartes;
class PesquisaPartes;
struct ParteEncontrada;
} // namespace arv::partes

namespace arv::ui {
class RotuloLink;
class Tela;
} // namespace arv::ui

namespace arv::servicos {

struct ParteCorreio;

// The sender party of a new message (FRARAZAOSOCIAL): the party kind (clients or
// suppliers), the shared party search by name, document or phone, and the chosen
// party with its address, phones and documents. A click on a row asks the
// supplier purchasing guard with the screen's step before the party is shown; a
// click on the shown name goes back to the search.
class PainelRemetenteCorreio final : public QGroupBox {
    Q_OBJECT

public:
    explicit PainelRemetenteCorreio(QWidget *pai = nullptr);

    partes::PesquisaPartes *const PESQUISA;
    partes::OpcoesPesquisaPartes *const FRAOPCSTRAZAO;
    QComboBox *const CMBTIPORAZAO;
    QString LBLIDtRS; // party type of the chosen kind, decimal text
    QString LBLCRS;   // code of the party shown; empty while none is
    QGroupBox *const FRAMOSTRAR;
    ui::RotuloLink *const LBLRAZAOSOCIAL;
    QLabel *const LBLTIPORAZAO;
    QLabel *const LBLENDERECO;
    QLabel *const LBLNUMERO;
    QLabel *const LBLCOMPLEMENTO;
    QLabel *const LBLBAIRRO;
    QLabel *const LBLCIDADE;
    QLabel *const LBLUFDESTINO;
    QLabel *const LBLCEP;
    QLabel *const LBLddd;
    QLabel *const LBLTELEFONE;
    QLabel *const LBLEMAIL;
    QLabel *const LBLCONTATO_PRINCIPAL;
    QLabel *const LBLCLASSE;
    QLabel *const LBLCNPJCPF;
    QLabel *const LBLIERG;

    // Runs the handlers under the screen's guard; pse gives the screen's step to
    // the purchasing guard.
    void vincular(ui::Tela *tela, std::function<qint32()> pse);

    // The sender kind became a party: the four kinds, none chosen, and the
    // options of the search; a party already chosen stays.
    void abrir();
    // Forgets the party and the kind: the panel as a new message finds it.
    void limpar();

    // The kind chosen: its party type code, and the search opened for a kind
    // with a register; for another kind the user is told and nothing is searched.
    void CMBTIPORAZAO_Click();
    // A row of the search list clicked.
    void GRIDRAZAO_Click(const partes::ParteEncontrada &p);
    // Shows the party LBLCRS of the type LBLIDtRS.
    void MOSTRAR_RAZAO();
    // Empties the party's details (not its name, type, state or class).
    void LIMPAR_CLIENTE();
    // Back to the name search with an empty list and no party.
    void LBLRAZAOSOCIAL_Click();

    // The name of the party shown (empty while none is).
    QString nomeDaParte() const;

private:
    void guardar(int procedimento, const QString &nome, const std::function<void()> &corpo);
    void mostrar(const ParteCorreio &p);
    bool tipoComRegistro() const;
    void liberarPesquisa(bool liberada);

    ui::Tela *tela_ = nullptr;
    std::function<qint32()> pse_;
};

} // namespace arv::servicos
