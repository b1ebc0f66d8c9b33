// The .xlsx reader against workbooks made on purpose and workbooks as Excel-like
// and LibreOffice writers save them (planilhas/): cell references, the cells
// kept apart by row and column, formats, escapes, relationships, and the limits
// of what it reads.
#include "core/sheet/formato_numero.h"
#include "core/sheet/leitor_planilha.h"

#include "teste_main.h"

#include <QMap>
#include <QTemporaryDir>

#include <zip.h>

#include <ctime>
#include <list>
#include <tuple>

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

// A workbook of the test folder.
QString planilhaDeCampo(const QString &nome)
{
    return teste::pastaFontes() + QStringLiteral("/tests/core/sheet/planilhas/") + nome;
}

// Writes a workbook with the given parts; the path.
QString livro(const QTemporaryDir &dir, const QByteArray &planilha, const QByteArray &textos = {},
              const QByteArray &estilos = {})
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
    if (!estilos.isEmpty())
        adicionar("xl/styles.xml", estilos);
    zip_close(z);
    return caminho;
}

// The parts of a workbook, by name.
QMap<QString, QByteArray> partes(const QString &caminho)
{
    QMap<QString, QByteArray> r;
    int erro = 0;
    zip_t *z = zip_open(QFile::encodeName(caminho).constData(), ZIP_RDONLY, &erro);
    if (!z)
        return r;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        if (zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st) != 0)
            continue;
        QByteArray dados(static_cast<qsizetype>(st.size), Qt::Uninitialized);
        zip_file_t *f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
        zip_fread(f, dados.data(), st.size);
        zip_fclose(f);
        r.insert(QString::fromUtf8(st.name), dados);
    }
    zip_discard(z);
    return r;
}

// Writes the parts as a workbook; the path.
QString gravarPartes(const QTemporaryDir &dir, const QMap<QString, QByteArray> &partes)
{
    const QString caminho = dir.filePath(QStringLiteral("partes.xlsx"));
    int erro = 0;
    zip_t *z = zip_open(QFile::encodeName(caminho).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    for (auto it = partes.cbegin(); it != partes.cend(); ++it) {
        zip_source_t *fonte = zip_source_buffer(z, it.value().constData(), it.value().size(), 0);
        zip_file_add(z, it.key().toUtf8().constData(), fonte, ZIP_FL_OVERWRITE);
    }
    zip_close(z); // the map outlives it
    return caminho;
}

// Styles whose cell format N has the number format of the given id.
QByteArray estilosComFormatos(const QList<int> &ids, const QByteArray &numFmts = {})
{
    QByteArray xfs;
    for (int id : ids)
        xfs += "<xf numFmtId=\"" + QByteArray::number(id) + "\"/>";
    return "<?xml version=\"1.0\"?><styleSheet>" + numFmts + "<cellXfs>" + xfs + "</cellXfs></styleSheet>";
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

// A Strict OOXML workbook (its own namespaces) of one sheet, whose cell format 1
// has the format code given, counting dates from 1904 when asked.
QString livroEstrito(const QTemporaryDir &dir, const QByteArray &linhas, const QByteArray &codigo, bool de1904)
{
    const QByteArray rel = "http://purl.oclc.org/ooxml/officeDocument/relationships";
    const QByteArray ns = "xmlns=\"http://purl.oclc.org/ooxml/spreadsheetml/main\"";
    QMap<QString, QByteArray> p;
    p.insert(QStringLiteral("_rels/.rels"), "<Relationships><Relationship Id=\"r1\" Type=\"" + rel
                                                 + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>");
    p.insert(QStringLiteral("xl/workbook.xml"),
             "<workbook " + ns + " xmlns:r=\"" + rel + "\"><workbookPr date1904=\"" + (de1904 ? "1" : "0")
                 + "\"/><sheets><sheet name=\"A\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
    p.insert(QStringLiteral("xl/_rels/workbook.xml.rels"),
             "<Relationships><Relationship Id=\"rId1\" Type=\"" + rel + "/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
             "<Relationship Id=\"rId2\" Type=\"" + rel + "/styles\" Target=\"styles.xml\"/></Relationships>");
    p.insert(QStringLiteral("xl/styles.xml"), "<styleSheet " + ns + "><numFmts><numFmt numFmtId=\"164\" formatCode=\""
                                                  + QString::fromUtf8(codigo).toHtmlEscaped().toUtf8()
                                                  + "\"/></numFmts><cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"164\"/>"
                                                    "</cellXfs></styleSheet>");
    p.insert(QStringLiteral("xl/worksheets/sheet1.xml"),
             "<worksheet " + ns + "><sheetData>" + linhas + "</sheetData></worksheet>");
    return gravarPartes(dir, p);
}

QByteArray celula(const QByteArray &ref, const QByteArray &valor)
{
    return "<c r=\"" + ref + "\"><v>" + valor + "</v></c>";
}

quint32 le32(const QByteArray &b, qsizetype i)
{
    quint32 v = 0;
    for (int k = 3; k >= 0; --k)
        v = v << 8 | static_cast<quint8>(b.at(i + k));
    return v;
}
quint16 le16(const QByteArray &b, qsizetype i)
{
    return static_cast<quint16>(static_cast<quint8>(b.at(i)) | static_cast<quint8>(b.at(i + 1)) << 8);
}
void escrever32(QByteArray &b, qsizetype i, quint32 v)
{
    for (int k = 0; k < 4; ++k)
        b[i + k] = static_cast<char>(v >> (8 * k) & 0xFF);
}

// The package with the size of one part stated as `tamanho`, in its local header
// and in the central directory alike, as a hostile writer would; nothing else of
// it changes (its data, its checksum).
QByteArray comTamanhoFalso(QByteArray zip, const QByteArray &parte, quint32 tamanho)
{
    const qsizetype fim = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (fim < 0)
        return {};
    qsizetype e = le32(zip, fim + 16);
    for (int i = 0; i < le16(zip, fim + 10); ++i) {
        const quint16 nome = le16(zip, e + 28);
        if (zip.mid(e + 46, nome) == parte) {
            escrever32(zip, e + 24, tamanho);
            escrever32(zip, le32(zip, e + 42) + 22, tamanho);
        }
        e += 46 + nome + le16(zip, e + 30) + le16(zip, e + 32);
    }
    return zip;
}

#ifdef Q_OS_LINUX
// The process's peak resident memory since the last zerarPico(), in bytes.
qint64 picoResidente()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray &l : f.readAll().split('\n'))
            if (l.startsWith("VmHWM:"))
                return l.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}
// The peak starts again from what the process holds now.
qint64 zerarPico()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (!f.open(QIODevice::WriteOnly) || f.write("5") != 1)
        return -1;
    f.close();
    return picoResidente();
}
#endif

// CPU seconds the calling thread has spent.
double cpuDaLinha()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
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

    // A package whose headers understate a part's size: its bytes are counted as
    // they unpack and the part is refused at its stated size, with the limit's
    // message, at once and in little memory, whichever part lies. Its shared text
    // of 100 MB stated as 200 bytes took 3.5 s of CPU and 440 MB to refuse.
    void tamanhoDeclaradoFalso_data()
    {
        QTest::addColumn<QByteArray>("parte");
        QTest::addColumn<quint32>("declarado");
        for (const char *p : {"xl/sharedStrings.xml", "xl/worksheets/sheet1.xml", "xl/styles.xml", "xl/workbook.xml",
                              "xl/_rels/workbook.xml.rels", "_rels/.rels"})
            QTest::newRow(p) << QByteArray(p) << quint32(200);
        // Under the limit and larger than the part's honest bytes.
        QTest::newRow("um mega declarado") << QByteArray("xl/sharedStrings.xml") << quint32(1024 * 1024);
    }
    void tamanhoDeclaradoFalso()
    {
        QFETCH(QByteArray, parte);
        QFETCH(quint32, declarado);
        // Each part is what a writer writes; the one that lies holds 100 MB of a
        // shared text, or is followed by 16 MB of blanks.
        const bool textos = parte == "xl/sharedStrings.xml";
        const qsizetype enchimento = (textos ? 100 : 16) * 1024 * 1024;
        QMap<QString, QByteArray> p;
        p.insert(QStringLiteral("_rels/.rels"),
                 "<Relationships><Relationship Id=\"r1\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
                 "2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>");
        p.insert(QStringLiteral("xl/workbook.xml"), kLivro);
        p.insert(QStringLiteral("xl/_rels/workbook.xml.rels"), kRelacoes);
        p.insert(QStringLiteral("xl/worksheets/sheet1.xml"), folha("<row><c r=\"A1\" t=\"s\"><v>0</v></c></row>"));
        p.insert(QStringLiteral("xl/styles.xml"), estilosComFormatos({0}));
        p.insert(QStringLiteral("xl/sharedStrings.xml"), "<sst><si><t>A</t></si></sst>");
        QByteArray &grande = p[QString::fromLatin1(parte)];
        if (textos)
            grande = "<sst><si><t>" + QByteArray(enchimento, 'a') + "</t></si></sst>";
        else
            grande += QByteArray(enchimento, ' ');
        QTemporaryDir dir;
        QFile f(gravarPartes(dir, p));
        p.clear();
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray mentiroso = comTamanhoFalso(f.readAll(), parte, declarado);
        QVERIFY(!mentiroso.isEmpty());
        QVERIFY(mentiroso.size() < 1024 * 1024);
        QString erro;
#ifdef Q_OS_LINUX
        const qint64 antes = zerarPico();
        QVERIFY(antes > 0);
#endif
        const double cpu = cpuDaLinha();
        QVERIFY(!LeitorXlsx::lerBytes(mentiroso, QStringLiteral("mentiroso.xlsx"), &erro));
        const double gasto = cpuDaLinha() - cpu;
        QCOMPARE(erro, textoGrandeDemais(QStringLiteral("mentiroso.xlsx")));
        QVERIFY2(gasto < 1.0, qPrintable(QStringLiteral("%1 s de CPU").arg(gasto)));
#ifdef Q_OS_LINUX
        const qint64 memoria = picoResidente() - antes;
        QVERIFY2(memoria < kMaiorParte, qPrintable(QStringLiteral("%1 MB").arg(memoria / (1024 * 1024))));
#endif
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

    // A shared text is kept once however many cells show it: 8 MB of text in
    // 200,000 cells is 8 MB read, not 3 TB.
    void textoCompartilhadoGuardadoUmaVez()
    {
        const qsizetype tamanho = 8 * 1024 * 1024;
        const int celulas = 200000;
        QByteArray linhas;
        linhas.reserve(40 * celulas);
        for (int i = 1; i <= celulas; ++i)
            linhas += "<c r=\"A" + QByteArray::number(i) + "\" t=\"s\"><v>0</v></c>";
        QTemporaryDir dir;
        const QString caminho = livro(dir, folha(linhas), "<sst><si><t>" + QByteArray(tamanho, 'a') + "</t></si></sst>");
        linhas.clear();
#ifdef Q_OS_LINUX
        const qint64 antes = zerarPico();
#endif
        QString erro;
        const auto p = LeitorXlsx::ler(caminho, &erro);
        QVERIFY2(p, qPrintable(erro));
        QCOMPARE(p->quantasCelulas(), celulas);
        QCOMPARE(p->texto(celulas, 1).size(), tamanho);
        QCOMPARE(p->tipo(celulas, 1), TipoCelula::Texto);
#ifdef Q_OS_LINUX
        const qint64 memoria = picoResidente() - antes;
        QVERIFY2(memoria < 4 * kMaiorParte, qPrintable(QStringLiteral("%1 MB").arg(memoria / (1024 * 1024))));
#endif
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

    // Small packages that unpack to millions of empty elements, empty shared texts
    // or cell formats are refused at the limit they pass, naming it, before they
    // hold the reader for seconds and fill its memory.
    void hostis_data()
    {
        QTest::addColumn<QByteArray>("planilha");
        QTest::addColumn<QByteArray>("textos");
        QTest::addColumn<QByteArray>("estilos");
        QTest::addColumn<QString>("motivo");
        const auto repetido = [](const QByteArray &antes, const QByteArray &um, qint64 vezes, const QByteArray &depois) {
            QByteArray r;
            r.reserve(antes.size() + um.size() * vezes + depois.size());
            r += antes;
            for (qint64 i = 0; i < vezes; ++i)
                r += um;
            r += depois;
            return r;
        };
        QTest::newRow("células vazias") << repetido("<worksheet><sheetData><row>", "<c/>", kMaisElementos, "</row></sheetData></worksheet>")
                                        << QByteArray() << QByteArray()
                                        << QStringLiteral("a parte xl/worksheets/sheet1.xml tem mais de %1 elementos")
                                               .arg(kMaisElementos);
        QTest::newRow("textos vazios") << folha(celula("A1", "1")) << repetido("<sst>", "<si/>", kMaisTextos + 1, "</sst>")
                                       << QByteArray()
                                       << QStringLiteral("mais de %1 textos compartilhados").arg(kMaisTextos);
        QTest::newRow("formatos") << folha(celula("A1", "1")) << QByteArray()
                                  << repetido("<styleSheet><cellXfs>", "<xf/>", kMaisFormatos + 1, "</cellXfs></styleSheet>")
                                  << QStringLiteral("mais de %1 formatos de célula").arg(kMaisFormatos);
        QTest::newRow("formatos de número") << folha(celula("A1", "1")) << QByteArray()
                                            << repetido("<styleSheet><numFmts>", "<numFmt/>", kMaisFormatos + 1,
                                                        "</numFmts></styleSheet>")
                                            << QStringLiteral("mais de %1 formatos de célula").arg(kMaisFormatos);
    }
    void hostis()
    {
        QFETCH(QByteArray, planilha);
        QFETCH(QByteArray, textos);
        QFETCH(QByteArray, estilos);
        QFETCH(QString, motivo);
        QTemporaryDir dir;
        const QString caminho = livro(dir, planilha, textos, estilos);
        QVERIFY(QFileInfo(caminho).size() < 1024 * 1024);
        QString erro;
        QVERIFY(!LeitorXlsx::ler(caminho, &erro));
        QCOMPARE(erro, caminho + QStringLiteral(" é grande demais para ser lida: ") + motivo);
    }

    // A workbook at the limits still reads: a million cells, each its own shared
    // text, on rows of their own, with the most cell formats.
    void noLimiteLe()
    {
        QByteArray linhas;
        QByteArray textos = "<sst>";
        linhas.reserve(48 * kMaisCelulas);
        textos.reserve(16 * kMaisTextos);
        for (qint64 i = 0; i < kMaisCelulas; ++i) {
            linhas += "<row><c r=\"A" + QByteArray::number(i + 1) + "\" t=\"s\"><v>" + QByteArray::number(i)
                + "</v></c></row>";
            textos += "<si><t>" + QByteArray::number(i) + "</t></si>";
        }
        textos += "</sst>";
        QList<int> ids(kMaisFormatos, 0);
        QTemporaryDir dir;
        QString erro;
        const auto p = LeitorXlsx::ler(livro(dir, folha(linhas), textos, estilosComFormatos(ids)), &erro);
        QVERIFY2(p, qPrintable(erro));
        QCOMPARE(p->quantasCelulas(), kMaisCelulas);
        QCOMPARE(p->texto(int(kMaisCelulas), 1), QString::number(kMaisCelulas - 1));
    }

    // The package's bytes read as its file does.
    void dosBytes()
    {
        QFile f(planilhaDeCampo(QStringLiteral("formatos_excel.xlsx")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QString erro;
        const auto p = LeitorXlsx::lerBytes(f.readAll(), QStringLiteral("x.xlsx"), &erro);
        QVERIFY2(p, qPrintable(erro));
        QCOMPARE(p->texto(4, 2), QStringLiteral("2025-01-01"));
        QVERIFY(!LeitorXlsx::lerBytes("PK\x03\x04 quebrado", QStringLiteral("x.xlsx"), &erro));
        QCOMPARE(erro, QStringLiteral("x.xlsx não é uma planilha .xlsx legível"));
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
        QCOMPARE(erro, caminho + QStringLiteral(" não é uma planilha .xlsx legível: a parte xl/worksheets/sheet1.xml não é um XML completo e bem formado"));
    }

    // The workbooks of the folder, each read as the spreadsheet programs show it.
    void planilhasDeCampo_data()
    {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<int>("linha");
        QTest::addColumn<int>("coluna");
        QTest::addColumn<TipoCelula>("tipo");
        QTest::addColumn<QString>("texto");
        // A number formatted "General" spelled out, as LibreOffice writes it.
        QTest::newRow("General") << "general.xlsx" << 1 << 1 << TipoCelula::Numero << "335";
        QTest::newRow("0.00E+00") << "scientific.xlsx" << 1 << 1 << TipoCelula::Numero << "12345";
        // A date shown by its month name alone.
        QTest::newRow("mmmm") << "month.xlsx" << 1 << 1 << TipoCelula::Data << "2025-01-01";
        // Cells and rows without their optional reference.
        QTest::newRow("sem r, A1") << "no_r.xlsx" << 1 << 1 << TipoCelula::Texto << "a";
        QTest::newRow("sem r, B1") << "no_r.xlsx" << 1 << 2 << TipoCelula::Numero << "2";
        // An empty <v/> of a shared-string cell is no reference to text 0.
        QTest::newRow("<v/> A1") << "empty_v.xlsx" << 1 << 1 << TipoCelula::Texto << "X";
        QTest::newRow("<v/> B1") << "empty_v.xlsx" << 1 << 2 << TipoCelula::Vazia << "";
        QTest::newRow("_x005F_") << "escape.xlsx" << 1 << 1 << TipoCelula::Texto << "_x0000_";
        QTest::newRow("_x000D_") << "escape.xlsx" << 1 << 2 << TipoCelula::Texto << "a\rb";
        // Parts at the package's root, found through its relationships.
        QTest::newRow("partes na raiz") << "root_parts.xlsx" << 1 << 1 << TipoCelula::Numero << "7";
        // The first sheet entry is a chart sheet: the first worksheet is read.
        QTest::newRow("grafico antes") << "formatos_excel.xlsx" << 1 << 1 << TipoCelula::Texto << "General";
    }
    void planilhasDeCampo()
    {
        QFETCH(QString, arquivo);
        QFETCH(int, linha);
        QFETCH(int, coluna);
        QFETCH(TipoCelula, tipo);
        QFETCH(QString, texto);
        QString erro;
        const auto p = LeitorXlsx::ler(planilhaDeCampo(arquivo), &erro);
        QVERIFY2(p, qPrintable(erro));
        QCOMPARE(p->tipo(linha, coluna), tipo);
        QCOMPARE(p->texto(linha, coluna), texto);
        QCOMPARE(p->tem(linha, coluna), tipo != TipoCelula::Vazia);
    }

    // A workbook that opens on its chart sheet is read from its first worksheet.
    void ativaQueEGrafico()
    {
        QString erro;
        const auto p = LeitorXlsx::ler(planilhaDeCampo(QStringLiteral("formatos_excel.xlsx")), &erro, QualFolha::Ativa);
        QVERIFY2(p, qPrintable(erro));
        QCOMPARE(p->texto(1, 1), QStringLiteral("General"));
    }

    // Each row of these workbooks holds a format code in A and 45658.25 in B shown
    // with it; LibreOffice shows B as a date, a time of day (06:00) or an elapsed
    // time (1095798 hours) exactly where the table says.
    void formatosDeNumero_data()
    {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<int>("linha");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<TipoCelula>("tipo");
        QTest::addColumn<QString>("texto");
        const auto N = TipoCelula::Numero, D = TipoCelula::Data, H = TipoCelula::Hora;
        const QString numero = QStringLiteral("45658.25"), dia = QStringLiteral("2025-01-01"),
                      hora = QStringLiteral("06:00:00"), horas = QStringLiteral("1095798:00:00");
        const QList<std::tuple<QString, TipoCelula, QString>> formatos = {
            {QStringLiteral("General"), N, numero},
            {QStringLiteral("0.00E+00"), N, numero},
            {QStringLiteral("mmmm"), D, dia},
            {QStringLiteral("dd/mm/yyyy"), D, dia},
            {QStringLiteral("[h]:mm"), H, horas},
            {QStringLiteral("[Red]0.00"), N, numero},
            {QStringLiteral("0.00\" d\""), N, numero},
            {QStringLiteral("#,##0.00"), N, numero},
            {QStringLiteral("yyyy-mm-dd hh:mm"), D, dia},
            {QStringLiteral("mm:ss"), H, hora},
            {QStringLiteral("[$-416]mmmm/yy"), D, dia},
            {QStringLiteral("0.0\\d"), N, numero},
            {QStringLiteral("[>=100]0;0"), N, numero},
            {QStringLiteral("@"), N, numero},
            {QStringLiteral("[mm]:ss"), H, horas},
            {QStringLiteral("ddd"), D, dia},
            {QStringLiteral("_-* #,##0.00_-;\\-* #,##0.00_-"), N, numero},
            {QStringLiteral("[$R$-416] #,##0.00"), N, numero},
            {QStringLiteral("General\" y\""), N, numero},
            {QStringLiteral("0%"), N, numero},
            {QStringLiteral("e"), D, dia},
            {QStringLiteral("AM/PM h"), H, hora},
            {QStringLiteral("0.0E-0"), N, numero},
        };
        for (const QString &arquivo : {QStringLiteral("formatos_excel.xlsx"), QStringLiteral("formatos_libreoffice.xlsx")})
            for (int i = 0; i < formatos.size(); ++i)
                QTest::addRow("%s %s", qPrintable(arquivo), qPrintable(std::get<0>(formatos[i])))
                    << arquivo << i + 1 << std::get<0>(formatos[i]) << std::get<1>(formatos[i])
                    << std::get<2>(formatos[i]);
    }
    void formatosDeNumero()
    {
        QFETCH(QString, arquivo);
        QFETCH(int, linha);
        QFETCH(QString, codigo);
        QFETCH(TipoCelula, tipo);
        QFETCH(QString, texto);
        QString erro;
        const auto p = LeitorXlsx::ler(planilhaDeCampo(arquivo), &erro);
        QVERIFY2(p, qPrintable(erro));
        QCOMPARE(p->texto(linha, 1), codigo);
        QCOMPARE(p->tipo(linha, 2), tipo);
        QCOMPARE(p->texto(linha, 2), texto);
    }

    // Format codes the fixtures do not hold: an m next to an hour or a second is
    // minutes, else a month.
    void classeDoCodigo_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<int>("classe");
        const int N = int(ClasseFormato::Numero), D = int(ClasseFormato::Data), H = int(ClasseFormato::Hora),
                  E = int(ClasseFormato::Duracao);
        QTest::newRow("hh:mm") << "hh:mm" << H;
        QTest::newRow("h\"h\"mm") << "h\"h\"mm" << H;
        QTest::newRow("mm alone") << "mm" << D;
        QTest::newRow("m/d") << "m/d" << D;
        QTest::newRow("h:mm:ss.000") << "h:mm:ss.000" << H;
        QTest::newRow("[h]") << "[h]" << E;
        QTest::newRow("[ss]") << "[ss]" << E;
        QTest::newRow("[h]:mm with a day") << "d [h]:mm" << D;
        QTest::newRow("locale and time") << "[$-F400]h:mm:ss AM/PM" << H;
        QTest::newRow("A/P") << "h A/P" << H;
        QTest::newRow("mm then ss later") << "mm\" min \"ss" << H;
        QTest::newRow("quoted h") << "0\"h\"" << N;
        QTest::newRow("escaped s") << "0\\s" << N;
    }
    void classeDoCodigo()
    {
        QFETCH(QString, codigo);
        QFETCH(int, classe);
        QCOMPARE(int(planilha::classeDoCodigo(codigo)), classe);
    }

    // The built-in time formats, and the time of a serial as the programs show it.
    void horasEmbutidas()
    {
        QCOMPARE(classeDoFormato(20, std::nullopt), ClasseFormato::Hora);
        QCOMPARE(classeDoFormato(45, std::nullopt), ClasseFormato::Hora);
        QCOMPARE(classeDoFormato(46, std::nullopt), ClasseFormato::Duracao);
        QCOMPARE(classeDoFormato(22, std::nullopt), ClasseFormato::Data);
        QCOMPARE(textoDeHora(0.999999, ClasseFormato::Hora), std::optional<QString>(QStringLiteral("00:00:00")));
        QCOMPARE(textoDeHora(45488.5, ClasseFormato::Hora), std::optional<QString>(QStringLiteral("12:00:00")));
        QCOMPARE(textoDeHora(1.5, ClasseFormato::Duracao), std::optional<QString>(QStringLiteral("36:00:00")));
        QCOMPARE(textoDeHora(-0.5, ClasseFormato::Hora), std::nullopt);
    }

    // The built-in formats (no code in the styles) that show a date or a time.
    void formatosEmbutidos()
    {
        QList<int> ids;
        for (int id = 0; id <= 58; ++id)
            ids.append(id);
        QByteArray linhas;
        for (int id = 0; id <= 58; ++id)
            linhas += "<c r=\"A" + QByteArray::number(id + 1) + "\" s=\"" + QByteArray::number(id) + "\"><v>45658</v></c>";
        QTemporaryDir dir;
        QString erro;
        const auto p = LeitorXlsx::ler(livro(dir, folha(linhas), {}, estilosComFormatos(ids)), &erro);
        QVERIFY2(p, qPrintable(erro));
        QList<int> datas, horas;
        for (int id = 0; id <= 58; ++id) {
            if (p->tipo(id + 1, 1) == TipoCelula::Data)
                datas.append(id);
            else if (p->tipo(id + 1, 1) == TipoCelula::Hora)
                horas.append(id);
        }
        const QList<int> esperadas = {14, 15, 16, 17, 22, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36,
                                      50, 51, 52, 53, 54, 55, 56, 57, 58};
        QCOMPARE(datas, esperadas);
        // h:mm AM/PM, h:mm:ss AM/PM, h:mm, h:mm:ss, mm:ss, [h]:mm:ss, mmss.0
        QCOMPARE(horas, QList<int>({18, 19, 20, 21, 45, 46, 47}));
        QCOMPARE(p->texto(47, 1), QStringLiteral("1095792:00:00")); // 45658 days in [h]:mm:ss
        // A code the styles give for an id is what decides it.
        const auto q = LeitorXlsx::ler(
            livro(dir, folha("<c r=\"A1\" s=\"0\"><v>45658</v></c>"), {},
                  estilosComFormatos({14}, "<numFmts><numFmt numFmtId=\"14\" formatCode=\"0.00\"/></numFmts>")),
            &erro);
        QVERIFY2(q, qPrintable(erro));
        QCOMPARE(q->tipo(1, 1), TipoCelula::Numero);
    }

    // Rows and cells without a reference follow the last one, with or without one.
    void semReferencia()
    {
        QTemporaryDir dir;
        const QByteArray linhas = "<row><c><v>1</v></c><c r=\"D1\"><v>4</v></c><c><v>5</v></c></row>"
                                  "<row><c><v>6</v></c></row><row r=\"5\"><c><v>7</v></c></row>"
                                  "<row><c/><c><v>9</v></c></row>";
        QString erro;
        const auto p = LeitorXlsx::ler(livro(dir, folha(linhas)), &erro);
        QVERIFY2(p, qPrintable(erro));
        QCOMPARE(p->texto(1, 1), QStringLiteral("1"));
        QCOMPARE(p->texto(1, 4), QStringLiteral("4"));
        QCOMPARE(p->texto(1, 5), QStringLiteral("5"));
        QCOMPARE(p->texto(2, 1), QStringLiteral("6"));
        QCOMPARE(p->texto(5, 1), QStringLiteral("7"));
        QVERIFY(!p->tem(6, 1));
        QCOMPARE(p->texto(6, 2), QStringLiteral("9"));
        QCOMPARE(p->quantasCelulas(), 6);
    }

    // Date cells of their own kind (t="d", ISO text, as Strict OOXML keeps every
    // date and time) read as the readers read the serial the same value is stored
    // as under the cell's format (B1 holds that serial under the same format);
    // under no date or time format, as what they hold.
    void datasIso_data()
    {
        QTest::addColumn<QByteArray>("iso");
        QTest::addColumn<QByteArray>("formato"); // empty: the cell has none
        QTest::addColumn<bool>("de1904");
        QTest::addColumn<QByteArray>("serial");  // empty: no such cell
        QTest::addColumn<TipoCelula>("tipo");
        QTest::addColumn<QString>("texto");
        const auto D = TipoCelula::Data, H = TipoCelula::Hora, N = TipoCelula::Numero;
        // PhpSpreadsheet's explicitdate.xlsx C3; the seconds round as shown.
        QTest::newRow("hora h:mm:ss") << QByteArray("23:44:51.894") << QByteArray("h:mm:ss") << false
                                      << QByteArray("0.989489513888889") << H << QStringLiteral("23:44:52");
        // A Strict copy of a workbook whose ordinary copy holds 11 minutes.
        QTest::newRow("duração hh:mm:ss") << QByteArray("PT0H11M0.000S") << QByteArray("hh:mm:ss") << false
                                          << QByteArray("0.00763888888888889") << H << QStringLiteral("00:11:00");
        QTest::newRow("duração [h]:mm:ss") << QByteArray("PT0H11M0.000S") << QByteArray("[h]:mm:ss") << false
                                           << QByteArray("0.00763888888888889") << H << QStringLiteral("00:11:00");
        QTest::newRow("duração de dias [h]:mm") << QByteArray("P1DT12H") << QByteArray("[h]:mm") << false
                                                << QByteArray("1.5") << H << QStringLiteral("36:00:00");
        QTest::newRow("data e hora, data") << QByteArray("2024-07-15T18:30:00") << QByteArray("dd/mm/yyyy hh:mm")
                                           << false << QByteArray("45488.7708333333") << D
                                           << QStringLiteral("2024-07-15");
        QTest::newRow("data e hora, hh:mm") << QByteArray("2024-07-15T18:30:00") << QByteArray("hh:mm") << false
                                            << QByteArray("45488.7708333333") << H << QStringLiteral("18:30:00");
        QTest::newRow("data e hora, [h]:mm") << QByteArray("2024-07-15T18:30:00") << QByteArray("[h]:mm") << false
                                             << QByteArray("45488.7708333333") << H << QStringLiteral("1091730:30:00");
        QTest::newRow("com zona") << QByteArray("2024-07-15T18:30:00-03:00") << QByteArray("hh:mm") << false
                                  << QByteArray("45488.7708333333") << H << QStringLiteral("18:30:00");
        QTest::newRow("1904, [h]:mm") << QByteArray("1904-01-02T06:00:00") << QByteArray("[h]:mm") << true
                                      << QByteArray("1.25") << H << QStringLiteral("30:00:00");
        QTest::newRow("1904, data") << QByteArray("1904-01-02") << QByteArray("dd/mm/yyyy") << true
                                    << QByteArray("1") << D << QStringLiteral("1904-01-02");
        // The 29/02/1900 that never was reads as its serial does, the days around it as theirs.
        QTest::newRow("29/02/1900") << QByteArray("1900-02-29") << QByteArray("dd/mm/yyyy") << false << QByteArray("60")
                                    << N << QStringLiteral("60");
        QTest::newRow("28/02/1900") << QByteArray("1900-02-28") << QByteArray("dd/mm/yyyy") << false << QByteArray("59")
                                    << D << QStringLiteral("1900-02-28");
        QTest::newRow("01/03/1900") << QByteArray("1900-03-01") << QByteArray("dd/mm/yyyy") << false << QByteArray("61")
                                    << D << QStringLiteral("1900-03-01");
        // Without a date or time format: what the value holds.
        QTest::newRow("data sem formato") << QByteArray("2024-07-15") << QByteArray() << false << QByteArray() << D
                                          << QStringLiteral("2024-07-15");
        QTest::newRow("data e hora sem formato") << QByteArray("2024-07-15T18:30:00") << QByteArray() << false
                                                 << QByteArray() << D << QStringLiteral("2024-07-15");
        QTest::newRow("hora sem formato") << QByteArray("18:30:00") << QByteArray() << false << QByteArray() << H
                                          << QStringLiteral("18:30:00");
        QTest::newRow("duração sem formato") << QByteArray("PT1H30M") << QByteArray() << false << QByteArray() << H
                                             << QStringLiteral("01:30:00");
        QTest::newRow("data anterior a 1900") << QByteArray("1850-03-01") << QByteArray("dd/mm/yyyy") << false
                                              << QByteArray() << D << QStringLiteral("1850-03-01");
        QTest::newRow("texto que não é data") << QByteArray("amanhã") << QByteArray("dd/mm/yyyy") << false
                                              << QByteArray() << TipoCelula::Texto << QStringLiteral("amanhã");
        QTest::newRow("duração em meses") << QByteArray("P1M") << QByteArray("[h]:mm") << false << QByteArray()
                                          << TipoCelula::Texto << QStringLiteral("P1M");
    }
    void datasIso()
    {
        QFETCH(QByteArray, iso);
        QFETCH(QByteArray, formato);
        QFETCH(bool, de1904);
        QFETCH(QByteArray, serial);
        QFETCH(TipoCelula, tipo);
        QFETCH(QString, texto);
        const QByteArray s = formato.isEmpty() ? QByteArray() : QByteArray(" s=\"1\"");
        QByteArray linha = "<row r=\"1\"><c r=\"A1\" t=\"d\"" + s + "><v>" + iso + "</v></c>";
        if (!serial.isEmpty())
            linha += "<c r=\"B1\"" + s + "><v>" + serial + "</v></c>";
        QTemporaryDir dir;
        QString erro;
        const auto p = LeitorXlsx::ler(livroEstrito(dir, linha + "</row>", formato, de1904), &erro);
        QVERIFY2(p, qPrintable(erro));
        QCOMPARE(p->tipo(1, 1), tipo);
        QCOMPARE(p->texto(1, 1), texto);
        QCOMPARE(p->data(1, 1).has_value(), tipo == TipoCelula::Data);
        if (tipo == TipoCelula::Data)
            QCOMPARE(p->data(1, 1), std::optional<QDate>(QDate::fromString(texto, u"yyyy-MM-dd")));
        if (!serial.isEmpty()) {
            QCOMPARE(p->tipo(1, 2), tipo);
            QCOMPARE(p->texto(1, 2), texto);
        }
    }

    // A formula cell reads the result its file keeps; one the file keeps none of
    // (written for the spreadsheet program to compute on opening) is a formula
    // without its value, as the .xls reader marks one, and not an empty cell.
    void formulas_data()
    {
        QTest::addColumn<QByteArray>("celula");
        QTest::addColumn<TipoCelula>("tipo");
        QTest::addColumn<QString>("texto");
        const auto S = TipoCelula::FormulaSemValor;
        QTest::newRow("sem <v>") << QByteArray("<c r=\"A1\"><f>7000+2</f></c>") << S << QString();
        QTest::newRow("<v/> vazio") << QByteArray("<c r=\"A1\"><f>7000+2</f><v/></c>") << S << QString();
        QTest::newRow("compartilhada sem <v>") << QByteArray("<c r=\"A1\"><f t=\"shared\" si=\"0\"/></c>") << S
                                               << QString();
        QTest::newRow("texto sem <v>") << QByteArray("<c r=\"A1\" t=\"str\"><f>B1</f></c>") << S << QString();
        QTest::newRow("lógico sem <v>") << QByteArray("<c r=\"A1\" t=\"b\"><f>TRUE()</f><v></v></c>") << S
                                        << QString();
        // An empty text is a result: the cell is empty.
        QTest::newRow("texto vazio guardado") << QByteArray("<c r=\"A1\" t=\"str\"><f>\"\"</f><v></v></c>")
                                              << TipoCelula::Vazia << QString();
        QTest::newRow("número guardado") << QByteArray("<c r=\"A1\"><f>2*21</f><v>42</v></c>") << TipoCelula::Numero
                                         << QStringLiteral("42");
        QTest::newRow("texto guardado") << QByteArray("<c r=\"A1\" t=\"str\"><f>B1</f><v>ab</v></c>")
                                        << TipoCelula::Texto << QStringLiteral("ab");
        QTest::newRow("lógico guardado") << QByteArray("<c r=\"A1\" t=\"b\"><f>TRUE()</f><v>1</v></c>")
                                         << TipoCelula::Texto << QStringLiteral("1");
        // Without a formula, a cell without a value is empty.
        QTest::newRow("sem fórmula nem valor") << QByteArray("<c r=\"A1\" s=\"0\"/>") << TipoCelula::Vazia << QString();
    }
    void formulas()
    {
        QFETCH(QByteArray, celula);
        QFETCH(TipoCelula, tipo);
        QFETCH(QString, texto);
        QTemporaryDir dir;
        QString erro;
        const auto p = LeitorXlsx::ler(livro(dir, folha("<row r=\"1\">" + celula + "</row>")), &erro);
        QVERIFY2(p, qPrintable(erro));
        QCOMPARE(p->tipo(1, 1), tipo);
        QCOMPARE(p->texto(1, 1), texto);
        QCOMPARE(p->tem(1, 1), tipo != TipoCelula::Vazia);
    }

    // The escapes of the format in shared, inline and formula texts.
    void escapes_data()
    {
        QTest::addColumn<QByteArray>("escrito");
        QTest::addColumn<QString>("lido");
        QTest::newRow("controle") << QByteArray("a_x0001_b") << QStringLiteral("a\u0001b");
        QTest::newRow("minusculas") << QByteArray("_x005f_x000d_") << QStringLiteral("_x000d_");
        QTest::newRow("acento") << QByteArray("S_x00E3_o") << QStringLiteral("São");
        QTest::newRow("par substituto") << QByteArray("_xD83D__xDE00_") << QStringLiteral("\U0001F600");
        QTest::newRow("NUL") << QByteArray("a_x0000_b") << QStringLiteral("ab");
        QTest::newRow("nao hexadecimal") << QByteArray("_x00G1_") << QStringLiteral("_x00G1_");
        QTest::newRow("X maiusculo") << QByteArray("_X0041_") << QStringLiteral("_X0041_");
        QTest::newRow("sem fim") << QByteArray("_x0041") << QStringLiteral("_x0041");
        QTest::newRow("um so") << QByteArray("__x0041__") << QStringLiteral("_A_");
    }
    void escapes()
    {
        QFETCH(QByteArray, escrito);
        QFETCH(QString, lido);
        QTemporaryDir dir;
        const QByteArray linhas = "<row><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"inlineStr\"><is><r><t>" + escrito
            + "</t></r></is></c><c r=\"C1\" t=\"str\"><f>A1</f><v>" + escrito + "</v></c></row>";
        QString erro;
        const auto p = LeitorXlsx::ler(livro(dir, folha(linhas), "<sst><si><t>" + escrito + "</t></si></sst>"), &erro);
        QVERIFY2(p, qPrintable(erro));
        QCOMPARE(p->texto(1, 1), lido);
        QCOMPARE(p->texto(1, 2), lido);
        QCOMPARE(p->texto(1, 3), lido);
    }

    // Relationship targets relative to their part, from the root, or with "..";
    // part names in another letter case.
    void relacoes_data()
    {
        QTest::addColumn<QByteArray>("alvo");
        QTest::addColumn<QString>("parte");
        QTest::newRow("relativo") << QByteArray("dados/f.xml") << QStringLiteral("xl/dados/f.xml");
        QTest::newRow("da raiz") << QByteArray("/outra/f.xml") << QStringLiteral("outra/f.xml");
        QTest::newRow("acima") << QByteArray("../f.xml") << QStringLiteral("f.xml");
        QTest::newRow("outra caixa") << QByteArray("Worksheets/Sheet1.XML") << QStringLiteral("xl/worksheets/sheet1.xml");
        QTest::newRow("codificado") << QByteArray("minha%20folha.xml") << QStringLiteral("xl/minha folha.xml");
    }
    void relacoes()
    {
        QFETCH(QByteArray, alvo);
        QFETCH(QString, parte);
        QTemporaryDir dir;
        QMap<QString, QByteArray> p;
        p.insert(QStringLiteral("_rels/.rels"),
                 "<Relationships><Relationship Id=\"r1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                 "relationships/officeDocument\" Target=\"/xl/workbook.xml\"/></Relationships>");
        p.insert(QStringLiteral("xl/workbook.xml"), kLivro);
        p.insert(QStringLiteral("xl/_rels/workbook.xml.rels"),
                 "<Relationships><Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                 "relationships/worksheet\" Target=\"" + alvo + "\"/></Relationships>");
        p.insert(parte, folha(celula("A1", "8")));
        QString erro;
        const auto lida = LeitorXlsx::ler(gravarPartes(dir, p), &erro);
        QVERIFY2(lida, qPrintable(erro));
        QCOMPARE(lida->texto(1, 1), QStringLiteral("8"));
    }

    // A shared-strings part whose entities expand to nothing is refused at its DTD,
    // before any entity is read.
    void entidades()
    {
        QString erro;
        QVERIFY(!LeitorXlsx::ler(planilhaDeCampo(QStringLiteral("bomb.xlsx")), &erro));
        QVERIFY2(erro.endsWith(QStringLiteral("bomb.xlsx não é uma planilha .xlsx legível: a parte xl/sharedStrings.xml "
                                              "traz uma declaração de DTD ou de entidades, que uma planilha não tem")),
                 qPrintable(erro));
    }

    // Every part the reader takes refuses the workbook when it is not well-formed,
    // naming the part, in the program's words rather than the parser's.
    void parteQuebrada_data()
    {
        QTest::addColumn<QString>("parte");
        for (const char *p : {"xl/sharedStrings.xml", "xl/styles.xml", "xl/workbook.xml", "xl/_rels/workbook.xml.rels",
                              "_rels/.rels", "xl/worksheets/sheet1.xml"})
            QTest::newRow(p) << QString::fromLatin1(p);
    }
    void parteQuebrada()
    {
        QFETCH(QString, parte);
        auto p = partes(planilhaDeCampo(QStringLiteral("escape.xlsx")));
        QVERIFY(p.contains(parte));
        p[parte].chop(p[parte].size() / 3);
        QTemporaryDir dir;
        QString erro;
        QVERIFY(!LeitorXlsx::ler(gravarPartes(dir, p), &erro));
        QVERIFY2(erro.endsWith(QStringLiteral("partes.xlsx não é uma planilha .xlsx legível: a parte ") + parte
                               + QStringLiteral(" não é um XML completo e bem formado")),
                 qPrintable(erro));
    }
};

ARV_TEST_MAIN_SEM_BANCO(tst_LeitorXlsx)
#include "tst_leitor_xlsx.moc"
