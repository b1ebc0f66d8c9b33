/*
 * Draws headers, rules, footers and whole listings and checks where each piece lands on the page.
 * The tests print to EscritorGravador, which keeps the operations with their text, page and
 * position, and compare those records with positions worked out from columns. The frame functions
 * come in a wide and a narrow form, and the larga column picks which one a row exercises. The
 * clock is fixed for the whole class, so the date and time in the header are known text. The last
 * test prints through EscritorImpressora instead and reads the PDF back.
 */
#include "core/db/relogio.h"
#include "core/print/escritor_gravador.h"
#include "core/print/escritor_impressora.h"
#include "core/print/moldura.h"

#include "listagem_exemplo.h"
#include "teste_main.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace arv;
using namespace arv::impressao;
using Op = EscritorGravador::Operacao;

namespace {

// Column positions of the recording writer: one character, one column, 10 units.
double xDaColuna(int coluna)
{
    // Columns count from 1, so column 1 gives 0.0 and column 135 gives 1340.0.
    return (coluna - 1) * 10.0;
}

// Finds the given occurrence of a text, counted from 1, and returns null when there are fewer. The
// pointer leads into the writer's own list, so use it before the writer prints again or is
// destroyed.
const Op *primeiroTexto(const EscritorGravador &e, const QString &texto, int ocorrencia = 1)
{
    // The count goes down last in the condition, so just the operations that match in type and
    // text use it up.
    for (const Op &op : e.operacoes())
        if (op.tipo == Op::Tipo::Texto && op.texto == texto && --ocorrencia == 0)
            return &op;
    return nullptr;
}

} // namespace

class tst_Moldura : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Day, month, minute and second have one digit each, so a missing leading zero would show
        // in 05/03/2024 or 14:07:09.
        db::definirRelogio([] { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)); });
    }
    // The clock is set outside this object, so without this step the fixed time would stay in
    // force after the last test.
    void cleanupTestCase() { db::definirRelogio({}); }

    void cabecalho_data()
    {
        QTest::addColumn<bool>("larga");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<double>("yProduto"); // line of "ARVENTIS18" and the date
        QTest::newRow("larga") << true << QStringLiteral("EMPRESA DEMO LTDA") << 0.0;
        QTest::newRow("estreita") << false << QStringLiteral("EMPRESA DEMO LTDA") << 0.0;
        // a title reaching the product's column pushes it to the next line
        QTest::newRow("larga, titulo longo") << true << QString(140, u'T') << 20.0;
        // Column 80 starts at 790. Eighty characters end at 800, past it, so the product moves
        // down one line of 20 units; the 79 characters of the next row end exactly at 790 and
        // still fit.
        QTest::newRow("estreita, titulo longo") << false << QString(80, u'T') << 20.0;
        QTest::newRow("estreita, titulo que cabe") << false << QString(79, u'T') << 0.0;
    }

    void cabecalho()
    {
        QFETCH(bool, larga);
        QFETCH(QString, titulo);
        QFETCH(double, yProduto);
        EscritorGravador e;
        e.definirY(300); // the header always starts at the top
        larga ? IMPRIMIR_CABECALHO(e, titulo) : IMPRIMIR_CABECALHO_2(e, titulo);

        const auto t = e.textos();
        // Title, product, date, two blanks and time, in that order; the indices below depend on
        // it.
        QCOMPARE(t.size(), size_t(5));
        QCOMPARE(t[0].texto, titulo);
        QCOMPARE(t[0].x, 0.0);
        QCOMPARE(t[0].y, 0.0);
        QCOMPARE(t[1].texto, QStringLiteral("ARVENTIS18"));
        QCOMPARE(t[1].x, xDaColuna(larga ? 135 : 80));
        QCOMPARE(t[1].y, yProduto);
        QCOMPARE(t[2].texto, QStringLiteral("05/03/2024"));
        QCOMPARE(t[2].x, xDaColuna(larga ? 150 : 98));
        QCOMPARE(t[2].y, yProduto);
        QCOMPARE(t[3].texto, QStringLiteral("  "));
        QCOMPARE(t[4].texto, QStringLiteral("14:07:09"));
        // The date takes ten characters and the gap two, so the time starts 12 columns, or 120
        // units, after the date.
        QCOMPARE(t[4].x, xDaColuna(larga ? 150 : 98) + 120);
        QCOMPARE(e.y(), yProduto); // line left open
        QVERIFY(e.x() > 0);
    }

    void regua_data()
    {
        QTest::addColumn<QString>("padrao");
        QTest::addColumn<double>("largura");
        QTest::addColumn<int>("repeticoes");
        QTest::newRow("-") << QStringLiteral("-") << 1400.0 << 140;
        // Whole patterns are counted: 1405 / 20 gives 70, and the 5 units left over stay empty.
        QTest::newRow("--") << QStringLiteral("--") << 1405.0 << 70;
        // Three characters take 30 units, so 1400 holds 46 of them (1380) and a cut pattern must
        // not fill the last 20.
        QTest::newRow("-.- sem sobra parcial") << QStringLiteral("-.-") << 1400.0 << 46;
        QTest::newRow("..") << QStringLiteral("..") << 25.0 << 1;
        QTest::newRow("mais largo que a pagina") << QStringLiteral("-.-") << 29.0 << 0;
        // An empty pattern does not advance the position, so repeating it until the line is full
        // would not end; nothing may be printed.
        QTest::newRow("vazio") << QString() << 1400.0 << 0;
    }

    void regua()
    {
        QFETCH(QString, padrao);
        QFETCH(double, largura);
        QFETCH(int, repeticoes);
        EscritorGravador::Medidas m;
        m.larguraRetrato = largura;
        EscritorGravador e(m);
        e.definirY(40);
        e.definirX(500); // a rule always starts at the left edge
        IMPRIMIR_LINHA(e, padrao);
        const auto t = e.textos();
        QCOMPARE(int(t.size()), repeticoes);
        for (int i = 0; i < repeticoes; ++i) {
            QCOMPARE(t[size_t(i)].texto, padrao);
            QCOMPARE(t[size_t(i)].x, i * padrao.size() * 10.0);
            QCOMPARE(t[size_t(i)].y, 40.0);
        }
        QVERIFY(e.x() <= largura);
        // The position stops right after the last pattern and y does not change, so a caller that
        // wants a new line after the rule has to ask for it.
        QCOMPARE(e.x(), repeticoes * padrao.size() * 10.0);
        QCOMPARE(e.y(), 40.0);
    }

    void rodape_data()
    {
        QTest::addColumn<bool>("larga");
        QTest::addColumn<QString>("reimpressao");
        QTest::addColumn<bool>("marca");
        QTest::newRow("larga NORMAL") << true << QStringLiteral("NORMAL") << false;
        QTest::newRow("larga REIMPRIMIR") << true << QStringLiteral("REIMPRIMIR") << true;
        // The two forms differ here: REIMPRESSAO brings no mark on the wide footer but does on the
        // narrow one. REIMPRIMIR marks both, and lower case marks neither.
        QTest::newRow("larga REIMPRESSAO") << true << QStringLiteral("REIMPRESSAO") << false;
        QTest::newRow("larga reimprimir") << true << QStringLiteral("reimprimir") << false;
        QTest::newRow("estreita NORMAL") << false << QStringLiteral("NORMAL") << false;
        QTest::newRow("estreita REIMPRIMIR") << false << QStringLiteral("REIMPRIMIR") << true;
        QTest::newRow("estreita REIMPRESSAO") << false << QStringLiteral("REIMPRESSAO") << true;
        QTest::newRow("estreita reimprimir") << false << QStringLiteral("reimprimir") << false;
    }

    void rodape()
    {
        QFETCH(bool, larga);
        QFETCH(QString, reimpressao);
        QFETCH(bool, marca);
        EscritorGravador e;
        e.definirOrientacao(larga ? Orientacao::Paisagem : Orientacao::Retrato);
        e.definirY(100);
        // Leaves the line open with x past this text, so the check on the rule proves that the
        // footer goes back to x 0 without leaving y 100.
        e.imprimir(QStringLiteral("ultima linha"));
        const int r = larga ? IMPRIMIR_RODAPE(e, QStringLiteral("0058-RDPDREPARORS"), QStringLiteral("1.05-17/04/2020"),
                                              reimpressao, 7)
                            : IMPRIMIR_RODAPE_2(e, QStringLiteral("0058-RDPDREPARORS"),
                                                QStringLiteral("1.05-17/04/2020"), reimpressao, 7);
        QCOMPARE(r, 0);

        // the rule is drawn on the line where the screen stopped, from the left edge
        const Op *regua = primeiroTexto(e, QStringLiteral("-"));
        QVERIFY(regua);
        QCOMPARE(regua->x, 0.0);
        QCOMPARE(regua->y, 100.0);
        // one blank line, then the footer line
        QCOMPARE(e.textoDaLinha(1, 120), QString());
        // Lines are 20 units high: the rule at 100, the blank line at 120, the footer at 140.
        const Op *codigo = primeiroTexto(e, QStringLiteral("0058-RDPDREPARORS"));
        QVERIFY(codigo);
        QCOMPARE(codigo->x, 0.0);
        QCOMPARE(codigo->y, 140.0);
        const Op *versao = primeiroTexto(e, QStringLiteral("Versão.:1.05-17/04/2020"));
        QVERIFY(versao);
        QCOMPARE(versao->x, xDaColuna(30));
        QCOMPARE(versao->y, 140.0);
        // Null is a valid result here, since the mark is expected in some rows and must be missing
        // in the others.
        const Op *mark = primeiroTexto(e, QStringLiteral("REIMPRESSÃO"));
        QCOMPARE(mark != nullptr, marca);
        if (mark)
            QCOMPARE(mark->x, xDaColuna(65));
        const Op *pag = primeiroTexto(e, QStringLiteral("Pág .:"));
        QVERIFY(pag);
        QCOMPARE(pag->x, xDaColuna(larga ? 195 : 130));
        QCOMPARE(pag->y, 140.0);
        QCOMPARE(e.textos().back().texto, QStringLiteral(" 7 "));
        // The label has six characters, so the number starts 60 units after it. The number with
        // its two blanks takes 30 more, which gives the 90 checked for the narrow footer.
        QCOMPARE(e.textos().back().x, pag->x + 60);

        // the wide footer ends its line, the narrow one leaves it open
        if (larga) {
            QCOMPARE(e.x(), 0.0);
            QCOMPARE(e.y(), 160.0);
        } else {
            QCOMPARE(e.x(), pag->x + 90);
            QCOMPARE(e.y(), 140.0);
        }
    }

    void itemEmColunaJaPassadaVaiParaAProximaLinha()
    {
        EscritorGravador e;
        // Twenty characters run past column 10, which starts at 90, so B drops to y 20. B itself
        // ends at 100, past column 1, so C drops again to y 40.
        e.imprimirNaColuna(0, QString(20, u'X'));
        e.imprimirNaColuna(10, QStringLiteral("B"));
        QCOMPARE(e.textos().back().x, xDaColuna(10));
        QCOMPARE(e.textos().back().y, 20.0);
        e.imprimirNaColuna(1, QStringLiteral("C"));
        QCOMPARE(e.textos().back().x, 0.0);
        QCOMPARE(e.textos().back().y, 40.0);
    }

    void listagemDeDuasPaginas_data()
    {
        QTest::addColumn<bool>("larga");
        QTest::newRow("larga") << true;
        QTest::newRow("estreita") << false;
    }

    void listagemDeDuasPaginas()
    {
        QFETCH(bool, larga);
        EscritorGravador e;
        // These numbers have to give exactly two pages, because the checks below count on two
        // footers and a second header.
        imprimirListagem(e, larga, 70, 53);
        // page numbers follow the pages, each footer on its own page
        const auto &ops = e.operacoes();
        std::vector<std::pair<int, QString>> paginas;
        // The page number is the text printed right after its label, so each pair is read from two
        // neighbouring operations; the bound i + 1 keeps the second read inside the list.
        for (size_t i = 0; i + 1 < ops.size(); ++i)
            if (ops[i].tipo == Op::Tipo::Texto && ops[i].texto == u"Pág .:")
                paginas.emplace_back(ops[i].pagina, ops[i + 1].texto);
        QCOMPARE(paginas.size(), size_t(2));
        QCOMPARE(paginas[0], std::make_pair(1, QStringLiteral(" 1 ")));
        QCOMPARE(paginas[1], std::make_pair(2, QStringLiteral(" 2 ")));
        // the second page starts again with the header at the top
        const Op *segundo = primeiroTexto(e, QStringLiteral("ARVENTIS18"), 2);
        QVERIFY(segundo);
        QCOMPARE(segundo->pagina, 2);
        QCOMPARE(segundo->y, 0.0);
        QCOMPARE(ops.back().tipo, Op::Tipo::FimDocumento);
        QVERIFY(!primeiroTexto(e, QStringLiteral("REIMPRESSÃO")));
    }

    void pdfDeDuasPaginas()
    {
        // The directory deletes itself and the PDF when the test returns, also after a failed
        // check.
        QTemporaryDir dir;
        const QString arquivo = dir.filePath(QStringLiteral("listagem.pdf"));
        {
            // The writer lives in a block of its own so that it is destroyed before the file is
            // opened and read.
            EscritorImpressora e(arquivo);
            imprimirListagem(e, false, 100, 66);
            QVERIFY(e.larguraPagina() > 0);
            QVERIFY(e.larguraTexto(QStringLiteral("WWW")) > e.larguraTexto(QStringLiteral("W")));
        }
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray pdf = f.readAll();
        QVERIFY(pdf.startsWith("%PDF-"));
        // The lookahead refuses a following "s" or word character, so the /Pages node of the page
        // tree is not counted as a page.
        static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
        QCOMPARE(int(QString::fromLatin1(pdf).count(pagina)), 2);
    }
};

ARV_TEST_MAIN_SEM_BANCO(tst_Moldura)
#include "tst_moldura.moc"
