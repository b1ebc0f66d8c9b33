/*
 * Qt Test suite that checks a view of own entry NF-e documents against a real database. Before
 * each test row the same small set of documents is stored again; the test may then change some of
 * it with SQL, and after that it opens the view and compares labels, grids, tab pages, buttons,
 * messages or recorded errors. That order matters, because the expected texts are those the view
 * reads while it opens. The database and the Servicos object are shared by all tests, so a test
 * must put back whatever the seeding script does not restore.
 */
#include "fiscal/screens/own_entry_nfe/fiscal_subfrmnfe_proprio_entrada.h"
#include "fiscal/screens/party_viewer/fiscal_subfrmdetalhe_razao.h"
#include "fiscal/screens/view_grids/painel_itens_pedido.h"
#include "fiscal/screens/vistas_documento.h"

#include "core/db/sessao.h"
#include "core/ui/grade.h"
#include "core/ui/area_tela.h"

#include "folhas_teste.h"
#include "registro_teste.h"

#include "servicos_teste.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace arv;
using namespace arv::fiscal;
using namespace Qt::Literals::StringLiterals;
using teste::Servicos;
using Tela = FISCAL_SUBFRMNFe_PROPRIO_ENTRADA;

namespace {

// Both documents carry the printed number 57 and differ in fiscal number and direction, so a
// lookup that went by the printed number could pick the wrong one.
constexpr int kEntrada = 77501; // the own entry NF-e number 57
constexpr int kSaida = 77502;   // an own outgoing NF-e, number 57 too

// The entry NF-e 57 (fiscal 77501): issued by supplier 7751 to company 7752;
// receipt 7751 of type 8 with purchase 7751 and its payable 7751 (three bills,
// 57 settled, party type 4), OCF settlement kind 3 over OCF 15 twice and OCF 9;
// transport 7751 of modality 0 and packing type 2, one volume with two seals and
// one without; a product with two part numbers. The outgoing NF-e 57 (fiscal
// 77502) is another document.
void montarArquivo()
{
    teste::BancoTeste::atual().executarScript(u"arventis"_s, uR"(
INSERT IGNORE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES (572, 'RECEBIDA', 'E'), (699, 'REJEITADA', 'E'),
  (410, 'EM ABERTO', 'E');
REPLACE INTO fiscalztr_modelodocfiscal (IDmDF, mDF, MODELO_FISCAL) VALUES (55, '55', 'NOTA FISCAL ELETRONICA');
REPLACE INTO fiscalztr_sitdf (IDsitDF, SITUACAO) VALUES (1, 'DOCUMENTO REGULAR');
REPLACE INTO sis_srs_usuario (CUS, NOME) VALUES (7751, 'OPERADOR1'), (7752, 'CONFERENTE');
REPLACE INTO SIS_RS_IDTIPO (IDtRS, TIPO_RS) VALUES (4, 'FORNECEDOR'), (10, 'EMPRESA');
REPLACE INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, NOME_FILIAL, IDtRS, IDcRS) VALUES (7751, 'ACO FORNECEDOR LTDA', NULL, 4, NULL);
REPLACE INTO SIS_RS_EMPRESA (CRS, RAZAO_SOCIAL, FANTASIA, IDtRS, EaSis) VALUES (7752, 'INDUSTRIA DO GRUPO LTDA', 'GRUPO', 10, 'N');
DELETE FROM FISCAL_ARQLF WHERE NR_FISCAL IN (77501, 77502);
INSERT INTO FISCAL_ARQLF (NR_FISCAL, SIT_REG, IDF_EM, tpNf, IDmDF, serie, IDtRS, CRS, CMZ, CE, SPS, nAEF, CFOP,
  IDsitdf, tpAmb, procEmi, indFinal, vTotNF, vTotPROD, vTotICMS, CUS, DT_EM, HR_EM) VALUES
  (77501, 'E', 0, 0, 55, 1, 4, 7751, NULL, 7752, 572, 2601, '1102', 1, 1, 0, 0, 2469, 2469, 444.42, 7751,
   '2026-01-10', '09:15:00'),
  (77502, 'E', 0, 1, 55, 1, 4, 7751, NULL, 7752, 410, NULL, '5102', 1, 2, 0, 0, 1, 1, 0, NULL, NULL, NULL);
REPLACE INTO fiscal_arqsf_aef (nAEF, AAMM, SIT_REG) VALUES (2601, 905, 'E');
DELETE FROM fiscal_arqlf_nfe_proprio WHERE NR_FISCAL IN (77501, 77502);
INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, SIT_REG, NR_DF, DT_EM, HR_EM, CUS, CF_LNF, DT_LNF) VALUES
  (77501, 'E', 57, '2026-01-10', '09:00:00', 7751, 7752, '2026-01-11'), (77502, 'E', 57, '2026-02-01', NULL, NULL,
   NULL, NULL);
DELETE FROM fiscal_arqlf_arqentrada WHERE NR_FISCAL IN (77501, 77502);
INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (7751, 77501, 'E');
DELETE FROM derec_rmr WHERE RMR = 7751;
INSERT INTO derec_rmr (RMR, IDtRMERC, SIT_REG, CUS, OBSERVACAO) VALUES (7751, 8, 'E', 7752, 'CONFERIDO');
DELETE FROM compra WHERE RMR = 7751;
INSERT INTO compra (nCPRA, NR_DESPESA, RMR, SIT_REG) VALUES (7751, 7751, 7751, 'E');
DELETE FROM compra_rmerc_bxocf WHERE RMR = 7751;
INSERT INTO compra_rmerc_bxocf (RMR, IDbxOCF, SIT_REG) VALUES (7751, 3, 'E');
DELETE FROM fiscal_arqlf_ref_prnf WHERE NR_FISCAL = 77501;
INSERT INTO fiscal_arqlf_ref_prnf (NR_FISCAL, SIT_REG, ORDEM_COMPRA, ITEM) VALUES (77501, 'E', 'OC-15', 7);
REPLACE INTO finztr_opfi_TIPO (tOPFI, TIPO_OPFI) VALUES (7751, 'PARCELADO'), (7752, 'A VISTA');
REPLACE INTO finztr_opfi_FORMA (fOPFI, FORMA_OPFI, tOPFI, indPag) VALUES (7751, 'BOLETO', 7751, '1');
REPLACE INTO finztr_opfi (OPFI, OPERACAO_FINANCEIRA, tPag) VALUES (7751, 'BOLETO BANCARIO', '15');
DELETE FROM fin_despesa WHERE NR_DESPESA = 7751;
INSERT INTO fin_despesa (NR_DESPESA, IDtRS, cRS, nLDesp, fOPFI, OPFI, vDESPESA, TPAR, SIT_REG) VALUES
  (7751, 4, 7751, 7751, 7751, 7751, 2469, 3, 'E');
REPLACE INTO fin_despesa_arqldesp (nLDesp, NR_DESPESA, NR_DF, DT_DF) VALUES (7751, 7751, 57, '2026-01-10');
DELETE FROM fin_despesa_duplicata WHERE NR_DESPESA = 7751;
INSERT INTO fin_despesa_duplicata (NR_DUPLICATA, NR_DESPESA, NR_PAR, vDUPLICATA, fOPFI, OPFI, SPS, SIT_REG) VALUES
  (77511, 7751, '1/3', 823, 7751, 7751, 410, 'E'), (77512, 7751, '2/3', 823, 7751, 7751, 410, 'E'),
  (77513, 7751, '3/3', 823, 7751, 7751, 410, 'E');
DELETE FROM fin_conta_opcx_baixa WHERE nBAIXA = 77511;
DELETE FROM fin_despesa_duplicata_baixa WHERE nBAIXA = 77511;
INSERT INTO fin_conta_opcx_baixa (nBAIXA, SIT_REG) VALUES (77511, 'E');
INSERT INTO fin_despesa_duplicata_baixa (nBAIXA, NR_DUPLICATA, vPAGO, DT_PAGO, SIT_REG) VALUES
  (77511, 77511, 823, '2026-02-10', 'E');
DELETE FROM COMPRA_RMERC_ARQPEDIDO WHERE RMR = 7751;
INSERT INTO COMPRA_RMERC_ARQPEDIDO (RMR, NR_OCF, ITEM, CODPROD, QTDE, cMO, SIT_REG) VALUES
  (7751, 15, 1, 7751, 2, NULL, 'E'), (7751, 9, 2, 7751, 1, NULL, 'E'), (7751, 15, 3, 7751, 1, NULL, 'E');
DELETE FROM FIN_OCF WHERE NR_OCF IN (9, 15);
INSERT INTO FIN_OCF (NR_OCF, OCF, CRS, SIT_REG) VALUES (15, 'OC-15', 7751, 'E'), (9, 'OC-9', 7751, 'E');
DELETE FROM compra_rmerc WHERE RMR = 7751;
INSERT INTO compra_rmerc (RMR, NR_OCF, SIT_REG) VALUES (7751, 15, 'E'), (7751, 9, 'E');
DELETE FROM DEREC_RMR_RELDADOS WHERE RMR = 7751;
INSERT INTO DEREC_RMR_RELDADOS (NR_RELDADOS, RMR, ITEM, IDProd, PN_CLIENTE, SIT_REG) VALUES
  (77511, 7751, 1, 7751, 'PN-A', 'E');
DELETE FROM FISCAL_ARQLF_TRANSP WHERE NR_FISCAL IN (77501, 77502);
INSERT INTO FISCAL_ARQLF_TRANSP (IDTransp, NR_FISCAL, MODfrete, SIT_REG) VALUES (7751, 77501, 0, 'E');
DELETE FROM fiscal_arqlf_transp_vol WHERE IDTransp = 7751;
INSERT INTO fiscal_arqlf_transp_vol (IDTransp, IDvolume, IDtEMB, QTD_VOL, Marca) VALUES
  (7751, 77511, 2, 2, 'ACO'), (7751, 77512, 2, 1, 'SEM LACRE');
DELETE FROM fiscal_arqlf_transp_vol_lacres WHERE IDvolume IN (77511, 77512);
INSERT INTO fiscal_arqlf_transp_vol_lacres (IDvolume, IDLacre, QTD_VOL, MARCA, NR_LACRE, SIT_REG) VALUES
  (77511, 775111, 1, 'ACO', 'LACRE-A', 'E'), (77511, 775112, 1, 'ACO', 'LACRE-B', 'E');
DELETE FROM fiscal_arqlf_transp_ctrlr WHERE IDTransp = 7751;
REPLACE INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO) VALUES (7751, 'P-7751', 'CHAPA'), (7752, 'P-7752', 'BOBINA');
DELETE FROM SIS_PRODUTO_PNCLIENTE WHERE CODPROD IN (7751, 7752);
INSERT INTO SIS_PRODUTO_PNCLIENTE (PN_CLIENTE, CODPROD, SIT_REG) VALUES ('PN-A', 7751, 'E'), ('PN-B', 7751, 'E');
DELETE FROM fiscal_arqlf_relnota WHERE NR_FISCAL IN (77501, 77502);
INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, IDpRNF, ITEM, CODPROD, qCom, vProd) VALUES
  (77501, 77511, 1, 7751, 2, 2000), (77501, 77512, 2, 7752, 3.5, 469), (77502, 77521, 1, 7752, 1, 1);
)"_s);
}

// Runs one or more statements, separated by semicolons, on the same schema as the seeding. Tests
// call it before they build an Aberta, so that the view reads the changed rows.
void executar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(u"arventis"_s, sql);
}

// Builds the search key: own issuer and model 55 are fixed, while the number and the direction
// come from the caller. The direction is what the key claims, not what the database holds.
ChaveDocumento chaveDe(int nrFiscal, int tpNF)
{
    ChaveDocumento c;
    c.emissor = Emissor::Proprio;
    c.modelo = 55;
    c.nrFiscal = nrFiscal;
    c.tpNF = tpNF;
    return c;
}

// The view as the search opens it, left open for the test.
struct Aberta {
    // The opener hands nothing back here, so the view is fetched as the navigator's last window.
    // The cast gives null when that window is of another class, which is why tests check tela
    // before using it. The key claims direction 0 whatever document is asked for.
    explicit Aberta(const db::Sessao &s, int nrFiscal = kEntrada)
    {
        abridorDaVista(VistaDocumento::NfePropriaEntrada)(s, chaveDe(nrFiscal, 0), nullptr);
        tela = qobject_cast<Tela *>(Servicos::atual().navegador.ultima());
    }
    // The test owns the view. As a local, an Aberta is gone when the test function returns, thus
    // before cleanup() clears the shared services; deleting a null tela does nothing.
    ~Aberta() { delete tela; }
    // Reads a label's text by the label's name. It needs a tela that is not null.
    QString legenda(QStringView n) const { return tela->legendaDe(n); }
    Tela *tela = nullptr;
};

} // namespace

// Slots ending in _data fill the table of rows for the test of the same name, and Qt Test runs
// init(), the test and cleanup() once per row. The one member is the session, set once and then
// passed to the views.
class tst_FISCAL_SUBFRMNFe_PROPRIO_ENTRADA : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

private Q_SLOTS:
    // The session's company has a name of its own, different from the document's company, so that
    // a test can tell which of the two a label shows.
    void initTestCase()
    {
        sessao_.CUS = 1;
        sessao_.usuario = u"DEMO"_s;
        sessao_.cRSS = 1;
        sessao_.empresa = u"EMPRESA DA SESSAO"_s;
    }
    // Runs before each data row, not just once per test function, so a row never sees the SQL
    // changes of the row before it in the seeded tables.
    void init() { montarArquivo(); }
    // Tests read the last window, the messages and the program-ended flag from Servicos, so it is
    // cleared between one row and the next.
    void cleanup() { Servicos::atual().limpar(); }

    // The search's key opens the entry NF-e by its fiscal number.
    void identificacao()
    {
        Aberta a(sessao_);
        QVERIFY(a.tela);
        Tela &t = *a.tela;
        QCOMPARE(t.windowTitle(), u"CONSULTA - NOTA FISCAL NFe  -DE EMISSÃO PROPRIA-ENTRADA"_s);
        QCOMPARE(t.LBLPROCESSO, u"SEL"_s);
        QCOMPARE(t.PSE, 879);
        // The stored number 57 is padded to six digits, while the fiscal number below is shown as
        // it is.
        QCOMPARE(a.legenda(u"LBLNR_DF"), u"000057"_s);
        QCOMPARE(a.legenda(u"LBLNR_FISCAL"), u"77501"_s);
        QCOMPARE(a.legenda(u"LBLtpNF"), u"0"_s);
        QCOMPARE(a.legenda(u"LBLTIPO_NF"), u"0-Entrada"_s);
        // The leading space belongs to the expected text. The 1 is the stored tpAmb.
        QCOMPARE(a.legenda(u"LBLAMBIENTE"), u" 1-PRODUÇÃO"_s);
        QCOMPARE(a.legenda(u"LBLMODELO_FISCAL"), u"NOTA FISCAL ELETRONICA"_s);
        QCOMPARE(a.legenda(u"LBLSITUACAODOCFISCAL"), u"DOCUMENTO REGULAR"_s);
        // User, date and hour come from the fiscal_arqlf_nfe_proprio row: user 7751, 2026-01-10
        // and 09:00:00. The hour tells it apart from FISCAL_ARQLF, which stores 09:15:00 for the
        // same document.
        QCOMPARE(a.legenda(u"LBLNFe_EMITIDAPOR"), u"OPERADOR1-10/01/2026-09:00:00"_s);
        // Here the user is CF_LNF 7752 and the date DT_LNF, and the text has no hour.
        QCOMPARE(a.legenda(u"LBLNFe_LIBERADAPOR"), u"CONFERENTE-11/01/2026"_s);
        // This text joins two tables: 09:15:00 is stored in FISCAL_ARQLF, but that row's own user
        // is OPERADOR1, so the name CONFERENTE has to come from elsewhere, namely the receipt's
        // user 7752.
        QCOMPARE(a.legenda(u"LBLFC_DT_HR_EM_RMR"), u"CONFERENTE - 10/01/2026 - 09:15:00"_s);
        QCOMPARE(a.legenda(u"LBLRMR"), u"7751"_s);
        QCOMPARE(a.legenda(u"LBLIDtRMERC"), u"8"_s);
        QCOMPARE(a.legenda(u"LBLvTotNF"), u"2.469,00"_s);
        QCOMPARE(a.legenda(u"LBLvTotICMS"), u"444,42"_s);
        // The script stores no freight total, and the label still shows a zero with a comma.
        QCOMPARE(a.legenda(u"LBLvTotFRETE"), u"0,00"_s);
        QCOMPARE(a.legenda(u"LBLvTotValor"), u"2.469,00"_s);
        QCOMPARE(a.legenda(u"LBLvLiq"), u"2.469,00"_s);
        // What the settlement chain paid: the first bill, settled in full.
        QCOMPARE(a.legenda(u"LBLvPag"), u"823,00"_s);
        // The old screen's texts of a null discount and change, with a point.
        QCOMPARE(a.legenda(u"LBLvDesc"), u"0.00"_s);
        QCOMPARE(a.legenda(u"LBLvTroco"), u"0.00"_s);
        // The type is reached in two steps: the payable's fOPFI 7751 leads to the form, and the
        // form's tOPFI 7751 to PARCELADO. The operation's text below comes straight from the
        // payable's OPFI.
        QCOMPARE(a.legenda(u"LBLTIPO_OPFI"), u"PARCELADO"_s);
        QCOMPARE(a.legenda(u"LBLOPERACAO_FINANCEIRA"), u"BOLETO BANCARIO"_s);
        QCOMPARE(a.legenda(u"LBLSPS"), u"572"_s);
        QCOMPARE(a.legenda(u"LBLSTATUS_ARVENTIS"), u"RECEBIDA"_s);
        QCOMPARE(a.legenda(u"LBLnCPRA"), u"7751"_s);
        // The script sets no NR_PCFOR, and the label shows 0 instead of staying blank.
        QCOMPARE(a.legenda(u"LBLNR_PCFOR"), u"0"_s);
        QCOMPARE(a.legenda(u"LBLEMITENTE"), u"ACO FORNECEDOR LTDA"_s);
        QCOMPARE(a.legenda(u"LBLTIPO_RS_EMIT"), u"FORNECEDOR"_s);
        // The recipient is the document's company, not the one signed in.
        QCOMPARE(a.legenda(u"LBLDESTINATARIO"), u"INDUSTRIA DO GRUPO LTDA"_s);
        QCOMPARE(a.legenda(u"LBLTIPO_RS_Dest"), u"EMPRESA"_s);
        QCOMPARE(t.mCFOP, u"1102"_s);
        // The bookkeeping entry's month, kept for the printed sheets as stored.
        QCOMPARE(t.mAAMM, u"905"_s);
        QCOMPARE(t.valorFolha(u"mAAMM"), u"905"_s);
        QCOMPARE(t.valorFolha(u"mCFOP"), u"1102"_s);
        QCOMPARE(t.telaNfe(), TelaNfe::PropriaEntrada);
        // Pointers are compared, not contents: the sheets must print from the very grid that the
        // items panel shows.
        QCOMPARE(t.gradeFolha(u"GRIDPEDIDO"), static_cast<const ui::Grade *>(t.ITENS->GRIDPEDIDO));
        // The sheets carry the session's company, unlike the recipient label above, which names
        // the document's company.
        QCOMPARE(t.empresaFolha(), u"EMPRESA DA SESSAO"_s);
        // The settlement kind, the transport's key and the packing type are kept in members as
        // well as shown; the values are those of the seeded receipt, transport and volumes.
        QCOMPARE(t.mIDbxOCF, qint16(3));
        QCOMPARE(t.mIDTransp, 7751);
        QCOMPARE(t.mIDtEMB, qint16(2));
        teste::retratar(t, u"nfe_propria_entrada"_s);
        // The second picture is meant to show the products page, so that page is brought to the
        // front first.
        t.TABGERAL->setCurrentIndex(3);
        teste::retratar(t, u"nfe_propria_entrada_produtos"_s);
    }

    // An own outgoing NF-e with the same number is never shown in its place.
    void outraDirecao()
    {
        // The key says direction 0 while the row of 77502 is stored with tpNf 1, so the two
        // disagree and nothing may be loaded.
        Aberta a(sessao_, kSaida);
        QVERIFY(a.tela);
        // An empty number and status 0 show that nothing of the row was taken; its stored status
        // is 410.
        QCOMPARE(a.legenda(u"LBLNR_DF"), QString());
        QCOMPARE(a.legenda(u"LBLSPS"), u"0"_s);
        QVERIFY(!a.tela->abaOferecida(u"TABGERAL", 6));
        QVERIFY(!a.tela->abaOferecida(u"TABGERAL", 5));
        // The stored row names company 7752. The session's company in its place shows that not
        // even the recipient was read from it.
        QCOMPARE(a.legenda(u"LBLDESTINATARIO"), u"EMPRESA DA SESSAO"_s);
    }

    // The amount paid is what the settlement chain paid on the live bills, to the
    // cent, whatever the payable's own paid column holds; nothing when none is paid.
    void pagoPelaCadeia_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("pago");
        // Puts the full 2469 in the payable's own paid column for every row, so a view that read
        // this column would show 2.469,00 and fail.
        const QString cheio = u"UPDATE fin_despesa SET vPag = 2469 WHERE NR_DESPESA = 7751; "_s;
        QTest::newRow("one bill settled") << cheio << u"823,00"_s;
        QTest::newRow("nothing settled")
            << cheio + u"DELETE FROM fin_despesa_duplicata_baixa WHERE nBAIXA = 77511"_s << QString();
        // One settlement, 77511, covers two bills here: 400.50 on the first and 823.01 on the
        // second make 1,223.51. The odd cent would show any rounding on the way.
        QTest::newRow("two bills settled")
            << cheio + u"UPDATE fin_despesa_duplicata_baixa SET vPAGO = 400.5 WHERE nBAIXA = 77511; "
                       "INSERT INTO fin_despesa_duplicata_baixa (nBAIXA, NR_DUPLICATA, vPAGO, DT_PAGO, SIT_REG) "
                       "VALUES (77511, 77512, 823.01, '2026-02-11', 'E')"_s
            << u"1.223,51"_s;
        // This row and the two after it each mark one link of the chain as not live and leave the
        // others at 'E': the settlement, its row for the bill, then the bill itself. One dead link
        // is enough for nothing to count as paid.
        QTest::newRow("settlement undone")
            << cheio + u"UPDATE fin_conta_opcx_baixa SET SIT_REG = 'X' WHERE nBAIXA = 77511"_s << QString();
        QTest::newRow("settled row undone")
            << cheio + u"UPDATE fin_despesa_duplicata_baixa SET SIT_REG = 'X' WHERE nBAIXA = 77511"_s << QString();
        QTest::newRow("bill deleted")
            << cheio + u"UPDATE fin_despesa_duplicata SET SIT_REG = 'X' WHERE NR_DUPLICATA = 77511"_s << QString();
    }
    void pagoPelaCadeia()
    {
        QFETCH(QString, sql);
        QFETCH(QString, pago);
        // The change must come after init() has stored the documents and before the view opens.
        executar(sql);
        Aberta a(sessao_);
        QVERIFY(a.tela);
        QCOMPARE(a.legenda(u"LBLvPag"), pago);
    }

    // Each row changes one part of the document and lists the pages, frames and book page that
    // must follow. An empty list of frames checks none, so such a row speaks just for its pages,
    // its colour and the volume controls.
    void paineis_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QList<int>>("geral");    // TABGERAL pages offered
        QTest::addColumn<QStringList>("quadros"); // frames in sight
        QTest::addColumn<QStringList>("ocultos"); // frames out of sight
        QTest::addColumn<bool>("prenotaLivro");   // TABPRENOTA page 4
        const QList<int> todas{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        // The unchanged document: bills in instalments and OCF kind 3 show the instalment frame
        // and the OCF list, and their counterparts for a single due date and a single OCF stay
        // hidden.
        QTest::newRow("as found") << QString() << todas
                                  << QStringList{u"FRAOPFI_PARCELA"_s, u"FRAFIN_OCF"_s, u"FRATRANSPORTADORA"_s}
                                  << QStringList{u"FRAOPFI_VENCTO"_s, u"FRAFIN_OCF_SEL"_s, u"FRACOLETA"_s} << true;
        // Both ends of the link are removed, the payable's nLDesp and the row it pointed to. Page
        // 5 is the one that drops out.
        QTest::newRow("no payable")
            << u"UPDATE fin_despesa SET nLDesp = NULL WHERE NR_DESPESA = 7751; DELETE FROM fin_despesa_arqldesp WHERE nLDesp = 7751"_s
            << QList<int>{0, 1, 2, 3, 4, 6, 7, 8, 9} << QStringList{} << QStringList{u"FRAOPFI_OPERACAO"_s} << true;
        // The form now leads to type 7752, A VISTA, and the settlement kind becomes 0. Both pairs
        // of frames swap against the unchanged document, while the pages stay the same.
        QTest::newRow("paid at once, one OCF")
            << u"UPDATE finztr_opfi_FORMA SET tOPFI = 7752 WHERE fOPFI = 7751; UPDATE compra_rmerc_bxocf SET IDbxOCF = 0 WHERE RMR = 7751"_s
            << todas << QStringList{u"FRAOPFI_VENCTO"_s, u"FRAFIN_OCF_SEL"_s}
            << QStringList{u"FRAOPFI_PARCELA"_s, u"FRAFIN_OCF"_s} << true;
        // Two changes in one row: status 699 turns the header's fill on, and the missing nAEF
        // takes away page 4 of TABPRENOTA.
        QTest::newRow("status 699, no book period")
            << u"UPDATE FISCAL_ARQLF SET SPS = 699, nAEF = NULL WHERE NR_FISCAL = 77501"_s << todas << QStringList{}
            << QStringList{} << false;
        // Gives the same fill as 699, but nAEF is still 2601 here, so the book page stays.
        QTest::newRow("status 6999")
            << u"UPDATE FISCAL_ARQLF SET SPS = 6999 WHERE NR_FISCAL = 77501"_s << todas << QStringList{}
            << QStringList{} << true;
        // The limit is checked from both sides: the seeded 572 offers page 9, and 571, one below,
        // does not.
        QTest::newRow("status below 572")
            << u"UPDATE FISCAL_ARQLF SET SPS = 571 WHERE NR_FISCAL = 77501"_s
            << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8} << QStringList{} << QStringList{} << true;
        // Modality 9 hides both transport frames. The test itself works out from the label that
        // the volumes grid and the transport button must be hidden too.
        QTest::newRow("modality 9")
            << u"UPDATE FISCAL_ARQLF_TRANSP SET MODfrete = 9 WHERE IDTransp = 7751"_s << todas << QStringList{}
            << QStringList{u"FRATRANSPORTADORA"_s, u"FRACOLETA"_s} << true;
        // With a controller row the collection frame appears beside the carrier's, where the
        // unchanged document hides it. The next init() deletes the row again.
        QTest::newRow("controller 5")
            << u"INSERT INTO fiscal_arqlf_transp_ctrlr (IDTransp, IDtCTRLR) VALUES (7751, 5)"_s << todas
            << QStringList{u"FRATRANSPORTADORA"_s, u"FRACOLETA"_s} << QStringList{} << true;
    }

    void paineis()
    {
        QFETCH(QString, sql);
        QFETCH(QList<int>, geral);
        QFETCH(QStringList, quadros);
        QFETCH(QStringList, ocultos);
        QFETCH(bool, prenotaLivro);
        if (!sql.isEmpty())
            executar(sql);
        Aberta a(sessao_);
        a.tela->show();
        QList<int> oferecidas;
        // Collects the indexes of the offered pages instead of counting them, so a page wrongly
        // offered cannot make up for one wrongly missing.
        for (int i = 0; i < a.tela->TABGERAL->count(); ++i)
            if (a.tela->abaOferecida(u"TABGERAL", i))
                oferecidas << i;
        QCOMPARE(oferecidas, geral);
        QCOMPARE(a.tela->abaOferecida(u"TABPRENOTA", 4), prenotaLivro);
        // These two pages of TABDADOS are withheld in all the rows of this test.
        QVERIFY(!a.tela->abaOferecida(u"TABDADOS", 1));
        QVERIFY(!a.tela->abaOferecida(u"TABDADOS", 3));
        for (const QString &q : quadros) {
            // The frame is looked up by name, so a null result is caught before it is used. The
            // name is passed as the message because a failing line inside a loop would not tell
            // which frame it was.
            QVERIFY2(a.tela->quadro(q), qPrintable(q));
            // isHidden() asks whether the frame itself was hidden. isVisible() would also be false
            // for a frame on a tab page that is not in front.
            QVERIFY2(!a.tela->quadro(q)->isHidden(), qPrintable(q));
        }
        for (const QString &q : ocultos)
            QVERIFY2(a.tela->quadro(q)->isHidden(), qPrintable(q));
        // The expected colour is worked out from the status label, so rows need no column for it.
        // What is checked is that the frame fills its background, not which colour it uses.
        const bool vermelho = a.legenda(u"LBLSPS") == u"699" || a.legenda(u"LBLSPS") == u"6999";
        QCOMPARE(a.tela->quadro(u"FRADADOSNFe_NFe")->autoFillBackground(), vermelho);
        // Volumes grid and transport button follow the modality alone: shown for the seeded 0,
        // hidden for 9.
        const bool transporte = a.legenda(u"LBLModFrete") != u"9";
        QCOMPARE(!a.tela->GRIDESPECIEVOL->isHidden(), transporte);
        QCOMPARE(!a.tela->BTTRANSPORTE->isHidden(), transporte);
    }

    // The issuer from the register of any type of the party-type map, a branch by
    // its branch name; the recipient the document's company, the signed-in one
    // only when the document names none.
    void partesExibidas_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("emitente");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("destinatario");
        QTest::newRow("supplier") << QString() << u"ACO FORNECEDOR LTDA"_s << u"FORNECEDOR"_s
                                  << u"INDUSTRIA DO GRUPO LTDA"_s;
        // A branch is recognised through IDcRS 4, whose register text is FILIAL; the issuer then
        // goes by NOME_FILIAL. The next init() sets the supplier's IDcRS back to null.
        QTest::newRow("supplier's branch")
            << u"REPLACE INTO SIS_RS_IDCADASTRO (IDcRS, CADASTRO) VALUES (4, 'FILIAL'); "
               "UPDATE SIS_RS_FORNECEDOR SET IDcRS = 4, NOME_FILIAL = 'ACO FORNECEDOR - FILIAL SUL' WHERE CRS = 7751"_s
            << u"ACO FORNECEDOR - FILIAL SUL"_s << u"FORNECEDOR"_s << u"INDUSTRIA DO GRUPO LTDA"_s;
        // The employee gets the supplier's number, 7751, so the number alone cannot decide. The
        // document's IDtRS, changed from 4 to 3, must pick the register that the name comes from.
        QTest::newRow("employee, a type the old screen left out")
            << u"REPLACE INTO SIS_RS_IDTIPO (IDtRS, TIPO_RS) VALUES (3, 'FUNCIONARIO'); "
               "REPLACE INTO SIS_RS_FUNCIONARIO (CRS, RAZAO_SOCIAL, IDtRS) VALUES (7751, 'JOAO DA SILVA', 3); "
               "UPDATE FISCAL_ARQLF SET IDtRS = 3 WHERE NR_FISCAL = 77501"_s
            << u"JOAO DA SILVA"_s << u"FUNCIONARIO"_s << u"INDUSTRIA DO GRUPO LTDA"_s;
        // With CE null there is no company to look up, so the recipient falls back to the
        // session's. The issuer is not affected.
        QTest::newRow("no company on the document")
            << u"UPDATE FISCAL_ARQLF SET CE = NULL WHERE NR_FISCAL = 77501"_s << u"ACO FORNECEDOR LTDA"_s
            << u"FORNECEDOR"_s << u"EMPRESA DA SESSAO"_s;
        // The recipient is the legal entity: a branch by its company name.
        QTest::newRow("the document's company a branch")
            << u"REPLACE INTO SIS_RS_IDCADASTRO (IDcRS, CADASTRO) VALUES (4, 'FILIAL'); "
               "UPDATE SIS_RS_EMPRESA SET IDcRS = 4, NOME_FILIAL = 'GRUPO - FILIAL NORTE' WHERE CRS = 7752"_s
            << u"ACO FORNECEDOR LTDA"_s << u"FORNECEDOR"_s << u"INDUSTRIA DO GRUPO LTDA"_s;
    }
    void partesExibidas()
    {
        QFETCH(QString, sql);
        QFETCH(QString, emitente);
        QFETCH(QString, tipo);
        QFETCH(QString, destinatario);
        if (!sql.isEmpty())
            executar(sql);
        Aberta a(sessao_);
        QCOMPARE(a.legenda(u"LBLEMITENTE"), emitente);
        QCOMPARE(a.legenda(u"LBLTIPO_RS_EMIT"), tipo);
        QCOMPARE(a.legenda(u"LBLDESTINATARIO"), destinatario);
    }

    // The payable's and the purchase's null texts: a null total shows "0,00" but a
    // null net value nothing; no form leaves form, type and their texts empty; an
    // order without item shows the order alone.
    void nulosDaDespesaEDaCompra_data()
    {
        // Each expected entry is written as label=text, with nothing after the sign for a label
        // that must be empty.
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("esperados");
        QTest::newRow("no value")
            << u"UPDATE fin_despesa SET vDESPESA = NULL WHERE NR_DESPESA = 7751"_s
            << QStringList{u"LBLvTotValor=0,00"_s, u"LBLvLiq="_s, u"LBLvOrig=0,00"_s, u"LBLCFMO="_s,
                           u"LBLMOEDA_ORIGINAL="_s};
        // Losing the form also loses the type, as the type is reached through the form. The
        // operation hangs on the payable's own OPFI and stays.
        QTest::newRow("no form")
            << u"UPDATE fin_despesa SET fOPFI = NULL WHERE NR_DESPESA = 7751"_s
            << QStringList{u"LBLfOpfi="_s, u"LBLFORMA_OPFI="_s, u"LBLTIPO_OPFI="_s, u"LBLtOpfi="_s,
                           u"LBLOPFI=7751"_s, u"LBLOPERACAO_FINANCEIRA=BOLETO BANCARIO"_s};
        // The settlement kind has to change as well, since kind 3 does not fill this label. With
        // the item still at 7 the text would be "OC-15 - ITEM 007".
        QTest::newRow("order without item")
            << u"UPDATE compra_rmerc_bxocf SET IDbxOCF = 1 WHERE RMR = 7751; "
               "UPDATE fiscal_arqlf_ref_prnf SET ITEM = NULL WHERE NR_FISCAL = 77501"_s
            << QStringList{u"LBLOCF=OC-15"_s, u"LBLNR_PCFOR=0"_s, u"LBLnCPRA=7751"_s};
        // The purchase's number falls to 0, but the texts that depend on it are empty.
        QTest::newRow("no purchase")
            << u"DELETE FROM compra WHERE nCPRA = 7751"_s
            << QStringList{u"LBLnCPRA=0"_s, u"LBLNOME_AQUISICAO="_s, u"LBLNOME_ESTOQUE="_s};
    }
    void nulosDaDespesaEDaCompra()
    {
        QFETCH(QString, sql);
        QFETCH(QStringList, esperados);
        executar(sql);
        Aberta a(sessao_);
        QVERIFY(a.tela);
        QStringList vistos;
        // Builds a second list in the same label=text form from what the view shows; the part
        // before the first sign is the label's name. Comparing whole lists makes a failure print
        // the label together with its text.
        for (const QString &e : esperados)
            vistos << e.section(u'=', 0, 0) + u'=' + a.legenda(e.section(u'=', 0, 0));
        QCOMPARE(vistos, esperados);
    }

    // One OCF on the receipt shows the pre-note's order with its item; the list
    // of OCFs (kind 3) leaves that label alone.
    void ordemDeCompra_data()
    {
        QTest::addColumn<int>("baixa");
        QTest::addColumn<QString>("ocf");
        // The stored item 7 is padded to three digits after the order's text.
        QTest::newRow("kind 0") << 0 << u"OC-15 - ITEM 007"_s;
        QTest::newRow("kind 3") << 3 << QString();
    }
    void ordemDeCompra()
    {
        QFETCH(int, baixa);
        QFETCH(QString, ocf);
        executar(u"UPDATE compra_rmerc_bxocf SET IDbxOCF = %1 WHERE RMR = 7751"_s.arg(baixa));
        Aberta a(sessao_);
        QCOMPARE(a.legenda(u"LBLOCF"), ocf);
        // The OCF list is filled for kind 3, with the receipt's three order lines, and holds no
        // data rows for kind 0.
        QCOMPARE(a.tela->GRIDOCF->linhasDados(), baixa == 3 ? 3 : 0);
    }

    // The receipt's type chooses what its detail grid holds.
    void recebimento_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("colunas");
        QTest::addColumn<int>("linhas");
        // linhas() counts the heading row too, so 2 is the heading and the one live detail row.
        // For the types below, 2 by 2 is the size of the grid left as designed.
        QTest::newRow("acquisition 8") << 8 << 8 << 2;
        QTest::newRow("service 2: as designed") << 2 << 2 << 2;
        QTest::newRow("other 3: as designed") << 3 << 2 << 2;
    }
    void recebimento()
    {
        QFETCH(int, tipo);
        QFETCH(int, colunas);
        QFETCH(int, linhas);
        executar(u"UPDATE derec_rmr SET IDtRMERC = %1 WHERE RMR = 7751"_s.arg(tipo));
        Aberta a(sessao_);
        QCOMPARE(a.tela->GRIDRELDADOS->colunas(), colunas);
        QCOMPARE(a.tela->GRIDRELDADOS->linhas(), linhas);
        // The order grid does not depend on the receipt's type: three order lines and the heading.
        QCOMPARE(a.tela->GRIDRMERC->linhas(), 4);
    }

    // A packing type other than 2 lists the receipt's live detail rows under
    // "OS UTIL", with their own counts to three digits.
    void volumesDoRecebimento()
    {
        // Leaves packing type 2 and gives the receipt three detail rows: one with all its fields,
        // one with few fields and a null VOL_TOTAL, and one with SIT_REG 'X', which must not be
        // listed.
        executar(u"UPDATE fiscal_arqlf_transp_vol SET IDtEMB = 5 WHERE IDTransp = 7751;"
                 "UPDATE DEREC_RMR_RELDADOS SET NR_OS = 501, QTD_VOL = 2, MARCA = 'ACO', nVOL = '1/2', "
                 "PESO_LIQUIDO = 3.5, PESO_BRUTO = 4, VOL_TOTAL = 7, VOL_NF = 1234, NR_LACRE = 'L-1', "
                 "COMPROVANTE = 'CT-1', ESPECIE_VOL = 'CAIXA' WHERE NR_RELDADOS = 77511;"
                 "INSERT INTO DEREC_RMR_RELDADOS (NR_RELDADOS, RMR, ITEM, NR_OS, QTD_VOL, VOL_TOTAL, SIT_REG) VALUES "
                 "(77512, 7751, 2, 502, 1, NULL, 'E'), (77513, 7751, 3, 503, 9, 9, 'X');"_s);
        Aberta a(sessao_);
        QVERIFY(a.tela);
        const ui::Grade &g = *a.tela->GRIDESPECIEVOL;
        // Row 0 is the heading row, so data starts at row 1.
        QCOMPARE(g.texto(0, 0), u"OS UTIL"_s);
        QCOMPARE(g.linhasDados(), 2);
        // Shows how the numbers are written: VOL_TOTAL 7 becomes 007, VOL_NF 1234 is longer than
        // three digits and stays whole, the weight 3.5 takes a comma and 4 gets no decimals.
        QCOMPARE(g.textosLinha(1), (QStringList{u"501"_s, u"2"_s, u"ACO"_s, u"1/2"_s, u"3,5"_s, u"4"_s, u"007"_s,
                                                u"1234"_s, u"L-1"_s, u"CT-1"_s, u"CAIXA"_s}));
        QCOMPARE(g.texto(2, 0), u"502"_s);
        // A null count stays empty instead of becoming 000.
        QCOMPARE(g.texto(2, 6), QString());
    }

    void grades()
    {
        Aberta a(sessao_);
        Tela &t = *a.tela;
        // Items: the product with two part numbers on two rows, counted once.
        QCOMPARE(t.ITENS->GRIDPEDIDO->linhas(), 4);
        QCOMPARE(t.ITENS->LBLITEM->text(), u"2"_s);
        // Adds 2 and 3.5. If the repeated row were counted again, the total would be 7,5 and the
        // item count 3.
        QCOMPARE(t.ITENS->LBLQTDEITEM->text(), u"5,5"_s);
        QCOMPARE(t.GRIDRELNOTA->linhasDados(), 2);
        // Volumes: the sealed one once per seal; the one without a seal is not listed.
        QCOMPARE(t.GRIDESPECIEVOL->linhasDados(), 2);
        QCOMPARE(t.GRIDESPECIEVOL->texto(1, 8), u"LACRE-A"_s);
        QCOMPARE(t.GRIDESPECIEVOL->texto(2, 8), u"LACRE-B"_s);
        QCOMPARE(t.GRIDESPECIEVOL->texto(2, 2), u"ACO"_s);
        // Bills, the settled one with its payment; the payments grid.
        QCOMPARE(t.GRIDPAGAMENTO->linhasDados(), 3);
        // The bill's number is padded to nine digits.
        QCOMPARE(t.GRIDPAGAMENTO->texto(1, 0), u"000077511"_s);
        QCOMPARE(t.GRIDPAGAMENTO->texto(1, 2), u"ACO FORNECEDOR LTDA"_s);
        QCOMPARE(t.GRIDPAGAMENTO->texto(1, 13), u"10/02/2026"_s);
        QCOMPARE(t.GRIDPAGAMENTO->texto(1, 14), u"823,00"_s);
        // The second bill has no settlement, so its payment date is empty and not a default date.
        QCOMPARE(t.GRIDPAGAMENTO->texto(2, 13), QString());
        QCOMPARE(t.GRIDINFOPag->linhasDados(), 3);
        QCOMPARE(t.GRIDINFOPag->textosLinha(1), (QStringList{u"15"_s, u"823,00"_s, u"1"_s, QString()}));
        // The empty amount on an unpaid bill of 823 shows that this column holds what was paid,
        // not the bill's value.
        QCOMPARE(t.GRIDINFOPag->texto(2, 1), QString());
        // OCFs: 9 first, then 15 twice; supplier orders of the receipt.
        QCOMPARE(t.GRIDOCF->linhasDados(), 3);
        // The lines were stored in the order 15, 9, 15, so the grid must have sorted them by
        // number.
        QCOMPARE(t.GRIDOCF->texto(1, 0), u"9"_s);
        QCOMPARE(t.GRIDOCF->texto(2, 0), u"15"_s);
        QCOMPARE(t.GRIDOCF->texto(3, 0), u"15"_s);
        QCOMPARE(t.GRIDRELPCFOR->linhasDados(), 2);
        // A normal opening must not have raised any message.
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
    }

    // The help button has no action on this view, help window or not.
    void ajudaSemAcao()
    {
        // The counter is made before the view and outlives it, so a help window opened by the
        // click would be counted.
        teste::AjudaContada ajuda;
        Aberta a(sessao_);
        QPushButton *b = a.tela->botaoVista(u"BTAJUDA");
        // click() does nothing on a disabled button, so without this check a count of zero would
        // prove nothing.
        QVERIFY(!b->isHidden() && b->isEnabled());
        b->click();
        QCOMPARE(ajuda.aberturas, 0);
    }

    void botoes()
    {
        Aberta a(sessao_);
        Tela &t = *a.tela;
        // The exit button goes by this screen's own name.
        QVERIFY(t.findChild<QPushButton *>(u"BtSair"_s));
        for (QStringView b : {u"BTFFD", u"BTRPROD", u"BTFEF", u"BtSair", u"BTAJUDA"})
            QVERIFY2(!t.botaoVista(b)->isHidden(), qPrintable(b.toString()));
        // DANFE and PDF in sight, standing disabled: they do nothing.
        for (QStringView b : {u"BTDANFE", u"BTPDF"}) {
            QVERIFY2(!t.botaoVista(b)->isHidden(), qPrintable(b.toString()));
            QVERIFY2(!t.botaoVista(b)->isEnabled(), qPrintable(b.toString()));
        }
        // The three printed sheets.
        for (QStringView b : {u"BTFFD", u"BTRPROD", u"BTFEF"})
            QVERIFY2(t.botaoVista(b)->isEnabled(), qPrintable(b.toString()));
    }

    // A printer that fails is recorded under the tag of the button's handler, or of
    // the sheet once it is begun, and no success is told.
    void falhasFolhas_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<bool>("antes"); // the printer fails before the sheet is begun
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("procedimento");
        // The same three buttons are tried at two moments. Failing before the sheet is begun gives
        // the tag of the click handler; in the last three rows the sheet has begun, and its own
        // procedure signs the error.
        QTest::newRow("Rprod") << u"BTRPROD"_s << true << u"T-0545-000027"_s << u"BTRPROD_Click"_s;
        QTest::newRow("FFD") << u"BTFFD"_s << true << u"T-0545-000041"_s << u"BTFFD_Click"_s;
        QTest::newRow("Ficha AEF") << u"BTFEF"_s << true << u"T-0545-000046"_s << u"BTFEF_Click"_s;
        QTest::newRow("product list") << u"BTRPROD"_s << false << u"T-0545-000028"_s << u"RELATORIO_RELPROD"_s;
        QTest::newRow("fiscal sheet") << u"BTFFD"_s << false << u"T-0545-000040"_s << u"DOCIMPR_FFD_PROPRIO"_s;
        QTest::newRow("bookkeeping sheet") << u"BTFEF"_s << false << u"T-0545-000045"_s
                                           << u"DOCIMPR_AEF_DETALHADO"_s;
    }
    void falhasFolhas()
    {
        QFETCH(QString, botao);
        QFETCH(bool, antes);
        QFETCH(QString, etiqueta);
        QFETCH(QString, procedimento);
        // The failing output, the printer list and the scripted dialog are locals that get
        // installed by address. They are declared before the view, so they outlive it.
        teste::SaidaQueFalha saida(antes);
        teste::ListaFixa lista;
        lista.nomes_ = {u"HP LaserJet 1020"_s};
        teste::DialogoRoteirizado dialogo;
        // The scripted answer names the one printer in the list, so that the run gets past the
        // dialog and reaches the failing output.
        dialogo.resposta = impressao::Escolha{u"HP LaserJet 1020"_s, 2};
        impressao::ListaImpressoras::instalar(&lista);
        impressao::Saida::instalar(&saida);
        impressao::DialogoImpressora::instalar(&dialogo);
        Aberta a(sessao_);
        a.tela->show();
        // Cleared after the view has opened, so the single record expected below can come from
        // nothing but the click.
        teste::limparRegistroErros();
        QTest::mouseClick(a.tela->botaoVista(botao), Qt::LeftButton);
        // Uninstalled before the first check, because a failing QVERIFY returns at once and would
        // leave the shared pointers aimed at locals that no longer exist.
        impressao::ListaImpressoras::instalar(nullptr);
        impressao::Saida::instalar(nullptr);
        impressao::DialogoImpressora::instalar(nullptr);
        // A failed print is treated like a failed read: the program is told to end, and one error
        // is recorded.
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r[0].texto(u"ERRO"), procedimento);
        const QStringList mensagens = Servicos::atual().mensagens.textos();
        // Neither of the two success texts may appear, whichever sheet the button prints.
        QVERIFY(!mensagens.contains(u"Relatorio(s) Impresso(s) Com Sucesso !!!!"_s));
        QVERIFY(!mensagens.contains(u"FICHA IMPRESSA COM SUCESSO!!!!"_s));
    }

    // "Emit" and "Dest" hand the party viewer the issuer and the document's company.
    void partes_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("crs");
        QTest::addColumn<QString>("razao");
        QTest::newRow("issuer") << u"BTEMITENTE"_s << u"7751"_s << u"ACO FORNECEDOR LTDA"_s;
        QTest::newRow("recipient") << u"BTDESTINATARIO"_s << u"7752"_s << u"INDUSTRIA DO GRUPO LTDA"_s;
    }
    void partes()
    {
        QFETCH(QString, botao);
        QFETCH(QString, crs);
        QFETCH(QString, razao);
        Aberta a(sessao_);
        a.tela->show();
        // Brings the page with the two buttons to the front, so that the simulated mouse click
        // meets a button in sight.
        a.tela->TABGERAL->setCurrentIndex(2);
        QPushButton *b = botao == u"BTEMITENTE" ? a.tela->BTEMITENTE : a.tela->BTDESTINATARIO;
        QTest::mouseClick(b, Qt::LeftButton);
        // The navigator's last window is now the party viewer. The cast also checks its class, and
        // gives null if the click opened nothing new.
        auto *viewer = qobject_cast<FISCAL_SUBFRMDETALHE_RAZAO *>(Servicos::atual().navegador.ultima());
        QVERIFY(viewer);
        QCOMPARE(viewer->LBLCRS->text(), crs);
        QCOMPARE(viewer->LBLRAZAO_SOCIAL->text(), razao);
        QCOMPARE(viewer->LBLNR_FISCAL->text(), u"77501"_s);
        QCOMPARE(viewer->LBLNR_DF->text(), u"000057"_s);
        // The viewer does not belong to the Aberta, so the test deletes it here.
        delete viewer;
    }

    // The demo company's entry NF-e, loaded twice as every upgrade may load it.
    void demo()
    {
        teste::BancoTeste &banco = teste::BancoTeste::atual();
        // The second pass would fail or double the rows if a script could not be repeated. The
        // exact counts below catch the doubling.
        for (int vez = 0; vez < 2; ++vez)
            for (const char *arquivo : {"db/demo/arventis/1500_clientes_fornecedores.sql",
                                        "db/demo/arventis/7300_frete.sql",
                                        "db/demo/arventis/8120_consulta_documento_fiscal.sql",
                                        "db/demo/arventis/8210_nfe_propria_entrada.sql"})
                banco.carregarArquivo(u"arventis"_s, QString::fromLatin1(arquivo));
        Aberta a(sessao_, 8210);
        QVERIFY(a.tela);
        Tela &t = *a.tela;
        QCOMPARE(a.legenda(u"LBLNR_DF"), u"008210"_s);
        QCOMPARE(a.legenda(u"LBLEMITENTE"), u"EMBALAGENS PRIMAVERA LTDA"_s);
        QCOMPARE(a.legenda(u"LBLvTotNF"), u"2.469,00"_s);
        QCOMPARE(a.legenda(u"LBLTRANSPORTADORA"), u"TRANSVALE LOGISTICA LTDA"_s);
        QCOMPARE(t.ITENS->GRIDPEDIDO->linhasDados(), 3);
        QCOMPARE(t.ITENS->LBLITEM->text(), u"2"_s);
        QCOMPARE(t.ITENS->LBLQTDEITEM->text(), u"5,5"_s);
        QCOMPARE(t.GRIDRMERC->linhasDados(), 3);
        QCOMPARE(t.GRIDRELDADOS->linhasDados(), 2);
        QCOMPARE(t.GRIDPAGAMENTO->linhasDados(), 3);
        // Checks the settled bill: its payment date and amount stand on the first row, as in the
        // small seeded document.
        QCOMPARE(t.GRIDPAGAMENTO->texto(1, 13), u"10/12/2026"_s);
        QCOMPARE(t.GRIDPAGAMENTO->texto(1, 14), u"823,00"_s);
        QCOMPARE(t.GRIDINFOPag->linhasDados(), 3);
        QCOMPARE(t.GRIDOCF->linhasDados(), 3);
        QCOMPARE(t.GRIDOCF->texto(1, 0), u"8209"_s);
        QCOMPARE(t.GRIDRELPCFOR->linhasDados(), 2);
        // One row per seal, with the sealed piece's data as stored.
        QCOMPARE(t.GRIDESPECIEVOL->linhasDados(), 3);
        QCOMPARE(t.GRIDESPECIEVOL->textosLinha(1),
                 (QStringList{u"1"_s, u"1"_s, u"ACO SUL"_s, u"1"_s, u"1000"_s, u"1025"_s, u"003"_s, u"002"_s,
                              u"LACRE 000101"_s, u"CT-8210"_s, u"PALETE"_s}));
        QCOMPARE(t.GRIDESPECIEVOL->texto(3, 4), u"3,5"_s);
        QCOMPARE(t.GRIDESPECIEVOL->texto(3, 8), u"LACRE 000103"_s);
        QCOMPARE(t.GRIDESPECIEVOL->texto(3, 10), u"BOBINA"_s);
        // The bills add up to the payable.
        QCOMPARE(teste::valor(u"SELECT SUM(vDUPLICATA) FROM FIN_DESPESA_DUPLICATA "
                                                 "WHERE NR_DESPESA = 8210 AND SIT_REG = 'E'"_s),
                 u"2469.00"_s);
    }

    // The view fits the monitor with its frame, its buttons in sight.
    void monitor_data()
    {
        QTest::addColumn<QSize>("monitor");
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1280x1024") << QSize(1280, 1024);
    }
    void monitor()
    {
        QFETCH(QSize, monitor);
        const QRect area(QPoint(0, 0), monitor);
        // Must come before the view opens, so that the view finds the test's monitor size and not
        // that of the machine running the tests.
        ui::fixarAreaDisponivel(area);
        const teste::MolduraDeDesktop desktop;
        Aberta a(sessao_);
        a.tela->show();
        // The window has to be on screen before its place and its frame are measured.
        QVERIFY(QTest::qWaitForWindowExposed(a.tela));
        QVERIFY(area.contains(teste::naTela(a.tela)));
        // Gives a text naming what is out of sight, empty when nothing is. That text becomes the
        // failure message.
        const QString fora = teste::botaoForaDeVista(a.tela);
        QVERIFY2(fora.isEmpty(), qPrintable(fora));
    }

    // A failing read is recorded under the tag of the procedure that made it, and
    // the program ends.
    void falhas_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("procedimento");
        // Each row names a table whose absence makes a different procedure fail, along with the
        // tag and the procedure name that must be recorded.
        QTest::newRow("document") << u"derec_embalagem_idtipo"_s << u"T-0545-000012"_s << u"MOSTRAR_DADOS"_s;
        QTest::newRow("order lines") << u"SIS_PRODUTO"_s << u"T-0039-00101"_s
                                     << u"CARREGAR_GRIDRMERC_PEDIDO"_s;
        QTest::newRow("bills") << u"SIS_RS_SINDICATO"_s << u"F-0247-00019"_s << u"CARREGAR_GRIDDUPLICATA"_s;
        QTest::newRow("OCFs") << u"compra_pcfor_idpedido"_s << u"T-0039-00119"_s << u"CARREGAR_GRIDFIN_OCF_RELACAO"_s;
        QTest::newRow("volumes") << u"fiscal_arqlf_transp_vol_lacres"_s << u"D149102"_s << u"CARREGAR_GRIDESPECIEVOL"_s;
    }
    void falhas()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, etiqueta);
        QFETCH(QString, procedimento);
        teste::limparRegistroErros();
        // Moving the table out of the way makes the next query on it fail in the database itself,
        // with its data kept for the way back.
        executar(u"RENAME TABLE %1 TO tst_fora_de_lugar"_s.arg(tabela));
        {
            // The block closes the view before the table is put back, so everything the view does,
            // closing included, happens with the table missing.
            Aberta a(sessao_);
        }
        // Must come before the first check: a failing QVERIFY returns at once, and the table would
        // stay missing for all the tests that follow.
        executar(u"RENAME TABLE tst_fora_de_lugar TO %1"_s.arg(tabela));
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        // One record and no more: after the first failing read no other procedure may add an error
        // of its own.
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r[0].texto(u"ERRO"), procedimento);
        QCOMPARE(r[0].texto(u"PRC"), u"93010"_s);
        // The same number that the view holds in its PSE member.
        QCOMPARE(r[0].texto(u"PSE"), u"879"_s);
    }

    // Without a key the view opens empty, in its start mode.
    void semChave()
    {
        // Built directly and not through the opener, so it is not fetched from the navigator, and
        // as a local it needs no delete.
        Tela t(sessao_);
        t.iniciar(std::nullopt);
        QCOMPARE(t.LBLPROCESSO, u"INICIAR"_s);
        for (int i = 0; i < t.TABGERAL->count(); ++i)
            QVERIFY(!t.abaOferecida(u"TABGERAL", i));
        // With no document there is nothing to print, so the sheet button is hidden, but the way
        // out stays in sight.
        QVERIFY(t.botaoVista(u"BTFFD")->isHidden());
        QVERIFY(!t.botaoVista(u"BtSair")->isHidden());
    }
};

// Supplies the program's entry point for this class. The .moc include after it is needed because a
// class with Q_OBJECT is defined in this source file and not in a header.
ARV_TEST_MAIN(tst_FISCAL_SUBFRMNFe_PROPRIO_ENTRADA)
#include "tst_fiscal_subfrmnfe_proprio_entrada.moc"
