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

namespace arv::relatorios::cadastro {

// What the pending items' listings print of the screen besides the grid.
struct DadosPendencias {
    QString empresa;     // the page header's title
    QString relatorio;   // CMBOPCAO: the title block
    QString razaoSocial; // LBLRAZAOSOCIAL
    QString nota;        // the note number typed
    QString dataNota;    // its date box, with its mask
    QString colunaData, tipoData, data, inicio, fim; // CMBFILTRO, CMBDATA, MSKDATA, MSKDATAINICIO, MSKDATAFIM
    QString acao;        // CMBSEL
    QString layout;      // CMBRELATORIO
    QString agrupamento; // AGRUPAMENTO_ANALITICO
    QString ordenar;     // CMBORDENAR
    QString contagem;    // LBLITENSELECIONADOS
};

// One column of a listing: its heading's print column, its cells' (most are the
// same), the grid column it prints (-1: the running item number) and how many
// characters of it (0: all).
struct ColunaPendencia {
    int titulo = 0;
    int celula = 0;
    QStringView texto;
    int grade = -1;
    int maximo = 0;
};

struct ListagemPendencias {
    QStringView nome;     // the procedure's name, as the error registry takes it
    QStringView etiqueta; // its error tag
    QStringView codigo;   // the footers' report code
    bool cabecalhoCliente = false; // the party and note lines under the title
    std::vector<ColunaPendencia> colunas;
};

// "0057-RDPDREPARO": the pending items of every client, with a client column.
const ListagemPendencias &listagemReparo();
// "0051-RDPDFISCALRSNF": one client's, with its party and note lines.
const ListagemPendencias &listagemFiscalSaida();

// Prints the item list's rows 1 to the last: a row without a service order ("OS",
// column 1) is counted and numbered but not printed. Returns the pages printed.
int imprimirPendencias(impressao::EscritorPagina &e, const ListagemPendencias &l, const DadosPendencias &d,
                       const ui::Grade &grade);

} // namespace arv::relatorios::cadastro
