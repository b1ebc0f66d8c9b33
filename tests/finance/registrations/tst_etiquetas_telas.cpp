/*
 * Opens the finance registration screens by short name and checks that what they get from the
 * common ui::Tela base appears under their own tags, names and captions. Most tests are pairs: a
 * _data slot lists screens with expected texts, and the slot of the same name opens the screen
 * through abrir() and compares. The failure tests make a handler throw and then read the single
 * row left in the error registry, which is why init() empties it before each data row. A new
 * screen needs its branch in abrir() before rows for it can be added.
 */
#include "finance/registrations/accounts/financeiro_frmcadastro_caixa.h"
#include "finance/registrations/accounts/financeiro_frmcadastro_ctamovimento.h"
#include "finance/registrations/accounts/financeiro_frmcadastro_operadorcaixa.h"
#include "finance/registrations/banks/financeiro_frmcadastro_banco.h"
#include "finance/registrations/cards/financeiro_frmcadastro_adm.h"
#include "finance/registrations/cards/financeiro_frmcadastro_cartaocredito.h"
#include "finance/registrations/credit_analysis/financeiro_frmanalise_credito.h"
#include "finance/registrations/credit_files/financeiro_frmcadastro_cliente_fichacadastral.h"
#include "finance/registrations/credit_files/financeiro_frmcadastro_empresa_fichacadastral.h"
#include "finance/registrations/currencies/financeiro_frmcadastro_moeda.h"
#include "finance/registrations/operations/financeiro_frmcadastro_opfi.h"
#include "finance/registrations/party_finance/financeiro_frmcadastro_cliente_fin.h"
#include "finance/registrations/party_finance/financeiro_frmcadastro_fornecedor_fin.h"
#include "finance/registrations/operations/financeiro_frmcadastro_convenio.h"
#include "finance/registrations/operations/financeiro_frmcadastro_prazoopfi.h"
#include "finance/registrations/settlement_parties/financeiro_frmcadastro_acerto.h"

#include "core/db/conexao.h"
#include "core/ui/ajuda.h"
#include "core/ui/quadro_busca.h"
#include "registro_teste.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

#include <memory>
#include <stdexcept>

using namespace arv;
using namespace Qt::Literals::StringLiterals;
using namespace arv::cadastros;

// A screen's template procedures record the tag and spelling of that screen in
// the error registry, not the template's.
class tst_EtiquetasTelas : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    // Turns the short name used in the data tables into a started screen owned by the caller. The
    // last branch takes names not matched above, CTAMOVIMENTO among them, so a new screen needs a
    // branch of its own or its rows would test the wrong one. The screen is not shown here; a test
    // that depends on visibility or geometry calls show() itself.
    std::unique_ptr<ui::Tela> abrir(const QString &tela)
    {
        std::unique_ptr<ui::Tela> t;
        // RESGATE and CONVENIO are one class built with a different Tipo. Both appear in the
        // tables because their tags differ, F-0429 against F-0428.
        if (tela == u"RESGATE")
            t = std::make_unique<FINANCEIRO_FRMCADASTRO_CONVENIO>(FINANCEIRO_FRMCADASTRO_CONVENIO::Tipo::Resgate, sessao_);
        else if (tela == u"CONVENIO")
            t = std::make_unique<FINANCEIRO_FRMCADASTRO_CONVENIO>(FINANCEIRO_FRMCADASTRO_CONVENIO::Tipo::Convenio,
                                                                  sessao_);
        else if (tela == u"ACERTO")
            t = std::make_unique<FINANCEIRO_FRMCADASTRO_ACERTO>(sessao_);
        else if (tela == u"CAIXA")
            t = std::make_unique<FINANCEIRO_FRMCADASTRO_CAIXA>(sessao_);
        else if (tela == u"MOEDA")
            t = std::make_unique<FINANCEIRO_FRMCADASTRO_MOEDA>(sessao_, QStringLiteral("REAL"));
        else if (tela == u"BANCO")
            t = std::make_unique<FINANCEIRO_FRMCADASTRO_BANCO>(sessao_);
        else if (tela == u"OPERADORCAIXA")
            t = std::make_unique<FINANCEIRO_FRMCADASTRO_OPERADORCAIXA>(sessao_);
        else if (tela == u"OPFI")
            t = std::make_unique<FINANCEIRO_FRMCADASTRO_OPFI>(sessao_);
        else if (tela == u"PRAZOOPFI")
            t = std::make_unique<FINANCEIRO_FRMCADASTRO_PRAZOOPFI>(sessao_);
        else if (tela == u"ADM")
            t = std::make_unique<FINANCEIRO_FRMCADASTRO_ADM>(sessao_);
        else if (tela == u"FICHA CLIENTE")
            t = std::make_unique<FINANCEIRO_FRMCADASTRO_CLIENTE_FICHACADASTRAL>(sessao_);
        else if (tela == u"FICHA EMPRESA")
            t = std::make_unique<FINANCEIRO_FRMCADASTRO_EMPRESA_FICHACADASTRAL>(sessao_);
        else if (tela == u"CLIENTE FIN")
            t = std::make_unique<FINANCEIRO_FRMCADASTRO_CLIENTE_FIN>(sessao_);
        else if (tela == u"FORNECEDOR FIN")
            t = std::make_unique<FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN>(sessao_);
        else if (tela == u"CARTAO")
            t = std::make_unique<FINANCEIRO_FRMCADASTRO_CARTAOCREDITO>(VarianteCartao::Despesa, sessao_);
        else if (tela == u"ANALISE")
            t = std::make_unique<FINANCEIRO_FRMANALISE_CREDITO>(sessao_);
        else
            t = std::make_unique<FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO>(sessao_);
        t->INICIAR_TELA();
        return t;
    }

private Q_SLOTS:
    void initTestCase() { sessao_.data = QDate(2026, 3, 9); }

    // Runs before each data row. The failure tests expect exactly one registry row, so rows left
    // by an earlier case would break the count.
    void init()
    {
        teste::limparRegistroErros();
        teste::Servicos::atual().limpar();
    }

    // The help opener is set globally, not for one screen. Resetting it after each row, even a
    // failed one, keeps the throwing opener of the help cases from reaching later tests.
    void cleanup() { ui::definirAbridorAjuda({}); }

    void falhaRegistraEtiquetaDaTela_data()
    {
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("acao"); // "ESCOLHA": action list; "AJUDA": help button
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");

        // The tag and the spelling both count. The two variants of one class record different tags
        // for the same CMBSEL_Click, and the two help rows differ in the case of btajuda_Click and
        // BTAJUDA_Click.
        QTest::newRow("resgate, escolha da acao") << "RESGATE" << "ESCOLHA" << "F-0429-00008" << "CMBSEL_Click";
        QTest::newRow("convenio, escolha da acao") << "CONVENIO" << "ESCOLHA" << "F-0428-00009" << "CMBSEL_Click";
        QTest::newRow("acerto, ajuda") << "ACERTO" << "AJUDA" << "F-0041-00100" << "btajuda_Click";
        QTest::newRow("conta movimento, ajuda") << "CTAMOVIMENTO" << "AJUDA" << "F-0043-00100" << "BTAJUDA_Click";
    }

    // The search frame's caption and "LIMPAR PESQUISA" run under the screen's own tags.
    void legendasDaBusca_data()
    {
        // alternar is the tag expected when the caption switches, limpar the one for clearing the
        // search.
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("alternar");
        QTest::addColumn<QString>("limpar");
        QTest::newRow("resgate") << "RESGATE" << "F-0429-00020" << "F-0429-00019";
        QTest::newRow("convenio") << "CONVENIO" << "F-0428-00020" << "F-0428-00019";
        QTest::newRow("caixa") << "CAIXA" << "F-0293-00020" << "F-0293-00019";
        QTest::newRow("operacoes") << "OPFI" << "F-0427-00018" << "F-0427-00017";
        QTest::newRow("administradoras") << "ADM" << "F-0425-00018" << "F-0425-00017";
        // The endings follow no common pattern: the client file uses 00025 and 00044, the company
        // file 00023 and 00041. Each pair has to be listed and cannot be worked out from another
        // screen.
        QTest::newRow("ficha do cliente") << "FICHA CLIENTE" << "F-0199-00025" << "F-0199-00044";
        QTest::newRow("ficha da empresa") << "FICHA EMPRESA" << "F-0221-00023" << "F-0221-00041";
        QTest::newRow("cliente financeiro") << "CLIENTE FIN" << "F-0359-00016" << "F-0359-00020";
        QTest::newRow("fornecedor financeiro") << "FORNECEDOR FIN" << "F-0211-00015" << "F-0211-00019";
        QTest::newRow("analise de credito") << "ANALISE" << "F-0238-00019" << "F-0238-00025";
    }
    void legendasDaBusca()
    {
        QFETCH(QString, tela);
        QFETCH(QString, alternar);
        QFETCH(QString, limpar);
        std::unique_ptr<ui::Tela> t = abrir(tela);
        // findChild() gives null when a screen has no search frame, so the check must stand before
        // the frame is dereferenced in the next call.
        auto *quadro = t->findChild<ui::QuadroBusca *>();
        QVERIFY(quadro);
        teste::conferirLegendasGuardadas(*t, *quadro, alternar, limpar);
    }

    // Forces a failure in one of two ways, chosen by acao, and then makes the same checks for
    // both: the application ends and the registry holds one row with the tag and name of this
    // screen.
    void falhaRegistraEtiquetaDaTela()
    {
        QFETCH(QString, tela);
        QFETCH(QString, acao);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);

        if (acao == u"AJUDA") {
            // The help window failing to open is a failure of the help button.
            ui::definirAbridorAjuda([](const db::Sessao &, const QString &, QWidget *) {
                // The click runs the handler directly, so this exception is raised inside click().
                // It has to be caught by the screen's guard, since Qt does not support exceptions
                // passing out of a slot.
                throw std::runtime_error("janela de ajuda indisponivel");
            });
            std::unique_ptr<ui::Tela> t = abrir(tela);
            t->botao(ui::Tela::Botao::BTAJUDA)->click();
        } else {
            std::unique_ptr<ui::Tela> t = abrir(tela);
            // Some lists may be empty after the start, and setCurrentIndex(0) has nothing to
            // select in an empty list. One item is enough, because the failure comes from reading
            // the step and not from the text chosen.
            if (t->CMBSEL->count() == 0)
                t->CMBSEL->addItem(QStringLiteral("INCLUIR"));
            // Setting the index from code does not emit activated(), which Qt keeps for choices
            // made by the user. That is why the signal is emitted by hand once the table is out of
            // reach.
            t->CMBSEL->setCurrentIndex(0);
            // The step of the chosen action cannot be read.
            teste::renomearTabelaDoc(QStringLiteral("arventis_doc_pse_processo"), QStringLiteral("tst_pse_processo_fora"));
            // The table is away only while the signal is handled. The screen was opened before the
            // rename, so its start is not affected, and the name is put back before the checks,
            // where a failed one could return early.
            Q_EMIT t->CMBSEL->activated(0);
            teste::renomearTabelaDoc(QStringLiteral("tst_pse_processo_fora"), QStringLiteral("arventis_doc_pse_processo"));
        }

        QVERIFY(teste::Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        // One row means that the failure was recorded once, by the procedure that failed, and that
        // nothing else went wrong while the screen was opened.
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r[0].texto(u"ERRO"), nome);
    }

    // The cancel button of the finance records fails under its own name, which is not
    // the template's: the guard is run as the button runs it.
    void falhaDoCancelarRegistraNome_data()
    {
        // There is no column for the name, since both screens must record the same BTCancel_Click;
        // only the tag differs.
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("etiqueta");
        QTest::newRow("cliente") << u"CLIENTE FIN"_s << u"F-0359-00101"_s;
        QTest::newRow("fornecedor") << u"FORNECEDOR FIN"_s << u"F-0211-00101"_s;
    }
    void falhaDoCancelarRegistraNome()
    {
        QFETCH(QString, tela);
        QFETCH(QString, etiqueta);
        std::unique_ptr<ui::Tela> t = abrir(tela);
        // Cleared again after opening, so that the count below covers the guarded call alone.
        teste::limparRegistroErros();
        // The guard gets the template's procedure and the template's name, with a body that does
        // nothing but throw. The registry must still show BTCancel_Click, so the screen has to
        // replace the name it was given.
        t->guardar(ui::proc::BtCancelar_Click, QStringLiteral("BtCancelar_Click"),
                   [] { throw std::runtime_error("falha de teste"); });
        QVERIFY(teste::Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r[0].texto(u"ERRO"), u"BTCancel_Click"_s);
        teste::Servicos::atual().encerramento.limpar();
    }

    // The client's and the supplier's finance records and the card administrators
    // name their save and cancel buttons.
    void nomesDosBotoes_data()
    {
        // Only the cancel name varies between these screens. The save button is BtSalvar on all
        // three, so it is written directly in the test.
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("cancelar");
        QTest::newRow("cliente") << u"CLIENTE FIN"_s << u"BTCancel"_s;
        QTest::newRow("fornecedor") << u"FORNECEDOR FIN"_s << u"BTCancel"_s;
        QTest::newRow("administradora") << u"ADM"_s << u"BTCANCELAR"_s;
    }
    void nomesDosBotoes()
    {
        QFETCH(QString, tela);
        QFETCH(QString, cancelar);
        std::unique_ptr<ui::Tela> t = abrir(tela);
        // Object names are compared case by case, so BtSalvar and BTSALVAR are different names.
        // Comparing pointers shows that the named button is the very one the screen uses for
        // saving.
        QCOMPARE(t->findChild<QPushButton *>(u"BtSalvar"_s), t->botao(ui::Tela::Botao::BTSALVAR));
        QCOMPARE(t->findChild<QPushButton *>(cancelar), t->botao(ui::Tela::Botao::BtCancelar));
        // The base spellings must be gone as well. A second button left under the old name would
        // pass the two checks above but fail here.
        QVERIFY(!t->findChild<QPushButton *>(u"BTSALVAR"_s));
        QVERIFY(!t->findChild<QPushButton *>(u"BtCancelar"_s));
    }

    // Every stock button a screen shows carries that screen's own name for it.
    void nomesProprios_data()
    {
        using B = ui::Tela::Botao;
        // The button kind travels through the table as an int and is cast back in nomesProprios(),
        // so the enum need not be registered with Qt's meta-type system.
        QTest::addColumn<QString>("tela");
        QTest::addColumn<int>("botao");
        QTest::addColumn<QString>("nome");
        // Each entry pairs the kind, which is the same for all screens, with the name this screen
        // gives it. The spelling changes from screen to screen: the help button is btajuda on
        // CAIXA but BTAJUDA on MOEDA, and cancel is BTCancel on ACERTO alone.
        const struct {
            const char *tela;
            B botao;
            const char *nome;
        } linhas[] = {
            {"CTAMOVIMENTO", B::BTSALVAR, "BtSalvar"},   {"CTAMOVIMENTO", B::BtCancelar, "BTCANCELAR"},
            {"CTAMOVIMENTO", B::BTAJUDA, "BTAJUDA"},     {"CTAMOVIMENTO", B::BTSAIR, "BTSAIR"},
            {"CAIXA", B::BTSALVAR, "BtSalvar"},          {"CAIXA", B::BtCancelar, "BTCANCELAR"},
            {"CAIXA", B::BTAJUDA, "btajuda"},            {"CAIXA", B::BTSAIR, "BtSair"},
            {"MOEDA", B::BTSALVAR, "BtSalvar"},          {"MOEDA", B::BtCancelar, "BTCANCELAR"},
            {"MOEDA", B::BTAJUDA, "BTAJUDA"},            {"MOEDA", B::BTSAIR, "BTSAIR"},
            {"BANCO", B::BtCancelar, "BTCANCELAR"},      {"BANCO", B::BTAJUDA, "BTAJUDA"},
            {"BANCO", B::BTSAIR, "BTSAIR"},
            {"OPERADORCAIXA", B::BTSALVAR, "BtSalvar"},  {"OPERADORCAIXA", B::BtCancelar, "BTCANCELAR"},
            {"OPERADORCAIXA", B::BTAJUDA, "BTAJUDA"},    {"OPERADORCAIXA", B::BTSAIR, "BTSAIR"},
            {"OPFI", B::BTSALVAR, "BtSalvar"},           {"OPFI", B::BtCancelar, "BTCANCELAR"},
            {"OPFI", B::BTAJUDA, "btajuda"},             {"OPFI", B::BTSAIR, "BtSair"},
            {"RESGATE", B::BTSALVAR, "BtSalvar"},        {"RESGATE", B::BtCancelar, "BTCANCELAR"},
            {"RESGATE", B::BTAJUDA, "btajuda"},          {"RESGATE", B::BTSAIR, "BtSair"},
            {"CONVENIO", B::BTSALVAR, "BtSalvar"},       {"CONVENIO", B::BtCancelar, "BTCANCELAR"},
            {"CONVENIO", B::BTAJUDA, "btajuda"},         {"CONVENIO", B::BTSAIR, "BtSair"},
            {"ACERTO", B::BTSALVAR, "BtSalvar"},         {"ACERTO", B::BtCancelar, "BTCancel"},
            {"ACERTO", B::BTAJUDA, "btajuda"},           {"ACERTO", B::BTSAIR, "BtSair"},
            {"PRAZOOPFI", B::BTSALVAR, "BtSalvar"},      {"PRAZOOPFI", B::BtCancelar, "BTCANCELAR"},
            {"PRAZOOPFI", B::BTAJUDA, "btajuda"},        {"PRAZOOPFI", B::BTSAIR, "BtSair"},
            {"CARTAO", B::BTSALVAR, "BtSalvar"},         {"CARTAO", B::BtCancelar, "BTCANCELAR"},
            {"CARTAO", B::BTAJUDA, "BTAJUDA"},           {"CARTAO", B::BTSAIR, "BTSAIR"},
        };
        // The row label joins screen and name, for example "CAIXA btajuda", which makes a failing
        // entry easy to find. The temporary string behind qPrintable() lives to the end of the
        // whole statement, so the pointer is still valid when newRow() reads it.
        for (const auto &l : linhas)
            QTest::newRow(qPrintable(QString::fromLatin1(l.tela) + u' ' + QString::fromLatin1(l.nome)))
                << QString::fromLatin1(l.tela) << int(l.botao) << QString::fromLatin1(l.nome);
    }
    void nomesProprios()
    {
        QFETCH(QString, tela);
        QFETCH(int, botao);
        QFETCH(QString, nome);
        std::unique_ptr<ui::Tela> t = abrir(tela);
        // The button is taken by kind first and then looked up by name. The second comparison also
        // fails if another button with the same name is found before it.
        QPushButton *b = t->botao(static_cast<ui::Tela::Botao>(botao));
        QCOMPARE(b->objectName(), nome);
        QCOMPARE(t->findChild<QPushButton *>(nome), b);
    }

    // Each screen's buttons carry its own captions, with their own shortcut letters.
    void legendasDosBotoes_data()
    {
        // botao holds the kind of button, written in the base spelling, and not the object name
        // the screen gives it.
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("legenda");
        const struct {
            const char *tela;
            // The position carries the meaning: entry i is the caption for botoes[i] below, so
            // both lists must keep the same order. An ampersand marks the shortcut letter, so
            // "A&JUDA" answers to Alt+J while "AJUDA" has no shortcut.
            QStringList legendas; // help, exit, cancel
        } telas[] = {
            {"CTAMOVIMENTO", {u"A&JUDA"_s, u"SAIR"_s, u"&Cancelar"_s}},
            {"CAIXA", {u"AJUDA"_s, u"&Sair"_s, u"&Cancelar"_s}},
            {"MOEDA", {u"AJUDA"_s, u"&Sair"_s, u"&Cancelar"_s}},
            {"BANCO", {u"AJUDA"_s, u"&Sair"_s, u"&Cancelar"_s}},
            {"OPERADORCAIXA", {u"AJUDA"_s, u"&Sair"_s, u"&Cancelar"_s}},
            {"RESGATE", {u"AJUDA"_s, u"&Sair"_s, u"&Cancelar"_s}},
            {"CONVENIO", {u"AJUDA"_s, u"&Sair"_s, u"&Cancelar"_s}},
            {"ACERTO", {u"AJUDA"_s, u"&Sair"_s, u"&Cancelar"_s}},
        };
        // Eight screens with three buttons each make 24 rows. For CTAMOVIMENTO, i = 2 pairs
        // BtCancelar with "&Cancelar".
        const QStringList botoes{u"BTAJUDA"_s, u"BTSAIR"_s, u"BtCancelar"_s};
        for (const auto &t : telas)
            for (int i = 0; i < botoes.size(); ++i)
                QTest::newRow(qPrintable(QString::fromLatin1(t.tela) + u' ' + botoes[i]))
                    << QString::fromLatin1(t.tela) << botoes[i] << t.legendas[i];
    }

    void legendasDosBotoes()
    {
        QFETCH(QString, tela);
        QFETCH(QString, botao);
        QFETCH(QString, legenda);
        std::unique_ptr<ui::Tela> t = abrir(tela);
        using B = ui::Tela::Botao;
        // Found by kind: each screen names these buttons its own way.
        QPushButton *b = t->botao(botao == u"BTAJUDA" ? B::BTAJUDA : botao == u"BTSAIR" ? B::BTSAIR : B::BtCancelar);
        // text() returns the caption with its ampersand, so a changed or lost shortcut letter
        // fails here even though the visible words stay the same.
        QCOMPARE(b->text(), legenda);
    }

    
// The action list stands in the screen's captioned action frame.
    void quadroDaAcao_data()
    {
        // titulo is compared exactly, and dentro lists by object name the widgets that must stand
        // inside the frame.
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QStringList>("dentro"); // besides CMBSEL
        QTest::addColumn<bool>("linhaInteira");  // the frame spans the window
        QTest::newRow("conta movimento") << "CTAMOVIMENTO" << u"SELECIONE A OPÇÃO"_s
                                         << QStringList{u"CMBOPCAO"_s, u"LBLAJUDA"_s} << false;
        QTest::newRow("caixa") << "CAIXA" << u"SELECIONE"_s << QStringList{u"LBLAJUDA"_s} << false;
        QTest::newRow("moeda") << "MOEDA" << u"SELECIONE"_s << QStringList{u"LBLAJUDA"_s} << false;
        QTest::newRow("banco") << "BANCO" << u"SELECIONE"_s << QStringList{u"LBLAJUDA"_s} << false;
        QTest::newRow("operador de caixa") << "OPERADORCAIXA" << u"SELECIONE"_s << QStringList{u"LBLAJUDA"_s} << false;
        // The empty list means that only CMBSEL is looked for inside the frame; the same goes for
        // CONVENIO.
        QTest::newRow("resgate") << "RESGATE" << u"SELECIONE"_s << QStringList{} << false;
        QTest::newRow("convenio") << "CONVENIO" << u"SELECIONE"_s << QStringList{} << false;
        QTest::newRow("acerto") << "ACERTO" << u"INFORME A OPÇÃO"_s << QStringList{u"LBLAJUDA"_s} << true;
        // Here even the frame that holds the grid, FRAGRID, must lie within the action frame, and
        // the frame spans the window.
        QTest::newRow("opfi") << "OPFI" << u"SELECIONE"_s << QStringList{u"CMBOPCAO"_s, u"LBLAJUDA"_s, u"FRAGRID"_s} << true;
        QTest::newRow("prazo opfi") << "PRAZOOPFI" << u"SELECIONE"_s << QStringList{u"CMBOPCAO"_s, u"LBLAJUDA"_s} << false;
    }

    void quadroDaAcao()
    {
        QFETCH(QString, tela);
        QFETCH(QString, titulo);
        QFETCH(QStringList, dentro);
        QFETCH(bool, linhaInteira);
        std::unique_ptr<ui::Tela> t = abrir(tela);
        // Collecting all matches instead of taking the first one shows that there is a single
        // FRAOPCAO, with no duplicate left behind.
        const QList<QGroupBox *> quadros = t->findChildren<QGroupBox *>(u"FRAOPCAO"_s);
        QCOMPARE(quadros.size(), 1);
        QGroupBox *q = quadros.first();
        QCOMPARE(q->title(), titulo);
        // isAncestorOf() accepts any depth, so the list may sit in a nested container or layout
        // widget and still count as inside.
        QVERIFY(q->isAncestorOf(t->CMBSEL));
        for (const QString &nome : dentro) {
            auto *w = t->findChild<QWidget *>(nome);
            // The widget name is given as the failure text, because the loop would otherwise not
            // tell which entry was missing or misplaced.
            QVERIFY2(w, qPrintable(nome));
            QVERIFY2(q->isAncestorOf(w), qPrintable(nome));
        }
        t->resize(1024, 768);
        t->show();
        // The width below is meaningful only once the window is up and its layout has run, so the
        // test waits for it to be exposed.
        QVERIFY(QTest::qWaitForWindowExposed(t.get()));
        QVERIFY(t->CMBSEL->isVisible());
        // The 60 pixels leave room for margins: in a window 1024 wide the frame must be wider than
        // 964. Rows with false are not measured at all, so they do not claim that the frame is
        // narrow.
        if (linhaInteira)
            QVERIFY2(q->width() > t->width() - 60, qPrintable(QString::number(q->width())));
        // The picture name comes from the short screen name in lower case, such as acao_acerto, so
        // each row gets its own.
        teste::retratar(*t, u"acao_"_s + tela.toLower());
    }
};

// Supplies the main function for this test class; the moc include after it is needed because the
// Q_OBJECT class lives in this source file.
ARV_TEST_MAIN(tst_EtiquetasTelas)
#include "tst_etiquetas_telas.moc"
