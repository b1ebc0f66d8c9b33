// Reads started ahead: a read by connection name takes the result read ahead on
// another connection when it is the same read on the same database, once, before
// it takes a link, so nothing reaches any server; it reads for itself otherwise.
// The reads go through a relay that counts every command the clients send
// (statements, prepares, a kept link's check); CONNECTION_ID() tells which
// connection answered.
#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/leitura.h"
#include "core/db/leituras_antecipadas.h"

#include "rele_cortavel.h"
#include "teste_main.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

using namespace arv;
using namespace arv::db;
using namespace Qt::StringLiterals;
using teste::ReleCortavel;

namespace {

const QString kQuem = u"SELECT CONNECTION_ID() AS ID, ? AS VALOR"_s;

// Until the read ahead has its rows and its worker has sent its last command (on
// a loaded machine it may still be putting its link back); then long enough for
// the kept links to be checked before their next use (a check is a command too).
// Until the relay has passed on everything already sent: on a loaded machine
// it may count a command after the read that sent it has ended.
void esperarSilencio(ReleCortavel &rele)
{
    for (int i = 0; i < 100; ++i) {
        rele.armar(ReleCortavel::Corte::Nenhum);
        QThread::msleep(300);
        if (rele.comandos() == 0)
            return;
    }
    QFAIL("the links never went quiet");
}

void esperarLida(const LeiturasAntecipadas &antecipadas, const Consulta &c, ReleCortavel &rele)
{
    QTRY_VERIFY_WITH_TIMEOUT(antecipadas.lida(c), 30000);
    esperarSilencio(rele);
}

} // namespace

class tst_LeiturasAntecipadas : public QObject {
    Q_OBJECT

    std::unique_ptr<ReleCortavel> rele_;
    QTemporaryDir pastaRele_;
    QByteArray homeDoTeste_;

private Q_SLOTS:
    void initTestCase()
    {
        homeDoTeste_ = qgetenv("ARVENTIS_HOME");
        rele_ = std::make_unique<ReleCortavel>(qEnvironmentVariableIntValue("ARV_TEST_PORT"));
        QString motivo;
        QVERIFY2(rele_->escreverAjustes(pastaRele_.path(), u"2"_s, &motivo, true), qPrintable(motivo));
    }
    void init()
    {
        qputenv("ARVENTIS_HOME", QFile::encodeName(pastaRele_.path()));
        esvaziarConexoesGuardadas();
        rele_->armar(ReleCortavel::Corte::Nenhum);
    }
    void cleanup()
    {
        rele_->armar(ReleCortavel::Corte::Nenhum);
        qputenv("ARVENTIS_HOME", homeDoTeste_);
        esvaziarConexoesGuardadas();
    }

    // The same statement and values, read by name while the reads are current:
    // the result comes from the connection that read ahead, with its rows, and
    // nothing is sent; the same read again is the screen's own.
    void tomadaUmaVez()
    {
        // Held meanwhile, so the read ahead runs on a connection of its own.
        Conexao tela = ABRIR_CONEXAO(u"ARVENTIS"_s);
        const QString propria = tela.consultar(kQuem, {7}).primeira().texto(u"ID");
        LeiturasAntecipadas antecipadas(u"ARVENTIS"_s);
        const Consulta c(kQuem, {7});
        antecipadas.antecipar(c);
        esperarLida(antecipadas, c, *rele_);
        const LeiturasAntecipadas::Vez vez(&antecipadas);
        rele_->armar(ReleCortavel::Corte::Nenhum);
        const Resultado r = lerEm(u"ARVENTIS"_s, c);
        QCOMPARE(rele_->comandos(), 0);
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"VALOR"), u"7"_s);
        QVERIFY(r.primeira().texto(u"ID") != propria);
        QCOMPARE(lerEm(u"ARVENTIS"_s, c).primeira().texto(u"VALOR"), u"7"_s);
        QVERIFY(rele_->comandos() > 0);
    }

    // Reads the screen makes for itself: other values (a number's text is not
    // the number), another database, no reads current, a read on a connection
    // already taken (the link never looks for reads ahead, in a transaction or
    // not). The read ahead is still there for the read it was made for.
    void lidaPelaPropria_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::newRow("other values") << u"valores"_s;
        QTest::newRow("the number as text") << u"texto"_s;
        QTest::newRow("another database") << u"banco"_s;
        QTest::newRow("not current") << u"fora"_s;
        QTest::newRow("on a connection taken") << u"conexao"_s;
        QTest::newRow("in a transaction") << u"transacao"_s;
    }
    void lidaPelaPropria()
    {
        QFETCH(QString, caso);
        const QString nome = caso == u"banco" ? u"ARVENTIS_DOC"_s : u"ARVENTIS"_s;
        LeiturasAntecipadas antecipadas(nome);
        const Parametros adiante = caso == u"valores" ? Parametros{2}
                                   : caso == u"texto" ? Parametros{u"1"_s}
                                                      : Parametros{1};
        const Consulta c(kQuem, adiante);
        antecipadas.antecipar(c);
        esperarLida(antecipadas, c, *rele_);
        std::optional<LeiturasAntecipadas::Vez> vez;
        if (caso != u"fora")
            vez.emplace(&antecipadas);
        rele_->armar(ReleCortavel::Corte::Nenhum);
        if (caso == u"conexao" || caso == u"transacao") {
            Conexao conexao = ABRIR_CONEXAO(u"ARVENTIS"_s);
            std::optional<Transacao> t;
            if (caso == u"transacao")
                t.emplace(conexao);
            QCOMPARE(conexao.consultar(kQuem, {1}).primeira().texto(u"VALOR"), u"1"_s);
        } else {
            QCOMPARE(lerEm(u"ARVENTIS"_s, kQuem, {1}).primeira().texto(u"VALOR"), u"1"_s);
        }
        QVERIFY(rele_->comandos() > 0);
        QVERIFY(antecipadas.antecipada(c));
        if (caso == u"fora")
            return;
        esperarSilencio(*rele_);
        const Valor &v = adiante.front();
        QCOMPARE(lerEm(nome, c).primeira().texto(u"VALOR"), v.tipo() == Valor::Tipo::Texto ? v.texto() : QString::number(v.numero()));
        QCOMPARE(rele_->comandos(), 0);
    }

    // The server stopped answering after the read ahead ended: the read takes its
    // rows at once, and no link waits for the silent server.
    void servidorParadoDepois()
    {
        LeiturasAntecipadas antecipadas(u"ARVENTIS"_s);
        const Consulta c(kQuem, {3});
        antecipadas.antecipar(c);
        esperarLida(antecipadas, c, *rele_);
        const LeiturasAntecipadas::Vez vez(&antecipadas);
        rele_->armarNoComando(ReleCortavel::Corte::Parado, 1);
        QCOMPARE(lerEm(u"ARVENTIS"_s, c).primeira().texto(u"VALOR"), u"3"_s);
        QVERIFY(!rele_->cortou());
    }

    // A read ahead that fails leaves the read to the screen, which meets the
    // error itself, with its statement.
    void erroDaPropriaLeitura()
    {
        const QString sql = u"SELECT * FROM tabela_que_nao_existe WHERE ID = ?"_s;
        LeiturasAntecipadas antecipadas(u"ARVENTIS"_s);
        antecipadas.antecipar(sql, {1});
        const LeiturasAntecipadas::Vez vez(&antecipadas);
        try {
            lerEm(u"ARVENTIS"_s, sql, {1});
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
