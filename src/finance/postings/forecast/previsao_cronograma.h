#pragma once

#include "finance/postings/forecast/previsao_dados.h"

#include <QString>

#include <vector>

namespace arv::planilha {
class PlanilhaLida;
}

namespace arv::lancamentos::previsao {

// The lines of a customer's schedule sheet: row 1 is the heading; rows 2 to the
// last one asked for (and no further than the last row the sheet uses) hold the
// invoice note in column A, the customer's payment document in B and the expected
// payment date in C. A row without a note is skipped. The date is a date cell, or
// a text "DD/MM/YYYY" or "YYYY-MM-DD"; a row with anything else there (a time of
// day too), or a note that is no whole number, is refused with its reason, and so
// is a row with a formula cell whose result the file does not keep, named.
struct LeituraCronograma {
    std::vector<LinhaCronograma> linhas;
    std::vector<LinhaRecusada> recusadas;
};
LeituraCronograma lerCronograma(const planilha::PlanilhaLida &folha, int ultimaLinha);

// "LINHAS DA PLANILHA RECUSADAS:" and one line per refused row.
QString textoRecusadas(const std::vector<LinhaRecusada> &recusadas);

} // namespace arv::lancamentos::previsao
