#pragma once

#include "core/db/aviso.h"
#include "core/db/sessao.h"
#include "core/text/dinheiro.h"
#include "finance/ledger/motor.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace arv::db {
class Conexao;
}

// The collections desk's debt agreement: a party's listed overdue bills replaced by
// one agreement, its link rows, the closed bills and links, the postings left with
// no open bill closed, and one new payable in the agreed instalments, all in one
// transaction.
namespace arv::lancamentos::dcc {

inline constexpr int kMaximoParcelasAcordo = 6;

struct Acordo {
    qint32 passo = 0;               // the agreement step
    qint32 IDtRS = 0;               // the chosen party
    qint32 CRS = 0;
    std::optional<qint32> CMZ;
    QString tipoRazao;              // the party type as the filter shows it
    QString tipoAcordo;             // CMBTIPO_ACORDO
    texto::Dinheiro encargos;       // TXTENCARGO
    QDate vencimento;               // MSKVENC: the first new bill's due date
    int parcelas = 1;               // CMBPARCELA
    std::vector<qint32> duplicatas; // the bills listed on the desk
};

struct ResultadoAcordo {
    bool gravado = false;
    std::optional<db::Aviso> aviso; // why nothing was written
    qint32 NR_ACORDO = 0;
    texto::Dinheiro divida;         // the replaced bills' sum
    texto::Dinheiro valor;          // debt plus charges
    std::vector<qint32> substituidas;
    Conclusao lancamento;           // the new payable
};

// The debt of the listed bills of that party that are live and open, read now
// (the page's "TOTAL DIVIDA").
texto::Dinheiro dividaListada(const Acordo &a);

// The agreement in one transaction on the connection; the bills are locked in key
// order and must still be live and open, else nothing is written and the refusal
// names the bill.
ResultadoAcordo fecharAcordo(db::Conexao &c, const Acordo &a, const db::Sessao &s);
ResultadoAcordo fecharAcordo(const Acordo &a, const db::Sessao &s);

// The refusal when none of the listed bills belongs to the chosen party.
db::Aviso avisoAcordoSemDuplicatas();

} // namespace arv::lancamentos::dcc
