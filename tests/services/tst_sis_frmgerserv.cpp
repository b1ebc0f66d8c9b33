/*
 * Drives the task window through its own widgets and compares what it shows with the rows it
 * leaves in SIS_GERSERV and IMPRCORREIO. Free helpers insert tasks and read rows back as joined
 * text, while the fixture's abrir(), abrirTarefa() and anotar() bring the window to a known step
 * from which a slot clicks, types and compares. A task's progress is followed through its SPS
 * column: 850 new, 851 read, 852 archived. initTestCase() pins the clock and seeds the people,
 * catalogue tasks, addresses and client that the slots name, and the two tables are emptied before
 * a slot runs. The last slots start a helper program twice to test simultaneous saves and prints.
 */
#include "core/db/conexao.h"
#include "core/db/relogio.h"
#include "core/db/sessao.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "services/mail/correio_dados.h"
#include "services/tasks/gerserv_dados.h"
#include "services/tasks/sis_frmgerserv.h"

#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"

#include <QScopeGuard>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>

using namespace arv;
using arv::teste::escolher;
using namespace Qt::StringLiterals;

using Tela = servicos::SIS_FRMGERSERV;

namespace {

// Shorthand for the test services, whose message recorder keeps the boxes shown and takes the
// answers to give. An answer has to be queued with responder() before the click that asks the
// question, because the click runs the whole dialogue before it returns.
teste::Servicos &svc()
{
    return teste::Servicos::atual();
}

// Runs a script on the arventis test database. The text may hold several statements separated by
// semicolons, as in initTestCase(), and goes in as written, so a quote inside a value would have
// to be escaped by the caller.
void rodar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(u"arventis"_s, sql);
}

// The columns of the first row, joined by "|", NULL spelled out.
QString linha(const QString &sql)
{
    db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
    const db::Resultado r = c.consultar(sql);
    // An empty result becomes a text of its own, so a comparison against an expected row fails
    // with a readable value instead of reaching for a first row that is not there.
    if (r.vazio())
        return u"(nenhuma)"_s;
    QStringList partes;
    for (int i = 0; i < r.primeira().tamanho(); ++i)
        partes << r.primeira().campo(i).value_or(u"NULL"_s);
    return partes.join(u'|');
}

// Every row, each as linha() gives it, one per line.
QString linhas(const QString &sql)
{
    db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
    // Unlike linha(), no rows at all gives an empty string here. Rows come in the order the query
    // returns them, so a query expected to give several needs an ORDER BY for the comparison to be
    // stable.
    QStringList todas;
    for (const db::Linha &l : c.consultar(sql)) {
        QStringList partes;
        for (int i = 0; i < l.tamanho(); ++i)
            partes << l.campo(i).value_or(u"NULL"_s);
        todas << partes.join(u'|');
    }
    return todas.join(u'\n');
}

// Inserts a task with fixed priority, time, type, action and catalogue code 901; only number,
// assignee code, SPS, issuer, writer and date vary. NOME_USUARIO stays 'ANA TAREFA' even when cf
// is 8, so a slot that expects such a task to be absent from her box proves that the box goes by
// CF and not by name.
void tarefa(int nr, int cf, int sps, const QString &emitente = u"EMITENTE"_s, const QString &redator = u"REDATOR"_s,
            const QString &data = u"2024-03-14"_s)
{
    // The three single arg() calls fill %1, %2 and %3 in turn, then the last call fills %4 to %6
    // in one pass: issuer, writer, date. %1 occurs twice, so task 9041 also gets the text 'TEXTO
    // 9041', which later checks use to tell tasks apart.
    rodar(u"INSERT INTO SIS_GERSERV (NR_GERSERV, STATUS, NOME_REDATOR, DT_EM, HORA, CF, TP_SERV, ACAO, CODIGO_TAREFA, "
          "TEXTO, NOME_USUARIO, NOME_EMITENTE, SPS) VALUES (%1, 'URGENTE', '%5', '%6', '08:30:00', %2, 'INTERNO', "
          "'SERVIÇO INTERNO', 901, 'TEXTO %1', 'ANA TAREFA', '%4', %3)"_s.arg(nr).arg(cf).arg(sps).arg(emitente, redator,
                                                                                                   data));
}

// The grid row of a task number; 0 when it is not listed.
int linhaDaTarefa(ui::Grade *g, int nr)
{
    // Data rows count from 1, which leaves 0 free to mean "not listed". Column 7 holds the task
    // number as text, so the search does not depend on the order chosen for the list.
    for (int i = 1; i <= g->linhasDados(); ++i)
        if (g->texto(i, 7) == QString::number(nr))
            return i;
    return 0;
}

// Gives the items in list order with their exact text, so comparisons also catch a changed order
// or a lost trailing blank, as in "ENTRAR CONTATO ".
QStringList itens(const QComboBox *c)
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

// Keeps the order on screen, which is what lets ordem() check sorting and caixas() check filtering
// with one comparison.
QStringList numerosListados(ui::Grade *g)
{
    QStringList l;
    for (int i = 1; i <= g->linhasDados(); ++i)
        l << g->texto(i, 7);
    return l;
}

} // namespace

// Holds one session and at most one window for all slots. Qt Test creates a single object of this
// class, so whatever a slot leaves in these fields, or in tables other than the two that init()
// empties, is met by the slots after it.
class tst_SisFrmGerserv : public QObject {
    Q_OBJECT

private:
    // Declared before tela_, so it is destroyed after the window built from it. Its date is set
    // once in initTestCase(), while the user's code and name are overwritten by each abrir().
    db::Sessao sessao_;
    std::unique_ptr<Tela> tela_;

    // Sets the user before building the window, since the opening screen already shows that user's
    // name, post and tasks. tela_ owns the result: the returned pointer is good until the next
    // abrir() or cleanup(), so a slot that opens a second window must stop using the first
    // pointer.
    Tela *abrir(qint32 cus = 7, const QString &usuario = u"ANA TAREFA"_s)
    {
        sessao_.CUS = cus;
        sessao_.usuario = usuario;
        tela_ = std::make_unique<Tela>(sessao_);
        tela_->show();
        return tela_.get();
    }

    // Makes the task's row current and then calls the double-click handler directly, because the
    // handler works on the current row. If the task is not listed, QVERIFY2 records the failure
    // and leaves this helper only; the calling slot goes on. Opening does not change SPS:
    // verEArquivar() still finds 850 afterwards.
    void abrirTarefa(Tela *t, int nr)
    {
        const int l = linhaDaTarefa(t->GRIDGERSERV, nr);
        QVERIFY2(l > 0, "task not listed");
        t->GRIDGERSERV->definirLinhaAtual(l);
        t->GRIDGERSERV_DblClick();
    }

    // A new task for ANA TAREFA (employee 7), internal, up to the description.
    Tela *anotar()
    {
        // The order of choices matters: the service type fills the action list, and the action
        // brings up the description frame. Choosing the action first would find none of its items.
        // Priority and text are left for the caller, so a save right after this helper would still
        // lack its text.
        Tela *t = abrir();
        QTest::mouseClick(t->BTANOTAR, Qt::LeftButton);
        escolher(t->CMBDESTINATARIO, u"ANA TAREFA"_s);
        escolher(t->CMBTIPOSERVICO, u"INTERNO"_s);
        escolher(t->CMBACAO, u"SERVIÇO INTERNO"_s);
        escolher(t->CMBTAREFA, u"CONFERIR CAIXA"_s);
        return t;
    }

    // The helper program is looked for beside the test binary, so it must be built into the same
    // directory. Its arguments are a mode word, a workstation number and a count.
    QString programa() const { return QCoreApplication::applicationDirPath() + u"/trabalhador_gerserv"_s; }

private Q_SLOTS:
    // A list text shared by a deleted row and a live one gives the live row's code.
    void tarefaPorTextoVivaPrimeiro()
    {
        // The deleted row gets the lower code, so a lookup that simply took the first match by
        // code would return 90901. Only a lookup that looks at SIT_REG, 'X' for deleted and 'E'
        // for live, gives 90902.
        rodar(u"INSERT INTO SIS_TAREFA (COD_TAREFA, NOME_TAREFA, SIT_REG) VALUES "
              "(90901, 'TAREFA REPETIDA', 'X'), (90902, 'TAREFA REPETIDA', 'E')"_s);
        // A failed QCOMPARE returns from the slot at once, so the cleaning up hangs on scope exit.
        // init() does not empty SIS_TAREFA, and the live row left behind could join the catalogue
        // list that tarefaChegaAoFuncionario() compares item by item.
        const auto apagar = qScopeGuard([] { rodar(u"DELETE FROM SIS_TAREFA WHERE COD_TAREFA IN (90901, 90902)"_s); });
        QCOMPARE(servicos::codigoDaTarefa(u"TAREFA REPETIDA"_s), 90902);
    }

    // Qt Test calls this once before the first slot, wherever it stands in the class, so the slot
    // declared above it also finds the clock pinned and the rows in place.
    void initTestCase()
    {
        // The fixed time, 2024-03-15 10:00:00, is what saved tasks are expected to carry. tarefa()
        // stamps its rows 2024-03-14 08:30:00 by default, so a value taken from the clock cannot
        // be mistaken for a stored one.
        db::definirRelogio([] { return QDateTime(QDate(2024, 3, 15), QTime(10, 0, 0)); });
        sessao_.data = QDate(2024, 3, 15);
        // Rows are upserted so that a database already seeded does not break the run. Employee 9
        // and catalogue task 903 are marked 'X' and must not be offered in any list. Client 9201
        // gets its address through a chain: IDcep 9201 gives PRACA DA SE, whose district SE lies
        // in city 3550308, which lies in state 35, SP. Rows that are referred to come before those
        // that refer to them.
        rodar(u"INSERT INTO SIS_FUNCIONARIO (CF, NOME, CARGO, STATUS, SIT_REG) VALUES "
              "(7, 'ANA TAREFA', 'ANALISTA', 'A', 'E'), (8, 'BRUNO TAREFA', 'TECNICO', 'A', 'E'), "
              "(9, 'DEMITIDO TAREFA', NULL, 'A', 'X') "
              "ON DUPLICATE KEY UPDATE NOME = VALUES(NOME), CARGO = VALUES(CARGO), SIT_REG = VALUES(SIT_REG);"
              "INSERT INTO SIS_TAREFA (COD_TAREFA, NOME_TAREFA, SIT_REG) VALUES "
              "(901, 'CONFERIR CAIXA', 'E'), (902, 'RETIRAR PEDIDO DE COMPRA', 'E'), (903, 'TAREFA ANTIGA', 'X') "
              "ON DUPLICATE KEY UPDATE NOME_TAREFA = VALUES(NOME_TAREFA), SIT_REG = VALUES(SIT_REG);"
              "INSERT INTO ZTR_UF (cUF, UF, ESTADO, SIT_REG) VALUES (35, 'SP', 'SAO PAULO', 'E') "
              "ON DUPLICATE KEY UPDATE UF = VALUES(UF);"
              "INSERT INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (3550308, 'SAO PAULO', 35, 'E') "
              "ON DUPLICATE KEY UPDATE CIDADE = VALUES(CIDADE), cUF = VALUES(cUF);"
              "INSERT INTO ztr_cidade_ddd (cMun, DDD, SIT_REG) VALUES (3550308, '11', 'E') "
              "ON DUPLICATE KEY UPDATE DDD = VALUES(DDD);"
              "INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun, SIT_REG) VALUES (9201, 'SE', 3550308, 'E') "
              "ON DUPLICATE KEY UPDATE BAIRRO = VALUES(BAIRRO);"
              "INSERT INTO ZTR_CEP (IDcep, CEP, ENDERECO, cBAIRRO, SIT_REG) VALUES "
              "(9201, '01001-000', 'PRACA DA SE', 9201, 'E') ON DUPLICATE KEY UPDATE CEP = VALUES(CEP);"
              "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcep, NUMERO, TELEFONE, EMAIL, SIT_REG) VALUES "
              "(9201, 'CLIENTE TAREFA LTDA', 1, 9201, '100', '3222-0000', 'CLIENTE@TAREFA.COM', 'E') "
              "ON DUPLICATE KEY UPDATE RAZAO_SOCIAL = VALUES(RAZAO_SOCIAL)"_s);
    }

    // Runs before each slot and also before each data row, so task numbers can be reused between
    // slots. Only these two tables are emptied; a slot that touches another table, a trigger or
    // the clock has to undo that itself.
    void init()
    {
        teste::BancoTeste::atual().limpar(u"arventis"_s, {u"SIS_GERSERV"_s, u"IMPRCORREIO"_s});
    }

    // Runs after each slot and data row, failed ones included. The window goes first, so anything
    // it does while closing is recorded before the services are cleared and cannot show up among
    // the next slot's messages.
    void cleanup()
    {
        tela_.reset();
        svc().limpar();
    }

    // Fixes the whole opening state: the consult step, the pending box already loaded, and only
    // the buttons that make sense with no task open. The new task 9001 is listed because the
    // pending box takes in SPS 850.
    void abreNasCaixasDeServico()
    {
        tarefa(9001, 7, 850);
        Tela *t = abrir();
        QCOMPARE(t->windowTitle(), u"GERENCIAMENTO DE SERVIÇOS"_s);
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QCOMPARE(t->textoPSE(), u"4895"_s);
        QCOMPARE(t->LBLSELECAO, u"GERENCIAMENTO DE SERVIÇOS"_s);
        QCOMPARE(t->CMBSEL->currentText(), u"CONSULTAR"_s);
        QCOMPARE(itens(t->CMBSEL), (QStringList{u"ANOTAR"_s, u"CONSULTAR"_s, u"GERENTE"_s}));
        QCOMPARE(itens(t->CMBOPCAO), (QStringList{u"SERVIÇO NOVO"_s, u"SERVIÇO LIDOS"_s, u"SERVIÇO ARQUIVADO"_s,
                                                  u"SERVIÇO ANDAMENTO"_s, u"SERVIÇO PENDENTE"_s}));
        // The box chosen at the start is the last of the five in the list, so it is set on purpose
        // and does not come from the combo's default first item.
        QCOMPARE(t->CMBOPCAO->currentText(), u"SERVIÇO PENDENTE"_s);
        QCOMPARE(itens(t->CMBORDENAR), (QStringList{u"NOME"_s, u"EMITENTE"_s, u"EMISSÃO"_s}));
        QCOMPARE(t->CMBORDENAR->currentText(), u"NOME"_s);
        QCOMPARE(itens(t->CMBPRESTA), (QStringList{u"FUNCIONARIO"_s, u"PRESTADOR SERVIÇO"_s, u"TRANSPORTADORA"_s}));
        QCOMPARE(itens(t->CMBTIPOSERVICO), (QStringList{u"INTERNO"_s, u"EXTERNO"_s}));
        QCOMPARE(t->TABGERAL->currentIndex(), int(Tela::ABA_LISTA));
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::ABA_SERVICO));
        QCOMPARE(t->LBLDESTINATARIO->text(), u"ANA TAREFA"_s);
        QCOMPARE(t->LBLCARGO->text(), u"ANALISTA"_s);
        QVERIFY(t->GRIDGERSERV->isVisible());
        QVERIFY(!t->FRAMSG->isVisible());
        QCOMPARE(numerosListados(t->GRIDGERSERV), QStringList{u"9001"_s});
        // Pins the column layout other checks rely on by index: 0 priority, 1 issuer, 2 date as
        // day/month/year, 3 time, 4 action, 5 the new-message mark, 6 writer, 7 number.
        QCOMPARE(t->GRIDGERSERV->textosLinha(1),
                 (QStringList{u"URGENTE"_s, u"EMITENTE"_s, u"14/03/2024"_s, u"08:30:00"_s, u"SERVIÇO INTERNO"_s,
                              u"NOVA MENSAGEM"_s, u"REDATOR"_s, u"9001"_s}));
        for (QPushButton *b : {t->BTANOTAR, t->BTSAIR, t->BTCANCELAR, t->BtImp})
            QVERIFY2(b->isVisible(), qPrintable(b->objectName()));
        for (QPushButton *b : {t->BTLER, t->BTARQUIVAR, t->BtExcluir, t->BTENVIAR, t->BtAlterar, t->BTGERENTE})
            QVERIFY2(!b->isVisible(), qPrintable(b->objectName()));
        // The registries of the suite's other programs are not in this one.
        for (QPushButton *b : {t->BtCliente, t->BTFABRICANTE, t->BTFORNECEDOR, t->BTTAREFA, t->BTCIDADE})
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        QVERIFY(!t->MNU_FRMCADTAREFA->actions().front()->isEnabled());
        QCOMPARE(t->MNU_FRMCADTAREFA->actions().front()->text(), u"CADASTRAR TAREFAS"_s);
        // Opening the window must not raise any message box; one left here would also spoil the
        // exact message lists that later steps compare.
        QVERIFY(svc().mensagens.vistas().empty());
    }

    // The right button offers the task menu over the window's own surface only:
    // not over the tab set, a frame or a label on it.
    void menuSoNaSuperficie()
    {
        Tela *t = abrir();
        // Sends a full press and release at the point and reports whether the menu came up. It
        // hides the menu before returning, so an open menu from one try can neither count for the
        // next nor catch its clicks.
        const auto soltar = [t](QWidget *w, QPoint p) {
            QTest::mousePress(w, Qt::RightButton, {}, p);
            QTest::mouseRelease(w, Qt::RightButton, {}, p);
            const bool aberto = t->MNU_FRMCADTAREFA->isVisible();
            t->MNU_FRMCADTAREFA->hide();
            return aberto;
        };
        // The point lies at mid width, three pixels above the lower edge of the tab set, so the
        // click lands on the set's own surface near its border.
        QVERIFY(!soltar(t->TABGERAL, QPoint(t->TABGERAL->width() / 2, t->TABGERAL->height() - 3)));
        QGroupBox *quadro = teste::quadroDeFundoLivre(t);
        QVERIFY(quadro);
        QVERIFY(!soltar(quadro, QPoint(2, quadro->height() - 3)));
        // A negative x stands for "no free point found". Checking it first makes a crowded window
        // fail here with a clear cause, not later with a click at a meaningless place.
        const QPoint livre = teste::pontoLivre(t);
        QVERIFY(livre.x() >= 0);
        QVERIFY(soltar(t, livre));
    }

    // Each box holds the user's own tasks of its statuses, never another user's.
    void caixas_data()
    {
        // The expected numbers follow from the tasks caixas() inserts: 9011 is new, 9012 read,
        // 9013 archived, and 9014 belongs to employee 8. Pending is new plus read, so it lists
        // 9011 and 9012, and 9014 must be missing from each box.
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QStringList>("numeros");
        QTest::addColumn<QString>("legenda");
        QTest::newRow("new") << u"SERVIÇO NOVO"_s << QStringList{u"9011"_s}
                             << u"TEM MENSAGEM NOVAS PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER"_s;
        QTest::newRow("read") << u"SERVIÇO LIDOS"_s << QStringList{u"9012"_s}
                              << u"TEM MENSAGEM LIDAS PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER"_s;
        QTest::newRow("archived")
            << u"SERVIÇO ARQUIVADO"_s << QStringList{u"9013"_s}
            << u"TEM MENSAGEM ARQUIVADAS PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER"_s;
        QTest::newRow("pending")
            << u"SERVIÇO PENDENTE"_s << QStringList{u"9011"_s, u"9012"_s}
            << u"TEM MENSAGEM PENDENTE PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER"_s;
        // Every task of the user; the line keeps the caption it had.
        QTest::newRow("all") << u"SERVIÇO ANDAMENTO"_s << QStringList{u"9011"_s, u"9012"_s, u"9013"_s}
                             << u"TEM MENSAGEM PENDENTE PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER"_s;
    }
    void caixas()
    {
        QFETCH(QString, caixa);
        QFETCH(QStringList, numeros);
        QFETCH(QString, legenda);
        // The issuers run A to D so that the default order, which sorts by issuer, gives the
        // numbers in ascending order. Without distinct issuers the expected lists would depend on
        // how the database breaks ties.
        tarefa(9011, 7, 850, u"A"_s);
        tarefa(9012, 7, 851, u"B"_s);
        tarefa(9013, 7, 852, u"C"_s);
        tarefa(9014, 8, 850, u"D"_s);
        Tela *t = abrir();
        escolher(t->CMBOPCAO, caixa);
        QCOMPARE(numerosListados(t->GRIDGERSERV), numeros);
        // The load ends on the last task listed, in the first column.
        QCOMPARE(t->GRIDGERSERV->linhaAtual(), t->GRIDGERSERV->linhasDados());
        QCOMPARE(t->GRIDGERSERV->colunaAtual(), 0);
        QCOMPARE(t->LBLTELA->text(), legenda);
        // Light green goes with a box that has tasks; caixaVazia() expects light red for an empty
        // one. The print button follows the same split.
        QCOMPARE(t->LBLTELA->palette().color(QPalette::Window), QColor(192, 255, 192));
        QVERIFY(t->BtImp->isVisible());
        // Task 9013 appears only in the archived and the complete box. In the other data rows the
        // search gives 0 and the check of the empty mark column is skipped.
        const int arquivada = linhaDaTarefa(t->GRIDGERSERV, 9013);
        if (arquivada)
            QCOMPARE(t->GRIDGERSERV->texto(arquivada, 5), QString());
        // Chosen again, the box is read again, without the rows of the last load.
        escolher(t->CMBOPCAO, caixa);
        QCOMPARE(numerosListados(t->GRIDGERSERV), numeros);
    }

    void caixaVazia_data()
    {
        // Each box has its own wording when it is empty, and the texts differ irregularly between
        // boxes, so they are spelled out in full here.
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("legenda");
        QTest::newRow("new") << u"SERVIÇO NOVO"_s << u"GERSERV INTERNO - NÃO EXISTE SERVIÇO NOVO NO MOMENTO"_s;
        QTest::newRow("read") << u"SERVIÇO LIDOS"_s
                              << u"GERSERV INTERNO - NÃO EXISTE SERVIÇO LIDAS DISPONIVEL NO MOMENTO"_s;
        QTest::newRow("archived") << u"SERVIÇO ARQUIVADO"_s
                                  << u"GERSERV INTERNO - NÃO EXISTE SERVIÇO ARQUIVADO NO MOMENTO"_s;
        QTest::newRow("pending") << u"SERVIÇO PENDENTE"_s
                                 << u"GERSERV INTERNO - NÃO EXISTE SERVIÇO PENDENTE NO MOMENTO"_s;
    }
    void caixaVazia()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, legenda);
        // Someone else's new task is in the table, so the empty list shows that the box filters by
        // user and not merely that there was nothing to read.
        tarefa(9021, 8, 850);
        Tela *t = abrir();
        escolher(t->CMBOPCAO, caixa);
        QCOMPARE(t->GRIDGERSERV->linhasDados(), 0);
        QCOMPARE(t->LBLTELA->text(), legenda);
        QCOMPARE(t->LBLTELA->palette().color(QPalette::Window), QColor(255, 192, 192));
        QVERIFY(!t->BtImp->isVisible());
        // A double click on the header alone changes nothing.
        t->GRIDGERSERV_DblClick();
        QVERIFY(!t->FRAMSG->isVisible());
        QVERIFY(t->BTANOTAR->isVisible());
    }

    void ordem_data()
    {
        // What each choice sorts by is not what its label suggests. NOME sorts by issuer: A 9033,
        // B 9031, C 9032. EMITENTE sorts by writer: X 9032, Y 9033, Z 9031. EMISSÃO sorts by date:
        // the 1st 9031, the 5th 9033, the 9th 9032.
        QTest::addColumn<QString>("ordem");
        QTest::addColumn<QStringList>("numeros");
        QTest::newRow("issuer") << u"NOME"_s << QStringList{u"9033"_s, u"9031"_s, u"9032"_s};
        QTest::newRow("writer") << u"EMITENTE"_s << QStringList{u"9032"_s, u"9033"_s, u"9031"_s};
        QTest::newRow("date") << u"EMISSÃO"_s << QStringList{u"9031"_s, u"9033"_s, u"9032"_s};
    }
    void ordem()
    {
        QFETCH(QString, ordem);
        QFETCH(QStringList, numeros);
        // Issuer, writer and date each put the three tasks in a different order, so a load that
        // used the wrong column could not produce the expected list by accident.
        tarefa(9031, 7, 850, u"B"_s, u"Z"_s, u"2024-03-01"_s);
        tarefa(9032, 7, 850, u"C"_s, u"X"_s, u"2024-03-09"_s);
        tarefa(9033, 7, 850, u"A"_s, u"Y"_s, u"2024-03-05"_s);
        Tela *t = abrir();
        const QStringList antes = numerosListados(t->GRIDGERSERV);
        // Choosing the order reloads nothing; the next load of a box takes it.
        escolher(t->CMBORDENAR, ordem);
        QCOMPARE(numerosListados(t->GRIDGERSERV), antes);
        // Picks the box that is already current: choosing the same item again must still run the
        // load, as that is how a new order takes effect.
        escolher(t->CMBOPCAO, t->CMBOPCAO->currentText());
        QCOMPARE(numerosListados(t->GRIDGERSERV), numeros);
    }

    // A task written for an employee reaches the box of the user of that code, and no other's.
    void tarefaChegaAoFuncionario()
    {
        // Follows one task from the empty form to the assignee's list. The caption in LBLTELA is
        // checked after each choice because it prompts for the next one, and the frames appear
        // step by step in the same order.
        Tela *t = abrir();
        QTest::mouseClick(t->BTANOTAR, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"ANOTAR"_s);
        QCOMPARE(t->CMBSEL->currentText(), u"ANOTAR"_s);
        QCOMPARE(t->textoPSE(), u"4896"_s);
        QCOMPARE(t->TABGERAL->currentIndex(), int(Tela::ABA_SERVICO));
        QVERIFY(t->FRAANOTAR->isVisible());
        QVERIFY(!t->FRAREDACAO->isVisible());
        QVERIFY(!t->FRAASSUNTO->isVisible());
        QVERIFY(t->BTENVIAR->isVisible());
        QVERIFY(!t->BTANOTAR->isVisible());
        QCOMPARE(t->LBLDESTINATARIO->text(), u"ANA TAREFA"_s);
        QCOMPARE(t->LBLCARGO->text(), u"ANALISTA"_s);
        // Only live records are offered: employee 9 and catalogue task 903 were seeded with
        // SIT_REG 'X' and are missing from these lists.
        QCOMPARE(itens(t->CMBDESTINATARIO), (QStringList{u"ANA TAREFA"_s, u"BRUNO TAREFA"_s}));
        QCOMPARE(itens(t->CMBTAREFA), (QStringList{u"CONFERIR CAIXA"_s, u"RETIRAR PEDIDO DE COMPRA"_s}));
        QCOMPARE(itens(t->CMBTIPO), (QStringList{u"CLIENTE"_s, u"FORNECEDOR"_s, u"FABRICANTE"_s, u"FUNCIONARIO"_s}));
        QVERIFY(t->CMBCIDADE->findText(u"SAO PAULO"_s) >= 0);

        escolher(t->CMBDESTINATARIO, u"BRUNO TAREFA"_s);
        QCOMPARE(t->LBLCODUSER->text(), u"8"_s);
        QCOMPARE(t->LBLTELA->text(), u"SELECIONE O TIPO DE SERVIÇO -INTERNO OU EXTERNO"_s);
        escolher(t->CMBTIPOSERVICO, u"INTERNO"_s);
        QVERIFY(t->FRAREDACAO->isVisible());
        QCOMPARE(t->LBLTELA->text(), u"SELECIONE A AÇÃO A EXECUTAR"_s);
        // The blank at the end of "ENTRAR CONTATO " belongs to the item's text. Code or tests that
        // look the action up without it will not match.
        QCOMPARE(itens(t->CMBACAO), (QStringList{u"SERVIÇO INTERNO"_s, u"ENTRAR CONTATO "_s, u"OUTROS"_s}));
        escolher(t->CMBACAO, u"SERVIÇO INTERNO"_s);
        QVERIFY(t->FRAASSUNTO->isVisible());
        QVERIFY(t->FRASERVICOINTERNO->isVisible());
        QCOMPARE(t->FRASERVICOINTERNO->title(), u"SERVIÇO INTERNO"_s);
        QCOMPARE(t->LBLTELA->text(), u"SELECIONE A TAREFA A EXECUTAR"_s);
        escolher(t->CMBTAREFA, u"CONFERIR CAIXA"_s);
        QCOMPARE(t->LBLCODTAREFA->text(), u"901"_s);
        t->OPTSTATUSU->setChecked(true);
        // Typed in lower case through the keyboard, because the upper-casing is part of what is
        // checked.
        QTest::keyClicks(t->TXTASSUNTO, u"conferir o caixa 2"_s);
        QCOMPARE(t->TXTASSUNTO->toPlainText(), u"CONFERIR O CAIXA 2"_s);
        QTest::mouseClick(t->BTENVIAR, Qt::LeftButton);
        QVERIFY(svc().mensagens.vistas().empty());

        // Writer and issuer are both the session user, while CF and NOME_USUARIO belong to the
        // chosen assignee. Date and time come from the pinned clock, and a new task starts with
        // SPS 850.
        QCOMPARE(linhas(u"SELECT STATUS, NOME_REDATOR, DT_EM, HORA, CF, TP_SERV, ACAO, CODIGO_TAREFA, TEXTO, "
                        "NOME_USUARIO, NOME_EMITENTE, SPS FROM SIS_GERSERV"_s),
                 u"URGENTE|ANA TAREFA|2024-03-15|10:00:00|8|INTERNO|SERVIÇO INTERNO|901|CONFERIR O CAIXA 2|"
                 "BRUNO TAREFA|ANA TAREFA|850"_s);
        // Back in the boxes, with the fields empty; the writer has no task of his own.
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QVERIFY(t->TXTASSUNTO->toPlainText().isEmpty());
        QCOMPARE(t->GRIDGERSERV->linhasDados(), 0);

        // The number is read back from the table since the window assigned it. It must be fetched
        // independently of t, because the next abrir() destroys that window.
        const QString nr = linha(u"SELECT NR_GERSERV FROM SIS_GERSERV"_s);
        Tela *b = abrir(8, u"BRUNO TAREFA"_s);
        escolher(b->CMBOPCAO, u"SERVIÇO NOVO"_s);
        QCOMPARE(numerosListados(b->GRIDGERSERV), QStringList{nr});
        QCOMPARE(b->GRIDGERSERV->texto(1, 1), u"ANA TAREFA"_s);
    }

    // Priority, service type and action are optional: a task saved without them stores NULL in
    // those columns, not empty text, and still gets its assignee's code.
    void semPrioridadeNemAcao()
    {
        Tela *t = abrir();
        QTest::mouseClick(t->BTANOTAR, Qt::LeftButton);
        escolher(t->CMBDESTINATARIO, u"ANA TAREFA"_s);
        // The description frame comes with the action; here a task of the catalogue is chosen without one.
        escolher(t->CMBTAREFA, u"CONFERIR CAIXA"_s);
        // Sets the text directly instead of typing, because the description frame has not been
        // brought up by an action and a hidden box would not take part in normal keyboard entry.
        t->TXTASSUNTO->setPlainText(u"SEM ACAO"_s);
        QTest::mouseClick(t->BTENVIAR, Qt::LeftButton);
        QCOMPARE(linha(u"SELECT STATUS, TP_SERV, ACAO, CF FROM SIS_GERSERV"_s), u"NULL|NULL|NULL|7"_s);
        escolher(t->CMBOPCAO, u"SERVIÇO NOVO"_s);
        // The NULL columns must come out as blank cells. Comparing with QString() accepts any
        // empty text, since Qt treats null and empty strings as equal.
        QCOMPARE(t->GRIDGERSERV->texto(1, 4), QString());
        QCOMPARE(t->GRIDGERSERV->texto(1, 0), QString());
    }

    void verificacoes_data()
    {
        // The checks run in the order assignee, task, text, and stop at the first that fails. The
        // first row lacks all three yet expects only the assignee message. The last column is the
        // object name of the widget that must receive the focus.
        QTest::addColumn<bool>("destinatario");
        QTest::addColumn<bool>("tarefa");
        QTest::addColumn<bool>("texto");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        QTest::newRow("nothing") << false << false << false << u"FAVOR INFORMAR O DESTINATARIO"_s
                                 << u"CMBDESTINATARIO"_s;
        QTest::newRow("no task") << true << false << true << u"FAVOR INFORMAR A TAREFA  !"_s << u"CMBTAREFA"_s;
        QTest::newRow("no text") << true << true << false << u"FAVOR INFORMAR A MENSAGEM  !"_s << u"TXTASSUNTO"_s;
    }
    void verificacoes()
    {
        QFETCH(bool, destinatario);
        QFETCH(bool, tarefa);
        QFETCH(bool, texto);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        Tela *t = abrir();
        QTest::mouseClick(t->BTANOTAR, Qt::LeftButton);
        if (destinatario)
            escolher(t->CMBDESTINATARIO, u"ANA TAREFA"_s);
        // Type and action are chosen in each row, the empty one included, so there is something on
        // the form whose survival can be checked after the refusal.
        escolher(t->CMBTIPOSERVICO, u"EXTERNO"_s);
        escolher(t->CMBACAO, u"OUTROS"_s);
        if (tarefa)
            escolher(t->CMBTAREFA, u"CONFERIR CAIXA"_s);
        if (texto)
            t->TXTASSUNTO->setPlainText(u"UM TEXTO"_s);
        QTest::mouseClick(t->BTENVIAR, Qt::LeftButton);
        QCOMPARE(svc().mensagens.textos(), QStringList{mensagem});
        // Of the three expected messages, the two ending in "!" are the ones whose title and icon
        // are compared; the missing-assignee message does not end that way and is checked by its
        // text alone.
        if (mensagem.endsWith(u'!')) {
            QCOMPARE(svc().mensagens.vistas().front().titulo, u"ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"_s);
            QCOMPARE(svc().mensagens.vistas().front().icone, ui::Mensagens::Icone::Informacao);
        }
        QVERIFY(t->focusWidget());
        QCOMPARE(t->focusWidget()->objectName(), foco);
        // Trying to save moves the step from ANOTAR to INCLUIR, and a refusal leaves it there with
        // the table still empty.
        QCOMPARE(t->LBLPROCESSO, u"INCLUIR"_s);
        QCOMPARE(linha(u"SELECT COUNT(*) FROM SIS_GERSERV"_s), u"0"_s);
        // The refused task stays as typed.
        QCOMPARE(t->CMBDESTINATARIO->currentText(), destinatario ? u"ANA TAREFA"_s : QString());
        QCOMPARE(t->CMBTIPOSERVICO->currentText(), u"EXTERNO"_s);
        QCOMPARE(t->CMBACAO->currentText(), u"OUTROS"_s);
        QCOMPARE(t->CMBTAREFA->currentText(), tarefa ? u"CONFERIR CAIXA"_s : QString());
        QCOMPARE(t->TXTASSUNTO->toPlainText(), texto ? u"UM TEXTO"_s : QString());
    }

    // Service providers and carriers have no task boxes: nobody is offered.
    void prestadorNaoListaNinguem_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::newRow("provider") << u"PRESTADOR SERVIÇO"_s;
        QTest::newRow("carrier") << u"TRANSPORTADORA"_s;
    }
    void prestadorNaoListaNinguem()
    {
        QFETCH(QString, tipo);
        Tela *t = abrir();
        QTest::mouseClick(t->BTANOTAR, Qt::LeftButton);
        escolher(t->CMBPRESTA, tipo);
        QCOMPARE(t->CMBDESTINATARIO->count(), 0);
        // Going back to employees must fill the list again. Two are expected, codes 7 and 8, as
        // employee 9 is marked deleted.
        escolher(t->CMBPRESTA, u"FUNCIONARIO"_s);
        QCOMPARE(t->CMBDESTINATARIO->count(), 2);
    }

    void trocaDeTipoTrocaAsAcoes()
    {
        Tela *t = abrir();
        // The lists go by the names the other screens and the error rows know.
        QCOMPARE(t->findChild<QComboBox *>(u"CMBTIPOSERVIÇO"_s), t->CMBTIPOSERVICO);
        QCOMPARE(t->findChild<QComboBox *>(u"CMBAÇÃO"_s), t->CMBACAO);
        QCOMPARE(t->findChild<QGroupBox *>(u"FRASERVIÇOINTERNO"_s), t->FRASERVICOINTERNO);
        QTest::mouseClick(t->BTANOTAR, Qt::LeftButton);
        escolher(t->CMBTIPOSERVICO, u"INTERNO"_s);
        // Switches from one type to the other without saving, so the three internal actions must
        // be replaced, not joined, by the three external ones.
        escolher(t->CMBTIPOSERVICO, u"EXTERNO"_s);
        QCOMPARE(itens(t->CMBACAO),
                 (QStringList{u"RETIRAR PEDIDO DE COMPRA"_s, u"ENTREGAR/RETIRAR RMA"_s, u"OUTROS"_s}));
        escolher(t->CMBACAO, u"OUTROS"_s);
        // The action "OUTROS" has no detail to choose, so its detail list is hidden and empty and
        // the description comes up at once, under the action's name as title.
        QVERIFY(!t->CMBSERVSEL->isVisible());
        QCOMPARE(t->CMBSERVSEL->count(), 0);
        QCOMPARE(t->FRASERVICOINTERNO->title(), u"OUTROS"_s);
        QVERIFY(t->FRAASSUNTO->isVisible());
        escolher(t->CMBTIPOSERVICO, u"INTERNO"_s);
        escolher(t->CMBACAO, u"ENTRAR CONTATO "_s);
        // The party frame, not the new contact's.
        QVERIFY(t->TABGERAL->isTabVisible(Tela::ABA_RAZAO));
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::ABA_CONTATO));
        QVERIFY(!t->FRARAZAOSOCIAL->isHidden());
        QVERIFY(t->FRAASSUNTO->isVisible());
    }

    void detalheDaAcaoExterna_data()
    {
        // The expected code comes from looking up the action's text in the catalogue: "RETIRAR
        // PEDIDO DE COMPRA" was seeded as 902, while the RMA action has no such row and gives 0.
        // The flag pedido tells the details that ask for an order or RMA number first from those
        // that name a kind of party and go straight to the description.
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("detalhe");
        QTest::addColumn<bool>("pedido");
        QTest::addColumn<QString>("tipoParte");
        QTest::addColumn<QString>("codigo");
        QTest::newRow("order") << u"RETIRAR PEDIDO DE COMPRA"_s << u"PEDIDO COMPRA"_s << true << QString() << u"902"_s;
        QTest::newRow("order supplier") << u"RETIRAR PEDIDO DE COMPRA"_s << u"FORNECEDOR"_s << false
                                        << u"FORNECEDOR"_s << u"902"_s;
        QTest::newRow("rma") << u"ENTREGAR/RETIRAR RMA"_s << u"RMA"_s << true << QString() << u"0"_s;
        QTest::newRow("rma maker") << u"ENTREGAR/RETIRAR RMA"_s << u"FABRICANTE"_s << false << u"FABRICANTE"_s
                                   << u"0"_s;
    }
    void detalheDaAcaoExterna()
    {
        QFETCH(QString, acao);
        QFETCH(QString, detalhe);
        QFETCH(bool, pedido);
        QFETCH(QString, tipoParte);
        QFETCH(QString, codigo);
        Tela *t = abrir();
        QTest::mouseClick(t->BTANOTAR, Qt::LeftButton);
        escolher(t->CMBDESTINATARIO, u"ANA TAREFA"_s);
        escolher(t->CMBTIPOSERVICO, u"EXTERNO"_s);
        escolher(t->CMBACAO, acao);
        QVERIFY(t->CMBSERVSEL->isVisible());
        // The first item depends on the action, "PEDIDO COMPRA" or "RMA", so it is left out here;
        // the two party kinds after it are common to both.
        QCOMPARE(itens(t->CMBSERVSEL).mid(1), (QStringList{u"FORNECEDOR"_s, u"FABRICANTE"_s}));
        escolher(t->CMBSERVSEL, detalhe);
        // The catalogue task of an external action is the action itself.
        QCOMPARE(t->CMBTAREFA->currentText(), acao);
        QVERIFY(!t->CMBTAREFA->isEnabled());
        QCOMPARE(t->LBLCODTAREFA->text(), codigo);
        QCOMPARE(t->FRAPEDIDO->isVisible(), pedido);
        QCOMPARE(t->FRAASSUNTO->isVisible(), !pedido);
        if (!tipoParte.isEmpty())
            QCOMPARE(t->CMBTIPO->currentText(), tipoParte);
        // In the number cases the description frame stays away until Return is pressed in the
        // number box. Without that key the text below could not be entered by a user.
        if (pedido) {
            QTest::keyClicks(t->TXTPEDIDO, u"4711"_s);
            QTest::keyClick(t->TXTPEDIDO, Qt::Key_Return);
            QVERIFY(t->FRAASSUNTO->isVisible());
        }
        t->TXTASSUNTO->setPlainText(u"BUSCAR"_s);
        QTest::mouseClick(t->BTENVIAR, Qt::LeftButton);
        QVERIFY(svc().mensagens.vistas().empty());
        QCOMPARE(linha(u"SELECT TP_SERV, ACAO, CODIGO_TAREFA, TEXTO FROM SIS_GERSERV"_s),
                 u"EXTERNO|%1|%2|BUSCAR"_s.arg(acao, codigo));
    }

    void cidadeDoContato()
    {
        Tela *t = abrir();
        QTest::mouseClick(t->BTANOTAR, Qt::LeftButton);
        // Choosing the city fills two fields from different tables: the state through the city's
        // cUF, 35 for SP, and the area code from ztr_cidade_ddd.
        escolher(t->CMBCIDADE, u"SAO PAULO"_s);
        QCOMPARE(t->LBLUF->text(), u"SP"_s);
        QCOMPARE(t->TXTDDD->text(), u"11"_s);
    }

    // Open, read, archive: each a status of the task picked from the list.
    // A failure of the task writer reaches the error registry under the writer's
    // own tag, whichever button ran it; nothing stays written.
    void falhaNaGravacao_data()
    {
        // The trigger text keeps a %1 for the database name, known only at run time. The last
        // column is the SPS that must remain after the failure: 851 for archiving, because that
        // case reads the task first, and 850 for the others.
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("gatilho");
        QTest::addColumn<QString>("sps");
        QTest::newRow("save") << u"BTENVIAR"_s << u"INSERT ON %1.SIS_GERSERV"_s << u"850"_s;
        QTest::newRow("read") << u"BTLER"_s << u"UPDATE ON %1.SIS_GERSERV"_s << u"850"_s;
        QTest::newRow("archive") << u"BTARQUIVAR"_s << u"UPDATE ON %1.SIS_GERSERV"_s << u"851"_s;
    }
    void falhaNaGravacao()
    {
        QFETCH(QString, botao);
        QFETCH(QString, gatilho);
        QFETCH(QString, sps);
        // Inserted for the save case as well, where it plays no part in the form: the final query
        // must then find this one row and nothing from the refused insert.
        tarefa(9045, 7, 850);
        Tela *t = nullptr;
        if (botao == u"BTENVIAR") {
            t = anotar();
            QTest::keyClicks(t->TXTASSUNTO, u"conferir"_s);
        } else {
            t = abrir();
            escolher(t->CMBOPCAO, u"SERVIÇO NOVO"_s);
            abrirTarefa(t, 9045);
            if (botao == u"BTARQUIVAR")
                QTest::mouseClick(t->BTLER, Qt::LeftButton);
        }
        const QString banco = teste::BancoTeste::atual().nomeBanco(u"arventis"_s);
        // The trigger is created only after the window has been brought to the step under test, so
        // the preparing clicks still write. SIGNAL in a BEFORE trigger makes the next insert or
        // update fail as a genuine database error.
        teste::BancoTeste::atual().admin().executar(u"CREATE TRIGGER %1.tst_falha_gerserv BEFORE %2 FOR EACH ROW "
                                                    "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'"_s
                                                        .arg(banco, gatilho.arg(banco)));
        // Cleared immediately before the click so that the count of one below refers to this
        // failure alone.
        teste::limparRegistroErros();
        QTest::mouseClick(t->findChild<QPushButton *>(botao), Qt::LeftButton);
        // Dropped before the first check. A failing check returns from the slot, and a trigger
        // left in place would make later slots' writes fail too.
        teste::BancoTeste::atual().admin().executar(u"DROP TRIGGER %1.tst_falha_gerserv"_s.arg(banco));
        // A database error while writing ends the program, which the test services record here
        // instead of letting the test process stop.
        QVERIFY(svc().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), u"S-0222-00028"_s);
        QCOMPARE(r.primeira().texto(u"ERRO"), u"GRAVAR_GERSERV "_s);
        QCOMPARE(linhas(u"SELECT NR_GERSERV, SPS FROM SIS_GERSERV"_s), u"9045|"_s + sps);
    }

    // A list of a new task whose choice reads the database: a failed read reaches
    // the error registry under that list's own tag and recorded name.
    void falhaNaLeituraDaEscolha_data()
    {
        // Each row names the list, an item in it, the table its choice reads, and the tag and name
        // the error must be logged under. The name logged for CMBPRESTA is BTTAREFA_Click, so it
        // cannot be worked out from the list's own name.
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        QTest::newRow("assignee kind") << u"CMBPRESTA"_s << u"FUNCIONARIO"_s << u"SIS_FUNCIONARIO"_s
                                       << u"S-0222-00038"_s << u"BTTAREFA_Click"_s;
        QTest::newRow("catalogue task") << u"CMBTAREFA"_s << u"CONFERIR CAIXA"_s << u"SIS_TAREFA"_s
                                        << u"S-0222-00041"_s << u"CMBTAREFA_Click"_s;
        QTest::newRow("contact city") << u"CMBCIDADE"_s << u"SAO PAULO"_s << u"ztr_cidade_ddd"_s
                                      << u"S-0222-00029"_s << u"CMBCIDADE_Click"_s;
    }
    void falhaNaLeituraDaEscolha()
    {
        QFETCH(QString, lista);
        QFETCH(QString, item);
        QFETCH(QString, tabela);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        Tela *t = anotar();
        auto *combo = t->findChild<QComboBox *>(lista);
        QVERIFY(combo);
        // The item must already be in the list, since the table behind it is about to disappear.
        // anotar() has to come before the rename for the same reason.
        QVERIFY(combo->findText(item) >= 0);
        // Renaming makes any read of the table fail yet keeps its rows. The table gets its name
        // back right after the choice and before the checks, so a failed check cannot leave the
        // database without it.
        rodar(u"RENAME TABLE %1 TO tst_fora_gerserv"_s.arg(tabela));
        teste::limparRegistroErros();
        escolher(combo, item);
        rodar(u"RENAME TABLE tst_fora_gerserv TO %1"_s.arg(tabela));
        QVERIFY(svc().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r.primeira().texto(u"ERRO"), nome);
    }

    // A listed task deleted elsewhere before its double click, after another task was
    // opened and left (given up, or archived): nothing of the earlier task is shown
    // under it.
    void tarefaExcluidaAntesDeAbrir_data()
    {
        QTest::addColumn<bool>("arquivar");
        QTest::newRow("after a cancel") << false;
        QTest::newRow("after an archive") << true;
    }

    void tarefaExcluidaAntesDeAbrir()
    {
        QFETCH(bool, arquivar);
        // The two tasks differ in issuer, writer and date, so a leftover value points to 9041.
        // Both share catalogue code 901, so the code label must not show 901 at all after the
        // second opening.
        tarefa(9041, 7, 850);
        tarefa(9042, 7, 850, u"OUTRO EMITENTE"_s, u"OUTRO REDATOR"_s, u"2024-03-13"_s);
        Tela *t = abrir();
        escolher(t->CMBOPCAO, u"SERVIÇO NOVO"_s);
        abrirTarefa(t, 9041);
        QCOMPARE(t->LBLREDATOR->text(), u"REDATOR"_s);
        QTest::mouseClick(arquivar ? t->BTARQUIVAR : t->BTCANCELAR, Qt::LeftButton);
        escolher(t->CMBOPCAO, u"SERVIÇO NOVO"_s);
        // The row is found before the delete. The script changes only the table, so the grid goes
        // on listing 9042 and the double click lands on a task that no longer exists.
        const int l = linhaDaTarefa(t->GRIDGERSERV, 9042);
        QVERIFY(l > 0);
        rodar(u"DELETE FROM SIS_GERSERV WHERE NR_GERSERV = 9042"_s);
        t->GRIDGERSERV->definirLinhaAtual(l);
        t->GRIDGERSERV_DblClick();
        QVERIFY2(t->LBLREDATOR->text() != u"REDATOR"_s, qPrintable(t->LBLREDATOR->text()));
        QVERIFY2(t->LBLDATA->text() != u"14/03/2024"_s, qPrintable(t->LBLDATA->text()));
        QVERIFY2(t->LBLCODTAREFA->text() != u"901"_s, qPrintable(t->LBLCODTAREFA->text()));
    }

    void verEArquivar()
    {
        // Takes one task through its life and checks SPS after each step: 850 on opening, 851
        // after reading, 852 after archiving, 851 when read from the archive, 852 when archived
        // again.
        tarefa(9041, 7, 850);
        Tela *t = abrir();
        escolher(t->CMBOPCAO, u"SERVIÇO NOVO"_s);
        abrirTarefa(t, 9041);
        QVERIFY(t->FRAMSG->isVisible());
        QCOMPARE(t->mNR_GERSERV, 9041);
        QCOMPARE(t->LBLEMITENTE->text(), u"EMITENTE"_s);
        QCOMPARE(t->LBLASSUNTO->text(), u"SERVIÇO INTERNO"_s);
        QCOMPARE(t->LBLDATA->text(), u"14/03/2024"_s);
        QCOMPARE(t->LBLHORA->text(), u"08:30:00"_s);
        QCOMPARE(t->LBLREDATOR->text(), u"REDATOR"_s);
        QVERIFY(t->BTLER->isVisible());
        QVERIFY(!t->BTANOTAR->isVisible());
        QCOMPARE(linha(u"SELECT SPS FROM SIS_GERSERV WHERE NR_GERSERV = 9041"_s), u"850"_s);

        QTest::mouseClick(t->BTLER, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"LER"_s);
        QCOMPARE(linha(u"SELECT SPS FROM SIS_GERSERV WHERE NR_GERSERV = 9041"_s), u"851"_s);
        QVERIFY(t->OPTSTATUSU->isChecked());
        QCOMPARE(t->CMBDESTINATARIO->currentText(), u"ANA TAREFA"_s);
        QCOMPARE(t->CMBTIPOSERVICO->currentText(), u"INTERNO"_s);
        QCOMPARE(t->CMBACAO->currentText(), u"SERVIÇO INTERNO"_s);
        QCOMPARE(t->CMBTAREFA->currentText(), u"CONFERIR CAIXA"_s);
        QCOMPARE(t->LBLCODTAREFA->text(), u"901"_s);
        QCOMPARE(t->LBLCODUSER->text(), u"7"_s);
        QCOMPARE(t->TXTASSUNTO->toPlainText(), u"TEXTO 9041"_s);
        // The line is put together from the stored writer, date and time, with the date turned
        // from 2024-03-14 into day/month/year.
        QCOMPARE(t->LBLREDACAO->text(), u"REDATOR: REDATOR   DATA: 14/03/2024   HORA: 08:30:00"_s);
        QVERIFY(t->LBLREDACAO->isVisible());
        // A read task is shown but cannot be edited: both frames are disabled as a whole, which
        // disables the boxes inside them. Beginning a new task has to enable them again.
        QVERIFY(!t->FRAASSUNTO->isEnabled());
        QVERIFY(!t->FRAANOTAR->isEnabled());
        // Asks for isHidden() because a grid on a tab that is not shown would be invisible in any
        // case; this checks that the grid itself was hidden.
        QVERIFY(t->GRIDGERSERV->isHidden());
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::ABA_LISTA));
        for (QPushButton *b : {t->BtExcluir, t->BtImp, t->BTARQUIVAR, t->BTCANCELAR})
            QVERIFY2(b->isVisible(), qPrintable(b->objectName()));
        for (QPushButton *b : {t->BTLER, t->BTENVIAR, t->BtAlterar, t->BTANOTAR})
            QVERIFY2(!b->isVisible(), qPrintable(b->objectName()));

        QTest::mouseClick(t->BTARQUIVAR, Qt::LeftButton);
        QCOMPARE(linha(u"SELECT SPS FROM SIS_GERSERV WHERE NR_GERSERV = 9041"_s), u"852"_s);
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QVERIFY(svc().mensagens.vistas().empty());

        // An archived task offers no archive, and reading it takes it out of the archive.
        escolher(t->CMBOPCAO, u"SERVIÇO ARQUIVADO"_s);
        abrirTarefa(t, 9041);
        QVERIFY(t->BTLER->isVisible());
        QVERIFY(t->BtExcluir->isVisible());
        QVERIFY(!t->BTARQUIVAR->isVisible());
        QTest::mouseClick(t->BTLER, Qt::LeftButton);
        QCOMPARE(linha(u"SELECT SPS FROM SIS_GERSERV WHERE NR_GERSERV = 9041"_s), u"851"_s);
        // Read again, it is out of the archive: "ARQUIVAR" is offered and puts it back.
        QVERIFY(t->BTARQUIVAR->isVisible());
        QVERIFY(!t->BTLER->isVisible());
        QVERIFY(!t->BTENVIAR->isVisible());
        QTest::mouseClick(t->BTARQUIVAR, Qt::LeftButton);
        QCOMPARE(linha(u"SELECT SPS FROM SIS_GERSERV WHERE NR_GERSERV = 9041"_s), u"852"_s);
    }

    // A new task begun from the action list while a task read with "VER" is on show
    // starts empty and open to typing: none of the shown task's assignee, text or
    // choices is saved again as a new task.
    void novaDepoisDeVer()
    {
        // Goes from reading straight to writing through the action list, without passing the boxes
        // or cancelling. novaPelasCaixasDepoisDeVer() covers the way through the boxes.
        tarefa(9042, 7, 850);
        Tela *t = abrir();
        escolher(t->CMBOPCAO, u"SERVIÇO NOVO"_s);
        abrirTarefa(t, 9042);
        QTest::mouseClick(t->BTLER, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"LER"_s);
        QCOMPARE(t->TXTASSUNTO->toPlainText(), u"TEXTO 9042"_s);
        QVERIFY(t->CMBSEL->isVisible() && t->CMBSEL->isEnabled());
        escolher(t->CMBSEL, u"ANOTAR"_s);
        QCOMPARE(t->LBLPROCESSO, u"ANOTAR"_s);
        QCOMPARE(t->TXTASSUNTO->toPlainText(), QString());
        QCOMPARE(t->CMBDESTINATARIO->currentText(), QString());
        QCOMPARE(t->LBLCODUSER->text(), QString());
        QCOMPARE(t->LBLCODTAREFA->text(), QString());
        QVERIFY(!t->OPTSTATUSU->isChecked());
        QVERIFY(t->FRAANOTAR->isEnabled());
        // Pressing save at once proves the form is empty: the assignee check is the first to run
        // and must stop it, leaving only the seeded task in the table.
        QTest::mouseClick(t->BTENVIAR, Qt::LeftButton);
        QCOMPARE(svc().mensagens.ultimoTexto(), u"FAVOR INFORMAR O DESTINATARIO"_s);
        QCOMPARE(linha(u"SELECT COUNT(*) FROM SIS_GERSERV"_s), u"1"_s);
    }

    // "VER" reads and shows the task picked, also when another row was clicked after it.
    void verLeATarefaEscolhida()
    {
        tarefa(9045, 7, 850, u"A"_s);
        tarefa(9046, 7, 850, u"B"_s);
        Tela *t = abrir();
        abrirTarefa(t, 9045);
        // Moves the current row without a double click. The task to be read is the one opened,
        // kept in mNR_GERSERV, so 9045 goes to 851 and 9046 stays at 850.
        t->GRIDGERSERV->definirLinhaAtual(linhaDaTarefa(t->GRIDGERSERV, 9046));
        QTest::mouseClick(t->BTLER, Qt::LeftButton);
        QCOMPARE(linhas(u"SELECT NR_GERSERV, SPS FROM SIS_GERSERV ORDER BY NR_GERSERV"_s), u"9045|851\n9046|850"_s);
        QCOMPARE(t->mNR_GERSERV, 9045);
        QCOMPARE(t->TXTASSUNTO->toPlainText(), u"TEXTO 9045"_s);
    }

    void excluir_data()
    {
        QTest::addColumn<bool>("confirma");
        QTest::addColumn<QString>("restam");
        QTest::newRow("yes") << true << u"0"_s;
        QTest::newRow("no") << false << u"1"_s;
    }
    void excluir()
    {
        QFETCH(bool, confirma);
        QFETCH(QString, restam);
        tarefa(9051, 7, 851);
        Tela *t = abrir();
        abrirTarefa(t, 9051);
        QVERIFY(t->BtExcluir->isVisible());
        // The answer is queued before the click because the question is asked and answered inside
        // it.
        svc().mensagens.responder(confirma ? ui::Mensagens::Resposta::Sim : ui::Mensagens::Resposta::Nao);
        QTest::mouseClick(t->BtExcluir, Qt::LeftButton);
        QCOMPARE(svc().mensagens.textos(), QStringList{u"CONFIRMA A EXCLUSÃO DESSA MENSAGEM?"_s});
        QCOMPARE(svc().mensagens.vistas().front().titulo, u"ATENÇÃO"_s);
        QCOMPARE(linha(u"SELECT COUNT(*) FROM SIS_GERSERV WHERE NR_GERSERV = 9051"_s), restam);
        // Either answer brings the user back to the boxes with the list loaded; the task is still
        // listed exactly when the deletion was refused.
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QCOMPARE(linhaDaTarefa(t->GRIDGERSERV, 9051) > 0, !confirma);
    }

    // Another workstation deleted the task while it was on screen: told, nothing written.
    void tarefaExcluidaEmOutraEstacao_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::newRow("read") << u"BTLER"_s;
        QTest::newRow("archive") << u"BTARQUIVAR"_s;
        QTest::newRow("delete") << u"BtExcluir"_s;
    }
    void tarefaExcluidaEmOutraEstacao()
    {
        QFETCH(QString, botao);
        tarefa(9061, 7, 851);
        Tela *t = abrir();
        abrirTarefa(t, 9061);
        // A second connection plays the other workstation. The window still has the task open and
        // learns of the deletion only when one of its buttons tries to act on it.
        db::Conexao outra = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        QVERIFY(servicos::EXCLUIR_GERSERV(outra, 9061));
        QTest::mouseClick(t->findChild<QPushButton *>(botao), Qt::LeftButton);
        // Looks at the last message only, because the delete button may have put its confirmation
        // question before it.
        QCOMPARE(svc().mensagens.ultimoTexto(), servicos::textoMensagemExcluida());
        QCOMPARE(linha(u"SELECT COUNT(*) FROM SIS_GERSERV"_s), u"0"_s);
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QCOMPARE(t->GRIDGERSERV->linhasDados(), 0);
    }

    // A task about a registered client shows the client's address; one about a new contact its own.
    void parteDaTarefa()
    {
        tarefa(9071, 7, 850);
        tarefa(9072, 7, 850);
        // The two kinds of party are stored differently. For 'CLIENTE' the task keeps the name and
        // the code, and the address comes from the client's register; for 'NOVO' the task row
        // itself carries the contact's address and phones.
        rodar(u"UPDATE SIS_GERSERV SET TIPO_RS = 'CLIENTE', ESPECIE_RS = 'REVENDA', RAZAO_SOCIAL = "
              "'CLIENTE TAREFA LTDA', CRS = 9201 WHERE NR_GERSERV = 9071;"
              "UPDATE SIS_GERSERV SET TIPO_RS = 'NOVO', RAZAO_SOCIAL = 'JOSE CONTATO', ENDERECO = 'RUA A', "
              "NUMERO = '5', CIDADE = 'SAO PAULO', UF = 'SP', DDD = '11', FONE = '3333.4444', CEP = '01001-000', "
              "EMAIL = 'JOSE@X.COM' WHERE NR_GERSERV = 9072"_s);
        rodar(u"UPDATE SIS_RS_CLIENTE SET FAX = '3222-0001' WHERE CRS = 9201"_s);
        // The client register is not emptied by init(), so the fax is set back to NULL even when a
        // check below fails.
        const auto semFax = qScopeGuard([] { rodar(u"UPDATE SIS_RS_CLIENTE SET FAX = NULL WHERE CRS = 9201"_s); });
        Tela *t = abrir();
        // What an earlier party left: the fax is the party's, and a register
        // without mobile phones empties that label.
        t->LBLFAX->setText(u"ANTES"_s);
        t->LBLCELULAR->setText(u"ANTES"_s);
        abrirTarefa(t, 9071);
        QTest::mouseClick(t->BTLER, Qt::LeftButton);
        QVERIFY(t->TABGERAL->isTabVisible(Tela::ABA_RAZAO));
        QCOMPARE(t->LBLFAX->text(), u"3222-0001"_s);
        QCOMPARE(t->LBLCELULAR->text(), QString());
        QCOMPARE(t->CMBTIPO->currentText(), u"CLIENTE"_s);
        QCOMPARE(t->CMBRAZAOSOCIAL->currentText(), u"CLIENTE TAREFA LTDA"_s);
        QCOMPARE(t->LblCodCLIFOR->text(), u"9201"_s);
        QCOMPARE(t->LBLESPECIE->text(), u"REVENDA"_s);
        // The address is not in the client row: IDcep 9201 leads to the street, postal code,
        // district, city and state. Only the house number, phones and e-mail come from the client
        // itself.
        QCOMPARE(t->LBLENDERECO->text(), u"PRACA DA SE"_s);
        QCOMPARE(t->LBLNR->text(), u"100"_s);
        QCOMPARE(t->LBLBAIRRO->text(), u"SE"_s);
        QCOMPARE(t->LBLCIDADE->text(), u"SAO PAULO"_s);
        QCOMPARE(t->LBLUF1->text(), u"SP"_s);
        QCOMPARE(t->LBLCEP->text(), u"01001-000"_s);
        QCOMPARE(t->LBLddd->text(), u"11"_s);
        QCOMPARE(t->LBLFONE->text(), u"3222-0000"_s);
        QCOMPARE(t->LBLEMAIL->text(), u"CLIENTE@TAREFA.COM"_s);
        QVERIFY(t->TXTCONTATO->text().isEmpty());

        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        abrirTarefa(t, 9072);
        QTest::mouseClick(t->BTLER, Qt::LeftButton);
        QVERIFY(t->TABGERAL->isTabVisible(Tela::ABA_CONTATO));
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::ABA_RAZAO));
        // isHidden() reads the frame's own state, so the answer does not depend on which tab
        // happens to be in front.
        QVERIFY(!t->FRACONTATO->isHidden());
        QVERIFY(t->FRARAZAOSOCIAL->isHidden());
        QCOMPARE(t->TXTCONTATO->text(), u"JOSE CONTATO"_s);
        QCOMPARE(t->TXTENDERECO->text(), u"RUA A"_s);
        QCOMPARE(t->TXTNUMERO->text(), u"5"_s);
        QCOMPARE(t->CMBCIDADE->currentText(), u"SAO PAULO"_s);
        QCOMPARE(t->LBLUF->text(), u"SP"_s);
        QCOMPARE(t->TXTDDD->text(), u"11"_s);
        QCOMPARE(t->MSKTEL->text(), u"3333.4444"_s);
        QCOMPARE(t->MSKCEP->text(), u"01001-000"_s);
        QCOMPARE(t->TXTEMail->text(), u"JOSE@X.COM"_s);
        QVERIFY(t->LBLENDERECO->text().isEmpty());
    }

    // A task whose party's details cannot be read (gone from its register, or of a
    // kind without one), opened after another task's party was shown without the
    // screen being reset (the boxes' step chosen again): none of the earlier
    // party's details stays under the new party's name.
    void parteIlegivelNaoFicaComAAnterior_data()
    {
        // Code 9299 is in no seeded client row. The second case uses 9201, which does exist as a
        // client, so a lookup that ignored the party's kind would wrongly show that client's
        // address.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("crs");
        QTest::newRow("gone from its register") << u"CLIENTE"_s << u"9299"_s;
        QTest::newRow("kind without a register") << u"PROSPECTO"_s << u"9201"_s;
        // A maker's register keeps no address nor phones: none are shown, and
        // neither the earlier party's mobile.
        QTest::newRow("maker") << u"FABRICANTE"_s << u"9201"_s;
    }
    void parteIlegivelNaoFicaComAAnterior()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, crs);
        tarefa(9074, 7, 850);
        tarefa(9075, 7, 850);
        rodar(u"UPDATE SIS_GERSERV SET TIPO_RS = 'CLIENTE', RAZAO_SOCIAL = 'CLIENTE TAREFA LTDA', CRS = 9201 "
              "WHERE NR_GERSERV = 9074;"
              "UPDATE SIS_GERSERV SET TIPO_RS = '%1', RAZAO_SOCIAL = 'PARTE ILEGIVEL', CRS = %2 "
              "WHERE NR_GERSERV = 9075"_s.arg(tipo, crs));
        Tela *t = abrir();
        abrirTarefa(t, 9074);
        QTest::mouseClick(t->BTLER, Qt::LeftButton);
        QCOMPARE(t->LBLENDERECO->text(), u"PRACA DA SE"_s);
        // Returns to the boxes by choosing the consult step again instead of cancelling. That
        // leaves the party labels filled, which is the situation this slot needs.
        escolher(t->CMBSEL, u"CONSULTAR"_s);
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QVERIFY(t->GRIDGERSERV->isVisible());
        abrirTarefa(t, 9075);
        QTest::mouseClick(t->BTLER, Qt::LeftButton);
        // The name and code come from the task row and must show even though nothing more can be
        // read about the party. The missing details are simply blank, with no message.
        QCOMPARE(t->CMBRAZAOSOCIAL->currentText(), u"PARTE ILEGIVEL"_s);
        QCOMPARE(t->LblCodCLIFOR->text(), crs);
        for (QLabel *l : {t->LBLENDERECO, t->LBLNR, t->LBLCOMPL, t->LBLBAIRRO, t->LBLFAX, t->LBLCIDADE, t->LBLFONE,
                          t->LBLCELULAR, t->LBLUF1, t->LBLEMAIL, t->LBLddd, t->LBLCEP})
            QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName() + u' ' + l->text()));
        QVERIFY(svc().mensagens.vistas().empty());
    }

    // A task opened after another without the screen being reset shows only its
    // own values: the columns it leaves null (a contact's phone, fax and postal
    // code, the priority, the catalogue task, the description) and the party or
    // contact it does not have are not those of the task shown before.
    void tarefaNaoFicaComAAnterior_data()
    {
        // Each value is a ready-made SET list that the slot puts into its first UPDATE, so a new
        // starting situation needs only another row here.
        QTest::addColumn<QString>("primeira");
        QTest::newRow("after a contact") << u"TIPO_RS = 'NOVO', RAZAO_SOCIAL = 'JOSE CONTATO', FONE = '3333.4444', "
                                            "FAX = '3333-5555', CEP = '01001-000', DDD = '11'"_s;
        QTest::newRow("after a party") << u"TIPO_RS = 'CLIENTE', ESPECIE_RS = 'REVENDA', "
                                          "RAZAO_SOCIAL = 'CLIENTE TAREFA LTDA', CRS = 9201"_s;
    }
    void tarefaNaoFicaComAAnterior()
    {
        QFETCH(QString, primeira);
        tarefa(9076, 7, 850);
        tarefa(9077, 7, 850);
        rodar(u"UPDATE SIS_GERSERV SET %1 WHERE NR_GERSERV = 9076;"
              "UPDATE SIS_GERSERV SET TIPO_RS = 'NOVO', RAZAO_SOCIAL = 'MARIA CONTATO', STATUS = NULL, "
              "CODIGO_TAREFA = NULL, TEXTO = NULL WHERE NR_GERSERV = 9077"_s.arg(primeira));
        Tela *t = abrir();
        abrirTarefa(t, 9076);
        QTest::mouseClick(t->BTLER, Qt::LeftButton);
        // First makes sure the earlier task's priority and catalogue task were really on screen;
        // otherwise the empty values checked later would prove nothing.
        QVERIFY(t->OPTSTATUSU->isChecked());
        QCOMPARE(t->CMBTAREFA->currentText(), u"CONFERIR CAIXA"_s);
        escolher(t->CMBSEL, u"CONSULTAR"_s);
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        abrirTarefa(t, 9077);
        QTest::mouseClick(t->BTLER, Qt::LeftButton);
        QCOMPARE(t->TXTCONTATO->text(), u"MARIA CONTATO"_s);
        QCOMPARE(t->TXTDDD->text(), QString());
        for (ui::CaixaMascara *m : {t->MSKTEL, t->MSKFAX, t->MSKCEP})
            QVERIFY2(m->vazia(), qPrintable(m->objectName() + u' ' + m->text()));
        for (QRadioButton *o : {t->OPTSTATUSI, t->OPTSTATUSN, t->OPTSTATUSU})
            QVERIFY2(!o->isChecked(), qPrintable(o->objectName()));
        QCOMPARE(t->CMBTAREFA->currentText(), QString());
        QCOMPARE(t->TXTASSUNTO->toPlainText(), QString());
        // Joins five texts and compares them once: the result is empty only if each of them is.
        QCOMPARE(t->CMBTIPO->currentText() + t->LBLESPECIE->text() + t->CMBRAZAOSOCIAL->currentText()
                     + t->LblCodCLIFOR->text() + t->LBLENDERECO->text(),
                 QString());
    }

    // A task about a party of another register (a carrier, an employee) shows
    // that party's details from its own register, by its stored code.
    void parteDeOutroRegistro_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("tabela");
        QTest::newRow("carrier") << u"TRANSPORTADORA"_s << u"SIS_RS_TRANSPORTADORA"_s;
        QTest::newRow("employee") << u"FUNCIONARIO"_s << u"SIS_RS_FUNCIONARIO"_s;
    }
    void parteDeOutroRegistro()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, tabela);
        // The type's id is looked up by name rather than written as a number, so the inserted
        // party row agrees with whatever id the type table holds.
        const QString idt = linha(u"SELECT IDtRS FROM SIS_RS_IDTIPO WHERE TIPO_RS = '%1'"_s.arg(tipo));
        // Deletes before inserting, so a row left by an interrupted run does not cause a duplicate
        // key. The same statement takes either register, as both have the columns used here.
        rodar(u"DELETE FROM %1 WHERE CRS = 9202;"
              "INSERT INTO %1 (CRS, RAZAO_SOCIAL, IDtRS, IDcep, NUMERO, TELEFONE, EMAIL, SIT_REG) VALUES "
              "(9202, 'PARTE DE OUTRO REGISTRO', %2, 9201, '7', '3111-0000', 'OUTRO@TAREFA.COM', 'E')"_s.arg(tabela, idt));
        tarefa(9073, 7, 850);
        rodar(u"UPDATE SIS_GERSERV SET TIPO_RS = '%1', RAZAO_SOCIAL = 'PARTE DE OUTRO REGISTRO', CRS = 9202 "
              "WHERE NR_GERSERV = 9073"_s.arg(tipo));
        Tela *t = abrir();
        abrirTarefa(t, 9073);
        QTest::mouseClick(t->BTLER, Qt::LeftButton);
        QCOMPARE(t->CMBTIPO->currentText(), tipo);
        QCOMPARE(t->LBLENDERECO->text(), u"PRACA DA SE"_s);
        QCOMPARE(t->LBLNR->text(), u"7"_s);
        QCOMPARE(t->LBLFONE->text(), u"3111-0000"_s);
        QCOMPARE(t->LBLEMAIL->text(), u"OUTRO@TAREFA.COM"_s);
        rodar(u"DELETE FROM %1 WHERE CRS = 9202"_s.arg(tabela));
    }

    void imprimirALista()
    {
        tarefa(9081, 7, 850, u"A"_s);
        tarefa(9082, 7, 851, u"B"_s);
        // A row from an earlier print. It must be gone after the answer "Sim", because printing
        // replaces the contents of IMPRCORREIO and does not add to them.
        rodar(u"INSERT INTO IMPRCORREIO (NR_MSG, STATUS) VALUES (1, 'ANTIGA')"_s);
        Tela *t = abrir();
        svc().mensagens.responder(ui::Mensagens::Resposta::Sim);
        QTest::mouseClick(t->BtImp, Qt::LeftButton);
        QCOMPARE(svc().mensagens.textos(), QStringList{u"DESEJA A IMPRESSÃO DOS FORMULÁRIOS ?"_s});
        QCOMPARE(svc().mensagens.vistas().front().titulo, u"Atenção"_s);
        QVERIFY(!t->BtImp->isVisible());
        // One row per listed task, in which SIT_SERV is 'E' for the new task and NULL for the read
        // one. Assignee, text and user are left NULL when the list is printed; only the print of a
        // single task fills the assignee and user.
        QCOMPARE(linhas(u"SELECT NR_MSG, STATUS, NOME_EMITENTE, DT_EM, HORA, ASSUNTO, SIT_SERV, NOME_REDATOR, CF, "
                        "TEXTO, NOME_USUARIO FROM IMPRCORREIO ORDER BY NR_MSG"_s),
                 u"9081|URGENTE|A|2024-03-14|08:30:00|SERVIÇO INTERNO|E|REDATOR|NULL|NULL|NULL\n"
                 "9082|URGENTE|B|2024-03-14|08:30:00|SERVIÇO INTERNO|NULL|REDATOR|NULL|NULL|NULL"_s);
    }

    void imprimirATarefa()
    {
        tarefa(9091, 7, 850);
        rodar(u"UPDATE SIS_GERSERV SET TEXTO = NULL WHERE NR_GERSERV = 9091"_s);
        Tela *t = abrir();
        abrirTarefa(t, 9091);
        QTest::mouseClick(t->BTLER, Qt::LeftButton);
        // The clock moves on for the print alone. The row then shows 11:20:05, which proves that
        // the printed time is the moment of printing and neither the task's 08:30:00 nor the time
        // the window opened. It is put back before the comparison, so a failure cannot carry it
        // into later slots.
        db::definirRelogio([] { return QDateTime(QDate(2024, 3, 15), QTime(11, 20, 5)); });
        QTest::mouseClick(t->BtImp, Qt::LeftButton);
        db::definirRelogio([] { return QDateTime(QDate(2024, 3, 15), QTime(10, 0, 0)); });
        // The single-task print differs from the list print: the issuer is NULL, the writer is ANA
        // TAREFA although the task stores REDATOR, and a NULL text stays NULL instead of turning
        // into empty text.
        QCOMPARE(linhas(u"SELECT NR_MSG, STATUS, NOME_EMITENTE, DT_EM, HORA, ASSUNTO, SIT_SERV, NOME_REDATOR, CF, "
                        "TEXTO, NOME_USUARIO FROM IMPRCORREIO"_s),
                 u"9091|URGENTE|NULL|2024-03-15|11:20:05|SERVIÇO INTERNO|NULL|ANA TAREFA|7|NULL|ANA TAREFA"_s);
    }

    void imprimirNaoRespondido()
    {
        tarefa(9095, 7, 850);
        rodar(u"INSERT INTO IMPRCORREIO (NR_MSG, STATUS) VALUES (1, 'ANTIGA')"_s);
        Tela *t = abrir();
        // With "Nao" the staged rows of the earlier print must survive, so the table may be
        // emptied only after the answer. The print button goes away all the same.
        svc().mensagens.responder(ui::Mensagens::Resposta::Nao);
        QTest::mouseClick(t->BtImp, Qt::LeftButton);
        QVERIFY(!t->BtImp->isVisible());
        QCOMPARE(linhas(u"SELECT NR_MSG, STATUS FROM IMPRCORREIO"_s), u"1|ANTIGA"_s);
    }

    void gerente()
    {
        Tela *t = abrir();
        // Uses click() on the button itself because the button is hidden in the opening step; a
        // simulated mouse click needs a visible target.
        t->BTGERENTE->click();
        QCOMPARE(t->LBLPROCESSO, u"GERENTE"_s);
        QCOMPARE(t->textoPSE(), u"4897"_s);
        QCOMPARE(itens(t->CMBOPGER), (QStringList{u"FECHAR SERVIÇO"_s, u"CONSULTAR TAREFAS EMITIDAS"_s,
                                                  u"CONSULTAR TAREFAS ATRIBUIDAS"_s}));
        QVERIFY(t->FRAGERENTE->isVisible());
        QVERIFY(!t->FRATIPOSERVICO->isVisible());
        escolher(t->CMBOPGER, u"FECHAR SERVIÇO"_s);
        QCOMPARE(t->LBLPROCESSO, u"GERENTE"_s);
        QVERIFY(svc().mensagens.vistas().empty());
        // The same mode from the action combo.
        escolher(t->CMBSEL, u"ANOTAR"_s);
        QCOMPARE(t->LBLPROCESSO, u"ANOTAR"_s);
        escolher(t->CMBSEL, u"GERENTE"_s);
        QCOMPARE(t->LBLPROCESSO, u"GERENTE"_s);
        QVERIFY(t->FRAGERENTE->isVisible());
    }

    // The manager options chosen from the action list while a task is being written
    // or a read task is on show: "SALVAR" there saves no task out of the boxes the
    // manager frame hides.
    void gerenteNaoGravaOQueEsconde_data()
    {
        // The two flags give all four combinations: whether the form holds a read task or a
        // half-written one, and whether the user passes through the boxes before the manager step.
        QTest::addColumn<bool>("lida");
        QTest::addColumn<bool>("pelasCaixas");
        QTest::newRow("a task being written") << false << false;
        QTest::newRow("a task read") << true << false;
        QTest::newRow("a task being written, then the boxes") << false << true;
        QTest::newRow("a task read, then the boxes") << true << true;
    }
    void gerenteNaoGravaOQueEsconde()
    {
        QFETCH(bool, lida);
        QFETCH(bool, pelasCaixas);
        Tela *t = abrir();
        if (lida) {
            tarefa(9071, 7, 850);
            escolher(t->CMBOPCAO, u"SERVIÇO NOVO"_s);
            abrirTarefa(t, 9071);
            QTest::mouseClick(t->BTLER, Qt::LeftButton);
            QCOMPARE(t->TXTASSUNTO->toPlainText(), u"TEXTO 9071"_s);
        } else {
            QTest::mouseClick(t->BTANOTAR, Qt::LeftButton);
            escolher(t->CMBDESTINATARIO, u"BRUNO TAREFA"_s);
            escolher(t->CMBTAREFA, u"CONFERIR CAIXA"_s);
            t->TXTASSUNTO->setPlainText(u"ESCRITA PELA METADE"_s);
        }
        // Taken after the setup, so it is 1 when a task was read and 0 when one was being written.
        // The save pressed in the manager step must not change it.
        const QString antes = linha(u"SELECT COUNT(*) FROM SIS_GERSERV"_s);
        if (pelasCaixas) {
            escolher(t->CMBSEL, u"CONSULTAR"_s);
            QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        }
        escolher(t->CMBSEL, u"GERENTE"_s);
        QCOMPARE(t->LBLPROCESSO, u"GERENTE"_s);
        QVERIFY(!t->FRATIPOSERVICO->isVisible());
        QVERIFY(!t->FRAASSUNTO->isVisible());
        // The save button stays in view in the manager step and still runs the normal save, so the
        // hidden fields have to be emptied on the way in, not just covered.
        QVERIFY(t->BTENVIAR->isVisible());
        QCOMPARE(t->CMBSEL->currentText(), u"GERENTE"_s);
        QTest::mouseClick(t->BTENVIAR, Qt::LeftButton);
        QCOMPARE(linha(u"SELECT COUNT(*) FROM SIS_GERSERV"_s), antes);
        // As from the start: the check finds no addressee.
        QCOMPARE(svc().mensagens.ultimoTexto(), u"FAVOR INFORMAR O DESTINATARIO"_s);
    }

    // A read task left for the task boxes, and a new task begun there with "ANOTAR":
    // the new task starts empty and open to typing, as from the start.
    void novaPelasCaixasDepoisDeVer()
    {
        // Differs from novaDepoisDeVer() in its route: the read task is left through CONSULTAR,
        // which does not reset the form, and only then is "ANOTAR" pressed.
        tarefa(9072, 7, 850);
        Tela *t = abrir();
        escolher(t->CMBOPCAO, u"SERVIÇO NOVO"_s);
        abrirTarefa(t, 9072);
        QTest::mouseClick(t->BTLER, Qt::LeftButton);
        QCOMPARE(t->TXTASSUNTO->toPlainText(), u"TEXTO 9072"_s);
        escolher(t->CMBSEL, u"CONSULTAR"_s);
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QVERIFY(t->BTANOTAR->isVisible());
        QTest::mouseClick(t->BTANOTAR, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"ANOTAR"_s);
        QCOMPARE(t->TXTASSUNTO->toPlainText(), QString());
        QCOMPARE(t->CMBDESTINATARIO->currentText(), QString());
        QCOMPARE(t->LBLCODUSER->text(), QString());
        QCOMPARE(t->LBLCODTAREFA->text(), QString());
        QVERIFY(!t->OPTSTATUSU->isChecked());
        QVERIFY(t->FRAANOTAR->isEnabled());
        QTest::mouseClick(t->BTENVIAR, Qt::LeftButton);
        QCOMPARE(svc().mensagens.ultimoTexto(), u"FAVOR INFORMAR O DESTINATARIO"_s);
        QCOMPARE(linha(u"SELECT COUNT(*) FROM SIS_GERSERV"_s), u"1"_s);
    }

    // A new task takes the greatest number plus one: 1 in an empty table, over
    // gaps, and a deleted last task's number again.
    void numeroDaNovaTarefa_data()
    {
        // An excluida of 0 means nothing is deleted. With 9041 and 9045 stored, deleting 9041
        // leaves 9045 as the greatest and gives 9046; deleting 9045 leaves 9041 and gives 9042.
        // Deleting the only task starts again at 1.
        QTest::addColumn<QList<int>>("existentes");
        QTest::addColumn<int>("excluida");
        QTest::addColumn<int>("esperado");
        QTest::newRow("vazia") << QList<int>{} << 0 << 1;
        QTest::newRow("com lacunas") << QList<int>{9041, 9045} << 9041 << 9046;
        QTest::newRow("ultima excluida") << QList<int>{9041, 9045} << 9045 << 9042;
        QTest::newRow("todas excluidas") << QList<int>{9041} << 9041 << 1;
    }
    void numeroDaNovaTarefa()
    {
        QFETCH(QList<int>, existentes);
        QFETCH(int, excluida);
        QFETCH(int, esperado);
        for (int nr : existentes)
            tarefa(nr, 7, 850);
        if (excluida != 0)
            QVERIFY(servicos::EXCLUIR_GERSERV(excluida));
        servicos::NovaTarefa n;
        n.CF = 7;
        n.TEXTO = u"NOVA"_s;
        // GRAVAR_GERSERV() returns the number it gave. Reading the text back under that number
        // shows that the new task, and not an older one, is stored there.
        QCOMPARE(servicos::GRAVAR_GERSERV(n), esperado);
        QCOMPARE(teste::valor(u"SELECT TEXTO FROM SIS_GERSERV WHERE NR_GERSERV = ?"_s, {esperado}), u"NOVA"_s);
    }

    // Workstations saving at once each store their tasks, under numbers of their own.
    void estacoesGravando()
    {
        std::vector<std::unique_ptr<QProcess>> estacoes;
        // Both processes are started before either is waited for; waiting inside this loop would
        // run them one after the other and test nothing. The vector owns them, so an early return
        // also ends any still running.
        for (int id = 1; id <= 2; ++id) {
            auto p = std::make_unique<QProcess>();
            p->start(programa(), {u"tarefa"_s, QString::number(id), u"20"_s});
            estacoes.push_back(std::move(p));
        }
        QSet<QString> numeros;
        for (auto &p : estacoes) {
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitCode(), 0);
            // Each saved task is printed as number, colon, text, with blanks in between. The
            // number is the part before the first colon and the text everything after it, so a
            // text may hold colons but no blanks.
            const QStringList feitos = QString::fromUtf8(p->readAllStandardOutput()).split(u' ', Qt::SkipEmptyParts);
            QCOMPARE(feitos.size(), 20);
            for (const QString &f : feitos) {
                const QString n = f.section(u':', 0, 0);
                QCOMPARE(teste::valor(u"SELECT TEXTO FROM SIS_GERSERV WHERE NR_GERSERV = ?"_s, {n.toInt()}),
                         f.section(u':', 1));
                numeros.insert(n);
            }
        }
        // A set drops repeats, so 40 entries from 2 times 20 saves mean that no number was given
        // twice. The row count then shows that no save overwrote or lost another.
        QCOMPARE(numeros.size(), 40);
        QCOMPARE(linha(u"SELECT COUNT(*) FROM SIS_GERSERV"_s), u"40"_s);
    }

    // Two prints at once leave one whole set of one of them, never a mix.
    void impressoesAoMesmoTempo()
    {
        std::vector<std::unique_ptr<QProcess>> estacoes;
        for (int id = 1; id <= 2; ++id) {
            auto p = std::make_unique<QProcess>();
            p->start(programa(), {u"impressao"_s, QString::number(id), u"15"_s});
            estacoes.push_back(std::move(p));
        }
        // Both must have finished before the table is read, since either may be the last to print
        // and the result is judged only once it is final.
        for (auto &p : estacoes) {
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitCode(), 0);
        }
        // Each workstation stages 10 + its number rows, every one marked with its number.
        const QString conjunto = linha(u"SELECT COUNT(DISTINCT NOME_EMITENTE), MIN(NOME_EMITENTE), COUNT(*) "
                                       "FROM IMPRCORREIO"_s);
        // Either workstation may win, so two results are accepted: 11 rows all from the first or
        // 12 all from the second. A mix would count two distinct issuers, and doubled or partial
        // sets would give another number of rows.
        QVERIFY2(conjunto == u"1|ESTACAO1|11"_s || conjunto == u"1|ESTACAO2|12"_s, qPrintable(conjunto));
    }
};

// The class carries Q_OBJECT inside a .cpp file, so the generated .moc has to be included below
// it; without that the slots have no meta-object and the program does not link.
ARV_TEST_MAIN(tst_SisFrmGerserv)
#include "tst_sis_frmgerserv.moc"
