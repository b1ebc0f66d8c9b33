// The own and the received NFC-e views on the demo fiscal file, opened through
// their openers with the search's key and driven through their widgets.
#include "fiscal/screens/vistas_modelo.h"

#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "fiscal/screens/annexes/fiscal_frmnfe_anexo_detalhe_produtos.h"
#include "fiscal/screens/document_view/painel_item_selecionado.h"
#include "fiscal/screens/view_grids/lista_servico.h"
#include "fiscal/screens/view_grids/painel_itens_pedido.h"
#include "fiscal/screens/view_grids/papeis_razao.h"

#include "banco_teste.h"
#include "registro_teste.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>

using namespace arv;
using namespace arv::fiscal;
using namespace Qt::Literals::StringLiterals;
using teste::Servicos;

namespace {

// Runs the text as a script, so one call can hold several statements separated by semicolons, as
// many calls below do.
void executar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(u"arventis"_s, sql);
}

// Puts back what a test changed on the demo documents and removes its own rows.
void restaurar()
{
    // The updates give the demo documents 8330 and 8331 back their values, and the deletes clear
    // the numbers around 8335 that the tests use for their own rows. A test that writes something
    // not named here must undo it itself, as those on fin_receita and fiscal_arqlf_transp_ctrls do
    // with a scope guard. Otherwise the next test starts from changed data.
    executar(uR"(
UPDATE FISCAL_ARQLF SET tpNf = 1, IDtRS = 1, CRS = 103, CE = 1, vTotNF = 600.00, vTotICMS = 108.00, tpImp = 4,
  tpEmis = 1, finNFe = 1, vTotICMSUF_Dest = NULL, vTotICMSUF_Rem = NULL, vTotFCPUF_Dest = NULL WHERE NR_FISCAL = 8330;
UPDATE FISCAL_ARQLF SET tpNf = 1, IDtRS = 4, CRS = 2001, CE = 1 WHERE NR_FISCAL = 8331;
UPDATE DEREC_RMX SET IDtRMX = 2 WHERE RMX = 8330;
UPDATE fiscal_arqlf_relnota SET qCom = 0.5 WHERE nRelNota = 8331;
DELETE FROM fiscal_arqlf_arqsaida WHERE RMX = 8330 AND NR_FISCAL <> 8330;
DELETE FROM fiscal_arqlf_arqsaida WHERE NR_FISCAL = 8331 OR RMX BETWEEN 8335 AND 8339;
DELETE FROM DEREC_RMX WHERE RMX BETWEEN 8335 AND 8339;
DELETE FROM DEREC_RMX_RELDADOS WHERE RMX BETWEEN 8335 AND 8339 OR NR_RELDADOS BETWEEN 8335 AND 8339;
DELETE FROM fiscal_lfrelestqvda WHERE nVDA = 8335;
DELETE FROM OS WHERE NR_OS = 8335;
DELETE FROM SIS_PRODUTO_PNCLIENTE WHERE CODPROD = 3 AND PN_CLIENTE LIKE 'PN-NFCE-%';
DELETE FROM FISCAL_ARQLF WHERE NR_FISCAL = 8334;
DELETE FROM fiscal_arqlf_nfe_proprio WHERE NR_FISCAL = 8334;
DELETE FROM sis_rs_cliente WHERE CRS IN (8338, 8339);
DELETE FROM SIS_RS_EMPRESA WHERE CRS = 8338;
DELETE FROM fiscal_arqlf_transp_vol WHERE IDTransp BETWEEN 8335 AND 8339;
DELETE FROM fiscal_arqlf_transp WHERE IDTransp BETWEEN 8335 AND 8339;
DELETE FROM fatlog_fatfiscal WHERE NR_Fat = 8330;
DELETE FROM fatlog_faturamento_relfat WHERE nFat = 8330;
DELETE FROM fatlog_faturamento WHERE nFat = 8330;
DELETE FROM fiscal_arqlf_arqentrada WHERE RMR = 8331;
DELETE FROM compra WHERE nCPRA = 8331;
DELETE FROM fin_despesa WHERE NR_DESPESA = 8331;
DELETE FROM fin_despesa_arqldesp WHERE nLDesp = 8331;
DELETE FROM fiscal_arqlf_relnota WHERE nRelNota = 8336;
)"_s);
}

} // namespace

// A test adjusts the demo documents by SQL, opens the view with abrir, reads captions by label
// name and ends with fechar. The adjustment must come before the opening, as the view reads the
// database when it opens or is told to show a document. The database and the Servicos object are
// shared by the tests; init resets both before each test and before each of its data rows.
class tst_NfceViews : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    // The key says exit (tpNF 1) even where a test has turned the stored document into an entry.
    // Those tests therefore show that the view goes by the document's row and not by the key.
    static ChaveDocumento chave(Emissor emissor, qint32 nrFiscal)
    {
        ChaveDocumento k;
        k.emissor = emissor;
        k.modelo = 65;
        k.nrFiscal = nrFiscal;
        k.tpNF = 1;
        return k;
    }

    // The view its opener opens, as the navigator holds it.
    VistaNfce *abrir(Emissor emissor, qint32 nrFiscal)
    {
        // Emptying the navigator first makes sure that ultima() returns the view opened here and
        // not one from before.
        Servicos::atual().navegador.limpar();
        if (emissor == Emissor::Proprio)
            abrirNfcePropria(sessao_, chave(emissor, nrFiscal), nullptr);
        else
            abrirNfceTerceiro(sessao_, chave(emissor, nrFiscal), nullptr);
        // The cast gives null if the opener opened nothing or another kind of window, so callers
        // check the result before they use it.
        auto *v = qobject_cast<VistaNfce *>(Servicos::atual().navegador.ultima());
        // The view is shown because isVisible() is false for each widget of a window that is not
        // shown.
        if (v)
            v->show();
        return v;
    }

    static void fechar(VistaNfce *v)
    {
        if (!v)
            return;
        // Deleting a visible window closes it on the way. With this attribute off, that close does
        // not ask for a second deletion of the same object.
        v->setAttribute(Qt::WA_DeleteOnClose, false);
        delete v;
    }

    // Reads a caption by its label's name from the view. Labels of the item panel are reached
    // through v->ITENS instead.
    static QString l(const VistaNfce *v, QStringView nome) { return v->legendaDe(nome); }

private Q_SLOTS:
    void initTestCase()
    {
        sessao_.CUS = 1;
        sessao_.usuario = u"DEMO"_s;
        sessao_.cRSS = 1;
        // This name differs from that of the company in the register, so a caption shows whether
        // the view took the document's company or fell back on the signed-in one.
        sessao_.empresa = u"EMPRESA DA SESSAO"_s;
        // The scripts run in the order written, with the NFC-e documents last. They are loaded
        // once; from then on restaurar alone brings the documents back.
        teste::BancoTeste &banco = teste::BancoTeste::atual();
        for (const char *arquivo :
             {"db/demo/arventis/0110_contas.sql", "db/demo/arventis/0120_demo.sql", "db/demo/arventis/0130_produtos.sql",
              "db/demo/arventis/1400_partes.sql", "db/demo/arventis/1500_clientes_fornecedores.sql",
              "db/demo/arventis/8330_nfce.sql"})
            banco.carregarArquivo(u"arventis"_s, QString::fromLatin1(arquivo));
    }
    // Runs before each test and not after it, so a test that stopped at a failed check leaves
    // nothing for the next one. cleanupTestCase does the same once more after the last.
    void init()
    {
        restaurar();
        Servicos::atual().limpar();
    }
    void cleanupTestCase() { restaurar(); }

    void identidade_data()
    {
        QTest::addColumn<bool>("proprio");
        QTest::addColumn<int>("formulario");
        QTest::addColumn<QString>("prc");
        QTest::addColumn<bool>("pedido");
        // The two views have numbers of their own, 682 and 683, with the matching texts 93682 and
        // 93683. The last column says whether the Pedido tab is shown, which only the own view
        // does.
        QTest::newRow("own") << true << 682 << u"93682"_s << true;
        QTest::newRow("received") << false << 683 << u"93683"_s << false;
    }
    void identidade()
    {
        QFETCH(bool, proprio);
        QFETCH(int, formulario);
        QFETCH(QString, prc);
        QFETCH(bool, pedido);
        VistaNfce *v = abrir(proprio ? Emissor::Proprio : Emissor::Terceiro, proprio ? 8330 : 8331);
        QVERIFY(v);
        QCOMPARE(v->windowTitle(), u"CONSULTA - NOTA FISCAL"_s);
        QCOMPARE(v->CFS, formulario);
        QCOMPARE(v->LBLFORMULARIO, proprio ? u"DETALHE NFCe PROPRIO"_s : u"DETALHE NFCe TERCEIRO"_s);
        QCOMPARE(v->textoPRC(), prc);
        QCOMPARE(v->textoPSE(), QString());
        QCOMPARE(v->LBLPROCESSO, u"SEL"_s);
        const QStringList abas{u"Nota Fiscal"_s, u"PreNota"_s,    u"Consumidor"_s, u"Produto(s)"_s, u"Total Fiscal"_s,
                               u"Financeiro"_s,  u"Pedido"_s,     u"Transporte"_s, u"Dados AD"_s};
        QCOMPARE(v->TABGERAL->count(), abas.size());
        // Both views have the nine tabs, and the received one merely hides tab 6. The positions
        // after it thus stay the same, and the tests can use tab 7 for transport on either view.
        for (int i = 0; i < abas.size(); ++i) {
            QCOMPARE(v->TABGERAL->tabText(i), abas[i]);
            QCOMPARE(v->TABGERAL->isTabVisible(i), i == 6 ? pedido : true);
        }
        QCOMPARE(v->TABGERAL->currentIndex(), 0);
        // The goods-issue frame: on the own view only for an exit document.
        QVERIFY(v->quadro(u"FRAPRENOTA_RMX")->isVisibleTo(v->TABPRENOTA->widget(1)));
        // isVisibleTo asks whether the frame would show if its page did. isVisible() would be
        // false here in either case, because another tab is in front.
        QCOMPARE(v->quadro(u"FRATRANSPORTADORA")->isVisibleTo(v->TABGERAL->widget(7)), !proprio);
        QVERIFY(v->botaoVista(u"BTSAIR")->isVisible());
        QVERIFY(v->botaoVista(u"BTCANCELAR")->isVisible());
        for (QStringView b : {u"BTDANFE", u"BTXML", u"BTPDF"})
            QVERIFY(!v->botaoVista(b)->isVisible());
        // "Emit", "Dest" and the transport button stand on their pages and do nothing.
        Servicos::atual().mensagens.limpar();
        // That the buttons do nothing is measured in two ways: the number of open windows taken
        // here must be unchanged after the clicks, and the messages, emptied just before, must
        // still be none.
        const qsizetype abertas = Servicos::atual().navegador.abertas().size();
        // The transport command is a picture without caption.
        QCOMPARE(v->BTTRANSPORTE->text(), QString());
        QVERIFY(!v->BTTRANSPORTE->icon().isNull());
        for (auto [b, aba] : {std::pair{v->BTEMITENTE, 2}, std::pair{v->BTDESTINATARIO, 2}, std::pair{v->BTTRANSPORTE, 7}}) {
            QVERIFY2(b->isVisibleTo(v->TABGERAL->widget(aba)), qPrintable(b->objectName()));
            // The button's page is brought to the front first, so that the click goes to a button
            // that is on the screen.
            v->TABGERAL->setCurrentIndex(aba);
            QTest::mouseClick(b, Qt::LeftButton);
        }
        QCOMPARE(Servicos::atual().navegador.abertas().size(), abertas);
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
        v->TABGERAL->setCurrentIndex(0);
        QVERIFY(!v->ITENS->FRAPRODUTOSEL->isVisibleTo(v));
        // The status frame holds the screen's state out of sight.
        QVERIFY(!v->quadro(u"FRASTATUS_ARVENTIS")->isVisibleTo(v));
        QCOMPARE(l(v, u"LBLSTATUS_ARVENTIS"), u"NFe AUTORIZADA"_s);
        teste::retratar(*v, proprio ? u"nfce_propria"_s : u"nfce_terceiro"_s);
        // The commands stand along the top edge, over the tabs, square.
        QCOMPARE(teste::foraDaLinhaDoAlto(*v,
                                          {v->botaoVista(u"BTCANCELAR"), v->botaoVista(u"BTDANFE"), v->botaoVista(u"BTXML"),
                                           v->botaoVista(u"BTPDF"), v->botaoVista(u"BTSAIR")},
                                          *v->TABGERAL, ui::Grade::twipsParaPixels(1000)),
                 QString());
        fechar(v);
    }

    // Each view shows its own document of the number the three share, never the NF-e.
    void documento_data()
    {
        // Each expected entry is a label name and its caption joined by an equals sign; nothing
        // after the sign means that the caption must be empty.
        QTest::addColumn<bool>("proprio");
        QTest::addColumn<int>("nrFiscal");
        QTest::addColumn<QStringList>("esperados"); // label=caption
        // The own document is 8330 and the received one 8331, yet both show the number 008330, so
        // the number alone does not tell them apart. The totals fit together: 615,00 of products
        // less 15,00 of discount is 600,00. LBLcDV repeats the last digit of the access key.
        QTest::newRow("own") << true << 8330
                             << QStringList{u"LBLNR_DF=008330"_s, u"LBLNR_FISCAL=8330"_s, u"LBLIDmDF=65"_s,
                                            u"LBLIDF_EM=0"_s, u"LBLIDENTIFICA_EMITENTE=0- Emissão própria"_s,
                                            u"LBLCHAVE=35261112345678000195650010000083301000083305"_s,
                                            u"LBLcDV=5"_s, u"LBLcNF=00008330"_s, u"LBLvTotNF=600,00"_s,
                                            u"LBLvTotPROD=615,00"_s, u"LBLvTotDESC=15,00"_s,
                                            u"LBLvTotIIMPORT=0,00"_s, u"LBLvReceita=0,00"_s,
                                            u"LBLTIPO_IMPRESSAO=4-DANFE NFCe"_s, u"LBLAMBIENTE= 1-PRODUÇÃO"_s,
                                            u"LBLINDICA_FINAL=1-CONSUMIDOR FINAL"_s, u"LBLcUF=35"_s,
                                            u"LBLSAIDA=X"_s, u"LBLENTRADA="_s, u"LBLRMX=8330"_s,
                                            u"LBLIDtRMX=2"_s, u"LBLTIPO_RMX=EXPEDIÇÃO DE REMESSA"_s,
                                            u"LBLNFe_EMITIDAPOR=USUARIO DEMONSTRACAO-25/11/2026-11:20:00"_s,
                                            u"LBLGRAVADAPOR=USUARIO DEMONSTRACAO-25/11/2026-11:18:00"_s,
                                            u"LBLinfAdCpl=VENDA AO CONSUMIDOR NO BALCAO"_s,
                                            u"LBLSTATUS_ARVENTIS=NFe AUTORIZADA"_s, u"LBLITEM=2"_s};
        QTest::newRow("received") << false << 8331
                                  << QStringList{u"LBLNR_DF=008330"_s, u"LBLNR_FISCAL=8331"_s, u"LBLIDmDF=65"_s,
                                                 u"LBLIDF_EM=1"_s, u"LBLIDENTIFICA_EMITENTE=1- Terceiros"_s,
                                                 u"LBLCHAVE=35261133444555000190650010000083301000083311"_s,
                                                 u"LBLcDV=1"_s, u"LBLvTotNF=89,90"_s, u"LBLRMX="_s,
                                                 u"LBLEMITENTE=ACME IMPRESSAO LTDA"_s,
                                                 u"LBLTIPO_RS_Dest=EMPRESA"_s, u"LBLNFe_EMITIDAPOR="_s,
                                                 u"LBLVERSAO=EMISSOR SEFAZ 4.0"_s, u"LBLITEM=1"_s};
    }
    void documento()
    {
        QFETCH(bool, proprio);
        QFETCH(int, nrFiscal);
        QFETCH(QStringList, esperados);
        VistaNfce *v = abrir(proprio ? Emissor::Proprio : Emissor::Terceiro, nrFiscal);
        QVERIFY(v);
        // Splits at the first equals sign, so a caption may hold one itself. A label the view does
        // not know is looked for in the item panel; each name must exist in one of the two, as the
        // result is used without a check.
        for (const QString &e : esperados) {
            const qsizetype igual = e.indexOf(u'=');
            const QString nome = e.left(igual);
            QLabel *rot = v->rotulo(nome);
            const QString texto = rot ? rot->text() : v->ITENS->findChild<QLabel *>(nome)->text();
            QVERIFY2(texto == e.mid(igual + 1), qPrintable(nome + u" = "_s + texto));
        }
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
        fechar(v);
    }

    // The NF-e of model 55, or another issuer's document, is not one of the view's.
    void outroDocumento_data()
    {
        QTest::addColumn<bool>("proprio");
        QTest::addColumn<int>("nrFiscal");
        QTest::newRow("own view, the NF-e") << true << 8332;
        QTest::newRow("own view, the received NFC-e") << true << 8331;
        QTest::newRow("received view, the own NFC-e") << false << 8330;
    }
    // The opener still opens a view for a document that is not its own. What is checked is that it
    // stays blank: no number, key, total or party, and no items.
    void outroDocumento()
    {
        QFETCH(bool, proprio);
        QFETCH(int, nrFiscal);
        VistaNfce *v = abrir(proprio ? Emissor::Proprio : Emissor::Terceiro, nrFiscal);
        QVERIFY(v);
        for (QStringView n : {u"LBLNR_DF", u"LBLNR_FISCAL", u"LBLCHAVE", u"LBLvTotNF", u"LBLEMITENTE", u"LBLDESTINATARIO"})
            QCOMPARE(l(v, n), QString());
        QCOMPARE(v->ITENS->GRIDPEDIDO->linhasDados(), 0);
        fechar(v);
    }

    // The service goods-issue list's read refused: the list loader's own tag and
    // name reach the error registry, each view's own.
    void falhaDaListaServico_data()
    {
        QTest::addColumn<bool>("propria");
        QTest::addColumn<qint32>("documento");
        QTest::addColumn<QString>("etiqueta");
        QTest::newRow("own") << true << 8330 << u"T-0682-00022"_s;
        QTest::newRow("received") << false << 8331 << u"T-0683-00021"_s;
    }
    // The received demo document has no goods issue, so one of type 2 is added for it; without it
    // the service list would not be read and nothing would fail. The table is then renamed away,
    // which makes that read fail.
    void falhaDaListaServico()
    {
        QFETCH(bool, propria);
        QFETCH(qint32, documento);
        QFETCH(QString, etiqueta);
        if (!propria)
            executar(uR"(
INSERT INTO DEREC_RMX (RMX, IDtRMX, SIT_REG) VALUES (8335, 2, 'E');
INSERT INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG) VALUES (8335, 8331, 'E');
)"_s);
        // The error registry is emptied first, so that the single entry expected below is the one
        // from this opening.
        teste::limparRegistroErros();
        executar(u"RENAME TABLE DEREC_RMX_RELDADOS TO tst_fora_reldados_nfce"_s);
        // Gives the table its name back even when a check fails and the test returns early. Later
        // tests, and restaurar itself, use that table. The shutdown noted by the failure is
        // cleared too, so that it does not reach the next test.
        const auto voltar = qScopeGuard([] {
            executar(u"RENAME TABLE tst_fora_reldados_nfce TO DEREC_RMX_RELDADOS"_s);
            Servicos::atual().encerramento.limpar();
        });
        VistaNfce *v = abrir(propria ? Emissor::Proprio : Emissor::Terceiro, documento);
        QVERIFY(v);
        // The type is already on the screen, so the view had read the goods issue when its list
        // failed.
        QCOMPARE(l(v, u"LBLIDtRMX"), u"2"_s);
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r[0].texto(u"ERRO"), u"CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO"_s);
        fechar(v);
    }

    // Covers a total large enough for two thousands marks and a NULL total, which shows as 0,00
    // and not as an empty caption. restaurar puts the changed totals back before the next test.
    void totais()
    {
        executar(u"UPDATE FISCAL_ARQLF SET vTotNF = 1234567.50, vTotICMS = NULL, vTotICMSUF_Dest = 12.34, "
                 "vTotICMSUF_Rem = 5.67, vTotFCPUF_Dest = 8.90 WHERE NR_FISCAL = 8330"_s);
        VistaNfce *v = abrir(Emissor::Proprio, 8330);
        QVERIFY(v);
        QCOMPARE(l(v, u"LBLvTotNF"), u"1.234.567,50"_s);
        QCOMPARE(l(v, u"LBLvTotICMS"), u"0,00"_s);
        QCOMPARE(l(v, u"LBLvTotFCPSTRet"), u"0,00"_s);
        // The interstate totals are not among the consumer invoice's: they stay empty.
        for (QStringView n : {u"LBLvTotICMSUF_Dest", u"LBLvTotICMSUF_Rem", u"LBLvTotFCPUF_Dest"})
            QVERIFY2(l(v, n).isEmpty(), qPrintable(n.toString()));
        fechar(v);
    }

    // A code whose table has no text for it shows alone, its text empty: the goods
    // issue's type, the freight modality, the pick-up type and the status; a code
    // absent empties its text as well.
    void codigosSemTexto()
    {
        // Each code is moved to one without a text: goods-issue type 99, a status raised by
        // 1000000, freight modality 9 and pick-up type 99. cFRETE and cTP are NULL, for the case
        // of a code that is absent.
        executar(uR"(
UPDATE DEREC_RMX SET IDtRMX = 99 WHERE RMX = 8330;
UPDATE FISCAL_ARQLF SET SPS = SPS + 1000000 WHERE NR_FISCAL = 8330;
INSERT INTO fiscal_arqlf_transp (IDTransp, NR_FISCAL, MODfrete, cFRETE, cTP) VALUES (8335, 8330, 9, NULL, NULL);
INSERT INTO fiscal_arqlf_transp_ctrls (IDTransp, IDtCTRLS, TTCM, SIT_REG) VALUES (8335, NULL, 99, 'E');
)"_s);
        // restaurar covers neither the status nor the pick-up row, so they are undone here. The
        // status is changed by adding, so the subtraction must run exactly once for the old value
        // to return.
        const auto repor = qScopeGuard([] {
            executar(u"UPDATE FISCAL_ARQLF SET SPS = SPS - 1000000 WHERE NR_FISCAL = 8330;"
                     "DELETE FROM fiscal_arqlf_transp_ctrls WHERE IDTransp = 8335;"_s);
            restaurar();
        });
        VistaNfce *v = abrir(Emissor::Proprio, 8330);
        QVERIFY(v);
        QCOMPARE(l(v, u"LBLRMX"), u"8330"_s);
        QCOMPARE(l(v, u"LBLIDtRMX"), u"99"_s);
        QCOMPARE(l(v, u"LBLTIPO_RMX"), QString());
        // The code 9 stays visible and only its text is empty, so the user still sees what the
        // document holds.
        QCOMPARE(l(v, u"LBLModFrete"), u"9"_s);
        QCOMPARE(l(v, u"LBLMODALIDADE_FRETE"), QString());
        for (QStringView n : {u"LBLcFRETE", u"LBLNOME_FRETE", u"LBLIDtCTRLS", u"LBLTIPO_CTRLS", u"LBLcTP",
                              u"LBLTRANSPORTADORA", u"LBLTIPO_COLETA", u"LBLSTATUS_ARVENTIS"})
            QVERIFY2(l(v, n).isEmpty(), qPrintable(n.toString() + u" = "_s + l(v, n)));
        QVERIFY(l(v, u"LBLSPS").toInt() > 1000000);
        fechar(v);
    }

    // The item area's totals captions carry the item-count hint on these views.
    void dicaDosTotais()
    {
        VistaNfce *v = abrir(Emissor::Proprio, 8330);
        QVERIFY(v);
        QStringList dicas;
        // The captions are found by their text, and inside this loop l is the label and hides the
        // helper of that name. The comparison below asks for exactly three hints, so a missing
        // caption fails as well as one without its hint.
        for (QLabel *l : v->ITENS->findChildren<QLabel *>())
            if (l->text() == u"TOTAL DE ITEMS" || l->text() == u"QTDE ITEMS" || l->text() == u"ITEM SELECIONADO")
                dicas << l->toolTip();
        QCOMPARE(dicas, QStringList(3, u"INFORMA O TOTAL DE ITEMS EXISTENTES NA COTAÇÃO"_s));
        fechar(v);
    }

    // The service and sale totals on the values page: an own document's from its
    // billing, a received one's from the payable of its goods receipt; "0,00"
    // without either.
    void servicoEVenda_data()
    {
        QTest::addColumn<bool>("proprio");
        QTest::addColumn<QString>("origem");
        QTest::addColumn<QString>("servico");
        QTest::addColumn<QString>("venda");
        // The own document leads to its billing in three steps: its row in fatlog_fatfiscal gives
        // the NR_Fat, fatlog_faturamento_relfat links that to nFat, and fatlog_faturamento holds
        // the totals. The service total is NULL and must show as 0,00.
        const QString faturamento = uR"(
INSERT INTO fatlog_fatfiscal (NR_Fat, NR_FISCAL, SIT_REG) VALUES (8330, 8330, 'E');
INSERT INTO fatlog_faturamento_relfat (nFat, NR_FAT, SIT_REG) VALUES (8330, 8330, 'E');
INSERT INTO fatlog_faturamento (nFat, vTotServ, vTotVda, SIT_REG) VALUES (8330, NULL, 600.00, 'E');)"_s;
        // The received document goes another way: goods receipt, purchase, expense and then the
        // expense entry with the totals. 45.1 must come out as 45,10 and 1000 as 1.000,00.
        const QString despesa = uR"(
INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (8331, 8331, 'E');
INSERT INTO compra (nCPRA, NR_DESPESA, RMR, SIT_REG) VALUES (8331, 8331, 8331, 'E');
INSERT INTO fin_despesa (NR_DESPESA, nLDesp, SIT_REG) VALUES (8331, 8331, 'E');
INSERT INTO fin_despesa_arqldesp (nLDesp, NR_DESPESA, vTotServ, vTotVda, SIT_REG) VALUES (8331, 8331, 45.1, 1000, 'E');)"_s;
        QTest::newRow("own billed") << true << faturamento << u"0,00"_s << u"600,00"_s;
        QTest::newRow("own unbilled") << true << QString() << u"0,00"_s << u"0,00"_s;
        QTest::newRow("received with payable") << false << despesa << u"45,10"_s << u"1.000,00"_s;
    }
    void servicoEVenda()
    {
        QFETCH(bool, proprio);
        QFETCH(QString, origem);
        QFETCH(QString, servico);
        QFETCH(QString, venda);
        if (!origem.isEmpty())
            executar(origem);
        VistaNfce *v = abrir(proprio ? Emissor::Proprio : Emissor::Terceiro, proprio ? 8330 : 8331);
        QVERIFY(v);
        QCOMPARE(l(v, u"LBLvTotServ"), servico);
        QCOMPARE(l(v, u"LBLvTotVda"), venda);
        QWidget *valores = v->quadro(u"FRAFIN_VALORES");
        // The values stand on an inner tab of the Financeiro page, so both tabs must be in front
        // before isVisible() can be true for them.
        v->TABGERAL->setCurrentIndex(5);
        v->TABFIN->setCurrentIndex(1);
        for (const auto &[legenda, nome] : {std::pair{u"TOTAL DE SERVIÇO"_s, u"LBLvTotServ"_s},
                                            std::pair{u"TOTAL VENDA"_s, u"LBLvTotVda"_s}}) {
            QLabel *valor = v->rotulo(nome);
            QVERIFY2(valor->isVisible() && valores->isAncestorOf(valor), qPrintable(nome));
            // The caption labels have no name to ask for here, so the frame's labels are searched
            // for one that has the text and is on the screen. The flag stays set once a label
            // fits.
            bool comLegenda = false;
            for (QLabel *c : valores->findChildren<QLabel *>())
                comLegenda = comLegenda || (c->text() == legenda && c->isVisible());
            QVERIFY2(comLegenda, qPrintable(legenda));
        }
        teste::retratar(*v, u"nfce_valores"_s);
        fechar(v);
    }

    // The revenue of an outgoing document is its live posting's, not that of a
    // posting deleted before it was posted again; an incoming one shows none.
    void receitaDaPostagemViva_data()
    {
        QTest::addColumn<bool>("proprio");
        QTest::addColumn<int>("tpNf");
        QTest::addColumn<QString>("postagens");
        QTest::addColumn<QString>("receita");
        QTest::addColumn<QString>("numero");
        // The same document posted twice: 8337 for 999.00 was deleted (X) and 8338 for 321.45 is
        // live (E). The figures are far apart, so the caption tells which one was read.
        const QString refeita = u"(8337, 8330, 999.00, 'X'), (8338, 8330, 321.45, 'E')"_s;
        QTest::newRow("own, posted again") << true << 1 << refeita << u"321,45"_s << u"8338"_s;
        QTest::newRow("own, settled") << true << 1 << u"(8337, 8330, 150.00, 'F')"_s << u"150,00"_s << u"8337"_s;
        // With no live posting left, the deleted one is shown: 999,00 under number 8337.
        QTest::newRow("own, only deleted") << true << 1 << u"(8337, 8330, 999.00, 'X')"_s << u"999,00"_s
                                           << u"8337"_s;
        // For an entry document only the amount is withheld; the number of the live posting, 8338,
        // is shown still.
        QTest::newRow("own, incoming") << true << 0 << refeita << QString() << u"8338"_s;
        QTest::newRow("received, posted again") << false << 1 << u"(8337, 8331, 999.00, 'X'), "
                                                                 "(8338, 8331, 321.45, 'E')"_s
                                                << u"321,45"_s << u"8338"_s;
    }
    void receitaDaPostagemViva()
    {
        QFETCH(bool, proprio);
        QFETCH(int, tpNf);
        QFETCH(QString, postagens);
        QFETCH(QString, receita);
        QFETCH(QString, numero);
        const int nrFiscal = proprio ? 8330 : 8331;
        // Deletes the two postings first, so that leftovers of the same numbers cannot clash with
        // the insert. The markers are filled one after the other, which works because the text put
        // in for %1 holds no marker itself.
        executar(u"DELETE FROM fin_receita WHERE NR_RECEITA IN (8337, 8338);"
                 "INSERT INTO fin_receita (NR_RECEITA, NR_FISCAL, vRECEITA, SIT_REG) VALUES %1;"
                 "UPDATE FISCAL_ARQLF SET tpNf = %2 WHERE NR_FISCAL = %3;"_s.arg(postagens)
                     .arg(tpNf)
                     .arg(nrFiscal));
        // The postings are not among the rows restaurar deletes, so the guard removes them, also
        // when a check fails. restaurar then sets the direction back.
        const auto repor = qScopeGuard([] {
            executar(u"DELETE FROM fin_receita WHERE NR_RECEITA IN (8337, 8338)"_s);
            restaurar();
        });
        VistaNfce *v = abrir(proprio ? Emissor::Proprio : Emissor::Terceiro, nrFiscal);
        QVERIFY(v);
        QCOMPARE(l(v, u"LBLvReceita"), receita);
        QCOMPARE(l(v, u"LBLNR_RECEITA"), numero);
        fechar(v);
    }

    // A second display on the same screen leaves nothing of the first.
    void segundaExibicao()
    {
        // Document 8334 leaves most of its fields NULL and has no items or goods issue, so
        // whatever the first document wrote and the second does not overwrite would stay visible.
        executar(uR"(
INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, tpNf, IDmDF, IDtRS, CRS, CE, tpImp, SIT_REG)
  VALUES (8334, 0, 1, 65, 1, 103, 1, 6, 'E');
INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, SIT_REG) VALUES (8334, 8334, 'E');
)"_s);
        VistaNfce *v = abrir(Emissor::Proprio, 8330);
        QVERIFY(v);
        // These checks come before the second display to show that the first one did fill the
        // grid, the emission box and the texts. Without them the empty captions below could mean
        // that nothing was ever written.
        QCOMPARE(v->GRIDRELDADOS->linhasDados(), 1);
        QCOMPARE(v->CMBTIPODE_EMISSAONFe->lineEdit()->text(), u"1-normal"_s);
        QVERIFY(!l(v, u"LBLTIPO_IMPRESSAO").isEmpty());
        QVERIFY(!l(v, u"LBLNOME_FINNFe").isEmpty());
        // Called on the open view instead of opening a new one, since a new one would have nothing
        // left over.
        v->iniciar(chave(Emissor::Proprio, 8334));
        QCOMPARE(l(v, u"LBLNR_DF"), u"008334"_s);
        // The document's print type is 6, shown as a bare code: its text, LBLTIPO_IMPRESSAO, is
        // among the captions that must be empty.
        QCOMPARE(l(v, u"LBLtpImp"), u"6"_s);
        for (QStringView n : {u"LBLTIPO_IMPRESSAO", u"LBLtpEmis", u"LBLNOME_FINNFe", u"LBLCHAVE", u"LBLinfAdCpl",
                              u"LBLRMX", u"LBLIDtRMX", u"LBLTIPO_RMX", u"LBLNFe_EMITIDAPOR", u"LBLdSaiEnt"})
            QVERIFY2(l(v, n).isEmpty(), qPrintable(n.toString()));
        QCOMPARE(v->CMBTIPODE_EMISSAONFe->lineEdit()->text(), QString());
        QCOMPARE(v->GRIDRELDADOS->linhasDados(), 0);
        QCOMPARE(v->ITENS->GRIDPEDIDO->linhasDados(), 0);
        QCOMPARE(v->ITENS->LBLITEM->text(), QString());
        QCOMPARE(v->ITENS->LBLQTDEITEM->text(), QString());
        fechar(v);
    }

    // The role table, for every pair of issue flag and direction.
    void papel_data()
    {
        // The role is the part the other party plays. Only an own exit (0/1) makes it the
        // addressee; the other three complete pairs make it the issuer. An empty direction or an
        // issue flag of 2 gives no role.
        QTest::addColumn<QString>("idfEm");
        QTest::addColumn<QString>("tpNF");
        QTest::addColumn<int>("papel");
        QTest::newRow("0/0") << u"0"_s << u"0"_s << int(PapelParte::Emitente);
        QTest::newRow("0/1") << u"0"_s << u"1"_s << int(PapelParte::Destinatario);
        QTest::newRow("1/0") << u"1"_s << u"0"_s << int(PapelParte::Emitente);
        QTest::newRow("1/1") << u"1"_s << u"1"_s << int(PapelParte::Emitente);
        QTest::newRow("0/empty") << u"0"_s << QString() << int(PapelParte::Nenhum);
        QTest::newRow("2/1") << u"2"_s << u"1"_s << int(PapelParte::Nenhum);
    }
    void papel()
    {
        QFETCH(QString, idfEm);
        QFETCH(QString, tpNF);
        QFETCH(int, papel);
        QCOMPARE(int(papelDaParte(idfEm, tpNF)), papel);
    }

    // Both views by direction: the party and the company on their sides.
    void partes_data()
    {
        // On the own view an entry swaps the sides, so that the party is the issuer and the
        // company the addressee. On the received view both directions give the same sides, as the
        // role table says for 1/0 and 1/1.
        QTest::addColumn<bool>("proprio");
        QTest::addColumn<int>("tpNF");
        QTest::addColumn<QString>("emitente");
        QTest::addColumn<QString>("tipoEmitente");
        QTest::addColumn<QString>("destinatario");
        QTest::addColumn<QString>("tipoDestinatario");
        const QString empresa = u"ARVENTIS DEMONSTRACAO LTDA"_s;
        QTest::newRow("own exit") << true << 1 << empresa << u"EMPRESA"_s << u"INDUSTRIA METALURGICA PAULISTA LTDA"_s << u"CLIENTE"_s;
        QTest::newRow("own entry") << true << 0 << u"INDUSTRIA METALURGICA PAULISTA LTDA"_s << u"CLIENTE"_s << empresa << u"EMPRESA"_s;
        QTest::newRow("received exit") << false << 1 << u"ACME IMPRESSAO LTDA"_s << u"FORNECEDOR"_s << empresa
                                       << u"EMPRESA"_s;
        QTest::newRow("received entry") << false << 0 << u"ACME IMPRESSAO LTDA"_s << u"FORNECEDOR"_s << empresa
                                        << u"EMPRESA"_s;
    }
    void partes()
    {
        QFETCH(bool, proprio);
        QFETCH(int, tpNF);
        QFETCH(QString, emitente);
        QFETCH(QString, tipoEmitente);
        QFETCH(QString, destinatario);
        QFETCH(QString, tipoDestinatario);
        const int nr = proprio ? 8330 : 8331;
        // The direction is changed in the stored row while the key that abrir builds keeps saying
        // exit, so the swapped sides must come from the row.
        executar(u"UPDATE FISCAL_ARQLF SET tpNf = %1 WHERE NR_FISCAL = %2"_s.arg(tpNF).arg(nr));
        VistaNfce *v = abrir(proprio ? Emissor::Proprio : Emissor::Terceiro, nr);
        QVERIFY(v);
        QCOMPARE(l(v, u"LBLTIPO_RS_EMIT"), tipoEmitente);
        QCOMPARE(l(v, u"LBLEMITENTE"), emitente);
        QCOMPARE(l(v, u"LBLTIPO_RS_Dest"), tipoDestinatario);
        QCOMPARE(l(v, u"LBLDESTINATARIO"), destinatario);
        // The own view's goods-issue frame shows for an exit document only.
        QCOMPARE(v->quadro(u"FRAPRENOTA_RMX")->isVisibleTo(v->TABPRENOTA->widget(1)), !proprio || tpNF == 1);
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
        fechar(v);
    }

    // A party of another type, a document without a party, a branch of the group.
    void parteIncomum_data()
    {
        // ajuste is the SET part of an update on document 8330. Each row changes one thing about
        // the document, its party or its company, and the other captions must stay in order.
        QTest::addColumn<QString>("ajuste");
        QTest::addColumn<QString>("destinatario");
        QTest::addColumn<QString>("tipoDestinatario");
        QTest::addColumn<QString>("emitente");
        QTest::newRow("sub-client") << u"IDtRS = 2, CRS = 8339"_s << u"SUBCLIENTE NFCE"_s << u"SUBCLIENTE"_s
                                    << u"ARVENTIS DEMONSTRACAO LTDA"_s;
        // A document that names no party shows no name and no type, without a message. This
        // differs from a party code that has no register row, for which registroDaParte expects
        // one.
        QTest::newRow("no party") << u"CRS = NULL"_s << QString() << QString() << u"ARVENTIS DEMONSTRACAO LTDA"_s;
        // The issuer is named by its company name, not by the branch's own name.
        QTest::newRow("branch") << u"CE = 3002"_s << u"*"_s << u"CLIENTE"_s
                                << u"ARVENTIS DEMONSTRACAO COMERCIO LTDA"_s;
        // A company no longer in the register is none of the group: the signed-in one.
        QTest::newRow("a company not in the register") << u"CE = 99999"_s << u"*"_s << u"CLIENTE"_s
                                                       << u"EMPRESA DA SESSAO"_s;
    }
    void parteIncomum()
    {
        QFETCH(QString, ajuste);
        QFETCH(QString, destinatario);
        QFETCH(QString, tipoDestinatario);
        QFETCH(QString, emitente);
        // IGNORE keeps a type 2 that is already there. The client 8339 is inserted plainly,
        // because restaurar has deleted it before each run.
        executar(uR"(
INSERT IGNORE INTO SIS_RS_IDTIPO (IDtRS, TIPO_RS, SIT_REG) VALUES (2, 'SUBCLIENTE', 'E');
INSERT INTO sis_rs_cliente (CRS, RAZAO_SOCIAL, IDtRS, IDcRS) VALUES (8339, 'SUBCLIENTE NFCE', 2, 1);
)"_s);
        executar(u"UPDATE FISCAL_ARQLF SET "_s + ajuste + u" WHERE NR_FISCAL = 8330"_s);
        VistaNfce *v = abrir(Emissor::Proprio, 8330);
        QVERIFY(v);
        QCOMPARE(l(v, u"LBLTIPO_RS_EMIT"), u"EMPRESA"_s);
        QCOMPARE(l(v, u"LBLEMITENTE"), emitente);
        QCOMPARE(l(v, u"LBLTIPO_RS_Dest"), tipoDestinatario);
        // The star marks the rows that leave the addressee's name unchecked, because they are
        // about the issuer.
        if (destinatario != u"*")
            QCOMPARE(l(v, u"LBLDESTINATARIO"), destinatario);
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
        fechar(v);
    }

    // The company of the group on the addressee's side of an own entry NFC-e: a
    // branch by its branch name, a company without a name an empty name.
    void empresaDestinataria_data()
    {
        QTest::addColumn<QString>("registro");
        QTest::addColumn<QString>("ajuste");
        QTest::addColumn<QString>("destinatario");
        // Company 3002 shows its branch name as addressee, but parteIncomum expects its company
        // name when the same 3002 is the issuer. The two sides follow different rules and must not
        // be merged into one.
        QTest::newRow("a branch") << QString() << u"CE = 3002"_s << u"LOJA RIBEIRAO PRETO"_s;
        // A registered company with a NULL name gives an empty caption. Falling back on the
        // session's company is kept for a code that has no row at all, as in the next entry.
        QTest::newRow("a company without a name")
            << u"INSERT INTO SIS_RS_EMPRESA (CRS, RAZAO_SOCIAL, IDtRS, IDcRS) VALUES (8338, NULL, 10, 1)"_s
            << u"CE = 8338"_s << QString();
        QTest::newRow("a company not in the register") << QString() << u"CE = 99999"_s << u"EMPRESA DA SESSAO"_s;
    }
    void empresaDestinataria()
    {
        QFETCH(QString, registro);
        QFETCH(QString, ajuste);
        QFETCH(QString, destinatario);
        if (!registro.isEmpty())
            executar(registro + u";"_s);
        // Turning the document into an entry moves the company to the addressee's side and the
        // client to the issuer's.
        executar(u"UPDATE FISCAL_ARQLF SET tpNf = 0, "_s + ajuste + u" WHERE NR_FISCAL = 8330"_s);
        VistaNfce *v = abrir(Emissor::Proprio, 8330);
        QVERIFY(v);
        QCOMPARE(l(v, u"LBLTIPO_RS_EMIT"), u"CLIENTE"_s);
        QCOMPARE(l(v, u"LBLEMITENTE"), u"INDUSTRIA METALURGICA PAULISTA LTDA"_s);
        QCOMPARE(l(v, u"LBLTIPO_RS_Dest"), u"EMPRESA"_s);
        QCOMPARE(l(v, u"LBLDESTINATARIO"), destinatario);
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
        fechar(v);
    }

    // The own exit NFC-e by the rows it names: the party (addressee) as its register
    // row holds it, whatever its state, and the company (issuer).
    void registroDaParte_data()
    {
        QTest::addColumn<QString>("registro");
        QTest::addColumn<QString>("ajuste");
        QTest::addColumn<QString>("tipoDestinatario");
        QTest::addColumn<QString>("destinatario");
        QTest::addColumn<QString>("emitente");
        QTest::addColumn<QStringList>("mensagens");
        // %1 brings its own quotes, so that NULL can be put in as well as a text; %4 stands inside
        // quotes already. NOME_FILIAL is filled in each row, so a test shows when the view uses it
        // and when it does not.
        const QString cliente = u"INSERT INTO sis_rs_cliente (CRS, RAZAO_SOCIAL, NOME_FILIAL, IDtRS, IDcRS, SIT_REG) "
                                u"VALUES (8338, %1, 'FILIAL NFCE CENTRO', %2, %3, '%4')"_s;
        const QString empresa = u"ARVENTIS DEMONSTRACAO LTDA"_s;
        // The row has both a company and a branch name. With IDcRS 4 the branch name is shown,
        // while the rows with IDcRS 1 below show the company name.
        QTest::newRow("a branch by its branch name") << cliente.arg(u"'MATRIZ NFCE'"_s).arg(1).arg(4).arg(u"E"_s)
                                                     << u"CRS = 8338"_s << u"CLIENTE"_s << u"FILIAL NFCE CENTRO"_s
                                                     << empresa << QStringList{};
        // Without a company name the caption stays empty, although the branch name is there.
        QTest::newRow("a branch without a company name")
            << cliente.arg(u"NULL"_s).arg(1).arg(4).arg(u"E"_s) << u"CRS = 8338"_s << u"CLIENTE"_s << QString()
            << empresa << QStringList{};
        // Type 77 has no text, so the type caption is empty, yet the name is still found in the
        // client register.
        QTest::newRow("a type without a text") << cliente.arg(u"'SEM TIPO NFCE'"_s).arg(77).arg(1).arg(u"E"_s)
                                               << u"CRS = 8338"_s << QString() << u"SEM TIPO NFCE"_s << empresa
                                               << QStringList{};
        // The document keeps naming its party after the party's row was marked deleted, so the
        // state X must not hide the name.
        QTest::newRow("a deleted row") << cliente.arg(u"'EXCLUIDO NFCE'"_s).arg(1).arg(1).arg(u"X"_s)
                                       << u"CRS = 8338"_s << u"CLIENTE"_s << u"EXCLUIDO NFCE"_s << empresa
                                       << QStringList{};
        QTest::newRow("no row: told once, the company still shown")
            << QString() << u"CRS = 8338"_s << QString() << QString() << empresa
            << QStringList{u"NAO HA DADOS NA TABELA !"_s};
        QTest::newRow("a company without a name")
            << u"INSERT INTO SIS_RS_EMPRESA (CRS, RAZAO_SOCIAL, IDtRS, IDcRS) VALUES (8338, NULL, 10, 1)"_s
            << u"CE = 8338"_s << u"CLIENTE"_s << u"INDUSTRIA METALURGICA PAULISTA LTDA"_s << QString()
            << QStringList{};
    }
    void registroDaParte()
    {
        QFETCH(QString, registro);
        QFETCH(QString, ajuste);
        QFETCH(QString, tipoDestinatario);
        QFETCH(QString, destinatario);
        QFETCH(QString, emitente);
        QFETCH(QStringList, mensagens);
        if (!registro.isEmpty())
            executar(registro + u";"_s);
        executar(u"UPDATE FISCAL_ARQLF SET "_s + ajuste + u" WHERE NR_FISCAL = 8330"_s);
        VistaNfce *v = abrir(Emissor::Proprio, 8330);
        QVERIFY(v);
        QCOMPARE(l(v, u"LBLTIPO_RS_Dest"), tipoDestinatario);
        QCOMPARE(l(v, u"LBLDESTINATARIO"), destinatario);
        QCOMPARE(l(v, u"LBLTIPO_RS_EMIT"), u"EMPRESA"_s);
        QCOMPARE(l(v, u"LBLEMITENTE"), emitente);
        // The whole list of messages is compared, so a message told twice fails just like one that
        // is missing.
        QCOMPARE(Servicos::atual().mensagens.textos(), mensagens);
        fechar(v);
    }

    // The list the goods issue's type calls for, or an empty grid.
    void listaRmx_data()
    {
        // The column count tells the lists apart: 17 for the service list, 8 for the commerce list
        // and 0 for a grid left without a layout.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("colunas");
        QTest::addColumn<int>("linhas");
        QTest::newRow("service 1") << u"1"_s << 17 << 1;
        QTest::newRow("service 2") << u"2"_s << 17 << 1;
        QTest::newRow("commerce 5") << u"5"_s << 8 << 6;
        QTest::newRow("type 3") << u"3"_s << 0 << 0;
        QTest::newRow("none") << QString() << 0 << 0;
    }
    void listaRmx()
    {
        QFETCH(QString, tipo);
        QFETCH(int, colunas);
        QFETCH(int, linhas);
        // Goods issue 8335 of the received NFC-e, shared with another outgoing
        // document; its sale has two stock units and three items; one item's
        // service order names a control and serial.
        executar(uR"(
INSERT INTO OS (NR_OS, CTRL_INTERNO, SERIE_PECA, SIT_REG) VALUES (8335, 'CI-8335', 'SP-8335', 'E');
INSERT INTO fiscal_lfrelestqvda (nCPRA, nVDA, IDPROD, CTRL_INTERNO, SERIE_PECA, CODPROD, SIT_REG) VALUES
  (8335, 8335, 1, 'CI-A', 'SP-A', 3, 'E'), (8335, 8335, 2, 'CI-B', 'SP-B', 3, 'E');
)"_s);
        // With an empty type no goods issue is written at all, which is the case of a document
        // that has none.
        if (!tipo.isEmpty()) {
            executar(u"INSERT INTO DEREC_RMX (RMX, IDtRMX, SIT_REG) VALUES (8335, %1, 'E')"_s.arg(tipo));
            // The goods issue is tied to a second document, 8332, on purpose: a read that went
            // through these links row by row would show each item twice. Only item 1 names a
            // service order.
            executar(uR"(
INSERT INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG) VALUES (8335, 8331, 'E'), (8335, 8332, 'E');
INSERT INTO DEREC_RMX_RELDADOS (NR_RELDADOS, RMX, ITEM, SUBITEM, CODPROD, nVDA, OS_ADECLI, SIT_REG) VALUES
  (8335, 8335, 1, 1, 3, 8335, 8335, 'E'), (8336, 8335, 2, 1, 3, 8335, NULL, 'E'), (8337, 8335, 3, 1, 3, 8335, NULL, 'E');
)"_s);
        }
        VistaNfce *v = abrir(Emissor::Terceiro, 8331);
        QVERIFY(v);
        QCOMPARE(l(v, u"LBLIDtRMX"), tipo);
        QCOMPARE(v->GRIDRELDADOS->colunas(), colunas);
        // The service list has one row for each of the three items. The commerce list pairs the
        // two stock units with the three items of the sale, which makes six rows.
        const int esperadas = colunas == 17 ? 3 : linhas;
        QCOMPARE(v->GRIDRELDADOS->linhasDados(), esperadas);
        // A list ends on its last row, in its last column.
        QCOMPARE(v->GRIDRELDADOS->linhaAtual(), esperadas);
        // A grid without rows is left out: for type 3 there is not even a column, and colunas - 1
        // would be -1.
        if (esperadas > 0)
            QCOMPARE(v->GRIDRELDADOS->colunaAtual(), colunas - 1);
        if (colunas == 17) {
            // Every item once; on the received view a goods issue of type 1 or 2
            // shows its service order's control and serial in both pairs.
            QCOMPARE(v->GRIDRELDADOS->texto(1, 5), u"8335"_s);
            QCOMPARE(v->GRIDRELDADOS->texto(1, 6), u"CI-8335"_s);
            QCOMPARE(v->GRIDRELDADOS->texto(1, 7), u"SP-8335"_s);
            QCOMPARE(v->GRIDRELDADOS->texto(1, 9), u"CI-8335"_s);
            QCOMPARE(v->GRIDRELDADOS->texto(1, 10), u"SP-8335"_s);
            // Item 2 names no service order, so its control stays empty and does not repeat that
            // of the row above.
            QCOMPARE(v->GRIDRELDADOS->texto(2, 6), QString());
        }
        if (colunas == 8) {
            // The commerce list: its headings, widths and alignments, and each pair of
            // a stock unit and an item of its sale, in item order.
            QStringList cabecalhos;
            // Heading, width and alignment are joined into one text per column, so a failure shows
            // the three together. C stands for centred, E for whatever else the column has.
            for (int c = 0; c < 8; ++c)
                cabecalhos << v->GRIDRELDADOS->texto(0, c) + u'|' + QString::number(v->GRIDRELDADOS->larguraColuna(c))
                                  + u'|'
                                  + (v->GRIDRELDADOS->alinhamentoColuna(c) == ui::Grade::Alinhamento::CentroCentro
                                         ? u"C"_s
                                         : u"E"_s);
            QCOMPARE(cabecalhos, (QStringList{u"ITEM|900|C"_s, u"IDpVDA|900|E"_s, u"CODPROD|900|E"_s,
                                              u"NOME DO PRODUTO|3500|E"_s, u"PN CLIENTE|1400|E"_s, u"NR VDA|1200|C"_s,
                                              u"SERIE PECA|1200|C"_s, u"CTRLE INTERNO|1400|C"_s}));
            QStringList itens;
            for (int r = 1; r <= v->GRIDRELDADOS->linhasDados(); ++r)
                itens << v->GRIDRELDADOS->texto(r, 0) + u'/' + v->GRIDRELDADOS->texto(r, 5);
            QCOMPARE(itens, (QStringList{u"1/8335"_s, u"1/8335"_s, u"2/8335"_s, u"2/8335"_s, u"3/8335"_s, u"3/8335"_s}));
            // The order of the two units within an item is not fixed, so either may come first.
            // What must hold is that key, serial and control come from the same unit: 1 with SP-A
            // and CI-A, or 2 with SP-B and CI-B.
            QStringList unidade{v->GRIDRELDADOS->texto(1, 1), v->GRIDRELDADOS->texto(1, 6), v->GRIDRELDADOS->texto(1, 7)};
            QVERIFY(unidade == (QStringList{u"1"_s, u"SP-A"_s, u"CI-A"_s}) || unidade == (QStringList{u"2"_s, u"SP-B"_s, u"CI-B"_s}));
        }
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
        fechar(v);
    }

    // A commerce goods issue whose sale has no stock unit: the message once, and the
    // list with its eight headings and no row, though the goods issue has items.
    void listaComercioSemUnidades()
    {
        // The items name sale 8335, for which no stock unit is written, so there is nothing to
        // pair them with and the six rows of the ordinary case become none.
        executar(uR"(
INSERT INTO DEREC_RMX (RMX, IDtRMX, SIT_REG) VALUES (8335, 5, 'E');
INSERT INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG) VALUES (8335, 8331, 'E');
INSERT INTO DEREC_RMX_RELDADOS (NR_RELDADOS, RMX, ITEM, SUBITEM, CODPROD, nVDA, SIT_REG) VALUES
  (8335, 8335, 1, 1, 3, 8335, 'E'), (8336, 8335, 2, 1, 3, 8335, 'E');
)"_s);
        VistaNfce *v = abrir(Emissor::Terceiro, 8331);
        QVERIFY(v);
        QCOMPARE(l(v, u"LBLIDtRMX"), u"5"_s);
        // Comparing the full list of texts also proves that the message came once.
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{u"NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"_s});
        // No title of its own: the application's.
        QCOMPARE(Servicos::atual().mensagens.vistas().back().titulo, ui::tituloPadrao());
        QCOMPARE(v->GRIDRELDADOS->colunas(), 8);
        QCOMPARE(v->GRIDRELDADOS->linhasDados(), 0);
        QCOMPARE(v->GRIDRELDADOS->texto(0, 7), u"CTRLE INTERNO"_s);
        fechar(v);
    }

    // Items: the product of item 1, with two part numbers, shows twice and counts once; the
    // quantities add exactly.
    void itens()
    {
        // The product of item 1 already has one part number, and this adds a second, which gives
        // item 1 two grid rows. The item count must still be 2. The quantity set here, 3.5, and
        // the other item's 2 make 5,5; adding up the grid's rows would count item 1 twice.
        executar(uR"(
UPDATE fiscal_arqlf_relnota SET qCom = 3.5 WHERE nRelNota = 8331;
INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, SIT_REG) VALUES (3, 'PN-NFCE-1', 'E');
)"_s);
        VistaNfce *v = abrir(Emissor::Proprio, 8330);
        QVERIFY(v);
        GradePedido *g = v->ITENS->GRIDPEDIDO;
        QCOMPARE(g->colunas(), 25);
        QCOMPARE(g->linhasDados(), 3);
        QCOMPARE(g->texto(1, ColunaPedido::ITEM), u"1"_s);
        QCOMPARE(g->texto(2, ColunaPedido::ITEM), u"1"_s);
        QCOMPARE(g->texto(1, ColunaPedido::PN_CLIENTE), u"DC-CART-PT"_s);
        QCOMPARE(g->texto(2, ColunaPedido::PN_CLIENTE), u"PN-NFCE-1"_s);
        QCOMPARE(v->ITENS->LBLITEM->text(), u"2"_s);
        QCOMPARE(v->ITENS->LBLQTDEITEM->text(), u"5,5"_s);
        fechar(v);
    }

    // The service list shows an item's service-order control and serial for the
    // goods-issue types that carry them (1 and 6) or, where a view asks it, for all.
    void ordemServicoPorTipo_data()
    {
        // tipo is the goods issue's type. soUmESeis chooses between showing the control and serial
        // by type and showing them for each type, and mostra says whether the cells must be
        // filled.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("soUmESeis");
        QTest::addColumn<bool>("mostra");
        QTest::newRow("type 1, by type") << u"1"_s << true << true;
        QTest::newRow("type 2, by type") << u"2"_s << true << false;
        QTest::newRow("type 2, every type") << u"2"_s << false << true;
    }
    void ordemServicoPorTipo()
    {
        QFETCH(QString, tipo);
        QFETCH(bool, soUmESeis);
        QFETCH(bool, mostra);
        // Order 8335 has a row in OS, while nothing is written there for 8346. Since both pairs of
        // cells are expected to read CI-8335 and SP-8335, the second pair also comes from order
        // 8335 and not from OS_UTIL.
        executar(uR"(
INSERT INTO OS (NR_OS, CTRL_INTERNO, SERIE_PECA, SIT_REG) VALUES (8335, 'CI-8335', 'SP-8335', 'E');
INSERT INTO DEREC_RMX_RELDADOS (NR_RELDADOS, RMX, ITEM, SUBITEM, CODPROD, OS_ADECLI, OS_UTIL, SIT_REG) VALUES
  (8336, 8336, 1, 1, 3, 8335, 8346, 'E');
)"_s);
        ui::Grade g;
        // The loader is called straight on a bare grid, without a view. The type is handed in as
        // an argument, so goods issue 8336 needs no header row, and the guard passed here merely
        // runs its body.
        carregarListaRmx(
            g, tipo, 8336, [](QStringView, const std::function<void()> &corpo) { corpo(); },
            soUmESeis ? OrdemServicoNaLista::SoTiposUmESeis : OrdemServicoNaLista::TodosOsTipos);
        QCOMPARE(g.linhasDados(), 1);
        // The two order numbers are shown in each case; the type decides only about the control
        // and serial beside them.
        QCOMPARE(g.texto(1, ColunaServico::OSADECLI), u"8335"_s);
        QCOMPARE(g.texto(1, ColunaServico::OS_UTIL), u"8346"_s);
        const QString ctrl = mostra ? u"CI-8335"_s : QString(), serie = mostra ? u"SP-8335"_s : QString();
        QCOMPARE(g.texto(1, ColunaServico::CTRLI_ADECLI), ctrl);
        QCOMPARE(g.texto(1, ColunaServico::SERIE_ADECLI), serie);
        QCOMPARE(g.texto(1, ColunaServico::CTRLI_UTIL), ctrl);
        QCOMPARE(g.texto(1, ColunaServico::SERIE_UTIL), serie);
    }

    // A goods-issue list runs its loader and, inside it, its layout, each under
    // its own name, so that a failure is told under the procedure that failed.
    void listaRmxSobSeusNomes_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QStringList>("procedimentos");
        QTest::newRow("service")
            << u"2"_s
            << QStringList{u"CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO"_s, u"AJUSTAR_GRIDRELDADOS_SERVICO"_s};
        QTest::newRow("commerce")
            << u"5"_s
            << QStringList{u"CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO"_s, u"AJUSTAR_GRIDRELDADOS_COMERCIO"_s};
        QTest::newRow("no list") << u"3"_s << QStringList{};
    }
    void listaRmxSobSeusNomes()
    {
        QFETCH(QString, tipo);
        QFETCH(QStringList, procedimentos);
        ui::Grade g;
        QStringList chamados;
        // Notes each name as its procedure starts and then runs it. The body must be run, because
        // the layout is called from inside the loader and its name would otherwise never arrive.
        // The loader's name thus comes first, and a type without a list notes none.
        carregarListaRmx(g, tipo, 8330, [&](QStringView p, const std::function<void()> &corpo) {
            chamados << p.toString();
            corpo();
        });
        QCOMPARE(chamados, procedimentos);
    }

    // Labels of the panels that the display does not fill keep their empty
    // caption, though the document holds what they are named after.
    void rotulosSemFonte_data()
    {
        QTest::addColumn<bool>("proprio");
        QTest::newRow("own") << true;
        QTest::newRow("received") << false;
    }
    void rotulosSemFonte()
    {
        QFETCH(bool, proprio);
        const int fiscal = proprio ? 8330 : 8331;
        // Gives the document a transport with three volumes, so that the volume and packing labels
        // would have something to show if the view filled them.
        executar(uR"(
INSERT INTO fiscal_arqlf_transp (IDTransp, NR_FISCAL) VALUES (8335, %1);
INSERT INTO fiscal_arqlf_transp_vol (IDTransp, IDtEMB, QTD_VOL) VALUES (8335, 1, 3);
)"_s.arg(fiscal));
        VistaNfce *v = abrir(proprio ? Emissor::Proprio : Emissor::Terceiro, fiscal);
        QVERIFY(v);
        // Two captions that are filled prove that the document was read. Without them, a view that
        // showed nothing would pass the check on the empty labels.
        QCOMPARE(l(v, u"LBLtpNF"), u"1"_s);
        QCOMPARE(l(v, u"LBLVERSAO"), proprio ? u"ARVENTIS 18.8"_s : u"EMISSOR SEFAZ 4.0"_s);
        // The names of filled labels are gathered and compared with an empty list, so one failure
        // names them together instead of stopping at the first.
        QStringList preenchidos;
        for (QStringView n : {u"LBLTIPO_NF", u"LBLDATA_EMISSAO", u"LBLHORA_EMISSAO", u"LBLidDest",
                              u"LBLDESTINO_OPERACAO", u"LBLIDtPRNF", u"LBLQTD_VOL", u"LBLTIPO_EMB", u"LBLverProc"})
            if (!l(v, n).isEmpty())
                preenchidos << n.toString();
        QCOMPARE(preenchidos, QStringList());
        fechar(v);
    }

    // A click on a grid without items picks nothing; a picked item goes to the annex.
    void selecao()
    {
        // The document has no item rows, so its grid has only headings. The click below is a real
        // mouse click on it.
        executar(uR"(
INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, tpNf, IDmDF, SIT_REG) VALUES (8334, 0, 1, 65, 'E');
)"_s);
        VistaNfce *v = abrir(Emissor::Proprio, 8334);
        QVERIFY(v);
        GradePedido *g = v->ITENS->GRIDPEDIDO;
        QCOMPARE(g->linhasDados(), 0);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(!v->ITENS->FRAPRODUTOSEL->isVisibleTo(v));
        QCOMPARE(v->ITENS->LBLIDpRNF, QString());
        // The same view now shows a document with items, which also proves that the click on the
        // empty grid did it no harm.
        v->iniciar(chave(Emissor::Proprio, 8330));
        QCOMPARE(g->linhasDados(), 2);
        v->TABGERAL->setCurrentIndex(3);
        // The signal counts data rows from 0, while texto() has the headings in row 0. Row 1 here
        // is therefore the second item, whose key is 8331.
        Q_EMIT g->cellClicked(1, 0);
        QVERIFY(v->ITENS->FRAPRODUTOSEL->isVisibleTo(v));
        QCOMPARE(v->ITENS->LBLIDpRNF, u"8331"_s);
        QCOMPARE(v->ITENS->FRAPRODUTOSEL->LBLCODIGOSEL->text(), u"20020"_s);
        teste::retratar(*v, u"nfce_item_selecionado"_s);
        // The navigator is emptied so that the last window found after the click must be the
        // annex.
        Servicos::atual().navegador.limpar();
        QTest::mouseClick(v->ITENS->FRAPRODUTOSEL->BTDETALHAR, Qt::LeftButton);
        auto *anexo = qobject_cast<FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS *>(Servicos::atual().navegador.ultima());
        QVERIFY(anexo);
        // The annex has to receive the key of the picked item, since it is opened for that item
        // and not for the document.
        QCOMPARE(anexo->LBLIDpRNF->text(), u"8331"_s);
        delete anexo;
        fechar(v);
    }

    // On the received view a second row replaces the whole pick; the cancel empties
    // the three captions and hides the frame, the key stays until the next pick; a
    // redraw of the document shows the frame hidden until a row is clicked again.
    void selecaoRecebida()
    {
        // The demo document has one item; this adds a second with product 4, so that one pick can
        // be replaced by another.
        executar(uR"(
INSERT INTO fiscal_arqlf_relnota (nRelNota, NR_FISCAL, IDpRNF, ITEM, CODPROD, NCM, uCOM, qCom, vUnCom, vProd,
  uTRIB, qTrib, vUnTrib, IDcstICMS, SIT_REG) VALUES
  (8336, 8331, 8336, 2, 4, '84439933', 'CX', 1, 250.00, 250.00, 'CX', 1, 250.00, 1, 'E');
)"_s);
        VistaNfce *v = abrir(Emissor::Terceiro, 8331);
        QVERIFY(v);
        PainelItensPedido *itens = v->ITENS;
        PainelItemSelecionado *sel = itens->FRAPRODUTOSEL;
        GradePedido *g = itens->GRIDPEDIDO;
        QCOMPARE(g->linhasDados(), 2);
        QVERIFY(!sel->isVisibleTo(v));
        v->TABGERAL->setCurrentIndex(3);
        Q_EMIT g->cellClicked(1, 0);
        QVERIFY(sel->isVisibleTo(v));
        QCOMPARE(itens->LBLIDpRNF, u"8336"_s);
        QCOMPARE(sel->LBLITEMSEL->text(), u"2"_s);
        QCOMPARE(sel->LBLCODIGOSEL->text(), u"20020"_s);
        QCOMPARE(sel->LBLNOMEPRODUTOSEL->text(), g->texto(2, ColunaPedido::NOME_DO_PRODUTO));
        // The click is in another column as well as another row. The pick goes by the row, and
        // key, item number, code and name must change together.
        Q_EMIT g->cellClicked(0, 5);
        QCOMPARE(itens->LBLIDpRNF, u"8332"_s);
        QCOMPARE(sel->LBLITEMSEL->text(), u"1"_s);
        QCOMPARE(sel->LBLCODIGOSEL->text(), g->texto(1, ColunaPedido::CODIGO));
        QVERIFY(sel->LBLCODIGOSEL->text() != u"20020"_s);
        QCOMPARE(sel->LBLNOMEPRODUTOSEL->text(), g->texto(1, ColunaPedido::NOME_DO_PRODUTO));

        // Cancelling clears what the user sees but not the key, so a filled LBLIDpRNF alone does
        // not mean that an item is picked.
        QTest::mouseClick(sel->BTANULARSEL, Qt::LeftButton);
        QVERIFY(!sel->isVisibleTo(v));
        QCOMPARE(sel->LBLITEMSEL->text(), QString());
        QCOMPARE(sel->LBLCODIGOSEL->text(), QString());
        QCOMPARE(sel->LBLNOMEPRODUTOSEL->text(), QString());
        QCOMPARE(itens->LBLIDpRNF, u"8332"_s);

        Q_EMIT g->cellClicked(1, 0);
        QVERIFY(sel->isVisibleTo(v));
        QCOMPARE(itens->LBLIDpRNF, u"8336"_s);
        // Showing the document again must drop the pick made just above, although the grid comes
        // back with the same two items.
        v->iniciar(chave(Emissor::Terceiro, 8331));
        QVERIFY(!sel->isVisibleTo(v));
        QCOMPARE(g->linhasDados(), 2);
        v->TABGERAL->setCurrentIndex(3);
        Q_EMIT g->cellClicked(0, 0);
        QVERIFY(sel->isVisibleTo(v));
        QCOMPARE(itens->LBLIDpRNF, u"8332"_s);
        QCOMPARE(sel->LBLITEMSEL->text(), u"1"_s);
        fechar(v);
    }

    // A key without a fiscal number: nothing is read, no tab set, only the exit.
    void semDocumento()
    {
        // A fiscal number of 0 would still be a number, so it is taken out of the key altogether.
        // The opener is called directly because abrir always puts a number in.
        ChaveDocumento k = chave(Emissor::Proprio, 0);
        k.nrFiscal.reset();
        Servicos::atual().navegador.limpar();
        abrirNfcePropria(sessao_, k, nullptr);
        auto *v = qobject_cast<VistaNfce *>(Servicos::atual().navegador.ultima());
        QVERIFY(v);
        v->show();
        // The screen stays in its starting state, INICIAR, and does not reach SEL, the state of a
        // view that has been told to show a document.
        QCOMPARE(v->LBLPROCESSO, u"INICIAR"_s);
        QVERIFY(!v->TABGERAL->isVisible());
        QVERIFY(v->botaoVista(u"BTSAIR")->isVisible());
        QVERIFY(!v->botaoVista(u"BTCANCELAR")->isVisible());
        QCOMPARE(l(v, u"LBLNR_DF"), QString());
        fechar(v);
    }

    // The document deleted at another workstation while it is shown: the cancel
    // reads nothing and leaves nothing of it on the screen, not its party, totals,
    // items or goods-issue frame.
    void cancelarDocumentoSumido()
    {
        // The test makes a document of its own, as it is going to delete it and the demo documents
        // must remain.
        executar(uR"(
INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, tpNf, IDmDF, IDtRS, CRS, CE, tpImp, vTotNF, SIT_REG)
  VALUES (8334, 0, 1, 65, 1, 103, 1, 6, 75.40, 'E');
INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, SIT_REG) VALUES (8334, 8334, 'E');
)"_s);
        VistaNfce *v = abrir(Emissor::Proprio, 8334);
        QVERIFY(v);
        // Number, total, party and frame are checked as filled before the deletion, so that their
        // emptiness afterwards is the work of the cancel.
        QCOMPARE(l(v, u"LBLNR_DF"), u"008334"_s);
        QCOMPARE(l(v, u"LBLvTotNF"), u"75,40"_s);
        QCOMPARE(l(v, u"LBLCRS"), u"103"_s);
        QVERIFY(v->quadro(u"FRAPRENOTA_RMX")->isVisibleTo(v->TABPRENOTA->widget(1)));
        // Deletes the document behind the open view's back, as another workstation would. The view
        // learns of it only when it reads again.
        executar(u"DELETE FROM fiscal_arqlf_nfe_proprio WHERE NR_FISCAL = 8334; "
                 "DELETE FROM FISCAL_ARQLF WHERE NR_FISCAL = 8334;"_s);
        QTest::mouseClick(v->botaoVista(u"BTCANCELAR"), Qt::LeftButton);
        // The screen behaves as after an ordinary cancel: still SEL, tabs visible, first page in
        // front and no message. Only the contents are gone.
        QCOMPARE(v->LBLPROCESSO, u"SEL"_s);
        QVERIFY(v->TABGERAL->isVisible());
        QCOMPARE(v->TABGERAL->currentIndex(), 0);
        for (QStringView n : {u"LBLNR_DF", u"LBLNR_FISCAL", u"LBLtpNF", u"LBLtpImp", u"LBLvTotNF", u"LBLCRS",
                              u"LBLDESTINATARIO", u"LBLSTATUS_ARVENTIS"})
            QVERIFY2(l(v, n).isEmpty(), qPrintable(n.toString() + u" = "_s + l(v, n)));
        QVERIFY(!v->quadro(u"FRAPRENOTA_RMX")->isVisibleTo(v->TABPRENOTA->widget(1)));
        QCOMPARE(v->ITENS->GRIDPEDIDO->linhasDados(), 0);
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
        fechar(v);
    }

    // Cancel shows the same document again.
    void cancelar()
    {
        VistaNfce *v = abrir(Emissor::Terceiro, 8331);
        QVERIFY(v);
        // The party is changed after the view was opened, so 2002 can appear only if the cancel
        // reads the document again instead of redrawing what it holds. restaurar sets the code
        // back to 2001.
        executar(u"UPDATE FISCAL_ARQLF SET CRS = 2002 WHERE NR_FISCAL = 8331"_s);
        QTest::mouseClick(v->botaoVista(u"BTCANCELAR"), Qt::LeftButton);
        QCOMPARE(v->LBLPROCESSO, u"SEL"_s);
        QCOMPARE(l(v, u"LBLCRS"), u"2002"_s);
        QCOMPARE(l(v, u"LBLEMITENTE"), u"ACME CENTRO DE DISTRIBUICAO"_s);
        fechar(v);
    }
};

// The moc file is included after this line because the class with Q_OBJECT is defined in a source
// file and not in a header; without it the class's meta-object code would be missing at link time.
ARV_TEST_MAIN(tst_NfceViews)
#include "tst_nfce_views.moc"
