// The error registry's summary over 200,000 recorded occurrences (20,000 error
// records of ten modules and fifty users, ten occurrences each), narrowed by
// module and user and loaded into the grid as the development-protocol screen
// does, against the bare SELECT of the same rows on one raw ODBC connection and
// of their status texts on another to the business database, as the summary reads them.
// A row is formatted when the grid first reads it: the first screenful here, as
// a shown grid reads it.
#include "core/db/memoria.h"
#include "core/ui/grade.h"
#include "services/dsic/dsic_dados.h"

#include "banco_teste.h"

#include "bruta.h"
#include "contagem.h"
#include "razao.h"

#include <QApplication>

namespace {

using namespace arv;

constexpr int kErros = 20000;
constexpr int kOcorrenciasPorErro = 10;
// Error n is of module 1 + n % 10 and user 1 + n % 50: module 3 and user 3 meet on n % 50 == 2.
constexpr int kAchados = kErros / 50;
constexpr int kPrimeiraTela = 40;

Bruta &bruta()
{
    teste::BancoTeste &banco = teste::BancoTeste::atual();
    static Bruta b(banco.textoConexao(banco.nomeBanco(QStringLiteral("arventis_doc"))));
    return b;
}

// The status texts live on the business database, read there as the summary reads them.
Bruta &brutaNegocio()
{
    teste::BancoTeste &banco = teste::BancoTeste::atual();
    static Bruta b(banco.textoConexao(banco.nomeBanco(QStringLiteral("arventis"))));
    return b;
}

servicos::dsic::FiltroErros filtro()
{
    servicos::dsic::FiltroErros f;
    f.cms = QStringLiteral("3");
    f.cus = QStringLiteral("3");
    f.ordem = QStringLiteral("DATA EMISSAO");
    return f;
}

void resumo(benchmark::State &state)
{
    ui::Grade grade;
    const servicos::dsic::FiltroErros f = filtro();
    const ContandoLaco contagem(state, "resumo", 1, "resumo");
    for (auto _ : state) {
        grade.definirLinhas(1);
        const servicos::dsic::Linhas l = servicos::dsic::resumoErros(f, ui::Grade::LIMITE_PADRAO);
        if (grade.adicionarLinhasLimitado(l.celulas) != kAchados)
            state.SkipWithError("the summary did not list the module's and user's errors");
        int celulas = 0;
        for (int linha = 1; linha <= kPrimeiraTela; ++linha)
            for (const QString &c : grade.textosLinha(linha))
                celulas += c.isEmpty() ? 0 : 1;
        benchmark::DoNotOptimize(celulas);
    }
}

void resumoBruto(benchmark::State &state)
{
    Bruta &b = bruta();
    const QString sql = QStringLiteral(
        "SELECT A.NR_ERRO, A.COD_ERRO, A.ERRO, A.QTDE, A.CUS, A.DT_EM, A.HR_EM, A.PSE, A.SPS, B.NOME_MODULO, D.SEL, "
        "E.PRC, E.NOME_PROCEDIMENTO, C.FORMULARIO, F.TOP, F.NOME_TOPICO, G.AST, G.ASSUNTO FROM ARVENTIS_ERRO A "
        "LEFT JOIN ARVENTIS18_MODULO B ON B.CMS = A.CMS "
        "LEFT JOIN arventis_doc_pse_processo D ON D.PSE = A.PSE "
        "LEFT JOIN arventis_doc_ast_procedimento E ON E.PRC = D.PRC "
        "LEFT JOIN ARVENTIS18_FORMULARIO C ON C.CFS = E.CFS "
        "LEFT JOIN arventis_doc_ast_topico F ON F.TOP = E.TOP "
        "LEFT JOIN arventis_doc_ast G ON G.AST = F.AST "
        "WHERE A.SIT_REG = 'E' AND (A.SPS IS NULL OR A.SPS <> 999) AND A.CUS = ? AND A.CMS = ? "
        "ORDER BY A.DT_EM, A.NR_ERRO");
    const ContandoLaco contagem(state, "resumoBruto", 1, "resumo");
    const QString status = QStringLiteral("SELECT SPS AS CODIGO, STATUS AS TEXTO FROM ztr_status WHERE SPS IN (?)");
    for (auto _ : state) {
        if (b.lerTudo(sql, {3, 3}) != kAchados)
            state.SkipWithError("the bare statement did not list the module's and user's errors");
        if (brutaNegocio().lerTudo(status, {975}) < 0)
            state.SkipWithError("the bare status read failed");
    }
}

void semear()
{
    teste::BancoTeste::atual().executarScript(
        QStringLiteral("arventis_doc"),
        QStringLiteral("INSERT INTO ARVENTIS_ERRO (NR_ERRO, COD_ERRO, PSE, PRC, CMS, ERRO, QTDE, CUS, DT_EM, HR_EM, "
                       "SPS, SIT_REG) SELECT seq, CONCAT('S-0113-', LPAD(seq, 5, '0')), 2023, 48301, 1 + seq % 10, "
                       "CONCAT('PROCEDIMENTO_', seq), %2, 1 + seq % 50, DATE_ADD('2024-01-01', INTERVAL seq % 300 DAY), "
                       "'10:00:00', 975, 'E' FROM seq_1_to_%1;"
                       "INSERT INTO ARVENTIS_ERRO_RELDETALHE (NR_ERRO, cCUARV, COMPUTADOR, CUS, USUARIO, DT_EM, HR_EM, "
                       "SIT_REG) SELECT 1 + seq % %1, 1, 'PC-BENCH', 1 + seq % 50, 'USUARIO', "
                       "DATE_ADD('2024-01-01', INTERVAL seq % 300 DAY), '10:00:00', 'E' FROM seq_1_to_%3;")
            .arg(kErros)
            .arg(kOcorrenciasPorErro)
            .arg(kErros * kOcorrenciasPorErro));
}

} // namespace

BENCHMARK(resumo)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(resumoBruto)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

int main(int argc, char **argv)
{
    // Freed memory kept as the program keeps it.
    arv::db::manterMemoriaLiberada();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    arv::teste::BancoTeste banco;
    banco.limpar(QStringLiteral("arventis_doc"), {QStringLiteral("ARVENTIS_ERRO"), QStringLiteral("ARVENTIS_ERRO_RELDETALHE")});
    semear();
    benchmark::Initialize(&argc, argv);
    ReporterRazao reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.razao("resumo", "resumoBruto");
    ContagemServidor::imprimir();
    benchmark::Shutdown();
    return 0;
}
