/*
 * Drives the internal mail window through its real widgets against a test database, then checks
 * both what the window shows and what the mail tables hold. The users, firms and postal codes are
 * seeded once for the run, while the two mail tables are emptied before each test, so a test
 * stores its own messages first. The window then opens for session user 7, loads the list, and is
 * steered by combo choices, keys and clicks. Message boxes, opened windows and the shutdown are
 * caught by shared test services, which are cleared once the window is gone. The clock is fixed,
 * so stored dates and times are compared as literal text.
 */
#include "core/db/conexao.h"
#include "core/db/relogio.h"
#include "core/db/sessao.h"
#include "core/records/log_acesso.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/quadro_busca.h"
#include "parties/opcoes_pesquisa_partes.h"
#include "parties/pesquisa_partes.h"
#include "parties/sis_frmcep.h"
#include "services/mail/correio_dados.h"
#include "services/mail/painel_remetente_correio.h"
#include "services/mail/sis_frmcorreio.h"
#include "session/abertura.h"

#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"

#include <stdexcept>
#include "core/ui/quadro_busca.h"
#include "parties/pesquisa_partes.h"

#include <algorithm>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>

using namespace arv;
using arv::teste::escolher;
using namespace Qt::StringLiterals;

using Tela = servicos::SIS_FRMCORREIO;

namespace {

// Hands back a reference, so a reply queued here is the one the window under test consumes, and
// the boxes read here are the ones it showed. Besides the message boxes, the tests use it for the
// navigator's opened windows and for the shutdown flag.
teste::Servicos &svc()
{
    return teste::Servicos::atual();
}

// Takes a whole script, with statements split by semicolons, and binds no parameters, so values
// have to be quoted in the SQL itself. Tests also call it while the window is open, to play
// another workstation changing rows behind its back.
void rodar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(u"arventis"_s, sql);
}

// The columns of the first row, joined by "|", NULL spelled out.
QString linha(const QString &sql)
{
    // Just the first row is read, so a query has to pin its row by key or by COUNT. The result is
    // one string to compare: columns 1 and NULL come out as "1|NULL".
    db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
    const db::Resultado r = c.consultar(sql);
    // A missing row gives a text of its own, so a message that was not stored cannot pass for a
    // stored row whose columns are NULL.
    if (r.vazio())
        return u"(nenhuma)"_s;
    QStringList partes;
    for (int i = 0; i < r.primeira().tamanho(); ++i)
        partes << r.primeira().campo(i).value_or(u"NULL"_s);
    return partes.join(u'|');
}

// The tests see status 925 as new, 926 as read and 928 as archived, and sit 'X' marks a deleted
// row. The rest is fixed: sender kind 1, priority 2, written by user 503 on 2024-03-14 at 08:30.
// Subject and text carry the number, so 9001 gives "ASSUNTO 9001" and a field left over from
// another message is easy to spot.
void mensagem(int nr, int cus, int sps, const QString &sit = u"E"_s, const QString &emitente = u"REMETENTE"_s)
{
    // One arg call fills each place that bears its number, so %1 serves the key, the subject and
    // the text together. The two strings go in by a single call, which replaces %4 and %5 in one
    // pass.
    rodar(u"INSERT INTO SIS_CORREIO (NR_MSG, cUS_Dest, IDtREMT, NOME_REDATOR, NOME_EMITENTE, ASSUNTO, TEXTO, sMSG, "
          "CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES (%1, %2, 1, 'REDATOR', '%5', 'ASSUNTO %1', 'TEXTO %1', 2, 503, "
          "'2024-03-14', '08:30:00', %3, '%4')"_s.arg(nr).arg(cus).arg(sps).arg(sit, emitente));
}

// The grid row of a message number; 0 when it is not listed.
int linhaDaMensagem(ui::Grade *g, int nr)
{
    // Data rows count from 1 up to and including linhasDados, which leaves 0 free to mean "not
    // listed". Column 7 holds the message number as text, hence the comparison with the number
    // turned into a string.
    for (int i = 1; i <= g->linhasDados(); ++i)
        if (g->texto(i, 7) == QString::number(nr))
            return i;
    return 0;
}


// Every control of a window's chain, from the window round to it again.
QList<QWidget *> cadeia(QWidget *janela)
{
    QList<QWidget *> c;
    // Qt's focus chain is a ring, so the walk ends when it meets the window again. The cap stops
    // it should the ring no longer lead back to the window; the test then fails on the comparison
    // instead of hanging.
    for (QWidget *w = janela->nextInFocusChain(); w && w != janela && c.size() < 100000; w = w->nextInFocusChain())
        c << w;
    return c;
}

// The first control Tab reaches in a window.
QWidget *primeiroDaTabulacao(QWidget *janela)
{
    int n = 0;
    // A control with a focus proxy is passed over, since the focus it receives goes to another
    // widget. Visibility and enabled state are not looked at, so the answer is about the order of
    // the chain alone. The counter bounds the walk if the chain does not come back to the window.
    for (QWidget *w = janela->nextInFocusChain(); w && w != janela && n < 100000; w = w->nextInFocusChain(), ++n)
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            return w;
    return nullptr;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot with the suffix _data feeds rows to the slot
// it is named after. initTestCase runs once at the start, while init and cleanup run around each
// test and each data row. The helpers stand outside the slots section, so they are not taken for
// tests.
class tst_SisFrmCorreio : public QObject {
    Q_OBJECT

private:
    // Filled once in initTestCase and handed to each window. Its user, 7, is both the owner of the
    // mailbox listed and the writer stored with a message sent from the screen.
    db::Sessao sessao_;
    // Owned here and not by the tests, because a failed check returns at once and cleanup still
    // has to destroy the window. The plain pointers the helpers return stay valid until the next
    // abrir or until cleanup.
    std::unique_ptr<Tela> tela_;

    // Without a title the window starts in the mailbox, provided its process step is found. With
    // the screen's own title it starts there when unread mail waits and otherwise stays at
    // "INICIAR".
    Tela *abrir(const QString &titulo = QString())
    {
        // The new window is built before the assignment releases an earlier one, so for a moment
        // both may exist.
        tela_ = std::make_unique<Tela>(sessao_, titulo);
        tela_->show();
        return tela_.get();
    }

    // A new message to MARIA from the sender kind of that text.
    Tela *anotar(const QString &tipo = u"USUARIO SELECIONADO"_s)
    {
        // The steps follow the screen's own order: writing mode, addressee, sender kind. An empty
        // tipo stops after the addressee, for a test about that choice alone. MARIA is user 503 in
        // the seed, which is the addressee code the stored rows are checked for.
        Tela *t = abrir();
        escolher(t->CMBSEL, u"ANOTAR"_s);
        escolher(t->CMBDESTINATARIO, u"MARIA"_s);
        if (!tipo.isEmpty())
            escolher(t->CMBTIPO_REMETENTE, tipo);
        return t;
    }

    // The party kind has to come first, because the search stays disabled until a kind that has a
    // register is chosen.
    void pesquisarParte(Tela *t, const QString &tipo, const QString &nome)
    {
        escolher(t->FRARAZAOSOCIAL->CMBTIPORAZAO, tipo);
        t->FRARAZAOSOCIAL->PESQUISA->FRAGRID->TXTPESQUISA->setText(nome);
        t->FRARAZAOSOCIAL->PESQUISA->pesquisar();
        // The search finishes on its own time, so the grid may be read or clicked only after this
        // wait. A failed check in a helper returns from the helper alone: the calling test runs on
        // with the failure already recorded.
        QVERIFY(t->FRARAZAOSOCIAL->PESQUISA->aguardarPesquisa());
    }

    // Both boxes are filled directly and not by keys, so the screen's key handling plays no part.
    // An empty argument leaves the box empty, which the tests of missing input rely on.
    void redigir(Tela *t, const QString &assunto = u"ASSUNTO TESTE"_s, const QString &texto = u"TEXTO TESTE"_s)
    {
        t->TXTASSUNTOPRI->setText(assunto);
        t->TXTASSUNTO->setPlainText(texto);
    }

    void abrirMensagem(Tela *t, int nr)
    {
        // The row is looked up in the list as last loaded, so the message has to be in the mailbox
        // now shown. With none found, the check ends the helper before the double click.
        const int l = linhaDaMensagem(t->GRIDCORREIO, nr);
        QVERIFY2(l > 0, "message not listed");
        // The handler takes no argument and works on the grid's current row, so the row has to be
        // set before it is called.
        t->GRIDCORREIO->definirLinhaAtual(l);
        t->GRIDCORREIO_DblClick();
    }

private Q_SLOTS:
    // The sender search's caption and "LIMPAR PESQUISA" run under the screen's own tags.
    void legendasDaBusca()
    {
        Tela *t = abrir();
        QVERIFY(t->FRARAZAOSOCIAL);
        teste::conferirLegendasGuardadas(*t, *t->FRARAZAOSOCIAL->PESQUISA->FRAGRID, QStringLiteral("P029064"),
                                         QStringLiteral("P029045"));
    }

    void initTestCase()
    {
        // With the clock at 10:00:00 on 2024-03-15, a message sent by a test is stored as
        // "2024-03-15|10:00:00". The session date is the same day, so dates taken from either
        // source agree. A test that moves the clock has to put it back, since this runs once.
        db::definirRelogio([] { return QDateTime(QDate(2024, 3, 15), QTime(10, 0, 0)); });
        sessao_.CUS = 7;
        sessao_.usuario = u"ANA CORREIO"_s;
        sessao_.data = QDate(2024, 3, 15);
        // ON DUPLICATE KEY UPDATE and INSERT IGNORE let the script run on a database that already
        // holds these rows. Postal code 01001-000 leads through district SE to city 3550308, and
        // from there to state SP and area code 11. The number 9101 is a district, a postal-code
        // row and a client in separate tables, so its meaning in a check depends on the field.
        // Users 501 and 502 share a name on purpose, and user 504 is stored as deleted.
        rodar(u"INSERT INTO SIS_SRS_USUARIO (CUS, NOME, IDtRS, cRS, SIT_REG) VALUES "
              "(7, 'ANA CORREIO', 3, NULL, 'E'), (501, 'JOAO SILVA', 3, NULL, 'E'), (502, 'JOAO SILVA', 3, NULL, 'E'), "
              "(503, 'MARIA', 3, NULL, 'E'), (504, 'USUARIO EXCLUIDO', 3, NULL, 'X') "
              "ON DUPLICATE KEY UPDATE NOME = VALUES(NOME), SIT_REG = VALUES(SIT_REG);"
              "INSERT INTO ZTR_UF (cUF, UF, ESTADO, SIT_REG) VALUES (35, 'SP', 'SAO PAULO', 'E') "
              "ON DUPLICATE KEY UPDATE UF = VALUES(UF);"
              "INSERT INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (3550308, 'SAO PAULO', 35, 'E') "
              "ON DUPLICATE KEY UPDATE CIDADE = VALUES(CIDADE), cUF = VALUES(cUF);"
              "INSERT INTO ztr_cidade_ddd (cMun, DDD, SIT_REG) VALUES (3550308, '11', 'E') "
              "ON DUPLICATE KEY UPDATE DDD = VALUES(DDD);"
              "INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun, SIT_REG) VALUES (9101, 'SE', 3550308, 'E') "
              "ON DUPLICATE KEY UPDATE BAIRRO = VALUES(BAIRRO);"
              "INSERT INTO ZTR_CEP (IDcep, CEP, ENDERECO, cBAIRRO, SIT_REG) VALUES "
              "(9101, '01001-000', 'PRACA DA SE', 9101, 'E'), (91103, '01001-003', 'RUA DO OUTRO', 9101, 'E') "
              "ON DUPLICATE KEY UPDATE CEP = VALUES(CEP);"
              "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES "
              "(9101, 'CLIENTE CORREIO LTDA', 1, 'E') ON DUPLICATE KEY UPDATE RAZAO_SOCIAL = VALUES(RAZAO_SOCIAL);"
              "INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES "
              "(9102, 'FORNECEDOR CORREIO LTDA', 4, 'E') ON DUPLICATE KEY UPDATE RAZAO_SOCIAL = VALUES(RAZAO_SOCIAL);"
              "INSERT IGNORE INTO SIS_RS_FORNECEDOR_CPRA (CRS, SIT_REG) VALUES (9102, 'E')"_s);
    }

    void init()
    {
        // Checks such as COUNT(*) equal to "0", and the fixed message numbers, count on these two
        // tables starting empty. The seeded tables are left alone, so a test that changes one of
        // them has to undo its change itself.
        teste::BancoTeste::atual().limpar(u"arventis"_s, {u"SIS_CORREIO"_s, u"SIS_CORREIO_ARQPOSICAO"_s});
    }

    void cleanup()
    {
        // The window goes first, so whatever its destruction still records is cleared with the
        // rest. The next test then starts without old boxes or queued replies.
        tela_.reset();
        svc().limpar();
    }

    // "AJUDA" hands the help window nothing of the screen: it gets the last title
    // handed over in the run, as from the main menu.
    void ajudaSemTituloProprio_data()
    {
        teste::linhasDoUltimoTitulo();
    }
    void ajudaSemTituloProprio()
    {
        QFETCH(QString, ultimo);
        // The counter has to exist before the help button is pressed, so it is made before the
        // window. The expected title is the very one fed in: a title set by this screen would show
        // up as a difference.
        const teste::AjudaContada ajuda;
        Tela *t = abrir();
        QCOMPARE(teste::tituloDaAjuda(ajuda, t->botao(Tela::Botao::BTAJUDA), ultimo), ultimo);
    }

    void abreNaCaixaDeMensagensNovas()
    {
        // One unread message for the session user is enough for the whole opening state: mailbox,
        // order, columns, notice, count and buttons.
        mensagem(9001, 7, 925);
        Tela *t = abrir();
        QCOMPARE(t->windowTitle(), u"CORREIO INTERNO DO SISTEMA ARVENTIS"_s);
        QCOMPARE(t->LBLPROCESSO, u"CONSULTAR"_s);
        QCOMPARE(t->textoPSE(), u"4890"_s);
        QCOMPARE(t->CMBSEL->currentText(), u"CONSULTAR"_s);
        QVERIFY(t->CMBSEL->findText(u"ANOTAR"_s) >= 0);
        QCOMPARE(t->CMBOPCAO->currentText(), u"MENSAGEM MOVAS"_s);
        QCOMPARE(t->CMBORDENAR->currentText(), u"NOME"_s);
        QCOMPARE(t->TABGERAL->currentIndex(), int(Tela::ABA_LISTA));
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::ABA_NOVA));
        QCOMPARE(t->GRIDCORREIO->linhasDados(), 1);
        // This fixes the column order the other tests rely on: column 5 is the situation text and
        // column 7 the message number. Stored priority 2 shows as "2-URGENTE" and the date
        // 2024-03-14 as 14/03/2024.
        QCOMPARE(t->GRIDCORREIO->textosLinha(1),
                 (QStringList{u"2-URGENTE"_s, u"REMETENTE"_s, u"14/03/2024"_s, u"08:30:00"_s, u"ASSUNTO 9001"_s,
                              u"MSG NOVA"_s, u"REDATOR"_s, u"9001"_s}));
        QCOMPARE(t->LBLAJUDA->text(),
                 u"TEM MENSAGEM(S) NOVA(S) PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER"_s);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram selecionados >> 1 Items"_s);
        QVERIFY(t->BTCANCELAR->isVisible());
        QVERIFY(t->BtImp->isVisible());
        // "Enviar" belongs to writing and "Ler" to an open message, so neither shows while the
        // mailbox is just listed.
        QVERIFY(!t->BTENVIAR->isVisible());
        QVERIFY(!t->BTLER->isVisible());
        // The news of unread mail goes to the help label, not to a message box.
        QVERIFY(svc().mensagens.vistas().empty());
    }

    // The mailbox step missing from the process table: the list shows the lookup's
    // "SEM PSE", the step is 0 and the screen stays at its start.
    void passoDaCaixaAusente()
    {
        auto &b = teste::BancoTeste::atual();
        // This database is not cleared between tests, and a failed check leaves the function at
        // once. The guard puts the row back in either case; without it, the tests that expect step
        // 4890 would fail after this one.
        const auto restaurar = qScopeGuard([&b] {
            b.executarScript(u"arventis_doc"_s, u"UPDATE arventis_doc_pse_processo SET SIT_REG = 'E' WHERE PSE = 4890"_s);
        });
        b.executarScript(u"arventis_doc"_s, u"UPDATE arventis_doc_pse_processo SET SIT_REG = 'X' WHERE PSE = 4890"_s);
        Tela *t = abrir();
        QCOMPARE(t->CMBSEL->currentText(), u"SEM PSE"_s);
        QCOMPARE(t->textoPSE(), u"0"_s);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
    }

    // The screen's own title: the mailbox only when unread mail waits.
    void proprioTituloSemCorreioNovoFicaNoInicio()
    {
        // The mailbox is empty at this point, so the window stays at its start with the option
        // frame showing and the tabs hidden.
        Tela *t = abrir(Tela::tituloProprio());
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QVERIFY(t->FRADADOS->isVisible());
        QVERIFY(!t->TABGERAL->isVisible());
        QCOMPARE(t->LBLAJUDA->text(), u"SELECIONE UMA DAS OPÇOES , E SIGA A TELA DE AJUDA"_s);
        mensagem(9002, 7, 925);
        // A message has arrived since the window opened. Cancel looks for unread mail again, so
        // the same window now goes to the mailbox without being opened anew.
        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"CONSULTAR"_s);
    }

    void caixas_data()
    {
        // The numbers stand in ascending order and the test turns them round before comparing.
        // Pending covers new and read together. Messages 9014 and 9015 occur in no row: one is
        // deleted, the other addressed to user 503.
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QStringList>("mensagens");
        QTest::newRow("new") << u"MENSAGEM MOVAS"_s << QStringList{u"9011"_s};
        QTest::newRow("read") << u"MENSAGEM LIDAS"_s << QStringList{u"9012"_s};
        QTest::newRow("archived") << u"MENSAGEM ARQUIVADAS"_s << QStringList{u"9013"_s};
        QTest::newRow("pending") << u"MENSAGEM PENDENTE"_s << QStringList{u"9011"_s, u"9012"_s};
        QTest::newRow("all") << u"TODAS MENSAGEM"_s << QStringList{u"9011"_s, u"9012"_s, u"9013"_s};
        QTest::newRow("selected") << u"SELECIONAR MENSAGEM"_s << QStringList{u"9011"_s, u"9012"_s, u"9013"_s};
    }
    void caixas()
    {
        QFETCH(QString, caixa);
        QFETCH(QStringList, mensagens);
        // The sender names run against the numbers, so ordering by name cannot be mistaken for
        // ordering by number. For the pending mailbox, 9012 from "B" comes before 9011 from "C",
        // which is the reverse of the data row.
        mensagem(9011, 7, 925, u"E"_s, u"C"_s);
        mensagem(9012, 7, 926, u"E"_s, u"B"_s);
        mensagem(9013, 7, 928, u"E"_s, u"A"_s);
        mensagem(9014, 7, 925, u"X"_s);
        mensagem(9015, 503, 925);
        Tela *t = abrir();
        escolher(t->CMBOPCAO, caixa);
        QStringList listadas;
        for (int i = 1; i <= t->GRIDCORREIO->linhasDados(); ++i)
            listadas << t->GRIDCORREIO->texto(i, 7);
        // Ordered by the sender's name.
        std::reverse(mensagens.begin(), mensagens.end());
        QCOMPARE(listadas, mensagens);
        // Coloured cell by cell, the list ends on the last message's last column,
        // with the first column still in view.
        QCOMPARE(t->GRIDCORREIO->linhaAtual(), t->GRIDCORREIO->linhasDados());
        QCOMPARE(t->GRIDCORREIO->colunaAtual(), t->GRIDCORREIO->colunas() - 1);
        QCOMPARE(t->GRIDCORREIO->columnViewportPosition(0), 0);
    }

    // "EMITENTE" orders by the writer, "EMISSÃO" by the date, "NOME" by the sender;
    // choosing an order reloads nothing until the next load. An archived message
    // reads "MSG LIDA". A mailbox emptied since its last load shows its heading
    // alone, no print and a count of none, never the last load's.
    void ordensESituacoesDaCaixa()
    {
        mensagem(9021, 7, 925, u"E"_s, u"B"_s);
        mensagem(9022, 7, 928, u"E"_s, u"A"_s);
        mensagem(9023, 7, 926, u"E"_s, u"C"_s);
        // Each order gets a sequence of its own. By sender (A, B, C) the list is 9022, 9021, 9023;
        // by writer (RX, RY, RZ) it is 9023, 9022, 9021; by date it runs from 9021 on the 10th
        // through 9023 on the 11th to 9022 on the 12th.
        rodar(u"UPDATE SIS_CORREIO SET NOME_REDATOR = CASE NR_MSG WHEN 9021 THEN 'RZ' WHEN 9022 THEN 'RY' ELSE 'RX' "
              "END, DT_EM = CASE NR_MSG WHEN 9021 THEN '2024-03-10' WHEN 9022 THEN '2024-03-12' ELSE '2024-03-11' END"_s);
        Tela *t = abrir();
        // Reads the grid afresh at each call, as "number:situation", so a single comparison covers
        // order and status text together.
        const auto listadas = [t] {
            QStringList l;
            for (int i = 1; i <= t->GRIDCORREIO->linhasDados(); ++i)
                l << t->GRIDCORREIO->texto(i, 7) + u':' + t->GRIDCORREIO->texto(i, 5);
            return l;
        };
        escolher(t->CMBOPCAO, u"TODAS MENSAGEM"_s);
        QCOMPARE(listadas(), (QStringList{u"9022:MSG LIDA"_s, u"9021:MSG NOVA"_s, u"9023:MSG LIDA"_s}));
        escolher(t->CMBORDENAR, u"EMITENTE"_s);
        QCOMPARE(listadas(), (QStringList{u"9022:MSG LIDA"_s, u"9021:MSG NOVA"_s, u"9023:MSG LIDA"_s}));
        // This mailbox is already the current entry. Picking it again still loads the list, and it
        // is this load that applies the writer's order.
        escolher(t->CMBOPCAO, u"TODAS MENSAGEM"_s);
        QCOMPARE(listadas(), (QStringList{u"9023:MSG LIDA"_s, u"9022:MSG LIDA"_s, u"9021:MSG NOVA"_s}));
        escolher(t->CMBORDENAR, u"EMISSÃO"_s);
        escolher(t->CMBOPCAO, u"MENSAGEM PENDENTE"_s);
        // The archived message 9022 is not pending, so two rows remain in date order and the count
        // follows them.
        QCOMPARE(listadas(), (QStringList{u"9021:MSG NOVA"_s, u"9023:MSG LIDA"_s}));
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram selecionados >> 2 Items"_s);
        QVERIFY(t->BtImp->isVisible());
        // Another workstation archives both meanwhile.
        rodar(u"UPDATE SIS_CORREIO SET SPS = 928 WHERE NR_MSG IN (9021, 9023)"_s);
        escolher(t->CMBOPCAO, u"MENSAGEM PENDENTE"_s);
        // The list, the print button and the count each have to be reset by a load that finds
        // nothing. Otherwise the two rows and the "2 Items" of the load before would remain on
        // screen.
        QCOMPARE(t->GRIDCORREIO->linhasDados(), 0);
        QVERIFY(!t->BtImp->isVisible());
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram selecionados >> 0 Items"_s);
        QCOMPARE(t->LBLAJUDA->text(), u"CORREIO INTERNO - NÃO HA NENHUMA MENSAGEM PENDENTE NO MOMENTO"_s);
        QCOMPARE(t->LBLAJUDA->palette().color(QPalette::Window), QColor(255, 192, 192));
    }

    void caixaVaziaDizSeuNome()
    {
        // No message is stored, so the opening load finds nothing. The notice names the mailbox
        // shown: other tests expect wordings of their own for the pending and the read one.
        Tela *t = abrir();
        QCOMPARE(t->GRIDCORREIO->linhasDados(), 0);
        QCOMPARE(t->LBLAJUDA->text(), u"CORREIO INTERNO - NÃO HA NENHUMA MENSAGEM NOVA NO MOMENTO"_s);
        QCOMPARE(t->LBLAJUDA->palette().color(QPalette::Window), QColor(255, 192, 192));
        QVERIFY(!t->BtImp->isVisible());
    }

    void envioPorTipoDeRemetente_data()
    {
        // The expected text is the stored row as linha joins it: addressee, sender kind, writer,
        // sender name, postal-code row, number, complement, priority, user, date, time, status and
        // record state. The writer stays ANA CORREIO in the three rows, while the sender's name
        // follows the kind chosen. A postal-code row is stored here for the new contact alone.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("gravada");
        QTest::newRow("user") << u"USUARIO SELECIONADO"_s
                              << u"503|1|ANA CORREIO|ANA CORREIO|NULL|NULL|NULL|1|7|2024-03-15|10:00:00|925|E"_s;
        QTest::newRow("party") << u"RAZÃO SOCIAL"_s
                               << u"503|2|ANA CORREIO|CLIENTE CORREIO LTDA|NULL|NULL|NULL|1|7|2024-03-15|10:00:00|925|E"_s;
        QTest::newRow("new contact")
            << u"NOVO CONTATO"_s << u"503|3|ANA CORREIO|PEDRO CONTATO|9101|120|FUNDOS|1|7|2024-03-15|10:00:00|925|E"_s;
    }
    void envioPorTipoDeRemetente()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, gravada);
        Tela *t = anotar(tipo);
        // The combo shows a name, but it is this code that gets stored, so it is checked before
        // anything is sent.
        QCOMPARE(t->LBLcUS_Dest->text(), u"503"_s);
        QVERIFY(t->TABGERAL->isTabVisible(Tela::ABA_MENSAGEM));
        if (tipo == u"RAZÃO SOCIAL") {
            // Each sender kind brings forward the tab with its own input: the party search, the
            // contact form or, for the user, the message itself.
            QCOMPARE(t->TABGERAL->currentIndex(), int(Tela::ABA_RAZAO));
            pesquisarParte(t, u"CLIENTE"_s, u"CLIENTE CORREIO"_s);
            // The click on the result row chooses the party. Its name then becomes the stored
            // NOME_EMITENTE.
            teste::clicarLinha(t->FRARAZAOSOCIAL->PESQUISA->GRIDDADOS, 1);
            QCOMPARE(t->FRARAZAOSOCIAL->LBLCRS, u"9101"_s);
            QCOMPARE(t->FRARAZAOSOCIAL->LBLRAZAOSOCIAL->text(), u"CLIENTE CORREIO LTDA"_s);
        } else if (tipo == u"NOVO CONTATO") {
            QCOMPARE(t->TABGERAL->currentIndex(), int(Tela::ABA_CONTATO));
            QVERIFY(t->CMBCIDADE->findText(u"SAO PAULO"_s) >= 0);
            t->TXTCONTATO->setText(u"PEDRO CONTATO"_s);
            // A new contact with an untouched phone box is stopped at sending, so some digits are
            // needed here even though the phone is not among the columns compared.
            QTest::keyClicks(t->MSKTEL, u"12345678"_s);
            QTest::keyClicks(t->MSKCEP, u"01001000"_s);
            // Enter runs the lookup. From the digits 01001000 it finds postal-code row 9101 and
            // fills in street, district, city, state and area code.
            QTest::keyClick(t->MSKCEP, Qt::Key_Return);
            QCOMPARE(t->LBLIDcep->text(), u"9101"_s);
            QCOMPARE(t->TXTENDERECO->text(), u"PRACA DA SE"_s);
            QCOMPARE(t->TXTBAIRRO->text(), u"SE"_s);
            QCOMPARE(t->CMBCIDADE->currentText(), u"SAO PAULO"_s);
            QCOMPARE(t->LBLUF->text(), u"SP"_s);
            QCOMPARE(t->TXTDDD->text(), u"11"_s);
            // Number and complement are not part of a postal-code row, so they are typed by hand
            // and stored beside its code.
            t->TXTNUMERO->setText(u"120"_s);
            t->TXTCOMPLEMENTO->setText(u"FUNDOS"_s);
        } else {
            QCOMPARE(t->TABGERAL->currentIndex(), int(Tela::ABA_MENSAGEM));
        }
        redigir(t);
        QTest::mouseClick(t->BTENVIAR, Qt::LeftButton);
        // A box that should not have come is quoted in the failure text, which tells at once which
        // check stopped the sending.
        QVERIFY2(svc().mensagens.vistas().empty(), qPrintable(svc().mensagens.ultimoTexto()));
        // A number above 0 shows that the sending stored a message. The queries below use it as
        // their key.
        QVERIFY(t->ultimaMensagem() > 0);
        QCOMPARE(linha(u"SELECT cUS_Dest, IDtREMT, NOME_REDATOR, NOME_EMITENTE, IDcep, NUMERO, COMPLEMENTO, sMSG, CUS, "
                       "DT_EM, HR_EM, SPS, SIT_REG FROM SIS_CORREIO WHERE NR_MSG = %1"_s.arg(t->ultimaMensagem())),
                 gravada);
        QCOMPARE(linha(u"SELECT ASSUNTO, TEXTO FROM SIS_CORREIO WHERE NR_MSG = %1"_s.arg(t->ultimaMensagem())),
                 u"ASSUNTO TESTE|TEXTO TESTE"_s);
        // Back to the writer's own mailbox, where the message is not.
        QCOMPARE(t->LBLPROCESSO, u"CONSULTAR"_s);
        QCOMPARE(linhaDaMensagem(t->GRIDCORREIO, t->ultimaMensagem()), 0);
        // The new message has status 925, so its addressee now has unread mail.
        QVERIFY(db::VERIFICAR_CORREIO(503));
    }

    // A later sender kind brings its own tab forward and hides none that an
    // earlier kind brought: the tabs only come, as the kinds ask for them.
    void outroTipoNaoEscondeAbas()
    {
        Tela *t = anotar(u"RAZÃO SOCIAL"_s);
        QVERIFY(t->TABGERAL->isTabVisible(Tela::ABA_RAZAO));
        // The second choice is made on the same open window. That is the point: the party tab is
        // still there from the first choice and has to survive this one.
        escolher(t->CMBTIPO_REMETENTE, u"NOVO CONTATO"_s);
        QVERIFY(t->TABGERAL->isTabVisible(Tela::ABA_RAZAO));
        QVERIFY(t->TABGERAL->isTabVisible(Tela::ABA_CONTATO));
        escolher(t->CMBTIPO_REMETENTE, u"USUARIO SELECIONADO"_s);
        QCOMPARE(t->LBLIDtREMT->text(), u"1"_s);
        QCOMPARE(t->TABGERAL->currentIndex(), int(Tela::ABA_MENSAGEM));
        QVERIFY(t->TABGERAL->isTabVisible(Tela::ABA_RAZAO));
        QVERIFY(t->TABGERAL->isTabVisible(Tela::ABA_CONTATO));
        // Tested against its own tab page because another tab is in front: isVisible would be
        // false for a frame on a page that is not current, even though nothing hid the frame
        // itself.
        QVERIFY(t->FRARAZAOSOCIAL->isVisibleTo(t->TABGERAL->widget(Tela::ABA_RAZAO)));
    }

    // An address typed on the contact tab, which stays in sight when another
    // sender kind is chosen after it, is stored with the message of that kind too.
    void enderecoDoContatoFicaComOutroTipo()
    {
        Tela *t = anotar(u"NOVO CONTATO"_s);
        QTest::keyClicks(t->MSKCEP, u"01001000"_s);
        // Enter ties the box to postal-code row 9101 before the sender kind changes.
        QTest::keyClick(t->MSKCEP, Qt::Key_Return);
        QCOMPARE(t->LBLIDcep->text(), u"9101"_s);
        t->TXTNUMERO->setText(u"120"_s);
        t->TXTCOMPLEMENTO->setText(u"FUNDOS"_s);
        escolher(t->CMBTIPO_REMETENTE, u"USUARIO SELECIONADO"_s);
        QVERIFY(t->TABGERAL->isTabVisible(Tela::ABA_CONTATO));
        redigir(t);
        QTest::mouseClick(t->BTENVIAR, Qt::LeftButton);
        QVERIFY2(svc().mensagens.vistas().empty(), qPrintable(svc().mensagens.ultimoTexto()));
        // The sender is the user, kind 1, yet the three address columns hold what was entered on
        // the contact tab.
        QCOMPARE(linha(u"SELECT IDtREMT, NOME_EMITENTE, IDcep, NUMERO, COMPLEMENTO FROM SIS_CORREIO WHERE NR_MSG = %1"_s
                           .arg(t->ultimaMensagem())),
                 u"1|ANA CORREIO|9101|120|FUNDOS"_s);
    }

    // Another code typed over the one looked up, without Enter: the message
    // carries the row of the code the box shows (none for a code not
    // registered), never the row of the code looked up before.
    void cepDigitadoSemEnter_data()
    {
        // The first code looked up is 01001-000, row 9101. Typing 01001-003 over it has to store
        // row 91103, an unregistered code has to store NULL, and the same digits typed again have
        // to give 9101 once more.
        QTest::addColumn<QString>("cep");
        QTest::addColumn<QString>("guardado");
        QTest::newRow("registered code") << u"01001003"_s << u"91103"_s;
        QTest::newRow("code not registered") << u"99999999"_s << u"NULL"_s;
        QTest::newRow("same code again") << u"01001000"_s << u"9101"_s;
    }
    void cepDigitadoSemEnter()
    {
        QFETCH(QString, cep);
        QFETCH(QString, guardado);
        Tela *t = anotar(u"NOVO CONTATO"_s);
        QTest::keyClicks(t->MSKCEP, u"01001000"_s);
        QTest::keyClick(t->MSKCEP, Qt::Key_Return);
        QCOMPARE(t->LBLIDcep->text(), u"9101"_s);
        t->TXTNUMERO->setText(u"120"_s);
        // The box is emptied first so that the new digits fill the mask from its start and do not
        // mix with the old code.
        t->MSKCEP->esvaziar();
        QTest::keyClicks(t->MSKCEP, cep);
        // No Enter follows the new code, so the row has to be brought into line with the box
        // without it. Changing to the user kind also means that no contact name or phone is needed
        // to send.
        escolher(t->CMBTIPO_REMETENTE, u"USUARIO SELECIONADO"_s);
        redigir(t);
        QTest::mouseClick(t->BTENVIAR, Qt::LeftButton);
        QVERIFY2(svc().mensagens.vistas().empty(), qPrintable(svc().mensagens.ultimoTexto()));
        // The house number belongs to the typed address and not to the code, so 120 stays in each
        // of the three cases.
        QCOMPARE(linha(u"SELECT IDcep, NUMERO FROM SIS_CORREIO WHERE NR_MSG = %1"_s.arg(t->ultimaMensagem())),
                 guardado + u"|120"_s);
    }

    // Choosing the party kind again refills the party kinds once and brings the
    // option frame back; the party chosen stays chosen and shown.
    void razaoDeNovoGuardaAParte()
    {
        Tela *t = anotar(u"RAZÃO SOCIAL"_s);
        pesquisarParte(t, u"CLIENTE"_s, u"CLIENTE CORREIO"_s);
        teste::clicarLinha(t->FRARAZAOSOCIAL->PESQUISA->GRIDDADOS, 1);
        QCOMPARE(t->FRARAZAOSOCIAL->LBLCRS, u"9101"_s);
        // The kind is already the current one; picking it again runs its handling a second time
        // with a party chosen.
        escolher(t->CMBTIPO_REMETENTE, u"RAZÃO SOCIAL"_s);
        // Four entries show that the list was refilled and not added to, which would give eight.
        // The kind goes back to blank while the party chosen under it remains.
        QCOMPARE(t->FRARAZAOSOCIAL->CMBTIPORAZAO->count(), 4);
        QCOMPARE(t->FRARAZAOSOCIAL->CMBTIPORAZAO->currentText(), QString());
        QVERIFY(t->FRARAZAOSOCIAL->FRAOPCSTRAZAO->isVisible());
        QCOMPARE(t->FRARAZAOSOCIAL->LBLCRS, u"9101"_s);
        QCOMPARE(t->FRARAZAOSOCIAL->LBLRAZAOSOCIAL->text(), u"CLIENTE CORREIO LTDA"_s);
        QVERIFY(t->FRARAZAOSOCIAL->FRAMOSTRAR->isVisible());
    }

    // A kind chosen after the list was filled leaves the list as it is; a row
    // clicked then is the party of the register it was listed from, not another
    // party holding its code in the register now chosen.
    void linhaDoRegistroListado_data()
    {
        // The column "depois" is the kind chosen after the list was filled. The other expected
        // values belong to the register in "listado": kind 1 for clients and 4 for suppliers.
        QTest::addColumn<QString>("listado");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("depois");
        QTest::addColumn<QString>("crs");
        QTest::addColumn<QString>("idtRS");
        QTest::addColumn<QString>("mostrado");
        QTest::newRow("clients, then suppliers") << u"CLIENTE"_s << u"CLIENTE CORREIO"_s << u"FORNECEDOR"_s
                                                 << u"9101"_s << u"1"_s << u"CLIENTE CORREIO LTDA"_s;
        QTest::newRow("suppliers, then clients") << u"FORNECEDOR"_s << u"FORNECEDOR CORREIO"_s << u"CLIENTE"_s
                                                 << u"9102"_s << u"4"_s << u"FORNECEDOR CORREIO LTDA"_s;
    }
    void linhaDoRegistroListado()
    {
        QFETCH(QString, listado);
        QFETCH(QString, nome);
        QFETCH(QString, depois);
        QFETCH(QString, crs);
        QFETCH(QString, idtRS);
        QFETCH(QString, mostrado);
        // Each code is held by another firm in the other register.
        rodar(u"INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES (9101, 'OUTRA FIRMA', 4, 'E');"
              "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES (9102, 'OUTRA FIRMA', 1, 'E')"_s);
        // The party tables are not emptied between tests. The guard removes the two extra firms
        // even if a check fails, so later searches do not meet them.
        const auto apagar = qScopeGuard([] {
            rodar(u"DELETE FROM SIS_RS_FORNECEDOR WHERE CRS = 9101; DELETE FROM SIS_RS_CLIENTE WHERE CRS = 9102"_s);
        });
        Tela *t = anotar(u"RAZÃO SOCIAL"_s);
        pesquisarParte(t, listado, nome);
        QCOMPARE(t->FRARAZAOSOCIAL->PESQUISA->GRIDDADOS->linhasDados(), 1);
        escolher(t->FRARAZAOSOCIAL->CMBTIPORAZAO, depois);
        // The list still holds its row, so changing the kind neither cleared it nor searched
        // again.
        QCOMPARE(t->FRARAZAOSOCIAL->PESQUISA->GRIDDADOS->linhasDados(), 1);
        teste::clicarLinha(t->FRARAZAOSOCIAL->PESQUISA->GRIDDADOS, 1);
        QCOMPARE(t->FRARAZAOSOCIAL->LBLCRS, crs);
        // A lookup by the kind now chosen would find "OUTRA FIRMA" under the same code. The listed
        // name together with the listed kind shows that the row kept its own register.
        QCOMPARE(t->FRARAZAOSOCIAL->LBLRAZAOSOCIAL->text(), mostrado);
        QCOMPARE(t->FRARAZAOSOCIAL->LBLIDtRS, idtRS);
        QVERIFY2(svc().mensagens.vistas().empty(), qPrintable(svc().mensagens.ultimoTexto()));
    }

    void doisUsuariosDeUmNome_data()
    {
        // The column "ordem" is the place among the entries named JOAO SILVA. The first is
        // expected to be user 501 and the second 502, so the combo has to list equal names in that
        // order.
        QTest::addColumn<int>("ordem");
        QTest::addColumn<QString>("destino");
        QTest::newRow("first") << 0 << u"501"_s;
        QTest::newRow("second") << 1 << u"502"_s;
    }
    void doisUsuariosDeUmNome()
    {
        QFETCH(int, ordem);
        QFETCH(QString, destino);
        Tela *t = abrir();
        escolher(t->CMBSEL, u"ANOTAR"_s);
        // A search by text would give the first match alone, so the positions of both namesakes
        // are collected by walking the list.
        QList<int> joao;
        for (int i = 0; i < t->CMBDESTINATARIO->count(); ++i)
            if (t->CMBDESTINATARIO->itemText(i) == u"JOAO SILVA")
                joao << i;
        QCOMPARE(joao.size(), 2);
        QCOMPARE(t->CMBDESTINATARIO->findText(u"USUARIO EXCLUIDO"_s), -1);
        t->CMBDESTINATARIO->setCurrentIndex(joao.at(ordem));
        // In Qt, setCurrentIndex does not emit activated, which stands for a choice made by the
        // user. It is therefore sent by hand, with the index that tells the two namesakes apart.
        Q_EMIT t->CMBDESTINATARIO->activated(joao.at(ordem));
        QCOMPARE(t->LBLcUS_Dest->text(), destino);
        QCOMPARE(t->LBLDESTINATARIO->text(), u"JOAO SILVA"_s);
        QCOMPARE(t->LBLDESTINATARIO->toolTip(), u"RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM DUPLO CLICK NO LABEL"_s);
        escolher(t->CMBTIPO_REMETENTE, u"USUARIO SELECIONADO"_s);
        redigir(t);
        QTest::mouseClick(t->BTENVIAR, Qt::LeftButton);
        // The stored code has to be that of the entry picked. Looking the name up again at sending
        // could not tell 501 from 502.
        QCOMPARE(linha(u"SELECT cUS_Dest FROM SIS_CORREIO WHERE NR_MSG = %1"_s.arg(t->ultimaMensagem())), destino);
    }

    void verificacoesDoEnvio_data()
    {
        // Rows 1 to 8 name the box expected for one missing piece of input. The last row leaves
        // everything out and expects the addressee's box, which fixes that check as coming before
        // the one for the subject. A missing contact name gives the same text as a missing party.
        QTest::addColumn<QString>("destinatario"); // chosen, typed or empty
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("razao");
        QTest::addColumn<QString>("contato");
        QTest::addColumn<QString>("fone");
        QTest::addColumn<QString>("assunto");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("titulo");
        // The title splits the checks in two groups: addressee and sender use the default title,
        // subject and text the longer one. The test derives the expected icon from it.
        const QString aviso = u"ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"_s;
        const QString padrao = ui::tituloPadrao();
        QTest::newRow("1 no addressee") << QString() << QString() << QString() << QString() << QString() << u"A"_s
                                        << u"T"_s << u"FAVOR INFORMAR O DESTINATARIO"_s << padrao;
        QTest::newRow("2 typed addressee")
            << u"FULANO"_s << QString() << QString() << QString() << QString() << u"A"_s << u"T"_s
            << u"FAVOR INFORMAR O DESTINATARIO,SEU CODIGO SELECIONE O NO COMBO"_s << padrao;
        QTest::newRow("3 no party kind") << u"MARIA"_s << u"RAZÃO SOCIAL"_s << QString() << QString() << QString()
                                         << u"A"_s << u"T"_s << u"FAVOR INFORMAR O TIPO DA RAZAO SOCIAL"_s << padrao;
        QTest::newRow("4 no party") << u"MARIA"_s << u"RAZÃO SOCIAL"_s << u"CLIENTE"_s << QString() << QString()
                                    << u"A"_s << u"T"_s << u"FAVOR INFORMAR A RAZAO SOCIAL DO EMITENTE"_s << padrao;
        QTest::newRow("5 no contact") << u"MARIA"_s << u"NOVO CONTATO"_s << QString() << QString() << u"12345678"_s
                                      << u"A"_s << u"T"_s << u"FAVOR INFORMAR A RAZAO SOCIAL DO EMITENTE"_s << padrao;
        QTest::newRow("6 no phone") << u"MARIA"_s << u"NOVO CONTATO"_s << QString() << u"PEDRO"_s << QString()
                                    << u"A"_s << u"T"_s << u"FAVOR INFORMAR O TELEFONE PARA CONTATO"_s << padrao;
        QTest::newRow("7 no subject") << u"MARIA"_s << u"USUARIO SELECIONADO"_s << QString() << QString() << QString()
                                      << QString() << u"T"_s << u"FAVOR INFORMAR O ASSUNTO PRINCIPAL  !"_s << aviso;
        QTest::newRow("8 no text") << u"MARIA"_s << u"USUARIO SELECIONADO"_s << QString() << QString() << QString()
                                   << u"A"_s << QString() << u"FAVOR INFORMAR A MENSAGEM  !"_s << aviso;
        QTest::newRow("addressee before subject")
            << QString() << QString() << QString() << QString() << QString() << QString() << QString()
            << u"FAVOR INFORMAR O DESTINATARIO"_s << padrao;
    }
    void verificacoesDoEnvio()
    {
        QFETCH(QString, destinatario);
        QFETCH(QString, tipo);
        QFETCH(QString, razao);
        QFETCH(QString, contato);
        QFETCH(QString, fone);
        QFETCH(QString, assunto);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        QFETCH(QString, titulo);
        Tela *t = abrir();
        escolher(t->CMBSEL, u"ANOTAR"_s);
        // MARIA is picked from the list and so gets a code. Any other name is just typed into the
        // editable combo, which leaves a name without a code and leads to the box asking for a
        // choice from the combo.
        if (destinatario == u"MARIA")
            escolher(t->CMBDESTINATARIO, destinatario);
        else if (!destinatario.isEmpty())
            t->CMBDESTINATARIO->setEditText(destinatario);
        if (!tipo.isEmpty())
            escolher(t->CMBTIPO_REMETENTE, tipo);
        if (!razao.isEmpty())
            escolher(t->FRARAZAOSOCIAL->CMBTIPORAZAO, razao);
        t->TXTCONTATO->setText(contato);
        if (!fone.isEmpty())
            QTest::keyClicks(t->MSKTEL, fone);
        redigir(t, assunto, texto);
        QTest::mouseClick(t->BTENVIAR, Qt::LeftButton);
        QCOMPARE(svc().mensagens.ultimoTexto(), mensagem);
        QCOMPARE(svc().mensagens.vistas().back().titulo, titulo);
        // The sender checks are plain boxes; subject and text carry the information icon.
        QCOMPARE(svc().mensagens.vistas().back().icone,
                 titulo == ui::tituloPadrao() ? ui::Mensagens::Icone::Nenhum : ui::Mensagens::Icone::Informacao);
        QCOMPARE(svc().mensagens.vistas().back().botoes, ui::Mensagens::Botoes::Ok);
        // A refused sending leaves the window in writing mode and stores nothing, so the user can
        // complete the input and press the button again.
        QCOMPARE(t->LBLPROCESSO, u"INCLUIR"_s);
        QCOMPARE(linha(u"SELECT COUNT(*) FROM SIS_CORREIO"_s), u"0"_s);
        // The input stays on screen for the user to mend.
        QCOMPARE(t->TXTASSUNTOPRI->text(), assunto);
    }

    // Only an untouched phone box is a missing phone, and only an empty subject a
    // missing subject: some digits typed, or a subject of blanks, go through.
    void foneIncompletoEAssuntoEmBrancoPassam()
    {
        Tela *t = anotar(u"NOVO CONTATO"_s);
        t->TXTCONTATO->setText(u"PEDRO"_s);
        // Four digits fill part of the mask. The box then no longer counts as empty, which is the
        // one thing the phone check asks.
        QTest::keyClicks(t->MSKTEL, u"1234"_s);
        QVERIFY(!t->MSKTEL->vazia());
        redigir(t, u"   "_s);
        QTest::mouseClick(t->BTENVIAR, Qt::LeftButton);
        QVERIFY2(svc().mensagens.vistas().empty(), qPrintable(svc().mensagens.ultimoTexto()));
        QVERIFY(t->ultimaMensagem() > 0);
        QCOMPARE(linha(u"SELECT COUNT(*) FROM SIS_CORREIO"_s), u"1"_s);
        QCOMPARE(linha(u"SELECT NOME_EMITENTE, TEXTO FROM SIS_CORREIO WHERE NR_MSG = %1"_s.arg(t->ultimaMensagem())),
                 u"PEDRO|TEXTO TESTE"_s);
    }

    // A party removed from its register by another workstation after the search listed
    // it: "NAO HA DADOS NA TABELA !", no party is chosen, and "Enviar" asks for the
    // sender's name instead of sending a message from a sender of no name.
    void remetenteSumidoNaoVaiSemNome()
    {
        rodar(u"INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES "
              "(9105, 'CORREIO QUE SOME LTDA', 1, 'E')"_s);
        // The test deletes this client itself further down. The guard covers the case where a
        // check fails before that point.
        const auto apagar = qScopeGuard([] { rodar(u"DELETE FROM SIS_RS_CLIENTE WHERE CRS = 9105"_s); });
        Tela *t = anotar(u"RAZÃO SOCIAL"_s);
        pesquisarParte(t, u"CLIENTE"_s, u"CORREIO QUE SOME"_s);
        QCOMPARE(t->FRARAZAOSOCIAL->PESQUISA->GRIDDADOS->linhasDados(), 1);
        {
            // The block ends the second connection before the click, so the deletion is over and
            // done when the window looks for the client.
            db::Conexao outra = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
            outra.executar(u"DELETE FROM SIS_RS_CLIENTE WHERE CRS = ?"_s, {9105});
        }
        // The grid still shows the firm, but the click reads its register again by code and finds
        // no row. The code label therefore stays empty, and that is what the sending checks.
        teste::clicarLinha(t->FRARAZAOSOCIAL->PESQUISA->GRIDDADOS, 1);
        QCOMPARE(svc().mensagens.textos(), QStringList{u"NAO HA DADOS NA TABELA !"_s});
        QCOMPARE(t->FRARAZAOSOCIAL->LBLCRS, QString());
        redigir(t);
        // Cleared so that the next text read can come from the sending alone, not from the click
        // on the missing party.
        svc().mensagens.limpar();
        QTest::mouseClick(t->BTENVIAR, Qt::LeftButton);
        QCOMPARE(svc().mensagens.ultimoTexto(), u"FAVOR INFORMAR A RAZAO SOCIAL DO EMITENTE"_s);
        QCOMPARE(linha(u"SELECT COUNT(*) FROM SIS_CORREIO"_s), u"0"_s);
        QCOMPARE(t->LBLPROCESSO, u"INCLUIR"_s);
    }

    void fornecedorRecusadoPelaCompraNaoAparece_data()
    {
        // Supplier 9102 also stands in the purchase table SIS_RS_FORNECEDOR_CPRA. That matters at
        // step 1330, which refuses it, and not at step 4891.
        QTest::addColumn<int>("passo");
        QTest::addColumn<bool>("mostrado");
        QTest::newRow("mail step") << 4891 << true;
        QTest::newRow("purchase registration step") << 1330 << false;
    }
    void fornecedorRecusadoPelaCompraNaoAparece()
    {
        QFETCH(int, passo);
        QFETCH(bool, mostrado);
        Tela *t = anotar(u"RAZÃO SOCIAL"_s);
        // The step is changed on a window already in writing mode, so its value has to be looked
        // at when the row is clicked.
        t->PSE = passo;
        pesquisarParte(t, u"FORNECEDOR"_s, u"FORNECEDOR CORREIO"_s);
        teste::clicarLinha(t->FRARAZAOSOCIAL->PESQUISA->GRIDDADOS, 1);
        QCOMPARE(t->FRARAZAOSOCIAL->FRAMOSTRAR->isVisible(), mostrado);
        // A refused supplier must leave no code behind, since a code left here would count as a
        // chosen sender.
        QCOMPARE(t->FRARAZAOSOCIAL->LBLCRS, mostrado ? u"9102"_s : QString());
        if (mostrado) {
            QCOMPARE(t->FRARAZAOSOCIAL->LBLRAZAOSOCIAL->text(), u"FORNECEDOR CORREIO LTDA"_s);
            QVERIFY(svc().mensagens.vistas().empty());
        } else {
            QCOMPARE(svc().mensagens.ultimoTexto(),
                     u"ESTE FORNECEDOR JA POSSUI CADASTRO DE COMPRA,POR FAVOR UTILIZE A OPÇÃO MANUTENÇÃO "_s);
            QVERIFY(t->FRARAZAOSOCIAL->LBLRAZAOSOCIAL->text().isEmpty());
        }
    }

    void tipoSemRegistroNaoPesquisa_data()
    {
        // Both kinds are offered in the combo beside CLIENTE and FORNECEDOR, which makes the four
        // entries, but the screen has no register to search for them.
        QTest::addColumn<QString>("tipo");
        QTest::newRow("maker") << u"FABRICANTE"_s;
        QTest::newRow("employee") << u"FUNCIONARIO"_s;
    }
    void tipoSemRegistroNaoPesquisa()
    {
        QFETCH(QString, tipo);
        Tela *t = anotar(u"RAZÃO SOCIAL"_s);
        QCOMPARE(t->FRARAZAOSOCIAL->CMBTIPORAZAO->count(), 4);
        QVERIFY(!t->FRARAZAOSOCIAL->PESQUISA->isEnabled());
        escolher(t->FRARAZAOSOCIAL->CMBTIPORAZAO, tipo);
        QCOMPARE(svc().mensagens.ultimoTexto(), u"TIPO DE RAZAO SOCIAL NÃO LOCALIZADO!"_s);
        // After the refusal the search stays disabled, so nothing can be looked for under a kind
        // without a register. Picking CLIENTE next has to enable it, which shows that the refusal
        // does not stick.
        QVERIFY(!t->FRARAZAOSOCIAL->PESQUISA->isEnabled());
        escolher(t->FRARAZAOSOCIAL->CMBTIPORAZAO, u"CLIENTE"_s);
        QVERIFY(t->FRARAZAOSOCIAL->PESQUISA->isEnabled());
    }

    // The document search starts on the CPF: its box heads the tab order, unfocused.
    void documentoPeloCpf()
    {
        Tela *t = anotar(u"RAZÃO SOCIAL"_s);
        escolher(t->FRARAZAOSOCIAL->CMBTIPORAZAO, u"CLIENTE"_s);
        // The chain is taken before the click, because choosing the document option rearranges it.
        const QList<QWidget *> antes = cadeia(t);
        t->FRARAZAOSOCIAL->FRAOPCSTRAZAO->OPTPESQ_DOCUMENTO->click();
        QCOMPARE(t->FRARAZAOSOCIAL->FRAOPCSTRAZAO->CMBDOC->currentText(), u"CPF"_s);
        QCOMPARE(primeiroDaTabulacao(t), t->FRARAZAOSOCIAL->FRAOPCSTRAZAO->MSKCPF);
        QVERIFY(!t->FRARAZAOSOCIAL->FRAOPCSTRAZAO->MSKCPF->hasFocus());
        // Every control is still reached by Tab, once.
        QList<QWidget *> depois = cadeia(t), a = antes;
        // Both lists are sorted so that the comparison ignores the order, which is meant to
        // change. A control lost from the chain or linked into it twice still makes them differ.
        std::sort(depois.begin(), depois.end());
        std::sort(a.begin(), a.end());
        QCOMPARE(depois, a);
    }

    // An empty RG box takes its first key as typed and does nothing on Enter,
    // then digits only.
    void documentoLivreVazio()
    {
        Tela *t = anotar(u"RAZÃO SOCIAL"_s);
        escolher(t->FRARAZAOSOCIAL->CMBTIPORAZAO, u"CLIENTE"_s);
        partes::OpcoesPesquisaPartes *o = t->FRARAZAOSOCIAL->FRAOPCSTRAZAO;
        o->OPTPESQ_DOCUMENTO->click();
        escolher(o->CMBDOC, u"RG"_s);
        QVERIFY(o->TXTDOC->isVisible() && o->TXTDOC->text().isEmpty());
        // Emptied after the setup, so the check below speaks about Enter in the empty box alone.
        svc().mensagens.limpar();
        QTest::keyClick(o->TXTDOC, Qt::Key_Return);
        QVERIFY(svc().mensagens.vistas().empty());
        // The "A" passes as the first key of an empty box, the "b" is dropped because a letter is
        // no longer taken, and the "1" is a digit. What stays is "A1".
        QTest::keyClicks(o->TXTDOC, u"Ab1"_s);
        QCOMPARE(o->TXTDOC->text(), u"A1"_s);
    }

    // Every letter typed on the screen arrives as a capital, in the sender's
    // search boxes too.
    void maiusculasNaPesquisaDoRemetente()
    {
        Tela *t = anotar(u"RAZÃO SOCIAL"_s);
        escolher(t->FRARAZAOSOCIAL->CMBTIPORAZAO, u"CLIENTE"_s);
        QLineEdit *nome = t->FRARAZAOSOCIAL->PESQUISA->FRAGRID->TXTPESQUISA;
        // Typed as key presses on purpose: text set directly would not pass through the key
        // handling that makes the capitals.
        QTest::keyClicks(nome, u"cli"_s);
        QCOMPARE(nome->text(), u"CLI"_s);
        partes::OpcoesPesquisaPartes *o = t->FRARAZAOSOCIAL->FRAOPCSTRAZAO;
        o->OPTPESQ_DOCUMENTO->click();
        escolher(o->CMBDOC, u"RG"_s);
        QTest::keyClicks(o->TXTDOC, u"x1"_s);
        QCOMPARE(o->TXTDOC->text(), u"X1"_s);
    }

    // The sender search's phone box and the new contact's phone go by names of their own.
    void caixasDeFoneComNomesProprios()
    {
        Tela *t = abrir();
        // The two boxes are told apart by object name. A search by "MSKTEL" has to find exactly
        // one widget, or a lookup by name could end up at the phone box of the search instead of
        // the contact's.
        QCOMPARE(t->findChild<QWidget *>(u"MaskEdBox1"_s), t->FRARAZAOSOCIAL->FRAOPCSTRAZAO->MSKTEL);
        const QList<QWidget *> fones = t->findChildren<QWidget *>(u"MSKTEL"_s);
        QCOMPARE(fones.size(), 1);
        QCOMPARE(fones.front(), t->MSKTEL);
    }

    // Choosing where the name must match lists nothing by itself: the name box
    // searches on Enter (or while typing in the other mode) alone.
    void opcaoDeCasamentoNaoPesquisa_data()
    {
        // Each name fits "CLIENTE CORREIO LTDA" under its own rule: "CORREIO" lies in the middle,
        // "CLIENTE CORREIO" opens it and "CORREIO LTDA" ends it. The column "opcao" is the object
        // name of the radio button.
        QTest::addColumn<QString>("opcao");
        QTest::addColumn<QString>("nome");
        QTest::newRow("anywhere") << u"OPTQQPARTE"_s << u"CORREIO"_s;
        QTest::newRow("start") << u"OPTCOMECA"_s << u"CLIENTE CORREIO"_s;
        QTest::newRow("end") << u"OPTFIM"_s << u"CORREIO LTDA"_s;
    }
    void opcaoDeCasamentoNaoPesquisa()
    {
        QFETCH(QString, opcao);
        QFETCH(QString, nome);
        Tela *t = anotar(u"RAZÃO SOCIAL"_s);
        escolher(t->FRARAZAOSOCIAL->CMBTIPORAZAO, u"CLIENTE"_s);
        partes::PesquisaPartes *p = t->FRARAZAOSOCIAL->PESQUISA;
        p->FRAGRID->TXTPESQUISA->setText(nome);
        svc().mensagens.limpar();
        auto *o = p->FRAGRID->findChild<QRadioButton *>(opcao);
        QVERIFY(o);
        o->click();
        // The wait is there although no search is expected: one started by the click gets time to
        // finish and would then show in the row count.
        QVERIFY(p->aguardarPesquisa());
        QCOMPARE(p->GRIDDADOS->linhasDados(), 0);
        QVERIFY(svc().mensagens.vistas().empty());
        // Enter lists the party by that option.
        p->pesquisar();
        QVERIFY(p->aguardarPesquisa());
        QCOMPARE(p->GRIDDADOS->linhasDados(), 1);
    }

    void lerEDepoisArquivar()
    {
        // One message goes through its whole course: opening leaves it at 925, reading makes it
        // 926 and archiving 928, with the window, the status and the stamp row checked at each
        // stage.
        mensagem(9021, 7, 925);
        Tela *t = abrir();
        abrirMensagem(t, 9021);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QCOMPARE(t->LBLNR_MSG->text(), u"9021"_s);
        QCOMPARE(t->LBLPOSICAO_MSG->text(), u"MSG NOVA"_s);
        QCOMPARE(t->LBLNOME_EMITENTE->text(), u"REMETENTE"_s);
        QCOMPARE(t->LBLNOME_REDATOR->text(), u"REDATOR"_s);
        QCOMPARE(t->LBLASSUNTO->text(), u"ASSUNTO 9021"_s);
        QCOMPARE(t->LBLTIPO_REMETENTE->text(), u"USUARIO SELECIONADO"_s);
        QCOMPARE(t->LBLSTATUS_MSG->text(), u"2-URGENTE"_s);
        // The name here is that of user 503 from the user table. The stored NOME_REDATOR,
        // "REDATOR", has a label of its own.
        QCOMPARE(t->LBLFCEMISSAO_CORREIO->text(), u"MARIA-14/03/2024-08:30:00"_s);
        QVERIFY(t->BtExcluir->isVisible());
        QVERIFY(t->BTLER->isVisible());
        // Opening changes nothing stored.
        QCOMPARE(linha(u"SELECT SPS FROM SIS_CORREIO WHERE NR_MSG = 9021"_s), u"925"_s);

        QTest::mouseClick(t->BTLER, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"LER"_s);
        QCOMPARE(t->TXTASSUNTO->toPlainText(), u"TEXTO 9021"_s);
        QVERIFY(t->TXTASSUNTO->isReadOnly());
        QVERIFY(t->TXTASSUNTOPRI->isReadOnly());
        QCOMPARE(t->TABGERAL->currentIndex(), int(Tela::ABA_MENSAGEM));
        QCOMPARE(linha(u"SELECT SPS FROM SIS_CORREIO WHERE NR_MSG = 9021"_s), u"926"_s);
        // Reading creates the stamp row with the moment of reading and leaves the archive columns
        // NULL.
        QCOMPARE(linha(u"SELECT DT_LER, HR_LER, DT_ARQ, HR_ARQ, SIT_REG FROM SIS_CORREIO_ARQPOSICAO "
                       "WHERE NR_MSG = 9021"_s),
                 u"2024-03-15|10:00:00|NULL|NULL|E"_s);
        // The mailbox held a single unread message, so after the reading nothing unread is left
        // for user 7.
        QVERIFY(!db::VERIFICAR_CORREIO(7));

        // An hour and a quarter later, so that the archive moment differs from the reading and the
        // two cannot be confused. The clock goes back right after the click, before a failing
        // check could leave it changed for the tests that follow.
        db::definirRelogio([] { return QDateTime(QDate(2024, 3, 15), QTime(11, 15, 0)); });
        QTest::mouseClick(t->BTARQUIVAR, Qt::LeftButton);
        db::definirRelogio([] { return QDateTime(QDate(2024, 3, 15), QTime(10, 0, 0)); });
        QCOMPARE(linha(u"SELECT SPS FROM SIS_CORREIO WHERE NR_MSG = 9021"_s), u"928"_s);
        // The first read stays; the archive has its own moment.
        QCOMPARE(linha(u"SELECT DT_LER, HR_LER, DT_ARQ, HR_ARQ, COUNT(*) FROM SIS_CORREIO_ARQPOSICAO "
                       "WHERE NR_MSG = 9021"_s),
                 u"2024-03-15|10:00:00|2024-03-15|11:15:00|1"_s);
        QCOMPARE(t->LBLPROCESSO, u"CONSULTAR"_s);
        QVERIFY(t->LBLNR_MSG->text().isEmpty());
        escolher(t->CMBOPCAO, u"MENSAGEM ARQUIVADAS"_s);
        const int l = linhaDaMensagem(t->GRIDCORREIO, 9021);
        QVERIFY(l > 0);
        // The list has no wording of its own for an archived message: it shows the text of a read
        // one.
        QCOMPARE(t->GRIDCORREIO->texto(l, 5), u"MSG LIDA"_s);
    }

    void arquivarSemLerCarimbaALeitura()
    {
        mensagem(9022, 7, 925);
        Tela *t = abrir();
        abrirMensagem(t, 9022);
        QTest::mouseClick(t->BTARQUIVAR, Qt::LeftButton);
        QCOMPARE(linha(u"SELECT SPS FROM SIS_CORREIO WHERE NR_MSG = 9022"_s), u"928"_s);
        // The first stamp of a message goes into the read columns even when the archive button
        // makes it. The archive columns are filled when a stamp row already exists, as in
        // lerEDepoisArquivar. The status becomes 928 either way.
        QCOMPARE(linha(u"SELECT DT_LER, HR_LER, DT_ARQ, HR_ARQ FROM SIS_CORREIO_ARQPOSICAO WHERE NR_MSG = 9022"_s),
                 u"2024-03-15|10:00:00|NULL|NULL"_s);
    }

    void excluir_data()
    {
        QTest::addColumn<bool>("confirma");
        QTest::addColumn<QString>("situacao");
        QTest::newRow("yes") << true << u"X"_s;
        QTest::newRow("no") << false << u"E"_s;
    }
    void excluir()
    {
        QFETCH(bool, confirma);
        QFETCH(QString, situacao);
        mensagem(9031, 7, 925);
        Tela *t = abrir();
        abrirMensagem(t, 9031);
        // The question is asked while the click is still being handled, so the answer has to be
        // queued beforehand.
        svc().mensagens.responder(confirma ? ui::Mensagens::Resposta::Sim : ui::Mensagens::Resposta::Nao);
        QTest::mouseClick(t->BtExcluir, Qt::LeftButton);
        QCOMPARE(svc().mensagens.vistas().front().texto, u"CONFIRMA A EXCLUSÃO DESSA MENSAGEM?"_s);
        QCOMPARE(svc().mensagens.vistas().front().titulo, u"ATENÇÃO"_s);
        // Deleting keeps the row and marks it 'X'. With the answer "no" it stays 'E', and the
        // window returns to the mailbox in both cases.
        QCOMPARE(linha(u"SELECT SIT_REG FROM SIS_CORREIO WHERE NR_MSG = 9031"_s), situacao);
        QCOMPARE(t->LBLPROCESSO, u"CONSULTAR"_s);
        QCOMPARE(linhaDaMensagem(t->GRIDCORREIO, 9031) > 0, !confirma);
    }

    // A failure while reading or archiving reaches the error registry under the
    // message writer's tag, or, in the stamp, which has no tag of its own, under
    // the button's; nothing stays written.
    void falhaNaGravacao_data()
    {
        // The column "gatilho" is the event and table at which the database is made to fail, with
        // %1 for the database name. "carimbada" puts a stamp row in place beforehand, so that
        // archiving updates it instead of inserting one. The blanks at the end of some names are
        // part of what the registry holds.
        QTest::addColumn<QString>("botao");
        QTest::addColumn<bool>("carimbada");
        QTest::addColumn<QString>("gatilho");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        QTest::newRow("read, status") << u"BTLER"_s << false << u"UPDATE ON %1.SIS_CORREIO"_s << u"S-0111-00027"_s
                                      << u"GRAVAR_SIS_CORREIO "_s;
        QTest::newRow("read, stamp") << u"BTLER"_s << false << u"INSERT ON %1.SIS_CORREIO_ARQPOSICAO"_s
                                     << u"S-0111-00008"_s << u"BTLER_Click "_s;
        QTest::newRow("archive unread, stamp") << u"BTARQUIVAR"_s << false << u"INSERT ON %1.SIS_CORREIO_ARQPOSICAO"_s
                                               << u"S-0111-00003"_s << u"BTARQUIVAR_Click"_s;
        QTest::newRow("archive, stamp") << u"BTARQUIVAR"_s << true << u"UPDATE ON %1.SIS_CORREIO_ARQPOSICAO"_s
                                        << u"S-0111-00003"_s << u"BTARQUIVAR_Click"_s;
    }
    void falhaNaGravacao()
    {
        QFETCH(QString, botao);
        QFETCH(bool, carimbada);
        QFETCH(QString, gatilho);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        mensagem(9045, 7, 925);
        if (carimbada)
            rodar(u"INSERT INTO SIS_CORREIO_ARQPOSICAO (NR_MSG, DT_LER, HR_LER, SIT_REG) VALUES "
                  "(9045, '2024-03-14', '09:00:00', 'E')"_s);
        Tela *t = abrir();
        abrirMensagem(t, 9045);
        const QString banco = teste::BancoTeste::atual().nomeBanco(u"arventis"_s);
        // The trigger raises an error before the row is written, so the failure comes from the
        // database at exactly the chosen table. The inner arg puts the database name into the
        // event text first; the outer one then places both parts.
        teste::BancoTeste::atual().admin().executar(u"CREATE TRIGGER %1.tst_falha_correio BEFORE %2 FOR EACH ROW "
                                                    "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'"_s
                                                        .arg(banco, gatilho.arg(banco)));
        // Emptied just before the click, so the single row expected afterwards belongs to this
        // failure.
        teste::limparRegistroErros();
        QTest::mouseClick(t->findChild<QPushButton *>(botao), Qt::LeftButton);
        // Dropped before the first check, since a check that fails returns at once and a trigger
        // left behind would break the later tests.
        teste::BancoTeste::atual().admin().executar(u"DROP TRIGGER %1.tst_falha_correio"_s.arg(banco));
        QVERIFY(svc().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r.primeira().texto(u"ERRO"), nome);
        // The status is still 925 even where it was the stamp that failed, so the two writes stand
        // or fall together.
        QCOMPARE(linha(u"SELECT SPS FROM SIS_CORREIO WHERE NR_MSG = 9045"_s), u"925"_s);
        // MIN over no rows is NULL, so "0|NULL" means no stamp at all. "1|NULL" is the stamp
        // stored beforehand, still without an archive date.
        QCOMPARE(linha(u"SELECT COUNT(*), MIN(DT_ARQ) FROM SIS_CORREIO_ARQPOSICAO"_s),
                 carimbada ? u"1|NULL"_s : u"0|NULL"_s);
    }

    // The sender search's handlers are recorded under the names this screen's
    // registry gives them, whatever the shared search calls them.
    void nomesDaPesquisaNoRegistro_data()
    {
        // The number is the registry key: 29050 is recorded as P029050. Two of the three names end
        // in a blank, which the recorded name has to keep.
        QTest::addColumn<int>("procedimento");
        QTest::addColumn<QString>("nome");
        QTest::newRow("document option") << 29050 << u"OPTPESQ_DOCUMENTO_Click "_s;
        QTest::newRow("name option") << 29051 << u"OPTPESQ_NOME_Click "_s;
        QTest::newRow("phone option") << 29052 << u"OPTPESQFONE_Click"_s;
    }
    void nomesDaPesquisaNoRegistro()
    {
        QFETCH(int, procedimento);
        QFETCH(QString, nome);
        Tela *t = abrir();
        teste::limparRegistroErros();
        // The name is passed in without its trailing blank, while the check below expects it with
        // the blank. The recorded name therefore has to come from the registry and not from the
        // caller. The thrown exception stands in for a failing handler.
        t->guardar(procedimento, nome.trimmed(), [] { throw std::runtime_error("falha de teste"); });
        QVERIFY(svc().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), u"P0%1"_s.arg(procedimento));
        QCOMPARE(r.primeira().texto(u"ERRO"), nome);
    }

    // Another workstation deleted the message while it was on screen: told, nothing written.
    void mensagemExcluidaEmOutraEstacao()
    {
        mensagem(9041, 7, 925);
        Tela *t = abrir();
        abrirMensagem(t, 9041);
        // The message is marked as deleted after it was opened, so the window still shows it and
        // the reading has to find out for itself.
        rodar(u"UPDATE SIS_CORREIO SET SIT_REG = 'X' WHERE NR_MSG = 9041"_s);
        QTest::mouseClick(t->BTLER, Qt::LeftButton);
        QCOMPARE(svc().mensagens.ultimoTexto(), servicos::textoMensagemExcluida());
        QCOMPARE(linha(u"SELECT SPS FROM SIS_CORREIO WHERE NR_MSG = 9041"_s), u"925"_s);
        // Without this check a stamp row could remain for a message that was refused.
        QCOMPARE(linha(u"SELECT COUNT(*) FROM SIS_CORREIO_ARQPOSICAO"_s), u"0"_s);
        QCOMPARE(t->LBLPROCESSO, u"CONSULTAR"_s);
    }

    // Another workstation deleted a listed message before its double click, after an
    // earlier one had been read: told, and the view shows nothing of the earlier one
    // under the gone number, nor offers to read, archive or delete it.
    void mensagemExcluidaAntesDeAbrir()
    {
        mensagem(9043, 7, 925);
        mensagem(9044, 7, 925, u"E"_s, u"OUTRO REMETENTE"_s);
        Tela *t = abrir();
        // Opening 9043 fills the labels. Leaving it with Cancel gives the later checks something
        // that could wrongly remain on view.
        abrirMensagem(t, 9043);
        QVERIFY(!t->LBLFCEMISSAO_CORREIO->text().isEmpty());
        QVERIFY(!t->LBLSTATUS_MSG->text().isEmpty());
        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"CONSULTAR"_s);
        // The row number is taken before the deletion. The list is not loaded again until the
        // double click, so that row still stands for 9044.
        const int l = linhaDaMensagem(t->GRIDCORREIO, 9044);
        QVERIFY(l > 0);
        rodar(u"UPDATE SIS_CORREIO SET SIT_REG = 'X' WHERE NR_MSG = 9044"_s);
        svc().mensagens.limpar();
        t->GRIDCORREIO->definirLinhaAtual(l);
        t->GRIDCORREIO_DblClick();
        QCOMPARE(svc().mensagens.textos(), QStringList{servicos::textoMensagemExcluida()});
        // A label passes if it is hidden or empty: what matters is that no text of the earlier
        // message can be seen.
        for (QLabel *r : {t->LBLFCEMISSAO_CORREIO, t->LBLTIPO_REMETENTE, t->LBLSTATUS_MSG, t->LBLNOME_EMITENTE,
                          t->LBLASSUNTO})
            QVERIFY2(!r->isVisibleTo(t) || r->text().isEmpty(), qPrintable(r->objectName() + u' ' + r->text()));
        for (QPushButton *b : {t->BTLER, t->BTARQUIVAR, t->BtExcluir})
            QVERIFY2(!b->isVisible(), qPrintable(b->objectName()));
        // Back in the mailbox, which no longer lists it.
        QCOMPARE(t->LBLPROCESSO, u"CONSULTAR"_s);
        QCOMPARE(t->LBLNR_MSG->text(), QString());
        QCOMPARE(linhaDaMensagem(t->GRIDCORREIO, 9044), 0);
        QVERIFY(linhaDaMensagem(t->GRIDCORREIO, 9043) > 0);
        // Message 9043 was opened but not read with the button, so it has to be still unread after
        // all this.
        QCOMPARE(linha(u"SELECT SPS FROM SIS_CORREIO WHERE NR_MSG = 9043"_s), u"925"_s);
    }

    // Two workstations stamping one message on their own connections keep one stamp row.
    void duasEstacoesUmCarimbo()
    {
        mensagem(9051, 7, 925);
        db::Conexao a = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        db::Conexao b = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        // Calls the storing function directly, without a window. The first call creates the stamp
        // row, the second adds the archive date from the other connection, and the third meets an
        // existing row and has to leave that date in place. Hence one row, with 2024-03-15 as its
        // archive date.
        QVERIFY(servicos::GRAVAR_POSICAO(a, 9051, servicos::Posicao::Ler, sessao_.data));
        QVERIFY(servicos::GRAVAR_POSICAO(b, 9051, servicos::Posicao::Arquivar, sessao_.data));
        QVERIFY(servicos::GRAVAR_POSICAO(a, 9051, servicos::Posicao::Ler, sessao_.data));
        QCOMPARE(linha(u"SELECT COUNT(*), MIN(DT_ARQ) FROM SIS_CORREIO_ARQPOSICAO WHERE NR_MSG = 9051"_s),
                 u"1|2024-03-15"_s);
        // Reading an archived message makes it read again.
        QCOMPARE(linha(u"SELECT SPS FROM SIS_CORREIO WHERE NR_MSG = 9051"_s), u"926"_s);
    }

    void imprimirAindaNao()
    {
        // The print button is hidden over an empty mailbox, so a message is needed before it can
        // be clicked.
        mensagem(9061, 7, 925);
        Tela *t = abrir();
        QTest::mouseClick(t->BtImp, Qt::LeftButton);
        QCOMPARE(svc().mensagens.ultimoTexto(), u"AGUARDE EM BREVE -PROXIMAS VERSOES"_s);
    }

    void mensagemProntaViraAssunto()
    {
        // The two ready-made texts are the screen's own: a row added to or
        // removed from the old register changes nothing.
        rodar(u"UPDATE sis_correio_msgpronta SET SIT_REG = 'D' WHERE IDmsgPRONTA = 1;"
              "INSERT INTO sis_correio_msgpronta (IDmsgPRONTA, MSG_PRONTA, SIT_REG) VALUES (93, 'OUTRA', 'E')"_s);
        Tela *t = anotar();
        // The register is put back before the first check, so a failed check cannot leave it
        // changed for other tests. By then the window has opened and filled its list.
        rodar(u"UPDATE sis_correio_msgpronta SET SIT_REG = 'E' WHERE IDmsgPRONTA = 1;"
              "DELETE FROM sis_correio_msgpronta WHERE IDmsgPRONTA = 93"_s);
        QCOMPARE(t->CMBMSGPRONTA->count(), 2);
        QCOMPARE(t->CMBMSGPRONTA->itemText(0), u"RETORNAR A LIGAÇAO"_s);
        QCOMPARE(t->CMBMSGPRONTA->itemText(1), u"CLIENTE COBRA POSICAO OS"_s);
        escolher(t->CMBMSGPRONTA, u"CLIENTE COBRA POSICAO OS"_s);
        // The ready-made text is copied into the subject box. The priority stays at the default of
        // a new message, code 1.
        QCOMPARE(t->TXTASSUNTOPRI->text(), u"CLIENTE COBRA POSICAO OS"_s);
        QCOMPARE(t->CMBSTATUS_MSG->currentText(), u"1-NORMAL"_s);
        QCOMPARE(t->LBLsMSG->text(), u"1"_s);
    }

    // Writing after a reading: the message panel takes typing again, blank.
    // A message opened after another shows only its own address, whichever is
    // opened first.
    void segundaMensagemSoComOsProprios_data()
    {
        QTest::addColumn<bool>("comCepPrimeiro");
        QTest::newRow("with postal code, then without") << true;
        QTest::newRow("without, then with postal code") << false;
    }
    void segundaMensagemSoComOsProprios()
    {
        QFETCH(bool, comCepPrimeiro);
        mensagem(9081, 7, 925);
        mensagem(9082, 7, 925);
        // Both data rows open 9081 first and 9082 second. What changes is which of the two holds
        // the address, so the one case tests the clearing of fields and the other their filling.
        const int comCep = comCepPrimeiro ? 9081 : 9082;
        const int semCep = comCepPrimeiro ? 9082 : 9081;
        rodar(u"UPDATE SIS_CORREIO SET IDtREMT = 3, IDcep = 9101, NUMERO = '12', COMPLEMENTO = 'SALA 3' "
              "WHERE NR_MSG = %1"_s.arg(comCep));
        Tela *t = abrir();
        // The argument is the expected postal-code row, 9101, or 0 for no address; it is not a
        // message number. For 0, each address field has to be blank, including those that come
        // from the lookup and not from the message row.
        const auto conferir = [t](int nr) {
            if (nr == 9101) {
                QCOMPARE(t->MSKCEP->texto(), u"01001-000"_s);
                QCOMPARE(t->LBLIDcep->text(), u"9101"_s);
                QCOMPARE(t->TXTENDERECO->text(), u"PRACA DA SE"_s);
                QCOMPARE(t->TXTNUMERO->text(), u"12"_s);
                QCOMPARE(t->TXTCOMPLEMENTO->text(), u"SALA 3"_s);
                QCOMPARE(t->LBLUF->text(), u"SP"_s);
                QCOMPARE(t->TXTDDD->text(), u"11"_s);
            } else {
                QVERIFY(t->MSKCEP->vazia());
                QVERIFY(t->LBLIDcep->text().isEmpty());
                QVERIFY(t->TXTENDERECO->text().isEmpty());
                QVERIFY(t->TXTNUMERO->text().isEmpty());
                QVERIFY(t->TXTCOMPLEMENTO->text().isEmpty());
                QVERIFY(t->TXTBAIRRO->text().isEmpty());
                QVERIFY(t->LBLUF->text().isEmpty());
                QVERIFY(t->TXTDDD->text().isEmpty());
                QVERIFY(t->CMBCIDADE->currentText().isEmpty());
                QVERIFY(t->LBLENDERECO_EMITENTE->text().isEmpty());
            }
        };
        abrirMensagem(t, comCepPrimeiro ? comCep : semCep);
        conferir(comCepPrimeiro ? 9101 : 0);
        QCOMPARE(t->LBLNR_MSG->text(), QString::number(comCepPrimeiro ? comCep : semCep));
        // The second message is opened straight over the first, without Cancel between them, so
        // nothing but the opening itself can clear the old address.
        abrirMensagem(t, comCepPrimeiro ? semCep : comCep);
        QCOMPARE(t->LBLNR_MSG->text(), QString::number(comCepPrimeiro ? semCep : comCep));
        QCOMPARE(t->LBLASSUNTO->text(), u"ASSUNTO %1"_s.arg(comCepPrimeiro ? semCep : comCep));
        conferir(comCepPrimeiro ? 0 : 9101);
    }

    void escreverDepoisDeLer()
    {
        mensagem(9071, 7, 925);
        Tela *t = abrir();
        abrirMensagem(t, 9071);
        // Reading locks both text boxes and fills them, which is the state the new message has to
        // undo.
        QTest::mouseClick(t->BTLER, Qt::LeftButton);
        QVERIFY(t->TXTASSUNTO->isReadOnly());
        escolher(t->CMBSEL, u"ANOTAR"_s);
        QVERIFY(!t->TXTASSUNTO->isReadOnly());
        QVERIFY(!t->TXTASSUNTOPRI->isReadOnly());
        QVERIFY(t->TXTASSUNTO->toPlainText().isEmpty());
        QVERIFY(t->TXTASSUNTOPRI->text().isEmpty());
    }

    // Without the normal priority in its table a new message shows none chosen, and
    // goes without one: not with the priority of the message read before it.
    // A priority renamed on another workstation after the list was filled: the
    // message keeps the code of the entry picked, not a code of 0 for a text no
    // row bears any more.
    void prioridadeRenomeadaDepoisDaLista()
    {
        Tela *t = anotar();
        // Renamed after the combo was filled, so the window offers a text that no row bears now.
        // The code has to travel with the entry, since a lookup by "2-URGENTE" would find nothing.
        rodar(u"UPDATE sis_correio_statusmsg SET STATUS_MSG = '2-URGENTISSIMO' WHERE sMSG = 2"_s);
        auto repor = qScopeGuard(
            [] { rodar(u"UPDATE sis_correio_statusmsg SET STATUS_MSG = '2-URGENTE' WHERE sMSG = 2"_s); });
        escolher(t->CMBSTATUS_MSG, u"2-URGENTE"_s);
        QCOMPARE(t->LBLsMSG->text(), u"2"_s);
        redigir(t);
        QTest::mouseClick(t->BTENVIAR, Qt::LeftButton);
        QVERIFY2(t->ultimaMensagem() > 0, qPrintable(svc().mensagens.ultimoTexto()));
        QCOMPARE(linha(u"SELECT sMSG FROM SIS_CORREIO WHERE NR_MSG = %1"_s.arg(t->ultimaMensagem())), u"2"_s);
    }

    void semPrioridadeNormalNaoFicaALida()
    {
        rodar(u"UPDATE sis_correio_statusmsg SET SIT_REG = 'X' WHERE STATUS_MSG = '1-NORMAL'"_s);
        // The priority table is not emptied between tests, so the guard makes "1-NORMAL" live
        // again for those that expect it as the default.
        auto repor = qScopeGuard(
            [] { rodar(u"UPDATE sis_correio_statusmsg SET SIT_REG = 'E' WHERE STATUS_MSG = '1-NORMAL'"_s); });
        mensagem(9072, 7, 925);
        Tela *t = abrir();
        abrirMensagem(t, 9072);
        // Opening the message leaves code 2 on the screen. With no normal priority to replace it,
        // writing has to blank the code, or the new message would go out as urgent.
        QCOMPARE(t->LBLsMSG->text(), u"2"_s);
        escolher(t->CMBSEL, u"ANOTAR"_s);
        QCOMPARE(t->CMBSTATUS_MSG->currentText(), QString());
        QCOMPARE(t->LBLsMSG->text(), QString());
        escolher(t->CMBDESTINATARIO, u"MARIA"_s);
        escolher(t->CMBTIPO_REMETENTE, u"USUARIO SELECIONADO"_s);
        redigir(t);
        QTest::mouseClick(t->BTENVIAR, Qt::LeftButton);
        QVERIFY2(t->ultimaMensagem() > 0, qPrintable(svc().mensagens.ultimoTexto()));
        QCOMPARE(linha(u"SELECT IFNULL(sMSG, 'NULL') FROM SIS_CORREIO WHERE NR_MSG = %1"_s.arg(t->ultimaMensagem())),
                 u"NULL"_s);
    }

    void cliqueNoDestinatarioDesfazAEscolha()
    {
        // Stops after the addressee, at which point the frame with the chosen name has taken the
        // place of the one with the combo.
        Tela *t = anotar(QString());
        QVERIFY(t->FRAUSUARIO_SEL->isVisible());
        QVERIFY(!t->FRAUSUARIO->isVisible());
        // One click is enough to undo the choice. Code and name are cleared, the combo frame
        // returns and the writing frame goes, since a message needs an addressee first.
        QTest::mouseClick(t->LBLDESTINATARIO, Qt::LeftButton);
        QVERIFY(t->LBLcUS_Dest->text().isEmpty());
        QVERIFY(t->CMBDESTINATARIO->currentText().isEmpty());
        QVERIFY(t->FRAUSUARIO->isVisible());
        QVERIFY(!t->FRAANOTAR_MSG->isVisible());
    }

    // A stored message shows its own sender and address, never the party the screen held last.
    void mensagemGuardadaMostraSeuRemetente()
    {
        // The two rows differ in what they lack: 9091 has an address and a date but no time, and
        // 9092 has neither address nor date. Both hold the sender's name in the message row
        // itself.
        rodar(u"INSERT INTO SIS_CORREIO (NR_MSG, cUS_Dest, IDtREMT, NOME_REDATOR, NOME_EMITENTE, ASSUNTO, TEXTO, IDcep, "
              "NUMERO, COMPLEMENTO, sMSG, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES "
              "(9091, 7, 3, 'MARIA', 'PEDRO CONTATO', 'A', 'T', 9101, '120', 'FUNDOS', 1, 503, '2024-03-14', NULL, "
              "925, 'E'), (9092, 7, 2, 'MARIA', 'CLIENTE CORREIO LTDA', 'B', 'T', NULL, NULL, NULL, 1, 503, NULL, "
              "NULL, 925, 'E')"_s);
        // A supplier is chosen first so that the screen holds a party. Opening a stored message
        // then has to clear that party's code and name.
        Tela *t = anotar(u"RAZÃO SOCIAL"_s);
        pesquisarParte(t, u"FORNECEDOR"_s, u"FORNECEDOR CORREIO"_s);
        teste::clicarLinha(t->FRARAZAOSOCIAL->PESQUISA->GRIDDADOS, 1);
        QCOMPARE(t->FRARAZAOSOCIAL->LBLCRS, u"9102"_s);
        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        abrirMensagem(t, 9092);
        QCOMPARE(t->LBLNOME_EMITENTE->text(), u"CLIENTE CORREIO LTDA"_s);
        QCOMPARE(t->LBLTIPO_REMETENTE->text(), u"RAZÃO SOCIAL"_s);
        QVERIFY(t->FRARAZAOSOCIAL->LBLCRS.isEmpty());
        QVERIFY(t->FRARAZAOSOCIAL->LBLRAZAOSOCIAL->text().isEmpty());
        // Without a date the writer's name alone.
        QCOMPARE(t->LBLFCEMISSAO_CORREIO->text(), u"MARIA"_s);
        QVERIFY(t->LBLENDERECO_EMITENTE->text().isEmpty());
        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        abrirMensagem(t, 9091);
        QCOMPARE(t->LBLNOME_EMITENTE->text(), u"PEDRO CONTATO"_s);
        // The line is put together as street, number, complement, district, city with state, and
        // code. Number and complement come from the message, the rest from postal-code row 9101.
        QCOMPARE(t->LBLENDERECO_EMITENTE->text(), u"PRACA DA SE - 120 - FUNDOS - SE - SAO PAULO/SP - 01001-000"_s);
        // Without a time the name and the date.
        QCOMPARE(t->LBLFCEMISSAO_CORREIO->text(), u"MARIA-14/03/2024"_s);
    }

    // A message stored without sender kind, status, sender, subject or text shows
    // "0" for the two codes and empty fields, after a message that had them all.
    void mensagemSemCodigosDepoisDeOutra()
    {
        // Opened first so that each label has a text that could wrongly remain when the row full
        // of NULLs is shown after it.
        mensagem(9095, 7, 925);
        rodar(u"INSERT INTO SIS_CORREIO (NR_MSG, cUS_Dest, IDtREMT, NOME_REDATOR, NOME_EMITENTE, ASSUNTO, TEXTO, sMSG, "
              "CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES (9096, 7, NULL, 'REDATOR', NULL, NULL, NULL, NULL, 503, "
              "'2024-03-14', '08:30:00', 925, 'E')"_s);
        Tela *t = abrir();
        abrirMensagem(t, 9095);
        QCOMPARE(t->LBLIDtREMT->text(), u"1"_s);
        QVERIFY(!t->LBLTIPO_REMETENTE->text().isEmpty());
        QVERIFY(!t->LBLSTATUS_MSG->text().isEmpty());
        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        abrirMensagem(t, 9096);
        QCOMPARE(t->LBLNR_MSG->text(), u"9096"_s);
        // A NULL code reads as "0" while its description stays empty: no text is shown for a code
        // that names nothing.
        QCOMPARE(t->LBLIDtREMT->text(), u"0"_s);
        QCOMPARE(t->LBLsMSG->text(), u"0"_s);
        for (QLabel *l : {t->LBLTIPO_REMETENTE, t->LBLSTATUS_MSG, t->LBLNOME_EMITENTE, t->LBLASSUNTO})
            QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName()));
        QCOMPARE(t->LBLNOME_REDATOR->text(), u"REDATOR"_s);
        QVERIFY(t->TXTASSUNTOPRI->text().isEmpty());
        QVERIFY(t->TXTASSUNTO->toPlainText().isEmpty());
        QCOMPARE(t->LBLFCEMISSAO_CORREIO->text(), u"MARIA-14/03/2024-08:30:00"_s);
    }

    // Enter in the empty postal-code box opens the postal-code screen, whose
    // chosen code comes back to the new contact.
    void cepEscolhidoVoltaAoContato()
    {
        Tela *t = anotar(u"NOVO CONTATO"_s);
        QTest::keyClick(t->MSKCEP, Qt::Key_Return);
        // The navigator keeps the last window opened. The cast gives null if that is another kind
        // of window, and the check then stops the test before the pointer is used.
        auto *cep = qobject_cast<partes::SIS_FRMCEP *>(svc().navegador.ultima());
        QVERIFY(cep);
        // This label tells the postal-code screen who called it, so it has to name the mail for
        // the chosen code to come back here.
        QCOMPARE(cep->LBLOUTROFORM, u"CORREIO"_s);
        cep->LBLIDcep->setText(u"9101"_s);
        // Stands for choosing a code in that screen: the row number is set, and the load handler
        // passes it to the contact, which fills in the address as if the code had been typed.
        cep->BTCARREGAR_Click();
        QCOMPARE(t->LBLIDcep->text(), u"9101"_s);
        QCOMPARE(t->MSKCEP->texto(), u"01001-000"_s);
        QCOMPARE(t->TXTENDERECO->text(), u"PRACA DA SE"_s);
    }

    // A typed code opens no screen: a known one brings its address, an unknown one
    // keeps its digits and drops the postal-code row of the code shown before.
    void cepDigitadoNaoAbreTela()
    {
        Tela *t = anotar(u"NOVO CONTATO"_s);
        QTest::keyClicks(t->MSKCEP, u"01001000"_s);
        QTest::keyClick(t->MSKCEP, Qt::Key_Return);
        QVERIFY(svc().navegador.abertas().isEmpty());
        QCOMPARE(t->LBLIDcep->text(), u"9101"_s);
        QCOMPARE(t->TXTENDERECO->text(), u"PRACA DA SE"_s);

        // The first address stays on screen while the unknown code is typed, so the lookup that
        // fails has to clear it.
        t->MSKCEP->esvaziar();
        QTest::keyClicks(t->MSKCEP, u"99999999"_s);
        QTest::keyClick(t->MSKCEP, Qt::Key_Return);
        QVERIFY(svc().navegador.abertas().isEmpty());
        QCOMPARE(t->MSKCEP->texto(), u"99999-999"_s);
        QVERIFY(t->LBLIDcep->text().isEmpty());
        QVERIFY(t->TXTENDERECO->text().isEmpty());
        QVERIFY(t->TXTBAIRRO->text().isEmpty());
        QVERIFY(t->LBLUF->text().isEmpty());
        // An unregistered code does not lock the address: the house number can still be typed.
        QVERIFY(t->TXTNUMERO->isEnabled());
    }

    // A city's state and area code come from its live row, though a deleted row of
    // the same name has the lower code.
    void cidadeMostraUfEDddDaLinhaViva()
    {
        // The deleted row has the lower code, with state MG and area code 31; the live one has SP
        // and 19. A search by name that ignored SIT_REG could meet the deleted row first, so the
        // two pairs of values tell which row was used.
        rodar(u"INSERT INTO ZTR_UF (cUF, UF, ESTADO, SIT_REG) VALUES (31, 'MG', 'MINAS GERAIS', 'E') "
              "ON DUPLICATE KEY UPDATE UF = VALUES(UF);"
              "INSERT INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (3100901, 'CIDADE DUPLA', 31, 'X'), "
              "(3500901, 'CIDADE DUPLA', 35, 'E') ON DUPLICATE KEY UPDATE CIDADE = VALUES(CIDADE), "
              "cUF = VALUES(cUF), SIT_REG = VALUES(SIT_REG);"
              "INSERT INTO ztr_cidade_ddd (cMun, DDD, SIT_REG) VALUES (3100901, '31', 'E'), (3500901, '19', 'E') "
              "ON DUPLICATE KEY UPDATE DDD = VALUES(DDD);"_s);
        Tela *t = anotar(u"NOVO CONTATO"_s);
        QCOMPARE(t->CMBCIDADE->findText(u"CIDADE DUPLA"_s) >= 0, true);
        escolher(t->CMBCIDADE, u"CIDADE DUPLA"_s);
        QCOMPARE(t->LBLUF->text(), u"SP"_s);
        QCOMPARE(t->TXTDDD->text(), u"19"_s);
    }

    // A city whose row holds no state or no area code leaves that field as the
    // city chosen before set it; the other field follows the new city.
    void cidadeSemUfOuDddMantemOCampo()
    {
        // One city lacks the area code and the other the state. The DELETE makes sure the area
        // code is missing even if the database already held one.
        rodar(u"INSERT INTO ZTR_UF (cUF, UF, ESTADO, SIT_REG) VALUES (31, 'MG', 'MINAS GERAIS', 'E') "
              "ON DUPLICATE KEY UPDATE UF = VALUES(UF);"
              "INSERT INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (3100902, 'CIDADE SEM DDD', 31, 'E'), "
              "(3500902, 'CIDADE SEM UF', NULL, 'E') ON DUPLICATE KEY UPDATE CIDADE = VALUES(CIDADE), "
              "cUF = VALUES(cUF), SIT_REG = VALUES(SIT_REG);"
              "DELETE FROM ztr_cidade_ddd WHERE cMun = 3100902;"
              "INSERT INTO ztr_cidade_ddd (cMun, DDD, SIT_REG) VALUES (3500902, '17', 'E') "
              "ON DUPLICATE KEY UPDATE DDD = VALUES(DDD);"_s);
        Tela *t = anotar(u"NOVO CONTATO"_s);
        escolher(t->CMBCIDADE, u"SAO PAULO"_s);
        QCOMPARE(t->LBLUF->text(), u"SP"_s);
        QCOMPARE(t->TXTDDD->text(), u"11"_s);
        // The pair goes from SP and 11 to MG and 11, then to MG and 17. Each choice changes the
        // one field its city has a value for and leaves the other as it stood.
        escolher(t->CMBCIDADE, u"CIDADE SEM DDD"_s);
        QCOMPARE(t->LBLUF->text(), u"MG"_s);
        QCOMPARE(t->TXTDDD->text(), u"11"_s);
        escolher(t->CMBCIDADE, u"CIDADE SEM UF"_s);
        QCOMPARE(t->LBLUF->text(), u"MG"_s);
        QCOMPARE(t->TXTDDD->text(), u"17"_s);
    }

    void contagemSegueALista()
    {
        mensagem(9095, 7, 925);
        Tela *t = abrir();
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram selecionados >> 1 Items"_s);
        // The single message is unread, so the read mailbox is empty and the count has to drop
        // from 1 to 0 with the list.
        escolher(t->CMBOPCAO, u"MENSAGEM LIDAS"_s);
        QCOMPARE(t->GRIDCORREIO->linhasDados(), 0);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram selecionados >> 0 Items"_s);
        QCOMPARE(t->LBLAJUDA->text(), u"CORREIO INTERNO - NÃO HA NENHUMA MENSAGEM LIDAS DISPONIVEL NO MOMENTO"_s);
    }

    // The main window opens the mail at sign-in only when unread mail waits.
    void aberturaAbreOCorreio_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("abre");
        QTest::newRow("unread") << 925 << true;
        QTest::newRow("read") << 926 << false;
    }
    void aberturaAbreOCorreio()
    {
        QFETCH(int, status);
        QFETCH(bool, abre);
        mensagem(9081, 7, status);
        // Closes user 7's access log before the main window signs in, and again at the end. The
        // call here also covers an earlier row that stopped at a failed check before reaching its
        // own closing call.
        db::FECHAR_LOG_ACESSO(u"ARVENTIS"_s, 7);
        // The mail is read before the main window shows: the loading waits for it.
        std::optional<bool> principalVisivel;
        // Runs when the navigator opens a window and notes whether the main window was visible at
        // that moment. If no window opens, the optional stays empty, which is how the "read" row
        // is recognised. The dialog's own result is handed back unchanged.
        svc().navegador.aoAbrir([&principalVisivel](QDialog *d) {
            principalVisivel = d->parentWidget() && d->parentWidget()->isVisible();
            return d->result();
        });
        std::unique_ptr<sessao::ABERTURA> janela(sessao::abrirAbertura(sessao_));
        QCOMPARE(principalVisivel.has_value(), abre);
        if (abre)
            QVERIFY(!*principalVisivel);
        // Once the loading is over, the main window has to be visible in both cases, with or
        // without unread mail, and without a shutdown.
        QVERIFY(janela->isVisible());
        QVERIFY(!svc().encerramento.encerrada());
        QDialog *aberta = svc().navegador.ultima();
        QCOMPARE(aberta != nullptr, abre);
        if (abre) {
            auto *correio = qobject_cast<Tela *>(aberta);
            QVERIFY(correio);
            // The mail window is told that the main window opened it, and it goes straight to the
            // mailbox with the unread message listed.
            QCOMPARE(correio->LBLOUTROFORN, u"ABERTURA"_s);
            QCOMPARE(correio->LBLPROCESSO, u"CONSULTAR"_s);
            QVERIFY(linhaDaMensagem(correio->GRIDCORREIO, 9081) > 0);
            correio->close();
        }
        db::FECHAR_LOG_ACESSO(u"ARVENTIS"_s, 7);
    }
};

// The moc output is included after the class because a Q_OBJECT class defined in a .cpp file needs
// its generated code in the same translation unit.
ARV_TEST_MAIN(tst_SisFrmCorreio)
#include "tst_sis_frmcorreio.moc"
