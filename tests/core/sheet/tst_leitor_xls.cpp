// The .xls reader over workbooks that other programs wrote (fixtures/README.md
// says which program wrote each): formula cells by their cached results, logical
// and error cells as the .xlsx reader gives them, BIFF8 and BIFF5/7 streams
// under their several names, and refusals that say what is wrong.
#include "core/sheet/leitor_planilha.h"

#include "teste_main.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace arv;
using namespace arv::planilha;

namespace {

QString fixture(const QString &nome)
{
    return teste::pastaFontes() + QStringLiteral("/tests/core/sheet/fixtures/") + nome;
}

// Bare BIFF streams for what no writer at hand produces: a record is its type,
// its length and its bytes, written here as hexadecimal.
QByteArray registro(quint16 tipo, const QByteArray &hex)
{
    const QByteArray d = QByteArray::fromHex(hex);
    QByteArray r;
    r.append(char(tipo & 0xFF)).append(char(tipo >> 8));
    r.append(char(d.size() & 0xFF)).append(char(d.size() >> 8));
    return r + d;
}

// A BIFF8 globals part listing `folhas` (type byte of each BOUNDSHEET) with the
// positions given, then the parts themselves.
QByteArray livroBiff8(const QList<std::pair<quint8, qint64>> &folhas, const QList<QByteArray> &partes)
{
    QByteArray g = registro(0x0809, "00060500bb0dcc070000000006000000");
    QList<qsizetype> onde;
    for (const auto &f : folhas) {
        onde.append(g.size() + 4);
        g += registro(0x0085, "00000000" "00" + QByteArray::number(f.first, 16).rightJustified(2, '0') + "01" "00" "41");
    }
    g += registro(0x000A, "");
    qint64 pos = g.size();
    QList<qint64> inicios;
    for (const QByteArray &p : partes) {
        inicios.append(pos);
        pos += p.size();
    }
    for (qsizetype i = 0; i < folhas.size(); ++i) {
        const qint64 v = folhas[i].second >= 0 ? folhas[i].second : inicios.value(i);
        for (int b = 0; b < 4; ++b)
            g[onde[i] + b] = char((v >> (8 * b)) & 0xFF);
    }
    for (const QByteArray &p : partes)
        g += p;
    return g;
}

QByteArray parteBiff8(quint16 tipo, const QByteArray &celulas)
{
    const QByteArray t = QByteArray::number(tipo & 0xFF, 16).rightJustified(2, '0')
                         + QByteArray::number(tipo >> 8, 16).rightJustified(2, '0');
    return registro(0x0809, "0006" + t + "bb0dcc070000000006000000") + celulas + registro(0x000A, "");
}

} // namespace

class tst_LeitorXls : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void leCelula_data()
    {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("ref");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<TipoCelula>("tipo");
        const auto T = TipoCelula::Texto, N = TipoCelula::Numero, D = TipoCelula::Data, V = TipoCelula::Vazia;
        struct Caso {
            const char *ref;
            const char *texto;
            TipoCelula tipo;
        };
        const auto adicionar = [](std::initializer_list<const char *> arquivos, auto casosDe) {
            for (const char *arq : arquivos)
                for (const Caso &c : casosDe(arq))
                    QTest::addRow("%s %s", arq, c.ref) << QString::fromLatin1(arq) << QString::fromLatin1(c.ref)
                                                       << QString::fromUtf8(c.texto) << c.tipo;
        };
        // What LibreOffice shows of the same cells in every file written from one sheet.
        const QList<Caso> formulas = {
            {"A1", "abc", T},        {"B1", "42", N},           {"F1", "#N/A", T},       {"G1", "#DIV/0!", T},
            {"H1", "2024-07-15", D}, {"A2", "1234", N},         {"B2", "12.5", N},       {"C2", "2024-07-15", D},
            {"D2", "2025-01-01", D}, {"E2", "12345", N},        {"F2", "São Paulo", T},  {"G2", "1246.5", N},
        };
        // LibreOffice keeps no text result (it computes the formula again on
        // opening, and writes 0): the reader gives what the file holds.
        const QList<Caso> gnumeric = {{"C1", "abc-x", T}, {"D1", "1", T}, {"E1", "0", T}, {"I1", "", V}};
        const QList<Caso> libreoffice = {{"C1", "0", N}, {"D1", "1", T}, {"E1", "0", T}};
        adicionar({"libreoffice_biff8.xls", "gnumeric_biff8.xls", "gnumeric_biff7.xls", "gnumeric_dsf.xls",
                   "gnumeric_biff8_WORKBOOK.xls", "gnumeric_biff7_BOOK.xls", "gnumeric_storage_vba.xls",
                   "gnumeric_setor_4096.xls"},
                  [&](const char *arq) { return formulas + (arq[0] == 'l' ? libreoffice : gnumeric); });
        // Logical and error values typed as such, not computed (BOOLERR records).
        const QList<Caso> constantes = {{"A3", "1", T}, {"B3", "#N/A", T}, {"C3", "#DIV/0!", T}, {"D3", "0", T}};
        adicionar({"gnumeric_biff8.xls", "gnumeric_biff7.xls"}, [&](const char *) { return constantes; });
        // Small workbooks whose stream lives in the compound file's mini stream.
        const QList<Caso> pequenas = {
            {"A1", "abc", T},  {"B1", "42", N},   {"C1", "abc-x", T},     {"D1", "1", T},
            {"E1", "#N/A", T}, {"A2", "1234", N}, {"B2", "12.5", N},        {"D2", "0", T},
        };
        adicionar({"sheetjs_biff8.xls", "sheetjs_biff5.xls"}, [&](const char *) { return pequenas; });
        // Excel 2 to 4 files: one sheet, values without formulas as SheetJS writes them.
        const QList<Caso> antigas = {
            {"A1", "abc", T}, {"B1", "42", N},   {"C1", "abc-x", T}, {"D1", "1", T},
            {"E1", "#N/A", T}, {"A2", "1234", N}, {"B2", "12.5", N},  {"D2", "0", T},
        };
        adicionar({"sheetjs_biff2.xls", "sheetjs_biff4.xls"}, [&](const char *) { return antigas; });
        QTest::newRow("sheetjs_biff4.xls E2") << QStringLiteral("sheetjs_biff4.xls") << QStringLiteral("E2")
                                              << QStringLiteral("70000") << N;
        // Shared texts whose characters run on into CONTINUE records.
        for (const int linha : {1, 170, 171, 350, 600})
            QTest::addRow("textos longos A%d", linha)
                << QStringLiteral("gnumeric_textos_longos.xls") << QStringLiteral("A%1").arg(linha)
                << QStringLiteral("texto número %1 ação").arg(linha - 1, 5, 10, QLatin1Char('0')) << T;
        QTest::newRow("textos longos B600") << QStringLiteral("gnumeric_textos_longos.xls") << QStringLiteral("B600")
                                            << QStringLiteral("599") << N;
        // An .xlsx saved with the ending .xls.
        QTest::newRow("xlsx como xls A1") << QStringLiteral("libreoffice_xlsx_nome_xls.xls") << QStringLiteral("A1")
                                          << QStringLiteral("abc") << T;
        QTest::newRow("xlsx como xls C2") << QStringLiteral("libreoffice_xlsx_nome_xls.xls") << QStringLiteral("C2")
                                          << QStringLiteral("2024-07-15") << D;
    }
    void leCelula()
    {
        QFETCH(QString, arquivo);
        QFETCH(QString, ref);
        QFETCH(QString, texto);
        QFETCH(TipoCelula, tipo);
        QString erro;
        const auto p = lerPlanilha(fixture(arquivo), &erro);
        QVERIFY2(p, qPrintable(erro));
        const auto [linha, coluna] = referenciaCelula(ref);
        QCOMPARE(p->texto(linha, coluna), texto);
        QCOMPARE(p->tipo(linha, coluna), tipo);
        if (tipo == TipoCelula::Data)
            QCOMPARE(p->data(linha, coluna), std::optional<QDate>(QDate::fromString(texto, u"yyyy-MM-dd")));
    }

    // Streams that show paths of the reader no fixture reaches.
    void leFluxoMontado_data()
    {
        QTest::addColumn<QByteArray>("fluxo");
        QTest::addColumn<QString>("ref");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<TipoCelula>("tipo");
        // NUMBER 45488 at A1 in cell format 0; RK 7 at B1.
        const QByteArray numeros = registro(0x0203, "000000000000" "0000000000365e40") // 120.84375
                                   + registro(0x027E, "000001000000" "1e000000");        // 7 (30-bit integer)
        const QByteArray grafico = registro(0x027E, "000001000000" "16000000"); // 5
        QTest::newRow("a primeira é um gráfico") << livroBiff8({{2, -1}, {0, -1}}, {parteBiff8(0x0020, grafico),
                                                                                  parteBiff8(0x0010, numeros)})
                                                 << QStringLiteral("B1") << QStringLiteral("7") << TipoCelula::Numero;
        QTest::newRow("posição errada") << livroBiff8({{0, 99999}}, {parteBiff8(0x0010, numeros)})
                                        << QStringLiteral("A1") << QStringLiteral("120.84375") << TipoCelula::Numero;
        QByteArray cortado = livroBiff8({{0, -1}}, {parteBiff8(0x0010, numeros)});
        cortado.chop(10);
        QTest::newRow("cortado no fim") << cortado << QStringLiteral("A1") << QStringLiteral("120.84375")
                                        << TipoCelula::Numero;
        // Excel 2: FORMAT records by their order, a NUMBER whose attributes name the second.
        const QByteArray excel2 = registro(0x0009, "02001000") + registro(0x001E, "0747656e6572616c")
                                  + registro(0x001E, "0a64642f6d6d2f79797979")
                                  + registro(0x0003, "00000000" "000100" "000000000036e640")
                                  + registro(0x000A, "");
        QTest::newRow("excel 2 data") << excel2 << QStringLiteral("A1") << QStringLiteral("2024-07-15")
                                      << TipoCelula::Data;
        // Excel 4: a cell format (XF) pointing at the second FORMAT, which shows a date.
        const QByteArray excel4 = registro(0x0409, "040010000000") + registro(0x041E, "00000747656e6572616c")
                                  + registro(0x041E, "00000a64642f6d6d2f79797979") + registro(0x0443, "0000")
                                  + registro(0x0443, "0001") + registro(0x0203, "000000000100" "000000000036e640")
                                  + registro(0x0203, "000001000000" "000000000036e640") + registro(0x000A, "");
        QTest::newRow("excel 4 data") << excel4 << QStringLiteral("A1") << QStringLiteral("2024-07-15")
                                      << TipoCelula::Data;
        QTest::newRow("excel 4 número") << excel4 << QStringLiteral("B1") << QStringLiteral("45488")
                                        << TipoCelula::Numero;
    }
    void leFluxoMontado()
    {
        QFETCH(QByteArray, fluxo);
        QFETCH(QString, ref);
        QFETCH(QString, texto);
        QFETCH(TipoCelula, tipo);
        QString erro;
        const auto p = LeitorXls::lerBytes(fluxo, QStringLiteral("montado.xls"), &erro);
        QVERIFY2(p, qPrintable(erro));
        const auto [linha, coluna] = referenciaCelula(ref);
        QCOMPARE(p->texto(linha, coluna), texto);
        QCOMPARE(p->tipo(linha, coluna), tipo);
    }

    void recusaDizPorque_data()
    {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("senha") << QStringLiteral("gnumeric_filepass.xls") << QStringLiteral("está protegida por senha");
        QTest::newRow("xml") << QStringLiteral("sheetjs_xlml.xls") << QStringLiteral("é uma página HTML ou XML");
    }
    void recusaDizPorque()
    {
        QFETCH(QString, arquivo);
        QFETCH(QString, motivo);
        QString erro;
        QVERIFY(!lerPlanilha(fixture(arquivo), &erro));
        QVERIFY2(erro.contains(motivo), qPrintable(erro));
        QVERIFY(erro.startsWith(fixture(arquivo)));
    }
};

ARV_TEST_MAIN_SEM_BANCO(tst_LeitorXls)
#include "tst_leitor_xls.moc"
