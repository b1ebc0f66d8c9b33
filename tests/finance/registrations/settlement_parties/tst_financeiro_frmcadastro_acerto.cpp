/*
 * Drives the settlement-party entry screen through its own controls against the test database,
 * then checks the messages shown, the register rows written and the CAF links set on clients,
 * suppliers and employees. The parties are inserted once for the whole run, and init() empties the
 * register, the links and the recorded messages before each data row. Most tests open the screen
 * with abrir(), fill the lists with escolher(), click save and read the tables back with valor().
 * The last test leaves the screen out and calls GRAVAR_FIN_AF_CADACERTO directly, to see how codes
 * are handed out.
 */
#include "finance/registrations/settlement_parties/cadastro_acerto.h"
#include "finance/registrations/settlement_parties/financeiro_frmcadastro_acerto.h"

#include "core/db/conexao.h"
#include "core/ui/grade.h"

#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"

#include <QComboBox>
#include <QScopeGuard>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using namespace arv;
using arv::teste::escolher;
using arv::teste::valor;
using namespace arv::cadastros;

namespace {

// Writes straight to the arventis schema, past the screen. The script may hold several statements
// separated by semicolons, as the setup scripts below do.
void executar(const QString &sql)
{
    teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"), sql);
}

// Fills just the fields the direct writer tests need. The date is the same day as the session's,
// and crs may be nullopt for an entry without that number.
EntradaAcerto entrada(const QString &nome, std::optional<qint32> crs, const QString &tipo)
{
    EntradaAcerto e;
    e.razaoSocial = nome;
    e.crs = crs;
    e.tipo = tipo;
    e.data = QDate(2026, 3, 9);
    return e;
}

} // namespace

// sessao_ is handed to each screen the tests build, so the date set in initTestCase() is the date
// the saved rows must carry.
class tst_FinanceiroFrmCadastroAcerto : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    // Returns a started and shown screen, already in entry mode; the caller owns it. A test that
    // has to see the start mode builds the screen itself, as layoutByMode() does.
    std::unique_ptr<FINANCEIRO_FRMCADASTRO_ACERTO> abrir()
    {
        auto t = std::make_unique<FINANCEIRO_FRMCADASTRO_ACERTO>(sessao_);
        t->INICIAR_TELA();
        t->show();
        // The tab set with the entry fields stays hidden until this action is chosen, so the
        // choice has to come before any field is filled.
        escolher(t->CMBSEL, QStringLiteral("CADASTRAR ACERTO"));
        return t;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A fixed day lets saveWithLinks() expect the literal 2026-03-09 in DT_EM.
        sessao_.data = QDate(2026, 3, 9);
        // The supplier flags matter: ACO FORTE has TF_P = 'S' and LIMPEZA JA has TF_S = 'S', so
        // the SERVIÇO list offers LIMPEZA JA alone. These rows are not inserted again, so a test
        // that changes a flag or SIT_REG must restore it.
        executar(QStringLiteral(
            "INSERT INTO CLIENTE (CRS, RAZAO_SOCIAL, SIT_REG) VALUES (11, 'LOJA CENTRO', 'E'), (12, 'MERCADO SUL', 'E');"
            "INSERT INTO FORNECEDOR (CRS, RAZAO_SOCIAL, TF_P, TF_S, TF_C, SIT_REG) VALUES "
            "(21, 'ACO FORTE', 'S', 'N', 'N', 'E'), (22, 'LIMPEZA JA', 'N', 'S', 'N', 'E');"
            "INSERT INTO SIS_FUNCIONARIO (CF, NOME, SIT_REG) VALUES (31, 'ANA LIMA', 'E');"));
    }
    // Qt Test runs this before each data row, not just once for each test function, so the rows of
    // a table do not see each other's saves.
    void init()
    {
        teste::BancoTeste::atual().limpar(QStringLiteral("arventis"), {QStringLiteral("FIN_AF_CADACERTO")});
        // The links must go back to NULL and not to zero: the tests count them with COUNT(CAF),
        // which skips NULL but would count a zero.
        executar(QStringLiteral("UPDATE CLIENTE SET CAF = NULL; UPDATE FORNECEDOR SET CAF = NULL; "
                                "UPDATE SIS_FUNCIONARIO SET CAF = NULL"));
        teste::Servicos::atual().limpar();
    }

    // Each row fills the form up to a certain field and names the message and the control for the
    // next missing one. An empty opcao or tipoCliente means that list is left untouched. The texts
    // are compared exactly, double spaces included.
    void consiste_data()
    {
        QTest::addColumn<QString>("opcao");
        QTest::addColumn<QString>("tipoCliente");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        QTest::newRow("no option") << "" << "" << "FAVOR INFORMAR A OPÇÃO DO ACERTO !" << "CMBOPCAO";
        // Several fields are missing here, yet only the client type is asked for: the client side
        // is checked before the supplier side.
        QTest::newRow("cliente/fornecedor, all empty")
            << "CLIENTE/FORNECEDOR" << "" << "FAVOR INFORMAR O  TIPO DE CLIENTE !" << "CMBTIPOCLIENTE";
        // With the type given, the check moves on one step and asks for the client itself.
        QTest::newRow("cliente without client") << "CLIENTE" << "REVENDA" << "FAVOR INFORMAR O CLIENTE!"
                                                << "CMBRAZAOSOCIAL";
        QTest::newRow("fornecedor") << "FORNECEDOR" << "" << "FAVOR INFORMAR O  TIPO DE FORNECEDOR !"
                                    << "CMBTIPOFORNECEDOR";
        QTest::newRow("funcionario") << "FUNCIONARIO" << "" << "FAVOR INFORMAR O FUNCIONARIO !" << "CMBFUNCIONARIO";
    }
    void consiste()
    {
        QFETCH(QString, opcao);
        QFETCH(QString, tipoCliente);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        auto t = abrir();
        if (!opcao.isEmpty())
            escolher(t->CMBOPCAO, opcao);
        if (!tipoCliente.isEmpty())
            escolher(t->CMBTIPOCLIENTE, tipoCliente);
        t->botao(ui::Tela::Botao::BTSALVAR)->click();
        const auto &vistas = teste::Servicos::atual().mensagens.vistas();
        // Exactly one message proves that checking stops at the first missing field instead of
        // reporting them all.
        QCOMPARE(vistas.size(), size_t(1));
        QCOMPARE(vistas.front().texto, mensagem);
        QCOMPARE(vistas.front().titulo, QStringLiteral("ATENÇAO"));
        QCOMPARE(vistas.front().icone, ui::Mensagens::Icone::Informacao);
        // With no focused widget the comparison gets an empty string, so the test fails with a
        // readable difference instead of dereferencing null.
        QCOMPARE(t->focusWidget() ? t->focusWidget()->objectName() : QString(), foco);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_AF_CADACERTO")), QStringLiteral("0"));
    }

    void saveWithLinks()
    {
        // The gap between 3 and 57 is deliberate. The new code must be 58, one above the highest,
        // and neither 4 (filling the gap) nor 3 (counting the rows).
        executar(QStringLiteral("INSERT INTO FIN_AF_CADACERTO (CAF, RAZAO_SOCIAL) VALUES (3, 'A'), (57, 'B')"));
        auto t = abrir();
        QCOMPARE(t->CMBTIPOCLI->count(), 4);
        // CMBTIPOCLI and CMBTIPOCLIENTE are two different lists with similar names, and this path
        // fills both. The saved row shows CLIENTE in TIPO_RS and ESPECIE_RS, while REVENDA does
        // not appear in it.
        escolher(t->CMBOPCAO, QStringLiteral("CLIENTE/FORNECEDOR"));
        escolher(t->CMBTIPOCLI, QStringLiteral("CLIENTE"));
        escolher(t->CMBTIPOCLIENTE, QStringLiteral("REVENDA"));
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("MERCADO SUL"));
        escolher(t->CMBTIPOFORNECEDOR, QStringLiteral("SERVIÇO"));
        // Of the two suppliers only LIMPEZA JA has TF_S = 'S', so a count of one shows that the
        // list was filtered by the chosen type.
        QCOMPARE(t->CMBFORNECEDOR->count(), 1);
        escolher(t->CMBFORNECEDOR, QStringLiteral("LIMPEZA JA"));
        t->botao(ui::Tela::Botao::BTSALVAR)->click();
        QVERIFY(teste::Servicos::atual().mensagens.vistas().empty());
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        // CAF > 57 leaves out the two rows inserted above. CONCAT_WS drops NULL values, so a
        // column left unset would shorten the text and fail the comparison.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', CAF, RAZAO_SOCIAL, TIPO_RS, ESPECIE_RS, CRS, DT_EM, SIT_AF) "
                                      "FROM FIN_AF_CADACERTO WHERE CAF > 57")),
                 QStringLiteral("58|MERCADO SUL|CLIENTE|CLIENTE|12|2026-03-09|E"));
        QCOMPARE(valor(QStringLiteral("SELECT CAF FROM CLIENTE WHERE CRS = 12")), QStringLiteral("58"));
        QCOMPARE(valor(QStringLiteral("SELECT CAF FROM FORNECEDOR WHERE CRS = 22")), QStringLiteral("58"));
        // COUNT(CAF) skips NULL, so one means that MERCADO SUL was linked and LOJA CENTRO was not
        // touched.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(CAF) FROM CLIENTE")), QStringLiteral("1"));
    }

    // A party another workstation deleted after the lists were read is not entered:
    // the save asks for it as for a party not chosen, writes nothing, offers the
    // list without it and stays on the entry; a live choice then saves.
    void parteExcluidaPorOutro_data()
    {
        // The foco column is used twice: as the control that must get the focus, and as the object
        // name by which the test finds the list to inspect.
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        QTest::newRow("client") << "CLIENTE" << "CRS = 12" << "FAVOR INFORMAR O CLIENTE!" << "CMBRAZAOSOCIAL";
        QTest::newRow("supplier") << "FORNECEDOR" << "CRS = 22" << "FAVOR INFORMAR O FORNECEDOR !" << "CMBFORNECEDOR";
    }
    void parteExcluidaPorOutro()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, chave);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        // A failed QCOMPARE returns from the function at once, so the restore sits in a scope
        // guard. init() does not reset SIT_REG, and without this the party would stay deleted for
        // the tests that follow. The lambda captures by reference, which holds because tabela and
        // chave are declared before the guard and outlive it.
        const auto volta = qScopeGuard([&] {
            executar(QStringLiteral("UPDATE %1 SET SIT_REG = 'E' WHERE %2").arg(tabela, chave));
        });
        auto t = abrir();
        escolher(t->CMBOPCAO, QStringLiteral("CLIENTE/FORNECEDOR"));
        escolher(t->CMBTIPOCLI, QStringLiteral("CLIENTE"));
        escolher(t->CMBTIPOCLIENTE, QStringLiteral("REVENDA"));
        escolher(t->CMBRAZAOSOCIAL, QStringLiteral("MERCADO SUL"));
        escolher(t->CMBTIPOFORNECEDOR, QStringLiteral("SERVIÇO"));
        escolher(t->CMBFORNECEDOR, QStringLiteral("LIMPEZA JA"));
        // The mark is set only after both parties are chosen, so the screen still holds a choice
        // that was valid when its lists were read.
        executar(QStringLiteral("UPDATE %1 SET SIT_REG = 'X' WHERE %2").arg(tabela, chave));
        t->botao(ui::Tela::Botao::BTSALVAR)->click();
        const auto &vistas = teste::Servicos::atual().mensagens.vistas();
        QCOMPARE(vistas.size(), size_t(1));
        QCOMPARE(vistas.front().texto, mensagem);
        QCOMPARE(vistas.front().titulo, QStringLiteral("ATENÇAO"));
        QCOMPARE(t->focusWidget() ? t->focusWidget()->objectName() : QString(), foco);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_AF_CADACERTO")), QStringLiteral("0"));
        // Both tables are checked in both rows: the party that is still live must not be linked
        // either when the other one is refused.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(CAF) FROM CLIENTE")), QStringLiteral("0"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(CAF) FROM FORNECEDOR")), QStringLiteral("0"));
        // INCLUIR is the process of an entry under way; a completed save would show INICIAR. The
        // screen must also hold no code, as nothing was written.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        QVERIFY(!t->CAF);
        auto *lista = t->findChild<QComboBox *>(foco);
        // In QComboBox -1 means no selection, and findText() gives -1 when the text is absent. The
        // deleted party is therefore neither selected nor still on offer.
        QCOMPARE(lista->currentIndex(), -1);
        QCOMPARE(lista->findText(tabela == u"CLIENTE" ? QStringLiteral("MERCADO SUL") : QStringLiteral("LIMPEZA JA")),
                 -1);

        // Drops the message of the refused save, so that the empty check after the second save
        // speaks of that save alone.
        teste::Servicos::atual().limpar();
        if (tabela == u"CLIENTE") {
            escolher(t->CMBRAZAOSOCIAL, QStringLiteral("LOJA CENTRO"));
        } else {
            // With LIMPEZA JA deleted no service supplier is left, so ACO FORTE is given the
            // service flag. The type is then chosen again to get a supplier list read after this
            // change.
            executar(QStringLiteral("UPDATE FORNECEDOR SET TF_S = 'S' WHERE CRS = 21"));
            escolher(t->CMBTIPOFORNECEDOR, QStringLiteral("SERVIÇO"));
            escolher(t->CMBFORNECEDOR, QStringLiteral("ACO FORTE"));
        }
        t->botao(ui::Tela::Botao::BTSALVAR)->click();
        QVERIFY(teste::Servicos::atual().mensagens.vistas().empty());
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        // The register row carries the client in both cases. When the supplier was the one
        // deleted, the earlier choice of MERCADO SUL has survived the refusal and is saved with
        // the new supplier.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', RAZAO_SOCIAL, CRS) FROM FIN_AF_CADACERTO")),
                 tabela == u"CLIENTE" ? QStringLiteral("LOJA CENTRO|11") : QStringLiteral("MERCADO SUL|12"));
        // The link is compared with the code in the register instead of a literal, because codes
        // keep rising and are not reused between tests. The register holds a single row here, so
        // the inner SELECT gives one value.
        QCOMPARE(valor(tabela == u"CLIENTE" ? QStringLiteral("SELECT CAF FROM CLIENTE WHERE CRS = 11")
                                            : QStringLiteral("SELECT CAF FROM FORNECEDOR WHERE CRS = 21")),
                 valor(QStringLiteral("SELECT CAF FROM FIN_AF_CADACERTO")));
        // init() does not reset TF_S, and the single-entry SERVIÇO list in saveWithLinks() rests
        // on this flag being 'N'.
        executar(QStringLiteral("UPDATE FORNECEDOR SET TF_S = 'N' WHERE CRS = 21"));
    }

    // A writer that fails is recorded under its own tag and name; the save rolls
    // back whole (no register row, no link) and the application ends.
    void falhaDoEscritor_data()
    {
        // Each row makes one kind of statement fail on one table, and names the tag and procedure
        // that must be recorded. The link rows matter most for the rollback: the code comes from
        // the insert, so the register row already exists when a link update fails.
        QTest::addColumn<QString>("opcao");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("evento");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("nome");
        QTest::newRow("registro") << "CLIENTE/FORNECEDOR" << "FIN_AF_CADACERTO" << "INSERT" << "F-0041-00006"
                                  << "GRAVAR_FIN_AF_CADACERTO";
        QTest::newRow("cliente") << "CLIENTE/FORNECEDOR" << "CLIENTE" << "UPDATE" << "F-0041-00007"
                                 << "GRAVAR_CLIENTE";
        QTest::newRow("fornecedor") << "CLIENTE/FORNECEDOR" << "FORNECEDOR" << "UPDATE" << "F-0041-00008"
                                    << "GRAVAR_FORNECEDOR";
        QTest::newRow("funcionario") << "FUNCIONARIO" << "SIS_FUNCIONARIO" << "UPDATE" << "F-0041-00009"
                                     << "GRAVAR_FUNCIONARIO";
    }
    void falhaDoEscritor()
    {
        QFETCH(QString, opcao);
        QFETCH(QString, tabela);
        QFETCH(QString, evento);
        QFETCH(QString, tag);
        QFETCH(QString, nome);
        auto t = abrir();
        escolher(t->CMBOPCAO, opcao);
        if (opcao == u"FUNCIONARIO") {
            escolher(t->CMBFUNCIONARIO, QStringLiteral("ANA LIMA"));
        } else {
            escolher(t->CMBTIPOCLI, QStringLiteral("CLIENTE"));
            escolher(t->CMBTIPOCLIENTE, QStringLiteral("REVENDA"));
            escolher(t->CMBRAZAOSOCIAL, QStringLiteral("MERCADO SUL"));
            escolher(t->CMBTIPOFORNECEDOR, QStringLiteral("SERVIÇO"));
            escolher(t->CMBFORNECEDOR, QStringLiteral("LIMPEZA JA"));
        }
        // Cleared right before the click, so the single row expected below can come only from this
        // save.
        teste::limparRegistroErros();
        {
            // The block keeps the forced failure alive for the click alone; it is gone before the
            // tables are read.
            const teste::FalhaNaTabela falha(QStringLiteral("arventis"), tabela, evento);
            t->botao(ui::Tela::Botao::BTSALVAR)->click();
        }
        QVERIFY(teste::Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        // One row under the writer's tag shows that the failure is not recorded a second time by
        // the save that called the writer.
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), tag);
        QCOMPARE(r.primeira().texto(u"ERRO"), nome);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM FIN_AF_CADACERTO")), QStringLiteral("0"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(CAF) FROM CLIENTE")), QStringLiteral("0"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(CAF) FROM FORNECEDOR")), QStringLiteral("0"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(CAF) FROM SIS_FUNCIONARIO")), QStringLiteral("0"));
    }

    // What each mode shows: the start shows the action frame and the empty grid;
    // the entry shows the first page of the six; any other step shows no frame,
    // no tab set and no button but the help.
    void layoutByMode()
    {
        // Gives the action list a step other than the entry. It is inserted before the screen
        // exists, so the list is read with it present.
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("arventis_doc"),
            QStringLiteral("INSERT INTO arventis_doc_pse_processo (PSE, SEL, PRC, SIT_REG) "
                           "VALUES (4039, 'OUTRO PASSO', 4101, 'E')"));
        auto t = std::make_unique<FINANCEIRO_FRMCADASTRO_ACERTO>(sessao_);
        // At 96 dpi one pixel is 15 twips, so 12000 / 15 = 800 and 9000 / 15 = 600. The size is
        // checked before the screen is started or shown.
        QCOMPARE(t->size(), QSize(800, 600)); // 12000 x 9000 twips
        t->INICIAR_TELA();
        t->show();
        // isVisible() is true only when every parent is shown as well, so these checks must come
        // after show().
        QVERIFY(t->FRAOPCAO->isVisible());
        QVERIFY(t->CMBSEL->isVisible() && t->CMBSEL->isEnabled());
        QVERIFY(t->GRIDDADOS->isVisible());
        QVERIFY(!t->TABGERAL->isVisible());

        escolher(t->CMBSEL, QStringLiteral("CADASTRAR ACERTO"));
        QVERIFY(t->FRAOPCAO->isVisible());
        QVERIFY(!t->GRIDDADOS->isVisible());
        QVERIFY(!t->LBLAJUDA->isVisible());
        QVERIFY(t->TABGERAL->isVisible());
        QCOMPARE(t->TABGERAL->count(), 6);
        QCOMPARE(t->TABGERAL->tabText(5), QStringLiteral("Despesa"));
        QCOMPARE(t->TABGERAL->currentIndex(), 0);
        // The pages are present but not open to the user: the first is enabled, while the next two
        // stay disabled at the start of an entry.
        QVERIFY(t->TABGERAL->isTabEnabled(0));
        QVERIFY(!t->TABGERAL->isTabEnabled(1));
        QVERIFY(!t->TABGERAL->isTabEnabled(2));
        teste::retratar(*t, QStringLiteral("acerto_inclusao"));

        escolher(t->CMBSEL, QStringLiteral("OUTRO PASSO"));
        // The extra step is removed before the checks below, so that none of them can return early
        // and leave it in the document schema.
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("arventis_doc"), QStringLiteral("DELETE FROM arventis_doc_pse_processo WHERE PSE = 4039"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INFORMAR"));
        QVERIFY(!t->FRAOPCAO->isVisible());
        QVERIFY(!t->TABGERAL->isVisible());
        QVERIFY(!t->GRIDDADOS->isVisible());
        QStringList vistos;
        // Collects the visible buttons at any depth and compares the whole list, so an extra
        // button fails the test as surely as a missing help button. The name is this screen's own
        // spelling, btajuda.
        for (QPushButton *b : t->findChildren<QPushButton *>())
            if (b->isVisible())
                vistos << b->objectName();
        QCOMPARE(vistos, QStringList{QStringLiteral("btajuda")});
    }

    // The code comes from the insert: a workstation saving while another's save is
    // still open neither waits for it nor takes its code, and a code is never
    // handed out again, not even after its row is gone.
    void codeFromTheInsert()
    {
        executar(QStringLiteral("INSERT INTO FIN_AF_CADACERTO (CAF, RAZAO_SOCIAL) VALUES (70, 'OUTRO MODULO')"));
        const qint32 p1 = GRAVAR_FIN_AF_CADACERTO(entrada(QStringLiteral("P1"), 1, QStringLiteral("PRODUTO")));
        QCOMPARE(p1, 71); // above the code another module wrote
        // A second connection stands in for the other workstation. Its transaction stays open
        // until confirmar(), while the call for P3 goes through the overload that takes no
        // connection.
        db::Conexao a = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        db::Transacao ta(a);
        const qint32 emAberto = GRAVAR_FIN_AF_CADACERTO(a, entrada(QStringLiteral("P2"), std::nullopt, QString()));
        // With 71 for P1, the open save holds 72 and this one must get 73. Everything runs in one
        // thread, so if this call waited for the open transaction, confirmar() below could not be
        // reached to release it.
        const qint32 p3 = GRAVAR_FIN_AF_CADACERTO(entrada(QStringLiteral("P3"), std::nullopt, QString()));
        QCOMPARE(emAberto, p1 + 1);
        QCOMPARE(p3, p1 + 2);
        ta.confirmar();
        // Removes the highest code, 73. Taking the highest remaining code plus one would give 73
        // again; the expected 74 shows that the counter does not go back.
        executar(QStringLiteral("DELETE FROM FIN_AF_CADACERTO WHERE CAF = ") + QString::number(p3));
        QCOMPARE(GRAVAR_FIN_AF_CADACERTO(entrada(QStringLiteral("P4"), std::nullopt, QString())), p3 + 1);
        // CONCAT_WS would silently skip a NULL CRS, so IFNULL turns it into visible text. The
        // entry of type PRODUTO is stored as FORNECEDOR with PRODUTO as its kind.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', TIPO_RS, ESPECIE_RS, IFNULL(CRS, 'NULO')) FROM "
                                      "FIN_AF_CADACERTO WHERE CAF = ") + QString::number(p1)),
                 QStringLiteral("FORNECEDOR|PRODUTO|1"));
    }
};

// The Q_OBJECT class is declared in a .cpp, so the generated moc code has to be included after it,
// in this same unit.
ARV_TEST_MAIN(tst_FinanceiroFrmCadastroAcerto)
#include "tst_financeiro_frmcadastro_acerto.moc"
