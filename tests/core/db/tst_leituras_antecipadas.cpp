// Reads started ahead: the screen's own read takes the result read ahead on
// another connection when it is the same read on the same database, once, and
// reads for itself otherwise. CONNECTION_ID() tells which connection answered.
#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/leituras_antecipadas.h"

#include "teste_main.h"

using namespace arv;
using namespace arv::db;
using namespace Qt::StringLiterals;

namespace {

const QString kQuem = u"SELECT CONNECTION_ID() AS ID, ? AS VALOR"_s;

QString quem(Conexao &c, const Parametros &valores)
{
    return c.consultar(kQuem, valores).primeira().texto(u"ID");
}

} // namespace

class tst_LeiturasAntecipadas : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The same statement and values, read while the reads are current: the
    // result comes from the connection that read ahead, with its rows; the same
    // read again is the screen's own.
    void tomadaUmaVez()
    {
        Conexao c = ABRIR_CONEXAO(u"ARVENTIS"_s);
        const QString propria = quem(c, {7});
        LeiturasAntecipadas antecipadas(u"ARVENTIS"_s);
        antecipadas.antecipar(kQuem, {7});
        const LeiturasAntecipadas::Vez vez(&antecipadas);
        const Resultado r = c.consultar(kQuem, {7});
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"VALOR"), u"7"_s);
        QVERIFY(r.primeira().texto(u"ID") != propria);
        QCOMPARE(quem(c, {7}), propria);
    }

    // Reads the screen makes for itself: other values (a number's text is not
    // the number), inside a transaction, another database, no reads current.
    void lidaPelaPropria_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::newRow("other values") << u"valores"_s;
        QTest::newRow("the number as text") << u"texto"_s;
        QTest::newRow("in a transaction") << u"transacao"_s;
        QTest::newRow("another database") << u"banco"_s;
        QTest::newRow("not current") << u"fora"_s;
    }
    void lidaPelaPropria()
    {
        QFETCH(QString, caso);
        Conexao c = ABRIR_CONEXAO(u"ARVENTIS"_s);
        const QString propria = quem(c, {1});
        LeiturasAntecipadas antecipadas(caso == u"banco" ? u"ARVENTIS_DOC"_s : u"ARVENTIS"_s);
        const Parametros adiante = caso == u"valores" ? Parametros{2}
                                   : caso == u"texto" ? Parametros{u"1"_s}
                                                      : Parametros{1};
        antecipadas.antecipar(kQuem, adiante);
        std::optional<LeiturasAntecipadas::Vez> vez;
        if (caso != u"fora")
            vez.emplace(&antecipadas);
        std::optional<Transacao> t;
        if (caso == u"transacao")
            t.emplace(c);
        QCOMPARE(quem(c, {1}), propria);
    }

    // A read ahead that fails leaves the read to the screen, which meets the
    // error itself, with its statement.
    void erroDaPropriaLeitura()
    {
        const QString sql = u"SELECT * FROM tabela_que_nao_existe WHERE ID = ?"_s;
        Conexao c = ABRIR_CONEXAO(u"ARVENTIS"_s);
        LeiturasAntecipadas antecipadas(u"ARVENTIS"_s);
        antecipadas.antecipar(sql, {1});
        const LeiturasAntecipadas::Vez vez(&antecipadas);
        try {
            c.consultar(sql, {1});
            QFAIL("read");
        } catch (const ErroBanco &e) {
            QCOMPARE(e.sql(), sql);
        }
    }

    // Reads nobody takes are waited for when the reads go: none of them is
    // still running on the server after that.
    void naoTomadasAcabam()
    {
        {
            LeiturasAntecipadas antecipadas(u"ARVENTIS"_s);
            for (int i = 0; i < 6; ++i)
                antecipadas.antecipar(u"SELECT SLEEP(0.1) AS NAO_TOMADA"_s, {});
        }
        Conexao c = ABRIR_CONEXAO(u"ARVENTIS"_s);
        QCOMPARE(c.valor(u"SELECT COUNT(*) FROM information_schema.PROCESSLIST "
                         "WHERE INFO = 'SELECT SLEEP(0.1) AS NAO_TOMADA'"_s)
                     .value(),
                 u"0"_s);
    }
};

ARV_TEST_MAIN(tst_LeiturasAntecipadas)
#include "tst_leituras_antecipadas.moc"
