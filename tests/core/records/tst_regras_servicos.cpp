/*
 * Tests rules that turn one value into another and need no rows of their own: password strength
 * and storability, refusal texts, decimal scaling and rounding, the table behind each party type,
 * and the workstation name. Most tests are pairs, a _data method that lists inputs with expected
 * results and a body that runs once for each row. An empty expected text stands for "no message",
 * "no table" or "no offending character". The password and refusal-text rules tested here show up
 * again in the results of CONSISTIR_NOVA_SENHA, VALIDAR_USUARIO and CONSISTIR_SESSAO_UNICA in the
 * session tests.
 */
#include "core/db/configuracao_ini.h"
#include "core/db/leitura.h"
#include "core/records/listas.h"
#include "core/records/log_acesso.h"
#include "core/records/senha.h"
#include "core/records/usuarios.h"

#include "teste_main.h"

using namespace arv;
using namespace arv::db;

class tst_RegrasServicos : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void senhaFraca_data()
    {
        QTest::addColumn<QString>("senha");
        QTest::addColumn<bool>("fraca");
        // The weak passwords are a fixed list and not a pattern: 2222 is on it, while 3333 and
        // 12345 pass.
        QTest::newRow("1111") << "1111" << true;
        QTest::newRow("1234") << "1234" << true;
        QTest::newRow("2222") << "2222" << true;
        QTest::newRow("2323") << "2323" << true;
        QTest::newRow("five ascending digits") << "12345" << false;
        QTest::newRow("three-letter word") << "abc" << false;
        // The comparison takes the text as it is, so trimming is up to the caller.
        // CONSISTIR_NOVA_SENHA finds " 1234 " weak for operation 2033 but lets "1111 " through for
        // 2031.
        QTest::newRow("untrimmed is not listed") << " 1234" << false;
        QTest::newRow("3333") << "3333" << false;
    }
    void senhaFraca()
    {
        QFETCH(QString, senha);
        QFETCH(bool, fraca);
        QCOMPARE(db::senhaFraca(senha), fraca);
    }

    // Characters the scrambled password cannot keep: beyond the single-byte code
    // page, or equal to their position's mask (they would become a NUL).
    void senhaArmazenavel_data()
    {
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QString>("caractere"); // empty: every one is kept
        QTest::newRow("plain") << "segredo9" << "";
        QTest::newRow("accented, single byte") << "ação¬ÿ" << "";
        QTest::newRow("euro sign") << "€uro" << "€";
        QTest::newRow("Latin Extended") << "aƬb" << "Ƭ";
        QTest::newRow("mask of position 1") << QString(QChar(2)) + QStringLiteral("abc") << QString(QChar(2));
        // Twenty-three x put the 0 at position 24, where the mask equals its code, 48. The last
        // row shows the same digit being kept at position 1.
        QTest::newRow("digit at position 24") << QString(23, u'x') + u'0' << "0";
        // The leading blank is trimmed first, which moves the character with code 2 from position
        // 2 to position 1, where it meets its mask.
        QTest::newRow("position counted after the trim") << QStringLiteral(" ") + QString(QChar(2)) << QString(QChar(2));
        QTest::newRow("digit elsewhere") << "0123456789" << "";
    }
    void senhaArmazenavel()
    {
        QFETCH(QString, senha);
        QFETCH(QString, caractere);
        const std::optional<QChar> c = caractereNaoArmazenavel(senha);
        QCOMPARE(c.has_value(), !caractere.isEmpty());
        if (c)
            QCOMPARE(QString(*c), caractere);
        // Whatever the scramble keeps comes back as typed.
        if (!c) {
            // Scrambling twice gives the text back, because the same routine both hides and
            // restores. The copies leave senha as typed for the comparison, which expects it
            // without outer blanks.
            QString ida = senha;
            QString volta = EMBARALHAR_SENHA(ida);
            QCOMPARE(EMBARALHAR_SENHA(volta), senha.trimmed());
        }
    }

    void moduloNegado_data()
    {
        QTest::addColumn<int>("modulo");
        QTest::addColumn<QString>("texto");
        const QString fim = QStringLiteral("-VERIFIQUE O SEU MODELO DE ACESSO COM O SUPERVISOR DO SISTEMA");
        QTest::newRow("1") << 1 << QString(QStringLiteral(" ACESSO NÃO PERMITIDO AO MODULO DE PAINEL DE CONTROLE") + fim);
        QTest::newRow("3") << 3 << QString(QStringLiteral(" ACESSO NÃO PERMITIDO AO MODULO FINANCEIRO") + fim);
        QTest::newRow("6") << 6 << QString(QStringLiteral(" ACESSO NÃO PERMITIDO AO MODULO FISCAL") + fim);
        QTest::newRow("10") << 10 << QString(QStringLiteral(" ACESSO NÃO PERMITIDO AO MODULO DEREC") + fim);
        QTest::newRow("19") << 19 << QString(QStringLiteral(" ACESSO NÃO PERMITIDO AO MODULO FERRAMENTARIA") + fim);
        // Codes without a module check give an empty text, so an empty result means there is
        // nothing to refuse.
        QTest::newRow("13 not checked") << 13 << QString();
        QTest::newRow("2033 not checked") << 2033 << QString();
    }
    void moduloNegado()
    {
        QFETCH(int, modulo);
        QFETCH(QString, texto);
        QCOMPARE(mensagemModuloNegado(modulo), texto);
    }

    void areas_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("texto");
        // These texts stop at the arrow because the name of the user who holds the area follows
        // it; bloqueioDeArea in the session tests checks the finished sentence.
        QTest::newRow("PRENOTA") << "PRENOTA"
                                 << "POR MOTIVO DE SEGURANÇA SEU ACESSO A PRENOTA FOI BLOQUEADO,EXISTE OUTRO USUARIO ->>>> ";
        QTest::newRow("RPECA") << "RPECA"
                               << "POR MOTIVO DE SEGURANÇA SEU ACESSO AO RELATORIOS DE PEÇAS FOI BLOQUEADO,EXISTE OUTRO "
                                  "USUARIO ->>>> ";
        QTest::newRow("OS") << "OS"
                            << "POR MOTIVO DE SEGURANÇA SEU ACESSO A REGISTRO DE SERVIÇO -GERAÇÃO DE OS  FOI BLOQUEADO "
                               "INSTANTANEAMENTE PARA EVITAR DUPLICIDADE DE DADOS,AGUARDE UM INSTANTE E TENTE MAIS "
                               "TARDE,EXISTE OUTRO USUARIO ->>>> ";
        QTest::newRow("unknown kind") << "ESTOQUE" << "";
        QTest::newRow("letter case") << "prenota" << "";
    }
    void areas()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, texto);
        QCOMPARE(textoBloqueioArea(tipo), texto);
    }

    void decimal_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("casas");
        QTest::addColumn<qlonglong>("valor");
        QTest::addColumn<bool>("valido");
        // The result is the number times ten to the power of casas: 0.3800 with 4 places gives
        // 3800, and -2.5 gives -25000.
        QTest::newRow("rate") << "0.3800" << 4 << 3800LL << true;
        QTest::newRow("whole") << "100" << 4 << 1000000LL << true;
        QTest::newRow("negative") << "-2.5" << 4 << -25000LL << true;
        // Zeros past the scale lose nothing and are dropped. A real fraction there, such as 2.5 at
        // scale 0, is refused and not rounded.
        QTest::newRow("trailing zeros beyond scale") << "12.000000" << 0 << 12LL << true;
        QTest::newRow("fraction at scale 0") << "2.5" << 0 << 0LL << false;
        QTest::newRow("text") << "abc" << 2 << 0LL << false;
    }
    void decimal()
    {
        QFETCH(QString, texto);
        QFETCH(int, casas);
        QFETCH(qlonglong, valor);
        QFETCH(bool, valido);
        const auto v = decimalEscalado(texto, casas);
        QCOMPARE(v.has_value(), valido);
        if (valido)
            QCOMPARE(*v, valor);
    }

    void arredondado_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("valor");
        QTest::newRow("7") << "7" << 7;
        QTest::newRow("2.4") << "2.4" << 2;
        // Halves go away from zero on both sides: 2.5 gives 3 and -2.5 gives -3. Text that is no
        // number gives 0, the same as a null field.
        QTest::newRow("2.5 half away") << "2.5" << 3;
        QTest::newRow("-2.5") << "-2.5" << -3;
        QTest::newRow("0.38") << "0.38" << 0;
        QTest::newRow("text") << "X" << 0;
    }
    void arredondado()
    {
        QFETCH(QString, texto);
        QFETCH(int, valor);
        QCOMPARE(inteiroArredondado(Campo(texto)), valor);
        QCOMPARE(inteiroArredondado(std::nullopt), 0);
    }

    void tabelasDosTipos_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("tabela");
        QTest::newRow("1") << 1 << "SIS_RS_CLIENTE";
        // Two types may share one table. Types 0 and 50 have none, so a caller must handle an
        // empty name before building a statement with it.
        QTest::newRow("2") << 2 << "SIS_RS_CLIENTE";
        QTest::newRow("10") << 10 << "SIS_RS_EMPRESA";
        QTest::newRow("12") << 12 << "SIS_RS_RAZAOAUTO";
        QTest::newRow("47") << 47 << "SIS_RS_FACTORYNG";
        QTest::newRow("100") << 100 << "sis_rs_fornecedorsemid";
        QTest::newRow("0") << 0 << "";
        QTest::newRow("48") << 48 << "SIS_RS_ASSOCIADO";
        QTest::newRow("50") << 50 << "";
    }
    void tabelasDosTipos()
    {
        QFETCH(int, tipo);
        QFETCH(QString, tabela);
        QCOMPARE(tabelaDoTipoRS(tipo), tabela);
    }

    void nomeDoComputador()
    {
        // The variable takes the place of the machine's own name, but still goes through the same
        // rules: capitals and at most 15 characters.
        qputenv("ARVENTIS_COMPUTADOR", "vornix-demo");
        QCOMPARE(OBTER_NOME_COMPUTADOR(), QStringLiteral("VORNIX-DEMO"));
        qputenv("ARVENTIS_COMPUTADOR", "CAIXA-CENTRAL-01"); // 16 characters
        QCOMPARE(OBTER_NOME_COMPUTADOR(), QStringLiteral("CAIXA-CENTRAL-0"));
        qputenv("ARVENTIS_COMPUTADOR", "FINANCEIRO-0001"); // 15: whole
        QCOMPARE(OBTER_NOME_COMPUTADOR(), QStringLiteral("FINANCEIRO-0001"));
        qunsetenv("ARVENTIS_COMPUTADOR");
        // The real name differs from machine to machine, so just its length and letter case can be
        // checked.
        const QString real = OBTER_NOME_COMPUTADOR();
        QVERIFY(real.size() <= 15);
        QCOMPARE(real, real.toUpper());
    }
};

ARV_TEST_MAIN_SEM_BANCO(tst_RegrasServicos)
#include "tst_regras_servicos.moc"
