// 1,000 single-row lookups through the data layer (named connection taken and
// given back for each lookup, as the screens do) against the same statements on
// one raw ODBC connection.
#include "banco_teste.h"
#include "core/db/conexao.h"

#include "contagem.h"
#include "razao.h"

#include <QCoreApplication>

#include <sql.h>
#include <sqlext.h>

#include <cstdio>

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

struct Bruta {
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;

    explicit Bruta(const QString &texto)
    {
        SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env);
        SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc);
        if (!SQL_SUCCEEDED(SQLDriverConnectW(dbc, nullptr,
                                             const_cast<SQLWCHAR *>(reinterpret_cast<const SQLWCHAR *>(texto.utf16())),
                                             SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT)))
            std::fputs("raw connection failed\n", stderr);
    }
    ~Bruta()
    {
        SQLDisconnect(dbc);
        SQLFreeHandle(SQL_HANDLE_DBC, dbc);
        SQLFreeHandle(SQL_HANDLE_ENV, env);
    }
};

void sqlBruto(benchmark::State &state)
{
    Bruta b(arv::teste::BancoTeste::atual().textoConexao(arv::teste::BancoTeste::atual().nomeBanco(QStringLiteral("arventis"))));
    const ContandoLaco contagem(state, "sqlBruto", kLinhas, "leitura");
    for (auto _ : state) {
        for (int cus = 1; cus <= kLinhas; ++cus) {
            SQLHSTMT st = SQL_NULL_HSTMT;
            SQLAllocHandle(SQL_HANDLE_STMT, b.dbc, &st);
            SQLPrepareW(st, const_cast<SQLWCHAR *>(reinterpret_cast<const SQLWCHAR *>(kSql)), SQL_NTS);
            SQLBIGINT valor = cus;
            SQLLEN ind = 0;
            SQLBindParameter(st, 1, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0, &valor, 0, &ind);
            SQLExecute(st);
            SQLWCHAR buf[256];
            SQLLEN tam = 0;
            if (SQLFetch(st) == SQL_SUCCESS)
                SQLGetData(st, 1, SQL_C_WCHAR, buf, sizeof buf, &tam);
            benchmark::DoNotOptimize(buf);
            SQLFreeHandle(SQL_HANDLE_STMT, st);
        }
    }
}

} // namespace

BENCHMARK(viaCamada)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(sqlBruto)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char **argv)
{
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
