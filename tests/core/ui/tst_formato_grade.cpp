/*
 * Checks how comMascara turns a database field into grid text under each mask. A row gives the
 * mask, the field as NULL or as text with a decimal point, and the exact text expected, with a
 * decimal comma; text that is no number comes back unchanged.
 */
#include "core/ui/formato_grade.h"

#include "teste_main.h"

#include <QTest>

using namespace arv;
using ui::formato::Mascara;

// Has to stand before the first addColumn or QFETCH of a Mascara, as test data is stored by
// meta-type.
Q_DECLARE_METATYPE(ui::formato::Mascara)

class tst_FormatoGrade : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void mascaras_data()
    {
        QTest::addColumn<Mascara>("mascara");
        // NULL has its own column so that it is not confused with an empty text; when it is true,
        // banco is not used.
        QTest::addColumn<bool>("nulo");
        QTest::addColumn<QString>("banco");
        QTest::addColumn<QString>("texto");
        const auto linha = [](const char *nome, Mascara m, const char *banco, const char *texto) {
            QTest::newRow(nome) << m << false << QString::fromUtf8(banco) << QString::fromUtf8(texto);
        };
        // NULL is always the empty text, never a zero.
        for (Mascara m : {Mascara::Nenhuma, Mascara::Numero, Mascara::DuasCasas, Mascara::QuatroCasas,
                          Mascara::DezCasas})
            QTest::addRow("null %d", int(m)) << m << true << QString() << QString();
        linha("two: thousands", Mascara::DuasCasas, "1234.5", "1.234,50");
        linha("two: zero", Mascara::DuasCasas, "0.00", "0,00");
        linha("two: a rate's four decimals rounded", Mascara::DuasCasas, "12.3450", "12,35");
        linha("two: a whole rate", Mascara::DuasCasas, "18.0000", "18,00");
        // A tie in the third decimal moves away from zero on both sides: 12.3450 gives 12,35, and
        // -0.005 gives -0,01, not 0,00.
        linha("two: negative rounded away from zero", Mascara::DuasCasas, "-0.005", "-0,01");
        linha("two: millions", Mascara::DuasCasas, "1234567.891", "1.234.567,89");
        linha("two: a state's abbreviation as stored", Mascara::DuasCasas, "SP", "SP");
        linha("four: quantity", Mascara::QuatroCasas, "1234.5", "1.234,5000");
        // The fifth decimal is a 5, so 12.49995 rounds up and carries through the nines to
        // 12,5000.
        linha("four: unit price of ten decimals rounded", Mascara::QuatroCasas, "12.4999500000", "12,5000");
        linha("four: small", Mascara::QuatroCasas, "0.0001", "0,0001");
        linha("ten: half", Mascara::DezCasas, "0.5", "0,5000000000");
        linha("ten: every decimal kept", Mascara::DezCasas, "1234.5678901234", "1.234,5678901234");
        linha("ten: a text", Mascara::DezCasas, "X", "X");
        linha("plain: trailing zeros dropped", Mascara::Numero, "2.5000", "2,5");
        linha("plain: whole", Mascara::Numero, "18.0000", "18");
        linha("plain: no thousands point", Mascara::Numero, "1234.5", "1234,5");
        linha("plain: negative", Mascara::Numero, "-0.25", "-0,25");
        linha("plain: a text as it is", Mascara::Numero, "LOTE 7", "LOTE 7");
        // Read as a number, 01 would lose its leading zero.
        linha("none: a code keeps its zeros", Mascara::Nenhuma, "01", "01");
    }

    void mascaras()
    {
        QFETCH(Mascara, mascara);
        QFETCH(bool, nulo);
        QFETCH(QString, banco);
        QFETCH(QString, texto);
        const db::Campo campo = nulo ? db::Campo() : db::Campo(banco);
        QCOMPARE(ui::formato::comMascara(campo, mascara), texto);
    }
};

ARV_TEST_MAIN_SEM_BANCO(tst_FormatoGrade)
#include "tst_formato_grade.moc"
