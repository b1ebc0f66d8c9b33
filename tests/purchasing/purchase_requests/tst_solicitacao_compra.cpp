/*
 * Drives the purchase-request screen and the functions behind it against a test database, then
 * checks the widgets and, by SQL, the stored rows. A test seeds requests with solicitacao() or
 * raises one on the screen, acts through combo choices, grid clicks and buttons or calls a writer
 * directly, and reads columns back joined into one text with valor(). The clock stands still at
 * 15/03/2024 14:05:09 and the session belongs to user 7, so dates, times and codes can be compared
 * literally. Request, workflow and print-staging tables are emptied before each test, while users,
 * departments, products and request types stay. Windows and messages pass through the services of
 * svc(), so a window handler or a reply has to be set before the click that needs it.
 */
#include "core/db/conexao.h"
#include "core/db/relogio.h"
#include "core/db/sessao.h"
#include "core/print/escritor_gravador.h"
#include "core/ui/grade.h"
#include "purchasing/purchase_requests/compra_frmsolicitacompra.h"
#include "purchasing/purchase_requests/estoque_solicitacao.h"
#include "purchasing/purchase_requests/solicitacao_compra_dados.h"
#include "purchasing/purchase_requests/solicitacao_compra_impressao.h"
#include "purchasing/purchase_requests/solicitacao_compra_listas.h"

#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>

using namespace arv;
using namespace Qt::StringLiterals;
using arv::teste::escolher;
using arv::teste::valor;

namespace {

// Returned by reference, so a handler or reply set through it reaches the same services the screen
// uses during the next click.
teste::Servicos &svc()
{
    return teste::Servicos::atual();
}

// Takes a whole script, so one call may hold several statements parted by semicolons. It binds no
// parameters: callers join numbers into the text themselves.
void executar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(u"arventis"_s, sql);
}

// A request of type 9 at the status, with items (ITEM, CODPROD, QTDE_SOL, SPS).
qint32 solicitacao(qint32 sps, const QList<std::tuple<int, int, QString, std::optional<int>>> &itens = {})
{
    db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
    // The stored time is 09:30:00, not the 14:05:09 of the fixed clock, so a test can tell a time
    // read from the request from one written during the run.
    c.executar(u"INSERT INTO COMPRA_SCPRA (IDtSCPRA, TE, DOE, STATUS_PEDIDO, JUSTIFICATIVA, CUS, DT_EM, HR_EM, SPS, "
               "SIT_REG) VALUES (9, 2, 2, 'NORMAL', 'TONER', 7, '2024-03-15', '09:30:00', ?, 'E')"_s,
               {sps});
    // Read on the connection that did the insert, because the last generated id belongs to a
    // connection; the items below need it as their key to the header.
    const qint32 nr = static_cast<qint32>(c.ultimoId());
    // One quantity fills QTDE_SOL, QTDE_SCPRA and QTDE, so a later difference between the first
    // two comes from the code under test. An item given without a status is stored with SPS NULL,
    // not 0.
    for (const auto &[item, codprod, qtde, spsItem] : itens)
        c.executar(u"INSERT INTO COMPRA_SCPRA_ARQPEDIDO (NR_SCPRA, ITEM, CODPROD, QTDE_SOL, QTDE_SCPRA, QTDE, "
                   "STATUS_SCPRA, SPS, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, 'NORMAL', ?, 'E')"_s,
                   {nr, item, codprod, qtde, qtde, qtde, spsItem ? db::Valor(*spsItem) : db::Valor::nulo()});
    return nr;
}

QString nr(qint32 n)
{
    return QString::number(n);
}

} // namespace

// Qt Test runs the private slots in the order they are declared and finds initTestCase, init,
// cleanup and the "_data" slots by name, so renaming one unhooks it. A failed QVERIFY or QCOMPARE
// returns from its slot at once, which is why changes that must be undone sit in scope guards.
class tst_SolicitacaoCompra : public QObject {
    Q_OBJECT

private:
    // Shared by the screens and by the tests that call the writers directly, so both act as the
    // same user. It is filled once in initTestCase() and no test assigns to it afterwards.
    db::Sessao sessao_;

    // Gives a screen already in its first step and shown. The show matters: isVisible() is false
    // for a child of a hidden window, so the visibility checks would fail without it. The caller
    // deletes the screen or leaves it to cleanup().
    compras::COMPRA_FRMSOLICITACOMPRA *abrir(const QString &titulo)
    {
        auto *t = new compras::COMPRA_FRMSOLICITACOMPRA(sessao_, titulo);
        t->INICIAR_TELA();
        t->show();
        return t;
    }

private Q_SLOTS:
    // A list text shared by a deleted row and a live one gives the live row's code.
    void tipoDaSolicitacaoVivoPrimeiro()
    {
        // The deleted row has the lower code, so a lookup that simply took the first match would
        // give 90901 instead of 90902.
        executar(u"INSERT INTO COMPRA_SCPRA_IDTIPO (IDtSCPRA, TIPO_SCPRA, TE, DOE, SIT_REG) VALUES "
                 "(90901, 'TIPO REPETIDO', 1, 1, 'X'), (90902, 'TIPO REPETIDO', 2, 2, 'E')"_s);
        // init() does not empty this table, so the two rows are removed here, even when a check
        // below ends the test early.
        const auto apagar =
            qScopeGuard([] { executar(u"DELETE FROM COMPRA_SCPRA_IDTIPO WHERE IDtSCPRA IN (90901, 90902)"_s); });
        const std::optional<compras::TipoSolicitacao> t = compras::lerTipoSolicitacao(u"TIPO REPETIDO"_s);
        // Checked before the arrow is used on it, since an empty optional must not be
        // dereferenced.
        QVERIFY(t);
        QCOMPARE(t->idtScpra, std::optional<qint32>(90902));
    }

    // "AJUDA" hands the help window nothing of the screen: it gets the last title
    // handed over in the run, as from the main menu.
    void ajudaSemTituloProprio_data()
    {
        // Supplies the column "ultimo", which the test fetches by that name; a different column
        // name would stop it at the fetch.
        teste::linhasDoUltimoTitulo();
    }
    void ajudaSemTituloProprio()
    {
        QFETCH(QString, ultimo);
        const teste::AjudaContada ajuda;
        auto *t = abrir(u"SCPRA"_s);
        // The same text goes in as the last title and must come back out, so a screen that handed
        // over its own "SCPRA" would fail here.
        QCOMPARE(teste::tituloDaAjuda(ajuda, t->BTAJUDA, ultimo), ultimo);
        delete t;
    }

    void initTestCase()
    {
        // Has to be set before a screen opens, since a new request shows this moment, as in "USER1
        // - 15/03/2024 - 14:05:09", and stores it as its date and time.
        db::definirRelogio([] { return QDateTime(QDate(2024, 3, 15), QTime(14, 5, 9)); });
        sessao_.CUS = 7;
        sessao_.usuario = u"USER1"_s;
        sessao_.empresa = u"EMPRESA TESTE"_s;
        sessao_.NA_SHA = 2;
        sessao_.data = QDate(2024, 3, 15);
        // INSERT IGNORE skips a row whose key is already there, so a repeated run over the same
        // database does not stop here. User 8 is a second requester: tests give a request to that
        // user so that data carried over from it can be told from the data of user 7.
        executar(u"INSERT IGNORE INTO SIS_SRS_USUARIO (CUS, NOME, SIT_REG) VALUES (7, 'USER1', 'E'), (8, 'SUPER', 'E');"
                 "INSERT IGNORE INTO sis_rs_empresa_diretoria_depto (DOE, NOME_DEPTO, SIT_REG) VALUES (2, 'FINANCEIRO', 'E');"
                 "INSERT IGNORE INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, SIT_REG) VALUES "
                 "(501, 'P-501', 'TONER PRETO', 'E'), (502, 'P-502', 'PAPEL A4', 'E'), (503, 'P-503', 'GRAMPO', 'E')"_s);
    }

    // Starting from empty tables lets tests count rows without a filter, as with the workflow
    // rows. Whatever a test adds to tables not named here, such as request types or departments,
    // it has to remove itself.
    void init()
    {
        teste::BancoTeste::atual().limpar(
            u"arventis"_s, {u"COMPRA_SCPRA"_s, u"COMPRA_SCPRA_ARQPEDIDO"_s, u"FLUXO_TRABALHO"_s, u"ESTOQUEIMPR_SCPRA"_s,
                            u"ESTOQUEIMPR_SCPRA_DETALHES"_s, u"ESTOQUE_CCPRA"_s});
    }

    void cleanup()
    {
        // Windows are marked for deletion instead of deleted on the spot, because destroying one
        // could also destroy a child window that is still ahead in this list.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog *>(w))
                w->deleteLater();
        // deleteLater() only posts an event. Sending the pending ones here destroys the windows
        // now, before the next test looks at the screen or the services are reset.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        svc().limpar();
    }

    // A request type chosen by name gives the codes of its live row, not those of a
    // deleted type of the same name.
    void tipoPelaLinhaViva()
    {
        // The two rows differ in each of the three codes, so the checks below prove that 91, 2 and
        // 3 come together from the live row and are not mixed with 90, 1 and 1.
        executar(u"INSERT INTO COMPRA_SCPRA_IDTIPO (IDtSCPRA, TIPO_SCPRA, TE, DOE, SIT_REG) VALUES "
                 "(90, 'DUPLO', 1, 1, 'X'), (91, 'DUPLO', 2, 3, 'E');"_s);
        const auto limpar =
            qScopeGuard([] { executar(u"DELETE FROM COMPRA_SCPRA_IDTIPO WHERE IDtSCPRA IN (90, 91);"_s); });
        const std::optional<compras::TipoSolicitacao> t = compras::lerTipoSolicitacao(u"DUPLO"_s);
        QVERIFY(t);
        QCOMPARE(t->idtScpra, std::optional<qint32>(91));
        QCOMPARE(t->te, std::optional<qint32>(2));
        QCOMPARE(t->doe, std::optional<qint32>(3));
    }

    // Feeds regraStatus(): the step, the mode, the level and the items' statuses go in, and the
    // status the request should get comes out.
    void regraStatus_data()
    {
        QTest::addColumn<int>("pse");
        QTest::addColumn<QString>("modo");
        QTest::addColumn<int>("nivel");
        QTest::addColumn<QList<int>>("itens");
        QTest::addColumn<int>("esperado"); // -1: left as it was (99)
        // At step 705 the level decides: level 3 goes straight to 151, while levels 2 and 0 stop
        // at 150 to wait for the supervisor.
        QTest::newRow("705 nivel 3") << 705 << u"NOVO"_s << 3 << QList<int>{} << 151;
        QTest::newRow("705 nivel 2") << 705 << u"NOVO"_s << 2 << QList<int>{} << 150;
        QTest::newRow("705 nivel 0") << 705 << u"NOVO"_s << 0 << QList<int>{} << 150;
        // At step 706 the mode decides. Approving gives 151 and reproving gives 163, here without
        // an item list, so these two results do not depend on one.
        QTest::newRow("706 aprovar") << 706 << u"APROVAR"_s << 2 << QList<int>{} << 151;
        QTest::newRow("706 reprovar") << 706 << u"REPROVAR"_s << 2 << QList<int>{} << 163;
        // Concluding weighs the items: a single 163 beside two 151 is enough for 990. With no 163
        // the result is 151, and an empty list counts as having none.
        QTest::newRow("706 concluir com reprovado") << 706 << u"CONCLUIR"_s << 2 << QList<int>{151, 151, 163} << 990;
        QTest::newRow("706 concluir aprovados") << 706 << u"CONCLUIR"_s << 2 << QList<int>{151, 151} << 151;
        QTest::newRow("706 concluir sem itens") << 706 << u"CONCLUIR"_s << 2 << QList<int>{} << 151;
        // A mode outside the rule, or step 707 even with "CONCLUIR", must leave the status as it
        // was, although the item list holds a 163 that would matter when concluding at 706.
        QTest::newRow("706 outro modo") << 706 << u"SEL"_s << 2 << QList<int>{163} << -1;
        QTest::newRow("707") << 707 << u"CONCLUIR"_s << 5 << QList<int>{163} << -1;
    }

    void regraStatus()
    {
        QFETCH(int, pse);
        QFETCH(QString, modo);
        QFETCH(int, nivel);
        QFETCH(QList<int>, itens);
        QFETCH(int, esperado);
        QList<std::optional<qint32>> sps;
        // Converted to optionals, the form the rule takes, since an item's stored status may be
        // NULL.
        for (int s : itens)
            sps << s;
        // 99 goes in as the current status and is no other row's expected result, so getting it
        // back means the rule did not touch it. An empty result becomes 0, which no row expects,
        // and so fails the comparison.
        QCOMPARE(compras::ATUALIZAR_STATUS_ARVENTIS(pse, modo, nivel, sps, 99).value_or(0), esperado < 0 ? 99 : esperado);
    }

    // Feeds comentarioFluxo(): the step and the title of the screen go in, and the text written to
    // the workflow row comes out.
    void comentarioFluxo_data()
    {
        QTest::addColumn<int>("pse");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("comentario");
        // At step 706 the title chooses which supervisor is awaited. The screen's own caption has
        // no special supervisor and gets the general text.
        QTest::newRow("706 tela") << 706 << u"SOLICITA COMPRA"_s << u"SCPRA - AGUARDA SUPERVISOR - POSICIONAR"_s;
        QTest::newRow("706 S.TECNICO") << 706 << u"S.TECNICO"_s << u"SCPRA - AGUARDA SUPERVISOR TÉCNICO - POSICIONAR"_s;
        QTest::newRow("706 TECNICO") << 706 << u"TECNICO"_s << u"SCPRA - AGUARDA SUPERVISOR TÉCNICO - POSICIONAR"_s;
        QTest::newRow("706 DEREC") << 706 << u"DEREC"_s << u"SCPRA - AGUARDA SUPERVISOR DEREC - POSICIONAR"_s;
        QTest::newRow("706 CONTROLE GERAL") << 706 << u"CONTROLE GERAL"_s << u"SCPRA - AGUARDA SUPERVISOR ADM - POSICIONAR"_s;
        QTest::newRow("706 CENTRAL") << 706 << u"CENTRAL COMPRAS"_s
                                     << u"SCPRA - AGUARDA SUPERVISOR COMPRA - POSICIONAR"_s;
        // The match is case-sensitive: "TECNICO" names the technical supervisor, while "tecnico"
        // falls back to the general text, as does "SCPRA" in the next row.
        QTest::newRow("706 minusculas") << 706 << u"tecnico"_s << u"SCPRA - AGUARDA SUPERVISOR - POSICIONAR"_s;
        QTest::newRow("706 SCPRA") << 706 << u"SCPRA"_s << u"SCPRA - AGUARDA SUPERVISOR - POSICIONAR"_s;
        // At step 707 the title no longer counts: even "TECNICO" gets the purchase-analysis text.
        QTest::newRow("707") << 707 << u"TECNICO"_s << u"SCPRA - AGUARDA POSIÇÃO DE COMPRA -ANALISE SCPRA"_s;
    }

    void comentarioFluxo()
    {
        QFETCH(int, pse);
        QFETCH(QString, titulo);
        QFETCH(QString, comentario);
        QCOMPARE(compras::comentarioFluxo(pse, titulo, u"SOLICITA COMPRA"_s), comentario);
    }

    // Raised at level 2, three items through the stock stand-in, closed; then the
    // supervisor approves two, reproves one and concludes.
    void fimAFim()
    {
        auto *t = abrir(u"SCPRA"_s);
        QCOMPARE(t->LBLMDADOS->text(), u"SOLICITAÇÃO DE COMPRA"_s);
        escolher(t->CMBSEL, u"SCPRA - SOLICITAR COMPRA"_s);
        QCOMPARE(t->LBLPROCESSO, u"NOVO"_s);
        QCOMPARE(t->LBLnScpra->text(), u"NOVO"_s);
        QCOMPARE(t->CMBSTATUSSCPRA->currentText(), u"NORMAL"_s);
        QCOMPARE(t->LBLFC_DT_HR_EM_SCPRA->text(), u"USER1 - 15/03/2024 - 14:05:09"_s);
        t->TXTJUSTIFICATIVA->setPlainText(u"MATERIAL DE ESCRITORIO"_s);

        // Plays the user in the item window that the save opens. It has to be installed before the
        // click, because the window opens and closes while click() is still running.
        svc().navegador.aoAbrir([](QDialog *d) {
            auto *e = qobject_cast<compras::ESTOQUE_SOLICITACAO *>(d);
            if (!e)
                return 0;
            const std::tuple<const char *, const char *, const char *> itens[] = {
                {"501", "2", "NORMAL"}, {"502", "3", "URGENTE"}, {"503", "5", "NORMAL"}};
            for (const auto &[codprod, qtde, urgencia] : itens) {
                // The second field is the code stored as CODPROD. "X" and "P" are arbitrary, yet
                // the items come out below as 501, 502 and 503.
                e->receberProduto({u"X"_s, QString::fromLatin1(codprod), u"P"_s, QString()}, false);
                e->TXTQTDE->setText(QString::fromLatin1(qtde));
                e->CMBSTATUS->setCurrentText(QString::fromLatin1(urgencia));
                e->BTINCLUIR->click();
            }
            e->close();
            return 0;
        });
        // One click does two things: it stores the header and then opens the item window. When it
        // returns, the request and its three items are in the database and the label holds a real
        // number in place of "NOVO".
        t->BtSalvar->click();
        const QString n = t->LBLnScpra->text();
        // Status 150 is what the rule gives at step 705 for level 2. Date and time come from the
        // fixed clock.
        QCOMPARE(valor(u"SELECT CONCAT_WS('|', IDtSCPRA, TE, DOE, STATUS_PEDIDO, JUSTIFICATIVA, CUS, DT_EM, HR_EM, SPS, "
                       "SIT_REG) FROM COMPRA_SCPRA WHERE NR_SCPRA = ?"_s,
                       {n}),
                 u"9|2|2|NORMAL|MATERIAL DE ESCRITORIO|7|2024-03-15|14:05:09|150|E"_s);
        QCOMPARE(t->LBLPROCESSO, u"INCLUIR"_s);
        // Three items with quantities 2, 3 and 5 give the count 3 and the total 10.
        QCOMPARE(t->LBLITEMS->text(), u"3"_s);
        QCOMPARE(t->LBLQTDEITEM->text(), u"10"_s);
        QCOMPARE(valor(u"SELECT GROUP_CONCAT(CONCAT_WS(':', ITEM, CODPROD, QTDE_SOL, STATUS_SCPRA, SPS) ORDER BY ITEM) "
                       "FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = ?"_s,
                       {n}),
                 u"1:501:2.0000:NORMAL:150,2:502:3.0000:URGENTE:150,3:503:5.0000:NORMAL:150"_s);
        QVERIFY(t->BTENCERRARPEDIDO->isVisible());
        t->BTENCERRARPEDIDO->click();
        // Closing writes the one workflow row: status 150 leads to step 706, and since the title
        // "SCPRA" names no particular supervisor, the general comment is used.
        QCOMPARE(valor(u"SELECT CONCAT_WS('|', CTRL, NR_CTRL, IDflx, CF_FLX, CFS, COMENTARIO, STATUS_FLX, PSE, CUS, DT_EM, "
                       "SPS, SIT_REG) FROM FLUXO_TRABALHO"_s),
                 u"SCPRA|"_s + n + u"|9|0|30|SCPRA - AGUARDA SUPERVISOR - POSICIONAR|NORMAL|706|7|2024-03-15|150|E"_s);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);

        // The supervisor.
        escolher(t->CMBSEL, u"SCPRA - POSICIONAR SUPERVISOR"_s);
        QCOMPARE(t->LBLPROCESSO, u"SUPERVISOR"_s);
        QVERIFY(t->GRIDDADOS->isVisible());
        // Data rows are numbered from 1 and column 0 holds the request number, so row 1 is the
        // request just closed. Its time is shown without seconds.
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t->GRIDDADOS->texto(1, 0), n);
        QCOMPARE(t->GRIDDADOS->texto(1, 2), u"15/03/2024 - 14:05"_s);
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QCOMPARE(t->TXTJUSTIFICATIVA->toPlainText(), u"MATERIAL DE ESCRITORIO"_s);
        // Items 1 and 2 are approved and item 3 is reproved. The conclusion button is checked
        // before each decision, so it must stay hidden with zero, one and two items positioned and
        // appear after the third.
        for (int linha : {1, 2, 3}) {
            teste::clicarLinha(t->GRIDPEDIDO, linha);
            QCOMPARE(t->LBLPROCESSO, u"POSICIONAR"_s);
            QCOMPARE(t->LBLITEMSEL->text(), QString::number(linha));
            QVERIFY(!t->BtConcluir->isVisible());
            if (linha < 3) {
                // Item 1 is approved at 2,5 where 2 was asked, typed with the decimal comma, to
                // show that the approved quantity may differ. Item 2 keeps its 3.
                t->TXTQTDE->setText(linha == 1 ? u"2,5"_s : u"3"_s);
                t->CMBSTATUS->setCurrentText(u"URGENTISSIMO"_s);
                t->BTAPROVAR->click();
            } else {
                t->BtReprovar->click();
            }
        }
        QVERIFY(t->BtConcluir->isVisible());
        QCOMPARE(t->LBLAJUDA->text(), u"TECLE CONCLUIR PARA FINALIZAR O PROCESSO OU SAIR PARA SAIR DO PROCESSO ATUAL"_s);
        // The approval writes QTDE_SCPRA and leaves QTDE_SOL at what was asked, so item 1 reads
        // 2.0000 and 2.5000. The reproved item keeps its quantity and NORMAL, and differs in
        // position and status, 163 against 151.
        QCOMPARE(valor(u"SELECT GROUP_CONCAT(CONCAT_WS(':', ITEM, QTDE_SOL, QTDE_SCPRA, STATUS_SCPRA, POSICAO_SCPRA, "
                       "CF_PSCPRA, DT_PSCPRA, HR_PSCPRA, SPS) ORDER BY ITEM) FROM COMPRA_SCPRA_ARQPEDIDO "
                       "WHERE NR_SCPRA = ?"_s,
                       {n}),
                 u"1:2.0000:2.5000:URGENTISSIMO:APROVADA:7:2024-03-15:14:05:09:151,"
                 "2:3.0000:3.0000:URGENTISSIMO:APROVADA:7:2024-03-15:14:05:09:151,"
                 "3:5.0000:5.0000:NORMAL:REPROVADA:7:2024-03-15:14:05:09:163"_s);
        t->BtConcluir->click();
        // Items at 151, 151 and 163 make the header 990, as in the matching row of
        // regraStatus_data(). The justification is read too, because the header is written again
        // here and must not lose it.
        QCOMPARE(valor(u"SELECT CONCAT_WS('|', SPS, JUSTIFICATIVA) FROM COMPRA_SCPRA WHERE NR_SCPRA = ?"_s, {n}),
                 u"990|MATERIAL DE ESCRITORIO"_s);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        // The conclusion must not add a second workflow row beside the one written by the close.
        QCOMPARE(valor(u"SELECT COUNT(*) FROM FLUXO_TRABALHO"_s), u"1"_s);

        // An approval after the conclusion is refused and writes nothing.
        compras::EscritaItem e;
        e.nrScpra = n.toInt();
        e.item = 1;
        e.codprod = 501;
        e.pse = 706;
        e.modo = u"APROVAR"_s;
        e.quantidade = u"9"_s;
        e.sps = 151;
        // The item is asked to become 151, but the stored header is already at 990, and that is
        // what refuses the write. The notice carries the name of that status.
        const db::Verificacao v = compras::gravarItem(sessao_, e);
        QVERIFY(!v.ok);
        QCOMPARE(v.aviso->texto, u"Por Favor Verificar o Processo ,status >>SCPRA - CONCLUIDA COM ITEM REPROVADO"_s);
        // Still the 2.5000 of the supervisor's approval, not the 9 asked for now.
        QCOMPARE(valor(u"SELECT QTDE_SCPRA FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = ? AND ITEM = 1"_s, {n}),
                 u"2.5000"_s);
    }

    // A new request begun from the step list while a stored one is shown (looked up
    // by the supervisor, or just saved and taking its items) starts as a new one
    // does: none of that request's justification, department or stock kind is
    // stored again with it.
    void novaDepoisDeMostrada_data()
    {
        QTest::addColumn<bool>("gravada");
        QTest::newRow("shown from the supervisor's list") << false;
        QTest::newRow("just saved, taking its items") << true;
    }
    void novaDepoisDeMostrada()
    {
        QFETCH(bool, gravada);
        auto *t = abrir(u"SCPRA"_s);
        const auto fechar = qScopeGuard([t] { delete t; });
        // Closes the item window as soon as it opens, so a save ends with a stored header, no
        // items and the screen in "INCLUIR".
        svc().navegador.aoAbrir([](QDialog *d) {
            if (qobject_cast<compras::ESTOQUE_SOLICITACAO *>(d))
                d->close();
            return 0;
        });
        if (gravada) {
            escolher(t->CMBSEL, u"SCPRA - SOLICITAR COMPRA"_s);
            t->TXTJUSTIFICATIVA->setPlainText(u"PAPEL"_s);
            t->BtSalvar->click();
            QCOMPARE(t->LBLPROCESSO, u"INCLUIR"_s);
        } else {
            // Takes the other road to a displayed request: one of user 8 with DOE and TE at 3,
            // values unlike the session's, so anything carried into the new request would stand
            // out.
            const qint32 b = solicitacao(150, {{1, 502, u"3"_s, 150}});
            executar(u"UPDATE COMPRA_SCPRA SET CUS = 8, JUSTIFICATIVA = 'PAPEL', DOE = 3, TE = 3 WHERE NR_SCPRA = "_s
                     + nr(b));
            escolher(t->CMBSEL, u"SCPRA - POSICIONAR SUPERVISOR"_s);
            teste::clicarLinha(t->GRIDDADOS, 1);
            QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
            QCOMPARE(t->LBLDOE->text(), u"3"_s);
        }
        // Both roads meet here with "PAPEL" on screen, which is the text that must be gone after
        // the next choice in the step list.
        QCOMPARE(t->TXTJUSTIFICATIVA->toPlainText(), u"PAPEL"_s);
        escolher(t->CMBSEL, u"SCPRA - SOLICITAR COMPRA"_s);
        QCOMPARE(t->LBLPROCESSO, u"NOVO"_s);
        QCOMPARE(t->LBLnScpra->text(), u"NOVO"_s);
        QCOMPARE(t->TXTJUSTIFICATIVA->toPlainText(), QString());
        QCOMPARE(t->LBLCOMPRADOR->text(), u"USER1"_s);
        // Emptied so that a message found after the next click can only come from that click.
        svc().mensagens.limpar();
        // Saving without a justification is refused: the screen stays in "NOVO" and says so. This
        // also shows that the earlier text is not still held somewhere behind the empty box.
        t->BtSalvar->click();
        QCOMPARE(t->LBLPROCESSO, u"NOVO"_s);
        QVERIFY(!svc().mensagens.ultimoTexto().isEmpty());
        t->TXTJUSTIFICATIVA->setPlainText(u"CANETAS"_s);
        t->BtSalvar->click();
        QCOMPARE(t->LBLPROCESSO, u"INCLUIR"_s);
        // DOE and TE are back at 2 and the requester is 7, where the request shown from the
        // supervisor's list had 3, 3 and 8.
        QCOMPARE(valor(u"SELECT CONCAT_WS('|', IDtSCPRA, TE, DOE, JUSTIFICATIVA, CUS) FROM COMPRA_SCPRA "
                       "WHERE NR_SCPRA = ?"_s,
                       {t->LBLnScpra->text()}),
                 u"9|2|2|CANETAS|7"_s);
        // One row is the request that was shown first; a second would mean its justification had
        // been stored again with the new one.
        QCOMPARE(valor(u"SELECT COUNT(*) FROM COMPRA_SCPRA WHERE JUSTIFICATIVA = 'PAPEL'"_s), u"1"_s);
    }

    // Two requests shown one after the other by the supervisor, the second stored
    // without a department, stock kind or requester: it shows none of the first's,
    // and a new request begun afterwards, straight from the display or back through
    // the supervisor's list, stores the sector's codes, not the first request's.
    void semDadosDepoisDeOutra_data()
    {
        QTest::addColumn<bool>("pelaLista");
        QTest::newRow("new request from the display") << false;
        QTest::newRow("new request back through the list") << true;
    }
    void semDadosDepoisDeOutra()
    {
        QFETCH(bool, pelaLista);
        const qint32 a = solicitacao(150, {{1, 501, u"2"_s, 150}});
        const qint32 b = solicitacao(150, {{1, 502, u"3"_s, 150}});
        // Request a gets values that differ from the session's in each field, and department 3 is
        // added so that its name can be shown. Request b gets NULL in the same columns, leaving
        // just the justification to display.
        executar(u"REPLACE INTO sis_rs_empresa_diretoria_depto (DOE, NOME_DEPTO, SIT_REG) VALUES (3, 'COMPRAS', 'E');"
                 "UPDATE COMPRA_SCPRA SET CUS = 8, JUSTIFICATIVA = 'PAPEL', DOE = 3, TE = 3 WHERE NR_SCPRA = "_s
                 + nr(a) + u"; UPDATE COMPRA_SCPRA SET CUS = NULL, DOE = NULL, TE = NULL, JUSTIFICATIVA = 'GRAMPO' "
                           "WHERE NR_SCPRA = "_s + nr(b));
        auto *t = abrir(u"SCPRA"_s);
        // The screen goes first, then the department, which init() would not remove. As a guard it
        // also runs when a check fails halfway.
        const auto fechar = qScopeGuard([t] {
            delete t;
            executar(u"DELETE FROM sis_rs_empresa_diretoria_depto WHERE DOE = 3"_s);
        });
        svc().navegador.aoAbrir([](QDialog *d) {
            if (qobject_cast<compras::ESTOQUE_SOLICITACAO *>(d))
                d->close();
            return 0;
        });
        // Opens the supervisor's list and clicks the row that carries the number, so the test does
        // not depend on the order of the list. It returns false when the number is not listed,
        // which the caller turns into a failure.
        const auto mostrar = [t](qint32 n) {
            escolher(t->CMBSEL, u"SCPRA - POSICIONAR SUPERVISOR"_s);
            for (int l = 1; l <= t->GRIDDADOS->linhasDados(); ++l)
                if (t->GRIDDADOS->texto(l, 0) == nr(n)) {
                    teste::clicarLinha(t->GRIDDADOS, l);
                    return true;
                }
            return false;
        };
        // Reads the six fields afresh at each call, so one comparison covers the whole header and
        // names what was left over.
        const auto codigos = [t] {
            return QStringList{t->LBLDOE->text(),     t->LBLDEPARTAMENTO->text(),  t->LBLCODESTQ->text(),
                               t->LBLCFSCPRA->text(), t->LBLCOMPRADOR->text(), t->TXTJUSTIFICATIVA->toPlainText()};
        };
        QVERIFY(mostrar(a));
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QCOMPARE(codigos(), (QStringList{u"3"_s, u"COMPRAS"_s, u"3"_s, u"8"_s, u"SUPER"_s, u"PAPEL"_s}));
        if (pelaLista) {
            // On this path request b is not shown: going back to the list alone has to drop what
            // request a left behind before the new request begins.
            escolher(t->CMBSEL, u"SCPRA - POSICIONAR SUPERVISOR"_s);
            QCOMPARE(t->LBLPROCESSO, u"SUPERVISOR"_s);
        } else {
            // Back in the list, which now holds the first request only, by its number.
            escolher(t->CMBSEL, u"SCPRA - POSICIONAR SUPERVISOR"_s);
            // Enter in the number box looks the request up without using the list.
            t->TXTNUMERO->setText(nr(b));
            QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
            QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
            QCOMPARE(t->LBLnScpra->text(), nr(b));
            // NULL columns have to blank their labels. Were they merely skipped, the 3, "COMPRAS",
            // 8 and "SUPER" of request a would still be standing there.
            QCOMPARE(codigos(), (QStringList{QString(), QString(), QString(), QString(), QString(), u"GRAMPO"_s}));
            QCOMPARE(t->LBLTIPODEESTOQUE->text(), QString());
        }
        escolher(t->CMBSEL, u"SCPRA - SOLICITAR COMPRA"_s);
        QCOMPARE(t->LBLPROCESSO, u"NOVO"_s);
        QCOMPARE(t->TXTJUSTIFICATIVA->toPlainText(), QString());
        // A new request takes its codes from the session's sector, so department 2 with its name
        // "FINANCEIRO" replaces both the 3 of request a and the blanks of request b.
        QCOMPARE(t->LBLDOE->text(), u"2"_s);
        QCOMPARE(t->LBLDEPARTAMENTO->text(), u"FINANCEIRO"_s);
        QCOMPARE(t->LBLCOMPRADOR->text(), u"USER1"_s);
        t->TXTJUSTIFICATIVA->setPlainText(u"CANETAS"_s);
        t->BtSalvar->click();
        QCOMPARE(t->LBLPROCESSO, u"INCLUIR"_s);
        QCOMPARE(valor(u"SELECT CONCAT_WS('|', IDtSCPRA, TE, DOE, JUSTIFICATIVA, CUS) FROM COMPRA_SCPRA "
                       "WHERE NR_SCPRA = ?"_s,
                       {t->LBLnScpra->text()}),
                 u"9|2|2|CANETAS|7"_s);
        // The two seeded requests and the new one: the save inserted a row and did not write over
        // a request shown before.
        QCOMPARE(valor(u"SELECT COUNT(*) FROM COMPRA_SCPRA"_s), u"3"_s);
    }

    // A request aborted or deleted on another workstation after the supervisor's list
    // was read: its click is told and shows none of it, neither its header nor its
    // items, which the supervisor would go on to position.
    void solicitacaoSumidaDaListaSemAAnterior_data()
    {
        QTest::addColumn<QString>("sumico");
        // The marker %1 stands twice in this script, and the single arg() in the test fills in
        // both with the same number.
        QTest::newRow("abortada") << u"UPDATE COMPRA_SCPRA SET SIT_REG = 'X' WHERE NR_SCPRA = %1; "
                                     "UPDATE COMPRA_SCPRA_ARQPEDIDO SET SIT_REG = 'X' WHERE NR_SCPRA = %1"_s;
        // Only the header is deleted here and the item rows stay, so the screen must not list
        // items just because some are found under the number.
        QTest::newRow("apagada") << u"DELETE FROM COMPRA_SCPRA WHERE NR_SCPRA = %1"_s;
    }
    void solicitacaoSumidaDaListaSemAAnterior()
    {
        QFETCH(QString, sumico);
        // A second, untouched request keeps the list at two rows and puts the one that disappears
        // on row 2.
        solicitacao(150, {{1, 501, u"2"_s, 150}});
        const qint32 b = solicitacao(150, {{1, 502, u"3"_s, 150}, {2, 503, u"5"_s, 150}});
        executar(u"UPDATE COMPRA_SCPRA SET CUS = 8, JUSTIFICATIVA = 'PAPEL' WHERE NR_SCPRA = "_s + nr(b));
        auto *t = abrir(u"SCPRA"_s);
        const auto fechar = qScopeGuard([t] { delete t; });
        escolher(t->CMBSEL, u"SCPRA - POSICIONAR SUPERVISOR"_s);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
        QCOMPARE(t->GRIDDADOS->texto(2, 0), nr(b));
        // Happens after the list was read and before the click, so the grid still offers a request
        // that is gone.
        executar(sumico.arg(b));
        svc().mensagens.limpar();
        teste::clicarLinha(t->GRIDDADOS, 2);
        // The step moves on to "SEL" all the same; what matters is that nothing of the request is
        // filled in and that the message below is given.
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QCOMPARE((QStringList{t->TXTJUSTIFICATIVA->toPlainText(), t->LBLCOMPRADOR->text(), t->LBLCFSCPRA->text(),
                              t->LBLTIPOSCPRA->text(), t->LBLDEPARTAMENTO->text(), t->LBLTIPODEESTOQUE->text()}),
                 QStringList(6, QString()));
        // The list of no items: its headings and the layout's one empty row.
        QCOMPARE(t->GRIDPEDIDO->linhasDados(), 1);
        QCOMPARE(t->GRIDPEDIDO->texto(1, 0), QString());
        QCOMPARE(t->LBLITEMS->text(), u"0"_s);
        QVERIFY(!t->BTIMPRIMIR->isVisible());
        QCOMPARE(svc().mensagens.ultimoTexto(), u"Solicitação de Compra não Localizado"_s);
    }

    // An item the requester deleted since the supervisor's list was read: the
    // approval, the reproval and a change are told and write nothing, not passed as
    // done over no row.
    void itemSumidoDepoisDaLista_data()
    {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<int>("pse");
        QTest::newRow("aprovar") << u"APROVAR"_s << 706;
        QTest::newRow("reprovar") << u"REPROVAR"_s << 706;
        QTest::newRow("alterar") << u"ALTERAR"_s << 705;
    }
    void itemSumidoDepoisDaLista()
    {
        QFETCH(QString, modo);
        QFETCH(int, pse);
        const qint32 n = solicitacao(150, {{1, 501, u"2"_s, 150}, {2, 502, u"3"_s, 150}});
        // Item 1 stays, so the request is still open at 150 and the refusal has to come from the
        // missing item, not from the header's status.
        executar(u"DELETE FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = %1 AND ITEM = 2"_s.arg(n));
        compras::EscritaItem e;
        e.nrScpra = n;
        e.item = 2;
        e.codprod = 502;
        e.pse = pse;
        e.modo = modo;
        // Quantity 4, "URGENTE" and 151 all differ from item 1, which holds 2, "NORMAL" and 150. A
        // write that landed on the wrong row would show in the last check.
        e.quantidade = u"4"_s;
        e.urgencia = u"URGENTE"_s;
        e.sps = 151;
        const db::Verificacao v = compras::gravarItem(sessao_, e);
        QVERIFY(!v.ok);
        QVERIFY(v.aviso);
        QCOMPARE(v.aviso->texto, u"NÃO FOI LOCALIZADO NENHUM ITEM"_s);
        QCOMPARE(valor(u"SELECT GROUP_CONCAT(CONCAT_WS(':', ITEM, QTDE_SCPRA, STATUS_SCPRA, SPS) ORDER BY ITEM) "
                       "FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = ?"_s,
                       {n}),
                 u"1:2.0000:NORMAL:150"_s);
    }

    // The same on the screen: the supervisor's approval of an item gone since the
    // item list was read shows why, and the position is not taken as done.
    void itemSumidoPelaTela()
    {
        const qint32 n = solicitacao(150, {{1, 501, u"2"_s, 150}, {2, 502, u"3"_s, 150}});
        auto *t = abrir(u"SCPRA"_s);
        const auto fechar = qScopeGuard([t] { delete t; });
        escolher(t->CMBSEL, u"SCPRA - POSICIONAR SUPERVISOR"_s);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        teste::clicarLinha(t->GRIDDADOS, 1);
        teste::clicarLinha(t->GRIDPEDIDO, 2);
        QCOMPARE(t->LBLPROCESSO, u"POSICIONAR"_s);
        // Deleted after the item was chosen, so the supervisor's buttons are still offered for a
        // row that no longer exists.
        executar(u"DELETE FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = %1 AND ITEM = 2"_s.arg(n));
        svc().mensagens.limpar();
        t->TXTQTDE->setText(u"3"_s);
        t->BTAPROVAR->click();
        QCOMPARE(svc().mensagens.ultimoTexto(), u"NÃO FOI LOCALIZADO NENHUM ITEM"_s);
        QCOMPARE(valor(u"SELECT COUNT(*) FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = ?"_s, {n}), u"1"_s);
        // Item 1 has no position yet and the failed approval of item 2 must not count as one, so
        // there is nothing to conclude.
        QVERIFY(!t->BtConcluir->isVisible());
    }

    // The requester's change writes both quantities, read as Brazilian decimals; a
    // write after the restart (no status on screen) leaves the item's status alone.
    void alterarItem()
    {
        const qint32 n = solicitacao(150, {{1, 501, u"2"_s, 150}, {2, 502, u"3"_s, 150}});
        compras::EscritaItem e;
        e.nrScpra = n;
        e.item = 2;
        e.codprod = 502;
        e.pse = 705;
        e.modo = u"ALTERAR"_s;
        // The dot groups thousands and the comma starts the decimals, so this is 1234.5 and comes
        // back from the four-decimal column as 1234.5000.
        e.quantidade = u"1.234,5"_s;
        e.urgencia = u"URGENTE"_s;
        QVERIFY(compras::gravarItem(sessao_, e).ok);
        QCOMPARE(valor(u"SELECT CONCAT_WS('|', QTDE_SOL, QTDE_SCPRA, STATUS_SCPRA, SPS) FROM COMPRA_SCPRA_ARQPEDIDO "
                       "WHERE NR_SCPRA = ? AND ITEM = 2"_s,
                       {n}),
                 u"1234.5000|1234.5000|URGENTE|150"_s);
        // Two commas make no number. The write is refused whole and the 1234.5000 of the previous
        // change stays.
        e.quantidade = u"1,2,3"_s;
        const db::Verificacao v = compras::gravarItem(sessao_, e);
        QVERIFY(!v.ok);
        QCOMPARE(valor(u"SELECT QTDE_SOL FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = ? AND ITEM = 2"_s, {n}),
                 u"1234.5000"_s);
    }

    // A quantity typed with more decimals than the columns keep is stored rounded to
    // their four, as the requester's change, the supervisor's approval and a new item
    // write it, not refused as no quantity.
    void quantidadeAlemDasCasas_data()
    {
        // Feeds quantidadeAlemDasCasas(): the mode, the quantity as typed, and QTDE_SOL and
        // QTDE_SCPRA as they should be stored.
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("digitada");
        QTest::addColumn<QString>("gravada");
        // A fifth decimal of 5 rounds up, so 6,12345 becomes 6.1235; in the next row 6,12344 goes
        // down to 6.1234. A change by the requester writes both columns.
        QTest::newRow("alterar, acima") << u"ALTERAR"_s << u"6,12345"_s << u"6.1235|6.1235"_s;
        QTest::newRow("alterar, abaixo") << u"ALTERAR"_s << u"6,12344"_s << u"6.1234|6.1234"_s;
        // An approval writes just QTDE_SCPRA: 1,00005 becomes 1.0001, while QTDE_SOL keeps the 2
        // that was asked.
        QTest::newRow("aprovar") << u"APROVAR"_s << u"1,00005"_s << u"2.0000|1.0001"_s;
        QTest::newRow("novo item") << u"INCLUIR"_s << u"3,123456"_s << u"3.1235|3.1235"_s;
    }
    void quantidadeAlemDasCasas()
    {
        QFETCH(QString, modo);
        QFETCH(QString, digitada);
        QFETCH(QString, gravada);
        const bool aprovar = modo == u"APROVAR";
        const qint32 n = solicitacao(150, {{1, 501, u"2"_s, 150}});
        // A new item has its own function, which gives it its item number, so the row is looked up
        // by product 502 instead.
        if (modo == u"INCLUIR") {
            QVERIFY(compras::adicionarItem(sessao_, n, 502, digitada, u"NORMAL"_s).ok);
            QCOMPARE(valor(u"SELECT CONCAT_WS('|', QTDE_SOL, QTDE_SCPRA) FROM COMPRA_SCPRA_ARQPEDIDO "
                           "WHERE NR_SCPRA = ? AND CODPROD = 502"_s,
                           {n}),
                     gravada);
            return;
        }
        compras::EscritaItem e;
        e.nrScpra = n;
        e.item = 1;
        e.codprod = 501;
        // The requester's change belongs to step 705 and the supervisor's approval to step 706;
        // the step and the mode have to agree for the writer to take the item.
        e.pse = aprovar ? 706 : 705;
        e.modo = modo;
        e.quantidade = digitada;
        e.urgencia = u"URGENTE"_s;
        // Just the approval brings a new status. Left unset, as for the change, the item keeps the
        // one it has.
        if (aprovar)
            e.sps = 151;
        QVERIFY(compras::gravarItem(sessao_, e).ok);
        QCOMPARE(valor(u"SELECT CONCAT_WS('|', QTDE_SOL, QTDE_SCPRA) FROM COMPRA_SCPRA_ARQPEDIDO "
                       "WHERE NR_SCPRA = ? AND ITEM = 1"_s,
                       {n}),
                 gravada);
    }

    // On the screen: the only item cannot be deleted, its quantity change is written,
    // and "ABORTAR" marks the request and its item "X".
    void manutencaoPelaTela()
    {
        auto *t = abrir(u"SCPRA"_s);
        escolher(t->CMBSEL, u"SCPRA - SOLICITAR COMPRA"_s);
        t->TXTJUSTIFICATIVA->setPlainText(u"CANETAS"_s);
        // Adds one item of quantity 4, since the test is about what may be done with a request
        // that has a single item.
        svc().navegador.aoAbrir([](QDialog *d) {
            auto *e = qobject_cast<compras::ESTOQUE_SOLICITACAO *>(d);
            e->receberProduto({u"P-501"_s, u"501"_s, u"TONER PRETO"_s, QString()}, false);
            e->TXTQTDE->setText(u"4"_s);
            e->BTINCLUIR->click();
            e->close();
            return 0;
        });
        t->BtSalvar->click();
        const QString n = t->LBLnScpra->text();
        QVERIFY(t->BtAbortar->isVisible());
        // The saved request stays in front, read-only; its items are one tab away.
        QCOMPARE(t->TABGERAL->currentIndex(), 0);
        QVERIFY(t->FRAPEDIDOCPRA->isVisible() && !t->FRAPEDIDOCPRA->isEnabled());
        QVERIFY(t->TABGERAL->isTabEnabled(1) && !t->TABGERAL->isTabEnabled(2));
        // Clicks the middle of the second tab as a user would, so that its being enabled is part
        // of what is tested.
        QTest::mouseClick(t->TABGERAL->tabBar(), Qt::LeftButton, {}, t->TABGERAL->tabBar()->tabRect(1).center());
        QCOMPARE(t->TABGERAL->currentIndex(), 1);
        teste::clicarLinha(t->GRIDPEDIDO, 1);
        QCOMPARE(t->LBLPROCESSO, u"REPARO"_s);
        // The item maintenance stands alone on its page; "ANULAR" brings the list back.
        QVERIFY(t->FRAREPARO->isVisible() && t->FRAALTERAR->isVisible() && !t->FRAALTERAR->isEnabled());
        QVERIFY(!t->FRAPRODUTOS->isVisible());
        QVERIFY(t->BTCSTESTOQUE->isVisible());
        // Leaves the maintenance without touching the item; the row is then clicked again to
        // return to it.
        t->BTANULAR->click();
        QVERIFY(t->FRAPRODUTOS->isVisible() && !t->FRAREPARO->isVisible());
        teste::clicarLinha(t->GRIDPEDIDO, 1);
        // The request has one item, so the deletion is refused. A request without items is got rid
        // of by aborting it, not by emptying it.
        t->BtExcluir->click();
        QCOMPARE(svc().mensagens.ultimoTexto(), QString::fromUtf16(compras::kItemUnico));
        t->BtAlterar->click();
        // Typed key by key with no clearing first, so an old quantity left in the box would spoil
        // the 6,5 expected below.
        QTest::keyClicks(t->TXTQTDENOVA, u"6,5"_s);
        t->BtConfirmar->click();
        QCOMPARE(valor(u"SELECT CONCAT_WS('|', QTDE_SOL, QTDE_SCPRA, SPS) FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = ?"_s,
                       {n}),
                 u"6.5000|6.5000|150"_s);
        QVERIFY(t->BTENCERRARPEDIDO->isVisible());
        t->reiniciarEm(ui::modo::INCLUIR.toString());
        svc().navegador.aoAbrir([](QDialog *d) {
            d->close();
            return 0;
        });
        // No reply was set beforehand, so the default answer of the message service is what lets
        // the abort go ahead.
        t->BtAbortar->click();
        QCOMPARE(svc().mensagens.ultimoTexto(), u"ATENÇÃO O SEU PEDIDO SERÁ TOTALMENTE EXCLUÍDO"_s);
        // OK and Cancel with no icon, as every question of the system.
        QCOMPARE(svc().mensagens.vistas().back().icone, ui::Mensagens::Icone::Nenhum);
        QCOMPARE(svc().mensagens.vistas().back().botoes, ui::Mensagens::Botoes::OkCancelar);
        // The join gives one row, as the request has one item. The first letter is the header's
        // mark and the second is the item's.
        QCOMPARE(valor(u"SELECT CONCAT(A.SIT_REG, B.SIT_REG) FROM COMPRA_SCPRA A JOIN COMPRA_SCPRA_ARQPEDIDO B "
                       "ON B.NR_SCPRA = A.NR_SCPRA WHERE A.NR_SCPRA = ?"_s,
                       {n}),
                 u"XX"_s);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
    }

    // On the screen, of two items: "No" keeps both; "Yes" deletes the one chosen and
    // goes back to the item view with one item, whose delete is then refused.
    void excluirItemPelaTela()
    {
        auto *t = abrir(u"SCPRA"_s);
        escolher(t->CMBSEL, u"SCPRA - SOLICITAR COMPRA"_s);
        t->TXTJUSTIFICATIVA->setPlainText(u"CANETAS"_s);
        svc().navegador.aoAbrir([](QDialog *d) {
            auto *e = qobject_cast<compras::ESTOQUE_SOLICITACAO *>(d);
            // Two items are needed here, because a single one cannot be deleted and the
            // confirmation would not be reached.
            for (const char *codprod : {"501", "502"}) {
                e->receberProduto({u"P"_s, QString::fromLatin1(codprod), u"PRODUTO"_s, QString()}, false);
                e->TXTQTDE->setText(u"4"_s);
                e->BTINCLUIR->click();
            }
            e->close();
            return 0;
        });
        t->BtSalvar->click();
        const QString n = t->LBLnScpra->text();
        QCOMPARE(t->GRIDPEDIDO->linhasDados(), 2);
        teste::clicarLinha(t->GRIDPEDIDO, 1);
        QCOMPARE(t->LBLPROCESSO, u"REPARO"_s);
        svc().mensagens.limpar();
        // Set before the click, since the question is asked and answered while click() is running.
        svc().mensagens.responder(ui::Mensagens::Resposta::Nao);
        t->BtExcluir->click();
        // Compared as a whole list, so this also proves that the click showed this one message and
        // nothing besides.
        QCOMPARE(svc().mensagens.textos(),
                 QStringList{u"CONFIRMA A EXCLUSÃO DO ITEM DO PEDIDO DE SOLICITAÇÃO DE COMPRA ? "_s});
        QCOMPARE(svc().mensagens.vistas().back().titulo, u"ATENÇÃO"_s);
        QCOMPARE(svc().mensagens.vistas().back().botoes, ui::Mensagens::Botoes::SimNao);
        QCOMPARE(valor(u"SELECT COUNT(*) FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = ?"_s, {n}), u"2"_s);
        svc().mensagens.responder(ui::Mensagens::Resposta::Sim);
        t->BtExcluir->click();
        // Product 501 was on the chosen row, so 502 has to be the one left.
        QCOMPARE(valor(u"SELECT GROUP_CONCAT(CODPROD) FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = ?"_s, {n}),
                 u"502"_s);
        QCOMPARE(t->GRIDPEDIDO->linhasDados(), 1);
        QVERIFY(t->FRAPRODUTOS->isVisible() && !t->FRAREPARO->isVisible());
        QVERIFY(t->BTENCERRARPEDIDO->isVisible() && t->BTESTOQUE->isVisible());
        QCOMPARE(t->LBLPROCESSO, u"REPARO"_s);
        teste::clicarLinha(t->GRIDPEDIDO, 1);
        svc().mensagens.limpar();
        // The refusal now comes by itself: the list of messages holds no confirmation question
        // ahead of it.
        t->BtExcluir->click();
        QCOMPARE(svc().mensagens.textos(), QStringList{QString::fromUtf16(compras::kItemUnico)});
        QCOMPARE(valor(u"SELECT COUNT(*) FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = ?"_s, {n}), u"1"_s);
    }

    // Deleting the last live item is refused under the header's lock; aborting marks everything "X".
    void excluirEAbortar()
    {
        const qint32 n = solicitacao(150, {{1, 501, u"2"_s, 150}, {2, 502, u"3"_s, 150}});
        // Two items are live at this point, so the first deletion passes; the next would leave the
        // request empty and is refused.
        QVERIFY(compras::excluirItem(n, 1, 501).ok);
        const db::Verificacao v = compras::excluirItem(n, 2, 502);
        QVERIFY(!v.ok);
        QCOMPARE(v.aviso->texto, QString::fromUtf16(compras::kItemUnico));
        // The item left keeps its number 2: deleting item 1 does not renumber the others.
        QCOMPARE(valor(u"SELECT GROUP_CONCAT(ITEM) FROM COMPRA_SCPRA_ARQPEDIDO WHERE NR_SCPRA = ?"_s, {n}), u"2"_s);
        compras::abortarSolicitacao(n);
        QCOMPARE(valor(u"SELECT CONCAT(A.SIT_REG, B.SIT_REG) FROM COMPRA_SCPRA A JOIN COMPRA_SCPRA_ARQPEDIDO B "
                       "ON B.NR_SCPRA = A.NR_SCPRA WHERE A.NR_SCPRA = ?"_s,
                       {n}),
                 u"XX"_s);
    }

    // A status without a next step refuses the close; a second close updates the one row.
    void roteamento()
    {
        // A request at 990 is finished, so no step follows it and there is nowhere to send it.
        const qint32 n = solicitacao(990, {{1, 501, u"2"_s, 163}});
        compras::Roteamento r = compras::GRAVAR_FLUXO_TRABALHO(sessao_, n, 30, u"S.TECNICO"_s, u"SOLICITA COMPRA"_s);
        QVERIFY(!r.veredito.ok);
        QCOMPARE(r.veredito.aviso->texto, u"Por Favor Verificar o Processo ,status >>SCPRA - CONCLUIDA COM ITEM REPROVADO"_s);
        // A refused close must leave the workflow table untouched.
        QCOMPARE(valor(u"SELECT COUNT(*) FROM FLUXO_TRABALHO"_s), u"0"_s);
        executar(u"UPDATE COMPRA_SCPRA SET SPS = 150 WHERE NR_SCPRA = "_s + nr(n));
        // The same call as before, now with status 150, passes and leads to step 706. The stored
        // status alone made the difference.
        r = compras::GRAVAR_FLUXO_TRABALHO(sessao_, n, 30, u"S.TECNICO"_s, u"SOLICITA COMPRA"_s);
        QVERIFY(r.veredito.ok);
        QCOMPARE(r.pse, 706);
        QCOMPARE(valor(u"SELECT CONCAT_WS('|', PSE, SPS, COMENTARIO) FROM FLUXO_TRABALHO"_s),
                 u"706|150|SCPRA - AGUARDA SUPERVISOR TÉCNICO - POSICIONAR"_s);
        // Prepares the second close: the status has moved to 151 and the workflow row is marked
        // "X". Even a row so marked has to be reused, not joined by a new one.
        executar(u"UPDATE COMPRA_SCPRA SET SPS = 151 WHERE NR_SCPRA = "_s + nr(n) + u"; UPDATE FLUXO_TRABALHO SET SIT_REG = 'X'"_s);
        r = compras::GRAVAR_FLUXO_TRABALHO(sessao_, n, 30, u"S.TECNICO"_s, u"SOLICITA COMPRA"_s);
        QCOMPARE(r.pse, 707);
        // GROUP_CONCAT runs over the whole table, so a second row would appear as a second entry.
        // Step and status moved to 707 and 151, while the comment is still the one written by the
        // first close.
        QCOMPARE(valor(u"SELECT GROUP_CONCAT(CONCAT_WS('|', PSE, SPS, COMENTARIO)) FROM FLUXO_TRABALHO"_s),
                 u"707|151|SCPRA - AGUARDA SUPERVISOR TÉCNICO - POSICIONAR"_s);
    }

    // Two workstations close one request at the same moment: one workflow row.
    void duasEstacoesEncerram()
    {
        const qint32 n = solicitacao(150, {{1, 501, u"2"_s, 150}});
        QTemporaryDir dir;
        // Path of a file that does not exist yet. It is handed to the processes in ARV_PARTIDA and
        // serves as the common starting signal.
        const QString partida = dir.filePath(u"partida"_s);
        // A copy of the current environment with one variable added, so the processes keep the
        // other settings this run was started with.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"ARV_PARTIDA"_s, partida);
        std::vector<std::unique_ptr<QProcess>> processos;
        // Real processes are used so that each has its own database connection, and four of them
        // make an overlap likelier than two would.
        for (int i = 0; i < 4; ++i) {
            auto p = std::make_unique<QProcess>();
            p->setProcessEnvironment(env);
            p->start(arv::teste::executavelDoBuild(ESTACAO_SOLICITACAO), {u"encerrar"_s, nr(n)});
            processos.push_back(std::move(p));
        }
        // A separate pass, so that all four are running before the signal is given; creating the
        // file earlier would let the first ones run alone.
        for (auto &p : processos)
            QVERIFY(p->waitForStarted(30000));
        // A started process is not yet a ready one. The pause gives them time to reach the point
        // where they wait for the file.
        QThread::msleep(500);
        QFile sinal(partida);
        QVERIFY(sinal.open(QIODevice::WriteOnly));
        sinal.close();
        // Each process must end with 0 and print step 706, so those that find the row already
        // written have to succeed as well and not fail on it.
        for (auto &p : processos) {
            QVERIFY(p->waitForFinished(120000));
            QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
            QCOMPARE(QString::fromUtf8(p->readAllStandardOutput()).trimmed(), u"706"_s);
        }
        // Four successful closes and still one row, which is what the order of the locks has to
        // guarantee.
        QCOMPARE(valor(u"SELECT COUNT(*) FROM FLUXO_TRABALHO WHERE CTRL = 'SCPRA' AND NR_CTRL = ?"_s, {n}), u"1"_s);
    }

    // The lookup by number: the launcher's identity, a request of another type, a status that does not fit.
    void consultaPorNumero()
    {
        // Status 151 is already released to purchasing: the plain lookup shows such a request,
        // while the supervisor's step further down refuses it.
        const qint32 n = solicitacao(151, {{1, 501, u"2"_s, 151}});
        // Live, but of type 1 where this screen works with type 9, so it must be reported as not
        // found.
        executar(u"INSERT INTO COMPRA_SCPRA (IDtSCPRA, SPS, SIT_REG) VALUES (1, 150, 'E')"_s);
        // Numbers grow with each insert, so the highest one is the row just added.
        const QString outroTipo = valor(u"SELECT MAX(NR_SCPRA) FROM COMPRA_SCPRA"_s);

        // Opened without a title the screen uses its own heading, unlike the runs above that pass
        // "SCPRA".
        auto *t = abrir(QString());
        QCOMPARE(t->LBLMDADOS->text(), u"CMER-SPRA"_s);
        QCOMPARE(t->windowTitle(), u"FINANCEIRO - SOLICITAÇÃO DE COMPRA"_s);
        QVERIFY(t->BTCSTESTOQUE->isVisible());
        // The pages no mode opens carry their own tab sets.
        const auto abas = [t](const char *nome) {
            // Looks a tab set up by object name and lists its captions, with "+" for an enabled
            // tab and "-" for a disabled one. A set that is not found gives an empty list, so the
            // comparison fails without touching a null pointer.
            QStringList r;
            auto *a = t->findChild<QTabWidget *>(QString::fromLatin1(nome));
            for (int i = 0; a && i < a->count(); ++i)
                r << a->tabText(i) + (a->isTabEnabled(i) ? u"+"_s : u"-"_s);
            return r;
        };
        QCOMPARE(abas("TABCOMPRA"), (QStringList{u"CLTP+"_s, u"CCPRA+"_s, u"Financeiro+"_s}));
        QCOMPARE(abas("TABPRENOTA"), (QStringList{u"Prenota Fiscal+"_s, u"RMR+"_s, u"RMERC+"_s, u"ArqLF+"_s}));
        // Looked up by object name inside the supervisor's frame; the name is passed as the
        // failure text so that a missing label can be identified.
        for (const char *nome : {"LBLPOSICAO_SUPERVISOR", "LBLSUPERVISOR", "LBLDATA_SUP", "LBLHR_SUP", "LBLCF_GER"})
            QVERIFY2(t->FRASUPERVISOR->findChild<QLabel *>(QString::fromLatin1(nome)), nome);
        escolher(t->CMBSEL, u"SCPRA - CONSULTAR SOLICITAÇÃO"_s);
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        // The number entry on the first page of the search's own tab set, the others off.
        QCOMPARE(abas("TABPESQUISA"), (QStringList{u"Pesquisar+"_s, u"Compra-"_s, u"Financeiro-"_s}));
        auto *pesquisa = t->findChild<QTabWidget *>(u"TABPESQUISA"_s);
        QVERIFY(pesquisa && pesquisa->isVisible() && pesquisa->currentIndex() == 0);
        QVERIFY(t->FRACONTROLE->isVisible() && t->BTCSTESTOQUE->isVisible());
        teste::retratar(*t, u"scpra_informar"_s);
        QTest::keyClicks(t->TXTNUMERO, outroTipo);
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        QCOMPARE(svc().mensagens.ultimoTexto(), u"Solicitação de Compra não Localizado"_s);
        // setText() replaces the refused number, where typing would have added to it.
        t->TXTNUMERO->setText(nr(n));
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QCOMPARE(t->TXTJUSTIFICATIVA->toPlainText(), u"TONER"_s);
        QCOMPARE(t->LBLCOMPRADOR->text(), u"USER1"_s);
        QCOMPARE(t->GRIDPEDIDO->linhasDados(), 1);
        QVERIFY(t->BTIMPRIMIR->isVisible());

        // The pop-up menu restarts the screen in its word.
        t->MNU_SCPRA_Click(u"REPARO"_s);
        // The menu puts the screen back at its first step and keeps the word it was given in
        // LBLOUTROFORM. The step list is then cut down to the entry that belongs to that word.
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(t->LBLOUTROFORM, u"REPARO"_s);
        QCOMPARE(t->CMBSEL->count(), 1);
        QCOMPARE(t->CMBSEL->itemText(0), u"SCPRA - MANUTENÇÃO DA SOLICITAÇÃO"_s);

        // The supervisor's step refuses a request already released.
        auto *s = abrir(u"SCPRA"_s);
        escolher(s->CMBSEL, u"SCPRA - POSICIONAR SUPERVISOR"_s);
        s->TXTNUMERO->setText(nr(n));
        QTest::keyClick(s->TXTNUMERO, Qt::Key_Return);
        // Status 151 is past the supervisor, and the notice names the status that stands in the
        // way.
        QCOMPARE(svc().mensagens.ultimoTexto(), u"Por Favor Verificar o Processo ,status >>SCPRA - LIBERADA PARA COMPRAS"_s);
        QCOMPARE(s->LBLPROCESSO, u"SEL"_s);
        // No data rows at all, which differs from a request without items, whose grid keeps one
        // empty row: the refusal came before the items were loaded.
        QCOMPARE(s->GRIDPEDIDO->linhasDados(), 0);
    }

    // The print stages the request on screen: the number entry offers none, and a
    // number refused on Enter, which names no request shown, cannot be printed.
    void impressaoSoDaSolicitacaoMostrada()
    {
        const qint32 n = solicitacao(151, {{1, 501, u"2"_s, 151}});
        executar(u"INSERT INTO COMPRA_SCPRA (IDtSCPRA, SPS, SIT_REG) VALUES (1, 150, 'E')"_s);
        const QString outroTipo = valor(u"SELECT MAX(NR_SCPRA) FROM COMPRA_SCPRA"_s);
        auto *t = abrir(QString());
        escolher(t->CMBSEL, u"SCPRA - CONSULTAR SOLICITAÇÃO"_s);
        t->TXTNUMERO->setText(nr(n));
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        QCOMPARE(t->LBLnScpra->text(), nr(n));
        QVERIFY(t->BTIMPRIMIR->isVisible());
        // Choosing the step again leaves the number entry with nothing shown, so the print button
        // has to disappear although a request was on screen a moment ago.
        escolher(t->CMBSEL, u"SCPRA - CONSULTAR SOLICITAÇÃO"_s);
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QVERIFY(!t->BTIMPRIMIR->isVisible());
        t->TXTNUMERO->setText(outroTipo);
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        QCOMPARE(svc().mensagens.ultimoTexto(), u"Solicitação de Compra não Localizado"_s);
        QVERIFY(!t->BTIMPRIMIR->isVisible());
        // Nothing may be staged under the refused number, whatever the number box says.
        QCOMPARE(valor(u"SELECT COUNT(*) FROM ESTOQUEIMPR_SCPRA WHERE NR_CTRLE = ?"_s, {outroTipo}), u"0"_s);
        // Looked up again, the request is on screen and prints.
        t->TXTNUMERO->setText(nr(n));
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        QVERIFY(t->BTIMPRIMIR->isVisible());
        t->BTIMPRIMIR->click();
        // One staged header shows that the print took the number of the request now displayed.
        QCOMPARE(valor(u"SELECT COUNT(*) FROM ESTOQUEIMPR_SCPRA WHERE NR_CTRLE = ?"_s, {n}), u"1"_s);
        delete t;
    }

    // A request deleted at another workstation after it was shown stages nothing: no
    // header or item rows of a request that no longer is, and no sheet for it.
    void impressaoDeSolicitacaoExcluida()
    {
        const qint32 n = solicitacao(151, {{1, 501, u"2"_s, 151}});
        auto *t = abrir(QString());
        escolher(t->CMBSEL, u"SCPRA - CONSULTAR SOLICITAÇÃO"_s);
        t->TXTNUMERO->setText(nr(n));
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        QVERIFY(t->BTIMPRIMIR->isVisible());
        {
            // A second connection plays the other workstation. The block closes it before the
            // print is asked for.
            db::Conexao outra = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
            outra.executar(u"UPDATE COMPRA_SCPRA SET SIT_REG = 'X' WHERE NR_SCPRA = ?"_s, {n});
        }
        t->BTIMPRIMIR->click();
        QCOMPARE(valor(u"SELECT COUNT(*) FROM ESTOQUEIMPR_SCPRA WHERE NR_CTRLE = ?"_s, {n}), u"0"_s);
        QCOMPARE(valor(u"SELECT COUNT(*) FROM ESTOQUEIMPR_SCPRA_DETALHES WHERE NR_CTRLE = ?"_s, {n}), u"0"_s);
        // The click finds the request gone and withdraws the button, so the print cannot be asked
        // for again.
        QVERIFY(!t->BTIMPRIMIR->isVisible());
        // A request that disappeared is an ordinary refusal: the program must not be brought to an
        // end as it is when a writer fails.
        QVERIFY(!svc().encerramento.encerrada());
        delete t;
    }

    // A writer that fails is registered under its own tag and name, not its button's.
    void falhaDoGravador_data()
    {
        // "gatilho" is the moment and table pasted into CREATE TRIGGER, "acao" picks the path
        // through the screen, and the last two are the code and name expected in the error log.
        QTest::addColumn<QString>("gatilho");
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        // The save and the conclusion share one writer for the header, one inserting and the other
        // updating, so both expect the same tag P-0030-00033.
        QTest::newRow("save") << u"BEFORE INSERT ON COMPRA_SCPRA"_s << u"salvar"_s << u"P-0030-00033"_s
                              << u"GRAVAR_COMPRA_SCPRA"_s;
        QTest::newRow("approval") << u"BEFORE UPDATE ON COMPRA_SCPRA_ARQPEDIDO"_s << u"aprovar"_s << u"P-0030-00036"_s
                                  << u"GRAVAR_COMPRA_SCPRA_PEDIDO"_s;
        QTest::newRow("conclusion") << u"BEFORE UPDATE ON COMPRA_SCPRA"_s << u"concluir"_s << u"P-0030-00033"_s
                                    << u"GRAVAR_COMPRA_SCPRA"_s;
        QTest::newRow("close") << u"BEFORE INSERT ON FLUXO_TRABALHO"_s << u"encerrar"_s << u"P-0030-00038"_s
                               << u"GRAVAR_FLUXO_TRABALHO"_s;
    }
    void falhaDoGravador()
    {
        QFETCH(QString, gatilho);
        QFETCH(QString, acao);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        const qint32 n = solicitacao(150, {{1, 501, u"2"_s, 150}});
        auto *t = abrir(u"SCPRA"_s);
        QPushButton *botao = nullptr;
        if (acao == u"salvar") {
            escolher(t->CMBSEL, u"SCPRA - SOLICITAR COMPRA"_s);
            t->TXTJUSTIFICATIVA->setPlainText(u"CANETAS"_s);
            botao = t->BtSalvar;
        } else if (acao == u"encerrar") {
            escolher(t->CMBSEL, u"SCPRA - SOLICITAR COMPRA"_s);
            // Puts the seeded request's number on screen by hand, so that the close acts on it
            // without going through a save first.
            t->LBLnScpra->setText(nr(n));
            svc().navegador.aoAbrir([](QDialog *d) {
                d->close();
                return 0;
            });
            t->reiniciarEm(ui::modo::INCLUIR.toString());
            t->TXTJUSTIFICATIVA->setPlainText(u"CANETAS"_s);
            botao = t->BTENCERRARPEDIDO;
        } else {
            escolher(t->CMBSEL, u"SCPRA - POSICIONAR SUPERVISOR"_s);
            t->TXTNUMERO->setText(nr(n));
            QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
            QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
            teste::clicarLinha(t->GRIDPEDIDO, 1);
            botao = t->BTAPROVAR;
            // The conclusion comes once every item has its position.
            if (acao == u"concluir") {
                // This approval has to succeed, which it does because the trigger is created
                // further down.
                t->BTAPROVAR->click();
                botao = t->BtConcluir;
            }
        }
        QVERIFY(botao->isVisible());
        // Emptied after the preparation, so the single row counted later belongs to the click
        // under test.
        teste::limparRegistroErros();
        // Made just before the click, so that the steps leading up to it still work. SQLSTATE
        // 45000 is the general user-defined error and makes the database refuse the write.
        executar(u"CREATE TRIGGER tst_falha_gravador "_s + gatilho
                 + u" FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'"_s);
        botao->click();
        // Dropped before anything is checked: a failed check leaves the slot at once, and a
        // trigger left behind would break the tests that follow.
        executar(u"DROP TRIGGER tst_falha_gravador"_s);
        // A database failure in a writer ends the program, unlike a refusal, which only shows a
        // notice.
        QVERIFY(svc().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r.primeira().texto(u"ERRO"), nome);
        delete t;
    }

    // The conclusion's read of the items' status belongs to the status rule: a
    // failure there is registered under the rule's tag, not the header writer's.
    void falhaDaRegraDeStatus()
    {
        const qint32 n = solicitacao(150, {{1, 501, u"2"_s, 150}});
        auto *t = abrir(u"SCPRA"_s);
        escolher(t->CMBSEL, u"SCPRA - POSICIONAR SUPERVISOR"_s);
        t->TXTNUMERO->setText(nr(n));
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        teste::clicarLinha(t->GRIDPEDIDO, 1);
        t->BTAPROVAR->click();
        QVERIFY(t->BtConcluir->isVisible());
        teste::limparRegistroErros();
        // Triggers do not fire on a read, so the column is renamed to make the query of the items'
        // statuses fail. It is done after the approval, which still needs the column.
        executar(u"ALTER TABLE COMPRA_SCPRA_ARQPEDIDO RENAME COLUMN SPS TO tst_sps_fora"_s);
        // The guard gives the column its name back even when a check fails; without it later tests
        // could not store an item.
        const auto devolver = qScopeGuard(
            [] { executar(u"ALTER TABLE COMPRA_SCPRA_ARQPEDIDO RENAME COLUMN tst_sps_fora TO SPS"_s); });
        t->BtConcluir->click();
        QVERIFY(svc().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r.primeira().texto(u"COD_ERRO"), r.primeira().texto(u"ERRO")}),
                 (QStringList{u"P-0030-00008"_s, u"ATUALIZAR_STATUS_ARVENTIS"_s}));
        // The header still has 150, since the rule failed before a new status could be written.
        // This query is unaffected by the rename, which touched the items' table.
        QCOMPARE(valor(u"SELECT SPS FROM COMPRA_SCPRA WHERE NR_SCPRA = ?"_s, {n}), u"150"_s);
        delete t;
    }

    // A staging writer of the print that fails is registered under its own tag and
    // name, not under the print's; nothing of the staging stays.
    void falhaDaImpressao_data()
    {
        QTest::addColumn<QString>("gatilho");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        QTest::newRow("header") << u"BEFORE INSERT ON ESTOQUEIMPR_SCPRA"_s << u"P-0030-00034"_s
                                << u"GRAVAR_ESTOQUEIMPR_SCPRA"_s;
        QTest::newRow("items") << u"BEFORE INSERT ON ESTOQUEIMPR_SCPRA_DETALHES"_s << u"P-0030-00035"_s
                               << u"GRAVAR_ESTOQUEIMPR_SCPRA_DETALHE"_s;
    }
    void falhaDaImpressao()
    {
        QFETCH(QString, gatilho);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        const qint32 n = solicitacao(151, {{1, 501, u"2"_s, 151}});
        // An older staged header of the same request. The number is put in by replace(), because
        // executar() binds no values.
        executar(u"INSERT INTO ESTOQUEIMPR_SCPRA (NR_CTRLE, TIPO_SCPRA) VALUES (?, 'VELHA')"_s.replace(u"?"_s, nr(n)));
        auto *t = abrir(QString());
        escolher(t->CMBSEL, u"SCPRA - CONSULTAR SOLICITAÇÃO"_s);
        t->TXTNUMERO->setText(nr(n));
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        QVERIFY(t->BTIMPRIMIR->isVisible());
        teste::limparRegistroErros();
        executar(u"CREATE TRIGGER tst_falha_impressao "_s + gatilho
                 + u" FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'"_s);
        t->BTIMPRIMIR->click();
        executar(u"DROP TRIGGER tst_falha_impressao"_s);
        QVERIFY(svc().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r.primeira().texto(u"COD_ERRO"), r.primeira().texto(u"ERRO")}),
                 (QStringList{etiqueta, nome}));
        // The print replaces the old staged rows, so finding "VELHA" alone proves that a failure
        // takes back the removal of the old row along with the new inserts.
        QCOMPARE(valor(u"SELECT GROUP_CONCAT(TIPO_SCPRA) FROM ESTOQUEIMPR_SCPRA WHERE NR_CTRLE = ?"_s, {n}),
                 u"VELHA"_s);
        QCOMPARE(valor(u"SELECT COUNT(*) FROM ESTOQUEIMPR_SCPRA_DETALHES WHERE NR_CTRLE = ?"_s, {n}), u"0"_s);
        delete t;
    }

    // A two-item print replaces this request's staged rows only, then prints the sheet.
    void impressao()
    {
        const qint32 n = solicitacao(150, {{1, 501, u"2"_s, 150}, {2, 502, u"3"_s, 150}});
        // Rows under 99999 belong to another request and must survive, while "VELHA" and item 9
        // are this request's old rows and must go. The quotation is given for product 501 alone,
        // so item 1 finds one and item 2 does not.
        executar(u"INSERT INTO ESTOQUEIMPR_SCPRA (NR_CTRLE, TIPO_SCPRA) VALUES (99999, 'OUTRA'), (?, 'VELHA');"_s
                     .replace(u"?"_s, nr(n))
                 + u"INSERT INTO ESTOQUEIMPR_SCPRA_DETALHES (NR_CTRLE, ITEM) VALUES (99999, '1'), ("_s + nr(n)
                 + u", '9');"_s
                 + u"INSERT INTO ESTOQUE_CCPRA (NR_SCPRA, CODPROD, C_PECA, NOME_PECA, NR_CCPRA, vCOTACAO, CFMO, SIT_REG) "
                   "VALUES ("_s
                 + nr(n) + u", 501, 'TP-1', 'TONER PRETO HP', 77, 1234.5, 5.4321, 'E')"_s);
        const compras::FolhaSolicitacao f = compras::IMPRESSAO(sessao_, n);
        QCOMPARE(valor(u"SELECT COUNT(*) FROM ESTOQUEIMPR_SCPRA WHERE NR_CTRLE = 99999"_s), u"1"_s);
        QCOMPARE(valor(u"SELECT COUNT(*) FROM ESTOQUEIMPR_SCPRA_DETALHES WHERE NR_CTRLE = 99999"_s), u"1"_s);
        // The issue date is staged as printed, 15/03/2024, while DT_ESCPRA keeps the database
        // form. The time 09:30:00 is the request's own, not that of the clock.
        QCOMPARE(valor(u"SELECT CONCAT_WS('|', DATA_EMISSAO, TIPO_SCPRA, CF_ESCPRA, STATUS_PEDIDO, TE, JUSTIFICATIVA, "
                       "NOME_DEPTO, DT_ESCPRA, HR_ESCPRA, NOME_EMPRESA) FROM ESTOQUEIMPR_SCPRA WHERE NR_CTRLE = ?"_s,
                       {n}),
                 u"15/03/2024|FINANCEIRO|7|NORMAL|2|TONER|FINANCEIRO|2024-03-15|09:30:00|EMPRESA TESTE"_s);
        // Item 1 takes code, name and price from the quotation: 1234.5 becomes 1.234,50 and 5.4321
        // becomes 5,43. Item 2 has none and uses the product's own code and name. CONCAT_WS skips
        // NULL, so its price, CFMO and NR_CCPRA vanish from the text, and COALESCE turns the
        // missing GARANTIA into a visible dash.
        QCOMPARE(valor(u"SELECT GROUP_CONCAT(CONCAT_WS('|', ITEM, C_PECA, NOME_PECA, QTD_CPRA, VL_PECA, CFMO, NR_CCPRA, "
                       "COALESCE(GARANTIA, '-')) ORDER BY ITEM) FROM ESTOQUEIMPR_SCPRA_DETALHES WHERE NR_CTRLE = ?"_s,
                       {n}),
                 u"1|TP-1|TONER PRETO HP|2|1.234,50|5,43|77|-,2|P-502|PAPEL A4|3|-"_s);
        // Records the drawing operations instead of sending them to a printer, so the sheet can be
        // checked by the texts it contains.
        impressao::EscritorGravador g;
        compras::imprimirFolha(g, f);
        QStringList textos;
        for (const auto &op : g.textos())
            textos << op.texto;
        QVERIFY(textos.contains(u"SCPRA: "_s + nr(n)));
        QVERIFY(textos.contains(u"TONER PRETO HP"_s));
        QVERIFY(textos.contains(u"PAPEL A4"_s));
    }

    // The workflow grid of a step range, and the maintenance layout of the lists.
    void gradesFluxoEManutencao()
    {
        // Each row but the first fails one condition or lacks something: step 162 is outside the
        // first range, user 99 is not registered, and the last row is deleted.
        executar(u"INSERT INTO FLUXO_TRABALHO (CTRL, NR_CTRL, COMENTARIO, STATUS_FLX, PSE, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
                 "VALUES ('SCPRA', 11, 'A', 'NORMAL', 707, 7, '2020-10-02', '14:05:09', 151, 'E'),"
                 "('OCF', 12, 'B', 'NORMAL', 162, 7, '2020-10-02', '14:05:09', 150, 'E'),"
                 "('SCPRA', 13, 'C', 'NORMAL', 706, 99, '2020-10-02', '14:05:09', 150, 'E'),"
                 "('SCPRA', 14, 'D', 'NORMAL', 706, 7, '2020-10-02', '14:05:09', 150, 'X')"_s);
        ui::Grade g;
        // Both ends of the range count, so the rows at 706 and 707 are in. The one at 162 and the
        // one marked "X" are left out, which leaves two.
        QCOMPARE(compras::CARREGAR_GRIDFLUXO_TRABALHO(g, 706, 707), 2);
        QCOMPARE(g.colunas(), 8);
        // The first column is skipped by mid(1). Step and status are shown with their
        // descriptions, and the user, date and time are joined into one cell.
        QCOMPARE(g.textosLinha(1).mid(1), (QStringList{u"SCPRA"_s, u"11"_s, u"A"_s, u"NORMAL"_s,
                                                u"707-SCPRA - ANALISE DE COMPRA"_s, u"USER1-02/10/2020-14:05"_s,
                                                u"SCPRA - LIBERADA PARA COMPRAS"_s}));
        // User 99 has no record, so the name part is empty but the row is still listed, starting
        // with the dash.
        QCOMPARE(g.texto(2, 6), u"-02/10/2020-14:05"_s);
        // Equal ends select a single step. The grid is the one used above, so its two earlier rows
        // have to be gone.
        QCOMPARE(compras::CARREGAR_GRIDFLUXO_TRABALHO(g, 162, 162), 1);
        QCOMPARE(g.texto(1, 1), u"OCF"_s);

        const qint32 n = solicitacao(150, {{1, 501, u"2"_s, 150}, {2, 502, u"3"_s, 150}, {3, 503, u"5"_s, 150}});
        ui::Grade itens;
        compras::ResumoItens r = compras::CARREGAR_GRIDSCPRA_ARQPEDIDO(itens, compras::LayoutListas::Manutencao, n);
        QCOMPARE(itens.colunas(), 12);
        QCOMPARE(r.itens, 3);
        // 2 + 3 + 5 makes 10, shown without decimals.
        QCOMPARE(r.total.textoSimples(), u"10"_s);
        QCOMPARE(itens.texto(2, 4), u"PAPEL A4"_s);
        QCOMPARE(itens.texto(2, 5), u"3"_s);
        const qint32 m = solicitacao(150, {{1, 501, u"2.5"_s, 150}, {2, 502, u"2.5"_s, 150}});
        r = compras::CARREGAR_GRIDSCPRA_ARQPEDIDO(itens, compras::LayoutListas::Solicitacao, m);
        QCOMPARE(itens.colunas(), 18);
        // The total is whole after each item, a half to the even neighbour: 2, then 4.
        QCOMPARE(r.total.textoSimples(), u"4"_s);
        // The rounding touches the running total alone; the item's own cell keeps its half.
        QCOMPARE(itens.texto(1, 5), u"2,5"_s);
        // 1.5 rounds to 2, then 2 + 0.4 = 2.4 rounds back to 2.
        const qint32 t = solicitacao(150, {{1, 501, u"1.5"_s, 150}, {2, 502, u"0.4"_s, 150}});
        QCOMPARE(compras::CARREGAR_GRIDSCPRA_ARQPEDIDO(itens, compras::LayoutListas::Solicitacao, t).total.textoSimples(),
                 u"2"_s);
        // A request without items keeps the headings over one empty row, in either layout.
        const qint32 vazia = solicitacao(150);
        for (const auto layout : {compras::LayoutListas::Solicitacao, compras::LayoutListas::Manutencao}) {
            // The same grid is filled again, so this also shows that the items of the previous
            // request are cleared.
            r = compras::CARREGAR_GRIDSCPRA_ARQPEDIDO(itens, layout, vazia);
            QCOMPARE(r.itens, 0);
            QCOMPARE(r.total.textoSimples(), u"0"_s);
            QCOMPARE(itens.linhasDados(), 1);
            QCOMPARE(itens.textosLinha(1).join(QString()), QString());
        }
        ui::Grade lista;
        // Four requests are stored by now, and giving the number narrows the list to one of them.
        QCOMPARE(compras::CARREGAR_GRIDSCPRA(lista, compras::LayoutListas::Manutencao, n, 9, 705), 1);
        QCOMPARE(lista.colunas(), 12);
        QCOMPARE(lista.texto(1, 11), u"SCPRA - AGUARDANDO POSICIONAMENTO DO SUPERVISOR"_s);
        QCOMPARE(lista.texto(1, 8), QString());
    }
};

// The .moc include after this is needed because Q_OBJECT stands in a .cpp: it brings in the slot
// table through which Qt Test finds the tests.
ARV_TEST_MAIN(tst_SolicitacaoCompra)
#include "tst_solicitacao_compra.moc"
