// The cash-flow dashboard's figures for a year against the bare aggregate queries
// they stand on, over 100,000 titles (half invoices, half trade bills, of 10,000
// postings, due over three years, open, paid or with the collections desk) and
// 200,000 account movements:
// - figurasDoAno: the money position of one search (credits and debits of the year,
//   each account's balance on the day, the vaults, the issued cheques and the
//   sixteen list totals), in one snapshot;
// - posicaoBruta: the same statements in one snapshot on one raw ODBC connection,
//   each prepared once and kept, their rows fetched and nothing converted.
//
// It creates its own databases on the suite's test server:
//   scripts/db start test
//   build/bench/bench_fluxo
#include "core/db/memoria.h"
#include "banco_teste.h"
#include "core/db/conexao.h"
#include "finance/treasury/cash_flow/fluxo_caixa_dados.h"

#include "contagem.h"
#include "escrita_bruta.h"
#include "razao.h"

#include <QApplication>

namespace {

using namespace arv;
using namespace arv::tesouraria::fluxo;

// Each side gets 50,000 titles over 50,000 / 10 = 5,000 postings, so invoices and trade bills
// together make the 100,000.
constexpr int kTitulosPorLado = 50000;
constexpr int kPorLancamento = 10;
constexpr int kMovimentos = 200000;
// Rows per INSERT statement: the 200,000 movements go to the server in 200 statements instead of
// one by one.
constexpr int kBloco = 1000;
// The day the balances are read on. It lies inside the seeded dates, which run from 2023-01-01 to
// 2025-12-30 (1,095 days), so movements exist both before and after it.
const QDate kDia(2024, 6, 10);

void rodar(const QString &sql)
{
    // Goes through the current test database object, so main must have constructed it before
    // anything here is called.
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
    // The last block is cut at total, so the 500 cheques go as one statement of 500 rows, and a
    // total of zero sends nothing.
    for (int bloco = 0; bloco < total; bloco += kBloco) {
        QStringList valores;
        for (int i = bloco; i < qMin(total, bloco + kBloco); ++i)
            valores << linha(i);
        c.executar(cabecalho + valores.join(u','));
    }
}

// Runs once, before the measurements. The accounts, the client and the supplier go in first with
// fixed numbers, because the rows generated below refer to them: movements use accounts 1 to 4,
// postings use party 1.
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
    // Title i belongs to posting i / 10 + 1, which gives 1 to 5,000, exactly the numbers inserted
    // here. Changing either constant keeps the two in step as long as the division leaves no
    // remainder.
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
        // Of every ten titles six are open, three paid and one with collections. The paid codes
        // 940 and 943 fall outside the SPS < 799 filter of the bare queries; 798 and 733 pass it
        // and are the codes posicaoBruta hands over as cobranca.
        const int r = i % 10;
        if (r < 6)
            return receita ? 790 : 730;
        if (r < 9)
            return receita ? 940 : 943;
        return receita ? 798 : 733;
    };
    // Picked by i % 5 while the status goes by i % 10, so the two move together: an invoice with
    // collections (i % 10 == 9) carries 12, and a bill there, shifted by two places, carries 3.
    const int opfi[] = {3, 3, 6, 1, 12};
    inserir(c,
            QStringLiteral("INSERT INTO FIN_RECEITA_FATURA (NR_FATURA, NR_RECEITA, DT_VCTO, vFATURA, OPFI, SPS, SIT_REG) "
                           "VALUES "),
            kTitulosPorLado, [&](int i) {
                // Cents are padded to two digits: i = 5 gives 55.05, where an unpadded 5 would be
                // read as 55.5. For i = 1234 the value is 50 + 284 = 334, with 34 cents.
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
                // The step of seven days spreads the ten bills of one posting over nine weeks. As
                // 7 and 1,095 share no factor, the bills still reach every day of the range.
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
                // Two of three movements are deposits and the third a withdrawal. The other column
                // stays NULL, which is why the balance query wraps both in COALESCE. For i = 7:
                // account 4, 2023-01-08, a deposit of 17.07.
                const bool deposito = i % 3 != 0;
                const QString valor = QStringLiteral("%1.%2").arg(10 + i % 500).arg(i % 100, 2, 10, QLatin1Char('0'));
                return QStringLiteral("(%1, '%2', %3, %4, 'E')")
                    .arg(1 + i % 4)
                    .arg(data(inicio.addDays(i % 1095)))
                    .arg(deposito ? valor : QStringLiteral("NULL"), deposito ? QStringLiteral("NULL") : valor);
            });
    // Cheques fall due every second day from 2023-01-01. Those with odd i get 'A', the state the
    // bare cheque sum selects.
    inserir(c, QStringLiteral("INSERT INTO FIN_CHQ_TALAOCHEQUE (CONTA_CORRENTE, NR_CHQ, DT_VCTO, vSAQUE, SIT_CHQ, SIT_REG) "
                              "VALUES "),
            500, [&](int i) {
                return QStringLiteral("('BANCO A', '%1', '%2', 100.00, '%3', 'E')")
                    .arg(i + 1)
                    .arg(data(inicio.addDays(i * 2)))
                    .arg(i % 2 ? QStringLiteral("A") : QStringLiteral("C"));
            });
    // Refreshes the optimizer's statistics after the bulk load, so that neither benchmark runs on
    // plans chosen for the tables as they were before it.
    c.executar(QStringLiteral("ANALYZE TABLE FIN_RECEITA_FATURA, FIN_DESPESA_DUPLICATA, FIN_CONTA_MOVE, FIN_RECEITA, "
                              "FIN_DESPESA"));
}

void figurasDoAno(benchmark::State &state)
{
    const PeriodoFluxo ano = PeriodoFluxo::entre(QDate(2024, 1, 1), QDate(2024, 12, 31));
    const ContandoLaco contagem(state, "figurasDoAno", 1, "ano");
    for (auto _ : state) {
        const Posicao p = lerPosicao(ano, kDia);
        // Guards against timing an empty search. The skip does not leave the loop body by itself:
        // the current pass still runs to its end.
        if (p.creditos.fatura == texto::Dinheiro())
            state.SkipWithError("no open invoice in the year");
        benchmark::DoNotOptimize(p.fluxo(true, true));
    }
}

// The path's statements as a hand-written client runs them: on one raw connection
// out of autocommit, each prepared once and kept, the codes of the two payment
// means read first and bound into the grouped sums, the rows fetched to their end
// with nothing converted, and the snapshot ended as the path ends it.
std::string condicaoMeio(EscritaBruta &b, const char *meio, EscritaBruta::Valores &valores)
{
    // The text is pushed before the codes because its placeholder comes first in the condition
    // returned. Values are appended, never cleared, so the caller must start with an empty vector.
    valores.push_back(t(meio));
    std::string marcas;
    for (const auto &linha : b.linhas("SELECT OPFI FROM FINZTR_OPFI WHERE OPERACAO_FINANCEIRA = ?", {t(meio)})) {
        marcas += marcas.empty() ? "?" : ",?";
        valores.push_back(linha.at(0));
    }
    // A title's own text decides when it has one; otherwise its code does. Two codes give OPFI IN
    // (?,?) and three bound values in all. With no code FALSE stands in, since an empty IN list is
    // not valid SQL.
    return "CASE WHEN COALESCE(MEIO, '') <> '' THEN MEIO = ? ELSE "
        + (marcas.empty() ? std::string("FALSE") : "OPFI IN (" + marcas + ")") + " END";
}

std::string gruposBrutos(const char *titulo, const char *lancamento, const char *cabecalho, const char *valor,
                         int cobranca, const std::vector<std::string> &meios)
{
    // One sum per condition in meios, named M0, M1 and so on. Their placeholders come in that
    // order, and the rest of the statement has none, so the caller binds the values of the
    // conditions one after another.
    std::string sql = "SELECT EA, D, SUM(V) AS V";
    for (size_t i = 0; i < meios.size(); ++i)
        sql += ", SUM(CASE WHEN " + meios[i] + " THEN V END) AS M" + std::to_string(i);
    // SPS <> code is NULL for a title without a status, and IFNULL then falls back to SIT_TITULO.
    // Titles without a posting need their own IS NULL test, because NULL NOT IN (...) is not true
    // once the subquery returns rows. Cancelled headers ('X') drop their titles.
    return sql + " FROM (SELECT A1.DT_VCTO AS D, A1." + valor + " AS V, IFNULL(A1.SPS <> " + std::to_string(cobranca)
        + ", A1.SIT_TITULO = 'A') AS EA, A1.OPERACAO_FINANCEIRA AS MEIO, A1.OPFI FROM " + titulo
        + " A1 WHERE A1.SIT_REG = 'E' AND (A1." + lancamento + " IS NULL OR A1." + lancamento + " NOT IN (SELECT "
        + lancamento + " FROM " + cabecalho + " WHERE SIT_REG = 'X')) AND (A1.SPS < 799 OR (A1.SPS IS NULL AND "
        "A1.SIT_TITULO IN ('A', 'P')))) T GROUP BY EA, D";
}

void posicaoBruta(benchmark::State &state)
{
    teste::BancoTeste &banco = teste::BancoTeste::atual();
    // Static, because the library may call this function several times while it settles the number
    // of iterations; the connection and its prepared statements then outlive each call.
    static EscritaBruta b(banco.textoConexao(banco.nomeBanco(QStringLiteral("arventis"))));
    const std::string dia = data(kDia).toStdString();
    const ContandoLaco contagem(state, "posicaoBruta", 1, "ano");
    for (auto _ : state) {
        // Filled anew in each pass, so the two code lookups count in the measured time.
        EscritaBruta::Valores cheque, acerto;
        const std::string porCheque = condicaoMeio(b, "CHEQUE", cheque);
        const std::string porAcerto = condicaoMeio(b, "ACERTO", acerto);
        // Cheque values first, then settlement values, the order of the conditions {porCheque,
        // porAcerto} below. Swapping one list without the other would bind codes to the wrong sum.
        EscritaBruta::Valores receber = cheque;
        receber.insert(receber.end(), acerto.begin(), acerto.end());
        if (b.lerTudo(gruposBrutos("fin_receita_fatura", "NR_RECEITA", "fin_receita", "vFATURA", 798,
                                   {porCheque, porAcerto}),
                      receber)
            <= 0)
            state.SkipWithError("no invoice group read");
        // Bills are split by settlement only, so acerto is bound alone.
        b.lerTudo(gruposBrutos("fin_despesa_duplicata", "NR_DESPESA", "fin_despesa", "vDUPLICATA", 733, {porAcerto}),
                  acerto);
        // The same year as the period in figurasDoAno; the two must change together for the ratio
        // to mean anything.
        b.lerTudo("SELECT SUM(vSAQUE) FROM FIN_CHQ_TALAOCHEQUE WHERE SIT_REG = 'E' AND SIT_CHQ = 'A' AND DT_VCTO "
                  "BETWEEN ? AND ?",
                  {t("2024-01-01"), t("2024-12-31")});
        // The subquery adds up each account's movements to the day, inclusive. Sorting on IDtCTA =
        // 4 yields 0 or 1 and so puts accounts of type 4 last.
        b.lerTudo("SELECT C.cCTA, C.NOME_CONTA, C.IDtCTA, C.SPS, T.TIPO_CONTA, B.vLIMITE, "
                  "(SELECT SUM(COALESCE(M.vDEPO, 0) - COALESCE(M.vSAQUE, 0)) FROM FIN_CONTA_MOVE M "
                  "WHERE M.cCTA = C.cCTA AND M.SIT_REG <> 'X' AND M.DT_MOVE <= ?) AS SALDO "
                  "FROM FIN_CONTA C LEFT JOIN FIN_CONTA_IDTIPO T ON T.IDtCTA = C.IDtCTA "
                  "LEFT JOIN FIN_CONTA_CTACC_BANCARIA B ON B.cCTA = C.cCTA AND B.SIT_REG = 'E' "
                  "WHERE C.SIT_REG = 'E' AND C.IDtCTA IN (1, 2, 3, 4) ORDER BY C.IDtCTA = 4, C.NOME_CONTA, C.cCTA",
                  {dia});
        b.lerTudo("SELECT S.NOME_COFRE, S.SALDO_ATUAL FROM FIN_CTACXACTRAL_SALDO S "
                  "JOIN FIN_CTACXACTRAL_CADCOFRE K ON K.NOME_Cofre = S.NOME_COFRE WHERE K.SIT_REG = 'E' "
                  "ORDER BY S.NOME_COFRE");
        b.lerTudo("SELECT SUM(R.vRECEITA) FROM FIN_RECEITA_RELFAT R WHERE R.SIT_REG = 'E' AND R.NR_RECEITA IS NULL");
        // A posting with a status and bills counts its unpaid bills, otherwise its own value.
        // Posting 1 has ten bills, seven of them below 799 (i = 0 to 5 and 9), so it adds 304.24
        // and not its 1,000.00.
        b.lerTudo("SELECT SUM(CASE WHEN T.SPS IS NOT NULL AND T.NB > 0 THEN T.VA ELSE T.vDESPESA END) "
                  "FROM (SELECT A.NR_DESPESA AS NUMERO, A.DT_VCTO AS D, A.IDtRS, A.cRS, A.RAZAO_SOCIAL, A.SPS, "
                  "A.SIT_DUPLI, A.vDESPESA, B.NB, B.NA, B.VA FROM fin_despesa A LEFT JOIN "
                  "(SELECT B.NR_DESPESA, COUNT(*) AS NB, SUM((B.SPS < 799 OR (B.SPS IS NULL AND B.SIT_TITULO IN "
                  "('A', 'P')))) AS NA, SUM(CASE WHEN (B.SPS < 799 OR (B.SPS IS NULL AND B.SIT_TITULO IN ('A', 'P'))) "
                  "THEN B.vDUPLICATA END) AS VA FROM fin_despesa_duplicata B WHERE B.SIT_REG = 'E' GROUP BY "
                  "B.NR_DESPESA) B ON B.NR_DESPESA = A.NR_DESPESA WHERE A.SIT_REG = 'E') T "
                  "WHERE CASE WHEN T.SPS IS NULL THEN T.SIT_DUPLI = 'E' WHEN T.NB > 0 THEN T.NA > 0 ELSE T.SPS < 799 END");
        // Must stay inside the loop: out of autocommit, the next pass would otherwise go on in the
        // same transaction and its old snapshot.
        b.desfazer();
    }
    // Checked once after the loop, since most reads above ignore their result.
    if (!b.ok)
        state.SkipWithError("a raw statement failed");
}

} // namespace

// Wall-clock time, because much of the work is done in the server process, which this process's
// CPU time leaves out.
BENCHMARK(figurasDoAno)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(posicaoBruta)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

int main(int argc, char **argv)
{
    // Freed memory kept as the program keeps it.
    arv::db::manterMemoriaLiberada();
    // Set before QApplication is constructed, which reads it to choose the platform plugin. A
    // value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Must precede semear and the benchmarks, which all reach the databases through it, and live
    // until they are done.
    arv::teste::BancoTeste banco;
    semear();
    benchmark::Initialize(&argc, argv);
    ReporterRazao reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Only after the run, when the reporter has seen both results. The names must match the
    // registered functions.
    reporter.razao("figurasDoAno", "posicaoBruta");
    ContagemServidor::imprimir();
    benchmark::Shutdown();
    return 0;
}
