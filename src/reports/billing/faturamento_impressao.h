#pragma once

#include "reports/frame/listagem_grade.h"

#include <QString>

#include <optional>

namespace arv::relatorios::faturamento {

// What a listing prints of the screen besides the grid: the total of the list and
// the control protocol typed (TXTNR_ERM), besides what every report screen's listing
// prints. The screen offers no report variant: the report line's layout stays empty.
struct DadosImpressao : DadosListagemGrade {
    QString total; // the total of the list printed, formatted
    QString erm;   // TXTNR_ERM
};

// The lines a listing prints under its title block, at 14 points.
enum class Titulos {
    Nenhum,
    Razao,      // "RAZAO SOCIAL .:" and the party
    RazaoTotal, // the same with " TOTAL R$.:" and the list's total
    RazaoNota,  // the party line, then the note line
    Nota,       // "NOTA FISCAL .:" with the document and its date
};

// One of the six listings of the billing query.
struct ListagemFaturamento : ListagemGrade {
    Titulos titulos = Titulos::Nenhum;
    bool linhaErm = false; // the control protocol typed, at 8 points under the titles
};

// The listing of a step, report and grouping word; nullptr where there is none. A
// grouping that names the product prints the listing of the same grouping without
// it. No report chosen (the query and statistics modes): none.
const ListagemFaturamento *listagemDe(qint32 pse, std::optional<qint32> cREL, const QString &agrupamento);

// Prints the grid's rows in the billing listings' frame: title block, the listing's
// title lines, the date filter's line, the report line, the headings between rules
// and each row whose column 1 holds a value, with its item number; the page breaks
// after 38 rows on the first page and 54 on the others. Returns the pages printed.
int imprimirListagem(impressao::EscritorPagina &e, const ListagemFaturamento &l, const DadosImpressao &d,
                     const ui::Grade &grade);

} // namespace arv::relatorios::faturamento
