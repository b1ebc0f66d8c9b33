// The quick query of the process documentation driven through its widgets, from
// the help window's "Consulta Rapida": a small documentation fixture searched by
// tree levels, module, form and state against the steps found and the states
// panel; a change of the tree, module or form withdrawing the result and the
// print; the export read back; the print on the recording writer in the layout
// the filters choose, and a cancelled printer choice.
#include "teste_main.h"

#include "registro_teste.h"
#include "tela_teste.h"

#include "core/print/escolha_impressora.h"
#include "core/print/escritor_gravador.h"
#include "core/print/impressoras.h"
#include "core/sheet/leitor_planilha.h"
#include "core/ui/exportar_grade.h"
#include "core/ui/grade.h"
#include "services/process_query/sis_frmajuda_csta_pseprc.h"
#include "session/sis_frmajuda.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <memory>

using namespace arv;
using namespace Qt::StringLiterals;
using Tela = servicos::SIS_FRMAJUDA_CSTA_PSEPRC;
using teste::escolher;

namespace {

// The navigator, the messages and the shutdown flag are reached through this one object, so what
// one test leaves there would reach the next. init() and cleanup() both reset it.
teste::Servicos &svc()
{
    return teste::Servicos::atual();
}

// Gives the program a single printer named LASER, the same name the scripted dialog answers with,
// so a print does not depend on the machine that runs the tests.
class UmaImpressora final : public impressao::ListaImpressoras {
public:
    QStringList nomes() const override { return {u"LASER"_s}; }
};

// Stands in for the printer output: each imprimir() call runs the document against a new recording
// writer and keeps that writer, so the number of entries equals the number of documents sent and
// their texts can be read afterwards.
class SaidaGravadora final : public impressao::Saida {
public:
    void imprimir(const impressao::Documento &documento, const QString &) override
    {
        impressao::EscritorGravador::Medidas m;
        // The landscape page is 100000 high, far more than the few fixture rows need, which leaves
        // a whole catalogue room on one page. The tests that expect a layout code exactly once
        // count over all the texts recorded for the document.
        m.larguraPaisagem = 3000;
        m.alturaPaisagem = 100000;
        // The writer is created before the document callback runs and moved into the list only
        // after it, so an entry in impressos stands for a document that was drawn to its end.
        auto e = std::make_unique<impressao::EscritorGravador>(m);
        documento(*e);
        impressos.push_back(std::move(e));
    }
    std::vector<std::unique_ptr<impressao::EscritorGravador>> impressos;
};

// Answers the printer choice without opening a dialog. The answer is read at the moment of the
// click, so a test must set resposta before it presses the print button.
class DialogoRoteirizado final : public impressao::DialogoImpressora {
public:
    std::optional<impressao::Escolha> escolher(const QString &, QWidget *) override { return resposta; }
    // An empty value plays the user cancelling. A filled one names the printer and the number of
    // copies.
    std::optional<impressao::Escolha> resposta;
};

// Takes the place of opening the exported file in another program: it keeps the path, which lets
// the export test read the file back, and returns true as if the opening had worked.
class AbridorGravador final : public ui::AbridorArquivo {
public:
    bool abrir(const QString &caminho) override
    {
        abertos.append(caminho);
        return true;
    }
    QStringList abertos;
};

const QString NAO_LOCALIZADO = u"NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"_s;
const QString ESTADO_11 = u"100%-HD-HOMOLOGADO-DOCUMENTADO-OK"_s;
const QString ESTADO_2 = u"10%-IP-PROCESSO IMPLANTADO PARCIAL-PEQUENAS IMPLANTAÇOES"_s;

// Subjects 1 and 2; topics 10, 11 under 1 and 20 under 2; forms of modules 3 and 6;
// seven live steps, one deleted; states 1, 2, 8 and 11 used, two steps without one.
const char *const kFixture = R"SQL(
INSERT INTO ARVENTIS18_MODULO (CMS, NOME_MODULO, SIT_REG) VALUES
  (3, 'FINANCEIRO', 'E'), (6, 'FISCAL', 'E'), (9, 'VAZIO', 'E'), (7, 'ANTIGO', 'X');
INSERT INTO ARVENTIS18_FORMULARIO (CFS, FORMULARIO, CMS, DATA_REVISAO, SIT_REG) VALUES
  (679, 'CONSULTA DOS PROCESSOS', 3, '2024-01-10', 'E'), (325, 'ABERTURA', 3, '2023-05-02', 'E'),
  (600, 'NOTA FISCAL', 6, NULL, 'E');
INSERT INTO arventis_doc_pse_processo_status (IDPSE, STATUS_PROCESSO, SIT_REG) VALUES
  (1, '00%-IT-PROCESSO NOVO-AGUARDA IMPLANTAR', 'E'),
  (2, '10%-IP-PROCESSO IMPLANTADO PARCIAL-PEQUENAS IMPLANTAÇOES', 'E'),
  (3, '20%-IR-SISTEMA IMPLEMENTADO EM VERSAO ANTERIOR AGUARDA ATUALIZAÇÃO', 'E'),
  (8, '70%-OK-PRONTO -AGUARDA HOMOLOGAÇÃO E DOCUMENTAÇÃO', 'E'),
  (11, '100%-HD-HOMOLOGADO-DOCUMENTADO-OK', 'E');
INSERT INTO arventis_doc_ast (AST, ASSUNTO, SIT_REG) VALUES (1, 'ACESSO', 'E'), (2, 'FISCAL', 'E');
INSERT INTO arventis_doc_ast_topico (TOP, NOME_TOPICO, AST, SIT_REG) VALUES
  (10, 'ENTRADA', 1, 'E'), (11, 'SAIDA', 1, 'E'), (20, 'NOTAS', 2, 'E');
INSERT INTO arventis_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, TOP, SIT_REG) VALUES
  (67901, 'CONSULTA RAPIDA', 679, 10, 'E'), (100, 'ABRIR SESSAO', 325, 10, 'E'),
  (200, 'EMITIR NOTA', 600, 20, 'E'), (300, 'SEM TOPICO', 325, NULL, 'E'), (400, 'SEM FORMULARIO', NULL, 11, 'E');
INSERT INTO arventis_doc_pse_processo (PSE, SEL, PRC, IDPSE, NR_DSIC, SIT_REG) VALUES
  (6790, 'CONSULTAR', 67901, 8, 55, 'E'), (1001, 'ENTRAR', 100, 11, NULL, 'E'), (1002, 'SAIR', 100, NULL, NULL, 'E'),
  (2001, 'EMITIR', 200, 2, 77, 'E'), (2002, 'CANCELAR', 200, 99, NULL, 'E'), (3001, 'AVULSO', 300, 11, NULL, 'E'),
  (4001, 'ORFAO', 400, 1, NULL, 'E'), (5001, 'APAGADO', 100, 11, NULL, 'X');
)SQL";

// Reads one column from top to bottom, starting at row 1 because row 0 holds the headings. A grid
// without results has one row and gives an empty list.
QStringList colunaDaGrade(const ui::Grade *g, int coluna)
{
    QStringList r;
    for (int i = 1; i < g->linhas(); ++i)
        r << g->texto(i, coluna);
    return r;
}

// The counts of the panel: states 1 to 11, then without state, then the total.
QString painel(const Tela *t)
{
    // The result is thirteen numbers joined by spaces. For the whole fixture it is "1 1 0 0 0 0 0
    // 1 0 0 2 2 7": one step each in states 1, 2 and 8, two in state 11, two without a state,
    // seven in all.
    QStringList r;
    for (QLabel *l : t->LBLTOTAL)
        r << l->text();
    r << t->LBLTOTAL_SS->text() << t->LBLTOTAL_PSE->text();
    return r.join(u' ');
}

} // namespace

// Qt Test runs the private slots as tests and feeds a slot from the one of the same name ending in
// _data. The helpers above the slots section are plain methods, so they are not run on their own.
// The four doubles are members because the program holds pointers to them from initTestCase()
// until cleanupTestCase().
class tst_SisFrmAjudaCstaPsePrc : public QObject {
    Q_OBJECT

    db::Sessao sessao_;
    // A QPointer turns null by itself when the window is deleted, which lets sairFecha() ask about
    // the window after it was closed and keeps no dangling pointer between tests.
    QPointer<Tela> t;
    UmaImpressora impressoras_;
    SaidaGravadora saida_;
    DialogoRoteirizado dialogo_;
    AbridorGravador abridor_;

    // Opens the query through the program's own entry function and takes the window from the
    // navigator, as the function's result is not used here. The window must be shown because many
    // checks use isVisible(), which is false for children of a hidden window.
    void abrir()
    {
        servicos::abrirSisFrmAjudaCstaPsePrc(sessao_, nullptr);
        t = qobject_cast<Tela *>(svc().navegador.ultima());
        QVERIFY(t);
        t->show();
    }

    // Most tests start here: choosing the action CONSULTAR leaves the start page and brings up the
    // tabs with the filters. Its step is 6790, the only live step of the screen's own procedure
    // 67901.
    void informar()
    {
        abrir();
        escolher(t->CMBSEL, u"CONSULTAR"_s);
    }

    // The button has to be on screen first, since it appears only after some filter was touched.
    // Without this check a click sent to a hidden button could hide a mistake in when the search
    // is offered.
    void pesquisar()
    {
        QVERIFY(t->BTPESQUISAR->isVisible());
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
    }

    // Chooses from the top level down, because each choice fills the list of the level below: a
    // topic can only be picked once its subject is chosen. An empty string leaves that level
    // untouched, so callers fill the levels without gaps.
    void arvore(const QString &assunto, const QString &topico, const QString &procedimento, const QString &passo)
    {
        t->TABGERAL->setCurrentIndex(Tela::PROCESSOS);
        if (!assunto.isEmpty())
            escolher(t->CMBDOC_AST, assunto);
        if (!topico.isEmpty())
            escolher(t->CMBDOC_TOPICO, topico);
        if (!procedimento.isEmpty())
            escolher(t->CMBDOC_PROCEDIMENTO, procedimento);
        if (!passo.isEmpty())
            escolher(t->CMBPROCESSOS, passo);
    }

    // The module goes before the form because choosing a module loads the list of its forms. The
    // state does not depend on either. Even with three empty strings the call still moves to the
    // modules tab.
    void filtros(const QString &modulo, const QString &formulario, const QString &estado)
    {
        t->TABGERAL->setCurrentIndex(Tela::MODULOS);
        if (!modulo.isEmpty())
            escolher(t->CMBMODULOARVENTIS, modulo);
        if (!formulario.isEmpty())
            escolher(t->CMBFORMULARIO, formulario);
        if (!estado.isEmpty())
            escolher(t->CMBSTATUS_PROCESSO, estado);
    }

    // Asks whether the result tab is offered at all, not whether it is the current one, so the
    // answer holds while another tab is in front.
    bool resultadoVisivel() const { return t->TABGERAL->isTabVisible(Tela::RESULTADO); }

private Q_SLOTS:
    void initTestCase()
    {
        sessao_.CUS = 1;
        // This name is expected again among the printed texts, so a change here must be carried to
        // imprimirNoLayoutDosFiltros().
        sessao_.empresa = u"EMPRESA DEMO"_s;
        sessao_.data = QDate(2025, 8, 1);
        auto &b = teste::BancoTeste::atual();
        // The tables are emptied before the script runs because the fixture inserts fixed codes
        // and the tests compare exact lists and totals: a leftover step would change the counts,
        // and a leftover row could collide with an inserted one.
        b.limpar(u"arventis_doc"_s,
                 {u"ARVENTIS18_MODULO"_s, u"ARVENTIS18_FORMULARIO"_s, u"arventis_doc_pse_processo_status"_s,
                  u"arventis_doc_ast"_s, u"arventis_doc_ast_topico"_s, u"arventis_doc_ast_procedimento"_s,
                  u"arventis_doc_pse_processo"_s});
        b.executarScript(u"arventis_doc"_s, QString::fromUtf8(kFixture));
        impressao::ListaImpressoras::instalar(&impressoras_);
        impressao::Saida::instalar(&saida_);
        impressao::DialogoImpressora::instalar(&dialogo_);
        ui::AbridorArquivo::instalar(&abridor_);
    }

    void cleanupTestCase()
    {
        // The doubles live inside this object, so the program must let go of them before the
        // object is destroyed.
        impressao::ListaImpressoras::instalar(nullptr);
        impressao::Saida::instalar(nullptr);
        impressao::DialogoImpressora::instalar(nullptr);
        ui::AbridorArquivo::instalar(nullptr);
    }

    void init()
    {
        // Every test starts with no messages, no recorded print and no opened file, which is why
        // the tests can compare the counts with 1 or 2 directly.
        svc().limpar();
        saida_.impressos.clear();
        abridor_.abertos.clear();
        // One copy on LASER is the default answer. Tests that need a cancel or two copies replace
        // it, and this line undoes their change for the next test.
        dialogo_.resposta = impressao::Escolha{u"LASER"_s, 1};
    }

    void cleanup()
    {
        // Closes what a test left open, even when it stopped halfway at a failed check. Dialogs
        // that lived on a test's own stack, such as the help window, are already gone when this
        // runs.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog *>(w))
                w->deleteLater();
        // deleteLater() only posts an event, so the deletions are carried out here at once. The
        // services are reset after it, which also clears anything the windows leave behind while
        // they go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        svc().limpar();
    }

    // "Consulta Rapida" of the help window opens the query, which starts on its own steps.
    void abreDaAjuda()
    {
        sessao::SIS_FRMAJUDA ajuda(sessao_, QString());
        ajuda.carregar();
        ajuda.show();
        // The fixture leaves the help window's own steps out: its not-found box is not ours.
        svc().mensagens.limpar();
        QVERIFY(ajuda.BTMANUALCONSULTARAPIDA->isEnabled());
        QVERIFY(ajuda.BTMANUALCONSULTARAPIDA->isVisible());
        QTest::mouseClick(ajuda.BTMANUALCONSULTARAPIDA, Qt::LeftButton);
        t = qobject_cast<Tela *>(svc().navegador.ultima());
        QVERIFY(t);
        t->show();
        // From here the start page is checked: the screen takes its title, procedure and action
        // from its own records in the fixture, so changing form 679, procedure 67901 or step 6790
        // there changes these values.
        QCOMPARE(t->windowTitle(), u"CONSULTA DOS PROCESSOS -SISTEMA ARVENTIS"_s);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(t->LBLNOME_PROCEDIMENTO->text(), u"CONSULTA RAPIDA"_s);
        QCOMPARE(t->textoPRC(), u"67901"_s);
        // One action is listed because procedure 67901 has one step in the fixture. Another live
        // step added to it would appear here as a second item.
        QCOMPARE(t->CMBSEL->count(), 1);
        QCOMPARE(t->CMBSEL->itemText(0), u"CONSULTAR"_s);
        QVERIFY(t->FRADADOS->isVisible());
        QVERIFY(!t->TABGERAL->isVisible());
        QVERIFY(t->BTSAIR->isVisible());
        for (QPushButton *b : {t->BTCANCELAR, t->BTPESQUISAR, t->BTEXCEL, t->BtImp})
            QVERIFY2(!b->isVisible(), qPrintable(b->objectName()));
        QCOMPARE(t->LBLAJUDA->text(), u"SELECIONE UMA DAS OPÇOES E TECLE ENTER"_s);
        QVERIFY(svc().mensagens.vistas().empty());
        // Within the smallest monitor the program serves.
        QVERIFY(QRect(0, 0, 1024, 768).contains(t->frameGeometry()));
        teste::retratar(*t, u"consulta_processos_inicio"_s);
        // The five commands along the top edge, over the start page, square.
        QCOMPARE(teste::foraDaLinhaDoAlto(*t, {t->BTCANCELAR, t->BTPESQUISAR, t->BTEXCEL, t->BtImp, t->BTSAIR},
                                          *t->FRADADOS, ui::Grade::twipsParaPixels(1000)),
                 QString());
    }

    // An action opens the tabs with the statistics of the whole documentation.
    void informarMostraEstatisticaGeral()
    {
        informar();
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QCOMPARE(t->textoPSE(), u"6790"_s);
        QVERIFY(t->TABGERAL->isVisible());
        QVERIFY(t->TABGERAL->isTabVisible(Tela::PROCESSOS));
        QVERIFY(t->TABGERAL->isTabVisible(Tela::MODULOS));
        QVERIFY(!resultadoVisivel());
        QCOMPARE(t->TABGERAL->currentIndex(), int(Tela::PROCESSOS));
        QVERIFY(t->BTCANCELAR->isVisible());
        // Nothing was filtered yet, so the search is not offered. This is why
        // filtrosContraPassos() needs a detour to search with no filter.
        QVERIFY(!t->BTPESQUISAR->isVisible());
        QVERIFY(!t->FRATOPICO->isVisible());
        // The subject list stands on the tree's frame under the level's caption, with
        // the erase button beside it and its code hidden.
        QCOMPARE(teste::quadroDe(t->CMBDOC_AST), t->FRADADOS_GERAIS);
        QCOMPARE(t->FRADADOS_GERAIS->title(), u"ARVORE DOS PROCESSOS -ARVENTIS 18"_s);
        QVERIFY(!t->findChild<QWidget *>(u"FRAASSUNTO"_s));
        QCOMPARE(teste::legendaSobre(t->CMBDOC_AST, u"AST-ASSUNTOS DO SISTEMA ARVENTIS"_s), QString());
        QVERIFY(t->CMBDOC_AST->isVisible());
        QVERIFY(t->BTAPAGAR_AST->isVisible());
        QCOMPARE(t->BTAPAGAR_AST->parentWidget(), t->CMBDOC_AST->parentWidget());
        // Beside means two things here: the button starts to the right of the list, and the two
        // following checks make their vertical ranges overlap, so it cannot sit above or below.
        QVERIFY(t->BTAPAGAR_AST->geometry().left() > t->CMBDOC_AST->geometry().right());
        QVERIFY(t->BTAPAGAR_AST->geometry().top() < t->CMBDOC_AST->geometry().bottom());
        QVERIFY(t->CMBDOC_AST->geometry().top() < t->BTAPAGAR_AST->geometry().bottom());
        QVERIFY(!t->LBLLAST->isVisible());
        teste::retratar(*t, u"consulta_processos_arvore"_s);
        QCOMPARE(t->CMBDOC_AST->count(), 2);
        QCOMPARE(t->CMBRELATORIO->currentText(), u"PADRÃO"_s);
        QCOMPARE(t->CMBORDENAR->currentText(), u"CODIGO"_s);
        // The report options the screen offers besides kind and order: in sight, empty.
        for (QWidget *w : std::initializer_list<QWidget *>{t->CMBGRID, t->FRAAGRUPAR, t->CMBAGRUPAR,
                                                             t->OPTANALITICO, t->OPTSINTETICO})
            QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
        QCOMPARE(t->FRAAGRUPAR->title(), u"AGRUPAR"_s);
        QCOMPARE((QStringList{t->OPTANALITICO->text(), t->OPTSINTETICO->text()}),
                 (QStringList{u"RELATORIO ANALITICO"_s, u"RELATORIO SINTETICO"_s}));
        // Neither count can be negative, so a sum of 0 proves that both lists are empty.
        QCOMPARE(t->CMBGRID->count() + t->CMBAGRUPAR->count(), 0);
        QCOMPARE(t->CMBMODULOARVENTIS->count(), 3); // the deleted module is left out
        QCOMPARE(t->CMBMODULOARVENTIS->itemText(0), u"FINANCEIRO"_s);
        // Text order: "100%" between "10%" and "20%".
        QCOMPARE(t->CMBSTATUS_PROCESSO->itemText(1), ESTADO_2);
        // In a comparison by characters "10%" and "100%" differ at the third one, and "%" sorts
        // before "0", so state 2 comes first. State 11 still precedes "20%", because "1" sorts
        // before "2". Item 0 is the "00%" state.
        QCOMPARE(t->CMBSTATUS_PROCESSO->itemText(2), ESTADO_11);
        t->TABGERAL->setCurrentIndex(Tela::MODULOS);
        QVERIFY(!t->CMBFORMULARIO->isVisible());
        // The two steps without a state are 1002, whose code is NULL, and 2002, whose code 99 has
        // no row in the state table. The deleted step 5001 also carries state 11 but is in no
        // count.
        QCOMPARE(painel(t), u"1 1 0 0 0 0 0 1 0 0 2 2 7"_s);
        QCOMPARE(t->LBLPER_SS->text(), u"28,57"_s);
        // The label arrays start at 0 for state 1, so index 10 is state 11. It has 2 of the 7
        // steps, 2 / 7 = 28,57 %, and state 1 has 1 / 7 = 14,29 %. An unused state shows 0,00
        // rather than an empty label.
        QCOMPARE(t->LBLPER[10]->text(), u"28,57"_s);
        QCOMPARE(t->LBLPER[0]->text(), u"14,29"_s);
        QCOMPARE(t->LBLPER[4]->text(), u"0,00"_s);
        // The total with its "100 %" heads the panel, above the first state's row.
        QCOMPARE(t->LBLpTOTALFORN->text(), u"100 %"_s);
        QVERIFY(t->LBLTOTAL_PSE->geometry().bottom() < t->LBLTOTAL[0]->geometry().top());
        QVERIFY(t->LBLpTOTALFORN->geometry().bottom() < t->LBLPER[0]->geometry().top());
        teste::retratar(*t, u"consulta_processos_modulos"_s);
    }

    // Filter combinations against the steps found and the states panel.
    void filtrosContraPassos_data()
    {
        QTest::addColumn<QStringList>("arvore");  // subject, topic, procedure, step
        QTest::addColumn<QStringList>("filtros"); // module, form, state
        QTest::addColumn<QStringList>("passos");
        QTest::addColumn<QString>("painel");

        // The slot reads the lists by index without looking at their size, so a tree list needs
        // four entries and a filter list three, with empty strings where nothing is chosen.
        const QStringList nada{QString(), QString(), QString(), QString()};
        const QStringList semFiltro{QString(), QString(), QString()};
        QTest::newRow("nothing") << nada << semFiltro
                                 << QStringList{u"1001"_s, u"1002"_s, u"2001"_s, u"2002"_s, u"3001"_s, u"4001"_s,
                                                u"6790"_s}
                                 << u"1 1 0 0 0 0 0 1 0 0 2 2 7"_s;
        // Step 3001 is missing because its procedure has no topic and therefore no subject. Step
        // 4001 stays, as its topic 11 belongs to subject 1 although it has no form.
        QTest::newRow("subject") << QStringList{u"ACESSO"_s, QString(), QString(), QString()} << semFiltro
                                 << QStringList{u"1001"_s, u"1002"_s, u"4001"_s, u"6790"_s}
                                 << u"1 0 0 0 0 0 0 1 0 0 1 1 4"_s;
        // Topic 10 drops step 4001, which hangs under topic 11, and with it the one count in state
        // 1.
        QTest::newRow("subject and topic") << QStringList{u"ACESSO"_s, u"ENTRADA"_s, QString(), QString()}
                                           << semFiltro << QStringList{u"1001"_s, u"1002"_s, u"6790"_s}
                                           << u"0 0 0 0 0 0 0 1 0 0 1 1 3"_s;
        QTest::newRow("procedure") << QStringList{u"ACESSO"_s, u"ENTRADA"_s, u"ABRIR SESSAO"_s, QString()}
                                   << semFiltro << QStringList{u"1001"_s, u"1002"_s}
                                   << u"0 0 0 0 0 0 0 0 0 0 1 1 2"_s;
        // The chosen step 1002 has no state, so the panel shows it only in the count without state
        // and in the total.
        QTest::newRow("step") << QStringList{u"ACESSO"_s, u"ENTRADA"_s, u"ABRIR SESSAO"_s, u"SAIR"_s} << semFiltro
                              << QStringList{u"1002"_s} << u"0 0 0 0 0 0 0 0 0 0 0 1 1"_s;
        // The module is reached through the form, so 4001, which has no form, is left out, while
        // 3001 has form 325 and comes back although it has no topic.
        QTest::newRow("module") << nada << QStringList{u"FINANCEIRO"_s, QString(), QString()}
                                << QStringList{u"1001"_s, u"1002"_s, u"3001"_s, u"6790"_s}
                                << u"0 0 0 0 0 0 0 1 0 0 2 1 4"_s;
        QTest::newRow("module and form") << nada << QStringList{u"FINANCEIRO"_s, u"ABERTURA"_s, QString()}
                                         << QStringList{u"1001"_s, u"1002"_s, u"3001"_s}
                                         << u"0 0 0 0 0 0 0 0 0 0 2 1 3"_s;
        // Step 5001 has this state too but is deleted, so two steps are expected, not three.
        QTest::newRow("state") << nada << QStringList{QString(), QString(), ESTADO_11}
                               << QStringList{u"1001"_s, u"3001"_s} << u"0 0 0 0 0 0 0 0 0 0 2 0 2"_s;
        QTest::newRow("subject and state") << QStringList{u"FISCAL"_s, QString(), QString(), QString()}
                                           << QStringList{QString(), QString(), ESTADO_2} << QStringList{u"2001"_s}
                                           << u"0 1 0 0 0 0 0 0 0 0 0 0 1"_s;
        // The filters of both tabs apply together: subject and topic leave 1001, 1002 and 6790,
        // all of them in module 3, and the state then keeps 1001 alone.
        QTest::newRow("module, topic and state")
            << QStringList{u"ACESSO"_s, u"ENTRADA"_s, QString(), QString()}
            << QStringList{u"FINANCEIRO"_s, QString(), ESTADO_11} << QStringList{u"1001"_s}
            << u"0 0 0 0 0 0 0 0 0 0 1 0 1"_s;
    }
    void filtrosContraPassos()
    {
        QFETCH(QStringList, arvore);
        QFETCH(QStringList, filtros);
        QFETCH(QStringList, passos);
        QFETCH(QString, painel);
        informar();
        // The fetched lists have the same names as the helper methods and hide them in this scope,
        // which is why both calls need this->.
        this->arvore(arvore[0], arvore[1], arvore[2], arvore[3]);
        this->filtros(filtros[0], filtros[1], filtros[2]);
        // Only the row with empty lists comes through here. Erasing the state takes the filter
        // away again but leaves the search button on offer, so the search that follows covers all
        // seven steps.
        if (!t->BTPESQUISAR->isVisible()) {
            // With no filter at all, a state chosen and erased offers the search.
            escolher(t->CMBSTATUS_PROCESSO, ESTADO_11);
            QTest::mouseClick(t->BTAPAGASTUSPSE, Qt::LeftButton);
        }
        pesquisar();
        QVERIFY(svc().mensagens.vistas().empty());
        // The expected codes are in ascending order because CODIGO is the order the screen starts
        // with.
        QCOMPARE(colunaDaGrade(t->GRIDDADOS, 0), passos);
        QCOMPARE(t->CONTADOR, qint32(passos.size()));
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram selecionados >> %1 Items"_s.arg(passos.size()));
        QVERIFY(resultadoVisivel());
        QCOMPARE(t->TABGERAL->currentIndex(), int(Tela::RESULTADO));
        QVERIFY(t->BtImp->isVisible());
        QVERIFY(t->BTEXCEL->isVisible());
        // The local variable painel hides the function of that name, and :: reaches it. After a
        // search the panel counts the steps found, no longer the whole documentation.
        QCOMPARE(::painel(t), painel);
    }

    // One row as the grid shows it, and a step under no topic or form with empty cells.
    void celulasDaGrade()
    {
        informar();
        escolher(t->CMBDOC_AST, u"ACESSO"_s);
        pesquisar();
        const ui::Grade *g = t->GRIDDADOS;
        QCOMPARE(g->colunas(), 16);
        QCOMPARE(g->texto(0, 10), u"REVISÃO"_s);
        QCOMPARE(g->texto(0, 15), u"STATUS DO PROCESSO"_s);
        // Subject 1 gives 1001, 1002, 4001 and 6790 in that order under the heading row, so row 4
        // is step 6790. Its form's date 2024-01-10 is shown as 10/01/2024.
        QCOMPARE(g->textosLinha(4),
                 (QStringList{u"6790"_s, u"CONSULTAR"_s, u"67901"_s, u"CONSULTA RAPIDA"_s, u"10"_s, u"ENTRADA"_s,
                              u"1"_s, u"ACESSO"_s, u"679"_s, u"CONSULTA DOS PROCESSOS"_s, u"10/01/2024"_s, u"3"_s,
                              u"FINANCEIRO"_s, u"8"_s, u"55"_s, u"70%-OK-PRONTO -AGUARDA HOMOLOGAÇÃO E DOCUMENTAÇÃO"_s}));
        // ORFAO: a topic of subject 1, no form.
        QCOMPARE(g->textosLinha(3).mid(8, 5), (QStringList{QString(), QString(), QString(), QString(), QString()}));
        teste::retratar(*t, u"consulta_processos_resultado"_s);
    }

    void ordenarPorNome()
    {
        informar();
        escolher(t->CMBORDENAR, u"NOME"_s);
        escolher(t->CMBMODULOARVENTIS, u"FINANCEIRO"_s);
        pesquisar();
        // By code the same four steps would come as ENTRAR, SAIR, AVULSO, CONSULTAR, so this list
        // can only result from the order by name.
        QCOMPARE(colunaDaGrade(t->GRIDDADOS, 1),
                 (QStringList{u"AVULSO"_s, u"CONSULTAR"_s, u"ENTRAR"_s, u"SAIR"_s}));
    }

    // No step found: the message, the result withdrawn, the panel as it was.
    void semResultado()
    {
        informar();
        // The steps of module 6 are 2001 in state 2 and 2002 with code 99, so asking for state 11
        // leaves none.
        escolher(t->CMBMODULOARVENTIS, u"FISCAL"_s);
        escolher(t->CMBSTATUS_PROCESSO, ESTADO_11);
        pesquisar();
        QCOMPARE(svc().mensagens.vistas().size(), size_t(1));
        const teste::MensagemVista &m = svc().mensagens.vistas().front();
        QCOMPARE(m.texto, NAO_LOCALIZADO);
        QCOMPARE(m.titulo, u"ATENÇÃO"_s);
        QCOMPARE(m.icone, ui::Mensagens::Icone::Alerta);
        QVERIFY(!resultadoVisivel());
        QVERIFY(!t->BtImp->isVisible());
        QVERIFY(!t->BTEXCEL->isVisible());
        // The one row left is the headings.
        QCOMPARE(t->GRIDDADOS->linhas(), 1);
        // The counts are still those of the whole documentation, loaded when the action was
        // chosen: a search that finds nothing does not put the panel to zero.
        QCOMPARE(painel(t), u"1 1 0 0 0 0 0 1 0 0 2 2 7"_s);
    }

    // A state whose text is not found gives code 0 and finds nothing.
    void moduloSemFormularios()
    {
        informar();
        escolher(t->CMBMODULOARVENTIS, u"VAZIO"_s);
        // Module 9 exists but has no forms. Its code is taken as the filter all the same, the user
        // is told that nothing was found, and the form list is left empty.
        QCOMPARE(t->LBLCODCMS->text(), u"9"_s);
        QCOMPARE(svc().mensagens.ultimoTexto(), u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s);
        QCOMPARE(t->CMBFORMULARIO->count(), 0);
        // The modules tab is not in front here, so isVisible() would be false in either case.
        // isHidden() tells whether the list itself was hidden.
        QVERIFY(!t->CMBFORMULARIO->isHidden());
        // Erasing keeps the forms listed before, and a form then filters alone.
        escolher(t->CMBMODULOARVENTIS, u"FINANCEIRO"_s);
        // Module 3 has forms 679 and 325. The list must be filled before the erase, otherwise the
        // count after it would not show that the forms are kept.
        QCOMPARE(t->CMBFORMULARIO->count(), 2);
        QTest::mouseClick(t->BTAPAGADOR, Qt::LeftButton);
        QCOMPARE(t->LBLCODCMS->text(), QString());
        QCOMPARE(t->CMBFORMULARIO->count(), 2);
        escolher(t->CMBFORMULARIO, u"CONSULTA DOS PROCESSOS"_s);
        QCOMPARE(t->LBLCODCFS->text(), u"679"_s);
        pesquisar();
        // With the module's code erased the form is the only filter, and 6790 is the one step
        // whose procedure belongs to form 679.
        QCOMPARE(colunaDaGrade(t->GRIDDADOS, 0), QStringList{u"6790"_s});
    }

    // A change of the tree, module or form withdraws the result and the print; the
    // state filter and the erase buttons leave them.
    void mudancaRetiraResultado_data()
    {
        QTest::addColumn<QString>("mudanca");
        QTest::addColumn<bool>("retira");
        QTest::newRow("subject") << u"subject"_s << true;
        QTest::newRow("topic") << u"topic"_s << true;
        QTest::newRow("procedure") << u"procedure"_s << true;
        QTest::newRow("step") << u"step"_s << true;
        QTest::newRow("module") << u"module"_s << true;
        QTest::newRow("form") << u"form"_s << true;
        QTest::newRow("state") << u"state"_s << false;
        QTest::newRow("state erase") << u"state erase"_s << false;
        QTest::newRow("module erase") << u"module erase"_s << false;
        QTest::newRow("subject erase") << u"subject erase"_s << false;
    }
    void mudancaRetiraResultado()
    {
        QFETCH(QString, mudanca);
        QFETCH(bool, retira);
        informar();
        // These choices fill every list a row may change next: the topics of ACESSO, the
        // procedures of ENTRADA, the steps of ABRIR SESSAO and, through the module, the forms. The
        // search then finds 1001 and 1002, so there is a result to withdraw.
        arvore(u"ACESSO"_s, u"ENTRADA"_s, u"ABRIR SESSAO"_s, QString());
        filtros(u"FINANCEIRO"_s, QString(), QString());
        pesquisar();
        QVERIFY(resultadoVisivel());
        if (mudanca == u"subject")
            escolher(t->CMBDOC_AST, u"FISCAL"_s);
        else if (mudanca == u"topic")
            escolher(t->CMBDOC_TOPICO, u"SAIDA"_s);
        else if (mudanca == u"procedure")
            escolher(t->CMBDOC_PROCEDIMENTO, u"CONSULTA RAPIDA"_s);
        else if (mudanca == u"step")
            escolher(t->CMBPROCESSOS, u"ENTRAR"_s);
        else if (mudanca == u"module")
            escolher(t->CMBMODULOARVENTIS, u"FISCAL"_s);
        else if (mudanca == u"form")
            escolher(t->CMBFORMULARIO, u"ABERTURA"_s);
        else if (mudanca == u"state")
            escolher(t->CMBSTATUS_PROCESSO, ESTADO_11);
        else if (mudanca == u"state erase")
            QTest::mouseClick(t->BTAPAGASTUSPSE, Qt::LeftButton);
        else if (mudanca == u"module erase")
            QTest::mouseClick(t->BTAPAGADOR, Qt::LeftButton);
        else
            QTest::mouseClick(t->BTAPAGAR_AST, Qt::LeftButton);
        QCOMPARE(resultadoVisivel(), !retira);
        // Both buttons must follow the result tab: hidden when it is withdrawn, still offered when
        // it stays.
        QCOMPARE(t->BtImp->isHidden(), retira);
        QCOMPARE(t->BTEXCEL->isHidden(), retira);
        if (retira)
            QVERIFY(!t->BTPESQUISAR->isHidden());
    }

    // A new subject leaves no hidden procedure or step narrowing the search.
    void novoAssuntoNaoFiltraPeloEscondido()
    {
        informar();
        arvore(u"ACESSO"_s, u"ENTRADA"_s, u"ABRIR SESSAO"_s, u"SAIR"_s);
        QCOMPARE(t->textoPRC(), u"100"_s);
        // Although a step was picked in the tree, the step code comes back empty while the
        // procedure code is the tree's. The error registry relies on the same pair, as
        // falhaRegistradaComOProcedimentoDaArvore() shows.
        QCOMPARE(t->textoPSE(), QString());
        escolher(t->CMBDOC_AST, u"FISCAL"_s);
        QVERIFY(!t->FRAPROCEDIMENTO->isVisible());
        pesquisar();
        // Procedure 100 and step 1002 belong to subject 1. Had either code still been in the
        // search, subject 2 would have given no rows instead of its two steps.
        QCOMPARE(colunaDaGrade(t->GRIDDADOS, 0), (QStringList{u"2001"_s, u"2002"_s}));
        // Another action is still a step of the screen's own process.
        escolher(t->CMBSEL, u"CONSULTAR"_s);
        QCOMPARE(t->textoPSE(), u"6790"_s);
    }

    // Another action redraws the query: the tree below the subject and the form
    // filter are hidden, and their earlier choices narrow no later search.
    void novaAcaoNaoFiltraPeloEscondido()
    {
        informar();
        arvore(u"ACESSO"_s, u"ENTRADA"_s, u"ABRIR SESSAO"_s, u"SAIR"_s);
        filtros(u"FINANCEIRO"_s, u"ABERTURA"_s, QString());
        pesquisar();
        // All the choices together leave one step. This first search proves that the filters were
        // in force before the action is chosen again.
        QCOMPARE(colunaDaGrade(t->GRIDDADOS, 0), QStringList{u"1002"_s});
        escolher(t->CMBSEL, u"CONSULTAR"_s);
        QVERIFY(!t->FRATOPICO->isVisible());
        QVERIFY(!t->CMBFORMULARIO->isVisible());
        QCOMPARE(t->CMBFORMULARIO->currentText(), QString());
        QCOMPARE(t->LBLCODCFS->text(), QString());
        QCOMPARE(t->LBLCODCMS->text(), QString());
        // The state chosen and erased offers the search with no filter on screen.
        t->TABGERAL->setCurrentIndex(Tela::MODULOS);
        escolher(t->CMBSTATUS_PROCESSO, ESTADO_11);
        QTest::mouseClick(t->BTAPAGASTUSPSE, Qt::LeftButton);
        pesquisar();
        // All seven live steps come back. Any code kept from before would shorten the list: module
        // 3 alone would leave four steps, form 325 three.
        QCOMPARE(colunaDaGrade(t->GRIDDADOS, 0),
                 (QStringList{u"1001"_s, u"1002"_s, u"2001"_s, u"2002"_s, u"3001"_s, u"4001"_s, u"6790"_s}));
    }

    // Another action refills the subject list with nothing chosen: the subject
    // chosen before no longer names the catalogue printed after the next search.
    void novaAcaoNaoNomeiaOCatalogo()
    {
        informar();
        arvore(u"ACESSO"_s, u"ENTRADA"_s, QString(), QString());
        pesquisar();
        escolher(t->CMBSEL, u"CONSULTAR"_s);
        QCOMPARE(t->CMBDOC_AST->currentText(), QString());
        QCOMPARE(t->LBLLAST->text(), QString());
        QCOMPARE(t->LBLTOP->text(), QString());
        filtros(u"FINANCEIRO"_s, QString(), QString());
        pesquisar();
        QTest::mouseClick(t->BtImp, Qt::LeftButton);
        QCOMPARE(saida_.impressos.size(), size_t(1));
        QStringList textos;
        for (const auto &o : saida_.impressos.front()->textos())
            textos << o.texto;
        // The key after "PADRÃO-" starts with "+CMS" because its tree part is empty. A subject
        // still held by the screen would put "AST" in front, as in the row "subject and module" of
        // imprimirNoLayoutDosFiltros_data().
        QVERIFY(textos.contains(u"CONSULTAR    Relatorio .: PADRÃO-+CMS - Ordenadas Por .: CODIGO"_s));
        QVERIFY(textos.contains(u"MODULO .:3-FINANCEIRO"_s));
        QCOMPARE(textos.count(u"RELPSE"_s), 1);
    }

    // Another procedure lists its steps beside the code of the step chosen before,
    // until one of its own is chosen; the old code narrows no search.
    void novoProcedimentoMantemCodigoDoPasso()
    {
        informar();
        arvore(u"ACESSO"_s, u"ENTRADA"_s, u"ABRIR SESSAO"_s, u"SAIR"_s);
        QCOMPARE(t->LBLPSE_CSTA->text(), u"1002"_s);
        escolher(t->CMBDOC_PROCEDIMENTO, u"CONSULTA RAPIDA"_s);
        QCOMPARE(t->LBLPRC->text(), u"67901"_s);
        QCOMPARE(t->textoPSE(), QString());
        QCOMPARE(t->LBLPSE_CSTA->text(), u"1002"_s);
        QCOMPARE(t->CMBPROCESSOS->currentText(), QString());
        pesquisar();
        // The label still shows 1002, which belongs to procedure 100. If the search used it
        // together with procedure 67901, no step would be found.
        QCOMPARE(colunaDaGrade(t->GRIDDADOS, 0), QStringList{u"6790"_s});
        // Choosing a step of the new procedure is what finally replaces the old code in the label.
        escolher(t->CMBPROCESSOS, u"CONSULTAR"_s);
        QCOMPARE(t->LBLPSE_CSTA->text(), u"6790"_s);
    }

    // "Cancelar" goes back to the start page with the screen's own process.
    void cancelarVoltaAoInicio()
    {
        informar();
        arvore(u"ACESSO"_s, u"ENTRADA"_s, u"ABRIR SESSAO"_s, QString());
        escolher(t->CMBSTATUS_PROCESSO, ESTADO_11);
        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QVERIFY(t->FRADADOS->isVisible());
        QVERIFY(!t->TABGERAL->isVisible());
        // While the tree was in use the code was that of procedure 100. Cancelling gives back the
        // screen's own, and the state filter loses both its code and its text.
        QCOMPARE(t->textoPRC(), u"67901"_s);
        QCOMPARE(t->LBLSTATUS_PSE->text(), QString());
        QCOMPARE(t->CMBSTATUS_PROCESSO->currentText(), QString());
        QCOMPARE(t->CMBSEL->currentText(), QString());
    }

    // The export writes the title, the headings and the grid's rows.
    void exportar()
    {
        informar();
        escolher(t->CMBMODULOARVENTIS, u"FINANCEIRO"_s);
        pesquisar();
        QTest::mouseClick(t->BTEXCEL, Qt::LeftButton);
        // The path comes from the recording opener, so the export must have reached the point of
        // opening its file exactly once.
        QCOMPARE(abridor_.abertos.size(), 1);
        // A finished export withdraws its button, and the search repeated at the end brings it
        // back.
        QVERIFY(!t->BTEXCEL->isVisible());
        const std::optional<planilha::PlanilhaLida> p = planilha::lerPlanilha(abridor_.abertos.front());
        QVERIFY(p);
        QCOMPARE(p->texto(1, 2), u"DPSE-PROCESSOS DO SISTEMA ARVENTIS"_s);
        QCOMPARE(p->texto(3, 1), u"PSE"_s);
        QCOMPARE(p->texto(3, 16), u"STATUS DO PROCESSO"_s);
        for (int r = 1; r < t->GRIDDADOS->linhas(); ++r)
            for (int c = 0; c < 16; ++c)
                QCOMPARE(p->texto(r + 3, c + 1), t->GRIDDADOS->texto(r, c));
        // Module 3 gives four steps, so linhas() is 5 with the heading row and the data fill sheet
        // rows 4 to 7. Row 8 must be empty, which proves that nothing follows the last step.
        QCOMPARE(p->texto(t->GRIDDADOS->linhas() + 3, 1), QString());
        // A search that finds rows offers it again.
        pesquisar();
        QVERIFY(t->BTEXCEL->isVisible());
    }

    // The layout printed is the one the filled filters choose; success is told and
    // the print button withdrawn.
    void imprimirNoLayoutDosFiltros_data()
    {
        QTest::addColumn<QStringList>("arvore");
        QTest::addColumn<QStringList>("filtros");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("filtro");
        // The filter list has only two entries here, module and state. With one kind of filter the
        // line printed carries code and name, "1-ACESSO".
        QTest::newRow("subject") << QStringList{u"ACESSO"_s, QString(), QString()} << QStringList{QString(), QString()}
                                 << u"AST"_s << u"RELPSE"_s << u"ASSUNTO .:1-ACESSO"_s;
        // With three tree levels filled the key names all of them, while the filter line expected
        // is that of the deepest one, the procedure.
        QTest::newRow("procedure") << QStringList{u"ACESSO"_s, u"ENTRADA"_s, u"ABRIR SESSAO"_s}
                                   << QStringList{QString(), QString()} << u"AST+TOP+PRC"_s << u"RELPSE"_s
                                   << u"PROCEDIMENTO .:100-ABRIR SESSAO"_s;
        QTest::newRow("module") << QStringList{QString(), QString(), QString()}
                                << QStringList{u"FINANCEIRO"_s, QString()} << u"+CMS"_s << u"RELPSE"_s
                                << u"MODULO .:3-FINANCEIRO"_s;
        QTest::newRow("module and state") << QStringList{QString(), QString(), QString()}
                                          << QStringList{u"FINANCEIRO"_s, ESTADO_11} << u"+CMS+SPSE"_s
                                          << u"CSTAPRC"_s << u"STATUS DO PROCESSO .:"_s + ESTADO_11;
        // A tree level combined with a module leads to another layout code, and there the subject
        // is printed by its name without the code 1.
        QTest::newRow("subject and module") << QStringList{u"ACESSO"_s, QString(), QString()}
                                            << QStringList{u"FINANCEIRO"_s, QString()} << u"AST+CMS"_s
                                            << u"PDCIAFISCALRS"_s << u"ASSUNTO .:ACESSO"_s;
    }
    void imprimirNoLayoutDosFiltros()
    {
        QFETCH(QStringList, arvore);
        QFETCH(QStringList, filtros);
        QFETCH(QString, chave);
        QFETCH(QString, codigo);
        QFETCH(QString, filtro);
        informar();
        this->arvore(arvore[0], arvore[1], arvore[2], QString());
        // The second entry is the state, not the form: the form filter stays empty in all these
        // rows.
        this->filtros(filtros[0], QString(), filtros[1]);
        pesquisar();
        const int linhas = t->GRIDDADOS->linhas() - 1;
        // A layout works out positions late, after an event. Activating it here makes the export
        // button's place current, and the same call after the print does so again, so the two
        // rectangles can be compared.
        t->layout()->activate();
        const QRect exportar = t->BTEXCEL->geometry();
        QTest::mouseClick(t->BtImp, Qt::LeftButton);
        QCOMPARE(saida_.impressos.size(), size_t(1));
        const impressao::EscritorGravador &e = *saida_.impressos.front();
        QStringList textos;
        for (const auto &o : e.textos())
            textos << o.texto;
        QVERIFY(textos.contains(u"CONSULTAR    Relatorio .: PADRÃO-"_s + chave + u" - Ordenadas Por .: CODIGO"_s));
        QVERIFY(textos.contains(filtro));
        QVERIFY(textos.contains(u"EMPRESA DEMO"_s));
        // A count of 1 rather than a mere presence check also rules out a layout printed twice.
        QCOMPARE(textos.count(codigo), 1);
        QVERIFY(textos.contains(u"Foram selecionados >> %1 Items"_s.arg(linhas)));
        QCOMPARE(svc().mensagens.ultimoTexto(), u"Relatorios Impressos Com Sucesso !!!!"_s);
        QVERIFY(!t->BtImp->isVisible());
        // The other buttons stay where they were.
        t->layout()->activate();
        QCOMPARE(t->BTEXCEL->geometry(), exportar);
    }

    // Two copies are two documents; a named key of another kind has no layout: its
    // print is not offered, rather than print nothing and report a print.
    void copiasEEstatistica()
    {
        informar();
        escolher(t->CMBDOC_AST, u"ACESSO"_s);
        pesquisar();
        dialogo_.resposta = impressao::Escolha{u"LASER"_s, 2};
        QTest::mouseClick(t->BtImp, Qt::LeftButton);
        QCOMPARE(saida_.impressos.size(), size_t(2));
        // The successful print withdrew its button, so a new search is needed before the print can
        // be tried again.
        pesquisar();
        saida_.impressos.clear();
        svc().mensagens.limpar();
        escolher(t->CMBRELATORIO, u"ESTATISTICA"_s);
        QVERIFY(t->BtImp->isVisible());
        QVERIFY(!t->BtImp->isEnabled());
        dialogo_.resposta = impressao::Escolha{u"LASER"_s, 1};
        // A disabled button ignores the click. The recorded prints and messages were emptied just
        // before, so the two checks below speak of this click alone.
        QTest::mouseClick(t->BtImp, Qt::LeftButton);
        QVERIFY(saida_.impressos.empty());
        QVERIFY(svc().mensagens.vistas().empty());
        // Back to the standard kind the catalogue prints again.
        escolher(t->CMBRELATORIO, u"PADRÃO"_s);
        QVERIFY(t->BtImp->isEnabled());
        QTest::mouseClick(t->BtImp, Qt::LeftButton);
        QCOMPARE(saida_.impressos.size(), size_t(1));
        QCOMPARE(svc().mensagens.ultimoTexto(), u"Relatorios Impressos Com Sucesso !!!!"_s);
    }

    // Erasing the subject after the search leaves a key the general layout prints
    // under any kind: the print is offered again.
    void assuntoApagadoDepoisDaPesquisa()
    {
        informar();
        escolher(t->CMBDOC_AST, u"ACESSO"_s);
        pesquisar();
        escolher(t->CMBRELATORIO, u"ESTATISTICA"_s);
        QVERIFY(!t->BtImp->isEnabled());
        t->BTAPAGAR_AST->click();
        // Erasing the subject does not withdraw the result, so the print button stayed on screen
        // and only changes from disabled to enabled, with ESTATISTICA still chosen.
        QVERIFY(t->BtImp->isEnabled());
    }

    // A cancelled printer choice prints nothing and the program goes on.
    void cancelarImpressora()
    {
        informar();
        escolher(t->CMBDOC_AST, u"ACESSO"_s);
        pesquisar();
        dialogo_.resposta.reset();
        QTest::mouseClick(t->BtImp, Qt::LeftButton);
        QVERIFY(saida_.impressos.empty());
        QVERIFY(svc().mensagens.vistas().empty());
        QVERIFY(!svc().encerramento.encerrada());
        // A successful print hides this button, but a cancelled one leaves it, so the user can try
        // again without a new search.
        QVERIFY(t->BtImp->isVisible());
        // And the screen still works.
        dialogo_.resposta = impressao::Escolha{u"LASER"_s, 1};
        QTest::mouseClick(t->BtImp, Qt::LeftButton);
        QCOMPARE(saida_.impressos.size(), size_t(1));
    }

    // A failure is recorded under the failing procedure's tag and name, with the
    // procedure chosen in the tree and no step once one was chosen there; the
    // program then ends.
    void falhaRegistradaComOProcedimentoDaArvore_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("pse");
        QTest::addColumn<QString>("prc");
        // The registry writes an empty step as 1.
        QTest::newRow("search") << u"arventis18_modulo"_s << u"search"_s << u"D147061"_s
                                << u"CARREGAR_GRIDPROCESSO"_s << u"1"_s << u"100"_s;
        QTest::newRow("module") << u"arventis18_formulario"_s << u"module"_s << u"S113050"_s
                                << u"CARREGAR_FORMULARIO"_s << u"1"_s << u"100"_s;
        // Here the failure comes with the first choice in the tree, before the tree has a
        // procedure, so the record still names the screen's own step 6790 and procedure 67901.
        QTest::newRow("subject") << u"arventis_doc_ast_topico"_s << u"subject"_s << u"S-0679-00005"_s
                                 << u"CMBDOC_AST_Click"_s << u"6790"_s << u"67901"_s;
    }
    void falhaRegistradaComOProcedimentoDaArvore()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, acao);
        QFETCH(QString, codigo);
        QFETCH(QString, nome);
        QFETCH(QString, pse);
        QFETCH(QString, prc);
        informar();
        // The tree is filled while all tables are in place. The subject row leaves it alone,
        // because choosing the subject is the action that has to fail.
        if (acao != u"subject")
            arvore(u"ACESSO"_s, u"ENTRADA"_s, u"ABRIR SESSAO"_s, QString());
        teste::limparRegistroErros();
        // Renaming the table makes the next query on it fail in the database itself. The log is
        // emptied just before, so the one row read later belongs to this failure.
        teste::renomearTabelaDoc(tabela, u"tabela_fora"_s);
        if (acao == u"search")
            pesquisar();
        else if (acao == u"module")
            escolher(t->CMBMODULOARVENTIS, u"FINANCEIRO"_s);
        else
            escolher(t->CMBDOC_AST, u"ACESSO"_s);
        // The name is restored before the first check: a failed check leaves the function at once,
        // and the tests after it would then run without the table.
        teste::renomearTabelaDoc(u"tabela_fora"_s, tabela);
        QVERIFY(svc().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), codigo);
        QCOMPARE(r.primeira().texto(u"ERRO"), nome);
        QCOMPARE(r.primeira().texto(u"PSE"), pse);
        QCOMPARE(r.primeira().texto(u"PRC"), prc);
    }

    void sairFecha()
    {
        abrir();
        QTest::mouseClick(t->BTSAIR, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Either outcome counts as closed. If the window was deleted, the pointer is null after
        // the pending deletions ran; if it was only hidden, it must not be visible.
        QVERIFY(t.isNull() || !t->isVisible());
        // Leaving the query closes this window only. The end of the program is kept for failures.
        QVERIFY(!svc().encerramento.encerrada());
    }
};

// The class uses Q_OBJECT inside a .cpp, so the code moc generates for it has to be included here,
// after the full class definition.
ARV_TEST_MAIN(tst_SisFrmAjudaCstaPsePrc)
#include "tst_sis_frmajuda_csta_pseprc.moc"
