// One workstation of the commission concurrency test: started by
// tst_comissao_dados with the test's installation folder in ARVENTIS_HOME, it waits
// for the common start, pays commissions 1 and 2 in cash and prints what it got.
//
//   trabalhador_comissao <workstation> <start, ms since the epoch>
//   prints "<NR_DESPESA>|<refusal text>"
#include "core/db/sessao.h"
#include "finance/treasury/commissions/comissao_dados.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>
#include <QThread>

#include <cstdio>

using namespace arv;
using namespace arv::tesouraria::comissao;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 3)
        return 2;
    db::Sessao s;
    s.CUS = 1;
    s.cRSS = 1;
    s.cCUARV = a.at(1).toInt();
    s.data = QDate(2024, 6, 10);
    PedidoPagamento p;
    p.tipoLista = QStringLiteral("COMISSAO");
    p.razaoSocial = QStringLiteral("ANA VENDEDORA");
    p.tipoRS = p.especie = QStringLiteral("FUNCIONARIO");
    p.CRS = 71;
    p.emissao = p.vencimento = p.pagamento = s.data;
    p.valor = p.pago = *Dinheiro::doBrasil(u"199,50");
    p.tipoOpfi = QStringLiteral("A VISTA");
    p.formaOpfi = QStringLiteral("ATRASADO");
    p.operacaoFinanceira = p.meio = QStringLiteral("DINHEIRO");
    p.pagarAgora = true;
    p.baixaAutomatica = QStringLiteral("S");
    p.conta = QStringLiteral("CAIXA 01");
    p.moedaPadrao = QStringLiteral("REAL");
    p.comissoes = {1, 2};
    const qint64 espera = a.at(2).toLongLong() - QDateTime::currentMSecsSinceEpoch();
    if (espera > 0)
        QThread::msleep(static_cast<unsigned long>(espera));
    try {
        const ResultadoPagamento r = gravarPagamento(p, s);
        std::printf("%d|%s\n", r.aviso ? 0 : r.NR_DESPESA, r.aviso ? r.aviso->texto.toUtf8().constData() : "");
        return 0;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "erro: %s\n", e.what());
        return 1;
    }
}
