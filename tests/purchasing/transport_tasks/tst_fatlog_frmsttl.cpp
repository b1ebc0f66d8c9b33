/*
 * Exercises the transport task request screen through its real opener, with a fixed clock, a
 * shared session and party and request tables reloaded before each case. Most cases go through
 * abrir or novo, which open the screen and, for novo, pick the action, the task type and the task
 * in that order, then work the origin and destination panels or the supervisor's list. Party
 * searches finish after the key press that starts them, so they are waited for before the list is
 * read. Messages, opened windows and the request to shut down are collected by the shared test
 * services, and failures are read back from the error log table. Cases that swap in a test double
 * or rename a table put things back before their checks, because a failing check leaves the
 * function at once.
 */
#include "core/db/relogio.h"
#include "core/db/sessao.h"
#include "core/print/impressoras.h"
#include "core/ui/titulo_entregue.h"
#include "core/ui/ajuda.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/exportar_grade.h"
#include "core/ui/grade.h"
#include "core/ui/quadro_busca.h"
#include "parties/opcoes_pesquisa_partes.h"
#include "parties/pesquisa_partes.h"
#include "core/ui/ajuda.h"
#include "purchasing/purchase_requests/compra_frmsolicitacompra_cmer.h"
#include "purchasing/transport_tasks/fatlog_frmsttl.h"
#include "purchasing/transport_tasks/painel_parte_sttl.h"

#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"
#include "core/ui/quadro_busca.h"
#include "parties/pesquisa_partes.h"

#include <QPalette>
#include <QScopeGuard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <stdexcept>

using namespace arv;
using namespace Qt::StringLiterals;
using compras::FATLOG_FRMSTTL;
using compras::PainelParteSttl;
using arv::teste::escolher;

namespace {

// Shorthand for the one set of services that the screen reports to and the cases read: messages
// shown, last window opened, shutdown asked for.
teste::Servicos &svc()
{
    return teste::Servicos::atual();
}

// Runs a script, which may hold several statements separated by semicolons, on the main test
// database.
void executar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(u"arventis"_s, sql);
}

// Must match the entry of the action list letter for letter, since inicio looks it up with an
// exact findText.
const QString kNovo = u"STTL01-SOLICITAR TAREFA A LOGISTICA"_s;

// A company client, a person client, a branch of the client and a supplier, with
// the city of postal code 7401.
void carregarPartes()
{
    // The address tables take INSERT IGNORE because init does not empty them; the two party tables
    // are emptied first and take plain INSERTs. Client 7401 and supplier 7401 share a code in
    // different registers, so a code identifies a party only together with its register. Branch
    // 7403 has IDcRS 4 where the companies have 3, and points to client 7401 through CMZ.
    executar(
        u"INSERT IGNORE INTO ZTR_UF (cUF, UF, ESTADO) VALUES (35, 'SP', 'SAO PAULO');"
        "INSERT IGNORE INTO ZTR_CIDADE (cMun, CIDADE, cUF) VALUES (3550308, 'SAO PAULO', 35);"
        "INSERT IGNORE INTO ztr_cidade_ddd (cMun, DDD) VALUES (3550308, '11');"
        "INSERT IGNORE INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun) VALUES (7401, 'CENTRO', 3550308);"
        "INSERT IGNORE INTO ZTR_CEP (IDcep, CEP, ENDERECO, cBAIRRO) VALUES (7401, '01001-000', 'PRACA DA SE', 7401);"
        "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, NOME_FILIAL, IDtRS, IDcRS, CMZ, CLASSE, CNPJ, IE, CPF, RG, "
        "IDcep, NUMERO, TELEFONE, EMAIL, CONTATO_PRINCIPAL, SIT_REG) VALUES "
        "(7401, 'ALFA TRANSPORTES LTDA', NULL, 1, 3, 7401, 'J', '11.111.111/0001-11', '111.111.111.111', NULL, NULL, "
        "7401, '10', '3333.0001', 'alfa@x.com', 'ANA', 'E'),"
        "(7402, 'BETO SILVA', NULL, 1, 3, 7402, 'F', NULL, NULL, '222.222.222-22', '22.222.222-2', NULL, NULL, "
        "'3333.0002', NULL, NULL, 'E'),"
        "(7403, 'ALFA TRANSPORTES LTDA', 'ALFA FILIAL SUL', 1, 4, 7401, 'J', '11.111.111/0002-00', NULL, NULL, NULL, "
        "NULL, NULL, '3333.0003', NULL, NULL, 'E');"
        "INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, CLASSE, CNPJ, TELEFONE, SIT_REG) VALUES "
        "(7401, 'FORNECEDOR GAMA', 4, 3, 7401, 'J', '44.444.444/0001-44', '3333.0004', 'E');"_s);
}

// Stands in for the desktop when a file is to be opened: it keeps the path and answers true, so
// the caller goes on as if the file had been shown.
class AbridorGravador final : public ui::AbridorArquivo {
public:
    bool abrir(const QString &caminho) override
    {
        abertos.append(caminho);
        return true;
    }
    // Paths in the order they were asked for; the supervisor case expects exactly one.
    QStringList abertos;
};

// A workstation without printers, which makes the print button write a file instead.
class SemImpressoras final : public impressao::ListaImpressoras {
public:
    QStringList nomes() const override { return {}; }
};

} // namespace

// One session serves the whole run: initTestCase fills it once, so a case that changes it has to
// put the value back, as nivelBaixo does.
class tst_FatlogFrmSttl : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    // Opens the screen with an empty title, hence no sector, and fetches it back as the
    // navigator's last window. The result is null when that window is of another class, so callers
    // check it before use.
    FATLOG_FRMSTTL *abrir()
    {
        compras::abrirSttl(sessao_, QString(), nullptr);
        auto *t = qobject_cast<FATLOG_FRMSTTL *>(svc().navegador.ultima());
        if (t)
            t->show();
        return t;
    }

    // A new request up to the chosen task of the type.
    FATLOG_FRMSTTL *novo(const QString &tipo, const QString &tarefa)
    {
        // The three picks build on one another: the action opens the new request, the type fills
        // the task list, and the task brings up the party tabs and the confirm button.
        FATLOG_FRMSTTL *t = abrir();
        // Returned as null so that the caller's own QVERIFY reports it instead of the picks below
        // crashing.
        if (!t)
            return nullptr;
        escolher(t->CMBSEL, kNovo);
        escolher(t->CMBTIPO_STL, tipo);
        escolher(t->CMBTAREFA_STTL, tarefa);
        return t;
    }

private Q_SLOTS:
    // Each party search's caption and "LIMPAR PESQUISA" run under the screen's own tags.
    void legendasDaBusca()
    {
        // The last five digits of a tag are a procedure number, and the destination's is the
        // origin's plus 24: 53 becomes 77 for the caption and 35 becomes 59 for the clear button.
        // Each panel is checked on a screen of its own.
        FATLOG_FRMSTTL *t = abrir();
        teste::conferirLegendasGuardadas(*t, *t->ORIG->PESQUISA->FRAGRID, QStringLiteral("L-0695-00053"),
                                         QStringLiteral("L-0695-00035"));
        FATLOG_FRMSTTL *u = abrir();
        teste::conferirLegendasGuardadas(*u, *u->DEST->PESQUISA->FRAGRID, QStringLiteral("L-0695-00077"),
                                         QStringLiteral("L-0695-00059"));
    }

    void initTestCase()
    {
        // Clock and session carry the same day, so the date label reads 15/03/2024 whichever of
        // the two it comes from.
        db::definirRelogio([] { return QDateTime(QDate(2024, 3, 15), QTime(14, 5, 9)); });
        sessao_.CUS = 7;
        sessao_.usuario = u"USER1"_s;
        sessao_.data = QDate(2024, 3, 15);
        // The level at which the action list offers the new request; nivelBaixo shows that 2 does
        // not.
        sessao_.NA_SHA = 3;
    }

    void init()
    {
        // Runs before each case and each data row. Tables outside this list keep what a case put
        // in them, so such cases delete or replace their own rows.
        teste::BancoTeste::atual().limpar(u"arventis"_s, {u"SIS_RS_CLIENTE"_s, u"SIS_RS_FORNECEDOR"_s,
                                                          u"COMPRA_SCPRA"_s, u"COMPRA_SCPRA_ARQPEDIDO"_s});
        carregarPartes();
    }

    void cleanup()
    {
        // Dialogs a case left open would still be among the top-level widgets of the next one.
        // They are looked for by class, since the cases hold no list of them.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog *>(w))
                w->deleteLater();
        // deleteLater only posts an event; sending the posted deletions here, for all receivers,
        // destroys the dialogs now and not at some later pass of the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        svc().limpar();
    }

    // The state right after opening: action list and empty main grid on view, everything that
    // belongs to a request hidden.
    void inicio()
    {
        FATLOG_FRMSTTL *t = abrir();
        QVERIFY(t);
        QCOMPARE(t->windowTitle(), u"STTL-SOLICITAÇÃO DE TAREFAS DE TRANSPORTES E LOGISTICA"_s);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(t->CMBSEL->findText(kNovo) >= 0, true);
        QVERIFY(t->GRIDDADOS->isVisible());
        QCOMPARE(t->GRIDDADOS->colunas(), 8);
        QVERIFY(!t->TABGERAL->isVisible());
        QVERIFY(!t->BtConfirmar->isVisible());
        // Opened without a title, the screen has no sector and so no department code.
        QVERIFY(t->LBLDOE->text().isEmpty());
        // The choice area "SELECIONE": the action list, the help line and the number
        // entry with its ordering list, which no mode but the supervisor's shows.
        auto *opcao = t->findChild<QGroupBox *>(u"FRAOPCAO"_s);
        QVERIFY(opcao && opcao->isVisible());
        QCOMPARE(opcao->title(), u"SELECIONE"_s);
        QVERIFY(opcao->isAncestorOf(t->CMBSEL) && opcao->isAncestorOf(t->LBLAJUDA));
        QVERIFY(opcao->isAncestorOf(t->FRACONTROLE) && !t->FRACONTROLE->isVisible());
        QStringList legendas;
        for (const QLabel *l : t->FRACONTROLE->findChildren<QLabel *>())
            legendas << l->text();
        // Compared as a list, so the order of the labels within the frame counts as well. The
        // extra parentheses keep the commas of the braces from splitting the macro's arguments.
        QCOMPARE(legendas, (QStringList{u"STTL"_s, u"ORDENAR"_s}));
        auto *ordenar = t->FRACONTROLE->findChild<QComboBox *>(u"CMBORDENAR"_s);
        // The ordering list exists but is empty in this mode.
        QVERIFY(ordenar && ordenar->count() == 0);
        auto *cmbOpcao = t->findChild<QComboBox *>(u"CMBOPCAO"_s);
        QVERIFY(cmbOpcao && !cmbOpcao->isVisible());
        QCOMPARE(t->botao(ui::Tela::Botao::BTSAIR)->text(), u"&Sair"_s);
        // The enumerator and the object name differ in case, and the object name is the one
        // checked.
        QCOMPARE(t->botao(ui::Tela::Botao::BtCancelar)->objectName(), u"BTCANCELAR"_s);
        QCOMPARE(t->botao(ui::Tela::Botao::BtCancelar)->toolTip(), u"CANCELA TODA A OPERAÇÃO EM ANDAMENTO"_s);
        teste::retratar(*t, u"sttl_inicio"_s);
    }

    // The start mode lays the main list out as the workflow list: eight headed
    // columns at their widths and alignments, and no row; a cancel lays it out again.
    void listaDeFluxo()
    {
        FATLOG_FRMSTTL *t = abrir();
        QVERIFY(t);
        // Turns each column into one string of heading, width and alignment number, such as "NR
        // FLUXO|1000|1", so a single comparison covers the layout. Row 0 holds the headings.
        const auto layout = [t] {
            QStringList r;
            for (int c = 0; c < t->GRIDDADOS->colunas(); ++c)
                r << t->GRIDDADOS->texto(0, c) + u'|' + QString::number(t->GRIDDADOS->larguraColuna(c)) + u'|'
                        + QString::number(static_cast<int>(t->GRIDDADOS->alinhamentoColuna(c)));
            return r;
        };
        // Compared verbatim, including the blank that ends the heading of the seventh column.
        const QStringList esperado{u"NR FLUXO|1000|1"_s,
                                   u"CTRL|1000|1"_s,
                                   u"NR_CTRL|1200|1"_s,
                                   u"COMENTARIO|5000|1"_s,
                                   u"STATUS|4000|4"_s,
                                   u"PSE-PROCESSO ARVENTIS A EXECUTAR|5000|1"_s,
                                   u"DADOS DA EMISSÃO |4000|1"_s,
                                   u"STATUS DO PROCESSO ARVENTIS|10000|1"_s};
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QVERIFY(t->GRIDDADOS->isVisible());
        QCOMPARE(layout(), esperado);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        // Cancelling from the start mode runs the set-up again; the same eight columns must come
        // out, not eight more.
        QTest::mouseClick(t->botao(ui::Tela::Botao::BtCancelar), Qt::LeftButton);
        QCOMPARE(layout(), esperado);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
    }

    // The opener's title picks the sector exactly: its department and the caption it
    // prepares for the purchase-request screen; any other title changes neither.
    void setor_data()
    {
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("doe");     // empty: none set
        QTest::addColumn<QString>("legenda"); // empty: left as it was
        // The row name is the title itself; the empty title gets the name "empty" because a row
        // needs something readable. Titles arrive as UTF-8 and are converted here.
        const auto linha = [](const char *titulo, const char *doe, const QString &legenda) {
            QTest::newRow(*titulo ? titulo : "empty") << QString::fromUtf8(titulo) << QString::fromUtf8(doe) << legenda;
        };
        // Three titles prepare this caption, FINANCEIRO, CEMP and CTRL QUALIDADE, while their
        // departments differ: 2, 11 and 13.
        const QString financeiro = u"FINANCEIRO - SOLICITAÇÃO DE COMPRA"_s;
        linha("TECNICO", "7", u"TECNICO - SOLICITAÇÃO DE COMPRA"_s);
        linha("CENTRAL COMPRAS", "8", u"CENTRAL COMPRAS - SOLICITAÇÃO DE COMPRA"_s);
        linha("SUPERVISOR ADM", "1", u"ADM-CTRL GERAL - SOLICITAÇÃO DE COMPRA"_s);
        // Same department and caption as SUPERVISOR ADM above: two titles lead to one sector.
        linha("ADMINISTRACAO", "1", u"ADM-CTRL GERAL - SOLICITAÇÃO DE COMPRA"_s);
        linha("FISCAL", "3", u"FISCAL - SOLICITAÇÃO DE COMPRA"_s);
        linha("DEREC", "9", u"DEREC - SOLICITAÇÃO DE COMPRA"_s);
        linha("FINANCEIRO", "2", financeiro);
        linha("ADM ATIVO IMOBILIZADO", "1", u"ADM ATIVO IMOBILIZADO - SOLICITAÇÃO DE COMPRA"_s);
        linha("CECM", "4", u"CECM - SOLICITAÇÃO DE COMPRA"_s);
        linha("SGI", "11", u"SGI - SOLICITAÇÃO DE COMPRA"_s);
        linha("CEMP", "11", financeiro);
        linha("SUPERVISOR TECNICO", "7", u"SUPERVISOR TECNICO - SOLICITAÇÃO DE COMPRA"_s);
        linha("CTRL PRODUCAO", "12", u"CTRL PRODUCAO - SOLICITAÇÃO DE COMPRA"_s);
        linha("CTRL QUALIDADE", "13", financeiro);
        linha("", "", QString());
        // Lower case, a trailing blank and an unlisted title all miss, which shows that the match
        // neither folds case nor trims.
        linha("tecnico", "", QString());
        linha("TECNICO ", "", QString());
        linha("COMERCIAL", "", QString());
    }
    void setor()
    {
        QFETCH(QString, titulo);
        QFETCH(QString, doe);
        QFETCH(QString, legenda);
        // A marker the screen would not write itself, so an untouched caption can be told from one
        // set to anything else.
        const QString antes = u"CAPTION BEFORE"_s;
        // The screen writes its caption into this object, at the opening and again after the
        // cancel, so it has to outlive both.
        compras::PassagemTitulos titulos{titulo, antes};
        compras::abrirSttl(sessao_, titulos, nullptr);
        auto *t = qobject_cast<FATLOG_FRMSTTL *>(svc().navegador.ultima());
        QVERIFY(t);
        QCOMPARE(t->LBLDOE->text(), doe);
        QCOMPARE(titulos.legendaSolicitacaoCompra, legenda.isEmpty() ? antes : legenda);
        // Back to the start, the set-up runs again over a caption changed meanwhile.
        titulos.legendaSolicitacaoCompra = antes;
        // Shown here because this case opens the screen itself and not through abrir, which would
        // do it.
        t->show();
        QTest::mouseClick(t->botao(ui::Tela::Botao::BtCancelar), Qt::LeftButton);
        QCOMPARE(t->LBLDOE->text(), doe);
        QCOMPARE(titulos.legendaSolicitacaoCompra, legenda.isEmpty() ? antes : legenda);
        // The caption is handed back through the same object, but the title in it must come out
        // unchanged.
        QCOMPARE(titulos.ultimoTitulo, titulo);
    }

    // The help button's failure is registered under its own tag.
    void ajudaFalha()
    {
        // Replaces the help window by one that throws, so the button's click handler meets a
        // failure.
        ui::definirAbridorAjuda([](const db::Sessao &, const QString &, QWidget *) {
            throw std::runtime_error("falha de teste");
        });
        FATLOG_FRMSTTL *t = abrir();
        QVERIFY(t);
        // Emptied just before the click, so the single row expected below can come from nothing
        // else.
        teste::limparRegistroErros();
        QTest::mouseClick(t->botao(ui::Tela::Botao::BTAJUDA), Qt::LeftButton);
        // Put back before the checks: a failing one returns at once and would leave the throwing
        // opener to later cases.
        ui::definirAbridorAjuda({});
        // A failure caught in a handler is logged and also asks the application to shut down.
        QVERIFY(svc().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), u"L-0695-00008"_s);
        QCOMPARE(r.primeira().texto(u"ERRO"), u"BTAJUDA_Click"_s);
    }

    // "A&JUDA" shows the help window, in every mode, handing it nothing of the
    // screen: it gets the last title handed over.
    void ajuda()
    {
        QStringList pedidos;
        // Captures the local list by reference, so this opener must be removed before the function
        // ends.
        ui::definirAbridorAjuda([&](const db::Sessao &, const QString &titulo, QWidget *) { pedidos << titulo; });
        FATLOG_FRMSTTL *t = abrir();
        QVERIFY(t);
        QPushButton *b = t->botao(ui::Tela::Botao::BTAJUDA);
        QCOMPARE(b->text(), u"A&JUDA"_s);
        QVERIFY(b->isVisible() && b->isEnabled());
        // Registered after the screen opened, so the title the help receives is one that cannot
        // have come from the screen.
        ui::TituloEntregue::registrar(u"CONTAS A PAGAR"_s);
        QTest::mouseClick(b, Qt::LeftButton);
        // Moves to the new request mode, where the second click must behave like the first.
        escolher(t->CMBSEL, kNovo);
        QTest::mouseClick(b, Qt::LeftButton);
        ui::definirAbridorAjuda({});
        // One entry for each click, both with the registered title.
        QCOMPARE(pedidos, QStringList(2, u"CONTAS A PAGAR"_s));
    }

    void nivelBaixo()
    {
        // Lowered just for the opening, which is when the action list is filled, and restored on
        // the line after it, before a failing check could leave the shared session at 2.
        sessao_.NA_SHA = 2;
        FATLOG_FRMSTTL *t = abrir();
        sessao_.NA_SHA = 3;
        QVERIFY(t);
        // At this level the list holds one entry, and the new request is not it.
        QCOMPARE(t->CMBSEL->count(), 1);
        QCOMPARE(t->CMBSEL->itemText(0), u"PSC01-EMISSÃO DO PEDIDO SOLCPRA"_s);
        // That text is no step of the screen: nothing changes.
        escolher(t->CMBSEL, u"PSC01-EMISSÃO DO PEDIDO SOLCPRA"_s);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
    }

    // The task type decides the party tabs and what each panel offers.
    void abas_data()
    {
        // Rows 1 and 3 are named by the type code that LBLIDtSTLL shows for collection and
        // delivery. An empty list stands for a hidden tab, so row 2, with both lists empty,
        // expects no party tab.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("tarefa");
        QTest::addColumn<QStringList>("origem"); // empty: tab hidden
        QTest::addColumn<QStringList>("destino");
        const QStringList cf = {u"CLIENTE"_s, u"FORNECEDOR"_s};
        QTest::newRow("1") << u"COLETA"_s << u"COLETAR MERCADORIA"_s << cf << QStringList();
        QTest::newRow("2") << u"SERVIÇO INTERNO"_s << u"TRANSFERENCIA ENTRE SETORES"_s << QStringList()
                           << QStringList();
        QTest::newRow("3") << u"ENTREGA"_s << u"ENTREGAR MERCADORIA"_s << QStringList() << cf;
        QTest::newRow("4") << u"COLETA E ENTREGA"_s << u"COLETAR E ENTREGAR MERCADORIA"_s << cf << cf;
        QTest::newRow("7") << u"SERVIÇO BANCARIO"_s << u"DEPOSITO BANCARIO"_s << QStringList{u"BANCO"_s}
                           << QStringList();
        QTest::newRow("8") << u"SERVIÇO CARTORIO"_s << u"RECONHECER FIRMA"_s << QStringList{u"CARTORIO"_s}
                           << QStringList();
    }
    void abas()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, tarefa);
        QFETCH(QStringList, origem);
        QFETCH(QStringList, destino);
        FATLOG_FRMSTTL *t = abrir();
        QVERIFY(t);
        escolher(t->CMBSEL, kNovo);
        QCOMPARE(t->LBLPROCESSO, u"NOVO"_s);
        // From here, what a new request starts with: normal priority, a word in place of a number,
        // and the session's user as requester.
        QCOMPARE(t->CMBSTATUSSCPRA->currentText(), u"NORMAL"_s);
        QCOMPARE(t->LBLNR_STTL->text(), u"NOVO"_s);
        QCOMPARE(t->LBLSOLICITANTE->text(), u"USER1"_s);
        QCOMPARE(t->LBLDATA->text(), u"15/03/2024"_s);
        // Until a type is picked the task frame is hidden and its help stands there instead.
        QVERIFY(!t->FRATAREFA->isVisible() && t->FRATAREFA_AJUDA->isVisible());
        escolher(t->CMBTIPO_STL, tipo);
        QVERIFY(t->FRATAREFA->isVisible());
        // A type alone is not enough: the confirm button waits for a task.
        QVERIFY(!t->BtConfirmar->isVisible());
        escolher(t->CMBTAREFA_STTL, tarefa);
        QVERIFY(t->BtConfirmar->isVisible());
        // Reads the party types a panel offers, in list order; the order matters because the first
        // one is taken at once.
        auto tipos = [](PainelParteSttl *p) {
            QStringList l;
            for (int i = 0; i < p->CMBTIPORAZAO->count(); ++i)
                l << p->CMBTIPORAZAO->itemText(i);
            return l;
        };
        // isTabVisible tells whether the tab is offered, not whether it is in front, so both can
        // be asked without switching.
        QCOMPARE(t->TABGERAL->isTabVisible(FATLOG_FRMSTTL::Origem), !origem.isEmpty());
        QCOMPARE(t->TABGERAL->isTabVisible(FATLOG_FRMSTTL::Destino), !destino.isEmpty());
        if (!origem.isEmpty()) {
            QCOMPARE(tipos(t->ORIG), origem);
            // The code follows the first type at once.
            QVERIFY(t->ORIG->LBLIDtRS != u"0"_s && !t->ORIG->LBLIDtRS.isEmpty());
        }
        // The types are compared just for a tab that is offered; a hidden panel's list is left
        // unchecked.
        if (!destino.isEmpty())
            QCOMPARE(tipos(t->DEST), destino);
    }

    // Another task type after a task: the list holds the new type's tasks, while the
    // task, its tabs and "Confirmar" stand as they were until a task is picked again.
    void outroTipoDepoisDaTarefa()
    {
        FATLOG_FRMSTTL *t = novo(u"COLETA E ENTREGA"_s, u"COLETAR E ENTREGAR MERCADORIA"_s);
        QVERIFY(t);
        // Kept to prove below that changing the type leaves the task code alone, and that a new
        // task replaces it.
        const QString tarefa = t->LBLcSTTL;
        QVERIFY(!tarefa.isEmpty() && tarefa != u"0"_s);
        escolher(t->CMBTIPO_STL, u"COLETA"_s);
        // The type code moves to 1 at once while the task code, checked below, is still the old
        // one, so the two disagree until a task is picked.
        QCOMPARE(t->LBLIDtSTLL, u"1"_s);
        QVERIFY(t->CMBTAREFA_STTL->findText(u"COLETAR MERCADORIA"_s) >= 0);
        QCOMPARE(t->CMBTAREFA_STTL->findText(u"COLETAR E ENTREGAR MERCADORIA"_s), -1);
        QCOMPARE(t->LBLcSTTL, tarefa);
        QVERIFY(t->BtConfirmar->isVisible());
        QVERIFY(t->TABGERAL->isTabVisible(FATLOG_FRMSTTL::Origem));
        QVERIFY(t->TABGERAL->isTabVisible(FATLOG_FRMSTTL::Destino));
        // The pick brings code and tabs back in line: collection has an origin and no destination,
        // so the second tab goes.
        escolher(t->CMBTAREFA_STTL, u"COLETAR MERCADORIA"_s);
        QVERIFY(t->LBLcSTTL != tarefa);
        QVERIFY(t->TABGERAL->isTabVisible(FATLOG_FRMSTTL::Origem));
        QVERIFY(!t->TABGERAL->isTabVisible(FATLOG_FRMSTTL::Destino));
    }

    // The checks of "Confirmar", in order, and the plain answer when they pass.
    void confirmar_data()
    {
        // Each refused row breaks one check and meets the other, so its message can come from one
        // cause.
        QTest::addColumn<bool>("semPrioridade");
        QTest::addColumn<QString>("observacao");
        QTest::addColumn<QString>("mensagem");
        // The blank at the end belongs to the message, and the comparison is exact.
        QTest::newRow("no priority") << true << u"LEVAR CAIXAS"_s << u"FAVOR INFORMAR O STATUS DO PEDIDO! "_s;
        QTest::newRow("no observation")
            << false << QString() << u"POR FAVOR INFORME UMA JUSTIFICATIVA DA SOLICITAÇÃO DE COMPRA"_s;
        QTest::newRow("passes") << false << u"LEVAR CAIXAS"_s
                                << u"SOLICITAÇÃO CONFERIDA - O SISTEMA FINANCEIRO NÃO GRAVA SOLICITAÇÕES DE TAREFA"_s;
    }
    void confirmar()
    {
        QFETCH(bool, semPrioridade);
        QFETCH(QString, observacao);
        QFETCH(QString, mensagem);
        FATLOG_FRMSTTL *t = novo(u"ENTREGA"_s, u"ENTREGAR DOCUMENTOS"_s);
        QVERIFY(t);
        // novo leaves the priority at NORMAL; index -1 empties the choice, which a user could not
        // do from the list.
        if (semPrioridade)
            t->CMBSTATUSSCPRA->setCurrentIndex(-1);
        t->TXTJUSTIFICATIVA->setPlainText(observacao);
        QTest::mouseClick(t->BtConfirmar, Qt::LeftButton);
        // One message and no more: a failed check must stop the ones after it. The size_t matches
        // the type of size(), as QCOMPARE needs both sides alike.
        QCOMPARE(svc().mensagens.vistas().size(), size_t(1));
        QCOMPARE(svc().mensagens.ultimoTexto(), mensagem);
        QCOMPARE(t->LBLIDtSTLL, u"3"_s);
        // Answering does not reset the request: type 3 and task 302 are still selected.
        QCOMPARE(t->LBLcSTTL, u"302"_s);
    }

    // The party search lists every match, past the usual 2000, and tells no limit.
    void pesquisaSemLimite()
    {
        QStringList clientes;
        // Codes run from 40001 to 42001, one row over 2000. The first placeholder appears twice,
        // as CRS and as CMZ, and one arg fills both.
        for (int i = 1; i <= 2001; ++i)
            clientes << QStringLiteral("(%1, 'MUITOS STTL %2', 1, 3, %1, 'J', 'E')").arg(40000 + i).arg(i);
        // One INSERT with the rows joined by commas instead of 2001 statements.
        executar(u"INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, CLASSE, SIT_REG) VALUES "_s
                 + clientes.join(u',') + u';');
        // Runs on any way out, a failed check included; its range covers exactly the codes made
        // above.
        auto apagar = qScopeGuard(
            [] { executar(u"DELETE FROM SIS_RS_CLIENTE WHERE CRS BETWEEN 40001 AND 42001;"_s); });
        FATLOG_FRMSTTL *t = novo(u"COLETA"_s, u"COLETAR MERCADORIA"_s);
        QVERIFY(t);
        // For a collection the destination tab is hidden, yet its panel exists and can be searched
        // directly.
        for (PainelParteSttl *p : {t->ORIG, t->DEST}) {
            // Clears what the previous panel may have left, so the empty list expected below
            // speaks for this search.
            svc().mensagens.limpar();
            p->PESQUISA->FRAGRID->TXTPESQUISA->setText(u"MUITOS STTL"_s);
            // Filling the box with setText is followed by Enter, the key that starts the search;
            // other cases repeat this pair.
            QTest::keyClick(p->PESQUISA->FRAGRID->TXTPESQUISA, Qt::Key_Return);
            // The rows are read only after the search reports its end; counting them sooner could
            // see a list not yet filled.
            QVERIFY(p->PESQUISA->aguardarPesquisa());
            QCOMPARE(p->PESQUISA->GRIDDADOS->linhasDados(), 2001);
            QCOMPARE(svc().mensagens.textos(), QStringList());
        }
    }

    // Both search lists: code column fixed, cells light yellow.
    void listasAmarelas()
    {
        FATLOG_FRMSTTL *t = novo(u"COLETA"_s, u"COLETAR MERCADORIA"_s);
        QVERIFY(t);
        for (PainelParteSttl *p : {t->ORIG, t->DEST}) {
            QVERIFY(p->PESQUISA->GRIDDADOS->primeiraColunaFixa());
            // Base is the palette role that paints the background behind the cells.
            QCOMPARE(p->PESQUISA->GRIDDADOS->palette().color(QPalette::Base), QColor(255, 255, 192));
        }
    }

    // Cancel then "NOVO": the earlier request stays, the priority is back at NORMAL.
    void cancelarENovo()
    {
        FATLOG_FRMSTTL *t = novo(u"COLETA"_s, u"COLETAR MERCADORIA"_s);
        QVERIFY(t);
        // Moved off its default, so that the return to NORMAL after the cancel can be seen.
        escolher(t->CMBSTATUSSCPRA, u"URGENTE"_s);
        t->TXTJUSTIFICATIVA->setPlainText(u"PRIMEIRO PEDIDO"_s);
        t->TABGERAL->setCurrentIndex(FATLOG_FRMSTTL::Origem);
        t->ORIG->PESQUISA->FRAGRID->TXTPESQUISA->setText(u"BETO"_s);
        QTest::keyClick(t->ORIG->PESQUISA->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(t->ORIG->PESQUISA->aguardarPesquisa());
        // BETO matches one client, so row 1 is that client.
        teste::clicarLinha(t->ORIG->PESQUISA->GRIDDADOS, 1);
        QCOMPARE(t->ORIG->LBLRAZAOSOCIAL->text(), u"BETO SILVA"_s);
        QTest::mouseClick(t->botao(ui::Tela::Botao::BtCancelar), Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        // The action list is blank again, which lets the same action be picked a second time
        // below.
        QCOMPARE(t->CMBSEL->currentText(), QString());
        escolher(t->CMBSEL, kNovo);
        QCOMPARE(t->CMBSTATUSSCPRA->currentText(), u"NORMAL"_s);
        QCOMPARE(t->TXTJUSTIFICATIVA->toPlainText(), u"PRIMEIRO PEDIDO"_s);
        // Type, task, party and observation outlive the cancel; the priority alone, of the values
        // checked, goes back.
        QCOMPARE(t->LBLIDtSTLL, u"1"_s);
        QCOMPARE(t->LBLcSTTL, u"101"_s);
        QCOMPARE(t->ORIG->LBLCRS, u"7402"_s);
        QCOMPARE(t->ORIG->LBLRAZAOSOCIAL->text(), u"BETO SILVA"_s);
        // The values are kept but not shown: the task frame, the origin tab and the confirm button
        // stay hidden until type and task are picked again.
        QVERIFY(!t->FRATAREFA->isVisible());
        QVERIFY(!t->TABGERAL->isTabVisible(FATLOG_FRMSTTL::Origem));
        QVERIFY(!t->BtConfirmar->isVisible());
    }

    // A match option chosen with a name in the box lists nothing by itself:
    // only Enter (or typing, in the other mode) searches.
    void opcaoDeCasamentoNaoPesquisa()
    {
        FATLOG_FRMSTTL *t = novo(u"COLETA"_s, u"COLETAR MERCADORIA"_s);
        QVERIFY(t);
        t->TABGERAL->setCurrentIndex(FATLOG_FRMSTTL::Origem);
        partes::PesquisaPartes *p = t->ORIG->PESQUISA;
        p->FRAGRID->TXTPESQUISA->setText(u"BETO"_s);
        // Clicked with BETO already in the box, the situation in which an eager search would list
        // one row.
        p->FRAGRID->OPTCOMECA->click();
        QVERIFY(p->FRAGRID->OPTCOMECA->isChecked());
        // Had the click started a search, this would wait for it, so the zero below means that
        // none listed anything and not that it was still running.
        QVERIFY(p->aguardarPesquisa());
        QCOMPARE(p->GRIDDADOS->linhasDados(), 0);
        QTest::keyClick(p->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(p->aguardarPesquisa());
        // The same text under the new option finds the client, so the empty list was not for lack
        // of a match.
        QCOMPARE(p->GRIDDADOS->linhasDados(), 1);
    }

    // Every letter typed anywhere on the screen arrives as a capital: the
    // observation and both panels' search boxes.
    void maiusculasNaTela()
    {
        FATLOG_FRMSTTL *t = novo(u"COLETA E ENTREGA"_s, u"COLETAR E ENTREGAR MERCADORIA"_s);
        QVERIFY(t);
        // keyClicks sends one key event for each letter, as typing does; setText would not go
        // through the key handling.
        QTest::keyClicks(t->TXTJUSTIFICATIVA, u"levar caixa"_s);
        QCOMPARE(t->TXTJUSTIFICATIVA->toPlainText(), u"LEVAR CAIXA"_s);
        for (PainelParteSttl *p : {t->ORIG, t->DEST}) {
            // Brings the panel's tab to the front first, so the keys go to a box that is on view.
            t->TABGERAL->setCurrentWidget(p);
            QTest::keyClicks(p->PESQUISA->FRAGRID->TXTPESQUISA, u"beto"_s);
            QCOMPARE(p->PESQUISA->FRAGRID->TXTPESQUISA->text(), u"BETO"_s);
            partes::OpcoesPesquisaPartes *o = p->FRAOPCSTRAZAO;
            // Choosing the document option comes before the kind: until then the list of kinds has
            // no entries, as cpfEmParte checks on an untouched panel.
            QTest::mouseClick(o->OPTPESQ_DOCUMENTO, Qt::LeftButton);
            // RG is typed in the free text box, while CPF and CNPJ have masked boxes of their own.
            escolher(o->CMBDOC, u"RG"_s);
            QTest::keyClicks(o->TXTDOC, u"x"_s);
            QCOMPARE(o->TXTDOC->text(), u"X"_s);
        }
    }

    // The party search by name, document and phone on the origin panel.
    void pesquisa_data()
    {
        QTest::addColumn<QString>("opcao");
        QTest::addColumn<QString>("tipoDoc");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QList<int>>("codigos");
        // The company and its branch both contain ALFA, and the expected order is part of the
        // check.
        QTest::newRow("name, any part") << u"NOME"_s << QString() << u"ALFA"_s << QList<int>{7401, 7403};
        // Taken as a wildcard, the percent sign would match every client; taken as text, it
        // matches none.
        QTest::newRow("name, literal %") << u"NOME"_s << QString() << u"%"_s << QList<int>{};
        // Only digits are typed; the mask adds the punctuation, giving 11.111.111/0001-11. The
        // branch, whose number ends in 0002-00, must not come along.
        QTest::newRow("CNPJ") << u"DOC"_s << u"CNPJ"_s << u"11111111000111"_s << QList<int>{7401};
        QTest::newRow("CPF") << u"DOC"_s << u"CPF"_s << u"22222222222"_s << QList<int>{7402};
        // The typed digits 33330002 must meet the stored 3333.0002.
        QTest::newRow("phone") << u"FONE"_s << QString() << u"33330002"_s << QList<int>{7402};
    }
    void pesquisa()
    {
        QFETCH(QString, opcao);
        QFETCH(QString, tipoDoc);
        QFETCH(QString, valor);
        QFETCH(QList<int>, codigos);
        FATLOG_FRMSTTL *t = novo(u"COLETA"_s, u"COLETAR MERCADORIA"_s);
        QVERIFY(t);
        PainelParteSttl *p = t->ORIG;
        t->TABGERAL->setCurrentIndex(FATLOG_FRMSTTL::Origem);
        partes::OpcoesPesquisaPartes *o = p->FRAOPCSTRAZAO;
        if (opcao == u"NOME") {
            p->PESQUISA->FRAGRID->TXTPESQUISA->setText(valor);
            QTest::keyClick(p->PESQUISA->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        } else if (opcao == u"FONE") {
            // The option is clicked before typing, as the phone is entered in its own masked box
            // and not in the name box.
            QTest::mouseClick(o->OPTPESQFONE, Qt::LeftButton);
            QTest::keyClicks(o->MSKTEL, valor);
            QTest::keyClick(o->MSKTEL, Qt::Key_Return);
        } else {
            QTest::mouseClick(o->OPTPESQ_DOCUMENTO, Qt::LeftButton);
            escolher(o->CMBDOC, tipoDoc);
            // The cast gives both branches of the conditional one type; the two boxes are then
            // driven alike.
            QWidget *caixa = tipoDoc == u"CNPJ" ? static_cast<QWidget *>(o->MSKCNPJ) : o->MSKCPF;
            QTest::keyClicks(caixa, valor);
            QTest::keyClick(caixa, Qt::Key_Return);
        }
        QVERIFY(p->PESQUISA->aguardarPesquisa());
        QList<int> achados;
        // Read from the search's own records and not from grid cells, so the codes compare as
        // numbers in result order.
        for (const auto &parte : p->PESQUISA->partes())
            achados << parte.CRS;
        QCOMPARE(achados, codigos);
        teste::retratar(*t, u"sttl_pesquisa_"_s + QString::fromUtf8(QTest::currentDataTag()));
    }

    // A company picked on the origin panel shows its address, phone, documents and contact.
    void parteEscolhida()
    {
        FATLOG_FRMSTTL *t = novo(u"COLETA"_s, u"COLETAR MERCADORIA"_s);
        QVERIFY(t);
        PainelParteSttl *p = t->ORIG;
        t->TABGERAL->setCurrentIndex(FATLOG_FRMSTTL::Origem);
        p->PESQUISA->FRAGRID->TXTPESQUISA->setText(u"ALFA"_s);
        QTest::keyClick(p->PESQUISA->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(p->PESQUISA->aguardarPesquisa());
        // ALFA lists the company first and its branch second, so row 1 is 7401.
        teste::clicarLinha(p->PESQUISA->GRIDDADOS, 1);
        QCOMPARE(p->LBLCRS, u"7401"_s);
        QCOMPARE(p->LBLIDtRS, u"1"_s);
        QCOMPARE(p->LBLRAZAOSOCIAL->text(), u"ALFA TRANSPORTES LTDA"_s);
        QCOMPARE(p->LBLRAZAOSOCIAL->toolTip(), u"RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM DUPLO CLICK NO LABEL"_s);
        // The client stores just IDcep 7401 and the number 10. Street, district, city and state
        // come from following that code through the address tables, and the area code 11 from the
        // city.
        QCOMPARE(p->LBLENDERECO->text(), u"PRACA DA SE"_s);
        QCOMPARE(p->LBLNUMERO->text(), u"10"_s);
        QCOMPARE(p->LBLBAIRRO->text(), u"CENTRO"_s);
        QCOMPARE(p->LBLCIDADE->text(), u"SAO PAULO"_s);
        QCOMPARE(p->LBLUF->text(), u"SP"_s);
        QCOMPARE(p->LBLddd->text(), u"11"_s);
        QCOMPARE(p->LBLCEP->text(), u"01001-000"_s);
        QCOMPARE(p->LBLTELEFONE->text(), u"3333.0001"_s);
        // For class J this pair of labels holds the CNPJ and the IE; destinoCliente shows the same
        // labels with CPF and RG for class F.
        QCOMPARE(p->LBLCNPJCPF->text(), u"11.111.111/0001-11"_s);
        QCOMPARE(p->LBLIERG->text(), u"111.111.111.111"_s);
        QCOMPARE(p->LBLCONTATO_PRINCIPAL->text(), u"ANA"_s);
        // Once a party is picked its details take the place of the search list.
        QVERIFY(!p->PESQUISA->isVisible());
        // A click on the name goes back to an empty name search.
        p->LBLRAZAOSOCIAL_Click();
        QVERIFY(p->PESQUISA->isVisible());
        // The party's documents are emptied on the way back, so they do not linger behind the
        // list.
        QVERIFY(p->LBLCNPJCPF->text().isEmpty());
    }

    // Picked after a company, each party shows its own documents by its class: a
    // person without CPF empties the CPF and resets the CPF box, a party without
    // class hides both document labels; a branch shows its branch name, and a
    // branch without one an empty name.
    void documentosPelaClasse_data()
    {
        // "linha" is one VALUES tuple in the column order of the INSERT in the body: code, company
        // name, branch name, type, kind, CMZ, class, CPF, RG, CNPJ.
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("documentos");
        QTest::addColumn<QString>("ierg");
        QTest::addColumn<QString>("documento");
        QTest::newRow("person without CPF") << u"(7484, 'GAMA PESSOA', NULL, 1, 3, 7484, 'F', NULL, '33.333', NULL)"_s
                                            << u"GAMA PESSOA"_s << true << u"33.333"_s << QString();
        // Class null: the labels are hidden, so their expected texts are not compared.
        QTest::newRow("no class") << u"(7484, 'GAMA SEM CLASSE', NULL, 1, 3, 7484, NULL, NULL, NULL, NULL)"_s
                                  << u"GAMA SEM CLASSE"_s << false << QString() << QString();
        // A class that names no document kind shows none of its own nor of the company.
        QTest::newRow("other class")
            << u"(7484, 'GAMA OUTRA CLASSE', NULL, 1, 3, 7484, 'X', '444.444.444-44', '44.444', '44.444.444/0001-44')"_s
            << u"GAMA OUTRA CLASSE"_s << true << QString() << QString();
        // IDcRS 4 makes it a branch, whose name label takes NOME_FILIAL. That is null here, so the
        // label is empty and does not fall back on GAMA MATRIZ.
        QTest::newRow("branch without name")
            << u"(7484, 'GAMA MATRIZ', NULL, 1, 4, 7401, 'J', NULL, NULL, '55.555.555/0002-55')"_s << QString() << true
            << QString() << u"55.555.555/0002-55"_s;
    }
    void documentosPelaClasse()
    {
        QFETCH(QString, linha);
        QFETCH(QString, nome);
        QFETCH(bool, documentos);
        QFETCH(QString, ierg);
        QFETCH(QString, documento);
        executar(u"INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, NOME_FILIAL, IDtRS, IDcRS, CMZ, CLASSE, CPF, RG, CNPJ) "
                 "VALUES "_s
                 + linha);
        // Removes the row on any exit from the function, so the next data row can insert the same
        // code.
        auto apagar = qScopeGuard([] { executar(u"DELETE FROM SIS_RS_CLIENTE WHERE CRS = 7484"_s); });
        FATLOG_FRMSTTL *t = novo(u"COLETA"_s, u"COLETAR MERCADORIA"_s);
        QVERIFY(t);
        PainelParteSttl *p = t->ORIG;
        t->TABGERAL->setCurrentIndex(FATLOG_FRMSTTL::Origem);
        // The company goes first on purpose: its CNPJ and IE are then on the labels, and a pick
        // that failed to replace them would show it.
        p->PESQUISA->FRAGRID->TXTPESQUISA->setText(u"ALFA TRANSPORTES"_s);
        QTest::keyClick(p->PESQUISA->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(p->PESQUISA->aguardarPesquisa());
        teste::clicarLinha(p->PESQUISA->GRIDDADOS, 1);
        QCOMPARE(p->LBLCNPJCPF->text(), u"11.111.111/0001-11"_s);
        // A complete number, so that the box going back to its blank mask can be seen when a
        // person without CPF is picked.
        p->FRAOPCSTRAZAO->MSKCPF->setText(u"52998224725"_s);
        p->LBLRAZAOSOCIAL_Click();
        p->PESQUISA->FRAGRID->TXTPESQUISA->setText(u"GAMA"_s);
        QTest::keyClick(p->PESQUISA->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(p->PESQUISA->aguardarPesquisa());
        QCOMPARE(p->PESQUISA->GRIDDADOS->linhasDados(), 1);
        // Drops messages from the two searches; the empty list expected after the click concerns
        // the pick alone.
        svc().limpar();
        teste::clicarLinha(p->PESQUISA->GRIDDADOS, 1);
        QCOMPARE(svc().mensagens.textos(), QStringList());
        QCOMPARE(p->LBLCRS, u"7484"_s);
        QCOMPARE(p->LBLRAZAOSOCIAL->text(), nome);
        // isVisibleTo asks whether the label would show within the screen, apart from the state of
        // the screen itself.
        QCOMPARE(p->LBLIERG->isVisibleTo(t), documentos);
        QCOMPARE(p->LBLCNPJCPF->isVisibleTo(t), documentos);
        if (documentos) {
            QCOMPARE(p->LBLIERG->text(), ierg);
            QCOMPARE(p->LBLCNPJCPF->text(), documento);
        }
        // Holds for the person row alone, the one tuple with class 'F'. The text expected is the
        // mask with no digit in it.
        if (linha.contains(u"'F'"_s))
            QCOMPARE(p->FRAOPCSTRAZAO->MSKCPF->text(), u"___.___.___-__"_s);
        QVERIFY(!p->PESQUISA->isVisible());
    }

    // A party removed from its register after the search listed it: told, and
    // nothing of the party shown before stays under its code.
    void parteSumidaNaoFicaComAAnterior()
    {
        // Added next to the seeded clients and removed again halfway through the case; the guard
        // below covers a case that ends before that.
        executar(u"INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, CLASSE, SIT_REG) VALUES "
                 "(7490, 'ALFA SUMIDA', 1, 3, 7490, 'J', 'E')"_s);
        auto apagar = qScopeGuard([] { executar(u"DELETE FROM SIS_RS_CLIENTE WHERE CRS = 7490"_s); });
        FATLOG_FRMSTTL *t = novo(u"COLETA"_s, u"COLETAR MERCADORIA"_s);
        QVERIFY(t);
        PainelParteSttl *p = t->ORIG;
        t->TABGERAL->setCurrentIndex(FATLOG_FRMSTTL::Origem);
        p->PESQUISA->FRAGRID->TXTPESQUISA->setText(u"ALFA TRANSPORTES"_s);
        QTest::keyClick(p->PESQUISA->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(p->PESQUISA->aguardarPesquisa());
        teste::clicarLinha(p->PESQUISA->GRIDDADOS, 1);
        // Confirms that a full party was shown first, without which empty labels later would prove
        // nothing.
        QCOMPARE(p->LBLRAZAOSOCIAL->text(), u"ALFA TRANSPORTES LTDA"_s);
        p->LBLRAZAOSOCIAL_Click();
        p->PESQUISA->FRAGRID->TXTPESQUISA->setText(u"ALFA SUMIDA"_s);
        QTest::keyClick(p->PESQUISA->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(p->PESQUISA->aguardarPesquisa());
        QCOMPARE(p->PESQUISA->GRIDDADOS->linhasDados(), 1);
        // Deleted between the search and the click: the row is still in the list while its record
        // is gone, as happens when another workstation removes it.
        executar(u"DELETE FROM SIS_RS_CLIENTE WHERE CRS = 7490"_s);
        svc().limpar();
        teste::clicarLinha(p->PESQUISA->GRIDDADOS, 1);
        QCOMPARE(svc().mensagens.textos(), QStringList{u"NAO HA DADOS NA TABELA !"_s});
        // The code is that of the row clicked, set although the record could not be read; the
        // labels below must therefore be empty and not those of 7401.
        QCOMPARE(p->LBLCRS, u"7490"_s);
        // The cast gives the braced list a single element type.
        for (QLabel *l : {static_cast<QLabel *>(p->LBLRAZAOSOCIAL), p->LBLTIPORAZAO, p->LBLUF, p->LBLCLASSE, p->LBLIERG})
            QCOMPARE(l->text(), QString());
    }

    // A party whose type the type table lacks shows no type: not the one of the
    // party shown before.
    void parteSemTipoNaoFicaComAAnterior()
    {
        executar(u"INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, CLASSE, SIT_REG) VALUES "
                 "(7491, 'ALFA SEM TIPO', 1, 3, 7491, 'J', 'E')"_s);
        auto apagar = qScopeGuard([] { executar(u"DELETE FROM SIS_RS_CLIENTE WHERE CRS = 7491"_s); });
        FATLOG_FRMSTTL *t = novo(u"COLETA"_s, u"COLETAR MERCADORIA"_s);
        QVERIFY(t);
        PainelParteSttl *p = t->ORIG;
        t->TABGERAL->setCurrentIndex(FATLOG_FRMSTTL::Origem);
        p->PESQUISA->FRAGRID->TXTPESQUISA->setText(u"ALFA TRANSPORTES"_s);
        QTest::keyClick(p->PESQUISA->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(p->PESQUISA->aguardarPesquisa());
        teste::clicarLinha(p->PESQUISA->GRIDDADOS, 1);
        // The type shown for the first party, which must not remain for the second.
        QCOMPARE(p->LBLTIPORAZAO->text(), u"CLIENTE"_s);
        p->LBLRAZAOSOCIAL_Click();
        p->PESQUISA->FRAGRID->TXTPESQUISA->setText(u"ALFA SEM TIPO"_s);
        QTest::keyClick(p->PESQUISA->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(p->PESQUISA->aguardarPesquisa());
        QCOMPARE(p->PESQUISA->GRIDDADOS->linhasDados(), 1);
        // Changed after the search has listed the party, so the list still offers it and the pick
        // reads the new code. Type 99 has no description to show.
        executar(u"UPDATE SIS_RS_CLIENTE SET IDtRS = 99 WHERE CRS = 7491"_s);
        svc().limpar();
        teste::clicarLinha(p->PESQUISA->GRIDDADOS, 1);
        QCOMPARE(p->LBLRAZAOSOCIAL->text(), u"ALFA SEM TIPO"_s);
        // The label stays in place and is merely empty: hiding it would not satisfy this case.
        QVERIFY(!p->LBLTIPORAZAO->isHidden());
        QCOMPARE(p->LBLTIPORAZAO->text(), QString());
    }

    // A bank and a notary office picked on the origin panel are read from their own
    // registers, with their address.
    void bancoECartorio_data()
    {
        // The two rows differ in register table and type code; the body and the values expected
        // are the same.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("tarefa");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<int>("idtRS");
        QTest::newRow("bank") << u"SERVIÇO BANCARIO"_s << u"DEPOSITO BANCARIO"_s
                              << u"SIS_RS_INSTITUICAO_FINANCEIRA"_s << 8;
        QTest::newRow("notary") << u"SERVIÇO CARTORIO"_s << u"RECONHECER FIRMA"_s << u"SIS_RS_CARTORIO"_s << 18;
    }
    void bancoECartorio()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, tarefa);
        QFETCH(QString, tabela);
        QFETCH(int, idtRS);
        // init does not empty these registers, so the case removes its own code before inserting,
        // in case an interrupted run left it. The literals join first, then the first placeholder
        // takes the table name in both statements and the second the type code.
        executar(u"DELETE FROM %1 WHERE CRS = 7409;"
                 "INSERT INTO %1 (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, IE, IDcep, NUMERO, SIT_REG) "
                 "VALUES (7409, 'DELTA PARTE', %2, 3, 'J', '55.555.555/0001-55', 'ISENTO', 7401, '5', 'E')"_s
                     .arg(tabela)
                     .arg(idtRS));
        // Captures by reference; "tabela" was declared earlier and so outlives this guard.
        const auto limpar = qScopeGuard([&] { executar(u"DELETE FROM %1 WHERE CRS = 7409"_s.arg(tabela)); });
        FATLOG_FRMSTTL *t = novo(tipo, tarefa);
        QVERIFY(t);
        PainelParteSttl *p = t->ORIG;
        t->TABGERAL->setCurrentIndex(FATLOG_FRMSTTL::Origem);
        // No party type is picked: for these tasks the panel offers a single one and has taken it
        // already.
        p->PESQUISA->FRAGRID->TXTPESQUISA->setText(u"DELTA"_s);
        QTest::keyClick(p->PESQUISA->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(p->PESQUISA->aguardarPesquisa());
        // At least one and not exactly one, as these tables are not emptied and may hold other
        // rows.
        QVERIFY(p->PESQUISA->GRIDDADOS->linhasDados() >= 1);
        teste::clicarLinha(p->PESQUISA->GRIDDADOS, 1);
        // Checked before the labels: a read that failed would have asked for a shutdown.
        QVERIFY(!svc().encerramento.encerrada());
        QCOMPARE(p->LBLCRS, u"7409"_s);
        QCOMPARE(p->LBLRAZAOSOCIAL->text(), u"DELTA PARTE"_s);
        QCOMPARE(p->LBLCNPJCPF->text(), u"55.555.555/0001-55"_s);
        QCOMPARE(p->LBLENDERECO->text(), u"PRACA DA SE"_s);
        QCOMPARE(p->LBLNUMERO->text(), u"5"_s);
        QVERIFY(svc().mensagens.vistas().empty());
    }

    // A client picked on the destination panel is shown from the clients.
    void destinoCliente()
    {
        // CLIENTE is the first type on the destination panel and is taken at once, so the search
        // needs no pick.
        FATLOG_FRMSTTL *t = novo(u"ENTREGA"_s, u"ENTREGAR MERCADORIA"_s);
        QVERIFY(t);
        PainelParteSttl *p = t->DEST;
        t->TABGERAL->setCurrentIndex(FATLOG_FRMSTTL::Destino);
        p->PESQUISA->FRAGRID->TXTPESQUISA->setText(u"BETO"_s);
        QTest::keyClick(p->PESQUISA->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(p->PESQUISA->aguardarPesquisa());
        teste::clicarLinha(p->PESQUISA->GRIDDADOS, 1);
        QCOMPARE(p->LBLRAZAOSOCIAL->text(), u"BETO SILVA"_s);
        // Class F puts the CPF here and the RG in the label below.
        QCOMPARE(p->LBLCNPJCPF->text(), u"222.222.222-22"_s);
        QCOMPARE(p->LBLIERG->text(), u"22.222.222-2"_s);
        QVERIFY(svc().mensagens.vistas().empty());
    }

    // The supervisor lists the requests awaiting him; a click or a typed number
    // shows one read-only with its items; one past the supervisor is refused.
    void supervisor()
    {
        // Request 7401 has SPS 150, which awaits the supervisor, and 7402 has 151, which is past
        // him. Department 2 gets a different name in each of two registers, so the name shown
        // tells which one was read.
        executar(u"INSERT INTO COMPRA_SCPRA (NR_SCPRA, IDtSCPRA, TE, DOE, STATUS_PEDIDO, JUSTIFICATIVA, CUS, DT_EM, "
                 "HR_EM, SPS, SIT_REG) VALUES (7401, 9, 2, 2, 'URGENTE', 'TONER', 7, '2024-03-15', '09:30:00', 150, 'E'),"
                 "(7402, 9, 2, 2, 'NORMAL', 'PAPEL', 7, '2024-03-15', '09:40:00', 151, 'E');"
                 "INSERT INTO COMPRA_SCPRA_ARQPEDIDO (NR_SCPRA, ITEM, CODPROD, QTDE_SOL, QTDE_SCPRA, QTDE, STATUS_SCPRA, "
                 "SIT_REG) VALUES (7401, 1, 9701, 2, 2, 2, 'NORMAL', 'E'), (7401, 2, 9702, 3, 3, 3, 'NORMAL', 'E');"
                 // A stored request's department code is the directorate's, whatever
                 // the company's register holds under the same number.
                 "REPLACE INTO sis_rs_empresa_depto (DOE, NOME_DEPTO, SIT_REG) VALUES (2, 'FINANCEIRO - EMPRESA', 'E');"
                 "REPLACE INTO sis_rs_empresa_diretoria_depto (DOE, NOME_DEPTO, SIT_REG) VALUES (2, 'DIRETORIA', 'E')"_s);
        FATLOG_FRMSTTL *t = abrir();
        QVERIFY(t);
        escolher(t->CMBSEL, u"SCPRA - POSICIONAR SUPERVISOR"_s);
        QCOMPARE(t->LBLPROCESSO, u"SUPERVISOR"_s);
        QCOMPARE(t->LBLPSE, u"706"_s);
        // The list and the number entry; no help line of its own.
        QVERIFY(t->FRACONTROLE->isVisible() && t->GRIDDADOS->isVisible());
        QVERIFY(!t->LBLAJUDA->isVisible());
        teste::retratar(*t, u"sttl_supervisor"_s);
        // Column 0 of each data row, to look requests up by number without relying on their
        // position.
        QList<QString> numeros;
        for (int l = 1; l <= t->GRIDDADOS->linhasDados(); ++l)
            numeros << t->GRIDDADOS->texto(l, 0);
        QVERIFY(numeros.contains(u"7401"_s));
        QVERIFY(!numeros.contains(u"7402"_s));
        // The list of numbers counts from 0 and the grid's data rows from 1, hence the plus one.
        QCOMPARE(t->GRIDDADOS->texto(numeros.indexOf(u"7401"_s) + 1, 6), u"DIRETORIA"_s);
        teste::clicarLinha(t->GRIDDADOS, numeros.indexOf(u"7401"_s) + 1);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QCOMPARE(t->LBLDEPARTAMENTO->text(), u"DIRETORIA"_s);
        QCOMPARE(t->LBLnScpra->text(), u"7401"_s);
        QCOMPARE(t->TXTJUSTIFICATIVA->toPlainText(), u"TONER"_s);
        QCOMPARE(t->CMBSTATUSSCPRA->currentText(), u"URGENTE"_s);
        QCOMPARE(t->GRIDPEDIDO->linhasDados(), 2);
        QVERIFY(t->BTIMPRIMIR->isVisible());
        // The request is shown for reading: the observation cannot be edited.
        QVERIFY(!t->TXTJUSTIFICATIVA->isEnabled());
        // Printed to a PDF the desktop opens when the workstation has no printer.
        AbridorGravador abridor;
        SemImpressoras impressoras;
        // Both doubles are locals handed over by address, so they have to be uninstalled before
        // the function ends. That is done right after the click, ahead of the checks that may
        // return early.
        ui::AbridorArquivo::instalar(&abridor);
        impressao::ListaImpressoras::instalar(&impressoras);
        QTest::mouseClick(t->BTIMPRIMIR, Qt::LeftButton);
        ui::AbridorArquivo::instalar(nullptr);
        impressao::ListaImpressoras::instalar(nullptr);
        QCOMPARE(abridor.abertos.size(), 1);
        QVERIFY(QFileInfo(abridor.abertos.front()).size() > 0);
        // Printed once; exit and cancel stay.
        QVERIFY(!t->BTIMPRIMIR->isVisible());
        QVERIFY(t->botao(ui::Tela::Botao::BTSAIR)->isVisible());
        QVERIFY(t->botao(ui::Tela::Botao::BtCancelar)->isVisible());
        // The message names the very file that was handed to the opener, as a full path in the
        // platform's own notation.
        QCOMPARE(svc().mensagens.ultimoTexto(),
                 u"NÃO HÁ IMPRESSORA NESTA ESTAÇÃO: O DOCUMENTO FOI GRAVADO EM "_s
                     + QDir::toNativeSeparators(QFileInfo(abridor.abertos.front()).absoluteFilePath()));
        // Cleared so that the count of one further down is the refusal alone.
        svc().mensagens.limpar();
        // One detail row for each of the request's two items.
        QCOMPARE(teste::valor(u"SELECT COUNT(*) FROM ESTOQUEIMPR_SCPRA_DETALHES WHERE NR_CTRLE = 7401"_s), u"2"_s);
        // The sheet names the department as the screen shows it.
        QCOMPARE(teste::valor(u"SELECT NOME_DEPTO FROM ESTOQUEIMPR_SCPRA WHERE NR_CTRLE = 7401"_s), u"DIRETORIA"_s);
        // A typed number past the supervisor is refused by the guard.
        QTest::mouseClick(t->botao(ui::Tela::Botao::BtCancelar), Qt::LeftButton);
        escolher(t->CMBSEL, u"SCPRA - POSICIONAR SUPERVISOR"_s);
        // 7402 was not in the list, but its number can still be typed, which is why typing needs a
        // check of its own.
        t->TXTNUMERO->setText(u"7402"_s);
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        QCOMPARE(svc().mensagens.vistas().size(), size_t(1));
        // The refused number does not reach the label, which still has the request viewed before
        // the cancel.
        QCOMPARE(t->LBLnScpra->text(), u"7401"_s);
        t->TXTNUMERO->clear();
        // With the box empty, Enter asks for a number and does not search.
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        QCOMPARE(svc().mensagens.ultimoTexto(), u"POR FAVOR INFORME O NUMERO DA SCPRA "_s);
    }

    // A request stored without a department, shown after one with it, shows no
    // department: the first request's stays neither on screen nor under the second.
    void semDepartamentoDepoisDeOutra()
    {
        // Both requests await the supervisor and differ where it matters: 7404 has department 2,
        // 7405 has null.
        executar(u"INSERT INTO COMPRA_SCPRA (NR_SCPRA, IDtSCPRA, TE, DOE, STATUS_PEDIDO, JUSTIFICATIVA, CUS, DT_EM, "
                 "HR_EM, SPS, SIT_REG) VALUES (7404, 9, 2, 2, 'URGENTE', 'TONER', 7, '2024-03-15', '09:30:00', 150, 'E'),"
                 "(7405, 9, 2, NULL, 'NORMAL', 'PAPEL', 7, '2024-03-16', '10:40:00', 150, 'E');"
                 "REPLACE INTO sis_rs_empresa_diretoria_depto (DOE, NOME_DEPTO, SIT_REG) VALUES (2, 'DIRETORIA', 'E')"_s);
        FATLOG_FRMSTTL *t = abrir();
        QVERIFY(t);
        // Enters the supervisor mode, finds the row by its number and clicks it; false means that
        // the request was not listed.
        const auto mostrar = [t](const QString &nr) {
            escolher(t->CMBSEL, u"SCPRA - POSICIONAR SUPERVISOR"_s);
            for (int l = 1; l <= t->GRIDDADOS->linhasDados(); ++l)
                if (t->GRIDDADOS->texto(l, 0) == nr) {
                    teste::clicarLinha(t->GRIDDADOS, l);
                    return true;
                }
            return false;
        };
        QVERIFY(mostrar(u"7404"_s));
        QCOMPARE(t->LBLDEPARTAMENTO->text(), u"DIRETORIA"_s);
        // Back to the start mode, from which the second call can pick the supervisor action again.
        QTest::mouseClick(t->botao(ui::Tela::Botao::BtCancelar), Qt::LeftButton);
        QVERIFY(mostrar(u"7405"_s));
        // The second request did load, as its number and observation show, so the empty department
        // is its own and not the result of a failed read.
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QCOMPARE(t->LBLnScpra->text(), u"7405"_s);
        QCOMPARE(t->TXTJUSTIFICATIVA->toPlainText(), u"PAPEL"_s);
        QCOMPARE(t->LBLDEPARTAMENTO->text(), QString());
    }

    // A request aborted or deleted on another workstation after the supervisor's list
    // was read: its click is refused as a number not found and shows none of it.
    void solicitacaoSumidaDaLista_data()
    {
        // "sumico" is the script run after the list has been read.
        QTest::addColumn<QString>("sumico");
        QTest::newRow("abortada") << u"UPDATE COMPRA_SCPRA SET SIT_REG = 'X' WHERE NR_SCPRA = 7403; "
                                     "UPDATE COMPRA_SCPRA_ARQPEDIDO SET SIT_REG = 'X' WHERE NR_SCPRA = 7403"_s;
        // Deletes the request but leaves its item behind, so the check on the item grid also
        // covers items without a request.
        QTest::newRow("apagada") << u"DELETE FROM COMPRA_SCPRA WHERE NR_SCPRA = 7403"_s;
    }
    void solicitacaoSumidaDaLista()
    {
        QFETCH(QString, sumico);
        executar(u"INSERT INTO COMPRA_SCPRA (NR_SCPRA, IDtSCPRA, TE, DOE, STATUS_PEDIDO, JUSTIFICATIVA, CUS, DT_EM, "
                 "HR_EM, SPS, SIT_REG) VALUES (7403, 9, 2, 2, 'URGENTE', 'CANETA', 7, '2024-03-15', '09:30:00', 150, 'E');"
                 "INSERT INTO COMPRA_SCPRA_ARQPEDIDO (NR_SCPRA, ITEM, CODPROD, QTDE_SOL, QTDE_SCPRA, QTDE, STATUS_SCPRA, "
                 "SIT_REG) VALUES (7403, 1, 9701, 2, 2, 2, 'NORMAL', 'E')"_s);
        FATLOG_FRMSTTL *t = abrir();
        QVERIFY(t);
        escolher(t->CMBSEL, u"SCPRA - POSICIONAR SUPERVISOR"_s);
        // Zero means not found, as data rows start at 1.
        int linha = 0;
        for (int l = 1; l <= t->GRIDDADOS->linhasDados(); ++l)
            if (t->GRIDDADOS->texto(l, 0) == u"7403"_s)
                linha = l;
        QVERIFY(linha > 0);
        // Takes the request away while its row is still on the screen; the click below then meets
        // a number that is gone.
        executar(sumico);
        svc().mensagens.limpar();
        teste::clicarLinha(t->GRIDDADOS, linha);
        QCOMPARE(svc().mensagens.ultimoTexto(), u"Solicitação de Compra não Localizado"_s);
        QCOMPARE(t->TXTJUSTIFICATIVA->toPlainText(), QString());
        QCOMPARE(t->LBLnScpra->text(), QString());
        // A grid without rows and one with a single blank row both count as empty.
        QVERIFY(t->GRIDPEDIDO->linhasDados() == 0 || t->GRIDPEDIDO->texto(1, 0).isEmpty());
        QVERIFY(!t->BTIMPRIMIR->isVisible());
    }

    // The opener's sector narrows the supervisor's list to its request type, the
    // technical supervisor to the technician's (3, not 15), and only requests that
    // await the supervisor; a number of another type typed in is not found.
    void supervisorDoSetor()
    {
        // Just 7411 qualifies: 7412 has type 15, 7413 type 4, 7414 has SPS 151 and 7415 is marked
        // 'X'. Each of the others fails on one point alone, so a dropped condition would let a
        // known request in.
        executar(u"INSERT INTO COMPRA_SCPRA (NR_SCPRA, IDtSCPRA, TE, DOE, STATUS_PEDIDO, JUSTIFICATIVA, CUS, DT_EM, "
                 "HR_EM, SPS, SIT_REG) VALUES "
                 "(7411, 3, 2, 2, 'URGENTE', 'CABO', 7, '2024-03-15', '09:30:00', 150, 'E'),"
                 "(7412, 15, 2, 2, 'NORMAL', 'FITA', 7, '2024-03-15', '09:31:00', 150, 'E'),"
                 "(7413, 4, 2, 2, 'NORMAL', 'COLA', 7, '2024-03-15', '09:32:00', 150, 'E'),"
                 "(7414, 3, 2, 2, 'NORMAL', 'LIXA', 7, '2024-03-15', '09:33:00', 151, 'E'),"
                 "(7415, 3, 2, 2, 'NORMAL', 'LUVA', 7, '2024-03-15', '09:34:00', 150, 'X')"_s);
        // Opened directly and not through abrir, which passes an empty title and would leave the
        // list without a sector.
        compras::abrirSttl(sessao_, u"SUPERVISOR TECNICO"_s, nullptr);
        auto *t = qobject_cast<FATLOG_FRMSTTL *>(svc().navegador.ultima());
        QVERIFY(t);
        t->show();
        escolher(t->CMBSEL, u"SCPRA - POSICIONAR SUPERVISOR"_s);
        QCOMPARE(t->LBLPSE, u"706"_s);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t->GRIDDADOS->texto(1, 0), u"7411"_s);
        // The counterpart of supervisorSemSolicitacoes, where an empty list is disabled.
        QVERIFY(t->GRIDDADOS->isEnabled());
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QCOMPARE(t->LBLnScpra->text(), u"7411"_s);
        QCOMPARE(t->TXTJUSTIFICATIVA->toPlainText(), u"CABO"_s);

        QTest::mouseClick(t->botao(ui::Tela::Botao::BtCancelar), Qt::LeftButton);
        escolher(t->CMBSEL, u"SCPRA - POSICIONAR SUPERVISOR"_s);
        svc().mensagens.limpar();
        // 7413 is live and awaits the supervisor; its type 4 is the sole reason to refuse it.
        t->TXTNUMERO->setText(u"7413"_s);
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        QCOMPARE(svc().mensagens.ultimoTexto(), u"Solicitação de Compra não Localizado"_s);
        // The label may still hold the earlier 7411, so the checks ask just that nothing of 7413
        // is shown.
        QVERIFY(t->LBLnScpra->text() != u"7413"_s);
        QVERIFY(t->TXTJUSTIFICATIVA->toPlainText() != u"COLA"_s);
    }

    // No live request awaits the sector's supervisor: the headings alone, and the
    // list takes no click.
    void supervisorSemSolicitacoes()
    {
        // Live and awaiting, but of type 4, so it is outside the technician's sector and the list
        // comes out empty.
        executar(u"INSERT INTO COMPRA_SCPRA (NR_SCPRA, IDtSCPRA, TE, DOE, STATUS_PEDIDO, JUSTIFICATIVA, CUS, DT_EM, "
                 "HR_EM, SPS, SIT_REG) VALUES "
                 "(7416, 4, 2, 2, 'NORMAL', 'COLA', 7, '2024-03-15', '09:32:00', 150, 'E')"_s);
        compras::abrirSttl(sessao_, u"TECNICO"_s, nullptr);
        auto *t = qobject_cast<FATLOG_FRMSTTL *>(svc().navegador.ultima());
        QVERIFY(t);
        t->show();
        escolher(t->CMBSEL, u"SCPRA - POSICIONAR SUPERVISOR"_s);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        // Nine columns against the eight of the start mode, so the headings are the supervisor
        // list's own even with no row to show.
        QCOMPARE(t->GRIDDADOS->colunas(), 9);
        QCOMPARE(t->GRIDDADOS->texto(0, 8), u"STATUS ARVENTIS"_s);
        QVERIFY(!t->GRIDDADOS->isEnabled());
    }

    // The item list leaves its help-line size: 10 for a request without items,
    // 8 with items, under the caption the mode then writes.
    void ajudaDosItens_data()
    {
        // 7403 is stored without items and 7404 with one; the sizes are those the help line must
        // have afterwards.
        QTest::addColumn<qint32>("numero");
        QTest::addColumn<int>("tamanho");
        QTest::newRow("sem itens") << 7403 << 10;
        QTest::newRow("com itens") << 7404 << 8;
    }
    void ajudaDosItens()
    {
        QFETCH(qint32, numero);
        QFETCH(int, tamanho);
        executar(u"DELETE FROM COMPRA_SCPRA WHERE NR_SCPRA IN (7403, 7404);"
                 "DELETE FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA IN (7403, 7404);"
                 "INSERT INTO COMPRA_SCPRA (NR_SCPRA, IDtSCPRA, STATUS_PEDIDO, JUSTIFICATIVA, CUS, DT_EM, HR_EM, SPS, "
                 "SIT_REG) VALUES (7403, 9, 'NORMAL', 'VAZIA', 7, '2024-03-15', '09:30:00', 150, 'E'),"
                 "(7404, 9, 'NORMAL', 'CHEIA', 7, '2024-03-15', '09:31:00', 150, 'E');"
                 "INSERT INTO COMPRA_SCPRA_ARQPEDIDO (NR_SCPRA, ITEM, CODPROD, QTDE_SOL, SIT_REG) VALUES "
                 "(7404, 1, 9701, 1, 'E')"_s);
        FATLOG_FRMSTTL *t = abrir();
        QVERIFY(t);
        escolher(t->CMBSEL, u"SCPRA - POSICIONAR SUPERVISOR"_s);
        // Reached by typing the number, the other way in besides clicking a row.
        t->TXTNUMERO->setText(QString::number(numero));
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        // The caption is the same in both cases, so the font size is what tells them apart.
        QCOMPARE(t->LBLAJUDA->text(), u"DE UM DUPLO CLICK NO ITEM DO PEDIDO QUE DESEJE POSICIONAR"_s);
        QCOMPARE(t->LBLAJUDA->font().pointSize(), tamanho);
    }

    // The RG or IE box: while empty, Enter does nothing (no message, no search)
    // and its first key goes in as typed; after it only digits and Backspace.
    void documentoVazio_data()
    {
        QTest::addColumn<bool>("destino");
        QTest::addColumn<QString>("tipo");
        QTest::newRow("origem RG") << false << u"RG"_s;
        QTest::newRow("origem IE") << false << u"IE"_s;
        QTest::newRow("destino RG") << true << u"RG"_s;
        QTest::newRow("destino IE") << true << u"IE"_s;
    }
    void documentoVazio()
    {
        QFETCH(bool, destino);
        QFETCH(QString, tipo);
        FATLOG_FRMSTTL *t = novo(u"COLETA E ENTREGA"_s, u"COLETAR E ENTREGAR MERCADORIA"_s);
        QVERIFY(t);
        // Both tabs are offered for this task, so either panel can be tested on the same kind of
        // request.
        PainelParteSttl *p = destino ? t->DEST : t->ORIG;
        t->TABGERAL->setCurrentIndex(destino ? FATLOG_FRMSTTL::Destino : FATLOG_FRMSTTL::Origem);
        partes::OpcoesPesquisaPartes *o = p->FRAOPCSTRAZAO;
        QTest::mouseClick(o->OPTPESQ_DOCUMENTO, Qt::LeftButton);
        escolher(o->CMBDOC, tipo);
        QVERIFY(o->TXTDOC->isVisible() && o->TXTDOC->text().isEmpty());
        QTest::keyClick(o->TXTDOC, Qt::Key_Return);
        QVERIFY(svc().mensagens.vistas().empty());
        // No message is not enough: a search under way would show none yet, so its state is asked
        // as well.
        QVERIFY(!p->PESQUISA->pesquisando());
        QTest::keyClicks(o->TXTDOC, u"X"_s);
        QCOMPARE(o->TXTDOC->text(), u"X"_s);
        // Of the four keys, the letter, the point and the comma are dropped and the digit stays: X
        // becomes X7. The same kind of letter went in a moment earlier because the box was still
        // empty.
        QTest::keyClicks(o->TXTDOC, u"Y.,7"_s);
        QCOMPARE(o->TXTDOC->text(), u"X7"_s);
        QVERIFY(svc().mensagens.vistas().empty());
    }

    // A CPF typed only in part is no empty box: Enter searches with it, with no
    // request for the CPF, and the other panel keeps its own option and kinds untouched.
    void cpfEmParte_data()
    {
        QTest::addColumn<bool>("destino");
        QTest::newRow("origem") << false;
        QTest::newRow("destino") << true;
    }
    void cpfEmParte()
    {
        QFETCH(bool, destino);
        FATLOG_FRMSTTL *t = novo(u"COLETA E ENTREGA"_s, u"COLETAR E ENTREGAR MERCADORIA"_s);
        QVERIFY(t);
        PainelParteSttl *p = destino ? t->DEST : t->ORIG;
        // The panel not being used, looked at last to show that it was not affected.
        PainelParteSttl *outro = destino ? t->ORIG : t->DEST;
        t->TABGERAL->setCurrentIndex(destino ? FATLOG_FRMSTTL::Destino : FATLOG_FRMSTTL::Origem);
        partes::OpcoesPesquisaPartes *o = p->FRAOPCSTRAZAO;
        QTest::mouseClick(o->OPTPESQ_DOCUMENTO, Qt::LeftButton);
        // CPF is preselected when the document option is chosen, so the case types without picking
        // a kind.
        QCOMPARE(o->CMBDOC->currentText(), u"CPF"_s);
        // Fills three of the eleven digits and leaves the rest of the mask blank.
        QTest::keyClicks(o->MSKCPF, u"123"_s);
        QTest::keyClick(o->MSKCPF, Qt::Key_Return);
        QVERIFY(p->PESQUISA->aguardarPesquisa());
        // The search ran and found no CPF of those three digits.
        QCOMPARE(svc().mensagens.textos(),
                 QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"_s});
        QVERIFY(p->PESQUISA->partes().empty());
        // Untouched, the other panel still searches by name, and its list of kinds has not been
        // filled.
        QVERIFY(outro->FRAOPCSTRAZAO->OPTPESQ_NOME->isChecked());
        QCOMPARE(outro->FRAOPCSTRAZAO->CMBDOC->count(), 0);
    }

    // Each procedure of the two panels is recorded under its tag and the name this
    // screen gives it, whatever the shared search calls it.
    void nomesNoRegistro_data()
    {
        QTest::addColumn<int>("procedimento");
        QTest::addColumn<QString>("nome");
        // Origin procedures run from 32 to 52 and the destination's from 56 to 76, each the
        // origin's number plus 24. The names do not follow such a pattern: some lack the panel's
        // suffix, some repeat and some end in a blank, and they are compared exactly as written.
        const std::pair<int, const char *> nomes[] = {
            {32, "TXTPESQUISA_ORIG_change"}, {34, "TXTPESQUISA_KeyPress"},
            {36, "AJUSTAR_GRIDSELRAZAO_ORIG"}, {37, "CARREGAR_GRIDSELRAZAO_ORIG"}, {38, "CMBTIPORAZAO_ORIG_Click"},
            {39, "OPTPESQ_DOCUMENTO_Click "}, {40, "OPTPESQ_NOME_ORIG_Click "}, {41, "OPTPESQFONE_ORIG_Click"},
            {42, "SELECIONAR_OPCAO_PESQUISA_ORIG"}, {43, "CMBDOC_ORIG_Click"}, {44, "CMBFONE_ORIG_Click"},
            {45, "LIMPAR_CLIENTE_ORIG"}, {46, "GRIDRAZAO_Click"}, {48, "TXTDOC_ORIG_KeyPress"},
            {49, "CONSISTE_CADASTRO_ORIG"}, {50, "MSKTEL_ORIG_KeyPress"}, {51, "MSKCPF_ORIG_KeyPress"},
            {52, "MSKCNPJ_ORIG_KeyPress"},
            {56, "TXTPESQUISA_Change"}, {58, "TXTPESQUISA_KeyPress"},
            {60, "AJUSTAR_GRIDSELRAZAO_DEST"}, {61, "CARREGAR_GRIDSELRAZAO_DEST"}, {62, "CMBTIPORAZAO_DEST_Click"},
            {63, "OPTPESQ_DOCUMENTO_Click "}, {64, "OPTPESQ_NOME_DEST_Click "}, {65, "OPTPESQFONE_DEST_Click"},
            {66, "SELECIONAR_OPCAO_PESQUISA_DEST"}, {67, "CMBDOC_DEST_Click"}, {68, "CMBFONE_DEST_Click"},
            {69, "LIMPAR_CLIENTE_DEST"}, {70, "GRIDRAZAO_Click"}, {72, "TXTDOC_KeyPress"},
            {73, "CONSISTE_CADASTRO_DEST"}, {74, "MSKTEL_DEST_KeyPress"}, {75, "MSKCPF_DEST_KeyPress"},
            {76, "MSKCNPJ_DEST_KeyPress"},
        };
        // Rows are named by number, because names such as GRIDRAZAO_Click occur twice.
        for (const auto &[n, nome] : nomes)
            QTest::newRow(qPrintable(QString::number(n))) << n << QString::fromLatin1(nome);
    }
    void nomesNoRegistro()
    {
        QFETCH(int, procedimento);
        QFETCH(QString, nome);
        FATLOG_FRMSTTL *t = abrir();
        QVERIFY(t);
        teste::limparRegistroErros();
        // A generic name, as the shared search passes one: the screen's own wins.
        t->guardar(procedimento, u"GENERICO"_s, [] { throw std::runtime_error("falha de teste"); });
        // guardar did not let the exception out: it logged it and asked for a shutdown.
        QVERIFY(svc().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        // The number is padded with zeros to five digits, so 32 gives L-0695-00032.
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), u"L-0695-%1"_s.arg(procedimento, 5, 10, QChar(u'0')));
        QCOMPARE(r.primeira().texto(u"ERRO"), nome);
    }

    // A party picked from a panel's list reads the database (the destination's
    // supplier its purchasing status, then the party's details): a failed read is
    // recorded under the tag and name of the step that read.
    void falhaAoEscolherParte_data()
    {
        // "tabela" is the table put out of reach for the pick; "etiqueta" and "registrado" are the
        // tag and name expected in the log.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("tarefa");
        QTest::addColumn<bool>("destino");
        QTest::addColumn<QString>("tipoParte");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("registrado");
        QTest::newRow("origin details") << u"COLETA"_s << u"COLETAR MERCADORIA"_s << false << u"CLIENTE"_s
                                        << u"ALFA"_s << u"SIS_RS_IDCADASTRO"_s << u"L-0695-00047"_s
                                        << u"MOSTRAR_RAZAO_ORIG"_s;
        // The supplier's purchasing status is read in the click itself, before the details, so the
        // failure carries the click's tag 70 and not 71.
        QTest::newRow("destination supplier status")
            << u"ENTREGA"_s << u"ENTREGAR MERCADORIA"_s << true << u"FORNECEDOR"_s << u"GAMA"_s
            << u"SIS_RS_FORNECEDOR_CPRA"_s << u"L-0695-00070"_s << u"GRIDRAZAO_Click"_s;
        QTest::newRow("destination details") << u"ENTREGA"_s << u"ENTREGAR MERCADORIA"_s << true << u"CLIENTE"_s
                                             << u"BETO"_s << u"SIS_RS_IDCADASTRO"_s << u"L-0695-00071"_s
                                             << u"MOSTRAR_RAZAO_DEST"_s;
    }
    void falhaAoEscolherParte()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, tarefa);
        QFETCH(bool, destino);
        QFETCH(QString, tipoParte);
        QFETCH(QString, nome);
        QFETCH(QString, tabela);
        QFETCH(QString, etiqueta);
        QFETCH(QString, registrado);
        FATLOG_FRMSTTL *t = novo(tipo, tarefa);
        QVERIFY(t);
        PainelParteSttl *p = destino ? t->DEST : t->ORIG;
        t->TABGERAL->setCurrentIndex(destino ? FATLOG_FRMSTTL::Destino : FATLOG_FRMSTTL::Origem);
        // Picked explicitly, since the supplier is not the first type of the panel.
        escolher(p->CMBTIPORAZAO, tipoParte);
        p->PESQUISA->FRAGRID->TXTPESQUISA->setText(nome);
        QTest::keyClick(p->PESQUISA->FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(p->PESQUISA->aguardarPesquisa());
        QVERIFY(p->PESQUISA->GRIDDADOS->linhasDados() >= 1);
        // Renamed after the search has ended, so the list is complete and the pick is the first to
        // miss the table.
        executar(u"RENAME TABLE %1 TO tst_fora_sttl"_s.arg(tabela));
        teste::limparRegistroErros();
        teste::clicarLinha(p->PESQUISA->GRIDDADOS, 1);
        // The name is restored before the checks: one that failed would return at once and leave
        // the database without the table for later cases.
        executar(u"RENAME TABLE tst_fora_sttl TO %1"_s.arg(tabela));
        QVERIFY(svc().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        // A single row: the step that failed logs it, and the steps around it do not log it again.
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r.primeira().texto(u"ERRO"), registrado);
    }

    // A task that opens a panel reads the code of the panel's first party type, as
    // the party-type pick does: a failed read is recorded under that pick's tag.
    void falhaNoTipoDaParte_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("tarefa");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("registrado");
        QTest::newRow("origin") << u"COLETA"_s << u"COLETAR MERCADORIA"_s << u"L-0695-00038"_s
                                << u"CMBTIPORAZAO_ORIG_Click"_s;
        QTest::newRow("destination") << u"ENTREGA"_s << u"ENTREGAR MERCADORIA"_s << u"L-0695-00062"_s
                                     << u"CMBTIPORAZAO_DEST_Click"_s;
    }
    void falhaNoTipoDaParte()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, tarefa);
        FATLOG_FRMSTTL *t = abrir();
        QVERIFY(t);
        // Action and type are picked while the table is still there, so the task pick below is
        // what meets the failure.
        escolher(t->CMBSEL, kNovo);
        escolher(t->CMBTIPO_STL, tipo);
        executar(u"RENAME TABLE SIS_RS_IDTIPO TO tst_fora_sttl"_s);
        teste::limparRegistroErros();
        escolher(t->CMBTAREFA_STTL, tarefa);
        executar(u"RENAME TABLE tst_fora_sttl TO SIS_RS_IDTIPO"_s);
        QVERIFY(svc().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        // More than one failure may be logged here, so the first is the one compared.
        QVERIFY(r.linhas() >= 1);
        // QTEST takes the expected value from the named column of the current row, which is why
        // these two columns are not fetched above.
        QTEST(r.primeira().texto(u"COD_ERRO"), "etiqueta");
        QTEST(r.primeira().texto(u"ERRO"), "registrado");
    }

    // Each menu entry opens the maintenance screen with its word.
    void menu_data()
    {
        // "entrada" is the action's object name and "palavra" the word handed over; the
        // maintenance entry passes REPARO, not its caption.
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("palavra");
        QTest::newRow("ESTORNAR") << u"MNU_SCPRA_ESTORNAR"_s << u"ESTORNAR"_s;
        QTest::newRow("MANUTENÇÃO") << u"MNU_SCPRA_REPARO"_s << u"REPARO"_s;
        QTest::newRow("REIMPRIMIR") << u"MNU_SCPRA_REIMPRIMIR"_s << u"REIMPRIMIR"_s;
    }
    void menu()
    {
        QFETCH(QString, entrada);
        QFETCH(QString, palavra);
        FATLOG_FRMSTTL *t = novo(u"ENTREGA"_s, u"ENTREGAR MERCADORIA"_s);
        QVERIFY(t);
        // Half a request, to show that opening the other screen leaves this one as it was.
        t->TXTJUSTIFICATIVA->setPlainText(u"MEIO PEDIDO"_s);
        auto *a = t->MNU_SCPRA->findChild<QAction *>(entrada);
        QVERIFY(a);
        a->trigger();
        // The navigator's last window is now the maintenance screen; the cast is null if something
        // else was opened.
        auto *m = qobject_cast<compras::COMPRA_FRMSOLICITACOMPRA_CMER *>(svc().navegador.ultima());
        QVERIFY(m);
        QCOMPARE(m->LBLENTRFORN, palavra);
        QCOMPARE(m->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(t->TXTJUSTIFICATIVA->toPlainText(), u"MEIO PEDIDO"_s);
        // Opened from the launcher, the word is handed over in place of the title.
        compras::PassagemTitulos titulos{u"FINANCEIRO"_s, QString()};
        // A second screen, opened with a titles object, shows the other route for the word: it
        // replaces FINANCEIRO in that object.
        compras::abrirSttl(sessao_, titulos, nullptr);
        auto *u = qobject_cast<FATLOG_FRMSTTL *>(svc().navegador.ultima());
        // Guards against fetching the first screen again, whose menu has no such object to write
        // to.
        QVERIFY(u && u != t);
        u->MNU_SCPRA->findChild<QAction *>(entrada)->trigger();
        QCOMPARE(titulos.ultimoTitulo, palavra);
    }
};

ARV_TEST_MAIN(tst_FatlogFrmSttl)
#include "tst_fatlog_frmsttl.moc"
