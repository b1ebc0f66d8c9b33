// Title settlement against the bare SQL it stands on:
// - listing the open titles of a company with 20,000 open bills (the list's row
//   limit applies) against the same statement run on a raw ODBC connection and
//   fetched to its end as UTF-8 text;
// - concluding a batch of 500 marked bills through the one settlement chain (each
//   title locked and checked, one transaction) against the same reads and rows
//   with the fewest statements (the token, the bills locked, their work rows and
//   documents read, each table's rows in one insert with their keys back,
//   prepared once, the token's check with the commit) in one transaction.
//
// It creates its own databases on the suite's test server:
//   scripts/db start test
//   build/bench/bench_baixa
#include "core/db/memoria.h"
#include "banco_teste.h"
#include "core/db/conexao.h"
#include "core/db/relogio.h"
#include "core/db/unidade_trabalho.h"
#include "finance/postings/settlement/baixa_dados.h"

#include "bruta.h"
#include "contagem.h"
#include "escrita_bruta.h"
#include "razao.h"

#include <QApplication>
#include <QUuid>

namespace {

using namespace arv;
using namespace arv::lancamentos;
using namespace arv::lancamentos::baixa;

// Must stay a multiple of 1000: the seeding loop writes whole blocks of 1000 rows and does not cut
// the last one short.
constexpr int kAbertos = 20000;
// Bills 1 to 500 are the batch, so this may not exceed kAbertos. It sets the marked rows, the
// request and the row count of each bare insert.
constexpr int kLote = 500;
constexpr qint32 kNumeroLote = 4242;

db::Sessao sessao()
{
    db::Sessao s;
    s.CUS = 1;
    s.cRSS = 1;
    s.data = QDate(2024, 1, 10);
    return s;
}

void rodar(const QString &sql)
{
    arv::teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"), sql);
}

void semear()
{
    // Every bill below hangs on posting 1, and account 1 with the name BANCO is the one the
    // settlement request gives.
    rodar(QStringLiteral("REPLACE INTO FIN_CONTA (cCTA, NOME_CONTA, IDtCTA, IDtRS, cRS, cMO, SPS, SIT_REG) VALUES "
                         "(1, 'BANCO', 1, 8, 5, 1, 785, 'E');"
                         "REPLACE INTO FIN_DESPESA (NR_DESPESA, IDtRS, cRS, CE, DOCUMENTO, SPS, SIT_REG) VALUES "
                         "(1, 4, 200, 1, 'NF', 730, 'E')"));
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    for (int bloco = 0; bloco < kAbertos; bloco += 1000) {
        QString sql = QStringLiteral("INSERT INTO FIN_DESPESA_DUPLICATA (NR_DUPLICATA, NR_DESPESA, NR_PAR, DT_VCTO, "
                                     "vDUPLICATA, cMO, CFMO, OPFI, SPS, SIT_REG, DT_EM, nLOG) VALUES ");
        // Only the first row of a block goes without a leading comma. Due days cycle through 01 to
        // 28, so the February date is always valid. The amount comes from i, the bill number less
        // one: bill 1 gets 100.00, and bill 951 (i = 950) gets 100 + 50 and 50 cents, 150.50.
        // concluirBruto rebuilds the same amounts.
        for (int i = bloco; i < bloco + 1000; ++i)
            sql += QStringLiteral("%1(%2, 1, '001/001', '2024-02-%3', %4.%5, 1, 1, 3, 730, 'E', '2024-01-05', 0)")
                       .arg(i == bloco ? QString() : QStringLiteral(","))
                       .arg(i + 1)
                       .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                       .arg(100 + i % 900)
                       .arg(i % 100, 2, 10, QLatin1Char('0'));
        c.executar(sql);
    }
}

// The batch: the first 500 bills marked into one selection, nothing settled yet.
void prepararLote()
{
    // Both settlement benchmarks call this in the paused part of each round. The tables a
    // settlement writes to are cleared first, so a round does not meet the rows of the one before.
    arv::teste::BancoTeste::atual().limpar(
        QStringLiteral("arventis"),
        {QStringLiteral("fin_conta_opcx"), QStringLiteral("fin_conta_opcx_baixa"),
         QStringLiteral("fin_despesa_duplicata_baixa"), QStringLiteral("FIN_CONTA_MOVE"),
         QStringLiteral("FIN_CONTA_MOVE_SAQUE"), QStringLiteral("zxtemp_despesa_duplicata_baixa")});
    // The update runs over all the bills: it puts SPS back to 730, which concluirBruto sets to
    // 933, and marks bills 1 to 500 with 4242 and the rest with 0. The work rows take vDUPLICATA
    // as vPAGO, so each bill of the batch is paid in full.
    rodar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET SPS = 730, nLOG = IF(NR_DUPLICATA <= %1, %2, 0);"
                         "INSERT INTO zxtemp_despesa_duplicata_baixa (NR_DUPLICATA, nLOG, Baixar, vPAGO, cMOPAGO, "
                         "CFMPAGO, DT_PAGO, Opfi, CHK_AJUSTE, SIT_REG) SELECT NR_DUPLICATA, %2, 'SIM', vDUPLICATA, 1, 1, "
                         "'2024-01-25', 3, 'N', 'E' FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA <= %1")
              .arg(kLote)
              .arg(kNumeroLote));
}

void listaAberta(benchmark::State &state)
{
    // listaBruta builds the same filter and uses the same date; change both together, or the ratio
    // compares two different lists.
    FiltroTitulos f;
    f.lado = Lado::Pagar;
    f.ordem = QStringLiteral("Data de Vencto");
    const ContandoLaco contagem(state, "listaAberta", 1, "lista");
    for (auto _ : state) {
        const ListaTitulos l = listarTitulosAbertos(f, QDate(2024, 1, 22));
        if (l.quantidade != kLimiteLista)
            state.SkipWithError("the list did not stop at its limit");
        benchmark::DoNotOptimize(l.total);
    }
}

// The list's own statement, as the list builds it, read bare.
void listaBruta(benchmark::State &state)
{
    FiltroTitulos f;
    f.lado = Lado::Pagar;
    f.ordem = QStringLiteral("Data de Vencto");
    // Built once, before the timed loop, so that composing the statement does not enter the bare
    // time. The connection lives only inside the lambda; the query keeps its text and parameters
    // after c is gone.
    const db::Consulta q = [&] {
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        return consultaTitulosAbertos(c, f, QDate(2024, 1, 22), kLimiteLista);
    }();
    arv::teste::BancoTeste &banco = arv::teste::BancoTeste::atual();
    // The benchmark library may call this function more than once while it looks for an iteration
    // count, so the raw connection is static and opened a single time.
    static Bruta b(banco.textoConexao(banco.nomeBanco(QStringLiteral("arventis"))));
    const ContandoLaco contagem(state, "listaBruta", 1, "lista");
    for (auto _ : state) {
        // The statement asked for kLimiteLista rows yields one more than the list counts, hence
        // the + 1.
        if (b.lerTudo(q.sql(), q.parametros()) != kLimiteLista + 1)
            state.SkipWithError("the bare statement did not stop at the limit");
    }
}

void concluirLote(benchmark::State &state)
{
    PedidoConclusao p;
    p.lado = Lado::Pagar;
    p.lote = kNumeroLote;
    p.PSE = 4230;
    p.cCTA = 1;
    p.nomeConta = QStringLiteral("BANCO");
    for (int i = 1; i <= kLote; ++i)
        p.titulos.push_back(i);
    // Counted by hand around the settlement alone, because prepararLote sends its own statements
    // to the server in every round.
    ContagemServidor contagem;
    for (auto _ : state) {
        // The clock stops while the batch is put back and the counter is started, and again while
        // the counter is stopped, so neither enters the time.
        state.PauseTiming();
        prepararLote();
        contagem.comecar();
        state.ResumeTiming();
        const ResultadoConclusao r = concluirBaixa(p, sessao());
        state.PauseTiming();
        contagem.parar();
        state.ResumeTiming();
        if (r.baixados.size() != static_cast<size_t>(kLote))
            state.SkipWithError("the batch was not settled whole");
    }
    contagem.registrar(state, "concluirLote", static_cast<double>(state.iterations()), "lote");
}

// "?, ?, ..., ?" for the batch's bills and their numbers, as the path binds them.
std::string marcasDoLote(EscritaBruta::Valores &valores)
{
    // Values are appended, not replaced, so the caller passes an empty list. Marks and values grow
    // together and stay in step.
    std::string marcas;
    for (int i = 1; i <= kLote; ++i) {
        marcas += i == 1 ? "?" : ", ?";
        valores.push_back(std::to_string(i));
    }
    return marcas;
}

// What the path reads and writes, with the fewest statements on one raw ODBC
// connection: the save's token, the bills locked in number order, their work rows
// and their postings' documents read; the operation, the bills' status in one
// update, then each table's 500 rows in one insert with their keys back, prepared
// once; the token's check with the commit. One transaction.
void concluirBruto(benchmark::State &state)
{
    arv::teste::BancoTeste &banco = arv::teste::BancoTeste::atual();
    static EscritaBruta b(banco.textoConexao(banco.nomeBanco(QStringLiteral("arventis"))));
    ContagemServidor contagem;
    const auto lote = [](const char *insercao, const char *linha, const char *retorno = nullptr) {
        return varias(insercao, linha, kLote, retorno);
    };
    // Three lists for three statements, each in the order of its question marks: the 500 numbers
    // alone, the numbers followed by the lot for nLOG = ?, and 933 followed by the numbers for SET
    // SPS = ?.
    EscritaBruta::Valores numeros;
    const std::string marcas = marcasDoLote(numeros);
    EscritaBruta::Valores numerosDoLote = numeros;
    numerosDoLote.push_back(std::to_string(kNumeroLote));
    EscritaBruta::Valores status{std::string("933")};
    status.insert(status.end(), numeros.begin(), numeros.end());
    for (auto _ : state) {
        state.PauseTiming();
        prepararLote();
        contagem.comecar();
        state.ResumeTiming();
        // A new token for each round; the final call is given the same one. Id128 writes the UUID
        // as 32 hex digits without braces or dashes.
        const std::string ficha = QUuid::createUuid().toString(QUuid::Id128).toStdString();
        b.rodar("INSERT INTO ARV_GRAVACAO (FICHA, ESTACAO) VALUES (?, ?)", {ficha, t("bench")});
        // Locking in number order keeps two saves over the same bills from each holding a row the
        // other waits for. The locks last until the transaction ends.
        const std::vector<std::string> travados =
            b.rodar("SELECT NR_DUPLICATA, NR_DESPESA, SPS, SIT_REG, nLOG, DT_VCTO, vDUPLICATA, vACRE, vDESC, cMO, "
                    "CFMO, OPFI FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA IN ("
                        + marcas + ") ORDER BY NR_DUPLICATA FOR UPDATE",
                    numeros);
        const std::vector<std::string> trabalho =
            b.rodar("SELECT NR_DUPLICATA, nLOG, vPAGO, cMOPAGO, CFMPAGO, DT_PAGO, Opfi, CHK_AJUSTE, vMulta, vJuros, "
                    "vOutros, vDesc, vAcre, vAjuste FROM zxtemp_despesa_duplicata_baixa WHERE NR_DUPLICATA IN ("
                        + marcas + ") AND nLOG = ? AND SIT_REG = 'E'",
                    numerosDoLote);
        const std::vector<std::string> documentos =
            b.rodar("SELECT NR_DESPESA, DOCUMENTO FROM FIN_DESPESA WHERE NR_DESPESA IN (?)", {t("1")});
        if (travados.size() != static_cast<size_t>(kLote) || trabalho.size() != static_cast<size_t>(kLote)
            || documentos.size() != 1) {
            state.SkipWithError("the bare reads did not find the batch");
            break;
        }
        const std::string hoje = db::dataBanco().toStdString(), hora = db::horaBanco().toStdString();
        const std::vector<std::string> opcx =
            b.rodar("INSERT INTO fin_conta_opcx (IDtOPCX, cCTA, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
                    "VALUES (4, 1, 1, ?, ?, 999, 'E') RETURNING NR_OPCX",
                    {hoje, hora});
        b.rodar("UPDATE FIN_DESPESA_DUPLICATA SET SPS = ? WHERE NR_DUPLICATA IN (" + marcas + ") AND SIT_REG = 'E'",
                status);
        std::vector<std::string> valores;
        EscritaBruta::Valores saques;
        // Rebuilds the amounts that semear stored, with i - 1 in place of its i: bill 500 gives
        // 100 + 499 and 499 % 100 cents, 599.99. The two formulas must change together.
        for (int i = 1; i <= kLote; ++i) {
            valores.push_back(QStringLiteral("%1.%2")
                                  .arg(100 + (i - 1) % 900)
                                  .arg((i - 1) % 100, 2, 10, QLatin1Char('0'))
                                  .toStdString());
            saques.insert(saques.end(), {valores.back(), hoje, hora});
        }
        // The keys are used by position: saque[i - 1] is taken as the row of bill i, so the values
        // must be bound in bill order. The same holds for baixa below.
        const std::vector<std::string> saque =
            b.rodar(lote("INSERT INTO FIN_CONTA_MOVE_SAQUE (IDtSAQUE, IDeSAQUE, vSAQUE, CUS, DT_EM, HR_EM, SPS, SIT_REG)",
                         "(9, 2, ?, 1, ?, ?, 933, 'E')", "nSAQUE"),
                    saques);
        EscritaBruta::Valores operacoes;
        for (int i = 1; i <= kLote; ++i)
            operacoes.insert(operacoes.end(), {opcx.empty() ? std::nullopt : std::optional<std::string>(opcx[0]), hoje,
                                               hora});
        const std::vector<std::string> baixa =
            b.rodar(lote("INSERT INTO fin_conta_opcx_baixa (IDtBX, NR_OPCX, LANCAMENTO, PSE, CUS, DT_EM, HR_EM, SPS, "
                         "SIT_REG)",
                         "(2, ?, 'CTRLE DE BAIXA', 4230, 1, ?, ?, 933, 'E')", "nBAIXA"),
                    operacoes);
        // The loop below indexes both lists up to kLote - 1, so a short result has to leave here.
        if (saque.size() != static_cast<size_t>(kLote) || baixa.size() != static_cast<size_t>(kLote)) {
            state.SkipWithError("the bare inserts did not give their keys");
            break;
        }
        EscritaBruta::Valores baixadas, movimentos;
        // These rows come last because they carry the keys of the two inserts above. The bill is
        // paid in full, so one amount fills both vBAIXA and vPAGO. The values follow the order of
        // the marks in the two inserts below.
        for (int i = 1; i <= kLote; ++i) {
            const std::string &valor = valores[i - 1];
            baixadas.insert(baixadas.end(), {std::to_string(i), baixa[i - 1], valor, valor, hoje, hora});
            movimentos.insert(movimentos.end(), {baixa[i - 1], valor, saque[i - 1]});
        }
        b.rodar(lote("INSERT INTO fin_despesa_duplicata_baixa (NR_DUPLICATA, nBAIXA, vBAIXA, vPAGO, cMOPAGO, CFMPAGO, "
                     "DT_PAGO, OPFI, CONTA, PSE, CUS, DT_EM, HR_EM, SIT_REG)",
                     "(?, ?, ?, ?, 1, 1, '2024-01-25', 3, 'BANCO', 4230, 1, ?, ?, 'E')"),
                baixadas);
        b.rodar(lote("INSERT INTO FIN_CONTA_MOVE (cCTA, DT_MOVE, nBAIXA, vSAQUE, nSAQUE, OPFI, DOCUMENTO, SIT_REG)",
                     "(1, '2024-01-25', ?, ?, ?, 3, 'NF', 'E')"),
                movimentos);
        b.rodar("CALL ARV_CONCLUIR_GRAVACAO(?)", {ficha});
        state.PauseTiming();
        contagem.parar();
        state.ResumeTiming();
        if (!b.ok)
            state.SkipWithError("a bare statement failed");
    }
    contagem.registrar(state, "concluirBruto", static_cast<double>(state.iterations()), "lote");
}

} // namespace

// Much of the work happens in the server process, so wall time is used; the CPU time of this
// process would leave the server's share out. MinTime is in seconds.
BENCHMARK(listaAberta)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(listaBruta)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(concluirLote)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(concluirBruto)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

int main(int argc, char **argv)
{
    // Freed memory kept as the program keeps it.
    arv::db::manterMemoriaLiberada();
    // Has to be set before QApplication is built, which picks the platform plugin. A value already
    // in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    arv::teste::BancoTeste banco;
    semear();
    benchmark::Initialize(&argc, argv);
    ReporterRazao reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The names must match the registered benchmarks, and the run has to be over, since the ratio
    // is taken from its results: the program's path first, the bare one second.
    reporter.razao("listaAberta", "listaBruta");
    reporter.razao("concluirLote", "concluirBruto");
    ContagemServidor::imprimir();
    benchmark::Shutdown();
    return 0;
}
