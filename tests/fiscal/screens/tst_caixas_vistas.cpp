// Every fiscal-document view on the demo documents, at the two monitor sizes the
// program serves: each box of each page shows its whole stored text.
#include "fiscal/screens/correction_letter/fiscal_frmcce_detalhe.h"
#include "fiscal/screens/party_viewer/fiscal_subfrmdetalhe_razao.h"
#include "fiscal/screens/vistas_documento.h"
#include "fiscal/screens/vistas_modelo.h"

#include "core/db/sessao.h"
#include "core/ui/area_tela.h"
#include "core/ui/tela.h"

#include "banco_teste.h"
#include "comandos_teste.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>

using namespace arv;
using namespace arv::fiscal;
using namespace Qt::Literals::StringLiterals;
using teste::Servicos;

namespace {

// Fields that are not passed here keep the defaults of ChaveDocumento. An empty nrFiscal or tpNF
// stays empty and does not become 0.
ChaveDocumento chave(Emissor emissor, qint32 modelo, std::optional<qint32> nrFiscal, std::optional<qint32> tpNF)
{
    ChaveDocumento k;
    k.emissor = emissor;
    k.modelo = modelo;
    k.nrFiscal = nrFiscal;
    k.tpNF = tpNF;
    return k;
}

using Abertura = std::function<void(const db::Sessao &)>;

// The key is captured by value, because the opening runs later, when the test row is executed and
// the caller's key is gone.
Abertura pelaBusca(VistaDocumento vista, ChaveDocumento k)
{
    return [vista, k](const db::Sessao &s) { abridorDaVista(vista)(s, k, nullptr); };
}

} // namespace

// Lets QTest store the opening as a column of the data table and QFETCH take it out again. It has
// to stand outside any namespace.
Q_DECLARE_METATYPE(Abertura)

class tst_CaixasVistas : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

private Q_SLOTS:
    void initTestCase()
    {
        sessao_.CUS = 1;
        sessao_.usuario = u"DEMO"_s;
        sessao_.cRSS = 1;
        sessao_.empresa = u"EMPRESA DA SESSAO"_s;
        sessao_.data = QDate(2026, 12, 1);
        teste::BancoTeste::atual().carregarDocumentosFiscaisDemo();
    }
    void init() { Servicos::atual().limpar(); }
    // Takes back the fixed monitor area even when a check ended the test early, so that it does
    // not reach the next test.
    void cleanup() { ui::fixarAreaDisponivel(std::nullopt); }

    void caixasInteiras_data()
    {
        QTest::addColumn<Abertura>("abrir");
        QTest::addColumn<QSize>("monitor");
        // The correction letter opens without a document. The two choices are made first, then the
        // number is typed and Return starts the search. A failing QVERIFY in here leaves only the
        // lambda.
        const auto cce = [](const db::Sessao &s) {
            abrirFiscalFrmCceDetalhe(s, nullptr);
            auto *t = qobject_cast<FISCAL_FRMCCe_DETALHE *>(Servicos::atual().navegador.ultima());
            QVERIFY(t);
            teste::escolher(t->CMBSEL, u"CONSULTA NFe"_s);
            teste::escolher(t->CMBOPCAO, u"EMISSÃO PROPRIA"_s);
            t->TXTNUMERO->setText(u"8180"_s);
            QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        };
        // The service invoices are found by numbers of their own, prNfse for an issued one and
        // nrLcdf for a received one, so the fiscal number stays empty.
        ChaveDocumento nfse = chave(Emissor::Proprio, 99, std::nullopt, std::nullopt);
        nfse.prNfse = 8300;
        ChaveDocumento nfseRecebida = chave(Emissor::Terceiro, 99, std::nullopt, std::nullopt);
        nfseRecebida.nrLcdf = 8310;
        const std::pair<const char *, Abertura> vistas[] = {
            {"own outgoing NF-e",
             pelaBusca(VistaDocumento::NfePropriaSaida, chave(Emissor::Proprio, 55, 8180, 1))},
            {"own entry NF-e", pelaBusca(VistaDocumento::NfePropriaEntrada, chave(Emissor::Proprio, 55, 8210, 0))},
            {"received NF-e", pelaBusca(VistaDocumento::NfeTerceiro, chave(Emissor::Terceiro, 55, 8240, std::nullopt))},
            {"own NFC-e", [](const db::Sessao &s) { abrirNfcePropria(s, chave(Emissor::Proprio, 65, 8330, 1), nullptr); }},
            {"received NFC-e",
             [](const db::Sessao &s) { abrirNfceTerceiro(s, chave(Emissor::Terceiro, 65, 8331, 1), nullptr); }},
            {"own CT-e", [](const db::Sessao &s) { abrirCtePropria(s, chave(Emissor::Proprio, 57, 8390, 1), nullptr); }},
            {"received CT-e",
             [](const db::Sessao &s) { abrirCteTerceiro(s, chave(Emissor::Terceiro, 57, 8391, 1), nullptr); }},
            {"issued NFS-e", pelaBusca(VistaDocumento::NfsePropria, nfse)},
            {"received NFS-e", pelaBusca(VistaDocumento::NfseTerceiro, nfseRecebida)},
            {"correction letter's NF-e", cce},
            {"party viewer of an NF-e's recipient",
             [](const db::Sessao &s) {
                 // This viewer takes no document key. It gets the role, the party and the
                 // document's numbers ready made, the latter as text.
                 aberturas::DetalheRazao d;
                 d.papel = u"DESTINATARIO-NFe PROPRIO-SAIDA"_s;
                 d.IDtRS = 1;
                 d.CRS = 103;
                 d.NR_FISCAL = u"8180"_s;
                 d.NR_DF = u"008180"_s;
                 abrirFiscalSubfrmDetalheRazao(s, d, nullptr);
             }},
        };
        // Every view is combined with both monitors: 11 views give 22 rows, each named after its
        // view and size.
        for (const auto &[nome, abrir] : vistas)
            for (const QSize monitor : {QSize(1024, 768), QSize(1280, 1024)})
                QTest::addRow("%s %dx%d", nome, monitor.width(), monitor.height()) << abrir << monitor;
    }
    // Opens one view on one monitor, measures it while it is on screen, destroys it and only then
    // reports the boxes that were cut.
    void caixasInteiras()
    {
        QFETCH(Abertura, abrir);
        QFETCH(QSize, monitor);
        const QRect area(QPoint(0, 0), monitor);
        // Fixed before the view is opened, so that whatever the view reads of the available area
        // is already that of the tested monitor.
        ui::fixarAreaDisponivel(area);
        // Stays in place until the end of the function, so it covers both the showing and the
        // measuring of the view.
        const teste::MolduraDeDesktop moldura;
        Servicos::atual().navegador.limpar();
        abrir(sessao_);
        QWidget *v = Servicos::atual().navegador.ultima();
        QVERIFY(v);
        // The view is deleted by hand further down, so its closing must not do it as well.
        v->setAttribute(Qt::WA_DeleteOnClose, false);
        v->show();
        QVERIFY(QTest::qWaitForWindowExposed(v));
        // The texts are collected now, since the boxes are gone after the delete. Their check
        // waits until then, so that a cut box does not leave the view open for the next row.
        const QStringList cortadas = teste::caixasCortadas(v);
        // A document was on display: its pages' boxes hold its values.
        int cheias = 0;
        // Only labels with a frame count as boxes; plain captions have none. Each framed label
        // with a text adds 1.
        for (const QLabel *l : v->findChildren<QLabel *>())
            cheias += l->frameShape() != QFrame::NoFrame && !l->text().isEmpty();
        // An empty view has nothing to cut and would pass unnoticed. Ten filled boxes are the
        // least that counts as a document on display.
        QVERIFY2(cheias >= 10, qPrintable(QString::number(cheias)));
        QVERIFY(area.contains(teste::naTela(v)));
        delete v;
        QVERIFY2(cortadas.isEmpty(), qPrintable(cortadas.join(u'\n')));
        // A load that failed would have ended the program, even if a window is still there to
        // measure.
        QVERIFY(Servicos::atual().encerramento.encerrada() == false);
    }
};

// The moc output below belongs to the class defined in this source file.
ARV_TEST_MAIN(tst_CaixasVistas)
#include "tst_caixas_vistas.moc"
