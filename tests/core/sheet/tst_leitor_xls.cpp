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
    return QStringLiteral(ARV_SOURCE_DIR "/tests/core/sheet/fixtures/") + nome;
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
        const auto T = TipoCelula::Texto, N = TipoCelula::Numero, D = TipoCelula::Data;
        struct Caso {
            const char *ref;
            const char *texto;
            TipoCelula tipo;
        };
        // What LibreOffice shows of the same cells in every file written from one sheet.
        const QList<Caso> formulas = {
            {"A1", "abc", T},        {"B1", "42", N},           {"F1", "#N/A", T},       {"G1", "#DIV/0!", T},
            {"H1", "2024-07-15", D}, {"A2", "1234", N},         {"B2", "12.5", N},       {"C2", "2024-07-15", D},
            {"D2", "2025-01-01", D}, {"E2", "12345", N},        {"F2", "São Paulo", T},  {"G2", "1246.5", N},
        };
        // LibreOffice keeps no text result (it computes the formula again on
        // opening, and writes 0): the reader gives what the file holds.
        const QList<Caso> gnumeric = {{"C1", "abc-x", T}, {"D1", "1", T}, {"E1", "0", T}, {"I1", "", T}};
        const QList<Caso> libreoffice = {{"C1", "0", N}, {"D1", "1", T}, {"E1", "0", T}};
        for (const char *arq : {"libreoffice_biff8.xls", "gnumeric_biff8.xls", "gnumeric_biff7.xls",
                                "gnumeric_dsf.xls", "gnumeric_biff8_WORKBOOK.xls", "gnumeric_biff7_BOOK.xls",
                                "gnumeric_storage_vba.xls", "gnumeric_setor_4096.xls"})
            for (const Caso &c : formulas + (arq[0] == 'l' ? libreoffice : gnumeric))
                QTest::addRow("%s %s", arq, c.ref)
                    << QString::fromLatin1(arq) << QString::fromLatin1(c.ref) << QString::fromUtf8(c.texto) << c.tipo;
        // Logical and error values typed as such, not computed (BOOLERR records).
        const QList<Caso> constantes = {{"A3", "1", T}, {"B3", "#N/A", T}, {"C3", "#DIV/0!", T}, {"D3", "0", T}};
        for (const char *arq : {"gnumeric_biff8.xls", "gnumeric_biff7.xls"})
            for (const Caso &c : constantes)
                QTest::addRow("%s %s", arq, c.ref)
                    << QString::fromLatin1(arq) << QString::fromLatin1(c.ref) << QString::fromUtf8(c.texto) << c.tipo;
        // Small workbooks whose stream lives in the compound file's mini stream.
        const QList<Caso> pequenas = {
            {"A1", "abc", T},  {"B1", "42", N},   {"C1", "abc-x", T},     {"D1", "1", T},
            {"E1", "#N/A", T}, {"A2", "1234", N}, {"B2", "12.5", N},        {"D2", "0", T},
        };
        for (const char *arq : {"sheetjs_biff8.xls", "sheetjs_biff5.xls"})
            for (const Caso &c : pequenas)
                QTest::addRow("%s %s", arq, c.ref)
                    << QString::fromLatin1(arq) << QString::fromLatin1(c.ref) << QString::fromUtf8(c.texto) << c.tipo;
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

    void recusaDizPorque_data()
    {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("senha") << QStringLiteral("gnumeric_filepass.xls") << QStringLiteral("está protegida por senha");
        QTest::newRow("xml") << QStringLiteral("sheetjs_xlml.xls") << QStringLiteral("é uma página HTML ou XML");
        QTest::newRow("excel 2") << QStringLiteral("sheetjs_biff2.xls")
                                 << QStringLiteral("formato do Excel 2, 3 ou 4");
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
