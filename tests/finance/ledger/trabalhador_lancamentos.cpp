// One workstation for the concurrency and fault tests: started by tst_concorrencia
// with the test's installation folder in ARVENTIS_HOME, it concludes payables paid
// now and pays batches of the shared open bills, and prints what it did.
//
//   trabalhador_lancamentos misto <id> <rodadas> <duplicatas separadas por virgula>
//     (each round: a posting and a batch of two shared bills; then each shared bill alone)
//   trabalhador_lancamentos sem-fim <id>
//   trabalhador_lancamentos dobrado <id> <duplicata>
//     (a batch naming the bill twice, then a batch naming it once)
#include "core/db/erro_banco.h"
#include "core/db/sessao.h"
#include "exemplos_lancamentos.h"
#include "core/db/unidade_trabalho.h"
#include "finance/ledger/motor.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <random>

using namespace arv;
using namespace arv::lancamentos;
using texto::Dinheiro;

namespace {

db::Sessao sessao(int id)
{
    db::Sessao s = teste::lancamentos::sessao();
    s.CUS = 100 + id;
    return s;
}

// A payable of `centavos` in `parcelas` instalments, paid now.
Lancamento despesaPagaAgora(int id, qint64 centavos, int parcelas)
{
    Lancamento l = teste::lancamentos::despesa("0,01", parcelas);
    l.CRS = 200 + id;
    l.razaoSocial = QStringLiteral("TRABALHADOR %1").arg(id);
    l.valor = Dinheiro::deCentavos(centavos);
    l.documento = QStringLiteral("CONC");
    l.pagarAgora = true;
    l.pagamento = QDate(2024, 1, 20);
    return l;
}

Lancamento lote(const std::vector<qint32> &duplicatas)
{
    Lancamento l;
    l.natureza = Natureza::Despesa;
    l.PRC = processo::LoteBoletos;
    l.PSE = etapa::VariosBoletos;
    l.razaoSocialLote = QStringLiteral("Varios Boletos");
    l.cCTA = 1;
    l.OPFI = 3;
    for (qint32 d : duplicatas)
        l.lote.push_back({d, QDate(2024, 2, 9), QDate(2024, 2, 9), Dinheiro::deReais(100), false});
    return l;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 3)
        return 2;
    const int id = a.at(2).toInt();
    std::mt19937 sorte(static_cast<unsigned>(id * 7919 + 17));

    try {
        if (a.at(1) == u"sem-fim") {
            // Conclusions one after another until the process is killed.
            for (qint64 n = 0;; ++n) {
                const Conclusao r = concluir(despesaPagaAgora(id, 60000 + (n % 997), 6), sessao(id));
                std::printf("%s %d\n", r.gravada ? "OK" : "RECUSADO", r.numero);
                std::fflush(stdout);
            }
        }
        if (a.at(1) == u"dobrado" && a.size() >= 4) {
            const qint32 d = a.at(3).toInt();
            const Conclusao dobrado = concluir(lote({d, d}), sessao(id));
            const Conclusao simples = concluir(lote({d}), sessao(id));
            std::printf("DOBRADO %d SIMPLES %d\n", dobrado.gravada ? static_cast<int>(dobrado.titulos.size()) : 0,
                        simples.gravada ? static_cast<int>(simples.titulos.size()) : 0);
            return 0;
        }
        if (a.at(1) == u"misto" && a.size() >= 5) {
            const int rodadas = a.at(3).toInt();
            std::vector<qint32> abertas;
            for (const QString &d : a.at(4).split(u',', Qt::SkipEmptyParts))
                abertas.push_back(d.toInt());
            int concluidas = 0, pagas = 0, recusadas = 0;
            for (int i = 0; i < rodadas; ++i) {
                std::uniform_int_distribution<qint64> valor(10000, 999999);
                const Conclusao c = concluir(despesaPagaAgora(id, valor(sorte), 3), sessao(id));
                concluidas += c.gravada ? 1 : 0;

                // Two open bills of the shared list, in an order of this workstation's own.
                std::vector<qint32> escolha = abertas;
                std::shuffle(escolha.begin(), escolha.end(), sorte);
                escolha.resize(std::min<size_t>(2, escolha.size()));
                const Conclusao b = concluir(lote(escolha), sessao(id));
                if (b.gravada)
                    pagas += static_cast<int>(b.titulos.size());
                else
                    ++recusadas;
            }
            // Last, every bill alone: whatever the pairs left open, one workstation pays it.
            std::vector<qint32> sozinhas = abertas;
            std::shuffle(sozinhas.begin(), sozinhas.end(), sorte);
            for (qint32 d : sozinhas) {
                const Conclusao b = concluir(lote({d}), sessao(id));
                if (b.gravada)
                    pagas += static_cast<int>(b.titulos.size());
                else
                    ++recusadas;
            }
            std::printf("CONCLUIDAS %d PAGAS %d RECUSADAS %d\n", concluidas, pagas, recusadas);
            std::fprintf(stderr, "REPETICOES %d\n", db::vezesRepetidasPorConflito());
            return 0;
        }
    } catch (const db::ErroBanco &e) {
        std::fprintf(stderr, "erro: %s (%s, %d)\n", e.what(), qPrintable(e.estadoSql()), e.codigoNativo());
        return 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "erro: %s\n", e.what());
        return 1;
    }
    return 2;
}
