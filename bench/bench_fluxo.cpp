// The cash-flow dashboard's figures for a year against the bare aggregate queries
// they stand on, over 100,000 titles (half invoices, half trade bills, of 10,000
// postings, due over three years, open, paid or with the collections desk) and
// 200,000 account movements:
// - figurasDoAno: the money position of one search (credits and debits of the year,
//   each account's balance on the day, the vaults, the issued cheques and the
//   sixteen list totals), in one snapshot;
// - agregadosBrutos: the same sums as plain aggregates over the status alone.
//
// It creates its own databases on the suite's test server:
//   scripts/db start test
//   build/bench/bench_fluxo
#include "banco_teste.h"
#include "core/db/conexao.h"
#include "finance/treasury/cash_flow/fluxo_caixa_dados.h"

#include "contagem.h"
#include "razao.h"

#include <QApplication>

namespace {

using namespace arv;
using namespace arv::tesouraria::fluxo;

constexpr int kTitulosPorLado = 50000;
constexpr int kPorLancamento = 10;
constexpr int kMovimentos = 200000;
constexpr int kBloco = 1000;
const QDate kDia(2024, 6, 10);

void rodar(const QString &sql)
{
    arv::teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"), sql);
}

QString data(const QDate &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

// Rows in blocks of one statement each.
template <typename F>
void inserir(db::Conexao &c, const QString &cabecalho, int total, F linha)
{
    for (int bloco = 0; bloco < total; bloco += kBloco) {
        QStringList valores;
        for (int i = bloco; i < qMin(total, bloco + kBloco); ++i)
            valores << linha(i);
        c.executar(cabecalho + valores.join(u','));
    }
}

void semear()
{
    rodar(QStringLiteral(
        "INSERT INTO FIN_CONTA (cCTA, NOME_CONTA, IDtCTA, SPS, SIT_REG) VALUES (1, 'BANCO A', 1, 785, 'E'), "
        "(2, 'BANCO B', 1, 785, 'E'), (3, 'POUPANCA', 2, 785, 'E'), (4, 'CAIXA', 4, 785, 'E');"
        "INSERT INTO FIN_CTACXACTRAL_CADCOFRE (NOME_Cofre, SIT_REG) VALUES ('COFRE', 'E');"
        "INSERT INTO FIN_CTACXACTRAL_SALDO (NOME_COFRE, SALDO_ATUAL, SALDO_DINHEIRO) VALUES ('COFRE', 1500.00, 1500.00);"
        "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES (1, 'CLIENTE', 1, 'E');"
        "INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES (1, 'FORNECEDOR', 4, 'E');"));
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const int lancamentos = kTitulosPorLado / kPorLancamento;
    const QDate inicio(2023, 1, 1);
    inserir(c, QStringLiteral("INSERT INTO FIN_RECEITA (NR_RECEITA, IDtRS, cRS, SPS, SIT_REG) VALUES "), lancamentos,
            [](int i) { return QStringLiteral("(%1, 1, 1, 790, 'E')").arg(i + 1); });
    inserir(c, QStringLiteral("INSERT INTO FIN_DESPESA (NR_DESPESA, IDtRS, cRS, vDESPESA, DT_VCTO, SPS, SIT_REG) VALUES "),
            lancamentos, [&](int i) {
                return QStringLiteral("(%1, 4, 1, 1000.00, '%2', 730, 'E')").arg(i + 1).arg(data(inicio.addDays(i % 1095)));
            });
    // Statuses: most open, some paid, a few with the collections desk; operations slip, cheque, settlement.
    auto status = [](int i, bool receita) {
        const int r = i % 10;
        if (r < 6)
            return receita ? 790 : 730;
        if (r < 9)
            return receita ? 940 : 943;
        return receita ? 798 : 733;
    };
    const int opfi[] = {3, 3, 6, 1, 12};
    inserir(c,
            QStringLiteral("INSERT INTO FIN_RECEITA_FATURA (NR_FATURA, NR_RECEITA, DT_VCTO, vFATURA, OPFI, SPS, SIT_REG) "
                           "VALUES "),
            kTitulosPorLado, [&](int i) {
                return QStringLiteral("(%1, %2, '%3', %4.%5, %6, %7, 'E')")
                    .arg(i + 1)
                    .arg(i / kPorLancamento + 1)
                    .arg(data(inicio.addDays(i % 1095)))
                    .arg(50 + i % 950)
                    .arg(i % 100, 2, 10, QLatin1Char('0'))
                    .arg(opfi[i % 5])
                    .arg(status(i, true));
            });
    inserir(c,
            QStringLiteral("INSERT INTO FIN_DESPESA_DUPLICATA (NR_DUPLICATA, NR_DESPESA, DT_VCTO, vDUPLICATA, OPFI, SPS, "
                           "SIT_REG) VALUES "),
            kTitulosPorLado, [&](int i) {
                return QStringLiteral("(%1, %2, '%3', %4.%5, %6, %7, 'E')")
                    .arg(i + 1)
                    .arg(i / kPorLancamento + 1)
                    .arg(data(inicio.addDays((i * 7) % 1095)))
                    .arg(40 + i % 900)
                    .arg(i % 100, 2, 10, QLatin1Char('0'))
                    .arg(opfi[(i + 2) % 5])
                    .arg(status(i, false));
            });
    inserir(c, QStringLiteral("INSERT INTO FIN_CONTA_MOVE (cCTA, DT_MOVE, vDEPO, vSAQUE, SIT_REG) VALUES "), kMovimentos,
            [&](int i) {
                const bool deposito = i % 3 != 0;
                const QString valor = QStringLiteral("%1.%2").arg(10 + i % 500).arg(i % 100, 2, 10, QLatin1Char('0'));
                return QStringLiteral("(%1, '%2', %3, %4, 'E')")
                    .arg(1 + i % 4)
                    .arg(data(inicio.addDays(i % 1095)))
                    .arg(deposito ? valor : QStringLiteral("NULL"), deposito ? QStringLiteral("NULL") : valor);
            });
    inserir(c, QStringLiteral("INSERT INTO FIN_CHQ_TALAOCHEQUE (CONTA_CORRENTE, NR_CHQ, DT_VCTO, vSAQUE, SIT_CHQ, SIT_REG) "
                              "VALUES "),
            500, [&](int i) {
                return QStringLiteral("('BANCO A', '%1', '%2', 100.00, '%3', 'E')")
                    .arg(i + 1)
                    .arg(data(inicio.addDays(i * 2)))
                    .arg(i % 2 ? QStringLiteral("A") : QStringLiteral("C"));
            });
    c.executar(QStringLiteral("ANALYZE TABLE FIN_RECEITA_FATURA, FIN_DESPESA_DUPLICATA, FIN_CONTA_MOVE, FIN_RECEITA, "
                              "FIN_DESPESA"));
}

void figurasDoAno(benchmark::State &state)
{
    const PeriodoFluxo ano = PeriodoFluxo::entre(QDate(2024, 1, 1), QDate(2024, 12, 31));
    const ContandoLaco contagem(state, "figurasDoAno", 1, "ano");
    for (auto _ : state) {
        const Posicao p = lerPosicao(ano, kDia);
        if (p.creditos.fatura == texto::Dinheiro())
            state.SkipWithError("no open invoice in the year");
        benchmark::DoNotOptimize(p.fluxo(true, true));
    }
}

void agregadosBrutos(benchmark::State &state)
{
    const db::Parametros ano{QStringLiteral("2024-01-01"), QStringLiteral("2024-12-31")};
    const QString dia = data(kDia);
    const ContandoLaco contagem(state, "agregadosBrutos", 1, "ano");
    for (auto _ : state) {
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        c.consultar(QStringLiteral("SELECT SUM(CASE WHEN SPS <> 798 THEN vFATURA END), "
                                   "SUM(CASE WHEN SPS <> 798 AND OPFI = 6 THEN vFATURA END), "
                                   "SUM(CASE WHEN SPS <> 798 AND OPFI = 1 THEN vFATURA END), "
                                   "SUM(CASE WHEN SPS = 798 THEN vFATURA END) FROM FIN_RECEITA_FATURA "
                                   "WHERE SIT_REG = 'E' AND SPS < 799 AND DT_VCTO BETWEEN ? AND ?"),
                    ano);
        c.consultar(QStringLiteral("SELECT SUM(CASE WHEN SPS <> 733 THEN vDUPLICATA END), "
                                   "SUM(CASE WHEN SPS <> 733 AND OPFI = 1 THEN vDUPLICATA END), "
                                   "SUM(CASE WHEN SPS = 733 THEN vDUPLICATA END) FROM FIN_DESPESA_DUPLICATA "
                                   "WHERE SIT_REG = 'E' AND SPS < 799 AND DT_VCTO BETWEEN ? AND ?"),
                    ano);
        c.consultar(QStringLiteral("SELECT SUM(vSAQUE) FROM FIN_CHQ_TALAOCHEQUE WHERE SIT_REG = 'E' AND SIT_CHQ = 'A' "
                                   "AND DT_VCTO BETWEEN ? AND ?"),
                    ano);
        c.consultar(QStringLiteral("SELECT cCTA, SUM(COALESCE(vDEPO, 0) - COALESCE(vSAQUE, 0)) FROM FIN_CONTA_MOVE "
                                   "WHERE SIT_REG <> 'X' AND DT_MOVE <= ? GROUP BY cCTA"),
                    {dia});
        c.consultar(QStringLiteral("SELECT SUM(SALDO_ATUAL) FROM FIN_CTACXACTRAL_SALDO"));
        // The list totals: one pass over each side's open titles.
        for (const char *t : {"FIN_RECEITA_FATURA", "FIN_DESPESA_DUPLICATA"}) {
            const QString v = QString::fromLatin1(t) == u"FIN_RECEITA_FATURA" ? QStringLiteral("vFATURA")
                                                                              : QStringLiteral("vDUPLICATA");
            c.consultar(QStringLiteral("SELECT SUM(%1), SUM(CASE WHEN DT_VCTO < ? THEN %1 END), "
                                       "SUM(CASE WHEN DT_VCTO = ? THEN %1 END), SUM(CASE WHEN DT_VCTO >= ? THEN %1 END) "
                                       "FROM %2 WHERE SIT_REG = 'E' AND SPS < 799")
                            .arg(v, QString::fromLatin1(t)),
                        {dia, dia, dia});
        }
        c.consultar(QStringLiteral("SELECT SUM(vDESPESA) FROM FIN_DESPESA WHERE SIT_REG = 'E' AND SPS < 799"));
    }
}

} // namespace

BENCHMARK(figurasDoAno)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(agregadosBrutos)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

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
    reporter.razao("figurasDoAno", "agregadosBrutos");
    ContagemServidor::imprimir();
    benchmark::Shutdown();
    return 0;
}
