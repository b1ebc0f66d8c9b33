#pragma once

#include "core/db/sessao.h"

#include <QGroupBox>
#include <QString>
#include <QStringList>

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

namespace arv::compras {

// One party panel of the transport task screen, used twice: the origin
// (FRARAZAOSOCIAL_ORIG) and the destination (FRARAZAOSOCIAL_DEST). The party type
// chooses the register; the party is found by name, document or phone through the
// shared party search, and a click on a row shows it with its address, phone,
// documents and contact. The destination reads the picked party from the register
// of the row's type and checks a supplier against its purchasing status first.
class PainelParteSttl final : public QGroupBox {
    Q_OBJECT

public:
    enum class Lado { Origem, Destino };

    PainelParteSttl(Lado lado, QWidget *pai = nullptr);

    const Lado lado;
    partes::PesquisaPartes *const PESQUISA;
    partes::OpcoesPesquisaPartes *const FRAOPCSTRAZAO;
    QComboBox *const CMBTIPORAZAO; // the search options' party-type list
    QString LBLIDtRS;              // party-type code, decimal text
    QString LBLCRS;                // code of the party shown
    QGroupBox *const FRAMOSTRAR;   // the chosen party
    ui::RotuloLink *const LBLRAZAOSOCIAL;
    QLabel *const LBLTIPORAZAO;
    QLabel *const LBLCNPJCPF;
    QLabel *const LBLIERG;
    QLabel *const LBLENDERECO;
    QLabel *const LBLNUMERO;
    QLabel *const LBLCOMPLEMENTO;
    QLabel *const LBLBAIRRO;
    QLabel *const LBLCIDADE;
    QLabel *const LBLUF;
    QLabel *const LBLCEP;
    QLabel *const LBLddd;
    QLabel *const LBLTELEFONE;
    QLabel *const LBLemail;
    QLabel *const LBLCONTATO_PRINCIPAL;
    QLabel *const LBLCLASSE;

    // Runs the handlers under the screen's guard; pse gives the screen's step to
    // the destination's supplier check.
    void vincular(ui::Tela *tela, std::function<qint32()> pse);

    // The task brought the panel into use: these party types, the first chosen,
    // the name search over an empty list.
    void abrir(const QStringList &tipos);
    // Back to the name search with an empty list and no party details (the click
    // on the party's name).
    void LBLRAZAOSOCIAL_Click();
    // Empties the party details (not the name nor the state).
    void LIMPAR_CLIENTE();
    // The party-type code of the type's name ("0" when unknown).
    void CMBTIPORAZAO_Click();
    // A row of the search list taken.
    void GRIDRAZAO_Click(const partes::ParteEncontrada &p);

private:
    int tag(int origem, int destino) const { return lado == Lado::Origem ? origem : destino; }
    void guardar(int procedimento, const QString &nome, const std::function<void()> &corpo);
    void definirRegistro();
    void MOSTRAR_RAZAO(qint32 idtRS);

    ui::Tela *tela_ = nullptr;
    std::function<qint32()> pse_;
};

} // namespace arv::compras
