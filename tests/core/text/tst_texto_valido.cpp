/*
 * Checks that posicaoInvalida finds the first null or unpaired surrogate in a string, and that
 * textoValido agrees with it on the same rows.
 */
#include "core/text/texto_valido.h"

#include "teste_main.h"

using namespace arv;

class tst_TextoValido : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void posicao_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("posicao"); // -1: valid
        const QChar alta(0xD83D), baixa(0xDE00);
        QTest::newRow("vazio") << QString() << -1;
        QTest::newRow("acentos") << QStringLiteral("AÇÃO Ñ € ß") << -1;
        QTest::newRow("par completo") << (QStringLiteral("OK ") + alta + baixa) << -1;
        QTest::newRow("nulo") << (QStringLiteral("AB") + QChar(u'\0') + QStringLiteral("C")) << 2;
        QTest::newRow("alta sozinha no fim") << (QStringLiteral("ABC") + alta) << 3;
        QTest::newRow("alta seguida de letra") << (QStringLiteral("A") + alta + QStringLiteral("B")) << 1;
        QTest::newRow("baixa sozinha") << (QString(baixa) + QStringLiteral("A")) << 0;
        // Both halves are present but in the wrong order, so the low one, met first, is the error.
        QTest::newRow("par invertido") << (QStringLiteral("A") + baixa + alta) << 1;
        // Positions count UTF-16 units: the valid pair takes 0 and 1, which puts the null at 2.
        QTest::newRow("par e depois nulo") << (QString(alta) + baixa + QChar(u'\0')) << 2;
    }
    void posicao()
    {
        QFETCH(QString, texto);
        QFETCH(int, posicao);
        const std::optional<qsizetype> p = texto::posicaoInvalida(texto);
        // Position 0 is a real result, as in the row with a lone low half, so the optional itself
        // is tested and not its value.
        QCOMPARE(p ? int(*p) : -1, posicao);
        QCOMPARE(texto::textoValido(texto), posicao < 0);
    }
};

ARV_TEST_MAIN_SEM_BANCO(tst_TextoValido)
#include "tst_texto_valido.moc"
