// Closing and then reversing a 500-title discount operation through the exchange
// screen's data unit (work bordero read again, titles locked and checked, payable
// through the posting engine, operation, stored bordero, origin row; then the
// register row and the removals), against the same statements, the same locks and
// rows, on one raw ODBC connection: each save's token first, its statements
// prepared once and kept, the commit that checks the token; the closing and the
// reversal one transaction each, as the path runs them.
//
// It creates its own databases on the suite's test server:
//   scripts/db start test
//   build/bench/bench_cambio_fechamento
#include "core/db/memoria.h"
#include "banco_teste.h"
#include "core/db/conexao.h"
#include "core/db/sessao.h"
#include "core/db/relogio.h"
#include "finance/postings/exchange/cambio_bordero.h"

#include "contagem.h"
#include "escrita_bruta.h"
#include "razao.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <QUuid>

#include <algorithm>
#include <string>

namespace {

using namespace arv;
using namespace arv::lancamentos;

// Tied to fixed text elsewhere: encenar and semear both write seq_1_to_500, and the totals of
// 50000.00 are 500 titles at 100.00. Change them all together.
constexpr int kTitulos = 500;

db::Sessao sessao()
{
    db::Sessao s;
    s.CUS = 1;
    s.cRSS = 1;
    // The bare path repeats this date as a literal in the payable and in the register row.
    s.data = QDate(2024, 1, 10);
    return s;
}

// A work bordero of the 500 titles under a new trade number.
qint64 encenar(db::Conexao &c)
{
    c.executar(QStringLiteral("INSERT INTO zxtemp_cambio (CRS, SIT_REG) VALUES (41, 'E')"));
    // Read straight after the insert and on the same connection, since the next insert with a
    // generated key would replace it. The new number keeps the bordero of one round apart from
    // those of the others.
    const qint64 t = c.ultimoId();
    // Due dates run one day apart, from 2024-02-02 for title 1 to 2025-06-15 for title 500. The
    // titles themselves are the same in every round, so each round has to undo its operation
    // before the next can close.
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
        // The seeded titles belong to receivable 1, and no receivable 77 is seeded. The reversal,
        // as sqlBruto writes it out, deletes the origin receivable with its instalments, so giving
        // 1 here would take the titles away from the next round.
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

// The placeholders of an IN list of n values.
std::string marcas(int n)
{
    // For n = 3 this gives "?, ?, ?". Zero gives an empty string, and IN () is not valid SQL, so n
    // must be at least 1.
    std::string r;
    for (int i = 0; i < n; ++i)
        r += i ? ", ?" : "?";
    return r;
}

void sqlBruto(benchmark::State &state)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    teste::BancoTeste &banco = teste::BancoTeste::atual();
    static EscritaBruta b(banco.textoConexao(banco.nomeBanco(QStringLiteral("arventis"))));
    const std::string estacao = QSysInfo::machineHostName().left(64).toStdString();
    const std::string lista = marcas(kTitulos);
    // The long statements are put together once, outside the loop, so every round sends the same
    // text and b can go on using the one it has prepared.
    const std::string travarTitulos = "SELECT NR_FATURA AS NUMERO, NR_RECEITA AS LANCAMENTO, cMO, CFMO, OPFI, vFATURA AS "
                                      "VALOR, SPS, SIT_REG FROM FIN_RECEITA_FATURA WHERE NR_FATURA IN ("
        + lista + ") ORDER BY NR_FATURA FOR UPDATE";
    // Finds a title that already sits in another live operation. One row is enough to refuse,
    // hence LIMIT 1; the shared lock keeps other transactions from changing the rows read until
    // this one ends.
    const std::string emOutraOperacao =
        "SELECT B.NR_FATURA FROM fin_cambio_bordero B JOIN fin_cambio C ON C.nCAMBIO = B.nCAMBIO AND C.SIT_REG = 'E' "
        "WHERE B.SIT_REG = 'E' AND B.NR_FATURA IN ("
        + lista + ") ORDER BY B.NR_FATURA LIMIT 1 LOCK IN SHARE MODE";
    // Each row has 16 marks beside the fixed zeros and 'E', so 500 rows bind 8000 values. The loop
    // that fills parcelas must keep that order and count.
    const std::string duplicatas =
        varias("INSERT INTO FIN_DESPESA_DUPLICATA (NR_DESPESA, NR_PAR, DT_VCTO, vDUPLICATA, vOrig, vPag, vTroco, vACRE, "
               "vDesc, cMO, CFMO, fOPFI, OPFI, PGB, DT_DUPLI, CUS, DT_EM, HR_EM, SPS, SIT_REG)",
               "(?, ?, ?, ?, ?, ?, 0, 0, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')", kTitulos, "NR_DUPLICATA");
    // The first key returned, or NULL when an insert gave none, so a failed statement leads to
    // NULL in the later ones and not to a read past the end.
    const auto um = [](const std::vector<std::string> &r) {
        return r.empty() ? std::nullopt : std::optional<std::string>(r[0]);
    };
    ContagemServidor contagem;
    for (auto _ : state) {
        state.PauseTiming();
        const qint64 nTroca = encenar(c);
        contagem.comecar();
        state.ResumeTiming();
        const std::string troca = std::to_string(nTroca);
        const std::string hoje = db::dataBanco().toStdString();
        const std::string hora = db::horaBanco().toStdString();

        // The closing: the work bordero and its titles locked and checked, the
        // payable with its instalments, the operation, its bordero, the origin row.
        std::string ficha = QUuid::createUuid().toString(QUuid::Id128).toStdString();
        b.rodar("INSERT INTO ARV_GRAVACAO (FICHA, ESTACAO) VALUES (?, ?)", {ficha, estacao});
        // Columns are picked by position below: 1 is NR_FATURA, 2 vFACE, 4 DT_VCTO and 7 JrOper.
        // The order of this list must not change without them. FOR UPDATE holds the work rows
        // until the commit.
        const auto bordero = b.linhas("SELECT nBordero, NR_FATURA, vFACE, vCOMPRA, DT_VCTO, Dias_Dep, dias_Comp, JrOper "
                                      "FROM zxtemp_cambio_bordero WHERE SIT_REG = 'E' AND nTroca = ? ORDER BY nBordero "
                                      "FOR UPDATE",
                                      {troca});
        EscritaBruta::Valores numeros;
        std::string maior, menor;
        double juros = 0;
        // Dates are compared as year-month-day text, whose alphabetical order is also date order,
        // so plain string comparison finds the latest and earliest due date: here 2025-06-15 and
        // 2024-02-02. A null JrOper adds 0 to the sum.
        for (const auto &l : bordero) {
            numeros.push_back(l[1]);
            const std::string &vcto = l[4].value_or(std::string());
            maior = maior.empty() || vcto > maior ? vcto : maior;
            menor = menor.empty() || vcto < menor ? vcto : menor;
            juros += std::stod(l[7].value_or("0"));
        }
        // The first read must lock all 500 titles and the second must find none of them in a live
        // operation. From the second round on, that holds only because the round before removed
        // its operation.
        if (b.lerTudo(travarTitulos, numeros) != kTitulos || b.lerTudo(emOutraOperacao, numeros) != 0)
            b.ok = false;
        // This row and the payable point at each other. It goes in first with a null NR_DESPESA,
        // the payable then stores its key, and the update after that fills in the payable's
        // number.
        const auto lote = um(b.rodar(
            "INSERT INTO FIN_DESPESA_ARQLDESP (NR_DESPESA, IDtDESPESA, vTotLDesp, vTotServ, vTotVda, vTotTransp, "
            "vTotEntrega, vTotSegurado, vTotOutros, cMO, CFMO, DOCUMENTO, CTRLE, NR_CTRLE, IDmDF, NR_DF, DT_DF, CUS, "
            "DT_EM, HR_EM, PSE, SIT_REG) VALUES (NULL, ?, ?, 0, 0, 0, 0, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E') "
            "RETURNING nLDesp",
            {t("17"), t("50000.00"), t("50000.00"), t("1"), t("1.0000"), "CAMBIO .:" + troca, t("CAMBIO"), troca,
             std::nullopt, std::nullopt, std::nullopt, t("1"), hoje, hora, t("4110")}));
        const auto despesa = um(b.rodar(
            "INSERT INTO FIN_DESPESA (IDtDespesa, DT_DESPESA, IDoOF, nAEF, CCSP, CE, IDtRS, CRS, CMZ, CAF, vOrig, vDesc, "
            "vAcre, vDESPESA, vPag, vTroco, cMO, CFMO, DT_VCTO, fOPFI, OPFI, TPAR, pOPFI, CTRLE, NR_CTRLE, DOCUMENTO, "
            "OBSERVACAO, SIT_DUPLI, CUS, DT_EM, HR_EM, SPS, SIT_REG, nLDesp) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, NULL, ?, "
            "0, 0, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E', ?) RETURNING NR_DESPESA",
            {std::nullopt, t("2024-01-10"), t("2"), std::nullopt, t("1979"), t("1"), t("47"), t("41"), t("0"),
             t("50000.00"), t("50000.00"), t("50000.00"), t("1"), t("1.0000"), maior, t("1"), t("3"), t("1"),
             std::nullopt, std::nullopt, std::nullopt, "CAMBIO .:" + troca, std::nullopt, t("A"), t("1"), hoje, hora,
             t("730"), lote}));
        b.rodar("UPDATE FIN_DESPESA_ARQLDESP SET NR_DESPESA = ? WHERE nLDesp = ?", {despesa, lote});
        EscritaBruta::Valores parcelas;
        int k = 0;
        // One instalment per title, with the title's due date and its face value in all three
        // amount columns. The counter rises before it is printed, so the labels run from 001/500
        // to 500/500.
        for (const auto &l : bordero) {
            char par[16];
            std::snprintf(par, sizeof par, "%03d/%03d", ++k, kTitulos);
            parcelas.insert(parcelas.end(), {despesa, std::string(par), l[4], l[2], l[2], l[2], t("1"), t("1.0000"),
                                             t("1"), t("3"), t("S"), l[4], t("1"), hoje, hora, t("730")});
        }
        if (b.rodar(duplicatas, parcelas).size() != static_cast<size_t>(kTitulos))
            b.ok = false;
        char mediaJuros[32];
        // Plain mean of JrOper, with an empty bordero giving 0.00 in place of a division by zero.
        // All 500 rows hold 4.12345678, so the text is 4.12.
        std::snprintf(mediaJuros, sizeof mediaJuros, "%.2f", bordero.empty() ? 0.0 : juros / bordero.size());
        const auto cambio = um(b.rodar(
            "INSERT INTO fin_cambio (CRS,vFACE,nTroca,NR_RECEITA,NR_DESPESA,QTDE_TITULOS,Prz_MEDIO,FLOAT_MEDIO,"
            "FLOAT_FACE,FLOAT_COMP,Juros_Medio,MAIOR_VCTO,MENOR_VCTO,SPS,CUS,DT_EM,HR_EM,SIT_REG) VALUES "
            "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?) RETURNING nCAMBIO",
            {t("41"), t("50000.00"), troca, t("77"), despesa, std::to_string(bordero.size()), t("0"), t("0"), t("0"),
             std::nullopt, std::string(mediaJuros), maior, menor, t("999"), t("1"), hoje, hora, t("E")}));
        // The server copies the work rows itself, so no row travels to the client and back. The
        // marks in the select list come first, which puts the trade number of the WHERE last.
        b.rodar("INSERT INTO fin_cambio_bordero (nCAMBIO, NR_FATURA, vFATURA, DT_VCTO, SACADO, vFACE, Dias_Dep, "
                "dias_Pagto, dias_Comp, TxJr, JrOper, vJUROS, vCOMPRA, vADValor, TxServ, vDespServ, vOutros, vTARIFA, "
                "vIOF, pIOF, vISS, pISS, vImpostos, vFaturizacao, vLIQUIDO, vTotDescOper, NR_NFFat, DT_NFFat, "
                "Especie_Titulo, CUS, DT_EM, HR_EM, SPS, SIT_REG) SELECT ?, NR_FATURA, vFATURA, DT_VCTO, SACADO, vFACE, "
                "Dias_Dep, dias_Pagto, dias_Comp, TxJr, JrOper, vJUROS, vCOMPRA, vADValor, TxServ, vDespServ, vOutros, "
                "vTARIFA, vIOF, pIOF, vISS, pISS, vImpostos, vFaturizacao, vLIQUIDO, vTotDescOper, NR_NFFat, DT_NFFat, "
                "Especie_Titulo, ?, ?, ?, 999, 'E' FROM zxtemp_cambio_bordero WHERE SIT_REG = 'E' AND nTroca = ? "
                "ORDER BY nBordero",
                {cambio, t("1"), hoje, hora, troca});
        b.rodar("INSERT INTO fin_receita_arqlancamento (nCambio,nr_receita,PSE,CUS,DT_EM,HR_EM,SIT_REG) VALUES "
                "(?,?,?,?,?,?,?) RETURNING nLRec",
                {cambio, t("77"), t("4110"), t("1"), hoje, hora, t("E")});
        b.rodar("CALL ARV_CONCLUIR_GRAVACAO(?)", {ficha});

        // The reversal: the operation locked, no instalment of its payable settled,
        // the register row, the receivable's settlements locked, the removals.
        ficha = QUuid::createUuid().toString(QUuid::Id128).toStdString();
        b.rodar("INSERT INTO ARV_GRAVACAO (FICHA, ESTACAO) VALUES (?, ?)", {ficha, estacao});
        const auto operacao =
            b.linhas("SELECT NR_RECEITA, NR_DESPESA FROM fin_cambio WHERE nCAMBIO = ? AND SIT_REG = 'E' FOR UPDATE",
                     {cambio});
        // Fails the round when the operation is gone or when an instalment of its payable has a
        // live settlement. If the first test fails, the second read is not sent.
        if (operacao.size() != 1 || b.lerTudo("SELECT D.NR_DUPLICATA FROM FIN_DESPESA_DUPLICATA D JOIN "
                                               "fin_despesa_duplicata_baixa B ON B.NR_DUPLICATA = D.NR_DUPLICATA AND "
                                               "B.SIT_REG = 'E' WHERE D.NR_DESPESA = ? ORDER BY D.NR_DUPLICATA LIMIT 1 "
                                               "FOR UPDATE",
                                               {despesa}) != 0)
            b.ok = false;
        b.rodar("INSERT INTO SIS_REG_ESTORNO (PSE, CTRL, NR_CTRL, CES, JUSTIFICATIVA, CUS, DT_EM, HR_EM, SIT_REG) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'E') RETURNING NR_REGEST",
                {t("4119"), t("CAMBIO"), cambio, std::nullopt, std::nullopt, t("1"), t("2024-01-10"), hora});
        // Sent for its locks and its reading cost; the result is not checked, as nothing is seeded
        // under receivable 77.
        b.lerTudo("SELECT B.NR_FATURA, B.nBAIXA FROM fin_receita_fatura F JOIN fin_receita_fatura_baixa B ON "
                  "B.NR_FATURA = F.NR_FATURA AND B.SIT_REG = 'E' WHERE F.NR_RECEITA = ? ORDER BY B.NR_FATURA, B.nBAIXA "
                  "FOR UPDATE",
                  {t("77")});
        // Instalments go before the posting they belong to. For receivable 77 these two find no
        // rows; the two after them remove the payable made in this round.
        b.rodar("DELETE FROM fin_receita_fatura WHERE NR_RECEITA = ?", {t("77")});
        b.rodar("DELETE FROM fin_receita WHERE NR_RECEITA = ?", {t("77")});
        b.rodar("DELETE FROM fin_despesa_duplicata WHERE NR_DESPESA = ?", {despesa});
        b.rodar("DELETE FROM fin_despesa WHERE NR_DESPESA = ?", {despesa});
        // With the operation and its bordero gone, the search for other operations comes up empty
        // again in the next round.
        b.rodar("DELETE FROM fin_cambio WHERE nCAMBIO = ?", {cambio});
        b.rodar("DELETE FROM fin_cambio_bordero WHERE nCAMBIO = ?", {cambio});
        b.rodar("CALL ARV_CONCLUIR_GRAVACAO(?)", {ficha});
        state.PauseTiming();
        contagem.parar();
        state.ResumeTiming();
        if (!b.ok)
            state.SkipWithError("a raw statement failed");
    }
    contagem.registrar(state, "sqlBruto", static_cast<double>(state.iterations()), "operacao");
}

void semear(teste::BancoTeste &banco)
{
    // All titles hang on receivable 1 and are numbered 1 to 500, the same numbers that encenar
    // puts in the work bordero.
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
    // Freed memory kept as the program keeps it.
    arv::db::manterMemoriaLiberada();
    // No widget is created here, so the core application is enough and no platform plugin is
    // needed.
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
