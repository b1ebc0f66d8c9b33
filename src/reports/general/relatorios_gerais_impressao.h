#pragma once

#include "reports/frame/listagem_grade.h"

#include <QString>
#include <QStringView>

namespace arv::relatorios::gerais {

// What a listing prints of the screen besides the grid: the product chosen and the
// incoming document of the stock movement (LBLDT_DF, LBLRMR, LBLNR_FISCAL, LBLnCPRA,
// LBLOCF) besides what every report screen's listing prints.
struct DadosListagem : DadosListagemGrade {
    QString codigo;  // LBLCODIGO
    QString produto; // LBLPRODUTO
    QString dataDocumento, rmr, nrFiscal, nCpra, ocf;
};

// One listing of the fiscal entry reports, chosen by the report and its grouping.
struct ListagemEntrada : ListagemGrade {
    // The stock movement's document lines in place of the grouping's subjects.
    bool documentoMovimento = false;
};

// The grouping word the filled filters give (IDENTIFICAR_RELATORIO): "GERAL", "RAZAO",
// "NOTA", "PRODUTO" and their combinations in that order.
QString agrupamentoDe(bool razao, bool nota, bool produto);

// The listing of a report code and grouping word; nullptr where there is none. The
// stock movement ("30") has one listing for every grouping.
const ListagemEntrada *listagemDe(QStringView cREL, QStringView agrupamento);

// Prints the grid's rows on the listing's frame: the subject lines its grouping
// names, the date filter's line, the report line, the headings and every row with its
// item number. Returns the pages printed.
int imprimirListagem(impressao::EscritorPagina &e, const ListagemEntrada &l, const DadosListagem &d,
                     const ui::Grade &grade);

} // namespace arv::relatorios::gerais
