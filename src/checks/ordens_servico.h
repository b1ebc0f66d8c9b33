#pragma once

#include "checks/veredito.h"

#include "core/text/dinheiro.h"

#include <QDate>
#include <QString>

#include <optional>

namespace arv::db {
class Conexao;
}

namespace arv::verificacoes {

// The key a user typed for a service order.
enum class ChaveOs {
    Os,            // "OS", "ORDEM DE SERVIÇO", "ORDEN DE SERVIÇO": the order number
    Ctrli,         // "CTRLI", "CONTROLE INTERNO": the internal control, "P" and six digits
    Serie,         // "SERIE", "NUMERO DE SERIE": the part serial
    Serial,        // "SERIAL": the customer's serial
    Tercerizacao,  // "TERCERIZAÇÃO": the control number of an outsourcing link
    Rma,           // "RMA": the control number of an RMA link
};

// The kind a caller names by its text, aliases included; none for an unknown text.
std::optional<ChaveOs> chaveOsDoTexto(QStringView texto);

// An internal control typed as a bare number, completed: 45 gives P000045. A key
// that begins with "P" or is no number stays as typed.
QString completarControleInterno(const QString &chave);

// The service-order gate's answer.
struct RespostaOs {
    Veredito veredito;
    // The order number when admitted; -1 when a registering step (233 to 247,
    // 777, 778) found no order with the key, which is what it wants; 0 when refused.
    qint32 nrOs = 0;
    // The key as it was looked up: the completed internal control for Ctrli.
    QString chave;
};

// Whether the process step may act on the service order with the key: it is
// found (live and open, except for the steps that see every order) and its
// status, statistics code, account class and price suit the step. Steps 347
// and 348 first refuse while another order's return protocol waits longer than
// the company's day limit counted to the session date.
RespostaOs CONSISTIR_STATUS_OS(qint32 pse, ChaveOs tipo, const QString &chave, const QDate &dataSessao, qint32 cRSS);

// The service price of the order's product by its statistics code, on the
// caller's open connection: the general price table for 11 and 15, the contract
// price table for 12 and, with the client's (or head office's, when cmz is not 0)
// contract, for 17 to 19, the order's budget for 13; 0 for other codes or when
// there is no row, empty when the row found has no value.
std::optional<texto::Dinheiro> OBTER_VALOR_SERVICO(db::Conexao &conexao, qint32 crs, qint32 cmz, qint32 ccsp,
                                                   qint32 codprod, qint32 nrOs);

} // namespace arv::verificacoes
