// The shared party search with a three-letter "Q.Q PARTE" text over 100,000
// clients, into its grid (statement through the data layer, parties, grid fill,
// a row's cells made when the grid first reads them: the first screenful here),
// against the same statement on one raw ODBC connection, fetched to its end.
// The client file and the credit analysis search their clients through it.
//
// It creates its own databases on the suite's test server:
//   scripts/db start test
//   build/bench/bench_pesquisa_partes
#include "core/db/memoria.h"
#include "banco_teste.h"
#include "parties/pesquisa_partes.h"
#include "parties/pesquisa_partes_dados.h"

#include "core/db/conexao.h"
#include "core/ui/grade.h"

#include "bruta.h"
#include "contagem.h"
#include "razao.h"

#include <QApplication>

#include <algorithm>
#include <memory>

namespace {

constexpr int kClientes = 100000;

arv::partes::FiltroPartes filtro()
{
    arv::partes::FiltroPartes f;
    f.registro = arv::partes::RegistroPartes::clientes();
    f.texto = QStringLiteral("ALF");
    f.posicao = arv::texto::Casamento::QualquerParte;
    return f;
}

// The statement the search runs, written out for the raw connection.
const QString kBruto = QStringLiteral(
    "SELECT A.CRS, A.IDtRS, A.IDcRS, A.SPS, A.RAZAO_SOCIAL, A.NOME_FILIAL, A.FANTASIA, A.TELEFONE, "
    "A.CONTATO_PRINCIPAL, A.CLASSE, A.CNPJ, A.IE, A.CPF, A.RG, NULL AS CELULAR, NULL AS PartSoc, E.CADASTRO, "
    "G.TIPO_RS, S1.DDD, S.CIDADE, B.BAIRRO, F.ESTADO, F.UF, Z.STATUS FROM SIS_RS_CLIENTE AS A "
    "LEFT JOIN SIS_RS_IDCADASTRO AS E ON E.IDcRS = A.IDcRS LEFT JOIN SIS_RS_IDTIPO AS G ON G.IDtRS = A.IDtRS "
    "LEFT JOIN ZTR_CEP AS C ON C.IDcep = A.IDcep LEFT JOIN ZTR_BAIRRO AS B ON B.cBAIRRO = C.cBAIRRO "
    "LEFT JOIN ZTR_CIDADE AS S ON S.cMun = B.cMun LEFT JOIN ztr_cidade_ddd AS S1 ON S1.cMun = S.cMun "
    "LEFT JOIN ZTR_UF AS F ON F.cUF = S.cUF LEFT JOIN ztr_status AS Z ON Z.SPS = A.SPS "
    "WHERE A.SIT_REG = 'E' AND A.RAZAO_SOCIAL LIKE ? ORDER BY A.RAZAO_SOCIAL, A.CRS LIMIT 2001");

void semear()
{
    arv::teste::BancoTeste::atual().executarScript(
        QStringLiteral("arventis"),
        QStringLiteral("SET STATEMENT max_recursive_iterations = 200000 FOR "
                       "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, TELEFONE, SIT_REG) "
                       "WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "SELECT 500000 + i, CONCAT('CLIENTE ', ELT(1 + MOD(i, 5), 'ALFA', 'BETA', 'GAMA', 'DELTA', 'OMEGA'), "
                       "' ', LPAD(i, 6, '0')), 1, 3, 'J', '11.222.333/0001-81', '3000-0000', 'E' FROM n")
            .arg(kClientes));
}

// The rows a shown grid reads at once: their cells are made then.
constexpr int kPrimeiraTela = 40;

void pesquisaNaGrade(benchmark::State &state)
{
    arv::db::Conexao c = arv::db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    arv::ui::Grade grade;
    const arv::partes::FiltroPartes f = filtro();
    const ContandoLaco contagem(state, "pesquisaNaGrade", 1, "pesquisa");
    for (auto _ : state) {
        auto partes = std::make_shared<const std::vector<arv::partes::ParteEncontrada>>(
            arv::partes::pesquisarPartes(c, f).partes);
        // As the screen shows a search: the grid emptied, its columns laid out, the rows added.
        grade.limparDados();
        arv::partes::ajustePadrao(grade);
        grade.adicionarLinhas(
            arv::partes::linhasDasPartes(std::move(partes), grade.colunas(), arv::partes::celulasParte));
        if (grade.linhasDados() != f.limite)
            state.SkipWithError("the grid did not get the limit's rows");
        int celulas = 0;
        for (int i = 1; i <= std::min(kPrimeiraTela, grade.linhasDados()); ++i)
            for (int col = 0; col < grade.colunas(); ++col)
                celulas += grade.texto(i, col).isEmpty() ? 0 : 1;
        benchmark::DoNotOptimize(celulas);
    }
}

void pesquisaBruta(benchmark::State &state)
{
    arv::teste::BancoTeste &banco = arv::teste::BancoTeste::atual();
    static Bruta b(banco.textoConexao(banco.nomeBanco(QStringLiteral("arventis"))));
    const ContandoLaco contagem(state, "pesquisaBruta", 1, "pesquisa");
    for (auto _ : state)
        if (b.lerTudo(kBruto, {QStringLiteral("%ALF%")}) != 2001)
            state.SkipWithError("the raw statement did not read its rows");
}

} // namespace

BENCHMARK(pesquisaNaGrade)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(pesquisaBruta)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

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
    reporter.razao("pesquisaNaGrade", "pesquisaBruta");
    ContagemServidor::imprimir();
    benchmark::Shutdown();
    return 0;
}
