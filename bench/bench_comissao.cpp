// A commission payment of 50 marked commissions, in cash and settled, over 500,000
// payable bills, against the bare statements it stands on:
// - pagarComissoes: the save (expense, bill, link, the commissions locked and
//   closed, the receipt staged) in one transaction;
// - comandosBrutos: the same inserts and updates as plain statements.
//
// It creates its own databases on the suite's test server:
//   scripts/db start test
//   build/bench/bench_comissao
#include "banco_teste.h"
#include "core/db/conexao.h"
#include "core/db/unidade_trabalho.h"
#include "finance/treasury/commissions/comissao_dados.h"

#include "contagem.h"
#include "razao.h"

#include <QApplication>

namespace {

using namespace arv;
using namespace arv::tesouraria::comissao;

constexpr int kDuplicatas = 500000;
constexpr int kComissoes = 50;
constexpr int kBloco = 1000;

void rodar(const QString &sql)
{
    arv::teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"), sql);
}

void semear()
{
    rodar(QStringLiteral("INSERT IGNORE INTO fin_moeda (cMO, MOEDA_ORIGINAL, NOME_MOEDA, SIGLA, INDICE, SIT_REG) VALUES "
                         "(1, 'REAL', 'REAL', 'R$', 1, 'E');"
                         "INSERT IGNORE INTO SIS_FUNCIONARIO (CF, NOME, CARGO, STATUS, CPF, SIT_REG) VALUES "
                         "(71, 'ANA VENDEDORA', 'VENDEDOR', 'A', '123.456.789-09', 'E');"));
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    for (int bloco = 0; bloco < kDuplicatas; bloco += kBloco) {
        QStringList valores;
        for (int i = bloco; i < qMin(kDuplicatas, bloco + kBloco); ++i)
            valores << QStringLiteral("(%1, 'FORNECEDOR %2', 100.00, '2024-06-10', 'E', 'A', 'E')")
                           .arg(i / 2 + 1)
                           .arg(i % 997);
        c.executar(QStringLiteral("INSERT INTO FIN_DESPESA_DUPLICATA (NR_DESPESA, RAZAO_SOCIAL, vDUPLICATA, DT_VCTO, "
                                  "SIT_DUPLI, SIT_TITULO, SIT_REG) VALUES ")
                   + valores.join(u','));
    }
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
    const qint32 primeira = static_cast<qint32>(c.ultimoId());
    std::vector<qint32> ids;
    for (int i = 0; i < kComissoes; ++i)
        ids.push_back(primeira + i);
    return ids;
}

PedidoPagamento pedido(std::vector<qint32> ids)
{
    PedidoPagamento p;
    p.tipoLista = QStringLiteral("COMISSAO");
    p.razaoSocial = QStringLiteral("ANA VENDEDORA");
    p.tipoRS = p.especie = QStringLiteral("FUNCIONARIO");
    p.CRS = 71;
    p.emissao = p.vencimento = p.pagamento = QDate(2024, 6, 10);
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
        state.PauseTiming();
        const PedidoPagamento p = pedido(novasComissoes());
        state.ResumeTiming();
        const ResultadoPagamento r = gravarPagamento(p, s);
        if (r.aviso)
            state.SkipWithError("refused");
    }
}

void comandosBrutos(benchmark::State &state)
{
    const ContandoLaco contagem(state, "comandosBrutos", 1, "pagamento");
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<qint32> ids = novasComissoes();
        state.ResumeTiming();
        db::executarEmTransacao(QStringLiteral("ARVENTIS"), [&](db::Conexao &c) {
            for (qint32 id : ids)
                c.consultar(QStringLiteral("SELECT SIT_COMISSAO FROM FIN_COMISSAO WHERE ID_COMISSAO = ? FOR UPDATE"),
                            {id});
            c.executar(QStringLiteral("INSERT INTO FIN_DESPESA (RAZAO_SOCIAL, CRS, vDESPESA, SIT_REG) VALUES "
                                      "('ANA VENDEDORA', 71, 500.00, 'F')"));
            const qint64 nr = c.ultimoId();
            c.executar(QStringLiteral("INSERT INTO FIN_DESPESA_DUPLICATA (NR_DESPESA, vDUPLICATA, SIT_REG) VALUES "
                                      "(?, 500.00, 'F')"),
                       {nr});
            const qint64 dup = c.ultimoId();
            c.executar(QStringLiteral("INSERT INTO FIN_DESPESA_RELDEBITO (NR_DUPLICATA, NR_DESPESA) VALUES (?, ?)"),
                       {dup, nr});
            for (qint32 id : ids)
                c.executar(QStringLiteral("UPDATE FIN_COMISSAO SET NR_DESPESA = ?, SIT_COMISSAO = 'L' WHERE "
                                          "ID_COMISSAO = ?"),
                           {nr, id});
            c.executar(QStringLiteral("DELETE FROM IMPRDESPESA WHERE cCUARV = 1"));
            c.executar(QStringLiteral("INSERT INTO IMPRDESPESA (cCUARV, NR_DESPESA, VLDUPLICATA) VALUES (1, ?, 500)"),
                       {nr});
        });
    }
}

} // namespace

BENCHMARK(pagarComissoes)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(comandosBrutos)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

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
    reporter.razao("pagarComissoes", "comandosBrutos");
    ContagemServidor::imprimir();
    benchmark::Shutdown();
    return 0;
}
