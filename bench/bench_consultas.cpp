// 1,000 single-row lookups through the data layer (named connection taken and
// given back for each lookup, as the screens do) against the same statement on
// one raw ODBC connection, prepared once and kept as the layer keeps it.
#include "core/db/memoria.h"
#include "banco_teste.h"
#include "core/db/conexao.h"

#include "bruta.h"
#include "contagem.h"
#include "razao.h"

#include <QCoreApplication>


namespace {

constexpr int kLinhas = 1000;
const char16_t kSql[] = u"SELECT NOME FROM SIS_SRS_USUARIO WHERE CUS = ?";

void viaCamada(benchmark::State &state)
{
    const ContandoLaco contagem(state, "viaCamada", kLinhas, "leitura");
    for (auto _ : state) {
        for (int cus = 1; cus <= kLinhas; ++cus) {
            arv::db::Conexao c = arv::db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            auto nome = c.valor(QString::fromUtf16(kSql), {cus});
            benchmark::DoNotOptimize(nome);
        }
    }
}

void sqlBruto(benchmark::State &state)
{
    static Bruta b(arv::teste::BancoTeste::atual().textoConexao(arv::teste::BancoTeste::atual().nomeBanco(QStringLiteral("arventis"))));
    const QString sql = QString::fromUtf16(kSql);
    const ContandoLaco contagem(state, "sqlBruto", kLinhas, "leitura");
    for (auto _ : state) {
        for (int cus = 1; cus <= kLinhas; ++cus)
            if (b.lerTudo(sql, {cus}) != 1)
                state.SkipWithError("the raw statement did not read its row");
    }
}

} // namespace

BENCHMARK(viaCamada)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(sqlBruto)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char **argv)
{
    // Freed memory kept as the program keeps it.
    arv::db::manterMemoriaLiberada();
    QCoreApplication app(argc, argv);
    arv::teste::BancoTeste banco;
    QString valores;
    for (int i = 1; i <= kLinhas; ++i)
        valores += QStringLiteral("(%1, 'USUARIO %1'),").arg(i);
    valores.chop(1);
    banco.executarScript(QStringLiteral("arventis"),
                         QStringLiteral("INSERT INTO SIS_SRS_USUARIO (CUS, NOME) VALUES ") + valores);
    benchmark::Initialize(&argc, argv);
    ReporterRazao reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.razao("viaCamada", "sqlBruto");
    ContagemServidor::imprimir();
    benchmark::Shutdown();
    return 0;
}
