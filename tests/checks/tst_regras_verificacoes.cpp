/*
 * Checks the rule tables behind the verdicts using facts set by hand, with no database involved.
 * Each test fills a Fatos, then asks one condition (vale), a whole table for one step (aplicar),
 * or the message filler (preencher). The cases fix what an empty field means, which row wins, when
 * a computed field runs and how placeholders are replaced.
 */
#include "checks/regras.h"

#include "teste_main.h"

#include <optional>

using namespace arv;
using namespace arv::verificacoes;

// Qt Test needs both types registered before they can be columns of a data table.
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(arv::verificacoes::Teste)

class tst_RegrasVerificacoes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // How each test treats an empty field: it is in no set.
    void testes_data()
    {
        QTest::addColumn<Teste>("teste");
        QTest::addColumn<std::optional<int>>("valor");
        QTest::addColumn<bool>("vale");
        const std::optional<int> vazio;
        // Zero is a value, not an empty field: Vazio fails on it and Preenchido holds.
        QTest::newRow("Vazio, empty") << Teste::Vazio << vazio << true;
        QTest::newRow("Vazio, 0") << Teste::Vazio << std::optional<int>(0) << false;
        QTest::newRow("Preenchido, 0") << Teste::Preenchido << std::optional<int>(0) << true;
        QTest::newRow("Preenchido, empty") << Teste::Preenchido << vazio << false;
        QTest::newRow("Em, inside") << Teste::Em << std::optional<int>(825) << true;
        // The set used below is 823 to 830 plus the single code 840. Both ends of the range belong
        // to it: 823 is tested here and 830 by "Difere, inside".
        QTest::newRow("Em, lower bound") << Teste::Em << std::optional<int>(823) << true;
        QTest::newRow("Em, single code") << Teste::Em << std::optional<int>(840) << true;
        QTest::newRow("Em, outside") << Teste::Em << std::optional<int>(831) << false;
        QTest::newRow("Em, empty") << Teste::Em << vazio << false;
        QTest::newRow("EmOuVazio, empty") << Teste::EmOuVazio << vazio << true;
        QTest::newRow("EmOuVazio, outside") << Teste::EmOuVazio << std::optional<int>(822) << false;
        QTest::newRow("Difere, outside") << Teste::Difere << std::optional<int>(831) << true;
        QTest::newRow("Difere, inside") << Teste::Difere << std::optional<int>(830) << false;
        // This is where Difere and ForaDe part: on an empty field Difere does not hold, while
        // ForaDe does. Swapping one for the other in a rule changes the outcome for records
        // without a status.
        QTest::newRow("Difere, empty lets it pass") << Teste::Difere << vazio << false;
        QTest::newRow("ForaDe, empty") << Teste::ForaDe << vazio << true;
        QTest::newRow("ForaDe, inside") << Teste::ForaDe << std::optional<int>(840) << false;
    }
    void testes()
    {
        QFETCH(Teste, teste);
        QFETCH(std::optional<int>, valor);
        QFETCH(bool, vale);
        Fatos f;
        // An empty column value is passed on as an empty fact, not as zero.
        f.definir(Campo::Status, valor ? std::optional<qint64>(*valor) : std::nullopt);
        QCOMPARE(verificacoes::vale({Campo::Status, teste, {{823, 830}, 840}}, f), vale);
    }

    // Rows are tried in order, only for their steps; nothing applies: admitted.
    void ordemDasLinhas()
    {
        // Step 1 is in both rows, steps 3 and 4 in the second alone, and step 2 in neither. The
        // second row has no conditions, so it applies whenever it is reached.
        const Tabela t = {
            {{1}, {{Campo::Status, Teste::Em, {5}}}, true, {}},
            {{1, {3, 4}}, {}, false, {QStringLiteral("recusa {STATUS}<-"), QStringLiteral("T"), db::Aviso::Icone::Informacao}},
        };
        Fatos f;
        f.definir(Campo::Status, 5);
        f.definirTexto(QStringLiteral("STATUS"), QStringLiteral("ABERTO"));
        // Status 5 meets the first row, which admits before the refusal below it is tried.
        QVERIFY(aplicar(t, 1, f).ok);
        const Veredito v = aplicar(t, 4, f);
        QVERIFY(!v.ok);
        QCOMPARE(v.aviso->texto, QStringLiteral("recusa ABERTO<-"));
        QCOMPARE(v.aviso->titulo, QStringLiteral("T"));
        QVERIFY(aplicar(t, 2, f).ok);
        // With status 6 the first row no longer applies, and the same step falls through to the
        // refusal.
        f.definir(Campo::Status, 6);
        QVERIFY(!aplicar(t, 1, f).ok);
    }

    // A field computed on demand runs only when a rule reaches it, once, and
    // brings the texts its message names.
    void calculoSobDemanda()
    {
        int vezes = 0;
        Fatos f;
        f.calcularQuandoPedido(Campo::LimitePendentes, [&vezes] {
            ++vezes;
            return Calculado{0, {{QStringLiteral("RMR_PENDENTE"), QStringLiteral("77")}}};
        });
        const Tabela t = {
            {{2}, {{Campo::LimitePendentes, Teste::Em, {0}}}, false, {QStringLiteral("limite {RMR_PENDENTE}"), {}, {}}},
            {{2}, {{Campo::LimitePendentes, Teste::Em, {0}}}, false, {QStringLiteral("outra"), {}, {}}},
        };
        // No row is for step 1, so the condition is never evaluated and the counter stays at 0.
        QVERIFY(aplicar(t, 1, f).ok);
        QCOMPARE(vezes, 0);
        QCOMPARE(aplicar(t, 2, f).aviso->texto, QStringLiteral("limite 77"));
        // The second call on the same facts reuses the stored result and its text: the counter
        // ends at 1.
        QCOMPARE(aplicar(t, 2, f).aviso->texto, QStringLiteral("limite 77"));
        QCOMPARE(vezes, 1);
    }

    void preenchimento()
    {
        Fatos f;
        f.definirTexto(QStringLiteral("A"), QStringLiteral("x"));
        // An unknown name becomes empty text, a brace without its partner stays as written, and
        // parentheses are not placeholders.
        QCOMPARE(preencher(QStringLiteral("{A}-{B}-{A}"), f), QStringLiteral("x--x"));
        QCOMPARE(preencher(QStringLiteral("sem nada"), f), QStringLiteral("sem nada"));
        QCOMPARE(preencher(QStringLiteral("aberto {A"), f), QStringLiteral("aberto {A"));
        QCOMPARE(preencher(QStringLiteral("(STATUS)>>{A}"), f), QStringLiteral("(STATUS)>>x"));
    }
};

ARV_TEST_MAIN_SEM_BANCO(tst_RegrasVerificacoes)
#include "tst_regras_verificacoes.moc"
