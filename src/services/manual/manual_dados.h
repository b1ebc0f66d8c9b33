#pragma once

#include "core/db/resultado.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace arv::servicos::manual {

// The operating manual's reads of the documentation database ("ARVENTIS_DOC")
// and of the workflow notes ("ARVENTIS"). Only live rows, in the order the
// server gives them unless a read says otherwise. A code is the text of the
// screen's label: one that is no number finds nothing.

// A row of a printed list: each field as read, NULL kept apart from empty text.
using Campos = std::vector<db::Campo>;

// Children listed on the cover sheets.
std::vector<Campos> topicosDoAssunto(const QString &ast);          // TOP, NOME_TOPICO
std::vector<Campos> procedimentosDoTopico(const QString &top);     // PRC, NOME_PROCEDIMENTO
std::vector<Campos> passosDoProcedimento(const QString &prc);      // PSE, SEL
std::vector<Campos> relatoriosDoPassoImpressos(const QString &pse); // cREL, RELATORIO (the report may be missing)
std::vector<Campos> printsDoRelatorio(const QString &crel);       // dRS, PRINT, NOME_REL, AGRUPADA_POR

// The whole tables of the listings.
std::vector<Campos> assuntos();  // AST, LAST, ASSUNTO, FAIXA, PASTA
std::vector<Campos> cursosAfsd(); // TITULO, DETALHE, CMS, by DETALHE
std::vector<Campos> topicos();        // TOP, AST, NOME_TOPICO, by AST and TOP
std::vector<Campos> procedimentos();  // PRC, TOP, NOME_PROCEDIMENTO, by TOP and PRC
std::vector<Campos> passos();         // PSE, PRC, SEL, by PRC and PSE

// The reports frame of a step: whether a live link exists, and the names of the
// linked reports (a link to a missing report names nothing).
bool passoTemRelatorios(const QString &pse);
QStringList nomesRelatoriosDoPasso(const QString &pse);

// The prints of a report as its list offers them (a NULL print is left out).
QStringList identificadoresPrint(const QString &crel);
// The identification (dRS) of the first live print with this identifier, in any
// report; nothing when there is none, empty text for a NULL one.
std::optional<QString> identificacaoPrint(const QString &print);

// The module names of the suite's module list, by number (empty when unnamed).
QStringList nomesModulos(int quantos);

// The workflow notes of service orders ("OS") of a user at a process step, one row
// of the start view's grid each; NULL cells empty. The start view itself shows the
// grid's headings only.
struct LinhaFluxo {
    QString nrOs, pnCliente, produto, ctrlInterno, serie, tecnico, comentario, razaoSocial, notaEntrada, status;
};
std::vector<LinhaFluxo> CARREGAR_GRIDFLUXO_TRABALHO(qint32 cus, const QString &pse);

} // namespace arv::servicos::manual
