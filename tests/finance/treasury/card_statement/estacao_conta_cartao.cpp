// One workstation of the card statement's concurrency test: started by
// tst_conta_cartao_dados with the test's installation folder in ARVENTIS_HOME, it pays
// the pending bill named on its command line with card "VISA EMPRESA" on 10/05/2021
// (an instalment bill in one instalment) and prints OK or RECUSADO.
//
//   estacao_conta_cartao <bill number>
#include "core/db/sessao.h"
#include "finance/treasury/card_statement/conta_cartao_dados.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <exception>

using namespace arv::tesouraria::contacartao;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 2)
        return 2;
    try {
        PagamentoCartao p;
        p.cartao = QStringLiteral("VISA EMPRESA");
        p.NR_DUPLICATA = a.at(1).toInt();
        p.pagamento = QDate(2021, 5, 10);
        p.parcelas = 1;
        p.moedaPadrao = QStringLiteral("REAL");
        arv::db::Sessao s;
        s.data = QDate(2021, 5, 3);
        const ResultadoPagamento r = gravarPagamento(p, s);
        std::printf("%s\n", r.gravado() ? "OK" : "RECUSADO");
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
