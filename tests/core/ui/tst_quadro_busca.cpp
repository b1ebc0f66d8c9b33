/*
 * Drives the search frame with simulated keys and clicks and watches its signals to see when it
 * asks for a search. The frame has two modes, searching on Enter or on each change of the text,
 * and clicking the caption switches between them if the frame was built to allow it. Further tests
 * cover the guard around the caption and link clicks, the choice of how text is matched, and the
 * characters the box accepts. No database is involved: the tests stop at the signals and the
 * frame's state.
 */
#include "core/ui/quadro_busca.h"

#include "teste_main.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>

#include <functional>

using namespace arv;
using ui::QuadroBusca;

class tst_QuadroBusca : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Enter searches only with text; typing searches only once the caption was
    // clicked, and the caption tells which, both ways round.
    void disparo()
    {
        QuadroBusca q(QStringLiteral("CAIXA"), QuadroBusca::Alternavel | QuadroBusca::Limpar);
        QSignalSpy enter(&q, &QuadroBusca::enterPressionado);
        QSignalSpy mudou(&q, &QuadroBusca::textoMudou);
        QCOMPARE(q.objectName(), QStringLiteral("FRAGRID"));
        QCOMPARE(q.title(), QStringLiteral("GRID DIRETO -DIGITE  DADOS -TECLE ENTER"));

        // The box is still empty, so Enter must emit nothing; the same key emits once there is
        // text.
        QTest::keyClick(q.TXTPESQUISA, Qt::Key_Return);
        QCOMPARE(enter.count(), 0);
        QTest::keyClicks(q.TXTPESQUISA, QStringLiteral("jo"));
        QCOMPARE(mudou.count(), 0);
        QTest::keyClick(q.TXTPESQUISA, Qt::Key_Return);
        QCOMPARE(enter.count(), 1);

        // From here typing emits and the title changes with the mode, so the user can see which
        // one is active.
        QTest::mouseClick(q.LBLMNOME, Qt::LeftButton);
        QCOMPARE(q.disparo(), QuadroBusca::Disparo::CadaMudanca);
        QCOMPARE(q.title(), QStringLiteral("GRID DIRETO - DIGITE -BUSCA DETALHADA"));
        QTest::keyClicks(q.TXTPESQUISA, QStringLiteral("a"));
        QCOMPARE(mudou.count(), 1);
        // The keys typed were jo and then a, in lower case; the box gives them back in capitals.
        QCOMPARE(q.texto(), QStringLiteral("JOA"));

        // The link empties the box; an empty box searches nothing.
        QTest::mouseClick(q.LBLLIMPARPESQUISA, Qt::LeftButton);
        QVERIFY(q.texto().isEmpty());
        // Clearing does change the text, yet the count stays at 1 although the frame is still
        // searching on each change.
        QCOMPARE(mudou.count(), 1);

        // The first switch came from a mouse click and this one from the label's link signal; both
        // must reach the same toggle.
        Q_EMIT q.LBLMNOME->linkActivated(QString());
        QCOMPARE(q.disparo(), QuadroBusca::Disparo::Enter);
        QCOMPARE(q.title(), QStringLiteral("GRID DIRETO -DIGITE  DADOS -TECLE ENTER"));
        QTest::keyClicks(q.TXTPESQUISA, QStringLiteral("b"));
        QCOMPARE(mudou.count(), 1);
    }

    // The caption's and the link's clicks go through the screen's guard with the
    // screen's tags; a guard that runs nothing more (an ended screen) leaves the frame.
    void legendasGuardadas()
    {
        QuadroBusca q(QStringLiteral("CAIXA"), QuadroBusca::Alternavel | QuadroBusca::Limpar);
        QStringList vistas;
        bool encerrada = false;
        q.guardarLegendas(
            [&](const ui::Etiqueta &e, const QString &nome, const std::function<void()> &corpo) {
                // The call is noted before deciding whether to run the body, so clicks that are
                // held back are counted too.
                vistas << e.texto() + u' ' + nome;
                if (!encerrada)
                    corpo();
            },
            {QStringLiteral("F-0293-00020"), QStringLiteral("LBLMNOME_Click"), QStringLiteral("F-0293-00019")});
        QTest::keyClicks(q.TXTPESQUISA, QStringLiteral("jo"));
        QTest::mouseClick(q.LBLMNOME, Qt::LeftButton);
        QCOMPARE(q.disparo(), QuadroBusca::Disparo::CadaMudanca);
        QTest::mouseClick(q.LBLLIMPARPESQUISA, Qt::LeftButton);
        QVERIFY(q.texto().isEmpty());
        // The link's procedure name was not handed over above; the frame supplies it.
        QCOMPARE(vistas, (QStringList{QStringLiteral("F-0293-00020 LBLMNOME_Click"),
                                      QStringLiteral("F-0293-00019 LBLLIMPARPESQUISA_Click")}));
        encerrada = true;
        QTest::keyClicks(q.TXTPESQUISA, QStringLiteral("a"));
        QTest::mouseClick(q.LBLMNOME, Qt::LeftButton);
        QTest::mouseClick(q.LBLLIMPARPESQUISA, Qt::LeftButton);
        // Neither click took effect: the mode is unchanged and the typed A is still there, though
        // the guard was called twice more, making four.
        QCOMPARE(q.disparo(), QuadroBusca::Disparo::CadaMudanca);
        QCOMPARE(q.texto(), QStringLiteral("A"));
        QCOMPARE(vistas.size(), 4);
    }

    // A frame that does not switch keeps searching on Enter; its caption is plain.
    void semAlternar()
    {
        QuadroBusca q(QStringLiteral("CONTA"), QuadroBusca::Nenhum);
        // The clearing link exists only when asked for, and the caption only when it has a text,
        // so code using either pointer must allow for null.
        QVERIFY(!q.LBLLIMPARPESQUISA);
        Q_EMIT q.LBLMNOME->linkActivated(QString());
        QCOMPARE(q.disparo(), QuadroBusca::Disparo::Enter);
        QuadroBusca semRotulo(QString(), QuadroBusca::Limpar);
        QVERIFY(!semRotulo.LBLMNOME);
    }

    void casamento_data()
    {
        QTest::addColumn<QString>("opcao");
        QTest::addColumn<int>("casamento");
        QTest::newRow("qualquer parte") << "OPTQQPARTE" << int(texto::Casamento::QualquerParte);
        QTest::newRow("comeco") << "OPTCOMECA" << int(texto::Casamento::Comeco);
        QTest::newRow("fim") << "OPTFIM" << int(texto::Casamento::Fim);
    }
    void casamento()
    {
        QFETCH(QString, opcao);
        QFETCH(int, casamento);
        QuadroBusca q(QString(), QuadroBusca::Nenhum);
        QCOMPARE(q.casamento(), texto::Casamento::QualquerParte);
        QSignalSpy escolha(&q, &QuadroBusca::casamentoEscolhido);
        auto *o = q.findChild<QRadioButton *>(opcao);
        QVERIFY(o);
        o->click();
        // In the first data row the option clicked is already the one in force, and the signal is
        // still expected once: it follows the user's click, not a change of value.
        QCOMPARE(int(q.casamento()), casamento);
        QCOMPARE(q.opcaoEscolhida(), o);
        QCOMPARE(escolha.count(), 1);
        // Set by the program: no choice of the user's.
        q.definirCasamento(texto::Casamento::QualquerParte);
        QVERIFY(q.OPTQQPARTE->isChecked());
        QCOMPARE(escolha.count(), 1);
    }

    // Another option added to the frame is no fourth choice.
    void opcoesDaTelaSaoOutroGrupo()
    {
        QuadroBusca q(QString(), QuadroBusca::Nenhum);
        // Qt makes radio buttons with the same parent exclusive by default. The frame's three
        // options need a group of their own, or checking OPTFIM would uncheck this one.
        auto *outra = new QRadioButton(QStringLiteral("OUTRA"), &q);
        q.grade()->addWidget(outra, QuadroBusca::linhaLivre(), 0);
        outra->setChecked(true);
        q.OPTFIM->setChecked(true);
        QVERIFY(outra->isChecked());
        QCOMPARE(q.casamento(), texto::Casamento::Fim);
    }

    void teclas_data()
    {
        QTest::addColumn<bool>("aceitaPonto");
        QTest::addColumn<QString>("lido");
        // The keys typed are the same in both rows, j. silva, 12. The comma is dropped in both,
        // and the point stays only with AceitaPonto.
        QTest::newRow("sem virgula nem ponto") << false << "J SILVA 12";
        QTest::newRow("ponto aceito") << true << "J. SILVA 12";
    }
    void teclas()
    {
        QFETCH(bool, aceitaPonto);
        QFETCH(QString, lido);
        QuadroBusca q(QString(), aceitaPonto ? QuadroBusca::AceitaPonto : QuadroBusca::Nenhum);
        QTest::keyClicks(q.TXTPESQUISA, QStringLiteral("j. silva, 12"));
        QCOMPARE(q.texto(), lido);
    }
};

ARV_TEST_MAIN_SEM_BANCO(tst_QuadroBusca)
#include "tst_quadro_busca.moc"
