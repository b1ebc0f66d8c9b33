#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/sessao.h"
#include "core/db/unidade_trabalho.h"
#include "core/records/chaves.h"

#include "teste_main.h"

#include <QScopeGuard>

#include <memory>
#include <thread>

using namespace arv;
using namespace arv::db;

namespace {

// Statements this connection's session has sent so far (the reading included).
qint64 comandosDaSessao(Conexao &c)
{
    return c.valor(QStringLiteral("SELECT VARIABLE_VALUE FROM information_schema.SESSION_STATUS "
                                  "WHERE VARIABLE_NAME = 'QUESTIONS'"))
        .value_or(QString())
        .toLongLong();
}

QString valorEmOutra(const QString &sql)
{
    Conexao c = abrirPorTexto(teste::BancoTeste::atual().textoConexao(
        teste::BancoTeste::atual().nomeBanco(QStringLiteral("arventis"))));
    return c.valor(sql).value_or(QString());
}

} // namespace

class tst_Chaves : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("CREATE TABLE IF NOT EXISTS FIN_RECEITA (NR_RECEITA INT NOT NULL PRIMARY KEY, SPS INT, SIT_REG CHAR(1));"
                           "CREATE TABLE IF NOT EXISTS FIN_RECEITA_RELFAT (NR_FAT INT NOT NULL PRIMARY KEY);"
                           "CREATE TABLE IF NOT EXISTS FIN_DESPESA_DUPLICATA (NR_DUPLICATA INT NOT NULL AUTO_INCREMENT PRIMARY KEY, "
                           "SPS INT, SIT_REG CHAR(1));"));
    }

    void init()
    {
        teste::BancoTeste::atual().limpar(QStringLiteral("arventis"),
                                          {QStringLiteral("FIN_RECEITA"), QStringLiteral("FIN_RECEITA_RELFAT"),
                                           QStringLiteral("FIN_DESPESA_DUPLICATA")});
    }

    void gerarNumero()
    {
        Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        {
            Transacao t(c);
            QCOMPARE(GERAR_NUMERO(c, QStringLiteral("RECEITA")), 1); // empty table
        }
        c.executar(QStringLiteral("INSERT INTO FIN_RECEITA (NR_RECEITA) VALUES (1), (2), (7)"));
        Transacao t(c);
        QCOMPARE(GERAR_NUMERO(c, QStringLiteral("RECEITA")), 8);
    }

    // The counter only goes up: a number handed out is never handed out again,
    // even when its row is gone, and a key that another module of the suite wrote
    // meanwhile is passed over. A save that rolls back gives its number back.
    void contadorSoSobe()
    {
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("arventis"), QStringLiteral("UPDATE ARVENTIS_NUMERADOR SET ULTIMO = 0 WHERE PALAVRA = 'RECEITA'"));
        Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        auto proximo = [&c](bool confirmar) {
            return emTransacao(c, [&](Conexao &t) {
                const qint32 n = GERAR_NUMERO(t, QStringLiteral("RECEITA"));
                t.executar(QStringLiteral("INSERT INTO FIN_RECEITA (NR_RECEITA) VALUES (?)"), {n});
                if (!confirmar)
                    throw ErroBanco(QStringLiteral("desfeito"));
                return n;
            });
        };
        QCOMPARE(proximo(true), 1);
        QCOMPARE(proximo(true), 2);
        QVERIFY_THROWS_EXCEPTION(ErroBanco, proximo(false));
        QCOMPARE(proximo(true), 3); // the rolled-back 3 comes back
        c.executar(QStringLiteral("DELETE FROM FIN_RECEITA"));
        QCOMPARE(proximo(true), 4); // 1 to 3 are gone, never handed out again
        c.executar(QStringLiteral("INSERT INTO FIN_RECEITA (NR_RECEITA) VALUES (50)")); // another module's row
        QCOMPARE(proximo(true), 51);
        QCOMPARE(c.valor(QStringLiteral("SELECT ULTIMO FROM ARVENTIS_NUMERADOR WHERE PALAVRA = 'RECEITA'")).value(),
                 QStringLiteral("51"));
    }

    // A keyword without its counter row (a database without the seed) gets one
    // created outside the save, so the save locks a row and never a gap.
    void contadorCriadoQuandoFalta()
    {
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("arventis"), QStringLiteral("DELETE FROM ARVENTIS_NUMERADOR WHERE PALAVRA = 'RECEITA';"
                                                       "INSERT INTO FIN_RECEITA (NR_RECEITA) VALUES (20)"));
        Conexao a = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        Transacao ta(a);
        QCOMPARE(GERAR_NUMERO(a, QStringLiteral("RECEITA")), 21);
        QCOMPARE(valorEmOutra(QStringLiteral("SELECT ULTIMO FROM ARVENTIS_NUMERADOR WHERE PALAVRA = 'RECEITA'")),
                 QStringLiteral("0")); // created, and committed on its own
        ta.confirmar();
        Conexao b = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        Transacao tb(b);
        QCOMPARE(GERAR_NUMERO(b, QStringLiteral("RECEITA")), 22);
    }

    // On the save's own connection the number costs the lock of its counter row
    // and the move of the counter: whether the counter row exists and the
    // table's greatest key are read on another connection.
    void numeroComTravaEAtualizacao()
    {
        Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        c.executar(QStringLiteral("INSERT INTO FIN_RECEITA (NR_RECEITA) VALUES (30)"));
        Transacao t(c);
        // Every statement met before, so each run of it counts once.
        for (int i = 0; i < 3; ++i) {
            comandosDaSessao(c);
            GERAR_NUMERO(c, QStringLiteral("RECEITA"));
        }
        const qint64 a = comandosDaSessao(c);
        const qint64 leitura = comandosDaSessao(c) - a;
        const qint64 antes = comandosDaSessao(c);
        QVERIFY(GERAR_NUMERO(c, QStringLiteral("RECEITA")) > 30);
        QCOMPARE(comandosDaSessao(c) - antes - leitura, 2);
    }

    void palavras_data()
    {
        QTest::addColumn<QString>("palavra");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("coluna");
        QTest::newRow("RECEITA") << "RECEITA" << "FIN_RECEITA" << "NR_RECEITA";
        QTest::newRow("PREFATURA first entry") << "PREFATURA" << "FIN_RECEITA_RELFAT" << "NR_FAT";
        QTest::newRow("CTRLEPF first entry") << "CTRLEPF" << "OS_CTRLEPF" << "NR_CTRLEPF";
        QTest::newRow("BAIXA") << "BAIXA" << "fin_conta_opcx_baixa" << "NR_BAIXA";
        QTest::newRow("DUPLICATA") << "DUPLICATA" << "FIN_DESPESA_DUPLICATA" << "NR_DUPLICATA";
        QTest::newRow("VNRXML last") << "VNRXML" << "FISCAL_ARQXML_ENTRADA" << "VNRXML";
        QTest::newRow("freight refund invoice") << "REEMBOLSO FRETE" << "FIN_RECEITA" << "NR_FATURA";
        QTest::newRow("letter case") << "receita" << "" << "";
        QTest::newRow("not in the table") << "ACERTO" << "" << "";
    }
    void palavras()
    {
        QFETCH(QString, palavra);
        QFETCH(QString, tabela);
        QFETCH(QString, coluna);
        QString t, c;
        QCOMPARE(tabelaDaPalavra(palavra, &t, &c), !tabela.isEmpty());
        QCOMPARE(t, tabela);
        QCOMPARE(c, coluna);
    }

    void gerarNumeroRecusaForaDaTabelaOuSemTransacao()
    {
        Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        QVERIFY_THROWS_EXCEPTION(ErroBanco, GERAR_NUMERO(c, QStringLiteral("RECEITA")));
        Transacao t(c);
        QVERIFY_THROWS_EXCEPTION(ErroBanco, GERAR_NUMERO(c, QStringLiteral("receita")));
    }

    // Two workstations asking at once: the second waits for the first's row.
    void gerarNumeroSobTrava()
    {
        Conexao a = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        Conexao b = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        a.executar(QStringLiteral("INSERT INTO FIN_RECEITA_RELFAT (NR_FAT) VALUES (1)"));
        b.executar(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1"));
        Transacao ta(a);
        const qint32 n = GERAR_NUMERO(a, QStringLiteral("PREFATURA"));
        QCOMPARE(n, 2);
        {
            Transacao tb(b);
            QVERIFY_THROWS_EXCEPTION(ErroBanco, GERAR_NUMERO(b, QStringLiteral("PREFATURA"))); // lock wait timeout
        }
        a.executar(QStringLiteral("INSERT INTO FIN_RECEITA_RELFAT (NR_FAT) VALUES (?)"), {n});
        ta.confirmar();
        Transacao tb(b);
        QCOMPARE(GERAR_NUMERO(b, QStringLiteral("PREFATURA")), 3);
        b.executar(QStringLiteral("SET SESSION innodb_lock_wait_timeout = DEFAULT"));
    }

    // Workstation A holds the counter, B waits behind it, and another module of the
    // suite, which numbers the table without the counter, commits the next key
    // meanwhile. When A gives its save up, B passes over that key: the greatest key
    // is read once B holds the lock, not before.
    void chaveGravadaDuranteAEspera()
    {
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("UPDATE ARVENTIS_NUMERADOR SET ULTIMO = 0 WHERE PALAVRA = 'PREFATURA'"));
        Conexao a = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        Conexao outroModulo = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        Conexao b = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        auto ta = std::make_unique<Transacao>(a);
        QCOMPARE(GERAR_NUMERO(a, QStringLiteral("PREFATURA")), 1);

        qint32 deB = 0;
        QString erroB;
        std::thread estacaoB([&] {
            try {
                deB = emTransacao(b, [](Conexao &t) {
                    const qint32 n = GERAR_NUMERO(t, QStringLiteral("PREFATURA"));
                    t.executar(QStringLiteral("INSERT INTO FIN_RECEITA_RELFAT (NR_FAT) VALUES (?)"), {n});
                    return n;
                });
            } catch (const std::exception &e) {
                erroB = QString::fromUtf8(e.what());
            }
        });
        const auto juntar = qScopeGuard([&] {
            ta.reset();
            if (estacaoB.joinable())
                estacaoB.join();
        });
        const QString banco = teste::BancoTeste::atual().nomeBanco(QStringLiteral("arventis"));
        QTRY_VERIFY_WITH_TIMEOUT(outroModulo
                                         .valor(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST "
                                                               "WHERE DB = ? AND INFO LIKE 'SELECT ULTIMO FROM "
                                                               "ARVENTIS_NUMERADOR%FOR UPDATE'"),
                                                {banco})
                                         .value_or(QString())
                                     == u"1",
                                 30000);
        outroModulo.executar(QStringLiteral("INSERT INTO FIN_RECEITA_RELFAT (NR_FAT) VALUES (1)"));
        ta.reset(); // A gives its save up
        estacaoB.join();
        QVERIFY2(erroB.isEmpty(), qPrintable(erroB));
        QCOMPARE(deB, 2);
        QCOMPARE(valorEmOutra(QStringLiteral("SELECT GROUP_CONCAT(NR_FAT ORDER BY NR_FAT) FROM FIN_RECEITA_RELFAT")),
                 QStringLiteral("1,2"));
    }

    void ultimoNumeroEPresenca()
    {
        Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        c.executar(QStringLiteral("INSERT INTO FIN_DESPESA_DUPLICATA (SPS, SIT_REG) VALUES (730, 'E')"));
        const qint32 n = OBTER_ULTIMO_NUMERO(c, QStringLiteral("FIN_DESPESA_DUPLICATA"), QStringLiteral("NR_DUPLICATA"));
        QVERIFY(n > 0);
        // Another connection's later insert does not change this one's answer.
        {
            Conexao outra = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            outra.executar(QStringLiteral("INSERT INTO FIN_DESPESA_DUPLICATA (SPS, SIT_REG) VALUES (730, 'X')"));
        }
        QCOMPARE(OBTER_ULTIMO_NUMERO(c, QStringLiteral("FIN_DESPESA_DUPLICATA"), QStringLiteral("NR_DUPLICATA")), n);

        QCOMPARE(VERIFICAR_REGISTRO_AUSENTE(c, n, QStringLiteral("FIN_DESPESA_DUPLICATA"), QStringLiteral("NR_DUPLICATA")),
                 QStringLiteral("NAO"));
        QCOMPARE(VERIFICAR_REGISTRO_AUSENTE(c, n + 1, QStringLiteral("FIN_DESPESA_DUPLICATA"), QStringLiteral("NR_DUPLICATA")),
                 QStringLiteral("SIM")); // its only row is deleted ("X")
        QCOMPARE(VERIFICAR_REGISTRO_AUSENTE(c, 999, QStringLiteral("FIN_DESPESA_DUPLICATA"), QStringLiteral("NR_DUPLICATA")),
                 QStringLiteral("SIM"));
        // Names passed as text are checked before they reach a statement.
        QVERIFY_THROWS_EXCEPTION(ErroBanco, VERIFICAR_REGISTRO_AUSENTE(c, 1, QStringLiteral("FIN_DESPESA_DUPLICATA; DROP TABLE x"),
                                                                       QStringLiteral("NR_DUPLICATA")));

        // The status update touches the row whatever its state.
        ATUALIZAR_STATUS(QStringLiteral("FIN_DESPESA_DUPLICATA"), QStringLiteral("NR_DUPLICATA"), n + 1, 943);
        QCOMPARE(c.valor(QStringLiteral("SELECT SPS FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA = ?"), {n + 1}).value(),
                 QStringLiteral("943"));
        QCOMPARE(c.valor(QStringLiteral("SELECT SPS FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA = ?"), {n}).value(),
                 QStringLiteral("730"));
    }

    void cabecalhoDaEmpresa()
    {
        dadosEmpresa().nome = QStringLiteral("EMPRESA DEMO LTDA");
        auto colunas = GRAVAR_DADOS_EMPRESA();
        QCOMPARE(colunas.size(), size_t(1));
        QCOMPARE(colunas[0].first, QStringLiteral("NOME_EMPRESA"));
        QCOMPARE(colunas[0].second, QStringLiteral("EMPRESA DEMO LTDA"));
        dadosEmpresa().demais[12] = QStringLiteral("SP");
        colunas = GRAVAR_DADOS_EMPRESA();
        QCOMPARE(colunas.size(), size_t(2));
        QCOMPARE(colunas[1].first, QStringLiteral("UF_EMPRESA"));
        dadosEmpresa() = DadosEmpresa{};
    }
};

ARV_TEST_MAIN(tst_Chaves)
#include "tst_chaves.moc"
