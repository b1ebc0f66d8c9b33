// One workstation of the settlement concurrency test: started by tst_acerto with the
// test's installation folder in ARVENTIS_HOME, it settles the party's pairs of items
// (a credit of 100,00 against a debit of 40,00, received in cash: 60,00, or the amount
// given, what is short of 60,00 staying pending) in an order of its own, and prints
// what each save did.
//
//   trabalhador_acerto <id> <credito:debito,credito:debito,...> [recebido]
#include "fixture_acerto.h"

#include "finance/postings/account_settlement/acerto.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <random>

using namespace arv;
using namespace arv::teste::acerto;
namespace ac = arv::lancamentos::acerto;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 3)
        return 2;
    const int id = a.at(1).toInt();
    const QByteArray recebido = a.size() > 3 ? a.at(3).toUtf8() : QByteArray("60,00");
    QStringList pares = a.at(2).split(u',', Qt::SkipEmptyParts);
    std::mt19937 sorte(static_cast<unsigned>(id * 7919 + 17));
    std::shuffle(pares.begin(), pares.end(), sorte);
    db::Sessao s = sessao();
    s.CUS = 100 + id;
    try {
        for (const QString &par : pares) {
            const QStringList nr = par.split(u':');
            const ac::PedidoAcerto p = pedido(ac::Posicao::Receber, {nr.at(0).toInt()}, {nr.at(1).toInt()}, "60,00",
                                              item(QStringLiteral("DINHEIRO"), recebido.constData()));
            const ac::ResultadoAcerto r = ac::gravarAcerto(p, s);
            if (r.gravado)
                std::printf("GRAVADO %d\n", r.NR_AF);
            else
                std::printf("RECUSADO %s\n", r.aviso ? r.aviso->texto.toUtf8().constData() : "");
            std::fflush(stdout);
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "erro: %s\n", e.what());
        return 1;
    }
    return 0;
}
