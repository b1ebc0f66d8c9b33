// The own outgoing NF-e view opened while the server stops answering (stopped,
// not dead: it takes connections and never greets nor answers), at each step of
// the opening, its reads ahead included, and with a server that never greets at
// all: the user is told the link fell and nothing was saved, in the program's
// words, within the bound the README states for the read timeout of
// ARVENTIS18.INI (the other settings files keep the default 90 s); a read ahead
// that failed is never read again on the same server, and the program then ends.
// Each case waits out the program's own timeouts (a connect timeout, and the read
// timeout when a statement was under way): the cases are shared among the parts
// ctest runs at once (ARV_TEST_PARTE, "2/4": every fourth step from the second).
#include "fiscal/screens/own_nfe_exit/fiscal_subfrmnfe_proprio_saida.h"

#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/ui/grade.h"
#include "fiscal/screens/vistas_documento.h"

#include "banco_teste.h"
#include "rele_cortavel.h"
#include "servidor_calado.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace arv;
using namespace arv::fiscal;
using namespace Qt::Literals::StringLiterals;
using teste::ReleCortavel;
using teste::Servicos;
using Vista = FISCAL_SUBFRMNFe_PROPRIO_SAIDA;

namespace {

constexpr int kLeitura = 2; // TempoLeitura of ARVENTIS18.INI here

// The read timeout, as long again for new links, and the last connection
// attempt; with room for a loaded machine (timed loosely).
qint64 limiteMs()
{
    return (kLeitura + qBound(1, kLeitura, 30) + db::kTempoConexao + 8) * 1000 + 6000;
}

// This run's part of the cases, from 0, and how many parts there are; the whole
// when run by hand.
struct Parte {
    int indice = 0;
    int total = 1;
};

Parte estaParte()
{
    const QStringList p = qEnvironmentVariable("ARV_TEST_PARTE").split(u'/');
    bool ok1 = false, ok2 = false;
    const int i = p.size() == 2 ? p[0].toInt(&ok1) : 0;
    const int n = p.size() == 2 ? p[1].toInt(&ok2) : 0;
    if (!ok1 || !ok2 || n < 1 || i < 1 || i > n)
        return {};
    return {i - 1, n};
}

} // namespace

class tst_NfePropriaServidorParado : public QObject {
    Q_OBJECT

    db::Sessao sessao_;
    std::unique_ptr<ReleCortavel> rele_;
    std::unique_ptr<teste::ServidorCalado> calado_;
    QTemporaryDir pastaRele_;
    QTemporaryDir pastaCalado_;
    QByteArray homeDoTeste_;
    int comandos_ = 0; // the commands of an opening that goes through

    void usar(const QTemporaryDir &pasta)
    {
        qputenv("ARVENTIS_HOME", QFile::encodeName(pasta.path()));
        db::esvaziarConexoesGuardadas();
    }

    // Opens the view of NF-e 8180 as the document search does; the view, when
    // one was shown.
    Vista *abrir()
    {
        Servicos::atual().navegador.limpar();
        ChaveDocumento chave;
        chave.modelo = 55;
        chave.nrFiscal = 8180;
        chave.tpNF = 1;
        const AbridorVista abridor = abridorDaVista(VistaDocumento::NfePropriaSaida);
        if (!abridor)
            return nullptr;
        abridor(sessao_, chave, nullptr);
        return qobject_cast<Vista *>(Servicos::atual().navegador.ultima());
    }

    static void fechar(Vista *v)
    {
        if (!v)
            return;
        v->setAttribute(Qt::WA_DeleteOnClose, false);
        delete v;
    }

    // Told the lost link in the program's words, the driver's after them, and the
    // program ends. Here the end is only recorded, so a part of the view with a
    // guard of its own may tell its own failure after it: in the same words.
    static void verificarAvisado(qint64 ms)
    {
        const Servicos &s = Servicos::atual();
        QVERIFY(!s.mensagens.vistas().empty());
        qInfo("told after %lld ms: %s", ms, qPrintable(s.mensagens.vistas()[0].texto.left(100)));
        for (const auto &m : s.mensagens.vistas())
            QVERIFY2(m.texto.startsWith(db::textoDoDesfecho(db::Desfecho::NadaGravado) + u" ("), qPrintable(m.texto));
        QVERIFY(s.encerramento.encerrada());
        QVERIFY2(ms <= limiteMs(), qPrintable(QString::number(ms)));
    }

private Q_SLOTS:
    void initTestCase()
    {
        sessao_.CUS = 1;
        sessao_.usuario = u"DEMO"_s;
        sessao_.cRSS = 1;
        sessao_.empresa = u"EMPRESA DA SESSAO"_s;
        teste::BancoTeste &banco = teste::BancoTeste::atual();
        for (const char *arquivo :
             {"db/demo/arventis/0110_contas.sql", "db/demo/arventis/0120_demo.sql", "db/demo/arventis/0130_produtos.sql",
              "db/demo/arventis/1400_partes.sql", "db/demo/arventis/1500_clientes_fornecedores.sql",
              "db/demo/arventis/7300_frete.sql", "db/demo/arventis/8060_grades_itens_nota.sql",
              "db/demo/arventis/8150_anexos_nfe.sql", "db/demo/arventis/8180_nfe_propria_saida.sql"})
            banco.carregarArquivo(u"arventis"_s, QString::fromLatin1(arquivo));
        homeDoTeste_ = qgetenv("ARVENTIS_HOME");
        rele_ = std::make_unique<ReleCortavel>(qEnvironmentVariableIntValue("ARV_TEST_PORT"));
        calado_ = std::make_unique<teste::ServidorCalado>();
        QString motivo;
        QVERIFY2(rele_->escreverAjustes(pastaRele_.path(), QString::number(kLeitura), &motivo, true),
                 qPrintable(motivo));
        QVERIFY2(calado_->escreverAjustes(pastaCalado_.path(), QString::number(kLeitura), &motivo),
                 qPrintable(motivo));
        // One opening that goes through counts the commands it sends.
        usar(pastaRele_);
        Servicos::atual().limpar();
        rele_->armar(ReleCortavel::Corte::Nenhum);
        Vista *v = abrir();
        comandos_ = rele_->comandos();
        QVERIFY(v);
        QVERIFY2(Servicos::atual().mensagens.vistas().empty(), qPrintable(Servicos::atual().mensagens.ultimoTexto()));
        QCOMPARE(v->GRIDPEDIDO->linhasDados(), 2);
        fechar(v);
        qInfo("an opening sends %d commands", comandos_);
        QVERIFY(comandos_ > 3);
    }

    void init()
    {
        Servicos::atual().limpar();
        rele_->armar(ReleCortavel::Corte::Nenhum);
    }

    void cleanup()
    {
        rele_->armar(ReleCortavel::Corte::Nenhum);
        Servicos::atual().limpar();
        qputenv("ARVENTIS_HOME", homeDoTeste_);
        db::esvaziarConexoesGuardadas();
    }

    // The server stops just before the numbered command of the opening.
    void cadaPasso_data()
    {
        QTest::addColumn<int>("passo");
        const Parte parte = estaParte();
        for (int n = 1 + parte.indice; n <= comandos_; n += parte.total)
            QTest::newRow(qPrintable(u"command %1 of %2"_s.arg(n).arg(comandos_))) << n;
    }
    void cadaPasso()
    {
        QFETCH(int, passo);
        usar(pastaRele_);
        rele_->armarNoComando(ReleCortavel::Corte::Parado, passo);
        QElapsedTimer relogio;
        relogio.start();
        Vista *v = abrir();
        const qint64 ms = relogio.elapsed();
        const bool aberta = v != nullptr && !Servicos::atual().encerramento.encerrada();
        fechar(v);
        if (!rele_->cortou() || (aberta && Servicos::atual().mensagens.vistas().empty())) {
            // This run sent fewer commands (a kept link checked or not), or the
            // server stopped at a read ahead the view never took: it opened whole.
            QVERIFY2(Servicos::atual().mensagens.vistas().empty(), qPrintable(Servicos::atual().mensagens.ultimoTexto()));
            QVERIFY2(ms <= limiteMs(), qPrintable(QString::number(ms)));
            return;
        }
        verificarAvisado(ms);
    }

    // Every settings file names a server that takes the connection and never
    // greets it: no link is ever opened.
    void servidorSemSaudacao()
    {
        if (estaParte().indice != 0)
            QSKIP("run by the first part");
        usar(pastaCalado_);
        QElapsedTimer relogio;
        relogio.start();
        Vista *v = abrir();
        const qint64 ms = relogio.elapsed();
        fechar(v);
        verificarAvisado(ms);
    }
};

ARV_TEST_MAIN(tst_NfePropriaServidorParado)
#include "tst_nfe_propria_servidor_parado.moc"
