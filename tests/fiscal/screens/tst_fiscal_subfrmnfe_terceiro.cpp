/*
 * Tests the view of an NF-e issued by a third party, end to end, against a real test database.
 * Before each test and each data row the slot init() rebuilds one received document with its
 * receipt, purchase, payable and orders; a test then changes a few rows by SQL, opens the view
 * through the same opener the search uses, and reads labels, grids, tabs and messages. The window
 * and its side effects are read back from the shared Servicos fake, which cleanup() empties.
 * Printing tests put their own printer list, output and dialog in place before they open the view.
 * The database change must come before the opening, because the view reads its data while it
 * opens.
 */
#include "fiscal/screens/received_nfe/fiscal_subfrmnfe_terceiro.h"
#include "fiscal/screens/annexes/fiscal_frmnfe_anexo_detalhe_produtos.h"
#include "fiscal/screens/party_viewer/fiscal_subfrmdetalhe_razao.h"
#include "fiscal/screens/printed_sheets/comandos_folhas.h"
#include "fiscal/screens/received_nfe/terceiro_grades.h"
#include "fiscal/screens/view_grids/painel_itens_pedido.h"
#include "fiscal/screens/vistas_documento.h"

#include "core/db/sessao.h"
#include "core/ui/ajuda.h"
#include "core/ui/area_tela.h"
#include "core/ui/grade.h"

#include "folhas_teste.h"
#include "registro_teste.h"

#include "servicos_teste.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QColor>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <stdexcept>

using namespace arv;
using namespace arv::fiscal;
using namespace Qt::Literals::StringLiterals;
using teste::Servicos;
using Tela = FISCAL_SUBFRMNFe_TERCEIRO;

namespace {

// The rows hanging from these two fiscal numbers are numbered after them: 78111 to 78113 serve
// both as item keys and as bill numbers, in different tables. A query that mixes up the two kinds
// of key can therefore still find a row, so look at the table as well as the number when a test
// fails.
constexpr int kRecebida = 78101;  // the received NF-e 4455 of sub-client 7811
constexpr int kPropria = 78102;   // an own NF-e, found by a search that was wrong about it
// Compared whole with the text the view shows, so spelling, accents and blanks count.
const QString kSemItens = u"NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"_s;
const QString kSemRazao = u"NÃO FOI SELECIONADO OS DADOS DA TABELA DE RAZAO SOCIAL !"_s;

// The received NF-e 4455 (fiscal 78101, model 55) of the sub-client 7811 (party
// type 2) to company 7812: XML import 7811 of receipt 7811 (type 12, three stock
// lines), purchase 7811 with payable 7811 of three bills (78111 settled, 78112
// open, 78113 deleted), OCF settlement kind 3 over OCFs 15 (two finance
// positions) and 9; three items, the first product with two part numbers.
void montarArquivo()
{
    // The script runs before every test, so it must give the same state each time. REPLACE drops
    // the old row first, so columns it does not name, such as NOME_FILIAL of the company, go back
    // to their defaults after a test changed them. Tables with several rows per key are emptied by
    // key and filled again. A test that writes rows under new keys has to remove them itself,
    // unless one of these deletes covers them.
    teste::BancoTeste::atual().executarScript(u"arventis"_s, uR"(
INSERT IGNORE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES (504, 'NOTA FISCAL DE ENTRADA REGISTRADA', 'E'),
  (554, 'NOTA FISCAL EM DIGITAÇÃO', 'E'), (410, 'EM ABERTO', 'E'), (943, 'PAGO', 'E');
REPLACE INTO fiscalztr_modelodocfiscal (IDmDF, mDF, MODELO_FISCAL) VALUES (55, '55', 'NOTA FISCAL ELETRONICA');
REPLACE INTO sis_srs_usuario (CUS, NOME) VALUES (7811, 'USUARIO1'), (7812, 'CONFERENTE');
REPLACE INTO SIS_RS_IDTIPO (IDtRS, TIPO_RS) VALUES (2, 'SUBCLIENTE'), (4, 'FORNECEDOR'), (10, 'EMPRESA');
REPLACE INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, NOME_FILIAL, IDtRS, IDcRS) VALUES (7811, 'DISTRIBUIDORA LITORAL LTDA', NULL, 2, NULL);
REPLACE INTO SIS_RS_EMPRESA (CRS, RAZAO_SOCIAL, FANTASIA, IDtRS, EaSis) VALUES (7812, 'INDUSTRIA DO GRUPO LTDA', 'GRUPO', 10, 'N');
REPLACE INTO fiscal_arqsf_aef (nAEF, AAMM, SIT_REG) VALUES (7811, '2611', 'E');
DELETE FROM FISCAL_ARQLF WHERE NR_FISCAL IN (78101, 78102);
INSERT INTO FISCAL_ARQLF (NR_FISCAL, SIT_REG, IDF_EM, tpNf, IDmDF, serie, IDtRS, CRS, CMZ, CE, SPS, nAEF, tpAmb,
  procEmi, indFinal, vTotNF, vTotPROD, vTotICMS, vTotFRETE, CUS, DT_EM, HR_EM) VALUES
  (78101, 'E', 1, 1, 55, 1, 2, 7811, NULL, 7812, 504, 7811, 1, 0, 0, 1500, 1500, 270, NULL, 7811,
   '2024-03-05', '14:07:09'),
  (78102, 'E', 0, 0, 55, 1, 2, 7811, NULL, 7812, 504, NULL, 1, 0, 0, 10, 10, 0, NULL, NULL, NULL, NULL);
DELETE FROM FISCAL_ARQLF_NFe_TERCEIRO WHERE NR_FISCAL IN (78101, 78102);
INSERT INTO FISCAL_ARQLF_NFe_TERCEIRO (NR_FISCAL, NR_DF, DT_DF, IDdDFe, SIT_REG) VALUES
  (78101, 4455, '2024-03-01', 7811, 'E');
REPLACE INTO fiscal_arqlf_nfe_terceiro_chave (IDdDFe, CHAVE, cDV, cNF) VALUES
  (7811, '35240356789012000139550010000044551000078115', 5, '00007811');
DELETE FROM fiscal_arqlf_arqentrada WHERE NR_FISCAL IN (78101, 78102);
INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (7811, 78101, 'E');
DELETE FROM derec_rmr WHERE RMR = 7811;
INSERT INTO derec_rmr (RMR, IDtRMR, IDtRMERC, SIT_REG, CUS, OBSERVACAO) VALUES (7811, 12, 8, 'E', 7812, 'CONFERIDO');
DELETE FROM fiscal_arqxml_entrada WHERE RMR = 7811;
INSERT INTO fiscal_arqxml_entrada (VNRXML, RMR, NR_FISCAL, CUS, DT_EM, HR_EM, SIT_REG) VALUES
  (7811, 7811, 78101, 7811, '2024-03-05', '14:07:09', 'E');
DELETE FROM XML_MEDICAMENTO WHERE VNRXML = 7811;
INSERT INTO XML_MEDICAMENTO (VNRXML, ITEM, nLote, qLote, SIT_REG) VALUES (7811, 1, 'L7811', 40, 'E');
DELETE FROM compra WHERE RMR = 7811;
INSERT INTO compra (nCPRA, NR_DESPESA, RMR, SIT_REG) VALUES (7811, 7811, 7811, 'E');
DELETE FROM compra_rmerc_bxocf WHERE RMR = 7811;
INSERT INTO compra_rmerc_bxocf (RMR, IDbxOCF, SIT_REG) VALUES (7811, 3, 'E');
REPLACE INTO finztr_opfi_TIPO (tOPFI, TIPO_OPFI) VALUES (7811, 'PARCELADO'), (7812, 'A VISTA');
REPLACE INTO finztr_opfi_FORMA (fOPFI, FORMA_OPFI, tOPFI, indPag) VALUES (7811, 'BOLETO', 7811, '1');
REPLACE INTO finztr_opfi (OPFI, OPERACAO_FINANCEIRA, tPag) VALUES (7811, 'BOLETO BANCARIO', '15');
REPLACE INTO fin_moeda (cMO, MOEDA_ORIGINAL, SIGLA, INDICE) VALUES (7811, 'REAL', 'R$', 1);
DELETE FROM fin_despesa WHERE NR_DESPESA = 7811;
INSERT INTO fin_despesa (NR_DESPESA, IDtRS, cRS, nLDesp, fOPFI, OPFI, cMO, CFMO, vDESPESA, TPAR, SIT_REG) VALUES
  (7811, 2, 7811, 7811, 7811, 7811, 7811, 5.1, 1500, 2, 'E');
REPLACE INTO fin_despesa_arqldesp (nLDesp, NR_DESPESA, NR_DF, DT_DF, CTRLE, NR_CTRLE) VALUES
  (7811, 7811, 4455, '2024-03-01', 'CP', 781);
DELETE FROM fin_despesa_duplicata WHERE NR_DESPESA = 7811;
INSERT INTO fin_despesa_duplicata (NR_DUPLICATA, NR_DESPESA, NR_PAR, vDUPLICATA, fOPFI, OPFI, cMO, SPS, SIT_REG) VALUES
  (78111, 7811, '1/2', 750, 7811, 7811, 7811, 943, 'E'), (78112, 7811, '2/2', 750, 7811, 7811, 7811, 410, 'E'),
  (78113, 7811, '2/2', 750, 7811, 7811, 7811, 410, 'X');
DELETE FROM fin_conta_opcx_baixa WHERE nBAIXA = 78111;
DELETE FROM fin_despesa_duplicata_baixa WHERE nBAIXA = 78111;
INSERT INTO fin_conta_opcx_baixa (nBAIXA, SIT_REG) VALUES (78111, 'E');
INSERT INTO fin_despesa_duplicata_baixa (nBAIXA, NR_DUPLICATA, vPAGO, DT_PAGO, SIT_REG) VALUES
  (78111, 78111, 750, '2024-04-05', 'E');
DELETE FROM COMPRA_RMERC_ARQPEDIDO WHERE RMR = 7811;
INSERT INTO COMPRA_RMERC_ARQPEDIDO (RMR, NR_OCF, ITEM, CODPROD, QTDE, cMO, SIT_REG) VALUES
  (7811, 15, 1, 7811, 40, NULL, 'E'), (7811, 9, 2, 7812, 12, NULL, 'E');
DELETE FROM FIN_OCF WHERE NR_OCF IN (9, 15);
INSERT INTO FIN_OCF (NR_OCF, OCF, CRS, SIT_REG) VALUES (15, 'OC-15', 7811, 'E'), (9, 'OC-9', 7811, 'E');
DELETE FROM FIN_OCF_POSICAO WHERE NR_OCF IN (9, 15);
INSERT INTO FIN_OCF_POSICAO (NR_OCF, PFIN, SIT_REG) VALUES (15, 1, 'E'), (15, 1, 'E');
DELETE FROM compra_rmerc WHERE RMR = 7811;
INSERT INTO compra_rmerc (RMR, NR_OCF, SIT_REG) VALUES (7811, 15, 'E'), (7811, 9, 'E');
REPLACE INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO) VALUES (7811, 'ROL-6204', 'ROLAMENTO'),
  (7812, 'COR-A42', 'CORREIA'), (7813, 'RET-35', 'RETENTOR');
DELETE FROM SIS_PRODUTO_PNCLIENTE WHERE CODPROD IN (7811, 7812, 7813);
INSERT INTO SIS_PRODUTO_PNCLIENTE (PN_CLIENTE, CODPROD, SIT_REG) VALUES ('PN-ZZ', 7811, 'E'), ('PN-2RS', 7811, 'E');
DELETE FROM fiscal_lfrelestqvda WHERE IDPROD IN (7811, 7812, 7813);
INSERT INTO fiscal_lfrelestqvda (nCPRA, IDPROD, CTRL_INTERNO, SERIE_PECA, CODPROD, SIT_REG) VALUES
  (7811, 7811, 'CI-1', 'S-1', 7811, 'E'), (7811, 7812, 'CI-2', NULL, 7812, 'E'), (7811, 7813, 'CI-3', NULL, 7813, 'E');
DELETE FROM OS WHERE NR_OS IN (7811, 7812);
INSERT INTO OS (NR_OS, SIT_REG, SERIAL_CLIENTE, CODPROD, CTRL_INTERNO, SERIE_PECA, CCSP, SIT_ITEM) VALUES
  (7811, 'E', 'SC-1', 7812, 'CI-OS', 'S-OS', 31, 'NOVO');
DELETE FROM DEREC_RMR_RELDADOS WHERE RMR = 7811;
INSERT INTO DEREC_RMR_RELDADOS (NR_RELDADOS, RMR, nENVIO, ITEM, SUBITEM, NR_OS, IDProd, SIT_REG) VALUES
  (78111, 7811, 1, 1, 1, NULL, 7812, 'E'), (78112, 7811, 1, 7, 12, NULL, 7813, 'E'),
  (78113, 7811, 1, 3, 1, NULL, 7811, 'X');
DELETE FROM fiscal_arqlf_relnota WHERE NR_FISCAL IN (78101, 78102);
INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, IDpRNF, ITEM, CODPROD, qCom, vProd) VALUES
  (78101, 78111, 1, 7811, 2, 740), (78101, 78112, 2, 7812, 5, 540), (78101, 78113, 3, 7813, 1, 220);
DELETE FROM FISCAL_ARQLF_TRANSP WHERE NR_FISCAL IN (78101, 78102);
)"_s);
}

// Runs one or more statements parted by semicolons. Tests call it after init() has built the file
// and before the view opens; a change made later would not be in what the view has read.
void executar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(u"arventis"_s, sql);
}

// The model is part of the key and must match IDmDF of the row. With 55 the view finds document
// 78101; outroModelo() asks for the same number with model 3 and gets nothing.
ChaveDocumento chaveDe(int nrFiscal)
{
    ChaveDocumento c;
    c.emissor = Emissor::Terceiro;
    c.modelo = 55;
    c.nrFiscal = nrFiscal;
    return c;
}

// The printer list, the output and the printer dialog of a test, given back at its end.
struct Impressao {
    // The three services are installed by address. The body runs after lista and dialogo are
    // built, and the destructor body runs before they are destroyed, so no installed pointer
    // outlives its object. The output belongs to the caller and has to be declared before this
    // struct, so that it is destroyed after it.
    explicit Impressao(impressao::Saida &saida)
    {
        lista.nomes_ = {u"HP LaserJet 1020"_s};
        impressao::ListaImpressoras::instalar(&lista);
        impressao::Saida::instalar(&saida);
        impressao::DialogoImpressora::instalar(&dialogo);
    }
    // Runs on a failed check too, since QCOMPARE and QVERIFY return from the test function and
    // locals are still destroyed. Without it the next test would print through pointers to objects
    // that are gone.
    ~Impressao()
    {
        impressao::ListaImpressoras::instalar(nullptr);
        impressao::Saida::instalar(nullptr);
        impressao::DialogoImpressora::instalar(nullptr);
    }
    teste::ListaFixa lista;
    teste::DialogoRoteirizado dialogo;
};

// The view as the search opens it, left open for the test.
struct Aberta {
    // The opener returns nothing that is used here; the window is fetched as the last one the
    // navigator was given. If that is of another class the cast yields null, which is why tests
    // check tela before they rely on it.
    explicit Aberta(const db::Sessao &s, int nrFiscal = kRecebida)
    {
        abridorDaVista(VistaDocumento::NfeTerceiro)(s, chaveDe(nrFiscal), nullptr);
        tela = qobject_cast<Tela *>(Servicos::atual().navegador.ultima());
    }
    // The struct owns the view. Windows opened from the view, such as the annex or the party
    // viewer, are deleted by the tests before this runs at the end of their scope.
    ~Aberta() { delete tela; }
    QString legenda(QStringView n) const { return tela->legendaDe(n); }
    Tela *tela = nullptr;
};

} // namespace

// Qt Test runs init() and cleanup() around every data row, not just around every function, so rows
// do not see each other's database changes or messages. The _data slots only describe rows and
// must not count on the file being built.
class tst_FISCAL_SUBFRMNFe_TERCEIRO : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

private Q_SLOTS:
    // One session serves all tests. Its company name is chosen to differ from the document's
    // company, so a label showing it proves that the fallback was taken; partesExibidas() and the
    // sheets' company name depend on that.
    void initTestCase()
    {
        sessao_.CUS = 1;
        sessao_.usuario = u"DEMO"_s;
        sessao_.cRSS = 1;
        sessao_.empresa = u"EMPRESA DA SESSAO"_s;
    }
    void init() { montarArquivo(); }
    void cleanup() { Servicos::atual().limpar(); }

    // The search's key opens the received NF-e by its fiscal number and model.
    void identificacao()
    {
        // Checked first because the constructor of Aberta calls the opener without testing it.
        QCOMPARE(abridorDaVista(VistaDocumento::NfeTerceiro) != nullptr, true);
        Aberta a(sessao_);
        QVERIFY(a.tela);
        Tela &t = *a.tela;
        QCOMPARE(t.windowTitle(), u"CONSULTA - NOTA FISCAL NFe  -EMITIDAS POR TERCEIROS"_s);
        QCOMPARE(t.LBLPROCESSO, u"SEL"_s);
        QCOMPARE(t.CFS, 681);
        QCOMPARE(t.PRC, 93010);
        QVERIFY(!t.PSE);
        QCOMPARE(t.LBLFORMULARIO, u"DETALHE NFe TERCEIRO"_s);
        // The number is padded with zeros to six digits: 4455 becomes 004455. Six is a minimum and
        // not a limit, as the row "seven digits" of exibicao_data() shows. The bills grid pads the
        // same number to nine.
        QCOMPARE(a.legenda(u"LBLNR_DF"), u"004455"_s);
        QCOMPARE(a.legenda(u"LBLDT_DF"), u"01/03/2024"_s);
        QCOMPARE(a.legenda(u"LBLNR_FISCAL"), u"78101"_s);
        QCOMPARE(a.legenda(u"LBLIDmDF"), u"55"_s);
        QCOMPARE(a.legenda(u"LBLMODELO_FISCAL"), u"NOTA FISCAL ELETRONICA"_s);
        QCOMPARE(a.legenda(u"LBLTIPO_NF"), u"1-Saida"_s);
        QCOMPARE(a.legenda(u"LBLIDENTIFICA_EMITENTE"), u"1- Terceiros"_s);
        QCOMPARE(a.legenda(u"LBLCHAVE"), u"35240356789012000139550010000044551000078115"_s);
        QCOMPARE(a.legenda(u"LBLcDV"), u"5"_s);
        // Who registered the document and who imported its XML, apart by " - " and "-".
        QCOMPARE(a.legenda(u"LBLFC_DT_HR_EM_RMR"), u"USUARIO1 - 05/03/2024 - 14:07:09"_s);
        QCOMPARE(a.legenda(u"LBLVNRXML"), u"7811"_s);
        QCOMPARE(a.legenda(u"LBLFC_DT_HR_XML"), u"USUARIO1-05/03/2024-14:07:09"_s);
        QCOMPARE(a.legenda(u"LBLRMR"), u"7811"_s);
        QCOMPARE(a.legenda(u"LBLIDtRMR"), u"12"_s);
        QCOMPARE(a.legenda(u"LBLOBSERV_RMERC"), u"CONFERIDO"_s);
        // Amounts use a point for thousands and a comma for decimals, so 1500 reads 1.500,00. The
        // freight is null in the file and still shows 0,00, unlike the discount and the change
        // further down.
        QCOMPARE(a.legenda(u"LBLvTotNF"), u"1.500,00"_s);
        QCOMPARE(a.legenda(u"LBLvTotICMS"), u"270,00"_s);
        QCOMPARE(a.legenda(u"LBLvTotFRETE"), u"0,00"_s);
        QCOMPARE(a.legenda(u"LBLvTotValor"), u"1.500,00"_s);
        QCOMPARE(a.legenda(u"LBLvLiq"), u"1.500,00"_s);
        // What the settlement chain paid: the first bill, settled in full.
        QCOMPARE(a.legenda(u"LBLvPag"), u"750,00"_s);
        // A null discount and change show the old screen's "0.00", with a point.
        QCOMPARE(a.legenda(u"LBLvDesc"), u"0.00"_s);
        QCOMPARE(a.legenda(u"LBLvTroco"), u"0.00"_s);
        QCOMPARE(a.legenda(u"LBLCFMO"), u"5,1000"_s);
        QCOMPARE(a.legenda(u"LBLMOEDA_ORIGINAL"), u"REAL"_s);
        QCOMPARE(a.legenda(u"LBLcMO"), u"7811"_s);
        QCOMPARE(a.legenda(u"LBLSIGLA_SERV"), u"R$"_s);
        QCOMPARE(a.legenda(u"LBLSIGLA_VDA"), u"R$"_s);
        QCOMPARE(a.legenda(u"LBLCTRLE"), u"CP"_s);
        QCOMPARE(a.legenda(u"LBLNR_CTRLE"), u"781"_s);
        QCOMPARE(a.legenda(u"LBLTIPO_OPFI"), u"PARCELADO"_s);
        QCOMPARE(a.legenda(u"LBLFORMA_OPFI"), u"BOLETO"_s);
        QCOMPARE(a.legenda(u"LBLOPERACAO_FINANCEIRA"), u"BOLETO BANCARIO"_s);
        QCOMPARE(a.legenda(u"LBLSTATUS_ARVENTIS"), u"NOTA FISCAL DE ENTRADA REGISTRADA"_s);
        // With the list of OCFs the single order's labels stay empty.
        QCOMPARE(a.legenda(u"LBLNROCF"), QString());
        // The expected values are cast to qint16 because QCOMPARE wants both sides of one type.
        // The narrow type is also why statusForaDoAlcance() exists.
        QCOMPARE(t.mSPS, qint16(504));
        QCOMPARE(t.mIDbxOCF, qint16(3));
        QCOMPARE(t.mAAMM, u"2611"_s);
        // What the printed sheets read of this view.
        QCOMPARE(t.telaNfe(), TelaNfe::Terceiro);
        // The sheets ask for values and grids by name. These checks tie the names to the members,
        // so renaming one in the view without the other breaks here instead of on paper.
        QCOMPARE(t.valorFolha(u"mAAMM"), u"2611"_s);
        QCOMPARE(t.valorFolha(u"LBLNR_DF"), u"004455"_s);
        QCOMPARE(t.valorFolha(u"LBLRMR"), u"7811"_s);
        // Compares addresses, not contents: the sheet must read the very grid on the screen. The
        // cast brings both sides to the pointer type that QCOMPARE needs.
        QCOMPARE(t.gradeFolha(u"GRIDPEDIDO"), static_cast<const ui::Grade *>(t.ITENS->GRIDPEDIDO));
        QCOMPARE(t.gradeFolha(u"GRIDRELDADOS"), static_cast<const ui::Grade *>(t.GRIDRELDADOS));
        QCOMPARE(t.empresaFolha(), u"EMPRESA DA SESSAO"_s);
        // No message at all may appear for the unchanged file. Every test that expects a message
        // can therefore put it down to its own database change.
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
        teste::retratar(t, u"nfe_terceiro"_s);
    }

    // The display rules of single labels, each on a change of the one document.
    void exibicao_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("rotulo");
        QTest::addColumn<QString>("esperado");
        // Builds the update for columns of the main document row only. Rows that change the
        // number, the import, the payable or the order kind write their statement out, because
        // those values live in other tables.
        const auto doc = [](const char *set) {
            return u"UPDATE FISCAL_ARQLF SET %1 WHERE NR_FISCAL = 78101"_s.arg(QString::fromLatin1(set));
        };
        QTest::newRow("entry") << doc("tpNf = 0") << u"LBLTIPO_NF"_s << u"0-Entrada"_s;
        QTest::newRow("direction 2 keeps its text") << doc("tpNf = 2") << u"LBLTIPO_NF"_s << QString();
        // The expected text begins with a blank, and the comparison is exact. The row also shows
        // that 3 is displayed with the same text as code 2, so the label does not print the stored
        // number.
        QTest::newRow("environment 3") << doc("tpAmb = 3") << u"LBLAMBIENTE"_s << u" 2-HOMOLOGAÇÃO"_s;
        QTest::newRow("seven digits") << u"UPDATE FISCAL_ARQLF_NFe_TERCEIRO SET NR_DF = 1234567 WHERE NR_FISCAL = 78101"_s
                                      << u"LBLNR_DF"_s << u"1234567"_s;
        QTest::newRow("XML without time") << u"UPDATE fiscal_arqxml_entrada SET HR_EM = NULL WHERE VNRXML = 7811"_s
                                          << u"LBLFC_DT_HR_XML"_s << u"USUARIO1-05/03/2024"_s;
        QTest::newRow("XML without date") << u"UPDATE fiscal_arqxml_entrada SET DT_EM = NULL WHERE VNRXML = 7811"_s
                                          << u"LBLFC_DT_HR_XML"_s << u"USUARIO1"_s;
        QTest::newRow("no XML import") << u"DELETE FROM fiscal_arqxml_entrada WHERE VNRXML = 7811"_s
                                       << u"LBLVNRXML"_s << QString();
        QTest::newRow("a deleted XML import") << u"UPDATE fiscal_arqxml_entrada SET SIT_REG = 'X' WHERE VNRXML = 7811"_s
                                              << u"LBLFC_DT_HR_XML"_s << QString();
        QTest::newRow("register without time") << doc("HR_EM = NULL") << u"LBLFC_DT_HR_EM_RMR"_s
                                               << u"USUARIO1 - 05/03/2024"_s;
        // User 7899 has no row in the user table. The whole label empties, date and time included,
        // although both are still on the document; compare the XML rows above, where a missing
        // date leaves the name standing.
        QTest::newRow("a user without a name") << doc("CUS = 7899") << u"LBLFC_DT_HR_EM_RMR"_s << QString();
        // These two rows make the same change and read two labels. Together they show that a form
        // of payment whose type is null loses the type text but keeps its own name, so the type
        // must not be a condition for finding the form.
        QTest::newRow("form without type")
            << u"UPDATE finztr_opfi_FORMA SET tOPFI = NULL WHERE fOPFI = 7811"_s << u"LBLTIPO_OPFI"_s << QString();
        QTest::newRow("form without type keeps the form")
            << u"UPDATE finztr_opfi_FORMA SET tOPFI = NULL WHERE fOPFI = 7811"_s << u"LBLFORMA_OPFI"_s << u"BOLETO"_s;
        // Kind 0 and a null kind both mean a single order, whose number and text go to labels. The
        // receipt has orders 15 and 9, stored in that sequence, and the labels show 9. With kind
        // 3, as in identificacao(), the same labels stay empty and the grid lists both.
        QTest::newRow("one OCF: its number") << u"UPDATE compra_rmerc_bxocf SET IDbxOCF = 0 WHERE RMR = 7811"_s
                                             << u"LBLNROCF"_s << u"9"_s;
        QTest::newRow("one OCF: its text") << u"UPDATE compra_rmerc_bxocf SET IDbxOCF = NULL WHERE RMR = 7811"_s
                                           << u"LBLORDEMCOMPRA"_s << u"OC-9"_s;
        QTest::newRow("a status without its text") << doc("SPS = 7899") << u"LBLSTATUS_ARVENTIS"_s << QString();
        // A null party code shows as 0 and not as an empty label, while the null rate in the next
        // row does show empty. The two labels follow different rules, so one formatting helper for
        // both would break a row.
        QTest::newRow("no party code") << doc("CRS = NULL") << u"LBLCRS"_s << u"0"_s;
        QTest::newRow("rate") << u"UPDATE fin_despesa SET CFMO = NULL WHERE NR_DESPESA = 7811"_s << u"LBLCFMO"_s
                              << QString();
    }
    void exibicao()
    {
        QFETCH(QString, sql);
        QFETCH(QString, rotulo);
        QFETCH(QString, esperado);
        executar(sql);
        Aberta a(sessao_);
        QCOMPARE(a.legenda(rotulo), esperado);
    }

    // The tabs and frames: status 554 or another, a payable or none, settlement
    // kind 3 or 0, a document without a fiscal-book period.
    // The amount paid is what the settlement chain paid on the live bills, to the
    // cent, whatever the payable's own paid column holds; nothing when none is paid.
    void pagoPelaCadeia_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("pago");
        // Each row first sets the payable's own paid column to the full 1500. A view reading that
        // column would show 1.500,00, which no row expects, so every row tells the two sources
        // apart.
        const QString cheio = u"UPDATE fin_despesa SET vPag = 1500 WHERE NR_DESPESA = 7811; "_s;
        QTest::newRow("one bill settled") << cheio << u"750,00"_s;
        QTest::newRow("nothing settled")
            << cheio + u"DELETE FROM fin_despesa_duplicata_baixa WHERE nBAIXA = 78111"_s << QString();
        // The two payments add up to 0.99 + 749.02 = 750.01. The odd cents show a sum that was
        // rounded, cut or taken from the bills' face values, which would give 1.500,00.
        QTest::newRow("two bills settled")
            << cheio + u"UPDATE fin_despesa_duplicata_baixa SET vPAGO = 0.99 WHERE nBAIXA = 78111; "
                       "INSERT INTO fin_despesa_duplicata_baixa (nBAIXA, NR_DUPLICATA, vPAGO, DT_PAGO, SIT_REG) "
                       "VALUES (78111, 78112, 749.02, '2024-04-06', 'E')"_s
            << u"750,01"_s;
        // The payment is added to bill 78113, which is marked deleted. Counting it would give 750
        // + 750 = 1.500,00; the expected 750,00 keeps bill 78111 alone.
        QTest::newRow("a deleted bill's payment")
            << cheio + u"INSERT INTO fin_despesa_duplicata_baixa (nBAIXA, NR_DUPLICATA, vPAGO, DT_PAGO, SIT_REG) "
                       "VALUES (78111, 78113, 750, '2024-04-06', 'E')"_s
            << u"750,00"_s;
        // The settlement header is marked deleted while the payment row and the bill stay live.
        // The payment must then not count, so the header's state has to be part of the query too.
        QTest::newRow("settlement undone")
            << cheio + u"UPDATE fin_conta_opcx_baixa SET SIT_REG = 'X' WHERE nBAIXA = 78111"_s << QString();
    }
    void pagoPelaCadeia()
    {
        QFETCH(QString, sql);
        QFETCH(QString, pago);
        executar(sql);
        Aberta a(sessao_);
        QVERIFY(a.tela);
        QCOMPARE(a.legenda(u"LBLvPag"), pago);
    }

    // Each row describes the whole layout after one change: pages by index, frames in and out of
    // sight, and data rows per grid. An empty list of frames means that nothing is claimed about
    // frames in that row, not that none is shown.
    void paineis_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QList<int>>("geral");     // TABGERAL pages offered
        QTest::addColumn<QList<int>>("dados");     // TABDADOS pages offered
        QTest::addColumn<QList<int>>("prenota");   // TABPRENOTA pages offered
        QTest::addColumn<bool>("financas");        // TABFIN offered
        QTest::addColumn<QStringList>("quadros");  // frames in sight
        QTest::addColumn<QStringList>("ocultos");  // frames out of sight
        QTest::addColumn<int>("itens");            // GRIDPEDIDO data rows
        QTest::addColumn<int>("envio");            // GRIDRELDADOS data rows
        QTest::addColumn<int>("duplicatas");       // GRIDPAGAMENTO data rows
        QTest::addColumn<int>("ocfs");             // GRIDOCF data rows
        QTest::addColumn<QString>("aamm");
        // Page 6 is missing on purpose: no row expects it to be offered. Other tests use the same
        // numbering, with page 2 for the parties, 3 for the items and 7 for transport.
        const QList<int> todas{0, 1, 2, 3, 4, 5, 7, 8};
        QTest::newRow("as found, kind 3")
            << QString() << todas << QList<int>{0, 1, 2} << QList<int>{0, 1, 2, 3, 4, 5} << true
            << QStringList{u"FRAOPFI_PARCELA"_s, u"FRAFIN_OCF"_s, u"FRAFIN_DETPGTO"_s, u"FRAOPFI_OPERACAO"_s}
            << QStringList{u"FRAOPFI_VENCTO"_s, u"FRAFIN_OCF_SEL"_s, u"FRAPRODUTOSEL"_s} << 4 << 2 << 3 << 2
            << u"2611"_s;
        // Status 554 narrows the view to three general pages and leaves the receipt, bill and
        // order grids empty. The item grid is filled all the same, with its 4 rows, although page
        // 3 that holds it is not offered.
        QTest::newRow("status 554")
            << u"UPDATE FISCAL_ARQLF SET SPS = 554 WHERE NR_FISCAL = 78101"_s << QList<int>{0, 1, 2} << QList<int>{0}
            << QList<int>{0, 1, 2} << false << QStringList{u"FRASTATUS_ARVENTIS"_s} << QStringList{} << 4 << 0 << 0
            << 0 << u"2611"_s;
        // A null status behaves like any status other than 554, with every page and grid as in the
        // first row. Code that takes the absence of a status for a document still being typed
        // would fail here.
        QTest::newRow("no status")
            << u"UPDATE FISCAL_ARQLF SET SPS = NULL WHERE NR_FISCAL = 78101"_s << todas << QList<int>{0, 1, 2}
            << QList<int>{0, 1, 2, 3, 4, 5} << true << QStringList{} << QStringList{} << 4 << 2 << 3 << 2
            << u"2611"_s;
        // Both sides of the link are cut: the payable loses its pointer and the link row is
        // deleted. The finance tabs go, and the order grid empties with the bills, though the
        // orders themselves are still in the database.
        QTest::newRow("no payable")
            << u"UPDATE fin_despesa SET nLDesp = NULL WHERE NR_DESPESA = 7811; DELETE FROM fin_despesa_arqldesp WHERE nLDesp = 7811"_s
            << todas << QList<int>{0, 1, 2} << QList<int>{0, 1, 2, 3, 4, 5} << false << QStringList{}
            << QStringList{u"FRAOPFI_OPERACAO"_s, u"FRAFIN_DETPGTO"_s} << 4 << 2 << 0 << 0 << u"2611"_s;
        // Two independent changes in one row. The cash type swaps the instalment frame for the
        // due-date frame, and kind 0 swaps the order list for the single order. The bills stay at
        // 3, while the order grid drops from 2 rows to 0.
        QTest::newRow("paid at once, kind 0")
            << u"UPDATE finztr_opfi_FORMA SET tOPFI = 7812 WHERE fOPFI = 7811; UPDATE compra_rmerc_bxocf SET IDbxOCF = 0 WHERE RMR = 7811"_s
            << todas << QList<int>{0, 1, 2} << QList<int>{0, 1, 2, 3, 4, 5} << true
            << QStringList{u"FRAOPFI_VENCTO"_s, u"FRAFIN_OCF_SEL"_s}
            << QStringList{u"FRAOPFI_PARCELA"_s, u"FRAFIN_OCF"_s} << 4 << 2 << 3 << 0 << u"2611"_s;
        // Only the period is affected: the pages and the counts equal those of the unchanged file,
        // and mAAMM is empty.
        QTest::newRow("empty book period")
            << u"UPDATE FISCAL_ARQLF SET nAEF = NULL WHERE NR_FISCAL = 78101"_s << todas << QList<int>{0, 1, 2}
            << QList<int>{0, 1, 2, 3, 4, 5} << true << QStringList{} << QStringList{} << 4 << 2 << 3 << 2
            << QString();
    }
    void paineis()
    {
        QFETCH(QString, sql);
        QFETCH(QList<int>, geral);
        QFETCH(QList<int>, dados);
        QFETCH(QList<int>, prenota);
        QFETCH(bool, financas);
        QFETCH(QStringList, quadros);
        QFETCH(QStringList, ocultos);
        QFETCH(int, itens);
        QFETCH(int, envio);
        QFETCH(int, duplicatas);
        QFETCH(int, ocfs);
        QFETCH(QString, aamm);
        if (!sql.isEmpty())
            executar(sql);
        Aberta a(sessao_);
        a.tela->show();
        // Asks the view page by page and collects the indexes it offers. Comparing the whole list
        // catches a page too many as well as one too few, and a failure shows which index differs.
        const auto oferecidas = [&](QTabWidget *t, QStringView nome) {
            QList<int> l;
            for (int i = 0; i < t->count(); ++i)
                if (a.tela->abaOferecida(nome, i))
                    l << i;
            return l;
        };
        QCOMPARE(oferecidas(a.tela->TABGERAL, u"TABGERAL"), geral);
        QCOMPARE(oferecidas(a.tela->TABDADOS, u"TABDADOS"), dados);
        QCOMPARE(oferecidas(a.tela->TABPRENOTA, u"TABPRENOTA"), prenota);
        // The finance tabs are checked twice: no page may be offered, and the tab widget itself
        // must be hidden. Either one alone could hold while an empty tab frame remains on the
        // screen.
        QCOMPARE(!oferecidas(a.tela->TABFIN, u"TABFIN").isEmpty(), financas);
        QCOMPARE(!a.tela->TABFIN->isHidden(), financas);
        for (const QString &q : quadros) {
            // The pointer is tested first, as the next line follows it; an unknown name then fails
            // with that name instead of crashing. isHidden() is used and not isVisible(), because
            // a frame on a page that is not in front is never visible, even when the view wants it
            // shown.
            QVERIFY2(a.tela->quadro(q), qPrintable(q));
            QVERIFY2(!a.tela->quadro(q)->isHidden(), qPrintable(q));
        }
        for (const QString &q : ocultos)
            QVERIFY2(a.tela->quadro(q)->isHidden(), qPrintable(q));
        QCOMPARE(a.tela->ITENS->GRIDPEDIDO->linhasDados(), itens);
        QCOMPARE(a.tela->GRIDRELDADOS->linhasDados(), envio);
        QCOMPARE(a.tela->GRIDPAGAMENTO->linhasDados(), duplicatas);
        QCOMPARE(a.tela->GRIDOCF->linhasDados(), ocfs);
        QCOMPARE(a.tela->mAAMM, aamm);
    }

    // The issuer from the register of its type; the recipient the document's company.
    void partesExibidas_data()
    {
        // The issuer comes from the register its type points to, the recipient from the company on
        // the document. The last column is the message expected, empty where a missing value is
        // accepted in silence.
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("emitente");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("destinatario");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("sub-client, type 2") << QString() << u"DISTRIBUIDORA LITORAL LTDA"_s << u"SUBCLIENTE"_s
                                            << u"INDUSTRIA DO GRUPO LTDA"_s << QString();
        // A client whose kind is "FILIAL" is named by its branch name. The recipient's branch row
        // further down does the opposite and keeps the company name, so the two sides must not
        // share one naming rule.
        QTest::newRow("branch")
            << u"REPLACE INTO SIS_RS_IDCADASTRO (IDcRS, CADASTRO) VALUES (4, 'FILIAL'); "
               "UPDATE SIS_RS_CLIENTE SET IDcRS = 4, NOME_FILIAL = 'LITORAL - FILIAL SANTOS' WHERE CRS = 7811"_s
            << u"LITORAL - FILIAL SANTOS"_s << u"SUBCLIENTE"_s << u"INDUSTRIA DO GRUPO LTDA"_s << QString();
        // A null type leaves the issuer empty without a message. The next row has a known type, 4,
        // with no row for party 7811, and there the view must tell the user. The difference is
        // between nothing to look up and a lookup that failed.
        QTest::newRow("a type without a register")
            << u"UPDATE FISCAL_ARQLF SET IDtRS = NULL WHERE NR_FISCAL = 78101"_s << QString() << QString()
            << u"INDUSTRIA DO GRUPO LTDA"_s << QString();
        QTest::newRow("a known type without the row")
            << u"UPDATE FISCAL_ARQLF SET IDtRS = 4 WHERE NR_FISCAL = 78101"_s << QString() << QString()
            << u"INDUSTRIA DO GRUPO LTDA"_s << kSemRazao;
        QTest::newRow("no company on the document")
            << u"UPDATE FISCAL_ARQLF SET CE = NULL WHERE NR_FISCAL = 78101"_s << u"DISTRIBUIDORA LITORAL LTDA"_s
            << u"SUBCLIENTE"_s << u"EMPRESA DA SESSAO"_s << QString();
        // The recipient is the legal entity: a branch by its company name.
        QTest::newRow("the document's company a branch")
            << u"REPLACE INTO SIS_RS_IDCADASTRO (IDcRS, CADASTRO) VALUES (4, 'FILIAL'); "
               "UPDATE SIS_RS_EMPRESA SET IDcRS = 4, NOME_FILIAL = 'GRUPO - FILIAL NORTE' WHERE CRS = 7812"_s
            << u"DISTRIBUIDORA LITORAL LTDA"_s << u"SUBCLIENTE"_s << u"INDUSTRIA DO GRUPO LTDA"_s << QString();
        // A company no longer in the register is none of the group: the signed-in one.
        QTest::newRow("the document's company without its row")
            << u"UPDATE FISCAL_ARQLF SET CE = 99999 WHERE NR_FISCAL = 78101"_s << u"DISTRIBUIDORA LITORAL LTDA"_s
            << u"SUBCLIENTE"_s << u"EMPRESA DA SESSAO"_s << QString();
    }
    void partesExibidas()
    {
        QFETCH(QString, sql);
        QFETCH(QString, emitente);
        QFETCH(QString, tipo);
        QFETCH(QString, destinatario);
        QFETCH(QString, mensagem);
        if (!sql.isEmpty())
            executar(sql);
        Aberta a(sessao_);
        QCOMPARE(a.legenda(u"LBLEMITENTE"), emitente);
        QCOMPARE(a.legenda(u"LBLTIPO_RS_EMIT"), tipo);
        QCOMPARE(a.legenda(u"LBLDESTINATARIO"), destinatario);
        // The type reads EMPRESA whenever a recipient is shown, also when it is the signed-in
        // company standing in for the document's.
        QCOMPARE(a.legenda(u"LBLTIPO_RS_Dest"), destinatario.isEmpty() ? QString() : u"EMPRESA"_s);
        QStringList esperadas;
        if (!mensagem.isEmpty())
            esperadas << mensagem;
        // Compares the complete list of messages, so a second or unexpected message fails the row
        // as well as a missing one.
        QCOMPARE(Servicos::atual().mensagens.textos(), esperadas);
    }

    // Items once per part number, counted once each; every bill of the payable,
    // the deleted one too, none with its payment; each OCF once per receipt line.
    void grades()
    {
        Aberta a(sessao_);
        Tela &t = *a.tela;
        // Three items give four rows: product 7811 has two part numbers, so its item shows in rows
        // 1 and 2. The totals must not follow the rows: the count stays 3 and the quantity is 2 +
        // 5 + 1 = 8, where adding up the rows would give 10.
        QCOMPARE(t.ITENS->GRIDPEDIDO->linhasDados(), 4);
        QCOMPARE(t.ITENS->GRIDPEDIDO->texto(1, ColunaPedido::PN_CLIENTE), u"PN-ZZ"_s);
        QCOMPARE(t.ITENS->GRIDPEDIDO->texto(2, ColunaPedido::PN_CLIENTE), u"PN-2RS"_s);
        QCOMPARE(t.ITENS->LBLITEM->text(), u"3"_s);
        QCOMPARE(t.ITENS->LBLQTDEITEM->text(), u"8"_s);
        QCOMPARE(t.GRIDRELNOTA->linhasDados(), 3);
        QCOMPARE(t.GRIDPAGAMENTO->linhasDados(), 3);
        // Row 0 of a grid holds the headings, so the data starts at row 1. Only the first nine
        // columns are compared here; the payment columns and the status are read one by one below.
        QCOMPARE(t.GRIDPAGAMENTO->textosLinha(1).mid(0, 9),
                 (QStringList{u"000078111"_s, u"1/2"_s, u"DISTRIBUIDORA LITORAL LTDA"_s, QString(), u"750,00"_s,
                              u"REAL"_s, u"1,000"_s, u"750,00"_s, u"000004455 - 01/03/2024"_s}));
        // A paid bill shows it in its status alone: the payment columns stay empty.
        QCOMPARE(t.GRIDPAGAMENTO->texto(1, 13), QString());
        QCOMPARE(t.GRIDPAGAMENTO->texto(1, 14), QString());
        QCOMPARE(t.GRIDPAGAMENTO->texto(1, 15), u"DUPLICATA PAGA NO VENCIMENTO"_s);
        QCOMPARE(t.GRIDPAGAMENTO->texto(2, 0), u"000078112"_s);
        QCOMPARE(t.GRIDPAGAMENTO->texto(2, 13), QString());
        QCOMPARE(t.GRIDPAGAMENTO->texto(2, 14), QString());
        // The deleted bill of the live payable is listed with its status.
        QCOMPARE(t.GRIDPAGAMENTO->texto(3, 0), u"000078113"_s);
        QCOMPARE(t.GRIDINFOPag->linhasDados(), 2);
        // OCF 15 has two finance positions and still shows once for its one line.
        QCOMPARE(t.GRIDOCF->linhasDados(), 2);
        QCOMPARE(t.GRIDOCF->texto(1, 0), u"9"_s);
        QCOMPARE(t.GRIDOCF->texto(2, 0), u"15"_s);
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
    }

    // More than 2000 bills: the first 2000 in bill order and the limit message once.
    void limiteDuplicatas()
    {
        // The digits joined crosswise count from 0 to 1999, and the filter drops 0, so 1999 bills
        // numbered 790001 to 791999 are added. With the three of the file the payable has 2002,
        // two more than the grid takes.
        executar(uR"(INSERT INTO fin_despesa_duplicata (NR_DUPLICATA, NR_DESPESA, NR_PAR, vDUPLICATA, SIT_REG)
 SELECT 790000 + n, 7811, 'N', 1, 'E' FROM (SELECT a.d + 10 * b.d + 100 * c.d + 1000 * e.d AS n
   FROM (SELECT 0 AS d UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5
         UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9) a
   CROSS JOIN (SELECT 0 AS d UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL
               SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9) b
   CROSS JOIN (SELECT 0 AS d UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL
               SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9) c
   CROSS JOIN (SELECT 0 AS d UNION ALL SELECT 1) e) x WHERE n BETWEEN 1 AND 1999)"_s);
        Aberta a(sessao_);
        QCOMPARE(a.tela->GRIDPAGAMENTO->linhasDados(), 2000);
        QCOMPARE(a.tela->GRIDPAGAMENTO->texto(1, 0), u"000078111"_s);
        // 78111 to 78113 first, the deleted one among them.
        QCOMPARE(a.tela->GRIDPAGAMENTO->texto(2000, 0), u"000791997"_s);
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{ui::Grade::textoLimite(2000)});
        // Clears the bulk rows at once. If a check above fails, this line is not reached, and the
        // next init() removes them, since it deletes all bills of payable 7811.
        executar(u"DELETE FROM fin_despesa_duplicata WHERE NR_DUPLICATA > 790000 AND NR_DESPESA = 7811"_s);
    }

    // The goods receipt's lines: stock data for type 12 (and 8), service orders
    // for the others; service details left out for 5, 8 and 12.
    void recebimento_data()
    {
        // The kind decides three things separately: the heading of column 3, the table the control
        // number is read from, and whether the service details are shown. Kind 8 takes its heading
        // from one group and its data from the other, so a single yes or no for "stock" cannot
        // serve all three.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("cabecalho");
        QTest::addColumn<QStringList>("primeira");
        QTest::addColumn<int>("linhas");
        QTest::newRow("stock 12") << 12 << u"IDPROD"_s
                                  << QStringList{u"1"_s, u"001"_s, u"001"_s, u"7811"_s, u"CI-2"_s, QString(), QString(),
                                                 QString(), QString(), u"COR-A42"_s, u"CORREIA"_s, QString(),
                                                 QString(), QString()}
                                  << 2;
        // Type 8 is headed as a service order's list, yet reads the stock data as 12 does.
        QTest::newRow("stock 8") << 8 << u"OS"_s
                                 << QStringList{u"1"_s, u"001"_s, u"001"_s, u"7811"_s, u"CI-2"_s, QString(), QString(),
                                                QString(), QString(), u"COR-A42"_s, u"CORREIA"_s, QString(),
                                                QString(), QString()}
                                 << 2;
        // Kinds 5 and 1 read the same service order, so both show CI-OS and S-OS. Only kind 1 also
        // shows the client's serial, the item state and the code 31; for kind 5 those cells stay
        // empty although the data is there.
        QTest::newRow("service order 5")
            << 5 << u"OS"_s
            << QStringList{u"1"_s, u"001"_s, u"001"_s, u"7811"_s, u"CI-OS"_s, u"S-OS"_s, QString(), QString(),
                           QString(), u"COR-A42"_s, u"CORREIA"_s, QString(), QString(), QString()}
            << 2;
        QTest::newRow("service order 1")
            << 1 << u"OS"_s
            << QStringList{u"1"_s, u"001"_s, u"001"_s, u"7811"_s, u"CI-OS"_s, u"S-OS"_s, u"SC-1"_s, u"NOVO"_s,
                           QString(), u"COR-A42"_s, u"CORREIA"_s, u"31"_s, QString(), QString()}
            << 2;
    }
    void recebimento()
    {
        QFETCH(int, tipo);
        QFETCH(QString, cabecalho);
        QFETCH(QStringList, primeira);
        QFETCH(int, linhas);
        executar(u"UPDATE derec_rmr SET IDtRMR = %1 WHERE RMR = 7811; "
                 "UPDATE DEREC_RMR_RELDADOS SET NR_OS = 7811 WHERE NR_RELDADOS = 78111"_s.arg(tipo));
        Aberta a(sessao_);
        ui::Grade &g = *a.tela->GRIDRELDADOS;
        QCOMPARE(g.colunas(), 14);
        QCOMPARE(g.texto(0, 3), cabecalho);
        QCOMPARE(g.linhasDados(), linhas);
        // By service order: the line without one first.
        QCOMPARE(g.textosLinha(2), primeira);
        // Item 7, sub-item 12; no service order: the stock item.
        QCOMPARE(g.texto(1, 1), u"007"_s);
        QCOMPARE(g.texto(1, 2), u"012"_s);
        QCOMPARE(g.texto(1, 3), u"7813"_s);
        QCOMPARE(g.texto(1, 4), tipo == 12 || tipo == 8 ? u"CI-3"_s : QString());
    }

    void recebimentoSemLinhas()
    {
        // Marks the lines deleted instead of removing them, which also shows that the grid filters
        // by record state. The headings must remain, with all 14 columns and no data row.
        executar(u"UPDATE DEREC_RMR_RELDADOS SET SIT_REG = 'X' WHERE RMR = 7811"_s);
        Aberta a(sessao_);
        QCOMPARE(a.tela->GRIDRELDADOS->colunas(), 14);
        QCOMPARE(a.tela->GRIDRELDADOS->linhasDados(), 0);
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{kSemItens});
        // Green where no cell is, as the list was designed.
        ui::Grade &g = *a.tela->GRIDRELDADOS;
        // The size is fixed so that the list is taller than its heading and a point near the lower
        // edge falls where no cell is. Reading the pixel checks what is painted, which a look at
        // the palette would not prove.
        g.resize(600, 300);
        const QImage imagem = g.viewport()->grab().toImage();
        QCOMPARE(imagem.pixelColor(5, imagem.height() - 3), QColor(0, 255, 0));
    }

    // The item annex gets the item picked and the XML import the document came from.
    void anexo()
    {
        Aberta a(sessao_);
        a.tela->show();
        // The items page is brought to the front first, because the clicks must land on a widget
        // that is on the screen.
        a.tela->TABGERAL->setCurrentIndex(3);
        // Row 3 is the second item, since the first one takes rows 1 and 2 with its two part
        // numbers. Its key is 78112; code that took the row number for the item number would end
        // up at 78113.
        teste::clicarLinha(a.tela->ITENS->GRIDPEDIDO, 3);
        QVERIFY(!a.tela->ITENS->FRAPRODUTOSEL->isHidden());
        QCOMPARE(a.tela->ITENS->LBLIDpRNF, u"78112"_s);
        teste::retratar(*a.tela, u"nfe_terceiro_item_selecionado"_s);
        QPushButton *detalhar = a.tela->ITENS->FRAPRODUTOSEL->findChild<QPushButton *>(u"BTDETALHAR"_s);
        QVERIFY(detalhar);
        QTest::mouseClick(detalhar, Qt::LeftButton);
        auto *anexo = qobject_cast<FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS *>(Servicos::atual().navegador.ultima());
        QVERIFY(anexo);
        QCOMPARE(anexo->LBLIDpRNF->text(), u"78112"_s);
        QCOMPARE(anexo->GRIDMEDICAMENTO->linhasDados(), 1);
        // The test closes the annex itself, ahead of the view, which goes at the end of the
        // function.
        delete anexo;
    }

    // A selection given up hides its frame and empties its captions, the item key
    // kept; picking another item shows it, and the detail opens that one.
    void anularEEscolherOutro()
    {
        Aberta a(sessao_);
        a.tela->show();
        a.tela->TABGERAL->setCurrentIndex(3);
        PainelItensPedido &itens = *a.tela->ITENS;
        teste::clicarLinha(itens.GRIDPEDIDO, 3);
        // Copied before the selection is given up, to be compared with the key afterwards. The
        // captions empty while the key stays, so whether something is selected has to be read from
        // the frame and not from the key.
        const QString primeira = itens.LBLIDpRNF;
        QVERIFY(!primeira.isEmpty());
        auto *sel = itens.FRAPRODUTOSEL;
        QTest::mouseClick(sel->findChild<QPushButton *>(u"BTANULARSEL"_s), Qt::LeftButton);
        QVERIFY(sel->isHidden());
        for (const char *l : {"LBLITEMSEL", "LBLCODIGOSEL", "LBLNOMEPRODUTOSEL"})
            QCOMPARE(sel->findChild<QLabel *>(QString::fromLatin1(l))->text(), QString());
        QCOMPARE(itens.LBLIDpRNF, primeira);

        teste::clicarLinha(itens.GRIDPEDIDO, 1);
        QVERIFY(!sel->isHidden());
        const QString outra = itens.LBLIDpRNF;
        // Rows 3 and 1 belong to items 78112 and 78111, so the keys must differ. Without this
        // check the annex comparison below could pass on a key left over from the first selection.
        QVERIFY(outra != primeira);
        QCOMPARE(sel->findChild<QLabel *>(u"LBLITEMSEL"_s)->text(), itens.GRIDPEDIDO->texto(1, ColunaPedido::ITEM));
        QTest::mouseClick(sel->findChild<QPushButton *>(u"BTDETALHAR"_s), Qt::LeftButton);
        auto *anexo = qobject_cast<FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS *>(Servicos::atual().navegador.ultima());
        QVERIFY(anexo);
        QCOMPARE(anexo->LBLIDpRNF->text(), outra);
        delete anexo;
        // The annex closed, the selection stands as it was.
        QVERIFY(!sel->isHidden());
        QCOMPARE(itens.LBLIDpRNF, outra);
    }

    // "Emit" hands the party viewer the document's party, "Dest" its company.
    void partes_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("crs");
        QTest::addColumn<QString>("razao");
        QTest::newRow("issuer") << u"BTEMITENTE"_s << u"7811"_s << u"DISTRIBUIDORA LITORAL LTDA"_s;
        QTest::newRow("recipient") << u"BTDESTINATARIO"_s << u"7812"_s << u"INDUSTRIA DO GRUPO LTDA"_s;
    }
    void partes()
    {
        QFETCH(QString, botao);
        QFETCH(QString, crs);
        QFETCH(QString, razao);
        Aberta a(sessao_);
        a.tela->show();
        a.tela->TABGERAL->setCurrentIndex(2);
        // The pages are switched to the parties first, as in the item tests. The viewer must
        // receive the code and name of the party chosen, along with the fiscal number and the
        // document number, which are the same for both buttons.
        QPushButton *b = botao == u"BTEMITENTE" ? a.tela->BTEMITENTE : a.tela->BTDESTINATARIO;
        QTest::mouseClick(b, Qt::LeftButton);
        auto *viewer = qobject_cast<FISCAL_SUBFRMDETALHE_RAZAO *>(Servicos::atual().navegador.ultima());
        QVERIFY(viewer);
        QCOMPARE(viewer->LBLCRS->text(), crs);
        QCOMPARE(viewer->LBLRAZAO_SOCIAL->text(), razao);
        QCOMPARE(viewer->LBLNR_FISCAL->text(), u"78101"_s);
        QCOMPARE(viewer->LBLNR_DF->text(), u"004455"_s);
        delete viewer;
    }

    // Without the party's issue flag the view gives no party a role, yet the
    // party is read all the same: a missing row is told.
    void semIndicadorDeEmissao()
    {
        // Two changes at once: the flag goes, and the type becomes 4, for which party 7811 has no
        // row. The message proves that the lookup was made, as empty labels alone would look the
        // same if it had been skipped.
        executar(u"UPDATE FISCAL_ARQLF SET IDF_EM = NULL, IDtRS = 4 WHERE NR_FISCAL = 78101"_s);
        Aberta a(sessao_);
        QVERIFY(a.tela);
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{kSemRazao});
        for (QStringView l : {u"LBLEMITENTE", u"LBLTIPO_RS_EMIT", u"LBLDESTINATARIO", u"LBLTIPO_RS_Dest"})
            QCOMPARE(a.legenda(l), QString());
    }

    // A document of own issue is refused: the view says so and shows nothing.
    void emissaoPropria()
    {
        // The file gives document 78102 the issue flag 0, against 1 on the received one. The
        // opener still creates a window for it, so the refusal is read from the view's state:
        // start mode, no page offered, no item rows.
        Aberta a(sessao_, kPropria);
        QVERIFY(a.tela);
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 QStringList{u"A Prenota Fiscal Refere se Uma Prenota de Emissão Propria.!!-Utlize o Processo Correto para Consulta"_s});
        QCOMPARE(a.tela->LBLPROCESSO, u"INICIAR"_s);
        for (int i = 0; i < a.tela->TABGERAL->count(); ++i)
            QVERIFY(!a.tela->abaOferecida(u"TABGERAL", i));
        QCOMPARE(a.legenda(u"LBLEMITENTE"), QString());
        QCOMPARE(a.tela->ITENS->GRIDPEDIDO->linhasDados(), 0);
    }

    // Another model with the same fiscal number is another document.
    void outroModelo()
    {
        ChaveDocumento c = chaveDe(kRecebida);
        c.modelo = 3;
        abridorDaVista(VistaDocumento::NfeTerceiro)(sessao_, c, nullptr);
        // The opener is called directly, since Aberta would build the key with model 55. The
        // unique_ptr takes over the deletion that Aberta does elsewhere, also when a check returns
        // early.
        std::unique_ptr<Tela> t(qobject_cast<Tela *>(Servicos::atual().navegador.ultima()));
        QVERIFY(t);
        QCOMPARE(t->legendaDe(u"LBLNR_DF"), QString());
        QCOMPARE(t->mSPS, qint16(0));
    }

    // The transport page: freight, the volumes' box and the button; the carrier
    // and pick-up frames stay hidden (the demo's document shows its carrier's
    // name written into its frame all the same).
    void transporte_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("visivel");
        QTest::newRow("transport frame") << u"FRATRANSPORTE"_s << true;
        QTest::newRow("freight modality") << u"LBLMODALIDADE_FRETE"_s << true;
        QTest::newRow("freight kind") << u"LBLNOME_FRETE"_s << true;
        QTest::newRow("volumes box") << u"TXTQTD_VOL"_s << true;
        QTest::newRow("transport button") << u"BTTRANSPORTE"_s << true;
        QTest::newRow("carrier frame") << u"FRATRANSPORTADORA"_s << false;
        QTest::newRow("carrier name") << u"LBLTRANSPORTADORA"_s << false;
        QTest::newRow("pick-up frame") << u"FRACOLETA"_s << false;
    }
    void transporte()
    {
        QFETCH(QString, nome);
        QFETCH(bool, visivel);
        Aberta a(sessao_);
        Tela &t = *a.tela;
        t.show();
        // isVisible() is true only if the widget and all its parents are shown, so the view has to
        // be open with the transport page in front. That is also what makes the carrier's name
        // count as out of sight through its hidden frame.
        t.TABGERAL->setCurrentIndex(7);
        QWidget *w = t.findChild<QWidget *>(nome);
        QVERIFY2(w, qPrintable(nome));
        QCOMPARE(w->isVisible(), visivel);
        QVERIFY(t.TXTQTD_VOL->text().isEmpty());
        if (nome == u"FRATRANSPORTE")
            teste::retratar(t, u"nfe_terceiro_transporte"_s);
    }

    // The items frame carries its fixed hint about the double click.
    void dicaDosItens()
    {
        Aberta a(sessao_);
        Tela &t = *a.tela;
        QGroupBox *pedido = t.quadro(u"FRAPRODUTOS_ARQPEDIDO");
        QVERIFY(pedido);
        const auto *dica = pedido->findChild<QLabel *>(u"LBLMSGPRODUTO"_s);
        QVERIFY(dica);
        QCOMPARE(dica->text(), u"DE  UM DUPLO CLICK NO ITEM DA GRID ,SE VOCE DESEJAR CONSULTAR OS DETALHES DO PRODUTO "
                               "SELECIONADO "_s);
        QVERIFY(!dica->isHidden());
    }

    void botoes()
    {
        Aberta a(sessao_);
        Tela &t = *a.tela;
        for (QStringView b : {u"BTFFD", u"BTRPROD", u"BTFEF", u"BTSAIR", u"BTAJUDA"})
            QVERIFY2(!t.botaoVista(b)->isHidden(), qPrintable(b.toString()));
        // DANFE and PDF in sight, standing disabled: they do nothing.
        for (QStringView b : {u"BTDANFE", u"BTPDF"}) {
            // In sight and enabled are checked apart, as a disabled button must still be seen
            // here. The transport button further down is checked for being disabled alone.
            QVERIFY2(!t.botaoVista(b)->isHidden(), qPrintable(b.toString()));
            QVERIFY2(!t.botaoVista(b)->isEnabled(), qPrintable(b.toString()));
        }
        // The three printed sheets; the transport annex does not read this view.
        for (QStringView b : {u"BTFFD", u"BTRPROD", u"BTFEF"})
            QVERIFY2(t.botaoVista(b)->isEnabled(), qPrintable(b.toString()));
        QVERIFY(!t.BTTRANSPORTE->isEnabled());
    }

    // Each sheet printed from this view: the listings once per copy chosen in the
    // printer dialog (a cancel prints nothing and says nothing), the bookkeeping
    // sheet on the current printer; each reads the document the view shows.
    void folhas_data()
    {
        QTest::addColumn<QString>("botao");
        // The count drives both the scripted dialog and the expectations in folhas(). With 0 the
        // dialog opens and gets no answer, which stands for a cancel; with -1 the sheet must print
        // once without any dialog.
        QTest::addColumn<int>("copias"); // 0: cancelled; -1: no dialog
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QStringList>("impresso"); // lines each copy holds, whole
        QTest::addColumn<QString>("mensagem");
        const QString listagem = u"Relatorio(s) Impresso(s) Com Sucesso !!!!"_s;
        // These are lines as a whole. The stock lines run number, stock item, name and control
        // together with no blank between the last three, so a change in column order or padding
        // shows up here.
        const QStringList produtos{u"Cliente >>.:DISTRIBUIDORA LITORAL LTDA"_s,
                                   u"Nota Fiscal : 000004455-01/03/2024"_s, u"Nr Fiscal .:78101"_s,
                                   // The goods receipt's lines: number, stock item, name, control.
                                   u" 1 007812CORREIACI-2"_s, u" 2 007813RETENTORCI-3"_s};
        const QStringList ficha{u"Emitente >>.:DISTRIBUIDORA LITORAL LTDA"_s,
                                u"Destinatario >>.:INDUSTRIA DO GRUPO LTDA"_s,
                                u"  RMERC - RMR -> 7811                  PRNFE( NR FISCAL ) .:  78101"_s,
                                u"  ENTRADA FISCAL XML - VNRXML -> 7811"_s,
                                u"  ESCRITA FISCAL - nAEF -> 7811                  ANO/MES 26/11"_s};
        QTest::newRow("Rprod cancelled") << u"BTRPROD"_s << 0 << QString() << QStringList() << QString();
        QTest::newRow("Rprod two copies") << u"BTRPROD"_s << 2 << u"RELPROD"_s << produtos << listagem;
        QTest::newRow("FFD cancelled") << u"BTFFD"_s << 0 << QString() << QStringList() << QString();
        QTest::newRow("FFD one copy") << u"BTFFD"_s << 1 << u"DPS-012-FFD-TERCEIRO"_s << ficha << listagem;
        QTest::newRow("FFD three copies") << u"BTFFD"_s << 3 << u"DPS-012-FFD-TERCEIRO"_s << ficha << listagem;
        QTest::newRow("Ficha AEF") << u"BTFEF"_s << -1 << u"FarlfDet02"_s
                                   << QStringList{u"   FAEF-FICHA ESCRITURAÇÃO DOCUMENTO NFe TERCEIRO  >>> 004455  -  "_s,
                                                  u"Emitente >>.:DISTRIBUIDORA LITORAL LTDA"_s}
                                   << u"FICHA IMPRESSA COM SUCESSO!!!!"_s;
    }
    void folhas()
    {
        QFETCH(QString, botao);
        QFETCH(int, copias);
        QFETCH(QString, codigo);
        QFETCH(QStringList, impresso);
        QFETCH(QString, mensagem);
        teste::SaidaGravadora saida;
        Impressao impressao(saida);
        // The answer is left unset for 0 and -1. For -1 the check on the dialog's counter below
        // makes sure that it was not even opened.
        if (copias > 0)
            impressao.dialogo.resposta = impressao::Escolha{u"HP LaserJet 1020"_s, copias};
        Aberta a(sessao_);
        a.tela->show();
        QTest::mouseClick(a.tela->botaoVista(botao), Qt::LeftButton);
        QCOMPARE(impressao.dialogo.aberto, copias < 0 ? 0 : 1);
        // Each copy is a document of its own in the recorder, so two copies must give two entries
        // and a cancel none. On a cancel the loop below has nothing to go through, and the empty
        // message list is the remaining check.
        QCOMPARE(static_cast<int>(saida.impressos.size()), copias < 0 ? 1 : copias);
        for (const teste::SaidaGravadora::Impresso &i : saida.impressos) {
            // Every copy must be ended exactly once and carry the sheet's code in its last footer.
            // The lines are then looked up by equality with a whole printed line, so a part of a
            // longer line does not count.
            QCOMPARE(teste::fins(*i.escritor), 1);
            QCOMPARE(teste::rodapes(*i.escritor).back().codigo, codigo);
            const QStringList linhas = teste::textosImpressos(*i.escritor);
            for (const QString &l : impresso)
                QVERIFY2(linhas.contains(l), qPrintable(l));
        }
        QCOMPARE(Servicos::atual().mensagens.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QVERIFY(!Servicos::atual().encerramento.encerrada());
    }

    // A printer that fails is recorded under the tag of the button's handler or of
    // the sheet, and the program ends without a success message.
    void falhasFolhas_data()
    {
        QTest::addColumn<QString>("botao");
        // The moment of failure decides who records it. Before the sheet has begun it is the
        // button's click handler; afterwards it is the procedure of the sheet, with a tag of its
        // own.
        QTest::addColumn<bool>("antes"); // the printer fails before the sheet is begun
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("procedimento");
        QTest::newRow("Rprod") << u"BTRPROD"_s << true << u"T-0681-00512"_s << u"BTRPROD_Click"_s;
        QTest::newRow("FFD") << u"BTFFD"_s << true << u"T-0681-00513"_s << u"BTFFD_Click"_s;
        QTest::newRow("Ficha AEF") << u"BTFEF"_s << true << u"T-0681-00516"_s << u"BTFEF_Click"_s;
        QTest::newRow("product list") << u"BTRPROD"_s << false << u"T-0681-00908"_s << u"RELATORIO_RELPROD"_s;
        QTest::newRow("fiscal sheet") << u"BTFFD"_s << false << u"T-0681-00906"_s << u"DOCIMPR_FFD_TERCEIRO"_s;
        // The expected procedure name ends in a blank, and the comparison below is exact.
        QTest::newRow("bookkeeping sheet") << u"BTFEF"_s << false << u"T-0681-00907"_s
                                           << u"DOCIMPR_AEF_DETALHADO "_s;
    }
    void falhasFolhas()
    {
        QFETCH(QString, botao);
        QFETCH(bool, antes);
        QFETCH(QString, etiqueta);
        QFETCH(QString, procedimento);
        teste::SaidaQueFalha saida(antes);
        Impressao impressao(saida);
        impressao.dialogo.resposta = impressao::Escolha{u"HP LaserJet 1020"_s, 2};
        Aberta a(sessao_);
        a.tela->show();
        // Cleared after the view has opened, so that the single entry expected below can only come
        // from the click on the button.
        teste::limparRegistroErros();
        QTest::mouseClick(a.tela->botaoVista(botao), Qt::LeftButton);
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r[0].texto(u"ERRO"), procedimento);
        QCOMPARE(r[0].texto(u"PRC"), u"93010"_s);
        // Both success texts are ruled out, whichever button is tested, because the listings and
        // the bookkeeping sheet use different ones.
        QVERIFY(!Servicos::atual().mensagens.textos().contains(u"Relatorio(s) Impresso(s) Com Sucesso !!!!"_s));
        QVERIFY(!Servicos::atual().mensagens.textos().contains(u"FICHA IMPRESSA COM SUCESSO!!!!"_s));
    }

    // "AJUDA" opens the help window with nothing of the view's own: it gets the
    // last title handed over in the run.
    void ajuda_data() { teste::linhasDoUltimoTitulo(); }
    void ajuda()
    {
        QFETCH(QString, ultimo);
        const teste::AjudaContada ajuda;
        Aberta a(sessao_);
        a.tela->show();
        QCOMPARE(teste::tituloDaAjuda(ajuda, a.tela->botaoVista(u"BTAJUDA"), ultimo), ultimo);
        QCOMPARE(ajuda.aberturas, 1);
    }

    // The demo company's received NF-e, loaded twice as every upgrade may load it.
    void demo()
    {
        teste::BancoTeste &banco = teste::BancoTeste::atual();
        // The second pass proves that the scripts can run over their own data: a plain insert
        // would fail on a key or double the rows, and the counts below would be off.
        for (int vez = 0; vez < 2; ++vez)
            for (const char *arquivo : {"db/demo/arventis/0110_contas.sql", "db/demo/arventis/1500_clientes_fornecedores.sql",
                                        "db/demo/arventis/7300_frete.sql",
                                        "db/demo/arventis/8120_consulta_documento_fiscal.sql",
                                        "db/demo/arventis/8240_nfe_terceiro.sql"})
                banco.carregarArquivo(u"arventis"_s, QString::fromLatin1(arquivo));
        Aberta a(sessao_, 8240);
        QVERIFY(a.tela);
        Tela &t = *a.tela;
        QCOMPARE(a.legenda(u"LBLNR_DF"), u"031577"_s);
        QCOMPARE(a.legenda(u"LBLEMITENTE"), u"DISTRIBUIDORA LITORAL LTDA"_s);
        QCOMPARE(a.legenda(u"LBLTIPO_RS_EMIT"), u"SUBCLIENTE"_s);
        QCOMPARE(a.legenda(u"LBLDESTINATARIO"), u"ARVENTIS DEMONSTRACAO LTDA"_s);
        QCOMPARE(a.legenda(u"LBLVNRXML"), u"8240"_s);
        QCOMPARE(a.legenda(u"LBLvTotNF"), u"1.500,00"_s);
        QCOMPARE(a.legenda(u"LBLTRANSPORTADORA"), u"TRANSVALE LOGISTICA LTDA"_s);
        QCOMPARE(t.ITENS->GRIDPEDIDO->linhasDados(), 4);
        QCOMPARE(t.ITENS->LBLITEM->text(), u"3"_s);
        QCOMPARE(t.ITENS->LBLQTDEITEM->text(), u"72"_s);
        // The first line's product has two part numbers: it shows once for each.
        QCOMPARE(t.GRIDRELDADOS->linhasDados(), 4);
        QCOMPARE(t.GRIDRELDADOS->texto(0, 3), u"IDPROD"_s);
        // The three bills, the deleted 8242 among them; the paid one says so in its status alone.
        QCOMPARE(t.GRIDPAGAMENTO->linhasDados(), 3);
        QCOMPARE(t.GRIDPAGAMENTO->texto(3, 0), u"000008242"_s);
        QCOMPARE(t.GRIDPAGAMENTO->texto(1, 13), QString());
        QCOMPARE(t.GRIDPAGAMENTO->texto(1, 14), QString());
        QCOMPARE(t.GRIDOCF->linhasDados(), 3);
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
        // The live bills add up to the payable.
        QCOMPARE(teste::valor(u"SELECT SUM(vDUPLICATA) FROM FIN_DESPESA_DUPLICATA "
                              "WHERE NR_DESPESA = 8240 AND SIT_REG = 'E'"_s),
                 u"1500.00"_s);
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
        // The screen area is set before the view is built, because the view must fit itself to it
        // while it opens. The desktop frame is simulated as well, so the title bar and borders
        // count against the area.
        ui::fixarAreaDisponivel(area);
        const teste::MolduraDeDesktop desktop;
        Aberta a(sessao_);
        a.tela->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.tela));
        QVERIFY(area.contains(teste::naTela(a.tela)));
        // The helper returns a text that is empty when all buttons are in sight; otherwise the
        // text becomes the failure message.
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
        QTest::newRow("document") << u"fiscal_arqxml_entrada"_s << u"T-0681-00012"_s << u"MOSTRAR_DADOS"_s;
        QTest::newRow("parties") << u"SIS_RS_IDCADASTRO"_s << u"T-0681-00013"_s << u"MOSTRAR_RAZAO"_s;
        QTest::newRow("receipt lines") << u"sis_rs_empresa_diretoria_depto_setor"_s << u"D-0144-00029"_s
                                       << u"CARREGAR_GRIDRELRMR"_s;
        QTest::newRow("bills") << u"SIS_RS_SINDICATO"_s << u"F-0247-00019"_s << u"CARREGAR_GRIDPAGAMENTO"_s;
        QTest::newRow("OCFs") << u"compra_pcfor_idpedido"_s << u"T-0039-00119"_s << u"CARREGAR_GRIDFIN_OCF_RELACAO"_s;
    }
    void falhas()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, etiqueta);
        QFETCH(QString, procedimento);
        teste::limparRegistroErros();
        // The table is moved aside by renaming, which makes the read fail without losing any data.
        executar(u"RENAME TABLE %1 TO tst_fora_de_lugar"_s.arg(tabela));
        {
            Aberta a(sessao_);
        }
        // Renamed back before the first check. A failed check leaves the function at once, and
        // with the table still missing the next init() or the next read would fail as well. The
        // inner block closes the view before that.
        executar(u"RENAME TABLE tst_fora_de_lugar TO %1"_s.arg(tabela));
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        // Exactly one entry: the failure is recorded where it happened, and no caller may record
        // it a second time on the way out.
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r[0].texto(u"ERRO"), procedimento);
        QCOMPARE(r[0].texto(u"PRC"), u"93010"_s);
    }

    // A status code beyond a 16-bit number fails the display under its tag; it
    // is never taken as another status (66090 would read as 554).
    void statusForaDoAlcance()
    {
        teste::limparRegistroErros();
        // The value is picked so that cutting it to 16 bits gives a valid code: 66090 - 65536 =
        // 554. A plain cast would quietly show the reduced layout that paineis_data() describes
        // for 554, so the conversion has to check the range.
        executar(u"UPDATE FISCAL_ARQLF SET SPS = 66090 WHERE NR_FISCAL = 78101"_s);
        {
            Aberta a(sessao_);
        }
        QVERIFY(Servicos::atual().encerramento.encerrada());
        Servicos::atual().encerramento.limpar();
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), u"T-0681-00012"_s);
        QCOMPARE(r[0].texto(u"ERRO"), u"MOSTRAR_DADOS"_s);
    }

    // Without a key the view opens empty, in its start mode, with its exit alone.
    void semChave()
    {
        // The view is built and started directly, as the opener always passes a key. Being a local
        // object, it is destroyed without Aberta.
        Tela t(sessao_);
        t.iniciar(std::nullopt);
        // The start mode is the same one that emissaoPropria() ends in after the refusal, so both
        // cases share one empty state: no general page offered, with the exit button still in
        // reach.
        QCOMPARE(t.LBLPROCESSO, u"INICIAR"_s);
        for (int i = 0; i < t.TABGERAL->count(); ++i)
            QVERIFY(!t.abaOferecida(u"TABGERAL", i));
        QVERIFY(t.botaoVista(u"BTFFD")->isHidden());
        QVERIFY(!t.botaoVista(u"BTSAIR")->isHidden());
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the code that moc generates for it has to
// be included here, after the class. Without it the slots are not known to Qt Test and the program
// does not link.
ARV_TEST_MAIN(tst_FISCAL_SUBFRMNFe_TERCEIRO)
#include "tst_fiscal_subfrmnfe_terceiro.moc"
