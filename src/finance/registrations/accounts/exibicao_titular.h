#pragma once

#include <QString>

#include <optional>

class QFormLayout;
class QGroupBox;
class QLabel;
class QWidget;

namespace arv::cadastros {

// The labels in which an account screen shows its holder's registration.
struct RotulosTitular {
    QLabel *tipo = nullptr;
    QLabel *nome = nullptr;
    QLabel *endereco = nullptr;
    QLabel *numero = nullptr;
    QLabel *complemento = nullptr;
    QLabel *bairro = nullptr;
    QLabel *cidade = nullptr;
    QLabel *uf = nullptr;
    QLabel *cep = nullptr;
    QLabel *ddd = nullptr;
    QLabel *telefone = nullptr;
    QLabel *email = nullptr;
    QLabel *contato = nullptr;   // where the screen shows the main contact
    QLabel *documento = nullptr; // CNPJ of a company, CPF of a person
    QLabel *inscricao = nullptr; // IE of a company, RG of a person
    // Captions of the two documents; when given they follow the person class.
    QLabel *legendaDocumento = nullptr;
    QLabel *legendaInscricao = nullptr;
    // A company's branch is shown by its branch name.
    bool nomeDaFilial = false;

    // The labels of a screen that names them as the account screens do (LBLTIPORAZAO,
    // LBLRAZAOSOCIAL, LBLENDERECO, ..., LBLCNPJCPF, LBLIERG, and LBLCONTATO_PRINCIPAL
    // and the captions LBLMOSTRACPF and LBLMOSTRARG where it has them).
    static RotulosTitular daTela(const QWidget *tela);
};

struct CadastroParte;

// Lays the register labels out in the frame, one captioned row each: type, name,
// the two documents under the screen's captions, address, district and city,
// phone, e-mail and contact. The screen may add rows of its own.
QFormLayout *montarQuadroTitular(QGroupBox *quadro, const RotulosTitular &r, const QString &legendaDocumento,
                                 const QString &legendaInscricao);

// Address, district, city, state, postal code, phone, e-mail and contact of the
// register, each label empty when its column is.
void mostrarEnderecoTitular(const CadastroParte &c, const RotulosTitular &r);

// Shows the holder cRS from the register of the party type named tipo. Nothing
// happens without a code or for a type without a register; a code the register
// lacks is told and changes nothing. Returns the person class read (CLASSE).
std::optional<QString> MOSTRAR_TITULAR(const QString &tipo, const QString &cRS, const RotulosTitular &r, QWidget *pai);

// The labels in which an account screen shows the bank branch of an account.
struct RotulosAgencia {
    QLabel *agencia = nullptr;
    QLabel *gerente = nullptr;
    QLabel *endereco = nullptr;
    QLabel *telefone = nullptr;
    QLabel *numeroBanco = nullptr;
    QLabel *fantasiaBanco = nullptr;
};

// Shows the live bank branch cBCO: agency, manager, "street-number-complement",
// "phone-area code", central-bank number and trade name. Nothing happens without
// a code; a branch that is not live is told and changes nothing.
void MOSTRAR_AGENCIA(const QString &cBCO, const RotulosAgencia &r, QWidget *pai);

} // namespace arv::cadastros
