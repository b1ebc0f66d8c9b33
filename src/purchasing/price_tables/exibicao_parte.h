#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;

namespace arv::compras::precos {

struct ParteExibida;

// The party of a chosen contract with its address, phones, documents and main
// contact (frame FRARAZAOSOCIAL), as the price-table screens show it.
class ExibicaoParte final : public QWidget {
    Q_OBJECT

public:
    explicit ExibicaoParte(QWidget *pai);

    QGroupBox *const FRARAZAOSOCIAL;
    QLabel *const LBLTIPORAZAO;
    QLabel *const LBLRAZAO_SOCIAL;
    QLabel *const LBLENDERECO;
    QLabel *const LBLNUMERO;
    QLabel *const LBLCOMPLEMENTO;
    QLabel *const LBLBAIRRO;
    QLabel *const LBLCIDADE;
    QLabel *const LBLUFDESTINO;
    QLabel *const LBLCEP;
    QLabel *const LBLddd;
    QLabel *const LBLTELEFONE;
    QLabel *const LBLemail;
    QLabel *const LBLMOSTRARG;  // "I. E:"
    QLabel *const LBLIERG;      // IE of a company, RG of a person
    QLabel *const LBLMOSTRACPF; // "CNPJ"
    QLabel *const LBLCNPJCPF;   // CNPJ of a company, CPF of a person
    QLabel *const LBLCONTATO_PRINCIPAL;

    // Shows the party read: a branch by its own name; the documents by its class
    // (none for a party without one; an unknown class leaves them as they were).
    void mostrar(const ParteExibida &p);
    // Nothing of a party: the party asked for is no longer in its register.
    void limpar();
};

} // namespace arv::compras::precos
