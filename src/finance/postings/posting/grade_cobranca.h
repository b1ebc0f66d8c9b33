#pragma once

#include "core/text/dinheiro.h"

#include <QString>

class QWidget;

namespace arv::ui {
class Grade;
}

// The posting screen's receivable collection lists (invoices at status 330).
namespace arv::lancamentos {

// The 48-column collection layout of GRIDDADOS, headings only.
void AJUSTAR_GRIDCOBRANCA_RECEBER(ui::Grade &g);

// The search of a collection list: the option chosen in CMBOPCAO_PESQUISA and what
// it needs (the number typed, or the party kind and code).
struct PesquisaCobranca {
    QString opcao;          // "NR FATURA", "NR BOLETO", "NOTA FISCAL", "RAZÃO SOCIAL", "RECEBIMENTO ..." or "TUDO"
    QString valor;          // the number typed for the key options
    QString tipoRazao;      // CMBTIPORAZAO
    qint32 CRS = 0;         // the chosen party
};

// The list stops at this many rows and says so.
inline constexpr int kLimiteCobranca = 4790;

struct ResumoCobranca {
    int quantidade = 0;
    texto::Dinheiro total;
    bool selecionou = false; // false: "Não Ocorreu Seleção de registros !" was shown
};
// Lays the grid out, fills it and totals it. Nothing found: the message, headings only.
ResumoCobranca CARREGAR_GRIDCOBRANCA_RECEBER(ui::Grade &g, const PesquisaCobranca &p, QWidget *pai = nullptr);

// The 13-column revenue grid, headings only (only when it holds rows).
void AJUSTAR_GRIDRECEITA(ui::Grade &g);
void CARREGAR_GRIDCOBRANCA(ui::Grade &g);

// Colours every cell of a row by its column 15: "SIM" green, "NAO" light red.
void COLORIRGRID(ui::Grade &g);

} // namespace arv::lancamentos
