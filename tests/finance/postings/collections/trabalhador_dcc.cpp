// One workstation of the collections desk's concurrency tests: started by
// tst_dcc_protesto_acordo with the test's installation folder in ARVENTIS_HOME, it
// protests bill 911 or closes an agreement over bills 931 to 933 once, and prints
// "gravado" or "recusado" with the refusal.
//
//   trabalhador_dcc <protesto|acordo>
#include "core/db/sessao.h"
#include "finance/postings/collections/dcc_acordo.h"
#include "finance/postings/collections/dcc_protesto.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

using namespace arv;
using namespace arv::lancamentos;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 2)
        return 2;
    db::Sessao s;
    s.CUS = 1;
    s.cRSS = 1;
    s.data = QDate(2024, 1, 22);
    try {
        bool gravado = false;
        std::optional<db::Aviso> aviso;
        if (a.at(1) == u"protesto") {
            dcc::Protesto p;
            p.lado = dcc::Lado::Pagar;
            p.passo = dcc::PASSO_PROTESTO_DESPESA;
            p.titulo = 911;
            p.custas = texto::Dinheiro::deReais(10);
            p.prazo = QDate(2024, 2, 15);
            const dcc::ResultadoProtesto r = dcc::protestar(p, s);
            gravado = r.gravado;
            aviso = r.aviso;
        } else {
            dcc::Acordo c;
            c.passo = dcc::PASSO_ACORDO_DESPESA;
            c.IDtRS = 4;
            c.CRS = 210;
            c.tipoRazao = QStringLiteral("FORNECEDOR");
            c.tipoAcordo = QStringLiteral("PARCELAR DIVIDA");
            c.vencimento = QDate(2024, 2, 10);
            c.parcelas = 2;
            c.duplicatas = {931, 932, 933};
            const dcc::ResultadoAcordo r = dcc::fecharAcordo(c, s);
            gravado = r.gravado;
            aviso = r.aviso;
        }
        if (gravado)
            std::printf("gravado\n");
        else
            std::printf("recusado %s\n", aviso ? qPrintable(aviso->texto) : "");
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
