// The posting screen's Concluir with a server that stops answering (stopped,
// not dead: it takes connections and never greets nor answers) at each step of
// it, from the first read to the last refresh: the user is told, within the
// bound the README states for a short read timeout (in every settings file: the
// screen's refresh reads through several), what became of the posting, in the
// program's words, and the rows say the same. Never a missing field.
#include "lancto_fixture.h"

#include "core/db/erro_banco.h"

#include "rele_cortavel.h"

#include <QElapsedTimer>
#include <QTest>

#include <memory>

using namespace lancto_teste;
using namespace Qt::Literals::StringLiterals;
using teste::ReleCortavel;
using teste::Servicos;

namespace {

constexpr int kLeitura = 2; // TempoLeitura of ARVENTIS18.INI here

// The read timeout, as long again for new links, and the last connection
// attempt; with room for a loaded machine (timed loosely).
qint64 limiteMs()
{
    return (kLeitura + qBound(1, kLeitura, 30) + db::kTempoConexao + 8) * 1000 + 6000;
}

// Payables of the test's party, straight from the server, past the relay.
int despesasDaParte(const QString &home)
{
    const QByteArray relay = qgetenv("ARVENTIS_HOME");
    qputenv("ARVENTIS_HOME", home.toLocal8Bit());
    db::esvaziarConexoesGuardadas();
    const int n = valor(QStringLiteral("SELECT COUNT(*) FROM fin_despesa WHERE CRS = 1601 AND IDtRS = 3 "
                                       "AND vDESPESA = 300.00"))
                      .toInt();
    qputenv("ARVENTIS_HOME", relay);
    db::esvaziarConexoesGuardadas();
    return n;
}

} // namespace

class tst_LanctoServidorParado : public QObject {
    Q_OBJECT

    std::unique_ptr<ReleCortavel> rele_;
    QTemporaryDir pasta_;
    QString homeDoTeste_;
    int comandos_ = 0; // the commands of a Concluir that goes through

    void pelaRetransmissao() { qputenv("ARVENTIS_HOME", QFile::encodeName(pasta_.path())); }

private Q_SLOTS:
    void initTestCase()
    {
        homeDoTeste_ = qEnvironmentVariable("ARVENTIS_HOME");
        carregarFixture();
        rele_ = std::make_unique<ReleCortavel>(qEnvironmentVariableIntValue("ARV_TEST_PORT"));
        QString motivo;
        QVERIFY2(rele_->escreverAjustes(pasta_.path(), QString::number(kLeitura), &motivo), qPrintable(motivo));
        pelaRetransmissao();
        db::esvaziarConexoesGuardadas();
        // One Concluir that goes through counts the commands the screen sends.
        const int antes = despesasDaParte(homeDoTeste_);
        auto t = despesaPronta();
        rele_->armar(ReleCortavel::Corte::Nenhum);
        t->BtConcluir->click();
        comandos_ = rele_->comandos();
        QVERIFY2(Servicos::atual().mensagens.vistas().empty(), qPrintable(Servicos::atual().mensagens.ultimoTexto()));
        QCOMPARE(despesasDaParte(homeDoTeste_), antes + 1);
        qInfo("a Concluir sends %d commands", comandos_);
        QVERIFY(comandos_ > 5);
    }

    void init()
    {
        Servicos::atual().limpar();
        rele_->armar(ReleCortavel::Corte::Nenhum);
        pelaRetransmissao();
        db::esvaziarConexoesGuardadas();
    }

    void cleanup()
    {
        rele_->armar(ReleCortavel::Corte::Nenhum);
        Servicos::atual().limpar();
        db::esvaziarConexoesGuardadas();
    }

    void cleanupTestCase() { qputenv("ARVENTIS_HOME", homeDoTeste_.toLocal8Bit()); }

    // A Concluir its own checks refuse (an operation on a current account with
    // none chosen) waits for nothing of the stopped server: the missing field is
    // told at once, as it would be with the server answering, and the screen
    // goes on. Clicked as a user clicks, the focus leaving the box it was in.
    void contaAusente_data()
    {
        QTest::addColumn<QString>("operacao");
        QTest::newRow("debit") << u"DEBITO C.CORRENTE"_s;
        QTest::newRow("transfer") << u"TRANSFERENCIA TED"_s;
    }
    void contaAusente()
    {
        QFETCH(QString, operacao);
        auto t = despesaPronta(operacao);
        t->show();
        t->TABGERAL->setCurrentIndex(5);
        t->TXTVALOR->setFocus(Qt::OtherFocusReason);
        rele_->armarNoComando(ReleCortavel::Corte::Parado, 1);
        QElapsedTimer relogio;
        relogio.start();
        QTest::mouseClick(t->BtConcluir, Qt::LeftButton);
        const qint64 ms = relogio.elapsed();
        const Servicos &s = Servicos::atual();
        qInfo("told after %lld ms: %s", ms, qPrintable(s.mensagens.ultimoTexto().left(60)));
        QCOMPARE(s.mensagens.vistas().size(), size_t(1));
        QVERIFY2(s.mensagens.ultimoTexto().startsWith(u"Informação Obrigatoria Ausente !! Conta Corrente !!"_s),
                 qPrintable(s.mensagens.ultimoTexto()));
        QVERIFY(!s.encerramento.encerrada());
        QVERIFY2(ms <= limiteMs(), qPrintable(QString::number(ms)));
    }

    // The server stops just before the numbered command of the Concluir: told in
    // the words of what became of the posting (nothing was saved, saved, or not
    // known), within the bound; the rows agree; the program then ends.
    void cadaPasso_data()
    {
        QTest::addColumn<int>("passo");
        for (int n = 1; n <= comandos_; ++n)
            QTest::newRow(qPrintable(QStringLiteral("command %1 of %2").arg(n).arg(comandos_))) << n;
    }
    void cadaPasso()
    {
        QFETCH(int, passo);
        const int antes = despesasDaParte(homeDoTeste_);
        auto t = despesaPronta();
        rele_->armarNoComando(ReleCortavel::Corte::Parado, passo);
        QElapsedTimer relogio;
        relogio.start();
        t->BtConcluir->click();
        const qint64 ms = relogio.elapsed();
        const Servicos &s = Servicos::atual();
        if (!rele_->cortou()) {
            // This run sent fewer commands (a kept link checked or not): it went through.
            QVERIFY2(s.mensagens.vistas().empty(), qPrintable(s.mensagens.ultimoTexto()));
            QCOMPARE(despesasDaParte(homeDoTeste_), antes + 1);
            return;
        }
        QCOMPARE(s.mensagens.vistas().size(), size_t(1));
        const QString texto = s.mensagens.ultimoTexto();
        qInfo("told after %lld ms: %s", ms, qPrintable(texto.left(90)));
        QVERIFY2(ms <= limiteMs(), qPrintable(QString::number(ms)));
        QVERIFY(s.encerramento.encerrada());
        rele_->armar(ReleCortavel::Corte::Nenhum);
        const int depois = despesasDaParte(homeDoTeste_);
        const auto diz = [&texto](db::Desfecho d) { return texto.startsWith(db::textoDoDesfecho(d) + u" ("); };
        if (diz(db::Desfecho::NadaGravado) || diz(db::Desfecho::NaoGravada))
            QCOMPARE(depois, antes);
        else if (diz(db::Desfecho::Gravada))
            QCOMPARE(depois, antes + 1);
        else
            QVERIFY2(diz(db::Desfecho::Desconhecido) && depois >= antes && depois <= antes + 1, qPrintable(texto));
    }
};

ARV_TEST_MAIN(tst_LanctoServidorParado)
#include "tst_lancto_servidor_parado.moc"
