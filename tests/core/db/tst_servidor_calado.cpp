// A server that takes connections and never answers (stopped, frozen): every
// new link to it, kept links checked before reuse, a save's unit of work, the
// error registry after it and reads started ahead are told within the bound the
// README states (the read timeout, as long again for new links, and the last
// connection attempt), as a lost link, in the program's words. Timed loosely:
// each limit is the bound with room for a loaded machine.
#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/leitura.h"
#include "core/db/leituras_antecipadas.h"
#include "core/db/sessao.h"
#include "core/db/unidade_trabalho.h"
#include "core/records/registro_erro.h"
#include "core/ui/guarda.h"

#include "rele_cortavel.h"
#include "servidor_calado.h"
#include "teste_main.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace arv;
using namespace arv::db;
using teste::ReleCortavel;

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");
constexpr int kLeitura = 2; // TempoLeitura of ARVENTIS18.INI here
constexpr qint64 kFolgaMs = 6000;

// README's bound of a save whose server stopped answering: the read timeout, as
// long again (at least 1, at most 30 s) for new links, and the last connection
// attempt (one connect timeout, or 8 s of retries of a refused one).
qint64 limiteMs(int tempoLeitura)
{
    return (tempoLeitura + qBound(1, tempoLeitura, 30) + kTempoConexao + 8) * 1000 + kFolgaMs;
}

// One connect timeout, with the same room.
qint64 umaConexaoMs()
{
    return kTempoConexao * 1000 + kFolgaMs;
}

QString perdida(const ErroBanco &e)
{
    return e.mensagem() + QStringLiteral(" / ") + e.estadoSql() + QStringLiteral(" / ")
        + QString::number(e.codigoNativo());
}

qsizetype falhasGuardadas(const QString &pasta)
{
    QFile f(pasta + QStringLiteral("/falhas_pendentes.jsonl"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return f.readAll().count('\n');
}

} // namespace

class tst_ServidorCalado : public QObject {
    Q_OBJECT

    std::unique_ptr<teste::ServidorCalado> calado_;
    std::unique_ptr<ReleCortavel> rele_;
    QTemporaryDir pastaCalado_;
    QTemporaryDir pastaRele_;
    QByteArray homeDoTeste_;

    void usar(const QTemporaryDir &pasta)
    {
        qputenv("ARVENTIS_HOME", QFile::encodeName(pasta.path()));
        esvaziarConexoesGuardadas();
    }

private Q_SLOTS:
    void initTestCase()
    {
        homeDoTeste_ = qgetenv("ARVENTIS_HOME");
        calado_ = std::make_unique<teste::ServidorCalado>();
        rele_ = std::make_unique<ReleCortavel>(qEnvironmentVariableIntValue("ARV_TEST_PORT"));
        QString motivo;
        QVERIFY2(calado_->escreverAjustes(pastaCalado_.path(), QString::number(kLeitura), &motivo), qPrintable(motivo));
        // Through the relay only ARVENTIS18.INI waits a short time: the other
        // files keep the default 90 s, as an installation that set one file.
        QVERIFY2(rele_->escreverAjustes(pastaRele_.path(), QString::number(kLeitura), &motivo, true),
                 qPrintable(motivo));
    }

    void init()
    {
        teste::Servicos::atual().limpar();
        rele_->armar(ReleCortavel::Corte::Nenhum);
        usar(pastaCalado_);
    }

    void cleanup()
    {
        rele_->armar(ReleCortavel::Corte::Nenhum);
        qputenv("ARVENTIS_HOME", homeDoTeste_);
        esvaziarConexoesGuardadas();
        estadoJanelas() = EstadoJanelas{};
    }

    // A new link the server takes and never greets fails in one connect timeout,
    // as a lost link; a statement on it says so, with the driver's words.
    void aberturaSemSaudacao()
    {
        QElapsedTimer relogio;
        relogio.start();
        Conexao c = ABRIR_CONEXAO(kArventis);
        const qint64 ms = relogio.elapsed();
        qInfo("open failed after %lld ms", ms);
        QVERIFY(!c.conectado());
        QVERIFY2(ms <= umaConexaoMs(), qPrintable(QString::number(ms)));
        const std::optional<ErroBanco> falha = c.falhaDaAbertura();
        QVERIFY(falha);
        QVERIFY2(ligacaoPerdida(*falha), qPrintable(perdida(*falha)));
        try {
            c.consultar(QStringLiteral("SELECT 1"));
            QFAIL("a statement ran on a connection never opened");
        } catch (const ErroBanco &e) {
            QVERIFY2(ligacaoPerdida(e), qPrintable(perdida(e)));
            QVERIFY2(e.mensagem().startsWith(QStringLiteral("conexão com o banco de dados não aberta: "))
                         && e.mensagem().size() > 45,
                     qPrintable(e.mensagem()));
            QCOMPARE(e.sql(), QStringLiteral("SELECT 1"));
        }
        // Work that needs it gets it all the same: its unit meets the lost link.
        Conexao exigida = exigirConexao(kArventis);
        QVERIFY(!exigida.conectado());
    }

    // A save whose connection the server never took, however the screen opened
    // it: nothing was stored, and the user is told so in the program's words
    // within the bound.
    void gravacaoNaoFeita_data()
    {
        QTest::addColumn<int>("abertura"); // 0 by name, 1 the screen's connection, 2 required
        QTest::newRow("by connection name") << 0;
        QTest::newRow("on the screen's connection") << 1;
        QTest::newRow("on a required connection") << 2;
    }
    void gravacaoNaoFeita()
    {
        QFETCH(int, abertura);
        int vezes = 0;
        const auto unidade = [&](Conexao &c) {
            ++vezes;
            c.executar(QStringLiteral("UPDATE t_nenhuma SET V = 1"));
        };
        QElapsedTimer relogio;
        relogio.start();
        try {
            if (abertura == 0) {
                executarEmTransacao(kArventis, unidade);
            } else {
                Conexao c = abertura == 1 ? ABRIR_CONEXAO(kArventis) : exigirConexao(kArventis);
                executarEmTransacao(c, unidade);
            }
            QFAIL("told done");
        } catch (const ErroBanco &e) {
            const qint64 ms = relogio.elapsed();
            qInfo("told after %lld ms: %s", ms, qPrintable(e.mensagem()));
            QVERIFY(dynamic_cast<const GravacaoNaoFeita *>(&e));
            QVERIFY2(e.mensagem().startsWith(GravacaoNaoFeita::texto() + QStringLiteral(" (")), qPrintable(e.mensagem()));
            QVERIFY(ligacaoPerdida(e));
            QVERIFY2(ms <= limiteMs(kLeitura), qPrintable(QString::number(ms)));
        }
        QCOMPARE(vezes, 0);
    }

    // The whole of a screen's save: the box that tells it, then the error
    // registry, which waits for no server already found silent and keeps the
    // failure until the server is back; every settings file names the silent
    // server, the others with their default wait.
    void acaoDaTelaAteOFim()
    {
        estadoJanelas().principal.CUS = QStringLiteral("7");
        estadoJanelas().principal.CMS = QStringLiteral("3");
        const qsizetype guardadas = falhasGuardadas(pastaCalado_.path());
        QElapsedTimer relogio;
        relogio.start();
        ui::executarGuardado({QStringLiteral("4228"), QStringLiteral("35102"), QStringLiteral("X-0706-00003"),
                              QStringLiteral("BtConcluir_Click")},
                             [] {
                                 executarEmTransacao(kArventis, [](Conexao &c) {
                                     c.executar(QStringLiteral("UPDATE t_nenhuma SET V = 1"));
                                 });
                             });
        const qint64 ms = relogio.elapsed();
        qInfo("told and recorded after %lld ms", ms);
        const teste::Servicos &s = teste::Servicos::atual();
        QCOMPARE(s.mensagens.vistas().size(), size_t(1));
        QVERIFY2(s.mensagens.vistas()[0].texto.startsWith(GravacaoNaoFeita::texto() + QStringLiteral(" (")),
                 qPrintable(s.mensagens.vistas()[0].texto));
        QVERIFY(s.encerramento.encerrada());
        QVERIFY2(ms <= limiteMs(kLeitura), qPrintable(QString::number(ms)));
        QCOMPARE(falhasGuardadas(pastaCalado_.path()), guardadas + 1);
    }

    // The registry alone, right after the save found the server silent: no
    // connect timeout more for the user's name, the session rows or the record.
    void registroNaoEsperaOServidorCalado()
    {
        estadoJanelas().principal.CUS = QStringLiteral("7");
        QVERIFY(!ABRIR_CONEXAO(kArventis).conectado());
        QElapsedTimer relogio;
        relogio.start();
        QVERIFY_THROWS_EXCEPTION(ErroBanco, registrarFalha({QStringLiteral("1"), QStringLiteral("1"),
                                                            QStringLiteral("F-0325-00012"),
                                                            QStringLiteral("MOSTRAR_DADOS")}));
        const qint64 ms = relogio.elapsed();
        QVERIFY2(ms < kTempoConexao * 1000, qPrintable(QString::number(ms)));
    }

    // Connections opened from several threads at once, to a server that does not
    // answer: one at a time inside the driver, and all told in one connect
    // timeout, not one after another.
    void conexoesAoMesmoTempo()
    {
        constexpr int kFios = 4;
        std::atomic<int> perdidas{0};
        QElapsedTimer relogio;
        relogio.start();
        std::vector<std::thread> fios;
        for (int i = 0; i < kFios; ++i)
            fios.emplace_back([&] {
                Conexao c = ABRIR_CONEXAO(kArventis);
                if (const std::optional<ErroBanco> f = c.falhaDaAbertura(); f && ligacaoPerdida(*f))
                    ++perdidas;
            });
        for (std::thread &f : fios)
            f.join();
        const qint64 ms = relogio.elapsed();
        qInfo("%d connections told after %lld ms", kFios, ms);
        QCOMPARE(perdidas.load(), kFios);
        QVERIFY2(ms <= umaConexaoMs(), qPrintable(QString::number(ms)));
    }

    // A server that stopped while links to it were kept (for the business
    // database and for another settings file that waits the default 90 s): one
    // check of a kept link at most, then new links only; the other file's kept
    // links are never checked.
    void ligacoesGuardadasDeServidorParado()
    {
        usar(pastaRele_);
        {
            Conexao a = ABRIR_CONEXAO(kArventis), b = ABRIR_CONEXAO(kArventis);
            Conexao l = ABRIR_CONEXAO(QStringLiteral("ARVENTIS_LOG")), m = ABRIR_CONEXAO(QStringLiteral("ARVENTIS_LOG"));
            for (Conexao *c : {&a, &b, &l, &m})
                QCOMPARE(c->valor(QStringLiteral("SELECT 1")).value(), QStringLiteral("1"));
        }
        // Kept long enough to be checked before reuse.
        QThread::msleep(300);
        rele_->armarNoComando(ReleCortavel::Corte::Parado, 1);
        QElapsedTimer relogio;
        relogio.start();
        QVERIFY(!ABRIR_CONEXAO(kArventis).conectado());
        const qint64 principal = relogio.elapsed();
        relogio.restart();
        QVERIFY(!ABRIR_CONEXAO(QStringLiteral("ARVENTIS_LOG")).conectado());
        const qint64 outro = relogio.elapsed();
        qInfo("ARVENTIS told after %lld ms, ARVENTIS_LOG after %lld ms", principal, outro);
        QVERIFY(rele_->cortou());
        QVERIFY2(principal <= kLeitura * 1000 + umaConexaoMs(), qPrintable(QString::number(principal)));
        QVERIFY2(outro <= umaConexaoMs(), qPrintable(QString::number(outro)));
    }

    // A read started ahead that met the stopped server hands its lost link to the
    // screen, which does not read it again on the same server: its read took no
    // link, and the connection it holds is sound once the server is back.
    void leituraAntecipadaPerdidaNaoSeRepete()
    {
        usar(pastaRele_);
        Conexao c = ABRIR_CONEXAO(kArventis);
        QCOMPARE(c.valor(QStringLiteral("SELECT 1")).value(), QStringLiteral("1"));
        const QString sql = QStringLiteral("SELECT ? AS ANTECIPADA");
        LeiturasAntecipadas antecipadas(kArventis);
        rele_->armarNoComando(ReleCortavel::Corte::Parado, 1);
        antecipadas.antecipar(sql, {7});
        const LeiturasAntecipadas::Vez vez(&antecipadas);
        QElapsedTimer relogio;
        relogio.start();
        try {
            lerEm(kArventis, sql, {7});
            QFAIL("read");
        } catch (const ErroBanco &e) {
            qInfo("told after %lld ms: %s", relogio.elapsed(), qPrintable(e.mensagem()));
            QVERIFY2(ligacaoPerdida(e), qPrintable(perdida(e)));
            QCOMPARE(e.sql(), sql);
        }
        QVERIFY2(relogio.elapsed() <= kLeitura * 1000 + umaConexaoMs(), qPrintable(QString::number(relogio.elapsed())));
        QVERIFY(rele_->cortou());
        rele_->armar(ReleCortavel::Corte::Nenhum);
        QCOMPARE(c.valor(QStringLiteral("SELECT 2")).value(), QStringLiteral("2"));
    }
};

ARV_TEST_MAIN(tst_ServidorCalado)
#include "tst_servidor_calado.moc"
