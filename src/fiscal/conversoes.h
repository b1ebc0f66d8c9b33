#pragma once

#include <QString>

namespace arv::db {
class Conexao;
}

namespace arv::fiscal {

// The numbers one fiscal document is known by, turned into one another. Each
// answers 0 when nothing matches (a null value, a kind it does not list, or a
// number wider than the key it is compared with); none shows a message. Where
// several live rows match, the lowest answer counts, so a conversion gives the
// same number every time. Each has a form on the caller's connection.

// NR_LCDF of the live received service invoice whose service-invoice number
// ("NFSe") or expense posting ("DESPESA") is the number.
qint32 OBTER_LCDF(db::Conexao &c, const QString &chave, qint64 numero);
qint32 OBTER_LCDF(const QString &chave, qint64 numero);

// PR_NFSe of the live own service invoice whose municipal number ("NFSe") is the
// number, that the receivable ("RECEITA") bills through its billing number, or
// whose billing holds the fiscal document ("FISCAL") through its fiscal billing.
qint32 OBTER_PR_NFSE(db::Conexao &c, const QString &chave, qint64 numero);
qint32 OBTER_PR_NFSE(const QString &chave, qint64 numero);

// NR_FISCAL of the live NF-e number row: issuer 0 reads the own numbers, any
// other issuer the received ones.
qint32 OBTER_NR_FISCAL(db::Conexao &c, qint64 emissor, qint64 nrDf);
qint32 OBTER_NR_FISCAL(qint64 emissor, qint64 nrDf);

// NR_FISCAL linked to a receiving protocol ("RMR") or, for any other kind, to a
// shipping protocol.
qint32 OBTER_NR_FISCAL_PROTOCOLO(db::Conexao &c, const QString &tipo, qint64 protocolo);
qint32 OBTER_NR_FISCAL_PROTOCOLO(const QString &tipo, qint64 protocolo);

// NR_DF of the document's live number row, own (issuer 0) or received.
qint32 OBTER_NR_DF(db::Conexao &c, qint64 emissor, qint64 nrFiscal);
qint32 OBTER_NR_DF(qint64 emissor, qint64 nrFiscal);

// Whether a received document number ("NR NFE" among the NF-e, "NR NFSE" among
// the service invoices) names one document: "U" one, "V" several (whatever
// their issuers), "I" none; every row but a deleted one counts, and a kind
// outside the two answers "I". The step is the caller's; it chooses nothing.
QString CONSISTIR_NR_DF_TERCEIRO(db::Conexao &c, qint64 pse, const QString &tipo, qint64 nrDf);
QString CONSISTIR_NR_DF_TERCEIRO(qint64 pse, const QString &tipo, qint64 nrDf);

} // namespace arv::fiscal
