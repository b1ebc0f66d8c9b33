// The stock movement of an incoming document of 50 items whose receipt has 1,000
// rows in the sale stock book (among 200,000 of other receipts): the rebuild of the
// session's work rows, which reads the grid's rows back in its transaction, against
// the same statements with the save's token on one raw ODBC connection kept out of
// autocommit at read committed.
//
// It creates its own databases on the suite's test server:
//   scripts/db start test
//   build/bench/bench_movimento_estoque
#include "core/db/memoria.h"
#include "banco_teste.h"
#include "core/db/conexao.h"
#include "reports/general/movimento_estoque_dados.h"

#include "contagem.h"
#include "escrita_bruta.h"
#include "razao.h"

#include <QApplication>
#include <QSysInfo>
#include <QUuid>

#include <cstdio>

namespace {

using namespace arv::relatorios::gerais;

constexpr int kItens = 50;
constexpr int kLivro = 1000;
constexpr int kOutros = 200000;
constexpr qint32 kSessao = 1;

// Document 1 (NF-e 1000 of supplier 8660, receipt 1, a sale-stock purchase) with 50
// products; its book rows spread over five statuses, the closed ones over 20 sales.
void semear()
{
    arv::teste::BancoTeste::atual().executarScript(
        QStringLiteral("arventis"),
        QStringLiteral(
            "INSERT INTO fiscal_arqlf (NR_FISCAL, CRS, IDtRS, CMZ, SPS, DT_EM, SIT_REG) "
            "VALUES (1, 8660, 4, 8660, 509, '2024-03-18', 'E');"
            "INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES (1, 1000, '2024-03-15', 'E');"
            "INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (1, 1, 'E');"
            "INSERT INTO COMPRA (nCPRA, RMR, TE, SIT_REG) VALUES (1, 1, 1, 'E');"
            "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG) "
            "SELECT seq, seq, CONCAT('PRODUTO ', seq), 'E', 'E' FROM seq_1_to_%1;"
            "INSERT INTO fiscal_arqlf_relnota (nRelNota, NR_FISCAL, ITEM, CODPROD, qCom, SIT_REG) "
            "SELECT seq, 1, seq, seq, 20, 'E' FROM seq_1_to_%1;"
            "INSERT INTO VENDA (NR_VDA, PEDIDO_CLIENTE, RMX, SIT_REG) "
            "SELECT seq, CONCAT('PC-', seq), seq, 'E' FROM seq_1_to_20;"
            "INSERT INTO FISCAL_LFRELESTQVDA (nCPRA, CODPROD, RMR, nVDA, PN_CLIENTE, SPS, SIT_REG) "
            "SELECT 1, 1 + seq MOD %1, 1, IF(seq MOD 5 = 0, 1 + seq MOD 20, NULL), NULL, "
            "ELT(1 + seq MOD 5, 999, 104, 105, 110, 354), 'E' FROM seq_1_to_%2;"
            "INSERT INTO FISCAL_LFRELESTQVDA (nCPRA, CODPROD, RMR, SPS, SIT_REG) "
            "SELECT 2, 1 + seq MOD 500, 2 + seq MOD 5000, 104, 'E' FROM seq_1_to_%3;"
            "ANALYZE TABLE FISCAL_LFRELESTQVDA, fiscal_arqlf_relnota;")
            .arg(kItens)
            .arg(kLivro)
            .arg(kOutros));
}

FiltroEntradaFiscal documento()
{
    FiltroEntradaFiscal f;
    f.parte.idtRS = 4;
    f.parte.crs = 8660;
    f.nrDF = 1000;
    f.ordenar = QStringLiteral("NR FISCAL");
    return f;
}

size_t linhasEsperadas = 0;

void reconstrucaoEGrade(benchmark::State &state)
{
    arv::db::Conexao c = arv::db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const ContandoLaco contagem(state, "reconstrucaoEGrade", 1, "rebuild");
    for (auto _ : state) {
        const ReconstrucaoEstoque r = GRAVAR_RELATORIO_ESTOQUE(c, kSessao, documento(), QStringLiteral("1"));
        if (r.grade.size() != linhasEsperadas || r.grade.empty())
            state.SkipWithError("the rebuild did not give its rows");
        benchmark::DoNotOptimize(r.grade.data());
    }
}

void agrupamentoBruto(benchmark::State &state)
{
    arv::teste::BancoTeste &banco = arv::teste::BancoTeste::atual();
    static EscritaBruta b(banco.textoConexao(banco.nomeBanco(QStringLiteral("arventis"))));
    // Once per connection, as a careful hand with a connection of its own sets it.
    b.rodar("SET SESSION TRANSACTION ISOLATION LEVEL READ COMMITTED");
    const std::string estacao = QSysInfo::machineHostName().left(64).toStdString();
    const EscritaBruta::Valores sessao = {std::to_string(kSessao)};
    // The document's first item names its purchase's stock type, and so the book.
    const arv::db::Consulta itens = *consultaItensMovimento(documento());
    const arv::db::Consulta primeiro = consultaPrimeiroItem(itens);
    const arv::db::Consulta insercao = insercaoMovimentoEstoque(kSessao, itens, livroEstoque(QStringLiteral("1")), true);
    const arv::db::Consulta grade = consultaGradeMovimento(kSessao);
    const ContandoLaco contagem(state, "agrupamentoBruto", 1, "rebuild");
    for (auto _ : state) {
        const std::string ficha = QUuid::createUuid().toString(QUuid::Id128).toStdString();
        b.rodar("INSERT INTO ARV_GRAVACAO (FICHA, ESTACAO) VALUES (?, ?)", {ficha, estacao});
        b.rodar("DELETE FROM RELATORIO_AQVDAMOVE WHERE nLOG = ?", sessao);
        if (b.lerTudo(primeiro.sql().toStdString(), textos(primeiro.parametros())) != 1)
            state.SkipWithError("the raw statements found no first item");
        b.rodar(insercao.sql().toStdString(), textos(insercao.parametros()));
        if (static_cast<size_t>(b.lerTudo(grade.sql().toStdString(), textos(grade.parametros()))) != linhasEsperadas)
            state.SkipWithError("the raw statements did not read their rows");
        b.rodar("CALL ARV_CONCLUIR_GRAVACAO(?)", {ficha});
    }
    if (!b.ok)
        state.SkipWithError("a raw statement failed");
}

} // namespace

BENCHMARK(reconstrucaoEGrade)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(agrupamentoBruto)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

int main(int argc, char **argv)
{
    // Freed memory kept as the program keeps it.
    arv::db::manterMemoriaLiberada();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    arv::teste::BancoTeste banco;
    semear();
    {
        arv::db::Conexao c = arv::db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        linhasEsperadas = GRAVAR_RELATORIO_ESTOQUE(c, kSessao, documento(), QStringLiteral("1")).grade.size();
    }
    std::printf("work rows of %d book rows: %zu\n", kLivro, linhasEsperadas);
    benchmark::Initialize(&argc, argv);
    ReporterRazao reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.razao("reconstrucaoEGrade", "agrupamentoBruto");
    ContagemServidor::imprimir();
    benchmark::Shutdown();
    return 0;
}
