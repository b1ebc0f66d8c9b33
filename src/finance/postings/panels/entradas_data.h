#pragma once

#include <QString>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;

namespace arv::ui {
class CaixaMascara;
}

namespace arv::lancamentos {

// The date boxes of a search's date block ("TEMPO"): one box for a single date in
// its kind's mask, or two for a period, each under its caption.
struct EntradasData {
    QLabel *LBLMDATA = nullptr;
    ui::CaixaMascara *MSKDATA = nullptr;
    QLabel *LBLINICIO = nullptr;
    ui::CaixaMascara *MSKDATAINICIO = nullptr;
    QLabel *LBLFIM = nullptr;
    ui::CaixaMascara *MSKDATAFIM = nullptr;

    // Lays the block out under its date-column and kind lists, the boxes hidden;
    // the grid takes further rows from row 5 on.
    QGridLayout *montar(QGroupBox *quadro, QLabel *legendaColuna, QComboBox *coluna, QLabel *legendaTipo,
                        QComboBox *tipo) const;
    void esconder() const;
    // The boxes of a kind shown empty, the focus in the (first) one, ready for its
    // digits; false for a kind without boxes ("TODOS", "MES ATUAL").
    bool mostrar(const QString &tipo) const;
    // The empty text of a kind's single box: "____", "__/__", "__/____" or "__/__/____".
    static QString mascaraVazia(const QString &tipo);
};

} // namespace arv::lancamentos
