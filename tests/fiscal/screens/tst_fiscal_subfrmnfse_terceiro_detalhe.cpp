// The received service-invoice view on the demo invoices, opened as the document
// search opens it, and from the search itself.
#include "fiscal/screens/nfse_views/fiscal_subfrmnfse_terceiro_detalhe.h"

#include "core/ui/ajuda.h"
#include "core/ui/grade.h"
#include "fiscal/screens/document_search/fiscal_frmdetalhe_docfiscal.h"
#include "fiscal/screens/vistas_documento.h"

#include "banco_teste.h"
#include "registro_teste.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>

using namespace arv;
using namespace arv::fiscal;
using namespace Qt::Literals::StringLiterals;
using teste::Servicos;
using Vista = FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE;

namespace {

// Each call may carry several statements separated by semicolons: restaurar() sends four, and the
// payment rows of dinheiroEPartes_data() join a second UPDATE to their first.
void executar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(u"arventis"_s, sql);
}

// Puts back what a test changed on the demo invoices.
void restaurar()
{
    // These values are the ones rotulos_data() and pagamentos() expect, so a change here must be
    // matched there. The NULL change and discount matter as much as the amounts, because the two
    // labels show NULL as "0.00". SIT_REG 'E' makes a record live again after a test has marked it
    // 'X'.
    executar(uR"(
UPDATE fiscal_arqlf_nfseter_terceiro SET NR_NFSe = 5678, SIT_REG = 'E' WHERE NR_LCDF = 8310;
UPDATE fin_despesa SET IDtRS = 4, cRS = 201, vTroco = NULL, vDesc = NULL, vPag = 1500.00 WHERE NR_DESPESA = 8310;
UPDATE fin_despesa_duplicata_baixa SET vPAGO = 1500.00, SIT_REG = 'E' WHERE NR_DUPLICATA_BAIXA = 8310;
UPDATE fin_conta_opcx_baixa SET SIT_REG = 'E' WHERE nBAIXA = 8310;
)"_s);
}

// Compared letter by letter in reparos(), with the blank before the exclamation mark.
const QString kSemRegistro = u"NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"_s;

} // namespace

// Tests that open a view work on the same demo invoices: 8310, which has payments and repair
// units, and 8311, which has no repair units. The data is loaded once, and init() puts it back
// before each test function and before each row of a data-driven one, so no test may count on what
// another left in the database. Each test opens its own view and gives it to fechar() at the end.
class tst_FiscalSubfrmnfseTerceiroDetalhe : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    // Opens the view through the opener registered for received service invoices instead of
    // constructing it, so the registration is tested too. Returns null when there is no opener or
    // when the last window opened is of another class; callers check this before using the view.
    // The view is shown because the isVisible() checks and the mouse clicks need it on screen.
    Vista *abrir(qint32 nrLcdf)
    {
        // Cleared first, so that ultima() below answers for this opening and not for a view left
        // by an earlier one.
        Servicos::atual().navegador.limpar();
        ChaveDocumento chave;
        chave.emissor = Emissor::Terceiro;
        // The same model number that initTestCase() registers as the electronic service invoice.
        chave.modelo = 99;
        chave.nrLcdf = nrLcdf;
        const AbridorVista abridor = abridorDaVista(VistaDocumento::NfseTerceiro);
        if (!abridor)
            return nullptr;
        abridor(sessao_, chave, nullptr);
        auto *v = qobject_cast<Vista *>(Servicos::atual().navegador.ultima());
        if (v)
            v->show();
        return v;
    }

    // Takes over the view and destroys it at once; null is accepted. Delete-on-close is switched
    // off first, so that the delete here is the only one.
    static void fechar(Vista *v)
    {
        if (!v)
            return;
        v->setAttribute(Qt::WA_DeleteOnClose, false);
        delete v;
    }

    // Reads a field by its object name, whether it is a label or a combo box, so one data table
    // can cover both. A missing control gives "<sem controle>" and not an empty text; otherwise
    // the rows that expect an empty field would also pass when the field is not on the screen.
    static QString celula(const Vista *v, const QString &nome)
    {
        if (const QLabel *l = v->rotulo(nome))
            return l->text();
        if (const auto *c = v->findChild<QComboBox *>(nome))
            return VistaNfse::textoDe(c);
        return u"<sem controle>"_s;
    }

    // The texts on the repair-units frame beside its grid: its caption alone,
    // never a count of what was loaded.
    static QStringList textosDetalhe(const Vista *v)
    {
        // A missing frame gives a marker text, so the comparison fails with a readable reason
        // instead of looking like a frame without labels.
        QStringList textos;
        const auto *q = v->findChild<QGroupBox *>(u"FRADETALHE"_s);
        if (!q)
            return {u"<sem quadro>"_s};
        // Direct children only: labels nested deeper, such as those inside another control of the
        // frame, are not part of its caption.
        for (const QLabel *l : q->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            textos << l->text();
        return textos;
    }

    // Takes the expected text from the status table itself, so status() holds whatever wording the
    // loaded data gives to the code.
    static QString statusDe(int sps)
    {
        db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        return c.consultar(u"SELECT STATUS FROM ztr_status WHERE SPS = ?"_s, {sps}).primeira().texto(u"STATUS");
    }

private Q_SLOTS:
    // Runs once, before the first init(), which needs the invoices already loaded to have
    // something to restore. REPLACE lets the two model rows be written whether or not a script
    // already brought them. The name given to model 99 must stay equal to the one pelaBusca()
    // picks in the search's combo box.
    void initTestCase()
    {
        sessao_.CUS = 1;
        sessao_.usuario = u"DEMO"_s;
        sessao_.cRSS = 1;
        teste::BancoTeste &banco = teste::BancoTeste::atual();
        for (const char *arquivo :
             {"db/demo/arventis/0110_contas.sql", "db/demo/arventis/0120_demo.sql", "db/demo/arventis/0130_produtos.sql",
              "db/demo/arventis/1400_partes.sql", "db/demo/arventis/1500_clientes_fornecedores.sql",
              "db/demo/arventis/8300_nfse.sql"})
            banco.carregarArquivo(u"arventis"_s, QString::fromLatin1(arquivo));
        // The models the search offers.
        executar(u"REPLACE INTO fiscalztr_modelodocfiscal (IDmDF, mDF, MODELO_FISCAL, SIT_REG, SEL) VALUES "
                 "(55, '55', 'NOTA FISCAL ELETRONICA - NF-e', 'E', 'S'), "
                 "(99, '99', 'NOTA FISCAL DE SERVIÇO ELETRONICA - NFS-e', 'E', 'S')"_s);
    }
    // Runs before each data row as well. Restoring at the start and not at the end means that a
    // test which stopped at a failed check, before undoing its changes, does not spoil the next
    // one. Messages and windows recorded earlier are dropped too.
    void init()
    {
        restaurar();
        Servicos::atual().limpar();
    }
    // init() does not run after the last test, so its changes are put back here.
    void cleanupTestCase() { restaurar(); }

    void identidade()
    {
        Vista *v = abrir(8310);
        QVERIFY(v);
        QCOMPARE(v->windowTitle(), u"CONSULTA - NOTA FISCAL"_s);
        QCOMPARE(v->CFS, 685);
        QCOMPARE(v->LBLFORMULARIO, u"DETALHE NFSe TERCEIRO"_s);
        QCOMPARE(v->LBLPROCESSO, u"SEL"_s);
        // Opened on "Financeiro", its first page, and "NFSe" inside "Nota Fiscal".
        QCOMPARE(v->TABGERAL->currentIndex(), 3);
        QCOMPARE(v->TABGERAL->tabText(3), u"Financeiro"_s);
        QCOMPARE(v->TABFIN_DESPESA->currentIndex(), 0);
        QCOMPARE(v->TABNOTASERV->currentIndex(), 0);
        // Being the current page is not enough: each of the four main pages, and below each of the
        // three expense pages, must be offered to the user.
        for (int i = 0; i < 4; ++i)
            QVERIFY(v->abaOferecida(u"TABGERAL", i));
        for (int i = 0; i < 3; ++i)
            QVERIFY(v->abaOferecida(u"TABFIN_DESPESA", i));
        QVERIFY(v->botaoVista(u"BtCancelar")->isVisible());
        QVERIFY(v->findChild<QPushButton *>(u"BtSair"_s)); // the screen's own name
        QVERIFY(v->botaoVista(u"BtSair")->isVisible());
        // Cancel and exit only: no help button to open anything.
        QVERIFY(!v->botaoVista(u"BTAJUDA"));
        // Asked through both lookups, so the button can't be there under its object name while the
        // view's own lookup misses it.
        QVERIFY(!v->findChild<QPushButton *>(u"BTAJUDA"_s));
        // "Emit" and "Dest" are on their page and open nothing.
        Servicos::atual().mensagens.limpar();
        // A widget on a page that is not current answers false to isVisible(), so the page holding
        // the two buttons must be brought forward before they are checked and clicked.
        v->TABGERAL->setCurrentIndex(1);
        for (const auto &[nome, legenda] : {std::pair{u"BTEMITENTE"_s, u"Emit"_s}, std::pair{u"BTDESTINATARIO"_s, u"Dest"_s}}) {
            auto *b = v->findChild<QPushButton *>(nome);
            QVERIFY2(b, qPrintable(nome));
            QCOMPARE(b->text(), legenda);
            QVERIFY(b->isVisible());
            QTest::mouseClick(b, Qt::LeftButton);
        }
        // The view is still the last window opened, so neither click opened another; the empty
        // message list shows that they said nothing either.
        QCOMPARE(Servicos::atual().navegador.ultima(), static_cast<QDialog *>(v));
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
        // The payable's mark code is this view's LBLcMZ; the issued view's LBLCMZ is not here.
        QVERIFY(!v->rotulo(u"LBLCMZ"));
        fechar(v);
    }

    // The ISS retention choice is on the NFSe page as designed, "ISS-NÃO RETER"
    // chosen, whatever the invoice holds.
    void retencaoIss()
    {
        // Uses the same invoice as the label tests, whose ISS total is 100,00: even with tax on
        // the invoice the choice stays on "ISS-NÃO RETER".
        Vista *v = abrir(8310);
        QVERIFY(v);
        const auto *sim = v->findChild<QRadioButton *>(u"OPTISS_SIM"_s);
        const auto *nao = v->findChild<QRadioButton *>(u"OPTISS_NAO"_s);
        QVERIFY(sim && nao);
        QCOMPARE(sim->text(), u"ISS-RETER"_s);
        QCOMPARE(nao->text(), u"ISS-NÃO RETER"_s);
        QVERIFY(!sim->isChecked());
        QVERIFY(nao->isChecked());
        QVERIFY(v->findChild<QComboBox *>(u"CMBRETER_FONTE"_s));
        fechar(v);
    }

    // One row for each field of invoice 8310, named after its control so that a failure tells
    // which field is wrong. Expected texts are as displayed, including number and date formats.
    void rotulos_data()
    {
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QString>("esperado");
        auto l = [](const char *c, const QString &e) { QTest::newRow(c) << QString::fromLatin1(c) << e; };
        l("LBLNR_LCDF", u"8310"_s);
        l("LBLFCDTHR_EMISSAO", u"USUARIO DEMONSTRACAO - 28/11/2026-14:05:00"_s);
        l("LBLOCF", QString());
        l("LBLNOME_CCSP", u"SERVICOS DE TERCEIROS - REPARO EXTERNO"_s);
        l("LBLEMITENTE", u"EMBALAGENS PRIMAVERA LTDA"_s);
        l("LBLcMZ", u"201"_s);
        l("LBLNR_DESPESA", u"8310"_s);
        l("LBLvDESPESA", u"2.000,00"_s);
        l("LBLvOrig", u"2.000,00"_s);
        // The discount is NULL here and shows with a point. A stored discount takes the Brazilian
        // form instead: 1234.5 gives "1.234,50" in dinheiroEPartes_data().
        l("LBLvDesc", u"0.00"_s);
        l("LBLvLiq", u"2.000,00"_s);
        // Only the first of the two live bills is paid, so 1.500,00 stands against an expense of
        // 2.000,00.
        l("LBLvPag", u"1.500,00"_s);
        // NULL shows as "0.00", as for the discount, but a stored change keeps the point: 1234.5
        // gives "1234.50".
        l("LBLvTroco", u"0.00"_s);
        l("LBLMOEDA_ORIGINAL", u"REAL"_s);
        // Fields of the pages that nothing fills: there, and empty.
        for (const char *c : {"LBLnLctoDesp", "LBLTIPO_DEPESA", "LBLCTRLE", "LBLNR_CTRLE", "LBLMODELO_NF",
                              "LBLDATA_NFFATURA", "LBLOBSERVACAO", "LBLTIPO_RS_Dest", "LBLDESTINATARIO", "LBLpIRPJ",
                              "LBLpINSS"})
            l(c, QString());
        l("LBLFORMA_OPFI", u"PARCELADO"_s);
        l("LBLOPERACAO_FINANCEIRA", u"BOLETO BANCARIO"_s);
        l("LBLTPAR", u"2"_s);
        l("LBLDT_VCTO", u"28/12/2026"_s);
        l("LBLNR_NFSe", u"5678"_s);
        l("LBLDT_NFSe", u"28/11/2026"_s);
        l("LBLSERIE", u"2"_s);
        l("LBLRPS", u"8310"_s);
        l("CMBTIPO_RPS", u"1-RPS"_s);
        l("CMBNATUREZANFSE", u"TRIBUTAÇÃO NO MUNICIPIO"_s);
        // The work codes the invoice holds are not shown.
        l("CMBOBRA_CADE", QString());
        l("CMBOBRA", QString());
        l("CMBARTE", QString());
        l("CMBRETER_FONTE", QString());
        l("LBLvSERVICO", u"2.000,00"_s);
        l("LBLpISS", u"5,00"_s);
        // 5,00 percent of the 2.000,00 service value is 100,00. The net value two rows below stays
        // at 2.000,00, so this tax is not taken off it.
        l("LBLvTotIss", u"100,00"_s);
        l("LBLvTotRetPrev", u"0,00"_s);
        l("LBLvLIQUIDO", u"2.000,00"_s);
    }
    // Opens a fresh view for each row, so no row sees a field that an earlier one left filled.
    void rotulos()
    {
        QFETCH(QString, controle);
        QFETCH(QString, esperado);
        Vista *v = abrir(8310);
        QVERIFY(v);
        QCOMPARE(celula(v, controle), esperado);
        fechar(v);
    }

    void status()
    {
        Vista *v = abrir(8310);
        QVERIFY(v);
        // 790 is the status code this invoice is expected to show; its wording is looked up and
        // not written here.
        QCOMPARE(celula(v, u"LBLSTATUS_ARVENTIS"_s), statusDe(790));
        QCOMPARE(v->TXTDESCRICAO_SERVICO->toPlainText(), u"REPARO EXTERNO DE FUSORES"_s);
        fechar(v);
    }

    // The bills of the expense: the paid one with its change, the open one with
    // no amount and no change; the cancelled one left out.
    void pagamentos()
    {
        Vista *v = abrir(8310);
        QVERIFY(v);
        const ui::Grade *g = v->GRIDINFOPag;
        QCOMPARE(g->linhasDados(), 2);
        // Row 0 holds the headings, so the data begins at row 1. The paid bill shows a change of
        // "0,00", while the open one below shows an empty text: a zero and a missing value must
        // stay apart.
        QCOMPARE(g->textosLinha(1), (QStringList{u"15"_s, u"1.500,00"_s, u"1"_s, u"0,00"_s}));
        QCOMPARE(g->textosLinha(2), (QStringList{u"15"_s, QString(), u"1"_s, QString()}));
        fechar(v);
    }

    // A unit with two part numbers on two lines, counted once; the unit without a
    // repair record warned about once, the load going on.
    void reparos()
    {
        Vista *v = abrir(8310);
        QVERIFY(v);
        // The whole list is compared, so a second warning, or any other message during the load,
        // fails the test.
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{kSemRegistro});
        QCOMPARE(Servicos::atual().mensagens.vistas().front().titulo, u"ATENÇÃO"_s);
        const ui::Grade *g = v->GRIDRELDADOS;
        QCOMPARE(g->colunas(), 26);
        QCOMPARE(g->texto(0, 12), u"NR RMT"_s);
        // Both lines belong to unit 8310, one for PN-FUS-01 and one for PN-FUS-02. The unit that
        // has no repair record adds a warning but no line.
        QCOMPARE(g->linhasDados(), 2);
        QCOMPARE(g->textosLinha(1).mid(0, 12),
                 (QStringList{u"8310"_s, u"8310"_s, u"83100"_s, u"FUSOR IMPRESSORA AL-900"_s, u"PN-FUS-01"_s,
                              u"2.000,00"_s, u"SP-8310"_s, u"CI-8310"_s, u"8310"_s, u"000000777 - 05/11/2026"_s,
                              u"INDUSTRIA METALURGICA PAULISTA LTDA"_s, u"1"_s}));
        // Columns 18 and 20 must be empty beside filled neighbours, so a value moved by one column
        // would be noticed.
        QCOMPARE(g->texto(1, 17), u"20/11/2026"_s);
        QCOMPARE(g->texto(1, 18), QString());
        QCOMPARE(g->texto(1, 19), u"8310"_s);
        QCOMPARE(g->texto(1, 20), QString());
        QCOMPARE(g->texto(2, 4), u"PN-FUS-02"_s);
        // Two lines are loaded, and still the caption carries no number.
        QCOMPARE(textosDetalhe(v), QStringList{u"FORAM SELECIONADOS ITEMS"_s});
        fechar(v);
    }

    // A part number the product register deleted gives the unit no line of its own.
    void reparoSemPnApagado()
    {
        teste::BancoTeste::atual().executarScript(
            u"arventis"_s, u"UPDATE SIS_PRODUTO_PNCLIENTE SET SIT_REG = 'X' WHERE PN_CLIENTE = 'PN-FUS-01'"_s);
        // Undoes the change even when a check below fails and leaves the function early.
        // restaurar() does not touch the product register, so without this guard later tests would
        // find one line where they expect two.
        const auto voltar = qScopeGuard([] {
            teste::BancoTeste::atual().executarScript(
                u"arventis"_s, u"UPDATE SIS_PRODUTO_PNCLIENTE SET SIT_REG = 'E' WHERE PN_CLIENTE = 'PN-FUS-01'"_s);
        });
        Vista *v = abrir(8310);
        QVERIFY(v);
        const ui::Grade *g = v->GRIDRELDADOS;
        // Of the two lines seen in reparos(), only the one for PN-FUS-02 remains, now as the
        // first.
        QCOMPARE(g->linhasDados(), 1);
        QCOMPARE(g->texto(1, 4), u"PN-FUS-02"_s);
        fechar(v);
    }

    // An expense without repair units: headings only, no message.
    void semReparos()
    {
        Vista *v = abrir(8311);
        QVERIFY(v);
        QCOMPARE(v->GRIDRELDADOS->linhasDados(), 0);
        QCOMPARE(textosDetalhe(v), QStringList{u"FORAM SELECIONADOS ITEMS"_s});
        // The expense does have a bill, so the empty repair grid is not the result of a load that
        // stopped early.
        QCOMPARE(v->GRIDINFOPag->linhasDados(), 1);
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
        fechar(v);
    }

    // Not found: empty fields, nothing said, no grid read.
    void naoLocalizada()
    {
        Vista *v = abrir(9999);
        QVERIFY(v);
        // The number asked for is shown even though no record has it; the fields that would come
        // from the record stay empty.
        QCOMPARE(celula(v, u"LBLNR_LCDF"_s), u"9999"_s);
        QCOMPARE(celula(v, u"LBLNR_NFSe"_s), QString());
        QCOMPARE(celula(v, u"LBLNR_DESPESA"_s), QString());
        QCOMPARE(v->GRIDINFOPag->linhasDados(), 0);
        QCOMPARE(v->GRIDRELDADOS->linhasDados(), 0);
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
        fechar(v);
    }

    // The invoice deleted at another workstation while shown: "&Cancelar" reads it
    // again and leaves nothing of it, its payments or its repairs on the screen.
    void excluidaAntesDoCancelar()
    {
        Vista *v = abrir(8310);
        QVERIFY(v);
        // The filled state is checked first; without it, the empty fields and grids after the
        // click would prove nothing.
        QCOMPARE(celula(v, u"LBLNR_NFSe"_s), u"5678"_s);
        QCOMPARE(v->GRIDINFOPag->linhasDados(), 2);
        QCOMPARE(v->GRIDRELDADOS->linhasDados(), 2);
        // Deletion is a mark: the row stays in the table with SIT_REG 'X', and the view must treat
        // it as not there.
        executar(u"UPDATE fiscal_arqlf_nfseter_terceiro SET SIT_REG = 'X' WHERE NR_LCDF = 8310"_s);
        // Opening 8310 already recorded the repair-unit warning, so the list is emptied to let the
        // last check speak for the second reading alone.
        Servicos::atual().mensagens.limpar();
        QTest::mouseClick(v->botaoVista(u"BtCancelar"), Qt::LeftButton);
        QCOMPARE(v->LBLPROCESSO, u"SEL"_s);
        QCOMPARE(celula(v, u"LBLNR_LCDF"_s), u"8310"_s);
        // The number asked for stays, but these fields come from the record and must be cleared.
        // On failure the message gives the control and the text it still holds, as
        // "LBLNR_NFSe=5678".
        for (const QString &c : {u"LBLNR_NFSe"_s, u"LBLNR_DESPESA"_s, u"LBLvDESPESA"_s, u"LBLEMITENTE"_s, u"LBLOCF"_s})
            QVERIFY2(celula(v, c).isEmpty(), qPrintable(c + u'=' + celula(v, c)));
        QCOMPARE(v->GRIDINFOPag->linhasDados(), 0);
        QCOMPARE(v->GRIDRELDADOS->linhasDados(), 0);
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
        QCOMPARE(v->TABGERAL->currentIndex(), 3);
        fechar(v);
    }

    // The invoice's read refused by the database: the display's own tag and name
    // reach the error registry.
    void falhaNaLeitura()
    {
        // With the table out of the way, the view's query fails in the database itself.
        executar(u"RENAME TABLE fiscal_arqlf_nfseter_terceiro TO tst_fora_nfseter"_s);
        // Emptied before the opening, so the single row expected below can only come from it.
        teste::limparRegistroErros();
        Vista *v = abrir(8310);
        // The name is put back before any check: a failed check returns at once and would leave
        // all later tests without the table.
        executar(u"RENAME TABLE tst_fora_nfseter TO fiscal_arqlf_nfseter_terceiro"_s);
        QVERIFY(v);
        // The view object is still returned after the failure, but the application has been told
        // to end.
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        // The code carries 0685, the screen number that identidade() checks as CFS 685.
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), u"T-0685-0012"_s);
        QCOMPARE(r.primeira().texto(u"ERRO"), u"MOSTRAR_DADOS"_s);
        fechar(v);
    }

    // Each row changes invoice 8310 before the view opens, then looks at a single field. The rows
    // may change the same record in different ways because init() restores these payment and party
    // columns between them.
    void dinheiroEPartes_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QString>("esperado");
        // The change with a point and no thousands mark, the paid value in the Brazilian form.
        QTest::newRow("troco") << u"UPDATE fin_despesa SET vTroco = 1234.5 WHERE NR_DESPESA = 8310"_s << u"LBLvTroco"_s
                               << u"1234.50"_s;
        QTest::newRow("desconto") << u"UPDATE fin_despesa SET vDesc = 1234.5 WHERE NR_DESPESA = 8310"_s << u"LBLvDesc"_s
                                  << u"1.234,50"_s;
        // The amount paid is what the settlement chain paid on the live bills, whatever
        // the payable's own paid column holds.
        const QString cheio = u"UPDATE fin_despesa SET vPag = 2000 WHERE NR_DESPESA = 8310; "_s;
        QTest::newRow("pago")
            << cheio + u"UPDATE fin_despesa_duplicata_baixa SET vPAGO = 1234.5 WHERE NR_DUPLICATA_BAIXA = 8310"_s
            << u"LBLvPag"_s << u"1.234,50"_s;
        // The payment can be undone at two levels, on the account settlement as here, or on the
        // bill's settlement line as in the next row. Either one alone must leave the paid field
        // empty, not zero.
        QTest::newRow("nada pago") << cheio + u"UPDATE fin_conta_opcx_baixa SET SIT_REG = 'X' WHERE nBAIXA = 8310"_s
                                   << u"LBLvPag"_s << QString();
        QTest::newRow("linha de baixa desfeita")
            << cheio + u"UPDATE fin_despesa_duplicata_baixa SET SIT_REG = 'X' WHERE NR_DUPLICATA_BAIXA = 8310"_s
            << u"LBLvPag"_s << QString();
        QTest::newRow("fornecedor") << u"UPDATE fin_despesa SET IDtRS = 4, cRS = 201 WHERE NR_DESPESA = 8310"_s
                                    << u"LBLEMITENTE"_s << u"EMBALAGENS PRIMAVERA LTDA"_s;
        // IDtRS decides which register the code is looked up in: 103 gives a name with kind 1,
        // while with kind 4, two rows below, the same code gives none.
        QTest::newRow("cliente") << u"UPDATE fin_despesa SET IDtRS = 1, cRS = 103 WHERE NR_DESPESA = 8310"_s
                                 << u"LBLEMITENTE"_s << u"INDUSTRIA METALURGICA PAULISTA LTDA"_s;
        QTest::newRow("fornecedor sem cadastro") << u"UPDATE fin_despesa SET IDtRS = 4, cRS = 103 WHERE NR_DESPESA = 8310"_s
                                                 << u"LBLEMITENTE"_s << QString();
        // The rate reads as the number it holds: the server's "5.2500" would read as thousands.
        QTest::newRow("cotacao") << u"UPDATE fin_despesa SET CFMO = 5.25 WHERE NR_DESPESA = 8310"_s << u"LBLCFMO"_s
                                 << u"5,25"_s;
        // A whole rate shows without decimals, and a NULL one, in the next row, shows as empty and
        // not as zero.
        QTest::newRow("cotacao inteira") << u"UPDATE fin_despesa SET CFMO = 1 WHERE NR_DESPESA = 8310"_s
                                         << u"LBLCFMO"_s << u"1"_s;
        QTest::newRow("sem cotacao") << u"UPDATE fin_despesa SET CFMO = NULL WHERE NR_DESPESA = 8310"_s
                                     << u"LBLCFMO"_s << QString();
    }
    void dinheiroEPartes()
    {
        QFETCH(QString, sql);
        QFETCH(QString, controle);
        QFETCH(QString, esperado);
        // The change must come before the opening, since the view reads its data as it opens.
        executar(sql);
        Vista *v = abrir(8310);
        QVERIFY(v);
        QCOMPARE(celula(v, controle), esperado);
        fechar(v);
    }

    // From the search: by expense number, then by NFS-e number, each invoice in
    // its own view; "&Cancelar" keeps the invoice shown.
    void pelaBusca_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("nfse");
        // The number typed need not be the one shown: expense 8311 and LCDF 8311 both lead to
        // NFS-e 5679.
        QTest::newRow("NR DESPESA") << u"NR DESPESA"_s << u"8311"_s << u"5679"_s;
        QTest::newRow("NR NFSe") << u"NR NFSe"_s << u"5678"_s << u"5678"_s;
        QTest::newRow("NR LCDF") << u"NR LCDF"_s << u"8311"_s << u"5679"_s;
    }
    void pelaBusca()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, numero);
        QFETCH(QString, nfse);
        auto *t = new FISCAL_FRMDETALHE_DOCFISCAL(sessao_);
        // The search form deletes itself when closed, so it is followed through a QPointer, which
        // turns null then and makes the check at the end valid in both cases.
        QPointer<FISCAL_FRMDETALHE_DOCFISCAL> busca(t);
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->iniciar();
        t->show();
        // Emptied once the search is on screen, so the last window found after Enter is the one
        // the search opened.
        Servicos::atual().navegador.limpar();
        teste::escolher(t->CMBMODELOFISCAL, u"NOTA FISCAL DE SERVIÇO ELETRONICA - NFS-e"_s);
        teste::escolher(t->CMBIDENTIFICAO_EMISSOR, u"1-Emissão de Terceiros"_s);
        teste::escolher(t->CMBTIPODOC, tipo);
        t->TXTNUMERO->setFocus();
        QTest::keyClicks(t->TXTNUMERO, numero);
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        auto *v = qobject_cast<Vista *>(Servicos::atual().navegador.ultima());
        // When nothing opened, the failure text gives the messages shown to the user, which
        // usually tell why the search stopped.
        QVERIFY2(v, qPrintable(Servicos::atual().mensagens.textos().join(u'|')));
        v->show();
        QCOMPARE(celula(v, u"LBLNR_NFSe"_s), nfse);
        // Both tab sets are moved away from their opening pages, so the return to pages 3 and 0
        // after the click has to be the work of "&Cancelar".
        v->TABGERAL->setCurrentIndex(0);
        v->TABNOTASERV->setCurrentIndex(2);
        QTest::mouseClick(v->botaoVista(u"BtCancelar"), Qt::LeftButton);
        QCOMPARE(celula(v, u"LBLNR_NFSe"_s), nfse);
        QCOMPARE(v->TABGERAL->currentIndex(), 3);
        QCOMPARE(v->TABNOTASERV->currentIndex(), 0);
        // A deferred deletion waits for the event loop, which this function doesn't return to.
        // Carrying it out here lets a search form that has already closed go away before the
        // pointer to it is tested.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fechar(v);
        if (busca)
            delete busca.data();
    }

    // Compares nothing; it passes the view to retratar() in five states under different names. The
    // first is the page the view opens on, so it must come before any tab is changed.
    void telaComoUsuario()
    {
        Vista *v = abrir(8310);
        QVERIFY(v);
        teste::retratar(*v, u"nfse_terceiro"_s);
        v->TABFIN_DESPESA->setCurrentIndex(1);
        teste::retratar(*v, u"nfse_terceiro_despesa"_s);
        v->TABGERAL->setCurrentIndex(2);
        teste::retratar(*v, u"nfse_terceiro_reparos"_s);
        v->TABGERAL->setCurrentIndex(1);
        teste::retratar(*v, u"nfse_terceiro_partes"_s);
        // The inner tabs sit on the first main page, so both indexes are needed for the values
        // page to be in sight.
        v->TABGERAL->setCurrentIndex(0);
        v->TABNOTASERV->setCurrentIndex(2);
        teste::retratar(*v, u"nfse_terceiro_valores"_s);
        fechar(v);
    }
};

// The test class is declared in a .cpp file, so the .moc output has to be included below for its
// slots to be known to Qt.
ARV_TEST_MAIN(tst_FiscalSubfrmnfseTerceiroDetalhe)
#include "tst_fiscal_subfrmnfse_terceiro_detalhe.moc"
