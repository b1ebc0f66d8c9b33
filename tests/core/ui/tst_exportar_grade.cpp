#include "core/sheet/leitor_planilha.h"
#include "core/ui/exportar_grade.h"
#include "core/ui/grade.h"

#include "teste_main.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QTemporaryDir>

using namespace arv;
using namespace arv::planilha;
using namespace arv::ui;

namespace {

class AbridorGravador final : public AbridorArquivo {
public:
    bool abrir(const QString &caminho) override
    {
        abertos.append(caminho);
        return consegue;
    }
    QStringList abertos;
    bool consegue = true;
};

// Columns 0..4, 1 and 3 hidden, 2 with the grid's default width.
void montar(Grade &g)
{
    g.definirColunas(5);
    const QStringList cab = {QStringLiteral("FATURA"), QStringLiteral("OCULTA1"), QStringLiteral("PADRÃO"),
                             QStringLiteral("OCULTA3"), QStringLiteral("VALOR")};
    for (int c = 0; c < 5; ++c)
        g.definirTexto(0, c, cab[c]);
    g.definirLarguraColuna(0, 1000);
    g.definirLarguraColuna(1, 0);
    g.definirLarguraColuna(3, 0);
    g.definirLarguraColuna(4, 3000);
    g.adicionarLinhas({{QStringLiteral("000000001"), QStringLiteral("x"), QString(QChar(0xFC)), QStringLiteral("y"),
                        QStringLiteral("1.234,56")},
                       {QStringLiteral("000000002"), QStringLiteral("x"), QString(QChar(0xFD)), QStringLiteral("y"),
                        QString(QChar(0xFC)) + QStringLiteral(" ok")}});
}

// What the user is told of a workbook written and opened.
QString gravada(const QString &caminho)
{
    return QStringLiteral("A PLANILHA FOI GRAVADA EM ") + QDir::toNativeSeparators(QFileInfo(caminho).absoluteFilePath());
}

} // namespace

class tst_ExportarGrade : public QObject {
    Q_OBJECT

    AbridorGravador abridor_;
    QStringList criados_;

private Q_SLOTS:
    void initTestCase() { AbridorArquivo::instalar(&abridor_); }
    void cleanupTestCase() { AbridorArquivo::instalar(nullptr); }
    void init()
    {
        teste::Servicos::atual().limpar();
        abridor_.abertos.clear();
        abridor_.consegue = true;
    }
    void cleanup()
    {
        for (const QString &c : std::as_const(abridor_.abertos))
            QFile::remove(c);
    }

    void exportaColunasMostradasEAbre()
    {
        Grade g;
        montar(g);
        const QString caminho =
            EXPORTAR_GRID_EXCEL(g, QStringLiteral("RELATORIO FINANCEIRO"), QStringLiteral("LEGENDA: S = SIM"));
        QVERIFY(!caminho.isEmpty());
        QCOMPARE(abridor_.abertos, QStringList{caminho});
        // The user is told where the workbook went, also when it opened.
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList{gravada(caminho)});

        QString erro;
        const auto p = LeitorXlsx::ler(caminho, &erro);
        QVERIFY2(p, qPrintable(erro));
        QCOMPARE(p->texto(1, 2), QStringLiteral("RELATORIO FINANCEIRO"));
        QVERIFY(!p->tem(1, 1));
        QVERIFY(!p->tem(2, 1) && !p->tem(2, 2));
        // the hidden columns are gone, the others side by side from A
        const QStringList cabecalho = {p->texto(3, 1), p->texto(3, 2), p->texto(3, 3)};
        QCOMPARE(cabecalho, (QStringList{QStringLiteral("FATURA"), QStringLiteral("PADRÃO"), QStringLiteral("VALOR")}));
        QCOMPARE(p->ultimaColuna(), 3);
        QCOMPARE(p->texto(4, 1), QStringLiteral("000000001"));
        QCOMPARE(p->texto(4, 2), QStringLiteral("Sim"));
        QCOMPARE(p->texto(4, 3), QStringLiteral("1.234,56"));
        QCOMPARE(p->texto(5, 2), QStringLiteral("Cancelado"));
        QCOMPARE(p->texto(5, 3), QString(QChar(0xFC)) + QStringLiteral(" ok"));
        // legend one row below the data
        QVERIFY(!p->tem(6, 1));
        QCOMPARE(p->texto(7, 1), QStringLiteral("LEGENDA: S = SIM"));
        QCOMPARE(p->ultimaLinha(), 7);
        // widths follow the grid's
        QVERIFY(p->largura(1) && p->largura(2) && p->largura(3));
        QVERIFY(*p->largura(3) > *p->largura(1));
    }

    void semLegendaNadaAbaixo()
    {
        Grade g;
        montar(g);
        const QString caminho = EXPORTAR_GRID_EXCEL(g, QStringLiteral("RELATORIO OCF"));
        const auto p = LeitorXlsx::ler(caminho);
        QVERIFY(p);
        QCOMPARE(p->ultimaLinha(), 5);
    }

    void ordemMostrada()
    {
        Grade g;
        montar(g);
        g.horizontalHeader()->moveSection(4, 0); // the user dragged VALOR to the front
        const auto p = LeitorXlsx::ler(EXPORTAR_GRID_EXCEL(g, QStringLiteral("T")));
        QVERIFY(p);
        QCOMPARE(p->texto(3, 1), QStringLiteral("VALOR"));
        QCOMPARE(p->texto(3, 2), QStringLiteral("FATURA"));
        QCOMPARE(p->texto(4, 1), QStringLiteral("1.234,56"));
    }

    void soCabecalhoNaoExporta()
    {
        Grade g;
        g.definirColunas(2);
        g.definirTexto(0, 0, QStringLiteral("A"));
        QCOMPARE(EXPORTAR_GRID_EXCEL(g, QStringLiteral("T")), QString());
        QVERIFY(abridor_.abertos.isEmpty());
        QVERIFY(teste::Servicos::atual().mensagens.vistas().empty());
    }

    void falhaAoGravarAvisa()
    {
        Grade g;
        montar(g);
        QTemporaryDir dir;
        const QString erro = gravarGradeXlsx(g, QStringLiteral("T"), QString(),
                                             dir.filePath(QStringLiteral("nao/existe/planilha.xlsx")));
        QVERIFY(!erro.isEmpty());
    }

    // A text longer than a worksheet cell holds is cut at the limit, and the
    // user told where, as the grid shows it; the rest of the grid is exported.
    void celulaLongaCortada_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("lido");
        const QString limite(kMaisCaracteresCelula, u'X');
        QTest::newRow("no limite") << limite << limite;
        QTest::newRow("um a mais") << limite + u'Y' << limite;
        QTest::newRow("40000") << QString(40000, u'X') << limite;
        // a character of two UTF-16 units is never split
        QTest::newRow("par no limite") << limite.left(kMaisCaracteresCelula - 1) + QStringLiteral("\U0001F600")
                                       << limite.left(kMaisCaracteresCelula - 1);
        // escaped, a control character takes the room of its escape
        QTest::newRow("controle no limite") << limite.left(kMaisCaracteresCelula - 3) + u'\u0001'
                                            << limite.left(kMaisCaracteresCelula - 3);
    }
    void celulaLongaCortada()
    {
        QFETCH(QString, texto);
        QFETCH(QString, lido);
        Grade g;
        montar(g);
        g.definirTexto(2, 4, texto);
        g.definirTexto(1, 0, QString(40000, u'F'));
        const QString caminho = EXPORTAR_GRID_EXCEL(g, QStringLiteral("T"));
        QVERIFY(!caminho.isEmpty());
        QCOMPARE(abridor_.abertos, QStringList{caminho});
        // Named by the sheet's rows, where the reader finds them: grid rows 1 and 2
        // stand on the sheet's rows 4 and 5.
        const QString onde = lido == texto ? QStringLiteral("LINHA 4, COLUNA FATURA")
                                           : QStringLiteral("LINHA 4, COLUNA FATURA; LINHA 5, COLUNA VALOR");
        QCOMPARE(teste::Servicos::atual().mensagens.textos(),
                 (QStringList{QStringLiteral("O TEXTO DESTAS CÉLULAS PASSAVA DE 32.767 CARACTERES, O QUE UMA CÉLULA "
                                             "DO EXCEL COMPORTA, E FOI CORTADO NA PLANILHA: ")
                                  + onde,
                              gravada(caminho)}));
        QString erro;
        const auto p = LeitorXlsx::ler(caminho, &erro);
        QVERIFY2(p, qPrintable(erro));
        QCOMPARE(p->texto(5, 3), lido);
        QCOMPARE(p->texto(4, 1), QString(kMaisCaracteresCelula, u'F'));
        QCOMPARE(p->texto(5, 1), QStringLiteral("000000002"));
        QCOMPARE(p->texto(3, 3), QStringLiteral("VALOR"));
    }

    // Many cells cut: the first ten are named, the rest counted.
    void muitasCortadas()
    {
        Grade g;
        g.definirColunas(1);
        g.definirTexto(0, 0, QStringLiteral("OBS"));
        for (int r = 1; r <= 12; ++r)
            g.adicionarLinhas({{QString(kMaisCaracteresCelula + 1, u'X')}});
        const QString caminho = EXPORTAR_GRID_EXCEL(g, QStringLiteral("T"));
        QVERIFY(!caminho.isEmpty());
        QStringList onde;
        for (int r = 1; r <= 10; ++r)
            onde.append(QStringLiteral("LINHA %1, COLUNA OBS").arg(r + 3));
        QCOMPARE(teste::Servicos::atual().mensagens.textos(),
                 (QStringList{QStringLiteral("O TEXTO DESTAS CÉLULAS PASSAVA DE 32.767 CARACTERES, O QUE UMA CÉLULA "
                                             "DO EXCEL COMPORTA, E FOI CORTADO NA PLANILHA: ")
                                  + onde.join(QStringLiteral("; ")) + QStringLiteral(" E MAIS 2"),
                              gravada(caminho)}));
    }

    // What the grid shows comes back from the workbook as it was: control
    // characters, a CR, and texts that look like the format's escapes.
    void idaEVolta_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::newRow("controle") << QStringLiteral("a\u0001b\u001Fc");
        QTest::newRow("CR") << QStringLiteral("a\rb");
        QTest::newRow("CR LF") << QStringLiteral("linha 1\r\nlinha 2");
        QTest::newRow("tabulacao e LF") << QStringLiteral("a\tb\nc");
        QTest::newRow("parece escape") << QStringLiteral("NF_x0041_");
        QTest::newRow("escape de sublinhado") << QStringLiteral("_x005F_");
        QTest::newRow("sublinhados") << QStringLiteral("__x0041__ _x00G1_ _x0041");
        QTest::newRow("acentos e emoji") << QStringLiteral("São Paulo \U0001F600");
    }
    void idaEVolta()
    {
        QFETCH(QString, texto);
        Grade g;
        g.definirColunas(1);
        g.definirTexto(0, 0, texto);
        g.adicionarLinhas({{texto}});
        QTemporaryDir dir;
        const QString caminho = dir.filePath(QStringLiteral("volta.xlsx"));
        QCOMPARE(gravarGradeXlsx(g, texto, texto, caminho), QString());
        QString erro;
        const auto p = LeitorXlsx::ler(caminho, &erro);
        QVERIFY2(p, qPrintable(erro));
        QCOMPARE(p->texto(1, 2), texto);
        QCOMPARE(p->texto(3, 1), texto);
        QCOMPARE(p->texto(4, 1), texto);
        QCOMPARE(p->texto(6, 1), texto);
    }

    // The workbook's full path is told whether or not a program opened it; one
    // that found no program says so.
    void caminhoAvisado_data()
    {
        QTest::addColumn<bool>("consegue");
        QTest::addColumn<QString>("final");
        QTest::newRow("opened") << true << QString();
        QTest::newRow("no program") << false << QStringLiteral(", MAS NÃO HÁ PROGRAMA PARA ABRI-LA");
    }
    void caminhoAvisado()
    {
        QFETCH(bool, consegue);
        QFETCH(QString, final);
        Grade g;
        montar(g);
        abridor_.consegue = consegue;
        const QString caminho = EXPORTAR_GRID_EXCEL(g, QStringLiteral("T"));
        QVERIFY(QFile::exists(caminho));
        QVERIFY(QFileInfo(caminho).isAbsolute());
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList{gravada(caminho) + final});
    }

    // The desktop's opener answers for the program the desktop found: xdg-open's
    // exit code, not its start, says whether a program took the file; no xdg-open
    // at all is no opening; one still running when it is no longer waited for
    // runs the program it found.
    void abridorDaAreaDeTrabalho_data()
    {
        QTest::addColumn<QString>("roteiro"); // empty: no xdg-open on the PATH
        QTest::addColumn<bool>("aberto");
        QTest::newRow("program found") << QStringLiteral("exit 0") << true;
        QTest::newRow("no program for the kind") << QStringLiteral("exit 3") << false;
        QTest::newRow("the program failed") << QStringLiteral("exit 4") << false;
        QTest::newRow("no xdg-open") << QString() << false;
        QTest::newRow("runs the program itself") << QStringLiteral("exec sleep 5") << true;
    }
    void abridorDaAreaDeTrabalho()
    {
#if !defined(Q_OS_UNIX) || defined(Q_OS_MACOS)
        QSKIP("xdg-open is the opener of the Unix desktops only");
#endif
        QFETCH(QString, roteiro);
        QFETCH(bool, aberto);
        QTemporaryDir bin;
        if (!roteiro.isEmpty()) {
            QFile f(bin.filePath(QStringLiteral("xdg-open")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\n" + roteiro.toUtf8() + "\n");
            f.close();
            f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        const QByteArray path = qgetenv("PATH");
        // The shell and sleep stay found; xdg-open only in the test's folder.
        qputenv("PATH", QFile::encodeName(bin.path()) + ":/bin:/usr/bin");
        const bool sistema = QFileInfo::exists(QStringLiteral("/usr/bin/xdg-open"))
                             || QFileInfo::exists(QStringLiteral("/bin/xdg-open"));
        AbridorArquivo::instalar(nullptr);
        const bool r = AbridorArquivo::atual().abrir(bin.filePath(QStringLiteral("planilha.xlsx")));
        AbridorArquivo::instalar(&abridor_);
        qputenv("PATH", path);
        if (roteiro.isEmpty() && sistema)
            QSKIP("this machine has an xdg-open of its own");
        QCOMPARE(r, aberto);
    }

    // The program writes into the temporary folder; under test that folder is the
    // executable's own, removed when it ends, so no run leaves workbooks behind.
    void exportacaoNaPastaDoTeste()
    {
        Grade g;
        montar(g);
        const QString caminho = EXPORTAR_GRID_EXCEL(g, QStringLiteral("T"));
        QVERIFY(QFile::exists(caminho));
        const QFileInfo pasta(QFileInfo(caminho).absolutePath());
        QVERIFY2(pasta.fileName().startsWith(u"arv-teste-"), qPrintable(caminho));
        QCOMPARE(pasta.absoluteFilePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    }

    void leitorRecusaArquivoQueNaoEhXlsx()
    {
        QTemporaryDir dir;
        const QString caminho = dir.filePath(QStringLiteral("texto.xlsx"));
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("nao sou zip");
        f.close();
        QString erro;
        QVERIFY(!LeitorXlsx::ler(caminho, &erro));
        QVERIFY(!erro.isEmpty());
    }

    void referencia_data()
    {
        QTest::addColumn<QString>("ref");
        QTest::addColumn<int>("linha");
        QTest::addColumn<int>("coluna");
        QTest::newRow("A1") << QStringLiteral("A1") << 1 << 1;
        QTest::newRow("B3") << QStringLiteral("B3") << 3 << 2;
        QTest::newRow("AA10") << QStringLiteral("AA10") << 10 << 27;
        QTest::newRow("sem linha") << QStringLiteral("C") << 0 << 0;
        QTest::newRow("invertida") << QStringLiteral("3B") << 0 << 0;
    }

    void referencia()
    {
        QFETCH(QString, ref);
        QFETCH(int, linha);
        QFETCH(int, coluna);
        QCOMPARE(referenciaCelula(ref), std::make_pair(linha, coluna));
    }
};

ARV_TEST_MAIN_SEM_BANCO(tst_ExportarGrade)
#include "tst_exportar_grade.moc"
