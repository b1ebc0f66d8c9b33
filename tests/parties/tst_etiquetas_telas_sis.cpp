/*
 * Checks, screen by screen, the object names of the save and cancel buttons, the tags behind the
 * search frame's captions, and what a failing procedure leaves in the error registry. Each data
 * row names a screen by a short key; abrir builds that screen on the shared session, and the test
 * then inspects it or drives it into a failure. Failures are provoked from outside, by a help
 * opener that throws or by renaming a documentation table for the length of one call. The registry
 * and test services are cleared before each test, so whatever is read back belongs to the current
 * row.
 */
#include "parties/sis_frmacesso_cstproduto.h"
#include "parties/sis_frmcadastro_contato.h"
#include "parties/sis_frmcep.h"
#include "parties/sis_subfrmcep.h"
#include "parties/sis_subfrmcadastro_idfone.h"

#include "core/db/conexao.h"
#include "core/ui/ajuda.h"
#include "core/ui/quadro_busca.h"
#include "registro_teste.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QComboBox>
#include <QPushButton>

#include <memory>
#include <stdexcept>

using namespace arv;
using namespace arv::partes;

// A screen's template procedures record the tag and spelling of that screen in
// the error registry, not the template's.
class tst_EtiquetasTelasSis : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    // Maps a row's key to a parentless screen owned by the caller. The last return has no test of
    // the key: "COM" lands there, and so would a mistyped key, which opens that screen instead of
    // failing.
    std::unique_ptr<ui::Tela> abrir(const QString &tela)
    {
        if (tela == u"CEP")
            return std::make_unique<SIS_FRMCEP>(sessao_, SIS_FRMCEP::tituloProprio(), nullptr);
        if (tela == u"CONTATO")
            return std::make_unique<SIS_FRMCADASTRO_CONTATO>(sessao_, SIS_FRMCADASTRO_CONTATO::tituloProprio(),
                                                             QString(), nullptr);
        if (tela == u"SUBCEP")
            return std::make_unique<SIS_SUBFRMCEP>(sessao_, QStringLiteral("CADASTRO BANCO"), QString(), QString(),
                                                   QStringLiteral("CEP"), nullptr);
        if (tela == u"PRODUTO")
            return std::make_unique<SIS_FRMACESSO_CSTPRODUTO>(sessao_, nullptr);
        AberturaSubCadastro a;
        a.titulo = QStringLiteral("CADASTRO BANCO");
        a.crs = QStringLiteral("12");
        a.idtRS = QStringLiteral("8");
        a.razaoSocial = QStringLiteral("BANCO DO VALE");
        if (tela == u"FONE")
            return std::make_unique<SIS_SUBFRMCADASTRO_IDFONE>(sessao_, a, nullptr);
        return std::make_unique<SIS_SUBFRMCADASTRO_IDCOM>(sessao_, a, nullptr);
    }

private Q_SLOTS:
    // A fixed session date keeps the screens independent of the day the test runs.
    void initTestCase() { sessao_.data = QDate(2026, 3, 9); }

    void init()
    {
        // The failure test expects exactly one registry line, so a line left by an earlier row
        // would break its count.
        teste::limparRegistroErros();
        teste::Servicos::atual().limpar();
    }

    // Runs even when a check ends the test early, so the throwing opener of the "AJUDA" row never
    // reaches the next row.
    void cleanup() { ui::definirAbridorAjuda({}); }

    // The save and cancel buttons go by the names these screens give them.
    void nomesDosBotoes_data()
    {
        QTest::addColumn<QString>("tela");
        for (const char *t : {"CEP", "CONTATO", "FONE", "COM"})
            QTest::newRow(t) << QString::fromLatin1(t);
    }
    void nomesDosBotoes()
    {
        QFETCH(QString, tela);
        std::unique_ptr<ui::Tela> t = abrir(tela);
        QCOMPARE(t->findChild<QPushButton *>(QStringLiteral("BtSalvar")), t->botao(ui::Tela::Botao::BTSALVAR));
        QCOMPARE(t->findChild<QPushButton *>(QStringLiteral("BTCANCELAR")), t->botao(ui::Tela::Botao::BtCancelar));
        // findChild compares names case-sensitively; these two checks prove that the enumerators'
        // spelling is not also in use on a second button.
        QVERIFY(!t->findChild<QPushButton *>(QStringLiteral("BTSALVAR")));
        QVERIFY(!t->findChild<QPushButton *>(QStringLiteral("BtCancelar")));
    }

    // The search frame's caption and "LIMPAR PESQUISA" run under the screen's own tags.
    void legendasDaBusca_data()
    {
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("alternar");
        QTest::addColumn<QString>("limpar");
        QTest::newRow("cep") << "CEP" << "S-0134-00046" << "S-0134-00050";
        QTest::newRow("contatos") << "CONTATO" << "S-0183-00037" << "S-0183-00041";
        QTest::newRow("escolha do cep") << "SUBCEP" << "S-0456-00009" << "";
        QTest::newRow("produtos") << "PRODUTO" << "S-0228-00017" << "S-0228-00023";
    }
    void legendasDaBusca()
    {
        QFETCH(QString, tela);
        QFETCH(QString, alternar);
        QFETCH(QString, limpar);
        std::unique_ptr<ui::Tela> t = abrir(tela);
        auto *quadro = t->findChild<ui::QuadroBusca *>(QStringLiteral("FRAGRID"));
        // A failed QVERIFY returns from the test, so the dereference below needs no check of its
        // own.
        QVERIFY(quadro);
        teste::conferirLegendasGuardadas(*t, *quadro, alternar, limpar);
    }

    void falhaRegistraEtiquetaDaTela_data()
    {
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("acao"); // "INICIAR": start again; "ESCOLHA": action list; "AJUDA": help button
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");

        // Tags are compared as exact text: this one ends in six digits, the other two in five.
        QTest::newRow("cep, identificacao") << "CEP" << "INICIAR" << "S-0134-000001" << "IDENTIFICAR_FORMULARIO";
        QTest::newRow("fone, escolha da acao") << "FONE" << "ESCOLHA" << "S-0185-00009" << "CMBSEL_Click";
        QTest::newRow("comunicacao, ajuda") << "COM" << "AJUDA" << "S-0182-00021" << "BtAJUDA";
    }

    void falhaRegistraEtiquetaDaTela()
    {
        QFETCH(QString, tela);
        QFETCH(QString, acao);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);

        if (acao == u"AJUDA") {
            // The help window failing to open is a failure of the help button.
            ui::definirAbridorAjuda([](const db::Sessao &, const QString &, QWidget *) {
                throw std::runtime_error("janela de ajuda indisponivel");
            });
            std::unique_ptr<ui::Tela> t = abrir(tela);
            t->botao(ui::Tela::Botao::BTAJUDA)->click();
        } else if (acao == u"INICIAR") {
            // Built before the rename, so that only the second start below meets the missing
            // table.
            std::unique_ptr<ui::Tela> t = abrir(tela);
            // The screen's procedure name cannot be read.
            teste::renomearTabelaDoc(QStringLiteral("arventis_doc_ast_procedimento"), QStringLiteral("tst_procedimento_fora"));
            t->LBLPROCESSO = QStringLiteral("INICIAR");
            t->INICIAR_TELA();
            // The table gets its name back before the checks, since a failing check returns at
            // once and would leave it renamed for later tests.
            teste::renomearTabelaDoc(QStringLiteral("tst_procedimento_fora"), QStringLiteral("arventis_doc_ast_procedimento"));
        } else {
            std::unique_ptr<ui::Tela> t = abrir(tela);
            // An empty list would keep the index at -1, leaving no action to choose.
            if (t->CMBSEL->count() == 0)
                t->CMBSEL->addItem(QStringLiteral("INCLUIR"));
            t->CMBSEL->setCurrentIndex(0);
            // The step of the chosen action cannot be read.
            teste::renomearTabelaDoc(QStringLiteral("arventis_doc_pse_processo"), QStringLiteral("tst_pse_processo_fora"));
            // setCurrentIndex does not emit activated, which Qt keeps for user choices, so the
            // signal is sent by hand once the table is out of reach.
            Q_EMIT t->CMBSEL->activated(0);
            teste::renomearTabelaDoc(QStringLiteral("tst_pse_processo_fora"), QStringLiteral("arventis_doc_pse_processo"));
        }

        QVERIFY(teste::Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        // One line exactly: a failure recorded twice fails here, and with none the test stops
        // before r[0] is read.
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r[0].texto(u"ERRO"), nome);
    }
};

ARV_TEST_MAIN(tst_EtiquetasTelasSis)
#include "tst_etiquetas_telas_sis.moc"
