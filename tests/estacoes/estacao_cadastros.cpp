// A workstation of the concurrency tests: a process of its own with its own
// connections, started several times at once by tst_estacoes_simultaneas. It waits for
// the start signal (the file named by ARV_PARTIDA), does its saves and tells on
// standard output what each one got, and on standard error how many units of
// work it had to run again after a lock conflict; a failure ends it with exit
// code 1.
//
//   numero PALAVRA TABELA COLUNA N   N saves that each take a number and write its row
//   acerto N                         N settlement-register entries
//   nomes PREFIXO N                  internal cash accounts PREFIXO1..PREFIXON
//   sessao CUS COMPUTADOR            one sign-in: the single-session check and the opening
#include "core/db/conexao.h"
#include "core/db/consulta.h"
#include "core/db/unidade_trabalho.h"
#include "core/records/chaves.h"
#include "core/records/log_acesso.h"
#include "finance/registrations/operations/contas_internas.h"
#include "finance/registrations/settlement_parties/cadastro_acerto.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cstdio>
#include <exception>

using namespace arv;

namespace {

void esperarPartida()
{
    const QString sinal = qEnvironmentVariable("ARV_PARTIDA");
    QElapsedTimer t;
    t.start();
    while (!sinal.isEmpty() && !QFile::exists(sinal) && t.elapsed() < 60000)
        QThread::msleep(5);
}

void dizer(const QString &linha)
{
    std::printf("%s\n", qPrintable(linha));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 2)
        return 2;
    try {
        // Connected before the start, as a workstation already signed in.
        { db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS")); }
        esperarPartida();
        const QString modo = a.at(1);
        if (modo == u"numero" && a.size() == 6) {
            const QString tabela = db::exigirIdentificador(a.at(3));
            const QString coluna = db::exigirIdentificador(a.at(4));
            for (int i = 0, n = a.at(5).toInt(); i < n; ++i) {
                const qint32 numero = db::emTransacao(QStringLiteral("ARVENTIS"), [&](db::Conexao &c) {
                    const qint32 k = db::GERAR_NUMERO(c, a.at(2));
                    c.executar(QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") + coluna
                                   + QStringLiteral(") VALUES (?)"),
                               {k});
                    return k;
                });
                dizer(QString::number(numero));
            }
        } else if (modo == u"acerto" && a.size() == 3) {
            for (int i = 0, n = a.at(2).toInt(); i < n; ++i) {
                cadastros::EntradaAcerto e;
                e.razaoSocial = QStringLiteral("PARTE %1").arg(i);
                dizer(QString::number(cadastros::GRAVAR_FIN_AF_CADACERTO(e)));
            }
        } else if (modo == u"nomes" && a.size() == 4) {
            for (int i = 1, n = a.at(3).toInt(); i <= n; ++i) {
                cadastros::ContaInterna conta;
                conta.nome = a.at(2) + QString::number(i);
                conta.tipoMoeda = QStringLiteral("REAL");
                conta.nrCaixa = QStringLiteral("1");
                const db::ComAviso<qint32> r = cadastros::incluirContaInterna(conta, 7, QDate(2026, 3, 9));
                dizer(r.aviso ? QStringLiteral("RECUSADO ") + conta.nome : QStringLiteral("GRAVADO ") + conta.nome);
            }
        } else if (modo == u"sessao" && a.size() == 4) {
            const qint32 cus = a.at(2).toInt();
            const db::Verificacao v = db::CONSISTIR_SESSAO_UNICA(QStringLiteral("ARVENTIS"), cus, a.at(3), 3);
            if (!v) {
                dizer(QStringLiteral("RECUSADA NA VERIFICACAO"));
                return 0;
            }
            const db::ComAviso<qint32> r = db::ABRIR_LOG_ACESSO(cus, 3, a.at(3));
            dizer(r.aviso ? QStringLiteral("RECUSADA NA ABERTURA") : QStringLiteral("ABERTA ") + QString::number(r.valor));
        } else {
            return 2;
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::fprintf(stderr, "REPETICOES %d\n", db::vezesRepetidasPorConflito());
    return 0;
}
