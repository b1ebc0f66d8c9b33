#pragma once

#include "reports/frame/listagem_grade.h"

namespace arv::relatorios::cadastro {

// What the pending items' listings print of the screen besides the grid: the note
// typed is the fiscal document's number.
using DadosPendencias = DadosListagemGrade;

struct ListagemPendencias : ListagemGrade {
    bool cabecalhoCliente = false; // the party and note lines under the title
};

// "0057-RDPDREPARO": the pending items of every client, with a client column.
const ListagemPendencias &listagemReparo();
// "0051-RDPDFISCALRSNF": one client's, with its party and note lines.
const ListagemPendencias &listagemFiscalSaida();

// Prints the item list's rows 1 to the last: a row without a service order ("OS",
// column 1, printed in six digits) is counted and numbered but not printed. Returns
// the pages printed.
int imprimirPendencias(impressao::EscritorPagina &e, const ListagemPendencias &l, const DadosPendencias &d,
                       const ui::Grade &grade);

} // namespace arv::relatorios::cadastro
