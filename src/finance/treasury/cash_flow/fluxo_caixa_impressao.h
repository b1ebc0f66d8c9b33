#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace arv::impressao {
class EscritorPagina;
}

// The printed cash flow: the figures of the screen and the lists it shows, with
// the standard page frame.
namespace arv::tesouraria::fluxo {

struct RelatorioFluxo {
    QString periodo;                        // the due dates the figures took
    // Rows of the figures: left caption and value, right caption and value.
    std::vector<QStringList> figuras;
    // A list as the screen shows it: its title, rows (date, value, name) and total.
    struct Secao {
        QString titulo;
        std::vector<QStringList> linhas;
        QString total;
    };
    std::vector<Secao> secoes;
};

// Prints the report in portrait, a new page whenever the next line would not fit
// above the footer, and ends the document.
void IMPRIMIR_FLUXO(impressao::EscritorPagina &e, const RelatorioFluxo &r, const QString &versao);

} // namespace arv::tesouraria::fluxo
