/*
 * Tests sign-in, session logging and password change against the test database. The users,
 * passwords, workstations and permissions are inserted once in initTestCase and shared by the
 * tests, while init empties the log tables before each one, so tests may write to the log but must
 * leave the shared rows alone. In the session tests a sign-in takes two steps:
 * CONSISTIR_SESSAO_UNICA checks and closes earlier sessions, then ABRIR_LOG_ACESSO writes the new
 * row and can still refuse. The clock is replaced by a fixed one, so that stored dates and times
 * can be compared exactly.
 */
#include "core/db/conexao.h"
#include "core/db/configuracao_ini.h"
#include "core/db/erro_banco.h"
#include "core/db/relogio.h"
#include "core/db/sessao.h"
#include "core/records/log_acesso.h"
#include "core/records/senha.h"
#include "core/records/usuarios.h"

#include "teste_main.h"

#include <memory>

using namespace arv;
using namespace arv::db;

namespace {

teste::BancoTeste &banco()
{
    return teste::BancoTeste::atual();
}

// Takes the connection name, written ARVENTIS_LOG by the tests, where the script helpers take the
// schema name arventis_log. The Conexao object ends with the call, while callers go on reading the
// returned rows.
Resultado ler(const QString &conexao, const QString &sql, const Parametros &p = {})
{
    Conexao c = ABRIR_CONEXAO(conexao);
    return c.consultar(sql, p);
}

// Builds the stored form of a password for the ACESSO column. Taking the text by value gives the
// scramble a string of its own to work on.
QString embaralhada(QString clara)
{
    return EMBARALHAR_SENHA(clara);
}

// The workstation PC-A is part of the text, so a test can expect this message only when the open
// session is on PC-A. Both CONSISTIR_SESSAO_UNICA and ABRIR_LOG_ACESSO answer with it.
const QString kSessao = QStringLiteral(
    "POR MOTIVO DE SEGURANÇA SEU ACESSO AO SISTEMA  FOI BLOQUEADO,VOCE JA ESTA LOGADO EM OUTRO COMPUTADOR->>>>> PC-A "
    ">>>>> FECHE O SEU ACESSO ,PARA PODER ABRIR OUTRO,OU A SUA MAQUINA TEVE QUEDA DE ENERGIA OU O SISTEMA REINICIOU "
    ",PREENCHA A RCFI PARA LIBERAR O SEU LOG,INFORMANDO CORRETAMENTE O QUE ACONTECEU,SE VOCE JA ESTA LOGADO EM OUTRO "
    "COMPUTADOR ,SAI DO MESMO OU UTILIZE O ACESSO LOGADO ,O SISTEMA NÃO PERMITE O ACESSO SIMULTANEO DE USUARIO AO MESMO PC");

// One text serves an unknown login, a wrong password and a deleted login, so the answer does not
// tell which of them it was.
const QString kNegado = QStringLiteral("ACESSO NEGADO!!!!!!. CERTIFIQUE SE COM O SUPERVISOR O SEU ACESSO.  !");

} // namespace

class tst_SessaoServicos : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Every stamp written under this clock is 2024-03-15 10:20:30. carimboDeUmaLeitura swaps
        // the clock and has to put this one back.
        definirRelogio([] { return QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30)); });
        // The tests rely on these details. Users 7, 9 and 40000 have IDtRS 3 and pass as
        // employees, while 8 has 4 and does not; 40000 also shows that codes exceed 16 bits. Login
        // VELHO is deleted (SIT_REG 'X'), and only CRS 70, user 7, is a supervisor. Workstation 3
        // is limited to permitted users but has none, and 8 is deleted. The scrambled passwords
        // are spliced between quotes, so a new password whose scrambled form holds a quote or a
        // backslash would break the script.
        banco().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_SRS_USUARIO (CUS, NOME, IDtRS, cRS, SIT_REG) VALUES "
                           "(7, 'MARIA SILVA', 3, 70, 'E'), (8, 'JOAO COSTA', 4, 80, 'E'), (9, 'ANA LIMA', 3, 90, 'E'), "
                           "(40000, 'CODIGO GRANDE', 3, 0, 'E');"
                           "INSERT INTO SISINI_ACESSO (USUARIO, ACESSO, CUS, NA_SHA, DT_ATUA, P_FIN, P_FISCAL, SIT_REG) VALUES "
                           "('MARIA', '")
                + embaralhada(QStringLiteral("segredo9")) + QStringLiteral("', 7, 3, '2024-01-10', 'S', 'N', 'E'), "
                "('JOAO', '") + embaralhada(QStringLiteral("abc123")) + QStringLiteral("', 8, 2, NULL, 'N', 'S', 'E'), "
                "('VELHO', '") + embaralhada(QStringLiteral("abc123")) + QStringLiteral("', 9, 1, NULL, 's', 'S', 'X'), "
                "('GRANDE', '") + embaralhada(QStringLiteral("abc123")) + QStringLiteral("', 40000, 4, NULL, 'S', 'S', 'E'), "
                "('EURO', '") + embaralhada(QStringLiteral("¬uro")) + QStringLiteral("', 10, 1, NULL, 'S', 'S', 'E');"
                "INSERT INTO SIS_RS_FUNCIONARIO_SETOR (cRS, SETOR, SIT_REG) VALUES (70, 12, 'E'), (90, 13, 'X');"
                "INSERT INTO sis_rs_empresa_diretoria_depto (DOE, NOME_DEPTO) VALUES (5, 'FINANCAS');"
                "INSERT INTO sis_rs_empresa_diretoria_depto_setor (SETOR, NOME_SETOR, DOE, SIT_REG) VALUES "
                "(12, 'CONTAS A PAGAR', 5, 'E');"
                "INSERT INTO SIS_SRS_SUPERVISOR (CRS, SIT_REG) VALUES (70, 'E');"
                "INSERT INTO ARVENTIS_COMPUTADOR (cCUARV, COMPUTADOR, IDtCUARV, SIT_REG) VALUES "
                "(1, 'LIVRE', 0, 'E'), (2, 'DOIS-USUARIOS', 1, 'E'), (3, 'SEM-PERMITIDO', 1, 'E'), (4, 'DEPTO', 2, 'E'), "
                "(5, 'SETOR', 3, 'E'), (6, 'TIPO4', 4, 'E'), (7, 'VAZIO', NULL, 'E'), (8, 'EXCLUIDO', 0, 'X');"
                "INSERT INTO ARVENTIS_COMPUTADOR_PERMISSAO_USUARIO (cCUARV, CUS) VALUES (2, 8), (2, 7);"
                "INSERT INTO ARVENTIS_COMPUTADOR_PERMISSAO_DEPTO (cCUARV, DOE) VALUES (4, 5);"
                "INSERT INTO ARVENTIS_COMPUTADOR_PERMISSAO_DEPTO_SETOR (cCUARV, SETOR) VALUES (5, 12);"
                "INSERT INTO SIS_CORREIO (cUS_Dest, SPS, SIT_REG) VALUES (7, 925, 'E'), (8, 926, 'E'), (9, 925, 'X');"));
    }

    void cleanupTestCase()
    {
        definirRelogio({});
    }

    void init()
    {
        teste::Servicos::atual().limpar();
        // Tests count the open rows and read them by position, so a row left by an earlier test or
        // data row would shift their results. The arventis schema is not emptied here, since
        // initTestCase fills it just once.
        banco().limpar(QStringLiteral("arventis_log"),
                       {QStringLiteral("ARVENTIS_LOG"), QStringLiteral("zxtemp_log"), QStringLiteral("zxtemp_log_pse")});
    }

    // Single session: another workstation closes the earlier session; the same
    // workstation is refused with the exact text, and nothing is closed.
    void sessaoUnica()
    {
        const qint32 nrA = ABRIR_LOG_ACESSO(7, 3, QStringLiteral("PC-A")).valor;
        QVERIFY(nrA > 0);
        // Adds an area lock of the same user and a session of another user. With the session
        // opened above, that makes three open rows, in NR_LOG order: user 7's session, user 7's
        // lock, user 8's session.
        banco().executarScript(QStringLiteral("arventis_log"),
                               QStringLiteral("INSERT INTO ARVENTIS_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, SIT_REG) VALUES "
                                              "(7, 3, 'PC-A', 'PRENOTA', 'E'), (8, 3, 'PC-A', 'ARVENTIS', 'E')"));

        Verificacao v = CONSISTIR_SESSAO_UNICA(QStringLiteral("ARVENTIS"), 7, QStringLiteral("PC-A"), 3);
        QVERIFY(!v.ok);
        QVERIFY(v.aviso);
        QCOMPARE(v.aviso->texto, kSessao);
        // All three rows must still be open: a refused check may not close anything.
        QCOMPARE(ler(QStringLiteral("ARVENTIS_LOG"),
                     QStringLiteral("SELECT COUNT(*) AS N FROM ARVENTIS_LOG WHERE SIT_REG = 'E'"))[0].texto(u"N"),
                 QStringLiteral("3"));

        // From another workstation the check passes and does the closing itself, before any new
        // session is opened. It closes whatever user 7 has open, whatever the kind, and leaves
        // user 8 alone.
        v = CONSISTIR_SESSAO_UNICA(QStringLiteral("ARVENTIS"), 7, QStringLiteral("PC-B"), 3);
        QVERIFY(v.ok);
        QVERIFY(!v.aviso);
        const Resultado r = ler(QStringLiteral("ARVENTIS_LOG"),
                                QStringLiteral("SELECT CUS, SIT_REG, DT_FECHA, HR_FECHA FROM ARVENTIS_LOG ORDER BY NR_LOG"));
        QCOMPARE(r[0].texto(u"SIT_REG"), QStringLiteral("F")); // session on A
        QCOMPARE(r[0].texto(u"DT_FECHA"), QStringLiteral("2024-03-15"));
        QCOMPARE(r[0].texto(u"HR_FECHA"), QStringLiteral("10:20:30"));
        QCOMPARE(r[1].texto(u"SIT_REG"), QStringLiteral("F")); // the user's area lock too
        QCOMPARE(r[2].texto(u"SIT_REG"), QStringLiteral("E")); // another user's session stays
    }

    void bloqueioDeArea_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("PRENOTA")
            << "PRENOTA"
            << "POR MOTIVO DE SEGURANÇA SEU ACESSO A PRENOTA FOI BLOQUEADO,EXISTE OUTRO USUARIO ->>>> JOAO COSTA >>> "
               "LOGADO NO COMPUTADOR->>>>> PC-A >>>>> AGUARDE O USUARIO DESCONECTAR PARA PROSSEGUIR";
        // An area without a text of its own is still locked: the check refuses but gives no
        // notice, so callers must test ok and not the presence of aviso.
        QTest::newRow("kind outside the table") << "ESTOQUE" << "";
    }
    void bloqueioDeArea()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, texto);
        // User 8 holds the area in module 3 on PC-A, and user 7 then asks for the same three. For
        // an area it is another user's row that blocks, while for the ARVENTIS kind it is the
        // user's own.
        banco().executarScript(QStringLiteral("arventis_log"),
                               QStringLiteral("INSERT INTO ARVENTIS_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, SIT_REG) VALUES "
                                              "(8, 3, 'PC-A', '")
                                   + tipo + QStringLiteral("', 'E')"));
        const Verificacao v = CONSISTIR_SESSAO_UNICA(tipo, 7, QStringLiteral("PC-A"), 3);
        QVERIFY(!v.ok);
        QCOMPARE(v.aviso.has_value(), !texto.isEmpty());
        if (v.aviso)
            QCOMPARE(v.aviso->texto, texto);
        // Another module on the same computer is free.
        QVERIFY(CONSISTIR_SESSAO_UNICA(tipo, 7, QStringLiteral("PC-A"), 4).ok);
    }

    // Two sign-ins of one user on one workstation at the same moment both pass
    // the check (neither session is open yet), and neither check closes the
    // other's session; the database lets only the first opening through.
    void sessaoAbertaAoMesmoTempo()
    {
        // Running check, check, open, open in sequence reproduces what two simultaneous sign-ins
        // do, without threads. Both checks pass because neither one writes an open row.
        QVERIFY(CONSISTIR_SESSAO_UNICA(QStringLiteral("ARVENTIS"), 7, QStringLiteral("PC-A"), 3).ok);
        QVERIFY(CONSISTIR_SESSAO_UNICA(QStringLiteral("ARVENTIS"), 7, QStringLiteral("PC-A"), 3).ok);
        const ComAviso<qint32> primeira = ABRIR_LOG_ACESSO(7, 3, QStringLiteral("PC-A"));
        QVERIFY(primeira.valor > 0);
        QVERIFY(!primeira.aviso);
        // The second check runs after the first opening but read before it.
        const ComAviso<qint32> segunda = ABRIR_LOG_ACESSO(7, 3, QStringLiteral("PC-A"));
        // A refused opening returns 0 and carries the notice, so 0 must not be used as a log
        // number.
        QCOMPARE(segunda.valor, 0);
        QVERIFY(segunda.aviso);
        QCOMPARE(segunda.aviso->texto, kSessao);
        // GROUP_CONCAT joins the numbers of the open rows into one text. It equals the first
        // number only if that row alone is open; a second one would give something like "1,2".
        QCOMPARE(ler(QStringLiteral("ARVENTIS_LOG"),
                     QStringLiteral("SELECT GROUP_CONCAT(NR_LOG) AS N FROM ARVENTIS_LOG WHERE SIT_REG = 'E'"))[0]
                     .texto(u"N"),
                 QString::number(primeira.valor));
        // Another module or workstation of the same user is no clash.
        QVERIFY(ABRIR_LOG_ACESSO(7, 4, QStringLiteral("PC-A")).valor > 0);
        QVERIFY(ABRIR_LOG_ACESSO(7, 3, QStringLiteral("PC-B")).valor > 0);
    }

    // Two sign-ins of one user on two workstations at the same moment both pass the
    // check, each before the other's session is open; the later opening closes the
    // earlier session, and one stays open.
    void sessaoAbertaEmOutroComputadorAoMesmoTempo()
    {
        QVERIFY(CONSISTIR_SESSAO_UNICA(QStringLiteral("ARVENTIS"), 7, QStringLiteral("PC-A"), 3).ok);
        QVERIFY(CONSISTIR_SESSAO_UNICA(QStringLiteral("ARVENTIS"), 7, QStringLiteral("PC-B"), 3).ok);
        // Both checks ran before any session existed, so neither could close the other's. The
        // closing seen below must therefore come from the second ABRIR_LOG_ACESSO.
        const ComAviso<qint32> a = ABRIR_LOG_ACESSO(7, 3, QStringLiteral("PC-A"));
        const ComAviso<qint32> b = ABRIR_LOG_ACESSO(7, 3, QStringLiteral("PC-B"));
        QVERIFY(a.valor > 0);
        QVERIFY(!a.aviso);
        QVERIFY(b.valor > 0);
        QVERIFY(!b.aviso);
        const Resultado r = ler(QStringLiteral("ARVENTIS_LOG"),
                                QStringLiteral("SELECT NR_LOG, SIT_REG, DT_FECHA, HR_FECHA FROM ARVENTIS_LOG ORDER BY NR_LOG"));
        // Two rows in NR_LOG order: the session on PC-A, closed and stamped by the test clock,
        // then the one on PC-B, still open. Neither opening gives a notice, since a different
        // workstation replaces a session where the same one is refused.
        QCOMPARE(r.linhas(), 2);
        QCOMPARE(r[0].texto(u"NR_LOG"), QString::number(a.valor));
        QCOMPARE(r[0].texto(u"SIT_REG"), QStringLiteral("F"));
        QCOMPARE(r[0].texto(u"DT_FECHA"), QStringLiteral("2024-03-15"));
        QCOMPARE(r[0].texto(u"HR_FECHA"), QStringLiteral("10:20:30"));
        QCOMPARE(r[1].texto(u"NR_LOG"), QString::number(b.valor));
        QCOMPARE(r[1].texto(u"SIT_REG"), QStringLiteral("E"));
    }

    // Rows are found again by their own key, even when two are written in the same second.
    void linhasAchadasPelaChave()
    {
        const qint32 a = ABRIR_LOG_ACESSO(7, 3, QStringLiteral("PC-A")).valor;
        const qint32 b = ABRIR_LOG_ACESSO(7, 3, QStringLiteral("PC-B")).valor;
        QVERIFY(a > 0);
        // The clock stands still, so both rows have the same date and time. Finding the new row by
        // its time could return the wrong one; the consecutive numbers show that each call
        // returned its own key.
        QCOMPARE(b, a + 1);
        const Resultado r = ler(QStringLiteral("ARVENTIS_LOG"), QStringLiteral("SELECT * FROM ARVENTIS_LOG WHERE NR_LOG = ?"),
                                {b});
        QCOMPARE(r[0].texto(u"TIPO_LOG"), QStringLiteral("ARVENTIS"));
        QCOMPARE(r[0].texto(u"DT_ABRE"), QStringLiteral("2024-03-15"));
        QCOMPARE(r[0].texto(u"HR_ABRE"), QStringLiteral("10:20:30"));
        QCOMPARE(r[0].texto(u"SIT_REG"), QStringLiteral("E"));

        // CMS is not set on this object, yet the row read below must hold 3, the module that
        // session b was opened with.
        Sessao s;
        s.CUS = 7;
        s.NR_LOG = b;
        s.cCUARV = 2;
        // The same screen is opened twice in the same second by the same user, so only the key
        // tells the two rows apart.
        const qint32 n1 = ABRIR_LOG_FORMULARIO(35101, s);
        const qint32 n2 = ABRIR_LOG_FORMULARIO(35101, s);
        QVERIFY(n1 > 0);
        QCOMPARE(n2, n1 + 1);
        const Resultado f =
            ler(QStringLiteral("ARVENTIS_LOG"), QStringLiteral("SELECT * FROM zxtemp_log WHERE nLOG = ?"), {n1});
        QCOMPARE(f[0].texto(u"NR_LOG"), QString::number(b));
        QCOMPARE(f[0].texto(u"cCUARV"), QStringLiteral("2"));
        QCOMPARE(f[0].texto(u"CMS"), QStringLiteral("3"));
        QCOMPARE(f[0].texto(u"PRC"), QStringLiteral("35101"));
        QCOMPARE(f[0].texto(u"CUS"), QStringLiteral("7"));
    }

    // A row's date and time come from one reading of the clock: a save that reads
    // them apart at midnight would stamp the row a day early.
    void carimboDeUmaLeitura_data()
    {
        QTest::addColumn<QString>("rotina");
        QTest::addColumn<QString>("sql");
        // Each statement names its date column D and its time column H, so one body can check all
        // routines. The filter on PC-M leaves out the row that the body inserts for user 7.
        QTest::newRow("session opened") << QStringLiteral("ABRIR_LOG_ACESSO")
                                        << QStringLiteral("SELECT DT_ABRE AS D, HR_ABRE AS H FROM ARVENTIS_LOG "
                                                          "WHERE COMPUTADOR = 'PC-M'");
        QTest::newRow("screen session opened") << QStringLiteral("ABRIR_LOG_FORMULARIO")
                                               << QStringLiteral("SELECT DT_EM AS D, HR_EM AS H FROM zxtemp_log");
        QTest::newRow("sessions closed") << QStringLiteral("FECHAR_LOG_ACESSO")
                                         << QStringLiteral("SELECT DT_FECHA AS D, HR_FECHA AS H FROM ARVENTIS_LOG");
        QTest::newRow("rows closed") << QStringLiteral("FECHAR_LOG_FORMULARIO")
                                     << QStringLiteral("SELECT DT_FECHA AS D, HR_FECHA AS H FROM ARVENTIS_LOG");
        QTest::newRow("sign-in closes") << QStringLiteral("CONSISTIR_SESSAO_UNICA")
                                        << QStringLiteral("SELECT DT_FECHA AS D, HR_FECHA AS H FROM ARVENTIS_LOG");
    }

    void carimboDeUmaLeitura()
    {
        QFETCH(QString, rotina);
        QFETCH(QString, sql);
        // Gives the closing routines one open session to close. The two opening routines ignore
        // it: one writes for user 9 on PC-M, the other writes to zxtemp_log.
        banco().executarScript(QStringLiteral("arventis_log"),
                               QStringLiteral("INSERT INTO ARVENTIS_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, SIT_REG) VALUES "
                                              "(7, 3, 'PC-A', 'ARVENTIS', 'E')"));
        // The clock turns midnight just after its first reading.
        auto leituras = std::make_shared<int>(0);
        definirRelogio([leituras] {
            return (*leituras)++ == 0 ? QDateTime(QDate(2024, 3, 15), QTime(23, 59, 59, 999))
                                      : QDateTime(QDate(2024, 3, 16), QTime(0, 0, 0));
        });
        if (rotina == u"ABRIR_LOG_ACESSO") {
            QVERIFY(ABRIR_LOG_ACESSO(9, 3, QStringLiteral("PC-M")).valor > 0);
        } else if (rotina == u"ABRIR_LOG_FORMULARIO") {
            Sessao s;
            s.CUS = 7;
            QVERIFY(ABRIR_LOG_FORMULARIO(35101, s) > 0);
        } else if (rotina == u"FECHAR_LOG_ACESSO") {
            FECHAR_LOG_ACESSO(QStringLiteral("ARVENTIS"), 7);
        } else if (rotina == u"FECHAR_LOG_FORMULARIO") {
            FECHAR_LOG_FORMULARIO(QStringLiteral("ARVENTIS"), 7);
        } else {
            // Signing in from PC-B makes the check close the session on PC-A, and it is that
            // closing stamp which is examined.
            QVERIFY(CONSISTIR_SESSAO_UNICA(QStringLiteral("ARVENTIS"), 7, QStringLiteral("PC-B"), 3).ok);
        }
        // The fixed clock returns before the comparisons, because a failed QCOMPARE leaves the
        // method at once and would hand the midnight clock to the tests that follow.
        definirRelogio([] { return QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30)); });
        const Resultado r = ler(QStringLiteral("ARVENTIS_LOG"), sql);
        QCOMPARE(r.linhas(), 1);
        const QString carimbo = r[0].texto(u"D") + u' ' + r[0].texto(u"H");
        // Either moment is right as long as both halves belong to it. Two readings would mix them:
        // date first gives 2024-03-15 00:00:00, a day early, and time first gives 2024-03-16
        // 23:59:59.
        QVERIFY2(carimbo == u"2024-03-15 23:59:59" || carimbo == u"2024-03-16 00:00:00", qPrintable(carimbo));
    }

    void fechamentos()
    {
        banco().executarScript(QStringLiteral("arventis_log"),
                               QStringLiteral("INSERT INTO ARVENTIS_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, SIT_REG) VALUES "
                                              "(7, 3, 'PC-A', 'ARVENTIS', 'E'), (7, 3, 'PC-A', 'PRENOTA', 'E');"
                                              "INSERT INTO zxtemp_log (CUS, SIT_REG) VALUES (7, 'E'), (8, 'E');"
                                              "INSERT INTO zxtemp_log_pse (CUS, SIT_REG) VALUES (7, 'E');"));
        const QString abertas = QStringLiteral("SELECT TIPO_LOG FROM ARVENTIS_LOG WHERE SIT_REG = 'E'");
        // FECHAR_LOG_ACESSO closes only rows of the kind it is given, so the user's PRENOTA lock
        // outlives the session.
        FECHAR_LOG_ACESSO(QStringLiteral("ARVENTIS"), 7);
        Resultado r = ler(QStringLiteral("ARVENTIS_LOG"), abertas);
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"TIPO_LOG"), QStringLiteral("PRENOTA")); // the area lock stays
        // With the same arguments, FECHAR_LOG_FORMULARIO goes further: it also closes the PRENOTA
        // row that the call above left open. The two routines are not interchangeable.
        QCOMPARE(FECHAR_LOG_FORMULARIO(QStringLiteral("ARVENTIS"), 7), 0);
        QVERIFY(ler(QStringLiteral("ARVENTIS_LOG"), abertas).vazio());

        // Between them these two kinds clear user 7 from zxtemp_log and zxtemp_log_pse, so the
        // joined query must find just the row of user 8.
        FECHAR_LOG_FORMULARIO(QStringLiteral("FORMULARIO_PSE"), 7);
        FECHAR_LOG_FORMULARIO(QStringLiteral("FORMULARIO"), 7);
        r = ler(QStringLiteral("ARVENTIS_LOG"),
                QStringLiteral("SELECT CUS, DT_FECHA FROM zxtemp_log WHERE SIT_REG = 'E' UNION ALL "
                               "SELECT CUS, DT_FECHA FROM zxtemp_log_pse WHERE SIT_REG = 'E'"));
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"CUS"), QStringLiteral("8"));
        // The first argument is a kind from a known set and not a table name: even the name of an
        // existing table raises ErroBanco.
        QVERIFY_THROWS_EXCEPTION(ErroBanco, FECHAR_LOG_FORMULARIO(QStringLiteral("zxtemp_log"), 7));
    }

    void correio()
    {
        // Mail counts when a live row for the user has SPS 925. Users 8 and 9 each miss one of the
        // two conditions.
        QVERIFY(VERIFICAR_CORREIO(7));
        QVERIFY(!VERIFICAR_CORREIO(8)); // another status
        QVERIFY(!VERIFICAR_CORREIO(9)); // deleted
    }

    void validarUsuario_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<int>("modulo");
        QTest::addColumn<int>("cus");
        QTest::addColumn<QString>("mensagem");
        const QString fin = QStringLiteral(" ACESSO NÃO PERMITIDO AO MODULO FINANCEIRO-VERIFIQUE O SEU MODELO DE ACESSO COM "
                                           "O SUPERVISOR DO SISTEMA");
        QTest::newRow("signs in") << "MARIA" << "segredo9" << 3 << 7 << "";
        // Outer blanks of the password are ignored and the login may be typed in any letter case,
        // but the password's own letter case counts.
        QTest::newRow("blanks around the password") << "MARIA" << "  segredo9 " << 3 << 7 << "";
        QTest::newRow("login in another letter case") << "maria" << "segredo9" << 3 << 7 << "";
        QTest::newRow("password in another letter case") << "MARIA" << "SEGREDO9" << 3 << 0 << kNegado;
        QTest::newRow("unknown login") << "NINGUEM" << "x" << 3 << 0 << kNegado;
        QTest::newRow("deleted login") << "VELHO" << "abc123" << 3 << 0 << kNegado;
        QTest::newRow("typed text cannot change the statement") << "MARIA' OR '1'='1" << "segredo9" << 3 << 0 << kNegado;
        // JOAO has P_FIN 'N' and P_FISCAL 'S', so the same login and password fail for module 3
        // and pass for module 6. A module refusal has its own text and also returns code 0.
        QTest::newRow("module flag N") << "JOAO" << "abc123" << 3 << 0 << fin;
        QTest::newRow("fiscal flag S") << "JOAO" << "abc123" << 6 << 8 << "";
        QTest::newRow("fiscal flag N") << "MARIA" << "segredo9" << 6 << 0
                                       << " ACESSO NÃO PERMITIDO AO MODULO FISCAL-VERIFIQUE O SEU MODELO DE ACESSO COM O "
                                          "SUPERVISOR DO SISTEMA";
        // 2033 is a screen with no module flag behind it, so JOAO gets in.
        QTest::newRow("password change screen") << "JOAO" << "abc123" << 2033 << 8 << "";
        QTest::newRow("user code above 16 bits") << "GRANDE" << "abc123" << 3 << 40000 << "";
        // The scramble keeps the low byte of each character only: "€uro" and
        // "Ƭuro" would pass for "¬uro".
        QTest::newRow("stored single-byte password") << "EURO" << "¬uro" << 3 << 10 << "";
        // The stored password is ¬uro. Without a test for characters that cannot be stored, €
        // (20AC) and Ƭ (01AC) would shrink to AC, the code of ¬, and match it.
        QTest::newRow("character beyond the stored form") << "EURO" << "€uro" << 3 << 0 << kNegado;
        QTest::newRow("another one with the same low byte") << "EURO" << "Ƭuro" << 3 << 0 << kNegado;
    }
    void validarUsuario()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, senha);
        QFETCH(int, modulo);
        QFETCH(int, cus);
        QFETCH(QString, mensagem);
        // The result is the user code on success and 0 on refusal, with the reason in aviso.
        const ComAviso<qint32> r = VALIDAR_USUARIO(usuario, senha, modulo);
        QCOMPARE(r.valor, cus);
        QCOMPARE(r.aviso ? r.aviso->texto : QString(), mensagem);
        if (mensagem == kNegado) {
            QCOMPARE(r.aviso->titulo, QStringLiteral("ATENÇÃO"));
            QCOMPARE(r.aviso->icone, Aviso::Icone::Exclamacao);
        }
        // VALIDAR_USUARIO changes the caller's own string: "  segredo9 " is "segredo9" after the
        // call. Code that needs the text as typed has to copy it first.
        QCOMPARE(senha, senha.trimmed()); // rewritten trimmed
    }

    void computador_data()
    {
        QTest::addColumn<int>("cus");
        QTest::addColumn<int>("estacao");
        QTest::addColumn<int>("setor");
        QTest::addColumn<int>("depto");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("mensagem");
        const QString fim = QStringLiteral(" NÃO ESTA HABILITADO A USAR ESTE PC ,VERIFIQUE A SUA CONFIGURAÇÃO DE SEGURANÇA "
                                           "PARA PODER ACESSAR ESTE PC");
        const QString inicio = QStringLiteral("POR MOTIVO DE SEGURANCA - CTRL PC - O SEU USUARIO , ");
        const QString naoAchado = QStringLiteral("Este Computador Não Foi Localizado ,Pelo Sistema ,Verifique Com o "
                                                 "Supervisor Do Sistema O Acesso Deste PC,CADADSTRO NÃO LOCALIZADO");
        // Types 0 and 4 and a null type put no limit on the user, so user 8 passes without any
        // permission row.
        QTest::newRow("type 0") << 8 << 1 << 0 << 0 << true << "";
        QTest::newRow("empty type") << 8 << 7 << 0 << 0 << true << "";
        QTest::newRow("type 4") << 8 << 6 << 0 << 0 << true << "";
        QTest::newRow("not registered") << 7 << 0 << 0 << 0 << false << naoAchado;
        QTest::newRow("deleted workstation") << 7 << 8 << 0 << 0 << false << naoAchado;
        QTest::newRow("first permitted user") << 8 << 2 << 0 << 0 << true << "";
        // Workstation 2 lists user 8 and then user 7. Both must pass, so the check may not stop at
        // the first permission row.
        QTest::newRow("second permitted user") << 7 << 2 << 0 << 0 << true << "";
        QTest::newRow("user not permitted") << 9 << 2 << 0 << 0 << false << QString(inicio + u"-USUARIO-" + fim);
        // With no permission row at all the answer is a refusal without a notice, unlike the row
        // above, where others are listed and user 9 gets a text.
        QTest::newRow("no permitted user") << 7 << 3 << 0 << 0 << false << "";
        QTest::newRow("department") << 7 << 4 << 12 << 5 << true << "";
        // User 7 belongs to department 5 in the shared rows, yet passing 6 is refused: the check
        // trusts the department and sector it is given. The caller has to read them first, as
        // OBTER_SETOR_USUARIO and OBTER_DEPARTAMENTO do.
        QTest::newRow("other department") << 7 << 4 << 12 << 6 << false << QString(inicio + u"DEPTO DO USUARIO" + fim);
        QTest::newRow("sector") << 7 << 5 << 12 << 5 << true << "";
        QTest::newRow("other sector") << 7 << 5 << 13 << 5 << false << QString(inicio + u"SETOR DO USUARIO" + fim);
    }
    void computador()
    {
        QFETCH(int, cus);
        QFETCH(int, estacao);
        QFETCH(int, setor);
        QFETCH(int, depto);
        QFETCH(bool, ok);
        QFETCH(QString, mensagem);
        const Verificacao v = CONSISTIR_COMPUTADOR(cus, estacao, setor, depto);
        QCOMPARE(v.ok, ok);
        QCOMPARE(v.aviso ? v.aviso->texto : QString(), mensagem);
    }

    void leitoresDoUsuario()
    {
        QCOMPARE(OBTER_SETOR_USUARIO(7), 12);
        QCOMPARE(OBTER_SETOR_USUARIO(8), 0);  // not an employee
        QCOMPARE(OBTER_SETOR_USUARIO(9), 0);  // sector row deleted
        // The sector leads to its department, 12 to 5. Sector 0, which is what a user without a
        // sector gets, gives department 0, so the two calls can be chained.
        QCOMPARE(OBTER_DEPARTAMENTO(12), 5);
        QCOMPARE(OBTER_DEPARTAMENTO(0), 0);
        QCOMPARE(OBTER_NOME_USUARIO(7), QStringLiteral("MARIA SILVA"));
        QCOMPARE(OBTER_NOME_USUARIO(999), QStringLiteral("NÃO IDENTIFICADO"));
        // User 9's login row is deleted and has level 1. The first reader still returns that
        // level, the second treats the row as missing and returns 0, so choosing between them
        // decides whether a removed login keeps its level.
        QCOMPARE(OBTER_NIVEL_ACESSO(9), 1);   // a deleted row still counts
        QCOMPARE(OBTER_NIVEL_ACESSO_2(9), 0); // live rows only
        QCOMPARE(OBTER_NIVEL_ACESSO_2(7), 3);
        const QDate sessao(2024, 3, 15);
        // The date comes back as day/month/year text. User 8 has no change date and gets the
        // session date passed in, while a user without a password row gets an empty text.
        QCOMPARE(OBTER_DATA_SENHA(7, sessao).valor, QStringLiteral("10/01/2024"));
        QCOMPARE(OBTER_DATA_SENHA(8, sessao).valor, QStringLiteral("15/03/2024")); // never changed
        QCOMPARE(OBTER_DATA_SENHA(999, sessao).valor, QString());
    }

    void novaSenha_data()
    {
        QTest::addColumn<int>("operacao");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QString>("login");
        QTest::addColumn<int>("cus");
        QTest::addColumn<int>("nivel");
        QTest::addColumn<QString>("mensagem");
        const QString fraca = QStringLiteral("NIVEL DE SEGURANÇA DA SENHA É MUITO BAIXA ,REDEFINA A SENHA ,PROCURE "
                                             "COMBINAR LETRAS COM NUMEROS");
        const QString funcional = QStringLiteral("ESTE USUARIO NÃO PODE ASSUMIR O NIVEL DE ACESSO FUNCIONAL,POIS O MESMO "
                                                 "NÃO SE TRATA DE UM FUNCIONARIO DA EMPRESA");
        // The login length is tested before the password: "MA" gives the login message even when
        // the password "ab" is too short as well.
        QTest::newRow("short login") << 2033 << "nova123" << "MA" << 7 << 3 << "USUARIO INVALIDO";
        QTest::newRow("short password") << 2033 << "ab" << "MARIA" << 7 << 3 << "SENHA INVALIDA";
        // The length is measured with the blanks, so " ab " counts as four characters and passes
        // where "ab" fails.
        QTest::newRow("short password between blanks passes the length")
            << 2033 << " ab " << "MARIA" << 7 << 3 << "";
        QTest::newRow("current password") << 2033 << "segredo9" << "MARIA" << 7 << 3
                                          << "ESTA SENHA NÃO E PERMITIDA ,UTILIZE OUTRA SENHA";
        // The current password is refused only together with the current login; under the new
        // login MARIA2 it is accepted.
        QTest::newRow("new login, same password") << 2033 << "segredo9" << "MARIA2" << 7 << 3 << "";
        QTest::newRow("short login, whatever the password") << 2033 << "ab" << "MA" << 7 << 3 << "USUARIO INVALIDO";
        // The lookup matches the current password in another letter case; only the
        // first-login code takes that as a login in use.
        QTest::newRow("2033 current password in capitals") << 2033 << "SEGREDO9" << "MARIA" << 7 << 3 << "";
        QTest::newRow("2032 current password in capitals") << 2032 << "SEGREDO9" << "MARIA" << 7 << 3 << "";
        QTest::newRow("2030 current password in capitals")
            << 2030 << "SEGREDO9" << "MARIA" << 7 << 3 << "ESTE USUARIO JA EXISTE  ,UTILIZE OUTRO USUARIO";
        // With the exact password, the rule against reusing it answers before the rule on a login
        // in use, which is why 2030 gives a different message here than for the capitals.
        QTest::newRow("2030 current password") << 2030 << "segredo9" << "MARIA" << 7 << 3
                                               << "ESTA SENHA NÃO E PERMITIDA ,UTILIZE OUTRA SENHA";
        QTest::newRow("five ascending digits") << 2033 << "12345" << "MARIA" << 7 << 3 << "";
        QTest::newRow("three-letter word") << 2033 << "abc" << "MARIA" << 7 << 3 << "";
        QTest::newRow("weak, with blanks") << 2033 << " 1234 " << "MARIA" << 7 << 3 << fraca;
        QTest::newRow("login of another live user")
            << 2033 << "nova123" << "JOAO" << 7 << 3 << "ESTE USUARIO JA EXISTE  ,UTILIZE OUTRO USUARIO";
        // VELHO belongs to a deleted row, so its login can be taken, unlike JOAO, which belongs to
        // a live one.
        QTest::newRow("login of a deleted row is free") << 2033 << "nova123" << "VELHO" << 7 << 3 << "";
        QTest::newRow("accepted") << 2033 << "nova123" << "MARIA" << 7 << 3 << "";
        // Operation 2031 skips the tests on login and password length, as "x" and an empty login
        // show. It first needs a password row, and user 99 has none.
        QTest::newRow("2031 no password row")
            << 2031 << "x" << "" << 99 << 1
            << "ESTE USUARIO NAO POSSUI CADASTRO DE SENHA,POR FAVOR PROVIDENCIE O CADASTRO DA SENHA PARA DEPOIS ATUALIZAR "
               "AS PERMISSOES ";
        // Levels 2 and 3 are kept for employees, and user 8 has IDtRS 4. User 40000 is an employee
        // but has no supervisor row and so fails the next condition at level 3; user 7 meets both.
        QTest::newRow("2031 supplier at level 3") << 2031 << "x" << "" << 8 << 3 << funcional;
        QTest::newRow("2031 supplier at level 2") << 2031 << "x" << "" << 8 << 2 << funcional;
        QTest::newRow("2031 employee without supervisor row")
            << 2031 << "x" << "" << 40000 << 3 << "ESTE USUARIO NÃO POSSUI CADASTRO DE SUPERVISOR";
        QTest::newRow("2031 supervisor") << 2031 << "x" << "" << 7 << 3 << "";
        // Levels 1 and 4 skip the employee and supervisor conditions, so user 8 gets as far as the
        // weak list. The password is compared untrimmed there: "1111" is refused and "1111 "
        // passes.
        QTest::newRow("2031 level 4: weak list alone") << 2031 << "2222" << "" << 8 << 4 << fraca;
        QTest::newRow("2031 level 1: weak list alone") << 2031 << "1111" << "" << 8 << 1 << fraca;
        QTest::newRow("2031 level 1, untrimmed") << 2031 << "1111 " << "" << 8 << 1 << "";
        QTest::newRow("code 0: weak list alone") << 0 << "2323" << "" << 0 << 0 << fraca;
        QTest::newRow("code 0, untrimmed") << 0 << " 2323" << "" << 0 << 0 << "";
        QTest::newRow("character beyond the stored form")
            << 2033 << "€uro12" << "MARIA" << 7 << 3
            << "A SENHA NÃO PODE CONTER O CARACTER ( € ) ,ELE NÃO PODE SER GRAVADO ,UTILIZE LETRAS ,NUMEROS E SINAIS "
               "DO TECLADO";
        // Twenty-three letters put the 0 at position 24, where it equals its mask. The message
        // names the offending character, so the user knows what to replace.
        QTest::newRow("character its mask turns into NUL")
            << 2033 << QString(QString(23, u'a') + u'0') << "MARIA" << 7 << 3
            << "A SENHA NÃO PODE CONTER O CARACTER ( 0 ) ,ELE NÃO PODE SER GRAVADO ,UTILIZE LETRAS ,NUMEROS E SINAIS "
               "DO TECLADO";
    }
    void novaSenha()
    {
        QFETCH(int, operacao);
        QFETCH(QString, senha);
        QFETCH(QString, login);
        QFETCH(int, cus);
        QFETCH(int, nivel);
        QFETCH(QString, mensagem);
        const Verificacao v = CONSISTIR_NOVA_SENHA(operacao, senha, login, cus, nivel);
        // Every refusal expected here comes with a text, so an empty message can stand for
        // acceptance. CONSISTIR_COMPUTADOR and CONSISTIR_SESSAO_UNICA can refuse in silence, which
        // is why their tests check ok separately.
        QCOMPARE(v.ok, mensagem.isEmpty());
        QCOMPARE(v.aviso ? v.aviso->texto : QString(), mensagem);
    }
};

ARV_TEST_MAIN(tst_SessaoServicos)
#include "tst_sessao_servicos.moc"
