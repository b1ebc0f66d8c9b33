// The .xlsx reader against workbooks made on purpose: cell references, the cells
// kept apart by row and column, and the limits of what it reads.
#include "core/sheet/leitor_xlsx.h"

#include "teste_main.h"

#include <QTemporaryDir>

#include <zip.h>

#include <list>

using namespace arv;
using namespace arv::planilha;

namespace {

const QByteArray kLivro = "<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/"
                          "2006/main\"><sheets><sheet name=\"A\" sheetId=\"1\" r:id=\"rId1\" xmlns:r=\"r\"/></sheets>"
                          "</workbook>";
const QByteArray kRelacoes = "<?xml version=\"1.0\"?><Relationships><Relationship Id=\"rId1\" "
                             "Target=\"worksheets/sheet1.xml\"/></Relationships>";

QByteArray folha(const QByteArray &linhas, const QByteArray &colunas = {})
{
    return "<?xml version=\"1.0\"?><worksheet>" + colunas + "<sheetData>" + linhas + "</sheetData></worksheet>";
}

// Writes a workbook with the given parts; the path.
QString livro(const QTemporaryDir &dir, const QByteArray &planilha, const QByteArray &textos = {})
{
    const QString caminho = dir.filePath(QStringLiteral("livro.xlsx"));
    int erro = 0;
    zip_t *z = zip_open(QFile::encodeName(caminho).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    std::list<QByteArray> vivos; // libzip reads the buffers at zip_close
    auto adicionar = [&](const char *nome, const QByteArray &dados) {
        vivos.push_back(dados);
        zip_source_t *fonte = zip_source_buffer(z, vivos.back().constData(), vivos.back().size(), 0);
        zip_file_add(z, nome, fonte, ZIP_FL_OVERWRITE);
    };
    adicionar("xl/workbook.xml", kLivro);
    adicionar("xl/_rels/workbook.xml.rels", kRelacoes);
    adicionar("xl/worksheets/sheet1.xml", planilha);
    if (!textos.isEmpty())
        adicionar("xl/sharedStrings.xml", textos);
    zip_close(z);
    return caminho;
}

// A workbook of two sheets, "UM" holding 1 in A1 and "DOIS" holding 2, whose
// workbook part carries the given views.
QString livroDeDuasFolhas(const QTemporaryDir &dir, const QByteArray &vistas)
{
    const QString caminho = dir.filePath(QStringLiteral("duas.xlsx"));
    int erro = 0;
    zip_t *z = zip_open(QFile::encodeName(caminho).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    std::list<QByteArray> vivos;
    auto adicionar = [&](const char *nome, const QByteArray &dados) {
        vivos.push_back(dados);
        zip_source_t *fonte = zip_source_buffer(z, vivos.back().constData(), vivos.back().size(), 0);
        zip_file_add(z, nome, fonte, ZIP_FL_OVERWRITE);
    };
    adicionar("xl/workbook.xml",
              "<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
              "xmlns:r=\"r\">" + vistas + "<sheets><sheet name=\"UM\" sheetId=\"1\" r:id=\"rId1\"/>"
              "<sheet name=\"DOIS\" sheetId=\"2\" r:id=\"rId2\"/></sheets></workbook>");
    adicionar("xl/_rels/workbook.xml.rels",
              "<?xml version=\"1.0\"?><Relationships><Relationship Id=\"rId2\" Target=\"worksheets/sheet2.xml\"/>"
              "<Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>");
    adicionar("xl/worksheets/sheet1.xml", "<?xml version=\"1.0\"?><worksheet><sheetData><row><c r=\"A1\"><v>1</v></c>"
                                          "</row></sheetData></worksheet>");
    adicionar("xl/worksheets/sheet2.xml", "<?xml version=\"1.0\"?><worksheet><sheetData><row><c r=\"A1\"><v>2</v></c>"
                                          "</row></sheetData></worksheet>");
    zip_close(z);
    return caminho;
}

QByteArray celula(const QByteArray &ref, const QByteArray &valor)
{
    return "<c r=\"" + ref + "\"><v>" + valor + "</v></c>";
}

} // namespace

class tst_LeitorXlsx : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void referencia_data()
    {
        QTest::addColumn<QString>("ref");
        QTest::addColumn<int>("linha");
        QTest::addColumn<int>("coluna");
        QTest::newRow("A1") << "A1" << 1 << 1;
        QTest::newRow("lower case") << "b3" << 3 << 2;
        QTest::newRow("last cell") << "XFD1048576" << 1048576 << 16384;
        QTest::newRow("column past XFD") << "XFE1" << 0 << 0;
        QTest::newRow("four letters") << "AAAA1" << 0 << 0;
        QTest::newRow("letters that overflowed") << "ZZZZZZZZZZZZZZ1" << 0 << 0;
        QTest::newRow("row past the last") << "A1048577" << 0 << 0;
        QTest::newRow("row 0") << "A0" << 0 << 0;
        QTest::newRow("huge row") << "A99999999999" << 0 << 0;
        QTest::newRow("accented letter") << "É1" << 0 << 0;
        QTest::newRow("trailing text") << "A1x" << 0 << 0;
        QTest::newRow("sign in the row") << "A-1" << 0 << 0;
        QTest::newRow("no letters") << "12" << 0 << 0;
        QTest::newRow("empty") << "" << 0 << 0;
    }
    void referencia()
    {
        QFETCH(QString, ref);
        QFETCH(int, linha);
        QFETCH(int, coluna);
        QCOMPARE(referenciaCelula(ref), std::make_pair(linha, coluna));
    }

    // The first sheet, or the one the workbook opens on when that is asked for.
    void folhaAtiva_data()
    {
        QTest::addColumn<QByteArray>("vistas");
        QTest::addColumn<bool>("ativa");
        QTest::addColumn<QString>("a1");
        const QByteArray segunda = "<bookViews><workbookView activeTab=\"1\"/></bookViews>";
        QTest::newRow("primeira pedida") << segunda << false << QStringLiteral("1");
        QTest::newRow("ativa a segunda") << segunda << true << QStringLiteral("2");
        QTest::newRow("ativa sem vista") << QByteArray() << true << QStringLiteral("1");
        QTest::newRow("ativa sem aba") << QByteArray("<bookViews><workbookView/></bookViews>") << true
                                       << QStringLiteral("1");
        QTest::newRow("aba que nao ha") << QByteArray("<bookViews><workbookView activeTab=\"5\"/></bookViews>") << true
                                        << QStringLiteral("1");
    }
    void folhaAtiva()
    {
        QFETCH(QByteArray, vistas);
        QFETCH(bool, ativa);
        QFETCH(QString, a1);
        QTemporaryDir dir;
        QString erro;
        const auto p = LeitorXlsx::ler(livroDeDuasFolhas(dir, vistas), &erro,
                                       ativa ? QualFolha::Ativa : QualFolha::Primeira);
        QVERIFY2(p, qPrintable(erro));
        QCOMPARE(p->texto(1, 1), a1);
    }

    // Cells are kept by row and column: no two cells share a key, and a cell with
    // a reference outside the sheet is left out instead of landing on another.
    void celulasPorLinhaEColuna()
    {
        QTemporaryDir dir;
        const QByteArray linhas = "<row>" + celula("A1", "1") + celula("XFD1", "2") + celula("A2", "3")
            + celula("B1048576", "4") + celula("AAAA1", "99") + celula("A1048577", "98") + "</row>";
        QString erro;
        const auto p = LeitorXlsx::ler(livro(dir, folha(linhas)), &erro);
        QVERIFY2(p, qPrintable(erro));
        QCOMPARE(p->texto(1, 1), QStringLiteral("1"));
        QCOMPARE(p->texto(1, 16384), QStringLiteral("2"));
        QCOMPARE(p->texto(2, 1), QStringLiteral("3"));
        QCOMPARE(p->texto(1048576, 2), QStringLiteral("4"));
        QCOMPARE(p->ultimaLinha(), 1048576);
        QCOMPARE(p->ultimaColuna(), 16384);
        QVERIFY(!p->tem(1, 2));
        QVERIFY(!p->tem(2, 2));
    }

    void larguraDasColunasLimitada()
    {
        QTemporaryDir dir;
        const auto p = LeitorXlsx::ler(
            livro(dir, folha(celula("A1", "1"), "<cols><col min=\"-5\" max=\"2\" width=\"9\"/>"
                                                 "<col min=\"16383\" max=\"2147483647\" width=\"4\"/></cols>")));
        QVERIFY(p);
        QCOMPARE(p->largura(1), std::optional<double>(9));
        QCOMPARE(p->largura(16384), std::optional<double>(4));
        QVERIFY(!p->largura(0));
        QVERIFY(!p->largura(16385));
    }

    // A small file that unpacks to a part larger than the limit is refused before
    // it is unpacked.
    void parteGrandeDemais()
    {
        QTemporaryDir dir;
        const QByteArray enorme = folha(QByteArray(kMaiorParte + 1, ' '));
        const QString caminho = livro(dir, enorme);
        QVERIFY(QFileInfo(caminho).size() < 1024 * 1024);
        QString erro;
        QVERIFY(!LeitorXlsx::ler(caminho, &erro));
        QVERIFY2(erro.contains(QStringLiteral("grande demais")), qPrintable(erro));
    }

    void celulasDemais()
    {
        QTemporaryDir dir;
        QByteArray linhas;
        linhas.reserve(32 * (kMaisCelulas + 1));
        for (qint64 i = 1; i <= kMaisCelulas + 1; ++i)
            linhas += "<c r=\"A" + QByteArray::number(i) + "\"><v>1</v></c>";
        QString erro;
        QVERIFY(!LeitorXlsx::ler(livro(dir, folha(linhas)), &erro));
        QVERIFY2(erro.contains(QStringLiteral("grande demais")), qPrintable(erro));
    }

    void textosDemais()
    {
        QTemporaryDir dir;
        const QByteArray textos = "<sst><si><t>" + QByteArray(kMaisCaracteres / 2 + 1, 'a') + "</t></si><si><t>"
            + QByteArray(kMaisCaracteres / 2 + 1, 'b') + "</t></si></sst>";
        QString erro;
        QVERIFY(!LeitorXlsx::ler(livro(dir, folha("<c r=\"A1\" t=\"s\"><v>0</v></c>"), textos), &erro));
        QVERIFY2(erro.contains(QStringLiteral("grande demais")), qPrintable(erro));
        // A shared text read many times is kept once.
        const QByteArray poucos = "<sst><si><t>REPETIDO</t></si></sst>";
        QByteArray linhas;
        for (int i = 1; i <= 1000; ++i)
            linhas += "<c r=\"A" + QByteArray::number(i) + "\" t=\"s\"><v>0</v></c>";
        const auto p = LeitorXlsx::ler(livro(dir, folha(linhas), poucos), &erro);
        QVERIFY2(p, qPrintable(erro));
        QCOMPARE(p->texto(1000, 1), QStringLiteral("REPETIDO"));
    }

    // A sheet whose text stops short (a zip whose header lies about the size of
    // the part unpacks to less): the reason is the program's, not the XML
    // reader's English.
    void folhaCortada()
    {
        QTemporaryDir dir;
        const QString caminho = livro(dir, "<?xml version=\"1.0\"?><worksheet><sheetData><row><c r=\"A1\"><v>1");
        QString erro;
        QVERIFY(!LeitorXlsx::ler(caminho, &erro));
        QCOMPARE(erro, caminho + QStringLiteral(": o conteúdo termina antes do fim (arquivo incompleto ou danificado)"));
    }
};

ARV_TEST_MAIN_SEM_BANCO(tst_LeitorXlsx)
#include "tst_leitor_xlsx.moc"
