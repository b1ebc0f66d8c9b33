// The own outgoing NF-e view over a fiscal file of 1,000,000 documents: one NF-e
// of 300 items opened as the document search opens it (the display on its first
// page, every grid's statement read: the items' two grids, goods issue, billing
// items, fiscal book, instalments and payments, references, volumes; and again
// with every page built and every grid filled), against the view's own statements fetched
// raw as the view reads them: the record and the items at once, then, once the
// record is read, the seven grids' statements at once on four connections of
// their own (as the view's reads ahead run) while the two parties are read on the
// first connection; every statement prepared once on its connection and kept.
//
// It creates its own databases on the suite's test server:
//   scripts/db start test
//   build/bench/bench_nfe_propria_saida
#include "core/db/memoria.h"
#include "banco_teste.h"
#include "servicos_teste.h"
#include "core/ui/grade.h"
#include "fiscal/screens/payable_payments/grade_pagamento_despesa.h"
#include "fiscal/screens/own_nfe_exit/fiscal_subfrmnfe_proprio_saida.h"
#include "fiscal/screens/item_grids/grade_rmx.h"
#include "fiscal/screens/item_grids/itens_nota.h"
#include "fiscal/screens/own_nfe_exit/proprio_saida_dados.h"
#include "fiscal/screens/own_nfe_grids/grades_nota_propria_dados.h"

#include "bruta.h"
#include "contagem.h"
#include "razao.h"

#include <QApplication>

#include <cstdio>

namespace {

using namespace arv;

constexpr int kDocumentos = 1000000;
constexpr int kItens = 300;
constexpr int kDocumento = 500000;

// Own exits with an NF-e row each and three items on every tenth; the document
// on view has 300 items, a goods issue of 300 units, 300 billing items, 300
// fiscal-book rows, a receivable of three instalments, three references and a
// transport group of two volumes.
void semear()
{
    teste::BancoTeste::atual().executarScript(
        QStringLiteral("arventis"),
        QStringLiteral(
            "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, SIT_REG) VALUES "
            "(1, 'CLIENTE DO BENCHMARK', 1, 1, 1, 'E');"
            "INSERT INTO SIS_RS_EMPRESA (CRS, RAZAO_SOCIAL, FANTASIA, IDtRS, IDcRS, CMZ, EaSis, SIT_REG) VALUES "
            "(1, 'EMPRESA DO BENCHMARK', 'EMPRESA', 10, 3, 1, 'N', 'E');"
            "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO) "
            "SELECT seq, CONCAT('P-', seq), CONCAT('PRODUTO ', seq) FROM seq_1_to_%2;"
            "INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, tpNf, IDmDF, IDtRS, CRS, CMZ, CE, SPS, PRNF, OFE, IDsitdf, "
            "tpEmis, idDest, finNFe, CNOP, tpAmb, indFinal, procEmi, refnfe, nAEF, vTotPROD, vTotNF, DT_EM, SIT_REG) "
            "SELECT seq, 0, 1, 55, 1, 1, 1, 1, 572, 1, 10, 1, 1, 1, 1, 5102, 1, 1, 0, 'S', seq, "
            "seq MOD 1000 + 0.5, seq MOD 1000 + 10.25, DATE_ADD('2021-01-01', INTERVAL seq MOD 1800 DAY), 'E' "
            "FROM seq_1_to_%1;"
            "INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_DF, DT_EM, CUS, SIT_REG) "
            "SELECT seq, seq, DATE_ADD('2021-01-01', INTERVAL seq MOD 1800 DAY), "
            "DATE_ADD('2021-01-01', INTERVAL seq MOD 1800 DAY), 1, 'E' FROM seq_1_to_%1;"
            "INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, IDpRNF, ITEM, CODPROD, cProd, xProd, qCom, vProd, SIT_REG) "
            "SELECT d.seq, d.seq * 10 + i.seq, i.seq, i.seq, CONCAT('P-', i.seq), CONCAT('PRODUTO ', i.seq), 1, 10, "
            "'E' FROM seq_10_to_%1_step_10 d JOIN seq_1_to_3 i WHERE d.seq <> %3;"
            "INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, IDpRNF, ITEM, CODPROD, cProd, xProd, qCom, vProd, SIT_REG) "
            "SELECT %3, 90000000 + seq, seq, seq, CONCAT('P-', seq), CONCAT('PRODUTO ', seq), 2, 20.5, 'E' "
            "FROM seq_1_to_%2;"
            "INSERT INTO fiscal_arqsf_relnota (NR_FISCAL, IDpRnf, vCONTABIL, SIT_REG) "
            "SELECT %3, 90000000 + seq, 41, 'E' FROM seq_1_to_%2;"
            "INSERT INTO fiscal_arqsf_aef (nAEF, AAMM, SPS, SIT_REG) VALUES (%3, '2301', 806, 'E');"
            "INSERT INTO DEREC_RMX (RMX, IDtRMX, SPS, DT_EM, SIT_REG) VALUES (%3, 1, 572, '2023-01-01', 'E');"
            "INSERT INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG) VALUES (%3, %3, 'E');"
            "INSERT INTO DEREC_RMX_RELDADOS (RMX, ITEM, SUBITEM, CODPROD, QTDE, IDpRNF, SIT_REG) "
            "SELECT %3, seq, 1, seq, 2, 90000000 + seq, 'E' FROM seq_1_to_%2;"
            "INSERT INTO fatlog_fatfiscal (NR_Fat, NR_FISCAL, IDtFAT, SIT_REG) VALUES (%3, %3, 1, 'E');"
            "INSERT INTO fatlog_faturamento_relfat (nFat, NR_FAT, SIT_REG) VALUES (%3, %3, 'E');"
            "INSERT INTO fatlog_faturamento (nFat, IDtFat, NR_RECEITA, NR_NFFAT, DT_NFFAT, vTotFat, SIT_REG) "
            "VALUES (%3, 1, %3, %3, '2023-01-01', 12300, 'E');"
            "INSERT INTO fin_receita (NR_RECEITA, IDtRS, cRS, vRECEITA, fOPFI, OPFI, nFAT, SIT_REG) "
            "VALUES (%3, 1, 1, 12300, 30, 3, %3, 'E');"
            "INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, NR_PAR, vFATURA, fOPFI, OPFI, SIT_REG) "
            "SELECT %3 + seq, %3, CONCAT(seq, '/3'), 4100, 30, 3, 'E' FROM seq_1_to_3;"
            "INSERT INTO fatlog_arqrelfat (IDFat, vRECEITA, SIT_REG) SELECT 90000000 + seq, 41, 'E' FROM seq_1_to_%2;"
            "INSERT INTO fatlog_arqrelfat_serv (IDFat, NR_OS, SIT_REG) "
            "SELECT 90000000 + seq, 90000000 + seq, 'E' FROM seq_1_to_%2;"
            "INSERT INTO fatlog_fatfiscal_relfat (NR_FAT, IDFat, SIT_REG) SELECT %3, 90000000 + seq, 'E' "
            "FROM seq_1_to_%2;"
            "INSERT INTO fiscal_lfrelretorno (NR_FISCAL, NR_OS, CODPROD, IDtRS, CRS, SIT_REG) "
            "SELECT %3, 90000000 + seq, seq, 1, 1, 'E' FROM seq_1_to_%2;"
            "INSERT INTO fiscal_arqlf_referencia (NR_FISCAL, ITEM, Tipo_RefDF, nNF, SIT_REG) "
            "SELECT %3, seq, 'NF', seq, 'E' FROM seq_1_to_3;"
            "INSERT INTO FISCAL_ARQLF_TRANSP (IDTransp, NR_FISCAL, MODfrete, SIT_REG) VALUES (%3, %3, 0, 'E');"
            "INSERT INTO fiscal_arqlf_transp_vol (IDTransp, IDtEMB, QTD_VOL, IDvolume) "
            "VALUES (%3, 2, 1, %3), (%3, 2, 1, %3 + 1);"
            "INSERT INTO fiscal_arqlf_transp_vol_lacres (IDvolume, QTD_VOL, SIT_REG) VALUES (%3, 1, 'E'), "
            "(%3 + 1, 1, 'E');"
            "ANALYZE TABLE FISCAL_ARQLF, fiscal_arqlf_nfe_proprio, fiscal_arqlf_relnota;")
            .arg(kDocumentos)
            .arg(kItens)
            .arg(kDocumento));
}

db::Sessao sessao()
{
    db::Sessao s;
    s.CUS = 1;
    s.cRSS = 1;
    s.empresa = QStringLiteral("EMPRESA DO BENCHMARK");
    return s;
}

// The two parties the view names, as the party panel reads them: the customer
// and the issuing company, each with its kind, register class and type.
const QString kClienteBruto = QStringLiteral(
    "SELECT A.*, E.ESPECIE_RS, C.CADASTRO, T.TIPO_RS FROM SIS_RS_CLIENTE A "
    "LEFT JOIN SIS_RS_CLIENTE_ESPECIE E ON E.IDeRS = A.IDeRS LEFT JOIN SIS_RS_IDCADASTRO C ON C.IDcRS = A.IDcRS "
    "LEFT JOIN SIS_RS_IDTIPO T ON T.IDtRS = A.IDtRS WHERE A.CRS = ? LIMIT 1");
const QString kEmpresaBruta = QStringLiteral(
    "SELECT A.*, E.ESPECIE_RS, C.CADASTRO, T.TIPO_RS FROM SIS_RS_EMPRESA A "
    "LEFT JOIN SIS_RS_EMPRESA_ESPECIE E ON E.IDeRS = A.IDeRS LEFT JOIN SIS_RS_IDCADASTRO C ON C.IDcRS = A.IDcRS "
    "LEFT JOIN SIS_RS_IDTIPO T ON T.IDtRS = A.IDtRS WHERE A.CRS = ? LIMIT 1");

fiscal::ChaveDocumento chaveDoDocumento()
{
    fiscal::ChaveDocumento chave;
    chave.modelo = 55;
    chave.nrFiscal = kDocumento;
    chave.tpNF = 1;
    return chave;
}

fiscal::FISCAL_SUBFRMNFe_PROPRIO_SAIDA *abrir(const db::Sessao &s)
{
    teste::Servicos &servicos = teste::Servicos::atual();
    servicos.navegador.limpar();
    fiscal::abrirNfePropriaSaida(s, chaveDoDocumento(), nullptr);
    return qobject_cast<fiscal::FISCAL_SUBFRMNFe_PROPRIO_SAIDA *>(servicos.navegador.ultima());
}

// Every grid with its rows; asking for a grid builds its page.
bool gradesCheias(const fiscal::FISCAL_SUBFRMNFe_PROPRIO_SAIDA &v)
{
    return v.GRIDPEDIDO->linhasDados() == kItens && v.GRIDRELNOTA->linhasDados() == kItens
        && v.GRIDRELDADOS->linhasDados() == kItens && v.GRIDRELFAT->linhasDados() == kItens
        && v.GRIDPAGAMENTO->linhasDados() == 3 && v.GRIDESPECIEVOL->linhasDados() == 2;
}

// The opening as the user meets it: the document on its first page; the other
// pages are built when first shown. Every grid's statement is read meanwhile.
void abrirVista(benchmark::State &state)
{
    const db::Sessao s = sessao();
    {
        auto *v = abrir(s);
        const bool certa = v && gradesCheias(*v);
        delete v;
        if (!certa) {
            state.SkipWithError("the view did not show its document");
            return;
        }
    }
    const QString numero = QString::number(kDocumento);
    const ContandoLaco contagem(state, "abrirVista", 1, "view");
    for (auto _ : state) {
        auto *v = abrir(s);
        if (!v || v->legendaDe(u"LBLNR_FISCAL") != numero)
            state.SkipWithError("the view did not show its document");
        delete v;
    }
}

// The opening, then every page of the view built and every grid filled, as a
// user who looks at them all (or as the printed sheets read the view).
void abrirVistaInteira(benchmark::State &state)
{
    const db::Sessao s = sessao();
    const QString numero = QString::number(kDocumento);
    const ContandoLaco contagem(state, "abrirVistaInteira", 1, "view");
    for (auto _ : state) {
        auto *v = abrir(s);
        if (!v || v->valorFolha(u"LBLNR_FISCAL") != numero || !gradesCheias(*v))
            state.SkipWithError("the view did not show its document");
        delete v;
    }
}

// The same statements as the view reads them: ahead on four connections of their
// own (the record and the items first, the grids' once the record is read), the
// parties on the screen's connection meanwhile.
void abrirBruto(benchmark::State &state)
{
    teste::BancoTeste &banco = teste::BancoTeste::atual();
    const QString texto = banco.textoConexao(banco.nomeBanco(QStringLiteral("arventis")));
    Bruta b(texto);
    BrutasParalelas adiante(texto, 4);
    // The values of the grids' statements come from the record; here they are
    // the document's own, known to the benchmark.
    const std::vector<db::Consulta> grades{
        fiscal::saida::consultaReferencias(kDocumento),
        fiscal::saida::consultaItensFaturamento(kDocumento),
        fiscal::consultaLivroFiscalNota(kDocumento),
        fiscal::consultaGridRmx(kDocumento),
        fiscal::saida::consultaParcelas(kDocumento),
        fiscal::consultaGridPagamento(kDocumento),
        fiscal::saida::consultaVolumesTransporte(kDocumento),
    };
    const db::Consulta documento = fiscal::saida::consultaDocumento(kDocumento);
    const db::Consulta itens = fiscal::consultaItensNota(kDocumento);
    const ContandoLaco contagem(state, "abrirBruto", 1, "view");
    for (auto _ : state) {
        std::future<int> registro = adiante.ler(documento.sql(), documento.parametros());
        std::future<int> produtos = adiante.ler(itens.sql(), itens.parametros());
        int linhas = registro.get();
        std::vector<std::future<int>> lidas;
        for (const db::Consulta &c : grades)
            lidas.push_back(adiante.ler(c.sql(), c.parametros()));
        linhas += b.lerTudo(kClienteBruto, {1}) + b.lerTudo(kEmpresaBruta, {1});
        linhas += produtos.get();
        for (std::future<int> &f : lidas)
            linhas += f.get();
        if (linhas != 1 + 4 * kItens + 3 + 3 + 3 + 2 + 2)
            state.SkipWithError("the raw statements did not read their rows");
    }
}

} // namespace

BENCHMARK(abrirVista)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(abrirVistaInteira)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(abrirBruto)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

int main(int argc, char **argv)
{
    // Freed memory kept as the program keeps it.
    arv::db::manterMemoriaLiberada();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    teste::Servicos &s = teste::Servicos::atual();
    ui::Mensagens::instalar(&s.mensagens);
    ui::Navegador::instalar(&s.navegador);
    teste::BancoTeste banco;
    semear();
    benchmark::Initialize(&argc, argv);
    ReporterRazao reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.razao("abrirVista", "abrirBruto");
    reporter.razao("abrirVistaInteira", "abrirBruto");
    ContagemServidor::imprimir();
    if (!s.mensagens.vistas().empty())
        std::printf("messages shown: %s\n", qPrintable(s.mensagens.textos().join(QStringLiteral(" | "))));
    benchmark::Shutdown();
    return 0;
}
