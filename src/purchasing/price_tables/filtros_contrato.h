#pragma once

#include "core/ui/bloco_datas.h"

#include <QString>
#include <QWidget>

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace arv::ui {
class Tela;
}

namespace arv::compras::precos {

struct FiltroContratos;

// The contract search of the contract price screen beside its client choice: the
// contract type, the model of the type and the fiscal operation, each picked by
// name with its code kept; the date block "TEMPO" on the emission or end date; and
// the contract number. The search narrows the list by each choice made.
class FiltrosContrato final : public QWidget, public ui::BlocoDatas {
    Q_OBJECT

public:
    explicit FiltrosContrato(QWidget *pai);

    QLabel *const LBLMCTRATO;
    QComboBox *const CMBTIPO_CONTRATO;
    QLabel *const LBLMOCC;
    QComboBox *const CMBMODELO_CTRATO;
    QLabel *const Label1;
    QComboBox *const CMBTIPO_OPFISCAL;
    QGroupBox *const FRADUPLICATA;
    QLabel *const LBLMnCTRATO;
    QLineEdit *const TXTFATURA;

    // The codes of the names picked; empty: none picked.
    QString LBLIDtCTRATO, LBLIDmCTRATO, LBLIDtOpFiscal;

    // Wires the frame's events under the screen's guard; atualizarPesquisa offers
    // the search again (ATUALIZAR_PESQUISA).
    void ligar(ui::Tela &tela, std::function<void()> atualizarPesquisa);

    // The lists refilled from their live rows, none picked (nor any code kept), and
    // the date block back to the end date with no kind.
    void carregar();
    // No choice left: names, codes, dates and the number.
    void limpar();
    // The choices into the list's filter.
    void preencher(FiltroContratos &f) const;

private:
    // Whether a name was picked (its code then kept).
    bool escolher(QComboBox *lista, QString &codigo, const QString &tabela, const QString &colunaNome,
                  const QString &colunaCodigo);
    void esquecer(QComboBox *lista, QString &codigo);
};

} // namespace arv::compras::precos
