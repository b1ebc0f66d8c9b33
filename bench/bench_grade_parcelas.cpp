// Loading 2,000 payable instalments into the instalment grid (layout, statement
// through the data layer, grid fill, the cells of the first screenful of rows
// formatted as the grid reads them) against the same statement
// on one raw ODBC connection, fetched to its end as text.
//
// It creates its own databases on the suite's test server:
//   scripts/db start test
//   build/bench/bench_grade_parcelas
#include "core/db/memoria.h"
#include "banco_teste.h"
#include "core/db/conexao.h"
#include "core/ui/grade.h"
#include "core/ui/grade_lancamentos.h"

#include "bruta.h"
#include "contagem.h"
#include "razao.h"

#include <QApplication>

#include <cstdio>
#include <map>
#include <vector>

namespace {

constexpr int kLote = 4242;
constexpr int kParcelas = 2000;
constexpr int kPrimeiraTela = 40;

QString tipo()
{
    return QStringLiteral("DEBITO");
}
QString ordem()
{
    return QStringLiteral("Data de Vencto");
}

void gradeParcelas(benchmark::State &state)
{
    arv::ui::Grade grade;
    const ContandoLaco contagem(state, "gradeParcelas", 1, "grade");
    for (auto _ : state) {
        arv::ui::MONTAR_GRID_LANCAMENTOS(grade, tipo(), QStringLiteral("NORMAL"), QStringLiteral("PADRAO"));
        const int n = arv::ui::CARREGAR_GRID_LANCAMENTOS(grade, tipo(), QStringLiteral("NORMAL"), kLote, ordem(),
                                                         QStringLiteral("3"));
        if (n != kParcelas)
            state.SkipWithError("the grid did not get every instalment");
        // The grid formats a row when it first reads it: the first screenful,
        // which a grid on screen shows at once.
        int celulas = 0;
        for (int linha = 1; linha <= kPrimeiraTela; ++linha)
            for (const QString &c : grade.textosLinha(linha))
                celulas += c.isEmpty() ? 0 : 1;
        benchmark::DoNotOptimize(celulas);
        benchmark::DoNotOptimize(n);
    }
}

void sqlBruto(benchmark::State &state)
{
    arv::teste::BancoTeste &banco = arv::teste::BancoTeste::atual();
    static Bruta b(banco.textoConexao(banco.nomeBanco(QStringLiteral("arventis"))));
    const arv::db::Consulta consulta = arv::ui::consultaGridLancamentos(tipo(), ordem(), kLote, QStringLiteral("3"));
    const ContandoLaco contagem(state, "sqlBruto", 1, "grade");
    for (auto _ : state) {
        if (b.lerTudo(consulta.sql(), consulta.parametros()) != kParcelas)
            state.SkipWithError("the raw statement did not return every instalment");
    }
}

void semear(arv::teste::BancoTeste &banco)
{
    // 200 suppliers' postings of 10 bills each, all marked with one batch, with
    // their currencies, operations, statistics, notes and settlement rows.
    banco.executarScript(
        QStringLiteral("arventis"),
        QStringLiteral(
            "REPLACE INTO SIS_RS_IDTIPO (IDtRS, TIPO_RS) VALUES (4, 'FORNECEDOR');"
            "INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL) SELECT seq, CONCAT('FORNECEDOR ', seq, ' LTDA')"
            " FROM seq_1_to_200;"
            "REPLACE INTO sis_rs_empresa (CRS, FANTASIA) VALUES (9001, 'DEMO MATRIZ');"
            "REPLACE INTO fin_moeda (cMO, MOEDA_ORIGINAL, INDICE) VALUES (9001, 'REAL', 1.0000);"
            "REPLACE INTO FINZTR_OPFI_TIPO (tOPFI, TIPO_OPFI) VALUES (9001, 'A PRAZO');"
            "REPLACE INTO FINZTR_OPFI_FORMA (fOPFI, FORMA_OPFI, tOPFI) VALUES (9001, 'COBRANCA', 9001);"
            "REPLACE INTO FINZTR_OPFI (OPFI, OPERACAO_FINANCEIRA) VALUES (9001, 'BOLETO BANCARIO');"
            "REPLACE INTO ztr_status (SPS, STATUS) VALUES (9730, 'DUPLICATA EM ABERTO');"
            "INSERT INTO adm_estatistica (CCSP, NOME_CCSP, cCR, TPD) VALUES (11, 'COMPRAS', NULL, 31);"
            "INSERT INTO adm_estatistica_despesa_despcod (TPD, NOME_DESPCOD, cGD, CCC) VALUES (31, 'PECAS', 42, 51);"
            "INSERT INTO adm_estatistica_despesa_gasto (cGD, NOME_GASTO) VALUES (42, 'ESTOQUE');"
            "INSERT INTO adm_estatistica_centrocusto (CCC, CENTRO_CUSTO) VALUES (51, 'COMERCIAL');"
            "INSERT INTO fin_despesa (NR_DESPESA, DT_DESPESA, vDESPESA, CCSP, CE, IDtRS, cRS, DOCUMENTO, SIT_REG)"
            " SELECT seq, '2024-01-10', 1000.00, 11, 9001, 4, seq, CONCAT('NF ', seq), 'E' FROM seq_1_to_200;"
            "INSERT INTO fin_despesa_nffatura (NR_DESPESA, NR_NFFat, DT_NFFat, mDFat)"
            " SELECT seq, 5000 + seq, '2024-01-10', '1' FROM seq_1_to_200;"
            "INSERT INTO fin_despesa_duplicata (NR_DUPLICATA, NR_DESPESA, NR_PAR, DT_VCTO, vDUPLICATA, vOrig, cMO,"
            " CFMO, fOPFI, OPFI, DT_EM, OBSERVACAO, SPS, nLOG, SIT_REG)"
            " SELECT seq, (seq - 1) DIV 10 + 1, CONCAT(LPAD((seq - 1) MOD 10 + 1, 3, '0'), '/010'),"
            " DATE_ADD('2024-02-01', INTERVAL seq MOD 90 DAY), 100.00 + seq / 100, 100.00, 9001, 1.0000, 9001,"
            " 9001, '2024-01-10', 'PARCELA DE COMPRA', 9730, 4242, 'E' FROM seq_1_to_2000;"
            "INSERT INTO zxtemp_despesa_duplicata_baixa (NR_DUPLICATA, nLOG, Baixar, vPAGO, cMOPAGO, CFMPAGO,"
            " DT_PAGO, CONTA, Opfi, CHK_AJUSTE)"
            " SELECT seq, 4242, 'S', 100.00, 9001, 1.0000, '2024-03-01', 'CONTA 1', 9001, 'N' FROM seq_1_to_2000;"));
}

// Keeps the times to say whether the grid stays within its aim.
class Reporter final : public ReporterRazao {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs)
            if (!r.error_occurred && r.iterations > 0)
                ms_[r.run_name.function_name] = r.real_accumulated_time * 1000 / static_cast<double>(r.iterations);
        ReporterRazao::ReportRuns(runs);
    }
    void meta() const
    {
        const auto g = ms_.find("gradeParcelas"), s = ms_.find("sqlBruto");
        if (g == ms_.end() || s == ms_.end())
            return;
        const double limite = 1.5 * s->second + 50;
        std::printf("grid %.1f ms, bare query %.1f ms, aim < %.1f ms: %s\n", g->second, s->second, limite,
                    g->second < limite ? "met" : "NOT met");
    }

private:
    std::map<std::string, double> ms_;
};

} // namespace

BENCHMARK(gradeParcelas)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(sqlBruto)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char **argv)
{
    // Freed memory kept as the program keeps it.
    arv::db::manterMemoriaLiberada();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    arv::teste::BancoTeste banco;
    semear(banco);
    benchmark::Initialize(&argc, argv);
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.razao("gradeParcelas", "sqlBruto");
    reporter.meta();
    ContagemServidor::imprimir();
    benchmark::Shutdown();
    return 0;
}
