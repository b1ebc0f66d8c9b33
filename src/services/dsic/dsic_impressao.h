#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace arv::impressao {
class EscritorPagina;
}

namespace arv::servicos::dsic {

// The protocol sheet: everything it prints comes from the screen at the moment
// of printing and from the session.
struct FolhaDsic {
    QString empresa;
    QString idt;          // "1" CES, "2" RCFI, "3" PDS
    QString nrDsic;
    QString nrErro, erro; // kind 1
    QString titulo;       // kind 3: the step's name
    QString estadoProcesso; // kind 3
    int prioridade = -1;  // 0 "BAIXA" .. 3 "SUPER ALTA"; -1 none chosen
    QString assunto;
    QString top, topico;
    QString prc, procedimento;
    QString pse, processo;
    QString cms, modulo;
    QString cfs, formulario;
    QString detalhe;
};

// One page, no footer, no page number; the document is ended.
void IMPRIMIR_DSIC(impressao::EscritorPagina &e, const FolhaDsic &f);

// "GERAL", or "+MODULO", "+FORMULARIO", "+USUARIO" in that order for the filters in force.
QString IDENTIFICAR_RELATORIO(bool modulo, bool formulario, bool usuario);

// The error listing: the summary grid's data rows (13 cells each) as it shows them.
struct ListagemErros {
    QString empresa;
    QString modulo;     // the module list's text, printed when not empty
    QString contagem;   // the grid's count line
    QString chave;      // the report key (IDENTIFICAR_RELATORIO)
    std::vector<QStringList> linhas;
};

// Landscape, paged: 60 rows on the first page, 76 on every later one, each page
// closed by the footer "0051-RDPDFISCALRSNF"; the document is ended.
void RELATORIO_ERROS(impressao::EscritorPagina &e, const ListagemErros &l);

} // namespace arv::servicos::dsic
