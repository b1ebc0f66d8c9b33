#pragma once

#include "finance/registrations/catalogo_opfi.h"

#include <QWidget>

#include <optional>
#include <vector>

class QComboBox;

namespace arv::cadastros {

// What an entry screen stores of a payment choice.
struct EscolhaOperacao {
    qint32 tOPFI = 0;
    qint32 fOPFI = 0;
    qint32 OPFI = 0;
    std::optional<qint32> pOPFI; // the instalment term (type 3)
    QString tipo, forma, operacao, prazo;
    int parcelas = 1;
    // Days after the document date of each instalment: the form's days for type 1,
    // the term's days for type 3; empty when the screen proposes its own date.
    std::vector<int> dias;
    bool vencimentoEditavel = false;
};

// The type > form > operation > term chain of every entry screen: four combos
// filled from the catalogue by the rules of the fixed type codes.
class SeletorOperacao final : public QWidget {
    Q_OBJECT

public:
    explicit SeletorOperacao(Lado lado, QWidget *pai = nullptr);

    QComboBox *const CMBTIPO_OPFI;
    QComboBox *const CMBFORMA_OPFI;
    QComboBox *const CMBOPFI;
    QComboBox *const CMBPARCELA;
    QComboBox *const CMBPRAZO_OPFI;

    // Refills the types of the side and clears every choice.
    void recarregar();
    const EscolhaOperacao &escolha() const { return escolha_; }

Q_SIGNALS:
    void escolhaMudou();

private:
    void tipoEscolhido();
    void formaEscolhida();
    void operacaoEscolhida();
    void parcelaEscolhida();
    void prazoEscolhido();
    void escolherOperacaoFixa(const QString &nome);

    Lado lado_;
    EscolhaOperacao escolha_;
};

} // namespace arv::cadastros
