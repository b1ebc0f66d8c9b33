/*
 * Drives the bank and card-administrator registries as a user would and compares the screen, the
 * messages shown and the rows stored. Most tests take a flag that picks the registry, because both
 * share one base screen and differ in table, party type and a few rules. abrir() opens a screen,
 * passo() names the action to choose, preencher() types a valid party and mostrar() brings a
 * stored one up, and the tests combine them in that order. LBLPROCESSO, the mode of the screen, is
 * what they check between steps. The party and contact tables are emptied before each test, while
 * the postal rows stay for the whole run.
 */
#include "finance/registrations/party_registries/sis_frmcadastro_administradora.h"
#include "finance/registrations/party_registries/sis_frmcadastro_banco.h"

#include "finance/registrations/banks/financeiro_frmcadastro_banco.h"

#include "parties/pesquisa_partes.h"
#include "parties/sis_frmcadastro_contato.h"
#include "parties/sis_frmcep.h"
#include "parties/sis_subfrmcadastro_idfone.h"
#include "parties/sis_subfrmcep.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/quadro_busca.h"

#include "teste_main.h"
#include "tela_teste.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSet>
#include <QTabWidget>

#include <memory>

using namespace arv;
using arv::teste::BancoTeste;
using arv::teste::escolher;
using arv::teste::Servicos;
using arv::teste::valor;
using namespace Qt::Literals::StringLiterals;
using partes::CadastroRazao;

namespace {

// Postal rows of the address cases: a street, a large user's code, a code two
// streets share, in a district of Sao Paulo.
const QString kCeps = QStringLiteral(
    "INSERT IGNORE INTO ZTR_REGIAO (cREGIAO, REGIAO, SIT_REG) VALUES (9001, 'ZONA TESTE', 'E');"
    "INSERT IGNORE INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (3550308, 'SAO PAULO', 35, 'E');"
    "INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun, cREGIAO, SIT_REG) VALUES (9001, 'MOEMA TESTE', 3550308, 9001, 'E');"
    "INSERT INTO ZTR_CEP_IDTIPO (IDtCEP, TIPO_CEP, SIT_REG) VALUES (90, 'ESPECIAL', 'E'), (91, 'NORMAL', 'E');"
    "INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES "
    " (9001, '04077-900', 91, 2, 'TESTE REGISTRO', 9001, 'E'),"
    " (9002, '04077-901', 90, 1, 'SHOPPING TESTE', 9001, 'E'),"
    " (9003, '17399-000', 4, 2, 'PRIMEIRA', 9001, 'E'),"
    " (9004, '17399-000', 4, 2, 'SEGUNDA', 9001, 'E');"
    "INSERT INTO ZTR_CEP_GDUSER (IDCEP, USUARIO, NUMERO, COMPLEMENTO, CCE, SIT_REG) VALUES "
    " (9002, 'SHOPPING TESTE', '1500', 'A1', 5, 'E');"
    // A deleted species read first under the name of a live one: the pick keeps the live one's code.
    "INSERT INTO SIS_RS_INSTITUICAO_FINANCEIRA_IDESPECIE (IDeRS, ESPECIE_RS, SIT_REG) VALUES (0, 'BANCO MULTIPLO', 'X');");

// Emptied before each test. The two party tables come first, then the contact, phone and channel
// tables that both registries share. A test that writes to a table not named here has to clean up
// after itself, as nomesDeTipo() does.
const QString kTabelas[] = {QStringLiteral("SIS_RS_INSTITUICAO_FINANCEIRA"), QStringLiteral("SIS_RS_ADMINISTRADORA"),
                            QStringLiteral("SIS_RS_CONTATO"), QStringLiteral("SIS_RS_IDFONE"),
                            QStringLiteral("SIS_RS_IDCOM")};

// The flag stands for the same choice throughout the tests: true is the bank, false the card
// administrator.
QString tabela(bool banco)
{
    return banco ? QStringLiteral("SIS_RS_INSTITUICAO_FINANCEIRA") : QStringLiteral("SIS_RS_ADMINISTRADORA");
}

// Gives the window opened last, or null when it is of another type, which the callers test where
// it matters. The caller becomes its owner and has to delete it, since the window no longer
// deletes itself on closing.
template <typename T>
T *ultima()
{
    auto *t = qobject_cast<T *>(Servicos::atual().navegador.ultima());
    if (t)
        t->setAttribute(Qt::WA_DeleteOnClose, false); // the test reads it after it closes
    return t;
}

} // namespace

// The screen's modes, as the tests meet them, are INICIAR (waiting), INCLUIR, CONSULTAR, SEL (a
// record shown), ALTERAR and EXCLUIR. The bank opens in INICIAR; the administrator opens in
// INCLUIR unless its own title was the last one handed over. That is why many tests choose the
// insert action for the bank alone.
class tst_CadastrosRazao : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    // The opening functions return nothing, so the screen is taken from the navigator. The
    // unique_ptr owns it from then on and may outlive a click on "&Sair".
    std::unique_ptr<CadastroRazao> abrir(bool banco)
    {
        if (banco)
            cadastros::abrirSisFrmCadastroBanco(sessao_, nullptr);
        else
            cadastros::abrirSisFrmCadastroAdministradora(sessao_, nullptr);
        return std::unique_ptr<CadastroRazao>(ultima<CadastroRazao>());
    }

    // Gives the exact entry of the action list: 'I' registers, 'C' consults, and any other letter
    // falls through to maintenance, written as 'E' by the callers. For the bank and 'C' it is
    // "CRS13-CONSULTAR BANCO".
    static QString passo(bool banco, char qual)
    {
        if (qual == 'I')
            return banco ? QStringLiteral("IRS13-CADASTRAR BANCO") : QStringLiteral("IRS12-CADASTRAR ADMINISTRADORA");
        if (qual == 'C')
            return banco ? QStringLiteral("CRS13-CONSULTAR BANCO") : QStringLiteral("CRS12-CONSULTAR ADMINISTRADORA");
        return banco ? QStringLiteral("ERS13-MANUTENÇÃO BANCO") : QStringLiteral("ERS12-MANUTENÇÃO ADMINISTRADORA");
    }

    // The screen searches a name and shows the row of the code given.
    static void mostrar(CadastroRazao *t, const QString &nome, const QString &crs)
    {
        // The list must already be in a searching action, consult or maintenance. The search ends
        // later than the call that starts it, so the rows are read only after the wait.
        t->TXTPESQUISA->setText(nome);
        t->PESQUISA->pesquisar();
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        // Rows are numbered from 1 because row 0 is the header, and column 0 holds the code.
        // Matching the code and not the name keeps the right record when several names match.
        for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
            if (t->GRIDDADOS->texto(r, 0) == crs) {
                teste::clicarLinha(t->GRIDDADOS, r);
                break;
            }
        // A code that was not listed ends the loop without a click; these two comparisons then
        // fail. They leave only this helper, so the calling test runs on.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(t->LBLCRS->text(), crs);
    }

    // The codes the search lists, once it has ended.
    static QStringList codigosListados(CadastroRazao *t)
    {
        // QVERIFY contains a plain return, which does not compile in a function that returns a
        // list. The lambda gives it a void function to leave; if the wait fails, the failure is
        // recorded and the rows are read all the same.
        [&] { QVERIFY(t->PESQUISA->aguardarPesquisa()); }();
        QStringList codigos;
        for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
            codigos << t->GRIDDADOS->texto(r, 0);
        return codigos;
    }

    // A new party typed in full, the address by its code.
    static void preencher(CadastroRazao *t, bool banco)
    {
        // Fills what the save asks for and nothing more: fax, e-mail, site, reference and label
        // stay untouched. novoDepoisDeMostrado() relies on that to see whether those boxes carry
        // anything over. The screen must be in insert mode first.
        escolher(t->CMBTIPO, banco ? QStringLiteral("BANCO") : QStringLiteral("ADMINISTRADORA"));
        if (banco) {
            escolher(t->CMBESPECIE_RS, QStringLiteral("BANCO MULTIPLO"));
            escolher(t->CMBBANCO, QStringLiteral("BANCO DO BRASIL"));
            t->TXTAGENCIA->setText(QStringLiteral("1234"));
        } else {
            // The administrator is known by its CNPJ, here with right check digits, and takes the
            // exempt option, which writes "ISENTO" into the registration box. The bank gets
            // neither.
            t->MSKCNPJ->setText(QStringLiteral("11222333000181"));
            t->OPTISENTO->click();
        }
        // The blanks around the name are deliberate: salvar() expects them in the row as typed,
        // and the later queries look for ' REDE TESTE ' with them.
        t->TXTNOMECLIENTE->setText(QStringLiteral(" REDE TESTE "));
        t->TXTFANTASIA->setText(QStringLiteral("TESTE"));
        t->TXTCONTATOPRINCIPAL->setText(QStringLiteral("JOSE"));
        t->MSKTELEFONE->setText(QStringLiteral("33334444"));
        // The look-up comes before the number, because a large user's code brings a number of its
        // own that would replace one typed earlier.
        t->ENDERECO->MSKCEP->setText(QStringLiteral("04077900"));
        t->ENDERECO->MSKCEP_Enter();
        t->ENDERECO->TXTNUMERO->setText(QStringLiteral("100"));
    }

    // What an earlier registry screen did before it was closed, as the user does it.
    void fazer(const QString &acao)
    {
        // The text of the action decides everything: the prefix "bank " picks the registry, and
        // the ending covers the postal-code look-up of both. The remaining texts are compared
        // whole.
        const bool banco = acao.startsWith(QStringLiteral("bank "));
        auto tela = abrir(banco);
        if (acao.endsWith(QStringLiteral("postal-code lookup"))) {
            tela->ENDERECO->MSKCEP->setText(QStringLiteral("04077900"));
            tela->ENDERECO->MSKCEP_Enter();
        } else if (acao == u"postal-code screen") {
            // Opening the screen is enough for this case; it is deleted at once without a code
            // being taken over.
            tela->ENDERECO->BTCEP->click();
            delete ultima<partes::SIS_FRMCEP>();
        } else if (acao == u"contact screen on its own") {
            // The second menu entry opens the contact screen under its own title, unlike BTCONTATO
            // below, which opens it for the party shown.
            tela->MENU->actions().at(1)->trigger();
            delete ultima<partes::SIS_FRMCADASTRO_CONTATO>();
        } else {
            // The contact-area buttons of a record being changed.
            escolher(tela->CMBSEL, passo(false, 'E'));
            // Needs administrator 81 with "ORIGEM" in its name, which origemDaAbertura() inserts
            // beforehand.
            mostrar(tela.get(), QStringLiteral("ORIGEM"), QStringLiteral("81"));
            tela->BtAlterar->click();
            // Any text other than the two named here, "channels" in the data, ends at the
            // communication button.
            QPushButton *bt = acao == u"contact screen" ? tela->BTCONTATO
                              : acao == u"phones"       ? tela->BTTELEFONE
                                                        : tela->BTCOMUNICACAO;
            QVERIFY(!bt->isHidden());
            bt->click();
            QDialog *aberta = Servicos::atual().navegador.ultima();
            // The last window could still be the registry itself if the click opened nothing, and
            // deleting that would free a screen the unique_ptr owns.
            QVERIFY(aberta && aberta != tela.get());
            aberta->setAttribute(Qt::WA_DeleteOnClose, false);
            delete aberta;
        }
        // The registry is left through its own button, as a user leaves it, so what it does on
        // closing is part of the history the next screen meets.
        tela->BtSair->click();
    }

    // The administrator's start as the bank's: waiting for an action.
    static void inicioSimples(CadastroRazao *adm)
    {
        // Checks the mode together with what the user can reach: an empty but enabled action list,
        // the grid and "&Sair" in sight, and the pages, save and cancel hidden.
        QCOMPARE(adm->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(adm->windowTitle(), QStringLiteral("CADASTRO DE ADMINISTRADORA"));
        QCOMPARE(adm->CMBSEL->currentText(), QString());
        QVERIFY(adm->CMBSEL->isEnabled());
        QVERIFY(adm->TABGERAL->isHidden());
        QVERIFY(!adm->GRIDDADOS->isHidden());
        QVERIFY(!adm->BtSair->isHidden());
        QVERIFY(adm->BtSalvar->isHidden());
        QVERIFY(adm->BTCancel->isHidden());
    }

    static void insercaoPreselecionada(CadastroRazao *adm)
    {
        // The action is already chosen and save and cancel are offered. PSE 30 is the step whose
        // row in the documentation database abertura() switches off to see the screen open without
        // it.
        QCOMPARE(adm->LBLPROCESSO, QStringLiteral("INCLUIR"));
        QCOMPARE(adm->CMBSEL->currentText(), QStringLiteral("IRS12-CADASTRAR ADMINISTRADORA"));
        QCOMPARE(adm->PSE.value_or(0), 30);
        QVERIFY(!adm->BtSalvar->isHidden());
        QVERIFY(!adm->BTCancel->isHidden());
    }

private Q_SLOTS:
    // User 7 comes back in the rows that salvar() compares, as the value before the final "E".
    void initTestCase()
    {
        sessao_.CUS = 7;
        sessao_.data = QDate(2024, 5, 10);
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), kCeps);
    }
    // Rows that point to others go first: the user record, the codes, then their types, the
    // district and the region. The code 01310-200 is deleted too, since endereco() brings it in
    // through the import, so the next run has to import it again. The city row stays.
    void cleanupTestCase()
    {
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("DELETE FROM ZTR_CEP_GDUSER WHERE IDCEP = 9002;"
                           "DELETE FROM ZTR_CEP WHERE IDcep BETWEEN 9001 AND 9004 OR CEP = '01310-200';"
                           "DELETE FROM ZTR_CEP_IDTIPO WHERE IDtCEP IN (90, 91);"
                           "DELETE FROM ZTR_BAIRRO WHERE cBAIRRO = 9001;"
                           "DELETE FROM ZTR_REGIAO WHERE cREGIAO = 9001;"
                           "DELETE FROM SIS_RS_INSTITUICAO_FINANCEIRA_IDESPECIE WHERE IDeRS = 0;"));
    }
    // Messages, queued answers and windows of the previous test go, and so do its parties. Tests
    // can therefore reuse codes such as 21 or 81 and count rows without a filter.
    void init()
    {
        Servicos::atual().limpar();
        QStringList tabelas;
        for (const QString &t : kTabelas)
            tabelas << t;
        BancoTeste::atual().limpar(QStringLiteral("arventis"), tabelas);
    }

    void abertura()
    {
        // Both registries open as they are designed: 12000 twips wide, "AJUDA" and "&Sair".
        for (bool b : {true, false}) {
            // The design is in twips, so the expected width goes through the same conversion the
            // grid uses.
            auto t = abrir(b);
            QCOMPARE(t->width(), ui::Grade::twipsParaPixels(12000));
            QCOMPARE(t->BTAJUDA->text(), QStringLiteral("AJUDA"));
            QCOMPARE(t->BtSair->text(), QStringLiteral("&Sair"));
        }
        auto banco = abrir(true);
        QCOMPARE(banco->windowTitle(), QStringLiteral("CADASTRO DE BANCO"));
        QCOMPARE(banco->LBLPROCESSO, QStringLiteral("INICIAR"));
        // The party type tells the registries apart in the shared contact tables: 8 is the bank, 9
        // the administrator further down.
        QCOMPARE(banco->LBLIDtRS, QStringLiteral("8"));
        QCOMPARE(banco->CMBSEL->count(), 3);
        QVERIFY(banco->TABGERAL->isHidden());
        QVERIFY(!banco->BtSair->isHidden());
        QVERIFY(banco->BtSalvar->isHidden());
        QVERIFY(!banco->GRIDDADOS->isHidden());

        // The administrator stands ready for a new one.
        auto adm = abrir(false);
        QCOMPARE(adm->LBLPROCESSO, QStringLiteral("INCLUIR"));
        QCOMPARE(adm->CMBSEL->currentText(), QStringLiteral("IRS12-CADASTRAR ADMINISTRADORA"));
        QCOMPARE(adm->PSE.value_or(0), 30);
        QVERIFY(adm->CMBSEL->isEnabled());
        QVERIFY(!adm->BtSalvar->isHidden());
        QCOMPARE(adm->LBLIDtRS, QStringLiteral("9"));

        // Without that step in the documentation it stays at the start, once.
        BancoTeste::atual().executarScript(QStringLiteral("arventis_doc"),
                                           QStringLiteral("UPDATE arventis_doc_pse_processo SET SIT_REG = 'X' WHERE PSE = 30"));
        auto semPasso = abrir(false);
        // The step is switched on again before anything is compared. A failing comparison returns
        // from the test at once and would otherwise leave it off for the tests that follow.
        BancoTeste::atual().executarScript(QStringLiteral("arventis_doc"),
                                           QStringLiteral("UPDATE arventis_doc_pse_processo SET SIT_REG = 'E' WHERE PSE = 30"));
        QCOMPARE(semPasso->LBLPROCESSO, QStringLiteral("INICIAR"));
        QVERIFY(!semPasso->GRIDDADOS->isHidden());
    }

    // The administrator preselects the insert unless the last title handed over in
    // the run was its own (it hands it to its postal-code lookup and its contact,
    // phone and channel screens); the postal-code screen takes its title another way.
    void origemDaAbertura_data()
    {
        // The first column lists what was done on earlier screens, in order; the second says
        // whether the administrator then opens with the insert chosen.
        QTest::addColumn<QStringList>("antes");
        QTest::addColumn<bool>("preseleciona");
        const auto row = [](const char *nome, const QStringList &antes, bool preseleciona) {
            QTest::newRow(nome) << antes << preseleciona;
        };
        row("fresh run", {}, true);
        row("after its contact screen", {QStringLiteral("contact screen")}, false);
        // The phones, like the contact and channel screens, receive the administrator's own title,
        // so the next administrator opened waits for an action.
        row("after its phones", {QStringLiteral("phones")}, false);
        row("after its channels", {QStringLiteral("channels")}, false);
        row("after its postal-code lookup", {QStringLiteral("postal-code lookup")}, false);
        row("after its postal-code screen", {QStringLiteral("postal-code screen")}, true);
        // Only the last title counts. The contact screen opened for a record hands over the
        // administrator's title, then the same screen opened from the menu hands over another, and
        // the insert is preselected again.
        row("contact screen on its own after", {QStringLiteral("contact screen"), QStringLiteral("contact screen on its own")},
            true);
        // The same rule across registries: the bank's look-up replaces the administrator's title
        // with its own.
        row("bank handed its title after", {QStringLiteral("postal-code lookup"), QStringLiteral("bank postal-code lookup")},
            true);
    }
    void origemDaAbertura()
    {
        QFETCH(QStringList, antes);
        QFETCH(bool, preseleciona);
        // Administrator 81 is inserted in all the cases, though only the contact-area actions
        // search for it.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_ADMINISTRADORA (CRS, RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES "
                           "(81, 'ADMINISTRADORA ORIGEM', 9, 'E')"));
        for (const QString &a : antes) {
            fazer(a);
            // A failed check inside fazer() leaves only fazer(). Without this return the test
            // would go on and judge an opening whose history never happened.
            if (QTest::currentTestFailed())
                return;
        }
        auto adm = abrir(false);
        if (preseleciona)
            insercaoPreselecionada(adm.get());
        else
            inicioSimples(adm.get());
        teste::retratar(*adm, QStringLiteral("administradora_") + QString::fromLatin1(QTest::currentDataTag()));
    }

    // Help takes the screen's title away: Cancel then brings the preselected insert
    // back, though the screen started waiting for an action.
    void ajudaTrazPreselecao()
    {
        // This first screen exists only for its postal-code look-up, which hands over the
        // administrator's title; the next one therefore opens waiting.
        auto antes = abrir(false);
        antes->ENDERECO->MSKCEP->setText(QStringLiteral("04077900"));
        antes->ENDERECO->MSKCEP_Enter();
        antes->BtSair->click();

        auto adm = abrir(false);
        inicioSimples(adm.get());
        // Without help the start stays as it was.
        escolher(adm->CMBSEL, passo(false, 'C'));
        QCOMPARE(adm->LBLPROCESSO, QStringLiteral("CONSULTAR"));
        adm->BTCancel->click();
        inicioSimples(adm.get());

        // Help changes nothing on the screen at once, as the next line checks; its effect shows
        // only when Cancel goes back to the start.
        adm->BTAJUDA->click();
        QCOMPARE(adm->LBLPROCESSO, QStringLiteral("INICIAR"));
        escolher(adm->CMBSEL, passo(false, 'C'));
        adm->BTCancel->click();
        insercaoPreselecionada(adm.get());
    }

    // Insert, a second save, an update with a box emptied, and the delete, on both registries.
    void salvar_data()
    {
        QTest::addColumn<bool>("banco");
        QTest::addColumn<QString>("gravado");
        // Read in the order of the query below: IDcRS 1, type 8, species 2, bank 1, name, agency,
        // fantasy name, CNPJ, registration, phone, fax, contact, then 9001 for the code, 100 for
        // the number, 3 for the complement kind, user 7 and the mark E. Mask boxes left empty are
        // stored as their underscores, not as NULL.
        QTest::newRow("bank") << true
                              << "1|8|2|1| REDE TESTE |1234|TESTE|__.___.___/____-__|NULL|3333-4444|____-____|JOSE|"
                                 "9001|100|3|7|E";
        QTest::newRow("card administrator")
            << false << "1|9|NULL|NULL| REDE TESTE |NULL|TESTE|11.222.333/0001-81|ISENTO|3333-4444|____-____|JOSE|"
                        "9001|100|3|7|E";
    }
    void salvar()
    {
        QFETCH(bool, banco);
        QFETCH(QString, gravado);
        const QString t = tabela(banco);
        // The two registries differ in two columns, written here as one text and split at the
        // comma. The administrator has no bank number, so the bare word NULL stands in its place
        // and IFNULL turns it into text.
        const QString colunas = banco ? QStringLiteral("IDeRS, NR_BCO") : QStringLiteral("cRSADM, NULL");
        // CONCAT_WS leaves NULL values out together with their separator, which would shift the
        // later fields. IFNULL keeps each nullable column in its place as the word NULL.
        const QString linha = QStringLiteral("SELECT CONCAT_WS('|', IFNULL(IDcRS, 'NULL'), IDtRS, IFNULL(")
                              + colunas.section(u',', 0, 0) + QStringLiteral(", 'NULL'), IFNULL(")
                              + colunas.section(u',', 1, 1).trimmed()
                              + QStringLiteral(", 'NULL'), RAZAO_SOCIAL, IFNULL(")
                              + (banco ? QStringLiteral("AGENCIA") : QStringLiteral("NULL"))
                              + QStringLiteral(", 'NULL'), FANTASIA, CNPJ, IFNULL(IE, 'NULL'), TELEFONE, FAX, "
                                               "IFNULL(CONTATO_PRINCIPAL, 'NULL'), IDcep, NUMERO, CCE, CUS, SIT_REG) FROM ")
                              + t + QStringLiteral(" WHERE CRS = ?");

        auto tela = abrir(banco);
        if (banco)
            escolher(tela->CMBSEL, passo(true, 'I'));
        // The bank got here by choosing the action, the administrator by opening.
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("INCLUIR"));
        preencher(tela.get(), banco);
        tela->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        // Another workstation's row meanwhile does not change which code is ours.
        const QString crs = valor(QStringLiteral("SELECT CRS FROM ") + t + QStringLiteral(" WHERE RAZAO_SOCIAL = ' REDE TESTE '"));
        QCOMPARE(valor(linha, {crs.toInt()}), gravado);
        // A comparison with CURDATE() gives 1 when the date is today. The bank stores both dates
        // at the insert, "11"; the administrator leaves the update date NULL, "1N". The date is
        // the server's today, not the session's 10 May 2024.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(DT_EM = CURDATE(), IFNULL(DT_ATUA = CURDATE(), 'N')) FROM ") + t
                           + QStringLiteral(" WHERE CRS = ?"),
                       {crs.toInt()}),
                 banco ? QStringLiteral("11") : QStringLiteral("1N"));
        if (banco) {
            QCOMPARE(tela->LBLPROCESSO, QStringLiteral("INICIAR"));
            QCOMPARE(tela->LBLCRS->text(), QString());
        } else {
            // The new administrator stays shown with its code.
            QCOMPARE(tela->LBLPROCESSO, QStringLiteral("SEL"));
            QCOMPARE(tela->LBLCRS->text(), crs);
            QCOMPARE(tela->TXTNOMECLIENTE->text(), QStringLiteral(" REDE TESTE "));
        }
        // A second "&Salvar" inserts nothing more.
        tela->BtSalvar->click();
        // The bank is back at the start and the administrator shows the record just saved; in
        // neither state may the button insert again.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM ") + t), QStringLiteral("1"));

        // Maintenance: the main contact emptied is stored as NULL.
        escolher(tela->CMBSEL, passo(banco, 'E'));
        // Searching "TESTE" finds the name by a part of it, and the code then picks the row.
        mostrar(tela.get(), QStringLiteral("TESTE"), crs);
        QVERIFY(!tela->BtAlterar->isHidden());
        // The row stores the key 9001; the street text is read from the postal-code table when the
        // record is shown, with the street kind placed before the name.
        QCOMPARE(tela->ENDERECO->LBLENDERECO->text(), QStringLiteral("RUA TESTE REGISTRO"));
        // The stored dates day first; the administrator keeps no update date.
        const QString hoje = valor(QStringLiteral("SELECT DATE_FORMAT(DT_EM, '%d/%m/%Y') FROM ") + t
                                   + QStringLiteral(" WHERE CRS = ?"),
                                   {crs.toInt()});
        // The expected date is formatted by the database, so the test does not depend on the day
        // it runs.
        QCOMPARE(tela->LblDtCadastro->text(), hoje);
        QCOMPARE(tela->LblDtAtualizacao->text(), banco ? hoje : QString());
        // Only the page in front shows; the others do not draw over it.
        for (int p = 0; p < tela->TABGERAL->count(); ++p)
            QCOMPARE(tela->TABGERAL->widget(p)->isVisible(), p == tela->TABGERAL->currentIndex());
        tela->BtAlterar->click();
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("ALTERAR"));
        tela->TXTCONTATOPRINCIPAL->clear();
        tela->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        // The bank starts over; the administrator stays open for more changes.
        QCOMPARE(tela->LBLPROCESSO, banco ? QStringLiteral("INICIAR") : QStringLiteral("ALTERAR"));
        // The administrator remains on the record in change mode and keeps its code; the bank has
        // emptied the screen.
        QCOMPARE(tela->LBLCRS->text(), banco ? QString() : crs);
        if (!banco)
            QVERIFY(tela->TXTNOMECLIENTE->isEnabled());
        QCOMPARE(valor(QStringLiteral("SELECT IFNULL(CONTATO_PRINCIPAL, 'NULL') FROM ") + t), QStringLiteral("NULL"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM ") + t), QStringLiteral("1"));

        // The delete marks the row and keeps its code.
        escolher(tela->CMBSEL, passo(banco, 'E'));
        // The bank has left the record and the administrator is still changing it, so both choose
        // maintenance and look the record up again before the delete.
        mostrar(tela.get(), QStringLiteral("TESTE"), crs);
        tela->BtExcluir->click();
        // No answer was queued for this question, and the delete goes through, as the next check
        // shows.
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 banco ? QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE BANCO DO CADASTRO ?")
                       : QStringLiteral("DESEJA REALMENTE EXCLUIR ESTA ADMINISTRADORA ?"));
        // Code and mark are read as one text, so the row has to be there still, under the same
        // code, with X in place of E.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(CRS, SIT_REG) FROM ") + t), crs + u'X');
    }

    // A new record started after another was shown carries none of its boxes,
    // neither on screen nor into the row saved.
    void novoDepoisDeMostrado_data()
    {
        // The second column names the path: "cancelar" leaves the record by Cancel, "consultar"
        // and "manter" go from change mode to another search and from there to the register
        // action.
        QTest::addColumn<bool>("banco");
        // How the user comes from the shown record to the register action.
        QTest::addColumn<QString>("caminho");
        QTest::newRow("bank") << true << QStringLiteral("cancelar");
        QTest::newRow("card administrator") << false << QStringLiteral("cancelar");
        QTest::newRow("bank, altered, then consult and register") << true << QStringLiteral("consultar");
        QTest::newRow("card administrator, altered, then consult and register") << false << QStringLiteral("consultar");
        QTest::newRow("bank, altered, then maintain and register") << true << QStringLiteral("manter");
    }
    void novoDepoisDeMostrado()
    {
        QFETCH(bool, banco);
        QFETCH(QString, caminho);
        const QString t = tabela(banco);
        // The record has text in the boxes that are compared with empty further down. A box left
        // blank here would pass the test without showing anything.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO ") + t
                + QStringLiteral(" (CRS, RAZAO_SOCIAL, FANTASIA, IDtRS, IE, TELEFONE, FAX, EMAIL, SITE, "
                                 "CONTATO_PRINCIPAL, LOCAL_REFERENCIA, ETIQUETA, SIT_REG) VALUES "
                                 "(81, 'PARTE MOSTRADA', 'MOSTRADA', ")
                + (banco ? QStringLiteral("8") : QStringLiteral("9"))
                + QStringLiteral(", '110042490114', '1111-2222', '1111-3333', 'A@B.COM.BR', 'WWW.B.COM.BR', "
                                 "'MARIA', 'PERTO DA PRACA', 'ETQ', 'E')"));
        // Agency, its check digit and the manager exist only in the bank's table, so they are
        // added by a separate update.
        if (banco)
            BancoTeste::atual().executarScript(
                QStringLiteral("arventis"),
                QStringLiteral("UPDATE SIS_RS_INSTITUICAO_FINANCEIRA SET AGENCIA = '999', DV_AG = '7', "
                               "GERENTE = 'PAULO' WHERE CRS = 81"));
        auto tela = abrir(banco);
        // The cancel path only looks at the record, so consulting is enough; the other paths need
        // maintenance, where the change button is offered.
        escolher(tela->CMBSEL, passo(banco, caminho == u"cancelar" ? 'C' : 'E'));
        mostrar(tela.get(), QStringLiteral("MOSTRADA"), QStringLiteral("81"));
        // Makes sure the record really filled the boxes, since otherwise finding them empty later
        // would prove nothing.
        QCOMPARE(tela->TXTEMAIL->text(), QStringLiteral("A@B.COM.BR"));
        QCOMPARE(tela->ENDERECO->TXTREFERENCIALOCALEND->toPlainText(), QStringLiteral("PERTO DA PRACA"));
        if (caminho == u"cancelar") {
            tela->BTCancel->click();
            // After Cancel the administrator may already stand in the insert, where choosing the
            // action is not needed; the bank waits and has to choose it.
            if (tela->LBLPROCESSO != u"INCLUIR")
                escolher(tela->CMBSEL, passo(banco, 'I'));
        } else {
            // The action list stays open while a record is altered: the search is
            // taken up again, and from there the register action.
            tela->BtAlterar->click();
            escolher(tela->CMBSEL, passo(banco, caminho == u"consultar" ? 'C' : 'E'));
            // Choosing a search has to end the change mode first; the register action is then
            // taken from the search and not from the record being altered.
            QVERIFY(tela->LBLPROCESSO != u"ALTERAR");
            escolher(tela->CMBSEL, passo(banco, 'I'));
            QCOMPARE(tela->CMBSEL->currentText(), passo(banco, 'I'));
        }
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("INCLUIR"));
        QCOMPARE(tela->LBLCRS->text(), QString());
        QCOMPARE(tela->TXTNOMECLIENTE->text(), QString());
        QCOMPARE(tela->TXTFANTASIA->text(), QString());
        QCOMPARE(tela->TXTEMAIL->text(), QString());
        QCOMPARE(tela->TXTSITE->text(), QString());
        QCOMPARE(tela->TXTCONTATOPRINCIPAL->text(), QString());
        // An emptied mask box shows its places as underscores, so empty means this text and not an
        // empty string.
        QCOMPARE(tela->MSKTELEFONE->text(), QStringLiteral("____-____"));
        QCOMPARE(tela->MSKFAX->text(), QStringLiteral("____-____"));
        QCOMPARE(tela->ENDERECO->TXTREFERENCIALOCALEND->toPlainText(), QString());
        QCOMPARE(tela->TXTIE->text(), QString());
        // The choice between a registration number and exemption goes back to the number, the
        // state of a fresh record.
        QVERIFY(tela->OPTIE->isChecked());
        if (banco) {
            QCOMPARE(tela->TXTDV_AGENCIA->text(), QString());
            QCOMPARE(tela->TXTGERENTE->text(), QString());
        }

        preencher(tela.get(), banco);
        tela->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        // Reads only columns preencher() leaves alone, so a value found here must come from record
        // 81. The registration is read for the bank only, as the administrator's filling sets it
        // to "ISENTO".
        const QString linha =
            QStringLiteral("SELECT CONCAT_WS('|', IFNULL(EMAIL, 'NULL'), IFNULL(SITE, 'NULL'), FAX, "
                           "IFNULL(LOCAL_REFERENCIA, 'NULL'), IFNULL(ETIQUETA, 'NULL')")
            + (banco ? QStringLiteral(", IFNULL(IE, 'NULL'), IFNULL(DV_AG, 'NULL'), IFNULL(GERENTE, 'NULL')")
                     : QString())
            + QStringLiteral(") FROM ") + t + QStringLiteral(" WHERE RAZAO_SOCIAL = ' REDE TESTE '");
        QCOMPARE(valor(linha), banco ? QStringLiteral("NULL|NULL|____-____|NULL|NULL|NULL|NULL|NULL")
                                     : QStringLiteral("NULL|NULL|____-____|NULL|NULL"));
    }

    // A record whose postal-code key has no postal-code row keeps its own key:
    // shown with the empty code box, and a change that leaves the address alone
    // stores the key it read.
    void cepSemLinhaFica_data()
    {
        QTest::addColumn<bool>("banco");
        QTest::newRow("bank") << true;
        QTest::newRow("card administrator") << false;
    }
    void cepSemLinhaFica()
    {
        QFETCH(bool, banco);
        const QString t = tabela(banco);
        auto tela = abrir(banco);
        if (banco)
            escolher(tela->CMBSEL, passo(true, 'I'));
        preencher(tela.get(), banco);
        tela->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        // The table was empty before the save, so the highest code is the one just given.
        const QString crs = valor(QStringLiteral("SELECT MAX(CRS) FROM ") + t);
        // The key is changed behind the screen's back, to a number with no postal-code row; the
        // next line makes sure of that.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("UPDATE ") + t + QStringLiteral(" SET IDcep = 9199"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM ZTR_CEP WHERE IDcep = 9199")), QStringLiteral("0"));

        escolher(tela->CMBSEL, passo(banco, 'E'));
        mostrar(tela.get(), QStringLiteral("TESTE"), crs);
        QCOMPARE(tela->ENDERECO->MSKCEP->text(), QStringLiteral("_____-___"));
        // The key is held although nothing is found to show for it. If it were lost here, the
        // change below would be refused for lack of a code or would store none.
        QCOMPARE(tela->ENDERECO->LBLIDcep, QStringLiteral("9199"));
        QCOMPARE(tela->ENDERECO->LBLENDERECO->text(), QString());
        tela->BtAlterar->click();
        tela->TXTCONTATOPRINCIPAL->setText(QStringLiteral("ANA"));
        tela->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        // Key and contact are read together: the change to ANA was saved, and the address key went
        // through it untouched.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', IFNULL(IDcep, 'NULL'), CONTATO_PRINCIPAL) FROM ") + t
                           + QStringLiteral(" WHERE CRS = ?"),
                       {crs.toInt()}),
                 QStringLiteral("9199|ANA"));
    }

    // The checks stop at the first failure, with the registry's own rules.
    void consistencias_data()
    {
        // The text in the second column says what is wrong with an otherwise complete party; the
        // test turns it into a single missing value.
        QTest::addColumn<bool>("banco");
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("mensagem");
        // Nothing is typed at all, so many checks would fail; the message shows that the bank's
        // species is asked for first.
        QTest::newRow("bank: species first") << true << "nada" << "É OBRIGARIO INFORMAR A ESPECIE DO BANCO !";
        QTest::newRow("bank: agency") << true << "sem agencia" << "É Obrigatório Informar o Numero da Agencia !";
        QTest::newRow("administrator: CNPJ") << false << "sem cnpj" << "POR FAVOR INFORMAR O CNPJ";
        QTest::newRow("complement of its kind")
            << false << "sem complemento" << "É OBRIGATORIO INFORMAR O COMPLEMENTO DO SALA!!!!";
        QTest::newRow("administrator maintenance: the name only")
            << false << "manutencao sem nome" << "É Obrigatório Informar o Nome do Cliente !";
    }
    void consistencias()
    {
        QFETCH(bool, banco);
        QFETCH(QString, caso);
        QFETCH(QString, mensagem);
        const QString t = tabela(banco);
        auto tela = abrir(banco);
        if (banco)
            escolher(tela->CMBSEL, passo(true, 'I'));
        // The party is first made complete and then spoiled in one place, so the message can only
        // be about that place.
        if (caso != u"nada")
            preencher(tela.get(), banco);
        if (caso == u"sem agencia")
            tela->TXTAGENCIA->clear();
        if (caso == u"sem cnpj")
            tela->MSKCNPJ->setText(QStringLiteral("__.___.___/____-__"));
        // Choosing "SALA" asks for a complement text that is not there. Its name also appears in
        // the message.
        if (caso == u"sem complemento")
            escolher(tela->ENDERECO->CMBCOMPLEMENTO, QStringLiteral("SALA"));
        // The party is saved complete, then reopened for change. Name and fantasy name are both
        // emptied, yet the message is about the name, which is therefore checked first.
        if (caso == u"manutencao sem nome") {
            tela->BtSalvar->click();
            Servicos::atual().mensagens.limpar();
            escolher(tela->CMBSEL, passo(false, 'E'));
            mostrar(tela.get(), QStringLiteral("TESTE"), valor(QStringLiteral("SELECT MAX(CRS) FROM ") + t));
            tela->BtAlterar->click();
            tela->TXTNOMECLIENTE->clear();
            tela->TXTFANTASIA->clear();
        }
        tela->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), mensagem);
        // A refused save may leave a good row from before, as in the maintenance case, but never
        // one without a name.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM ") + t + QStringLiteral(" WHERE RAZAO_SOCIAL IS NULL")),
                 QStringLiteral("0"));
    }

    // Where a refused save leaves the user: the message as shown, the page in
    // front and the box with the focus; nothing is written.
    void recusaDoSalvar_data()
    {
        // The columns after the case give the message, the box's title, the page in front
        // afterwards and the object name of the box with the focus. An empty message stands for no
        // box at all.
        QTest::addColumn<bool>("banco");
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QString>("foco");
        const QString atencao = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO");
        // The page expected is 0 although the test saves from page 1, so the save itself has to
        // bring the document page to the front.
        QTest::newRow("administrator: CNPJ digits wrong, no message")
            << false << "cnpj errado" << QString() << QString() << 0 << "MSKCNPJ";
        // A plain box: no icon, the program's own name for its title.
        QTest::newRow("administrator: empty CNPJ in a plain box")
            << false << "sem cnpj" << "POR FAVOR INFORMAR O CNPJ" << QCoreApplication::applicationName() << 0
            << "MSKCNPJ";
        // The number box is on page 1, where the user already is, so the page stays.
        QTest::newRow("bank: house number, page kept")
            << true << "sem numero" << "É Obrigatório Informar O NUMERO DO ENDEREÇO DO CLIENTE !" << atencao << 1
            << "TXTNUMERO";
        QTest::newRow("bank: fantasy name")
            << true << "sem fantasia" << "É Obrigatório Informar o Nome do FANTASIA !" << atencao << 0 << "TXTFANTASIA";
        QTest::newRow("bank maintenance: the agency too")
            << true << "manutencao sem agencia" << "É Obrigatório Informar o Numero da Agencia !" << atencao << 0
            << "TXTAGENCIA";
    }
    void recusaDoSalvar()
    {
        QFETCH(bool, banco);
        QFETCH(QString, caso);
        QFETCH(QString, mensagem);
        QFETCH(QString, titulo);
        QFETCH(int, pagina);
        QFETCH(QString, foco);
        const QString atencao = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO");
        const QString t = tabela(banco);
        auto tela = abrir(banco);
        // Focus is given only inside a window that is really on screen, so the test shows it and
        // waits. Without that, focusWidget() below may be null.
        tela->show();
        QVERIFY(QTest::qWaitForWindowExposed(tela.get()));
        if (banco)
            escolher(tela->CMBSEL, passo(true, 'I'));
        preencher(tela.get(), banco);
        // What the table held before the refused save, to be compared with the same query after
        // it.
        QString antes = valor(QStringLiteral("SELECT COUNT(*) FROM ") + t);
        // The right number ends in 81; with 82 the last check digit is wrong.
        if (caso == u"cnpj errado")
            tela->MSKCNPJ->setText(QStringLiteral("11222333000182"));
        if (caso == u"sem cnpj")
            tela->MSKCNPJ->setText(QStringLiteral("__.___.___/____-__"));
        if (caso == u"sem fantasia")
            tela->TXTFANTASIA->clear();
        if (caso == u"sem numero")
            tela->ENDERECO->TXTNUMERO->clear();
        if (caso == u"manutencao sem agencia") {
            tela->BtSalvar->click();
            escolher(tela->CMBSEL, passo(true, 'E'));
            mostrar(tela.get(), QStringLiteral("TESTE"), valor(QStringLiteral("SELECT MAX(CRS) FROM ") + t));
            tela->BtAlterar->click();
            tela->TXTAGENCIA->clear();
            // Counting alone would miss a changed row, so the agency is put after the count: one
            // row with agency 1234 gives "11234".
            antes = valor(QStringLiteral("SELECT CONCAT(COUNT(*), MAX(AGENCIA)) FROM ") + t);
        }
        // Each case saves from the second page, so that a page 0 expected afterwards means the
        // save turned to it.
        tela->TABGERAL->setCurrentIndex(1);
        Servicos::atual().mensagens.limpar();
        tela->BtSalvar->click();
        // Unlike textos(), this gives the title and icon of the boxes shown as well.
        const auto &vistas = Servicos::atual().mensagens.vistas();
        if (mensagem.isEmpty()) {
            QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        } else {
            QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{mensagem});
            QCOMPARE(vistas.back().titulo, titulo);
            // The system title goes with the information icon; the plain box, titled with the
            // program's name, has none.
            QCOMPARE(vistas.back().icone, titulo == atencao ? ui::Mensagens::Icone::Informacao
                                                            : ui::Mensagens::Icone::Nenhum);
        }
        QCOMPARE(tela->TABGERAL->currentIndex(), pagina);
        // Lets pending events run first, so that the focus is read after it has settled.
        QApplication::processEvents();
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), foco);
        QCOMPARE(valor(caso.startsWith(u"manutencao") ? QStringLiteral("SELECT CONCAT(COUNT(*), MAX(AGENCIA)) FROM ") + t
                                                      : QStringLiteral("SELECT COUNT(*) FROM ") + t),
                 antes);
    }

    // A delete answered No keeps the record shown, in the delete mode, and its row live.
    void exclusaoRecusada_data()
    {
        QTest::addColumn<bool>("banco");
        QTest::newRow("bank") << true;
        QTest::newRow("card administrator") << false;
    }
    void exclusaoRecusada()
    {
        QFETCH(bool, banco);
        const QString t = tabela(banco);
        auto tela = abrir(banco);
        if (banco)
            escolher(tela->CMBSEL, passo(true, 'I'));
        preencher(tela.get(), banco);
        tela->BtSalvar->click();
        const QString crs = valor(QStringLiteral("SELECT MAX(CRS) FROM ") + t);
        escolher(tela->CMBSEL, passo(banco, 'E'));
        mostrar(tela.get(), QStringLiteral("TESTE"), crs);
        Servicos::atual().mensagens.limpar();
        // Queues No for the next question only; the second delete further down is not answered by
        // it.
        Servicos::atual().mensagens.responder(ui::Mensagens::Resposta::Nao);
        tela->BtExcluir->click();
        const auto &vistas = Servicos::atual().mensagens.vistas();
        QCOMPARE(vistas.size(), size_t(1));
        QCOMPARE(vistas.back().titulo, QStringLiteral("ATENÇÃO !"));
        QCOMPARE(vistas.back().icone, ui::Mensagens::Icone::Nenhum);
        // The mode remains EXCLUIR after the refusal, and from it the delete button can be clicked
        // again without another search.
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("EXCLUIR"));
        QCOMPARE(tela->LBLCRS->text(), crs);
        QCOMPARE(tela->TXTNOMECLIENTE->text(), QStringLiteral(" REDE TESTE "));
        QCOMPARE(valor(QStringLiteral("SELECT SIT_REG FROM ") + t + QStringLiteral(" WHERE CRS = ?"), {crs.toInt()}),
                 QStringLiteral("E"));
        // Yes marks it and starts over: the administrator's start stands ready for a new one.
        tela->BtExcluir->click();
        QCOMPARE(valor(QStringLiteral("SELECT SIT_REG FROM ") + t + QStringLiteral(" WHERE CRS = ?"), {crs.toInt()}),
                 QStringLiteral("X"));
        // The bank starts waiting, the administrator in the insert; the code box is empty in both,
        // so no deleted record stays in hand.
        QCOMPARE(tela->LBLPROCESSO, banco ? QStringLiteral("INICIAR") : QStringLiteral("INCLUIR"));
        QCOMPARE(tela->LBLCRS->text(), QString());
    }

    // The CNPJ is checked when the user leaves its box, not when a message box or
    // another window takes the focus while the cursor is in it.
    void cnpjConferidoSoAoDeixar_data()
    {
        // The focus reason travels as an int and is cast back when the event is built.
        QTest::addColumn<int>("motivo");
        QTest::addColumn<bool>("conferido");
        QTest::newRow("tab") << int(Qt::TabFocusReason) << true;
        QTest::newRow("message box") << int(Qt::ActiveWindowFocusReason) << false;
        QTest::newRow("list opened") << int(Qt::PopupFocusReason) << false;
    }
    void cnpjConferidoSoAoDeixar()
    {
        QFETCH(int, motivo);
        QFETCH(bool, conferido);
        auto tela = abrir(false);
        auto &msgs = Servicos::atual().mensagens;
        // The number ends in 80 where 81 would be right, so a check that runs has something to
        // refuse.
        tela->MSKCNPJ->setText(QStringLiteral("11222333000180"));
        msgs.limpar();
        // The event is made by hand because its reason is what decides, and sendEvent() delivers
        // it before returning, so the result can be read at once.
        QFocusEvent saida(QEvent::FocusOut, static_cast<Qt::FocusReason>(motivo));
        QCoreApplication::sendEvent(tela->MSKCNPJ, &saida);
        QCOMPARE(msgs.textos().size(), conferido ? 1 : 0);
        // A check that ran empties the box; otherwise the wrong number stays as typed, with its
        // punctuation.
        QCOMPARE(tela->MSKCNPJ->text(),
                 conferido ? QStringLiteral("__.___.___/____-__") : QStringLiteral("11.222.333/0001-80"));
    }

    // Checks made when a box is left: CNPJ digits, e-mail form, a phone or fax
    // another record holds (a deleted one too, the record's own left out while it
    // is edited), and the exempt option.
    void regrasDosCampos()
    {
        // Record 31 is deleted and holds the fax 5555-6666; record 32 is live and holds the phone
        // 7777-8888. The first serves the number taken by another record, the second the number
        // that is the record's own.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_ADMINISTRADORA (CRS, RAZAO_SOCIAL, IDtRS, TELEFONE, FAX, SIT_REG) VALUES "
                           "(31, 'ANTIGA', 9, '3333-4444', '5555-6666', 'X'), (32, 'ATUAL', 9, '7777-8888', NULL, 'E');"));
        auto tela = abrir(false);
        auto &msgs = Servicos::atual().mensagens;

        tela->MSKCNPJ->setText(QStringLiteral("11222333000180"));
        // The handler is called directly, without a focus event, so the rule is tested apart from
        // the reasons for leaving the box.
        tela->MSKCNPJ_LostFocus();
        QCOMPARE(msgs.ultimoTexto(), QStringLiteral("O CNPJ INFORMADO NÃO E VALIDO DE ACORDO COM AS REGRAS DA RECEITA "
                                                    "FEDERAL - POR FAVOR VERIFIQUE O NUMERO INFORMADO"));
        QCOMPARE(tela->MSKCNPJ->text(), QStringLiteral("__.___.___/____-__"));
        msgs.limpar();
        // The refusal emptied the box, and an empty one is left without a message; otherwise the
        // user could not get out of it.
        tela->MSKCNPJ_LostFocus();
        QCOMPARE(msgs.textos(), QStringList());
        // Half typed, though the zeros taken for the untyped places would pass the digits.
        tela->MSKCNPJ->setText(QStringLiteral("00000000"));
        QCOMPARE(tela->MSKCNPJ->text(), QStringLiteral("00.000.000/____-__"));
        tela->MSKCNPJ_LostFocus();
        QCOMPARE(msgs.ultimoTexto(), QStringLiteral("O CNPJ INFORMADO NÃO E VALIDO DE ACORDO COM AS REGRAS DA RECEITA "
                                                    "FEDERAL - POR FAVOR VERIFIQUE O NUMERO INFORMADO"));
        QCOMPARE(tela->MSKCNPJ->text(), QStringLiteral("__.___.___/____-__"));
        msgs.limpar();
        // Fourteen zeros are accepted: their weighted sums are 0, so both check digits come out as
        // 0. The half-typed number above is refused for its missing places, not for its digits.
        tela->MSKCNPJ->setText(QStringLiteral("00000000000000"));
        tela->MSKCNPJ_LostFocus();
        QCOMPARE(msgs.textos(), QStringList());
        QCOMPARE(tela->MSKCNPJ->text(), QStringLiteral("00.000.000/0000-00"));
        tela->MSKCNPJ->setText(QStringLiteral("__.___.___/____-__"));

        tela->TXTEMAIL->setText(QStringLiteral("A@B.C"));
        tela->TXTEMAIL_LostFocus();
        QCOMPARE(tela->TXTEMAIL->text(), QString());
        tela->TXTEMAIL->setText(QStringLiteral("AB@C.D"));
        tela->TXTEMAIL_LostFocus();
        QCOMPARE(tela->TXTEMAIL->text(), QStringLiteral("AB@C.D"));

        tela->MSKFAX->setText(QStringLiteral("55556666"));
        // The flag says which box is left, true for the fax and false for the phone. The fax found
        // belongs to a deleted record and still counts as taken.
        tela->numeroLostFocus(true);
        QCOMPARE(msgs.ultimoTexto(),
                 QStringLiteral("O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRA ADMINISTRADORA"));
        // The number is only reported; unlike a wrong CNPJ it stays in the box.
        QCOMPARE(tela->MSKFAX->text(), QStringLiteral("5555-6666"));

        // Exemption writes its word into the registration box and locks it; going back to a number
        // empties and unlocks it.
        tela->OPTISENTO->click();
        QCOMPARE(tela->TXTIE->text(), QStringLiteral("ISENTO"));
        QVERIFY(!tela->TXTIE->isEnabled());
        tela->OPTIE->click();
        QCOMPARE(tela->TXTIE->text(), QString());
        QVERIFY(tela->TXTIE->isEnabled());
        // The emptied box is the first stop of the tab order.
        {
            // Walks the focus chain from the window and skips what the Tab key does not stop at.
            // The chain is a ring, so reaching the window again ends the search with no box found.
            QWidget *w = tela->nextInFocusChain();
            while (w && w != tela.get() && !(w->focusPolicy() & Qt::TabFocus))
                w = w->nextInFocusChain();
            QCOMPARE(w ? w->objectName() : QString(), QStringLiteral("TXTIE"));
        }

        // Back at the start the emptied registration box is a number box again.
        tela->OPTISENTO->click();
        tela->BTCancel->click();
        QVERIFY(tela->OPTIE->isChecked());
        QVERIFY(tela->TXTIE->isEnabled());

        // The record's own phone, while it is edited, is no other record's.
        escolher(tela->CMBSEL, passo(false, 'E'));
        // Searching for record 32 and opening it for change gives the screen a code, which the
        // phone check then leaves out.
        mostrar(tela.get(), QStringLiteral("ATUAL"), QStringLiteral("32"));
        tela->BtAlterar->click();
        msgs.limpar();
        // The phone in the box is 7777-8888, stored in record 32 itself. Compared without regard
        // to the code, it would be reported as taken.
        tela->numeroLostFocus(false);
        QCOMPARE(msgs.textos(), QStringList());
    }

    // The complement kind is only picked from its list: a typed letter neither
    // changes the kind shown nor the code saved, on either registry.
    void complementoSemDigitacao()
    {
        for (bool b : {true, false}) {
            auto tela = abrir(b);
            escolher(tela->CMBSEL, passo(b, 'I'));
            QComboBox *kind = tela->ENDERECO->CMBCOMPLEMENTO;
            QCOMPARE(kind->currentText(), QStringLiteral("S/COMPLEMENTO"));
            // The code behind the kind is kept for comparison, because it is what a save stores,
            // whatever the list shows.
            const QString codigo = tela->ENDERECO->LBLCCE;
            // The page and the address boxes are brought forward before the focus is set and the
            // keys are typed. A plain Qt list would jump to the entry that begins with the letters
            // typed, which must not happen here.
            tela->TABGERAL->setCurrentWidget(tela->ENDERECO);
            tela->ENDERECO->mostrarEndereco(true);
            kind->setFocus();
            QTest::keyClicks(kind, QStringLiteral("SALA"));
            QCOMPARE(kind->currentText(), QStringLiteral("S/COMPLEMENTO"));
            QCOMPARE(tela->ENDERECO->LBLCCE, codigo);
        }
    }

    // The address block: a street, a large user, a shared code through the
    // street picker, a code imported from the postal-code database, an unknown code.
    void endereco_data()
    {
        // For each code: the street to pick when a picker opens, then the street, number and
        // complement kind expected and the message. An empty pick means that no picker is
        // answered.
        QTest::addColumn<QString>("cep");
        QTest::addColumn<QString>("escolha");
        QTest::addColumn<QString>("rua");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("complemento");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("street") << "04077900" << "" << "RUA TESTE REGISTRO" << "7" << "S/COMPLEMENTO" << "";
        // The user record of code 9002 brings number 1500 and complement kind 5, shown as "BLOCO",
        // so the 7 typed before is replaced. Its street kind differs as well, "AVENIDA" for the
        // kind 1.
        QTest::newRow("large user") << "04077901" << "" << "AVENIDA SHOPPING TESTE" << "1500" << "BLOCO" << "";
        // Two rows share 17399-000. Picking the second has to give key 9004, which the test can
        // tell from 9003 by the street name.
        QTest::newRow("shared code, second street") << "17399000" << "SEGUNDA" << "RUA SEGUNDA" << "7"
                                                    << "S/COMPLEMENTO" << "";
        // The street kind as the import resolved it.
        QTest::newRow("imported") << "01310200" << "" << "* PAULISTA" << "7" << "S/COMPLEMENTO" << "";
        QTest::newRow("unknown") << "99999999" << "" << "" << "7" << "S/COMPLEMENTO"
                                 << "CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL ,VERIQUE O CEP NA PAGINA DO CORREIOS "
                                    "E ATUALIZE O CADASTRO -PARA ACESSAR O CADASTRO TECLE O BOTAO CEP !";
    }
    void endereco()
    {
        QFETCH(QString, cep);
        QFETCH(QString, escolha);
        QFETCH(QString, rua);
        QFETCH(QString, numero);
        QFETCH(QString, complemento);
        QFETCH(QString, mensagem);
        auto tela = abrir(false);
        partes::BlocoEndereco *e = tela->ENDERECO;
        // Typed before the look-up: a street's code must leave it alone, a large user's code must
        // replace it.
        e->TXTNUMERO->setText(QStringLiteral("7"));
        // The picker opens inside MSKCEP_Enter(), so the answer to it has to be registered before
        // that call.
        if (!escolha.isEmpty())
            Servicos::atual().navegador.aoAbrir([escolha](QDialog *d) {
                // The function is given whichever dialog opens; one that is not the street picker
                // is passed over with 0.
                auto *p = qobject_cast<partes::SIS_SUBFRMCEP *>(d);
                if (!p)
                    return 0;
                for (int r = 1; r <= p->GRIDDADOS->linhasDados(); ++r)
                    if (p->GRIDDADOS->textosLinha(r).contains(escolha)) {
                        // The line is made current first, then the click takes it over and the
                        // confirm button hands it back.
                        p->GRIDDADOS->definirLinhaAtual(r);
                        p->GRIDDADOS_Click();
                        p->BTCONFIRMAR_Click();
                    }
                return 1;
            });
        e->MSKCEP->setText(cep);
        e->MSKCEP_Enter();
        // The street kind of an imported code is not known beforehand, so the expected text is
        // built from the stored row. This works only after the look-up above has imported it.
        if (rua.startsWith(u'*'))
            rua = valor(QStringLiteral("SELECT CONCAT(IFNULL(W.LOGRADOURO, ''), ' ', C.ENDERECO) FROM ZTR_CEP C "
                                       "LEFT JOIN ZTR_LOGRADOURO W ON W.CLG = C.CLG WHERE C.CEP = '01310-200'"));
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), mensagem);
        QCOMPARE(e->LBLENDERECO->text(), rua);
        QCOMPARE(e->TXTNUMERO->text(), numero);
        QCOMPARE(e->CMBCOMPLEMENTO->currentText(), complemento);
        if (mensagem.isEmpty()) {
            // The shown text begins with the street kind, which section() cuts off at the first
            // blank: "RUA SEGUNDA" becomes "SEGUNDA". Code and street together name one row even
            // where two streets share the code.
            QCOMPARE(e->LBLIDcep, valor(QStringLiteral("SELECT IDcep FROM ZTR_CEP WHERE CEP = ? AND ENDERECO = ?"),
                                        {e->MSKCEP->text(), rua.section(u' ', 1)}));
            // The kind shown is the kind saved.
            QCOMPARE(e->LBLCCE, valor(QStringLiteral("SELECT CCE FROM ZTR_COMPLEMENTO WHERE NOME_CCE = ?"), {complemento}));
            QVERIFY(!e->FRAENDERECO_PRINCIPAL_CAD->isHidden());
        } else {
            // An unknown code must leave no key behind, or a save could store an address the user
            // never saw.
            QCOMPARE(e->LBLIDcep, QString());
        }
    }

    // The complement text: kept while "S/COMPLEMENTO" hides its box and when the box
    // shows again; a code shown afterwards with no user record empties it and
    // shows no complement kind.
    void textoDoComplemento_data()
    {
        QTest::addColumn<bool>("banco");
        QTest::newRow("bank") << true;
        QTest::newRow("card administrator") << false;
    }
    void textoDoComplemento()
    {
        QFETCH(bool, banco);
        auto tela = abrir(banco);
        escolher(tela->CMBSEL, passo(banco, 'I'));
        partes::BlocoEndereco *e = tela->ENDERECO;
        // A large user's code is used because it brings a complement kind, so the text box is in
        // sight from the start.
        e->MSKCEP->setText(QStringLiteral("04077901"));
        e->MSKCEP_Enter();
        QCOMPARE(e->CMBCOMPLEMENTO->currentText(), QStringLiteral("BLOCO"));
        QVERIFY(!e->TXTCOMPLEMENTO->isHidden());
        e->TXTCOMPLEMENTO->setText(QStringLiteral("B2"));
        escolher(e->CMBCOMPLEMENTO, QStringLiteral("S/COMPLEMENTO"));
        QVERIFY(e->TXTCOMPLEMENTO->isHidden());
        // Hiding the box does not empty it; only the kind and its code change.
        // complementoDesistidoNaoGrava() checks that the hidden text is not saved.
        QCOMPARE(e->TXTCOMPLEMENTO->text(), QStringLiteral("B2"));
        QCOMPARE(e->LBLCCE, valor(QStringLiteral("SELECT CCE FROM ZTR_COMPLEMENTO WHERE NOME_CCE = 'S/COMPLEMENTO'")));
        escolher(e->CMBCOMPLEMENTO, QStringLiteral("BLOCO"));
        QVERIFY(!e->TXTCOMPLEMENTO->isHidden());
        QCOMPARE(e->TXTCOMPLEMENTO->text(), QStringLiteral("B2"));
        // This code has no user record, so nothing of the earlier complement may remain: kind, box
        // and text all go back to none.
        e->MSKCEP->setText(QStringLiteral("04077900"));
        e->MSKCEP_Enter();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        QCOMPARE(e->LBLENDERECO->text(), QStringLiteral("RUA TESTE REGISTRO"));
        QCOMPARE(e->CMBCOMPLEMENTO->currentText(), QStringLiteral("S/COMPLEMENTO"));
        QVERIFY(e->TXTCOMPLEMENTO->isHidden());
        QCOMPARE(e->TXTCOMPLEMENTO->text(), QString());
    }

    // A complement typed and then given up for "S/COMPLEMENTO" goes with its box:
    // neither a new record nor a change stores it beside the no-complement kind,
    // while the kind picked again before the save stores the text the box kept.
    void complementoDesistidoNaoGrava_data()
    {
        QTest::addColumn<bool>("banco");
        QTest::newRow("bank") << true;
        QTest::newRow("card administrator") << false;
    }
    void complementoDesistidoNaoGrava()
    {
        QFETCH(bool, banco);
        const QString t = tabela(banco);
        // The codes of both kinds are read from their table, so the test does not fix their
        // numbers.
        const QString sem = valor(QStringLiteral("SELECT CCE FROM ZTR_COMPLEMENTO WHERE NOME_CCE = 'S/COMPLEMENTO'"));
        const QString bloco = valor(QStringLiteral("SELECT CCE FROM ZTR_COMPLEMENTO WHERE NOME_CCE = 'BLOCO'"));
        const QString linha = QStringLiteral("SELECT CONCAT_WS('|', IFNULL(COMPLEMENTO, 'NULL'), CCE) FROM ") + t
                              + QStringLiteral(" WHERE CRS = ?");
        auto tela = abrir(banco);
        if (banco)
            escolher(tela->CMBSEL, passo(true, 'I'));
        preencher(tela.get(), banco);
        partes::BlocoEndereco *e = tela->ENDERECO;
        // The complement is chosen, typed and then given up, which leaves "B2" in a hidden box
        // when the save runs.
        escolher(e->CMBCOMPLEMENTO, QStringLiteral("BLOCO"));
        e->TXTCOMPLEMENTO->setText(QStringLiteral("B2"));
        escolher(e->CMBCOMPLEMENTO, QStringLiteral("S/COMPLEMENTO"));
        QVERIFY(e->TXTCOMPLEMENTO->isHidden());
        tela->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        const QString crs = valor(QStringLiteral("SELECT CRS FROM ") + t + QStringLiteral(" WHERE RAZAO_SOCIAL = ' REDE TESTE '"));
        // The hidden text is stored as NULL, beside the code for no complement.
        QCOMPARE(valor(linha, {crs.toInt()}), QStringLiteral("NULL|") + sem);

        // A stored complement: given up and picked again it stays; given up, it goes.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("UPDATE ") + t + QStringLiteral(" SET COMPLEMENTO = 'B2', CCE = ")
                                               + bloco + QStringLiteral(" WHERE CRS = ") + crs);
        // The order matters: the first pass gives the kind back and so leaves B2 in the row, which
        // the second pass needs to find there before it gives the complement up for good.
        for (const bool devolvido : {true, false}) {
            escolher(tela->CMBSEL, passo(banco, 'E'));
            mostrar(tela.get(), QStringLiteral("TESTE"), crs);
            QCOMPARE(e->CMBCOMPLEMENTO->currentText(), QStringLiteral("BLOCO"));
            QCOMPARE(e->TXTCOMPLEMENTO->text(), QStringLiteral("B2"));
            tela->BtAlterar->click();
            QCOMPARE(tela->LBLPROCESSO, QStringLiteral("ALTERAR"));
            escolher(e->CMBCOMPLEMENTO, QStringLiteral("S/COMPLEMENTO"));
            if (devolvido)
                escolher(e->CMBCOMPLEMENTO, QStringLiteral("BLOCO"));
            // The text is still in the box in both passes, so what is stored depends on the kind
            // chosen and not on the text.
            QCOMPARE(e->TXTCOMPLEMENTO->text(), QStringLiteral("B2"));
            tela->BtSalvar->click();
            QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
            QCOMPARE(valor(linha, {crs.toInt()}), devolvido ? QStringLiteral("B2|") + bloco : QStringLiteral("NULL|") + sem);
        }
    }

    // "CEP" opens the postal-code screen for this registry, which hands the code
    // taken over back into the address; the right-click entries open their screens.
    void telasAbertas()
    {
        auto tela = abrir(false);
        tela->ENDERECO->BTCEP->click();
        auto *cep = ultima<partes::SIS_FRMCEP>();
        QVERIFY(cep);
        // The key is set as if a row had been picked in the postal-code screen, and the load
        // button then hands it to the registry that opened it.
        cep->LBLIDcep->setText(QStringLiteral("9002"));
        cep->BTCARREGAR_Click();
        delete cep;
        // Key, street and complement all follow from the key 9002, so the block reads the code's
        // row and its user record again after the hand-over.
        QCOMPARE(tela->ENDERECO->LBLIDcep, QStringLiteral("9002"));
        QCOMPARE(tela->ENDERECO->LBLENDERECO->text(), QStringLiteral("AVENIDA SHOPPING TESTE"));
        QCOMPARE(tela->ENDERECO->TXTCOMPLEMENTO->text(), QStringLiteral("A1"));

        auto banco = abrir(true);
        // The first entry of the menu is triggered on the bank, the second on the administrator.
        banco->MENU->actions().at(0)->trigger();
        auto *central = ultima<cadastros::FINANCEIRO_FRMCADASTRO_BANCO>();
        QVERIFY(central);
        delete central;
        tela->MENU->actions().at(1)->trigger();
        auto *contato = ultima<partes::SIS_FRMCADASTRO_CONTATO>();
        QVERIFY(contato);
        // Opened from the menu, the contact screen carries its own title. origemDaAbertura()
        // depends on this difference from the contact button.
        QVERIFY(contato->tituloProprioAberto());
        delete contato;
    }

    // The administrator's criteria are the bank's.
    void criteriosDaAdministradora()
    {
        auto tela = abrir(false);
        // The criteria are offered while consulting, once the search option is set to "OUTROS".
        escolher(tela->CMBSEL, passo(false, 'C'));
        escolher(tela->CMBOPCAO, QStringLiteral("OUTROS"));
        QStringList criterios;
        for (int i = 0; i < tela->CMBSELPESQUISA->count(); ++i)
            criterios << tela->CMBSELPESQUISA->itemText(i);
        QCOMPARE(criterios, (QStringList{QStringLiteral("CEP"), QStringLiteral("CNPJ"), QStringLiteral("CPF"),
                                         QStringLiteral("CODIGO"), QStringLiteral("FONE"),
                                         QStringLiteral("INSCR.ESTADUAL")}));
    }

    // The criterion boxes on both screens: the code box narrowed to 900 twips and
    // kept so under the state registration, letters under the one and digits only
    // under the other; a half-typed postal code not found and its row number
    // empty; a listed result kept when the name search is chosen again.
    void caixasDosCriterios_data()
    {
        QTest::addColumn<bool>("banco");
        QTest::newRow("banco") << true;
        QTest::newRow("administradora") << false;
    }

    void caixasDosCriterios()
    {
        QFETCH(bool, banco);
        // The same code 21, CNPJ and postal key are stored for either registry, so the searches
        // below can expect one answer for both.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            banco ? QStringLiteral("INSERT INTO SIS_RS_INSTITUICAO_FINANCEIRA (CRS, RAZAO_SOCIAL, IDtRS, IDcep, CNPJ, "
                                   "SIT_REG) VALUES (21, 'ALFA BANCO', 8, 9001, '11.222.333/0001-81', 'E');")
                  : QStringLiteral("INSERT INTO SIS_RS_ADMINISTRADORA (CRS, RAZAO_SOCIAL, IDtRS, IDcep, CNPJ, SIT_REG) "
                                   "VALUES (21, 'ALFA ADM', 9, 9001, '11.222.333/0001-81', 'E');"));
        auto tela = abrir(banco);
        escolher(tela->CMBSEL, passo(banco, 'C'));
        escolher(tela->CMBOPCAO, QStringLiteral("OUTROS"));
        QCOMPARE(tela->CMBORDENAR->currentText(), QStringLiteral("NOME"));
        escolher(tela->CMBSELPESQUISA, QStringLiteral("CODIGO"));
        QCOMPARE(tela->TXTOPCAO->width(), ui::Grade::twipsParaPixels(900));
        QCOMPARE(tela->TXTOPCAO->maxLength(), 20);
        // Comma and point are dropped and letters kept. The text is compared in capitals, so the
        // case in which the box keeps them is not fixed here.
        QTest::keyClicks(tela->TXTOPCAO, QStringLiteral("a1,b.2"));
        QCOMPARE(tela->TXTOPCAO->text().toUpper(), QStringLiteral("A1B2"));
        escolher(tela->CMBSELPESQUISA, QStringLiteral("INSCR.ESTADUAL"));
        // Changing the criterion empties the box, while its width and length stay those set for
        // the code.
        QCOMPARE(tela->TXTOPCAO->text(), QString());
        QCOMPARE(tela->TXTOPCAO->width(), ui::Grade::twipsParaPixels(900));
        QCOMPARE(tela->TXTOPCAO->maxLength(), 20);
        // Under the state registration the letter is dropped too: "1a,.2" leaves "12".
        QTest::keyClicks(tela->TXTOPCAO, QStringLiteral("1a,.2"));
        QCOMPARE(tela->TXTOPCAO->text(), QStringLiteral("12"));

        escolher(tela->CMBSELPESQUISA, QStringLiteral("CNPJ"));
        tela->MSKCNPJ_PESQUISA->setText(QStringLiteral("11222333000181"));
        // Enter in the CNPJ box only offers the search button; the rows come with the click on it.
        QTest::keyClick(tela->MSKCNPJ_PESQUISA, Qt::Key_Return);
        QVERIFY(!tela->BTPESQUISAR->isHidden());
        tela->BTPESQUISAR->click();
        QCOMPARE(codigosListados(tela.get()), QStringList{QStringLiteral("21")});

        escolher(tela->CMBSELPESQUISA, QStringLiteral("CEP"));
        // A result belongs to the criterion that found it, so choosing another criterion empties
        // the grid.
        QCOMPARE(tela->GRIDDADOS->linhasDados(), 0);
        tela->MSKCEP_PESQUISA->setFocus();
        // Typing into a mask starts at the cursor, so it is put at the first place; four digits
        // then leave the code half filled.
        tela->MSKCEP_PESQUISA->setCursorPosition(0);
        QTest::keyClicks(tela->MSKCEP_PESQUISA, QStringLiteral("0407"));
        Servicos::atual().mensagens.limpar();
        QTest::keyClick(tela->MSKCEP_PESQUISA, Qt::Key_Return);
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 QStringList{QStringLiteral("CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL !")});
        // No key is kept for a code not found, which leaves nothing for a later search to use.
        QCOMPARE(tela->LBLCODPESQUISA, QString());
        tela->MSKCEP_PESQUISA->setText(QStringLiteral("04077900"));
        QTest::keyClick(tela->MSKCEP_PESQUISA, Qt::Key_Return);
        // The complete code 04077-900 gives the key 9001, and the search for parties goes by that
        // key.
        QCOMPARE(tela->LBLCODPESQUISA, QStringLiteral("9001"));
        QVERIFY(!tela->BTPESQUISAR->isHidden());
        tela->BTPESQUISAR->click();
        QCOMPARE(codigosListados(tela.get()), QStringList{QStringLiteral("21")});
        escolher(tela->CMBOPCAO, QStringLiteral("DIRETO GRID"));
        QCOMPARE(tela->LBLCODPESQUISA, QString());
        // Back at the name search the key is dropped, but the line already listed stays, since no
        // new search has run.
        QCOMPARE(tela->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(tela->CMBPESQUISARPOR->currentText(), QStringLiteral("RAZAO SOCIAL"));
        QCOMPARE(tela->TXTPESQUISA->text(), QString());
    }

    // The administrator's name search keeps typed wildcards too, in the column chosen.
    void curingasDaAdministradora()
    {
        // The names are built for the two patterns used below: DELTA and DEXTA differ in their
        // third letter, REDE and RUDE in their second.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_ADMINISTRADORA (CRS, RAZAO_SOCIAL, FANTASIA, IDtRS, SIT_REG) VALUES "
                           "(41, 'DELTA CARTOES', 'REDE SUL', 9, 'E'), (42, 'DEXTA PAGAMENTOS', 'REDE NORTE', 9, 'E'),"
                           "(43, 'OUTRA', 'RUDE', 9, 'E');"));
        auto tela = abrir(false);
        escolher(tela->CMBSEL, passo(false, 'C'));
        const auto listados = [&tela] { return codigosListados(tela.get()); };
        tela->TXTPESQUISA->setText(QStringLiteral("DE_TA%S"));
        tela->FRAGRID->OPTCOMECA->click();
        // "DE_TA%S" at the beginning fits both DELTA CARTOES and DEXTA PAGAMENTOS: one letter for
        // the underscore, then anything up to an S. OUTRA does not begin that way.
        QCOMPARE(listados(), (QStringList{QStringLiteral("41"), QStringLiteral("42")}));
        escolher(tela->CMBPESQUISARPOR, QStringLiteral("FANTASIA"));
        tela->TXTPESQUISA->setText(QStringLiteral("R_DE"));
        tela->FRAGRID->OPTQQPARTE->click();
        // "R_DE" in any place fits REDE SUL, REDE NORTE and RUDE. The search is on the fantasy
        // name, as none of the three registered names would fit.
        QCOMPARE(listados(), (QStringList{QStringLiteral("41"), QStringLiteral("42"), QStringLiteral("43")}));
        // A column typed that is none of the list's searches no name: every live row.
        QVERIFY(tela->CMBPESQUISARPOR->isEditable());
        // Emptied first, so the keys typed next make up the whole text.
        tela->CMBPESQUISARPOR->lineEdit()->clear();
        // Typed where the key arrives: the list, whose line box hands focus to it.
        QTest::keyClicks(tela->CMBPESQUISARPOR, QStringLiteral("codigo"));
        QCOMPARE(tela->CMBPESQUISARPOR->currentText(), QStringLiteral("CODIGO"));
        tela->TXTPESQUISA->setText(QStringLiteral("NENHUM"));
        tela->FRAGRID->OPTFIM->click();
        // No name ends in "NENHUM", yet all three rows are listed, which shows that the text was
        // not used as a filter.
        QCOMPARE(listados(), (QStringList{QStringLiteral("41"), QStringLiteral("42"), QStringLiteral("43")}));
        // The list's own entry searches its column again.
        escolher(tela->CMBPESQUISARPOR, QStringLiteral("RAZAO SOCIAL"));
        tela->FRAGRID->OPTQQPARTE->click();
        // Called only for the wait inside it; the rows are counted on the next line.
        listados();
        QCOMPARE(tela->GRIDDADOS->linhasDados(), 0);
    }

    // Name search (deleted rows never listed), the criterion search and the order.
    void pesquisa()
    {
        // Three rows with "ALFA" in the name, the last one deleted. Only the first has a postal
        // key, CNPJ and phone, so the searches by criterion can find no other.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_INSTITUICAO_FINANCEIRA (CRS, RAZAO_SOCIAL, FANTASIA, IDtRS, IDcep, CNPJ, "
                           "TELEFONE, IE, SIT_REG) VALUES "
                           "(21, 'ALFA BANCO', 'FANTASIA X', 8, 9001, '11.222.333/0001-81', '3333-4444', '123', 'E'),"
                           "(22, 'BETA ALFA', 'OUTRA', 8, NULL, NULL, NULL, NULL, 'E'),"
                           "(23, 'GAMA ALFA_', 'OUTRA', 8, NULL, NULL, NULL, NULL, 'X');"));
        auto tela = abrir(true);
        escolher(tela->CMBSEL, passo(true, 'C'));
        QVERIFY(!tela->FRAGRID->isHidden());
        const auto listados = [&tela] { return codigosListados(tela.get()); };
        tela->TXTPESQUISA->setText(QStringLiteral("ALFA"));
        tela->PESQUISA->pesquisar();
        QCOMPARE(listados(), (QStringList{QStringLiteral("21"), QStringLiteral("22")}));
        // The city is not in the party's row; it is reached from the key 9001 through the
        // district.
        QCOMPARE(tela->GRIDDADOS->texto(1, 5), QStringLiteral("SAO PAULO"));
        // Clicking the option searches again by itself: only "ALFA BANCO" begins with the text, so
        // 22 drops out.
        tela->FRAGRID->OPTCOMECA->click();
        QCOMPARE(listados(), QStringList{QStringLiteral("21")});
        // Typed "%" and "_" keep their wildcard meaning; the deleted row is never listed.
        tela->TXTPESQUISA->setText(QStringLiteral("B_TA%FA"));
        tela->FRAGRID->OPTCOMECA->click();
        // In "B_TA%FA" the underscore takes the E and the percent sign takes " AL", which gives
        // "BETA ALFA".
        QCOMPARE(listados(), QStringList{QStringLiteral("22")});
        tela->TXTPESQUISA->setText(QStringLiteral("A_"));
        tela->FRAGRID->OPTFIM->click();
        // "A_" at the end asks for an A and one more character. Only 'GAMA ALFA_' fits, and it is
        // deleted, so the search ends in the message. The call is made for its wait.
        listados();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"));

        escolher(tela->CMBOPCAO, QStringLiteral("OUTROS"));
        QStringList criterios;
        for (int i = 0; i < tela->CMBSELPESQUISA->count(); ++i)
            criterios << tela->CMBSELPESQUISA->itemText(i);
        QCOMPARE(criterios, (QStringList{QStringLiteral("CEP"), QStringLiteral("CNPJ"), QStringLiteral("CPF"),
                                         QStringLiteral("CODIGO"), QStringLiteral("FONE"),
                                         QStringLiteral("INSCR.ESTADUAL")}));
        // The CPF box: Enter empties the grid and offers the button; no bank has one.
        escolher(tela->CMBSELPESQUISA, QStringLiteral("CPF"));
        QVERIFY(!tela->MSKCPF_PESQUISA->isHidden());
        tela->MSKCPF_PESQUISA->setText(QStringLiteral("12345678909"));
        // Hidden by hand, so that finding it in sight afterwards is the work of Enter.
        tela->BTPESQUISAR->hide();
        QTest::keyClick(tela->MSKCPF_PESQUISA, Qt::Key_Return);
        QVERIFY(!tela->BTPESQUISAR->isHidden());
        QCOMPARE(tela->GRIDDADOS->linhasDados(), 0);
        // Drops the message of the search without a result, which had been left from above.
        Servicos::atual().mensagens.limpar();
        tela->BTPESQUISAR->click();
        QCOMPARE(listados(), QStringList());
        escolher(tela->CMBSELPESQUISA, QStringLiteral("CNPJ"));
        tela->MSKCNPJ_PESQUISA->setText(QStringLiteral("11222333000181"));
        tela->BTPESQUISAR->click();
        // The search after the empty CPF result finds the row again, so one criterion leaves
        // nothing behind in the next.
        QCOMPARE(listados(), QStringList{QStringLiteral("21")});
        escolher(tela->CMBSELPESQUISA, QStringLiteral("INSCR.ESTADUAL"));
        // Only the filter of the box is tested here; no search is made with this text.
        QTest::keyClicks(tela->TXTOPCAO, QStringLiteral("1a.2"));
        QCOMPARE(tela->TXTOPCAO->text(), QStringLiteral("12"));
        escolher(tela->CMBSELPESQUISA, QStringLiteral("CODIGO"));
        tela->TXTOPCAO->setText(QStringLiteral("22"));
        tela->BTPESQUISAR->click();
        QCOMPARE(listados(), QStringList{QStringLiteral("22")});
        escolher(tela->CMBSELPESQUISA, QStringLiteral("CEP"));
        tela->MSKCEP_PESQUISA->setText(QStringLiteral("04077900"));
        // The look-up has to run before the click, because the search uses the key it finds and
        // not the code in the box.
        tela->MSKCEP_PESQUISA_Enter();
        tela->BTPESQUISAR->click();
        QCOMPARE(listados(), QStringList{QStringLiteral("21")});

        escolher(tela->CMBOPCAO, QStringLiteral("DIRETO GRID"));
        escolher(tela->CMBORDENAR, QStringLiteral("CODIGO"));
        // Puts the match back to any part of the name, after the click on "ends with" further up.
        tela->FRAGRID->OPTQQPARTE->click();
        tela->TXTPESQUISA->setText(QStringLiteral("A"));
        tela->PESQUISA->pesquisar();
        QCOMPARE(listados(), (QStringList{QStringLiteral("21"), QStringLiteral("22")}));
    }

    // The postal-code row found stays in hand when another criterion is chosen, but
    // "&Pesquisar" searches it only while its box shows a code: the box emptied by
    // choosing "CEP" again lists nothing, not the parties of the code no longer shown.
    void cepEsvaziadoNaoPesquisa_data()
    {
        QTest::addColumn<bool>("banco");
        QTest::newRow("banco") << true;
        QTest::newRow("administradora") << false;
    }

    void cepEsvaziadoNaoPesquisa()
    {
        QFETCH(bool, banco);
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            banco ? QStringLiteral("INSERT INTO SIS_RS_INSTITUICAO_FINANCEIRA (CRS, RAZAO_SOCIAL, IDtRS, IDcep, SIT_REG) "
                                   "VALUES (21, 'ALFA BANCO', 8, 9001, 'E');")
                  : QStringLiteral("INSERT INTO SIS_RS_ADMINISTRADORA (CRS, RAZAO_SOCIAL, IDtRS, IDcep, SIT_REG) "
                                   "VALUES (21, 'ALFA ADM', 9, 9001, 'E');"));
        auto tela = abrir(banco);
        escolher(tela->CMBSEL, passo(banco, 'C'));
        escolher(tela->CMBOPCAO, QStringLiteral("OUTROS"));
        escolher(tela->CMBSELPESQUISA, QStringLiteral("CEP"));
        tela->MSKCEP_PESQUISA->setText(QStringLiteral("04077900"));
        tela->MSKCEP_PESQUISA_Enter();
        // The key must be in hand here, or the empty result at the end would have a simpler cause
        // than the emptied box.
        QVERIFY(!tela->LBLCODPESQUISA.isEmpty());
        tela->BTPESQUISAR->click();
        // With the code in its box the party is found, so the row is there to be missed later.
        QCOMPARE(codigosListados(tela.get()), QStringList{QStringLiteral("21")});
        // Going to another criterion and back is what empties the box; the user has typed nothing
        // new.
        escolher(tela->CMBSELPESQUISA, QStringLiteral("CNPJ"));
        escolher(tela->CMBSELPESQUISA, QStringLiteral("CEP"));
        QCOMPARE(tela->MSKCEP_PESQUISA->text(), QStringLiteral("_____-___"));
        QVERIFY(!tela->BTPESQUISAR->isHidden());
        tela->BTPESQUISAR->click();
        QCOMPARE(codigosListados(tela.get()), QStringList());
    }

    // The grid names a bank's type by the bank's own type list and an
    // administrator's by the party-type map; the display still shows a stored
    // name that its pick list does not offer, and no later record keeps it.
    void nomesDeTipo()
    {
        // Bank 31 uses type 1, which is added to the bank's own type list here. Administrator 32
        // has the usual type 9 and the kind 2 in cRSADM, so its grid and its list take their names
        // from different columns.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_INSTITUICAO_FINANCEIRA_IDTIPO (IDtRS, TIPO_RS, SIT_REG) VALUES "
                           "(1, 'BANCO DE TESTE', 'E');"
                           "INSERT INTO SIS_RS_INSTITUICAO_FINANCEIRA (CRS, RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES "
                           "(31, 'OMEGA TIPO', 1, 'E');"
                           "INSERT INTO SIS_RS_ADMINISTRADORA (CRS, RAZAO_SOCIAL, IDtRS, cRSADM, SIT_REG) VALUES "
                           "(32, 'OMEGA ADM', 9, 2, 'E');"));
        // The type list is not among the tables emptied before each test. The guard deletes the
        // row when the function is left, also by a failed comparison, so later tests do not meet
        // it.
        const auto limpar = qScopeGuard([] {
            BancoTeste::atual().executarScript(
                QStringLiteral("arventis"),
                QStringLiteral("DELETE FROM SIS_RS_INSTITUICAO_FINANCEIRA_IDTIPO WHERE IDtRS = 1"));
        });
        auto banco = abrir(true);
        escolher(banco->CMBSEL, passo(true, 'C'));
        mostrar(banco.get(), QStringLiteral("OMEGA"), QStringLiteral("31"));
        // The grid names the type through the bank's own list, although the number is 1 and not
        // the registry's usual 8.
        QCOMPARE(banco->GRIDDADOS->texto(1, 2), QStringLiteral("BANCO DE TESTE"));
        QCOMPARE(banco->CMBTIPO->currentText(), QStringLiteral("BANCO DE TESTE"));
        // The type deleted since: its name is shown, not offered.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("UPDATE SIS_RS_INSTITUICAO_FINANCEIRA_IDTIPO SET SIT_REG = 'X' WHERE IDtRS = 1"));
        escolher(banco->CMBSEL, passo(true, 'C'));
        mostrar(banco.get(), QStringLiteral("OMEGA"), QStringLiteral("31"));
        // With its type deleted the list has nothing to select, so the index is -1 and the stored
        // name shows as the placeholder: readable, but not something the user could pick.
        QCOMPARE(banco->CMBTIPO->currentIndex(), -1);
        QCOMPARE(banco->CMBTIPO->placeholderText(), QStringLiteral("BANCO DE TESTE"));
        QCOMPARE(banco->CMBTIPO->findText(QStringLiteral("BANCO DE TESTE")), -1);
        escolher(banco->CMBSEL, passo(true, 'I'));
        // The placeholder belongs to the record shown. Left in place, a new bank would seem to
        // have a type already.
        QCOMPARE(banco->CMBTIPO->placeholderText(), QString());

        auto adm = abrir(false);
        escolher(adm->CMBSEL, passo(false, 'C'));
        mostrar(adm.get(), QStringLiteral("OMEGA"), QStringLiteral("32"));
        // The grid names party type 9, while the list on the page shows the kind of card stored as
        // 2, "CARTAO DE DEBITO".
        QCOMPARE(adm->GRIDDADOS->texto(1, 2), QStringLiteral("ADMINISTRADORA"));
        QCOMPARE(adm->LBLcRSADM, QStringLiteral("2"));
        QCOMPARE(adm->CMBTIPO->placeholderText(), QStringLiteral("CARTAO DE DEBITO"));
        adm->TABGERAL->setCurrentIndex(0);
        teste::retratar(*adm, QStringLiteral("administradora_tipo"));
        escolher(adm->CMBSEL, passo(false, 'I'));
        QCOMPARE(adm->CMBTIPO->placeholderText(), QString());
    }

    // The contact area lists the party's own contacts, phones and channels, of
    // its type only, and hands the party to the screens that keep them.
    void contatos()
    {
        // A code is unique only within its own registry, so the contact tables need the party type
        // as well. Among the four contacts of code 77 one belongs to type 1 and one is deleted,
        // which leaves ANA and BRUNO.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_INSTITUICAO_FINANCEIRA (CRS, RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES "
                           "(77, 'BANCO CONTATOS', 8, 'E');"
                           "INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, IDtipoctato, cCARGO, SIT_REG) VALUES "
                           "('ANA', 77, 8, 2, 2, 'E'), ('BRUNO', 77, 8, NULL, NULL, 'E'),"
                           "('CLIENTE DE MESMO CODIGO', 77, 1, 2, 2, 'E'), ('EXCLUIDO', 77, 8, 2, 2, 'X');"
                           "INSERT INTO SIS_RS_IDFONE (CRS, IDtRS, cIDFONE, DDD, FONE, SIT_REG) VALUES "
                           "(77, 8, 1, '11', '3333-0000', 'E'), (77, 1, 1, '11', '4444-0000', 'E');"
                           "INSERT INTO SIS_RS_IDCOM (CRS, IDtRS, cIDCOM, COMUNICACAO, SIT_REG) VALUES "
                           "(77, 8, 1, 'BANCO@CONTATOS.COM', 'E');"));
        auto tela = abrir(true);
        escolher(tela->CMBSEL, passo(true, 'E'));
        mostrar(tela.get(), QStringLiteral("CONTATOS"), QStringLiteral("77"));
        // BRUNO has neither type nor job title and is still listed, so missing references do not
        // drop a contact.
        QCOMPARE(tela->GRIDCONTATO->linhasDados(), 2);
        QCOMPARE(tela->GRIDCONTATO->texto(1, 1), QStringLiteral("ANA"));
        QCOMPARE(tela->GRIDCONTATO->texto(1, 5), QStringLiteral("FINANCEIRO"));
        QCOMPARE(tela->LBLITGCONTATO->text(), QStringLiteral("2 ITENS SELECIONADOS"));
        // The phone of type 1 has the same party code and stays out.
        QCOMPARE(tela->GRIDFONE->linhasDados(), 1);
        QCOMPARE(tela->GRIDCOM->texto(1, 2), QStringLiteral("BANCO@CONTATOS.COM"));

        tela->BtAlterar->click();
        // The buttons of the contact area are offered once the record is being changed.
        QVERIFY(!tela->BTTELEFONE->isHidden());
        tela->BTTELEFONE->click();
        auto *fones = ultima<partes::SIS_SUBFRMCADASTRO_IDFONE>();
        QVERIFY(fones);
        // Code and type go together to the phone screen, since the code alone could mean a party
        // of another registry.
        QCOMPARE(fones->LBLCRS, QStringLiteral("77"));
        QCOMPARE(fones->LBLIDtRS, QStringLiteral("8"));
        delete fones;
        tela->BTCONTATO->click();
        auto *contato = ultima<partes::SIS_FRMCADASTRO_CONTATO>();
        QVERIFY(contato);
        QCOMPARE(contato->LBLCRS, QStringLiteral("77"));
        // The contact screen also receives the name, so the user sees whose contacts are being
        // kept.
        QCOMPARE(contato->LBLRAZAOSOCIAL->text(), QStringLiteral("BANCO CONTATOS"));
        delete contato;
    }

    // A party shown after another: its own contacts only, in full and counted, the
    // last line current; one without contacts leaves no earlier count in sight.
    void contatosDeOutraParte_data()
    {
        QTest::addColumn<bool>("banco");
        QTest::newRow("bank") << true;
        QTest::newRow("administrator") << false;
    }
    void contatosDeOutraParte()
    {
        QFETCH(bool, banco);
        const QString registro = tabela(banco);
        const QString tipo = banco ? QStringLiteral("8") : QStringLiteral("9");
        // In the script %1 is the registry's table and %2 its party type, put in wherever they
        // occur. 'DOIS' points to a type and a job title that do not exist, and the only contact
        // of party 62 is deleted.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO %1 (CRS, RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES "
                           "(61, 'PARTE COM CONTATOS', %2, 'E'), (62, 'PARTE SEM CONTATOS', %2, 'E');"
                           "INSERT INTO SIS_RS_CONTATO (NOME_CONTATO, CRS, IDtRS, IDtipoctato, cCARGO, FONE, SIT_REG) "
                           "VALUES ('UM', 61, %2, 2, 2, '3333.4444', 'E'), ('DOIS', 61, %2, 9999, 9999, NULL, 'E'),"
                           "('TRES', 61, %2, NULL, NULL, NULL, 'E'), ('APAGADO', 62, %2, 2, 2, NULL, 'X');")
                .arg(registro, tipo));
        auto tela = abrir(banco);
        escolher(tela->CMBSEL, passo(banco, 'E'));
        mostrar(tela.get(), QStringLiteral("PARTE COM"), QStringLiteral("61"));
        // All three are listed, also the one whose references lead nowhere and the one that has
        // none.
        QCOMPARE(tela->GRIDCONTATO->linhasDados(), 3);
        QCOMPARE(tela->GRIDCONTATO->colunas(), 10);
        QCOMPARE(tela->LBLITGCONTATO->text(), QStringLiteral("3 ITENS SELECIONADOS"));
        QVERIFY(!tela->LBLITGCONTATO->isHidden());
        // The list is left on its last line, here the third of three.
        QCOMPARE(tela->GRIDCONTATO->linhaAtual(), 3);
        // A type or job title without its row leaves its cell empty; the row stays.
        QCOMPARE(tela->GRIDCONTATO->texto(2, 1), QStringLiteral("DOIS"));
        QCOMPARE(tela->GRIDCONTATO->texto(2, 5), QString());
        QCOMPARE(tela->GRIDCONTATO->texto(2, 6), QString());
        QCOMPARE(tela->GRIDCONTATO->texto(2, 2), QString());
        // The phone is shown as stored, with its point; it is not put into the form of the phone
        // box.
        QCOMPARE(tela->GRIDCONTATO->texto(1, 2), QStringLiteral("3333.4444"));

        tela->BTCancel->click();
        escolher(tela->CMBSEL, passo(banco, 'E'));
        mostrar(tela.get(), QStringLiteral("PARTE SEM"), QStringLiteral("62"));
        // Three contacts were on screen a moment before. An empty list with its count hidden shows
        // that the change of party cleared both.
        QCOMPARE(tela->GRIDCONTATO->linhasDados(), 0);
        QVERIFY(tela->LBLITGCONTATO->isHidden());
    }

    // The phones and channels of a party shown after another: its own live rows of its
    // type, by number and by channel text, a kind or operator without its row left
    // empty; a party with none shows the headers alone and no count. The phone screen
    // takes the name as it stands in the box, edited and unsaved.
    void fonesEMeiosDeOutraParte_data()
    {
        QTest::addColumn<bool>("banco");
        QTest::newRow("bank") << true;
        QTest::newRow("administrator") << false;
    }
    void fonesEMeiosDeOutraParte()
    {
        QFETCH(bool, banco);
        const QString tipo = banco ? QStringLiteral("8") : QStringLiteral("9");
        // Party 63 has three phones of its own type, one of them deleted, and a phone of type 1
        // under the same code; its channels are built the same way. The only phone of party 64 is
        // deleted.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO %1 (CRS, RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES "
                           "(63, 'PARTE COM FONES', %2, 'E'), (64, 'PARTE SEM FONES', %2, 'E');"
                           "INSERT INTO SIS_RS_IDFONE (IDFONE, CRS, IDtRS, cIDFONE, cIDFoneop, DDD, FONE, OBSERVACAO, "
                           "SIT_REG) VALUES "
                           "(901, 63, %2, 1, 1, '11', '9999-0000', 'PRINCIPAL', 'E'),"
                           "(902, 63, %2, 9999, 9999, '21', '1111-0000', NULL, 'E'),"
                           "(903, 63, %2, 3, NULL, NULL, '5555-0000', NULL, 'X'),"
                           "(904, 63, 1, 1, 1, '11', '0000-0000', NULL, 'E'),"
                           "(905, 64, %2, 1, 1, '11', '2222-0000', NULL, 'X');"
                           "INSERT INTO SIS_RS_IDCOM (IDCOM, CRS, IDtRS, cIDCOM, COMUNICACAO, OBSERVACAO, SIT_REG) VALUES "
                           "(911, 63, %2, 1, 'z@parte.com', NULL, 'E'), (912, 63, %2, 9999, 'a@parte.com', 'X', 'E'),"
                           "(913, 63, %2, 1, 'b@parte.com', NULL, 'X'), (914, 63, 1, 1, '0@parte.com', NULL, 'E');")
                .arg(tabela(banco), tipo));
        auto tela = abrir(banco);
        escolher(tela->CMBSEL, passo(banco, 'E'));
        mostrar(tela.get(), QStringLiteral("PARTE COM"), QStringLiteral("63"));
        QCOMPARE(tela->GRIDFONE->colunas(), 6);
        QCOMPARE(tela->GRIDFONE->linhasDados(), 2);
        // The order is by number, so 1111-0000 comes before 9999-0000 although its row has the
        // higher key. Kind and operator 9999 have no row and leave their cells empty.
        QCOMPARE(tela->GRIDFONE->textosLinha(1),
                 (QStringList{u"902"_s, QString(), QString(), u"21"_s, u"1111-0000"_s, QString()}));
        QCOMPARE(tela->GRIDFONE->textosLinha(2),
                 (QStringList{u"901"_s, u"COMERCIAL"_s, u"VIVO"_s, u"11"_s, u"9999-0000"_s, u"PRINCIPAL"_s}));
        QCOMPARE(tela->LBLITGFONE->text(), QStringLiteral("2 ITENS SELECIONADOS"));
        QVERIFY(!tela->LBLITGFONE->isHidden());
        QCOMPARE(tela->GRIDCOM->linhasDados(), 2);
        QCOMPARE(tela->GRIDCOM->textosLinha(1), (QStringList{u"912"_s, QString(), u"a@parte.com"_s, u"X"_s}));
        QCOMPARE(tela->GRIDCOM->textosLinha(2), (QStringList{u"911"_s, u"EMAIL"_s, u"z@parte.com"_s, QString()}));
        QCOMPARE(tela->LBLITGMEIOS->text(), QStringLiteral("2 ITENS SELECIONADOS"));

        tela->BtAlterar->click();
        // Typed but not saved, to tell a name taken from the box from one read out of the table
        // again.
        tela->TXTNOMECLIENTE->setText(QStringLiteral("NOME AINDA NAO GRAVADO"));
        tela->BTTELEFONE->click();
        auto *fones = ultima<partes::SIS_SUBFRMCADASTRO_IDFONE>();
        QVERIFY(fones);
        QCOMPARE(fones->LBLRAZAOSOCIAL->text(), QStringLiteral("NOME AINDA NAO GRAVADO"));
        QCOMPARE(fones->LBLCRS, QStringLiteral("63"));
        QCOMPARE(fones->LBLIDtRS, tipo);
        delete fones;

        // Cancel gives up the unsaved name, and the next party is searched from a fresh start.
        tela->BTCancel->click();
        escolher(tela->CMBSEL, passo(banco, 'E'));
        mostrar(tela.get(), QStringLiteral("PARTE SEM"), QStringLiteral("64"));
        QCOMPARE(tela->GRIDFONE->linhasDados(), 0);
        // Row 0 is the header, so the column titles stay when there are no data rows.
        QCOMPARE(tela->GRIDFONE->texto(0, 4), QStringLiteral("NUMERO"));
        QVERIFY(tela->LBLITGFONE->isHidden());
        QCOMPARE(tela->GRIDCOM->linhasDados(), 0);
        QCOMPARE(tela->GRIDCOM->texto(0, 2), QStringLiteral("COMUNICAÇÃO"));
        QVERIFY(tela->LBLITGMEIOS->isHidden());
    }

    // A phone saved in the sub-screen the registry opened reloads the registry's list,
    // with its count, and closes the sub-screen; a phone deleted there stays listed
    // until the list loads again.
    void foneGravadoRecarregaALista_data()
    {
        QTest::addColumn<bool>("banco");
        QTest::newRow("bank") << true;
        QTest::newRow("administrator") << false;
    }
    void foneGravadoRecarregaALista()
    {
        QFETCH(bool, banco);
        const QString tipo = banco ? QStringLiteral("8") : QStringLiteral("9");
        // One phone, 921, is stored beforehand, so the list grows from one to two by the save and
        // shrinks by the delete.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO %1 (CRS, RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES (65, 'PARTE DO FONE NOVO', %2, 'E');"
                           "INSERT INTO SIS_RS_IDFONE (IDFONE, CRS, IDtRS, cIDFONE, DDD, FONE, SIT_REG) VALUES "
                           "(921, 65, %2, 1, '11', '1111.0000', 'E');")
                .arg(tabela(banco), tipo));
        auto tela = abrir(banco);
        escolher(tela->CMBSEL, passo(banco, 'E'));
        mostrar(tela.get(), QStringLiteral("PARTE DO FONE"), QStringLiteral("65"));
        QCOMPARE(tela->GRIDFONE->linhasDados(), 1);
        tela->BtAlterar->click();

        tela->BTTELEFONE->click();
        auto *fones = ultima<partes::SIS_SUBFRMCADASTRO_IDFONE>();
        QVERIFY(fones);
        fones->BTINCLUIR->click();
        escolher(fones->CMBTIPO, QStringLiteral("COMERCIAL"));
        escolher(fones->CMBOPERADORA, QStringLiteral("VIVO"));
        fones->TXTDDD->setText(QStringLiteral("21"));
        fones->MSKFONE->setText(QStringLiteral("34567890"));
        // Saving in the phone screen does three things checked below: it stores the row, closes
        // the screen and makes the registry load its list again.
        fones->botao(ui::Tela::Botao::BTSALVAR)->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        // The screen is closed but still exists, because ultima() stopped it from deleting itself;
        // it is deleted by hand once the checks are done.
        QVERIFY(!fones->isVisible());
        QCOMPARE(tela->GRIDFONE->linhasDados(), 2);
        // The new number sorts after 1111.0000 and so stands in row 2, in the form the phone box
        // gives it: 34567890 becomes 3456.7890.
        QCOMPARE(tela->GRIDFONE->texto(2, 4), QStringLiteral("3456.7890"));
        QCOMPARE(tela->GRIDFONE->texto(2, 3), QStringLiteral("21"));
        QCOMPARE(tela->LBLITGFONE->text(), QStringLiteral("2 ITENS SELECIONADOS"));
        delete fones;

        tela->BTTELEFONE->click();
        // The first screen is gone, so the one opened by the second click has to be fetched anew.
        fones = ultima<partes::SIS_SUBFRMCADASTRO_IDFONE>();
        QVERIFY(fones);
        teste::clicarLinha(fones->GRID, 1);
        fones->botao(ui::Tela::Botao::BtExcluir)->click();
        QCOMPARE(valor(QStringLiteral("SELECT SIT_REG FROM SIS_RS_IDFONE WHERE IDFONE = 921")), QStringLiteral("X"));
        QCOMPARE(tela->GRIDFONE->linhasDados(), 2);
        delete fones;
        // Loading the list by hand leaves the marked phone out and brings the count down with it.
        tela->CARREGAR_GRIDFONE();
        QCOMPARE(tela->GRIDFONE->linhasDados(), 1);
        QCOMPARE(tela->LBLITGFONE->text(), QStringLiteral("1 ITENS SELECIONADOS"));
    }

    // Workstations inserting at once each get the code of their own row.
    void estacoesInserindo()
    {
        // The inserting is done by a separate program, expected in the folder of this test.
        // Separate processes have their own database connections, as real workstations do.
        const QString programa = QCoreApplication::applicationDirPath() + QStringLiteral("/trabalhador_cadastro_razao");
        std::vector<std::unique_ptr<QProcess>> estacoes;
        for (int id = 1; id <= 4; ++id) {
            auto p = std::make_unique<QProcess>();
            // The arguments are the table, the number of the workstation and how many rows to
            // insert. All four are started before the first is waited for, so that their inserts
            // can overlap.
            p->start(programa, {QStringLiteral("SIS_RS_ADMINISTRADORA"), QString::number(id), QStringLiteral("15")});
            estacoes.push_back(std::move(p));
        }
        QSet<QString> codigos;
        for (auto &p : estacoes) {
            // Up to two minutes for each process; a wait that runs out fails the test here, before
            // the output is read.
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitCode(), 0);
            // The program prints one "code:name" pair for each row, parted by blanks, so the names
            // themselves contain none.
            const QStringList feitos = QString::fromUtf8(p->readAllStandardOutput()).split(u' ', Qt::SkipEmptyParts);
            QCOMPARE(feitos.size(), 15);
            for (const QString &f : feitos) {
                const QString crs = f.section(u':', 0, 0);
                // The row stored under the code must bear the name that workstation gave it. A
                // code picked up from another workstation's insert would lead to another name.
                QCOMPARE(valor(QStringLiteral("SELECT RAZAO_SOCIAL FROM SIS_RS_ADMINISTRADORA WHERE CRS = ?"),
                               {crs.toInt()}),
                         f.section(u':', 1));
                codigos.insert(crs);
            }
        }
        // Four workstations with fifteen rows make 60. The set drops repeated codes, so a smaller
        // number would mean that two rows were reported under one code.
        QCOMPARE(codigos.size(), 60);
    }
};

// The class with Q_OBJECT is declared in this source file, so the moc output is included here,
// once the class is complete.
ARV_TEST_MAIN(tst_CadastrosRazao)
#include "tst_cadastros_razao.moc"
