#pragma once

#include "fiscal/formas.h"

#include <QString>

#include <array>

namespace arv::db {
class Conexao;
}

namespace arv::fiscal {

// The status a service pre-note or a received service invoice must have for a
// process step; a step the table does not name only needs the document to exist,
// and a document without a status passes every step.
struct RegraStatusNfse {
    qint32 pse;
    bool exceto;                     // the statuses listed refuse instead of pass
    std::array<qint32, 3> status;     // unused places hold 0, no status
    const char16_t *texto;           // followed by the status text
    const char16_t *sufixo;
    const char16_t *titulo;          // empty: the application's title
};
const RegraStatusNfse *regrasStatusNfse(int &quantas);

// The own service pre-note PR_NFSe exists (whatever its row state) and its status
// suits the process step.
Veredito CONSISTIR_NFSE_PROPRIA(db::Conexao &c, qint64 pse, qint64 prNfse);
Veredito CONSISTIR_NFSE_PROPRIA(qint64 pse, qint64 prNfse);

// The same for the received service invoice NR_LCDF.
Veredito CONSISTIR_NFSE_TERCEIRO(db::Conexao &c, qint64 pse, qint64 nrLcdf);
Veredito CONSISTIR_NFSE_TERCEIRO(qint64 pse, qint64 nrLcdf);

// A service invoice by its municipal number (model 99) or an NF-e by its
// document number (any other model), tested for the steps that inform (1532),
// cancel (9248, 884) or block (883) it. An empty direction refuses at once,
// silently; an issuer outside the lists finds nothing.
Veredito LOCALIZAR_NFSE_DETALHE(db::Conexao &c, const QString &emissor, qint64 modelo, const QString &direcao,
                                qint64 numero, qint64 pse);
Veredito LOCALIZAR_NFSE_DETALHE(const QString &emissor, qint64 modelo, const QString &direcao, qint64 numero,
                                qint64 pse);

} // namespace arv::fiscal
