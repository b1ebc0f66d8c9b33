// Closing and then reversing a 500-title discount operation through the exchange
// screen's data unit (work bordero read again, titles locked and checked, payable
// through the posting engine, operation, stored bordero, origin row; then the
// register row and the removals), against the same statements run bare on one
// connection in one transaction.
//
// It creates its own databases on the suite's test server:
//   scripts/db start test
//   build/bench/bench_cambio_fechamento
#include "banco_teste.h"
#include "core/db/conexao.h"
#include "core/db/sessao.h"
#include "core/db/unidade_trabalho.h"
#include "finance/postings/exchange/cambio_bordero.h"

#include "contagem.h"
#include "razao.h"

#include <QCoreApplication>

namespace {

using namespace arv;
using namespace arv::lancamentos;

constexpr int kTitulos = 500;

db::Sessao sessao()
{
    db::Sessao s;
    s.CUS = 1;
    s.cRSS = 1;
    s.data = QDate(2024, 1, 10);
    return s;
}

// A work bordero of the 500 titles under a new trade number.
qint64 encenar(db::Conexao &c)
{
    c.executar(QStringLiteral("INSERT INTO zxtemp_cambio (CRS, SIT_REG) VALUES (41, 'E')"));
    const qint64 t = c.ultimoId();
    c.executar(QStringLiteral("INSERT INTO zxtemp_cambio_bordero (nTroca, NR_FATURA, vFATURA, DT_VCTO, vFACE, TxJr, "
                              "JrOper, vTotDescOper, SIT_REG) SELECT ?, seq, 100.00, DATE_ADD('2024-02-01', INTERVAL "
                              "seq DAY), 100.00, 3.5, 4.12345678, 5.00, 'E' FROM seq_1_to_500"),
               {t});
    return t;
}

void fecharEEstornar(benchmark::State &state)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const db::Sessao s = sessao();
    ContagemServidor contagem;
    for (auto _ : state) {
        state.PauseTiming();
        const qint64 t = encenar(c);
        contagem.comecar();
        state.ResumeTiming();
        cambio::Fechamento f;
        f.nTroca = t;
        f.NR_RECEITA = 77;
        f.PSE = 4110;
        f.despesa = cambio::despesaDaOperacao({34701, 4110, 41, 1, texto::Taxa::deInteiro(1), s.data, t});
        f.operacao = {{QStringLiteral("CRS"), 41}, {QStringLiteral("vFACE"), QStringLiteral("50000.00")}};
        const cambio::OperacaoFechada r = cambio::fecharOperacao(c, f, s);
        if (r.recusa || r.titulos != kTitulos)
            state.SkipWithError("the closing was refused");
        cambio::PedidoEstornoCambio p;
        p.nCambio = r.nCambio;
        p.PSE = 4119;
        if (cambio::estornarOperacao(c, p, s).recusa)
            state.SkipWithError("the reversal was refused");
        state.PauseTiming();
        contagem.parar();
        state.ResumeTiming();
    }
    contagem.registrar(state, "fecharEEstornar", static_cast<double>(state.iterations()), "operacao");
}

void sqlBruto(benchmark::State &state)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    ContagemServidor contagem;
    for (auto _ : state) {
        state.PauseTiming();
        const qint64 t = encenar(c);
        contagem.comecar();
        state.ResumeTiming();
        db::emTransacao(c, [&](db::Conexao &cx) {
            const db::Resultado linhas = cx.consultar(
                QStringLiteral("SELECT NR_FATURA, vFACE, DT_VCTO FROM zxtemp_cambio_bordero WHERE nTroca = ? "
                               "AND SIT_REG = 'E' ORDER BY nBordero FOR UPDATE"),
                {t});
            cx.consultar(QStringLiteral("SELECT NR_FATURA FROM fin_receita_fatura WHERE NR_FATURA BETWEEN 1 AND 500 "
                                        "AND SIT_REG = 'E' AND SPS < 799 ORDER BY NR_FATURA FOR UPDATE"));
            cx.executar(QStringLiteral("INSERT INTO FIN_DESPESA_ARQLDESP (IDtDESPESA, vTotLDesp, SIT_REG) "
                                       "VALUES (17, 50000.00, 'E')"));
            const qint64 ld = cx.ultimoId();
            cx.executar(QStringLiteral("INSERT INTO FIN_DESPESA (nLDesp, IDoOF, CRS, vDESPESA, SPS, SIT_REG) "
                                       "VALUES (?, 2, 41, 50000.00, 730, 'E')"),
                        {ld});
            const qint64 nd = cx.ultimoId();
            for (const db::Linha &l : linhas)
                cx.executar(QStringLiteral("INSERT INTO FIN_DESPESA_DUPLICATA (NR_DESPESA, DT_VCTO, vDUPLICATA, SPS, "
                                           "SIT_REG) VALUES (?, ?, ?, 730, 'E')"),
                            {nd, l.texto(u"DT_VCTO"), l.texto(u"vFACE")});
            cx.executar(QStringLiteral("INSERT INTO fin_cambio (CRS, NR_DESPESA, SPS, SIT_REG) VALUES (41, ?, 999, 'E')"),
                        {nd});
            const qint64 nc = cx.ultimoId();
            cx.executar(QStringLiteral("INSERT INTO fin_cambio_bordero (nCAMBIO, NR_FATURA, vFACE, DT_VCTO, SPS, "
                                       "SIT_REG) SELECT ?, NR_FATURA, vFACE, DT_VCTO, 999, 'E' FROM "
                                       "zxtemp_cambio_bordero WHERE nTroca = ?"),
                        {nc, t});
            cx.executar(QStringLiteral("INSERT INTO fin_receita_arqlancamento (nCambio, nr_receita, SIT_REG) "
                                       "VALUES (?, 77, 'E')"),
                        {nc});
            cx.executar(QStringLiteral("DELETE FROM FIN_DESPESA_DUPLICATA WHERE NR_DESPESA = ?"), {nd});
            cx.executar(QStringLiteral("DELETE FROM FIN_DESPESA WHERE NR_DESPESA = ?"), {nd});
            cx.executar(QStringLiteral("DELETE FROM fin_cambio WHERE nCAMBIO = ?"), {nc});
            cx.executar(QStringLiteral("DELETE FROM fin_cambio_bordero WHERE nCAMBIO = ?"), {nc});
        });
        state.PauseTiming();
        contagem.parar();
        state.ResumeTiming();
    }
    contagem.registrar(state, "sqlBruto", static_cast<double>(state.iterations()), "operacao");
}

void semear(teste::BancoTeste &banco)
{
    banco.executarScript(
        QStringLiteral("arventis"),
        QStringLiteral("INSERT INTO SIS_RS_FACTORYNG (CRS, RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES (41, 'FOMENTO', 47, 'E');"
                       "INSERT INTO fin_receita (NR_RECEITA, SIT_REG) VALUES (1, 'E');"
                       "INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, NR_PAR, DT_VCTO, vFATURA, cMO, SPS, "
                       "SIT_REG) SELECT seq, 1, '001/001', '2024-03-01', 100.00, 1, 790, 'E' FROM seq_1_to_500;"));
}

} // namespace

BENCHMARK(fecharEEstornar)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(sqlBruto)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    teste::BancoTeste banco;
    semear(banco);
    benchmark::Initialize(&argc, argv);
    ReporterRazao reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.razao("fecharEEstornar", "sqlBruto");
    ContagemServidor::imprimir();
    benchmark::Shutdown();
    return 0;
}
