/*
 * Exercises the DSIC screen SIS_FRMDSIC as its user would: tests pick actions, click buttons and
 * grid rows, then compare widgets, recorded messages, captured print-outs and database rows.
 * init() reseeds the error and protocol tables before each test, while initTestCase() fixes the
 * clock and swaps in printing doubles. The helpers abrir(), erroParaProtocolo(), criar() and
 * posicionar() chain the usual steps, so many tests start from a protocol made through the screen.
 * Changes to tables outside the reseeding are undone by the test itself, mostly with scope guards.
 * Towards the end the sheet and listing layouts are checked directly, then two processes at once.
 */
#include "core/db/conexao.h"
#include "core/db/relogio.h"
#include "core/db/sessao.h"
#include "core/print/escolha_impressora.h"
#include "core/print/escritor_gravador.h"
#include "core/print/impressoras.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "services/cascata_documentacao.h"
#include "services/dsic/dsic_dados.h"
#include "services/dsic/dsic_impressao.h"
#include "services/dsic/sis_frmdsic.h"

#include "impressora_estacao.h"
#include "teste_main.h"
#include "tela_teste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>

#include <map>
#include <memory>

using namespace arv;
using arv::servicos::SIS_FRMDSIC;
using arv::teste::escolher;
using namespace Qt::StringLiterals;

namespace {

// Shorthand for the shared recorders of messages and of the shutdown request. They outlive a test,
// which is why init() and cleanup() both empty them.
teste::Servicos &svc()
{
    return teste::Servicos::atual();
}

// Stands in for the printers of the machine, so the tests do not depend on what is installed.
// nomes_ is public because imprimeNaImpressoraAtual() adds a second printer for a while.
class UmaImpressora final : public impressao::ListaImpressoras {
public:
    QStringList nomes() const override { return nomes_; }
    QStringList nomes_{u"PDF"_s};
};

// Replaces the real print output. Each job is run at once against a recording writer that is then
// kept, so impressos holds one entry for each job in printing order and its size is the number of
// jobs. The second argument of imprimir() is ignored here.
class SaidaGravadora final : public impressao::Saida {
public:
    void imprimir(const impressao::Documento &documento, const QString &) override
    {
        auto e = std::make_unique<impressao::EscritorGravador>();
        documento(*e);
        // Stored only once the document has run to its end: if it throws, no job is counted.
        impressos.push_back(std::move(e));
    }
    // init() empties this before each test; tests that print through criar() and want to count
    // only a later job empty it again.
    std::vector<std::unique_ptr<impressao::EscritorGravador>> impressos;
};

QString doc(const QString &sql, const db::Parametros &p = {})
{
    // Gives one value as text. A database NULL arrives as the word "NULL", and the checks below
    // compare with that word.
    return teste::valorEm(u"ARVENTIS_DOC"_s, sql, p);
}

int paginasDe(const impressao::EscritorGravador &e)
{
    // Takes the highest page number among the recorded operations. Pages count from 1, so a
    // one-page sheet gives 1, and a writer with nothing recorded gives 0.
    int n = 0;
    for (const auto &o : e.operacoes())
        n = std::max(n, o.pagina);
    return n;
}

QStringList textos(const impressao::EscritorGravador &e)
{
    // Keeps the printed texts in writing order and drops their place and page, for checks that
    // only ask what was printed.
    QStringList r;
    for (const auto &o : e.textos())
        r << o.texto;
    return r;
}

// The step every protocol of the table concerns: the session release, documented
// by the seed under "ACESSO AO SISTEMA FINANCEIRO".
constexpr int kPasso = 2023;

// The fixture's errors: two open ones of module 3, one closed, one of another module.
const QString kErros = uR"(
INSERT INTO ARVENTIS_ERRO (NR_ERRO, COD_ERRO, PSE, PRC, CMS, ERRO, QTDE, CUS, DT_EM, HR_EM, SPS, SIT_REG) VALUES
 (11, 'S-0483-00004', 2023, 48301, 3, 'GRAVAR_RCFI', 2, 901, '2024-03-10', '09:15:00', 975, 'E'),
 (12, 'S-0012-00015', 8888, NULL, 3, 'TXTNUMERO_KeyPress', 1, 902, '2024-03-12', '10:00:00', 975, 'E'),
 (13, 'S-0483-00003', 2023, 48301, 3, 'BtConfirmar_Click', 1, 901, '2024-03-01', '08:00:00', 999, 'E'),
 (14, 'F-0600-00001', 2033, 48201, 6, 'GRAVAR_RCFI', 1, 901, '2024-03-11', '11:00:00', 975, 'E');
INSERT INTO ARVENTIS_ERRO_RELDETALHE (NR_ERRO, COMPUTADOR, CUS, USUARIO, DT_EM, HR_EM, SIT_REG) VALUES
 (11, 'PC-SUPORTE', 901, 'ANA SUPORTE', '2024-03-10', '09:15:00', 'E'),
 (11, 'PC-CAIXA', 902, 'BRUNO CAIXA', '2024-03-11', '14:20:00', 'E'),
 (11, 'PC-CAIXA', 902, 'BRUNO CAIXA', '2024-03-11', '15:00:00', 'X'),
 (12, 'PC-CAIXA', 902, 'BRUNO CAIXA', '2024-03-12', '10:00:00', 'E');
INSERT INTO ARVENTIS18_MODULO (CMS, NOME_MODULO, SIT_REG) VALUES (6, 'FISCAL', 'E')
 ON DUPLICATE KEY UPDATE NOME_MODULO = VALUES(NOME_MODULO);
INSERT INTO ARVENTIS18_FORMULARIO (CFS, FORMULARIO, CMS, SIT_REG) VALUES (483, 'SIS_FRMRCFI_LOG', 3, 'E')
 ON DUPLICATE KEY UPDATE FORMULARIO = VALUES(FORMULARIO);
UPDATE arventis_doc_pse_processo SET IDPSE = NULL, DATA = NULL WHERE PSE IN (2023, 2033, 5450);
)"_s;

} // namespace

// The printing doubles are members because their addresses are installed for the whole run: they
// must outlive the last print, and cleanupTestCase() takes them out before this object goes.
class tst_SisFrmDsic : public QObject {
    Q_OBJECT

private:
    db::Sessao sessao_;
    UmaImpressora impressoras_;
    SaidaGravadora saida_;

    SIS_FRMDSIC *abrir()
    {
        // The window owns itself: WA_DeleteOnClose deletes it once it is closed, so no test frees
        // the pointer. A window still open at the end is closed by cleanup().
        auto *t = new SIS_FRMDSIC(sessao_);
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->carregar();
        t->show();
        return t;
    }

    // Step 5454 ("GERAR PROTOCOLO DSIC") searched over module 3 (the errors are
    // listed under the kind CES), the kind chosen and the first error clicked.
    SIS_FRMDSIC *erroParaProtocolo(const QString &tipo = QString())
    {
        auto *t = abrir();
        escolher(t->CMBSEL, u"GERAR PROTOCOLO DSIC"_s);
        escolher(t->CMBMODULOARVENTIS, u"FINANCEIRO"_s);
        t->BTPESQUISAR->click();
        // Without a kind the list stays on its first entry, the CES kind, as tiposDoProtocolo()
        // checks.
        if (!tipo.isEmpty())
            escolher(t->CMBOPCAO, tipo);
        // Row 0 holds the headings, so row 1 is the first error. With the seeded data and module 3
        // that is error 11.
        teste::clicarLinha(t->GRIDERRO, 1);
        // The kind stays in sight, as the action list does, and can be changed no more.
        [t] { QVERIFY(!t->CMBOPCAO->isEnabled()); }();
        // The check above sits in a lambda because QVERIFY leaves with a bare return, which a
        // method returning a pointer cannot have. If it fails, the test is marked as failed but
        // the helper still goes on to here.
        return t;
    }

    // Error 11 shown again from the error list, as after "Cancelar" its user finds it.
    static void mostrarErro11DeNovo(SIS_FRMDSIC *t)
    {
        // Going back to the start and searching again makes the screen read the error anew, so
        // changes a test made in the table meanwhile come into play.
        t->BTCANCELAR->click();
        escolher(t->CMBSEL, u"GERAR PROTOCOLO DSIC"_s);
        escolher(t->CMBMODULOARVENTIS, u"FINANCEIRO"_s);
        t->BTPESQUISAR->click();
        clicarErro11(t);
    }

    // Error 11's row of the error list clicked.
    static void clicarErro11(SIS_FRMDSIC *t)
    {
        // The search stops at the last row even when it does not hold 11, and that row is then
        // clicked. Callers therefore compare LBLNR_ERRO with 11 afterwards. With rows 11 and 12 it
        // stays on row 1; were 12 first, it would move on to row 2.
        int linha = 1;
        while (linha < t->GRIDERRO->linhas() - 1 && t->GRIDERRO->texto(linha, 0) != u"11")
            ++linha;
        teste::clicarLinha(t->GRIDERRO, linha);
    }

    // A protocol of the kind, made as its user makes it; its number.
    QString criar(int tipo)
    {
        SIS_FRMDSIC *t = nullptr;
        // A PDS protocol starts from a step of the documentation tree and involves no error, so
        // the place is picked level by level from the subject down. The other two kinds start from
        // error 11.
        if (tipo == servicos::dsic::kPds) {
            t = abrir();
            t->BTGERARDSIC->click();
            escolher(t->CMBDOC_AST, u"ACESSO AO SISTEMA FINANCEIRO"_s);
            escolher(t->CMBDOC_TOPICO, u"ENTRADA E SESSAO DO USUARIO"_s);
            escolher(t->CMBDOC_PROCEDIMENTO, u"RCFI LOG"_s);
            escolher(t->CMBPROCESSOS, u"LIBERAR LOG ABERTO"_s);
            escolher(t->CMBPOSICAO_PDS, u"25%-ID-PROCESSO EM DESENVOLVIMENTO"_s);
            QTest::keyClicks(t->TXTDETALHE_DSIC, u"IMPLANTAR A LIBERAÇÃO"_s);
            t->BTPDS->click();
        } else {
            // RCFI has to be picked by name; CES passes an empty text and takes the kind the list
            // already shows.
            t = erroParaProtocolo(tipo == servicos::dsic::kRcfi ? u"RCFI-RELATORIO DE CONTROLE DE FALHAS INTERNA"_s
                                                                 : QString());
            QTest::keyClicks(t->TXTDETALHE_DSIC, u"CORRIGIR A GRAVAÇÃO"_s);
            t->OPTPRI_ALTA->setChecked(true);
            t->BTSALVAR->click();
        }
        // Closing hands the window over for deletion, so t must not be used after this. The number
        // is taken from the table instead.
        t->close();
        // The highest number is the protocol just made, since a test makes them one after another.
        // On an empty table the answer is the word "NULL", which protocolos() rules out.
        return doc(u"SELECT MAX(NR_DSIC) FROM ARVENTIS_DSIC"_s);
    }

    // The protocol opened by its number and given a position of the kind.
    void posicionar(const QString &nr, const QString &tipo, const QString &texto)
    {
        // Walks the whole way to a position: look the protocol up by number, edit its detail, tick
        // CHKFIN, choose the kind of position, write it and conclude. Each stage opens the next
        // one.
        auto *t = abrir();
        escolher(t->CMBSEL, u"POSICIONAR PROTOCOLO DSIC"_s);
        QTest::keyClicks(t->TXTNUMERO, nr);
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        // A failing check here leaves only this helper: the calling test is marked as failed but
        // carries on with its own lines.
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QCOMPARE(t->LBLNR_DSIC->text(), nr);
        // The detail the display wrote does not open the way to a position; the user's edit does.
        QVERIFY(!t->CHKFIN->isVisible());
        QTest::keyClicks(t->TXTDETALHE_DSIC, u" OK"_s);
        QVERIFY(t->CHKFIN->isVisible());
        // Ticking it brings "Concluir" into view; before that there is no way to store a position.
        t->CHKFIN->click();
        QVERIFY(t->btconcluir->isVisible());
        escolher(t->CMBPOSICAO_DSIC, tipo);
        QTest::keyClicks(t->TXTPOSICAO_DSIC, texto);
        t->OPTPRI_SUPERALTA->setChecked(true);
        t->btconcluir->click();
        // The screen falls back to its start only when the action went through, so this tells a
        // stored position from a refused one.
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        t->close();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // With the time fixed at 15/03/2024 16:30:00, stored dates and texts such as "ANA
        // SUPORTE-15/03/2024-16:30:00" can be compared as plain literals.
        db::definirRelogio([] { return QDateTime(QDate(2024, 3, 15), QTime(16, 30, 0)); });
        // Number and name must match the user that init() inserts: protocols are stored under 901,
        // and the name is looked up again when they are shown.
        sessao_.CUS = 901;
        sessao_.usuario = u"ANA SUPORTE"_s;
        sessao_.empresa = u"EMPRESA DEMO"_s;
        sessao_.data = QDate(2024, 3, 15);
        sessao_.NA_SHA = 5;
        // From here on printing goes to the two doubles. Only their addresses are passed, so they
        // must stay alive until cleanupTestCase().
        impressao::ListaImpressoras::instalar(&impressoras_);
        impressao::Saida::instalar(&saida_);
    }

    void cleanupTestCase()
    {
        // Taken out before the members are destroyed, so no pointer to a dead object stays
        // installed.
        impressao::ListaImpressoras::instalar(nullptr);
        impressao::Saida::instalar(nullptr);
    }

    void init()
    {
        auto &b = teste::BancoTeste::atual();
        // Emptied before the seeding, so error numbers 11 to 14 are free again and any protocol
        // found later was made by the test itself.
        b.limpar(u"arventis_doc"_s, {u"ARVENTIS_ERRO"_s, u"ARVENTIS_ERRO_RELDETALHE"_s, u"ARVENTIS_DSIC"_s,
                                     u"arventis_dsic_pds_arqposicao"_s});
        // Error 13 carries status 999 and so is missing from the open lists; 14 belongs to module
        // 6. Error 11 has three occurrences, the one at 15:00 marked 'X'. The script also clears
        // state and date of the steps it names, so a stamp found on step 2023 comes from the
        // running test.
        b.executarScript(u"arventis_doc"_s, kErros);
        // IGNORE keeps users that are already there, as this runs before each test. Number 999 is
        // left out on purpose: tests use it as an issuer who is no user.
        b.executarScript(u"arventis"_s,
                         u"INSERT IGNORE INTO SIS_SRS_USUARIO (CUS, NOME, SIT_REG) VALUES "
                         "(901, 'ANA SUPORTE', 'E'), (902, 'BRUNO CAIXA', 'E')"_s);
        saida_.impressos.clear();
        svc().limpar();
    }

    void cleanup()
    {
        // Dialogs a test left open are closed here. Qt defers the deletion asked for by
        // WA_DeleteOnClose to the event loop, so the pointers in this list stay good while it is
        // walked.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog *>(w))
                w->close();
        // A test that provokes a shutdown has to clear the recorder itself, as
        // nomeQueFalhaDeixaOPainel() does in its guard; otherwise it fails here.
        QVERIFY(!svc().encerramento.encerrada());
        svc().limpar();
    }

    // "AJUDA" opens the help window with nothing of the screen's own: it gets the
    // last title handed over in the run.
    void ajuda_data() { teste::linhasDoUltimoTitulo(); }
    void ajuda()
    {
        QFETCH(QString, ultimo);
        // Must exist before the button is pressed, since it counts the openings made during its
        // life.
        const teste::AjudaContada ajuda;
        auto *t = abrir();
        QVERIFY(t->BTAJUDA->isEnabled());
        QCOMPARE(teste::tituloDaAjuda(ajuda, t->BTAJUDA, ultimo), ultimo);
        QCOMPARE(ajuda.aberturas, 1);
    }

    void abreNoInicio()
    {
        auto *t = abrir();
        teste::retratar(*t, u"dsic_inicio"_s);
        QCOMPARE(t->windowTitle(), u"SUPERVISOR GERAL"_s);
        QCOMPARE(t->LBLSELECAO_TELA->text(), u"SUPERVISOR GERAL DSIC"_s);
        QCOMPARE(t->LBLAJUDA->text(), u"RELATORIO CADASTRO RAZAO - SELECIONE UMA DAS OPÇOES DE RELATORIO"_s);
        QCOMPARE(t->TABGERAL->currentIndex(), int(SIS_FRMDSIC::INFORMACAO));
        // Walks all the tabs, so a tab that should be hidden is caught as well as a missing one.
        for (int i = 0; i < t->TABGERAL->count(); ++i)
            QCOMPARE(t->TABGERAL->isTabVisible(i), i == SIS_FRMDSIC::INFORMACAO);
        for (QPushButton *b : {t->BTAJUDA, t->BTSAIR, t->BTGERARDSIC})
            QVERIFY2(b->isVisible(), qPrintable(b->objectName()));
        for (QPushButton *b : {t->BTCANCELAR, t->BTSALVAR, t->BTIMPRIMIR, t->BTPESQUISAR, t->BTREIMPRIMIR,
                               t->btconcluir, t->BTPDS})
            QVERIFY2(!b->isVisible(), qPrintable(b->objectName()));
        QCOMPARE(t->CMBSEL->count(), 8);
        QVERIFY(!t->BTESTCAD->isEnabled());
        // Captions and hints of the buttons, as the screen has them.
        const std::pair<QPushButton *, QStringList> botoes[] = {
            {t->BTGERARDSIC, {u"Gerar DSIC"_s, QString()}},
            {t->BTPDS, {u"PDS"_s, QString()}},
            {t->btconcluir, {u"Conclui&r"_s, QString()}},
            {t->BTPESQUISAR, {u"&Pesquisar"_s, QString()}},
            {t->BTSALVAR, {u"SALVAR"_s, QString()}},
            {t->BTIMPRIMIR, {u"Im&primir"_s, QString()}},
            {t->BTREIMPRIMIR, {u"Reimprimir"_s, QString()}},
            {t->BTAJUDA, {u"AJUDA"_s, QString()}},
            {t->BTCANCELAR, {u"CANCELAR"_s, QString()}},
            {t->BTSAIR, {u"SAIR"_s, QString()}},
            {t->BTAPAGADOR, {QString(), QString()}},
            {t->BTESTCAD, {u"ESTATISTICA CADASTRO"_s, u"CADASTRA A RELAÇÃO ENTRE CLIENTE E VENDEDOR"_s}},
        };
        // Text and hint are compared together, so a mismatch shows both. A null QString equals an
        // empty one, so QString() stands for "none" here.
        for (const auto &[b, esperado] : botoes)
            QCOMPARE((QStringList{b->text(), b->toolTip()}), esperado);
        QVERIFY(svc().mensagens.vistas().empty());
        // The row along the top, over the option frame, of large square buttons.
        QCOMPARE(teste::foraDaLinhaDoAlto(*t,
                                          {t->BTGERARDSIC, t->BTPDS, t->btconcluir, t->BTPESQUISAR, t->BTSALVAR,
                                           t->BTIMPRIMIR, t->BTREIMPRIMIR, t->BTAJUDA, t->BTCANCELAR, t->BTSAIR},
                                          *t->FRAOPCAO, ui::Grade::twipsParaPixels(1000)),
                 QString());
    }

    // "ESTATISTICA CADASTRO" stands beside the error frame on its tab.
    void estatisticaAoLadoDoErro()
    {
        auto *t = abrir();
        // The tab is hidden at the start and its content would not count as visible, so it is
        // shown and brought to the front by hand.
        t->TABGERAL->setTabVisible(SIS_FRMDSIC::CES, true);
        t->TABGERAL->setCurrentIndex(SIS_FRMDSIC::CES);
        QVERIFY(t->BTESTCAD->isVisible() && t->FRACES->isVisible());
        // geometry() is relative to the parent; only with a common parent can the two rectangles
        // below be compared.
        QCOMPARE(t->BTESTCAD->parentWidget(), t->FRACES->parentWidget());
        QVERIFY(t->BTESTCAD->geometry().left() > t->FRACES->geometry().right());
        // Left edge beyond the frame and top edge above its bottom: beside it, not underneath.
        QVERIFY(t->BTESTCAD->geometry().top() < t->FRACES->geometry().bottom());
    }

    // "Gerar DSIC" ends where step 5457 does; a step the documentation lacks shows
    // the lookup's answer in the action list and leads to the number entry.
    void gerarDsic_data()
    {
        QTest::addColumn<bool>("documentado");
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("modo");
        QTest::newRow("step documented") << true << u"PDS-PROCESSOS EM DESENVOLVIMENTO"_s << u"PDS"_s;
        QTest::newRow("step not documented") << false << u"SEM PSE"_s << u"INFORMAR"_s;
    }

    void gerarDsic()
    {
        QFETCH(bool, documentado);
        QFETCH(QString, acao);
        QFETCH(QString, modo);
        auto &b = teste::BancoTeste::atual();
        // Set up before the step is touched, so it is put back even when a check leaves the slot
        // early. For the documented row it rewrites the value already there.
        const auto restaurar = qScopeGuard([&b] {
            b.executarScript(u"arventis_doc"_s, u"UPDATE arventis_doc_pse_processo SET SIT_REG = 'E' WHERE PSE = 5457"_s);
        });
        if (!documentado)
            b.executarScript(u"arventis_doc"_s, u"UPDATE arventis_doc_pse_processo SET SIT_REG = 'X' WHERE PSE = 5457"_s);
        auto *t = abrir();
        t->BTGERARDSIC->click();
        QCOMPARE(t->CMBSEL->currentText(), acao);
        QCOMPARE(t->LBLPROCESSO, modo);
        // Without the step the screen stops at the number entry, so the checks on the tree do not
        // apply to this row.
        if (!documentado) {
            QVERIFY(t->FRACONTROLE->isVisible());
            return;
        }
        // The button has to leave the same state as picking the step from the action list: its
        // number, then the tree in front.
        QCOMPARE(t->textoPSE(), u"5457"_s);
        QCOMPARE(t->TABGERAL->currentIndex(), int(SIS_FRMDSIC::AST_PSE));
        QVERIFY(t->CMBDOC_AST->findText(u"SUPORTE E DESENVOLVIMENTO DO SISTEMA"_s) >= 0);
        // The subject's code shows once a subject is chosen.
        QVERIFY(!t->LBLAST->isVisible());
        escolher(t->CMBDOC_AST, u"ACESSO AO SISTEMA FINANCEIRO"_s);
        QVERIFY(t->LBLAST->isVisible());
    }

    // The kinds the generation step offers are the screen's own three, in their
    // order, whatever the kind table of the shared database holds meanwhile.
    void tiposDoProtocolo()
    {
        auto &b = teste::BancoTeste::atual();
        // Undoes the three changes below one by one: removes kind 904, restores the text of kind 2
        // and brings kind 3 back.
        const auto restaurar = qScopeGuard([&b] {
            b.executarScript(u"arventis_doc"_s,
                             u"DELETE FROM ARVENTIS_DSIC_IDTIPO WHERE IDtDSIC = 904;"
                             "UPDATE ARVENTIS_DSIC_IDTIPO SET TIPO_DSIC = "
                             "'RCFI-RELATORIO DE CONTROLE DE FALHAS INTERNA', SIT_REG = 'E' WHERE IDtDSIC = 2;"
                             "UPDATE ARVENTIS_DSIC_IDTIPO SET SIT_REG = 'E' WHERE IDtDSIC = 3"_s);
        });
        // Three disturbances at once: one kind too many, one with another text, one marked as
        // deleted. A screen filling its list from this table would show at least one of them.
        b.executarScript(u"arventis_doc"_s,
                         u"INSERT INTO ARVENTIS_DSIC_IDTIPO (IDtDSIC, TIPO_DSIC, SIT_REG) VALUES "
                         "(904, 'OUTRO TIPO DE OUTRO PROGRAMA', 'E');"
                         "UPDATE ARVENTIS_DSIC_IDTIPO SET TIPO_DSIC = 'RCFI-OUTRO TEXTO' WHERE IDtDSIC = 2;"
                         "UPDATE ARVENTIS_DSIC_IDTIPO SET SIT_REG = 'X' WHERE IDtDSIC = 3"_s);
        auto *t = abrir();
        escolher(t->CMBSEL, u"GERAR PROTOCOLO DSIC"_s);
        QStringList tipos;
        for (int i = 0; i < t->CMBOPCAO->count(); ++i)
            tipos << t->CMBOPCAO->itemText(i);
        QCOMPARE(tipos, (QStringList{u"CES-CORREÇÃO DE ERROS DO SISTEMA ARVENTIS"_s,
                                     u"RCFI-RELATORIO DE CONTROLE DE FALHAS INTERNA"_s,
                                     u"PDS-PROCESSOS EM DESENVOLVIMENTO DO SISTEMA"_s}));
        QCOMPARE(t->CMBOPCAO->currentIndex(), 0);
        // The code follows the place in the list plus one: index 0 gives 1, index 2 gives 3, index
        // 1 gives 2. Going to the last and back shows that it follows each choice.
        QCOMPARE(t->LBLIDtDSIC, u"1"_s);
        escolher(t->CMBOPCAO, u"PDS-PROCESSOS EM DESENVOLVIMENTO DO SISTEMA"_s);
        QCOMPARE(t->LBLIDtDSIC, u"3"_s);
        escolher(t->CMBOPCAO, u"RCFI-RELATORIO DE CONTROLE DE FALHAS INTERNA"_s);
        QCOMPARE(t->LBLIDtDSIC, u"2"_s);
    }

    void outroPassoPedeONumero()
    {
        auto *t = abrir();
        escolher(t->CMBSEL, u"CONSULTAR PROTOCOLO DSIC"_s);
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QVERIFY(t->FRACONTROLE->isVisible());
        // Letters and punctuation are dropped while typing: of "12a,." only "12" stays. The table
        // was emptied by init(), so protocol 12 cannot be found.
        QTest::keyClicks(t->TXTNUMERO, u"12a,."_s);
        QCOMPARE(t->TXTNUMERO->text(), u"12"_s);
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        QCOMPARE(svc().mensagens.ultimoTexto(),
                 u" PROTOCOLO DSIC NÃO LOCALIZADO >>> POR FAVOR VERIFIQUE O PROTOCOLO DIGITADO"_s);
        // A refused number is cleared away, so the next one can be typed straight in.
        QCOMPARE(t->TXTNUMERO->text(), QString());
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s); // the check's mode; nothing shown
        QVERIFY(!t->TABGERAL->isTabVisible(SIS_FRMDSIC::DSIC));
    }

    void resumoPorFiltro_data()
    {
        QTest::addColumn<QString>("modulo");
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("codigoErro");
        QTest::addColumn<QStringList>("erros");
        // Error 13 is of module 3 too, but its status 999 marks it as closed and keeps it out.
        QTest::newRow("module 3") << u"FINANCEIRO"_s << QString() << QString() << QStringList{u"11"_s, u"12"_s};
        // The user is compared with the error's own issuer. Error 11 also has an occurrence by
        // BRUNO CAIXA, yet it was issued by 901, so only 12 is found.
        QTest::newRow("module and user") << u"FINANCEIRO"_s << u"BRUNO CAIXA"_s << QString() << QStringList{u"12"_s};
        // Error 11 bears the same name but lies in module 3, so name and module narrow the search
        // together.
        QTest::newRow("procedure name") << u"FISCAL"_s << QString() << u"GRAVAR_RCFI"_s << QStringList{u"14"_s};
        QTest::newRow("a tag finds none") << u"FINANCEIRO"_s << QString() << u"S-0483-00004"_s << QStringList{};
        QTest::newRow("part of a name finds none") << u"FINANCEIRO"_s << QString() << u"GRAVAR"_s << QStringList{};
    }

    void resumoPorFiltro()
    {
        QFETCH(QString, modulo);
        QFETCH(QString, usuario);
        QFETCH(QString, codigoErro);
        QFETCH(QStringList, erros);
        auto *t = abrir();
        escolher(t->CMBSEL, u"CORREÇOES A REPARAR"_s);
        QCOMPARE(t->LBLOPERACAO->text(), u"CONTROLE DE CORREÇOES DO SISTEMA ARVENTIS"_s);
        // The search is offered only once a filter is chosen, which the next choice does.
        QVERIFY(!t->BTPESQUISAR->isVisible());
        escolher(t->CMBMODULOARVENTIS, modulo);
        QVERIFY(t->BTPESQUISAR->isVisible());
        // A module without documented forms says so, and still narrows the search.
        if (modulo == u"FISCAL") {
            QCOMPARE(svc().mensagens.ultimoTexto(), u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s);
            // Removed so that the check after Enter sees only what Enter itself caused.
            svc().mensagens.limpar();
        }
        if (!usuario.isEmpty())
            escolher(t->CMBUSUARIO, usuario);
        QTest::keyClicks(t->TXTCODIGOERRO, codigoErro);
        QTest::keyClick(t->TXTCODIGOERRO, Qt::Key_Return); // Enter starts nothing
        QVERIFY(svc().mensagens.vistas().empty());
        t->BTPESQUISAR->click();
        if (erros.isEmpty()) {
            QCOMPARE(svc().mensagens.ultimoTexto(), u"Não ocorreu Seleção de Dados !"_s);
            QCOMPARE(svc().mensagens.vistas().back().titulo, u"ATENÇÃO"_s);
            // One row is the heading row, so the grid holds no data.
            QCOMPARE(t->GRIDERRO->linhas(), 1);
            QVERIFY(!t->GRIDERRO->isEnabled());
            QVERIFY(!t->BTIMPRIMIR->isVisible());
            QVERIFY(!t->TABGERAL->isTabVisible(SIS_FRMDSIC::AST_PSE));
            return;
        }
        // Starts at 1 to leave the headings out. The order counts as well: the list is compared as
        // it stands.
        QStringList achados;
        for (int i = 1; i < t->GRIDERRO->linhas(); ++i)
            achados << t->GRIDERRO->texto(i, 0);
        QCOMPARE(achados, erros);
        teste::retratar(*t, u"dsic_resumo"_s);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), ui::Grade::textoContagem(erros.size()));
        QCOMPARE(t->TABGERAL->currentIndex(), int(SIS_FRMDSIC::ERROS));
        QVERIFY(!t->BTPESQUISAR->isVisible());
        QVERIFY(t->BTIMPRIMIR->isVisible());
    }

    // A filter emptied or retyped after a search withdraws the result and offers
    // the search again: the old rows would otherwise stay printable under a
    // listing that names no module, and the new filter could not be searched.
    void filtroMudadoRetiraOResultado_data()
    {
        // Each row names one way of changing a filter after a search; the slot maps the word to a
        // click on a caption, the eraser or typed text.
        QTest::addColumn<QString>("mudanca");
        QTest::newRow("module caption") << u"modulo"_s;
        QTest::newRow("form caption") << u"formulario"_s;
        QTest::newRow("user caption") << u"usuario"_s;
        QTest::newRow("eraser") << u"apagador"_s;
        QTest::newRow("error name typed") << u"erro"_s;
    }

    void filtroMudadoRetiraOResultado()
    {
        QFETCH(QString, mudanca);
        auto *t = abrir();
        escolher(t->CMBSEL, u"CORREÇOES A REPARAR"_s);
        escolher(t->CMBMODULOARVENTIS, u"FINANCEIRO"_s);
        t->BTPESQUISAR->click();
        QVERIFY(t->TABGERAL->isTabVisible(SIS_FRMDSIC::ERROS));
        // The starting point must be right first: after a search, printing takes the place of
        // searching. Without this the checks below could pass with no change at all.
        QVERIFY(!t->BTPESQUISAR->isVisible() && t->BTIMPRIMIR->isVisible());
        // A click on a caption empties the filter beneath it. The last branch types instead, which
        // must withdraw the result just the same.
        if (mudanca == u"modulo")
            QTest::mouseClick(t->LBLMMODARVENTIS, Qt::LeftButton);
        else if (mudanca == u"formulario")
            QTest::mouseClick(t->LBLMFORMULARIOARVENTIS, Qt::LeftButton);
        else if (mudanca == u"usuario")
            QTest::mouseClick(t->LBLMUSSUARIO, Qt::LeftButton);
        else if (mudanca == u"apagador")
            t->BTAPAGADOR->click();
        else
            QTest::keyClicks(t->TXTCODIGOERRO, u"GRAVAR_RCFI"_s);
        QVERIFY(t->BTPESQUISAR->isVisible());
        QVERIFY(!t->BTIMPRIMIR->isVisible());
        QVERIFY(!t->TABGERAL->isTabVisible(SIS_FRMDSIC::ERROS));
        // Withdrawing the result is silent: no message is shown for it.
        QVERIFY(svc().mensagens.vistas().empty());
    }

    // Another search step chosen refills the module and user lists: the filters
    // chosen under the earlier step stay shown in them with their codes, and the
    // search narrows by what the screen shows.
    void outroPassoMantemOsFiltros()
    {
        auto *t = abrir();
        escolher(t->CMBSEL, u"PESQUISAR ERROS DO SISTEMA"_s);
        escolher(t->CMBMODULOARVENTIS, u"FINANCEIRO"_s);
        escolher(t->CMBUSUARIO, u"ANA SUPORTE"_s);
        // The module's code is read from the screen, not written here as a literal; what counts is
        // that it stays the same across the change of step.
        const QString modulo = t->LBLCODCMS->text();
        QVERIFY(!modulo.isEmpty());
        QCOMPARE(t->LBLCODUSUARIO->text(), u"901"_s);
        escolher(t->CMBSEL, u"CORREÇOES A REPARAR"_s);
        QCOMPARE(t->CMBMODULOARVENTIS->currentText(), u"FINANCEIRO"_s);
        QCOMPARE(t->LBLCODCMS->text(), modulo);
        QCOMPARE(t->CMBUSUARIO->currentText(), u"ANA SUPORTE"_s);
        QCOMPARE(t->LBLCODUSUARIO->text(), u"901"_s);
        // Back at the start the codes are emptied, and the lists show no filter.
        t->BTCANCELAR->click();
        escolher(t->CMBSEL, u"CORREÇOES A REPARAR"_s);
        QCOMPARE(t->CMBMODULOARVENTIS->currentText(), QString());
        QCOMPARE(t->CMBUSUARIO->currentText(), QString());
        QCOMPARE(t->LBLCODUSUARIO->text(), QString());
    }

    // The user filter takes the live user of the chosen name, not a deleted namesake.
    void usuarioVivoDoNome()
    {
        auto &b = teste::BancoTeste::atual();
        // The deleted namesake has the lower number, so a lookup by name alone that took the first
        // row could easily answer 897. Only the status tells the two apart.
        b.executarScript(u"arventis"_s, u"INSERT IGNORE INTO SIS_SRS_USUARIO (CUS, NOME, SIT_REG) VALUES "
                                        "(897, 'CARLA DUPLA', 'X'), (898, 'CARLA DUPLA', 'E')"_s);
        auto *t = abrir();
        escolher(t->CMBSEL, u"CORREÇOES A REPARAR"_s);
        escolher(t->CMBUSUARIO, u"CARLA DUPLA"_s);
        // Copied before the clean-up so that both users can be removed ahead of the checks; a
        // failing check would otherwise leave them in the table.
        const QString codigo = t->LBLCODUSUARIO->text();
        b.executarScript(u"arventis"_s, u"DELETE FROM SIS_SRS_USUARIO WHERE CUS IN (897, 898)"_s);
        QCOMPARE(codigo, u"898"_s);
        QVERIFY(t->BTPESQUISAR->isVisible());
    }

    // A form renamed by another workstation since the list was filled has no
    // number: it is not left shown over a search that no form narrows.
    void formularioRenomeadoNaoFicaEscolhido()
    {
        auto &b = teste::BancoTeste::atual();
        auto *t = abrir();
        escolher(t->CMBSEL, u"CORREÇOES A REPARAR"_s);
        escolher(t->CMBMODULOARVENTIS, u"FINANCEIRO"_s);
        // Makes sure the list was filled with the old name, otherwise the renaming would prove
        // nothing.
        QVERIFY(t->CMBFORMULARIO->findText(u"SIS_FRMRCFI_LOG"_s) >= 0);
        // The list on the screen still holds the old name while the table knows only the new one,
        // as when someone else saved the change in between.
        b.executarScript(u"arventis_doc"_s, u"UPDATE ARVENTIS18_FORMULARIO SET FORMULARIO = 'SIS_FRMRCFI_LOG2' "
                                            "WHERE FORMULARIO = 'SIS_FRMRCFI_LOG'"_s);
        auto voltar = qScopeGuard([&b] {
            b.executarScript(u"arventis_doc"_s, u"UPDATE ARVENTIS18_FORMULARIO SET FORMULARIO = 'SIS_FRMRCFI_LOG' "
                                                "WHERE FORMULARIO = 'SIS_FRMRCFI_LOG2'"_s);
        });
        // Leaves only the message caused by the choice to be compared.
        svc().mensagens.limpar();
        escolher(t->CMBFORMULARIO, u"SIS_FRMRCFI_LOG"_s);
        QCOMPARE(svc().mensagens.ultimoTexto(), u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s);
        // Shown text and code go together: as no code was found, the text is taken back as well,
        // and the search runs over all forms openly.
        QCOMPARE(t->CMBFORMULARIO->currentText(), QString());
        QCOMPARE(t->LBLCODCFS->text(), QString());
        QVERIFY(t->BTPESQUISAR->isVisible());
    }

    void celulasDoResumo()
    {
        auto *t = abrir();
        escolher(t->CMBSEL, u"CORREÇOES A REPARAR"_s);
        escolher(t->CMBMODULOARVENTIS, u"FINANCEIRO"_s);
        escolher(t->CMBORDENAR, u"USUARIO"_s);
        t->BTPESQUISAR->click();
        // The joined cells hold code and text. The subject's code is padded to four digits, so 301
        // shows as "0301-", while topic 30101 and procedure 48301 stay as they are. The stored
        // date 2024-03-10 is shown day first.
        QCOMPARE(t->GRIDERRO->textosLinha(1),
                 (QStringList{u"11"_s, u"S-0483-00004"_s, u"GRAVAR_RCFI"_s, u"10/03/2024"_s, u"09:15:00"_s, u"2"_s,
                              u"FINANCEIRO"_s, u"SIS_FRMRCFI_LOG"_s, u"2023-LIBERAR LOG ABERTO"_s,
                              u"48301-RCFI LOG"_s, u"30101-ENTRADA E SESSAO DO USUARIO"_s,
                              u"0301-ACESSO AO SISTEMA FINANCEIRO"_s, u"ERRO DE SISTEMA -AGUARDA POSIÇÃO TECNICA"_s}));
        // By the user's name: ANA before BRUNO.
        QCOMPARE(t->GRIDERRO->texto(2, 0), u"12"_s);
        // A step whose procedure is not documented: the tree cells stay empty.
        QCOMPARE(t->GRIDERRO->texto(2, 9), QString());
    }

    // The occurrence list, loaded directly: every occurrence of the filters, in view.
    void listaDeOcorrencias_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("ordem");
        QTest::addColumn<QStringList>("horas");
        // Sorted by date, the times do not rise: 09:15 is of the 10th, 14:20 of the 11th, 10:00 of
        // the 12th. The occurrence of 15:00 is marked 'X' and missing.
        QTest::newRow("all, by date") << QString() << u"DATA EMISSAO"_s
                                      << QStringList{u"09:15:00"_s, u"14:20:00"_s, u"10:00:00"_s};
        // Only BRUNO CAIXA's occurrence of error 11 falls on that day, though the error itself was
        // issued on the 10th: the date of the occurrence counts.
        QTest::newRow("one day") << u"11/03/2024"_s << u"DATA EMISSAO"_s << QStringList{u"14:20:00"_s};
        // ANA SUPORTE has one occurrence and BRUNO CAIXA two, so the order by name happens to
        // equal the order by date.
        QTest::newRow("by user name") << QString() << u"USUARIO"_s
                                      << QStringList{u"09:15:00"_s, u"14:20:00"_s, u"10:00:00"_s};
    }

    void listaDeOcorrencias()
    {
        QFETCH(QString, data);
        QFETCH(QString, ordem);
        QFETCH(QStringList, horas);
        auto *t = abrir();
        escolher(t->CMBSEL, u"PESQUISAR ERROS DO SISTEMA"_s);
        escolher(t->CMBMODULOARVENTIS, u"FINANCEIRO"_s);
        escolher(t->CMBORDENAR, ordem);
        // An empty text leaves the date out of the filters, which is how the first and third rows
        // get all three occurrences.
        t->MSKDATAEMISSAO->setText(data);
        t->CARREGAR_GRIDERRO_DETALHADO();
        QStringList achadas;
        for (int i = 1; i < t->GRIDERRO->linhas(); ++i)
            achadas << t->GRIDERRO->texto(i, 2);
        QCOMPARE(achadas, horas);
        QCOMPARE(t->TABGERAL->currentIndex(), int(SIS_FRMDSIC::ERROS));
        QVERIFY(t->BTIMPRIMIR->isVisible());
        QCOMPARE(t->LBLITENSELECIONADOS->text(), QString::number(horas.size()));
        const int ultima = t->GRIDERRO->linhas() - 1;
        // True when all occurrences are listed; the one-day row ends with error 11 and skips this.
        // Step 8888 is not documented, so its step and tree cells are empty while tag, user and
        // computer are filled.
        if (t->GRIDERRO->texto(ultima, 0) == u"12")
            QCOMPARE(t->GRIDERRO->textosLinha(ultima),
                     (QStringList{u"12"_s, u"12/03/2024"_s, u"10:00:00"_s, QString(), u"TXTNUMERO_KeyPress"_s,
                                  u"S-0012-00015"_s, u"902-BRUNO CAIXA"_s, u"PC-CAIXA"_s, QString(), QString(),
                                  QString(), QString(), u"ERRO DE SISTEMA -AGUARDA POSIÇÃO TECNICA"_s}));
    }

    void dataQueNaoExisteEAvisada()
    {
        auto *t = abrir();
        escolher(t->CMBSEL, u"PESQUISAR ERROS DO SISTEMA"_s);
        // The shape fits the mask but February has no 31st, so only a calendar check can refuse
        // it. The load must then stop after one message, without opening the list.
        t->MSKDATAEMISSAO->setText(u"31/02/2024"_s);
        t->CARREGAR_GRIDERRO_DETALHADO();
        QCOMPARE(svc().mensagens.vistas().size(), size_t(1));
        QVERIFY(!t->TABGERAL->isTabVisible(SIS_FRMDSIC::ERROS));
    }

    void erroNoPainel()
    {
        auto *t = erroParaProtocolo();
        teste::retratar(*t, u"dsic_erro_protocolo"_s);
        // This mode tells an error shown for a protocol from the plain search mode.
        QCOMPARE(t->LBLPROCESSO, u"SEL_ERRO"_s);
        QCOMPARE(t->LBLNR_ERRO->text(), u"11"_s);
        QCOMPARE(t->LBLCOD_ERRO->text(), u"S-0483-00004"_s);
        QCOMPARE(t->LBLERRO->text(), u"GRAVAR_RCFI"_s);
        QCOMPARE(t->LBLQTDE->text(), u"2"_s);
        // Issuer's name, date and time of the error itself, not of its latest occurrence, which is
        // of the 11th.
        QCOMPARE(t->LBLFCEMISSAO->text(), u"ANA SUPORTE-10/03/2024-09:15:00"_s);
        QCOMPARE(t->LBLPSE_CSTA->text(), u"2023"_s);
        QCOMPARE(t->CMBFORMULARIO->currentText(), u"SIS_FRMRCFI_LOG"_s);
        // A new protocol gets its title from the error: tag, hyphen, name.
        QCOMPARE(t->TXTTITULO->text(), u"S-0483-00004-GRAVAR_RCFI"_s);
        // No number exists before saving; the screen says "NOVO" until then.
        QCOMPARE(t->LBLNR_DSIC->text(), u"NOVO"_s);
        QCOMPARE(t->TABGERAL->currentIndex(), int(SIS_FRMDSIC::DSIC));
        QVERIFY(t->BTSALVAR->isVisible());
        QVERIFY(!t->FRAOPCAO->isEnabled());
        // The live occurrences only.
        QCOMPARE(t->GRIDDETALHE_ERRO->linhasDados(), 2);
        QCOMPARE(t->GRIDDETALHE_ERRO->texto(2, 6), u"902-BRUNO CAIXA"_s);
    }

    // An error shown again after its occurrences were deleted elsewhere lists none,
    // with no message: never the occurrences the grid held before.
    void ocorrenciasExcluidasDepois()
    {
        auto *t = erroParaProtocolo();
        // The grid has to be filled first, so that rows left standing from this showing would be
        // noticed later.
        QCOMPARE(t->GRIDDETALHE_ERRO->linhasDados(), 2);
        teste::BancoTeste::atual().executarScript(
            u"arventis_doc"_s, u"UPDATE ARVENTIS_ERRO_RELDETALHE SET SIT_REG = 'X' WHERE NR_ERRO = 11"_s);
        t->BTCANCELAR->click();
        escolher(t->CMBSEL, u"GERAR PROTOCOLO DSIC"_s);
        escolher(t->CMBMODULOARVENTIS, u"FINANCEIRO"_s);
        t->BTPESQUISAR->click();
        // Messages of the search are dropped, so the last check speaks of the click alone.
        svc().mensagens.limpar();
        clicarErro11(t);
        QCOMPARE(t->LBLNR_ERRO->text(), u"11"_s);
        QCOMPARE(t->GRIDDETALHE_ERRO->linhasDados(), 0);
        // Emptying the grid must take only its data and keep the headings in row 0.
        QCOMPARE(t->GRIDDETALHE_ERRO->texto(0, 0), u"NR ERRO"_s);
        QVERIFY(svc().mensagens.textos().isEmpty());
    }

    // An error deleted elsewhere after the list was read is told when clicked, and the
    // list stays: the panel never shows the error shown before under its number, and
    // no protocol is made from it (the writer would tie it and revive the error).
    void erroExcluidoDesdeALista()
    {
        auto *t = erroParaProtocolo();
        QCOMPARE(t->LBLNR_ERRO->text(), u"11"_s);
        t->BTCANCELAR->click();
        escolher(t->CMBSEL, u"GERAR PROTOCOLO DSIC"_s);
        escolher(t->CMBMODULOARVENTIS, u"FINANCEIRO"_s);
        t->BTPESQUISAR->click();
        // Taken after the search and before the click: a refused click has to leave the mode as it
        // was.
        const QString modo = t->LBLPROCESSO;
        int linha = 1;
        while (linha < t->GRIDERRO->linhas() - 1 && t->GRIDERRO->texto(linha, 0) != u"12")
            ++linha;
        // The loop above may also stop on the last row without a match, so the row is confirmed
        // before it is clicked.
        QCOMPARE(t->GRIDERRO->texto(linha, 0), u"12"_s);
        // Done between reading the list and clicking, so the row is still on the screen although
        // the error is gone.
        teste::BancoTeste::atual().executarScript(u"arventis_doc"_s,
                                                 u"UPDATE ARVENTIS_ERRO SET SIT_REG = 'X' WHERE NR_ERRO = 12"_s);
        svc().mensagens.limpar();
        teste::clicarLinha(t->GRIDERRO, linha);
        QCOMPARE(svc().mensagens.textos(),
                 QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s});
        QCOMPARE(t->LBLPROCESSO, modo);
        QVERIFY(t->LBLNR_ERRO->text() != u"12"_s);
        QVERIFY(!t->BTSALVAR->isVisible());
        QCOMPARE(t->TABGERAL->currentIndex(), int(SIS_FRMDSIC::ERROS));
        // Neither a protocol nor a revival: the table stays empty, and the status read next is
        // still 'X'.
        QCOMPARE(doc(u"SELECT COUNT(*) FROM ARVENTIS_DSIC"_s), u"0"_s);
        QCOMPARE(doc(u"SELECT SIT_REG FROM ARVENTIS_ERRO WHERE NR_ERRO = 12"_s), u"X"_s);
    }

    // A CES protocol whose error is no longer live shows no tag, name or count: not
    // those of the error shown before.
    void protocoloDeErroExcluido()
    {
        const QString nr = criar(servicos::dsic::kCes);
        auto *t = abrir();
        escolher(t->CMBSEL, u"REIMPRIMIR PROTOCOLO DSIC"_s);
        QTest::keyClicks(t->TXTNUMERO, nr);
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        // The first showing must fill the label, otherwise the second could not prove that it was
        // emptied.
        QCOMPARE(t->LBLERRO->text(), u"GRAVAR_RCFI"_s);
        teste::BancoTeste::atual().executarScript(u"arventis_doc"_s,
                                                 u"UPDATE ARVENTIS_ERRO SET SIT_REG = 'X' WHERE NR_ERRO = 11"_s);
        t->BTCANCELAR->click();
        escolher(t->CMBSEL, u"REIMPRIMIR PROTOCOLO DSIC"_s);
        QTest::keyClicks(t->TXTNUMERO, nr);
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        QCOMPARE(t->LBLNR_DSIC->text(), nr);
        // The protocol keeps its tie, so the number is still shown; only what would come from the
        // deleted error is missing.
        QCOMPARE(t->LBLNR_ERRO->text(), u"11"_s);
        for (QLabel *l : {t->LBLCOD_ERRO, t->LBLERRO, t->LBLQTDE})
            QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName() + u' ' + l->text()));
    }

    // The "EMITIDO POR" line names the error on show: another error whose issuer is
    // no live user, or that names none, shows no issuer, never the previous one's.
    void emissorDoErroMostrado_data()
    {
        // The value is put into the SQL text as it stands, so "NULL" acts as the keyword and not
        // as a string.
        QTest::addColumn<QString>("cus");
        QTest::newRow("issuer no longer a user") << u"999"_s;
        QTest::newRow("no issuer") << u"NULL"_s;
    }

    void emissorDoErroMostrado()
    {
        QFETCH(QString, cus);
        auto *t = erroParaProtocolo();
        // The issuer shown first is the text that must not be left over afterwards.
        QCOMPARE(t->LBLFCEMISSAO->text(), u"ANA SUPORTE-10/03/2024-09:15:00"_s);
        // The date is changed along with the issuer. Finding 12/03/2024 later proves that the
        // panel was read again and the empty issuer is not just an untouched screen.
        teste::BancoTeste::atual().executarScript(
            u"arventis_doc"_s, u"UPDATE ARVENTIS_ERRO SET CUS = %1, DT_EM = '2024-03-12' WHERE NR_ERRO = 11"_s.arg(cus));
        t->BTCANCELAR->click();
        escolher(t->CMBSEL, u"GERAR PROTOCOLO DSIC"_s);
        escolher(t->CMBMODULOARVENTIS, u"FINANCEIRO"_s);
        t->BTPESQUISAR->click();
        clicarErro11(t);
        QCOMPARE(t->LBLNR_ERRO->text(), u"11"_s);
        // The rest of the error is shown as usual; only the issuer's line stays empty.
        QCOMPARE(t->MSKDATAEMISSAO->texto(), u"12/03/2024"_s);
        QCOMPARE(t->LBLFCEMISSAO->text(), QString());
    }

    // The place in the documentation tree names the error on show: another error
    // without a step, or with one the tree lacks, shows no step, procedure, topic,
    // subject or form text of the error shown before (the protocol made from it
    // prints them).
    void lugarDoErroMostrado_data()
    {
        QTest::addColumn<QString>("pse");
        QTest::addColumn<QString>("codigoPasso");
        QTest::newRow("no step") << u"NULL"_s << QString();
        QTest::newRow("step not in the tree") << u"99999"_s << u"99999"_s;
    }

    void lugarDoErroMostrado()
    {
        QFETCH(QString, pse);
        QFETCH(QString, codigoPasso);
        auto *t = erroParaProtocolo();
        QCOMPARE(t->LBLPSE_CSTA->text(), u"2023"_s);
        // All five lists must hold a text from the first showing; an empty one could not reveal a
        // leftover.
        for (QComboBox *c : {t->CMBDOC_AST, t->CMBDOC_TOPICO, t->CMBDOC_PROCEDIMENTO, t->CMBPROCESSOS, t->CMBFORMULARIO})
            QVERIFY2(!c->currentText().isEmpty(), qPrintable(c->objectName()));
        teste::BancoTeste::atual().executarScript(
            u"arventis_doc"_s, u"UPDATE ARVENTIS_ERRO SET PSE = %1 WHERE NR_ERRO = 11"_s.arg(pse));
        mostrarErro11DeNovo(t);
        QCOMPARE(t->LBLNR_ERRO->text(), u"11"_s);
        QCOMPARE(t->LBLCOD_ERRO->text(), u"S-0483-00004"_s);
        // A step number missing from the tree is still shown as the error has it, 99999, but
        // brings no place with it. An error without a step shows nothing.
        QCOMPARE(t->LBLPSE_CSTA->text(), codigoPasso);
        for (QLabel *l : {t->LBLAST, t->LBLTOP, t->LBLPRC_CSTA, t->LBLCODCFS})
            QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName()));
        for (QComboBox *c : {t->CMBDOC_AST, t->CMBDOC_TOPICO, t->CMBDOC_PROCEDIMENTO, t->CMBPROCESSOS, t->CMBFORMULARIO})
            QVERIFY2(c->currentText().isEmpty(), qPrintable(c->objectName() + u": "_s + c->currentText()));
    }

    // The tree's lists stand on the search step too: a place picked there before the
    // error is clicked is not taken for the place of an error that has none (the
    // protocol made from it prints the lists' texts).
    void lugarDoErroSemAsEscolhasDaArvore_data() { lugarDoErroMostrado_data(); }

    void lugarDoErroSemAsEscolhasDaArvore()
    {
        QFETCH(QString, pse);
        QFETCH(QString, codigoPasso);
        // An error shown and given up, as its user does: the subject list holds its subject.
        auto *t = erroParaProtocolo();
        // Giving up here leaves the tree's lists usable on the next search step, so a place can be
        // picked before an error is shown.
        t->BTCANCELAR->click();
        // Changed before the new search, so the list is already read with the error lacking its
        // place.
        teste::BancoTeste::atual().executarScript(
            u"arventis_doc"_s, u"UPDATE ARVENTIS_ERRO SET PSE = %1 WHERE NR_ERRO = 11"_s.arg(pse));
        escolher(t->CMBSEL, u"GERAR PROTOCOLO DSIC"_s);
        escolher(t->CMBMODULOARVENTIS, u"FINANCEIRO"_s);
        QVERIFY(t->TABGERAL->isTabVisible(SIS_FRMDSIC::AST_PSE));
        // The picks are made with the tree in front, as a user has to make them.
        t->TABGERAL->setCurrentIndex(SIS_FRMDSIC::AST_PSE);
        escolher(t->CMBDOC_AST, u"ACESSO AO SISTEMA FINANCEIRO"_s);
        escolher(t->CMBDOC_TOPICO, u"ENTRADA E SESSAO DO USUARIO"_s);
        escolher(t->CMBDOC_PROCEDIMENTO, u"RCFI LOG"_s);
        escolher(t->CMBPROCESSOS, u"LIBERAR LOG ABERTO"_s);
        t->BTPESQUISAR->click();
        clicarErro11(t);
        QCOMPARE(t->LBLNR_ERRO->text(), u"11"_s);
        QCOMPARE(t->LBLPSE_CSTA->text(), codigoPasso);
        for (QLabel *l : {t->LBLAST, t->LBLTOP, t->LBLPRC_CSTA, t->LBLCODCFS})
            QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName()));
        for (QComboBox *c : {t->CMBDOC_AST, t->CMBDOC_TOPICO, t->CMBDOC_PROCEDIMENTO, t->CMBPROCESSOS, t->CMBFORMULARIO})
            QVERIFY2(c->currentText().isEmpty(), qPrintable(c->objectName() + u": "_s + c->currentText()));
    }

    // The protocol's "EMITIDO POR" line, likewise: a protocol whose writer is no
    // live user, or that names none, shows no writer, never the previous one's.
    void emissorDoProtocoloMostrado_data()
    {
        QTest::addColumn<QString>("cus");
        QTest::newRow("writer no longer a user") << u"999"_s;
        QTest::newRow("no writer") << u"NULL"_s;
    }

    void emissorDoProtocoloMostrado()
    {
        QFETCH(QString, cus);
        // Both protocols are written by ANA SUPORTE; only the second then loses its writer, in the
        // table.
        const QString primeiro = criar(servicos::dsic::kPds);
        const QString segundo = criar(servicos::dsic::kCes);
        QVERIFY(segundo != primeiro);
        teste::BancoTeste::atual().executarScript(
            u"arventis_doc"_s, u"UPDATE ARVENTIS_DSIC SET CUS = %1 WHERE NR_DSIC = %2"_s.arg(cus, segundo));
        auto *t = abrir();
        // The order matters: the intact protocol is shown first, and its writer's line must be
        // gone when the second one appears in the same window.
        for (const QString &nr : {primeiro, segundo}) {
            escolher(t->CMBSEL, u"POSICIONAR PROTOCOLO DSIC"_s);
            QTest::keyClicks(t->TXTNUMERO, nr);
            QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
            QCOMPARE(t->LBLNR_DSIC->text(), nr);
            QCOMPARE(t->LBLFCEMDTHR_DSIC->text(), nr == primeiro ? u"ANA SUPORTE-15/03/2024-16:30:00"_s : QString());
            t->BTCANCELAR->click();
        }
    }

    // A failure reading the issuer's name ends the run, but what was shown
    // before it, from the error or the protocol, stays on the screen.
    void nomeQueFalhaDeixaOPainel_data()
    {
        QTest::addColumn<bool>("protocolo");
        QTest::newRow("error panel") << false;
        QTest::newRow("protocol shown by its number") << true;
    }

    void nomeQueFalhaDeixaOPainel()
    {
        QFETCH(bool, protocolo);
        // The protocol has to be made while the user table is still in place.
        const QString nr = protocolo ? criar(servicos::dsic::kCes) : QString();
        auto *t = abrir();
        if (protocolo) {
            escolher(t->CMBSEL, u"POSICIONAR PROTOCOLO DSIC"_s);
            QTest::keyClicks(t->TXTNUMERO, nr);
        } else {
            escolher(t->CMBSEL, u"GERAR PROTOCOLO DSIC"_s);
            escolher(t->CMBMODULOARVENTIS, u"FINANCEIRO"_s);
            t->BTPESQUISAR->click();
        }
        auto &b = teste::BancoTeste::atual();
        // Renamed only after the number was typed or the list was read, so the failure falls on
        // the lookup of the name while an error or protocol is being shown.
        b.executarScript(u"arventis"_s, u"RENAME TABLE SIS_SRS_USUARIO TO tst_fora_usuario"_s);
        // Puts the table back and clears the recorded shutdown, whichever way the slot ends;
        // cleanup() would fail on a shutdown still recorded, and init() needs the table for its
        // inserts.
        const auto voltar = qScopeGuard([&b] {
            b.executarScript(u"arventis"_s, u"RENAME TABLE tst_fora_usuario TO SIS_SRS_USUARIO"_s);
            svc().encerramento.limpar();
        });
        if (protocolo)
            QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        else
            teste::clicarLinha(t->GRIDERRO, 1);
        QVERIFY(svc().encerramento.encerrada());
        // The date is the protocol's own, from the fixed clock, in one case and the error's in the
        // other. Either way it was written before the name failed.
        QCOMPARE(t->MSKDATAEMISSAO->texto(), protocolo ? u"15/03/2024"_s : u"10/03/2024"_s);
        if (protocolo) {
            QCOMPARE(t->TXTTITULO->text(), u"S-0483-00004-GRAVAR_RCFI"_s);
            QCOMPARE(t->LBLPSE_CSTA->text(), u"2023"_s);
        } else {
            QCOMPARE(t->LBLCOD_ERRO->text(), u"S-0483-00004"_s);
            QCOMPARE(t->LBLERRO->text(), u"GRAVAR_RCFI"_s);
            QCOMPARE(t->LBLQTDE->text(), u"2"_s);
        }
    }

    // The panel writes the tree's subject only with its text: a subject whose text
    // is missing leaves neither the code nor the text.
    void assuntoDoErro_data()
    {
        QTest::addColumn<bool>("comTexto");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("assunto");
        QTest::newRow("subject with its text") << true << u"301"_s << u"ACESSO AO SISTEMA FINANCEIRO"_s;
        QTest::newRow("subject without a text") << false << QString() << QString();
    }

    void assuntoDoErro()
    {
        QFETCH(bool, comTexto);
        QFETCH(QString, codigo);
        QFETCH(QString, assunto);
        auto &b = teste::BancoTeste::atual();
        // The seeded text is read first, because the guard has to write the same text back.
        const QString texto = doc(u"SELECT ASSUNTO FROM arventis_doc_ast WHERE AST = 301"_s);
        // Holds its own copy of the text and passes it as a parameter, so quotes or accents in it
        // need no care in the SQL.
        const auto restaurar = qScopeGuard([texto] {
            db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS_DOC"_s);
            c.executar(u"UPDATE arventis_doc_ast SET ASSUNTO = ? WHERE AST = 301"_s, {texto});
        });
        if (!comTexto)
            b.executarScript(u"arventis_doc"_s, u"UPDATE arventis_doc_ast SET ASSUNTO = NULL WHERE AST = 301"_s);
        auto *t = erroParaProtocolo();
        QCOMPARE(t->LBLAST->text(), codigo);
        QCOMPARE(t->CMBDOC_AST->currentText(), assunto);
        // Only the subject's level is dropped; the topic found for the same step stays.
        QCOMPARE(t->LBLTOP->text(), u"30101"_s);
    }

    // An error consulted under "CORREÇOES A REPARAR": its panel in front, the tree
    // behind it disabled, the protocol's detail first in the tab order.
    void correcaoConsultada()
    {
        auto *t = abrir();
        escolher(t->CMBSEL, u"CORREÇOES A REPARAR"_s);
        escolher(t->CMBMODULOARVENTIS, u"FINANCEIRO"_s);
        t->BTPESQUISAR->click();
        // Under this action the click consults the error, so its panel comes to the front where
        // the protocol action would open a new one.
        teste::clicarLinha(t->GRIDERRO, 1);
        QCOMPARE(t->LBLPROCESSO, u"SEL_ERRO"_s);
        QCOMPARE(t->LBLAJUDA->text(), u"CONSULTA A CORREÇÃO DE ERROS"_s);
        QCOMPARE(t->TABGERAL->currentIndex(), int(SIS_FRMDSIC::CES));
        QVERIFY(t->TABGERAL->isTabVisible(SIS_FRMDSIC::AST_PSE));
        QVERIFY(!t->TABGERAL->widget(SIS_FRMDSIC::AST_PSE)->isEnabled());
        QVERIFY(!t->TABGERAL->isTabVisible(SIS_FRMDSIC::DSIC));
        QVERIFY(t->GRIDDETALHE_ERRO->isEnabled());
        QVERIFY(!t->FRAOPCAO->isEnabled());
        QVERIFY(!t->BTSALVAR->isVisible());
        QVERIFY(t->BTCANCELAR->isVisible());
        QWidget *primeiro = nullptr;
        int n = 0;
        // Follows the tab order from the window to the first widget that takes Tab itself; one
        // with a focus proxy hands the focus on and is passed over. The chain is a ring, so
        // reaching t ends it, and the limit of 100000 stops a ring that never comes back to t.
        for (QWidget *w = t->nextInFocusChain(); w && w != t && n < 100000; w = w->nextInFocusChain(), ++n)
            if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()) {
                primeiro = w;
                break;
            }
        QCOMPARE(primeiro, static_cast<QWidget *>(t->TXTDETALHE_DSIC));
        // First in the tab order does not mean having the focus: the cursor must not be in the
        // detail yet.
        QVERIFY(QApplication::focusWidget() != t->TXTDETALHE_DSIC);
    }

    // The tree in the PDS action prepares a new protocol when a step is picked and
    // touches the search nothing; outside it, any pick puts the search out of date.
    // The subject list has no frame of its own: it stands on the tree's frame,
    // under the level's caption; its code shows once a subject is chosen.
    void assuntoNoQuadroDaArvore()
    {
        auto *t = abrir();
        t->BTGERARDSIC->click();
        QCOMPARE(t->TABGERAL->currentIndex(), int(SIS_FRMDSIC::AST_PSE));
        QCOMPARE(teste::quadroDe(t->CMBDOC_AST), t->FRADADOS_GERAIS);
        QCOMPARE(t->FRADADOS_GERAIS->title(), u"ARVORE DOS PROCESSOS -ARVENTIS 18"_s);
        // A frame of that name would mean the subject list has one of its own after all.
        QVERIFY(!t->findChild<QWidget *>(u"FRAASSUNTO"_s));
        QCOMPARE(teste::legendaSobre(t->CMBDOC_AST, u"AST-ASSUNTOS DO SISTEMA ARVENTIS"_s), QString());
        QVERIFY(t->CMBDOC_AST->isVisible());
        QVERIFY(!t->LBLAST->isVisible());
        teste::retratar(*t, u"dsic_arvore"_s);
        escolher(t->CMBDOC_AST, u"ACESSO AO SISTEMA FINANCEIRO"_s);
        QVERIFY(t->LBLAST->isVisible());
        // The levels below keep their own frames.
        for (QGroupBox *f : {t->CASCATA->FRATOPICO, t->CASCATA->FRAPROCEDIMENTO, t->CASCATA->FRAPROCESSOS})
            QCOMPARE(teste::quadroDe(f), t->FRADADOS_GERAIS);
        QCOMPARE(teste::quadroDe(t->CMBDOC_TOPICO), t->CASCATA->FRATOPICO);
        QCOMPARE(t->CASCATA->FRATOPICO->title(), u"TOPICOS -TOP"_s);
    }

    void arvoreDentroEForaDoPds()
    {
        auto *t = abrir();
        t->BTGERARDSIC->click();
        escolher(t->CMBDOC_AST, u"ACESSO AO SISTEMA FINANCEIRO"_s);
        escolher(t->CMBDOC_TOPICO, u"ENTRADA E SESSAO DO USUARIO"_s);
        escolher(t->CMBDOC_PROCEDIMENTO, u"RCFI LOG"_s);
        QVERIFY(!t->BTPESQUISAR->isVisible());
        // Picks above the step leave the other tabs closed; only the step itself opens the
        // protocol.
        for (int i = 0; i < t->TABGERAL->count(); ++i)
            QCOMPARE(t->TABGERAL->isTabVisible(i), i == SIS_FRMDSIC::AST_PSE);
        escolher(t->CMBPROCESSOS, u"LIBERAR LOG ABERTO"_s);
        // The last pick starts the protocol: kind 3, no number yet, the step's text as title, and
        // the session's user with the fixed clock as writer.
        QCOMPARE(t->LBLPSE_CSTA->text(), QString::number(kPasso));
        QCOMPARE(t->TABGERAL->currentIndex(), int(SIS_FRMDSIC::DSIC));
        QCOMPARE(t->LBLIDtDSIC, u"3"_s);
        QCOMPARE(t->LBLNR_DSIC->text(), u"NOVO"_s);
        QCOMPARE(t->TXTTITULO->text(), u"LIBERAR LOG ABERTO"_s);
        QCOMPARE(t->LBLFCEMDTHR_DSIC->text(), u"ANA SUPORTE-15/03/2024-16:30:00"_s);
        QVERIFY(t->BTPDS->isVisible());
        QVERIFY(t->FRAPDS->isVisible());
        QVERIFY(!t->CHKFIN->isVisible());
        QVERIFY(!t->BTPESQUISAR->isVisible());
        // Starting a protocol from the tree shows no message.
        QVERIFY(svc().mensagens.textos().isEmpty());

        // Back to a search: the subject list keeps its texts.
        t->BTCANCELAR->click();
        escolher(t->CMBSEL, u"CORREÇOES A REPARAR"_s);
        escolher(t->CMBMODULOARVENTIS, u"FINANCEIRO"_s);
        t->BTPESQUISAR->click();
        QVERIFY(t->TABGERAL->isTabVisible(SIS_FRMDSIC::ERROS));
        QVERIFY(t->BTIMPRIMIR->isVisible());
        t->TABGERAL->setCurrentIndex(SIS_FRMDSIC::AST_PSE);
        // Even a pick at the top of the tree withdraws the list, since the subject may change what
        // the search would find.
        escolher(t->CMBDOC_AST, u"ACESSO AO SISTEMA FINANCEIRO"_s);
        QVERIFY(!t->TABGERAL->isTabVisible(SIS_FRMDSIC::ERROS));
        QVERIFY(!t->BTIMPRIMIR->isVisible());
        QVERIFY(t->BTPESQUISAR->isVisible());
        escolher(t->CMBDOC_TOPICO, u"ENTRADA E SESSAO DO USUARIO"_s);
        escolher(t->CMBDOC_PROCEDIMENTO, u"RCFI LOG"_s);
        escolher(t->CMBPROCESSOS, u"LIBERAR LOG ABERTO"_s);
        QVERIFY(t->LBLTOP->isVisible());
        QVERIFY(t->LBLPRC_CSTA->isVisible());
        // A subject again: the procedure's and topic's codes hide; the step's keeps its value.
        escolher(t->CMBDOC_AST, u"ACESSO AO SISTEMA FINANCEIRO"_s);
        QVERIFY(!t->LBLTOP->isVisible());
        QVERIFY(!t->LBLPRC_CSTA->isVisible());
        // The step's number outlives the new subject, so LBLPSE_CSTA alone does not show that a
        // step is picked at present.
        QCOMPARE(t->LBLPSE_CSTA->text(), QString::number(kPasso));
        QCOMPARE(t->LBLPROCESSO, u"PESQUISAR"_s);
        QCOMPARE(t->TABGERAL->currentIndex(), int(SIS_FRMDSIC::AST_PSE));
    }

    // Each kind made, then positioned or closed: every row of the action, written together.
    void protocolos_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("spsProtocolo");
        QTest::addColumn<QString>("spsErro");
        QTest::addColumn<QString>("posicoes");
        const int tipos[] = {servicos::dsic::kCes, servicos::dsic::kRcfi, servicos::dsic::kPds};
        const char *nomes[] = {"CES", "RCFI", "PDS"};
        // Three kinds by three actions give nine rows. Each runs in a freshly seeded table, so the
        // expected values do not add up across rows.
        for (int i = 0; i < 3; ++i) {
            // A new PDS protocol starts with status 946, the other two with 948. A position then
            // moves any kind to 949, and closing moves it to 999.
            const QString spsCriado = tipos[i] == servicos::dsic::kPds ? u"946"_s : u"948"_s;
            // Only CES ties the error: 975 becomes 976 on creation and 999 on closing. RCFI also
            // starts from error 11 but leaves it at 975, as does PDS.
            const bool ces = tipos[i] == servicos::dsic::kCes;
            QTest::addRow("%s create", nomes[i]) << tipos[i] << u"criar"_s << spsCriado
                                                 << (ces ? u"976"_s : u"975"_s) << u"0"_s;
            QTest::addRow("%s add position", nomes[i]) << tipos[i] << u"ADICIONAR POSIÇÃO DSIC"_s << u"949"_s
                                                       << (ces ? u"976"_s : u"975"_s) << u"1"_s;
            QTest::addRow("%s close", nomes[i]) << tipos[i] << u"ENCERRAR POSIÇÃO DSIC"_s << u"999"_s
                                                << (ces ? u"999"_s : u"975"_s) << u"1"_s;
        }
    }

    void protocolos()
    {
        QFETCH(int, tipo);
        QFETCH(QString, acao);
        QFETCH(QString, spsProtocolo);
        QFETCH(QString, spsErro);
        QFETCH(QString, posicoes);
        const QString nr = criar(tipo);
        // The highest number of an empty table arrives as the word "NULL", so both forms of
        // "nothing made" are ruled out.
        QVERIFY(!nr.isEmpty() && nr != u"NULL");
        // Making a protocol prints it once. Positions print nothing, which
        // concluirNovoTudoOuNada() checks.
        QCOMPARE(saida_.impressos.size(), size_t(1));
        if (acao != u"criar")
            posicionar(nr, acao, u"FEITO NO AMBIENTE DE TESTE"_s);

        const db::Resultado r = db::ABRIR_CONEXAO(u"ARVENTIS_DOC"_s).consultar(
            u"SELECT IDtDSIC, PSE, CMS, CUS, DT_EM, SPS, DESCRICAO_DSIC FROM ARVENTIS_DSIC"_s);
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"IDtDSIC"), QString::number(tipo));
        QCOMPARE(r.primeira().texto(u"PSE"), QString::number(kPasso));
        QCOMPARE(r.primeira().texto(u"CUS"), u"901"_s);
        QCOMPARE(r.primeira().texto(u"DT_EM"), u"2024-03-15"_s);
        QCOMPARE(r.primeira().texto(u"SPS"), spsProtocolo);
        QCOMPARE(doc(u"SELECT SPS FROM ARVENTIS_ERRO WHERE NR_ERRO = 11"_s), spsErro);
        // The tie is kept on the error and only for CES; for RCFI the column stays NULL although
        // the protocol began from this error.
        QCOMPARE(doc(u"SELECT NR_DSIC FROM ARVENTIS_ERRO WHERE NR_ERRO = 11"_s),
                 tipo == servicos::dsic::kCes ? nr : u"NULL"_s);
        // Counted for this protocol's number: none after creating, one after either kind of
        // position.
        QCOMPARE(doc(u"SELECT COUNT(*) FROM arventis_dsic_pds_arqposicao WHERE NR_DSIC = ?"_s, {nr.toInt()}),
                 posicoes);
        if (posicoes == u"1")
            QCOMPARE(doc(u"SELECT CONCAT(POSICAO_DSIC, '|', CUS, '|', DT_EM) FROM arventis_dsic_pds_arqposicao"_s),
                     u"FEITO NO AMBIENTE DE TESTE|901|2024-03-15"_s);
        // The step is stamped by a PDS protocol and by every position.
        const bool carimbado = tipo == servicos::dsic::kPds || posicoes == u"1";
        // Read as text, day first, the way the step's date is stored. Before a stamp it is NULL,
        // because the seeding cleared it.
        QCOMPARE(doc(u"SELECT DATA FROM arventis_doc_pse_processo WHERE PSE = ?"_s, {kPasso}),
                 carimbado ? u"15/03/2024"_s : u"NULL"_s);
        // The value 2 comes from the state "25%-ID-..." that criar() picks. A later position
        // leaves it alone, as it carries no state of its own.
        QCOMPARE(doc(u"SELECT IDPSE FROM arventis_doc_pse_processo WHERE PSE = ?"_s, {kPasso}),
                 tipo == servicos::dsic::kPds ? u"2"_s : u"NULL"_s);
        QVERIFY(svc().mensagens.textos().contains(u"DOCUMENTO IMPRESSO COM SUCESSO!!!"_s));
    }

    // A state chosen for a PDS protocol given up ("Cancelar") is not stamped, out of
    // sight, on the step by the next position.
    void estadoDesistidoNaoVaiParaAPosicao()
    {
        auto *t = abrir();
        t->BTGERARDSIC->click();
        escolher(t->CMBDOC_AST, u"ACESSO AO SISTEMA FINANCEIRO"_s);
        escolher(t->CMBDOC_TOPICO, u"ENTRADA E SESSAO DO USUARIO"_s);
        escolher(t->CMBDOC_PROCEDIMENTO, u"RCFI LOG"_s);
        escolher(t->CMBPROCESSOS, u"LIBERAR LOG ABERTO"_s);
        escolher(t->CMBPOSICAO_PDS, u"25%-ID-PROCESSO EM DESENVOLVIMENTO"_s);
        // The state is held in this label, so the label is what giving up has to empty.
        QCOMPARE(t->LBLIDPSE->text(), u"2"_s);
        t->BTCANCELAR->click();
        escolher(t->CMBSEL, u"GERAR PROTOCOLO DSIC"_s);
        escolher(t->CMBMODULOARVENTIS, u"FINANCEIRO"_s);
        t->BTPESQUISAR->click();
        teste::clicarLinha(t->GRIDERRO, 1);
        // isVisibleTo(t) asks whether the frame would show with the window, apart from whether the
        // window itself is visible; the state list must be hidden for an error's protocol.
        QVERIFY(!t->FRAPDS->isVisibleTo(t));
        QCOMPARE(t->LBLIDPSE->text(), QString());
        QTest::keyClicks(t->TXTDETALHE_DSIC, u"ERRO AO GRAVAR"_s);
        // Concludes the new protocol directly, without saving first, so protocol and position are
        // written by one action.
        t->CHKFIN->click();
        escolher(t->CMBPOSICAO_DSIC, u"ADICIONAR POSIÇÃO DSIC"_s);
        QTest::keyClicks(t->TXTPOSICAO_DSIC, u"EM ANALISE"_s);
        t->btconcluir->click();
        QCOMPARE(doc(u"SELECT COUNT(*) FROM arventis_dsic_pds_arqposicao"_s), u"1"_s);
        // The position stamps the date on the step, which proves the step was written to; the
        // state next to it must still be NULL.
        QCOMPARE(doc(u"SELECT DATA FROM arventis_doc_pse_processo WHERE PSE = ?"_s, {kPasso}), u"15/03/2024"_s);
        QCOMPARE(doc(u"SELECT IDPSE FROM arventis_doc_pse_processo WHERE PSE = ?"_s, {kPasso}), u"NULL"_s);
    }

    // "Concluir" on a protocol still "NOVO": all of it, or none of it.
    void concluirNovoTudoOuNada_data()
    {
        QTest::addColumn<bool>("falhar");
        QTest::newRow("stored") << false;
        QTest::newRow("position refused by the server") << true;
    }

    void concluirNovoTudoOuNada()
    {
        QFETCH(bool, falhar);
        {
            // The inner block ends this connection's life before the screen starts its own work.
            db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS_DOC"_s);
            // Removes a trigger that an interrupted run may have left behind, which would spoil
            // the "stored" row.
            c.executar(u"DROP TRIGGER IF EXISTS falha_posicao"_s);
            // The server refuses the insert of the position, so "Concluir" fails partway. Whatever
            // the action had already written for protocol, error and step must then be taken back.
            if (falhar)
                c.executar(u"CREATE TRIGGER falha_posicao BEFORE INSERT ON arventis_dsic_pds_arqposicao "
                           "FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha de teste'"_s);
        }
        auto *t = erroParaProtocolo();
        QTest::keyClicks(t->TXTDETALHE_DSIC, u"ERRO AO GRAVAR"_s);
        t->CHKFIN->click();
        QVERIFY(t->btconcluir->isVisible());
        QVERIFY(!t->BTSALVAR->isVisible());
        teste::retratar(*t, u"dsic_posicao"_s);
        // An empty position stops the action before anything is written.
        t->btconcluir->click();
        QCOMPARE(svc().mensagens.ultimoTexto(), u"POR FAVOR INFORME A POSIÇÃO DO DSIC"_s);
        // The refusal comes before any writing, so not even the protocol without its position is
        // stored.
        QCOMPARE(doc(u"SELECT COUNT(*) FROM ARVENTIS_DSIC"_s), u"0"_s);
        escolher(t->CMBPOSICAO_DSIC, u"ENCERRAR POSIÇÃO DSIC"_s);
        QTest::keyClicks(t->TXTPOSICAO_DSIC, u"CORRIGIDO"_s);
        t->btconcluir->click();
        // Dropped ahead of the checks, so a failing one does not leave the trigger in place for
        // later tests.
        db::ABRIR_CONEXAO(u"ARVENTIS_DOC"_s).executar(u"DROP TRIGGER IF EXISTS falha_posicao"_s);

        if (falhar) {
            QVERIFY(svc().encerramento.encerrada());
            // The failure asked for a shutdown as expected; unless it is cleared here, cleanup()
            // reports it as an error.
            svc().encerramento.limpar();
            QCOMPARE(doc(u"SELECT COUNT(*) FROM ARVENTIS_DSIC"_s), u"0"_s);
            QCOMPARE(doc(u"SELECT COUNT(*) FROM arventis_dsic_pds_arqposicao"_s), u"0"_s);
            // CONCAT gives NULL as soon as one part is NULL, so the missing tie is replaced by
            // '-'. The expected "975|-" means status untouched and no protocol.
            QCOMPARE(doc(u"SELECT CONCAT(SPS, '|', IFNULL(NR_DSIC, '-')) FROM ARVENTIS_ERRO WHERE NR_ERRO = 11"_s),
                     u"975|-"_s);
            QCOMPARE(doc(u"SELECT DATA FROM arventis_doc_pse_processo WHERE PSE = ?"_s, {kPasso}), u"NULL"_s);
            // The failure itself is in the registry, under the screen's tag.
            QCOMPARE(doc(u"SELECT COUNT(*) FROM ARVENTIS_ERRO WHERE COD_ERRO = 'S-0113-00092'"_s), u"1"_s);
            return;
        }
        const QString nr = doc(u"SELECT NR_DSIC FROM ARVENTIS_DSIC"_s);
        QCOMPARE(doc(u"SELECT SPS FROM ARVENTIS_DSIC"_s), u"999"_s);
        // Status and tie are read together: the error is closed with its protocol and points to
        // it.
        QCOMPARE(doc(u"SELECT CONCAT(SPS, '|', NR_DSIC) FROM ARVENTIS_ERRO WHERE NR_ERRO = 11"_s), u"999|"_s + nr);
        QCOMPARE(doc(u"SELECT COUNT(*) FROM arventis_dsic_pds_arqposicao WHERE NR_DSIC = ?"_s, {nr.toInt()}), u"1"_s);
        QCOMPARE(doc(u"SELECT DATA FROM arventis_doc_pse_processo WHERE PSE = ?"_s, {kPasso}), u"15/03/2024"_s);
        // Nothing is printed by "Concluir"; the closed error leaves the open list.
        QVERIFY(saida_.impressos.empty());
        QCOMPARE(doc(u"SELECT COUNT(*) FROM ARVENTIS_ERRO WHERE SPS <> 999 AND NR_ERRO = 11"_s), u"0"_s);
    }

    // An error tied to a protocol is not tied again.
    void segundoGerarRecusado()
    {
        const QString primeiro = criar(servicos::dsic::kCes);
        // A tied error (976) is still listed: another user makes a protocol of it again.
        auto *t = erroParaProtocolo();
        QTest::keyClicks(t->TXTDETALHE_DSIC, u"DE NOVO"_s);
        t->BTSALVAR->click();
        // The refusal names the protocol that holds the error, so the user can look it up.
        QCOMPARE(svc().mensagens.ultimoTexto(), u" PROTOCOLO DSIC JA EXITE  NR_DSIC >>> "_s + primeiro);
        QCOMPARE(doc(u"SELECT COUNT(*) FROM ARVENTIS_DSIC"_s), u"1"_s);
        QCOMPARE(doc(u"SELECT NR_DSIC FROM ARVENTIS_ERRO WHERE NR_ERRO = 11"_s), primeiro);
        // The one sheet is from the first protocol; the refused one prints nothing.
        QCOMPARE(saida_.impressos.size(), size_t(1));
    }

    // A step deleted by another workstation between the list and the pick: no
    // implementation protocol is begun for it, and one begun under an earlier step
    // is not stored under step 0.
    void pdsDePassoExcluidoDesdeALista_data()
    {
        QTest::addColumn<bool>("comecadoAntes");
        QTest::newRow("first pick") << false;
        QTest::newRow("after a step") << true;
    }
    void pdsDePassoExcluidoDesdeALista()
    {
        QFETCH(bool, comecadoAntes);
        auto *t = abrir();
        t->BTGERARDSIC->click();
        escolher(t->CMBDOC_AST, u"ACESSO AO SISTEMA FINANCEIRO"_s);
        escolher(t->CMBDOC_TOPICO, u"ENTRADA E SESSAO DO USUARIO"_s);
        escolher(t->CMBDOC_PROCEDIMENTO, u"RCFI LOG"_s);
        // In the second row a protocol is begun on the step while it still exists, then the tree
        // is brought back to the front for another pick.
        if (comecadoAntes) {
            escolher(t->CMBPROCESSOS, u"LIBERAR LOG ABERTO"_s);
            t->CHECKDSIC->setChecked(true);
            escolher(t->CMBPOSICAO_PDS, u"50%-IT-PROCESSO EM TESTE"_s);
            QTest::keyClicks(t->TXTDETALHE_DSIC, u"IMPLANTAR"_s);
            t->TABGERAL->setCurrentIndex(SIS_FRMDSIC::AST_PSE);
        }
        // One statement serves both ways: %1 is the status, 'X' to delete and 'E' to bring back,
        // and %2 the step.
        const QString sql = u"UPDATE arventis_doc_pse_processo SET SIT_REG = '%1' WHERE PSE = %2"_s;
        {
            // A connection of its own plays the other workstation, so the screen has no way to
            // notice the change before it reads again.
            db::Conexao outra = db::ABRIR_CONEXAO(u"ARVENTIS_DOC"_s);
            outra.executar(sql.arg(u"X"_s).arg(kPasso));
        }
        // The guard refers to sql, which is declared before it and so still exists when the guard
        // runs.
        const auto volta = qScopeGuard(
            [&sql] { teste::BancoTeste::atual().executarScript(u"arventis_doc"_s, sql.arg(u"E"_s).arg(kPasso)); });
        svc().mensagens.limpar();
        // In the second row the list already stands on this step. Emptying the choice first makes
        // the next pick a real change.
        t->CMBPROCESSOS->setCurrentIndex(-1);
        escolher(t->CMBPROCESSOS, u"LIBERAR LOG ABERTO"_s);
        QCOMPARE(svc().mensagens.textos(),
                 QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s});
        QCOMPARE(t->LBLPSE_CSTA->text(), QString());
        QCOMPARE(t->TABGERAL->currentIndex(), int(SIS_FRMDSIC::AST_PSE));
        // The button stays only where a protocol was begun earlier, so that row has to be refused
        // on pressing it.
        QCOMPARE(t->BTPDS->isVisible(), comecadoAntes);
        if (comecadoAntes) {
            // The step's number was emptied by the failed pick. The action stops at that and
            // stores no protocol under step 0.
            t->BTPDS->click();
            QCOMPARE(svc().mensagens.ultimoTexto(), u"POR FAVOR INFORME O PROCESSO"_s);
        }
        QCOMPARE(doc(u"SELECT COUNT(*) FROM ARVENTIS_DSIC"_s), u"0"_s);
    }

    void pdsRepetidoRecusado()
    {
        const QString primeiro = criar(servicos::dsic::kPds);
        // Even a closed protocol, status 999, keeps its step taken: one implementation protocol
        // for a step is all there can be.
        posicionar(primeiro, u"ENCERRAR POSIÇÃO DSIC"_s, u"FIM"_s);
        auto *t = abrir();
        t->BTGERARDSIC->click();
        escolher(t->CMBDOC_AST, u"ACESSO AO SISTEMA FINANCEIRO"_s);
        escolher(t->CMBDOC_TOPICO, u"ENTRADA E SESSAO DO USUARIO"_s);
        escolher(t->CMBDOC_PROCEDIMENTO, u"RCFI LOG"_s);
        escolher(t->CMBPROCESSOS, u"LIBERAR LOG ABERTO"_s);
        teste::retratar(*t, u"dsic_pds"_s);
        QCOMPARE(t->LBLIDtDSIC, u"3"_s);
        QCOMPARE(t->TXTTITULO->text(), u"LIBERAR LOG ABERTO"_s);
        QCOMPARE(t->LBLFCEMDTHR_DSIC->text(), u"ANA SUPORTE-15/03/2024-16:30:00"_s);
        t->CHECKDSIC->setChecked(true);
        // Without a state the action would stop at that message and not reach the check for an
        // existing protocol.
        escolher(t->CMBPOSICAO_PDS, u"50%-IT-PROCESSO EM TESTE"_s);
        t->BTPDS->click();
        QCOMPARE(svc().mensagens.ultimoTexto(), u" PROTOCOLO DSIC JA EXITE  NR_DSIC >>> "_s + primeiro);
        QCOMPARE(doc(u"SELECT COUNT(*) FROM ARVENTIS_DSIC"_s), u"1"_s);
    }

    void pdsSemImpressao()
    {
        auto *t = abrir();
        t->BTGERARDSIC->click();
        escolher(t->CMBDOC_AST, u"ACESSO AO SISTEMA FINANCEIRO"_s);
        escolher(t->CMBDOC_TOPICO, u"ENTRADA E SESSAO DO USUARIO"_s);
        escolher(t->CMBDOC_PROCEDIMENTO, u"RCFI LOG"_s);
        // The button shows only once a step is picked; it is forced into view here to reach the
        // check for a missing step.
        t->BTPDS->show();
        t->BTPDS->click();
        QCOMPARE(svc().mensagens.ultimoTexto(), u"POR FAVOR INFORME O PROCESSO"_s);
        escolher(t->CMBPROCESSOS, u"LIBERAR LOG ABERTO"_s);
        t->BTPDS->click();
        // The checks come in order: first the step, then the state. Each press gets one step
        // further.
        QCOMPARE(svc().mensagens.ultimoTexto(), u"POR FAVOR INFORME A POSIÇÃO DO PROCESSO DSIC"_s);
        // With this box ticked the protocol is stored without a sheet, and the message says
        // generated where it would say printed.
        t->CHECKDSIC->setChecked(true);
        escolher(t->CMBPOSICAO_PDS, u"50%-IT-PROCESSO EM TESTE"_s);
        // The state picked gives code 3, and the same 3 is stored on the step below.
        QCOMPARE(t->LBLIDPSE->text(), u"3"_s);
        t->BTPDS->click();
        QCOMPARE(svc().mensagens.ultimoTexto(), u"DOCUMENTO GERADO COM SUCESSO!!!"_s);
        QVERIFY(saida_.impressos.empty());
        QCOMPARE(doc(u"SELECT IDPSE FROM arventis_doc_pse_processo WHERE PSE = ?"_s, {kPasso}), u"3"_s);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
    }

    void reimprimirMostraOProtocolo()
    {
        const QString nr = criar(servicos::dsic::kCes);
        // Drops the sheet printed when the protocol was made, so the count below is of the reprint
        // alone.
        saida_.impressos.clear();
        auto *t = abrir();
        escolher(t->CMBSEL, u"REIMPRIMIR PROTOCOLO DSIC"_s);
        QTest::keyClicks(t->TXTNUMERO, nr);
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        QCOMPARE(t->LBLAJUDA->text(), u"REIMPRIMIR PROTOCOLO"_s);
        QCOMPARE(t->TXTDETALHE_DSIC->toPlainText(), u"CORRIGIR A GRAVAÇÃO"_s);
        QCOMPARE(t->LBLNR_ERRO->text(), u"11"_s);
        QCOMPARE(t->LBLFCEMDTHR_DSIC->text(), u"ANA SUPORTE-15/03/2024-16:30:00"_s);
        QVERIFY(t->TABGERAL->isTabVisible(SIS_FRMDSIC::CES));
        QVERIFY(t->BTREIMPRIMIR->isVisible());
        t->BTREIMPRIMIR->click();
        QCOMPARE(svc().mensagens.ultimoTexto(), u"DOCUMENTO REIMPRESSO COM SUCESSO!!!"_s);
        QCOMPARE(saida_.impressos.size(), size_t(1));
        // contains() on a list compares whole entries, so each text looked for is one complete
        // printed text.
        const QStringList folha = textos(*saida_.impressos.front());
        QVERIFY(folha.contains(u"CORREÇOES DE ERROS DO SISTEMA ARVENTIS - NR ERRO >> 11"_s));
        QVERIFY(folha.contains(u"ERRO >> GRAVAR_RCFI"_s));
        // criar() set this priority in another window, now closed, so it must have been stored and
        // read back.
        QVERIFY(folha.contains(u"PRIORIDADE-> ALTA"_s));
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
    }

    // A number typed whose protocol is deleted passes the lookup but shows nothing:
    // what the protocol shown before it left is neither shown nor reprinted under it.
    void protocoloExcluidoSemOAnterior_data()
    {
        // The kinds are crossed both ways, since each fills parts of the screen that the other
        // leaves empty: a CES protocol its error, a PDS protocol none.
        QTest::addColumn<int>("tipoVivo");
        QTest::addColumn<int>("tipoExcluido");
        QTest::newRow("PDS after CES") << int(servicos::dsic::kCes) << int(servicos::dsic::kPds);
        QTest::newRow("CES after PDS") << int(servicos::dsic::kPds) << int(servicos::dsic::kCes);
    }
    void protocoloExcluidoSemOAnterior()
    {
        QFETCH(int, tipoVivo);
        QFETCH(int, tipoExcluido);
        const QString vivo = criar(tipoVivo);
        const QString excluido = criar(tipoExcluido);
        // Only the status changes; the row stays in the table, so the typed number still passes
        // the lookup.
        teste::BancoTeste::atual().executarScript(
            u"arventis_doc"_s, u"UPDATE ARVENTIS_DSIC SET SIT_REG = 'X' WHERE NR_DSIC = %1"_s.arg(excluido));
        saida_.impressos.clear();
        auto *t = abrir();
        escolher(t->CMBSEL, u"REIMPRIMIR PROTOCOLO DSIC"_s);
        QTest::keyClicks(t->TXTNUMERO, vivo);
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        // The living protocol must have filled the screen, otherwise there would be nothing that
        // could be left over.
        QVERIFY(!t->TXTDETALHE_DSIC->toPlainText().isEmpty());
        QVERIFY(!t->LBLFCEMDTHR_DSIC->text().isEmpty());
        if (tipoVivo == servicos::dsic::kCes)
            QCOMPARE(t->LBLERRO->text(), u"GRAVAR_RCFI"_s);
        t->BTCANCELAR->click();
        escolher(t->CMBSEL, u"REIMPRIMIR PROTOCOLO DSIC"_s);
        QTest::keyClicks(t->TXTNUMERO, excluido);
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        // The typed number is shown although nothing else is, so leftovers would stand under the
        // wrong number.
        QCOMPARE(t->LBLNR_DSIC->text(), excluido);
        for (QLabel *l : {t->LBLNR_ERRO, t->LBLERRO, t->LBLCOD_ERRO, t->LBLFCEMDTHR_DSIC, t->LBLSTATUS_ERRO,
                          t->LBLCODCMS, t->LBLPSE_CSTA})
            QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName() + u' ' + l->text()));
        QVERIFY(t->MSKDATAEMISSAO->vazia());
        QCOMPARE(t->TXTDETALHE_DSIC->toPlainText(), QString());
        QCOMPARE(t->CMBMODULOARVENTIS->currentText(), QString());
        t->BTREIMPRIMIR->click();
        // A sheet is still printed for the number; what follows checks that nothing of the earlier
        // protocol is on it.
        QCOMPARE(saida_.impressos.size(), size_t(1));
        const QStringList folha = textos(*saida_.impressos.front());
        QVERIFY(!folha.contains(u"ANA SUPORTE"_s));
        QVERIFY(!folha.contains(u"CORRIGIR A GRAVAÇÃO"_s));
        QVERIFY(!folha.contains(u"IMPLANTAR A LIBERAÇÃO"_s));
        QVERIFY(!folha.contains(u"ERRO >> GRAVAR_RCFI"_s));
    }

    // Several errors tied to one protocol: one of them is shown, the same each
    // time, with its own values and none of the others'.
    void protocoloComVariosErros()
    {
        const QString nr = criar(servicos::dsic::kCes);
        // Error 12 is open and 13 was closed; tied by hand here, as the screen ties only the error
        // a protocol was made from.
        teste::BancoTeste::atual().executarScript(
            u"arventis_doc"_s, u"UPDATE ARVENTIS_ERRO SET NR_DSIC = %1 WHERE NR_ERRO IN (12, 13)"_s.arg(nr));
        // Two fresh windows have to agree on error 11, so the choice among the three does not vary
        // between readings.
        for (int vez = 0; vez < 2; ++vez) {
            auto *t = abrir();
            escolher(t->CMBSEL, u"REIMPRIMIR PROTOCOLO DSIC"_s);
            QTest::keyClicks(t->TXTNUMERO, nr);
            QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
            QCOMPARE(t->LBLNR_DSIC->text(), nr);
            QCOMPARE(t->LBLNR_ERRO->text(), u"11"_s);
            QCOMPARE(t->LBLCOD_ERRO->text(), u"S-0483-00004"_s);
            QCOMPARE(t->LBLERRO->text(), u"GRAVAR_RCFI"_s);
            QCOMPARE(t->TXTDETALHE_DSIC->toPlainText(), u"CORRIGIR A GRAVAÇÃO"_s);
            t->close();
        }
    }

    // The sheet on the recording writer: its lines, in order, and the bold lines.
    void folhaDoProtocolo()
    {
        servicos::dsic::FolhaDsic f;
        f.empresa = u"EMPRESA DEMO"_s;
        // The kind's code selects the blocks of the sheet: 3 prints the "PDS >>" line, the state
        // and the details of the implementation.
        f.idt = u"3"_s;
        f.nrDsic = u"42"_s;
        f.titulo = u"LIBERAR LOG ABERTO"_s;
        f.estadoProcesso = u"25%-ID-PROCESSO EM DESENVOLVIMENTO"_s;
        // Priority 3 prints as "SUPER ALTA"; folhaSemBlocos() uses -1 for none.
        f.prioridade = 3;
        f.assunto = u"ACESSO"_s;
        f.top = u"30101"_s;
        f.topico = u"SESSAO"_s;
        f.pse = u"2023"_s;
        f.processo = u"LIBERAR"_s;
        // The line break splits the detail: two texts are printed, one under the other.
        f.detalhe = u"LINHA 1\nLINHA 2"_s;
        impressao::EscritorGravador e;
        servicos::dsic::IMPRIMIR_DSIC(e, f);
        QStringList linhas;
        // Entries that begin with '-' are the patterns the rules are drawn with; they are left out
        // so the list holds the wording alone.
        for (const auto &o : e.textos())
            if (!o.texto.startsWith(u'-'))
                linhas << o.texto;
        // Compared as a whole, so a missing, added or misplaced line fails. Date and time are
        // those of the fixed clock.
        QCOMPARE(linhas,
                 (QStringList{u"EMPRESA DEMO"_s, u"ARVENTIS18"_s, u"15/03/2024"_s, u"  "_s, u"16:30:00"_s,
                              u"DSIC-SISTEMA ARVENTIS18 "_s, u"42"_s,
                              u"IMPLANTAÇÃO DO SISTEMA ARVENTIS - NR DSIC >> 42"_s, u"PDS >> LIBERAR LOG ABERTO"_s,
                              u"STATUS PROCESSO >> 25%-ID-PROCESSO EM DESENVOLVIMENTO"_s,
                              u"PRIORIDADE-> SUPER ALTA"_s, u"ASSUNTO .:ACESSO"_s, u"TÓPICO .:30101 - SESSAO"_s,
                              u"PROCESSO .:2023-LIBERAR"_s, u"DETALHES DA IMPLANTAÇÃO  "_s, u"LINHA 1"_s,
                              u"LINHA 2"_s,
                              u"SISTEMA ARVENTIS - Data ____/____/____ Hora .:___:___   - OBSERVAÇOES "_s}));
        QCOMPARE(paginasDe(e), 1);
        // The document must be closed, and nothing may be written after that.
        QCOMPARE(e.operacoes().back().tipo, impressao::EscritorGravador::Operacao::Tipo::FimDocumento);
    }

    // A failure report (kind 2) with no priority and no place in the tree: no kind or
    // details block, and the rules under the title, of the empty kind block, of the
    // priority and of the tree fall on one line, above the module line.
    void folhaSemBlocos()
    {
        servicos::dsic::FolhaDsic f;
        f.empresa = u"EMPRESA DEMO"_s;
        f.idt = u"2"_s;
        f.nrDsic = u"43"_s;
        // No priority chosen: neither its line nor a rule of its own at another height may appear.
        f.prioridade = -1;
        f.cms = u"7"_s;
        f.modulo = u"FINANCEIRO"_s;
        // A detail is given all the same, so its absence below shows that kind 2 leaves it out,
        // not that there was none.
        f.detalhe = u"NAO SAI NA FOLHA"_s;
        impressao::EscritorGravador e;
        servicos::dsic::IMPRIMIR_DSIC(e, f);
        QStringList linhas;
        std::vector<double> regras;
        double yTitulo = -1, yModulo = -1;
        for (const auto &o : e.textos()) {
            // A rule is its pattern printed over and over along one line.
            if (o.texto.startsWith(u'-')) {
                // A height is noted only when it differs from the last one. The pieces of one
                // rule, and several rules drawn on the same line, thus count once.
                if (regras.empty() || regras.back() != o.y)
                    regras.push_back(o.y);
                continue;
            }
            linhas << o.texto;
            if (o.texto == u"43")
                yTitulo = o.y;
            if (o.texto.startsWith(u"MODULO DO SISTEMA"))
                yModulo = o.y;
        }
        // The first five texts are the heading: company, system, date, blank and time, as
        // folhaDoProtocolo() lists them.
        QCOMPARE(linhas.mid(5), (QStringList{u"DSIC-SISTEMA ARVENTIS18 "_s, u"43"_s,
                                             u"MODULO DO SISTEMA .:7-FINANCEIRO"_s,
                                             u"SISTEMA ARVENTIS - Data ____/____/____ Hora .:___:___   - OBSERVAÇOES "_s}));
        // Above the title, under it (with the empty blocks'), under the module, and the two of the closing block.
        QCOMPARE(regras.size(), size_t(5));
        // Five rules in all and their order against the title and module lines: one above the
        // title, one between title and module, the next below the module.
        QVERIFY(regras[0] < yTitulo);
        QVERIFY(regras[1] > yTitulo);
        QVERIFY(yModulo > regras[1]);
        QVERIFY(regras[2] > yModulo);
    }

    // A counted page holds more lines than the test paper: what passes its foot goes on
    // a new sheet, each row once, and the footers still close the counted pages.
    void listagemAlemDaFolha()
    {
        servicos::dsic::ListagemErros l;
        l.empresa = u"EMPRESA DEMO"_s;
        l.chave = u"GERAL"_s;
        l.contagem = ui::Grade::textoContagem(137);
        // The row's number goes into the tag without padding: row 60 gives "S-0113-00060" and row
        // 137 gives "S-0113-000137". Each tag is therefore unique and tells where its row landed.
        for (int i = 1; i <= 137; ++i)
            l.linhas.push_back({QString::number(i), u"S-0113-000%1"_s.arg(i), u"PROC"_s, u"15/03/2024"_s,
                                u"10:00:00"_s, u"1"_s, u"FINANCEIRO"_s, u"SIS_FRMDSIC"_s, u"5450-PESQUISAR"_s,
                                u"78101-SUPERVISOR"_s, u"0001-T"_s, u"0002-A"_s, u"X"_s});
        // The default measures are the paper of the test; listagemPaginada() uses a taller one.
        const impressao::EscritorGravador::Medidas m;
        impressao::EscritorGravador e(m);
        servicos::dsic::RELATORIO_ERROS(e, l);
        std::map<QString, int> vistas;
        std::map<QString, int> paginaDa;
        std::vector<int> rodapes;
        for (const auto &o : e.textos()) {
            // Position plus line height must stay within the landscape page, for headings and
            // footers as well as rows.
            QVERIFY2(o.y + m.linha <= m.alturaPaisagem, qPrintable(o.texto));
            if (o.texto.startsWith(u"S-0113-"_s)) {
                ++vistas[o.texto];
                paginaDa[o.texto] = o.pagina;
            }
            // This text marks a footer, so its page number tells on which sheet a counted page
            // ends.
            if (o.texto == u"0051-RDPDFISCALRSNF")
                rodapes.push_back(o.pagina);
        }
        QCOMPARE(vistas.size(), size_t(137));
        for (const auto &[tag, n] : vistas)
            QVERIFY2(n == 1, qPrintable(tag));
        // 137 rows make three counted pages: 60, then 76, then 1. Sheets added because the paper
        // ran out get no footer of their own.
        QCOMPARE(rodapes.size(), size_t(3));
        QVERIFY(rodapes[0] < rodapes[1] && rodapes[1] < rodapes[2]);
        // The first counted page may spread over several sheets, so row 60 lies on the footer's
        // sheet or an earlier one.
        QVERIFY(paginaDa[u"S-0113-00060"_s] <= rodapes[0]);
        // Row 61 opens the second counted page, on the sheet right after the first footer. Row 137
        // = 60 + 76 + 1 does the same after the second.
        QCOMPARE(paginaDa[u"S-0113-00061"_s], rodapes[0] + 1);
        QCOMPARE(paginaDa[u"S-0113-000137"_s], rodapes[1] + 1);
    }

    // The listing: 60 rows on the first page, 76 on each later one, footer on every page.
    void listagemPaginada_data()
    {
        QTest::addColumn<int>("linhas");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<int>("paginas");
        QTest::addColumn<int>("colunaData");
        // Exactly full: 60 rows still need one page. With the module as sole filter the date
        // stands in column 100; the other keys here put it in column 90.
        QTest::newRow("60 rows, module only") << 60 << u"+MODULO"_s << 1 << 100;
        // One row past the first page's limit, which is enough to open a second page.
        QTest::newRow("61 rows") << 61 << u"GERAL"_s << 2 << 90;
        // 60 + 76 = 136, so the last row alone makes the third page.
        QTest::newRow("137 rows") << 137 << u"+MODULO+USUARIO"_s << 3 << 90;
    }

    void listagemPaginada()
    {
        QFETCH(int, linhas);
        QFETCH(QString, chave);
        QFETCH(int, paginas);
        QFETCH(int, colunaData);
        servicos::dsic::ListagemErros l;
        l.empresa = u"EMPRESA DEMO"_s;
        l.chave = chave;
        l.contagem = ui::Grade::textoContagem(linhas);
        for (int i = 1; i <= linhas; ++i)
            l.linhas.push_back({QString::number(i), u"S-0113-000%1"_s.arg(i), u"PROCEDIMENTO_MUITO_LONGO_DEMAIS_X"_s,
                                u"15/03/2024"_s, u"10:00:00"_s, u"1"_s, u"FINANCEIRO"_s, u"SIS_FRMDSIC"_s,
                                u"5450-PESQUISAR"_s, u"78101-SUPERVISOR"_s, u"0001-T"_s, u"0002-A"_s, u"X"_s});
        // Paper tall enough for a counted page: only the count breaks the pages.
        impressao::EscritorGravador::Medidas alto;
        // No counted page reaches this height, so the number of sheets equals the number of
        // counted pages.
        alto.alturaPaisagem = 4000;
        impressao::EscritorGravador e(alto);
        servicos::dsic::RELATORIO_ERROS(e, l);
        QCOMPARE(paginasDe(e), paginas);
        int rodapes = 0;
        bool cortado = false;
        for (const auto &o : e.textos()) {
            if (o.texto == u"0051-RDPDFISCALRSNF")
                ++rodapes;
            // The name given has 33 characters and is printed cut to its first 30.
            if (o.texto == u"PROCEDIMENTO_MUITO_LONGO_DEMAI")
                cortado = true;
            // The rows carry the same date as the fixed clock, so a date in the heading would read
            // alike. Only texts lower than 100 are taken as dates of rows.
            if (o.texto == u"15/03/2024" && o.y > 100)
                QCOMPARE(e.coluna(o.x), colunaData);
        }
        QCOMPARE(rodapes, paginas);
        QVERIFY(cortado);
        // Row 61 opens the second page.
        if (linhas > 60)
            for (const auto &o : e.textos())
                if (o.texto == u"61")
                    QCOMPARE(o.pagina, 2);
    }

    void chaveDoRelatorio_data()
    {
        QTest::addColumn<bool>("modulo");
        QTest::addColumn<bool>("formulario");
        QTest::addColumn<bool>("usuario");
        QTest::addColumn<QString>("chave");
        QTest::newRow("none") << false << false << false << u"GERAL"_s;
        QTest::newRow("module and user") << true << false << true << u"+MODULO+USUARIO"_s;
        QTest::newRow("all") << true << true << true << u"+MODULO+FORMULARIO+USUARIO"_s;
    }

    void chaveDoRelatorio()
    {
        QFETCH(bool, modulo);
        QFETCH(bool, formulario);
        QFETCH(bool, usuario);
        QFETCH(QString, chave);
        // Each filter in use adds its part, in the fixed order module, form, user. With none in
        // use the key is "GERAL".
        QCOMPARE(servicos::dsic::IDENTIFICAR_RELATORIO(modulo, formulario, usuario), chave);
    }

    void imprimirListagemDaTela()
    {
        auto *t = abrir();
        escolher(t->CMBSEL, u"CORREÇOES A REPARAR"_s);
        escolher(t->CMBMODULOARVENTIS, u"FINANCEIRO"_s);
        t->BTPESQUISAR->click();
        t->BTIMPRIMIR->click();
        // Only the module was chosen, so the key names nothing else.
        QCOMPARE(t->mSELECAO_RELATORIO, u"+MODULO"_s);
        QCOMPARE(svc().mensagens.ultimoTexto(), u"DPS-DOCUMENTO IMPRESSO COM SUCESSO !!!!"_s);
        // Once printed, the listing is withdrawn from printing; a second press is not offered.
        QVERIFY(!t->BTIMPRIMIR->isVisible());
        QCOMPARE(saida_.impressos.size(), size_t(1));
        const QStringList impresso = textos(*saida_.impressos.front());
        QVERIFY(impresso.contains(u"CONSULTA DE ERROS -SISTEMA ARVENTIS"_s));
        QVERIFY(impresso.contains(u"FINANCEIRO"_s));
        // Errors 11 and 12 are the two open ones of module 3.
        QVERIFY(impresso.contains(u"Foram selecionados >> 2 Items"_s));
        QVERIFY(impresso.contains(u"S-0483-00004"_s));
    }

    // The sheet and the listing go to the printer the run has now: the screen
    // looks up no printer of the workstation's, so it switches none.
    void imprimeNaImpressoraAtual_data()
    {
        QTest::addColumn<bool>("folha");
        QTest::addRow("protocol sheet") << true;
        QTest::addRow("error listing") << false;
    }
    void imprimeNaImpressoraAtual()
    {
        QFETCH(bool, folha);
        const QString nr = folha ? criar(servicos::dsic::kCes) : QString();
        // With a second printer present, a switch to the workstation's own would be possible and
        // would show.
        impressoras_.nomes_ = {u"PDF"_s, u"LASER-SUPORTE"_s};
        // Takes the second printer out again, since the double is shared by the whole run.
        const auto volta = qScopeGuard([&] { impressoras_.nomes_ = {u"PDF"_s}; });
        // Ties the workstation's code to the second printer for as long as this object lives, so a
        // lookup would find it.
        const teste::EstacaoComImpressora estacao(sessao_.cCUARV, u"LASER-SUPORTE"_s);
        saida_.impressos.clear();
        auto *t = abrir();
        if (folha) {
            escolher(t->CMBSEL, u"REIMPRIMIR PROTOCOLO DSIC"_s);
            QTest::keyClicks(t->TXTNUMERO, nr);
            QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
            t->BTREIMPRIMIR->click();
        } else {
            escolher(t->CMBSEL, u"CORREÇOES A REPARAR"_s);
            // No filter is chosen, so the button is still out of sight. click() works on a hidden
            // button as long as it is enabled.
            t->BTPESQUISAR->click();
            t->BTIMPRIMIR->click();
        }
        QCOMPARE(saida_.impressos.size(), size_t(1));
        // The job went out and the current printer is still the first one.
        QCOMPARE(impressao::impressoraAtual(), u"PDF"_s);
    }

    // Two workstations making protocols for two sets of errors at once: each
    // error's tie points at the protocol made for it.
    void estacoesCriandoAoMesmoTempo()
    {
        auto &b = teste::BancoTeste::atual();
        QString valores;
        // Forty errors, 100 to 139, joined into one insert; only the first goes without a leading
        // comma. arg() fills each place where %2 stands, so tag and name both carry the number.
        for (int i = 100; i < 140; ++i)
            valores += u"%1(%2, 'S-0999-%2', 3, 'PROC_%2', 1, '2024-03-15', 975, 'E')"_s.arg(i == 100 ? u""_s : u","_s)
                           .arg(i);
        b.executarScript(u"arventis_doc"_s, u"INSERT INTO ARVENTIS_ERRO (NR_ERRO, COD_ERRO, CMS, ERRO, QTDE, DT_EM, "
                                            "SPS, SIT_REG) VALUES "_s
                                                + valores);
        // A separate program, expected beside the test's own executable: real processes are needed
        // for two database sessions that truly overlap.
        const QString programa = QCoreApplication::applicationDirPath() + u"/trabalhador_dsic"_s;
        std::vector<std::unique_ptr<QProcess>> estacoes;
        // Both are started before either is waited for, otherwise they would run one after the
        // other and never meet.
        for (int inicio : {100, 101}) {
            auto p = std::make_unique<QProcess>();
            p->start(programa, {QString::number(inicio), u"139"_s});
            estacoes.push_back(std::move(p));
        }
        for (auto &p : estacoes) {
            // Up to two minutes each; running out of time fails the test, and so does an exit code
            // other than 0.
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitCode(), 0);
        }
        QCOMPARE(doc(u"SELECT COUNT(*) FROM ARVENTIS_DSIC"_s), u"40"_s);
        // Each protocol is titled with the tag of its error, so a tie to the other workstation's
        // protocol would not match and the count would fall below 40. Status 976 shows that the
        // tie was completed.
        QCOMPARE(doc(u"SELECT COUNT(*) FROM ARVENTIS_ERRO E JOIN ARVENTIS_DSIC D ON D.NR_DSIC = E.NR_DSIC "
                     "WHERE E.NR_ERRO >= 100 AND D.TITULO_DSIC = E.COD_ERRO AND E.SPS = 976"_s),
                 u"40"_s);
    }
};

// The generated .moc is included below because the Q_OBJECT class is declared in this .cpp and not
// in a header.
ARV_TEST_MAIN(tst_SisFrmDsic)
#include "tst_sis_frmdsic.moc"
