/*
 * Drives the RCFI ticket screen with simulated clicks and keys against a test database, then
 * compares what the window shows, the messages it raised and the columns stored in ARVENTIS_RCFI.
 * A test usually inserts its tickets with ticket(), opens the window through abrir(), walks it
 * with the private helpers and reads the result back with coluna() or teste::valor(). The access
 * row has to be in the database before the window is built, because the screen takes its level
 * from there. The tests share one session template, a fixed clock and the current set of test
 * services, which cleanup() clears after each run.
 */
#include "core/db/conexao.h"
#include "core/db/relogio.h"
#include "core/db/sessao.h"
#include "core/print/escolha_impressora.h"
#include "core/print/escritor_gravador.h"
#include "core/print/impressoras.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "parties/painel_parte.h"
#include "parties/sis_subfrmfilial.h"
#include "services/tickets/sis_frmrcfi.h"

#include "impressora_estacao.h"
#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSet>
#include <QTabWidget>

using namespace arv;
using arv::teste::escolher;
using namespace Qt::StringLiterals;

using Tela = servicos::SIS_FRMRCFI;

namespace {

// Shorthand for the current test services. The messages shown, the dialogs opened and the request
// to end the application are all read through it, so a test that wants to count only later
// messages clears them here first.
teste::Servicos &svc()
{
    return teste::Servicos::atual();
}

// These four texts name one path through the documentation lists: subject, topic, procedure and
// step. Chosen in this order they end at step 9943, the same code the inserted tickets carry in
// PSE, so they have to match rows of the test database letter for letter.
const QString kAssunto = u"ACESSO AO SISTEMA FINANCEIRO"_s;
const QString kTopico = u"ENTRADA E SESSAO DO USUARIO"_s;
const QString kProcedimento = u"ABERTURA FINANCEIRO"_s;
const QString kPasso = u"ABRIR SESSAO"_s;

// The required-field boxes as the user reads them.
QString faltaLugar(const QString &legenda)
{
    // Used for the codes of the place in the system. The text is compared whole, so its spacing
    // and spelling belong to the expected value.
    return u"Informação Obrigatoria Ausente !! "_s + legenda
           + u" !! não Foi Informado * Informação Obrigatorio!,Por Favor Informe a Informação Solicitada"_s;
}
QString faltaTexto(const QString &legenda)
{
    // Differs from faltaLugar() in one letter, "Obrigatoria" for "Obrigatorio"; used for the title
    // and the detail.
    return u"Informação Obrigatoria Ausente !! "_s + legenda
           + u" !! não Foi Informado * Informação Obrigatoria!,Por Favor Informe a Informação Solicitada"_s;
}

// Returns the protocol numbers in the order of the grid. Data rows start at 1, since row 0 holds
// the headings, so an index in this list is one less than the grid row: a protocol at index 1
// stands in row 2. Callers add 1 to indexOf(), and a protocol that is not listed gives -1 + 1 = 0,
// which they reject with linha > 0.
QStringList protocolosDaLista(const Tela *t)
{
    QStringList r;
    for (int i = 1; i <= t->GRIDDADOS->linhasDados(); ++i)
        r << t->GRIDDADOS->texto(i, 0);
    return r;
}

// A printer list with fixed names, so the printing tests do not depend on what is installed on the
// machine. The names are public for a test to replace before it opens the screen.
class UmaImpressora final : public impressao::ListaImpressoras {
public:
    QStringList nomes() const override { return nomes_; }
    QStringList nomes_{u"PDF"_s};
};

// Records a print job in place of sending it to a printer. There is one entry in impressos for one
// call of imprimir(), so its size tells how many jobs the screen started.
class SaidaGravadora final : public impressao::Saida {
public:
    void imprimir(const impressao::Documento &documento, const QString &) override
    {
        // The document draws itself into the recorder during this call, before the recorder is
        // stored. The second argument is ignored.
        auto e = std::make_unique<impressao::EscritorGravador>();
        documento(*e);
        impressos.push_back(std::move(e));
    }
    // Owns the recorders. They are held by pointer, so a reference to one stays valid while the
    // vector grows, up to the end of the SaidaGravadora.
    std::vector<std::unique_ptr<impressao::EscritorGravador>> impressos;
};


// The first control Tab reaches in a window.
QWidget *primeiroDaTabulacao(QWidget *janela)
{
    // The focus chain is a ring, so the walk ends when it comes back to the window. The counter
    // stops it after 100000 steps in case the chain never returns there. A widget with a focus
    // proxy is passed over, since it hands its focus to another one. The result is nullptr when no
    // widget qualifies.
    int n = 0;
    for (QWidget *w = janela->nextInFocusChain(); w && w != janela && n < 100000; w = w->nextInFocusChain(), ++n)
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            return w;
    return nullptr;
}

} // namespace

// Qt Test runs the private slots only, so the helpers stay in the plain private section. A slot
// named with the ending _data fills the table for the slot of the same name, and init() and
// cleanup() run around each row of that table, not once for the whole table.
class tst_SisFrmRcfi : public QObject {
    Q_OBJECT

private:
    // Template filled once in initTestCase(). A test copies it and sets NA_SHA in the copy, so a
    // level chosen for one window does not reach the next.
    db::Sessao sessao_;

    // The screen reads the level from the user's live access row.
    Tela *abrir(int nivel = 1)
    {
        // Written before the window is built, as the screen reads this row while opening. The
        // session copy gets the same level, so the two agree here; nivelDaLinhaViva() sets them
        // apart on purpose.
        acesso(nivel);
        db::Sessao s = sessao_;
        s.NA_SHA = nivel;
        // The window has no parent to own it. cleanup() finds it among the top-level widgets and
        // deletes it, so tests do not delete it themselves.
        auto *t = new Tela(s);
        t->show();
        return t;
    }

    // Leaves the test user with one live access row ('E') and, if asked, a deleted one ('D')
    // inserted before it. A negative nivelExcluido means no deleted row. For example, acesso(1, 5)
    // stores a deleted row of level 5 and a live one of level 1.
    void acesso(int nivel, int nivelExcluido = -1)
    {
        // All access rows of this user go first, deleted ones included, or rows of an earlier test
        // would add to the ones written here.
        QString sql = u"DELETE FROM SISINI_ACESSO WHERE CUS = %1;"_s.arg(sessao_.CUS);
        if (nivelExcluido >= 0)
            sql += u"INSERT INTO SISINI_ACESSO (USUARIO, CUS, NA_SHA, SIT_REG) VALUES ('RCFI', %1, %2, 'D');"_s
                       .arg(sessao_.CUS)
                       .arg(nivelExcluido);
        sql += u"INSERT INTO SISINI_ACESSO (USUARIO, CUS, NA_SHA, SIT_REG) VALUES ('RCFI', %1, %2, 'E');"_s
                   .arg(sessao_.CUS)
                   .arg(nivel);
        teste::BancoTeste::atual().executarScript(u"arventis"_s, sql);
    }

    // Filing up to the step: the kind, then the place in the system.
    void ateOPasso(Tela *t)
    {
        // The order is fixed, because a choice opens or fills the list that follows it. Afterwards
        // the screen is in SOLICITAR with the diagnosis tab in front and the confirm button
        // showing, while the title and the detail are still empty.
        QTest::mouseClick(t->BTSOLICITAR, Qt::LeftButton);
        escolher(t->CMBTIPO_RCFI, u"CORRIGIR"_s);
        escolher(t->CMBDOC_AST, kAssunto);
        escolher(t->CMBDOC_TOPICO, kTopico);
        escolher(t->CMBDOC_PROCEDIMENTO, kProcedimento);
        escolher(t->CMBPROCESSOS, kPasso);
    }

    // Inserts a ticket straight into the table, past the screen, so a test can start from any
    // status, closing date or filer. The title and detail carry the number ("TITULO 9001"), which
    // shows whose data is on screen. pse goes into the SQL without quotes, so the text NULL gives
    // a ticket without a step; an empty fim becomes NULL.
    static void ticket(int rcfi, int tipo, const QString &pse, int sps, const QString &emissao, const QString &fim,
                       const QString &sitReg = u"E"_s, int cus = 7)
    {
        // arg() replaces the lowest numbered placeholder left, so the calls below follow the
        // numbers and not the order of the columns: %8, the user, stands before %4 in the SQL but
        // is filled last. One call fills all places of the same number, so %1 sets the key, the
        // title and the detail together.
        teste::BancoTeste::atual().executarScript(
            u"arventis"_s,
            u"INSERT INTO ARVENTIS_RCFI (RCFI, IDtRCFI, cMS, CFS, PSE, PRI, TITULO_RCFI, DETALHE_RCFI, CUS, DT_EM, "
            "HR_EM, DT_FIM, SPS, SIT_REG) VALUES (%1, %2, 3, 224, %3, 'MEDIA', 'TITULO %1', 'DETALHE %1', %8, '%4', "
            "'10:15:00', %5, %6, '%7')"_s.arg(rcfi)
                .arg(tipo)
                .arg(pse)
                .arg(emissao)
                .arg(fim.isEmpty() ? u"NULL"_s : u"'"_s + fim + u"'"_s)
                .arg(sps)
                .arg(sitReg)
                .arg(cus));
    }

    // A ticket opened from the support team's list.
    void abrirDaLista(Tela *t, const QString &rcfi)
    {
        // Needs a level 5 screen on its start page, where the positioning button shows, and a
        // ticket the list includes. A check that fails here ends this helper; the test is marked
        // as failed but the calling slot may still go on.
        QTest::mouseClick(t->BTPOSICAO, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"POSICIONAR"_s);
        // A ticket that is not listed gives 0, the heading row, which must not be clicked.
        const int linha = protocolosDaLista(t).indexOf(rcfi) + 1;
        QVERIFY(linha > 0);
        teste::clicarLinha(t->GRIDDADOS, linha);
        QCOMPARE(t->LBLPROCESSO, u"SEL_POSICAO"_s);
    }

    void abrirPorNumero(Tela *t, const QString &rcfi)
    {
        // Goes through the consultation and lets Return start the look-up. Nothing is checked, so
        // it serves for numbers that are found and for those that are not. The keys are added to
        // what the box holds, so a caller that used the box before has to empty it.
        QTest::mouseClick(t->BTCSTA, Qt::LeftButton);
        QTest::keyClicks(t->TXTNUMERO, rcfi);
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
    }

    void responder(Tela *t, const QString &posicao, const QString &solucao, const QString &justificativa)
    {
        // The three choices depend on each other: a position fills the list of solutions, and a
        // solution fills the list of justifications. Free text has to be typed after this call,
        // because choosing the justification empties that box.
        t->TABGERAL->setCurrentIndex(Tela::ABA_SOLUCAO);
        escolher(t->CMBPOSICAO_TEC, posicao);
        escolher(t->CMBSOLUCAO_TECNICA, solucao);
        escolher(t->CMBJUSTIFICATIVA_RCFI, justificativa);
    }

    static QString coluna(const QString &col, int rcfi)
    {
        // col is placed in the SQL as it is, so a whole expression can be read, while the ticket
        // number is bound. CONCAT_WS leaves NULL out together with its separator, so callers wrap
        // columns that may be NULL in IFNULL(..., '-'); otherwise "970|-|-" would read "970".
        return teste::valor(u"SELECT "_s + col + u" FROM ARVENTIS_RCFI WHERE RCFI = ?"_s, {rcfi});
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The clock stands one day after the session date set below. A filed ticket must show
        // 2024-03-15 with 09:30:05, so the date can only come from the session and the time from
        // the clock.
        db::definirRelogio([] { return QDateTime(QDate(2024, 3, 16), QTime(9, 30, 5)); });
        // User 7 is also the default filer in ticket() and the user row that init() writes. That
        // row is named MARIA while the session says USUARIO TESTE, so a test can tell which of the
        // two sources a name on screen comes from.
        sessao_.CUS = 7;
        sessao_.usuario = u"USUARIO TESTE"_s;
        sessao_.CMS = u"3"_s;
        sessao_.data = QDate(2024, 3, 15);
    }

    void init()
    {
        // An empty ticket table lets tests count rows and compare whole lists exactly. User 7 is
        // written again because a shown ticket takes its filer's name from that row.
        auto &b = teste::BancoTeste::atual();
        b.limpar(u"arventis"_s, {u"ARVENTIS_RCFI"_s});
        b.executarScript(u"arventis"_s, u"DELETE FROM SIS_SRS_USUARIO WHERE CUS = 7;"
                                        "INSERT INTO SIS_SRS_USUARIO (CUS, NOME, SIT_REG) VALUES (7, 'MARIA', 'E')"_s);
    }

    void cleanup()
    {
        // The windows are collected first and deleted together. A QPointer turns null if deleting
        // one window takes another with it, and deleting null does nothing.
        QList<QPointer<QWidget>> telas;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<Tela *>(w))
                telas << w;
        qDeleteAll(telas);
        // Cleared after the windows are gone, so anything they report while being destroyed does
        // not reach the next test.
        svc().limpar();
        // Left by the "status, text shared" row of pesquisa(). Removing it here works even if that
        // test stops at a failed check.
        teste::BancoTeste::atual().executarScript(u"arventis"_s, u"DELETE FROM ztr_status WHERE SPS = 960"_s);
        // The printing tests install objects that live on their own stack, so these pointers must
        // not outlast the test.
        impressao::ListaImpressoras::instalar(nullptr);
        impressao::Saida::instalar(nullptr);
    }

    // The start page: the information tab, and the support list only for level 5.
    void abreNoInicio_data()
    {
        // The two rows differ in the level and in whether the positioning button shows; the rest
        // of the start page is expected to be the same for both.
        QTest::addColumn<int>("nivel");
        QTest::addColumn<bool>("posicao");
        QTest::newRow("user") << 1 << false;
        QTest::newRow("support") << 5 << true;
    }
    void abreNoInicio()
    {
        QFETCH(int, nivel);
        QFETCH(bool, posicao);
        auto *t = abrir(nivel);
        QCOMPARE(t->windowTitle(), u"RELATORIO COMUNICACAO FUNCIONARIO INTERNO -COM O SISTEMA ARVENTIS"_s);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        // The same CFS value that ticket() stores, so the screen and the inserted tickets belong
        // to one form.
        QCOMPARE(t->LBLCFS, u"224"_s);
        QCOMPARE(t->LBLAJUDA->text(), u"SELECIONE UMA DAS OPÇOES "_s);
        QCOMPARE(t->TABGERAL->currentIndex(), int(Tela::ABA_INFORMACAO));
        // Runs over the tabs numbered before the information tab. It relies on ABA_RCFI being the
        // first of them, so a tab inserted outside this range would not be checked.
        for (int i = Tela::ABA_RCFI; i < Tela::ABA_INFORMACAO; ++i)
            QVERIFY(!t->TABGERAL->isTabVisible(i));
        for (QPushButton *b : {t->BtSair, t->BTRCFIOFF, t->BTCSTA, t->BTSOLICITAR})
            QVERIFY2(b->isVisible(), qPrintable(b->objectName()));
        for (QPushButton *b : {t->BTCONFIRMAR, t->BtCancelar, t->BTPESQUISAR, t->BtConcluir})
            QVERIFY2(!b->isVisible(), qPrintable(b->objectName()));
        // Kept out of the two loops above because it is the one button that depends on the level.
        QCOMPARE(t->BTPOSICAO->isVisible(), posicao);
        QVERIFY(t->width() <= 1024 && t->height() <= 768);
        QVERIFY(svc().mensagens.vistas().empty());
    }

    // The support rights follow the user's live access row as it stands when the
    // screen opens, not the level kept since sign-in nor a deleted row.
    void nivelDaLinhaViva_data()
    {
        // In both rows the session level and the deleted row agree with each other and differ from
        // the live row. With 5, 1, 5 the button must stay hidden and with 1, 5, 1 it must show, so
        // a screen that read either of the other two would fail.
        QTest::addColumn<int>("sessao");
        QTest::addColumn<int>("vivo");
        QTest::addColumn<int>("excluido");
        QTest::addColumn<bool>("posicao");
        QTest::newRow("taken off the team") << 5 << 1 << 5 << false;
        QTest::newRow("put on the team") << 1 << 5 << 1 << true;
    }
    void nivelDaLinhaViva()
    {
        QFETCH(int, sessao);
        QFETCH(int, vivo);
        QFETCH(int, excluido);
        QFETCH(bool, posicao);
        // The window is built by hand here, since abrir() would write the same level to the
        // session and to the access row.
        acesso(vivo, excluido);
        db::Sessao s = sessao_;
        s.NA_SHA = sessao;
        auto *t = new Tela(s);
        t->show();
        QCOMPARE(t->BTPOSICAO->isVisible(), posicao);
        QCOMPARE(t->LBLSHNA, vivo);
    }

    // The positioning step chosen in the action list by a user of another level changes nothing.
    void posicionarSoParaOSuporte()
    {
        auto *t = abrir(1);
        // The button for this step is hidden at level 1, but the action list still offers the
        // entry. The choice must leave the screen at INICIAR, and the next choice shows that the
        // list still works after the refusal.
        escolher(t->CMBSEL, u"POSICIONAR RCFI"_s);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        escolher(t->CMBSEL, u"SOLICITAR RCFI"_s);
        QCOMPARE(t->LBLPROCESSO, u"SOLICITAR"_s);
    }

    // The kind sets this application's module and lists its subjects; the step opens the request.
    void solicitarAbrePassoAPasso()
    {
        // Walks the request one choice at a time and checks after each what has opened, which is
        // the ground that ateOPasso() relies on.
        auto *t = abrir();
        QTest::mouseClick(t->BTSOLICITAR, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"SOLICITAR"_s);
        QVERIFY(t->TABGERAL->isTabVisible(Tela::ABA_RCFI));
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::ABA_DIAGNOSTICO));
        QVERIFY(!t->FRAPESQUISA_RCFI->isVisible());
        QCOMPARE(t->LBLRCFI->text(), u"Novo"_s);
        // The name and the date come from the session and the time from the clock, before anything
        // is stored.
        QCOMPARE(t->LBLFC_DT_HR_EM_RCFI->text(), u"USUARIO TESTE - 15/03/2024 - 09:30:05"_s);
        QVERIFY(t->CMBTIPO_RCFI->findText(u"LOG ABERTO"_s) < 0); // not offered to users

        escolher(t->CMBTIPO_RCFI, u"IMPLANTAR"_s);
        QCOMPARE(t->LBLIDtRCFI->text(), u"2"_s);
        QCOMPARE(t->CMBMODULO->currentText(), u"FINANCEIRO"_s);
        QVERIFY(!t->CMBMODULO->isEnabled());
        QCOMPARE(t->LBLcMS_RCFI->text(), u"3"_s);
        QVERIFY(t->CMBDOC_AST->findText(kAssunto) >= 0);
        QVERIFY(t->FRAASSUNTO->isVisible());
        QCOMPARE(teste::quadroDe(t->CMBDOC_AST), t->FRAASSUNTO);
        QCOMPARE(t->FRAASSUNTO->title(), u"AST-ASSUNTOS DO SISTEMA ARVENTIS"_s);
        QVERIFY(!t->FRATOPICO->isVisible());

        escolher(t->CMBDOC_AST, kAssunto);
        // The topic's code stays in sight, as it stood before the subject.
        QVERIFY(t->FRATOPICO->isVisible());
        QVERIFY(t->LBLTOP->isVisible());
        escolher(t->CMBDOC_TOPICO, kTopico);
        escolher(t->CMBDOC_PROCEDIMENTO, kProcedimento);
        // The place is complete down to the procedure, yet confirming has to wait for the step.
        QVERIFY(!t->BTCONFIRMAR->isVisible());
        escolher(t->CMBPROCESSOS, kPasso);
        // The step's code, which is what the ticket stores in PSE; the procedure, topic and
        // subject are found from it when the ticket is read again.
        QCOMPARE(t->LBLPSE_RCFI->text(), u"9943"_s);
        QVERIFY(t->TABGERAL->isTabVisible(Tela::ABA_DIAGNOSTICO));
        QCOMPARE(t->TABGERAL->currentIndex(), int(Tela::ABA_DIAGNOSTICO));
        QVERIFY(t->BTCONFIRMAR->isVisible());
        // Another subject switches the request off again; the topic's code stays.
        escolher(t->CMBDOC_AST, kAssunto);
        // The subject chosen again was the same one, so the reset follows the act of choosing and
        // not a changed value. The step no longer holds, and the diagnosis tab that it opened goes
        // away.
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::ABA_DIAGNOSTICO));
        // isHidden() looks at the label's own state, so the answer does not depend on which tab is
        // in front.
        QVERIFY(!t->LBLTOP->isHidden());
        QVERIFY(svc().mensagens.vistas().empty());
    }

    // Every required field is refused in its order, and nothing is stored.
    void camposObrigatoriosEmOrdem()
    {
        // Starts from a request that is complete but for its title and detail, so each refusal
        // below comes from the field under test.
        auto *t = abrir();
        ateOPasso(t);
        // Each place code emptied, then given back one by one from the top.
        const std::vector<std::pair<QLabel *, QString>> lugares = {{t->LBLcMS_RCFI, u"Modulo do Sistema"_s},
                                                                    {t->LBLAST, u"Assunto do Sistema"_s},
                                                                    {t->LBLTOP, u"Topico do Sistema"_s},
                                                                    {t->LBLTPPAST, u"Procedimento do Sistema"_s},
                                                                    {t->LBLPSE_RCFI, u"Processo do Sistema"_s}};
        // The codes are kept aside so that each can be put back after it has been refused.
        QStringList codigos;
        for (const auto &[rotulo, legenda] : lugares) {
            codigos << rotulo->text();
            rotulo->clear();
        }
        QStringList esperados;
        // All five codes are empty at the start. The first click complains of the module only;
        // with the module back, the second complains of the subject, and so on down to the step.
        // This shows both the order and that a click stops at the first missing field.
        for (size_t i = 0; i < lugares.size(); ++i) {
            QTest::mouseClick(t->BTCONFIRMAR, Qt::LeftButton);
            esperados << faltaLugar(lugares[i].second);
            lugares[i].first->setText(codigos.at(int(i)));
        }
        // All places are filled again, so the next refusal is the title's. The texts are missing
        // from the start and need no emptying.
        QTest::mouseClick(t->BTCONFIRMAR, Qt::LeftButton);
        esperados << faltaTexto(u"Titulo do RCFI"_s);
        QTest::keyClicks(t->TXTTITULO_RCFI, u"ERRO NA ABERTURA"_s);
        QTest::mouseClick(t->BTCONFIRMAR, Qt::LeftButton);
        esperados << faltaTexto(u"Detalhe do RCFI"_s);
        // Seven messages in all: five places, the title and the detail, one for each click.
        // Comparing the whole list also catches a click that complains twice.
        QCOMPARE(svc().mensagens.textos(), esperados);
        // The refusals of places and of texts carry different window titles; the first and the
        // last message stand for the two kinds.
        QCOMPARE(svc().mensagens.vistas().front().titulo, u"Validação-Ausencia de Informação - Anote o cISS .: 001 - Usuario"_s);
        QCOMPARE(svc().mensagens.vistas().back().titulo, u"Erro de Validação - Anote o Erro .: 001 - Usuario"_s);
        QCOMPARE(teste::valor(u"SELECT COUNT(*) FROM ARVENTIS_RCFI"_s), u"0"_s);
        QCOMPARE(t->LBLPROCESSO, u"SOLICITAR"_s);
    }

    // The stored row, the protocol told equal to its key, and the ticket found again by it.
    void solicitarGravaEInformaOProtocolo()
    {
        auto *t = abrir();
        ateOPasso(t);
        QTest::keyClicks(t->TXTTITULO_RCFI, u"ERRO NA ABERTURA"_s);
        QTest::keyClicks(t->TXTDETALHE_RCFI, u"A SESSAO NAO ABRIU"_s);
        // A radio button on screen, stored as the text SUPER ALTA in PRI.
        t->OPTPRI_SUPERALTA->setChecked(true);
        QTest::mouseClick(t->BTCONFIRMAR, Qt::LeftButton);

        QCOMPARE(teste::valor(u"SELECT COUNT(*) FROM ARVENTIS_RCFI"_s), u"1"_s);
        // The key is not known in advance, so it is read from the one row in the table and then
        // looked for in the message and on the screen.
        const QString rcfi = teste::valor(u"SELECT RCFI FROM ARVENTIS_RCFI"_s);
        // The row is compared as one string. Kind 1 is CORRIGIR, and 970 is the status of a new
        // ticket. A column left NULL would drop out of the string and make the comparison fail.
        const QString linha = teste::valor(
            u"SELECT CONCAT_WS('|', IDtRCFI, cMS, CFS, PSE, PRI, TITULO_RCFI, DETALHE_RCFI, CUS, DT_EM, HR_EM, SPS, "
            "SIT_REG) FROM ARVENTIS_RCFI"_s);
        QCOMPARE(linha, u"1|3|224|9943|SUPER ALTA|ERRO NA ABERTURA|A SESSAO NAO ABRIU|7|2024-03-15|09:30:05|970|E"_s);
        QCOMPARE(svc().mensagens.vistas().size(), size_t(1));
        const teste::MensagemVista &m = svc().mensagens.vistas().front();
        QCOMPARE(m.texto, u"MUITO OBRIGADO POR UTILIZAR O RCFI , A SUA OPINIÃO E MUITO IMPORTANTE,ANOTE O NR DO SEU "
                          "PROTOCOLO >>> "_s
                              + rcfi
                              + u"- A SUA SOLICITAÇÃO SERA ENCAMINHADA A EQUIPE DE SUPORTE TECNICO DO ARVENTIS"_s);
        QCOMPARE(m.titulo, u"CIS< 002 > ATENÇÃO MENSAGEM DE AJUDA DO SISTEMA ARVENTIS"_s);
        QCOMPARE(m.icone, ui::Mensagens::Icone::Informacao);
        // Back on the start page after storing, which abrirPorNumero() needs to open the
        // consultation.
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);

        abrirPorNumero(t, rcfi);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QCOMPARE(t->protocolo(), rcfi);
        QCOMPARE(t->CMBTIPO_RCFI->currentText(), u"CORRIGIR"_s);
        // The module's name comes through the step's procedure and its form, which has no row here.
        QCOMPARE(t->LBLcMS_RCFI->text(), u"3"_s);
        QCOMPARE(t->CMBMODULO->currentText(), QString());
        QCOMPARE(t->CMBDOC_AST->currentText(), kAssunto);
        QCOMPARE(t->CMBDOC_PROCEDIMENTO->currentText(), kProcedimento);
        QCOMPARE(t->CMBPROCESSOS->currentText(), kPasso);
        QCOMPARE(t->LBLPSE_RCFI->text(), u"9943"_s);
        QCOMPARE(t->TXTTITULO_RCFI->text(), u"ERRO NA ABERTURA"_s);
        QVERIFY(t->OPTPRI_SUPERALTA->isChecked());
        // The name is now MARIA: a stored ticket shows the filer from the user table, where the
        // new request showed the session's user name.
        QCOMPARE(t->LBLFC_DT_HR_EM_RCFI->text(), u"MARIA - 15/03/2024 - 09:30:05"_s);
        QCOMPARE(t->LBLSPS->text(), u"970"_s);
        QCOMPARE(t->LBLSTATUSARVENTIS->text(), u"RCFI AGUARDANDO POSICAO DO SUPORTE TECNICO"_s);
        // DT_FIM is NULL on a new ticket and shows as an empty mask.
        QCOMPARE(t->MSKDT_FIM->texto(), u"__/__/____"_s);
    }

    // A filing or a conclusion the server refuses is registered under the writer's
    // tag and name, and nothing is stored.
    void falhaDoEscritor_data()
    {
        // The two rows send the same failure through the two ways of writing a ticket, an INSERT
        // for the filing and an UPDATE for the conclusion.
        QTest::addColumn<bool>("concluir");
        QTest::newRow("filing") << false;
        QTest::newRow("conclusion") << true;
    }
    void falhaDoEscritor()
    {
        QFETCH(bool, concluir);
        Tela *t = nullptr;
        // The conclusion needs a ticket that exists and a level 5 user. The filing starts with an
        // empty table, which is why the expected results at the end differ.
        if (concluir) {
            ticket(9002, 1, u"9943"_s, 970, u"2024-03-01"_s, QString());
            t = abrir(Tela::NIVEL_SUPORTE);
            abrirDaLista(t, u"9002"_s);
            responder(t, u"RESOLVIDO PELO SUPORTE"_s, u"CORRECAO APLICADA"_s, u"ERRO CORRIGIDO NA ESTACAO"_s);
        } else {
            t = abrir();
            ateOPasso(t);
            QTest::keyClicks(t->TXTTITULO_RCFI, u"ERRO NA ABERTURA"_s);
            QTest::keyClicks(t->TXTDETALHE_RCFI, u"A SESSAO NAO ABRIU"_s);
        }
        // Emptied right before the click, so the one row expected later can only come from the
        // failed write.
        teste::limparRegistroErros();
        {
            // The braces keep the failure to this one click. The table has to work again for the
            // SELECT below and for the tests that follow.
            teste::FalhaNaTabela falha(u"arventis"_s, u"ARVENTIS_RCFI"_s, concluir ? u"UPDATE"_s : u"INSERT"_s);
            QTest::mouseClick(concluir ? t->BtConcluir : t->BTCONFIRMAR, Qt::LeftButton);
        }
        // The failed write must also ask for the application to end; the test services record that
        // request.
        QVERIFY(svc().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), u"S-0224-00004"_s);
        QCOMPARE(r[0].texto(u"ERRO"), u"GRAVAR_RCFI"_s);
        // The number of tickets and their lowest status stand side by side without a separator:
        // "1970" is one ticket still at 970. With no ticket MIN() gives NULL, turned into an empty
        // text, and "0" remains.
        QCOMPARE(teste::valor(u"SELECT CONCAT(COUNT(*), IFNULL(MIN(SPS), '')) FROM ARVENTIS_RCFI"_s),
                 concluir ? u"1970"_s : u"0"_s);
    }

    // A kind left without its code is stored as NULL, not as a kind 0.
    void solicitarSemCodigoDoTipo()
    {
        auto *t = abrir();
        ateOPasso(t);
        // Emptied after the place was chosen, since choosing a kind fills it. The kind is not
        // among the fields that confirming refuses, so the ticket is stored.
        t->LBLIDtRCFI->clear();
        QTest::keyClicks(t->TXTTITULO_RCFI, u"SEM TIPO"_s);
        QTest::keyClicks(t->TXTDETALHE_RCFI, u"O TIPO NAO VEIO"_s);
        QTest::mouseClick(t->BTCONFIRMAR, Qt::LeftButton);
        // "1NULL" is one ticket whose kind is NULL; a kind stored as 0 would give "10".
        QCOMPARE(teste::valor(u"SELECT CONCAT(COUNT(*), IFNULL(MIN(IDtRCFI), 'NULL')) FROM ARVENTIS_RCFI"_s),
                 u"1NULL"_s);
    }

    // Two workstations filing at once each get protocols of their own, each naming its own ticket.
    void estacoesSolicitando()
    {
        // A separate program, looked for beside the test executable. It gets an id and the number
        // of tickets to file, and writes one "protocol:title" pair for each, parted by spaces, so
        // its titles may not contain a space.
        const QString programa = QCoreApplication::applicationDirPath() + u"/trabalhador_rcfi"_s;
        std::vector<std::unique_ptr<QProcess>> estacoes;
        // Both processes are started before either is waited for, or they would run one after the
        // other and never compete for a number.
        for (int id = 1; id <= 2; ++id) {
            auto p = std::make_unique<QProcess>();
            p->start(programa, {QString::number(id), u"20"_s});
            estacoes.push_back(std::move(p));
        }
        QSet<QString> numeros;
        for (auto &p : estacoes) {
            // Up to two minutes for each process, in milliseconds.
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitCode(), 0);
            const QStringList feitos = QString::fromUtf8(p->readAllStandardOutput()).split(u' ', Qt::SkipEmptyParts);
            QCOMPARE(feitos.size(), 20);
            // The number is the part before the first colon and the title is everything after it.
            // Reading the title back under that number shows that a station was told its own
            // protocol and not the other station's.
            for (const QString &f : feitos) {
                const QString n = f.section(u':', 0, 0);
                QCOMPARE(coluna(u"TITULO_RCFI"_s, n.toInt()), f.section(u':', 1));
                numeros.insert(n);
            }
        }
        // A set drops duplicates, so 2 stations with 20 tickets each give 40 only if no protocol
        // was handed out twice.
        QCOMPARE(numeros.size(), 40);
    }

    // Enter in the title goes on to the detail; the party kind takes no typing.
    void teclas()
    {
        auto *t = abrir();
        ateOPasso(t);
        // A widget only reports hasFocus() in an active window, so the checks below have to wait
        // for the activation.
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t));
        t->TXTTITULO_RCFI->setFocus();
        QTest::keyClicks(t->TXTTITULO_RCFI, u"TITULO"_s);
        QTest::keyClick(t->TXTTITULO_RCFI, Qt::Key_Return);
        QVERIFY(t->TXTDETALHE_RCFI->hasFocus());
        QCOMPARE(t->TXTTITULO_RCFI->text(), u"TITULO"_s);
        // The request is left first, because the consultation is opened from the start page.
        QTest::mouseClick(t->BtCancelar, Qt::LeftButton);
        QTest::mouseClick(t->BTCSTA, Qt::LeftButton);
        QComboBox *tipo = t->PAINEL->CMBTIPORAZAO;
        QCOMPARE(tipo->currentText(), u"FUNCIONARIO"_s);
        // Down and a first letter would normally move a combo box to another entry, and C begins
        // CONVIDADO, another kind. Neither may change the selection.
        tipo->setFocus();
        QTest::keyClick(tipo, Qt::Key_Down);
        QTest::keyClicks(tipo, u"C"_s);
        QCOMPARE(tipo->currentText(), u"FUNCIONARIO"_s);
    }

    // The party chooser of the search: a name chosen shows by itself, under its hint,
    // in place of the lists; a click on it brings the lists back, the kind kept. A kind
    // the list of party types no longer holds is kind 0.
    void escolhaDaParte()
    {
        // Employee 41 is deleted before it is inserted, so the test can run again on the same
        // database.
        auto &b = teste::BancoTeste::atual();
        b.executarScript(u"arventis"_s,
                         u"DELETE FROM SIS_RS_FUNCIONARIO WHERE CRS = 41;"
                         "INSERT INTO SIS_RS_FUNCIONARIO (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) "
                         "VALUES (41, 'ANA PAULA RIBEIRO', 3, 1, 'E')"_s);
        auto *t = abrir();
        QTest::mouseClick(t->BTCSTA, Qt::LeftButton);
        partes::PainelParte *p = t->PAINEL;
        escolher(p->CMBTIPORAZAO, u"FUNCIONARIO"_s);
        // The kind's code is set by the first list alone; the party's code has to wait for the
        // name.
        QCOMPARE(p->parte.IDtRS, u"3"_s);
        escolher(p->CMBRAZAOSOCIAL, u"ANA PAULA RIBEIRO"_s);
        QCOMPARE(p->parte.CRS, u"41"_s);
        // The two frames swap: the one with the chosen name comes up and the one with the lists
        // goes away. The checks below, after the click on the name, expect the reverse.
        QVERIFY(p->FRAMOSTRARRS->isVisible());
        QVERIFY(p->FRARAZAO->isHidden());
        QCOMPARE(p->LBLRAZAOSOCIAL->text(), u"ANA PAULA RIBEIRO"_s);
        QVERIFY(p->LBLTIPORAZAO->isHidden());
        QCOMPARE(p->LBLRAZAOSOCIAL->toolTip(),
                 u"RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM DUPLO CLICK NO LABEL"_s);
        QVERIFY(t->BTPESQUISAR->isVisible());
        teste::retratar(*t, u"rcfi_parte_escolhida"_s);

        QTest::mouseClick(p->LBLRAZAOSOCIAL, Qt::LeftButton);
        QVERIFY(p->FRARAZAO->isVisible());
        QVERIFY(p->FRAMOSTRARRS->isHidden());
        // The party is given up but its kind stays at 3, so another name of the same kind can be
        // chosen straight away.
        QCOMPARE(p->parte.CRS, QString());
        QCOMPARE(p->parte.IDtRS, u"3"_s);

        // Marked deleted while the list on screen is already filled, so CONVIDADO can still be
        // chosen but is no longer found. The guard below puts the row back even if a check ends
        // the test early, as other tests need this kind.
        b.executarScript(u"arventis"_s, u"UPDATE SIS_RS_IDTIPO SET SIT_REG = 'X' WHERE IDtRS = 13"_s);
        const auto voltar = qScopeGuard([&b] {
            b.executarScript(u"arventis"_s, u"UPDATE SIS_RS_IDTIPO SET SIT_REG = 'E' WHERE IDtRS = 13"_s);
        });
        // Drops earlier messages, so the comparison below sees only the one for the missing kind.
        svc().limpar();
        escolher(p->CMBTIPORAZAO, u"CONVIDADO"_s);
        QCOMPARE(svc().mensagens.textos(), QStringList{u"TIPO DE RAZAO SOCIAL NÃO LOCALIZADO!"_s});
        QCOMPARE(p->CMBRAZAOSOCIAL->count(), 0);
        QCOMPARE(p->parte.IDtRS, u"0"_s);
    }

    // A head office chosen opens the branch picker under the screen's title; it lists
    // no branch for this screen and hands nothing back, so confirmed or cancelled the
    // head office stays chosen.
    void matrizAbreOSeletorDeFiliais_data()
    {
        // Both rows expect the same end state; only the button that closes the picker differs.
        QTest::addColumn<bool>("confirma");
        QTest::newRow("cancelled") << false;
        QTest::newRow("confirmed") << true;
    }
    void matrizAbreOSeletorDeFiliais()
    {
        QFETCH(bool, confirma);
        auto &b = teste::BancoTeste::atual();
        // 42 is the head office (IDcRS 3) and 43 its branch (IDcRS 4), tied to it by CMZ = 42. A
        // branch does exist, so the empty picker checked below comes from how the picker is opened
        // for this screen and not from a lack of data.
        b.executarScript(u"arventis"_s,
                         u"DELETE FROM SIS_RS_FUNCIONARIO WHERE CRS IN (42, 43);"
                         "INSERT INTO SIS_RS_FUNCIONARIO (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CMZ, SIT_REG) VALUES "
                         "(42, 'GRUPO MATRIZ DO SUPORTE', 3, 3, NULL, 'E'), "
                         "(43, 'FILIAL DO SUPORTE', 3, 4, 42, 'E')"_s);
        const auto limpar = qScopeGuard([&b] {
            b.executarScript(u"arventis"_s, u"DELETE FROM SIS_RS_FUNCIONARIO WHERE CRS IN (42, 43)"_s);
        });
        auto *t = abrir();
        QTest::mouseClick(t->BTCSTA, Qt::LeftButton);
        partes::PainelParte *p = t->PAINEL;
        escolher(p->CMBTIPORAZAO, u"FUNCIONARIO"_s);
        // Filled by the callback below, which captures them by reference. listadas starts at -1,
        // so a 0 at the end means the list was really read and was empty.
        int abertos = 0;
        int listadas = -1;
        QString titulo;
        // Acts as the user in front of the dialog: it reads the picker, presses one of its buttons
        // and returns the dialog's result. It has to be set before the head office is chosen,
        // because that choice opens the picker at once. Another kind of dialog gets -1 and is not
        // counted.
        svc().navegador.aoAbrir([&](QDialog *d) {
            auto *f = qobject_cast<partes::SIS_SUBFRMFILIAL *>(d);
            if (!f)
                return -1;
            ++abertos;
            listadas = f->CMBRAZAO->count();
            titulo = f->LBLOUTROFORM;
            // To confirm, the head office option is marked first and then the button is pressed.
            if (confirma) {
                f->OPTMATRIZ->click();
                f->BtConfirma->click();
            } else {
                f->BtCancela->click();
            }
            return d->result();
        });
        escolher(p->CMBRAZAOSOCIAL, u"GRUPO MATRIZ DO SUPORTE"_s);
        QCOMPARE(abertos, 1);
        QCOMPARE(titulo, u"RCFI"_s);
        QCOMPARE(listadas, 0);
        // The party is still the head office 42 and not the branch 43, and tipoEscolha is empty
        // because the picker handed nothing back.
        QCOMPARE(p->parte.CRS, u"42"_s);
        QCOMPARE(p->parte.IDcRS, u"3"_s);
        QCOMPARE(p->parte.tipoEscolha, QString());
        QCOMPARE(p->LBLRAZAOSOCIAL->text(), u"GRUPO MATRIZ DO SUPORTE"_s);
        QVERIFY(p->FRAMOSTRARRS->isVisible());
        QVERIFY(t->BTPESQUISAR->isVisible());
    }

    // The consultation puts the protocol number first in the tab order, without the focus.
    void numeroPrimeiroNaTabulacao()
    {
        auto *t = abrir();
        QTest::mouseClick(t->BTCSTA, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        // The tab order and the focus are checked apart, since being first in the chain does not
        // give a widget the focus.
        QCOMPARE(primeiroDaTabulacao(t), t->TXTNUMERO);
        QVERIFY(!t->TXTNUMERO->hasFocus());
    }

    // A live ticket exists, so the failed look-up is about the number 9009 and not about an empty
    // table. The screen stays in INFORMAR with the box emptied, ready for another number.
    void protocoloInexistente()
    {
        ticket(9001, 1, u"9943"_s, 970, u"2024-03-01"_s, QString());
        auto *t = abrir();
        abrirPorNumero(t, u"9009"_s);
        QCOMPARE(svc().mensagens.ultimoTexto(),
                 u" PROTOCOLO RCFI NÃO LOCALIZADO >>> POR FAVOR VERIFIQUE O PROTOCOLO DIGITADO"_s);
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QCOMPARE(t->protocolo(), QString());
        QCOMPARE(t->TXTNUMERO->text(), QString());
        // Letters, commas and points are not typed into the protocol.
        QTest::keyClicks(t->TXTNUMERO, u"9a0,0.1"_s);
        // The box was emptied by the refusal, so it holds only what was typed now. Of "9a0,0.1"
        // the digits 9, 0, 0 and 1 are left.
        QCOMPARE(t->TXTNUMERO->text(), u"9001"_s);
    }

    // The number of a deleted ticket passes the look-up, typed after a live ticket was
    // shown: the screen shows nothing of the live one under it, and a support answer
    // confirmed there is told not found and writes nothing to either ticket.
    void numeroDeTicketExcluidoDepoisDeOutro()
    {
        // Two tickets with different titles, 9005 marked 'X'. If anything of 9001 were left on
        // screen under the number 9005, its title would show it.
        ticket(9001, 1, u"9943"_s, 970, u"2024-03-01"_s, QString());
        ticket(9005, 1, u"9943"_s, 970, u"2024-03-02"_s, QString(), u"X"_s);
        auto *t = abrir(Tela::NIVEL_SUPORTE);
        abrirPorNumero(t, u"9001"_s);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QCOMPARE(t->TXTTITULO_RCFI->text(), u"TITULO 9001"_s);
        // Calls the button's slot directly, without a mouse event that would need the button to be
        // in reach on screen.
        QMetaObject::invokeMethod(t->BtCancelar, "click");
        svc().mensagens.limpar();
        // keyClicks() adds to the text, so a number left from the first look-up would run into the
        // second.
        t->TXTNUMERO->clear();
        abrirPorNumero(t, u"9005"_s);
        // The look-up accepts the number of a deleted ticket and opens the screen as for a live
        // one, but the ticket's data is not found. The checks below expect the fields in their
        // blank state, with BAIXA as the priority marked.
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QCOMPARE(t->protocolo(), u"9005"_s);
        QVERIFY(svc().mensagens.vistas().empty());
        QCOMPARE(t->TXTTITULO_RCFI->text(), QString());
        QCOMPARE(t->TXTDETALHE_RCFI->toPlainText(), QString());
        QCOMPARE(t->LBLFC_DT_HR_EM_RCFI->text(), QString());
        QVERIFY(t->OPTPRI_BAIXA->isChecked());
        QCOMPARE(t->CMBTIPO_RCFI->currentText(), QString());
        QCOMPARE(t->LBLSPS->text(), QString());
        // Confirming is still offered to level 5, so the guard against writing has to act when the
        // button is pressed.
        QVERIFY(t->BTCONFIRMAR->isVisible());
        t->TABGERAL->setCurrentIndex(Tela::ABA_SOLUCAO);
        QTest::keyClicks(t->TXTSOLUCAO, u"RESPOSTA"_s);
        QTest::mouseClick(t->BTCONFIRMAR, Qt::LeftButton);
        QCOMPARE(svc().mensagens.ultimoTexto(),
                 u" PROTOCOLO RCFI NÃO LOCALIZADO >>> POR FAVOR VERIFIQUE O PROTOCOLO DIGITADO"_s);
        // Both rows must be as ticket() left them: status 970, no answer and their own title, for
        // example "970|-|TITULO 9001".
        for (int rcfi : {9001, 9005})
            QCOMPARE(coluna(u"CONCAT_WS('|', SPS, IFNULL(SOLUCAO, '-'), TITULO_RCFI)"_s, rcfi),
                     u"970|-|TITULO %1"_s.arg(rcfi));
    }

    // A user below level 5 reads a ticket opened by its number and cannot change it.
    void usuarioSoLe()
    {
        // The solution tab can be opened, so the user sees the support's answer, while the frames
        // that hold the fields are disabled.
        ticket(9001, 1, u"9943"_s, 970, u"2024-03-01"_s, QString());
        auto *t = abrir(1);
        abrirPorNumero(t, u"9001"_s);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QVERIFY(t->TABGERAL->isTabVisible(Tela::ABA_SOLUCAO));
        QVERIFY(!t->FRARCFI->isEnabled());
        QVERIFY(!t->FRASOLICITA->isEnabled());
        QVERIFY(!t->FRASOLUCAO->isEnabled());
        QVERIFY(!t->BTCONFIRMAR->isVisible());
        QVERIFY(!t->BtConcluir->isVisible());
        // The list of positions is not even filled for this level.
        QCOMPARE(t->CMBPOSICAO_TEC->count(), 0);
        // click() reaches a button that is hidden, which a mouse could not. The ticket has to stay
        // unchanged even when the handlers are run this way.
        t->BTCONFIRMAR->click();
        t->BtConcluir->click();
        QCOMPARE(coluna(u"CONCAT_WS('|', SPS, IFNULL(pTecSis, '-'), IFNULL(DT_FIM, '-'))"_s, 9001), u"970|-|-"_s);
        QVERIFY(svc().mensagens.vistas().empty());
    }

    // The support team's conclusion: the position gives the status, with the closing date.
    void concluir_data()
    {
        // gravado lists status, position, solution, justification, closing date and answer text.
        // Position 1 gives status 999, 2 gives 971 and 3 gives 972. In these rows the codes nest:
        // justification 211 belongs to solution 21, which belongs to position 2.
        QTest::addColumn<QString>("posicao");
        QTest::addColumn<QString>("solucao");
        QTest::addColumn<QString>("justificativa");
        QTest::addColumn<QString>("gravado");
        QTest::newRow("1 closes") << u"RESOLVIDO PELO SUPORTE"_s << u"CORRECAO APLICADA"_s
                                  << u"ERRO CORRIGIDO NA ESTACAO"_s << u"999|1|11|111|2024-03-20|TROCADO O CABO"_s;
        QTest::newRow("2 development") << u"ENCAMINHADO AO DESENVOLVIMENTO"_s << u"CORRECAO DO PROGRAMA"_s
                                       << u"ERRO DO PROGRAMA CONFIRMADO"_s << u"971|2|21|211|2024-03-20|TROCADO O CABO"_s;
        QTest::newRow("3 guidance") << u"ORIENTACAO AO USUARIO"_s << u"PROCEDIMENTO EXPLICADO"_s
                                    << u"USUARIO ORIENTADO SOBRE O PROCESSO"_s
                                    << u"972|3|31|311|2024-03-20|TROCADO O CABO"_s;
    }
    void concluir()
    {
        QFETCH(QString, posicao);
        QFETCH(QString, solucao);
        QFETCH(QString, justificativa);
        QFETCH(QString, gravado);
        ticket(9001, 1, u"9943"_s, 970, u"2024-03-01"_s, QString());
        auto *t = abrir(Tela::NIVEL_SUPORTE);
        abrirDaLista(t, u"9001"_s);
        // The filing is locked for the support team as well; only the answer can be edited. The
        // conclude button waits for a justification.
        QVERIFY(!t->FRARCFI->isEnabled());
        QVERIFY(t->FRASOLUCAO->isEnabled());
        QVERIFY(!t->BtConcluir->isVisible());
        // Text written before the choices, to show that choosing the justification empties it. The
        // text meant to be stored is therefore typed after responder().
        t->TXTSOLUCAO->setPlainText(u"ESCRITO ANTES"_s);
        responder(t, posicao, solucao, justificativa);
        QCOMPARE(t->TXTSOLUCAO->toPlainText(), QString()); // the justification empties it
        QVERIFY(t->BtConcluir->isVisible());
        QTest::keyClicks(t->TXTSOLUCAO, u"TROCADO O CABO"_s);
        // Neither the session date nor the clock's date, so the stored 2024-03-20 can only come
        // from this box.
        t->MSKDT_FIM->setText(u"20/03/2024"_s);
        QTest::mouseClick(t->BtConcluir, Qt::LeftButton);
        QCOMPARE(coluna(u"CONCAT_WS('|', SPS, pTecSis, sTecSis, jRCFI, DT_FIM, SOLUCAO)"_s, 9001), gravado);
        // The filing stays as it was.
        QCOMPARE(coluna(u"CONCAT_WS('|', IDtRCFI, PSE, PRI, TITULO_RCFI, CUS, DT_EM)"_s, 9001),
                 u"1|9943|MEDIA|TITULO 9001|7|2024-03-01"_s);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QVERIFY(svc().mensagens.vistas().empty());
    }

    // A position that closes nothing (a fourth one of the support tables) stores the
    // answer and leaves the ticket's status as it was, even right after a ticket
    // closed on the same screen: no status of that conclusion carries over.
    void posicaoSemStatus()
    {
        auto &b = teste::BancoTeste::atual();
        // Removes the fourth position with its solution and its justification. It runs once before
        // the insert, for rows left by a run that was cut short, and again through the guard when
        // the test ends.
        const auto apagar = [&b] {
            b.executarScript(u"arventis"_s, u"DELETE FROM arventis_rcfi_postecsis WHERE pTecSis = 4;"
                                            "DELETE FROM arventis_rcfi_soltecsis WHERE sTecSis = 41;"
                                            "DELETE FROM arventis_rcfi_justificativa WHERE jRCFI = 411"_s);
        };
        apagar();
        const auto limpar = qScopeGuard(apagar);
        // The three rows are linked by code: solution 41 names position 4 and justification 411
        // names solution 41. Without these links the lists in responder() would not offer them.
        b.executarScript(u"arventis"_s,
                         u"INSERT INTO arventis_rcfi_postecsis (pTecSis, POSICAO_TECNICA, SIT_REG) "
                         "VALUES (4, 'AGUARDANDO O USUARIO', 'E');"
                         "INSERT INTO arventis_rcfi_soltecsis (sTecSis, SOLUCAO_TECNICA, pTecSis, SIT_REG) "
                         "VALUES (41, 'RETORNO PEDIDO', 4, 'E');"
                         "INSERT INTO arventis_rcfi_justificativa (jRCFI, JUSTIFICATIVA_RCFI, sTecSis, SIT_REG) "
                         "VALUES (411, 'SEM RESPOSTA DO USUARIO', 41, 'E')"_s);
        ticket(9001, 1, u"9943"_s, 970, u"2024-03-01"_s, QString());
        ticket(9002, 1, u"9943"_s, 970, u"2024-03-02"_s, QString());
        auto *t = abrir(Tela::NIVEL_SUPORTE);
        // The first conclusion gives 9001 the status 999. That is the value that would turn up on
        // 9002 if the screen kept it.
        abrirDaLista(t, u"9001"_s);
        responder(t, u"RESOLVIDO PELO SUPORTE"_s, u"CORRECAO APLICADA"_s, u"ERRO CORRIGIDO NA ESTACAO"_s);
        QTest::mouseClick(t->BtConcluir, Qt::LeftButton);
        QCOMPARE(coluna(u"CONCAT_WS('|', SPS, pTecSis)"_s, 9001), u"999|1"_s);
        abrirDaLista(t, u"9002"_s);
        responder(t, u"AGUARDANDO O USUARIO"_s, u"RETORNO PEDIDO"_s, u"SEM RESPOSTA DO USUARIO"_s);
        QVERIFY(t->BtConcluir->isVisible());
        QTest::mouseClick(t->BtConcluir, Qt::LeftButton);
        // The answer is stored in full as 4, 41 and 411, while the status is still the 970 that
        // ticket() wrote.
        QCOMPARE(coluna(u"CONCAT_WS('|', SPS, pTecSis, sTecSis, jRCFI)"_s, 9002), u"970|4|41|411"_s);
        // Empty because the position chosen last gives no status of its own.
        QVERIFY(t->LBLSPS_NEW.isEmpty());
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QVERIFY(svc().mensagens.vistas().empty());
    }

    // A ticket deleted by another workstation between the list and the click: it is
    // told not found and not opened, where it showed the ticket opened before it.
    void ticketExcluidoDesdeALista()
    {
        // 9001 gets a closing date here, and a priority and an answer just below, so that
        // something of every kind could be left over on screen when 9002 is clicked. Its status is
        // still 970, and the list shows it.
        ticket(9001, 1, u"9943"_s, 970, u"2024-03-01"_s, u"2024-03-05"_s);
        ticket(9002, 1, u"9943"_s, 970, u"2024-03-02"_s, QString());
        teste::BancoTeste::atual().executarScript(
            u"arventis"_s, u"UPDATE ARVENTIS_RCFI SET PRI = 'ALTA', SOLUCAO = 'TROCA' WHERE RCFI = 9001"_s);
        auto *t = abrir(Tela::NIVEL_SUPORTE);
        abrirDaLista(t, u"9001"_s);
        QCOMPARE(t->TXTTITULO_RCFI->text(), u"TITULO 9001"_s);
        QMetaObject::invokeMethod(t->BtCancelar, "click");
        // The list is loaded while 9002 is still live; the deletion has to come after this line
        // for the grid to be out of date.
        QTest::mouseClick(t->BTPOSICAO, Qt::LeftButton);
        {
            // A connection of its own stands for the other workstation.
            db::Conexao outra = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
            outra.executar(u"UPDATE ARVENTIS_RCFI SET SIT_REG = 'X' WHERE RCFI = 9002"_s);
        }
        // The grid still holds the deleted ticket, which makes the click below possible.
        const int linha = protocolosDaLista(t).indexOf(u"9002"_s) + 1;
        QVERIFY(linha > 0);
        svc().mensagens.limpar();
        teste::clicarLinha(t->GRIDDADOS, linha);
        QCOMPARE(svc().mensagens.textos(),
                 QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s});
        // Not opened: the list stays, and no ticket's title, answer or dates stand under 9002.
        QCOMPARE(t->LBLPROCESSO, u"POSICIONAR"_s);
        QVERIFY(t->protocolo() != u"9002"_s);
        QVERIFY(t->TABGERAL->isTabVisible(Tela::ABA_RESULTADO));
        // 9002 is still in the same row, so the refusal did not load the list again.
        QCOMPARE(protocolosDaLista(t).indexOf(u"9002"_s) + 1, linha);
    }

    // The support pickers read their code tables: a failed read reaches the error
    // registry under the tag and the name the three pickers share.
    void falhaNaLeituraDoPicker_data()
    {
        // Each row pairs a list with the table that its choice reads.
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QString>("tabela");
        QTest::newRow("position") << u"CMBPOSICAO_TEC"_s << u"arventis_rcfi_postecsis"_s;
        QTest::newRow("solution") << u"CMBSOLUCAO_TECNICA"_s << u"arventis_rcfi_soltecsis"_s;
        QTest::newRow("justification") << u"CMBJUSTIFICATIVA_RCFI"_s << u"arventis_rcfi_justificativa"_s;
    }
    void falhaNaLeituraDoPicker()
    {
        QFETCH(QString, lista);
        QFETCH(QString, tabela);
        ticket(9001, 1, u"9943"_s, 970, u"2024-03-01"_s, QString());
        auto *t = abrir(Tela::NIVEL_SUPORTE);
        abrirDaLista(t, u"9001"_s);
        t->TABGERAL->setCurrentIndex(Tela::ABA_SOLUCAO);
        const QStringList escolhas{u"RESOLVIDO PELO SUPORTE"_s, u"CORRECAO APLICADA"_s, u"ERRO CORRIGIDO NA ESTACAO"_s};
        const QStringList listas{u"CMBPOSICAO_TEC"_s, u"CMBSOLUCAO_TECNICA"_s, u"CMBJUSTIFICATIVA_RCFI"_s};
        // The place of the list under test in the chain. The lists before it are chosen normally,
        // as they fill it: for the solution n is 1, so only the position is chosen before the
        // table is taken away.
        const int n = static_cast<int>(listas.indexOf(lista));
        for (int i = 0; i < n; ++i)
            escolher(t->findChild<QComboBox *>(listas.at(i)), escolhas.at(i));
        auto *combo = t->findChild<QComboBox *>(lista);
        // The entry has to be listed before the table goes, so the failure comes from the read
        // that the choice starts and not from filling the list.
        QVERIFY(combo && combo->findText(escolhas.at(n)) >= 0);
        auto &b = teste::BancoTeste::atual();
        // With the table under another name, the next read of it fails on the server. It gets its
        // name back right after the choice and before any check, so a failed check cannot leave
        // the database without it.
        b.executarScript(u"arventis"_s, u"RENAME TABLE %1 TO tst_fora_rcfi"_s.arg(tabela));
        teste::limparRegistroErros();
        escolher(combo, escolhas.at(n));
        b.executarScript(u"arventis"_s, u"RENAME TABLE tst_fora_rcfi TO %1"_s.arg(tabela));
        QVERIFY(svc().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        // A single entry, with the same code and name whichever of the three lists was used.
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), u"D-0144-00596"_s);
        QCOMPARE(r.primeira().texto(u"ERRO"), u"CMBNOME_SETOR_Click"_s);
    }

    // The party kind's own choice has no tag: a failure while its names are read
    // is told and recorded under the untagged code and its name, and the
    // application ends.
    void falhaNaEscolhaDoTipo()
    {
        auto *t = abrir();
        QTest::mouseClick(t->BTCSTA, Qt::LeftButton);
        auto &b = teste::BancoTeste::atual();
        // Renamed after the consultation has opened, so the kind can still be chosen from the list
        // and only the read that follows fails. The guard gives the name back on every way out of
        // the test.
        b.executarScript(u"arventis"_s, u"RENAME TABLE SIS_RS_IDTIPO TO tst_fora_idtipo"_s);
        const auto voltar = qScopeGuard([&b] {
            b.executarScript(u"arventis"_s, u"RENAME TABLE tst_fora_idtipo TO SIS_RS_IDTIPO"_s);
            svc().encerramento.limpar();
        });
        // Setting up the screen may not count, so the registry is emptied just before the choice.
        teste::limparRegistroErros();
        escolher(t->PAINEL->CMBTIPORAZAO, u"FUNCIONARIO"_s);
        QVERIFY(svc().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), u"999999"_s);
        QCOMPARE(r.primeira().texto(u"ERRO"), u"CMBTIPORAZAO_Click"_s);
    }

    // A failure inside the search's date check is recorded under the check's own
    // tag, and the search goes no further.
    void falhaNaChecagemDeDatas()
    {
        // A ticket of 2024 exists, so a search that went on in spite of the failure would have
        // something to list.
        ticket(9001, 1, u"9943"_s, 970, u"2024-03-01"_s, QString());
        auto *t = abrir();
        QTest::mouseClick(t->BTCSTA, Qt::LeftButton);
        // The year kind is used because its check reads the ARVENTIS_ANOS table, which is renamed
        // below to make that check fail.
        escolher(t->CMBDATA, u"ANO"_s);
        t->MSKDATA->setText(u"2024"_s);
        auto &b = teste::BancoTeste::atual();
        b.executarScript(u"arventis"_s, u"RENAME TABLE ARVENTIS_ANOS TO tst_fora_ARVENTIS_ANOS"_s);
        const auto voltar = qScopeGuard([&b] {
            b.executarScript(u"arventis"_s, u"RENAME TABLE tst_fora_ARVENTIS_ANOS TO ARVENTIS_ANOS"_s);
            svc().encerramento.limpar();
        });
        teste::limparRegistroErros();
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        QVERIFY(svc().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), u"K-0151-00550"_s);
        QCOMPARE(r.primeira().texto(u"ERRO"), u"CONSISTE_TEMPO"_s);
        // The result tab opens when a search is carried out, so its absence shows that the search
        // stopped at the check.
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::ABA_RESULTADO));
    }

    // An impossible closing date stops the conclusion before anything is written. The screen stays
    // in SEL_POSICAO with the answer still chosen, so mending the date is enough and the button
    // can be pressed again.
    void dataDeFechamentoInvalida()
    {
        ticket(9001, 1, u"9943"_s, 970, u"2024-03-01"_s, QString());
        auto *t = abrir(Tela::NIVEL_SUPORTE);
        abrirDaLista(t, u"9001"_s);
        responder(t, u"RESOLVIDO PELO SUPORTE"_s, u"CORRECAO APLICADA"_s, u"ERRO CORRIGIDO NA ESTACAO"_s);
        t->MSKDT_FIM->setText(u"31/02/2024"_s);
        QTest::mouseClick(t->BtConcluir, Qt::LeftButton);
        QCOMPARE(svc().mensagens.textos(), QStringList{u"O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA"_s});
        // Still 970, with no position and no closing date: the answer is not stored in part.
        QCOMPARE(coluna(u"CONCAT_WS('|', SPS, IFNULL(pTecSis, '-'), IFNULL(DT_FIM, '-'))"_s, 9001), u"970|-|-"_s);
        QCOMPARE(t->LBLPROCESSO, u"SEL_POSICAO"_s);
        // Mended, it goes through.
        t->MSKDT_FIM->setText(u"29/02/2024"_s);
        QTest::mouseClick(t->BtConcluir, Qt::LeftButton);
        // 29 February exists in 2024, a leap year, so the same day and month would be refused in
        // most other years.
        QCOMPARE(coluna(u"CONCAT_WS('|', SPS, DT_FIM)"_s, 9001), u"999|2024-02-29"_s);
    }

    // A ticket another workstation answered while it was open here: told, nothing written.
    void concluidoEmOutraEstacao()
    {
        // The ticket is opened and answered here while its status is still 970.
        ticket(9001, 1, u"9943"_s, 970, u"2024-03-01"_s, QString());
        auto *t = abrir(Tela::NIVEL_SUPORTE);
        abrirDaLista(t, u"9001"_s);
        responder(t, u"ORIENTACAO AO USUARIO"_s, u"PROCEDIMENTO EXPLICADO"_s, u"USUARIO ORIENTADO SOBRE O PROCESSO"_s);
        {
            // The other station closes the ticket after it was opened here and before "Concluir"
            // is pressed, so the screen has to find out about the change when it writes.
            db::Conexao outra = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
            outra.executar(u"UPDATE ARVENTIS_RCFI SET SPS = 999, pTecSis = 1, DT_FIM = '2024-03-16' WHERE RCFI = 9001"_s);
        }
        QTest::mouseClick(t->BtConcluir, Qt::LeftButton);
        QCOMPARE(svc().mensagens.textos(),
                 QStringList{u"ESTE RCFI FOI POSICIONADO EM OUTRA ESTAÇÃO ENQUANTO ESTAVA ABERTO ,NADA FOI GRAVADO "
                             ",POR FAVOR ABRA O RCFI NOVAMENTE"_s});
        // The other station's answer stands. Had this screen written over it, the row would show
        // 972 and position 3.
        QCOMPARE(coluna(u"CONCAT_WS('|', SPS, pTecSis, DT_FIM)"_s, 9001), u"999|1|2024-03-16"_s);
    }

    // Level 5 stores a position on a ticket opened by its number; the status stays,
    // and the protocol message names that ticket.
    void suporteConfirmaPorNumero()
    {
        // "Confirmar" stores the answer without closing the ticket: position 2 leaves the status
        // at 970 with no date, where concluding with the same position gives 971.
        ticket(9001, 1, u"9943"_s, 970, u"2024-03-01"_s, QString());
        auto *t = abrir(Tela::NIVEL_SUPORTE);
        abrirPorNumero(t, u"9001"_s);
        QVERIFY(t->BTCONFIRMAR->isVisible());
        QVERIFY(t->FRASOLUCAO->isEnabled());
        responder(t, u"ENCAMINHADO AO DESENVOLVIMENTO"_s, u"NOVA IMPLANTACAO"_s, u"MELHORIA ACEITA"_s);
        QTest::mouseClick(t->BTCONFIRMAR, Qt::LeftButton);
        QCOMPARE(coluna(u"CONCAT_WS('|', SPS, pTecSis, sTecSis, jRCFI, IFNULL(DT_FIM, '-'))"_s, 9001),
                 u"970|2|22|221|-"_s);
        // One message only, and it is the one shown after a filing, now with the number of the
        // ticket that was answered.
        QCOMPARE(svc().mensagens.vistas().size(), size_t(1));
        const teste::MensagemVista &m = svc().mensagens.vistas().front();
        QCOMPARE(m.texto, u"MUITO OBRIGADO POR UTILIZAR O RCFI , A SUA OPINIÃO E MUITO IMPORTANTE,ANOTE O NR DO SEU "
                          "PROTOCOLO >>> 9001- A SUA SOLICITAÇÃO SERA ENCAMINHADA A EQUIPE DE SUPORTE TECNICO DO "
                          "ARVENTIS"_s);
        QCOMPARE(m.titulo, u"CIS< 002 > ATENÇÃO MENSAGEM DE AJUDA DO SISTEMA ARVENTIS"_s);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
    }

    // A position or solution chosen again refills the list under it, which then shows
    // none: the codes of the answer picked before go with it, and "Concluir" waits for
    // a justification again, so no solution or justification out of sight is stored.
    void respostaEscolhidaDeNovo_data()
    {
        // With the position chosen again, both the solution and the justification are lost; with
        // the solution chosen again, only the justification. A "-" in gravado stands for a column
        // that is NULL.
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QString>("escolha");
        QTest::addColumn<QString>("gravado");
        QTest::newRow("position") << u"CMBPOSICAO_TEC"_s << u"ENCAMINHADO AO DESENVOLVIMENTO"_s << u"970|2|-|-"_s;
        QTest::newRow("solution") << u"CMBSOLUCAO_TECNICA"_s << u"CONFIGURACAO AJUSTADA"_s << u"970|1|12|-"_s;
    }
    void respostaEscolhidaDeNovo()
    {
        QFETCH(QString, lista);
        QFETCH(QString, escolha);
        QFETCH(QString, gravado);
        ticket(9001, 1, u"9943"_s, 970, u"2024-03-01"_s, QString());
        auto *t = abrir(Tela::NIVEL_SUPORTE);
        abrirPorNumero(t, u"9001"_s);
        // A complete answer first, so there are codes that could be left behind when a list higher
        // up is chosen again.
        responder(t, u"RESOLVIDO PELO SUPORTE"_s, u"CORRECAO APLICADA"_s, u"ERRO CORRIGIDO NA ESTACAO"_s);
        QVERIFY(t->BtConcluir->isVisible());
        escolher(t->findChild<QComboBox *>(lista), escolha);
        QCOMPARE(t->CMBJUSTIFICATIVA_RCFI->currentText(), QString());
        QVERIFY(t->LBLjRCFI->text().isEmpty());
        QVERIFY(!t->BtConcluir->isVisible());
        // Only a new position empties the solution; a new solution leaves its own choice standing.
        if (lista == u"CMBPOSICAO_TEC") {
            QCOMPARE(t->CMBSOLUCAO_TECNICA->currentText(), QString());
            QVERIFY(t->LBLsTecSis->text().isEmpty());
            QCOMPARE(t->CMBJUSTIFICATIVA_RCFI->count(), 0); // no solution shown, no justification of it
        }
        // "Concluir" is hidden by now, so the answer is stored with "Confirmar", which leaves the
        // status at 970.
        QTest::mouseClick(t->BTCONFIRMAR, Qt::LeftButton);
        QCOMPARE(coluna(u"CONCAT_WS('|', SPS, IFNULL(pTecSis, '-'), IFNULL(sTecSis, '-'), IFNULL(jRCFI, '-'))"_s, 9001),
                 gravado);
    }

    // A solution or justification text that stands under several positions is the
    // one of the position (and solution) chosen: its list shows only those, and the
    // conclusion stores that answer, never another position's of the same text.
    void respostaDeMesmoTexto_data()
    {
        // The texts are the same in both rows and the codes differ: OUTROS is 9411 under position
        // 1 and 9421 under position 2, each with its own OUTROS MOTIVOS.
        QTest::addColumn<QString>("posicao");
        QTest::addColumn<QString>("gravado");
        QTest::newRow("first position") << u"RESOLVIDO PELO SUPORTE"_s << u"999|1|9411|94111"_s;
        QTest::newRow("second position") << u"ENCAMINHADO AO DESENVOLVIMENTO"_s << u"971|2|9421|94211"_s;
    }
    void respostaDeMesmoTexto()
    {
        QFETCH(QString, posicao);
        QFETCH(QString, gravado);
        auto &b = teste::BancoTeste::atual();
        // Used before the insert, against rows of an earlier run, and by the guard at the end.
        // Left in place, these rows would add OUTROS to the lists that other tests choose from.
        const auto apagar = [&b] {
            b.executarScript(u"arventis"_s, u"DELETE FROM arventis_rcfi_soltecsis WHERE sTecSis IN (9411, 9421);"
                                            "DELETE FROM arventis_rcfi_justificativa WHERE jRCFI IN (94111, 94211)"_s);
        };
        apagar();
        const auto limpar = qScopeGuard(apagar);
        b.executarScript(u"arventis"_s,
                         u"INSERT INTO arventis_rcfi_soltecsis (sTecSis, SOLUCAO_TECNICA, pTecSis, SIT_REG) VALUES "
                         "(9411, 'OUTROS', 1, 'E'), (9421, 'OUTROS', 2, 'E');"
                         "INSERT INTO arventis_rcfi_justificativa (jRCFI, JUSTIFICATIVA_RCFI, sTecSis, SIT_REG) "
                         "VALUES (94111, 'OUTROS MOTIVOS', 9411, 'E'), (94211, 'OUTROS MOTIVOS', 9421, 'E')"_s);
        ticket(9001, 1, u"9943"_s, 970, u"2024-03-01"_s, QString());
        auto *t = abrir(Tela::NIVEL_SUPORTE);
        abrirDaLista(t, u"9001"_s);
        responder(t, posicao, u"OUTROS"_s, u"OUTROS MOTIVOS"_s);
        // Two justifications of this text exist in the table; one entry means the list was
        // narrowed by the solution chosen.
        QCOMPARE(t->CMBJUSTIFICATIVA_RCFI->count(), 1);
        QVERIFY(t->BtConcluir->isVisible());
        QTest::mouseClick(t->BtConcluir, Qt::LeftButton);
        // Searching by text alone could give the same codes for both positions, so the two data
        // rows together prove the link to the position.
        QCOMPARE(coluna(u"CONCAT_WS('|', SPS, pTecSis, sTecSis, jRCFI)"_s, 9001), gravado);
    }

    // The support team's list: open tickets only, narrowed by the options.
    void listaDoSuporte_data()
    {
        // An empty opcao leaves the options as the screen opens with them; an empty subopcao means
        // that no second button is pressed.
        QTest::addColumn<QString>("opcao");
        QTest::addColumn<QString>("subopcao");
        QTest::addColumn<QStringList>("protocolos");
        QTest::addColumn<bool>("pesquisar"); // reloaded by "Pesquisar", else by the positioning step again
        QTest::newRow("as it opens") << QString() << QString() << QStringList{u"9001"_s} << false;
        // Options with the tickets they should leave. Each is run twice, once for each way of
        // loading the list again, which gives 1 + 5 × 2 = 11 rows in all.
        const struct {
            const char *nome;
            QString opcao, subopcao;
            QStringList protocolos;
        } opcoes[] = {
            {"CES", u"OPTCES"_s, QString(), {u"9004"_s}},
            {"Todos", u"OPTTODOS"_s, QString(), {u"9001"_s, u"9003"_s, u"9004"_s}},
            {"Implemntar", u"OPTUSUARIO"_s, u"OPTUSUARIO_IMPLEMENTAR"_s, {}},
            {"Orientar", u"OPTUSUARIO"_s, u"Option3"_s, {u"9003"_s}},
            {"user Todos", u"OPTUSUARIO"_s, u"OPTUSUARIO_TODOS"_s, {u"9001"_s, u"9003"_s}},
        };
        for (const auto &o : opcoes)
            for (bool pesquisar : {false, true})
                QTest::addRow("%s, %s", o.nome, pesquisar ? "Pesquisar" : "Posição")
                    << o.opcao << o.subopcao << o.protocolos << pesquisar;
    }
    void listaDoSuporte()
    {
        QFETCH(QString, opcao);
        QFETCH(QString, subopcao);
        QFETCH(QStringList, protocolos);
        QFETCH(bool, pesquisar);
        // One ticket for each case: 9001 and 9003 are open and of kinds 1 and 3, 9002 is of kind 2
        // but closed, 9004 is of kind 4 without a step, and 9005 is deleted. So
        // OPTUSUARIO_IMPLEMENTAR finds nothing, its only candidate being closed, and 9005 may not
        // appear under any option.
        ticket(9001, 1, u"9943"_s, 970, u"2024-03-01"_s, QString());
        ticket(9002, 2, u"2033"_s, 999, u"2024-03-02"_s, u"2024-03-10"_s);
        ticket(9003, 3, u"2020"_s, 970, u"2024-03-03"_s, QString());
        ticket(9004, 4, u"NULL"_s, 970, u"2024-03-04"_s, QString());
        ticket(9005, 1, u"9943"_s, 970, u"2024-03-05"_s, QString(), u"X"_s);
        auto *t = abrir(Tela::NIVEL_SUPORTE);
        QTest::mouseClick(t->BTPOSICAO, Qt::LeftButton);
        QVERIFY(t->FRARESULTADO_SELECIONADO->isVisible());
        if (!opcao.isEmpty()) {
            // The data rows name the buttons by their object names, so renaming one in the screen
            // has to be followed here.
            QTest::mouseClick(t->findChild<QRadioButton *>(opcao), Qt::LeftButton);
            // The second group of options belongs to OPTUSUARIO and is hidden under the others.
            QCOMPARE(t->FRARESULTADO_SELECIONADO->isVisible(), opcao == u"OPTUSUARIO");
            QVERIFY(t->BTPESQUISAR->isVisible());
            if (!subopcao.isEmpty())
                QTest::mouseClick(t->findChild<QRadioButton *>(subopcao), Qt::LeftButton);
            if (pesquisar) {
                // The list reloaded under the options; no date box is on screen, none is asked for.
                QVERIFY(!t->CMBFILTRO->isVisible());
                // The state stays POSICIONAR: the same button that runs the consultation's search
                // loads the support list again here.
                QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
                QCOMPARE(svc().mensagens.textos(), QStringList());
                QCOMPARE(t->LBLPROCESSO, u"POSICIONAR"_s);
                QVERIFY(t->TABGERAL->isTabVisible(Tela::ABA_RESULTADO));
                QCOMPARE(t->TABGERAL->currentIndex(), int(Tela::ABA_RESULTADO));
                QCOMPARE(t->FRARESULTADO_SELECIONADO->isVisible(), opcao == u"OPTUSUARIO");
            } else {
                // The list is loaded again by the positioning step.
                QTest::mouseClick(t->BtCancelar, Qt::LeftButton);
                // The option has to outlast the cancel, since nothing chooses it again before the
                // list is loaded.
                QTest::mouseClick(t->BTPOSICAO, Qt::LeftButton);
            }
        }
        QCOMPARE(protocolosDaLista(t), protocolos);
        // The heading in column 11 fixes the place of the closing date among the 13 columns.
        QCOMPARE(t->GRIDDADOS->colunas(), 13);
        QCOMPARE(t->GRIDDADOS->texto(0, 11), u"DT FECHTO"_s);
    }

    // The cells of a listed ticket, its place read from the documentation.
    void celulasDaLista()
    {
        // 9001 has a full place and 9004 has none, so the two rows show filled and empty place
        // cells side by side.
        ticket(9001, 1, u"9943"_s, 970, u"2024-03-01"_s, QString());
        ticket(9004, 4, u"NULL"_s, 970, u"2024-03-04"_s, QString());
        auto *t = abrir(Tela::NIVEL_SUPORTE);
        QTest::mouseClick(t->BTPOSICAO, Qt::LeftButton);
        // 9004 is listed only under this option. The option can be clicked once the list is open,
        // so the list is opened, cancelled and opened again to load under it.
        QTest::mouseClick(t->OPTTODOS, Qt::LeftButton);
        QTest::mouseClick(t->BtCancelar, Qt::LeftButton);
        QTest::mouseClick(t->BTPOSICAO, Qt::LeftButton);
        // The place is found upwards from the step: 9943, then its procedure 98403, topic 30101
        // and subject 301. Columns 8 and 9, module and form, are empty because the form of this
        // procedure is not registered. Column 10 joins the filer, the date and the time without
        // seconds. For row 2, mid(3, 7) covers columns 3 to 9.
        QCOMPARE(t->GRIDDADOS->textosLinha(1),
                 (QStringList{u"9001"_s, u"CORRIGIR"_s, u"MEDIA"_s, kAssunto, u"9943-ABRIR SESSAO"_s,
                              u"98403-ABERTURA FINANCEIRO"_s, u"30101-ENTRADA E SESSAO DO USUARIO"_s,
                              u"301-ACESSO AO SISTEMA FINANCEIRO"_s, QString(), QString(),
                              u"MARIA-01/03/2024-10:15"_s, QString(), u"RCFI AGUARDANDO POSICAO DO SUPORTE TECNICO"_s}));
        // Without a step: the place cells are empty.
        QCOMPARE(t->GRIDDADOS->textosLinha(2).mid(3, 7), QStringList(7, QString()));
    }

    // A filer whose user row is gone leaves the dash before the date; the list loaded
    // again holds the same rows, not twice as many.
    void solicitanteSemUsuario()
    {
        // User 9999 has no row in the user table. The ticket must still be listed, with the name
        // left empty in front of the dash.
        ticket(9001, 1, u"9943"_s, 970, u"2024-03-01"_s, QString(), u"E"_s, 9999);
        auto *t = abrir(Tela::NIVEL_SUPORTE);
        QTest::mouseClick(t->BTPOSICAO, Qt::LeftButton);
        QCOMPARE(t->GRIDDADOS->texto(1, 10), u"-01/03/2024-10:15"_s);
        // Choosing an option brings up the search button, which then loads the list a second time
        // into the same grid.
        QTest::mouseClick(t->OPTUSUARIO, Qt::LeftButton);
        QVERIFY(t->BTPESQUISAR->isVisible());
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(protocolosDaLista(t), QStringList{u"9001"_s});
    }

    // A ticket on a step whose procedure's form is registered shows its module and form.
    void moduloPeloFormulario()
    {
        // Step 2020 leads to a procedure whose form is registered, unlike 9943 in
        // celulasDaLista(), so columns 8 and 9 are filled here.
        ticket(9003, 1, u"2020"_s, 970, u"2024-03-03"_s, QString());
        auto *t = abrir(Tela::NIVEL_SUPORTE);
        QTest::mouseClick(t->BTPOSICAO, Qt::LeftButton);
        QCOMPARE(t->GRIDDADOS->texto(1, 8), u"3-FINANCEIRO"_s);
        QCOMPARE(t->GRIDDADOS->texto(1, 9), u"224-SIS_FRMRCFI"_s);
        teste::clicarLinha(t->GRIDDADOS, 1);
        // The opened ticket takes its module name the same way as the list does; for a ticket on
        // step 9943 this box is empty.
        QCOMPARE(t->CMBMODULO->currentText(), u"FINANCEIRO"_s);
        QCOMPARE(t->CMBPROCESSOS->currentText(), u"SOLICITAR RCFI"_s);
        QCOMPARE(t->CMBDOC_PROCEDIMENTO->currentText(), u"RCFI SUPORTE TECNICO"_s);
    }

    // The search: the status, the closing period, the place pickers and the party
    // who filed (the party behind the filing user) narrow the list.
    void pesquisa_data()
    {
        // filtro is a keyword that pesquisa() turns into actions on the screen. A word it does not
        // know, such as the empty one, ends in its last branch, where nothing is chosen.
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QStringList>("protocolos");
        QTest::newRow("nothing") << QString() << QStringList{u"9001"_s, u"9002"_s, u"9003"_s, u"9004"_s};
        QTest::newRow("status") << u"status"_s << QStringList{u"9002"_s};
        // An older, deleted code with the same text must not take the chosen one's place.
        QTest::newRow("status, text shared") << u"status partilhado"_s << QStringList{u"9002"_s};
        QTest::newRow("closing period") << u"periodo"_s << QStringList{u"9002"_s};
        // 9003 was filed in December 2023 and drops out, although it was closed in 2024: the year
        // applies to the filing date.
        QTest::newRow("filing year") << u"ano"_s << QStringList{u"9001"_s, u"9002"_s, u"9004"_s};
        // 9004 has no step and therefore no subject.
        QTest::newRow("subject") << u"assunto"_s << QStringList{u"9001"_s, u"9002"_s, u"9003"_s};
        QTest::newRow("procedure") << u"procedimento"_s << QStringList{u"9001"_s};
        // The subject chosen again hides the procedure: it narrows no more.
        QTest::newRow("subject again after a procedure") << u"assunto de novo"_s
                                                         << QStringList{u"9001"_s, u"9002"_s, u"9003"_s};
        QTest::newRow("party") << u"parte"_s << QStringList{u"9003"_s};
        QTest::newRow("party, another type") << u"convidado"_s << QStringList{u"9004"_s};
        // A choice given up narrows no more: neither the status emptied by its caption
        // nor the party given up by a click on its name, whose kind stays chosen.
        QTest::newRow("status given up") << u"status desfeito"_s
                                         << QStringList{u"9001"_s, u"9002"_s, u"9003"_s, u"9004"_s};
        QTest::newRow("party given up") << u"parte desfeita"_s
                                        << QStringList{u"9001"_s, u"9002"_s, u"9003"_s, u"9004"_s};
    }
    void pesquisa()
    {
        QFETCH(QString, filtro);
        QFETCH(QStringList, protocolos);
        // 9002 is the one live ticket with status 999 and the one closed in March 2024, so it
        // answers both the status and the period search.
        ticket(9001, 1, u"9943"_s, 970, u"2024-03-01"_s, QString());
        ticket(9002, 2, u"2033"_s, 999, u"2024-03-02"_s, u"2024-03-10"_s);
        // 9003 is filed by the user behind employee 41, 9004 by the one behind guest 41.
        teste::BancoTeste::atual().executarScript(
            u"arventis"_s,
            u"DELETE FROM SIS_RS_FUNCIONARIO WHERE CRS = 41;"
            "INSERT INTO SIS_RS_FUNCIONARIO (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) "
            "VALUES (41, 'ANA PAULA RIBEIRO', 3, 1, 'E');"
            "DELETE FROM SIS_RS_CONVIDADO WHERE CRS = 41;"
            "INSERT INTO SIS_RS_CONVIDADO (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) "
            "VALUES (41, 'VISITA DO SUPORTE', 13, 1, 'E');"
            "DELETE FROM SIS_SRS_USUARIO WHERE CUS IN (9801, 9802);"
            "INSERT INTO SIS_SRS_USUARIO (CUS, NOME, IDtRS, cRS, SIT_REG) VALUES "
            "(9801, 'ANA', 3, 41, 'E'), (9802, 'VISITA', 13, 41, 'E')"_s);
        // Both parties have the code 41 and differ only in their kind, 3 or 13. A search that
        // compared the code alone would find 9003 and 9004 together.
        ticket(9003, 3, u"2020"_s, 971, u"2023-12-03"_s, u"2024-04-05"_s, u"E"_s, 9801);
        ticket(9004, 4, u"NULL"_s, 970, u"2024-03-04"_s, QString(), u"E"_s, 9802);
        // Deleted, but otherwise a match for the status, the period, the year, the procedure and
        // the employee, so any search that forgot to leave out deleted tickets would list it.
        ticket(9005, 1, u"9943"_s, 999, u"2024-03-05"_s, u"2024-03-06"_s, u"X"_s, 9801);
        // Has to be stored before the window opens, as the status list is filled from this table.
        if (filtro == u"status partilhado")
            teste::BancoTeste::atual().executarScript(
                u"arventis"_s, u"INSERT INTO ztr_status (SPS, STATUS, SIT_REG) VALUES (960, 'PROCESSO ENCERRADO', 'X')"_s);
        auto *t = abrir();
        QTest::mouseClick(t->BTCSTA, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QCOMPARE(t->TABGERAL->currentIndex(), int(Tela::ABA_PESQUISA));
        QCOMPARE(t->CMBFILTRO->currentText(), u"Data Emissão"_s);
        QCOMPARE(t->CMBDATA->count(), 6);
        // The search button is hidden until something is chosen; each branch below has to bring it
        // up, which is checked after them.
        QVERIFY(!t->BTPESQUISAR->isVisible());
        // The number is the same with the deleted code 960 in the table, so that row is not
        // offered.
        QCOMPARE(t->CMBSTATUS->count(), 4);
        if (filtro == u"status" || filtro == u"status partilhado" || filtro == u"status desfeito") {
            escolher(t->CMBSTATUS, u"PROCESSO ENCERRADO"_s);
            QCOMPARE(t->LBLSPS->text(), u"999"_s);
            if (filtro == u"status desfeito") {
                // The caption of the status list empties both the list and its code; the joined
                // texts are empty only if both are.
                QTest::mouseClick(t->LBLMSPS, Qt::LeftButton);
                QCOMPARE(t->CMBSTATUS->currentText() + t->LBLSPS->text(), QString());
            }
        } else if (filtro == u"parte desfeita") {
            escolher(t->PAINEL->CMBTIPORAZAO, u"FUNCIONARIO"_s);
            escolher(t->PAINEL->CMBRAZAOSOCIAL, u"ANA PAULA RIBEIRO"_s);
            // The click that brings the lists back. The kind stays chosen, so this also shows that
            // a kind without a name does not narrow the list.
            QTest::mouseClick(t->PAINEL->LBLRAZAOSOCIAL, Qt::LeftButton);
            QVERIFY(t->PAINEL->FRARAZAO->isVisible());
        } else if (filtro == u"periodo") {
            // The column is chosen before the kind of date, because changing the column takes the
            // kind away. 9002 was closed on 10 March, inside the period, and 9003 on 5 April,
            // outside it.
            escolher(t->CMBFILTRO, u"Data Fechamento"_s);
            escolher(t->CMBDATA, u"PERIODO"_s);
            t->MSKDATAINICIO->setText(u"01/03/2024"_s);
            t->MSKDATAFIM->setText(u"31/03/2024"_s);
        } else if (filtro == u"ano") {
            // The column is left on the filing date, which is what the box shows when the
            // consultation opens.
            escolher(t->CMBDATA, u"ANO"_s);
            t->MSKDATA->setText(u"2024"_s);
        } else if (filtro == u"assunto" || filtro == u"procedimento" || filtro == u"assunto de novo") {
            // The kind is needed to open the list of subjects but does not narrow the search: the
            // tickets expected for the subject are of kinds 1, 2 and 3.
            escolher(t->CMBTIPO_RCFI, u"CORRIGIR"_s);
            escolher(t->CMBDOC_AST, kAssunto);
            if (filtro != u"assunto") {
                escolher(t->CMBDOC_TOPICO, kTopico);
                escolher(t->CMBDOC_PROCEDIMENTO, kProcedimento);
            }
            if (filtro == u"assunto de novo") {
                escolher(t->CMBDOC_AST, kAssunto);
                // With its frame hidden, the procedure chosen before no longer counts, so the
                // result is again the three tickets of the subject.
                QVERIFY(t->FRAPROCEDIMENTO->isHidden());
            }
        } else if (filtro == u"parte" || filtro == u"convidado") {
            const bool funcionario = filtro == u"parte";
            escolher(t->PAINEL->CMBTIPORAZAO, funcionario ? u"FUNCIONARIO"_s : u"CONVIDADO"_s);
            escolher(t->PAINEL->CMBRAZAOSOCIAL, funcionario ? u"ANA PAULA RIBEIRO"_s : u"VISITA DO SUPORTE"_s);
            QVERIFY(t->PAINEL->FRAMOSTRARRS->isVisible());
        } else {
            // A click on this caption brings up the search button with no filter chosen.
            QTest::mouseClick(t->LBLMFILTRAR, Qt::LeftButton);
        }
        QVERIFY(t->BTPESQUISAR->isVisible());
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        // A state of its own, unlike the support list, which stays in POSICIONAR when it is
        // searched.
        QCOMPARE(t->LBLPROCESSO, u"PESQUISAR"_s);
        QVERIFY(t->TABGERAL->isTabVisible(Tela::ABA_RESULTADO));
        QCOMPARE(t->TABGERAL->currentIndex(), int(Tela::ABA_RESULTADO));
        QCOMPARE(protocolosDaLista(t), protocolos);
        QVERIFY(svc().mensagens.vistas().empty());
        // A row clicked opens its ticket read-only.
        if (!protocolos.isEmpty()) {
            // A ticket opened from the list goes to SEL_POSICAO at level 1 too, so the state alone
            // gives no right to change it; the disabled frame is what keeps it read-only.
            teste::clicarLinha(t->GRIDDADOS, 1);
            QCOMPARE(t->LBLPROCESSO, u"SEL_POSICAO"_s);
            QCOMPARE(t->protocolo(), protocolos.first());
            QCOMPARE(t->TXTTITULO_RCFI->text(), u"TITULO "_s + protocolos.first());
            QVERIFY(!t->FRASOLICITA->isEnabled());
        }
    }

    // The date group: no kind at first; a kind shows its box or boxes empty under
    // its caption, the focus in the (first) one; the captions empty their boxes; a
    // refused period date is told and emptied; another column takes the kind away
    // and leaves the search button as it was.
    void grupoDeDatas()
    {
        auto *t = abrir();
        QTest::mouseClick(t->BTCSTA, Qt::LeftButton);
        // The focus checks below need an active window.
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t));
        QCOMPARE(t->FRADATAS->title(), u"Tempo"_s);
        QStringList tipos;
        for (int i = 0; i < t->CMBDATA->count(); ++i)
            tipos << t->CMBDATA->itemText(i);
        QCOMPARE(tipos, (QStringList{u"ANO"_s, u"DIA/MES/ANO"_s, u"DIA/MES"_s, u"DIA/ANO"_s, u"MES/ANO"_s,
                                     u"PERIODO"_s}));
        QCOMPARE(t->CMBDATA->currentText(), QString());
        // Gives the object names of the date boxes and captions now visible, in the order of this
        // list and not of the layout. One string then shows both what is there and what is not; no
        // box at all gives an empty string.
        const auto caixasVisiveis = [t] {
            QStringList v;
            for (QWidget *w : std::initializer_list<QWidget *>{t->MSKDATA, t->MSKDATAINICIO, t->MSKDATAFIM,
                                                              t->LBLMDATA, t->LBLINICIO, t->LBLFIM})
                if (w->isVisible())
                    v << w->objectName();
            return v.join(u' ');
        };
        QCOMPARE(caixasVisiveis(), QString());

        escolher(t->CMBDATA, u"DIA/MES"_s);
        QCOMPARE(caixasVisiveis(), u"MSKDATA LBLMDATA"_s);
        // The mask follows the kind, so this one has no room for a year.
        QCOMPARE(t->MSKDATA->texto(), u"__/__"_s);
        QCOMPARE(t->LBLMDATA->text(), u"DIA/MES"_s);
        QVERIFY(t->MSKDATA->hasFocus());
        QVERIFY(t->BTPESQUISAR->isVisible());
        // The letter, the comma and the point are dropped. The digits 1 and 2 fill the day, and
        // the month stays open.
        QTest::keyClicks(t->MSKDATA, u"1a,.2"_s);
        QCOMPARE(t->MSKDATA->texto(), u"12/__"_s);
        QTest::mouseClick(t->LBLMDATA, Qt::LeftButton);
        QCOMPARE(t->MSKDATA->texto(), u"__/__"_s);

        escolher(t->CMBDATA, u"PERIODO"_s);
        QCOMPARE(caixasVisiveis(), u"MSKDATAINICIO MSKDATAFIM LBLINICIO LBLFIM"_s);
        QCOMPARE(t->LBLINICIO->text(), u"INICIO:"_s);
        QCOMPARE(t->LBLFIM->text(), u"FIM.:"_s);
        QCOMPARE(t->MSKDATAINICIO->texto(), u"__/__/____"_s);
        QCOMPARE(t->MSKDATAFIM->texto(), u"__/__/____"_s);
        QVERIFY(t->MSKDATAINICIO->hasFocus());
        // Eight digits fill the mask as 31/02/2024. Return moves on to the second box, and leaving
        // the first one runs its check, which raises two messages and empties the box. The focus
        // still goes on, so a refused date does not hold the user there.
        QTest::keyClicks(t->MSKDATAINICIO, u"31022024"_s);
        QTest::keyClick(t->MSKDATAINICIO, Qt::Key_Return);
        QVERIFY(t->MSKDATAFIM->hasFocus());
        QCOMPARE(svc().mensagens.textos(), (QStringList{u"O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA"_s,
                                                        u"POR FAVOR INFORME A DATA CORRETA"_s}));
        QCOMPARE(t->MSKDATAINICIO->texto(), u"__/__/____"_s);
        svc().mensagens.limpar();
        // An unfinished date emptied through its caption raises no message, since the box is never
        // left with it.
        QTest::keyClicks(t->MSKDATAFIM, u"10"_s);
        QTest::mouseClick(t->LBLFIM, Qt::LeftButton);
        QCOMPARE(t->MSKDATAFIM->texto(), u"__/__/____"_s);
        QVERIFY(t->MSKDATAFIM->hasFocus());
        QVERIFY(svc().mensagens.vistas().empty());
        // No typing picks a kind.
        t->CMBDATA->setFocus();
        // A is the first letter of ANO, so a combo box that took typing would jump to that entry.
        QTest::keyClicks(t->CMBDATA, u"A"_s);
        QCOMPARE(t->CMBDATA->currentText(), u"PERIODO"_s);

        // Hidden by hand, because the earlier choices had brought it up. Only this way can the
        // check show that changing the column does not bring it back, while the click on LBLMSEL
        // further down does.
        t->BTPESQUISAR->hide();
        escolher(t->CMBFILTRO, u"Data Posição"_s);
        QCOMPARE(caixasVisiveis(), QString());
        QCOMPARE(t->CMBDATA->currentText(), QString());
        QCOMPARE(t->CMBDATA->count(), 6);
        QVERIFY(!t->BTPESQUISAR->isVisible());
        QTest::mouseClick(t->LBLMSEL, Qt::LeftButton);
        QVERIFY(t->BTPESQUISAR->isVisible());
        QVERIFY(svc().mensagens.vistas().empty());
    }

    // A search whose date group is not filled is told, and lists nothing new.
    void pesquisaSemData()
    {
        // Choosing the kind is enough to bring up the search button, so the empty boxes can only
        // be caught when it is pressed. The start is asked for first, and only one message appears
        // although both boxes are empty.
        auto *t = abrir();
        QTest::mouseClick(t->BTCSTA, Qt::LeftButton);
        escolher(t->CMBDATA, u"PERIODO"_s);
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        QCOMPARE(svc().mensagens.textos(), QStringList{u"FAVOR INFORMAR A DATA DE INICIO DO PERIODO PESQUISADO"_s});
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::ABA_RESULTADO));
    }

    // Leaving the date box runs the chosen kind's own check.
    void saidaDaDataPorTipo_data()
    {
        // A refused date raises two messages, the reason and then the request to correct it; an
        // accepted one raises none.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QStringList>("mensagens");
        const QString corrija = u"POR FAVOR INFORME A DATA CORRETA"_s;
        // 31 February is refused even without a year.
        QTest::newRow("day and month") << u"DIA/MES"_s << u"31/02"_s
                                       << QStringList{u"O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA"_s, corrija};
        QTest::newRow("full date") << u"DIA/MES/ANO"_s << u"31/02/2024"_s
                                   << QStringList{u"O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA"_s, corrija};
        QTest::newRow("month and year") << u"MES/ANO"_s << u"03/2024"_s << QStringList();
        QTest::newRow("year") << u"ANO"_s << u"2024"_s << QStringList();
    }
    void saidaDaDataPorTipo()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, digitado);
        QFETCH(QStringList, mensagens);
        auto *t = abrir();
        QTest::mouseClick(t->BTCSTA, Qt::LeftButton);
        escolher(t->CMBDATA, tipo);
        t->MSKDATA->setText(digitado);
        // The event is sent straight to the box, so the check runs without an active window and
        // without the box ever having had the focus.
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(t->MSKDATA, &saida);
        QCOMPARE(svc().mensagens.textos(), mensagens);
    }

    // "RCFI-OFF": one portrait page with two blank copies, then the message.
    void formularioEmBranco()
    {
        // Both objects are declared before the screen is opened and live to the end of the test,
        // which the installed pointers rely on.
        UmaImpressora impressoras;
        SaidaGravadora saida;
        impressao::ListaImpressoras::instalar(&impressoras);
        impressao::Saida::instalar(&saida);
        auto *t = abrir();
        QTest::mouseClick(t->BTRCFIOFF, Qt::LeftButton);
        // Both copies are drawn in one job.
        QCOMPARE(saida.impressos.size(), size_t(1));
        const impressao::EscritorGravador &e = *saida.impressos.front();
        // Two checks for a single page: no page break was recorded, and each text stands on page
        // 1.
        for (const auto &o : e.operacoes()) {
            QVERIFY(o.tipo != impressao::EscritorGravador::Operacao::Tipo::NovaPagina);
            if (o.tipo == impressao::EscritorGravador::Operacao::Tipo::Texto)
                QCOMPARE(o.pagina, 1);
        }
        QCOMPARE(e.orientacao(), impressao::Orientacao::Retrato);
        QCOMPARE(e.operacoes().back().tipo, impressao::EscritorGravador::Operacao::Tipo::FimDocumento);
        QStringList textos;
        for (const auto &o : e.textos())
            textos << o.texto;
        // Each copy has its heading and its request line once and two rules of 129 dashes, so the
        // page holds 2, 2 and 4 of them. The first thing printed is a rule.
        QCOMPARE(textos.count(u"   RCFI - Relatorio de Comunicação Falha Interna - ARVENTIS  "_s), 2);
        QCOMPARE(textos.count(u"RCFI Solicitação .: ( )CORRIGIR       ( )IMPLANTAR    ( ) ORIENTAR"_s), 2);
        QCOMPARE(textos.count(QString(129, u'-')), 4);
        QCOMPARE(textos.first(), QString(129, u'-'));
        // Arial 10 first, then bold from the first change of font to the end of the page.
        std::vector<impressao::EscritorGravador::Operacao> fontes;
        for (const auto &o : e.operacoes())
            if (o.tipo == impressao::EscritorGravador::Operacao::Tipo::Fonte)
                fontes.push_back(o);
        // Without this the loop below could pass with nothing, or next to nothing, to check.
        QVERIFY(fontes.size() > 2);
        QCOMPARE(fontes.front().tamanho, 10.0);
        QVERIFY(!fontes.front().negrito);
        for (size_t i = 1; i < fontes.size(); ++i)
            QVERIFY(fontes[i].negrito);
        QCOMPARE(svc().mensagens.textos(), QStringList{u"Relatorio Impresso Com Sucesso"_s});
    }

    // The blank form goes to the printer the run has now: the screen looks up
    // no printer of the workstation's, so it switches none.
    void formularioNaImpressoraAtual()
    {
        UmaImpressora impressoras;
        // The workstation's printer is the second name, so a switch to it would change what
        // impressoraAtual() returns.
        impressoras.nomes_ = {u"PDF"_s, u"LASER-SUPORTE"_s};
        SaidaGravadora saida;
        impressao::ListaImpressoras::instalar(&impressoras);
        impressao::Saida::instalar(&saida);
        // Declared after the two objects, so it runs before they are destroyed and no installed
        // pointer refers to a dead object.
        const auto volta = qScopeGuard([] {
            impressao::ListaImpressoras::instalar(nullptr);
            impressao::Saida::instalar(nullptr);
        });
        // The workstation is given a printer that differs from the current one. If both were the
        // same, the check that nothing is switched would prove nothing.
        const teste::EstacaoComImpressora estacao(sessao_.cCUARV, u"LASER-SUPORTE"_s);
        auto *t = abrir();
        QTest::mouseClick(t->BTRCFIOFF, Qt::LeftButton);
        QCOMPARE(saida.impressos.size(), size_t(1));
        QCOMPARE(impressao::impressoraAtual(), u"PDF"_s);
        QCOMPARE(svc().mensagens.textos(), QStringList{u"Relatorio Impresso Com Sucesso"_s});
    }

    // Leaving closes this window only; the application is not asked to end.
    void sair()
    {
        auto *t = abrir();
        QTest::mouseClick(t->BtSair, Qt::LeftButton);
        QVERIFY(!t->isVisible());
        QVERIFY(!svc().encerramento.encerrada());
    }
};

// The class is declared in a source file and not in a header, so its moc output has to be included
// below for the slots to be known to Qt.
ARV_TEST_MAIN(tst_SisFrmRcfi)
#include "tst_sis_frmrcfi.moc"
