// The service-order gate found by internal control among 200,000 orders, and the
// shipping-protocol gate among 100,000 protocols, each against its bare lookup on
// one raw ODBC connection: 100 lookups per iteration.
#include "core/db/memoria.h"
#include "checks/ordens_servico.h"
#include "checks/protocolos.h"

#include "banco_teste.h"
#include "core/db/conexao.h"

#include "bruta.h"
#include "contagem.h"
#include "razao.h"

#include <QCoreApplication>

namespace {

using namespace arv;

constexpr int kOrdens = 200000;
constexpr int kProtocolos = 100000;
constexpr int kPorVolta = 100;
const QDate kHoje(2024, 5, 20);

// Keys spread over the whole table.
int chave(int i, int total)
{
    return 1 + (i * 1999) % total;
}

QString controle(int nr)
{
    return QStringLiteral("P%1").arg(nr, 6, 10, QLatin1Char('0'));
}

Bruta &bruta()
{
    teste::BancoTeste &banco = teste::BancoTeste::atual();
    static Bruta b(banco.textoConexao(banco.nomeBanco(QStringLiteral("arventis"))));
    return b;
}

void ordemPorControle(benchmark::State &state)
{
    const ContandoLaco contagem(state, "ordemPorControle", kPorVolta, "ordem");
    for (auto _ : state) {
        for (int i = 0; i < kPorVolta; ++i) {
            const int nr = chave(i, kOrdens);
            const verificacoes::RespostaOs r =
                verificacoes::CONSISTIR_STATUS_OS(5555, verificacoes::ChaveOs::Ctrli, controle(nr), kHoje, 1);
            if (r.nrOs != nr)
                state.SkipWithError("the gate did not find the order");
        }
    }
}

void ordemBruta(benchmark::State &state)
{
    // The gate's own read of the order for a step that sees only live orders.
    const QString sql = QStringLiteral("SELECT A.NR_OS, A.CODPROD, A.CCSP, A.SIT_ITEM, B.SPS, Z.STATUS FROM OS AS A "
                                       "LEFT JOIN os_arquivo_posicao AS B ON B.NR_OS = A.NR_OS "
                                       "LEFT JOIN ztr_status AS Z ON Z.SPS = B.SPS WHERE A.CTRL_INTERNO = ? "
                                       "AND A.SIT_REG = 'E' AND B.SPS < 600 ORDER BY A.NR_OS DESC LIMIT 1");
    Bruta &b = bruta();
    const ContandoLaco contagem(state, "ordemBruta", kPorVolta, "ordem");
    for (auto _ : state) {
        for (int i = 0; i < kPorVolta; ++i)
            if (b.lerTudo(sql, {controle(chave(i, kOrdens))}) != 1)
                state.SkipWithError("the bare lookup did not find the order");
    }
}

void protocolo(benchmark::State &state)
{
    const ContandoLaco contagem(state, "protocolo", kPorVolta, "protocolo");
    for (auto _ : state) {
        for (int i = 0; i < kPorVolta; ++i)
            if (!verificacoes::CONSISTIR_RMX(1226, chave(i, kProtocolos), kHoje, 1).ok)
                state.SkipWithError("the gate refused the protocol");
    }
}

void protocoloBruto(benchmark::State &state)
{
    // What the gate reads for step 1226: the protocol with its status text and the
    // step's oldest protocol pending at 470.
    const QString sql = QStringLiteral("SELECT C.IDtRMX, C.SPS, C.DT_EM, Z.STATUS, P.RMX AS RMX_PENDENTE, "
                                       "P.DT_EM AS DT_PENDENTE FROM DEREC_RMX AS C "
                                       "LEFT JOIN ztr_status AS Z ON Z.SPS = C.SPS "
                                       "LEFT JOIN DEREC_RMX AS P ON P.RMX = (SELECT X.RMX FROM DEREC_RMX AS X "
                                       "WHERE X.SIT_REG = 'E' AND X.SPS = ? ORDER BY X.RMX LIMIT 1) "
                                       "WHERE C.SIT_REG = 'E' AND C.RMX = ?");
    Bruta &b = bruta();
    const ContandoLaco contagem(state, "protocoloBruto", kPorVolta, "protocolo");
    for (auto _ : state) {
        for (int i = 0; i < kPorVolta; ++i)
            if (b.lerTudo(sql, {470, chave(i, kProtocolos)}) != 1)
                state.SkipWithError("the bare lookup did not find the protocol");
    }
}

// Orders at status 300 with one account row, and protocols of type 1 at 470, all
// issued on the session date so that the day limit reads and passes.
void semear()
{
    teste::BancoTeste &banco = teste::BancoTeste::atual();
    banco.executarScript(
        QStringLiteral("arventis"),
        QStringLiteral("INSERT INTO OSZTR_CONTA (CCSP, NOME_CCSP, CS) VALUES (11, 'SERVICO', '1');"
                       "INSERT INTO OS (NR_OS, CODPROD, CTRL_INTERNO, SERIE_PECA, CCSP, SIT_ITEM, SIT_REG)"
                       " SELECT seq, 1 + seq % 50, CONCAT('P', LPAD(seq, 6, '0')), CONCAT('SP-', seq), 11, 'OK', 'E'"
                       " FROM seq_1_to_%1;"
                       "INSERT INTO os_arquivo_posicao (NR_OS, SPS) SELECT seq, 300 FROM seq_1_to_%1;"
                       "INSERT INTO DEREC_RMX (RMX, IDtRMX, SPS, DT_EM, SIT_REG)"
                       " SELECT seq, 1, 470, '2024-05-20', 'E' FROM seq_1_to_%2;")
            .arg(kOrdens)
            .arg(kProtocolos));
}

} // namespace

BENCHMARK(ordemPorControle)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(ordemBruta)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(protocolo)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(protocoloBruto)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

int main(int argc, char **argv)
{
    // Freed memory kept as the program keeps it.
    arv::db::manterMemoriaLiberada();
    QCoreApplication app(argc, argv);
    arv::teste::BancoTeste banco;
    semear();
    benchmark::Initialize(&argc, argv);
    ReporterRazao reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.razao("ordemPorControle", "ordemBruta");
    reporter.razao("protocolo", "protocoloBruto");
    ContagemServidor::imprimir();
    benchmark::Shutdown();
    return 0;
}
