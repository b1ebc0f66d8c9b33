/*
 * Drives the manual's screen through its own widgets, against a seeded test database, and checks
 * what it shows, prints, says and logs. initTestCase fills the tables once; after that a test
 * opens its own screen with the common session, picks entries in the combo boxes from the top of
 * the tree down, and compares labels, frames, messages and printed pages. Print jobs go to an
 * in-memory recorder or to an output that throws, both installed for the length of one test by a
 * scope object. The rows and the services are shared by all tests, so a test that alters seeded
 * rows puts them back, and cleanup empties the collected messages and the current printer.
 */
#include "core/db/conexao.h"
#include "core/db/relogio.h"
#include "core/db/sessao.h"
#include "core/print/escolha_impressora.h"
#include "core/print/escritor_gravador.h"
#include "core/print/impressoras.h"
#include "core/ui/area_tela.h"
#include "core/ui/grade.h"
#include "services/cascata_documentacao.h"
#include "services/manual/manual_dados.h"
#include "services/manual/sis_frmajuda_manual_processo.h"

#include "folhas_teste.h"
#include "registro_teste.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>

#include <memory>
#include <stdexcept>

using namespace arv;
using arv::servicos::SIS_FRMAJUDA_MANUAL_PROCESSO;
using arv::teste::escolher;
using impressao::EscritorGravador;
using namespace Qt::StringLiterals;

namespace {

using Tela = SIS_FRMAJUDA_MANUAL_PROCESSO;

// The services object holds the messages shown so far and whether the run was ended. Tests compare
// the whole list of messages, so one left over from an earlier test would fail the next.
teste::Servicos &svc()
{
    return teste::Servicos::atual();
}

// Both texts are compared character by character with the message shown, wording included. In the
// rows of impressoes, the first goes with documents for the report printer and the second with the
// two label buttons.
const QString kSucesso = u"RELATORIO IMPRESSO COM SUCESSO"_s;
const QString kSucessoEtiqueta = u"ETIQUETA IMPRESSO COM SUCESSO"_s;

// The documentation of the tests: two subjects, a topic, a procedure and three
// steps, one with reports (one of them deleted, one linked twice, one missing),
// one without, one whose links all point at missing reports, and a deleted one.
const char16_t kDocumentacao[] =
    u"INSERT INTO arventis_doc_ast (AST, ASSUNTO, LAST, FAIXA, PASTA, SIT_REG) VALUES "
    "(901, 'ASSUNTO A', 1, 'F-901', 'PASTA A', 'E'), (902, 'ASSUNTO B', 2, NULL, NULL, 'E'), "
    "(903, 'ASSUNTO APAGADO', 3, NULL, NULL, 'D');"
    "INSERT INTO arventis_doc_ast_topico (TOP, NOME_TOPICO, AST, SIT_REG) VALUES "
    "(9011, 'TOPICO A1', 901, 'E'), (9012, 'TOPICO A2', 901, 'E'), (9013, 'TOPICO APAGADO', 901, 'D');"
    "INSERT INTO arventis_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, TOP, SIT_REG) VALUES "
    "(9102, 'PROCEDIMENTO A1', 9011, 'E');"
    "INSERT INTO arventis_doc_pse_processo (PSE, SEL, PRC, SIT_REG) VALUES "
    "(9201, 'PASSO COM RELATORIOS', 9102, 'E'), (9202, 'PASSO SEM RELATORIOS', 9102, 'E'), "
    "(9203, 'PASSO SO COM AUSENTES', 9102, 'E'), (9204, 'PASSO APAGADO', 9102, 'D');"
    "INSERT INTO arventis_doc_relatorio (cREL, RELATORIO, SIT_REG) VALUES "
    "(931, 'RELATORIO UM', 'E'), (932, 'RELATORIO APAGADO', 'D'), (933, 'RELATORIO SEM PRINTS', 'E');"
    "INSERT INTO arventis_doc_relatorio_pse (NR_RELATORIO_PSE, PSE, cREL, SIT_REG) VALUES "
    "(9401, 9201, 932, 'E'), (9402, 9201, 931, 'E'), (9403, 9201, 999, 'E'), (9404, 9201, 931, 'E'), "
    "(9405, 9201, 933, 'E'), (9406, 9202, 931, 'D'), (9407, 9203, 998, 'E'), (9408, 9201, NULL, 'E');"
    "INSERT INTO arventis_doc_relatorio_rps (cREL, PRINT, NOME_REL, dRS, AGRUPADA_POR, SIT_REG) VALUES "
    "(931, 'P-1', 'PRINT UM', 'D-1', 'GRUPO', 'E'), (931, NULL, 'SEM IDENTIFICADOR', 'D-2', NULL, 'E'), "
    "(931, 'P-3', 'PRINT SEM DRS', NULL, NULL, 'E'), (931, 'P-4', 'PRINT APAGADO', 'D-4', NULL, 'D');"
    "INSERT INTO arventis_documento_cursos_afsd (TITULO, DETALHE, CMS, SIT_REG) VALUES "
    "('AFSD-B', 'B DETALHE', 3, 'E'), ('AFSD-A', 'A DETALHE', 3, 'E'), ('AFSD-X', 'X APAGADO', 3, 'D');";

// Workflow notes: the user's two service orders at step 9201 (one of them
// deleted), and notes of another step, another user and another kind.
const char16_t kFluxo[] =
    u"INSERT INTO SIS_SRS_USUARIO (CUS, NOME, SIT_REG) VALUES (7, 'TECNICO SETE', 'E'), (8, 'OUTRO', 'E');"
    "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO) VALUES (71, '71', 'PRODUTO 71');"
    "INSERT INTO SIS_PRODUTO_PNCLIENTE (cPNCLIENTE, PN_CLIENTE, CODPROD) VALUES (7101, 'PN-A', 71), (7102, 'PN-B', 71);"
    // A part number the product register deleted gives no line of its own.
    "INSERT INTO SIS_PRODUTO_PNCLIENTE (cPNCLIENTE, PN_CLIENTE, CODPROD, SIT_REG) VALUES (7100, 'PN-MORTO', 71, 'X');"
    "INSERT INTO OS (NR_OS, CODPROD, CTRL_INTERNO, SERIE_PECA, RMR, SIT_REG) VALUES "
    "(7001, 71, 'CI-1', 'S-1', 7101, 'E'), (7002, NULL, NULL, NULL, NULL, 'E');"
    "INSERT INTO FISCAL_ARQLF (NR_FISCAL, RMR, CRS, NR_DF, DT_DF, SIT_REG) VALUES (7101, 7101, 7201, 123, '2024-03-10', 'E');"
    "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, SIT_REG) VALUES (7201, 'CLIENTE 7201', 'E');"
    "INSERT INTO ztr_status (SPS, STATUS, SIT_REG) VALUES (4711, 'AUDITADA NO TESTE', 'E');"
    "INSERT INTO FLUXO_TRABALHO (CTRL, NR_CTRL, COMENTARIO, STATUS, PSE, CUS, SPS, SIT_REG) VALUES "
    "('OS', 7001, 'PRIMEIRA', NULL, 9201, 7, 4711, 'E'), ('OS', 7002, 'APAGADA', 'PROPRIO', 9201, 7, NULL, 'D'), "
    "('OS', 7001, 'OUTRO PASSO', NULL, 9202, 7, 4711, 'E'), ('OS', 7003, 'OUTRO USUARIO', NULL, 9201, 8, 4711, 'E'), "
    "('OCF', 7004, 'OUTRO TIPO', NULL, 9201, 7, 4711, 'E');";

// The names are in upper case here, while the seeded workstation row has them in lower case.
// impressoes expects this list's spelling at the output and the lower-case one in LBLPRINT, so
// both spellings have to stay different.
class ListaFixa final : public impressao::ListaImpressoras {
public:
    QStringList nomes() const override { return nomes_; }
    QStringList nomes_{u"HP RELATORIO"_s, u"ZEBRA ETIQUETA"_s};
};

// Every document on a recording writer, kept with the printer it went to.
class SaidaGravadora final : public impressao::Saida {
public:
    // Runs the document at once on a fresh recorder and stores the result in two parallel lists:
    // index i of escritores was sent to index i of impressoras. Both are filled after the document
    // has run, so a document that throws leaves neither a writer nor a printer name behind.
    void imprimir(const impressao::Documento &documento, const QString &arquivoPdf) override
    {
        auto e = std::make_unique<EscritorGravador>();
        documento(*e);
        // A PDF path, when given, stands in for the printer name; otherwise the name is the
        // current printer at the moment of the call. It is copied now because the current printer
        // is forgotten again when the test ends.
        impressoras.push_back(arquivoPdf.isEmpty() ? impressao::impressoraAtual() : arquivoPdf);
        escritores.push_back(std::move(e));
    }
    // The recorders belong to this object, so tests can read the pages for as long as the output
    // lives, whatever happens to the screen that printed them.
    std::vector<std::unique_ptr<EscritorGravador>> escritores;
    QStringList impressoras;
};

// Throws before touching the document, so no page is ever produced and the caller goes straight to
// its error handling, which falhaDaImpressora checks.
class SaidaQueFalha final : public impressao::Saida {
public:
    void imprimir(const impressao::Documento &, const QString &) override
    {
        throw std::runtime_error("impressora fora de linha");
    }
};

// The printers of a test, given back at its end.
struct Impressao {
    // Installs pointers to the given output and to the list held in this object, so the output
    // must be declared before this one and live longer. Tests declare output, then Impressao, then
    // screen; destruction runs the other way round, and the screen is gone before its printers
    // are. Forgetting the current printer drops a choice left by an earlier print.
    explicit Impressao(impressao::Saida &saida)
    {
        impressao::ListaImpressoras::instalar(&lista);
        impressao::Saida::instalar(&saida);
        impressao::esquecerImpressoraAtual();
    }
    // The pointers are withdrawn in the destructor's body, while the list member still exists;
    // members are destroyed after the body has finished.
    ~Impressao()
    {
        impressao::ListaImpressoras::instalar(nullptr);
        impressao::Saida::instalar(nullptr);
        impressao::esquecerImpressoraAtual();
    }
    ListaFixa lista;
};

// A hidden button fails the check under its object name and no click is sent. QVERIFY2 returns
// from this helper alone, so the calling test carries on with its next line after such a failure.
void clicar(QPushButton *b)
{
    QVERIFY2(b->isVisible(), qPrintable(b->objectName()));
    QTest::mouseClick(b, Qt::LeftButton);
}

} // namespace

// Qt Test runs a slot named with the suffix _data first and then calls its partner once per row,
// with cleanup after each call. Rows therefore start from clean services but from the same
// database contents, and must not depend on one another.
class tst_SisFrmAjudaManualProcesso : public QObject {
    Q_OBJECT

private:
    // Filled in initTestCase and handed to the screens that abrir opens. A test that needs another
    // user or workstation works on a copy, as semImpressoraDaEstacao does, so later tests keep
    // user 7 and workstation 77.
    db::Sessao sessao_;

    // The screen has to be shown here, because isVisible is false for any child of a window that
    // is not shown, and nearly all checks rest on it. The caller owns the screen, which goes when
    // the pointer leaves scope.
    std::unique_ptr<Tela> abrir()
    {
        auto t = std::make_unique<Tela>(sessao_);
        t->show();
        return t;
    }

    // Walks subject 901, topic 9011, procedure 9102 and then the named step. The order matters: a
    // choice fills the list below it, so a lower entry cannot be picked earlier. The step must be
    // one of the live ones under 9102: 9201 (the default), 9202 or 9203.
    void ateOPasso(Tela *t, const QString &passo = u"PASSO COM RELATORIOS"_s)
    {
        escolher(t->CMBSEL, u"IDENTIFICAR"_s);
        escolher(t->CMBDOC_AST, u"ASSUNTO A"_s);
        escolher(t->CMBDOC_TOPICO, u"TOPICO A1"_s);
        escolher(t->CMBDOC_PROCEDIMENTO, u"PROCEDIMENTO A1"_s);
        escolher(t->CMBPROCESSOS, passo);
    }

    // The key names the database the script runs in, arventis_doc for the documentation tables or
    // arventis for the workflow and workstation ones. One text may hold several statements
    // separated by semicolons. It is static, so a cleanup lambda can call it without capturing the
    // test object.
    static void executar(const QString &chave, const QString &sql)
    {
        teste::BancoTeste::atual().executarScript(chave, sql);
    }

private Q_SLOTS:
    // Qt Test calls this once before the first test. The rows stay for the whole run.
    void initTestCase()
    {
        // A fixed clock, 15 March 2024 at 11:00, keeps whatever the program dates through it the
        // same on every run.
        db::definirRelogio([] { return QDateTime(QDate(2024, 3, 15), QTime(11, 0, 0)); });
        // The numbers tie the session to seeded rows: user 7 owns the workflow notes that
        // itensDoFluxo reads, and workstation 77 has the printer row inserted below. Changing one
        // side alone leaves the tests without notes or without printers.
        sessao_.CUS = 7;
        sessao_.usuario = u"TECNICO SETE"_s;
        sessao_.cCUARV = 77;
        executar(u"arventis_doc"_s, QString::fromUtf16(kDocumentacao));
        executar(u"arventis"_s, QString::fromUtf16(kFluxo));
        // The receipt and invoice devices are set to X, a name that ListaFixa does not hold, so a
        // document sent to the wrong kind of printer would not reach one of the two expected
        // names.
        executar(u"arventis"_s, u"INSERT INTO arventis_computador_printer (cCUARV, DEVICE_ETIQUETA, DEVICE_RELATORIO, "
                                "DEVICE_CUPOM, DEVICE_DANFE, SIT_REG) VALUES (77, 'zebra etiqueta', 'hp relatorio', "
                                "'X', 'X', 'E')"_s);
    }

    // Runs after each test and after each data row, also when a check has failed, because a
    // failing check simply returns from the test function.
    void cleanup()
    {
        svc().limpar();
        impressao::esquecerImpressoraAtual();
    }

    // The start view: the option frame, the hint and the workflow grid's headings only.
    void abreNoInicio()
    {
        auto t = abrir();
        QCOMPARE(t->windowTitle(), u"MANUAL DO USUARIO DO SISTEMA ARVENTIS VERSÃO 18.0"_s);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(t->LBLCFS, u"145"_s);
        QCOMPARE(t->LBLSELECAOTEXTO->text(), u"MANUAL DE OPERAÇÃO"_s);
        // 14501 is the screen's own process code, shown until a procedure is browsed and again
        // after Cancel; the step stays empty until one is picked. Logged errors carry this pair,
        // as erroComAIdentidadeDaTela shows.
        QCOMPARE(t->LBLPRC->text(), u"14501"_s);
        QCOMPARE(t->LBLPSE->text(), QString());
        QVERIFY(t->FRAOPCAO->isVisible());
        QCOMPARE(t->LBLAJUDA->text(), u"SELECIONE UMA DAS OPÇOES E TECLE ENTER"_s);
        QVERIFY(t->GRIDDADOS->isVisible());
        QVERIFY(!t->TABGERAL->isVisible());
        QVERIFY(t->BTCANCELAR->isVisible());
        QVERIFY(t->BTSAIR->isVisible());
        QCOMPARE(t->BTCANCELAR->text(), u"&Cancelar"_s);
        QCOMPARE(t->BTSAIR->text(), u"SAIR"_s);
        QCOMPARE(t->GRIDDADOS->colunas(), 10);
        // linhasDados leaves the heading out: row 0 holds the ten titles while the count of data
        // rows is 0.
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        const QStringList titulos{u"NR OS"_s,   u"PN CLIENTE"_s, u"PRODUTO"_s,      u"CTRLI"_s,
                                  u"SERIE/MATRICULA"_s, u"TECNICO"_s, u"COMENTARIO"_s, u"RAZAO SOCIAL"_s,
                                  u"NOTA ENTRADA"_s, u"STATUS DO PROCESSO ARVENTIS"_s};
        QCOMPARE(t->GRIDDADOS->textosLinha(0), titulos);
        // Columns count from 0, so 9 is the process status and 4 is the series or registration
        // number.
        QCOMPARE(t->GRIDDADOS->larguraColuna(9), 7000);
        QCOMPARE(t->GRIDDADOS->alinhamentoColuna(4), ui::Grade::Alinhamento::CentroCentro);
        QStringList passos;
        for (int i = 0; i < t->CMBSEL->count(); ++i)
            passos << t->CMBSEL->itemText(i);
        // The expected order is by name. By code the list would begin with SUPORTE (9990), ahead
        // of IDENTIFICAR (9991) and VERARV18 (9992).
        QCOMPARE(passos, (QStringList{u"IDENTIFICAR"_s, u"SUPORTE"_s, u"VERARV18"_s}));
        QCOMPARE(svc().mensagens.textos(), QStringList());
    }

    // Each step of the action list shows one tab alone.
    void passosMostramUmaAba_data()
    {
        // Rows are named by the step's code. The tab is kept as an int so that it compares
        // directly with currentIndex and with the loop counter over the tabs.
        QTest::addColumn<QString>("passo");
        QTest::addColumn<QString>("modo");
        QTest::addColumn<int>("aba");
        QTest::newRow("9991") << u"IDENTIFICAR"_s << u"IDENTIFICAR"_s << int(Tela::PROCESSOS);
        QTest::newRow("9992") << u"VERARV18"_s << u"VERARV18"_s << int(Tela::FORMULARIOS);
        QTest::newRow("9990") << u"SUPORTE"_s << u"SUPORTE"_s << int(Tela::CADASTRO);
    }
    void passosMostramUmaAba()
    {
        QFETCH(QString, passo);
        QFETCH(QString, modo);
        QFETCH(int, aba);
        auto t = abrir();
        escolher(t->CMBSEL, passo);
        QCOMPARE(t->LBLPROCESSO, modo);
        QVERIFY(t->TABGERAL->isVisible());
        QVERIFY(!t->GRIDDADOS->isVisible());
        QCOMPARE(t->TABGERAL->currentIndex(), aba);
        // Goes through all tabs, not just the chosen one, since a current tab of the right index
        // would not show that the others were hidden.
        for (int i = 0; i < t->TABGERAL->count(); ++i)
            QCOMPARE(t->TABGERAL->isTabVisible(i), i == aba);
        QVERIFY(t->FRAOPCAO->isVisible());
        QVERIFY(t->BTCANCELAR->isVisible());
        QVERIFY(t->BTSAIR->isVisible());
        // The form view has an inner tab widget, which shows the frames of its current page alone.
        // Its first page must come up by itself; moving to index 2 must then swap the visible
        // frame without another choice in the action list.
        if (aba == Tela::FORMULARIOS) {
            QCOMPARE(t->TABFORMULARIO->currentIndex(), 0);
            QCOMPARE(t->TABFORMULARIO->tabText(0), u"STATUS"_s);
            QVERIFY(t->FRAFORMULARIO_STATUS->isVisible());
            QVERIFY(!t->FRAFORMULARIO_STATUS110->isVisible());
            t->TABFORMULARIO->setCurrentIndex(2);
            QVERIFY(t->FRAFORMULARIO_STATUS1120->isVisible());
            QVERIFY(!t->FRAFORMULARIO_STATUS->isVisible());
        }
        if (aba == Tela::PROCESSOS) {
            QVERIFY(t->CMBDOC_AST->isVisible());
            QCOMPARE(t->CMBDOC_AST->findText(u"ASSUNTO A"_s) >= 0, true);
            // Subject 903 is seeded with state D, so its name must not be found, while 901 with
            // state E must be.
            QCOMPARE(t->CMBDOC_AST->findText(u"ASSUNTO APAGADO"_s), -1);
            QVERIFY(!t->FRATOPICO->isVisible());
            QVERIFY(!t->LBLLAST->isVisible());
        }
        // Cancel goes back to the start, the screen's own process again.
        clicar(t->BTCANCELAR);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QVERIFY(!t->TABGERAL->isVisible());
        QVERIFY(t->GRIDDADOS->isVisible());
    }

    // An empty pick changes nothing; a step that opens no view keeps the mode.
    void escolhasQueNaoMudamOModo()
    {
        auto t = abrir();
        // Setting the index from code does not emit activated, which Qt sends for a user's choice.
        // The signal is therefore emitted by hand with -1, the index of no entry, to reach the
        // screen's handler.
        t->CMBSEL->setCurrentIndex(-1);
        Q_EMIT t->CMBSEL->activated(-1);
        QCOMPARE(t->LBLPSE->text(), QString());
        // A temporary step under the screen's own process 14501 gives the action list a fourth
        // entry that has no view of its own.
        executar(u"arventis_doc"_s, u"INSERT INTO arventis_doc_pse_processo (PSE, SEL, PRC, SIT_REG) VALUES "
                                    "(9993, 'OUTRO', 14501, 'E')"_s);
        // Reads the action list again, so that the row inserted after the screen opened can be
        // picked.
        t->INICIAR_TELA();
        escolher(t->CMBSEL, u"SUPORTE"_s);
        escolher(t->CMBSEL, u"OUTRO"_s);
        // The row is removed before the checks, not after them: a failing check returns at once
        // and would leave the extra step in the list for later tests.
        executar(u"arventis_doc"_s, u"DELETE FROM arventis_doc_pse_processo WHERE PSE = 9993"_s);
        // The two values part here: the step code follows the pick to 9993, while the mode and the
        // visible tab are still those of SUPORTE, picked just before.
        QCOMPARE(t->LBLPSE->text(), u"9993"_s);
        QCOMPARE(t->LBLPROCESSO, u"SUPORTE"_s);
        QVERIFY(t->TABGERAL->isTabVisible(Tela::CADASTRO));
    }

    // The tree walked down to a step: codes, frames, print buttons and the step's reports.
    void arvoreAtePasso()
    {
        auto t = abrir();
        escolher(t->CMBSEL, u"IDENTIFICAR"_s);
        // The subject list stands in the tree's frame under its label, in no frame of its own.
        QCOMPARE(teste::quadroDe(t->CMBDOC_AST), t->FRADADOS);
        QCOMPARE(t->FRADADOS->title(), u"ARVORE DOS PROCESSOS -ARVENTIS 18"_s);
        QVERIFY(!t->findChild<QWidget *>(u"FRAASSUNTO"_s));
        QCOMPARE(teste::legendaSobre(t->CMBDOC_AST, u"AST-ASSUNTOS DO SISTEMA ARVENTIS"_s), QString());
        QVERIFY(t->CMBDOC_AST->isVisible());
        QVERIFY(!t->LBLLAST->isVisible());
        escolher(t->CMBDOC_AST, u"ASSUNTO A"_s);
        QCOMPARE(t->LBLLAST->text(), u"901"_s);
        QVERIFY(t->LBLLAST->isVisible());
        QVERIFY(t->FRATOPICO->isVisible());
        // Topics 9011 and 9012; the third one under this subject, 9013, is deleted.
        QCOMPARE(t->CMBDOC_TOPICO->count(), 2);
        for (QPushButton *b : {t->BTimprAST, t->BTimprTABAST, t->BTAFSD}) {
            QVERIFY2(b->isVisible(), qPrintable(b->objectName()));
            QCOMPARE(teste::quadroDe(b), t->FRADADOS);
        }
        QVERIFY(!t->BTimprTOP->isVisible());
        QVERIFY(!t->BTimprTABTOP->isVisible());

        escolher(t->CMBDOC_TOPICO, u"TOPICO A1"_s);
        QCOMPARE(t->LBLTOP->text(), u"9011"_s);
        QVERIFY(t->FRAPROCEDIMENTO->isVisible());
        QVERIFY(t->BTimprTOP->isVisible());
        QVERIFY(t->BTimprTABTOP->isVisible());
        QVERIFY(!t->BTimprTABPRC->isVisible());

        escolher(t->CMBDOC_PROCEDIMENTO, u"PROCEDIMENTO A1"_s);
        QCOMPARE(t->LBLPRC->text(), u"9102"_s);
        // textoPRC now gives the browsed procedure in place of 14501, and textoPSE stays empty
        // until a step is chosen. This is the state in which a failing step choice is logged later
        // on.
        QCOMPARE(t->textoPRC(), u"9102"_s);
        QCOMPARE(t->textoPSE(), QString());
        QVERIFY(t->LBLTOP->isVisible());
        QVERIFY(t->FRAPROCESSOS->isVisible());
        QVERIFY(t->BTimprPRC->isVisible());
        QVERIFY(t->BTimprTABPRC->isVisible());
        QVERIFY(!t->BTimprTABPSE->isVisible());
        // Steps 9201, 9202 and 9203; 9204 under the same procedure is deleted.
        QCOMPARE(t->CMBPROCESSOS->count(), 3);

        escolher(t->CMBPROCESSOS, u"PASSO COM RELATORIOS"_s);
        QCOMPARE(t->LBLPSE->text(), u"9201"_s);
        QCOMPARE(t->textoPSE(), u"9201"_s);
        QVERIFY(t->BTimprPSE->isVisible());
        QVERIFY(t->BTimprTABPSE->isVisible());
        QVERIFY(t->FRARELATORIO->isVisible());
        QVERIFY(t->CMBRELATORIO->isVisible());
        QVERIFY(t->BTRELATORIO->isVisible());
        QVERIFY(!t->CMBRPS->isVisible());
        QVERIFY(!t->BTRPS->isVisible());
        // The links' order, not sorted; a deleted report still listed, a missing one names nothing.
        QStringList nomes;
        for (int i = 0; i < t->CMBRELATORIO->count(); ++i)
            nomes << t->CMBRELATORIO->itemText(i);
        // Traced through the links of step 9201: 9401 names report 932, 9402 names 931, 9403
        // points at the missing 999 and adds nothing, 9404 names 931 a second time, 9405 names
        // 933, and 9408 has no report code. That leaves four names, with the duplicate kept.
        QCOMPARE(nomes, (QStringList{u"RELATORIO APAGADO"_s, u"RELATORIO UM"_s, u"RELATORIO UM"_s,
                                     u"RELATORIO SEM PRINTS"_s}));

        // A step without live links: the frame goes, nothing is said, the old names stay.
        escolher(t->CMBPROCESSOS, u"PASSO SEM RELATORIOS"_s);
        // The single link of step 9202, 9406, is deleted. The list is not emptied in that case, so
        // it still counts the four names of step 9201 behind the hidden frame.
        QVERIFY(!t->FRARELATORIO->isVisible());
        QCOMPARE(t->CMBRELATORIO->count(), 4);
        // Links to missing reports only: the frame with an empty list.
        escolher(t->CMBPROCESSOS, u"PASSO SO COM AUSENTES"_s);
        // Step 9203 has one live link, 9407, to report 998, which does not exist. The frame
        // depends on live links and the list on names found, which is why the frame shows with
        // nothing in it.
        QVERIFY(t->FRARELATORIO->isVisible());
        QCOMPARE(t->CMBRELATORIO->count(), 0);
        // Covers the whole walk so far: none of the choices, not even the steps without usable
        // reports, may raise a message.
        QCOMPARE(svc().mensagens.textos(), QStringList());

        // A subject again: the lower frames hide, the subject's buttons stay.
        escolher(t->CMBDOC_AST, u"ASSUNTO A"_s);
        QVERIFY(!t->FRAPROCESSOS->isVisible());
        QVERIFY(!t->FRAPROCEDIMENTO->isVisible());
        // 9991 again hides the tree below the subject and fills the subjects anew.
        escolher(t->CMBDOC_TOPICO, u"TOPICO A1"_s);
        escolher(t->CMBSEL, u"IDENTIFICAR"_s);
        QVERIFY(!t->FRATOPICO->isVisible());
        QVERIFY(t->LBLLAST->isVisible());
        QVERIFY(t->BTimprAST->isVisible());
        // The subjects are refilled with none selected, although LBLLAST and the subject's buttons
        // from the earlier choice remain visible.
        QCOMPARE(t->CMBDOC_AST->currentIndex(), -1);

        // Cancel: the screen's own process again.
        clicar(t->BTCANCELAR);
        QCOMPARE(t->LBLPRC->text(), u"14501"_s);
        QCOMPARE(t->textoPRC(), u"14501"_s);
    }

    // A report picked: its code and prints; a print picked: its identification.
    void relatorioEPrint()
    {
        auto t = abrir();
        ateOPasso(t.get());
        escolher(t->CMBRELATORIO, u"RELATORIO UM"_s);
        QCOMPARE(t->LBLcREL->text(), u"931"_s);
        QVERIFY(t->LBLcREL->isVisible());
        QVERIFY(t->CMBRPS->isVisible());
        QVERIFY(t->BTRPS->isVisible());
        QStringList prints;
        for (int i = 0; i < t->CMBRPS->count(); ++i)
            prints << t->CMBRPS->itemText(i);
        // Report 931 has four print rows: P-1 and P-3 are listed, the one without a PRINT value
        // has nothing to show, and P-4 is deleted.
        QCOMPARE(prints, (QStringList{u"P-1"_s, u"P-3"_s}));
        escolher(t->CMBRPS, u"P-1"_s);
        QCOMPARE(t->LBLIDprint->text(), u"D-1"_s);
        QVERIFY(t->LBLIDprint->isVisible());
        // A print without its identification shows nothing in the label.
        escolher(t->CMBRPS, u"P-3"_s);
        // P-3 is picked right after P-1, so the check also proves that the earlier D-1 was wiped
        // and not kept.
        QCOMPARE(t->LBLIDprint->text(), QString());

        // A report without prints: its code, no print list.
        escolher(t->CMBRELATORIO, u"RELATORIO SEM PRINTS"_s);
        // Report 933 is live but has no print rows. Coming after a report with prints, the choice
        // must also take away the print list, its button and the identification that were visible
        // a moment ago.
        QCOMPARE(t->LBLcREL->text(), u"933"_s);
        QVERIFY(t->LBLcREL->isVisible());
        QVERIFY(!t->CMBRPS->isVisible());
        QVERIFY(!t->BTRPS->isVisible());
        QVERIFY(!t->LBLIDprint->isVisible());
        QCOMPARE(t->LBLIDprint->text(), QString());

        // A report whose catalogue row is deleted is not found: "0", hidden.
        escolher(t->CMBRELATORIO, u"RELATORIO APAGADO"_s);
        // The two reads treat the state differently: the step's list takes the name through the
        // live link 9401 whatever the report's own state, while looking up the code requires a
        // live report. So 932 can be picked and still yields no code.
        QCOMPARE(t->LBLcREL->text(), u"0"_s);
        QVERIFY(!t->LBLcREL->isVisible());
        QVERIFY(!t->CMBRPS->isVisible());
        QVERIFY(!t->BTRPS->isVisible());
    }

    // A level chosen again shows the level below it refilled with nothing chosen:
    // its cover buttons wait for a choice there, where the sheet would name the code
    // chosen under the former parent.
    void botoesDoNivelAbaixo_data()
    {
        // Each row re-chooses one level and lists buttons by object name, because the test finds
        // them with findChild. Hidden are the two buttons of the level directly below; the ones
        // listed as visible belong to the chosen level or to those above it.
        QTest::addColumn<QString>("nivel");
        QTest::addColumn<QStringList>("escondidos");
        QTest::addColumn<QStringList>("vistos");
        QTest::newRow("subject") << u"AST"_s << QStringList{u"BTimprTOP"_s, u"BTimprTABTOP"_s}
                                 << QStringList{u"BTimprAST"_s, u"BTimprTABAST"_s, u"BTAFSD"_s};
        QTest::newRow("topic") << u"TOP"_s << QStringList{u"BTimprPRC"_s, u"BTimprTABPRC"_s}
                               << QStringList{u"BTimprAST"_s, u"BTimprTOP"_s, u"BTimprTABTOP"_s};
        QTest::newRow("procedure") << u"PRC"_s << QStringList{u"BTimprPSE"_s, u"BTimprTABPSE"_s}
                                   << QStringList{u"BTimprTOP"_s, u"BTimprPRC"_s, u"BTimprTABPRC"_s};
    }
    void botoesDoNivelAbaixo()
    {
        QFETCH(QString, nivel);
        QFETCH(QStringList, escondidos);
        QFETCH(QStringList, vistos);
        auto t = abrir();
        // The walk goes right down to a step first, so that all the buttons have already been
        // shown. Without it, a hidden button would prove nothing about the second choice.
        ateOPasso(t.get());
        if (nivel == u"AST")
            escolher(t->CMBDOC_AST, u"ASSUNTO A"_s);
        else if (nivel == u"TOP")
            escolher(t->CMBDOC_TOPICO, u"TOPICO A1"_s);
        else
            escolher(t->CMBDOC_PROCEDIMENTO, u"PROCEDIMENTO A1"_s);
        for (const QString &nome : escondidos)
            QVERIFY2(!t->findChild<QPushButton *>(nome)->isVisible(), qPrintable(nome));
        for (const QString &nome : vistos)
            QVERIFY2(t->findChild<QPushButton *>(nome)->isVisible(), qPrintable(nome));
        // A choice at that level shows them again.
        if (nivel == u"AST")
            escolher(t->CMBDOC_TOPICO, u"TOPICO A1"_s);
        else if (nivel == u"TOP")
            escolher(t->CMBDOC_PROCEDIMENTO, u"PROCEDIMENTO A1"_s);
        else
            escolher(t->CMBPROCESSOS, u"PASSO COM RELATORIOS"_s);
        // Choosing an entry one level below the re-chosen one must bring back exactly the buttons
        // that were hidden, so hiding them is not permanent.
        for (const QString &nome : escondidos)
            QVERIFY2(t->findChild<QPushButton *>(nome)->isVisible(), qPrintable(nome));
    }

    // An entry deleted by another workstation between the list and the pick: the pick
    // tells no record was found, and the level offers no cover sheet of it, which
    // printed code 0 under the gone entry's name and told it printed.
    void entradaExcluidaDesdeALista_data()
    {
        QTest::addColumn<QString>("nivel");
        // In each row the deleted entry is one that is still in its list when the other connection
        // changes it: subject 902, topic 9012, procedure 9102 or step 9202.
        QTest::newRow("subject") << u"AST"_s;
        QTest::newRow("topic") << u"TOP"_s;
        QTest::newRow("procedure") << u"PRC"_s;
        QTest::newRow("step") << u"PSE"_s;
    }
    void entradaExcluidaDesdeALista()
    {
        QFETCH(QString, nivel);
        SaidaGravadora saida;
        Impressao impressao(saida);
        auto t = abrir();
        escolher(t->CMBSEL, u"IDENTIFICAR"_s);
        // Starts with the values for the subject level; the blocks below each go one level deeper
        // and replace list, button, text and statement. For PSE all three run, so the tree is
        // walked to the procedure and the last block's values count.
        QComboBox *lista = t->CMBDOC_AST;
        QPushButton *capa = t->BTimprAST;
        QString texto = u"ASSUNTO B"_s;
        // The placeholder takes the state: D to delete the entry and E to bring it back, so one
        // statement serves for both.
        QString sql = u"UPDATE arventis_doc_ast SET SIT_REG = '%1' WHERE AST = 902"_s;
        if (nivel != u"AST") {
            escolher(t->CMBDOC_AST, u"ASSUNTO A"_s);
            lista = t->CMBDOC_TOPICO;
            capa = t->BTimprTOP;
            texto = u"TOPICO A2"_s;
            sql = u"UPDATE arventis_doc_ast_topico SET SIT_REG = '%1' WHERE TOP = 9012"_s;
        }
        if (nivel == u"PRC" || nivel == u"PSE") {
            escolher(t->CMBDOC_TOPICO, u"TOPICO A1"_s);
            lista = t->CMBDOC_PROCEDIMENTO;
            capa = t->BTimprPRC;
            texto = u"PROCEDIMENTO A1"_s;
            sql = u"UPDATE arventis_doc_ast_procedimento SET SIT_REG = '%1' WHERE PRC = 9102"_s;
        }
        if (nivel == u"PSE") {
            escolher(t->CMBDOC_PROCEDIMENTO, u"PROCEDIMENTO A1"_s);
            lista = t->CMBPROCESSOS;
            capa = t->BTimprPSE;
            texto = u"PASSO SEM RELATORIOS"_s;
            sql = u"UPDATE arventis_doc_pse_processo SET SIT_REG = '%1' WHERE PSE = 9202"_s;
        }
        // Makes sure the entry was loaded before it is deleted. If it were missing from the list,
        // the pick below would not test a stale entry.
        QVERIFY(lista->findText(texto) >= 0);
        {
            // Uses a connection of its own, apart from the screen, as another workstation would.
            // The inner block ends its life before the pick is made.
            db::Conexao outra = db::ABRIR_CONEXAO(u"ARVENTIS_DOC"_s);
            outra.executar(sql.arg(u"D"_s));
        }
        // Restores the entry when the test function is left, also through a failing check. The
        // guard holds sql by reference, which works because sql is declared earlier and so is
        // destroyed later.
        const auto volta = qScopeGuard([&sql] { executar(u"arventis_doc"_s, sql.arg(u"E"_s)); });
        // Cleared just before the pick, so the comparison below sees the messages of that one
        // choice.
        svc().mensagens.limpar();
        escolher(lista, texto);
        QCOMPARE(svc().mensagens.textos(),
                 QStringList{u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s});
        QVERIFY(!capa->isVisible());
        QVERIFY(!t->FRARELATORIO->isVisible());
        QVERIFY(saida.escritores.empty());
    }

    // A step chosen after a report and its print: the frame offers the step's
    // reports alone, not the code and print of the report picked before.
    void passoDepoisDoRelatorio_data()
    {
        QTest::addColumn<QString>("passo");
        QTest::newRow("the same step") << u"PASSO COM RELATORIOS"_s;
        QTest::newRow("a step whose reports are missing") << u"PASSO SO COM AUSENTES"_s;
    }
    void passoDepoisDoRelatorio()
    {
        QFETCH(QString, passo);
        auto t = abrir();
        ateOPasso(t.get());
        escolher(t->CMBRELATORIO, u"RELATORIO UM"_s);
        escolher(t->CMBRPS, u"P-1"_s);
        // Confirms that code and identification were really showing, otherwise finding them hidden
        // afterwards would say nothing.
        QVERIFY(t->LBLcREL->isVisible() && t->LBLIDprint->isVisible());
        escolher(t->CMBPROCESSOS, passo);
        QVERIFY(t->FRARELATORIO->isVisible());
        QCOMPARE(t->CMBRELATORIO->currentText(), QString());
        // The list type is spelled out because labels, a combo box and a button have different
        // pointer types, from which a plain braced list could not deduce one.
        for (QWidget *w : std::initializer_list<QWidget *>{t->LBLcREL, t->LBLIDprint, t->CMBRPS, t->BTRPS})
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    }

    // Every print button: its document on the workstation's printer of its kind,
    // then the success message.
    void impressoes_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("texto"); // printed on the first page
        QTest::addColumn<QString>("impressora");
        QTest::addColumn<QString>("mensagem");
        // The rows cover the four cover sheets, the two report sheets, the five listings and the
        // two labels. The expected text must stand on page 1, and the leading blank in the sheet
        // titles is part of it.
        QTest::newRow("AST") << u"BTimprAST"_s << u" AST-ASSUNTOS DO SISTEMA ARVENTIS"_s << u"HP RELATORIO"_s
                             << kSucesso;
        QTest::newRow("TOP") << u"BTimprTOP"_s << u" DTO-TOPICOS DO SISTEMA ARVENTIS"_s << u"HP RELATORIO"_s
                             << kSucesso;
        QTest::newRow("PRC") << u"BTimprPRC"_s << u" DPRC-PROCEDIMENTOS DO SISTEMA ARVENTIS"_s << u"HP RELATORIO"_s
                             << kSucesso;
        QTest::newRow("PSE") << u"BTimprPSE"_s << u" DPSE-PROCESSOS DO SISTEMA ARVENTIS"_s << u"HP RELATORIO"_s
                             << kSucesso;
        QTest::newRow("reports") << u"BTRELATORIO"_s << u" RELATORIOS ARVENTIS"_s << u"HP RELATORIO"_s << kSucesso;
        QTest::newRow("RPS") << u"BTRPS"_s << u" RPS-RELATORIOS ARVENTIS"_s << u"HP RELATORIO"_s << kSucesso;
        QTest::newRow("subjects") << u"BTimprTABAST"_s << u"ASSUNTO"_s << u"HP RELATORIO"_s << kSucesso;
        QTest::newRow("topics") << u"BTimprTABTOP"_s << u"TOP      AST       TOPICO"_s << u"HP RELATORIO"_s
                                << kSucesso;
        QTest::newRow("procedures") << u"BTimprTABPRC"_s << u"PRC      TOP       PROCEDIMENTO"_s
                                    << u"HP RELATORIO"_s << kSucesso;
        QTest::newRow("steps") << u"BTimprTABPSE"_s << u"PSE      PRC       PROCESSO"_s
                               << u"HP RELATORIO"_s << kSucesso;
        QTest::newRow("AFSD") << u"BTAFSD"_s << u"DETALHE"_s << u"HP RELATORIO"_s << kSucesso;
        QTest::newRow("folder") << u"BTETIQUETA"_s << u"PASTA 07"_s << u"ZEBRA ETIQUETA"_s << kSucessoEtiqueta;
        QTest::newRow("ASF") << u"BTETQASF"_s << u"ASF-12"_s << u"ZEBRA ETIQUETA"_s << kSucessoEtiqueta;
    }
    void impressoes()
    {
        QFETCH(QString, botao);
        QFETCH(QString, texto);
        QFETCH(QString, impressora);
        QFETCH(QString, mensagem);
        SaidaGravadora saida;
        Impressao impressao(saida);
        auto t = abrir();
        // The two label buttons, BTETIQUETA and BTETQASF, are the ones that begin with BTET and
        // live in the SUPORTE view. The others need the tree walked to a step, and BTRPS needs a
        // report picked too, because it is hidden until then and clicar refuses a hidden button.
        if (botao.startsWith(u"BTET")) {
            escolher(t->CMBSEL, u"SUPORTE"_s);
            QTest::keyClicks(t->TXTPASTA, u"PASTA 07"_s);
            QTest::keyClicks(t->TXTQTDPASTA, u"1/3"_s);
            QTest::keyClicks(t->TXTASF, u"ASF-12"_s);
            QTest::keyClicks(t->TXTNOME_ASF, u"NOME DO ASF"_s);
        } else {
            ateOPasso(t.get());
            escolher(t->CMBRELATORIO, u"RELATORIO UM"_s);
        }
        clicar(t->findChild<QPushButton *>(botao));
        // One click must give one document. The size is checked before front() is used, since
        // front() on an empty vector is undefined.
        QCOMPARE(saida.escritores.size(), size_t(1));
        const EscritorGravador &e = *saida.escritores.front();
        QVERIFY2(teste::paginaImpressa(e, 1).join(u'\n').contains(texto), qPrintable(texto));
        // The last recorded operation must be the end of the document, so nothing may be written
        // after it and it may not be left open.
        QCOMPARE(e.operacoes().back().tipo, EscritorGravador::Operacao::Tipo::FimDocumento);
        QCOMPARE(saida.impressoras, QStringList{impressora});
        // The label shows the name as the workstation row spells it, in lower case, while the
        // recorder has the list's spelling: hp relatorio against HP RELATORIO.
        QCOMPARE(t->LBLPRINT, impressora.toLower());
        QCOMPARE(svc().mensagens.textos(), QStringList{mensagem});
        QVERIFY(!svc().encerramento.encerrada());
    }

    // The folder frame's "QTDE" choice reads nothing: a quantity typed beside it
    // still prints one label, with the text as typed.
    void etiquetaPastaComQuantidade()
    {
        SaidaGravadora saida;
        Impressao impressao(saida);
        auto t = abrir();
        escolher(t->CMBSEL, u"SUPORTE"_s);
        t->OPTQTDE->click();
        QVERIFY(t->OPTQTDE->isChecked());
        QTest::keyClicks(t->TXTPASTA, u"PASTA 07"_s);
        QTest::keyClicks(t->TXTQTDPASTA, u"5"_s);
        clicar(t->BTETIQUETA);
        QCOMPARE(saida.escritores.size(), size_t(1));
        const EscritorGravador &e = *saida.escritores.front();
        QCOMPARE(teste::paginaImpressa(e, 1).join(u'\n').count(u"PASTA 07"_s), 1);
        // The page count starts at 1 because the first page needs no page break: a label with no
        // NovaPagina operation counts as one page. Each comparison in the loop adds 1 when true
        // and 0 when false.
        int documentos = 0, paginas = 1;
        for (const auto &o : e.operacoes()) {
            documentos += o.tipo == EscritorGravador::Operacao::Tipo::FimDocumento;
            paginas += o.tipo == EscritorGravador::Operacao::Tipo::NovaPagina;
        }
        // With 5 typed as the quantity, a printout per unit would give five documents or five
        // pages; both counts must stay at one.
        QCOMPARE(documentos, 1);
        QCOMPARE(paginas, 1);
        QCOMPARE(svc().mensagens.textos(), QStringList{kSucessoEtiqueta});
    }

    // The sheets print what the tree shows: the chosen path and its children.
    void folhasDoCaminhoEscolhido()
    {
        SaidaGravadora saida;
        Impressao impressao(saida);
        auto t = abrir();
        ateOPasso(t.get());
        escolher(t->CMBRELATORIO, u"RELATORIO UM"_s);
        clicar(t->BTimprAST);
        clicar(t->BTRELATORIO);
        clicar(t->BTRPS);
        clicar(t->BTAFSD);
        // The recorders stand in click order: 0 is the subject sheet, 1 the step's reports, 2 the
        // report's prints and 3 the AFSD listing. A click inserted above would shift the indexes
        // below.
        QCOMPARE(saida.escritores.size(), size_t(4));
        const QString ast = teste::paginaImpressa(*saida.escritores[0], 1).join(u'\n');
        // A code line is followed directly by the name, and the newline in the expected text
        // checks that they are neighbours.
        QVERIFY(ast.contains(u"AST  901\nASSUNTO A"_s));
        QVERIFY(ast.contains(u"9011 TOPICO A1"_s));
        QVERIFY(ast.contains(u"9012 TOPICO A2"_s));
        QVERIFY(!ast.contains(u"TOPICO APAGADO"_s));
        const QString rel = teste::paginaImpressa(*saida.escritores[1], 1).join(u'\n');
        QVERIFY(rel.contains(u"PSE  9201\nPASSO COM RELATORIOS"_s));
        // The sheet prints links that the combo box treats differently: 932 keeps its name
        // although deleted, and 999, which exists nowhere and is absent from the combo box,
        // appears as a bare code at the end of a line.
        QVERIFY(rel.contains(u"932    RELATORIO APAGADO"_s));
        QVERIFY(rel.contains(u"999\n"_s));
        const QString rps = teste::paginaImpressa(*saida.escritores[2], 1).join(u'\n');
        QVERIFY(rps.contains(u"RELATORIO - 931 - RELATORIO UM"_s));
        // One print row in a line: identification D-1, print P-1, name PRINT UM and group GRUPO,
        // the columns of the first row seeded for report 931.
        QVERIFY(rps.contains(u"D-1    P-1-  PRINT UM-  GRUPO"_s));
        QVERIFY(!rps.contains(u"PRINT APAGADO"_s));
        const QStringList afsd = teste::paginaImpressa(*saida.escritores[3], 1);
        // The seed inserts AFSD-B before AFSD-A, so finding A first shows that the listing is
        // sorted by title. Index 4 is the fifth line of the page; the deleted AFSD-X would show up
        // as an extra line in the count of nine.
        QCOMPARE(afsd.at(4).left(6), u"AFSD-A"_s);
        QCOMPARE(afsd.at(5).left(6), u"AFSD-B"_s);
        QCOMPARE(afsd.size(), 9);
        QCOMPARE(svc().mensagens.textos().size(), 4);
    }

    // The catalogues of the lower levels: every live entry of the level with its
    // parent, grouped under the parent; deleted entries left out.
    void tabelasDosNiveis_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QStringList>("linhas"); // consecutive lines of the listing
        QTest::addColumn<QString>("apagado");
        // The spacing is part of the check: the code is padded to 9 characters and the parent to
        // 10. For example, 9011 takes five blanks, then 901 takes seven, and the name starts at
        // column 20.
        QTest::newRow("topics") << u"BTimprTABTOP"_s
                                << QStringList{u"9011     901       TOPICO A1"_s, u"9012     901       TOPICO A2"_s}
                                << u"TOPICO APAGADO"_s;
        QTest::newRow("procedures") << u"BTimprTABPRC"_s << QStringList{u"9102     9011      PROCEDIMENTO A1"_s}
                                    << QString();
        QTest::newRow("steps") << u"BTimprTABPSE"_s
                               << QStringList{u"9201     9102      PASSO COM RELATORIOS"_s,
                                              u"9202     9102      PASSO SEM RELATORIOS"_s,
                                              u"9203     9102      PASSO SO COM AUSENTES"_s}
                               << QString();
    }
    void tabelasDosNiveis()
    {
        QFETCH(QString, botao);
        QFETCH(QStringList, linhas);
        QFETCH(QString, apagado);
        SaidaGravadora saida;
        Impressao impressao(saida);
        auto t = abrir();
        ateOPasso(t.get());
        clicar(t->findChild<QPushButton *>(botao));
        QCOMPARE(saida.escritores.size(), size_t(1));
        QStringList impresso;
        // Gathers the pages from 1 upwards until an empty one comes back, so the check does not
        // depend on where the listing breaks.
        for (int p = 1;; ++p) {
            const QStringList pagina = teste::paginaImpressa(*saida.escritores.front(), p);
            if (pagina.isEmpty())
                break;
            impresso << pagina;
        }
        const QString texto = impresso.join(u'\n');
        // The expected lines are joined with newlines before the search, so they must follow one
        // another in this order with nothing in between; their mere presence is not enough.
        QVERIFY2(texto.contains(linhas.join(u'\n')), qPrintable(texto));
        if (!apagado.isEmpty())
            QVERIFY(!texto.contains(apagado));
        // Runs for all three listings, as the deleted step 9204 belongs in none of them. The rows
        // for procedures and steps leave their own deleted name empty and rely on this line.
        QVERIFY(!texto.contains(u"PASSO APAGADO"_s));
    }

    // No printer configured for the kind: the current printer, and still the message.
    void semImpressoraDaEstacao()
    {
        SaidaGravadora saida;
        Impressao impressao(saida);
        // A copy of the session with workstation 78, which has no printer row. abrir always uses
        // the common session, so this screen is built by hand, and the copy is declared first so
        // that it outlives the screen.
        auto s = sessao_;
        s.cCUARV = 78;
        auto t = std::make_unique<Tela>(s);
        t->show();
        escolher(t->CMBSEL, u"SUPORTE"_s);
        clicar(t->BTETQASF);
        QCOMPARE(t->LBLPRINT, u"INDISPONIVEL"_s);
        // One document did go out, under an empty printer name: Impressao had made the program
        // forget the current printer, and no other was chosen for this workstation.
        QCOMPARE(saida.impressoras, QStringList{QString()});
        QCOMPARE(svc().mensagens.textos(), QStringList{kSucessoEtiqueta});
    }

    // A printer that fails: the error registry, the end of the run, no success message.
    void falhaDaImpressora_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("procedimento");
        // AST and AFSD share the code S-0145-00027, so the procedure name is what tells them
        // apart. Sheets are logged under the routine that builds them, the three level listings
        // under the button's click handler.
        QTest::newRow("AST") << u"BTimprAST"_s << u"S-0145-00027"_s << u"RELATORIO_AST"_s;
        QTest::newRow("PSE") << u"BTimprPSE"_s << u"S-0145-00024"_s << u"RELATORIO_PSE"_s;
        QTest::newRow("topics") << u"BTimprTABTOP"_s << u"S-0145-00020"_s << u"BTimprTABTOP_Click"_s;
        QTest::newRow("procedures") << u"BTimprTABPRC"_s << u"S-0145-00021"_s << u"BTimprTABPRC_Click"_s;
        QTest::newRow("steps") << u"BTimprTABPSE"_s << u"S-0145-00022"_s << u"BTimprTABPSE_Click"_s;
        QTest::newRow("AFSD") << u"BTAFSD"_s << u"S-0145-00027"_s << u"RELATORIO_AFSD"_s;
    }
    void falhaDaImpressora()
    {
        QFETCH(QString, botao);
        QFETCH(QString, etiqueta);
        QFETCH(QString, procedimento);
        SaidaQueFalha saida;
        Impressao impressao(saida);
        auto t = abrir();
        ateOPasso(t.get());
        // Emptied right before the click, after the browsing, so that the single row expected
        // below can come from nothing but the print.
        teste::limparRegistroErros();
        clicar(t->findChild<QPushButton *>(botao));
        // A failed print ends the run, unlike the successful ones in impressoes, which check the
        // opposite.
        QVERIFY(svc().encerramento.encerrada());
        QVERIFY(!svc().mensagens.textos().contains(kSucesso));
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r[0].texto(u"ERRO"), procedimento);
        // Recorded under the browsed procedure and step.
        QCOMPARE(r[0].texto(u"PRC"), u"9102"_s);
        QCOMPARE(r[0].texto(u"PSE"), u"9201"_s);
    }

    // A failing read after browsing counts under the browsed procedure; after
    // Cancel, under the screen's own.
    void erroComAIdentidadeDaTela()
    {
        {
            auto t = abrir();
            escolher(t->CMBSEL, u"IDENTIFICAR"_s);
            escolher(t->CMBDOC_AST, u"ASSUNTO A"_s);
            escolher(t->CMBDOC_TOPICO, u"TOPICO A1"_s);
            escolher(t->CMBDOC_PROCEDIMENTO, u"PROCEDIMENTO A1"_s);
            teste::limparRegistroErros();
            // Renaming the table makes the read of the step's links fail for real. The name is put
            // back immediately after the pick and before any check, because a failing check
            // returns and would leave the table missing for later tests.
            teste::renomearTabelaDoc(u"arventis_doc_relatorio_pse"_s, u"tst_fora_de_lugar"_s);
            escolher(t->CMBPROCESSOS, u"PASSO COM RELATORIOS"_s);
            teste::renomearTabelaDoc(u"tst_fora_de_lugar"_s, u"arventis_doc_relatorio_pse"_s);
            const db::Resultado r = teste::registroErros();
            QCOMPARE(r.linhas(), 1);
            QCOMPARE(r[0].texto(u"COD_ERRO"), u"S-0145-00012"_s);
            QCOMPARE(r[0].texto(u"ERRO"), u"CMBPROCESSOS_Click"_s);
            QCOMPARE(r[0].texto(u"PRC"), u"9102"_s);
            // The choice began with no step chosen under the procedure: the logger's "1".
            QCOMPARE(r[0].texto(u"PSE"), u"1"_s);
        }
        // cleanup runs once, after the whole function, so the messages and the ended run left by
        // the first half are cleared here before the second begins.
        svc().limpar();
        {
            auto t = abrir();
            ateOPasso(t.get());
            // Browsing has set the identity to 9102 and 9201; Cancel must put it back. The failure
            // that follows is then logged under 14501, with 9992, the code of the VERARV18 step
            // just picked.
            clicar(t->BTCANCELAR);
            teste::limparRegistroErros();
            teste::renomearTabelaDoc(u"ARVENTIS18_FORMULARIO"_s, u"tst_fora_de_lugar"_s);
            escolher(t->CMBSEL, u"VERARV18"_s);
            teste::renomearTabelaDoc(u"tst_fora_de_lugar"_s, u"ARVENTIS18_FORMULARIO"_s);
            const db::Resultado r = teste::registroErros();
            QCOMPARE(r.linhas(), 1);
            QCOMPARE(r[0].texto(u"COD_ERRO"), u"S-0145-00010"_s);
            QCOMPARE(r[0].texto(u"ERRO"), u"MOSTRAR_ARVENTIS18"_s);
            QCOMPARE(r[0].texto(u"PRC"), u"14501"_s);
            QCOMPARE(r[0].texto(u"PSE"), u"9992"_s);
        }
    }

    // The figures of step 9992, read afresh on every showing.
    void figurasDeRevisao()
    {
        // Sets the real rows aside in a spare table and seeds known ones; the script at the end of
        // the test copies them back and drops the spare. seq_1_to_194 is a MariaDB sequence table,
        // and it gives module 3 its 194 forms with codes 101 to 294, the first 100 of them marked
        // OK.
        executar(u"arventis_doc"_s,
                 u"CREATE TABLE tst_formularios_guardados AS SELECT * FROM ARVENTIS18_FORMULARIO;"
                 "DELETE FROM ARVENTIS18_FORMULARIO;"
                 "INSERT INTO ARVENTIS18_FORMULARIO (CFS, CMS, REV19, SIT_REG) VALUES "
                 "(1, 18, 'OK', 'E'), (2, 18, 'ok', 'E'), (3, 18, '', 'E'), (4, 5, 'OK', 'E'), (5, 5, NULL, 'E'), "
                 "(6, 5, NULL, 'E'), (7, 19, 'OK', 'E'), (8, 5, 'OK', 'D');"
                 "INSERT INTO ARVENTIS18_FORMULARIO (CFS, CMS, REV19, SIT_REG) "
                 "SELECT 100 + seq, 3, IF(seq <= 100, 'OK', NULL), 'E' FROM seq_1_to_194;"_s);
        auto t = abrir();
        escolher(t->CMBSEL, u"VERARV18"_s);
        // The live forms are 194 of module 3, three of module 5 and three of module 18, together
        // 200. The live row of module 19 and the deleted one of module 5 stay out.
        QCOMPARE(t->LBLTOTALFORMULARIO->text(), u"200"_s);
        // 100 of module 3, one of module 5 and one of module 18 make 102, which is 51,00 percent
        // of 200. The lower-case ok of form 2 does not count, and neither does the OK of module
        // 19.
        QCOMPARE(t->LBLTOTALREV18->text(), u"102"_s);
        QCOMPARE(t->LBLpTOTALREV18->text(), u"51,00"_s);
        QCOMPARE(t->LBLpTOTALFORN->text(), u"100 %"_s);
        QCOMPARE(t->LBLFORN[18]->text(), u"3"_s);
        QCOMPARE(t->LBLREV18[18]->text(), u"1"_s);
        // Module 18 is rounded to whole percents, with halves going to the even number: 3 of 200
        // is 1.5 and shows 2,00; 1 of 200 is 0.5 and shows 0,00; 1 of 3 shows 33,00. Module 5 has
        // the same counts and keeps two decimals: 1,50, 0,50 and 33,33.
        QCOMPARE(t->LBLpFORN[18]->text(), u"2,00"_s);
        QCOMPARE(t->LBLpREV18[18]->text(), u"0,00"_s);
        QCOMPARE(t->LBLpMODULO[18]->text(), u"33,00"_s);
        QCOMPARE(t->LBLpFORN[5]->text(), u"1,50"_s);
        QCOMPARE(t->LBLpREV18[5]->text(), u"0,50"_s);
        QCOMPARE(t->LBLpMODULO[5]->text(), u"33,33"_s);
        // A module without forms shows 0,00 as its share, so the division by its zero count must
        // not happen.
        QCOMPARE(t->LBLFORN[7]->text(), u"0"_s);
        QCOMPARE(t->LBLpMODULO[7]->text(), u"0,00"_s);
        // The label arrays are indexed by module number. A module with a name shows number and
        // name, one without shows the bare number.
        QCOMPARE(t->LBLMODULO[3]->text(), u"3-FINANCEIRO"_s);
        QCOMPARE(t->LBLMODULO[7]->text(), u"7"_s);
        // The object names are not built alike: LBLpMODULO18 has no underscore before the number
        // while LBLFORN_5 has one. Code that looks labels up by name depends on this.
        QCOMPARE(t->findChild<QLabel *>(u"LBLpMODULO18"_s), t->LBLpMODULO[18]);
        QCOMPARE(t->findChild<QLabel *>(u"LBLFORN_5"_s), t->LBLFORN[5]);

        // Shown again after a change: the new figures.
        executar(u"arventis_doc"_s, u"UPDATE ARVENTIS18_FORMULARIO SET REV19 = 'OK' WHERE CFS = 5"_s);
        escolher(t->CMBSEL, u"VERARV18"_s);
        // Form 5 now counts, so module 5 has 2 of 3 revised, 66,67 percent. The same screen is
        // used, so figures kept from the first showing would still read 33,33.
        QCOMPARE(t->LBLREV18[5]->text(), u"2"_s);
        QCOMPARE(t->LBLpMODULO[5]->text(), u"66,67"_s);
        executar(u"arventis_doc"_s, u"DELETE FROM ARVENTIS18_FORMULARIO;"
                                    "INSERT INTO ARVENTIS18_FORMULARIO SELECT * FROM tst_formularios_guardados;"
                                    "DROP TABLE tst_formularios_guardados;"_s);
    }

    // The start view shows the workflow grid's ten headings and no row: when the
    // manual opens, and when Cancel brings it back from a step the signed-in user
    // has items at.
    void gradeDoFluxo_data()
    {
        QTest::addColumn<QString>("passo");
        QTest::newRow("opened") << QString();
        QTest::newRow("step with two orders") << u"PASSO COM RELATORIOS"_s;
        QTest::newRow("step with one order") << u"PASSO SEM RELATORIOS"_s;
    }
    void gradeDoFluxo()
    {
        QFETCH(QString, passo);
        auto t = abrir();
        // The row without a step checks the grid as it opens. The others browse to a step where
        // user 7 has notes and then cancel, so rows loaded for that step would be caught below.
        if (!passo.isEmpty()) {
            ateOPasso(t.get(), passo);
            clicar(t->BTCANCELAR);
            QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        }
        QVERIFY(t->GRIDDADOS->isVisible());
        QCOMPARE(t->GRIDDADOS->colunas(), 10);
        QCOMPARE(t->GRIDDADOS->texto(0, 0), u"NR OS"_s);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
    }

    // The user's workflow items of a step, whatever their state, one row per part
    // number of the order's product.
    void itensDoFluxo()
    {
        QStringList linhas;
        // Calls the service directly, without a screen, since the start view never shows these
        // rows. The fields are joined with bars, which keeps empty ones visible in the comparison.
        for (const servicos::manual::LinhaFluxo &l : servicos::manual::CARREGAR_GRIDFLUXO_TRABALHO(7, u"9201"_s))
            linhas << QStringList{l.nrOs,  l.pnCliente,  l.produto,     l.ctrlInterno, l.serie,
                                  l.tecnico, l.comentario, l.razaoSocial, l.notaEntrada, l.status}
                          .join(u'|');
        // Sorted so that the test does not depend on the order in which the rows come back.
        linhas.sort();
        // Order 7001 has product 71 with two live part numbers, hence two lines; PN-MORTO adds
        // none. Invoice 123 is padded to nine digits and joined with its date. Its status comes
        // from entry 4711, whereas the note of 7002 has no such link and shows its own, PROPRIO.
        // Order 7002 has no product, so one line with blanks, and its deleted note still counts.
        // The notes of user 8 and of kind OCF stay out.
        QCOMPARE(linhas,
                 (QStringList{
                     u"7001|PN-A|PRODUTO 71|CI-1|S-1|TECNICO SETE|PRIMEIRA|CLIENTE 7201|000000123-10/03/2024|AUDITADA NO TESTE"_s,
                     u"7001|PN-B|PRODUTO 71|CI-1|S-1|TECNICO SETE|PRIMEIRA|CLIENTE 7201|000000123-10/03/2024|AUDITADA NO TESTE"_s,
                     u"7002|||||TECNICO SETE|APAGADA|||PROPRIO"_s}));
        const std::vector<servicos::manual::LinhaFluxo> outro =
            servicos::manual::CARREGAR_GRIDFLUXO_TRABALHO(7, u"9202"_s);
        // Step 9202 has a single note of this user, again on order 7001, so the two rows are its
        // two part numbers.
        QCOMPARE(outro.size(), size_t(2));
        for (const servicos::manual::LinhaFluxo &l : outro)
            QCOMPARE(l.comentario, u"OUTRO PASSO"_s);
    }

    // "SAIR" closes the screen and writes nothing.
    void sair()
    {
        auto t = abrir();
        clicar(t->BTSAIR);
        // The object still exists here, owned by the test, so its visibility can be asked after
        // the screen was closed.
        QVERIFY(!t->isVisible());
        QVERIFY(!svc().encerramento.encerrada());
    }

    // The screen opens whole within the monitors of the offices.
    void cabeNoMonitor_data()
    {
        QTest::addColumn<QSize>("monitor");
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1280x1024") << QSize(1280, 1024);
    }
    void cabeNoMonitor()
    {
        QFETCH(QSize, monitor);
        const QRect area(QPoint(0, 0), monitor);
        // Replaces the screen area the program works with, so the window is laid out for the
        // tested size whatever the real display is. It must be set before a screen is opened.
        ui::fixarAreaDisponivel(area);
        const teste::MolduraDeDesktop desktop;
        // The empty entry stands for the start view, where nothing is picked. Each view gets a new
        // screen, so none inherits the size or position of the one before.
        for (const QString &passo : {QString(), u"IDENTIFICAR"_s, u"VERARV18"_s, u"SUPORTE"_s}) {
            auto t = abrir();
            // Position and size on the display are dependable once the window system has exposed
            // the window, so the geometry is not measured earlier.
            QVERIFY(QTest::qWaitForWindowExposed(t.get()));
            if (!passo.isEmpty())
                escolher(t->CMBSEL, passo);
            // Goes on down to a step, because the tree shows its lower frames and buttons there,
            // and these have to fit as well.
            if (passo == u"IDENTIFICAR")
                ateOPasso(t.get());
            QVERIFY(area.contains(teste::naTela(t.get())));
            // The helper returns a text that is empty when no button is out of view; otherwise
            // that text becomes the failure message.
            const QString fora = teste::botaoForaDeVista(t.get());
            QVERIFY2(fora.isEmpty(), qPrintable(fora));
            // The picture name is made of view and width, such as manual_INICIAR_1024, so the two
            // monitor sizes do not overwrite each other.
            teste::retratar(*t, u"manual_%1_%2"_s.arg(passo.isEmpty() ? u"INICIAR"_s : passo).arg(monitor.width()));
        }
        // The area is global state that outlives this test, so it is set to 1024 by 768 again
        // before the function ends.
        ui::fixarAreaDisponivel(QRect(0, 0, 1024, 768));
    }
};

// The moc output is included after this line because the Q_OBJECT class is declared in a source
// file; without it the class's meta-object code would be missing at link time.
ARV_TEST_MAIN(tst_SisFrmAjudaManualProcesso)
#include "tst_sis_frmajuda_manual_processo.moc"
