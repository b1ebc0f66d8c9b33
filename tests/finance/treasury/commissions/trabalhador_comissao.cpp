// One workstation of the commission concurrency tests, started by
// tst_comissao_dados with the test's installation folder in ARVENTIS_HOME. Either
// it waits for the common start, pays commissions 1 and 2 in cash and prints what
// it got, or it plays the module that changes a commission's total: it changes it
// inside a transaction, says so, keeps the row locked a while and commits.
//
//   trabalhador_comissao <workstation> <start, ms since the epoch>
//   prints "<NR_DESPESA>|<refusal text>"
//   trabalhador_comissao alterar <ID_COMISSAO> <vTotComissao> <ms held>
//   prints "TRAVADA" once the row is changed and locked
#include "core/db/conexao.h"
#include "core/db/sessao.h"
#include "core/db/unidade_trabalho.h"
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
    if (a.at(1) == u"alterar") {
        if (a.size() < 5)
            return 2;
        try {
            db::executarEmTransacao(QStringLiteral("ARVENTIS"), [&](db::Conexao &c) {
                c.executar(QStringLiteral("UPDATE FIN_COMISSAO SET vTotComissao = ? WHERE ID_COMISSAO = ?"),
                           {a.at(3), a.at(2).toInt()});
                std::printf("TRAVADA\n");
                std::fflush(stdout);
                QThread::msleep(a.at(4).toULong());
            });
            return 0;
        } catch (const std::exception &e) {
            std::fprintf(stderr, "erro: %s\n", e.what());
            return 1;
        }
    }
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
