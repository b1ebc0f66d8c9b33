#pragma once

#include "fiscal/formas.h"

#include <QDate>
#include <QString>

#include <optional>

namespace arv::db {
class Conexao;
}

namespace arv::fiscal {

// What the gate reads of a pre-note: its header, the NF-e number and date of its
// issuer's table, its first volume row and its status text.
struct Prenota {
    qint64 nrFiscal = 0;
    std::optional<qint64> sps;
    QString sitReg;
    std::optional<QDate> data;
    std::optional<qint64> tpNf;
    std::optional<qint64> qtdItens;
    std::optional<qint64> ofe;
    std::optional<qint64> idfEm;
    std::optional<qint64> situacao;
    std::optional<qint64> protocolo; // RMX of an own document, RMR of a received one
    std::optional<qint64> nrDf;      // none while no NF-e exists
    std::optional<QDate> dataDf;
    std::optional<qint64> tipoEmbalagem;
    std::optional<qint64> volumes;
    QString status;
};

// One refusal of the process table: a step refuses with its text when the
// condition holds; a step's rows are tried in order, and a step the table does
// not name has no check of its own. How the text is put together:
enum class Montagem {
    Status,    // text, status text, suffix
    NfeStatus, // text, NF-e number-date, suffix, status text
    Nfe,       // text, NF-e number-date
    Sozinho,   // text alone
    Volumes,   // text, volumes, middle, item count, suffix
};
struct RegraPrenota {
    qint32 pse;
    bool (*recusa)(const Prenota &p, qint32 direcao);
    const char16_t *erro; // number of the numbered box; empty: a plain box
    Montagem montagem;
    const char16_t *texto;
    const char16_t *meio;
    const char16_t *sufixo;
};
const RegraPrenota *regrasPrenota(int &quantas);

// Whether the process step may act on the pre-note NR_FISCAL of that direction
// and model: it exists (not deleted) and is of the expected issuer (0 own, 1
// another party's); for separation (493) and note emission (894) no pre-note
// pending at that stage is older than the company's DIAS_PRNF; its status suits
// the step; it was not reversed; and for an own exit's emission its items go out
// in the quantities its shipping protocol carries. The session date stands in
// for a pre-note without a date and lets an oldest pending pre-note of today
// wait; cRSS is the session's company, whose day limit is read on "CONFARV".
Veredito CONSISTIR_PRENOTA(db::Conexao &c, qint64 pse, qint64 nrFiscal, qint64 emissor, qint64 direcao, qint64 modelo,
                           const QDate &dataSessao, qint32 cRSS);
Veredito CONSISTIR_PRENOTA(qint64 pse, qint64 nrFiscal, qint64 emissor, qint64 direcao, qint64 modelo,
                           const QDate &dataSessao, qint32 cRSS);

} // namespace arv::fiscal
