/*
 * Drives the supplier finance screen from the outside: cases write supplier rows with SQL, choose
 * a step and a supplier on the screen, press its buttons, and then compare widgets, messages and
 * stored rows with fixed values. The suppliers loaded once at the start are shared, and Qt Test
 * runs the slots in the order they are declared, so a case that changes one of them affects those
 * after it; incluirEManter, for instance, gives supplier 205 the record that portaoDoPasso needs
 * it to lack. Messages and the mark that the application ended live in one shared service object.
 * The messages are emptied before each run of a slot, while the end mark and the error log have to
 * be cleared by the cases that use them. Cases with special needs bring suppliers under their own
 * numbers.
 */
#include "finance/registrations/party_finance/financeiro_frmcadastro_fornecedor_fin.h"

#include "core/db/conexao.h"
#include "core/ui/area_tela.h"
#include "core/ui/grade.h"
#include "core/ui/quadro_busca.h"
#include "finance/registrations/party_finance/seletor_operacao.h"
#include "parties/pesquisa_partes.h"

#include "tela_teste.h"
#include "registro_teste.h"
#include "teste_main.h"
#include "pesquisa_teste.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTabWidget>

using namespace arv;
using namespace arv::cadastros;
using arv::teste::BancoTeste;
using arv::teste::Servicos;
using arv::teste::escolher;
using arv::teste::valor;
using Tela = FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN;

namespace {

// Takes a whole script, so a case can send several statements separated by semicolons in one
// string. Nothing comes back from it; cases read the outcome through valor or from the screen.
void executar(const QString &sql)
{
    BancoTeste::atual().executarScript(QStringLiteral("arventis"), sql);
}

// A fixed user and day let the expected stamps be written as plain text. A save made under this
// session must store user 7 and 2024-06-03, which is what incluirEManter and notificarELiberar
// look for in the rows.
db::Sessao sessao()
{
    db::Sessao s;
    s.CUS = 7;
    s.data = QDate(2024, 6, 3);
    return s;
}

// The step is chosen before the supplier because the step decides which check the pick runs into.
// The name searched for is built from the number, so 201 looks for "FORN 201", and a supplier
// opened through here must be stored under that pattern. Messages raised by the pick are left in
// place for the caller to judge, and the screen is returned whether the supplier was accepted or
// refused.
std::unique_ptr<Tela> abrirComFornecedor(const QString &passo, qint32 crs)
{
    auto t = std::make_unique<Tela>(sessao());
    t->INICIAR_TELA();
    escolher(t->CMBSEL, passo);
    // If the step could not be chosen, a search would run under the wrong step and bury the first
    // failure under others, so the pick is left out. The returned pointer is valid even then, and
    // the caller's own checks run on a screen without a supplier.
    if (!QTest::currentTestFailed())
        teste::escolherParte(t->PESQUISA, QStringLiteral("FORN %1").arg(crs), crs);
    return t;
}

// These texts are matched against the entries of the step list, so they must equal the screen's
// wording letter for letter. The data-driven cases also compare them with their passo column to
// decide which branch of the test applies.
const QString kIncluir = QStringLiteral("CADASTRAR FINANCEIRO DO FORNECEDOR");
const QString kManter = QStringLiteral("MANUTENCAO FINANCEIRO DO FORNECEDOR");
const QString kNotificar = QStringLiteral("NOTIFICAR FORNECEDOR");
const QString kLiberar = QStringLiteral("LIBERAR NOTIFICACAO DO FORNECEDOR");

} // namespace

// A slot whose name ends in _data fills the table for the slot of the same name, which then runs
// once per row. A failed QCOMPARE or QVERIFY leaves the slot on the spot, so statements at its end
// may not run; that is why several cases remove their rows in a qScopeGuard or delete them before
// inserting.
class tst_FinanceiroFrmCadastroFornecedorFin : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the other slots, and gives the suppliers the status spread the step checks
    // are tried on: 200 at 833, 201 at 834, 202 at 835, 203 at 836, 204 at 840, 205 at 834 and 206
    // at 835.
    void initTestCase()
    {
        // Supplier 205 gets no finance record on purpose, since inclusion is open only to a
        // supplier without one. Supplier 204 stores 'X' and 'Q', letters outside the known ones,
        // for posicaoMostrada. The term row with key 1 has two instalments, and the terms rows of
        // later cases point to it with pOPFI 1 and TPAR 2.
        executar(QStringLiteral(
            "INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, SPS, SIT_REG) VALUES "
            "(200, 'FORN 200', 4, 3, 'J', '1', 833, 'E'), (201, 'FORN 201', 4, 3, 'J', '2', 834, 'E'),"
            "(202, 'FORN 202', 4, 3, 'J', '3', 835, 'E'), (203, 'FORN 203', 4, 3, 'J', '4', 836, 'E'),"
            "(204, 'FORN 204', 4, 3, 'J', '5', 840, 'E'), (205, 'FORN 205', 4, 3, 'J', '6', 834, 'E'),"
            "(206, 'FORN 206', 4, 3, 'J', '7', 835, 'E');"
            "INSERT INTO SIS_RS_FORNECEDOR_FIN (CRS, PAFCF, PAD, CF_AFCF, DT_ATUA, HR_ATUA, SIT_REG) VALUES "
            "(200, 'P', 'N', 1, '2024-01-01', '08:00:00', 'E'), (201, 'A', 'S', 1, '2024-01-01', '08:00:00', 'E'),"
            "(202, 'R', 'S', 1, '2024-01-01', '08:00:00', 'E'), (203, 'A', 'N', 1, '2024-01-01', '08:00:00', 'E'),"
            "(204, 'X', 'Q', 1, '2024-01-01', '08:00:00', 'E'), (206, 'A', 'N', 1, '2024-01-01', '08:00:00', 'E');"
            "INSERT INTO FINZTR_OPFI_PRAZO_FATURA (pOpfi, PRAZO_OPFI, Tpar, PRAZO_1, PRAZO_2, SIT_REG) VALUES "
            "(1, '30/60 DIAS', 2, 30, 60, 'E');"));
    }

    // Runs before each data row too, so a comparison with an empty message list speaks of that row
    // alone. It does not touch the error log or the end mark.
    void init() { Servicos::atual().mensagens.limpar(); }

    // A "_" or "%" typed into the name keeps its pattern meaning.
    void curingasNaPesquisa()
    {
        auto t = std::make_unique<Tela>(sessao());
        t->INICIAR_TELA();
        escolher(t->CMBSEL, kManter);
        // As a pattern, "_" stands for exactly one character, so this single search has to bring
        // 200 to 206. Taken as a plain underscore it would match none of these names.
        t->PESQUISA->FRAGRID->TXTPESQUISA->setText(QStringLiteral("FORN 20_"));
        t->PESQUISA->pesquisar();
        // The search may still be running when pesquisar returns, so the grid must not be read
        // before this wait has succeeded.
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        QStringList codigos;
        // Row 0 of the grid holds the headings, so data rows run from 1 up to and including
        // linhasDados. Column 0 carries the supplier's number.
        for (int r = 1; r <= t->PESQUISA->GRIDDADOS->linhasDados(); ++r)
            codigos << t->PESQUISA->GRIDDADOS->texto(r, 0);
        // Presence is checked, not the exact list, so a further supplier with a matching name does
        // not break the case. The number is passed as the failure text, which tells which one was
        // absent.
        for (const char *crs : {"200", "201", "202", "203", "204", "205", "206"})
            QVERIFY2(codigos.contains(QLatin1String(crs)), crs);
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
    }

    // The maintenance step admits 834, 835 and 840; the inclusion refuses a supplier with a record.
    void portaoDoPasso_data()
    {
        // An empty mensagem means the step lets the supplier through. Otherwise it holds the
        // beginning of the one message expected, and the slot checks the opposite state of the
        // screen.
        QTest::addColumn<QString>("passo");
        QTest::addColumn<int>("crs");
        QTest::addColumn<QString>("mensagem");
        // The number in the row's name is the status initTestCase gave the supplier: 200 stands at
        // 833, so maintenance sends the user off to complete the fiscal register, while 836 is
        // refused with a different text.
        QTest::newRow("manter 833") << kManter << 200 << "POR FAVOR PROVIDENCIE O CADASTRO FISCAL DO FORNECEDOR";
        QTest::newRow("manter 834") << kManter << 201 << "";
        QTest::newRow("manter 835") << kManter << 202 << "";
        QTest::newRow("manter 836") << kManter << 203 << "POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> RESTRIÇÃO FINANCEIRO";
        QTest::newRow("manter 840") << kManter << 204 << "";
        // The pair shows that inclusion looks for an existing record: 202 has one and is refused,
        // 205 has none and is let in at status 834.
        QTest::newRow("incluir com ficha") << kIncluir << 202 << "ESTE FORNECEDOR JA POSSUI CADASTRO NO FINANCEIRO";
        QTest::newRow("incluir sem ficha") << kIncluir << 205 << "";
        QTest::newRow("notificar 836") << kNotificar << 203 << "ESTE FORNECEDOR NÃO PODE SER NOTIFICADO";
        QTest::newRow("liberar 835") << kLiberar << 202 << "ESTE FORNECEDOR NÃO PODE SER DESNOTIFICADO";
        // Without a finance record the release step stops with a text of its own, before the
        // status comes into it as it does for 202. Only the start of the text is given; the whole
        // one stands in fornecedorExcluidoDepoisDaLista.
        QTest::newRow("liberar sem ficha") << kLiberar << 205 << "POR FAVOR VERIFIQUE-CADASTRO DO FORNECEDOR";
    }
    // Both outcomes are checked from both sides: record tabs and search frame swap places, so
    // exactly one of them is in view after the pick. A screen that showed the two together, or
    // neither, would fail in either branch.
    void portaoDoPasso()
    {
        QFETCH(QString, passo);
        QFETCH(int, crs);
        QFETCH(QString, mensagem);
        auto t = abrirComFornecedor(passo, crs);
        const QStringList vistas = Servicos::atual().mensagens.textos();
        if (mensagem.isEmpty()) {
            QVERIFY2(vistas.isEmpty(), qPrintable(vistas.join(u'|')));
            // The window itself is not shown here, so isVisible would be false for every child.
            // isVisibleTo asks whether the widget would appear if the window were shown, which is
            // what the step has decided.
            QVERIFY(t->TABGERAL->isVisibleTo(t.get()));
            // The record takes the search frame's place.
            QVERIFY(t->PESQUISA->FRAGRID->isHidden());
        } else {
            QCOMPARE(vistas.size(), 1);
            QVERIFY2(vistas.first().startsWith(mensagem), qPrintable(vistas.first()));
            QVERIFY(!t->TABGERAL->isVisibleTo(t.get()));
            QVERIFY(!t->PESQUISA->FRAGRID->isHidden());
        }
    }

    // A supplier the step refuses leaves the search in view with its buttons; the
    // next supplier picked in the same list opens, read only until "&Alterar".
    void recusadoEDepoisOutro()
    {
        // Supplier 200 stands at 833, which maintenance refuses, so this opening ends with one
        // message and no record.
        auto t = abrirComFornecedor(kManter, 200);
        QCOMPARE(Servicos::atual().mensagens.textos().size(), 1);
        // The process text reads "SEL" after a refusal and also once a record is open for reading.
        // It cannot tell the two apart, so the search frame and the buttons are checked as well.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QVERIFY(!t->PESQUISA->FRAGRID->isHidden());
        QVERIFY(t->botao(ui::Tela::Botao::BtAlterar)->isHidden());
        QVERIFY(t->botao(ui::Tela::Botao::BtExcluir)->isHidden());
        QVERIFY(!t->botao(ui::Tela::Botao::BtCancelar)->isHidden());
        // The refusal's message has to go first, or the empty list expected after the second pick
        // would still contain it.
        Servicos::atual().mensagens.limpar();
        // The second pick is made on the same screen without choosing the step again, which works
        // only if the refusal left the step and its search as they were.
        teste::escolherParte(t->PESQUISA, QStringLiteral("FORN 201"), 201);
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        QVERIFY(t->PESQUISA->FRAGRID->isHidden());
        // While a record is open the step list is locked, so the step cannot change under it. The
        // data frames are locked as well until the user asks to edit.
        QVERIFY(!t->FRAOPCAO->isEnabled());
        QCOMPARE(t->LBLAJUDA->text(), QStringLiteral("TECLE ALTERAR PARA EDITAR OS DADOS DO CADASTRO"));
        QVERIFY(!t->FRAGERAL->isEnabled());
        QVERIFY(!t->FRAFINANCEIRO_COMERCIO->isEnabled());
        QVERIFY(!t->botao(ui::Tela::Botao::BtAlterar)->isHidden());
        QVERIFY(!t->botao(ui::Tela::Botao::BtExcluir)->isHidden());
        QVERIFY(t->botao(ui::Tela::Botao::BTSALVAR)->isHidden());
        QCOMPARE(t->CMBPOSICAOCREDITO->currentText(), QStringLiteral("APROVADO"));
        // This button is the one way from reading to editing here: the three data frames open,
        // Save appears, and Alterar and Excluir disappear so that neither can be pressed in the
        // middle of an edit.
        t->botao(ui::Tela::Botao::BtAlterar)->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("ALTERAR"));
        QVERIFY(t->FRAGERAL->isEnabled() && t->FRAFINANCEIRO_COMERCIO->isEnabled()
                && t->FRAFINANCEIRO_SERVICO->isEnabled());
        QVERIFY(!t->botao(ui::Tela::Botao::BTSALVAR)->isHidden());
        QVERIFY(t->botao(ui::Tela::Botao::BtAlterar)->isHidden());
        QVERIFY(t->botao(ui::Tela::Botao::BtExcluir)->isHidden());
        QVERIFY(!t->botao(ui::Tela::Botao::BtCancelar)->isHidden());
        // Cancelling returns to the start and writes nothing, so the row still reads A|S|E as
        // initTestCase stored it. Later cases open 201 again and rely on that.
        t->botao(ui::Tela::Botao::BtCancelar)->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', PAFCF, PAD, SIT_REG) FROM SIS_RS_FORNECEDOR_FIN WHERE CRS = 201")),
                 QStringLiteral("A|S|E"));
    }

    // Stored letters show as the position and protest texts; an unknown letter shows nothing.
    void posicaoMostrada_data()
    {
        // The expected texts belong to the letters stored by initTestCase: P, A and R for 200 to
        // 202, with protest letters N, S and S.
        QTest::addColumn<int>("crs");
        QTest::addColumn<QString>("posicao");
        QTest::addColumn<QString>("protesto");
        QTest::newRow("P") << 200 << "AG.POSIÇÃO" << "NÃO";
        QTest::newRow("A") << 201 << "APROVADO" << "SIM";
        QTest::newRow("R") << 202 << "REPROVADO" << "SIM";
        // Supplier 204 stores 'X' and 'Q'. The position box stays empty for a letter it does not
        // know, while the protest box reads NÃO for anything like this 'Q'.
        QTest::newRow("outra") << 204 << "" << "NÃO";
    }
    void posicaoMostrada()
    {
        QFETCH(int, crs);
        QFETCH(QString, posicao);
        QFETCH(QString, protesto);
        // The consult step opens supplier 200 at 833, which maintenance turns away, so the four
        // letters can be looked at whatever the status. In this step the data frame stays locked.
        auto t = abrirComFornecedor(QStringLiteral("CONSULTAR FINANCEIRO DO FORNECEDOR"), crs);
        QCOMPARE(t->CMBPOSICAOCREDITO->currentText(), posicao);
        QCOMPARE(t->CMBPAD->currentText(), protesto);
        QVERIFY(!t->FRAGERAL->isEnabled());
    }

    // The register data as the supplier's row and address give them; the stored term shows in its chain.
    void dadosCadastraisMostrados()
    {
        // The address is reached through a chain of keys: the supplier's IDcep 71 leads to the
        // postal code, that to district 71, the district to city 3550308, and the city to state 35
        // and area code 11. State, city and area code use INSERT IGNORE because a catalogue may
        // already contain them. Class 'F' makes the document labels take the CPF and RG columns,
        // where the class 'J' suppliers show their CNPJ.
        executar(QStringLiteral(
            "INSERT IGNORE INTO ZTR_UF (cUF, UF, ESTADO, SIT_REG) VALUES (35, 'SP', 'SAO PAULO', 'E');"
            "INSERT IGNORE INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (3550308, 'SAO PAULO', 35, 'E');"
            "INSERT IGNORE INTO ztr_cidade_ddd (cMun, DDD, SIT_REG) VALUES (3550308, '11', 'E');"
            "INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun, SIT_REG) VALUES (71, 'SE', 3550308, 'E');"
            "INSERT INTO ZTR_CEP (IDcep, CEP, ENDERECO, cBAIRRO, SIT_REG) VALUES "
            "(71, '01001-000', 'PRACA DA SE', 71, 'E');"
            "INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CPF, RG, IDcep, NUMERO, "
            "COMPLEMENTO, TELEFONE, EMAIL, CONTATO_PRINCIPAL, SPS, SIT_REG) VALUES (207, 'FORN 207', 4, 3, 'F', "
            "'123.456.789-09', '12.345.678-9', 71, '100', 'SALA 2', '3030-1111', 'forn@exemplo.com', 'ANA', 835, 'E');"
            "INSERT INTO SIS_RS_FORNECEDOR_FIN (CRS, PAFCF, SIT_REG) VALUES (207, 'A', 'E');"
            "INSERT INTO SIS_RS_FORNECEDOR_FIN_AQUISICAO (CRS, OPFI, fOPFI, TPAR, pOPFI, SIT_REG) "
            "VALUES (207, 3, 30, 2, 1, 'E');"));
        auto t = abrirComFornecedor(kManter, 207);
        QVERIFY2(Servicos::atual().mensagens.textos().isEmpty(),
                 qPrintable(Servicos::atual().mensagens.textos().join(u'|')));
        // Labels are looked up by object name at run time, so a renamed widget is reported under
        // the name that was not found. The null check comes before the label is used.
        const std::pair<const char *, const char *> esperados[] = {
            {"LBLRAZAOSOCIAL", "FORN 207"}, {"LBLENDERECO", "PRACA DA SE"}, {"LBLNUMERO", "100"},
            {"LBLCOMPLEMENTO", "SALA 2"},   {"LBLBAIRRO", "SE"},            {"LBLCIDADE", "SAO PAULO"},
            {"LBLUFDESTINO", "SP"},         {"LBLCEP", "01001-000"},        {"LBLddd", "11"},
            {"LBLTELEFONE", "3030-1111"},   {"LBLEMAIL", "forn@exemplo.com"}, {"LBLCONTATO_PRINCIPAL", "ANA"},
            {"LBLCNPJCPF", "123.456.789-09"}, {"LBLIERG", "12.345.678-9"}};
        for (const auto &[nome, texto] : esperados) {
            auto *l = t->findChild<QLabel *>(QString::fromLatin1(nome));
            QVERIFY2(l, nome);
            QCOMPARE(l->text(), QString::fromUtf8(texto));
        }
        QVERIFY(t->findChild<QLabel *>(QStringLiteral("LBLCNPJCPF"))->isVisibleTo(t.get()));
        // The stored row has no column for the type. tOPFI comes out as 3 here and again in
        // parcelasDoRegistroMostrado for operations 7, 28 and 3, so it does not follow OPFI but
        // the rest of the row, fOPFI 30 with two instalments. The term's text is looked up through
        // pOPFI 1.
        const EscolhaOperacao &compra = t->COM->escolha();
        QCOMPARE(compra.tOPFI, 3);
        QCOMPARE(compra.parcelas, 2);
        QCOMPARE(compra.pOPFI, std::optional<qint32>(1));
        QCOMPARE(compra.prazo, QStringLiteral("30/60 DIAS"));
    }

    // A branch shows its branch name (empty when it has none), a party without a class
    // shows no documents, and a stored operation the catalogue lacks keeps its code
    // with an empty name.
    void registroSemCatalogoEFilial_data()
    {
        // The column linha holds a complete VALUES tuple that goes into the script as it stands,
        // so its order must match the column list of the INSERT in the slot.
        QTest::addColumn<int>("crs");
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("documentos");
        // The rows with IDcRS 4 are the branches: their name label takes NOME_FILIAL, and a NULL
        // there gives an empty label, not the company name. The row with IDcRS 3 shows
        // RAZAO_SOCIAL.
        QTest::newRow("branch") << 250 << "(250, 'FORN 250', 'FILIAL SUL', 4, 4, 'J', '50', 835, 'E')" << "FILIAL SUL"
                                << true;
        QTest::newRow("branch without name")
            << 251 << "(251, 'FORN 251', NULL, 4, 4, 'J', '51', 835, 'E')" << "" << true;
        // A CNPJ is stored here, yet the NULL class hides both document labels. The class decides,
        // not whether a number exists.
        QTest::newRow("no class") << 252 << "(252, 'FORN 252', NULL, 4, 3, NULL, '52', 835, 'E')" << "FORN 252"
                                  << false;
    }
    void registroSemCatalogoEFilial()
    {
        QFETCH(int, crs);
        QFETCH(QString, linha);
        QFETCH(QString, nome);
        QFETCH(bool, documentos);
        // The first arg puts the number in at each %1, and the second then fills the remaining %2
        // with the tuple. The finance row has a NULL position and the terms row an operation,
        // 9999, that the catalogue does not have, so both gaps are tried in one opening.
        executar(QStringLiteral("DELETE FROM SIS_RS_FORNECEDOR WHERE CRS = %1;"
                                "DELETE FROM SIS_RS_FORNECEDOR_FIN WHERE CRS = %1;"
                                "DELETE FROM SIS_RS_FORNECEDOR_FIN_AQUISICAO WHERE CRS = %1;"
                                "INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, NOME_FILIAL, IDtRS, IDcRS, CLASSE, CNPJ, "
                                "SPS, SIT_REG) VALUES %2;"
                                "INSERT INTO SIS_RS_FORNECEDOR_FIN (CRS, PAFCF, PAD, SIT_REG) VALUES (%1, NULL, 'S', 'E');"
                                "INSERT INTO SIS_RS_FORNECEDOR_FIN_AQUISICAO (CRS, OPFI, fOPFI, TPAR, SIT_REG) "
                                "VALUES (%1, 9999, 1, 1, 'E');")
                     .arg(crs)
                     .arg(linha));
        // The guard also runs when a comparison below fails and leaves the slot, so the supplier
        // does not stay behind for later cases.
        const auto limpar = qScopeGuard([crs] {
            executar(QStringLiteral("DELETE FROM SIS_RS_FORNECEDOR WHERE CRS = %1;"
                                    "DELETE FROM SIS_RS_FORNECEDOR_FIN WHERE CRS = %1;"
                                    "DELETE FROM SIS_RS_FORNECEDOR_FIN_AQUISICAO WHERE CRS = %1;")
                         .arg(crs));
        });
        auto t = abrirComFornecedor(QStringLiteral("CONSULTAR FINANCEIRO DO FORNECEDOR"), crs);
        QVERIFY2(Servicos::atual().mensagens.textos().isEmpty(),
                 qPrintable(Servicos::atual().mensagens.textos().join(u'|')));
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), nome);
        QCOMPARE(!t->LBLCNPJCPF->isHidden(), documentos);
        QCOMPARE(!t->LBLIERG->isHidden(), documentos);
        QCOMPARE(t->CMBPOSICAOCREDITO->currentText(), QString());
        QCOMPARE(t->CMBPAD->currentText(), QStringLiteral("SIM"));
        // The choice and the text shown are kept apart: code 9999 survives in escolha while the
        // box has no entry to show for it. The type is still found, because fOPFI 1 with one
        // instalment is enough for "A PRAZO".
        QCOMPARE(t->COM->escolha().OPFI, 9999);
        QCOMPARE(t->COM->CMBOPFI->currentText(), QString());
        QCOMPARE(t->COM->escolha().fOPFI, 1);
        QCOMPARE(t->COM->CMBTIPO_OPFI->currentText(), QStringLiteral("A PRAZO"));
    }

    // A supplier whose class names no document kind shows no documents: not those
    // of the supplier shown before on the same screen.
    void classeSemDocumentosNaoMostraAnterior()
    {
        // Class 'X' is neither of the kinds used elsewhere here, 'J' and 'F', and no CNPJ is
        // stored, so nothing in this row can fill the document labels.
        executar(QStringLiteral("INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, SPS, "
                                "SIT_REG) VALUES (253, 'FORN 253', 4, 3, 'X', NULL, 835, 'E');"
                                "INSERT INTO SIS_RS_FORNECEDOR_FIN (CRS, PAFCF, PAD, SIT_REG) VALUES (253, 'A', 'N', 'E');"));
        const auto limpar = qScopeGuard([] {
            executar(QStringLiteral("DELETE FROM SIS_RS_FORNECEDOR WHERE CRS = 253;"
                                    "DELETE FROM SIS_RS_FORNECEDOR_FIN WHERE CRS = 253;"));
        });
        const QString consultar = QStringLiteral("CONSULTAR FINANCEIRO DO FORNECEDOR");
        // Supplier 200 goes first to put "1" in the document label. A freshly built screen would
        // have empty labels in any case and would prove nothing about leftovers.
        auto t = abrirComFornecedor(consultar, 200);
        QCOMPARE(t->LBLCNPJCPF->text(), QStringLiteral("1"));
        // Cancel brings the screen back to its start, so the step has to be chosen again before
        // the next supplier can be picked. The Tela object stays the same, which is the point of
        // the case.
        t->findChild<QPushButton *>(QStringLiteral("BTCancel"))->click();
        escolher(t->CMBSEL, consultar);
        teste::escolherParte(t->PESQUISA, QStringLiteral("FORN 253"), 253);
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), QStringLiteral("FORN 253"));
        QCOMPARE(t->LBLCNPJCPF->text(), QString());
        QCOMPARE(t->LBLIERG->text(), QString());
    }

    // A supplier with no finance record, terms or notification, shown after one that
    // has them all: its register data, and every finance control empty, none of the
    // one shown before.
    void fornecedorSemFichaDepoisDeOutro()
    {
        // Supplier 255 fills each control the case looks at, while 256 has nothing but its
        // register row. The reason and release shown in the consult step come from
        // SIS_RS_FORNECEDOR_CPRA_NOTIFICADO, a different table from
        // SIS_RS_FORNECEDOR_FIN_NOTIFICADO, where the notify cases find their rows.
        executar(QStringLiteral(
            "INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, SPS, SIT_REG) VALUES "
            "(255, 'FORN 255', 4, 3, 'J', '55', 835, 'E'), (256, 'FORN 256', 4, 3, 'J', '56', 835, 'E');"
            "INSERT INTO SIS_RS_FORNECEDOR_FIN (CRS, PAFCF, OBS_AFCF, CF_AFCF, DT_ATUA, HR_ATUA, PAD, CF_ENVIO, "
            "DT_ENVIO, HR_ENVIO, SIT_REG) VALUES (255, 'R', 'SEM LIMITE', 1, '2024-03-05', '08:09:10', 'S', 1, "
            "'2024-03-06', '09:10:11', 'E');"
            "INSERT INTO SIS_RS_FORNECEDOR_FIN_AQUISICAO (CRS, OPFI, fOPFI, TPAR, pOPFI, SIT_REG) "
            "VALUES (255, 3, 30, 2, 1, 'E');"
            "INSERT INTO SIS_RS_FORNECEDOR_FIN_SERVICO (CRS, OPFI, fOPFI, TPAR, pOPFI, SIT_REG) "
            "VALUES (255, 3, 30, 2, 1, 'E');"
            "INSERT INTO SIS_RS_FORNECEDOR_CPRA_NOTIFICADO (CRS, OBS_NOTIFICA, CF_NTF, DT_INI, HR_INI, OBS_LIBERAR, "
            "CF_DNT, DT_FIN, HR_FIN) VALUES (255, 'ATRASO', 1, '2024-03-07', '10:11:12', 'PAGO', 1, '2024-03-08', "
            "'11:12:13');"));
        // Supplier 256 needs just its register row removed, since the finance tables were filled
        // for 255 alone.
        const auto limpar = qScopeGuard([] {
            executar(QStringLiteral("DELETE FROM SIS_RS_FORNECEDOR WHERE CRS IN (255, 256);"
                                    "DELETE FROM SIS_RS_FORNECEDOR_FIN WHERE CRS = 255;"
                                    "DELETE FROM SIS_RS_FORNECEDOR_FIN_AQUISICAO WHERE CRS = 255;"
                                    "DELETE FROM SIS_RS_FORNECEDOR_FIN_SERVICO WHERE CRS = 255;"
                                    "DELETE FROM SIS_RS_FORNECEDOR_CPRA_NOTIFICADO WHERE CRS = 255;"));
        });
        const QString consultar = QStringLiteral("CONSULTAR FINANCEIRO DO FORNECEDOR");
        auto t = abrirComFornecedor(consultar, 255);
        // The order matters: the comparison below cuts out positions 1 to 9 by index, so a new
        // label goes at the end or the slice has to move with it.
        const char *const rotulos[] = {"LBLFC_AFCF", "LBLDT_ATUA",  "LBLHRATUA",      "LBLFC_ENVIO",   "LBLDT_ENVIO",
                                       "LBLHR_ENVIO", "LBLDT_INI",  "LBLHR_INI",      "LBLDT_FIN",     "LBLHR_FIN",
                                       "LBLFC_NOTIFICOU", "LBLFC_LIBEROU"};
        // Reads the labels afresh at each call, so the same helper serves both suppliers. A label
        // that cannot be found gives "?", which keeps it from passing as an empty one in the
        // second comparison.
        const auto textos = [&t, &rotulos] {
            QStringList r;
            for (const char *nome : rotulos) {
                auto *l = t->findChild<QLabel *>(QString::fromLatin1(nome));
                r << (l ? l->text() : QStringLiteral("?"));
            }
            return r;
        };
        // mid(1, 9) runs from LBLDT_ATUA to LBLHR_FIN and leaves out the user names at positions
        // 0, 10 and 11. Position 3, another user name, is filled in from the screen itself, so
        // what counts here is the days and times: 2024-03-05 in the table must read 05/03/2024.
        QCOMPARE(textos().mid(1, 9),
                 (QStringList{QStringLiteral("05/03/2024"), QStringLiteral("08:09:10"), textos().at(3), QStringLiteral("06/03/2024"), QStringLiteral("09:10:11"),
                              QStringLiteral("07/03/2024"), QStringLiteral("10:11:12"), QStringLiteral("08/03/2024"), QStringLiteral("11:12:13")}));
        QCOMPARE(t->CMBPOSICAOCREDITO->currentText(), QStringLiteral("REPROVADO"));
        QCOMPARE(t->TXTOBS->text(), QStringLiteral("SEM LIMITE"));
        QCOMPARE(t->TXTOBS_NOTIFICA->toPlainText(), QStringLiteral("ATRASO"));
        QCOMPARE(t->COM->escolha().OPFI, 3);
        QCOMPARE(t->SERV->escolha().OPFI, 3);

        // From here on the same screen shows the supplier without finance data, so whatever is not
        // reset while opening would still carry the values of 255 just checked.
        t->findChild<QPushButton *>(QStringLiteral("BTCancel"))->click();
        escolher(t->CMBSEL, consultar);
        teste::escolherParte(t->PESQUISA, QStringLiteral("FORN 256"), 256);
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), QStringLiteral("FORN 256"));
        QCOMPARE(t->LBLCNPJCPF->text(), QStringLiteral("56"));
        // The expected list is one empty string for each entry of rotulos, so it grows with the
        // array.
        QCOMPARE(textos(), QStringList(std::size(rotulos), QString()));
        QCOMPARE(t->CMBPOSICAOCREDITO->currentText(), QString());
        QCOMPARE(t->CMBPAD->currentText(), QString());
        QCOMPARE(t->TXTOBS->text(), QString());
        QCOMPARE(t->TXTOBS_NOTIFICA->toPlainText(), QString());
        QCOMPARE(t->TXTOBS_LIBERAR->toPlainText(), QString());
        // Numbers and boxes are both checked on each side, since a box could be emptied while the
        // code behind it stayed. A term that is not chosen is an optional without a value, not a
        // zero.
        for (const auto *lado : {t->COM, t->SERV}) {
            QCOMPARE(lado->escolha().tOPFI, 0);
            QCOMPARE(lado->escolha().fOPFI, 0);
            QCOMPARE(lado->escolha().OPFI, 0);
            QVERIFY(!lado->escolha().pOPFI);
            QCOMPARE(lado->CMBTIPO_OPFI->currentText(), QString());
            QCOMPARE(lado->CMBFORMA_OPFI->currentText(), QString());
            QCOMPARE(lado->CMBOPFI->currentText(), QString());
            QCOMPARE(lado->CMBPRAZO_OPFI->currentText(), QString());
        }
    }

    // A supplier whose type the type table lacks shows no type: not the one of
    // the supplier shown before on the same screen.
    void tipoSemNomeNaoMostraAnterior()
    {
        // Type 99 has no row in the type table, unlike type 4 of the other suppliers, whose label
        // reads FORNECEDOR.
        executar(QStringLiteral("INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, SPS, "
                                "SIT_REG) VALUES (254, 'FORN 254', 99, 3, 'J', '9', 835, 'E');"
                                "INSERT INTO SIS_RS_FORNECEDOR_FIN (CRS, PAFCF, PAD, SIT_REG) VALUES (254, 'A', 'N', 'E');"));
        const auto limpar = qScopeGuard([] {
            executar(QStringLiteral("DELETE FROM SIS_RS_FORNECEDOR WHERE CRS = 254;"
                                    "DELETE FROM SIS_RS_FORNECEDOR_FIN WHERE CRS = 254;"));
        });
        const QString consultar = QStringLiteral("CONSULTAR FINANCEIRO DO FORNECEDOR");
        auto t = abrirComFornecedor(consultar, 200);
        QCOMPARE(t->LBLTIPORAZAO->text(), QStringLiteral("FORNECEDOR"));
        t->findChild<QPushButton *>(QStringLiteral("BTCancel"))->click();
        escolher(t->CMBSEL, consultar);
        teste::escolherParte(t->PESQUISA, QStringLiteral("FORN 254"), 254);
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), QStringLiteral("FORN 254"));
        // The label has to be in view and empty. Hiding it would also get rid of the old text, but
        // that is not what the screen does.
        QVERIFY(t->LBLTIPORAZAO->isVisibleTo(t.get()));
        QCOMPARE(t->LBLTIPORAZAO->text(), QString());
    }

    // Inclusion writes the record, both terms rows and status 835; maintenance keeps the creation stamp.
    void incluirEManter()
    {
        {
            // The inner block destroys this screen before maintenance opens another, so the second
            // one has to take its data from the database.
            auto t = abrirComFornecedor(kIncluir, 205);
            QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
            // On inclusion Save stays hidden until a payment type is chosen on the services side,
            // which happens last below; the choices on the goods side do not bring it up.
            QVERIFY(!t->botao(ui::Tela::Botao::BTSALVAR)->isVisibleTo(t.get()));
            escolher(t->CMBPOSICAOCREDITO, QStringLiteral("REPROVADO"));
            escolher(t->CMBPAD, QStringLiteral("SIM"));
            t->TXTOBS->setText(QStringLiteral("ENTREGA COM ATRASO"));
            // Choosing instalments shows their frame and starts with two of them, as
            // operacoesDoTipo checks. That is the count of the "30/60 DIAS" row, so the term can
            // be chosen straight afterwards.
            escolher(t->COM->CMBTIPO_OPFI, QStringLiteral("PARCELADO"));
            QVERIFY(!t->FRAPARCELA_COM->isHidden());
            escolher(t->COM->CMBOPFI, QStringLiteral("DUPLICATA MERCANTIL"));
            escolher(t->COM->CMBPRAZO_OPFI, QStringLiteral("30/60 DIAS"));
            escolher(t->SERV->CMBTIPO_OPFI, QStringLiteral("A VISTA"));
            QVERIFY(t->botao(ui::Tela::Botao::BTSALVAR)->isVisibleTo(t.get()));
            // The operation is still open when Save appears, so it is chosen before the click;
            // cash has neither instalments nor a term to fill in.
            escolher(t->SERV->CMBOPFI, QStringLiteral("DINHEIRO"));
            t->botao(ui::Tela::Botao::BTSALVAR)->click();
            QVERIFY2(Servicos::atual().mensagens.textos().isEmpty(),
                     qPrintable(Servicos::atual().mensagens.textos().join(u'|')));
        }
        // Kept in a variable because the same row is read again after maintenance, and the two
        // results are meant to differ in position and protest alone.
        const QString fin = QStringLiteral("SELECT CONCAT_WS('|', PAFCF, OBS_AFCF, CF_AFCF, DT_ATUA, PAD, SIT_REG) "
                                           "FROM SIS_RS_FORNECEDOR_FIN WHERE CRS = 205");
        QCOMPARE(valor(fin), QStringLiteral("R|ENTREGA COM ATRASO|7|2024-06-03|S|E"));
        // Read in order: operation 28, form 30, two instalments, term 1, user 7 from the session,
        // live row. The form was not chosen by the test but comes with the type and operation.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', OPFI, fOPFI, TPAR, pOPFI, CUS, SIT_REG) FROM "
                                      "SIS_RS_FORNECEDOR_FIN_AQUISICAO WHERE CRS = 205")),
                 QStringLiteral("28|30|2|1|7|E"));
        // CONCAT_WS skips NULL values, so without IFNULL the absent term would leave "14|20|1" and
        // could not be told from a shorter list of columns.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', OPFI, fOPFI, TPAR, IFNULL(pOPFI, 'nulo')) FROM "
                                      "SIS_RS_FORNECEDOR_FIN_SERVICO WHERE CRS = 205")),
                 QStringLiteral("14|20|1|nulo"));
        // Supplier 205 started at 834, so the inclusion itself moved the status on.
        QCOMPARE(valor(QStringLiteral("SELECT SPS FROM SIS_RS_FORNECEDOR WHERE CRS = 205")), QStringLiteral("835"));

        // Maintenance by another user on another day: position and protest change, the stamp stays.
        {
            // User and day both differ from the first session. Had maintenance overwritten the
            // stamp, the row would read 9 and 2024-07-01.
            db::Sessao outra = sessao();
            outra.CUS = 9;
            outra.data = QDate(2024, 7, 1);
            // abrirComFornecedor builds its screen with sessao(), so the opening is written out
            // here to get user 9 in.
            auto t = std::make_unique<Tela>(outra);
            t->INICIAR_TELA();
            escolher(t->CMBSEL, kManter);
            t->PESQUISA->FRAGRID->TXTPESQUISA->setText(QStringLiteral("FORN 205"));
            t->PESQUISA->pesquisar();
            QVERIFY(t->PESQUISA->aguardarPesquisa());
            // Emitting cellClicked by hand does not move the grid's current row the way a mouse
            // click does, so the row is set first. Row 1 is the first data row.
            t->PESQUISA->GRIDDADOS->definirLinhaAtual(1);
            Q_EMIT t->PESQUISA->GRIDDADOS->cellClicked(1, 0);
            QCOMPARE(t->COM->CMBPRAZO_OPFI->currentText(), QStringLiteral("30/60 DIAS"));
            t->botao(ui::Tela::Botao::BtAlterar)->click();
            escolher(t->CMBPOSICAOCREDITO, QStringLiteral("APROVADO"));
            escolher(t->CMBPAD, QStringLiteral("NÃO"));
            t->botao(ui::Tela::Botao::BTSALVAR)->click();
            QVERIFY2(Servicos::atual().mensagens.textos().isEmpty(),
                     qPrintable(Servicos::atual().mensagens.textos().join(u'|')));
        }
        // Position and protest changed from R and S to A and N; the observation, the user and the
        // day are those of the inclusion.
        QCOMPARE(valor(fin), QStringLiteral("A|ENTREGA COM ATRASO|7|2024-06-03|N|E"));
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', OPFI, TPAR, pOPFI, CUS) FROM "
                                      "SIS_RS_FORNECEDOR_FIN_AQUISICAO WHERE CRS = 205")),
                 QStringLiteral("28|2|1|7"));
    }

    // A maintenance save moves a supplier awaiting its finance record on to 835 and
    // leaves one further on at its status.
    void manterGuardaStatus_data()
    {
        // antes is the status the supplier is stored with, depois the one expected after the save.
        // The last row guards against a save that writes 835 without looking, which would push 840
        // back.
        QTest::addColumn<int>("antes");
        QTest::addColumn<QString>("depois");
        QTest::newRow("834") << 834 << "835";
        QTest::newRow("835") << 835 << "835";
        QTest::newRow("840") << 840 << "840";
    }
    void manterGuardaStatus()
    {
        QFETCH(int, antes);
        QFETCH(QString, depois);
        // The supplier is removed first because this script runs once per data row, and
        // falhaDoEscritor uses number 210 as well. Both terms rows are complete, so the save is
        // not held up by a check on the terms.
        executar(QStringLiteral("DELETE FROM SIS_RS_FORNECEDOR WHERE CRS = 210;"
                                "DELETE FROM SIS_RS_FORNECEDOR_FIN WHERE CRS = 210;"
                                "DELETE FROM SIS_RS_FORNECEDOR_FIN_AQUISICAO WHERE CRS = 210;"
                                "DELETE FROM SIS_RS_FORNECEDOR_FIN_SERVICO WHERE CRS = 210;"
                                "INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, SPS, SIT_REG) "
                                "VALUES (210, 'FORN 210', 4, 3, 'J', '10', %1, 'E');"
                                "INSERT INTO SIS_RS_FORNECEDOR_FIN (CRS, PAFCF, PAD, SIT_REG) VALUES (210, 'A', 'N', 'E');"
                                "INSERT INTO SIS_RS_FORNECEDOR_FIN_AQUISICAO (CRS, OPFI, fOPFI, TPAR, pOPFI, SIT_REG) "
                                "VALUES (210, 3, 30, 2, 1, 'E');"
                                "INSERT INTO SIS_RS_FORNECEDOR_FIN_SERVICO (CRS, OPFI, fOPFI, TPAR, SIT_REG) "
                                "VALUES (210, 14, 20, 1, 'E');")
                     .arg(antes));
        auto t = abrirComFornecedor(kManter, 210);
        t->botao(ui::Tela::Botao::BtAlterar)->click();
        // The changed position proves that the save wrote something. For 835 and 840 the expected
        // status equals the old one, so an unchanged status alone would also fit a save that did
        // nothing.
        escolher(t->CMBPOSICAOCREDITO, QStringLiteral("REPROVADO"));
        t->botao(ui::Tela::Botao::BTSALVAR)->click();
        QVERIFY2(Servicos::atual().mensagens.textos().isEmpty(),
                 qPrintable(Servicos::atual().mensagens.textos().join(u'|')));
        QCOMPARE(valor(QStringLiteral("SELECT PAFCF FROM SIS_RS_FORNECEDOR_FIN WHERE CRS = 210")), QStringLiteral("R"));
        QCOMPARE(valor(QStringLiteral("SELECT SPS FROM SIS_RS_FORNECEDOR WHERE CRS = 210")), depois);
    }

    // A stored record shows a side's instalments only for the operation against a
    // receipt (7), whatever its payment type; a save without new picks writes the
    // hidden instalments back as they were.
    void parcelasDoRegistroMostrado_data()
    {
        // The two numbers are the operations stored for goods and services. At most one side has 7
        // in each row, so a frame that followed the other side's operation would be noticed.
        QTest::addColumn<QString>("passo");
        QTest::addColumn<int>("opCompra");
        QTest::addColumn<int>("opServico");
        QTest::newRow("consult, purchase 7") << "CONSULTAR FINANCEIRO DO FORNECEDOR" << 7 << 28;
        QTest::newRow("maintain, service 7") << kManter << 28 << 7;
        QTest::newRow("maintain, neither 7") << kManter << 28 << 3;
    }
    void parcelasDoRegistroMostrado()
    {
        QFETCH(QString, passo);
        QFETCH(int, opCompra);
        QFETCH(int, opServico);
        // Form, instalments and term are the same on both sides; the operation is the one thing
        // that varies. A difference between the two frames can therefore come from nothing else.
        executar(QStringLiteral("DELETE FROM SIS_RS_FORNECEDOR WHERE CRS = 220;"
                                "DELETE FROM SIS_RS_FORNECEDOR_FIN WHERE CRS = 220;"
                                "DELETE FROM SIS_RS_FORNECEDOR_FIN_AQUISICAO WHERE CRS = 220;"
                                "DELETE FROM SIS_RS_FORNECEDOR_FIN_SERVICO WHERE CRS = 220;"
                                "INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, SPS, SIT_REG) "
                                "VALUES (220, 'FORN 220', 4, 3, 'J', '20', 835, 'E');"
                                "INSERT INTO SIS_RS_FORNECEDOR_FIN (CRS, PAFCF, PAD, SIT_REG) VALUES (220, 'A', 'N', 'E');"
                                "INSERT INTO SIS_RS_FORNECEDOR_FIN_AQUISICAO (CRS, OPFI, fOPFI, TPAR, pOPFI, SIT_REG) "
                                "VALUES (220, %1, 30, 2, 1, 'E');"
                                "INSERT INTO SIS_RS_FORNECEDOR_FIN_SERVICO (CRS, OPFI, fOPFI, TPAR, pOPFI, SIT_REG) "
                                "VALUES (220, %2, 30, 2, 1, 'E');")
                     .arg(opCompra)
                     .arg(opServico));
        auto t = abrirComFornecedor(passo, 220);
        QVERIFY2(Servicos::atual().mensagens.textos().isEmpty(),
                 qPrintable(Servicos::atual().mensagens.textos().join(u'|')));
        QCOMPARE(t->COM->escolha().tOPFI, 3);
        QCOMPARE(t->SERV->escolha().tOPFI, 3);
        // With 7 for goods and 28 for services, the goods frame shows and the services frame is
        // hidden, although both rows have two instalments and a term.
        QCOMPARE(t->FRAPARCELA_COM->isHidden(), opCompra != 7);
        QCOMPARE(t->FRAPARCELA_SERV->isHidden(), opServico != 7);
        // The inner tab is 1 for goods and 2 for services, so the side with operation 7 is in
        // front when retratar is called; with no 7 it is the services tab. The row's tag goes into
        // the caption to keep the captions apart.
        t->TABGERAL->setCurrentIndex(1);
        t->TABFINANCEIRO->setCurrentIndex(opCompra == 7 ? 1 : 2);
        teste::retratar(*t, QStringLiteral("ficha do fornecedor parcelas ") + QString::fromLatin1(QTest::currentDataTag()));
        // The consult step has no editing, so the part about saving applies to maintenance alone.
        if (passo != kManter)
            return;
        t->botao(ui::Tela::Botao::BtAlterar)->click();
        // Going into editing must not bring a hidden frame up. Both maintenance rows have 28 for
        // goods, so the goods frame has to remain hidden.
        QCOMPARE(t->FRAPARCELA_COM->isHidden(), opCompra != 7);
        t->botao(ui::Tela::Botao::BTSALVAR)->click();
        QVERIFY2(Servicos::atual().mensagens.textos().isEmpty(),
                 qPrintable(Servicos::atual().mensagens.textos().join(u'|')));
        // Form 30, two instalments and term 1 went in through the script, and no box was touched
        // before the save, so the same three values must come back from both tables.
        for (const QString &tabela : {QStringLiteral("SIS_RS_FORNECEDOR_FIN_AQUISICAO"),
                                      QStringLiteral("SIS_RS_FORNECEDOR_FIN_SERVICO")})
            QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', fOPFI, TPAR, pOPFI) FROM %1 WHERE CRS = 220").arg(tabela)),
                     QStringLiteral("30|2|1"));
    }

    // A stored instalment payment without its term, its instalments hidden: the
    // save's check names the term and shows the frame that holds it.
    void prazoQueFaltaSeMostra()
    {
        // Two instalments with a NULL term is the gap under test. The services row is complete, so
        // the one message expected can come from the goods side alone.
        executar(QStringLiteral("DELETE FROM SIS_RS_FORNECEDOR WHERE CRS = 221;"
                                "INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, SPS, SIT_REG) "
                                "VALUES (221, 'FORN 221', 4, 3, 'J', '21', 835, 'E');"
                                "INSERT INTO SIS_RS_FORNECEDOR_FIN (CRS, PAFCF, PAD, SIT_REG) VALUES (221, 'A', 'N', 'E');"
                                "INSERT INTO SIS_RS_FORNECEDOR_FIN_AQUISICAO (CRS, OPFI, fOPFI, TPAR, pOPFI, SIT_REG) "
                                "VALUES (221, 28, 30, 2, NULL, 'E');"
                                "INSERT INTO SIS_RS_FORNECEDOR_FIN_SERVICO (CRS, OPFI, fOPFI, TPAR, SIT_REG) "
                                "VALUES (221, 14, 20, 1, 'E');"));
        auto t = abrirComFornecedor(kManter, 221);
        t->show();
        QVERIFY(t->FRAPARCELA_COM->isHidden());
        t->botao(ui::Tela::Botao::BtAlterar)->click();
        t->botao(ui::Tela::Botao::BTSALVAR)->click();
        // The save stops at its check: one message naming the term, and no write.
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 QStringList{QStringLiteral("É Obrigatório Informar O PRAZO DO BOLETO -COMERCIO  !")});
        // The term box sits inside the hidden frame, so the frame has to be shown for the user to
        // reach the field the message names. The screen stays in editing with the focus on that
        // box, ready for the answer.
        QVERIFY(t->FRAPARCELA_COM->isVisibleTo(t.get()));
        QCOMPARE(t->focusWidget(), t->COM->CMBPRAZO_OPFI);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("ALTERAR"));
        QCOMPARE(valor(QStringLiteral("SELECT IFNULL(pOPFI, 'nulo') FROM SIS_RS_FORNECEDOR_FIN_AQUISICAO WHERE CRS = 221")),
                 QStringLiteral("nulo"));
    }

    // A terms writer that fails is recorded under its own tag and name; the save
    // rolls back whole and the application ends.
    void falhaDoEscritor_data()
    {
        // Each row names the table whose write is made to fail, the kind of write, the supplier's
        // starting status, and the tag and name the error log must then carry.
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("evento");
        QTest::addColumn<int>("sps");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("nome");
        // The position save has no trap of its own: the save button's records it.
        QTest::newRow("posicao") << "SIS_RS_FORNECEDOR_FIN" << "UPDATE" << 835 << "F-0211-00103" << "BTSALVAR_Click";
        // Both terms rows already exist in the fixture, and still the failing event is INSERT: the
        // terms writers send an INSERT in maintenance too, so a fault set on UPDATE would not
        // describe what they do.
        QTest::newRow("compra") << "SIS_RS_FORNECEDOR_FIN_AQUISICAO" << "INSERT" << 835 << "F-0211-00021"
                                << "GRAVAR_SIS_RS_FORNECEDOR_FIN_AQUISICAO";
        QTest::newRow("servico") << "SIS_RS_FORNECEDOR_FIN_SERVICO" << "INSERT" << 835 << "F-0211-00022"
                                 << "GRAVAR_SIS_RS_FORNECEDOR_FIN_SERVICO";
        // Awaiting its finance record, the supplier moves on with the save.
        QTest::newRow("status") << "SIS_RS_FORNECEDOR" << "UPDATE" << 834 << "F-0211-00048"
                                << "ATUALIZAR_STATUS_ARVENTIS";
    }
    void falhaDoEscritor()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, evento);
        QFETCH(int, sps);
        QFETCH(QString, tag);
        QFETCH(QString, nome);
        // The starting status goes in as %1. At 835 the save has no status to write, so a fault on
        // that table would not be met; the last data row therefore starts at 834.
        executar(QStringLiteral("DELETE FROM SIS_RS_FORNECEDOR WHERE CRS = 210;"
                                "DELETE FROM SIS_RS_FORNECEDOR_FIN WHERE CRS = 210;"
                                "DELETE FROM SIS_RS_FORNECEDOR_FIN_AQUISICAO WHERE CRS = 210;"
                                "DELETE FROM SIS_RS_FORNECEDOR_FIN_SERVICO WHERE CRS = 210;"
                                "INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, SPS, SIT_REG) "
                                "VALUES (210, 'FORN 210', 4, 3, 'J', '10', %1, 'E');"
                                "INSERT INTO SIS_RS_FORNECEDOR_FIN (CRS, PAFCF, PAD, SIT_REG) VALUES (210, 'A', 'N', 'E');"
                                "INSERT INTO SIS_RS_FORNECEDOR_FIN_AQUISICAO (CRS, OPFI, fOPFI, TPAR, pOPFI, SIT_REG) "
                                "VALUES (210, 3, 30, 2, 1, 'E');"
                                "INSERT INTO SIS_RS_FORNECEDOR_FIN_SERVICO (CRS, OPFI, fOPFI, TPAR, SIT_REG) "
                                "VALUES (210, 14, 20, 1, 'E');")
                     .arg(sps));
        auto t = abrirComFornecedor(kManter, 210);
        t->botao(ui::Tela::Botao::BtAlterar)->click();
        escolher(t->CMBPOSICAOCREDITO, QStringLiteral("REPROVADO"));
        // Cleared after the opening, so the one log row expected below comes from the save. The
        // end mark is cleared with it for the same reason.
        teste::limparRegistroErros();
        Servicos::atual().encerramento.limpar();
        {
            // The fault object lives just for the click. The block ends before the log and the
            // table are read, so the checks do not run under it.
            const teste::FalhaNaTabela falha(QStringLiteral("arventis"), tabela, evento);
            t->botao(ui::Tela::Botao::BTSALVAR)->click();
        }
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        // One failure has to give one entry. A second one would mean that the save button's own
        // handler recorded the error again on top of the writer's.
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), tag);
        QCOMPARE(r.primeira().texto(u"ERRO"), nome);
        // The position chosen was REPROVADO, yet 'A' is still stored, whichever of the four tables
        // failed. The save stands or falls as a whole.
        QCOMPARE(valor(QStringLiteral("SELECT PAFCF FROM SIS_RS_FORNECEDOR_FIN WHERE CRS = 210")), QStringLiteral("A"));
        // init leaves the end mark alone, so it is taken back here before the next case runs.
        Servicos::atual().encerramento.limpar();
    }

    // A catalogue read that fails inside a type pick is recorded under the handler
    // the type runs: the instalment handler for instalments, the operation handler
    // for a type named like its operation.
    void falhaDeLeituraNoTipo_data()
    {
        // etiqueta is the tag and nome the handler name expected in the log. Both rows make the
        // same kind of choice in the same box and differ in the type chosen and the table taken
        // away.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        QTest::newRow("parcelado") << "PARCELADO" << "finztr_opfi_prazo_fatura" << "F-0211-00031"
                                   << "CMBPARCELA_COM_Click";
        // The space at the end of the name is part of what is recorded, and QCOMPARE is exact, so
        // trimming the text here would make the row fail.
        QTest::newRow("cheque") << "CHEQUE" << "finztr_opfi" << "F-0211-00030" << "CMBOPERACAOFI_COM_Click ";
    }
    void falhaDeLeituraNoTipo()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, tabela);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        // INSERT IGNORE, because the second data row finds supplier 240 already stored. No
        // inclusion is saved for it in between, so the step still accepts it.
        executar(QStringLiteral("INSERT IGNORE INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, "
                                "SPS, SIT_REG) VALUES (240, 'FORN 240', 4, 3, 'J', '40', 834, 'E')"));
        auto t = abrirComFornecedor(kIncluir, 240);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        teste::limparRegistroErros();
        Servicos::atual().encerramento.limpar();
        // The screen is opened before the table is renamed, so the catalogue reads of the opening
        // succeed and the choice of a type is the first thing to meet the gap. Renaming makes
        // reads fail, where the fault object used elsewhere is set on a kind of write.
        executar(QStringLiteral("RENAME TABLE %1 TO tst_fora_catalogo").arg(tabela));
        // The table gets its name back even when a check fails; otherwise the cases after this one
        // would find the catalogue gone. The reference to tabela holds because the guard is
        // destroyed before it.
        const auto voltar = qScopeGuard([&tabela] {
            executar(QStringLiteral("RENAME TABLE tst_fora_catalogo TO %1").arg(tabela));
            Servicos::atual().encerramento.limpar();
        });
        escolher(t->COM->CMBTIPO_OPFI, tipo);
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), etiqueta);
        QCOMPARE(r.primeira().texto(u"ERRO"), nome);
    }

    // The status write and the notification's row of a notify or a release each
    // record a failure under their own tag, not the button's; nothing is stored.
    void falhaDaNotificacao_data()
    {
        // Two steps with two writes each give the four rows. The two steps share the tags, so a
        // tag tells which write failed and not which button was pressed.
        QTest::addColumn<bool>("liberar");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("evento");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("nome");
        QTest::newRow("notificar: status") << false << "SIS_RS_FORNECEDOR" << "UPDATE" << "F-0211-00048"
                                           << "ATUALIZAR_STATUS_ARVENTIS";
        // The failing table is SIS_RS_FORNECEDOR_FIN_NOTIFICADO, but the name recorded says
        // FISCAL. The check takes the recorded text as it is.
        QTest::newRow("notificar: notificação") << false << "SIS_RS_FORNECEDOR_FIN_NOTIFICADO" << "INSERT"
                                                << "F-0211-00041" << "GRAVAR_SIS_RS_FORNECEDOR_FISCAL_NOTIFICADO";
        QTest::newRow("liberar: status") << true << "SIS_RS_FORNECEDOR" << "UPDATE" << "F-0211-00048"
                                         << "ATUALIZAR_STATUS_ARVENTIS";
        QTest::newRow("liberar: notificação") << true << "SIS_RS_FORNECEDOR_FIN_NOTIFICADO" << "UPDATE"
                                              << "F-0211-00041" << "GRAVAR_SIS_RS_FORNECEDOR_FISCAL_NOTIFICADO";
    }
    void falhaDaNotificacao()
    {
        QFETCH(bool, liberar);
        QFETCH(QString, tabela);
        QFETCH(QString, evento);
        QFETCH(QString, tag);
        QFETCH(QString, nome);
        // Each step needs a status it accepts: notifying starts from 835 and releasing from 836.
        // From the other one the pick would be refused and the button would not come into it.
        const QString sps = liberar ? QStringLiteral("836") : QStringLiteral("835");
        // The arg call fills the status into the first string alone; the part appended afterwards
        // exists for the release, which needs an open notification to close. It stays empty for a
        // notify, so the count of open rows can start from 0.
        executar(QStringLiteral("DELETE FROM SIS_RS_FORNECEDOR WHERE CRS = 212;"
                                "DELETE FROM SIS_RS_FORNECEDOR_FIN WHERE CRS = 212;"
                                "DELETE FROM SIS_RS_FORNECEDOR_FIN_NOTIFICADO WHERE CRS = 212;"
                                "INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, SPS, SIT_REG) "
                                "VALUES (212, 'FORN 212', 4, 3, 'J', '12', %1, 'E');"
                                "INSERT INTO SIS_RS_FORNECEDOR_FIN (CRS, PAFCF, PAD, SIT_REG) VALUES (212, 'A', 'N', 'E');")
                     .arg(sps)
                 + (liberar ? QStringLiteral("INSERT INTO SIS_RS_FORNECEDOR_FIN_NOTIFICADO (CRS, OBS_NOTIFICA, CF_NTF, "
                                             "DT_INI, HR_INI, SIT_REG) VALUES (212, 'MOTIVO', 7, '2024-06-01', "
                                             "'08:00:00', 'E');")
                            : QString()));
        auto t = abrirComFornecedor(liberar ? kLiberar : kNotificar, 212);
        teste::limparRegistroErros();
        Servicos::atual().encerramento.limpar();
        // Both buttons ask for confirmation, so a yes is prepared before the click to let the
        // write go ahead and fail.
        Servicos::atual().mensagens.responder(ui::Mensagens::Resposta::Sim);
        // Notifying refuses an empty reason, which would end the click before the writes under
        // test. The release runs without a text.
        if (!liberar)
            t->TXTOBS_NOTIFICA->setPlainText(QStringLiteral("MOTIVO"));
        {
            const teste::FalhaNaTabela falha(QStringLiteral("arventis"), tabela, evento);
            (liberar ? t->BTDESNOTIFICAR : t->BTNOTIFICAR)->click();
        }
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), tag);
        QCOMPARE(r.primeira().texto(u"ERRO"), nome);
        // Status and open rows must both be as they were: still 835 with no notification after a
        // failed notify, still 836 with its one open row after a failed release. A change in one
        // of them alone would mean half a transaction was kept.
        QCOMPARE(valor(QStringLiteral("SELECT SPS FROM SIS_RS_FORNECEDOR WHERE CRS = 212")), sps);
        QCOMPARE(valor(QStringLiteral(
                     "SELECT COUNT(*) FROM SIS_RS_FORNECEDOR_FIN_NOTIFICADO WHERE CRS = 212 AND SIT_REG = 'E'")),
                 liberar ? QStringLiteral("1") : QStringLiteral("0"));
        Servicos::atual().encerramento.limpar();
        Servicos::atual().mensagens.limpar();
    }

    // Each payment type on each side: the operations offered (the catalogue's offered
    // rows under the type's flags), which boxes stay open, the instalment frame, and
    // the save offered by a services type only.
    void operacoesDoTipo_data()
    {
        // flags is a condition on the operations table that picks the rows the type should offer.
        // It is empty for a type that stands for a single operation of the same name, and operacao
        // then holds that name. The two booleans tell whether the form box and the operation box
        // stay open for a choice.
        QTest::addColumn<bool>("servico");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<bool>("formaAberta");
        QTest::addColumn<bool>("operacaoAberta");
        QTest::addColumn<QString>("operacao");
        // Five types on two sides give ten rows. The expectations are the same for both sides, and
        // the Save button is the one thing that differs between them.
        for (const bool servico : {false, true}) {
            const char *l = servico ? "services " : "goods ";
            QTest::addRow("%s%s", l, "on term")
                << servico << "A PRAZO" << "SELD = 'S' AND P_AP = 'S'" << true << true << "";
            QTest::addRow("%s%s", l, "cash")
                << servico << "A VISTA" << "SELD = 'S' AND P_AV = 'S'" << false << true << "";
            // Instalments are filtered by their own flag alone, without the SELD condition that on
            // term, cash and promotional discount carry.
            QTest::addRow("%s%s", l, "instalments")
                << servico << "PARCELADO" << "P_PA = 'S'" << true << true << "";
            QTest::addRow("%s%s", l, "discount")
                << servico << "DESCONTO PROMOCIONAL" << "SELD = 'S' AND P_DP = 'S'" << false << true << "";
            // With one possible operation there is nothing to choose, so both boxes are closed.
            QTest::addRow("%s%s", l, "named like its operation")
                << servico << "CONTRA RECIBO" << "" << false << false << "CONTRA RECIBO";
        }
    }
    void operacoesDoTipo()
    {
        QFETCH(bool, servico);
        QFETCH(QString, tipo);
        QFETCH(QString, flags);
        QFETCH(bool, formaAberta);
        QFETCH(bool, operacaoAberta);
        QFETCH(QString, operacao);
        executar(QStringLiteral("INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, SPS, "
                                "SIT_REG) VALUES (213, 'FORN 213', 4, 3, 'J', '13', 834, 'E');"));
        // The INSERT above is a plain one and runs for each of the ten rows, so the supplier has
        // to be gone again by the next.
        const auto limpar = qScopeGuard([] { executar(QStringLiteral("DELETE FROM SIS_RS_FORNECEDOR WHERE CRS = 213;")); });
        auto t = abrirComFornecedor(kIncluir, 213);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        SeletorOperacao *lado = servico ? t->SERV : t->COM;
        QGroupBox *parcelas = servico ? t->FRAPARCELA_SERV : t->FRAPARCELA_COM;
        escolher(lado->CMBTIPO_OPFI, tipo);
        // The expected code is read from the type table by name, so the test does not depend on
        // how the types are numbered.
        QCOMPARE(lado->escolha().tOPFI, valor(QStringLiteral("SELECT tOPFI FROM FINZTR_OPFI_TIPO WHERE TIPO_OPFI = ?"),
                                              {tipo}).toInt());
        QStringList lista;
        for (int i = 0; i < lado->CMBOPFI->count(); ++i)
            lista << lado->CMBOPFI->itemText(i);
        // Without flags the box holds one entry, already chosen, and its code must be set without
        // a pick by the user.
        if (flags.isEmpty()) {
            QCOMPARE(lista, QStringList{operacao});
            QCOMPARE(lado->escolha().OPFI,
                     valor(QStringLiteral("SELECT OPFI FROM FINZTR_OPFI WHERE OPERACAO_FINANCEIRA = ?"), {operacao}).toInt());
        } else {
            // The expected list is computed from the catalogue in alphabetical order and joined
            // into one string, so the order is checked along with the content. The SPS = 760
            // condition narrows it to the rows on offer.
            QCOMPARE(lista.join(u'|'), valor(QStringLiteral("SELECT GROUP_CONCAT(OPERACAO_FINANCEIRA ORDER BY "
                                                            "OPERACAO_FINANCEIRA SEPARATOR '|') FROM FINZTR_OPFI WHERE ")
                                             + flags + QStringLiteral(" AND SPS = 760")));
            // Several operations are on offer here, so none is chosen beforehand and the code
            // stays 0 until the user picks one.
            QCOMPARE(lado->CMBOPFI->currentText(), QString());
            QCOMPARE(lado->escolha().OPFI, 0);
        }
        QCOMPARE(lado->CMBFORMA_OPFI->isEnabled(), formaAberta);
        QCOMPARE(lado->CMBOPFI->isEnabled(), operacaoAberta);
        QCOMPARE(!parcelas->isHidden(), tipo == u"PARCELADO");
        // Choosing instalments starts with two and leaves the term open, so a save has something
        // to ask for. The other types count as a single payment.
        if (tipo == u"PARCELADO") {
            QCOMPARE(lado->CMBPARCELA->currentText(), QStringLiteral("2 PARCELA"));
            QCOMPARE(lado->CMBPRAZO_OPFI->currentText(), QString());
            QVERIFY(!lado->escolha().pOPFI);
            QCOMPARE(lado->escolha().parcelas, 2);
        } else {
            QCOMPARE(lado->escolha().parcelas, 1);
        }
        // The chosen side decides: a services type brings Save up and a goods type alone does not,
        // so the expected value is simply servico.
        QCOMPARE(t->botao(ui::Tela::Botao::BTSALVAR)->isVisibleTo(t.get()), servico);
    }

    // "&Excluir" marks both terms rows deleted; shown again, the supplier has no terms on
    // screen and a save asks for them; new terms make the rows live again, with the
    // creation stamp kept, and the supplier keeps its status.
    void excluirEGravarDeNovo()
    {
        // Status 840 is well past the point where a save moves a supplier to 835, so a status
        // pulled back by deleting or saving would show at the end.
        executar(QStringLiteral(
            "INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, SPS, SIT_REG) VALUES "
            "(211, 'FORN 211', 4, 3, 'J', '11', 840, 'E');"
            "INSERT INTO SIS_RS_FORNECEDOR_FIN (CRS, PAFCF, PAD, SIT_REG) VALUES (211, 'A', 'N', 'E');"
            "INSERT INTO SIS_RS_FORNECEDOR_FIN_AQUISICAO (CRS, OPFI, fOPFI, TPAR, pOPFI, SIT_REG) "
            "VALUES (211, 3, 30, 2, 1, 'E');"
            "INSERT INTO SIS_RS_FORNECEDOR_FIN_SERVICO (CRS, OPFI, fOPFI, TPAR, SIT_REG) VALUES (211, 14, 20, 1, 'E');"));
        // Both terms rows come back in one string, goods first, for example "3|2|E,14|1|E" before
        // anything is deleted. A row that had really been removed would give NULL, be skipped by
        // CONCAT_WS and leave its part out.
        const QString termos = QStringLiteral(
            "SELECT CONCAT_WS(',', (SELECT CONCAT_WS('|', OPFI, TPAR, SIT_REG) FROM SIS_RS_FORNECEDOR_FIN_AQUISICAO "
            "WHERE CRS = 211), (SELECT CONCAT_WS('|', OPFI, TPAR, SIT_REG) FROM SIS_RS_FORNECEDOR_FIN_SERVICO WHERE CRS = 211))");
        {
            // Each stage runs on a screen of its own inside a block, so what the next stage sees
            // has been read from the database. The yes is prepared because deleting asks first.
            auto t = abrirComFornecedor(kManter, 211);
            Servicos::atual().mensagens.responder(ui::Mensagens::Resposta::Sim);
            t->botao(ui::Tela::Botao::BtExcluir)->click();
        }
        // Operation and instalments are still there with SIT_REG 'X': the rows are marked, not
        // removed.
        QCOMPARE(valor(termos), QStringLiteral("3|2|X,14|1|X"));
        Servicos::atual().mensagens.limpar();
        {
            auto t = abrirComFornecedor(kManter, 211);
            // Rows marked 'X' must be treated as if there were none, though their old values are
            // still in the table. Zeros and empty boxes on both sides show that the opening skips
            // them.
            for (const auto *lado : {t->COM, t->SERV}) {
                QCOMPARE(lado->escolha().tOPFI, 0);
                QCOMPARE(lado->escolha().fOPFI, 0);
                QCOMPARE(lado->escolha().OPFI, 0);
                QVERIFY(!lado->escolha().pOPFI);
                QCOMPARE(lado->CMBTIPO_OPFI->currentText(), QString());
                QCOMPARE(lado->CMBFORMA_OPFI->currentText(), QString());
                QCOMPARE(lado->CMBOPFI->currentText(), QString());
                QCOMPARE(lado->CMBPRAZO_OPFI->currentText(), QString());
            }
            // With nothing on screen the save stops at the first gap, the goods side's type, and
            // the comparison of the rows afterwards shows that nothing was written.
            t->botao(ui::Tela::Botao::BtAlterar)->click();
            t->botao(ui::Tela::Botao::BTSALVAR)->click();
            QCOMPARE(Servicos::atual().mensagens.textos(),
                     QStringList{QStringLiteral("É Obrigatório Informar o O TIPO DE OPERAÇÃO FINANCEIRA -COMERCIO  !")});
        }
        QCOMPARE(valor(termos), QStringLiteral("3|2|X,14|1|X"));
        Servicos::atual().mensagens.limpar();
        {
            auto t = abrirComFornecedor(kManter, 211);
            t->botao(ui::Tela::Botao::BtAlterar)->click();
            // Cash needs a type and an operation on each side and no term, which is the least that
            // lets the save through.
            for (auto *lado : {t->COM, t->SERV}) {
                escolher(lado->CMBTIPO_OPFI, QStringLiteral("A VISTA"));
                escolher(lado->CMBOPFI, QStringLiteral("DINHEIRO"));
            }
            t->botao(ui::Tela::Botao::BTSALVAR)->click();
            QVERIFY2(Servicos::atual().mensagens.textos().isEmpty(),
                     qPrintable(Servicos::atual().mensagens.textos().join(u'|')));
        }
        // Goods went from 3|2|X to 14|1|E and services from 14|1|X to 14|1|E, so both existing
        // rows were brought back with the new values.
        QCOMPARE(valor(termos), QStringLiteral("14|1|E,14|1|E"));
        // User and day of creation were absent from the fixture and must still be NULL; a save
        // that stamped them anew would leave user 7 here. The term, 1 before, is NULL because cash
        // has none.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', IFNULL(CUS, 'nulo'), IFNULL(DT_EM, 'nulo'), "
                                      "IFNULL(pOPFI, 'nulo')) FROM SIS_RS_FORNECEDOR_FIN_AQUISICAO WHERE CRS = 211")),
                 QStringLiteral("nulo|nulo|nulo"));
        {
            // Opening once more shows that the rows brought back are read again, where the same
            // rows marked 'X' were passed over.
            auto t = abrirComFornecedor(kManter, 211);
            QCOMPARE(t->COM->CMBOPFI->currentText(), QStringLiteral("DINHEIRO"));
            QCOMPARE(t->SERV->CMBOPFI->currentText(), QStringLiteral("DINHEIRO"));
        }
        QCOMPARE(valor(QStringLiteral("SELECT SPS FROM SIS_RS_FORNECEDOR WHERE CRS = 211")), QStringLiteral("840"));
    }

    // A supplier deleted at another workstation between the list and the click: no
    // step stores anything under it, whatever the step lets through.
    void fornecedorExcluidoDepoisDaLista_data()
    {
        // Each row has a supplier number of its own, a status its step accepts, and comFicha to
        // tell whether a finance record exists. Inclusion needs it to be false.
        QTest::addColumn<QString>("passo");
        QTest::addColumn<int>("crs");
        QTest::addColumn<int>("sps");
        QTest::addColumn<bool>("comFicha");
        QTest::newRow("incluir") << kIncluir << 261 << 834 << false;
        QTest::newRow("manter") << kManter << 262 << 835 << true;
        // This row shares its step with the one before it, so the slot tells them apart by the
        // row's tag.
        QTest::newRow("excluir termos") << kManter << 263 << 840 << true;
        QTest::newRow("notificar") << kNotificar << 264 << 835 << true;
        QTest::newRow("liberar") << kLiberar << 265 << 836 << true;
    }
    void fornecedorExcluidoDepoisDaLista()
    {
        QFETCH(QString, passo);
        QFETCH(int, crs);
        QFETCH(int, sps);
        QFETCH(bool, comFicha);
        const QString c = QString::number(crs);
        // Removes what an earlier run may have left under the same number, so the inserts below do
        // not collide and the counts start at nothing.
        executar(QStringLiteral("DELETE FROM SIS_RS_FORNECEDOR WHERE CRS = %1; DELETE FROM SIS_RS_FORNECEDOR_FIN WHERE CRS = %1;"
                                "DELETE FROM SIS_RS_FORNECEDOR_FIN_AQUISICAO WHERE CRS = %1;"
                                "DELETE FROM SIS_RS_FORNECEDOR_FIN_NOTIFICADO WHERE CRS = %1;")
                     .arg(c));
        executar(QStringLiteral("INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, SPS, "
                                "SIT_REG) VALUES (%1, 'FORN %1', 4, 3, 'J', '%1', %2, 'E');")
                     .arg(c, QString::number(sps)));
        if (comFicha)
            executar(QStringLiteral("INSERT INTO SIS_RS_FORNECEDOR_FIN (CRS, PAFCF, PAD, SIT_REG) VALUES (%1, 'A', 'N', 'E');"
                                    "INSERT INTO SIS_RS_FORNECEDOR_FIN_AQUISICAO (CRS, OPFI, fOPFI, TPAR, pOPFI, SIT_REG) "
                                    "VALUES (%1, 3, 30, 2, 1, 'E');")
                         .arg(c));
        // Status 836 belongs to the release row alone, and that step needs an open notification to
        // work on.
        if (sps == 836)
            executar(QStringLiteral("INSERT INTO SIS_RS_FORNECEDOR_FIN_NOTIFICADO (CRS, OBS_NOTIFICA, CF_NTF, DT_INI, "
                                    "HR_INI, SIT_REG) VALUES (%1, 'X', 1, '2024-01-01', '08:00:00', 'E');")
                         .arg(c));
        // One string sums up what a step could change for the supplier: status, finance record,
        // goods terms, services terms and notifications. For the inclusion row it starts as
        // "834/0/-/-/0/-". The IFNULL dashes keep each part in its place, since CONCAT_WS would
        // drop a NULL and shift those after it.
        const QString rastro = QStringLiteral(
            "SELECT CONCAT_WS('/', (SELECT SPS FROM SIS_RS_FORNECEDOR WHERE CRS = %1), "
            "(SELECT COUNT(*) FROM SIS_RS_FORNECEDOR_FIN WHERE CRS = %1), "
            "(SELECT IFNULL(GROUP_CONCAT(CONCAT_WS('|', PAFCF, PAD, IFNULL(OBS_AFCF, '-'), SIT_REG)), '-') "
            "FROM SIS_RS_FORNECEDOR_FIN WHERE CRS = %1), "
            "(SELECT IFNULL(GROUP_CONCAT(CONCAT_WS('|', OPFI, SIT_REG)), '-') FROM SIS_RS_FORNECEDOR_FIN_AQUISICAO WHERE CRS = %1), "
            "(SELECT COUNT(*) FROM SIS_RS_FORNECEDOR_FIN_SERVICO WHERE CRS = %1), "
            "(SELECT IFNULL(GROUP_CONCAT(CONCAT_WS('|', SIT_REG, IFNULL(CF_DNT, '-'))), '-') "
            "FROM SIS_RS_FORNECEDOR_FIN_NOTIFICADO WHERE CRS = %1))")
                                   .arg(c);

        // abrirComFornecedor searches and clicks in one go. Here the deletion has to fall between
        // the two, so the opening is written out.
        auto t = std::make_unique<Tela>(sessao());
        t->INICIAR_TELA();
        escolher(t->CMBSEL, passo);
        t->PESQUISA->FRAGRID->TXTPESQUISA->setText(QStringLiteral("FORN ") + c);
        t->PESQUISA->pesquisar();
        QVERIFY(t->PESQUISA->aguardarPesquisa());
        // The row is found by its exact number instead of taking the first hit. Data rows begin at
        // 1, so -1 can stand for not found.
        int linha = -1;
        for (int r = 1; r <= t->PESQUISA->GRIDDADOS->linhasDados(); ++r)
            if (t->PESQUISA->GRIDDADOS->texto(r, 0) == c)
                linha = r;
        QVERIFY(linha > 0);
        // Deleted at another workstation after the list was read.
        executar(QStringLiteral("UPDATE SIS_RS_FORNECEDOR SET SIT_REG = 'X' WHERE CRS = %1").arg(c));
        // Taken before the click, so something written by the pick itself would show up in the
        // final comparison as well as what the buttons write.
        const QString antes = valor(rastro);
        t->PESQUISA->GRIDDADOS->definirLinhaAtual(linha);
        Q_EMIT t->PESQUISA->GRIDDADOS->cellClicked(linha, 0);
        // Not shown, and no supplier chosen: back at the step's list. The release step's
        // own check already tells a supplier not found.
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 QStringList{passo == kLiberar ? QStringLiteral("POR FAVOR VERIFIQUE-CADASTRO DO FORNECEDOR NÃO FOI LOCALIZADO")
                                               : QStringLiteral("NAO HA DADOS NA TABELA !")});
        QVERIFY(!t->TABGERAL->isVisibleTo(t.get()));
        QVERIFY(!t->PESQUISA->FRAGRID->isHidden());
        // The step stays chosen and its list in view, so the user can go on with another supplier.
        // The empty name label shows that none of the deleted supplier's data was loaded.
        QCOMPARE(t->CMBSEL->currentText(), passo);
        QCOMPARE(t->LBLRAZAOSOCIAL->text(), QString());
        if (passo != kLiberar)
            QCOMPARE(t->LBLPROCESSO, QStringLiteral("INFORMAR"));
        for (auto b : {ui::Tela::Botao::BTSALVAR, ui::Tela::Botao::BtAlterar, ui::Tela::Botao::BtExcluir})
            QVERIFY(t->botao(b)->isHidden());

        // Whatever the step offered before, pressed all the same.
        Servicos::atual().mensagens.responder(ui::Mensagens::Resposta::Sim);
        // The row's tag is a C string; comparing it with a QByteArray compares the text, where two
        // plain pointers would compare addresses. click() also works on a hidden button as long as
        // it is enabled, so hiding the buttons is not enough to pass this part.
        if (QTest::currentDataTag() == QByteArrayLiteral("excluir termos")) {
            t->botao(ui::Tela::Botao::BtExcluir)->click();
        } else if (passo == kNotificar) {
            t->TXTOBS_NOTIFICA->setPlainText(QStringLiteral("motivo"));
            t->BTNOTIFICAR->click();
        } else if (passo == kLiberar) {
            t->BTDESNOTIFICAR->click();
        } else {
            // Maintenance reaches its fields through Alterar, while inclusion goes to them
            // directly. The form is then filled in completely, so that if the save writes nothing,
            // it is not because a field was left empty.
            if (passo == kManter)
                t->botao(ui::Tela::Botao::BtAlterar)->click();
            escolher(t->CMBPOSICAOCREDITO, QStringLiteral("REPROVADO"));
            escolher(t->CMBPAD, QStringLiteral("SIM"));
            t->TXTOBS->setText(QStringLiteral("OUTRA"));
            for (auto *lado : {t->COM, t->SERV}) {
                escolher(lado->CMBTIPO_OPFI, QStringLiteral("A VISTA"));
                escolher(lado->CMBOPFI, QStringLiteral("DINHEIRO"));
            }
            t->botao(ui::Tela::Botao::BTSALVAR)->click();
        }
        // Nothing may differ from the state before the click, whichever button was pressed.
        QCOMPARE(valor(rastro), antes);
    }

    // Notify then release, with the rows; a second workstation that picked the
    // supplier before the first notified is refused and opens no second row.
    void notificarELiberar()
    {
        // Both screens pick the supplier while it is still at 835, as two workstations would, and
        // both are accepted. The second screen keeps this picture after the first has changed the
        // status.
        auto primeira = abrirComFornecedor(kNotificar, 206);
        auto segunda = abrirComFornecedor(kNotificar, 206);
        QVERIFY(Servicos::atual().mensagens.textos().isEmpty());
        QVERIFY(primeira->BTNOTIFICAR->isVisibleTo(primeira.get()));

        // "No" runs nothing; an empty reason is refused.
        Servicos::atual().mensagens.responder(ui::Mensagens::Resposta::Nao);
        // Pressed twice with a single "No" prepared and the reason box still empty. The last
        // message asks for the reason, and the count of rows stays at 0.
        primeira->BTNOTIFICAR->click();
        primeira->BTNOTIFICAR->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), QStringLiteral("POR FAVOR INFORME O MOTIVO DA NOTIFICAÇÃO FISCAL"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_FORNECEDOR_FIN_NOTIFICADO WHERE CRS = 206")),
                 QStringLiteral("0"));

        // Typed in small letters to show that the reason is stored in capitals, as the row read
        // below has it.
        primeira->TXTOBS_NOTIFICA->setPlainText(QStringLiteral("notas com divergencia"));
        primeira->BTNOTIFICAR->click();
        // After a notification the screen is back at its start. The status has gone from 835 to
        // 836, and the new row carries the session's user and day.
        QCOMPARE(primeira->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(valor(QStringLiteral("SELECT SPS FROM SIS_RS_FORNECEDOR WHERE CRS = 206")), QStringLiteral("836"));
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', OBS_NOTIFICA, CF_NTF, DT_INI, SIT_REG) FROM "
                                      "SIS_RS_FORNECEDOR_FIN_NOTIFICADO WHERE CRS = 206")),
                 QStringLiteral("NOTAS COM DIVERGENCIA|7|2024-06-03|E"));

        Servicos::atual().mensagens.limpar();
        // A reason is given, so the refusal cannot come from an empty box. The button has to look
        // at the stored status again when it is pressed, since this screen was opened before the
        // status became 836.
        segunda->TXTOBS_NOTIFICA->setPlainText(QStringLiteral("OUTRO MOTIVO"));
        segunda->BTNOTIFICAR->click();
        QVERIFY(Servicos::atual().mensagens.ultimoTexto().startsWith(
            QStringLiteral("ESTE FORNECEDOR NÃO PODE SER NOTIFICADO")));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_FORNECEDOR_FIN_NOTIFICADO WHERE CRS = 206")),
                 QStringLiteral("1"));

        Servicos::atual().mensagens.limpar();
        // The supplier is now at 836 with one open row, which is what the release step asks for,
        // and the history lists that row.
        auto liberar = abrirComFornecedor(kLiberar, 206);
        QVERIFY(Servicos::atual().mensagens.textos().isEmpty());
        QCOMPARE(liberar->GRIDNOTIFICA->linhasDados(), 1);
        // No text for the release is typed: it is optional, and the column stays NULL, shown as
        // "nulo". The row is closed with 'F' and gets the releasing user and day, and the status
        // returns to 835.
        liberar->BTDESNOTIFICAR->click();
        QCOMPARE(valor(QStringLiteral("SELECT SPS FROM SIS_RS_FORNECEDOR WHERE CRS = 206")), QStringLiteral("835"));
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', IFNULL(OBS_LIBERAR, 'nulo'), CF_DNT, DT_FIN, SIT_REG) FROM "
                                      "SIS_RS_FORNECEDOR_FIN_NOTIFICADO WHERE CRS = 206")),
                 QStringLiteral("nulo|7|2024-06-03|F"));
    }

    // A supplier restricted elsewhere (836) that has no finance record passes the pick
    // and is notified: one open row, the status stays 836.
    void notificarRestritoSemFicha()
    {
        // The status is 836, but there is neither a finance record nor an open notification.
        // Supplier 203, at 836 with a record, is refused by the same step, so the absent record is
        // what makes the difference.
        executar(QStringLiteral("DELETE FROM SIS_RS_FORNECEDOR WHERE CRS = 230;"
                                "DELETE FROM SIS_RS_FORNECEDOR_FIN_NOTIFICADO WHERE CRS = 230;"
                                "INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, SPS, SIT_REG) "
                                "VALUES (230, 'FORN 230', 4, 3, 'J', '30', 836, 'E');"));
        // Supplier 230 must not remain: comoATelaSeMostra adds the same number at 834 with INSERT
        // IGNORE, which would leave this row at 836 in place and spoil its inclusion.
        const auto limpar = qScopeGuard([] {
            executar(QStringLiteral("DELETE FROM SIS_RS_FORNECEDOR WHERE CRS = 230;"
                                    "DELETE FROM SIS_RS_FORNECEDOR_FIN_NOTIFICADO WHERE CRS = 230;"));
        });
        auto t = abrirComFornecedor(kNotificar, 230);
        QVERIFY2(Servicos::atual().mensagens.textos().isEmpty(),
                 qPrintable(Servicos::atual().mensagens.textos().join(u'|')));
        t->TXTOBS_NOTIFICA->setPlainText(QStringLiteral("BLOQUEIO"));
        // No answer is prepared here, and the notification still goes through, so an unprepared
        // question counts as yes. The confirmation is then the one message seen.
        t->BTNOTIFICAR->click();
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 QStringList{QStringLiteral("Deseja Realmente Notificar Este fornecedor ?")});
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', OBS_NOTIFICA, SIT_REG) FROM "
                                      "SIS_RS_FORNECEDOR_FIN_NOTIFICADO WHERE CRS = 230")),
                 QStringLiteral("BLOQUEIO|E"));
        QCOMPARE(valor(QStringLiteral("SELECT SPS FROM SIS_RS_FORNECEDOR WHERE CRS = 230")), QStringLiteral("836"));
    }

    // A supplier whose status left 836 while a notification stayed open (moved by
    // another module) can be notified again: the new row opens beside the old one,
    // and the next release closes both.
    void notificarComNotificacaoAntigaAberta()
    {
        // The open row 'ANTIGA' stands beside status 840, so the two disagree about whether the
        // supplier is notified. The case shows that the status is what the notify step goes by.
        executar(QStringLiteral("DELETE FROM SIS_RS_FORNECEDOR WHERE CRS = 231;"
                                "DELETE FROM SIS_RS_FORNECEDOR_FIN WHERE CRS = 231;"
                                "DELETE FROM SIS_RS_FORNECEDOR_FIN_NOTIFICADO WHERE CRS = 231;"
                                "INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, SPS, SIT_REG) "
                                "VALUES (231, 'FORN 231', 4, 3, 'J', '31', 840, 'E');"
                                "INSERT INTO SIS_RS_FORNECEDOR_FIN (CRS, PAFCF, PAD, CF_AFCF, DT_ATUA, HR_ATUA, SIT_REG) "
                                "VALUES (231, 'A', 'N', 1, '2024-01-01', '08:00:00', 'E');"
                                "INSERT INTO SIS_RS_FORNECEDOR_FIN_NOTIFICADO (CRS, OBS_NOTIFICA, CF_NTF, DT_INI, HR_INI, "
                                "SIT_REG) VALUES (231, 'ANTIGA', 1, '2024-01-02', '09:00:00', 'E');"));
        const auto limpar = qScopeGuard([] {
            executar(QStringLiteral("DELETE FROM SIS_RS_FORNECEDOR WHERE CRS = 231;"
                                    "DELETE FROM SIS_RS_FORNECEDOR_FIN WHERE CRS = 231;"
                                    "DELETE FROM SIS_RS_FORNECEDOR_FIN_NOTIFICADO WHERE CRS = 231;"));
        });
        auto t = abrirComFornecedor(kNotificar, 231);
        QVERIFY2(Servicos::atual().mensagens.textos().isEmpty(),
                 qPrintable(Servicos::atual().mensagens.textos().join(u'|')));
        t->TXTOBS_NOTIFICA->setPlainText(QStringLiteral("NOVA"));
        t->BTNOTIFICAR->click();
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 QStringList{QStringLiteral("Deseja Realmente Notificar Este fornecedor ?")});
        QCOMPARE(valor(QStringLiteral("SELECT SPS FROM SIS_RS_FORNECEDOR WHERE CRS = 231")), QStringLiteral("836"));
        // Ordered by the table's own key, the old row comes before the new one. Both are open, so
        // notifying neither closed nor reused the old row.
        QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('|', OBS_NOTIFICA, SIT_REG) ORDER BY IDntfiscal) "
                                      "FROM SIS_RS_FORNECEDOR_FIN_NOTIFICADO WHERE CRS = 231")),
                 QStringLiteral("ANTIGA|E,NOVA|E"));

        // The confirmation just answered would otherwise still be in the list that has to be empty
        // after the release step opens.
        Servicos::atual().mensagens.limpar();
        auto liberar = abrirComFornecedor(kLiberar, 231);
        QVERIFY(Servicos::atual().mensagens.textos().isEmpty());
        liberar->BTDESNOTIFICAR->click();
        QCOMPARE(valor(QStringLiteral("SELECT SPS FROM SIS_RS_FORNECEDOR WHERE CRS = 231")), QStringLiteral("835"));
        // One press closed both rows, so the release works on the supplier's open notifications
        // together and not on a single one.
        QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(SIT_REG ORDER BY IDntfiscal) "
                                      "FROM SIS_RS_FORNECEDOR_FIN_NOTIFICADO WHERE CRS = 231")),
                 QStringLiteral("F,F"));
    }

    // A pending fiscal document is told even to a user who answers no; with either
    // refusal nothing is written.
    void notificarComPendencia_data()
    {
        // The answer travels as a plain int and is cast back in the slot, so the enum needs no
        // registration with Qt's type system for the data table.
        QTest::addColumn<int>("resposta");
        QTest::newRow("answer no") << int(ui::Mensagens::Resposta::Nao);
        QTest::newRow("answer yes") << int(ui::Mensagens::Resposta::Sim);
    }
    void notificarComPendencia()
    {
        QFETCH(int, resposta);
        // The row in FISCAL_ARQLF is what makes the supplier count as having a pending document.
        // Supplier 202 is a shared one, so leftovers under its number are cleared first.
        executar(QStringLiteral("DELETE FROM FISCAL_ARQLF WHERE CRS = 202;"
                                "INSERT INTO FISCAL_ARQLF (CRS, IDtRS, SPS, SIT_REG) VALUES (202, 4, 500, 'E');"));
        // The status is read instead of written out, because what matters is that it does not
        // change.
        const QString status = valor(QStringLiteral("SELECT SPS FROM SIS_RS_FORNECEDOR WHERE CRS = 202"));
        auto t = abrirComFornecedor(kNotificar, 202);
        t->TXTOBS_NOTIFICA->setPlainText(QStringLiteral("MOTIVO"));
        Servicos::atual().mensagens.limpar();
        Servicos::atual().mensagens.responder(static_cast<ui::Mensagens::Resposta>(resposta));
        t->BTNOTIFICAR->click();
        // The pending row goes before the checks. If one of them fails, later cases still find
        // supplier 202 without it.
        executar(QStringLiteral("DELETE FROM FISCAL_ARQLF WHERE CRS = 202"));
        // The same text is expected for both answers, and the reason box was filled in, so neither
        // a "No" nor an empty reason can stand in for this refusal.
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("EXISTE NO SISTEMA PROCESSOS DE ENTRADA PENDENTE  ,POR FAVOR EXCLUA PRIMEIRO O PEDIDO "
                                "PARA DEPOIS NOTIFICAR O CLIENTE"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM SIS_RS_FORNECEDOR_FIN_NOTIFICADO WHERE CRS = 202")),
                 QStringLiteral("0"));
        QCOMPARE(valor(QStringLiteral("SELECT SPS FROM SIS_RS_FORNECEDOR WHERE CRS = 202")), status);
    }

    // On the notification tab the history shows several rows at the size the record opens
    // at: the two reason boxes keep to their height, the history takes the rest.
    void historicoDeNotificacoesTemAltura()
    {
        // Builds six closed notifications as one VALUES list: a comma goes before each but the
        // first, and the counter serves as text number and month, so 3 gives 'MOTIVO 3' and
        // '2024-03-01'. The leading zero is fixed in the pattern, so the counter must not pass 9.
        QString linhas;
        for (int i = 1; i <= 6; ++i)
            linhas += QStringLiteral("%1(208, 'MOTIVO %2', 7, '2024-0%2-01', '08:00:00', 'LIBERADO %2', 7, "
                                     "'2024-0%2-02', '08:00:00', 'F')")
                          .arg(i > 1 ? QStringLiteral(",") : QString())
                          .arg(i);
        executar(QStringLiteral("INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, SPS, "
                                "SIT_REG) VALUES (208, 'FORN 208', 4, 3, 'J', '8', 835, 'E');"
                                "INSERT INTO SIS_RS_FORNECEDOR_FIN (CRS, PAFCF, SIT_REG) VALUES (208, 'A', 'E');"
                                "INSERT INTO SIS_RS_FORNECEDOR_FIN_NOTIFICADO (CRS, OBS_NOTIFICA, CF_NTF, DT_INI, "
                                "HR_INI, OBS_LIBERAR, CF_DNT, DT_FIN, HR_FIN, SIT_REG) VALUES ")
                 + linhas + u';');
        auto t = abrirComFornecedor(kNotificar, 208);
        QVERIFY2(Servicos::atual().mensagens.textos().isEmpty(),
                 qPrintable(Servicos::atual().mensagens.textos().join(u'|')));
        // Layouts give out real sizes once the window is shown. The history has to be visible
        // without switching tabs, which shows that the notify step brings its own tab to the
        // front.
        t->show();
        QVERIFY(t->GRIDNOTIFICA->isVisible());
        QCOMPARE(t->GRIDNOTIFICA->linhasDados(), 6);
        const int linha = t->GRIDNOTIFICA->rowHeight(0);
        QVERIFY(linha > 0);
        // Five of the six rows must fit; a history squeezed by the two reason boxes would show
        // fewer. The check is repeated while events run, because the final height may come after
        // show returns. The failure text gives the measured sizes.
        QTRY_VERIFY2(t->GRIDNOTIFICA->viewport()->height() >= 5 * linha,
                     qPrintable(QStringLiteral("%1 px for rows of %2 px in a screen of %3 px")
                                    .arg(t->GRIDNOTIFICA->viewport()->height())
                                    .arg(linha)
                                    .arg(t->height())));
    }

    // The history's who-and-when columns show the user's name, the day and the time whole.
    void historicoMostraQuemEQuando()
    {
        // A long name is the hard case for the column width, and the same user notifies and
        // releases, so both columns have to hold it.
        executar(QStringLiteral(
            "INSERT INTO SIS_SRS_USUARIO (CUS, NOME, SIT_REG) VALUES (41, 'MARIA APARECIDA DOS SANTOS', 'E');"
            "INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, SPS, SIT_REG) VALUES "
            "(209, 'FORN 209', 4, 3, 'J', '9', 835, 'E');"
            "INSERT INTO SIS_RS_FORNECEDOR_FIN (CRS, PAFCF, SIT_REG) VALUES (209, 'A', 'E');"
            "INSERT INTO SIS_RS_FORNECEDOR_FIN_NOTIFICADO (CRS, OBS_NOTIFICA, CF_NTF, DT_INI, HR_INI, OBS_LIBERAR, "
            "CF_DNT, DT_FIN, HR_FIN, SIT_REG) VALUES (209, 'MOTIVO', 41, '2024-05-01', '08:15:00', 'LIBERADO', 41, "
            "'2024-05-20', '17:45:30', 'F');"));
        auto t = abrirComFornecedor(kNotificar, 209);
        QVERIFY2(Servicos::atual().mensagens.textos().isEmpty(),
                 qPrintable(Servicos::atual().mensagens.textos().join(u'|')));
        t->show();
        const ui::Grade *g = t->GRIDNOTIFICA;
        QCOMPARE(g->linhasDados(), 1);
        // Column 2 is for the notification and column 4 for the release. Each joins name, day and
        // time with hyphens, the day turned from 2024-05-01 into 01/05/2024.
        QCOMPARE(g->texto(1, 2), QStringLiteral("MARIA APARECIDA DOS SANTOS-01/05/2024-08:15:00"));
        QCOMPARE(g->texto(1, 4), QStringLiteral("MARIA APARECIDA DOS SANTOS-20/05/2024-17:45:30"));
        // Qt keeps the style's focus margin plus one pixel free on each side of a cell's text, and
        // one more pixel is added for the grid line. With a style margin of 2 that makes 2 * (2 +
        // 1) + 1 = 7 pixels on top of the text width; without them a text could fit on paper and
        // still be cut.
        const int margem = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1) + 1;
        for (int c : {2, 4})
            QVERIFY2(g->fontMetrics().horizontalAdvance(g->texto(1, c)) + margem <= g->columnWidth(c),
                     qPrintable(g->texto(0, c)));
    }

    // Status lights of the supplier panel.
    // The buttons under the captions the screen gives them.
    void legendasDosBotoes()
    {
        // The screen is built but INICIAR_TELA is not called, so the captions must be in place
        // once the constructor has run. Object names are case-sensitive, which is why BtSalvar is
        // written differently from the BTSALVAR of the button list. The "&" marks the shortcut
        // letter and is part of the text compared.
        Tela t(sessao());
        const std::pair<const char *, const char *> botoes[] = {
            {"BTAJUDA", "AJUDA"},       {"BTCancel", "&Cancelar"},       {"BTSAIR", "&Sair"},
            {"BtSalvar", "&Salvar"},    {"BtAlterar", "&Alterar"},       {"BtExcluir", "&Excluir"},
            {"BTNOTIFICAR", "&Notificar"}, {"BTDESNOTIFICAR", "&LIBERAR"}};
        for (const auto &[nome, legenda] : botoes) {
            auto *b = t.findChild<QPushButton *>(QString::fromLatin1(nome));
            QVERIFY2(b, nome);
            QCOMPARE(b->text(), QString::fromUtf8(legenda));
        }
    }

    // Supplier 204 stands at 840, so the number label and two of the lights have known values.
    // Colours are taken from each light's palette, which needs no painted window.
    void painelDeStatus()
    {
        auto t = abrirComFornecedor(QStringLiteral("CONSULTAR FINANCEIRO DO FORNECEDOR"), 204);
        QCOMPARE(t->LBLSPS->text(), QStringLiteral("840"));
        QCOMPARE(t->luzes[0]->palette().color(QPalette::Window), QColor(0, 192, 0));
        QCOMPARE(t->luzes[5]->palette().color(QPalette::Window), QColor(255, 0, 0));
    }
    // What the screen shows and where: its place and size with the step list and
    // help line in their frame, the payment types of a kept record, the
    // observation box, a failed check in the information box.
    void comoATelaSeMostra_data()
    {
        // The text in caso picks the branches in the slot and ends up in the caption passed to
        // retratar, so a new case needs both a row here and a branch there.
        QTest::addColumn<QString>("caso");
        QTest::newRow("place at the start") << "lugar inicio";
        QTest::newRow("place of a record") << "lugar registro";
        QTest::newRow("payment types of a kept record") << "tipos";
        QTest::newRow("observation box") << "observacao";
        QTest::newRow("a failed check") << "conferencia";
    }
    void comoATelaSeMostra()
    {
        QFETCH(QString, caso);
        // A fixed area of 1024 by 768 makes place and size independent of the machine's own
        // monitor. It is a global setting, so it is undone at the end.
        ui::fixarAreaDisponivel(QRect(0, 0, 1024, 768));
        const teste::MolduraDeDesktop desktop;
        std::unique_ptr<Tela> t;
        if (caso == u"lugar inicio") {
            t = std::make_unique<Tela>(sessao());
            t->INICIAR_TELA();
        } else if (caso == u"tipos") {
            // The list of types is checked on a kept record, so this case opens supplier 201 for
            // maintenance while the others use a start screen or an inclusion.
            t = abrirComFornecedor(kManter, 201);
            QCOMPARE(t->LBLPROCESSO, QStringLiteral("SEL"));
        } else {
            // Three of the cases come through here with the same supplier, and none of them saves
            // the inclusion, so INSERT IGNORE lets the second and third use the row already there.
            executar(QStringLiteral(
                "INSERT IGNORE INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, SPS, SIT_REG) "
                "VALUES (230, 'FORN 230', 4, 3, 'J', '30', 834, 'E');"));
            t = abrirComFornecedor(kIncluir, 230);
            QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        }
        t->show();
        Servicos::atual().mensagens.limpar();
        if (caso.startsWith(u"lugar")) {
            // Settling one layout can post requests for those around it, so several rounds are
            // sent. Passing the event type leaves other waiting events alone.
            for (int i = 0; i < 10; ++i)
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            // The screen has to sit in the corner of the area, be no smaller than 12000 by 9000
            // twips, which is 800 by 600 pixels at 96 dots per inch, and still fit inside 1024 by
            // 768.
            QCOMPARE(teste::naTela(t.get()).topLeft(), QPoint(0, 0));
            QVERIFY(t->width() >= ui::Grade::twipsParaPixels(12000));
            QVERIFY(t->height() >= ui::Grade::twipsParaPixels(9000));
            QVERIFY(QRect(0, 0, 1024, 768).contains(teste::naTela(t.get())));
            QVERIFY(t->FRAOPCAO->isAncestorOf(t->CMBSEL));
            QVERIFY(t->FRAOPCAO->isAncestorOf(t->LBLAJUDA));
            // An empty result means that no button lies out of view; otherwise the text is used as
            // the failure message.
            const QString fora = teste::botaoForaDeVista(t.get());
            QVERIFY2(fora.isEmpty(), qPrintable(fora));
        } else if (caso == u"tipos") {
            // The expected list comes from the type table, live rows marked for registers, in
            // alphabetical order. Both sides must show exactly these entries in this order.
            const QStringList esperados =
                valor(QStringLiteral("SELECT GROUP_CONCAT(TIPO_OPFI ORDER BY TIPO_OPFI SEPARATOR '|') FROM "
                                     "FINZTR_OPFI_TIPO WHERE SELR = 'S' AND SIT_REG = 'E'"))
                    .split(u'|');
            // A known type has to be among them. Otherwise an empty result would be accepted as
            // the expected list and the comparison would say little.
            QVERIFY(esperados.contains(QStringLiteral("DESCONTO PROMOCIONAL")));
            for (const SeletorOperacao *s : {t->COM, t->SERV}) {
                QStringList itens;
                for (int i = 0; i < s->CMBTIPO_OPFI->count(); ++i)
                    itens << s->CMBTIPO_OPFI->itemText(i);
                QCOMPARE(itens, esperados);
            }
        } else if (caso == u"observacao") {
            QVERIFY(t->TXTOBS->toolTip().isEmpty());
        } else if (caso == u"conferencia") {
            // On inclusion Save is hidden until a services type is chosen, and with nothing filled
            // in it would not appear. It is shown by hand so that the first check of an empty form
            // can be reached: the credit position, which also gets the focus.
            t->botao(ui::Tela::Botao::BTSALVAR)->show();
            t->botao(ui::Tela::Botao::BTSALVAR)->click();
            const auto &vistas = Servicos::atual().mensagens.vistas();
            // QCOMPARE wants the same type on both sides, hence the size_t around the 1.
            QCOMPARE(vistas.size(), size_t(1));
            QCOMPARE(vistas[0].texto,
                     QStringLiteral("É Obrigatório Informar A POSIÇÃO DE CREDITO DO FATURAMENTO DO FORNECEDOR !"));
            QCOMPARE(vistas[0].titulo, QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"));
            QCOMPARE(vistas[0].icone, ui::Mensagens::Icone::Informacao);
            QCOMPARE(t->focusWidget(), t->CMBPOSICAOCREDITO);
        }
        teste::retratar(*t, QStringLiteral("ficha do fornecedor ") + caso);
        // The screen is destroyed while the fixed area still applies, and the area is given back
        // afterwards, so a later case does not inherit it.
        t.reset();
        ui::fixarAreaDisponivel(std::nullopt);
    }
};

// The macro supplies the program's main for this class. The include after it is needed because a
// Q_OBJECT class declared in a .cpp must have its moc code compiled in the same file, after the
// class.
ARV_TEST_MAIN(tst_FinanceiroFrmCadastroFornecedorFin)
#include "tst_financeiro_frmcadastro_fornecedor_fin.moc"
