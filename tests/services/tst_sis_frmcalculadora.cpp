/*
 * These Qt Test cases drive a calculator window through real mouse clicks and key presses, then
 * compare its labels, tape list, panels and recorded messages with fixed texts. A test gets its
 * window from abrir(), which opens it through the service function and picks it up from the
 * navigator, and checks the pointer before going on. The messages, the navigator and the shutdown
 * state live in one shared service object, so cleanup() deletes the windows and clears that object
 * after each test or data row. Tests therefore start from a fresh window and an empty message list
 * and do not depend on their order.
 */
#include "core/db/sessao.h"
#include "services/sis_frmcalculadora.h"

#include "teste_main.h"
#include "tela_teste.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace arv;
using namespace Qt::StringLiterals;
using servicos::SIS_FRMCALCULADORA;

namespace {

teste::Servicos &svc()
{
    return teste::Servicos::atual();
}

QStringList linhas(const QListWidget *l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

} // namespace

// Qt Test runs the private slots as tests, pairs a slot with the one of the same name ending in
// _data, and calls cleanup() after each test or row. Helpers must stay outside the slots section
// or they would be run as tests.
class tst_SisFrmCalculadora : public QObject {
    Q_OBJECT

private:
    db::Sessao sessao_;

    // Opens the window the way the program does and then asks the navigator for the last one
    // opened. The cast gives null when that is some other window, so callers check the result with
    // QVERIFY first. Pending events are run before returning, so that showing and focus have taken
    // effect when a test reads them.
    SIS_FRMCALCULADORA *abrir()
    {
        servicos::abrirSisFrmCalculadora(sessao_, nullptr);
        auto *t = qobject_cast<SIS_FRMCALCULADORA *>(svc().navegador.ultima());
        if (t)
            QCoreApplication::processEvents();
        return t;
    }

    // Clicks a key only if it is visible. QVERIFY leaves just the function it stands in, so a
    // hidden key marks the test as failed and skips the click, while the calling test carries on
    // with its next line.
    static void clicar(QPushButton *b)
    {
        QVERIFY(b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton);
    }

private Q_SLOTS:
    void cleanup()
    {
        // QPointer turns null when its widget is destroyed. If deleting one window also destroys
        // another in the list, the later delete then acts on null and does nothing.
        QList<QPointer<QWidget>> telas;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<SIS_FRMCALCULADORA *>(w))
                telas << w;
        qDeleteAll(telas);
        // Cleared after the windows are gone, so whatever they report while closing does not reach
        // the next test.
        svc().limpar();
    }

    // Opening: identity, title, the entry panel in front, the focus on 1.
    void abertura()
    {
        SIS_FRMCALCULADORA *t = abrir();
        QVERIFY(t);
        QCOMPARE(t->windowTitle(), u"CALCULADORA"_s);
        QCOMPARE(t->CFS, 97);
        QCOMPARE(t->LBLSELECAO, u"CALCULADORA"_s);
        QCOMPARE(t->PRC, std::optional<qint32>(9701));
        QCOMPARE(t->PSE, std::nullopt);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QVERIFY(t->FRA1->isVisible());
        // The entry panel and the total panel take turns: FRA1 shows while a calculation is being
        // entered, FRATOTAL after the equals key.
        QVERIFY(!t->FRATOTAL->isVisible());
        QVERIFY(t->FRASUBTOTAL->isVisible());
        QVERIFY(t->BTCIENTIFICA->isVisible());
        QVERIFY(t->BTFINANCEIRA->isVisible());
        // Printing is offered only once a total exists; somaPelasTeclas() sees this button appear.
        QVERIFY(!t->BtImp->isVisible());
        QVERIFY(t->BTAJUDA->isVisible());
        QCOMPARE(t->LBLMSUB->text(), u"SUBTOTAL"_s);
        QCOMPARE(t->LBLT1->text(), u"TOTAL"_s);
        QCOMPARE(t->LSTBOX1->count(), 0);
        QCOMPARE(QApplication::focusWidget(), t->BT[1]);
        QVERIFY(svc().mensagens.vistas().empty());
        QCOMPARE(t->pos(), QPoint(0, 0));
    }

    // The faces, sizes and alignments the displays, keys and tape are drawn in.
    void aparencia_data()
    {
        // The column names must match the QFETCH names in aparencia(). An empty family or an
        // alignment of 0 means that the row does not check that property.
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QString>("familia");
        QTest::addColumn<qreal>("pontos");
        QTest::addColumn<int>("alinhamento"); // 0: not a display
        const int centro = int(Qt::AlignCenter);
        const int esquerda = int(Qt::AlignLeft | Qt::AlignVCenter);
        QTest::newRow("entry") << u"LBLT"_s << u"Arial"_s << 36.0 << centro;
        QTest::newRow("operation") << u"LBLOPERACAO"_s << QString() << 8.25 << centro;
        QTest::newRow("subtotal") << u"LBLSUBTOTAL"_s << QString() << 27.0 << esquerda;
        QTest::newRow("total") << u"LBLTOTAL"_s << QString() << 48.0 << esquerda;
        QTest::newRow("digit") << u"BT7"_s << u"MS Sans Serif"_s << 24.0 << 0;
        QTest::newRow("equals") << u"BTIGUAL"_s << u"MS Sans Serif"_s << 24.0 << 0;
        QTest::newRow("clear") << u"BTLIMPA"_s << u"MS Sans Serif"_s << 13.5 << 0;
        QTest::newRow("tape") << u"LSTBOX1"_s << u"MS Sans Serif"_s << 24.0 << 0;
    }

    void aparencia()
    {
        QFETCH(QString, controle);
        QFETCH(QString, familia);
        QFETCH(qreal, pontos);
        QFETCH(int, alinhamento);
        SIS_FRMCALCULADORA *t = abrir();
        QVERIFY(t);
        auto *w = t->findChild<QWidget *>(controle);
        QVERIFY(w);
        if (!familia.isEmpty())
            QCOMPARE(w->font().family(), familia);
        QCOMPARE(w->font().pointSizeF(), pontos);
        QVERIFY(w->font().bold());
        // Only rows for labels carry an alignment, so keys and the tape never reach this cast,
        // which would give null for them. The flags are compared as a whole: 27-point LBLSUBTOTAL
        // must be exactly left plus vertically centred.
        if (alinhamento)
            QCOMPARE(int(qobject_cast<QLabel *>(w)->alignment()), alinhamento);
    }

    // "12 + 3 =" clicked on the keys: tape, panels, displays and "Im&primir".
    void somaPelasTeclas()
    {
        SIS_FRMCALCULADORA *t = abrir();
        QVERIFY(t);
        clicar(t->BT[1]);
        clicar(t->BT[2]);
        QCOMPARE(t->LBLT->text(), u"12"_s);
        clicar(t->BTSOMAR);
        QCOMPARE(t->FRA1->title(), u"SOMAR"_s);
        QCOMPARE(t->LBLOPERACAO->text(), u"SOMANDO VALORES"_s);
        // The operator key moves the 12 to the tape and empties the entry for the next number.
        // With a single operand there is no subtotal yet, so that label stays empty.
        QCOMPARE(t->LBLT->text(), QString());
        QCOMPARE(t->LBLSUBTOTAL->text(), QString());
        clicar(t->BT[3]);
        clicar(t->BTIGUAL);
        // The tape keeps each operand with its operator in front, then the result twice: once
        // after the equals sign and once under the total heading.
        QCOMPARE(linhas(t->LSTBOX1), (QStringList{u"+12"_s, u"+3"_s, u"=15"_s, u"TOTAL >> "_s, u"15"_s}));
        QCOMPARE(t->LBLTOTAL->text(), u"15"_s);
        QCOMPARE(t->LBLSUBTOTAL->text(), u"15"_s);
        QVERIFY(!t->FRA1->isVisible());
        QVERIFY(t->FRATOTAL->isVisible());
        QVERIFY(t->BtImp->isVisible());
        teste::retratar(*t, u"calculadora_total"_s);

        // A digit now warns and still goes into the hidden entry.
        clicar(t->BT[4]);
        QCOMPARE(svc().mensagens.textos(), QStringList{u"PARA INICIAR UM NOVO CALCULO TECLE LIMPAR"_s});
        // The warning comes once, not per digit: 4 raises it, 9 does not, and the hidden entry has
        // collected both as 49.
        clicar(t->BT[9]);
        QCOMPARE(svc().mensagens.vistas().size(), size_t(1));
        QCOMPARE(t->LBLT->text(), u"49"_s);

        clicar(t->BTLIMPA);
        QVERIFY(t->FRA1->isVisible());
        QVERIFY(!t->FRATOTAL->isVisible());
        QCOMPARE(t->LSTBOX1->count(), 0);
        QCOMPARE(t->LBLT->text(), QString());
        QCOMPARE(t->LBLOPERACAO->text(), QString());
        // Clearing brings back the entry panel and empties the tape, entry and operation, but the
        // print button stays visible, unlike at opening.
        QVERIFY(t->BtImp->isVisible());
    }

    // A division and a percentage through the keys, with the Brazilian decimal comma.
    void divisaoPelasTeclas()
    {
        SIS_FRMCALCULADORA *t = abrir();
        QVERIFY(t);
        // The first press of the divide key only takes 7 as the starting value; the second one
        // works out 7 / 2 = 3,5. The chain goes on from that subtotal, so 3 and another press give
        // 3,5 / 3 = 1,16666666666667, shown with 15 significant digits.
        for (QPushButton *b : {t->BT[7], t->BTDIVIDIR, t->BT[2], t->BTDIVIDIR})
            clicar(b);
        QCOMPARE(t->LBLSUBTOTAL->text(), u"3,5"_s);
        teste::retratar(*t, u"calculadora_subtotal"_s);
        QCOMPARE(t->LBLOPERACAO->text(), u"DIVIDINDO VALORES"_s);
        for (QPushButton *b : {t->BT[3], t->BTDIVIDIR})
            clicar(b);
        QCOMPARE(t->LBLSUBTOTAL->text(), u"1,16666666666667"_s);
        // This key drops the tape and the subtotal but keeps the chosen operation, whereas BTLIMPA
        // empties the operation label too.
        clicar(t->BTCE);
        QCOMPARE(t->LSTBOX1->count(), 0);
        QCOMPARE(t->LBLSUBTOTAL->text(), QString());
        QCOMPARE(t->LBLOPERACAO->text(), u"DIVIDINDO VALORES"_s);
    }

    // Cents through the keys, and a percentage as a desk calculator gives it.
    void centavosEPorcentagem()
    {
        SIS_FRMCALCULADORA *t = abrir();
        QVERIFY(t);
        // The decimal key is pressed twice. The second press is ignored, so 1234 , 5 , 6 reads
        // 1234,56 and not a number with two commas.
        for (QPushButton *b : {t->BT[1], t->BT[2], t->BT[3], t->BT[4], t->BTPONTO, t->BT[5], t->BTPONTO, t->BT[6]})
            clicar(b);
        QCOMPARE(t->LBLT->text(), u"1234,56"_s);
        // The percentage is taken of the running value and then added: 10% of 1234,56 is 123,456,
        // and 1234,56 + 123,456 = 1358,016.
        for (QPushButton *b : {t->BTSOMAR, t->BT[1], t->BT[0], t->BTPORCENTAGEM})
            clicar(b);
        QCOMPARE(t->LBLSUBTOTAL->text(), u"1358,016"_s);
        // Equals straight after the percentage has no new operand, so the total must repeat the
        // subtotal unchanged.
        clicar(t->BTIGUAL);
        QCOMPARE(t->LBLTOTAL->text(), u"1358,016"_s);
        QCOMPARE(linhas(t->LSTBOX1),
                 (QStringList{u"+1234,56"_s, u"%10"_s, u"SUBTOTAL "_s, u"1358,016"_s, u"------------------"_s,
                              QString(), u"1358,016"_s, u"=1358,016"_s, u"TOTAL >> "_s, u"1358,016"_s}));
        QVERIFY(svc().mensagens.vistas().empty());
    }

    // A long number neither widens the window nor is cut: it is drawn smaller.
    void numeroLongoMantemOTamanho()
    {
        SIS_FRMCALCULADORA *t = abrir();
        QVERIFY(t);
        const QSize antes = t->size();
        // Types a number by clicking its keys: a comma goes to BTPONTO, any other character is
        // used as an index into BT. Pass only digits and commas.
        auto digitar = [t](const QString &numero) {
            for (QChar c : numero)
                clicar(c == u',' ? t->BTPONTO : t->BT[c.digitValue()]);
        };
        // Measures the text in the label's current font, so it is true only if the font has
        // already been shrunk enough for the width.
        auto cabe = [](const QLabel *l) {
            return QFontMetrics(l->font()).horizontalAdvance(l->text()) <= l->contentsRect().width();
        };
        digitar(u"99999999999999,9"_s);
        QCoreApplication::processEvents();
        QCOMPARE(t->LBLT->text(), u"99999999999999,9"_s);
        QVERIFY(cabe(t->LBLT));
        clicar(t->BTSUBTRAIR);
        // Subtracting 0 carries the long number unchanged into the subtotal label, whose width can
        // then be checked as well.
        digitar(u"0"_s);
        clicar(t->BTSUBTRAIR);
        QCoreApplication::processEvents();
        QVERIFY(cabe(t->LBLSUBTOTAL));
        // Taking about 1,2 x 10^8 from almost 10^14 leaves a result just as long, with decimals,
        // which puts the total label to the test.
        digitar(u"123456789,123456"_s);
        clicar(t->BTIGUAL);
        QCoreApplication::processEvents();
        QVERIFY(t->LBLTOTAL->text().size() >= 15);
        QVERIFY(cabe(t->LBLTOTAL));
        // Smaller only as far as needed: still a display to read at a glance.
        QVERIFY2(t->LBLTOTAL->font().pointSizeF() >= 24, qPrintable(QString::number(t->LBLTOTAL->font().pointSizeF())));
        // The labels must give way, not the window: its size is the one measured before any digit.
        QCOMPARE(t->size(), antes);
        teste::retratar(*t, u"calculadora_numero_longo"_s);
    }

    // The keys that only answer.
    void respostas_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("texto");
        const QString breve = u"EM BREVE EM DESENVOLVIMENTO AGUARDE NAS PROXIMAS VERSOES !!!!!"_s;
        QTest::newRow("+/_") << u"BTMUDAR"_s << u"EM CONSTRUCAO ,NA PROXIMA VERSAO"_s;
        QTest::newRow("Cientifica") << u"BTCIENTIFICA"_s << breve;
        QTest::newRow("Financeira") << u"BTFINANCEIRA"_s << breve;
    }
    void respostas()
    {
        QFETCH(QString, botao);
        QFETCH(QString, texto);
        SIS_FRMCALCULADORA *t = abrir();
        QVERIFY(t);
        // The 5 gives the window some state, so the checks below can show that the message key
        // altered neither entry nor tape.
        clicar(t->BT[5]);
        clicar(t->findChild<QPushButton *>(botao));
        QCOMPARE(svc().mensagens.textos(), QStringList{texto});
        QCOMPARE(svc().mensagens.vistas().front().titulo, ui::tituloPadrao());
        QCOMPARE(t->LBLT->text(), u"5"_s);
        QCOMPARE(t->LSTBOX1->count(), 0);
    }

    // Keys without an action change nothing.
    void semAcao_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::newRow("A&JUDA") << u"BTAJUDA"_s;
    }
    void semAcao()
    {
        QFETCH(QString, botao);
        SIS_FRMCALCULADORA *t = abrir();
        QVERIFY(t);
        clicar(t->BT[8]);
        clicar(t->findChild<QPushButton *>(botao));
        QCOMPARE(t->LBLT->text(), u"8"_s);
        QVERIFY(svc().mensagens.vistas().empty());
        QVERIFY(t->isVisible());
    }

    // Each switch alternates its own face, off at opening.
    void chaves_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::newRow("VOZ") << u"BTVOZ"_s;
        QTest::newRow("SOM") << u"BTSOM"_s;
    }
    void chaves()
    {
        QFETCH(QString, botao);
        SIS_FRMCALCULADORA *t = abrir();
        QVERIFY(t);
        auto *b = t->findChild<QPushButton *>(botao);
        // The switch not under test, watched to show that clicking one leaves the other off.
        auto *outra = b == t->BTVOZ ? t->BTSOM : t->BTVOZ;
        auto face = [](QPushButton *x) { return x->property("face").value<QColor>(); };
        QCOMPARE(face(b), SIS_FRMCALCULADORA::kDesligado);
        clicar(b);
        QCOMPARE(face(b), SIS_FRMCALCULADORA::kLigado);
        QCOMPARE(face(outra), SIS_FRMCALCULADORA::kDesligado);
        clicar(b);
        QCOMPARE(face(b), SIS_FRMCALCULADORA::kDesligado);
        QVERIFY(svc().mensagens.vistas().empty());
    }

    // Typing on the keyboard enters nothing; Enter and Space press the focused key.
    void teclado()
    {
        SIS_FRMCALCULADORA *t = abrir();
        QVERIFY(t);
        // Characters sent to a focused key are not taken as input, so the entry is still empty.
        // Return and Space then each press BT[1], giving 1 and then 11.
        QTest::keyClicks(t->BT[1], u"123+"_s);
        QCOMPARE(t->LBLT->text(), QString());
        QTest::keyClick(t->BT[1], Qt::Key_Return);
        QCOMPARE(t->LBLT->text(), u"1"_s);
        QTest::keyClick(t->BT[1], Qt::Key_Space);
        QCOMPARE(t->LBLT->text(), u"11"_s);
        QTest::keyClick(t->BT[1], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), t->BT[4]);
    }

    void sair()
    {
        SIS_FRMCALCULADORA *t = abrir();
        QVERIFY(t);
        // The window may be destroyed by its own exit key, so it is followed through a QPointer
        // rather than the raw pointer.
        QPointer<SIS_FRMCALCULADORA> p(t);
        clicar(t->BTSAIR);
        // Deferred deletions wait for the event loop, which is not running here, so they are
        // delivered by hand. A window that is gone and one that is merely hidden both pass.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!p || !p->isVisible());
        // Leaving the calculator must close this window only, not end the program.
        QVERIFY(!svc().encerramento.encerrada());
    }
};

// The moc file is included after this because the Q_OBJECT class is declared in a .cpp file.
ARV_TEST_MAIN(tst_SisFrmCalculadora)
#include "tst_sis_frmcalculadora.moc"
