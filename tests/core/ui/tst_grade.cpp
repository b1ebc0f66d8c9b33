#include "core/ui/grade.h"

#include "tela_teste.h"
#include "teste_main.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QStyle>
#include <QSignalSpy>

using namespace arv;
using ui::Grade;

namespace {

teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

std::vector<QStringList> linhasNumeradas(int n, int colunas)
{
    std::vector<QStringList> r;
    for (int i = 1; i <= n; ++i) {
        QStringList l;
        for (int c = 0; c < colunas; ++c)
            l.append(QStringLiteral("L%1C%2").arg(i).arg(c));
        r.push_back(l);
    }
    return r;
}

// Cells "L<row>C<column>", the last column an amount, every third cell empty;
// counts the cells made.
class CelulasContadas final : public db::CelulasSobDemanda {
public:
    CelulasContadas(int linhas, int colunas) : linhas_(linhas), colunas_(colunas) {}
    int linhas() const override { return linhas_; }
    int colunas() const override { return colunas_; }
    bool temTexto(int linha, int coluna) const override { return (linha + coluna) % 3 != 2; }
    QString texto(int linha, int coluna) const override
    {
        ++feitas;
        if (!temTexto(linha, coluna))
            return QString();
        return coluna == 3 ? QStringLiteral("%1,00").arg(linha + 1) : QStringLiteral("L%1C%2").arg(linha + 1).arg(coluna);
    }
    mutable int feitas = 0;

private:
    int linhas_, colunas_;
};

// One column of given cell texts, made on demand.
class CelulasDadas final : public db::CelulasSobDemanda {
public:
    explicit CelulasDadas(QStringList textos) : textos_(std::move(textos)) {}
    int linhas() const override { return static_cast<int>(textos_.size()); }
    int colunas() const override { return 1; }
    bool temTexto(int linha, int) const override { return !textos_[linha].isEmpty(); }
    QString texto(int linha, int) const override { return textos_[linha]; }

private:
    QStringList textos_;
};

// What a data cell (row 1 the first) gives the view in a role.
QVariant dado(const Grade &g, int linha, int coluna, int papel = Qt::DisplayRole)
{
    return g.model()->data(g.model()->index(linha - 1, coluna), papel);
}

// The alignment a data cell shows: without one of its own, left and centred.
int exibido(const Grade &g, int linha, int coluna)
{
    const QVariant a = dado(g, linha, coluna, Qt::TextAlignmentRole);
    return a.isValid() ? a.toInt() : int(Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace

class tst_Grade : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { servicos().limpar(); }

    void linhaZeroEhOCabecalho()
    {
        Grade g;
        g.definirColunas(3);
        QCOMPARE(g.linhas(), 1);
        g.definirTexto(0, 1, QStringLiteral("PARCELA"));
        QCOMPARE(g.texto(0, 1), QStringLiteral("PARCELA"));
        QCOMPARE(g.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("PARCELA"));
        // a column without heading text shows blank, not Qt's column number
        QCOMPARE(g.model()->headerData(0, Qt::Horizontal).toString(), QString());

        g.definirLinhas(3);
        QCOMPARE(g.linhas(), 3);
        QCOMPARE(g.linhasDados(), 2);
        g.definirTexto(2, 2, QStringLiteral("X"));
        QCOMPARE(g.texto(2, 2), QStringLiteral("X"));
        QCOMPARE(dado(g, 2, 2).toString(), QStringLiteral("X"));
        QCOMPARE(g.texto(1, 0), QString());
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, g.texto(3, 0));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, g.definirTexto(1, 3, QStringLiteral("Y")));

        // Columns taken away take their cells; given back, they are empty.
        g.definirColunas(2);
        g.definirColunas(3);
        QCOMPARE(g.texto(2, 2), QString());
        QCOMPARE(g.texto(0, 2), QString());
        g.definirTexto(2, 2, QStringLiteral("Z"));
        QCOMPARE(g.textosLinha(2), (QStringList{QString(), QString(), QStringLiteral("Z")}));

        g.definirLinhas(0); // the heading row always stays
        QCOMPARE(g.linhas(), 1);
        QCOMPARE(g.texto(0, 1), QStringLiteral("PARCELA"));
    }

    void celulasSomenteLeituraPorPadrao()
    {
        Grade g;
        g.definirColunas(2);
        g.adicionarLinha({QStringLiteral("A"), QStringLiteral("B")});
        QVERIFY(!(g.model()->flags(g.model()->index(0, 0)) & Qt::ItemIsEditable));
        QCOMPARE(g.editTriggers(), QAbstractItemView::NoEditTriggers);
        g.definirEditavel(true);
        QVERIFY(g.model()->flags(g.model()->index(0, 0)) & Qt::ItemIsEditable);
        g.definirTexto(1, 1, QStringLiteral("C"));
        QVERIFY(g.model()->flags(g.model()->index(0, 1)) & Qt::ItemIsEditable);
    }

    // What the user types into an editable grid is the cell's text; clicks on a
    // cell are told with its row and column as the view counts them.
    void edicaoECliquesDoUsuario()
    {
        Grade g;
        g.definirColunas(2);
        g.adicionarLinhas({{QStringLiteral("A"), QStringLiteral("B")}, {QStringLiteral("C"), QStringLiteral("D")}});
        g.definirEditavel(true);
        g.resize(300, 200);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QSignalSpy clique(&g, &Grade::cellClicked);
        QSignalSpy duplo(&g, &Grade::cellDoubleClicked);
        const QPoint celula = g.visualRect(g.model()->index(1, 1)).center();
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, celula);
        QCOMPARE(clique.count(), 1);
        QCOMPARE(clique.at(0), (QVariantList{1, 1}));
        QCOMPARE(g.linhaAtual(), 2);
        QCOMPARE(g.colunaAtual(), 1);
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, celula);
        QCOMPARE(duplo.count(), 1);
        QCOMPARE(duplo.at(0), (QVariantList{1, 1}));

        // The double click opened the cell's editor.
        auto *editor = g.viewport()->findChild<QLineEdit *>();
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("D"));
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("1.234,56"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(g.texto(2, 1), QStringLiteral("1.234,56"));
        QCOMPARE(exibido(g, 2, 1), int(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(g.texto(2, 0), QStringLiteral("C"));
    }

    void larguraEmTwips_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("oculta");
        QTest::newRow("1000") << 1000 << 67 << false;
        QTest::newRow("1500") << 1500 << 100 << false;
        QTest::newRow("10000") << 10000 << 667 << false;
        QTest::newRow("zero oculta") << 0 << 0 << true;
    }

    void larguraEmTwips()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QFETCH(bool, oculta);
        Grade g;
        g.definirColunas(2);
        g.definirLarguraColuna(1, twips);
        QCOMPARE(g.larguraColuna(1), twips);
        QCOMPARE(g.isColumnHidden(1), oculta);
        QCOMPARE(g.colunaVisivel(1), !oculta);
        if (!oculta)
            QCOMPARE(g.columnWidth(1), pixels);
    }

    void larguraPadraoEOcultaReaberta()
    {
        Grade g;
        g.definirColunas(1);
        QCOMPARE(g.larguraColuna(0), -1);
        g.definirLarguraColuna(0, 0);
        g.definirLarguraColuna(0, -1);
        QVERIFY(!g.isColumnHidden(0));
        QCOMPARE(g.columnWidth(0), g.horizontalHeader()->defaultSectionSize());
        g.horizontalHeader()->resizeSection(0, 80); // as a user's drag
        QCOMPARE(g.larguraColuna(0), 1200);
    }

    // The widths in twips were measured for the old grid's narrower font: a
    // heading wider than its column widens the column just enough to show whole,
    // whether the heading comes before or after the width; the width in twips
    // stays as given. A heading that fits, or none, leaves the width alone.
    void cabecalhoMaisLargoAlargaAColuna_data()
    {
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<int>("twips");
        QTest::addColumn<bool>("cabecalhoAntes");
        QTest::addColumn<bool>("alarga");
        QTest::newRow("Vencimento em 600 twips") << QStringLiteral("Vencimento") << 600 << true << true;
        QTest::newRow("heading after the width") << QStringLiteral("VENCIMENTO") << 600 << false << true;
        QTest::newRow("default width") << QStringLiteral("SITUAÇÃO DO TÍTULO NA COBRANÇA BANCÁRIA") << -1 << true
                                       << true;
        QTest::newRow("heading fits") << QStringLiteral("UF") << 1500 << true << false;
        QTest::newRow("no heading") << QString() << 600 << true << false;
    }
    void cabecalhoMaisLargoAlargaAColuna()
    {
        QFETCH(QString, titulo);
        QFETCH(int, twips);
        QFETCH(bool, cabecalhoAntes);
        QFETCH(bool, alarga);
        Grade g;
        g.definirColunas(3);
        if (cabecalhoAntes)
            g.definirTexto(0, 1, titulo);
        g.definirLarguraColuna(1, twips);
        if (!cabecalhoAntes)
            g.definirTexto(0, 1, titulo);

        QCOMPARE(g.larguraColuna(1), twips);
        const int dada = twips < 0 ? g.horizontalHeader()->defaultSectionSize() : Grade::twipsParaPixels(twips);
        // The heading's text is drawn inside the section's margins.
        const QHeaderView *cab = g.horizontalHeader();
        const int precisa = cab->fontMetrics().horizontalAdvance(titulo)
            + 2 * cab->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cab);
        if (alarga) {
            QVERIFY2(precisa > dada, "the case widens");
            QVERIFY2(g.columnWidth(1) >= precisa, qPrintable(QString::number(g.columnWidth(1))));
            QVERIFY2(g.columnWidth(1) <= precisa + 2, qPrintable(QString::number(g.columnWidth(1))));
        } else {
            QCOMPARE(g.columnWidth(1), dada);
        }
        // The column beside it keeps its own width.
        QCOMPARE(g.columnWidth(0), cab->defaultSectionSize());
    }

    // The widening follows the heading and the font, and stays out of the
    // width in twips, of the one-pass fill and of the user's drag.
    void colunaAlargadaGuardaSeusTwips()
    {
        Grade g;
        const Grade::Cabecalho colunas[] = {{u"NR", 600}, {u"Vencimento", 600}, {u"VALOR", 1500}};
        g.definirCabecalhos(colunas);
        const int alargada = g.columnWidth(1);
        QVERIFY(alargada > Grade::twipsParaPixels(600));
        QCOMPARE(g.columnWidth(0), Grade::twipsParaPixels(600));

        QSignalSpy inseridas(g.model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy redimensionou(g.horizontalHeader(), &QHeaderView::sectionResized);
        g.adicionarLinhas(linhasNumeradas(300, 3));
        QCOMPARE(inseridas.count(), 1);
        QCOMPARE(redimensionou.count(), 0);
        QCOMPARE(g.columnWidth(1), alargada);
        QCOMPARE(g.larguraColuna(1), 600);

        // Headings erased: the width in twips again; a heading set again widens.
        g.limpar();
        QCOMPARE(g.columnWidth(1), Grade::twipsParaPixels(600));
        g.definirTexto(0, 1, QStringLiteral("Vencimento"));
        QCOMPARE(g.columnWidth(1), alargada);

        // A larger font widens it further; the width in twips stays.
        QFont maior = g.font();
        maior.setPointSizeF(maior.pointSizeF() * 2);
        g.setFont(maior);
        QVERIFY(g.columnWidth(1) > alargada);
        QCOMPARE(g.larguraColuna(1), 600);
        QCOMPARE(g.larguraColuna(0), 600);

        // A width set again and a user's drag still count in twips.
        g.definirLarguraColuna(1, 3000);
        QCOMPARE(g.columnWidth(1), Grade::twipsParaPixels(3000));
        g.horizontalHeader()->resizeSection(1, 90);
        QCOMPARE(g.larguraColuna(1), 1350);
    }

    // A column widened to its cells after a fill shows its longest cell whole, never
    // gets narrower than it was, and keeps its width in twips (the export and the
    // screens read that, not the widened one).
    void alargarAoConteudoGuardaSeusTwips()
    {
        Grade g;
        const Grade::Cabecalho colunas[] = {{u"NR", 600}, {u"CHEQUES", 600}, {u"VALOR", 3000}};
        g.definirCabecalhos(colunas);
        const QString longo = QStringLiteral("000000101, 000000102, 000000103");
        g.adicionarLinhas({{QStringLiteral("1"), longo, QStringLiteral("1,00")}});
        const int valor = g.columnWidth(2);
        g.alargarAoConteudo({1, 2});
        QVERIFY(g.columnWidth(1) >= g.fontMetrics().horizontalAdvance(longo));
        QCOMPARE(g.columnWidth(2), valor);
        QCOMPARE(g.larguraColuna(1), 600);
        QCOMPARE(g.larguraColuna(2), 3000);
    }

    void alinhamentoPorColuna()
    {
        Grade g;
        g.definirColunas(2);
        g.adicionarLinha({QStringLiteral("antes"), QStringLiteral("x")});
        g.definirAlinhamentoColuna(0, Grade::Alinhamento::CentroCentro);
        QCOMPARE(exibido(g, 1, 0), int(Qt::AlignCenter));
        g.adicionarLinha({QStringLiteral("depois"), QStringLiteral("y")});
        QCOMPARE(exibido(g, 2, 0), int(Qt::AlignCenter));
        g.definirTexto(2, 0, QStringLiteral("trocado"));
        QCOMPARE(exibido(g, 2, 0), int(Qt::AlignCenter));
        g.definirAlinhamentoColuna(1, Grade::Alinhamento::DireitaCentro);
        g.definirTexto(1, 1, QStringLiteral("z"));
        QCOMPARE(exibido(g, 1, 1), int(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(g.alinhamentoColuna(1), Grade::Alinhamento::DireitaCentro);
    }

    // A cell shows its column's alignment, a number too: a column laid out left
    // and centred shows all its cells on the left. Under the grid's general
    // alignment a number (money, a count) reads to the right and any other text
    // to the left. So however the cell got its text (a fill, a fill on demand, a
    // later write, the column aligned afterwards, a user's edit).
    void alinhamentoDaCelula_data()
    {
        QTest::addColumn<int>("coluna");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("esperado");
        const int esq = int(Grade::Alinhamento::EsquerdaCentro);
        const int geral = int(Grade::Alinhamento::Geral);
        const int centro = int(Grade::Alinhamento::CentroCentro);
        const int dir = int(Grade::Alinhamento::DireitaCentro);
        const int aEsquerda = int(Qt::AlignLeft | Qt::AlignVCenter);
        const int aDireita = int(Qt::AlignRight | Qt::AlignVCenter);
        const int aoCentro = int(Qt::AlignCenter);
        const QString dinheiro = QStringLiteral("1.234,56");
        const QString nome = QStringLiteral("CLIENTE ALFA LTDA");
        QTest::newRow("left-centre number") << esq << dinheiro << aEsquerda;
        QTest::newRow("left-centre text") << esq << nome << aEsquerda;
        QTest::newRow("general number") << geral << dinheiro << aDireita;
        QTest::newRow("general text") << geral << nome << aEsquerda;
        QTest::newRow("centre number") << centro << dinheiro << aoCentro;
        QTest::newRow("centre text") << centro << nome << aoCentro;
        QTest::newRow("right number") << dir << dinheiro << aDireita;
        QTest::newRow("right text") << dir << nome << aDireita;
        // The order import's quantity and the instalment grid's money, laid out left.
        QTest::newRow("left-centre count") << esq << QStringLiteral("12") << aEsquerda;
        QTest::newRow("left-centre negative money") << esq << QStringLiteral("-12,00") << aEsquerda;
        QTest::newRow("left top number") << int(Grade::Alinhamento::EsquerdaTopo) << QStringLiteral("5,00")
                                         << int(Qt::AlignLeft | Qt::AlignTop);
        QTest::newRow("right bottom text") << int(Grade::Alinhamento::DireitaBase) << QStringLiteral("ABC")
                                           << int(Qt::AlignRight | Qt::AlignBottom);
        // What the general alignment reads as a number.
        QTest::newRow("general millions") << geral << QStringLiteral("12.345.678,90") << aDireita;
        QTest::newRow("general negative money") << geral << QStringLiteral("-12,00") << aDireita;
        QTest::newRow("general zero") << geral << QStringLiteral("0,00") << aDireita;
        QTest::newRow("general rate") << geral << QStringLiteral("5,1240") << aDireita;
        QTest::newRow("general count") << geral << QStringLiteral("12") << aDireita;
        QTest::newRow("general padded number") << geral << QStringLiteral("000000101") << aDireita;
        QTest::newRow("general money after a blank") << geral << QStringLiteral(" 1.234,56") << aDireita;
        QTest::newRow("general date") << geral << QStringLiteral("01/04/2024") << aEsquerda;
        QTest::newRow("general instalment") << geral << QStringLiteral("001/002") << aEsquerda;
        QTest::newRow("general tax id") << geral << QStringLiteral("12.345.678/0001-90") << aEsquerda;
        QTest::newRow("general broken grouping") << geral << QStringLiteral("12.34,00") << aEsquerda;
        QTest::newRow("general comma alone") << geral << QStringLiteral("12,") << aEsquerda;
        QTest::newRow("general sign alone") << geral << QStringLiteral("-") << aEsquerda;
        QTest::newRow("general note with number") << geral << QStringLiteral("NFSe .: 000001234") << aEsquerda;
    }
    void alinhamentoDaCelula()
    {
        QFETCH(int, coluna);
        QFETCH(QString, texto);
        QFETCH(int, esperado);
        const auto alinhamento = static_cast<Grade::Alinhamento>(coluna);

        Grade g;
        g.definirColunas(1);
        g.definirAlinhamentoColuna(0, alinhamento);
        g.adicionarLinhas({{texto}, {QStringLiteral("X")}});
        QCOMPARE(exibido(g, 1, 0), esperado);
        const int deTexto = exibido(g, 2, 0);
        g.definirTexto(2, 0, texto);
        QCOMPARE(exibido(g, 2, 0), esperado);
        // Text written over it reads as text again.
        g.definirTexto(2, 0, QStringLiteral("X"));
        QCOMPARE(exibido(g, 2, 0), deTexto);

        Grade sobDemanda;
        sobDemanda.definirColunas(1);
        sobDemanda.definirAlinhamentoColuna(0, alinhamento);
        sobDemanda.adicionarLinhas(db::LinhasSobDemanda(std::make_shared<CelulasDadas>(QStringList{texto})));
        QCOMPARE(exibido(sobDemanda, 1, 0), esperado);

        Grade depois;
        depois.definirColunas(1);
        depois.adicionarLinha({texto});
        depois.definirAlinhamentoColuna(0, alinhamento);
        QCOMPARE(exibido(depois, 1, 0), esperado);

        Grade editada;
        editada.definirColunas(1);
        editada.definirAlinhamentoColuna(0, alinhamento);
        editada.definirEditavel(true);
        editada.adicionarLinha({QStringLiteral("X")});
        QVERIFY(editada.model()->setData(editada.model()->index(0, 0), texto, Qt::EditRole));
        QCOMPARE(editada.texto(1, 0), texto);
        QCOMPARE(exibido(editada, 1, 0), esperado);
    }

    // A cell aligned on its own shows its alignment by the same rule, the other
    // cells of its column keep the column's, and a text written into it again
    // takes the column's.
    void alinhamentoDeUmaCelula()
    {
        Grade g;
        g.definirColunas(1);
        g.definirAlinhamentoColuna(0, Grade::Alinhamento::CentroCentro);
        g.adicionarLinhas({{QStringLiteral("6")}, {QStringLiteral("PIX")}, {QStringLiteral("7")}});
        g.definirLinhas(5);
        for (int linha : {1, 2, 4})
            g.definirAlinhamentoCelula(linha, 0, Grade::Alinhamento::Geral);
        QCOMPARE(exibido(g, 1, 0), int(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(exibido(g, 2, 0), int(Qt::AlignLeft | Qt::AlignVCenter));
        QCOMPARE(exibido(g, 3, 0), int(Qt::AlignCenter));
        QCOMPARE(exibido(g, 4, 0), int(Qt::AlignLeft | Qt::AlignVCenter)); // an empty cell
        QCOMPARE(g.alinhamentoColuna(0), Grade::Alinhamento::CentroCentro);
        g.definirTexto(1, 0, QStringLiteral("8"));
        QCOMPARE(exibido(g, 1, 0), int(Qt::AlignCenter));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, g.definirAlinhamentoCelula(0, 0, Grade::Alinhamento::Geral));
    }

    // A column no layout aligned has the grid's general alignment, as the old
    // grid's columns had: a layout that leaves a column's alignment alone leaves it so.
    void colunaSemAlinhamentoEhGeral()
    {
        Grade g;
        g.definirColunas(2);
        QCOMPARE(g.alinhamentoColuna(0), Grade::Alinhamento::Geral);
        g.adicionarLinha({QStringLiteral("1.234,56"), QStringLiteral("NOME")});
        QCOMPARE(exibido(g, 1, 0), int(Qt::AlignRight | Qt::AlignVCenter));
        QVERIFY(!dado(g, 1, 1, Qt::TextAlignmentRole).isValid());
        g.definirColunas(3);
        QCOMPARE(g.alinhamentoColuna(2), Grade::Alinhamento::Geral);
    }

    void cargaNumaPassadaSemSinalPorCelula()
    {
        Grade g;
        g.definirColunas(4);
        g.definirTexto(0, 0, QStringLiteral("H"));
        QSignalSpy mudou(g.model(), &QAbstractItemModel::dataChanged);
        QSignalSpy inseridas(g.model(), &QAbstractItemModel::rowsInserted);
        g.adicionarLinhas(linhasNumeradas(300, 4));
        QCOMPARE(inseridas.count(), 1);
        QCOMPARE(mudou.count(), 0);
        QVERIFY(g.updatesEnabled());
        QCOMPARE(g.linhas(), 301);
        QCOMPARE(g.texto(1, 0), QStringLiteral("L1C0"));
        QCOMPARE(g.texto(300, 3), QStringLiteral("L300C3"));
        QCOMPARE(g.textosLinha(7), (QStringList{QStringLiteral("L7C0"), QStringLiteral("L7C1"),
                                                QStringLiteral("L7C2"), QStringLiteral("L7C3")}));
        // a short row leaves its remaining cells empty; a long one, the cells past the columns out
        g.adicionarLinhas({{QStringLiteral("so")}, linhasNumeradas(1, 6).front()});
        QCOMPARE(g.texto(301, 0), QStringLiteral("so"));
        QCOMPARE(g.texto(301, 3), QString());
        g.definirColunas(6);
        QCOMPARE(g.texto(302, 3), QStringLiteral("L1C3"));
        QCOMPARE(g.texto(302, 4), QString());
    }

    // A long list on demand: the grid formats the cells it shows and those read,
    // and they read as the cells of an ordinary fill would.
    void celulasFeitasSoAoSeremVistas()
    {
        Grade g;
        g.definirColunas(4);
        g.definirAlinhamentoColuna(2, Grade::Alinhamento::DireitaCentro);
        auto celulas = std::make_shared<CelulasContadas>(5000, 4);
        QSignalSpy mudou(g.model(), &QAbstractItemModel::dataChanged);
        QSignalSpy inseridas(g.model(), &QAbstractItemModel::rowsInserted);
        g.adicionarLinhas(db::LinhasSobDemanda(celulas));
        QCOMPARE(inseridas.count(), 1);
        QCOMPARE(mudou.count(), 0);
        QCOMPARE(g.linhas(), 5001);
        QCOMPARE(celulas->feitas, 0);

        g.resize(400, 300);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        g.grab();
        const int vistas = celulas->feitas;
        QVERIFY(vistas > 0);
        QVERIFY2(vistas <= 4 * 30, qPrintable(QString::number(vistas)));

        QCOMPARE(g.texto(4000, 1), QStringLiteral("L4000C1"));
        // A cell without text is not made at all, and read again is not made again.
        const int lidas = celulas->feitas;
        QCOMPARE(g.texto(4000, 2), QString());
        QCOMPARE(dado(g, 4000, 2).toString(), QString());
        QCOMPARE(dado(g, 4000, 1).toString(), QStringLiteral("L4000C1"));
        QCOMPARE(celulas->feitas, lidas);
        QCOMPARE(dado(g, 4000, 0).toString(), QStringLiteral("L4000C0"));
        QCOMPARE(exibido(g, 5000, 2), int(Qt::AlignRight | Qt::AlignVCenter));
        // A colour or a typed text on a cell not yet made leaves it right.
        const int antes = celulas->feitas;
        g.definirCorLinha(4501, QColor(0, 255, 0));
        QCOMPARE(celulas->feitas, antes);
        QCOMPARE(g.texto(4501, 0), QStringLiteral("L4501C0"));
        QCOMPARE(g.corFundo(4501, 0), QColor(0, 255, 0));
        g.definirTexto(4600, 0, QStringLiteral("trocado"));
        QCOMPARE(g.texto(4600, 0), QStringLiteral("trocado"));
        QCOMPARE(g.texto(4600, 1), QStringLiteral("L4600C1"));
        QCOMPARE(g.textosLinha(2), (QStringList{QStringLiteral("L2C0"), QString(), QStringLiteral("L2C2"),
                                                QStringLiteral("2,00")}));
        // Aligned as a cell of an ordinary fill with the same text.
        Grade comum;
        comum.definirColunas(4);
        comum.definirAlinhamentoColuna(2, Grade::Alinhamento::DireitaCentro);
        comum.adicionarLinhas({g.textosLinha(4001)});
        for (int c : {0, 1, 2, 3})
            QCOMPARE(exibido(g, 4001, c), exibido(comum, 1, c));
        QVERIFY(celulas->feitas < 4 * 40);
    }

    void limiteDeLinhas_data()
    {
        QTest::addColumn<int>("quantidade");
        QTest::addColumn<int>("limite");
        QTest::addColumn<int>("mostradas");
        QTest::addColumn<QString>("mensagem");
        const QString limite2000 = QStringLiteral(
            "LIMITE DE PESQUISA POR USUARIO 2000 ITEMS ,EXISTEM MAIS ITEMS PENDENTES ,UTILIZE OUTRAS FORMAS DE CONSULTA PARA ESTES ITEM");
        QTest::newRow("abaixo") << 1999 << 2000 << 1999 << QString();
        QTest::newRow("exato: nada pendente") << 2000 << 2000 << 2000 << QString();
        QTest::newRow("acima") << 2001 << 2000 << 2000 << limite2000;
        QTest::newRow("outro limite nomeado") << 11 << 10 << 10
                                              << QStringLiteral("LIMITE DE PESQUISA POR USUARIO 10 ITEMS ,EXISTEM MAIS ITEMS "
                                                                "PENDENTES ,UTILIZE OUTRAS FORMAS DE CONSULTA PARA ESTES ITEM");
    }

    void limiteDeLinhas()
    {
        QFETCH(int, quantidade);
        QFETCH(int, limite);
        QFETCH(int, mostradas);
        QFETCH(QString, mensagem);
        const auto conferir = [&] {
            if (mensagem.isEmpty()) {
                QVERIFY(servicos().mensagens.vistas().empty());
            } else {
                QCOMPARE(servicos().mensagens.textos(), QStringList{mensagem});
                QCOMPARE(servicos().mensagens.vistas().front().botoes, ui::Mensagens::Botoes::Ok);
            }
        };
        Grade g;
        g.definirColunas(2);
        QCOMPARE(g.adicionarLinhasLimitado(linhasNumeradas(quantidade, 2), limite), mostradas);
        QCOMPARE(g.linhasDados(), mostradas);
        conferir();

        // Rows made on demand: the same rows and message, none of them made by the fill.
        servicos().limpar();
        int feitas = 0;
        const std::vector<QStringList> dadas = linhasNumeradas(quantidade, 2);
        const db::LinhasSobDemanda sobDemanda(std::make_shared<db::CelulasPorLinha>(quantidade, 2, [&](int i) {
            ++feitas;
            return dadas[static_cast<size_t>(i)];
        }));
        Grade s;
        s.definirColunas(2);
        QCOMPARE(s.adicionarLinhasLimitado(sobDemanda, limite), mostradas);
        QCOMPARE(s.linhasDados(), mostradas);
        QCOMPARE(feitas, 0);
        conferir();
        QCOMPARE(s.textosLinha(mostradas), g.textosLinha(mostradas));
        QCOMPARE(s.texto(mostradas, 0), g.texto(mostradas, 0));
        QCOMPARE(feitas, 1);
    }

    void textoDeContagem()
    {
        QCOMPARE(Grade::textoContagem(12), QStringLiteral("Foram selecionados >> 12 Items"));
        Grade g;
        g.definirColunas(1);
        g.adicionarLinhas(linhasNumeradas(3, 1));
        QCOMPARE(g.textoContagem(), QStringLiteral("Foram selecionados >> 3 Items"));
    }

    void linhaAtualESelecao()
    {
        Grade g;
        g.definirColunas(3);
        g.adicionarLinhas(linhasNumeradas(5, 3));
        QCOMPARE(g.linhaAtual(), 0);
        g.definirLinhaAtual(4);
        QCOMPARE(g.linhaAtual(), 4);
        QCOMPARE(g.texto(g.linhaAtual(), 0), QStringLiteral("L4C0"));
        g.definirColunaAtual(2);
        QCOMPARE(g.colunaAtual(), 2);
        QCOMPARE(g.linhaAtual(), 4);
        g.definirLinhaAtual(0);
        QCOMPARE(g.linhaAtual(), 0);

        g.permitirSelecaoMultipla(true);
        g.selecionarLinha(5);
        g.selectionModel()->select(g.model()->index(1, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QCOMPARE(g.linhasSelecionadas(), (QList<int>{2, 5}));
        g.permitirSelecaoMultipla(false);
        g.selecionarLinha(3);
        QCOMPARE(g.linhasSelecionadas(), QList<int>{3});
    }

    void limparApagaTextosMantemForma()
    {
        Grade g;
        g.definirColunas(2);
        g.definirTexto(0, 0, QStringLiteral("CAB"));
        g.adicionarLinhas(linhasNumeradas(4, 2));
        g.limpar();
        QCOMPARE(g.linhas(), 5);
        QCOMPARE(g.colunas(), 2);
        QCOMPARE(g.texto(0, 0), QString());
        QCOMPARE(g.texto(3, 1), QString());
        g.limparDados();
        QCOMPARE(g.linhas(), 1);
    }

    // A row's colour reaches its empty cells too, and only its own row.
    void corDaLinhaAteNasCelulasVazias()
    {
        Grade g;
        g.definirColunas(3);
        g.adicionarLinhas({{QStringLiteral("A"), QString(), QStringLiteral("C")}, {QStringLiteral("D")}});
        g.definirCorLinha(1, QColor(255, 128, 0));
        for (int c = 0; c < 3; ++c)
            QCOMPARE(dado(g, 1, c, Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 128, 0));
        QCOMPARE(g.texto(1, 1), QString());
        QVERIFY(!dado(g, 2, 0, Qt::BackgroundRole).isValid());
        QVERIFY(!g.corTexto(1, 0).isValid());
        // The text's colour alone leaves the background as it was.
        g.definirCorTextoLinha(1, QColor(0, 0, 255));
        QCOMPARE(dado(g, 1, 2, Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 255));
        QCOMPARE(g.corFundo(1, 2), QColor(255, 128, 0));
        g.limpar();
        QVERIFY(!g.corFundo(1, 0).isValid());
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, g.definirCorLinha(3, QColor(0, 255, 0)));
    }

    // A fixed first column: clicks on it are the grid's, a cell scrolled to is not left
    // beneath it, and it follows the grid's columns as a new layout comes.
    void primeiraColunaFixa()
    {
        Grade g;
        g.definirColunas(8);
        for (int c = 0; c < 8; ++c)
            g.definirLarguraColuna(c, 1500);
        g.adicionarLinhas(linhasNumeradas(3, 8));
        g.fixarPrimeiraColuna();
        g.resize(300, 200);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        auto *fixa = g.findChild<QTableView *>();
        QVERIFY(fixa && fixa->isVisible());
        QCOMPARE(fixa->geometry().width(), g.columnWidth(0));
        for (int c = 1; c < 8; ++c)
            QVERIFY(fixa->isColumnHidden(c));

        QSignalSpy clique(&g, &Grade::cellClicked);
        QTest::mouseClick(fixa->viewport(), Qt::LeftButton, {}, fixa->visualRect(g.model()->index(2, 0)).center());
        QCOMPARE(clique.count(), 1);
        QCOMPARE(clique.at(0), (QVariantList{2, 0}));
        QCOMPARE(g.linhaAtual(), 3);

        // Sideways to the last column and back to the second: that one shows beside the fixed one.
        g.scrollTo(g.model()->index(0, 7));
        QVERIFY(g.columnViewportPosition(1) < 0);
        g.scrollTo(g.model()->index(0, 1));
        QCOMPARE(g.columnViewportPosition(1), g.columnWidth(0));

        // A wider first column widens the fixed one; a new layout keeps it to column 0.
        g.definirLarguraColuna(0, 2000);
        QCOMPARE(fixa->columnWidth(0), g.columnWidth(0));
        QCOMPARE(fixa->geometry().width(), g.columnWidth(0));
        g.definirColunas(10);
        for (int c = 1; c < 10; ++c)
            QVERIFY(fixa->isColumnHidden(c));
        QVERIFY(!fixa->isColumnHidden(0));
    }

    // A column made current without a sideways scroll leaves the grid where it was,
    // shown at the time or shown afterwards; the row still comes into view, and a
    // cell made current later scrolls as before.
    void colunaAtualSemRolar_data()
    {
        QTest::addColumn<bool>("mostradaAntes");
        QTest::newRow("grade mostrada") << true;
        QTest::newRow("grade mostrada depois") << false;
    }

    void colunaAtualSemRolar()
    {
        QFETCH(bool, mostradaAntes);
        QWidget janela;
        auto *g = new Grade(&janela);
        g->definirColunas(8);
        for (int c = 0; c < 8; ++c) {
            g->definirTexto(0, c, QStringLiteral("C%1").arg(c));
            g->definirLarguraColuna(c, 1500);
        }
        g->fixarPrimeiraColuna();
        g->setGeometry(0, 0, 300, 200);
        janela.resize(320, 220);
        if (mostradaAntes) {
            janela.show();
            QVERIFY(QTest::qWaitForWindowExposed(&janela));
        } else {
            g->hide();
        }
        g->adicionarLinhas(linhasNumeradas(30, 8));
        g->definirLinhaAtual(30);
        g->definirColunaAtualSemRolar(7);
        if (!mostradaAntes) {
            janela.show();
            g->show();
            QVERIFY(QTest::qWaitForWindowExposed(&janela));
        }
        QCoreApplication::processEvents();
        QCOMPARE(g->linhaAtual(), 30);
        QCOMPARE(g->colunaAtual(), 7);
        QCOMPARE(g->horizontalScrollBar()->value(), 0);
        QCOMPARE(g->columnViewportPosition(0), 0);
        QVERIFY(g->rowViewportPosition(29) >= 0 && g->rowViewportPosition(29) < g->viewport()->height());
        arv::teste::retratar(janela, QStringLiteral("grade_coluna_atual_sem_rolar_%1").arg(mostradaAntes));

        g->setCurrentIndex(g->model()->index(0, 6));
        QVERIFY(g->horizontalScrollBar()->value() > 0);
    }

    // Scrolled sideways, a click on the fixed column is the grid's click: the focus
    // leaves the box for the grid and the row becomes current, and the grid stays
    // scrolled where it was. The fixed column keeps the grid's name and headings.
    void cliqueNaColunaFixaRolada()
    {
        QWidget janela;
        auto *caixa = new QLineEdit(&janela);
        auto *g = new Grade(&janela);
        g->setObjectName(QStringLiteral("GRIDDADOS"));
        g->definirColunas(8);
        for (int c = 0; c < 8; ++c) {
            g->definirTexto(0, c, QStringLiteral("C%1").arg(c));
            g->definirLarguraColuna(c, 1500);
        }
        g->adicionarLinhas(linhasNumeradas(3, 8));
        g->fixarPrimeiraColuna();
        g->setObjectName(QStringLiteral("GRIDPEDIDO"));
        caixa->setGeometry(0, 0, 100, 24);
        g->setGeometry(0, 30, 300, 200);
        janela.resize(320, 240);
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        caixa->setFocus();
        QTRY_VERIFY(caixa->hasFocus());
        auto *fixa = g->findChild<QTableView *>(QStringLiteral("GRIDPEDIDO_FIXA"));
        QVERIFY(fixa);

        QScrollBar *lado = g->horizontalScrollBar();
        lado->setValue(lado->maximum());
        const int rolada = lado->value();
        QVERIFY(rolada > g->columnWidth(0));
        QTest::mouseClick(fixa->viewport(), Qt::LeftButton, {}, fixa->visualRect(g->model()->index(1, 0)).center());
        QCOMPARE(g->linhaAtual(), 2);
        QCOMPARE(g->colunaAtual(), 0);
        QCOMPARE(lado->value(), rolada);
        QVERIFY(g->hasFocus());
        // Made current by the screen, a row keeps the grid scrolled as well.
        g->definirLinhaAtual(3);
        QCOMPARE(lado->value(), rolada);

        // The heading of column 0 lies over the grid's, and below the last row the
        // grid's own empty area shows, as under the other columns; more rows, more
        // of the fixed column.
        QCOMPARE(fixa->horizontalHeader()->height(), g->horizontalHeader()->height());
        QCOMPARE(fixa->mapTo(g, QPoint(0, 0)), g->horizontalHeader()->mapTo(g, QPoint(0, 0)));
        const int linhasAltura = g->verticalHeader()->length();
        QVERIFY(linhasAltura < g->viewport()->height());
        QCOMPARE(fixa->height(), g->horizontalHeader()->height() + linhasAltura);
        QCOMPARE(g->childAt(g->viewport()->mapTo(g, QPoint(3, linhasAltura + 5))), g->viewport());
        g->adicionarLinhas(linhasNumeradas(20, 8));
        QCOMPARE(fixa->height(), g->horizontalHeader()->height() + g->viewport()->height());
        // Without headings there is none over the cells.
        g->horizontalHeader()->hide();
        QTRY_COMPARE(fixa->mapTo(g, QPoint(0, 0)), g->viewport()->mapTo(g, QPoint(0, 0)));
        QVERIFY(fixa->horizontalHeader()->isHidden());
        QCOMPARE(fixa->height(), g->viewport()->height());
    }
};

ARV_TEST_MAIN_SEM_BANCO(tst_Grade)
#include "tst_grade.moc"
