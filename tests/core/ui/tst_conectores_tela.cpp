/*
 * Checks how a screen's connectors bind widget gestures to actions, and how a failing action is
 * recorded. The tests build a small screen, wire an action to one of its controls, fake the user's
 * gesture with synthetic events or signals, then look at the call count, the box's text, the
 * ending service and the error registry. The connector names tie this together: the same string
 * picks the wiring in one helper and the gesture in the other. The services and the registry are
 * shared by the whole executable, so they are cleared before each test and each data row.
 */
#include "core/db/erro_banco.h"
#include "core/db/sessao.h"
#include "core/ui/tela.h"

#include "registro_teste.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

// QTest::addColumn accepts only types declared to the meta-type system. The macro has to stand at
// global scope, ahead of the first column that uses the type.
Q_DECLARE_METATYPE(arv::ui::Etiqueta)

using namespace arv;
using namespace Qt::Literals::StringLiterals;

namespace {

teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

// A screen with one control of each kind the connectors take.
class TelaConectores final : public ui::Tela {
public:
    // The letter and the number become the front of the codes built from numeric tags: with F and
    // 9325, tag 12 is recorded as F-9325-00012, the tag padded to five digits.
    TelaConectores() : Tela(u'F', 9325, db::Sessao{})
    {
        auto *layout = new QVBoxLayout(corpo());
        BOTAO->setObjectName(u"BOTAO"_s);
        LISTA->setObjectName(u"LISTA"_s);
        LISTA->addItems({u"A"_s, u"B"_s});
        ROTULO->setObjectName(u"ROTULO"_s);
        LINK->setObjectName(u"LINK"_s);
        CAIXA->setObjectName(u"CAIXA"_s);
        // The element type is spelled out because the pointers have different widget types, from
        // which no common list type can be deduced.
        for (QWidget *w : std::initializer_list<QWidget *>{BOTAO, LISTA, ROTULO, LINK, CAIXA})
            layout->addWidget(w);
        // A procedure this screen records under another screen's tag and spelling.
        renomearProcedimento(13, u"F-0248-00503"_s, u"ATUALIZAR_PESQUISA"_s);
    }

    // These initializers run after the Tela base is built and before the constructor's body, so
    // corpo() must already answer by then. The body relies on the controls existing. As children
    // of corpo(), they are deleted with it.
    QPushButton *const BOTAO = new QPushButton(corpo());
    QComboBox *const LISTA = new QComboBox(corpo());
    QLabel *const ROTULO = new QLabel(u"ROTULO"_s, corpo());
    QLabel *const LINK = new QLabel(u"<a href=\"#\">LINK</a>"_s, corpo());
    QLineEdit *const CAIXA = new QLineEdit(corpo());
};

// Wires one connector on the screen; acao answers whether a key is used up.
void ligar(TelaConectores &t, const QString &conector, const ui::Etiqueta &etiqueta, const QString &nome,
           const std::function<bool()> &acao)
{
    // Drops the answer for the connectors whose actions return nothing; only the "tecla" branch
    // passes it on. An exception still goes through to the connector.
    auto semResposta = [acao] { acao(); };
    if (conector == u"botao")
        t.aoClicarBotao(t.BOTAO, etiqueta, nome, semResposta);
    else if (conector == u"lista")
        t.aoEscolher(t.LISTA, etiqueta, nome, semResposta);
    else if (conector == u"rotulo")
        t.aoRotulo(t.ROTULO, etiqueta, nome, semResposta);
    else if (conector == u"link")
        t.aoLink(t.LINK, etiqueta, nome, semResposta);
    else if (conector == u"sair")
        t.aoSair(t.CAIXA, etiqueta, nome, semResposta);
    else if (conector == u"concluir")
        t.aoConcluir(t.CAIXA, etiqueta, nome, semResposta);
    else if (conector == u"tecla")
        t.aoTecla(t.CAIXA, etiqueta, nome, [acao](QKeyEvent *) { return acao(); });
    else if (conector == u"enter")
        t.aoEnter(t.CAIXA, etiqueta, nome, semResposta);
    else
        QFAIL(qPrintable(conector));
}

// Sends the focus event straight to the widget, so the reason is chosen exactly and no real window
// focus is needed. sendEvent delivers before it returns, which is why the event can live on the
// stack.
void sairDa(QWidget *w, Qt::FocusReason motivo)
{
    QFocusEvent e(QEvent::FocusOut, motivo);
    QCoreApplication::sendEvent(w, &e);
}

// The user's gesture that the connector answers.
void disparar(TelaConectores &t, const QString &conector)
{
    if (conector == u"botao") {
        t.BOTAO->click();
    } else if (conector == u"lista") {
        // A is current on a fresh list, so B is a real change the first time. acaoUmaVez picks B
        // twice and expects two calls, so choosing the item already current counts as well.
        teste::escolher(t.LISTA, u"B"_s);
    } else if (conector == u"rotulo") {
        // Only the release is sent, without a press before it. The held buttons are NoButton
        // because at a release the left one is no longer down.
        QMouseEvent e(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(t.ROTULO, &e);
    } else if (conector == u"link") {
        Q_EMIT t.LINK->linkActivated(u"#"_s);
    } else if (conector == u"sair") {
        sairDa(t.CAIXA, Qt::TabFocusReason);
    } else if (conector == u"tecla") {
        QTest::keyClick(t.CAIXA, Qt::Key_A);
    } else {
        // concluir, enter
        QTest::keyClick(t.CAIXA, Qt::Key_Return);
    }
}

// Each name needs a branch in both helpers. ligar fails the test on an unknown one, but disparar
// would quietly press Return for it.
const QStringList kConectores = {u"botao"_s, u"lista"_s,    u"rotulo"_s, u"link"_s,
                                 u"sair"_s,  u"concluir"_s, u"tecla"_s,  u"enter"_s};

} // namespace

class tst_ConectoresTela : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        servicos().limpar();
        teste::limparRegistroErros();
    }

    // Every connector runs its action under the guard with the tag and the name it
    // was given, of either kind: a failure is recorded under them and the screen
    // runs nothing more.
    void falhaComEtiquetaENome_data()
    {
        QTest::addColumn<QString>("conector");
        QTest::addColumn<ui::Etiqueta>("etiqueta");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("registrado");
        // Eight connectors by three kinds of tag give 24 rows.
        for (const QString &c : kConectores) {
            // The space at the end of the name is deliberate: the registry must keep the name
            // exactly as given.
            QTest::addRow("%s numero", qPrintable(c))
                << c << ui::Etiqueta(12) << u"LISTA_Click "_s << u"F-9325-00012"_s << u"LISTA_Click "_s;
            // Tag 13 was renamed in the screen's constructor, so both the code and the name come
            // from there and NADA must not appear.
            QTest::addRow("%s renomeado", qPrintable(c))
                << c << ui::Etiqueta(13) << u"NADA"_s << u"F-0248-00503"_s << u"ATUALIZAR_PESQUISA"_s;
            // A tag written out in full is recorded as it stands, even with another letter and
            // number than the screen's.
            QTest::addRow("%s escrita", qPrintable(c))
                << c << ui::Etiqueta("D-0157-00100") << u"BTGARANTIA_Click"_s << u"D-0157-00100"_s
                << u"BTGARANTIA_Click"_s;
        }
    }

    void falhaComEtiquetaENome()
    {
        QFETCH(QString, conector);
        QFETCH(ui::Etiqueta, etiqueta);
        QFETCH(QString, nome);
        QFETCH(QString, codigo);
        QFETCH(QString, registrado);

        TelaConectores t;
        t.PRC = 99325;
        int vezes = 0;
        // The return type must be stated: a lambda that only throws is deduced as void, which does
        // not convert to std::function<bool()>.
        ligar(t, conector, etiqueta, nome, [&vezes]() -> bool {
            ++vezes;
            throw db::ErroBanco(u"falha simulada"_s);
        });
        disparar(t, conector);
        QVERIFY(servicos().encerramento.encerrada());
        QCOMPARE(vezes, 1);
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), codigo);
        QCOMPARE(r[0].texto(u"ERRO"), registrado);
        QCOMPARE(r[0].texto(u"PRC"), u"99325"_s);

        // The same gesture after the ending: the action is not called again, so the count and the
        // single record stay as they were.
        disparar(t, conector);
        QCOMPARE(vezes, 1);
        QCOMPARE(teste::registroErros().linhas(), 1);
    }

    // Without a failure each gesture runs the action once; nothing is recorded.
    void acaoUmaVez_data()
    {
        QTest::addColumn<QString>("conector");
        for (const QString &c : kConectores)
            QTest::newRow(qPrintable(c)) << c;
    }

    void acaoUmaVez()
    {
        QFETCH(QString, conector);
        TelaConectores t;
        int vezes = 0;
        // Always true, as the count is at least 1 after the increment; for "tecla" this means that
        // the key is used up.
        ligar(t, conector, 12, u"H"_s, [&vezes] { return ++vezes > 0; });
        disparar(t, conector);
        QCOMPARE(vezes, 1);
        disparar(t, conector);
        QCOMPARE(vezes, 2);
        QVERIFY(!servicos().encerramento.encerrada());
        QCOMPARE(teste::registroErros().linhas(), 0);
    }

    // The key rule decides under the guard whether the key reaches the box; after a
    // failure the keys reach it again.
    void teclaUsadaPelaRegra()
    {
        TelaConectores t;
        bool usar = true;
        bool falhar = false;
        // The flags are captured by reference, so changing them below alters the rule already
        // wired.
        t.aoTecla(t.CAIXA, 12, u"CAIXA_KeyPress"_s, [&](QKeyEvent *k) {
            if (falhar)
                throw db::ErroBanco(u"falha simulada"_s);
            return usar && k->key() == Qt::Key_A;
        });
        // The rule uses up "a" and lets "b" through, leaving "b" in the box.
        QTest::keyClicks(t.CAIXA, u"ab"_s);
        QCOMPARE(t.CAIXA->text(), u"b"_s);
        usar = false;
        QTest::keyClick(t.CAIXA, Qt::Key_A);
        QCOMPARE(t.CAIXA->text(), u"ba"_s);
        falhar = true;
        QTest::keyClick(t.CAIXA, Qt::Key_C);
        QVERIFY(servicos().encerramento.encerrada());
        QCOMPARE(t.CAIXA->text(), u"bac"_s);
        // The rule would now fail again if it ran, since falhar is still true. The "a" arrives
        // because the ended screen no longer asks the rule.
        usar = true;
        QTest::keyClick(t.CAIXA, Qt::Key_A);
        QCOMPARE(t.CAIXA->text(), u"baca"_s);
    }

    // Enter is used up by its action; the other keys reach the box and never the
    // guard (they fail nothing, even after the screen ended).
    void enterSoEnter()
    {
        TelaConectores t;
        int vezes = 0;
        t.aoEnter(t.CAIXA, 12, u"CAIXA_KeyPress"_s, [&vezes] {
            ++vezes;
            throw db::ErroBanco(u"falha simulada"_s);
        });
        // The digits go into the box without calling the action, which would throw.
        QTest::keyClicks(t.CAIXA, u"12"_s);
        QCOMPARE(vezes, 0);
        QCOMPARE(t.CAIXA->text(), u"12"_s);
        QTest::keyClick(t.CAIXA, Qt::Key_Return);
        QCOMPARE(vezes, 1);
        QCOMPARE(teste::registroErros().linhas(), 1);
        QTest::keyClick(t.CAIXA, Qt::Key_3);
        QCOMPARE(t.CAIXA->text(), u"123"_s);
    }

    // Leaving for another window or a list that opens is no leaving.
    void sairSoParaOutroControle_data()
    {
        QTest::addColumn<Qt::FocusReason>("motivo");
        QTest::addColumn<int>("vezes");
        QTest::newRow("tab") << Qt::TabFocusReason << 1;
        QTest::newRow("clique") << Qt::MouseFocusReason << 1;
        QTest::newRow("outra janela") << Qt::ActiveWindowFocusReason << 0;
        QTest::newRow("lista aberta") << Qt::PopupFocusReason << 0;
    }

    void sairSoParaOutroControle()
    {
        QFETCH(Qt::FocusReason, motivo);
        QFETCH(int, vezes);
        TelaConectores t;
        int feitas = 0;
        t.aoSair(t.CAIXA, 12, u"CAIXA_LostFocus"_s, [&feitas] { ++feitas; });
        sairDa(t.CAIXA, motivo);
        QCOMPARE(feitas, vezes);
    }

    // The rule returned can be taken off: leaving then runs nothing.
    void regraDeSaidaRetirada()
    {
        TelaConectores t;
        int feitas = 0;
        // Deleting the returned object is what undoes the connection; the box itself stays.
        delete t.aoSair(t.CAIXA, 12, u"CAIXA_LostFocus"_s, [&feitas] { ++feitas; });
        sairDa(t.CAIXA, Qt::TabFocusReason);
        QCOMPARE(feitas, 0);
    }

    // No tag: the action runs outside the guard, with nothing recorded.
    void semEtiquetaForaDaGuarda()
    {
        TelaConectores t;
        QStringList vistas;
        t.aoClicarBotao(t.BOTAO, {}, u"BOTAO_Click"_s, [&vistas] { vistas << u"clique"_s; });
        t.BOTAO->click();
        QCOMPARE(vistas, QStringList{u"clique"_s});
        QCOMPARE(teste::registroErros().linhas(), 0);
    }

    // The screen's guard as a function: the same tags and names reach the registry.
    void guardaDaTela_data()
    {
        QTest::addColumn<ui::Etiqueta>("etiqueta");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("registrado");
        QTest::newRow("numero") << ui::Etiqueta(51) << u"F-9325-00051"_s << u"CMBTIPORAZAO_Click"_s;
        QTest::newRow("renomeado") << ui::Etiqueta(13) << u"F-0248-00503"_s << u"ATUALIZAR_PESQUISA"_s;
        // Built from a UTF-16 literal, where the connector rows use a narrow one, so both ways of
        // writing a tag are covered.
        QTest::newRow("escrita") << ui::Etiqueta(u"F-0230-00029"_s) << u"F-0230-00029"_s << u"CMBTIPORAZAO_Click"_s;
    }

    void guardaDaTela()
    {
        QFETCH(ui::Etiqueta, etiqueta);
        QFETCH(QString, codigo);
        QFETCH(QString, registrado);
        TelaConectores t;
        const ui::GuardaEvento g = t.guarda();
        // The guard catches the exception itself; otherwise it would leave the test before the
        // checks below.
        g(etiqueta, u"CMBTIPORAZAO_Click"_s, [] { throw db::ErroBanco(u"falha simulada"_s); });
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), codigo);
        QCOMPARE(r[0].texto(u"ERRO"), registrado);
    }
};

ARV_TEST_MAIN(tst_ConectoresTela)
#include "tst_conectores_tela.moc"
