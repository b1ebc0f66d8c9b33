// The workbook readers: the first sheet of an .xls and of an .xlsx, with text,
// numbers, date cells and formulas without their result told apart.
#include "core/sheet/leitor_planilha.h"

#include "planilha_teste.h"
#include "teste_main.h"

#include <QTemporaryDir>

using namespace arv;
using namespace arv::planilha;
using teste::CelulaTeste;

// Writes one small table to disk as .xls and as .xlsx, reads each file back and expects the same
// text, type and date from both. The _data slots fill tables of cases, and Qt Test runs the slot
// of the same name once per row, which takes its values with QFETCH. Workbooks go into a temporary
// directory shared by the slots and removed with the test object. Further slots check refused
// files and the conversion of serial day numbers to dates.
class tst_LeitorPlanilha : public QObject {
    Q_OBJECT

    QTemporaryDir pasta_;

    // The expected positions in leCelulasPorTipo come from this order, counted from 1: the third
    // list here is row 3 of the sheet. The empty list keeps row 4 blank, so the date after it must
    // be found at row 5, column 3.
    static teste::LinhasTeste linhas()
    {
        return {
            {CelulaTeste::txt(QStringLiteral("NFFAT")), CelulaTeste::txt(QStringLiteral("IR")),
             CelulaTeste::txt(QStringLiteral("DT_VCTO"))},
            {CelulaTeste::num(1234), CelulaTeste::txt(QStringLiteral("IR-77 São")),
             CelulaTeste::dia(QDate(2024, 7, 15))},
            {CelulaTeste::num(12.5), std::nullopt, CelulaTeste::txt(QStringLiteral("15/07/2024"))},
            {},
            {std::nullopt, std::nullopt, CelulaTeste::dia(QDate(2023, 12, 31))},
            {CelulaTeste::semResultado(QStringLiteral("7000+2")), CelulaTeste::num(7)},
        };
    }

private Q_SLOTS:
    void leCelulasPorTipo_data()
    {
        QTest::addColumn<QString>("fim");
        QTest::newRow("xls") << QStringLiteral("xls");
        QTest::newRow("xlsx") << QStringLiteral("xlsx");
        QTest::newRow("XLS maiusculo") << QStringLiteral("XLS");
    }
    void leCelulasPorTipo()
    {
        QFETCH(QString, fim);
        const QString caminho = pasta_.filePath(QStringLiteral("cronograma.") + fim);
        // The ending is compared without case, so "XLS" gets the .xls writer while the file name
        // keeps its capitals for the reader to recognise.
        const bool gravou = fim.compare(u"xlsx", Qt::CaseInsensitive) == 0 ? teste::gravarXlsxTeste(caminho, linhas())
                                                                         : teste::gravarXlsTeste(caminho, linhas());
        QVERIFY(gravou);
        QVERIFY(temLeitor(caminho));
        QString erro;
        const auto p = lerPlanilha(caminho, &erro);
        // Stops the slot with the reader's message before p is dereferenced below.
        QVERIFY2(p, qPrintable(erro));
        QCOMPARE(p->texto(1, 1), QStringLiteral("NFFAT"));
        QCOMPARE(p->tipo(1, 1), TipoCelula::Texto);
        QCOMPARE(p->texto(2, 1), QStringLiteral("1234"));
        QCOMPARE(p->tipo(2, 1), TipoCelula::Numero);
        QCOMPARE(p->texto(2, 2), QStringLiteral("IR-77 São"));
        QCOMPARE(p->tipo(2, 3), TipoCelula::Data);
        QCOMPARE(p->data(2, 3), std::optional<QDate>(QDate(2024, 7, 15)));
        // A date cell gives its text in ISO form, whatever its display format.
        QCOMPARE(p->texto(2, 3), QStringLiteral("2024-07-15"));
        QCOMPARE(p->texto(3, 1), QStringLiteral("12.5"));
        QCOMPARE(p->tipo(3, 2), TipoCelula::Vazia);
        // A date typed as text stays text: only the caller decides what it means.
        QCOMPARE(p->tipo(3, 3), TipoCelula::Texto);
        QCOMPARE(p->data(3, 3), std::nullopt);
        QCOMPARE(p->data(5, 3), std::optional<QDate>(QDate(2023, 12, 31)));
        // A formula whose result the file does not keep is told from an empty cell.
        QCOMPARE(p->tipo(6, 1), TipoCelula::FormulaSemValor);
        QCOMPARE(p->texto(6, 1), QString());
        QCOMPARE(p->texto(6, 2), QStringLiteral("7"));
        // The blank row 4 counts: this is the position of the last row, not the number of filled
        // ones.
        QCOMPARE(p->ultimaLinha(), 6);
    }

    void recusaOQueNaoLe()
    {
        QString erro;
        QVERIFY(!lerPlanilha(pasta_.filePath(QStringLiteral("cronograma.txt")), &erro));
        QVERIFY(!erro.isEmpty());
        QVERIFY(!temLeitor(QStringLiteral("a.csv")));
        // The ending is one the reader accepts, so the refusal has to come from the contents.
        const QString falsa = pasta_.filePath(QStringLiteral("falsa.xls"));
        QFile f(falsa);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("isto nao e uma planilha");
        // Closing flushes the buffered bytes, so the reader finds them on disk.
        f.close();
        QVERIFY(!lerPlanilha(falsa, &erro));
    }

    void serialDeData_data()
    {
        QTest::addColumn<double>("serial");
        QTest::addColumn<bool>("de1904");
        QTest::addColumn<QDate>("dia");
        QTest::newRow("1900 primeiro") << 1.0 << false << QDate(1900, 1, 1);
        // The 1900 count includes a 29 February that never existed, as serial 60. Hence 59 is 28
        // February and 61, not 60, is 1 March.
        QTest::newRow("antes do falso 29/02") << 59.0 << false << QDate(1900, 2, 28);
        QTest::newRow("depois do falso 29/02") << 61.0 << false << QDate(1900, 3, 1);
        // The fraction .75 is 18:00 and must be dropped; rounding to 45489 would give the 16th.
        QTest::newRow("com hora") << 45488.75 << false << QDate(2024, 7, 15);
        // The 1904 count starts at 0, where the 1900 one starts at 1.
        QTest::newRow("1904") << 0.0 << true << QDate(1904, 1, 1);
    }
    void serialDeData()
    {
        QFETCH(double, serial);
        QFETCH(bool, de1904);
        QFETCH(QDate, dia);
        QCOMPARE(dataDoSerial(serial, de1904), std::optional<QDate>(dia));
    }
};

ARV_TEST_MAIN_SEM_BANCO(tst_LeitorPlanilha)
#include "tst_leitor_planilha.moc"
