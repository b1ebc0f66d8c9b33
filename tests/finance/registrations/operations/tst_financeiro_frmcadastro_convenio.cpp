/*
 * Drives the account screen in its two kinds, Convenio and Resgate, against the test database, and
 * judges it by the messages shown, the mode held in LBLPROCESSO and the rows left in
 * FIN_CTACXA_CADASTRO. Most tests open a screen in a chosen action, fill or search its boxes,
 * press a button and read the table back. Others call the insert, change and delete functions
 * directly, to reach the checks made again at writing time. The tables and the recorded messages
 * are shared by all the tests, so both are emptied before each one.
 */
#include "finance/registrations/operations/contas_internas.h"
#include "finance/registrations/operations/financeiro_frmcadastro_convenio.h"

#include "core/db/conexao.h"
#include "core/records/guardas.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"

#include "teste_main.h"
#include "tela_teste.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace arv;
using arv::teste::escolher;
using arv::teste::valor;
using arv::teste::clicarLinha;
using namespace arv::cadastros;
using Tipo = FINANCEIRO_FRMCADASTRO_CONVENIO::Tipo;

namespace {

// Writes straight to the database, past the screen and its checks. The tests use it to seed rows
// and to play another workstation acting while a screen is open.
void executar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"), sql);
}

} // namespace

// SIT_REG decides how a row counts throughout: 'E' is a live account and 'X' a deleted one, whose
// row stays in the table. One session serves all the screens opened here.
class tst_FinanceiroFrmCadastroConvenio : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    // Opens a screen and picks the action in CMBSEL, which sets the mode: "CADASTRAR CONVENIO"
    // leaves LBLPROCESSO at INCLUIR. The action's text names the kind of screen, so callers pair
    // the two. The caller owns the screen, which closes when the pointer goes out of scope.
    std::unique_ptr<FINANCEIRO_FRMCADASTRO_CONVENIO> abrir(Tipo tipo, const QString &acao)
    {
        auto t = std::make_unique<FINANCEIRO_FRMCADASTRO_CONVENIO>(tipo, sessao_);
        t->INICIAR_TELA();
        t->show();
        escolher(t->CMBSEL, acao);
        return t;
    }

    // Lists every account on a screen and picks the one named.
    void escolherConta(FINANCEIRO_FRMCADASTRO_CONVENIO &t, const QString &nome)
    {
        // The name works as a filter, not as an exact match: "UNI" finds UNIMED. It must narrow
        // the list to a single row, since row 1 is the one clicked. The screen has to be in an
        // "ALTERAR / EXCLUIR" action already.
        t.TXTPESQUISA->setText(nome);
        QTest::keyClick(t.TXTPESQUISA, Qt::Key_Return);
        QCOMPARE(t.GRIDDADOS->linhasDados(), 1);
        clicarLinha(t.GRIDDADOS, 1);
        QCOMPARE(t.LBLPROCESSO, QStringLiteral("SEL"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A fixed user and date let a saved row be compared whole, as in the "7|2026-03-09|E" that
        // ends the one read in saveAndChangeAcrossScreens.
        sessao_.CUS = 7;
        sessao_.data = QDate(2026, 3, 9);
    }
    void init()
    {
        // Starting from empty tables is what allows the queries below to go without a WHERE and to
        // expect exact counts. Clearing the services drops the messages of the test before, so a
        // message count belongs to the current test.
        teste::BancoTeste::atual().limpar(QStringLiteral("arventis"),
                                          {QStringLiteral("FIN_CTACXA_CADASTRO"), QStringLiteral("fin_ctacxa_caixa")});
        teste::Servicos::atual().limpar();
    }

    void consiste_data()
    {
        // The first three rows each fill one box more than the row before, which pins the order of
        // the checks: name, currency, cash number. "foco" is the object name of the box that must
        // hold the cursor, and an empty one skips that check.
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("moeda");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<ui::Mensagens::Icone>("icone");
        const auto info = ui::Mensagens::Icone::Informacao;
        QTest::newRow("no name") << "" << "" << "" << "É Obrigatório a Descrição do Caixa !" << "TXTDESCRICAO"
                                 << "Atenção" << info;
        // The two spaces at the end belong to the message and are compared too.
        QTest::newRow("no currency") << "CX1" << "" << "" << "POR FAVOR INFORME O TIPO DE MOEDA  " << "TXTTIPO_MOEDA"
                                     << ui::tituloPadrao() << info;
        QTest::newRow("no cash") << "CX1" << "REAL" << "" << "POR FAVOR INFORME O NUMERO DO CAIXA  " << "TXTNR_CAIXA"
                                 << ui::tituloPadrao() << info;
        // VELHA exists only as a deleted row, yet the screen still refuses the name. This check is
        // stricter than the table's key, which lets a deleted name be used again.
        QTest::newRow("deleted name")
            << "VELHA" << "REAL" << "1" << "POR FAVOR VERIFICAR JA EXISTE ESTA CONTA CADASTRADO COM ESTE NOME" << ""
            << ui::tituloPadrao() << ui::Mensagens::Icone::Nenhum;
    }
    void consiste()
    {
        QFETCH(QString, nome);
        QFETCH(QString, moeda);
        QFETCH(QString, caixa);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        QFETCH(QString, titulo);
        QFETCH(ui::Mensagens::Icone, icone);
        // This row is there in all four cases, so a count of 1 at the end means that nothing was
        // added.
        executar(QStringLiteral("INSERT INTO FIN_CTACXA_CADASTRO (CONTA_INTERNA, SIT_REG) VALUES ('VELHA', 'X')"));
        auto t = abrir(Tipo::Convenio, QStringLiteral("CADASTRAR CONVENIO"));
        t->TXTDESCRICAO->setText(nome);
        t->TXTTIPO_MOEDA->setText(moeda);
        t->TXTNR_CAIXA->setText(caixa);
        // setText raises no editingFinished, so the signal that a user's leaving the box would
        // bring is sent by hand.
        Q_EMIT t->TXTDESCRICAO->editingFinished();
        t->botao(ui::Tela::Botao::BTSALVAR)->click();
        const auto &vistas = teste::Servicos::atual().mensagens.vistas();
        // Exactly one message, even when several boxes are empty: the first check that fails ends
        // the save.
        QCOMPARE(vistas.size(), size_t(1));
        QCOMPARE(vistas.front().texto, mensagem);
        QCOMPARE(vistas.front().titulo, titulo);
        QCOMPARE(vistas.front().icone, icone);
        if (!foco.isEmpty())
            QCOMPARE(t->focusWidget() ? t->focusWidget()->objectName() : QString(), foco);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_CTACXA_CADASTRO")), QStringLiteral("1"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
    }

    // The save checks the name again inside its transaction, and the table keeps
    // live names unique whatever the checks saw: a name already used, a rename
    // onto another live account's name and a second live row written past the
    // checks are all refused; a deleted account's row is no obstacle to the key.
    void nomeUnicoNaGravacao()
    {
        // The insert returns the new key in "valor" and its refusal in "aviso". The first call
        // must bring no notice; the second, with the same data, must bring key 0 and the notice.
        ContaInterna conta{0, QStringLiteral("UNIMED"), QStringLiteral("REAL"), QStringLiteral("1"), QString()};
        const db::ComAviso<qint32> primeira = incluirContaInterna(conta, 7, QDate(2026, 3, 9));
        QVERIFY(!primeira.aviso);
        const db::ComAviso<qint32> segunda = incluirContaInterna(conta, 7, QDate(2026, 3, 9));
        QCOMPARE(segunda.valor, 0);
        QCOMPARE(segunda.aviso->texto, QStringLiteral("POR FAVOR VERIFICAR JA EXISTE ESTA CONTA CADASTRADO COM ESTE NOME"));

        conta.nome = QStringLiteral("AMIL");
        // "outra" gets the key of the AMIL row just inserted and then the name of the other live
        // account, so the change is a rename onto a name in use. Reading the row back as AMIL
        // shows that the refusal wrote nothing.
        ContaInterna outra = conta;
        outra.cCXA = incluirContaInterna(conta, 7, QDate(2026, 3, 9)).valor;
        outra.nome = QStringLiteral("UNIMED");
        const db::Verificacao renomear = alterarContaInterna(outra);
        QVERIFY(!renomear.ok);
        QCOMPARE(renomear.aviso->texto, QStringLiteral("POR FAVOR VERIFICAR JA EXISTE ESTA CONTA CADASTRADO COM ESTE NOME"));
        QCOMPARE(valor(QStringLiteral("SELECT CONTA_INTERNA FROM FIN_CTACXA_CADASTRO WHERE cCXA = ")
                       + QString::number(outra.cCXA)),
                 QStringLiteral("AMIL"));

        // This INSERT goes past the program's checks, so only the table itself can refuse it.
        QVERIFY_THROWS_EXCEPTION(std::exception,
                                 executar(QStringLiteral("INSERT INTO FIN_CTACXA_CADASTRO (CONTA_INTERNA, SIT_REG) "
                                                         "VALUES ('UNIMED', 'E')")));
        // Once the first UNIMED is marked deleted, the same INSERT goes through. The name then has
        // two rows, one 'X' and one 'E'.
        executar(QStringLiteral("UPDATE FIN_CTACXA_CADASTRO SET SIT_REG = 'X' WHERE CONTA_INTERNA = 'UNIMED'"));
        executar(QStringLiteral("INSERT INTO FIN_CTACXA_CADASTRO (CONTA_INTERNA, SIT_REG) VALUES ('UNIMED', 'E')"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_CTACXA_CADASTRO WHERE CONTA_INTERNA = 'UNIMED'")),
                 QStringLiteral("2"));
    }

    // Made on one screen, changed on the other: both keep the one table.
    // Both screens show their procedure name at the top left, as the documentation names it.
    void nomeDoProcedimentoNoTopo_data()
    {
        // "cfs" is the number under which the documentation database files the screen's procedure;
        // each kind of screen has its own.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("cfs");
        QTest::newRow("resgate") << int(Tipo::Resgate) << 429;
        QTest::newRow("convenio") << int(Tipo::Convenio) << 428;
    }
    void nomeDoProcedimentoNoTopo()
    {
        QFETCH(int, tipo);
        QFETCH(int, cfs);
        // Built without abrir, so no action is chosen: the name has to be there as soon as the
        // screen has started.
        FINANCEIRO_FRMCADASTRO_CONVENIO t(static_cast<Tipo>(tipo), sessao_);
        t.INICIAR_TELA();
        t.show();
        QLabel *nome = t.findChild<QLabel *>(QStringLiteral("LBLSELECAO"));
        QVERIFY(nome);
        QVERIFY(nome->isVisible());
        teste::retratar(t, QStringLiteral("convenio-") + QString::fromLatin1(QTest::currentDataTag()));
        // LBLSELECAO is a text member of the screen, while the label of the same name is found by
        // its object name. The expected text is read from the documentation database, so a new
        // wording there needs no change here.
        QVERIFY(!t.LBLSELECAO.isEmpty());
        QCOMPARE(nome->text(), teste::valorEm(QStringLiteral("ARVENTIS_DOC"),
                                              QStringLiteral("SELECT NOME_PROCEDIMENTO FROM arventis_doc_ast_procedimento "
                                                             "WHERE SIT_REG = 'E' AND CFS = ? LIMIT 1"),
                                              {cfs}));
    }

    void saveAndChangeAcrossScreens()
    {
        auto c = abrir(Tipo::Convenio, QStringLiteral("CADASTRAR CONVENIO"));
        QCOMPARE(c->LBLcCXA->text(), QStringLiteral("NOVO"));
        c->TXTDESCRICAO->setText(QStringLiteral("UNIMED"));
        c->TXTTIPO_MOEDA->setText(QStringLiteral("REAL"));
        c->TXTNR_CAIXA->setText(QStringLiteral("12"));
        Q_EMIT c->TXTDESCRICAO->editingFinished();
        c->botao(ui::Tela::Botao::BTSALVAR)->click();
        QCOMPARE(c->LBLPROCESSO, QStringLiteral("INICIAR"));
        // CONCAT_WS leaves NULLs out, so IFNULL keeps the missing note in sight. An untouched note
        // must be stored as NULL; an empty string would read "12||7" where "12|NULO|7" is
        // expected.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', CONTA_INTERNA, TIPO_MOEDA, NR_CAIXA, "
                                      "IFNULL(OBSERVACAO, 'NULO'), CUS, DT_EM, SIT_REG) FROM FIN_CTACXA_CADASTRO")),
                 QStringLiteral("UNIMED|REAL|12|NULO|7|2026-03-09|E"));

        // The first screen is still open, so the account reaches this one through the table alone.
        auto r = abrir(Tipo::Resgate, QStringLiteral("ALTERAR / EXCLUIR RESGATE"));
        escolherConta(*r, QStringLiteral("UNI"));
        QCOMPARE(r->TXTDESCRICAO->text(), QStringLiteral("UNIMED"));
        QVERIFY(r->botao(ui::Tela::Botao::BtAlterar)->isVisibleTo(r.get()));
        // Choosing an account only shows it, in mode SEL. The change starts with BtAlterar, and
        // the save that follows must update the same row: the query expects a single one.
        r->botao(ui::Tela::Botao::BtAlterar)->click();
        QCOMPARE(r->LBLPROCESSO, QStringLiteral("ALTERAR"));
        r->TXTOBSERVACAO->setText(QStringLiteral("PLANO"));
        r->botao(ui::Tela::Botao::BTSALVAR)->click();
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', CONTA_INTERNA, OBSERVACAO, CUS) FROM FIN_CTACXA_CADASTRO")),
                 QStringLiteral("UNIMED|PLANO|7"));
        QVERIFY(teste::Servicos::atual().mensagens.vistas().empty());
    }

    // "&Salvar" comes as the name box is left while a new account is typed,
    // whether or not the name was changed (after a save the box keeps the last
    // name); Enter in the box leaves nothing.
    void salvarAoDeixarONome_data()
    {
        // An empty "digitado" means that no key is pressed at all. "deixado" chooses between
        // leaving the box and pressing Enter in it.
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("deixado");
        QTest::addColumn<bool>("salvar");
        QTest::newRow("left untouched") << QString() << true << true;
        QTest::newRow("typed and left") << QStringLiteral("unimed") << true << true;
        QTest::newRow("typed, Enter") << QStringLiteral("unimed") << false << false;
    }
    void salvarAoDeixarONome()
    {
        QFETCH(QString, digitado);
        QFETCH(bool, deixado);
        QFETCH(bool, salvar);
        auto t = abrir(Tipo::Convenio, QStringLiteral("CADASTRAR CONVENIO"));
        QPushButton *bt = t->botao(ui::Tela::Botao::BTSALVAR);
        QVERIFY(!bt->isVisibleTo(t.get()));
        if (!digitado.isEmpty())
            QTest::keyClicks(t->TXTDESCRICAO, digitado);
        if (deixado) {
            // The event is sent straight to the box, so the test does not depend on the window
            // system moving the real focus.
            QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
            QCoreApplication::sendEvent(t->TXTDESCRICAO, &saida);
        } else {
            // A QLineEdit raises editingFinished on Enter as well as on losing focus, so the
            // button's appearance must not rest on that signal alone.
            QTest::keyClick(t->TXTDESCRICAO, Qt::Key_Return);
        }
        QCOMPARE(bt->isVisibleTo(t.get()), salvar);
        // In any other mode leaving the box shows nothing.
        t->botao(ui::Tela::Botao::BtCancelar)->click();
        // Cancelling has to hide the button again in the rows where it was showing, and leaving
        // the box outside the typing of a new account must not bring it back.
        QFocusEvent outra(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(t->TXTDESCRICAO, &outra);
        QVERIFY(!bt->isVisibleTo(t.get()));
    }

    // Every box takes what is typed, in capitals: the cash number is a text
    // like the others, letters and signs included, and is stored as typed.
    void digitadoEmMaiusculas_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("visto");
        QTest::newRow("name") << "TXTDESCRICAO" << "unimed 2" << "UNIMED 2";
        QTest::newRow("currency") << "TXTTIPO_MOEDA" << "real" << "REAL";
        // The leading zero tells text from number: stored as a number, 0712 would come back as
        // 712.
        QTest::newRow("cash number, digits") << "TXTNR_CAIXA" << "0712" << "0712";
        QTest::newRow("cash number, letters") << "TXTNR_CAIXA" << "cx-01" << "CX-01";
        QTest::newRow("note") << "TXTOBSERVACAO" << "ok, sem troco" << "OK, SEM TROCO";
    }
    void digitadoEmMaiusculas()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        QFETCH(QString, visto);
        auto t = abrir(Tipo::Resgate, QStringLiteral("CADASTRAR RESGATE"));
        auto *box = t->findChild<QLineEdit *>(caixa);
        QVERIFY(box);
        QTest::keyClicks(box, digitado);
        QCOMPARE(box->text(), visto);
        // The other required boxes are filled so that the save can pass, while the box under test
        // keeps what was typed. The note is not required and stays empty in the other rows.
        if (caixa != u"TXTDESCRICAO")
            t->TXTDESCRICAO->setText(QStringLiteral("CX1"));
        if (caixa != u"TXTTIPO_MOEDA")
            t->TXTTIPO_MOEDA->setText(QStringLiteral("REAL"));
        if (caixa != u"TXTNR_CAIXA")
            t->TXTNR_CAIXA->setText(QStringLiteral("1"));
        Q_EMIT t->TXTDESCRICAO->editingFinished();
        t->botao(ui::Tela::Botao::BTSALVAR)->click();
        QVERIFY(teste::Servicos::atual().mensagens.vistas().empty());
        // Each box is matched to its column, so what is read back is the value of the box typed
        // into.
        const QString coluna = caixa == u"TXTDESCRICAO"    ? QStringLiteral("CONTA_INTERNA")
                               : caixa == u"TXTTIPO_MOEDA" ? QStringLiteral("TIPO_MOEDA")
                               : caixa == u"TXTNR_CAIXA"   ? QStringLiteral("NR_CAIXA")
                                                           : QStringLiteral("OBSERVACAO");
        QCOMPARE(valor(QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM FIN_CTACXA_CADASTRO")), visto);
    }

    // The question comes first and the check for use follows whatever the answer, so "in use, no"
    // still shows both texts. Of the four rows only "free, yes" marks the account 'X'.
    void deleteGuardWhateverTheAnswer_data()
    {
        QTest::addColumn<bool>("emUso");
        QTest::addColumn<bool>("sim");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<QString>("situacao");
        const QString pergunta = QStringLiteral("DESEJA REALMENTE EXLUIR ESTA CONTA ?");
        const QString emUso = QStringLiteral("EXISTE NO SISTEMA CONTA ABERTA COM ESTE NUMERO, FAVOR FECHE PRIMEIRO O "
                                             "CAIXA COM A CONTA PARA DEPOIS EXCLUIR A CATEGORIA");
        QTest::newRow("in use, no") << true << false << QStringList{pergunta, emUso} << "E";
        QTest::newRow("free, no") << false << false << QStringList{pergunta} << "E";
        QTest::newRow("in use, yes") << true << true << QStringList{pergunta, emUso} << "E";
        QTest::newRow("free, yes") << false << true << QStringList{pergunta} << "X";
    }
    void deleteGuardWhateverTheAnswer()
    {
        QFETCH(bool, emUso);
        QFETCH(bool, sim);
        QFETCH(QStringList, mensagens);
        QFETCH(QString, situacao);
        executar(QStringLiteral("INSERT INTO FIN_CTACXA_CADASTRO (CONTA_INTERNA, TIPO_MOEDA, NR_CAIXA, SIT_REG) "
                                "VALUES ('CAIXA A', 'REAL', '1', 'E')"));
        // A live row in fin_ctacxa_caixa carrying the account's key is what makes the account
        // count as in use.
        if (emUso)
            executar(QStringLiteral("INSERT INTO fin_ctacxa_caixa (cCXA, SIT_REG) SELECT cCXA, 'E' FROM FIN_CTACXA_CADASTRO"));
        auto t = abrir(Tipo::Convenio, QStringLiteral("ALTERAR / EXCLUIR CONVENIO"));
        escolherConta(*t, QStringLiteral("CAIXA"));
        auto &m = teste::Servicos::atual().mensagens;
        // The answer is set before the click, because the question is asked while the click is
        // being handled.
        m.responder(sim ? ui::Mensagens::Resposta::Sim : ui::Mensagens::Resposta::Nao);
        t->botao(ui::Tela::Botao::BtExcluir)->click();
        QCOMPARE(m.textos(), mensagens);
        QCOMPARE(valor(QStringLiteral("SELECT SIT_REG FROM FIN_CTACXA_CADASTRO")), situacao);
    }

    // An account deleted elsewhere after the list was read: choosing it shows none
    // of the account shown before.
    void goneAccountShowsNothingOfTheLast()
    {
        // CAIXA A has all four boxes filled, the note included, so anything left over from it
        // would show once CAIXA B is chosen.
        executar(QStringLiteral("INSERT INTO FIN_CTACXA_CADASTRO (CONTA_INTERNA, TIPO_MOEDA, NR_CAIXA, OBSERVACAO, SIT_REG) "
                                "VALUES ('CAIXA A', 'REAL', '1', 'PRIMEIRA', 'E'), ('CAIXA B', 'DOLAR', '2', NULL, 'E')"));
        auto t = abrir(Tipo::Convenio, QStringLiteral("ALTERAR / EXCLUIR CONVENIO"));
        escolherConta(*t, QStringLiteral("CAIXA A"));
        QCOMPARE(t->TXTDESCRICAO->text(), QStringLiteral("CAIXA A"));
        t->botao(ui::Tela::Botao::BtCancelar)->click();
        escolher(t->CMBSEL, QStringLiteral("ALTERAR / EXCLUIR CONVENIO"));
        t->TXTPESQUISA->setText(QStringLiteral("CAIXA B"));
        QTest::keyClick(t->TXTPESQUISA, Qt::Key_Return);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        // The list was read before this change, so it still offers CAIXA B when the row is
        // clicked.
        executar(QStringLiteral("UPDATE FIN_CTACXA_CADASTRO SET SIT_REG = 'X' WHERE CONTA_INTERNA = 'CAIXA B'"));
        clicarLinha(t->GRIDDADOS, 1);
        // The mode still goes to SEL although the account is gone; the boxes are what must be
        // empty.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        for (QLineEdit *c : {t->TXTDESCRICAO, t->TXTTIPO_MOEDA, t->TXTNR_CAIXA, t->TXTOBSERVACAO})
            QCOMPARE(c->text(), QString());
    }

    // A cash row another workstation opens on the account after the screen's
    // check and before the delete: found under the account's lock, the delete
    // is refused with the check's message and marks nothing.
    void deleteRechecksUnderLock()
    {
        executar(QStringLiteral("INSERT INTO FIN_CTACXA_CADASTRO (CONTA_INTERNA, TIPO_MOEDA, NR_CAIXA, SIT_REG) "
                                "VALUES ('CAIXA A', 'REAL', '1', 'E')"));
        const qint32 chave = valor(QStringLiteral("SELECT cCXA FROM FIN_CTACXA_CADASTRO")).toInt();
        // The check passes here because no cash row exists yet. The row written next makes that
        // answer out of date before the delete is called.
        QVERIFY(db::CONSISTIR_EXCLUSAO_CAIXA(chave).ok);
        executar(QStringLiteral("INSERT INTO fin_ctacxa_caixa (cCXA, SIT_REG) SELECT cCXA, 'E' FROM FIN_CTACXA_CADASTRO"));
        // Called directly, since on the screen the check and the delete belong to the same click
        // and leave no room for a row in between. A refusal has to bring both a false "ok" and a
        // notice.
        const db::Verificacao v = excluirContaInterna(chave);
        QVERIFY(!v.ok);
        QVERIFY(v.aviso);
        QCOMPARE(v.aviso->texto, QStringLiteral("EXISTE NO SISTEMA CONTA ABERTA COM ESTE NUMERO, FAVOR FECHE PRIMEIRO O "
                                                "CAIXA COM A CONTA PARA DEPOIS EXCLUIR A CATEGORIA"));
        QCOMPARE(valor(QStringLiteral("SELECT SIT_REG FROM FIN_CTACXA_CADASTRO")), QStringLiteral("E"));
    }

    // A NUL or half of a surrogate pair pasted into the search box: the search is
    // refused with the message of the saves, the cursor stays in the box, and the
    // screen goes on to search the corrected text.
    void pesquisaComTextoInvalido_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::newRow("nulo") << (QStringLiteral("CAI") + QChar(u'\0') + QStringLiteral("XA"));
        // 0xD800 is the first half of a surrogate pair. Without its second half it is no character
        // and has no valid UTF-8 form.
        QTest::newRow("meio caractere") << (QStringLiteral("CAIXA") + QChar(0xD800));
    }
    void pesquisaComTextoInvalido()
    {
        QFETCH(QString, texto);
        executar(QStringLiteral("INSERT INTO FIN_CTACXA_CADASTRO (CONTA_INTERNA, TIPO_MOEDA, NR_CAIXA, SIT_REG) "
                                "VALUES ('CAIXA A', 'REAL', '1', 'E')"));
        auto t = abrir(Tipo::Convenio, QStringLiteral("ALTERAR / EXCLUIR CONVENIO"));
        t->TXTPESQUISA->setFocus();
        t->TXTPESQUISA->setText(texto);
        QTest::keyClick(t->TXTPESQUISA, Qt::Key_Return);
        // Exactly one message is expected, and the program must not have been shut down by it: bad
        // text is for the user to correct, not a fatal error. The box keeps the text as it was
        // entered.
        QCOMPARE(teste::Servicos::atual().mensagens.textos(),
                 QStringList{QStringLiteral("O TEXTO INFORMADO CONTEM UM CARACTERE QUE NAO PODE SER GRAVADO (CARACTERE "
                                            "NULO OU INCOMPLETO) ,CORRIJA O TEXTO E TENTE NOVAMENTE")});
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
        QCOMPARE(t->focusWidget(), static_cast<QWidget *>(t->TXTPESQUISA));
        QCOMPARE(t->TXTPESQUISA->text(), texto);
        // The refusal is dropped from the record first, so the empty list at the end speaks for
        // the second search alone.
        teste::Servicos::atual().mensagens.limpar();
        escolherConta(*t, QStringLiteral("CAIXA"));
        QVERIFY(teste::Servicos::atual().mensagens.vistas().empty());
    }
};

ARV_TEST_MAIN(tst_FinanceiroFrmCadastroConvenio)
#include "tst_financeiro_frmcadastro_convenio.moc"
