#include "finance/registrations/accounts/financeiro_frmcadastro_ctamovimento.h"
#include "finance/registrations/settlement_parties/financeiro_frmcadastro_acerto.h"
#include "parties/receptores.h"
#include "parties/sis_subfrmcadastro_idfone.h"
#include "session/sis_frmajuda.h"

#include "core/db/conexao.h"
#include "core/ui/titulo_entregue.h"
#include "core/ui/ajuda.h"

#include "teste_main.h"
#include "tela_teste.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace arv;
using arv::teste::escolher;
using arv::teste::BancoTeste;
using arv::teste::Servicos;
using Botao = ui::Tela::Botao;

namespace {

const QString LINHA_GERAL =
    QStringLiteral("SELECIONE UMA DAS OPÇOES DE AJUDA E SIGA A TELA DE AJUDA-PARA MAIORES INFORMAÇOES");

// The contact screen's channel list, as the channel sub-screen sees it.
class ListaTeste final : public partes::ListaFones, public partes::ListaComunicacoes {
public:
    int fones = 0, comunicacoes = 0;
    void CARREGAR_GRIDFONE() override { ++fones; }
    void CARREGAR_GRIDCOM() override { ++comunicacoes; }
};

partes::AberturaSubCadastro aberturaDoContato()
{
    partes::AberturaSubCadastro a;
    a.titulo = QStringLiteral("CADASTRO CONTATO");
    a.crs = QStringLiteral("40");
    a.razaoSocial = QStringLiteral("BRUNO");
    return a;
}

} // namespace

// The help buttons of the screens below the session area reach the help window
// through the hook the program installs at start.
class tst_AjudaDasTelas : public QObject {
    Q_OBJECT

    db::Sessao sessao_;
    ListaTeste lista_;
    QStringList titulos_; // what each help opening was handed

    void instalarAjuda()
    {
        ui::definirAbridorAjuda([this](const db::Sessao &s, const QString &titulo, QWidget *pai) {
            titulos_ << titulo;
            sessao::abrirSisFrmAjuda(s, titulo, pai);
        });
    }

    // Opens one screen as its opener does; the screen is left for the test to delete.
    ui::Tela *abrir(const QString &tela)
    {
        if (tela == u"contas" || tela == u"acerto") {
            ui::Tela *t = tela == u"contas"
                ? static_cast<ui::Tela *>(new cadastros::FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO(sessao_))
                : new cadastros::FINANCEIRO_FRMCADASTRO_ACERTO(sessao_);
            t->INICIAR_TELA();
            t->show();
            return t;
        }
        if (tela == u"canais")
            partes::abrirSisSubfrmCadastroIdcom(sessao_, aberturaDoContato(), &lista_, nullptr);
        else
            partes::abrirSisSubfrmCadastroIdfone(sessao_, aberturaDoContato(), &lista_, nullptr);
        return qobject_cast<ui::Tela *>(Servicos::atual().navegador.ultima());
    }

private Q_SLOTS:
    void initTestCase() { sessao_.data = QDate(2026, 3, 9); }
    void init()
    {
        Servicos::atual().limpar();
        titulos_.clear();
        lista_.fones = lista_.comunicacoes = 0;
    }
    void cleanup() { ui::definirAbridorAjuda({}); }

    void botaoAjuda_data()
    {
        QTest::addColumn<QString>("tela");
        QTest::addColumn<bool>("instalada");
        // The title the help is handed, the last one handed over in the run, as
        // none of these screens hands its own; empty: the button stays disabled.
        QTest::addColumn<QString>("titulo");
        QTest::newRow("movement account") << QStringLiteral("contas") << true << QStringLiteral("CADASTRO CONTATO");
        QTest::newRow("settlement party") << QStringLiteral("acerto") << true << QStringLiteral("CADASTRO CONTATO");
        QTest::newRow("channel sub-screen") << QStringLiteral("canais") << true << QStringLiteral("CADASTRO CONTATO");
        // The phone sub-screen's help button has no action.
        QTest::newRow("phone sub-screen") << QStringLiteral("fones") << true << QString();
        QTest::newRow("movement account, no help") << QStringLiteral("contas") << false << QString();
        QTest::newRow("settlement party, no help") << QStringLiteral("acerto") << false << QString();
        QTest::newRow("channel sub-screen, no help") << QStringLiteral("canais") << false << QString();
    }
    void botaoAjuda()
    {
        QFETCH(QString, tela);
        QFETCH(bool, instalada);
        QFETCH(QString, titulo);
        if (instalada)
            instalarAjuda();
        ui::Tela *t = abrir(tela);
        QVERIFY(t);
        QPushButton *ajuda = t->botao(Botao::BTAJUDA);
        QVERIFY(!ajuda->isHidden());
        QCOMPARE(ajuda->isEnabled(), !titulo.isEmpty());
        if (titulo.isEmpty()) {
            delete t;
            return;
        }
        const QString modo = t->LBLPROCESSO;
        const int antes = Servicos::atual().navegador.abertas().size();
        ui::TituloEntregue::registrar(QStringLiteral("CADASTRO CONTATO"));

        ajuda->click();

        QCOMPARE(titulos_, QStringList{titulo});
        QCOMPARE(Servicos::atual().navegador.abertas().size(), antes + 1);
        auto *janela = qobject_cast<sessao::SIS_FRMAJUDA *>(Servicos::atual().navegador.ultima());
        QVERIFY(janela);
        QCOMPARE(janela->parentWidget(), t);
        QCOMPARE(janela->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(janela->LBLAJUDA->text(), LINHA_GERAL);
        // The screen waits under the help window as it was.
        QVERIFY(t->isVisible());
        QCOMPARE(t->LBLPROCESSO, modo);
        QVERIFY(!Servicos::atual().encerramento.encerrada());
        delete t; // takes the help window with it
    }

    // The help left open beside its opener: it is shown at once, not through the
    // modal opening, and the opener stays usable under it.
    void ajudaSemEsperar()
    {
        auto *t = new cadastros::FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO(sessao_);
        t->INICIAR_TELA();
        t->show();
        const int antes = Servicos::atual().navegador.abertas().size();
        sessao::abrirSisFrmAjudaSemEsperar(sessao_, QStringLiteral("Ajuste de Duplicata"), t);
        QCOMPARE(Servicos::atual().navegador.abertas().size(), antes);
        auto *janela = t->findChild<sessao::SIS_FRMAJUDA *>();
        QVERIFY(janela);
        QVERIFY(janela->isVisible());
        QVERIFY(!janela->isModal());
        QCOMPARE(janela->windowModality(), Qt::NonModal);
        QCOMPARE(janela->LBLAJUDA->text(), LINHA_GERAL);
        delete t; // takes the help window with it
    }

    // The help window does not change which list the channel sub-screen refreshes
    // after a save: the opener stays the one that opened it.
    void canalSalvoDepoisDaAjuda()
    {
        BancoTeste::atual().limpar(QStringLiteral("arventis"), {QStringLiteral("SIS_RS_CONTATO_IDCOM")});
        instalarAjuda();
        auto *c = qobject_cast<partes::SIS_SUBFRMCADASTRO_IDCOM *>(abrir(QStringLiteral("canais")));
        QVERIFY(c);
        c->BTINCLUIR->click();
        escolher(c->CMBTIPO, QStringLiteral("EMAIL"));
        c->TXTCOMUNICA->setText(QStringLiteral("bruno@vale.com.br"));

        c->botao(Botao::BTAJUDA)->click();
        auto *janela = qobject_cast<sessao::SIS_FRMAJUDA *>(Servicos::atual().navegador.ultima());
        QVERIFY(janela);
        janela->BTSAIR->click();
        QCOMPARE(c->TXTCOMUNICA->text(), QStringLiteral("bruno@vale.com.br"));

        c->botao(Botao::BTSALVAR)->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        db::Conexao con = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        QCOMPARE(con.valor(QStringLiteral("SELECT CONCAT_WS('|', CTATO, cIDCOM, COMUNICACAO) FROM SIS_RS_CONTATO_IDCOM"))
                     .value_or(QString()),
                 QStringLiteral("40|1|bruno@vale.com.br"));
        QCOMPARE(lista_.comunicacoes, 1);
        delete c;
        BancoTeste::atual().limpar(QStringLiteral("arventis"), {QStringLiteral("SIS_RS_CONTATO_IDCOM")});
    }
};

ARV_TEST_MAIN(tst_AjudaDasTelas)
#include "tst_ajuda_das_telas.moc"
