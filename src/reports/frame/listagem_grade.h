#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

namespace arv::impressao {
class EscritorPagina;
}

namespace arv::ui {
class Grade;
}

namespace arv::relatorios {

// What a report screen's listing prints of the screen besides the grid, as the last
// search left it.
struct DadosListagemGrade {
    QString empresa;     // the page header's title
    QString relatorio;   // CMBOPCAO: the title block
    QString acao;        // CMBSEL
    QString layout;      // CMBRELATORIO: the report line's layout
    QString ordenar;     // CMBORDENAR
    QString contagem;    // LBLITENSELECIONADOS
    QString colunaData, tipoData, data, inicio, fim; // CMBFILTRO, CMBDATA, MSKDATA, MSKDATAINICIO, MSKDATAFIM
    QString razaoSocial;   // the party as the screen shows it
    QString docFiscal;     // the fiscal document's number typed
    QString dataDocFiscal; // its date box, with its mask
    QString agrupamento;   // the grouping word
};

// One column of a listing: its heading at a print column, and the row's item under
// it: a grid column (-1: the row's item number), joined to a second by "-" when
// given, cut to `maximo` characters or padded with zeros to `zeros` digits. The item
// may stand at a column of its own (`colunaItem`; -1: the heading's).
struct ColunaGrade {
    int coluna = 0;
    QStringView titulo;
    int grade = -1;
    int maximo = 0;
    int segunda = -1;
    int zeros = 0;
    int colunaItem = -1;
};

// A listing of a report screen's grid: the names its failures are recorded under,
// its footers' code and its columns.
struct ListagemGrade {
    QStringView nome;     // the procedure's name, as the error registry takes it
    QStringView etiqueta; // its error tag
    QStringView codigo;   // the footers' report code
    // Rows whose second cell is empty count against the page and keep their item
    // number, but are not printed.
    bool omitirSemColuna1 = true;
    std::vector<ColunaGrade> colunas;
};

// The subject lines a listing prints under its title block.
QString linhaRazao(const DadosListagemGrade &d);            // "RAZAO SOCIAL .:" and the party
QString linhaNota(const DadosListagemGrade &d);             // "NOTA FISCAL .:", the number and its date
void imprimirLinha(impressao::EscritorPagina &e, const QString &texto); // at column 0, the line ended

// Prints the grid's rows 1 to the last on the listing frame: title block, the lines
// `assuntos` prints under it (in 14 points), then in 8 points the lines `notas`
// prints, the date filter's line, the report line, the headings between rules and
// every row with its item number. Returns the pages printed.
int imprimirGrade(impressao::EscritorPagina &e, const ListagemGrade &l, const DadosListagemGrade &d,
                  const ui::Grade &grade, const std::function<void()> &assuntos = {},
                  const std::function<void()> &notas = {});

} // namespace arv::relatorios
