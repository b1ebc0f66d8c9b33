#pragma once

// What the driver said of a failed call, and what a failure means for the link.

#include <QString>
#include <QStringView>

#include <sql.h>

namespace arv::db::detalhe {

constexpr int kNoNaoPronto = 1047; // a cluster node not ready for statements

struct Diagnostico {
    QString mensagem;
    QString estado;
    int nativo = 0;
};

// The driver's records of the handle's last failure: the first one's state and
// number, every one's text.
Diagnostico diagnostico(SQLSMALLINT tipo, SQLHANDLE h);

// The link to the server is gone: it broke, the server or a proxy in front of
// it dropped it, or its answer never came. Told by the state, the number or the
// driver's words, which differ straight to a server and through a proxy.
bool ligacaoPerdida(QStringView estado, int nativo, QStringView mensagem);
bool ligacaoPerdida(const Diagnostico &d);

// After these the statements a connection keeps prepared no longer stand for
// what the server holds: the link is gone or timed out, the server does not know
// a statement, the cluster node refused it, or the server rolled the transaction
// back (a deadlock, a certification failure, a lock wait given up). They are
// dropped, and each is prepared again when it is next used.
bool derrubaSentencas(const Diagnostico &d);

} // namespace arv::db::detalhe
