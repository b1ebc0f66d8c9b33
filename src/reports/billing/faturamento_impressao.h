#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace arv::impressao {
class EscritorPagina;
}

namespace arv::ui {
class Grade;
}

namespace arv::relatorios::faturamento {

// What a listing prints of the screen besides the grid, as the last search left it.
struct DadosImpressao {
    QString empresa;     // the page header's title
    QString opcao;       // the report chosen (CMBOPCAO): the title block
    QString acao;        // CMBSEL
    QString variante;    // the report variant; the screen offers none
    QString ordenar;     // CMBORDENAR
    QString contagem;    // LBLITENSELECIONADOS
    QString colunaData, tipoData, data, inicio, fim; // CMBFILTRO, CMBDATA, MSKDATA, MSKDATAINICIO, MSKDATAFIM
    QString razaoSocial;   // the party as the screen shows it
    QString total;         // the total of the list printed, formatted
    QString docFiscal;     // TXTDOCFISCAL
    QString dataDocFiscal; // MSKDTDOCFISCAL, with its mask
    QString erm;           // TXTNR_ERM
    QString agrupamento;   // the grouping word
};

// The lines a listing prints under its title block, at 14 points.
enum class Titulos {
    Nenhum,
    Razao,      // "RAZAO SOCIAL .:" and the party
    RazaoTotal, // the same with " TOTAL R$.:" and the list's total
    RazaoNota,  // the party line, then the note line
    Nota,       // "NOTA FISCAL .:" with the document and its date
};

// One column of a listing: its heading at a print column, and the row item under
// it: a grid column (-1: the row's item number), joined to a second by "-" when
// given, cut to `maximo` characters or padded with zeros to `zeros` digits. The
// item may stand at a column of its own (`colunaItem`; -1: the heading's).
struct ColunaImpressa {
    int coluna = 0;
    QStringView titulo;
    int grade = -1;
    int segunda = -1;
    int maximo = 0;
    int zeros = 0;
    int colunaItem = -1;
};

// One of the six listings of the billing query.
struct ListagemFaturamento {
    QStringView nome;     // the procedure's name, as the error registry takes it
    QStringView etiqueta; // its error tag
    QStringView codigo;   // the footers' report code
    Titulos titulos = Titulos::Nenhum;
    bool linhaErm = false; // the control protocol typed, at 8 points under the titles
    std::vector<ColunaImpressa> colunas;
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
