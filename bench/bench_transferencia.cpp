// The account transfer's posting over a bank account with 1,100 daily balances,
// back-dated three years, against the bare statement it stands on:
// - transferenciaRetroativa: one whole confirmation (the number, whose counter row
//   keeps transfers one at a time, the transfer, the bank's name, the safe's balance
//   row locked, the bank movement, every daily balance from that day on, the safe's
//   movement and balance), in one transaction;
// - transferenciaBruta: the same rows by the fewest statements on one raw ODBC
//   connection, in one transaction: the token, the number (the counter row's
//   presence read on a second connection outside the transaction, the counter row
//   locked, then the transfers' greatest key read on the second connection, as the
//   number is one above it, and the counter moved on), the transfer, the bank's
//   name, the safe's lock, the bank movement, the day's row looked up and every
//   daily balance from it on, the safe's movement and balance, the commit that
//   checks the token.
//
// It creates its own databases on the suite's test server:
//   scripts/db start test
//   build/bench/bench_transferencia
#include "core/db/memoria.h"
#include "banco_teste.h"
#include "core/db/conexao.h"
#include "core/text/datas.h"
#include "finance/treasury/account_transfer/transferencia_dados.h"

#include "contagem.h"
#include "escrita_bruta.h"
#include "razao.h"

#include <QApplication>
#include <QStringList>
#include <QSysInfo>
#include <QUuid>

#include <algorithm>
#include <string>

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

void transferenciaBruta(benchmark::State &state)
{
    teste::BancoTeste &banco = teste::BancoTeste::atual();
    static EscritaBruta b(banco.textoConexao(banco.nomeBanco(QStringLiteral("arventis"))));
    static EscritaBruta fora(banco.textoConexao(banco.nomeBanco(QStringLiteral("arventis"))), true);
    const std::string estacao = QSysInfo::machineHostName().left(64).toStdString();
    const std::string emissao = texto::FORMATAR_DATA(kUltimoDia).toStdString();
    const std::string data = texto::FORMATAR_DATA(kRetroativo).toStdString();
    const std::string diaNumero = kRetroativo.toString(u"yyyyMMdd").toStdString();
    const std::string banco1 = "BB 1", cofre = "COFRE";
    const std::string historico = "TRANSF/CC EMITENTE BB 1 DEST..COFRE";
    const ContandoLaco contagem(state, "transferenciaBruta", 1, "transfer");
    for (auto _ : state) {
        const std::string ficha = QUuid::createUuid().toString(QUuid::Id128).toStdString();
        b.rodar("INSERT INTO ARV_GRAVACAO (FICHA, ESTACAO) VALUES (?, ?)", {ficha, estacao});
        fora.rodar("SELECT 1 FROM ARVENTIS_NUMERADOR WHERE PALAVRA = 'TRANSF'");
        const std::vector<std::string> ultimo =
            b.rodar("SELECT ULTIMO FROM ARVENTIS_NUMERADOR WHERE PALAVRA = 'TRANSF' FOR UPDATE");
        const std::vector<std::string> maior = fora.rodar("SELECT MAX(NR_TRANSF) FROM TRANSFCC");
        if (ultimo.empty()) {
            state.SkipWithError("the raw transfer found no number");
            break;
        }
        const std::string numero =
            std::to_string(std::max(std::stoll(ultimo[0]), maior.empty() ? 0 : std::stoll(maior[0])) + 1);
        b.rodar("UPDATE ARVENTIS_NUMERADOR SET ULTIMO = ? WHERE PALAVRA = 'TRANSF'", {numero});
        b.rodar("INSERT INTO TRANSFCC (NR_TRANSF, TIPO_TRANSFERENCIA, CONTA_EMITENTE, CONTA_DESTINATARIO, "
                "DATA_EMISSAO, DATA_VENCIMENTO, OPERACAO, DATA_PAGO, VALOR_SAQUE, NR_CHEQUE, SIT_CHEQUE, SIT_REG) "
                "VALUES (?, 'SAQUE C.CORRENTE', ?, ?, ?, ?, 'DINHEIRO', ?, '1.00', NULL, 'C', 'F')",
                {numero, banco1, cofre, emissao, data, data});
        b.rodar("SELECT FANTASIA_BANCO FROM CTABANCARIA WHERE CONTA_CORRENTE = ?", {banco1});
        const std::vector<std::string> saldo = b.rodar(
            "SELECT NR_SALDOCAIXA FROM SaldoCaixa WHERE conta_interna = ? AND SIT_REG = 'A' "
            "ORDER BY NR_SALDOCAIXA LIMIT 1 FOR UPDATE",
            {cofre});
        if (saldo.empty()) {
            state.SkipWithError("the raw transfer found no balance");
            break;
        }
        b.rodar("INSERT INTO CTACORRENTE (NR_TRANSF, RAZAO_SOCIAL, CONTA_CORRENTE, DATA_MOVIMENTO, VALOR_SAQUE, "
                "VALOR_DEPOSITO, NR_CHEQUE) VALUES (?, ?, ?, ?, '1.00', NULL, NULL)",
                {numero, historico, banco1, data});
        if (b.rodar("SELECT 1 FROM SaldoAtual WHERE CONTA_CORRENTE = ? AND DATA_MOVIMENTO = ? FOR UPDATE",
                    {banco1, data})
                .empty()) {
            state.SkipWithError("the raw transfer found no daily balance");
            break;
        }
        b.rodar("UPDATE SaldoAtual SET SALDO_ATUAL = SALDO_ATUAL + '-1.00' WHERE CONTA_CORRENTE = ? AND "
                    + kDiaNumero.toStdString() + " >= ?",
                {banco1, diaNumero});
        b.rodar("INSERT INTO CTACAIXA (CONTA_INTERNA, DATA_MOVIMENTO, RAZAO_SOCIAL, TIPO_RAZAO, ESPECIE_RAZAO, "
                "VALOR_SAQUE, VALOR_DEPOSITO, OPERACAO_FINANCEIRA, SIT_REG) VALUES "
                "(?, ?, 'TRANSFERENCIABB 1PARACOFRE', 'BANCO', 'BANCO', NULL, '1.00', 'DINHEIRO', 'E')",
                {cofre, data});
        b.rodar("UPDATE SaldoCaixa SET SaldoAtual = SaldoAtual + '1.00', Dinheiro = Dinheiro + '1.00' "
                "WHERE NR_SALDOCAIXA = ?",
                {saldo[0]});
        b.rodar("CALL ARV_CONCLUIR_GRAVACAO(?)", {ficha});
    }
    if (!b.ok || !fora.ok)
        state.SkipWithError("a raw statement failed");
}

} // namespace

BENCHMARK(transferenciaRetroativa)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(transferenciaBruta)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

int main(int argc, char **argv)
{
    // Freed memory kept as the program keeps it.
    arv::db::manterMemoriaLiberada();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    arv::teste::BancoTeste banco;
    semear();
    benchmark::Initialize(&argc, argv);
    ReporterRazao reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.razao("transferenciaRetroativa", "transferenciaBruta");
    ContagemServidor::imprimir();
    benchmark::Shutdown();
    return 0;
}
