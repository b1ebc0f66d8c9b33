/*
 * Runs the registration screens of restriction bodies and of partners through shared tests and
 * checks what they store, show and refuse. Both are handled as CadastroSrs, and a descriptor with
 * the table, its columns, the status values and the step numbers lets one test body serve the two,
 * chosen by a bool column. A test usually opens a screen, picks a step in CMBSEL, enters data or
 * opens a listed row, presses a button, then reads LBLPROCESSO and the stored row. The parties are
 * inserted once for the run, while the two registry tables are cleared before each data row, so a
 * test that alters a shared party, type or table has to put it back. The last tests reach the
 * screens from the credit file's menu.
 */
#include "finance/registrations/credit_files/financeiro_frmcadastro_cliente_fichacadastral.h"
#include "finance/registrations/party_registries/cadastro_srs_dados.h"
#include "finance/registrations/party_registries/sis_frmcadastro_orgaorestricao.h"
#include "finance/registrations/party_registries/sis_frmcadastro_parceiro.h"

#include "parties/pesquisa_partes.h"
#include "parties/sis_subfrmfilial.h"

#include "core/db/relogio.h"
#include "core/ui/ajuda.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/quadro_busca.h"

#include "teste_main.h"
#include "registro_teste.h"
#include "tela_teste.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace arv;
using arv::teste::BancoTeste;
using arv::teste::escolher;
using arv::teste::Servicos;
using arv::teste::valor;
using cadastros::CadastroSrs;

namespace {

// Clients, a supplier and a head office with one branch that partners are tied to.
const QString kPartes = QStringLiteral(
    "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, NOME_FILIAL, IDtRS, IDcRS, CMZ, SIT_REG) VALUES "
    " (9501, 'MERCADO HOMONIMO LTDA', NULL, 1, 1, NULL, 'X'),"
    " (9502, 'MERCADO HOMONIMO LTDA', NULL, 1, 1, NULL, 'E'),"
    " (9510, 'REDE MATRIZ TESTE LTDA', NULL, 1, 3, 9510, 'E'),"
    " (9511, 'REDE MATRIZ TESTE LTDA', 'FILIAL NORTE', 1, 4, 9510, 'E'),"
    " (9520, 'CLIENTE CONCORRIDO LTDA', NULL, 1, 1, NULL, 'E');"
    "INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES "
    " (9530, 'FORNECEDOR PARCEIRO LTDA', 4, 1, 'E');");

// The kept texts of the twins' rows: each column as the insert wrote it.
QString linha(const QString &tabela, const QString &chave, const QString &nome, qint64 k)
{
    // CONCAT_WS leaves out NULL arguments together with their separator, which would shift the
    // later columns. IFNULL keeps the places: a row with no site, e-mail, contact and user reads
    // "LINHA DIRETA|____-____|NULL|NULL|NULL|NULL|2024-05-10|...". Table and column names are
    // joined into the text because SQL takes no placeholder for them; the key alone is bound.
    return valor(QStringLiteral("SELECT CONCAT_WS('|', ") + nome
                     + QStringLiteral(", FONE, IFNULL(SITE, 'NULL'), IFNULL(EMAIL, 'NULL'), IFNULL(CONTATO, 'NULL'), "
                                      "IFNULL(CUS, 'NULL'), DT_EM, HR_EM, IFNULL(SPS, 'NULL'), SIT_REG) FROM ")
                     + tabela + QStringLiteral(" WHERE ") + chave + QStringLiteral(" = ?"),
                 {k});
}

// Gives the caption CMBSEL shows for a step number. It is read from the documentation database, so
// the tests name steps by number and do not depend on the wording.
QString passo(qint32 pse)
{
    return teste::valorEm(QStringLiteral("ARVENTIS_DOC"),
                          QStringLiteral("SELECT SEL FROM arventis_doc_pse_processo WHERE PSE = ?"), {pse});
}

// One twin as the tests see it.
struct Gemeo {
    bool parceiro = false;
    // Taken from the screen class without opening a screen, so a test can build its SQL and insert
    // rows before abrir() runs.
    cadastros::DescritorSrs d;
    QString tabela() const { return d.tabela.tabela; }
    QString chave() const { return d.tabela.chave; }
    QString nome() const { return d.tabela.nome; }
};

// Asks the static descritor() of the class that the flag stands for. The tests take table names,
// status values and step numbers from here, so the two screens may differ in them without a second
// test body.
Gemeo gemeo(bool parceiro)
{
    return {parceiro, parceiro ? cadastros::SIS_FRMCADASTRO_PARCEIRO::descritor()
                               : cadastros::SIS_FRMCADASTRO_ORGAORESTRICAO::descritor()};
}

// Takes the window the navigator opened last and gives null when it is of another class. Deletion
// on close is switched off because the callers put the pointer in a unique_ptr: with the attribute
// left on, a closed window would be deleted by Qt and then a second time by its owner.
template <typename T>
T *ultima()
{
    auto *t = qobject_cast<T *>(Servicos::atual().navegador.ultima());
    if (t)
        t->setAttribute(Qt::WA_DeleteOnClose, false);
    return t;
}

// Most tests never show the window, and isVisible() is false for every child of a window that is
// not shown. isHidden() looks at the widget's own state, so it works without showing. A widget
// inside a hidden frame still counts as visible here, which is why the frames are checked by
// themselves.
bool visivel(const QWidget *w)
{
    return !w->isHidden();
}

} // namespace

class tst_OrgaosParceiros : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    // Opens the screen by the same function the program uses, not by its constructor, and then
    // collects it from the navigator. The caller owns the result, which is null if the last window
    // is not a CadastroSrs.
    std::unique_ptr<CadastroSrs> abrir(bool parceiro)
    {
        if (parceiro)
            cadastros::abrirSisFrmCadastroParceiro(sessao_, nullptr);
        else
            cadastros::abrirSisFrmCadastroOrgaoRestricao(sessao_, nullptr);
        return std::unique_ptr<CadastroSrs>(ultima<CadastroSrs>());
    }

    // The list of a step searched by the name, and the row of the key opened.
    static void mostrar(CadastroSrs *t, qint32 pse, const QString &nome, const QString &chave)
    {
        // The checks in this helper return from the helper alone when they fail, and the calling
        // test goes on. A caller that must not continue without the row has to ask
        // QTest::currentTestFailed(), as vidaDeUmaLinha does before it releases a row.
        escolher(t->CMBSEL, passo(pse));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INFORMAR"));
        t->TXTPESQUISA->setText(nome);
        QTest::keyClick(t->TXTPESQUISA, Qt::Key_Return);
        // Data rows count from 1 up to and including linhasDados(), and column 0 holds the key.
        for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
            if (t->GRIDDADOS->texto(r, 0) == chave) {
                teste::clicarLinha(t->GRIDDADOS, r);
                break;
            }
        // When the key was not in the list no row was clicked, the state is still "INFORMAR" and
        // the failure shows here.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(t->LBLCODIGO->text(), chave);
    }

    // The keys a step lists for an empty search, in their order.
    static QStringList listados(CadastroSrs *t, qint32 pse)
    {
        escolher(t->CMBSEL, passo(pse));
        // No Enter is pressed: choosing an order reads the list by itself. A change of step puts
        // the order back to "NOME", so "CODIGO" has to be chosen again on every call.
        escolher(t->CMBORDENAR, QStringLiteral("CODIGO"));
        QStringList chaves;
        for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
            chaves << t->GRIDDADOS->texto(r, 0);
        return chaves;
    }

    // Shared by the data functions that need nothing but the flag. The columns land in the right
    // test because QTest adds them to the data function that is running.
    static void gemeos()
    {
        QTest::addColumn<bool>("parceiro");
        QTest::newRow("restriction bodies") << false;
        QTest::newRow("partners") << true;
    }

private Q_SLOTS:
    void initTestCase()
    {
        sessao_.CUS = 7;
        sessao_.data = QDate(2024, 5, 10);
        // The clock stands one day after the session date. A stored row with 2024-05-10 and
        // 14:30:15 therefore took its date from the session and its time from the clock; a date
        // read from the clock would give 2024-05-11.
        db::definirRelogio([] { return QDateTime(QDate(2024, 5, 11), QTime(14, 30, 15)); });
        // Inserted once for all tests. init() does not restore these rows, so a test that marks
        // one of them deleted must undo it.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), kPartes);
    }
    void cleanupTestCase()
    {
        // An empty function takes the fixed clock away again.
        db::definirRelogio({});
        // The range goes beyond the clients inserted at the start, so it also removes 9540, which
        // parteSaidaNaoAbreFilialDaAnterior adds.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("DELETE FROM SIS_RS_CLIENTE WHERE CRS BETWEEN 9500 AND 9599;"
                                                          "DELETE FROM SIS_RS_FORNECEDOR WHERE CRS = 9530;"));
    }
    void init()
    {
        Servicos::atual().limpar();
        // Every data row starts with both registry tables cleared, which lets tests count rows
        // without a condition or read back the only key in the table.
        BancoTeste::atual().limpar(QStringLiteral("arventis"),
                                   {QStringLiteral("SIS_SRS_ORGAORESTRICAO"), QStringLiteral("SIS_SRS_PARCEIRO")});
    }

    void abertura_data() { gemeos(); }
    void abertura()
    {
        QFETCH(bool, parceiro);
        auto t = abrir(parceiro);
        QVERIFY(t);
        QCOMPARE(t->windowTitle(),
                 parceiro ? QStringLiteral("CADASTRO DE PARCEIRO") : QStringLiteral("CADASTRO DE ORGAO RESTRICAO"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        // The four steps are insert, manage (change and delete), block and release, and none is
        // chosen at first. The descriptor holds their numbers, which differ between the two
        // screens.
        QCOMPARE(t->CMBSEL->count(), 4);
        QCOMPARE(t->CMBSEL->currentIndex(), -1);
        QCOMPARE(t->LBLAJUDA->text(), QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
        QVERIFY(visivel(t->GRIDDADOS));
        QVERIFY(!visivel(t->FRADADOS));
        QCOMPARE(t->GRIDDADOS->colunas(), parceiro ? 6 : 4);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        // Before a step is chosen, help and exit are the only buttons in sight; the others appear
        // with the state they belong to.
        QStringList botoes;
        for (QPushButton *b : {t->BtExcluir, t->BTBLOQUEAR, t->BTLIBERAR, t->BTCANCELAR, t->BtAlterar, t->BtSalvar,
                               t->btajuda, t->BtSair})
            if (visivel(b))
                botoes << b->text();
        QCOMPARE(botoes, (QStringList{QStringLiteral("AJUDA"), QStringLiteral("&Sair")}));
        // The screen opens within a 1024x768 monitor.
        QVERIFY(t->minimumSizeHint().width() <= 1024);
        // minimumSizeHint() does not count the window frame, so the limit stays 28 pixels below
        // the 768 of the monitor.
        QVERIFY(t->minimumSizeHint().height() <= 740);
        teste::retratar(*t, parceiro ? QStringLiteral("parceiro_inicio") : QStringLiteral("orgao_inicio"));
    }

    // The row of buttons from left to right, along the top over "SELECIONE".
    void ordemDosBotoes_data() { gemeos(); }
    void ordemDosBotoes()
    {
        QFETCH(bool, parceiro);
        auto t = abrir(parceiro);
        QVERIFY(t);
        QStringList ordem;
        // Positions are worth reading only after a real layout, so this test shows the window,
        // unlike most of the others.
        t->resize(1000, 700);
        t->show();
        QVERIFY(QTest::qWaitForWindowExposed(t.get()));
        // Layouts give no place to hidden widgets. In the opening state most of these buttons are
        // hidden, so they are all shown to get their positions.
        for (QPushButton *b : {t->BtExcluir, t->BTBLOQUEAR, t->BTLIBERAR, t->BTCANCELAR, t->BtAlterar, t->BtSalvar,
                               t->btajuda, t->BtSair})
            b->show();
        // The layout is redone through posted events; without this the positions read below could
        // be the ones from before the buttons were shown.
        QCoreApplication::processEvents();
        QList<QPushButton *> botoes = {t->BtExcluir, t->BTBLOQUEAR, t->BTLIBERAR, t->BTCANCELAR, t->BtAlterar, t->BtSalvar, t->btajuda,
                  t->BtSair};
        // Sorted by position, so the text list that follows tells the order on screen and not the
        // order in which the buttons are named here.
        std::sort(botoes.begin(), botoes.end(), [](QPushButton *a, QPushButton *b) { return a->x() < b->x(); });
        for (QPushButton *b : botoes)
            ordem << b->text();
        QCOMPARE(ordem, (QStringList{"&Excluir", "&Bloquear", "&LIBERAR", "&Cancelar", "&Alterar", "&Salvar", "AJUDA",
                                     "&Sair"}));
        // Buttons and frame need not share a parent, so both are mapped to the window before their
        // heights are compared. Each button's bottom edge may touch the frame's top but not pass
        // it.
        const int topoOpcao = t->FRAOPCAO->mapTo(t.get(), QPoint(0, 0)).y();
        for (QPushButton *b : botoes)
            QVERIFY2(b->mapTo(t.get(), QPoint(0, 0)).y() + b->height() <= topoOpcao, qPrintable(b->objectName()));
        teste::retratar(*t, parceiro ? QStringLiteral("parceiro_inicio") : QStringLiteral("orgaorestricao_inicio"));
        t->hide();
    }

    // "AJUDA" opens the help window, named by the screen's title.
    void ajuda_data() { gemeos(); }
    void ajuda()
    {
        QFETCH(bool, parceiro);
        QStringList pedidos;
        // Replaces the opener with one that just notes the title, so no help window opens.
        ui::definirAbridorAjuda([&](const db::Sessao &, const QString &titulo, QWidget *) { pedidos << titulo; });
        auto t = abrir(parceiro);
        QVERIFY(t->btajuda->isEnabled());
        t->btajuda->click();
        // Taken off before the comparisons, because the lambda refers to the local list and must
        // not be called after the test returns.
        ui::definirAbridorAjuda({});
        QCOMPARE(pedidos, QStringList{t->D.titulo});
        // The help title is not the window title: the partner screen asks for "CADASTRO PARCEIRO",
        // while its window reads "CADASTRO DE PARCEIRO".
        QCOMPARE(t->D.titulo, parceiro ? QStringLiteral("CADASTRO PARCEIRO") : QStringLiteral("CADASTRO ORGAORESTRICAO"));
    }

    // Each twin through the steps of a row's life: inserted with its status, user,
    // session date, time and the server's key; changed with its status kept;
    // blocked and released whatever the status; deleted.
    void vidaDeUmaLinha_data() { gemeos(); }
    void vidaDeUmaLinha()
    {
        QFETCH(bool, parceiro);
        const Gemeo g = gemeo(parceiro);
        // The status numbers differ by screen and are compared with label texts and joined rows,
        // hence as strings.
        const QString ativo = QString::number(g.d.tabela.ativo);
        const QString bloqueado = QString::number(g.d.tabela.bloqueado);
        // The server numbers the rows: the next key follows the greatest.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("INSERT INTO ") + g.tabela() + QStringLiteral(" (") + g.chave()
                                               + QStringLiteral(", ") + g.nome()
                                               + QStringLiteral(", SIT_REG) VALUES (500, 'OUTRO', 'X');"));

        auto t = abrir(parceiro);
        escolher(t->CMBSEL, passo(g.d.tabela.passoIncluir));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        QCOMPARE(t->LBLCODIGO->text(), QStringLiteral("NOVO"));
        // Save stays hidden in the insert step until a name is typed, as the check after the
        // typing shows.
        QVERIFY(!visivel(t->BtSalvar));
        // Of the kinds offered, this one needs no party, so the partner can be saved with CRS and
        // IDtRS both NULL, as checked after the save.
        if (parceiro)
            escolher(t->CMBTIPORAZAO, QStringLiteral("CLIENTE SEM ID"));
        QTest::keyClicks(t->TXTNOME, QStringLiteral("banco central"));
        QVERIFY(visivel(t->BtSalvar));
        QTest::keyClicks(t->TXTSITE, QStringLiteral("www.bc,gov.br"));
        QTest::keyClicks(t->TXTEMAIL, QStringLiteral("atende@bc.gov.br"));
        t->TXTCONTATOPRINCIPAL->setText(QStringLiteral("MARIA"));
        // Only the digits are given; the mask adds the dash, and 33334444 is stored as 3333-4444.
        t->MSKTELEFONE->setText(QStringLiteral("33334444"));
        t->BtSalvar->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
        // The order follows linha(): name, phone, site, e-mail, contact, user 7, session date,
        // clock time, status and the live mark 'E'.
        const QString gravada = QStringLiteral("BANCO CENTRAL|3333-4444|WWW.BCGOV.BR|ATENDE@BC.GOV.BR|MARIA|7|2024-05-10|"
                                               "14:30:15|")
                              + ativo + QStringLiteral("|E");
        // Key 501 comes from the row with key 500 inserted above. That row is marked 'X', so it
        // moves the numbering on without turning up in any list.
        QCOMPARE(linha(g.tabela(), g.chave(), g.nome(), 501), gravada);
        if (parceiro)
            QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', IFNULL(CRS, 'NULL'), IFNULL(IDtRS, 'NULL')) FROM "
                                          "SIS_SRS_PARCEIRO WHERE cPARCER = 501")),
                     QStringLiteral("NULL|NULL"));
        // A new row after a shown one starts empty, its phone too.
        escolher(t->CMBSEL, passo(g.d.tabela.passoIncluir));
        QCOMPARE(t->TXTNOME->text(), QString());
        QCOMPARE(t->MSKTELEFONE->text(), QStringLiteral("____-____"));
        t->BTCANCELAR->click();

        // The data changed; status, user, date and time stay.
        mostrar(t.get(), g.d.passoManter, QStringLiteral("BANCO"), QStringLiteral("501"));
        QCOMPARE(t->TXTNOME->text(), QStringLiteral("BANCO CENTRAL"));
        QCOMPARE(t->LBLSPS->text(), ativo);
        // The manage step offers change and delete for the shown row; blocking belongs to a step
        // of its own.
        QVERIFY(visivel(t->BtAlterar) && visivel(t->BtExcluir) && !visivel(t->BTBLOQUEAR));
        teste::retratar(*t, parceiro ? QStringLiteral("parceiro_sel") : QStringLiteral("orgao_sel"));
        // While a row is shown the step cannot be changed; the user has to act on the row or
        // cancel.
        QVERIFY(!t->FRAOPCAO->isEnabled());
        t->BtAlterar->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("ALTERAR"));
        t->TXTNOME->setText(QStringLiteral("BANCO CENTRAL DO BRASIL"));
        // An emptied contact is stored as NULL and not as an empty string, which the expected row
        // below shows.
        t->TXTCONTATOPRINCIPAL->clear();
        t->BtSalvar->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(linha(g.tabela(), g.chave(), g.nome(), 501),
                 QStringLiteral("BANCO CENTRAL DO BRASIL|3333-4444|WWW.BCGOV.BR|ATENDE@BC.GOV.BR|NULL|7|2024-05-10|"
                                "14:30:15|")
                     + ativo + QStringLiteral("|E"));

        // Blocked: only the status; then listed under the release step alone.
        mostrar(t.get(), g.d.passoBloquear, QStringLiteral("BANCO"), QStringLiteral("501"));
        QVERIFY(visivel(t->BTBLOQUEAR) && !visivel(t->BtAlterar));
        t->BTBLOQUEAR->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
        // Name and live mark are read along with the status, to show that blocking changed
        // neither.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', SPS, SIT_REG, ") + g.nome() + QStringLiteral(") FROM ")
                       + g.tabela() + QStringLiteral(" WHERE ") + g.chave() + QStringLiteral(" = 501")),
                 bloqueado + QStringLiteral("|E|BANCO CENTRAL DO BRASIL"));
        // The block step lists active rows, so the row just blocked is gone from it and appears
        // under release instead.
        QCOMPARE(listados(t.get(), g.d.passoBloquear), QStringList());
        QCOMPARE(listados(t.get(), g.d.passoLiberar), QStringList{QStringLiteral("501")});
        teste::retratar(*t, parceiro ? QStringLiteral("parceiro_lista") : QStringLiteral("orgao_lista"));
        t->BTCANCELAR->click();

        mostrar(t.get(), g.d.passoLiberar, QStringLiteral("DO BRASIL"), QStringLiteral("501"));
        // mostrar() cannot end this test when one of its checks fails. Without this stop the
        // release would be pressed with no row open and would add misleading failures.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(t->LBLSPS->text(), bloqueado);
        QVERIFY(visivel(t->BTLIBERAR));
        t->BTLIBERAR->click();
        QCOMPARE(valor(QStringLiteral("SELECT SPS FROM ") + g.tabela() + QStringLiteral(" WHERE ") + g.chave()
                       + QStringLiteral(" = 501")),
                 ativo);

        // Deleted after the question.
        mostrar(t.get(), g.d.passoManter, QStringLiteral("CENTRAL"), QStringLiteral("501"));
        // No answer is set for the question. The state and the stored row checked below show that
        // it was taken as Yes.
        t->BtExcluir->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), g.d.perguntaExclusao);
        QCOMPARE(Servicos::atual().mensagens.vistas().back().titulo, QStringLiteral("ATENÇÃO !"));
        // A plain question: Yes and No, no icon.
        QCOMPARE(Servicos::atual().mensagens.vistas().back().icone, ui::Mensagens::Icone::Nenhum);
        QCOMPARE(Servicos::atual().mensagens.vistas().back().botoes, ui::Mensagens::Botoes::SimNao);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        // Deleting keeps the row in the table and just turns its mark from 'E' to 'X'; the lists
        // leave such rows out.
        QCOMPARE(valor(QStringLiteral("SELECT SIT_REG FROM ") + g.tabela() + QStringLiteral(" WHERE ") + g.chave()
                       + QStringLiteral(" = 501")),
                 QStringLiteral("X"));
        QCOMPARE(listados(t.get(), g.d.passoManter), QStringList());
    }

    // The name search by its three options, a typed "%" as a wildcard and an
    // apostrophe as itself; the order by name or by the key as a number.
    void pesquisa_data()
    {
        QTest::addColumn<bool>("parceiro");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("opcao");
        QTest::addColumn<QString>("ordem");
        QTest::addColumn<QStringList>("chaves");
        // The expected keys follow from the rows inserted in pesquisa(). "BANCO" at the start fits
        // 9 alone and at the end 8 and 10. By number the order is 8, 9, 10, where a text order
        // would put 10 first; by name it is BANCO CENTRAL (9), CENTRAL BANCO (10), ZEBRA BANCO
        // (8).
        for (bool p : {false, true}) {
            const char *g = p ? "partner" : "body";
            QTest::addRow("%s any part", g) << p << "BANCO" << "OPTQQPARTE" << "CODIGO" << QStringList{"8", "9", "10"};
            QTest::addRow("%s start", g) << p << "BANCO" << "OPTCOMECA" << "CODIGO" << QStringList{"9"};
            QTest::addRow("%s end", g) << p << "BANCO" << "OPTFIM" << "CODIGO" << QStringList{"8", "10"};
            QTest::addRow("%s by name", g) << p << "BANCO" << "OPTQQPARTE" << "NOME" << QStringList{"9", "10", "8"};
            QTest::addRow("%s wildcard", g) << p << "B%L" << "OPTCOMECA" << "CODIGO" << QStringList{"9"};
            QTest::addRow("%s apostrophe", g) << p << "D'OESTE" << "OPTQQPARTE" << "CODIGO" << QStringList{"11"};
        }
    }
    void pesquisa()
    {
        QFETCH(bool, parceiro);
        QFETCH(QString, texto);
        QFETCH(QString, opcao);
        QFETCH(QString, ordem);
        QFETCH(QStringList, chaves);
        const Gemeo g = gemeo(parceiro);
        const QString sps = QString::number(g.d.tabela.ativo);
        // Rows 12 and 13 would match the searches for "BANCO" by name, but one is deleted and the
        // other blocked. They must stay out of the manage step's list, which shows live rows with
        // the active status.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO ") + g.tabela() + QStringLiteral(" (") + g.chave() + QStringLiteral(", ") + g.nome()
                + QStringLiteral(", SPS, SIT_REG) VALUES (8, 'ZEBRA BANCO', ") + sps + QStringLiteral(", 'E'), (9, 'BANCO CENTRAL', ") + sps
                + QStringLiteral(", 'E'), (10, 'CENTRAL BANCO', ") + sps + QStringLiteral(", 'E'), (11, 'ORGAO D''OESTE', ")
                + sps + QStringLiteral(", 'E'), (12, 'BANCO EXCLUIDO', ") + sps + QStringLiteral(", 'X'), (13, 'BANCO BLOQUEADO', ")
                + QString::number(g.d.tabela.bloqueado) + QStringLiteral(", 'E');"));
        auto t = abrir(parceiro);
        escolher(t->CMBSEL, passo(g.d.passoManter));
        // The options are found by object name inside the search frame, so the data rows can name
        // them as plain text.
        t->FRAGRID->findChild<QRadioButton *>(opcao)->click();
        t->TXTPESQUISA->setText(texto);
        // The text set above is searched when the order is chosen, so the order comes last.
        escolher(t->CMBORDENAR, ordem);
        QStringList lidas;
        for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
            lidas << t->GRIDDADOS->texto(r, 0);
        QCOMPARE(lidas, chaves);
        // Enter runs the same search.
        t->GRIDDADOS->limparDados();
        // The list was emptied just before, so the rows counted next can come only from this
        // Enter.
        QTest::keyClick(t->TXTPESQUISA, Qt::Key_Return);
        QCOMPARE(t->GRIDDADOS->linhasDados(), chaves.size());
        // "LIMPAR PESQUISA" is a caption only here: a click leaves the text.
        QTest::mouseClick(t->FRAGRID->LBLLIMPARPESQUISA, Qt::LeftButton);
        QCOMPARE(t->TXTPESQUISA->text(), texto);
    }

    // The data routine hands back the key the server gave the row.
    void chaveDaInclusao_data() { gemeos(); }
    void chaveDaInclusao()
    {
        QFETCH(bool, parceiro);
        const Gemeo g = gemeo(parceiro);
        cadastros::DadosSrs d;
        d.nome = QStringLiteral("LINHA DIRETA");
        d.fone = QStringLiteral("____-____");
        // Calls the data routine without a screen. The session's user is not handed over, only its
        // date, and CUS is stored as NULL. The untouched phone mask is stored as it is,
        // "____-____", while the empty site, e-mail and contact become NULL.
        const db::ComAviso<qint64> r = cadastros::incluirSrs(g.d.tabela, d, g.d.tabela.ativo, 0, sessao_.data);
        QVERIFY(!r.aviso);
        QVERIFY(r.valor > 0);
        QCOMPARE(linha(g.tabela(), g.chave(), g.nome(), r.valor),
                 QStringLiteral("LINHA DIRETA|____-____|NULL|NULL|NULL|NULL|2024-05-10|14:30:15|")
                     + QString::number(g.d.tabela.ativo) + QStringLiteral("|E"));
    }

    void nomeObrigatorio_data() { gemeos(); }
    void nomeObrigatorio()
    {
        QFETCH(bool, parceiro);
        auto t = abrir(parceiro);
        escolher(t->CMBSEL, passo(t->D.tabela.passoIncluir));
        // A name made of blanks counts as missing.
        t->TXTNOME->setText(QStringLiteral("   "));
        // click() needs an enabled button but not a visible one, so the check of the name is
        // reached even if Save is not in sight.
        t->BtSalvar->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), t->D.mensagemNome);
        QCOMPARE(Servicos::atual().mensagens.vistas().back().titulo, t->D.tituloNome);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        // Counts without a condition on SIT_REG, so not even a row marked deleted may have been
        // written.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM ") + t->D.tabela.tabela), QStringLiteral("0"));
    }

    // Another step chosen after a search lays the list out afresh with an empty
    // search box (the match option kept); the insert step shows the data frame
    // only; a row shown locks the steps until Cancel, which leaves none chosen.
    void trocaDePassoDepoisDaPesquisa_data() { gemeos(); }
    void trocaDePassoDepoisDaPesquisa()
    {
        QFETCH(bool, parceiro);
        const Gemeo g = gemeo(parceiro);
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO ") + g.tabela() + QStringLiteral(" (") + g.chave() + QStringLiteral(", ")
                + g.nome() + QStringLiteral(", FONE, SPS, SIT_REG) VALUES (21, 'BANCO UM', '1111-2222', ")
                + QString::number(g.d.tabela.ativo) + QStringLiteral(", 'E');"));
        auto t = abrir(parceiro);
        // The inserted row has the active status, so the block step lists it and the release step
        // below does not.
        escolher(t->CMBSEL, passo(g.d.passoBloquear));
        t->FRAGRID->findChild<QRadioButton *>(QStringLiteral("OPTCOMECA"))->click();
        t->TXTPESQUISA->setText(QStringLiteral("BANCO"));
        QTest::keyClick(t->TXTPESQUISA, Qt::Key_Return);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        escolher(t->CMBORDENAR, QStringLiteral("CODIGO"));

        escolher(t->CMBSEL, passo(g.d.passoLiberar));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INFORMAR"));
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        QCOMPARE(t->TXTPESQUISA->text(), QString());
        QVERIFY(t->FRAGRID->findChild<QRadioButton *>(QStringLiteral("OPTCOMECA"))->isChecked());
        // The two combos go back to their first values with the step, although the order had been
        // set to "CODIGO" before; the match option is the one thing kept.
        QCOMPARE(t->CMBOPCAO->currentText(), QStringLiteral("DIRETO GRID"));
        QCOMPARE(t->CMBORDENAR->currentText(), QStringLiteral("NOME"));
        QVERIFY(visivel(t->FRAGRID) && visivel(t->GRIDDADOS) && !visivel(t->FRADADOS));

        escolher(t->CMBSEL, passo(g.d.tabela.passoIncluir));
        QVERIFY(visivel(t->FRADADOS) && !visivel(t->GRIDDADOS) && !visivel(t->FRAGRID) && !visivel(t->FRASTATUS));
        QCOMPARE(t->LBLCODIGO->text(), QStringLiteral("NOVO"));
        QCOMPARE(t->LBLAJUDA->text(), QStringLiteral("INFORME OS DADOS E TECLE SALVAR PARA CADASTRAR O ITEM ,OU "
                                                     "TECLE CANCELAR PARA CANCELAR A OPERAÇÃO"));

        mostrar(t.get(), g.d.passoManter, QStringLiteral("BANCO"), QStringLiteral("21"));
        QVERIFY(!t->FRAOPCAO->isEnabled());
        QVERIFY(!t->FRADADOS->isEnabled());
        QVERIFY(visivel(t->FRASTATUS));
        // Changing opens the data frame for entry, hides the status frame and swaps the change and
        // delete buttons for Save, while the steps stay locked.
        t->BtAlterar->click();
        QVERIFY(!t->FRAOPCAO->isEnabled());
        QVERIFY(t->FRADADOS->isEnabled() && !visivel(t->FRASTATUS));
        QVERIFY(visivel(t->BtSalvar) && !visivel(t->BtAlterar) && !visivel(t->BtExcluir));
        t->BTCANCELAR->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QVERIFY(t->FRAOPCAO->isEnabled());
        QCOMPARE(t->CMBSEL->currentIndex(), -1);
        // The step number outlives the cleared combo: after Cancel currentIndex() is -1, yet PSE
        // still holds the manage step. Code that asks whether a step is chosen cannot tell by PSE
        // alone.
        QCOMPARE(t->PSE, std::optional<qint32>(g.d.passoManter));
        QVERIFY(!visivel(t->FRADADOS) && visivel(t->GRIDDADOS));
        // Cancel leaves the list in sight but without rows, though the search before it had found
        // one.
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);

        // Cancelled after a row was shown, the insert starts empty.
        escolher(t->CMBSEL, passo(g.d.tabela.passoIncluir));
        QCOMPARE(t->TXTNOME->text(), QString());
        QCOMPARE(t->TXTCONTATOPRINCIPAL->text(), QString());
        QCOMPARE(t->TXTEMAIL->text(), QString());
        QCOMPARE(t->TXTSITE->text(), QString());
        QCOMPARE(t->MSKTELEFONE->text(), QStringLiteral("____-____"));
        QCOMPARE(t->LBLCODIGO->text(), QStringLiteral("NOVO"));
        // FRARAZAOSOCIAL is the frame for choosing a party and FRAMOSTRARRS the one that shows the
        // chosen party; a fresh insert has to start with the first.
        if (parceiro)
            QVERIFY(!visivel(t->FRAMOSTRARRS) && visivel(t->FRARAZAOSOCIAL));
    }

    // Leaving the e-mail box: a malformed address is emptied without a word; one
    // that another row holds, a deleted one too, draws the advice and stays; the
    // row's own address, while it is changed, does not.
    void email_data()
    {
        QTest::addColumn<bool>("parceiro");
        QTest::addColumn<bool>("alterar");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("fica");
        QTest::addColumn<bool>("aviso");
        for (bool p : {false, true}) {
            const char *g = p ? "partner" : "body";
            QTest::addRow("%s five characters", g) << p << false << "A@B.C" << "" << false;
            QTest::addRow("%s two at signs", g) << p << false << "A@B@CD.COM" << "" << false;
            QTest::addRow("%s 0000", g) << p << false << "0000" << "" << false;
            QTest::addRow("%s six characters", g) << p << false << "A@B.CD" << "A@B.CD" << false;
            QTest::addRow("%s held by a deleted row", g) << p << false << "VELHO@X.COM" << "VELHO@X.COM" << true;
            QTest::addRow("%s own row while changed", g) << p << true << "PROPRIO@X.COM" << "PROPRIO@X.COM" << false;
            QTest::addRow("%s deleted row while changed", g) << p << true << "VELHO@X.COM" << "VELHO@X.COM" << true;
        }
    }
    void email()
    {
        QFETCH(bool, parceiro);
        QFETCH(bool, alterar);
        QFETCH(QString, email);
        QFETCH(QString, fica);
        QFETCH(bool, aviso);
        const Gemeo g = gemeo(parceiro);
        // Row 800 is deleted and row 801 live. An address counts as taken even by a deleted row,
        // so both are needed to tell that case from the row's own address.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO ") + g.tabela() + QStringLiteral(" (") + g.chave() + QStringLiteral(", ") + g.nome()
                + QStringLiteral(", EMAIL, SPS, SIT_REG) VALUES (800, 'EXCLUIDO', 'VELHO@X.COM', ")
                + QString::number(g.d.tabela.ativo) + QStringLiteral(", 'X'), (801, 'PROPRIO', 'PROPRIO@X.COM', ")
                + QString::number(g.d.tabela.ativo) + QStringLiteral(", 'E');"));
        auto t = abrir(parceiro);
        // The own address can be told from another's only when a stored row is being changed;
        // during an insert there is no key to leave out of the comparison.
        if (alterar) {
            mostrar(t.get(), g.d.passoManter, QStringLiteral("PROPRIO"), QStringLiteral("801"));
            t->BtAlterar->click();
        } else {
            escolher(t->CMBSEL, passo(g.d.tabela.passoIncluir));
        }
        t->TXTEMAIL->setText(email);
        // The window is not shown and the box never had the focus, so the event of leaving it is
        // sent by hand.
        QFocusEvent saida(QEvent::FocusOut);
        QCoreApplication::sendEvent(t->TXTEMAIL, &saida);
        QCOMPARE(t->TXTEMAIL->text(), fica);
        // An empty text stands for no message, so the emptying of a malformed address is also
        // checked to be silent.
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), aviso ? g.d.mensagemEmail : QString());
    }

    // A row deleted on another workstation while it is shown: no write touches
    // it, the user is told and the screen starts again.
    void linhaExcluidaPorOutraEstacao_data()
    {
        QTest::addColumn<bool>("parceiro");
        QTest::addColumn<QString>("acao");
        for (bool p : {false, true})
            for (const char *a : {"alterar", "bloquear", "liberar", "excluir"})
                QTest::addRow("%s %s", p ? "partner" : "body", a) << p << QString::fromLatin1(a);
    }
    void linhaExcluidaPorOutraEstacao()
    {
        QFETCH(bool, parceiro);
        QFETCH(QString, acao);
        const Gemeo g = gemeo(parceiro);
        // A row can be released only from the blocked status, so this case starts with a blocked
        // row and the other three with an active one.
        const bool liberar = acao == u"liberar";
        const QString sps = QString::number(liberar ? g.d.tabela.bloqueado : g.d.tabela.ativo);
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("INSERT INTO ") + g.tabela() + QStringLiteral(" (") + g.chave()
                                               + QStringLiteral(", ") + g.nome() + QStringLiteral(", FONE, SPS, SIT_REG) "
                                                                                                "VALUES (700, 'ALVO', "
                                                                                                "'1111-2222', ")
                                               + sps + QStringLiteral(", 'E');"));
        auto t = abrir(parceiro);
        // Change and delete share the manage step; block and release each list their rows under
        // their own step.
        const qint32 pse = acao == u"bloquear" ? g.d.passoBloquear : liberar ? g.d.passoLiberar : g.d.passoManter;
        mostrar(t.get(), pse, QStringLiteral("ALVO"), QStringLiteral("700"));
        // The change is begun before the row is deleted, so the deletion falls between the reading
        // of the row and its saving.
        if (acao == u"alterar") {
            t->BtAlterar->click();
            t->TXTNOME->setText(QStringLiteral("ALVO MUDADO"));
        }
        // A connection of its own plays the other workstation. The table is qualified with the
        // name the test database really has, which nomeBanco() gives for "arventis".
        db::Conexao outra = BancoTeste::atual().admin();
        outra.executar(QStringLiteral("UPDATE ") + BancoTeste::atual().nomeBanco(QStringLiteral("arventis"))
                       + u'.' + g.tabela() + QStringLiteral(" SET SIT_REG = 'X' WHERE ") + g.chave()
                       + QStringLiteral(" = 700"));
        if (acao == u"alterar")
            t->BtSalvar->click();
        else if (acao == u"bloquear")
            t->BTBLOQUEAR->click();
        else if (liberar)
            t->BTLIBERAR->click();
        else
            t->BtExcluir->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        // The old name, phone and status next to the mark 'X' show that the refused action wrote
        // nothing, not even ALVO MUDADO.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', ") + g.nome() + QStringLiteral(", FONE, SPS, SIT_REG) FROM ")
                       + g.tabela() + QStringLiteral(" WHERE ") + g.chave() + QStringLiteral(" = 700")),
                 QStringLiteral("ALVO|1111-2222|") + sps + QStringLiteral("|X"));
    }

    // A row deleted on another workstation after the list was read, then picked:
    // nothing of the row shown before stays under the gone row's code, neither
    // its status nor, on the partner screen, its party's kind.
    void excluidaDepoisDaListaNadaMostra_data() { gemeos(); }
    void excluidaDepoisDaListaNadaMostra()
    {
        QFETCH(bool, parceiro);
        const Gemeo g = gemeo(parceiro);
        const QString ativo = QString::number(g.d.tabela.ativo);
        // On the partner screen row 700 is tied to supplier 9530 of type 4 and row 701 to nobody;
        // the other table has no such columns, so they are added just for partners. Row 700 has a
        // value in each box, so that anything it leaves behind under row 701 would be seen.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO ") + g.tabela() + QStringLiteral(" (") + g.chave() + QStringLiteral(", ")
                + g.nome() + (parceiro ? QStringLiteral(", CRS, IDtRS") : QString())
                + QStringLiteral(", FONE, SITE, EMAIL, CONTATO, SPS, SIT_REG) VALUES (700, 'ALVO UM'")
                + (parceiro ? QStringLiteral(", 9530, 4") : QString())
                + QStringLiteral(", '1111-2222', 'WWW.UM', 'UM@UM.COM', 'ANA', ") + ativo
                + QStringLiteral(", 'E'), (701, 'ALVO DOIS'") + (parceiro ? QStringLiteral(", NULL, NULL") : QString())
                + QStringLiteral(", NULL, NULL, NULL, NULL, ") + ativo + QStringLiteral(", 'E');"));
        auto t = abrir(parceiro);
        mostrar(t.get(), g.d.passoManter, QStringLiteral("ALVO"), QStringLiteral("700"));
        QCOMPARE(t->LBLSPS->text(), ativo);
        // Makes sure the first row did fill the labels; otherwise finding them empty later would
        // prove nothing.
        QVERIFY(!t->LBLSTATUS->text().isEmpty());
        if (parceiro)
            QVERIFY(!t->LBLTIPORS->text().isEmpty());
        t->BTCANCELAR->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        escolher(t->CMBSEL, passo(g.d.passoManter));
        t->TXTPESQUISA->setText(QStringLiteral("ALVO"));
        QTest::keyClick(t->TXTPESQUISA, Qt::Key_Return);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
        // Marked deleted after the search, so the grid still offers the line while the table no
        // longer has it as a live row.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral("UPDATE ") + g.tabela()
                                                                           + QStringLiteral(" SET SIT_REG = 'X' WHERE ")
                                                                           + g.chave() + QStringLiteral(" = 701"));
        for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
            if (t->GRIDDADOS->texto(r, 0) == u"701")
                teste::clicarLinha(t->GRIDDADOS, r);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        // The code comes from the clicked line, which is why it is there although the row could
        // not be read; everything else has to be empty.
        QCOMPARE(t->LBLCODIGO->text(), QStringLiteral("701"));
        QCOMPARE(t->TXTNOME->text(), QString());
        QCOMPARE(t->TXTSITE->text(), QString());
        QCOMPARE(t->TXTEMAIL->text(), QString());
        QCOMPARE(t->TXTCONTATOPRINCIPAL->text(), QString());
        QCOMPARE(t->MSKTELEFONE->text(), QStringLiteral("____-____"));
        QCOMPARE(t->LBLSPS->text(), QString());
        QCOMPARE(t->LBLSTATUS->text(), QString());
        if (parceiro) {
            QCOMPARE(t->LBLTIPORS->text(), QString());
            QCOMPARE(t->LBLRAZAOSOCIAL->text(), QString());
            QCOMPARE(t->CMBTIPORAZAO->currentText(), QString());
        }
    }

    // Two clients bear one name, the first deleted: the partner is tied to the
    // live one, by the code its line carries.
    void parceiroDeClienteHomonimo()
    {
        auto t = abrir(true);
        // On the partner screen step 4000 is the insert step and 4002 the one whose rows can be
        // opened for change or deletion.
        escolher(t->CMBSEL, passo(4000));
        escolher(t->CMBTIPORAZAO, QStringLiteral("CLIENTE"));
        QCOMPARE(t->LBLIDtRS, QStringLiteral("1"));
        // The deleted client is not offered: one line bears the name.
        int homonimos = 0;
        // Each comparison adds 1 or 0, so the sum counts the lines with this name. Clients 9501
        // and 9502 share it and just 9502 is live.
        for (int i = 0; i < t->CMBRAZAOSOCIAL->count(); ++i)
            homonimos += t->CMBRAZAOSOCIAL->itemText(i) == u"MERCADO HOMONIMO LTDA";
        QCOMPARE(homonimos, 1);
        // The branch is not offered; its head office is.
        QCOMPARE(t->CMBRAZAOSOCIAL->findText(QStringLiteral("FILIAL NORTE")), -1);
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("MERCADO HOMONIMO LTDA"));
        // The name alone could mean 9501 or 9502; the code must be that of the live client.
        QCOMPARE(t->LBLCRS, QStringLiteral("9502"));
        QVERIFY(visivel(t->FRAMOSTRARRS) && !visivel(t->FRARAZAOSOCIAL));
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), QStringLiteral("MERCADO HOMONIMO LTDA"));
        QCOMPARE(t->LBLTIPORS->text(), QStringLiteral("CLIENTE"));
        t->TXTNOME->setText(QStringLiteral("PARCEIRO DO MERCADO"));
        // Another step and back: what was entered stays, the party in sight.
        escolher(t->CMBSEL, passo(4002));
        // Coming back to the insert step after a mere change of step keeps the entry. After a row
        // was shown or the entry cancelled, the same step starts empty.
        escolher(t->CMBSEL, passo(4000));
        QCOMPARE(t->TXTNOME->text(), QStringLiteral("PARCEIRO DO MERCADO"));
        QVERIFY(visivel(t->FRAMOSTRARRS) && !visivel(t->FRARAZAOSOCIAL));
        teste::retratar(*t, QStringLiteral("parceiro_incluir"));
        t->BtSalvar->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        // 9502 is the client, 1 the type for "CLIENTE" and 864 the active status of a partner.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', CRS, IDtRS, SPS) FROM SIS_SRS_PARCEIRO WHERE "
                                      "NOME_PARCEIRO = 'PARCEIRO DO MERCADO'")),
                 QStringLiteral("9502|1|864"));
        // Listed and shown with its party.
        const QString k = valor(QStringLiteral("SELECT cPARCER FROM SIS_SRS_PARCEIRO"));
        mostrar(t.get(), 4002, QStringLiteral("MERCADO"), k);
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), QStringLiteral("MERCADO HOMONIMO LTDA"));
        QCOMPARE(t->LBLTIPORS->text(), QStringLiteral("CLIENTE"));
        QVERIFY(visivel(t->FRAMOSTRARRS) && !t->FRADADOS->isEnabled());
    }

    // A party with a live partner takes no second one; once that one is deleted it may.
    void parceiroRepetido()
    {
        // Supplier 9530 of type 4 already has the live partner 600; the second attempt below names
        // the same party.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("INSERT INTO SIS_SRS_PARCEIRO (cPARCER, NOME_PARCEIRO, CRS, "
                                                          "IDtRS, SPS, SIT_REG) VALUES (600, 'JA EXISTE', 9530, 4, 864, "
                                                          "'E');"));
        auto t = abrir(true);
        // The same entry is made twice, so that the state of partner 600 is the one thing that
        // differs between the refused and the accepted attempt.
        auto tentar = [&] {
            escolher(t->CMBSEL, passo(4000));
            escolher(t->CMBTIPORAZAO, QStringLiteral("FORNECEDOR"));
            escolher(t->CMBRAZAOSOCIAL, QStringLiteral("FORNECEDOR PARCEIRO LTDA"));
            t->TXTNOME->setText(QStringLiteral("SEGUNDO"));
            t->BtSalvar->click();
        };
        tentar();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), QStringLiteral("JA EXISTE CADASTRO DESTE PARCEIRO"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        // A refusal leaves the entry on screen in the insert state, so the user can correct it.
        QCOMPARE(t->TXTNOME->text(), QStringLiteral("SEGUNDO"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM SIS_SRS_PARCEIRO")), QStringLiteral("1"));
        // The refused entry is still open; it is cancelled so that the second attempt starts from
        // the beginning.
        t->BTCANCELAR->click();
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("UPDATE SIS_SRS_PARCEIRO SET SIT_REG = 'X';"));
        // Emptied so that the check for no messages below speaks of the second attempt alone.
        Servicos::atual().mensagens.limpar();
        tentar();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', CRS, IDtRS) FROM SIS_SRS_PARCEIRO WHERE SIT_REG = 'E'")),
                 QStringLiteral("9530|4"));
    }

    // Two workstations saving a partner of one party at once: one is refused.
    void estacoesNoMesmoParceiro()
    {
        const QString programa = QCoreApplication::applicationDirPath() + QStringLiteral("/trabalhador_parceiro");
        std::vector<std::unique_ptr<QProcess>> estacoes;
        // Both processes are started before either is waited for, so that their saves can overlap.
        // Separate processes have separate connections, as two workstations would. Each gets the
        // client 9520, the type 1 and a partner name of its own.
        for (int i = 0; i < 2; ++i) {
            auto p = std::make_unique<QProcess>();
            p->start(programa, {QStringLiteral("9520"), QStringLiteral("1"), QStringLiteral("ESTACAO %1").arg(i)});
            estacoes.push_back(std::move(p));
        }
        QStringList saidas;
        for (auto &p : estacoes) {
            // Waits at most two minutes for each process; one that is still running then fails the
            // test.
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitCode(), 0);
            saidas << QString::fromUtf8(p->readAllStandardOutput()).trimmed();
        }
        // Which of the two wins is not fixed, so the answers are counted and not compared in
        // order.
        QCOMPARE(saidas.filter(QStringLiteral("GRAVADO")).size(), 1);
        QCOMPARE(saidas.filter(QStringLiteral("RECUSADO")).size(), 1);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM SIS_SRS_PARCEIRO WHERE CRS = 9520 AND SIT_REG = 'E'")),
                 QStringLiteral("1"));
    }

    // A head office opens the branch picker: a branch chosen there is the
    // partner's party; the head office itself stays so for the other choices.
    void filialDaMatriz_data()
    {
        QTest::addColumn<QString>("escolha");
        QTest::addColumn<QString>("crs");
        QTest::addColumn<QString>("nome");
        // A chosen branch is shown as the head office's name, a dash and the branch's own name,
        // and its code 9511 takes the place of 9510.
        QTest::newRow("branch") << "FILIAL" << "9511" << "REDE MATRIZ TESTE LTDA - FILIAL NORTE";
        QTest::newRow("head office") << "MATRIZ" << "9510" << "REDE MATRIZ TESTE LTDA";
        QTest::newRow("cancelled") << "" << "9510" << "REDE MATRIZ TESTE LTDA";
    }
    void filialDaMatriz()
    {
        QFETCH(QString, escolha);
        QFETCH(QString, crs);
        QFETCH(QString, nome);
        auto t = abrir(true);
        escolher(t->CMBSEL, passo(4000));
        escolher(t->CMBTIPORAZAO, QStringLiteral("CLIENTE"));
        bool abriu = false;
        // The picker opens while the name is being chosen, inside escolher() below, so what to do
        // in it must be registered first. The references stay valid because the choice is made
        // before the test ends.
        Servicos::atual().navegador.aoAbrir([&](QDialog *d) {
            auto *f = qobject_cast<partes::SIS_SUBFRMFILIAL *>(d);
            // A window of another class leaves the flag false, and QVERIFY(abriu) below then
            // fails.
            abriu = f;
            if (!f)
                return 0;
            if (escolha == u"FILIAL") {
                escolher(f->CMBRAZAO, QStringLiteral("FILIAL NORTE"));
                f->BtConfirma->click();
            } else if (escolha == u"MATRIZ") {
                f->OPTMATRIZ->click();
                f->BtConfirma->click();
            } else {
                f->BtCancela->click();
            }
            return 0;
        });
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("REDE MATRIZ TESTE LTDA"));
        QVERIFY(abriu);
        QCOMPARE(t->LBLCRS, crs);
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), nome);
        t->TXTNOME->setText(QStringLiteral("PARCEIRO DA REDE"));
        t->BtSalvar->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        // The type stays 1 whether the head office or its branch was taken; only the party code
        // differs.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', CRS, IDtRS) FROM SIS_SRS_PARCEIRO")), crs + QStringLiteral("|1"));
    }

    // A branch picked and then deleted by another workstation before "Confirmar" is
    // not handed back, so the partner is not saved under it: the picker says so and
    // the head office stays chosen once the picker is cancelled.
    void filialExcluidaAntesDeConfirmar()
    {
        // Makes branch 9511 live again however the test ends, also when a check fails and returns
        // early. filialDaMatriz and parteSaidaNaoAbreFilialDaAnterior pick this branch and need
        // it.
        const auto volta = qScopeGuard([] {
            BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                               QStringLiteral("UPDATE SIS_RS_CLIENTE SET SIT_REG = 'E' WHERE CRS = 9511"));
        });
        auto t = abrir(true);
        escolher(t->CMBSEL, passo(4000));
        escolher(t->CMBTIPORAZAO, QStringLiteral("CLIENTE"));
        QStringList mensagens;
        bool ficouAberto = false;
        Servicos::atual().navegador.aoAbrir([&](QDialog *d) {
            auto *f = qobject_cast<partes::SIS_SUBFRMFILIAL *>(d);
            if (!f)
                return 0;
            escolher(f->CMBRAZAO, QStringLiteral("FILIAL NORTE"));
            {
                // Runs after the branch was picked and before Confirm is pressed, on a second
                // connection that is closed again at the end of this block.
                db::Conexao outra = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
                outra.executar(QStringLiteral("UPDATE SIS_RS_CLIENTE SET SIT_REG = 'X' WHERE CRS = ?"), {9511});
            }
            f->BtConfirma->click();
            // Read inside the handler, between Confirm and Cancel, so the list holds what the
            // picker said in answer to Confirm.
            mensagens = Servicos::atual().mensagens.textos();
            // After the refusal the picker must still be open and must have dropped the deleted
            // branch from its list; both can be seen only before it is cancelled.
            ficouAberto = f->isVisible() && f->CMBRAZAO->findText(QStringLiteral("FILIAL NORTE")) < 0;
            f->BtCancela->click();
            return 0;
        });
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("REDE MATRIZ TESTE LTDA"));
        QCOMPARE(mensagens, QStringList{QStringLiteral("REGISTRO NÃO LOCALIZADO !")});
        QVERIFY(ficouAberto);
        // Cancelling the picker keeps the party that opened it, here the head office 9510.
        QCOMPARE(t->LBLCRS, QStringLiteral("9510"));
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), QStringLiteral("REDE MATRIZ TESTE LTDA"));
        t->TXTNOME->setText(QStringLiteral("PARCEIRO DA REDE"));
        t->BtSalvar->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', CRS, IDtRS) FROM SIS_SRS_PARCEIRO")), QStringLiteral("9510|1"));
    }

    // A click on the chosen party picks again among the kind's names, also
    // after a stored partner was shown with its party fixed.
    void escolherDeNovo()
    {
        // A stored partner of supplier 9530, used just to be shown. Showing it disables the party
        // frame, a state that the later insert has to undo.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("INSERT INTO SIS_SRS_PARCEIRO (cPARCER, NOME_PARCEIRO, CRS, "
                                                          "IDtRS, SPS, SIT_REG) VALUES (610, 'MOSTRADO', 9530, 4, 864, "
                                                          "'E');"));
        auto t = abrir(true);
        mostrar(t.get(), 4002, QStringLiteral("MOSTRADO"), QStringLiteral("610"));
        QVERIFY(!t->FRAMOSTRARRS->isEnabled());
        t->BTCANCELAR->click();
        escolher(t->CMBSEL, passo(4000));
        QVERIFY(visivel(t->FRARAZAOSOCIAL) && !visivel(t->FRAMOSTRARRS));
        escolher(t->CMBTIPORAZAO, QStringLiteral("FORNECEDOR"));
        // Partner 610 already holds this supplier, which matters only on saving; this test chooses
        // and never saves.
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("FORNECEDOR PARCEIRO LTDA"));
        QCOMPARE(t->LBLCRS, QStringLiteral("9530"));
        QVERIFY(t->FRAMOSTRARRS->isEnabled());
        QTest::mouseClick(t->LBLRAZAOSOCIAL, Qt::LeftButton);
        // The click clears the party code and brings back the choice; the names of the kind are
        // still in the combo, so the kind need not be chosen again.
        QCOMPARE(t->LBLCRS, QString());
        QVERIFY(visivel(t->FRARAZAOSOCIAL) && !visivel(t->FRAMOSTRARRS));
        QVERIFY(t->CMBRAZAOSOCIAL->findText(QStringLiteral("FORNECEDOR PARCEIRO LTDA")) >= 0);
        // A partner without a party: the earlier kind's names cannot be chosen.
        escolher(t->CMBTIPORAZAO, QStringLiteral("CLIENTE SEM ID"));
        QVERIFY(!t->CMBRAZAOSOCIAL->isEnabled());
    }

    // A head office chosen and given up, then a name whose client another
    // workstation deleted since the list was filled: nothing is found, so no
    // branch picker opens on the class of the party given up (with no head office
    // in hand it listed every branch, and a branch picked there became the party).
    void parteSaidaNaoAbreFilialDaAnterior()
    {
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, "
                                                          "SIT_REG) VALUES (9540, 'CLIENTE QUE SAI LTDA', 1, 1, 'E');"));
        auto t = abrir(true);
        escolher(t->CMBSEL, passo(4000));
        escolher(t->CMBTIPORAZAO, QStringLiteral("CLIENTE"));
        int aberturas = 0;
        // Acts by the number of the opening: the first is cancelled, which leaves the head office
        // chosen, and a later one takes the branch. Should the picker open wrongly for the deleted
        // client, the party code would become 9511 and the checks would show it.
        const auto seletor = [&](QDialog *d) {
            auto *f = qobject_cast<partes::SIS_SUBFRMFILIAL *>(d);
            if (!f)
                return 0;
            if (++aberturas == 1) {
                f->BtCancela->click();
            } else {
                escolher(f->CMBRAZAO, QStringLiteral("FILIAL NORTE"));
                f->BtConfirma->click();
            }
            return 0;
        };
        // Registered three times: for the two openings the test expects and for the one that must
        // not happen, so that a wrong opening is handled too.
        for (int i = 0; i < 3; ++i)
            Servicos::atual().navegador.aoAbrir(seletor);
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("REDE MATRIZ TESTE LTDA"));
        QCOMPARE(aberturas, 1);
        QCOMPARE(t->LBLCRS, QStringLiteral("9510"));
        // Gives up the head office. From here on nothing of it may serve the next choice.
        QTest::mouseClick(t->LBLRAZAOSOCIAL, Qt::LeftButton);
        QCOMPARE(t->LBLCRS, QString());
        QVERIFY(t->CMBRAZAOSOCIAL->findText(QStringLiteral("CLIENTE QUE SAI LTDA")) >= 0);
        // Marked deleted after the combo was filled, so the name can still be chosen although the
        // client can no longer be found.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("UPDATE SIS_RS_CLIENTE SET SIT_REG = 'X' WHERE CRS = 9540;"));
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("CLIENTE QUE SAI LTDA"));
        // The count is still 1, so no picker opened, and the empty code shows that no party was
        // taken either.
        QCOMPARE(aberturas, 1);
        QCOMPARE(t->LBLCRS, QString());
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), QString());
        QVERIFY(visivel(t->FRARAZAOSOCIAL) && !visivel(t->FRAMOSTRARRS));
        // A live head office chosen again still offers its branches.
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("REDE MATRIZ TESTE LTDA"));
        QCOMPARE(aberturas, 2);
        // The second opening took the branch, so the code is 9511 and not 9510.
        QCOMPARE(t->LBLCRS, QStringLiteral("9511"));
    }

    // "CLIENTE SEM ID" after another kind: the partner is stored without a party
    // type, as the kind on screen says.
    void semIdDepoisDeOutroTipo()
    {
        auto t = abrir(true);
        escolher(t->CMBSEL, passo(4000));
        escolher(t->CMBTIPORAZAO, QStringLiteral("FORNECEDOR"));
        QCOMPARE(t->LBLIDtRS, QStringLiteral("4"));
        escolher(t->CMBTIPORAZAO, QStringLiteral("CLIENTE SEM ID"));
        // The type 4 of the kind chosen before must not stay behind, or the partner would be
        // stored with a type but no party.
        QCOMPARE(t->LBLIDtRS, QString());
        QTest::keyClicks(t->TXTNOME, QStringLiteral("sem razao"));
        t->BtSalvar->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', IFNULL(CRS, 'NULL'), IFNULL(IDtRS, 'NULL')) FROM "
                                      "SIS_SRS_PARCEIRO WHERE NOME_PARCEIRO = 'SEM RAZAO'")),
                 QStringLiteral("NULL|NULL"));
    }

    // A kind whose party type was deleted lists nothing and says so, but its type
    // number is still the one the partner keeps.
    void tipoApagadoGuardaSeuNumero()
    {
        auto &banco = BancoTeste::atual();
        // The type is marked deleted before the kind is chosen, since the choice is what looks it
        // up.
        banco.executarScript(QStringLiteral("arventis"),
                             QStringLiteral("UPDATE SIS_RS_IDTIPO SET SIT_REG = 'X' WHERE TIPO_RS = 'CONTABILIDADE';"));
        auto t = abrir(true);
        escolher(t->CMBSEL, passo(4000));
        escolher(t->CMBTIPORAZAO, QStringLiteral("CONTABILIDADE"));
        // Put back before the checks, as a failing one returns at once and would leave the type
        // deleted for the tests that follow.
        banco.executarScript(QStringLiteral("arventis"),
                             QStringLiteral("UPDATE SIS_RS_IDTIPO SET SIT_REG = 'E' WHERE TIPO_RS = 'CONTABILIDADE';"));
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), QStringLiteral("TIPO DE RAZAO SOCIAL NÃO LOCALIZADO!"));
        QCOMPARE(t->CMBRAZAOSOCIAL->count(), 0);
        // The number is known without the live type row: 11 is kept for "CONTABILIDADE" although
        // its list is empty.
        QCOMPARE(t->LBLIDtRS, QStringLiteral("11"));
    }

    // A click on the kind's caption runs the name's click: what fails in it is
    // recorded under the name's own trap.
    void falhaAoVoltarPelaLegendaDoTipo()
    {
        auto t = abrir(true);
        escolher(t->CMBSEL, passo(4000));
        escolher(t->CMBTIPORAZAO, QStringLiteral("CLIENTE"));
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("MERCADO HOMONIMO LTDA"));
        QVERIFY(visivel(t->FRAMOSTRARRS));
        // Error log and shutdown state are emptied just before the provoked failure, so that the
        // one record and the raised state can be put down to it.
        teste::limparRegistroErros();
        Servicos::atual().encerramento.limpar();
        auto &banco = teste::BancoTeste::atual();
        // With the table out of the way the click's query for the party names must fail.
        banco.executarScript(QStringLiteral("arventis"), QStringLiteral("RENAME TABLE SIS_RS_CLIENTE TO tst_fora_de_lugar"));
        QTest::mouseClick(t->LBLTIPORS, Qt::LeftButton);
        // Renamed back before any check, because a check that fails returns and the other tests
        // need the table.
        banco.executarScript(QStringLiteral("arventis"), QStringLiteral("RENAME TABLE tst_fora_de_lugar TO SIS_RS_CLIENTE"));
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), QStringLiteral("S-0484-00008"));
        // The click went to LBLTIPORS, but the record carries the name of the handler it passes
        // the click to.
        QCOMPARE(r[0].texto(u"ERRO"), QStringLiteral("LBLRAZAOSOCIAL_Click"));
        // Clears the shutdown state that the failure raised.
        Servicos::atual().limpar();
    }

    // The credit file's pop-up menu opens over the window's own surface, not over
    // a frame or any other control on it.
    void menuDaFichaSoNaSuperficie()
    {
        cadastros::abrirFinanceiroFrmCadastroClienteFichaCadastral(sessao_, nullptr);
        std::unique_ptr<cadastros::FichaCadastral> ficha(ultima<cadastros::FichaCadastral>());
        QVERIFY(ficha && ficha->MNU_CADFICHA);
        // The menu has to open on screen and the free points depend on the layout, so the window
        // is really shown.
        ficha->show();
        QVERIFY(QTest::qWaitForWindowExposed(ficha.get()));
        QMenu *menu = ficha->MNU_CADFICHA;
        // The right button's context-menu request, as the window system sends it to
        // the widget under the pointer (which hands it on when it has no menu).
        const auto clicar = [menu](QWidget *w, QPoint p) {
            // Carries both the position inside the widget and the one on the screen; each is
            // derived from the same point, so they agree.
            QContextMenuEvent e(QContextMenuEvent::Mouse, p, w->mapToGlobal(p));
            QApplication::sendEvent(w, &e);
            // The menu is read while it is still up and then hidden, so that an open menu from one
            // click cannot pass for the result of the next.
            const bool aberto = menu->isVisible();
            menu->hide();
            return aberto;
        };
        QGroupBox *quadro = teste::quadroDeFundoLivre(ficha.get());
        QVERIFY(quadro);
        // A point near the lower left corner of a group box, 2 pixels in and 3 up from its height,
        // so the request goes to the box itself. Neither it nor the combo may bring up the menu.
        QVERIFY(!clicar(quadro, QPoint(2, quadro->height() - 3)));
        QVERIFY(!clicar(ficha->CMBSEL, QPoint(5, 5)));
        const QPoint livre = teste::pontoLivre(ficha.get());
        // A negative x stands for no free point found; the click below would then be meaningless.
        QVERIFY(livre.x() >= 0);
        QVERIFY(clicar(ficha.get(), livre));
    }

    // The credit file's pop-up menu opens both screens, and a body saved there
    // is offered by the file's references at once.
    void fichaAbreAsTelas()
    {
        // The credit file is opened before the body exists, so the name can reach its reference
        // list only by a later reading.
        cadastros::abrirFinanceiroFrmCadastroClienteFichaCadastral(sessao_, nullptr);
        std::unique_ptr<cadastros::FichaCadastral> ficha(ultima<cadastros::FichaCadastral>());
        QVERIFY(ficha);
        QVERIFY(ficha->MNU_CADFICHA);
        // The actions are looked up by object name among the menu's children, and null means that
        // the entry is not there.
        auto *parceiro = ficha->MNU_CADFICHA->findChild<QAction *>(QStringLiteral("MNU_CADPARCEIRO"));
        auto *orgao = ficha->MNU_CADFICHA->findChild<QAction *>(QStringLiteral("MNU_CADORGAORESTRICAO"));
        QVERIFY(parceiro && orgao);
        QVERIFY(parceiro->isEnabled() && orgao->isEnabled());
        parceiro->trigger();
        {
            // This block ends the life of the partner screen before the next one is opened. The
            // template argument also checks that the entry opened the right class.
            std::unique_ptr<CadastroSrs> t(ultima<cadastros::SIS_FRMCADASTRO_PARCEIRO>());
            QVERIFY(t);
            QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        }
        orgao->trigger();
        std::unique_ptr<CadastroSrs> t(ultima<cadastros::SIS_FRMCADASTRO_ORGAORESTRICAO>());
        QVERIFY(t);
        // On the restriction-body screen step 4006 is the insert step.
        escolher(t->CMBSEL, passo(4006));
        t->TXTNOME->setText(QStringLiteral("ORGAO DA FICHA"));
        t->BtSalvar->click();
        t->BtSair->click();
        // The screen can still be asked after it closed, because ultima() switched off its
        // deletion on close.
        QVERIFY(!t->isVisible());

        // The client's restriction-body reference lists it.
        escolher(ficha->CMBSEL, passo(67));
        escolher(ficha->CMBOPCAO, QStringLiteral("3-ORGÃO RESTRIÇÃO"));
        ficha->FRAGRID->TXTPESQUISA->setText(QStringLiteral("MERCADO HOMONIMO"));
        ficha->PESQUISA->pesquisar();
        // The search does not finish within pesquisar(), so the rows may be counted only after
        // waiting for it.
        QVERIFY(ficha->PESQUISA->aguardarPesquisa());
        QVERIFY(ficha->GRIDDADOS->linhasDados() > 0);
        // The references belong to a client, so a found line is opened before the combo of
        // restriction bodies is read.
        teste::clicarLinha(ficha->GRIDDADOS, 1);
        auto *orgaos = ficha->findChild<QComboBox *>(QStringLiteral("CMBORGAORESTRICAO"));
        QVERIFY(orgaos);
        // Just the presence of the name is asked for, not its place, because the list may hold
        // other bodies.
        QVERIFY(orgaos->findText(QStringLiteral("ORGAO DA FICHA")) >= 0);
    }
};

ARV_TEST_MAIN(tst_OrgaosParceiros)
#include "tst_orgaos_parceiros.moc"
