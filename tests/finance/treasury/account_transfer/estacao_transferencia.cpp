// One workstation of the account transfer's concurrency test: started by
// tst_transferencia_dados with the test's installation folder in ARVENTIS_HOME, it
// transfers between bank account "BB 1" and internal account "CAIXA A" again and
// again, 30,00 out of the bank and 10,00 back in turn, on 10/06/2024 and back-dated
// to 08/06/2024, and prints one line per transfer.
//
//   estacao_transferencia <vezes>
#include "finance/treasury/account_transfer/transferencia_dados.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <exception>

using namespace arv::tesouraria::transferencia;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 2)
        return 2;
    const LadoTransferencia banco{TipoConta::Bancaria, QStringLiteral("BB 1")};
    const LadoTransferencia caixa{TipoConta::Interna, QStringLiteral("CAIXA A")};
    try {
        for (int i = 0, n = a.at(1).toInt(); i < n; ++i) {
            Transferencia t;
            const bool saque = i % 2 == 0;
            t.tipoTransferencia = saque ? QStringLiteral("SAQUE C.CORRENTE") : QStringLiteral("DEPOSITO CAIXA");
            t.emitente = saque ? banco : caixa;
            t.destinatario = saque ? caixa : banco;
            t.operacao = QString::fromUtf16(kDinheiro);
            t.valor = arv::texto::Dinheiro::deReais(saque ? 30 : 10);
            t.data = i % 3 == 0 ? QDate(2024, 6, 8) : QDate(2024, 6, 10);
            t.emissao = QDate(2024, 6, 10);
            const ResultadoTransferencia r = gravarTransferencia(t);
            std::printf("%s %d\n", r.gravada() ? "OK" : "RECUSADO", r.numero);
            std::fflush(stdout);
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
