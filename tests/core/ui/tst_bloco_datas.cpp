/*
 * Exercises the date filter block that screens embed: the column list, the list of kinds, the
 * single masked box, the two period boxes and their captions. TelaDatas plays the screen, ligar
 * connects the block to counters kept in Pedidos, and preparar shows the window and chooses a
 * column so that the kinds are offered. The tests then act through signals, keys and focus events
 * and compare the widgets, the recorded guard calls and the messages. That order matters: a kind
 * can be chosen only after a column, and counters are cleared after the preparation, which may
 * move them.
 */
#include "core/ui/bloco_datas.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/tela.h"

#include "tela_teste.h"
#include "teste_main.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

using namespace arv;
using namespace Qt::Literals::StringLiterals;

namespace {

// A screen with a box before and a box after its date block, as the screens make them.
struct TelaDatas : QWidget, ui::BlocoDatas {
    // QWidget is the first base, so the parent handed to BlocoDatas is already built. The two
    // boxes are members and come after both bases, and so after the block in the creation order
    // that gives the first tab order.
    explicit TelaDatas(const Opcoes &opcoes = {})
        : ui::BlocoDatas(this, opcoes),
          antes(new QLineEdit(this)),
          depois(new QLineEdit(this))
    {
        // ordemTab reports controls by object name, so the two outer boxes need names as well.
        antes->setObjectName(u"antes"_s);
        depois->setObjectName(u"depois"_s);
        montarBlocoDatas();
    }
    QLineEdit *const antes;
    QLineEdit *const depois;
};

using Evento = ui::BlocoDatas::Evento;

// The last event of the block's table.
constexpr int kEventos = int(Evento::MSKDATAFIM_LostFocus) + 1;

// A table that gives every event a tag and a name of its own.
std::vector<ui::BlocoDatas::EtiquetaEvento> tabelaCompleta()
{
    // The number in the tag is the event's own value, so a test can work out what to expect: event
    // 3 runs under "E-3" with the name "H3".
    std::vector<ui::BlocoDatas::EtiquetaEvento> t;
    for (int i = 0; i < kEventos; ++i)
        t.push_back({Evento(i), u"E-%1"_s.arg(i), u"H%1"_s.arg(i)});
    return t;
}

// What the block asked of the screen.
struct Pedidos {
    // Holds a pair for each guarded handler, including those set off from inside another handler.
    QList<QPair<QString, QString>> guardados; // tag and name, in the order the guard ran them
    int atualizacoes = 0;
    int pesquisas = 0;
    int enterPeriodo = 0;

    void limpar() { *this = Pedidos(); }
};

// The block wired as a screen wires it: every event, counted by p.
void ligar(TelaDatas &t, Pedidos &p, ui::BlocoDatas::Ligacao l = {})
{
    // An empty table means the complete one, so a test about events left out has to list at least
    // one entry. The two functions tested for null below are likewise kept when the caller
    // supplies them, while atualizar and guarda are replaced in every case.
    if (l.etiquetas.empty())
        l.etiquetas = tabelaCompleta();
    l.atualizar = [&p] { ++p.atualizacoes; };
    l.guarda = [&p](const QString &tag, const QString &nome, const std::function<void()> &corpo) {
        // Noted before the body runs, so a handler that sets off another, for instance by moving
        // the focus, stands ahead of it in the list.
        p.guardados.append({tag, nome});
        // The guard is what runs the handler; without this call the event would be recorded and
        // nothing would happen.
        corpo();
    };
    if (!l.pesquisar)
        l.pesquisar = [&p] { ++p.pesquisas; };
    if (!l.enterPeriodo)
        l.enterPeriodo = [&p] { ++p.enterPeriodo; };
    t.ligarDatas(std::move(l));
}

// The screen shown and active, a column chosen and its kinds offered.
void preparar(TelaDatas &t)
{
    // Focus tests need a shown and active window: without it hasFocus() stays false and the boxes
    // get no FocusIn.
    t.show();
    t.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&t));
    t.CMBFILTRO->addItem(u"Data Vencto"_s);
    t.CMBFILTRO->setCurrentIndex(0);
    // Called directly because setCurrentIndex does not emit activated, the signal of a user's
    // choice. It fills CMBDATA, which escolherTipo searches, and since it skips the wiring it
    // leaves no entry in the guard's list.
    t.CMBFILTRO_Click();
}

// A kind chosen as the user chooses it, its inputs shown.
void escolherTipo(TelaDatas &t, const QString &tipo)
{
    // findText gives -1 for a kind that is not offered, which clears the selection; the check
    // below then fails with the kind's name.
    t.CMBDATA->setCurrentIndex(t.CMBDATA->findText(tipo));
    QVERIFY2(t.CMBDATA->currentIndex() >= 0, qPrintable(tipo));
    // Called directly, so the guard does not record it, but it may still ask for a search reset;
    // tests that count resets clear the counters afterwards.
    t.escolherTipoTempo();
}

// Tells a box that it lost the focus without moving the focus anywhere. The leave check runs
// before sendEvent returns, and the box still has the focus, which digitarNaCaixaEsvaziada relies
// on.
void sair(QWidget *caixa)
{
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(caixa, &e);
}

// The block's own message for a refused date. The check may show one of its own before it, so
// tests compare this with the last message.
const QString kDataCorreta = u"POR FAVOR INFORME A DATA CORRETA"_s;

// Writes down how a control receives the focus.
class Entradas final : public QObject {
public:
    // The filter is a child of the control it watches and is deleted with it, so callers create it
    // with new and keep no pointer. It writes into the caller's list.
    Entradas(QWidget *controle, QList<int> &motivos) : QObject(controle), motivos_(motivos)
    {
        controle->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        // The cast holds because the type was tested first. Returning false lets the control
        // handle the event as usual.
        if (e->type() == QEvent::FocusIn)
            motivos_.append(int(static_cast<QFocusEvent *>(e)->reason()));
        return false;
    }

private:
    QList<int> &motivos_;
};

// The names of the controls Tab goes through from `inicio`, up to `fim`.
QStringList ordemTab(QWidget *inicio, QWidget *fim)
{
    // Follows Qt's circular focus chain, so both widgets must belong to the same window or the
    // walk does not end. Controls without Tab focus, such as plain labels, are skipped, but hidden
    // ones are listed because visibility is not looked at.
    QStringList nomes;
    for (QWidget *w = inicio; w != fim; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            nomes << w->objectName();
    nomes << fim->objectName();
    return nomes;
}

} // namespace

// Each test builds its own TelaDatas, so no widget state passes from one to another. The list of
// messages is shared by the whole program, which is why tests that read it clear it just before
// the action they examine.
class tst_BlocoDatas : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void controles()
    {
        TelaDatas t;
        // Finding each control by its own object name also shows that no earlier child carries the
        // same name.
        for (QWidget *w : std::initializer_list<QWidget *>{t.FRADATAS, t.LBLMFILTRAR, t.CMBFILTRO, t.LBLMSEL,
                                                            t.CMBDATA, t.LBLMDATA, t.MSKDATA, t.LBLINICIO,
                                                            t.MSKDATAINICIO, t.LBLFIM, t.MSKDATAFIM})
            QCOMPARE(t.findChild<QWidget *>(w->objectName()), w);
        QCOMPARE(t.FRADATAS->objectName(), u"FRADATAS"_s);
        QCOMPARE(t.FRADATAS->title(), u"TEMPO"_s);
        QCOMPARE(t.LBLMFILTRAR->text(), u"Filtrar Por Data"_s);
        QCOMPARE(t.LBLMSEL->text(), u"Opcoes de Filtro "_s);
        QCOMPARE(t.LBLMDATA->text(), u"DATA"_s);
        QCOMPARE(t.LBLINICIO->text(), u"INICIO:"_s);
        QCOMPARE(t.LBLFIM->text(), u"FIM.:"_s);
        QCOMPARE(t.MSKDATAINICIO->texto(), u"__/__/____"_s);
        // The period and year lists exist only when the screen asks for them; without anoEPeriodo
        // both pointers are null, and code using them has to test for that.
        QVERIFY(!t.CMBPB && !t.CMBANO);
        QCOMPARE(t.LBLFIM->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(t.MSKDATA->parentWidget(), t.FRADATAS);
    }

    void legendasDaTela()
    {
        // The screen's captions for the two lists replace the default ones, while INICIO: keeps
        // its default text; legendasLink wraps them alike in an anchor, so comparisons must
        // include the markup.
        TelaDatas t({.filtrar = u"FILTRAR POR DATA"_s, .sel = u"OPÇÃO DE FILTRO"_s, .legendasLink = true,
                     .anoEPeriodo = true});
        QCOMPARE(t.LBLMFILTRAR->text(), u"<a href=\"#\">FILTRAR POR DATA</a>"_s);
        QCOMPARE(t.LBLMSEL->text(), u"<a href=\"#\">OPÇÃO DE FILTRO</a>"_s);
        QCOMPARE(t.LBLINICIO->text(), u"<a href=\"#\">INICIO:</a>"_s);
        QVERIFY(t.CMBPB && t.CMBANO);
        QCOMPARE(t.CMBANO->objectName(), u"CMBANO"_s);
        QCOMPARE(t.CMBPB->objectName(), u"CMBPB"_s);
    }

    void tiposDaColuna_data()
    {
        QTest::addColumn<int>("tipos");
        QTest::addColumn<QStringList>("oferecidos");
        // The same choice of kinds decides both the items and their order, so the lists are
        // compared whole.
        QTest::newRow("todos") << int(ui::BlocoDatas::Tipos::Todos)
                               << QStringList{u"ANO"_s, u"DIA/MES/ANO"_s, u"DIA/MES"_s, u"DIA/ANO"_s, u"MES/ANO"_s,
                                              u"PERIODO"_s};
        QTest::newRow("dia, mes, periodo") << int(ui::BlocoDatas::Tipos::DiaMesPeriodo)
                                           << QStringList{u"DIA/MES/ANO"_s, u"MES/ANO"_s, u"PERIODO"_s};
    }

    void tiposDaColuna()
    {
        QFETCH(int, tipos);
        QFETCH(QStringList, oferecidos);
        TelaDatas t({.tipos = ui::BlocoDatas::Tipos(tipos), .anoEPeriodo = true});
        // No column chosen: nothing changes.
        t.CMBDATA->addItem(u"TODOS"_s);
        // With CMBFILTRO empty its index is -1, and the item put into CMBDATA by hand must
        // survive.
        t.CMBFILTRO_Click();
        QCOMPARE(t.CMBDATA->count(), 1);

        // The first item added to an empty combo box becomes the current one, so from here a
        // column is chosen without setCurrentIndex.
        t.CMBFILTRO->addItem(u"Data Vencto"_s);
        // Shows the period boxes first, so that finding them hidden after the click proves the
        // click hid them.
        t.mostrarCaixasData(u"PERIODO"_s, Qt::OtherFocusReason);
        t.CMBFILTRO_Click();
        QStringList itens;
        for (int i = 0; i < t.CMBDATA->count(); ++i)
            itens << t.CMBDATA->itemText(i);
        QCOMPARE(itens, oferecidos);
        // The kinds are offered with none selected; the user has to choose one.
        QCOMPARE(t.CMBDATA->currentIndex(), -1);
        // isVisibleTo asks whether a control would appear if the window were shown, so the test
        // needs no window on the screen.
        for (QWidget *w : std::initializer_list<QWidget *>{t.MSKDATA, t.MSKDATAINICIO, t.MSKDATAFIM, t.LBLMDATA,
                                                            t.LBLINICIO, t.LBLFIM, t.CMBPB, t.CMBANO})
            QVERIFY2(!w->isVisibleTo(&t), qPrintable(w->objectName()));
    }

    void caixasDoTipo_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("link");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("legenda");
        QTest::newRow("ano") << u"ANO"_s << false << u"____"_s << u"ANO"_s;
        QTest::newRow("dia") << u"DIA/MES/ANO"_s << false << u"__/__/____"_s << u"DATA(DIA)"_s;
        QTest::newRow("dia e mes") << u"DIA/MES"_s << false << u"__/__"_s << u"DIA/MES"_s;
        QTest::newRow("dia e ano") << u"DIA/ANO"_s << false << u"__/____"_s << u"DIA/ANO"_s;
        // The link flag matters here: the caption set for a kind must be wrapped in the anchor
        // too, as the fixed captions are.
        QTest::newRow("mes") << u"MES/ANO"_s << true << u"__/____"_s << u"<a href=\"#\">MES/ANO</a>"_s;
    }

    void caixasDoTipo()
    {
        QFETCH(QString, tipo);
        QFETCH(bool, link);
        QFETCH(QString, texto);
        QFETCH(QString, legenda);
        TelaDatas t({.legendasLink = link});
        t.esconderCaixasData();
        // Puts an old mask and a date in the box, so the comparison shows that both were replaced:
        // 01/01/2024 has to become "__/____" for MES/ANO.
        t.MSKDATA->setMascara(u"__/__/____");
        t.MSKDATA->setText(u"01012024"_s);
        QVERIFY(t.mostrarCaixasData(tipo, Qt::OtherFocusReason));
        QCOMPARE(t.MSKDATA->texto(), texto);
        // The static function and the widget must agree on the empty text, since that text is how
        // an unfilled box is recognised.
        QCOMPARE(ui::BlocoDatas::mascaraVazia(tipo), texto);
        QCOMPARE(t.LBLMDATA->text(), legenda);
        QVERIFY(t.MSKDATA->isVisibleTo(&t) && t.LBLMDATA->isVisibleTo(&t));
        QVERIFY(!t.MSKDATAINICIO->isVisibleTo(&t) && !t.LBLINICIO->isVisibleTo(&t));
    }

    void periodo()
    {
        TelaDatas t;
        t.esconderCaixasData();
        // A date left from before has to disappear when the period boxes are shown.
        t.MSKDATAFIM->setText(u"31122024"_s);
        QVERIFY(t.mostrarCaixasData(u"PERIODO"_s, Qt::OtherFocusReason));
        for (QWidget *w : std::initializer_list<QWidget *>{t.MSKDATAINICIO, t.MSKDATAFIM, t.LBLINICIO, t.LBLFIM})
            QVERIFY2(w->isVisibleTo(&t), qPrintable(w->objectName()));
        // The single box and the period pair exclude each other.
        QVERIFY(!t.MSKDATA->isVisibleTo(&t));
        QCOMPARE(t.MSKDATAFIM->texto(), u"__/__/____"_s);
        QCOMPARE(ui::BlocoDatas::mascaraVazia(u"PERIODO"_s), u"__/__/____"_s);
    }

    void tipoSemCaixa()
    {
        TelaDatas t;
        t.esconderCaixasData();
        // False means that the kind has no box to show; nothing becomes visible, not even for the
        // empty kind.
        for (const QString &tipo : {u"TODOS"_s, u"MES ATUAL"_s, QString()})
            QVERIFY(!t.mostrarCaixasData(tipo, Qt::OtherFocusReason));
        QVERIFY(!t.MSKDATA->isVisibleTo(&t) && !t.MSKDATAINICIO->isVisibleTo(&t));
        // PERIODO has boxes of its own but is not one of the kinds that tipoData accepts.
        QVERIFY(!ui::BlocoDatas::tipoData(u"PERIODO"));
    }

    void tabDepoisDoAnterior()
    {
        TelaDatas t({.anoEPeriodo = true});
        // Made before the screen's boxes, the block is not between them until placed.
        QCOMPARE(ordemTab(t.antes, t.depois), (QStringList{u"antes"_s, u"depois"_s}));
        // Puts the block's controls into the focus chain right after the given box. The hidden
        // ones are included, so the order holds whichever kind is shown later; the period and year
        // lists come last.
        t.tabDatasApos(t.antes);
        QCOMPARE(ordemTab(t.antes, t.depois),
                 (QStringList{u"antes"_s, u"CMBFILTRO"_s, u"CMBDATA"_s, u"MSKDATA"_s, u"MSKDATAINICIO"_s,
                              u"MSKDATAFIM"_s, u"CMBPB"_s, u"CMBANO"_s, u"depois"_s}));
    }

    // The whole block's kinds: inputs, mask and empty text of the single box,
    // caption, and CONSISTE_TEMPO's message for an empty input.
    void tiposTempo_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("entrada");
        QTest::addColumn<QString>("vazia");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<int>("checagem");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("periodos");
        using E = ui::BlocoDatas::EntradaTempo;
        using K = ui::BlocoDatas::ChecagemTempo;
        // The texts are plain literals, so they are converted from UTF-8 here; the enumerations
        // travel as int to match the columns declared above.
        auto linha = [](const char *tipo, E e, const char *vazia, const char *legenda, K k, const char *msg, int n) {
            QTest::newRow(tipo) << QString::fromUtf8(tipo) << int(e) << QString::fromUtf8(vazia)
                                << QString::fromUtf8(legenda) << int(k) << QString::fromUtf8(msg) << n;
        };
        const char *data = "FAVOR INFORMAR A DATA A SER PESQUISADO";
        linha("DIA/MES/ANO", E::Caixa, "__/__/____", "DATA(DIA)", K::Data, data, 0);
        linha("DIA/MES", E::Caixa, "__/__", "DIA/MES", K::DiaMes, "FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO", 0);
        // DIA/ANO uses the very message of DIA/MES, so the two rows differ in mask, caption and
        // check only.
        linha("DIA/ANO", E::Caixa, "__/____", "DIA/ANO", K::DiaAno, "FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO", 0);
        // A lone day has no check beyond being filled in, which is why consisteTempo accepts 45.
        linha("DIA", E::Caixa, "__", "DIA", K::Nenhuma, "FAVOR INFORMAR O DIA A SER PESQUISADO", 0);
        linha("MES/ANO", E::Caixa, "__/____", "MES/ANO", K::MesAno, "FAVOR INFORMAR A DATA E O ANO A SER PESQUISADO", 0);
        linha("ANO", E::Caixa, "____", "ANO", K::Ano, "FAVOR INFORMAR O ANO DA PESQUISA", 0);
        linha("APOS A DATA", E::Caixa, "__/__/____", "DATA > QUE", K::Data, data, 0);
        linha("ANTES DA DATA", E::Caixa, "__/__/____", "DATA < QUE", K::Data, data, 0);
        linha("PARTIR DATA", E::Caixa, "__/__/____", "DATA >= QUE", K::Data, data, 0);
        linha("PARTIR ANTES DATA", E::Caixa, "__/__/____", "DATA <= QUE", K::Data, data, 0);
        // No message in this row, because the two period boxes have one each, as the rows of
        // consisteTempo_data show.
        linha("PERIODO", E::Periodo, "__/__/____", "", K::Data, "", 0);
        // The last number is how many such periods a year has: 12 months give 6 of two months, 4
        // of three and 2 of six.
        linha("BIMESTRE", E::Listas, "", "BIMESTRE", K::Nenhuma, "FAVOR INFORMAR O BIMESTRE", 6);
        linha("TRIMESTRE", E::Listas, "", "TRIMESTRE", K::Nenhuma, "FAVOR INFORMAR O TRIMESTRE", 4);
        linha("SEMESTRE", E::Listas, "", "SEMESTRE", K::Nenhuma, "FAVOR INFORMAR O SEMESTRE", 2);
        linha("TODOS", E::Nenhuma, "", "", K::Nenhuma, "", 0);
    }

    void tiposTempo()
    {
        QFETCH(QString, tipo);
        const ui::BlocoDatas::TipoTempo *t = ui::BlocoDatas::tipoTempo(tipo);
        // A kind that is not in the table gives null, so this stops the test before the pointer is
        // used.
        QVERIFY(t);
        QTEST(int(t->entrada), "entrada");
        QTEST(t->mascara.toString(), "vazia");
        QTEST(t->legenda.toString(), "legenda");
        QTEST(int(t->checagem), "checagem");
        QTEST(t->vazia.toString(), "mensagem");
        QTEST(t->periodos, "periodos");
        QVERIFY(!ui::BlocoDatas::tipoTempo(u"MES ATUAL"));
    }

    // Choosing a kind shows its inputs empty; the reset offers the screen's kinds.
    void escolherTipoTempo_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<bool>("caixa");
        QTest::addColumn<bool>("periodo");
        QTest::addColumn<QStringList>("periodos");
        QTest::newRow("DIA/MES") << u"DIA/MES"_s << u"__/__"_s << u"DIA/MES"_s << true << false << QStringList();
        QTest::newRow("DIA") << u"DIA"_s << u"__"_s << u"DIA"_s << true << false << QStringList();
        // The text is compared only in rows that show the single box; for PERIODO the test looks
        // at which boxes are visible.
        QTest::newRow("PERIODO") << u"PERIODO"_s << u"__/__/____"_s << u"DATA"_s << false << true << QStringList();
        QTest::newRow("TODOS") << u"TODOS"_s << u"__/__/____"_s << u"DATA"_s << false << false << QStringList();
    }

    void escolherTipoTempo()
    {
        QFETCH(QString, tipo);
        TelaDatas t({.anoEPeriodo = true});
        int resets = 0;
        t.definirAtualizarPesquisa([&resets] { ++resets; });
        // The screen's own list replaces the standard kinds, and CMBFILTRO_Click offers it: six
        // entries here, so six items there.
        t.definirTiposTempo({u"ANO"_s, u"DIA"_s, u"DIA/MES"_s, u"PERIODO"_s, u"TRIMESTRE"_s, u"TODOS"_s});
        t.show();
        t.CMBFILTRO->addItem(u"DATA EMISSÃO"_s);
        t.CMBFILTRO->setCurrentIndex(0);
        t.CMBFILTRO_Click();
        QCOMPARE(t.CMBDATA->count(), 6);
        // The kinds are offered again with nothing selected, so the current text is empty.
        QCOMPARE(t.CMBDATA->currentText(), QString());
        t.CMBDATA->setCurrentText(tipo);
        // Selects the matching item without emitting activated, so the handler is called by hand
        // afterwards.
        t.CMBPB->addItem(u"9"_s);
        t.escolherTipoTempo();
        QVERIFY(resets > 0);
        QFETCH(bool, caixa);
        QFETCH(bool, periodo);
        QCOMPARE(t.MSKDATA->isVisible(), caixa);
        if (caixa)
            QTEST(t.MSKDATA->texto(), "texto");
        QCOMPARE(t.MSKDATAINICIO->isVisible(), periodo);
        QCOMPARE(t.MSKDATAFIM->isVisible(), periodo);
        QFETCH(QStringList, periodos);
        QCOMPARE(t.CMBPB->isVisible(), !periodos.isEmpty());
        if (!periodos.isEmpty()) {
            QStringList itens;
            for (int i = 0; i < t.CMBPB->count(); ++i)
                itens << t.CMBPB->itemText(i);
            QCOMPARE(itens, periodos);
            QTEST(t.LBLMDATA->text(), "legenda");
        }
        // Another column resets the kind and hides every input.
        t.retirarTipoTempo();
        // Gives up the kind but keeps the window, so isVisible() shows which inputs were really
        // hidden.
        QCOMPARE(t.CMBDATA->currentText(), QString());
        QVERIFY(!t.MSKDATA->isVisible() && !t.MSKDATAINICIO->isVisible() && !t.CMBPB->isVisible());
    }

    // CONSISTE_TEMPO's answers that need no year table: its message and where the focus goes.
    void consisteTempo_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("pb");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        // A chosen column with no kind is accepted: no message and no control to return to.
        QTest::newRow("sem tipo") << QString() << QString() << QString() << QString() << QString() << QString();
        QTest::newRow("DIA vazio") << u"DIA"_s << u"__"_s << QString() << QString()
                                   << u"FAVOR INFORMAR O DIA A SER PESQUISADO"_s << u"MSKDATA"_s;
        QTest::newRow("DIA 45") << u"DIA"_s << u"45"_s << QString() << QString() << QString() << QString();
        // A day of a year left blank is told as a day and month are.
        QTest::newRow("DIA/ANO vazio") << u"DIA/ANO"_s << u"__/____"_s << QString() << QString()
                                       << u"FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO"_s << u"MSKDATA"_s;
        QTest::newRow("ANO vazio") << u"ANO"_s << u"____"_s << QString() << QString()
                                   << u"FAVOR INFORMAR O ANO DA PESQUISA"_s << u"MSKDATA"_s;
        QTest::newRow("APOS vazio") << u"APOS A DATA"_s << u"__/__/____"_s << QString() << QString()
                                    << u"FAVOR INFORMAR A DATA A SER PESQUISADO"_s << u"MSKDATA"_s;
        // The start box is filled, so the check goes on to the end box and names that one; with
        // both empty, as in the next row, the start box is reported first.
        QTest::newRow("PERIODO sem fim") << u"PERIODO"_s << QString() << u"01/02/2024"_s << QString()
                                         << u"FAVOR INFORMAR A DATA DE TERMINO DO PERIODO PESQUISADO"_s
                                         << u"MSKDATAFIM"_s;
        QTest::newRow("PERIODO vazio") << u"PERIODO"_s << QString() << QString() << QString()
                                       << u"FAVOR INFORMAR A DATA DE INICIO DO PERIODO PESQUISADO"_s
                                       << u"MSKDATAINICIO"_s;
        QTest::newRow("BIMESTRE sem periodo") << u"BIMESTRE"_s << QString() << QString() << QString()
                                              << u"FAVOR INFORMAR O BIMESTRE"_s << u"CMBPB"_s;
        // The period is given and the year is not, so the complaint moves on from CMBPB to CMBANO.
        QTest::newRow("BIMESTRE sem ano") << u"BIMESTRE"_s << QString() << QString() << u"3"_s
                                          << u"FAVOR INFORMAR O ANO"_s << u"CMBANO"_s;
        QTest::newRow("TODOS") << u"TODOS"_s << QString() << QString() << QString() << QString() << QString();
    }

    void consisteTempo()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, data);
        QFETCH(QString, inicio);
        QFETCH(QString, pb);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        auto &msgs = teste::Servicos::atual().mensagens;
        msgs.limpar();
        TelaDatas t({.anoEPeriodo = true});
        t.CMBFILTRO->addItem(u"DATA EMISSÃO"_s);
        t.CMBFILTRO->setCurrentIndex(0);
        t.CMBDATA->addItem(tipo);
        // Adding an item to an empty combo box selects it, so the row without a kind has to clear
        // the selection explicitly.
        t.CMBDATA->setCurrentIndex(tipo.isEmpty() ? -1 : 0);
        // Only kinds of the single box have a mask to apply. It is set before the text, which is
        // fitted to the mask in force.
        if (const ui::BlocoDatas::TipoTempo *k = ui::BlocoDatas::tipoTempo(tipo);
            k && k->entrada == ui::BlocoDatas::EntradaTempo::Caixa)
            t.MSKDATA->setMascara(k->mascara);
        if (!data.isEmpty())
            t.MSKDATA->setText(data);
        if (!inicio.isEmpty())
            t.MSKDATAINICIO->setText(inicio);
        if (!pb.isEmpty()) {
            t.CMBPB->addItem(pb);
            t.CMBPB->setCurrentIndex(0);
        }
        // The result is empty when the inputs are accepted; otherwise it names the control at
        // fault, while the message has already been shown.
        const std::optional<ui::Inconsistencia> r = t.CONSISTE_TEMPO(&t);
        QCOMPARE(r.has_value(), !mensagem.isEmpty());
        // An accepted row ends here, so r is not dereferenced when it is empty.
        if (mensagem.isEmpty())
            return;
        QCOMPARE(msgs.ultimoTexto(), mensagem);
        QCOMPARE(msgs.vistas().back().titulo, u"ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"_s);
        QCOMPARE(r->controle->objectName(), foco);
    }

    void consisteTempoSemColuna()
    {
        auto &msgs = teste::Servicos::atual().mensagens;
        msgs.limpar();
        // A fresh screen has no column, and that is refused before the kind is looked at, although
        // a missing kind is accepted once a column is chosen.
        TelaDatas t;
        const std::optional<ui::Inconsistencia> r = t.CONSISTE_TEMPO(&t);
        QVERIFY(r);
        QCOMPARE(msgs.ultimoTexto(), u"FAVOR INFORMAR A DATA DE FILTRO A SER UTILIZADA NA PESQUISA"_s);
        QCOMPARE(r->controle, t.CMBFILTRO);
    }

    // Each event of the block runs under the tag and name the screen's table gives
    // it, with the search reset and the messages of its handler.
    void eventos_data()
    {
        QTest::addColumn<int>("evento");
        QTest::addColumn<QString>("tipo");        // the kind chosen before
        QTest::addColumn<QString>("caixa");       // the box typed into before and read after
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("depois");      // the box's text after
        QTest::addColumn<int>("atualizacoes");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("pesquisas");
        QTest::addColumn<int>("enterPeriodo");
        const QString vazia = u"__/__/____"_s;
        auto linha = [](const char *nome, Evento e) -> QTestData & { return QTest::newRow(nome) << int(e); };
        // The column's handler asks for no reset by default; colunaEscolhidaAtualiza covers the
        // setting that changes this.
        linha("CMBFILTRO_Click", Evento::CMBFILTRO_Click)
            << QString() << QString() << QString() << QString() << 0 << QString() << 0 << 0;
        // Choosing a kind asks for two resets, the count that escolhaDoTipo multiplies by its
        // three choices.
        linha("CMBDATA_Click", Evento::CMBDATA_Click)
            << QString() << u"MSKDATAINICIO"_s << QString() << vazia << 2 << QString() << 0 << 0;
        // Clicking either list's caption gives up the kind and asks for one reset.
        linha("LBLMFILTRAR_Click", Evento::LBLMFILTRAR_Click)
            << u"MES/ANO"_s << QString() << QString() << QString() << 1 << QString() << 0 << 0;
        linha("LBLMSEL_Click", Evento::LBLMSEL_Click)
            << u"ANO"_s << QString() << QString() << QString() << 1 << QString() << 0 << 0;
        // "1203" fills the box as 12/03, and the click on its caption must leave "__/__" again.
        linha("LBLMDATA_Click", Evento::LBLMDATA_Click)
            << u"DIA/MES"_s << u"MSKDATA"_s << u"1203"_s << u"__/__"_s << 1 << QString() << 0 << 0;
        linha("LBLINICIO_Click", Evento::LBLINICIO_Click)
            << u"PERIODO"_s << u"MSKDATAINICIO"_s << u"01022024"_s << vazia << 1 << QString() << 0 << 0;
        linha("LBLFIM_Click", Evento::LBLFIM_Click)
            << u"PERIODO"_s << u"MSKDATAFIM"_s << u"01022024"_s << vazia << 1 << QString() << 0 << 0;
        // Enter in the single box starts the search, while Enter in a period box goes to
        // enterPeriodo instead.
        linha("MSKDATA_KeyPress", Evento::MSKDATA_KeyPress)
            << u"DIA/MES/ANO"_s << QString() << QString() << QString() << 0 << QString() << 1 << 0;
        linha("MSKDATAINICIO_KeyPress", Evento::MSKDATAINICIO_KeyPress)
            << u"PERIODO"_s << QString() << QString() << QString() << 0 << QString() << 0 << 1;
        linha("MSKDATAFIM_KeyPress", Evento::MSKDATAFIM_KeyPress)
            << u"PERIODO"_s << QString() << QString() << QString() << 0 << QString() << 0 << 1;
        // A refused single box keeps what was typed; a refused period box is emptied.
        linha("MSKDATA_LostFocus", Evento::MSKDATA_LostFocus)
            << u"DIA/MES/ANO"_s << u"MSKDATA"_s << u"32012024"_s << u"32/01/2024"_s << 0 << kDataCorreta << 0 << 0;
        linha("MSKDATAINICIO_LostFocus", Evento::MSKDATAINICIO_LostFocus)
            << u"PERIODO"_s << u"MSKDATAINICIO"_s << u"32012024"_s << vazia << 0 << kDataCorreta << 0 << 0;
        linha("MSKDATAFIM_LostFocus", Evento::MSKDATAFIM_LostFocus)
            << u"PERIODO"_s << u"MSKDATAFIM"_s << u"32012024"_s << vazia << 0 << kDataCorreta << 0 << 0;
    }

    void eventos()
    {
        QFETCH(int, evento);
        QFETCH(QString, tipo);
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        TelaDatas t;
        Pedidos p;
        ligar(t, p);
        preparar(t);
        // The kind comes before the typed text, because choosing one empties its boxes.
        if (!tipo.isEmpty())
            escolherTipo(t, tipo);
        auto *box = caixa.isEmpty() ? nullptr : t.findChild<ui::CaixaMascara *>(caixa);
        if (box && !digitado.isEmpty())
            box->setText(digitado);
        auto &msgs = teste::Servicos::atual().mensagens;
        msgs.limpar();
        // The preparation has already asked for resets and may have moved the focus, so counting
        // starts only here.
        p.limpar();

        switch (Evento(evento)) {
        case Evento::CMBFILTRO_Click: teste::escolher(t.CMBFILTRO, u"Data Vencto"_s); break;
        case Evento::CMBDATA_Click: teste::escolher(t.CMBDATA, u"PERIODO"_s); break;
        case Evento::LBLMFILTRAR_Click: QTest::mouseClick(t.LBLMFILTRAR, Qt::LeftButton); break;
        case Evento::LBLMSEL_Click: QTest::mouseClick(t.LBLMSEL, Qt::LeftButton); break;
        case Evento::LBLMDATA_Click: QTest::mouseClick(t.LBLMDATA, Qt::LeftButton); break;
        case Evento::LBLINICIO_Click: QTest::mouseClick(t.LBLINICIO, Qt::LeftButton); break;
        case Evento::LBLFIM_Click: QTest::mouseClick(t.LBLFIM, Qt::LeftButton); break;
        case Evento::MSKDATA_KeyPress: QTest::keyClick(t.MSKDATA, Qt::Key_Return); break;
        case Evento::MSKDATAINICIO_KeyPress: QTest::keyClick(t.MSKDATAINICIO, Qt::Key_Return); break;
        case Evento::MSKDATAFIM_KeyPress: QTest::keyClick(t.MSKDATAFIM, Qt::Key_Enter); break;
        case Evento::MSKDATA_LostFocus: sair(t.MSKDATA); break;
        case Evento::MSKDATAINICIO_LostFocus: sair(t.MSKDATAINICIO); break;
        case Evento::MSKDATAFIM_LostFocus: sair(t.MSKDATAFIM); break;
        case Evento::CMBFILTRO_KeyPress: // the lists' keys: teclasDasListas
        case Evento::CMBDATA_KeyPress: QFAIL("not in the table"); break;
        }

        // The event's own handler first (leaving a box its handler moves from comes after).
        QVERIFY(!p.guardados.isEmpty());
        // The tag is computed from the event's value, as tabelaCompleta builds it, so a handler
        // wired under another event's entry is caught.
        QCOMPARE(p.guardados.first(), (QPair<QString, QString>(u"E-%1"_s.arg(evento), u"H%1"_s.arg(evento))));
        QTEST(p.atualizacoes, "atualizacoes");
        QTEST(p.pesquisas, "pesquisas");
        QTEST(p.enterPeriodo, "enterPeriodo");
        QTEST(msgs.ultimoTexto(), "mensagem");
        if (box)
            QTEST(box->texto(), "depois");
        // Effects the columns do not cover: which inputs are shown, where the focus went and
        // whether the kinds were offered again.
        switch (Evento(evento)) {
        case Evento::CMBFILTRO_Click:
            QCOMPARE(t.CMBDATA->count(), 6);
            QCOMPARE(t.CMBDATA->currentIndex(), -1);
            break;
        case Evento::CMBDATA_Click:
            QVERIFY(t.MSKDATAINICIO->isVisible() && t.MSKDATAFIM->isVisible() && !t.MSKDATA->isVisible());
            QVERIFY(t.MSKDATAINICIO->hasFocus());
            break;
        case Evento::LBLMFILTRAR_Click:
        case Evento::LBLMSEL_Click:
            QCOMPARE(t.CMBDATA->currentIndex(), -1);
            QCOMPARE(t.CMBDATA->count(), 6);
            QVERIFY(!t.MSKDATA->isVisible() && !t.LBLMDATA->isVisible());
            break;
        case Evento::LBLMDATA_Click: QVERIFY(t.MSKDATA->hasFocus()); break;
        case Evento::LBLINICIO_Click: QVERIFY(t.MSKDATAINICIO->hasFocus()); break;
        case Evento::LBLFIM_Click: QVERIFY(t.MSKDATAFIM->hasFocus()); break;
        // Besides calling enterPeriodo, Enter in the start box moves on to the end box.
        case Evento::MSKDATAINICIO_KeyPress: QVERIFY(t.MSKDATAFIM->hasFocus()); break;
        default: break;
        }
    }

    // With the block's key rules, a list whose key handler the screen tags drops
    // every key, Backspace and Enter included, under that tag and name; a list
    // without one drops the printable keys outside the guard.
    void teclasDasListas()
    {
        TelaDatas t;
        Pedidos p;
        // The entry has a tag but no name, so the event's own name is expected in the record
        // below.
        ligar(t, p, {.etiquetas = {{Evento::CMBDATA_KeyPress, u"F-0001-00045"_s}}, .teclasDoBloco = true});
        preparar(t);
        p.limpar();
        t.CMBDATA->setFocus();
        for (Qt::Key k : {Qt::Key_P, Qt::Key_Backspace, Qt::Key_Return})
            QTest::keyClick(t.CMBDATA, k);
        // The P would have picked PERIODO; the index of -1 shows it was dropped.
        QCOMPARE(t.CMBDATA->currentIndex(), -1);
        const QPair<QString, QString> tecla{u"F-0001-00045"_s, u"CMBDATA_KeyPress"_s};
        // Three keys, three records: the guard runs for each key, even though the key then does
        // nothing.
        QCOMPARE(p.guardados, (QList<QPair<QString, QString>>{tecla, tecla, tecla}));
        p.limpar();
        t.CMBFILTRO->setFocus();
        // The column list has no entry in the table, so the X is refused without any call to the
        // guard.
        QTest::keyClick(t.CMBFILTRO, Qt::Key_X);
        QCOMPARE(t.CMBFILTRO->currentText(), u"Data Vencto"_s);
        QVERIFY(p.guardados.isEmpty());
    }

    // An event the table leaves out is not wired; an empty tag runs its handler
    // outside the guard; a name left out is the event's own.
    void eventosForaDaTabela()
    {
        TelaDatas t;
        Pedidos p;
        // Two entries only: one with a tag and no name, the other with neither. The other events
        // must stay unconnected.
        ligar(t, p, {.etiquetas = {{Evento::CMBDATA_Click, u"F-0001-00033"_s},
                                   {Evento::MSKDATAINICIO_KeyPress, {}, {}}}});
        preparar(t);
        auto &msgs = teste::Servicos::atual().mensagens;
        msgs.limpar();
        teste::escolher(t.CMBDATA, u"PERIODO"_s);
        QCOMPARE(p.guardados, (QList<QPair<QString, QString>>{{u"F-0001-00033"_s, u"CMBDATA_Click"_s}}));
        p.limpar();
        // The empty tag keeps this handler out of the guard's list, yet it still moves the focus
        // and counts one enterPeriodo.
        QTest::keyClick(t.MSKDATAINICIO, Qt::Key_Return);
        QVERIFY(t.MSKDATAFIM->hasFocus());
        QCOMPARE(p.enterPeriodo, 1);
        t.MSKDATAFIM->setText(u"32012024"_s);
        sair(t.MSKDATAFIM);
        QTest::keyClick(t.MSKDATAFIM, Qt::Key_Return);
        // Still 1: Enter in the end box has no entry, so it is not connected, and neither is the
        // check on leaving it, which would have emptied 32/01/2024.
        QCOMPARE(p.enterPeriodo, 1);
        QTest::mouseClick(t.LBLMFILTRAR, Qt::LeftButton);
        QTest::mouseClick(t.LBLFIM, Qt::LeftButton);
        QCOMPARE(t.MSKDATAFIM->texto(), u"32/01/2024"_s);
        QCOMPARE(t.CMBDATA->currentText(), u"PERIODO"_s);
        QVERIFY(p.guardados.isEmpty());
        QCOMPARE(p.atualizacoes, 0);
        QVERIFY(msgs.vistas().empty());
    }

    // An anonymous event has no tag but still runs under the guard, by its name.
    void eventoAnonimo()
    {
        TelaDatas t;
        Pedidos p;
        // The fourth field marks the event as anonymous. That sets it apart from a plain empty
        // tag, whose handler runs outside the guard: here the guard is called with an empty tag
        // and the name.
        ligar(t, p, {.etiquetas = {{Evento::CMBDATA_Click, {}, {}, true},
                                   {Evento::LBLMFILTRAR_Click, {}, u"LBLMFILTRAR_Click"_s, true}}});
        preparar(t);
        teste::escolher(t.CMBDATA, u"PERIODO"_s);
        QTest::mouseClick(t.LBLMFILTRAR, Qt::LeftButton);
        QCOMPARE(p.guardados, (QList<QPair<QString, QString>>{{QString(), u"CMBDATA_Click"_s},
                                                              {QString(), u"LBLMFILTRAR_Click"_s}}));
    }

    // The tags of the screens that number the block's procedures after the form.
    void etiquetasNumeradas()
    {
        const auto t = ui::BlocoDatas::etiquetasNumeradas(u"F-0248-"_s);
        QStringList vistas;
        for (const auto &e : t)
            vistas << e.etiqueta + u' ' + e.nome;
        // The comparison is exact and in table order: 00546 stands before 00545, and the name of
        // LBLINICIO_Click ends in a space. The Enter events of the single and end boxes are not in
        // this default list.
        QCOMPARE(vistas, (QStringList{u"F-0248-00531 CMBFILTRO_Click"_s, u"F-0248-00533 CMBDATA_Click"_s,
                                      u"F-0248-00539 LBLMFILTRAR_Click"_s, u"F-0248-00540 LBLMSEL_Click"_s,
                                      u"F-0248-00541 LBLMDATA_Click"_s, u"F-0248-00542 LBLINICIO_Click "_s,
                                      u"F-0248-00543 LBLFIM_Click"_s, u"F-0248-00546 MSKDATAINICIO_KeyPress"_s,
                                      u"F-0248-00545 MSKDATA_LostFocus"_s,
                                      u"F-0248-00547 MSKDATAINICIO_LostFocus"_s,
                                      u"F-0248-00549 MSKDATAFIM_LostFocus"_s}));
        // With a list of events the result holds just those asked for, in that order, and each
        // keeps its fixed number: MSKDATA_KeyPress is 00544 under any prefix.
        const auto enter = ui::BlocoDatas::etiquetasNumeradas(
            u"F-518-"_s, {Evento::MSKDATA_KeyPress, Evento::MSKDATAFIM_KeyPress});
        QCOMPARE(enter.size(), size_t(2));
        QCOMPARE(enter[0].etiqueta, u"F-518-00544"_s);
        QCOMPARE(enter[1].nome, u"MSKDATAFIM_KeyPress"_s);
        QCOMPARE(int(enter[1].evento), int(Evento::MSKDATAFIM_KeyPress));
    }

    // Captions drawn as links act on the link, not on a click anywhere on them.
    void legendasLink()
    {
        TelaDatas t({.legendasLink = true});
        Pedidos p;
        ligar(t, p);
        preparar(t);
        escolherTipo(t, u"PERIODO"_s);
        t.MSKDATAINICIO->setText(u"01022024"_s);
        p.limpar();
        // Emitted directly, so the test does not depend on where the link is drawn within the
        // label.
        Q_EMIT t.LBLINICIO->linkActivated(u"#"_s);
        // Only the first record is compared, because moving the focus may add others after it.
        QCOMPARE(p.guardados.first().first, u"E-%1"_s.arg(int(Evento::LBLINICIO_Click)));
        QCOMPARE(t.MSKDATAINICIO->texto(), u"__/__/____"_s);
        QCOMPARE(p.atualizacoes, 1);
    }

    // Where the screens' blocks differ: a chosen kind keeps the inputs of the kind
    // before, or a kind the block does not know shows the single box.
    void escolhaDoTipo_data()
    {
        QTest::addColumn<bool>("esconder");
        QTest::addColumn<bool>("desconhecido");
        QTest::addColumn<bool>("periodoFica");
        QTest::addColumn<bool>("mesAtualComCaixa");
        QTest::newRow("padrao") << true << false << false << false;
        // When the old inputs are not hidden first, a change from PERIODO to DIA/MES/ANO leaves
        // the period boxes beside the single one.
        QTest::newRow("sem esconder") << false << false << true << false;
        QTest::newRow("desconhecido com caixa") << true << true << false << true;
    }

    void escolhaDoTipo()
    {
        QFETCH(bool, esconder);
        QFETCH(bool, desconhecido);
        TelaDatas t;
        Pedidos p;
        ligar(t, p, {.esconderAoEscolher = esconder, .desconhecidoComCaixa = desconhecido});
        preparar(t);
        // The kinds offered do not include this one, so it is added by hand to play a kind the
        // block does not know.
        t.CMBDATA->addItem(u"MES ATUAL"_s);
        teste::escolher(t.CMBDATA, u"PERIODO"_s);
        teste::escolher(t.CMBDATA, u"DIA/MES/ANO"_s);
        QVERIFY(t.MSKDATA->isVisible());
        QTEST(t.MSKDATAINICIO->isVisible(), "periodoFica");
        QTEST(t.LBLINICIO->isVisible(), "periodoFica");
        // Clears what the earlier choices left, so the checks below depend on the choice of MES
        // ATUAL alone.
        t.esconderCaixasData();
        teste::escolher(t.CMBDATA, u"MES ATUAL"_s);
        QTEST(t.MSKDATA->isVisible(), "mesAtualComCaixa");
        QTEST(t.LBLMDATA->isVisible(), "mesAtualComCaixa");
        // An unknown kind has no caption in the table, so its own name becomes the caption.
        if (desconhecido)
            QCOMPARE(t.LBLMDATA->text(), u"MES ATUAL"_s);
        // Three choices at two resets each; preparing the screen added none.
        QCOMPARE(p.atualizacoes, 6);
    }

    // How a chosen kind, a clicked caption and Enter in the start box put the focus
    // in the box (by Tab the cursor waits at the first free position).
    void motivoDoFoco_data()
    {
        // The first column is the reason used for a chosen kind or a clicked caption, the second
        // the one used by Enter in the start box; the rows show that they are set independently.
        QTest::addColumn<int>("foco");
        QTest::addColumn<int>("focoEnter");
        QTest::newRow("padrao") << int(Qt::OtherFocusReason) << int(Qt::TabFocusReason);
        QTest::newRow("tab") << int(Qt::TabFocusReason) << int(Qt::TabFocusReason);
        QTest::newRow("enter sem tab") << int(Qt::OtherFocusReason) << int(Qt::OtherFocusReason);
    }

    void motivoDoFoco()
    {
        QFETCH(int, foco);
        QFETCH(int, focoEnter);
        TelaDatas t;
        Pedidos p;
        ligar(t, p, {.foco = Qt::FocusReason(foco), .focoEnter = Qt::FocusReason(focoEnter)});
        preparar(t);
        QList<int> motivos;
        for (QWidget *c : std::initializer_list<QWidget *>{t.MSKDATA, t.MSKDATAINICIO, t.MSKDATAFIM})
            new Entradas(c, motivos);
        // Each time from a box outside the block.
        auto deFora = [&] {
            // A box that already has the focus gets no new FocusIn, so each step starts from
            // outside; the clearing drops whatever that move recorded.
            t.depois->setFocus();
            motivos.clear();
        };
        deFora();
        teste::escolher(t.CMBDATA, u"DIA/MES/ANO"_s);
        // The list must have exactly one entry, so a second focus change with another reason would
        // fail too.
        QCOMPARE(motivos, QList<int>{foco});
        deFora();
        QTest::mouseClick(t.LBLMDATA, Qt::LeftButton);
        QCOMPARE(motivos, QList<int>{foco});
        deFora();
        teste::escolher(t.CMBDATA, u"PERIODO"_s);
        QCOMPARE(motivos, QList<int>{foco});
        deFora();
        QTest::mouseClick(t.LBLFIM, Qt::LeftButton);
        QCOMPARE(motivos, QList<int>{foco});
        // The start box itself is watched, so its own FocusIn is cleared before the key is
        // pressed; what remains belongs to the end box.
        t.MSKDATAINICIO->setFocus();
        motivos.clear();
        QTest::keyClick(t.MSKDATAINICIO, Qt::Key_Return);
        QCOMPARE(motivos, QList<int>{focoEnter});
    }

    // Every way the block empties a box and leaves the focus in it: what the user
    // types next fills the box, whatever the focus's reason and whether the box had
    // the focus already.
    // A screen that withdraws its result when a date is typed withdraws it too when
    // a date column is chosen, which empties the kind; the others keep it.
    void colunaEscolhidaAtualiza_data()
    {
        // The setting that makes typing a date ask for a reset also decides whether choosing a
        // column does.
        QTest::addColumn<bool>("digitarAtualiza");
        QTest::addColumn<int>("atualizacoes");
        QTest::newRow("screen that resets on typing") << true << 1;
        QTest::newRow("other screen") << false << 0;
    }
    void colunaEscolhidaAtualiza()
    {
        QFETCH(bool, digitarAtualiza);
        TelaDatas t;
        Pedidos p;
        ui::BlocoDatas::Ligacao l;
        l.digitarAtualiza = digitarAtualiza;
        ligar(t, p, std::move(l));
        preparar(t);
        teste::escolher(t.CMBDATA, u"MES/ANO"_s);
        QTest::keyClicks(t.MSKDATA, u"012024"_s);
        // Drops the resets caused by choosing the kind and typing the date, so the column's own
        // are counted alone.
        p.limpar();
        teste::escolher(t.CMBFILTRO, u"Data Vencto"_s);
        QCOMPARE(t.CMBDATA->currentIndex(), -1);
        QTEST(p.atualizacoes, "atualizacoes");
        // A column list left empty does nothing.
        p.limpar();
        // An empty selection is set first and the signal is then sent by hand, so the handler runs
        // with no current column.
        t.CMBFILTRO->setCurrentIndex(-1);
        Q_EMIT t.CMBFILTRO->activated(-1);
        QCOMPARE(p.atualizacoes, 0);
    }

    void digitarNaCaixaEsvaziada_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("antes");   // typed before the box is emptied
        QTest::addColumn<QString>("acao");    // how the block empties it
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("período escolhido") << u"PERIODO"_s << QString() << QString() << u"01012024"_s
                                           << u"MSKDATAINICIO"_s << u"01/01/2024"_s;
        QTest::newRow("dia escolhido") << u"DIA/MES/ANO"_s << QString() << QString() << u"01012024"_s << u"MSKDATA"_s
                                       << u"01/01/2024"_s;
        QTest::newRow("mês escolhido") << u"MES/ANO"_s << QString() << QString() << u"012024"_s << u"MSKDATA"_s
                                       << u"01/2024"_s;
        QTest::newRow("INICIO: clicado") << u"PERIODO"_s << u"0202"_s << u"LBLINICIO"_s << u"01012024"_s
                                         << u"MSKDATAINICIO"_s << u"01/01/2024"_s;
        QTest::newRow("FIM.: clicado") << u"PERIODO"_s << u"0202"_s << u"LBLFIM"_s << u"31032024"_s
                                       << u"MSKDATAFIM"_s << u"31/03/2024"_s;
        // While PERIODO is chosen the DATA caption acts on the start box, so that is where the
        // next digits go.
        QTest::newRow("DATA clicado no período") << u"PERIODO"_s << u"0202"_s << u"LBLMDATA"_s << u"01012024"_s
                                                 << u"MSKDATAINICIO"_s << u"01/01/2024"_s;
        QTest::newRow("DATA clicado na caixa") << u"DIA/MES/ANO"_s << u"0202"_s << u"LBLMDATA"_s << u"01012024"_s
                                               << u"MSKDATA"_s << u"01/01/2024"_s;
        // Here the box is emptied by its own refusal: 32/01/2024 is not a date.
        QTest::newRow("início recusado ao sair") << u"PERIODO"_s << u"32012024"_s << u"sair"_s << u"01012024"_s
                                                 << u"MSKDATAINICIO"_s << u"01/01/2024"_s;
    }

    void digitarNaCaixaEsvaziada()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, antes);
        QFETCH(QString, acao);
        QFETCH(QString, digitado);
        QFETCH(QString, caixa);
        TelaDatas t;
        Pedidos p;
        ligar(t, p);
        preparar(t);
        teste::escolher(t.CMBDATA, tipo);
        auto *alvo = t.findChild<ui::CaixaMascara *>(caixa);
        QVERIFY(alvo);
        if (!antes.isEmpty()) {
            // The mouse reason differs from the one the block uses, so the later result cannot
            // depend on the focus having come by Tab.
            alvo->setFocus(Qt::MouseFocusReason);
            // "0202" fills only part of the mask, so the cursor stands in the middle of the box
            // when the block empties it.
            QTest::keyClicks(alvo, antes);
            if (acao == u"sair") {
                sair(alvo);
                QCOMPARE(teste::Servicos::atual().mensagens.ultimoTexto(), kDataCorreta);
                QCOMPARE(alvo->texto(), u"__/__/____"_s);
            } else {
                QTest::mouseClick(t.findChild<QLabel *>(acao), Qt::LeftButton);
            }
        }
        // The cast gives both sides the same pointer type, which QCOMPARE needs.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(alvo));
        // Typed into whatever has the focus, as a user's keys would be; digits that started past
        // the first position would not give the expected date.
        QTest::keyClicks(QApplication::focusWidget(), digitado);
        QTEST(alvo->texto(), "esperado");
    }

    // What leaving the single box checks, by the screen's choice.
    void saidaDaData_data()
    {
        QTest::addColumn<int>("saida");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<int>("mensagens"); // the check's own message and the block's
        using S = ui::BlocoDatas::SaidaData;
        // A refusal counts two messages, so 0 means that the leave check did not run or accepted
        // what it found.
        QTest::newRow("so DIA/MES/ANO: data") << int(S::SoDiaMesAno) << u"DIA/MES/ANO"_s << u"32012024"_s << 2;
        QTest::newRow("so DIA/MES/ANO: vazia") << int(S::SoDiaMesAno) << u"DIA/MES/ANO"_s << QString() << 0;
        // Day 32 passes unnoticed here because the kind is DIA/MES; the same input is refused
        // under PorTipo in the next row.
        QTest::newRow("so DIA/MES/ANO: DIA/MES") << int(S::SoDiaMesAno) << u"DIA/MES"_s << u"3201"_s << 0;
        QTest::newRow("por tipo: DIA/MES") << int(S::PorTipo) << u"DIA/MES"_s << u"3201"_s << 2;
        QTest::newRow("por tipo: vazia") << int(S::PorTipo) << u"DIA/MES"_s << QString() << 0;
        QTest::newRow("por tipo: data") << int(S::PorTipo) << u"DIA/MES/ANO"_s << u"32012024"_s << 2;
        QTest::newRow("mascara: data") << int(S::MascaraData) << u"DIA/MES/ANO"_s << u"32012024"_s << 2;
        // The choice depends on the mask and not on the kind: month 13 under "__/____" is left
        // alone.
        QTest::newRow("mascara: MES/ANO") << int(S::MascaraData) << u"MES/ANO"_s << u"132024"_s << 0;
        // The kind given up, the box still in the date mask.
        QTest::newRow("mascara: sem tipo") << int(S::MascaraData) << QString() << u"32012024"_s << 2;
        // The box still shows 32/01/2024, but no kind is chosen, so a check tied to DIA/MES/ANO
        // does not run.
        QTest::newRow("so DIA/MES/ANO: sem tipo") << int(S::SoDiaMesAno) << QString() << u"32012024"_s << 0;
    }

    void saidaDaData()
    {
        QFETCH(int, saida);
        QFETCH(QString, tipo);
        QFETCH(QString, digitado);
        TelaDatas t;
        Pedidos p;
        ligar(t, p, {.saidaData = ui::BlocoDatas::SaidaData(saida)});
        preparar(t);
        // A row without a kind still starts from DIA/MES/ANO to get the date mask; the selection
        // is cleared afterwards without a signal, which leaves box and text as they were.
        escolherTipo(t, tipo.isEmpty() ? u"DIA/MES/ANO"_s : tipo);
        if (!digitado.isEmpty())
            t.MSKDATA->setText(digitado);
        if (tipo.isEmpty())
            t.CMBDATA->setCurrentIndex(-1);
        const QString antes = t.MSKDATA->texto();
        auto &msgs = teste::Servicos::atual().mensagens;
        msgs.limpar();
        sair(t.MSKDATA);
        QTEST(int(msgs.vistas().size()), "mensagens");
        if (!msgs.vistas().empty())
            QCOMPARE(msgs.ultimoTexto(), kDataCorreta);
        // The single box keeps its text whether it was accepted, ignored or refused, so the user
        // can correct it.
        QCOMPARE(t.MSKDATA->texto(), antes);
    }

    // A period box no longer shown is left unchecked where the screen says so.
    void saidaSoVisivel_data()
    {
        QTest::addColumn<bool>("soVisivel");
        QTest::addColumn<bool>("visivel");
        QTest::addColumn<bool>("recusada");
        QTest::newRow("visivel") << true << true << true;
        QTest::newRow("escondida") << true << false << false;
        QTest::newRow("escondida, sempre checada") << false << false << true;
    }

    void saidaSoVisivel()
    {
        QFETCH(bool, soVisivel);
        QFETCH(bool, visivel);
        QFETCH(bool, recusada);
        TelaDatas t;
        Pedidos p;
        ligar(t, p, {.saidaSoVisivel = soVisivel});
        preparar(t);
        escolherTipo(t, u"PERIODO"_s);
        // Hides the box alone, with PERIODO still chosen, so visibility is the one thing that
        // changes.
        if (!visivel)
            t.MSKDATAINICIO->hide();
        t.MSKDATAINICIO->setText(u"32012024"_s);
        auto &msgs = teste::Servicos::atual().mensagens;
        msgs.limpar();
        sair(t.MSKDATAINICIO);
        // Left unchecked, the box shows no message and keeps 32/01/2024; refused, it gives the
        // message and is emptied.
        QCOMPARE(msgs.ultimoTexto(), recusada ? kDataCorreta : QString());
        QCOMPARE(t.MSKDATAINICIO->texto(), recusada ? u"__/__/____"_s : u"32/01/2024"_s);
    }

    // The screen's own check of a box left: silent, the block tells and empties a period box.
    void recusaDaTela()
    {
        TelaDatas t;
        Pedidos p;
        QList<texto::EntradasFiltroData> vistas;
        // True means refused: this check accepts 01/02/2024 and nothing else, and keeps each set
        // of inputs it was asked about.
        ligar(t, p, {.recusaSaida = [&vistas](const texto::EntradasFiltroData &e) {
                         vistas.append(e);
                         return e.data != u"01/02/2024";
                     }});
        preparar(t);
        auto &msgs = teste::Servicos::atual().mensagens;
        escolherTipo(t, u"MES/ANO"_s);
        t.MSKDATA->setText(u"132024"_s);
        msgs.limpar();
        sair(t.MSKDATA);
        // One message instead of the usual two: the screen's check replaces the block's, and only
        // the block speaks.
        QCOMPARE(msgs.vistas().size(), size_t(1));
        QCOMPARE(msgs.ultimoTexto(), kDataCorreta);
        QCOMPARE(t.MSKDATA->texto(), u"13/2024"_s);
        escolherTipo(t, u"PERIODO"_s);
        vistas.remove(1, vistas.size() - 1); // the single box left as it was hidden
        t.MSKDATAFIM->setText(u"31022024"_s);
        msgs.limpar();
        sair(t.MSKDATAFIM);
        QCOMPARE(msgs.ultimoTexto(), kDataCorreta);
        QCOMPARE(t.MSKDATAFIM->texto(), u"__/__/____"_s);
        t.MSKDATAINICIO->setText(u"01022024"_s);
        msgs.limpar();
        sair(t.MSKDATAINICIO);
        QVERIFY(msgs.vistas().empty());
        QCOMPARE(t.MSKDATAINICIO->texto(), u"01/02/2024"_s);
        // One call for each box left: the single box, the end box and the start box.
        QCOMPARE(vistas.size(), 3);
        QCOMPARE(vistas[0].legenda, u"Data Vencto"_s);
        QCOMPARE(vistas[0].tipo, u"MES/ANO"_s);
        QCOMPARE(vistas[0].data, u"13/2024"_s);
        // A period box reaches the check as a plain DIA/MES/ANO with its own text in data, so the
        // screen's function needs no case for PERIODO.
        QCOMPARE(vistas[1].tipo, u"DIA/MES/ANO"_s);
        QCOMPARE(vistas[1].data, u"31/02/2024"_s);
    }

    // An end caption that writes a day in its box does only that.
    void fimHoje()
    {
        TelaDatas t;
        Pedidos p;
        // The day given is written with two digits for day and month: 9 March 2024 becomes
        // 09/03/2024.
        ligar(t, p, {.fimHoje = QDate(2024, 3, 9)});
        preparar(t);
        escolherTipo(t, u"PERIODO"_s);
        // Puts the focus outside the block, so the check below can tell that the click did not
        // take it.
        t.depois->setFocus();
        p.limpar();
        QTest::mouseClick(t.LBLFIM, Qt::LeftButton);
        QCOMPARE(t.MSKDATAFIM->texto(), u"09/03/2024"_s);
        QCOMPARE(p.atualizacoes, 0);
        QVERIFY(t.depois->hasFocus());
        QCOMPARE(p.guardados.size(), 1);
    }

    // The report screens' key rules: lists take no typing, boxes digits, Backspace and Enter.
    void teclasDoBloco_data()
    {
        QTest::addColumn<bool>("regras");
        QTest::newRow("com as regras do bloco") << true;
        QTest::newRow("sem") << false;
    }

    void teclasDoBloco()
    {
        QFETCH(bool, regras);
        TelaDatas t;
        Pedidos p;
        ligar(t, p, {.teclasDoBloco = regras});
        preparar(t);
        escolherTipo(t, u"DIA/MES/ANO"_s);
        t.CMBDATA->setFocus();
        // PERIODO is the only kind offered that begins with P, so an accepted key would move the
        // selection there.
        QTest::keyClick(t.CMBDATA, Qt::Key_P);
        // Typing a letter in a list picks the item it begins, unless the list refuses it.
        QCOMPARE(t.CMBDATA->currentText(), regras ? u"DIA/MES/ANO"_s : u"PERIODO"_s);
        QTest::keyClicks(t.MSKDATA, u"1x2"_s);
        // The letter is dropped in both rows: "1x2" leaves the digits 12 in the day, whether the
        // block's key rules are on or off.
        QCOMPARE(t.MSKDATA->texto(), u"12/__/____"_s);
    }

    // The leave checks go with the block: a screen taken apart with the focus in a
    // box of a wrong date tells nothing.
    void semChecagemAoDesmontar()
    {
        // Created on the heap so that it can be destroyed while p and the message list still exist
        // to be examined.
        auto *t = new TelaDatas;
        Pedidos p;
        ligar(*t, p);
        preparar(*t);
        escolherTipo(*t, u"PERIODO"_s);
        t->MSKDATAINICIO->setText(u"32012024"_s);
        // The test rests on this: the focus must be in the box with the wrong date when the screen
        // goes.
        QVERIFY(t->MSKDATAINICIO->hasFocus());
        auto &msgs = teste::Servicos::atual().mensagens;
        msgs.limpar();
        p.limpar();
        // BlocoDatas is the second base and is destroyed before QWidget deletes the child
        // controls, so a box that loses the focus on its way out must no longer reach the block's
        // handlers.
        delete t;
        QVERIFY(msgs.vistas().empty());
        QVERIFY(p.guardados.isEmpty());
    }

    void tabComLegendasDeTeclado()
    {
        TelaDatas t({.legendasLink = true});
        // Qt gives a label Tab focus once its links can be reached by keyboard, so the captions
        // now count in ordemTab.
        for (QLabel *l : {t.LBLMFILTRAR, t.LBLMSEL, t.LBLMDATA, t.LBLINICIO, t.LBLFIM})
            l->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        // Each caption must come just before the control it describes, and the captions of the
        // hidden boxes are placed as well.
        t.tabDatasApos(t.antes);
        QCOMPARE(ordemTab(t.antes, t.depois),
                 (QStringList{u"antes"_s, u"LBLMFILTRAR"_s, u"CMBFILTRO"_s, u"LBLMSEL"_s, u"CMBDATA"_s,
                              u"LBLMDATA"_s, u"MSKDATA"_s, u"LBLINICIO"_s, u"MSKDATAINICIO"_s, u"LBLFIM"_s,
                              u"MSKDATAFIM"_s, u"depois"_s}));
    }
};

ARV_TEST_MAIN_SEM_BANCO(tst_BlocoDatas)
#include "tst_bloco_datas.moc"
