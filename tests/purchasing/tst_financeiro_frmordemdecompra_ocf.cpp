// The approval screen driven through its widgets: start view and validity
// control, the list of step 162 with its filters, an order of each kind opened,
// approved, reproved and renegotiated, and the hub's and launcher's openings.
#include "teste_main.h"

#include "colunas_grade.h"
#include "fixture_ocf.h"
#include "registro_teste.h"
#include "tela_teste.h"

#include "core/ui/area_tela.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "finance/postings/panels/financeiro_frmctrle_recdesp.h"
#include "finance/registrations/party_finance/seletor_operacao.h"
#include "parties/painel_parte.h"
#include "purchasing/ocf/financeiro_frmordemdecompra_ocf.h"
#include "purchasing/ocf/financeiro_frmordemdecompra_ocf_detalheoc.h"

#include <QAction>
#include <QMenu>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QScopeGuard>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace arv;
using namespace arv::compras;
using namespace arv::teste::ocf;
using namespace Qt::Literals::StringLiterals;

namespace {

// Shorthand for the one set of test services the test functions share: the messages told, the
// windows opened through the navigator and the application's shutdown state. It returns a
// reference, so whatever limpar() empties here is gone for later reads too; init and cleanup both
// rely on that to keep one test's messages out of the next.
teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

// Collects the captions of the tabs not hidden, in tab order. A tab counts even when it is not the
// current one, because isTabVisible reads the tab's own flag; comparing the result with a list
// therefore checks which tabs are offered and their order at once.
QStringList abas(QTabWidget *t)
{
    QStringList r;
    for (int i = 0; i < t->count(); ++i)
        if (t->isTabVisible(i))
            r << t->tabText(i);
    return r;
}

// The texts come back in the order the buttons are passed, not in the order they stand on the
// screen. isVisible is true only when the button and its parents are shown, so the window must
// have been shown before this is called, or the list is empty.
QStringList visiveis(std::initializer_list<QPushButton *> botoes)
{
    QStringList r;
    for (QPushButton *b : botoes)
        if (b->isVisible())
            r << b->text();
    return r;
}

} // namespace

// Each slot starts from the same stored orders, since init reloads them, and mostly drives the
// widgets and then reads widgets, messages or tables back. A slot ending in _data only feeds rows
// to the slot of the same name, which Qt runs once per row with init and cleanup around each run.
// Order 9001 is the purchase and 9002 the repair throughout.
class tst_FinanceiroFrmOrdemDeCompraOcf : public QObject {
    Q_OBJECT

    db::Sessao sessao_;
    // The approval screen of the running test, or null when none is open. It deletes itself on
    // close, so whoever closes it must also set this to null; otherwise cleanup would call close
    // on a window that may be gone already.
    FINANCEIRO_FRMORDEMDECOMPRA_OCF *t = nullptr;

    // The screen opened with "OCF" and its list loaded (step 162).
    void abrirLista()
    {
        // Created with new because WA_DeleteOnClose makes the window delete itself; an object on
        // the stack would be destroyed twice. The screen is prepared by iniciar before it is
        // shown.
        t = new FINANCEIRO_FRMORDEMDECOMPRA_OCF(sessao_, u"OCF"_s);
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->iniciar();
        t->show();
        // Choosing the action is what loads the list. The load presets the order type to
        // "1-COMPRA", so a test that needs the repair order 9002 must drop that type and search
        // again.
        teste::escolher(t->CMBSEL, u"LIBERAR OCF - FINANCEIRO"_s);
    }

    // Leaves the screen with the order open, in the state the tests check as "SEL". The search
    // runs over the rows on the grid, not over the tables. QFAIL records the failure and returns
    // from this helper alone, so the calling test goes on from the list.
    void abrirOrdem(const QString &nr)
    {
        abrirLista();
        // The repair order is of type 2 and the list opens narrowed to type 1. The type's code in
        // LBLIDtOCF is what the search narrows by, so it is emptied along with the shown choice
        // before searching again.
        if (nr == u"9002") {
            t->CMBTIPO_OCF->setCurrentIndex(-1);
            t->findChild<QLabel *>(u"LBLMTIPO_OCF"_s);
            t->LBLIDtOCF.clear();
            QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        }
        // Row 0 holds the headings and linhas() counts it, so the data starts at row 1. Column 1
        // is the order number; column 0 is only the running item number and would match the wrong
        // thing.
        for (int l = 1; l < t->GRIDDADOS->linhas(); ++l)
            if (t->GRIDDADOS->texto(l, 1) == nr) {
                // The click opens the order and changes the screen, so the loop stops at once
                // instead of reading on through the grid.
                teste::clicarLinha(t->GRIDDADOS, l);
                return;
            }
        QFAIL("order not listed");
    }

private Q_SLOTS:
    // A fixed user and date keep the expected values independent of the day the tests run: the
    // validity an opened order offers is 15/02/2024, which is 30 days after this 16/01/2024.
    void initTestCase()
    {
        sessao_.CUS = 1;
        sessao_.data = QDate(2024, 1, 16);
    }

    // The tables are emptied before they are filled, so rows left by an earlier test, or by a run
    // that broke off, cannot be counted in this one. The services are emptied last, which drops
    // anything recorded up to that point.
    void init()
    {
        limparOcf();
        carregarOcf();
        servicos().limpar();
    }

    // Qt runs this after a failed check as well, where the test function has returned early with
    // its window still open. Closing the window here rather than at the end of each test covers
    // both cases.
    void cleanup()
    {
        if (t)
            t->close();
        t = nullptr;
        servicos().limpar();
    }

    // Checks the two views that need no order: the start view and the validity control reached
    // from it by its button. The same widgets are read in both, so the differences seen are those
    // the button made.
    void inicioEValidade()
    {
        t = new FINANCEIRO_FRMORDEMDECOMPRA_OCF(sessao_, u"OCF"_s);
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->iniciar();
        t->show();
        QCOMPARE(t->PRC, 34301);
        QCOMPARE(t->LBLMDADOS->text(), u"ORDEM DE COMPRA-OCF"_s);
        QCOMPARE(abas(t->TABGERAL), QStringList{u"Informação"_s});
        QCOMPARE(visiveis({t->BTCTRL_VAL_OCF, t->BTOC, t->BTCONSULTA, t->BTRELATORIO, t->BTAJUDA, t->BTSAIR}),
                 (QStringList{u"Ctrl Validade OCF"_s, u"OCF"_s, u"Consultar"_s, u"Relatorio"_s, u"AJ&UDA"_s,
                              u"&Sair"_s}));
        // The query and report screen and the viewer open from here.
        QVERIFY(t->BTCONSULTA->isEnabled() && t->BTRELATORIO->isEnabled() && t->BTOC->isEnabled());
        // The action frame: the list, the procedure's name and the help line.
        QVERIFY(t->CMBSEL->isVisible());
        QVERIFY(!t->LBLSELECAO.isEmpty());
        // The procedure's name exists twice: as the string member LBLSELECAO and as a label with
        // that object name, found here through findChild. The two must hold the same text; a
        // change that writes the member without refreshing the label is caught by the comparison
        // below.
        const QLabel *procedimento = t->findChild<QLabel *>(u"LBLSELECAO"_s);
        QVERIFY(procedimento);
        QCOMPARE(procedimento->text(), t->LBLSELECAO);
        QVERIFY(procedimento->isVisible());
        QCOMPARE(t->LBLAJUDA->text(), u"SELECIONE AOPÇÃO DESEJA DE RELATORIO"_s);
        QTest::mouseClick(t->BTCTRL_VAL_OCF, Qt::LeftButton);
        QCOMPARE(t->PRC, 34302);
        QCOMPARE(t->LBLMDADOS->text(), u"CTRLE DE VALIDADE-OCF"_s);
        QCOMPARE(visiveis({t->BTCTRL_VAL_OCF, t->BTOC, t->BTCONSULTA, t->BTAJUDA, t->BTSAIR}),
                 (QStringList{u"AJ&UDA"_s, u"&Sair"_s}));
        // In the validity view the action list offers a single entry, so a step of the approval
        // leaking into this view would raise the count.
        QCOMPARE(t->CMBSEL->count(), 1);
    }

    // The query button and the menu's maintenance write their word before they open
    // their screen; the word stays, so the next start view offers only the steps
    // meant for it (none in these documentation tables) and says so.
    void palavraDeOutraTelaFica_data()
    {
        // The column holds an object name, not a caption. The first two rows name buttons and the
        // last two name actions of the menu; the test tells them apart by looking for a button
        // first.
        QTest::addColumn<QString>("abrir");
        QTest::newRow("consultar") << u"BTCONSULTA"_s;
        QTest::newRow("relatorio") << u"BTRELATORIO"_s;
        QTest::newRow("estorno") << u"MNU_SISOC_ESTORNO"_s;
        QTest::newRow("manutencao") << u"MNU_SISOC_REPARO"_s;
    }
    // The order of steps matters: the list is opened and cancelled first, so the start view
    // already offers the approval step when the other screen is opened. Only the next rebuild of
    // the start view, made by the second cancel, may show the effect of the word written.
    void palavraDeOutraTelaFica()
    {
        QFETCH(QString, abrir);
        abrirLista();
        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        // Proves the step was on offer before the other screen opened, so that the empty list at
        // the end is a change and not the state all along.
        QVERIFY(t->CMBSEL->findText(u"LIBERAR OCF - FINANCEIRO"_s) >= 0);
        // For the two menu names no push button exists, findChild gives null, and the action of
        // that name is triggered instead. Triggering the action directly avoids opening the menu,
        // which would wait for the user.
        if (auto *b = t->findChild<QPushButton *>(abrir))
            QTest::mouseClick(b, Qt::LeftButton);
        else
            t->MNU_SISOC->findChild<QAction *>(abrir)->trigger();
        // The navigator keeps the window opened last. Checking that it differs from the screen
        // under test guards against taking the approval screen itself for the one just opened.
        QWidget *outra = servicos().navegador.ultima();
        QVERIFY(outra && outra != t);
        outra->close();
        // Emptied so that the message compared at the end can only come from the steps that
        // follow, not from opening the other screen.
        servicos().limpar();
        // Still the start view with the approval's steps until it is built again.
        teste::escolher(t->CMBSEL, u"LIBERAR OCF - FINANCEIRO"_s);
        QCOMPARE(t->LBLPROCESSO, u"LIBERAR"_s);
        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(t->CMBSEL->count(), 0);
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s});
    }

    // The base state the filter tests start from: the list as the action loads it, before anything
    // is typed or searched. If the preset type, the button set or the one listed order changes
    // here, the row counts expected in those tests change with it.
    void listaDoPasso162()
    {
        abrirLista();
        QCOMPARE(t->LBLPROCESSO, u"LIBERAR"_s);
        QCOMPARE(abas(t->TABGERAL), (QStringList{u"Liberar OCF"_s, u"Pesquisa"_s}));
        QCOMPARE(t->CMBTIPO_OCF->currentText(), u"1-COMPRA"_s);
        // The preset order type offers the search at once, beside the exit and cancel.
        QCOMPARE(visiveis({t->BTPESQUISAR, t->BTAPROVAR, t->BtReprovar, t->BtSalvar, t->BTOC, t->BTCANCELAR,
                           t->BTAJUDA, t->BTSAIR}),
                 (QStringList{u"&Pesquisar"_s, u"&Cancelar"_s, u"AJ&UDA"_s, u"&Sair"_s}));
        // One row, because the preset type admits 9001 and leaves the repair 9002 out. The
        // headings take row 0, so this count is also the index of the last data row, which the
        // check of the current row below makes use of.
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        // The first seven columns are enough to identify the order: item, number, text, supplier,
        // supplier code, validity and amount. The validity is the stored one, 01/04/2024; opening
        // the order shows another date.
        QCOMPARE(t->GRIDDADOS->textosLinha(1).mid(0, 7),
                 (QStringList{u"1"_s, u"9001"_s, u"OCF-A"_s, u"FORNECEDOR ALFA"_s, u"300"_s, u"01/04/2024"_s,
                              u"1.234,56"_s}));
        QCOMPARE(t->findChild<QLabel *>(u"LBLITENSELECIONADOS"_s)->text(), u"Foram selecionados >> 1 Items"_s);
        // The load leaves the last order listed as the current row.
        QCOMPARE(t->GRIDDADOS->linhaAtual(), t->GRIDDADOS->linhasDados());
    }

    // The amount box: a Brazilian amount filters, text that is no amount is refused.
    // The order's statistics code leads to the purchasing side's expense code
    // (finztr_despesa_despcod), not to the posting screen's one of the same number:
    // the list's names, its expense-code filter, the order's classification and the
    // viewer's read it.
    void classificacaoPeloCatalogoDeCompras()
    {
        // Two chains are laid under the same code 9595. The purchasing table leads to centre,
        // spending and group 9595, named "COMPRAS"; the posting table leads to 9596, named
        // "LANCAMENTO". A read through the wrong table therefore shows the wrong names instead of
        // passing by chance. The upserts allow the statement to run again over rows that exist.
        rodar(u"INSERT INTO adm_estatistica (CCSP, NOME_CCSP, TPD) VALUES (9595, 'ESTATISTICA COMPRAS', 9595) "
              "ON DUPLICATE KEY UPDATE NOME_CCSP = VALUES(NOME_CCSP), TPD = VALUES(TPD);"
              "INSERT INTO finztr_despesa_despcod (TPD, NOME_DESPCOD, CCC, CGD, GRD, SIT_REG) VALUES "
              "(9595, 'DESPESA DE COMPRAS', 9595, 9595, 9595, 'E') ON DUPLICATE KEY UPDATE "
              "NOME_DESPCOD = VALUES(NOME_DESPCOD), CCC = 9595, CGD = 9595, GRD = 9595;"
              "INSERT INTO adm_estatistica_despesa_despcod (TPD, NOME_DESPCOD, cGD, CCC, GRD) VALUES "
              "(9595, 'DESPESA DO LANCAMENTO', 9596, 9596, 9596) ON DUPLICATE KEY UPDATE "
              "NOME_DESPCOD = VALUES(NOME_DESPCOD), cGD = 9596, CCC = 9596, GRD = 9596;"
              "INSERT INTO adm_estatistica_centrocusto (CCC, CENTRO_CUSTO) VALUES (9595, 'CENTRO COMPRAS'), "
              "(9596, 'CENTRO LANCAMENTO') ON DUPLICATE KEY UPDATE CENTRO_CUSTO = VALUES(CENTRO_CUSTO);"
              "INSERT INTO finztr_despesa_gasto (cGD, NOME_GASTO) VALUES (9595, 'GASTO COMPRAS'), "
              "(9596, 'GASTO LANCAMENTO') ON DUPLICATE KEY UPDATE NOME_GASTO = VALUES(NOME_GASTO);"
              "INSERT INTO finztr_despesa_grd (GRD, GRUPO_DESPESA) VALUES (9595, 'GRUPO COMPRAS'), "
              "(9596, 'GRUPO LANCAMENTO') ON DUPLICATE KEY UPDATE GRUPO_DESPESA = VALUES(GRUPO_DESPESA);"
              "UPDATE FIN_OCF SET CCSP = 9595, OPFI = 9595 WHERE NR_OCF = 9001;"
              "UPDATE compra_pcfor SET TE = 9595 WHERE NR_PCFOR = 501"_s);
        // Takes the codes off the order and the supplier order again, whatever check ends the
        // test, so they do not carry into other tests. The catalogue rows stay; the upsert above
        // sets them anew on the next run.
        auto limpar = qScopeGuard([] {
            rodar(u"UPDATE FIN_OCF SET CCSP = NULL, OPFI = NULL WHERE NR_OCF = 9001;"
                  "UPDATE compra_pcfor SET TE = NULL WHERE NR_PCFOR = 501"_s);
        });
        abrirLista();
        // Columns 13 to 15 of the list are cost centre, spending and expense type, counting the
        // item column as 0.
        QCOMPARE(t->GRIDDADOS->textosLinha(1).mid(13, 3),
                 (QStringList{u"CENTRO COMPRAS"_s, u"GASTO COMPRAS"_s, u"DESPESA DE COMPRAS"_s}));
        teste::escolher(t->CMBNOME_DESPCOD, u"DESPESA DE COMPRAS"_s);
        // Choosing the name writes its code beside the list, and the search narrows by that code.
        // The order must survive its own expense type: a filter comparing with the posting table's
        // chain would list nothing.
        QCOMPARE(t->LBLTPD->text(), u"9595"_s);
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QCOMPARE((QStringList{t->LBLNOME_DESPCOD->text(), t->LBLCENTRO_CUSTO->text(), t->LBLNOME_GASTO->text(),
                              t->LBLGRUPO_DESPESA->text()}),
                 (QStringList{u"DESPESA DE COMPRAS"_s, u"CENTRO COMPRAS"_s, u"GASTO COMPRAS"_s, u"GRUPO COMPRAS"_s}));
        // Each code stands beside its name: the statistics on their tab, the operation
        // beside the payment, the stock type on the supplier-order tab.
        const std::pair<const char *, QWidget *> codigos[] = {
            {"LBLcCSP", t->TABESTATISTICA}, {"LBLTPD", t->TABESTATISTICA}, {"LBLCCC", t->TABESTATISTICA},
            {"LBLcGD", t->TABESTATISTICA},  {"LBLGRD", t->TABESTATISTICA}, {"LBLOPFI", t->TABOCF},
            {"LBLTE", t->TABPCFOR}};
        // The table pairs each code label with the tab it must stand on. The name is passed as the
        // failure text, since inside a loop the line number alone would not say which label
        // failed.
        for (const auto &[nome, aba] : codigos) {
            auto *codigo = t->findChild<QLabel *>(QString::fromLatin1(nome));
            QVERIFY2(codigo && aba->isAncestorOf(codigo), nome);
            // isHidden is asked instead of isVisible because most of these labels stand on tabs
            // that are not in front. isVisible would be false for them even though they were never
            // hidden.
            QVERIFY2(!codigo->isHidden(), nome);
            QCOMPARE(codigo->text(), u"9595"_s);
        }
        t->TABFIN->setCurrentWidget(t->TABESTATISTICA);
        teste::retratar(*t, u"ocf_estatistica"_s);
        // Back at the start the codes are emptied with the filters' codes.
        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        for (const auto &[nome, aba] : codigos)
            QCOMPARE(t->findChild<QLabel *>(QString::fromLatin1(nome))->text(), QString());
        // The approval screen is closed before the viewer is tried, and the pointer emptied so
        // that cleanup does not close it a second time.
        t->close();
        t = nullptr;
        auto *v = new FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC(sessao_);
        v->setAttribute(Qt::WA_DeleteOnClose);
        v->iniciar();
        v->show();
        // The option decides how the typed text is read, as a number or as the order's text, so it
        // is chosen before typing. Enter in the box runs the viewer's search.
        teste::escolher(v->CMBOPCAO, u"NR OCF"_s);
        QTest::keyClicks(v->TXTNUMERO, u"9001"_s);
        QTest::keyClick(v->TXTNUMERO, Qt::Key_Return);
        QCOMPARE((QStringList{v->LBLTIPODEDESPESA->text(), v->LBLCENTROCUSTO->text(), v->LBLGASTO->text(),
                              v->LBLGRUPODESPESA->text()}),
                 (QStringList{u"DESPESA DE COMPRAS"_s, u"CENTRO COMPRAS"_s, u"GASTO COMPRAS"_s, u"GRUPO COMPRAS"_s}));
        v->close();
    }

    // The amount and the supplier-order boxes narrow the list by what is typed; an
    // amount that is none is told, and a supplier-order number no supplier order
    // can have, or text pasted in that is no number, lists nothing rather than
    // every order.
    void filtroDeValorEPcfor_data()
    {
        // Each row names the box by its object name, the text put in, the rows expected after the
        // search and the messages joined into one text. An empty message means that nothing may be
        // told.
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<int>("linhas");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("1.234,56") << "TXTVALOR" << "1.234,56" << 1 << "";
        QTest::newRow("9,99") << "TXTVALOR" << "9,99" << 0 << "NÃO FOI ENCONTRADO NENHUM ARQUIVO";
        // The text has no digits, so it is refused as an amount. The expected row count is 1 and
        // not 0: after the refusal the list still shows the order it held before the search.
        QTest::newRow("abc") << "TXTVALOR" << ",," << 1 << "VALOR INVÁLIDO ,POR FAVOR VERIFIQUE O VALOR DIGITADO";
        // A third decimal is a number no order holds: it lists nothing, and is no
        // invalid value; a third decimal of zero is the cent value itself.
        QTest::newRow("third decimal") << "TXTVALOR" << "1.234,561" << 0 << "NÃO FOI ENCONTRADO NENHUM ARQUIVO";
        QTest::newRow("third decimal zero") << "TXTVALOR" << "1.234,560" << 1 << "";
        // Supplier order 501 is the one tied to order 9001, so it keeps the row. 502 is a
        // well-formed number that leads to no listed order, which must come out as an empty list
        // with its message.
        QTest::newRow("pcfor linked") << "TXTNR_PCFOR" << "501" << 1 << "";
        QTest::newRow("pcfor not linked") << "TXTNR_PCFOR" << "502" << 0 << "NÃO FOI ENCONTRADO NENHUM ARQUIVO";
        // 9999999999 lies above 4294967295, the largest 32-bit number, so it can match no code. It
        // must still count as a filter; dropping it would list the orders as if the box were
        // empty.
        QTest::newRow("pcfor past a code") << "TXTNR_PCFOR" << "9999999999" << 0 << "NÃO FOI ENCONTRADO NENHUM ARQUIVO";
        // "50l" ends in a letter, not in a one. Reading just its leading digits would search for
        // 50, and ignoring it would list the order, so the row count of 0 is what tells the
        // outcomes apart.
        QTest::newRow("pcfor pasted text") << "TXTNR_PCFOR" << "50l" << 0 << "NÃO FOI ENCONTRADO NENHUM ARQUIVO";
    }
    void filtroDeValorEPcfor()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, valor);
        abrirLista();
        // Emptied after the list has loaded, so the comparison at the end sees the messages of the
        // search alone.
        servicos().mensagens.limpar();
        // The text is set directly rather than typed. No key events pass through the box, which is
        // how text the keyboard would not let in, such as "50l", can reach the search.
        t->findChild<QLineEdit *>(caixa)->setText(valor);
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        QTEST(t->GRIDDADOS->linhasDados(), "linhas");
        QTEST(servicos().mensagens.textos().join(u'\n'), "mensagem");
    }

    // The party filter (a head office opens the branch picker, which changes nothing
    // here) and the order number, which takes digits up to a 32-bit number and is
    // checked for the step when the box is left: an order not found is told and
    // narrows nothing.
    void filtroDeParteENumero_data()
    {
        // A row uses either the supplier or the typed number, and the other stays empty and is
        // skipped. "numero" is what the box must hold after the keys are filtered, and "ordens"
        // the numbers listed in their order.
        QTest::addColumn<QString>("fornecedor");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("porTexto");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QStringList>("ordens");
        QTest::addColumn<QString>("mensagem");
        const QString naoAchada = u"ORDEM DE CONSERTO NÃO LOCALIZADA"_s;
        QTest::newRow("fornecedor") << "FORNECEDOR ALFA" << "" << false << "" << QStringList{u"9001"_s} << "";
        QTest::newRow("reparadora") << "REPARADORA BETA" << "" << false << "" << QStringList{}
                                    << "NÃO FOI ENCONTRADO NENHUM ARQUIVO";
        QTest::newRow("numero") << "" << "9001" << false << "9001" << QStringList{u"9001"_s} << "";
        // Traced: the letters "a" and "x" are dropped, leaving 9001 followed by a run of nines.
        // The box takes digits up to 900199999; one more nine would give 9001999999, above
        // 2147483647, so the rest is refused. No such order exists, and since an order not found
        // narrows nothing, 9001 stays listed.
        QTest::newRow("letras e numero grande") << "" << "9a0x0199999999999" << false << "900199999"
                                                << QStringList{u"9001"_s} << naoAchada;
        QTest::newRow("texto") << "" << "OCF-A" << true << "OCF-A" << QStringList{u"9001"_s} << "";
        // In text mode letters and the dash are taken while the dot and the comma are dropped, so
        // "OCF-.A,Z" arrives as "OCF-AZ". That text matches no order, which gives the message and
        // leaves the list unnarrowed.
        QTest::newRow("texto com virgula e ponto") << "" << "OCF-.A,Z" << true << "OCF-AZ" << QStringList{u"9001"_s}
                                                   << naoAchada;
    }
    void filtroDeParteENumero()
    {
        QFETCH(QString, fornecedor);
        QFETCH(QString, digitado);
        QFETCH(bool, porTexto);
        abrirLista();
        servicos().mensagens.limpar();
        // The kind must be chosen before anything is typed, because choosing it empties the number
        // box.
        if (porTexto)
            t->OPTOCF->click();
        if (!fornecedor.isEmpty()) {
            teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, fornecedor);
            QCOMPARE(t->PAINEL->LBLRAZAOSOCIAL->text(), fornecedor);
        }
        if (!digitado.isEmpty()) {
            QTest::keyClicks(t->TXTOCF, digitado);
            QTEST(t->TXTOCF->text(), "numero");
            // Moving the focus away is what makes the screen look the number up. The box's text is
            // compared before that, so the check covers the key filter and not a later change by
            // the lookup.
            t->TXTVALOR->setFocus();
        }
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        QStringList listadas;
        for (int l = 1; l < t->GRIDDADOS->linhas(); ++l)
            listadas << t->GRIDDADOS->texto(l, 1);
        QTEST(listadas, "ordens");
        QTEST(servicos().mensagens.textos().join(u'\n'), "mensagem");
    }

    // Back at the list after the start view, the order number the box still shows
    // narrows the next search, as it did before.
    void numeroDaCaixaAposVoltarALista()
    {
        // The box and the member LBLNR_OCF hold the number separately: the first is what the user
        // sees, the second what the lookup found. The test takes the screen back to the start and
        // into the list again and checks that the shown number still takes part in the search.
        abrirLista();
        QTest::keyClicks(t->TXTOCF, u"9001"_s);
        t->TXTVALOR->setFocus();
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        QCOMPARE(t->LBLNR_OCF, u"9001"_s);
        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        teste::escolher(t->CMBSEL, u"LIBERAR OCF - FINANCEIRO"_s);
        QCOMPARE(t->TXTOCF->text(), u"9001"_s);
        // Every kind of order, so that only the number can narrow.
        QTest::mouseClick(t->LBLMTIPO_OCF, Qt::LeftButton);
        // The type's caption empties the type's code. Without that the preset type alone would
        // reduce the list to 9001 and the test would pass even if the number were ignored.
        QCOMPARE(t->LBLIDtOCF, QString());
        servicos().mensagens.limpar();
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        QStringList listadas;
        for (int l = 1; l < t->GRIDDADOS->linhas(); ++l)
            listadas << t->GRIDDADOS->texto(l, 1);
        QCOMPARE(listadas, QStringList{u"9001"_s});
        QCOMPARE(servicos().mensagens.textos(), QStringList());
    }

    // The number box emptied by hand takes its order with it: the next search
    // lists every order again, not only the one no longer shown.
    void caixaDeNumeroEsvaziadaNaoFiltra()
    {
        // The type is given up first so that the unfiltered list is longer than one row; with the
        // preset type, the filtered and the unfiltered list would both be the single order 9001.
        abrirLista();
        QTest::mouseClick(t->LBLMTIPO_OCF, Qt::LeftButton);
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        // The count for comparison is read from the screen rather than written as a number, so
        // adding an order to the stored data does not break the test. It has to exceed 1 for the
        // narrowing to be seen.
        const int todas = t->GRIDDADOS->linhasDados();
        QVERIFY(todas > 1);
        QTest::keyClicks(t->TXTOCF, u"9001"_s);
        t->TXTVALOR->setFocus();
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        t->TXTOCF->setFocus();
        t->TXTOCF->selectAll();
        QTest::keyClick(t->TXTOCF, Qt::Key_Backspace);
        QCOMPARE(t->TXTOCF->text(), QString());
        // Two passes over the same search. The first leaves the number box after emptying it,
        // which runs the lookup; the second searches again without that step. The order must stay
        // forgotten in both, and an empty box must not count as an order that was not found.
        for (bool saiDaCaixa : {true, false}) {
            if (saiDaCaixa)
                t->TXTVALOR->setFocus();
            servicos().mensagens.limpar();
            QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
            QCOMPARE(t->LBLNR_OCF, QString());
            QCOMPARE(t->GRIDDADOS->linhasDados(), todas);
            QCOMPARE(servicos().mensagens.textos(), QStringList());
        }
    }

    // An action chosen again in the list refills the statistics lists empty: the
    // codes of the earlier choices go with them and narrow the new list no more.
    void listasRefeitasNaoFiltramPeloCodigoAnterior()
    {
        // The rows carry code 9597, which no stored order uses, so choosing any of these names
        // empties the list. That makes a code that outlives its choice easy to see: the list would
        // stay empty where one order is expected.
        rodar(u"INSERT INTO finztr_despesa_despcod (TPD, NOME_DESPCOD, CCC, CGD, GRD, SIT_REG) VALUES "
              "(9597, 'DESPESA SEM ORDEM', 9597, 9597, 9597, 'E') ON DUPLICATE KEY UPDATE "
              "NOME_DESPCOD = VALUES(NOME_DESPCOD), SIT_REG = 'E';"
              "INSERT INTO adm_estatistica_centrocusto (CCC, CENTRO_CUSTO) VALUES (9597, 'CENTRO SEM ORDEM') "
              "ON DUPLICATE KEY UPDATE CENTRO_CUSTO = VALUES(CENTRO_CUSTO);"
              "INSERT INTO finztr_despesa_gasto (cGD, NOME_GASTO) VALUES (9597, 'GASTO SEM ORDEM') "
              "ON DUPLICATE KEY UPDATE NOME_GASTO = VALUES(NOME_GASTO)"_s);
        // These entries would go on appearing in the lists of other tests, so they are deleted by
        // their code when the test ends, passed or not.
        auto limpar = qScopeGuard([] {
            rodar(u"DELETE FROM finztr_despesa_despcod WHERE TPD = 9597;"
                  "DELETE FROM adm_estatistica_centrocusto WHERE CCC = 9597;"
                  "DELETE FROM finztr_despesa_gasto WHERE cGD = 9597"_s);
        });
        abrirLista();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        // Each list stands with an item of its own that leads to no order, so that the three
        // filters are tried one after another on the same screen.
        const std::pair<QComboBox *, QString> escolhas[] = {{t->CMBNOME_DESPCOD, u"DESPESA SEM ORDEM"_s},
                                                            {t->CMBCENTRO_CUSTO, u"CENTRO SEM ORDEM"_s},
                                                            {t->CMBNOME_GASTO, u"GASTO SEM ORDEM"_s}};
        // Each pass goes from one row to none and back to one. Choosing the action again must
        // refill the list with nothing chosen and load without the earlier code. A code kept from
        // one pass would also spoil the next, since the filters work together.
        for (const auto &[lista, nome] : escolhas) {
            teste::escolher(lista, nome);
            servicos().mensagens.limpar();
            QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
            QCOMPARE(servicos().mensagens.textos(), QStringList{u"NÃO FOI ENCONTRADO NENHUM ARQUIVO"_s});
            servicos().mensagens.limpar();
            teste::escolher(t->CMBSEL, u"LIBERAR OCF - FINANCEIRO"_s);
            QCOMPARE(lista->currentText(), QString());
            QCOMPARE(servicos().mensagens.textos(), QStringList());
            QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        }
        QCOMPARE((QStringList{t->LBLTPD->text(), t->LBLCCC->text(), t->LBLcGD->text()}),
                 (QStringList{QString(), QString(), QString()}));
    }

    // A list item renamed by another workstation after the list was filled reads
    // back as code 0: the search still narrows by it, to nothing, and never lists
    // every order under the item shown as chosen.
    void itemRenomeadoDepoisDaListaNaoAlarga_data()
    {
        // "lista" is the object name of the list on the screen. "tabela" and "coluna" say where
        // the item's name is stored, and "item" is both the text to choose and the name to be
        // changed in that column.
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("item");
        QTest::newRow("tipo de OCF") << "CMBTIPO_OCF" << "FIN_OCF_IDTIPO" << "TIPO_OCF" << "1-COMPRA";
        QTest::newRow("empresa") << "CMBEMPRESA" << "SIS_RS_EMPRESA" << "FANTASIA" << "EMPRESA 9598";
        QTest::newRow("centro de custo") << "CMBCENTRO_CUSTO" << "adm_estatistica_centrocusto" << "CENTRO_CUSTO"
                                         << "CENTRO 9598";
        QTest::newRow("gasto") << "CMBNOME_GASTO" << "finztr_despesa_gasto" << "NOME_GASTO" << "GASTO 9598";
        QTest::newRow("tipo de despesa") << "CMBNOME_DESPCOD" << "finztr_despesa_despcod" << "NOME_DESPCOD"
                                         << "DESPESA 9598";
    }
    void itemRenomeadoDepoisDaListaNaoAlarga()
    {
        QFETCH(QString, lista);
        QFETCH(QString, tabela);
        QFETCH(QString, coluna);
        QFETCH(QString, item);
        // Adds an entry under 9598 for the four lists other than the order type, whose item
        // "1-COMPRA" is there already. All four are written for each row, whichever list that row
        // is about, which keeps the setup and the cleanup the same.
        rodar(u"INSERT INTO SIS_RS_EMPRESA (CRS, FANTASIA, SIT_REG) VALUES (9598, 'EMPRESA 9598', 'E') "
              "ON DUPLICATE KEY UPDATE FANTASIA = VALUES(FANTASIA), SIT_REG = 'E';"
              "INSERT INTO finztr_despesa_despcod (TPD, NOME_DESPCOD, CCC, CGD, GRD, SIT_REG) VALUES "
              "(9598, 'DESPESA 9598', 9598, 9598, 9598, 'E') ON DUPLICATE KEY UPDATE "
              "NOME_DESPCOD = VALUES(NOME_DESPCOD), SIT_REG = 'E';"
              "INSERT INTO adm_estatistica_centrocusto (CCC, CENTRO_CUSTO) VALUES (9598, 'CENTRO 9598') "
              "ON DUPLICATE KEY UPDATE CENTRO_CUSTO = VALUES(CENTRO_CUSTO);"
              "INSERT INTO finztr_despesa_gasto (cGD, NOME_GASTO) VALUES (9598, 'GASTO 9598') "
              "ON DUPLICATE KEY UPDATE NOME_GASTO = VALUES(NOME_GASTO)"_s);
        const QString renomeado = item + u" RENOMEADO"_s;
        // The name is put back first and the rows of code 9598 are deleted after. For the order
        // type the renaming back is the part that counts, as its row is not deleted here and other
        // tests need "1-COMPRA". The guard uses the local texts by reference; it is declared after
        // them, so it runs while they still exist.
        auto limpar = qScopeGuard([&] {
            rodar(u"UPDATE "_s + tabela + u" SET "_s + coluna + u" = '"_s + item + u"' WHERE "_s + coluna + u" = '"_s
                  + renomeado + u"';"_s
                  + u"DELETE FROM SIS_RS_EMPRESA WHERE CRS = 9598;"
                    "DELETE FROM finztr_despesa_despcod WHERE TPD = 9598;"
                    "DELETE FROM adm_estatistica_centrocusto WHERE CCC = 9598;"
                    "DELETE FROM finztr_despesa_gasto WHERE cGD = 9598"_s);
        });
        abrirLista();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        auto *c = t->findChild<QComboBox *>(lista);
        QVERIFY(c);
        // The item must be in the list before the rename. Otherwise the choice further down would
        // have nothing to choose and the test would say nothing about renamed items.
        QVERIFY(c->findText(item) >= 0);
        // Done after the list was filled, which is the whole point: the screen keeps the old name
        // while the table holds the new one, so looking the chosen name up finds no code.
        rodar(u"UPDATE "_s + tabela + u" SET "_s + coluna + u" = '"_s + renomeado + u"' WHERE "_s + coluna + u" = '"_s
              + item + u"'"_s);
        teste::escolher(c, item);
        servicos().mensagens.limpar();
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"NÃO FOI ENCONTRADO NENHUM ARQUIVO"_s});
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
    }

    // Without the purchase type in the type table the list comes back with no type
    // chosen, and the type of the order shown before narrows it no more.
    void semTipoCompraNaVoltaALista()
    {
        // Deleted before the screen opens, so both loads of the list run without the type they
        // normally preset. The guard puts the same row back, since the tests that follow count on
        // it.
        rodar(u"DELETE FROM FIN_OCF_IDTIPO WHERE IDtOCF = 1"_s);
        auto repor = qScopeGuard(
            [] { rodar(u"INSERT INTO FIN_OCF_IDTIPO (IDtOCF, TIPO_OCF, SIT_REG) VALUES (1, '1-COMPRA', 'E')"_s); });
        // The repair order is opened on purpose: it leaves type code 2 behind. If going back to
        // the list kept that code, only repairs would be listed and 9001 would be absent from the
        // check at the end.
        abrirOrdem(u"9002"_s);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QCOMPARE(t->LBLIDtOCF, u"2"_s);
        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        servicos().mensagens.limpar();
        teste::escolher(t->CMBSEL, u"LIBERAR OCF - FINANCEIRO"_s);
        QCOMPARE(t->LBLPROCESSO, u"LIBERAR"_s);
        QCOMPARE(t->CMBTIPO_OCF->currentText(), QString());
        QCOMPARE(t->LBLIDtOCF, QString());
        QStringList listadas;
        for (int l = 1; l < t->GRIDDADOS->linhas(); ++l)
            listadas << t->GRIDDADOS->texto(l, 1);
        // Both numbers are looked for by name instead of comparing the whole list, so further
        // stored orders do not matter. The listed numbers are given as the failure text.
        QVERIFY2(listadas.contains(u"9001"_s) && listadas.contains(u"9002"_s), qPrintable(listadas.join(u' ')));
        QCOMPARE(servicos().mensagens.textos(), QStringList());
    }

    // Back at the list, the party choice is offered again: a supplier chosen before
    // leaves neither its frame nor its empty name in place of the lists.
    void parteDeNovoAposVoltarALista()
    {
        // Choosing a supplier swaps two frames of the party panel: FRARAZAO with the lists goes
        // away and FRAMOSTRARRS with the chosen name takes its place. Returning to the list has to
        // undo the swap and fill the supplier list again. isHidden is used because the panel's tab
        // need not be in front.
        abrirLista();
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"FORNECEDOR ALFA"_s);
        QVERIFY(t->PAINEL->FRARAZAO->isHidden());
        QVERIFY(!t->PAINEL->FRAMOSTRARRS->isHidden());
        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        teste::escolher(t->CMBSEL, u"LIBERAR OCF - FINANCEIRO"_s);
        QVERIFY(!t->PAINEL->FRARAZAO->isHidden());
        QVERIFY(t->PAINEL->FRAMOSTRARRS->isHidden());
        QCOMPARE(t->PAINEL->CMBTIPORAZAO->currentText(), u"FORNECEDOR"_s);
        QVERIFY(t->PAINEL->CMBRAZAOSOCIAL->count() > 0);
    }

    // The date block as the list mode opens it and as each kind and caption leaves it:
    // the kind's box alone, emptied and focused; typed letters never enter.
    void blocoDeDatasPorTipo()
    {
        abrirLista();
        // The focus checks below ask the application which widget has the focus, and it has one
        // only while a window is active. Without waiting here they would depend on how quickly the
        // window comes up.
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t));
        // The date boxes stand on the search tab. While another tab is in front isVisible would be
        // false for them in any case, and the checks could not tell a hidden box from a covered
        // one.
        t->TABGERAL->setCurrentWidget(t->TABPESQUISA);
        QCOMPARE(t->CMBFILTRO->count(), 1);
        QCOMPARE(t->CMBFILTRO->currentText(), u"Data Emissão"_s);
        QCOMPARE(t->CMBDATA->currentText(), QString());
        QStringList tipos;
        for (int i = 0; i < t->CMBDATA->count(); ++i)
            tipos << t->CMBDATA->itemText(i);
        QCOMPARE(tipos, (QStringList{u"ANO"_s, u"DIA/MES/ANO"_s, u"DIA/MES"_s, u"DIA/ANO"_s, u"MES/ANO"_s,
                                     u"PERIODO"_s}));
        // The single box, the two period boxes and their captions are kept in one list, because
        // the block as a whole must be hidden both before a kind is chosen and after it is given
        // up.
        const QList<QWidget *> caixas{t->MSKDATA, t->LBLMDATA, t->MSKDATAINICIO, t->LBLINICIO, t->MSKDATAFIM,
                                      t->LBLFIM};
        for (QWidget *w : caixas)
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));

        teste::escolher(t->CMBDATA, u"ANO"_s);
        QVERIFY(t->MSKDATA->isVisible() && t->LBLMDATA->isVisible());
        QVERIFY(t->LBLMDATA->text().contains(u">ANO<"_s));
        QCOMPARE(t->MSKDATA->texto(), u"____"_s);
        QCOMPARE(QApplication::focusWidget(), t->MSKDATA);
        // The box takes the digits and passes over the letter, the comma and the dot: "2a0,2.4"
        // leaves 2, 0, 2 and 4, which fill the four places of the year. Unfilled places read as
        // underscores.
        QTest::keyClicks(t->MSKDATA, u"2a0,2.4"_s);
        QCOMPARE(t->MSKDATA->texto(), u"2024"_s);

        teste::escolher(t->CMBDATA, u"PERIODO"_s);
        QVERIFY(!t->MSKDATA->isVisible() && !t->LBLMDATA->isVisible());
        // The casts give the list one common type; the boxes and the captions are of different
        // classes, and a braced list in a loop needs a single one.
        for (QWidget *w : {static_cast<QWidget *>(t->MSKDATAINICIO), static_cast<QWidget *>(t->MSKDATAFIM),
                           static_cast<QWidget *>(t->LBLINICIO), static_cast<QWidget *>(t->LBLFIM)})
            QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
        QCOMPARE(t->MSKDATAINICIO->texto(), u"__/__/____"_s);
        QCOMPARE(t->MSKDATAFIM->texto(), u"__/__/____"_s);
        QCOMPARE(QApplication::focusWidget(), t->MSKDATAINICIO);
        QTest::keyClicks(t->MSKDATAINICIO, u"ab"_s);
        QCOMPARE(t->MSKDATAINICIO->texto(), u"__/__/____"_s);

        teste::escolher(t->CMBDATA, u"MES/ANO"_s);
        QVERIFY(!t->MSKDATAINICIO->isVisible() && !t->MSKDATAFIM->isVisible());
        QVERIFY(t->LBLMDATA->text().contains(u">MES/ANO<"_s));
        QCOMPARE(t->MSKDATA->texto(), u"__/____"_s);
        QCOMPARE(QApplication::focusWidget(), t->MSKDATA);
        // Six digits fill the mask and the slash is supplied by it, so tests type dates without
        // separators: 052024 reads back as 05/2024.
        QTest::keyClicks(t->MSKDATA, u"052024"_s);
        QCOMPARE(t->MSKDATA->texto(), u"05/2024"_s);
        // Its caption empties the value, not the kind.
        t->BTPESQUISAR->hide();
        // The captions are links, so the test sends the signal a click on the link would send. The
        // search button was hidden just before to prove that the caption brings it back.
        Q_EMIT t->LBLMDATA->linkActivated(u"#"_s);
        QCOMPARE(t->MSKDATA->texto(), u"__/____"_s);
        QCOMPARE(t->CMBDATA->currentText(), u"MES/ANO"_s);
        QVERIFY(t->BTPESQUISAR->isVisible());
        // The kind list takes no typing.
        t->CMBDATA->setFocus();
        // On a closed list a typed letter normally jumps to the entry that starts with it, which
        // here would be "PERIODO". The kind must stay as it was, since a change would swap the
        // boxes under the user's hands.
        QTest::keyClicks(t->CMBDATA, u"P"_s);
        QCOMPARE(t->CMBDATA->currentText(), u"MES/ANO"_s);
        // "Opcoes de Filtro " gives the kind up and hides every box.
        t->BTPESQUISAR->hide();
        Q_EMIT t->LBLMSEL->linkActivated(u"#"_s);
        // Only the choice is given up. The six kinds stay in the list, so the user can choose
        // again without reloading the screen.
        QCOMPARE(t->CMBDATA->currentText(), QString());
        QCOMPARE(t->CMBDATA->count(), 6);
        for (QWidget *w : caixas)
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        QVERIFY(t->BTPESQUISAR->isVisible());
        QCOMPARE(servicos().mensagens.textos(), QStringList());
    }

    // A date kind with its box left incomplete is refused before the search.
    void filtroDeDataIncompleto()
    {
        abrirLista();
        // The kind is chosen and its box left empty, the least complete state the user can reach.
        teste::escolher(t->CMBDATA, u"MES/ANO"_s);
        servicos().mensagens.limpar();
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"FAVOR INFORMAR A DATA E O ANO A SER PESQUISADO"_s});
        // Still one row: the refusal comes before the list is loaded, so the order listed earlier
        // is untouched. Without this check a search that ran with a half date and happened to find
        // the order would go unseen.
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        // With a complete month the same search does run. Order 9001 was issued on 05/03/2024, so
        // February lists nothing and gives the message of an empty result rather than that of a
        // refused date.
        t->MSKDATA->setText(u"02/2024"_s);
        servicos().mensagens.limpar();
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"NÃO FOI ENCONTRADO NENHUM ARQUIVO"_s});
    }

    // The date filter worked as a user does: a kind, what is typed, and a box left
    // or the search pressed; the messages told, the box's text after, and whether
    // the list was loaded again.
    void filtroDeDataPassoAPasso_data()
    {
        // "caixa" is typed into the single box, "inicio" and "fim" into the two period boxes, and
        // an empty text means nothing is typed. "acao" says how the step ends: by leaving a box,
        // by searching, or by the caption followed by the search. "depois" is the text left in the
        // start box for a period, otherwise in the single box.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<QString>("depois");
        const QStringList nenhum{u"NÃO FOI ENCONTRADO NENHUM ARQUIVO"_s};
        // February has no day 31, so leaving the box tells two messages and empties it. The row
        // with a single digit typed is told as well, yet keeps its text "1_/__/____".
        QTest::newRow("inicio impossivel ao sair") << u"PERIODO"_s << QString() << u"31022024"_s << QString()
                                                   << u"sair inicio"_s
                                                   << QStringList{u"O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA"_s,
                                                                  u"POR FAVOR INFORME A DATA CORRETA"_s}
                                                   << u"__/__/____"_s;
        // Day and month without a year are complete for this kind, so leaving the box says nothing
        // and keeps 15/03.
        QTest::newRow("dia/mes ao sair") << u"DIA/MES"_s << u"1503"_s << QString() << QString() << u"sair caixa"_s
                                         << QStringList{} << u"15/03"_s;
        QTest::newRow("dia/mes/ano parcial ao sair") << u"DIA/MES/ANO"_s << u"1"_s << QString() << QString()
                                                     << u"sair caixa"_s << QStringList{u"O DIA INFORMADO NÃO E VALIDO "_s,
                                                                  u"POR FAVOR INFORME A DATA CORRETA"_s}
                                                     << u"1_/__/____"_s;
        QTest::newRow("dia/mes/ano vazio") << u"DIA/MES/ANO"_s << QString() << QString() << QString()
                                           << u"pesquisar"_s
                                           << QStringList{u"FAVOR INFORMAR A DATA A SER PESQUISADO"_s}
                                           << u"__/__/____"_s;
        QTest::newRow("dia/ano vazio") << u"DIA/ANO"_s << QString() << QString() << QString() << u"pesquisar"_s
                                       << QStringList{u"O DIA INFORMADO NÃO E VALIDO "_s} << u"__/____"_s;
        // The start, 10/05/2024, lies after the end, 01/05/2024. Each date is valid by itself, so
        // this is caught only when the two are compared at the search, and the boxes keep their
        // text for correction.
        QTest::newRow("periodo invertido") << u"PERIODO"_s << QString() << u"10052024"_s << u"01052024"_s
                                           << u"pesquisar"_s
                                           << QStringList{u"O DIA INFORMADO NÃO E VALIDO,O DIA FINAL E MENOR QUE O "
                                                          "INICIAL "_s}
                                           << u"10/05/2024"_s;
        QTest::newRow("periodo de maio") << u"PERIODO"_s << QString() << u"01052024"_s << u"10052024"_s
                                         << u"pesquisar"_s << nenhum << u"01/05/2024"_s;
        // The period runs from 20/12/2023 to 05/01/2024. Its end has the smaller day and the
        // smaller month, so the row fails if the two are compared by anything less than the full
        // date. It is accepted and merely finds no order.
        QTest::newRow("periodo na virada") << u"PERIODO"_s << QString() << u"20122023"_s << u"05012024"_s
                                           << u"pesquisar"_s << nenhum << u"20/12/2023"_s;
        // The one row whose date finds something: order 9001 was issued on 05/03/2024, inside this
        // month, so no message is expected.
        QTest::newRow("mes/ano de marco") << u"MES/ANO"_s << u"032024"_s << QString() << QString() << u"pesquisar"_s
                                          << QStringList{} << u"03/2024"_s;
        // The caption gives the kind up: the hidden box keeps its text, and the search has no date.
        QTest::newRow("legenda antes da pesquisa") << u"MES/ANO"_s << u"052024"_s << QString() << QString()
                                                   << u"legenda e pesquisar"_s << QStringList{} << u"05/2024"_s;
    }
    void filtroDeDataPassoAPasso()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, caixa);
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        QFETCH(QString, acao);
        abrirLista();
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t));
        t->TABGERAL->setCurrentWidget(t->TABPESQUISA);
        teste::escolher(t->CMBDATA, tipo);
        QVERIFY(t->BTPESQUISAR->isVisible());
        if (!caixa.isEmpty())
            QTest::keyClicks(t->MSKDATA, caixa);
        if (!inicio.isEmpty())
            QTest::keyClicks(t->MSKDATAINICIO, inicio);
        // Enter in the start box moves on to the end box, as a user would go, before the end is
        // typed. Rows without an end skip this and leave the focus in the start box, which the
        // rows about leaving it depend on.
        if (!fim.isEmpty()) {
            QTest::keyClick(t->MSKDATAINICIO, Qt::Key_Return);
            QTest::keyClicks(t->MSKDATAFIM, fim);
        }
        // The row count before the action, compared at the end for refused searches.
        const int antes = t->GRIDDADOS->linhasDados();
        servicos().mensagens.limpar();
        // Leaving is done by moving the focus to the amount box with the reason a Tab key would
        // give. The search button is not pressed here, so any message comes from the box's own
        // check.
        if (acao == u"sair inicio" || acao == u"sair caixa") {
            t->TXTVALOR->setFocus(Qt::TabFocusReason);
        } else {
            if (acao == u"legenda e pesquisar") {
                // Giving the kind up hides the box but does not clear it. The search afterwards
                // must go by the missing kind and not by the text 05/2024 still in the hidden box,
                // which would list nothing.
                Q_EMIT t->LBLMFILTRAR->linkActivated(u"#"_s);
                QCOMPARE(t->CMBDATA->currentText(), QString());
                QVERIFY(!t->MSKDATA->isVisible() && !t->LBLMDATA->isVisible());
                QVERIFY(t->BTPESQUISAR->isVisible());
            }
            QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        }
        QTEST(servicos().mensagens.textos(), "mensagens");
        QTEST(tipo == u"PERIODO" ? t->MSKDATAINICIO->texto() : t->MSKDATA->texto(), "depois");
        if (acao == u"legenda e pesquisar")
            QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        // Applies when the first message is something other than the one for an empty result, that
        // is, when the date was refused. The list must then hold as many rows as before, which
        // shows that the load did not run.
        if (acao == u"pesquisar" && !servicos().mensagens.textos().isEmpty()
            && servicos().mensagens.textos().constFirst() != u"NÃO FOI ENCONTRADO NENHUM ARQUIVO")
            QCOMPARE(t->GRIDDADOS->linhasDados(), antes);
    }

    // The payment filter as this list has it: a type's form, and its operations or
    // the one name it shows, with the codes the list narrows by.
    void cascataDoPagamento_data()
    {
        // "forma" and "fOPFI" are the form shown and its code. "operacoes" lists what the
        // operation list offers, "operacaoLivre" whether it can be used, and "OPFI" the code
        // narrowing by operation, where 0 stands for none.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("forma");
        QTest::addColumn<int>("fOPFI");
        QTest::addColumn<bool>("operacaoLivre");
        QTest::addColumn<QStringList>("operacoes");
        QTest::addColumn<int>("OPFI");
        // Here the operation list is open for choosing and its entry "CONVENIO" is a name the test
        // adds to the table of payment types. Until one is chosen the operation code is 0, so just
        // the form 30 narrows.
        QTest::newRow("3 parcelado: tipos de parcelamento") << "PARCELADO" << "PARCELADO" << 30 << true
                                                             << QStringList{u"CONVENIO"_s} << 0;
        // The form row stored for this type has code 41, yet the choice must give 4. The row would
        // fail if the form's code were taken from the form table. The next type is the opposite
        // case: its stored form 80 is the code expected.
        QTest::newRow("4: a forma 4, a operação só o nome") << "BOLETO TST" << "BOLETO TST" << 4 << false
                                                             << QStringList{u"BOLETO TST"_s} << 0;
        QTest::newRow("8: a operação só o nome") << "DEPOSITO TST" << "DEPOSITO TST" << 80 << false
                                                 << QStringList{u"DEPOSITO TST"_s} << 0;
        // The only row with an operation code. The list is disabled here too, but the single name
        // shown leads to operation 6, so the search narrows by it as well as by form 60.
        QTest::newRow("6 cheque: a operação do nome") << "CHEQUE" << "CHEQUE" << 60 << false
                                                      << QStringList{u"CHEQUE"_s} << 6;
    }
    void cascataDoPagamento()
    {
        // INSERT IGNORE leaves a row alone if its key exists already. The added types are seen in
        // this test only, because the guard below deletes them by their codes at the end.
        rodar(u"INSERT IGNORE INTO FINZTR_OPFI_TIPO (tOPFI, TIPO_OPFI, SELR, SELD, PGBol, OPSEL, SPS, SIT_REG) VALUES "
              "(4, 'BOLETO TST', 'N', 'S', 'N', 'SELD', 760, 'E'), (8, 'DEPOSITO TST', 'N', 'S', 'N', 'SELD', 760, 'E'),"
              "(12, 'CONVENIO', 'N', 'N', 'N', 'P_PA', 760, 'E');"
              "INSERT IGNORE INTO FINZTR_OPFI_FORMA (fOPFI, FORMA_OPFI, tOPFI, SIT_REG) VALUES "
              "(41, 'BOLETO TST', 4, 'E'), (80, 'DEPOSITO TST', 8, 'E')"_s);
        const auto limpar = qScopeGuard([] {
            rodar(u"DELETE FROM FINZTR_OPFI_TIPO WHERE tOPFI IN (4, 8, 12);"
                  "DELETE FROM FINZTR_OPFI_FORMA WHERE fOPFI IN (41, 80)"_s);
        });
        QFETCH(QString, tipo);
        abrirLista();
        teste::escolher(t->OPFI->CMBTIPO_OPFI, tipo);
        QTEST(t->OPFI->CMBFORMA_OPFI->currentText(), "forma");
        QVERIFY(!t->OPFI->CMBFORMA_OPFI->isEnabled());
        // The casts turn the codes into the int the column was declared with; QTEST needs both
        // sides to be of one type.
        QTEST(int(t->OPFI->escolha().fOPFI), "fOPFI");
        QStringList operacoes;
        for (int i = 0; i < t->OPFI->CMBOPFI->count(); ++i)
            operacoes << t->OPFI->CMBOPFI->itemText(i);
        QTEST(operacoes, "operacoes");
        QTEST(t->OPFI->CMBOPFI->isEnabled(), "operacaoLivre");
        QTEST(int(t->OPFI->escolha().OPFI), "OPFI");
    }

    // A term payment offers its forms, and the form list heads the tab order; the
    // focus stays on the type list.
    void formaDoPrazoPrimeiraNaTabulacao()
    {
        // The tab order is changed by choosing a type with forms to choose from, so the test first
        // reads the order as the screen opens, then after "A PRAZO", then after a type that must
        // not change it.
        abrirLista();
        t->TABGERAL->setCurrentWidget(t->TABPESQUISA);
        // Makes sure the form list is not first to begin with. If it were, the comparison after
        // the choice would hold without the screen having done anything.
        QVERIFY(teste::primeiroPeloTab(t) != t->OPFI->CMBFORMA_OPFI);
        teste::escolher(t->OPFI->CMBTIPO_OPFI, u"A PRAZO"_s);
        QVERIFY(t->OPFI->CMBFORMA_OPFI->isEnabled());
        QCOMPARE(teste::primeiroPeloTab(t), t->OPFI->CMBFORMA_OPFI);
        // Another type keeps the tab order as it stands.
        teste::escolher(t->OPFI->CMBTIPO_OPFI, u"CHEQUE"_s);
        QCOMPARE(teste::primeiroPeloTab(t), t->OPFI->CMBFORMA_OPFI);
    }

    // The search page's captions, lists and boxes as the user works them.
    void controlesDaPesquisa()
    {
        // Runs when the test ends, also after a failed check, so it reads t at that moment. The
        // screen must therefore still be open at the end of the function; nothing in this test
        // closes it.
        const auto retrato = qScopeGuard([this] { teste::retratar(*t, u"ocf_pesquisa"_s); });
        abrirLista();
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t));
        t->TABGERAL->setCurrentWidget(t->TABPESQUISA);
        // Finds a caption by its object name, as most captions are not reached through a member
        // here. A caption that is not there is recorded as a failure under its own name, which the
        // bare line number would not tell.
        auto legenda = [this](const char *nome) {
            QLabel *l = t->findChild<QLabel *>(QString::fromLatin1(nome));
            if (!l)
                QTest::qFail(nome, __FILE__, __LINE__);
            return l;
        };
        QCOMPARE(t->PAINEL->FRARAZAO->title(), u"Razão Social"_s);
        QCOMPARE(legenda("LBLTIPORS")->text(), u"TIPO RS :"_s);

        // "TIPO RS :" gives the chosen supplier up.
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, u"FORNECEDOR ALFA"_s);
        QVERIFY(t->PAINEL->FRAMOSTRARRS->isVisible());
        // The chosen supplier by its name alone.
        QCOMPARE(t->PAINEL->LBLRAZAOSOCIAL->text(), u"FORNECEDOR ALFA"_s);
        QVERIFY(t->PAINEL->LBLTIPORAZAO->isHidden());
        t->PAINEL->LBLRAZAOSOCIAL->clear();
        QTest::mouseClick(legenda("LBLTIPORS"), Qt::LeftButton);
        QVERIFY(!t->PAINEL->FRAMOSTRARRS->isVisible());
        QCOMPARE(t->PAINEL->CMBRAZAOSOCIAL->currentText(), QString());

        // These lists are chosen from, never typed into.
        for (QComboBox *c : {t->CMBNOME_GASTO, t->CMBNOME_DESPCOD, t->PAINEL->CMBTIPORAZAO}) {
            // The index is remembered and compared, not the text, so the check also covers a list
            // with nothing chosen. A list that took keys would jump to an entry beginning with the
            // typed letter and write its code, which the two comparisons after the loop look at.
            const int antes = c->currentIndex();
            QTest::keyClicks(c, u"AF"_s);
            QCOMPARE(c->currentIndex(), antes);
        }
        QCOMPARE(t->LBLcGD->text(), QString());
        QCOMPARE(t->LBLTPD->text(), QString());

        // The amount takes digits and one comma.
        QTest::keyClicks(t->TXTVALOR, u"12,3,4.5a"_s);
        // From "12,3,4.5a" the second comma, the dot and the letter are refused, and the digits
        // around them close up to 12,345.
        QCOMPARE(t->TXTVALOR->text(), u"12,345"_s);

        // "EMPRESA" empties the company.
        QCOMPARE(t->CMBEMPRESA->currentText(), u"TODAS"_s);
        QTest::mouseClick(legenda("LBLMRECEITA_EMPRESA"), Qt::LeftButton);
        QCOMPARE(t->CMBEMPRESA->currentText(), QString());

        // Each payment caption empties its level and those below it.
        teste::escolher(t->OPFI->CMBTIPO_OPFI, u"A PRAZO"_s);
        teste::escolher(t->OPFI->CMBFORMA_OPFI, u"30 DIAS"_s);
        teste::escolher(t->OPFI->CMBOPFI, u"CHEQUE"_s);
        // The three levels are filled from the top down, because each choice decides what the next
        // list offers. The operation reads back as 6 and the form as 4, which gives the captions
        // something to empty.
        QCOMPARE(int(t->OPFI->escolha().OPFI), 6);
        QTest::mouseClick(legenda("LBLMOPFI"), Qt::LeftButton);
        QCOMPARE(t->OPFI->CMBOPFI->currentText(), QString());
        QCOMPARE(int(t->OPFI->escolha().OPFI), 0);
        // The operation's caption clears its own level and leaves the form at 4. The form's
        // caption next sets the form to 0 while the type stays "A PRAZO", so clearing goes
        // downward and never up.
        QCOMPARE(int(t->OPFI->escolha().fOPFI), 4);
        QTest::mouseClick(legenda("LBLMFORMA_OPFI"), Qt::LeftButton);
        QCOMPARE(t->OPFI->CMBFORMA_OPFI->currentText(), QString());
        QCOMPARE(int(t->OPFI->escolha().fOPFI), 0);
        QCOMPARE(t->OPFI->CMBTIPO_OPFI->currentText(), u"A PRAZO"_s);

        // The kind of number: its caption, the box emptied and focused.
        t->TXTOCF->setText(u"9001"_s);
        // The focus is moved to another box first, so that finding it in the number box after the
        // click proves the option put it there.
        t->TXTVALOR->setFocus();
        t->OPTOCF->click();
        QCOMPARE(t->LBLMPESQUISA_OCF->text(), u"OCF .:"_s);
        QCOMPARE(t->TXTOCF->text(), QString());
        QVERIFY(t->TXTOCF->hasFocus());
        QTest::keyClick(t->TXTOCF, Qt::Key_Return);
        QVERIFY(t->BTPESQUISAR->isVisible());

        // The number's caption gives up the whole order search, its kind included.
        t->LBLIDtOCF = u"1"_s;
        // The type's code and the number are both set directly, so that the caption has two things
        // to clear. Checking the box alone would miss a type that goes on narrowing unseen.
        t->TXTOCF->setText(u"9001"_s);
        QTest::mouseClick(legenda("LBLMPESQUISA_OCF"), Qt::LeftButton);
        QCOMPARE(t->TXTOCF->text(), QString());
        QCOMPARE(t->LBLIDtOCF, QString());
        QVERIFY(t->TXTOCF->hasFocus());

        // The date filter: a kind's own inputs only; a caption empties its box;
        // Enter in the start box goes on to the end box; the boxes take digits.
        teste::escolher(t->CMBDATA, u"ANO"_s);
        QVERIFY(t->MSKDATA->isVisible());
        QTest::keyClicks(t->MSKDATA, u"2a0"_s);
        // Two digits of four leave two underscores, so a half-typed year can be told from a full
        // one by its text.
        QCOMPARE(t->MSKDATA->texto(), u"20__"_s);
        Q_EMIT t->LBLMDATA->linkActivated(u"#"_s);
        QCOMPARE(t->MSKDATA->texto(), u"____"_s);
        teste::escolher(t->CMBDATA, u"PERIODO"_s);
        QVERIFY(!t->MSKDATA->isVisible() && !t->LBLMDATA->isVisible());
        QVERIFY(t->MSKDATAINICIO->isVisible() && t->MSKDATAFIM->isVisible());
        QVERIFY(t->MSKDATAINICIO->hasFocus());
        QTest::keyClicks(t->MSKDATAINICIO, u"01022024"_s);
        // Enter is pressed once the start date is complete, with 01022024 reading as 01/02/2024,
        // so the move to the end box is checked with a valid date.
        QTest::keyClick(t->MSKDATAINICIO, Qt::Key_Return);
        QVERIFY(t->MSKDATAFIM->hasFocus());
        Q_EMIT t->LBLINICIO->linkActivated(u"#"_s);
        QCOMPARE(t->MSKDATAINICIO->texto(), u"__/__/____"_s);
    }

    // A failure in a filter's handler is registered under that handler's tag.
    void etiquetasDosFiltros_data()
    {
        // "acao" is the object name of the widget to work, "tabela" the table taken away
        // meanwhile, and the last two columns the tag and the handler's name expected in the error
        // record.
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        QTest::newRow("tipo de OCF") << "CMBTIPO_OCF" << "FIN_OCF_IDTIPO" << "F237090" << "CMBTIPO_OCF_Click";
        QTest::newRow("centro de custo") << "CMBCENTRO_CUSTO" << "ADM_ESTATISTICA_CENTROCUSTO" << "F518134"
                                         << "CMBCENTRO_CUSTO_Click";
        // This row and the next one take the same table away. Which tag is recorded depends on the
        // path to it: leaving the number box runs the lookup, the button runs the load of the
        // list.
        QTest::newRow("numero da OCF") << "TXTOCF" << "FIN_OCF" << "D147092" << "TXTOCF_LostFocus";
        // The list's load, run by the search, traps its own failure under its tag.
        QTest::newRow("pesquisar") << "BTPESQUISAR" << "FIN_OCF" << "F-0192-00008" << "CARREGAR_GRIDFIN_OCF";
        // The search's date check keeps its own tag inside the search's.
        QTest::newRow("data da pesquisa") << "CMBDATA" << "ARVENTIS_ANOS" << "F518050" << "CONSISTE_TEMPO";
        QTest::newRow("tipo de pagamento") << "CMBTIPO_OPFI" << "FINZTR_OPFI_FORMA" << "F518179"
                                           << "CMBTIPO_OPFI_Click";
        // The party type's own choice has no tag: it is recorded under the untagged code.
        QTest::newRow("tipo de razão") << "CMBTIPORAZAO" << "SIS_RS_IDTIPO" << "999999" << "CMBTIPORAZAO_Click";
    }
    void etiquetasDosFiltros()
    {
        QFETCH(QString, acao);
        QFETCH(QString, tabela);
        abrirLista();
        // The record is emptied after the list has opened, so the count of one at the end covers
        // the action alone.
        teste::limparRegistroErros();
        // Renaming the table is a simple way to a real server error: the next statement on it
        // fails, and its contents are kept. The list has to be loaded before this, since its own
        // load reads some of these tables.
        const QString fora = u"tst_fora_"_s + tabela;
        rodar(u"RENAME TABLE "_s + tabela + u" TO "_s + fora);
        // Gives the table its name back and clears the shutdown state however the test ends.
        // Without the rename each later test that needs the table would fail too.
        const auto voltar = qScopeGuard([&] {
            rodar(u"RENAME TABLE "_s + fora + u" TO "_s + tabela);
            servicos().encerramento.limpar();
        });
        // The number's handler runs when the box loses the focus, and that takes an active window.
        // The branches below it need just a click or a choice.
        if (acao == u"TXTOCF") {
            t->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(t));
            t->TXTOCF->setFocus();
            QTest::keyClicks(t->TXTOCF, u"9001"_s);
            t->TXTVALOR->setFocus();
        } else if (acao == u"BTPESQUISAR") {
            QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        } else if (acao == u"CMBDATA") {
            teste::escolher(t->CMBDATA, u"ANO"_s);
            QTest::keyClicks(t->MSKDATA, u"2024"_s);
            QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        } else if (acao == u"CMBTIPO_OPFI") {
            teste::escolher(t->OPFI->CMBTIPO_OPFI, u"A PRAZO"_s);
        } else {
            // For the remaining rows the column names a list box. Its first entry is chosen,
            // whatever it is, as any choice makes the handler read its table. The count is checked
            // first because an empty list would offer nothing to choose.
            QComboBox *c = t->findChild<QComboBox *>(acao);
            QVERIFY(c && c->count() > 0);
            teste::escolher(c, c->itemText(0));
        }
        // A server failure must ask the application to close as well as be recorded. The test
        // services only note the request, so the test can go on and read the record.
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        // Exactly one record: the failure is trapped by the handler named in the row and must not
        // be written a second time by a handler around it.
        QCOMPARE(r.linhas(), 1);
        QTEST(r[0].texto(u"COD_ERRO"), "etiqueta");
        QTEST(r[0].texto(u"ERRO"), "nome");
    }

    // A failure while an order's grids load is registered under that grid's tag.
    void etiquetasDasGrades_data()
    {
        // "tela" chooses between the approval screen and the viewer. Both read some of the same
        // tables, so a table appears twice in the rows with a different tag for each screen.
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("nr");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        QTest::newRow("itens da compra") << "aprovação" << "9001" << "compra_pcfor_arqpedido" << "F-0192-00011"
                                         << "CARREGAR_GRIDRELDADOS_PCFOR";
        QTest::newRow("itens do reparo") << "aprovação" << "9002" << "ctrlepf_envio_ocf" << "F-0192-00500"
                                         << "CARREGAR_GRIDRELDADOS_CTRLEPF";
        QTest::newRow("previsão") << "aprovação" << "9001" << "FIN_OCF_PREVISAO" << "F-0192-00031"
                                  << "CARREGAR_GRIDFIN_OCF_PREVISAO";
        QTest::newRow("itens no visualizador") << "visualizador" << "9001" << "compra_pcfor_arqpedido"
                                               << "F-0231-00017" << "CARREGAR_GRIDRELDADOS";
        QTest::newRow("previsão no visualizador") << "visualizador" << "9001" << "FIN_OCF_PREVISAO" << "F-0231-00019"
                                                  << "CARREGAR_GRIDFIN_OCF_PREVISAO";
        QTest::newRow("posições no visualizador") << "visualizador" << "9001" << "FIN_OCF_POSICAO" << "F-0231-00021"
                                                  << "CARREGAR_GRIDFIN_OCF_POSICAO";
    }
    void etiquetasDasGrades()
    {
        QFETCH(QString, tela);
        QFETCH(QString, nr);
        QFETCH(QString, tabela);
        teste::limparRegistroErros();
        const QString fora = u"tst_fora_"_s + tabela;
        // Set up before the table is renamed in either branch below, so it covers a failure at any
        // point after the rename.
        const auto voltar = qScopeGuard([&] {
            rodar(u"RENAME TABLE "_s + fora + u" TO "_s + tabela);
            servicos().encerramento.limpar();
        });
        if (tela == u"visualizador") {
            auto *v = new FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC(sessao_);
            v->setAttribute(Qt::WA_DeleteOnClose);
            v->iniciar();
            v->show();
            // Taken away after the viewer is up and before the number is entered, so the failure
            // falls into the loading of the order and not into the opening of the window.
            rodar(u"RENAME TABLE "_s + tabela + u" TO "_s + fora);
            QTest::keyClicks(v->TXTNUMERO, nr);
            QTest::keyClick(v->TXTNUMERO, Qt::Key_Return);
            v->close();
        } else {
            abrirLista();
            // The repair order is not in the list with the preset type. Emptying the type's code
            // is enough for the search, whatever the type list still shows.
            if (nr == u"9002") {
                t->LBLIDtOCF.clear();
                QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
            }
            // Renamed only now, once the list stands complete. The click on the order is then the
            // first thing to need the table.
            rodar(u"RENAME TABLE "_s + tabela + u" TO "_s + fora);
            for (int l = 1; l < t->GRIDDADOS->linhas(); ++l)
                if (t->GRIDDADOS->texto(l, 1) == nr)
                    teste::clicarLinha(t->GRIDDADOS, l);
        }
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QTEST(r[0].texto(u"COD_ERRO"), "etiqueta");
        QTEST(r[0].texto(u"ERRO"), "nome");
    }

    // The two kinds differ in where their items come from: a purchase takes them from its supplier
    // order and has the tab "PCFOR", a repair takes them from its sending records and does without
    // that tab.
    void ordemDeCadaTipo_data()
    {
        QTest::addColumn<QString>("nr");
        QTest::addColumn<QStringList>("abas");
        QTest::addColumn<QString>("cabecalho");
        QTest::addColumn<int>("itens");
        QTest::addColumn<QString>("subitens");
        // The total 5 is the quantity of the two live lines, 2,5 + 2,5. The viewer adds the same
        // quantities differently, rounding after each line, so the totals of the two screens
        // cannot be compared with each other.
        QTest::newRow("compra") << "9001" << QStringList{u"OCF"_s, u"PCFOR"_s, u"Produto(s)"_s} << "NR PCFOR" << 2
                                << "5";
        QTest::newRow("reparo") << "9002" << QStringList{u"OCF"_s, u"Produto(s)"_s} << "NR CTRLEPF" << 3 << "0";
    }
    void ordemDeCadaTipo()
    {
        QFETCH(QString, nr);
        abrirOrdem(nr);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QTEST(abas(t->TABGERAL), "abas");
        QTEST(t->GRIDRELDADOS->texto(0, 1), "cabecalho");
        QTEST(t->GRIDRELDADOS->linhasDados(), "itens");
        // The load ends on the last item listed.
        QCOMPARE(t->GRIDRELDADOS->linhaAtual(), t->GRIDRELDADOS->linhasDados());
        QTEST(t->LBLTOTALSUBITEMS->text(), "subitens");
        // The validity offered is not the stored one: the list shows 01/04/2024 for order 9001. An
        // approval writes the date in this box to the order, as the approval test checks.
        QCOMPARE(t->MSKDTVALOC->texto(), u"15/02/2024"_s);
        // The three decisions: approve, reprove and renegotiate the term. The one chosen decides
        // which button is shown for carrying it out.
        QCOMPARE(t->CMBPOSICAOFIN->count(), 3);
        // An order shown: no action frame; the forecast in sight before any position;
        // the status frame's line is no field of the order.
        QVERIFY(!t->CMBSEL->isVisible() && !t->LBLAJUDA->isVisible());
        QVERIFY(t->FRAPREVISAO->isVisible());
        QVERIFY(t->FRASTATUS_ARVENTIS->isVisible());
        QCOMPARE(t->LBLSTATUS_ARVENTIS->text(), QString());
        teste::retratar(*t, u"ocf_ordem_"_s + nr);
    }

    // An order whose items are all deleted: the message, the grid with its headings
    // alone; the supplier-order load empties the action list's text, the repair's
    // load leaves it.
    void ordemSemItensVivos_data()
    {
        // "apagar" is the statement that marks the lines deleted with SIT_REG 'X' and leaves the
        // rows in the table. "acaoEsvaziada" tells the two loads apart by what they do to the
        // action list's text.
        QTest::addColumn<QString>("nr");
        QTest::addColumn<QString>("apagar");
        QTest::addColumn<QString>("cabecalho");
        QTest::addColumn<bool>("acaoEsvaziada");
        QTest::newRow("compra") << "9001" << "UPDATE compra_pcfor_arqpedido SET SIT_REG = 'X' WHERE NR_PCFOR = 501"
                                << "NR PCFOR" << true;
        QTest::newRow("reparo") << "9002" << "UPDATE ctrlepf_envio_ocf SET SIT_REG = 'X' WHERE NR_OCF = 9002"
                                << "NR CTRLEPF" << false;
    }
    void ordemSemItensVivos()
    {
        QFETCH(QString, nr);
        QFETCH(QString, apagar);
        QFETCH(bool, acaoEsvaziada);
        // Runs before the order is opened, so the order is listed as usual and only its items are
        // missing.
        rodar(apagar);
        const QString acao = u"LIBERAR OCF - FINANCEIRO"_s;
        abrirOrdem(nr);
        // Looks for the message among those told instead of comparing the whole list, because the
        // search that brings up the repair order runs before it and the messages are not emptied
        // in between.
        QVERIFY(servicos().mensagens.textos().contains(u"NÃO FOI ENCONTRADO NENHUM ARQUIVO"_s));
        QTEST(t->GRIDRELDADOS->texto(0, 1), "cabecalho");
        QCOMPARE(t->GRIDRELDADOS->linhasDados(), 0);
        QCOMPARE(t->CMBSEL->currentText(), acaoEsvaziada ? QString() : acao);
    }

    // An order deleted on another workstation after the list was read: its click
    // shows none of the order seen before it, neither its items nor its supplier order.
    void ordemSumidaDaListaSemItensDaAnterior()
    {
        // Order 9001 is opened first so that the fields and grids hold something that could be
        // left over. With a fresh screen they would be empty anyway and the checks would prove
        // nothing.
        abrirOrdem(u"9001"_s);
        QCOMPARE(t->GRIDRELDADOS->linhasDados(), 2);
        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        teste::escolher(t->CMBSEL, u"LIBERAR OCF - FINANCEIRO"_s);
        t->CMBTIPO_OCF->setCurrentIndex(-1);
        t->LBLIDtOCF.clear();
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        // Marked deleted after the search, so the row is still on the grid while the order can no
        // longer be read. The click then works on a number without an order behind it.
        rodar(u"UPDATE FIN_OCF SET SIT_REG = 'X' WHERE NR_OCF = 9002"_s);
        // Remembers that the row was really there and clicked. If the order were missing from the
        // list, the grids checked below could be empty for that reason alone.
        bool clicada = false;
        for (int l = 1; l < t->GRIDDADOS->linhas(); ++l)
            if (t->GRIDDADOS->texto(l, 1) == u"9002"_s) {
                teste::clicarLinha(t->GRIDDADOS, l);
                clicada = true;
                break;
            }
        QVERIFY(clicada);
        QCOMPARE(t->GRIDRELDADOS->linhasDados(), 0);
        QCOMPARE(t->LBLNRPCFOR->text(), QString());
        // The three texts are compared in one go with three empty ones, so a failure shows which
        // of them kept a value.
        QCOMPARE((QStringList{t->LBLORDEMCOMPRA->text(), t->LBLFORNECEDOR->text(), t->LBLCRS->text()}),
                 QStringList(3, QString()));
        // Nor the forecast rows it leaves awaiting finance, which the approval acts on.
        QCOMPARE(t->GRIDPCX->linhasDados(), 0);
    }

    // The action list, its procedure and its help line stand in the frame "SELECIONE",
    // shown at the start and with the list, hidden while an order is open.
    void quadroDaAcao()
    {
        abrirLista();
        auto *fra = t->findChild<QGroupBox *>(u"FRAOPCAO"_s);
        QVERIFY(fra);
        QCOMPARE(fra->title(), u"SELECIONE"_s);
        // The frame has to be the parent of the list and the help line, not just stand near them:
        // hiding the frame is what hides them while an order is open.
        QVERIFY(fra->isAncestorOf(t->CMBSEL) && fra->isAncestorOf(t->LBLAJUDA));
        QVERIFY(fra->isVisible() && fra->isEnabled());
        for (int l = 1; l < t->GRIDDADOS->linhas(); ++l)
            if (t->GRIDDADOS->texto(l, 1) == u"9001") {
                teste::clicarLinha(t->GRIDDADOS, l);
                break;
            }
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QVERIFY(!fra->isVisible());
        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        QVERIFY(fra->isVisible());
    }

    // Name, issue date and time joined by dashes; a part the order lacks leaves its dash.
    void emitidoPor_data()
    {
        // "ajuste" is a statement run on the order before it is opened, or empty to leave it as
        // stored, without a user and a time.
        QTest::addColumn<QString>("ajuste");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("no user, no time") << QString() << u"-05/03/2024-"_s;
        QTest::newRow("user, no time") << u"UPDATE FIN_OCF SET CUS = 9190 WHERE NR_OCF = 9001"_s
                                       << u"EMITENTE OCF-05/03/2024-"_s;
        // The seconds are cut from the time: 09:30:15 shows as 09:30. In the rows without a time
        // the text still ends in a dash, and without a user it begins with one.
        QTest::newRow("user and time")
            << u"UPDATE FIN_OCF SET CUS = 9190, HR_EM = '09:30:15' WHERE NR_OCF = 9001"_s
            << u"EMITENTE OCF-05/03/2024-09:30"_s;
    }
    void emitidoPor()
    {
        QFETCH(QString, ajuste);
        rodar(u"INSERT INTO SIS_SRS_USUARIO (CUS, NOME) VALUES (9190, 'EMITENTE OCF') "
              "ON DUPLICATE KEY UPDATE NOME = VALUES(NOME)"_s);
        // The user and time are taken off the order before the user is deleted, so the order never
        // points to a user that no longer exists.
        auto limpar = qScopeGuard([] {
            rodar(u"UPDATE FIN_OCF SET CUS = NULL, HR_EM = NULL WHERE NR_OCF = 9001;"
                  "DELETE FROM SIS_SRS_USUARIO WHERE CUS = 9190"_s);
        });
        if (!ajuste.isEmpty())
            rodar(ajuste);
        abrirOrdem(u"9001"_s);
        QTEST(t->LBLPCFOR_EMITOPOR->text(), "esperado");
    }

    // The supplier tab names the supplier by its code beside the name line.
    void codigoDoFornecedorNoPcfor()
    {
        abrirOrdem(u"9001"_s);
        auto *crs = t->findChild<QLabel *>(u"LBLCRS"_s);
        QVERIFY(crs);
        QVERIFY(t->TABPCFOR->isAncestorOf(crs));
        QCOMPARE(crs->text(), u"300"_s);
        t->TABGERAL->setCurrentWidget(t->TABPCFOR);
        // Visible only after its tab was brought to the front, which is why the label's place on
        // the tab and its sight are checked in two steps.
        QVERIFY(crs->isVisible());
    }

    // The whole way of an approval: the order opened, a change of mind from reproval to approval,
    // the button, and then the tables it must have written: the order, its position, its forecast
    // and the mail.
    void aprovarPelaTela()
    {
        // A retired forecast row takes the status as well.
        rodar(u"UPDATE FIN_OCF_PREVISAO SET SIT_REG = 'X' WHERE NR_OCF = 9001 AND PARCELA = '2'"_s);
        abrirOrdem(u"9001"_s);
        // The forecast tab holds the forecast alone: the positions are the viewer's.
        QCOMPARE(t->FRAPREVISAO->findChildren<ui::Grade *>(), (QList<ui::Grade *>{t->GRIDPCX}));
        QCOMPARE(t->TXTOBS_REPROVADO->toPlainText(), QString());
        // A reason typed under the reproval, then hidden with its tab when the user
        // approves after all: the approval records no reason.
        teste::escolher(t->CMBPOSICAOFIN, u"02-REPROVAR A ORDEM DE COMPRA"_s);
        // Typed while the reproval is chosen. Choosing the approval next hides the box but the
        // text may remain in it, so the writer has to go by the decision and not by whether the
        // box holds text.
        t->TXTOBS_REPROVADO->setPlainText(u"CONFERIR PRAZO"_s);
        teste::escolher(t->CMBPOSICAOFIN, u"01-APROVAR A ORDEM DE COMPRA"_s);
        QVERIFY(t->BTAPROVAR->isVisible() && !t->BtReprovar->isVisible());
        QVERIFY(!t->FRAREPROVADO->isVisible() && !t->TXTOBS_REPROVADO->isVisible());
        QTest::mouseClick(t->BTAPROVAR, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        // Status 774 is the one for an approved purchase; a repair takes 776, as the table of the
        // status rule shows. The date is the 15/02/2024 offered by the screen, which replaces the
        // stored 2024-04-01.
        QCOMPARE(um(u"SELECT CONCAT(SPS, '|', DT_VALOC) FROM FIN_OCF WHERE NR_OCF = 9001"_s), u"774|2024-02-15"_s);
        // CONCAT gives NULL as soon as one part is NULL, so the missing reason is turned into the
        // word first. The expected text then tells a reason that was never written from one stored
        // empty.
        QCOMPARE(um(u"SELECT CONCAT(PFIN, '|', COALESCE(OBS_PFIN, 'NULL')) FROM FIN_OCF_POSICAO"_s),
                 u"1|NULL"_s);
        // Both instalments must show 774. The second was marked deleted before the order was
        // opened, so an update limited to live rows would give its old status here.
        QCOMPARE(um(u"SELECT GROUP_CONCAT(SPS ORDER BY PARCELA) FROM FIN_OCF_PREVISAO WHERE NR_OCF = 9001"_s),
                 u"774,774"_s);
        QCOMPARE(um(u"SELECT COUNT(*) FROM SIS_CORREIO"_s), u"2"_s);
    }

    // A server failure in one of the decision's writers is recorded under that
    // writer's own tag and name, and nothing of the decision stays.
    void falhaNoEscritorDaDecisao_data()
    {
        // "registro" joins the tag and the writer's name as they are expected in the error record.
        // "aprovar" chooses the decision, because not each table is written by both.
        QTest::addColumn<QString>("ordem");
        QTest::addColumn<bool>("aprovar");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("registro");
        QTest::newRow("posicao") << u"9001"_s << true << u"FIN_OCF_POSICAO"_s << u"F-0192-00012|GRAVAR_FIN_OCF_POSICAO"_s;
        QTest::newRow("previsao") << u"9001"_s << true << u"FIN_OCF_PREVISAO"_s
                                  << u"F-0192-00038|GRAVAR_FIN_OCF_PREVISAO"_s;
        QTest::newRow("pedido") << u"9001"_s << true << u"COMPRA_PCFOR_OCF"_s << u"F-0192-00039|GRAVAR_COMPRA_PCFOR_OCF"_s;
        QTest::newRow("correio") << u"9001"_s << true << u"SIS_CORREIO"_s << u"S111027|GRAVAR_SIS_CORREIO"_s;
        // The workflow row goes through a reproval, the decision that is seen to write
        // FLUXO_TRABALHO in the reproval test.
        QTest::newRow("fluxo") << u"9001"_s << false << u"FLUXO_TRABALHO"_s << u"F-0192-00017|GRAVAR_FLUXO_TRABALHO"_s;
        // The last two rows use the repair order, whose decision also writes to the service
        // order's tables. They share one tag, so the name after the bar is what tells them apart.
        QTest::newRow("posicao da os") << u"9002"_s << true << u"OS_ARQUIVO_POSICAO"_s
                                       << u"Y089011|GRAVAR_OS_ARQUIVO_POSICAO"_s;
        QTest::newRow("envio") << u"9002"_s << true << u"OS_CTRLEPF_ENVIO"_s << u"Y089011|GRAVAR_OS_CTRLEPF_ENVIO"_s;
    }
    void falhaNoEscritorDaDecisao()
    {
        QFETCH(QString, ordem);
        QFETCH(bool, aprovar);
        QFETCH(QString, tabela);
        QFETCH(QString, registro);
        teste::limparRegistroErros();
        // The status is read before the order is opened and compared at the end, so the check does
        // not depend on which status the stored order starts from.
        const QString antes = um(u"SELECT SPS FROM FIN_OCF WHERE NR_OCF = "_s + ordem);
        abrirOrdem(ordem);
        teste::escolher(t->CMBPOSICAOFIN, aprovar ? u"01-APROVAR A ORDEM DE COMPRA"_s
                                                  : u"02-REPROVAR A ORDEM DE COMPRA"_s);
        // A reproval without a reason stops with a message and writes nothing, so the reason is
        // filled in for the failure to be reached. For an approval the text has no effect.
        t->TXTOBS_REPROVADO->setPlainText(u"SEM VERBA"_s);
        // The writer's table is away while the decision runs, and back whatever the outcome.
        const QString fora = u"tst_decisao_fora"_s;
        // Taken away after the order was opened, because opening reads some of these tables too,
        // the forecast among them.
        rodar(u"RENAME TABLE %1 TO %2"_s.arg(tabela, fora));
        const auto devolver = qScopeGuard([&] { rodar(u"RENAME TABLE %1 TO %2"_s.arg(fora, tabela)); });
        QTest::mouseClick(aprovar ? t->BTAPROVAR : t->BtReprovar, Qt::LeftButton);
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        // One record and no more: the writers run inside the handler of the button, and the
        // failure must not be written again on its way out.
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO") + u'|' + r[0].texto(u"ERRO"), registro);
        // The order's own status must be as before even when a later writer fails, so the writes
        // of a decision have to be undone together and not one by one.
        QCOMPARE(um(u"SELECT SPS FROM FIN_OCF WHERE NR_OCF = "_s + ordem), antes);
    }

    // Another workstation decided the order meanwhile: the user is told, nothing is written.
    void ordemDecididaEmOutraEstacao()
    {
        abrirOrdem(u"9001"_s);
        // Changed directly in the table while the screen shows the order as still waiting. The
        // screen cannot know of it, so the decision has to check the stored status again at the
        // moment of writing.
        rodar(u"UPDATE FIN_OCF SET SPS = 772 WHERE NR_OCF = 9001"_s);
        teste::escolher(t->CMBPOSICAOFIN, u"01-APROVAR A ORDEM DE COMPRA"_s);
        servicos().mensagens.limpar();
        QTest::mouseClick(t->BTAPROVAR, Qt::LeftButton);
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{u"ESTA ORDEM DE COMPRA NÃO ESTÁ MAIS AGUARDANDO A POSIÇÃO DO FINANCEIRO"_s});
        // The status of the other workstation stands, and the counts of mail and positions below
        // show that the refusal came before the first write and not halfway through.
        QCOMPARE(um(u"SELECT SPS FROM FIN_OCF WHERE NR_OCF = 9001"_s), u"772"_s);
        QCOMPARE(um(u"SELECT COUNT(*) FROM SIS_CORREIO"_s), u"0"_s);
        QCOMPARE(um(u"SELECT COUNT(*) FROM FIN_OCF_POSICAO"_s), u"0"_s);
    }

    void reprovarPelaTela()
    {
        abrirOrdem(u"9001"_s);
        // The choice swaps the buttons and brings the tab with the reason to the front, so the
        // user lands where something has to be filled in.
        teste::escolher(t->CMBPOSICAOFIN, u"02-REPROVAR A ORDEM DE COMPRA"_s);
        QVERIFY(t->BtReprovar->isVisible() && !t->BTAPROVAR->isVisible());
        QCOMPARE(t->TABFIN->currentWidget(), t->TABOBSERVACAO);
        QTest::mouseClick(t->BtReprovar, Qt::LeftButton);
        // The first press has no reason: one message naming it, and the order keeps status 770.
        // The screen stays on the order, so the reason can be typed and the same button pressed
        // again.
        QCOMPARE(servicos().mensagens.vistas().size(), size_t(1));
        QVERIFY(servicos().mensagens.vistas().front().texto.contains(u"Motivo da Reprovação"_s));
        QCOMPARE(um(u"SELECT SPS FROM FIN_OCF WHERE NR_OCF = 9001"_s), u"770"_s);
        t->TXTOBS_REPROVADO->setPlainText(u"SEM VERBA"_s);
        QTest::mouseClick(t->BtReprovar, Qt::LeftButton);
        QCOMPARE(um(u"SELECT SPS FROM FIN_OCF WHERE NR_OCF = 9001"_s), u"772"_s);
        QCOMPARE(um(u"SELECT OBS_PFIN FROM FIN_OCF_POSICAO"_s), u"SEM VERBA"_s);
        // The reproval closes the workflow entry as well. An approval is not checked for this
        // here.
        QCOMPARE(um(u"SELECT CONCAT(COMENTARIO, '|', SIT_REG) FROM FLUXO_TRABALHO"_s), u"FLUXO ENCERRADO|F"_s);
    }

    // The new validity must be a real date before anything is written.
    void renegociarPelaTela()
    {
        abrirOrdem(u"9001"_s);
        teste::escolher(t->CMBPOSICAOFIN, u"03-COMPRA RENEGOCIAR PRAZO"_s);
        QVERIFY(t->BtSalvar->isVisible());
        // The text has the right shape but February has no day 31. The mask alone would let it
        // pass, so the refusal has to come from a check of the calendar.
        t->MSKDTVALOC->setText(u"31/02/2024"_s);
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        QCOMPARE(um(u"SELECT DT_VALOC FROM FIN_OCF WHERE NR_OCF = 9001"_s), u"2024-04-01"_s);
        t->MSKDTVALOC->setText(u"30/04/2024"_s);
        QTest::mouseClick(t->BtSalvar, Qt::LeftButton);
        // The second press writes the new date and leaves the status at 770, so the order goes on
        // waiting for the finance decision, unlike after an approval or a reproval.
        QCOMPARE(um(u"SELECT CONCAT(SPS, '|', DT_VALOC) FROM FIN_OCF WHERE NR_OCF = 9001"_s), u"770|2024-04-30"_s);
    }

    // The viewer, opened from "OCF", finds any live order by number or text and shows it.
    void visualizador_data()
    {
        // "opcao" is the way of searching and "digitado" the text for it. The last two columns
        // count the rows of the forecast and of the positions once the order is shown.
        QTest::addColumn<QString>("opcao");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("razao");
        QTest::addColumn<int>("previsao");
        QTest::addColumn<int>("posicoes");
        QTest::newRow("compra por numero") << "NR OCF" << "9001" << "FORNECEDOR ALFA" << 2 << 1;
        QTest::newRow("reparo por texto") << "OCF" << "OCF-B" << "REPARADORA BETA" << 1 << 0;
    }
    void visualizador()
    {
        QFETCH(QString, opcao);
        QFETCH(QString, digitado);
        // A position is added for 9001 and none for 9002, so the counts 1 and 0 also show that the
        // viewer lists the positions of the order asked for and not the whole table.
        rodar(u"INSERT INTO FIN_OCF_POSICAO (NR_OCF, CF_PFIN, DT_PFIN, HR_PFIN, PFIN, SIT_REG) VALUES "
              "(9001, 1, '2024-03-01', '10:00:00', 2, 'E')"_s);
        // The order is no longer waiting for finance. The viewer must find it all the same, and
        // the status set here is the text expected in the position grid further down.
        rodar(u"UPDATE FIN_OCF SET SPS = 772 WHERE NR_OCF = 9001"_s);
        t = new FINANCEIRO_FRMORDEMDECOMPRA_OCF(sessao_, u"OCF"_s);
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->iniciar();
        t->show();
        QTest::mouseClick(t->BTOC, Qt::LeftButton);
        // The cast gives null if another kind of window was opened last, so the check after it
        // covers both that something opened and that it is the viewer.
        auto *v = qobject_cast<FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC *>(servicos().navegador.ultima());
        QVERIFY(v);
        QCOMPARE(v->LBLPROCESSO, u"INFORMAR"_s);
        QVERIFY(!v->TABGERAL->isVisible());
        teste::escolher(v->CMBOPCAO, opcao);
        if (opcao == u"NR OCF") {
            // Letters are refused in the number.
            QTest::keyClicks(v->TXTNUMERO, u"x"_s);
            QCOMPARE(v->TXTNUMERO->text(), QString());
            // The refused letter leaves the box empty and tells exactly one message. Only in
            // number mode: in the other mode letters belong to the order's text.
            QCOMPARE(servicos().mensagens.textos().size(), 1);
        }
        QTest::keyClicks(v->TXTNUMERO, digitado);
        QTest::keyClick(v->TXTNUMERO, Qt::Key_Return);
        QCOMPARE(v->LBLPROCESSO, u"SEL"_s);
        QVERIFY(v->TABGERAL->isVisible());
        QTEST(v->LBLRAZAOSOCIAL->text(), "razao");
        QTEST(v->GRIDPCX->linhasDados(), "previsao");
        QTEST(v->GRIDPOSICAO->linhasDados(), "posicoes");
        if (digitado == u"9001") {
            // Every line of the supplier order, the deleted one too; the status of the order itself.
            QCOMPARE(v->GRIDRELDADOS->linhasDados(), 3);
            // The load ends with the last line current, and as the headings take row 0 the third
            // line is row 3.
            QCOMPARE(v->GRIDRELDADOS->linhaAtual(), 3);
            // 2,5 + 2,5 + 9 summed whole after each line, a half to the even neighbour: 2, 4, 13.
            QCOMPARE(v->LBLTOTALITEMS->text(), u"3"_s);
            QCOMPARE(v->LBLTOTALSUBITEMS->text(), u"13"_s);
            // Column 6 is the last of the position grid, the status of the process. It reads as
            // reproved because the order was set to 772 above, not because of the position's own
            // code.
            QCOMPARE(v->GRIDPOSICAO->texto(1, 6), u"OCF REPROVADA PELO FINANCEIRO"_s);
        }
        QCOMPARE(abas(v->TABGERAL),
                 (QStringList{u"Ordem de Compra"_s, u"Razão Social"_s, u"Produto(s)"_s, u"Financeiro"_s, u"PCFOR"_s}));
        v->close();
    }

    // "VALIDADE DO PEDIDO:" on the tab "PCFOR" of the approval screen and of the
    // viewer: the supplier's delivery term and its date, beside "PRAZO DE ENTREGA:".
    void validadeDoPedido()
    {
        // Emptied before and after, because init is not known to touch this table here. The row is
        // then added and tied to supplier order 501, the one behind order 9001.
        teste::BancoTeste::atual().limpar(u"arventis"_s, {u"compra_pcfor_idpedido"_s});
        rodar(u"INSERT INTO compra_pcfor_idpedido (IDpcfor, NOME_VENDEDORFOR, PEDIDO_FOR, DT_PEDFOR, PRAZO_ENTREGA, "
              "DT_PRZ, SIT_REG) VALUES (501, 'CARLA VENDAS', 'PV-7781', '2024-03-01', '15 DIAS', '2024-03-16', 'E');"
              "UPDATE compra_pcfor SET IDpcfor = 501 WHERE NR_PCFOR = 501"_s);
        // Finds the caption standing beside a value, by searching the form layouts of the window
        // for the row whose field is that label. It returns an empty text when no row holds the
        // value, which the comparisons then report.
        auto legenda = [](QWidget *tela, QLabel *valor) -> QString {
            for (QFormLayout *f : tela->findChildren<QFormLayout *>())
                for (int r = 0; r < f->rowCount(); ++r) {
                    // A form row need not have both parts, and itemAt gives null for the one
                    // missing. Such rows are passed over before anything is read from them.
                    QLayoutItem *campo = f->itemAt(r, QFormLayout::FieldRole);
                    QLayoutItem *rotulo = f->itemAt(r, QFormLayout::LabelRole);
                    if (!campo || !rotulo || !rotulo->widget())
                        continue;
                    // Two values may share one row, as the term and its date do. The field is then
                    // a layout holding both, so the label is also looked for inside it; indexOf
                    // gives -1 when it is not there.
                    const bool nele = campo->widget() == valor
                                   || (campo->layout() && campo->layout()->indexOf(valor) >= 0);
                    if (nele)
                        return qobject_cast<QLabel *>(rotulo->widget())->text();
                }
            return QString();
        };

        abrirOrdem(u"9001"_s);
        auto *prazoVal = t->findChild<QLabel *>(u"LBLPRAZOVAL"_s);
        auto *dataVal = t->findChild<QLabel *>(u"LBLDATAVALIDADE"_s);
        QVERIFY(prazoVal && dataVal);
        QCOMPARE(prazoVal->text(), u"15 DIAS"_s);
        QCOMPARE(dataVal->text(), u"16/03/2024"_s);
        QCOMPARE(legenda(t, prazoVal), u"VALIDADE DO PEDIDO:"_s);
        QCOMPARE(legenda(t, dataVal), u"VALIDADE DO PEDIDO:"_s);
        QCOMPARE(legenda(t, t->LBLPRAZO), u"PRAZO DE ENTREGA:"_s);
        t->TABGERAL->setCurrentWidget(t->TABPCFOR);
        QVERIFY(prazoVal->isVisible() && dataVal->isVisible());
        teste::retratar(*t, u"ocf_pcfor_validade"_s);

        // The viewer is opened while an order is on the screen. It still starts by asking for a
        // number, so the order is typed again there.
        QTest::mouseClick(t->BTOC, Qt::LeftButton);
        auto *v = qobject_cast<FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC *>(servicos().navegador.ultima());
        QVERIFY(v);
        QTest::keyClicks(v->TXTNUMERO, u"9001"_s);
        QTest::keyClick(v->TXTNUMERO, Qt::Key_Return);
        QCOMPARE(v->LBLPROCESSO, u"SEL"_s);
        auto *vPrazoVal = v->findChild<QLabel *>(u"LBLPRAZOVAL"_s);
        auto *vDataVal = v->findChild<QLabel *>(u"LBLDATAVALIDADE"_s);
        QVERIFY(vPrazoVal && vDataVal);
        QCOMPARE(vPrazoVal->text(), u"15 DIAS"_s);
        QCOMPARE(vDataVal->text(), u"16/03/2024"_s);
        QCOMPARE(legenda(v, vPrazoVal), u"VALIDADE DO PEDIDO:"_s);
        QCOMPARE(v->LBLPRAZO->text(), u"15 DIAS"_s);
        // Index 4 is "PCFOR", the last of the viewer's five tabs. It has to be in front before the
        // visibility of the label can be asked.
        v->TABGERAL->setCurrentIndex(4);
        QVERIFY(vPrazoVal->isVisible());
        teste::retratar(*v, u"ocf_detalhe_pcfor_validade"_s);
        v->close();
        teste::BancoTeste::atual().limpar(u"arventis"_s, {u"compra_pcfor_idpedido"_s});
    }

    // The screens the approval screen opens from its start come up within the
    // monitor, frame and title bar included, with their buttons in sight.
    void abertasCabemNaTela_data()
    {
        // Two monitor sizes with three buttons give six rows, named like "BTOC 1024x768" so that a
        // failure shows both at once.
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QSize>("monitor");
        for (const QSize monitor : {QSize(1024, 768), QSize(1280, 1024)})
            for (const char *b : {"BTCONSULTA", "BTRELATORIO", "BTOC"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2x%3").arg(QLatin1String(b)).arg(monitor.width())
                                             .arg(monitor.height())))
                    << QString::fromLatin1(b) << monitor;
    }
    void abertasCabemNaTela()
    {
        QFETCH(QString, botao);
        QFETCH(QSize, monitor);
        const QRect area(QPoint(0, 0), monitor);
        // The area is set before the screens are created, since they take it into account as they
        // open. It is a setting for the whole application and must be put back.
        ui::fixarAreaDisponivel(area);
        const teste::MolduraDeDesktop desktop;
        t = new FINANCEIRO_FRMORDEMDECOMPRA_OCF(sessao_, u"OCF"_s);
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->iniciar();
        t->show();
        QTest::mouseClick(t->findChild<QPushButton *>(botao), Qt::LeftButton);
        QDialog *aberta = servicos().navegador.ultima();
        QVERIFY(aberta && aberta != t && aberta->isVisible());
        // Handling a layout request can post another one for the parent widget. A few rounds let
        // the sizes settle, and by limiting them to this kind of event nothing else is set off.
        for (int i = 0; i < 10; ++i)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QRect moldura = teste::naTela(aberta);
        // Put back right after measuring and before the checks, because a failed check leaves the
        // function and would hand the wrong area to the tests after it.
        ui::fixarAreaDisponivel(QRect(0, 0, 1024, 768));
        QVERIFY2(area.contains(moldura), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                        .arg(moldura.x())
                                                        .arg(moldura.y())
                                                        .arg(moldura.width())
                                                        .arg(moldura.height())));
        // A window may fit the monitor and still push a button out of its own sight. The helper
        // names such a button, and the empty text means there is none.
        const QString fora = teste::botaoForaDeVista(aberta);
        QVERIFY2(fora.isEmpty(), qPrintable(fora));
        aberta->close();
    }

    // Every grid of the approval screen and of the viewer as laid out: heading,
    // width and alignment of each column (the viewer's forecast and position
    // grids have no widths of their own: their headings and alignments).
    void colunasDasGrades_data()
    {
        // Each column is written as heading, width and alignment letter, joined by bars. Where
        // "larguras" is false the width is left out of the text. An empty "nr" means the list
        // itself is checked and no order is opened.
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("nr");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<bool>("larguras");
        QTest::addColumn<QStringList>("colunas");
        const QStringList itens{u"ITEM|600|C"_s,         u"NR PCFOR|1200|C"_s,  u"PARTNUMBER|1500|E"_s,
                                u"CODIGO|800|E"_s,       u"DESCRIÇÃO DO ITEM|4500|E"_s, u"QTDE|1200|C"_s,
                                u"VL.UNITARIO|1200|C"_s, u"VL.TOTAL|1200|C"_s,  u"MOEDA|1200|C"_s,
                                u"CFMO|1000|C"_s,        u"uCOM|700|C"_s,       u"orig|500|C"_s,
                                u"NCM|1000|C"_s};
        // The viewer's item grid has the same layout except for the alignment of the description,
        // the fifth column, so the shared list is copied and that one entry replaced. A column
        // changed in the list above changes for both screens.
        QStringList itensViewer = itens;
        itensViewer[4] = u"DESCRIÇÃO DO ITEM|4500|C"_s;
        QTest::newRow("lista") << "aprovação" << "" << "GRIDDADOS" << true
                               << QStringList{u"ITEM|600|C"_s,
                                              u"NR OCF|900|C"_s,
                                              u"ORDEM COMPRA|1500|C"_s,
                                              u"RAZAO SOCIAL|4500|E"_s,
                                              u"CRS|800|C"_s,
                                              u"VALIDADE|1200|C"_s,
                                              u"VALOR|1200|C"_s,
                                              u"MOEDA|1200|C"_s,
                                              u"CFMO|1200|C"_s,
                                              u"TIPO PAGAMENTO|2000|E"_s,
                                              u"FORMA PAGAMENTO|2000|E"_s,
                                              u"PAGAMENTO|2000|E"_s,
                                              u"EMISSÃO|1200|C"_s,
                                              u"CENTRO DE CUSTO|2000|E"_s,
                                              u"GASTO|2000|E"_s,
                                              u"TIPO DE DESPESA|3000|E"_s,
                                              u"NR PCFOR|1000|C"_s,
                                              u"STATUS|10000|E"_s};
        QTest::newRow("itens da compra") << "aprovação" << "9001" << "GRIDRELDADOS" << true << itens;
        QTest::newRow("itens do reparo")
            << "aprovação" << "9002" << "GRIDRELDADOS" << true
            << QStringList{u"ITEM|600|C"_s,         u"NR CTRLEPF|1200|C"_s, u"PARTNUMBER|1500|E"_s,
                           u"CODIGO|800|E"_s,       u"DESCRIÇÃO DO ITEM|4500|E"_s, u"QTDE|1200|C"_s,
                           u"VL.UNITARIO|1200|C"_s, u"VL.TOTAL|1200|C"_s,  u"MOEDA|1200|C"_s,
                           u"CFMO|1000|C"_s,        u"OS|700|C"_s,         u"CLIENTE|5000|C"_s,
                           u"ENVIO|1000|C"_s};
        QTest::newRow("previsão") << "aprovação" << "9001" << "GRIDPCX" << false
                                  << QStringList{u"ITEM|C"_s,          u"PARCELA|C"_s,         u"DATA PREVISAO|C"_s,
                                                 u"VALOR OCF|E"_s,     u"VALOR REALIZADO|E"_s, u"VALOR PREVISTO|E"_s,
                                                 u"OPERAÇÃO FINANCEIRA|C"_s};
        QTest::newRow("itens no visualizador") << "visualizador" << "9001" << "GRIDRELDADOS" << true << itensViewer;
        QTest::newRow("previsão no visualizador")
            << "visualizador" << "9001" << "GRIDPCX" << false
            << QStringList{u"ITEM|C"_s,      u"PARCELA|C"_s,    u"DATA PREVISAO|C"_s,      u"VALOR PREVISTO|E"_s,
                           u"TIPO OPFI|C"_s, u"FORMA OPFI|C"_s, u"OPERAÇÃO FINANCEIRA|C"_s};
        QTest::newRow("posições no visualizador")
            << "visualizador" << "9001" << "GRIDPOSICAO" << false
            << QStringList{u"ID|C"_s,           u"NR_OCF|C"_s,       u"POSIÇÃO DO FINANCEIRO|E"_s,
                           u"POSICIONADO POR|E"_s, u"DATA POSICAO|C"_s, u"HORA POSICAO|C"_s,
                           u"STATUS DO PROCESSO|E"_s};
    }
    void colunasDasGrades()
    {
        QFETCH(QString, tela);
        QFETCH(QString, nr);
        QFETCH(QString, grade);
        QFETCH(bool, larguras);
        QWidget *onde = nullptr;
        FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC *v = nullptr;
        if (tela == u"visualizador") {
            v = new FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC(sessao_);
            v->setAttribute(Qt::WA_DeleteOnClose);
            v->iniciar();
            v->show();
            QTest::keyClicks(v->TXTNUMERO, nr);
            QTest::keyClick(v->TXTNUMERO, Qt::Key_Return);
            onde = v;
        } else {
            // With no order number the grid of the list is wanted, and opening an order would take
            // the screen away from it.
            if (nr.isEmpty())
                abrirLista();
            else
                abrirOrdem(nr);
            onde = t;
        }
        const ui::Grade *g = onde->findChild<ui::Grade *>(grade);
        QVERIFY(g);
        // Both helpers give a list of texts, one with and one without widths, so one comparison
        // serves both kinds of rows.
        QTEST(larguras ? teste::colunasDaGrade(*g) : teste::cabecalhosDaGrade(*g), "colunas");
        if (v)
            v->close();
    }

    // The viewer's documents of the supplier by its class: RG and CPF for a person,
    // IE and CNPJ for a company, none without a class; another class leaves them
    // as the order before left them. The captions stay.
    void documentosNoVisualizador_data()
    {
        // The classes are given to the supplier one after another, and the order is shown anew
        // after each. Only the state after the last one is compared, so a second class checks what
        // remains of the first.
        QTest::addColumn<QStringList>("classes");
        QTest::addColumn<bool>("visiveis");
        QTest::addColumn<QString>("ierg");
        QTest::addColumn<QString>("cnpjcpf");
        QTest::newRow("pessoa") << QStringList{u"F"_s} << true << "RG-1" << "CPF-1";
        QTest::newRow("empresa") << QStringList{u"J"_s} << true << "IE-1" << "CNPJ-1";
        QTest::newRow("sem classe") << QStringList{u"NULL"_s} << false << "" << "";
        // A class naming no document kind keeps the labels in sight, but none of the
        // documents of the supplier shown before.
        QTest::newRow("outra depois de empresa") << QStringList{u"J"_s, u"X"_s} << true << "" << "";
        QTest::newRow("outra depois de nenhuma") << QStringList{u"NULL"_s, u"X"_s} << false << "" << "";
    }
    void documentosNoVisualizador()
    {
        QFETCH(QStringList, classes);
        auto *v = new FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC(sessao_);
        v->setAttribute(Qt::WA_DeleteOnClose);
        v->iniciar();
        v->show();
        // The documents are written in full every time and only the class changes. What the viewer
        // shows therefore depends on the class and not on a document being absent.
        for (const QString &classe : classes) {
            // NULL goes into the statement as a bare word while a letter is put in quotes; quoted,
            // it would be a class spelled "NULL" instead of no class.
            rodar(u"UPDATE SIS_RS_FORNECEDOR SET RG = 'RG-1', CPF = 'CPF-1', IE = 'IE-1', CNPJ = 'CNPJ-1', CLASSE = "_s
                  + (classe == u"NULL" ? classe : u"'"_s + classe + u"'"_s) + u" WHERE CRS = 300"_s);
            // After the first pass the viewer is showing the order. It has to be taken back to
            // asking for a number before the next one can be typed.
            if (v->LBLPROCESSO == u"SEL")
                QTest::mouseClick(v->BtCancelar, Qt::LeftButton);
            QTest::keyClicks(v->TXTNUMERO, u"9001"_s);
            QTest::keyClick(v->TXTNUMERO, Qt::Key_Return);
            QVERIFY(v->TABGERAL->isVisible());
        }
        // Index 1 is the tab "Razão Social", where the documents stand. Without it in front the
        // visibility compared below would be false for each row.
        v->TABGERAL->setCurrentIndex(1);
        QTEST(v->LBLIERG->isVisible() && v->LBLCNPJCPF->isVisible(), "visiveis");
        QVERIFY(v->LBLMOSTRARG->isVisible() && v->LBLMOSTRACPF->isVisible());
        // The caption reads the same for a person as for a company; only the value beside it
        // changes.
        QCOMPARE(v->LBLMOSTRARG->text(), u"I. E:"_s);
        QTEST(v->LBLIERG->text(), "ierg");
        QTEST(v->LBLCNPJCPF->text(), "cnpjcpf");
        v->close();
    }

    // A supplier order without a live line: told, and the action list's text emptied.
    void visualizadorSemItens()
    {
        // The rows are removed and not marked with 'X' as in the approval screen's test. The
        // viewer lists marked lines too, so marking them would leave its grid filled.
        rodar(u"DELETE FROM compra_pcfor_arqpedido WHERE NR_PCFOR = 501"_s);
        auto *v = new FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC(sessao_);
        v->setAttribute(Qt::WA_DeleteOnClose);
        v->iniciar();
        v->show();
        // The action has a text at opening, so finding it empty at the end shows that the load
        // without items cleared it.
        QVERIFY(!v->CMBSEL->currentText().isEmpty());
        QTest::keyClicks(v->TXTNUMERO, u"9001"_s);
        QTest::keyClick(v->TXTNUMERO, Qt::Key_Return);
        // value(0) gives an empty text when nothing was told, so a missing message fails the
        // comparison instead of reading past the end of the list.
        QCOMPARE(servicos().mensagens.textos().value(0), u"NÃO FOI ENCONTRADO NENHUM ARQUIVO"_s);
        QCOMPARE(v->CMBSEL->currentText(), QString());
        QCOMPARE(v->GRIDRELDADOS->linhasDados(), 0);
        v->close();
    }

    void visualizadorSemOrdem()
    {
        auto *v = new FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC(sessao_);
        v->setAttribute(Qt::WA_DeleteOnClose);
        v->iniciar();
        v->show();
        // The one action, chosen at opening, names its step as a choice by hand would.
        QCOMPARE(v->PSE, std::optional<qint32>(164));
        QCOMPARE(v->LBLPROCESSO, u"INFORMAR"_s);
        // The number box heads the tab order.
        QWidget *primeiro = v->nextInFocusChain();
        // Follows the focus chain from the window to the first widget that accepts Tab. The chain
        // is a ring, so arriving back at the window ends the walk, and the counter bounds it in
        // case it never does.
        for (int n = 0; primeiro && primeiro != v && n < 100000 && !(primeiro->focusPolicy() & Qt::TabFocus);
             primeiro = primeiro->nextInFocusChain(), ++n) {
        }
        QCOMPARE(primeiro ? primeiro->objectName() : QString(), u"TXTNUMERO"_s);
        // No stored order has this number. Besides the message, the viewer must stay on its first
        // step with the box emptied, ready for another number.
        QTest::keyClicks(v->TXTNUMERO, u"4242"_s);
        QTest::keyClick(v->TXTNUMERO, Qt::Key_Return);
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"NÃO FOI LOCALIZADA A ORDEM DE COMPRA "_s});
        QVERIFY(!v->TABGERAL->isVisible());
        QCOMPARE(v->TXTNUMERO->text(), QString());
        v->close();
    }

    // The status rule: first matching row wins; "unchanged" keeps what the caption held.
    void regraDeStatus_data()
    {
        // The columns fill the four members the rule reads: the mode, the finance position, the
        // order type and the status held before. "depois" is the status held afterwards.
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("pfin");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("depois");
        // On approval with position 1 the order type decides: a repair (2) gives 776 and a
        // purchase (1) gives 774. Positions 2 and 3 give 788 and 769. With no position nothing
        // matches and the 774 held before stays.
        QTest::newRow("aprovar reparo") << "APROVAR" << "1" << "2" << "" << "776";
        QTest::newRow("aprovar compra") << "APROVAR" << "1" << "1" << "" << "774";
        QTest::newRow("aprovar posicao 2") << "APROVAR" << "2" << "2" << "" << "788";
        QTest::newRow("aprovar posicao 3") << "APROVAR" << "3" << "1" << "" << "769";
        QTest::newRow("aprovar sem posicao") << "APROVAR" << "" << "1" << "774" << "774";
        // In this mode just one case changes anything: a repair with position 1 goes from 776 to
        // 382. The next two rows hold values that must come back as they were.
        QTest::newRow("especifico reparo") << "AT.ESPECIFICO" << "1" << "2" << "776" << "382";
        QTest::newRow("especifico compra") << "AT.ESPECIFICO" << "1" << "1" << "774" << "774";
        QTest::newRow("especifico posicao 2") << "AT.ESPECIFICO" << "2" << "1" << "788" << "788";
        // Position 3 would give 769 under an approval. The reproval gives 772 all the same, so the
        // mode is looked at before the position.
        QTest::newRow("reprovar") << "REPROVAR" << "3" << "2" << "" << "772";
        QTest::newRow("outro modo") << "SEL" << "1" << "1" << "" << "";
    }
    void regraDeStatus()
    {
        QFETCH(QString, modo);
        QFETCH(QString, pfin);
        QFETCH(QString, tipo);
        QFETCH(QString, antes);
        // The rule reads and writes plain members, so the screen is neither started nor shown. It
        // lives on the stack here and must not be given WA_DeleteOnClose.
        FINANCEIRO_FRMORDEMDECOMPRA_OCF tela(sessao_, u"OCF"_s);
        tela.LBLPROCESSO = modo;
        tela.LBLPFIN = pfin;
        tela.LBLIDtOCF = tipo;
        tela.LBLSPS_NEW = antes;
        tela.ATUALIZAR_STATUS_ARVENTIS();
        QTEST(tela.LBLSPS_NEW, "depois");
    }

    // The hub opens the screen from "Ordem de Compra" on payables only.
    void abertaPeloControleDeDespesa()
    {
        // The hub is created for the expense side, the one on which the button is offered. Its own
        // pointer is local, so the test closes it itself at the end.
        auto *h = new lancamentos::FINANCEIRO_FRMCTRLE_RECDESP(sessao_, u"REAL"_s, u"CTRLE DESPESA"_s);
        h->setAttribute(Qt::WA_DeleteOnClose);
        h->iniciar();
        h->show();
        QVERIFY(h->BTOC->isVisible() && h->BTOC->isEnabled());
        QTest::mouseClick(h->BTOC, Qt::LeftButton);
        QVERIFY(qobject_cast<FINANCEIRO_FRMORDEMDECOMPRA_OCF *>(servicos().navegador.ultima()));
        // Kept in t so that cleanup closes the screen. The cast needs no check, as the line before
        // has confirmed the type.
        t = static_cast<FINANCEIRO_FRMORDEMDECOMPRA_OCF *>(servicos().navegador.ultima());
        QCOMPARE(t->contexto(), u"OCF"_s);
        h->close();
    }
};

// The class is declared in this source file and not in a header, so its generated meta-object code
// has to be included here, after the class; without it the slots could not be found and run.
ARV_TEST_MAIN(tst_FinanceiroFrmOrdemDeCompraOcf)
#include "tst_financeiro_frmordemdecompra_ocf.moc"
