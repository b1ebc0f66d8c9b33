// The issued service-invoice view on the demo invoice, opened as the document
// search opens it and driven through its widgets.
#include "fiscal/screens/nfse_views/fiscal_subfrmnfse_proprio_detalhe.h"

#include "core/ui/grade.h"
#include "fiscal/screens/vistas_documento.h"

#include "banco_teste.h"
#include "registro_teste.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>

#include <functional>

using namespace arv;
using namespace arv::fiscal;
using namespace Qt::Literals::StringLiterals;
using teste::Servicos;
using Vista = FISCAL_SUBFRMNFSe_PROPRIO_DETALHE;

namespace {

// Runs the text against the arventis schema. A single call may hold several statements parted by
// semicolons, as the multi-statement calls below do, so a test can prepare related rows in one
// step.
void executar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(u"arventis"_s, sql);
}

// Puts back what a test changed on the demo invoice.
void restaurar()
{
    // The values written here must stay equal to the ones the tests expect of the untouched demo
    // rows: 1234 is the number in LBLNR_NFSe, 103 the code in LBLCRS, 617.25 the amount of the
    // first instalment. The deletes take away rows that emitidoPor and dinheiro insert under fixed
    // keys (83001, 83002, 83091); left in place they would meet the next data row's insert of the
    // same keys. A test that changes a further column needs its reset added here.
    executar(uR"(
UPDATE fiscal_arqlf_nfse SET nFat = 8300, SIT_REG = 'E', CF_EM = 1 WHERE PR_NFSe = 8300;
DELETE FROM SIS_SRS_USUARIO WHERE CUS IN (83001, 83002);
UPDATE fiscal_arqlf_nfse_proprio SET NR_NFSe = 1234 WHERE PR_NFSe = 8300;
UPDATE fin_receita SET IDtRS = 1, cRS = 103, vDESC = NULL, vTroco = NULL, TPAR = 2 WHERE NR_RECEITA = 8300;
DELETE FROM fin_receita_fatura_baixa WHERE nBAIXA = 83091;
DELETE FROM fin_conta_opcx_baixa WHERE nBAIXA = 83091;
UPDATE fin_receita_fatura SET vFATURA = 617.25 WHERE NR_FATURA = 8300;
UPDATE fin_receita_fatura SET SIT_REG = 'E' WHERE NR_FATURA IN (8300, 8301);
UPDATE fatlog_faturamento_relfat SET SIT_REG = 'E' WHERE nFat = 8300;
UPDATE fatlog_arqrelfat SET SIT_REG = 'E' WHERE IDFat = 8300;
)"_s);
}

// Compared character by character, with the accents and the space before the exclamation mark.
// gradeSemRegistro expects this same text for the billing grid and for the billed items grid.
const QString kSemRegistro = u"NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"_s;

} // namespace

// A test here prepares the database with executar, opens a fresh view with abrir, reads its
// widgets and ends with fechar. A failed QVERIFY or QCOMPARE returns from the test at once, so
// nothing after it runs; that is why the demo rows are put back by init before the next test and
// not at the end of each one.
class tst_FiscalSubfrmnfseProprioDetalhe : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    // Returns the view for the given pre-note, or null when no opener is registered for this kind
    // of document or when the dialog opened last is not this view. A pre-note that does not exist
    // still gives a view, as naoLocalizada shows, so a null result speaks of the opening and not
    // of the data.
    Vista *abrir(qint32 prNfse)
    {
        // Emptied first so that the dialog taken from the navigator further down can only be the
        // one this call opens, not one left by an earlier test.
        Servicos::atual().navegador.limpar();
        ChaveDocumento chave;
        chave.modelo = 99;
        chave.prNfse = prNfse;
        const AbridorVista abridor = abridorDaVista(VistaDocumento::NfsePropria);
        if (!abridor)
            return nullptr;
        abridor(sessao_, chave, nullptr);
        auto *v = qobject_cast<Vista *>(Servicos::atual().navegador.ultima());
        // Several tests use isVisible and mouse clicks, and a child widget counts as visible only
        // while its window is shown.
        if (v)
            v->show();
        return v;
    }

    // Accepts null, which falhaDaLeitura relies on: it hands over whatever abrir returned without
    // checking it first.
    static void fechar(Vista *v)
    {
        if (!v)
            return;
        // With this attribute set, closing the window would also delete the widget. It is taken
        // off so that the explicit delete is the one deletion; the pointer must not be used after
        // the call.
        v->setAttribute(Qt::WA_DeleteOnClose, false);
        delete v;
    }

    // Reads a control by its object name, as a label first and then as a combo box, so that the
    // data tables can mix both kinds in one column.
    static QString celula(const Vista *v, const QString &nome)
    {
        if (const QLabel *l = v->rotulo(nome))
            return l->text();
        if (const auto *c = v->findChild<QComboBox *>(nome))
            return VistaNfse::textoDe(c);
        // A text that no test expects. Were it empty, a row expecting an empty field would also
        // pass when the control is missing or renamed.
        return u"<sem controle>"_s;
    }

private Q_SLOTS:
    void initTestCase()
    {
        sessao_.CUS = 1;
        sessao_.usuario = u"DEMO"_s;
        sessao_.cRSS = 1;
        teste::BancoTeste &banco = teste::BancoTeste::atual();
        // The scripts are loaded in the listed order. A new script that refers to rows of another
        // has to come after it.
        for (const char *arquivo :
             {"db/demo/arventis/0110_contas.sql", "db/demo/arventis/0120_demo.sql", "db/demo/arventis/0130_produtos.sql",
              "db/demo/arventis/1400_partes.sql", "db/demo/arventis/1500_clientes_fornecedores.sql",
              "db/demo/arventis/8300_nfse.sql"})
            banco.carregarArquivo(u"arventis"_s, QString::fromLatin1(arquivo));
    }
    // Qt Test calls this before each test function and again before each data row, so every row
    // starts from the restored invoice and with the services cleared. Checks such as "exactly one
    // message" depend on that.
    void init()
    {
        restaurar();
        Servicos::atual().limpar();
    }
    // No init follows the last test, so its changes have to be undone here before the database is
    // left to others.
    void cleanupTestCase() { restaurar(); }

    void identidade()
    {
        Vista *v = abrir(8300);
        QVERIFY(v);
        QCOMPARE(v->windowTitle(), u"CONSULTA - NOTA FISCAL"_s);
        QCOMPARE(v->CFS, 684);
        QCOMPARE(v->LBLFORMULARIO, u"DETALHE NFSe PROPRIO"_s);
        QCOMPARE(v->LBLPROCESSO, u"SEL"_s);
        // The same process code that falhaDaLeitura expects in the PRC column of the error record.
        QCOMPARE(v->textoPRC(), u"93010"_s);
        QCOMPARE(v->TABGERAL->currentIndex(), 0);
        QCOMPARE(v->TABNOTASERV->currentIndex(), 0);
        QCOMPARE(v->TABFIN->currentIndex(), 0);
        for (int i = 0; i < 6; ++i)
            QVERIFY(v->abaOferecida(u"TABGERAL", i));
        QCOMPARE(v->TABGERAL->tabText(0), u"Nota Fiscal "_s);
        QCOMPARE(v->TABGERAL->tabText(3), u"Detalhe nFat"_s);
        // The "info" page with its empty grid, offered and shown.
        QCOMPARE(v->TABFIN->count(), 4);
        QCOMPARE(v->TABFIN->tabText(3), u"info"_s);
        QVERIFY(v->abaOferecida(u"TABFIN", 3));
        // isHidden tells whether the frame itself was hidden. isVisible would also be false
        // whenever the tab page holding the frame is not in front, so it cannot be used for
        // controls on the other pages.
        QVERIFY(!v->quadro(u"FRAFINANCEIRO")->isHidden());
        QCOMPARE(v->GRIDFINANCEIRO->linhasDados(), 0);
        QVERIFY(v->botaoVista(u"BtCancelar")->isVisible());
        QCOMPARE(v->botaoVista(u"BtCancelar")->text(), u"&Cancelar"_s);
        QVERIFY(v->findChild<QPushButton *>(u"BtSair"_s)); // the screen's own name
        QVERIFY(v->botaoVista(u"BtSair")->isVisible());
        QVERIFY(v->botaoVista(u"BTAJUDA")->isVisible());
        // Its help button has no action: there with or without a help window.
        QVERIFY(v->botaoVista(u"BTAJUDA")->isEnabled());
        // The mark code is not on the screen; the issuer line and the rates beside
        // the income-tax and social-security lines are, empty.
        QVERIFY(!v->rotulo(u"LBLcMZ"));
        // Comparing with an empty text also proves that the labels exist, since celula answers
        // "<sem controle>" for a missing one.
        for (const QString &n : {u"LBLpIRPJ"_s, u"LBLpINSS"_s})
            QCOMPARE(celula(v, n), QString());
        QCOMPARE(celula(v, u"LBLEMITENTE"_s), QString());
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
        // "Dest" and "Emit" are there and open nothing.
        v->TABGERAL->setCurrentIndex(2);
        // The page with these two buttons was brought to the front just above; on a page behind
        // they would fail the visibility check.
        for (const auto &[nome, legenda] : {std::pair{u"BTDESTINATARIO"_s, u"Dest"_s}, std::pair{u"BTEMITENTE"_s, u"Emit"_s}}) {
            auto *b = v->findChild<QPushButton *>(nome);
            QVERIFY2(b, qPrintable(nome));
            QCOMPARE(b->text(), legenda);
            QVERIFY(b->isVisible());
            QTest::mouseClick(b, Qt::LeftButton);
        }
        // The view is still the last dialog the navigator knows and no message was recorded, which
        // together show that neither click had an effect outside the view.
        QCOMPARE(Servicos::atual().navegador.ultima(), static_cast<QDialog *>(v));
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
        fechar(v);
    }

    // The ISS retention choice is on the NFSe page as designed, "ISS-NÃO RETER"
    // chosen, whatever the invoice holds.
    // The view stands at the screen's top left corner, over an opener placed away from it.
    void abreNoCanto()
    {
        // This test repeats the steps of abrir because abrir passes no opener. The opener lives
        // until the end of the function, so fechar deletes the view while its opener still exists.
        const std::unique_ptr<QWidget> abridor = teste::abridorAfastado();
        Servicos::atual().navegador.limpar();
        ChaveDocumento chave;
        chave.modelo = 99;
        chave.prNfse = 8300;
        abridorDaVista(VistaDocumento::NfsePropria)(sessao_, chave, abridor.get());
        auto *v = qobject_cast<Vista *>(Servicos::atual().navegador.ultima());
        QVERIFY(v);
        v->show();
        // The window system may place a window only when it is really shown, so the position is
        // read after the exposure and not straight after show.
        QVERIFY(QTest::qWaitForWindowExposed(v));
        QCOMPARE(teste::naTela(v).topLeft(), QPoint(0, 0));
        fechar(v);
    }

    void retencaoIss()
    {
        Vista *v = abrir(8300);
        QVERIFY(v);
        const auto *sim = v->findChild<QRadioButton *>(u"OPTISS_SIM"_s);
        const auto *nao = v->findChild<QRadioButton *>(u"OPTISS_NAO"_s);
        QVERIFY(sim && nao);
        QCOMPARE(sim->text(), u"ISS-RETER"_s);
        QCOMPARE(nao->text(), u"ISS-NÃO RETER"_s);
        // Both buttons are checked, because two radio buttons may both be off: the first one being
        // off does not prove that the second is chosen.
        QVERIFY(!sim->isChecked());
        QVERIFY(nao->isChecked());
        QVERIFY(v->findChild<QComboBox *>(u"CMBRETER_FONTE"_s));
        fechar(v);
    }

    void rotulos_data()
    {
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QString>("esperado");
        // The control's name serves both as the name of the data row and as the first column, so a
        // failure report tells which control differed.
        auto l = [](const char *c, const QString &e) { QTest::newRow(c) << QString::fromLatin1(c) << e; };
        l("LBLPR_NFSe", u"8300"_s);
        l("LBLFC_DT_HR_EM", u"USUARIO DEMONSTRACAO - 25/11/2026 - 09:45:10"_s);
        // Filled with zeros to nine digits, so 42 reads 000000042; the numbers in the grids follow
        // the same width, as in 000008300.
        l("LBLNR_NFFAT", u"000000042"_s);
        l("LBLDT_NFFAT", u"25/11/2026"_s);
        l("LBLSTATUS_ARVENTIS", u"PRENOTA DE SERVICO APTA A EMISSAO DA NFSe"_s);
        l("LBLNR_NFSe", u"1234"_s);
        l("LBLDT_NFSe", u"25/11/2026"_s);
        l("LBLSERIE", u"1"_s);
        l("LBLRPS", u"8300"_s);
        l("CMBTIPO_RPS", u"1-RPS"_s);
        l("CMBNATUREZANFSE", u"TRIBUTAÇÃO NO MUNICIPIO"_s);
        // The work codes the invoice holds are not shown.
        l("CMBOBRA_CADE", QString());
        l("CMBOBRA", QString());
        l("CMBARTE", QString());
        l("CMBRETER_FONTE", QString());
        l("LBLCRS", u"103"_s);
        // Differs from LBLcMZ, which identidade expects to be absent, only in the case of one
        // letter. The lookup by name must therefore tell upper from lower case.
        l("LBLCMZ", u"103"_s);
        l("LBLDESTINATARIO", u"INDUSTRIA METALURGICA PAULISTA LTDA"_s);
        l("LBLTIPO_FAT", u"FATURAMENTO DE SERVIÇO"_s);
        l("LBLNR_FAT", u"8300"_s);
        l("LBLnFat", u"8300"_s);
        l("LBLvTotServ", u"1.234,50"_s);
        l("LBLvTotVda", u"0,00"_s);
        // The demo amounts fit together: the billing grid's 734,50 and 500,00 make 1.234,50, and
        // so do two instalments of 617,25. Changing one of them in the demo data means changing
        // the others here too.
        l("LBLvTotFat", u"1.234,50"_s);
        l("LBLvTotReceita", u"1.234,50"_s);
        l("LBLSIGLA_SERV", u"R$"_s);
        l("LBLMOEDA_ORIGINAL", u"REAL"_s);
        l("LBLNR_RECEITA", u"8300"_s);
        l("LBLvOrig", u"1.234,50"_s);
        // The demo receivable has no discount, and an empty one is expected with a point, unlike
        // the other amounts in this table. The filled case, with a comma, is a row of dinheiro.
        l("LBLvDesc", u"0.00"_s);
        l("LBLvLiq", u"1.234,50"_s);
        l("LBLvPag", QString());
        l("LBLvTroco", u"0.00"_s);
        l("LBLFORMA_OPFI", u"PARCELADO"_s);
        l("LBLOPERACAO_FINANCEIRA", u"BOLETO BANCARIO"_s);
        l("LBLTPAR", u"2"_s);
        l("LBLDT_VCTO", u"25/12/2026"_s);
        l("LBLvSERVICO", u"1.234,50"_s);
        l("LBLvTotRetCSLL", u"12,35"_s);
        // The rates and amounts agree on the base of 1.234,50: 1% is 12,345, shown as 12,35, and
        // the 5% of LBLpISS is 61,725, shown as 61,73. Half a cent goes up in both.
        l("LBLpCSLL", u"1,00"_s);
        l("LBLvTotRetPis", u"8,02"_s);
        l("LBLvTotRetCofins", u"37,04"_s);
        l("LBLvTotBC_IRRF", u"1.234,50"_s);
        l("LBLvTotIRRF", u"18,52"_s);
        l("LBLvTotBC_Iss", u"1.234,50"_s);
        l("LBLpISS", u"5,00"_s);
        l("LBLvTotIss", u"61,73"_s);
        l("LBLvTotISSRet", u"0,00"_s);
        l("LBLvLIQUIDO", u"1.234,50"_s);
    }
    void rotulos()
    {
        QFETCH(QString, controle);
        QFETCH(QString, esperado);
        Vista *v = abrir(8300);
        QVERIFY(v);
        QCOMPARE(celula(v, controle), esperado);
        fechar(v);
    }

    // "EMITIDO POR ": the user's name, date and time; empty without a name,
    // whatever the date and time.
    void emitidoPor_data()
    {
        QTest::addColumn<int>("usuario");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("com nome") << 1 << u"USUARIO DEMONSTRACAO - 25/11/2026 - 09:45:10"_s;
        QTest::newRow("nome em branco") << 83001 << QString();
        QTest::newRow("nome nulo") << 83002 << QString();
        // Code 83999 is never inserted, so this row covers an issuer without a user record, while
        // the two rows above have a record without a usable name.
        QTest::newRow("sem usuario") << 83999 << QString();
    }
    void emitidoPor()
    {
        QFETCH(int, usuario);
        QFETCH(QString, esperado);
        // Both users are inserted for each data row, whichever code that row gives the invoice;
        // init removes them before the next one. The adjacent literals form one string, so the %1
        // in the second statement is filled by the arg call at its end.
        executar(u"INSERT INTO SIS_SRS_USUARIO (CUS, NOME) VALUES (83001, ''), (83002, NULL);"
                 "UPDATE fiscal_arqlf_nfse SET CF_EM = %1 WHERE PR_NFSe = 8300"_s.arg(usuario));
        Vista *v = abrir(8300);
        QVERIFY(v);
        QCOMPARE(celula(v, u"LBLFC_DT_HR_EM"_s), esperado);
        fechar(v);
    }

    // The billing and receivable totals carry a fixed "R$" at their left; the
    // service and sale totals the receivable's currency sign.
    void sinaisDeMoeda_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("sinal");
        QTest::newRow("TOTAL FAT") << u"LBLvTotFat"_s << u"R$"_s;
        QTest::newRow("VALOR RECEITA") << u"LBLvTotReceita"_s << u"R$"_s;
        // The second column holds either the sign itself or the object name of the label that
        // shows it. The test tells them apart by the prefix LBL, so a literal sign must not begin
        // with these letters.
        QTest::newRow("TOTAL DE SERVIÇO") << u"LBLvTotServ"_s << u"LBLSIGLA_SERV"_s;
        QTest::newRow("TOTAL VENDA") << u"LBLvTotVda"_s << u"LBLSIGLA_VDA"_s;
    }
    void sinaisDeMoeda()
    {
        QFETCH(QString, valor);
        QFETCH(QString, sinal);
        Vista *v = abrir(8300);
        QVERIFY(v);
        QLabel *l = v->rotulo(valor);
        QVERIFY(l);
        // The widget laid out just left of the value, in the same row of its field.
        QWidget *antes = nullptr;
        // Searches the layout and its nested layouts depth first and stops at the first hit. It is
        // a std::function because a lambda held in auto could not call itself by name. Widgets
        // that have a layout of their own are not entered; starting from the label's own parent
        // makes that unnecessary.
        const std::function<bool(QLayout *)> procurar = [&](QLayout *lay) {
            for (int i = 0; i < lay->count(); ++i) {
                if (lay->itemAt(i)->widget() == l) {
                    // A label that comes first in its row, or that follows a spacer, leaves this
                    // null. The cast further down then gives null as well and the test fails there
                    // instead of reading a wrong neighbour.
                    antes = i > 0 ? lay->itemAt(i - 1)->widget() : nullptr;
                    return true;
                }
                if (QLayout *sub = lay->itemAt(i)->layout(); sub && procurar(sub))
                    return true;
            }
            return false;
        };
        QVERIFY(procurar(l->parentWidget()->layout()));
        auto *rotuloAntes = qobject_cast<QLabel *>(antes);
        QVERIFY(rotuloAntes);
        if (sinal.startsWith(u"LBL"))
            QCOMPARE(rotuloAntes->objectName(), sinal);
        else
            QCOMPARE(rotuloAntes->text(), sinal);
        fechar(v);
    }

    void paginas()
    {
        Vista *v = abrir(8300);
        QVERIFY(v);
        QCOMPARE(v->TXTDESCRICAO_SERVICO->toPlainText(), u"REPARO DE PLACAS LOGICAS DE IMPRESSORAS"_s);
        // Two instalments: the count and term, not the single due date.
        QVERIFY(!v->quadro(u"FRAOPFI_PARCELA")->isHidden());
        // The two frames exclude each other. The demo receivable has two instalments;
        // semFaturamento covers the opposite case, where LBLTPAR reads 1 and the due date is shown
        // instead.
        QVERIFY(v->quadro(u"FRAOPFI_VENCTO")->isHidden());
        QVERIFY(!v->quadro(u"FRACONSTRUCAO_CIVIL")->isHidden());
        fechar(v);
    }

    // One fiscal billing in two controls, another in none: three rows, each with
    // its item number, and the count the last row's number.
    void gradeFaturamento()
    {
        Vista *v = abrir(8300);
        QVERIFY(v);
        const ui::Grade *g = v->GRIDFATURAMENTO;
        // Row 0 of a grid holds the headings and is not counted by linhasDados, so the data runs
        // from row 1 up to and including linhasDados.
        QCOMPARE(g->colunas(), 27);
        QCOMPARE(g->texto(0, 26), u"STATUS DO PROCESSO"_s);
        QCOMPARE(g->linhasDados(), 3);
        const QStringList l1 = g->textosLinha(1);
        // Columns 0 to 11 are compared here and 17 to 25 in the next check; columns 12 to 16 of
        // this row are not looked at.
        QCOMPARE(l1.mid(0, 12), (QStringList{u"1"_s, u"8300"_s, u"24/11/2026"_s, u"INDUSTRIA METALURGICA PAULISTA LTDA"_s,
                                           u"000008300"_s, u"24/11/2026"_s, u"1"_s, QString(), u"24/11/2026"_s,
                                           u"734,50"_s, QString(), u"734,50"_s}));
        QCOMPARE(l1.mid(17, 9), (QStringList{QString(), u"8300"_s, QString(), QString(), u"ENTREGA"_s, u"8300"_s,
                                           u"8300"_s, u"26/11/2026"_s, u"1"_s}));
        QCOMPARE(g->texto(2, 0), u"2"_s);
        QCOMPARE(g->texto(2, 1), u"8300"_s);
        QCOMPARE(g->texto(2, 21), u"RETIRADA PELO CLIENTE"_s);
        QCOMPARE(g->texto(2, 22), u"8301"_s);
        QCOMPARE(g->texto(2, 23), QString());
        QCOMPARE(g->texto(3, 0), u"3"_s);
        QCOMPARE(g->texto(3, 1), u"8301"_s);
        QCOMPARE(g->texto(3, 11), u"500,00"_s);
        QCOMPARE(g->texto(3, 22), QString());
        const QLabel *contagem = v->rotulo(u"LBLITENSELECIONADOS_fat");
        QVERIFY(!contagem->isHidden());
        // The count is of rows, not of billings: billing 8300 fills two rows, one for each of the
        // controls 8300 and 8301 in column 22, and billing 8301 fills the third.
        QCOMPARE(contagem->text(), u"Foram selecionados >> 3 Items"_s);
        fechar(v);
    }

    void itensFaturados()
    {
        Vista *v = abrir(8300);
        QVERIFY(v);
        const ui::Grade *g = v->GRIDRELDADOS;
        QCOMPARE(g->colunas(), 27);
        QCOMPARE(g->linhasDados(), 1);
        const QStringList l = g->textosLinha(1);
        // The last of these ten columns joins a number and a date in one text, 000008300 and
        // 10/11/2026.
        QCOMPARE(l.mid(0, 10), (QStringList{u"8300"_s, u"8300"_s, u"83000"_s, u"PLACA LOGICA IMPRESSORA AL-900"_s,
                                          QString(), u"734,50"_s, u"SP-8300"_s, u"CI-8300"_s, QString(),
                                          u"000008300 - 10/11/2026"_s}));
        QCOMPARE(l.at(16), u"8300"_s);
        // The service order's entry date in the date's usual text, as the invoice date shows.
        QCOMPARE(l.at(12), u"10/11/2026"_s);
        fechar(v);
    }

    // An instalment with two card receipts takes two numbered rows.
    void parcelas()
    {
        Vista *v = abrir(8300);
        QVERIFY(v);
        const ui::Grade *g = v->GRIDFATURA;
        QCOMPARE(g->colunas(), 13);
        // Two instalments give three rows. Column 0 numbers the rows, 001 to 003, while column 1
        // gives the instalment out of the total, so the last row reads 003 but 002/002. Dates and
        // amounts in this grid stand as 2026-12-25 and 617.25, not in the Brazilian form that the
        // labels use.
        QCOMPARE(g->linhasDados(), 3);
        QCOMPARE(g->textosLinha(1),
                 (QStringList{u"001"_s, u"001/002"_s, u"1234-1"_s, u"2026-12-25"_s, u"617.25"_s, u"CARTAO CREDITO"_s,
                              u"8300"_s, u"1"_s, u"03"_s, u"2"_s, u"01.425.787/0001-04"_s, u"01"_s, u"AUT-830001"_s}));
        QCOMPARE(g->texto(2, 0), u"002"_s);
        QCOMPARE(g->texto(2, 12), u"AUT-830002"_s);
        QCOMPARE(g->textosLinha(3),
                 (QStringList{u"003"_s, u"002/002"_s, u"1234-2"_s, u"2027-01-25"_s, u"617.25"_s, u"BOLETO BANCARIO"_s,
                              u"8301"_s, u"1"_s, u"15"_s, QString(), QString(), QString(), QString()}));
        // The payment details of the same receivable.
        const ui::Grade *p = v->GRIDINFOPag;
        QVERIFY(p->linhasDados() >= 2);
        QCOMPARE(p->texto(0, 0), u"MEIO DE PAGAMENTO"_s);
        QCOMPARE(p->texto(1, 0), u"03"_s);
        QCOMPARE(p->texto(1, 2), u"1"_s);
        // linhasDados is itself the index of the last data row, because the headings take row 0.
        QCOMPARE(p->texto(p->linhasDados(), 0), u"15"_s);
        fechar(v);
    }

    // Deleted instalments are neither listed nor counted: the numbering runs on the
    // live ones; with none live the grid keeps its headings and nothing is told.
    void parcelasExcluidas_data()
    {
        QTest::addColumn<QString>("excluidas");
        QTest::addColumn<QStringList>("numeros"); // column 0 and the instalment key of each row
        // With 8300 gone its two card rows go as well, and 8301 moves from number 003 to 001.
        QTest::newRow("the first") << u"8300"_s << QStringList{u"001:8301"_s};
        QTest::newRow("the second") << u"8301"_s << QStringList{u"001:8300"_s, u"002:8300"_s};
        QTest::newRow("both") << u"8300, 8301"_s << QStringList{};
    }
    void parcelasExcluidas()
    {
        QFETCH(QString, excluidas);
        QFETCH(QStringList, numeros);
        // The column holds a list ready for the IN clause, so the row "both" deletes two
        // instalments with one statement.
        executar(u"UPDATE fin_receita_fatura SET SIT_REG = 'X' WHERE NR_FATURA IN (%1)"_s.arg(excluidas));
        Vista *v = abrir(8300);
        QVERIFY(v);
        const ui::Grade *g = v->GRIDFATURA;
        QCOMPARE(g->colunas(), 13);
        QCOMPARE(g->texto(0, 4), u"VL.FATURA"_s);
        QStringList vistos;
        for (int r = 1; r <= g->linhasDados(); ++r)
            vistos << g->texto(r, 0) + u':' + g->texto(r, 6);
        QCOMPARE(vistos, numeros);
        // An empty instalment grid is silent, in contrast with the two grids of gradeSemRegistro,
        // which warn.
        QVERIFY(Servicos::atual().mensagens.textos().isEmpty());
        fechar(v);
    }

    // A billing whose links are all deleted, or a fiscal billing without a live
    // billed item: that grid's warning once, its headings alone; the other grid loads.
    void gradeSemRegistro_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("faturamentos");
        QTest::addColumn<int>("itens");
        // Both grids end up empty here, yet a single warning is expected. In the row below the
        // billing grid keeps its three rows and the one warning comes from the items grid.
        QTest::newRow("links of the billing deleted")
            << u"UPDATE fatlog_faturamento_relfat SET SIT_REG = 'X' WHERE nFat = 8300"_s << 0 << 0;
        QTest::newRow("billed item deleted")
            << u"UPDATE fatlog_arqrelfat SET SIT_REG = 'X' WHERE IDFat = 8300"_s << 3 << 0;
    }
    void gradeSemRegistro()
    {
        QFETCH(QString, sql);
        QFETCH(int, faturamentos);
        QFETCH(int, itens);
        executar(sql);
        Vista *v = abrir(8300);
        QVERIFY(v);
        // Comparing the whole list proves the text and that it came once; it also makes the access
        // to the first message below it valid.
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{kSemRegistro});
        const teste::MensagemVista &m = Servicos::atual().mensagens.vistas().front();
        QCOMPARE(m.titulo, u"ATENÇÃO"_s);
        QCOMPARE(m.icone, ui::Mensagens::Icone::Alerta);
        QCOMPARE(m.botoes, ui::Mensagens::Botoes::Ok);
        QCOMPARE(v->GRIDFATURAMENTO->linhasDados(), faturamentos);
        QCOMPARE(v->GRIDFATURAMENTO->colunas(), 27);
        QCOMPARE(v->rotulo(u"LBLITENSELECIONADOS_fat"_s)->isHidden(), faturamentos == 0);
        QCOMPARE(v->GRIDRELDADOS->linhasDados(), itens);
        QCOMPARE(v->GRIDRELDADOS->colunas(), 27);
        QCOMPARE(v->GRIDRELDADOS->texto(0, 0), u"IDFat"_s);
        fechar(v);
    }

    // Without a billing: no receivable, the due-date frame, no grid read, no message.
    void semFaturamento()
    {
        // The invoice itself stays, so its own number is still shown below, while what hangs on
        // the billing falls back: names and codes to empty, the billing total to "0,00", discount
        // and change to "0.00", and the instalment count to 1.
        executar(u"UPDATE fiscal_arqlf_nfse SET nFat = NULL WHERE PR_NFSe = 8300"_s);
        Vista *v = abrir(8300);
        QVERIFY(v);
        QCOMPARE(celula(v, u"LBLNR_NFSe"_s), u"1234"_s);
        QCOMPARE(celula(v, u"LBLnFat"_s), QString());
        QCOMPARE(celula(v, u"LBLNR_RECEITA"_s), QString());
        QCOMPARE(celula(v, u"LBLvTotFat"_s), u"0,00"_s);
        QCOMPARE(celula(v, u"LBLvDesc"_s), u"0.00"_s);
        QCOMPARE(celula(v, u"LBLvTroco"_s), u"0.00"_s);
        QCOMPARE(celula(v, u"LBLTPAR"_s), u"1"_s);
        QCOMPARE(celula(v, u"LBLDESTINATARIO"_s), QString());
        QVERIFY(v->quadro(u"FRAOPFI_PARCELA")->isHidden());
        QVERIFY(!v->quadro(u"FRAOPFI_VENCTO")->isHidden());
        QCOMPARE(v->GRIDFATURAMENTO->linhasDados(), 0);
        QVERIFY(v->rotulo(u"LBLITENSELECIONADOS_fat")->isHidden());
        QCOMPARE(v->GRIDRELDADOS->linhasDados(), 0);
        QCOMPARE(v->GRIDFATURA->linhasDados(), 0);
        QCOMPARE(v->GRIDINFOPag->linhasDados(), 0);
        QCOMPARE(v->GRIDINFOPag->colunas(), 4);
        // This is the difference from gradeSemRegistro: there a billing exists and finds no rows,
        // which warns; here there is no billing to look for, and the grids stay empty without a
        // word.
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
        fechar(v);
    }

    // A failing read of the invoice is recorded under the display's tag, with the
    // view's process, and ends the application.
    void falhaDaLeitura()
    {
        // Cleared before the failure is provoked, since the test expects exactly one record
        // afterwards.
        teste::limparRegistroErros();
        executar(u"RENAME TABLE fiscal_arqlf_nfse_proprio TO tst_fora_nfse_proprio"_s);
        // Set up right after the rename so that the table gets its name back even when a check
        // fails and returns early. Without it restaurar and the later tests would not find the
        // table. The guard also clears the recorded end of the application, which would otherwise
        // carry over to the next test.
        const auto voltar = qScopeGuard([] {
            executar(u"RENAME TABLE tst_fora_nfse_proprio TO fiscal_arqlf_nfse_proprio"_s);
            Servicos::atual().encerramento.limpar();
        });
        // The result is not checked, because the subject is the recorded failure and not the view;
        // fechar copes with either outcome.
        Vista *v = abrir(8300);
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), u"T-0684-00012"_s);
        QCOMPARE(r[0].texto(u"ERRO"), u"MOSTRAR_DADOS"_s);
        QCOMPARE(r[0].texto(u"PRC"), u"93010"_s);
        // No step is ever chosen here: the registry writes its "1" for the empty one.
        QCOMPARE(r[0].texto(u"PSE"), u"1"_s);
        fechar(v);
    }

    // A pre-note not found: the message, every field empty, the pre-note shown as 0.
    void naoLocalizada()
    {
        Vista *v = abrir(9999);
        QVERIFY(v);
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{u"NÃO FOI LOCALIZADA A NOTA DE SERVIÇO "_s});
        QCOMPARE(celula(v, u"LBLPR_NFSe"_s), u"0"_s);
        QCOMPARE(celula(v, u"LBLNR_NFSe"_s), QString());
        QCOMPARE(v->GRIDFATURAMENTO->linhasDados(), 0);
        fechar(v);
    }

    // The invoice gone between two reads: nothing of it stays on the screen.
    void naoLocalizadaAoRelerPelaGrade()
    {
        Vista *v = abrir(8300);
        QVERIFY(v);
        // Establishes that the rows were there, so that the zero further down proves they were
        // cleared and not that they were never loaded.
        QCOMPARE(v->GRIDFATURAMENTO->linhasDados(), 3);
        executar(u"UPDATE fiscal_arqlf_nfse SET SIT_REG = 'X' WHERE PR_NFSe = 8300"_s);
        // The list is compared as a whole after the click, so it must hold nothing from the
        // opening.
        Servicos::atual().mensagens.limpar();
        teste::clicarLinha(v->GRIDDADOS, 1);
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{u"NÃO FOI LOCALIZADA A NOTA DE SERVIÇO "_s});
        QCOMPARE(celula(v, u"LBLPR_NFSe"_s), u"0"_s);
        for (const QString &c : {u"LBLNR_NFSe"_s, u"LBLDESTINATARIO"_s, u"LBLnFat"_s, u"LBLvSERVICO"_s, u"CMBTIPO_RPS"_s})
            QCOMPARE(celula(v, c), QString());
        QVERIFY(v->TXTDESCRICAO_SERVICO->toPlainText().isEmpty());
        QCOMPARE(v->GRIDFATURAMENTO->linhasDados(), 0);
        QCOMPARE(v->GRIDFATURA->linhasDados(), 0);
        QCOMPARE(v->GRIDINFOPag->linhasDados(), 0);
        fechar(v);
    }

    // "&Cancelar" and the grid click read the same pre-note again.
    void relerMesmaChave_data()
    {
        QTest::addColumn<bool>("pelaGrade");
        QTest::newRow("Cancelar") << false;
        QTest::newRow("GRIDDADOS") << true;
    }
    void relerMesmaChave()
    {
        QFETCH(bool, pelaGrade);
        Vista *v = abrir(8300);
        QVERIFY(v);
        // The number is changed behind the open view, from 1234 to 4321. The label can show 4321
        // only if the view really reads the database again.
        executar(u"UPDATE fiscal_arqlf_nfse_proprio SET NR_NFSe = 4321 WHERE PR_NFSe = 8300"_s);
        // Leaves the first page on purpose: the later check for index 0 would otherwise hold
        // without the view doing anything.
        v->TABGERAL->setCurrentIndex(4);
        if (pelaGrade)
            teste::clicarLinha(v->GRIDDADOS, 1);
        else
            QTest::mouseClick(v->botaoVista(u"BtCancelar"), Qt::LeftButton);
        QCOMPARE(celula(v, u"LBLPR_NFSe"_s), u"8300"_s);
        QCOMPARE(celula(v, u"LBLNR_NFSe"_s), u"4321"_s);
        QCOMPARE(v->TABGERAL->currentIndex(), 0);
        QCOMPARE(v->GRIDFATURAMENTO->linhasDados(), 3);
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
        fechar(v);
    }

    // Money and the rate in the Brazilian form, but the change and the instalment's
    // value with a point and no thousands mark, and an empty discount or change "0.00".
    void dinheiro_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("troco") << u"UPDATE fin_receita SET vTroco = 1234.5 WHERE NR_RECEITA = 8300"_s
                               << u"LBLvTroco"_s << u"1234.50"_s;
        QTest::newRow("troco vazio") << u"UPDATE fin_receita SET vTroco = NULL WHERE NR_RECEITA = 8300"_s
                                     << u"LBLvTroco"_s << u"0.00"_s;
        QTest::newRow("desconto") << u"UPDATE fin_receita SET vDESC = 1234.5 WHERE NR_RECEITA = 8300"_s
                                  << u"LBLvDesc"_s << u"1.234,50"_s;
        QTest::newRow("desconto vazio") << u"UPDATE fin_receita SET vDESC = NULL WHERE NR_RECEITA = 8300"_s
                                        << u"LBLvDesc"_s << u"0.00"_s;
        // The amount paid is what the settlement chain paid on the live instalments,
        // whatever the receivable's own paid column holds.
        const QString cheio = u"UPDATE fin_receita SET vPag = 1234.5 WHERE NR_RECEITA = 8300; "_s;
        // The first placeholder is the state of the settlement, the second the amount paid on
        // instalment 8301; 8300 is paid 617.25 in each case. The payment rows keep the state 'E',
        // so in "baixa desfeita" the settlement's own 'X' alone must be enough to leave the field
        // empty.
        const QString baixa = u"INSERT INTO fin_conta_opcx_baixa (nBAIXA, SIT_REG) VALUES (83091, '%1'); "
                              "INSERT INTO fin_receita_fatura_baixa (nBAIXA, NR_FATURA, vPAGO, DT_PAGO, SIT_REG) "
                              "VALUES (83091, 8300, 617.25, '2026-12-25', 'E'), (83091, 8301, %2, '2027-01-25', 'E')"_s;
        QTest::newRow("pago") << cheio + baixa.arg(u"E"_s, u"617.25"_s) << u"LBLvPag"_s << u"1.234,50"_s;
        // 617,25 and 0,01 add up to 617,26, while the receivable's own column holds 1234.5. The
        // result shows which of the two sources the label follows.
        QTest::newRow("pago em parte") << cheio + baixa.arg(u"E"_s, u"0.01"_s) << u"LBLvPag"_s << u"617,26"_s;
        QTest::newRow("nada pago") << cheio << u"LBLvPag"_s << QString();
        QTest::newRow("baixa desfeita") << cheio + baixa.arg(u"X"_s, u"617.25"_s) << u"LBLvPag"_s << QString();
        QTest::newRow("VL.FATURA") << u"UPDATE fin_receita_fatura SET vFATURA = 1234.5 WHERE NR_FATURA = 8300"_s
                                   << u"GRIDFATURA"_s << u"1234.50"_s;
        // An empty instalment value is expected with a comma although a filled one has a point;
        // this is the reverse of the discount, where the empty one has the point.
        QTest::newRow("VL.FATURA vazio") << u"UPDATE fin_receita_fatura SET vFATURA = NULL WHERE NR_FATURA = 8300"_s
                                         << u"GRIDFATURA"_s << u"0,00"_s;
        // The rate reads as the number it holds: the server's "5.2500" would read as thousands.
        QTest::newRow("cotacao") << u"UPDATE fin_receita SET CFMO = 5.25 WHERE NR_RECEITA = 8300"_s
                                 << u"LBLCFMO"_s << u"5,25"_s;
        // A whole rate is shown without decimals, unlike the money fields with their two fixed
        // places.
        QTest::newRow("cotacao inteira") << u"UPDATE fin_receita SET CFMO = 1 WHERE NR_RECEITA = 8300"_s
                                         << u"LBLCFMO"_s << u"1"_s;
        QTest::newRow("sem cotacao") << u"UPDATE fin_receita SET CFMO = NULL WHERE NR_RECEITA = 8300"_s
                                     << u"LBLCFMO"_s << QString();
    }
    void dinheiro()
    {
        QFETCH(QString, sql);
        QFETCH(QString, controle);
        QFETCH(QString, esperado);
        executar(sql);
        Vista *v = abrir(8300);
        QVERIFY(v);
        // GRIDFATURA in the control column is not a label or combo box but a sign to read row 1,
        // column 4 of that grid, the VL.FATURA of instalment 8300.
        QCOMPARE(controle == u"GRIDFATURA" ? v->GRIDFATURA->texto(1, 4) : celula(v, controle), esperado);
        fechar(v);
    }

    // The receivable's party named from the register of its type.
    void partes_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("nome");
        QTest::newRow("cliente") << 1 << 103 << u"INDUSTRIA METALURGICA PAULISTA LTDA"_s;
        QTest::newRow("fornecedor") << 4 << 201 << u"EMBALAGENS PRIMAVERA LTDA"_s;
        // Code 201 exists as a supplier, as the row above shows, but not as a customer. An empty
        // name proves that the type decides which register is searched, and that the other one is
        // not tried.
        QTest::newRow("cliente sem cadastro") << 1 << 201 << QString();
    }
    void partes()
    {
        QFETCH(int, tipo);
        QFETCH(int, codigo);
        QFETCH(QString, nome);
        executar(u"UPDATE fin_receita SET IDtRS = %1, cRS = %2 WHERE NR_RECEITA = 8300"_s.arg(tipo).arg(codigo));
        Vista *v = abrir(8300);
        QVERIFY(v);
        QCOMPARE(celula(v, u"LBLDESTINATARIO"_s), nome);
        // The code is shown even when no name is found for it.
        QCOMPARE(celula(v, u"LBLCRS"_s), QString::number(codigo));
        // The billing grid keeps the customer's name whatever party the receivable is given, so
        // its name must not be taken from the receivable.
        QCOMPARE(v->GRIDFATURAMENTO->texto(1, 3), u"INDUSTRIA METALURGICA PAULISTA LTDA"_s);
        fechar(v);
    }

    // Takes the view page by page under a separate name for each. The only check made here is that
    // the view opened, so the order of the calls matters: a page must be in front before it is
    // taken, and the inner TABFIN page is chosen while TABGERAL stands at page 5.
    void telaComoUsuario()
    {
        Vista *v = abrir(8300);
        QVERIFY(v);
        teste::retratar(*v, u"nfse_propria"_s);
        v->TABGERAL->setCurrentIndex(5);
        teste::retratar(*v, u"nfse_propria_faturamento"_s);
        v->TABFIN->setCurrentIndex(1);
        teste::retratar(*v, u"nfse_propria_receita"_s);
        v->TABGERAL->setCurrentIndex(4);
        teste::retratar(*v, u"nfse_propria_fatfiscal"_s);
        v->TABGERAL->setCurrentIndex(2);
        teste::retratar(*v, u"nfse_propria_dest"_s);
        fechar(v);
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included here, after the class, or its slots would have no meta-object code.
ARV_TEST_MAIN(tst_FiscalSubfrmnfseProprioDetalhe)
#include "tst_fiscal_subfrmnfse_proprio_detalhe.moc"
