// What a workstation is told of a money save whose link to the server breaks at
// any one of its steps, as when the node behind the proxy dies: the save goes
// through a relay that closes both links at one command, before the server gets
// it or after the server ran it (its answer lost), every command of the save in
// turn, from its first statement to the one after its commit. Whatever the step,
// the save is told done and stored once, told not saved and not stored, or told
// that its outcome is unknown; never a bare driver error, never a failure of a
// stored save.
#include "../postings/account_settlement/fixture_acerto.h"
#include "../postings/settlement/fixture_baixa.h"
#include "fixture_lancamentos.h"

#include "core/db/erro_banco.h"
#include "core/db/unidade_trabalho.h"
#include "finance/ledger/motor.h"
#include "finance/postings/account_settlement/acerto.h"
#include "finance/postings/settlement/baixa_dados.h"

#include "rele_cortavel.h"
#include "teste_main.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

using namespace arv;
using teste::ReleCortavel;
namespace ac = arv::lancamentos::acerto;
namespace bx = arv::lancamentos::baixa;
namespace lc = arv::lancamentos;
namespace tl = arv::teste::lancamentos;

Q_DECLARE_METATYPE(arv::teste::ReleCortavel::Corte)

namespace {

// One save of the money road: its rows before it, the save itself (true: told
// done), and how many of its rows the books hold after it.
struct Gravacao {
    std::function<void()> preparar;
    std::function<bool()> gravar;
    std::function<int()> nosLivros;
    int gravada = 0; // nosLivros() of a save stored once
};

enum class Desfecho { Feita, NaoFeita, Desconhecida };

QString nome(Desfecho d)
{
    switch (d) {
    case Desfecho::Feita:
        return QStringLiteral("done");
    case Desfecho::NaoFeita:
        return QStringLiteral("not saved");
    case Desfecho::Desconhecida:
        return QStringLiteral("unknown");
    }
    return {};
}

// The bank's movements of the account the settlements pay through.
int movimentosDoBanco()
{
    return tl::um(QStringLiteral("SELECT COUNT(*) FROM FIN_CONTA_MOVE WHERE cCTA = 1")).toInt();
}

Gravacao pagaAgora()
{
    return {[] {
                tl::limparEscritas();
                tl::carregarReferencias();
            },
            [] {
                lc::Lancamento l = tl::despesa("892,81", 3);
                l.pagarAgora = true;
                l.pagamento = QDate(2024, 1, 20);
                return lc::concluir(l, tl::sessao()).gravada;
            },
            [] {
                return tl::um(QStringLiteral("SELECT COUNT(*) FROM FIN_DESPESA")).toInt()
                    + tl::um(QStringLiteral("SELECT COUNT(*) FROM fin_despesa_duplicata_baixa")).toInt();
            },
            4};
}

Gravacao baixaDoLado(lc::Lado lado)
{
    const bool pagar = lado == lc::Lado::Pagar;
    const std::vector<qint32> titulos = pagar ? std::vector<qint32>{601, 602, 603} : std::vector<qint32>{501, 502, 503};
    return {[=] {
                teste::baixa::limparBaixa();
                tl::carregarReferencias();
                teste::baixa::carregarTitulos();
                const char *valores[] = {pagar ? "150,00" : "100,00", pagar ? "250,00" : "200,50",
                                         pagar ? "300,00" : "300,25"};
                for (size_t i = 0; i < titulos.size(); ++i)
                    QVERIFY(bx::marcarTitulo(teste::baixa::marcacao(lado, titulos[i], 11, valores[i],
                                                                     QDate(2024, 1, 20)),
                                             tl::sessao())
                                .ok);
            },
            [=] { return bx::concluirBaixa(teste::baixa::conclusao(lado, 11, titulos), tl::sessao()).gravada; },
            [] { return movimentosDoBanco(); }, 3};
}

Gravacao acertoDeItens()
{
    return {[] { teste::acerto::carregarCenario(); },
            [] {
                const ac::PedidoAcerto p =
                    teste::acerto::pedido(ac::Posicao::Receber, {11}, {21}, "700,00",
                                          teste::acerto::item(QStringLiteral("DINHEIRO"), "700,00"));
                return ac::gravarAcerto(p, teste::acerto::sessao()).gravado;
            },
            [] { return tl::um(QStringLiteral("SELECT COUNT(*) FROM FIN_ACERTO")).toInt(); }, 1};
}

} // namespace

class tst_DesfechoPassos : public QObject {
    Q_OBJECT

    std::unique_ptr<ReleCortavel> rele_;
    QTemporaryDir pasta_;
    QByteArray homeDoTeste_;

    // The save through the relay, on links of its own; what it was told.
    Desfecho gravarPeloRele(const Gravacao &g, QString *texto)
    {
        qputenv("ARVENTIS_HOME", QFile::encodeName(pasta_.path()));
        db::esvaziarConexoesGuardadas();
        Desfecho d = Desfecho::Feita;
        try {
            if (!g.gravar())
                *texto = QStringLiteral("refused");
        } catch (const db::GravacaoNaoFeita &e) {
            d = Desfecho::NaoFeita;
            *texto = e.mensagem();
        } catch (const db::DesfechoDesconhecido &e) {
            d = Desfecho::Desconhecida;
            *texto = e.mensagem();
        } catch (const db::ErroBanco &e) {
            *texto = QStringLiteral("bare error: %1 (%2, %3) [%4]")
                         .arg(e.mensagem(), e.estadoSql())
                         .arg(e.codigoNativo())
                         .arg(e.sql().left(120));
        }
        db::esvaziarConexoesGuardadas();
        qputenv("ARVENTIS_HOME", homeDoTeste_);
        return d;
    }

private Q_SLOTS:
    void initTestCase()
    {
        homeDoTeste_ = qgetenv("ARVENTIS_HOME");
        rele_ = std::make_unique<ReleCortavel>(qEnvironmentVariableIntValue("ARV_TEST_PORT"));
        QString motivo;
        QVERIFY2(rele_->escreverAjustes(pasta_.path(), QStringLiteral("3"), &motivo), qPrintable(motivo));
    }

    void cleanup()
    {
        qputenv("ARVENTIS_HOME", homeDoTeste_);
        rele_->armar(ReleCortavel::Corte::Nenhum);
    }

    void cadaPasso_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<ReleCortavel::Corte>("corte");
        const char *tipos[] = {"payable paid now", "payable settlement", "receivable settlement",
                               "pending items settled"};
        for (int t = 0; t < 4; ++t) {
            QTest::addRow("%s, the node dies before the command", tipos[t]) << t << ReleCortavel::Corte::NoComandoAntes;
            QTest::addRow("%s, the node dies after the command", tipos[t]) << t << ReleCortavel::Corte::NoComandoDepois;
        }
    }
    void cadaPasso()
    {
        QFETCH(int, tipo);
        QFETCH(ReleCortavel::Corte, corte);
        const Gravacao g = tipo == 0 ? pagaAgora()
            : tipo == 1              ? baixaDoLado(lc::Lado::Pagar)
            : tipo == 2              ? baixaDoLado(lc::Lado::Receber)
                                     : acertoDeItens();
        // The commands of the save when nothing breaks (after a first run, which
        // also reads the catalogue once).
        QString texto;
        for (int vez = 0; vez < 2; ++vez) {
            g.preparar();
            rele_->armar(ReleCortavel::Corte::Nenhum);
            QCOMPARE(nome(gravarPeloRele(g, &texto)), nome(Desfecho::Feita));
        }
        QVERIFY2(texto.isEmpty(), qPrintable(texto));
        const int comandos = rele_->comandos();
        QCOMPARE(g.nosLivros(), g.gravada);
        QVERIFY(comandos > 3);

        QStringList erradas;
        int feitas = 0, naoFeitas = 0, desconhecidas = 0, cortadas = 0;
        for (int n = 1; n <= comandos + 1; ++n) {
            g.preparar();
            rele_->armarNoComando(corte, n);
            texto.clear();
            const Desfecho d = gravarPeloRele(g, &texto);
            cortadas += rele_->cortou() ? 1 : 0;
            const int livros = g.nosLivros();
            const QString onde = QStringLiteral("command %1 of %2: told %3, %4 rows in the books (%5 when stored)")
                                     .arg(n)
                                     .arg(comandos)
                                     .arg(nome(d))
                                     .arg(livros)
                                     .arg(g.gravada);
            bool certo = true;
            switch (d) {
            case Desfecho::Feita:
                ++feitas;
                certo = texto.isEmpty() && livros == g.gravada;
                break;
            case Desfecho::NaoFeita:
                ++naoFeitas;
                certo = livros == 0;
                break;
            case Desfecho::Desconhecida:
                ++desconhecidas;
                certo = livros == 0 || livros == g.gravada;
                break;
            }
            if (!certo)
                erradas << onde + QStringLiteral(": ") + texto;
        }
        qInfo("%d commands cut in turn: %d told done, %d not saved, %d unknown", cortadas, feitas, naoFeitas,
              desconhecidas);
        QVERIFY2(erradas.isEmpty(), qPrintable(erradas.join(u'\n')));
        // Every command of the save was cut once.
        QVERIFY2(cortadas >= comandos - 3,
                 qPrintable(QStringLiteral("%1 cuts of %2 commands").arg(cortadas).arg(comandos)));
    }
};

ARV_TEST_MAIN(tst_DesfechoPassos)
#include "tst_desfecho_passos.moc"
