// The title adjustment: the adjustment written into the bill and FIN_AJUSTE for each
// type (discounts and surcharges accumulating), a bill changed by another
// workstation between show and save, the refusals, the search and its filters, and
// the screen driven through its widgets from the opener to the save.
#include "teste_main.h"
#include "../../ledger/fixture_lancamentos.h"
#include "registro_teste.h"
#include "tela_teste.h"

#include "core/db/conexao.h"
#include "core/text/datas.h"
#include "core/ui/titulo_entregue.h"
#include "core/ui/ajuda.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "finance/ledger/notas_fiscais.h"
#include "finance/postings/adjustment/ajuste_titulo_dados.h"
#include "finance/postings/adjustment/financeiro_frmajuste_financeiro.h"
#include "finance/postings/settlement/baixa_dados.h"
#include "parties/painel_parte.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QCoreApplication>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>

#include <memory>

using arv::teste::retratar;

using namespace arv;
using teste::lancamentos::lista;
using teste::lancamentos::rodar;
using teste::lancamentos::um;
using teste::clicarLinha;
using teste::escolher;
using namespace arv::lancamentos;
using namespace Qt::StringLiterals;
using texto::Dinheiro;

namespace {

// Every session built by sessao() carries this date, and ajustesSomamComSinal hands it to
// listarTitulosAbertos. It falls before the earliest seeded due date, 2024-06-15, so no seeded
// bill is past due on it. A seeded due date moved before 2024-06-10 would change what the tests
// say about past dates.
const QDate kSessao(2024, 6, 10);

teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

// Two of these fields come back in assertions: CUS 7 is the last column of the FIN_AJUSTE row
// expected by ajuste(), and empresa is the text exibicaoDaDuplicata reads in LBLSACADO. Changing
// them here means changing those expectations.
db::Sessao sessao()
{
    db::Sessao s;
    s.CUS = 7;
    s.usuario = QStringLiteral("DEMO");
    s.empresa = QStringLiteral("EMPRESA DEMO LTDA");
    s.data = kSessao;
    return s;
}

// Sends the FocusOut straight to the widget, so it needs neither the real focus nor an active
// window, and sendEvent returns only after the handler has run. The Tab reason matters:
// valoresAoDeixarACaixa shows that a window change or a popup is not taken as leaving the box.
void sair(QWidget *w)
{
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &e);
}

// Builds the request as a screen that has just shown the bill would hold it. The bill must be live
// and its posting too, because the optional from lerDuplicata is dereferenced with no check; for
// 104 or 121 it is empty, which is why the tests on such bills fill a PedidoAjuste by hand.
PedidoAjuste pedido(qint32 nr, qint32 tipo, std::optional<Dinheiro> multa, std::optional<Dinheiro> juros,
                    std::optional<Dinheiro> outros, QDate vencimento)
{
    PedidoAjuste p;
    p.NR_DUPLICATA = nr;
    p.IDtAjuste = tipo;
    // One reason code is used for each type: 1 gives 1, 2 gives 3, anything else gives 5. They
    // return as the second column of the rows expected in ajuste_data, such as "3|5|0|101|..." for
    // an extension.
    p.jAjuste = tipo == 1 ? 1 : tipo == 2 ? 3 : 5;
    p.justificativa = QStringLiteral("NEGOCIADO");
    p.novoVencimento = vencimento;
    // Amounts travel only with a discount (1) or a surcharge (2). The extension row of ajuste_data
    // passes 20,00 and 5,50 as well, and they are dropped here, which is why its FIN_AJUSTE row
    // expects nulls.
    if (tipo == 1 || tipo == 2) {
        p.vMulta = multa;
        p.vJuros = juros;
        p.vOutros = outros;
    }
    // The snapshot is read when the request is built, not when it is saved. A later save compares
    // it with the stored bill, so two requests built together conflict
    // (duasEstacoesComAMesmaExibicao), while a request built after a save carries the new values
    // and is accepted (ajuste).
    p.exibida = *lerDuplicata(nr);
    return p;
}

// The title picks the mode: the default opens it for bills, "AJUSTAR FATURA" for invoices, as
// abertura checks. The caller owns the screen, so it is destroyed even when a failed check returns
// from the test early.
std::unique_ptr<FINANCEIRO_FRMAJUSTE_FINANCEIRO> abrir(const QString &titulo = QStringLiteral("AJUSTAR DUPLICATA"))
{
    auto t = std::make_unique<FINANCEIRO_FRMAJUSTE_FINANCEIRO>(sessao(), titulo);
    t->INICIAR_TELA();
    t->show();
    return t;
}

// The screen on its search, with an action chosen.
std::unique_ptr<FINANCEIRO_FRMAJUSTE_FINANCEIRO> abrirPesquisa()
{
    // Choosing the action takes LBLPROCESSO from INICIAR to INFORMAR and fills the default
    // filters, but the search button is still hidden at this point. Tests can search at once all
    // the same, because click() acts on a hidden button; only a disabled one ignores it.
    auto t = abrir();
    escolher(t->CMBSEL, QStringLiteral("AJUSTAR DUPLICATA"));
    return t;
}

// Rows start at 1 because row 0 is the heading. The first column shows the number padded to nine
// digits, and toInt reads "000000101" as 101. A bill that is not listed gives -1, so callers must
// test for a result above zero before clicking.
int linhaDaDuplicata(const ui::Grade &g, qint32 nr)
{
    for (int l = 1; l < g.linhas(); ++l)
        if (g.texto(l, 0).toInt() == nr)
            return l;
    return -1;
}

// Searches, then clicks the bill's row.
void escolherDuplicata(FINANCEIRO_FRMAJUSTE_FINANCEIRO &t, qint32 nr)
{
    t.BTPESQUISAR->click();
    const int l = linhaDaDuplicata(*t.GRIDDADOS, nr);
    // A failed check inside a helper returns from the helper only: the calling test goes on
    // without a row having been clicked, though it is already marked as failed. Read this failure
    // first when several appear together.
    QVERIFY2(l > 0, qPrintable(QString::number(nr)));
    // The click opens the bill and takes LBLPROCESSO to SEL. The row index is good only for the
    // list just read, since another search may order or number the rows differently.
    clicarLinha(t.GRIDDADOS, l);
}

} // namespace

// The slots can run in any order because init empties and reseeds the four posting tables before
// each data row. Whatever a test changes elsewhere (types, reasons, parties, triggers, renamed
// tables) outlives it, so such tests put it back with a qScopeGuard, which also runs when a failed
// check returns early.
class tst_FinanceiroFrmajusteFinanceiro : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The stock buttons carry the screen's own names.
    void nomesDosBotoes_data()
    {
        QTest::addColumn<int>("botao");
        QTest::addColumn<QString>("nome");
        // The enumerator is spelled BtCancelar but the object name is all capitals. The test needs
        // both because other code may reach the button by either one.
        QTest::newRow("BTCANCELAR") << int(ui::Tela::Botao::BtCancelar) << QStringLiteral("BTCANCELAR");
        QTest::newRow("BTAJUDA") << int(ui::Tela::Botao::BTAJUDA) << QStringLiteral("BTAJUDA");
        QTest::newRow("BTSAIR") << int(ui::Tela::Botao::BTSAIR) << QStringLiteral("BTSAIR");
    }
    void nomesDosBotoes()
    {
        QFETCH(int, botao);
        QFETCH(QString, nome);
        auto t = abrir();
        QPushButton *b = t->botao(static_cast<ui::Tela::Botao>(botao));
        QCOMPARE(b->objectName(), nome);
        // Looking the button up by its name and by its enumerator must give the same object. A
        // second button bearing the same name could otherwise be found first, and name lookups
        // would drive the wrong one.
        QCOMPARE(t->findChild<QPushButton *>(nome), b);
    }

    // A list text shared by a deleted row and a live one gives the live row's code.
    void codigoPorTextoVivoPrimeiro_data()
    {
        // Each row names one lookup table with its key and text columns, so a single test body can
        // build the insert, the clean-up and the call for all three.
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("coluna");
        QTest::newRow("tipo") << "fin_ajuste_idtipo" << "IDtAJUSTE" << "TIPO_AJUSTE";
        QTest::newRow("motivo") << "fin_ajuste_justificativa" << "jAjuste" << "JUSTIFICATIVA_AJUSTE";
        QTest::newRow("modelo") << "fiscalztr_modelodocfiscal_fatura" << "mDFat" << "MODELO_NFFATURA";
    }
    void codigoPorTextoVivoPrimeiro()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, chave);
        QFETCH(QString, coluna);
        // The deleted row takes the lower key, 901, and the live one 902. A lookup that ignored
        // SIT_REG and took the first row by key would answer 901, so the expected 902 proves that
        // the live row is preferred.
        rodar(u"INSERT INTO "_s + tabela + u" ("_s + chave + u", "_s + coluna
              + u", SIT_REG) VALUES (901, 'TEXTO REPETIDO', 'X'), (902, 'TEXTO REPETIDO', 'E')"_s);
        // These lookup tables are not among those init empties. Without the guard the repeated
        // text would stay for the tests that follow, and the next run would stop on the duplicate
        // keys.
        const auto apagar = qScopeGuard([&] {
            rodar(u"DELETE FROM "_s + tabela + u" WHERE "_s + chave + u" IN (901, 902)"_s);
        });
        const QString texto = u"TEXTO REPETIDO"_s;
        // The table name chooses the function under test. codigoJustificativa also takes an
        // adjustment type, which is left blank here because the two rows have none;
        // motivoDeOutroTipoComOMesmoTexto covers a text shared between types.
        const qint32 codigo = tabela == u"fin_ajuste_idtipo"          ? lancamentos::codigoTipoAjuste(texto)
                              : tabela == u"fin_ajuste_justificativa" ? lancamentos::codigoJustificativa(texto, QString())
                                                                      : lancamentos::codigoModeloNota(texto);
        QCOMPARE(codigo, 902);
    }

    void initTestCase()
    {
        // Runs once, before the first init. The years and the currency use INSERT IGNORE, so rows
        // the schema already holds are kept; the suppliers use a plain insert, so codes 200 and
        // 201 must still be free. Both are of type 4, the type the party panel shows as
        // FORNECEDOR.
        rodar(QStringLiteral(
            "INSERT IGNORE INTO ARVENTIS_ANOS (ANO) VALUES ('2023'), ('2024'), ('2025');"
            "INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, SIT_REG) VALUES "
            "(200, 'FORNECEDOR ALFA LTDA', 4, 1, NULL, 'E'), (201, 'FORNECEDOR BETA SA', 4, 1, NULL, 'E');"
            "INSERT IGNORE INTO fin_moeda (cMO, MOEDA_ORIGINAL, INDICE, SIT_REG) VALUES (1, 'REAL', 1.0000, 'E');"));
    }

    // QtTest calls this before every data row, not only before every test function, so each row of
    // a table-driven test starts from the same bills and may adjust them freely.
    void init()
    {
        // FIN_AJUSTE is emptied here and not refilled, which lets the refusal tests demand a count
        // of exactly 0 and the saving tests read the table with no WHERE clause.
        teste::BancoTeste::atual().limpar(QStringLiteral("arventis"),
                                          {QStringLiteral("FIN_DESPESA"), QStringLiteral("FIN_DESPESA_DUPLICATA"),
                                           QStringLiteral("FIN_AJUSTE"), QStringLiteral("fin_despesa_nffatura")});
        // Posting 10 of supplier 200 with four bills: two open, one released, one paid; a deleted
        // bill; posting 11 of supplier 201 with one open bill; posting 12 deleted.
        rodar(QStringLiteral(
            "INSERT INTO FIN_DESPESA (NR_DESPESA, IDtRS, cRS, DOCUMENTO, DT_DF, SIT_REG) VALUES "
            "(10, 4, 200, 'NF 4711', '2024-05-02', 'E'), (11, 4, 201, 'NF 12', '2024-05-20', 'E'),"
            "(12, 4, 200, 'NF 99', '2024-05-02', 'X');"
            "INSERT INTO FIN_DESPESA_DUPLICATA (NR_DUPLICATA, NR_DESPESA, NR_PAR, DT_EM, DT_DUPLI, DT_VCTO, "
            "vDUPLICATA, vOrig, vACRE, vDESC, cMO, OBSERVACAO, SPS, SIT_REG) VALUES "
            "(101, 10, '001/004', '2024-05-02', '2024-05-02', '2024-06-15', 1000.00, 1000.00, NULL, NULL, 1, "
            "'PRIMEIRA', 730, 'E'),"
            "(102, 10, '002/004', '2024-05-02', '2024-05-02', '2024-07-15', 500.00, 500.00, 0, 0, 1, NULL, 735, 'E'),"
            "(103, 10, '003/004', '2024-05-02', '2024-05-02', '2024-08-15', 500.00, 500.00, 0, 0, 1, NULL, 943, 'E'),"
            "(104, 10, '004/004', '2024-05-02', '2024-05-02', '2024-09-15', 500.00, 500.00, 0, 0, 1, NULL, 730, 'X'),"
            "(111, 11, '001/001', '2024-05-20', '2024-05-20', '2024-06-20', 250.00, 250.00, 0, 0, 1, NULL, 730, 'E'),"
            "(121, 12, '001/001', '2024-05-02', '2024-05-02', '2024-06-20', 90.00, 90.00, 0, 0, 1, NULL, 730, 'E');"
            "INSERT INTO fin_despesa_nffatura (NR_DESPESA, NR_NFFat, DT_NFFat, mDFat, SIT_REG) VALUES "
            "(10, 4711, '2024-05-02', '1', 'E');"));
        // Clearing the recorders last means that messages, the closing flag and the windows noted
        // for the previous row are not mistaken for this one's.
        servicos().limpar();
    }

    // ---- the adjustment written ----

    // The help button shows the help window without waiting for it to close, handing
    // it nothing of the screen: it gets the last title handed over. The screen's mode
    // does not change.
    // An adjustment type, justification or note model picked by name is coded by
    // its live row, not by a deleted row of the same name that no list offers.
    void codigoPeloNomeVivo_data()
    {
        QTest::addColumn<QString>("insercao");
        QTest::addColumn<QString>("exclusao");
        QTest::addColumn<int>("qual");
        // Each row carries its own insert and the matching delete, so the body can undo exactly
        // what it did. The last column is an index into the function array in codigoPeloNomeVivo,
        // and the two must be kept in the same order.
        QTest::newRow("tipo de ajuste")
            << "INSERT INTO fin_ajuste_idtipo (IDtAJUSTE, TIPO_AJUSTE, SIT_REG) VALUES (80, 'DUPLO', 'X'), "
               "(81, 'DUPLO', 'E');"
            << "DELETE FROM fin_ajuste_idtipo WHERE IDtAJUSTE IN (80, 81);" << 0;
        QTest::newRow("justificativa")
            << "INSERT INTO fin_ajuste_justificativa (jAjuste, JUSTIFICATIVA_AJUSTE, SIT_REG) VALUES "
               "(80, 'DUPLO', 'X'), (81, 'DUPLO', 'E');"
            << "DELETE FROM fin_ajuste_justificativa WHERE jAjuste IN (80, 81);" << 1;
        QTest::newRow("modelo da nota")
            << "INSERT INTO fiscalztr_modelodocfiscal_fatura (mDFat, MODELO_NFFATURA, SIT_REG) VALUES "
               "(80, 'DUPLO', 'X'), (81, 'DUPLO', 'E');"
            << "DELETE FROM fiscalztr_modelodocfiscal_fatura WHERE mDFat IN (80, 81);" << 2;
    }

    void codigoPeloNomeVivo()
    {
        QFETCH(QString, insercao);
        QFETCH(QString, exclusao);
        QFETCH(int, qual);
        rodar(insercao);
        // The guard is set after the insert and before the lookup, so the rows keyed 80 and 81 go
        // away whether or not the comparison holds.
        const auto limpar = qScopeGuard([&exclusao] { rodar(exclusao); });
        // All three lookups are reached through one function pointer type. The lambda captures
        // nothing, so it converts to that pointer and adapts the two-argument codigoJustificativa.
        // Index 0 is the type, 1 the reason and 2 the note model.
        qint32 (*const codigo[])(const QString &) = {
            codigoTipoAjuste, [](const QString &t) { return codigoJustificativa(t, QString()); }, codigoModeloNota};
        QCOMPARE(codigo[qual](QStringLiteral("DUPLO")), 81);
    }

    void ajudaSemEsperar()
    {
        // Two openers are installed, and each writes a different prefix into the list, so the
        // expected "beside ..." entry proves both which opener ran and that it ran once. A waiting
        // help window would leave "modal ..." instead.
        QStringList abertas;
        ui::definirAbridorAjuda(
            [&abertas](const db::Sessao &, const QString &t, QWidget *) { abertas << u"modal " + t; },
            [&abertas](const db::Sessao &, const QString &t, QWidget *) { abertas << u"beside " + t; });
        // Both openers hold a reference to the local list abertas. The guard is declared after the
        // list and so runs before the list is destroyed, leaving no opener behind that would write
        // into it.
        const auto restaurar = qScopeGuard([] { ui::definirAbridorAjuda({}); });
        auto t = abrir();
        QPushButton *ajuda = t->botao(ui::Tela::Botao::BTAJUDA);
        QVERIFY(ajuda->isVisible() && ajuda->isEnabled());
        // Registered after the screen is open, so this is the last title handed over. It differs
        // from the screen's own caption, Ajuste de Duplicata, which shows that the help window is
        // given this one.
        ui::TituloEntregue::registrar(QStringLiteral("CONTAS A PAGAR"));
        ajuda->click();
        QCOMPARE(abertas, QStringList{QStringLiteral("beside CONTAS A PAGAR")});
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
    }

    // A right click offers the menu over the screen's background only: not over
    // the tab set, the action frame, the help line or a frame on it.
    void menuSoNoFundo_data()
    {
        // The first column is an object name, "*" for a frame's free margin, or empty for the bare
        // background. Only the background row expects the menu.
        QTest::addColumn<QString>("onde");
        QTest::addColumn<bool>("abre");
        QTest::newRow("tab set") << "TABGERAL" << false;
        QTest::newRow("action frame") << "FRAOPCAO" << false;
        QTest::newRow("help line") << "LBLAJUDA" << false;
        QTest::newRow("a frame's margin") << "*" << false;
        QTest::newRow("background") << QString() << true;
    }
    void menuSoNoFundo()
    {
        QFETCH(QString, onde);
        QFETCH(bool, abre);
        auto t = abrir();
        // The points below are taken from the real layout, and hit testing depends on it, so the
        // window must be on screen before any of them is computed.
        QVERIFY(QTest::qWaitForWindowExposed(t.get()));
        QWidget *sobre = t.get();
        QPoint ponto = teste::pontoLivre(t.get());
        if (!onde.isEmpty()) {
            // "*": the first frame shown whose lower left corner no control covers.
            sobre = onde == u"*" ? teste::quadroDeFundoLivre(t.get()) : t->findChild<QWidget *>(onde);
            QVERIFY(sobre && sobre->isVisible());
            // Two pixels from the left edge and three above the bottom edge: a spot in the lower
            // left corner, where a control is least likely to lie.
            ponto = QPoint(2, sobre->height() - 3);
            // The pages cover the body of a tab widget, so the click goes to its tab bar instead,
            // at the centre of the current tab. Both the target and the point change together
            // because the point is relative to the target.
            if (auto *abas = qobject_cast<QTabWidget *>(sobre)) {
                sobre = abas->tabBar();
                ponto = abas->tabBar()->tabRect(abas->currentIndex()).center();
            }
            // No child may lie under the point. Otherwise the right click would belong to that
            // child and the row would prove nothing about the widget it names.
            QVERIFY(!sobre->childAt(ponto));
        }
        QVERIFY(ponto.x() >= 0);
        QCOMPARE(teste::abreMenu(sobre, ponto, t->MNU_AJUSTE), abre);
    }

    // Each entry of the menu, in its order, restarts the screen in its context.
    void menuReiniciaNoContexto_data()
    {
        QTest::addColumn<int>("entrada");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("contexto");
        QTest::newRow("maintenance") << 0 << "MNU_REPARO" << "MANUTENÇÃO" << "REPARO";
        QTest::newRow("reprint") << 1 << "MNU_REIMPRIMIR" << "REIMPRIMIR" << "REIMPRIMIR";
        QTest::newRow("reversal") << 2 << "MNU_ESTORNAR" << "ESTORNAR" << "ESTORNAR";
    }
    void menuReiniciaNoContexto()
    {
        QFETCH(int, entrada);
        QFETCH(QString, nome);
        QFETCH(QString, texto);
        QFETCH(QString, contexto);
        auto t = abrir();
        const QList<QAction *> entradas = t->MNU_AJUSTE->actions();
        // The count is checked before at(entrada), which asserts on an index out of range, and it
        // also catches a fourth entry added without a row here.
        QCOMPARE(entradas.size(), 3);
        QAction *a = entradas.at(entrada);
        QCOMPARE(a->objectName(), nome);
        QCOMPARE(a->text(), texto);
        a->trigger();
        QCOMPARE(t->LBLOUTROFORM, contexto);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        // All three entries end in the same process number, unlike the 35502 and 35501 of a normal
        // opening. PRC is optional, so value_or(0) turns an unset one into an ordinary mismatch.
        QCOMPARE(t->PRC.value_or(0), 35599);
    }

    void ajuste_data()
    {
        // The expected bill strings hold value, surcharge, discount, due date and status, in the
        // order of the query in ajuste(). The last column holds the FIN_AJUSTE row of the first
        // adjustment, in the order of the second query.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("multa");
        QTest::addColumn<QString>("juros");
        QTest::addColumn<QString>("outros");
        // bill after the first and after a second adjustment of the same type and amounts
        QTest::addColumn<QString>("depois1");
        QTest::addColumn<QString>("depois2");
        QTest::addColumn<QString>("ajusteRow");

        // The charges add up to 20.00 + 5.50 = 25.50. The first discount gives 1000.00 - 25.50 =
        // 974.50 and the second 974.50 - 25.50 = 949.00, with vDESC growing to 51.00. vAJUSTAR is
        // stored negative for a discount.
        QTest::newRow("desconto") << 1 << "20,00" << "5,50" << QString() << "974.50|0.00|25.50|2024-07-01|731"
                                  << "949.00|0.00|51.00|2024-07-20|731"
                                  << "1|1|0|101|20.00|5.50|<null>|-25.50|974.50|NEGOCIADO|2024-07-01|7";
        // The same amounts with the opposite sign: 1025.50, then 1051.00, with vACRE at 51.00 and
        // vDESC untouched.
        QTest::newRow("acrescimo") << 2 << "20,00" << "5,50" << QString() << "1025.50|25.50|0.00|2024-07-01|731"
                                   << "1051.00|51.00|0.00|2024-07-20|731"
                                   << "2|3|0|101|20.00|5.50|<null>|25.50|1025.50|NEGOCIADO|2024-07-01|7";
        // An extension moves only the due date and the status. The value stays 1000.00, and the
        // five amount columns of the FIN_AJUSTE row are null rather than zero.
        QTest::newRow("prorrogacao") << 3 << "20,00" << "5,50" << QString() << "1000.00|0.00|0.00|2024-07-01|731"
                                     << "1000.00|0.00|0.00|2024-07-20|731"
                                     << "3|5|0|101|<null>|<null>|<null>|<null>|<null>|NEGOCIADO|2024-07-01|7";
    }
    void ajuste()
    {
        QFETCH(int, tipo);
        QFETCH(QString, multa);
        QFETCH(QString, juros);
        QFETCH(QString, outros);
        QFETCH(QString, depois1);
        QFETCH(QString, depois2);
        QFETCH(QString, ajusteRow);
        // doBrasil already returns an optional, so an empty cell and a text it cannot read both
        // reach the request as no amount.
        auto valor = [](const QString &t) { return t.isEmpty() ? std::nullopt : Dinheiro::doBrasil(t); };
        // Bill 101 is seeded with null vACRE and vDESC, unlike the others. COALESCE shows them as
        // 0.00 in every row, so the expectations do not depend on whether an untouched column
        // stays null or becomes zero.
        const QString bill = QStringLiteral("SELECT vDUPLICATA, COALESCE(vACRE, 0), COALESCE(vDESC, 0), DT_VCTO, SPS "
                                            "FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA = 101");

        const ResultadoAjuste r1 =
            ajustarDuplicata(pedido(101, tipo, valor(multa), valor(juros), valor(outros), QDate(2024, 7, 1)), sessao());
        QVERIFY(r1.gravado());
        QCOMPARE(lista(bill), depois1);
        // The row is read by the key the save returned, which checks at the same time that nAJUSTE
        // in the result is the number really stored.
        QCOMPARE(lista(QStringLiteral("SELECT IDtAjuste, jAjuste, NR_FATURA, NR_DUPLICATA, vMulta, vJuros, vOutros, "
                                      "vAJUSTAR, vAJUSTADO, JUSTIFICATIVA, DT_VCTO_NOVO, CUS FROM FIN_AJUSTE "
                                      "WHERE nAJUSTE = ?"),
                       {r1.nAJUSTE}),
                 ajusteRow);

        // A second adjustment of the same bill starts from the stored value and accumulates.
        const ResultadoAjuste r2 = ajustarDuplicata(
            pedido(101, tipo, valor(multa), valor(juros), valor(outros), QDate(2024, 7, 20)), sessao());
        QVERIFY(r2.gravado());
        // Keys must grow with each save, because other checks here rely on ORDER BY nAJUSTE to
        // list adjustments in the order they were made.
        QVERIFY(r2.nAJUSTE > r1.nAJUSTE);
        QCOMPARE(lista(bill), depois2);
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM FIN_AJUSTE WHERE NR_DUPLICATA = 101")), QStringLiteral("2"));
        // The value always equals original plus surcharges less discounts.
        QCOMPARE(um(QStringLiteral("SELECT vOrig + COALESCE(vACRE, 0) - COALESCE(vDESC, 0) = vDUPLICATA "
                                   "FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA = 101")),
                 QStringLiteral("1"));
    }

    // A surcharge and a discount of one bill: its adjustments add up, with their signs, to
    // what the bill's value moved, and the settlement's open-title list shows that sum.
    void ajustesSomamComSinal()
    {
        // The surcharge comes first: 20.00 + 5.50 raises 1000.00 to 1025.50. The discount of 10.00
        // then starts from that value and leaves 1015.50.
        QVERIFY(ajustarDuplicata(pedido(101, 2, Dinheiro::doBrasil(u"20,00"), Dinheiro::doBrasil(u"5,50"), std::nullopt,
                                        QDate(2024, 7, 1)),
                                 sessao())
                    .gravado());
        // Interest and other charges are absent here, not zero; an absent amount counts for
        // nothing, so the fine alone makes the discount of 10.00.
        QVERIFY(ajustarDuplicata(pedido(101, 1, Dinheiro::doBrasil(u"10,00"), std::nullopt, std::nullopt,
                                        QDate(2024, 7, 1)),
                                 sessao())
                    .gravado());
        QCOMPARE(lista(QStringLiteral("SELECT IDtAjuste, vAJUSTAR, vAJUSTADO FROM FIN_AJUSTE ORDER BY nAJUSTE")),
                 QStringLiteral("2|25.50|1025.50;1|-10.00|1015.50"));
        // The comparison is made by the database on its own decimals: 1015.50 - 1000.00 = 15.50 on
        // one side and 25.50 - 10.00 = 15.50 on the other. With an unsigned discount the sum would
        // be 35.50 and the query would answer 0.
        QCOMPARE(um(QStringLiteral("SELECT D.vDUPLICATA - D.vOrig = SUM(A.vAJUSTAR) FROM FIN_DESPESA_DUPLICATA D "
                                   "JOIN FIN_AJUSTE A ON A.NR_DUPLICATA = D.NR_DUPLICATA WHERE D.NR_DUPLICATA = 101 "
                                   "GROUP BY D.NR_DUPLICATA")),
                 QStringLiteral("1"));

        // The filter belongs to the settlement's search, a different type from the FiltroTitulos
        // used by this screen's searches, hence the baixa:: prefix. Narrowing by title number
        // leaves one line, so front() is bill 101.
        baixa::FiltroTitulos f;
        f.lado = Lado::Pagar;
        f.ordem = QStringLiteral("Nr Duplicata");
        f.nrTitulo = QStringLiteral("101");
        const baixa::ListaTitulos l = baixa::listarTitulosAbertos(f, kSessao);
        QCOMPARE(l.linhas.size(), size_t(1));
        QCOMPARE(l.linhas.front().at(5), QStringLiteral("1.015,50"));
        // Column 19 carries the signed sum of the adjustments and column 5 the current value, both
        // written in Brazilian form. The positions are fixed here, so a column inserted before
        // them in that list breaks this check.
        QCOMPARE(l.linhas.front().at(19), QStringLiteral("15,50"));
    }

    // Discounts this screen stored before they kept their sign take it when the database
    // is upgraded; the adjustments of settlements and batches, already signed, stay.
    void ajustesGuardadosTomamOSinal()
    {
        // Five kinds of row: a discount and a surcharge with NR_FATURA 0, two discounts with a
        // null NR_FATURA and either sign, and a discount on invoice 5001. Only the positive
        // discounts whose NR_FATURA is not null are expected to change sign.
        rodar(QStringLiteral("INSERT INTO FIN_AJUSTE (IDtAjuste, jAjuste, NR_FATURA, NR_DUPLICATA, vAJUSTAR, SIT_REG) "
                             "VALUES (1, 1, 0, 101, 25.50, 'E'), (2, 3, 0, 101, 10.00, 'E'), "
                             "(1, 0, NULL, 101, 12.50, 'E'), (1, 0, NULL, 102, -4.00, 'E'), "
                             "(1, 2, 5001, 0, 7.00, 'E')"));
        // The script is read from the source tree, so what runs is the very text kept in db/schema
        // and not a copy. Renaming or moving that file makes the open below fail.
        QFile arquivo(teste::pastaFontes() + QStringLiteral("/db/schema/arventis/2810_ajuste_com_sinal.sql"));
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        const QString sql = QString::fromUtf8(arquivo.readAll());
        // 25.50 becomes -25.50 and 7.00 becomes -7.00. The surcharge 10.00 stays, and 12.50 and
        // -4.00 stay because their NR_FATURA is null. A script that simply negated discounts would
        // turn -25.50 back to 25.50 on its second run.
        const QString esperado = QStringLiteral("-25.50;10.00;12.50;-4.00;-7.00");
        rodar(sql);
        QCOMPARE(lista(QStringLiteral("SELECT vAJUSTAR FROM FIN_AJUSTE ORDER BY nAJUSTE")), esperado);
        // Applied again, nothing changes.
        rodar(sql);
        QCOMPARE(lista(QStringLiteral("SELECT vAJUSTAR FROM FIN_AJUSTE ORDER BY nAJUSTE")), esperado);
    }

    void recusas_data()
    {
        QTest::addColumn<int>("nr");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("multa");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("paga") << 103 << 2 << "10,00" << "A DUPLICATA 103 NÃO ESTA EM ABERTO !";
        // Bill 111 is worth 250.00, so 250,01 is over by a single cent, the smallest excess that
        // must be refused.
        QTest::newRow("desconto maior que o valor") << 111 << 1 << "250,01"
                                                    << "O VALOR DO DESCONTO E MAIOR QUE O VALOR DA DUPLICATA !";
    }
    void recusas()
    {
        QFETCH(int, nr);
        QFETCH(int, tipo);
        QFETCH(QString, multa);
        QFETCH(QString, mensagem);
        // The request is filled from a direct query instead of pedido(). Its snapshot still equals
        // the stored row, so the refusal can only come from the bill's state or from the size of
        // the discount, not from a bill changed meanwhile.
        PedidoAjuste p;
        p.NR_DUPLICATA = nr;
        p.IDtAjuste = tipo;
        p.jAjuste = 1;
        p.vMulta = Dinheiro::doBrasil(multa);
        p.novoVencimento = QDate(2024, 12, 1);
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        const db::Resultado d = c.consultar(
            QStringLiteral("SELECT vDUPLICATA, DT_VCTO, vACRE, vDESC, SPS FROM FIN_DESPESA_DUPLICATA "
                           "WHERE NR_DUPLICATA = ?"),
            {nr});
        p.exibida.NR_DUPLICATA = nr;
        p.exibida.vDUPLICATA = Dinheiro::doBanco(d.primeira().texto(u"vDUPLICATA"));
        p.exibida.vACRE = Dinheiro::doBanco(d.primeira().texto(u"vACRE"));
        p.exibida.vDESC = Dinheiro::doBanco(d.primeira().texto(u"vDESC"));
        // A due date that cannot be read becomes an invalid QDate rather than an access to an
        // empty optional, and the save would then show the difference.
        p.exibida.DT_VCTO = texto::lerDataBanco(d.primeira().texto(u"DT_VCTO")).value_or(QDate());
        p.exibida.SPS = d.primeira().texto(u"SPS").toInt();
        const ResultadoAjuste r = ajustarDuplicata(p, sessao());
        QVERIFY(!r.gravado());
        // The notice is optional, so its presence is checked before the text is read through it.
        QVERIFY(r.aviso);
        QCOMPARE(r.aviso->texto, mensagem);
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM FIN_AJUSTE")), QStringLiteral("0"));
    }

    // Two workstations show the same bill and conclude one after the other: the second is
    // told the bill changed, and nothing of its adjustment is written.
    void duasEstacoesComAMesmaExibicao()
    {
        // Both requests are built before either is saved, so they hold the same snapshot of 250.00
        // due on 2024-06-20. Building the second after the first save would hide the conflict.
        const PedidoAjuste primeira = pedido(111, 2, Dinheiro::doBrasil(u"10,00"), std::nullopt, std::nullopt,
                                             QDate(2024, 7, 1));
        const PedidoAjuste segunda = pedido(111, 1, Dinheiro::doBrasil(u"5,00"), std::nullopt, std::nullopt,
                                            QDate(2024, 7, 2));
        QVERIFY(ajustarDuplicata(primeira, sessao()).gravado());
        const ResultadoAjuste r = ajustarDuplicata(segunda, sessao());
        QVERIFY(!r.gravado());
        // This flag sets a bill changed meanwhile apart from the refusals that only carry a
        // notice.
        QVERIFY(r.alteradaPorOutro);
        // Only the first adjustment shows: 250.00 + 10.00 = 260.00 with its own due date of 1
        // July. The second would have taken off 5.00 and set 2 July.
        QCOMPARE(lista(QStringLiteral("SELECT vDUPLICATA, vACRE, vDESC, DT_VCTO FROM FIN_DESPESA_DUPLICATA "
                                      "WHERE NR_DUPLICATA = 111")),
                 QStringLiteral("260.00|10.00|0.00|2024-07-01"));
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM FIN_AJUSTE")), QStringLiteral("1"));
    }

    void duplicataExcluidaNaoEAjustada()
    {
        // Bill 104 is marked deleted itself, while 121 is a live row under a deleted posting. Both
        // must read as missing, so the posting's state counts as much as the bill's.
        QVERIFY(!lerDuplicata(104));
        QVERIFY(!lerDuplicata(121)); // its posting is deleted
        // The request has no snapshot, since there is nothing to show. The answer must be that the
        // bill was not found, so its existence has to be settled before any comparison with the
        // displayed values.
        PedidoAjuste p;
        p.NR_DUPLICATA = 104;
        p.IDtAjuste = 3;
        p.novoVencimento = QDate(2024, 12, 1);
        const ResultadoAjuste r = ajustarDuplicata(p, sessao());
        QVERIFY(!r.gravado());
        QCOMPARE(r.aviso->texto, QStringLiteral("A DUPLICATA 104 NÃO FOI LOCALIZADA !"));
        // Deletion is a mark in SIT_REG and the row is still there. Its unchanged status shows
        // that the refused extension did not write to it.
        QCOMPARE(um(QStringLiteral("SELECT SPS FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA = 104")),
                 QStringLiteral("730"));
    }

    // Two types list one reason text: the reason saved is the chosen type's own.
    void motivoDeOutroTipoComOMesmoTexto()
    {
        // The same text gets code 90 under type 1 and 91 under type 3. A lookup by text alone
        // could answer 90, the lower key, and save an extension with a discount's reason.
        rodar(QStringLiteral("INSERT INTO fin_ajuste_justificativa (jAjuste, JUSTIFICATIVA_AJUSTE, IDtAjuste, SIT_REG) "
                             "VALUES (90, 'ACORDO COM O FORNECEDOR', 1, 'E'), (91, 'ACORDO COM O FORNECEDOR', 3, 'E')"));
        const auto apagar = qScopeGuard(
            [] { rodar(QStringLiteral("DELETE FROM fin_ajuste_justificativa WHERE jAjuste IN (90, 91)")); });
        auto t = abrirPesquisa();
        escolherDuplicata(*t, 101);
        // The type must be picked before the reason: the reason list is empty and disabled until
        // then, and it is filled with the reasons of that type.
        escolher(t->CMBTIPO_AJUSTE, QStringLiteral("PRORROGAÇÃO"));
        escolher(t->CMBMOTIVO, QStringLiteral("ACORDO COM O FORNECEDOR"));
        QCOMPARE(t->LBLjAjuste->text(), QStringLiteral("91"));
        t->MSKDT_PROROGAR->setText(QStringLiteral("01/07/2024"));
        t->BtConcluir->click();
        QCOMPARE(lista(QStringLiteral("SELECT IDtAjuste, jAjuste, NR_DUPLICATA FROM FIN_AJUSTE")),
                 QStringLiteral("3|91|101"));
    }

    // ---- another workstation ----

    void duplicataAlteradaPorOutraEstacao()
    {
        auto t = abrirPesquisa();
        escolherDuplicata(*t, 101);
        QCOMPARE(t->LBLvDuplicata->text(), QStringLiteral("1.000,00"));
        escolher(t->CMBTIPO_AJUSTE, QStringLiteral("ACRESCIMO"));
        escolher(t->CMBMOTIVO, QStringLiteral("MULTA E JUROS POR ATRASO NO PAGAMENTO"));
        t->MSKDT_PROROGAR->setText(QStringLiteral("01/07/2024"));
        t->TXTvMulta->setText(QStringLiteral("10"));
        t->TXTvJuros->setText(QStringLiteral("0"));
        // setText does not go through the key or focus handling that works the amounts out, so the
        // calculation is called directly: 1000.00 + 10.00 + 0.00 = 1010.00.
        t->CALCULAR_VALOR();
        QCOMPARE(t->LBLvAJUSTADO->text(), QStringLiteral("1.010,00"));

        // Another workstation settles part of the bill's value meanwhile, on its own connection.
        {
            // A second connection to the same test database plays the other workstation. The inner
            // block closes it before the screen saves.
            db::Conexao outra = db::abrirPorTexto(teste::BancoTeste::atual().textoConexao(
                teste::BancoTeste::atual().nomeBanco(QStringLiteral("arventis"))));
            outra.executar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET vDUPLICATA = 800.00, vDESC = 200.00 "
                                          "WHERE NR_DUPLICATA = 101"));
        }
        // The first attempt is refused and nothing is written, but the screen reads the bill
        // again. It keeps the fine of 10,00 that was typed, so the adjusted value becomes 800.00 +
        // 10.00 = 810.00.
        t->BtConcluir->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(),
                 QStringLiteral("A DUPLICATA 101 FOI ALTERADA POR OUTRO USUARIO DEPOIS DE EXIBIDA ,CONFIRA OS VALORES "
                                "ATUALIZADOS E CONCLUA O AJUSTE NOVAMENTE !"));
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM FIN_AJUSTE")), QStringLiteral("0"));
        // Shown again as stored, the entry kept; concluding again adjusts the stored value.
        QCOMPARE(t->LBLvDuplicata->text(), QStringLiteral("800,00"));
        QCOMPARE(t->LBLvAJUSTADO->text(), QStringLiteral("810,00"));
        // The same click now succeeds because the snapshot was renewed by the refusal. The
        // discount of 200.00 written by the other workstation survives, and original plus
        // surcharge less discount still gives 1000.00 + 10.00 - 200.00 = 810.00.
        t->BtConcluir->click();
        QCOMPARE(lista(QStringLiteral("SELECT vDUPLICATA, vACRE, vDESC FROM FIN_DESPESA_DUPLICATA "
                                      "WHERE NR_DUPLICATA = 101")),
                 QStringLiteral("810.00|10.00|200.00"));
        QCOMPARE(um(QStringLiteral("SELECT vAJUSTADO FROM FIN_AJUSTE")), QStringLiteral("810.00"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
    }

    // ---- the search ----

    void pesquisa_data()
    {
        // Expected bills come only from 101, 102 and 111. Bill 103 is paid, 104 is deleted and 121
        // hangs from a deleted posting, so none of them may appear under any filter.
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<QString>("esperadas");
        QTest::newRow("sem filtro") << "Data Vencto" << QString() << QString() << QString() << QString()
                                    << "101,102,111";
        QTest::newRow("mes/ano do vencimento") << "Data Vencto" << "MES/ANO" << "06/2024" << QString() << QString()
                                               << "101,111";
        QTest::newRow("dia/mes/ano") << "Data Vencto" << "DIA/MES/ANO" << "15/07/2024" << QString() << QString()
                                     << "102";
        QTest::newRow("periodo inclui as pontas") << "Data Vencto" << "PERIODO" << QString() << "15/06/2024"
                                                  << "15/07/2024" << "101,102,111";
        // One day inside each end of the row above: 15/06 and 15/07 fall out and only bill 111,
        // due on 20/06, remains. Together the two rows show that both ends of a period are
        // included.
        QTest::newRow("periodo") << "Data Vencto" << "PERIODO" << QString() << "16/06/2024" << "14/07/2024" << "111";
        QTest::newRow("ano da emissao") << "Data Emissão" << "ANO" << "2023" << QString() << QString() << "";
        // This column is matched against the posting's date, DT_DF: posting 11 is dated
        // 2024-05-20, so its bill 111 answers to day and month 20/05.
        QTest::newRow("dia/mes da nota de saida") << "Data NFe Saida" << "DIA/MES" << "20/05" << QString()
                                                  << QString() << "111";
        // In this kind the first pair of digits is a day, not a month: "02/2024" means day 02 of
        // any month of 2024. The note of posting 10 is dated 2024-05-02, so both of its open bills
        // match.
        QTest::newRow("data da nota fatura") << "Data NFFat" << "DIA/ANO" << "02/2024" << QString() << QString()
                                             << "101,102";
    }
    void pesquisa()
    {
        QFETCH(QString, coluna);
        QFETCH(QString, tipo);
        QFETCH(QString, data);
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        QFETCH(QString, esperadas);
        FiltroTitulos f;
        f.colunaData = coluna;
        f.tipoData = tipo;
        f.data = data;
        f.inicio = inicio;
        f.fim = fim;
        // A fixed order is needed because the numbers are joined into one string and compared as a
        // whole.
        f.ordem = QStringLiteral("NR DUPLICATA");
        QStringList nrs;
        for (const TituloListado &t : pesquisarTitulos(f, 2000).titulos)
            nrs << QString::number(t.NR_DUPLICATA);
        QCOMPARE(nrs.join(u','), esperadas);
    }

    // Text in the posting, bill or note number that reads as no number (pasted, or
    // past the range of a number), or a note, emission or due date typed in part or
    // past the calendar, narrows the search to nothing, never to every title: a
    // search run by its key (Alt+P) leaves the box it is typed in unchecked.
    void numeroSemLeituraNaPesquisa_data()
    {
        QTest::addColumn<QString>("despesa");
        QTest::addColumn<QString>("duplicata");
        QTest::addColumn<QString>("nota");
        QTest::addColumn<QString>("dataNota");
        QTest::addColumn<QString>("emissao");
        QTest::addColumn<QString>("vencimento");
        QTest::addColumn<QString>("esperadas");
        // The text of an empty date mask, as the box hands it over when nothing was typed. It must
        // count as no filter.
        const QString v = QStringLiteral("__/__/____");
        QTest::newRow("despesa lida") << "10" << QString() << "" << v << v << v << "101,102";
        QTest::newRow("despesa colada com letra") << "10A" << QString() << "" << v << v << v << "";
        // Eleven digits do not fit a 32-bit number. Such text must narrow the search to nothing
        // rather than being dropped as if the box were empty.
        QTest::newRow("despesa fora do alcance") << "99999999999" << QString() << "" << v << v << v << "";
        QTest::newRow("duplicata lida") << QString() << "111" << "" << v << v << v << "111";
        QTest::newRow("duplicata colada com letra") << QString() << "abc" << "" << v << v << v << "";
        // Spaces alone count as an empty box, so here all three bills are listed; this is the
        // opposite outcome to text that cannot be read.
        QTest::newRow("so espacos") << "  " << "  " << "  " << v << v << v << "101,102,111";
        QTest::newRow("nota lida") << "" << "" << "4711" << v << v << v << "101,102";
        QTest::newRow("nota colada com letra") << "" << "" << "47A" << v << v << v << "";
        QTest::newRow("nota fora do alcance") << "" << "" << "99999999999" << v << v << v << "";
        QTest::newRow("data da nota lida") << "" << "" << "" << "02/05/2024" << v << v << "101,102";
        QTest::newRow("data da nota pela metade") << "" << "" << "" << "02/05/____" << v << v << "";
        QTest::newRow("emissao lida") << "" << "" << "" << v << "20/05/2024" << v << "111";
        QTest::newRow("emissao pela metade") << "" << "" << "" << v << "20/__/2024" << v << "";
        QTest::newRow("vencimento lido") << "" << "" << "" << v << v << "15/07/2024" << "102";
        QTest::newRow("vencimento fora do calendario") << "" << "" << "" << v << v << "31/02/2024" << "";
        QTest::newRow("datas sem mascara") << "" << "" << "" << "" << "" << "" << "101,102,111";
    }
    void numeroSemLeituraNaPesquisa()
    {
        QFETCH(QString, despesa);
        QFETCH(QString, duplicata);
        QFETCH(QString, nota);
        QFETCH(QString, dataNota);
        QFETCH(QString, emissao);
        QFETCH(QString, vencimento);
        QFETCH(QString, esperadas);
        FiltroTitulos f;
        // A date column is set but no date kind, so the column alone adds no condition. The result
        // then depends only on the number and date fields filled below it.
        f.colunaData = QStringLiteral("Data Vencto");
        f.NR_DESPESA = despesa;
        f.NR_DUPLICATA = duplicata;
        f.NR_NFFAT = nota;
        f.DT_NFFAT = dataNota;
        f.DT_EM = emissao;
        f.DT_VCTO = vencimento;
        f.ordem = QStringLiteral("NR DUPLICATA");
        QStringList nrs;
        for (const TituloListado &t : pesquisarTitulos(f, 2000).titulos)
            nrs << QString::number(t.NR_DUPLICATA);
        QCOMPARE(nrs.join(u','), esperadas);
    }

    // The same through the screen: a pasted note number searched by the button's key.
    void notaColadaPesquisadaPelaTecla()
    {
        // The button's click() does not move the focus, so the note box is not left between typing
        // and searching. The check made on leaving, which would have emptied it, therefore does
        // not run and the unreadable text reaches the search.
        auto t = abrirPesquisa();
        servicos().mensagens.limpar();
        t->TXTNR_NFFAT->setFocus();
        t->TXTNR_NFFAT->setText(QStringLiteral("47A"));
        QTest::keyClick(t->TXTNR_NFFAT, Qt::Key_Return);
        QVERIFY(t->BTPESQUISAR->isVisibleTo(t.get()));
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        QCOMPARE(servicos().mensagens.ultimoTexto(), QStringLiteral("Não Ocorreu Seleção de registros !"));
    }

    // Text pasted into the bill number that reads as no number names no bill: told
    // not found and emptied, even where a bill is numbered 0.
    void duplicataColadaSemNumero()
    {
        // The bill key counts itself: 0 is stored as 0 only when told so.
        rodar(QStringLiteral("SET SESSION sql_mode = CONCAT(@@sql_mode, ',NO_AUTO_VALUE_ON_ZERO');"
                             "INSERT INTO FIN_DESPESA_DUPLICATA (NR_DUPLICATA, NR_DESPESA, NR_PAR, DT_VCTO, "
                             "vDUPLICATA, cMO, SPS, SIT_REG) VALUES (0, 10, '001/001', '2024-06-15', 10.00, 1, "
                             "730, 'E')"));
        // Confirms that the bill numbered 0 really exists. QString::toInt gives 0 for text it
        // cannot read, so without this bill a lookup that took "12A" for 0 would find nothing
        // either, and the test would pass without proving its point.
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA = 0")),
                 QStringLiteral("1"));
        auto t = abrirPesquisa();
        servicos().mensagens.limpar();
        // setText puts the text in as a paste would, past the filter on typed keys.
        t->TXTNR_DUPLFAT->setText(QStringLiteral("12A"));
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(t->TXTNR_DUPLFAT, &saida);
        // The whole list of messages is compared, so a second message, for instance from a lookup
        // of bill 0, would fail the test too.
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{QStringLiteral("Numero Da Duplicata Informada Não Foi Localizada ,Por Favor Verifique o "
                                            "Numero Digitado")});
        QCOMPARE(t->TXTNR_DUPLFAT->text(), QString());
    }

    // A posting with two invoice notes lists each of its bills once, counted once,
    // with the lowest note among those the note filters accept; a deleted note is
    // neither shown nor searched.
    void umaLinhaPorDuplicata_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("dataNota");
        QTest::addColumn<QString>("colunaData");
        QTest::addColumn<QString>("esperadas");
        QTest::addColumn<QString>("nota");
        // The last column holds the note shown beside the first bill listed, as number and date
        // together. Both must come from one note: 4711 goes with 02/05 and 4712 with 03/05.
        QTest::newRow("sem filtro de nota") << "" << "" << "" << "101,102,111" << "4711 02/05/2024";
        QTest::newRow("a segunda nota") << "4712" << "" << "" << "101,102" << "4712 03/05/2024";
        QTest::newRow("data da segunda nota") << "" << "03/05/2024" << "" << "101,102" << "4712 03/05/2024";
        QTest::newRow("data da nota fatura pelo filtro de datas")
            << "" << "" << "Data NFFat" << "101,102" << "4712 03/05/2024";
        // The number belongs to a note marked deleted, so the search finds no bill at all and the
        // note column is not compared.
        QTest::newRow("nota excluida") << "4713" << "" << "" << "" << "";
    }
    void umaLinhaPorDuplicata()
    {
        QFETCH(QString, numero);
        QFETCH(QString, dataNota);
        QFETCH(QString, colunaData);
        QFETCH(QString, esperadas);
        QFETCH(QString, nota);
        // Posting 10 now has two live notes, 4711 and 4712, besides the deleted 4713. A plain join
        // would list bills 101 and 102 twice.
        rodar(QStringLiteral("INSERT INTO fin_despesa_nffatura (NR_DESPESA, NR_NFFat, DT_NFFat, mDFat, SIT_REG) "
                             "VALUES (10, 4712, '2024-05-03', '1', 'E'), (10, 4713, '2024-05-04', '1', 'X');"));
        FiltroTitulos f;
        f.ordem = QStringLiteral("NR DUPLICATA");
        f.NR_NFFAT = numero;
        f.DT_NFFAT = dataNota.isEmpty() ? QStringLiteral("__/__/____") : dataNota;
        // The date filter reaches the note by another route than the note's own date box. Both
        // routes must choose the same note, so this row expects the same bills and note as the one
        // that fills DT_NFFAT.
        if (!colunaData.isEmpty()) {
            f.colunaData = colunaData;
            f.tipoData = QStringLiteral("DIA/MES/ANO");
            f.data = QStringLiteral("03/05/2024");
        }
        const ResultadoTitulos r = pesquisarTitulos(f, 2000);
        QStringList nrs;
        for (const TituloListado &t : r.titulos)
            nrs << QString::number(t.NR_DUPLICATA);
        QCOMPARE(nrs.join(u','), esperadas);
        // The first bill is 101 whenever the list is not empty, because of the order set above and
        // because 101 matches each filter that finds anything.
        if (!r.titulos.empty()) {
            const TituloListado &t = r.titulos.front();
            QCOMPARE(QString::number(t.NR_NFFAT.value_or(0)) + u' ' + texto::FORMATAR_DATA(t.DT_NFFAT), nota);
        }
    }

    void pesquisaPorParteEDocumentos()
    {
        FiltroTitulos f;
        f.ordem = QStringLiteral("NR DUPLICATA");
        // Supplier 201 owns only posting 11, so one bill is left. The type and the code count only
        // while comParte is true, which the next step checks by turning it off with both still
        // filled.
        f.comParte = true;
        f.IDtRS = QStringLiteral("4");
        f.CRS = QStringLiteral("201");
        QCOMPARE(pesquisarTitulos(f, 2000).titulos.size(), size_t(1));
        // Without a name in the combo the labels of an earlier choice are not read.
        f.comParte = false;
        QCOMPARE(pesquisarTitulos(f, 2000).titulos.size(), size_t(3));
        // Written in Brazilian form with its thousands dot; it must match 1000.00 exactly, so only
        // bill 101 is left out of the three.
        f.vDUPLICATA = QStringLiteral("1.000,00");
        QCOMPARE(pesquisarTitulos(f, 2000).titulos.size(), size_t(1));
        // A value no bill can hold narrows to nothing; it is not left out.
        f.vDUPLICATA = QStringLiteral("1.000,005");
        QVERIFY(pesquisarTitulos(f, 2000).titulos.empty());
        // The value filter is cleared before the note filters are tried, or it would go on
        // narrowing the result to nothing.
        f.vDUPLICATA.clear();
        f.NR_NFFAT = QStringLiteral("4711");
        f.mDFat = QStringLiteral("1");
        const ResultadoTitulos r = pesquisarTitulos(f, 2000);
        QCOMPARE(r.titulos.size(), size_t(2));
        QCOMPARE(*r.titulos.front().razaoSocial, QStringLiteral("FORNECEDOR ALFA LTDA"));
        QCOMPARE(r.titulos.front().status, QStringLiteral("DUPLICATA EM ABERTO"));
        // Note 4711 is of model 1. With the number unchanged and the model set to 2, number and
        // model must both match, so nothing is found.
        f.mDFat = QStringLiteral("2");
        QVERIFY(pesquisarTitulos(f, 2000).titulos.empty());
    }

    // The limit is told only when bills were left out: a list of exactly the limit's
    // bills is complete.
    void limite()
    {
        // With no filter three bills are live, so the limits 4, 3 and 2 stand for more than
        // enough, exactly enough and one too few.
        FiltroTitulos f;
        QVERIFY(!pesquisarTitulos(f, 4).alemDoLimite);
        const ResultadoTitulos exato = pesquisarTitulos(f, 3);
        QVERIFY(!exato.alemDoLimite);
        QCOMPARE(exato.titulos.size(), size_t(3));
        const ResultadoTitulos r = pesquisarTitulos(f, 2);
        QVERIFY(r.alemDoLimite);
        QCOMPARE(r.titulos.size(), size_t(2));
    }

    void notaFiscalDaPesquisa()
    {
        // Bills payable are the DEBITO side. The seed has note 4711 of model 1 on an expense
        // posting only, so it is found for any model and for model 1, but not for model 2 nor on
        // the CREDITO side.
        QVERIFY(CONSISTIR_NF_FATURA_DC(kQualquerModelo, QStringLiteral("DEBITO"), 4711).ok);
        QVERIFY(CONSISTIR_NF_FATURA_DC(1, QStringLiteral("DEBITO"), 4711).ok);
        QVERIFY(!CONSISTIR_NF_FATURA_DC(2, QStringLiteral("DEBITO"), 4711).ok);
        QVERIFY(!CONSISTIR_NF_FATURA_DC(kQualquerModelo, QStringLiteral("CREDITO"), 4711).ok);
    }

    // ---- the screen ----

    // Lists that are only picked from: a typed letter picks nothing.
    void listasSemDigitacao_data()
    {
        QTest::addColumn<QString>("lista");
        QTest::newRow("coluna da data") << QStringLiteral("CMBFILTRO");
        QTest::newRow("tipo da data") << QStringLiteral("CMBDATA");
        QTest::newRow("modelo da nota") << QStringLiteral("CMBMODELO_NFFATURA");
    }
    void listasSemDigitacao()
    {
        QFETCH(QString, lista);
        auto t = abrirPesquisa();
        t->show();
        auto *c = t->findChild<QComboBox *>(lista);
        QVERIFY(c);
        // A list may be short or empty in the test database. The filler guarantees a second item,
        // without which there would be no other entry for the typed letter to jump to.
        if (c->count() < 2)
            c->addItems({QStringLiteral("ALFA"), QStringLiteral("BANCO"), QStringLiteral("FIM")});
        c->setCurrentIndex(0);
        const QString antes = t->LBLPROCESSO;
        // The first letter of the second item, which a keyboard search would pick.
        QTest::keyClick(c, c->itemText(1).at(0).toLatin1());
        QCOMPARE(c->currentIndex(), 0);
        QCOMPARE(t->LBLPROCESSO, antes);
        QVERIFY(!servicos().encerramento.encerrada());
    }

    // A list cut at its limit after a smaller one keeps its first 2000 bills, with
    // neither the earlier list's count nor its totals beside them.
    void limiteAposListaMenor()
    {
        // The first search leaves a small list with its count and totals on screen, so that
        // anything of it left over after the second search can be seen.
        auto t = abrirPesquisa();
        t->BTPESQUISAR->click();
        const int antes = t->GRIDDADOS->linhasDados();
        QVERIFY(antes > 0);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), ui::Grade::textoContagem(antes));
        // seq_1_to_2000 is a virtual table of MariaDB's sequence engine, so this adds 2000 bills
        // in one statement, numbered from 500001 to stay clear of the seeded ones. With the three
        // already there, 2003 bills match and the limit of 2000 is exceeded.
        rodar(QStringLiteral("INSERT INTO FIN_DESPESA_DUPLICATA (NR_DUPLICATA, NR_DESPESA, NR_PAR, DT_VCTO, "
                             "vDUPLICATA, cMO, SPS, SIT_REG) SELECT 500000 + seq, 10, '001/001', '2024-06-15', "
                             "1.00, 1, 730, 'E' FROM seq_1_to_2000"));
        servicos().mensagens.limpar();
        t->BTPESQUISAR->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{ui::Grade::textoLimite(2000)});
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2000);
        // Totals and counts of a cut list would be those of a part only, so they are left blank;
        // the message about the limit is the only figure the user gets.
        QCOMPARE(t->LBLITENSELECIONADOS->text(), QString());
        QVERIFY(t->LBLITENSELECIONADOS->isHidden());
        QCOMPARE(t->LBLTOTAL->text(), QString());
    }

    // A model chosen narrows the list while it is shown; the step chosen again shows
    // the model list empty, and the list is no longer narrowed by it.
    void modeloEsquecidoComALista()
    {
        auto t = abrirPesquisa();
        t->BTPESQUISAR->click();
        const int todas = t->GRIDDADOS->linhasDados();
        QVERIFY(todas > 0);
        // The search button is hidden after a search, yet the model chosen here must take effect
        // on the next one: the seeded notes are of model 1 and the list becomes empty.
        escolher(t->CMBMODELO_NFFATURA, QStringLiteral("NOTA FISCAL DE SERVIÇO - NFSe"));
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0); // every note is of model 1
        servicos().mensagens.limpar();

        t->botao(ui::Tela::Botao::BtCancelar)->click();
        // Choosing the action again after Cancelar sets the filters up anew. The old count must
        // return, which shows that the model's code was dropped along with its text in the list.
        escolher(t->CMBSEL, QStringLiteral("AJUSTAR DUPLICATA"));
        QCOMPARE(t->CMBMODELO_NFFATURA->currentText(), QString());
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), todas);
    }

    // A bill number or issue date accepted after a search offers the search again:
    // with the button hidden the new value could not be searched.
    void filtroDeixadoDepoisDaPesquisa_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        QTest::newRow("duplicata") << QStringLiteral("TXTNR_DUPLFAT") << QStringLiteral("101");
        // No bill was issued on this date, but the box only asks for a date that exists in the
        // calendar, so it is accepted without a message.
        QTest::newRow("emissao") << QStringLiteral("MSKDT_EM") << QStringLiteral("01012020");
        QTest::newRow("nota") << QStringLiteral("TXTNR_NFFAT") << QStringLiteral("4711");
    }
    void filtroDeixadoDepoisDaPesquisa()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        auto t = abrirPesquisa();
        t->BTPESQUISAR->click();
        QVERIFY(t->GRIDDADOS->linhasDados() > 0);
        // A search hides its own button until a filter changes. This is the starting state the
        // rest of the test needs.
        QVERIFY(t->BTPESQUISAR->isHidden());
        auto *box = t->findChild<QLineEdit *>(caixa);
        QVERIFY(box);
        box->setText(digitado);
        servicos().mensagens.limpar();
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box, &saida);
        // No message means that the value was accepted; a refused one would empty the box and the
        // next check would fail.
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        QCOMPARE(box->text().isEmpty(), false);
        QVERIFY(!t->BTPESQUISAR->isHidden());
    }

    // Text pasted into the note number that reads as no number names no note: told
    // not found and emptied, even where a note is numbered 0.
    void notaColadaSemNumero()
    {
        // Both note tables are cleaned, and the same text serves before and after, because init
        // empties only the expense one. Rows numbered 0 left by a run that broke off would
        // otherwise meet the insert.
        const QString limpar = QStringLiteral("DELETE FROM fin_despesa_nffatura WHERE NR_NFFat = 0;"
                                              "DELETE FROM fin_receita_nffatura WHERE NR_NFFat = 0;");
        rodar(limpar + QStringLiteral("INSERT INTO fin_despesa_nffatura (NR_DESPESA, NR_NFFat, mDFat, SIT_REG) "
                                      "VALUES (0, 0, '1', 'E');"
                                      "INSERT INTO fin_receita_nffatura (NR_RECEITA, NR_NFFat, mDFat, SIT_REG) "
                                      "VALUES (0, 0, '1', 'E');"));
        const auto fim = qScopeGuard([&limpar] { rodar(limpar); });
        auto t = abrirPesquisa();
        servicos().mensagens.limpar();
        t->TXTNR_NFFAT->setText(QStringLiteral("12A"));
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(t->TXTNR_NFFAT, &saida);
        // Exactly one message: the note is searched once and refused once, even with a note 0
        // present on both sides.
        QCOMPARE(servicos().mensagens.textos().size(), 1);
        QVERIFY(servicos().mensagens.ultimoTexto().startsWith(QStringLiteral("Documento Fiscal Não Localizado")));
        QCOMPARE(t->TXTNR_NFFAT->text(), QString());
    }

    // A filter typed, searched and then emptied by hand offers the search again: with
    // the button hidden the wider list could not be searched. Searched without it,
    // passing through the empty box changes nothing.
    void filtroEsvaziadoDepoisDaPesquisa_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        // Typed over the searched value and refused on leaving, instead of erased.
        QTest::addColumn<QString>("recusado");
        // An empty third column means that the value is erased with the keyboard. The values are
        // chosen to match some of the three bills but not all, since the body requires a narrowed
        // list that is not empty.
        QTest::newRow("nota") << QStringLiteral("TXTNR_NFFAT") << QStringLiteral("4711") << QString();
        QTest::newRow("data da nota") << QStringLiteral("MSKDT_NFFAT") << QStringLiteral("02052024") << QString();
        QTest::newRow("lancamento") << QStringLiteral("TXTNR_DESPREC") << QStringLiteral("11") << QString();
        QTest::newRow("duplicata") << QStringLiteral("TXTNR_DUPLFAT") << QStringLiteral("101") << QString();
        QTest::newRow("valor") << QStringLiteral("TXTvDuplFat") << QStringLiteral("250,00") << QString();
        QTest::newRow("emissao") << QStringLiteral("MSKDT_EM") << QStringLiteral("20052024") << QString();
        QTest::newRow("vencimento") << QStringLiteral("MSKDT_VENCTO") << QStringLiteral("20062024") << QString();
        QTest::newRow("nota recusada") << QStringLiteral("TXTNR_NFFAT") << QStringLiteral("4711")
                                       << QStringLiteral("9999991");
        QTest::newRow("duplicata recusada") << QStringLiteral("TXTNR_DUPLFAT") << QStringLiteral("101")
                                            << QStringLiteral("9999991");
        QTest::newRow("data da nota recusada") << QStringLiteral("MSKDT_NFFAT") << QStringLiteral("02052024")
                                               << QStringLiteral("31022024");
        // 31 February has all its digits but is no date, so it is refused on leaving the box; an
        // incomplete date would be a different case.
        QTest::newRow("emissao recusada") << QStringLiteral("MSKDT_EM") << QStringLiteral("20052024")
                                          << QStringLiteral("31022024");
        QTest::newRow("vencimento recusado") << QStringLiteral("MSKDT_VENCTO") << QStringLiteral("20062024")
                                             << QStringLiteral("31022024");
    }
    void filtroEsvaziadoDepoisDaPesquisa()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        QFETCH(QString, recusado);
        auto t = abrirPesquisa();
        t->BTPESQUISAR->click();
        const int todas = t->GRIDDADOS->linhasDados();
        auto *box = t->findChild<QLineEdit *>(caixa);
        QVERIFY(box);
        box->setFocus();
        // A masked box keeps its positions, so typing must start at the first one for the digits
        // to fall in their places.
        box->setCursorPosition(0);
        QTest::keyClicks(box, digitado);
        t->BTPESQUISAR->click();
        const int narrowed = t->GRIDDADOS->linhasDados();
        // Strictly between nothing and everything. A filter that was ignored would give the full
        // list, and the last part of the test could not tell whether emptying the box had any
        // effect.
        QVERIFY(narrowed > 0 && narrowed < todas);
        QVERIFY(t->BTPESQUISAR->isHidden());
        servicos().mensagens.limpar();
        box->setFocus();
        box->selectAll();
        if (recusado.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClicks(box, recusado);
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box, &saida);
        // Erasing is silent and a refusal is told, so there are no messages exactly when there is
        // no refused value.
        QCOMPARE(servicos().mensagens.textos().isEmpty(), recusado.isEmpty());
        // A refused entry leaves the box empty.
        QVERIFY(!box->text().contains(QRegularExpression(QStringLiteral("[0-9]"))));
        // The box no longer holds what the last search used, so the button has to come back,
        // whether the value was erased by the user or by the refusal.
        QVERIFY(!t->BTPESQUISAR->isHidden());
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), todas);
        QVERIFY(t->BTPESQUISAR->isHidden());
        box->setFocus();
        // The box is left again with nothing changed since the last search. The button must stay
        // hidden; otherwise merely tabbing through the filters would offer a search with nothing
        // new to find.
        QCoreApplication::sendEvent(box, &saida);
        QVERIFY(t->BTPESQUISAR->isHidden());
    }

    // The invoice-note caption empties the note filters and offers the search, which
    // then runs without them.
    void legendaDaNotaOfereceAPesquisa()
    {
        auto t = abrirPesquisa();
        t->TXTNR_NFFAT->setText(QStringLiteral("4711"));
        t->MSKDT_NFFAT->setText(QStringLiteral("02/05/2024"));
        t->BTPESQUISAR->click();
        const int daNota = t->GRIDDADOS->linhasDados();
        QVERIFY(daNota > 0);
        QVERIFY(t->BTPESQUISAR->isHidden());
        // Emitting the label's signal has the effect of a click on its link without needing the
        // link's position inside the text.
        Q_EMIT t->LBLMDOCFATURA->linkActivated(QString());
        QCOMPARE(t->TXTNR_NFFAT->text(), QString());
        // An empty masked box still shows its pattern, so the blank form is compared and not an
        // empty string.
        QCOMPARE(t->MSKDT_NFFAT->texto(), QStringLiteral("__/__/____"));
        QVERIFY(t->LBLmDFat.isEmpty());
        QVERIFY(!t->BTPESQUISAR->isHidden());
        QVERIFY(!servicos().encerramento.encerrada());
    }

    // The grid combo beside the ordering has no list and takes no typed key.
    void comboDaGradeRecusaTeclas()
    {
        auto t = abrirPesquisa();
        t->show();
        auto *c = t->findChild<QComboBox *>(QStringLiteral("CMBGRID"));
        QVERIFY(c);
        QVERIFY(c->isVisible());
        QCOMPARE(c->count(), 0);
        c->setFocus();
        // Letters, digits and a comma are tried in turn. None may enter the text, and the closing
        // flag checked below shows that no key handler failed on the empty list.
        QTest::keyClicks(c, QStringLiteral("A1,B"));
        QCOMPARE(c->currentText(), QString());
        QVERIFY(!servicos().encerramento.encerrada());
    }

    // The chosen party shows its name alone, with no tip.
    void parteEscolhidaSemDica()
    {
        auto t = abrirPesquisa();
        t->show();
        QCOMPARE(t->PAINEL->LBLRAZAOSOCIAL->toolTip(), QString());
        QVERIFY(t->PAINEL->LBLTIPORAZAO->isHidden());
        escolher(t->PAINEL->CMBRAZAOSOCIAL, QStringLiteral("FORNECEDOR ALFA LTDA"));
        QCOMPARE(t->PAINEL->parte.CRS, QStringLiteral("200"));
        QVERIFY(!t->PAINEL->LBLTIPORAZAO->isVisible());
        // The type caption "TIPO RAZÃO :." takes the user back to the party choice.
        QCOMPARE(t->PAINEL->LBLMTIPORAZAO->text(), QStringLiteral("TIPO RAZÃO :."));
        QTest::mouseClick(t->PAINEL->LBLMTIPORAZAO, Qt::LeftButton);
        // Giving the party up clears both its code and its name, so a later search is not narrowed
        // by a party no longer shown.
        QCOMPARE(t->PAINEL->parte.CRS, QString());
        QCOMPARE(t->PAINEL->LBLRAZAOSOCIAL->text(), QString());
        QVERIFY(t->PAINEL->FRARAZAO->isVisible());
        QVERIFY(!servicos().encerramento.encerrada());
    }

    // Back at the search with the supplier type gone from the type table, no type
    // is shown chosen, and the supplier chosen before narrows the list no more.
    void semTipoFornecedorNaVoltaAPesquisa()
    {
        auto t = abrirPesquisa();
        escolher(t->PAINEL->CMBRAZAOSOCIAL, QStringLiteral("FORNECEDOR ALFA LTDA"));
        QCOMPARE(t->PAINEL->parte.CRS, QStringLiteral("200"));
        // The type is marked deleted while the screen is open, so choosing the action again has to
        // look for a default type that is no longer offered.
        rodar(QStringLiteral("UPDATE SIS_RS_IDTIPO SET SIT_REG = 'X' WHERE IDtRS = 4"));
        // The type table is not restored by init. If this row stayed deleted, later tests would
        // find no default type FORNECEDOR in the panel.
        auto repor = qScopeGuard([] { rodar(QStringLiteral("UPDATE SIS_RS_IDTIPO SET SIT_REG = 'E' WHERE IDtRS = 4")); });
        escolher(t->CMBSEL, QStringLiteral("AJUSTAR DUPLICATA"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INFORMAR"));
        QCOMPARE(t->PAINEL->CMBTIPORAZAO->currentText(), QString());
        QCOMPARE(t->PAINEL->CMBRAZAOSOCIAL->currentText(), QString());
        QCOMPARE(t->PAINEL->parte.CRS, QString());
        QCOMPARE(t->PAINEL->parte.IDtRS, QString());
        t->BTPESQUISAR->click();
        // All three bills are listed, since neither the party nor its type is a condition any
        // longer. With supplier 200 still remembered there would be two.
        QCOMPARE(t->GRIDDADOS->linhasDados(), 3);
    }

    // Opened over any window, at the screen's top left corner.
    void abreNoCanto()
    {
        const std::unique_ptr<QWidget> abridor = teste::abridorAfastado();
        // Cleared first, so that ultima() below can only be the window opened by this test.
        teste::Servicos::atual().navegador.limpar();
        abrirFinanceiroFrmAjusteFinanceiro(sessao(), OrigemAjuste::AjustarDuplicata, abridor.get());
        auto *t = qobject_cast<FINANCEIRO_FRMAJUSTE_FINANCEIRO *>(teste::Servicos::atual().navegador.ultima());
        QVERIFY(t);
        QVERIFY(QTest::qWaitForWindowExposed(t));
        // The position is measured only after the window is exposed, because the window system may
        // still move it before that. The opener passed in must not influence it.
        QCOMPARE(teste::naTela(t).topLeft(), QPoint(0, 0));
        // The window came from the opener function and not from abrir(), so no local pointer
        // destroys it and the test closes it by hand.
        t->close();
    }

    void abertura_data()
    {
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<QString>("dados");
        QTest::addColumn<int>("processo");
        QTest::addColumn<QString>("lado");
        // The bill mode works on the DEBITO side and the invoice mode on CREDITO. Caption, heading
        // and process number all change together with the title handed to the constructor.
        QTest::newRow("duplicata") << "AJUSTAR DUPLICATA" << "Ajuste de Duplicata" << "AJUSTE DE DUPLICATA" << 35502
                                   << "DEBITO";
        QTest::newRow("fatura") << "AJUSTAR FATURA" << "Ajuste de Fatura" << "AJUSTE DE FATURA" << 35501
                                << "CREDITO";
    }
    void abertura()
    {
        QFETCH(QString, titulo);
        QFETCH(QString, legenda);
        QFETCH(QString, dados);
        QFETCH(int, processo);
        QFETCH(QString, lado);
        auto t = abrir(titulo);
        QCOMPARE(t->windowTitle(), legenda);
        QCOMPARE(t->LBLMDADOS->text(), dados);
        QCOMPARE(*t->PRC, processo);
        QCOMPARE(t->LBLTIPO, lado);
        QCOMPARE(t->TABGERAL->currentIndex(), int(FINANCEIRO_FRMAJUSTE_FINANCEIRO::Informacao));
        QCOMPARE(t->CMBSEL->count(), 1);
        QVERIFY(!t->BTPESQUISAR->isVisibleTo(t.get()));
        // At the top left corner, 12000 x 9000 twips: within a 1024x768 monitor.
        QCOMPARE(t->pos(), QPoint(0, 0));
        // The sizes go through the same twips conversion as the screen's, so the test holds at
        // whatever scale that conversion uses. The next check takes frameGeometry, which adds the
        // window's borders to the size.
        QCOMPARE(t->size(), QSize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000)));
        QVERIFY(QRect(0, 0, 1024, 768).contains(t->frameGeometry()));
        retratar(*t, QStringLiteral("ajuste_inicio"));
        // The single action is picked by its position because its text differs between the two
        // modes.
        escolher(t->CMBSEL, t->CMBSEL->itemText(0));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INFORMAR"));
        // The search is offered once a filter changes.
        QVERIFY(!t->BTPESQUISAR->isVisibleTo(t.get()));
        // These are the defaults a fresh search starts with, and several other tests lean on them:
        // supplier type, due date as the date column and due date as the order.
        QCOMPARE(t->PAINEL->CMBTIPORAZAO->currentText(), QStringLiteral("FORNECEDOR"));
        QCOMPARE(t->CMBFILTRO->currentText(), QStringLiteral("Data Vencto"));
        QCOMPARE(t->CMBORDENAR->currentText(), QStringLiteral("VENCIMENTO"));
        // Invoices are not listed: the search finds nothing in that mode.
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), processo == 35502 ? 3 : 0);
    }

    void pesquisaNaTela()
    {
        auto t = abrirPesquisa();
        escolher(t->PAINEL->CMBRAZAOSOCIAL, QStringLiteral("FORNECEDOR ALFA LTDA"));
        QCOMPARE(t->PAINEL->parte.CRS, QStringLiteral("200"));
        QVERIFY(t->PAINEL->FRAMOSTRARRS->isVisibleTo(t.get()));
        // The chosen name carries no hint on this screen.
        QCOMPARE(t->PAINEL->LBLRAZAOSOCIAL->toolTip(), QString());
        retratar(*t, QStringLiteral("ajuste_filtros"));
        QVERIFY(t->BTPESQUISAR->isVisibleTo(t.get()));
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
        // Bill 101 comes first because the default order is by due date: 15/06 before 15/07.
        QCOMPARE(t->GRIDDADOS->textosLinha(1).mid(0, 5),
                 QStringList({"000000101", "001/004", "FORNECEDOR ALFA LTDA", "15/06/2024", "1.000,00"}));
        QCOMPARE(t->GRIDDADOS->texto(1, 8), QStringLiteral("000004711 - 02/05/2024"));
        // Column 15 tells a released bill: 101, seeded with status 730, shows NAO, and 102, seeded
        // with 735, shows SIM.
        QCOMPARE(t->GRIDDADOS->texto(1, 15), QStringLiteral("NAO"));
        QCOMPARE(t->GRIDDADOS->texto(2, 15), QStringLiteral("SIM"));
        // The bill's number in its own width, widened only as far as its nine digits need.
        QCOMPARE(t->GRIDDADOS->larguraColuna(0), 1000);
        const QFontMetrics fm(t->GRIDDADOS->font());
        QVERIFY(t->GRIDDADOS->columnWidth(0) >= fm.horizontalAdvance(QStringLiteral("000000101")));
        // 1000.00 + 500.00. The paid bill 103 of the same supplier is not listed and does not
        // count, so the whole total is open and the paid amount is 0,00.
        QCOMPARE(t->LBLTOTAL->text(), QStringLiteral("1.500,00"));
        QCOMPARE(t->LBLABERTO->text(), QStringLiteral("1.500,00"));
        QCOMPARE(t->LBLPAGO->text(), QStringLiteral("0,00"));
        QCOMPARE(t->LBLITENSELECIONADOS->text(), QStringLiteral("Foram selecionados >> 2 Items"));
        retratar(*t, QStringLiteral("ajuste_resultado"));
        QCOMPARE(t->TABGERAL->currentIndex(), int(FINANCEIRO_FRMAJUSTE_FINANCEIRO::Resultado));
        QVERIFY(!t->BTPESQUISAR->isVisibleTo(t.get()));
        // Giving the party up is a filter changed: the search is offered again, or the
        // titles of every party could not be looked for.
        t->TABGERAL->setCurrentIndex(FINANCEIRO_FRMAJUSTE_FINANCEIRO::Pesquisar);
        QTest::mouseClick(t->PAINEL->LBLRAZAOSOCIAL, Qt::LeftButton);
        QCOMPARE(t->PAINEL->parte.CRS, QString());
        QVERIFY(t->BTPESQUISAR->isVisibleTo(t.get()));
    }

    // A name picked from the list that no party bears any more (renamed by another
    // workstation since the list was filled) takes no party: the choice stays open,
    // no party code is set, and the search narrows by the party type alone, as with
    // no party chosen.
    void nomeSemParteFicaSemParte()
    {
        auto t = abrirPesquisa();
        // The screen filled its list of names before this update, so the old name can still be
        // picked although no row bears it now.
        rodar(QStringLiteral("UPDATE SIS_RS_FORNECEDOR SET RAZAO_SOCIAL = 'FORNECEDOR BETA NOVO' WHERE CRS = 201"));
        // The name is also restored in the middle of the test; the guard covers an earlier
        // failure, since init does not touch the supplier table.
        const auto repor = qScopeGuard([] {
            rodar(QStringLiteral("UPDATE SIS_RS_FORNECEDOR SET RAZAO_SOCIAL = 'FORNECEDOR BETA SA' WHERE CRS = 201"));
        });
        escolher(t->PAINEL->CMBRAZAOSOCIAL, QStringLiteral("FORNECEDOR BETA SA"));
        QCOMPARE(t->PAINEL->parte.CRS, QString());
        QVERIFY(t->PAINEL->LBLRAZAOSOCIAL->text().isEmpty());
        QVERIFY(t->PAINEL->FRARAZAO->isVisibleTo(t.get()));
        QVERIFY(!t->PAINEL->FRAMOSTRARRS->isVisibleTo(t.get()));
        // All three open bills belong to type 4, so narrowing by type alone lists them all. Had
        // BETA been taken as the party, only 111 would be found.
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 3);
        // The same pick once the name is its party's again finds its one title.
        rodar(QStringLiteral("UPDATE SIS_RS_FORNECEDOR SET RAZAO_SOCIAL = 'FORNECEDOR BETA SA' WHERE CRS = 201"));
        // A search moves to the result tab, so the test goes back to the filters before picking
        // again, as a user would have to.
        t->TABGERAL->setCurrentIndex(FINANCEIRO_FRMAJUSTE_FINANCEIRO::Pesquisar);
        escolher(t->PAINEL->CMBRAZAOSOCIAL, QStringLiteral("FORNECEDOR BETA SA"));
        QCOMPARE(t->PAINEL->parte.CRS, QStringLiteral("201"));
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t->GRIDDADOS->texto(1, 0), QStringLiteral("000000111"));
    }

    // A party of another type given up, then a name of this type that no party bears
    // any more: the search narrows by the type on screen, not by the one given up.
    void nomeSemParteNaoGuardaOTipoAnterior()
    {
        // A party of type 3 with one posting and one bill, 131. It is the only bill of that type,
        // so its presence or absence in a list shows which type the search used.
        rodar(QStringLiteral(
            "INSERT INTO SIS_RS_FUNCIONARIO (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES "
            "(300, 'FUNCIONARIO GAMA', 3, 1, 'E');"
            "INSERT INTO FIN_DESPESA (NR_DESPESA, IDtRS, cRS, DOCUMENTO, DT_DF, SIT_REG) VALUES "
            "(13, 3, 300, 'RECIBO 7', '2024-05-02', 'E');"
            "INSERT INTO FIN_DESPESA_DUPLICATA (NR_DUPLICATA, NR_DESPESA, NR_PAR, DT_EM, DT_DUPLI, DT_VCTO, "
            "vDUPLICATA, vOrig, vACRE, vDESC, cMO, SPS, SIT_REG) VALUES "
            "(131, 13, '001/001', '2024-05-02', '2024-05-02', '2024-06-25', 75.00, 75.00, 0, 0, 1, 730, 'E');"));
        // The employee and the supplier's name lie outside the tables init resets. Posting 13 and
        // bill 131 need no clean-up here because the next init empties their tables.
        const auto repor = qScopeGuard([] {
            rodar(QStringLiteral("DELETE FROM SIS_RS_FUNCIONARIO WHERE CRS = 300;"
                                 "UPDATE SIS_RS_FORNECEDOR SET RAZAO_SOCIAL = 'FORNECEDOR BETA SA' WHERE CRS = 201"));
        });
        auto t = abrirPesquisa();
        escolher(t->PAINEL->CMBTIPORAZAO, QStringLiteral("FUNCIONARIO"));
        escolher(t->PAINEL->CMBRAZAOSOCIAL, QStringLiteral("FUNCIONARIO GAMA"));
        QCOMPARE(t->PAINEL->parte.IDtRS, QStringLiteral("3"));
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        t->TABGERAL->setCurrentIndex(FINANCEIRO_FRMAJUSTE_FINANCEIRO::Pesquisar);
        // Clicking the name gives the employee up. His type is still the last one held by the
        // panel's party data, which is what could leak into the search that follows.
        QTest::mouseClick(t->PAINEL->LBLRAZAOSOCIAL, Qt::LeftButton);
        escolher(t->PAINEL->CMBTIPORAZAO, QStringLiteral("FORNECEDOR"));
        rodar(QStringLiteral("UPDATE SIS_RS_FORNECEDOR SET RAZAO_SOCIAL = 'FORNECEDOR BETA NOVO' WHERE CRS = 201"));
        escolher(t->PAINEL->CMBRAZAOSOCIAL, QStringLiteral("FORNECEDOR BETA SA"));
        QCOMPARE(t->PAINEL->parte.CRS, QString());
        QVERIFY(t->PAINEL->LBLRAZAOSOCIAL->text().isEmpty());
        t->BTPESQUISAR->click();
        // With type 3 still remembered the list would hold bill 131 alone. Three rows, none of
        // them 131, mean that type 4 was used.
        QCOMPARE(t->GRIDDADOS->linhasDados(), 3);
        for (int l = 1; l <= 3; ++l)
            QVERIFY(t->GRIDDADOS->texto(l, 0) != u"000000131");
    }

    // A date typed after a search offers the search again.
    void dataDigitadaOfereceBusca()
    {
        auto t = abrirPesquisa();
        escolher(t->PAINEL->CMBRAZAOSOCIAL, QStringLiteral("FORNECEDOR ALFA LTDA"));
        escolher(t->CMBDATA, QStringLiteral("PERIODO"));
        t->MSKDATAINICIO->setText(QStringLiteral("01/01/2024"));
        t->MSKDATAFIM->setText(QStringLiteral("31/12/2024"));
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
        QVERIFY(!t->BTPESQUISAR->isVisibleTo(t.get()));
        t->TABGERAL->setCurrentIndex(FINANCEIRO_FRMAJUSTE_FINANCEIRO::Pesquisar);
        t->MSKDATAFIM->setFocus();
        t->MSKDATAFIM->setCursorPosition(0);
        // Typed at position 0, the keys replace the day of 31/12/2024 with 30. The button must
        // appear from the typing itself, since the box is not left.
        QTest::keyClicks(t->MSKDATAFIM, QStringLiteral("30"));
        QVERIFY(t->BTPESQUISAR->isVisibleTo(t.get()));
    }

    // The quotation shows three decimals, rounded half away from zero on its own digits.
    void cotacaoComTresCasas()
    {
        // The index 1.2345 lies exactly halfway between two results at three decimals. Rounding
        // half to even would give 1,234, and so could a binary approximation slightly below it;
        // rounding away from zero on the decimal digits gives 1,235.
        rodar(QStringLiteral(
            "INSERT IGNORE INTO fin_moeda (cMO, MOEDA_ORIGINAL, INDICE, SIT_REG) VALUES (91, 'COTACAO TESTE', 1.2345, 'E');"
            "UPDATE FIN_DESPESA_DUPLICATA SET cMO = 91 WHERE NR_DUPLICATA = 101;"));
        auto t = abrirPesquisa();
        escolher(t->PAINEL->CMBRAZAOSOCIAL, QStringLiteral("FORNECEDOR ALFA LTDA"));
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
        QCOMPARE(t->GRIDDADOS->texto(1, 6), QStringLiteral("1,235"));
        QCOMPARE(t->GRIDDADOS->texto(2, 6), QStringLiteral("1,000"));
    }

    // A date kind given up by "Filtrar Por Data" or "Opcoes de Filtro " narrows no
    // later search: the year typed before stays in no condition, and every title shows.
    void tipoDeDataDesfeitoNaoFiltra_data()
    {
        QTest::addColumn<QString>("legenda");
        QTest::newRow("Filtrar Por Data") << "LBLMFILTRAR";
        QTest::newRow("Opcoes de Filtro") << "LBLMSEL";
    }
    void tipoDeDataDesfeitoNaoFiltra()
    {
        QFETCH(QString, legenda);
        // The year 2023 matches no bill, since every seeded one was issued in 2024. An empty list
        // here and a full one after the caption is clicked show that the condition is gone.
        auto t = abrirPesquisa();
        escolher(t->CMBFILTRO, QStringLiteral("Data Emissão"));
        escolher(t->CMBDATA, QStringLiteral("ANO"));
        t->MSKDATA->setText(QStringLiteral("2023"));
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        t->TABGERAL->setCurrentIndex(FINANCEIRO_FRMAJUSTE_FINANCEIRO::Pesquisar);
        Q_EMIT t->findChild<QLabel *>(legenda)->linkActivated(QString());
        QCOMPARE(t->CMBDATA->currentText(), QString());
        // Only the kind of date and what was typed for it are dropped; the date column chosen
        // stays.
        QCOMPARE(t->CMBFILTRO->currentText(), QStringLiteral("Data Emissão"));
        QVERIFY(!t->MSKDATA->isVisibleTo(t.get()));
        QVERIFY(t->BTPESQUISAR->isVisibleTo(t.get()));
        // Clears the message left by the empty search above, so that the check after the second
        // search sees only its own.
        servicos().mensagens.limpar();
        t->BTPESQUISAR->click();
        QVERIFY2(servicos().mensagens.textos().isEmpty(), qPrintable(servicos().mensagens.textos().join(u'|')));
        QStringList nrs;
        for (int l = 1; l <= t->GRIDDADOS->linhasDados(); ++l)
            nrs << t->GRIDDADOS->texto(l, 0);
        // The default order is by due date, so the numbers are sorted before comparing. Sorting
        // them as text works because all are padded to nine digits.
        nrs.sort();
        QCOMPARE(nrs.join(u','), QStringLiteral("000000101,000000102,000000111"));
    }

    void pesquisaRecusaFiltroDeDataIncompleto()
    {
        auto t = abrirPesquisa();
        escolher(t->CMBDATA, QStringLiteral("ANO"));
        t->BTPESQUISAR->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), QStringLiteral("FAVOR INFORMAR O ANO DA PESQUISA"));
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        escolher(t->CMBDATA, QStringLiteral("PERIODO"));
        // The start lies a month after the end. Both dates are real, so it is their order that is
        // refused, and the grid must stay empty as after a missing value.
        t->MSKDATAINICIO->setText(QStringLiteral("15/07/2024"));
        t->MSKDATAFIM->setText(QStringLiteral("15/06/2024"));
        t->BTPESQUISAR->click();
        QVERIFY(servicos().mensagens.ultimoTexto().startsWith(QStringLiteral("O PERIODO INFORMADO NÃO E VALIDO")));
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
    }

    // Each kind's box left empty stops the search with the kind's own message, in the
    // system's information box, the focus on the box to fill; a day and year share the
    // day and month's words, and a period asks for its start before its end.
    void pesquisaPedeADataDoTipo_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        QTest::newRow("ano") << "ANO" << "" << "FAVOR INFORMAR O ANO DA PESQUISA" << "MSKDATA";
        QTest::newRow("dia/mes/ano") << "DIA/MES/ANO" << "" << "FAVOR INFORMAR A DATA A SER PESQUISADO" << "MSKDATA";
        QTest::newRow("dia/mes") << "DIA/MES" << "" << "FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO" << "MSKDATA";
        QTest::newRow("dia/ano") << "DIA/ANO" << "" << "FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO" << "MSKDATA";
        QTest::newRow("mes/ano") << "MES/ANO" << "" << "FAVOR INFORMAR A DATA E O ANO A SER PESQUISADO" << "MSKDATA";
        QTest::newRow("periodo sem inicio")
            << "PERIODO" << "" << "FAVOR INFORMAR A DATA DE INICIO DO PERIODO PESQUISADO" << "MSKDATAINICIO";
        QTest::newRow("periodo sem fim")
            << "PERIODO" << "01/06/2024" << "FAVOR INFORMAR A DATA DE TERMINO DO PERIODO PESQUISADO" << "MSKDATAFIM";
    }
    void pesquisaPedeADataDoTipo()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, inicio);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        auto t = abrirPesquisa();
        escolher(t->CMBDATA, tipo);
        // Only the last row fills the start. It lets the search get past the question for the
        // start and reach the one for the end.
        if (!inicio.isEmpty())
            t->MSKDATAINICIO->setText(inicio);
        servicos().mensagens.limpar();
        t->BTPESQUISAR->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{mensagem});
        QCOMPARE(servicos().mensagens.vistas().back().titulo,
                 QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"));
        QCOMPARE(servicos().mensagens.vistas().back().icone, ui::Mensagens::Icone::Informacao);
        // focusWidget() of the window remembers the child that last asked for the focus even when
        // the window is not active, so this works without a real desktop focus. It may be null,
        // hence the check before its name is read.
        QVERIFY(t->focusWidget());
        QCOMPARE(t->focusWidget()->objectName(), foco);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
    }

    // Leaving a date box: only a full date is checked there; a refused single date
    // stays to be mended, a refused end of a period is emptied.
    void saidaDasCaixasDeData_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("recusada");
        QTest::addColumn<QString>("fica");
        // A single refused date keeps its text, while the period rows below expect the blank mask
        // after a refusal. The column recusada says whether messages are due and fica says what
        // the box holds afterwards.
        QTest::newRow("dia/mes/ano impossivel") << "DIA/MES/ANO" << "MSKDATA" << "31/02/2024" << true << "31/02/2024";
        QTest::newRow("dia/mes/ano certo") << "DIA/MES/ANO" << "MSKDATA" << "29/02/2024" << false << "29/02/2024";
        QTest::newRow("mes/ano nao checado") << "MES/ANO" << "MSKDATA" << "03/2024" << false << "03/2024";
        // Day and month without a year are not checked, so even 31/02 passes in silence when the
        // box is left.
        QTest::newRow("dia/mes nao checado") << "DIA/MES" << "MSKDATA" << "31/02" << false << "31/02";
        QTest::newRow("inicio impossivel") << "PERIODO" << "MSKDATAINICIO" << "31/02/2024" << true << "__/__/____";
        QTest::newRow("fim impossivel") << "PERIODO" << "MSKDATAFIM" << "31/02/2024" << true << "__/__/____";
        QTest::newRow("fim vazio") << "PERIODO" << "MSKDATAFIM" << "" << false << "__/__/____";
    }
    void saidaDasCaixasDeData()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        QFETCH(bool, recusada);
        QFETCH(QString, fica);
        auto t = abrirPesquisa();
        escolher(t->CMBDATA, tipo);
        auto *c = t->findChild<ui::CaixaMascara *>(caixa);
        QVERIFY(c);
        // For the empty case the box is left as the screen prepared it; leaving it blank must be
        // silent.
        if (!digitado.isEmpty())
            c->setText(digitado);
        servicos().mensagens.limpar();
        sair(c);
        const QStringList textos = servicos().mensagens.textos();
        if (recusada) {
            // The date check tells why first.
            QCOMPARE(textos.size(), 2);
            QCOMPARE(textos.last(), QStringLiteral("POR FAVOR INFORME A DATA CORRETA"));
        } else {
            QVERIFY2(textos.isEmpty(), qPrintable(textos.join(u'\n')));
        }
        QCOMPARE(c->texto(), fica);
    }

    // The date boxes take digits only; Enter in the start of a period goes on to its end.
    void teclasDasCaixasDeData()
    {
        auto t = abrirPesquisa();
        escolher(t->CMBDATA, QStringLiteral("PERIODO"));
        t->MSKDATAINICIO->setFocus();
        // Of the five characters typed only 1 and 5 get in, and they fill the day, giving "15/". A
        // letter, comma or dot must not take up a position either.
        QTest::keyClicks(t->MSKDATAINICIO, QStringLiteral("1a,.5"));
        QVERIFY(t->MSKDATAINICIO->texto().startsWith(QStringLiteral("15/")));
        t->MSKDATAINICIO->setText(QStringLiteral("15/06/2024"));
        QTest::keyClick(t->MSKDATAINICIO, Qt::Key_Return);
        QCOMPARE(t->focusWidget(), static_cast<QWidget *>(t->MSKDATAFIM));
        // Moving on with Enter must not clear or alter a valid start date.
        QCOMPARE(t->MSKDATAINICIO->texto(), QStringLiteral("15/06/2024"));
    }

    void valoresNaFormaBrasileira_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mostrado");
        QTest::newRow("inteiro") << "10" << "10,00";
        QTest::newRow("uma casa") << "10,5" << "10,50";
        QTest::newRow("duas casas") << "10,50" << "10,50";
        QTest::newRow("milhar") << "1234,56" << "1.234,56";
    }
    void valoresNaFormaBrasileira()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, mostrado);
        auto t = abrirPesquisa();
        escolherDuplicata(*t, 101);
        escolher(t->CMBTIPO_AJUSTE, QStringLiteral("ACRESCIMO"));
        escolher(t->CMBMOTIVO, QStringLiteral("MULTA E JUROS POR ATRASO NO PAGAMENTO"));
        // The amount is typed key by key, because setText would skip the key handling this test is
        // about. Return then formats the box and works the amounts out.
        QTest::keyClicks(t->TXTvMulta, digitado);
        QTest::keyClick(t->TXTvMulta, Qt::Key_Return);
        QCOMPARE(t->TXTvMulta->text(), mostrado);
        // The boxes not filled become 0,00 at the same moment, so the adjustment amount equals the
        // fine alone.
        QCOMPARE(t->TXTvJuros->text(), QStringLiteral("0,00"));
        QCOMPARE(t->LBLvAJUSTAR->text(), mostrado);
    }

    // Leaving an amount box for another control works the amounts out; the focus
    // going to another window or to a list opening is no leaving.
    void valoresAoDeixarACaixa_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<int>("motivo");
        QTest::addColumn<QString>("mostrado");
        QTest::addColumn<QString>("ajustar");
        QTest::newRow("fine, Tab") << "TXTvMulta" << int(Qt::TabFocusReason) << "10,00" << "10,00";
        QTest::newRow("interest, mouse") << "TXTvJuros" << int(Qt::MouseFocusReason) << "10,00" << "10,00";
        QTest::newRow("others, Tab") << "TXTvOutros" << int(Qt::TabFocusReason) << "10,00" << "10,00";
        // The text stays as typed, without decimals, and the adjustment amount stays blank: the
        // user will come back to the box and go on typing.
        QTest::newRow("fine, another window") << "TXTvMulta" << int(Qt::ActiveWindowFocusReason) << "10" << "";
        QTest::newRow("others, a list opening") << "TXTvOutros" << int(Qt::PopupFocusReason) << "10" << "";
    }
    void valoresAoDeixarACaixa()
    {
        QFETCH(QString, caixa);
        QFETCH(int, motivo);
        QFETCH(QString, mostrado);
        QFETCH(QString, ajustar);
        auto t = abrirPesquisa();
        escolherDuplicata(*t, 101);
        escolher(t->CMBTIPO_AJUSTE, QStringLiteral("ACRESCIMO"));
        escolher(t->CMBMOTIVO, QStringLiteral("MULTA E JUROS POR ATRASO NO PAGAMENTO"));
        auto *c = t->findChild<QLineEdit *>(caixa);
        QVERIFY(c);
        QTest::keyClicks(c, QStringLiteral("10"));
        // The focus reason travels through the data table as an int and is turned back into the
        // enumeration here. sair() cannot be used because it always sends the Tab reason.
        QFocusEvent saida(QEvent::FocusOut, static_cast<Qt::FocusReason>(motivo));
        QCoreApplication::sendEvent(c, &saida);
        QCOMPARE(c->text(), mostrado);
        QCOMPARE(t->LBLvAJUSTAR->text(), ajustar);
    }

    // An amount erased by the user and left counts nothing any more: the amount of
    // the adjustment and the adjusted value are worked out again, and the box stays
    // empty, for the save to ask for it.
    void valorApagadoRecalcula_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::newRow("fine") << "TXTvMulta";
        QTest::newRow("interest") << "TXTvJuros";
        QTest::newRow("others") << "TXTvOutros";
    }
    void valorApagadoRecalcula()
    {
        QFETCH(QString, caixa);
        auto t = abrirPesquisa();
        escolherDuplicata(*t, 101);
        escolher(t->CMBTIPO_AJUSTE, QStringLiteral("ACRESCIMO"));
        escolher(t->CMBMOTIVO, QStringLiteral("MULTA E JUROS POR ATRASO NO PAGAMENTO"));
        auto *alvo = t->findChild<QLineEdit *>(caixa);
        QVERIFY(alvo);
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        // Fills the two boxes not under test with 5,50 each and leaves each one, so the adjustment
        // amount starts at 11,00 whichever box the row names.
        for (QLineEdit *c : {t->TXTvMulta, t->TXTvJuros, t->TXTvOutros}) {
            if (c == alvo)
                continue;
            c->setFocus();
            c->selectAll();
            QTest::keyClicks(c, QStringLiteral("5,50"));
            QCoreApplication::sendEvent(c, &saida);
        }
        // Both results are kept while the target box counts nothing, and the amounts worked out
        // after the erasing must return to exactly these.
        const QString ajustar = t->LBLvAJUSTAR->text(), ajustado = t->LBLvAJUSTADO->text();
        QCOMPARE(ajustar, QStringLiteral("11,00"));
        alvo->setFocus();
        alvo->selectAll();
        QTest::keyClicks(alvo, QStringLiteral("20"));
        QCoreApplication::sendEvent(alvo, &saida);
        // 11,00 from the other two boxes plus 20,00 from the target. The adjusted value must move
        // as well, or the later comparison with its old text would prove nothing.
        QCOMPARE(t->LBLvAJUSTAR->text(), QStringLiteral("31,00"));
        QVERIFY(t->LBLvAJUSTADO->text() != ajustado);
        // Erased as a user erases it.
        alvo->setFocus();
        alvo->selectAll();
        QTest::keyClick(alvo, Qt::Key_Backspace);
        QCOMPARE(alvo->text(), QString());
        QCoreApplication::sendEvent(alvo, &saida);
        // Back to 11,00 while the box itself remains blank. An erased amount counts as nothing in
        // the sum but is not written back as 0,00, so the save can still tell that it is missing.
        QCOMPARE(t->LBLvAJUSTAR->text(), ajustar);
        QCOMPARE(t->LBLvAJUSTADO->text(), ajustado);
        QCOMPARE(alvo->text(), QString());
        // Passing through the empty box again changes nothing.
        QCoreApplication::sendEvent(alvo, &saida);
        QCOMPARE(alvo->text(), QString());
        QCOMPARE(t->LBLvAJUSTAR->text(), ajustar);
    }

    // A text pasted into an amount box (the keys let only an amount in). One that
    // holds no amount stays as pasted on leaving, and the save refuses a fine or an
    // interest without an amount as missing, where it became 0,00 and the
    // adjustment was saved with no charge; a third decimal rounds to the cent.
    void valorColadoNaCaixa_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("colado");
        QTest::addColumn<QString>("mostrado");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("gravado");
        const QString ausente = QStringLiteral("Informação Obrigatoria Ausente !! ");
        const QString resto = QStringLiteral(" !! não Foi Informado * Informação Obrigatoria!,Por Favor Informe a "
                                             "Informação Solicitada");
        // Either mensagem or gravado is filled: a refused row expects the message and no
        // adjustment, an accepted row expects silence and the stored amounts.
        QTest::newRow("multa sem valor") << "TXTvMulta" << "ABC" << "ABC"
                                         << ausente + "Valor de Multa Cobrado no Ajuste" + resto << "";
        QTest::newRow("juros sem valor") << "TXTvJuros" << "R$" << "R$"
                                         << ausente + "Valor do Juros Cobrado no Ajuste" + resto << "";
        // 20,005 rounds up to 20,01, and the stored sum uses the rounded amount: 20.01 + 5.50 =
        // 25.51 on 1000.00 gives 1025.51.
        QTest::newRow("multa terceira casa") << "TXTvMulta" << "20,005" << "20,01" << QString()
                                             << "20.01|5.50|0.00|25.51|1025.51";
        // The dot is read as a thousands separator: 1.234,5 is 1234.50, and with the fine of 20.00
        // the adjustment is 1254.50.
        QTest::newRow("juros com milhar") << "TXTvJuros" << "1.234,5" << "1.234,50" << QString()
                                          << "20.00|1234.50|0.00|1254.50|2254.50";
        // Other charges ask no value: a text with none counts as nothing, as an empty box.
        QTest::newRow("outros sem valor") << "TXTvOutros" << "ABC" << "0,00" << QString()
                                          << "20.00|5.50|0.00|25.50|1025.50";
        // A pasted minus sign: no charge is negative (the keys let no sign in).
        QTest::newRow("multa negativa") << "TXTvMulta" << "-5,00" << "-5,00"
                                        << ausente + "Valor de Multa Cobrado no Ajuste" + resto << "";
        QTest::newRow("juros negativos") << "TXTvJuros" << "-5,50" << "-5,50"
                                         << ausente + "Valor do Juros Cobrado no Ajuste" + resto << "";
        // Only the fine and the interest are required. A negative amount in the third box is
        // turned into 0,00 on leaving, so the save goes through with 20.00 + 5.50 = 25.50.
        QTest::newRow("outros negativos") << "TXTvOutros" << "-5,00" << "0,00" << QString()
                                          << "20.00|5.50|0.00|25.50|1025.50";
    }
    void valorColadoNaCaixa()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, colado);
        QFETCH(QString, mostrado);
        QFETCH(QString, mensagem);
        QFETCH(QString, gravado);
        auto t = abrirPesquisa();
        escolherDuplicata(*t, 101);
        escolher(t->CMBTIPO_AJUSTE, QStringLiteral("ACRESCIMO"));
        escolher(t->CMBMOTIVO, QStringLiteral("MULTA E JUROS POR ATRASO NO PAGAMENTO"));
        t->MSKDT_PROROGAR->setText(QStringLiteral("01/07/2024"));
        // Valid amounts go into all three boxes first, so that in each row the pasted text is the
        // only thing that can be refused.
        t->TXTvMulta->setText(QStringLiteral("20,00"));
        t->TXTvJuros->setText(QStringLiteral("5,50"));
        t->TXTvOutros->setText(QStringLiteral("0,00"));
        auto *c = t->findChild<QLineEdit *>(caixa);
        QVERIFY(c);
        c->clear();
        c->setFocus();
        // insert() places the text at the cursor as a paste does, without key events, so the key
        // filter does not see it. The box was cleared first, otherwise the text would join the
        // 20,00 or 5,50 already there.
        c->insert(colado);
        QCOMPARE(c->text(), colado);
        sair(c);
        QCOMPARE(c->text(), mostrado);
        servicos().mensagens.limpar();
        t->BtConcluir->click();
        QCOMPARE(servicos().mensagens.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        // With no adjustment saved the query returns no rows and the joined text is empty, which
        // is what a refused row expects.
        QCOMPARE(lista(QStringLiteral("SELECT vMulta, vJuros, vOutros, vAJUSTAR, vAJUSTADO FROM FIN_AJUSTE")),
                 gravado);
        if (!mensagem.isEmpty()) {
            // After a refusal the screen stays on the same tab and mode with the pasted text in
            // place, so the user can mend it and conclude again.
            QCOMPARE(t->TABGERAL->currentIndex(), int(FINANCEIRO_FRMAJUSTE_FINANCEIRO::Atualizar));
            QCOMPARE(t->LBLPROCESSO, QStringLiteral("AJUSTAR"));
            QCOMPARE(c->text(), colado);
        }
    }

    // An adjustment given up with "&Cancelar": the bill chosen next starts with no
    // type, reason, justification or amounts of it, and its reason list stays closed
    // until a type is chosen.
    void ajusteDesistidoNaoFica_data()
    {
        // Picking the same bill again is a case of its own: a screen that reset its fields only
        // when the number changed would pass the second row and fail the first.
        QTest::addColumn<qint32>("proxima");
        QTest::newRow("same bill") << 101;
        QTest::newRow("another bill") << 102;
    }
    void ajusteDesistidoNaoFica()
    {
        QFETCH(qint32, proxima);
        auto t = abrirPesquisa();
        escolherDuplicata(*t, 101);
        QVERIFY(!t->CMBMOTIVO->isEnabled());
        escolher(t->CMBTIPO_AJUSTE, QStringLiteral("ACRESCIMO"));
        escolher(t->CMBMOTIVO, QStringLiteral("MULTA E JUROS POR ATRASO NO PAGAMENTO"));
        t->TXTvMulta->setText(QStringLiteral("20,00"));
        t->TXTvJuros->setText(QStringLiteral("5,50"));
        // The amounts are worked out before giving up, so that the two result labels are filled
        // and there is something for the reset to clear.
        t->CALCULAR_VALOR();
        t->botao(ui::Tela::Botao::BtCancelar)->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        escolher(t->CMBSEL, QStringLiteral("AJUSTAR DUPLICATA"));
        escolherDuplicata(*t, proxima);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(t->CMBTIPO_AJUSTE->currentText(), QString());
        QCOMPARE(t->LBLIDtAJUSTE->text(), QString());
        QVERIFY(!t->CMBMOTIVO->isEnabled());
        QCOMPARE(t->CMBMOTIVO->currentText(), QString());
        // The reason list must be empty and not merely unselected, since its items belong to the
        // type that was given up.
        QCOMPARE(t->CMBMOTIVO->count(), 0);
        QCOMPARE(t->LBLjAjuste->text(), QString());
        QCOMPARE(t->TXTJUSTIFICATIVA->text(), QString());
        QCOMPARE(t->MSKDT_PROROGAR->text(), QStringLiteral("__/__/____"));
        for (QLineEdit *c : {t->TXTvMulta, t->TXTvJuros, t->TXTvOutros})
            QCOMPARE(c->text(), QString());
        QCOMPARE(t->LBLvAJUSTAR->text(), QString());
        QCOMPARE(t->LBLvAJUSTADO->text(), QString());
        QVERIFY(t->BtConcluir->isHidden());
    }

    void teclasDosValores()
    {
        auto t = abrirPesquisa();
        escolherDuplicata(*t, 101);
        escolher(t->CMBTIPO_AJUSTE, QStringLiteral("DESCONTO"));
        escolher(t->CMBMOTIVO, QStringLiteral("DESCONTO NEGOCIADO COM O FORNECEDOR"));
        // The dot, the second comma, the minus sign and the letter are dropped as they are typed;
        // the digits and the first comma remain: "1.2,3,4-a" becomes 12,34.
        QTest::keyClicks(t->TXTvMulta, QStringLiteral("1.2,3,4-a"));
        QCOMPARE(t->TXTvMulta->text(), QStringLiteral("12,34"));
    }

    void validacao_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("juros");
        QTest::addColumn<QString>("multa");
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("naoValidar");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("aba");
        const QString ausente = QStringLiteral("Informação Obrigatoria Ausente !! ");
        // Both required amounts are missing, and the message must name the interest: it is asked
        // for before the fine.
        QTest::newRow("juros antes da multa") << "ACRESCIMO" << QString() << QString() << "01/07/2024" << false
                                             << ausente + "Valor do Juros Cobrado no Ajuste !! não Foi Informado * "
                                                          "Informação Obrigatoria!,Por Favor Informe a Informação "
                                                          "Solicitada"
                                             << int(FINANCEIRO_FRMAJUSTE_FINANCEIRO::Atualizar);
        // 15/06/2024 is the current due date itself. An extension must go beyond it, so an equal
        // date is refused like an earlier one.
        QTest::newRow("mesma data") << "PRORROGAÇÃO" << QString() << QString() << "15/06/2024" << false
                                    << "A DATA DE PROROGAÇÃO NÃO PODE SER INFERIOR A DATA DE VENCIMENTO ATUAL,POR "
                                       "FAVOR A DATA CORRETA A SER DIGITADA "
                                    << int(FINANCEIRO_FRMAJUSTE_FINANCEIRO::Atualizar);
        // The same check is skipped when CHKVALIDA is ticked, so a date before the current due
        // date is saved. The tab -1 is only a filler, because the body reads it for refused rows
        // alone.
        QTest::newRow("data anterior sem validar") << "PRORROGAÇÃO" << QString() << QString() << "01/06/2024" << true
                                                   << QString() << -1;
        QTest::newRow("prorrogacao sem valores") << "PRORROGAÇÃO" << QString() << QString() << "01/07/2024" << false
                                                 << QString() << -1;
    }
    void validacao()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, juros);
        QFETCH(QString, multa);
        QFETCH(QString, data);
        QFETCH(bool, naoValidar);
        QFETCH(QString, mensagem);
        QFETCH(int, aba);
        auto t = abrirPesquisa();
        escolherDuplicata(*t, 101);
        QCOMPARE(t->LBLDT_VCTO->text(), QStringLiteral("15/06/2024"));
        escolher(t->CMBTIPO_AJUSTE, tipo);
        escolher(t->CMBMOTIVO, t->CMBMOTIVO->itemText(0));
        // Picking a reason fills the new due date with the current one and the justification with
        // the reason's text. The row's own date has to be set after this, or it would be
        // overwritten.
        QCOMPARE(t->MSKDT_PROROGAR->texto(), QStringLiteral("15/06/2024"));
        QCOMPARE(t->TXTJUSTIFICATIVA->text(), t->CMBMOTIVO->itemText(0));
        t->MSKDT_PROROGAR->setText(data);
        t->CHKVALIDA->setChecked(naoValidar);
        t->TXTvJuros->setText(juros);
        t->TXTvMulta->setText(multa);
        servicos().mensagens.limpar();
        t->BtConcluir->click();
        if (mensagem.isEmpty()) {
            QCOMPARE(servicos().mensagens.textos(), QStringList());
            QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM FIN_AJUSTE")), QStringLiteral("1"));
            QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        } else {
            QCOMPARE(servicos().mensagens.ultimoTexto(), mensagem);
            QCOMPARE(t->TABGERAL->currentIndex(), aba);
            // A refused save leaves the mode at AJUSTAR, while a successful one returns the screen
            // to INICIAR.
            QCOMPARE(t->LBLPROCESSO, QStringLiteral("AJUSTAR"));
            QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM FIN_AJUSTE")), QStringLiteral("0"));
        }
    }

    // A bill deleted between the search and the click is shown by nobody and saved by nobody.
    void duplicataExcluidaDepoisDaPesquisa()
    {
        auto t = abrirPesquisa();
        t->BTPESQUISAR->click();
        rodar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET SIT_REG = 'X' WHERE NR_DUPLICATA = 111"));
        // The row is clicked directly because escolherDuplicata would search again, and bill 111
        // would no longer be in the list.
        clicarLinha(t->GRIDDADOS, linhaDaDuplicata(*t->GRIDDADOS, 111));
        escolher(t->CMBTIPO_AJUSTE, QStringLiteral("PRORROGAÇÃO"));
        escolher(t->CMBMOTIVO, t->CMBMOTIVO->itemText(0));
        t->MSKDT_PROROGAR->setText(QStringLiteral("01/07/2024"));
        // Turns the due date check off, since a missing bill has no due date to compare with. The
        // refusal then has to come from the save itself.
        t->CHKVALIDA->setChecked(true);
        t->BtConcluir->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), QStringLiteral("A DUPLICATA 111 NÃO FOI LOCALIZADA !"));
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM FIN_AJUSTE")), QStringLiteral("0"));
    }

    // A failing write is recorded under the step that failed: the bill update under its
    // own trap, the adjustment row under the save's; nothing stays written.
    void falhaDaGravacaoRegistradaNoPasso_data()
    {
        QTest::addColumn<QString>("gatilho");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        // Each row blocks one of the two writes of a save and names the tag and procedure expected
        // in the error log for it.
        QTest::newRow("duplicata") << "BEFORE UPDATE ON fin_despesa_duplicata" << "F-0587-00042"
                                   << "GRAVAR_FIN_DESPESA_DUPLICATA";
        QTest::newRow("ajuste") << "BEFORE INSERT ON fin_ajuste" << "F-0587-00109" << "BtConcluir_Click";
    }
    void falhaDaGravacaoRegistradaNoPasso()
    {
        QFETCH(QString, gatilho);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        auto t = abrirPesquisa();
        escolherDuplicata(*t, 111);
        escolher(t->CMBTIPO_AJUSTE, QStringLiteral("PRORROGAÇÃO"));
        escolher(t->CMBMOTIVO, t->CMBMOTIVO->itemText(0));
        t->MSKDT_PROROGAR->setText(QStringLiteral("01/07/2024"));
        t->CHKVALIDA->setChecked(true);
        // The trigger is created only once the adjustment is ready, so it can fail nothing but the
        // save. SIGNAL with state 45000 makes the blocked statement end in an error.
        rodar(QStringLiteral("CREATE TRIGGER tst_ajuste_falha %1 FOR EACH ROW "
                             "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'").arg(gatilho));
        // A trigger left behind would make the saves of every later test fail, so it is dropped
        // even when a check below returns early.
        const auto semGatilho = qScopeGuard([] { rodar(QStringLiteral("DROP TRIGGER IF EXISTS tst_ajuste_falha")); });
        const QString conta = QStringLiteral("SELECT CONCAT_WS('|', SPS, DT_VCTO) FROM FIN_DESPESA_DUPLICATA "
                                             "WHERE NR_DUPLICATA = 111");
        const QString antes = um(conta);
        teste::limparRegistroErros();
        t->BtConcluir->click();
        // A failed write ends the program's run, not just the save. The test's recorder notes the
        // request to close instead of closing.
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}), (QStringList{etiqueta, nome}));
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM FIN_AJUSTE")), QStringLiteral("0"));
        // Neither write may survive the failure of the other: in the row that blocks the insert,
        // status and due date must still be those read before the click.
        QCOMPARE(um(conta), antes);
    }

    // The party type's own choice has no tag: a failure while its names are read is
    // recorded under the untagged code with its name.
    void falhaNaEscolhaDoTipo()
    {
        auto t = abrirPesquisa();
        // Renaming the table makes the next read of the types fail. The screen is opened first,
        // because it needs this table to fill the party panel.
        rodar(QStringLiteral("RENAME TABLE SIS_RS_IDTIPO TO tst_fora_idtipo"));
        // Declared after the screen, so the table is back in place before the screen is destroyed.
        // The closing flag is cleared too, as the failure set it on purpose.
        const auto voltar = qScopeGuard([] {
            rodar(QStringLiteral("RENAME TABLE tst_fora_idtipo TO SIS_RS_IDTIPO"));
            servicos().encerramento.limpar();
        });
        teste::limparRegistroErros();
        escolher(t->PAINEL->CMBTIPORAZAO, QStringLiteral("FORNECEDOR"));
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}),
                 (QStringList{QStringLiteral("999999"), QStringLiteral("CMBTIPORAZAO_Click")}));
    }

    // The action choice has no tag either: a failure while its step is read is
    // recorded under the untagged code with its name.
    void falhaNaEscolhaDaAcao()
    {
        // Stops at abrir() and not at abrirPesquisa(), because the choice of the action is the
        // very step that has to fail.
        auto t = abrir();
        auto &b = teste::BancoTeste::atual();
        teste::limparRegistroErros();
        // The step is read from a second database, arventis_doc, so the change goes through
        // executarScript with that name and not through rodar. Renaming one column is enough to
        // make the read fail.
        b.executarScript(QStringLiteral("arventis_doc"),
                         QStringLiteral("ALTER TABLE arventis_doc_pse_processo RENAME COLUMN SEL TO tst_sel_fora"));
        const auto voltar = qScopeGuard([&b] {
            b.executarScript(QStringLiteral("arventis_doc"),
                             QStringLiteral("ALTER TABLE arventis_doc_pse_processo RENAME COLUMN tst_sel_fora TO SEL"));
            servicos().encerramento.limpar();
        });
        escolher(t->CMBSEL, QStringLiteral("AJUSTAR DUPLICATA"));
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}),
                 (QStringList{QStringLiteral("999999"), QStringLiteral("CMBSEL_Click")}));
    }

    void trocarTipoLimpaValores()
    {
        auto t = abrirPesquisa();
        escolherDuplicata(*t, 101);
        escolher(t->CMBTIPO_AJUSTE, QStringLiteral("ACRESCIMO"));
        escolher(t->CMBMOTIVO, QStringLiteral("MULTA E JUROS POR ATRASO NO PAGAMENTO"));
        t->TXTvMulta->setText(QStringLiteral("5"));
        t->CALCULAR_VALOR();
        // Going from a surcharge to a discount drops the amounts, the result and the new due date,
        // so that a charge typed for one type cannot be saved under the other.
        escolher(t->CMBTIPO_AJUSTE, QStringLiteral("DESCONTO"));
        QCOMPARE(t->TXTvMulta->text(), QString());
        QCOMPARE(t->LBLvAJUSTADO->text(), QString());
        QCOMPARE(t->MSKDT_PROROGAR->texto(), QStringLiteral("__/__/____"));
        // The tab with the amounts is hidden again after the change of type, so nothing can be
        // typed there under the old reason.
        QVERIFY(!t->TABGERAL->isTabVisible(FINANCEIRO_FRMAJUSTE_FINANCEIRO::Atualizar));
    }

    // The number group's heading names the title kind chosen, its captions each over
    // its box; a click on any of them clears the five boxes and offers the search.
    void cabecalhoDosNumerosPeloTipo_data()
    {
        QTest::addColumn<QString>("tipo"); // the option clicked, "" for none
        QTest::addColumn<QString>("cabecalho");
        QTest::newRow("ao abrir") << QString() << QStringLiteral("NUMERO REC/DESP");
        QTest::newRow("fatura") << QStringLiteral("Fatura")
                                << QStringLiteral("   NR RECEITA           NR FATURA        VALOR FATURA      "
                                                  "EMISSÃO  VENCTO");
        QTest::newRow("duplicata") << QStringLiteral("Duplicata")
                                   << QStringLiteral("  NR DESPESA        NR DUPLICATA   VALOR DUPLICATA   "
                                                     "EMISSÃO  VENCTO");
    }
    void cabecalhoDosNumerosPeloTipo()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, cabecalho);
        auto t = abrirPesquisa();
        t->show();
        if (tipo == QStringLiteral("Fatura"))
            t->OPTNFFATURA->click();
        else if (!tipo.isEmpty())
            t->OPTNFDUPLICATA->click();
        QCOMPARE(t->LBLMDESPREC->text(), cabecalho);
        // The heading label itself stays hidden. Its text is only the source of the separate
        // captions drawn over the boxes.
        QVERIFY(!t->LBLMDESPREC->isVisibleTo(t.get()));
        // Lets the pending layout work finish, since positions are compared below.
        QCoreApplication::processEvents();
        // Two or more spaces part one caption from the next, so "NR RECEITA" stays whole while
        // "EMISSÃO  VENCTO" gives two. On opening there is a single caption, over the first box.
        static const QRegularExpression separacao(QStringLiteral("\\s{2,}"));
        const QStringList legendas = cabecalho.trimmed().split(separacao);
        // In the order of the captions in the heading, because caption i is compared with box i.
        // When the screen opens only the first entry is used.
        QWidget *const caixas[] = {t->TXTNR_DESPREC, t->TXTNR_DUPLFAT, t->TXTvDuplFat, t->MSKDT_EM, t->MSKDT_VENCTO};
        QList<QLabel *> vistas;
        for (QLabel *l : t->FRADETALHES_FATURA->findChildren<QLabel *>())
            if (l->isVisible() && !l->text().isEmpty())
                vistas << l;
        QCOMPARE(vistas.size(), legendas.size());
        for (int i = 0; i < legendas.size(); ++i) {
            QLabel *l = nullptr;
            for (QLabel *v : vistas)
                if (v->text() == legendas.at(i))
                    l = v;
            QVERIFY2(l, qPrintable(legendas.at(i)));
            // Each caption starts at its box's left edge and ends above its top. geometry() is
            // relative to the parent, so this holds only while caption and box lie in the same
            // frame.
            QCOMPARE(l->geometry().left(), caixas[i]->geometry().left());
            QVERIFY2(l->geometry().bottom() < caixas[i]->geometry().top(), qPrintable(legendas.at(i)));
        }
        if (!tipo.isEmpty())
            retratar(*t, QStringLiteral("ajuste_numeros_") + QString::fromLatin1(QTest::currentDataTag()));
        t->TXTNR_DESPREC->setText(QStringLiteral("12"));
        t->TXTNR_DUPLFAT->setText(QStringLiteral("34"));
        t->TXTvDuplFat->setText(QStringLiteral("5,00"));
        t->MSKDT_EM->setText(QStringLiteral("01/06/2024"));
        t->MSKDT_VENCTO->setText(QStringLiteral("15/06/2024"));
        // Filling the boxes may itself have offered the search, so the button is hidden by hand.
        // If it is seen after the click, the click brought it back.
        t->BTPESQUISAR->hide();
        QTest::mouseClick(vistas.last(), Qt::LeftButton);
        for (QLineEdit *e : {t->TXTNR_DESPREC, t->TXTNR_DUPLFAT, t->TXTvDuplFat})
            QCOMPARE(e->text(), QString());
        QCOMPARE(t->MSKDT_EM->texto(), QStringLiteral("__/__/____"));
        QCOMPARE(t->MSKDT_VENCTO->texto(), QStringLiteral("__/__/____"));
        QVERIFY(t->BTPESQUISAR->isVisibleTo(t.get()));
    }

    void novoVencimentoNoPassadoRecusadoAoSair()
    {
        auto t = abrirPesquisa();
        escolherDuplicata(*t, 101);
        escolher(t->CMBTIPO_AJUSTE, QStringLiteral("PRORROGAÇÃO"));
        escolher(t->CMBMOTIVO, t->CMBMOTIVO->itemText(0));
        // 1 June lies before both the session's date, 10 June, and the bill's due date, 15 June,
        // so it is refused on leaving and the box is emptied. It has to be typed again for the
        // second half, where CHKVALIDA lets it stay.
        t->MSKDT_PROROGAR->setText(QStringLiteral("01/06/2024"));
        sair(t->MSKDT_PROROGAR);
        QCOMPARE(t->MSKDT_PROROGAR->texto(), QStringLiteral("__/__/____"));
        t->CHKVALIDA->setChecked(true);
        t->MSKDT_PROROGAR->setText(QStringLiteral("01/06/2024"));
        sair(t->MSKDT_PROROGAR);
        QCOMPARE(t->MSKDT_PROROGAR->texto(), QStringLiteral("01/06/2024"));
    }

    void exibicaoDaDuplicata()
    {
        // A null original value must show as 0,00, and the adjustment label shows surcharges less
        // discounts: 10.00 - 2.50 = 7,50.
        rodar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET vACRE = 10.00, vDESC = 2.50, vOrig = NULL "
                             "WHERE NR_DUPLICATA = 101"));
        auto t = abrirPesquisa();
        escolherDuplicata(*t, 101);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(t->TABGERAL->tabText(FINANCEIRO_FRMAJUSTE_FINANCEIRO::DupliFat), QStringLiteral("Duplicata"));
        QCOMPARE(t->LBLNR_DUPLICATA->text(), QStringLiteral("000000101"));
        QCOMPARE(t->LBLNR_DESPESA->text(), QStringLiteral("000000010"));
        QCOMPARE(t->LBLvOrig->text(), QStringLiteral("0,00"));
        QCOMPARE(t->LBLvAjuste->text(), QStringLiteral("7,50"));
        QCOMPARE(t->LBLSACADOR->text(), QStringLiteral("FORNECEDOR ALFA LTDA"));
        QCOMPARE(t->LBLSACADO->text(), QStringLiteral("EMPRESA DEMO LTDA"));
        // No adjustment number exists before the save, so the label says Novo instead of showing
        // one.
        QCOMPARE(t->LBLnAJUSTE->text(), QStringLiteral("Novo"));
        retratar(*t, QStringLiteral("ajuste_duplicata"));
        t->botao(ui::Tela::Botao::BtCancelar)->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(t->TABGERAL->currentIndex(), int(FINANCEIRO_FRMAJUSTE_FINANCEIRO::Informacao));
    }

    // A bill deleted since the list was read, picked after another: the bill shown
    // before does not stand under its number, nor count in the adjustment shown.
    void duplicataSumidaDepoisDeOutra()
    {
        // Gives bill 101 amounts of its own, so that the 7,50 it shows could be recognised if it
        // were carried over to the next bill.
        rodar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET vACRE = 10.00, vDESC = 2.50 WHERE NR_DUPLICATA = 101"));
        auto t = abrirPesquisa();
        escolherDuplicata(*t, 101);
        QCOMPARE(t->LBLvAjuste->text(), QStringLiteral("7,50"));
        t->botao(ui::Tela::Botao::BtCancelar)->click();
        escolher(t->CMBSEL, QStringLiteral("AJUSTAR DUPLICATA"));
        t->BTPESQUISAR->click();
        // The row is found while bill 111 is still live, and the bill is deleted only then, so the
        // click falls on a row whose bill is gone.
        const int l = linhaDaDuplicata(*t->GRIDDADOS, 111);
        QVERIFY(l > 0);
        rodar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET SIT_REG = 'X' WHERE NR_DUPLICATA = 111"));
        clicarLinha(t->GRIDDADOS, l);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        // The number still comes from the clicked row. Only what would have been read from the
        // bill is blank, apart from the adjustment, which is worked out as 0,00.
        QCOMPARE(t->LBLNR_DUPLICATA->text().toInt(), 111);
        for (QLabel *x : {t->LBLNR_DESPESA, t->LBLNR_PAR, t->LBLDT_EM, t->LBLDT_DUPLI, t->LBLDT_VCTO, t->LBLDT_PPGTO,
                          t->LBLvDuplicata, t->LBLvOrig, t->LBLvACRE, t->LBLvDesc, t->LBLDOCUMENTO, t->LBLOBSERVACAO,
                          t->LBLSACADOR})
            QVERIFY2(x->text().isEmpty(), qPrintable(x->objectName() + QStringLiteral(": ") + x->text()));
        QCOMPARE(t->LBLvAjuste->text(), QStringLiteral("0,00"));
    }

    // The whole road as a user goes: opener, action, search, pick, adjust, save.
    void ajusteDePontaAPonta()
    {
        servicos().navegador.limpar();
        // The screen is opened through the function the rest of the program calls, here with no
        // opener window, and is then found through the navigator, since the function's result is
        // not used.
        abrirFinanceiroFrmAjusteFinanceiro(sessao(), OrigemAjuste::AjustarDuplicata, nullptr);
        auto *t = qobject_cast<FINANCEIRO_FRMAJUSTE_FINANCEIRO *>(servicos().navegador.ultima());
        QVERIFY(t);
        escolher(t->CMBSEL, QStringLiteral("AJUSTAR DUPLICATA"));
        escolherDuplicata(*t, 111);
        escolher(t->CMBTIPO_AJUSTE, QStringLiteral("ACRESCIMO"));
        escolher(t->CMBMOTIVO, QStringLiteral("TARIFAS E DESPESAS BANCARIAS"));
        t->MSKDT_PROROGAR->setText(QStringLiteral("30/06/2024"));
        // Amounts are typed as a user does, in short forms: 2,5 and 1 and 0,75 make 4,25, and
        // 250,00 + 4,25 = 254,25. Saved and shown figures must agree on this.
        QTest::keyClicks(t->TXTvMulta, QStringLiteral("2,5"));
        QTest::keyClick(t->TXTvMulta, Qt::Key_Return);
        // Each box shows 0,00 after the first Enter; the user types over it.
        t->TXTvJuros->selectAll();
        QTest::keyClicks(t->TXTvJuros, QStringLiteral("1"));
        QTest::keyClick(t->TXTvJuros, Qt::Key_Return);
        t->TXTvOutros->selectAll();
        QTest::keyClicks(t->TXTvOutros, QStringLiteral("0,75"));
        QTest::keyClick(t->TXTvOutros, Qt::Key_Return);
        QCOMPARE(t->LBLvAJUSTAR->text(), QStringLiteral("4,25"));
        QCOMPARE(t->LBLvAJUSTADO->text(), QStringLiteral("254,25"));
        retratar(*t, QStringLiteral("ajuste_valores"));
        t->BtConcluir->click();
        // The due date moves from 20 to 30 June and the status from 730 to 731. With no earlier
        // surcharge on the bill, vACRE holds exactly this adjustment.
        QCOMPARE(lista(QStringLiteral("SELECT vDUPLICATA, vACRE, DT_VCTO, SPS FROM FIN_DESPESA_DUPLICATA "
                                      "WHERE NR_DUPLICATA = 111")),
                 QStringLiteral("254.25|4.25|2024-06-30|731"));
        QCOMPARE(lista(QStringLiteral("SELECT vMulta, vJuros, vOutros, vAJUSTAR, vAJUSTADO, JUSTIFICATIVA "
                                      "FROM FIN_AJUSTE")),
                 QStringLiteral("2.50|1.00|0.75|4.25|254.25|TARIFAS E DESPESAS BANCARIAS"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        t->close();
    }
};

// The test class is declared with Q_OBJECT in a .cpp file, so the code moc generates for it has to
// be included at the end, under this file's own base name. Renaming the file means renaming that
// include too.
ARV_TEST_MAIN(tst_FinanceiroFrmajusteFinanceiro)
#include "tst_financeiro_frmajuste_financeiro.moc"
