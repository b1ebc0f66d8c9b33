// The exchange screen's title search ("TUDO", open titles) over 200,000 receivable
// instalments, filling its 5,000 rows into the grid, against the same statement on
// one raw ODBC connection fetched to its end as text.
//
// It creates its own databases on the suite's test server:
//   scripts/db start test
//   build/bench/bench_cambio
#include "core/db/memoria.h"
#include "banco_teste.h"
#include "core/db/conexao.h"
#include "core/ui/grade.h"
#include "core/ui/grade_lancamentos.h"
#include "finance/postings/exchange/cambio_dados.h"

#include "bruta.h"
#include "contagem.h"
#include "razao.h"

#include <QApplication>

namespace {

using arv::lancamentos::cambio::FiltroTitulos;

FiltroTitulos filtro()
{
    FiltroTitulos f;
    f.filtro.hoje = QDate(2024, 1, 22);
    f.filtro.ordem = QStringLiteral("Data de Vencto");
    f.troca = 77;
    return f;
}

void pesquisaTudo(benchmark::State &state)
{
    arv::ui::Grade grade;
    const ContandoLaco contagem(state, "pesquisaTudo", 1, "pesquisa");
    for (auto _ : state) {
        arv::ui::MONTAR_GRID_LANCAMENTOS(grade, QStringLiteral("CREDITO"), QStringLiteral("NORMAL"),
                                         QStringLiteral("SEL"));
        const auto r = arv::lancamentos::cambio::buscarTitulos(filtro());
        grade.adicionarLinhas(std::vector<QStringList>(r.linhas.begin(), r.linhas.begin() + 5000));
        if (grade.linhasDados() != 5000 || !r.haMais)
            state.SkipWithError("the search did not fill its 5,000 rows");
    }
}

void sqlBruto(benchmark::State &state)
{
    arv::teste::BancoTeste &banco = arv::teste::BancoTeste::atual();
    static Bruta b(banco.textoConexao(banco.nomeBanco(QStringLiteral("arventis"))));
    // The two statements of the search: the keys, then the columns of the titles
    // the first one found (the same every time), as the search reads them.
    const arv::db::Consulta chaves = arv::lancamentos::cambio::consultaTitulos(filtro());
    std::vector<qint64> faturas;
    {
        arv::db::Conexao c = arv::db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        for (const arv::db::Linha &l : c.consultar(chaves))
            faturas.push_back(l.inteiro(u"NR_FATURA"));
    }
    const arv::db::Consulta linhas =
        arv::lancamentos::cambio::consultaLinhasTitulos(faturas, filtro().filtro.ordem, filtro().filtro.cms);
    const ContandoLaco contagem(state, "sqlBruto", 1, "pesquisa");
    for (auto _ : state)
        if (b.lerTudo(chaves.sql(), chaves.parametros()) != 5001 || b.lerTudo(linhas.sql(), linhas.parametros()) != 5001)
            state.SkipWithError("the raw statements did not return their rows");
}

void semear(arv::teste::BancoTeste &banco)
{
    // 20,000 customers' postings of 10 instalments each; a tenth settled in part, a
    // few already traded in a stored operation.
    banco.executarScript(
        QStringLiteral("arventis"),
        QStringLiteral(
            "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG)"
            " SELECT seq, CONCAT('CLIENTE ', seq, ' LTDA'), 1, 3, 'E' FROM seq_1_to_2000;"
            "REPLACE INTO fin_moeda (cMO, MOEDA_ORIGINAL, INDICE) VALUES (9001, 'REAL', 1.0000);"
            "INSERT INTO fin_receita (NR_RECEITA, DT_RECEITA, vRECEITA, CE, IDtRS, cRS, cMZ, DOCUMENTO, SIT_REG)"
            " SELECT seq, '2024-01-10', 1000.00, 1, 1, seq MOD 2000 + 1, seq MOD 2000 + 1, CONCAT('NF ', seq), 'E'"
            " FROM seq_1_to_20000;"
            "INSERT INTO fin_receita_nffatura (NR_RECEITA, NR_NFFat, DT_NFFat, mDFat, SIT_REG)"
            " SELECT seq, 9000 + seq, '2024-01-10', '1', 'E' FROM seq_1_to_20000;"
            "INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, NR_PAR, DT_VCTO, vFATURA, vOrig, cMO, CFMO, DT_EM,"
            " SPS, SIT_REG)"
            " SELECT seq, (seq - 1) DIV 10 + 1, CONCAT(LPAD((seq - 1) MOD 10 + 1, 3, '0'), '/010'),"
            " DATE_ADD('2024-02-01', INTERVAL seq MOD 365 DAY), 100.00, 100.00, 9001, 1.0000, '2024-01-10', 790, 'E'"
            " FROM seq_1_to_200000;"
            "INSERT INTO fin_receita_fatura_baixa (nBAIXA, NR_FATURA, vPAGO, DT_PAGO, SIT_REG)"
            " SELECT seq, seq * 10, 10.00, '2024-01-15', 'E' FROM seq_1_to_20000;"
            "INSERT INTO fin_cambio (nCAMBIO, SIT_REG) VALUES (1, 'E');"
            "INSERT INTO fin_cambio_bordero (nCAMBIO, NR_FATURA, SIT_REG) SELECT 1, seq * 97, 'E' FROM seq_1_to_500;"));
}

} // namespace

BENCHMARK(pesquisaTudo)->Unit(benchmark::kMillisecond)->MinTime(2.0);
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
    ReporterRazao reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.razao("pesquisaTudo", "sqlBruto");
    ContagemServidor::imprimir();
    benchmark::Shutdown();
    return 0;
}
