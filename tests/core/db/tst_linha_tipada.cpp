// The typed readers of a row: the one place where a column's text becomes a
// number, a day, money or a rate.
#include "core/db/erro_banco.h"
#include "core/db/resultado.h"

#include "teste_main.h"

using namespace arv;
using namespace arv::db;

namespace {

// Builds a row with the single column V in memory, so the readers are tried without a query;
// nullopt plays the part of SQL NULL.
Linha linha(std::optional<QString> valor)
{
    auto colunas = std::make_shared<const Colunas>(QStringList{QStringLiteral("V")});
    return Linha(colunas, {std::move(valor)});
}

} // namespace

class tst_LinhaTipada : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void nuloDaNada()
    {
        const Linha l = linha(std::nullopt);
        // NULL comes back as an empty optional, neither a zero nor an error, so callers can tell
        // it from a real value.
        QVERIFY(!l.numero(u"V"));
        QVERIFY(!l.data(u"V"));
        QVERIFY(!l.dinheiro(u"V"));
        QVERIFY(!l.taxa(u"V"));
    }

    void valoresDasColunas()
    {
        // Asked for as "v" while the column is "V": the lookup ignores case.
        QCOMPARE(*linha(QStringLiteral("777")).numero(u"v"), qint64(777));
        QCOMPARE(*linha(QStringLiteral("2024-02-29")).data(u"V"), QDate(2024, 2, 29));
        // DATETIME text keeps its day.
        QCOMPARE(*linha(QStringLiteral("2024-06-10 13:45:00")).data(u"V"), QDate(2024, 6, 10));
        QCOMPARE(linha(QStringLiteral("1234.56")).dinheiro(u"V")->centavos(), qint64(123456));
        // The whole part is zero, so the sign has to survive on its own: "-0.05" is -5 cents.
        QCOMPARE(linha(QStringLiteral("-0.05")).dinheiro(u"V")->centavos(), qint64(-5));
        // The rate goes back to text with its four places, trailing zeros included.
        QCOMPARE(linha(QStringLiteral("5.2500")).taxa(u"V")->paraBanco(), QStringLiteral("5.2500"));
    }

    void textoDeOutroTipoFalha_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("number with letters") << "numero" << "12A";
        QTest::newRow("no such day") << "data" << "2023-02-29";
        QTest::newRow("day in the screen's form") << "data" << "10/06/2024";
        // A third place is refused, not rounded: 1.005 falls between 100 and 101 cents.
        QTest::newRow("money with three places") << "dinheiro" << "1.005";
        QTest::newRow("money that is text") << "dinheiro" << "ABC";
        QTest::newRow("rate with five places") << "taxa" << "1.00001";
    }
    void textoDeOutroTipoFalha()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, texto);
        const Linha l = linha(texto);
        // Wrapped so that the read runs inside the exception check below; a "tipo" not named here
        // falls through to the rate reader.
        auto ler = [&] {
            if (tipo == u"numero")
                (void)l.numero(u"V");
            else if (tipo == u"data")
                (void)l.data(u"V");
            else if (tipo == u"dinheiro")
                (void)l.dinheiro(u"V");
            else
                (void)l.taxa(u"V");
        };
        QVERIFY_THROWS_EXCEPTION(ErroBanco, ler());
    }

    void colunaAusenteFalha()
    {
        // A column the row lacks throws, unlike a NULL, so a misspelt name cannot pass for an
        // empty value.
        QVERIFY_THROWS_EXCEPTION(ErroBanco, (void)linha(QStringLiteral("1")).data(u"OUTRA"));
    }
};

ARV_TEST_MAIN_SEM_BANCO(tst_LinhaTipada)
#include "tst_linha_tipada.moc"
