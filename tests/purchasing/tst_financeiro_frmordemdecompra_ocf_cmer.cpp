// The maintenance screen of decided supplier purchase orders driven through its
// widgets: the steps each context word offers, the find by OCF and by PCFOR, the
// reversal with its checks and question, the term repair with its dates, the
// reprint, and the approval screen's pop-up entries that open it.
#include "teste_main.h"

#include "colunas_grade.h"
#include "fixture_ocf.h"
#include "registro_teste.h"
#include "tela_teste.h"

#include "core/print/escritor_gravador.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "finance/registrations/party_finance/seletor_operacao.h"
#include "purchasing/ocf/financeiro_frmordemdecompra_ocf.h"
#include "purchasing/ocf/financeiro_frmordemdecompra_ocf_cmer.h"
#include "checks/status_etapas.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>

using namespace arv;
using namespace arv::compras;
using namespace arv::teste::ocf;
using namespace Qt::Literals::StringLiterals;

namespace {

// The tests read what the screen did through this one shared object: mensagens holds the questions
// and warnings shown, encerramento whether the program was told to end, navegador the last screen
// opened. It outlives a single test, so init and cleanup both empty it; otherwise a message from
// one test would be counted in the next.
teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

// Hidden pages are skipped, so comparing this list checks which pages a step shows and their order
// in one go. The position of a text here can differ from its tab index, which counts hidden pages
// too.
QStringList abas(QTabWidget *t)
{
    QStringList r;
    for (int i = 0; i < t->count(); ++i)
        if (t->isTabVisible(i))
            r << t->tabText(i);
    return r;
}

// Names come back in the order the buttons are passed, not in screen order, so the expected lists
// follow the argument order. isVisible() is also false for a button whose page or frame is hidden,
// which means a name in the result is really on show.
QStringList visiveis(std::initializer_list<QPushButton *> botoes)
{
    QStringList r;
    for (QPushButton *b : botoes)
        if (b->isVisible())
            r << b->objectName();
    return r;
}

// Flattens a query into one string that QCOMPARE can take: fields joined by '|', rows by ';', SQL
// NULL written as NULL. Two rows (1, 0) and (1, 1) give "1|0;1|1", and a query without rows gives
// an empty string. A query that may return several rows needs an ORDER BY, as the comparison
// depends on their order.
QString linhas(const QString &sql)
{
    db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
    const db::Resultado r = c.consultar(sql);
    QStringList out;
    for (int i = 0; i < r.linhas(); ++i) {
        QStringList campos;
        for (int j = 0; j < r[i].tamanho(); ++j)
            campos << r[i].campo(j).value_or(u"NULL"_s);
        out << campos.join(u'|');
    }
    return out.join(u';');
}

// These texts serve twice: as the expected content of CMBSEL in passosDaPalavra and as the entry
// picked before a find. A changed wording on the screen therefore has to be changed here as well.
const QString kEstornarAprovacao = u"ESTORNAR APROVAÇÃO DO FINANCEIRO - OCF"_s;
const QString kEstornarReprovacao = u"ESTORNAR REPROVAÇÃO DO FINANCEIRO - OCF"_s;
const QString kReparo = u"MANUTENÇÃO DO PRAZO DE PAGAMENTO - OCF"_s;
const QString kReimprimir = u"REIMPRIMIR ORDEM DE COMPRA - OCF"_s;

// Types key by key instead of using setText, so that the box's own key filter runs as it does for
// a user; teclasDoNumero depends on that difference. The box is cleared first because typed keys
// are added to the text already there.
void digitar(QLineEdit *caixa, const QString &texto)
{
    caixa->setFocus();
    caixa->clear();
    QTest::keyClicks(caixa, texto);
}

// The first control Tab reaches in the window.
QWidget *primeiroDaTabulacao(QWidget *janela)
{
    // The focus chain is a ring, so the walk normally ends on coming back to the window. The
    // counter bounds it in case the chain never passes the window again; the result is then null,
    // as it is when no control takes Tab.
    int n = 0;
    // Works by chain order alone: a widget counts when its policy accepts Tab and it hands its
    // focus to no proxy. Visibility and enabled state are not looked at, so the answer is the
    // first stop in the chain, even if it is hidden at that moment.
    for (QWidget *w = janela->nextInFocusChain(); w && w != janela && n < 100000; w = w->nextInFocusChain(), ++n)
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            return w;
    return nullptr;
}

} // namespace

// A typical test puts order 9001 in a known status, opens the screen and finds the order with
// achar, works the widgets, then compares labels, recorded messages and database rows. The
// statuses used are 770 for an order awaiting finance, 774 for an approved one and 772 for a
// refused one. Tests do not build on one another: init reloads the data before each test and each
// data row.
class tst_FinanceiroFrmOrdemDeCompraOcfCmer : public QObject {
    Q_OBJECT

    db::Sessao sessao_;
    // The screen deletes itself on close, so this pointer must go back to null whenever it is
    // closed. cleanup does that, and a test that closes the screen earlier has to do it too, or
    // cleanup would call close() on a deleted object.
    FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER *t = nullptr;

    // Meant to be called once per test: a second call would overwrite t, and cleanup would then
    // close only the later screen.
    void abrir(const QString &contexto)
    {
        t = new FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER(sessao_, contexto);
        t->setAttribute(Qt::WA_DeleteOnClose);
        // iniciar() runs before show(), so the lists and the opening state are in place when the
        // window first appears. Data the opening list should contain has to be inserted before
        // this call, or the list reloaded as in cliqueNaLista.
        t->iniciar();
        t->show();
    }

    // The step chosen and the order found by its number.
    void achar(const QString &contexto, const QString &passo, const QString &nr, const QString &tipo = u"NR OCF"_s)
    {
        abrir(contexto);
        // The step comes first, then the kind of number, then the number itself, in the order a
        // user follows. The choice of step is what makes the number box usable for the find.
        teste::escolher(t->CMBSEL, passo);
        teste::escolher(t->CMBOPCAO, tipo);
        digitar(t->TXTNUMERO, nr);
        // Enter starts the find. Nothing is asserted here, because a failing QCOMPARE inside a
        // helper returns only from the helper and the test would run on. Callers check
        // LBLPROCESSO, which reads SEL once an order is held, or the messages when a refusal is
        // expected.
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
    }

    // Brings order 9001 to a decided state in the four places a reversal touches: the order, its
    // forecast, its link to the supplier order and a position row. It has to run before achar,
    // since the screen reads the order at the find.
    void decidida(int sps)
    {
        const QString s = QString::number(sps);
        // The position says 2 for a refusal (772) and 1 for any other status. Its NR_REGEST is
        // left out and so stays NULL, which lets the tests tell a reversed position from an
        // untouched one. The row must exist, as an UPDATE trigger on FIN_OCF_POSICAO fires only
        // for rows that match.
        rodar(u"UPDATE FIN_OCF SET SPS = "_s + s + u" WHERE NR_OCF = 9001;"_s
              + u"UPDATE FIN_OCF_PREVISAO SET SPS = "_s + s + u" WHERE NR_OCF = 9001;"_s
              + u"UPDATE COMPRA_PCFOR_OCF SET SPS = "_s + s + u" WHERE NR_OCF = 9001;"_s
              + u"INSERT INTO FIN_OCF_POSICAO (NR_OCF, CF_PFIN, DT_PFIN, PFIN, SIT_REG) VALUES "_s
              + u"(9001, 1, '2024-03-01', "_s + (sps == 772 ? u"2"_s : u"1"_s) + u", 'E')"_s);
    }

private Q_SLOTS:
    // The session values show up again in expected results. User 1 is the last field of the
    // reversal register. The date 31/01/2020 is the base of the proposed due dates, and as 2020 is
    // a leap year, 30 days later is 01/03/2020.
    void initTestCase()
    {
        sessao_.CUS = 1;
        sessao_.data = QDate(2020, 1, 31);
    }

    // Qt Test calls this before each data row as well as before each plain test, so rows of one
    // table may change order 9001 freely without affecting the next row.
    void init()
    {
        limparOcf();
        carregarOcf();
        // The reversal registers are emptied here so that the tests can compare COUNT(*) with 0 or
        // 1 directly. The term table is emptied because its rows are inserted again just below
        // with a plain INSERT.
        teste::BancoTeste::atual().limpar(u"arventis"_s, {u"SIS_REG_ESTORNO"_s, u"SIS_REG_ESTORNO_DETALHE"_s,
                                                   u"FINZTR_OPFI_PRAZO_FATURA"_s});
        // Term 3 has three day counts and a NULL fourth, term 4 has all four, matching Tpar. The
        // rows for type 4, form 40 and operation 40 use INSERT IGNORE because they stay in place
        // between tests; from the second test on they already exist. reparoUmPagamento expects
        // exactly these codes in the order.
        rodar(u"INSERT INTO FINZTR_OPFI_PRAZO_FATURA (pOpfi, PRAZO_OPFI, Tpar, PRAZO_1, PRAZO_2, PRAZO_3, PRAZO_4, "
              "SIT_REG) VALUES (3, '30/60/90 DIAS', 3, 30, 60, 90, NULL, 'E'), "
              "(4, '30/60/90/120 DIAS', 4, 30, 60, 90, 120, 'E');"
              "INSERT IGNORE INTO FINZTR_OPFI_TIPO (tOPFI, TIPO_OPFI, SELR, SELD, PGBol, OPSEL, SPS, SIT_REG) VALUES "
              "(4, 'BOLETO 30 DIAS', 'N', 'S', 'N', 'SELD', 760, 'E');"
              "INSERT IGNORE INTO FINZTR_OPFI_FORMA (fOPFI, FORMA_OPFI, tOPFI, SIT_REG) VALUES "
              "(40, 'BOLETO 30 DIAS', 4, 'E');"
              "INSERT IGNORE INTO FINZTR_OPFI (OPFI, OPERACAO_FINANCEIRA, SELR, SELD, SPS, SIT_REG) VALUES "
              "(40, 'BOLETO 30 DIAS', 'N', 'S', 760, 'E')"_s);
        // Done last, so a test starts with no recorded messages. Several tests compare the
        // messages without clearing them first and count on this.
        servicos().limpar();
    }

    // Also runs when a check failed halfway, so a screen left open by a broken test does not stay
    // alive into the next one. A test that closed its screen has set t to null and is skipped by
    // the condition.
    void cleanup()
    {
        if (t)
            t->close();
        t = nullptr;
        // Cleared after the close, so whatever closing the screen may record is dropped as well.
        servicos().limpar();
    }

    // Removes what init leaves behind between tests: the rows of type 4, form 40 and operation 40,
    // which it only ever adds, and the contents of the three tables it fills or empties.
    void cleanupTestCase()
    {
        limparOcf();
        rodar(u"DELETE FROM FINZTR_OPFI_TIPO WHERE tOPFI = 4; DELETE FROM FINZTR_OPFI_FORMA WHERE fOPFI = 40;"
              "DELETE FROM FINZTR_OPFI WHERE OPFI = 40"_s);
        teste::BancoTeste::atual().limpar(u"arventis"_s, {u"SIS_REG_ESTORNO"_s, u"SIS_REG_ESTORNO_DETALHE"_s,
                                                   u"FINZTR_OPFI_PRAZO_FATURA"_s});
    }

    void passosDaPalavra_data()
    {
        QTest::addColumn<QString>("contexto");
        QTest::addColumn<QStringList>("passos");
        QTest::newRow("ESTORNAR") << u"ESTORNAR"_s << QStringList{kEstornarAprovacao, kEstornarReprovacao};
        QTest::newRow("REPARO") << u"REPARO"_s << QStringList{kReparo};
        QTest::newRow("REIMPRIMIR") << u"REIMPRIMIR"_s << QStringList{kReimprimir};
        // A word that names no group of steps leaves the list empty, and this is the one row for
        // which the screen must show a message on opening.
        QTest::newRow("outra") << u"OCF"_s << QStringList{};
    }

    // Checks the screen as it stands right after opening, before any step is picked or order
    // found.
    void passosDaPalavra()
    {
        QFETCH(QString, contexto);
        QFETCH(QStringList, passos);
        abrir(contexto);
        QCOMPARE(t->windowTitle(), u"CENTRAL DE MANUTENÇÃO/ESTORNO/REIMPRESSAO -ORDEM DE COMPRA -OCF"_s);
        QCOMPARE(t->PRC, 23301);
        // The window of 12000 by 9000 twips.
        QCOMPARE(t->size(), QSize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000)));
        QStringList itens;
        for (int i = 0; i < t->CMBSEL->count(); ++i)
            itens << t->CMBSEL->itemText(i);
        QCOMPARE(itens, passos);
        // A message is expected exactly when the list is empty. Comparing with an empty list in
        // the other cases also catches an unwanted message when steps are offered.
        QCOMPARE(servicos().mensagens.textos(),
                 passos.isEmpty() ? QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s}
                                  : QStringList{});
        // The buttons that act on an order stay hidden until one is found; leaving, the day count
        // and help are available from the start.
        QCOMPARE(visiveis({t->BtAlterar, t->BTCancelar, t->BtSair, t->BTREIMPRIMIR, t->BTESTORNAR, t->BtSalvar,
                           t->BTDIAS, t->BTAJUDA}),
                 (QStringList{u"BtSair"_s, u"BTDIAS"_s, u"BTAJUDA"_s}));
        QVERIFY(t->GRIDDADOS->isVisible());
        // Row 0 of the grid is its heading row, and data starts at row 1. The loops over grid rows
        // further down rely on the same numbering.
        QCOMPARE(t->GRIDDADOS->texto(0, 5), u"PSE-PROCESSO ARVENTIS A EXECUTAR"_s);
    }

    // By its OCF number or by its supplier order: the order's pages, items and forecast.
    void acharPorNumero_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("numero");
        QTest::newRow("NR OCF") << u"NR OCF"_s << u"9001"_s;
        QTest::newRow("NR PCFOR") << u"NR PCFOR"_s << u"501"_s;
    }

    // Both rows must end on the same order: 9001 directly, or supplier order 501 through its link
    // to 9001. That is why a single set of expected values serves both.
    void acharPorNumero()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, numero);
        decidida(774);
        achar(u"ESTORNAR"_s, kEstornarAprovacao, numero, tipo);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        // This step number is not just a label value: the reversal writes it to the register,
        // where estornoPelaTela finds 9357 for an approval and 9360 for a refusal.
        QCOMPARE(t->PSE, 9357);
        // The fourth page depends on the step: "Estorno" here, "Manutenção" in its place when a
        // repair is under way (see reparoParcelado).
        QCOMPARE(abas(t->TABGERAL),
                 (QStringList{u"Razão Social"_s, u"OCF"_s, u"PCFOR"_s, u"Estorno"_s, u"Produto(s)"_s}));
        QCOMPARE(t->TABGERAL->currentIndex(), 1);
        QCOMPARE(t->LBLNR_OCF->text(), u"9001"_s);
        QCOMPARE(t->LBLOCF->text(), u"OCF-A"_s);
        QCOMPARE(t->LBLVALOROC->text(), u"1.234,56"_s);
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), u"FORNECEDOR ALFA"_s);
        QCOMPARE(t->LBLNRPCFOR->text(), u"501"_s);
        QCOMPARE(t->LBLSTATUSARVENTIS->text(), u"OCF APROVADA PELO FINANCEIRO"_s);
        // Every line of the supplier order, the quantity summed in fixed point.
        QCOMPARE(t->GRIDRELDADOS->linhasDados(), 3);
        QCOMPARE(t->LBLTOTALITEMS->text(), u"3"_s);
        // The lines hold fractions: the first one is 2,5, so the other two add up to 11,5. An
        // addition that cut off decimals would not arrive at 14.
        QCOMPARE(t->LBLTOTALSUBITEMS->text(), u"14"_s);
        QCOMPARE(t->GRIDPCX->linhasDados(), 2);
        // Takes item, instalment, date and amount of the first forecast row. There are two rows of
        // 617,28, which together make the order's 1.234,56.
        QCOMPARE(t->GRIDPCX->textosLinha(1).mid(0, 4),
                 (QStringList{u"1"_s, u"1"_s, u"01/04/2024"_s, u"617,28"_s}));
        QCOMPARE(t->CMBJUSTIFICATIVA->count(), 3);
        QVERIFY(servicos().mensagens.textos().isEmpty());
        // The reversal button is still missing although an approved order is held: it appears only
        // once the acknowledgement box is ticked. Cancel has joined the buttons because there is
        // now an order to let go.
        QCOMPARE(visiveis({t->BtAlterar, t->BTCancelar, t->BtSair, t->BTREIMPRIMIR, t->BTESTORNAR}),
                 (QStringList{u"BTCancelar"_s, u"BtSair"_s}));        teste::retratar(*t, u"ocf_cmer_ordem_"_s + tipo);
    }

    // Nothing clears the party type between two orders: the next order, whose
    // party type has no row in the type table, shows no type of the one before.
    void tipoDaOrdemSeguinte()
    {
        decidida(774);
        achar(u"ESTORNAR"_s, kEstornarAprovacao, u"9001"_s);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        // Without this check the test could pass for the wrong reason: a label that was blank from
        // the start would also be blank at the end.
        QVERIFY(!t->LBLTIPORAZAO->text().isEmpty());
        // The type is changed while the first find is still on screen, so the same order number
        // serves as the "next" order. Code 99 has no row in the type table, so the second find has
        // no text to put in the label.
        rodar(u"UPDATE FIN_OCF SET IDtRS = 99 WHERE NR_OCF = 9001"_s);
        // Cancel brings the screen back to INICIAR, from where a step must be picked again before
        // the next find.
        QTest::mouseClick(t->BTCancelar, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        teste::escolher(t->CMBSEL, kEstornarAprovacao);
        teste::escolher(t->CMBOPCAO, u"NR OCF"_s);
        digitar(t->TXTNUMERO, u"9001"_s);
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QCOMPARE(t->LBLNR_OCF->text(), u"9001"_s);
        QCOMPARE(t->LBLTIPORAZAO->text(), QString());
    }

    // Nothing clears the documents between two orders either: a supplier whose class
    // names no document kind shows none, not the RG and CPF shown before.
    void classeSemDocumentosNaOrdemSeguinte_data()
    {
        QTest::addColumn<QString>("classe");
        QTest::newRow("empty class") << u""_s;
        QTest::newRow("unknown class") << u"X"_s;
    }
    void classeSemDocumentosNaOrdemSeguinte()
    {
        QFETCH(QString, classe);
        decidida(774);
        // Class F makes the screen show the CPF, so a known document is in the labels before the
        // class is changed.
        rodar(u"UPDATE SIS_RS_FORNECEDOR SET CLASSE = 'F', RG = '12.345.678-9', CPF = '111.222.333-96' "
              "WHERE CRS = 300"_s);
        achar(u"ESTORNAR"_s, kEstornarAprovacao, u"9001"_s);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QCOMPARE(t->LBLCNPJCPF->text(), u"111.222.333-96"_s);
        // Only the class changes; RG and CPF remain filled in the supplier's row. Empty labels at
        // the end therefore prove that the class decides what is shown, not that the columns had
        // nothing to show.
        rodar(u"UPDATE SIS_RS_FORNECEDOR SET CLASSE = '"_s + classe + u"' WHERE CRS = 300"_s);
        QTest::mouseClick(t->BTCancelar, Qt::LeftButton);
        teste::escolher(t->CMBSEL, kEstornarAprovacao);
        teste::escolher(t->CMBOPCAO, u"NR OCF"_s);
        digitar(t->TXTNUMERO, u"9001"_s);
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QCOMPARE(t->LBLCLASSE->text(), classe);
        QCOMPARE(t->LBLCNPJCPF->text(), QString());
        QCOMPARE(t->LBLIERG->text(), QString());
    }

    // An order found by its supplier order, then after "Cancelar" one that has no
    // supplier order: neither the number nor the items of the first one stay.
    void pedidoDaOrdemSeguinte()
    {
        decidida(774);
        // Order 9002 gets the approved status too, so that the step for reversing an approval can
        // take it like 9001.
        rodar(u"UPDATE FIN_OCF SET SPS = 774 WHERE NR_OCF = 9002"_s);
        achar(u"ESTORNAR"_s, kEstornarAprovacao, u"501"_s, u"NR PCFOR"_s);
        QCOMPARE(t->LBLNRPCFOR->text(), u"501"_s);
        QCOMPARE(t->GRIDRELDADOS->linhasDados(), 3);
        QTest::mouseClick(t->BTCancelar, Qt::LeftButton);
        teste::escolher(t->CMBSEL, kEstornarAprovacao);
        // After Cancel and a new choice of step, the number typed for the first find must be gone,
        // or 501 would be carried over into a search by another kind of number.
        QCOMPARE(t->TXTNUMERO->text(), QString());
        teste::escolher(t->CMBOPCAO, u"NR OCF"_s);
        digitar(t->TXTNUMERO, u"9002"_s);
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QCOMPARE(t->LBLNR_OCF->text(), u"9002"_s);
        QCOMPARE(t->LBLNRPCFOR->text(), QString());
        QCOMPARE(t->GRIDRELDADOS->linhasDados(), 0);
        QCOMPARE(t->LBLTOTALITEMS->text(), u"0"_s);
        // The single forecast row belongs to 9002. Order 9001 had two, so a count of 2 here would
        // mean its rows were left standing.
        QCOMPARE(t->GRIDPCX->linhasDados(), 1);
    }

    // A number refused because its order was deleted, then the list's click that shows
    // the order held: nothing of the order shown before stands under that number,
    // neither its supplier order nor, through it, that order's items.
    void ordemSumidaPelaListaSemAAnterior()
    {
        decidida(774);
        // Gives the start list a row to click later on. The row names order 9001 on purpose, while
        // the number held by the screen at that point will be 9002.
        rodar(u"INSERT INTO FLUXO_TRABALHO (CTRL, NR_CTRL, PSE, COMENTARIO, SIT_REG) VALUES "
              "('OCF', 9001, 162, 'AGUARDA', 'E')"_s);
        achar(u"ESTORNAR"_s, kEstornarAprovacao, u"501"_s, u"NR PCFOR"_s);
        QCOMPARE(t->LBLNRPCFOR->text(), u"501"_s);
        QCOMPARE(t->GRIDRELDADOS->linhasDados(), 3);
        QTest::mouseClick(t->BTCancelar, Qt::LeftButton);
        // Marks 9002 as deleted before it is searched, which makes the coming find fail after the
        // number has already been typed.
        rodar(u"UPDATE FIN_OCF SET SIT_REG = 'X' WHERE NR_OCF = 9002"_s);
        teste::escolher(t->CMBSEL, kEstornarAprovacao);
        teste::escolher(t->CMBOPCAO, u"NR OCF"_s);
        digitar(t->TXTNUMERO, u"9002"_s);
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        QVERIFY(!t->TABGERAL->isVisible());
        // This action is not among the steps the word ESTORNAR offers, so the test adds it by
        // hand. A click on the list opens the held order only under such an action, as
        // cliqueNaLista shows.
        t->CMBSEL->addItem(u"CD02- AUTORIZADA-FORMAR PREÇO"_s);
        t->CMBSEL->setCurrentIndex(t->CMBSEL->count() - 1);
        QVERIFY(t->GRIDDADOS->linhasDados() >= 1);
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        // The held number is 9002, the one last typed, and not the 9001 of the clicked row. The
        // checks that follow make sure that no data of 9001 appears beneath it.
        QCOMPARE(t->LBLNR_OCF->text(), u"9002"_s);
        QCOMPARE(t->LBLNRPCFOR->text(), QString());
        QCOMPARE(t->GRIDRELDADOS->linhasDados(), 0);
        QCOMPARE((QStringList{t->LBLOCF->text(), t->LBLVALOROC->text(), t->LBLRAZAOSOCIAL->text(),
                              t->LBLPEDIDOFORN->text()}),
                 QStringList(4, QString()));
        // Nor the forecast rows it leaves live, which a repair would start from.
        QCOMPARE(t->GRIDPCX->linhasDados(), 0);
    }

    // The three grids as the screen lays them out: heading, width and alignment of each column.
    void colunasDasGrades_data()
    {
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QStringList>("colunas");
        // Each entry reads heading|width|alignment, so "ITEM|600|C" is the column ITEM, 600 wide,
        // with alignment C. The order of the entries is the order of the columns, and a moved
        // column fails the comparison just as a changed width does.
        QTest::newRow("GRIDRELDADOS")
            << u"GRIDRELDADOS"_s
            << QStringList{u"ITEM|600|C"_s,        u"NR PCFOR|1200|C"_s,    u"PARTNUMBER|1500|E"_s,
                           u"CODIGO|800|E"_s,      u"DESCRIÇÃO DO ITEM|4500|C"_s, u"QTDE|1200|C"_s,
                           u"VL.UNITARIO|1200|C"_s, u"VL.TOTAL|1200|C"_s,   u"MOEDA|1200|C"_s,
                           u"CFMO|1000|C"_s,       u"uCOM|700|C"_s,         u"orig|500|C"_s,
                           u"NCM|1000|C"_s};
        QTest::newRow("GRIDPCX") << u"GRIDPCX"_s
                                 << QStringList{u"ITEM|600|C"_s,           u"PARCELA|1200|C"_s,
                                                u"DATA PREVISAO|1500|C"_s, u"VALOR PREVISTO|1800|E"_s,
                                                u"TIPO OPFI|1500|C"_s,     u"FORMA OPFI|1500|C"_s,
                                                u"OPERAÇÃO FINANCEIRA|2600|C"_s};
        QTest::newRow("GRIDDADOS")
            << u"GRIDDADOS"_s
            << QStringList{u"NR FLUXO|1000|E"_s,
                           u"CTRL|1000|E"_s,
                           u"NR_CTRL|1200|E"_s,
                           u"COMENTARIO|5000|E"_s,
                           u"STATUS|4000|C"_s,
                           u"PSE-PROCESSO ARVENTIS A EXECUTAR|5000|E"_s,
                           u"DADOS DA EMISSÃO |4000|E"_s,
                           u"STATUS DO PROCESSO ARVENTIS|10000|E"_s};
    }

    void colunasDasGrades()
    {
        QFETCH(QString, grade);
        decidida(774);
        // The start list is there as soon as the screen opens, while the item and forecast grids
        // belong to a found order and need the full find first.
        if (grade == u"GRIDDADOS")
            abrir(u"ESTORNAR"_s);
        else
            achar(u"ESTORNAR"_s, kEstornarAprovacao, u"9001"_s);
        // The data row's name is looked up as the grid's object name and the result is used at
        // once, so it must match a grid that exists on the screen.
        QTEST(teste::colunasDaGrade(*t->findChild<ui::Grade *>(grade)), "colunas");
    }

    void numeroNaoAchado_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("preparo");
        const QString pcforNaoAchado = u"NUMERO DE PEDIDO DE COMPRA PCFOR NÃO FOI LOCALIZADO,POR FAVOR VERIFIQUE O "
                                       "NUMERO DIGITADO"_s;
        QTest::newRow("PCFOR sem OCF") << u"NR PCFOR"_s << u"777"_s << pcforNaoAchado << QString();
        // A link the purchasing side dropped ties the supplier order to no order.
        QTest::newRow("PCFOR de vinculo desfeito")
            << u"NR PCFOR"_s << u"777"_s << pcforNaoAchado
            << u"INSERT INTO COMPRA_PCFOR_OCF (NR_PCFOR, NR_OCF, SPS, SIT_REG) VALUES (777, 9001, 770, 'X')"_s;
        QTest::newRow("OCF inexistente") << u"NR OCF"_s << u"123"_s << u"ORDEM DE CONSERTO NÃO LOCALIZADA"_s << QString();
        // 9999999999 is above 4294967295, the largest unsigned 32-bit value. Such a number has to
        // end in the ordinary "not found" message instead of failing in conversion or wrapping
        // round to some other order's number.
        QTest::newRow("OCF grande demais") << u"NR OCF"_s << u"9999999999"_s << u"ORDEM DE CONSERTO NÃO LOCALIZADA"_s
                                           << QString();
    }

    void numeroNaoAchado()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, numero);
        QFETCH(QString, preparo);
        // The dropped link has to be in the table before the find runs; the rows without
        // preparation leave this text empty.
        if (!preparo.isEmpty())
            rodar(preparo);
        achar(u"ESTORNAR"_s, kEstornarAprovacao, numero, tipo);
        // The messages are joined before comparing, so a second message, even an identical one,
        // would fail the test.
        QTEST(servicos().mensagens.textos().join(u'\n'), "mensagem");
        // The find stays on screen with the number, for another Enter.
        QVERIFY(t->FRACONTROLE->isVisible());
        QVERIFY(!t->TABGERAL->isVisible());
        QCOMPARE(t->TXTNUMERO->text(), numero);
    }

    void teclasDoNumero()
    {
        abrir(u"ESTORNAR"_s);
        teste::escolher(t->CMBSEL, kEstornarAprovacao);
        // The letter, the comma and the full stop are dropped and the digits kept: 9, 0, 0, 1
        // remain and the box reads 9001.
        QTest::keyClicks(t->TXTNUMERO, u"9a,0.01"_s);
        QCOMPARE(t->TXTNUMERO->text(), u"9001"_s);
        t->TXTNUMERO->clear();
        // Enter on an empty box does nothing: no search, no warning, and the screen stays in
        // INFORMAR, waiting for a number.
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QVERIFY(servicos().mensagens.textos().isEmpty());
    }

    void estornoPelaTela_data()
    {
        QTest::addColumn<int>("sps");
        QTest::addColumn<QString>("passo");
        QTest::addColumn<QString>("pergunta");
        // The question names the order and differs in one word between the two steps. The texts
        // are compared to the last character, including the space at the end.
        QTest::newRow("aprovação") << 774 << kEstornarAprovacao
                                   << u"CONFIRMA O ESTORNO DA APROVAÇÃO DA ORDEM DE COMPRA ? NR >>>>> 9001 ATENÇÃO "
                                      "CONFIRA O NUMERO DA ORDEM DE COMPRA "_s;
        QTest::newRow("reprovação") << 772 << kEstornarReprovacao
                                    << u"CONFIRMA O ESTORNO DA REPROVAÇÃO DA ORDEM DE COMPRA ? NR >>>>> 9001 ATENÇÃO "
                                       "CONFIRA O NUMERO DA ORDEM DE COMPRA "_s;
    }

    // Goes through the whole reversal with three clicks on the same button: the first without a
    // reason, the second without a justification, the third complete. Only the third reaches the
    // question, and after a yes the tables are compared one by one.
    void estornoPelaTela()
    {
        QFETCH(int, sps);
        QFETCH(QString, passo);
        QFETCH(QString, pergunta);
        decidida(sps);
        achar(u"ESTORNAR"_s, passo, u"9001"_s);
        QVERIFY(!t->BTESTORNAR->isVisible());
        // Ticking the acknowledgement is what brings up the reversal button, so it cannot be
        // pressed by accident on a freshly found order.
        QTest::mouseClick(t->CHKESTORNO, Qt::LeftButton);
        QVERIFY(t->BTESTORNAR->isVisible());
        // Each step offers every reason it is given, none of another step.
        QStringList motivos;
        for (int i = 0; i < t->CMBJUSTIFICATIVA->count(); ++i)
            motivos << t->CMBJUSTIFICATIVA->itemText(i);
        // The reasons belong to the step: three for an approval, two for a refusal. The comparison
        // covers their order as well as their number.
        const QStringList esperados = sps == 774
            ? QStringList{u"APROVAÇÃO DADA POR ENGANO"_s, u"PRAZO DE PAGAMENTO RENEGOCIADO COM O FORNECEDOR"_s,
                          u"VALOR DA ORDEM DE COMPRA INCORRETO"_s}
            : QStringList{u"FORNECEDOR APRESENTOU NOVA PROPOSTA"_s, u"REPROVAÇÃO DADA POR ENGANO"_s};
        QCOMPARE(motivos, esperados);
        // No reason, then no justification: nothing is written. Without a reason the
        // list becomes the first stop of Tab; the focus stays where it was.
        t->TXTJUSTIFICATIVA->setFocus();
        QTest::mouseClick(t->BTESTORNAR, Qt::LeftButton);
        QCOMPARE(primeiroDaTabulacao(t), static_cast<QWidget *>(t->CMBJUSTIFICATIVA));
        QVERIFY(!t->CMBJUSTIFICATIVA->hasFocus());
        teste::escolher(t->CMBJUSTIFICATIVA, sps == 774 ? u"APROVAÇÃO DADA POR ENGANO"_s
                                                        : u"REPROVAÇÃO DADA POR ENGANO"_s);
        QTest::mouseClick(t->BTESTORNAR, Qt::LeftButton);
        // One message per refused click, in click order. The second click had a reason but no
        // justification, so the reason is checked before the justification.
        QCOMPARE(servicos().mensagens.textos(), (QStringList{u"POR FAVOR INFORMAR O MOTIVO DO ESTORNO"_s,
                                                             u"POR FAVOR INFORMAR A JUSTIFICATIVA DO ESTORNO"_s}));
        QCOMPARE(um(u"SELECT COUNT(*) FROM SIS_REG_ESTORNO"_s), u"0"_s);
        // Typed in lower case on purpose: the box turns the text into capitals while typing, and
        // the capitals are what is later found in the register.
        QTest::keyClicks(t->TXTJUSTIFICATIVA, u"decidida sem o orcamento"_s);
        QCOMPARE(t->TXTJUSTIFICATIVA->text(), u"DECIDIDA SEM O ORCAMENTO"_s);
        // The two warnings are dropped and a yes is prepared before the click, so the confirmation
        // question must be the only message that the third click leaves.
        servicos().mensagens.limpar();
        servicos().mensagens.responder(ui::Mensagens::Resposta::Sim);
        QTest::mouseClick(t->BTESTORNAR, Qt::LeftButton);
        QCOMPARE(servicos().mensagens.textos(), QStringList{pergunta});
        QCOMPARE(servicos().mensagens.vistas().front().titulo, u"ATENÇÃO"_s);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        // One register row is expected, since a second would add another part after ';'. For an
        // approval it reads 9357|OCF|9001|9357|DECIDIDA SEM O ORCAMENTO|1, where the final 1 is
        // the session's user; a refusal has 9360 in both places.
        QCOMPARE(linhas(u"SELECT PSE, CTRL, NR_CTRL, CES, JUSTIFICATIVA, CUS FROM SIS_REG_ESTORNO"_s),
                 QString::number(sps == 774 ? 9357 : 9360) + u"|OCF|9001|"_s
                     + QString::number(sps == 774 ? 9357 : 9360) + u"|DECIDIDA SEM O ORCAMENTO|1"_s);
        // The register number ties the reversal together: the screen keeps it, and the order and
        // the position must carry the same one.
        QCOMPARE(t->LBLREGESTORNO, um(u"SELECT NR_REGEST FROM SIS_REG_ESTORNO"_s));
        QCOMPARE(linhas(u"SELECT SPS, NR_REGEST FROM FIN_OCF WHERE NR_OCF = 9001"_s), u"770|"_s + t->LBLREGESTORNO);
        // DISTINCT folds equal values, so the result is plain "770" only if the forecast rows all
        // have that status; one row left behind would give a list of two values.
        QCOMPARE(um(u"SELECT GROUP_CONCAT(DISTINCT SPS) FROM FIN_OCF_PREVISAO WHERE NR_OCF = 9001"_s), u"770"_s);
        QCOMPARE(um(u"SELECT SPS FROM COMPRA_PCFOR_OCF WHERE NR_OCF = 9001"_s), u"770"_s);
        QCOMPARE(um(u"SELECT NR_REGEST FROM FIN_OCF_POSICAO WHERE NR_OCF = 9001"_s), t->LBLREGESTORNO);
        // The acknowledgement keeps its state; the button waits for it again.
        QVERIFY(t->CHKESTORNO->isChecked());
        QVERIFY(!t->BTESTORNAR->isVisible());
    }

    // The justification box is empty only when it holds nothing: blanks go on to
    // the question, and the reversal is recorded.
    void justificativaDeBrancos()
    {
        decidida(774);
        achar(u"ESTORNAR"_s, kEstornarAprovacao, u"9001"_s);
        QTest::mouseClick(t->CHKESTORNO, Qt::LeftButton);
        teste::escolher(t->CMBJUSTIFICATIVA, u"APROVAÇÃO DADA POR ENGANO"_s);
        // setText is enough here, since the test is about what the button accepts and not about
        // typing.
        t->TXTJUSTIFICATIVA->setText(u"   "_s);
        servicos().mensagens.limpar();
        servicos().mensagens.responder(ui::Mensagens::Resposta::Sim);
        QTest::mouseClick(t->BTESTORNAR, Qt::LeftButton);
        // A single message, and it is the question: the warning about an empty justification did
        // not come up for three blanks.
        QCOMPARE(servicos().mensagens.textos().size(), 1);
        QVERIFY(servicos().mensagens.textos().front().startsWith(u"CONFIRMA O ESTORNO DA APROVAÇÃO"_s));
        QCOMPARE(um(u"SELECT COUNT(*) FROM SIS_REG_ESTORNO"_s), u"1"_s);
    }

    void estornoRecusadoOuNegado()
    {
        decidida(774);
        achar(u"ESTORNAR"_s, kEstornarAprovacao, u"9001"_s);
        QTest::mouseClick(t->CHKESTORNO, Qt::LeftButton);
        teste::escolher(t->CMBJUSTIFICATIVA, u"APROVAÇÃO DADA POR ENGANO"_s);
        QTest::keyClicks(t->TXTJUSTIFICATIVA, u"X"_s);
        // A no to the question leaves the order at 774, takes the screen back to INICIAR and
        // empties the justification, so the second half of this test has to find the order and
        // fill the boxes again.
        servicos().mensagens.responder(ui::Mensagens::Resposta::Nao);
        QTest::mouseClick(t->BTESTORNAR, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(um(u"SELECT SPS FROM FIN_OCF WHERE NR_OCF = 9001"_s), u"774"_s);
        QVERIFY(t->TXTJUSTIFICATIVA->text().isEmpty());

        // Another workstation put the order back meanwhile: refused, nothing written.
        teste::escolher(t->CMBSEL, kEstornarAprovacao);
        digitar(t->TXTNUMERO, u"9001"_s);
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        // The status changes after the find, so the screen still believes the order is approved.
        // The reversal has to look at the stored status again at the moment of writing; relying on
        // what the find loaded would reverse an order that is already back at 770.
        rodar(u"UPDATE FIN_OCF SET SPS = 770 WHERE NR_OCF = 9001"_s);
        teste::escolher(t->CMBJUSTIFICATIVA, u"APROVAÇÃO DADA POR ENGANO"_s);
        QTest::keyClicks(t->TXTJUSTIFICATIVA, u"X"_s);
        // The box may still be ticked from the first half while the button is hidden. In that case
        // this click only unticks it, and the second click below ticks it again and brings the
        // button up. If one click is enough, the second is skipped.
        if (!t->BTESTORNAR->isVisible())
            QTest::mouseClick(t->CHKESTORNO, Qt::LeftButton);
        if (!t->BTESTORNAR->isVisible())
            QTest::mouseClick(t->CHKESTORNO, Qt::LeftButton);
        servicos().mensagens.limpar();
        QTest::mouseClick(t->BTESTORNAR, Qt::LeftButton);
        // The question still comes first and the refusal after it: the stored status is checked
        // once the user has confirmed, and the refusal quotes the status found then, that of 770.
        QCOMPARE(servicos().mensagens.textos().size(), 2);
        QCOMPARE(servicos().mensagens.textos().at(1),
                 u"POR FAVOR VERIFIQUE ,O PROCESSO NÃO PODE SER ESTORNADO,POR FAVOR VERIFIQUE O STATUS DO PROCESSO "
                 "-> OCF AGUARDANDO LIBERAÇÃO DO FINANCEIRO"_s);
        QCOMPARE(um(u"SELECT COUNT(*) FROM SIS_REG_ESTORNO"_s), u"0"_s);
    }

    // Reversed, then approved again on the approval screen: two positions.
    void estornadaEAprovadaDeNovo()
    {
        decidida(774);
        achar(u"ESTORNAR"_s, kEstornarAprovacao, u"9001"_s);
        QTest::mouseClick(t->CHKESTORNO, Qt::LeftButton);
        teste::escolher(t->CMBJUSTIFICATIVA, u"APROVAÇÃO DADA POR ENGANO"_s);
        QTest::keyClicks(t->TXTJUSTIFICATIVA, u"X"_s);
        // No answer is prepared for the question in this test. The status of 770 checked next
        // shows that the reversal went through, so an unprepared question counts as confirmed.
        QTest::mouseClick(t->BTESTORNAR, Qt::LeftButton);
        QCOMPARE(um(u"SELECT SPS FROM FIN_OCF WHERE NR_OCF = 9001"_s), u"770"_s);
        t->close();
        t = nullptr;

        auto *a = new FINANCEIRO_FRMORDEMDECOMPRA_OCF(sessao_, u"OCF"_s);
        a->setAttribute(Qt::WA_DeleteOnClose);
        a->iniciar();
        a->show();
        teste::escolher(a->CMBSEL, u"LIBERAR OCF - FINANCEIRO"_s);
        // Row 0 is the heading, so 0 can stand for "not found". The order is looked up by the
        // number in column 1, because its place in the list is not fixed.
        int linha = 0;
        for (int l = 1; l < a->GRIDDADOS->linhas(); ++l)
            if (a->GRIDDADOS->texto(l, 1) == u"9001")
                linha = l;
        QVERIFY(linha > 0);
        teste::clicarLinha(a->GRIDDADOS, linha);
        teste::escolher(a->CMBPOSICAOFIN, u"01-APROVAR A ORDEM DE COMPRA"_s);
        QTest::mouseClick(a->BTAPROVAR, Qt::LeftButton);
        a->close();
        QCOMPARE(um(u"SELECT SPS FROM FIN_OCF WHERE NR_OCF = 9001"_s), u"774"_s);
        // The second field is 1 when the position has no register number. So "1|0" is the old
        // approval, stamped by the reversal but still live, and "1|1" the new approval. Ordering
        // by idPOCF puts the older one first.
        QCOMPARE(linhas(u"SELECT PFIN, NR_REGEST IS NULL FROM FIN_OCF_POSICAO WHERE NR_OCF = 9001 AND SIT_REG = 'E' "
                        "ORDER BY idPOCF"_s),
                 u"1|0;1|1"_s);
    }

    // A writer of the reversal that fails is recorded under its own tag and name,
    // and nothing of the reversal stays.
    void estornoFalhaNumGravador_data()
    {
        // Each row makes one table reject the write, through a trigger put on it during the test.
        // The expected tag and name say which writer must report the failure; the order and its
        // links share the name ESTORNAR_FIN_OCF, and only the tag tells them apart.
        QTest::addColumn<QString>("gatilho");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        QTest::newRow("register") << u"BEFORE INSERT ON SIS_REG_ESTORNO"_s << u"F-0233-00032"_s
                                  << u"GRAVAR_REG_ESTORNO"_s;
        QTest::newRow("register detail") << u"BEFORE INSERT ON SIS_REG_ESTORNO_DETALHE"_s << u"F-0233-00033"_s
                                         << u"GRAVAR_SIS_REG_ESTORNO_DETALHE"_s;
        QTest::newRow("order") << u"BEFORE UPDATE ON FIN_OCF"_s << u"F-0233-00031"_s << u"ESTORNAR_FIN_OCF"_s;
        QTest::newRow("position") << u"BEFORE UPDATE ON FIN_OCF_POSICAO"_s << u"F-0233-00035"_s
                                  << u"ESTORNAR_FIN_OCF_POSICAO"_s;
        QTest::newRow("forecast") << u"BEFORE UPDATE ON FIN_OCF_PREVISAO"_s << u"F-0233-00034"_s
                                  << u"ESTORNAR_FIN_OCF_PREVISAO"_s;
        QTest::newRow("order links") << u"BEFORE UPDATE ON COMPRA_PCFOR_OCF"_s << u"F-0233-00043"_s
                                     << u"ESTORNAR_FIN_OCF"_s;
    }
    void estornoFalhaNumGravador()
    {
        QFETCH(QString, gatilho);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        decidida(774);
        achar(u"ESTORNAR"_s, kEstornarAprovacao, u"9001"_s);
        QTest::mouseClick(t->CHKESTORNO, Qt::LeftButton);
        teste::escolher(t->CMBJUSTIFICATIVA, u"APROVAÇÃO DADA POR ENGANO"_s);
        QTest::keyClicks(t->TXTJUSTIFICATIVA, u"X"_s);
        const QString antes = linhas(u"SELECT SPS, NR_REGEST FROM FIN_OCF WHERE NR_OCF = 9001"_s);
        // The error record is emptied just before the failure is provoked, so the single row
        // expected afterwards can only come from this click.
        teste::limparRegistroErros();
        // The trigger is created after the order is prepared and found, because decidida updates
        // several of the same tables and would be stopped by it. SQLSTATE 45000 is MySQL's general
        // state for errors raised by the user's own code.
        rodar(u"CREATE TRIGGER tst_falha_estorno "_s + gatilho
              + u" FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'"_s);
        // A failed check returns from the test at once, so the drop hangs on the scope's end. A
        // trigger left in place would make the preparation of later tests fail.
        auto semGatilho = qScopeGuard([] { rodar(u"DROP TRIGGER tst_falha_estorno"_s); });
        servicos().mensagens.responder(ui::Mensagens::Resposta::Sim);
        QTest::mouseClick(t->BTESTORNAR, Qt::LeftButton);
        // A failed write is not answered with a warning: the program is told to end, after the
        // error has been recorded.
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r.primeira().texto(u"COD_ERRO"), r.primeira().texto(u"ERRO")}),
                 (QStringList{etiqueta, nome}));
        // Whichever writer failed, earlier ones may already have done their part. These checks
        // cover the other tables of the reversal too, which shows that its writes stand or fall
        // together.
        QCOMPARE(um(u"SELECT COUNT(*) FROM SIS_REG_ESTORNO"_s), u"0"_s);
        QCOMPARE(um(u"SELECT COUNT(*) FROM SIS_REG_ESTORNO_DETALHE"_s), u"0"_s);
        QCOMPARE(linhas(u"SELECT SPS, NR_REGEST FROM FIN_OCF WHERE NR_OCF = 9001"_s), antes);
        QCOMPARE(um(u"SELECT COUNT(*) FROM FIN_OCF_POSICAO WHERE NR_REGEST IS NOT NULL"_s), u"0"_s);
        QCOMPARE(um(u"SELECT GROUP_CONCAT(DISTINCT SPS) FROM COMPRA_PCFOR_OCF WHERE NR_OCF = 9001"_s), u"774"_s);
    }

    // Three instalments of 30/60/90 days from an invoice of 10/01/2020: the days are
    // the picked term's, also where a deleted term of another code keeps its name.
    void reparoParcelado_data()
    {
        QTest::addColumn<QString>("outrosPrazos");
        QTest::newRow("prazo escolhido") << QString();
        // The deleted term has the same name but days of 10, 20 and 30. If the days were looked up
        // by name, the first date could become 20/01/2020 instead of 09/02/2020.
        QTest::newRow("homonimo excluido") << u"INSERT INTO FINZTR_OPFI_PRAZO_FATURA (pOpfi, PRAZO_OPFI, Tpar, "
                                              "PRAZO_1, PRAZO_2, PRAZO_3, SIT_REG) VALUES "
                                              "(9, '30/60/90 DIAS', 3, 10, 20, 30, 'X')"_s;
    }
    void reparoParcelado()
    {
        QFETCH(QString, outrosPrazos);
        if (!outrosPrazos.isEmpty())
            rodar(outrosPrazos);
        // Replaces the two forecast rows of the loaded order by three, one for each instalment to
        // be repaired; 3 times 411.52 is the order's 1234.56. The old form, operation and
        // instalment count differ from the ones picked later, so each of them has to be rewritten.
        rodar(u"DELETE FROM FIN_OCF_PREVISAO WHERE NR_OCF = 9001;"
              "UPDATE FIN_OCF SET SPS = 774, fOPFI = 4, OPFI = 3, TPAR = 1 WHERE NR_OCF = 9001;"
              "INSERT INTO FIN_OCF_PREVISAO (NR_OCF, PARCELA, DT_PCX, vPCX, OPFI, fOPFI, SPS, SIT_REG) VALUES "
              "(9001, '001/003', '2024-04-01', 411.52, 3, 4, 774, 'E'), "
              "(9001, '002/003', '2024-05-01', 411.52, 3, 4, 774, 'E'), "
              "(9001, '003/003', '2024-06-01', 411.52, 3, 4, 774, 'E')"_s);
        achar(u"REPARO"_s, kReparo, u"9001"_s);
        QCOMPARE(visiveis({t->BtAlterar, t->BTCancelar, t->BtSair, t->BtSalvar}),
                 (QStringList{u"BtAlterar"_s, u"BTCancelar"_s, u"BtSair"_s}));
        // The boxes open on what the order has stored, form 4 and operation 3, and do not start
        // out blank.
        QCOMPARE(t->OPFI->CMBTIPO_OPFI->currentText(), u"A PRAZO"_s);
        QCOMPARE(t->OPFI->CMBFORMA_OPFI->currentText(), u"30 DIAS"_s);
        QTest::mouseClick(t->BtAlterar, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"ALTERAR"_s);
        QCOMPARE(abas(t->TABGERAL),
                 (QStringList{u"Razão Social"_s, u"OCF"_s, u"PCFOR"_s, u"Manutenção"_s, u"Produto(s)"_s}));
        // Before a type is chosen, form and operation cannot be picked; the type decides what they
        // offer.
        QVERIFY(!t->OPFI->CMBFORMA_OPFI->isEnabled() && !t->OPFI->CMBOPFI->isEnabled());
        teste::escolher(t->OPFI->CMBTIPO_OPFI, u"PARCELADO"_s);
        // A type paid in instalments takes its dates from a term, so the instalment frame replaces
        // the one for a single due date.
        QVERIFY(t->FRAOPFI_PARCELA->isVisible() && !t->FRAOPFI_VENCTO->isVisible());
        teste::escolher(t->OPFI->CMBOPFI, u"CHEQUE"_s);
        teste::escolher(t->OPFI->CMBPARCELA, u"3 PARCELA"_s);
        teste::escolher(t->OPFI->CMBPRAZO_OPFI, u"30/60/90 DIAS"_s);
        // The issue date is asked before anything is written.
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"POR FAVOR INFORME A DATA DE EMISSÃO DA NOTA"_s});
        // The screen stayed in ALTERAR with the choices intact after the warning, so filling in
        // the date and saving again is all that is needed.
        t->MSKDTEMISSAO->setText(u"10/01/2020"_s);
        servicos().mensagens.limpar();
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        QVERIFY(servicos().mensagens.textos().isEmpty());
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        // The order now has form 30, operation 6, three instalments and term code 3, the pOpfi of
        // the picked 30/60/90 term.
        QCOMPARE(linhas(u"SELECT fOPFI, OPFI, TPAR, pOPFI FROM FIN_OCF WHERE NR_OCF = 9001"_s), u"30|6|3|3"_s);
        // Counted from 10/01/2020, 30 days give 09/02, 60 give 10/03 because February 2020 has 29
        // days, and 90 give 09/04. The amounts stay as they were; a repair moves dates and terms
        // only.
        QCOMPARE(linhas(u"SELECT PARCELA, DT_PCX, fOPFI, OPFI, vPCX FROM FIN_OCF_PREVISAO WHERE NR_OCF = 9001 "
                        "ORDER BY PARCELA"_s),
                 u"001/003|2020-02-09|30|6|411.52;002/003|2020-03-10|30|6|411.52;003/003|2020-04-09|30|6|411.52"_s);
    }

    // What a type offers on the repair page: its operations (or type names), whether
    // the form is open, and the due-date frame, which shows once a type is chosen.
    void listasDoTipo_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("formaLivre");
        QTest::addColumn<QStringList>("contem");
        QTest::addColumn<QStringList>("naoContem");
        QTest::newRow("3: operações de parcelamento") << u"PARCELADO"_s << true
                                                      << QStringList{u"CHEQUE"_s, u"CONTRA RECIBO"_s}
                                                      << QStringList{u"CARTAO DEBITO"_s};
        QTest::newRow("sem regra: tipos P_DF") << u"OUTRO TST"_s << false << QStringList{u"DEBITO TST"_s}
                                               << QStringList{u"CHEQUE"_s};
    }
    void listasDoTipo()
    {
        QFETCH(QString, tipo);
        // Set up before the inserts, so the added types and the form are removed even if a later
        // check fails. Otherwise they would turn up in the lists of other tests.
        const auto limpar = qScopeGuard([] {
            rodar(u"DELETE FROM FINZTR_OPFI_TIPO WHERE tOPFI IN (11, 13); DELETE FROM FINZTR_OPFI_FORMA WHERE "
                  "fOPFI = 110"_s);
        });
        // Type 11 is one the screen has no rule of its own for. Type 13 is there only to be
        // listed: its OPSEL of P_DF is what should bring its name into the operation box when type
        // 11 is picked.
        rodar(u"INSERT IGNORE INTO FINZTR_OPFI_TIPO (tOPFI, TIPO_OPFI, SELR, SELD, PGBol, OPSEL, SPS, SIT_REG) VALUES "
              "(11, 'OUTRO TST', 'N', 'S', 'N', 'SELD', 760, 'E'), (13, 'DEBITO TST', 'N', 'N', 'N', 'P_DF', 760, 'E');"
              "INSERT IGNORE INTO FINZTR_OPFI_FORMA (fOPFI, FORMA_OPFI, tOPFI, SIT_REG) VALUES (110, 'OUTRO TST', 11, 'E');"
              "UPDATE FIN_OCF SET SPS = 774 WHERE NR_OCF = 9001"_s);
        achar(u"REPARO"_s, kReparo, u"9001"_s);
        QTest::mouseClick(t->BtAlterar, Qt::LeftButton);
        QVERIFY(!t->FRAOPFI_VENCTO->isVisible());
        teste::escolher(t->OPFI->CMBTIPO_OPFI, tipo);
        QTEST(t->OPFI->CMBFORMA_OPFI->isEnabled(), "formaLivre");
        QStringList itens;
        for (int i = 0; i < t->OPFI->CMBOPFI->count(); ++i)
            itens << t->OPFI->CMBOPFI->itemText(i);
        QFETCH(QStringList, contem);
        QFETCH(QStringList, naoContem);
        for (const QString &i : contem)
            QVERIFY2(itens.contains(i), qPrintable(i));
        for (const QString &i : naoContem)
            QVERIFY2(!itens.contains(i), qPrintable(i));
        // The due-date frame appears for types with a single payment date; PARCELADO shows the
        // instalment frame instead.
        QCOMPARE(t->FRAOPFI_VENCTO->isVisible(), tipo != u"PARCELADO");
    }

    // The start list: live items of step 162 only, the step's text beside its
    // number even when its documentation row is marked deleted, the issue data
    // only with user, date and time, a missing user leaving the name out.
    void listaDoFluxo()
    {
        // Five rows, one for each case: complete, without a date, with an unknown user, of another
        // step, and deleted. The last two must not be listed, which leaves three lines.
        rodar(u"INSERT INTO FLUXO_TRABALHO (CTRL, NR_CTRL, PSE, COMENTARIO, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
              "('OCF', 9001, 162, 'COM USUARIO', 4711, '2024-03-05', '09:07:30', NULL, 'E'), "
              "('OCF', 9002, 162, 'SEM DATA', 4711, NULL, '09:07:30', NULL, 'E'), "
              "('OCF', 9003, 162, 'USUARIO SUMIU', 999999, '2024-03-06', '10:00:00', NULL, 'E'), "
              "('OCF', 9004, 163, 'OUTRO PASSO', 1, '2024-03-05', '09:07:30', NULL, 'E'), "
              "('OCF', 9005, 162, 'EXCLUIDO', 1, '2024-03-05', '09:07:30', NULL, 'X')"_s);
        teste::BancoTeste::atual().executarScript(
            u"arventis_doc"_s, u"UPDATE arventis_doc_pse_processo SET SIT_REG = 'X' WHERE PSE = 162"_s);
        // The step's text lives in another database, arventis_doc, so this guard puts its row back
        // to live itself, also when the test fails.
        auto viva = qScopeGuard([] {
            teste::BancoTeste::atual().executarScript(
                u"arventis_doc"_s, u"UPDATE arventis_doc_pse_processo SET SIT_REG = 'E' WHERE PSE = 162"_s);
        });
        rodar(u"INSERT INTO SIS_SRS_USUARIO (CUS, NOME) VALUES (4711, 'FULANO DO FLUXO')"_s);
        auto semUsuario = qScopeGuard([] { rodar(u"DELETE FROM SIS_SRS_USUARIO WHERE CUS = 4711"_s); });
        // Opened last, since the list is read when the screen starts.
        abrir(u"ESTORNAR"_s);
        QStringList vistas;
        for (int i = 1; i <= t->GRIDDADOS->linhasDados(); ++i) {
            const QStringList c = t->GRIDDADOS->textosLinha(i);
            // Keeps the comment, the step and the issue data, columns 3, 5 and 6; the comment
            // identifies the case in a failure report.
            vistas << c.value(3) + u'|' + c.value(5) + u'|' + c.value(6);
        }
        // Seconds are cut, so 09:07:30 appears as 09:07. Without a date the issue text is empty
        // altogether, even though user and time are known. With an unknown user only the name is
        // missing and its separator stays, hence the leading hyphen.
        QCOMPARE(vistas, (QStringList{u"COM USUARIO|162-LIBERAR OCF - FINANCEIRO|FULANO DO FLUXO-05/03/2024-09:07"_s,
                                      u"SEM DATA|162-LIBERAR OCF - FINANCEIRO|"_s,
                                      u"USUARIO SUMIU|162-LIBERAR OCF - FINANCEIRO|-06/03/2024-10:00"_s}));
    }

    // The strip's twelve headings, each over the boxes of its stage.
    // The order's items cell by cell, and the strip coloured by the link's status:
    // a red, green or orange box by its letter, the stopped step's text beside it.
    void itensEFaixaDoPedido()
    {
        decidida(774);
        achar(u"ESTORNAR"_s, kEstornarAprovacao, u"9001"_s);
        // The first line is 2,5 at 10,00, making 25,00. The currency in column 8 is taken from the
        // grid itself, so it has no part in the comparison.
        QCOMPARE(t->GRIDRELDADOS->textosLinha(1),
                 (QStringList{u"1"_s, u"501"_s, QString(), QString(), QString(), u"2,5"_s, u"10,00"_s, u"25,00"_s,
                              t->GRIDRELDADOS->texto(1, 8), u"1,000"_s, QString(), QString(), QString()}));
        // The status text is a fixed-width record: the first 18 characters are one letter for each
        // box of the strip, and the 40 after them are the text of the step where the process
        // stopped.
        const QString etapas = verificacoes::OBTER_DESCRICAO_STATUS_PROCESSO(774);
        for (int i = 0; i < 18; ++i) {
            // A letter without a colour of its own leaves the box in its resting pink, which is
            // lighter for box 5 than for the others. The valid check is needed because corDaEtapa
            // returns an invalid colour for such letters.
            const QColor esperada = verificacoes::corDaEtapa(etapas.at(i)).isValid()
                                        ? verificacoes::corDaEtapa(etapas.at(i))
                                        : (i == 5 ? QColor(255, 192, 192) : QColor(255, 128, 128));
            QCOMPARE(t->LBLMS[static_cast<size_t>(i)]->palette().color(QPalette::Window), esperada);
        }
        QCOMPARE(t->LBLSTATUSPARADO->text(), etapas.mid(18, 40));
    }

    void titulosDaFaixa()
    {
        abrir(u"ESTORNAR"_s);
        auto *grade = qobject_cast<QGridLayout *>(t->FRAMOSTRA->layout());
        QVERIFY(grade);
        QStringList titulos;
        for (int i = 0; i < grade->count(); ++i) {
            auto *l = qobject_cast<QLabel *>(grade->itemAt(i)->widget());
            int linha = 0, coluna = 0, linhas = 0, colunas = 0;
            grade->getItemPosition(i, &linha, &coluna, &linhas, &colunas);
            // Only labels in the top row are headings. Each becomes TEXT@column+span, so
            // "CTRLP@2+2" starts at column 2 and covers columns 2 and 3.
            if (l && linha == 0)
                titulos << l->text() + u'@' + QString::number(coluna) + u'+' + QString::number(colunas);
        }
        // The spans add up to 18, the number of boxes coloured in itensEFaixaDoPedido, with no gap
        // between one heading and the next. A box added to a stage would have to widen its heading
        // and shift the ones after it.
        QCOMPARE(titulos, (QStringList{u"RECBTO@0+1"_s, u"RMR@1+1"_s, u"CTRLP@2+2"_s, u"TÉCNICO@4+1"_s,
                                       u"S.TÉC@5+1"_s, u"CTRLQ@6+1"_s, u"CTRLP@7+1"_s, u"RME@8+1"_s,
                                       u"EMBALAGEM@9+3"_s, u"EXPEDIÇÃO@12+1"_s, u"NOTA FISCAL@13+3"_s,
                                       u"CTRLSAIDA@16+2"_s}));
    }

    // The list's row opens the order held only under the direct-purchase actions.
    void cliqueNaLista()
    {
        abrir(u"ESTORNAR"_s);
        rodar(u"INSERT INTO FLUXO_TRABALHO (CTRL, NR_CTRL, PSE, COMENTARIO, SIT_REG) VALUES "
              "('OCF', 9001, 162, 'AGUARDA', 'E')"_s);
        // The row was inserted after the screen had opened, so the list has to be loaded again
        // before it can be clicked.
        t->INICIAR_TELA();
        QVERIFY(t->GRIDDADOS->linhasDados() >= 1);
        teste::clicarLinha(t->GRIDDADOS, 1);
        // With no direct-purchase action chosen the click has no effect and the screen stays at
        // its start.
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        t->CMBSEL->addItem(u"CD02- AUTORIZADA-FORMAR PREÇO"_s);
        t->CMBSEL->setCurrentIndex(t->CMBSEL->count() - 1);
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        // No order number was typed before this click, so the screen holds none; opening it must
        // still not end the program with an error.
        QVERIFY(!servicos().encerramento.encerrada());
    }

    void dataDoTipo_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("vencimento");
        QTest::addColumn<bool>("editavel");
        // 31/01/2020 plus 30 days is 01/03/2020, one day for 1 March after the 29 of February. The
        // other two types propose the session date itself, and only the cheque lets the user
        // change it.
        QTest::newRow("4: mais 30 dias") << u"BOLETO 30 DIAS"_s << u"01/03/2020"_s << false;
        QTest::newRow("2: a vista") << u"A VISTA"_s << u"31/01/2020"_s << false;
        QTest::newRow("6: cheque") << u"CHEQUE"_s << u"31/01/2020"_s << true;
    }

    // The due date each type proposes from the session date of 31/01/2020.
    void dataDoTipo()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, vencimento);
        QFETCH(bool, editavel);
        rodar(u"UPDATE FIN_OCF SET SPS = 774 WHERE NR_OCF = 9001"_s);
        achar(u"REPARO"_s, kReparo, u"9001"_s);
        QTest::mouseClick(t->BtAlterar, Qt::LeftButton);
        teste::escolher(t->OPFI->CMBTIPO_OPFI, tipo);
        QCOMPARE(t->MSKDT_VCTO->texto(), vencimento);
        // Both states are looked at because the lock can sit on the frame or on the box; the date
        // can be edited only when both are enabled.
        QCOMPARE(t->MSKDT_VCTO->isEnabled() && t->FRAOPFI_VENCTO->isEnabled(), editavel);
    }

    // A type that locks the due date, then one that leaves it to the user: the
    // date is editable again, frame and box.
    void dataLiberadaPeloTipoSeguinte_data()
    {
        QTest::addColumn<QString>("antes");
        QTest::newRow("2 then 6") << u"A VISTA"_s;
        QTest::newRow("4 then 6") << u"BOLETO 30 DIAS"_s;
    }
    void dataLiberadaPeloTipoSeguinte()
    {
        QFETCH(QString, antes);
        rodar(u"UPDATE FIN_OCF SET SPS = 774 WHERE NR_OCF = 9001"_s);
        achar(u"REPARO"_s, kReparo, u"9001"_s);
        QTest::mouseClick(t->BtAlterar, Qt::LeftButton);
        teste::escolher(t->OPFI->CMBTIPO_OPFI, antes);
        // Confirms that the first type really locked the date. Otherwise the last check would hold
        // without anything having been released.
        QVERIFY(!(t->MSKDT_VCTO->isEnabled() && t->FRAOPFI_VENCTO->isEnabled()));
        teste::escolher(t->OPFI->CMBTIPO_OPFI, u"CHEQUE"_s);
        QCOMPARE(t->MSKDT_VCTO->texto(), u"31/01/2020"_s);
        QVERIFY(t->MSKDT_VCTO->isEnabled() && t->FRAOPFI_VENCTO->isEnabled());
    }

    // One payment of type 4: every live forecast row takes the one date.
    void reparoUmPagamento()
    {
        // Starts with two instalments and a term code, so that the 1 and the NULL expected
        // afterwards can only come from the repair.
        rodar(u"UPDATE FIN_OCF SET SPS = 774, TPAR = 2, pOPFI = 1 WHERE NR_OCF = 9001"_s);
        achar(u"REPARO"_s, kReparo, u"9001"_s);
        QTest::mouseClick(t->BtAlterar, Qt::LeftButton);
        teste::escolher(t->OPFI->CMBTIPO_OPFI, u"BOLETO 30 DIAS"_s);
        t->MSKDTEMISSAO->setText(u"15/01/2020"_s);
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        QVERIFY(servicos().mensagens.textos().isEmpty());
        QCOMPARE(linhas(u"SELECT fOPFI, OPFI, TPAR, pOPFI FROM FIN_OCF WHERE NR_OCF = 9001"_s), u"40|40|1|NULL"_s);
        // The date is the proposed one, 30 days from the session's 31/01/2020. Counted from the
        // invoice date of 15/01/2020 it would have been 14/02/2020. Both rows keep their own
        // 617.28.
        QCOMPARE(linhas(u"SELECT PARCELA, DT_PCX, fOPFI, OPFI, vPCX FROM FIN_OCF_PREVISAO WHERE NR_OCF = 9001 "
                        "ORDER BY PARCELA"_s),
                 u"1|2020-03-01|40|40|617.28;2|2020-03-01|40|40|617.28"_s);
    }

    // A writer of the repair that fails is recorded under its own tag and name,
    // and the order and its forecast stay as they were.
    void reparoFalhaNumGravador_data()
    {
        QTest::addColumn<QString>("gatilho");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        QTest::newRow("order") << u"BEFORE UPDATE ON FIN_OCF"_s << u"F-0233-00037"_s << u"GRAVAR_FIN_OCF"_s;
        QTest::newRow("forecast") << u"BEFORE UPDATE ON FIN_OCF_PREVISAO"_s << u"F-0233-00038"_s
                                  << u"GRAVAR_FIN_OCF_PREVISAO"_s;
    }
    void reparoFalhaNumGravador()
    {
        QFETCH(QString, gatilho);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        rodar(u"UPDATE FIN_OCF SET SPS = 774, TPAR = 2, pOPFI = 1 WHERE NR_OCF = 9001"_s);
        achar(u"REPARO"_s, kReparo, u"9001"_s);
        QTest::mouseClick(t->BtAlterar, Qt::LeftButton);
        teste::escolher(t->OPFI->CMBTIPO_OPFI, u"BOLETO 30 DIAS"_s);
        t->MSKDTEMISSAO->setText(u"15/01/2020"_s);
        // Order and forecast are read before the trigger exists, and compared again after the
        // failure. Both are compared in both data rows, so a write that got through before the
        // other one failed would show up.
        const QString ordem = linhas(u"SELECT fOPFI, OPFI, TPAR, pOPFI FROM FIN_OCF WHERE NR_OCF = 9001"_s);
        const QString previsao = linhas(u"SELECT PARCELA, DT_PCX, fOPFI, OPFI FROM FIN_OCF_PREVISAO "
                                        "WHERE NR_OCF = 9001 ORDER BY PARCELA"_s);
        teste::limparRegistroErros();
        rodar(u"CREATE TRIGGER tst_falha_reparo "_s + gatilho
              + u" FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'"_s);
        // Dropped at the end of the scope, because other tests update these tables while preparing
        // their data.
        auto semGatilho = qScopeGuard([] { rodar(u"DROP TRIGGER tst_falha_reparo"_s); });
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r.primeira().texto(u"COD_ERRO"), r.primeira().texto(u"ERRO")}),
                 (QStringList{etiqueta, nome}));
        QCOMPARE(linhas(u"SELECT fOPFI, OPFI, TPAR, pOPFI FROM FIN_OCF WHERE NR_OCF = 9001"_s), ordem);
        QCOMPARE(linhas(u"SELECT PARCELA, DT_PCX, fOPFI, OPFI FROM FIN_OCF_PREVISAO WHERE NR_OCF = 9001 "
                        "ORDER BY PARCELA"_s),
                 previsao);
    }

    // A one-payment type with its due date emptied is refused before anything is
    // written; the focus stays where it was, the due-date box becomes the first stop of Tab.
    void vencimentoEmBranco()
    {
        rodar(u"UPDATE FIN_OCF SET SPS = 774 WHERE NR_OCF = 9001"_s);
        achar(u"REPARO"_s, kReparo, u"9001"_s);
        QTest::mouseClick(t->BtAlterar, Qt::LeftButton);
        teste::escolher(t->OPFI->CMBTIPO_OPFI, u"CHEQUE"_s);
        t->MSKDT_VCTO->esvaziar();
        t->MSKDTEMISSAO->setText(u"15/01/2020"_s);
        // The focus is put on a known box first; otherwise the check that it did not jump to the
        // due date would say nothing.
        t->MSKDTEMISSAO->setFocus();
        servicos().mensagens.limpar();
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"Favor Informar a Data do Vencimento !"_s});
        QCOMPARE(t->LBLPROCESSO, u"ALTERAR"_s);
        QCOMPARE(primeiroDaTabulacao(t), static_cast<QWidget *>(t->MSKDT_VCTO));
        QVERIFY(!t->MSKDT_VCTO->hasFocus());
        // COALESCE turns a database NULL into readable text. The form was never set for this
        // order, so "NULL" means that the refused save wrote nothing.
        QCOMPARE(um(u"SELECT COALESCE(fOPFI, 'NULL') FROM FIN_OCF WHERE NR_OCF = 9001"_s), u"NULL"_s);
    }

    void dataImpossivel_data()
    {
        QTest::addColumn<QString>("emissao");
        QTest::addColumn<QString>("mensagem");
        // Day and month are told apart: 31/02 has a valid month and a day it lacks, 10/13 has a
        // month that does not exist. Each has its own message, the second ending in a space.
        QTest::newRow("31 de fevereiro") << u"31/02/2020"_s << u"O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA"_s;
        QTest::newRow("mês 13") << u"10/13/2020"_s << u"O MES INFORMADO NÃO E VALIDO "_s;
    }

    void dataImpossivel()
    {
        QFETCH(QString, emissao);
        rodar(u"UPDATE FIN_OCF SET SPS = 774 WHERE NR_OCF = 9001"_s);
        achar(u"REPARO"_s, kReparo, u"9001"_s);
        QTest::mouseClick(t->BtAlterar, Qt::LeftButton);
        // Everything else is filled in correctly, so the invoice date is the only thing left for
        // the save to refuse.
        teste::escolher(t->OPFI->CMBTIPO_OPFI, u"PARCELADO"_s);
        teste::escolher(t->OPFI->CMBOPFI, u"CHEQUE"_s);
        teste::escolher(t->OPFI->CMBPARCELA, u"3 PARCELA"_s);
        teste::escolher(t->OPFI->CMBPRAZO_OPFI, u"30/60/90 DIAS"_s);
        t->MSKDTEMISSAO->setText(emissao);
        servicos().mensagens.limpar();
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        QTEST(servicos().mensagens.textos().join(u'\n'), "mensagem");
        QCOMPARE(t->LBLPROCESSO, u"ALTERAR"_s);
        QCOMPARE(um(u"SELECT CONCAT(COALESCE(fOPFI, 'NULL'), '|', COALESCE(TPAR, 'NULL')) FROM FIN_OCF "
                    "WHERE NR_OCF = 9001"_s),
                 u"NULL|NULL"_s);
        // The loaded forecast is dated 2024. A row before 2021 could only come from this repair,
        // whose invoice date lies in 2020.
        QCOMPARE(um(u"SELECT COUNT(*) FROM FIN_OCF_PREVISAO WHERE DT_PCX < '2021-01-01'"_s), u"0"_s);
    }

    void reimpressao()
    {
        rodar(u"UPDATE FIN_OCF SET SPS = 774 WHERE NR_OCF = 9001"_s);
        achar(u"REIMPRIMIR"_s, kReimprimir, u"9001"_s);
        QVERIFY(t->BTREIMPRIMIR->isVisible());
        // The recorder takes the printer's place and keeps what would be printed. It is shared
        // with the screen through the lambda, so the test can still read it after the click; it
        // must be set before the button is pressed.
        auto gravador = std::make_shared<impressao::EscritorGravador>();
        t->definirEscritor([gravador] { return gravador; });
        QTest::mouseClick(t->BTREIMPRIMIR, Qt::LeftButton);
        QStringList textos;
        for (const auto &op : gravador->textos())
            textos << op.texto;
        // The third text is what marks the sheet as a reprint; the first two show that it is an
        // order and which one.
        QVERIFY(textos.contains(u"ORDEM DE COMPRA - OCF"_s));
        QVERIFY(textos.contains(u"OCF: OCF-A"_s));
        QVERIFY(textos.contains(u"REIMPRESSÃO"_s));
        // The end of the document must be the last thing recorded, so the printing was completed
        // and nothing was sent after it.
        QCOMPARE(gravador->operacoes().back().tipo, impressao::EscritorGravador::Operacao::Tipo::FimDocumento);
    }

    // The approval screen's pop-up entries open this screen with their words.
    void entradasDaAprovacao_data()
    {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("contexto");
        QTest::newRow("ESTORNO") << u"MNU_SISOC_ESTORNO"_s << u"ESTORNAR"_s;
        QTest::newRow("MANUTENÇÃO") << u"MNU_SISOC_REPARO"_s << u"REPARO"_s;
        QTest::newRow("REIMPRIMIR") << u"MNU_SISOC_REIMPRESSAO"_s << u"REIMPRIMIR"_s;
    }

    void entradasDaAprovacao()
    {
        QFETCH(QString, entrada);
        QFETCH(QString, contexto);
        // This screen is held locally and not in t, which is of another type, so cleanup does not
        // know it and the test closes it itself.
        auto *a = new FINANCEIRO_FRMORDEMDECOMPRA_OCF(sessao_, u"OCF"_s);
        a->setAttribute(Qt::WA_DeleteOnClose);
        a->iniciar();
        QAction *acao = a->MNU_SISOC->findChild<QAction *>(entrada);
        QVERIFY(acao && acao->isEnabled());
        acao->trigger();
        // The menu entry opens the screen through the navigator, and the cast gives null if some
        // other screen was opened.
        auto *m = qobject_cast<FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER *>(servicos().navegador.ultima());
        QVERIFY(m);
        // The word handed over by the menu is kept in LBLENTRFORN and decides the steps: two for
        // ESTORNAR, one for the other two words.
        QCOMPARE(m->LBLENTRFORN, contexto);
        QCOMPARE(m->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(m->CMBSEL->count(), contexto == u"ESTORNAR" ? 2 : 1);
        m->close();
        a->close();
    }

    // "DIAS" opens the day count of the payables panels over the screen, through the
    // opener the program installs (purchasing links no postings screen).
    void diasAbreAContagem()
    {
        abrir(u"REPARO"_s);
        QVERIFY(t->BTDIAS->isVisible());
        QTest::mouseClick(t->BTDIAS, Qt::LeftButton);
        QVERIFY(!servicos().encerramento.encerrada());
        QDialog *aberta = servicos().navegador.ultima();
        QVERIFY(aberta);
        // Compared by class name, since this test includes no header of the module that screen
        // belongs to.
        QCOMPARE(QString::fromLatin1(aberta->metaObject()->className()),
                 u"arv::lancamentos::FINANCEIRO_FRMCSTA_PRAZO"_s);
        // The day count must be a child of this screen, so that it lies over it and is not left
        // behind when the screen goes.
        QCOMPARE(aberta->parentWidget(), t);
        aberta->close();
    }
};

// Supplies the program's entry point for this test class. The .moc include after it is needed
// because a class with Q_OBJECT is defined in a .cpp file; without it the generated meta-object
// code would not be compiled in.
ARV_TEST_MAIN(tst_FinanceiroFrmOrdemDeCompraOcfCmer)
#include "tst_financeiro_frmordemdecompra_ocf_cmer.moc"
