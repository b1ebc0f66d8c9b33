// The cash-flow screen driven through its widgets: the start view, the steps and
// period kinds with their checks in order, a search's figures, lists and verdict
// over the fixture company, the "Inclui DCC" choices, the list commands with their
// exact titles, the invoice consults, the way back to the start, and the print.
#include "teste_main.h"
#include "fixture_fluxo.h"
#include "registro_teste.h"
#include "tela_teste.h"

#include "core/print/escritor_gravador.h"
#include "core/print/impressoras.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/exportar_grade.h"
#include "core/ui/grade.h"
#include "finance/treasury/cash_flow/financeiro_frmfluxocaixa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

using namespace arv;
using tesouraria::FINANCEIRO_FRMFLUXOCAIXA;
using teste::escolher;
using teste::fluxo::kDia;

namespace {

// Services shared by the whole test program, returned by reference: what a screen does through
// them (messages shown, program end, navigation) can be read back here after a click. They keep
// their content until limpar(), which is why init() clears them.
teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

// Hands the caller a screen at its start view. INICIAR_TELA runs before show(), and the window has
// to be shown because later tests check isVisible(), which in Qt is true only when the widget and
// all its parents are shown. The unique_ptr destroys the screen when the test function ends, also
// when a failed check returns early.
std::unique_ptr<FINANCEIRO_FRMFLUXOCAIXA> abrir()
{
    auto t = std::make_unique<FINANCEIRO_FRMFLUXOCAIXA>(teste::fluxo::sessaoFluxo());
    t->INICIAR_TELA();
    t->show();
    return t;
}

// Goes one step further than abrir(): picks a step in CMBSEL, as a user would, so that the step's
// own handling has run before the test goes on. The text must match an item of the list: FLUXO
// DIARIO, FLUXO POR PERIODO or FLUXO GERAL.
std::unique_ptr<FINANCEIRO_FRMFLUXOCAIXA> abrirNoPasso(const QString &passo)
{
    auto t = abrir();
    escolher(t->CMBSEL, passo);
    return t;
}

// Finds a button by its Qt object name at any depth below the screen. A missing name aborts the
// run through qFatal, so callers can use the result without a null check. Two tests have a local
// string also called botao and must write ::botao to reach this function.
QPushButton *botao(QWidget *tela, const char *nome)
{
    auto *b = tela->findChild<QPushButton *>(QString::fromLatin1(nome));
    if (!b)
        qFatal("no button %s", nome);
    return b;
}

// Same lookup for labels, but a name that matches nothing gives null here, so callers must pass
// the name of a label that exists.
QLabel *rotulo(QWidget *tela, const char *nome)
{
    return tela->findChild<QLabel *>(QString::fromLatin1(nome));
}

// Flattens a grid into one string per row, cells joined by a bar, so that a whole list is compared
// at once. It starts at row 1 because row 0 holds the headings; a closing total row is included.
// An empty cell leaves two bars together or a bar at the end, as in "20/04/2024||" for a row with
// neither value nor name.
QStringList linhasDa(const ui::Grade &g)
{
    QStringList r;
    for (int l = 1; l < g.linhas(); ++l)
        r << g.textosLinha(l).join(u'|');
    return r;
}

// Enabled state of the tabs in index order. The tests rely on these positions: 1 balances, 2
// receivables, 3 payables, 4 the flow, 5 "Informação".
QList<bool> abas(const QTabWidget *t)
{
    QList<bool> r;
    for (int i = 0; i < t->count(); ++i)
        r << t->isTabEnabled(i);
    return r;
}

// Stands in for the desktop when a file is to be opened: it keeps the path and reports success, so
// no viewer starts and the test can read the file itself.
class AbridorGravador final : public ui::AbridorArquivo {
public:
    bool abrir(const QString &caminho) override
    {
        abertos.append(caminho);
        return true;
    }
    QStringList abertos;
};

// Reports an empty printer list, which sends the print down its PDF route whatever printers the
// test machine has.
class SemImpressoras final : public impressao::ListaImpressoras {
public:
    QStringList nomes() const override { return {}; }
};

} // namespace

// Drives the screen by its widgets and compares the formatted text they show. The slots share one
// company in the database, so the expected figures hold only while its rows stay as
// montarEmpresa() left them. Two tests touch the tables, falhaNaLeitura by renaming and
// consultaSemValorNemNome by inserting, and both put things back; a new test that writes must do
// the same.
class tst_FinanceiroFrmfluxocaixa : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Built once for the whole class, not per test: the searches only read, and the fixture
        // goes through many conclusions and settlements.
        teste::fluxo::montarEmpresa();
    }

    // Qt Test runs this before each test function and again before each data row, so a check such
    // as "exactly one message" counts only what the current row caused.
    void init() { servicos().limpar(); }

    // A fresh screen offers only the steps, its hint and the information tab.
    void abertura()
    {
        auto t = abrir();
        QCOMPARE(t->windowTitle(), QStringLiteral("FLUXO DE CAIXA"));
        // Top-left, at least 12000 x 9000 twips.
        QCOMPARE(t->pos(), QPoint(0, 0));
        QVERIFY(t->width() >= ui::Grade::twipsParaPixels(12000) && t->height() >= ui::Grade::twipsParaPixels(9000));
        // isHidden() is used rather than !isVisible() because it reports the widget's own hidden
        // flag: a frame inside a tab page that is not in front still counts as not hidden.
        QVERIFY(!t->FRAOPCAO->isHidden());
        QCOMPARE(t->LBLAJUDA->text(), QStringLiteral("SELECIONE UMA OPÇÃO RECEITA OU DESPESA"));
        // Only index 5, the information tab, can be opened: the other five depend on a chosen
        // step, and the flow tab at index 4 also on a search.
        QCOMPARE(abas(t->TABGERAL), (QList<bool>{false, false, false, false, false, true}));
        QCOMPARE(t->TABGERAL->currentIndex(), 5);
        QCOMPARE(t->TABGERAL->tabText(5), QStringLiteral("Informação"));
        QVERIFY(!t->FRADADOS->isHidden());
        QVERIFY(t->BTPESQUISAR()->isHidden());
        QVERIFY(t->BTCancel()->isHidden());
        QVERIFY(botao(t.get(), "BtImp")->isHidden());
        QVERIFY(!botao(t.get(), "BTSAIR")->isHidden());
        QVERIFY(!botao(t.get(), "BTAJUDA")->isHidden());
        QCOMPARE(t->CMBSEL->count(), 3);
        // Index -1 means no step is preselected. The user has to choose one, and that choice is
        // what reveals the search button.
        QCOMPARE(t->CMBSEL->currentIndex(), -1);
    }

    // A read of the position that fails is recorded under the procedure of the figure
    // it was reading, and the program ends; what the flow itself reads stays its own.
    void falhaNaLeitura_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        // Each row takes one table away and names the error code and procedure that must be
        // logged. The table has to be one whose first failing read belongs to that figure: without
        // the issued-cheque table, for example, the receivables and payables are still readable,
        // so the log must name MOSTRAR_DEBITOCHEQUE.
        QTest::newRow("créditos") << "fin_receita_fatura" << "F-0059-00031" << "MOSTRAR_RECEITA";
        QTest::newRow("débitos") << "fin_despesa_duplicata" << "F-0059-00034" << "MOSTRAR_DESPESA";
        QTest::newRow("cheques emitidos") << "FIN_CHQ_TALAOCHEQUE" << "F-0059-00044" << "MOSTRAR_DEBITOCHEQUE";
        QTest::newRow("contas") << "FIN_CONTA_CTACC_BANCARIA" << "F-0059-00043" << "MOSTRAR_SALDOBANCARIO";
        QTest::newRow("cofres") << "FIN_CTACXACTRAL_CADCOFRE" << "F-0059-00035" << "MOSTRAR_SALDOCAIXA";
        QTest::newRow("operações") << "FINZTR_OPFI" << "F-0059-00030" << "MOSTRAR_FLUXO";
    }

    // Makes a read fail for real by renaming its table, then checks the error log and the request
    // to end the program. The order matters: the screen is opened and the step chosen while the
    // table still exists, so that the failure can only come from the search.
    void falhaNaLeitura()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        auto t = abrirNoPasso(QStringLiteral("FLUXO GERAL"));
        // Used in both directions, with the arguments swapped to restore the table. The temporary
        // name is fixed, so one table at a time can be away.
        const auto renomear = [](const QString &de, const QString &para) {
            teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                                      QStringLiteral("RENAME TABLE %1 TO %2").arg(de, para));
        };
        renomear(tabela, QStringLiteral("tst_fluxo_fora"));
        // Emptied right before the click, so the single row expected below can only come from this
        // search.
        teste::limparRegistroErros();
        t->BTPESQUISAR()->click();
        // The table comes back before the first check. QVERIFY and QCOMPARE return from the
        // function when they fail, so restoring it later could leave the table missing for the
        // tests that follow.
        renomear(QStringLiteral("tst_fluxo_fora"), tabela);
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        // One row, not several: after the first failed read the search must not go on and log a
        // failure for the remaining figures.
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}), (QStringList{etiqueta, nome}));
        // Drops the recorded program end, which is the expected result here and not something for
        // a later check to find.
        servicos().limpar();
    }

    // The flow frame: each figure's caption, row by row (left, right); the balances share
    // one caption.
    void legendasDoFluxo_data()
    {
        QTest::addColumn<QString>("figura");
        QTest::addColumn<QString>("legenda");
        // The figure's object name doubles as the row name, so a failure names the label
        // concerned. Legends go through fromUtf8 and keep their spaces: " CHEQUE" and " DCC"
        // differ from "CHEQUE" and "DCC".
        const auto linha = [](const char *figura, const char *legenda) {
            QTest::newRow(figura) << QString::fromLatin1(figura) << QString::fromUtf8(legenda);
        };
        linha("LBLSITUACAO", "PREVISAO");
        linha("LBLTOTALFLUXO", "FLUXO DE CAIXA");
        linha("LBLSALDOCAIXA", "SALDO CAIXA  // CONTA");
        // The empty legend is how the shared caption is tested: the caption stands beside
        // LBLSALDOCAIXA, and nothing readable may stand left of the bank balance.
        linha("LBLSALDOBANCO", "");
        linha("LBLTOTCREDITO", "CREDITOS");
        linha("LBLTOTDEBITO", "DEBITOS");
        linha("LBLCREDITOCHEQUE", "CHEQUE");
        linha("LBLDEBITOCHEQUE", " CHEQUE");
        linha("LBLCREDITOFATURA", "FATURA");
        linha("LBLDEBITODUPLICATA", "DUPLICATA");
        linha("LBLCREDITODCC", " DCC");
        linha("LBLDEBITODCC", "DCC");
        linha("LBLCREDITOACERTO", "ACERTO");
        linha("LBLDEBITOACERTO", "ACERTO");
    }
    // Locates the figure in the grid layout and reads whatever stands one column to its left, so a
    // caption moved to another row fails even if its text is right.
    void legendasDoFluxo()
    {
        QFETCH(QString, figura);
        QFETCH(QString, legenda);
        auto t = abrir();
        auto *g = qobject_cast<QGridLayout *>(t->FRAFLUXO->layout());
        QVERIFY(g);
        auto *rotuloFigura = t->FRAFLUXO->findChild<QLabel *>(figura);
        QVERIFY(rotuloFigura);
        int linha = -1, coluna = -1, ls = 0, cs = 0;
        g->getItemPosition(g->indexOf(rotuloFigura), &linha, &coluna, &ls, &cs);
        // The caption stands just left of its figure.
        QLayoutItem *item = g->itemAtPosition(linha, coluna - 1);
        // Stays empty when the cell has no item or holds something other than a button or label,
        // which is what the LBLSALDOBANCO row expects. Captions may be either kind of widget,
        // since several of them are clickable.
        QString texto;
        if (item && item->widget()) {
            if (auto *b = qobject_cast<QPushButton *>(item->widget()))
                texto = b->text();
            else if (auto *r = qobject_cast<QLabel *>(item->widget()))
                texto = r->text();
        }
        QCOMPARE(texto, legenda);
    }

    // The figures stand row by row in the frame's own order, and the frame shows no
    // text besides the figures and their captions.
    void ordemDoFluxo()
    {
        auto t = abrir();
        auto *g = qobject_cast<QGridLayout *>(t->FRAFLUXO->layout());
        QVERIFY(g);
        // The left-hand column from top to bottom. The right-hand figures are left out because
        // they share these rows.
        const QStringList ordem{"LBLSITUACAO",      "LBLSALDOCAIXA",   "LBLTOTCREDITO",
                                "LBLCREDITOCHEQUE", "LBLCREDITOCCRED", "LBLCREDITOFATURA",
                                "LBLCREDITODCC",    "LBLCREDITOACERTO"};
        // Starting at -1 forces the first figure onto row 0; from there each must be exactly one
        // row lower, so a gap fails as well as a swap. The eight names therefore take rows 0 to 7.
        int anterior = -1;
        for (const QString &nome : ordem) {
            auto *r = t->FRAFLUXO->findChild<QLabel *>(nome);
            QVERIFY2(r, qPrintable(nome));
            // getItemPosition leaves these values untouched for an index that is not in the
            // layout. A label placed outside the grid keeps row -1 and fails the check, since the
            // expected row is never below 0.
            int linha = -1, coluna = -1, ls = 0, cs = 0;
            g->getItemPosition(g->indexOf(r), &linha, &coluna, &ls, &cs);
            QVERIFY2(linha == anterior + 1, qPrintable(nome));
            anterior = linha;
        }
        QStringList textos;
        // Figures are told apart from plain text by the LBL prefix of their object name. A label
        // added to the frame without that prefix lands in this list and breaks the comparison.
        for (QLabel *r : t->FRAFLUXO->findChildren<QLabel *>())
            if (!r->objectName().startsWith(QLatin1String("LBL")))
                textos << r->text();
        QCOMPARE(textos, QStringList{QStringLiteral("SALDO CAIXA  // CONTA")});
        // The credit-card row: both captions, and figures nothing fills.
        for (const char *b : {"BTCREDITOCCRED", "BTDEBITOCCRED"}) {
            auto *bt = t->FRAFLUXO->findChild<QPushButton *>(QLatin1String(b));
            QVERIFY2(bt, b);
            QCOMPARE(bt->text(), QStringLiteral("C.CREDITO"));
        }
        for (const char *r : {"LBLCREDITOCCRED", "LBLDEBITOCCRED"}) {
            auto *l = t->FRAFLUXO->findChild<QLabel *>(QLatin1String(r));
            QVERIFY2(l, r);
            QCOMPARE(l->text(), QString());
        }
    }

    // The session-day step shows that day in a fixed day kind; the box stays editable.
    void passoDoDia()
    {
        auto t = abrirNoPasso(QStringLiteral("FLUXO DIARIO"));
        // LBLPROCESSO is itself a string holding the screen's state, INICIAR at the start and
        // INFORMAR once a step is chosen, and not a label widget like the other LBL members.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INFORMAR"));
        QCOMPARE(t->CMBDATA->currentText(), QStringLiteral("DIA/MES/ANO"));
        QVERIFY(!t->CMBDATA->isEnabled());
        // Filled from the session's date, which sessaoFluxo() sets to 10/06/2024, and not from the
        // computer's clock; the test gives the same result on any day.
        QCOMPARE(t->MSKDATA->texto(), QStringLiteral("10/06/2024"));
        QVERIFY(t->MSKDATA->isEnabled());
        // Choosing a step opens tabs 0 to 3 and closes the information tab. Tab 4 stays shut until
        // a search has produced figures.
        QCOMPARE(abas(t->TABGERAL), (QList<bool>{true, true, true, true, false, false}));
        QCOMPARE(t->TABGERAL->currentIndex(), 0);
        QVERIFY(!t->BTPESQUISAR()->isHidden());
        QVERIFY(!t->BTCancel()->isHidden());
        QCOMPARE(t->LBLAJUDA->text(), QStringLiteral("Selecione a Opcoes de Informaçoes do Fluxo e Tecle Pesquisar para "
                                                     "Obter os Dados Selecionados"));
        // Another step frees the kind again.
        escolher(t->CMBSEL, QStringLiteral("FLUXO POR PERIODO"));
        QVERIFY(t->CMBDATA->isEnabled());
        // The fixed day kind must not survive into the next step: the list is enabled again with
        // nothing selected, so the user has to choose.
        QCOMPARE(t->CMBDATA->currentIndex(), -1);
    }

    // A period starts on the session day; choosing it again empties its end. A kind
    // change gives the single box the kind's mask, empty.
    void tiposDePeriodo()
    {
        auto t = abrirNoPasso(QStringLiteral("FLUXO POR PERIODO"));
        // No box before a kind is chosen.
        QVERIFY(t->MSKDATA->isHidden() && t->MSKDTINICIO->isHidden() && t->MSKDTFIM->isHidden());
        escolher(t->CMBDATA, QStringLiteral("PERIODO"));
        QCOMPARE(t->MSKDTINICIO->texto(), QStringLiteral("10/06/2024"));
        // The start of a period is locked to the session day, so the user types only its end. This
        // is why the period cases in the other tests give no start and all begin on 10/06/2024.
        QVERIFY(!t->MSKDTINICIO->isEnabled());
        QVERIFY(t->MSKDATA->isHidden());
        t->MSKDTFIM->setText(QStringLiteral("30/06/2024"));
        escolher(t->CMBDATA, QStringLiteral("PERIODO"));
        // The underscores are what an empty mask reads as. The end typed above, 30/06/2024, must
        // be gone although the kind chosen is the same one as before.
        QCOMPARE(t->MSKDTFIM->texto(), QStringLiteral("__/__/____"));
        QCOMPARE(t->focusWidget(), static_cast<QWidget *>(t->MSKDTFIM));

        escolher(t->CMBDATA, QStringLiteral("DIA/MES/ANO"));
        QVERIFY(t->MSKDTINICIO->isHidden() && t->MSKDTFIM->isHidden());
        // Typed so that the next change has something to erase: a day left under the MES/ANO mask
        // would show up in the comparison below.
        t->MSKDATA->setText(QStringLiteral("10/06/2024"));
        escolher(t->CMBDATA, QStringLiteral("MES/ANO"));
        QCOMPARE(t->MSKDATA->texto(), QStringLiteral("__/____"));
        escolher(t->CMBDATA, QStringLiteral("ANO"));
        QCOMPARE(t->MSKDATA->texto(), QStringLiteral("____"));
    }

    // The search checks the boxes of the chosen kind and runs nothing when one fails.
    void checagens_data()
    {
        // An empty data or fim means the box is left as the kind change set it. An empty mensagem
        // means the wording is not compared, though one message and the focus are still required.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        QTest::newRow("day") << "DIA/MES/ANO" << "" << "" << "FAVOR INFORMAR O DIA /MES/ANO" << "MSKDATA";
        QTest::newRow("month") << "MES/ANO" << "" << "" << "FAVOR INFORMAR O MES/ANO" << "MSKDATA";
        QTest::newRow("year") << "ANO" << "" << "" << "FAVOR INFORMAR O ANO" << "MSKDATA";
        QTest::newRow("end of period") << "PERIODO" << "" << "" << "FAVOR INFORMAR O FIM DO PERIODO" << "MSKDTFIM";
        QTest::newRow("no such day") << "DIA/MES/ANO" << "31/02/2024" << "" << "" << "MSKDATA";
        QTest::newRow("no such month") << "MES/ANO" << "13/2024" << "" << "" << "MSKDATA";
        // The start is the locked session day, 10/06/2024, so an end of 09/06/2024 is one day too
        // early. The end box takes the focus because it is the one the user can correct.
        QTest::newRow("period ending before it starts") << "PERIODO" << "" << "09/06/2024" << "" << "MSKDTFIM";
    }
    void checagens()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, data);
        QFETCH(QString, fim);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        auto t = abrirNoPasso(QStringLiteral("FLUXO POR PERIODO"));
        escolher(t->CMBDATA, tipo);
        if (!data.isEmpty())
            t->MSKDATA->setText(data);
        if (!fim.isEmpty())
            t->MSKDTFIM->setText(fim);
        t->BTPESQUISAR()->click();
        // Exactly one message: the checks must stop at the first failure and not report a second
        // one for the same click.
        QCOMPARE(servicos().mensagens.vistas().size(), size_t(1));
        if (!mensagem.isEmpty())
            QCOMPARE(servicos().mensagens.ultimoTexto(), mensagem);
        // Asked of the screen and not of the application, focusWidget() gives the child that last
        // received the focus inside this window, so the check does not depend on the window being
        // the active one.
        QCOMPARE(t->focusWidget() ? t->focusWidget()->objectName() : QString(), foco);
        // With no total written and the flow tab still closed, the refused search is shown to have
        // stopped before reading or displaying anything.
        QVERIFY(t->LBLTOTALFLUXO->text().isEmpty());
        QVERIFY(!t->TABGERAL->isTabEnabled(4));
    }

    // The boxes left in view after "Cancelar" and the step again are checked by the kind
    // they stand for, as the search reads them: emptied, the box is asked for; a date
    // that is none gets the date check's own message and the focus.
    void checagensDaCaixaDeixada_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        // The empty mask is written out because this test sets the box in every case: after the
        // first search it still holds a valid date, and an empty string could not mean "leave it
        // alone" here.
        QTest::newRow("day emptied") << "DIA/MES/ANO" << "__/__/____" << "" << "FAVOR INFORMAR O DIA /MES/ANO"
                                     << "MSKDATA";
        QTest::newRow("month emptied") << "MES/ANO" << "__/____" << "" << "FAVOR INFORMAR O MES/ANO" << "MSKDATA";
        QTest::newRow("end of period emptied") << "PERIODO" << "" << "__/__/____" << "FAVOR INFORMAR O FIM DO PERIODO"
                                               << "MSKDTFIM";
        QTest::newRow("no such day") << "DIA/MES/ANO" << "31/02/2024" << "" << "" << "MSKDATA";
        QTest::newRow("no such month") << "MES/ANO" << "13/2024" << "" << "" << "MSKDATA";
        QTest::newRow("period ending before it starts") << "PERIODO" << "" << "09/06/2024" << "" << "MSKDTFIM";
    }
    // Covers a state a fresh screen cannot have: no kind is selected, yet a box from the previous
    // kind is visible. A valid search comes first to create it, then Cancelar and the same step
    // again, and only then is the wrong value typed.
    void checagensDaCaixaDeixada()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, data);
        QFETCH(QString, fim);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        const QString passo = QStringLiteral("FLUXO POR PERIODO");
        auto t = abrirNoPasso(passo);
        escolher(t->CMBDATA, tipo);
        // Any valid value will do here, but it must suit the kind's mask: a day for DIA/MES/ANO,
        // month and year for MES/ANO, and for a period an end on or after 10/06/2024.
        if (tipo == u"PERIODO")
            t->MSKDTFIM->setText(QStringLiteral("17/06/2024"));
        else
            t->MSKDATA->setText(tipo == u"MES/ANO" ? QStringLiteral("06/2024") : QStringLiteral("12/06/2024"));
        t->BTPESQUISAR()->click();
        QVERIFY2(servicos().mensagens.vistas().empty(), qPrintable(servicos().mensagens.ultimoTexto()));
        botao(t.get(), "BTCancel")->click();
        escolher(t->CMBSEL, passo);
        // Confirms the precondition: the kind list is empty, so the search has to tell the kind
        // from the box left in view.
        QVERIFY(t->CMBDATA->currentText().isEmpty());
        ui::CaixaMascara *caixa = tipo == u"PERIODO" ? t->MSKDTFIM : t->MSKDATA;
        QVERIFY(caixa->isVisible());
        caixa->setText(tipo == u"PERIODO" ? fim : data);
        t->BTPESQUISAR()->click();
        QCOMPARE(servicos().mensagens.vistas().size(), size_t(1));
        if (!mensagem.isEmpty())
            QCOMPARE(servicos().mensagens.ultimoTexto(), mensagem);
        else
            QVERIFY(servicos().mensagens.ultimoTexto() != u"FAVOR INFORMAR UMA DATA VALIDA");
        QCOMPARE(t->focusWidget() ? t->focusWidget()->objectName() : QString(), foco);
    }

    // Every due date: the figures, the verdict, the balances, every list total and the
    // two lists left in view.
    void pesquisaGeral()
    {
        auto t = abrirNoPasso(QStringLiteral("FLUXO GERAL"));
        t->BTPESQUISAR()->click();
        QVERIFY(servicos().mensagens.vistas().empty());
        QCOMPARE(t->TABGERAL->currentIndex(), 4);
        QVERIFY(t->TABGERAL->isTabEnabled(4));
        QVERIFY(!botao(t.get(), "BtImp")->isHidden());
        // Bank and cash make 1.725,00 + 275,00 = 2.000,00; credits are 1.195,00 + 170,00 with the
        // desk = 1.365,00; debits 1.102,50 + 130,00 = 1.232,50. The flow is 2.000,00 + 1.365,00 -
        // 1.232,50 = 2.132,50. The cheque and ACERTO credits, 270,00 and 400,00, are shares of the
        // 1.195,00 and are not added again, and the issued cheque of 120,00 is shown without being
        // subtracted.
        QCOMPARE((QStringList{t->LBLSITUACAO->text(), t->LBLTOTALFLUXO->text(), t->LBLSALDOCAIXA->text(),
                              t->LBLSALDOBANCO->text(), t->LBLTOTCREDITO->text(), t->LBLTOTDEBITO->text(),
                              t->LBLCREDITOFATURA->text(), t->LBLCREDITOCHEQUE->text(), t->LBLCREDITOACERTO->text(),
                              t->LBLCREDITODCC->text(), t->LBLDEBITODUPLICATA->text(), t->LBLDEBITOCHEQUE->text(),
                              t->LBLDEBITOACERTO->text(), t->LBLDEBITODCC->text()}),
                 (QStringList{"REGULAR", "2.132,50", "275,00", "1.725,00", "1.365,00", "1.232,50", "1.195,00", "270,00",
                              "400,00", "170,00", "1.102,50", "120,00", "350,00", "130,00"}));

        auto total = [&](const char *nome) { return rotulo(t.get(), nome)->text(); };
        // These ranges overlap, so they do not add up to the first total. The 7-day one counts
        // both ends, 10/06 and 17/06: 200,00 + 300,00 = 500,00. The current month includes the
        // overdue 100,00, giving 1.070,00, and "a vencer" includes today's 200,00 and July's
        // 125,00, giving 1.095,00.
        QCOMPARE((QStringList{total("LBLRECEITAFATURADA"), total("LBLRECEITAAFATURAR"), total("LBLFATURAVENCIDA"),
                              total("LBLRECEITAVENCENDO"), total("LBLRECEITAA7D"), total("LBLRECEITAMATUAL"),
                              total("LBLRECEITAAVENCER"), total("LBLRECEITADCC")}),
                 (QStringList{"1.195,00", "55,00", "100,00", "200,00", "500,00", "1.070,00", "1.095,00", "170,00"}));
        // The 1.192,50 and the six rows below fit the four open bills written by the system plus
        // both desk bills: 150,00 + 262,50 + 350,00 + 300,00 + 60,00 + 70,00. The older row of
        // 40,00 counts in the pending 1.102,50 instead. The desk total is 60,00 because its other
        // bill, 70,00, falls due on 01/07 and is not overdue.
        QCOMPARE((QStringList{total("LBLDESPESAAPAGAR"), total("LBLDUPLICATAPEND"), total("LBLDESEPSAVENCIDA"),
                              total("LBLDESEPSAVENCDO"), total("LBLDESEPSAVENC7D"), total("LBLDESPESAMATUAL"),
                              total("LBLDESESPAAVENCER"), total("LBLDESPESADCC")}),
                 (QStringList{"1.192,50", "1.102,50", "150,00", "0,00", "302,50", "802,50", "952,50", "60,00"}));

        QCOMPARE(t->LBLRECEITA->text(), QStringLiteral("RECEITAS FATURADAS PELO SISTEMA"));
        QCOMPARE(linhasDa(*t->GRIDFATURA),
                 (QStringList{"05/06/2024|100,00|CLIENTE D'ÁVILA", "10/06/2024|200,00|CLIENTE D'ÁVILA",
                              "17/06/2024|300,00|CLIENTE D'ÁVILA", "18/06/2024|400,00|CLIENTE D'ÁVILA",
                              "20/06/2024|70,00|CLIENTE ANTIGO", "30/07/2024|125,00|CLIENTE D'ÁVILA"}));
        QCOMPARE(t->LBLDESPESA->text(), QStringLiteral("DESPESAS A PAGAR"));
        QCOMPARE(t->GRIDDUPLICATA->linhasDados(), 6);
        QCOMPARE(t->GRIDFATURA->texto(0, 2), QStringLiteral("RAZÃO SOCIAL"));
        // The date centred, the value laid out left (its money on the left), the
        // party under the grid's general alignment.
        for (const ui::Grade *g : {t->GRIDFATURA, t->GRIDDUPLICATA}) {
            QCOMPARE(g->alinhamentoColuna(0), ui::Grade::Alinhamento::CentroCentro);
            QCOMPARE(g->alinhamentoColuna(1), ui::Grade::Alinhamento::EsquerdaCentro);
            QCOMPARE(g->alinhamentoColuna(2), ui::Grade::Alinhamento::Geral);
            QCOMPARE(teste::alinhamentoExibido(*g, 1, 1), int(Qt::AlignLeft | Qt::AlignVCenter));
        }

        // Balances by account and vault, the special limit shown only on request.
        QCOMPARE(linhasDa(*t->GRIDSALDO).last(), QStringLiteral("TOTAL R$||2.000,00|5.000,00|7.000,00"));
        QVERIFY(!t->GRIDSALDO->colunaVisivel(3));
        t->CHKLIMITE->setChecked(true);
        QVERIFY(t->GRIDSALDO->colunaVisivel(3));
        // Showing the limit is a matter of display: had its 5.000,00 entered the flow, the total
        // would read 7.132,50.
        QCOMPARE(t->LBLTOTALFLUXO->text(), QStringLiteral("2.132,50"));

        // A tab has to be in front before the screen is passed to retratar, and its name keeps the
        // four results apart, as in fluxo_caixa_saldos for tab 1.
        for (const auto &[aba, nome] : {std::pair{1, "saldos"}, std::pair{2, "receitas"}, std::pair{3, "despesas"},
                                        std::pair{4, "fluxo"}}) {
            t->TABGERAL->setCurrentIndex(aba);
            teste::retratar(*t, QStringLiteral("fluxo_caixa_") + QString::fromLatin1(nome));
        }
        // Searching again shows the same figures.
        t->BTPESQUISAR()->click();
        // Totals must be reset on every search: figures that piled up would differ on the second
        // click. The limit box is still ticked here, so this also shows that a search ignores it.
        QCOMPARE(t->LBLTOTALFLUXO->text(), QStringLiteral("2.132,50"));
    }

    // The day and month kinds narrow the titles by their due dates.
    void pesquisaPorPeriodo_data()
    {
        QTest::addColumn<QString>("passo");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<QStringList>("figuras"); // flow, credit, debit
        // Back at the start and on the step again: the kinds refilled, the boxes of the
        // last kind left in view with what was typed, and searched again.
        QTest::addColumn<bool>("deixado");
        // Balances are not narrowed by the period, so each flow is 2.000,00 + credits - debits:
        // here 2.000,00 + 200,00 - 0,00. The kind and date are empty because this step sets both
        // itself.
        QTest::newRow("day") << "FLUXO DIARIO" << "" << "" << "" << QStringList{"2.200,00", "200,00", "0,00"} << false;
        // Debits are the month's open bills, 802,50, plus the desk bill of 60,00 due 01/06; the
        // desk's receivables fall in April and May and stay out. So 2.000,00 + 1.070,00 - 862,50 =
        // 2.207,50.
        QTest::newRow("month") << "FLUXO POR PERIODO" << "MES/ANO" << "06/2024" << ""
                               << QStringList{"2.207,50", "1.070,00", "862,50"} << false;
        // Every title of the fixture falls due in 2024, so the year gives the same figures as a
        // search without dates.
        QTest::newRow("year") << "FLUXO POR PERIODO" << "ANO" << "2024" << ""
                              << QStringList{"2.132,50", "1.365,00", "1.232,50"} << false;
        // From 10/06 to 17/06, both included: credits 200,00 + 300,00, debits 40,00 + 262,50. The
        // adjusted bill counts by its new due date, 14/06, and by its raised value.
        QTest::newRow("period") << "FLUXO POR PERIODO" << "PERIODO" << "" << "17/06/2024"
                                << QStringList{"2.197,50", "500,00", "302,50"} << false;
        QTest::newRow("month left in view") << "FLUXO POR PERIODO" << "MES/ANO" << "06/2024" << ""
                                            << QStringList{"2.207,50", "1.070,00", "862,50"} << true;
        QTest::newRow("period left in view") << "FLUXO POR PERIODO" << "PERIODO" << "" << "17/06/2024"
                                             << QStringList{"2.197,50", "500,00", "302,50"} << true;
    }
    // Runs a search and, for the rows marked as left, goes through Cancelar and the same step and
    // searches again without typing anything. Both searches must give the same three figures.
    void pesquisaPorPeriodo()
    {
        QFETCH(QString, passo);
        QFETCH(QString, tipo);
        QFETCH(QString, data);
        QFETCH(QString, fim);
        QFETCH(QStringList, figuras);
        QFETCH(bool, deixado);
        auto t = abrirNoPasso(passo);
        if (!tipo.isEmpty())
            escolher(t->CMBDATA, tipo);
        if (!data.isEmpty())
            t->MSKDATA->setText(data);
        if (!fim.isEmpty())
            t->MSKDTFIM->setText(fim);
        t->BTPESQUISAR()->click();
        QVERIFY2(servicos().mensagens.vistas().empty(), qPrintable(servicos().mensagens.ultimoTexto()));
        QCOMPARE((QStringList{t->LBLTOTALFLUXO->text(), t->LBLTOTCREDITO->text(), t->LBLTOTDEBITO->text()}), figuras);
        if (!deixado)
            return;
        botao(t.get(), "BTCancel")->click();
        escolher(t->CMBSEL, passo);
        QVERIFY(t->CMBDATA->currentText().isEmpty());
        // A row fills either the single box or the end of a period, so an empty fim tells which
        // box should still be in view with its text.
        const ui::CaixaMascara *caixa = fim.isEmpty() ? t->MSKDATA : t->MSKDTFIM;
        QVERIFY(caixa->isVisible());
        QCOMPARE(caixa->texto(), fim.isEmpty() ? data : fim);
        t->BTPESQUISAR()->click();
        QVERIFY2(servicos().mensagens.vistas().empty(), qPrintable(servicos().mensagens.ultimoTexto()));
        QCOMPARE((QStringList{t->LBLTOTALFLUXO->text(), t->LBLTOTCREDITO->text(), t->LBLTOTDEBITO->text()}), figuras);
    }

    // Leaving the collections desk out takes its titles out of the total and the flow.
    void incluiDcc()
    {
        auto t = abrirNoPasso(QStringLiteral("FLUXO GERAL"));
        t->BTPESQUISAR()->click();
        // Nothing is searched again: unticking the box must by itself recompute the total, the
        // flow and the list. Credits lose the desk's 170,00, and the flow becomes 2.000,00 +
        // 1.195,00 - 1.232,50 = 1.962,50.
        t->CHKDCCRECEITA->setChecked(false);
        QCOMPARE(t->LBLTOTCREDITO->text(), QStringLiteral("1.195,00"));
        QCOMPARE(t->LBLTOTALFLUXO->text(), QStringLiteral("1.962,50"));
        QCOMPARE(linhasDa(*t->GRIDRECEITA).last(), QStringLiteral("TOTAL R$|1.195,00"));
        t->CHKDCCDESPESA->setChecked(false);
        QCOMPARE(t->LBLTOTDEBITO->text(), QStringLiteral("1.102,50"));
        // The two boxes work together: with receivables already without the desk, the payables
        // lose 130,00 as well, giving 2.000,00 + 1.195,00 - 1.102,50 = 2.092,50.
        QCOMPARE(t->LBLTOTALFLUXO->text(), QStringLiteral("2.092,50"));
        QCOMPARE(t->LBLSITUACAO->text(), QStringLiteral("REGULAR"));
    }

    // Each list command writes its exact title and loads its list and total.
    void comandosDeLista_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("rotulo");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<int>("linhas");
        QTest::addColumn<QString>("total");
        // Some titles end in a space and are compared exactly, so the space must stay in the data
        // as it does on the screen.
        QTest::newRow("overdue invoices") << "BTRECEITASVENCIDAS" << "LBLRECEITA" << "FATURAS VENCIDAS " << 1 << "100,00";
        QTest::newRow("invoices due today") << "BTRECEITAVENCENDO" << "LBLRECEITA" << "FATURAS VENCENDO " << 1 << "200,00";
        QTest::newRow("invoices to come") << "BTFATAVENCER" << "LBLRECEITA" << "FATURAS A VENCER " << 5 << "1.095,00";
        QTest::newRow("invoices this month") << "BTFATMESAT" << "LBLRECEITA" << "FATURAS VENCENDO NO MES ATUAL " << 5
                                             << "1.070,00";
        QTest::newRow("to invoice") << "BTAFATURAR" << "LBLRECEITA" << "RECEITAS FALTANDO SER FATURADAS PELO SISTEMA"
                                    << 1 << "55,00";
        // The two bills are the older row of 40,00 due 12/06 and the adjusted one of 262,50 due
        // 14/06.
        QTest::newRow("bills in 7 days") << "BT7DIAS" << "LBLDESPESA"
                                         << "DUPLICATAS EMITIDAS VENCENDO NO PERIODO DE 7 DIAS" << 2 << "302,50";
        QTest::newRow("bills with the desk") << "BTDESPDCC" << "LBLDESPESA"
                                             << "DUPLICATAS EMITIDAS VENCIDAS NÃO PAGAS EM COBRANÇA DCC" << 1 << "60,00";
        // No bill falls due on 10/06: the one first written for that day was postponed to 14/06.
        // This row shows that an empty list still gets its title and a total of 0,00.
        QTest::newRow("bills due today: none") << "BTVENCENDO" << "LBLDESPESA" << "DUPLICATAS EMITIDAS VENCENDO" << 0
                                               << "0,00";
    }
    void comandosDeLista()
    {
        QFETCH(QString, botao);
        QFETCH(QString, rotulo);
        QFETCH(QString, titulo);
        QFETCH(int, linhas);
        QFETCH(QString, total);
        auto t = abrirNoPasso(QStringLiteral("FLUXO GERAL"));
        t->BTPESQUISAR()->click();
        ::botao(t.get(), botao.toLatin1().constData())->click();
        // The label a row names decides the side, and with it the grid, totals and buttons to look
        // at, so one test body serves both lists.
        const bool receita = rotulo == u"LBLRECEITA";
        QCOMPARE((receita ? t->LBLRECEITA : t->LBLDESPESA)->text(), titulo);
        const ui::Grade *g = receita ? t->GRIDFATURA : t->GRIDDUPLICATA;
        QCOMPARE(g->linhasDados(), linhas);
        QCOMPARE(g->texto(0, 0), QStringLiteral("DATA"));
        const auto &totais = receita ? t->totaisReceita : t->totaisDespesa;
        const auto &botoes = receita ? t->botoesReceita : t->botoesDespesa;
        // Buttons and totals are parallel arrays: entry k of one belongs to entry k of the other.
        // The clicked button's position is looked up by object name to reach the total beside it.
        for (size_t k = 0; k < botoes.size(); ++k)
            if (botoes[k]->objectName() == botao)
                QCOMPARE(totais[k]->text(), total);
    }

    // The invoices of each state, every due date, in due order, though the figures
    // are of a period; FATURA hides the breakdown panels.
    void consultas()
    {
        // A narrow period is searched first on purpose. It runs from 10/06 to 17/06, while the
        // consults below must still list invoices due in April and in July.
        auto t = abrirNoPasso(QStringLiteral("FLUXO POR PERIODO"));
        escolher(t->CMBDATA, QStringLiteral("PERIODO"));
        t->MSKDTFIM->setText(QStringLiteral("17/06/2024"));
        t->BTPESQUISAR()->click();
        t->BTCREDITODCC->click();
        QCOMPARE(t->LBLCONSULTA->text(), QStringLiteral("CONSULTA AS FATURAS AGUARDANDO PROCESSO DE COBRANÇA"));
        QCOMPARE(t->GRIDCONSULTA->textosLinha(0), (QStringList{"DATA", "VALOR", "RAZÃO SOCIAL"}));
        QCOMPARE(linhasDa(*t->GRIDCONSULTA),
                 (QStringList{"01/04/2024|90,00|CLIENTE D'ÁVILA", "01/05/2024|80,00|CLIENTE PROTESTADO"}));
        // The desk consult leaves the breakdown panels in place. Checked before the next click,
        // because the FATURA consult is the one that hides them.
        QVERIFY(!t->FRARECEITA->isHidden());
        t->BTCREDITOFATURA->click();
        QCOMPARE(t->LBLCONSULTA->text(), QStringLiteral("CONSULTA DOS TOTAIS DE FATURA"));
        QCOMPARE(linhasDa(*t->GRIDCONSULTA),
                 (QStringList{"05/06/2024|100,00|CLIENTE D'ÁVILA", "10/06/2024|200,00|CLIENTE D'ÁVILA",
                              "17/06/2024|300,00|CLIENTE D'ÁVILA", "18/06/2024|400,00|CLIENTE D'ÁVILA",
                              "20/06/2024|70,00|CLIENTE ANTIGO", "30/07/2024|125,00|CLIENTE D'ÁVILA"}));
        // The panel holds its title and the grid, no total of its own.
        QCOMPARE(t->FRAFLUXO_DIARIO->findChildren<QLabel *>().size(), 1);
        QCOMPARE(t->GRIDCONSULTA->alinhamentoColuna(2), ui::Grade::Alinhamento::Geral);
        QCOMPARE(teste::alinhamentoExibido(*t->GRIDCONSULTA, 1, 1), int(Qt::AlignLeft | Qt::AlignVCenter));
        QVERIFY(t->FRARECEITA->isHidden());
        QVERIFY(t->FRADESPESA->isHidden());
        // Consults are shown on the information tab, so the screen must bring it to the front from
        // the flow tab where the search ended.
        QCOMPARE(t->TABGERAL->currentIndex(), 5);
        QVERIFY(!t->FRAFLUXO_DIARIO->isHidden());
    }

    // An invoice with the desk worth nothing, or with no value or name kept, is
    // listed with its date and the empty cells; the consult run again clears the
    // earlier one's rows.
    void consultaSemValorNemNome()
    {
        // The two dates lie between the desk invoices already there, 01/04 and 01/05, so the
        // expected list also checks that they are sorted in by due date.
        teste::fluxo::rodar(QStringLiteral(
            "INSERT INTO FIN_RECEITA_FATURA (DT_VCTO, vFATURA, SIT_TITULO, RAZAO_SOCIAL, SIT_REG) VALUES "
            "('2024-04-10', 0.00, 'P', 'CLIENTE ZERADO', 'E'), ('2024-04-20', NULL, 'P', NULL, 'E')"));
        // A scope guard and not a last statement, since a failed QCOMPARE returns early and the
        // rows would then reach the other tests. The condition is narrow enough to spare the
        // fixture's own older "P" row, which is due on 01/05 and worth 80,00.
        const auto voltar = qScopeGuard([] {
            teste::fluxo::rodar(QStringLiteral("DELETE FROM FIN_RECEITA_FATURA WHERE DT_VCTO IN ('2024-04-10', "
                                               "'2024-04-20') AND SIT_TITULO = 'P' AND OPERACAO_FINANCEIRA IS NULL "
                                               "AND (vFATURA = 0 OR vFATURA IS NULL)"));
        });
        auto t = abrirNoPasso(QStringLiteral("FLUXO GERAL"));
        t->BTPESQUISAR()->click();
        t->BTCREDITOFATURA->click();
        // Fills the grid with six rows before the shorter list of four. Without this, rows left
        // behind by an earlier consult could not show up below.
        QCOMPARE(t->GRIDCONSULTA->linhasDados(), 6);
        t->BTCREDITODCC->click();
        // A value of zero and a missing value both appear as an empty cell, and neither row is
        // skipped.
        QCOMPARE(linhasDa(*t->GRIDCONSULTA),
                 (QStringList{"01/04/2024|90,00|CLIENTE D'ÁVILA", "10/04/2024||CLIENTE ZERADO", "20/04/2024||",
                              "01/05/2024|80,00|CLIENTE PROTESTADO"}));
        // Four invoices and the heading row: counted over the whole grid, so blank rows left over
        // from the six would be caught too.
        QCOMPARE(t->GRIDCONSULTA->linhas(), 5);
    }

    // Cancelar and Ajuda both return to the start, the steps listed afresh.

    void voltarAoInicio_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::newRow("Cancelar") << "BTCancel";
        QTest::newRow("Ajuda") << "BTAJUDA";
    }
    void voltarAoInicio()
    {
        QFETCH(QString, botao);
        auto t = abrirNoPasso(QStringLiteral("FLUXO GERAL"));
        // A search runs first so that there is something to undo: the flow frame is shown and the
        // flow tab is open when the button is clicked.
        t->BTPESQUISAR()->click();
        ::botao(t.get(), botao.toLatin1().constData())->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(t->CMBSEL->currentIndex(), -1);
        // Still three after the list is filled again; a refill that did not clear it first would
        // double the steps to six.
        QCOMPARE(t->CMBSEL->count(), 3);
        QCOMPARE(abas(t->TABGERAL), (QList<bool>{false, false, false, false, false, true}));
        QVERIFY(t->FRAFLUXO->isHidden());
        QVERIFY(t->BTPESQUISAR()->isHidden());
    }

    // The print takes the figures and the lists in view, in the page frame, to its end.
    void impressao()
    {
        auto t = abrirNoPasso(QStringLiteral("FLUXO GERAL"));
        // Shared between the test and the screen: the factory below hands out this same recorder,
        // and the test keeps its own reference to read what was written once printing is over.
        auto gravador = std::make_shared<impressao::EscritorGravador>();
        // Must be set before the print button is clicked, because the print asks the factory for
        // its writer.
        t->definirEscritor([gravador] { return gravador; });
        t->BTPESQUISAR()->click();
        botao(t.get(), "BtImp")->click();
        QStringList textos;
        for (const auto &op : gravador->textos())
            textos << op.texto;
        QVERIFY(textos.contains(QStringLiteral("FLUXO DE CAIXA")));
        // The printed period line: the general step has no date limits, so it states that all due
        // dates are included.
        QVERIFY(textos.contains(QStringLiteral("VENCIMENTOS: TODOS")));
        for (const char *esperado : {"2.132,50", "REGULAR", "RECEITAS FATURADAS PELO SISTEMA", "DESPESAS A PAGAR",
                                     "CLIENTE ANTIGO", "1.192,50"})
            QVERIFY2(textos.contains(QString::fromUtf8(esperado)), esperado);
        // Compared by its beginning only, so the check does not depend on the page number that
        // follows.
        QVERIFY(std::any_of(textos.cbegin(), textos.cend(), [](const QString &s) { return s.startsWith(u"Pág .:"); }));
        // The last operation has to be the end of the document; a print that stopped halfway could
        // still contain all the texts above.
        QCOMPARE(gravador->operacoes().back().tipo, impressao::EscritorGravador::Operacao::Tipo::FimDocumento);
        QVERIFY(servicos().mensagens.vistas().empty());
    }

    // A workstation without printers gets the print as a PDF, handed to the desktop.
    void impressaoEmPdf()
    {
        AbridorGravador abridor;
        SemImpressoras impressoras;
        // The replacements are local objects installed by address, so they must outlive the click
        // and be uninstalled before the function returns.
        ui::AbridorArquivo::instalar(&abridor);
        impressao::ListaImpressoras::instalar(&impressoras);
        auto t = abrirNoPasso(QStringLiteral("FLUXO GERAL"));
        t->BTPESQUISAR()->click();
        botao(t.get(), "BtImp")->click();
        // Both are removed before the first check: a failed QCOMPARE would return at once and
        // leave pointers to destroyed objects installed for the next test.
        ui::AbridorArquivo::instalar(nullptr);
        impressao::ListaImpressoras::instalar(nullptr);
        // Also guards the line below, since first() must not be called on an empty list.
        QCOMPARE(abridor.abertos.size(), 1);
        QFile pdf(abridor.abertos.first());
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // A PDF begins with these five bytes, so this tells a real document from an empty or
        // foreign file without examining its content.
        QVERIFY(pdf.read(5) == "%PDF-");
        pdf.close();
        // Closed first, then deleted, so that test runs leave no prints behind.
        pdf.remove();
    }

    // The account screen's opener shows the dashboard modally at its start.
    void abridor()
    {
        tesouraria::abrirFinanceiroFrmFluxoCaixa(teste::fluxo::sessaoFluxo(), nullptr);
        // The opener returns nothing to the test, so the screen is taken from the test navigator,
        // which remembers the last one shown. The cast gives null if another kind of screen was
        // opened.
        auto *t = qobject_cast<FINANCEIRO_FRMFLUXOCAIXA *>(servicos().navegador.ultima());
        QVERIFY(t);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(t->CMBSEL->count(), 3);
        t->close();
    }
};

// Supplies the program's entry point for this class. The class uses Q_OBJECT inside a .cpp, so its
// .moc file has to be included here, after the full definition.
ARV_TEST_MAIN(tst_FinanceiroFrmfluxocaixa)
#include "tst_financeiro_frmfluxocaixa.moc"
