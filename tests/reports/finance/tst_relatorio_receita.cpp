// The receivables report's lists on a small book: the billing pendency rebuilt in
// each screen session's own rows, the invoices awaiting confirmation, and the list
// of one settlement batch.
#include "core/db/conexao.h"
#include "core/db/unidade_trabalho.h"
#include "core/ui/grade_lancamentos.h"
#include "reports/finance/relatorio_receita.h"

#include "banco_teste.h"
#include "teste_main.h"

using namespace arv;
using namespace arv::relatorios::financeiro;
using namespace Qt::Literals::StringLiterals;

namespace {

void rodar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(u"arventis"_s, sql);
}

QString valor(const QString &sql, const db::Parametros &p = {})
{
    db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
    return c.valor(sql, p).value_or(u"<null>"_s);
}

// Client 100 (type 1) and client 110; statistics codes 1 and 2.
//   posting 800 (client 100, code 1): invoice 8001 of 100,50 issued 05/03/2020;
//   posting 801 (client 100, code 2): invoice 8011 of 200,25 issued 10/03/2020;
//   posting 802 (client 100, no code): invoice 8021 of 10,00 issued 12/03/2020;
//   posting 803 (client 110, code 1): the deleted invoice 8031 (999,00) and the
//     invoice 8032 without a value, both of March 2020;
//   posting 804 (client 100, code 1), deleted: invoice 8041 (50,00);
//   posting 805 (client 100, code 1): invoice 8051 of 40,00, paid, issued 02/04/2020.
void escreverLivro()
{
    teste::BancoTeste::atual().limpar(
        u"arventis"_s,
        {u"SIS_RS_CLIENTE"_s, u"fin_receita"_s, u"fin_receita_fatura"_s, u"adm_estatistica"_s, u"zxtemp_relfin"_s,
         u"zxtemp_relfin_detalhe"_s, u"zxtemp_relfin_titulo"_s, u"fatlog_faturamento"_s,
         u"fatlog_faturamento_relfat"_s, u"fatlog_fatfiscal"_s, u"fiscal_arqlf_nfe_proprio"_s, u"fiscal_arqlf"_s,
         u"zxtemp_receita_fatura_baixa"_s, u"derec_ctrls_arqpedido"_s, u"derec_ctrls"_s});
    rodar(u"INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES "
          "(100, 'CLIENTE O''ALFA', 1, 1, 'E'), (110, 'CLIENTE BETA', 1, 1, 'E');"
          "INSERT INTO adm_estatistica (CCSP, NOME_CCSP, SIT_REG) VALUES (1, 'SERVICOS', 'E'), (2, 'VENDAS', 'E');"
          "INSERT INTO fin_receita (NR_RECEITA, SIT_REG, IDtRS, cRS, cMZ, CCSP, nFAT) VALUES "
          "(800, 'E', 1, 100, 0, 1, NULL), (801, 'E', 1, 100, 0, 2, NULL), (802, 'E', 1, 100, 0, NULL, NULL), "
          "(803, 'E', 1, 110, NULL, 1, NULL), (804, 'X', 1, 100, 0, 1, NULL), (805, 'E', 1, 100, 0, 1, 300);"
          "INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, SPS, SIT_REG, vFATURA, NR_PAR, DT_EM, DT_VCTO) VALUES "
          "(8001, 800, 791, 'E', 100.50, '001/001', '2020-03-05', '2020-04-05'), "
          "(8011, 801, 790, 'E', 200.25, '001/001', '2020-03-10', '2020-04-10'), "
          "(8021, 802, 791, 'E', 10.00, '001/001', '2020-03-12', '2020-04-12'), "
          "(8031, 803, 791, 'X', 999.00, '001/002', '2020-03-15', '2020-04-15'), "
          "(8032, 803, 791, 'E', NULL, '002/002', '2020-03-15', '2020-05-15'), "
          "(8041, 804, 791, 'E', 50.00, '001/001', '2020-03-20', '2020-04-20'), "
          "(8051, 805, 941, 'E', 40.00, '001/001', '2020-04-02', '2020-05-02');"_s);
}

texto::EntradasFiltroData entradas(const QString &coluna, const QString &tipo, const QString &data,
                                  const QString &inicio = {}, const QString &fim = {})
{
    texto::EntradasFiltroData e;
    e.legenda = coluna;
    e.tipo = tipo;
    e.data = data;
    e.inicio = inicio;
    e.fim = fim;
    return e;
}

FiltroFinanceiro filtro()
{
    FiltroFinanceiro f;
    f.lado = Lado::Receber;
    f.hoje = QDate(2020, 6, 1);
    return f;
}

struct Grupo {
    QString mes, ano, razao;
    QString ccsp;
    QString valor;
    bool operator==(const Grupo &) const = default;
};

std::vector<Grupo> grupos(qint32 nLOG)
{
    db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
    std::vector<Grupo> r;
    for (const db::Linha &l : c.consultar(u"SELECT MES, ANO, RAZAO_SOCIAL, CCSP, vFAT FROM zxtemp_relfin "
                                          "WHERE nLOG = ? ORDER BY IDRFIN"_s,
                                          {nLOG}))
        r.push_back({l.texto(u"MES"), l.texto(u"ANO"), l.texto(u"RAZAO_SOCIAL"),
                     l.nulo(u"CCSP") ? u"-"_s : l.texto(u"CCSP"), l.texto(u"vFAT")});
    return r;
}

} // namespace

Q_DECLARE_METATYPE(arv::relatorios::financeiro::FiltroFinanceiro)

class tst_RelatorioReceita : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { escreverLivro(); }

    // The groups of one rebuild: by month, party and code in the order of their first
    // invoice; the invoice without a code a group of its own; the deleted invoice and
    // the deleted posting left out; the paid one kept; the null value adds nothing, and
    // a group with no value at all keeps none.
    void pendencia()
    {
        reconstruirPendencia(41, filtro());
        const std::vector<Grupo> esperados = {
            {u"03"_s, u"2020"_s, u"CLIENTE O'ALFA"_s, u"1"_s, u"100.50"_s},
            {u"03"_s, u"2020"_s, u"CLIENTE O'ALFA"_s, u"2"_s, u"200.25"_s},
            {u"03"_s, u"2020"_s, u"CLIENTE O'ALFA"_s, u"-"_s, u"10.00"_s},
            {u"03"_s, u"2020"_s, u"CLIENTE BETA"_s, u"1"_s, QString()},
            {u"04"_s, u"2020"_s, u"CLIENTE O'ALFA"_s, u"1"_s, u"40.00"_s},
        };
        QCOMPARE(grupos(41), esperados);
        QCOMPARE(valor(u"SELECT GROUP_CONCAT(NR_FATURA ORDER BY NR_FATURA) FROM zxtemp_relfin_detalhe WHERE nLOG = 41"_s),
                 u"8001,8011,8021,8032,8051"_s);
        QCOMPARE(valor(u"SELECT GROUP_CONCAT(CONCAT(MES, '/', ANO, '=', vSubtotal) ORDER BY ANO, MES) "
                       "FROM zxtemp_relfin_titulo WHERE nLOG = 41"_s),
                 u"03/2020=310.75,04/2020=40.00"_s);

        const std::vector<MesPendencia> meses = lerMesesPendencia(41);
        QCOMPARE(meses.size(), size_t(2));
        QCOMPARE(meses[0].subtotal->formatar(), u"310,75"_s);
        QCOMPARE(meses[0].linhas.size(), size_t(4));
        QCOMPARE(meses[0].linhas[1].nomeCcsp, u"VENDAS"_s);
        QCOMPARE(meses[0].linhas[3].razaoSocial, u"CLIENTE BETA"_s);
        QVERIFY(!meses[0].linhas[3].valor);
        QVERIFY(!lerPendencia(41)[3].valor);
    }

    // Two codes of one party in March 2020: two groups, one month, the subtotal 300,75;
    // TOTALIZAR alone writes the same subtotal again.
    void subtotalDoMes()
    {
        FiltroFinanceiro f = filtro();
        f.data = FiltroData{ColunaData::Emissao, entradas(u"Data Emissão"_s, u"PERIODO"_s, {}, u"01/03/2020"_s, u"10/03/2020"_s)};
        reconstruirPendencia(42, f);
        QCOMPARE(grupos(42).size(), size_t(2));
        QCOMPARE(valor(u"SELECT COUNT(*) FROM zxtemp_relfin_titulo WHERE nLOG = 42"_s), u"1"_s);
        QCOMPARE(valor(u"SELECT vSubtotal FROM zxtemp_relfin_titulo WHERE nLOG = 42"_s), u"300.75"_s);
        rodar(u"UPDATE zxtemp_relfin_titulo SET vSubtotal = NULL WHERE nLOG = 42"_s);
        TOTALIZAR(42);
        QCOMPARE(valor(u"SELECT vSubtotal FROM zxtemp_relfin_titulo WHERE nLOG = 42"_s), u"300.75"_s);
    }

    // Two workstations at once: while another connection holds its session's rows
    // uncommitted, this one rebuilds its own and neither sees the other's.
    void sessoesApartadas()
    {
        reconstruirPendencia(51, filtro());
        db::Conexao outra = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        outra.executar(u"SET SESSION TRANSACTION ISOLATION LEVEL READ COMMITTED"_s);
        outra.iniciarTransacao();
        outra.executar(u"DELETE FROM zxtemp_relfin WHERE nLOG = 51"_s);
        outra.executar(u"INSERT INTO zxtemp_relfin (nLOG, MES, ANO, RAZAO_SOCIAL, vFAT, SIT_REG) "
                       "VALUES (51, '01', '2019', 'OUTRA', 1.00, 'E')"_s);

        FiltroFinanceiro f = filtro();
        f.data = FiltroData{ColunaData::Emissao, entradas(u"Data Emissão"_s, u"MES/ANO"_s, u"04/2020"_s)};
        reconstruirPendencia(52, f);
        outra.confirmar();
        outra.executar(u"SET SESSION TRANSACTION ISOLATION LEVEL REPEATABLE READ"_s);

        QCOMPARE(grupos(52), (std::vector<Grupo>{{u"04"_s, u"2020"_s, u"CLIENTE O'ALFA"_s, u"1"_s, u"40.00"_s}}));
        QCOMPARE(grupos(51), (std::vector<Grupo>{{u"01"_s, u"2019"_s, u"OUTRA"_s, u"-"_s, u"1.00"_s}}));
        QCOMPARE(valor(u"SELECT COUNT(*) FROM zxtemp_relfin_detalhe WHERE nLOG = 51"_s), u"5"_s);
    }

    // A rebuild that fails half way leaves the session's earlier rows whole.
    void falhaGuardaAnteriores()
    {
        reconstruirPendencia(61, filtro());
        rodar(u"RENAME TABLE zxtemp_relfin_titulo TO zxtemp_relfin_titulo_fora"_s);
        bool falhou = false;
        try {
            reconstruirPendencia(61, FiltroFinanceiro{});
        } catch (const std::exception &) {
            falhou = true;
        }
        rodar(u"RENAME TABLE zxtemp_relfin_titulo_fora TO zxtemp_relfin_titulo"_s);
        QVERIFY(falhou);
        QCOMPARE(grupos(61).size(), size_t(5));
        QCOMPARE(valor(u"SELECT COUNT(*) FROM zxtemp_relfin_detalhe WHERE nLOG = 61"_s), u"5"_s);
        QCOMPARE(valor(u"SELECT COUNT(*) FROM zxtemp_relfin_titulo WHERE nLOG = 61"_s), u"2"_s);
        limparPendencia(61);
        QCOMPARE(valor(u"SELECT COUNT(*) FROM zxtemp_relfin WHERE nLOG = 61"_s), u"0"_s);
    }

    // The report's date filters: each column and kind, the own NF-e's date through the
    // billing's documents, the forecast date under every kind the screen offers with it
    // (invoice 8011 forecast for 20/04/2020, 8051 for 03/05/2020). A period's data
    // holds its two ends.
    void filtrosDeData_data()
    {
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("faturas");
        QTest::newRow("emissão dia") << u"Data Emissão"_s << u"DIA/MES/ANO"_s << u"10/03/2020"_s << u"8011"_s;
        QTest::newRow("vencimento mês") << u"Data Vencto"_s << u"MES/ANO"_s << u"05/2020"_s << u"8032,8051"_s;
        QTest::newRow("nota do faturamento") << u"Data NFFat"_s << u"ANO"_s << u"2020"_s << u"8051"_s;
        QTest::newRow("DATA DF") << u"DATA DF"_s << u"DIA/MES/ANO"_s << u"03/04/2020"_s << u"8051"_s;
        QTest::newRow("previsão por dia") << u"DATA PPGTO"_s << u"DIA/MES/ANO"_s << u"20/04/2020"_s << u"8011"_s;
        QTest::newRow("previsão por mês") << u"DATA PPGTO"_s << u"MES/ANO"_s << u"04/2020"_s << u"8011"_s;
        QTest::newRow("previsão por ano") << u"DATA PPGTO"_s << u"ANO"_s << u"2020"_s << u"8011,8051"_s;
        QTest::newRow("previsão por período") << u"DATA PPGTO"_s << u"PERIODO"_s << u"21/04/2020 31/05/2020"_s
                                              << u"8051"_s;
    }
    void filtrosDeData()
    {
        QFETCH(QString, coluna);
        QFETCH(QString, tipo);
        QFETCH(QString, data);
        QFETCH(QString, faturas);
        rodar(u"INSERT INTO fatlog_faturamento_relfat (nFat, NR_FAT, SIT_REG) VALUES (300, 900, 'E');"
              "INSERT INTO fatlog_fatfiscal (NR_Fat, SIT_REG, NR_FISCAL) VALUES (900, 'E', 7000);"
              "INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, SIT_REG, NR_DF, DT_DF, DT_EM) "
              "VALUES (7000, 'E', 1234, '2020-04-03', '2020-04-03');"
              "UPDATE fin_receita_fatura SET DT_PPGTO = '2020-04-20' WHERE NR_FATURA = 8011;"
              "UPDATE fin_receita_fatura SET DT_PPGTO = '2020-05-03' WHERE NR_FATURA = 8051;"_s);
        FiltroFinanceiro f = filtro();
        const QStringList periodo = data.split(u' ');
        f.data = FiltroData{*colunaDataRelatorio(coluna),
                            tipo == u"PERIODO" ? entradas(coluna, tipo, QString(), periodo.value(0), periodo.value(1))
                                               : entradas(coluna, tipo, data)};
        reconstruirPendencia(71, f);
        QCOMPARE(valor(u"SELECT GROUP_CONCAT(NR_FATURA ORDER BY NR_FATURA) FROM zxtemp_relfin_detalhe WHERE nLOG = 71"_s),
                 faturas);
    }

    // The invoices awaiting confirmation (791) of live postings; an invoice of two billing
    // links twice, counted and added once; the value per item of a count of 0 is 0,00.
    void selecao()
    {
        rodar(u"UPDATE fin_receita SET nFAT = 400 WHERE NR_RECEITA = 800;"
              "INSERT INTO fatlog_faturamento (nFat, SIT_REG, NR_NFFAT, DT_NFFAT, mDFat) VALUES (400, 'E', 1234, '2020-03-06', 2);"
              "INSERT INTO fatlog_faturamento_relfat (nFat, NR_FAT, SIT_REG) VALUES (400, 901, 'E'), (400, 902, 'E');"
              "INSERT INTO fatlog_fatfiscal (NR_Fat, SIT_REG, NR_FISCAL, QTD_ITEM, vTotFat) VALUES "
              "(901, 'E', 7001, 0, 80.00), (902, 'E', 7002, 4, 100.00);"
              "INSERT INTO fiscal_arqlf (NR_FISCAL, SIT_REG, DT_EM) VALUES (7001, 'E', '2020-03-02');"_s);
        const ResultadoSelecao r = buscarFaturaSel(filtro(), 7651);
        QCOMPARE(r.linhas.size(), size_t(4));
        QStringList faturas;
        for (const QStringList &l : r.linhas)
            faturas << l[1];
        QCOMPARE(faturas, (QStringList{u"000008001"_s, u"000008001"_s, u"000008021"_s, u"000008032"_s}));
        QCOMPARE(r.faturas, 3);
        QCOMPARE(r.total.formatar(), u"110,50"_s);
        const QStringList &a = r.linhas[0];
        QCOMPARE(a[0], u"1"_s);
        QCOMPARE(a[2], u"CLIENTE O'ALFA"_s);
        QCOMPARE(a[8], u"NFSe .: 000001234"_s);
        QCOMPARE(a[32], u"02/03/2020"_s);
        QCOMPARE(a[35], u"901"_s);
        QCOMPARE(a[38], u"0,00"_s);
        QCOMPARE(r.linhas[1][38], u"25,00"_s);
        QCOMPARE(r.linhas[3][4], QString());
        QCOMPARE(r.linhas[3][29], u"0,00"_s);
        // Another step takes every open status.
        QCOMPARE(buscarFaturaSel(filtro(), 7650).faturas, 4);
    }

    // The selection's filters act on each row's own joins: posting 800 is billed twice
    // (links 901 and 902: NF-e dates 02/03 and 09/03/2020, exit controls 5 and 6; the
    // billing's note 1234 of model 2; link 903 bills no fiscal record, so its row shows
    // no billed document); posting 802 is a branch of client 100. Each row is the
    // invoice and its billed document's billing number.
    void selecaoPorFiltro_data()
    {
        QTest::addColumn<FiltroFinanceiro>("f");
        QTest::addColumn<QString>("linhas");
        const QString todas = u"8001/901,8001/902,8001/,8021/,8032/"_s;
        FiltroFinanceiro f = filtro();
        QTest::newRow("sem filtro") << f << todas;
        f = filtro();
        f.nrCtrls = 5;
        QTest::newRow("controle do vínculo") << f << u"8001/901"_s;
        f = filtro();
        f.nrErm = 60;
        QTest::newRow("ERM do vínculo") << f << u"8001/902"_s;
        f = filtro();
        f.data = FiltroData{ColunaData::NotaFatura, entradas(u"Data NFFat"_s, u"DIA/MES/ANO"_s, u"02/03/2020"_s)};
        QTest::newRow("NF-e do vínculo") << f << u"8001/901"_s;
        f = filtro();
        f.data = FiltroData{ColunaData::Ppgto, entradas(u"DATA PPGTO"_s, u"DIA/MES/ANO"_s, u"05/04/2020"_s)};
        QTest::newRow("previsão: nada") << f << todas;
        f = filtro();
        f.nrNota = 1234;
        QTest::newRow("número sem modelo: nada") << f << todas;
        f = filtro();
        f.modeloNota = 2;
        QTest::newRow("modelo sozinho") << f << u"8001/901,8001/902,8001/"_s;
        f.nrNota = 999;
        QTest::newRow("modelo e outro número") << f << QString();
        f = filtro();
        f.parte = partes::ParteFiltro{1, 100, false};
        QTest::newRow("matriz sozinha") << f << u"8001/901,8001/902,8001/"_s;
        // "MATRIZ + FILIAL" takes the branch in, as the pendency does.
        f.parte = partes::ParteFiltro{1, 100, true};
        QTest::newRow("matriz e filiais") << f << u"8001/901,8001/902,8001/,8021/"_s;
    }
    void selecaoPorFiltro()
    {
        QFETCH(FiltroFinanceiro, f);
        QFETCH(QString, linhas);
        rodar(u"UPDATE fin_receita SET nFAT = 400 WHERE NR_RECEITA = 800;"
              "UPDATE fin_receita SET cMZ = 100, cRS = 110 WHERE NR_RECEITA = 802;"
              "INSERT INTO fatlog_faturamento (nFat, SIT_REG, NR_NFFAT, DT_NFFAT, mDFat) VALUES (400, 'E', 1234, '2020-03-06', 2);"
              "INSERT INTO fatlog_faturamento_relfat (nFat, NR_FAT, SIT_REG) VALUES (400, 901, 'E'), (400, 902, 'E'), (400, 903, 'E');"
              "INSERT INTO fatlog_fatfiscal (NR_Fat, SIT_REG, NR_FISCAL) VALUES (901, 'E', 7001), (902, 'E', 7002);"
              "INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, SIT_REG, NR_DF, DT_DF, DT_EM) VALUES "
              "(7001, 'E', 11, '2020-03-02', '2020-03-02'), (7002, 'E', 12, '2020-03-09', '2020-03-09');"
              "INSERT INTO derec_ctrls_arqpedido (NR_CTRLS, NR_FISCAL, SIT_REG) VALUES (5, 7001, 'E'), (6, 7002, 'E');"
              "INSERT INTO derec_ctrls (NR_CTRLS, NR_ERM, SIT_REG) VALUES (5, 50, 'E'), (6, 60, 'E');"_s);
        QStringList r;
        for (const QStringList &l : buscarFaturaSel(f, 7651).linhas)
            r << QString::number(l[1].toInt()) + u'/' + l[35];
        QCOMPARE(r.join(u','), linhas);
    }

    // A batch is its marked instalments with the work rows of that batch alone; loaded
    // twice it gives the same totals.
    void lote()
    {
        rodar(u"UPDATE fin_receita_fatura SET nLOG = 77 WHERE NR_FATURA IN (8001, 8011);"
              "INSERT INTO zxtemp_receita_fatura_baixa (NR_FATURA, nLOG, Baixar, vPAGO, SIT_REG) VALUES "
              "(8001, 77, 1, 100.50, 'E'), (8011, 78, 1, 20.00, 'E');"
              "UPDATE zxtemp_receita_fatura_baixa SET CHK_AJUSTE = 'S';"
              "UPDATE fin_receita SET CE = 901 WHERE NR_RECEITA = 800;"
              "DELETE FROM sis_rs_empresa WHERE CRS = 901;"
              "INSERT INTO sis_rs_empresa (CRS, FANTASIA, SIT_REG) VALUES (901, 'EMPRESA FANTASIA', 'E');"_s);
        for (int vez = 0; vez < 2; ++vez) {
            const ResultadoLote r = buscarLoteBaixa(Lado::Receber, 77, u"NORMAL"_s, u"Nr Fatura"_s, u"3"_s);
            QCOMPARE(r.linhas.size(), size_t(2));
            QCOMPARE(r.titulos, 2);
            QCOMPARE(r.total.formatar(), u"300,75"_s);
            // 8011's work row is another batch's: it pays nothing here.
            QCOMPARE(r.pago.formatar(), u"100,50"_s);
            QCOMPARE(r.linhas[1][ui::ColunaParcela::VALOR_PAGO], QString());
            // Neither the company nor the work row's adjustment mark is shown.
            QCOMPARE(r.linhas[0][ui::ColunaParcela::NBAIXA], u"1"_s);
            QCOMPARE(r.linhas[0][ui::ColunaParcela::SACADO], QString());
            QCOMPARE(r.linhas[0][ui::ColunaParcela::NAJUSTE], QString());
        }
    }
};

ARV_TEST_MAIN(tst_RelatorioReceita)
#include "tst_relatorio_receita.moc"
