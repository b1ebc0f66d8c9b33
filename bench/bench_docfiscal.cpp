// The fiscal-document search over a fiscal file of 1,000,000 documents: the list
// of one supplier's NF-e of one month ("MES/ANO" on the recording date), formatted
// for the grid, against its statement fetched to its end on one raw ODBC
// connection; and a search by NF-e number up to the key handed to the detail
// screen, against the one bare statement that finds that document.
//
// It creates its own databases on the suite's test server:
//   scripts/db start test
//   build/bench/bench_docfiscal
#include "core/db/memoria.h"
#include "banco_teste.h"
#include "fiscal/screens/document_search/busca_documento.h"
#include "fiscal/screens/document_search/lista_documentos.h"

#include "bruta.h"
#include "contagem.h"
#include "razao.h"

#include <QApplication>

#include <cstdio>

namespace {

using namespace arv::fiscal::docfiscal;

constexpr int kDocumentos = 1000000;
constexpr int kFornecedores = 500;

// Half received NF-e of 500 suppliers, half own exits; their numbers in the
// number table of each, the recording dates over about five years.
void semear()
{
    arv::teste::BancoTeste::atual().executarScript(
        QStringLiteral("arventis"),
        QStringLiteral(
            "INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, SIT_REG) "
            "SELECT seq, CONCAT('FORNECEDOR ', seq), 4, 1, seq, 'E' FROM seq_1_to_%2;"
            "INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, tpNf, IDmDF, IDtRS, CRS, CMZ, SPS, PRNF, OFE, IDsitdf, "
            "tpEmis, idDest, finNFe, CNOP, vTotPROD, vTotNF, DT_EM, SIT_REG) "
            "SELECT seq, seq MOD 2, 1, 55, 4, 1 + seq MOD %2, 1 + seq MOD %2, 530, 1, 10, 1, 1, 1, 1, 5102, "
            "seq MOD 1000 + 0.5, seq MOD 1000 + 10.25, DATE_ADD('2021-01-01', INTERVAL seq MOD 1800 DAY), 'E' "
            "FROM seq_1_to_%1;"
            "INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_DF, SIT_REG) "
            "SELECT seq, seq, DATE_ADD('2021-01-01', INTERVAL seq MOD 1800 DAY), 'E' FROM seq_1_to_%1 "
            "WHERE seq MOD 2 = 0;"
            "INSERT INTO FISCAL_ARQLF_NFe_TERCEIRO (NR_FISCAL, NR_DF, DT_DF, IDdDFe, SIT_REG) "
            "SELECT seq, seq, DATE_ADD('2021-01-01', INTERVAL seq MOD 1800 DAY), seq, 'E' FROM seq_1_to_%1 "
            "WHERE seq MOD 2 = 1;"
            "ANALYZE TABLE FISCAL_ARQLF, fiscal_arqlf_nfe_proprio, FISCAL_ARQLF_NFe_TERCEIRO;")
            .arg(kDocumentos)
            .arg(kFornecedores));
}

FiltroLista listaDoMes()
{
    FiltroLista f;
    f.modelo = 55;
    f.emissor = 1;
    f.tpNF = 1;
    f.idtRS = 4;
    f.crs = 78;
    f.coluna = ColunaData::Emissao;
    f.datas.tipo = QStringLiteral("MES/ANO");
    f.datas.data = QStringLiteral("02/2023");
    f.tpEmis = 1;
    f.ordem = OrdemLista::NrNotaFiscal;
    return f;
}

Escolhas saidaPropria()
{
    Escolhas e;
    e.modelo = 55;
    e.mDF = QStringLiteral("55");
    e.emissor = QStringLiteral("0");
    e.tpNF = 1;
    e.direcao = QStringLiteral("1-Saida");
    e.dataSessao = QDate(2026, 12, 19);
    e.cRSS = 1;
    return e;
}

int linhasEsperadas = -1;

void listaDoFornecedor(benchmark::State &state)
{
    const ContandoLaco contagem(state, "listaDoFornecedor", 1, "list");
    for (auto _ : state) {
        const std::vector<QStringList> linhas = listarDocumentos(listaDoMes());
        if (static_cast<int>(linhas.size()) != linhasEsperadas || linhas.empty())
            state.SkipWithError("the list did not read its documents");
        benchmark::DoNotOptimize(linhas.data());
    }
}

void listaBruta(benchmark::State &state)
{
    arv::teste::BancoTeste &banco = arv::teste::BancoTeste::atual();
    static Bruta b(banco.textoConexao(banco.nomeBanco(QStringLiteral("arventis"))));
    const arv::db::Consulta q = *consultaLista(listaDoMes());
    const ContandoLaco contagem(state, "listaBruta", 1, "list");
    for (auto _ : state)
        if (b.lerTudo(q.sql(), q.parametros()) != linhasEsperadas)
            state.SkipWithError("the raw statement did not read its rows");
}

// Own exits have even numbers: each search finds another document.
void numeroAteAChave(benchmark::State &state)
{
    qint64 numero = 2;
    const ContandoLaco contagem(state, "numeroAteAChave", 1, "search");
    for (auto _ : state) {
        const ResultadoBusca r = buscarPorNumero(saidaPropria(), QStringLiteral("NR DF"), numero);
        if (r.desfecho != Desfecho::Detalhe || !r.chave || r.chave->nrFiscal != numero)
            state.SkipWithError("the search did not find its document");
        numero = numero % (kDocumentos - 2) + 2;
        numero += numero % 2;
    }
}

void numeroBruto(benchmark::State &state)
{
    arv::teste::BancoTeste &banco = arv::teste::BancoTeste::atual();
    static Bruta b(banco.textoConexao(banco.nomeBanco(QStringLiteral("arventis"))));
    // The search's own read: the document by its number, a live one first, with
    // what tells whether it lives and whose it is.
    const QString sql = QStringLiteral("SELECT F.NR_FISCAL, F.IDF_EM, F.tpNf, "
                                       "COALESCE(F.SIT_REG = 'E' AND A.SIT_REG = 'E', 0) AS VIVO FROM FISCAL_ARQLF AS F "
                                       "LEFT JOIN fiscal_arqlf_nfe_proprio AS A ON A.NR_FISCAL = F.NR_FISCAL "
                                       "WHERE A.NR_DF = ? AND F.IDmDF = ? AND F.tpNf = ? "
                                       "ORDER BY VIVO DESC, F.NR_FISCAL LIMIT 1");
    qint64 numero = 2;
    const ContandoLaco contagem(state, "numeroBruto", 1, "search");
    for (auto _ : state) {
        if (b.lerTudo(sql, {static_cast<long long>(numero), 55LL, 1LL}) != 1)
            state.SkipWithError("the raw statement did not find its document");
        numero = numero % (kDocumentos - 2) + 2;
        numero += numero % 2;
    }
}

} // namespace

BENCHMARK(listaDoFornecedor)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(listaBruta)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(numeroAteAChave)->Unit(benchmark::kMicrosecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(numeroBruto)->Unit(benchmark::kMicrosecond)->MinTime(2.0)->UseRealTime();

int main(int argc, char **argv)
{
    // Freed memory kept as the program keeps it.
    arv::db::manterMemoriaLiberada();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    arv::teste::BancoTeste banco;
    semear();
    linhasEsperadas = static_cast<int>(listarDocumentos(listaDoMes()).size());
    std::printf("documents listed: %d of %d\n", linhasEsperadas, kDocumentos);
    benchmark::Initialize(&argc, argv);
    ReporterRazao reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.razao("listaDoFornecedor", "listaBruta");
    reporter.razao("numeroAteAChave", "numeroBruto");
    ContagemServidor::imprimir();
    benchmark::Shutdown();
    return 0;
}
