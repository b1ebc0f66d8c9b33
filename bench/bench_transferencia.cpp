// The account transfer's posting over a bank account with 1,100 daily balances,
// back-dated three years, against the bare statement it stands on:
// - transferenciaRetroativa: one whole confirmation (both accounts locked, the
//   number, the transfer, the bank movement, every daily balance from that day on,
//   the safe's movement and balance), in one transaction;
// - updateBruto: the one UPDATE of those daily balances, alone, in autocommit.
//
// It creates its own databases on the suite's test server:
//   scripts/db start test
//   build/bench/bench_transferencia
#include "banco_teste.h"
#include "core/db/conexao.h"
#include "core/text/datas.h"
#include "finance/treasury/account_transfer/transferencia_dados.h"

#include "contagem.h"
#include "razao.h"

#include <QApplication>
#include <QStringList>

namespace {

using namespace arv;
using namespace arv::tesouraria::transferencia;

constexpr int kDias = 1100;
const QDate kUltimoDia(2024, 6, 10);
// Three years before the last balance, on a day that has its row.
const QDate kRetroativo = kUltimoDia.addYears(-3);

const QString kDiaNumero = QStringLiteral(
    "CONCAT(SUBSTRING(DATA_MOVIMENTO, 7, 4), SUBSTRING(DATA_MOVIMENTO, 4, 2), SUBSTRING(DATA_MOVIMENTO, 1, 2))");

void semear()
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    c.executar(QStringLiteral("INSERT INTO CTABANCARIA (CONTA_CORRENTE, FANTASIA_BANCO) VALUES ('BB 1', 'BANCO')"));
    c.executar(QStringLiteral("INSERT INTO SaldoCaixa (conta_interna, SaldoAtual, Dinheiro, Cheque, SIT_REG) VALUES "
                              "('COFRE', 0, 0, 0, 'A')"));
    QStringList linhas;
    for (int i = 0; i < kDias; ++i)
        linhas << QStringLiteral("('BB 1', '%1', %2.00)")
                      .arg(texto::FORMATAR_DATA(kUltimoDia.addDays(-i)))
                      .arg(100000 + i);
    c.executar(QStringLiteral("INSERT INTO SaldoAtual (CONTA_CORRENTE, DATA_MOVIMENTO, SALDO_ATUAL) VALUES ")
               + linhas.join(u','));
    c.executar(QStringLiteral("ANALYZE TABLE SaldoAtual"));
}

void transferenciaRetroativa(benchmark::State &state)
{
    Transferencia t;
    t.tipoTransferencia = QStringLiteral("SAQUE C.CORRENTE");
    t.emitente = {TipoConta::Bancaria, QStringLiteral("BB 1")};
    t.destinatario = {TipoConta::Interna, QStringLiteral("COFRE")};
    t.operacao = QString::fromUtf16(kDinheiro);
    t.valor = texto::Dinheiro::deReais(1);
    t.data = kRetroativo;
    t.emissao = kUltimoDia;
    const ContandoLaco contagem(state, "transferenciaRetroativa", 1, "transfer");
    for (auto _ : state) {
        if (!gravarTransferencia(t).gravada())
            state.SkipWithError("transfer refused");
    }
}

void updateBruto(benchmark::State &state)
{
    const db::Parametros p{QStringLiteral("-1.00"), QStringLiteral("BB 1"), kRetroativo.toString(u"yyyyMMdd")};
    const QString sql = QStringLiteral("UPDATE SaldoAtual SET SALDO_ATUAL = SALDO_ATUAL + ? WHERE CONTA_CORRENTE = ? "
                                       "AND ") + kDiaNumero + QStringLiteral(" >= ?");
    const ContandoLaco contagem(state, "updateBruto", 1, "update");
    for (auto _ : state) {
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        c.executar(sql, p);
    }
}

} // namespace

BENCHMARK(transferenciaRetroativa)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(updateBruto)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    arv::teste::BancoTeste banco;
    semear();
    benchmark::Initialize(&argc, argv);
    ReporterRazao reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.razao("transferenciaRetroativa", "updateBruto");
    ContagemServidor::imprimir();
    benchmark::Shutdown();
    return 0;
}
