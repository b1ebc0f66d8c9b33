#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace arv::impressao {
class EscritorPagina;
}

namespace arv::ui {
class Grade;
}

namespace arv::relatorios::gerais {

// What a listing prints of the screen besides the grid.
struct DadosListagem {
    QString empresa;     // the page header's title
    QString relatorio;   // CMBOPCAO: the title block
    QString acao;        // CMBSEL
    QString layout;      // CMBRELATORIO
    QString ordenar;     // CMBORDENAR
    QString contagem;    // LBLITENSELECIONADOS
    QString colunaData, tipoData, data, inicio, fim; // CMBFILTRO, CMBDATA, MSKDATA, MSKDATAINICIO, MSKDATAFIM
    QString razaoSocial;   // LBLRAZAOSOCIAL
    QString docFiscal;     // TXTDOCFISCAL
    QString dataDocFiscal; // MSKDTDOCFISCAL, with its mask
    QString codigo;        // LBLCODIGO
    QString produto;       // LBLPRODUTO
    QString agrupamento;   // gAGRUPAMENTO
    // The incoming document of the stock movement: LBLDT_DF, LBLRMR, LBLNR_FISCAL,
    // LBLnCPRA, LBLOCF.
    QString dataDocumento, rmr, nrFiscal, nCpra, ocf;
};

// One column of a listing: its heading at a print column, the grid column it
// prints (-1: the running item number) and how many characters of it (0: all).
struct ColunaListagem {
    int coluna = 0;
    QStringView titulo;
    int grade = -1;
    int maximo = 0;
};

// One listing of the fiscal entry reports, chosen by the report and its grouping.
struct ListagemEntrada {
    QStringView nome;      // the procedure's name, as the error registry takes it
    QStringView etiqueta;  // its error tag
    QStringView codigo;    // the footers' report code
    // Rows whose second cell ("RMR", or the product's "CODIGO") is empty count against
    // the page but are not printed.
    bool omitirSemColuna1 = false;
    std::vector<ColunaListagem> colunas;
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
