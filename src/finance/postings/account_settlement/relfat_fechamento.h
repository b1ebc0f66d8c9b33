#pragma once

#include "core/text/dinheiro.h"
#include "core/text/taxa.h"

#include <QString>

#include <optional>
#include <vector>

namespace arv::db {
struct Sessao;
}

// The billing record (pre-invoice) of a closed job: a service order, a service
// call, or an order that also sold goods.
namespace arv::lancamentos::acerto {

enum class ModoFechamento {
    ConcluirOs,      // an order closed: its service, and its sale when it sold goods
    ConcluirOsDif,   // an order of another kind closed: its service
    ConcluirChamado, // a service call closed: its service
};

// What the screen that closes the job knows of it.
struct FechamentoServico {
    ModoFechamento modo = ModoFechamento::ConcluirOs;
    QString tipoOs;           // the order's kind code: "2" and "16" have revenue codes of their own
    QString razaoSocial;      // the party as its list shows it
    QString especie;          // the party's species; "EMPRESA" bills a company
    qint32 CRS = 0;           // the party's code
    qint32 numero = 0;        // the order or the call
    std::optional<qint32> venda; // the sale of the order
    std::optional<qint32> C_PROD;
    texto::Dinheiro valorServico, valorVenda, receita, liquido, vMTER;
    QString moedaPadrao;      // the company's standard currency
    std::optional<texto::Taxa> CFMPadrao;
};

// Writes the job's billing records in one transaction, each under a new
// pre-invoice number ("PREFATURA"): the service row, then, for an order that sold
// goods, the sale row, which also marks the sale with its number and sums its
// items' net and purchase values. Returns the numbers, service first.
std::vector<qint32> GRAVAR_FIN_RECEITA_RELFAT(const FechamentoServico &f, const db::Sessao &sessao);

} // namespace arv::lancamentos::acerto
