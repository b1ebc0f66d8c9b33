#pragma once

#include "core/db/aviso.h"
#include "core/text/dinheiro.h"
#include "core/text/taxa.h"
#include "finance/ledger/lancamento.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace arv::db {
class Conexao;
}

namespace arv::lancamentos {

// An instalment term of FINZTR_OPFI_PRAZO_FATURA: days from the document date
// to each instalment's due date (PRAZO_1 .. PRAZO_6).
struct PrazoParcelas {
    qint32 pOPFI = 0;
    QString nome;
    int tpar = 0;
    std::array<std::optional<int>, 6> dias;
};

// The live term by key, or by name when no key is given; nullopt when neither finds one.
std::optional<PrazoParcelas> lerPrazo(db::Conexao &c, const Codigo &pOPFI, const QString &nome);

// Holds the term row shared until the posting's save commits, so that a delete of
// the term running at the same moment waits for the posting and then finds it. A
// term found no longer live stops nothing: the posting goes on with its key.
void travarPrazoDoLancamento(db::Conexao &c, const Codigo &pOPFI);

// The amount at the rate, half up to the cent; an empty rate is the default currency's 1.
texto::Dinheiro converter(texto::Dinheiro valor, const std::optional<texto::Taxa> &taxa);

struct Parcela {
    int numero = 0;
    QString rotulo;        // 001/003
    texto::Dinheiro valor;
    QDate vencimento;
};

// The instalments of one posting, or the refusal that stops it.
struct TabelaParcelas {
    std::vector<Parcela> parcelas;
    std::optional<db::Aviso> recusa;
    bool ok() const { return !recusa; }
};

// Splits `total` (already at the rate) into n instalments: each the total divided
// by n, half up to the cent, the last one taking what is left so that they add up
// to the total. One instalment falls due on `vencimento`; several on `base` plus
// the term's days, and a term without the days of an instalment is refused. With
// `mensal` the instalments fall due on `vencimento` and each next a month later.
TabelaParcelas calcularParcelas(texto::Dinheiro total, int n, const std::optional<PrazoParcelas> &prazo,
                                const QDate &vencimento, const QDate &base, bool mensal = false);

// The same split alone.
std::vector<texto::Dinheiro> dividirValor(texto::Dinheiro total, int n);

} // namespace arv::lancamentos
