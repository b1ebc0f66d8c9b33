#pragma once

#include "core/db/consulta.h"
#include "core/db/filtro_data_sql.h"
#include "core/text/dinheiro.h"
#include "parties/filtro_parte.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

// What the receivable and payable control panels and the detail query read of
// the titles: the due windows, the party chosen in their party filter, and the
// payables panels' list of trade bills with its totals.
namespace arv::lancamentos::paineis {

// ---- Due windows ---------------------------------------------------------------

// The due windows of the titles (core/db/filtro_data_sql.h).
using Janela = db::Janela;
using db::condicaoJanela;
using db::janelaDoTexto;
using db::textoJanela;

// Today as the workstation's clock tells it when a search runs.
QDate hoje();

// ---- Party chosen in a filter ------------------------------------------------------

// A party filter's choice as a search reads it (the filter lives with the parties).
using ParteFiltro = partes::ParteFiltro;

// Appends the party conditions on the posting alias A (the party filter's own).
using partes::condicaoParte;

// ---- Payables panels -----------------------------------------------------------------

// Orders of the panels' order list ("NOME" keeps each party's bills together, by the
// posting's party code, as the instalment lists order "Razão Social").
inline constexpr QStringView ORDEM_NR_DUPLICATA = u"NR DUPLICATA";
inline constexpr QStringView ORDEM_NOME = u"NOME";
inline constexpr QStringView ORDEM_EMISSAO = u"EMISSÃO";
inline constexpr QStringView ORDEM_VENCIMENTO = u"VENCIMENTO";

// Most bills a search lists.
inline constexpr int LIMITE_PAINEL = 2000;

// What one search of a payables panel asks for.
// The panel's action and its date block narrow nothing: every search lists the
// same bills for the same party, number, value and order.
struct FiltroPainel {
    ParteFiltro parte;
    std::optional<qint64> nrDuplicata;      // forecast panel: the bill number box
    std::optional<texto::Dinheiro> valor;   // forecast panel: the value box
    bool valorSemDuplicata = false;         // a value with a third decimal, which no bill holds
    QString ordem;                          // one of the orders above; any other: none
    QString cms = QStringLiteral("3");      // module (party registers of some types depend on it)
};

// The statement of a search, every value bound: the trade bills of live bills of
// live expense postings, each bill once however many purchases or fiscal links
// its posting has, at most LIMITE_PAINEL + 1 rows (one more tells that some were left out).
db::Consulta consultaPainel(const FiltroPainel &filtro);

// Status codes the totals tell apart.
bool statusAberto(qint32 sps); // at most 799
bool statusPago(qint32 sps);   // 933, 943, 944

// One listed bill: the sixteen cells of the grid and what the totals need.
struct DuplicataPainel {
    QStringList celulas;
    texto::Dinheiro valor;
    qint32 sps = 0;
};

struct ListaPainel {
    std::vector<DuplicataPainel> duplicatas; // at most LIMITE_PAINEL
    bool haMais = false;                     // more bills matched than were listed
    texto::Dinheiro total;                   // every listed bill
    texto::Dinheiro aberto;                  // the open ones
    texto::Dinheiro pago;                    // the paid ones
};

// Runs a search on "ARVENTIS".
ListaPainel carregarPainel(const FiltroPainel &filtro);

// Columns of the panels' grid.
struct ColunaPainel {
    enum : int {
        DUPLICATA = 0, PARCELA, RAZAO_SOCIAL, VENCTO, VALOR_MOEDA, MOEDA_ORIGINAL, CFMO, VALOR, NOTA_FISCAL,
        TIPO_PAGAMENTO, FORMA_PAGAMENTO, PAGAMENTO, DOCUMENTO, DATA_PGTO, VALOR_PGTO, STATUS,
        TOTAL
    };
};

} // namespace arv::lancamentos::paineis
