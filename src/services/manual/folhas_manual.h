#pragma once

#include "services/manual/manual_dados.h"

#include <QString>

namespace arv::impressao {
class EscritorPagina;
}

namespace arv::servicos::manual {

// The place chosen in the documentation tree, as the screen shows it: each
// level's code label and the text of its list.
struct CaminhoArvore {
    QString ast, assunto;
    QString top, topico;
    QString prc, procedimento;
    QString pse, processo;
    QString crel, relatorio; // the report chosen in the reports frame
};

// The cover sheets: the chosen path and the children read for it, on A4 in
// portrait, each a whole document ended on the writer. A list that reaches the
// bottom of a page goes on under the sheet's heading on a new page.
void RELATORIO_AST(impressao::EscritorPagina &e, const CaminhoArvore &c, const std::vector<Campos> &topicos);
void RELATORIO_TOP(impressao::EscritorPagina &e, const CaminhoArvore &c, const std::vector<Campos> &procedimentos);
void RELATORIO_PRC(impressao::EscritorPagina &e, const CaminhoArvore &c, const std::vector<Campos> &passos);
void RELATORIO_PSE(impressao::EscritorPagina &e, const CaminhoArvore &c);
void RELATORIO_RELATORIOS(impressao::EscritorPagina &e, const CaminhoArvore &c, const std::vector<Campos> &relatorios);
void RELATORIO_RPS(impressao::EscritorPagina &e, const CaminhoArvore &c, const std::vector<Campos> &prints);

// The paged listings of whole tables: headings between rules, a page limit of
// rows (the first page holds that many, each later one more), the narrow footer
// once, at the end, with the number of pages.
void RELATORIO_TABAST(impressao::EscritorPagina &e, const std::vector<Campos> &assuntos);
void RELATORIO_AFSD(impressao::EscritorPagina &e, const std::vector<Campos> &cursos);
void RELATORIO_TABTOP(impressao::EscritorPagina &e, const std::vector<Campos> &topicos);
void RELATORIO_TABPRC(impressao::EscritorPagina &e, const std::vector<Campos> &procedimentos);
void RELATORIO_TABPSE(impressao::EscritorPagina &e, const std::vector<Campos> &passos);

// The labels, with the label printer's own paper and orientation.
struct EtiquetaPasta {
    QString pasta, quantidade;
};
struct EtiquetaAsf {
    QString asf, nome, detalhe;
};
void IMPRIMIR_ETIQUETA_PASTA(impressao::EscritorPagina &e, const EtiquetaPasta &d);
void IMPRIMIR_ETIQUETA_ASF(impressao::EscritorPagina &e, const EtiquetaAsf &d);

} // namespace arv::servicos::manual
