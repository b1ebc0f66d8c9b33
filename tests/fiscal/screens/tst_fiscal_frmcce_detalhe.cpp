// The NF-e consultation on the demo fiscal file, opened through its opener and
// driven through its widgets.
#include "fiscal/screens/correction_letter/fiscal_frmcce_detalhe.h"

#include "core/print/escolha_impressora.h"
#include "core/print/escritor_gravador.h"
#include "core/print/impressoras.h"
#include "core/ui/grade.h"
#include "fiscal/screens/annexes/fiscal_frmnfe_anexo_detalhe_produtos.h"
#include "fiscal/screens/document_view/painel_item_selecionado.h"
#include "fiscal/screens/view_grids/painel_itens_pedido.h"

#include "banco_teste.h"
#include "folhas_teste.h"
#include "registro_teste.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace arv;
using namespace arv::fiscal;
using namespace Qt::Literals::StringLiterals;
using teste::Servicos;
using Tela = FISCAL_FRMCCe_DETALHE;

namespace {

// Runs a script on the arventis database. A script may hold several statements, which the tests
// use to change a record and clear a leftover in one call; the arventis_doc database is addressed
// directly where it is needed.
void executar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(u"arventis"_s, sql);
}

// Puts back the records that tests change without undoing it themselves: the goods issue type, the
// billing totals, the DANFE text, the received key and the steps of the consultation. It runs
// before each test and once at the end, so a test that stops at a failed check does not pass its
// changes on.
void restaurar()
{
    // INSERT IGNORE brings the DANFE text back after textoDaTabelaOuFixo deleted it, and does
    // nothing when the row is still there.
    executar(uR"(
UPDATE DEREC_RMX SET IDtRMX = 1 WHERE RMX = 8180;
UPDATE fatlog_faturamento SET vTotSegurado = NULL, vTotEntrega = NULL, vTotTransp = NULL WHERE nFat = 8180;
INSERT IGNORE INTO fiscalztr_nfe_danfe (tpImp, TIPO_IMPRESSAO, SIT_REG) VALUES (1, '1-DANFE NORMAL, RETRATO', 'E');
UPDATE fiscal_arqlf_nfe_terceiro_chave SET cDV = NULL, cNF = NULL WHERE IDdDFe = 8126;
)"_s);
    // The steps of process 68801 are switched on again first, and then those added by passo879 and
    // teclas are removed, which leaves the option list with the entries that abreVazia expects.
    teste::BancoTeste::atual().executarScript(u"arventis_doc"_s, uR"(
UPDATE arventis_doc_pse_processo SET SIT_REG = 'E' WHERE PRC = 68801;
DELETE FROM arventis_doc_pse_processo WHERE PSE = 879 AND PRC = 68801;
DELETE FROM arventis_doc_pse_processo WHERE PSE IN (88901, 88902) AND PRC = 68801;
)"_s);
}

// The entries in the order shown, so that comparisons cover the order of a list as well as its
// content.
QStringList itens(const QComboBox *c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

// Offers a single printer whatever the name of the class says. The scripted choices use the same
// name, IMPRESSORA, and no printer of the machine takes part.
class SemImpressoras final : public impressao::ListaImpressoras {
public:
    QStringList nomes() const override { return {u"IMPRESSORA"_s}; }
};

// Takes the place of the real output: it runs the document function on a new recorder and keeps
// the recorder. The number of entries is thus the number of times a document was sent out, and the
// printer name passed along is ignored.
class SaidaGravadora final : public impressao::Saida {
public:
    void imprimir(const impressao::Documento &documento, const QString &) override
    {
        auto e = std::make_unique<impressao::EscritorGravador>();
        documento(*e);
        impressos.push_back(std::move(e));
    }
    // Owns the recorders. init empties it, so indexes count from the first print of the current
    // test.
    std::vector<std::unique_ptr<impressao::EscritorGravador>> impressos;
};

// Answers the printer dialog without showing it, so a test is not held up by a modal window.
class DialogoRoteirizado final : public impressao::DialogoImpressora {
public:
    std::optional<impressao::Escolha> escolher(const QString &, QWidget *) override { return resposta; }
    // An empty value stands for a dialog that was cancelled; a filled one gives the printer and
    // the number of copies. The value stays from one test to the next, so a test that prints sets
    // it first.
    std::optional<impressao::Escolha> resposta;
};

} // namespace

// Opens the screen anew for each test and works it through its own widgets, with messages,
// windows, printer dialog and output replaced by recording ones. A test that changes records does
// so before the search, because the search is what reads them, and one that changes the steps has
// to open the screen again.
class tst_FiscalFrmcceDetalhe : public QObject {
    Q_OBJECT

    db::Sessao sessao_;
    // The screen under test. cleanup deletes it, and tests that need a second opening delete it
    // themselves and set it to null before they call abrir.
    Tela *t = nullptr;
    SemImpressoras impressoras_;
    SaidaGravadora saida_;
    DialogoRoteirizado dialogo_;

    // Goes through the public opener, as a menu would, and picks the window up from the navigator.
    void abrir()
    {
        // The list of opened windows is emptied first, so that the last one in it can only be the
        // window opened here.
        Servicos::atual().navegador.limpar();
        abrirFiscalFrmCceDetalhe(sessao_, nullptr);
        t = qobject_cast<Tela *>(Servicos::atual().navegador.ultima());
        QVERIFY(t);
        // The visibility checks ask isVisible, which is false for children of a window that has
        // not been shown.
        t->show();
    }

    // Reads a caption by the name of its label, which lets the tests go through labels in a loop
    // without a member for each.
    QString rotulo(const char *nome) const { return t->legendaDe(QString::fromLatin1(nome)); }

    // Performs a whole search: choose the option, choose the issue kind, enter the number, press
    // Enter. An empty issue kind leaves the choice the option brought with it, which is own issue.
    void buscar(const QString &opcao, const QString &tipo, const QString &numero)
    {
        teste::escolher(t->CMBSEL, opcao);
        if (!tipo.isEmpty())
            teste::escolher(t->CMBOPCAO, tipo);
        // The text is set in one go and does not pass through key presses, so the filter tested in
        // teclas has no say here. This is how numbers with a minus or letters get into the box, as
        // if pasted.
        t->TXTNUMERO->setText(numero);
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
    }

    // A button the screen does not have counts as not visible, so a wrong name passes in a check
    // for absence; quadrosPorModo guards against this by requiring each control to exist.
    bool visivel(const char *botao) const
    {
        QPushButton *b = t->botaoVista(QString::fromLatin1(botao));
        return b && b->isVisible();
    }

    // A control of the screen by name: the search area's, or a frame of a tab
    // page, which counts as shown only with its tab offered.
    QWidget *controle(const QString &nome) const
    {
        // Tries the named child widgets first and then the screen's own lookup of frames. The
        // result is null when neither knows the name.
        if (QWidget *w = t->findChild<QWidget *>(nome))
            return w;
        return t->quadro(nome);
    }
    bool mostrado(const QString &nome) const
    {
        QWidget *w = controle(nome);
        if (!w)
            return false;
        // A frame on a page that is not the current one is hidden by the tab widget, so isVisible
        // would call it absent. The loop finds the page that holds the control and asks three
        // things: the tab set is shown, that tab is offered, and the control would be visible once
        // its page is.
        for (int i = 0; i < t->TABGERAL->count(); ++i)
            if (t->TABGERAL->widget(i)->isAncestorOf(w))
                return t->TABGERAL->isVisible() && t->TABGERAL->isTabVisible(i)
                       && w->isVisibleTo(t->TABGERAL->widget(i));
        // Reached for controls outside the tab pages, including the tab set itself, for which
        // plain visibility is the right question.
        return w->isVisible();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A fixed session. The company name is unlike those in the demo register, so later tests
        // can tell when a party was filled from the session and not from a table.
        sessao_.CUS = 1;
        sessao_.usuario = u"DEMO"_s;
        sessao_.cRSS = 1;
        sessao_.empresa = u"EMPRESA DA SESSAO"_s;
        sessao_.data = QDate(2026, 12, 1);
        teste::BancoTeste &banco = teste::BancoTeste::atual();
        // Loaded once for the whole run, in the order listed. The tests share these records, which
        // is why changes to them are undone.
        for (const char *arquivo :
             {"db/demo/arventis/0110_contas.sql", "db/demo/arventis/0120_demo.sql", "db/demo/arventis/0130_produtos.sql",
              "db/demo/arventis/1400_partes.sql", "db/demo/arventis/1500_clientes_fornecedores.sql",
              "db/demo/arventis/2700_previsao_pagamento.sql", "db/demo/arventis/7300_frete.sql",
              "db/demo/arventis/8030_documentos_fiscais.sql", "db/demo/arventis/8060_grades_itens_nota.sql",
              "db/demo/arventis/8120_consulta_documento_fiscal.sql", "db/demo/arventis/8150_anexos_nfe.sql",
              "db/demo/arventis/8180_nfe_propria_saida.sql"})
            banco.carregarArquivo(u"arventis"_s, QString::fromLatin1(arquivo));
        // The replacements are members of this object and are handed over by address. They stay in
        // place for the run and are taken out in cleanupTestCase, before the object and its
        // members go away.
        impressao::ListaImpressoras::instalar(&impressoras_);
        impressao::Saida::instalar(&saida_);
        impressao::DialogoImpressora::instalar(&dialogo_);
    }
    void cleanupTestCase()
    {
        // The demo records are put back for whatever runs after this class on the same database.
        restaurar();
        impressao::ListaImpressoras::instalar(nullptr);
        impressao::Saida::instalar(nullptr);
        impressao::DialogoImpressora::instalar(nullptr);
    }
    void init()
    {
        // Comes before the opening, because the screen fills its option list from the step table
        // while it opens.
        restaurar();
        // Messages and the shutdown flag of the preceding test are cleared, so a check for "no
        // message" speaks of this test alone.
        Servicos::atual().limpar();
        saida_.impressos.clear();
        abrir();
    }
    void cleanup()
    {
        // Windows opened from the screen, such as the product annex, go first. The entry of the
        // screen itself is passed over here, since it is deleted apart below.
        for (QDialog *d : Servicos::atual().navegador.abertas())
            if (d && d != t) {
                // With deletion on close switched off, the explicit delete is the one place where
                // the window is freed.
                d->setAttribute(Qt::WA_DeleteOnClose, false);
                delete d;
            }
        if (t) {
            t->setAttribute(Qt::WA_DeleteOnClose, false);
            delete t;
            t = nullptr;
        }
        // A test that provokes a recorded failure has to clear the shutdown flag itself. Left set
        // in another test, it means that an unexpected error ended the program, even when the
        // test's own checks passed.
        QVERIFY(!Servicos::atual().encerramento.encerrada());
    }

    // "AJUDA" opens the help window with nothing of the screen's own: it gets the
    // last title handed over in the run.
    void ajuda_data() { teste::linhasDoUltimoTitulo(); }
    void ajuda()
    {
        QFETCH(QString, ultimo);
        // Has to exist before the screen is built again, since the screen made by init was created
        // without a help window on hand.
        const teste::AjudaContada ajuda;
        // Made again now that a help window is handed over.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        delete t;
        t = nullptr;
        abrir();
        QPushButton *b = t->botaoVista(u"BTAJUDA"_s);
        QVERIFY(b && b->isVisible() && b->isEnabled());
        QCOMPARE(teste::tituloDaAjuda(ajuda, b, ultimo), ultimo);
        // One click has to open exactly one help window; a button connected twice would still show
        // the right title.
        QCOMPARE(ajuda.aberturas, 1);
    }

    // The state before anything is chosen: option list and hint shown, search area and tabs
    // hidden, and the buttons that need a document absent.
    void abreVazia()
    {
        QCOMPARE(t->windowTitle(), u"CONSULTA - NOTA FISCAL"_s);
        QCOMPARE(t->CFS, 688);
        QCOMPARE(t->LBLSELECAO, u"DETALHE CCe"_s);
        // The process number under which the steps are stored, the same one restaurar and
        // semPassos use to reach them.
        QCOMPARE(t->textoPRC(), u"68801"_s);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(itens(t->CMBSEL),
                 (QStringList{u"CCENFe"_s, u"CONSULTA NFe"_s, u"NFCe"_s, u"NFSe"_s, u"PRENOTA FISCAL"_s}));
        QVERIFY(t->FRAOPCAO->isVisible());
        QVERIFY(!t->FRAPESQUISA->isVisible());
        QVERIFY(!t->TABGERAL->isVisible());
        QCOMPARE(t->LBLAJUDA->text(), u"SELECIONE A OPÇÃO DE CONSULTA E SIGA AS INSTRUÇOES DA TELA DE AJUDA"_s);
        // The empty grid already has its sixteen columns and a heading in row 0, but no data rows.
        // Row numbers used with texto therefore start at 1 for data.
        QCOMPARE(t->GRIDDADOS->colunas(), 16);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        QCOMPARE(t->GRIDDADOS->texto(0, 3), u"PROTOCOLO COLETA "_s);
        QVERIFY(visivel("BTSAIR"));
        teste::retratar(*t, u"cce_inicio"_s);
        for (const char *b : {"BTCANCELAR", "BTRPROD", "BTDANFE", "BTXML", "BTPDF"})
            QVERIFY2(!visivel(b), b);
        // A click on the empty pick-up grid before a number shows nothing.
        QTest::mouseClick(t->GRIDDADOS->viewport(), Qt::LeftButton);
        // griddadosMostraDeNovo shows that the same click displays a document once a number has
        // been entered. Here no number exists yet, so the process stays at INICIAR and no message
        // comes up.
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
    }

    // What each mode shows: the option area, the search area, the pick-up grid,
    // the status strip, the tab set with its frames, and the buttons.
    void quadrosPorModo_data()
    {
        QTest::addColumn<QString>("opcao");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("numero"); // empty: no search
        QTest::addColumn<bool>("cliqueColeta");
        QTest::addColumn<QStringList>("mostrados");
        // Three parts make up the expectations: what is present in each mode, what a displayed
        // document adds, and the buttons of the NF-e consultation. The option and search areas are
        // missing from the document part on purpose, because they must give way to the tabs.
        const QStringList sempre{u"GRIDDADOS"_s, u"BTSAIR"_s, u"BTAJUDA"_s};
        const QStringList documento = sempre + QStringList{u"FRAMOSTRA"_s, u"TABGERAL"_s, u"FRAPRENOTA_RMX"_s,
                                                          u"FRAFISCAL"_s, u"FRATRANSPORTE"_s, u"FRADADOSAD"_s,
                                                          u"BTCANCELAR"_s};
        QTest::newRow("start") << QString() << QString() << QString() << false
                               << sempre + QStringList{u"FRAOPCAO"_s, u"LBLAJUDA"_s};
        QTest::newRow("option chosen") << u"CONSULTA NFe"_s << QString() << QString() << false
                                       << sempre + QStringList{u"FRAOPCAO"_s, u"FRAPESQUISA"_s, u"CMBOPCAO"_s,
                                                               u"BTCANCELAR"_s};
        const QStringList botoesNfe{u"BTRPROD"_s, u"BTDANFE"_s, u"BTXML"_s, u"BTPDF"_s};
        // Own and received documents expect the same frames; the frame for RMX is shown for a
        // received one as well, and the one for RMR for neither.
        QTest::newRow("own NF-e shown") << u"CONSULTA NFe"_s << u"EMISSÃO PROPRIA"_s << u"8180"_s << false
                                        << documento + botoesNfe;
        QTest::newRow("received NF-e shown") << u"CONSULTA NFe"_s << u"EMISSÃO TERCEIRO"_s << u"8126"_s << false
                                             << documento + botoesNfe;
        // A pre-note shows the same frames as an NF-e, but without DANFE, XML, PDF and product
        // list.
        QTest::newRow("pre-note shown") << u"PRENOTA FISCAL"_s << u"EMISSÃO PROPRIA"_s << u"8181"_s << false
                                        << documento;
        // The search has already shown the document when the grid is clicked, so this row checks
        // that displaying it a second time leaves the same controls in view.
        QTest::newRow("shown again by the pick-up grid")
            << u"CONSULTA NFe"_s << u"EMISSÃO PROPRIA"_s << u"8180"_s << true << documento + botoesNfe;
    }
    void quadrosPorModo()
    {
        QFETCH(QString, opcao);
        QFETCH(QString, tipo);
        QFETCH(QString, numero);
        QFETCH(bool, cliqueColeta);
        QFETCH(QStringList, mostrados);
        // Three ways to reach a mode: a full search when there is a number, the option alone when
        // there is none, and nothing for the start.
        if (!numero.isEmpty())
            buscar(opcao, tipo, numero);
        else if (!opcao.isEmpty())
            teste::escolher(t->CMBSEL, opcao);
        if (cliqueColeta)
            QTest::mouseClick(t->GRIDDADOS->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        // The complete set of controls looked at, including some no row expects, such as
        // FRAPRENOTA_RMR and FRACOLETA. Being absent from a row's list thus means that the control
        // must be hidden.
        const QStringList todos{u"FRAOPCAO"_s, u"FRAPESQUISA"_s, u"CMBOPCAO"_s, u"LBLAJUDA"_s, u"GRIDDADOS"_s,
                                u"FRAMOSTRA"_s, u"TABGERAL"_s, u"FRAPRENOTA_RMR"_s, u"FRAPRENOTA_RMX"_s,
                                u"FRAFISCAL"_s, u"FRATRANSPORTE"_s, u"FRATRANSPORTADORA"_s, u"FRACOLETA"_s,
                                u"FRADADOSAD"_s, u"BTSAIR"_s, u"BTCANCELAR"_s, u"BTAJUDA"_s, u"BTDANFE"_s,
                                u"BTXML"_s, u"BTPDF"_s, u"BTRPROD"_s};
        QStringList errados;
        for (const QString &nome : todos) {
            // mostrado gives false for an unknown control, so without this check a renamed one
            // would pass wherever it is expected to be hidden.
            QVERIFY2(controle(nome), qPrintable(nome));
            // Mismatches are collected by name and compared once, so a failure names the controls
            // concerned instead of stopping at the first.
            if (mostrado(nome) != mostrados.contains(nome))
                errados << nome;
        }
        QCOMPARE(errados, QStringList());
        if (!numero.isEmpty()) {
            // The pick-up grid keeps the tab set its room.
            QVERIFY(t->GRIDDADOS->height() < t->TABGERAL->height());
            // The picture is named after the data row, with blanks turned to underscores: "own
            // NF-e shown" becomes cce_modo_own_NF-e_shown.
            teste::retratar(*t, u"cce_modo_%1"_s.arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_')));
        }
    }

    void opcoes_data()
    {
        // The prompt and the message depend on the option. The three options that are not
        // available still open the search area and ask for a number, but tell so in a message.
        QTest::addColumn<QString>("opcao");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("NF-e step 879") << u"CONSULTA NFe"_s << u"INFORME A NFe E TECLE ENTER"_s << QString();
        QTest::newRow("pre-note") << u"PRENOTA FISCAL"_s << u"INFORME A PRENOTA E TECLE ENTER"_s << QString();
        for (const QString &o : {u"NFCe"_s, u"NFSe"_s, u"CCENFe"_s})
            QTest::newRow(qPrintable(o)) << o << u"INFORME O NR  TECLE ENTER"_s
                                         << u"CONSULTA NÃO DISPONIVEL - NESTA VERSAO"_s;
    }
    void opcoes()
    {
        QFETCH(QString, opcao);
        QFETCH(QString, prompt);
        QFETCH(QString, mensagem);
        teste::escolher(t->CMBSEL, opcao);
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QCOMPARE(t->LBLMOSTRAOS->text(), prompt);
        // The NF-e consultation puts the number box first in the tab order: right
        // after the window itself, ahead of the option list.
        if (opcao == u"CONSULTA NFe")
            QCOMPARE(t->nextInFocusChain(), static_cast<QWidget *>(t->TXTNUMERO));
        // An empty expectation means that no message was shown, as for the two options that are
        // available.
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), mensagem);
        QVERIFY(t->FRAPESQUISA->isVisible());
        QCOMPARE(itens(t->CMBOPCAO), (QStringList{u"EMISSÃO PROPRIA"_s, u"EMISSÃO TERCEIRO"_s}));
        QCOMPARE(t->CMBOPCAO->currentText(), u"EMISSÃO PROPRIA"_s);
        QVERIFY(visivel("BTSAIR"));
        QVERIFY(visivel("BTCANCELAR"));
        QVERIFY(!visivel("BTRPROD"));
        // An option chosen again brings the issue kind back to own issue.
        teste::escolher(t->CMBOPCAO, u"EMISSÃO TERCEIRO"_s);
        // The issue kind is 0 for own and 1 for received. It is first moved off its default, so
        // that the reset by choosing the option again can be seen.
        QCOMPARE(t->emissorEscolhido(), std::optional<int>(1));
        teste::escolher(t->CMBSEL, opcao);
        QCOMPARE(t->CMBOPCAO->currentText(), u"EMISSÃO PROPRIA"_s);
        QCOMPARE(t->emissorEscolhido(), std::optional<int>(0));
    }

    // Step 879 is the NF-e consultation whatever the option's name.
    void passo879()
    {
        // Step 879 is entered under the name NFSe, which as an ordinary option is answered with
        // the message that it is not available. If the screen went by the name, this test would
        // get that message.
        teste::BancoTeste::atual().executarScript(u"arventis_doc"_s, uR"(
UPDATE arventis_doc_pse_processo SET SIT_REG = 'X' WHERE PSE = 8362;
INSERT INTO arventis_doc_pse_processo (PSE, SEL, PRC, SIT_REG) VALUES (879, 'NFSe', 68801, 'E');
)"_s);
        QTest::mouseClick(t->botaoVista(u"BTSAIR"), Qt::LeftButton);
        // The option list is read at opening, so the changed step table takes effect with a new
        // window.
        delete t;
        t = nullptr;
        abrir();
        teste::escolher(t->CMBSEL, u"NFSe"_s);
        // Confirms that the step chosen is 879 itself and not another one with the same name,
        // before the prompt is taken as proof.
        QCOMPARE(t->textoPSE(), u"879"_s);
        QCOMPARE(t->LBLMOSTRAOS->text(), u"INFORME A NFe E TECLE ENTER"_s);
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
        t->TXTNUMERO->setText(u"8180"_s);
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        QCOMPARE(rotulo("LBLNR_FISCAL"), u"8180"_s);
        QVERIFY(visivel("BTRPROD"));
    }

    void semPassos()
    {
        // Takes every step of the process out of use, which leaves the new window nothing to list.
        teste::BancoTeste::atual().executarScript(
            u"arventis_doc"_s, u"UPDATE arventis_doc_pse_processo SET SIT_REG = 'X' WHERE PRC = 68801;"_s);
        delete t;
        t = nullptr;
        // Clears what the first opening left, so the message checked below can come only from the
        // second.
        Servicos::atual().limpar();
        abrir();
        QCOMPARE(t->CMBSEL->count(), 0);
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s);
    }

    // The column fiscal holds the number expected on the screen, and an empty one marks a search
    // that must be refused. The message column is checked in both cases.
    void busca_data()
    {
        QTest::addColumn<QString>("opcao");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("fiscal"); // shown; empty: refused
        QTest::addColumn<QString>("mensagem");
        const QString naoLocalizado = u"Documento Fiscal Não Localizado nos Arquivos Fiscais "_s;
        QTest::newRow("own NF-e") << u"CONSULTA NFe"_s << u"EMISSÃO PROPRIA"_s << u"8180"_s << u"8180"_s << QString();
        QTest::newRow("received NF-e") << u"CONSULTA NFe"_s << u"EMISSÃO TERCEIRO"_s << u"8126"_s << u"8126"_s
                                       << QString();
        // The expected text is the number itself, so this row shows that a repeated number leads
        // to a displayed document without a message and is not refused as ambiguous.
        QTest::newRow("a number used twice: the first") << u"CONSULTA NFe"_s << u"EMISSÃO TERCEIRO"_s << u"8124"_s
                                                        << u"8124"_s << QString();
        // Document 8180 exists, but as an own issue. The issue kind is part of the search, so the
        // number alone does not find it here.
        QTest::newRow("an own number among the received") << u"CONSULTA NFe"_s << u"EMISSÃO TERCEIRO"_s
                                                           << u"8180"_s << QString() << naoLocalizado;
        QTest::newRow("not found") << u"CONSULTA NFe"_s << u"EMISSÃO PROPRIA"_s << u"999999"_s << QString()
                                   << naoLocalizado;
        QTest::newRow("pre-note") << u"PRENOTA FISCAL"_s << u"EMISSÃO PROPRIA"_s << u"8181"_s << u"8181"_s
                                  << QString();
        // The message about the option stays the last one, because the search that follows finds
        // document 8180 and adds none. The issue kind is left empty and so remains own issue.
        QTest::newRow("unavailable option: the NF-e check still runs")
            << u"NFSe"_s << QString() << u"8180"_s << u"8180"_s << u"CONSULTA NÃO DISPONIVEL - NESTA VERSAO"_s;
    }
    void busca()
    {
        QFETCH(QString, opcao);
        QFETCH(QString, tipo);
        QFETCH(QString, numero);
        QFETCH(QString, fiscal);
        QFETCH(QString, mensagem);
        buscar(opcao, tipo, numero);
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), mensagem);
        // The tab set serves as the sign that a document was accepted; it must stay hidden on a
        // refusal, and the number label empty.
        QCOMPARE(t->TABGERAL->isVisible(), !fiscal.isEmpty());
        QCOMPARE(rotulo("LBLNR_FISCAL"), fiscal);
        if (fiscal.isEmpty()) {
            QVERIFY(t->FRAPESQUISA->isVisible()); // the search area stays
            return;
        }
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QCOMPARE(t->TABGERAL->currentIndex(), 0);
        QVERIFY(t->FRAMOSTRA->isVisible());
        // The button to cancel is there for each displayed document, while the four checked next
        // follow the option and not the document: 8180 found through NFSe does not get them.
        QVERIFY(visivel("BTCANCELAR"));
        // DANFE, XML, PDF and the product list with the NF-e consultation's document only.
        for (const char *b : {"BTRPROD", "BTDANFE", "BTXML", "BTPDF"})
            QVERIFY2(visivel(b) == (opcao == u"CONSULTA NFe"), b);
    }

    void prenotaEstornada()
    {
        // Pre-note 8127 is refused with a message of its own making, whose wording is not fixed
        // here; what counts is that one appears and that nothing of the document is shown.
        buscar(u"PRENOTA FISCAL"_s, u"EMISSÃO PROPRIA"_s, u"8127"_s);
        QVERIFY(!Servicos::atual().mensagens.ultimoTexto().isEmpty());
        QVERIFY(!t->TABGERAL->isVisible());
        QCOMPARE(rotulo("LBLNR_FISCAL"), QString());
    }

    void teclas_data()
    {
        QTest::addColumn<QString>("opcao");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("caixa");
        // Digits and a capital P always; comma and point never; other keys only
        // for a part's serial or the KUV number.
        for (const QString &o : {u"CONSULTA NFe"_s, u"PRENOTA FISCAL"_s}) {
            // From 81a8P0p the small a and the small p are dropped and the capital P is kept,
            // which leaves 818P0.
            QTest::newRow(qPrintable(o + u" letters"_s)) << o << u"81a8P0p"_s << u"818P0"_s;
            QTest::newRow(qPrintable(o + u" other keys"_s)) << o << u"8-1 8/0"_s << u"8180"_s;
            QTest::newRow(qPrintable(o + u" comma and point"_s)) << o << u"81,8.0"_s << u"8180"_s;
            // The box stops at the largest signed 32-bit value, 2147483647. Here the first ten
            // digits are exactly that value, so the eleventh, a 9, is refused.
            QTest::newRow(qPrintable(o + u" overlong"_s)) << o << u"21474836479"_s << u"2147483647"_s;
            // The first nine digits pass. The tenth would make 2147483648, one above the limit,
            // and is dropped, so 214748364 remains.
            QTest::newRow(qPrintable(o + u" beyond 32 bits"_s)) << o << u"2147483648"_s << u"214748364"_s;
        }
        for (const QString &o : {u"SERIE PECA"_s, u"KUV 52S"_s}) {
            // These two options take letters in both cases, the minus, the slash and the like as
            // typed, and have no digit limit in play here. Comma and point are dropped for them
            // too.
            QTest::newRow(qPrintable(o + u" letters"_s)) << o << u"81a8P0p-x/"_s << u"81a8P0p-x/"_s;
            QTest::newRow(qPrintable(o + u" comma and point"_s)) << o << u"81,8.0"_s << u"8180"_s;
        }
    }
    void teclas()
    {
        QFETCH(QString, opcao);
        QFETCH(QString, digitado);
        QFETCH(QString, caixa);
        if (opcao == u"SERIE PECA" || opcao == u"KUV 52S") {
            // These options are not among the demo steps. They are added under step numbers of
            // their own, which restaurar removes, and the screen is opened again to list them.
            teste::BancoTeste::atual().executarScript(u"arventis_doc"_s, uR"(
INSERT INTO arventis_doc_pse_processo (PSE, SEL, PRC, SIT_REG) VALUES (88901, 'SERIE PECA', 68801, 'E'),
  (88902, 'KUV 52S', 68801, 'E');
)"_s);
            delete t;
            t = nullptr;
            abrir();
        }
        teste::escolher(t->CMBSEL, opcao);
        t->TXTNUMERO->setFocus();
        // Typed key by key, unlike the text set in buscar, because the filter works on single key
        // presses.
        QTest::keyClicks(t->TXTNUMERO, digitado);
        QCOMPARE(t->TXTNUMERO->text(), caixa);
        // Enter in an empty box does nothing.
        t->TXTNUMERO->clear();
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        // The process would move on to SEL after a search that finds something, and a refusal
        // would bring a message; staying at INFORMAR shows that the Enter started no display.
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
    }

    // The revenue shown is the document's live posting's, not that of a posting
    // deleted before it was posted again.
    void receitaDaPostagemViva()
    {
        // The lowest revenue number is the posting made first. It is marked X below, and a later
        // one with the number 818002 and the value 321.45 takes its place as the live one.
        const QString primeira =
            teste::valor(u"SELECT MIN(NR_RECEITA) FROM fin_receita WHERE NR_FISCAL = 8180"_s);
        QVERIFY(!primeira.isEmpty());
        // The former state is kept so that it can be written back exactly, whatever it was.
        const QString situacao = teste::valor(u"SELECT SIT_REG FROM fin_receita WHERE NR_RECEITA = %1"_s.arg(primeira));
        // The delete ahead of the insert removes an 818002 that an interrupted run may have left,
        // which would otherwise be in the way of the new row.
        executar(u"UPDATE fin_receita SET SIT_REG = 'X' WHERE NR_RECEITA = %1;"
                 "DELETE FROM fin_receita WHERE NR_RECEITA = 818002;"
                 "INSERT INTO fin_receita (NR_RECEITA, NR_FISCAL, vRECEITA, SIT_REG) VALUES "
                 "(818002, 8180, 321.45, 'E')"_s.arg(primeira));
        // Runs when the test leaves its scope, also at a failed comparison, which returns at once.
        // restaurar does not cover the revenue table, so this is the one place where it is put
        // back.
        const auto voltar = qScopeGuard([&] {
            executar(u"DELETE FROM fin_receita WHERE NR_RECEITA = 818002;"
                     "UPDATE fin_receita SET SIT_REG = '%1' WHERE NR_RECEITA = %2"_s.arg(situacao, primeira));
        });
        buscar(u"CONSULTA NFe"_s, u"EMISSÃO PROPRIA"_s, u"8180"_s);
        QCOMPARE(rotulo("LBLNR_DF"), u"008180"_s);
        QCOMPARE(rotulo("LBLvReceita"), u"321,45"_s);
    }

    // The full display of an own exit, NF-e 8180: codes with their texts, the key, totals,
    // parties, items and goods issue. Values are compared as shown, so dates read 20/11/2026 and
    // amounts have a point for thousands and a comma for decimals.
    void exibicaoPropria()
    {
        buscar(u"CONSULTA NFe"_s, u"EMISSÃO PROPRIA"_s, u"8180"_s);
        QCOMPARE(rotulo("LBLNR_DF"), u"008180"_s);
        QCOMPARE(rotulo("LBLDT_DF"), u"20/11/2026"_s);
        QCOMPARE(rotulo("LBLMDF"), u"55"_s);
        QCOMPARE(rotulo("LBLtpNF"), u"1"_s);
        QCOMPARE(rotulo("LBLTIPO_NF"), u"1-Saida"_s);
        QCOMPARE(rotulo("LBLAMBIENTE"), u" 1-PRODUÇÃO"_s);
        QCOMPARE(rotulo("LBLINDICA_FINAL"), u"1-CONSUMIDOR FINAL"_s);
        QCOMPARE(rotulo("LBLPROCESSOEMISSNFE"), u"EMISSAO DA NFE COM APLICATIVO DO CONTRIBUINTE"_s);
        QCOMPARE(t->CMBTIPODE_EMISSAONFe->currentText(), u"1-EMISSÃO NORMAL"_s);
        // The emission type is shown in a list box but is for reading, so the box has to be
        // disabled.
        QVERIFY(!t->CMBTIPODE_EMISSAONFe->isEnabled());
        QCOMPARE(rotulo("LBLTIPO_IMPRESSAO"), u"1-DANFE NORMAL, RETRATO"_s);
        QCOMPARE(rotulo("LBLCHAVE"), u"35261112345678000195550010000081801000081807"_s);
        // Agrees with the end of the 44-digit key above: the last digit, 7, is cDV, and the eight
        // before it, 00008180, are cNF.
        QCOMPARE(rotulo("LBLcDV"), u"7"_s);
        QCOMPARE(rotulo("LBLcNF"), u"00008180"_s);
        QCOMPARE(rotulo("LBLvTotNF"), u"4.850,00"_s);
        QCOMPARE(rotulo("LBLvTotICMS"), u"864,00"_s);
        QCOMPARE(rotulo("LBLvTotSEGURO"), u"0,00"_s);
        QCOMPARE(rotulo("LBLRMX"), u"8180"_s);
        QCOMPARE(rotulo("LBLIDtRMX"), u"1"_s);
        QCOMPARE(rotulo("LBLIDF_EM"), u"0"_s);
        QCOMPARE(rotulo("LBLSPS"), u"572"_s);
        // The expected amount is read from the table, so the test does not depend on what was
        // posted for this note. The de_DE format gives the separators used on the screen, and with
        // no posting the label must read 0,00.
        QCOMPARE(rotulo("LBLvReceita"),
                 teste::valor(u"SELECT REPLACE(FORMAT(vRECEITA, 2, 'de_DE'), ' ', '') FROM fin_receita "
                              "WHERE NR_FISCAL = 8180 ORDER BY NR_RECEITA LIMIT 1"_s)
                     .isEmpty()
                     ? u"0,00"_s
                     : teste::valor(u"SELECT REPLACE(FORMAT(vRECEITA, 2, 'de_DE'), ' ', '') FROM fin_receita "
                                    "WHERE NR_FISCAL = 8180 ORDER BY NR_RECEITA LIMIT 1"_s));
        // Parties: an own exit goes from the document's company to its client.
        QCOMPARE(rotulo("LBLTIPO_RS_EMIT"), u"EMPRESA"_s);
        // The names come from the register by key, 1 for the company and 103 for the client. The
        // check that the client is not empty keeps two empty texts from passing as equal.
        QCOMPARE(rotulo("LBLEMITENTE"), teste::valor(u"SELECT RAZAO_SOCIAL FROM SIS_RS_EMPRESA WHERE CRS = 1"_s));
        QCOMPARE(rotulo("LBLDESTINATARIO"), teste::valor(u"SELECT RAZAO_SOCIAL FROM sis_rs_cliente WHERE CRS = 103"_s));
        QVERIFY(!rotulo("LBLDESTINATARIO").isEmpty());
        // Items and the goods issue of type 1.
        QVERIFY(t->FRAITENS->GRIDPEDIDO->linhasDados() > 0);
        QCOMPARE(t->FRAITENS->LBLITEM->text(),
                 teste::valor(u"SELECT COUNT(*) FROM fiscal_arqlf_relnota WHERE NR_FISCAL = 8180"_s));
        QCOMPARE(t->GRIDRELDADOS->colunas(), 17);
        // Two data rows; the checks that follow look at the first of them, row 1 under the
        // heading. Its empty last-but-one cell is expected and not an oversight.
        QCOMPARE(t->GRIDRELDADOS->linhasDados(), 2);
        QCOMPARE(t->GRIDRELDADOS->texto(1, 6), u"CI-8180"_s);
        QCOMPARE(t->GRIDRELDADOS->texto(1, 9), u"CI-8180"_s);
        QCOMPARE(t->GRIDRELDADOS->texto(1, 12), u"20/11/2026"_s);
        QCOMPARE(t->GRIDRELDADOS->texto(1, 13), u"4.850,00"_s);
        QCOMPARE(t->GRIDRELDADOS->texto(1, 15), QString());
        teste::retratar(*t, u"cce_nota_fiscal"_s);
        // Goes through further tabs just to take their pictures; nothing is compared here.
        for (int aba : {1, 3, 5, 6, 7}) {
            t->TABGERAL->setCurrentIndex(aba);
            teste::retratar(*t, u"cce_aba_%1"_s.arg(aba));
        }
    }

    // The NF-e codes turned into their texts, each from the code just shown: an
    // unknown or missing code leaves its text empty; a missing total reads 0,00.
    void textosDosCodigos_data()
    {
        // Each row names the database column to change and the value to write, and then the label
        // of the code and the label of the text derived from it.
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("rotuloCodigo");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("rotuloTexto");
        QTest::addColumn<QString>("texto");
        QTest::newRow("homologacao") << u"tpAmb"_s << u"2"_s << u"LBLtpAmb"_s << u"2"_s << u"LBLAMBIENTE"_s
                                     << u" 2-HOMOLOGAÇÃO"_s;
        // For the environment an unknown code is not left empty: 7 gives the same text as 2. A
        // missing code does leave it empty, as the next row shows.
        QTest::newRow("outro ambiente") << u"tpAmb"_s << u"7"_s << u"LBLtpAmb"_s << u"7"_s << u"LBLAMBIENTE"_s
                                        << u" 2-HOMOLOGAÇÃO"_s;
        QTest::newRow("sem ambiente") << u"tpAmb"_s << u"NULL"_s << u"LBLtpAmb"_s << QString() << u"LBLAMBIENTE"_s
                                      << QString();
        QTest::newRow("avulsa fisco") << u"procEmi"_s << u"1"_s << u"LBLprocEmi"_s << u"1"_s
                                      << u"LBLPROCESSOEMISSNFE"_s << u"ENISSAO DA NFE AVULSA PELO FISCO"_s;
        QTest::newRow("avulsa certificado")
            << u"procEmi"_s << u"2"_s << u"LBLprocEmi"_s << u"2"_s << u"LBLPROCESSOEMISSNFE"_s
            << u"EMISSÃO DE NFe AVULSA PELO CONTRIBUINTE COM SEU CERTIFICADO DIGITAL ATRAVES SITE FISCO"_s;
        QTest::newRow("aplicativo do fisco")
            << u"procEmi"_s << u"3"_s << u"LBLprocEmi"_s << u"3"_s << u"LBLPROCESSOEMISSNFE"_s
            << u"EMISSAO DA NFE AVULSA PELO CONTRIBUINTE COM APLICATIVO FORNECIDO PELO FISCO"_s;
        QTest::newRow("processo desconhecido") << u"procEmi"_s << u"9"_s << u"LBLprocEmi"_s << u"9"_s
                                               << u"LBLPROCESSOEMISSNFE"_s << QString();
        QTest::newRow("sem processo") << u"procEmi"_s << u"NULL"_s << u"LBLprocEmi"_s << QString()
                                      << u"LBLPROCESSOEMISSNFE"_s << QString();
        QTest::newRow("normal") << u"indFinal"_s << u"0"_s << u"LBLindFinal"_s << u"0"_s << u"LBLINDICA_FINAL"_s
                                << u"0-Normal"_s;
        QTest::newRow("final desconhecido") << u"indFinal"_s << u"5"_s << u"LBLindFinal"_s << u"5"_s
                                            << u"LBLINDICA_FINAL"_s << QString();
        // A total has no text apart from the amount, so the same label stands in both pairs and is
        // simply checked twice.
        QTest::newRow("desconto nulo") << u"vTotDESC"_s << u"NULL"_s << u"LBLvTotDESC"_s << u"0,00"_s
                                       << u"LBLvTotDESC"_s << u"0,00"_s;
        QTest::newRow("produtos") << u"vTotPROD"_s << u"1234567.5"_s << u"LBLvTotPROD"_s << u"1.234.567,50"_s
                                  << u"LBLvTotPROD"_s << u"1.234.567,50"_s;
    }
    void textosDosCodigos()
    {
        QFETCH(QString, coluna);
        QFETCH(QString, valor);
        // A null is fetched as the word NULL, so that the guard below can tell it from an empty
        // text and write it back.
        const QString antes =
            teste::valor(u"SELECT COALESCE(%1, 'NULL') FROM FISCAL_ARQLF WHERE NR_FISCAL = 8180"_s.arg(coluna));
        // A null goes back as the bare word and another value in quotes. The guard also acts when
        // a comparison fails, which matters because restaurar does not touch this table.
        const auto voltar = qScopeGuard([&] {
            executar(u"UPDATE FISCAL_ARQLF SET %1 = %2 WHERE NR_FISCAL = 8180"_s.arg(
                coluna, antes == u"NULL" ? antes : u'\'' + antes + u'\''));
        });
        // The value goes into the statement unquoted, which lets the rows pass NULL or a number in
        // the same way.
        executar(u"UPDATE FISCAL_ARQLF SET %1 = %2 WHERE NR_FISCAL = 8180"_s.arg(coluna, valor));
        buscar(u"CONSULTA NFe"_s, u"EMISSÃO PROPRIA"_s, u"8180"_s);
        QCOMPARE(rotulo("LBLNR_FISCAL"), u"8180"_s);
        QFETCH(QString, rotuloCodigo);
        QFETCH(QString, rotuloTexto);
        // QTEST compares with the named column of the current row, which is why codigo and texto
        // are not fetched beforehand.
        QTEST(t->legendaDe(rotuloCodigo), "codigo");
        QTEST(t->legendaDe(rotuloTexto), "texto");
    }

    void exibicaoTerceiroNadaDaPrimeira()
    {
        // restaurar leaves these two fields empty, so they are filled here to match the end of the
        // key: last digit 4, and 00008126 before it.
        executar(u"UPDATE fiscal_arqlf_nfe_terceiro_chave SET cDV = '4', cNF = '00008126' WHERE IDdDFe = 8126"_s);
        // An own document is shown first to fill the labels a received one has no value for. Had
        // they been empty from the start, the checks further down would prove nothing.
        buscar(u"CONSULTA NFe"_s, u"EMISSÃO PROPRIA"_s, u"8180"_s);
        QVERIFY(!rotulo("LBLRMX").isEmpty());
        QTest::mouseClick(t->botaoVista(u"BTCANCELAR"), Qt::LeftButton);
        // The cancel returns the screen to its start and empties the number box, but the window
        // stays the same one, so leftovers could survive in it.
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(t->TXTNUMERO->text(), QString());
        buscar(u"CONSULTA NFe"_s, u"EMISSÃO TERCEIRO"_s, u"8126"_s);
        QCOMPARE(rotulo("LBLNR_FISCAL"), u"8126"_s);
        QCOMPARE(rotulo("LBLNR_DF"), u"008126"_s);
        QCOMPARE(rotulo("LBLDT_DF"), u"19/11/2026"_s);
        QCOMPARE(rotulo("LBLCHAVE"), u"35261165789012000226550010000081261000081264"_s);
        QCOMPARE(rotulo("LBLcDV"), u"4"_s);
        QCOMPARE(rotulo("LBLcNF"), u"00008126"_s);
        QCOMPARE(rotulo("LBLvTotNF"), u"1.358,02"_s);
        QCOMPARE(rotulo("LBLIDF_EM"), u"1"_s);
        // Nothing of the own NF-e stays.
        for (const char *n : {"LBLRMX", "LBLIDtRMX", "LBLTIPO_RMX", "LBLvReceita", "LBLSPS", "LBLverProc",
                              "LBLTIPO_IMPRESSAO", "LBLPROCESSOEMISSNFE"})
            QVERIFY2(rotulo(n).isEmpty() || QByteArray(n) == "LBLSPS", n);
        // LBLSPS is excepted in the loop above because a received document has a value of its own
        // there. It was 572 for the own one, so 504 shows that it was replaced.
        QCOMPARE(rotulo("LBLSPS"), u"504"_s);
        QCOMPARE(t->GRIDRELDADOS->linhasDados(), 0);
        QCOMPARE(t->FRAITENS->GRIDPEDIDO->linhasDados(), 0);
        // A received NF-e comes from its supplier (a branch: its branch name) to the company.
        QCOMPARE(rotulo("LBLEMITENTE"), teste::valor(u"SELECT NOME_FILIAL FROM SIS_RS_FORNECEDOR WHERE CRS = 205"_s));
        // The fixed text besides the query makes sure that the branch name was really found, since
        // two empty results would agree with each other.
        QCOMPARE(rotulo("LBLEMITENTE"), u"PAPEIS E CIA JUNDIAI"_s);
        QCOMPARE(rotulo("LBLTIPO_RS_Dest"), u"EMPRESA"_s);
        QCOMPARE(rotulo("LBLDESTINATARIO"), u"EMPRESA DA SESSAO"_s);
    }

    void parteSemRegistro()
    {
        // Points the document at a supplier key that has no record. The issuer then cannot be
        // found, while the addressee does not depend on that key.
        executar(u"UPDATE FISCAL_ARQLF SET CRS = 99999 WHERE NR_FISCAL = 8126"_s);
        buscar(u"CONSULTA NFe"_s, u"EMISSÃO TERCEIRO"_s, u"8126"_s);
        // Put back straight after the search and before the comparisons, because a failed one
        // would return and leave the wrong key for later tests.
        executar(u"UPDATE FISCAL_ARQLF SET CRS = 205 WHERE NR_FISCAL = 8126"_s);
        // The list is compared whole: the missing party is told once, and the display goes on to
        // the addressee.
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{u"NAO HA DADOS NA TABELA !"_s});
        QCOMPARE(rotulo("LBLEMITENTE"), QString());
        QCOMPARE(rotulo("LBLTIPO_RS_Dest"), u"EMPRESA"_s);
        QCOMPARE(rotulo("LBLDESTINATARIO"), u"EMPRESA DA SESSAO"_s);
    }

    // A company no longer in the register is none of the group: the addressee is
    // the signed-in company.
    void empresaForaDoCadastro()
    {
        // The company key may be null; it is then fetched as the word NULL, which fits into the
        // statement that writes it back.
        const QString ce = teste::valor(u"SELECT COALESCE(CE, 'NULL') FROM FISCAL_ARQLF WHERE NR_FISCAL = 8126"_s);
        executar(u"UPDATE FISCAL_ARQLF SET CE = 99999 WHERE NR_FISCAL = 8126"_s);
        buscar(u"CONSULTA NFe"_s, u"EMISSÃO TERCEIRO"_s, u"8126"_s);
        executar(u"UPDATE FISCAL_ARQLF SET CE = "_s + ce + u" WHERE NR_FISCAL = 8126"_s);
        QCOMPARE(rotulo("LBLEMITENTE"), u"PAPEIS E CIA JUNDIAI"_s);
        QCOMPARE(rotulo("LBLTIPO_RS_Dest"), u"EMPRESA"_s);
        QCOMPARE(rotulo("LBLDESTINATARIO"), u"EMPRESA DA SESSAO"_s);
    }

    void textoDaTabelaOuFixo()
    {
        // With the row gone the screen falls back on a fixed text, 1-RETRATO, where the table
        // would give 1-DANFE NORMAL, RETRATO. The row is inserted again by restaurar before the
        // next test.
        executar(u"DELETE FROM fiscalztr_nfe_danfe WHERE tpImp = 1"_s);
        buscar(u"CONSULTA NFe"_s, u"EMISSÃO PROPRIA"_s, u"8180"_s);
        QCOMPARE(rotulo("LBLtpImp"), u"1"_s);
        QCOMPARE(rotulo("LBLTIPO_IMPRESSAO"), u"1-RETRATO"_s);
        // The other texts still come from their tables: the fallback for one code does not switch
        // them to fixed texts.
        QCOMPARE(rotulo("LBLDESTINO_OPERACAO"),
                 teste::valor(u"SELECT DESTINO_OPERACAO FROM fiscalztr_nfe_iddest WHERE idDest = 1"_s));
        QVERIFY(!rotulo("LBLDESTINO_OPERACAO").isEmpty());
        QCOMPARE(rotulo("LBLvTotIIMPORT"), u"0,00"_s);
    }

    // The service and sale totals of an own document come from its billing, shown
    // with the other totals; so do its insured, delivery and transport values.
    void servicoEVenda()
    {
        // The delivery total is left null, as restaurar set it, so the three values show a decimal
        // part, a missing value and a whole number: 12.500,50, 0,00 and 80,00.
        executar(u"UPDATE fatlog_faturamento SET vTotSegurado = 12500.5, vTotTransp = 80 WHERE nFat = 8180"_s);
        buscar(u"CONSULTA NFe"_s, u"EMISSÃO PROPRIA"_s, u"8180"_s);
        QCOMPARE(rotulo("LBLvTotServ"), u"0,00"_s);
        QCOMPARE(rotulo("LBLvTotVda"), u"4.850,00"_s);
        QCOMPARE(rotulo("LBLvTotSEGURADO"), u"12.500,50"_s);
        QCOMPARE(rotulo("LBLvTotENTREGA"), u"0,00"_s);
        QCOMPARE(rotulo("LBLvTotTRANSP"), u"80,00"_s);
        for (const char *nome : {"LBLvTotServ", "LBLvTotVda", "LBLvTotSEGURADO", "LBLvTotENTREGA", "LBLvTotTRANSP"}) {
            // Each label has to be inside the fiscal frame and on offer there, so a value written
            // to a label that cannot be seen does not pass.
            auto *l = t->findChild<QLabel *>(QString::fromLatin1(nome));
            QVERIFY2(l && t->quadro(u"FRAFISCAL"_s)->isAncestorOf(l) && mostrado(QString::fromLatin1(nome)), nome);
        }
    }

    void saidasDeMercadoria_data()
    {
        // The column linhas is -1 where the number of rows is not checked, and a column count of 0
        // means that no list is expected at all.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("colunas");
        QTest::addColumn<int>("linhas");
        QTest::addColumn<QString>("ctrl");
        // The service list shows the items' service orders for type 1 only.
        QTest::newRow("1: service with its orders") << 1 << 17 << 2 << u"CI-8180"_s;
        QTest::newRow("2: service without orders") << 2 << 17 << 2 << QString();
        QTest::newRow("5: commerce") << 5 << 8 << -1 << QString();
        QTest::newRow("3: no list") << 3 << 0 << 0 << QString();
    }
    void saidasDeMercadoria()
    {
        QFETCH(int, tipo);
        QFETCH(int, colunas);
        QFETCH(int, linhas);
        QFETCH(QString, ctrl);
        // The same note is put through the types by changing its goods issue. The rest of the
        // display stays equal, so a difference in the list comes from the type.
        executar(u"UPDATE DEREC_RMX SET IDtRMX = %1 WHERE RMX = 8180"_s.arg(tipo));
        buscar(u"CONSULTA NFe"_s, u"EMISSÃO PROPRIA"_s, u"8180"_s);
        QCOMPARE(rotulo("LBLIDtRMX"), QString::number(tipo));
        if (colunas == 0) {
            QCOMPARE(t->GRIDRELDADOS->linhasDados(), 0);
            return;
        }
        // The service list has 17 columns and the commerce list 8, so the column count tells which
        // of the two was built.
        QCOMPARE(t->GRIDRELDADOS->colunas(), colunas);
        if (linhas >= 0)
            QCOMPARE(t->GRIDRELDADOS->linhasDados(), linhas);
        if (colunas == 17) {
            QCOMPARE(t->GRIDRELDADOS->texto(1, 6), ctrl);
            QCOMPARE(t->GRIDRELDADOS->texto(1, 10), t->GRIDRELDADOS->texto(1, 7));
        } else {
            // Sale 8181's units are not on this protocol.
            QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), u"NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"_s);
        }
    }

    void comercioComItens()
    {
        // Note 8181 is of type 5 in the demo data, with no change by the test, and its units are
        // found. It is the filled counterpart of the commerce row above.
        buscar(u"CONSULTA NFe"_s, u"EMISSÃO PROPRIA"_s, u"8181"_s);
        QCOMPARE(rotulo("LBLIDtRMX"), u"5"_s);
        QCOMPARE(t->GRIDRELDADOS->colunas(), 8);
        QVERIFY(t->GRIDRELDADOS->linhasDados() > 0);
    }

    void itemEAnexo()
    {
        buscar(u"CONSULTA NFe"_s, u"EMISSÃO PROPRIA"_s, u"8180"_s);
        PainelItemSelecionado *sel = t->FRAITENS->FRAPRODUTOSEL;
        QVERIFY(!sel->isVisible());
        // The item panel lies on this tab, and it can be visible only while its page is the
        // current one.
        t->TABGERAL->setCurrentIndex(5);
        teste::clicarLinha(t->FRAITENS->GRIDPEDIDO, 1);
        QVERIFY(sel->isVisible());
        QCOMPARE(sel->LBLITEMSEL->text(), t->FRAITENS->GRIDPEDIDO->texto(1, ColunaPedido::ITEM));
        teste::retratar(*t, u"cce_item_selecionado"_s);
        QVERIFY(!t->FRAITENS->LBLIDpRNF.isEmpty());
        // Empties the list of windows so that the annex opened by the next click is the last one.
        // The screen itself is no longer in that list, and cleanup deletes it through its own
        // pointer.
        Servicos::atual().navegador.limpar();
        QTest::mouseClick(sel->BTDETALHAR, Qt::LeftButton);
        auto *anexo = qobject_cast<FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS *>(Servicos::atual().navegador.ultima());
        QVERIFY(anexo);
        // The annex gets the item by its key, so the key in it must be the one the click on the
        // row stored.
        QCOMPARE(anexo->LBLIDpRNF->text(), t->FRAITENS->LBLIDpRNF);
        // The cancel keeps the key; a new document drops it.
        QTest::mouseClick(sel->BTANULARSEL, Qt::LeftButton);
        QVERIFY(!sel->isVisible());
        QVERIFY(!t->FRAITENS->LBLIDpRNF.isEmpty());
        QTest::mouseClick(t->botaoVista(u"BTCANCELAR"), Qt::LeftButton);
        // A received document without items follows: if the key of the earlier item stayed, a
        // detail request could open a product of the document shown before.
        buscar(u"CONSULTA NFe"_s, u"EMISSÃO TERCEIRO"_s, u"8126"_s);
        QVERIFY(t->FRAITENS->LBLIDpRNF.isEmpty());
    }

    // The item area carries the NFC-e views' hint over the items and the
    // item-count tip on its totals captions.
    void dicasDaAreaDeItens()
    {
        auto *dica = t->findChild<QLabel *>(u"LBLMSGPRODUTO"_s);
        QVERIFY(dica);
        QCOMPARE(dica->text(), u"DE  UM DUPLO CLICK NO ITEM DA GRID ,SE VOCE DESEJAR CONSULTAR OS DETALHES DO PRODUTO "
                               "SELECIONADO "_s);
        QStringList dicas;
        for (QLabel *l : t->FRAITENS->findChildren<QLabel *>())
            if (l->text() == u"TOTAL DE ITEMS" || l->text() == u"QTDE ITEMS" || l->text() == u"ITEM SELECIONADO")
                dicas << l->toolTip();
        // Compared with a list of three equal tips, so a missing caption fails as well as a wrong
        // tip.
        QCOMPARE(dicas, QStringList(3, u"INFORMA O TOTAL DE ITEMS EXISTENTES NA COTAÇÃO"_s));
    }

    void produtos()
    {
        buscar(u"CONSULTA NFe"_s, u"EMISSÃO PROPRIA"_s, u"8180"_s);
        QVERIFY(visivel("BTRPROD"));
        // A cancelled dialog must leave no print and no message, since a cancel is neither a
        // success nor an error.
        dialogo_.resposta.reset();
        QTest::mouseClick(t->botaoVista(u"BTRPROD"), Qt::LeftButton);
        QVERIFY(saida_.impressos.empty());
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
        // Two copies are asked for and two documents recorded, so each copy is sent out
        // separately, while the success message comes once for both.
        dialogo_.resposta = impressao::Escolha{u"IMPRESSORA"_s, 2};
        QTest::mouseClick(t->botaoVista(u"BTRPROD"), Qt::LeftButton);
        QCOMPARE(saida_.impressos.size(), size_t(2));
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{u"Relatorio(s) Impresso(s) Com Sucesso !!!!"_s});
        QStringList t0;
        for (const auto &o : saida_.impressos[0]->textos())
            t0 << o.texto;
        // The document number is filled with zeros to nine digits in this line: 8180 becomes
        // 000008180.
        QVERIFY(t0.contains(u"Nota Fiscal : 000008180-20/11/2026"_s));
        QVERIFY(t0.contains(u"000008180"_s) || t0.contains(u"008180"_s));
        QVERIFY(t0.contains(u"CI-8180"_s));
    }

    // A printer that fails is recorded under the button's tag, or the list's
    // once the list is begun, and no success is told.
    void falhasDaImpressao_data()
    {
        // Tells whether the output fails before the list begins or once it is being written. The
        // tag and procedure recorded change with it: the button's own for the first, the list's
        // for the second.
        QTest::addColumn<bool>("antes"); // the printer fails before the list is begun
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("procedimento");
        QTest::newRow("Rprod") << true << u"T-0688-00029"_s << u"BTRPROD_Click"_s;
        QTest::newRow("product list") << false << u"T-0688-00030"_s << u"RELATORIO_RELPROD"_s;
    }
    void falhasDaImpressao()
    {
        QFETCH(bool, antes);
        QFETCH(QString, etiqueta);
        QFETCH(QString, procedimento);
        buscar(u"CONSULTA NFe"_s, u"EMISSÃO PROPRIA"_s, u"8180"_s);
        QVERIFY(visivel("BTRPROD"));
        // A local object, so its address must not stay installed after the test; the recording
        // output is put back right after the click, ahead of the checks that could return early.
        teste::SaidaQueFalha falha(antes);
        impressao::Saida::instalar(&falha);
        dialogo_.resposta = impressao::Escolha{u"IMPRESSORA"_s, 2};
        // Cleared just before the click, so the single record expected below belongs to this
        // failure.
        teste::limparRegistroErros();
        QTest::mouseClick(t->botaoVista(u"BTRPROD"), Qt::LeftButton);
        impressao::Saida::instalar(&saida_);
        // The failure has to end the program. The flag is then cleared, because cleanup refuses a
        // test that leaves it set.
        QVERIFY(Servicos::atual().encerramento.encerrada());
        Servicos::atual().encerramento.limpar();
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r[0].texto(u"ERRO"), procedimento);
        QVERIFY(!Servicos::atual().mensagens.textos().contains(u"Relatorio(s) Impresso(s) Com Sucesso !!!!"_s));
    }

    // A refused read of the party display is recorded under its own tag and name.
    void falhaDaRazao()
    {
        teste::limparRegistroErros();
        // Renaming the table makes the database refuse the read of the party display, without any
        // change to its records.
        executar(u"RENAME TABLE SIS_RS_IDCADASTRO TO tst_fora_idcadastro_cce"_s);
        // Brings the table back even when a check fails, since later tests need it to show the
        // parties, and clears the shutdown flag that cleanup looks at.
        const auto voltar = qScopeGuard([] {
            executar(u"RENAME TABLE tst_fora_idcadastro_cce TO SIS_RS_IDCADASTRO"_s);
            Servicos::atual().encerramento.limpar();
        });
        buscar(u"CONSULTA NFe"_s, u"EMISSÃO PROPRIA"_s, u"8180"_s);
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        // One record: the failure is noted where it happens and not a second time by the callers
        // above it.
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), u"T-0688-00022"_s);
        QCOMPARE(r[0].texto(u"ERRO"), u"MOSTRAR_RAZAO"_s);
    }

    void griddadosMostraDeNovo()
    {
        // The number is entered by a normal search and then cancelled. The box is empty
        // afterwards, so the click below has to take the number from what the screen remembers,
        // not from the box.
        buscar(u"CONSULTA NFe"_s, u"EMISSÃO PROPRIA"_s, u"8180"_s);
        QTest::mouseClick(t->botaoVista(u"BTCANCELAR"), Qt::LeftButton);
        teste::escolher(t->CMBSEL, u"CONSULTA NFe"_s);
        QCOMPARE(t->TXTNUMERO->text(), QString());
        // A click on the pick-up grid shows the number last entered again, unchecked.
        QTest::mouseClick(t->GRIDDADOS->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QCOMPARE(rotulo("LBLNR_FISCAL"), u"8180"_s);
        QVERIFY(t->TABGERAL->isVisible());
    }

    // A number not found after a document was shown, or one pasted with a minus or
    // letters: the check refuses it, and a click on the pick-up grid then shows that
    // number, unchecked, with nothing of the document shown before.
    void numeroRecusadoDepoisDeUmaNota_data()
    {
        // The two pasted numbers contain 8180, which exists. They show that the text is not cut
        // down to its digits or to its start and then accepted.
        QTest::addColumn<QString>("numero");
        QTest::newRow("not found") << u"9999"_s;
        QTest::newRow("pasted minus") << u"-8180"_s;
        QTest::newRow("pasted letters") << u"8180x"_s;
    }
    void numeroRecusadoDepoisDeUmaNota()
    {
        QFETCH(QString, numero);
        buscar(u"CONSULTA NFe"_s, u"EMISSÃO PROPRIA"_s, u"8180"_s);
        QCOMPARE(rotulo("LBLNR_FISCAL"), u"8180"_s);
        QTest::mouseClick(t->botaoVista(u"BTCANCELAR"), Qt::LeftButton);
        Servicos::atual().mensagens.limpar();
        // The issue kind is left empty, so choosing the option sets own issue again, the kind
        // under which 8180 would be found.
        buscar(u"CONSULTA NFe"_s, QString(), numero);
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 QStringList{u"Documento Fiscal Não Localizado nos Arquivos Fiscais "_s});
        QVERIFY(t->FRAPESQUISA->isVisible());
        QVERIFY(!t->TABGERAL->isVisible());
        QTest::mouseClick(t->GRIDDADOS->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        // The click does switch to the display, but for the refused number, which has no document.
        // An 8180 in these labels would mean that the earlier document was still remembered.
        QCOMPARE(rotulo("LBLNR_FISCAL"), QString());
        QCOMPARE(rotulo("LBLNR_DF"), QString());
    }
};

// Unlike the sheet's test this one runs against the test database, which initTestCase fills. The
// moc result follows because the Q_OBJECT class is defined in this .cpp.
ARV_TEST_MAIN(tst_FiscalFrmcceDetalhe)
#include "tst_fiscal_frmcce_detalhe.moc"
