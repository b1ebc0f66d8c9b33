// A commission payment of 50 marked commissions, in cash and settled, over 500,000
// payable bills, against the bare statements it stands on:
// - pagarComissoes: the save (expense, bill, link, the commissions locked and
//   closed, the receipt staged) in one transaction;
// - comandosBrutos: the same reads, locks and writes as plain statements on one raw
//   ODBC connection.
//
// It creates its own databases on the suite's test server:
//   scripts/db start test
//   build/bench/bench_comissao
#include "core/db/memoria.h"
#include "banco_teste.h"
#include "core/db/conexao.h"
#include "finance/treasury/commissions/comissao_dados.h"

#include "contagem.h"
#include "escrita_bruta.h"
#include "razao.h"

#include <QApplication>
#include <QSysInfo>
#include <QUuid>

namespace {

using namespace arv;
using namespace arv::tesouraria::comissao;

// These bills stand only as the mass the payment's own bill is inserted into; no commission refers
// to them.
constexpr int kDuplicatas = 500000;
// Fifty commissions of 10.00 make the 500.00 that pedido and the bare inserts carry as fixed
// amounts; a change here needs both changed.
constexpr int kComissoes = 50;
constexpr int kBloco = 1000;

void rodar(const QString &sql)
{
    arv::teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"), sql);
}

void semear()
{
    // INSERT IGNORE leaves rows that already have these keys as they are. The bare path reads the
    // rate from the REAL currency and the CPF from employee 71.
    rodar(QStringLiteral("INSERT IGNORE INTO fin_moeda (cMO, MOEDA_ORIGINAL, NOME_MOEDA, SIGLA, INDICE, SIT_REG) VALUES "
                         "(1, 'REAL', 'REAL', 'R$', 1, 'E');"
                         "INSERT IGNORE INTO SIS_FUNCIONARIO (CF, NOME, CARGO, STATUS, CPF, SIT_REG) VALUES "
                         "(71, 'ANA VENDEDORA', 'VENDEDOR', 'A', '123.456.789-09', 'E');"));
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    for (int bloco = 0; bloco < kDuplicatas; bloco += kBloco) {
        QStringList valores;
        // qMin shortens the last block when the total is not a multiple of kBloco. Whole-number
        // division puts two bills under each posting: i = 0 and 1 give 1, i = 998 and 999 give
        // 500. The supplier names repeat after 997.
        for (int i = bloco; i < qMin(kDuplicatas, bloco + kBloco); ++i)
            valores << QStringLiteral("(%1, 'FORNECEDOR %2', 100.00, '2024-06-10', 'E', 'A', 'E')")
                           .arg(i / 2 + 1)
                           .arg(i % 997);
        c.executar(QStringLiteral("INSERT INTO FIN_DESPESA_DUPLICATA (NR_DESPESA, RAZAO_SOCIAL, vDUPLICATA, DT_VCTO, "
                                  "SIT_DUPLI, SIT_TITULO, SIT_REG) VALUES ")
                   + valores.join(u','));
    }
    // Refreshes the index statistics after the bulk load, so that the optimizer plans with the
    // table's present size.
    c.executar(QStringLiteral("ANALYZE TABLE FIN_DESPESA_DUPLICATA"));
}

// Fifty fresh emitted commissions; their keys.
std::vector<qint32> novasComissoes()
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    QStringList valores;
    for (int i = 0; i < kComissoes; ++i)
        valores << QStringLiteral("(71, 'ANA VENDEDORA', '2024-06-03', %1, 10.00, 10.00, 'E', 'E')").arg(i + 1);
    c.executar(QStringLiteral("INSERT INTO FIN_COMISSAO (CRS, RAZAO_SOCIAL, DT_EM, NR_VDA, vComissao, vTotComissao, "
                              "SIT_COMISSAO, SIT_REG) VALUES ")
               + valores.join(u','));
    // For an insert of several rows the server reports the key of the first one. The rest follow
    // without gaps as long as keys rise by one, so 101 stands for 101 to 150. Nothing else may
    // insert on this connection in between.
    const qint32 primeira = static_cast<qint32>(c.ultimoId());
    std::vector<qint32> ids;
    for (int i = 0; i < kComissoes; ++i)
        ids.push_back(primeira + i);
    return ids;
}

PedidoPagamento pedido(std::vector<qint32> ids)
{
    // comandosBrutos repeats these values as text literals, such as 71, 34, CAIXA 01 and the date
    // 2024-06-10. A field changed here must be changed there too.
    PedidoPagamento p;
    p.tipoLista = QStringLiteral("COMISSAO");
    p.razaoSocial = QStringLiteral("ANA VENDEDORA");
    p.tipoRS = p.especie = QStringLiteral("FUNCIONARIO");
    p.CRS = 71;
    p.emissao = p.vencimento = p.pagamento = QDate(2024, 6, 10);
    // The amount paid equals the amount due, so the bill is settled in full at once.
    p.valor = p.pago = texto::Dinheiro::deReais(500);
    p.TPD = 34;
    p.CCC = p.CGD = 1;
    p.tipoOpfi = QStringLiteral("A VISTA");
    p.formaOpfi = QStringLiteral("ATRASADO");
    p.operacaoFinanceira = p.meio = QStringLiteral("DINHEIRO");
    p.pagarAgora = true;
    p.baixaAutomatica = QStringLiteral("S");
    p.conta = QStringLiteral("CAIXA 01");
    p.moedaPadrao = QStringLiteral("REAL");
    p.comissoes = std::move(ids);
    return p;
}

void pagarComissoes(benchmark::State &state)
{
    db::Sessao s;
    s.CUS = 1;
    s.cCUARV = 1;
    s.data = QDate(2024, 6, 10);
    const ContandoLaco contagem(state, "pagarComissoes", 1, "pagamento");
    for (auto _ : state) {
        // A paid commission is closed and cannot serve again, so each round gets fifty new ones,
        // made while the clock stands still.
        state.PauseTiming();
        const PedidoPagamento p = pedido(novasComissoes());
        state.ResumeTiming();
        const ResultadoPagamento r = gravarPagamento(p, s);
        if (r.aviso)
            state.SkipWithError("refused");
    }
}

// The keys' placeholders of an IN list, and the keys as text.
std::string marcas(size_t quantas)
{
    // Also used for the VALUES lists, where the count must equal the number of columns: 27 for the
    // expense, 29 for the bill and 16 for the link.
    std::string m;
    for (size_t i = 0; i < quantas; ++i)
        m += i ? ", ?" : "?";
    return m;
}

// What the save writes, on one raw ODBC connection: its token first, the currency's
// rate, the commissions locked in key order and read, the expense, its bill and
// their link with the same columns, the commissions closed, the workstation's
// receipt row staged with the payee's CPF and the company header, and the commit
// that checks the token.
void comandosBrutos(benchmark::State &state)
{
    teste::BancoTeste &banco = teste::BancoTeste::atual();
    static EscritaBruta b(banco.textoConexao(banco.nomeBanco(QStringLiteral("arventis"))));
    const std::string estacao = QSysInfo::machineHostName().left(64).toStdString();
    const std::string lista = marcas(kComissoes);
    // Locks go in key order, so two payments that share commissions wait for one another in turn
    // instead of deadlocking.
    const std::string travar = "SELECT ID_COMISSAO, SIT_COMISSAO, NR_OS, NR_VDA, vTotComissao FROM FIN_COMISSAO "
                               "WHERE ID_COMISSAO IN (" + lista + ") ORDER BY ID_COMISSAO FOR UPDATE";
    // The posting number is the first mark and the keys follow. Only commissions still in 'E' are
    // closed, so one that was already paid keeps its old NR_DESPESA.
    const std::string fechar = "UPDATE FIN_COMISSAO SET NR_DESPESA = ?, SIT_COMISSAO = 'L', SIT_REG = 'F' "
                               "WHERE ID_COMISSAO IN (" + lista + ") AND SIT_COMISSAO = 'E'";
    const std::string despesa =
        "INSERT INTO FIN_DESPESA (RAZAO_SOCIAL, TIPO_RS, ESPECIE_RS, CRS, IDtRS, DT_EM, DT_VCTO, vDESPESA, "
        "vDESPESAMO, MOEDA_PADRAO, MOEDA_ORIGINAL, CFMP, CFMO, TPD, CGD, CCC, TIPO_OPFI, FORMA_OPFI, "
        "OPERACAO_FINANCEIRA, SIT_REG, SIT_TITULO, SIT_DUPLI, vPAGO, DT_PAGO, MOEDA_PAGO, CFMPAGO, SPS) VALUES ("
        + marcas(27) + ") RETURNING NR_DESPESA";
    // Two marks more than the expense: NR_DESPESA at the front and NR_CONTA after CCC.
    const std::string duplicata =
        "INSERT INTO FIN_DESPESA_DUPLICATA (NR_DESPESA, RAZAO_SOCIAL, TIPO_RS, ESPECIE_RS, CRS, IDtRS, DT_EM, "
        "DT_VCTO, vDUPLICATAMO, vDUPLICATA, MOEDA_PADRAO, MOEDA_ORIGINAL, CFMP, CFMO, TPD, CGD, CCC, NR_CONTA, "
        "TIPO_OPFI, FORMA_OPFI, OPERACAO_FINANCEIRA, SIT_REG, SIT_TITULO, SIT_DUPLI, vPAGO, DT_PAGO, MOEDA_PAGO, "
        "CFMPAGO, SPS) VALUES (" + marcas(29) + ") RETURNING NR_DUPLICATA";
    const std::string vinculo =
        "INSERT INTO FIN_DESPESA_RELDEBITO (NR_DUPLICATA, NR_DESPESA, vDESPESA, DT_EM, DT_VCTO, vDESPESAMO, "
        "MOEDA_PADRAO, MOEDA_ORIGINAL, CFMP, CFMO, SIT_REG, SIT_TITULO, vPAGO, DT_PAGO, MOEDA_PAGO, CFMPAGO) "
        "VALUES (" + marcas(16) + ")";
    // Wraps a literal as an optional, so that literals, keys and the possibly null rate can stand
    // in one parameter list.
    const auto s = [](const char *t) { return std::optional<std::string>(t); };
    const ContandoLaco contagem(state, "comandosBrutos", 1, "pagamento");
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<qint32> ids = novasComissoes();
        state.ResumeTiming();
        const std::string ficha = QUuid::createUuid().toString(QUuid::Id128).toStdString();
        b.rodar("INSERT INTO ARV_GRAVACAO (FICHA, ESTACAO) VALUES (?, ?)", {ficha, estacao});
        // REAL may match by either name; the lowest cMO wins. If there is no such currency,
        // cotacao is null and the three rate columns are written as NULL.
        const std::vector<std::string> indice =
            b.rodar("SELECT INDICE FROM fin_moeda WHERE NOME_MOEDA = ? OR MOEDA_ORIGINAL = ? ORDER BY cMO LIMIT 1",
                    {s("REAL"), s("REAL")});
        const std::optional<std::string> cotacao = indice.empty() ? std::nullopt : std::optional(indice.front());
        EscritaBruta::Valores chaves;
        for (qint32 id : ids)
            chaves.emplace_back(std::to_string(id));
        if (b.lerTudo(travar, chaves) != kComissoes)
            state.SkipWithError("the commissions were not read");
        // at(0) throws when no key came back, so the bill and the link are never written with a
        // missing posting number. The order has to be expense, bill, link, as each needs the keys
        // before it.
        const std::string nr =
            b.rodar(despesa, {s("ANA VENDEDORA"), s("FUNCIONARIO"), s("FUNCIONARIO"), s("71"), s("3"), s("2024-06-10"),
                              s("2024-06-10"), s("500.00"), s("500.00"), s("REAL"), s("REAL"), cotacao, cotacao, s("34"),
                              s("1"), s("1"), s("A VISTA"), s("ATRASADO"), s("DINHEIRO"), s("F"), s("F"), s("F"),
                              s("500.00"), s("2024-06-10"), s("REAL"), cotacao, s("943")})
                .at(0);
        const std::string dup =
            b.rodar(duplicata, {nr, s("ANA VENDEDORA"), s("FUNCIONARIO"), s("FUNCIONARIO"), s("71"), s("3"),
                                s("2024-06-10"), s("2024-06-10"), s("500.00"), s("500.00"), s("REAL"), s("REAL"), cotacao,
                                cotacao, s("34"), s("1"), s("1"), s("CAIXA 01"), s("A VISTA"), s("ATRASADO"),
                                s("DINHEIRO"), s("F"), s("F"), s("F"), s("500.00"), s("2024-06-10"), s("REAL"), cotacao,
                                s("943")})
                .at(0);
        b.rodar(vinculo, {dup, nr, s("500.00"), s("2024-06-10"), s("2024-06-10"), s("500.00"), s("REAL"), s("REAL"),
                          cotacao, cotacao, s("F"), s("F"), s("500.00"), s("2024-06-10"), s("REAL"), cotacao});
        // A copy with the posting number put in front, 51 values in all, to fit the SET mark ahead
        // of the IN list.
        EscritaBruta::Valores fechamento = chaves;
        fechamento.insert(fechamento.begin(), nr);
        b.rodar(fechar, fechamento);
        // The old receipt row of workstation 1 goes out before the new one goes in; otherwise each
        // round would leave one more row staged.
        b.rodar("DELETE FROM IMPRDESPESA WHERE cCUARV = ?", {s("1")});
        const std::vector<std::string> cpf = b.rodar("SELECT CPF FROM SIS_FUNCIONARIO WHERE CF = ? LIMIT 1", {s("71")});
        b.rodar("INSERT INTO IMPRDESPESA (cCUARV, NR_DESPESA, FUNCIONARIO, VLDUPLICATA, CPF, NOME_EMPRESA) "
                "VALUES (?, ?, ?, ?, ?, ?)",
                {s("1"), nr, s("ANA VENDEDORA"), s("500.00"), cpf.empty() ? std::nullopt : std::optional(cpf.front()),
                 s("")});
        b.rodar("CALL ARV_CONCLUIR_GRAVACAO(?)", {ficha});
    }
    if (!b.ok)
        state.SkipWithError("a raw statement failed");
}

} // namespace

// Timed by the wall clock, since this process spends much of a payment waiting for the server.
BENCHMARK(pagarComissoes)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(comandosBrutos)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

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
    // Takes the ratio from the finished run, so it must follow RunSpecifiedBenchmarks and use the
    // registered names.
    reporter.razao("pagarComissoes", "comandosBrutos");
    ContagemServidor::imprimir();
    benchmark::Shutdown();
    return 0;
}
