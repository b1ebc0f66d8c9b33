// The own outgoing NF-e view on the demo fiscal file, opened as the document
// search opens it and driven through its widgets.
#include "fiscal/screens/own_nfe_exit/fiscal_subfrmnfe_proprio_saida.h"

#include "core/ui/ajuda.h"
#include "core/ui/area_tela.h"
#include "core/ui/grade.h"
#include "fiscal/screens/annexes/fiscal_frmnfe_anexo_detalhe_produtos.h"
#include "fiscal/screens/annexes/fiscal_frmnfe_anexo_detalhe_transporte.h"
#include "fiscal/screens/document_view/painel_item_selecionado.h"
#include "fiscal/screens/item_grids/grade_nota.h"
#include "fiscal/screens/own_nfe_grids/grades_nota_propria.h"
#include "fiscal/screens/party_viewer/fiscal_subfrmdetalhe_razao.h"
#include "fiscal/screens/vistas_documento.h"

#include "core/db/conexao.h"

#include "banco_teste.h"
#include "comandos_teste.h"
#include "registro_teste.h"
#include "rele_cortavel.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QGroupBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace arv;
using namespace arv::fiscal;
using namespace Qt::Literals::StringLiterals;
using teste::Servicos;
using Vista = FISCAL_SUBFRMNFe_PROPRIO_SAIDA;

namespace {

// The text may hold several statements separated by semicolons, as restaurar and pagoPelaCadeia
// send it, so a change and the rows that depend on it go in one call. The view reads its data
// while it opens, so a change has to be made before abrir to be seen.
void executar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(u"arventis"_s, sql);
}

// Puts back what a test changed on the demo documents.
void restaurar()
{
    // Lists the columns and the settlement rows that the tests change without undoing them on
    // their own. A new data row that touches another column needs that column added here, or a
    // scope guard as in parcelasSemValorNemData; otherwise the changed value stays for the tests
    // that follow. The values are the ones the expected texts are built on: ITEM '5' here is the
    // "ITEM 005" of rotulos.
    executar(uR"(
UPDATE FISCAL_ARQLF SET SPS = 572, tpNf = 1, tpAmb = 1, indFinal = 1, procEmi = 0, PRNF = 8180, CE = 1, IDtRS = 1,
  CRS = 103, refnfe = 'S' WHERE NR_FISCAL = 8180;
UPDATE FISCAL_ARQLF SET CE = 3001, IDtRS = 6, CRS = 7302, refnfe = 'N' WHERE NR_FISCAL = 8183;
DELETE FROM fiscal_arqlf_referencia WHERE NR_FISCAL = 8183;
UPDATE fiscal_arqlf_nfe_proprio SET CUS = 1, DT_EM = '2026-11-20', HR_EM = '10:15:00', CF_LNF = 1,
  DT_LNF = '2026-11-20', HR_LNF = NULL, CF_RNF = 1, DT_RNF = NULL, HR_RNF = NULL WHERE NR_FISCAL = 8180;
UPDATE fatlog_faturamento_relfat SET NR_FAT = 8180 WHERE nFat = 8180;
UPDATE fin_receita SET fOPFI = 30, vDESC = 0, vTroco = NULL, vPag = NULL, CFMO = 1 WHERE NR_RECEITA = 8180;
DELETE FROM fin_receita_fatura_baixa WHERE nBAIXA = 81891;
DELETE FROM fin_conta_opcx_baixa WHERE nBAIXA = 81891;
UPDATE DEREC_RMX SET IDtRMX = 1 WHERE RMX = 8180;
UPDATE FISCAL_ARQLF_TRANSP SET MODfrete = 0 WHERE IDTransp = 8180;
UPDATE fiscal_arqlf_transp_ctrls SET IDtCTRLS = 3 WHERE IDtranspCtrls = 8180;
UPDATE fiscal_arqlf_transp_vol SET IDtEMB = 2 WHERE IDTransp = 8180;
UPDATE fatlog_faturamento SET IDbxOCC = 1 WHERE nFat = 8180;
UPDATE fiscal_arqlf_ref_prnf SET ORDEM_COMPRA = 'OC-8180', ITEM = '5' WHERE nRefPrnf = 8180;
UPDATE derec_ctrls_protocolo SET DT_FIN = '2026-11-21', HR_FIN = '08:30:00', DT_EM = '2026-11-20', HR_EM = '16:00:00'
  WHERE NR_ERM = 8180;
)"_s);
}

// Row 0 of a grid holds the column titles and the data starts at row 1, so linha(g, 1) is the
// first data row, and linhasDados() does not count the titles.
QStringList linha(const ui::Grade &g, int l)
{
    return g.textosLinha(l);
}

} // namespace

// A typical test changes the demo rows with SQL, opens a new view with abrir, compares what it
// shows and deletes it with fechar. Captions are mostly read with legendaDe, which answers for
// pages that are not built yet; a test that needs the widget itself first brings its tab to the
// front. The session, the relay and the recording services of Servicos::atual() are shared by the
// tests, so init resets the data and the services before each run of a test.
class tst_FiscalSubfrmnfeProprioSaida : public QObject {
    Q_OBJECT

    db::Sessao sessao_;
    // Counts every command any connection sends (statements, prepares, a kept
    // link's check), and can stop answering like a server that froze.
    std::unique_ptr<teste::ReleCortavel> rele_;
    // Holds the settings that lead connections to the relay. It is a member so that the folder
    // lasts as long as the tests that point ARVENTIS_HOME at it; a QTemporaryDir removes its
    // folder when it is destroyed.
    QTemporaryDir pastaRele_;

    // The connections go through the relay until the guard goes.
    auto pelaRele()
    {
        // Taken before the next line overwrites the variable, because the guard returned below has
        // to put this very value back.
        const QByteArray home = qgetenv("ARVENTIS_HOME");
        qputenv("ARVENTIS_HOME", QFile::encodeName(pastaRele_.path()));
        // Links kept from earlier tests were opened with the former settings and would go round
        // the relay, so its count would miss their commands. They are dropped after the variable
        // is changed, so that the next connection is made with the new folder in force.
        db::esvaziarConexoesGuardadas();
        rele_->armar(teste::ReleCortavel::Corte::Nenhum);
        // The caller must keep the returned guard in a named variable: a discarded one would end
        // the redirection at once. On the way out the relay is made to answer again before
        // anything else, so a frozen link cannot hold up the closing, and the kept links go last,
        // once the old folder is back, so that later tests do not reuse links through the relay.
        return qScopeGuard([this, home] {
            rele_->armar(teste::ReleCortavel::Corte::Nenhum);
            qputenv("ARVENTIS_HOME", home);
            db::esvaziarConexoesGuardadas();
        });
    }

    // Until nothing more is sent (the reads ahead of the opening have ended), and
    // then long enough for the kept links to be checked before their next use.
    void aquietar()
    {
        // No count equals -1, so the loop waits at least once. It ends when a whole 400 ms pass
        // without a new command: with counts of 11, then 14, then 14 again, it waits twice, about
        // 800 ms. QTest::qWait keeps the event loop running, so work that depends on events can go
        // on meanwhile.
        int antes = -1;
        while (rele_->comandos() != antes) {
            antes = rele_->comandos();
            QTest::qWait(400);
        }
    }

    // Returns null when there is no opener for this view or when the last screen shown is of
    // another class, so callers check the result before using it. The navigator is emptied first,
    // so a screen left from an earlier opening cannot be taken for this one. The caller owns the
    // view and hands it to fechar.
    Vista *abrir(qint32 nrFiscal)
    {
        Servicos::atual().navegador.limpar();
        ChaveDocumento chave;
        chave.modelo = 55;
        chave.nrFiscal = nrFiscal;
        // Stays 1 even in tests that set the stored tpNf to 0 or NULL. Those tests therefore show
        // that the captions follow the document's own column and not the key it was opened with.
        chave.tpNF = 1;
        // The search opens the view through its table of openers.
        const AbridorVista abridor = abridorDaVista(VistaDocumento::NfePropriaSaida);
        if (!abridor)
            return nullptr;
        abridor(sessao_, chave, nullptr);
        auto *v = qobject_cast<Vista *>(Servicos::atual().navegador.ultima());
        // Several tests ask isVisible(), which is false for any widget whose window is not shown,
        // however right its page is.
        if (v)
            v->show();
        return v;
    }

    // The screen a button of the view opened, shown by the navigator.
    template <class Tela> Tela *abertaPor(QPushButton *botao)
    {
        // Emptied before the click, because abrir leaves the view itself as the last screen. A
        // button that opens nothing then gives null, and so does one that opens a screen of
        // another class, so the caller's single check covers both. The caller deletes the screen
        // it gets.
        Servicos::atual().navegador.limpar();
        QTest::mouseClick(botao, Qt::LeftButton);
        return qobject_cast<Tela *>(Servicos::atual().navegador.ultima());
    }

    // Accepts null, which falhas relies on, since a failed opening may leave no view to close.
    static void fechar(Vista *v)
    {
        if (!v)
            return;
        // Cleared so that the delete below is the one deletion: with the attribute set, a close
        // during destruction could ask for a second one. Deleting at once, not through
        // deleteLater, also means the view is gone before the test goes on, for example before
        // volumes changes the data and opens another.
        v->setAttribute(Qt::WA_DeleteOnClose, false);
        delete v;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The session stands for a signed-in user and is handed to every opening. It is set once
        // and no test changes it.
        sessao_.CUS = 1;
        sessao_.usuario = u"DEMO"_s;
        sessao_.cRSS = 1;
        // Unlike any company name the tests expect from the documents, so that
        // emitenteEDestinatario can tell an issuer taken from the session from one read from the
        // document's company.
        sessao_.empresa = u"EMPRESA DA SESSAO"_s;
        teste::BancoTeste &banco = teste::BancoTeste::atual();
        // Loaded in the order listed, with the script of this view's own documents last. Keep that
        // order when adding a script, as a later one may refer to rows of an earlier one.
        for (const char *arquivo :
             {"db/demo/arventis/0110_contas.sql", "db/demo/arventis/0120_demo.sql", "db/demo/arventis/0130_produtos.sql",
              "db/demo/arventis/1400_partes.sql", "db/demo/arventis/1500_clientes_fornecedores.sql",
              "db/demo/arventis/7300_frete.sql", "db/demo/arventis/8060_grades_itens_nota.sql",
              "db/demo/arventis/8150_anexos_nfe.sql", "db/demo/arventis/8180_nfe_propria_saida.sql"})
            banco.carregarArquivo(u"arventis"_s, QString::fromLatin1(arquivo));
        // The relay is made for the port named in ARV_TEST_PORT; the function returns 0 when the
        // variable is missing or is not a number.
        rele_ = std::make_unique<teste::ReleCortavel>(qEnvironmentVariableIntValue("ARV_TEST_PORT"));
        QString motivo;
        // The settings are written once, but they take effect only while pelaRele points
        // ARVENTIS_HOME at the folder. If they cannot be written the check fails here with the
        // reason, and Qt Test then runs none of the test functions.
        QVERIFY2(rele_->escreverAjustes(pastaRele_.path(), u"2"_s, &motivo, true), qPrintable(motivo));
    }
    // Qt Test calls this before each data row as well as before each plain test. Restoring
    // beforehand, not afterwards, means that a test that stopped at a failed check still leaves
    // the next one a known start.
    void init()
    {
        restaurar();
        // Forgets the messages, screens and program end recorded so far, so that checks such as an
        // empty message list speak of the current test alone.
        Servicos::atual().limpar();
    }
    // init restores ahead of a test, so the changes of the last test would stay in the database
    // without this final call.
    void cleanupTestCase() { restaurar(); }

    // The title and texts are compared character by character: the two spaces before "-DE" and the
    // missing one before "SAIDA" are part of what is expected.
    void identidade()
    {
        Vista *v = abrir(8180);
        QVERIFY(v);
        QCOMPARE(v->windowTitle(), u"CONSULTA - NOTA FISCAL NFe  -DE EMISSÃO PROPRIA -SAIDA"_s);
        QCOMPARE(v->CFS, 680);
        QCOMPARE(v->LBLFORMULARIO, u"DETALHE NFe PROPRIO-SAIDA"_s);
        QCOMPARE(v->LBLPROCESSO, u"SEL"_s);
        QCOMPARE(v->textoPSE(), u"879"_s);
        QCOMPARE(v->textoPRC(), u"93010"_s);
        // At the screen's top left corner, 12000 x 9000 twips, wider only where its
        // boxes need the room to show their texts whole.
        QCOMPARE(teste::naTela(v).topLeft(), QPoint(0, 0));
        // With 15 twips to a pixel at 96 dpi, 9000 twips are 600 pixels and 12000 are 800. The
        // height is therefore exact, while the width below is a minimum, since the boxes may need
        // more room.
        QCOMPARE(v->height(), 600);
        QVERIFY(v->width() >= 800);
        // Opened on "Nota Fiscal" with "NFe" inside it.
        QCOMPARE(v->TABGERAL->currentIndex(), 0);
        QCOMPARE(v->TABDADOS->currentIndex(), 0);
        // An ordinary opening tells the user nothing; a message here would mean that one of the
        // reads or rules complained.
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
        fechar(v);
    }

    void rotulos_data()
    {
        // Each row opens its own view on document 8180 exactly as restaurar leaves it, so one
        // wrong caption does not hide the others. The expected texts depend on the demo scripts as
        // well as on restaurar.
        QTest::addColumn<QString>("rotulo");
        QTest::addColumn<QString>("esperado");
        // The label's name doubles as the name of the data row, so a failure names the label and a
        // single one can be run by itself from the command line.
        auto r = [](const char *rotulo, const QString &esperado) {
            QTest::newRow(rotulo) << QString::fromLatin1(rotulo) << esperado;
        };
        // Identification.
        r("LBLNR_FISCAL", u"8180"_s);
        // The same number shown in two ways: as stored above, and here filled with zeros to six
        // digits, 8180 giving 008180.
        r("LBLNR_DF", u"008180"_s);
        r("LBLSERIE", u"1"_s);
        r("LBLDT_DF", u"20/11/2026"_s);
        // The emission time keeps its ISO form with the zone, while the date above is turned to
        // day first.
        r("LBLdhEmi", u"2026-11-20T10:15:00-03:00"_s);
        r("LBLVERSAO", u"4.00"_s);
        r("LBLMDF", u"55"_s);
        r("LBLtpNF", u"1"_s);
        r("LBLTIPO_NF", u"1-Saida"_s);
        r("LBLtpAmb", u"1"_s);
        // The leading space belongs to the expected text, as it does for the other environment in
        // textosDosCodigos.
        r("LBLAMBIENTE", u" 1-PRODUÇÃO"_s);
        r("LBLindFinal", u"1"_s);
        r("LBLINDICA_FINAL", u"1-CONSUMIDOR FINAL"_s);
        r("LBLprocEmi", u"0"_s);
        r("LBLPROCESSOEMISSNFE", u"EMISSAO DA NFE COM APLICATIVO DO CONTRIBUINTE"_s);
        r("LBLindPres", u"1"_s);
        r("LBLINDICADOR_PRESENCA", u"1-OPERAÇÃO PRESENCIAL"_s);
        r("LBLTIPO_IMPRESSAO", u"1-DANFE NORMAL, RETRATO"_s);
        r("LBLNOME_FINNFe", u"1-NF-E NORMAL"_s);
        r("LBLDESTINO_OPERACAO", u"1-OPERAÇÃO INTERNA"_s);
        // The two captions after this one repeat the end of the key: its last digit, 7, is LBLcDV,
        // and the eight digits before that, 00008180, are LBLcNF. A change to the demo key has to
        // be carried to both.
        r("LBLCHAVE", u"35261112345678000195550010000081801000081807"_s);
        r("LBLcDV", u"7"_s);
        r("LBLcNF", u"00008180"_s);
        // Workflow stamps: issued with date and time, released without time,
        // registered without date.
        r("LBLNFe_EMITIDAPOR", u"USUARIO DEMONSTRACAO-20/11/2026-10:15:00"_s);
        r("LBLNFe_LIBERADAPOR", u"USUARIO DEMONSTRACAO-20/11/2026"_s);
        r("LBLNFe_REGISTRADAPOR", u"USUARIO DEMONSTRACAO"_s);
        // Pre-note and goods issue.
        r("LBLCNOP", u"5102"_s);
        r("LBLNATUREZA_OPERACAO", u"VENDA DE MERCADORIA"_s);
        r("LBLPRNF", u"8180"_s);
        r("LBLNOME_PRENOTA", u"PRENOTA DE VENDA"_s);
        r("LBLTIPO_PRENOTA", u"VENDA"_s);
        r("LBLRMX", u"8180"_s);
        r("LBLIDtRMX", u"1"_s);
        r("LBLTIPO_RMX", u"EXPEDIÇÃO DE VENDA"_s);
        r("LBLTIPO_PROTOCOLO", u"PROTOCOLO DE EXPEDIÇÃO"_s);
        // This stamp joins user, date and time with a spaced hyphen, while the stamps of issue and
        // release above and of the shipping control below use a bare one. The difference is
        // expected, so a shared formatting routine would have to keep it.
        r("LBLFC_DT_HR_EM_RMX", u"USUARIO DEMONSTRACAO - 20/11/2026 - 10:10:00"_s);
        // Classification and fiscal book.
        r("LBLNR_FAT", u"8180"_s);
        r("LBLIDENTIFICA_EMITENTE", u"0- Emissão própria"_s);
        r("LBLLDF", u"LIVRO DE SAIDAS"_s);
        r("LBLOPERACAO_ESPECIFICA", u"VENDA NORMAL"_s);
        r("LBLDT_LDF", u"20/11/2026"_s);
        r("LBLdSaiEnt", u"21/11/2026"_s);
        r("LBLhSaiEnt", u"08:30:00"_s);
        r("LBLDATA_EMISSAO", u"20/11/2026"_s);
        r("LBLHORA_EMISSAO", u"10:15:00"_s);
        r("LBLnAEF", u"8180"_s);
        r("LBLTIPO_TLDF", u"SAIDA TRIBUTADA"_s);
        // Totals, to the cent.
        r("LBLvTotNF", u"4.850,00"_s);
        // The demo figures agree with each other: 4.800,00 of products plus 100,00 of freight less
        // 50,00 of discount gives the note's 4.850,00. The freight and discount stand among the
        // billing rows further down.
        r("LBLvTotPROD", u"4.800,00"_s);
        r("LBLvTotBCICMS", u"4.800,00"_s);
        r("LBLvTotICMS", u"864,00"_s);
        r("LBLvTotPIS", u"79,20"_s);
        r("LBLvTotCOFINS", u"364,80"_s);
        // The sum of the three taxes above: 864,00 + 79,20 + 364,80 = 1.308,00.
        r("LBLvTotTRIB", u"1.308,00"_s);
        // A zero total is shown as 0,00 and not left empty.
        r("LBLvTotIIMPORT", u"0,00"_s);
        r("LBLvTotFCP", u"0,00"_s);
        // Billing and receivable.
        r("LBLnFat", u"8180"_s);
        r("LBLNR_RECEITA", u"8180"_s);
        r("LBLTIPO_FATURAMENTO", u"FATURAMENTO DE VENDA"_s);
        r("LBLvTotVda", u"4.850,00"_s);
        r("LBLvTotServ", u"0,00"_s);
        r("LBLvTotFat", u"4.850,00"_s);
        r("LBLvTotFRETE", u"100,00"_s);
        r("LBLvTotDESC", u"50,00"_s);
        r("LBLDOCUMENTO", u"NF 8180"_s);
        r("LBLMOEDA_ORIGINAL", u"REAL"_s);
        // The rate has four decimals where the amounts around it have two. A null rate is shown as
        // nothing, which valoresDaReceita covers.
        r("LBLCFMO", u"1,0000"_s);
        r("LBLvTotValor", u"4.850,00"_s);
        r("LBLvOrig", u"4.850,00"_s);
        // A zero discount; a null change shows the old screen's text, with its point; a null payment nothing.
        r("LBLvDesc", u"0,00"_s);
        r("LBLvTroco", u"0.00"_s);
        // QString() compares equal to any empty text, so this row accepts a null as well as an
        // empty caption.
        r("LBLvPag", QString());
        r("LBLvLiq", u"4.850,00"_s);
        r("LBLTIPO_OPFI", u"PARCELADO"_s);
        r("LBLFORMA_OPFI", u"PARCELADO"_s);
        r("LBLOPERACAO_FINANCEIRA", u"BOLETO BANCARIO"_s);
        r("LBLTPAR", u"3"_s);
        r("LBLDT_VCTO", u"20/12/2026"_s);
        // The stored item is '5'; the caption fills it to three digits. registroDoDocumento has
        // the cases of two digits, four digits and no item.
        r("LBLORDEMCOMPRA", u"OC-8180 - ITEM 005"_s);
        // Parties.
        r("LBLDESTINATARIO", u"INDUSTRIA METALURGICA PAULISTA LTDA"_s);
        r("LBLTIPO_RS_Dest", u"CLIENTE"_s);
        r("LBLEMITENTE", u"ARVENTIS DEMONSTRACAO LTDA"_s);
        r("LBLTIPO_RS_EMIT", u"EMPRESA"_s);
        // Items.
        r("LBLITEM", u"2"_s);
        r("LBLQTDEITEM", u"5"_s);
        // Transport, collection and shipping control.
        r("LBLMODALIDADE_FRETE", u"0-POR CONTA DO EMITENTE"_s);
        r("LBLTRANSPORTADORA", u"RAPIDO PAULISTA TRANSPORTES LTDA"_s);
        r("LBLTIPO_COLETA", u"COLETA PELA TRANSPORTADORA"_s);
        r("LBLTIPO_EMB", u"VOLUMES DO TRANSPORTE"_s);
        r("LBLQTD_VOL", u"2"_s);
        r("LBLMTIPOCTRL", u"TIPO SAIDA.:"_s);
        r("LBLTIPO_CTRLS", u"COLETA"_s);
        r("LBLNR_CTRLS", u"8180"_s);
        r("LBLNR_ERM", u"8180"_s);
        // Date and time of the protocol's end, joined by a spaced hyphen. It appears here because
        // the note is an outgoing one and its control type is 3; registroDoDocumento shows the
        // cases that leave it empty.
        r("LBLDATASAIDA", u"21/11/2026 - 08:30:00"_s);
        r("LBLFC_DT_HR_EM_CTRLS", u"USUARIO DEMONSTRACAO-20/11/2026-16:00:00"_s);
        r("LBLinfAdFisco", u"ICMS RECOLHIDO CONFORME RICMS/SP"_s);
        r("LBLinfAdCpl", u"PEDIDO OC-8180 - ENTREGA EM DOIS VOLUMES"_s);
        r("LBLSTATUS_ARVENTIS", u"NFe AUTORIZADA - MERCADORIA EXPEDIDA"_s);
    }
    void rotulos()
    {
        QFETCH(QString, rotulo);
        QFETCH(QString, esperado);
        Vista *v = abrir(8180);
        QVERIFY(v);
        // Checked first so that a mistyped name is reported by that name, and not as a caption
        // with the wrong text.
        QVERIFY2(v->rotulo(rotulo), qPrintable(rotulo));
        // legendaDe is used and not the widget's text, since most of these labels stand on pages
        // that are not built until their tab is opened.
        QCOMPARE(v->legendaDe(rotulo), esperado);
        fechar(v);
    }

    // The code texts of the identification, by the document's codes.
    void textosDosCodigos_data()
    {
        // codigo is pasted into the statement as SQL, so the word NULL gives a real null and the
        // digits need no quotes.
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("rotulo");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("tpNF 0") << u"tpNf"_s << u"0"_s << u"LBLTIPO_NF"_s << u"0-Entrada"_s;
        QTest::newRow("tpNF 1") << u"tpNf"_s << u"1"_s << u"LBLTIPO_NF"_s << u"1-Saida"_s;
        // A null direction leaves the text empty; it is not taken for 0, which would read
        // "0-Entrada".
        QTest::newRow("tpNF null") << u"tpNf"_s << u"NULL"_s << u"LBLTIPO_NF"_s << QString();
        QTest::newRow("tpAmb 1") << u"tpAmb"_s << u"1"_s << u"LBLAMBIENTE"_s << u" 1-PRODUÇÃO"_s;
        QTest::newRow("tpAmb 2") << u"tpAmb"_s << u"2"_s << u"LBLAMBIENTE"_s << u" 2-HOMOLOGAÇÃO"_s;
        QTest::newRow("tpAmb null") << u"tpAmb"_s << u"NULL"_s << u"LBLAMBIENTE"_s << QString();
        QTest::newRow("indFinal 0") << u"indFinal"_s << u"0"_s << u"LBLINDICA_FINAL"_s << u"0-Normal"_s;
        QTest::newRow("indFinal 1") << u"indFinal"_s << u"1"_s << u"LBLINDICA_FINAL"_s << u"1-CONSUMIDOR FINAL"_s;
        QTest::newRow("procEmi 1") << u"procEmi"_s << u"1"_s << u"LBLPROCESSOEMISSNFE"_s
                                   << u"ENISSAO DA NFE AVULSA PELO FISCO"_s;
        QTest::newRow("procEmi 2") << u"procEmi"_s << u"2"_s << u"LBLPROCESSOEMISSNFE"_s
                                   << u"EMISSÃO DE NFe AVULSA PELO CONTRIBUINTE COM SEU CERTIFICADO DIGITAL ATRAVES "
                                      "SITE FISCO"_s;
        QTest::newRow("procEmi 3") << u"procEmi"_s << u"3"_s << u"LBLPROCESSOEMISSNFE"_s
                                   << u"EMISSAO DA NFE AVULSA PELO CONTRIBUINTE COM APLICATIVO FORNECIDO PELO FISCO"_s;
        // A code outside the known 0 to 3 gives an empty text and not an error or the text of
        // another code. Code 0 itself is covered by rotulos.
        QTest::newRow("procEmi 7") << u"procEmi"_s << u"7"_s << u"LBLPROCESSOEMISSNFE"_s << QString();
    }
    void textosDosCodigos()
    {
        QFETCH(QString, coluna);
        QFETCH(QString, codigo);
        QFETCH(QString, rotulo);
        QFETCH(QString, esperado);
        // The names are the test's own, never a typed value.
        executar(u"UPDATE FISCAL_ARQLF SET "_s + coluna + u" = "_s + codigo + u" WHERE NR_FISCAL = 8180"_s);
        Vista *v = abrir(8180);
        QVERIFY(v);
        QCOMPARE(v->legendaDe(rotulo), esperado);
        fechar(v);
    }

    // The receivable's values by what it holds: a null discount or change shows
    // "0.00", with its point; a null payment or rate nothing.
    void valoresDaReceita_data()
    {
        // mudanca is the part after SET in an UPDATE of the receivable, and an empty one leaves
        // the row as restaurar wrote it: discount zero, change and payment null.
        QTest::addColumn<QString>("mudanca");
        QTest::addColumn<QString>("rotulo");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("zero discount") << QString() << u"LBLvDesc"_s << u"0,00"_s;
        QTest::newRow("no discount") << u"vDESC = NULL"_s << u"LBLvDesc"_s << u"0.00"_s;
        QTest::newRow("discount") << u"vDESC = 12.5"_s << u"LBLvDesc"_s << u"12,50"_s;
        QTest::newRow("no change") << QString() << u"LBLvTroco"_s << u"0.00"_s;
        // Checks the two marks of the format at once: 1234.5 gets a point for the thousands, a
        // comma for the cents and a second decimal.
        QTest::newRow("change") << u"vTroco = 1234.5"_s << u"LBLvTroco"_s << u"1.234,50"_s;
        QTest::newRow("no payment") << QString() << u"LBLvPag"_s << QString();
        // The receivable's own paid column, which no settlement updates, is not what was paid.
        QTest::newRow("stored payment, nothing settled") << u"vPag = 4850"_s << u"LBLvPag"_s << QString();
        QTest::newRow("no rate") << u"CFMO = NULL"_s << u"LBLCFMO"_s << QString();
    }
    void valoresDaReceita()
    {
        QFETCH(QString, mudanca);
        QFETCH(QString, rotulo);
        QFETCH(QString, esperado);
        // Without this test an empty mudanca would give an UPDATE with nothing after SET, which
        // the server rejects.
        if (!mudanca.isEmpty())
            executar(u"UPDATE fin_receita SET "_s + mudanca + u" WHERE NR_RECEITA = 8180"_s);
        Vista *v = abrir(8180);
        QVERIFY(v);
        QCOMPARE(v->legendaDe(rotulo), esperado);
        fechar(v);
    }

    // The amount paid is what the settlement chain paid on the live instalments, to
    // the cent: an undone settlement and a deleted instalment count for nothing.
    void pagoPelaCadeia_data()
    {
        // baixa is the state of the settlement itself, and linhas the rows that say how much it
        // paid on which instalment. Both have their own SIT_REG, and the rows below spoil one at a
        // time to show that either is enough to make the payment not count.
        QTest::addColumn<QString>("baixa");
        QTest::addColumn<QString>("linhas");
        QTest::addColumn<QString>("pago");
        QTest::newRow("one instalment") << u"E"_s << u"(81891, 8180, 1616.67, '2026-12-20', 'E')"_s << u"1.616,67"_s;
        // The payments of two instalments are added up, 1616.67 + 0.5 = 1617.17, and shown with
        // two decimals.
        QTest::newRow("two instalments, one in part")
            << u"E"_s << u"(81891, 8180, 1616.67, '2026-12-20', 'E'), (81891, 8181, 0.5, '2027-01-20', 'E')"_s
            << u"1.617,17"_s;
        QTest::newRow("settlement undone") << u"X"_s << u"(81891, 8180, 1616.67, '2026-12-20', 'E')"_s << QString();
        QTest::newRow("settled row undone") << u"E"_s << u"(81891, 8180, 1616.67, '2026-12-20', 'X')"_s << QString();
        // Instalment 8183 is not among the live ones that parcelas lists (8180 to 8182), so the
        // 4850 paid on it must not appear.
        QTest::newRow("deleted instalment") << u"E"_s << u"(81891, 8183, 4850, '2026-12-20', 'E')"_s << QString();
    }
    void pagoPelaCadeia()
    {
        QFETCH(QString, baixa);
        QFETCH(QString, linhas);
        QFETCH(QString, pago);
        // The receivable's own vPag is set to 4850 as well, so a view that read that column would
        // show 4.850,00 and fail every row. The settlement is inserted before the rows that name
        // it, and restaurar deletes both by the number 81891 before the next row runs.
        executar(u"UPDATE fin_receita SET vPag = 4850 WHERE NR_RECEITA = 8180; "
                 "INSERT INTO fin_conta_opcx_baixa (nBAIXA, SIT_REG) VALUES (81891, '%1'); "
                 "INSERT INTO fin_receita_fatura_baixa (nBAIXA, NR_FATURA, vPAGO, DT_PAGO, SIT_REG) VALUES %2"_s.arg(
                     baixa, linhas));
        Vista *v = abrir(8180);
        QVERIFY(v);
        QCOMPARE(v->legendaDe(u"LBLvPag"), pago);
        fechar(v);
    }

    // The closing panels by what the document holds, each row one change to it: the
    // customer order, the freight, the shipping control, the status and the form.
    void registroDoDocumento_data()
    {
        // Here mudanca is one or more whole statements, unlike the SET fragments of
        // valoresDaReceita, because the rows change several tables.
        QTest::addColumn<QString>("mudanca");
        QTest::addColumn<QString>("rotulo");
        QTest::addColumn<QString>("esperado");
        auto r = [](const char *nome, const QString &mudanca, const char *rotulo, const QString &esperado) {
            QTest::newRow(nome) << mudanca << QString::fromLatin1(rotulo) << esperado;
        };
        // The four templates fix the row of the demo document in their WHERE, and a data row fills
        // in what follows SET. Their conditions use different key columns, although the number is
        // 8180 in each.
        const QString ordem = u"UPDATE fiscal_arqlf_ref_prnf SET %1 WHERE nRefPrnf = 8180"_s;
        const QString faturamento = u"UPDATE fatlog_faturamento SET IDbxOCC = %1 WHERE nFat = 8180"_s;
        const QString controle = u"UPDATE fiscal_arqlf_transp_ctrls SET IDtCTRLS = %1 WHERE IDtranspCtrls = 8180"_s;
        const QString protocolo = u"UPDATE derec_ctrls_protocolo SET %1 WHERE NR_ERM = 8180"_s;
        // With kind 3 the order is not shown even though it is still stored; with kind 1, as
        // restaurar leaves it, or with none, as in the next row, it is.
        r("billing settles orders its own way", faturamento.arg(3), "LBLORDEMCOMPRA", QString());
        r("no settlement kind", faturamento.arg(u"NULL"_s), "LBLORDEMCOMPRA", u"OC-8180 - ITEM 005"_s);
        r("item 12", ordem.arg(u"ITEM = '12'"_s), "LBLORDEMCOMPRA", u"OC-8180 - ITEM 012"_s);
        // Filling to three digits never cuts: '12' becomes 012 above, and '1234' stays whole.
        r("item 1234", ordem.arg(u"ITEM = '1234'"_s), "LBLORDEMCOMPRA", u"OC-8180 - ITEM 1234"_s);
        // Without an item the separator and the word ITEM go as well, so no dangling " - ITEM" is
        // left. Without an order, in the next row, the item alone is not shown.
        r("no item", ordem.arg(u"ITEM = NULL"_s), "LBLORDEMCOMPRA", u"OC-8180"_s);
        r("no order", ordem.arg(u"ORDEM_COMPRA = NULL"_s), "LBLORDEMCOMPRA", QString());
        // A missing modality reads 0 as a code but has no text, as the next row shows. A stored 0
        // differs by its text, "0-POR CONTA DO EMITENTE" in rotulos.
        r("no freight modality code", u"UPDATE FISCAL_ARQLF_TRANSP SET MODfrete = NULL WHERE IDTransp = 8180"_s,
          "LBLModFrete", u"0"_s);
        r("no freight modality text", u"UPDATE FISCAL_ARQLF_TRANSP SET MODfrete = NULL WHERE IDTransp = 8180"_s,
          "LBLMODALIDADE_FRETE", QString());
        r("entry caption", u"UPDATE FISCAL_ARQLF SET tpNf = 0 WHERE NR_FISCAL = 8180"_s, "LBLMTIPOCTRL",
          u"TIPO ENTRADA.:"_s);
        // The protocol still holds its end date here; turning the note into an entry is enough to
        // leave the caption empty.
        r("entry without exit date", u"UPDATE FISCAL_ARQLF SET tpNf = 0 WHERE NR_FISCAL = 8180"_s, "LBLDATASAIDA",
          QString());
        r("control type 1 without exit date", controle.arg(1), "LBLDATASAIDA", QString());
        // Two changes in one script. The date keeps its separator when the time is missing, so the
        // expected text ends in a hyphen and a space, while the stamp in the next row drops its
        // hyphen together with the time.
        r("control type 2 without exit time", controle.arg(2) + u";"_s + protocolo.arg(u"HR_FIN = NULL"_s),
          "LBLDATASAIDA", u"21/11/2026 - "_s);
        r("protocol stamp without time", protocolo.arg(u"HR_EM = NULL"_s), "LBLFC_DT_HR_EM_CTRLS",
          u"USUARIO DEMONSTRACAO-20/11/2026"_s);
        r("no status code", u"UPDATE FISCAL_ARQLF SET SPS = NULL WHERE NR_FISCAL = 8180"_s, "LBLSPS", u"0"_s);
        r("no status text", u"UPDATE FISCAL_ARQLF SET SPS = NULL WHERE NR_FISCAL = 8180"_s, "LBLSTATUS_ARVENTIS",
          QString());
        // Shared by three rows, since a receivable without a form must leave the form, its type
        // and the type's code empty together.
        const QString semForma = u"UPDATE fin_receita SET fOPFI = NULL WHERE NR_RECEITA = 8180"_s;
        r("no form", semForma, "LBLFORMA_OPFI", QString());
        r("no form, no type", semForma, "LBLTIPO_OPFI", QString());
        r("no form, type code untouched", semForma, "LBLtOpfi", QString());
        // The text in angle brackets is a marker, not a caption: the test replaces it with the
        // code stored for form 30.
        r("form's type code", QString(), "LBLtOpfi", u"<tOPFI>"_s);
    }
    void registroDoDocumento()
    {
        QFETCH(QString, mudanca);
        QFETCH(QString, rotulo);
        QFETCH(QString, esperado);
        if (!mudanca.isEmpty())
            executar(mudanca);
        // Read from the table while the row runs, so the test follows the demo data and does not
        // fix the code itself. Form 30 is the one restaurar gives the receivable.
        if (esperado == u"<tOPFI>")
            esperado = teste::valor(u"SELECT tOPFI FROM finztr_opfi_FORMA WHERE fOPFI = 30"_s);
        Vista *v = abrir(8180);
        QVERIFY(v);
        QVERIFY2(v->rotulo(rotulo), qPrintable(rotulo));
        QCOMPARE(v->legendaDe(rotulo), esperado);
        fechar(v);
    }

    void carimbos_data()
    {
        // mudanca is again a SET fragment, this time for the workflow row of document 8180. Each
        // row expects two stamps, so one opening shows that issue and release are built by the
        // same rule from their own columns.
        QTest::addColumn<QString>("mudanca");
        QTest::addColumn<QString>("emitida");
        QTest::addColumn<QString>("liberada");
        QTest::newRow("as stored") << QString() << u"USUARIO DEMONSTRACAO-20/11/2026-10:15:00"_s
                                   << u"USUARIO DEMONSTRACAO-20/11/2026"_s;
        QTest::newRow("no time, release with time")
            << u"HR_EM = NULL, HR_LNF = '07:00:01'"_s << u"USUARIO DEMONSTRACAO-20/11/2026"_s
            << u"USUARIO DEMONSTRACAO-20/11/2026-07:00:01"_s;
        // HR_EM still holds 10:15:00, yet the time is not shown: without a date the stamp ends at
        // the user's name.
        QTest::newRow("no date") << u"DT_EM = NULL, DT_LNF = NULL"_s << u"USUARIO DEMONSTRACAO"_s
                                 << u"USUARIO DEMONSTRACAO"_s;
        // The dates are still stored, but a stamp without a user is empty as a whole. Null and a
        // number with no user behind it are tried in the same row, one on each stamp.
        QTest::newRow("no user") << u"CUS = NULL, CF_LNF = 99999"_s << QString() << QString();
    }
    void carimbos()
    {
        QFETCH(QString, mudanca);
        QFETCH(QString, emitida);
        QFETCH(QString, liberada);
        // An empty fragment stands for the stored row and must not reach the server as an
        // incomplete UPDATE.
        if (!mudanca.isEmpty())
            executar(u"UPDATE fiscal_arqlf_nfe_proprio SET "_s + mudanca + u" WHERE NR_FISCAL = 8180"_s);
        Vista *v = abrir(8180);
        QVERIFY(v);
        QCOMPARE(v->legendaDe(u"LBLNFe_EMITIDAPOR"), emitida);
        QCOMPARE(v->legendaDe(u"LBLNFe_LIBERADAPOR"), liberada);
        fechar(v);
    }

    // The tabs, frames and buttons by the document, each row one change to it.
    void regras_data()
    {
        // conjunto names a tab widget and aba is the index of a page in it. Hidden pages keep
        // their index: Ctrl E/S is 9 on a document whose page 6 is not offered.
        QTest::addColumn<QString>("mudanca");
        QTest::addColumn<QString>("conjunto");
        QTest::addColumn<int>("aba");
        QTest::addColumn<bool>("oferecida");
        auto r = [](const char *nome, const QString &mudanca, const char *conjunto, int aba, bool oferecida) {
            QTest::newRow(nome) << mudanca << QString::fromLatin1(conjunto) << aba << oferecida;
        };
        // restaurar leaves status 572, the case that shows the page. The two rows after it take
        // the neighbouring 571 and no status at all.
        r("572 shows Ctrl E/S", QString(), "TABGERAL", 9, true);
        r("571 hides Ctrl E/S", u"UPDATE FISCAL_ARQLF SET SPS = 571 WHERE NR_FISCAL = 8180"_s, "TABGERAL", 9, false);
        r("no status hides Ctrl E/S", u"UPDATE FISCAL_ARQLF SET SPS = NULL WHERE NR_FISCAL = 8180"_s, "TABGERAL", 9,
          false);
        r("references shown", QString(), "TABDADOS", 1, true);
        r("no references", u"UPDATE FISCAL_ARQLF SET refnfe = 'N' WHERE NR_FISCAL = 8180"_s, "TABDADOS", 1, false);
        r("CCe never", QString(), "TABDADOS", 3, false);
        r("fiscal book shown", QString(), "TABPRENOTA", 4, true);
        r("billed shows Financeiro", QString(), "TABGERAL", 5, true);
        // The billing itself stays and only the number in its relation row changes, which is
        // enough to withdraw the page.
        r("no billing number hides Financeiro",
          u"UPDATE fatlog_faturamento_relfat SET NR_FAT = 99999 WHERE nFat = 8180"_s, "TABGERAL", 5, false);
        // The stored pre-note is 8180, so the page is hidden; the next row changes nothing but
        // that number to 7.
        r("other pre-note hides Industria", QString(), "TABGERAL", 6, false);
        r("pre-note 7 shows Industria", u"UPDATE FISCAL_ARQLF SET PRNF = 7 WHERE NR_FISCAL = 8180"_s, "TABGERAL", 6,
          true);
        r("Transporte always", QString(), "TABGERAL", 7, true);
        r("Dados AD always", QString(), "TABGERAL", 8, true);
        r("RelNota always", QString(), "TABPRODUTO", 1, true);
    }
    void regras()
    {
        QFETCH(QString, mudanca);
        QFETCH(QString, conjunto);
        QFETCH(int, aba);
        QFETCH(bool, oferecida);
        if (!mudanca.isEmpty())
            executar(mudanca);
        Vista *v = abrir(8180);
        QVERIFY(v);
        // Asks the view for its rule, so the answer does not depend on which tab is in front or
        // whether the page has been built.
        QCOMPARE(v->abaOferecida(conjunto, aba), oferecida);
        fechar(v);
    }

    void quadros_data()
    {
        // mostrados and escondidos are names of frames. A row lists the ones its change concerns,
        // so the other frames are not checked there.
        QTest::addColumn<QString>("mudanca");
        QTest::addColumn<QStringList>("mostrados");
        QTest::addColumn<QStringList>("escondidos");
        // The base case for the rows below: form 30 is paid in instalments, a carrier is named and
        // its collection is shown. FRAPRODUTOSEL is hidden because no item has been picked yet.
        QTest::newRow("as stored") << QString()
                                   << QStringList{u"FRAOPFI_OPERACAO"_s, u"FRAOPFI_PARCELA"_s, u"FRAFIN_OCC_SEL"_s,
                                                  u"FRATRANSPORTADORA"_s, u"FRACOLETA"_s, u"FRASTATUS_ARVENTIS"_s}
                                   << QStringList{u"FRAOPFI_VENCTO"_s, u"FRAFIN_OCC"_s, u"FRAPRODUTOSEL"_s};
        // Form 4 swaps the instalment frame for the due-date one; the operation frame stays in
        // both cases.
        QTest::newRow("not in instalments") << u"UPDATE fin_receita SET fOPFI = 4 WHERE NR_RECEITA = 8180"_s
                                            << QStringList{u"FRAOPFI_OPERACAO"_s, u"FRAOPFI_VENCTO"_s}
                                            << QStringList{u"FRAOPFI_PARCELA"_s};
        // The collection frame does not depend on the modality: 9 takes the carrier away and
        // leaves the collection.
        QTest::newRow("modality 9: no carrier")
            << u"UPDATE FISCAL_ARQLF_TRANSP SET MODfrete = 9 WHERE IDTransp = 8180"_s << QStringList{u"FRACOLETA"_s}
            << QStringList{u"FRATRANSPORTADORA"_s};
        // No modality recorded reads "0": a carrier is shown, with its collection.
        QTest::newRow("no modality: carrier")
            << u"UPDATE FISCAL_ARQLF_TRANSP SET MODfrete = NULL WHERE IDTransp = 8180"_s
            << QStringList{u"FRATRANSPORTADORA"_s, u"FRACOLETA"_s} << QStringList{};
        QTest::newRow("delivery: no collection")
            << u"UPDATE fiscal_arqlf_transp_ctrls SET IDtCTRLS = 2 WHERE IDtranspCtrls = 8180"_s
            << QStringList{u"FRATRANSPORTADORA"_s} << QStringList{u"FRACOLETA"_s};
    }
    void quadros()
    {
        QFETCH(QString, mudanca);
        QFETCH(QStringList, mostrados);
        QFETCH(QStringList, escondidos);
        if (!mudanca.isEmpty())
            executar(mudanca);
        Vista *v = abrir(8180);
        QVERIFY(v);
        // The lists are walked as const because a range loop over a shared, non-const QStringList
        // would detach it and copy it.
        for (const QString &q : std::as_const(mostrados)) {
            QVERIFY2(v->quadro(q), qPrintable(q));
            // isHidden() gives the frame's own state. isVisible() would be false for any frame on
            // a tab that is not in front, so it could not tell a frame the rules hid from one that
            // is merely out of sight.
            QVERIFY2(!v->quadro(q)->isHidden(), qPrintable(q));
        }
        for (const QString &q : std::as_const(escondidos)) {
            QVERIFY2(v->quadro(q), qPrintable(q));
            QVERIFY2(v->quadro(q)->isHidden(), qPrintable(q));
        }
        fechar(v);
    }

    // The pages out of sight at the opening are built when their tab is first
    // opened: they show the captions and frames the display left for them.
    void paginasAoAbrir_data()
    {
        // geral is the outer tab, conjunto and aba the inner one; an empty conjunto marks a page
        // without inner tabs, where aba is not used. mostrado and escondido name frames to check
        // and may be empty.
        QTest::addColumn<int>("geral");
        QTest::addColumn<QString>("conjunto");
        QTest::addColumn<int>("aba");
        QTest::addColumn<QString>("rotulo");
        QTest::addColumn<QString>("esperado");
        QTest::addColumn<QString>("mostrado");
        QTest::addColumn<QString>("escondido");
        QTest::newRow("+Detalhes") << 0 << u"TABDADOS"_s << 2 << u"LBLNFe_EMITIDAPOR"_s
                                   << u"USUARIO DEMONSTRACAO-20/11/2026-10:15:00"_s << QString() << QString();
        QTest::newRow("Prenota Fiscal") << 1 << u"TABPRENOTA"_s << 0 << u"LBLNATUREZA_OPERACAO"_s
                                        << u"VENDA DE MERCADORIA"_s << QString() << QString();
        QTest::newRow("RMX") << 1 << u"TABPRENOTA"_s << 1 << u"LBLTIPO_RMX"_s << u"EXPEDIÇÃO DE VENDA"_s << QString()
                             << QString();
        QTest::newRow("ArqLF") << 1 << u"TABPRENOTA"_s << 3 << u"LBLLDF"_s << u"LIVRO DE SAIDAS"_s << QString()
                               << QString();
        QTest::newRow("Total Fiscal") << 4 << QString() << 0 << u"LBLvTotNF"_s << u"4.850,00"_s << QString()
                                      << QString();
        QTest::newRow("Faturamento") << 5 << u"TABFIN"_s << 0 << u"LBLTIPO_FATURAMENTO"_s
                                     << u"FATURAMENTO DE VENDA"_s << QString() << QString();
        QTest::newRow("Valores") << 5 << u"TABFIN"_s << 1 << u"LBLvTotFat"_s << u"4.850,00"_s << QString()
                                 << QString();
        // The one row with frames to check: the stored settlement kind shows the selected order's
        // frame and hides the other, a choice made before either frame was built.
        QTest::newRow("Ordem de Compra") << 5 << u"TABFIN"_s << 4 << u"LBLORDEMCOMPRA"_s << u"OC-8180 - ITEM 005"_s
                                         << u"FRAFIN_OCC_SEL"_s << u"FRAFIN_OCC"_s;
        QTest::newRow("Dados AD") << 8 << QString() << 0 << u"LBLinfAdFisco"_s
                                  << u"ICMS RECOLHIDO CONFORME RICMS/SP"_s << QString() << QString();
        QTest::newRow("Ctrl E/S") << 9 << QString() << 0 << u"LBLFC_DT_HR_EM_CTRLS"_s
                                  << u"USUARIO DEMONSTRACAO-20/11/2026-16:00:00"_s << QString() << QString();
    }
    void paginasAoAbrir()
    {
        QFETCH(int, geral);
        QFETCH(QString, conjunto);
        QFETCH(int, aba);
        QFETCH(QString, rotulo);
        QFETCH(QString, esperado);
        QFETCH(QString, mostrado);
        QFETCH(QString, escondido);
        Vista *v = abrir(8180);
        QVERIFY(v);
        QVERIFY(v->isVisible());
        // Out of sight, the page is not built; its caption is already read by the rules.
        QVERIFY(!v->findChild<QLabel *>(rotulo));
        // The text is asked for while no QLabel of that name exists, then compared again on the
        // built widget below. The two checks together show that nothing is lost between the
        // display and the building of the page.
        QCOMPARE(v->legendaDe(rotulo), esperado);
        QVERIFY(v->abaOferecida(u"TABGERAL", geral));
        // The outer tab goes first, as the inner tabs belong to its page. For "+Detalhes" the
        // outer page is already in front, so the inner change alone builds the page.
        v->TABGERAL->setCurrentIndex(geral);
        if (!conjunto.isEmpty()) {
            QVERIFY(v->abaOferecida(conjunto, aba));
            v->conjunto(conjunto)->setCurrentIndex(aba);
        }
        // Searched for again, because the earlier search came before the label existed.
        auto *l = v->findChild<QLabel *>(rotulo);
        QVERIFY(l);
        QVERIFY(l->isVisible());
        QCOMPARE(l->text(), esperado);
        if (!mostrado.isEmpty())
            QVERIFY(v->findChild<QGroupBox *>(mostrado)->isVisible());
        // The frame has to exist before its hidden state is asked, and isHidden() is used for the
        // reason given in quadros: the frame must be hidden by itself and not by a page out of
        // sight.
        if (!escondido.isEmpty()) {
            QVERIFY(v->findChild<QGroupBox *>(escondido));
            QVERIFY(v->findChild<QGroupBox *>(escondido)->isHidden());
        }
        fechar(v);
    }

    // Status 699 (and 6999) paints the NF-e frame red; no other status does.
    void quadroVermelho_data()
    {
        // 698 and 700 stand on either side of 699, so a rule written as a range would fail one of
        // them.
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("vermelho");
        QTest::newRow("699") << 699 << true;
        QTest::newRow("6999") << 6999 << true;
        QTest::newRow("698") << 698 << false;
        QTest::newRow("700") << 700 << false;
    }
    void quadroVermelho()
    {
        QFETCH(int, status);
        QFETCH(bool, vermelho);
        executar(u"UPDATE FISCAL_ARQLF SET SPS = "_s + QString::number(status) + u" WHERE NR_FISCAL = 8180"_s);
        Vista *v = abrir(8180);
        QVERIFY(v);
        QGroupBox *nfe = v->quadro(u"FRADADOSNFe_NFe");
        QVERIFY(nfe);
        // Both halves are needed for red to be seen: a palette colour alone does not paint the
        // background of a child widget that does not fill it. The comparison is with the expected
        // flag, so the same line also checks that the other statuses do not end up red.
        QCOMPARE(nfe->autoFillBackground() && nfe->palette().color(QPalette::Window) == QColor(255, 0, 0), vermelho);
        fechar(v);
    }

    // The buttons of a document the search opened: the three prints at hand; DANFE,
    // XML and PDF, and the shipping control's button, shown but standing disabled
    // (what they would make is another module's); help and exit at hand.
    void botoes_data()
    {
        // legenda is compared with the button's text, in which the ampersand of a keyboard
        // shortcut is kept, so "&XML" is expected and not "XML".
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<QString>("dica");
        QTest::addColumn<bool>("visivel");
        QTest::addColumn<bool>("habilitado");
        QTest::newRow("FFD") << u"BTFFD"_s << u"FFD"_s << QString() << true << true;
        QTest::newRow("Rprod") << u"BTRPROD"_s << u"Rprod"_s << QString() << true << true;
        QTest::newRow("Ficha AEF") << u"BTFEF"_s << u"Ficha AEF"_s << QString() << true << true;
        QTest::newRow("DANFE") << u"BTDANFE"_s << u"DANFE"_s << u"IMPRIMI A DANFE DA NOTA FISCAL"_s << true << false;
        QTest::newRow("XML") << u"BTXML"_s << u"&XML"_s << QString() << true << false;
        QTest::newRow("PDF") << u"BTPDF"_s << u"&PDF"_s << u"GERA O ARQUIVO PDF DA NOTA FISCAL"_s << true << false;
        QTest::newRow("Ctrl E/S") << u"BTCTRLES"_s << u"Ctrl E/S"_s << QString() << true << false;
        QTest::newRow("SAIR") << u"BTSAIR"_s << u"&Sair"_s << QString() << true << true;
        // Whether help can be opened depends on the machine the test runs on, so the expected
        // state is asked from the program and not fixed.
        QTest::newRow("AJUDA") << u"BTAJUDA"_s << u"AJUDA"_s << QString() << true << ui::ajudaDisponivel();
    }
    void botoes()
    {
        QFETCH(QString, botao);
        QFETCH(QString, legenda);
        QFETCH(QString, dica);
        QFETCH(bool, visivel);
        QFETCH(bool, habilitado);
        Vista *v = abrir(8180);
        QVERIFY(v);
        // Finds the buttons of the view itself. BTCTRLES stands on a page that is not built at the
        // opening, so null here leads to page 9, which status 572 offers; after the switch the
        // button exists and can be seen.
        QPushButton *b = v->botaoVista(botao);
        if (!b) {
            // A button of a page: seen on its page.
            v->TABGERAL->setCurrentIndex(9);
            b = v->findChild<QPushButton *>(botao);
        }
        QVERIFY(b);
        QCOMPARE(b->text(), legenda);
        QCOMPARE(b->toolTip(), dica);
        QCOMPARE(b->isVisible(), visivel);
        QCOMPARE(b->isEnabled(), habilitado);
        fechar(v);
    }

    // "AJUDA" opens the help window with nothing of the view's own: it gets the
    // last title handed over in the run.
    void ajuda_data() { teste::linhasDoUltimoTitulo(); }
    void ajuda()
    {
        QFETCH(QString, ultimo);
        // Made before the click, since it counts the help openings that happen while it lives. The
        // test expects exactly one, so a button connected twice would fail.
        const teste::AjudaContada ajuda;
        Vista *v = abrir(8180);
        QVERIFY(v);
        QPushButton *b = v->botaoVista(u"BTAJUDA"_s);
        QVERIFY(b && b->isEnabled());
        QCOMPARE(teste::tituloDaAjuda(ajuda, b, ultimo), ultimo);
        QCOMPARE(ajuda.aberturas, 1);
        fechar(v);
    }

    // The goods-issue grid by the protocol's type.
    void gradeRelDados_data()
    {
        // Types 1 and 2 list the two rows of the goods issue; types 3 and 4 leave the grid without
        // data. Type 5 has its own columns and is covered by listaComercio.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("linhas");
        QTest::addColumn<QString>("segundaColuna");
        QTest::newRow("1") << 1 << 2 << u"SubItem"_s;
        QTest::newRow("2") << 2 << 2 << u"SubItem"_s;
        QTest::newRow("3") << 3 << 0 << QString();
        QTest::newRow("4") << 4 << 0 << QString();
    }
    void gradeRelDados()
    {
        QFETCH(int, tipo);
        QFETCH(int, linhas);
        QFETCH(QString, segundaColuna);
        executar(u"UPDATE DEREC_RMX SET IDtRMX = "_s + QString::number(tipo) + u" WHERE RMX = 8180"_s);
        Vista *v = abrir(8180);
        QVERIFY(v);
        QCOMPARE(v->GRIDRELDADOS->linhasDados(), linhas);
        // The title is read from row 0, and only when rows are expected, as nothing is claimed
        // about the titles of an empty grid.
        if (linhas > 0)
            QCOMPARE(v->GRIDRELDADOS->texto(0, 1), segundaColuna);
        fechar(v);
    }

    // Two NF-e bill the one commerce protocol: each stock unit of the sale shows
    // once with each item of the protocol, not once for each document.
    void listaComercio()
    {
        // Both documents have to show the same list. The sale has two stock units, 81801 and
        // 81802, and the protocol two items, so 2 x 2 = 4 rows are right; repeating them for each
        // of the two documents would give 8.
        for (const qint32 nr : {8181, 8182}) {
            Vista *v = abrir(nr);
            QVERIFY(v);
            QCOMPARE(v->legendaDe(u"LBLIDtRMX"), u"5"_s);
            const ui::Grade &g = *v->GRIDRELDADOS;
            QCOMPARE(g.textosLinha(0), (QStringList{u"ITEM"_s, u"IDpVDA"_s, u"CODPROD"_s, u"NOME DO PRODUTO"_s,
                                                    u"PN CLIENTE"_s, u"NR VDA"_s, u"SERIE PECA"_s,
                                                    u"CTRLE INTERNO"_s}));
            QCOMPARE(g.linhasDados(), 4);
            // The rows go by item first and stock unit second: 1 with 81801, 1 with 81802, 2 with
            // 81801, 2 with 81802. The whole row is compared for the first unit of each item, and
            // the two leading columns for the other.
            QCOMPARE(linha(g, 1), (QStringList{u"1"_s, u"81801"_s, u"3"_s, u"CARTUCHO PRETO AJ"_s, u"PN-CT01"_s,
                                               u"8181"_s, u"SP-V8181-1"_s, u"CI-V8181-1"_s}));
            QCOMPARE(linha(g, 2).mid(0, 2), (QStringList{u"1"_s, u"81802"_s}));
            // The second product has no part number for this customer: its row stays in the list
            // with an empty cell.
            QCOMPARE(linha(g, 3), (QStringList{u"2"_s, u"81801"_s, u"4"_s, u"TONER AL-900 ALTO RENDIMENTO"_s,
                                               QString(), u"8181"_s, u"SP-V8181-1"_s, u"CI-V8181-1"_s}));
            QCOMPARE(linha(g, 4).mid(0, 2), (QStringList{u"2"_s, u"81802"_s}));
            // No transport group: the volumes are the protocol's items, by sale.
            QCOMPARE(v->GRIDESPECIEVOL->texto(0, 0), u"OS UTIL"_s);
            // The first title, checked just above, tells which of the two lists filled the grid,
            // since the transport group's list starts with "ITEM" and both can have two rows.
            QCOMPARE(v->GRIDESPECIEVOL->linhasDados(), 2);
            QCOMPARE(v->GRIDESPECIEVOL->texto(1, 0), u"8181"_s);
            QCOMPARE(v->GRIDESPECIEVOL->texto(2, 3), u"2"_s);
            QVERIFY(Servicos::atual().mensagens.vistas().empty());
            fechar(v);
        }
    }

    // The receivable's live instalments, the card-charged one on a row per receipt.
    void parcelas()
    {
        Vista *v = abrir(8180);
        QVERIFY(v);
        const ui::Grade &g = *v->GRIDPAGAMENTO;
        // Three live instalments give four rows, as the one charged to the card, 8181, has two
        // receipts. Their values add up to the billing total: 1616,67 + 1616,67 + 1616,66 =
        // 4.850,00.
        QCOMPARE(g.linhasDados(), 4);
        QCOMPARE(linha(g, 1),
                 (QStringList{u"001"_s, u"001/003"_s, u"8180-1"_s, u"2026-12-20"_s, u"1.616,67"_s,
                              u"BOLETO BANCARIO"_s, u"8180"_s, u"1"_s, u"15"_s, QString(), QString(), QString(),
                              QString(), u"000008180-2026-11-20"_s, u"AGUARDANDO PAGAMENTO"_s}));
        // The first column counts the rows and the second the instalments. From the card's second
        // receipt on they part: row 003 is still instalment 002/003, and row 004 is 003/003.
        QCOMPARE(linha(g, 2),
                 (QStringList{u"002"_s, u"002/003"_s, u"8180-2"_s, u"2027-01-20"_s, u"1.616,67"_s,
                              u"CARTAO CREDITO"_s, u"8181"_s, u"1"_s, u"03"_s, u"2"_s, u"01027058000191"_s, u"01"_s,
                              u"AUT-100001"_s, u"000008180-2026-11-20"_s, u"AGUARDANDO PAGAMENTO"_s}));
        QCOMPARE(linha(g, 3).mid(0, 3), (QStringList{u"003"_s, u"002/003"_s, u"8180-2"_s}));
        QCOMPARE(g.texto(3, 12), u"AUT-100002"_s);
        QCOMPARE(linha(g, 4).mid(0, 5),
                 (QStringList{u"004"_s, u"003/003"_s, u"8180-3"_s, u"2027-02-20"_s, u"1.616,66"_s}));
        // The receipt columns stay empty for an instalment charged by bank slip.
        QCOMPARE(g.texto(4, 9), QString());
        // The payment details: the three live instalments.
        QCOMPARE(v->GRIDINFOPag->linhasDados(), 3);
        fechar(v);
    }

    // An instalment without value shows 0,00, a large one every thousands point; a
    // deleted instalment leaves no gap in the running number; a billing note without
    // its date keeps the number and the hyphen.
    void parcelasSemValorNemData()
    {
        // One script sets up four cases at once: a large value, a deleted instalment, a null value
        // and a billing without date.
        executar(u"UPDATE fin_receita_fatura SET vFATURA = 1234567.5 WHERE NR_FATURA = 8180; "
                 "UPDATE fin_receita_fatura SET SIT_REG = 'X' WHERE NR_FATURA = 8181; "
                 "UPDATE fin_receita_fatura SET vFATURA = NULL WHERE NR_FATURA = 8182; "
                 "UPDATE fatlog_faturamento SET DT_NFFAT = NULL WHERE nFat = 8180"_s);
        // restaurar does not cover these columns, so the test undoes them itself. A failed check
        // returns from the function at once, and the guard still runs then, which a plain
        // statement at the end would not.
        const auto voltar = qScopeGuard([] {
            executar(u"UPDATE fin_receita_fatura SET vFATURA = 1616.67, SIT_REG = 'E' WHERE NR_FATURA IN (8180, 8181); "
                     "UPDATE fin_receita_fatura SET vFATURA = 1616.66 WHERE NR_FATURA = 8182; "
                     "UPDATE fatlog_faturamento SET DT_NFFAT = '2026-11-20' WHERE nFat = 8180"_s);
        });
        Vista *v = abrir(8180);
        QVERIFY(v);
        const ui::Grade &g = *v->GRIDPAGAMENTO;
        // Deleting the card instalment takes both of its receipt rows away, so the four rows of
        // parcelas become two.
        QCOMPARE(g.linhasDados(), 2);
        QCOMPARE(linha(g, 1).mid(0, 7), (QStringList{u"001"_s, u"001/003"_s, u"8180-1"_s, u"2026-12-20"_s,
                                                     u"1.234.567,50"_s, u"BOLETO BANCARIO"_s, u"8180"_s}));
        // The running number closes the gap and reads 002, while the instalment keeps its own
        // place, 003/003. A null value shows 0,00 here, unlike the receivable's payment, which
        // stays empty.
        QCOMPARE(linha(g, 2).mid(0, 7), (QStringList{u"002"_s, u"003/003"_s, u"8180-3"_s, u"2027-02-20"_s,
                                                     u"0,00"_s, u"BOLETO BANCARIO"_s, u"8182"_s}));
        QCOMPARE(g.texto(1, 13), u"000008180-"_s);
        QCOMPARE(g.texto(2, 13), u"000008180-"_s);
        QCOMPARE(g.texto(2, 9), QString());
        QCOMPARE(g.texto(2, 12), QString());
        fechar(v);
    }

    void itensFaturamento()
    {
        // The product's first part number deleted by the product register: the next one is shown.
        teste::BancoTeste::atual().executarScript(
            u"arventis"_s, u"UPDATE sis_produto_pncliente SET SIT_REG = 'X' WHERE cPNCLIENTE = 1"_s);
        // The part number belongs to the product register, which restaurar does not touch, so it
        // is brought back here even if a check below fails.
        const auto voltar = qScopeGuard([] {
            teste::BancoTeste::atual().executarScript(
                u"arventis"_s, u"UPDATE sis_produto_pncliente SET SIT_REG = 'E' WHERE cPNCLIENTE = 1"_s);
        });
        Vista *v = abrir(8180);
        QVERIFY(v);
        const ui::Grade &g = *v->GRIDRELFAT;
        QCOMPARE(g.linhasDados(), 2);
        QCOMPARE(g.texto(0, 5), u"Valor Serviço"_s);
        const QStringList l = linha(g, 1);
        // The product's first customer part number.
        const QString pn = teste::valor(
            u"SELECT PN_CLIENTE FROM sis_produto_pncliente WHERE CODPROD = 1 AND SIT_REG = 'E' "
            "ORDER BY cPNCLIENTE LIMIT 1"_s);
        // Makes sure that the deletion above had its effect and that another part number is there
        // to take its place. Without it, an empty result could be compared with an empty cell and
        // prove nothing.
        QCOMPARE(pn, u"REN-LASER-01"_s);
        // The row is compared in pieces and the columns left out are not claimed. The last text
        // here joins number and date with a spaced hyphen, while column 20 of the same row uses a
        // bare one.
        QCOMPARE(l.mid(0, 10), (QStringList{u"8180"_s, u"8180"_s, u"10010"_s, u"IMPRESSORA LASER AL-900"_s,
                                            pn == u"NULL" ? QString() : pn, u"3.000,00"_s, u"SP-8180"_s, u"CI-8180"_s, QString(),
                                            u"000008180 - 20/11/2026"_s}));
        QCOMPARE(l[10], u"INDUSTRIA METALURGICA PAULISTA LTDA"_s);
        // The service order's entry date, day first as every date of the grid.
        QCOMPARE(l[12], u"18/11/2026"_s);
        QCOMPARE(l[13], u"FATURADO"_s);
        QCOMPARE(l[16], u"8180"_s);
        QCOMPARE(l[17], u"20/11/2026"_s);
        QCOMPARE(l[18], u"RMX -> 8180"_s);
        QCOMPARE(l[20], u"000008180-20/11/2026"_s);
        QCOMPARE(l[21], u"COLETA"_s);
        QCOMPARE(l[22], u"8180"_s);
        QCOMPARE(l[24], u"21/11/2026"_s);
        QCOMPARE(l[26], u"FATURADO"_s);
        // Together with the first item's 3.000,00 this gives the billing total of 4.850,00.
        QCOMPARE(g.texto(2, 5), u"1.850,00"_s);
        fechar(v);
    }

    // The referenced documents: the number column by kind of reference.
    void referencias()
    {
        Vista *v = abrir(8180);
        QVERIFY(v);
        const ui::Grade &g = *v->GRIDRefDF;
        QCOMPARE(g.linhasDados(), 3);
        // The columns agree with the digits of the key beside them: 35, then 2610, the fourteen
        // digits of the issuer, model 55, series 001 shown as 1, and number 000008110 shown as
        // 8110.
        QCOMPARE(linha(g, 1).mid(0, 9), (QStringList{u"1"_s, u"NFe"_s,
                                                     u"35261012345678000195550010000081101000081105"_s, u"35"_s,
                                                     u"2610"_s, u"12345678000195"_s, u"55"_s, u"1"_s, u"8110"_s}));
        QCOMPARE(g.texto(1, 9), QString());
        QCOMPARE(g.texto(2, 1), u"refECF"_s);
        // For a cash register receipt the number column holds the register's number, 3, and the
        // receipt's own number goes to the next column, which is empty for the NFe above.
        QCOMPARE(g.texto(2, 8), u"3"_s);
        QCOMPARE(g.texto(2, 9), u"4567"_s);
        QCOMPARE(g.texto(2, 12), u"3"_s);
        QCOMPARE(g.texto(3, 1), u"NF"_s);
        QCOMPARE(g.texto(3, 8), u"1234"_s);
        QCOMPARE(g.texto(3, 10), u"633220118001"_s);
        fechar(v);
    }

    // The number columns by kind, letter case counting; rows by item whatever
    // the order they were stored in.
    void referenciasPorTipo_data()
    {
        // tipo carries its own SQL quotes so that one row can pass a bare NULL.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("coo");
        // The inserted row has 11 in nNF, 21 in nECF and nulls in NUM_DOC and nCOO, so the number
        // shown tells which column was read: 21 for refECF, nothing for NFe, 11 for the other
        // kinds, and nothing when there is no kind.
        QTest::newRow("refECF without COO") << u"'refECF'"_s << u"21"_s << QString();
        QTest::newRow("NFe without number") << u"'NFe'"_s << QString() << QString();
        QTest::newRow("capitals: another kind") << u"'NFE'"_s << u"11"_s << QString();
        QTest::newRow("producer's note") << u"'NFP'"_s << u"11"_s << QString();
        QTest::newRow("no kind") << u"NULL"_s << QString() << QString();
    }
    void referenciasPorTipo()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, numero);
        QFETCH(QString, coo);
        // Item 2 is stored before item 1, so finding item 1 in the first row proves that the grid
        // sorts. The flag 'S' makes the view offer the references page, and the delete leaves
        // exactly these two rows whatever the document had before.
        executar(u"UPDATE FISCAL_ARQLF SET refnfe = 'S' WHERE NR_FISCAL = 8183;"
                 "DELETE FROM fiscal_arqlf_referencia WHERE NR_FISCAL = 8183;"
                 "INSERT INTO fiscal_arqlf_referencia (NR_FISCAL, ITEM, Tipo_RefDF, nNF, NUM_DOC, nECF, nCOO) VALUES "
                 "(8183, 2, 'NF', 12, NULL, NULL, NULL), (8183, 1, "_s
                 + tipo + u", 11, NULL, 21, NULL)"_s);
        Vista *v = abrir(8183);
        QVERIFY(v);
        QVERIFY(v->abaOferecida(u"TABDADOS", 1));
        const ui::Grade &g = *v->GRIDRefDF;
        QCOMPARE(g.linhasDados(), 2);
        QCOMPARE(g.texto(1, 0), u"1"_s);
        QCOMPARE(g.texto(1, 8), numero);
        QCOMPARE(g.texto(1, 9), coo);
        QCOMPARE(g.texto(2, 0), u"2"_s);
        QCOMPARE(g.texto(2, 8), u"12"_s);
        fechar(v);
    }

    // The volumes: the transport group's with packing type 2, the protocol's
    // items otherwise.
    void volumes()
    {
        Vista *v = abrir(8180);
        QVERIFY(v);
        const ui::Grade &g = *v->GRIDESPECIEVOL;
        // The first title tells which list filled the grid: "ITEM" for the transport group's
        // volumes, "OS UTIL" for the protocol's items. The count alone would not do, as both lists
        // have two rows on this document.
        QCOMPARE(g.texto(0, 0), u"ITEM"_s);
        QCOMPARE(g.linhasDados(), 2);
        QCOMPARE(linha(g, 1), (QStringList{u"1"_s, u"1"_s, u"ARVENTIS"_s, u"60X40X40"_s, u"18"_s, u"20"_s,
                                           u"002"_s, u"001"_s, u"LAC-0001"_s, u"CT-8180-1"_s, u"CAIXA"_s}));
        QCOMPARE(g.texto(2, 0), u"2"_s);
        QCOMPARE(g.texto(2, 8), u"LAC-0002"_s);
        fechar(v);

        // The first view is closed by now and a new one is opened after the change, because a view
        // shows what it read at its own opening.
        executar(u"UPDATE fiscal_arqlf_transp_vol SET IDtEMB = 1 WHERE IDTransp = 8180"_s);
        v = abrir(8180);
        QVERIFY(v);
        QCOMPARE(v->GRIDESPECIEVOL->texto(0, 0), u"OS UTIL"_s);
        // The protocol of a sale (type 1) lists its items without a sale.
        QCOMPARE(v->GRIDESPECIEVOL->linhasDados(), 2);
        QCOMPARE(v->GRIDESPECIEVOL->texto(1, 0), QString());
        fechar(v);
    }

    // A volume whose detail row is deleted is not listed and the running number
    // starts again from 1; null weights and counts leave empty cells, not 000.
    void volumesSemDetalhe()
    {
        // Volume 8180 loses its detail row and 8181 keeps one with nulls. VOL_TOTAL is set to 7 so
        // that a value still to be padded, 007, stands among the empty cells and the two cases can
        // be told apart.
        executar(u"UPDATE fiscal_arqlf_transp_vol_lacres SET SIT_REG = 'X' WHERE IDlacre = 8180; "
                 "UPDATE fiscal_arqlf_transp_vol_lacres SET PESO_LIQUIDO = NULL, PESO_BRUTO = NULL, VOL_NF = NULL, "
                 "VOL_TOTAL = 7 WHERE IDlacre = 8181"_s);
        // These detail rows are outside restaurar, so the guard writes back the former state and
        // figures, also when a check fails.
        const auto voltar = qScopeGuard([] {
            executar(u"UPDATE fiscal_arqlf_transp_vol_lacres SET SIT_REG = 'E' WHERE IDlacre = 8180; "
                     "UPDATE fiscal_arqlf_transp_vol_lacres SET PESO_LIQUIDO = 12.000, PESO_BRUTO = 13.500, "
                     "VOL_NF = 2, VOL_TOTAL = 2 WHERE IDlacre = 8181"_s);
        });
        Vista *v = abrir(8180);
        QVERIFY(v);
        const ui::Grade &g = *v->GRIDESPECIEVOL;
        QCOMPARE(g.texto(0, 0), u"ITEM"_s);
        QCOMPARE(g.linhasDados(), 1);
        // The volume left is the second one, as its seal LAC-0002 shows, yet its running number is
        // 1.
        QCOMPARE(linha(g, 1), (QStringList{u"1"_s, u"1"_s, u"ARVENTIS"_s, u"50X40X30"_s, QString(), QString(),
                                           u"007"_s, QString(), u"LAC-0002"_s, u"CT-8180-2"_s, u"CAIXA"_s}));
        fechar(v);
    }

    void gradesDeItens()
    {
        // Two order rows, two item rows and two fiscal-book rows: the three grids show the same
        // two items of the document, each on its own page.
        Vista *v = abrir(8180);
        QVERIFY(v);
        QCOMPARE(v->GRIDPEDIDO->linhasDados(), 2);
        QCOMPARE(v->GRIDRELNOTA->linhasDados(), 2);
        QCOMPARE(v->GRIDRELNOTA_ARQSF->linhasDados(), 2);
        fechar(v);
    }

    // "Titem": the order grid shows the item type's own Titem, the full item grid
    // the type's code.
    void tipoDoItemNasGrades()
    {
        // Gives the types without a Titem a value made from their code with a prefix, so the two
        // columns cannot be equal by chance and a grid that reads the wrong one is noticed.
        executar(u"UPDATE fiscalztr_sped_tipoitem SET Titem = CONCAT('T-', TITEN) WHERE Titem IS NULL"_s);
        // Clears just the values that have the form written above, so a Titem that held something
        // else before stays as it was.
        const auto desfazer = qScopeGuard(
            [] { executar(u"UPDATE fiscalztr_sped_tipoitem SET Titem = NULL WHERE Titem = CONCAT('T-', TITEN)"_s); });
        Vista *v = abrir(8180);
        QVERIFY(v);
        const QString codigo = v->GRIDRELNOTA->texto(1, ColunaNota::Titem);
        // With an empty code the next comparison would be of a bare prefix, which says nothing
        // about the column that was read.
        QVERIFY(!codigo.isEmpty());
        QCOMPARE(v->GRIDPEDIDO->texto(1, ColunaNota::Titem), u"T-"_s + codigo);
        fechar(v);
    }

    // The two item grids show the same items, read once for both: the opening
    // sends one statement for each thing it shows, those it reads ahead included.
    void itensLidosUmaVez()
    {
        Vista *v = nullptr;
        // The opening runs inside the function, which counts the commands sent meanwhile on the
        // kept connections; v is captured by reference so that the view can be used afterwards.
        const qint64 comandos = teste::comandosNasGuardadas(u"ARVENTIS"_s, [&] { v = abrir(8180); });
        QVERIFY(v);
        QCOMPARE(v->GRIDPEDIDO->linhasDados(), 2);
        QCOMPARE(v->GRIDRELNOTA->linhasDados(), 2);
        QCOMPARE(v->GRIDPEDIDO->texto(1, 1), v->GRIDRELNOTA->texto(1, 1));
        fechar(v);
        // An exact count: a new read at the opening has to raise it, and a second read of the
        // items would break it. The view is closed before the comparison, so it does not stay open
        // when the count is wrong.
        QCOMPARE(comandos, qint64(11));
    }

    // The grids on pages out of sight are read at the opening with the others
    // and filled when their page is first shown: showing it sends nothing to any
    // server, not even the check of a kept link.
    void gradesAoMostrarSemLeitura()
    {
        // Held until the test returns, so the opening, the quiet wait and the tab changes all go
        // through the relay.
        const auto volta = pelaRele();
        Vista *v = abrir(8180);
        QVERIFY(v);
        QVERIFY(v->isVisible());
        struct Pagina {
            int geral;
            const char *conjunto;
            int aba;
            const char *grade;
        };
        // The grids that are out of sight at the opening, each with the way to its page. A null
        // conjunto means that the outer tab is enough, as for page 7, which is also the last so
        // that its grid can be checked in sight at the end.
        const Pagina paginas[] = {
            {0, "TABDADOS", 1, "GRIDRefDF"},  {1, "TABPRENOTA", 2, "GRIDRELFAT"},
            {1, "TABPRENOTA", 4, "GRIDRELNOTA_ARQSF"}, {3, "TABPRODUTO", 0, "GRIDPEDIDO"},
            {3, "TABPRODUTO", 1, "GRIDRELNOTA"}, {5, "TABFIN", 2, "GRIDPAGAMENTO"},
            {5, "TABFIN", 3, "GRIDINFOPag"},   {7, nullptr, 0, "GRIDESPECIEVOL"},
        };
        // Confirms the starting point: a grid already built at the opening would make the rest of
        // the test say nothing about building it later.
        for (const Pagina &p : paginas)
            QVERIFY2(!v->findChild<ui::Grade *>(QString::fromLatin1(p.grade)), p.grade);
        // Reads still running after the opening would otherwise be counted against the first page
        // shown. Arming the relay next starts the count again, which is why the loop can compare
        // it with zero.
        aquietar();
        rele_->armar(teste::ReleCortavel::Corte::Nenhum);
        for (const Pagina &p : paginas) {
            v->TABGERAL->setCurrentIndex(p.geral);
            if (p.conjunto)
                v->conjunto(QString::fromLatin1(p.conjunto))->setCurrentIndex(p.aba);
            // Checked after each page, so a failure names the grid whose page sent something.
            QVERIFY2(rele_->comandos() == 0, p.grade);
        }
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
        // A second walk, apart from the counting one: the grids must now exist and hold rows,
        // since a page that stayed empty would also have sent nothing.
        for (const Pagina &p : paginas) {
            auto *g = v->findChild<ui::Grade *>(QString::fromLatin1(p.grade));
            QVERIFY2(g, p.grade);
            QVERIFY2(g->linhasDados() > 0, p.grade);
        }
        // The last page shown is in sight with its rows.
        QVERIFY(v->GRIDESPECIEVOL->isVisible());
        QCOMPARE(v->GRIDESPECIEVOL->linhasDados(), 2);
        fechar(v);
    }

    // The server stops answering once the view is open: a page whose rows were
    // read ahead shows them at once, waits for no server and tells nothing.
    void paginaLidaComServidorParado_data()
    {
        // Three pages are enough here: two directly on the outer tabs and one on an inner tab.
        // linhas is the number of rows expected from what was read while the server still
        // answered.
        QTest::addColumn<int>("geral");
        QTest::addColumn<QString>("conjunto");
        QTest::addColumn<int>("aba");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<int>("linhas");
        QTest::newRow("Produto(s)") << 3 << QString() << 0 << u"GRIDPEDIDO"_s << 2;
        QTest::newRow("Transporte") << 7 << QString() << 0 << u"GRIDESPECIEVOL"_s << 2;
        QTest::newRow("Ref. Documentos Fiscais") << 0 << u"TABDADOS"_s << 1 << u"GRIDRefDF"_s << 3;
    }
    void paginaLidaComServidorParado()
    {
        QFETCH(int, geral);
        QFETCH(QString, conjunto);
        QFETCH(int, aba);
        QFETCH(QString, grade);
        QFETCH(int, linhas);
        const auto volta = pelaRele();
        Vista *v = abrir(8180);
        QVERIFY(v);
        aquietar();
        // The relay freezes at the first command sent from here on, so one read, or even the check
        // of a kept link, would set cortou(). It is armed after aquietar, so that a late read of
        // the opening does not trip it.
        rele_->armarNoComando(teste::ReleCortavel::Corte::Parado, 1);
        v->TABGERAL->setCurrentIndex(geral);
        if (!conjunto.isEmpty())
            v->conjunto(conjunto)->setCurrentIndex(aba);
        QVERIFY(!rele_->cortou());
        QVERIFY2(Servicos::atual().mensagens.vistas().empty(), qPrintable(Servicos::atual().mensagens.ultimoTexto()));
        // A failed read ends the program, as falhas shows, so this confirms that the page did not
        // fail on its way to showing its rows.
        QVERIFY(!Servicos::atual().encerramento.encerrada());
        auto *g = v->findChild<ui::Grade *>(grade);
        QVERIFY(g);
        QVERIFY(g->isVisible());
        QCOMPARE(g->linhasDados(), linhas);
        // The relay answers again before the view is closed, so that anything sent while closing
        // does not wait on a frozen server.
        rele_->armar(teste::ReleCortavel::Corte::Nenhum);
        fechar(v);
    }

    // A click on an item of the order grid picks it; the annex gets the item's
    // key (the grid's "ID"); cancelling empties the panel.
    void selecaoDoItem()
    {
        Vista *v = abrir(8180);
        QVERIFY(v);
        // The order grid is built when this page is first shown, and the click needs it in sight.
        v->TABGERAL->setCurrentIndex(3);
        QVERIFY(v->FRAPRODUTOSEL->isHidden());
        // The second row is picked, so that a view that took the first row whatever was clicked
        // would fail. Its key is 8181, the value followed below from the grid's "ID" column into
        // the view and on to the annex.
        teste::clicarLinha(v->GRIDPEDIDO, 2);
        QVERIFY(!v->FRAPRODUTOSEL->isHidden());
        QCOMPARE(v->FRAPRODUTOSEL->LBLITEMSEL->text(), u"2"_s);
        QCOMPARE(v->FRAPRODUTOSEL->LBLCODIGOSEL->text(), v->GRIDPEDIDO->texto(2, 2));
        QCOMPARE(v->FRAPRODUTOSEL->LBLNOMEPRODUTOSEL->text(), u"IMPRESSORA JATO DE TINTA AJ-200"_s);
        QCOMPARE(v->GRIDPEDIDO->texto(0, 1), u"ID"_s);
        QCOMPARE(v->LBLIDpRNF, u"8181"_s);

        auto *anexo = abertaPor<FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS>(v->FRAPRODUTOSEL->BTDETALHAR);
        QVERIFY(anexo);
        QCOMPARE(anexo->LBLIDpRNF->text(), u"8181"_s);
        // The annex belongs to the test once abertaPor returns it, and is deleted before the view
        // it was opened from.
        delete anexo;

        // Cancelling both hides the panel and empties its texts, so a later selection does not
        // start with the former item.
        QTest::mouseClick(v->FRAPRODUTOSEL->BTANULARSEL, Qt::LeftButton);
        QVERIFY(v->FRAPRODUTOSEL->isHidden());
        QVERIFY(v->FRAPRODUTOSEL->LBLITEMSEL->text().isEmpty());
        fechar(v);
    }

    // The transport button opens the transport annex on the document.
    void anexoTransporte()
    {
        Vista *v = abrir(8180);
        QVERIFY(v);
        // Brings up the page that holds the transport button, so that the click falls on a button
        // in sight.
        v->TABGERAL->setCurrentIndex(7);
        auto *anexo = abertaPor<FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE>(v->BTTRANSPORTE);
        QVERIFY(anexo);
        QCOMPARE(anexo->rotulo(u"LBLIDtransp")->text(), u"8180"_s);
        delete anexo;
        fechar(v);
    }

    // A document without items: a click on the grid picks nothing.
    void cliqueSemItens()
    {
        Vista *v = abrir(8183);
        QVERIFY(v);
        QCOMPARE(v->GRIDPEDIDO->linhasDados(), 0);
        // abrir leaves the view itself as the last screen, so the navigator is emptied for the
        // final check to mean that no annex was opened.
        Servicos::atual().navegador.limpar();
        QTest::mouseClick(v->FRAPRODUTOSEL->BTDETALHAR, Qt::LeftButton);
        QVERIFY(v->FRAPRODUTOSEL->isHidden());
        QVERIFY(v->LBLIDpRNF.isEmpty());
        QVERIFY(!Servicos::atual().navegador.ultima());
        fechar(v);
    }

    // "Dest" and "Emit" hand the party viewer the recipient and the document's company.
    void partes_data()
    {
        // Two documents of different companies and recipients, so that a viewer given fixed or
        // left-over values could not pass every row.
        QTest::addColumn<qint32>("documento");
        QTest::addColumn<bool>("destinatario");
        QTest::addColumn<QString>("crs");
        QTest::addColumn<QString>("nome");
        QTest::newRow("recipient") << 8180 << true << u"103"_s << u"INDUSTRIA METALURGICA PAULISTA LTDA"_s;
        QTest::newRow("issuer") << 8180 << false << u"1"_s << u"ARVENTIS DEMONSTRACAO LTDA"_s;
        QTest::newRow("carrier recipient") << 8183 << true << u"7302"_s << u"TRANSVALE LOGISTICA LTDA"_s;
        QTest::newRow("other company issuer") << 8183 << false << u"3001"_s
                                              << u"ARVENTIS DEMONSTRACAO COMERCIO LTDA"_s;
    }
    void partes()
    {
        QFETCH(qint32, documento);
        QFETCH(bool, destinatario);
        QFETCH(QString, crs);
        QFETCH(QString, nome);
        Vista *v = abrir(documento);
        QVERIFY(v);
        v->TABGERAL->setCurrentIndex(2);
        // Both buttons open the same class of screen, and the expected code and name tell which
        // party was handed over. The viewer's document number, checked below, shows that the
        // document goes with it.
        auto *p = abertaPor<FISCAL_SUBFRMDETALHE_RAZAO>(destinatario ? v->BTDESTINATARIO : v->BTEMITENTE);
        QVERIFY(p);
        QCOMPARE(p->LBLCRS->text(), crs);
        QCOMPARE(p->LBLRAZAO_SOCIAL->text(), nome);
        QCOMPARE(p->LBLNR_FISCAL->text(), QString::number(documento));
        delete p;
        fechar(v);
    }

    // The issuer is the document's company; the signed-in one when it names none
    // of the group. The recipient by the party-type map.
    void emitenteEDestinatario_data()
    {
        // tipo is the recipient's kind, which depends on IDtRS; the demo documents have 1 for a
        // customer and 6 for a carrier, and the supplier row sets 4.
        QTest::addColumn<QString>("mudanca");
        QTest::addColumn<qint32>("documento");
        QTest::addColumn<QString>("emitente");
        QTest::addColumn<QString>("destinatario");
        QTest::addColumn<QString>("tipo");
        QTest::newRow("own company") << QString() << 8180 << u"ARVENTIS DEMONSTRACAO LTDA"_s
                                     << u"INDUSTRIA METALURGICA PAULISTA LTDA"_s << u"CLIENTE"_s;
        QTest::newRow("second company, carrier") << QString() << 8183 << u"ARVENTIS DEMONSTRACAO COMERCIO LTDA"_s
                                                 << u"TRANSVALE LOGISTICA LTDA"_s << u"TRANSPORTADORA"_s;
        // A branch issues under its company name, not under its own.
        QTest::newRow("branch") << u"UPDATE FISCAL_ARQLF SET CE = 2 WHERE NR_FISCAL = 8180"_s << 8180
                                << u"ARVENTIS DEMONSTRACAO LTDA"_s << u"INDUSTRIA METALURGICA PAULISTA LTDA"_s
                                << u"CLIENTE"_s;
        // A company number outside the group and a missing one, in the next row, both fall back to
        // the name in the session, which initTestCase chose to be unlike the stored ones.
        QTest::newRow("company not of the group")
            << u"UPDATE FISCAL_ARQLF SET CE = 9999 WHERE NR_FISCAL = 8180"_s << 8180 << u"EMPRESA DA SESSAO"_s
            << u"INDUSTRIA METALURGICA PAULISTA LTDA"_s << u"CLIENTE"_s;
        QTest::newRow("no company") << u"UPDATE FISCAL_ARQLF SET CE = NULL WHERE NR_FISCAL = 8180"_s << 8180
                                    << u"EMPRESA DA SESSAO"_s << u"INDUSTRIA METALURGICA PAULISTA LTDA"_s
                                    << u"CLIENTE"_s;
        // The supplier's name is a marker, replaced in the test by the one stored for code 201, so
        // it does not have to be repeated here.
        QTest::newRow("supplier") << u"UPDATE FISCAL_ARQLF SET IDtRS = 4, CRS = 201 WHERE NR_FISCAL = 8180"_s << 8180
                                  << u"ARVENTIS DEMONSTRACAO LTDA"_s << u"<fornecedor>"_s << u"FORNECEDOR"_s;
        // No party code: the parties panel is left as it is, empty.
        QTest::newRow("no recipient code") << u"UPDATE FISCAL_ARQLF SET CRS = NULL WHERE NR_FISCAL = 8180"_s << 8180
                                           << QString() << QString() << QString();
    }
    void emitenteEDestinatario()
    {
        QFETCH(QString, mudanca);
        QFETCH(qint32, documento);
        QFETCH(QString, emitente);
        QFETCH(QString, destinatario);
        QFETCH(QString, tipo);
        if (!mudanca.isEmpty())
            executar(mudanca);
        // Replaced before the view is opened, with the same kind of marker that
        // registroDoDocumento uses for the form's type code.
        if (destinatario == u"<fornecedor>")
            destinatario = teste::valor(u"SELECT RAZAO_SOCIAL FROM SIS_RS_FORNECEDOR WHERE CRS = 201"_s);
        Vista *v = abrir(documento);
        QVERIFY(v);
        QCOMPARE(v->legendaDe(u"LBLEMITENTE"), emitente);
        QCOMPARE(v->legendaDe(u"LBLDESTINATARIO"), destinatario);
        QCOMPARE(v->legendaDe(u"LBLTIPO_RS_Dest"), tipo);
        fechar(v);
    }

    // Every opening starts empty: nothing of the document shown before is left.
    void segundaAberturaComecaVazia()
    {
        Vista *primeira = abrir(8180);
        QVERIFY(primeira);
        QCOMPARE(primeira->GRIDPAGAMENTO->linhasDados(), 4);
        // The first view is kept open on purpose: values held in common by the two would then show
        // up in the second. Document 8183 has no key, receivable or order, so anything found in
        // those captions would come from 8180.
        Vista *segunda = abrir(8183);
        QVERIFY(segunda);
        QVERIFY(segunda != primeira);
        QCOMPARE(segunda->legendaDe(u"LBLNR_FISCAL"), u"8183"_s);
        QVERIFY(segunda->legendaDe(u"LBLORDEMCOMPRA").isEmpty());
        QVERIFY(segunda->legendaDe(u"LBLCHAVE").isEmpty());
        QVERIFY(segunda->legendaDe(u"LBLNR_RECEITA").isEmpty());
        QCOMPARE(segunda->GRIDPAGAMENTO->linhasDados(), 0);
        QCOMPARE(segunda->GRIDRefDF->linhasDados(), 0);
        // Without billing or a status that shows it, neither the financial page nor Ctrl E/S may
        // be offered, although both are on the first view.
        QVERIFY(!segunda->abaOferecida(u"TABGERAL", 5));
        QVERIFY(!segunda->abaOferecida(u"TABGERAL", 9));
        fechar(primeira);
        fechar(segunda);
    }

    // The screen fits the smallest monitor the program serves, its buttons in sight.
    void cabeNaTela()
    {
        // Kept for the whole test, as its effect must be in force when the view is opened and
        // measured.
        teste::MolduraDeDesktop moldura;
        Vista *v = abrir(8180);
        QVERIFY(v);
        QVERIFY(QRect(0, 0, 1024, 768).contains(teste::naTela(v)));
        // Walks the tabs by index, hidden ones included in the count, so those not offered are
        // skipped and not brought to the front.
        for (int aba = 0; aba < v->TABGERAL->count(); ++aba) {
            if (!v->abaOferecida(u"TABGERAL", aba))
                continue;
            v->TABGERAL->setCurrentIndex(aba);
            // A page built as it comes into sight leaves the screen within the desktop.
            QVERIFY(QRect(0, 0, 1024, 768).contains(teste::naTela(v)));
            // The comparison with an empty text means that no button was found out of view;
            // otherwise the failure prints the one that was.
            QCOMPARE(teste::botaoForaDeVista(v), QString());
            // The tab's index is part of the picture's name, so the pages do not overwrite each
            // other.
            teste::retratar(*v, u"nfe_propria_saida_"_s + QString::number(aba));
        }
        fechar(v);
    }

    // Every box of every page shows its whole stored text (the emission time
    // with its zone, the program's version), on either monitor.
    void caixasInteiras_data()
    {
        QTest::addColumn<QSize>("monitor");
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1280x1024") << QSize(1280, 1024);
    }
    void caixasInteiras()
    {
        QFETCH(QSize, monitor);
        const QRect area(QPoint(0, 0), monitor);
        // Set before the view is opened, so that the screen is sized for the monitor of this row
        // and not for the one the test runs on.
        ui::fixarAreaDisponivel(area);
        const teste::MolduraDeDesktop moldura;
        Vista *v = abrir(8180);
        QVERIFY(v);
        // The boxes are measured below, so the window has to be on screen with its final layout
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(v));
        QCOMPARE(v->legendaDe(u"LBLdhEmi"), u"2026-11-20T10:15:00-03:00"_s);
        QCOMPARE(v->legendaDe(u"LBLverProc"), u"ARVENTIS 18.8"_s);
        // The selected item's panel in sight too.
        v->TABGERAL->setCurrentIndex(3);
        // Picking an item brings its panel into sight, so its boxes are measured together with the
        // others; the test then returns to the first tab.
        teste::clicarLinha(v->GRIDPEDIDO, 1);
        QVERIFY(v->FRAPRODUTOSEL->isVisible());
        v->TABGERAL->setCurrentIndex(0);
        const QStringList cortadas = teste::caixasCortadas(v);
        // The list is joined by line breaks, so one failure shows every box that was cut.
        QVERIFY2(cortadas.isEmpty(), qPrintable(cortadas.join(u'\n')));
        QVERIFY(area.contains(teste::naTela(v)));
        for (int aba = 0; aba < v->TABGERAL->count(); ++aba) {
            if (!v->abaOferecida(u"TABGERAL", aba))
                continue;
            v->TABGERAL->setCurrentIndex(aba);
            QCOMPARE(teste::botaoForaDeVista(v), QString());
            // The monitor's size is in the name as well, since both rows run through the same
            // tabs.
            teste::retratar(*v, u"nfe_propria_saida_%1x%2_%3"_s.arg(monitor.width()).arg(monitor.height()).arg(aba));
        }
        fechar(v);
        // Gives the choice of the area back to the program, so the tests after this one do not run
        // with the size of the last monitor.
        ui::fixarAreaDisponivel(std::nullopt);
    }

    // Where a caption stands by its value, and a code, symbol or caption beside the
    // value it belongs to: left of it on its row, or over it.
    void posicoes_data()
    {
        QTest::addColumn<int>("geral");
        QTest::addColumn<QString>("conjunto");
        QTest::addColumn<int>("aba");
        QTest::addColumn<QString>("primeiro"); // a label's name, or a caption's text
        QTest::addColumn<QString>("segundo");
        QTest::addColumn<bool>("aoLado");      // left of it; otherwise over it
        // primeiro is always the one expected to the left or above. A code at the right of its
        // text is therefore written with the text first, as in "direction code right".
        auto r = [](const char *nome, int geral, const char *conjunto, int aba, const QString &primeiro,
                    const char *segundo, bool aoLado) {
            QTest::newRow(nome) << geral << QString::fromLatin1(conjunto) << aba << primeiro
                                << QString::fromLatin1(segundo) << aoLado;
        };
        // Identification: captions over the values, the code right of its text.
        r("time caption over", 0, "TABDADOS", 0, u"EMISSAO/HORA - UTC"_s, "LBLdhEmi", false);
        r("direction code right", 0, "TABDADOS", 0, u"LBLTIPO_NF"_s, "LBLtpNF", true);
        r("key then its digit", 0, "TABDADOS", 0, u"LBLCHAVE"_s, "LBLcDV", true);
        r("cNF over its value", 0, "TABDADOS", 0, u"cNF"_s, "LBLcNF", false);
        // Classification: the issuer's and the entry type's codes left, the operation's and the situation's right.
        r("issuer code left", 1, "TABPRENOTA", 3, u"LBLIDF_EM"_s, "LBLIDENTIFICA_EMITENTE", true);
        r("entry type code left", 1, "TABPRENOTA", 3, u"LBLTLDF"_s, "LBLLDF", true);
        r("operation code right", 1, "TABPRENOTA", 3, u"LBLOPERACAO_ESPECIFICA"_s, "LBLOFE", true);
        r("operation type code left", 1, "TABPRENOTA", 3, u"LBLIDtOFE"_s, "LBLTIPO_OFE", true);
        r("model code left", 1, "TABPRENOTA", 3, u"LBLIDmDF"_s, "LBLMODELO_FISCAL", true);
        r("situation code right", 1, "TABPRENOTA", 3, u"LBLSITUACAODOCFISCAL"_s, "LBLIDsitdf", true);
        r("DT LDF over", 1, "TABPRENOTA", 3, u"DT LDF"_s, "LBLDT_LDF", false);
        // Billing number and fiscal-book period: the caption left of the value.
        r("NR FAT. left", 1, "TABPRENOTA", 2, u"NR FAT.:"_s, "LBLNR_FAT", true);
        r("nAEF left", 1, "TABPRENOTA", 4, u"nAEF"_s, "LBLnAEF", true);
        r("book entry type over", 1, "TABPRENOTA", 4, u"IDtTLF -TIPO DE LANÇAMENTO DO DOCUMENTO FISCAL"_s,
          "LBLTIPO_TLDF", false);
        r("book entry code right", 1, "TABPRENOTA", 4, u"LBLTIPO_TLDF"_s, "LBLIDtTLF", true);
        // Totals: the first row's two captions left of their values, the others over them.
        r("TOTAL NOTA FISCAL left", 4, "", 0, u"TOTAL NOTA FISCAL"_s, "LBLvTotNF", true);
        r("TOTAL DOS PRODUTOS left", 4, "", 0, u"TOTAL DOS PRODUTOS"_s, "LBLvTotPROD", true);
        r("BASE ICMS over", 4, "", 0, u"BASE ICMS"_s, "LBLvTotBCICMS", false);
        r("ICMS UF REMETENTE over", 4, "", 0, u"ICMS UF REMETENTE"_s, "LBLvTotICMSUF_Rem", false);
        // Billing: captions over; the currency symbol before the service and sale totals, "R$" before the billing's.
        r("nFat over", 5, "TABFIN", 0, u"nFat"_s, "LBLnFat", false);
        r("symbol before service", 5, "TABFIN", 1, u"LBLSIGLA_SERV"_s, "LBLvTotServ", true);
        r("symbol before sale", 5, "TABFIN", 1, u"LBLSIGLA_VDA"_s, "LBLvTotVda", true);
        r("R$ before billing total", 5, "TABFIN", 1, u"R$"_s, "LBLvTotFat", true);
        r("control number right", 5, "TABFIN", 1, u"LBLCTRLE"_s, "LBLNR_CTRLE", true);
        // The recipient's code at the right end of its row.
        r("recipient code right", 2, "", 0, u"LBLDESTINATARIO"_s, "LBLCRS", true);
    }
    void posicoes()
    {
        QFETCH(int, geral);
        QFETCH(QString, conjunto);
        QFETCH(int, aba);
        QFETCH(QString, primeiro);
        QFETCH(QString, segundo);
        QFETCH(bool, aoLado);
        Vista *v = abrir(8180);
        QVERIFY(v);
        v->TABGERAL->setCurrentIndex(geral);
        if (!conjunto.isEmpty())
            v->conjunto(conjunto)->setCurrentIndex(aba);
        // Lets pending layout work finish, because the positions compared below are not settled
        // right after a page is built.
        QCoreApplication::processEvents();
        // A text that starts with LBL is taken as a widget's name; any other is matched with the
        // caption shown. Captions are limited to visible labels, since the same words may stand on
        // other pages too.
        const auto achar = [v](const QString &nome) -> QLabel * {
            if (nome.startsWith(u"LBL"))
                return v->findChild<QLabel *>(nome);
            for (QLabel *l : v->findChildren<QLabel *>())
                if (l->text() == nome && l->isVisible())
                    return l;
            return nullptr;
        };
        QLabel *a = achar(primeiro);
        QLabel *b = achar(segundo);
        QVERIFY2(a && a->isVisible(), qPrintable(primeiro));
        QVERIFY2(b && b->isVisible(), qPrintable(segundo));
        // Both labels are mapped to the view's coordinates, because they may lie in different
        // frames and their own positions would not be comparable.
        const QRect ra(a->mapTo(v, QPoint(0, 0)), a->size());
        const QRect rb(b->mapTo(v, QPoint(0, 0)), b->size());
        // Each arg fills the lowest marker still left, so the order of the calls has to follow the
        // numbers. The text gives both rectangles, so a failure can be understood without running
        // the test again.
        const QString onde = u"%1 at %2,%3 %4x%5; %6 at %7,%8 %9x%10"_s.arg(primeiro)
                                 .arg(ra.x()).arg(ra.y()).arg(ra.width()).arg(ra.height())
                                 .arg(segundo)
                                 .arg(rb.x()).arg(rb.y()).arg(rb.width()).arg(rb.height());
        if (aoLado) {
            // QRect::right() is the last column inside the rectangle, so two labels that touch
            // still pass: one at 10 with width 50 ends at 59, and the next may start at 60 but not
            // at 59.
            QVERIFY2(ra.right() < rb.left(), qPrintable(onde));
            // Sharing part of their height is enough to count as the same row, so labels of
            // different heights need not line up exactly.
            QVERIFY2(ra.top() < rb.bottom() && rb.top() < ra.bottom(), qPrintable(onde));
        } else {
            // The same two tests turned by a quarter: the first must end above the second, and
            // they must share part of their width.
            QVERIFY2(ra.bottom() < rb.top(), qPrintable(onde));
            QVERIFY2(ra.left() < rb.right() && rb.left() < ra.right(), qPrintable(onde));
        }
        fechar(v);
    }

    // A failing read is recorded under the tag and name of the procedure that
    // made it, and the program ends: the document record and the volumes list.
    void falhas_data()
    {
        // aba is the page to open after the view, and -1 stands for a failure expected while
        // opening, where no tab is changed.
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<int>("aba");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("procedimento");
        QTest::newRow("document") << u"derec_embalagem_idtipo"_s << -1 << u"T-0680-000012"_s << u"MOSTRAR_DADOS"_s;
        QTest::newRow("volumes") << u"fiscal_arqlf_transp_vol_lacres"_s << 7 << u"D149102"_s
                                 << u"CARREGAR_GRIDESPECIEVOL"_s;
    }
    void falhas()
    {
        QFETCH(QString, tabela);
        QFETCH(int, aba);
        QFETCH(QString, etiqueta);
        QFETCH(QString, procedimento);
        // Emptied first, so that the single entry expected below can only come from this opening.
        teste::limparRegistroErros();
        // The renamed table makes the read fail in the database itself, so the failure takes the
        // same way as a real one.
        executar(u"RENAME TABLE %1 TO tst_fora_de_lugar"_s.arg(tabela));
        Vista *v = abrir(8180);
        // The tab is changed only when there is a view and the program has not been ended already,
        // as the opening may fail by itself.
        if (v && aba >= 0 && !Servicos::atual().encerramento.encerrada())
            v->TABGERAL->setCurrentIndex(aba);
        fechar(v);
        // The table gets its name back before the first check: a failed check returns at once, and
        // the tests after this one would then find the table missing.
        executar(u"RENAME TABLE tst_fora_de_lugar TO %1"_s.arg(tabela));
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        // Exactly one entry: the failure is neither lost nor recorded again further up the chain
        // of calls.
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r[0].texto(u"ERRO"), procedimento);
    }

    // Exit closes the screen.
    void sair()
    {
        Vista *v = abrir(8180);
        QVERIFY(v);
        // A QPointer turns null when its object is destroyed, so it can be asked safely after v
        // has become a dangling pointer.
        QPointer<Vista> p(v);
        // Set here so that closing also deletes the view, which is what the final check looks for.
        // fechar is not used, as it clears this attribute and deletes the view itself.
        v->setAttribute(Qt::WA_DeleteOnClose, true);
        QTest::mouseClick(v->botaoVista(u"BTSAIR"), Qt::LeftButton);
        // A close with that attribute asks for a deferred deletion, which waits for the event
        // loop. Sending the pending events of that kind carries it out now, before the pointer is
        // checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!p);
    }
};

ARV_TEST_MAIN(tst_FiscalSubfrmnfeProprioSaida)
#include "tst_fiscal_subfrmnfe_proprio_saida.moc"
