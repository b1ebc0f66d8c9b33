#pragma once

#include <QString>

namespace arv::impressao {
class EscritorPagina;
}

namespace arv::ui {
class Grade;
}

namespace arv::compras::occ {

// What the two listings print of the screen besides its grids.
struct DadosListagem {
    QString empresa;        // the page header's title
    QString relatorio;      // CMBOPCAO: the title block
    QString razaoSocial;    // LBLRAZAOSOCIAL
    QString tfop;           // LBLTFOP: "1" prints the product headings
    QString occ;            // TXTOCC
    QString nrOcc;          // LBLNR_OCC
    QString contagemItens;  // LBLITENSELECIONADOS_DETPED
    QString contagemOrdens; // LBLITENSELECIONADOS
    QString colunaData, tipoData, data, inicio, fim; // CMBFILTRO, CMBDATA, MSKDATA, MSKDATAINICIO, MSKDATAFIM
    QString sps, status;    // LBLSPS, CMBSTATUS
    QString acao;           // CMBSEL
    QString listaRelatorio; // CMBRELATORIO
    QString ordenar;        // CMBORDENAR
    QString agrupamento;    // gAGRUPAMENTO_RELATORIO
};

// The item detail listing ("0058-RDPDREPARORS"): the items, and with unidades the
// units below them (the analytic variant). Returns the pages printed.
int RELATORIO_OCC_DETALHEe(impressao::EscritorPagina &e, const DadosListagem &d, const ui::Grade &itens,
                           const ui::Grade *unidades);
// The order list listing ("0208-RFOCCPDTERS") under the filters' description.
int RELATORIO_CSTA_DUPLICATA_GERAL_PDTE(impressao::EscritorPagina &e, const DadosListagem &d,
                                        const ui::Grade &ordens);

} // namespace arv::compras::occ
