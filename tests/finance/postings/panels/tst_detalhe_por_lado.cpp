// The detail query's listings of one side in that side's own layout: the layouts,
// a bill and an invoice with what describes them, the filters that narrow them,
// the empty listing and the row caps with their message.
#include "core/db/relogio.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "finance/ledger/motor.h"
#include "finance/postings/panels/detalhe_por_lado.h"
#include "finance/postings/panels/financeiro_frmcsta_detalhe_duplifat.h"
#include "parties/painel_parte.h"

#include "../../ledger/fixture_lancamentos.h"
#include "fixture_detalhe.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace arv;
using namespace arv::lancamentos;
using namespace arv::teste::lancamentos;
using namespace Qt::Literals::StringLiterals;
using Tela = FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT;

namespace {

teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

const QString kLimite = u"LIMITE DE PESQUISA POR USUARIO 2000 ITEMS ,EXISTEM MAIS ITEMS PENDENTES ,UTILIZE OUTRAS "
                        "FORMAS DE CONSULTA PARA ESTES ITEM"_s;

QStringList cabecalhos(const ui::Grade &g)
{
    QStringList r;
    for (int c = 0; c < g.colunas(); ++c)
        r << g.texto(0, c);
    return r;
}

} // namespace

class tst_DetalhePorLado : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    Tela *abrir(const QString &contexto) { return teste::detalhe::abrir(sessao_, contexto); }

private Q_SLOTS:
    void initTestCase()
    {
        sessao_ = teste::detalhe::prepararTeste();
    }
    void cleanupTestCase() { db::definirRelogio({}); }
    void init()
    {
        teste::detalhe::prepararCaso({u"fatlog_faturamento"_s, u"fin_receita_fatura_prevpag"_s,
                                      u"derec_ctrls_idtipo"_s, u"derec_ctrls_protocolo"_s});
    }
    void cleanup() { teste::detalhe::fecharTelas(); }

    // Each side's own layout, normal and detailed; an earlier listing goes with it.
    void leiautes_data()
    {
        QTest::addColumn<bool>("pagar");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("colunas");
        QTest::addColumn<int>("coluna");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("duplicata normal") << true << u"NORMAL"_s << 17 << 16 << u"STATUS"_s;
        QTest::newRow("duplicata detalhada") << true << u"DETALHADA"_s << 36 << 35 << u"EMISSÃO"_s;
        QTest::newRow("fatura normal") << false << u"NORMAL"_s << 33 << 32 << u"STATUS"_s;
        QTest::newRow("fatura detalhada") << false << u"DETALHADA"_s << 54 << 47 << u"PENDENCIA"_s;
    }
    void leiautes()
    {
        QFETCH(bool, pagar);
        QFETCH(QString, grid);
        QFETCH(int, colunas);
        QFETCH(int, coluna);
        QFETCH(QString, titulo);
        Tela *t = abrir(u"DETALHAR DUPLICATA"_s);
        t->GRIDDADOS->adicionarLinhas({QStringList(t->GRIDDADOS->colunas(), u"velho"_s)});
        teste::escolher(t->CMBGRID, grid);
        if (pagar)
            t->AJUSTAR_GRIDDUPLICATA();
        else
            t->AJUSTAR_GRIDFATURA();
        QCOMPARE(t->GRIDDADOS->colunas(), colunas);
        QCOMPARE(t->GRIDDADOS->linhas(), 1);
        QCOMPARE(t->GRIDDADOS->texto(0, 0), pagar ? u"DUPLICATA"_s : u"FATURA"_s);
        QCOMPARE(t->GRIDDADOS->texto(0, coluna), titulo);
        QCOMPARE(t->GRIDDADOS->texto(0, 4), pagar ? u"VL.DUPLICATAMO"_s : u"VL.FATURAMO"_s);
        QVERIFY(!t->GRIDDADOS->isHidden());
        if (grid == u"DETALHADA")
            QCOMPARE(cabecalhos(*t->GRIDDADOS).mid(pagar ? 17 : 33, 3),
                     (QStringList{u"CONTA CORRENTE"_s, u"NR.CHEQUE"_s, u"NOME DO BANCO"_s}));
    }

    // A bill with its fiscal note and order, in the payables' own layout.
    void duplicataDoLado()
    {
        const Conclusao c = concluir(despesa("1.234,50"), sessao_);
        QVERIFY(c.gravada);
        rodar(QStringLiteral("INSERT INTO fin_despesa_nffatura (NR_DESPESA, NR_NFFat, DT_NFFat, mDFat, SIT_REG) VALUES "
                             "(%1, 4521, '2024-01-05', '1', 'E');"
                             "INSERT INTO FIN_OCF (NR_OCF, OCF, SIT_REG) VALUES (7701, 'OC-77', 'E');"
                             "INSERT INTO fin_despesa_ocf (NR_DESPESA, NR_OCF) VALUES (%1, 7701);")
                  .arg(c.numero));
        const qint32 nr = c.titulos.at(0).numero;
        Tela *t = abrir(u"DETALHAR DUPLICATA"_s);
        teste::escolher(t->CMBOPCAO_PESQUISA, u"TUDO"_s);
        t->CARREGAR_GRIDDUPLICATA();
        QVERIFY2(servicos().mensagens.textos().isEmpty(), qPrintable(servicos().mensagens.textos().join(u'|')));
        QCOMPARE(t->GRIDDADOS->colunas(), 17);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        const QStringList linha = t->GRIDDADOS->textosLinha(1);
        QCOMPARE(linha.at(0), QStringLiteral("%1").arg(nr, 9, 10, QLatin1Char('0')));
        QCOMPARE(linha.at(2), u"FORNECEDOR TESTE"_s);
        QCOMPARE(linha.at(3), u"20/01/2024"_s);
        QCOMPARE(linha.at(4), u"1.234,50"_s);
        QCOMPARE(linha.at(7), u"1.234,50"_s);
        QCOMPARE(linha.at(8), u"000004521 - 05/01/2024"_s);
        QCOMPARE(linha.at(12), u"NF 123"_s);
        QCOMPARE(linha.at(13), QString()); // payments only when paid bills are asked
        QCOMPARE(linha.at(15), u"OC-77"_s);
        QCOMPARE(linha.at(16), fixtureStatus(730));
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram selecionados >> 1 Items"_s);
        QCOMPARE(t->TABGERAL->currentWidget(), t->PAGINA_RESULTADO);
        QVERIFY(!t->BTPESQUISAR->isVisible());

        // The value box narrows the listing as it narrows the search.
        t->TXTvDuplFat->setText(u"999,99"_s);
        t->CARREGAR_GRIDDUPLICATA();
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"Não Ocorreu Seleção de registros !"_s});
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        QVERIFY(!t->TABGERAL->isTabVisible(t->TABGERAL->indexOf(t->PAGINA_RESULTADO)));
    }

    // A posting with two fiscal notes: the bill found by one of them (its number or
    // its date) shows that note; with no note filter the lowest stands.
    void notaDaPesquisaNoLado_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("celula");
        QTest::newRow("sem filtro de nota") << QString() << QString() << u"000004521 - 05/01/2024"_s;
        QTest::newRow("pelo numero") << u"4530"_s << QString() << u"000004530 - 06/01/2024"_s;
        QTest::newRow("pela data") << QString() << u"06/01/2024"_s << u"000004530 - 06/01/2024"_s;
    }
    void notaDaPesquisaNoLado()
    {
        QFETCH(QString, numero);
        QFETCH(QString, data);
        QFETCH(QString, celula);
        const Conclusao c = concluir(despesa("300,00"), sessao_);
        QVERIFY(c.gravada);
        rodar(QStringLiteral("INSERT INTO fin_despesa_nffatura (NR_DESPESA, NR_NFFat, DT_NFFat, mDFat, SIT_REG) VALUES "
                             "(%1, 4521, '2024-01-05', '1', 'E'), (%1, 4530, '2024-01-06', '1', 'E');")
                  .arg(c.numero));
        Tela *t = abrir(u"DETALHAR DUPLICATA"_s);
        teste::escolher(t->CMBOPCAO_PESQUISA, u"TUDO"_s);
        t->TXTNR_NFFAT->setText(numero);
        if (!data.isEmpty())
            t->MSKDT_NFFAT->setText(data);
        t->CARREGAR_GRIDDUPLICATA();
        QVERIFY2(servicos().mensagens.textos().isEmpty(), qPrintable(servicos().mensagens.textos().join(u'|')));
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t->GRIDDADOS->texto(1, 8), celula);
    }

    // An invoice with its billing record, forecast and protocol, listed from the
    // screen's payable side.
    void faturaDoLado()
    {
        const Conclusao c = concluir(receita("80,00"), sessao_);
        QVERIFY(c.gravada);
        const qint32 nr = c.titulos.at(0).numero;
        rodar(QStringLiteral(
                  "INSERT INTO fatlog_faturamento (nFat, NR_RECEITA, NR_NFFAT, DT_NFFAT, mDFat, IDtCTRLS, NR_CTRLS, "
                  "NR_ERM, SIT_REG) VALUES (31, %1, 4521, '2024-01-06', 2, 5, 880, 990, 'E');"
                  "UPDATE fin_receita SET nFAT = 31 WHERE NR_RECEITA = %1;"
                  "INSERT INTO derec_ctrls_idtipo (IDtCTRLS, TIPO_CTRLS, SIT_REG) VALUES (5, 'SERVICO', 'E');"
                  "INSERT INTO derec_ctrls_protocolo (NR_ERM, PRC_ERM, DT_FIN, SIT_REG) VALUES "
                  "(990, 'P-1', '2024-01-08', 'E');"
                  "INSERT INTO fin_receita_fatura_prevpag (NR_FATURA, IR_CLIENTE, SIT_REG) VALUES (%2, 'IR-9', 'E');"
                  "UPDATE fin_receita_fatura SET DT_PPGTO = '2024-01-27', OBSERVACAO = 'PAGA EM CONTA' "
                  "WHERE NR_FATURA = %2;")
                  .arg(c.numero)
                  .arg(nr));
        Tela *t = abrir(u"DETALHAR DUPLICATA"_s);
        teste::escolher(t->CMBOPCAO_PESQUISA, u"TUDO"_s);
        t->CARREGAR_GRIDFATURA();
        QVERIFY2(servicos().mensagens.textos().isEmpty(), qPrintable(servicos().mensagens.textos().join(u'|')));
        QCOMPARE(t->GRIDDADOS->colunas(), 33);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        const QStringList linha = t->GRIDDADOS->textosLinha(1);
        QCOMPARE(linha.at(0), QStringLiteral("%1").arg(nr, 9, 10, QLatin1Char('0')));
        QCOMPARE(linha.at(2), u"CLIENTE TESTE"_s);
        QCOMPARE(linha.at(4), u"80,00"_s);
        QCOMPARE(linha.at(8), u"NFSe .: 000004521"_s);
        QCOMPARE(linha.at(9), u"06/01/2024"_s);
        QCOMPARE(linha.at(23), u"SE"_s);
        QCOMPARE(linha.at(24), u"880"_s);
        QCOMPARE(linha.at(25), u"990"_s);
        QCOMPARE(linha.at(26), u"08/01/2024"_s);
        QCOMPARE(linha.at(27), u"P-1"_s);
        QCOMPARE(linha.at(28), u"PAGA EM CONTA"_s);
        QCOMPARE(linha.at(29), u"27/01/2024"_s);
        QCOMPARE(linha.at(30), u"IR-9"_s);
        QCOMPARE(linha.at(31), u"10"_s);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram selecionados >> 1 Items"_s);
    }

    // The note's number takes its model's prefix ("NFSe .: " for 2, "NFe .: " for 1,
    // none for another or no model) and stays empty without a number; an invoice has
    // one live payment forecast, whose IR is shown: a deleted one neither repeats the
    // invoice nor shows its IR.
    void notaEPrevisoesDaFatura_data()
    {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<int>("previsoes");
        QTest::addColumn<bool>("previsaoExcluida");
        QTest::addColumn<QString>("nota");
        QTest::newRow("NFSe") << u"2"_s << u"4521"_s << 0 << false << u"NFSe .: 000004521"_s;
        QTest::newRow("NFe") << u"1"_s << u"4521"_s << 0 << false << u"NFe .: 000004521"_s;
        QTest::newRow("outro modelo") << u"55"_s << u"4521"_s << 0 << false << u"000004521"_s;
        QTest::newRow("sem modelo") << u"NULL"_s << u"4521"_s << 0 << false << u"000004521"_s;
        QTest::newRow("sem numero") << u"2"_s << u"NULL"_s << 0 << false << QString();
        QTest::newRow("previsao excluida") << u"2"_s << u"4521"_s << 1 << true << u"NFSe .: 000004521"_s;
    }
    void notaEPrevisoesDaFatura()
    {
        QFETCH(QString, modelo);
        QFETCH(QString, numero);
        QFETCH(int, previsoes);
        QFETCH(bool, previsaoExcluida);
        const Conclusao c = concluir(receita("80,00"), sessao_);
        QVERIFY(c.gravada);
        const qint32 nr = c.titulos.at(0).numero;
        rodar(QStringLiteral("INSERT INTO fatlog_faturamento (nFat, NR_RECEITA, NR_NFFAT, DT_NFFAT, mDFat, SIT_REG) "
                             "VALUES (32, %1, %2, '2024-01-06', %3, 'E');"
                             "UPDATE fin_receita SET nFAT = 32 WHERE NR_RECEITA = %1;")
                  .arg(c.numero)
                  .arg(numero, modelo));
        for (int i = 0; i < previsoes; ++i)
            rodar(QStringLiteral("INSERT INTO fin_receita_fatura_prevpag (NR_FATURA, IR_CLIENTE, SIT_REG) "
                                 "VALUES (%1, 'IR-%2', 'E')")
                      .arg(nr)
                      .arg(i));
        if (previsaoExcluida)
            rodar(QStringLiteral("INSERT INTO fin_receita_fatura_prevpag (NR_FATURA, IR_CLIENTE, SIT_REG) "
                                 "VALUES (%1, 'IR-X', 'X')")
                      .arg(nr));
        Tela *t = abrir(u"DETALHAR DUPLICATA"_s);
        teste::escolher(t->CMBOPCAO_PESQUISA, u"TUDO"_s);
        t->CARREGAR_GRIDFATURA();
        QVERIFY2(servicos().mensagens.textos().isEmpty(), qPrintable(servicos().mensagens.textos().join(u'|')));
        const int linhas = std::max(previsoes, 1);
        QCOMPARE(t->GRIDDADOS->linhasDados(), linhas);
        QStringList forecasts;
        for (int l = 1; l <= linhas; ++l) {
            const QStringList linha = t->GRIDDADOS->textosLinha(l);
            QCOMPARE(linha.at(0), QStringLiteral("%1").arg(nr, 9, 10, QLatin1Char('0')));
            QTEST(linha.at(8), "nota");
            forecasts << linha.at(30);
        }
        QCOMPARE(forecasts, QStringList{previsoes ? u"IR-0"_s : QString()});
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram selecionados >> %1 Items"_s.arg(linhas));
    }

    // The customer's order narrows the invoices by the billing record's order, the one
    // the order column shows; the posting's own order link plays no part.
    void faturaPelaOrdemDoFaturamento_data()
    {
        QTest::addColumn<bool>("porNumero");
        QTest::addColumn<QString>("ordem");
        QTest::addColumn<int>("linhas");
        QTest::newRow("number of the billing record's order") << true << u"77"_s << 1;
        QTest::newRow("code of the billing record's order") << false << u"OC-77"_s << 1;
        QTest::newRow("number of the posting's order link") << true << u"78"_s << 0;
        // Pasted with a letter after its digits, the number names no order.
        QTest::newRow("number with a letter") << true << u"77X"_s << 0;
    }
    void faturaPelaOrdemDoFaturamento()
    {
        QFETCH(bool, porNumero);
        QFETCH(QString, ordem);
        QFETCH(int, linhas);
        const Conclusao c = concluir(receita("80,00"), sessao_);
        QVERIFY(c.gravada);
        rodar(QStringLiteral("DELETE FROM fin_occ WHERE NR_OCC IN (77, 78);"
                             "DELETE FROM fin_receita_occ WHERE NR_RECEITA = %1;"
                             "INSERT INTO fin_occ (NR_OCC, OCC, SIT_REG) VALUES (77, 'OC-77', 'E'), (78, 'OC-78', 'E');"
                             "INSERT INTO fatlog_faturamento (nFat, NR_RECEITA, NR_OCC, SIT_REG) VALUES (32, %1, 77, 'E');"
                             "INSERT INTO fin_receita_occ (NR_RECEITA, NR_OCC) VALUES (%1, 78);"
                             "UPDATE fin_receita SET nFAT = 32 WHERE NR_RECEITA = %1;")
                  .arg(c.numero));
        Tela *t = abrir(u"DETALHAR FATURA"_s);
        teste::escolher(t->CMBOPCAO_PESQUISA, u"TUDO"_s);
        (porNumero ? t->OPTNR_OC : t->OPTOC)->setChecked(true);
        t->TXTOC->setText(ordem);
        t->CARREGAR_GRIDFATURA();
        rodar(QStringLiteral("DELETE FROM fin_receita_occ WHERE NR_RECEITA = %1; DELETE FROM fin_occ WHERE NR_OCC IN (77, 78);")
                  .arg(c.numero));
        QCOMPARE(t->GRIDDADOS->linhasDados(), linhas);
        if (linhas)
            QCOMPARE(t->GRIDDADOS->textosLinha(1).at(15), u"OC-77"_s);
    }

    // The invoices' listing narrows by party only once a name is chosen: the party type
    // alone lists every party's invoices, a supplier's among them, which the listing
    // names with no name (suppliers have no place in the receivables' registers).
    void faturaPelaParte_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QStringList>("partes");
        QTest::newRow("so o tipo") << QString() << QStringList{QString(), u"CLIENTE TESTE"_s, u"OUTRO CLIENTE"_s};
        QTest::newRow("cliente escolhido") << u"OUTRO CLIENTE"_s << QStringList{u"OUTRO CLIENTE"_s};
    }
    void faturaPelaParte()
    {
        QFETCH(QString, nome);
        QFETCH(QStringList, partes);
        const Conclusao c = concluir(receita("80,00"), sessao_);
        const Conclusao d = concluir(receita("90,00"), sessao_);
        const Conclusao e = concluir(receita("95,00"), sessao_);
        QVERIFY(c.gravada && d.gravada && e.gravada);
        rodar(QStringLiteral("INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES "
                             "(101, 'OUTRO CLIENTE', 1, 1, 'E');"
                             "UPDATE fin_receita SET IDtRS = 1, cRS = 101 WHERE NR_RECEITA = %1;"
                             "UPDATE fin_receita SET IDtRS = 4, cRS = 200 WHERE NR_RECEITA = %2;")
                  .arg(d.numero)
                  .arg(e.numero));
        Tela *t = abrir(u"DETALHAR FATURA"_s);
        teste::escolher(t->CMBOPCAO_PESQUISA, u"TUDO"_s);
        QCOMPARE(t->PAINEL->CMBTIPORAZAO->currentText(), u"CLIENTE"_s);
        if (!nome.isEmpty())
            teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, nome);
        t->CARREGAR_GRIDFATURA();
        QVERIFY2(servicos().mensagens.textos().isEmpty(), qPrintable(servicos().mensagens.textos().join(u'|')));
        QStringList vistas;
        for (int l = 1; l <= t->GRIDDADOS->linhasDados(); ++l)
            vistas << t->GRIDDADOS->texto(l, 2);
        vistas.sort();
        QCOMPARE(vistas, partes);
    }

    // Each side's listing cut at its cap stops there: the message names the usual 2000
    // items, and the count, the result page, the search button and the hint keep what
    // they were, the rows uncoloured. Exactly the cap left nothing out: like one row
    // fewer, it is listed, counted and coloured, and no "more items" is told.
    void limiteDoLado_data()
    {
        QTest::addColumn<bool>("pagar");
        QTest::addColumn<int>("linhas");
        QTest::addColumn<int>("mostradas");
        QTest::addColumn<bool>("noLimite");
        QTest::newRow("duplicatas abaixo") << true << 3999 << 3999 << false;
        QTest::newRow("duplicatas no limite") << true << 4000 << 4000 << false;
        QTest::newRow("duplicatas acima") << true << 4001 << 4000 << true;
        QTest::newRow("faturas abaixo") << false << 1999 << 1999 << false;
        QTest::newRow("faturas no limite") << false << 2000 << 2000 << false;
        QTest::newRow("faturas acima") << false << 2001 << 2000 << true;
    }
    void limiteDoLado()
    {
        QFETCH(bool, pagar);
        QFETCH(int, linhas);
        QFETCH(int, mostradas);
        QFETCH(bool, noLimite);
        if (pagar)
            rodar(QStringLiteral("INSERT INTO fin_despesa (NR_DESPESA, IDtRS, cRS, SIT_REG) VALUES (91, 4, 200, 'E');"
                                 "INSERT INTO fin_despesa_duplicata (NR_DUPLICATA, NR_DESPESA, DT_VCTO, vDUPLICATA, SPS, "
                                 "SIT_REG) SELECT 100000 + seq, 91, '2024-01-25', 1.00, 730, 'E' FROM seq_1_to_%1")
                      .arg(linhas));
        else
            rodar(QStringLiteral("INSERT INTO fin_receita (NR_RECEITA, IDtRS, cRS, SIT_REG) VALUES (91, 1, 100, 'E');"
                                 "INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, DT_VCTO, vFATURA, SPS, SIT_REG) "
                                 "SELECT 100000 + seq, 91, '2024-01-25', 1.00, 790, 'E' FROM seq_1_to_%1")
                      .arg(linhas));
        Tela *t = abrir(u"DETALHAR DUPLICATA"_s);
        teste::escolher(t->CMBOPCAO_PESQUISA, u"A VENCER"_s);
        const QString contagem = t->LBLITENSELECIONADOS->text();
        const QString ajuda = t->LBLAJUDA->text();
        if (pagar)
            t->CARREGAR_GRIDDUPLICATA();
        else
            t->CARREGAR_GRIDFATURA();
        QCOMPARE(t->GRIDDADOS->linhasDados(), mostradas);
        QCOMPARE(servicos().mensagens.textos(), noLimite ? QStringList{kLimite} : QStringList());
        QCOMPARE(t->LBLITENSELECIONADOS->text(),
                 noLimite ? contagem : u"Foram selecionados >> %1 Items"_s.arg(mostradas));
        QCOMPARE(t->LBLAJUDA->text(),
                 noLimite ? ajuda : u"De Um Duplo Click No Item da Grid Que Deseja Detalhar!!"_s);
        QCOMPARE(t->TABGERAL->isTabVisible(t->TABGERAL->indexOf(t->PAGINA_RESULTADO)), !noLimite);
        QCOMPARE(t->BTPESQUISAR->isVisible(), noLimite);
        if (pagar) // status 730
            QCOMPARE(t->GRIDDADOS->corFundo(1, 0) == QColor(0xC0, 0xFF, 0xFF), !noLimite);
    }

private:
    static QString fixtureStatus(qint32 sps)
    {
        return um(QStringLiteral("SELECT STATUS FROM ztr_status WHERE SPS = ?"), {sps});
    }
};

ARV_TEST_MAIN(tst_DetalhePorLado)
#include "tst_detalhe_por_lado.moc"
