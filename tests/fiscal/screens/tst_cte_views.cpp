// The own and the received CT-e views on the demo fiscal file, opened through
// their openers with the search's key and driven through their widgets.
#include "fiscal/screens/vistas_modelo.h"

#include "core/ui/grade.h"
#include "fiscal/screens/view_grids/painel_itens_pedido.h"

#include "banco_teste.h"
#include "folhas_teste.h"
#include "registro_teste.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QRect>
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

// Checks the CT-e view for own document 8390 and received document 8391 against the demo database.
// A test usually writes its variation with executar(), opens the view with abrir(), compares
// labels through faltas() and destroys the view with fechar(). The view reads while it opens, so a
// change has to be written before that, or before a later iniciar() or Cancel. Database and
// services are shared by the tests: init() restores and clears them before each row, and tests
// that rename a table or touch further columns undo it with a scope guard.
void executar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(u"arventis"_s, sql);
}

// Puts back what a test changed on the demo documents and removes its own rows.
void restaurar()
{
    // Runs before each row and once at the end, so it has to work whether or not the previous test
    // left anything. Updates put the demo values back; deletes are limited to the numbers the
    // tests insert, such as 8394, 8395 to 8399 and 8409. The link of goods issue 8390 to its own
    // document is spared by NR_FISCAL <> 8390. A test that inserts under a new number or changes
    // another column needs a line here or a guard of its own.
    executar(uR"(
UPDATE FISCAL_ARQLF SET tpNf = 1, IDF_EM = 0, IDtRS = 1, CRS = 103, CE = 1, vTotNF = 1430.00, vTotICMS = 171.60
  WHERE NR_FISCAL = 8390;
UPDATE FISCAL_ARQLF SET tpNf = 1, IDtRS = 6, CRS = 7301, CE = 1 WHERE NR_FISCAL = 8391;
UPDATE DEREC_RMX SET IDtRMX = 2 WHERE RMX = 8390;
UPDATE FISCAL_ARQLF SET PRNF = 8390 WHERE NR_FISCAL = 8390;
UPDATE fiscal_arqlf_nfe_proprio SET CF_LNF = NULL, DT_LNF = NULL, HR_LNF = NULL WHERE NR_FISCAL = 8390;
UPDATE fiscal_arqlf_nfe_proprio_chave SET CHAVE = '35261212345678000195570010000083901000083903'
  WHERE NR_DF = 8390 AND cNF = '00008390';
UPDATE SIS_RS_EMPRESA SET NOME_FILIAL = 'FILIAL CAMPINAS' WHERE CRS = 2;
DELETE FROM fiscal_arqlf_arqsaida WHERE RMX BETWEEN 8395 AND 8399 OR (RMX = 8390 AND NR_FISCAL <> 8390);
DELETE FROM DEREC_RMX WHERE RMX BETWEEN 8395 AND 8399;
DELETE FROM DEREC_RMX_RELDADOS WHERE RMX BETWEEN 8395 AND 8399;
DELETE FROM fiscal_lfrelestqvda WHERE nVDA = 8395;
DELETE FROM OS WHERE NR_OS = 8395;
DELETE FROM SIS_PRODUTO_PNCLIENTE WHERE CODPROD = 3 AND PN_CLIENTE LIKE 'PN-CTE-%';
DELETE FROM FISCAL_ARQLF WHERE NR_FISCAL = 8394;
DELETE FROM fiscal_arqlf_nfe_proprio WHERE NR_FISCAL = 8394;
DELETE FROM sis_rs_cliente WHERE CRS = 8409;
DELETE FROM fatlog_fatfiscal WHERE NR_Fat = 8390;
DELETE FROM fatlog_faturamento_relfat WHERE nFat = 8390;
DELETE FROM fatlog_faturamento WHERE nFat = 8390;
DELETE FROM fiscal_arqlf_arqentrada WHERE RMR = 8391;
DELETE FROM compra WHERE nCPRA = 8391;
DELETE FROM fin_despesa WHERE NR_DESPESA = 8391;
DELETE FROM fin_despesa_arqldesp WHERE nLDesp = 8391;
)"_s);
}

// Returns the labels that differ, each with the caption found, so an empty list means a full match
// and the joined list serves as failure text.
QStringList faltas(const VistaCte *v, const QStringList &esperados)
{
    QStringList r;
    for (const QString &e : esperados) {
        // Split at the first equals sign, so a caption may contain more of them. "LBLtpNF=1" gives
        // the name "LBLtpNF" and the caption "1"; "LBLRMX=" demands an empty caption.
        const qsizetype igual = e.indexOf(u'=');
        const QString nome = e.left(igual);
        const QString texto = v->legendaDe(nome);
        // The label itself is looked up too, since an expected empty caption could otherwise be
        // met by a name the view does not have.
        if (!v->rotulo(nome) || texto != e.mid(igual + 1))
            r << nome + u" = "_s + texto;
    }
    return r;
}

} // namespace

// The tests come in pairs of a data function and a test function, mostly with a column proprio
// that picks the opener and, with it, document 8390 or 8391. The view belongs to the test that
// opened it and stays valid when the navigator is cleared, which cancelar() relies on when it
// opens a second one.
class tst_CteViews : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    // The direction is set to 1 whatever the stored row says. Tests of an entry document change
    // the row, and entradaDepoisDeSaida() also sets the key's tpNF to 0.
    static ChaveDocumento chave(Emissor emissor, qint32 nrFiscal)
    {
        ChaveDocumento k;
        k.emissor = emissor;
        k.modelo = 57;
        k.nrFiscal = nrFiscal;
        k.tpNF = 1;
        return k;
    }

    // The view its opener opens, as the navigator holds it.
    VistaCte *abrir(bool proprio, qint32 nrFiscal)
    {
        // Emptied first, so that the latest entry can only come from the opener called next.
        Servicos::atual().navegador.limpar();
        if (proprio)
            abrirCtePropria(sessao_, chave(Emissor::Proprio, nrFiscal), nullptr);
        else
            abrirCteTerceiro(sessao_, chave(Emissor::Terceiro, nrFiscal), nullptr);
        // Null when nothing was opened or the latest entry is another kind of screen, so callers
        // check the result before they use it.
        auto *v = qobject_cast<VistaCte *>(Servicos::atual().navegador.ultima());
        if (v)
            v->show();
        return v;
    }

    static void fechar(VistaCte *v)
    {
        // Accepts null, which falhaDaLeitura() needs: it does not check the view before closing
        // it.
        if (!v)
            return;
        // The attribute goes off so that the delete below is the one deletion.
        v->setAttribute(Qt::WA_DeleteOnClose, false);
        delete v;
    }

    static QString l(const VistaCte *v, QStringView nome) { return v->legendaDe(nome); }

private Q_SLOTS:
    void initTestCase()
    {
        sessao_.CUS = 1;
        sessao_.usuario = u"DEMO"_s;
        sessao_.cRSS = 1;
        sessao_.empresa = u"EMPRESA DA SESSAO"_s;
        teste::BancoTeste &banco = teste::BancoTeste::atual();
        for (const char *arquivo :
             {"db/demo/arventis/0110_contas.sql", "db/demo/arventis/0120_demo.sql", "db/demo/arventis/0130_produtos.sql",
              "db/demo/arventis/1400_partes.sql", "db/demo/arventis/1500_clientes_fornecedores.sql",
              "db/demo/arventis/7300_frete.sql", "db/demo/arventis/8390_cte.sql"})
            banco.carregarArquivo(u"arventis"_s, QString::fromLatin1(arquivo));
        // This script belongs to the second database, confarv, so it stands outside the loop that
        // loads arventis.
        banco.carregarArquivo(u"confarv"_s, u"db/demo/confarv/7510_ctrlepf_despesa.sql"_s);
    }
    void init()
    {
        // Restoring before a row, and not after it, also covers a test that stopped at a failed
        // check.
        restaurar();
        Servicos::atual().limpar();
    }
    // No init() follows the last row, so its changes are undone here.
    void cleanupTestCase() { restaurar(); }

    void identidade_data()
    {
        QTest::addColumn<bool>("proprio");
        QTest::addColumn<int>("formulario");
        QTest::addColumn<QString>("prc");
        QTest::newRow("own") << true << 686 << u"93686"_s;
        QTest::newRow("received") << false << 687 << u"93687"_s;
    }
    void identidade()
    {
        QFETCH(bool, proprio);
        QFETCH(int, formulario);
        QFETCH(QString, prc);
        // Each view is opened on a document it can show; outroDocumento() covers the crossed
        // cases.
        VistaCte *v = abrir(proprio, proprio ? 8390 : 8391);
        QVERIFY(v);
        QCOMPARE(v->windowTitle(), u"CONSULTA - NOTA FISCAL"_s);
        QCOMPARE(v->CFS, formulario);
        QCOMPARE(v->LBLFORMULARIO, proprio ? u"DETALHE CTe PROPRIO"_s : u"DETALHE CTe TERCEIRO"_s);
        QCOMPARE(v->textoPRC(), prc);
        QCOMPARE(v->textoPSE(), QString());
        QCOMPARE(v->LBLPROCESSO, u"SEL"_s);
        const QStringList abas{u"Nota Fiscal"_s,   u"PreNota"_s,    u"Dest/Emit"_s,    u"Produto(S)"_s,
                               u"Total Fiscal"_s, u"Financeiro"_s, u"Transporte "_s, u" Dados AD"_s};
        QCOMPARE(v->TABGERAL->count(), abas.size());
        for (int i = 0; i < abas.size(); ++i) {
            QCOMPARE(v->TABGERAL->tabText(i), abas[i]);
            // The first six tabs, indexes 0 to 5, show on both views; "Transporte " and " Dados
            // AD", 6 and 7, on the own view alone.
            QCOMPARE(v->TABGERAL->isTabVisible(i), i < 6 || proprio);
        }
        QCOMPARE(v->TABGERAL->currentIndex(), 0);
        QCOMPARE(v->TABPRENOTA->count(), 4);
        QCOMPARE(v->TABFIN->tabText(0), u"Valores "_s);
        // The exit document's goods issue on the own view; both frames on the received one.
        QVERIFY(v->quadro(u"FRAPRENOTA_RMX")->isVisibleTo(v->TABPRENOTA->widget(1)));
        QCOMPARE(v->quadro(u"FRAPRENOTA_RMR")->isVisibleTo(v->TABPRENOTA->widget(2)), !proprio);
        QVERIFY(v->quadro(u"FRAFISCAL")->isVisibleTo(v->TABGERAL->widget(4)));
        QVERIFY(!v->quadro(u"FRATRANSPORTADORA")->isVisibleTo(v->TABGERAL->widget(6)));
        QVERIFY(!v->quadro(u"FRACOLETA")->isVisibleTo(v->TABGERAL->widget(6)));
        const std::pair<const char16_t *, const char16_t *> botoes[] = {
            {u"BtCancelar", u"&Cancelar"}, {u"BtSair", u"&Sair"}, {u"BTRPROD", u"Rprod"}};
        for (const auto &[nome, legenda] : botoes) {
            QPushButton *b = v->botaoVista(nome);
            QVERIFY(b);
            QCOMPARE(b->objectName(), QString::fromUtf16(nome));
            QCOMPARE(b->text(), QString::fromUtf16(legenda));
            QVERIFY(b->isVisible());
        }
        QCOMPARE(v->botaoVista(u"BTRPROD")->toolTip(), u"IMPRIMI RELATORIO DE PRODUTOS DA NOTA FISCAL"_s);
        QVERIFY(v->quadro(u"FRASTATUS_ARVENTIS")->isVisible());
        fechar(v);
    }

    // Each view shows its own document of the number the three share, never the NF-e.
    void documento_data()
    {
        QTest::addColumn<bool>("proprio");
        QTest::addColumn<int>("nrFiscal");
        QTest::addColumn<QStringList>("esperados"); // label=caption
        // The captions hang together: 1.250,00 of products and 180,00 of freight make the 1.430,00
        // of the document, and the 44-digit key starts with the 35 of LBLcUF and ends with cNF
        // 00008390 followed by the check digit 3. Changing the demo row means changing them
        // together.
        QTest::newRow("own") << true << 8390
                             << QStringList{u"LBLNR_DF=008390"_s, u"LBLDT_DF=01/12/2026"_s, u"LBLNR_FISCAL=8390"_s,
                                            u"LBLIDmDF=57"_s, u"LBLMDF=57"_s,
                                            u"LBLMODELO_FISCAL=CONHECIMENTO DE TRANSPORTE ELETRONICO - CT-e"_s,
                                            u"LBLIDF_EM=0"_s, u"LBLIDENTIFICA_EMITENTE=0- Emissão própria"_s,
                                            u"LBLtpNF=1"_s, u"LBLSAIDA=X"_s, u"LBLENTRADA="_s, u"LBLcUF=35"_s,
                                            u"LBLCHAVE=35261212345678000195570010000083901000083903"_s,
                                            u"LBLcDV=3"_s, u"LBLcNF=00008390"_s, u"LBLvTotNF=1.430,00"_s,
                                            u"LBLvTotPROD=1.250,00"_s, u"LBLvTotFRETE=180,00"_s,
                                            u"LBLvTotICMS=171,60"_s, u"LBLvTotDESC=0,00"_s, u"LBLvTotTRIB=0,00"_s,
                                            u"LBLvTotIIMPORT=0,00"_s, u"LBLvRECEITA=0,00"_s,
                                            u"LBLTIPO_IMPRESSAO=1-RETRATO"_s, u"LBLAMBIENTE= 1-PRODUÇÃO"_s,
                                            u"LBLINDICA_FINAL=0-Normal"_s, u"LBLdSaiEnt=01/12/2026"_s,
                                            u"LBLhSaiEnt=08:45:00"_s, u"LBLdhEmi=2026-12-01T08:30:00-03:00"_s,
                                            u"LBLPRNF=8390"_s,
                                            u"LBLTIPO_PRENOTA=PRESTAÇÃO DE SERVIÇO DE TRANSPORTE"_s,
                                            u"LBLRMX=8390"_s, u"LBLIDtRMX=2"_s,
                                            u"LBLTIPO_RMX=EXPEDIÇÃO DE REMESSA"_s, u"LBLIDtRS=1"_s,
                                            u"LBLCRS=103"_s, u"LBLCMZ=103"_s,
                                            u"LBLNFe_EMITIDAPOR=USUARIO DEMONSTRACAO-01/12/2026-08:30:00"_s,
                                            u"LBLPRENOTA_EMITIDAPOR=USUARIO DEMONSTRACAO-01/12/2026-08:10:00"_s,
                                            u"LBLGRAVADAPOR=USUARIO DEMONSTRACAO-01/12/2026-08:10:00"_s,
                                            u"LBLEXPEDIDAPOR="_s, u"LBLNFe_LIBERADAPOR="_s,
                                            u"LBLMODFRETE=0"_s, u"LBLcFRETE=2"_s,
                                            u"LBLNOME_FRETE=ENTREGA C/FRETE-TRANSPORTADORA"_s, u"LBLIDtCTRLS=3"_s,
                                            u"LBLNR_CTRLS=8390"_s, u"LBLNR_ERM=8390"_s, u"LBLcTP=7301"_s,
                                            u"LBLTRANSPORTADORA=RAPIDO PAULISTA TRANSPORTES LTDA"_s,
                                            u"LBLTIPO_COLETA=COLETA PELA TRANSPORTADORA"_s,
                                            u"LBLinfAdCpl=TRANSPORTE DAS MERCADORIAS DO PEDIDO 8390"_s,
                                            u"LBLSTATUS_ARVENTIS=NFe AUTORIZADA"_s, u"LBLSPS=530"_s,
                                            u"LBLITEM=2"_s, u"LBLQTDEITEM=5,5"_s};
        // The received document has the same document number, 008390, but its own fiscal number
        // 8391. Labels without a source here, such as LBLRMX and LBLNFe_EMITIDAPOR, are listed as
        // empty, and so is LBLvRECEITA, which the own exit document shows as "0,00".
        QTest::newRow("received") << false << 8391
                                  << QStringList{u"LBLNR_DF=008390"_s, u"LBLDT_DF=02/12/2026"_s,
                                                 u"LBLNR_FISCAL=8391"_s, u"LBLIDmDF=57"_s, u"LBLIDF_EM=1"_s,
                                                 u"LBLIDENTIFICA_EMITENTE=1- Terceiros"_s,
                                                 u"LBLCHAVE=35261211444777000161570010000083901000083914"_s,
                                                 u"LBLcDV=4"_s, u"LBLvTotNF=320,00"_s, u"LBLvRECEITA="_s,
                                                 u"LBLRMX="_s, u"LBLIDtRMX="_s, u"LBLNFe_EMITIDAPOR="_s,
                                                 u"LBLGRAVADAPOR=USUARIO DEMONSTRACAO-03/12/2026-09:00:00"_s,
                                                 u"LBLVERSAO=EMISSOR CTE SEFAZ 3.0"_s, u"LBLITEM=1"_s,
                                                 u"LBLQTDEITEM=1"_s};
    }
    void documento()
    {
        QFETCH(bool, proprio);
        QFETCH(int, nrFiscal);
        QFETCH(QStringList, esperados);
        VistaCte *v = abrir(proprio, nrFiscal);
        QVERIFY(v);
        const QStringList f = faltas(v, esperados);
        QVERIFY2(f.isEmpty(), qPrintable(f.join(u"; "_s)));
        // Opening an ordinary document must raise no message.
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
        fechar(v);
    }

    // The pre-note, goods-issue and stamp fields, each by its own rule: a null code
    // empties its name, a goods issue without a type empties the type's two labels,
    // a stamp shows as much of name, date and time as it has.
    void prenotaECarimbos_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("esperados");
        QTest::newRow("pre-note code without a name")
            << u"UPDATE FISCAL_ARQLF SET PRNF = 8419 WHERE NR_FISCAL = 8390"_s
            << QStringList{u"LBLPRNF=8419"_s, u"LBLTIPO_PRENOTA="_s};
        QTest::newRow("no pre-note") << u"UPDATE FISCAL_ARQLF SET PRNF = NULL WHERE NR_FISCAL = 8390"_s
                                     << QStringList{u"LBLPRNF="_s, u"LBLTIPO_PRENOTA="_s};
        QTest::newRow("goods issue without a type")
            << u"UPDATE DEREC_RMX SET IDtRMX = NULL WHERE RMX = 8390"_s
            << QStringList{u"LBLRMX=8390"_s, u"LBLIDtRMX="_s, u"LBLTIPO_RMX="_s};
        QTest::newRow("goods issue of a type without a name")
            << u"UPDATE DEREC_RMX SET IDtRMX = 8419 WHERE RMX = 8390"_s
            << QStringList{u"LBLRMX=8390"_s, u"LBLIDtRMX=8419"_s, u"LBLTIPO_RMX="_s};
        // Only the key is removed; the check digit and cNF still show, so they are not cut out of
        // the key's text.
        QTest::newRow("no access key") << u"UPDATE fiscal_arqlf_nfe_proprio_chave SET CHAVE = NULL "
                                          "WHERE NR_DF = 8390 AND cNF = '00008390'"_s
                                       << QStringList{u"LBLCHAVE="_s, u"LBLcDV=3"_s, u"LBLcNF=00008390"_s};
        // The time is stored but the date is not, and the time is left out: the stamp is built
        // from name, date and time in that order and stops at the first one missing.
        QTest::newRow("release by name alone")
            << u"UPDATE fiscal_arqlf_nfe_proprio SET CF_LNF = 1, HR_LNF = '10:00:00' WHERE NR_FISCAL = 8390"_s
            << QStringList{u"LBLNFe_LIBERADAPOR=USUARIO DEMONSTRACAO"_s};
        QTest::newRow("release without its time")
            << u"UPDATE fiscal_arqlf_nfe_proprio SET CF_LNF = 1, DT_LNF = '2026-12-02' WHERE NR_FISCAL = 8390"_s
            << QStringList{u"LBLNFe_LIBERADAPOR=USUARIO DEMONSTRACAO-02/12/2026"_s};
        // Date and time without a name give an empty stamp, since nothing is shown unless it
        // starts with the name.
        QTest::newRow("release date without a name")
            << u"UPDATE fiscal_arqlf_nfe_proprio SET DT_LNF = '2026-12-02', HR_LNF = '10:00:00' "
               "WHERE NR_FISCAL = 8390"_s
            << QStringList{u"LBLNFe_LIBERADAPOR="_s};
    }
    void prenotaECarimbos()
    {
        QFETCH(QString, sql);
        QFETCH(QStringList, esperados);
        // Written before the view opens, because opening is what reads the row.
        executar(sql);
        VistaCte *v = abrir(true, 8390);
        QVERIFY(v);
        const QStringList f = faltas(v, esperados);
        QVERIFY2(f.isEmpty(), qPrintable(f.join(u"; "_s)));
        fechar(v);
    }

    // The identification codes by their fixed tables and names: a code the table
    // lacks, or a name missing for its code, leaves the text empty beside the code.
    void codigosDaIdentificacao_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("esperados");
        QTest::newRow("simplified DANFE") << u"tpImp = 3"_s
                                          << QStringList{u"LBLtpImp=3"_s, u"LBLTIPO_IMPRESSAO=3-DANFE SIMPLIFICADO"_s};
        // Code 6 stays visible in LBLtpImp while the description is empty, so a reader still sees
        // what is stored.
        QTest::newRow("printing code outside the table")
            << u"tpImp = 6"_s << QStringList{u"LBLtpImp=6"_s, u"LBLTIPO_IMPRESSAO="_s};
        QTest::newRow("no printing code") << u"tpImp = NULL"_s
                                          << QStringList{u"LBLtpImp="_s, u"LBLTIPO_IMPRESSAO="_s};
        // The three environment rows show that the text is not looked up by code: 0, 2 and 9 give
        // the same caption, while the demo value 1 gives the production one in documento(). The
        // leading space belongs to the caption.
        QTest::newRow("environment 0") << u"tpAmb = 0"_s
                                       << QStringList{u"LBLtpAmb=0"_s, u"LBLAMBIENTE= 2-HOMOLOGAÇÃO"_s};
        QTest::newRow("environment 2") << u"tpAmb = 2"_s
                                       << QStringList{u"LBLtpAmb=2"_s, u"LBLAMBIENTE= 2-HOMOLOGAÇÃO"_s};
        QTest::newRow("environment 9") << u"tpAmb = 9"_s
                                       << QStringList{u"LBLtpAmb=9"_s, u"LBLAMBIENTE= 2-HOMOLOGAÇÃO"_s};
        QTest::newRow("contingency") << u"tpEmis = 2"_s << QStringList{u"LBLtpEmis=2"_s};
        QTest::newRow("issued by the tax office")
            << u"procEmi = 1"_s
            << QStringList{u"LBLprocEmi=1"_s, u"LBLPROCESSOEMISSNFE=ENISSAO DA NFE AVULSA PELO FISCO"_s};
        QTest::newRow("final consumer") << u"indFinal = 1"_s
                                        << QStringList{u"LBLindFinal=1"_s, u"LBLINDICA_FINAL=1-CONSUMIDOR FINAL"_s};
        QTest::newRow("purpose without a name") << u"finNFe = 8419"_s
                                                << QStringList{u"LBLfinNFe=8419"_s, u"LBLNOME_FINNFe="_s};
        QTest::newRow("situation without a name")
            << u"IDsitdf = 8419"_s << QStringList{u"LBLIDsitdf=8419"_s, u"LBLSITUACAODOCFISCAL="_s};
        // One missing row empties three labels at once: the operation's name, its type code and
        // the name of that type.
        QTest::newRow("operation without its row")
            << u"OFE = 8419"_s
            << QStringList{u"LBLOFE=8419"_s, u"LBLOPERACAO_ESPECIFICA="_s, u"LBLIDtOFE="_s, u"LBLTIPO_OFE="_s};
    }
    void codigosDaIdentificacao()
    {
        QFETCH(QString, sql);
        QFETCH(QStringList, esperados);
        // restaurar() does not reset these columns, so the guard does it, also when a check ends
        // the test early. A new column used in the data rows has to be added to this statement.
        const auto volta = qScopeGuard([] {
            executar(u"UPDATE FISCAL_ARQLF SET tpImp = 1, tpAmb = 1, tpEmis = 1, procEmi = 0, indFinal = 0, "
                     "finNFe = 1, IDsitdf = 1, OFE = NULL WHERE NR_FISCAL = 8390"_s);
        });
        // The data column holds just the assignment, for example "tpImp = 3", and this completes
        // it to an update of document 8390.
        executar(u"UPDATE FISCAL_ARQLF SET "_s + sql + u" WHERE NR_FISCAL = 8390"_s);
        VistaCte *v = abrir(true, 8390);
        QVERIFY(v);
        const QStringList f = faltas(v, esperados);
        QVERIFY2(f.isEmpty(), qPrintable(f.join(u"; "_s)));
        // The emission type's text stands in a combo box, which faltas() cannot compare, so the
        // contingency row is picked out by its assignment and checked apart.
        if (sql == u"tpEmis = 2")
            QCOMPARE(v->CMBTIPODE_EMISSAONFe->currentText(), u"2-contigencia"_s);
        fechar(v);
    }

    // A failing read of the document is recorded under each screen's display tag.
    void falhaDaLeitura_data()
    {
        // Both screens record the same procedure name, MOSTRAR_DADOS, so the tag is what tells
        // them apart.
        QTest::addColumn<bool>("proprio");
        QTest::addColumn<QString>("etiqueta");
        QTest::newRow("own") << true << u"T-0686-00011"_s;
        QTest::newRow("received") << false << u"T-0687-00011"_s;
    }
    void falhaDaLeitura()
    {
        QFETCH(bool, proprio);
        QFETCH(QString, etiqueta);
        // One row is expected in the error log below, so entries of earlier tests have to go
        // first.
        teste::limparRegistroErros();
        // With the table renamed, the view's query on it fails in the real database without any
        // test hook in the view.
        executar(u"RENAME TABLE fiscal_arqlf_dadosad TO tst_fora_dadosad"_s);
        // Set up directly after the rename, so the table gets its name back on whichever way the
        // test is left; the tests that follow need it. The recorded shutdown is cleared as well,
        // or it would carry on past this row.
        const auto voltar = qScopeGuard([] {
            executar(u"RENAME TABLE tst_fora_dadosad TO fiscal_arqlf_dadosad"_s);
            Servicos::atual().encerramento.limpar();
        });
        VistaCte *v = abrir(proprio, proprio ? 8390 : 8391);
        // The failure must also end the application, which the double records instead of doing it.
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r[0].texto(u"ERRO"), u"MOSTRAR_DADOS"_s);
        fechar(v);
    }

    // The item lines' read refused: the item loader's own tag and name, after the
    // document's fields were shown.
    void falhaDosItens_data()
    {
        QTest::addColumn<bool>("proprio");
        QTest::addColumn<QString>("etiqueta");
        // The numbers differ by screen for the same loader, 00019 on the own view and 00018 on the
        // received one, so a tag cannot be derived from the other screen's.
        QTest::newRow("own") << true << u"T-0686-00019"_s;
        QTest::newRow("received") << false << u"T-0687-00018"_s;
    }
    void falhaDosItens()
    {
        QFETCH(bool, proprio);
        QFETCH(QString, etiqueta);
        teste::limparRegistroErros();
        // The item lines are read after the document itself, so here the view opens, shows its
        // fields and fails later than in falhaDaLeitura().
        executar(u"RENAME TABLE fiscal_arqlf_relnota TO tst_fora_relnota_cte"_s);
        const auto voltar = qScopeGuard([] {
            executar(u"RENAME TABLE tst_fora_relnota_cte TO fiscal_arqlf_relnota"_s);
            Servicos::atual().encerramento.limpar();
        });
        VistaCte *v = abrir(proprio, proprio ? 8390 : 8391);
        QVERIFY(v);
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r[0].texto(u"ERRO"), u"CARREGAR_GRIDPEDIDO"_s);
        // A filled fiscal number shows that the failure came after the document's fields were set.
        QVERIFY(!l(v, u"LBLNR_FISCAL").isEmpty());
        fechar(v);
    }

    // The party's read refused: the panel's own tag and name, on each screen its own.
    void falhaDaRazao_data()
    {
        QTest::addColumn<bool>("proprio");
        QTest::addColumn<QString>("etiqueta");
        QTest::newRow("own") << true << u"T-0686-00017"_s;
        QTest::newRow("received") << false << u"T-0687-00016"_s;
    }
    void falhaDaRazao()
    {
        QFETCH(bool, proprio);
        QFETCH(QString, etiqueta);
        teste::limparRegistroErros();
        // This table is needed for the party's panel. The error must carry the panel's name,
        // MOSTRAR_RAZAO, and not that of the display that led to it.
        executar(u"RENAME TABLE SIS_RS_IDCADASTRO TO tst_fora_idcadastro_cte"_s);
        const auto voltar = qScopeGuard([] {
            executar(u"RENAME TABLE tst_fora_idcadastro_cte TO SIS_RS_IDCADASTRO"_s);
            Servicos::atual().encerramento.limpar();
        });
        VistaCte *v = abrir(proprio, proprio ? 8390 : 8391);
        QVERIFY(v);
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r[0].texto(u"ERRO"), u"MOSTRAR_RAZAO"_s);
        // As with the items, the document's own number is already on screen when the party's read
        // fails.
        QVERIFY(!l(v, u"LBLNR_FISCAL").isEmpty());
        fechar(v);
    }

    // The goods-issue lines' read refused: the loader of the list the issue's type
    // calls for records its own tag and name, on each screen its own.
    void falhaDaListaRmx_data()
    {
        QTest::addColumn<bool>("proprio");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        const QString servico = u"CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO"_s;
        const QString comercio = u"CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO"_s;
        // Types 1 and 2 lead to the service loader and type 5 to the commerce loader; the rows
        // cover both loaders on both screens.
        QTest::newRow("own service") << true << u"2"_s << u"T-0686-00022"_s << servico;
        QTest::newRow("own commerce") << true << u"5"_s << u"T-0686-00021"_s << comercio;
        QTest::newRow("received service") << false << u"1"_s << u"T-0687-00021"_s << servico;
        QTest::newRow("received commerce") << false << u"5"_s << u"T-0687-00020"_s << comercio;
    }
    void falhaDaListaRmx()
    {
        QFETCH(bool, proprio);
        QFETCH(QString, tipo);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        // The own document already has goods issue 8390, so changing its type is enough. The
        // received one has none and needs both a goods issue 8395 and the link from it to document
        // 8391; restaurar() removes them by number.
        if (proprio)
            executar(u"UPDATE DEREC_RMX SET IDtRMX = %1 WHERE RMX = 8390"_s.arg(tipo));
        else
            executar(uR"(
INSERT INTO DEREC_RMX (RMX, IDtRMX, SIT_REG) VALUES (8395, %1, 'E');
INSERT INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG) VALUES (8395, 8391, 'E');
)"_s.arg(tipo));
        teste::limparRegistroErros();
        // Renamed after the rows above are written; the goods issue's header stays readable and
        // just its lines fail.
        executar(u"RENAME TABLE DEREC_RMX_RELDADOS TO tst_fora_reldados_cte"_s);
        const auto voltar = qScopeGuard([] {
            executar(u"RENAME TABLE tst_fora_reldados_cte TO DEREC_RMX_RELDADOS"_s);
            Servicos::atual().encerramento.limpar();
        });
        VistaCte *v = abrir(proprio, proprio ? 8390 : 8391);
        QVERIFY(v);
        // The type is shown although the lines could not be read, which confirms that the intended
        // loader was reached.
        QCOMPARE(l(v, u"LBLIDtRMX"), tipo);
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r[0].texto(u"ERRO"), nome);
        fechar(v);
    }

    // The NF-e of model 55, or another issuer's document: nothing is read, nothing
    // of the panel or the grids runs.
    void outroDocumento_data()
    {
        QTest::addColumn<bool>("proprio");
        QTest::addColumn<int>("nrFiscal");
        // Document 8392 is the NF-e and is refused by both views; 8390 and 8391 are refused by the
        // view of the other issuer; 8399 does not exist.
        QTest::newRow("own view, the NF-e") << true << 8392;
        QTest::newRow("own view, the received CT-e") << true << 8391;
        QTest::newRow("received view, the own CT-e") << false << 8390;
        QTest::newRow("received view, the NF-e") << false << 8392;
        QTest::newRow("no such document") << true << 8399;
    }
    void outroDocumento()
    {
        QFETCH(bool, proprio);
        QFETCH(int, nrFiscal);
        VistaCte *v = abrir(proprio, nrFiscal);
        QVERIFY(v);
        // The screen still goes into its selection state, unlike semDocumento(), where a key
        // without a number leaves it at "INICIAR".
        QCOMPARE(v->LBLPROCESSO, u"SEL"_s);
        // The search finds fixed captions too. Comparing with rotulo() keeps the labels the view
        // knows by name, which are the ones a document fills.
        for (QLabel *rot : v->findChildren<QLabel *>())
            if (v->rotulo(rot->objectName()) == rot)
                QVERIFY2(rot->text().isEmpty(), qPrintable(rot->objectName()));
        // The combo box is no label and needs a check of its own.
        QCOMPARE(v->CMBTIPODE_EMISSAONFe->lineEdit()->text(), QString());
        QCOMPARE(v->GRIDPEDIDO->linhasDados(), 0);
        QCOMPARE(v->GRIDRELDADOS->linhasDados(), 0);
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
        // The goods-issue list is green where no cell is, the item grid pink.
        for (auto [grade, cor] : {std::pair<ui::Grade *, QColor>{v->GRIDRELDADOS, QColor(0, 255, 0)},
                                  std::pair<ui::Grade *, QColor>{v->GRIDPEDIDO, QColor(255, 192, 255)}}) {
            // A fixed size makes sure there is room under the headings. The pixel sampled, 5 from
            // the left and 3 above the lower edge, lies where an empty grid draws no cell.
            grade->resize(600, 300);
            const QImage imagem = grade->viewport()->grab().toImage();
            QCOMPARE(imagem.pixelColor(5, imagem.height() - 3), cor);
        }
        fechar(v);
    }

    void totais()
    {
        // Two cases in one row: a value above a million, for the grouping points, and a null
        // total, which shows as "0,00" and not as an empty label.
        executar(u"UPDATE FISCAL_ARQLF SET vTotNF = 1234567.50, vTotICMS = NULL WHERE NR_FISCAL = 8390"_s);
        VistaCte *v = abrir(true, 8390);
        QVERIFY(v);
        QCOMPARE(l(v, u"LBLvTotNF"), u"1.234.567,50"_s);
        QCOMPARE(l(v, u"LBLvTotICMS"), u"0,00"_s);
        // The document's two totals stand right of their captions, on one line.
        v->TABGERAL->setCurrentIndex(4);
        teste::retratar(*v, u"cte_total_fiscal"_s);
        for (const auto &[legenda, nome] : {std::pair{u"TOTAL DOS PRODUTOS"_s, u"LBLvTotPROD"_s},
                                            std::pair{u"TOTAL NOTA FISCAL"_s, u"LBLvTotNF"_s}}) {
            QLabel *caption = nullptr;
            // The fixed captions are looked up by their text, as no object name is used for them
            // here.
            for (QLabel *c : v->quadro(u"FRAFISCAL")->findChildren<QLabel *>())
                if (c->text() == legenda)
                    caption = c;
            QVERIFY2(caption, qPrintable(legenda));
            // geometry() is relative to the parent widget, so the comparison holds only while
            // caption and value share the same parent.
            const QRect c = caption->geometry(), valor = v->rotulo(nome)->geometry();
            QVERIFY2(c.right() < valor.left(), qPrintable(legenda));
            // The two vertical ranges must overlap, which allows labels of different heights on
            // one line.
            QVERIFY2(c.top() < valor.bottom() && valor.top() < c.bottom(), qPrintable(legenda));
        }
        fechar(v);
    }

    // The service and sale totals on the values page, under their captions: an own
    // document's from its billing, a received one's from the payable of its goods
    // receipt; "0,00" without either.
    void servicoEVenda_data()
    {
        QTest::addColumn<bool>("proprio");
        QTest::addColumn<QString>("origem");
        QTest::addColumn<QString>("servico");
        QTest::addColumn<QString>("venda");
        QTest::addColumn<QStringList>("frete");
        // The totals are reached in three steps: document 8390 to NR_Fat, from there to nFat, and
        // from nFat to the billing row with the values. The null vTotEntrega must show as "0,00".
        const QString faturamento = uR"(
INSERT INTO fatlog_fatfiscal (NR_Fat, NR_FISCAL, SIT_REG) VALUES (8390, 8390, 'E');
INSERT INTO fatlog_faturamento_relfat (nFat, NR_FAT, SIT_REG) VALUES (8390, 8390, 'E');
INSERT INTO fatlog_faturamento (nFat, vTotServ, vTotVda, vTotSegurado, vTotEntrega, vTotTransp, SIT_REG)
VALUES (8390, 1234.5, 180.00, 25000, NULL, 310.4, 'E');)"_s;
        // The received side has a longer way: the goods receipt by NR_FISCAL, the purchase by RMR,
        // the expense by NR_DESPESA and its record by nLDesp. Leaving out one insert breaks the
        // chain and gives the zeros of the row without a payable.
        const QString despesa = uR"(
INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (8391, 8391, 'E');
INSERT INTO compra (nCPRA, NR_DESPESA, RMR, SIT_REG) VALUES (8391, 8391, 8391, 'E');
INSERT INTO fin_despesa (NR_DESPESA, nLDesp, SIT_REG) VALUES (8391, 8391, 'E');
INSERT INTO fin_despesa_arqldesp (nLDesp, NR_DESPESA, vTotServ, vTotVda, vTotSegurado, vTotEntrega, vTotTransp, SIT_REG)
VALUES (8391, 8391, 320, NULL, 1500.25, 42, NULL, 'E');)"_s;
        const QStringList nada{u"0,00"_s, u"0,00"_s, u"0,00"_s};
        QTest::newRow("own billed") << true << faturamento << u"1.234,50"_s << u"180,00"_s
                                    << QStringList{u"25.000,00"_s, u"0,00"_s, u"310,40"_s};
        QTest::newRow("own unbilled") << true << QString() << u"0,00"_s << u"0,00"_s << nada;
        QTest::newRow("received with payable") << false << despesa << u"320,00"_s << u"0,00"_s
                                               << QStringList{u"1.500,25"_s, u"42,00"_s, u"0,00"_s};
        QTest::newRow("received without payable") << false << QString() << u"0,00"_s << u"0,00"_s << nada;
    }
    void servicoEVenda()
    {
        QFETCH(bool, proprio);
        QFETCH(QString, origem);
        QFETCH(QString, servico);
        QFETCH(QString, venda);
        QFETCH(QStringList, frete);
        // The rows without billing or payable have an empty script, and nothing is run for them.
        if (!origem.isEmpty())
            executar(origem);
        VistaCte *v = abrir(proprio, proprio ? 8390 : 8391);
        QVERIFY(v);
        QCOMPARE(l(v, u"LBLvTotServ"), servico);
        QCOMPARE(l(v, u"LBLvTotVda"), venda);
        // The insured, delivery and transport values of the same record.
        QCOMPARE((QStringList{l(v, u"LBLvTotSEGURADO"), l(v, u"LBLvTotENTREGA"), l(v, u"LBLvTotTRANSP")}), frete);
        QWidget *valores = v->quadro(u"FRAFIN_VALORES");
        // isVisible() is true only on the page in front, so the finance tab, index 5, and its
        // first inner page are selected before the labels are checked.
        v->TABGERAL->setCurrentIndex(5);
        v->TABFIN->setCurrentIndex(0);
        for (const auto &[legenda, nome] : {std::pair{u"TOTAL DE SERVIÇO"_s, u"LBLvTotServ"_s},
                                            std::pair{u"TOTAL VENDA"_s, u"LBLvTotVda"_s},
                                            std::pair{u"VALOR SEGURADO"_s, u"LBLvTotSEGURADO"_s},
                                            std::pair{u"VALOR ENTREGA"_s, u"LBLvTotENTREGA"_s},
                                            std::pair{u"VALOR TRANSPORTE"_s, u"LBLvTotTRANSP"_s}}) {
            QLabel *valor = v->rotulo(nome);
            QVERIFY2(valor->isVisible() && valores->isAncestorOf(valor), qPrintable(nome));
            // Any visible label with the right text will do, so the caption's name and order among
            // its siblings do not matter.
            bool comLegenda = false;
            for (QLabel *c : valores->findChildren<QLabel *>())
                comLegenda = comLegenda || (c->text() == legenda && c->isVisible());
            QVERIFY2(comLegenda, qPrintable(legenda));
        }
        teste::retratar(*v, u"cte_valores"_s);
        fechar(v);
    }

    // The receivable shows for an outgoing document of own issue only.
    void receita_data()
    {
        QTest::addColumn<int>("idfEm");
        QTest::addColumn<int>("tpNF");
        QTest::addColumn<QString>("receita");
        // "0,00" and an empty label mean different things: the exit document has a receivable
        // field whose sum is zero, while for the entry document the field does not apply.
        QTest::newRow("own exit") << 0 << 1 << u"0,00"_s;
        QTest::newRow("own entry") << 0 << 0 << QString();
    }
    void receita()
    {
        QFETCH(int, idfEm);
        QFETCH(int, tpNF);
        QFETCH(QString, receita);
        // The direction is changed in the stored row while abrir() still passes 1 in the key, so
        // the expected result follows the row.
        executar(u"UPDATE FISCAL_ARQLF SET IDF_EM = %1, tpNf = %2 WHERE NR_FISCAL = 8390"_s.arg(idfEm).arg(tpNF));
        VistaCte *v = abrir(true, 8390);
        QVERIFY(v);
        QCOMPARE(l(v, u"LBLvRECEITA"), receita);
        fechar(v);
    }

    // A second display on the same screen leaves nothing of the first.
    void segundaExibicao()
    {
        // Document 8394 is kept nearly bare: no party, no access key, no goods issue, and printing
        // code 6, which has no description. Whatever still shows after the switch must then come
        // from document 8390.
        executar(uR"(
INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, tpNf, IDmDF, IDtRS, CRS, CE, tpImp, SIT_REG)
  VALUES (8394, 0, 1, 57, 1, NULL, 1, 6, 'E');
INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, SIT_REG) VALUES (8394, 8394, 'E');
)"_s);
        VistaCte *v = abrir(true, 8390);
        QVERIFY(v);
        // Makes sure the first document did fill the grid and the combo box; otherwise finding
        // them empty later would prove nothing.
        QCOMPARE(v->GRIDRELDADOS->linhasDados(), 2);
        QCOMPARE(v->CMBTIPODE_EMISSAONFe->lineEdit()->text(), u"1-normal"_s);
        // Starts the same widget again with another key instead of opening a new view, which is
        // the situation under test.
        v->iniciar(chave(Emissor::Proprio, 8394));
        QCOMPARE(l(v, u"LBLNR_DF"), u"008394"_s);
        QCOMPARE(l(v, u"LBLtpImp"), u"6"_s);
        // LBLTIPO_IMPRESSAO is the telling one: its code label now reads 6, so the old description
        // must have been cleared although a code is present.
        for (QStringView n : {u"LBLTIPO_IMPRESSAO", u"LBLtpEmis", u"LBLCHAVE", u"LBLinfAdCpl", u"LBLRMX", u"LBLIDtRMX",
                              u"LBLTIPO_RMX", u"LBLNFe_EMITIDAPOR", u"LBLdSaiEnt", u"LBLCRS", u"LBLDESTINATARIO",
                              u"LBLTIPO_RS_Dest", u"LBLTRANSPORTADORA", u"LBLITEM", u"LBLQTDEITEM"})
            QVERIFY2(l(v, n).isEmpty(), qPrintable(n.toString()));
        QCOMPARE(v->CMBTIPODE_EMISSAONFe->lineEdit()->text(), QString());
        QCOMPARE(v->GRIDRELDADOS->linhasDados(), 0);
        QCOMPARE(v->GRIDPEDIDO->linhasDados(), 0);
        // The company still issues the document.
        QCOMPARE(l(v, u"LBLEMITENTE"), u"ARVENTIS DEMONSTRACAO LTDA"_s);
        fechar(v);
    }

    // An own entry document shown after an own exit one: the issuing client's side
    // keeps none of the company's registrations, address codes or regime.
    void entradaDepoisDeSaida()
    {
        // The same minimal document, but with direction 0 and party 103, so the client becomes the
        // issuer.
        executar(uR"(
INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, tpNf, IDmDF, IDtRS, CRS, CE, tpImp, SIT_REG)
  VALUES (8394, 0, 0, 57, 1, 103, 1, 6, 'E');
INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, SIT_REG) VALUES (8394, 8394, 'E');
)"_s);
        VistaCte *v = abrir(true, 8390);
        QVERIFY(v);
        // Taken before the switch to show that the company's registration did stand on the
        // issuer's side.
        QCOMPARE(l(v, u"LBLIE_EMIT"), u"110.042.490.114"_s);
        ChaveDocumento k = chave(Emissor::Proprio, 8394);
        // The key is brought in line with the stored direction, as chave() sets an exit document.
        k.tpNF = 0;
        v->iniciar(k);
        QCOMPARE(l(v, u"LBLNR_DF"), u"008394"_s);
        // The client's name and CNPJ take the issuer's side, while the fields the client does not
        // fill must be emptied and not keep the company's values. The regime code 3 moves with the
        // company to the recipient's side.
        const QStringList f =
            faltas(v, {u"LBLTIPO_RS_Emit=CLIENTE"_s, u"LBLEMITENTE=INDUSTRIA METALURGICA PAULISTA LTDA"_s,
                       u"LBLCNPJ_EMIT=45.678.901/0001-28"_s, u"LBLIE_EMIT="_s, u"LBLCCM="_s, u"LBLUF_EMIT="_s,
                       u"LBLcUF_EMIT="_s, u"LBLcMun_EMIT="_s, u"LBLCRT_EMIT="_s, u"LBLREGIME_TRIBUTARIO_EMIT="_s,
                       u"LBLTIPO_RS_Dest=EMPRESA"_s, u"LBLDESTINATARIO=ARVENTIS DEMONSTRACAO LTDA"_s,
                       u"LBLCRT_DEST=3"_s});
        QVERIFY2(f.isEmpty(), qPrintable(f.join(u"; "_s)));
        fechar(v);
    }

    // Both views by issuer and direction: the party and the company on their sides,
    // the company's regime on its own side, its registrations when it issues.
    void partes_data()
    {
        QTest::addColumn<bool>("proprio");
        QTest::addColumn<int>("tpNF");
        QTest::addColumn<QStringList>("esperados");
        const QString empresa = u"ARVENTIS DEMONSTRACAO LTDA"_s;
        const QString cliente = u"INDUSTRIA METALURGICA PAULISTA LTDA"_s;
        const QString carregador = u"RAPIDO PAULISTA TRANSPORTES LTDA"_s;
        QTest::newRow("own exit") << true << 1
                                  << QStringList{u"LBLTIPO_RS_Emit=EMPRESA"_s, u"LBLEMITENTE="_s + empresa,
                                                 u"LBLCNPJ_EMIT=12.345.678/0001-95"_s,
                                                 u"LBLIE_EMIT=110.042.490.114"_s, u"LBLCCM=3.456.789-0"_s,
                                                 u"LBLUF_EMIT=SP"_s, u"LBLcUF_EMIT=35"_s, u"LBLcMun_EMIT=3550308"_s,
                                                 u"LBLCRT_EMIT=3"_s, u"LBLREGIME_TRIBUTARIO_EMIT=REGIME NORMAL"_s,
                                                 u"LBLTIPO_RS_Dest=CLIENTE"_s, u"LBLDESTINATARIO="_s + cliente,
                                                 u"LBLCRT_DEST="_s, u"LBLREGIME_TRIBUTARIO_DEST="_s};
        // The mirror of the row above: the same two parties change sides with the direction, and
        // the regime follows the company.
        QTest::newRow("own entry") << true << 0
                                   << QStringList{u"LBLTIPO_RS_Emit=CLIENTE"_s, u"LBLEMITENTE="_s + cliente,
                                                  u"LBLCNPJ_EMIT=45.678.901/0001-28"_s, u"LBLIE_EMIT="_s,
                                                  u"LBLCCM="_s, u"LBLUF_EMIT="_s, u"LBLCRT_EMIT="_s,
                                                  u"LBLTIPO_RS_Dest=EMPRESA"_s, u"LBLDESTINATARIO="_s + empresa,
                                                  u"LBLCRT_DEST=3"_s, u"LBLREGIME_TRIBUTARIO_DEST=REGIME NORMAL"_s};
        // One list serves both received rows, because the carrier stays the issuer and the company
        // the recipient whichever direction is stored.
        const QStringList recebido{u"LBLTIPO_RS_Emit=TRANSPORTADORA"_s, u"LBLEMITENTE="_s + carregador,
                                   u"LBLCNPJ_EMIT="_s, u"LBLIE_EMIT="_s, u"LBLCCM="_s,
                                   u"LBLCRT_EMIT="_s, u"LBLTIPO_RS_Dest=EMPRESA"_s, u"LBLDESTINATARIO="_s + empresa,
                                   u"LBLCRT_DEST=3"_s, u"LBLREGIME_TRIBUTARIO_DEST=REGIME NORMAL"_s};
        QTest::newRow("received exit") << false << 1 << recebido;
        QTest::newRow("received entry") << false << 0 << recebido;
    }
    void partes()
    {
        QFETCH(bool, proprio);
        QFETCH(int, tpNF);
        QFETCH(QStringList, esperados);
        const int nr = proprio ? 8390 : 8391;
        // Written to the row alone; the key passed by abrir() keeps 1, so the entry rows show that
        // the sides follow the stored document.
        executar(u"UPDATE FISCAL_ARQLF SET tpNf = %1 WHERE NR_FISCAL = %2"_s.arg(tpNF).arg(nr));
        VistaCte *v = abrir(proprio, nr);
        QVERIFY(v);
        const QStringList f = faltas(v, esperados);
        QVERIFY2(f.isEmpty(), qPrintable(f.join(u"; "_s)));
        // The own view's goods-issue frame for an exit document, its receipt frame for an entry.
        QCOMPARE(v->quadro(u"FRAPRENOTA_RMX")->isVisibleTo(v->TABPRENOTA->widget(1)), !proprio || tpNF == 1);
        // The own view shows one of the two frames by direction; the received view shows both,
        // hence the first half of the condition.
        QCOMPARE(v->quadro(u"FRAPRENOTA_RMR")->isVisibleTo(v->TABPRENOTA->widget(2)), !proprio || tpNF == 0);
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
        fechar(v);
    }

    // A client branch, a party of type 2, a document without a party code, a
    // company branch with and without its branch name (an issuing branch is named
    // by its legal name), a party code with no row.
    void parteIncomum_data()
    {
        QTest::addColumn<QString>("ajuste");
        QTest::addColumn<QStringList>("esperados");
        QTest::addColumn<QStringList>("mensagens");
        const QString empresa = u"LBLEMITENTE=ARVENTIS DEMONSTRACAO LTDA"_s;
        QTest::newRow("client branch")
            << u"UPDATE FISCAL_ARQLF SET CRS = 105 WHERE NR_FISCAL = 8390"_s
            << QStringList{u"LBLDESTINATARIO=ALVORADA CAMPINAS"_s, u"LBLTIPO_RS_Dest=CLIENTE"_s, empresa}
            << QStringList();
        QTest::newRow("sub-client")
            << u"UPDATE FISCAL_ARQLF SET IDtRS = 2, CRS = 8409 WHERE NR_FISCAL = 8390"_s
            << QStringList{u"LBLDESTINATARIO=SUBCLIENTE CTE"_s, u"LBLTIPO_RS_Dest=SUBCLIENTE"_s, empresa}
            << QStringList();
        // A missing party code is a normal state and raises no message, whereas the next row, with
        // a code that matches no party, does raise one.
        QTest::newRow("no party code")
            << u"UPDATE FISCAL_ARQLF SET CRS = NULL WHERE NR_FISCAL = 8390"_s
            << QStringList{u"LBLDESTINATARIO="_s, u"LBLTIPO_RS_Dest="_s, empresa, u"LBLCRT_EMIT=3"_s}
            << QStringList();
        QTest::newRow("unknown party")
            << u"UPDATE FISCAL_ARQLF SET CRS = 8408 WHERE NR_FISCAL = 8390"_s
            << QStringList{u"LBLDESTINATARIO="_s, u"LBLTIPO_RS_Emit=EMPRESA"_s, empresa}
            << QStringList{u"NAO HA DADOS NA TABELA !"_s};
        // The branch is told apart by its CNPJ, ending in 0002-76, since its name on the issuer's
        // side is the same legal name. Its regime code is empty, so the head company's 3 must not
        // appear.
        QTest::newRow("company branch")
            << u"UPDATE FISCAL_ARQLF SET CE = 2 WHERE NR_FISCAL = 8390"_s
            << QStringList{empresa, u"LBLCNPJ_EMIT=12.345.678/0002-76"_s,
                           u"LBLCRT_EMIT="_s}
            << QStringList();
        // Two statements in one script: without the branch name the result has to stay the same,
        // and the branch's own registration still shows.
        QTest::newRow("company branch without its name")
            << u"UPDATE FISCAL_ARQLF SET CE = 2 WHERE NR_FISCAL = 8390; "
               "UPDATE SIS_RS_EMPRESA SET NOME_FILIAL = NULL WHERE CRS = 2"_s
            << QStringList{empresa, u"LBLIE_EMIT=244.118.902.111"_s} << QStringList();
        // A company no longer in the register is none of the group: the signed-in one.
        QTest::newRow("company not in the register")
            << u"UPDATE FISCAL_ARQLF SET CE = 99999 WHERE NR_FISCAL = 8390"_s
            << QStringList{u"LBLTIPO_RS_Emit=EMPRESA"_s, empresa, u"LBLCNPJ_EMIT=12.345.678/0001-95"_s,
                           u"LBLCRT_EMIT=3"_s}
            << QStringList();
    }
    void parteIncomum()
    {
        QFETCH(QString, ajuste);
        QFETCH(QStringList, esperados);
        QFETCH(QStringList, mensagens);
        // Type 2 is not removed by restaurar(), so INSERT IGNORE lets the following rows repeat
        // it. Client 8409 is removed before each row and can be inserted plainly.
        executar(uR"(
INSERT IGNORE INTO SIS_RS_IDTIPO (IDtRS, TIPO_RS, SIT_REG) VALUES (2, 'SUBCLIENTE', 'E');
INSERT INTO sis_rs_cliente (CRS, RAZAO_SOCIAL, IDtRS, IDcRS) VALUES (8409, 'SUBCLIENTE CTE', 2, 1);
)"_s);
        executar(ajuste);
        VistaCte *v = abrir(true, 8390);
        QVERIFY(v);
        const QStringList f = faltas(v, esperados);
        QVERIFY2(f.isEmpty(), qPrintable(f.join(u"; "_s)));
        // Compares the whole list, so rows with an empty list also fail on an unexpected message.
        QCOMPARE(Servicos::atual().mensagens.textos(), mensagens);
        fechar(v);
    }

    // The list the goods issue's type calls for, or an empty grid; a goods issue
    // carried by two documents lists each item once.
    void listaRmx_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("colunas");
        QTest::addColumn<int>("linhas");
        QTest::newRow("service 1") << u"1"_s << 17 << 3;
        QTest::newRow("service 2") << u"2"_s << 17 << 3;
        // The commerce list shows one line per item and stock unit: three items of a sale with two
        // units give 6, where the service list gives 3.
        QTest::newRow("commerce 5") << u"5"_s << 8 << 6;
        QTest::newRow("type 3") << u"3"_s << 0 << 0;
        QTest::newRow("type 4") << u"4"_s << 0 << 0;
        // An empty type means no goods issue is inserted at all, which differs from a goods issue
        // of type 3 or 4 but leaves the grid just as empty.
        QTest::newRow("none") << QString() << 0 << 0;
    }
    void listaRmx()
    {
        QFETCH(QString, tipo);
        QFETCH(int, colunas);
        QFETCH(int, linhas);
        // Goods issue 8395 of the received CT-e, shared with the NF-e; its sale has
        // two stock units and three items; one item's service order names a
        // control and serial, another has no item numbers.
        executar(uR"(
INSERT INTO OS (NR_OS, CTRL_INTERNO, SERIE_PECA, SIT_REG) VALUES (8395, 'CI-8395', 'SP-8395', 'E');
INSERT INTO fiscal_lfrelestqvda (nCPRA, nVDA, IDPROD, CTRL_INTERNO, SERIE_PECA, CODPROD, SIT_REG) VALUES
  (8395, 8395, 1, 'CI-A', 'SP-A', 3, 'E'), (8395, 8395, 2, 'CI-B', 'SP-B', 3, 'E');
)"_s);
        if (!tipo.isEmpty()) {
            executar(u"INSERT INTO DEREC_RMX (RMX, IDtRMX, SIT_REG) VALUES (8395, %1, 'E')"_s.arg(tipo));
            // Linking goods issue 8395 to both 8391 and 8392 is what tests for duplicates: lines
            // repeated per document would make 6 of the 3 service lines.
            executar(uR"(
INSERT INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG) VALUES (8395, 8391, 'E'), (8395, 8392, 'E');
INSERT INTO DEREC_RMX_RELDADOS (NR_RELDADOS, RMX, ITEM, SUBITEM, CODPROD, nVDA, OS_ADECLI, SIT_ITEM, SIT_REG) VALUES
  (8395, 8395, 1, 1, 3, 8395, 8395, 'OK', 'E'), (8396, 8395, 2, 1, 3, 8395, NULL, 'OK', 'E'),
  (8397, 8395, NULL, NULL, 3, 8395, NULL, NULL, 'E');
)"_s);
        }
        VistaCte *v = abrir(false, 8391);
        QVERIFY(v);
        QCOMPARE(l(v, u"LBLIDtRMX"), tipo);
        QCOMPARE(v->GRIDRELDADOS->colunas(), colunas);
        QCOMPARE(v->GRIDRELDADOS->linhasDados(), linhas);
        // Holds for the two service rows. texto() counts data rows from 1, and the item without
        // numbers sorts first, so item 1 stands in row 2 and item 2 in row 3.
        if (colunas == 17) {
            // Every item once, with its service order's control in both pairs; the
            // item without numbers shows empty cells.
            QCOMPARE(v->GRIDRELDADOS->texto(2, 0), u"1"_s);
            QCOMPARE(v->GRIDRELDADOS->texto(2, 6), u"CI-8395"_s);
            QCOMPARE(v->GRIDRELDADOS->texto(2, 9), u"CI-8395"_s);
            QCOMPARE(v->GRIDRELDADOS->texto(2, 10), u"SP-8395"_s);
            // Item 2 names no service order, so its control cell stays empty although the sale's
            // stock units do have controls.
            QCOMPARE(v->GRIDRELDADOS->texto(3, 6), QString());
            QCOMPARE(v->GRIDRELDADOS->texto(1, 0), QString());
            QCOMPARE(v->GRIDRELDADOS->texto(1, 1), QString());
        }
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
        fechar(v);
    }

    // Items: the product of item 1, with two part numbers, shows twice and counts
    // once; the quantities 2 and 3,5 add exactly.
    void itens()
    {
        // The demo product already has one part number; this second one makes item 1 appear twice.
        // restaurar() finds it again by the prefix PN-CTE-.
        executar(u"INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, SIT_REG) VALUES (3, 'PN-CTE-1', 'E')"_s);
        VistaCte *v = abrir(true, 8390);
        QVERIFY(v);
        GradePedido *g = v->GRIDPEDIDO;
        QCOMPARE(g->colunas(), 25);
        QCOMPARE(g->linhasDados(), 3);
        QCOMPARE(g->texto(1, ColunaPedido::ITEM), u"1"_s);
        QCOMPARE(g->texto(2, ColunaPedido::ITEM), u"1"_s);
        QCOMPARE(g->texto(1, ColunaPedido::PN_CLIENTE), u"DC-CART-PT"_s);
        QCOMPARE(g->texto(2, ColunaPedido::PN_CLIENTE), u"PN-CTE-1"_s);
        QCOMPARE(g->texto(3, ColunaPedido::QTDE), u"3,5"_s);
        QCOMPARE(g->texto(1, ColunaPedido::VL_FRETE), u"100,00"_s);
        // Three lines but two items. Counting lines would give 3 here and 7,5 below, because the
        // quantity 2 of item 1 would be added twice: 2 + 2 + 3,5.
        QCOMPARE(l(v, u"LBLITEM"), u"2"_s);
        QCOMPARE(l(v, u"LBLQTDEITEM"), u"5,5"_s);
        // Read only: a click picks nothing.
        Q_EMIT g->cellClicked(1, 0);
        // A click that picked the item and opened a screen for it would have put another entry
        // last in the navigator.
        QVERIFY(Servicos::atual().navegador.ultima() == v);
        fechar(v);
    }

    // Both lists rule their cells in silver, as they were designed.
    void linhasDasGrades()
    {
        VistaCte *v = abrir(true, 8390);
        QVERIFY(v);
        // The product page has to be in front before the grids are visible and can be drawn.
        v->TABGERAL->setCurrentIndex(3);
        teste::retratar(*v, u"cte_produtos"_s);
        // The cast gives both elements the same pointer type, without which the list in the loop
        // would not compile.
        for (ui::Grade *g : {static_cast<ui::Grade *>(v->GRIDPEDIDO), v->GRIDRELDADOS}) {
            QVERIFY2(g->linhasDados() > 0, qPrintable(g->objectName()));
            // Waits until the window system has shown the view, so that the picture taken below is
            // of a laid-out grid.
            QVERIFY(QTest::qWaitForWindowExposed(v));
            QVERIFY(g->isVisible());
            QVERIFY(g->primeiraColunaFixa());
            const QImage imagem = g->grab().toImage();
            // The rule under the first row, halfway across the fixed column and the next.
            const int y = g->rowViewportPosition(0) + g->rowHeight(0) - 1;
            for (int coluna : {0, 1}) {
                // The middle of the column keeps clear of its vertical rules: a column at 40 with
                // a width of 60 is sampled at 70.
                const int x = g->columnViewportPosition(coluna) + g->columnWidth(coluna) / 2;
                // Row and column positions are relative to the viewport, but the picture is of the
                // whole grid, so the point has to be mapped into it.
                const QPoint ponto = g->viewport()->mapTo(g, QPoint(x, y));
                QCOMPARE(imagem.pixelColor(ponto), QColor(192, 192, 192));
            }
        }
        fechar(v);
    }

    // A key without a fiscal number: nothing is read, no tab set, only the exit.
    void semDocumento_data()
    {
        QTest::addColumn<bool>("proprio");
        QTest::newRow("own") << true;
        QTest::newRow("received") << false;
    }
    void semDocumento()
    {
        QFETCH(bool, proprio);
        ChaveDocumento k = chave(proprio ? Emissor::Proprio : Emissor::Terceiro, 0);
        // The number is taken away and not left at 0: having no value is what marks a key without
        // a document. abrir() takes a number, so the opener is called directly here.
        k.nrFiscal.reset();
        Servicos::atual().navegador.limpar();
        if (proprio)
            abrirCtePropria(sessao_, k, nullptr);
        else
            abrirCteTerceiro(sessao_, k, nullptr);
        auto *v = qobject_cast<VistaCte *>(Servicos::atual().navegador.ultima());
        QVERIFY(v);
        v->show();
        // The view stays in its initial state and does not reach "SEL".
        QCOMPARE(v->LBLPROCESSO, u"INICIAR"_s);
        QVERIFY(!v->TABGERAL->isVisible());
        // The status frame and the exit button are all there is.
        QVERIFY(v->quadro(u"FRASTATUS_ARVENTIS")->isVisible());
        QVERIFY(v->botaoVista(u"BtSair")->isVisible());
        QVERIFY(!v->botaoVista(u"BtCancelar")->isVisible());
        QVERIFY(!v->botaoVista(u"BTRPROD")->isVisible());
        QCOMPARE(l(v, u"LBLNR_DF"), QString());
        fechar(v);
    }

    // Cancel shows the same document again, read anew.
    void cancelar_data()
    {
        QTest::addColumn<bool>("proprio");
        QTest::newRow("own") << true;
        QTest::newRow("received") << false;
    }
    void cancelar()
    {
        QFETCH(bool, proprio);
        const int nr = proprio ? 8390 : 8391;
        VistaCte *v = abrir(proprio, nr);
        // The second view is opened with the other opener while this one stays alive, so Cancel
        // must use the key held by its own view and not the one shown last.
        QVERIFY(v);
        // Another screen opened meanwhile changes nothing of this one's document.
        VistaCte *outra = abrir(!proprio, proprio ? 8391 : 8390);
        QVERIFY(outra);
        fechar(outra);
        // Changed behind the open view, so the 99,90 expected below can only come from a new read
        // and not from values kept in memory.
        executar(u"UPDATE FISCAL_ARQLF SET vTotNF = 99.90 WHERE NR_FISCAL = %1"_s.arg(nr));
        // Moved away from the first tab, so the return to index 0 is an effect of Cancel.
        v->TABGERAL->setCurrentIndex(3);
        QTest::mouseClick(v->botaoVista(u"BtCancelar"), Qt::LeftButton);
        QCOMPARE(v->LBLPROCESSO, u"SEL"_s);
        QCOMPARE(l(v, u"LBLNR_FISCAL"), QString::number(nr));
        QCOMPARE(l(v, u"LBLvTotNF"), u"99,90"_s);
        QCOMPARE(v->TABGERAL->currentIndex(), 0);
        fechar(v);
    }

    // "Rprod": the goods-issue list printed once per copy; a cancel or no copies
    // print nothing and say nothing.
    void impressao_data()
    {
        // Here -1 stands for a cancel and 0 for a confirmed dialog without copies; copias and
        // documentos are separate columns because -1 copies means 0 documents.
        QTest::addColumn<int>("copias"); // -1: cancelled
        QTest::addColumn<int>("documentos");
        QTest::addColumn<QStringList>("mensagens");
        const QStringList sucesso{u"Relatorio(s) Impresso(s) Com Sucesso !!!!"_s};
        QTest::newRow("cancelled") << -1 << 0 << QStringList();
        QTest::newRow("no copies") << 0 << 0 << QStringList();
        QTest::newRow("one copy") << 1 << 1 << sucesso;
        QTest::newRow("two copies") << 2 << 2 << sucesso;
    }
    void impressao()
    {
        QFETCH(int, copias);
        QFETCH(int, documentos);
        QFETCH(QStringList, mensagens);
        // Unlike the services, these doubles are not set up in initTestCase(): the other tests do
        // not print. Being locals, they are taken out again as soon as the click has returned.
        teste::ListaFixa lista;
        lista.nomes_ = {u"HP LaserJet 1020"_s};
        teste::SaidaGravadora saida;
        teste::DialogoRoteirizado dialogo;
        impressao::ListaImpressoras::instalar(&lista);
        impressao::Saida::instalar(&saida);
        impressao::DialogoImpressora::instalar(&dialogo);
        // For the cancelled row the answer is left unset, as the dialog double starts.
        if (copias >= 0)
            dialogo.resposta = impressao::Escolha{u"HP LaserJet 1020"_s, copias};
        VistaCte *v = abrir(true, 8390);
        QVERIFY(v);
        QTest::mouseClick(v->botaoVista(u"BTRPROD"), Qt::LeftButton);
        impressao::ListaImpressoras::instalar(nullptr);
        impressao::Saida::instalar(nullptr);
        impressao::DialogoImpressora::instalar(nullptr);
        QCOMPARE(dialogo.aberto, 1);
        QCOMPARE(static_cast<int>(saida.impressos.size()), documentos);
        for (const teste::SaidaGravadora::Impresso &i : saida.impressos) {
            const impressao::EscritorGravador &e = *i.escritor;
            // Equality of the whole list asks for one footer with page 1 in each copy, so
            // numbering does not run on from one copy to the next.
            QCOMPARE(teste::rodapes(e), (std::vector<teste::Rodape>{{u"RELPROD"_s, 1, 1}}));
            const QStringList t = teste::textosImpressos(e);
            QVERIFY(t.contains(u"Cliente >>.:ARVENTIS DEMONSTRACAO LTDA"_s));
            // The document number is padded to nine digits here, 8390 becoming 000008390, while
            // the line below prints the fiscal number unpadded.
            QVERIFY(t.contains(u"Nota Fiscal : 000008390-01/12/2026"_s));
            QVERIFY(t.contains(u"Nr Fiscal .:8390"_s));
            // Both goods-issue items, with their situation.
            QVERIFY(teste::linhaQueComeca(e, u" 2 "_s));
            QVERIFY(teste::linhaQueComeca(e, u" 1 "_s)->texto.contains(u"OK"_s));
        }
        QCOMPARE(Servicos::atual().mensagens.textos(), mensagens);
        fechar(v);
    }
};

// The class with Q_OBJECT is defined in this source, so the moc output is included after it, on
// the next line.
ARV_TEST_MAIN(tst_CteViews)
#include "tst_cte_views.moc"
