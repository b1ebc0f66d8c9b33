// One workstation of the cluster's mixed load: started by tst_galera with the
// installation folder of the node (or proxy) it works through in ARVENTIS_HOME, it
// runs money operations of four kinds in turn and prints one line per save it was
// told was done, so the test can find each one in the books:
//   L <payable>                 a payable of three instalments, paid now
//   B <bill> [<bill>]           shared open bills paid together
//   A <settlement> <credit>     a shared pair of pending items settled, 60,00 received in cash
//   C <exit>                    1,00 out of the shared vault, to an operator cash or the bank
// A save refused by a rule of the money (a bill or item already closed, a vault
// without money) prints nothing. A save told not saved (its link broke before its
// commit) prints "NAO <kind> <what it tried>", one told its outcome is unknown
// "INCERTA <kind> <what it tried>" (the payable's value in cents, the bills, the
// pair's credit item), both with the message; any other failure "FALHA" with the
// error. After the operations each shared bill is tried alone. Last line: "FIM
// <saves done> <refused> <failed> <not saved> <unknown>"; on stderr the units run
// again after a conflict (REPETICOES), the links replaced (RELIGADAS) and the
// saves whose lost commit answer was found stored (ACHADAS).
//
//   estacao_mista <id> <operations> <bill,bill,...> <credit:debit,credit:debit,...>
#include "fixture_acerto.h"
#include "exemplos_lancamentos.h"

#include "core/db/erro_banco.h"
#include "core/db/unidade_trabalho.h"
#include "finance/ledger/caixa_central_dados.h"
#include "finance/ledger/motor.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <random>

using namespace arv;
using texto::Dinheiro;
namespace ac = arv::lancamentos::acerto;
namespace lc = arv::lancamentos;
namespace ts = arv::tesouraria;

namespace {

db::Sessao sessao(int id)
{
    db::Sessao s = teste::lancamentos::sessao();
    s.CUS = 100 + id;
    s.empresa = QStringLiteral("EMPRESA TESTE");
    return s;
}

lc::Lancamento despesaPagaAgora(int id, qint64 centavos)
{
    lc::Lancamento l = teste::lancamentos::despesa("0,01", 3);
    l.CRS = 200 + id;
    l.razaoSocial = QStringLiteral("ESTACAO %1").arg(id);
    l.valor = Dinheiro::deCentavos(centavos);
    l.documento = QStringLiteral("CONC");
    l.pagarAgora = true;
    l.pagamento = QDate(2024, 1, 20);
    return l;
}

lc::Lancamento lote(const std::vector<qint32> &duplicatas)
{
    lc::Lancamento l;
    l.natureza = lc::Natureza::Despesa;
    l.PRC = lc::processo::LoteBoletos;
    l.PSE = lc::etapa::VariosBoletos;
    l.razaoSocialLote = QStringLiteral("Varios Boletos");
    l.cCTA = 1;
    l.OPFI = 3;
    for (qint32 d : duplicatas)
        l.lote.push_back({d, QDate(2024, 2, 9), QDate(2024, 2, 9), Dinheiro::deReais(100), false});
    return l;
}

ts::RetiradaCofre retirada(int vez)
{
    ts::RetiradaCofre r;
    r.cofre = QStringLiteral("COFRE A");
    r.valor = Dinheiro::deCentavos(100);
    r.data = QDate(2024, 6, 10);
    if (vez % 2 == 0) {
        r.tipo = QString::fromUtf16(ts::kTransferencia);
        r.operacao = QString::fromUtf16(ts::kDinheiro);
        r.contaInterna = QStringLiteral("CAIXA 01");
    } else {
        r.tipo = QString::fromUtf16(ts::kDeposito);
        r.conta = QStringLiteral("BANCO TESTE");
    }
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 5)
        return 2;
    const int id = a.at(1).toInt();
    const int operacoes = a.at(2).toInt();
    std::vector<qint32> abertas;
    for (const QString &d : a.at(3).split(u',', Qt::SkipEmptyParts))
        abertas.push_back(d.toInt());
    QStringList pares = a.at(4).split(u',', Qt::SkipEmptyParts);
    std::mt19937 sorte(static_cast<unsigned>(id * 7919 + 17));
    std::shuffle(pares.begin(), pares.end(), sorte);
    const db::Sessao s = sessao(id);
    db::Sessao caixa = teste::acerto::sessao();
    caixa.CUS = 100 + id;

    int feitas = 0, recusadas = 0, falhas = 0, naoFeitas = 0, incertas = 0;
    qsizetype proximoPar = 0;
    // What the user of a save that broke would have been told.
    const auto contarDesfecho = [&](const db::ErroBanco &e, QChar tipo, const QString &tentados) {
        if (dynamic_cast<const db::GravacaoNaoFeita *>(&e)) {
            ++naoFeitas;
            std::printf("NAO %c%s: %s\n", char(tipo.unicode()), qPrintable(tentados), e.what());
        } else if (dynamic_cast<const db::DesfechoDesconhecido *>(&e)) {
            ++incertas;
            std::printf("INCERTA %c%s: %s\n", char(tipo.unicode()), qPrintable(tentados), e.what());
        } else {
            return false;
        }
        std::fflush(stdout);
        return true;
    };
    for (int i = 0; i < operacoes; ++i) {
        QString linha;
        bool recusada = false;
        QChar tipo;
        QString tentados;
        try {
            switch ((i + id) % 4) {
            case 0: {
                tipo = u'L';
                std::uniform_int_distribution<qint64> valor(10000, 999999);
                const qint64 centavos = valor(sorte);
                tentados = QStringLiteral(" %1").arg(centavos);
                const lc::Conclusao c = lc::concluir(despesaPagaAgora(id, centavos), s);
                recusada = !c.gravada;
                linha = QStringLiteral("L %1").arg(c.numero);
                break;
            }
            case 1: {
                std::vector<qint32> escolha = abertas;
                std::shuffle(escolha.begin(), escolha.end(), sorte);
                escolha.resize(std::min<size_t>(2, escolha.size()));
                tipo = u'B';
                for (qint32 d : escolha)
                    tentados += QStringLiteral(" %1").arg(d);
                const lc::Conclusao b = lc::concluir(lote(escolha), s);
                recusada = !b.gravada;
                linha = QStringLiteral("B");
                for (const lc::TituloConcluido &t : b.titulos)
                    linha += QStringLiteral(" %1").arg(t.numero);
                break;
            }
            case 2: {
                if (pares.isEmpty())
                    continue;
                tipo = u'A';
                const QStringList nr = pares.at(proximoPar++ % pares.size()).split(u':');
                tentados = u' ' + nr.at(0);
                const ac::PedidoAcerto p =
                    teste::acerto::pedido(ac::Posicao::Receber, {nr.at(0).toInt()}, {nr.at(1).toInt()}, "60,00",
                                          teste::acerto::item(QStringLiteral("DINHEIRO"), "60,00"));
                const ac::ResultadoAcerto r = ac::gravarAcerto(p, caixa);
                recusada = !r.gravado;
                linha = QStringLiteral("A %1 %2").arg(r.NR_AF).arg(nr.at(0));
                break;
            }
            default: {
                tipo = u'C';
                const ts::ResultadoCofre r = ts::gravarRetirada(retirada(i / 4), s);
                recusada = !r.gravado();
                linha = QStringLiteral("C %1").arg(r.numero);
                break;
            }
            }
        } catch (const db::ErroBanco &e) {
            if (contarDesfecho(e, tipo, tentados))
                continue;
            ++falhas;
            std::printf("FALHA %d: %s (%s, %d) [%s]\n", i, e.what(), qPrintable(e.estadoSql()), e.codigoNativo(),
                        qPrintable(e.sql().simplified()));
            std::fflush(stdout);
            continue;
        } catch (const std::exception &e) {
            ++falhas;
            std::printf("FALHA %d: %s\n", i, e.what());
            std::fflush(stdout);
            continue;
        }
        if (recusada) {
            ++recusadas;
            continue;
        }
        ++feitas;
        std::printf("%s\n", qPrintable(linha));
        std::fflush(stdout);
    }
    // Last, every shared bill alone: whatever the pairs left open, one workstation pays it.
    std::shuffle(abertas.begin(), abertas.end(), sorte);
    for (qint32 d : abertas) {
        try {
            const lc::Conclusao b = lc::concluir(lote({d}), s);
            if (!b.gravada) {
                ++recusadas;
                continue;
            }
            ++feitas;
            std::printf("B %d\n", d);
        } catch (const db::ErroBanco &e) {
            if (!contarDesfecho(e, u'B', QStringLiteral(" %1").arg(d))) {
                ++falhas;
                std::printf("FALHA %d: %s\n", d, e.what());
            }
        } catch (const std::exception &e) {
            ++falhas;
            std::printf("FALHA %d: %s\n", d, e.what());
        }
        std::fflush(stdout);
    }
    std::printf("FIM %d %d %d %d %d\n", feitas, recusadas, falhas, naoFeitas, incertas);
    std::fprintf(stderr, "REPETICOES %d RELIGADAS %d ACHADAS %d\n", db::vezesRepetidasPorConflito(), db::vezesReligadas(),
                 db::vezesAchadasPelaFicha());
    return 0;
}
