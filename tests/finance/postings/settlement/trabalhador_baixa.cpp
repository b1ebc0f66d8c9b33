// One workstation of the settlement concurrency test: started by tst_baixa with the
// test's installation folder in ARVENTIS_HOME, it marks an overlapping half of the
// shared open bills (700..719) into batches of its own and concludes each batch.
//
//   trabalhador_baixa <id> <rodadas>
#include "core/db/sessao.h"
#include "finance/postings/settlement/baixa_dados.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

using namespace arv;
using namespace arv::lancamentos;
using namespace arv::lancamentos::baixa;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 3)
        return 2;
    const int id = a.at(1).toInt();
    const int rodadas = a.at(2).toInt();
    db::Sessao s;
    s.CUS = 100 + id;
    s.cRSS = 1;
    s.data = QDate(2024, 1, 10);
    const int primeiro = id % 2 ? 700 : 705;
    try {
        for (int r = 0; r < rodadas; ++r) {
            const qint32 lote = id * 100 + r;
            std::vector<qint32> titulos;
            for (int nr = primeiro; nr < primeiro + 15; ++nr) {
                Marcacao m;
                m.lado = Lado::Pagar;
                m.titulo = nr;
                m.lote = lote;
                m.valorPago = texto::Dinheiro::deReais(10);
                m.cMOPAGO = 1;
                m.pagamento = QDate(2024, 1, 25);
                m.OPFI = 3;
                if (marcarTitulo(m, s).ok)
                    titulos.push_back(nr);
            }
            PedidoConclusao p;
            p.lado = Lado::Pagar;
            p.lote = lote;
            p.PSE = 4230;
            p.cCTA = 1;
            p.nomeConta = QStringLiteral("BANCO TESTE");
            p.titulos = titulos;
            const ResultadoConclusao c = concluirBaixa(p, s);
            std::printf("%d: %zu baixadas, %zu ignoradas\n", id, c.baixados.size(), c.ignorados.size());
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%d: %s\n", id, e.what());
        return 1;
    }
    return 0;
}
