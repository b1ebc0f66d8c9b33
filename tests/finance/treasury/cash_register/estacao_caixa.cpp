// One workstation of the cash register's concurrency test: started by
// tst_caixa_concorrencia with the test's installation folder in ARVENTIS_HOME, it
// waits for the common start, opens a cash session and prints what it got.
//
//   estacao_caixa <cCTA> <IDcaixa> <NR_CXA> <CUS> <start, ms since the epoch>
//   prints "<NR_OPCX>|<refusal text>"
#include "core/db/sessao.h"
#include "finance/treasury/cash_register/caixa_interno_dados.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>
#include <QThread>

#include <cstdio>

using namespace arv;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 6)
        return 2;
    tesouraria::PedidoAbertura p;
    p.cCTA = a.at(1).toInt();
    p.IDcaixa = a.at(2).toInt();
    p.NR_CXA = a.at(3);
    db::Sessao s;
    s.CUS = a.at(4).toInt();
    s.cRSS = 1;
    s.data = QDate(2024, 6, 10);
    const qint64 espera = a.at(5).toLongLong() - QDateTime::currentMSecsSinceEpoch();
    if (espera > 0)
        QThread::msleep(static_cast<unsigned long>(espera));
    try {
        const db::ComAviso<qint32> r = tesouraria::abrirCaixa(p, s);
        std::printf("%d|%s\n", r.valor, r.aviso ? r.aviso->texto.toUtf8().constData() : "");
        return 0;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "erro: %s\n", e.what());
        return 1;
    }
}
