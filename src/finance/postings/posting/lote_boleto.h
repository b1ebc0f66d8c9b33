#pragma once

#include "core/db/consulta.h"
#include "core/text/dinheiro.h"
#include "finance/ledger/lancamento.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace arv::ui {
class Grade;
}

// The posting screen's lists of a settlement batch handed over by the title
// settlement (the bills whose nLOG is the batch number, with the payment staged for
// each in zxtemp_despesa_duplicata_baixa). The text of an account's TED fee is
// read with the account (finance/ledger/moeda_conta_dados.h).
namespace arv::lancamentos::lote {

// The bank-slip list stops here, the batch payables list there, and each says so.
inline constexpr int kLimiteBoletos = 2000;
inline constexpr int kLimiteDuplicatas = 4000;

// One listed bill: the cells of the debit layout and the values behind them, so
// that a payment never reads a formatted cell back.
struct LinhaLote {
    QStringList celulas;
    BoletoLote boleto;                  // number, due date, payment date, amount paid, adjustment flag
    texto::Dinheiro valor;              // vDUPLICATA
    std::optional<texto::Dinheiro> pago; // vPAGO of the work row
    std::optional<qint32> OPFI;         // the bill's own operation
};

struct ListaLote {
    std::vector<LinhaLote> linhas;      // at most the limit asked for
    bool excedeu = false;               // the batch holds more bills than the list shows
    texto::Dinheiro total;              // bills' values (vDUPLICATA)
    texto::Dinheiro pago;               // amounts staged for payment (vPAGO); a missing one adds nothing

    std::vector<QStringList> celulas() const;
    std::vector<BoletoLote> boletos() const;
};

// The bank slips (operation 3) of a batch of live postings, one row per bill, in
// bill-number order, in the "NORMAL" debit layout.
db::Consulta consultaBoletosDoLote(qint32 nLOG, int limite);
ListaLote boletosDoLote(qint32 nLOG, int limite = kLimiteBoletos);

// Every bill of a batch whose posting is not deleted, whatever pays it, with its
// invoice note, purchase order and statistics, in the order chosen ("Nr Duplicata",
// "Razão Social" (party code), "Data de Emissão", "Data de Vencto"; the bill number
// otherwise), in the "NORMAL" or the "DETALHADA" debit layout.
db::Consulta consultaDuplicatasDoLote(qint32 nLOG, const QString &ordem, int limite);
ListaLote duplicatasDoLote(qint32 nLOG, bool detalhada, const QString &ordem, int limite = kLimiteDuplicatas);

// The slips of a batch as the shared instalment loader showed them: number (column
// 0), due date (4), payment date (28), amount paid (29) and adjustment flag (34).
std::vector<BoletoLote> boletosDaGrade(const ui::Grade &g);

} // namespace arv::lancamentos::lote
