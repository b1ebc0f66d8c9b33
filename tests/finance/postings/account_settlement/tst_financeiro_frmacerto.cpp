// The account settlement screen driven as its user drives it: the step and the
// option, the party's lists and ticks with the position, the cashier's
// authorisation, the means, amounts and checks of a payment, the save, the safe's
// cheques, the received cheque's capture and the consultations.
#include "teste_main.h"
#include "tela_teste.h"

#include "fixture_acerto.h"
#include "registro_teste.h"

#include "core/ui/area_tela.h"
#include "core/ui/autorizacao.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "finance/postings/account_settlement/financeiro_frmacerto.h"

#include <QComboBox>
#include <QDir>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>

using arv::teste::retratar;
using namespace Qt::StringLiterals;

using namespace arv;
using namespace arv::teste::acerto;
using arv::lancamentos::FINANCEIRO_FRMACERTO;
using teste::clicarLinha;
using teste::escolher;
using teste::valor;

namespace {

// Stands in for the cashier's authorisation, so a settlement can be concluded with nobody at a
// dialog. It notes each profile asked for and answers with whatever concede holds. Tests read
// perfis both ways: one entry "CAIXA" shows that the screen asked once, an empty list shows that
// it refused before it got as far as asking.
class AutorizadorTeste final : public ui::Autorizador {
public:
    // The operator code is written whatever the answer is, so a refusal shows only in the returned
    // value. The pointer is tested first because a caller may pass none.
    bool autorizar(QWidget *, const QString &perfil, qint32 *cus) override
    {
        // Noted before the answer is given, so that a refused request counts as asked too;
        // caixaRecusado() relies on that.
        perfis << perfil;
        if (cus)
            *cus = 1;
        return concede;
    }
    // Consent is the default. caixaRecusado() turns it off, and init() turns it on again so that
    // the refusal does not reach the next test.
    bool concede = true;
    // Profiles in the order they were asked for. init() empties the list, so its contents belong
    // to the running test alone.
    QStringList perfis;
};

teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

// The texts shown since the last limpar(). Tests compare the whole list, not just its last entry,
// so one message too many fails as surely as a wrong one. That is why they clear it just before
// the click under test.
QStringList mensagens()
{
    return servicos().mensagens.textos();
}

// Asks whether the control would show within its window, so a hidden frame around it counts as
// hidden while the state of the window itself does not matter. isVisible() would also depend on
// the window being on screen.
bool visivel(QWidget *w)
{
    return w->isVisibleTo(w->window());
}

// Pixels between a caption's column and the start of its value's text, on the window;
// a caption standing with its value keeps this small.
int vaoAteOValor(const QLabel *legenda, const QWidget *valor)
{
    // Both ends are mapped to the window because the caption and its value may sit in different
    // parents, whose own coordinates cannot be compared.
    const QWidget *janela = legenda->window();
    // The caption ends where its widget ends, not its text, so empty room inside a wide caption
    // does not count as part of the gap.
    const int fimLegenda = legenda->mapTo(janela, QPoint(legenda->width(), 0)).x();
    int inicioValor = valor->mapTo(janela, QPoint(0, 0)).x();
    // A right-aligned value begins well inside its label, so the start is worked back from the
    // right edge. Say the caption ends at 140 and a value label runs from 150 to 349 with text 60
    // wide: the text starts at 289 and the gap is 149. The label's left edge would have given 10
    // and hidden the distance.
    if (const auto *l = qobject_cast<const QLabel *>(valor); l && (l->alignment() & Qt::AlignRight))
        inicioValor = valor->mapTo(janela, QPoint(l->contentsRect().right(), 0)).x()
                      - l->fontMetrics().horizontalAdvance(l->text());
    // Zero or less means that the value touches or overlaps the caption, which is why consultas()
    // sets a lower bound as well as an upper one.
    return inicioValor - fimLegenda;
}

// Searches the frame at any depth and needs the exact text. With two equal captions the first one
// found is returned, so pass the frame that holds just the one wanted.
QLabel *legenda(QWidget *quadro, const QString &texto)
{
    for (QLabel *l : quadro->findChildren<QLabel *>())
        if (l->text() == texto)
            return l;
    // No such caption: the caller has to test for null before measuring, as consultas() does.
    return nullptr;
}

// Typed and left for the next box: the leave, then the editing's end.
void digitar(QLineEdit *caixa, const QString &texto)
{
    // Setting the text does not emit textEdited, so the screen learns of the new text from the
    // leave and the signal that follow. A test that needs the effect of typing has to emit
    // textEdited itself or send key clicks.
    caixa->setText(texto);
    // The reason matters: a focus lost to another window or to an opening list is not treated as
    // leaving the box, while Tab is. The event is only delivered to the box; the real focus stays
    // where it was.
    QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(caixa, &saida);
    // Emitted outright, so the slots bound to it run whatever the line edit's own handling of the
    // leave has emitted. A slot may therefore run more than once for one call.
    Q_EMIT caixa->editingFinished();
}

// The box left for the next one with Tab, typed in or not.
void deixar(QWidget *caixa)
{
    // Unlike digitar(), this sets no text and emits no signal of its own, so it shows what the
    // leave alone brings about in a box nobody typed in.
    QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(caixa, &saida);
}

// The first stop of the window's Tab order.
QWidget *primeiraParada(QWidget *janela)
{
    // The focus chain is a ring that leads back to the window, so the walk starts just after the
    // window and must end there if it finds no stop.
    QWidget *w = janela->nextInFocusChain();
    // Testing the TabFocus bit lets through the strong and wheel policies, which contain it, and
    // passes over controls reached by click only. A control with a focus proxy is skipped because
    // its focus goes elsewhere. Visibility and the enabled state are not looked at, so an earlier
    // hidden control with Tab focus would be the answer.
    while (w != janela && (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy()))
        w = w->nextInFocusChain();
    // When nothing in the ring takes Tab this is the window itself, which equals no control a case
    // names, so the comparison fails instead of looping.
    return w;
}

// What a case expects of one control of the screen (none named: of the window).
struct Esperado {
    // NoCanto: the window at the desktop's top left corner, 12000 by 9000 twips.
    // Cabe: the window, title bar included, within an office monitor, nothing to
    // scroll to and every button in sight.
    enum Como {
        // The order gives the number printed in a failure, counted from 0. Being hidden and being
        // disabled are separate kinds because a control can be both, and a case that cares about
        // both lists it twice, as the row "acertar" does for CMBOPCAO.
        Visivel, Oculto, Habilitado, Desabilitado, Texto, Titulo, PrimeiroNoTab, ComFoco, Celula, NoCanto, Cabe
    };
    // The control's object name. An empty string stands for the window; a null pointer is not
    // allowed, since the first character is read to tell the two apart.
    const char *objeto;
    Como como;
    // Compared for Texto, Titulo and Celula; the other kinds ignore it. Its default lets the rest
    // of the cases be written with a name and a kind.
    QString texto = {};
    // Row and column for Celula alone. Row 0 holds the headings, so the first data row is 1, while
    // columns count from 0: {1, 36} is the last of the payment list's 37 columns in its first
    // payment.
    int linha = 0;
    int coluna = 0;
};

} // namespace

using Preparo = std::function<std::unique_ptr<FINANCEIRO_FRMACERTO>()>;
// Both types are columns of a test data table, which stores its cells as metatypes. A row holds a
// recipe and not a finished screen, because the rows are all built before the first one runs; the
// screen must be made after init() has loaded the scenario for that row.
Q_DECLARE_METATYPE(Preparo)
Q_DECLARE_METATYPE(QList<Esperado>)

class tst_FinanceiroFrmAcerto : public QObject {
    Q_OBJECT

    AutorizadorTeste autorizador_;

    // Gives a shown screen in its starting state. The test owns it, and it goes when the pointer
    // leaves scope, while dialogs it opened through the navigator are deleted by cleanup().
    std::unique_ptr<FINANCEIRO_FRMACERTO> abrir()
    {
        auto t = std::make_unique<FINANCEIRO_FRMACERTO>(sessao(), QStringLiteral("REAL"));
        t->INICIAR_TELA();
        t->show();
        return t;
    }

    // The option "ACERTAR" and the party chosen.
    std::unique_ptr<FINANCEIRO_FRMACERTO> acertar(const QString &parte = QStringLiteral("CLIENTE UM LTDA"))
    {
        // The order is that of the screen: the step brings up the option box, the option leads to
        // the settlement, and picking the party reads its open items. With "PARTE SEM ITENS" the
        // last pick is refused with a message, so the caller gets a screen without a party.
        auto t = abrir();
        escolher(t->CMBSEL, QStringLiteral("ACERTO FINANCEIRO"));
        escolher(t->CMBOPCAO, QStringLiteral("ACERTAR"));
        escolher(t->CMBRAZAOSOCIAL, parte);
        return t;
    }

    // Ticks the credits and debits by their row and concludes with the cashier's consent.
    void concluir(FINANCEIRO_FRMACERTO *t, std::initializer_list<int> creditos, std::initializer_list<int> debitos)
    {
        // Rows count from 1, and a click on a ticked row takes the tick back, so list each row
        // once. Credit row 1 is 1.000,00, debit rows 1 and 2 are 300,00 and 400,00: {1}, {1}
        // leaves 700,00 to receive, and {}, {2} leaves 400,00 to pay. Most amounts typed in the
        // tests follow from these two.
        for (int l : creditos)
            clicarLinha(t->GRIDCREDITO, l);
        for (int l : debitos)
            clicarLinha(t->GridDebito, l);
        // The first button only changes the layout and the process stays "ACERTO"; the second asks
        // for the cashier. The outcome is not checked here, so that caixaRecusado() can use the
        // same steps to see a refusal.
        t->BTACERTAR->click();
        t->BtConcluir->click();
    }

    // One settlement of the party, saved: 700,00 received in cash.
    static void gravarUmAcerto()
    {
        // Goes straight to the save without the screen, which gives the consultation tests their
        // data in one step. Credit 11 less debit 21 is 1.000,00 - 300,00 = 700,00, and debit 22
        // stays open. A failed check here only returns from this helper: the test is marked as
        // failed but goes on.
        QVERIFY(lancamentos::acerto::gravarAcerto(
                    pedido(lancamentos::acerto::Posicao::Receber, {11}, {21}, "700,00",
                           item(QStringLiteral("DINHEIRO"), "700,00")),
                    sessao())
                    .gravado);
    }

private Q_SLOTS:
    // Installed once, before the first screen is opened. The authoriser is a member of the test
    // object, so it outlives each screen that may ask it.
    void initTestCase() { ui::Autorizador::instalar(&autorizador_); }
    // Taken out again before the test object, and the authoriser with it, is destroyed, so that no
    // pointer to it stays installed.
    void cleanupTestCase() { ui::Autorizador::instalar(nullptr); }

    // Runs before each test and before each row of a data table, so a case may save, settle or
    // alter rows freely.
    void init()
    {
        carregarCenario();
        servicos().limpar();
        autorizador_.concede = true;
        autorizador_.perfis.clear();
    }

    // Also runs after a failed check, which leaves the test function at once; what has to be
    // undone in that case as well belongs here.
    void cleanup()
    {
        // Gives back the name changed by the row "operação fora do catálogo". That row cannot do
        // it itself, since its expectations are checked after its recipe has returned. In other
        // tests the statement finds nothing to change.
        rodar(QStringLiteral("UPDATE FINZTR_OPFI SET OPERACAO_FINANCEIRA = 'ESPECIAL' "
                             "WHERE OPERACAO_FINANCEIRA = 'ESPECIAL X'"));
        // An error that ends the program without the test expecting it is caught here. A test that
        // provokes one checks it and then calls servicos().limpar(), or it would fail at this
        // line.
        QVERIFY(!servicos().encerramento.encerrada());
        // Dialogs opened by the screen stay in the navigator's list until now, which lets tests
        // count and inspect them. Entries may be null and are passed over.
        for (QDialog *d : servicos().navegador.abertas())
            if (d)
                delete d;
        // Emptied only after the dialogs have been deleted: the list is what leads to them, and
        // leaving it filled would carry this test's dialogs into the next one's counts.
        servicos().navegador.limpar();
    }

    // What each step of the settlement shows, offers and takes in first: the
    // commands of each mode, the option list, the print command of the consultations,
    // the boxes of a payment and the cells of its row.
    void comoATelaSeMostra_data()
    {
        // Each row pairs a recipe that drives the screen to a step with what has to hold there.
        // Expectations are checked in the order written and the first that fails ends the row.
        QTest::addColumn<Preparo>("preparo");
        QTest::addColumn<QList<Esperado>>("esperados");
        using E = Esperado;
        // The recipes run after this function has returned, so each lambda is captured by copy; a
        // captured reference to a local one would dangle. An empty method name stops at the
        // conclusion, before a means is chosen.
        auto pagarEm = [this](std::initializer_list<int> creditos, std::initializer_list<int> debitos,
                              const char *metodo) {
            auto t = acertar();
            concluir(t.get(), creditos, debitos);
            if (*metodo)
                t->findChild<QPushButton *>(QString::fromLatin1(metodo))->click();
            return t;
        };
        // Received in cash: the amount typed, no change returned, the payment included.
        auto emDinheiro = [pagarEm](const QString &quanto) {
            auto t = pagarEm({1}, {1}, "BtDINHEIRO");
            // Of the 700,00 due, 500 leaves 200,00 open, 250,50 leaves 449,50 and 700 leaves
            // nothing, which decides whether the save or another means is offered.
            digitar(t->TXTVALOR, quanto);
            // An empty change still has to be left: that is when the paid amount is worked out,
            // and without one the inclusion asks for the value.
            digitar(t->TxtTroco, QString());
            t->BTINCLUIR->click();
            return t;
        };
        // Paying debit 22 of 400,00 with a cheque from the safe. It stops with the safe's list
        // shown and no cheque picked, so rows can look at both moments.
        auto chequeDoCofre = [pagarEm] {
            auto t = pagarEm({}, {2}, "BtCHEQUE");
            escolher(t->CMBOPERACAOFI, QStringLiteral("CHEQUE TERCEIRO"));
            return t;
        };
        auto debitosGerais = [this] {
            // The quotation is set before the query reads it, with a last decimal of zero: 5.1230
            // has to come out as "5,123" in the list, without the trailing zero.
            rodar(QStringLiteral("UPDATE FIN_AF_PDCIA SET CFMO = 5.1230 WHERE NR_PDCIA = 21"));
            auto t = abrir();
            escolher(t->CMBSEL, QStringLiteral("CONSULTAR ACERTOS"));
            escolher(t->CMBOPCAO, QStringLiteral("CONSULTAR"));
            // The same box is used twice. Choosing to consult refills it with the subjects, so
            // "DEBITOS" can be picked only after the option has been set.
            escolher(t->CMBSEL, QStringLiteral("DEBITOS"));
            escolher(t->CMBCONSULTA, QStringLiteral("GERAL"));
            return t;
        };

        // The screen as opened, with no step chosen. The empty name asks about the window itself.
        QTest::newRow("aberta") << Preparo([this] { return abrir(); })
                                << QList<E>{{"", E::NoCanto},        {"BtImp", E::Oculto},
                                            {"BtExcluir", E::Oculto}, {"FRACHEQUE", E::Titulo, u""_s},
                                            {"BTSAIR", E::Visivel}};
        QTest::newRow("acertar") << Preparo([this] { return acertar(); })
                                 << QList<E>{{"CMBOPCAO", E::Oculto},       {"CMBOPCAO", E::Desabilitado},
                                             {"BtConcluir", E::Visivel},    {"BTCANCELAR", E::Visivel},
                                             {"BtImp", E::Oculto},          {"BTSAIR", E::Oculto}};
        // The side never ticked stays empty and does not read "0,00"; zero shows only after a tick
        // has been taken back, as listasEPosicao() checks.
        QTest::newRow("um lado marcado") << Preparo([this] {
            auto t = acertar();
            clicarLinha(t->GridDebito, 1);
            return t;
        }) << QList<E>{{"LblPagar", E::Texto, u"300,00"_s}, {"LblReceber", E::Texto, u""_s},
                       {"LblVlAcerto", E::Texto, u"300,00"_s}, {"LBLPOSICAO", E::Texto, u"PAGAR"_s}};
        // An empty method keeps pagarEm at the conclusion: the means are offered, and neither
        // cancel nor exit is.
        QTest::newRow("concluido") << Preparo([pagarEm] {
            return pagarEm({1}, {1}, "");
        }) << QList<E>{{"BtDINHEIRO", E::Visivel}, {"BTCANCELAR", E::Oculto}, {"BTSAIR", E::Oculto},
                       {"BtConcluir", E::Oculto}, {"BTACERTAR", E::Oculto}, {"CMBOPCAO", E::Oculto},
                       {"", E::Cabe}};
        // Giving up the means offers the means again, but not quite as the conclusion did: here
        // the exit is visible, while in the row "concluido" it is hidden.
        QTest::newRow("meio anulado") << Preparo([pagarEm] {
            auto t = pagarEm({1}, {1}, "BtDINHEIRO");
            t->BTANULA->click();
            return t;
        }) << QList<E>{{"BTSAIR", E::Visivel}, {"BTCANCELAR", E::Oculto}, {"BtDINHEIRO", E::Visivel},
                       {"BTINCLUIR", E::Oculto}, {"BTANULA", E::Oculto}};
        // With the safe's list up the change box is disabled until Enter is pressed in the amount,
        // which the row "Enter no valor" covers.
        QTest::newRow("cheque do cofre") << Preparo(chequeDoCofre)
                                         << QList<E>{{"TXTVALOR", E::Habilitado},
                                                     {"TXTVALOR", E::PrimeiroNoTab},
                                                     {"TxtTroco", E::Desabilitado},
                                                     {"", E::Cabe}};
        // Picking the cheque makes its own value the paid amount: 250,00 here against the 400,00
        // due, so this cheque alone would not settle the debit.
        QTest::newRow("cheque do cofre escolhido") << Preparo([chequeDoCofre] {
            auto t = chequeDoCofre();
            clicarLinha(t->GRIDCHEQUE, 1);
            return t;
        }) << QList<E>{{"FRACHEQUE", E::Visivel}, {"LBLVLPAGO", E::Texto, u"250,00"_s}, {"", E::Cabe}};
        // A means chosen can be given up or the settlement left, also after the
        // operation list asked for a cheque of the safe; exit waits for the start.
        QTest::newRow("meio escolhido: volta") << Preparo([pagarEm] { return pagarEm({1}, {1}, "BtDINHEIRO"); })
                                               << QList<E>{{"BTCANCELAR", E::Visivel},
                                                           {"BTANULA", E::Visivel},
                                                           {"BTINCLUIR", E::Visivel},
                                                           {"BTSAIR", E::Oculto}};
        QTest::newRow("cheque do cofre: volta") << Preparo(chequeDoCofre)
                                                << QList<E>{{"BTCANCELAR", E::Visivel},
                                                            {"BTANULA", E::Visivel},
                                                            {"BTINCLUIR", E::Visivel},
                                                            {"BTSAIR", E::Oculto}};
        // The currency and financing screens open and close on the way (the navigator's stand-ins).
        QTest::newRow("moeda escolhida") << Preparo([pagarEm] { return pagarEm({1}, {1}, "BTMOEDA"); })
                                         << QList<E>{{"BTINCLUIR", E::Visivel}, {"BTANULA", E::Visivel},
                                                     {"BtDINHEIRO", E::Oculto}, {"TXTVALOR", E::ComFoco},
                                                     {"", E::Cabe}};
        QTest::newRow("financiado escolhido") << Preparo([pagarEm] { return pagarEm({}, {2}, "BTFINANCIADO"); })
                                              << QList<E>{{"BTINCLUIR", E::Visivel}, {"BTANULA", E::Visivel},
                                                          {"TXTVALOR", E::ComFoco}, {"", E::Cabe}};
        // Something left to pay: another means is offered, the save is not.
        QTest::newRow("pago em parte")
            << Preparo([emDinheiro] { return emDinheiro(QStringLiteral("500")); })
            << QList<E>{{"BtSalvar", E::Oculto}, {"BtDINHEIRO", E::Visivel}, {"BTCANCELAR", E::Visivel},
                        {"BTINCLUIR", E::Oculto}, {"", E::Cabe}};
        // 700 against 700,00 due leaves no balance, so the save takes the place of the means. With
        // 500, in the row before, it is the other way round.
        QTest::newRow("pago por inteiro")
            << Preparo([emDinheiro] { return emDinheiro(QStringLiteral("700")); })
            << QList<E>{{"BtSalvar", E::Visivel}, {"BtDINHEIRO", E::Oculto}, {"BTCANCELAR", E::Visivel},
                        {"BTINCLUIR", E::Oculto}, {"", E::Cabe}};
        // Nothing is typed, so this shows that Enter moves on to the change box, and enables it,
        // even from an empty amount.
        QTest::newRow("Enter no valor") << Preparo([chequeDoCofre] {
            auto t = chequeDoCofre();
            QTest::keyClick(t->TXTVALOR, Qt::Key_Return);
            return t;
        }) << QList<E>{{"TxtTroco", E::Habilitado}, {"TxtTroco", E::ComFoco}};
        // The change box is left with deixar() and not digitar(), so no text is set and no signal
        // is emitted by hand. The leave alone must turn the empty box into "0,00" and the 700 into
        // a paid 700,00.
        QTest::newRow("troco deixado vazio") << Preparo([pagarEm] {
            auto t = pagarEm({1}, {1}, "BtDINHEIRO");
            digitar(t->TXTVALOR, QStringLiteral("700"));
            deixar(t->TxtTroco);
            return t;
        }) << QList<E>{{"TxtTroco", E::Texto, u"0,00"_s}, {"LBLVLPAGO", E::Texto, u"700,00"_s}};
        // Instalments hide the authorisation box until a count is chosen, as cartaoParcelado()
        // checks. Going back to a sale at once has to show it again and make it the first Tab
        // stop.
        QTest::newRow("cartão à vista de novo") << Preparo([pagarEm] {
            auto t = pagarEm({1}, {1}, "BTCCREDITO");
            escolher(t->CMBTIPOCREDITO, QStringLiteral("PARCELADO"));
            escolher(t->CMBTIPOCREDITO, QStringLiteral("A VISTA"));
            return t;
        }) << QList<E>{{"TXTAUTORIZA", E::Visivel}, {"TXTAUTORIZA", E::PrimeiroNoTab}, {"", E::Cabe}};
        // Nothing has been saved on this screen yet, so the last column, which repeats the value
        // last written, reads "0" and not the 250,50 just included.
        QTest::newRow("linha de pagamento")
            << Preparo([emDinheiro] { return emDinheiro(QStringLiteral("250,50")); })
            << QList<E>{{"GRIDDADOS", E::Celula, u"0"_s, 1, 36}, {"GRIDDADOS", E::Celula, u"0"_s, 1, 32}};
        // Renamed before the screen is built, so the operation picked has no row of that name in
        // FINZTR_OPFI. The payment is still included under its name, with "0" in column 12.
        // cleanup() restores the name.
        QTest::newRow("operação fora do catálogo") << Preparo([pagarEm] {
            rodar(QStringLiteral("UPDATE FINZTR_OPFI SET OPERACAO_FINANCEIRA = 'ESPECIAL X' "
                                 "WHERE OPERACAO_FINANCEIRA = 'ESPECIAL'"));
            auto t = pagarEm({1}, {1}, "BTOUTROS");
            escolher(t->CMBOPERACAOFI, QStringLiteral("ESPECIAL"));
            digitar(t->TXTVALOR, QStringLiteral("700"));
            digitar(t->TxtTroco, QString());
            t->BTINCLUIR->click();
            return t;
        }) << QList<E>{{"GRIDDADOS", E::Celula, u"ESPECIAL"_s, 1, 5}, {"GRIDDADOS", E::Celula, u"0"_s, 1, 12},
                       {"GRIDDADOS", E::Celula, u"0"_s, 1, 36}};
        // Item 21 is the first row, and its quotation altered by debitosGerais shows in column 12.
        // The print command is visible but disabled, so the row checks both.
        QTest::newRow("consulta com linhas") << Preparo(debitosGerais)
                                             << QList<E>{{"BtImp", E::Visivel},
                                                         {"BtImp", E::Desabilitado},
                                                         {"CMBOPCAO", E::Oculto},
                                                         {"GRIDDADOS", E::Celula, u"5,123"_s, 1, 12}};
        // The pendency key asks for the number and keeps the hint the subject gave.
        QTest::newRow("chave pendência") << Preparo([debitosGerais] {
            auto t = debitosGerais();
            escolher(t->CMBCONSULTA, QStringLiteral("PENDENCIA"));
            return t;
        }) << QList<E>{{"TXTNR_PDCIA", E::Visivel}, {"FRARAZAOSOCIAL", E::Oculto},
                       {"LBLAJUDA", E::Texto, u"SELECIONE UMA OPÇÃO DE CONSULTA E SIGA ORIENTAÇOES"_s}};
        // debitosGerais has already listed rows and shown the print command; a number that finds
        // nothing has to hide it again.
        QTest::newRow("consulta sem linhas") << Preparo([debitosGerais] {
            auto t = debitosGerais();
            escolher(t->CMBCONSULTA, QStringLiteral("PENDENCIA"));
            t->TXTNR_PDCIA->setText(QStringLiteral("99"));
            QTest::keyClick(t->TXTNR_PDCIA, Qt::Key_Return);
            return t;
        }) << QList<E>{{"BtImp", E::Oculto}};
        // A consultation that finds nothing after one that listed rows leaves no total of
        // the earlier rows in view beside its empty list.
        QTest::newRow("pendência não achada após uma achada") << Preparo([debitosGerais] {
            // Two searches on one screen: 22 is an open debit and brings up totals, then 99 finds
            // nothing. The second must hide both total frames and empty the number box.
            auto t = debitosGerais();
            escolher(t->CMBCONSULTA, QStringLiteral("PENDENCIA"));
            t->TXTNR_PDCIA->setText(QStringLiteral("22"));
            QTest::keyClick(t->TXTNR_PDCIA, Qt::Key_Return);
            t->TXTNR_PDCIA->setText(QStringLiteral("99"));
            QTest::keyClick(t->TXTNR_PDCIA, Qt::Key_Return);
            return t;
        }) << QList<E>{{"FRATOTAL1", E::Oculto}, {"FRATOTAL", E::Oculto}, {"TXTNR_PDCIA", E::Texto, u""_s}};
        // Picking a party is what runs the query, so the second pick follows straight on the
        // first. Here both total frames go, while in the row after this one the frame stays and
        // its figures drop to zero.
        QTest::newRow("parte sem pendências após outra") << Preparo([this] {
            auto t = abrir();
            escolher(t->CMBSEL, QStringLiteral("CONSULTAR ACERTOS"));
            escolher(t->CMBOPCAO, QStringLiteral("CONSULTAR"));
            escolher(t->CMBSEL, QStringLiteral("DEBITOS"));
            escolher(t->CMBCONSULTA, QStringLiteral("RAZAO SOCIAL"));
            escolher(t->CMBRAZAOSOCIAL, QStringLiteral("CLIENTE UM LTDA"));
            escolher(t->CMBRAZAOSOCIAL, QStringLiteral("PARTE SEM ITENS"));
            return t;
        }) << QList<E>{{"FRATOTAL", E::Oculto}, {"FRATOTAL1", E::Oculto}, {"FRARAZAOSOCIAL", E::Visivel}};
        // The settlement is saved inside the recipe, after init() has loaded the scenario. Saved
        // while the table is being built, it would be gone by the time the row runs.
        QTest::newRow("parte sem acertos após outra") << Preparo([this] {
            gravarUmAcerto();
            auto t = abrir();
            escolher(t->CMBSEL, QStringLiteral("CONSULTAR ACERTOS"));
            escolher(t->CMBOPCAO, QStringLiteral("CONSULTAR"));
            escolher(t->CMBSEL, QStringLiteral("ACERTOS"));
            escolher(t->CMBCONSULTA, QStringLiteral("TODOS"));
            escolher(t->CMBRAZAOSOCIAL, QStringLiteral("CLIENTE UM LTDA"));
            escolher(t->CMBRAZAOSOCIAL, QStringLiteral("PARTE SEM ITENS"));
            return t;
        }) << QList<E>{{"FRATOTAL", E::Visivel}, {"LBLITG", E::Texto, u"0"_s}, {"LBLTOTALCREDITO", E::Texto, u"0,00"_s}};
        // With a settlement listed the window must still fit the monitor, its frame included, with
        // its buttons in sight.
        QTest::newRow("acertos da parte") << Preparo([this] {
            gravarUmAcerto();
            auto t = abrir();
            escolher(t->CMBSEL, QStringLiteral("CONSULTAR ACERTOS"));
            escolher(t->CMBOPCAO, QStringLiteral("CONSULTAR"));
            escolher(t->CMBSEL, QStringLiteral("ACERTOS"));
            escolher(t->CMBCONSULTA, QStringLiteral("TODOS"));
            escolher(t->CMBRAZAOSOCIAL, QStringLiteral("CLIENTE UM LTDA"));
            return t;
        }) << QList<E>{{"BtImp", E::Visivel}, {"GRIDCREDITO", E::Visivel}, {"", E::Cabe}};
    }

    // Runs one recipe and then checks its expectations against the same screen without touching it
    // further, so their order does not change what is seen.
    void comoATelaSeMostra()
    {
        QFETCH(Preparo, preparo);
        QFETCH(QList<Esperado>, esperados);
        // Made before the screen and kept until the end of the case, so both the building of the
        // window and the measures taken of it happen while it is in place.
        const teste::MolduraDeDesktop desktop;
        auto t = preparo();
        for (const Esperado &e : esperados) {
            QWidget *w = *e.objeto ? t->findChild<QWidget *>(QString::fromLatin1(e.objeto)) : t.get();
            // A name that matches no control stops the row here, with the name as the message,
            // before the pointer is used.
            QVERIFY2(w, e.objeto);
            // Names the failing expectation by control and kind number, because the rows share
            // these few checks: "BtImp (1)" means that BtImp should have been hidden.
            const QString onde = QStringLiteral("%1 (%2)").arg(QString::fromLatin1(e.objeto)).arg(int(e.como));
            switch (e.como) {
            case Esperado::Visivel: QVERIFY2(visivel(w), qPrintable(onde)); break;
            case Esperado::Oculto: QVERIFY2(!visivel(w), qPrintable(onde)); break;
            case Esperado::Habilitado: QVERIFY2(w->isEnabled(), qPrintable(onde)); break;
            case Esperado::Desabilitado: QVERIFY2(!w->isEnabled(), qPrintable(onde)); break;
            case Esperado::Texto: {
                // The control must be a label or a line edit. Any other kind would give a null
                // pointer here, so a new sort of control needs its own branch.
                const QString texto = qobject_cast<QLabel *>(w) ? qobject_cast<QLabel *>(w)->text()
                                                                : qobject_cast<QLineEdit *>(w)->text();
                QCOMPARE(texto, e.texto);
                break;
            }
            case Esperado::Titulo: QCOMPARE(qobject_cast<QGroupBox *>(w)->title(), e.texto); break;
            // Looks at the order of the Tab chain and not at the present focus, which ComFoco
            // covers.
            case Esperado::PrimeiroNoTab: QCOMPARE(primeiraParada(t.get()), w); break;
            // The window's own focus widget is read, not the application's, so the check does not
            // depend on the window system making the window active.
            case Esperado::ComFoco: QCOMPARE(t->focusWidget(), w); break;
            // The cast is not checked: a case of this kind has to name a grid.
            case Esperado::Celula: QCOMPARE(static_cast<ui::Grade *>(w)->texto(e.linha, e.coluna), e.texto); break;
            case Esperado::NoCanto:
                QCOMPARE(teste::naTela(t.get()).topLeft(), ui::areaDisponivel(t.get()).topLeft());
                // The size is compared through the grid's own conversion and not as fixed pixels.
                // At 15 twips to the pixel, as on a 96 dpi screen, it comes to 800 by 600.
                QCOMPARE(t->size(), QSize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000)));
                break;
            case Esperado::Cabe: {
                // Layouts are redone through posted events, and handling one can post another for
                // the parent. Several rounds let nested frames settle, or the measures below might
                // be those of the layout before.
                for (int i = 0; i < 10; ++i)
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                const QRect moldura = teste::naTela(t.get());
                // The frame, title bar included, must lie wholly inside 1024 by 768, position as
                // well as size: a small window pushed past the right edge fails too.
                QVERIFY2(QRect(0, 0, 1024, 768).contains(moldura),
                         qPrintable(QStringLiteral("%1x%2").arg(moldura.width()).arg(moldura.height())));
                const QScrollArea *rolagem = t->findChild<QScrollArea *>();
                // Without a scroll area the two bar checks would have nothing to ask, so its
                // absence is a failure and not a pass.
                QVERIFY(rolagem);
                QVERIFY(!rolagem->horizontalScrollBar()->isVisible());
                QVERIFY(!rolagem->verticalScrollBar()->isVisible());
                // Gives the text of what is out of sight, or an empty one when nothing is. It is a
                // separate check because a button can be cut off inside its own frame although the
                // window fits.
                const QString fora = teste::botaoForaDeVista(t.get());
                QVERIFY2(fora.isEmpty(), qPrintable(fora));
                break;
            }
            }
        }
    }

    // Opened: the steps listed, nothing but help and exit offered, every figure empty.
    void abertura()
    {
        auto t = abrir();
        QCOMPARE(t->windowTitle(), QStringLiteral("ACERTO FINANCEIRO"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        // Three steps at the start. The same box holds four entries once consulting, which
        // consultas() checks, so the count also tells which list is loaded.
        QCOMPARE(t->CMBSEL->count(), 3);
        for (QPushButton *b : {t->BtSalvar, t->BtConcluir, t->BTINCLUIR, t->BTACERTAR, t->BTANULA, t->BTCANCELAR,
                               t->BtDINHEIRO, t->BtCHEQUE, t->BTCCREDITO})
            QVERIFY2(!visivel(b), qPrintable(b->objectName()));
        QVERIFY(visivel(t->BTSAIR));
        QVERIFY(visivel(t->BTAJUDA));
        QVERIFY(!visivel(t->CMBOPCAO));
        // Empty and not "0,00": zero would say that a party had been read and had nothing.
        QVERIFY(t->LblCredito->text().isEmpty());
        QVERIFY(t->LBLPOSICAO->text().isEmpty());
        QCOMPARE(t->MSKDATAEMISSAO->text(), QStringLiteral("20/03/2024"));
        QCOMPARE(t->LBLAJUDA->text(), QStringLiteral("SELECIONE UMA OPÇÃO E SIGA A TELA DE AJUDA"));
        retratar(*t, QStringLiteral("acerto_inicio"));
    }

    // A step leads to the options; step 4700 opens the party register and leaves the screen as it was.
    void passos()
    {
        auto t = abrir();
        escolher(t->CMBSEL, QStringLiteral("CADASTRAR PARTE DO ACERTO"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        // Tested before it is used below; with no dialog opened there would be no object to ask
        // for its class.
        QVERIFY(servicos().navegador.ultima());
        // Comparing the class name with its namespace identifies the dialog without needing its
        // type here. Renaming or moving that class means changing this text.
        QCOMPARE(QString::fromLatin1(servicos().navegador.ultima()->metaObject()->className()),
                 QStringLiteral("arv::cadastros::FINANCEIRO_FRMCADASTRO_ACERTO"));
        // The screen still accepts a step after the register was opened, which shows that the
        // first choice did not use it up.
        escolher(t->CMBSEL, QStringLiteral("ACERTO FINANCEIRO"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INFORMAR"));
        QVERIFY(visivel(t->CMBOPCAO));
        QCOMPARE(t->CMBOPCAO->count(), 5);
        // The list keeps each party's code beside its name, and the settlement goes by that code.
        // A missing name would give code 0, so this line also proves that the party is in the
        // list.
        QCOMPARE(t->CMBRAZAOSOCIAL->itemData(t->CMBRAZAOSOCIAL->findText(QStringLiteral("CLIENTE UM LTDA"))).toInt(), 1);
        escolher(t->CMBOPCAO, QStringLiteral("MANUTENÇÃO"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INFORMAR"));
    }

    // A step chosen while settling redraws the settlement: the party whose items
    // are ticked stays named in its list.
    void passoDuranteOAcerto()
    {
        // Choosing the step while the process is "ACERTO" must not go back to "INFORMAR", as it
        // would from the start. The tick in column 6 and the conclude button show that the
        // settlement was redrawn and not begun again.
        auto t = acertar();
        clicarLinha(t->GRIDCREDITO, 1);
        escolher(t->CMBSEL, QStringLiteral("ACERTO FINANCEIRO"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("ACERTO"));
        QVERIFY(t->parte);
        QCOMPARE(t->CMBRAZAOSOCIAL->currentText(), QStringLiteral("CLIENTE UM LTDA"));
        QVERIFY(t->CMBRAZAOSOCIAL->isEnabled());
        QCOMPARE(t->GRIDCREDITO->texto(1, 6), QStringLiteral("SIM"));
        QVERIFY(visivel(t->BtConcluir));
    }

    // The party's open items, the ticks, the totals and the position.
    void listasEPosicao()
    {
        auto t = acertar();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("ACERTO"));
        QVERIFY(visivel(t->GRIDCREDITO));
        QVERIFY(visivel(t->GridDebito));
        QVERIFY(!visivel(t->GRIDDADOS));
        QCOMPARE(t->GRIDCREDITO->linhasDados(), 2);
        QCOMPARE(t->GRIDCREDITO->texto(1, 0), QStringLiteral("11"));
        QCOMPARE(t->GRIDCREDITO->texto(1, 5), QStringLiteral("1.000,00"));
        QCOMPARE(t->GridDebito->texto(2, 8), QStringLiteral("202"));
        // The total of the party's open credits, ticked or not: items 11 and 12, 1.000,00 and
        // 500,00. What is ticked is summed apart, in LblReceber and LblPagar.
        QCOMPARE(t->LblCredito->text(), QStringLiteral("1.500,00"));
        QCOMPARE(t->LBLDEBITO->text(), QStringLiteral("700,00"));
        QCOMPARE(t->CMBTIPORAZAO->currentText(), QStringLiteral("CLIENTE"));
        QCOMPARE(t->LBLESPECIE->text(), QStringLiteral("REVENDA"));

        clicarLinha(t->GridDebito, 1);
        clicarLinha(t->GridDebito, 2);
        // Both debits ticked: 300,00 + 400,00. With no credit ticked the whole of it is to be
        // paid.
        QCOMPARE(t->LblPagar->text(), QStringLiteral("700,00"));
        QCOMPARE(t->LblVlAcerto->text(), QStringLiteral("700,00"));
        QCOMPARE(t->LBLPOSICAO->text(), QStringLiteral("PAGAR"));
        clicarLinha(t->GRIDCREDITO, 1);
        QCOMPARE(t->LblReceber->text(), QStringLiteral("1.000,00"));
        // The difference is shown without a sign, and LBLPOSICAO gives its side: 1.000,00 - 700,00
        // = 300,00 to receive. The two must be read together, since 300,00 to pay would show the
        // same figure.
        QCOMPARE(t->LblVlAcerto->text(), QStringLiteral("300,00"));
        QCOMPARE(t->LBLPOSICAO->text(), QStringLiteral("RECEBER"));
        retratar(*t, QStringLiteral("acerto_listas"));
        QVERIFY(visivel(t->BTACERTAR));
        // Ticks show the totals, never the current settlement's frame.
        QVERIFY(!visivel(t->FRAACERTOATUAL));
        QCOMPARE(t->GRIDCREDITO->texto(1, 6), QStringLiteral("SIM"));
        // A second click takes the tick back.
        clicarLinha(t->GRIDCREDITO, 1);
        QCOMPARE(t->GRIDCREDITO->texto(1, 6), QString());
        // Once a side has been ticked and cleared it reads zero, unlike the empty label it had
        // before the first tick.
        QCOMPARE(t->LblReceber->text(), QStringLiteral("0,00"));
        QCOMPARE(t->LBLPOSICAO->text(), QStringLiteral("PAGAR"));
        clicarLinha(t->GridDebito, 1);
        clicarLinha(t->GridDebito, 2);
        QCOMPARE(t->LblVlAcerto->text(), QStringLiteral("0,00"));
        // Both sides are back at zero after having been ticked, so the position is "OK" and not
        // empty. concluirSemPosicao() covers the empty one; both are refused with the same
        // message.
        QCOMPARE(t->LBLPOSICAO->text(), QStringLiteral("OK"));
        QVERIFY(!visivel(t->BTACERTAR));
        // Nothing ticked is nothing to conclude.
        t->BtConcluir->click();
        QCOMPARE(mensagens(), QStringList{QStringLiteral("FAVOR SELECIONAR UM ITEM PARA O ACERTO")});
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("ACERTO"));
        // The refusal comes before the cashier is asked, so nobody has to authorise a settlement
        // without items.
        QVERIFY(autorizador_.perfis.isEmpty());
    }

    // The button that goes on to the settlement follows what is ticked on both sides:
    // a side's last tick taken back keeps it while the other side has ticks.
    void ticksDeLadoALado()
    {
        auto t = acertar();
        clicarLinha(t->GridDebito, 1);
        clicarLinha(t->GRIDCREDITO, 1);
        // Taken with one tick on each side: 1.000,00 to receive, 300,00 to pay, 700,00 between
        // them. They are kept to compare with the same ticks made in the opposite order.
        const QString receber = t->LblReceber->text(), pagar = t->LblPagar->text(), acerto = t->LblVlAcerto->text();
        QVERIFY(visivel(t->BTACERTAR));
        clicarLinha(t->GRIDCREDITO, 1);
        // The flag follows the ticks left on its side, "N" as soon as the last one goes. The
        // button depends on both flags, so clearing one side must not hide it.
        QCOMPARE(t->mTEM_CREDITO, QStringLiteral("N"));
        QCOMPARE(t->LblReceber->text(), QStringLiteral("0,00"));
        // With the credit gone, the settlement is the debit alone: 300,00.
        QCOMPARE(t->LblVlAcerto->text(), pagar);
        QVERIFY(visivel(t->BTACERTAR));
        clicarLinha(t->GridDebito, 1);
        QCOMPARE(t->mTEM_DEBITO, QStringLiteral("N"));
        QVERIFY(!visivel(t->BTACERTAR));
        // The other order gives the same figures.
        clicarLinha(t->GRIDCREDITO, 1);
        // This time the credit was ticked first. Sums carried along click by click could drift
        // with the order, so the three figures must match the ones kept above.
        clicarLinha(t->GridDebito, 1);
        QCOMPARE(t->LblReceber->text(), receber);
        QCOMPARE(t->LblPagar->text(), pagar);
        QCOMPARE(t->LblVlAcerto->text(), acerto);
    }

    // A party without open items, and one the register no longer holds.
    void parteSemItensOuFora()
    {
        auto t = acertar(QStringLiteral("PARTE SEM ITENS"));
        QCOMPARE(mensagens(), QStringList{QStringLiteral("NÃO HA ACERTOS DISPONIVEIS")});
        // A refused party leaves nothing chosen: no party held, no name selected and no row
        // listed, so a later click cannot act on it.
        QVERIFY(!t->parte);
        QCOMPARE(t->CMBRAZAOSOCIAL->currentIndex(), -1);
        QCOMPARE(t->GRIDCREDITO->linhasDados(), 0);

        servicos().limpar();
        // The name is still in the list, which was filled when the screen was opened. The pick
        // therefore has to read the register again, and it finds the row withdrawn.
        rodar(QStringLiteral("UPDATE FIN_AF_CADACERTO SET SIT_AF = 'X' WHERE CAF = 1"));
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("CLIENTE UM LTDA"));
        QCOMPARE(mensagens(), QStringList{QStringLiteral("NÃO HA DADOS NA TABELA FIN_AF_CADACERTO,FAVOR CADASTRAR")});
        QVERIFY(!t->parte);
        QCOMPARE(t->CMBRAZAOSOCIAL->currentIndex(), -1);
        QCOMPARE(t->GRIDCREDITO->linhasDados(), 0);
    }

    // A party picked again after its debits were settled elsewhere: its two credits
    // in number order, the debit side at zero with an empty list, nothing of the
    // debits ticked before, no message.
    void parteSoComCreditos()
    {
        auto t = acertar();
        clicarLinha(t->GridDebito, 1);
        QCOMPARE(t->LblPagar->text(), QStringLiteral("300,00"));
        // Changed behind the open screen, as another workstation would. The screen still shows a
        // ticked debit of 300,00, which the next pick must drop.
        rodar(QStringLiteral("UPDATE FIN_AF_PDCIA SET SIT_TITULO = 'F' WHERE TPAF = 'DEBITO' AND CAF = 1"));
        servicos().limpar();
        // The party is the one already chosen, so this also shows that picking it again reads it
        // anew and does not stop at an unchanged choice.
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("CLIENTE UM LTDA"));
        QCOMPARE(mensagens(), QStringList());
        QCOMPARE(t->GRIDCREDITO->linhasDados(), 2);
        QCOMPARE(t->GRIDCREDITO->texto(1, 0), QStringLiteral("11"));
        QCOMPARE(t->GRIDCREDITO->texto(2, 0), QStringLiteral("12"));
        QCOMPARE(t->GRIDCREDITO->texto(1, 6), QString());
        QCOMPARE(t->LblCredito->text(), QStringLiteral("1.500,00"));
        QCOMPARE(t->mTEM_CREDITO, QStringLiteral("S"));
        // The list total is zero because the debits were looked for and none found, while LblPagar
        // below is empty because nothing has been ticked since the pick.
        QCOMPARE(t->LBLDEBITO->text(), QStringLiteral("0,00"));
        QCOMPARE(t->mTEM_DEBITO, QStringLiteral("N"));
        QCOMPARE(t->GridDebito->linhasDados(), 0);
        QCOMPARE(t->LblPagar->text(), QString());
        QVERIFY(!visivel(t->BTACERTAR));
    }

    // A refused cashier leaves the settlement where it was.
    void caixaRecusado()
    {
        // Set before the click that concludes; init() has just put consent back to true.
        autorizador_.concede = false;
        auto t = acertar();
        concluir(t.get(), {1}, {1});
        // Asked exactly once, for the profile "CAIXA": a refusal is not followed by a second
        // request.
        QCOMPARE(autorizador_.perfis, QStringList{QStringLiteral("CAIXA")});
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("ACERTO"));
        QVERIFY(!visivel(t->BtDINHEIRO));
        // The credit list stays enabled, so the ticks can still be changed and the conclusion
        // tried again.
        QVERIFY(t->GRIDCREDITO->isEnabled());
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_ACERTO")), QStringLiteral("0"));
    }

    // A party chosen and nothing ever ticked has no position yet: concluding is refused
    // as for a balanced position, before the cashier is asked, and nothing is written
    // (under the conclusion a save would store a settlement that settles nothing).
    void concluirSemPosicao()
    {
        auto t = acertar();
        QCOMPARE(t->LBLPOSICAO->text(), QString());
        servicos().limpar();
        // The button is clicked with nothing ticked since the party was picked, so the position is
        // an empty text and not "OK". A check for "OK" alone would let this through.
        t->BtConcluir->click();
        QCOMPARE(mensagens(), QStringList{QStringLiteral("FAVOR SELECIONAR UM ITEM PARA O ACERTO")});
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("ACERTO"));
        QVERIFY(autorizador_.perfis.isEmpty());
        QVERIFY(!visivel(t->BtDINHEIRO));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_ACERTO")), QStringLiteral("0"));
        // The save refuses it too: a payment with no side posts nowhere.
        const lancamentos::acerto::ResultadoAcerto r = lancamentos::acerto::gravarAcerto(
            pedido(lancamentos::acerto::Posicao::Nenhuma, {}, {}, "0,00", item(QStringLiteral("DINHEIRO"), "50,00")),
            sessao());
        // The same rule is held a second time by the save itself, which the screen cannot reach in
        // this state. The request offers 50,00 in cash with neither credits nor debits, and it
        // must leave neither a header nor an item row.
        QVERIFY(!r.gravado);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_ACERTO")), QStringLiteral("0"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_RELACERTO")), QStringLiteral("0"));
    }

    // Received in cash with change: the payment row and the save, then the screen starts over.
    void recebimentoEmDinheiro()
    {
        auto t = acertar();
        concluir(t.get(), {1}, {1});
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("CONCLUIR"));
        QCOMPARE(t->LBLCAIXA->text(), QStringLiteral("CX1"));
        QCOMPARE(t->LBLNROP->text(), QStringLiteral("7"));
        QCOMPARE(t->LBLOPERADOR->text(), QStringLiteral("OPERADOR UM"));
        // The settlement has no number before it is saved, and the label says so.
        QCOMPARE(t->LblNrAcerto->text(), QStringLiteral("NOVO"));
        QVERIFY(visivel(t->BtDINHEIRO));
        for (QPushButton *b : {t->BTMOEDA, t->BTFINANCIADO})
            QVERIFY2(visivel(b) && b->isEnabled(), qPrintable(b->objectName()));
        // One button serves both directions and its caption follows the position. When paying,
        // chequeDoCofre() finds "Debito C.Corrente" on it.
        QCOMPARE(t->BTCREDITOCC->text(), QStringLiteral("Credito C.Corrente"));
        retratar(*t, QStringLiteral("acerto_concluir"));

        t->BtDINHEIRO->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(t->CMBOPERACAOFI->currentText(), QStringLiteral("DINHEIRO"));
        // With cash there is one operation, already selected, so the list is locked.
        QVERIFY(!t->CMBOPERACAOFI->isEnabled());
        QCOMPARE(t->LBLSALDO->text(), QStringLiteral("700,00"));
        QCOMPARE(t->MSKDATAPAGO->text(), QStringLiteral("20/03/2024"));
        QVERIFY(visivel(t->BTINCLUIR));
        QVERIFY(!visivel(t->BtDINHEIRO));
        digitar(t->TXTVALOR, QStringLiteral("800"));
        // The change due is worked out from what was handed over: 800,00 - 700,00 = 100,00. It is
        // a proposal; what counts is the change typed in the next box.
        QCOMPARE(t->LblTroco->text(), QStringLiteral("100,00"));
        digitar(t->TxtTroco, QStringLiteral("100"));
        QCOMPARE(t->TxtTroco->text(), QStringLiteral("100,00"));
        // The amount less the change returned: 800,00 - 100,00. This figure and not the 800 typed
        // goes into the payment row and against the balance.
        QCOMPARE(t->LBLVLPAGO->text(), QStringLiteral("700,00"));
        retratar(*t, QStringLiteral("acerto_dinheiro"));
        t->BTINCLUIR->click();
        QVERIFY2(mensagens().isEmpty(), qPrintable(mensagens().join(u'\n')));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        QVERIFY(visivel(t->GRIDDADOS));
        // The same grid also lists consultations, with other columns. 37 columns mark the payment
        // layout, and other tests use that count to tell whether its rows are payments.
        QCOMPARE(t->GRIDDADOS->colunas(), 37);
        QCOMPARE(t->GRIDDADOS->texto(1, 5), QStringLiteral("DINHEIRO"));
        QCOMPARE(t->GRIDDADOS->texto(1, 2), QStringLiteral("700,00"));
        QCOMPARE(t->GRIDDADOS->texto(1, 13), QStringLiteral("CX1"));
        retratar(*t, QStringLiteral("acerto_incluido"));
        QCOMPARE(t->LBLSALDO->text(), QStringLiteral("0,00"));
        QVERIFY(visivel(t->BtSalvar));

        t->BtSalvar->click();
        QVERIFY2(mensagens().isEmpty(), qPrintable(mensagens().join(u'\n')));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', CAF, VALOR_ACERTO, DT_AF) FROM FIN_ACERTO")),
                 QStringLiteral("1|700.00|2024-03-20"));
        // Both ticked items are closed, the debit offset by the credit as well as the credit
        // received; 12 and 22 were not ticked and stay open.
        QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(NR_PDCIA ORDER BY NR_PDCIA) FROM FIN_AF_PDCIA "
                                      "WHERE SIT_TITULO = 'F'")),
                 QStringLiteral("11,21"));
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', SALDO_ATUAL, DINHEIRO) FROM FIN_CTACXA_SALDO")),
                 QStringLiteral("800.00|800.00"));
        // The party's items are 11, 12, 21 and 22, so a higher number would be one added by the
        // save. Paid to the cent, the settlement leaves no remainder to open.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_AF_PDCIA WHERE NR_PDCIA > 22")), QStringLiteral("0"));
    }

    // The party's register row withdrawn and its client deleted by another
    // workstation after the pick: the settlement still offsets the items ticked,
    // each checked again under its lock as open and of the party, and posts under
    // the client's code as picked.
    void parteRetiradaAposEscolha()
    {
        auto t = acertar();
        concluir(t.get(), {1}, {1});
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("CONCLUIR"));
        // Both rows are withdrawn between the conclusion and the payment, after the screen has
        // taken what it needs. Reading either of them again as a condition of the save would stop
        // the settlement here.
        rodar(QStringLiteral("UPDATE FIN_AF_CADACERTO SET SIT_AF = 'X' WHERE CAF = 1;"
                             "UPDATE CLIENTE SET SIT_REG = 'X' WHERE CRS = 101"));
        t->BtDINHEIRO->click();
        digitar(t->TXTVALOR, QStringLiteral("800"));
        digitar(t->TxtTroco, QStringLiteral("100"));
        t->BTINCLUIR->click();
        t->BtSalvar->click();
        QVERIFY2(mensagens().isEmpty(), qPrintable(mensagens().join(u'\n')));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', CAF, VALOR_ACERTO) FROM FIN_ACERTO")),
                 QStringLiteral("1|700.00"));
        QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(NR_PDCIA ORDER BY NR_PDCIA) FROM FIN_AF_PDCIA "
                                      "WHERE SIT_TITULO = 'F'")),
                 QStringLiteral("11,21"));
        // Receipt number 101 is in the table before the save and is left out. The 101 expected is
        // the client's code, a different number that happens to be equal: each receipt written
        // must carry it.
        QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(DISTINCT CRS) FROM FIN_RECEITA WHERE NR_RECEITA <> 101")),
                 QStringLiteral("101"));
    }

    // A writer's failure on the save reaches the error registry under that writer's
    // tag and name (the header and the item share their numbers with the renamed
    // Cancel and Exit buttons), the program ends and nothing of the save stays.
    void salvarFalhaNoEscritor_data()
    {
        // Each row breaks the insert into one table, so the writers fail one at a time. The later
        // the writer, the more has already been written by the time it fails, and the more has to
        // be undone.
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        QTest::newRow("cabeçalho") << "FIN_ACERTO" << "F-0040-00100" << "GRAVAR_ACERTO";
        QTest::newRow("item") << "FIN_RELACERTO" << "F-0040-00101" << "GRAVAR_RELACERTO";
        QTest::newRow("receita") << "FIN_RECEITA" << "F-0040-00102" << "GRAVAR_FIN_RECEITA";
        QTest::newRow("caixa") << "FIN_CTACXA" << "F-0040-00108" << "GRAVAR_CTACAIXA";
    }

    void salvarFalhaNoEscritor()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        auto t = acertar();
        concluir(t.get(), {1}, {1});
        t->BtDINHEIRO->click();
        digitar(t->TXTVALOR, QStringLiteral("700"));
        digitar(t->TxtTroco, QStringLiteral("0"));
        t->BTINCLUIR->click();
        // Makes sure that the payment covers the balance before the fault is set; otherwise the
        // click below would do nothing and the failure would look like a missing record.
        QVERIFY(visivel(t->BtSalvar));
        // A trigger that raises an error makes just the inserts into this table fail and leaves
        // reads and the other tables alone, so the save runs normally as far as the writer under
        // test.
        rodar(QStringLiteral("CREATE TRIGGER tst_frmacerto_falha BEFORE INSERT ON %1 FOR EACH ROW "
                             "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'")
                  .arg(tabela));
        // Emptied right before the click, so that the single row counted below is this failure and
        // not an older one.
        teste::limparRegistroErros();
        t->BtSalvar->click();
        // Dropped before the first check. A check that fails returns at once, and a trigger left
        // behind would break the saves of the tests that follow.
        rodar(QStringLiteral("DROP TRIGGER tst_frmacerto_falha"));
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}), (QStringList{etiqueta, nome}));
        // In the rows where the item, receipt or cash writer fails, the header had already been
        // inserted; finding none shows that the whole save was undone.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_ACERTO")), QStringLiteral("0"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_AF_PDCIA WHERE SIT_TITULO = 'F'")),
                 QStringLiteral("0"));
        // The end of the program was expected here, so its record is cleared before cleanup()
        // looks for one.
        servicos().limpar();
    }

    // The payment's checks, in their order, each with its message and the box to mend.
    void consiste_data()
    {
        // An empty amount means that the boxes are not touched at all. The focus column names the
        // box the screen should lead to after the message.
        QTest::addColumn<bool>("pagar");
        QTest::addColumn<QString>("metodo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("troco");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        QTest::newRow("sem valor") << false << "BtDINHEIRO" << "" << "" << "FAVOR INFORMAR O VALOR !" << "TXTVALOR";
        QTest::newRow("zero") << false << "BtDINHEIRO" << "0" << "" << "FAVOR INFORMAR O VALOR !" << "TXTVALOR";
        // 50 less 60 is -10, so a change above the amount is refused like a missing value and
        // sends the user back to the amount.
        QTest::newRow("troco maior que o valor")
            << false << "BtDINHEIRO" << "50" << "60" << "FAVOR INFORMAR O VALOR !" << "TXTVALOR";
        QTest::newRow("cheque sem conta") << true << "BtCHEQUE" << "200" << ""
                                          << "FAVOR INFORMAR A CONTA CORRENTE !" << "CMBCONTA";
        // The same button as "Credito C.Corrente"; when paying it is a debit to an account, so it
        // needs one.
        QTest::newRow("debito em conta sem conta") << true << "BTCREDITOCC" << "200" << ""
                                                   << "FAVOR INFORMAR A CONTA CORRENTE !" << "CMBCONTA";
        QTest::newRow("cartao sem administradora") << false << "BTCDEBITO" << "200" << ""
                                                   << "FAVOR INFORMAR A ADMINISTRADORA !" << "CMBADM";
        QTest::newRow("outros sem operacao") << false << "BTOUTROS" << "200" << ""
                                             << "FAVOR INFORMAR A OPERAÇÃO !" << "CMBOPERACAOFI";
    }

    // Here valor is the column of the data table and hides the query helper of the same name
    // within this function.
    void consiste()
    {
        QFETCH(bool, pagar);
        QFETCH(QString, metodo);
        QFETCH(QString, valor);
        QFETCH(QString, troco);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        auto t = acertar();
        // The side decides what a means asks for: debit 1 alone gives 300,00 to pay, credit 1 with
        // debit 1 gives 700,00 to receive.
        if (pagar)
            concluir(t.get(), {}, {1});
        else
            concluir(t.get(), {1}, {1});
        t->findChild<QPushButton *>(metodo)->click();
        // Without an amount neither box is visited, so that case tests the inclusion as the first
        // thing done. With one, both are left, which works out the paid amount and lets the check
        // go on to the later conditions.
        if (!valor.isEmpty())
            digitar(t->TXTVALOR, valor);
        if (!valor.isEmpty())
            digitar(t->TxtTroco, troco);
        servicos().limpar();
        t->BTINCLUIR->click();
        QCOMPARE(mensagens(), QStringList{mensagem});
        QCOMPARE(t->focusWidget() ? t->focusWidget()->objectName() : QString(), foco);
        // Rows count only if the grid is in its payment layout; in another layout they would
        // belong to something else and say nothing about an inclusion.
        QCOMPARE(t->GRIDDADOS->colunas() == 37 ? t->GRIDDADOS->linhasDados() : 0, 0);
        // The process does not advance, so the user can correct the box and include again.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
    }

    // The current settlement's frame: hidden while items are ticked and concluded, shown
    // with the settlement's figures once a means is chosen. The situation frame shows
    // with the party's items, goes with each new layout and comes back with the means.
    void quadroDoAcertoAtual()
    {
        auto t = acertar();
        QVERIFY(visivel(t->FRASITACERTO));
        clicarLinha(t->GridDebito, 2);
        QVERIFY(!visivel(t->FRAACERTOATUAL));
        t->BTACERTAR->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("ACERTO"));
        QVERIFY(!visivel(t->FRAACERTOATUAL));
        // The button redraws the lists and the situation frame goes, although the process is still
        // "ACERTO"; the layout and the process do not change together.
        QVERIFY(!visivel(t->FRASITACERTO));
        t->BtConcluir->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("CONCLUIR"));
        QVERIFY(!visivel(t->FRAACERTOATUAL));
        QVERIFY(!visivel(t->FRASITACERTO));
        QVERIFY(visivel(t->FRACAIXA));
        retratar(*t, QStringLiteral("acerto_concluir"));
        t->BtDINHEIRO->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QVERIFY(visivel(t->FRAACERTOATUAL));
        QVERIFY(visivel(t->FRASITACERTO));
        // The cash box frame belongs to the conclusion; the means' layout hides it.
        QVERIFY(!visivel(t->FRACAIXA));
        // The frame repeats the settlement's value, 400,00 from debit 2, beside what has been paid
        // towards it so far, which is nothing.
        QCOMPARE(t->LBLACERTO->text(), t->LblVlAcerto->text());
        QCOMPARE(t->LBLPAGO->text(), QStringLiteral("0,00"));
    }

    // Paying with another holder's cheque from the safe: the safe's cheques only, the
    // chosen one's value paid, nothing left open, the cheque gone from the safe.
    void chequeDoCofre()
    {
        // The cheque covers the debit of 400,00 to the cent.
        rodar(QStringLiteral("UPDATE COFRE SET VALOR_COFRE = 400.00 WHERE NR_COFRE = 31;"
                             "UPDATE FIN_CTACXACTRAL_SALDO SET SALDO_ATUAL = 1300.00, SALDO_CHEQUE = 400.00"));
        auto t = acertar();
        concluir(t.get(), {}, {2});
        QCOMPARE(t->LBLPOSICAO->text(), QStringLiteral("PAGAR"));
        QCOMPARE(t->BTCREDITOCC->text(), QStringLiteral("Debito C.Corrente"));
        t->BtCHEQUE->click();
        // When paying, a cheque may be one's own or another holder's, hence two operations. When
        // receiving there is one, as chequeRecebidoAbreUmaVez() checks.
        QCOMPARE(t->CMBOPERACAOFI->count(), 2);
        QVERIFY(visivel(t->FRACONTACORRENTE));
        escolher(t->CMBOPERACAOFI, QStringLiteral("CHEQUE TERCEIRO"));
        QCOMPARE(t->OPERACAO_ITEM, QStringLiteral("CHEQUE TERCEIRO"));
        QVERIFY(visivel(t->GRIDCHEQUE));
        QVERIFY(!visivel(t->FRACONTACORRENTE));
        QCOMPARE(t->GRIDCHEQUE->linhasDados(), 1);
        QCOMPARE(t->GRIDCHEQUE->texto(1, 6), QStringLiteral("850101"));
        QCOMPARE(t->GRIDCHEQUE->texto(1, 18), QStringLiteral("FISICA"));
        clicarLinha(t->GRIDCHEQUE, 1);
        // The paid amount comes from the cheque, whose value cannot be divided.
        QCOMPARE(t->LBLVLPAGO->text(), QStringLiteral("400,00"));
        // In this mode the amount box shows what is still open, and its caption changes to say so:
        // 400,00 due less the cheque's 400,00 is "0,00". Read as an amount typed, it would look
        // like a payment of nothing.
        QCOMPARE(t->TXTVALOR->text(), QStringLiteral("0,00"));
        QCOMPARE(t->Label13->text(), QStringLiteral("Valor em Aberto:"));
        QCOMPARE(t->LBLNRCHEQUE->text(), QStringLiteral("850101"));
        QCOMPARE(t->CMBCONTA->currentText(), QStringLiteral("4410"));
        retratar(*t, QStringLiteral("acerto_cheque_cofre"));
        t->BTINCLUIR->click();
        QVERIFY2(mensagens().isEmpty(), qPrintable(mensagens().join(u'\n')));
        QCOMPARE(t->GRIDDADOS->texto(1, 19), QStringLiteral("850101"));
        QCOMPARE(t->GRIDDADOS->texto(1, 28), QStringLiteral("MARIA TERCEIRA"));
        QVERIFY(visivel(t->BtSalvar));
        t->BtSalvar->click();
        QVERIFY2(mensagens().isEmpty(), qPrintable(mensagens().join(u'\n')));
        // The cheque is closed in the safe and marked with where it went, so it cannot be picked
        // for another payment.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', SIT_REG, CONTA_DESTINO) FROM COFRE WHERE NR_COFRE = 31")),
                 QStringLiteral("F|ACERTO"));
        // The comparison yields 1 when the item carries the number of the settlement. The join has
        // no condition of its own and relies on there being a single settlement in the table.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', P.SIT_TITULO, P.NR_AF = A.NR_AF) FROM FIN_AF_PDCIA P "
                                      "JOIN FIN_ACERTO A WHERE P.NR_PDCIA = 22")),
                 QStringLiteral("F|1"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_AF_PDCIA WHERE NR_PDCIA > 22")), QStringLiteral("0"));
        // Numbers up to 202 are left out, so the text holds just what this save posted: one
        // expense for the full 400,00 under the cheque's operation.
        QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS(':', OPERACAO_FINANCEIRA, VALOR_DESPESA)) "
                                      "FROM FIN_DESPESA WHERE NR_DESPESA > 202")),
                 QStringLiteral("CHEQUE TERCEIRO:400.00"));
    }

    // A safe cheque picked and then given up for an own cheque: nothing of the
    // safe's cheque stays in the payment being typed.
    void chequeDoCofreDesistido()
    {
        rodar(QStringLiteral("UPDATE COFRE SET VALOR_COFRE = 400.00 WHERE NR_COFRE = 31;"
                             "UPDATE FIN_CTACXACTRAL_SALDO SET SALDO_ATUAL = 1300.00, SALDO_CHEQUE = 400.00"));
        auto t = acertar();
        concluir(t.get(), {}, {2});
        t->BtCHEQUE->click();
        escolher(t->CMBOPERACAOFI, QStringLiteral("CHEQUE TERCEIRO"));
        clicarLinha(t->GRIDCHEQUE, 1);
        QCOMPARE(t->LBLNRCHEQUE->text(), QStringLiteral("850101"));
        // With a cheque from the safe picked, the amount frame is locked, since the value is the
        // cheque's. Giving the cheque up has to unlock it.
        QVERIFY(!t->FRAVALOR->isEnabled());
        escolher(t->CMBOPERACAOFI, QStringLiteral("CHEQUE"));
        QVERIFY(!visivel(t->GRIDCHEQUE));
        QVERIFY(t->FRAVALOR->isEnabled());
        QVERIFY(t->TXTVALOR->isEnabled());
        // The boxes go back to empty and not to "0,00", and the caption returns from the open
        // value to the plain amount, so a new payment starts as if no cheque had been picked.
        QCOMPARE(t->TXTVALOR->text(), QString());
        QCOMPARE(t->LBLVLPAGO->text(), QString());
        QCOMPARE(t->LBLNRCHEQUE->text(), QString());
        QCOMPARE(t->Label13->text(), QStringLiteral("VALOR:"));
        // Either the account of the safe's cheque has left the list or nothing is selected; both
        // are accepted, because what matters is that it is not still chosen.
        QVERIFY(t->CMBCONTA->findText(QStringLiteral("4410")) < 0 || t->CMBCONTA->currentIndex() < 0);
        QVERIFY(visivel(t->FRACONTACORRENTE));
        QVERIFY(t->FRACONTACORRENTE->isEnabled());
        servicos().limpar();
        t->BTINCLUIR->click();
        // With the boxes blank the inclusion must be refused. If anything of the cheque had stayed
        // behind, it could have passed as a payment of 400,00.
        QVERIFY(!mensagens().isEmpty());
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        // Back to the safe: its list again, read anew.
        servicos().limpar();
        escolher(t->CMBOPERACAOFI, QStringLiteral("CHEQUE TERCEIRO"));
        QVERIFY(visivel(t->GRIDCHEQUE));
        QCOMPARE(t->GRIDCHEQUE->linhasDados(), 1);
        // The list is back but no cheque is selected: the earlier pick does not return with it.
        QCOMPARE(t->LBLNRCHEQUE->text(), QString());
    }

    // A payment the check refuses leaves the means' choice open: the safe's cheque
    // chosen afterwards in the operation list still brings the safe's list, and its
    // cheque is included.
    void chequeDoCofreAposRecusa()
    {
        rodar(QStringLiteral("UPDATE COFRE SET VALOR_COFRE = 400.00 WHERE NR_COFRE = 31;"
                             "UPDATE FIN_CTACXACTRAL_SALDO SET SALDO_ATUAL = 1300.00, SALDO_CHEQUE = 400.00"));
        auto t = acertar();
        concluir(t.get(), {}, {2});
        t->BtCHEQUE->click();
        // Amount and change are complete, so the refusal below comes from the missing account and
        // from nothing else.
        digitar(t->TXTVALOR, QStringLiteral("400"));
        digitar(t->TxtTroco, QString());
        servicos().limpar();
        t->BTINCLUIR->click();
        QCOMPARE(mensagens(), QStringList{QStringLiteral("FAVOR INFORMAR A CONTA CORRENTE !")});
        servicos().limpar();
        escolher(t->CMBOPERACAOFI, QStringLiteral("CHEQUE TERCEIRO"));
        QVERIFY(visivel(t->GRIDCHEQUE));
        QVERIFY(!visivel(t->FRACONTACORRENTE));
        QCOMPARE(t->GRIDCHEQUE->linhasDados(), 1);
        clicarLinha(t->GRIDCHEQUE, 1);
        QCOMPARE(t->LBLVLPAGO->text(), QStringLiteral("400,00"));
        // The 400 typed for the own cheque must not be added to the safe's cheque. The save being
        // offered below shows that the balance was met.
        t->BTINCLUIR->click();
        QVERIFY2(mensagens().isEmpty(), qPrintable(mensagens().join(u'\n')));
        QCOMPARE(t->GRIDDADOS->texto(1, 19), QStringLiteral("850101"));
        QVERIFY(visivel(t->BtSalvar));
    }

    // An account whose bank is not found shows no bank: never the bank of the
    // account picked before it, which the payment line would carry.
    void contaSemBancoNaoHerdaBanco()
    {
        rodar(QStringLiteral("INSERT INTO FIN_CONTA (cCTA, NOME_CONTA, IDtCTA, SPS, SIT_REG) "
                             "VALUES (9701, '12345', 1, 785, 'E'), (9702, 'SEM BANCO', 1, 785, 'E')"));
        // Runs when the test leaves, also through a failed check, so the two accounts do not stay
        // for other tests.
        const auto semConta =
            qScopeGuard([] { rodar(QStringLiteral("DELETE FROM FIN_CONTA WHERE cCTA IN (9701, 9702)")); });
        auto t = acertar();
        concluir(t.get(), {}, {2});
        t->BtCHEQUE->click();
        escolher(t->CMBCONTA, QStringLiteral("12345"));
        // The first account must show its bank, or the empty label expected next would prove
        // nothing about it being cleared.
        QCOMPARE(t->LBLBANCO->text(), QStringLiteral("BANCO DO BRASIL"));
        escolher(t->CMBCONTA, QStringLiteral("SEM BANCO"));
        QCOMPARE(t->LBLBANCO->text(), QString());
    }

    // An own cheque paid carries its account and number in the payment row; the bank's
    // name column is kept for a cheque from the safe. The row's last column shows the
    // value the last save wrote last.
    void chequeProprioNaLinhaDoPagamento()
    {
        rodar(QStringLiteral("INSERT INTO FIN_CONTA (cCTA, NOME_CONTA, IDtCTA, SPS, SIT_REG) "
                             "VALUES (9701, '12345', 1, 785, 'E')"));
        // Made right after the insert, so that no check in between can return and leave the
        // account behind.
        const auto semConta = qScopeGuard([] { rodar(QStringLiteral("DELETE FROM FIN_CONTA WHERE cCTA = 9701")); });
        auto t = acertar();
        concluir(t.get(), {}, {2});
        t->BtCHEQUE->click();
        QCOMPARE(t->CMBOPERACAOFI->currentText(), QStringLiteral("CHEQUE"));
        escolher(t->CMBCONTA, QStringLiteral("12345"));
        QCOMPARE(t->LBLBANCO->text(), QStringLiteral("BANCO DO BRASIL"));
        // The number is text, and its leading zeros must reach the payment row.
        t->TXTNRCHEQUE->setText(QStringLiteral("000321"));
        digitar(t->TXTVALOR, QStringLiteral("400"));
        digitar(t->TxtTroco, QString());
        servicos().limpar();
        t->BTINCLUIR->click();
        QVERIFY2(mensagens().isEmpty(), qPrintable(mensagens().join(u'\n')));
        QCOMPARE(t->GRIDDADOS->texto(1, 18), QStringLiteral("12345"));
        QCOMPARE(t->GRIDDADOS->texto(1, 19), QStringLiteral("000321"));
        // Empty although LBLBANCO shows the bank's name: the label serves the screen, the column
        // does not take it for an own cheque.
        QCOMPARE(t->GRIDDADOS->texto(1, 20), QString());
        // "VALOR PAGTO" shows what the last save wrote last: nothing before the first save.
        QCOMPARE(t->GRIDDADOS->texto(1, 36), QStringLiteral("0"));
        QVERIFY(visivel(t->BtSalvar));
        t->BtSalvar->click();
        QVERIFY2(mensagens().isEmpty(), qPrintable(mensagens().join(u'\n')));
        // The same window goes on to a second settlement, which is the point: the value last
        // written is kept across the restart that follows a save.
        escolher(t->CMBSEL, QStringLiteral("ACERTO FINANCEIRO"));
        escolher(t->CMBOPCAO, QStringLiteral("ACERTAR"));
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("CLIENTE UM LTDA"));
        // Debit 22 was closed by the first save, so row 1 is item 21, and 300,00 covers it.
        concluir(t.get(), {}, {1});
        t->BtDINHEIRO->click();
        digitar(t->TXTVALOR, QStringLiteral("300"));
        digitar(t->TxtTroco, QString());
        t->BTINCLUIR->click();
        QVERIFY2(mensagens().isEmpty(), qPrintable(mensagens().join(u'\n')));
        QCOMPARE(t->GRIDDADOS->texto(1, 5), QStringLiteral("DINHEIRO"));
        // The cheque's 400,00 was written last, in plain digits.
        QCOMPARE(t->GRIDDADOS->texto(1, 36), QStringLiteral("400"));
    }

    // A received cheque is captured once, when the change box is left, with the amount handed over.
    void chequeRecebidoAbreUmaVez()
    {
        auto t = acertar();
        concluir(t.get(), {1}, {1});
        t->BtCHEQUE->click();
        QCOMPARE(t->CMBOPERACAOFI->count(), 1);
        digitar(t->TXTVALOR, QStringLiteral("700"));
        // Leaving the amount is not enough, because the paid amount is not known until the change
        // has been given.
        QVERIFY(servicos().navegador.abertas().isEmpty());
        digitar(t->TxtTroco, QString());
        // Left a second time with nothing changed: the capture must not open again for the same
        // cheque.
        digitar(t->TxtTroco, QString());
        int capturas = 0;
        for (QDialog *d : servicos().navegador.abertas())
            if (d && QString::fromLatin1(d->metaObject()->className()) == u"arv::tesouraria::FINANCEIRO_SUBFRMCHEQUE") {
                ++capturas;
                // The capture receives the amount already formatted, so the user does not type it
                // twice.
                QCOMPARE(d->findChild<QLineEdit *>(QStringLiteral("TXTVALOR"))->text(), QStringLiteral("700,00"));
            }
        QCOMPARE(capturas, 1);
        // Another amount is another cheque.
        t->TXTVALOR->setText(QStringLiteral("650"));
        // Emitted by hand because setText() does not do it. This signal is how typing a new amount
        // reaches the screen, which is then free to capture another cheque.
        Q_EMIT t->TXTVALOR->textEdited(t->TXTVALOR->text());
        digitar(t->TxtTroco, QString());
        capturas = 0;
        for (QDialog *d : servicos().navegador.abertas())
            if (d && QString::fromLatin1(d->metaObject()->className()) == u"arv::tesouraria::FINANCEIRO_SUBFRMCHEQUE")
                ++capturas;
        // The navigator still lists the first capture, so two in all means exactly one more.
        QCOMPARE(capturas, 2);
    }

    // The focus going from the change box to another window or to a list opening is
    // no leaving it: no cheque capture opens.
    void chequeSoAoDeixarOTroco_data()
    {
        // The focus reason is stored as a plain number, so one column serves the three cases.
        QTest::addColumn<int>("motivo");
        QTest::addColumn<int>("capturas");
        QTest::newRow("Tab") << int(Qt::TabFocusReason) << 1;
        QTest::newRow("another window") << int(Qt::ActiveWindowFocusReason) << 0;
        QTest::newRow("a list opening") << int(Qt::PopupFocusReason) << 0;
    }
    void chequeSoAoDeixarOTroco()
    {
        QFETCH(int, motivo);
        QFETCH(int, capturas);
        auto t = acertar();
        concluir(t.get(), {1}, {1});
        t->BtCHEQUE->click();
        digitar(t->TXTVALOR, QStringLiteral("700"));
        // Typed with key clicks, so the box counts as edited, as it would for a user.
        QTest::keyClicks(t->TxtTroco, QStringLiteral("5"));
        // Only the event is sent. digitar() would also emit editingFinished, which would reach the
        // screen whatever the reason and blur the difference under test.
        QFocusEvent saida(QEvent::FocusOut, static_cast<Qt::FocusReason>(motivo));
        QCoreApplication::sendEvent(t->TxtTroco, &saida);
        int abertas = 0;
        for (QDialog *d : servicos().navegador.abertas())
            if (d && QString::fromLatin1(d->metaObject()->className()) == u"arv::tesouraria::FINANCEIRO_SUBFRMCHEQUE")
                ++abertas;
        QCOMPARE(abertas, capturas);
    }

    // The received cheque is written by the settlement's save, with the invoice it pays;
    // a settlement left unsaved leaves no cheque and no issuer account behind.
    void chequeRecebidoGravadoComOAcerto_data()
    {
        QTest::addColumn<bool>("salvar");
        QTest::newRow("salvo") << true;
        QTest::newRow("abandonado") << false;
    }

    void chequeRecebidoGravadoComOAcerto()
    {
        QFETCH(bool, salvar);
        auto t = acertar();
        concluir(t.get(), {1}, {1});
        t->BtCHEQUE->click();
        digitar(t->TXTVALOR, QStringLiteral("700"));
        // Plays the user of the capture dialog. It has to be set before the change box is left,
        // since that is when the dialog opens. It fills the boxes, confirms, and hands back the
        // dialog's own result, so a form that rejects the data is not reported as confirmed.
        servicos().navegador.aoAbrir([](QDialog *d) {
            auto ler = [d](const char *nome) { return d->findChild<QLineEdit *>(QString::fromLatin1(nome)); };
            ler("TXTNRCHEQUE")->setText(QStringLiteral("850001"));
            escolher(d->findChild<QComboBox *>(QStringLiteral("CMBBANCO")), QStringLiteral("BANCO DO BRASIL"));
            d->findChild<ui::CaixaMascara *>(QStringLiteral("MSKCTADESDE"))->setText(QStringLiteral("03/2015"));
            ler("TXTCOMP")->setText(QStringLiteral("018"));
            ler("TXTCONTA")->setText(QStringLiteral("12345-6"));
            ler("TXTAGENCIA")->setText(QStringLiteral("0001"));
            ler("TXTTITULAR")->setText(QStringLiteral("PEDRO ALVES"));
            d->findChild<QPushButton *>(QStringLiteral("BtConfirmar"))->click();
            return d->result();
        });
        digitar(t->TxtTroco, QString());
        QVERIFY2(mensagens().isEmpty(), qPrintable(mensagens().join(u'\n')));
        // The data comes back to labels on the settlement screen, which holds it until the save;
        // the two counts below show that confirming the dialog wrote nothing.
        QCOMPARE(t->LBLNRCHEQUE->text(), QStringLiteral("850001"));
        QCOMPARE(t->LBLFANTASIABANCO->text(), QStringLiteral("BANCO DO BRASIL"));
        QCOMPARE(t->LBLTITULAR->text(), QStringLiteral("PEDRO ALVES"));
        QCOMPARE(t->LBLPRACA->text(), QStringLiteral("018"));
        // Taken, not yet saved: nothing of it in the tables.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_CHQ_CADCHEQUE")), QStringLiteral("0"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_OPFI_CHQ_CTA_CADASTRO")), QStringLiteral("0"));

        if (!salvar) {
            t->BTSAIR->click();
            // The screen is destroyed before the tables are counted again, so anything written
            // while it closes would be seen too.
            t.reset();
            QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_CHQ_CADCHEQUE")), QStringLiteral("0"));
            QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_OPFI_CHQ_CTA_CADASTRO")), QStringLiteral("0"));
            QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_ACERTO")), QStringLiteral("0"));
            return;
        }
        t->BTINCLUIR->click();
        t->BtSalvar->click();
        QVERIFY2(mensagens().isEmpty(), qPrintable(mensagens().join(u'\n')));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        // Joined by invoice number and by account key, so a row appears only if the cheque, the
        // invoice it pays and the issuer's account all exist and point to one another.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', K.NR_CHQ, K.vCHQ, K.SIT_TITULO, K.CC_CHQ, F.vFATURA, "
                                      "F.NR_CHQ, A.TITULAR_CHQ, A.NR_BCO) FROM FIN_CHQ_CADCHEQUE K "
                                      "JOIN FIN_RECEITA_FATURA F ON F.NR_FATURA = K.NR_FATURA "
                                      "JOIN FIN_OPFI_CHQ_CTA_CADASTRO A ON A.CTACHQ = K.CTACHQ")),
                 QStringLiteral("850001|700.00|A|12345-6|700.00|850001|PEDRO ALVES|1"));
        // Counted without the joins, which would hide a second cheque that had no invoice.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_CHQ_CADCHEQUE")), QStringLiteral("1"));
    }

    // An administrator gone from the card accounts since the list was filled
    // leaves no card account behind: never the one picked before it.
    void administradoraSumidaNaoHerdaConta()
    {
        // Added before the screen is built, so that the list of administrators offers it.
        rodar(QStringLiteral("INSERT INTO FIN_CONTACARTAO (CODIGO_ADM, NOME_ADMINISTRADORA, CARTAO_CREDITO, "
                             "CONTA_CORRENTE, TX_CREDITO, TX_FIN, TX_DEBITO, SIT_REG) VALUES "
                             "(2, 'REDECARD', 'REDE LOJA', 'CONTA BOLETO', 2.0000, 2.5000, 1.0000, 'E')"));
        auto t = acertar();
        concluir(t.get(), {1}, {1});
        t->BTCCREDITO->click();
        escolher(t->CMBADM, QStringLiteral("CREDIPAG"));
        // The first administrator fills the account, which gives the second something it could
        // wrongly inherit.
        QCOMPARE(t->LBLCONTACARTAO, QStringLiteral("CREDIPAG LOJA"));
        // Withdrawn while its name is still in the list, so the pick finds no row. The code and
        // both accounts must then be emptied and not left as they were.
        rodar(QStringLiteral("UPDATE FIN_CONTACARTAO SET SIT_REG = 'X' WHERE CODIGO_ADM = 2"));
        escolher(t->CMBADM, QStringLiteral("REDECARD"));
        QCOMPARE(t->LBLCODADM, QString());
        QCOMPARE(t->LBLCONTACARTAO, QString());
        QCOMPARE(t->LBLCONTACORRENTE, QString());
    }

    // A card sale in instalments: the counts up to six, who carries them, the account's administrator.
    void cartaoParcelado()
    {
        auto t = acertar();
        concluir(t.get(), {1}, {1});
        t->BTCCREDITO->click();
        QVERIFY(visivel(t->FRACCREDITO));
        QCOMPARE(t->CMBTIPOCREDITO->currentText(), QStringLiteral("A VISTA"));
        // Five counts, the last of them 6; index 4 is the fifth entry.
        QCOMPARE(t->CMBPARCELA->count(), 5);
        QCOMPARE(t->CMBPARCELA->itemText(4), QStringLiteral("6"));
        escolher(t->CMBADM, QStringLiteral("CREDIPAG"));
        QCOMPARE(t->LBLCONTACARTAO, QStringLiteral("CREDIPAG LOJA"));
        escolher(t->CMBTIPOCREDITO, QStringLiteral("PARCELADO"));
        // The authorisation box waits until the count is known, and is back once 3 has been chosen
        // further down.
        QVERIFY(!visivel(t->TXTAUTORIZA));
        QVERIFY(visivel(t->CMBPARCELADO));
        retratar(*t, QStringLiteral("acerto_cartao"));
        digitar(t->TXTVALOR, QStringLiteral("700"));
        digitar(t->TxtTroco, QString());
        t->BTINCLUIR->click();
        // Amount and administrator are already given, so the checks reach the instalments: first
        // who carries them, then how many. Each message is cleared before the next try, so that
        // just one is compared.
        QCOMPARE(mensagens(), QStringList{QStringLiteral("FAVOR INFORMAR POR QUEM SERA PARCELADO ????")});
        servicos().limpar();
        escolher(t->CMBPARCELADO, QStringLiteral("LOJA"));
        t->BTINCLUIR->click();
        QCOMPARE(mensagens(), QStringList{QStringLiteral("FAVOR INFORMAR O NUMERO DE PARCELA")});
        servicos().limpar();
        escolher(t->CMBPARCELA, QStringLiteral("3"));
        // The count is kept as a number beside the list, and the two must agree when the payment
        // is included.
        QCOMPARE(t->QTDE_PARCELAS, 3);
        QVERIFY(visivel(t->TXTAUTORIZA));
        // Every box of the card shown, the screen keeps its size: nothing goes past an office monitor.
        QCoreApplication::processEvents();
        QVERIFY2(t->width() <= 1280, qPrintable(QString::number(t->width())));
        t->TXTAUTORIZA->setText(QStringLiteral("AUT1"));
        t->BTINCLUIR->click();
        QVERIFY2(mensagens().isEmpty(), qPrintable(mensagens().join(u'\n')));
        QCOMPARE(t->GRIDDADOS->texto(1, 14), QStringLiteral("CREDIPAG LOJA"));
        QCOMPARE(t->GRIDDADOS->texto(1, 16), QStringLiteral("AUT1"));
        t->BtSalvar->click();
        // 700,00 in three does not come out even: 233.33 twice and the odd cent in the last,
        // 233.34, so that the instalments add up to 700.00 again. The administrator's share is the
        // same 9.10 on each.
        QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS(':', NR_PAR, vFATURA, VALOR_ADM) ORDER BY NR_PAR) "
                                      "FROM FIN_CTACCDEBITOCREDITO")),
                 QStringLiteral("1:233.33:9.10,2:233.33:9.10,3:233.34:9.10"));
    }

    // Instalments given up for a sale at once and taken up again: the count still
    // chosen on screen is the one written, not the single payment of the sale at once.
    void parceladoRetomadoGuardaAContagem()
    {
        auto t = acertar();
        concluir(t.get(), {1}, {1});
        t->BTCCREDITO->click();
        escolher(t->CMBADM, QStringLiteral("CREDIPAG"));
        escolher(t->CMBTIPOCREDITO, QStringLiteral("PARCELADO"));
        escolher(t->CMBPARCELADO, QStringLiteral("LOJA"));
        escolher(t->CMBPARCELA, QStringLiteral("3"));
        t->TXTAUTORIZA->setText(QStringLiteral("AUT1"));
        // A sale at once counts as a single payment, while the list on screen, then hidden, still
        // says 3. Going back to instalments must take up the list's value again.
        escolher(t->CMBTIPOCREDITO, QStringLiteral("A VISTA"));
        escolher(t->CMBTIPOCREDITO, QStringLiteral("PARCELADO"));
        // Who carries the instalments is chosen again, but the count deliberately is not, so what
        // is saved shows whether the 3 was kept.
        escolher(t->CMBPARCELADO, QStringLiteral("LOJA"));
        QVERIFY(visivel(t->CMBPARCELA));
        QCOMPARE(t->CMBPARCELA->currentText(), QStringLiteral("3"));
        digitar(t->TXTVALOR, QStringLiteral("700"));
        digitar(t->TxtTroco, QString());
        t->BTINCLUIR->click();
        QVERIFY2(mensagens().isEmpty(), qPrintable(mensagens().join(u'\n')));
        t->BtSalvar->click();
        // Three rows prove the count; a single payment left over from the sale at once would have
        // given one row of 700.00.
        QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS(':', NR_PAR, vFATURA, VALOR_ADM) ORDER BY NR_PAR) "
                                      "FROM FIN_CTACCDEBITOCREDITO")),
                 QStringLiteral("1:233.33:9.10,2:233.33:9.10,3:233.34:9.10"));
    }

    // A method button runs the operation choice (its code's look-up) and the list
    // loading of the method: a failure in either is recorded under that procedure.
    void metodoFalhaNoPassoProprio_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        // The recorded name ends in a space. It is compared as it stands, so the space must be
        // kept here.
        QTest::newRow("codigo da operacao") << "BtDINHEIRO" << "FINZTR_OPFI" << "F-0040-00040" << "CMBOPERACAOFI_Click ";
        QTest::newRow("contas do metodo") << "BTCDEBITO" << "FIN_CONTA" << "F-0040-00004" << "CARREGAR_COMBO";
    }
    void metodoFalhaNoPassoProprio()
    {
        QFETCH(QString, botao);
        QFETCH(QString, tabela);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        auto t = acertar();
        concluir(t.get(), {1}, {1});
        auto *b = t->findChild<QPushButton *>(botao);
        // Checked before the table is renamed, since a failure after that would return with the
        // table still missing.
        QVERIFY(b && visivel(b));
        // The settlement has been concluded by now, so the earlier steps had their tables and only
        // the method button meets the missing one.
        rodar(QStringLiteral("RENAME TABLE %1 TO tst_metodo_fora").arg(tabela));
        teste::limparRegistroErros();
        b->click();
        // Put back before the first check, because one that fails returns at once and later tests
        // need the table.
        rodar(QStringLiteral("RENAME TABLE tst_metodo_fora TO %1").arg(tabela));
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}), (QStringList{etiqueta, nome}));
        servicos().limpar();
    }

    // In the consultation a click on a settlement reads its items: a failure there is
    // recorded under the credit list's click.
    void falhaAoAbrirOsItensDoAcerto()
    {
        gravarUmAcerto();
        auto t = abrir();
        escolher(t->CMBSEL, QStringLiteral("CONSULTAR ACERTOS"));
        escolher(t->CMBOPCAO, QStringLiteral("CONSULTAR"));
        escolher(t->CMBSEL, QStringLiteral("ACERTOS"));
        escolher(t->CMBCONSULTA, QStringLiteral("TODOS"));
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("CLIENTE UM LTDA"));
        // The listing must work first, so that the click has a settlement to open and the failure
        // can come only from reading its items.
        QCOMPARE(t->GRIDCREDITO->linhasDados(), 1);
        rodar(QStringLiteral("RENAME TABLE FIN_RELACERTO TO tst_relacerto_fora"));
        teste::limparRegistroErros();
        // In this mode a click on the credit list opens the settlement's items and ticks nothing,
        // yet it is the same click as in the settlement and is recorded under that name.
        clicarLinha(t->GRIDCREDITO, 1);
        rodar(QStringLiteral("RENAME TABLE tst_relacerto_fora TO FIN_RELACERTO"));
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}),
                 (QStringList{QStringLiteral("F-0040-00041"), QStringLiteral("GridCredito_Click")}));
        servicos().limpar();
    }

    // Settlements of the party, their items, and the open items of every party.
    void consultas()
    {
        gravarUmAcerto();
        auto t = abrir();
        escolher(t->CMBSEL, QStringLiteral("CONSULTAR ACERTOS"));
        escolher(t->CMBOPCAO, QStringLiteral("CONSULTAR"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("CONSULTAR"));
        // Four subjects have taken the place of the three steps in the same box.
        QCOMPARE(t->CMBSEL->count(), 4);
        escolher(t->CMBSEL, QStringLiteral("ACERTOS"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("CONSULTAR"));
        QVERIFY(visivel(t->CMBCONSULTA));
        escolher(t->CMBCONSULTA, QStringLiteral("TODOS"));
        QVERIFY(visivel(t->FRARAZAOSOCIAL));
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("CLIENTE UM LTDA"));
        QVERIFY(visivel(t->GRIDCREDITO));
        QVERIFY(!visivel(t->GRIDDADOS));
        QCOMPARE(t->GRIDCREDITO->linhasDados(), 1);
        QCOMPARE(t->GRIDCREDITO->texto(1, 1), QStringLiteral("CLIENTE UM LTDA"));
        QCOMPARE(t->GRIDCREDITO->texto(1, 2), QStringLiteral("700,00"));
        clicarLinha(t->GRIDCREDITO, 1);
        QVERIFY(visivel(t->GridDebito));
        // The settlement closed two items but lists one row, the payment: its items here are the
        // means it was paid with.
        QCOMPARE(t->GridDebito->linhasDados(), 1);
        QCOMPARE(t->GridDebito->texto(1, 8), QStringLiteral("DINHEIRO"));
        QCOMPARE(t->LblCredito->text(), QStringLiteral("700,00"));
        retratar(*t, QStringLiteral("acerto_consulta_acertos"));
        // A settlement's row is no item to tick.
        QCOMPARE(t->GRIDCREDITO->texto(1, 6), QStringLiteral("REAL"));

        escolher(t->CMBSEL, QStringLiteral("DEBITOS"));
        escolher(t->CMBCONSULTA, QStringLiteral("GERAL"));
        QVERIFY(visivel(t->GRIDDADOS));
        // Debit 21 was closed by the settlement saved above, so 22 alone is still open and the
        // total is its 400,00.
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t->GRIDDADOS->texto(1, 0), QStringLiteral("22"));
        QCOMPARE(t->GRIDDADOS->texto(1, 1), QStringLiteral("CLIENTE UM LTDA"));
        QVERIFY(visivel(t->FRATOTAL1));
        QCOMPARE(t->LBLITG1->text(), QStringLiteral("1"));
        QCOMPARE(t->LBLTOTALDEBITO1->text(), QStringLiteral("400,00"));
        retratar(*t, QStringLiteral("acerto_consulta_debitos"));
        // The totals, alone on their row, each beside its caption.
        const std::pair<const char *, QLabel *> totais[] = {
            {"ITG", t->LBLITG1}, {"TOTAL CREDITO", t->LBLTOTALCREDITO1}, {"TOTAL DEBITO", t->LBLTOTALDEBITO1}};
        // The name valor is bound to the label here and hides the query helper inside the loop.
        for (const auto &[texto, valor] : totais) {
            QLabel *l = legenda(t->FRATOTAL1, QString::fromUtf8(texto));
            // isVisible() is meant: the distance measured below is of use only for a caption laid
            // out on a window that is shown.
            QVERIFY2(l && l->isVisible(), texto);
            const int vao = vaoAteOValor(l, valor);
            // The gap must be positive, so that caption and value do not overlap, and at most 140
            // pixels, so that the eye still joins them.
            QVERIFY2(vao > 0 && vao <= 140, qPrintable(QStringLiteral("%1: %2").arg(QString::fromUtf8(texto)).arg(vao)));
        }

        escolher(t->CMBCONSULTA, QStringLiteral("PENDENCIA"));
        t->TXTNR_PDCIA->setText(QStringLiteral("99"));
        QTest::keyClick(t->TXTNR_PDCIA, Qt::Key_Return);
        QCOMPARE(mensagens(), QStringList{QStringLiteral("NÃO FOI LOCALIZADO NO ARQUIVO")});
    }

    // A listed settlement shows in its own currency what is left unpaid, the amount
    // paid beside it and no date for a payment not made; a consultation that finds
    // none gives the party up and leaves the list blank, two rows by two columns.
    void acertosListadosEConsultaVazia()
    {
        gravarUmAcerto();
        // Chosen so that each figure differs: 1000.00 less 400.00 paid leaves 600,00. The currency
        // and the payment's date are emptied to see that they come out as blank cells.
        rodar(QStringLiteral("UPDATE FIN_ACERTO SET VALOR_ACERTOMOEDA = 1000.00, vPAGO = 400.00, DT_PAGO = NULL, "
                             "MOEDA_ORIGINAL = NULL, SIT_TITULO = 'F'"));
        auto t = abrir();
        escolher(t->CMBSEL, QStringLiteral("CONSULTAR ACERTOS"));
        escolher(t->CMBOPCAO, QStringLiteral("CONSULTAR"));
        escolher(t->CMBSEL, QStringLiteral("ACERTOS"));
        escolher(t->CMBCONSULTA, QStringLiteral("CONCLUIDOS"));
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("CLIENTE UM LTDA"));
        QCOMPARE(mensagens(), QStringList());
        QCOMPARE(t->GRIDCREDITO->colunas(), 11);
        QCOMPARE(t->GRIDCREDITO->linhasDados(), 1);
        QCOMPARE(t->GRIDCREDITO->texto(1, 5), QStringLiteral("600,00"));
        QCOMPARE(t->GRIDCREDITO->texto(1, 6), QString());
        QCOMPARE(t->GRIDCREDITO->texto(1, 8), QStringLiteral("400,00"));
        QCOMPARE(t->GRIDCREDITO->texto(1, 9), QString());

        escolher(t->CMBCONSULTA, QStringLiteral("PENDENTES"));
        // The party is picked again because choosing another kind of consultation does not run the
        // query by itself. Nothing is pending, since the only settlement was marked "F" above.
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("CLIENTE UM LTDA"));
        QCOMPARE(mensagens(), QStringList{QStringLiteral("NÃO FOI LOCALIZADO NENHUN REGISTRO")});
        QCOMPARE(t->CMBRAZAOSOCIAL->currentText(), QString());
        QCOMPARE(t->GRIDCREDITO->colunas(), 2);
        // Rows 0 and 1 are both counted here, and both are blank: even the headings of the earlier
        // list are gone.
        QCOMPARE(t->GRIDCREDITO->linhas(), 2);
        QCOMPARE(t->GRIDCREDITO->texto(1, 0), QString());
        QCOMPARE(t->GRIDCREDITO->texto(0, 0), QString());
    }

    // A settlement's items: each side by its bill number, its own value and total; a
    // quotation shows two decimals, the operation twice, an empty column an empty cell.
    void itensDoAcertoPorLado()
    {
        gravarUmAcerto();
        rodar(QStringLiteral(
            "INSERT INTO FIN_RELACERTO (NR_AF, NR_DUPLICATA, vDUPLICATAMO, vRECEITAMO, MOEDA_ORIGINAL, CFMO, "
            "OPERACAO_FINANCEIRA, NR_CHQ, DT_PAGO, vPAGO) SELECT NR_AF, 501, 100.10, 9.99, 'REAL', 5.1234, "
            "'CHEQUE', '000123', '2026-03-04', 100.10 FROM (SELECT MAX(NR_AF) AS NR_AF FROM FIN_ACERTO) A"));
        rodar(QStringLiteral("INSERT INTO FIN_RELACERTO (NR_AF, NR_DUPLICATA, vDUPLICATAMO) "
                             "SELECT NR_AF, 502, 200.20 FROM (SELECT MAX(NR_AF) AS NR_AF FROM FIN_ACERTO) A UNION ALL "
                             "SELECT NR_AF, 503, 300.30 FROM (SELECT MAX(NR_AF) AS NR_AF FROM FIN_ACERTO) A"));
        // This item has no bill number but a receipt number, so it belongs to the credit side,
        // with 50.05. The 8.88 in the other column is there to be ignored, as is the 9.99 of bill
        // 501.
        rodar(QStringLiteral("INSERT INTO FIN_RELACERTO (NR_AF, NR_DUPLICATA, NR_RECEITA, vDUPLICATAMO, vRECEITAMO) "
                             "SELECT NR_AF, NULL, 77, 8.88, 50.05 FROM (SELECT MAX(NR_AF) AS NR_AF FROM FIN_ACERTO) A"));
        auto t = abrir();
        escolher(t->CMBSEL, QStringLiteral("CONSULTAR ACERTOS"));
        escolher(t->CMBOPCAO, QStringLiteral("CONSULTAR"));
        escolher(t->CMBSEL, QStringLiteral("ACERTOS"));
        escolher(t->CMBCONSULTA, QStringLiteral("TODOS"));
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("CLIENTE UM LTDA"));
        clicarLinha(t->GRIDCREDITO, 1);
        QCOMPARE(t->GridDebito->linhasDados(), 5);
        // The bills alone: 100,10 + 200,20 + 300,30 = 600,60. An item with a bill number counts
        // here and nowhere else.
        QCOMPARE(t->LBLDEBITO->text(), QStringLiteral("600,60"));
        // The saved payment and the receipt: 700,00 + 50,05 = 750,05. Had the decoy 9.99 been
        // added, it would read 760,04.
        QCOMPARE(t->LblCredito->text(), QStringLiteral("750,05"));
        QStringList cheque, nulo;
        // The rows are looked up by their numbers and not by position, so the test does not depend
        // on the order of the list. A row not found leaves its list empty and fails below.
        for (int l = 1; l <= 5; ++l) {
            if (t->GridDebito->texto(l, 0) == u"501")
                for (int c = 0; c < 16; ++c)
                    cheque << t->GridDebito->texto(l, c);
            if (t->GridDebito->texto(l, 1) == u"77")
                for (int c = 0; c < 16; ++c)
                    nulo << t->GridDebito->texto(l, c);
        }
        // The quotation 5.1234 is cut to "5,12", and the operation fills two neighbouring cells.
        QCOMPARE(cheque, (QStringList{"501", "", "", "100,10", "REAL", "5,12", "", "", "CHEQUE", "CHEQUE", "",
                                      "000123", "04/03/2026", "100,10", "", ""}));
        QCOMPARE(nulo, (QStringList{"", "77", "", "50,05", "", "", "", "", "", "", "", "", "", "", "", ""}));
        // Clicking the settlement again lists its items once.
        clicarLinha(t->GRIDCREDITO, 1);
        // Five again and not ten, with the same total: the list and the sums are started afresh on
        // each click.
        QCOMPARE(t->GridDebito->linhasDados(), 5);
        QCOMPARE(t->LBLDEBITO->text(), QStringLiteral("600,60"));
    }

    // A settlement without items, clicked after one with items, shows none of the
    // earlier settlement's items or totals; the earlier one clicked again shows its
    // own, and a new listing of settlements shows no items' totals beside it.
    void acertoSemItensDepoisDeOutro()
    {
        gravarUmAcerto();
        // Copies the saved settlement with another value and leaves its number out, so that the
        // table gives a new one. No item refers to that number.
        rodar(QStringLiteral(
            "INSERT INTO FIN_ACERTO (CAF, DT_AF, VALOR_ACERTO, MOEDA_PADRAO, CFMP, VALOR_ACERTOMOEDA, MOEDA_ORIGINAL, "
            "CFMO, RAZAO_SOCIAL, TIPO_FORNECEDOR, ESPECIE_RS, CRS, NOME_FUNCIONARIO, CF, vPAGO, DT_PAGO, DT_EM, CUS, "
            "HR_EM, SIT_TITULO, SIT_REG) SELECT CAF, DT_AF, 250.00, MOEDA_PADRAO, CFMP, 250.00, MOEDA_ORIGINAL, CFMO, "
            "RAZAO_SOCIAL, TIPO_FORNECEDOR, ESPECIE_RS, CRS, NOME_FUNCIONARIO, CF, vPAGO, DT_PAGO, DT_EM, CUS, HR_EM, "
            "SIT_TITULO, SIT_REG FROM FIN_ACERTO ORDER BY NR_AF LIMIT 1"));
        const QString comItens = valor(QStringLiteral("SELECT MIN(NR_AF) FROM FIN_ACERTO"));
        const QString semItens = valor(QStringLiteral("SELECT MAX(NR_AF) FROM FIN_ACERTO"));
        // If the copy had failed both numbers would be the same, and the test would compare a
        // settlement with itself.
        QVERIFY(comItens != semItens);
        // Makes sure of the condition the test is about before the screen is opened.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_RELACERTO WHERE NR_AF = ") + semItens),
                 QStringLiteral("0"));
        auto t = abrir();
        escolher(t->CMBSEL, QStringLiteral("CONSULTAR ACERTOS"));
        escolher(t->CMBOPCAO, QStringLiteral("CONSULTAR"));
        escolher(t->CMBSEL, QStringLiteral("ACERTOS"));
        escolher(t->CMBCONSULTA, QStringLiteral("TODOS"));
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("CLIENTE UM LTDA"));
        QCOMPARE(t->GRIDCREDITO->linhasDados(), 2);
        // Finds a settlement's row by its number, because the test does not rely on the order of
        // the listing. It gives -1 when the number is not listed.
        const auto linhaDe = [&t](const QString &nr) {
            for (int l = 1; l <= t->GRIDCREDITO->linhasDados(); ++l)
                if (t->GRIDCREDITO->texto(l, 0) == nr)
                    return l;
            return -1;
        };
        clicarLinha(t->GRIDCREDITO, linhaDe(comItens));
        QCOMPARE(t->GridDebito->linhasDados(), 1);
        QCOMPARE(t->LblCredito->text(), QStringLiteral("700,00"));
        QCOMPARE(t->LBLDEBITO->text(), QStringLiteral("0,00"));
        // A settlement without items is a normal answer, so no message comes, but the list and
        // both totals must be emptied of what the previous click left.
        clicarLinha(t->GRIDCREDITO, linhaDe(semItens));
        QCOMPARE(mensagens(), QStringList());
        QCOMPARE(t->GridDebito->linhasDados(), 0);
        // The list keeps its 16 columns and headings with no rows, unlike a consultation that
        // finds nothing, which reduces its grid to a blank two by two.
        QCOMPARE(t->GridDebito->colunas(), 16);
        QCOMPARE(t->GridDebito->texto(0, 0), QStringLiteral("DUPLICATA"));
        QCOMPARE(t->LblCredito->text(), QStringLiteral("0,00"));
        QCOMPARE(t->LBLDEBITO->text(), QStringLiteral("0,00"));
        clicarLinha(t->GRIDCREDITO, linhaDe(comItens));
        QCOMPARE(t->GridDebito->linhasDados(), 1);
        QCOMPARE(t->GridDebito->texto(1, 8), QStringLiteral("DINHEIRO"));
        QCOMPARE(t->LblCredito->text(), QStringLiteral("700,00"));
        // The party's settlements listed again: neither the items nor their totals stay.
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("CLIENTE UM LTDA"));
        QCOMPARE(t->GRIDCREDITO->linhasDados(), 2);
        // A new listing hides the item list and its totals, since no settlement is selected any
        // more; the next click brings them back.
        QVERIFY(!visivel(t->GridDebito));
        QVERIFY(!visivel(t->LblCredito));
        QVERIFY(!visivel(t->LBLDEBITO));
        clicarLinha(t->GRIDCREDITO, linhaDe(semItens));
        QVERIFY(visivel(t->LblCredito));
        QCOMPARE(t->LblCredito->text(), QStringLiteral("0,00"));
    }

    // A consultation of every party that finds nothing zeroes the totals of its frame
    // and leaves the frame as the choice left it: hidden.
    void consultaGeralSemPendencias()
    {
        // Each open credit is closed, for every party, so that the general consultation finds
        // nothing.
        rodar(QStringLiteral("UPDATE FIN_AF_PDCIA SET SIT_TITULO = 'F' WHERE TPAF = 'CREDITO'"));
        auto t = abrir();
        escolher(t->CMBSEL, QStringLiteral("CONSULTAR ACERTOS"));
        escolher(t->CMBOPCAO, QStringLiteral("CONSULTAR"));
        escolher(t->CMBSEL, QStringLiteral("CREDITOS"));
        // Values no query would give are planted in the three labels, so that one that is reset
        // can be told from one that is left alone.
        t->LBLITG1->setText(QStringLiteral("7"));
        t->LBLTOTALCREDITO1->setText(QStringLiteral("9,99"));
        t->LBLTOTALDEBITO1->setText(QStringLiteral("9,99"));
        escolher(t->CMBCONSULTA, QStringLiteral("GERAL"));
        QCOMPARE(mensagens(), QStringList{QStringLiteral("NÃO FOI LOCALIZADO NO ARQUIVO")});
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        QVERIFY(!visivel(t->BtImp));
        QCOMPARE(t->LBLTOTALCREDITO1->text(), QStringLiteral("0,00"));
        QCOMPARE(t->LBLTOTALDEBITO1->text(), QStringLiteral("0,00"));
        // The two totals were zeroed but the count keeps the planted 7: only the amounts are
        // reset. The frame is hidden, so the count is not seen.
        QCOMPARE(t->LBLITG1->text(), QStringLiteral("7"));
        QVERIFY(!visivel(t->FRATOTAL1));
        QVERIFY(!visivel(t->FRATOTAL));
    }

    // A consultation whose read fails is recorded under the consultation's own tag.
    void consultaFalhaRegistraEtiqueta()
    {
        auto t = abrir();
        escolher(t->CMBSEL, QStringLiteral("CONSULTAR ACERTOS"));
        escolher(t->CMBOPCAO, QStringLiteral("CONSULTAR"));
        escolher(t->CMBSEL, QStringLiteral("DEBITOS"));
        teste::limparRegistroErros();
        // Renamed after the subject has been chosen and just before the choice that runs the
        // query, so the failure can come from that read alone.
        rodar(QStringLiteral("RENAME TABLE FIN_AF_PDCIA TO tst_pdcia_fora"));
        escolher(t->CMBCONSULTA, QStringLiteral("GERAL"));
        // Restored ahead of the checks, so that a failing one does not leave the table away for
        // the next test.
        rodar(QStringLiteral("RENAME TABLE tst_pdcia_fora TO FIN_AF_PDCIA"));
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}),
                 (QStringList{QStringLiteral("F-0040-00082"), QStringLiteral("CARREGAR_GRIDCONSULTA")}));
        servicos().limpar();
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated
// code has to be included here, after the class, for its slots to be found.
ARV_TEST_MAIN(tst_FinanceiroFrmAcerto)
#include "tst_financeiro_frmacerto.moc"
