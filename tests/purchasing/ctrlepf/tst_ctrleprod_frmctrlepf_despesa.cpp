/*
 * Drives the expense screen from its opening to a stored payable, and checks what it shows, says
 * and writes to the test database. The helpers form a chain: abrir() opens the window, pesquisar()
 * picks the step and the supplier and searches, and faturar() ticks grid rows 2 and 3, enters the
 * billing view and types the invoice, so a test starts from the stage it needs. Messages and the
 * ended-program flag are read from shared test services, and the message log is emptied shortly
 * before the action whose messages are compared. Tests that rename a table or add a trigger undo
 * that before their checks.
 */
#include "purchasing/ctrlepf/ctrleprod_frmctrlepf_despesa.h"

#include "core/records/documentacao.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "parties/painel_parte.h"
#include "parties/sis_subfrmfilial.h"

#include "fixture_ctrlepf.h"
#include "registro_teste.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>

using namespace arv;
using namespace arv::compras;
using namespace arv::teste::ctrlepf;
using namespace Qt::StringLiterals;

namespace {

// Asks for the current set of services at each call instead of keeping a reference, so the helpers
// and the tests look at the same message log, ending flag and dialog handler that the screen uses.
teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

// The screen as the hub opens it, the posting step chosen and the repairer picked.
CTRLEPROD_FRMCTRLEPF_DESPESA *abrir(const QString &contexto = u"DESPESA CTRLEPF"_s)
{
    // The window has no parent; closing it is what deletes it, so t must not be used after
    // t->close(). Tests that force a failure end with an explicit delete instead.
    auto *t = new CTRLEPROD_FRMCTRLEPF_DESPESA(sessao(), contexto);
    t->setAttribute(Qt::WA_DeleteOnClose);
    // iniciar() comes before show(), so the process, the steps and the first tab are already set
    // when a test looks at what is visible.
    t->iniciar();
    t->show();
    return t;
}

// The same, the window active so that the focus moves as a user moves it.
CTRLEPROD_FRMCTRLEPF_DESPESA *abrirAtiva()
{
    auto *t = abrir();
    t->activateWindow();
    // Qt gives no widget the focus while its window is inactive: hasFocus() would be false and a
    // box would get no focus-out event, so the checks made on leaving it would not run. A timeout
    // only warns here; the focus checks of the calling test then fail by themselves.
    if (!QTest::qWaitForWindowActive(t))
        qWarning("the screen did not become active");
    return t;
}

// A box typed into and left for another control.
void digitarESair(QWidget *caixa, const QString &texto, QWidget *seguinte)
{
    // The box must be on the tab in front, since Qt gives the focus to no hidden widget. Keys are
    // added to what the box already holds, so a caller that wants to replace the content selects
    // it first. An empty text types nothing and leaves just the entering and the leaving of the
    // box.
    caixa->setFocus();
    QTest::keyClicks(caixa, texto);
    seguinte->setFocus();
}

// Goes from a freshly opened or restarted screen to a search result. It works on both because
// choosing the step and the supplier is all the search needs with the filters as they are set up;
// pagamentoAoEntrar() calls it again after a cancel for that reason.
void pesquisar(CTRLEPROD_FRMCTRLEPF_DESPESA *t)
{
    // The step comes first and the supplier second: the search button is expected only once both
    // are chosen.
    teste::escolher(t->CMBSEL, u"LANCAR DESPESA CTRLEPF"_s);
    teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"REPARADORA TESTE"_s);
    // In Qt Test a failed QVERIFY returns from the function it stands in, so here it leaves this
    // helper without searching while the calling test goes on and fails at its next check of the
    // grid.
    QVERIFY(t->BTPESQUISAR->isVisible());
    t->BTPESQUISAR->click();
}

// The repairer's controls searched, the search button hidden, the search tab in
// front and no message left.
CTRLEPROD_FRMCTRLEPF_DESPESA *pesquisada()
{
    auto *t = abrirAtiva();
    pesquisar(t);
    // The filter boxes stand on tab 0. A test that puts the focus in one of them needs that page
    // in front, because a box on a page behind cannot receive it.
    t->TABGERAL->setCurrentIndex(0);
    // The search and the choices before it may have spoken; emptying the log here lets a test
    // compare the whole list of messages with what its own step caused.
    servicos().mensagens.limpar();
    return t;
}

// The two open controls worth 1.000,00 ticked and taken to the billing view,
// with the invoice typed.
CTRLEPROD_FRMCTRLEPF_DESPESA *faturar(bool ativa = false)
{
    // The focus matters only to some callers: those that check where it goes, or that type into
    // the invoice boxes, pass true and wait for the window to be active; the others skip that
    // wait.
    auto *t = ativa ? abrirAtiva() : abrir();
    pesquisar(t);
    // Row 0 of the grid is the header, so data starts at 1. Rows 2 and 3 are controls 101 and 102,
    // worth 600,00 and 400,00; row 1 is control 103, which adds nothing to the sum and is left
    // unticked.
    teste::clicarLinha(t->GRIDDADOS, 2);
    teste::clicarLinha(t->GRIDDADOS, 3);
    t->BtFaturar->click();
    // setText() passes by the key filter and does not move the focus, so neither value goes
    // through a check made on leaving its box. The date 15/05/2024 matters later: the "30 DIAS"
    // form counts from it and gives 14/06/2024.
    t->TXTNR_DF->setText(u"4321"_s);
    t->MSKDT_DF->setText(u"15/05/2024"_s);
    servicos().mensagens.limpar();
    return t;
}

// The first control the Tab key reaches in the window's order.
QWidget *primeiroNaOrdem(QWidget *janela)
{
    // Qt's focus chain is a ring through the window and its children, so the walk ends when it
    // comes back to the window. A widget with a focus proxy is passed over because the proxy takes
    // the focus in its place, and widgets of other windows are ruled out by the ancestor test.
    for (QWidget *w = janela->nextInFocusChain(); w != janela; w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus && !w->focusProxy() && janela->isAncestorOf(w))
            return w;
    // A full turn found no control that can take the focus; the null pointer then differs from the
    // expected control and fails the caller's comparison.
    return nullptr;
}

// A control of the screen left empty, whatever kind it is.
void esvaziar(QWidget *w)
{
    // The kinds are tried one after another because the data rows name controls by object name
    // alone. A widget of another kind is left as it is, without notice, so a new row needs a
    // control of one of these three kinds.
    if (auto *c = qobject_cast<QComboBox *>(w)) {
        // Index -1 means no item chosen. An editable list also carries a text of its own, so that
        // is emptied too; otherwise a leftover text could pass for a choice.
        c->setCurrentIndex(-1);
        if (c->isEditable())
            c->setEditText(QString());
    } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
        // The date boxes arrive here as well, being line edits with a mask: clear() takes the
        // digits away and the mask stays.
        e->clear();
    } else if (auto *x = qobject_cast<QPlainTextEdit *>(w)) {
        x->clear();
    }
}

// Returns the items in the order the list shows them, so comparing the result checks content and
// sorting together, and a missing, extra or repeated item fails it.
QStringList itens(const QComboBox *c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

// The switch's back colour: green on, red off.
QColor corDe(const QLabel *l)
{
    // Reads the colour from the label's palette and not from the screen, so it is exact and does
    // not depend on the label being drawn or on the tab in front.
    return l->palette().color(QPalette::Window);
}

// Compared for equality with the palette's colour, so a slightly different green or red on a
// switch would fail the test.
const QColor kVerde(0, 255, 0);
const QColor kVermelho(255, 0, 0);

// Bank accounts: one with its bank and agency, one without a bank or a check
// digit, one closed, one of another type. Payment types marked for the
// instalment list and for the other types' list (one withdrawn), a type
// outside the fixed codes, and the terms of two and of three instalments.
void montarPagamentos()
{
    // Each group of rows is deleted before it is inserted, by the same codes, so a run that was
    // cut short does not make the next one stop on a duplicate key.
    executar(u"DELETE FROM FIN_CONTA WHERE cCTA BETWEEN 7601 AND 7604"_s);
    executar(u"DELETE FROM FIN_CONTA_CTACC_BANCARIA WHERE cCTA BETWEEN 7601 AND 7604"_s);
    executar(u"DELETE FROM sis_rs_instituicao_financeira WHERE CRS = 7601"_s);
    // Each account differs from the good one, 7601, in the point it is there to test: 7602 has no
    // check digit and no bank row, 7603 has status 786 instead of 785, and 7604 has type 4 instead
    // of 1. The account list must therefore show 7601 and 7602 and leave out the other two.
    executar(u"INSERT INTO FIN_CONTA (cCTA, NOME_CONTA, DV_CTA, IDtCTA, SPS, SIT_REG) VALUES "
             "(7601, 'CONTA REPARO', '5', 1, 785, 'E'), (7602, 'CONTA SEM BANCO', NULL, 1, 785, 'E'), "
             "(7603, 'CONTA ENCERRADA', '1', 1, 786, 'E'), (7604, 'CAIXA INTERNO', '2', 4, 785, 'E')"_s);
    executar(u"INSERT INTO sis_rs_instituicao_financeira (CRS, AGENCIA, NR_BCO, RAZAO_SOCIAL, SIT_REG) "
             "VALUES (7601, '0123', 1, 'BB AGENCIA REPARO', 'E')"_s);
    // Account 7601 reaches its agency through this link: cBCO 7601 is the CRS of the institution
    // row above. Account 7602 gets no link, which is how contaDaOperacao() obtains empty agency
    // and bank names.
    executar(u"INSERT INTO FIN_CONTA_CTACC_BANCARIA (cCTA, cBCO, SIT_REG) VALUES (7601, 7601, 'E')"_s);
    executar(u"DELETE FROM FINZTR_OPFI_TIPO WHERE tOPFI BETWEEN 7601 AND 7606 OR tOPFI = 11"_s);
    // OPSEL decides which list offers a type: P_PA rows are offered for instalments and the P_DF
    // row for a type outside the fixed codes. Row 7603 is P_PA too but has status 761, so its
    // absence from the instalment list shows that the status is looked at. Row 11 is itself a type
    // to pick in CMBTIPO_OPFI.
    executar(u"INSERT INTO FINZTR_OPFI_TIPO (tOPFI, TIPO_OPFI, SELR, SELD, PGBol, OPSEL, SPS, SIT_REG) VALUES "
             "(7601, 'BOLETO BANCARIO', 'N', 'N', 'N', 'P_PA', 760, 'E'), "
             "(7602, 'CHEQUE PRE-DATADO', 'N', 'N', 'N', 'P_PA', 760, 'E'), "
             "(7603, 'PROMISSORIA RETIRADA', 'N', 'N', 'N', 'P_PA', 761, 'E'), "
             "(7604, 'DIA FIXO', 'N', 'N', 'N', 'P_DF', 760, 'E'), "
             "(11, 'BONIFICACAO', 'S', 'S', 'N', 'SELR', 760, 'E')"_s);
    executar(u"DELETE FROM FINZTR_OPFI_PRAZO_FATURA WHERE pOpfi BETWEEN 7601 AND 7603"_s);
    // Tpar is the number of instalments a term belongs to. With two terms of 2 and one of 3, a
    // count of 2 must offer 7601 and 7602 and a count of 3 only 7603. The names are entered out of
    // alphabetical order, so the expected "28/56" before "30/60" also proves the sorting.
    executar(u"INSERT INTO FINZTR_OPFI_PRAZO_FATURA (pOpfi, PRAZO_OPFI, Tpar, PRAZO_1, PRAZO_2, PRAZO_3, SIT_REG) "
             "VALUES (7601, '30/60 DIAS', 2, 30, 60, NULL, 'E'), (7602, '28/56 DIAS', 2, 28, 56, NULL, 'E'), "
             "(7603, '30/60/90 DIAS', 3, 30, 60, 90, 'E')"_s);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, calls init() before each data
// row, and feeds a test from the slot of the same name ending in _data. A column's name and type
// there must match the QFETCH in the test, or the test aborts.
class tst_CtrleprodFrmCtrlepfDespesa : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the first test. The accounts, payment types and terms then serve all the
    // tests, so a test that adds rows to those tables takes its own rows out again, mostly through
    // a scope guard.
    void initTestCase() { montarPagamentos(); }

    // Runs before each data row, not just before each test function, so no row sees the controls,
    // payables or messages left by the one before it.
    void init()
    {
        montar();
        servicos().mensagens.limpar();
        // The failure tests make the program end through this service. The flag is cleared here
        // because other tests check that the program was not ended.
        servicos().encerramento.limpar();
    }

    // The hub's word opens the posting process; another word the maintenance
    // process with the steps meant for it.
    void identificacao_data()
    {
        QTest::addColumn<QString>("contexto");
        QTest::addColumn<int>("prc");
        QTest::addColumn<QStringList>("passos");
        // The two first rows offer the same step but differ in the process number, 30104 against
        // 30198, so the steps alone would not tell the processes apart. The number is what goes
        // into the error record, as falhaNumPasso() checks.
        QTest::newRow("posting") << u"DESPESA CTRLEPF"_s << 30104 << QStringList{u"LANCAR DESPESA CTRLEPF"_s};
        QTest::newRow("maintenance from the payables menu")
            << u"CTRLE DESPESA"_s << 30198 << QStringList{u"LANCAR DESPESA CTRLEPF"_s};
        QTest::newRow("reversal word") << u"ESTORNAR"_s << 30198 << QStringList{u"ESTORNAR DESPESA CTRLEPF"_s};
    }

    void identificacao()
    {
        QFETCH(QString, contexto);
        QFETCH(int, prc);
        QFETCH(QStringList, passos);
        auto *t = abrir(contexto);
        // PRC is an optional, so an unset process compares unequal to the number and fails here
        // instead of being read as some default.
        QCOMPARE(t->PRC, std::optional<qint32>(prc));
        QStringList obtidos;
        for (int i = 0; i < t->CMBSEL->count(); ++i)
            obtidos << t->CMBSEL->itemText(i);
        QCOMPARE(obtidos, passos);
        // Tab 8 is the opening page. The cancel button brings the screen back to it, as
        // inicioDeModo() checks.
        QCOMPARE(t->TABGERAL->currentIndex(), 8);
        // The "SELECIONE" frame holds the step combo, the procedure's name and the
        // guidance line.
        auto *opcao = t->findChild<QGroupBox *>(u"FRAOPCAO"_s);
        // Found by object name inside the window. Each pointer is checked before use, so a renamed
        // control fails the test with its line instead of crashing the whole run.
        QVERIFY(opcao);
        QCOMPARE(opcao->title(), u"SELECIONE"_s);
        QVERIFY(opcao->isVisible());
        auto *nome = opcao->findChild<QLabel *>(u"LBLSELECAO"_s);
        QVERIFY(nome);
        QVERIFY(nome->isVisible());
        QVERIFY(!nome->text().isEmpty());
        // Checking that the name is not empty comes first, for two empty texts would pass this
        // comparison if the process had no name in the database.
        QCOMPARE(nome->text(), db::OBTER_NOME_PROCEDIMENTO_PRC(prc));
        QVERIFY(opcao->isAncestorOf(t->CMBSEL));
        QVERIFY(opcao->isAncestorOf(t->LBLAJUDA));
        QVERIFY(t->LBLAJUDA->isVisible());
        t->close();
    }

    // The right button offers the maintenance menu over the window's own surface
    // only, not over a frame, a label or a grid.
    void menuDoBotaoDireito()
    {
        auto *t = abrir();
        QMenu *menu = t->findChild<QMenu *>(u"MNU_CMER"_s);
        QVERIFY(menu);
        // A probe that can be repeated: it presses and releases the right button at a point, notes
        // whether the menu came up, and closes it again so that the next probe does not find the
        // menu of this one still open.
        const auto soltar = [menu](QWidget *w, QPoint p) {
            QTest::mousePress(w, Qt::RightButton, {}, p);
            QTest::mouseRelease(w, Qt::RightButton, {}, p);
            const bool aberto = menu->isVisible();
            menu->hide();
            return aberto;
        };
        auto *opcao = t->findChild<QGroupBox *>(u"FRAOPCAO"_s);
        QVERIFY(opcao);
        // Three pixels in from the frame's lower right corner, a point chosen to hit the frame
        // itself rather than a control inside it.
        QVERIFY(!soltar(opcao, QPoint(opcao->width() - 3, opcao->height() - 3)));
        QVERIFY(!soltar(t->LBLMDADOS, QPoint(2, 2)));
        // A point of the window that no control covers.
        const QPoint livre = teste::pontoLivre(t);
        // A negative coordinate means no uncovered point was found; without this check the click
        // would go outside the window and the test would blame the menu.
        QVERIFY(livre.x() >= 0);
        QVERIFY(soltar(t, livre));
        t->close();
    }

    // Searching with a step but no supplier is refused with one message. The comparison is with
    // the whole log since init(), so it also shows that opening the screen and choosing the step
    // say nothing.
    void semFornecedor()
    {
        auto *t = abrir();
        teste::escolher(t->CMBSEL, u"LANCAR DESPESA CTRLEPF"_s);
        QMetaObject::invokeMethod(t->BTPESQUISAR, "click");
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{u"POR FAVOR SELECIONE O CLIENTE - PARAMETRO OBRIGATORIO NA PESQUISA"_s});
        t->close();
    }

    // With a supplier, the search needs the date column, a date kind, the remittance
    // number or the entry note; the date kind is checked only under a date column.
    void periodoDaPesquisa_data()
    {
        QTest::addColumn<QString>("filtro");   // "" empties the date column
        QTest::addColumn<QString>("documento"); // TXTDOCFISCAL
        QTest::addColumn<QString>("nfe");       // TXTNFE
        QTest::addColumn<QString>("aviso");     // "" searches
        const QString periodo = u"POR FAVOR INFORME O PERIODO PARA A BUSCAR DO REGISTRO"_s;
        // The column name given here is not applied by the test: it uses the text only to tell
        // empty from not empty, so this row searches with the date column the screen set up by
        // itself.
        QTest::newRow("as set up") << u"Data NFe Saida"_s << QString() << QString() << QString();
        // The remaining rows share the same emptied date column and date kind. Alone that is
        // refused; with an entry note, or with a remittance number, the same search runs, which
        // pins down what can stand in for the period.
        QTest::newRow("no column, no kind") << QString() << QString() << QString() << periodo;
        QTest::newRow("no column, entry note") << QString() << QString() << u"77"_s << QString();
        QTest::newRow("no column, remittance") << QString() << u"77"_s << QString() << QString();
    }
    void periodoDaPesquisa()
    {
        QFETCH(QString, filtro);
        QFETCH(QString, documento);
        QFETCH(QString, nfe);
        QFETCH(QString, aviso);
        auto *t = abrir();
        teste::escolher(t->CMBSEL, u"LANCAR DESPESA CTRLEPF"_s);
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"REPARADORA TESTE"_s);
        // The column and the kind are emptied after the supplier is chosen, so that nothing done
        // by the earlier choices can fill them again before the search.
        if (filtro.isEmpty()) {
            t->CMBFILTRO->setCurrentIndex(-1);
            t->CMBDATA->setCurrentIndex(-1);
        }
        t->TXTDOCFISCAL->setText(documento);
        t->TXTNFE->setText(nfe);
        servicos().mensagens.limpar();
        QMetaObject::invokeMethod(t->BTPESQUISAR, "click");
        // For a row without a warning, aviso is an empty string. No message in the list equals it,
        // so contains() gives false and matches !aviso.isEmpty(), also false. One line covers both
        // outcomes.
        QCOMPARE(servicos().mensagens.textos().contains(aviso), !aviso.isEmpty());
        // The hidden search button is the sign that a search ran; a refused one leaves it in place
        // for another try. The process label reads PESQUISAR either way, so it cannot tell the two
        // apart.
        QCOMPARE(t->BTPESQUISAR->isHidden(), aviso.isEmpty());
        QCOMPARE(t->LBLPROCESSO, u"PESQUISAR"_s);
        t->close();
    }

    // The entry note's date on the search tab narrows the search.
    void dataDaNotaDeEntrada()
    {
        // Ties an entry note of 20/05/2024 to service order 201, which leads to control 101. The
        // repairer's other two controls have no such note, so of three rows one must remain.
        executar(u"INSERT INTO fiscal_lfrelretorno (NR_FISCAL, NR_OS, NR_NFE, DT_NFE, SIT_REG) VALUES "
                 "(61, 201, 700, '2024-05-20', 'E')"_s);
        auto *t = abrirAtiva();
        teste::escolher(t->CMBSEL, u"LANCAR DESPESA CTRLEPF"_s);
        t->MSKDT_NFE->setText(u"20/05/2024"_s);
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"REPARADORA TESTE"_s);
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t->GRIDDADOS->texto(1, 1), u"101"_s);
        t->close();
    }

    // Search, ticks and the selected value as the money sum of the ticked rows.
    void pesquisaESelecao()
    {
        auto *t = abrir();
        pesquisar(t);
        // Three controls are found though the two worth money already make up 1.000,00: control
        // 103 counts as a row and adds nothing to the amount available.
        QCOMPARE(t->GRIDDADOS->linhasDados(), 3);
        QCOMPARE(t->LBLvDISPOFAT->text(), u"1.000,00"_s);
        QCOMPARE(t->LBLvSELECIONADO->text(), u"0,00"_s);
        // Right after the search, with nothing ticked and 0,00 selected, this label already says
        // 3: it counts the rows found, whatever its wording suggests.
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram selecionados >> 3 Items"_s);
        // By the remittance NF-e number: the control without a remittance first.
        QCOMPARE(t->GRIDDADOS->texto(1, 1), u"103"_s);
        QCOMPARE(t->GRIDDADOS->texto(2, 1), u"101"_s);
        QVERIFY(!t->BtFaturar->isVisible());
        teste::clicarLinha(t->GRIDDADOS, 2);
        // Column 0 holds the tick as the text "SIM" and column 1 the control number, the two cells
        // the later checks rely on.
        QCOMPARE(t->GRIDDADOS->texto(2, 0), u"SIM"_s);
        QVERIFY(t->BtFaturar->isVisible());
        QVERIFY(t->BTDETALHAR->isVisible());
        // The detail button is a picture without caption.
        QCOMPARE(t->BTDETALHAR->text(), QString());
        QVERIFY(!t->BTDETALHAR->icon().isNull());
        // The detail is for one control. Its button is there with a single row ticked and goes
        // away at the second tick a few lines below.
        t->BTDETALHAR->click();
        QCOMPARE(t->TABGERAL->currentIndex(), 4);
        QCOMPARE(t->GRIDRELDADOS->linhasDados(), 2);
        QCOMPARE(t->GRIDRELDADOS->texto(1, 0), u"101"_s);
        QCOMPARE(t->LBLITENSELECIONADOS_DET->text(), u"Foram selecionados >> 2 Items"_s);
        teste::clicarLinha(t->GRIDDADOS, 3);
        QVERIFY(!t->BTDETALHAR->isVisible());
        // 600,00 + 400,00 = 1.000,00 selected, and 1.000,00 - 1.000,00 = 0,00 still to bill.
        QCOMPARE(t->LBLvSELECIONADO->text(), u"1.000,00"_s);
        QCOMPARE(t->LBLvPdteFaturar->text(), u"0,00"_s);
        teste::clicarLinha(t->GRIDDADOS, 1);
        // Ticking control 103 changes nothing in the sum, which shows that a control without an
        // amount is accepted as a selection and counted as zero.
        QCOMPARE(t->LBLvSELECIONADO->text(), u"1.000,00"_s);
        teste::clicarLinha(t->GRIDDADOS, 3);
        // The click on row 3 takes its tick away: 1.000,00 - 400,00 = 600,00 selected and 400,00
        // left to bill. The sum must go down as well as up, so it cannot be a running total that
        // only adds.
        QCOMPARE(t->LBLvSELECIONADO->text(), u"600,00"_s);
        QCOMPARE(t->LBLvPdteFaturar->text(), u"400,00"_s);
        t->close();
    }

    // From the ticks to an open payable: the billing view's values and the rows.
    void faturamento()
    {
        auto *t = abrir();
        pesquisar(t);
        teste::clicarLinha(t->GRIDDADOS, 2);
        teste::clicarLinha(t->GRIDDADOS, 3);
        t->BtFaturar->click();
        // Entering the billing view sets the process label to SEL. It becomes FATURAR only when
        // the conclude button is pressed, even if that attempt is refused.
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QCOMPARE(t->GRIDLDESP_CTRLEPF->linhasDados(), 2);
        QCOMPARE(t->GRIDLDESP_CTRLEPF->texto(2, 1), u"102"_s);
        QCOMPARE(t->LBLITENSELECIONADOS_fat->text(), u"Foram selecionados >> 2 Items"_s);
        QCOMPARE(t->LBLpPis->text(), u"0,6500"_s);
        QCOMPARE(t->LBLpISS->text(), u"5,00"_s);
        QCOMPARE(t->LBLvTotNFServ->text(), u"1.000,00"_s);
        // Before any choice about withholding, the invoice total and the payable both equal the
        // plain sum of the ticked controls.
        QCOMPARE(t->LBLvDESPESA->text(), u"1.000,00"_s);
        QCOMPARE(t->GRIDDUPLICATA->linhasDados(), 0);

        // Either order of the two choices ends in the same values.
        t->OPTISS_SIM->click();
        teste::escolher(t->CMBRETER_FONTE, u"RETER IMPOSTO NA FONTE"_s);
        // On 1.000,00 the federal part is 6,50 of PIS, 30,00 of COFINS and 10,00 of CSLL, 46,50
        // together, and ISS at 5 % is 50,00. The invoice total loses both: 1.000,00 - 46,50 -
        // 50,00 = 903,50.
        QCOMPARE(t->LBLvTotNFServ->text(), u"903,50"_s);
        QCOMPARE(t->LBLvRETENCAOFEDERAL->text(), u"46,50"_s);
        QCOMPARE(t->LBLvTotISSRet->text(), u"50,00"_s);
        // The payable loses only the federal part: 1.000,00 - 46,50 = 953,50. The ISS withheld
        // does not lower it, so the payable and the invoice total differ by 50,00 here.
        QCOMPARE(t->LBLvDESPESA->text(), u"953,50"_s);
        QCOMPARE(t->LBLvTotRetPrev->text(), QString());

        servicos().mensagens.limpar();
        t->BtConcluir->click();
        // With several things still missing, a single message comes out: the checks stop at the
        // first one that fails, and the invoice number is the first.
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"FAVOR INFORMAR O NUMERO DA NOTA FISCAL DE SERVIÇO !"_s});
        QCOMPARE(t->LBLPROCESSO, u"FATURAR"_s);
        t->TXTNR_DF->setText(u"4321"_s);
        // The invoice date goes in before the payment form, because the form counts the due date
        // from it: 15/05/2024 plus 30 days is 14/06/2024. Without the date the screen asks for it
        // instead, as pagamentoAoEntrar() shows.
        t->MSKDT_DF->setText(u"15/05/2024"_s);
        teste::escolher(t->CMBTIPO_OPFI, u"A PRAZO"_s);
        teste::escolher(t->CMBFORMA_OPFI, u"30 DIAS"_s);
        QCOMPARE(t->MSKDT_VCTO->texto(), u"14/06/2024"_s);
        teste::escolher(t->CMBOPERACAO_FINANCEIRA, u"BOLETO BANCARIO"_s);
        servicos().mensagens.limpar();
        t->BtConcluir->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{});
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        // The screen is already back at its start, yet the number of the payable just made stays
        // on this label, and that is how the test finds the rows it wrote.
        const QString despesa = t->LBLNR_DESPESA->text();
        // CONCAT_WS joins the columns into one text, so a single comparison covers them all. It
        // leaves out null values without leaving a gap, so a column stored as null shortens the
        // text and fails the comparison.
        QCOMPARE(teste::valor(u"SELECT CONCAT_WS('|', vDESPESA, DT_VCTO, OPFI, SIT_DUPLI, SPS, CRS) FROM FIN_DESPESA "
                              "WHERE NR_DESPESA = ?"_s,
                              {despesa}),
                 u"953.50|2024-06-14|3|A|730|7501"_s);
        // A single payment makes one bill, numbered 001/001, with the whole 953.50 and the due
        // date of the payable. GROUP_CONCAT would list a second bill after a comma, so the test
        // also proves there is just one.
        QCOMPARE(teste::valor(u"SELECT GROUP_CONCAT(CONCAT_WS(' ', NR_PAR, vDUPLICATA, DT_VCTO)) FROM "
                              "FIN_DESPESA_DUPLICATA WHERE NR_DESPESA = ?"_s,
                              {despesa}),
                 u"001/001 953.50 2024-06-14"_s);
        QCOMPARE(teste::valor(u"SELECT CONCAT_WS('|', vTotNFSe, vTotRET, vTotIssRet, RPS_terc) FROM "
                              "fiscal_arqlf_nfseter_terceiro WHERE NR_DESPESA = ?"_s,
                              {despesa}),
                 u"903.50|46.50|50.00|"_s + t->LBLRPS->text());
        // The two ticked controls, and no other, must carry the new payable's number and the
        // billed status 2; control 103 was on the list but not ticked.
        QCOMPARE(teste::valor(u"SELECT GROUP_CONCAT(NR_CTRLEPF ORDER BY NR_CTRLEPF) FROM OS_CTRLEPF WHERE SIT_PAG = 2 "
                              "AND NR_DESPESA = ?"_s,
                              {despesa}),
                 u"101,102"_s);
        t->close();
    }

    // The remittance NF-e typed as a filter must be the repairer's in the fiscal book.
    void documentoFiscal()
    {
        auto *t = abrirAtiva();
        teste::escolher(t->CMBSEL, u"LANCAR DESPESA CTRLEPF"_s);
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"REPARADORA TESTE"_s);
        // The number is typed and the box left, as the check runs on leaving. The order list
        // serves as the next control because it is on the same tab.
        digitarESair(t->TXTDOCFISCAL, u"55599"_s, t->CMBORDENAR);
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{u"NÃO FOI LOCALIZADO UM DOCUMENTO FISCAL COM O NUMERO DESTA NOTA E ESTA RAZAO SOCIAL - Por "
                             "Favor Verifique o Numero Informado ,Se Esta Correto"_s});
        // A refused number is emptied from the box, so the search that may follow does not use it
        // as a filter.
        QCOMPARE(t->TXTDOCFISCAL->text(), QString());
        servicos().mensagens.limpar();
        digitarESair(t->TXTDOCFISCAL, u"55501"_s, t->CMBORDENAR);
        QCOMPARE(servicos().mensagens.textos(), QStringList{});
        t->BTPESQUISAR->click();
        // The accepted remittance number narrows the list from the repairer's three controls to
        // the two it covers; control 103 has no remittance and drops out.
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
        t->close();
    }

    // The remittance NF-e must be one in force: deleted or reversed, it is refused as
    // one the fiscal book lacks, with the repairer chosen or with none.
    void documentoFiscalVivo_data()
    {
        QTest::addColumn<QString>("estado");
        QTest::addColumn<bool>("comReparadora");
        QTest::addColumn<bool>("aceito");
        // The same note is tried in three states with and without a repairer, because the screen
        // words its refusal differently in the two cases. If only one of the two looked at the
        // state, one group of rows would fail.
        QTest::newRow("live, no repairer") << u"E"_s << false << true;
        QTest::newRow("deleted, no repairer") << u"X"_s << false << false;
        QTest::newRow("reversed, no repairer") << u"Z"_s << false << false;
        QTest::newRow("live, the repairer's") << u"E"_s << true << true;
        QTest::newRow("deleted, the repairer's") << u"X"_s << true << false;
        QTest::newRow("reversed, the repairer's") << u"Z"_s << true << false;
    }

    void documentoFiscalVivo()
    {
        QFETCH(QString, estado);
        QFETCH(bool, comReparadora);
        QFETCH(bool, aceito);
        executar(u"UPDATE FISCAL_ARQLF SET SIT_REG = ? WHERE NR_FISCAL = 51"_s, {estado});
        // Created as soon as the row is changed: it puts the state back to 'E' on each way out of
        // the test, a failed comparison included, since that returns at once.
        const auto voltar = qScopeGuard([] { executar(u"UPDATE FISCAL_ARQLF SET SIT_REG = 'E' WHERE NR_FISCAL = 51"_s); });
        auto *t = abrirAtiva();
        teste::escolher(t->CMBSEL, u"LANCAR DESPESA CTRLEPF"_s);
        if (comReparadora)
            teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"REPARADORA TESTE"_s);
        // Confirms the starting point of the row: the supplier's code is kept exactly when a
        // repairer was picked, and that decides which of the two refusals is expected.
        QCOMPARE(t->LBLCRS.isEmpty(), !comReparadora);
        servicos().mensagens.limpar();
        digitarESair(t->TXTDOCFISCAL, u"55501"_s, t->CMBORDENAR);
        if (aceito) {
            QCOMPARE(servicos().mensagens.textos(), QStringList{});
            QCOMPARE(t->TXTDOCFISCAL->text(), u"55501"_s);
        } else {
            // With a repairer there is one message that speaks of the number and the supplier.
            // Without one there are two in a row, compared in order and to the last blank.
            const QStringList esperadas =
                comReparadora ? QStringList{u"NÃO FOI LOCALIZADO UM DOCUMENTO FISCAL COM O NUMERO DESTA NOTA E ESTA "
                                            "RAZAO SOCIAL - Por Favor Verifique o Numero Informado ,Se Esta Correto"_s}
                              : QStringList{u"Documento Fiscal Não Localizado nos Arquivos Fiscais "_s,
                                            u"DOCUMENTO FISCAL NÃO LOCALIZADO NO LIVRO FISCAL"_s};
            QCOMPARE(servicos().mensagens.textos(), esperadas);
            QCOMPARE(t->TXTDOCFISCAL->text(), QString());
        }
        t->close();
    }

    // The search tab's number and date filters: what leaving each box checks, what
    // a refusal empties and where the focus goes, and which leaving re-arms the
    // search (the search button shown again after a search hid it).
    void saidaDosFiltros_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mensagem"); // the start of the one message; empty: none
        QTest::addColumn<QString>("fica");
        QTest::addColumn<bool>("foco");
        QTest::addColumn<bool>("rearma");
        const QString nao = u" NÃO LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO ,POR FAVOR VERIFIQUE SE O "
                            "PROTOCOLO DIGITADO ESTA CORRETO,OU SE O MESMO NÃO FOI EXCLUIDO "_s;
        const QString fiscal = u"Documento Fiscal Não Localizado nos Arquivos Fiscais"_s;
        // Reading a row: box, text typed, start of the message, text left in the box, whether the
        // focus comes back to it, and whether the search is offered again. Not each refusal brings
        // the focus back, so the three results are given apart for each box.
        QTest::newRow("control not found") << u"TXTNR_CTRLEPF"_s << u"987654"_s << (u"CTRLEPF"_s + nao) << QString()
                                           << true << false;
        QTest::newRow("control deleted") << u"TXTNR_CTRLEPF"_s << u"105"_s << (u"CTRLEPF"_s + nao) << QString() << true
                                         << false;
        QTest::newRow("control open") << u"TXTNR_CTRLEPF"_s << u"101"_s << QString() << u"101"_s << false << true;
        // Control 104 is already billed and is still accepted as a filter: this check asks if the
        // control exists and is not deleted, not if it can be billed.
        QTest::newRow("control billed") << u"TXTNR_CTRLEPF"_s << u"104"_s << QString() << u"104"_s << false << true;
        QTest::newRow("RMT not found") << u"TXTNR_RMT"_s << u"987654"_s << (u"RMT"_s + nao) << QString() << true
                                       << false;
        // 7641 is live as an RMX and no RMT, so typing it in the RMT box must be refused. A check
        // that looked in the wrong table would let it through.
        QTest::newRow("RMT of an RMX number") << u"TXTNR_RMT"_s << u"7641"_s << (u"RMT"_s + nao) << QString() << true
                                              << false;
        QTest::newRow("RMT live") << u"TXTNR_RMT"_s << u"31"_s << QString() << u"31"_s << false << true;
        QTest::newRow("RMX not found") << u"TXTRMX"_s << u"987654"_s << (u"RMX"_s + nao) << QString() << true << false;
        QTest::newRow("RMX deleted") << u"TXTRMX"_s << u"7642"_s << (u"RMX"_s + nao) << QString() << true << false;
        QTest::newRow("RMX live") << u"TXTRMX"_s << u"7641"_s << QString() << u"7641"_s << false << true;
        // Leaving an empty RMX box does nothing at all, while leaving the empty own-document box
        // further down offers the search again. The two rows hold that difference in place.
        QTest::newRow("RMX empty") << u"TXTRMX"_s << QString() << QString() << QString() << false << false;
        QTest::newRow("fiscal record not found")
            << u"TXTNR_FISCAL"_s << u"987654"_s << u"Não Foi Localizado a Prenota Fiscal"_s << QString() << true
            << false;
        QTest::newRow("return note not found") << u"TXTNR_NFR"_s << u"987654"_s << fiscal << QString() << false
                                               << false;
        // Leaving the entry note box neither checks the number nor offers the search again;
        // pressing Enter in it does offer it, as enterDosFiltros() covers.
        QTest::newRow("entry note: no check") << u"TXTNFE"_s << u"987654"_s << QString() << u"987654"_s << false
                                              << false;
        QTest::newRow("own document empty") << u"TXTDOCFISCAL"_s << QString() << QString() << QString() << false
                                            << true;
        // Day 32 exists in no month, so the date is refused. The asterisk stands for one message
        // of any wording, and the box goes back to its bare mask. Only the own document's date
        // gets the focus back; the two other dates do not.
        QTest::newRow("own document's date refused")
            << u"MSKDTDOCFISCAL"_s << u"32052024"_s << u"*"_s << u"__/__/____"_s << true << false;
        QTest::newRow("entry note's date refused")
            << u"MSKDT_NFE"_s << u"32052024"_s << u"*"_s << u"__/__/____"_s << false << false;
        QTest::newRow("return note's date refused")
            << u"MSKDT_NFR"_s << u"32052024"_s << u"*"_s << u"__/__/____"_s << false << false;
        QTest::newRow("return note's date") << u"MSKDT_NFR"_s << u"12052024"_s << QString() << u"12/05/2024"_s << false
                                            << true;
        // A filter date may lie ahead of the session's.
        QTest::newRow("own document's date ahead")
            << u"MSKDTDOCFISCAL"_s << u"10052039"_s << QString() << u"10/05/2039"_s << false << true;
        QTest::newRow("entry note's date ahead")
            << u"MSKDT_NFE"_s << u"10052039"_s << QString() << u"10/05/2039"_s << false << true;
        QTest::newRow("return note's date ahead")
            << u"MSKDT_NFR"_s << u"10052039"_s << QString() << u"10/05/2039"_s << false << true;
    }

    void saidaDosFiltros()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        QFETCH(QString, mensagem);
        QFETCH(QString, fica);
        QFETCH(bool, foco);
        QFETCH(bool, rearma);
        // The two RMX numbers are removed before they are inserted, in case an earlier run stopped
        // before the clean-up at the end of this test.
        executar(u"DELETE FROM DEREC_RMX WHERE RMX IN (7641, 7642)"_s);
        executar(u"INSERT INTO DEREC_RMX (RMX, SIT_REG) VALUES (7641, 'E'), (7642, 'X')"_s);
        // Starting after a search matters for the last column: the search button is hidden at this
        // point, so seeing it after the box is left can only come from that leaving.
        auto *t = pesquisada();
        auto *c = t->findChild<QLineEdit *>(caixa);
        QVERIFY(c);
        digitarESair(c, digitado, t->CMBORDENAR);
        if (mensagem.isEmpty())
            QCOMPARE(servicos().mensagens.textos(), QStringList{});
        else if (mensagem == u"*")
            QCOMPARE(servicos().mensagens.textos().size(), 1);
        else {
            QCOMPARE(servicos().mensagens.textos().size(), 1);
            // Only the beginning is compared, so a message may go on after the expected text, with
            // the number typed for example, without breaking the row.
            const QString dito = servicos().mensagens.ultimoTexto();
            QVERIFY2(dito.startsWith(mensagem), qPrintable(dito));
        }
        QCOMPARE(c->text(), fica);
        QCOMPARE(c->hasFocus(), foco);
        // Checked after the focus has moved, and in both directions: a refusal that offered the
        // search again, or an acceptance that did not, fails here.
        QCOMPARE(t->BTPESQUISAR->isVisible(), rearma);
        t->close();
        executar(u"DELETE FROM DEREC_RMX WHERE RMX IN (7641, 7642)"_s);
    }

    // The repairer's return note is a received NF-e as the fiscal file keeps it, an
    // exit of its issuer (as the document search lists the received ones): found,
    // it stays in the box. A received note kept as an entry, or an own NF-e of the
    // same number, is no return note.
    void notaDeRetornoEncontrada_data()
    {
        QTest::addColumn<int>("emissor");
        QTest::addColumn<int>("direcao");
        QTest::addColumn<bool>("aceita");
        // The first number is IDF_EM and the second tpNf. Only 1 with 1 is accepted; each of the
        // other rows changes one of the two, so a check that looked at a single field would let
        // one of them pass.
        QTest::newRow("received, issuer's exit") << 1 << 1 << true;
        QTest::newRow("received, kept as an entry") << 1 << 0 << false;
        QTest::newRow("own exit of that number") << 0 << 1 << false;
    }

    void notaDeRetornoEncontrada()
    {
        QFETCH(int, emissor);
        QFETCH(int, direcao);
        QFETCH(bool, aceita);
        // Used twice: called now for leftovers of an earlier run, and handed to the scope guard
        // below for the way out. It clears both detail tables because the row decides which of
        // them is filled.
        const auto limpar = [] {
            executar(u"DELETE FROM FISCAL_ARQLF WHERE NR_FISCAL = 56"_s);
            executar(u"DELETE FROM fiscal_arqlf_nfe_proprio WHERE NR_FISCAL = 56"_s);
            executar(u"DELETE FROM fiscal_arqlf_nfe_terceiro WHERE NR_FISCAL = 56"_s);
        };
        limpar();
        const auto fim = qScopeGuard(limpar);
        executar(u"INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, tpNf, IDmDF, IDtRS, CRS, SIT_REG) "
                 "VALUES (56, ?, ?, 55, 4, ?, 'E')"_s,
                 {emissor, direcao, kReparadora});
        // The note's number lives in a different table for each issuer, so 8601 is put where a
        // note of that kind keeps it. Otherwise the refused rows would fail for lack of a number
        // and not for the issuer or the direction.
        executar(emissor == 1 ? u"INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, SIT_REG) "
                                "VALUES (56, 8601, '2024-05-20', 'E')"_s
                              : u"INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_DF, SIT_REG) "
                                "VALUES (56, 8601, '2024-05-20', 'E')"_s);
        auto *t = pesquisada();
        digitarESair(t->TXTNR_NFR, u"8601"_s, t->CMBORDENAR);
        if (aceita) {
            QCOMPARE(servicos().mensagens.textos(), QStringList{});
            QCOMPARE(t->TXTNR_NFR->text(), u"8601"_s);
        } else {
            QCOMPARE(servicos().mensagens.textos().size(), 1);
            QVERIFY(servicos().mensagens.ultimoTexto().startsWith(
                u"Documento Fiscal Não Localizado nos Arquivos Fiscais-"_s));
            QCOMPARE(t->TXTNR_NFR->text(), QString());
        }
        t->close();
    }

    // A filter the search read, typed over and refused on leaving, is emptied: the
    // rows on show were narrowed by what the box no longer shows, so the search is
    // offered again and the result withdrawn.
    void recusaDeFiltroPesquisado_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("aceito");
        QTest::addColumn<QString>("recusado");
        QTest::addColumn<QString>("vazia");
        // Each row has a value the search accepts and finds controls by, then one the box refuses.
        // The accepted value has to list at least one control, or there would be no result to
        // withdraw.
        QTest::newRow("control") << u"TXTNR_CTRLEPF"_s << u"101"_s << u"987654"_s << QString();
        QTest::newRow("RMT") << u"TXTNR_RMT"_s << u"31"_s << u"987654"_s << QString();
        QTest::newRow("RMX") << u"TXTRMX"_s << u"41"_s << u"987654"_s << QString();
        QTest::newRow("fiscal record") << u"TXTNR_FISCAL"_s << u"51"_s << u"987654"_s << QString();
        QTest::newRow("own document") << u"TXTDOCFISCAL"_s << u"55501"_s << u"55599"_s << QString();
        QTest::newRow("own document's date") << u"MSKDTDOCFISCAL"_s << u"10052024"_s << u"32052024"_s
                                             << u"__/__/____"_s;
    }

    void recusaDeFiltroPesquisado()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, aceito);
        QFETCH(QString, recusado);
        QFETCH(QString, vazia);
        executar(u"DELETE FROM DEREC_RMX WHERE RMX = 41"_s);
        // The RMX row needs its number registered to be accepted on leaving the box. The insert
        // runs for the other rows too, where it has no effect on the outcome.
        executar(u"INSERT INTO DEREC_RMX (RMX, SIT_REG) VALUES (41, 'E')"_s);
        auto *t = abrirAtiva();
        teste::escolher(t->CMBSEL, u"LANCAR DESPESA CTRLEPF"_s);
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"REPARADORA TESTE"_s);
        auto *c = t->findChild<QLineEdit *>(caixa);
        QVERIFY(c);
        digitarESair(c, aceito, t->CMBORDENAR);
        QCOMPARE(servicos().mensagens.textos(), QStringList{});
        t->BTPESQUISAR->click();
        // A hidden button here is the condition for the test: its return further down then proves
        // that the refusal brought the search back.
        QVERIFY(!t->BTPESQUISAR->isVisible());
        QVERIFY(t->GRIDDADOS->linhasDados() > 0);
        servicos().mensagens.limpar();
        c->setFocus();
        // Selecting all makes the new keys replace the searched value. Without it they would be
        // added to the old text and a different number would be checked.
        c->selectAll();
        QTest::keyClicks(c, recusado);
        t->CMBORDENAR->setFocus();
        QCOMPARE(servicos().mensagens.textos().size(), 1);
        QCOMPARE(c->text(), vazia);
        QVERIFY(t->BTPESQUISAR->isVisible());
        QVERIFY(!t->BtFaturar->isVisible());
        // Tab 1 is the search result. It has to go together with the billing button, or controls
        // could still be billed from a list whose filter is no longer on screen.
        QVERIFY(!t->TABGERAL->isTabVisible(1));
        t->close();
        executar(u"DELETE FROM DEREC_RMX WHERE RMX = 41"_s);
    }

    // An entry-note number pasted with its thousands point is no number: it names
    // no note, so nothing is listed, rather than every control of the repairer.
    void notaDeEntradaSemNumero()
    {
        auto *t = abrirAtiva();
        teste::escolher(t->CMBSEL, u"LANCAR DESPESA CTRLEPF"_s);
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"REPARADORA TESTE"_s);
        // Typed keys would lose the point and give 12345, so the text is set directly, the way a
        // paste would leave it. The box is not entered or left, so the search is the first to read
        // it.
        t->TXTNFE->setText(u"12.345"_s);
        servicos().mensagens.limpar();
        t->BTPESQUISAR->click();
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"_s});
        // An unreadable number must narrow the search to nothing. If it were dropped as a filter,
        // the repairer's whole list would come up and could be billed by mistake.
        QVERIFY(!t->TABGERAL->isTabVisible(1));
        t->close();
    }

    // The same for the other number boxes searched before they are left: pasted
    // text names no control, RMT, RMX, pre-note or note, so nothing is listed,
    // rather than every control of the repairer.
    void numeroIlegivelNaPesquisa_data()
    {
        QTest::addColumn<QString>("caixa");
        // One row for each box, named after the box, so a failure tells which one. The entry note
        // box has its own test above, with a number written with a thousands point.
        for (const char *c : {"TXTNR_CTRLEPF", "TXTNR_RMT", "TXTRMX", "TXTNR_FISCAL", "TXTDOCFISCAL", "TXTNR_NFR"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }
    void numeroIlegivelNaPesquisa()
    {
        QFETCH(QString, caixa);
        auto *t = abrirAtiva();
        teste::escolher(t->CMBSEL, u"LANCAR DESPESA CTRLEPF"_s);
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"REPARADORA TESTE"_s);
        // The same search with the box empty lists the repairer's controls.
        t->BTPESQUISAR->click();
        // Proves that the repairer does have controls with these settings, so the empty result
        // below can only come from the unreadable number.
        QVERIFY(t->GRIDDADOS->linhasDados() > 0);
        auto *c = t->findChild<QLineEdit *>(caixa);
        QVERIFY(c);
        c->setText(u"12A"_s);
        servicos().mensagens.limpar();
        // The first search hid this button, but click() works on a hidden button as long as it is
        // enabled, so the second search needs nothing to bring it back.
        t->BTPESQUISAR->click();
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"_s});
        QVERIFY(!t->TABGERAL->isTabVisible(1));
        t->close();
    }

    // Text pasted into a control, RMT, RMX, remittance NF-e, return-note or pre-note
    // box that reads as no number names none: told not found and emptied, though a
    // control, an RMT, an RMX, an NF-e of the repairer, another party's NF-e and a
    // pre-note are numbered 0.
    void numeroColado_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("mensagem"); // how it begins
        // The start of each message names the kind of document looked for, which shows that the
        // box asked its own table and not a neighbour's.
        QTest::newRow("control") << u"TXTNR_CTRLEPF"_s << u"CTRLEPF NÃO LOCALIZADO"_s;
        QTest::newRow("RMT") << u"TXTNR_RMT"_s << u"RMT NÃO LOCALIZADO"_s;
        QTest::newRow("RMX") << u"TXTRMX"_s << u"RMX NÃO LOCALIZADO"_s;
        QTest::newRow("remittance NF-e") << u"TXTDOCFISCAL"_s
                                         << u"NÃO FOI LOCALIZADO UM DOCUMENTO FISCAL COM O NUMERO DESTA NOTA"_s;
        QTest::newRow("return note") << u"TXTNR_NFR"_s << u"Documento Fiscal Não Localizado nos Arquivos Fiscais-"_s;
        QTest::newRow("pre-note") << u"TXTNR_FISCAL"_s << u"Não Foi Localizado a Prenota Fiscal  (NR_FISCAL)"_s;
    }
    void numeroColado()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, mensagem);
        // Removes the rows numbered 0 and the helper records 52 to 54. Number 54 is in the list
        // because the pre-note is inserted under it first, and a run stopped at that point would
        // leave it behind.
        const auto semZeros = [] {
            executar(u"DELETE FROM DEREC_RMX WHERE RMX = 0"_s);
            executar(u"DELETE FROM os_ctrlepf WHERE NR_CTRLEPF = 0"_s);
            executar(u"DELETE FROM os_ctrlepf_rmt WHERE NR_RMT = 0"_s);
            executar(u"DELETE FROM FISCAL_ARQLF WHERE NR_FISCAL IN (0, 52, 53, 54)"_s);
            executar(u"DELETE FROM fiscal_arqlf_nfe_proprio WHERE NR_FISCAL = 52"_s);
            executar(u"DELETE FROM fiscal_arqlf_nfe_terceiro WHERE NR_FISCAL = 53"_s);
        };
        semZeros();
        // From here on, a live record numbered 0 is put behind each box. Qt's number conversion
        // gives 0 when it fails, so a check that ignored the failure would look for 0, find one of
        // these records and accept "12A".
        executar(u"INSERT INTO DEREC_RMX (RMX, SIT_REG) VALUES (0, 'E')"_s);
        executar(u"INSERT INTO os_ctrlepf (NR_CTRLEPF, SIT_REG) VALUES (0, 'E')"_s);
        executar(u"INSERT INTO os_ctrlepf_rmt (NR_RMT, SIT_REG) VALUES (0, 'E')"_s);
        // Record 52 is an own note of the repairer, for the remittance box, and 53 a note received
        // from the other supplier, for the return note box. Both get the document number 0 in the
        // detail tables below.
        executar(u"INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, tpNf, IDmDF, IDtRS, CRS, SIT_REG) VALUES "
                 "(52, 0, 1, 55, 4, ?, 'E'), (53, 1, 1, 55, 4, ?, 'E')"_s,
                 {kReparadora, kOutroFornecedor});
        // An own exit pre-note numbered 0 (the key counts on, so it is renumbered).
        executar(u"INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, tpNf, IDmDF, IDtRS, CRS, SIT_REG) VALUES "
                 "(54, 0, 1, 55, 4, ?, 'E')"_s,
                 {kReparadora});
        // MySQL replaces a 0 inserted into an automatically counted key with the next number, so
        // the record goes in as 54 and gets the number 0 by an update.
        executar(u"UPDATE FISCAL_ARQLF SET NR_FISCAL = 0 WHERE NR_FISCAL = 54"_s);
        executar(u"INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_DF) VALUES (52, 0, '2024-05-10')"_s);
        executar(u"INSERT INTO fiscal_arqlf_nfe_terceiro (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES "
                 "(53, 0, '2024-05-10', 'E')"_s);
        const auto fim = qScopeGuard(semZeros);
        auto *t = pesquisada();
        auto *c = t->findChild<QLineEdit *>(caixa);
        QVERIFY(c);
        servicos().mensagens.limpar();
        c->setFocus();
        // The text is set while the box has the focus, and moving the focus on then runs the check
        // on leaving. Typing would not do, because the letter would not get into the box.
        c->setText(u"12A"_s);
        t->CMBORDENAR->setFocus();
        QCOMPARE(servicos().mensagens.textos().size(), 1);
        QVERIFY2(servicos().mensagens.ultimoTexto().startsWith(mensagem),
                 qPrintable(servicos().mensagens.ultimoTexto()));
        // An empty box shows that the text was refused as a number that does not exist, and not
        // turned into 0 and kept.
        QCOMPARE(c->text(), QString());
    }

    // Enter re-arms the search without a check, but in the RMT and RMX boxes,
    // where it does nothing; letters, commas and points are not typed.
    void enterDosFiltros_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<bool>("rearma");
        // Enter has to bring the search back in these five boxes, and must leave it hidden in the
        // two of the next loop. The five include the entry note box, where merely leaving it does
        // not bring the search back.
        for (const char *c : {"TXTNFE", "TXTNR_CTRLEPF", "TXTNR_FISCAL", "TXTNR_NFR", "TXTDOCFISCAL"})
            QTest::newRow(c) << QString::fromLatin1(c) << true;
        for (const char *c : {"TXTNR_RMT", "TXTRMX"})
            QTest::newRow(c) << QString::fromLatin1(c) << false;
    }

    void enterDosFiltros()
    {
        QFETCH(QString, caixa);
        QFETCH(bool, rearma);
        auto *t = pesquisada();
        auto *c = t->findChild<QLineEdit *>(caixa);
        QVERIFY(c);
        c->setFocus();
        QTest::keyClicks(c, u"9a,8.7"_s);
        // Of the six keys in "9a,8.7" the three digits stay. The number 987 need not exist: no
        // message may come at Enter, as the check belongs to leaving the box.
        QCOMPARE(c->text(), u"987"_s);
        // The button must still be hidden after typing, so that its return, where expected, is the
        // work of Enter and not of the first digit.
        QVERIFY(!t->BTPESQUISAR->isVisible());
        QTest::keyClick(c, Qt::Key_Return);
        QCOMPARE(servicos().mensagens.textos(), QStringList{});
        QCOMPARE(t->BTPESQUISAR->isVisible(), rearma);
        QVERIFY(c->hasFocus());
        QTest::keyClicks(c, u"1234567890"_s);
        // The box already holds 3 digits and ten more are typed; of these 13 it keeps 9. Nine
        // digits stay below the 32-bit limit of 2147483647, whatever the digits are.
        QCOMPARE(c->text().size(), 9);
        t->close();
    }

    // The date kinds show only their own boxes; Enter in the period's start goes
    // on to its end; the lists take no typing. The tab's frames and the empty
    // "Grid" list as the screen lays them out.
    void blocoDeDatas()
    {
        auto *t = pesquisada();
        QVERIFY(!t->BTPESQUISAR->isVisible());
        teste::escolher(t->CMBDATA, u"DIA/MES/ANO"_s);
        // Picking a date kind is enough to offer the search again, before a date is typed, because
        // the rows on show were found under another period.
        QVERIFY(t->BTPESQUISAR->isVisible());
        QVERIFY(t->MSKDATA->isVisible());
        QCOMPARE(t->LBLMDATA->text(), u"DATA(DIA)"_s);
        QTest::keyClicks(t->MSKDATA, u"12052024"_s);
        teste::escolher(t->CMBDATA, u"PERIODO"_s);
        QVERIFY(!t->MSKDATA->isVisible() && !t->LBLMDATA->isVisible());
        QVERIFY(t->MSKDATAINICIO->isVisible() && t->MSKDATAFIM->isVisible());
        // Picking PERIODO moves the focus to the start date by itself, so the keys sent next go in
        // without a setFocus(), as they would for a user.
        QVERIFY(t->MSKDATAINICIO->hasFocus());
        QTest::keyClicks(t->MSKDATAINICIO, u"01052024"_s);
        QTest::keyClick(t->MSKDATAINICIO, Qt::Key_Return);
        QVERIFY(t->MSKDATAFIM->hasFocus());
        teste::escolher(t->CMBDATA, u"MES/ANO"_s);
        QVERIFY(!t->MSKDATAINICIO->isVisible() && !t->MSKDATAFIM->isVisible());
        // The day typed earlier, 12052024, must not survive in a box that now takes a month and a
        // year. The bare mask shows that both the mask and the content were changed.
        QCOMPARE(t->MSKDATA->text(), u"__/____"_s);
        for (QComboBox *l : {t->CMBDATA, t->CMBORDENAR}) {
            const QString antes = l->currentText();
            l->setFocus();
            // A Qt list normally jumps to the item beginning with the letter typed, and the
            // letters here are chosen to match the start of an item such as PERIODO. The text must
            // stay as it was.
            QTest::keyClicks(l, u"PD"_s);
            QCOMPARE(l->currentText(), antes);
        }
        QCOMPARE(t->CMBGRID->count(), 0);
        QVERIFY(t->CMBGRID->isVisible());
        // Checks that each box sits inside its own frame and not just somewhere on the tab. The
        // frame is looked up by its object name, and a failure names the box that is out of place.
        for (const auto &[quadro, caixas] :
             std::initializer_list<std::pair<const char *, std::vector<QWidget *>>>{
                 {"FRANOTA_RETORNO", {t->TXTNR_NFR, t->MSKDT_NFR}},
                 {"FRANOTAENTRADA", {t->TXTNFE, t->MSKDT_NFE}},
                 {"FRANUMEROS", {t->TXTCTRLINTERNO, t->TXTSERIE_PECA, t->TXTSERIAL_CLIENTE}},
                 {"FRA", {t->TXTNR_CTRLEPF, t->TXTNR_RMT, t->TXTRMX, t->TXTNR_FISCAL}}}) {
            auto *q = t->findChild<QGroupBox *>(QString::fromLatin1(quadro));
            QVERIFY2(q, quadro);
            for (QWidget *w : caixas)
                QVERIFY2(q->isAncestorOf(w), qPrintable(w->objectName()));
        }
        QCOMPARE(t->findChild<QLabel *>(u"LBLMDOCTERCEIRO"_s)->text(), u"NFE-NOTA FISCAL DE ENTRADA"_s);
        QCOMPARE(t->findChild<QLabel *>(u"LBLMDOCUMENTO"_s)->text(), u"DOCUMENTO FISCAL - PROPRIO"_s);
        QCOMPARE(t->findChild<QLabel *>(u"LBLMORDENAR"_s)->text(), u"Ordenar Por"_s);
        t->TABGERAL->setCurrentIndex(0);
        teste::retratar(*t, u"ctrlepf_filtros"_s);
        t->close();
    }

    // A failure in a number box's check is recorded under the box's own handler.
    void etiquetasDasSaidas_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        // The number typed does not matter here, since the table is gone when it is looked up. The
        // tag and the handler's name are what tell the three boxes apart in the error record.
        QTest::newRow("control") << u"TXTNR_CTRLEPF"_s << u"os_ctrlepf"_s << u"Y-0701-00043"_s
                                 << u"TXTNR_CTRLEPF_LostFocus"_s;
        QTest::newRow("RMT") << u"TXTNR_RMT"_s << u"os_ctrlepf_rmt"_s << u"Y-0701-00049"_s << u"TXTNR_RMT_LostFocus"_s;
        QTest::newRow("RMX") << u"TXTRMX"_s << u"DEREC_RMX"_s << u"Y-0701-00051"_s << u"TXTRMX_LostFocus"_s;
    }

    void etiquetasDasSaidas()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, tabela);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        auto *t = pesquisada();
        // Emptied after the screen is set up, so that the single record expected below can only be
        // the failure forced by this test.
        teste::limparRegistroErros();
        // The table is taken away only after the search that opens the screen, which may need it,
        // and comes back right after the box is left. The checks follow later, so a failed one
        // does not leave the database without the table.
        executar(u"RENAME TABLE "_s + tabela + u" TO tst_sem_tabela"_s);
        digitarESair(t->findChild<QLineEdit *>(caixa), u"5"_s, t->CMBORDENAR);
        executar(u"RENAME TABLE tst_sem_tabela TO "_s + tabela);
        // A database failure in the check ends the program instead of showing a refusal, so the
        // flag is expected along with the one error record.
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r.primeira().texto(u"ERRO"), nome);
        delete t;
    }

    // A rate stored as null shows as "0" and taxes nothing; the others as stored.
    void aliquotaNulaMostraZero()
    {
        // Only two of the rates are made null; the other two act as a control. Nothing here puts
        // them back: the tests further down that expect 46,50 of federal withholding rely on
        // init() building the data again.
        executarConfarv(u"UPDATE confarv_fiscal_rn_tributos SET pPIS = NULL, pISS = NULL WHERE cTF = 7"_s);
        auto *t = abrir();
        pesquisar(t);
        teste::clicarLinha(t->GRIDDADOS, 2);
        teste::clicarLinha(t->GRIDDADOS, 3);
        t->BtFaturar->click();
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        // The null rate is shown as a bare "0", while a stored one has its decimals, as in 3,0000
        // below. The difference in form lets the reader see that no rate was stored.
        QCOMPARE(t->LBLpPis->text(), u"0"_s);
        QCOMPARE(t->LBLpISS->text(), u"0"_s);
        QCOMPARE(t->LBLpCofins->text(), u"3,0000"_s);
        QCOMPARE(t->LBLpCSLL->text(), u"1,00"_s);
        // The amounts keep two decimals even for the null rates, and 3 % of 1.000,00 is still
        // 30,00, so a missing rate does not stop the other taxes from being computed.
        QCOMPARE(t->LBLvTotPIS->text(), u"0,00"_s);
        QCOMPARE(t->LBLvTotIss->text(), u"0,00"_s);
        QCOMPARE(t->LBLvTotCofins->text(), u"30,00"_s);
        t->close();
    }

    // A company without its fiscal configuration cannot be billed.
    void semConfiguracaoFiscal()
    {
        executarConfarv(u"DELETE FROM CONFARV_FISCAL"_s);
        auto *t = abrir();
        pesquisar(t);
        teste::clicarLinha(t->GRIDDADOS, 1);
        servicos().mensagens.limpar();
        t->BtFaturar->click();
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{u"CONFIGURAÇÃO FISCAL DA EMPRESA NÃO LOCALIZADA - NÃO E POSSIVEL CALCULAR OS IMPOSTOS"_s});
        // The refusal comes before the view changes: the screen stays in the search mode with its
        // ticks, and the billing view is not entered half filled.
        QCOMPARE(t->LBLPROCESSO, u"PESQUISAR"_s);
        t->close();
    }

    // The service invoice's page carries the building-work frame, the values page
    // the other withholdings, and the payable its summary, which follows the
    // payable's value; the exchange factor has no caption of its own.
    void construcaoCivilEResumo()
    {
        auto *t = faturar();
        QCOMPARE(t->FRACONSTRUCAO_CIVIL->title(), u"CONSTRUÇÃO CIVIL"_s);
        for (QComboBox *c : {t->CMBOBRA_CADE, t->CMBARTE, t->CMBOBRA}) {
            QCOMPARE(c->count(), 0);
            // The three lists are empty and locked, so the frame is there to be seen and nothing
            // can be chosen in it.
            QVERIFY(!c->isEnabled());
        }
        QStringList legendas;
        // The captions are collected by text, as many of these labels are checked for their
        // wording alone. The last check of the group uses the same list the other way round, to
        // show that a caption is absent.
        for (const QLabel *l : t->findChildren<QLabel *>())
            legendas << l->text();
        for (const QString &c : {u"Lista de Obras Cadastradas"_s, u"Código A.R.T:"_s, u"Código Obra:"_s,
                                 u"OUTRAS RETENÇOES"_s, u"VL.ORIGINAL (vOrig)"_s, u"Desconto (vDesc)"_s,
                                 u"VL. LIQUIDO (vLiq)"_s, u"VL.TROCO (vTroco)"_s, u"VL.PAGO (vPag)"_s})
            QVERIFY2(legendas.contains(c), qPrintable(c));
        QVERIFY(!legendas.contains(u"CFMO"_s));
        QCOMPARE(t->LBLCFMO->text(), u"1,00"_s);
        t->TABGERAL->setCurrentIndex(5);
        t->TABNOTASERV->setCurrentIndex(0);
        QVERIFY(t->FRACONSTRUCAO_CIVIL->isVisible());
        teste::retratar(*t, u"ctrlepf_nfse"_s);
        t->TABNOTASERV->setCurrentIndex(2);
        teste::retratar(*t, u"ctrlepf_valores"_s);

        // Read twice through the same function, before and after the withholding choice, so the
        // two comparisons cover the same five fields in the same order: original, discount, net,
        // change and paid.
        const auto resumo = [t] {
            return QStringList{t->LBLvOrig->text(), t->LBLvDesc->text(), t->LBLvLiq->text(), t->LBLvTroco->text(),
                               t->LBLvPag->text()};
        };
        QCOMPARE(resumo(), (QStringList{u"1.000,00"_s, u"0,00"_s, u"1.000,00"_s, u"0,00"_s, u"1.000,00"_s}));
        teste::escolher(t->CMBRETER_FONTE, u"RETER IMPOSTO NA FONTE"_s);
        // Original, net and paid all go from 1.000,00 to 953,50 with the payable, while discount
        // and change stay at 0,00.
        QCOMPARE(resumo(), (QStringList{u"953,50"_s, u"0,00"_s, u"953,50"_s, u"0,00"_s, u"953,50"_s}));
        t->TABGERAL->setCurrentIndex(3);
        t->TABFIN_DESPESA->setCurrentIndex(1);
        teste::retratar(*t, u"ctrlepf_despesa"_s);
        t->close();
    }

    // The value after federal withholding is kept out of sight, set by the
    // withholding choice only: empty on entry, kept by the ISS options.
    void valorAposRetencao_data()
    {
        QTest::addColumn<QStringList>("passos");
        QTest::addColumn<QString>("aposRetencao");
        QTest::addColumn<QString>("federal");
        // The label is still empty on entry, while the federal amount already reads 0,00; an empty
        // text here means that no choice was made yet.
        QTest::newRow("entrada") << QStringList() << QString() << u"0,00"_s;
        QTest::newRow("reter") << QStringList{u"RETER"_s} << u"953,50"_s << u"46,50"_s;
        // The two rows with both steps differ only in their order and expect the same result,
        // 1.000,00 - 46,50 = 953,50. The ISS of 50,00 must not enter this value, whichever choice
        // comes first.
        QTest::newRow("reter e ISS") << QStringList{u"RETER"_s, u"ISS"_s} << u"953,50"_s << u"46,50"_s;
        QTest::newRow("ISS e reter") << QStringList{u"ISS"_s, u"RETER"_s} << u"953,50"_s << u"46,50"_s;
        // Taking the withholding back gives the full value, not an empty label: once a choice was
        // made, the label keeps a number.
        QTest::newRow("reter e nao pagar") << QStringList{u"RETER"_s, u"NAO"_s} << u"1.000,00"_s << u"0,00"_s;
    }
    void valorAposRetencao()
    {
        QFETCH(QStringList, passos);
        QFETCH(QString, aposRetencao);
        QFETCH(QString, federal);
        auto *t = faturar();
        for (const QString &p : passos) {
            // Any word other than ISS and RETER is taken as the choice not to withhold, so a
            // misspelt step in the table would run as "NAO" without notice.
            if (p == u"ISS")
                t->OPTISS_SIM->click();
            else
                teste::escolher(t->CMBRETER_FONTE,
                                p == u"RETER" ? u"RETER IMPOSTO NA FONTE"_s : u"NÃO PAGAR IMPOSTO A PARTE"_s);
        }
        QCOMPARE(t->LBLvISS_LIQUIDO->text(), aposRetencao);
        QVERIFY(t->LBLvISS_LIQUIDO->isHidden());
        QCOMPARE(t->LBLvRETENCAOFEDERAL->text(), federal);
        QCOMPARE(t->LBLvTotRet->text(), federal);
        t->close();
    }

    // Choosing not to withhold after withholding computes everything again: no
    // withheld amount is left on screen and the payable is the whole service.
    void naoPagarAParteRecalcula()
    {
        auto *t = faturar();
        t->OPTISS_SIM->click();
        teste::escolher(t->CMBRETER_FONTE, u"RETER IMPOSTO NA FONTE"_s);
        // Makes sure there is a withheld amount to clear, 0,65 % of 1.000,00, before the choice is
        // reversed. Otherwise the zeros below would prove nothing.
        QCOMPARE(t->LBLvTotRetPis->text(), u"6,50"_s);
        teste::escolher(t->CMBRETER_FONTE, u"NÃO PAGAR IMPOSTO A PARTE"_s);
        const QStringList retidos{t->LBLvTotRetPis->text(), t->LBLvTotRetCofins->text(), t->LBLvTotRetCSLL->text(),
                                  t->LBLvRETENCAOFEDERAL->text(), t->LBLvTotRet->text()};
        QCOMPARE(retidos, (QStringList{u"0,00"_s, u"0,00"_s, u"0,00"_s, u"0,00"_s, u"0,00"_s}));
        // The ISS choice is separate and stays in force: 50,00 remains withheld, so the invoice
        // total is 1.000,00 - 50,00 = 950,00, while the payable, which ISS does not lower, returns
        // to 1.000,00.
        QCOMPARE(t->LBLvTotISSRet->text(), u"50,00"_s);
        QCOMPARE(t->LBLvTotNFServ->text(), u"950,00"_s);
        QCOMPARE(t->LBLvDESPESA->text(), u"1.000,00"_s);
        QCOMPARE(t->LBLvPag->text(), u"1.000,00"_s);
        t->close();
    }

    // The account operations show the bank-account choice, "BANCARIA" fixed and
    // the open bank accounts only; an account chosen shows its name with check
    // digit, agency and bank in place of the choice. Other operations show none.
    void contaDaOperacao_data()
    {
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<bool>("conta");
        QTest::addColumn<QString>("escolhida");
        QTest::addColumn<QStringList>("mostrada"); // name-digit, agency, bank
        // The tag of each row is the operation's code. The four account operations are split
        // between the two accounts, so both the complete one and the one without digit and bank
        // are shown.
        QTest::newRow("10") << u"CREDITO C.CORRENTE"_s << true << u"CONTA REPARO"_s
                            << QStringList{u"CONTA REPARO-5"_s, u"0123"_s, u"BANCO DO BRASIL"_s};
        // The name and the digit are joined by a dash that stays when the digit is null, hence the
        // trailing dash. The agency and the bank are empty and not left over from another account.
        QTest::newRow("11") << u"DEBITO AUTOMATICO"_s << true << u"CONTA SEM BANCO"_s
                            << QStringList{u"CONTA SEM BANCO-"_s, QString(), QString()};
        QTest::newRow("12") << u"DEBITO C.CORRENTE"_s << true << u"CONTA REPARO"_s
                            << QStringList{u"CONTA REPARO-5"_s, u"0123"_s, u"BANCO DO BRASIL"_s};
        QTest::newRow("15") << u"ESPECIAL"_s << true << u"CONTA SEM BANCO"_s
                            << QStringList{u"CONTA SEM BANCO-"_s, QString(), QString()};
        QTest::newRow("3 no account") << u"BOLETO BANCARIO"_s << false << QString() << QStringList();
    }

    void contaDaOperacao()
    {
        QFETCH(QString, operacao);
        QFETCH(bool, conta);
        QFETCH(QString, escolhida);
        QFETCH(QStringList, mostrada);
        auto *t = faturar();
        t->TABGERAL->setCurrentIndex(3);
        t->TABFIN_DESPESA->setCurrentIndex(1);
        QVERIFY(!t->FRACONTA_MOVIMENTO->isVisible());
        // The payment type is chosen first because it is what fills or opens the list of
        // operations; the operation then decides whether an account is needed.
        teste::escolher(t->CMBTIPO_OPFI, u"A VISTA"_s);
        teste::escolher(t->CMBOPERACAO_FINANCEIRA, operacao);
        QCOMPARE(t->FRACONTA_MOVIMENTO->isVisible(), conta);
        QVERIFY(!t->FRACONTA_MOVIMENTO_CORRENTE->isVisible());
        QVERIFY(!t->FRAOPFI_BOLETO->isVisible());
        // An operation without an account has nothing more to check, so the window is closed here
        // before the early return, as at the end of the other path.
        if (!conta) {
            t->close();
            return;
        }
        QCOMPARE(t->CMBTIPO_CONTA->currentText(), u"BANCARIA"_s);
        QVERIFY(!t->CMBTIPO_CONTA->isEnabled());
        // Four accounts were set up and two are listed: the closed one and the one of another type
        // are left out, while the one without a bank stays.
        QCOMPARE(itens(t->CMBCTACORRENTE), (QStringList{u"CONTA REPARO"_s, u"CONTA SEM BANCO"_s}));
        teste::escolher(t->CMBCTACORRENTE, escolhida);
        QCOMPARE(t->LBLcCTA, escolhida == u"CONTA REPARO" ? u"7601"_s : u"7602"_s);
        QCOMPARE((QStringList{t->LBLNOMECTA_CORRENTE->text(), t->LBLAGENCIA->text(), t->LBLFANTASIABCO->text()}),
                 mostrada);
        // Once an account is picked, the frame with the choice gives way to the frame that shows
        // the account, so the two are not seen together.
        QVERIFY(!t->FRACONTA_MOVIMENTO->isVisible());
        QVERIFY(t->FRACONTA_MOVIMENTO_CORRENTE->isVisible());
        QCOMPARE(servicos().mensagens.textos(), QStringList{});
        teste::retratar(*t, u"ctrlepf_conta_"_s + QString::fromLatin1(QTest::currentDataTag()));

        // The account is shown only: the payable is posted as without it.
        t->MSKDT_VCTO->setText(u"15/05/2024"_s);
        t->BtConcluir->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{});
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(teste::valor(u"SELECT CONCAT_WS('|', vDESPESA, OPFI) FROM FIN_DESPESA WHERE NR_DESPESA = ?"_s,
                              {t->LBLNR_DESPESA->text()}),
                 u"1000.00|"_s + teste::valor(u"SELECT OPFI FROM FINZTR_OPFI WHERE OPERACAO_FINANCEIRA = ?"_s,
                                               {operacao}));
        t->close();
    }

    // The account name picked shows its live account: a deleted namesake of an
    // earlier code is not shown, nor the account shown before it.
    void contaVivaDoNome()
    {
        // A namesake with a lower code and status 'X'. A lookup by name alone could well meet it
        // first, and its digit 9 against 5 would give it away.
        executar(u"INSERT INTO FIN_CONTA (cCTA, NOME_CONTA, DV_CTA, IDtCTA, SPS, SIT_REG) VALUES "
                 "(7600, 'CONTA REPARO', '9', 1, 785, 'X')"_s);
        const auto semHomonimo = qScopeGuard([] { executar(u"DELETE FROM FIN_CONTA WHERE cCTA = 7600"_s); });
        auto *t = faturar();
        t->TABGERAL->setCurrentIndex(3);
        t->TABFIN_DESPESA->setCurrentIndex(1);
        teste::escolher(t->CMBTIPO_OPFI, u"A VISTA"_s);
        teste::escolher(t->CMBOPERACAO_FINANCEIRA, u"DEBITO C.CORRENTE"_s);
        // The account without a bank is shown first, so the agency and the bank expected below
        // must be written anew and cannot be what was there before.
        teste::escolher(t->CMBCTACORRENTE, u"CONTA SEM BANCO"_s);
        QCOMPARE(t->LBLNOMECTA_CORRENTE->text(), u"CONTA SEM BANCO-"_s);
        // After a pick the list is out of sight; choosing the operation again brings the choice
        // back, so a second account can be picked.
        teste::escolher(t->CMBOPERACAO_FINANCEIRA, u"DEBITO C.CORRENTE"_s);
        teste::escolher(t->CMBCTACORRENTE, u"CONTA REPARO"_s);
        QCOMPARE(t->LBLcCTA, u"7601"_s);
        QCOMPARE((QStringList{t->LBLNOMECTA_CORRENTE->text(), t->LBLAGENCIA->text(), t->LBLFANTASIABCO->text()}),
                 (QStringList{u"CONTA REPARO-5"_s, u"0123"_s, u"BANCO DO BRASIL"_s}));
        t->close();
    }

    // Entering the billing view again: the supplier's preset form sets its due
    // date from the invoice date (or asks for that date first), and on an
    // account operation the account kept from the last choice shows again.
    void pagamentoAoEntrar()
    {
        // Whatever preset the supplier has is removed, so the first entry into the billing view
        // starts without one and the choices below are the test's own.
        executar(u"DELETE FROM sis_rs_fornecedor_fin_servico WHERE CRS = ?"_s, {kReparadora});
        auto *t = faturar();
        teste::escolher(t->CMBTIPO_OPFI, u"A VISTA"_s);
        teste::escolher(t->CMBOPERACAO_FINANCEIRA, u"DEBITO C.CORRENTE"_s);
        teste::escolher(t->CMBCTACORRENTE, u"CONTA REPARO"_s);
        // Cancels, searches and bills again in the same window. That is the point of the test: the
        // account and the invoice date of the first round are still in the screen, and the preset
        // is read anew from the database at each entry.
        const auto faturarDeNovo = [t] {
            t->botao(ui::Tela::Botao::BtCancelar)->click();
            pesquisar(t);
            teste::clicarLinha(t->GRIDDADOS, 2);
            servicos().mensagens.limpar();
            t->BtFaturar->click();
            t->TABGERAL->setCurrentIndex(3);
            t->TABFIN_DESPESA->setCurrentIndex(1);
        };

        // Preset with operation 12, the one picked by hand above. The supplier's row names no
        // account, so the account shown afterwards can only be the one kept from the first round.
        executar(u"INSERT INTO sis_rs_fornecedor_fin_servico (CRS, OPFI, fOPFI, TPAR, SIT_REG) VALUES (?, 12, 20, 1, "
                 "'E')"_s,
                 {kReparadora});
        faturarDeNovo();
        QCOMPARE(t->LBLOPFI, u"12"_s);
        QVERIFY(t->FRACONTA_MOVIMENTO_CORRENTE->isVisible());
        QVERIFY(!t->FRACONTA_MOVIMENTO->isVisible());
        QCOMPARE(t->LBLNOMECTA_CORRENTE->text(), u"CONTA REPARO-5"_s);

        // The preset now has form 4 and an operation without an account. The account frame must
        // go, and the due date is counted from the invoice date typed in faturar(), which the
        // cancel did not empty: 15/05/2024 plus 30 days is 14/06/2024.
        executar(u"UPDATE sis_rs_fornecedor_fin_servico SET OPFI = 3, fOPFI = 4 WHERE CRS = ?"_s, {kReparadora});
        faturarDeNovo();
        QCOMPARE(servicos().mensagens.textos(), QStringList{});
        QVERIFY(!t->FRACONTA_MOVIMENTO_CORRENTE->isVisible());
        QVERIFY(t->FRAOPFI_VENCTO->isVisible());
        QCOMPARE(t->MSKDT_VCTO->texto(), u"14/06/2024"_s);

        // With the invoice date gone, the same preset has nothing to count from. The screen asks
        // for the date and keeps the due date out of sight instead of counting from another day.
        t->MSKDT_DF->clear();
        faturarDeNovo();
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{u"INFORME A DATA DE EMISSÃO DA NOTA ,ANTES DE INFORMAR O PRAZO DE PAGAMENTO,POIS O MESMO E "
                             "CALCULADO SOBRE A DATA DE EMISSÃO DA NFSe"_s});
        QVERIFY(!t->FRAOPFI_VENCTO->isVisible());
        t->close();
        executar(u"DELETE FROM sis_rs_fornecedor_fin_servico WHERE CRS = ?"_s, {kReparadora});
    }

    // Instalments: the count asks for the operation first, the operations offered
    // are the payment types marked for instalments, and the one due date of every
    // instalment is typed and required.
    void parcelado()
    {
        auto *t = faturar();
        t->TABGERAL->setCurrentIndex(3);
        t->TABFIN_DESPESA->setCurrentIndex(1);
        teste::escolher(t->CMBTIPO_OPFI, u"PARCELADO"_s);
        // Picking the type already sets the count to 2, and that brings up this message by itself,
        // since no operation was chosen yet. The list shows 2 PARCELA, but no count is kept in
        // LBLTpar until the operation is given.
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{u"POR FAVOR INFORME A OPERAÇÃO FINANCEIRA PRIMEIRO PARA DEPOIS INFORMAR A QTDE DE "
                             "PARCELAS"_s});
        QCOMPARE(t->CMBPARCELA->currentText(), u"2 PARCELA"_s);
        QCOMPARE(t->LBLTpar, QString());
        QVERIFY(t->FRAOPFI_PARCELA->isVisible());
        QVERIFY(t->FRAOPFI_VENCTO->isVisible());
        QVERIFY(t->MSKDT_VCTO->vazia());
        // The third type marked for instalments, PROMISSORIA RETIRADA, is missing from the list
        // because it was withdrawn.
        QCOMPARE(itens(t->CMBOPERACAO_FINANCEIRA), (QStringList{u"BOLETO BANCARIO"_s, u"CHEQUE PRE-DATADO"_s}));
        servicos().mensagens.limpar();
        teste::escolher(t->CMBOPERACAO_FINANCEIRA, u"BOLETO BANCARIO"_s);
        // The list is filled from the payment types, where this name has code 7601, yet the code
        // kept is 3, the one of the financial operation of the same name. The payable stores that
        // code.
        QCOMPARE(t->LBLOPFI, u"3"_s);
        QCOMPARE(t->LBLTpar, u"2"_s);
        QCOMPARE(itens(t->CMBPRAZO_OPFI), (QStringList{u"28/56 DIAS"_s, u"30/60 DIAS"_s}));
        teste::escolher(t->CMBPRAZO_OPFI, u"30/60 DIAS"_s);
        t->BtConcluir->click();
        // The term 30/60 DIAS does not give a due date: with a term chosen and the date empty the
        // posting is still refused, so the date has to be typed.
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"FAVOR INFORMAR A DATA DO VENCIMENTO !"_s});
        QCOMPARE(t->LBLPROCESSO, u"FATURAR"_s);
        servicos().mensagens.limpar();
        t->MSKDT_VCTO->setText(u"20/06/2024"_s);
        t->BtConcluir->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{});
        QCOMPARE(teste::valor(u"SELECT GROUP_CONCAT(CONCAT_WS(' ', NR_PAR, vDUPLICATA, DT_VCTO) ORDER BY NR_PAR) "
                              "FROM FIN_DESPESA_DUPLICATA WHERE NR_DESPESA = ?"_s,
                              {t->LBLNR_DESPESA->text()}),
                 u"001/002 500.00 2024-06-20,002/002 500.00 2024-06-20"_s);
        QCOMPARE(teste::valor(u"SELECT CONCAT_WS('|', TPAR, pOPFI, OPFI) FROM FIN_DESPESA WHERE NR_DESPESA = ?"_s,
                              {t->LBLNR_DESPESA->text()}),
                 u"2|7601|3"_s);
        t->close();
    }

    // Another count refills the terms, which then show none: the term chosen for the
    // last count goes with them and is not stored under a count it does not have.
    void prazoEsquecidoComAContagem_data()
    {
        QTest::addColumn<QString>("prazo");
        QTest::addColumn<QString>("gravado");
        // The dash stands for a null term. IFNULL is needed because CONCAT_WS drops nulls, and the
        // text would otherwise read 3|3 and not tell which column is missing.
        QTest::newRow("no term chosen again") << QString() << u"3|-|3"_s;
        QTest::newRow("a term of the new count") << u"30/60/90 DIAS"_s << u"3|7603|3"_s;
    }
    void prazoEsquecidoComAContagem()
    {
        QFETCH(QString, prazo);
        QFETCH(QString, gravado);
        auto *t = faturar();
        t->TABGERAL->setCurrentIndex(3);
        t->TABFIN_DESPESA->setCurrentIndex(1);
        teste::escolher(t->CMBTIPO_OPFI, u"PARCELADO"_s);
        servicos().mensagens.limpar();
        teste::escolher(t->CMBOPERACAO_FINANCEIRA, u"BOLETO BANCARIO"_s);
        teste::escolher(t->CMBPRAZO_OPFI, u"30/60 DIAS"_s);
        // The term of two instalments must be in place before the count changes; otherwise finding
        // it empty afterwards would prove nothing.
        QCOMPARE(t->LBLpOpfi, u"7601"_s);
        teste::escolher(t->CMBPARCELA, u"3 PARCELA"_s);
        QCOMPARE(itens(t->CMBPRAZO_OPFI), QStringList{u"30/60/90 DIAS"_s});
        QCOMPARE(t->CMBPRAZO_OPFI->currentText(), QString());
        // Both the text and the code behind it must be gone. If only the list were emptied, the
        // payable would be stored with three instalments under term 7601, which has two.
        QCOMPARE(t->LBLpOpfi, QString());
        if (!prazo.isEmpty())
            teste::escolher(t->CMBPRAZO_OPFI, prazo);
        t->MSKDT_VCTO->setText(u"20/06/2024"_s);
        t->BtConcluir->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{});
        QCOMPARE(teste::valor(u"SELECT CONCAT_WS('|', TPAR, IFNULL(pOPFI, '-'), OPFI) FROM FIN_DESPESA "
                              "WHERE NR_DESPESA = ?"_s,
                              {t->LBLNR_DESPESA->text()}),
                 gravado);
        t->close();
    }

    // A type outside the fixed codes offers the types marked for it, by name.
    void outroTipo()
    {
        auto *t = faturar();
        teste::escolher(t->CMBTIPO_OPFI, u"BONIFICACAO"_s);
        // BONIFICACAO has code 11 and no rule of its own, so the list offers the P_DF rows, of
        // which montarPagamentos() put in one. The form is fixed to the type's own name and the
        // due date starts at the session's day.
        QCOMPARE(itens(t->CMBOPERACAO_FINANCEIRA), QStringList{u"DIA FIXO"_s});
        QCOMPARE(t->CMBFORMA_OPFI->currentText(), u"BONIFICACAO"_s);
        QVERIFY(!t->CMBFORMA_OPFI->isEnabled());
        QCOMPARE(t->MSKDT_VCTO->texto(), u"20/05/2024"_s);
        t->close();
    }

    // The fixed types count their due date from the session date (20/05/2024), in
    // calendar days; those that name their operation leave it fixed and without code.
    void vencimentoPeloTipo_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("vencimento");
        QTest::addColumn<bool>("vencimentoAberto");
        QTest::addColumn<bool>("operacaoFixa");
        QTest::newRow("2 on the day") << u"A VISTA"_s << u"20/05/2024"_s << false << false;
        // Counted from the session date: 20/05/2024 plus 30 days is 19/06/2024. The invoice date
        // is 15/05/2024 and would give 14/06/2024, as it does for the "30 DIAS" form, so this row
        // also shows which of the two dates is the base.
        QTest::newRow("4 thirty days") << u"A 30 DIAS"_s << u"19/06/2024"_s << false << true;
        QTest::newRow("8 seven days") << u"A 7 DIAS"_s << u"27/05/2024"_s << false << true;
        QTest::newRow("16 on the day, fixed") << u"DESCONTO PROMOCIONAL"_s << u"20/05/2024"_s << false << false;
        // Same date as the rows due on the day, but here the box stays open for another one,
        // because the type has no fixed rule for its due date.
        QTest::newRow("another type, open") << u"BONIFICACAO"_s << u"20/05/2024"_s << true << false;
    }
    void vencimentoPeloTipo()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, vencimento);
        QFETCH(bool, vencimentoAberto);
        QFETCH(bool, operacaoFixa);
        // The two types must exist before the billing view is opened, so that the list offers
        // them, and the guard removes them again for the tests that expect the usual types.
        executar(u"INSERT INTO FINZTR_OPFI_TIPO (tOPFI, TIPO_OPFI, SELR, SELD, PGBol, OPSEL, SPS, SIT_REG) VALUES "
                 "(4, 'A 30 DIAS', 'S', 'S', 'N', 'SELR', 760, 'E'), (8, 'A 7 DIAS', 'S', 'S', 'N', 'SELR', 760, 'E')"_s);
        const auto semTipos = qScopeGuard([] { executar(u"DELETE FROM FINZTR_OPFI_TIPO WHERE tOPFI IN (4, 8)"_s); });
        auto *t = faturar();
        t->TABGERAL->setCurrentIndex(3);
        t->TABFIN_DESPESA->setCurrentIndex(1);
        teste::escolher(t->CMBTIPO_OPFI, tipo);
        QCOMPARE(t->MSKDT_VCTO->texto(), vencimento);
        // A box inside a disabled frame cannot be used either, so both the box and its frame have
        // to be enabled for the date to count as open.
        QCOMPARE(t->MSKDT_VCTO->isEnabled() && t->FRAOPFI_VENCTO->isEnabled(), vencimentoAberto);
        QCOMPARE(t->CMBFORMA_OPFI->currentText(), tipo);
        // These types are their own payment form: the form's code equals the type's code, and its
        // text equals the type's name.
        QCOMPARE(t->LBLfOpfi, t->LBLtOpfi);
        QCOMPARE(t->CMBOPERACAO_FINANCEIRA->isEnabled(), !operacaoFixa);
        if (operacaoFixa) {
            QCOMPARE(t->CMBOPERACAO_FINANCEIRA->currentText(), tipo);
            // The operation's name is shown but no code stands behind it, which is what sets these
            // types apart from those where the user picks the operation.
            QCOMPARE(t->LBLOPFI, QString());
        }
        QCOMPARE(t->LBLTpar, u"1"_s);
        QVERIFY(!t->FRAOPFI_PARCELA->isVisible());
        t->close();
    }

    // The colour switches start green; "C. View" only turns; with "Grid Sel" on a
    // tick takes the selection colours and an untick the plain ones, with it off
    // a tick whitens the grid and leaves the cells' colours.
    void interruptores()
    {
        auto *t = abrir();
        QCOMPARE(corDe(t->LBLGRIDSEL), kVerde);
        QCOMPARE(corDe(t->LBLCOLORVIEW), kVerde);
        QTest::mouseClick(t->LBLCOLORVIEW, Qt::LeftButton);
        QCOMPARE(corDe(t->LBLCOLORVIEW), kVermelho);
        QTest::mouseClick(t->LBLCOLORVIEW, Qt::LeftButton);
        QCOMPARE(corDe(t->LBLCOLORVIEW), kVerde);
        QCOMPARE(corDe(t->LBLGRIDSEL), kVerde);

        pesquisar(t);
        // The palette is copied before any click, because a tick with the switch off changes the
        // grid's own base colour further down and the expected colours must be the first ones.
        const QPalette p = t->GRIDDADOS->palette();
        // Column 5 stands for the whole row here; both functions read the colour kept in the cell,
        // not the one drawn on screen.
        const auto fundo = [t](int linha) { return t->GRIDDADOS->corFundo(linha, 5); };
        const auto texto = [t](int linha) { return t->GRIDDADOS->corTexto(linha, 5); };
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(fundo(1), p.color(QPalette::Highlight));
        QCOMPARE(texto(1), p.color(QPalette::Base));
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(fundo(1), p.color(QPalette::Light));
        QCOMPARE(texto(1), QColor(Qt::black));
        // Leaves row 2 ticked and coloured while the switch is still on, for the check that
        // turning it off does not touch the cells already coloured.
        teste::clicarLinha(t->GRIDDADOS, 2);

        QTest::mouseClick(t->LBLGRIDSEL, Qt::LeftButton);
        QCOMPARE(corDe(t->LBLGRIDSEL), kVermelho);
        teste::clicarLinha(t->GRIDDADOS, 3);
        // A colour that is not valid means the cell was given none, so it shows the grid's base
        // colour, which this same click turned white.
        QVERIFY(!fundo(3).isValid());
        QCOMPARE(t->GRIDDADOS->palette().color(QPalette::Base), QColor(Qt::white));
        teste::retratar(*t, u"ctrlepf_resultado"_s);
        QCOMPARE(fundo(2), p.color(QPalette::Highlight));
        teste::clicarLinha(t->GRIDDADOS, 2);
        // With the switch off, taking the tick away leaves the selection colour on row 2. The
        // colour no longer tells what is selected; the sum does, and it drops to the 400,00 of row
        // 3.
        QCOMPARE(fundo(2), p.color(QPalette::Highlight));
        QCOMPARE(t->LBLvSELECIONADO->text(), u"400,00"_s);

        // Back at the start both are on again.
        t->botao(ui::Tela::Botao::BtCancelar)->click();
        QCOMPARE(corDe(t->LBLGRIDSEL), kVerde);
        t->close();
    }

    // The posting's checks in their order: each one's message, its title and icon,
    // and where the focus goes; a missing date puts its box first in the Tab order
    // and leaves the focus where it was.
    void checagensDaConclusao_data()
    {
        QTest::addColumn<QString>("falta");    // the control left empty
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("atencao");     // "ATENÇAO" with the information icon; else the plain box
        QTest::addColumn<QString>("foco");     // the control given the focus; empty: it stays on the button
        QTest::addColumn<QString>("primeiro"); // the control first in the Tab order; empty: any
        // The rows follow the order of the checks. In each one everything is filled but one
        // control, so a single message must come; a check that passed by mistake would bring none
        // or another one's.
        QTest::newRow("number") << u"TXTNR_DF"_s << u"FAVOR INFORMAR O NUMERO DA NOTA FISCAL DE SERVIÇO !"_s << true
                                << u"TXTNR_DF"_s << QString();
        // For the two dates the focus column is empty and the Tab column is filled: the screen
        // changes the Tab order instead of moving the focus.
        QTest::newRow("date") << u"MSKDT_DF"_s << u"FAVOR INFORMAR A DATA DA EMISSÃO DA NOTA DE SERVIÇO !"_s << true
                              << QString() << u"MSKDT_DF"_s;
        QTest::newRow("nature") << u"CMBNATUREZANFSE"_s << u"POR FAVOR INFORME A NATUREZA DA OPERAÇÃO DE SERVIÇO"_s
                                << false << u"CMBNATUREZANFSE"_s << QString();
        QTest::newRow("RPS type") << u"CMBTIPO_RPS"_s << u"POR FAVOR INFORME O TIPO DE RPS"_s << false
                                  << u"CMBTIPO_RPS"_s << QString();
        QTest::newRow("description") << u"TXTDESCRICAO_SERVICO"_s << u"POR FAVOR INFORME A DESCRIÇÃO DO SERVIÇO"_s
                                     << false << u"TXTDESCRICAO_SERVICO"_s << QString();
        QTest::newRow("payment type") << u"CMBTIPO_OPFI"_s << u"FAVOR INFORMAR O TIPO DE PAGAMENTO !"_s << true
                                      << u"CMBTIPO_OPFI"_s << QString();
        QTest::newRow("payment form") << u"CMBFORMA_OPFI"_s << u"FAVOR INFORMAR A FORMA DE PAGAMENTO !"_s << true
                                      << u"CMBFORMA_OPFI"_s << QString();
        QTest::newRow("operation") << u"CMBOPERACAO_FINANCEIRA"_s << u"FAVOR INFORMAR O PAGAMENTO !"_s << true
                                   << u"CMBOPERACAO_FINANCEIRA"_s << QString();
        QTest::newRow("due date") << u"MSKDT_VCTO"_s << u"FAVOR INFORMAR A DATA DO VENCIMENTO !"_s << true << QString()
                                  << u"MSKDT_VCTO"_s;
        QTest::newRow("withholding") << u"CMBRETER_FONTE"_s
                                     << u"FAVOR INFORMAR SE HAVERA OU NÃO RETENÇÃO DE IMPOSTOS !"_s << true
                                     << u"CMBRETER_FONTE"_s << QString();
    }

    void checagensDaConclusao()
    {
        QFETCH(QString, falta);
        QFETCH(QString, mensagem);
        QFETCH(bool, atencao);
        QFETCH(QString, foco);
        QFETCH(QString, primeiro);
        auto *t = faturar(true);
        t->TABGERAL->setCurrentIndex(3);
        t->TABFIN_DESPESA->setCurrentIndex(1);
        // The whole payment is filled in first, and just one control is emptied afterwards. The
        // order matters because these choices fill further fields, the due date among them, and
        // would undo the emptying.
        teste::escolher(t->CMBTIPO_OPFI, u"A PRAZO"_s);
        teste::escolher(t->CMBFORMA_OPFI, u"30 DIAS"_s);
        teste::escolher(t->CMBOPERACAO_FINANCEIRA, u"BOLETO BANCARIO"_s);
        QWidget *vazio = t->findChild<QWidget *>(falta);
        QVERIFY(vazio);
        esvaziar(vazio);
        // Emptying a list or a date may itself bring a message, so the log is cleared after it and
        // before the posting.
        servicos().mensagens.limpar();
        // click() does not move the focus in Qt. The button gets it explicitly, so that the rows
        // where the focus must stay have a known place to compare with.
        t->BtConcluir->setFocus();
        t->BtConcluir->click();
        QCOMPARE(t->LBLPROCESSO, u"FATURAR"_s);
        const auto &vistas = servicos().mensagens.vistas();
        QCOMPARE(vistas.size(), size_t(1));
        QCOMPARE(vistas[0].texto, mensagem);
        QCOMPARE(vistas[0].titulo, atencao ? u"ATENÇAO"_s : ui::tituloPadrao());
        QCOMPARE(vistas[0].icone, atencao ? ui::Mensagens::Icone::Informacao : ui::Mensagens::Icone::Nenhum);
        QCOMPARE(vistas[0].botoes, ui::Mensagens::Botoes::Ok);
        QWidget *esperado = foco.isEmpty() ? static_cast<QWidget *>(t->BtConcluir) : t->findChild<QWidget *>(foco);
        QCOMPARE(QApplication::focusWidget(), esperado);
        if (!primeiro.isEmpty())
            QCOMPARE(primeiroNaOrdem(t), t->findChild<QWidget *>(primeiro));
        // A refused posting writes nothing: the payables table has no row, which also relies on
        // init() having left it empty.
        QCOMPARE(teste::valor(u"SELECT COUNT(*) FROM FIN_DESPESA"_s), u"0"_s);
        t->close();
    }

    // A number the keys would not have let through (pasted) or one past what the
    // control's invoice number holds is refused as the missing number is, before
    // anything is written.
    void numeroDaNotaInvalido_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::newRow("pasted letters") << u"12A"_s;
        QTest::newRow("pasted blank") << u" 12"_s;
        QTest::newRow("pasted sign") << u"-12"_s;
        // The column holds a signed 32-bit number, whose greatest value is 2147483647. This one is
        // just one more, the smallest that no longer fits; numeroDaNotaNoLimite() posts the
        // greatest one.
        QTest::newRow("past 32 bits") << u"2147483648"_s;
    }

    void numeroDaNotaInvalido()
    {
        QFETCH(QString, numero);
        auto *t = faturar(true);
        t->TABGERAL->setCurrentIndex(3);
        t->TABFIN_DESPESA->setCurrentIndex(1);
        teste::escolher(t->CMBTIPO_OPFI, u"A PRAZO"_s);
        teste::escolher(t->CMBFORMA_OPFI, u"30 DIAS"_s);
        teste::escolher(t->CMBOPERACAO_FINANCEIRA, u"BOLETO BANCARIO"_s);
        // Set directly after all the other choices, past the key filter, so the posting is the
        // only check left to stop it.
        t->TXTNR_DF->setText(numero);
        servicos().mensagens.limpar();
        t->BtConcluir->setFocus();
        t->BtConcluir->click();
        QCOMPARE(t->LBLPROCESSO, u"FATURAR"_s);
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"FAVOR INFORMAR O NUMERO DA NOTA FISCAL DE SERVIÇO !"_s});
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(t->TXTNR_DF));
        QCOMPARE(teste::valor(u"SELECT COUNT(*) FROM FIN_DESPESA"_s), u"0"_s);
        // The controls are looked at as well as the payable, for a posting that stopped halfway
        // could leave them tied to a number that does not exist.
        QCOMPARE(teste::valor(u"SELECT COUNT(*) FROM OS_CTRLEPF WHERE NR_DESPESA IS NOT NULL"_s), u"0"_s);
        t->close();
    }

    // The greatest number the control's invoice number holds is posted, and every
    // billed control and the fiscal file carry it whole.
    void numeroDaNotaNoLimite()
    {
        auto *t = faturar(true);
        t->TABGERAL->setCurrentIndex(3);
        t->TABFIN_DESPESA->setCurrentIndex(1);
        teste::escolher(t->CMBTIPO_OPFI, u"A PRAZO"_s);
        teste::escolher(t->CMBFORMA_OPFI, u"30 DIAS"_s);
        teste::escolher(t->CMBOPERACAO_FINANCEIRA, u"BOLETO BANCARIO"_s);
        t->TXTNR_DF->setText(u"2147483647"_s);
        servicos().mensagens.limpar();
        t->BtConcluir->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{});
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        const QString despesa = t->LBLNR_DESPESA->text();
        QCOMPARE(teste::valor(u"SELECT GROUP_CONCAT(CONCAT_WS(' ', NR_CTRLEPF, NR_NFFAT) ORDER BY NR_CTRLEPF) "
                              "FROM OS_CTRLEPF WHERE NR_DESPESA = ?"_s,
                              {despesa}),
                 u"101 2147483647,102 2147483647"_s);
        QCOMPARE(teste::valor(u"SELECT NR_NFSe FROM fiscal_arqlf_nfseter_terceiro WHERE NR_DESPESA = ?"_s, {despesa}),
                 u"2147483647"_s);
        t->close();
    }

    // The invoice's number and date take digits only; Enter goes from the number
    // to the date and from the date to the observation.
    void teclasDaNota_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("fica");
        QTest::addColumn<QString>("seguinte");
        QTest::newRow("number") << u"TXTNR_DF"_s << u"12.a,3"_s << u"123"_s << u"MSKDT_DF"_s;
        QTest::newRow("date") << u"MSKDT_DF"_s << u"15a,05.2024"_s << u"15/05/2024"_s << u"TXTOBSERVACAO"_s;
    }

    void teclasDaNota()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        QFETCH(QString, fica);
        QFETCH(QString, seguinte);
        auto *t = faturar(true);
        // faturar() has already filled both boxes, so they are emptied to see just what the keys
        // leave in them.
        t->TXTNR_DF->clear();
        t->MSKDT_DF->clear();
        t->TABGERAL->setCurrentIndex(3);
        t->TABFIN_DESPESA->setCurrentIndex(0);
        auto *c = t->findChild<QLineEdit *>(caixa);
        QVERIFY(c);
        c->setFocus();
        // In a box with a mask the keys go in at the cursor, so it is put at the start; otherwise
        // the first digit could land in the middle of the date.
        c->setCursorPosition(0);
        QTest::keyClicks(c, digitado);
        // The date box is read through its own texto(), the form in which the other tests compare
        // its dates; the number box has just the plain text.
        const QString texto = caixa == u"MSKDT_DF" ? t->MSKDT_DF->texto() : c->text();
        QCOMPARE(texto, fica);
        QTest::keyClick(c, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), t->findChild<QWidget *>(seguinte));
        // Going on with Enter must be silent: the date 15/05/2024 lies before the session's day
        // and passes its check.
        QCOMPARE(servicos().mensagens.textos(), QStringList{});
        t->close();
    }

    // A catalogue row without a name shows as an empty item; picking it keeps
    // the code already chosen (the preset one here).
    void listaVaziaNaoMudaCodigo_data()
    {
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QString>("linha"); // the nameless live row, code 9
        QTest::addColumn<QString>("apaga");
        QTest::newRow("RPS type") << u"CMBTIPO_RPS"_s
                                  << u"INSERT INTO fiscalztr_nfse_tiporps (IDtRPS, TIPO_RPS, SIT_REG) "
                                     "VALUES (9, '', 'E')"_s
                                  << u"DELETE FROM fiscalztr_nfse_tiporps WHERE IDtRPS = 9"_s;
        QTest::newRow("nature") << u"CMBNATUREZANFSE"_s
                                << u"INSERT INTO fiscalztr_naturezaopserv (cNATUREZAOP, NOME_NATUREZAOP, cNopServ, "
                                   "SIT_REG) VALUES (9, '', 9, 'E')"_s
                                << u"DELETE FROM fiscalztr_naturezaopserv WHERE cNATUREZAOP = 9"_s;
    }

    void listaVaziaNaoMudaCodigo()
    {
        QFETCH(QString, lista);
        QFETCH(QString, linha);
        QFETCH(QString, apaga);
        executar(apaga);
        // The row without a name goes in before the screen is opened, so that the lists are filled
        // with it.
        executar(linha);
        auto *t = faturar();
        // The lists are already filled, so the row can leave the database at once. A failed check
        // below then leaves nothing behind for other tests.
        executar(apaga);
        QCOMPARE(t->LBLIDtRPS, u"1"_s);
        QCOMPARE(t->LBLcNopServ, u"1"_s);
        // Picks the item with the empty text. Both codes are checked afterwards for each list, so
        // a pick that wrote 9 into its own code, or emptied the other, would fail.
        teste::escolher(t->findChild<QComboBox *>(lista), QString());
        QCOMPARE(t->LBLIDtRPS, u"1"_s);
        QCOMPARE(t->LBLcNopServ, u"1"_s);
        QCOMPARE(servicos().mensagens.textos(), QStringList{});
        t->close();
    }

    // The supplier given up by a click on its name, or on the "TIPO RS :" caption:
    // no supplier kept, the choosing frame and its name list again; the kind list
    // takes no typing.
    void largarFornecedor_data()
    {
        QTest::addColumn<bool>("escolhido"); // a supplier chosen before the click
        QTest::addColumn<QString>("rotulo");
        QTest::newRow("chosen name") << true << u"LBLRAZAOSOCIAL"_s;
        QTest::newRow("kind caption") << false << u"LBLMTIPORAZAO"_s;
    }

    void largarFornecedor()
    {
        QFETCH(bool, escolhido);
        QFETCH(QString, rotulo);
        auto *t = abrirAtiva();
        teste::escolher(t->CMBSEL, u"LANCAR DESPESA CTRLEPF"_s);
        // The list of kinds holds FORNECEDOR on this screen. Typed letters and the Down key would
        // normally look for an item or move on in a list, and neither may change it.
        QTest::keyClicks(t->PAINEL->CMBTIPORAZAO, u"CLIENTE"_s);
        QTest::keyClick(t->PAINEL->CMBTIPORAZAO, Qt::Key_Down);
        QCOMPARE(t->PAINEL->CMBTIPORAZAO->currentText(), u"FORNECEDOR"_s);
        if (escolhido) {
            teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"REPARADORA TESTE"_s);
            QCOMPARE(t->LBLCRS, QString::number(kReparadora));
            QVERIFY(t->PAINEL->FRAMOSTRARRS->isVisible());
            // The name alone, no party kind over it, with the hint that a click gives it up.
            QVERIFY(t->PAINEL->LBLRAZAOSOCIAL->isVisible());
            QVERIFY(!t->PAINEL->LBLTIPORAZAO->isVisible());
            QCOMPARE(t->PAINEL->LBLRAZAOSOCIAL->toolTip(), u"RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM DUPLO CLICK NO LABEL"_s);
        } else {
            // Without a supplier chosen, the list of names is emptied by hand. Finding the
            // repairer in it at the end then proves that the click filled it again.
            t->PAINEL->CMBRAZAOSOCIAL->clear();
        }
        QLabel *l = rotulo == u"LBLRAZAOSOCIAL" ? t->PAINEL->LBLRAZAOSOCIAL : t->PAINEL->LBLMTIPORAZAO;
        QVERIFY(l->isVisible());
        QCOMPARE(t->PAINEL->LBLMTIPORAZAO->text(), u"TIPO RS :"_s);
        QCOMPARE(t->PAINEL->FRARAZAO->title(), u"SELECIONE A RAZÃO SOCIAL"_s);
        QTest::mouseClick(l, Qt::LeftButton);
        QCOMPARE(t->LBLCRS, QString());
        QVERIFY(!t->PAINEL->FRAMOSTRARRS->isVisible());
        QVERIFY(t->PAINEL->FRARAZAO->isVisible());
        QCOMPARE(t->PAINEL->CMBTIPORAZAO->currentText(), u"FORNECEDOR"_s);
        QVERIFY(itens(t->PAINEL->CMBRAZAOSOCIAL).contains(u"REPARADORA TESTE"_s));
        // The copy of the name on the posting page stays when the supplier is given up; the
        // emptied code in LBLCRS is what tells that none is chosen.
        QCOMPARE(t->LBLFORNECEDOR->text(), escolhido ? u"REPARADORA TESTE"_s : QString());
        QVERIFY(!servicos().encerramento.encerrada());
        t->close();
    }

    // A step chosen in the billing view goes back to the search view and clears
    // nothing; "Cancelar" after a search drops the supplier and the six boxes the
    // restart empties, keeps the other filters and the list, and hides the list.
    void inicioDeModo_data()
    {
        QTest::addColumn<bool>("faturando"); // from the billing view, else from the search result
        QTest::newRow("step chosen while billing") << true;
        QTest::newRow("cancel after a search") << false;
    }
    void inicioDeModo()
    {
        QFETCH(bool, faturando);
        auto *t = faturando ? faturar() : abrir();
        if (faturando) {
            QCOMPARE(t->LBLcMO, u"1"_s);
            QCOMPARE(t->LBLCFMO->text(), u"1,00"_s);
            // The same step is picked again while the billing view is open. It takes the screen
            // back to its search page and must not act as a restart: supplier, ticked controls and
            // invoice number are checked below.
            teste::escolher(t->CMBSEL, u"LANCAR DESPESA CTRLEPF"_s);
            QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
            QCOMPARE(t->TABGERAL->currentIndex(), 0);
            // All the working pages except the search page are hidden, so the billing data that is
            // kept cannot be seen or concluded until the user bills again.
            for (int aba : {1, 2, 3, 4, 5, 8})
                QVERIFY2(!t->TABGERAL->isTabVisible(aba), qPrintable(QString::number(aba)));
            QVERIFY(t->TABGERAL->isTabVisible(0));
            QCOMPARE(t->LBLCRS, QString::number(kReparadora));
            QCOMPARE(t->GRIDLDESP_CTRLEPF->linhasDados(), 2);
            QCOMPARE(t->GRIDDADOS->linhasDados(), 3);
            QCOMPARE(t->TXTNR_DF->text(), u"4321"_s);
            QVERIFY(!t->BtConcluir->isVisible());
            QVERIFY(t->botao(ui::Tela::Botao::BtCancelar)->isVisible());
        } else {
            pesquisar(t);
            QVERIFY(t->TABGERAL->isTabVisible(1));
            // Five boxes are filled with the same value, though the restart empties just the first
            // three. The other two show that it does not clear the filters without distinction.
            for (QLineEdit *c : {t->TXTDOCFISCAL, t->TXTNR_FISCAL, t->TXTRMX, t->TXTCTRLINTERNO, t->TXTSERIAL_CLIENTE})
                c->setText(u"7"_s);
            t->TXTNFE->setText(u"8"_s);
            t->TXTDESCRICAO_SERVICO->setPlainText(u"X"_s);
            t->TXTOBSERVACAO->setPlainText(u"Y"_s);
            t->botao(ui::Tela::Botao::BtCancelar)->click();
            QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
            QCOMPARE(t->LBLcMO, u"1"_s);
            // A restart writes the factor as a plain "1", while entering the billing view shows it
            // as "1,00"; the two forms tell which of them set it last.
            QCOMPARE(t->LBLCFMO->text(), u"1"_s);
            QCOMPARE(t->LBLCRS, QString());
            QCOMPARE(t->PAINEL->LBLRAZAOSOCIAL->text(), QString());
            for (QLineEdit *c : {t->TXTDOCFISCAL, t->TXTNR_FISCAL, t->TXTRMX, t->TXTNFE})
                QCOMPARE(c->text(), QString());
            QCOMPARE(t->TXTDESCRICAO_SERVICO->toPlainText(), QString());
            QCOMPARE(t->TXTOBSERVACAO->toPlainText(), QString());
            QCOMPARE(t->TXTCTRLINTERNO->text(), u"7"_s);
            QCOMPARE(t->TXTSERIAL_CLIENTE->text(), u"7"_s);
            // The rows are still in the grid, but their page is hidden, so an old result cannot be
            // billed after a cancel until a new search brings the page back.
            QCOMPARE(t->GRIDDADOS->linhasDados(), 3);
            QVERIFY(!t->TABGERAL->isTabVisible(1));
            QCOMPARE(t->TABGERAL->currentIndex(), 8);
            QVERIFY(!t->botao(ui::Tela::Botao::BtCancelar)->isVisible());
            QVERIFY(t->botao(ui::Tela::Botao::BTSAIR)->isVisible());
        }
        t->close();
    }

    // A head office chosen: the branch picker opens, lists no branch and hands
    // nothing back; the head office stays chosen, with its codes, shown by name.
    void matrizEscolhida_data()
    {
        QTest::addColumn<bool>("confirma"); // the picker closed by Confirma, else by Cancela
        QTest::newRow("cancelled") << false;
        QTest::newRow("confirmed") << true;
    }

    void matrizEscolhida()
    {
        QFETCH(bool, confirma);
        // The repairer becomes a head office, with IDcRS 3 and itself as CMZ, and the other
        // supplier a branch of it, with IDcRS 4 and the same CMZ. Choosing the first then opens
        // the branch picker.
        executar(QStringLiteral("UPDATE SIS_RS_FORNECEDOR SET IDcRS = 3, CMZ = ? WHERE CRS = ?"),
                 {kReparadora, kReparadora});
        executar(QStringLiteral("UPDATE SIS_RS_FORNECEDOR SET IDcRS = 4, CMZ = ? WHERE CRS = ?"),
                 {kReparadora, kOutroFornecedor});
        auto *t = abrirAtiva();
        teste::escolher(t->CMBSEL, u"LANCAR DESPESA CTRLEPF"_s);
        int abertos = 0;
        // Starts at -1 so that the 0 expected later means the picker was opened and counted, and
        // not that the handler never ran.
        int listadas = -1;
        // Stands in for the user in a dialog that would otherwise wait for input. The handler must
        // be set before the supplier is chosen, for that choice opens the picker. It acts on the
        // branch picker and answers -1 for any other dialog.
        servicos().navegador.aoAbrir([&](QDialog *d) {
            auto *f = qobject_cast<partes::SIS_SUBFRMFILIAL *>(d);
            if (!f)
                return -1;
            ++abertos;
            listadas = f->CMBRAZAO->count();
            if (confirma) {
                // The head office option is ticked before confirming, so the confirmed row hands
                // back no branch, just like the cancelled one, and both can expect the same
                // result.
                f->OPTMATRIZ->click();
                f->BtConfirma->click();
            } else {
                f->BtCancela->click();
            }
            return d->result();
        });
        const QStringList nomes = itens(t->PAINEL->CMBRAZAOSOCIAL);
        // A branch is not offered among the names, so it cannot be picked directly; only its head
        // office is listed.
        QVERIFY(!nomes.contains(u"OUTRO FORNECEDOR"_s));
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"REPARADORA TESTE"_s);
        QCOMPARE(abertos, 1);
        QCOMPARE(listadas, 0);
        QCOMPARE(t->LBLCRS, QString::number(kReparadora));
        QCOMPARE(t->LBLIDcRS, u"3"_s);
        QCOMPARE(t->LBLCMZ, QString::number(kReparadora));
        QCOMPARE(t->PAINEL->LBLRAZAOSOCIAL->text(), u"REPARADORA TESTE"_s);
        QCOMPARE(t->LBLFORNECEDOR->text(), u"REPARADORA TESTE"_s);
        QVERIFY(t->PAINEL->FRAMOSTRARRS->isVisible());
        QVERIFY(t->botao(ui::Tela::Botao::BtCancelar)->isVisible());
        QVERIFY(t->BTPESQUISAR->isVisible());
        QVERIFY(!servicos().encerramento.encerrada());
        t->close();
    }

    // A control removed by another workstation after the search: its detail tells
    // nothing was found, on its own tab, with no row or count of the detail before.
    void detalheDeControleRemovido()
    {
        auto *t = abrir();
        // The closing is tied to the end of the function here, so the window also goes away when
        // one of the checks fails and returns early.
        const auto fechar = qScopeGuard([t] { t->close(); });
        pesquisar(t);
        teste::clicarLinha(t->GRIDDADOS, 2);
        t->BTDETALHAR->click();
        // The first detail has to leave rows and a count on the page, or the empty page expected
        // later would show nothing about clearing them.
        QCOMPARE(t->GRIDRELDADOS->linhasDados(), 2);
        QVERIFY(t->LBLITENSELECIONADOS_DET->isVisible());
        // Row 2 is unticked before row 1 is ticked, since the detail button is offered for one
        // ticked control at a time.
        teste::clicarLinha(t->GRIDDADOS, 2);
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->GRIDDADOS->texto(1, 1), u"103"_s);
        // The control leaves the database while its row stays in the grid, so the detail is asked
        // for something that is no longer there.
        executar(u"DELETE FROM OS_CTRLEPF WHERE NR_CTRLEPF = 103"_s);
        t->TABGERAL->setCurrentIndex(0);
        servicos().mensagens.limpar();
        t->BTDETALHAR->click();
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"_s});
        QCOMPARE(servicos().mensagens.vistas().back().titulo, u"ATENÇÃO"_s);
        QCOMPARE(servicos().mensagens.vistas().back().icone, ui::Mensagens::Icone::Alerta);
        QCOMPARE(t->LBLNR_CTRLEPF, u"103"_s);
        QCOMPARE(t->GRIDRELDADOS->linhasDados(), 0);
        // The rows are gone but the 27 columns remain: the grid is emptied, not dismantled, and
        // its page stays in front with the headings.
        QCOMPARE(t->GRIDRELDADOS->colunas(), 27);
        QVERIFY(t->LBLITENSELECIONADOS_DET->isHidden());
        QVERIFY(t->TABGERAL->isTabVisible(4));
        QCOMPARE(t->TABGERAL->currentIndex(), 4);
    }

    // The supplier given up after its controls were listed and ticked: they stay
    // on screen with "Faturar", which refuses to bill them without a supplier,
    // also after a detail.
    void faturarSemFornecedor_data()
    {
        QTest::addColumn<bool>("detalhe"); // the detail opened before the supplier is given up
        QTest::addColumn<QString>("modo");
        // The expected mode is the one in force before the refused billing. The two rows show that
        // the refusal leaves the label as it found it, whether that was the search or the detail.
        QTest::newRow("after the search") << false << u"PESQUISAR"_s;
        QTest::newRow("after a detail") << true << u"DETALHAR"_s;
    }

    void faturarSemFornecedor()
    {
        QFETCH(bool, detalhe);
        QFETCH(QString, modo);
        auto *t = abrir();
        pesquisar(t);
        teste::clicarLinha(t->GRIDDADOS, 2);
        if (detalhe)
            t->BTDETALHAR->click();
        // The supplier's name is on the search page, which the search or the detail has left
        // behind, so that page is brought to the front before the click.
        t->TABGERAL->setCurrentIndex(0);
        QTest::mouseClick(t->PAINEL->LBLRAZAOSOCIAL, Qt::LeftButton);
        QCOMPARE(t->LBLCRS, QString());
        QCOMPARE(t->GRIDDADOS->linhasDados(), 3);
        // The billing button depends on the ticks and not on the supplier, so it is still there,
        // and the supplier has to be checked again when it is pressed.
        QVERIFY(t->BtFaturar->isVisible());
        servicos().mensagens.limpar();
        t->BtFaturar->click();
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{u"POR FAVOR SELECIONE O CLIENTE - PARAMETRO OBRIGATORIO NA PESQUISA"_s});
        QCOMPARE(t->LBLPROCESSO, modo);
        // No control was carried to the billing view: the supplier is checked before its list is
        // filled.
        QCOMPARE(t->GRIDLDESP_CTRLEPF->linhasDados(), 0);
        t->close();
    }

    // The payable's page: the posting record's control kind and number beside
    // their heading, nothing filling them, and the fiscal model without a caption.
    void lancamentoDaDespesa()
    {
        auto *t = faturar();
        for (const char *nome : {"LBLCTRLE", "LBLNR_CTRLE"}) {
            auto *l = t->findChild<QLabel *>(QString::fromLatin1(nome));
            QVERIFY2(l, nome);
            QCOMPARE(l->text(), QString());
        }
        QStringList legendas;
        for (const QLabel *l : t->findChildren<QLabel *>())
            legendas << l->text();
        // The caption is one text that heads two columns, spaced by blanks, so it has to match to
        // the blank.
        QVERIFY(legendas.contains(u"             CTRLE          NR CTRLE"_s));
        QVERIFY(!legendas.contains(u"MODELO FISCAL"_s));
        auto *razao = t->findChild<QLabel *>(u"LBLTIPO_RAZAO"_s);
        QVERIFY(razao);
        QCOMPARE(razao->text(), u"RAZAO SOCIAL"_s);
        QVERIFY(!t->LBLMODELO_FISCAL->text().isEmpty());
        t->TABGERAL->setCurrentIndex(3);
        t->TABFIN_DESPESA->setCurrentIndex(0);
        teste::retratar(*t, u"ctrlepf_lancamento"_s);
        t->close();
    }

    // The search's read, or the detail's, failing is recorded under its loader's
    // own tag and name.
    void falhaDaLeitura_data()
    {
        QTest::addColumn<bool>("detalhe");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        // Each row takes away a table that its own read needs. The detail row first runs a
        // complete search, so its table must be one the search can do without.
        QTest::newRow("search") << false << u"os_ctrlepf_rmt"_s << u"Y-0701-00033"_s << u"CARREGAR_GRIDFATTERZ"_s;
        QTest::newRow("detail") << true << u"DEREC_CTRLS_PROTOCOLO"_s << u"Y-0701-00053"_s
                                << u"CARREGAR_GRIDRELDADOS_CTRLEPF_LDESP"_s;
    }

    void falhaDaLeitura()
    {
        QFETCH(bool, detalhe);
        QFETCH(QString, tabela);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        auto *t = abrir();
        teste::escolher(t->CMBSEL, u"LANCAR DESPESA CTRLEPF"_s);
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"REPARADORA TESTE"_s);
        if (detalhe) {
            t->BTPESQUISAR->click();
            teste::clicarLinha(t->GRIDDADOS, 2);
            QVERIFY(t->BTDETALHAR->isVisible());
        }
        // Everything up to the last click has run by now, so the one record expected below belongs
        // to the read that was broken on purpose.
        teste::limparRegistroErros();
        executar(u"RENAME TABLE "_s + tabela + u" TO tst_leitura_fora"_s);
        (detalhe ? t->BTDETALHAR : t->BTPESQUISAR)->click();
        // Given back its name before any check, because a check that fails returns at once and
        // would leave the later tests without the table.
        executar(u"RENAME TABLE tst_leitura_fora TO "_s + tabela);
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r.primeira().texto(u"ERRO"), nome);
        delete t;
    }

    // A failure inside the search's date check is recorded under the check's own
    // tag, and the search goes no further.
    void falhaNaChecagemDeDatas()
    {
        auto *t = abrir();
        teste::escolher(t->CMBSEL, u"LANCAR DESPESA CTRLEPF"_s);
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"REPARADORA TESTE"_s);
        // The date is valid and a kind that needs one is chosen, so the check goes as far as
        // looking up the year, which is the read that fails.
        teste::escolher(t->CMBDATA, u"DIA/MES/ANO"_s);
        t->MSKDATA->setText(u"15/05/2024"_s);
        teste::limparRegistroErros();
        executar(u"RENAME TABLE ARVENTIS_ANOS TO tst_leitura_fora"_s);
        t->BTPESQUISAR->click();
        executar(u"RENAME TABLE tst_leitura_fora TO ARVENTIS_ANOS"_s);
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), u"Y-0701-00040"_s);
        QCOMPARE(r.primeira().texto(u"ERRO"), u"CONSISTE_TEMPO"_s);
        // The search button is still there, so the search itself did not run after its check
        // failed; a search that runs hides it.
        QVERIFY(!t->BTPESQUISAR->isHidden());
        delete t;
    }

    // A database failure in one of the posting's steps is recorded under that
    // step's tag and name, and nothing of the posting stays.
    void falhaNumPasso_data()
    {
        QTest::addColumn<QString>("gatilho");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        // Each row names the event of a trigger that breaks one write of the posting. As the steps
        // run one after another, the earlier ones have already written when a later one fails, and
        // those writes have to go too.
        QTest::newRow("links") << u"BEFORE INSERT ON FIN_DESPESA_CTRLEPF"_s << u"Y-0701-00081"_s
                               << u"GRAVAR_FIN_DESPESA_CTRLEPF"_s;
        QTest::newRow("controls") << u"BEFORE UPDATE ON OS_CTRLEPF"_s << u"Y-0701-00080"_s << u"GRAVAR_OS_CTRLEPF"_s;
        QTest::newRow("RPS") << u"BEFORE INSERT ON fiscal_arqlf_nfseter_terceiro_rps"_s << u"Y-0701-00075"_s
                             << u"GRAVAR_FISCAL_ARQLF_NFSETER_TERCEIRO_RPS"_s;
        QTest::newRow("posting record") << u"BEFORE INSERT ON FIN_DESPESA_ARQLDESP"_s << u"Y-0701-00083"_s
                                        << u"GRAVAR_FIN_DESPESA_ARQLDESP"_s;
        QTest::newRow("payable") << u"BEFORE INSERT ON FIN_DESPESA"_s << u"Y-0701-00076"_s << u"GRAVAR_FIN_DESPESA"_s;
        QTest::newRow("bill") << u"BEFORE INSERT ON FIN_DESPESA_DUPLICATA"_s << u"Y-0701-00077"_s
                              << u"GRAVAR_FIN_DESPESA_DUPLICATA"_s;
        QTest::newRow("NFS-e") << u"BEFORE INSERT ON fiscal_arqlf_nfseter_terceiro"_s << u"Y-0701-00074"_s
                               << u"GRAVAR_FISCAL_ARQLF_NFSETER_TERCEIRO"_s;
        QTest::newRow("supplier") << u"BEFORE UPDATE ON SIS_RS_FORNECEDOR"_s << u"Y-0701-00060"_s
                                  << u"GRAVAR_SIS_RS_FORNECEDOR"_s;
    }

    void falhaNumPasso()
    {
        QFETCH(QString, gatilho);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        auto *t = faturar();
        teste::escolher(t->CMBTIPO_OPFI, u"A PRAZO"_s);
        teste::escolher(t->CMBFORMA_OPFI, u"30 DIAS"_s);
        teste::escolher(t->CMBOPERACAO_FINANCEIRA, u"BOLETO BANCARIO"_s);
        teste::limparRegistroErros();
        // The trigger refuses the write with SQLSTATE 45000, the state MySQL sets aside for errors
        // raised by a user. It is created after the screen is filled in, so it can stop nothing
        // but the posting.
        executar(u"CREATE TRIGGER tst_falha_tela "_s + gatilho
                 + u" FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'"_s);
        t->BtConcluir->click();
        // Dropped before the first check: left in place, it would break that table for all the
        // tests that follow.
        executar(u"DROP TRIGGER tst_falha_tela"_s);
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r.primeira().texto(u"ERRO"), nome);
        QCOMPARE(r.primeira().texto(u"PRC"), u"30104"_s);
        // No payable remains even when the failing step comes after the one that wrote it, which
        // means the steps are undone together.
        QCOMPARE(teste::valor(u"SELECT COUNT(*) FROM FIN_DESPESA"_s), u"0"_s);
        // The one control with status 2 is 104, billed before the test. A count of 3 would mean
        // that the two ticked ones kept their new status after the failure.
        QCOMPARE(teste::valor(u"SELECT COUNT(*) FROM OS_CTRLEPF WHERE SIT_PAG = 2"_s), u"1"_s);
        delete t;
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so the code that
// Qt's moc makes for it has to be included after it. Without that include the program would not
// link.
ARV_TEST_MAIN(tst_CtrleprodFrmCtrlepfDespesa)
#include "tst_ctrleprod_frmctrlepf_despesa.moc"
