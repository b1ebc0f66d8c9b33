/*
 * Opens the bill panels, the income and expense control hub and the day-count screen over a small
 * set of bills in the test database, then checks what they list, show, open and say. The clock and
 * the session are pinned to 15/03/2024 and the bills are loaded once for the whole run, so a test
 * that changes the database has to put it back itself, which scope guards do here. Messages,
 * opened windows and shutdown are read from the shared test services, emptied before and after
 * each test. The usual path is iniciar, show, an action chosen, the search button clicked, and
 * then the grid, totals and messages read.
 */
#include "core/db/relogio.h"
#include "core/records/documentacao.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "finance/postings/account_settlement/financeiro_frmacerto.h"
#include "finance/postings/exchange/financeiro_frmcambio.h"
#include "finance/postings/panels/financeiro_frmcsta_prazo.h"
#include "finance/postings/panels/financeiro_frmctrle_recdesp.h"
#include "finance/postings/panels/paineis_dados.h"
#include "finance/postings/panels/painel_duplicatas.h"
#include "finance/postings/posting/financeiro_frmarquivo_lancto_opfi.h"
#include "finance/postings/settlement/financeiro_frmbaixa_conciliabancaria.h"
#include "finance/treasury/cheques/financeiro_frmboleto_bancario_ctrl.h"
#include "finance/treasury/cheques/financeiro_frmcheque.h"
#include "finance/treasury/commissions/financeiro_frmcomissaovdaserv.h"
#include "finance/treasury/loans/financeiro_frmemprestimos_financiamento.h"
#include "parties/painel_parte.h"

#include "registro_teste.h"
#include "tela_teste.h"

#include <QClipboard>
#include <QGuiApplication>
#include "teste_main.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QHeaderView>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>

using arv::teste::retratar;

using namespace arv;
using namespace arv::lancamentos;
using namespace Qt::Literals::StringLiterals;

namespace {

// What the screens leave here (messages, windows opened, shutdown) adds up until limpar is called,
// so a test that counts messages halfway through clears them just before the step it measures.
teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

// The text may hold several statements parted by semicolons, as the fixture does, so related
// inserts travel in one call.
void sql(const QString &texto)
{
    teste::BancoTeste::atual().executarScript(u"arventis"_s, texto);
}

// Both the session date and the pinned clock come from this day, and the fixture's due dates are
// laid around it: 14/03 is overdue, 15/03 due today, 16/03 due tomorrow. Expected texts such as
// "15/03/2024" and "5 DIAS" are written out in the tests, so moving this day means changing them
// too.
const QDate kHoje(2024, 3, 15);

// Bills of every kind a panel meets, due around 15/03/2024:
//   7000 (supplier 200): 7001 overdue open 100,00; 7002 due today open 200,00; 7003 due
//        tomorrow open 300,00 (at 799, the last open status); 7004 overdue paid 150,00;
//        7005 deleted under the live posting.
//   7100 (supplier 201), two purchases and two fiscal links: 7101 due today open 50,00.
//   7200 deleted posting: 7201 due today 77,00.
//   7300 (client 100): 7301 due today paid 10,00.
// Supplier 203 and client 101, of long names, have no bills.
void carregarDuplicatas()
{
    // The inserts below use fixed keys and the tests compare whole lists and totals, so a row left
    // in one of these tables by something else would either collide with a key or show up as an
    // extra bill.
    teste::BancoTeste::atual().limpar(u"arventis"_s,
                                      {u"FIN_DESPESA"_s, u"FIN_DESPESA_DUPLICATA"_s, u"COMPRA"_s,
                                       u"FISCAL_ARQLF_ARQENTRADA"_s, u"FISCAL_ARQLF_NFe_TERCEIRO"_s,
                                       u"fiscal_contabil_arqlcdf"_s, u"SIS_RS_FORNECEDOR"_s, u"SIS_RS_CLIENTE"_s});
    // The sums the tests expect come from these rows. Open bills are 100 + 200 + 300 + 50 =
    // 650,00, paid ones 150 + 10 = 160,00, together 810,00; supplier 200 alone has 600,00 open and
    // 150,00 paid. Statuses 730 and 799 count as open, 943 and 944 as paid, and SIT_REG 'X' marks
    // a deleted row. The doubled quote in D''OESTE is SQL's escape for one quote, so the name read
    // back is FORNECEDOR D'OESTE.
    sql(u"INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES "
        "(200, 'FORNECEDOR D''OESTE', 4, 1, 'E'), (201, 'ALFA SUPRIMENTOS', 4, 1, 'E'),"
        "(202, 'FORNECEDOR APAGADO', 4, 1, 'X'),"
        "(203, 'COMERCIO E DISTRIBUICAO DE PECAS E ACESSORIOS AUTOMOTIVOS DO VALE DO PARAIBA LTDA', 4, 1, 'E');"
        "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES "
        "(100, 'CLIENTE TESTE', 1, 1, 'E'),"
        "(101, 'INDUSTRIA E COMERCIO DE EMBALAGENS PLASTICAS E PAPELAO ONDULADO SAO JOSE LTDA', 1, 1, 'E');"
        "INSERT INTO FIN_DESPESA (NR_DESPESA, IDtRS, cRS, CE, DOCUMENTO, vDESPESA, SPS, SIT_REG) VALUES "
        "(7000, 4, 200, 1, 'NF 70', 750.00, 730, 'E'), (7100, 4, 201, 1, 'NF 71', 50.00, 730, 'E'),"
        "(7200, 4, 200, 1, 'NF 72', 77.00, 730, 'X'), (7300, 1, 100, 1, 'NF 73', 10.00, 944, 'E');"
        "INSERT INTO FIN_DESPESA_DUPLICATA (NR_DUPLICATA, NR_DESPESA, NR_PAR, DT_VCTO, vDUPLICATA, cMO, OPFI, SPS, "
        "SIT_REG, DT_EM) VALUES "
        "(7001, 7000, '001/004', '2024-03-14', 100.00, 1, 3, 730, 'E', '2024-03-01'),"
        "(7002, 7000, '002/004', '2024-03-15', 200.00, 1, 3, 730, 'E', '2024-03-02'),"
        "(7003, 7000, '003/004', '2024-03-16', 300.00, 1, 3, 799, 'E', '2024-03-03'),"
        "(7004, 7000, '004/004', '2024-03-10', 150.00, 1, 3, 943, 'E', '2024-03-04'),"
        "(7005, 7000, '005/004', '2024-03-16', 999.00, 1, 3, 730, 'X', '2024-03-05'),"
        "(7101, 7100, '001/001', '2024-03-15', 50.00, 1, 3, 730, 'E', '2024-03-01'),"
        "(7201, 7200, '001/001', '2024-03-15', 77.00, 1, 3, 730, 'E', '2024-03-01'),"
        "(7301, 7300, '001/001', '2024-03-15', 10.00, 1, 3, 944, 'E', '2024-03-01');"
        "INSERT INTO COMPRA (nCPRA, NR_DESPESA, RMR, SIT_REG) VALUES (1, 7100, 901, 'E'), (2, 7100, 902, 'E');"
        "INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL) VALUES (901, 5001), (902, 5002);"
        "INSERT INTO FISCAL_ARQLF_NFe_TERCEIRO (NR_FISCAL, NR_DF, DT_DF) VALUES "
        "(5001, 4521, '2024-03-01'), (5002, 4522, '2024-03-02');"
        "INSERT INTO fiscal_contabil_arqlcdf (NR_DESPESA, NR_DF, DT_DF, SIT_REG) VALUES "
        "(7100, '88', '2024-02-01', 'E'), (7100, '89', '2024-02-02', 'E'), (7000, '77', '2024-02-05', 'E');"_s);
}

// Amounts are compared as formatted text, so the expected values can be written as they appear on
// screen, such as "810,00", and a failed check prints both sides readably.
QString dinheiro(const texto::Dinheiro &d)
{
    return d.formatar();
}

// Gives one column of the grid from top to bottom, without its heading. A grid that holds nothing
// but headings gives an empty list, which is how tests recognise a search that found nothing.
QStringList coluna(const ui::Grade &g, int c)
{
    QStringList r;
    // Row 0 of ui::Grade is the heading, so the data starts at 1; with six bills linhas() is 7 and
    // rows 1 to 6 are read.
    for (int l = 1; l < g.linhas(); ++l)
        r << g.texto(l, c);
    return r;
}

// Whether a cell's text shows whole in its column (the cell's margins and the grid line).
bool cabeInteiro(const ui::Grade &g, int linha, int coluna)
{
    // Item views inset a cell's text on each side by the style's focus margin plus one pixel, and
    // the last pixel is the grid line. With a style margin of 2 that makes 2 * (2 + 1) + 1 = 7, so
    // a text 60 pixels wide needs a column of at least 67.
    const int margem = 2 * (g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1) + 1;
    // The width is measured with the grid's own font, so the answer holds for cells drawn in that
    // font.
    return g.fontMetrics().horizontalAdvance(g.texto(linha, coluna)) + margem <= g.columnWidth(coluna);
}

// Pending layouts settle, as they do before the screen is painted.
void assentar()
{
    // A layout that settles can post a new request to the layout around it, so one pass may leave
    // outer widgets at their old size. Ten passes let nested layouts catch up while keeping the
    // loop bounded, and since just this type of event is delivered, other posted events stay
    // queued.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// Whether a label's text shows whole in the room its layout gave it.
bool textoInteiro(const QLabel *l)
{
    // The layout gives the label its contents rectangle, but the text is drawn inside the label's
    // margin as well, so both are taken off before comparing.
    const QRect area = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    // Without the wrap flag a wrapped label would be measured as one long line and reported as cut
    // although it shows whole on several lines.
    const int quebra = l->wordWrap() ? int(Qt::TextWordWrap) : 0;
    // The text is laid out in the real width but in a height of 10000, so its height is what it
    // needs rather than what it was given. A wrapped text needing three lines in a box of two
    // fails on height, and a single word wider than the box fails on width.
    const QRect preciso =
        l->fontMetrics().boundingRect(QRect(0, 0, area.width(), 10000), int(l->alignment()) | quebra, l->text());
    return preciso.width() <= area.width() && preciso.height() <= area.height();
}

// Whether a text typed into a box shows whole in it: the box less its frame, its text
// margins and the two pixels the line edit keeps on each side, with room for the cursor.
bool cabeNaCaixa(const QLineEdit *caixa, const QString &texto)
{
    // Rebuilds the style option a line edit uses to place its contents, so that the style itself
    // tells how much room is left for text. The same frame width must go in as the box draws,
    // which is zero for a box without a frame.
    QStyleOptionFrame opcao;
    opcao.initFrom(caixa);
    opcao.rect = caixa->contentsRect();
    opcao.lineWidth = caixa->hasFrame() ? caixa->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, caixa) : 0;
    const QRect area =
        caixa->style()->subElementRect(QStyle::SE_LineEditContents, &opcao, caixa).marginsRemoved(caixa->textMargins());
    // Two pixels are kept on each side, 4 in all, and the strict comparison leaves at least one
    // more for the cursor. A text of 60 pixels therefore needs an area of 65 or wider; at 64 the
    // box would start to scroll.
    return caixa->fontMetrics().horizontalAdvance(texto) + 2 * 2 < area.width();
}

// Whether a caption stands on its box's line, to its left.
bool ladoALado(const QWidget *legenda, const QWidget *caixa)
{
    // Caption and box may sit in different frames, where their own positions can't be compared, so
    // both are mapped to the window first.
    const QWidget *tela = legenda->window();
    const QRect l(legenda->mapTo(tela, QPoint(0, 0)), legenda->size());
    const QRect c(caixa->mapTo(tela, QPoint(0, 0)), caixa->size());
    // Equal height isn't asked for, just that the caption's middle falls within the box's top and
    // bottom edges. A caption from y 10 to 29 has its middle at 19 and passes beside a box from 8
    // to 31; one placed above the box fails.
    return l.right() < c.left() && l.center().y() >= c.top() && l.center().y() <= c.bottom();
}

// Gives null when the window opened last is of another type, so callers check the pointer before
// using it and a wrong screen shows up as a failed check rather than a crash.
template <typename T> T *ultimaTela()
{
    return qobject_cast<T *>(servicos().navegador.ultima());
}

} // namespace

// Each slot builds its own screens, so slots share just the session and the fixture and don't
// depend on their order. Qt Test calls init, the slot and cleanup once per data row, and a slot
// ending in _data supplies the rows for the slot of the same name. A failed check returns from the
// slot at once, so anything that must be undone belongs in a scope guard or in cleanup.
class tst_Paineis : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    // The control hub in the mode of a context word, shown, and turned into its manager
    // mode when asked; it goes with its window.
    FINANCEIRO_FRMCTRLE_RECDESP *abrirHub(const QString &contexto, bool gerenciador)
    {
        // The context word picks the side: "CTRLE RECEITA" for income, "CTRLE DESPESA" for
        // expenses. The currency is fixed at "REAL" for all the tests of the hub.
        auto *h = new FINANCEIRO_FRMCTRLE_RECDESP(sessao_, u"REAL"_s, contexto);
        // The window owns itself from here on. Closing it deletes it, so the pointer handed back
        // must not be used after close().
        h->setAttribute(Qt::WA_DeleteOnClose);
        h->iniciar();
        h->show();
        // The manager mode is reached through its button from the side's normal mode, as a user
        // gets there, so its process code replaces the first one: 35001 becomes 35008 for income
        // and 35101 becomes 35107 for expenses.
        if (gerenciador)
            h->BTGERENCIADOR->click();
        return h;
    }

    // The operations panel or the payables forecast panel, opened and shown; it goes
    // with its window.
    PainelDuplicatas *abrirPainel(bool operacao)
    {
        // Both panels share the base class PainelDuplicatas, so a test can run the same steps on
        // either and tell them apart by the flag alone. The forecast panel takes no currency.
        PainelDuplicatas *p = nullptr;
        if (operacao)
            p = new FINANCEIRO_FRMOPERACAO_FINANCEIRA(sessao_, u"REAL"_s);
        else
            p = new FINANCEIRO_FRMPREVISAOPAG_DESPESA(sessao_);
        p->setAttribute(Qt::WA_DeleteOnClose);
        p->iniciar();
        p->show();
        return p;
    }

private Q_SLOTS:
    // Runs once before the first test. The bills loaded here serve all the tests, which is why
    // those that add, rename or remove something undo it themselves.
    void initTestCase()
    {
        sessao_.CUS = 7;
        sessao_.cRSS = 1;
        sessao_.empresa = u"DEMO MATRIZ"_s;
        // Must agree with the clock set next: the screens' defaults, such as the issue date of the
        // day count and the date put in by the end-date caption, are expected to be this same day.
        sessao_.data = kHoje;
        // The time is a fixed ten in the morning, well away from midnight, so a run at any hour
        // sees the same day.
        db::definirRelogio([] { return QDateTime(kHoje, QTime(10, 0)); });
        carregarDuplicatas();
    }
    // The pinned function is replaced by an empty one, so the fixed date doesn't outlast the tests
    // of this class.
    void cleanupTestCase() { db::definirRelogio({}); }
    // Starts each data row with no messages, opened windows or shutdown recorded, so checks such
    // as "no message seen" speak of that row alone.
    void init() { servicos().limpar(); }
    // Also runs after a failed check, when the slot has returned before its own close(). Closing a
    // window marked to delete itself puts the deletion off until the event loop, so the pointers
    // in the list stay valid while the loop goes on to the next one.
    void cleanup()
    {
        // No screen of one test stays open into the next.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog *>(w))
                w->close();
        // Comes after the closing, so anything recorded while the screens closed is dropped as
        // well.
        servicos().limpar();
    }

    // "AJUDA" hands the help window nothing of the screen: it gets the last title
    // handed over in the run, as from the main menu.
    void ajudaSemTituloProprio_data()
    {
        // The rows, with the column "ultimo", come from a helper shared with other screens' tests,
        // so the titles tried there apply here unchanged.
        teste::linhasDoUltimoTitulo();
    }
    // The counter lives across both panels. For each one the title the help ends up with must be
    // the one the row handed over last, which shows that the panel didn't put its own in its
    // place.
    void ajudaSemTituloProprio()
    {
        QFETCH(QString, ultimo);
        const teste::AjudaContada ajuda;
        for (const bool operacao : {true, false}) {
            PainelDuplicatas *p = abrirPainel(operacao);
            QCOMPARE(teste::tituloDaAjuda(ajuda, p->BTAJUDA, ultimo), ultimo);
            p->close();
        }
    }

    // ---- The payables panels' list ------------------------------------------------------

    void listaDasDuplicatas_data()
    {
        // An empty "parte" means no party filter; otherwise it is a supplier's code. The expected
        // lists are in order of due date: 7004 on 10/03, 7001 on 14/03, then 7002, 7101 and 7301
        // on 15/03 by number, and 7003 on 16/03.
        QTest::addColumn<QString>("parte");
        QTest::addColumn<QStringList>("duplicatas");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("aberto");
        QTest::addColumn<QString>("pago");
        // Deleted bills and bills of deleted postings never show; a posting with two
        // purchases and two fiscal links shows its bill once; paid bills count as paid.
        QTest::newRow("todas") << QString()
                               << QStringList{u"000007004"_s, u"000007001"_s, u"000007002"_s, u"000007101"_s,
                                              u"000007301"_s, u"000007003"_s}
                               << u"810,00"_s << u"650,00"_s << u"160,00"_s;
        // Posting 7000 has five bills, but 7005 is deleted, so four remain: 100 + 200 + 300 open
        // and 150 paid make 750,00.
        QTest::newRow("de um fornecedor")
            << u"200"_s << QStringList{u"000007004"_s, u"000007001"_s, u"000007002"_s, u"000007003"_s}
            << u"750,00"_s << u"600,00"_s << u"150,00"_s;
        // No party has code 999. An empty result still gives totals of 0,00, not blank ones.
        QTest::newRow("nenhuma") << u"999"_s << QStringList{} << u"0,00"_s << u"0,00"_s << u"0,00"_s;
    }
    // Calls the loading function directly, with no screen, so a failure here points at the query
    // and its sums rather than at the panels that show them.
    void listaDasDuplicatas()
    {
        QFETCH(QString, parte);
        QFETCH(QStringList, duplicatas);
        QFETCH(QString, total);
        QFETCH(QString, aberto);
        QFETCH(QString, pago);
        paineis::FiltroPainel f;
        // The numbers are compared as a sequence, so the order has to be set; otherwise the same
        // bills in another order would fail.
        f.ordem = paineis::ORDEM_VENCIMENTO.toString();
        // A party is identified by type and code together, and type 4 is the one the fixture gives
        // to suppliers. With no party in the row the filter stays as built and lets in the bills
        // of clients and suppliers alike.
        if (!parte.isEmpty()) {
            f.parte.idtRS = 4;
            f.parte.crs = parte.toInt();
        }
        const paineis::ListaPainel l = paineis::carregarPainel(f);
        QStringList numeros;
        for (const paineis::DuplicataPainel &d : l.duplicatas)
            numeros << d.celulas.at(paineis::ColunaPainel::DUPLICATA);
        QCOMPARE(numeros, duplicatas);
        // Six bills are far below the cap of 2000, so nothing may be reported as left out.
        QVERIFY(!l.haMais);
        QCOMPARE(dinheiro(l.total), total);
        QCOMPARE(dinheiro(l.aberto), aberto);
        QCOMPARE(dinheiro(l.pago), pago);
    }

    // The action chosen names a process step, not a due window: each lists every bill,
    // on both panels, whatever the bills' due dates.
    void acaoNaoEstreitaALista_data()
    {
        // Two panels with five actions each make ten rows. "TUDO" is left out because it brings
        // the date checks into the search, which other tests cover.
        QTest::addColumn<bool>("previsao");
        QTest::addColumn<QString>("acao");
        for (const bool previsao : {false, true})
            for (const QString &acao : {u"VENCENDO"_s, u"VENCIDAS"_s, u"A VENCER"_s, u"VENCENDO + VENCIDAS"_s,
                                        u"VENCENDO + A VENCER"_s})
                QTest::addRow("%s %s", previsao ? "previsao" : "operacao", qPrintable(acao)) << previsao << acao;
    }
    void acaoNaoEstreitaALista()
    {
        QFETCH(bool, previsao);
        QFETCH(QString, acao);
        // The two arms of the conditional have different pointer types, so one is cast to the base
        // class for the expression to have a common type.
        PainelDuplicatas *p = previsao ? static_cast<PainelDuplicatas *>(new FINANCEIRO_FRMPREVISAOPAG_DESPESA(sessao_))
                                       : new FINANCEIRO_FRMOPERACAO_FINANCEIRA(sessao_, u"REAL"_s);
        p->setAttribute(Qt::WA_DeleteOnClose);
        p->iniciar();
        p->show();
        teste::escolher(p->CMBSEL, acao);
        // Picking an order runs the search by itself, so no click on the search button is needed.
        // Numbers ascending make the expected list independent of the due dates, and the six bills
        // include overdue, due, future and paid ones.
        teste::escolher(p->CMBORDENAR, u"NR DUPLICATA"_s);
        QCOMPARE(coluna(*p->GRIDDADOS, 0), (QStringList{u"000007001"_s, u"000007002"_s, u"000007003"_s,
                                                        u"000007004"_s, u"000007101"_s, u"000007301"_s}));
        p->close();
    }

    // One bill's cells: the party's name, the NF-e of its first purchase, the status text.
    void celulasDaDuplicata()
    {
        // Follows a single bill through the loading function and checks its cells one by one. The
        // cells are addressed through ColunaPainel, so moving a column there keeps these checks on
        // the right cell.
        paineis::FiltroPainel f;
        f.nrDuplicata = 7101;
        const paineis::ListaPainel l = paineis::carregarPainel(f);
        // Posting 7100 has two purchases and two fiscal links, which a plain join would turn into
        // four rows; the bill must still come once.
        QCOMPARE(l.duplicatas.size(), size_t(1));
        const QStringList c = l.duplicatas.front().celulas;
        using C = paineis::ColunaPainel;
        // TOTAL serves as the number of columns, so each bill carries a cell for every column, the
        // ones left blank included.
        QCOMPARE(c.size(), int(C::TOTAL));
        QCOMPARE(c[C::PARCELA], u"001/001"_s);
        QCOMPARE(c[C::RAZAO_SOCIAL], u"ALFA SUPRIMENTOS"_s);
        QCOMPARE(c[C::VENCTO], u"15/03/2024"_s);
        QCOMPARE(c[C::VALOR_MOEDA], u"50,00"_s);
        QCOMPARE(c[C::VALOR], u"50,00"_s);
        QCOMPARE(c[C::MOEDA_ORIGINAL], u"REAL"_s);
        QCOMPARE(c[C::CFMO], u"1,000"_s);
        // Posting 7100 could name four documents: 4521 and 4522 through its purchases, 88 and 89
        // through the fiscal link. The first purchase wins, with its number padded to nine digits
        // and its date behind it.
        QCOMPARE(c[C::NOTA_FISCAL], u"000004521 - 01/03/2024"_s);
        QCOMPARE(c[C::PAGAMENTO], u"3"_s);
        // The document and the status are read but not shown.
        QCOMPARE(c[C::DOCUMENTO], QString());
        QCOMPARE(c[C::STATUS], QString());
        // Without a purchase the fiscal link names the document.
        f.nrDuplicata = 7002;
        // The same filter is reused with another number. Posting 7000 has no purchase, so the name
        // comes from the fiscal link's row: number 77, dated 05/02/2024, padded in the same way.
        QCOMPARE(paineis::carregarPainel(f).duplicatas.front().celulas[C::NOTA_FISCAL], u"000000077 - 05/02/2024"_s);
    }

    // The forecast panel's value box: the Brazilian amount, bound as a decimal.
    void valorEOrdem()
    {
        // Checks the value filter first and then the order by party, on one filter object, calling
        // the loading function without a screen.
        paineis::FiltroPainel f;
        f.valor = texto::Dinheiro::doBrasil(u"300,00");
        // Only 7003 is worth 300,00. A text compared by its Brazilian form, or a wrong place for
        // the decimal comma, would find none.
        QCOMPARE(paineis::carregarPainel(f).duplicatas.size(), size_t(1));
        // The value has to be taken out before the next search, or the order would be tested on a
        // list of one bill.
        f.valor.reset();
        // "NOME" keeps each party's bills together by the posting's party code (client 100,
        // suppliers 200 and 201), not by the names shown; the bill breaks ties.
        f.ordem = paineis::ORDEM_NOME.toString();
        QStringList numeros;
        for (const paineis::DuplicataPainel &d : paineis::carregarPainel(f).duplicatas)
            numeros << d.celulas[paineis::ColunaPainel::DUPLICATA];
        // An order by the names shown would start with ALFA SUPRIMENTOS and so with 7101. By code,
        // client 100 leads with 7301, supplier 200 follows with its four bills by number, and 7101
        // of supplier 201 comes last.
        QCOMPARE(numeros, (QStringList{u"000007301"_s, u"000007001"_s, u"000007002"_s, u"000007003"_s,
                                       u"000007004"_s, u"000007101"_s}));
    }

    // The party chosen shows by its name alone, in place of the lists.
    void parteEscolhidaPeloNome_data()
    {
        // The column "tipo" is what the panel is expected to choose by itself: clients on the
        // operations panel, suppliers on the forecast. The supplier's name carries a quote, so the
        // lookup by name must cope with one.
        QTest::addColumn<bool>("operacao");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("nome");
        QTest::newRow("operacao") << true << u"CLIENTE"_s << u"CLIENTE TESTE"_s;
        QTest::newRow("previsao") << false << u"FORNECEDOR"_s << u"FORNECEDOR D'OESTE"_s;
    }
    // Looks at the labels that are visible rather than at one known label, so a code or a caption
    // shown next to the name would make the list longer and fail.
    void parteEscolhidaPeloNome()
    {
        QFETCH(bool, operacao);
        QFETCH(QString, tipo);
        QFETCH(QString, nome);
        PainelDuplicatas *p = abrirPainel(operacao);
        // The party lists stay empty until an action is chosen, so this has to come before a name
        // is picked.
        teste::escolher(p->CMBSEL, u"VENCENDO"_s);
        QCOMPARE(p->PAINEL->CMBTIPORAZAO->currentText(), tipo);
        teste::escolher(p->PAINEL->CMBRAZAOSOCIAL, nome);
        QVERIFY(p->PAINEL->FRAMOSTRARRS->isVisible());
        QStringList vistos;
        for (QLabel *l : p->PAINEL->FRAMOSTRARRS->findChildren<QLabel *>())
            if (l->isVisible())
                vistos << l->text();
        QCOMPARE(vistos, QStringList{nome});
        // The name carries no hint: the click that gives it up is the filter's own rule.
        QCOMPARE(p->PAINEL->LBLRAZAOSOCIAL->toolTip(), QString());
        // Choosing a party must leave the user both ways on: searching with it or cancelling.
        QVERIFY(p->BTCANCELAR->isVisible() && p->BTPESQUISAR->isVisible());
    }

    // A client given up, then an employee's name renamed elsewhere since the list was
    // read: no party is taken, and the list narrows by the employee type on screen,
    // never by the client's type given up before.
    void nomeSumidoEstreitaPeloTipoDaTela()
    {
        // This table isn't among those the fixture empties, so the employee is added just for this
        // test and removed again by the guard that follows, even when a check fails midway.
        sql(u"INSERT INTO SIS_RS_FUNCIONARIO (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES "
            "(300, 'FUNCIONARIO SUMIDO', 3, 1, 'E')"_s);
        const auto repor = qScopeGuard([] { sql(u"DELETE FROM SIS_RS_FUNCIONARIO WHERE CRS = 300"_s); });
        PainelDuplicatas *p = abrirPainel(true);
        teste::escolher(p->CMBSEL, u"VENCENDO"_s);
        teste::escolher(p->PAINEL->CMBRAZAOSOCIAL, u"CLIENTE TESTE"_s);
        // First a search with the client, so that a type and a code have really been in use before
        // they are given up. Client 100 has one bill, 7301.
        p->BTPESQUISAR->click();
        QCOMPARE(coluna(*p->GRIDDADOS, 0).size(), 1);
        // A click on the name shown is what gives the party up and brings the lists back.
        QTest::mouseClick(p->PAINEL->LBLRAZAOSOCIAL, Qt::LeftButton);
        teste::escolher(p->PAINEL->CMBTIPORAZAO, u"FUNCIONARIO"_s);
        // The order matters: the name list has already been filled for employees, so it still
        // offers the old name, while the lookup that follows finds no row with it.
        sql(u"UPDATE SIS_RS_FUNCIONARIO SET RAZAO_SOCIAL = 'FUNCIONARIO RENOMEADO' WHERE CRS = 300"_s);
        teste::escolher(p->PAINEL->CMBRAZAOSOCIAL, u"FUNCIONARIO SUMIDO"_s);
        // With no party taken the name label stays empty and the lists stay on screen, where the
        // user can pick again.
        QVERIFY(p->PAINEL->LBLRAZAOSOCIAL->text().isEmpty());
        QVERIFY(p->PAINEL->FRARAZAO->isVisible());
        servicos().limpar();
        p->BTPESQUISAR->click();
        // No bill belongs to an employee, so the right answer is an empty list. The client's old
        // type left in the filter would list 7301, and no filter at all would list six bills, so
        // either mistake shows.
        QCOMPARE(coluna(*p->GRIDDADOS, 0), QStringList());
        p->close();
    }

    // Every letter typed on the panel reads in capitals, in the lists that take typing too.
    void letrasEmMaiusculas()
    {
        // Checks the capitals on the two lists that also accept typing, the report and the grid
        // choice, with lower-case keys.
        PainelDuplicatas *p = abrirPainel(true);
        // Key events go by keyboard focus, which a window has only while it is active, so the test
        // waits for that before setting focus.
        QVERIFY(QTest::qWaitForWindowActive(p));
        teste::escolher(p->CMBSEL, u"VENCENDO"_s);
        for (QComboBox *c : {p->CMBRELATORIO, p->CMBGRID}) {
            c->setFocus(Qt::TabFocusReason);
            // The text already chosen is removed first; otherwise the letters typed would be added
            // to it and the comparison would fail.
            c->lineEdit()->clear();
            // Typed where the key arrives: the list, whose line box hands focus to it.
            QTest::keyClicks(c, u"detalhada"_s);
            QCOMPARE(c->currentText(), u"DETALHADA"_s);
        }
    }

    // The search's lists are filled only once an action is chosen, and again at each
    // choice; "TUDO" alone gives the operations panel its own date columns.
    void listasSoComAcao_data()
    {
        // The same steps run on both panels, but the expected columns differ, so the slot picks
        // them by this flag.
        QTest::addColumn<bool>("operacao");
        QTest::newRow("operacao") << true;
        QTest::newRow("previsao") << false;
    }
    void listasSoComAcao()
    {
        QFETCH(bool, operacao);
        PainelDuplicatas *p = abrirPainel(operacao);
        // Before any action the four lists must be empty. The object name is given as the failure
        // text, since the loop would otherwise not tell which list had items.
        for (QComboBox *c : {p->CMBDATA, p->CMBFILTRO, p->CMBORDENAR, p->PAINEL->CMBTIPORAZAO})
            QVERIFY2(c->count() == 0, qPrintable(c->objectName()));
        teste::escolher(p->CMBSEL, u"VENCENDO"_s);
        QCOMPARE(p->CMBORDENAR->count(), 4);
        // The operations panel has no column filter outside "TUDO", while the forecast panel
        // offers its five from the first action on.
        QCOMPARE(p->CMBFILTRO->count(), operacao ? 0 : 5);
        teste::escolher(p->CMBSEL, u"TUDO"_s);
        QStringList colunas;
        for (int i = 0; i < p->CMBFILTRO->count(); ++i)
            colunas << p->CMBFILTRO->itemText(i);
        const QStringList esperadas = operacao ? QStringList{u"DATA EMISSÃO"_s, u"DATA PAGTO"_s, u"DATA VENCTO"_s}
                                               : QStringList{u"EMISSÃO"_s, u"VENCIMENTO"_s, u"DUPLICATA"_s,
                                                             u"NOTA FISCAL"_s, u"PAGAMENTO"_s};
        // The lists were already filled once for "VENCENDO". Comparing the whole list shows that
        // the second choice refilled it, since items added to the old ones would give the forecast
        // panel ten instead of five.
        QCOMPARE(colunas, esperadas);
        // Under "TUDO" the search button waits until a kind of date is chosen.
        QVERIFY(!p->BTPESQUISAR->isVisible());
    }

    // The opening face's help list of each panel, its heading and its lines as they
    // read, blanks included.
    void listaDeAjuda_data()
    {
        // The lines are compared as whole texts and in order, so the trailing and doubled blanks,
        // the missing accents and the numbering in these rows are part of what is checked. Tidying
        // a text here breaks the test.
        QTest::addColumn<bool>("operacao");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QStringList>("linhas");
        QTest::newRow("operacao")
            << true << u"OPERAÇÃO FINANCEIRA"_s
            << QStringList{
                   u"1-BOLETO BANCARIO -PERMITE CONTROLAR TODAS AS AÇOES REFERENTE A ESTA OPERAÇÃO FINANCEIRA "_s,
                   u"2-CHEQUE -PERMITE O CONTROLE DOS CHEQUES EMITIDOS E CHEQUE RECEBIDOS"_s,
                   u"3-CARTÃO DE CREDITO -PERMITE O CONTROLE DO USO DO CARTAO DE CREDITO "_s,
                   u"4-CONTA CARTÃO -PERMITE O CONTROLE DA CONTA CARTAO -RECEBIMENTOS VIA CARTAO"_s,
                   u"5-ACERTO -PERMITE O CONTROLE DE ACERTO DE OPERAÇOES FINANCEIRAS DENTRO DO SISTEMA ARVENTIS"_s,
                   u"6-CONTA CORRENTE -PERMITE O CONTROLE DAS OPERAÇOES DE CONTA CORRENTE"_s};
        QTest::newRow("previsao")
            << false << u"PREVISAO DE PAGAMENTO"_s
            << QStringList{u"1-PLANILHA FATURA-PERMITE ENVIAR AO CLIENTE UM LOTE DE ARQUIVOS CONTENDO AS FATURAS  COM "
                           "AS DATAS DE VENCIMENTO "_s,
                           u"2-PREVISAO DO CLIENTE - O DEPARTAMENTO FINANCEIRO DO CLIENTE ,ATRAVES DESTA PLANILHA "
                           "RETORNA COM AS DATAS PROGRAMADAS PARA O PAGAMENTO"_s,
                           u"3-INFORMAÇÃO DA PLANILHA DO CLIENTE -AO  RECEBER A PLANILHA E LANÇAR NO SISTEMA O SISTEMA "
                           "ATUALIZA OS STATUS DA FATURA"_s,
                           u"790-FINANCEIRO TITULO EMITIDO -AGUARDA PAGAMENTO "_s,
                           u"791-FINANCEIRO TITULO EMITIDO -AGUARDA CONFIRMAÇÃO- PAGAMENTO"_s,
                           u"792-FINANCEIRO TITULO EMITIDO -AGUARDA POSIÇÃO DE CLIENTE DA DATA AGENDADA"_s,
                           u"793-FINANCEIRO TITULO EMITIDO -AGUARDA PAGAMENTO -CONFIRMADO -DATA AGENDADA"_s,
                           u"794-FINANCEIRO TITULO EMITIDO -AGUARDA PAGAMENTO -CONFIRMADO -DATA VCTO"_s};
    }
    // Reads the heading and the labels of the opening face and then checks that choosing an action
    // takes that face away.
    void listaDeAjuda()
    {
        QFETCH(bool, operacao);
        QFETCH(QString, titulo);
        QFETCH(QStringList, linhas);
        PainelDuplicatas *p = abrirPainel(operacao);
        QVERIFY(p->FRADADOS->isVisible());
        QCOMPARE(p->FRADADOS->title(), titulo);
        QStringList vistas;
        // Just the frame's direct children are taken, in the order they were added to it, so that
        // order is the order of the lines. Labels nested in an inner widget would not be counted.
        for (QLabel *l : p->FRADADOS->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            vistas << l->text();
        QCOMPARE(vistas, linhas);
        teste::escolher(p->CMBSEL, u"VENCENDO"_s);
        QVERIFY(!p->FRADADOS->isVisible());
    }

    // The number boxes keep the keys their rules let through; Enter in the document box
    // offers the search again without running it, in the bill box it does nothing.
    void teclasDasCaixasDeNumero_data()
    {
        // "fica" is what must be left after typing "digitado". Letters, commas and points are
        // dropped one by one as they arrive: "12,3.4a" leaves 1234 and "12.3a," leaves 123.
        QTest::addColumn<bool>("operacao");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("fica");
        QTest::addColumn<bool>("enterMostraPesquisa");
        QTest::newRow("documento, operacao") << true << u"TXTDOCFISCAL"_s << u"12,3.4a"_s << u"1234"_s << true;
        QTest::newRow("documento, previsao") << false << u"TXTDOCFISCAL"_s << u"12,3.4a"_s << u"1234"_s << true;
        QTest::newRow("duplicata, previsao") << false << u"TXTDUPLICATA"_s << u"12.3a,"_s << u"123"_s << false;
    }
    // Tells apart three things Enter could do: search, offer the search button again, or nothing.
    // The button is hidden beforehand and the rows are counted, so each of these leaves its own
    // trace.
    void teclasDasCaixasDeNumero()
    {
        QFETCH(bool, operacao);
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        QFETCH(QString, fica);
        QFETCH(bool, enterMostraPesquisa);
        PainelDuplicatas *p = abrirPainel(operacao);
        QVERIFY(QTest::qWaitForWindowActive(p));
        teste::escolher(p->CMBSEL, u"VENCENDO"_s);
        // A first search fills the grid with all six bills, so linhas() is 7. In the bill box a
        // search run by Enter would look for 123, find nothing and drop the count to 1.
        p->BTPESQUISAR->click();
        const int linhas = p->GRIDDADOS->linhas();
        auto *t = p->findChild<QLineEdit *>(caixa);
        QVERIFY(t);
        t->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(t, digitado);
        QCOMPARE(t->text(), fica);
        // Hidden by hand, because it is visible at this point and a key that shows it again would
        // otherwise make no difference.
        p->BTPESQUISAR->hide();
        QTest::keyClick(t, Qt::Key_Return);
        QCOMPARE(p->BTPESQUISAR->isVisible(), enterMostraPesquisa);
        QCOMPARE(p->GRIDDADOS->linhas(), linhas);
        // A search that finds nothing gives a message, so an empty list of messages is a second
        // sign that none ran.
        QVERIFY(servicos().mensagens.vistas().empty());
    }

    // With a party chosen the search offers the party's reports and shows the
    // unaccented name, which no item of the list carries.
    void relatorioDaParteEscolhida()
    {
        // The report list depends on the party: without one the text shown after a search is
        // "PADRÃO", with one the four party reports are offered.
        PainelDuplicatas *p = abrirPainel(true);
        teste::escolher(p->CMBSEL, u"VENCENDO"_s);
        teste::escolher(p->PAINEL->CMBRAZAOSOCIAL, u"CLIENTE TESTE"_s);
        p->BTPESQUISAR->click();
        QStringList itens;
        for (int i = 0; i < p->CMBRELATORIO->count(); ++i)
            itens << p->CMBRELATORIO->itemText(i);
        QCOMPARE(itens, (QStringList{u"RAZÃO SOCIAL"_s, u"RAZÃO/CHEQUE"_s, u"RAZÃO/DETALHE"_s, u"RAZÃO/STATUS"_s}));
        QCOMPARE(p->CMBRELATORIO->currentText(), u"RAZAO SOCIAL"_s);
        // The list holds the accented "RAZÃO SOCIAL" while the box shows "RAZAO SOCIAL", so an
        // exact lookup of the shown text gives -1. Code that needs the report chosen by default
        // can't get it from a match with the items.
        QCOMPARE(p->CMBRELATORIO->findText(p->CMBRELATORIO->currentText()), -1);
    }

    // ---- Operations panel -------------------------------------------------------------------

    void painelOperacao()
    {
        // Takes the operations panel through a whole round, from the opening face to the informing
        // face, a search, a new order and back by cancelling, and checks at each stop what is
        // visible and which process and step codes are set.
        auto *p = new FINANCEIRO_FRMOPERACAO_FINANCEIRA(sessao_, u"REAL"_s);
        p->setAttribute(Qt::WA_DeleteOnClose);
        p->iniciar();
        p->show();
        QCOMPARE(p->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(p->windowTitle(), u"CONTROLE DE RECEITA E DESPESA  ATRAVES DA OPERAÇÃO FINANCEIRA"_s);
        QCOMPARE(p->PRC, std::optional<qint32>(35120));
        QVERIFY(p->FRADADOS->isVisible());
        QVERIFY(!p->TABGERAL->isVisible());
        QCOMPARE(p->CMBSEL->currentIndex(), -1);
        // The five actions about due dates and "TUDO".
        QCOMPARE(p->CMBSEL->count(), 6);
        QCOMPARE(p->LBLAJUDA->text(), u"SELECIONE UMA DAS OPÇOES DE CONCILIAÇÃO BANCARIA E SIGA A TELA DE AJUDA"_s);
        QVERIFY(!p->BTCANCELAR->isVisible());

        teste::escolher(p->CMBSEL, u"VENCENDO"_s);
        QCOMPARE(p->LBLPROCESSO, u"INFORMAR"_s);
        // The step code comes from the action chosen, while PRC, checked above, belongs to the
        // panel as a whole.
        QCOMPARE(p->PSE, std::optional<qint32>(5121));
        QVERIFY(p->TABGERAL->isVisible());
        QVERIFY(p->BTPESQUISAR->isVisible());
        QVERIFY(p->BTCANCELAR->isVisible());
        QCOMPARE(p->LBLAJUDA->text(), u"CONCILIAÇÃO BANCARIA"_s);
        QCOMPARE(p->PAINEL->CMBTIPORAZAO->currentText(), u"CLIENTE"_s);
        // Clients and employees. Suppliers can't be picked as a party on this panel, yet their
        // bills are listed as long as no party is chosen.
        QCOMPARE(p->PAINEL->CMBTIPORAZAO->count(), 2);
        QCOMPARE(p->CMBORDENAR->currentText(), u"VENCIMENTO"_s);
        QCOMPARE(p->CMBDATA->count(), 6);

        // The action names a step, not a due window: every bill is listed.
        p->BTPESQUISAR->click();
        // One heading row and six bills.
        QCOMPARE(p->GRIDDADOS->linhas(), 7);
        QCOMPARE(p->GRIDDADOS->colunas(), 16);
        QCOMPARE(p->GRIDDADOS->texto(0, 8), u"NOTA FISCAL / DATA"_s);
        // The three amounts must add up, 650,00 open and 160,00 paid making 810,00, and they are
        // the sums of the rows listed above them.
        QCOMPARE(p->LBLTOTAL->text(), u"810,00"_s);
        QCOMPARE(p->LBLABERTO->text(), u"650,00"_s);
        QCOMPARE(p->LBLPAGO->text(), u"160,00"_s);
        QVERIFY(p->FRATOTAL->isVisible());
        QVERIFY(p->BtImp->isVisible());
        QCOMPARE(p->CMBRELATORIO->currentText(), u"PADRÃO"_s);
        // A search that finds bills says nothing to the user.
        QVERIFY(servicos().mensagens.vistas().empty());

        // Choosing an order searches again at once.
        teste::escolher(p->CMBORDENAR, u"NR DUPLICATA"_s);
        QCOMPARE(coluna(*p->GRIDDADOS, 0), (QStringList{u"000007001"_s, u"000007002"_s, u"000007003"_s,
                                                        u"000007004"_s, u"000007101"_s, u"000007301"_s}));

        // Back to the opening face: choices and results gone.
        p->BTCANCELAR->click();
        QCOMPARE(p->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(p->CMBSEL->currentIndex(), -1);
        // The results live on the tab page, so hiding it takes the grid and the totals away with
        // the filters.
        QVERIFY(!p->TABGERAL->isVisible());
    }

    // The cap of 2000 bills: a list of exactly 2000 is whole, with its summary and print
    // button; one bill more is cut at 2000 with the limit message, under no title of its own, and no summary.
    void limiteDaLista_data()
    {
        QTest::addColumn<int>("extras"); // added to the six bills of the fixture
        QTest::addColumn<int>("listadas");
        QTest::addColumn<bool>("aviso");
        QTest::newRow("1999") << 1993 << 1999 << false;
        QTest::newRow("2000") << 1994 << 2000 << false;
        QTest::newRow("2001") << 1995 << 2000 << true;
    }
    // The extra bills are made in the database, not in memory, so the cap is tested where the
    // panel really applies it. Both sides of the limit are tried, as a cut made one bill too early
    // or too late would pass with the other rows.
    void limiteDaLista()
    {
        QFETCH(int, extras);
        QFETCH(int, listadas);
        QFETCH(bool, aviso);
        // The recursive query counts from 1 up to the number of extras and makes one bill for
        // each, numbered from 100001, clear of the fixture's numbers. The session's limit on
        // recursion is raised first because the count goes up to 1995 and a lower limit would
        // produce fewer bills. They are live, open, worth 1,00 and due on 01/04/2024, after those
        // of the fixture.
        sql(u"INSERT INTO FIN_DESPESA (NR_DESPESA, IDtRS, cRS, CE, DOCUMENTO, vDESPESA, SPS, SIT_REG) VALUES "
            "(7900, 4, 201, 1, 'NF 79', 0, 730, 'E'); SET SESSION max_recursive_iterations = 10000;"
            "INSERT INTO FIN_DESPESA_DUPLICATA (NR_DUPLICATA, NR_DESPESA, NR_PAR, DT_VCTO, vDUPLICATA, cMO, OPFI, "
            "SPS, SIT_REG, DT_EM) WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "SELECT 100000 + i, 7900, '001/001', '2024-04-01', 1.00, 1, 3, 730, 'E', '2024-03-01' FROM n;"_s
                .arg(extras));
        // Removes all that hangs on posting 7900 when the slot ends, also on a failed check. Left
        // behind, these bills would appear in each later test that lists bills without a filter.
        const auto fora = qScopeGuard([] {
            sql(u"DELETE FROM FIN_DESPESA_DUPLICATA WHERE NR_DESPESA = 7900;"
                "DELETE FROM FIN_DESPESA WHERE NR_DESPESA = 7900;"_s);
        });
        PainelDuplicatas *p = abrirPainel(true);
        teste::escolher(p->CMBSEL, u"VENCENDO"_s);
        p->BTPESQUISAR->click();
        // One row more than the bills because of the heading: 1993 extras and the fixture's 6 give
        // 1999 bills and 2000 rows, while 1995 and 6 give 2001 bills, of which 2000 are listed in
        // 2001 rows.
        QCOMPARE(p->GRIDDADOS->linhas(), listadas + 1);
        const auto &vistas = servicos().mensagens.vistas();
        QCOMPARE(int(vistas.size()), aviso ? 1 : 0);
        if (aviso) {
            QCOMPARE(vistas.front().texto, u"LIMITE DE PESQUISA POR USUARIO 2000 ITEMS ,EXISTEM MAIS ITEMS "
                                           "PENDENTES ,UTILIZE OUTRAS FORMAS DE CONSULTA PARA ESTES ITEM"_s);
            QCOMPARE(vistas.front().titulo, ui::tituloPadrao());
            QCOMPARE(vistas.front().botoes, ui::Mensagens::Botoes::Ok);
        }
        // A cut list gets blank totals and no print button, so neither a sum nor a printout of
        // 2000 bills can pass for the whole.
        QCOMPARE(p->LBLTOTAL->text().isEmpty(), aviso);
        QCOMPARE(p->BtImp->isVisible(), !aviso);
        // The order by due date puts the fixture's March bills first.
        QCOMPARE(p->GRIDDADOS->texto(1, 0), u"000007004"_s);
        p->close();
    }

    // "TUDO" gates the search by the date block; no date reaches the list.
    void tudoVerificaDatas()
    {
        // Goes through the date block's answers in turn: no date, a period the wrong way round, a
        // right period. The same panel is used throughout, so each step also shows that the one
        // before left the panel usable.
        auto *p = new FINANCEIRO_FRMOPERACAO_FINANCEIRA(sessao_, u"REAL"_s);
        p->setAttribute(Qt::WA_DeleteOnClose);
        p->iniciar();
        p->show();
        teste::escolher(p->CMBSEL, u"TUDO"_s);
        QVERIFY(!p->BTPESQUISAR->isVisible());
        QCOMPARE(p->CMBFILTRO->currentText(), u"DATA VENCTO"_s);
        // The date frame carries its caption only, no hint of its own.
        QCOMPARE(p->FRADATAS->toolTip(), QString());
        // A day, a month with its year, and a period.
        QCOMPARE(p->CMBDATA->count(), 3);
        teste::escolher(p->CMBDATA, u"DIA/MES/ANO"_s);
        QVERIFY(p->BTPESQUISAR->isVisible());
        QVERIFY(p->MSKDATA->isVisible());
        QCOMPARE(p->LBLMDATA->text(), u"DATA(DIA)"_s);
        // The day box is still empty, so the search stops at the date check with a message and
        // shows no results.
        p->BTPESQUISAR->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"FAVOR INFORMAR A DATA A SER PESQUISADO"_s);
        QCOMPARE(servicos().mensagens.vistas().back().titulo, u"ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"_s);
        QVERIFY(!p->FRARESULTADO->isVisible());

        // Dropped here so that the next text read can only come from the period check.
        servicos().mensagens.limpar();
        teste::escolher(p->CMBDATA, u"PERIODO"_s);
        // The period runs from May back to January of the same year, so the check complains about
        // the months, not about the days or the year.
        p->MSKDATAINICIO->setText(u"10/05/2024"_s);
        p->MSKDATAFIM->setText(u"01/01/2024"_s);
        p->BTPESQUISAR->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(),
                 u"O PERIODO INFORMADO NÃO E VALIDO, MES DA DATA FINAL INFORMADO NÃO E VALIDO,O MES INICIAL E MAIOR "
                 "QUE O MES FINAL "_s);

        // Valid dates: the list is the whole list.
        servicos().mensagens.limpar();
        // Only the end is corrected, which makes the period 10/05 to 31/05/2024. All the bills are
        // due in March, so a list narrowed by these dates would be empty; seven rows show that the
        // dates are checked but don't filter.
        p->MSKDATAFIM->setText(u"31/05/2024"_s);
        p->BTPESQUISAR->click();
        QVERIFY(servicos().mensagens.vistas().empty());
        QCOMPARE(p->GRIDDADOS->linhas(), 7);

        // The end-date caption puts the session date in.
        QTest::mouseClick(p->LBLFIM, Qt::LeftButton);
        QCOMPARE(p->MSKDATAFIM->texto(), u"15/03/2024"_s);
    }

    // A failure inside the date check of a search over "TUDO" is recorded under the
    // check's own tag, and the search goes no further.
    void falhaNaChecagemDeDatas_data()
    {
        // Each panel records the failure under its own tag, so the log tells which one the search
        // was started from.
        QTest::addColumn<bool>("operacao");
        QTest::addColumn<QString>("etiqueta");
        QTest::newRow("operação") << true << u"F-0512-00019"_s;
        QTest::newRow("previsão") << false << u"F-0510-00019"_s;
    }
    void falhaNaChecagemDeDatas()
    {
        QFETCH(bool, operacao);
        QFETCH(QString, etiqueta);
        PainelDuplicatas *p = abrirPainel(operacao);
        teste::escolher(p->CMBSEL, u"TUDO"_s);
        teste::escolher(p->CMBDATA, u"DIA/MES/ANO"_s);
        // The date is a right one, so the check isn't ended early by a message and gets as far as
        // reading the table taken away below.
        p->MSKDATA->setText(u"15/05/2024"_s);
        // Hidden by hand, since a search that carried on after the failure would show it again.
        p->GRIDDADOS->hide();
        teste::limparRegistroErros();
        // Renaming the table makes the check's query fail for real, without any change to the code
        // under test.
        sql(u"RENAME TABLE ARVENTIS_ANOS TO tst_fora_ARVENTIS_ANOS"_s);
        // Brings the table back and forgets the recorded shutdown when the slot ends, whatever the
        // checks said. Without it the tests that use this table afterwards would fail in turn.
        const auto voltar = qScopeGuard([] {
            sql(u"RENAME TABLE tst_fora_ARVENTIS_ANOS TO ARVENTIS_ANOS"_s);
            servicos().encerramento.limpar();
        });
        p->BTPESQUISAR->click();
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        // One failure gives one entry. A second would mean that the same error was recorded again
        // by a caller on its way up.
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r[0].texto(u"ERRO"), u"CONSISTE_TEMPO"_s);
        QVERIFY(p->GRIDDADOS->isHidden());
        p->close();
    }

    // A period box left empty or half typed is refused as a wrong date: the date check's
    // message, then the request for a right date, and the box is emptied; a right date passes.
    void caixaDoPeriodoAoSair_data()
    {
        // Two panels, two boxes and three ways of filling them make twelve rows. "mensagens" is 2
        // when the box is refused, for the check's own message and the request after it, and 0
        // when the date is right.
        QTest::addColumn<bool>("operacao");
        QTest::addColumn<bool>("inicio");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<int>("mensagens");
        for (const bool operacao : {true, false})
            for (const bool inicio : {true, false}) {
                const char *painel = operacao ? "operacao" : "previsao";
                const char *caixa = inicio ? "inicio" : "fim";
                QTest::addRow("%s %s vazia", painel, caixa) << operacao << inicio << QString() << 2;
                // The digits 1005 fill day and month and leave the year open, so the box reads
                // 10/05/____ when it is left.
                QTest::addRow("%s %s pela metade", painel, caixa) << operacao << inicio << u"1005"_s << 2;
                QTest::addRow("%s %s certa", painel, caixa) << operacao << inicio << u"10052024"_s << 0;
            }
    }

    // One box is left at a time, with the other one empty, so the result can't depend on a
    // comparison between the two dates.
    void caixaDoPeriodoAoSair()
    {
        QFETCH(bool, operacao);
        QFETCH(bool, inicio);
        QFETCH(QString, digitado);
        QFETCH(int, mensagens);
        PainelDuplicatas *p = operacao ? static_cast<PainelDuplicatas *>(new FINANCEIRO_FRMOPERACAO_FINANCEIRA(sessao_, u"REAL"_s))
                                       : new FINANCEIRO_FRMPREVISAOPAG_DESPESA(sessao_);
        p->setAttribute(Qt::WA_DeleteOnClose);
        p->iniciar();
        p->show();
        teste::escolher(p->CMBSEL, u"TUDO"_s);
        teste::escolher(p->CMBDATA, u"PERIODO"_s);
        ui::CaixaMascara *caixa = inicio ? p->MSKDATAINICIO : p->MSKDATAFIM;
        caixa->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(caixa, digitado);
        // What came up while the screen was being set up is dropped, so the count is of the
        // messages given on leaving.
        servicos().mensagens.limpar();
        // The event that a box gets on losing focus is sent to it directly. The test therefore
        // needs neither an active window nor another widget to take the focus.
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(caixa, &saida);
        QCOMPARE(int(servicos().mensagens.vistas().size()), mensagens);
        if (mensagens > 0) {
            QCOMPARE(servicos().mensagens.ultimoTexto(), u"POR FAVOR INFORME A DATA CORRETA"_s);
            // A refused date doesn't stay for the user to mend: the mask is blank again and the
            // date has to be typed from the start.
            QCOMPARE(caixa->texto(), u"__/__/____"_s);
        } else {
            QCOMPARE(caixa->texto(), u"10/05/2024"_s);
        }
        p->close();
    }

    // The period's start box takes digits only, Enter moves on to the end box, and the
    // block's lists are only picked, never typed into.
    void teclasDoBlocoDeDatas_data()
    {
        // The panels share this block of dates, so the same keys must have the same effect on
        // both.
        QTest::addColumn<bool>("operacao");
        QTest::newRow("operacao") << true;
        QTest::newRow("previsao") << false;
    }
    void teclasDoBlocoDeDatas()
    {
        QFETCH(bool, operacao);
        PainelDuplicatas *p = abrirPainel(operacao);
        QVERIFY(QTest::qWaitForWindowActive(p));
        teste::escolher(p->CMBSEL, u"TUDO"_s);
        teste::escolher(p->CMBDATA, u"PERIODO"_s);
        // Choosing a period puts the cursor into its first box at once, ready for typing.
        QVERIFY(p->MSKDATAINICIO->hasFocus());
        // Of "1a,2.0/5" the digits 1, 2, 0 and 5 count; the slashes come from the mask, so a typed
        // slash neither moves the cursor nor takes up a place.
        QTest::keyClicks(p->MSKDATAINICIO, u"1a,2.0/5"_s);
        QCOMPARE(p->MSKDATAINICIO->texto(), u"12/05/____"_s);
        QTest::keyClicks(p->MSKDATAINICIO, u"2024"_s);
        servicos().mensagens.limpar();
        // Enter moves the focus, so the check made on leaving the box runs here as well and has to
        // accept 12/05/2024 without a message.
        QTest::keyClick(p->MSKDATAINICIO, Qt::Key_Return);
        QVERIFY(p->MSKDATAFIM->hasFocus());
        QVERIFY(servicos().mensagens.vistas().empty());
        QCOMPARE(p->MSKDATAINICIO->texto(), u"12/05/2024"_s);
        // P, M and D are the first letters of kinds of date in these lists, so a list that took
        // the keys as a quick search would jump to another item. Both text and index are compared,
        // as either could change alone.
        for (QComboBox *c : {p->CMBFILTRO, p->CMBDATA, p->CMBPB, p->CMBANO}) {
            const QString antes = c->currentText();
            const int indice = c->currentIndex();
            c->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(c, u"PMD1"_s);
            QCOMPARE(c->currentText(), antes);
            QCOMPARE(c->currentIndex(), indice);
        }
        p->close();
    }

    // "TUDO" with no kind chosen: the search button stays hidden, but an order chosen
    // searches, passes the date checks and lists every bill.
    void tudoSemTipoOrdemPesquisa_data()
    {
        QTest::addColumn<bool>("operacao");
        QTest::newRow("operacao") << true;
        QTest::newRow("previsao") << false;
    }
    // Shows the one way to a search under "TUDO" that goes past the hidden button, and that an
    // unset kind of date is no error for the date check.
    void tudoSemTipoOrdemPesquisa()
    {
        QFETCH(bool, operacao);
        PainelDuplicatas *p = abrirPainel(operacao);
        teste::escolher(p->CMBSEL, u"TUDO"_s);
        QVERIFY(!p->BTPESQUISAR->isVisible());
        QVERIFY(p->CMBDATA->currentText().isEmpty());
        servicos().mensagens.limpar();
        // The order's own search runs with no kind of date, no date and no party, so all six live
        // bills come back.
        teste::escolher(p->CMBORDENAR, u"NR DUPLICATA"_s);
        QVERIFY(servicos().mensagens.vistas().empty());
        QVERIFY(!p->BTPESQUISAR->isVisible());
        QCOMPARE(coluna(*p->GRIDDADOS, 0), (QStringList{u"000007001"_s, u"000007002"_s, u"000007003"_s,
                                                        u"000007004"_s, u"000007101"_s, u"000007301"_s}));
        p->close();
    }

    // On the operations panel outside "TUDO", "TODOS" and "MES ATUAL" take no date: every
    // date input goes and only the search button stays.
    void tiposSemData_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::newRow("todos") << u"TODOS"_s;
        QTest::newRow("mes atual") << u"MES ATUAL"_s;
    }
    // Starts from a kind of date that has boxes, since from the opening state the boxes would be
    // hidden anyway and the test would prove nothing.
    void tiposSemData()
    {
        QFETCH(QString, tipo);
        PainelDuplicatas *p = abrirPainel(true);
        teste::escolher(p->CMBSEL, u"VENCENDO"_s);
        teste::escolher(p->CMBDATA, u"PERIODO"_s);
        QVERIFY(p->MSKDATAINICIO->isVisible());
        // Hidden by hand so that the check below sees the choice itself bring the button back.
        p->BTPESQUISAR->hide();
        teste::escolher(p->CMBDATA, tipo);
        // The eight widgets are of different classes, so the list is spelled out as one of QWidget
        // pointers; the object name in the failure text tells which one stayed.
        for (QWidget *w : std::initializer_list<QWidget *>{p->MSKDATA, p->MSKDATAINICIO, p->MSKDATAFIM, p->LBLMDATA,
                                                          p->LBLINICIO, p->LBLFIM, p->CMBPB, p->CMBANO})
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        QVERIFY(p->BTPESQUISAR->isVisible());
        p->close();
    }

    // The operations panel's buttons: cheque, slip, card, card statement and settlement screens open; the
    // reports wait for theirs.
    void botoesDoPainelOperacao()
    {
        // Each screen opened is closed before the next button is pressed, and its type is checked
        // first, so a button that opened nothing can't be covered by the screen of the button
        // before it.
        auto *p = new FINANCEIRO_FRMOPERACAO_FINANCEIRA(sessao_, u"REAL"_s);
        p->setAttribute(Qt::WA_DeleteOnClose);
        p->iniciar();
        p->show();
        p->BtChDevol->click();
        auto *cheque = ultimaTela<tesouraria::FINANCEIRO_FRMCHEQUE>();
        QVERIFY(cheque);
        QCOMPARE(cheque->LBLOUTROFORM, u"CONTROLE CHEQUE"_s);
        // The cheque screen is told where it is opened from by its context word and sets its
        // process code accordingly, so both are checked; a wrong word would open the right screen
        // in the wrong mode.
        QCOMPARE(cheque->PRC, std::optional<qint32>(34903));
        cheque->close();
        p->BtBoleto->click();
        auto *boleto = ultimaTela<tesouraria::FINANCEIRO_FRMBOLETO_BANCARIO_CTRL>();
        QVERIFY(boleto);
        QCOMPARE(boleto->LBLOUTROFORM, u"CONTROLE BOLETO"_s);
        boleto->close();
        p->BTCARTAO->click();
        auto *cartao = ultimaTela<ui::Tela>();
        QVERIFY(cartao);
        // The card screen is reached through the base class, so its class is checked by the name
        // in its meta-object, which carries the namespaces too.
        QCOMPARE(QString::fromLatin1(cartao->metaObject()->className()),
                 u"arv::tesouraria::FINANCEIRO_FRMCARTAO_CREDITO"_s);
        cartao->close();
        // "ACERTO" opens the account settlement in "INICIAR".
        p->BTACERTO->click();
        auto *acerto = ultimaTela<FINANCEIRO_FRMACERTO>();
        QVERIFY(acerto);
        QCOMPARE(acerto->LBLPROCESSO, u"INICIAR"_s);
        acerto->close();
        // "CAMBIO" opens the exchange screen in its consultation process.
        p->BTCAMBIO->click();
        auto *cambio = ultimaTela<FINANCEIRO_FRMCAMBIO>();
        QVERIFY(cambio);
        QCOMPARE(cambio->LBLOUTROFORM, u"RELATORIO"_s);
        QCOMPARE(cambio->PRC, std::optional<qint32>(34708));
        cambio->close();
        // "ContaCartao" opens the card statement in "INICIAR".
        QVERIFY(p->BTCTACARTAO->isEnabled());
        p->BTCTACARTAO->click();
        auto *contaCartao = ultimaTela<ui::Tela>();
        QVERIFY(contaCartao);
        QCOMPARE(QString::fromLatin1(contaCartao->metaObject()->className()),
                 u"arv::tesouraria::FINANCEIRO_FRMCONTA_CARTAO"_s);
        QCOMPARE(contaCartao->LBLPROCESSO, u"INICIAR"_s);
        contaCartao->close();
        // No screen stands behind the reports button yet, so it must not offer itself.
        QVERIFY(!p->BTRELATORIOS->isEnabled());
    }

    // ---- Forecast panel: supplier, bill number and value -------------------------------------

    // An action chosen again while a supplier is chosen starts the party over: the
    // name list is offered again and the next search is of every supplier.
    void acaoDeNovoDeixaAParte()
    {
        // Keeps the full list of the first search to compare with the last one, so the test
        // doesn't repeat the fixture's numbers and their order.
        auto *p = new FINANCEIRO_FRMPREVISAOPAG_DESPESA(sessao_);
        p->setAttribute(Qt::WA_DeleteOnClose);
        p->iniciar();
        p->show();
        teste::escolher(p->CMBSEL, u"VENCENDO + A VENCER"_s);
        p->BTPESQUISAR->click();
        const QStringList todas = coluna(*p->GRIDDADOS, 0);
        teste::escolher(p->PAINEL->CMBRAZAOSOCIAL, u"FORNECEDOR D'OESTE"_s);
        p->BTPESQUISAR->click();
        QCOMPARE(coluna(*p->GRIDDADOS, 0),
                 (QStringList{u"000007004"_s, u"000007001"_s, u"000007002"_s, u"000007003"_s}));
        // Supplier 200 has four bills, so the full list must be longer; if both were equal, the
        // comparison at the end would pass even with the supplier still in the filter.
        QVERIFY(todas.size() > 4);

        // It is the same action as before, so restarting the party depends on the act of choosing,
        // not on a different text in the box.
        teste::escolher(p->CMBSEL, u"VENCENDO + A VENCER"_s);
        QCOMPARE(p->LBLPROCESSO, u"INFORMAR"_s);
        QVERIFY(p->PAINEL->FRARAZAO->isVisible());
        QVERIFY(!p->PAINEL->FRAMOSTRARRS->isVisible());
        QVERIFY(p->PAINEL->CMBRAZAOSOCIAL->currentText().isEmpty());
        // The old results go out of sight until the next search, so bills of the supplier given up
        // aren't shown under a fresh filter.
        QVERIFY(!p->FRARESULTADO->isVisible());
        p->BTPESQUISAR->click();
        QCOMPARE(coluna(*p->GRIDDADOS, 0), todas);
        p->close();
    }

    // "Cancelar" from a search with a supplier and a date kind: the opening face with
    // no action, date kind, party type, name nor party code; the next action's search
    // is of every supplier again.
    void cancelarEsvaziaEscolhas()
    {
        // Fills as many choices as the panel takes and cancels once, because a value kept in the
        // filter but no longer visible would narrow the next search without the user knowing.
        auto *p = new FINANCEIRO_FRMPREVISAOPAG_DESPESA(sessao_);
        p->setAttribute(Qt::WA_DeleteOnClose);
        p->iniciar();
        p->show();
        teste::escolher(p->CMBSEL, u"VENCENDO + A VENCER"_s);
        p->BTPESQUISAR->click();
        const QStringList todas = coluna(*p->GRIDDADOS, 0);
        teste::escolher(p->PAINEL->CMBRAZAOSOCIAL, u"FORNECEDOR D'OESTE"_s);
        // The code behind the name is looked at as well as the text: an emptied box with the code
        // still held would look right and search wrongly.
        QVERIFY(!p->PAINEL->parte.CRS.isEmpty());
        QVERIFY(p->CMBDATA->count() > 0);
        p->CMBDATA->setCurrentIndex(0);
        p->BTPESQUISAR->click();
        // The kind of date chosen doesn't narrow anything here, so the supplier's four bills are
        // all listed.
        QCOMPARE(coluna(*p->GRIDDADOS, 0).size(), 4);

        p->BTCANCELAR->click();
        QCOMPARE(p->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(p->CMBSEL->currentIndex(), -1);
        QCOMPARE(p->CMBDATA->currentIndex(), -1);
        QCOMPARE(p->PAINEL->CMBTIPORAZAO->currentIndex(), -1);
        QVERIFY(p->PAINEL->CMBRAZAOSOCIAL->currentText().isEmpty());
        QVERIFY(p->PAINEL->parte.CRS.isEmpty());
        // "Ajustar Duplicata" belongs to the opening face and the cancel button to the informing
        // one, so the two swap places.
        QVERIFY(p->BTAJUSTAR->isVisible());
        QVERIFY(!p->BTCANCELAR->isVisible());

        teste::escolher(p->CMBSEL, u"VENCENDO + A VENCER"_s);
        QVERIFY(p->PAINEL->FRARAZAO->isVisible());
        // The type isn't left blank after the new action: the panel chooses suppliers again by
        // itself, as on its first opening.
        QCOMPARE(p->PAINEL->CMBTIPORAZAO->currentText(), u"FORNECEDOR"_s);
        p->BTPESQUISAR->click();
        QCOMPARE(coluna(*p->GRIDDADOS, 0), todas);
        p->close();
    }

    // Follows the forecast panel's filters one after another on the same window: supplier, bill
    // number, value and combinations of them. Each step relies on what the one before left in the
    // boxes, so moving or removing a step changes the result of those after it.
    void painelPrevisao()
    {
        auto *p = new FINANCEIRO_FRMPREVISAOPAG_DESPESA(sessao_);
        p->setAttribute(Qt::WA_DeleteOnClose);
        p->iniciar();
        p->show();
        QCOMPARE(p->windowTitle(), u"Prev Pag - DESPESAS -Previsão de Pagamento de despesas a Fornecedores"_s);
        QVERIFY(p->BTAJUSTAR->isVisible());
        // "Ajustar Duplicata" opens the payables adjustment, no bill chosen.
        p->BTAJUSTAR->click();
        auto *ajuste = ultimaTela<ui::Tela>();
        QVERIFY(ajuste);
        // Checked by class name through the base class, together with the context word and process
        // code that put the adjustment screen into its mode for a single bill.
        QCOMPARE(QString::fromLatin1(ajuste->metaObject()->className()),
                 u"arv::lancamentos::FINANCEIRO_FRMAJUSTE_FINANCEIRO"_s);
        QCOMPARE(ajuste->LBLOUTROFORM, u"AJUSTAR DUPLICATA"_s);
        QCOMPARE(ajuste->PRC, std::optional<qint32>(35502));
        ajuste->close();
        teste::escolher(p->CMBSEL, u"VENCENDO + A VENCER"_s);
        QVERIFY(!p->BTAJUSTAR->isVisible());
        QCOMPARE(p->PAINEL->CMBTIPORAZAO->currentText(), u"FORNECEDOR"_s);
        QCOMPARE(p->CMBFILTRO->currentText(), u"VENCIMENTO"_s);
        // Live suppliers only, by name.
        QStringList nomes;
        for (int i = 0; i < p->PAINEL->CMBRAZAOSOCIAL->count(); ++i)
            nomes << p->PAINEL->CMBRAZAOSOCIAL->itemText(i);
        QVERIFY(nomes.contains(u"FORNECEDOR D'OESTE"_s));
        // Supplier 202 is marked 'X' in the fixture and must not be offered.
        QVERIFY(!nomes.contains(u"FORNECEDOR APAGADO"_s));

        teste::escolher(p->PAINEL->CMBRAZAOSOCIAL, u"FORNECEDOR D'OESTE"_s);
        QVERIFY(p->PAINEL->FRAMOSTRARRS->isVisible());
        QVERIFY(!p->PAINEL->FRARAZAO->isVisible());
        QCOMPARE(p->PAINEL->LBLRAZAOSOCIAL->text(), u"FORNECEDOR D'OESTE"_s);
        QCOMPARE(p->PAINEL->LBLRAZAOSOCIAL->font().pointSize(), 14);
        p->BTPESQUISAR->click();
        QCOMPARE(coluna(*p->GRIDDADOS, 0),
                 (QStringList{u"000007004"_s, u"000007001"_s, u"000007002"_s, u"000007003"_s}));
        // The count of bills listed, without the heading row.
        QCOMPARE(p->LBLITG->text(), u"4"_s);
        QVERIFY(p->LBLITG->isVisible());

        // Bill number and value narrow it further.
        p->TXTDUPLICATA->setText(u"7003"_s);
        // The supplier is still chosen, so both conditions apply; 7003 belongs to supplier 200 and
        // is the one bill left.
        p->BTPESQUISAR->click();
        QCOMPARE(coluna(*p->GRIDDADOS, 0), QStringList{u"000007003"_s});
        // Text pasted into the number box that is no number narrows to nothing, never
        // to every bill.
        p->TXTDUPLICATA->setText(u"70a3"_s);
        // The text is set by code and so passes by the rules for single keys, as pasted text
        // could. Read as "no filter" it would list the supplier's four bills, and read by its
        // digits it would find 7003; both would be wrong.
        p->BTPESQUISAR->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"Não Ocorreu Seleção de registros !"_s);
        QCOMPARE(p->GRIDDADOS->linhas(), 1);
        // The number box has to be emptied before the value is tried, or its bad text would go on
        // finding nothing.
        p->TXTDUPLICATA->clear();
        p->TXTVALORDUPLICATA->setText(u"200,00"_s);
        p->BTPESQUISAR->click();
        QCOMPARE(coluna(*p->GRIDDADOS, 0), QStringList{u"000007002"_s});

        // Clicking the chosen name gives the party up: the next search is of every supplier.
        QTest::mouseClick(p->PAINEL->LBLRAZAOSOCIAL, Qt::LeftButton);
        QVERIFY(p->PAINEL->FRARAZAO->isVisible());
        QVERIFY(p->PAINEL->CMBRAZAOSOCIAL->currentText().isEmpty());
        // The bill worth 50,00 is 7101 of supplier 201, so it can be found only if supplier 200 is
        // really out of the filter.
        p->TXTVALORDUPLICATA->setText(u"50,00"_s);
        p->BTPESQUISAR->click();
        QCOMPARE(coluna(*p->GRIDDADOS, 0), QStringList{u"000007101"_s});

        // A value that does not read as money: told, and no search.
        servicos().mensagens.limpar();
        p->TXTVALORDUPLICATA->setText(u"1,2,3"_s);
        p->BTPESQUISAR->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"VALOR DA DUPLICATA INVÁLIDO ,INFORME O VALOR COMO 1.234,56"_s);
        // The refused value leaves the earlier result in the grid, which shows that the search
        // stopped before the list was read again.
        QCOMPARE(coluna(*p->GRIDDADOS, 0), QStringList{u"000007101"_s});

        // A third decimal is a value no bill holds: searched, it finds nothing; a
        // third decimal of zero is the cent value itself.
        servicos().mensagens.limpar();
        p->TXTVALORDUPLICATA->setText(u"50,001"_s);
        p->BTPESQUISAR->click();
        // Exactly one message, that nothing was found. Rounding 50,001 to the cent would have
        // listed 7101, and refusing it would have given the message about a wrong value.
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"Não Ocorreu Seleção de registros !"_s});
        QCOMPARE(p->GRIDDADOS->linhas(), 1);
        p->TXTVALORDUPLICATA->setText(u"50,000"_s);
        p->BTPESQUISAR->click();
        QCOMPARE(coluna(*p->GRIDDADOS, 0), QStringList{u"000007101"_s});

        // Nothing found.
        p->TXTVALORDUPLICATA->setText(u"1,23"_s);
        p->BTPESQUISAR->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"Não Ocorreu Seleção de registros !"_s);
        QCOMPARE(p->GRIDDADOS->linhas(), 1);
        // With no bill found there is nothing to print, so the button isn't offered.
        QVERIFY(!p->BtImp->isVisible());
    }

    // ---- Both panels: the bills found have the room ------------------------------------------

    // At the size the panel opens at, the list of a search shows several rows: the filters
    // keep to the height they need and the grid takes the rest.
    void listaTemAltura_data()
    {
        QTest::addColumn<bool>("operacao");
        QTest::newRow("operacao") << true;
        QTest::newRow("previsao") << false;
    }
    // Works at the window's own opening size, without resizing it, since the room left for the
    // list there is what matters.
    void listaTemAltura()
    {
        QFETCH(bool, operacao);
        PainelDuplicatas *p = abrirPainel(operacao);
        teste::escolher(p->CMBSEL, u"VENCENDO + VENCIDAS"_s);
        p->BTPESQUISAR->click();
        // linhasDados() counts the bills without the heading, so it is 6 where linhas() gives 7.
        QCOMPARE(p->GRIDDADOS->linhasDados(), 6);
        // Taken from the grid rather than written down, because the height of a row depends on
        // font and style.
        const int linha = p->GRIDDADOS->rowHeight(0);
        QVERIFY(linha > 0);
        // The layout may settle a moment after the search, so the check is repeated until it holds
        // or times out. With rows of 24 pixels the visible part must reach 120; the failure text
        // gives all three heights.
        QTRY_VERIFY2(p->GRIDDADOS->viewport()->height() >= 5 * linha,
                     qPrintable(u"%1 px for rows of %2 px in a screen of %3 px"_s
                                    .arg(p->GRIDDADOS->viewport()->height())
                                    .arg(linha)
                                    .arg(p->height())));
    }

    // Scrolled sideways to its end, the list still shows each bill's number at its left,
    // drawn like the headings, over the column it stands for.
    void numeroFicaAoRolar_data()
    {
        QTest::addColumn<bool>("operacao");
        QTest::newRow("operacao") << true;
        QTest::newRow("previsao") << false;
    }
    // The number column is a second table laid over the grid, so the test asks the window which
    // widget lies at a point instead of trusting that the overlay exists.
    void numeroFicaAoRolar()
    {
        QFETCH(bool, operacao);
        PainelDuplicatas *p = abrirPainel(operacao);
        QVERIFY(QTest::qWaitForWindowExposed(p));
        teste::escolher(p->CMBSEL, u"VENCENDO + VENCIDAS"_s);
        p->BTPESQUISAR->click();
        ui::Grade *g = p->GRIDDADOS;
        QCOMPARE(g->linhasDados(), 6);
        assentar();
        QScrollBar *lado = g->horizontalScrollBar();
        // The grid must be able to scroll by more than the width of its first column; otherwise
        // that column could never leave the view and the overlay would have nothing to prove.
        QVERIFY(lado->maximum() > g->columnWidth(0));
        lado->setValue(lado->maximum());
        QCoreApplication::processEvents();
        QVERIFY(g->columnViewportPosition(0) < -g->columnWidth(0)); // column 0 itself is scrolled away
        // The overlay is found by its name, the grid's own with "_FIXA" behind it, and it must be
        // visible as well as present.
        auto *fixa = g->findChild<QTableView *>(g->objectName() + u"_FIXA"_s);
        QVERIFY(fixa && fixa->isVisible());
        // Equal widths keep the overlay exactly over its column; any difference would cover part
        // of the next column or leave a strip uncovered.
        QCOMPARE(fixa->columnWidth(0), g->columnWidth(0));
        // The overlay's cells take the colour of the headings as their background, which is how
        // they are told apart from the rows that scroll.
        QCOMPARE(fixa->palette().color(QPalette::Base), g->palette().color(QPalette::Button));
        for (int linha = 1; linha <= g->linhasDados(); ++linha) {
            // Rows of the grid count from 1 because of the heading, rows of the model from 0,
            // hence linha - 1. Column 1 is also scrolled out to the left, but its rectangle still
            // gives the right height for the row.
            const QRect celula = g->visualRect(g->model()->index(linha - 1, 1));
            const QPoint ponto = g->viewport()->mapTo(g, QPoint(3, celula.center().y()));
            // Three pixels in from the left edge the topmost widget has to be the overlay, not the
            // grid under it.
            QCOMPARE(g->childAt(ponto), fixa->viewport());
            const QModelIndex i = fixa->indexAt(fixa->viewport()->mapFrom(g, ponto));
            QCOMPARE(i.column(), 0);
            // The number in the overlay must be that of the bill in the same row, so the two
            // tables can't be a row apart.
            QCOMPARE(i.data().toString(), g->texto(linha, 0));
        }
        // The heading has its own part in the overlay, so the same point test is made halfway down
        // the heading line.
        const QPoint cabecalho = g->horizontalHeader()->mapTo(g, QPoint(3, g->horizontalHeader()->height() / 2));
        QCOMPARE(g->childAt(cabecalho), fixa->horizontalHeader()->viewport());
        retratar(*p, (operacao ? u"operacao"_s : u"previsao"_s) + u"_rolada"_s);
    }

    // Every bill of the whole list, paid and open: its number, dates, values, fiscal note
    // with its date and status read whole in their columns.
    void celulasInteiras_data()
    {
        QTest::addColumn<bool>("operacao");
        QTest::newRow("operacao") << true;
        QTest::newRow("previsao") << false;
    }
    // Measures each cell against its column. The fixture stores no payment date or value, so those
    // cells are blank even for the two paid bills, and the status and document columns must be
    // blank as well.
    void celulasInteiras()
    {
        QFETCH(bool, operacao);
        PainelDuplicatas *p = abrirPainel(operacao);
        // Goes through "TUDO" with a period, which has to be valid or the search would stop at a
        // message; the dates don't narrow the list, so paid and open bills are all measured.
        teste::escolher(p->CMBSEL, u"TUDO"_s);
        teste::escolher(p->CMBDATA, u"PERIODO"_s);
        p->MSKDATAINICIO->setText(u"01/01/2024"_s);
        p->MSKDATAFIM->setText(u"31/05/2024"_s);
        p->BTPESQUISAR->click();
        QVERIFY(servicos().mensagens.vistas().empty());
        const ui::Grade &g = *p->GRIDDADOS;
        QCOMPARE(g.linhasDados(), 6);
        using C = paineis::ColunaPainel;
        for (int c : {C::DUPLICATA, C::VENCTO, C::VALOR_MOEDA, C::VALOR, C::NOTA_FISCAL, C::DATA_PGTO, C::VALOR_PGTO,
                      C::STATUS})
            for (int l = 1; l <= g.linhasDados(); ++l)
                QVERIFY2(cabeInteiro(g, l, c), qPrintable(g.texto(0, c) + u": "_s + g.texto(l, c)));
        // The payment and status columns keep their empty text.
        for (int c : {C::DOCUMENTO, C::DATA_PGTO, C::VALOR_PGTO, C::STATUS})
            QCOMPARE(coluna(g, c), QStringList(g.linhasDados(), QString()));
    }

    // On a 1024-pixel office screen the whole panel stays in view, "Cancelar" and "Sair" with
    // it: whatever due window is chosen, with the dates typed, after a search and with a party
    // chosen, the window keeps within the screen, the list still shows five rows, and every
    // caption shows whole beside its box.
    void cabeNaTela_data()
    {
        QTest::addColumn<bool>("operacao");
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("tipoData");
        // Nine rows for each panel: the five actions without a date, "VENCENDO" with a period, and
        // "TUDO" with each of its three kinds of date.
        for (bool operacao : {true, false}) {
            const QString painel = operacao ? u"operacao"_s : u"previsao"_s;
            for (const QString &janela : {u"VENCENDO"_s, u"VENCENDO + VENCIDAS"_s, u"VENCENDO + A VENCER"_s,
                                          u"A VENCER"_s, u"VENCIDAS"_s})
                QTest::addRow("%s %s", qPrintable(painel), qPrintable(janela)) << operacao << janela << QString();
            QTest::addRow("%s VENCENDO, PERIODO", qPrintable(painel)) << operacao << u"VENCENDO"_s << u"PERIODO"_s;
            for (const QString &tipo : {u"DIA/MES/ANO"_s, u"MES/ANO"_s, u"PERIODO"_s})
                QTest::addRow("%s TUDO, %s", qPrintable(painel), qPrintable(tipo)) << operacao << u"TUDO"_s << tipo;
        }
    }
    void cabeNaTela()
    {
        // Checks the same window at up to four stages: action chosen, dates typed, search done and
        // party chosen. Each stage shows other widgets, and a window can grow with them, so one
        // look at the end wouldn't do.
        QFETCH(bool, operacao);
        QFETCH(QString, janela);
        QFETCH(QString, tipoData);
        constexpr int kLargura = 1010; // a 1024-pixel screen less the window's frame
        PainelDuplicatas *p = abrirPainel(operacao);
        // Turns the row's name into one fit for a file: "operacao TUDO, DIA/MES/ANO" becomes
        // "operacao_TUDO_DIA-MES-ANO". The slash has to go, as it would be taken for a directory.
        const QString nome = QString(QString::fromLatin1(QTest::currentDataTag()))
                                 .replace(u'/', u'-')
                                 .replace(u' ', u'_')
                                 .remove(u',');
        // A failed check inside the lambda returns from the lambda alone, not from the test, so
        // each call outside is followed by a look at currentTestFailed().
        auto conferir = [&](const QString &etapa) {
            // Sizes are read right after this, so pending layouts have to settle first or the old
            // ones would be measured.
            assentar();
            retratar(*p, nome + u'_' + etapa);
            QVERIFY2(p->width() <= kLargura, qPrintable(u"%1: %2 px wide"_s.arg(etapa).arg(p->width())));
            const QList<QPair<QWidget *, QWidget *>> pares = {
                {p->PAINEL->LBLMTIPORAZAO, p->PAINEL->CMBTIPORAZAO},
                {p->PAINEL->LBLMRAZAOSOCIAL, p->PAINEL->CMBRAZAOSOCIAL},
                {p->LBLMFILTRAR, p->CMBFILTRO},
                {p->LBLMSEL, p->CMBDATA},
                {p->LBLMDATA, p->MSKDATA},
                {p->LBLINICIO, p->MSKDATAINICIO},
                {p->LBLFIM, p->MSKDATAFIM}};
            // Only captions visible at this stage are compared; the boxes for dates come and go
            // with the kind of date chosen.
            for (const auto &[legenda, caixa] : pares)
                if (legenda->isVisible())
                    QVERIFY2(ladoALado(legenda, caixa), qPrintable(etapa + u": "_s + legenda->objectName()));
            // Takes in every label on the panel, whether or not it is among the pairs above. Empty
            // labels are passed over, since they have no text to cut.
            for (QLabel *l : p->findChildren<QLabel *>())
                if (l->isVisible() && !l->text().isEmpty())
                    QVERIFY2(textoInteiro(l), qPrintable(etapa + u": "_s + l->text()));
            // The number boxes have room for every digit they take.
            for (QLineEdit *t : {p->TXTDOCFISCAL, p->TXTDUPLICATA, p->TXTOCF, p->TXTNRCHEQUE})
                if (t && t->isVisible())
                    QVERIFY2(cabeNaCaixa(t, QString(t->maxLength(), u'0')),
                             qPrintable(etapa + u": "_s + t->objectName()));
            // The box is measured with an amount in the tens of millions, separators included,
            // instead of its longest possible text. The pointer is tested first, as in the loop
            // above, because a panel may lack the box.
            if (p->TXTVALORDUPLICATA && p->TXTVALORDUPLICATA->isVisible())
                QVERIFY2(cabeNaCaixa(p->TXTVALORDUPLICATA, u"99.999.999,99"_s), qPrintable(etapa));
        };

        teste::escolher(p->CMBSEL, janela);
        conferir(u"janela"_s);
        if (QTest::currentTestFailed())
            return;
        if (!tipoData.isEmpty()) {
            teste::escolher(p->CMBDATA, tipoData);
            // The boxes and their masks depend on the kind of date, so the dates are filled in
            // after the choice: a period takes two whole dates, a month "03/2024" and a day
            // "15/03/2024".
            if (tipoData == u"PERIODO") {
                p->MSKDATAINICIO->setText(u"01/01/2024"_s);
                p->MSKDATAFIM->setText(u"31/05/2024"_s);
            } else {
                p->MSKDATA->setText(tipoData == u"MES/ANO" ? u"03/2024"_s : u"15/03/2024"_s);
            }
            conferir(u"datas"_s);
            if (QTest::currentTestFailed())
                return;
        }
        p->BTPESQUISAR->click();
        // Any message here would mean that the search was refused and the stages after it would
        // measure a panel without results.
        QVERIFY(servicos().mensagens.vistas().empty());
        QVERIFY(p->GRIDDADOS->isVisible());
        conferir(u"pesquisa"_s);
        if (QTest::currentTestFailed())
            return;
        // Read while the grid has bills, and kept for the check after the party search, when there
        // is no row left to measure.
        const int linha = p->GRIDDADOS->rowHeight(0);
        QVERIFY(linha > 0);
        QVERIFY2(p->GRIDDADOS->viewport()->height() >= 5 * linha,
                 qPrintable(u"%1 px for rows of %2 px"_s.arg(p->GRIDDADOS->viewport()->height()).arg(linha)));

        // A party of a long name chosen stands whole in place of the lists.
        teste::escolher(p->PAINEL->CMBRAZAOSOCIAL,
                        operacao ? u"INDUSTRIA E COMERCIO DE EMBALAGENS PLASTICAS E PAPELAO ONDULADO SAO JOSE LTDA"_s
                                 : u"COMERCIO E DISTRIBUICAO DE PECAS E ACESSORIOS AUTOMOTIVOS "
                                   "DO VALE DO PARAIBA LTDA"_s);
        QVERIFY(p->PAINEL->FRAMOSTRARRS->isVisible());
        p->BTPESQUISAR->click();
        // The two parties with long names have no bills in the fixture, so the search ends with
        // this message. The panel is then measured with the name shown and an empty list.
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"Não Ocorreu Seleção de registros !"_s);
        conferir(u"parte"_s);
        if (QTest::currentTestFailed())
            return;
        // An empty grid must keep the same room as a full one; the row height from before serves
        // as the measure.
        QVERIFY2(p->GRIDDADOS->viewport()->height() >= 5 * linha,
                 qPrintable(u"%1 px for rows of %2 px"_s.arg(p->GRIDDADOS->viewport()->height()).arg(linha)));
        for (QPushButton *b : {p->BTCANCELAR, p->BTSAIR}) {
            QVERIFY2(b->isVisible(), qPrintable(b->objectName()));
            // The button's whole rectangle, mapped into the panel, must lie inside it, so a button
            // cut at the edge fails although it counts as visible.
            QVERIFY2(p->rect().contains(QRect(b->mapTo(p, QPoint(0, 0)), b->size())), qPrintable(b->objectName()));
        }
    }

    // Each screen opens at the screen's top left corner, whatever window it opens over.
    void abreNoCanto_data()
    {
        QTest::addColumn<QString>("tela");
        QTest::newRow("hub") << u"hub"_s;
        QTest::newRow("operacao") << u"operacao"_s;
        QTest::newRow("previsao") << u"previsao"_s;
    }
    void abreNoCanto()
    {
        QFETCH(QString, tela);
        // An opener placed away from the corner, so a screen that positions itself by its parent
        // would land elsewhere and fail. It is declared before the screens and lives until the
        // slot ends, longer than any use of the screen made here.
        const std::unique_ptr<QWidget> abridor = teste::abridorAfastado();
        ui::Tela *t = nullptr;
        if (tela == u"hub") {
            auto *h = new FINANCEIRO_FRMCTRLE_RECDESP(sessao_, u"REAL"_s, u"CTRLE DESPESA"_s, abridor.get());
            h->iniciar();
            t = h;
        } else {
            PainelDuplicatas *p = nullptr;
            if (tela == u"operacao")
                p = new FINANCEIRO_FRMOPERACAO_FINANCEIRA(sessao_, u"REAL"_s, abridor.get());
            else
                p = new FINANCEIRO_FRMPREVISAOPAG_DESPESA(sessao_, abridor.get());
            p->iniciar();
            t = p;
        }
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->show();
        QVERIFY(QTest::qWaitForWindowExposed(t));
        // The position is taken from the helper, measured once the window is exposed, since a
        // place set before that may still change when the window is shown.
        QCOMPARE(teste::naTela(t).topLeft(), QPoint(0, 0));
        t->close();
    }

    // ---- Control hub ------------------------------------------------------------------------------

    void modosDoHub_data()
    {
        // "botoes" lists the mode's buttons, in any order. The collection button is found on the
        // income side alone and BTDESPESA_CTRLEPF on the expense side alone; among the managers,
        // BTRELFAT is the one extra of the income side. An empty "lancar" means that the mode has
        // no launch button.
        QTest::addColumn<QString>("contexto");
        QTest::addColumn<bool>("gerenciador");
        QTest::addColumn<int>("prc");
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("lado");
        QTest::addColumn<QStringList>("botoes");
        QTest::addColumn<QString>("lancar");
        QTest::newRow("receita") << u"CTRLE RECEITA"_s << false << 35001 << u"CONTROLE DE RECEITA"_s
                                 << u"CONTROLE DE RECEITA(S)"_s << u"RECEITA"_s
                                 << QStringList{u"BTLANCAR"_s, u"BTCOBRANCA"_s, u"BTDCC"_s, u"BTGERENCIADOR"_s,
                                                u"BTOC"_s, u"BTPREVPAG"_s, u"BTCONSULTA"_s, u"BTEMPRESTIMO"_s}
                                 << u"Contas A Receber "_s;
        QTest::newRow("despesa") << u"CTRLE DESPESA"_s << false << 35101 << u"CONTROLE DE DESPESA"_s
                                 << u"CONTROLE DE DESPESA(S)"_s << u"DESPESA"_s
                                 << QStringList{u"BTLANCAR"_s, u"BTDCC"_s, u"BTGERENCIADOR"_s, u"BTOC"_s,
                                                u"BTPREVPAG"_s, u"BTCONSULTA"_s, u"BTEMPRESTIMO"_s,
                                                u"BTDESPESA_CTRLEPF"_s}
                                 << u"Contas A Pagar"_s;
        QTest::newRow("gerenciador de receita")
            << u"CTRLE RECEITA"_s << true << 35008 << u"GERENCIADOR DE RECEITA"_s << u"GERENCIADOR DE RECEITA"_s
            << u"RECEITA"_s
            << QStringList{u"BTRELATORIO"_s, u"BTESTATISTICA"_s, u"BTCOMISSAO"_s, u"BTSOCIO"_s, u"BTRELFAT"_s}
            << QString();
        QTest::newRow("gerenciador de despesa")
            << u"CTRLE DESPESA"_s << true << 35107 << u"GERENCIADOR DE DESPESA"_s << u"GERENCIADOR DE DESPESA"_s
            << u"DESPESA"_s << QStringList{u"BTRELATORIO"_s, u"BTESTATISTICA"_s, u"BTCOMISSAO"_s, u"BTSOCIO"_s}
            << QString();
    }
    // Compares the full set of visible buttons rather than looking for some of them, so a button
    // shown in a mode it doesn't belong to fails just like a missing one.
    void modosDoHub()
    {
        QFETCH(QString, contexto);
        QFETCH(bool, gerenciador);
        QFETCH(int, prc);
        QFETCH(QString, janela);
        QFETCH(QString, titulo);
        QFETCH(QString, lado);
        QFETCH(QStringList, botoes);
        QFETCH(QString, lancar);
        auto *h = new FINANCEIRO_FRMCTRLE_RECDESP(sessao_, u"REAL"_s, contexto);
        h->setAttribute(Qt::WA_DeleteOnClose);
        h->iniciar();
        h->show();
        if (gerenciador) {
            h->BTGERENCIADOR->click();
            // The manager mode is the same window changed over, so the click must open no other
            // screen.
            QVERIFY(servicos().navegador.abertas().size() == 0);
        }
        QCOMPARE(h->PRC, std::optional<qint32>(prc));
        QCOMPARE(h->windowTitle(), janela);
        QCOMPARE(h->LBLMDADOS->text(), titulo);
        QCOMPARE(h->LBLMLCTO->text(), lado);
        QStringList mostrados;
        // The prefix is compared with its capitals, so BtSair falls out by itself; it is checked
        // further down. The help button is left out by pointer.
        for (QPushButton *b : h->findChildren<QPushButton *>())
            if (b->isVisible() && b->objectName().startsWith(u"BT") && b != h->BTAJUDA)
                mostrados << b->objectName();
        // The order of the window's children says nothing about the mode, so both lists are sorted
        // before they are compared.
        mostrados.sort();
        botoes.sort();
        QCOMPARE(mostrados, botoes);
        QVERIFY(h->BtSair->isVisible());
        QVERIFY(!h->BTCancelar->isVisible());
        if (!lancar.isEmpty())
            QCOMPARE(h->BTLANCAR->text(), lancar);
        QVERIFY(h->CMBSEL->count() > 0);
        QVERIFY(h->LBLAJUDA->isVisible());
        retratar(*h, u"hub_"_s + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'));

        // The informing face hides the mode; Cancelar brings it back with the list refilled.
        h->CMBSEL->setCurrentIndex(0);
        // Step 0 has been chosen before, so the index of -1 checked after cancelling is a change
        // made by the cancelling and not just the opening state.
        h->reiniciarEm(u"INFORMAR");
        QCOMPARE(h->LBLPROCESSO, u"INFORMAR"_s);
        QVERIFY(h->BTCancelar->isVisible());
        QVERIFY(!h->FRADADOS->isVisible());
        QVERIFY(!h->FRAOPCAO->isVisible() && !h->LBLAJUDA->isVisible());
        h->BTCancelar->click();
        QCOMPARE(h->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(h->CMBSEL->currentIndex(), -1);
        // Cancelling goes back to the mode the hub was in. For a manager row that is 35008 or
        // 35107, not the side's first mode.
        QCOMPARE(h->PRC, std::optional<qint32>(prc));
    }

    // An action of any mode takes the hub to its informing face: no screen opens, the mode's
    // page and buttons hide and only Sair, Cancelar and help stay; Cancelar brings the same
    // mode back with the list refilled, the chosen step still held.
    void acaoDoHub_data()
    {
        QTest::addColumn<QString>("contexto");
        QTest::addColumn<bool>("gerenciador");
        QTest::newRow("payables") << u"CTRLE DESPESA"_s << false;
        QTest::newRow("receivables") << u"CTRLE RECEITA"_s << false;
        QTest::newRow("payables manager") << u"CTRLE DESPESA"_s << true;
        QTest::newRow("receivables manager") << u"CTRLE RECEITA"_s << true;
    }
    // Runs through every action the mode's list offers, on one window, so a state that one action
    // leaves behind would disturb the next.
    void acaoDoHub()
    {
        QFETCH(QString, contexto);
        QFETCH(bool, gerenciador);
        FINANCEIRO_FRMCTRLE_RECDESP *h = abrirHub(contexto, gerenciador);
        // Kept from before the first action, since both the expected step code and the return by
        // cancelling refer to it.
        const std::optional<qint32> modo = h->PRC;
        QVERIFY(h->CMBSEL->count() > 0);
        // The texts are copied out first because the list is filled again at each cancelling,
        // while the loop is still going.
        const QStringList acoes = [h] {
            QStringList r;
            for (int i = 0; i < h->CMBSEL->count(); ++i)
                r << h->CMBSEL->itemText(i);
            return r;
        }();
        for (const QString &acao : acoes) {
            // Every step can be chosen, in the manager modes too.
            auto *itens = qobject_cast<QStandardItemModel *>(h->CMBSEL->model());
            QVERIFY(itens);
            QVERIFY2(itens->item(h->CMBSEL->findText(acao))->isEnabled(), qPrintable(acao));
            // Emptied for each action, so the checks for no window and no message name the action
            // that broke them.
            servicos().limpar();
            teste::escolher(h->CMBSEL, acao);
            QVERIFY2(servicos().navegador.abertas().empty(), qPrintable(acao));
            QVERIFY2(servicos().mensagens.vistas().empty(), qPrintable(servicos().mensagens.ultimoTexto()));
            QCOMPARE(h->LBLPROCESSO, u"INFORMAR"_s);
            // The expected step is worked out by the same lookup the action's text and the mode's
            // code would give, so the test follows the database table instead of repeating its
            // numbers.
            QCOMPARE(h->PSE, std::optional<qint32>(db::OBTER_PSE(acao, modo.value_or(0))));
            QVERIFY(h->TABGERAL->isVisible());
            // The tab widget stays on screen with its first page taken out, so its own visibility
            // says nothing about the page; the page is asked for separately.
            QVERIFY(!h->TABGERAL->isTabVisible(0));
            QVERIFY(!h->FRADADOS->isVisible() && !h->FRAOPCAO->isVisible());
            QStringList mostrados;
            for (QPushButton *b : h->findChildren<QPushButton *>())
                if (b->isVisible())
                    mostrados << b->objectName();
            mostrados.sort();
            // Sorting goes by character code, where capitals come first, so both names beginning
            // with "BT" stand before "BtSair".
            QCOMPARE(mostrados, (QStringList{u"BTAJUDA"_s, u"BTCancelar"_s, u"BtSair"_s}));
            const std::optional<qint32> passo = h->PSE;
            h->BTCancelar->click();
            QCOMPARE(h->LBLPROCESSO, u"INICIAR"_s);
            QCOMPARE(h->PRC, modo);
            QCOMPARE(h->CMBSEL->currentIndex(), -1);
            // The same number of items as at the start: a refill that didn't empty the list first
            // would double it after the first round.
            QCOMPARE(h->CMBSEL->count(), int(acoes.size()));
            // The step outlives the cancelling. It is replaced by the next choice, so code reading
            // it on the opening face finds the last action's step.
            QCOMPARE(h->PSE, passo);
            QVERIFY(h->TABGERAL->isTabVisible(0));
            QVERIFY(h->FRADADOS->isVisible());
        }
    }

    // Each mode button and menu entry opens its screen in the mode of the hub's side.
    void acoesDoHub_data()
    {
        // "controle" is the object name of a button or of a menu entry, and "palavra" the context
        // word the opened screen must receive; where it is empty the word isn't checked. The
        // repair, reprint and reversal entries share one process code for each side, 35099 for
        // income and 35199 for expenses, so there the word is what tells them apart.
        QTest::addColumn<QString>("contexto");
        QTest::addColumn<bool>("gerenciador");
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("palavra");
        QTest::addColumn<int>("prc");
        // Several buttons and all the menu entries lead to this one class, so the class name alone
        // wouldn't show that the right mode was opened.
        const QString lancto = u"arv::lancamentos::FINANCEIRO_FRMARQUIVO_LANCTO_OPFI"_s;
        QTest::newRow("Contas A Receber") << u"CTRLE RECEITA"_s << false << u"BTLANCAR"_s << lancto << u"RECEITA"_s
                                          << 35002;
        QTest::newRow("Contas A Pagar") << u"CTRLE DESPESA"_s << false << u"BTLANCAR"_s << lancto << u"DESPESA"_s
                                        << 35102;
        QTest::newRow("Cobrança") << u"CTRLE RECEITA"_s << false << u"BTCOBRANCA"_s
                                  << u"arv::lancamentos::FINANCEIRO_FRMBAIXA_CONCILIABANCARIA"_s << u"BAIXAR FATURA"_s
                                  << 34502;
        QTest::newRow("Prev Pag de despesas")
            << u"CTRLE DESPESA"_s << false << u"BTPREVPAG"_s
            << u"arv::lancamentos::FINANCEIRO_FRMPREVISAOPAG_DESPESA"_s << QString() << 35121;
        QTest::newRow("Prev Pag de receitas")
            << u"CTRLE RECEITA"_s << false << u"BTPREVPAG"_s
            << u"arv::lancamentos::FINANCEIRO_FRMPREVISAOPAG_RECEITA"_s << QString() << 50901;
        QTest::newRow("Receita Socios") << u"CTRLE RECEITA"_s << true << u"BTSOCIO"_s << lancto
                                        << u"CTRLE SOCIO-RECEITA"_s << 35301;
        QTest::newRow("Despesa Socios") << u"CTRLE DESPESA"_s << true << u"BTSOCIO"_s << lancto
                                        << u"CTRLE SOCIO-DESPESA"_s << 35302;
        QTest::newRow("MANUTENÇÃO de receita") << u"CTRLE RECEITA"_s << false << u"MNU_REPARO"_s << lancto
                                               << u"CMER-RECEITA-REPARO"_s << 35099;
        QTest::newRow("REIMPRIMIR de despesa") << u"CTRLE DESPESA"_s << false << u"MENU_REIMPRIMIR"_s << lancto
                                               << u"CMER-DESPESA-REIMPRIMIR"_s << 35199;
        // The manager modes hand their side's word too.
        QTest::newRow("ESTORNAR no gerenciador de despesa")
            << u"CTRLE DESPESA"_s << true << u"MENU_ESTORNAR"_s << lancto << u"CMER-DESPESA-ESTORNAR"_s << 35199;
        QTest::newRow("REIMPRIMIR no gerenciador de receita")
            << u"CTRLE RECEITA"_s << true << u"MENU_REIMPRIMIR"_s << lancto << u"CMER-RECEITA-REIMPRIMIR"_s << 35099;
    }
    void acoesDoHub()
    {
        QFETCH(QString, contexto);
        QFETCH(bool, gerenciador);
        QFETCH(QString, controle);
        QFETCH(QString, tela);
        QFETCH(QString, palavra);
        QFETCH(int, prc);
        FINANCEIRO_FRMCTRLE_RECDESP *h = abrirHub(contexto, gerenciador);
        servicos().navegador.limpar();
        // The name is first looked up among the buttons; when none has it, it is a menu entry,
        // which is set off directly without opening the pop-up.
        if (auto *b = h->findChild<QPushButton *>(controle)) {
            QVERIFY(b->isVisible() && b->isEnabled());
            b->click();
        } else {
            h->findChild<QAction *>(controle)->trigger();
        }
        // Exactly one window: a button wired twice would open two.
        QCOMPARE(servicos().navegador.abertas().size(), 1);
        auto *aberta = qobject_cast<ui::Tela *>(servicos().navegador.ultima());
        QVERIFY(aberta);
        QCOMPARE(QString::fromLatin1(aberta->metaObject()->className()), tela);
        // The hub is the parent of what it opens, so such a screen can't outlive it.
        QCOMPARE(aberta->parentWidget(), h);
        if (!palavra.isEmpty())
            QCOMPARE(aberta->LBLOUTROFORM, palavra);
        QCOMPARE(aberta->PRC, std::optional<qint32>(prc));
    }

    // The pop-up opens on the window's own surface only.
    void menuDoHub()
    {
        // Tries three places with the right button: a button, the tab widget, and the bare window.
        // Only the last may open the menu.
        auto *h = new FINANCEIRO_FRMCTRLE_RECDESP(sessao_, u"REAL"_s, u"CTRLE DESPESA"_s);
        h->setAttribute(Qt::WA_DeleteOnClose);
        h->iniciar();
        h->show();
        QVERIFY(QTest::qWaitForWindowExposed(h));
        QTest::mouseClick(h->BTLANCAR, Qt::RightButton);
        QVERIFY(!h->MNU_CTRL->isVisible());
        QTest::mouseClick(h->TABGERAL, Qt::RightButton, {}, QPoint(200, 100));
        QVERIFY(!h->MNU_CTRL->isVisible());
        // Five pixels in from the right edge at half height, a spot that no child widget covers. A
        // layout that reaches closer to the edge would need another point here.
        QTest::mouseClick(h, Qt::RightButton, {}, QPoint(h->width() - 5, h->height() / 2));
        QVERIFY(h->MNU_CTRL->isVisible());
        QCOMPARE(h->MNU_CTRL->actions().size(), 3);
        // The text ends in a blank, which is part of what is compared.
        QCOMPARE(h->MNU_CTRL->actions().at(2)->text(), u"ESTORNAR "_s);
        // An open pop-up keeps hold of the mouse, so it is hidden before the slot ends.
        h->MNU_CTRL->hide();
    }

    // "Relatorios Faturamento" has no screen behind it: shown disabled, it opens nothing.
    void botoesSemTela()
    {
        auto *h = new FINANCEIRO_FRMCTRLE_RECDESP(sessao_, u"REAL"_s, u"CTRLE RECEITA"_s);
        h->setAttribute(Qt::WA_DeleteOnClose);
        h->iniciar();
        h->show();
        h->BTGERENCIADOR->click();
        QVERIFY(h->BTRELFAT->isVisible() && !h->BTRELFAT->isEnabled());
        // A real mouse event is sent to the button, as a user would try it, and the disabled
        // button must swallow it without opening a window.
        QTest::mouseClick(h->BTRELFAT, Qt::LeftButton);
        QVERIFY(servicos().navegador.abertas().isEmpty());
    }

    // The finance query opens in the mode of the button and the hub's side.
    void consultaFinanceira_data()
    {
        // Six ways lead to the same query screen. Its mode is given by the title word handed over,
        // and for the statistics both sides hand the same one.
        QTest::addColumn<QString>("contexto");
        QTest::addColumn<bool>("gerenciador");
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("janela");
        QTest::newRow("consultar despesa") << u"CTRLE DESPESA"_s << false << u"BTCONSULTA"_s << u"CONSULTAR DUPLICATA"_s
                                           << u"Consultar Despesa/Duplicata"_s;
        QTest::newRow("consultar receita") << u"CTRLE RECEITA"_s << false << u"BTCONSULTA"_s << u"CONSULTAR FATURA"_s
                                           << u"Consultar Receita/Fatura"_s;
        QTest::newRow("relatorio de despesas") << u"CTRLE DESPESA"_s << true << u"BTRELATORIO"_s
                                               << u"RELATORIO DESPESA"_s << u"Relatorio Despesa/Duplicata"_s;
        QTest::newRow("relatorio de receitas") << u"CTRLE RECEITA"_s << true << u"BTRELATORIO"_s
                                               << u"RELATORIO RECEITA"_s << u"Relatorio Receita/Fatura"_s;
        QTest::newRow("estatistica da despesa") << u"CTRLE DESPESA"_s << true << u"BTESTATISTICA"_s << u"ESTATISTICA"_s
                                                << u"Estatisticas Financeiras"_s;
        QTest::newRow("estatistica da receita") << u"CTRLE RECEITA"_s << true << u"BTESTATISTICA"_s << u"ESTATISTICA"_s
                                                << u"Estatisticas Financeiras"_s;
    }
    // Opens the query by a mouse click on the button and reads the mode from the screen that came
    // up.
    void consultaFinanceira()
    {
        QFETCH(QString, contexto);
        QFETCH(bool, gerenciador);
        QFETCH(QString, botao);
        QFETCH(QString, titulo);
        QFETCH(QString, janela);
        auto *h = new FINANCEIRO_FRMCTRLE_RECDESP(sessao_, u"REAL"_s, contexto);
        h->setAttribute(Qt::WA_DeleteOnClose);
        h->iniciar();
        h->show();
        if (gerenciador)
            h->BTGERENCIADOR->click();
        auto *b = h->findChild<QPushButton *>(botao);
        QVERIFY(b && b->isVisible() && b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
        auto *t = qobject_cast<ui::Tela *>(servicos().navegador.ultima());
        QVERIFY(t);
        // The same form code in every row shows that it is one screen in different modes rather
        // than several screens.
        QCOMPARE(t->CFS, 247);
        QCOMPARE(t->LBLOUTROFORM, titulo);
        QCOMPARE(t->windowTitle(), janela);
        t->close();
        h->close();
    }

    // "Emprestimo" opens the loan screen for the hub's side.
    void emprestimoDoLado_data()
    {
        QTest::addColumn<QString>("contexto");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("receita") << u"CTRLE RECEITA"_s << u"EMPRESTIMO-RECEITA"_s;
        QTest::newRow("despesa") << u"CTRLE DESPESA"_s << u"EMPRESTIMO-DESPESA"_s;
    }
    // The button exists on both sides of the hub, and the context word given to the loan screen is
    // what keeps income loans apart from expense loans; its window title is the same for both.
    void emprestimoDoLado()
    {
        QFETCH(QString, contexto);
        QFETCH(QString, titulo);
        auto *h = new FINANCEIRO_FRMCTRLE_RECDESP(sessao_, u"REAL"_s, contexto);
        h->setAttribute(Qt::WA_DeleteOnClose);
        h->iniciar();
        h->show();
        QVERIFY(h->BTEMPRESTIMO->isVisible() && h->BTEMPRESTIMO->isEnabled());
        QTest::mouseClick(h->BTEMPRESTIMO, Qt::LeftButton);
        // The cast gives null if another screen was opened last, so the check after it covers both
        // a wrong screen and none of this type.
        auto *t = qobject_cast<tesouraria::FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO *>(servicos().navegador.ultima());
        QVERIFY(t);
        QCOMPARE(t->LBLOUTROFORM, titulo);
        QCOMPARE(t->windowTitle(), u"Financiamento"_s);
        t->close();
        h->close();
    }

    // "COMISSÃO" of both manager modes opens the commission payment at its start.
    void comissaoDoGerenciador_data()
    {
        QTest::addColumn<QString>("contexto");
        QTest::newRow("receita") << u"CTRLE RECEITA"_s;
        QTest::newRow("despesa") << u"CTRLE DESPESA"_s;
    }
    // The commission screen takes no word from the hub's side, so both rows expect the same
    // opening state and title.
    void comissaoDoGerenciador()
    {
        QFETCH(QString, contexto);
        auto *h = new FINANCEIRO_FRMCTRLE_RECDESP(sessao_, u"REAL"_s, contexto);
        h->setAttribute(Qt::WA_DeleteOnClose);
        h->iniciar();
        h->show();
        // The commission button belongs to the manager modes, so the hub has to be changed over
        // before it can be clicked.
        h->BTGERENCIADOR->click();
        QVERIFY(h->BTCOMISSAO->isVisible() && h->BTCOMISSAO->isEnabled());
        QTest::mouseClick(h->BTCOMISSAO, Qt::LeftButton);
        auto *t = qobject_cast<tesouraria::FINANCEIRO_FRMCOMISSAOVDASERV *>(servicos().navegador.ultima());
        QVERIFY(t);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(t->windowTitle(), u"COMISSAO"_s);
        t->close();
        h->close();
    }

    // ---- Day count ---------------------------------------------------------------------------------

    void prazo_data()
    {
        // The result is the due date less the issue date in whole days, so neither end is counted
        // twice: 01/01 to 31/01 gives 30 and the same day gives 0. A due date before the issue
        // gives a negative number, not a message. From 28/12 to 02/01 it is 3 days to the 31st and
        // 2 more, 5 in all. With both dates missing, the issue date is asked for.
        QTest::addColumn<QString>("emissao");
        QTest::addColumn<QString>("vencimento");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("um mes") << u"01/01/2024"_s << u"31/01/2024"_s << u"30 DIAS"_s << QString();
        QTest::newRow("mesmo dia") << u"01/01/2024"_s << u"01/01/2024"_s << u"0 DIAS"_s << QString();
        QTest::newRow("antes") << u"10/01/2024"_s << u"05/01/2024"_s << u"-5 DIAS"_s << QString();
        QTest::newRow("virada de ano") << u"28/12/2023"_s << u"02/01/2024"_s << u"5 DIAS"_s << QString();
        QTest::newRow("sem vencimento") << u"01/01/2024"_s << u"__/__/____"_s << QString()
                                        << u"POR FAVOR INFORME A DATA DE VENCTO"_s;
        QTest::newRow("sem nada") << u"__/__/____"_s << u"__/__/____"_s << QString()
                                  << u"POR FAVOR INFORME A DATA DE EMISSAO"_s;
    }
    // Checks the opening values, one calculation or refusal, and the cancelling, with a new window
    // for each row.
    void prazo()
    {
        QFETCH(QString, emissao);
        QFETCH(QString, vencimento);
        QFETCH(QString, resultado);
        QFETCH(QString, mensagem);
        auto *t = new FINANCEIRO_FRMCSTA_PRAZO(sessao_);
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->iniciar();
        t->show();
        QCOMPARE(t->windowTitle(), u"CONSULTA DE PRAZO"_s);
        // The issue date opens with the pinned day and the due date blank, so a user who wants the
        // term from today has one date to type.
        QCOMPARE(t->MSKDTEMISSAO->texto(), u"15/03/2024"_s);
        QCOMPARE(t->MSKDTVCTO->texto(), u"__/__/____"_s);
        QCOMPARE(t->PRC, std::optional<qint32>(35122));
        t->MSKDTEMISSAO->setText(emissao);
        t->MSKDTVCTO->setText(vencimento);
        t->BTPESQUISAR->click();
        // One picture of the screen is enough, so it is taken for the first row alone.
        if (QTest::currentDataTag() == QByteArray("um mes"))
            retratar(*t, u"prazo"_s);
        if (mensagem.isEmpty()) {
            QCOMPARE(t->LBLPRAZO->text(), resultado);
            QVERIFY(servicos().mensagens.vistas().empty());
        } else {
            QCOMPARE(servicos().mensagens.textos(), QStringList{mensagem});
            // A refused search leaves the opening prompt in the result label, not a blank or an
            // earlier number.
            QCOMPARE(t->LBLPRAZO->text(), u"TECLE PESQUISAR - E O SISTEMA LHE INFORMA O PRAZO"_s);
        }
        // Cancelar empties both dates and the result.
        t->BTCANCELAR->click();
        // After cancelling, the issue date is blank, unlike at the opening, when it held the
        // current day.
        QCOMPARE(t->MSKDTEMISSAO->texto(), u"__/__/____"_s);
        QVERIFY(t->LBLPRAZO->text().isEmpty());
    }

    // Enter moves on without computing; a wrong date is refused on leaving the box.
    void prazoTeclas()
    {
        // Uses real keys and focus instead of setText, because the checks made on leaving a box
        // run only when the focus moves.
        auto *t = new FINANCEIRO_FRMCSTA_PRAZO(sessao_);
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->iniciar();
        t->show();
        QVERIFY(QTest::qWaitForWindowActive(t));
        // Enter in the issue date moves on to the due date, ready for its digits.
        t->MSKDTEMISSAO->setFocus(Qt::TabFocusReason);
        QTest::keyClick(t->MSKDTEMISSAO, Qt::Key_Return);
        QVERIFY(t->MSKDTVCTO->hasFocus());
        // The comma and the point are dropped and the mask adds the slashes. The box takes
        // 31/02/2024 without complaint at this stage: digits are not judged while typing, just on
        // leaving.
        QTest::keyClicks(t->MSKDTVCTO, u"31,02.2024"_s);
        QCOMPARE(t->MSKDTVCTO->texto(), u"31/02/2024"_s);
        // Enter moves on, which means leaving the box, so the impossible day is refused with a
        // message and the box is emptied.
        QTest::keyClick(t->MSKDTVCTO, Qt::Key_Return);
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA"_s);
        QCOMPARE(t->MSKDTVCTO->texto(), u"__/__/____"_s);
        // The label still holds its opening prompt, so neither the Enter nor the refusal set off a
        // calculation.
        QVERIFY(t->LBLPRAZO->text().startsWith(u"TECLE"_s));
    }

    // A pasted minus or letters give only their digits; after Cancelar the issue
    // date is asked for first and the emptied result stays empty.
    void prazoColadoECancelado()
    {
        // Covers text that reaches the box without single keys, and then the state that cancelling
        // leaves for the next search.
        auto *t = new FINANCEIRO_FRMCSTA_PRAZO(sessao_);
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->iniciar();
        t->show();
        QVERIFY(QTest::qWaitForWindowActive(t));
        t->MSKDTVCTO->setFocus(Qt::TabFocusReason);
        // The digits of this text are 2, 0, 0, 3, 2, 0, 2 and 4, which fill the mask as
        // 20/03/2024. The "o" before the 03 is a letter and must not be read as a zero.
        QGuiApplication::clipboard()->setText(u"-2x0/o03-2024"_s);
        t->MSKDTVCTO->paste();
        QCOMPARE(t->MSKDTVCTO->texto(), u"20/03/2024"_s);
        // Moving the focus to the button makes the pasted date go through the check on leaving the
        // box, as it would with a user's click.
        t->BTPESQUISAR->setFocus(Qt::TabFocusReason);
        t->BTPESQUISAR->click();
        // From the issue date the screen opened with, 15/03, to 20/03 is 5 days.
        QCOMPARE(t->LBLPRAZO->text(), u"5 DIAS"_s);
        QVERIFY(servicos().mensagens.vistas().empty());

        t->BTCANCELAR->click();
        QCOMPARE(t->MSKDTEMISSAO->texto(), u"__/__/____"_s);
        QCOMPARE(t->MSKDTVCTO->texto(), u"__/__/____"_s);
        t->BTPESQUISAR->click();
        // The issue date isn't filled with the current day again after cancelling, so the search
        // has to ask for it. One message is expected, although the due date is missing too.
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"POR FAVOR INFORME A DATA DE EMISSAO"_s});
        QVERIFY(t->LBLPRAZO->text().isEmpty());
        t->close();
    }
};

// The moc output has to be included after the class, because a class with Q_OBJECT declared in a
// .cpp has no header to be built from; without it the meta-object, and with it the list of test
// slots, would be missing.
ARV_TEST_MAIN(tst_Paineis)
#include "tst_paineis.moc"
