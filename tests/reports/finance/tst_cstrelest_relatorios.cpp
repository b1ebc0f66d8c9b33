// The finance query's receivables report and print, driven through the screen's
// widgets: the billing pendency and the invoice selection listed, the listings
// printed on a recording writer.
#include "core/db/conexao.h"
#include "core/print/escolha_impressora.h"
#include "core/print/escritor_gravador.h"
#include "core/print/impressoras.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/exportar_grade.h"
#include "core/ui/grade.h"
#include "core/ui/grade_lancamentos.h"
#include "reports/finance/financeiro_frmcstrelest_fin.h"

#include "fixture_consulta.h"
#include "registro_teste.h"
#include "servicos_teste.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>

#include <memory>

using namespace arv;
using namespace arv::relatorios;
using namespace Qt::Literals::StringLiterals;
using Tela = FINANCEIRO_FRMCSTRELEST_FIN;

namespace {

teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

// Offers a single printer, named as in the answer init() gives the scripted dialog, so the name
// chosen is one the list holds.
class UmaImpressora final : public impressao::ListaImpressoras {
public:
    QStringList nomes() const override { return {u"PDF"_s}; }
};

// Stands in for the real print output. Each job gets its own recording writer, kept in the order
// of printing, so the size of `impressos` is the number of jobs since init() last cleared it.
class SaidaGravadora final : public impressao::Saida {
public:
    // The document is a callable that draws itself on the writer it is given. It runs here, inside
    // the call, so the recording is complete before the screen goes on and may drop the rows it
    // printed from. The printer name is ignored.
    void imprimir(const impressao::Documento &documento, const QString &) override
    {
        auto e = std::make_unique<impressao::EscritorGravador>();
        documento(*e);
        impressos.push_back(std::move(e));
    }
    std::vector<std::unique_ptr<impressao::EscritorGravador>> impressos;
};

// Answers the printer choice without opening a window, which would block the test. An empty
// `resposta` is what the screen sees when the user cancels.
class DialogoRoteirizado final : public impressao::DialogoImpressora {
public:
    std::optional<impressao::Escolha> escolher(const QString &, QWidget *) override { return resposta; }
    std::optional<impressao::Escolha> resposta;
};

// The entries come back in the order of the box, so a comparison with the result checks order as
// well as content.
QStringList itens(const QComboBox *c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

// Looks for the text inside one recorded piece at a time. A phrase the report writes in two pieces
// is not found, even if it reads as one on the page.
bool imprimiu(const impressao::EscritorGravador &e, const QString &texto)
{
    for (const auto &o : e.textos())
        if (o.texto.contains(texto))
            return true;
    return false;
}

} // namespace

// Each test opens a screen with abrir(), works its widgets and reads back the grid, the labels,
// the recorded messages and the recorded print jobs. init() and cleanup() run around each data row
// as well as each plain test, so rows don't inherit each other's jobs or printer answer.
class tst_CstrelestRelatorios : public QObject {
    Q_OBJECT

    db::Sessao sessao_;
    // The three print doubles are members because only their addresses are installed: they have to
    // exist from initTestCase() until cleanupTestCase() takes them out.
    UmaImpressora impressoras_;
    SaidaGravadora saida_;
    DialogoRoteirizado dialogo_;

    // Opens a screen and brings it to the given step. The screen deletes itself once closed, so
    // the caller must not use the pointer after close() and the next handling of deferred deletes.
    // A test may leave it open, as cleanup() closes it.
    Tela *abrir(const QString &titulo, const QString &passo)
    {
        auto *t = new Tela(sessao_, titulo);
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->iniciar();
        t->show();
        teste::escolher(t->CMBSEL, passo);
        // Under this title the report has its own box, whose entry carries the same text as the
        // step. The other titles need the step alone.
        if (titulo == u"RELATORIO RECEITA")
            teste::escolher(t->CMBNOME_RELATORIO, passo);
        return t;
    }

private Q_SLOTS:
    // The session is filled here, before the first abrir() passes it to a screen, and the print
    // doubles are installed once for the whole run.
    void initTestCase()
    {
        sessao_ = teste::consulta::sessao();
        sessao_.empresa = u"EMPRESA DEMO"_s;
        impressao::ListaImpressoras::instalar(&impressoras_);
        impressao::Saida::instalar(&saida_);
        impressao::DialogoImpressora::instalar(&dialogo_);
    }
    void cleanupTestCase()
    {
        impressao::ListaImpressoras::instalar(nullptr);
        impressao::Saida::instalar(nullptr);
        impressao::DialogoImpressora::instalar(nullptr);
    }
    void init()
    {
        teste::consulta::escreverLivro();
        // These rows are adjusted on top of the ledger just written, so the order matters. Invoice
        // 5011 is the one row that selecao() expects to be listed.
        teste::consulta::rodar(u"UPDATE fin_receita SET CCSP = 1 WHERE NR_RECEITA IN (500, 501);"
                               "UPDATE fin_receita_fatura SET SPS = 791 WHERE NR_FATURA = 5011;"_s);
        servicos().limpar();
        saida_.impressos.clear();
        // Set again for each test because consultas() empties it to play a cancelled choice.
        dialogo_.resposta = impressao::Escolha{u"PDF"_s, 1};
    }
    // Qt Test runs this after a failed test too, so a check that returned early still gets its
    // screen closed.
    void cleanup()
    {
        // topLevelWidgets() returns a list of its own, so closing windows does not disturb the
        // loop. Only dialogs are closed; other top-level widgets stay.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog *>(w))
                w->close();
        // No test may end with the program asked to shut down. One that provokes a shutdown on
        // purpose has to clear the services itself before it returns, as falhaDaPendencia() does.
        QVERIFY(!servicos().encerramento.encerrada());
        servicos().limpar();
    }

    // The pendency of January 2024: one group per client (the deleted invoice left out),
    // their total and count; printed by the grid under "Analitico" and by month under
    // "Sintetico", from the screen's own work rows, which go with the screen.
    void pendencia()
    {
        Tela *t = abrir(u"RELATORIO RECEITA"_s, u"PENDENCIA DE FATURAMENTO"_s);
        QCOMPARE(t->LBLPROCESSO, u"RELATORIO"_s);
        QCOMPARE(itens(t->CMBFILTRO),
                 (QStringList{u"Data Emissão"_s, u"Data Vencto"_s, u"DATA PPGTO"_s, u"FATURA"_s, u"Data NFFat"_s}));
        teste::escolher(t->CMBFILTRO, u"Data Emissão"_s);
        teste::escolher(t->CMBDATA, u"MES/ANO"_s);
        // Only the digits are typed, month then year: 012024 stands for 01/2024.
        QTest::keyClicks(t->MSKDATA, u"012024"_s);
        QVERIFY(t->BTPESQUISAR->isVisible());
        t->BTPESQUISAR->click();
        QCOMPARE(servicos().mensagens.textos().join(u'|'), QString());
        QCOMPARE(t->GRIDDADOS->colunas(), 5);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 4);
        QCOMPARE(t->GRIDDADOS->textosLinha(1),
                 (QStringList{u"01"_s, u"2024"_s, u"MATRIZ ALFA"_s, u"1.000,00"_s, QString()}));
        QCOMPARE(t->GRIDDADOS->texto(4, 2), u"CLIENTE BETA"_s);
        QCOMPARE(t->LBLTOTAL->text(), u"1.420,49"_s);
        QCOMPARE(t->LBLPAGO->text(), u"0,00"_s);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram selecionados >> 4 Items"_s);
        QVERIFY(t->BtImp->isVisible());
        // The load's number marks its work rows; the end of this test uses it to look for them.
        QVERIFY(t->nLOG > 0);
        teste::retratar(*t, u"relatorio_receita_pendencia"_s);

        t->BtImp->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"Relatorios Impressos Com Sucesso !!!!"_s);
        QCOMPARE(saida_.impressos.size(), size_t(1));
        QVERIFY(imprimiu(*saida_.impressos[0], u"0058-RELFINFAT"_s));
        QVERIFY(imprimiu(*saida_.impressos[0], u"CLIENTE BETA"_s));
        // Printing takes the button away again, so the second listing below starts with a new
        // search.
        QVERIFY(!t->BtImp->isVisible());

        t->OPTSINTETICO->click();
        t->BTPESQUISAR->click();
        t->BtImp->click();
        QCOMPARE(saida_.impressos.size(), size_t(2));
        // The search covers one month, so that month's subtotal equals the whole total shown on
        // the screen, 1.420,49. Label and figure must be written as one piece for imprimiu() to
        // find them.
        QVERIFY(imprimiu(*saida_.impressos[1], u"SUBTOTAL.:1.420,49"_s));

        // Copied now, because the screen that holds it is destroyed two lines further on.
        const qint32 nLOG = t->nLOG;
        t->close();
        // Closing only schedules the deletion. Handling the deferred deletes here destroys the
        // screen at once, so the count below is taken after it is gone and not while its clean-up
        // may still be due.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        QCOMPARE(c.valor(u"SELECT COUNT(*) FROM zxtemp_relfin WHERE nLOG = ?"_s, {nLOG}), std::optional<QString>(u"0"_s));
    }

    // A failing rebuild of the work tables is recorded under the rebuild's own tag
    // and name; a failing read of the grid's rows under the loader's.
    void falhaDaPendencia_data()
    {
        // `falhar` is the SQL that breaks the database and `voltar` the SQL that undoes it; a new
        // row needs both, as the database is shared with the other tests. The last two columns are
        // the tag and name expected in the error log.
        QTest::addColumn<QString>("falhar");
        QTest::addColumn<QString>("voltar");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        // The trigger refuses every insert into the detail work table, so the rebuild fails while
        // writing. The apostrophe that opens the expected name is part of what is recorded, and
        // the comparison is exact.
        QTest::newRow("rebuild")
            << u"CREATE TRIGGER tst_falha_pendencia BEFORE INSERT ON zxtemp_relfin_detalhe FOR EACH ROW "
               "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste';"_s
            << u"DROP TRIGGER tst_falha_pendencia;"_s << u"F-0259-00127"_s << u"'CARREGAR_GRIDPDCIA_FISCAL"_s;
        // With the table renamed, a statement that reads it fails. The expected tag differs from
        // the rebuild's, which shows how far the search got.
        QTest::newRow("grid rows") << u"RENAME TABLE adm_estatistica TO tst_estatistica_fora;"_s
                                   << u"RENAME TABLE tst_estatistica_fora TO adm_estatistica;"_s << u"F-0259-00074"_s
                                   << u"CARREGAR_GRIDFATURA_SEL"_s;
    }
    void falhaDaPendencia()
    {
        QFETCH(QString, falhar);
        QFETCH(QString, voltar);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        Tela *t = abrir(u"RELATORIO RECEITA"_s, u"PENDENCIA DE FATURAMENTO"_s);
        teste::escolher(t->CMBFILTRO, u"Data Emissão"_s);
        teste::escolher(t->CMBDATA, u"MES/ANO"_s);
        QTest::keyClicks(t->MSKDATA, u"012024"_s);
        // The log is emptied after the screen has opened, so the single entry expected below can
        // only come from the search.
        teste::limparRegistroErros();
        // The database is broken only now, so that opening the screen and choosing the date still
        // run against an intact one.
        teste::consulta::rodar(falhar);
        t->BTPESQUISAR->click();
        // Undone before the first check: a failing QVERIFY or QCOMPARE returns from the function
        // at once and would leave the trigger or the renamed table in place for the tests that
        // follow.
        teste::consulta::rodar(voltar);
        // The failure asks the program to end; the test services record the request instead of
        // ending the test run.
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}), (QStringList{etiqueta, nome}));
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        t->close();
        // Clears the shutdown request just checked, or cleanup() would fail on it.
        servicos().limpar();
    }

    // Each step offers the dates its statement reads: the selection reads no
    // forecast date.
    void colunasDeData_data()
    {
        QTest::addColumn<QString>("passo");
        QTest::addColumn<QStringList>("colunas");
        QTest::newRow("pendencia") << u"PENDENCIA DE FATURAMENTO"_s
                                   << QStringList{u"Data Emissão"_s, u"Data Vencto"_s, u"DATA PPGTO"_s, u"FATURA"_s,
                                                  u"Data NFFat"_s};
        // The list is that of the pendency without "DATA PPGTO"; the order of the others is
        // unchanged.
        QTest::newRow("selecao") << u"SELECAO DE FATURAS"_s
                                 << QStringList{u"Data Emissão"_s, u"Data Vencto"_s, u"FATURA"_s, u"Data NFFat"_s};
    }
    void colunasDeData()
    {
        QFETCH(QString, passo);
        QFETCH(QStringList, colunas);
        Tela *t = abrir(u"RELATORIO RECEITA"_s, passo);
        QCOMPARE(itens(t->CMBFILTRO), colunas);
    }

    // The report chosen again (or after "Cancelar" and the step again), or "Analitico"
    // clicked again, reloads the date fields with none chosen and no kind: the boxes of
    // the last kind go with them, or they would show a date the search no longer reads.
    void caixasDeDataComORelatorioDeNovo_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("acao");
        QTest::newRow("mes, relatorio de novo") << u"MES/ANO"_s << u"012024"_s << u"relatorio"_s;
        // A period is one string of 16 digits, start then end: 01012024 and 31012024. The test
        // splits it after the eighth.
        QTest::newRow("periodo, relatorio de novo") << u"PERIODO"_s << u"0101202431012024"_s << u"relatorio"_s;
        QTest::newRow("mes, depois de cancelar") << u"MES/ANO"_s << u"012024"_s << u"cancelar"_s;
        QTest::newRow("periodo, depois de cancelar") << u"PERIODO"_s << u"0101202431012024"_s << u"cancelar"_s;
        QTest::newRow("mes, analitico de novo") << u"MES/ANO"_s << u"012024"_s << u"analitico"_s;
        QTest::newRow("periodo, analitico de novo") << u"PERIODO"_s << u"0101202431012024"_s << u"analitico"_s;
    }
    void caixasDeDataComORelatorioDeNovo()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, data);
        QFETCH(QString, acao);
        const QString passo = u"PENDENCIA DE FATURAMENTO"_s;
        Tela *t = abrir(u"RELATORIO RECEITA"_s, passo);
        teste::escolher(t->CMBFILTRO, u"Data Emissão"_s);
        teste::escolher(t->CMBDATA, tipo);
        if (tipo == u"PERIODO") {
            QTest::keyClicks(t->MSKDATAINICIO, data.left(8));
            QTest::keyClicks(t->MSKDATAFIM, data.mid(8));
        } else {
            QTest::keyClicks(t->MSKDATA, data);
        }
        t->BTPESQUISAR->click();
        QCOMPARE(servicos().mensagens.textos().join(u'|'), QString());
        // The month 01/2024 and the period 01/01/2024 to 31/01/2024 cover the same days, so both
        // kinds must find the same four rows as pendencia().
        QCOMPARE(t->GRIDDADOS->linhasDados(), 4);
        if (acao == u"analitico") {
            // Back on the search page, as the user is to reach the option.
            t->TABGERAL->setCurrentIndex(Tela::PESQUISAR);
            t->OPTANALITICO->click();
        } else {
            if (acao == u"cancelar") {
                t->BTCANCELAR->click();
                teste::escolher(t->CMBSEL, passo);
            }
            // Reached by both the "relatorio" and the "cancelar" rows: after cancelling, the step
            // has to be chosen first and the report after it.
            teste::escolher(t->CMBNOME_RELATORIO, passo);
        }
        QCOMPARE(t->LBLPROCESSO, u"RELATORIO"_s);
        QVERIFY(t->CMBDATA->currentText().isEmpty());
        // Qt counts a widget as not visible when a parent of it is hidden. Checking that the date
        // frame is shown keeps the loop below from passing merely because the whole frame is gone.
        QVERIFY(t->FRADATAS->isVisible());
        for (QWidget *w : std::initializer_list<QWidget *>{t->MSKDATA, t->MSKDATAINICIO, t->MSKDATAFIM, t->LBLMDATA,
                                                          t->LBLINICIO, t->LBLFIM})
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    }

    // The invoices awaiting confirmation: listed with their total and count, exported,
    // never printed.
    void selecao()
    {
        // No date field or kind is chosen: this step searches as it opens.
        Tela *t = abrir(u"RELATORIO RECEITA"_s, u"SELECAO DE FATURAS"_s);
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->colunas(), 50);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t->GRIDDADOS->texto(1, 1), u"000005011"_s);
        QCOMPARE(t->LBLTOTAL->text(), u"200,00"_s);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram selecionados >> 1 Items"_s);
        QVERIFY(!t->BtImp->isVisible());
        QVERIFY(t->BTEXCEL->isVisible());
        teste::retratar(*t, u"relatorio_receita_selecao"_s);
    }

    // The pendency and the selection tell their limit when rows were left out, and then
    // end without their summary; a list that holds exactly its limit is complete.
    void limiteDoRelatorio_data()
    {
        // `limite` is the limit set on the screen and `linhas` the rows that must remain. The
        // ledger gives the pendency 4 rows and the selection 1, so a limit of 4 is met exactly and
        // warns of nothing, while a limit of 3 leaves one row out, warns and drops the summary.
        QTest::addColumn<QString>("passo");
        QTest::addColumn<int>("limite");
        QTest::addColumn<int>("linhas");
        QTest::addColumn<bool>("avisa");
        QTest::addColumn<bool>("resumo");
        QTest::newRow("pendencia no limite") << u"PENDENCIA DE FATURAMENTO"_s << 4 << 4 << false << true;
        QTest::newRow("pendencia acima") << u"PENDENCIA DE FATURAMENTO"_s << 3 << 3 << true << false;
        QTest::newRow("pendencia abaixo") << u"PENDENCIA DE FATURAMENTO"_s << 5 << 4 << false << true;
        QTest::newRow("selecao no limite") << u"SELECAO DE FATURAS"_s << 1 << 1 << false << true;
        QTest::newRow("selecao abaixo") << u"SELECAO DE FATURAS"_s << 2 << 1 << false << true;
    }
    void limiteDoRelatorio()
    {
        QFETCH(QString, passo);
        QFETCH(int, limite);
        QFETCH(int, linhas);
        QFETCH(bool, avisa);
        QFETCH(bool, resumo);
        Tela *t = abrir(u"RELATORIO RECEITA"_s, passo);
        // Only the third limit varies between the rows; it is the one that cuts these two lists.
        t->definirLimites(6000, 2000, limite);
        if (passo == u"PENDENCIA DE FATURAMENTO") {
            teste::escolher(t->CMBFILTRO, u"Data Emissão"_s);
            teste::escolher(t->CMBDATA, u"MES/ANO"_s);
            QTest::keyClicks(t->MSKDATA, u"012024"_s);
        }
        // A marker no load would write. A label the search forgets to fill or empty still reads
        // "ANTES" and fails the checks below.
        t->LBLITENSELECIONADOS->setText(u"ANTES"_s);
        t->LBLTOTAL->setText(u"ANTES"_s);
        t->LBLABERTO->setText(u"ANTES"_s);
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), linhas);
        // The layout ends on its last heading and the load on its last row written,
        // the first column still in view.
        QCOMPARE(t->GRIDDADOS->linhaAtual(), linhas);
        QCOMPARE(t->GRIDDADOS->colunaAtual(), t->GRIDDADOS->colunas() - 1);
        QCOMPARE(t->GRIDDADOS->horizontalScrollBar()->value(), 0);
        // The message names 2000 items even where the list was cut at 3: its figure does not
        // follow the limit set above.
        QCOMPARE(servicos().mensagens.textos(),
                 avisa ? QStringList{u"LIMITE DE PESQUISA POR USUARIO 2000 ITEMS ,EXISTEM MAIS ITEMS PENDENTES ,UTILIZE "
                                     "OUTRAS FORMAS DE CONSULTA PARA ESTES ITEM"_s}
                       : QStringList{});
        // Cut at their limit, both loads end without their summary.
        QCOMPARE(t->LBLITENSELECIONADOS->text(),
                 resumo ? u"Foram selecionados >> %1 Items"_s.arg(linhas) : QString());
        if (!resumo) {
            // No earlier load's figures beside the rows of this one.
            QCOMPARE(t->LBLTOTAL->text(), QString());
            QCOMPARE(t->LBLABERTO->text(), QString());
            // isHidden() tells whether the button itself was hidden, whatever page is in front;
            // isVisible() would also be false on a tab that is not showing.
            QVERIFY(!t->BTPESQUISAR->isHidden());
            QVERIFY(t->BTEXCEL->isHidden());
        }
    }

    // A settlement batch lists at most 6000 instalments: with instalments left out it
    // tells the limit and ends without its summary; exactly 6000 are the whole batch,
    // counted and totalled.
    void limiteDoLote_data()
    {
        QTest::addColumn<int>("parcelas");
        QTest::addColumn<bool>("avisa");
        QTest::newRow("no limite") << 6000 << false;
        QTest::newRow("acima") << 6001 << true;
        // An empty batch: its heading alone, and no earlier load's summary beside it.
        QTest::newRow("vazio") << 0 << false;
    }
    void limiteDoLote()
    {
        QFETCH(int, parcelas);
        QFETCH(bool, avisa);
        // The sequence table yields one row per number, so 6001 gives invoices 900001 to 906001,
        // each worth 1,00, in batch 91. The empty case must skip the insert, because a sequence
        // from 1 to 0 counts down and would still give rows.
        if (parcelas > 0)
            teste::consulta::rodar(
                u"INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, SPS, SIT_REG, vFATURA, NR_PAR, DT_VCTO, "
                "DT_EM, cMO, nLOG) SELECT 900000 + seq, 500, 790, 'E', 1.00, '001/001', '2024-01-20', '2024-01-02', 1, "
                "91 FROM seq_1_to_%1;"_s.arg(parcelas));
        Tela *t = abrir(u"RELATORIO RECEITA"_s, u"PENDENCIA DE FATURAMENTO"_s);
        t->LBLITENSELECIONADOS->setText(u"ANTES"_s);
        t->LBLTOTAL->setText(u"ANTES"_s);
        // Drops any message from opening the screen, so that the comparison below sees only those
        // of the load.
        servicos().limpar();
        // The loader is called directly with the batch number. The step chosen above only serves
        // to have a screen open.
        t->CARREGAR_GRIDDESPREC(91);
        QCOMPARE(t->GRIDDADOS->linhasDados(), std::min(parcelas, 6000));
        // The warning is the grid's common text with 2000 in it, although this list is cut at
        // 6000.
        QCOMPARE(servicos().mensagens.textos(),
                 avisa ? QStringList{ui::Grade::textoLimite(2000)} : QStringList{});
        // Cut short or empty, no summary, and none of an earlier load's.
        const bool resumo = !avisa && parcelas > 0;
        // The literal 6000 holds because the only case with a summary has exactly that many
        // instalments; at 1,00 each they total 6.000,00. Another data row with a summary would
        // need figures of its own.
        QCOMPARE(t->LBLITENSELECIONADOS->text(), resumo ? u"Foram selecionados >> 6000 Items"_s : QString());
        QCOMPARE(t->LBLTOTAL->text(), resumo ? u"6.000,00"_s : QString());
    }

    // A settlement batch in either layout: one row per instalment with its note, its
    // paid amount from the batch's work row and empty cells for what it lacks; the
    // summary totals the rows' values and counts them.
    void lote_data()
    {
        QTest::addColumn<QString>("leiaute");
        QTest::addColumn<int>("colunas");
        QTest::newRow("normal") << u"NORMAL"_s << 38;
        QTest::newRow("detalhada") << u"DETALHADA"_s << 57;
    }
    void lote()
    {
        QFETCH(QString, leiaute);
        QFETCH(int, colunas);
        using C = ui::ColunaParcela;
        // Both invoices join batch 92, but the work row of 5011 belongs to batch 93. A loader that
        // matched work rows by invoice alone would show 5011 as paid with 200,00, so the match has
        // to include the batch number.
        teste::consulta::rodar(
            u"UPDATE fin_receita_fatura SET nLOG = 92 WHERE NR_FATURA IN (5001, 5011);"
            "DELETE FROM zxtemp_receita_fatura_baixa;"
            "INSERT INTO zxtemp_receita_fatura_baixa (NR_FATURA, nLOG, Baixar, vPAGO, cMOPAGO, DT_PAGO) VALUES "
            "(5001, 92, 'SIM', 100.00, 1, '2024-01-21'), (5011, 93, 'SIM', 200.00, 1, '2024-01-21');"_s);
        // The guard empties the work table on every way out, including the early return of a
        // failed check.
        const auto limpar =
            qScopeGuard([] { teste::consulta::rodar(u"DELETE FROM zxtemp_receita_fatura_baixa;"_s); });
        Tela *t = abrir(u"CONSULTAR FATURA"_s, u"CONSULTAR FATURA"_s);
        teste::escolher(t->CMBGRID, leiaute);
        QCOMPARE(t->CMBGRID->currentText(), leiaute);
        servicos().limpar();
        t->CARREGAR_GRIDDESPREC(92);
        QCOMPARE(servicos().mensagens.textos(), QStringList{});
        QCOMPARE(t->GRIDDADOS->colunas(), colunas);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
        // Maps each invoice number to its grid line, so the checks below don't depend on the order
        // in which the batch is listed.
        QMap<QString, int> linha;
        for (int i = 1; i <= 2; ++i)
            linha[t->GRIDDADOS->texto(i, C::FATURA)] = i;
        // QMap returns its keys sorted. Two data rows giving these two keys also proves that
        // neither invoice is listed twice.
        QCOMPARE(linha.keys(), (QList<QString>{u"000005001"_s, u"000005011"_s}));
        const int a = linha[u"000005001"_s];
        const int b = linha[u"000005011"_s];
        QCOMPARE(t->GRIDDADOS->texto(a, C::VALOR_PADRAO), u"1.000,00"_s);
        QCOMPARE(t->GRIDDADOS->texto(a, C::NOTA_FISCAL), u"NFSe .: 000000088"_s);
        QCOMPARE(t->GRIDDADOS->texto(a, C::DATA_NFISCAL), u"05/01/2024"_s);
        QCOMPARE(t->GRIDDADOS->texto(a, C::VALOR_PAGO), u"100,00"_s);
        QCOMPARE(t->GRIDDADOS->texto(a, C::NBAIXA), u"SIM"_s);
        QCOMPARE(t->GRIDDADOS->texto(a, C::SACADO), QString());
        // The other batch's work row is not this batch's payment.
        QCOMPARE(t->GRIDDADOS->texto(b, C::VALOR_PADRAO), u"200,00"_s);
        QCOMPARE(t->GRIDDADOS->texto(b, C::NOTA_FISCAL), QString());
        QCOMPARE(t->GRIDDADOS->texto(b, C::DATA_NFISCAL), QString());
        QCOMPARE(t->GRIDDADOS->texto(b, C::VALOR_PAGO), QString());
        QCOMPARE(t->GRIDDADOS->texto(b, C::NBAIXA), QString());
        // The total adds the instalments' values, 1.000,00 and 200,00, and not the 100,00 that was
        // paid.
        QCOMPARE(t->LBLTOTAL->text(), u"1.200,00"_s);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram selecionados >> 2 Items"_s);
        QVERIFY(!t->LBLITENSELECIONADOS->isHidden());
    }

    // The invoice query prints its general listing; the payables query's own grid none.
    void consultas()
    {
        Tela *f = abrir(u"CONSULTAR FATURA"_s, u"CONSULTAR FATURA"_s);
        teste::escolher(f->CMBDATA, u"MES/ANO"_s);
        QTest::keyClicks(f->MSKDATA, u"012024"_s);
        f->BTPESQUISAR->click();
        QVERIFY(f->BtImp->isVisible());
        f->BtImp->click();
        // Read after the print, when the screen has settled on which listing to use.
        QCOMPARE(f->sTIPO_RELATORIO, u"GERAL"_s);
        QCOMPARE(saida_.impressos.size(), size_t(1));
        QVERIFY(imprimiu(*saida_.impressos[0], u"CONSULTA FATURA - GERAL"_s));
        QVERIFY(imprimiu(*saida_.impressos[0], u"000005021"_s));

        // A cancelled printer choice prints nothing and says nothing.
        servicos().limpar();
        f->BTPESQUISAR->show();
        f->BTPESQUISAR->click();
        // Takes away the answer init() prepared, so the next choice of printer comes back
        // cancelled.
        dialogo_.resposta.reset();
        f->BtImp->click();
        // Still the one job from the first print, as the recorded jobs are not cleared within the
        // test.
        QCOMPARE(saida_.impressos.size(), size_t(1));
        QCOMPARE(servicos().mensagens.textos(), QStringList{});

        Tela *d = abrir(u"CONSULTAR DUPLICATA"_s, u"CONSULTAR DESPESA"_s);
        teste::escolher(d->CMBOPCAO_PESQUISA, u"A VENCER"_s);
        d->BTPESQUISAR->click();
        // Makes sure the search found something; otherwise the missing print button could be put
        // down to an empty grid.
        QVERIFY(d->GRIDDADOS->linhasDados() > 0);
        QVERIFY(!d->BtImp->isVisible());
    }

    // Only paid titles searched: the invoice query has no listing of them, so it offers
    // no print and a print asked for says nothing; the bill query prints its general one.
    void somentePagas_data()
    {
        // `listagem` is a text the printed listing must contain. Left empty, it means that no
        // listing is expected, and the test branches on that.
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("passo");
        QTest::addColumn<QString>("mes");
        QTest::addColumn<QString>("listagem");
        QTest::newRow("faturas") << u"CONSULTAR FATURA"_s << u"CONSULTAR FATURA"_s << u"012024"_s << QString();
        QTest::newRow("duplicatas") << u"CONSULTAR DUPLICATA"_s << u"CONSULTAR DUPLICATA"_s << u"022024"_s
                                    << u"000006007"_s;
    }
    void somentePagas()
    {
        QFETCH(QString, titulo);
        QFETCH(QString, passo);
        QFETCH(QString, mes);
        QFETCH(QString, listagem);
        Tela *t = abrir(titulo, passo);
        teste::escolher(t->CMBDATA, u"MES/ANO"_s);
        QTest::keyClicks(t->MSKDATA, mes);
        // click() toggles a box, so the result depends on how the screen opens. The two checks
        // after the clicks confirm that paid is on and pending off before the search relies on it.
        t->CHKPAGO->click();
        t->CHKPENDENTE->click();
        QVERIFY(t->CHKPAGO->isChecked());
        QVERIFY(!t->CHKPENDENTE->isChecked());
        t->BTPESQUISAR->click();
        QVERIFY(t->GRIDDADOS->linhasDados() > 0);
        // The grid has rows in both cases, so the button depends on whether a listing exists for
        // them and not on the result being empty.
        QCOMPARE(t->BtImp->isVisible(), !listagem.isEmpty());
        QCOMPARE(servicos().mensagens.textos(), QStringList{});

        // Shows the button even where the screen hid it, so the click below tests the print
        // handler itself and not just the missing button.
        t->BtImp->show();
        t->BtImp->click();
        // Without a listing the request must leave no trace: no job recorded and no message, not
        // even the success text.
        if (listagem.isEmpty()) {
            QCOMPARE(saida_.impressos.size(), size_t(0));
            QCOMPARE(servicos().mensagens.textos(), QStringList{});
            return;
        }
        QCOMPARE(saida_.impressos.size(), size_t(1));
        QVERIFY(imprimiu(*saida_.impressos[0], listagem));
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"Relatorios Impressos Com Sucesso !!!!"_s);
        QVERIFY(!t->BtImp->isVisible());
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included here, after the class.
ARV_TEST_MAIN(tst_CstrelestRelatorios)
#include "tst_cstrelest_relatorios.moc"
