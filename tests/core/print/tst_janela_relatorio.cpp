// The report window: the document shown as its pages print, nothing printed until
// "Imprimir", the print the printer choice with copies on the workstation's report
// printer and run under the caller's guard; a document that fails to render is
// thrown to the caller.
#include "core/print/escritor_pagina.h"
#include "core/print/janela_relatorio.h"
#include "core/print/impressoras.h"

#include "relatorio_teste.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QPrintPreviewWidget>
#include <QPushButton>

#include <stdexcept>

using namespace arv;
using namespace arv::impressao;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString kRelatorio = u"HP LaserJet 1020"_s;

// Two pages: a line on each.
void duasPaginas(EscritorPagina &e)
{
    e.imprimir(u"PRIMEIRA PAGINA"_s, Linha::Terminada);
    e.novaPagina();
    e.imprimir(u"SEGUNDA PAGINA"_s, Linha::Terminada);
    e.encerrarDocumento();
}

teste::NavegadorTeste &navegador()
{
    return teste::Servicos::atual().navegador;
}

} // namespace

class tst_JanelaRelatorio : public QObject {
    Q_OBJECT

    teste::ImpressorasFixas lista_{{u"PDF"_s, kRelatorio}};
    teste::SaidaGravadora saida_;
    teste::DialogoImpressoraRoteirizado dialogo_;
    int guardadas_ = 0;

    Relatorio relatorio(Documento documento = duasPaginas)
    {
        Relatorio r;
        r.titulo = u"RECIBO DE COMISSÃO"_s;
        r.cCUARV = 12;
        r.nomePdf = u"RECIBO"_s;
        r.documento = std::move(documento);
        r.guarda = [this](const std::function<void()> &f) {
            ++guardadas_;
            f();
        };
        return r;
    }

private Q_SLOTS:
    void initTestCase()
    {
        ListaImpressoras::instalar(&lista_);
        Saida::instalar(&saida_);
        DialogoImpressora::instalar(&dialogo_);
        teste::BancoTeste::atual().executarScript(
            u"arventis"_s, u"INSERT INTO arventis_computador_printer"
                           " (cCUARV, DEVICE_ETIQUETA, DEVICE_RELATORIO, DEVICE_CUPOM, DEVICE_DANFE, SIT_REG) VALUES"
                           " (12, 'ZEBRA ZD220', 'HP LaserJet 1020', 'EPSON TM-T20', 'Brother DANFE', 'E')"_s);
    }

    void cleanupTestCase()
    {
        ListaImpressoras::instalar(nullptr);
        Saida::instalar(nullptr);
        DialogoImpressora::instalar(nullptr);
        esquecerImpressoraAtual();
    }

    void init()
    {
        saida_.impressos.clear();
        dialogo_.abertoEm.clear();
        dialogo_.resposta.reset();
        guardadas_ = 0;
        teste::Servicos::atual().limpar();
        esquecerImpressoraAtual();
    }

    // Shown with every page, within a 1024x768 monitor with its buttons in sight, and
    // nothing printed by showing it.
    void mostraSemImprimir()
    {
        const teste::MolduraDeDesktop desktop;
        struct {
            bool vista = false, exposta = false, cabe = false, larga = false;
            QString titulo, imprimir, sair, foraDeVista;
            int paginas = 0;
            QPrintPreviewWidget::ZoomMode zoom = QPrintPreviewWidget::CustomZoom;
        } visto;
        navegador().aoAbrir([&](QDialog *d) {
            auto *t = qobject_cast<TelaRelatorio *>(d);
            if (!t)
                return int(QDialog::Rejected);
            visto.vista = true;
            visto.exposta = QTest::qWaitForWindowExposed(t);
            teste::retratar(*t, u"janela_relatorio"_s);
            visto.titulo = t->windowTitle();
            visto.paginas = t->paginas();
            visto.imprimir = t->BTIMPRIMIR->text();
            visto.sair = t->BTSAIR->text();
            visto.cabe = QRect(0, 0, 1024, 768).contains(teste::naTela(t));
            visto.foraDeVista = teste::botaoForaDeVista(t);
            visto.zoom = t->PREVIA->zoomMode();
            visto.larga = t->PREVIA->width() > 600;
            t->BTSAIR->click();
            return t->result();
        });
        mostrarRelatorio(relatorio(), nullptr);
        QVERIFY(visto.vista);
        QVERIFY(visto.exposta);
        QCOMPARE(visto.titulo, u"RECIBO DE COMISSÃO"_s);
        QCOMPARE(visto.paginas, 2);
        QCOMPARE(visto.imprimir, u"&Imprimir"_s);
        QCOMPARE(visto.sair, u"Sai&r"_s);
        QVERIFY(visto.cabe);
        QCOMPARE(visto.foraDeVista, QString());
        // The page fills the window's width: readable, not a thumbnail.
        QVERIFY(visto.zoom == QPrintPreviewWidget::FitToWidth);
        QVERIFY(visto.larga);
        QCOMPARE(saida_.impressos.size(), size_t(0));
        QCOMPARE(dialogo_.abertoEm, QStringList());
        QCOMPARE(guardadas_, 0);
    }

    // "Imprimir" opens the printer dialog on the workstation's report printer, prints each
    // copy chosen as a whole document under the caller's guard, and leaves the window open;
    // a cancel prints nothing.
    void imprimir_data()
    {
        QTest::addColumn<bool>("cancela");
        QTest::addColumn<int>("copias");
        QTest::newRow("duas copias") << false << 2;
        QTest::newRow("cancelar") << true << 0;
    }

    void imprimir()
    {
        QFETCH(bool, cancela);
        QFETCH(int, copias);
        if (!cancela)
            dialogo_.resposta = Escolha{kRelatorio, copias};
        bool aberta = false;
        navegador().aoAbrir([&](QDialog *d) {
            auto *t = qobject_cast<TelaRelatorio *>(d);
            if (!t)
                return int(QDialog::Rejected);
            t->BTIMPRIMIR->click();
            aberta = t->isVisible();
            t->BTSAIR->click();
            return t->result();
        });
        mostrarRelatorio(relatorio(), nullptr);
        QVERIFY(aberta);
        QCOMPARE(dialogo_.abertoEm, QStringList{kRelatorio});
        QCOMPARE(guardadas_, 1);
        QCOMPARE(int(saida_.impressos.size()), copias);
        for (const teste::SaidaGravadora::Impresso &i : saida_.impressos) {
            QVERIFY(i.arquivo.isEmpty());
            QCOMPARE(teste::linhasImpressas(*i.escritor), (QStringList{u"PRIMEIRA PAGINA"_s, u"SEGUNDA PAGINA"_s}));
        }
    }

    // A document that fails while the window pages it closes the window, and the failure
    // reaches the caller (whose guard records it) once the window is gone.
    void falhaDoDocumento()
    {
        QPointer<QDialog> janela;
        bool fechada = false;
        navegador().aoAbrir([&](QDialog *d) {
            janela = d;
            // The window closes itself on the failure.
            for (int i = 0; i < 50 && d->isVisible(); ++i)
                QTest::qWait(10);
            fechada = !d->isVisible();
            return d->result();
        });
        bool lancou = false;
        try {
            mostrarRelatorio(relatorio([](EscritorPagina &) { throw std::runtime_error("sem relatorio"); }), nullptr);
        } catch (const std::runtime_error &e) {
            lancou = QByteArray(e.what()) == "sem relatorio";
        }
        QVERIFY(lancou);
        QVERIFY(fechada);
        QVERIFY(!janela);
        QCOMPARE(saida_.impressos.size(), size_t(0));
    }
};

ARV_TEST_MAIN(tst_JanelaRelatorio)
#include "tst_janela_relatorio.moc"
