#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;

namespace arv::ui {
class CaixaMascara;
}

namespace arv::lancamentos {

// What the settlement hands the financing screen before it shows it. The list
// loading hands one part and the layout a further one; what was not handed stays
// unset.
struct DadosFinanciamento {
    std::optional<QString> FRACONTROLE;     // "COBRANÇA" receiving, "PAGAMENTO" paying
    std::optional<QString> FRAOPERACAO;     // "ACERTO RECEBER" or "ACERTO PAGAR"
    std::optional<QString> LBLCONTROLE;     // "NOVA"
    std::optional<QString> MSKDATAEMISSAO;  // as the box shows it, "DD/MM/YYYY"
    std::optional<QString> MSKVENCIMENTO;
    std::optional<QString> LblVlFat;        // the settlement's value as its label shows it
    std::optional<QString> LBLCAIXA;        // the cashier's box, operator and session
    std::optional<QString> LBLOPERADOR;
    std::optional<QString> LBLNROP;

    bool operator==(const DadosFinanciamento &) const = default;
};

// The currency and financing screens the settlement opens modally belong to other
// modules of the suite. The settlement relies only on their being modal: the
// default opens the stand-ins below through the navigator, and the suite's own
// screens (or a test's recorder) can be installed in their place.
class TelasExternasAcerto {
public:
    virtual ~TelasExternasAcerto() = default;
    // The currency screen: nothing handed over, nothing handed back.
    virtual void abrirMoeda(QWidget *pai) = 0;
    // The financing screen, filled with what the settlement hands it.
    virtual void abrirFinanciamento(QWidget *pai, const DadosFinanciamento &dados) = 0;

    static TelasExternasAcerto &atual();
    static void instalar(TelasExternasAcerto *telas); // nullptr restores the default
};

// Stand-in of the currency screen: says that nothing comes back to the settlement
// and closes.
class TelaMoedaAcerto final : public QDialog {
    Q_OBJECT

public:
    explicit TelaMoedaAcerto(QWidget *pai = nullptr);

    QLabel *const LBLAVISO;
    QPushButton *const BtFechar;
};

// Stand-in of the financing screen: shows what it was handed, read-only, and closes.
class TelaFinanciamentoAcerto final : public QDialog {
    Q_OBJECT

public:
    explicit TelaFinanciamentoAcerto(const DadosFinanciamento &dados, QWidget *pai = nullptr);

    QGroupBox *const FRACONTROLE;
    QLabel *const LBLCONTROLE;
    QGroupBox *const FRAOPERACAO;
    ui::CaixaMascara *const MSKDATAEMISSAO;
    ui::CaixaMascara *const MSKVENCIMENTO;
    QLabel *const LblVlFat;
    QLabel *const LBLCAIXA;
    QLabel *const LBLOPERADOR;
    QLabel *const LBLNROP;
    QLabel *const LBLAVISO;
    QPushButton *const BtFechar;
};

} // namespace arv::lancamentos
