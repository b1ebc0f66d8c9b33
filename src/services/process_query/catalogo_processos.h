#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace arv::impressao {
class EscritorPagina;
}
namespace arv::ui {
class Grade;
}

namespace arv::servicos {

// What the catalogue prints besides the grid: the screen's combos and code labels
// as they stand when the user prints.
struct FiltrosCatalogo {
    QString LBLLAST, CMBDOC_AST;
    QString LBLTOP, CMBDOC_TOPICO;
    QString LBLPRC, CMBDOC_PROCEDIMENTO;
    QString LBLPSE_CSTA, CMBPROCESSOS;
    QString LBLCODCMS, CMBMODULOARVENTIS;
    QString LBLCODCFS, CMBFORMULARIO;
    QString LBLSTATUS_PSE, CMBSTATUS_PROCESSO;
    QString LBLPSE; // the step of the screen's action, for the sheet of the chosen tree
    QString acao;       // CMBSEL
    QString relatorio;  // CMBRELATORIO
    QString ordenar;    // CMBORDENAR
    QString contagem;   // LBLITENSELECIONADOS
    QString empresa;    // the page header's title
};

// The seven layouts of the catalogue.
enum class LayoutCatalogo { AST, AST_SPSE, CMS, AST_TOP, AST_TOP_PRC, AST_TOP_PRC_PSE, GERAL };

// The report key the filters set make: "AST", "AST+TOP", ... then "+CMS", "+CFS", "+SPSE".
QString IDENTIFICAR_RELATORIO(const FiltrosCatalogo &f);

// The layout that a key and report kind print; none for a named key with a kind
// other than "PADRÃO".
std::optional<LayoutCatalogo> layoutDaChave(const QString &chave, const QString &relatorio);

// The procedure name of a layout, as its error handler records it.
QString nomeLayout(LayoutCatalogo l);

// Runs a step of the print under its error tag and name.
using GuardaImpressao = std::function<void(const QString &etiqueta, const QString &nome, const std::function<void()> &)>;

// One copy of the catalogue of the grid's rows in the layout the key chooses
// (nothing for a named key of another kind), as one whole document.
void IMPRESSAO(impressao::EscritorPagina &e, const FiltrosCatalogo &f, const ui::Grade &grade,
               const GuardaImpressao &guarda);

// One layout, as a whole document.
void imprimirLayout(impressao::EscritorPagina &e, LayoutCatalogo l, const QString &chave, const FiltrosCatalogo &f,
                    const ui::Grade &grade);

// The portrait sheet of the chosen tree: subject, topic, procedure and step with
// their codes and names; no footer.
void RELATORIO_PSE(impressao::EscritorPagina &e, const FiltrosCatalogo &f);

} // namespace arv::servicos
