/*
 * Helpers for tests that drive screens as a user would and check what can be seen. One group
 * clicks, chooses and opens menus; another measures geometry, such as buttons out of view,
 * captions over their controls and text too long for its box; the last reads single values from
 * the database and counts the statements some work ran. Many of the checks return a text that is
 * empty when all is well and otherwise describes the first problem, so that a failed comparison
 * explains itself. Rows of a grid are numbered from 1.
 */
#include "tela_teste.h"
#include "comandos_teste.h"

#include "core/db/conexao.h"
#include "core/ui/ajuda.h"
#include "core/ui/area_tela.h"
#include "core/ui/grade.h"
#include "core/ui/quadro_busca.h"
#include "core/ui/tela.h"
#include "core/ui/titulo_entregue.h"
#include "servicos_teste.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QStringList>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QPushButton>
#include <QToolButton>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <stdexcept>
#include <map>
#include <utility>
#include <vector>

namespace arv::teste {

// Compares the two captions, then makes the screen's `guardar` run an action that throws, which
// has to end in a recorded closing. After that the caption links must do nothing: the search text
// and the trigger stay as they were.
void conferirLegendasGuardadas(ui::Tela &tela, ui::QuadroBusca &quadro, const QString &alternar,
                               const QString &limpar)
{
    // A caption either names a procedure, whose label the screen has registered, or carries its
    // own text.
    const auto texto = [&tela](const ui::Etiqueta &e) {
        return e.procedimento() ? tela.etiquetaRegistrada(*e.procedimento()) : e.texto();
    };
    QCOMPARE(texto(quadro.legendas().alternar), alternar);
    QCOMPARE(texto(quadro.legendas().limpar), limpar);
    Servicos &servicos = Servicos::atual();
    tela.guardar(QStringLiteral("T-TESTE"), QStringLiteral("TESTE"),
                 [] { throw std::runtime_error("falha de teste"); });
    QVERIFY(servicos.encerramento.encerrada());
    const ui::QuadroBusca::Disparo disparo = quadro.disparo();
    quadro.TXTPESQUISA->setText(QStringLiteral("ABC"));
    // A link is clicked only if the frame has it and its expected caption is not empty.
    if (quadro.LBLMNOME && !alternar.isEmpty())
        Q_EMIT quadro.LBLMNOME->linkActivated(QString());
    if (quadro.LBLLIMPARPESQUISA && !limpar.isEmpty())
        Q_EMIT quadro.LBLLIMPARPESQUISA->linkActivated(QString());
    QCOMPARE(quadro.disparo(), disparo);
    QCOMPARE(quadro.texto(), QStringLiteral("ABC"));
    servicos.encerramento.limpar();
}

void escolher(QComboBox *combo, const QString &texto)
{
    QVERIFY(combo);
    const int i = combo->findText(texto);
    QVERIFY2(i >= 0, qPrintable(texto));
    combo->setCurrentIndex(i);
    // Changing the index from code does not emit `activated`, which Qt keeps for the user's
    // choice; screens listening to it would not react without this line.
    Q_EMIT combo->activated(i);
}

void clicarLinha(ui::Grade *grade, int linha)
{
    QVERIFY(grade);
    // Row 1 for the test is row 0 of the model.
    const QModelIndex indice = grade->model()->index(linha - 1, 0);
    QVERIFY2(indice.isValid(), qPrintable(QStringLiteral("the grid has no row %1").arg(linha)));
    // Scrolled first, since a row outside the viewport has no point that can be clicked.
    grade->scrollTo(indice);
    const QRect r = grade->visualRect(indice);
    QVERIFY2(r.isValid() && grade->viewport()->rect().contains(r.center()),
             qPrintable(QStringLiteral("row %1 of the grid is not on the screen").arg(linha)));
    // Sent to the viewport, which is the widget that receives the mouse in an item view; the
    // rectangle is in its coordinates too.
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, r.center());
}

MolduraDeDesktop::MolduraDeDesktop()
{
    ui::fixarMoldura(margens());
}

MolduraDeDesktop::~MolduraDeDesktop()
{
    // Takes the fixed frame away, so it holds only while this object lives.
    ui::fixarMoldura(std::nullopt);
}

AjudaContada::AjudaContada()
{
    // The opener keeps a pointer to this object, so the destructor has to replace it before the
    // object goes.
    ui::definirAbridorAjuda([this](const db::Sessao &, const QString &titulo, QWidget *) {
        ++aberturas;
        titulos << titulo;
    });
}

AjudaContada::~AjudaContada()
{
    ui::definirAbridorAjuda({});
}

// Sets the last title handed over, clicks, and returns the title the help was opened with. The
// number of titles before and after tells a new opening from an old one, so `ajuda` has to be the
// counter now installed.
QString tituloDaAjuda(const AjudaContada &ajuda, QAbstractButton *botao, const QString &ultimo)
{
    if (ultimo.isEmpty())
        ui::TituloEntregue::esquecer();
    else
        ui::TituloEntregue::registrar(ultimo);
    const qsizetype antes = ajuda.titulos.size();
    botao->click();
    return ajuda.titulos.size() > antes ? ajuda.titulos.last() : QStringLiteral("<NÃO ABERTA>");
}

void linhasDoUltimoTitulo()
{
    QTest::addColumn<QString>("ultimo");
    QTest::newRow("no title handed yet") << QString();
    QTest::newRow("a title handed before") << QStringLiteral("CONTAS A PAGAR");
}

QMargins MolduraDeDesktop::margens()
{
    return QMargins(4, 30, 4, 4);
}

// The window with its frame. With margins of 4, 30, 4 and 4, a window of 600x500 at 300,200
// becomes 608x534 at 296,170.
QRect naTela(const QWidget *janela)
{
    return janela->geometry().marginsAdded(ui::molduraDe(janela));
}

std::unique_ptr<QWidget> abridorAfastado()
{
    auto abridor = std::make_unique<QWidget>();
    abridor->setGeometry(300, 200, 600, 500);
    abridor->show();
    // `qFail` records the failure without throwing, so the caller still gets the window.
    if (!QTest::qWaitForWindowExposed(abridor.get()))
        QTest::qFail("the opener window was never shown", __FILE__, __LINE__);
    return abridor;
}

// The part of a widget that can be seen, in the window's coordinates: its rectangle cut by the
// window and by the viewport of each scroll area around it. A button 100 wide at x 150 of a window
// 200 wide keeps 50.
QRect parteVisivel(const QWidget *w, const QWidget *janela)
{
    QRect r(w->mapTo(janela, QPoint(0, 0)), w->size());
    r &= janela->rect();
    for (const QWidget *p = w->parentWidget(); p && p != janela; p = p->parentWidget())
        if (const auto *rolagem = qobject_cast<const QAbstractScrollArea *>(p)) {
            const QWidget *vista = rolagem->viewport();
            r &= QRect(vista->mapTo(janela, QPoint(0, 0)), vista->size());
        }
    return r;
}

QList<QAbstractButton *> botoesDaTela(QWidget *tela)
{
    QList<QAbstractButton *> r;
    for (QAbstractButton *b : tela->findChildren<QAbstractButton *>()) {
        const bool comando = qobject_cast<QPushButton *>(b) || qobject_cast<QToolButton *>(b);
        // Nameless buttons and those named `qt_...` are left out: the latter are parts Qt makes
        // inside its own widgets.
        if (comando && b->isVisible() && !b->objectName().isEmpty() && !b->objectName().startsWith(u"qt_"))
            r << b;
    }
    return r;
}

// Looks for a point of the window's own background, trying two columns near the left edge and one
// near the right on every second line; (-1, -1) when children cover them all.
QPoint pontoLivre(const QWidget *janela)
{
    for (int y = 1; y < janela->height(); y += 2)
        for (const int x : {1, 3, janela->width() - 2})
            if (!janela->childAt(QPoint(x, y)))
                return QPoint(x, y);
    return QPoint(-1, -1);
}

QGroupBox *quadroDeFundoLivre(const QWidget *janela)
{
    // The point tried is 2 from the left and 3 above the bottom, where a click reaches the frame
    // itself.
    for (QGroupBox *g : janela->findChildren<QGroupBox *>())
        if (g->isVisible() && g->childAt(QPoint(2, g->height() - 3)) == nullptr)
            return g;
    return nullptr;
}

QGroupBox *quadroDe(const QWidget *w)
{
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (auto *g = qobject_cast<QGroupBox *>(p))
            return g;
    return nullptr;
}

QWidget *primeiroPeloTab(QWidget *janela)
{
    int n = 0;
    // The chain is a ring that comes back to the window; the limit on `n` ends the walk should it
    // not.
    for (QWidget *w = janela->nextInFocusChain(); w && w != janela && n < 100000; w = w->nextInFocusChain(), ++n)
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            return w;
    return nullptr;
}

QString legendaSobre(const QWidget *controle, const QString &legenda)
{
    QGroupBox *quadro = quadroDe(controle);
    if (!quadro)
        return QStringLiteral("%1 stands in no frame").arg(controle->objectName());
    const int topo = controle->mapTo(quadro, QPoint(0, 0)).y();
    for (const QLabel *l : quadro->findChildren<QLabel *>()) {
        // A caption of the same text inside another frame, even one nested in this frame, does not
        // count.
        if (l->text() != legenda || quadroDe(l) != quadro)
            continue;
        if (!l->isVisible())
            return QStringLiteral("caption \"%1\" hidden").arg(legenda);
        // The caption's lower edge may touch the control but not pass its top: at y 10 and 15 high
        // it ends at 25, which fits a control at 25 and not one at 24.
        if (l->mapTo(quadro, QPoint(0, l->height())).y() > topo)
            return QStringLiteral("caption \"%1\" not above %2").arg(legenda, controle->objectName());
        return {};
    }
    return QStringLiteral("no caption \"%1\" in %2 over %3").arg(legenda, quadro->objectName(), controle->objectName());
}

bool abreMenu(QWidget *sobre, QPoint onde, QMenu *menu)
{
    QContextMenuEvent e(QContextMenuEvent::Mouse, onde, sobre->mapToGlobal(onde));
    QApplication::sendEvent(sobre, &e);
    // `sendEvent` returns after the event is handled, so the menu is already up if the widget
    // opened it. It is then hidden, to leave the next check a closed menu.
    const bool aberto = menu->isVisible();
    menu->hide();
    return aberto;
}

QString botaoForaDeVista(QWidget *tela)
{
    for (QAbstractButton *b : botoesDaTela(tela)) {
        const QRect r = parteVisivel(b, tela);
        // Any edge cut off makes the visible part smaller than the button, so equal sizes mean it
        // is wholly in view.
        if (r.size() == b->size())
            continue;
        const QPoint p = b->mapTo(tela, QPoint(0, 0));
        return QStringLiteral("%1 \"%2\" at %3,%4 %5x%6 shows %7x%8 of a %9x%10 screen")
            .arg(b->objectName(), b->text())
            .arg(p.x())
            .arg(p.y())
            .arg(b->width())
            .arg(b->height())
            .arg(r.width())
            .arg(r.height())
            .arg(tela->width())
            .arg(tela->height());
    }
    return QString();
}

namespace {

void assentar()
{
    QCoreApplication::processEvents();
    // Laying out one widget may post a request for another, so the requests are sent several times
    // to reach nested layouts.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// The room a label gives its text: its contents less the margin, and the indent
// a framed label draws its text with.
QString cortada(const QLabel *l)
{
    const QString texto = l->text();
    const QFontMetrics fm(l->font());
    // A negative indent lets Qt choose: half the width of an x on a framed label, none on a plain
    // one. With an x of 8 the text loses 4.
    const int recuo = l->indent() >= 0 ? l->indent() : (l->frameWidth() > 0 ? fm.horizontalAdvance(u'x') / 2 : 0);
    const QRect area = l->contentsRect().marginsRemoved(QMargins(l->margin(), l->margin(), l->margin(), l->margin()));
    const int largura = area.width() - recuo;
    QSize precisa(fm.horizontalAdvance(texto), fm.height());
    // Wrapped text is measured in the width it really has, under a height too large to matter. A
    // single word wider than the label still comes out wider than `largura` and is reported. The
    // minimum of 1 keeps the rectangle valid when no room is left.
    if (l->wordWrap())
        precisa = fm.boundingRect(QRect(0, 0, std::max(largura, 1), 1 << 20), Qt::TextWordWrap, texto).size();
    if (precisa.width() <= largura && precisa.height() <= area.height())
        return QString();
    return QStringLiteral("%1: %2 (%3x%4 > %5x%6)")
        .arg(l->objectName(), texto)
        .arg(precisa.width())
        .arg(precisa.height())
        .arg(largura)
        .arg(area.height());
}

// Needs a combo with a line edit; `medir` checks that before calling.
QString cortada(const QComboBox *c)
{
    const QLineEdit *e = c->lineEdit();
    const QString texto = e->text();
    const QFontMetrics fm(e->font());
    const int quadro = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
    const QMargins m = e->textMargins();
    // QLineEdit keeps two pixels of its own on each side.
    const int largura = e->width() - 2 * quadro - m.left() - m.right() - 4;
    const int precisa = fm.horizontalAdvance(texto);
    if (precisa <= largura)
        return QString();
    return QStringLiteral("%1: %2 (%3 > %4)").arg(c->objectName(), texto).arg(precisa).arg(largura);
}

// The nearest tab set a widget stands in, below the screen.
const QTabWidget *conjuntoDe(const QWidget *w, const QWidget *tela)
{
    // The search ends at the screen, so a tab set the screen itself stands in is not counted; null
    // marks an outermost set.
    for (const QWidget *p = w->parentWidget(); p && p != tela; p = p->parentWidget())
        if (const auto *t = qobject_cast<const QTabWidget *>(p))
            return t;
    return nullptr;
}

void medir(QWidget *tela, QStringList &cortes)
{
    // Only framed labels are measured, as the frame is what makes a box with a limit. Visibility
    // is asked relative to the screen, so it holds even if the screen is not shown.
    for (const QLabel *l : tela->findChildren<QLabel *>())
        if (l->isVisibleTo(tela) && l->frameShape() != QFrame::NoFrame && !l->text().isEmpty())
            if (const QString c = cortada(l); !c.isEmpty() && !cortes.contains(c))
                cortes << c;
    for (const QComboBox *c : tela->findChildren<QComboBox *>())
        if (c->isVisibleTo(tela) && c->lineEdit() && !c->lineEdit()->text().isEmpty())
            if (const QString t = cortada(c); !t.isEmpty() && !cortes.contains(t))
                cortes << t;
}

// Visits each visible page of a tab set, going into the sets inside it, and puts back the page
// that was current.
void percorrer(QWidget *tela, QTabWidget *conjunto, QStringList &cortes)
{
    if (!conjunto->isVisibleTo(tela))
        return;
    const int antes = conjunto->currentIndex();
    for (int i = 0; i < conjunto->count(); ++i) {
        if (!conjunto->isTabVisible(i))
            continue;
        conjunto->setCurrentIndex(i);
        // A page gets its final sizes once it is current and laid out; measuring before that would
        // report old sizes.
        assentar();
        medir(tela, cortes);
        // Takes only the sets directly inside this one; deeper ones are reached by the recursion
        // and would otherwise be walked twice.
        for (QTabWidget *dentro : conjunto->widget(i)->findChildren<QTabWidget *>())
            if (conjuntoDe(dentro, tela) == conjunto)
                percorrer(tela, dentro, cortes);
    }
    conjunto->setCurrentIndex(antes);
    assentar();
}

} // namespace

// Measures the screen as it stands, then page by page. An outer set of 3 pages, one of them
// holding a set of 2, gives 1 + 3 + 2 = 6 measurements.
QStringList caixasCortadas(QWidget *tela)
{
    QStringList cortes;
    assentar();
    medir(tela, cortes);
    for (QTabWidget *t : tela->findChildren<QTabWidget *>())
        if (!conjuntoDe(t, tela))
            percorrer(tela, t, cortes);
    return cortes;
}

int alinhamentoExibido(const ui::Grade &grade, int linha, int coluna)
{
    const QVariant a = grade.model()->data(grade.model()->index(linha - 1, coluna), Qt::TextAlignmentRole);
    // With no alignment from the model, the view's own default applies: left and centred in
    // height.
    return a.isValid() ? a.toInt() : int(Qt::AlignLeft | Qt::AlignVCenter);
}

// Checks that the widgets of `linha` run from left to right and end above `abaixo`; empty when
// they do. It shows them all first, and leaves them shown.
QString foraDaLinhaDoAlto(QWidget &tela, const QList<QWidget *> &linha, const QWidget &abaixo, int lado)
{
    for (QWidget *w : linha)
        w->show();
    QCoreApplication::processEvents();
    const int topo = abaixo.mapTo(&tela, QPoint(0, 0)).y();
    // Starts at -1, so a first widget at x 0 passes; after it each has to begin further right than
    // the one before.
    int antes = -1;
    for (QWidget *w : linha) {
        const QPoint p = w->mapTo(&tela, QPoint(0, 0));
        if (p.x() <= antes)
            return w->objectName() + QStringLiteral(": out of order");
        if (p.y() + w->height() > topo)
            return w->objectName() + QStringLiteral(": not above ") + abaixo.objectName();
        // A `lado` of 0 leaves the sizes unchecked, and widgets other than push buttons are not
        // measured.
        if (lado > 0 && qobject_cast<QPushButton *>(w) && (w->height() < lado || w->width() < w->height()))
            return w->objectName() + QStringLiteral(": not square");
        antes = p.x();
    }
    return {};
}

void retratar(QWidget &w, const QString &nome)
{
    const QByteArray pasta = qgetenv("ARV_TELAS");
    // Pictures are taken only when ARV_TELAS names a folder, so an ordinary run writes nothing.
    if (pasta.isEmpty())
        return;
    QDir().mkpath(QString::fromLocal8Bit(pasta));
    QCoreApplication::processEvents();
    for (int i = 0; i < 10; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    w.grab().save(QString::fromLocal8Bit(pasta) + u'/' + nome + QStringLiteral(".png"));
}

QString valor(const QString &sql, const db::Parametros &parametros)
{
    return valorEm(QStringLiteral("ARVENTIS"), sql, parametros);
}

QString valorEm(const QString &conexao, const QString &sql, const db::Parametros &parametros)
{
    db::Conexao c = db::ABRIR_CONEXAO(conexao);
    // A query that gives no value reads as the text NULL, so it can be compared like any other.
    return c.valor(sql, parametros).value_or(QStringLiteral("NULL"));
}

namespace {

// A connection's session and its count of statements, in one read, which the
// count then holds once.
std::pair<QString, qint64> sessaoEComandos(db::Conexao &c)
{
    const QStringList l = c.valor(QStringLiteral("SELECT CONCAT(CONNECTION_ID(), ' ', VARIABLE_VALUE) FROM "
                                                 "information_schema.SESSION_STATUS WHERE VARIABLE_NAME = "
                                                 "'QUESTIONS'"))
                              .value_or(QString())
                              .split(u' ');
    // If the read gives nothing, the session is empty and the count 0.
    return {l.value(0), l.value(1).toLongLong()};
}

} // namespace

// Reads the session's statement count before and after the work; -1 says that the second read came
// from another session, whose count cannot be compared.
qint64 comandosEm(const QString &conexao, const std::function<void()> &trabalho)
{
    const auto ler = [&] {
        // The connection ends with the lambda, so it is not held while the work runs.
        db::Conexao c = db::ABRIR_CONEXAO(conexao);
        return sessaoEComandos(c);
    };
    const auto [sessao, antes] = ler();
    trabalho();
    const auto [depois, total] = ler();
    // The 1 is the second read itself: a count of 10, three statements of work and that read make
    // 14, and 14 - 10 - 1 = 3.
    return depois == sessao ? total - antes - 1 : -1;
}

// Counts the statements of work spread over several links, by adding up what each known session
// ran between two readings.
qint64 comandosNasGuardadas(const QString &conexao, const std::function<void()> &trabalho)
{
    const auto ler = [&] {
        std::map<QString, qint64> contagens;
        // All nine are held until the reading ends; a link given back early could be handed out
        // again in place of another.
        std::vector<db::Conexao> todas;
        for (int i = 0; i < 9; ++i)
            contagens.insert(sessaoEComandos(todas.emplace_back(db::ABRIR_CONEXAO(conexao))));
        return contagens;
    };
    const std::map<QString, qint64> antes = ler();
    trabalho();
    // Of the sessions taken before, one more than are kept, all come back but
    // one; a read ahead still running holds its link until it ends. Links are
    // taken (and held) until they are back, for two seconds at most, or that
    // read's statements would be left out.
    std::map<QString, qint64> depois;
    std::vector<db::Conexao> todas;
    const auto tomarMais = [&] { depois.insert(sessaoEComandos(todas.emplace_back(db::ABRIR_CONEXAO(conexao)))); };
    const auto devolvidas = [&] {
        return std::count_if(antes.cbegin(), antes.cend(), [&](const auto &p) { return depois.count(p.first) > 0; });
    };
    for (int i = 0; i < 9; ++i)
        tomarMais();
    // With nine sessions known before, it stops once eight are back; otherwise it tries again up
    // to 50 times, 40 ms apart.
    for (int i = 0; i < 50 && devolvidas() + 1 < qsizetype(antes.size()); ++i) {
        QTest::qWait(40);
        tomarMais();
    }
    qint64 total = 0;
    // A session not seen before has no starting count and is left out. One that went from 10 to 11
    // ran only the read and adds 0; one from 10 to 14 adds 3.
    for (const auto &[sessao, valor] : depois)
        if (const auto a = antes.find(sessao); a != antes.end())
            total += valor - a->second - 1;
    return total;
}

} // namespace arv::teste
