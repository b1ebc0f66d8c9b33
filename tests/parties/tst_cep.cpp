/*
 * Exercises the postal-code registry against a live test database. It first calls the import,
 * save, delete, check and search functions directly, then drives the SIS_FRMCEP screen through its
 * widgets. Most tests seed rows with literal SQL, act, and then read the tables back over a
 * separate connection, so they judge what was stored and not what the code reports. Messages, the
 * request to end the program and the error log are read from shared services and tables, which is
 * why init empties the working tables and the services before each run. The database behind the
 * import and the documentation database are not emptied there, so tests that write to them clean
 * up or overwrite by themselves.
 */
#include "parties/cep_dados.h"
#include "parties/receptores.h"
#include "parties/sis_frmcep.h"

#include "core/db/conexao.h"
#include "core/db/falha_passo.h"
#include "core/db/gravacao.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/area_tela.h"

#include "../support/registro_teste.h"
#include "../support/teste_main.h"
#include "../support/tela_teste.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <optional>

using namespace arv;
using arv::teste::escolher;
using arv::teste::valor;
using namespace arv::partes;
using arv::teste::BancoTeste;
using arv::teste::Servicos;

namespace {

// Reads over a connection of its own, opened for this one call. It therefore sees what the tested
// code committed, not what is still pending on another connection.
db::Resultado ler(const QString &sql, const db::Parametros &p = {})
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    return c.consultar(sql, p);
}

// Shorthand for a script on the main test database. The text goes through as it is, with or
// without a closing semicolon; callers do both.
void sql(const QString &texto) { BancoTeste::atual().executarScript(QStringLiteral("arventis"), texto); }

// An opener with an address, as the party registries are.
class AberturaTeste final : public ReceptorCep {
public:
    // Keeps the key instead of loading an address, so a test can tell "handed back once" from
    // "handed back twice" and from "not handed back".
    void MOSTRAR_CEP(qint32 idCep) override { recebidos.append(idCep); }
    // Keys in order of arrival. An empty list is the proof that the screen returned nothing.
    QList<qint32> recebidos;
};

} // namespace

// Qt Test runs the private slots as tests and feeds each one the rows of the slot with the same
// name plus "_data". Helpers such as enderecosBase stand outside the slots section so that they
// are not taken for tests.
class tst_Cep : public QObject {
    Q_OBJECT

private:
    // One session shared by all the screens built here. Init does not renew it, so a test must not
    // leave state in it.
    db::Sessao sessao_;

    // Fixed cities and districts the tests refer to by key. Two cities are called PALMAS, in
    // states 17 and 41, and CENTRO exists in two cities, so code that looks up by name alone can
    // be caught taking the wrong row. District 1 is CENTRO of CAMPINAS (3509502), the one most
    // postal rows below point to.
    void enderecosBase()
    {
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
            "INSERT INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES "
            " (3550308, 'SAO PAULO', 35, 'E'), (3509502, 'CAMPINAS', 35, 'E'), (1721000, 'PALMAS', 17, 'E'),"
            " (4118204, 'PALMAS', 41, 'E');"
            "INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun, SIT_REG) VALUES (1, 'CENTRO', 3509502, 'E'),"
            " (2, 'CENTRO', 3550308, 'E'), (3, 'MOEMA', 3550308, 'E');"));
    }

private Q_SLOTS:
    // Runs before each test and before each data row of a test, so rows of one table do not see
    // each other's inserts and may reuse the same fixed keys.
    void init()
    {
        // The tables are emptied before enderecosBase inserts its fixed keys again. ZTR_UF is not
        // in the list: a test that changes a state has to put it back itself.
        BancoTeste::atual().limpar(QStringLiteral("arventis"),
                                   {QStringLiteral("ZTR_CEP"), QStringLiteral("ZTR_CEP_GDUSER"),
                                    QStringLiteral("ZTR_CEP_FAIXANR"), QStringLiteral("ZTR_CEP_LADO"),
                                    QStringLiteral("ZTR_BAIRRO"), QStringLiteral("ZTR_CIDADE")});
        enderecosBase();
        // Drops the messages and other service state of the run before, since many tests compare
        // the full list of messages seen.
        Servicos::atual().limpar();
    }

    // --- import from the postal-code database ---
    void importa_data()
    {
        // An empty mensagem means that no notice may come back. When importado is false the
        // address columns stay empty, because the test ends before it reads them.
        QTest::addColumn<QString>("cep");
        QTest::addColumn<bool>("importado");
        QTest::addColumn<QString>("endereco");
        QTest::addColumn<QString>("clg");
        QTest::addColumn<QString>("bairro");
        QTest::addColumn<QString>("cidade");
        QTest::addColumn<QString>("mensagem");
        // Compared character by character with the notice, so its odd spacing and spelling are
        // part of the expectation.
        const QString cidadeUnica = QStringLiteral(
            "ESTE CEP TRATA SE DE UM CEP ESPECIFICO DE CIDADE FERNANDO PRESTES Por Favor Utilizise do Processo de "
            "Cadastro de Cep ,antes cadastre o Bairro da Cidade e Faca o cadastro do CEP");
        // BELA VISTA is not among the base districts, so the import has to create it under city
        // 3550308 before it can link the code to it.
        QTest::newRow("street of sp, new district") << "01310-100" << true << "PAULISTA" << "2" << "BELA VISTA"
                                                    << "3550308" << QString();
        // CENTRO of 3509502 is already there with key 1. The count at the end of importa would be
        // 2 if the import added its own copy.
        QTest::newRow("district of the same city reused") << "13015-100" << true << "BARAO DE JAGUARA" << "1"
                                                          << "CENTRO" << "3509502" << QString();
        // City 5208707 is not in enderecosBase, so this code cannot come from the cities seeded
        // there.
        QTest::newRow("state go has its own table") << "74003-010" << true << "GOIAS" << "2" << "SETOR CENTRAL"
                                                    << "5208707" << QString();
        // The name PALMAS fits both 1721000 and 4118204. The state of the postal data has to
        // decide, or the district would land in the wrong city.
        QTest::newRow("city found by name and state") << "77001-002" << true << "JK" << "2" << "PLANO DIRETOR SUL"
                                                      << "1721000" << QString();
        // The index holds states in lower case; one in capitals is no state.
        QTest::newRow("state in capitals imports no row")
            << "20041-000" << false << QString() << QString() << QString() << QString() << QString();
        // The base's cities have no state column: a city is found by its name alone.
        QTest::newRow("city found by name alone") << "65010-000" << true << "GRANDE"
                                                  << "1"
                                                  << "CENTRO"
                                                  << "2111300" << QString();
        // The seeded row has a null street, a null district and a city that is not registered. The
        // import still stores it, with "N" for street and district, "0" for the street kind and a
        // district under city 0.
        QTest::newRow("no street or district gives N") << "30140-000" << true << "N" << "0" << "N" << "0"
                                                       << QString();
        // The one row that fails with a notice; the other failures in this table are silent.
        QTest::newRow("city-wide code is never imported") << "17380-000" << false << QString() << QString()
                                                          << QString() << QString() << cidadeUnica;
        QTest::newRow("unknown prefix") << "99999-999" << false << QString() << QString() << QString() << QString()
                                        << QString();
        // The text has the full length of a code but still holds mask placeholders, so a check on
        // length would let it through.
        QTest::newRow("half-typed code") << "0131_-___" << false << QString() << QString() << QString() << QString()
                                         << QString();
    }
    // Seeds the source database, imports one code and compares the return value, the notice and
    // the stored row with the expected columns.
    void importa()
    {
        QFETCH(QString, cep);
        QFETCH(bool, importado);
        QFETCH(QString, endereco);
        QFETCH(QString, clg);
        QFETCH(QString, bairro);
        QFETCH(QString, cidade);
        QFETCH(QString, mensagem);
        // Init does not touch this database, so the script deletes its own codes before inserting
        // them and can run again for each data row. The two cities use INSERT IGNORE instead,
        // because they remain from the row before.
        BancoTeste::atual().executarScript(
            QStringLiteral("cep"),
            QStringLiteral(
                "DELETE FROM cep_log_index WHERE cep5 IN ('20041', '30140', '65010');"
                "DELETE FROM RJ WHERE cep = '20041-000'; DELETE FROM MG WHERE cep = '30140-000';"
                "DELETE FROM MA WHERE cep = '65010-000';"
                "INSERT IGNORE INTO ZTR_CIDADE (cMun, MUNICIPIO, UF) VALUES (2111300, 'SAO LUIS', NULL);"
                "INSERT INTO cep_log_index (cep5, UF) VALUES ('65010', 'ma');"
                "INSERT INTO MA (cep, LOGRADOURO, Tp_Logradouro, cidade, BAIRRO) VALUES "
                " ('65010-000', 'GRANDE', 'RUA', 'SAO LUIS', 'CENTRO');"
                "INSERT IGNORE INTO ZTR_CIDADE (cMun, MUNICIPIO, UF) VALUES (3304557, 'RIO DE JANEIRO', 'RJ');"
                "INSERT INTO cep_log_index (cep5, UF) VALUES ('20041', 'RJ'), ('30140', 'mg');"
                "INSERT INTO RJ (cep, LOGRADOURO, Tp_Logradouro, cidade, BAIRRO) VALUES "
                " ('20041-000', 'PRIMEIRO DE MARCO', 'RUA', 'RIO DE JANEIRO', 'CENTRO');"
                "INSERT INTO MG (cep, LOGRADOURO, Tp_Logradouro, cidade, BAIRRO) VALUES "
                " ('30140-000', NULL, 'BECO', 'CIDADE SEM CADASTRO', NULL);"));

        // The result carries a flag and an optional notice. Both are compared, since "not
        // imported" may come with a reason or without one.
        const db::ComAviso<bool> r = CONSULTAR_CEP(cep);
        QCOMPARE(r.valor, importado);
        QCOMPARE(r.aviso ? r.aviso->texto : QString(), mensagem);
        // The LEFT JOIN keeps the postal row even when its district is missing. A broken link then
        // shows as a wrong district below and not as a code that was not imported.
        const db::Resultado linhas = ler(QStringLiteral("SELECT C.ENDERECO, C.CLG, C.IDtCEP, C.SIT_REG, C.SPS, B.BAIRRO, B.cMun FROM ZTR_CEP C "
                                                        "LEFT JOIN ZTR_BAIRRO B ON B.cBAIRRO = C.cBAIRRO WHERE C.CEP = ?"),
                                         {cep});
        // For a refused code the proof is that no row exists at all. The checks further down need
        // a first row, so the test has to stop here.
        if (!importado) {
            QVERIFY(linhas.vazio());
            return;
        }
        // Must come before primeira(): it rules out an empty result and also a code stored twice.
        QCOMPARE(linhas.linhas(), 1);
        const db::Linha &l = linhas.primeira();
        QCOMPARE(l.texto(u"ENDERECO"), endereco);
        QCOMPARE(l.texto(u"CLG"), clg);
        QCOMPARE(l.texto(u"BAIRRO"), bairro);
        QCOMPARE(l.texto(u"cMun"), cidade);
        // Each imported row gets type 1 and status E, whatever the source table was.
        QCOMPARE(l.texto(u"IDtCEP"), QStringLiteral("1"));
        QCOMPARE(l.texto(u"SIT_REG"), QStringLiteral("E"));
        // Asks for a real null, which an empty text would not satisfy. Codes saved through
        // GRAVAR_ZTR_CEP carry 806 in this column instead, as gravaPorModelo shows.
        QVERIFY(l.nulo(u"SPS"));
        // A district is one row per name and city.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM ZTR_BAIRRO WHERE BAIRRO = ? AND cMun = ?"),
                       {bairro, cidade.toInt()}),
                 QStringLiteral("1"));
    }

    // A code another workstation imported a moment before is registered: told
    // found, without a second row for it.
    void importaJaImportadoPorOutro()
    {
        // The first call plays the other workstation and does the import. The second one then
        // meets a row that is already there.
        QVERIFY(CONSULTAR_CEP(QStringLiteral("01310-100")).valor);
        const db::ComAviso<bool> r = CONSULTAR_CEP(QStringLiteral("01310-100"));
        QVERIFY(r.valor);
        // Finding the code registered is a plain success: true, and no notice for the user.
        QVERIFY(!r.aviso);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM ZTR_CEP WHERE CEP = '01310-100'")), QStringLiteral("1"));
    }

    // --- save per model, delete ---
    void gravaPorModelo_data()
    {
        // Tabela names the model table that should get a row. Left empty, the type must write no
        // model row in any of the three tables.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("street: no model") << "1" << QString() << QString() << QString();
        // Types 2 and 3 write to the same table and differ in the CEP_LADO value, so the value has
        // to be checked as well as the table.
        QTest::newRow("even side") << "2" << "ZTR_CEP_LADO" << "CEP_LADO" << "PAR";
        QTest::newRow("odd side") << "3" << "ZTR_CEP_LADO" << "CEP_LADO" << "IMPAR";
        QTest::newRow("city-wide: no model") << "4" << QString() << QString() << QString();
        QTest::newRow("large user") << "5" << "ZTR_CEP_GDUSER" << "USUARIO" << "SHOPPING CENTRAL";
        // Coluna may be an expression, as it is pasted into the SELECT as text. With 100 as first
        // and 200 as last number the row reads 100/100/200: the first number is stored in two
        // columns.
        QTest::newRow("number range") << "6" << "ZTR_CEP_FAIXANR"
                                      << "CONCAT(NR_MAIORQ, '/', NR_MAIORQMENORQ, '/', NR_MENORQ)" << "100/100/200";
    }
    // Takes one type through its whole life: saved as new, changed to type 1, then deleted, with
    // the tables read after each step.
    void gravaPorModelo()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, tabela);
        QFETCH(QString, coluna);
        QFETCH(QString, esperado);
        // The record carries the fields of the large user, the side and the number range together.
        // The type alone must choose what is stored: with type 1 the name and the numbers are
        // filled in and still no model row may appear.
        DadosCep d;
        d.cep = QStringLiteral("13015-950");
        d.idtCep = tipo;
        d.clg = QStringLiteral("1");
        d.endereco = QStringLiteral("GLICERIO");
        d.cBairro = QStringLiteral("1");
        d.homologado = true;
        d.usuario = QStringLiteral("SHOPPING CENTRAL");
        d.cce = QStringLiteral("3");
        d.numeroInicial = QStringLiteral("100");
        d.numeroFinal = QStringLiteral("200");
        // Key 0 asks for a new row and the returned value is the key it got. The same function
        // with a key above 0 changes that row, as done below.
        const qint32 id = GRAVAR_ZTR_CEP(d, 0).valor;
        QVERIFY(id > 0);
        // The new postal row has status E although homologado is true; the user's homologation
        // shows in the model row, which is looked up with status U further down.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(IDtCEP, '/', SPS, '/', SIT_REG, '/', CEP) FROM ZTR_CEP "
                                      "WHERE IDcep = ?"),
                       {id}),
                 tipo + QStringLiteral("/806/E/13015-950"));
        // Adds up the rows in the three model tables, so a row written to a wrong table is noticed
        // as well as a missing one.
        int modelos = 0;
        for (const QString &t : {QStringLiteral("ZTR_CEP_GDUSER"), QStringLiteral("ZTR_CEP_FAIXANR"),
                                 QStringLiteral("ZTR_CEP_LADO")})
            modelos += valor(QStringLiteral("SELECT COUNT(*) FROM ") + t + QStringLiteral(" WHERE IDCEP = ?"), {id})
                           .toInt();
        QCOMPARE(modelos, tabela.isEmpty() ? 0 : 1);
        // Reads the value from the expected table. Types without a model have no table name to
        // build the query from.
        if (!tabela.isEmpty())
            QCOMPARE(valor(QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM ") + tabela
                               + QStringLiteral(" WHERE IDCEP = ? AND SIT_REG = 'U'"),
                           {id}),
                     esperado);

        // A change keeps the code and SPS, takes the user's homologation, and
        // leaves the model of the new type only.
        d.cep = QStringLiteral("99999-999");
        // Type 1 has no model, so the row that the first save wrote in the model table must go.
        d.idtCep = QStringLiteral("1");
        d.homologado = false;
        // A change returns the key it was given. The code 99999-999 set above is ignored: the next
        // query still finds 13015-950.
        QCOMPARE(GRAVAR_ZTR_CEP(d, id).valor, id);
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT(IDtCEP, '/', SPS, '/', SIT_REG, '/', CEP) FROM ZTR_CEP "
                                      "WHERE IDcep = ?"),
                       {id}),
                 QStringLiteral("1/806/E/13015-950"));
        // Had the old model row stayed, the code would be of type 1 and still have, say, a side in
        // ZTR_CEP_LADO.
        if (!tabela.isEmpty())
            QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabela + QStringLiteral(" WHERE IDCEP = ?"), {id}),
                     QStringLiteral("0"));

        // The returned check is not looked at here; the missing row is the evidence. Refused
        // deletes have their own tests below.
        excluirCep(id);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM ZTR_CEP WHERE IDcep = ?"), {id}), QStringLiteral("0"));
    }

    // A writer of the save that fails names itself, for the screen to record the
    // failure under its tag; nothing of the save stays.
    void falhaDoEscritor_data()
    {
        // Type 1 fails on the postal table itself. The other types fail on their model table, so
        // they show that whatever the save did to ZTR_CEP is undone too.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<int>("procedimento");
        QTest::addColumn<QString>("nome");
        QTest::newRow("cep") << "1" << "ZTR_CEP" << 26 << "GRAVAR_ZTR_CEP";
        QTest::newRow("lado par") << "2" << "ZTR_CEP_LADO" << 55 << "GRAVAR_CEP_LADO";
        QTest::newRow("lado impar") << "3" << "ZTR_CEP_LADO" << 55 << "GRAVAR_CEP_LADO";
        QTest::newRow("grande usuario") << "5" << "ZTR_CEP_GDUSER" << 52 << "GRAVAR_CEP_GDUSER";
        QTest::newRow("faixa") << "6" << "ZTR_CEP_FAIXANR" << 54 << "GRAVAR_CEPFAIXANR";
    }
    // Makes one table refuse the insert, catches the exception the save throws and compares the
    // writer it names.
    void falhaDoEscritor()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, tabela);
        QFETCH(int, procedimento);
        QFETCH(QString, nome);
        DadosCep d;
        d.cep = QStringLiteral("13015-951");
        d.idtCep = tipo;
        d.clg = QStringLiteral("1");
        d.endereco = QStringLiteral("GLICERIO");
        d.cBairro = QStringLiteral("1");
        d.usuario = QStringLiteral("SHOPPING CENTRAL");
        d.numeroInicial = QStringLiteral("100");
        d.numeroFinal = QStringLiteral("200");
        // Stays empty when the save does not throw, which lets the test tell "no failure" from
        // "failure with wrong details".
        std::optional<db::FalhaDoPasso> falha;
        {
            // The table refuses inserts while this object lives. The inner block ends it before
            // the checks, so nothing after the save is affected.
            const teste::FalhaNaTabela gatilho(QStringLiteral("arventis"), tabela, QStringLiteral("INSERT"));
            try {
                GRAVAR_ZTR_CEP(d, 0);
            } catch (const db::FalhaDoPasso &f) {
                // Copied out, because the caught object is gone once the handler ends and the
                // checks come after it.
                falha = f;
            }
        }
        QVERIFY(falha);
        // The form number is the same for each writer; the procedure number and the name tell them
        // apart.
        QCOMPARE(falha->formulario, 134);
        QCOMPARE(falha->procedimento, procedimento);
        QCOMPARE(falha->nome, nome);
        // After the failure no postal row with this code may remain, whichever table refused the
        // insert.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM ZTR_CEP WHERE CEP = ?"), {d.cep}), QStringLiteral("0"));
    }

    // The screen records the postal row's failure under its writer's tag and ends.
    void falhaDoEscritorNaTela()
    {
        // The row has type 4, which has no model table, so the save in this test can fail on the
        // UPDATE of ZTR_CEP.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
            "INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES "
            " (82, '17381-000', 4, 2, 'TERCEIRA', 1, 'E');"));
        // The registry is opened under its own title and without an opener, so it starts at its
        // action list and not in the search.
        SIS_FRMCEP tela(sessao_, SIS_FRMCEP::tituloProprio(), nullptr);
        escolher(tela.CMBSEL, QStringLiteral("ECEP-MANUTENÇÃO DO CEP"));
        tela.TXTPESQUISA->setText(QStringLiteral("TERCEIRA"));
        // Called directly instead of pressing Enter in the search box; estiloDaPesquisa covers the
        // keys.
        tela.CARREGAR_GRIDCEP();
        // Data rows of the grid count from 1. The current row has to be set first, as
        // GRIDDADOS_Click takes no argument to say which row was meant.
        tela.GRIDDADOS->definirLinhaAtual(1);
        tela.GRIDDADOS_Click();
        tela.botao(ui::Tela::Botao::BtAlterar)->click();
        // No real focus change happens in this test, so the check made on leaving the code box is
        // run by hand, as it would be before a user reaches the address.
        tela.MSKCEP_LostFocus();
        tela.TXTENDERECO->setText(QStringLiteral("TERCEIRA AVENIDA"));
        // Empties the log just before the step under test, so the single row expected below can
        // come from nothing but the save.
        teste::limparRegistroErros();
        {
            // Blocks updates and not inserts, because an existing row is being changed.
            const teste::FalhaNaTabela gatilho(QStringLiteral("arventis"), QStringLiteral("ZTR_CEP"),
                                               QStringLiteral("UPDATE"));
            tela.botao(ui::Tela::Botao::BTSALVAR)->click();
        }
        // A failed write does not leave the screen open for another try: the request to end the
        // program must be on record.
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        // The code is built from the numbers that falhaDoEscritor checks: form 134 gives 0134 and
        // procedure 26 gives 00026.
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), QStringLiteral("S-0134-00026"));
        QCOMPARE(r.primeira().texto(u"ERRO"), QStringLiteral("GRAVAR_ZTR_CEP"));
        // The typed text TERCEIRA AVENIDA did not reach the table, so the old address stands.
        QCOMPARE(valor(QStringLiteral("SELECT ENDERECO FROM ZTR_CEP WHERE IDcep = 82")), QStringLiteral("TERCEIRA"));
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral("DELETE FROM ZTR_CEP WHERE IDcep = 82;"));
    }

    // The change lays out the frame of the record's type as the type choice does: a
    // failing type read is recorded under that choice's tag, not the layout's.
    void quadroDoTipoNaAlteracaoComEtiquetaPropria()
    {
        // Type 4 again, picked through the search like a user would, so that the screen holds a
        // complete record before the type table goes away.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
            "INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES "
            " (83, '17382-000', 4, 2, 'QUARTA', 1, 'E');"));
        SIS_FRMCEP tela(sessao_, SIS_FRMCEP::tituloProprio(), nullptr);
        escolher(tela.CMBSEL, QStringLiteral("ECEP-MANUTENÇÃO DO CEP"));
        tela.TXTPESQUISA->setText(QStringLiteral("QUARTA"));
        tela.CARREGAR_GRIDCEP();
        tela.GRIDDADOS->definirLinhaAtual(1);
        tela.GRIDDADOS_Click();
        // The pick itself has to succeed. The type table is renamed after this point, so the
        // failure belongs to the click on the change button.
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("SEL"));
        teste::limparRegistroErros();
        // Renaming makes the next read of the type table fail as a real database error, without
        // any hook in the tested code.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("RENAME TABLE ZTR_CEP_IDTIPO TO tst_cep_tipo_fora;"));
        tela.botao(ui::Tela::Botao::BtAlterar)->click();
        // Renamed back before the first check. A failed QCOMPARE leaves the function at once, and
        // the table would then be missing for the tests that follow.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("RENAME TABLE tst_cep_tipo_fora TO ZTR_CEP_IDTIPO;"));
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        // Code and name are compared as one pair, so a failure prints both and shows which
        // procedure was blamed instead.
        QCOMPARE((QStringList{r.primeira().texto(u"COD_ERRO"), r.primeira().texto(u"ERRO")}),
                 (QStringList{QStringLiteral("S-0134-00051"), QStringLiteral("CMBTIPOCEP_Click")}));
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral("DELETE FROM ZTR_CEP WHERE IDcep = 83;"));
    }

    // The save checks the new code again, under lock: a code that a live row got
    // since the screen's check is refused, not stored twice; a change of a row
    // removed meanwhile is refused too.
    void codigoNovoConferidoNaGravacao()
    {
        // No district and no street kind are given. For type 1 the code alone makes a duplicate,
        // so they are not needed here.
        DadosCep d;
        d.cep = QStringLiteral("13015-970");
        d.idtCep = QStringLiteral("1");
        d.endereco = QStringLiteral("RUA UM");
        // Keeps the key because the refusal below has to name this very row at the end of its
        // text.
        const qint32 id = GRAVAR_ZTR_CEP(d, 0).valor;
        QVERIFY(id > 0);
        // The same record is saved as new again, with no check in between. The value 0 and the
        // notice mean that nothing was written.
        const db::ComAviso<qint32> segunda = GRAVAR_ZTR_CEP(d, 0);
        QCOMPARE(segunda.valor, 0);
        QCOMPARE(segunda.aviso->texto, QStringLiteral("O CEP INFORMADO JA POSSUI CADASTRO FAVOR VERIFICAR ,PARA ATUALIZAR "
                                                      "UTILIZE MANUTENÇAO >> IDCEP ")
                                           + QString::number(id));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM ZTR_CEP WHERE CEP = '13015-970'")), QStringLiteral("1"));
        excluirCep(id);
        // Changing a row that is gone gives the notice for a deleted record. The count after it
        // shows that the change did not turn into an insert.
        QCOMPARE(GRAVAR_ZTR_CEP(d, id).aviso->texto, db::avisoRegistroExcluido().texto);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM ZTR_CEP WHERE CEP = '13015-970'")), QStringLiteral("0"));
    }

    // The check under lock sees a homologated code as registered too, as the
    // screen's own check does: the code is not stored a second time beside it.
    void codigoHomologadoConferidoNaGravacao_data()
    {
        // The two statuses a homologated row can have. Status E is covered by
        // codigoNovoConferidoNaGravacao above.
        QTest::addColumn<QString>("situacao");
        QTest::newRow("homologated by a user") << QStringLiteral("U");
        QTest::newRow("homologated by the system") << QStringLiteral("H");
    }
    // Seeds a homologated row by SQL and then tries to save the same code as new.
    void codigoHomologadoConferidoNaGravacao()
    {
        QFETCH(QString, situacao);
        // Key 71 is fixed by hand because the expected notice ends with it. The status of the data
        // row replaces %1.
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES "
                           "(71, '13015-971', 1, 1, 'RUA UM', 1, '%1');")
                .arg(situacao));
        DadosCep d;
        d.cep = QStringLiteral("13015-971");
        d.idtCep = QStringLiteral("1");
        d.endereco = QStringLiteral("RUA UM");
        // The record leaves district and street kind empty while the stored row has both. It is
        // still a duplicate, as type 1 is matched by its code.
        const db::ComAviso<qint32> r = GRAVAR_ZTR_CEP(d, 0);
        QCOMPARE(r.valor, 0);
        // Checked before the text is read from it, since a missing notice could not be
        // dereferenced.
        QVERIFY(r.aviso);
        QCOMPARE(r.aviso->texto, QStringLiteral("O CEP INFORMADO JA POSSUI CADASTRO FAVOR VERIFICAR ,PARA ATUALIZAR "
                                                "UTILIZE MANUTENÇAO >> IDCEP 71"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM ZTR_CEP WHERE CEP = '13015-971'")), QStringLiteral("1"));
    }

    // Under lock the save keeps the same street rule: a city-wide code with no
    // district matches no earlier row.
    void ruaSemBairroNaGravacao()
    {
        // Type 4 is the city-wide code, which several streets may share, so a duplicate is judged
        // by the address and not by the code alone.
        DadosCep d;
        d.cep = QStringLiteral("17380-010");
        d.idtCep = QStringLiteral("4");
        d.clg = QStringLiteral("1");
        d.endereco = QStringLiteral("RUA SEM BAIRRO");
        QVERIFY(GRAVAR_ZTR_CEP(d, 0).valor > 0);
        // The identical record goes in a second time, because without a district it can match
        // nothing. That gives the two rows counted next.
        const db::ComAviso<qint32> segunda = GRAVAR_ZTR_CEP(d, 0);
        QVERIFY(!segunda.aviso);
        QVERIFY(segunda.valor > 0);
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM ZTR_CEP WHERE CEP = '17380-010'")), QStringLiteral("2"));
        // With district 1 the third save is still new, as the two earlier rows have no district.
        // The fourth save equals the third in code, street, district and street kind, and is
        // refused.
        d.cBairro = QStringLiteral("1");
        QVERIFY(GRAVAR_ZTR_CEP(d, 0).valor > 0);
        QVERIFY(GRAVAR_ZTR_CEP(d, 0).aviso);
    }

    void excluirLevaOsModelos()
    {
        // Type 5 with a user name is enough to create a row in ZTR_CEP_GDUSER, the table looked at
        // after the delete.
        DadosCep d;
        d.cep = QStringLiteral("13015-960");
        d.idtCep = QStringLiteral("5");
        d.usuario = QStringLiteral("EDIFICIO");
        const qint32 id = GRAVAR_ZTR_CEP(d, 0).valor;
        // Asks the check first, as the screen would, and then deletes. An unused code of status E
        // must pass both.
        QVERIFY(CONSISTIR_EXCLUSAO_CEP(id).ok);
        excluirCep(id);
        // A model row left behind would point to a postal key that no longer exists.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM ZTR_CEP_GDUSER WHERE IDCEP = ?"), {id}), QStringLiteral("0"));
    }

    void guardaDeExclusao_data()
    {
        // Preparo is SQL that puts the code to use. The mark @id in it becomes 50, the key of the
        // seeded row.
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QString>("mensagem");
        const QString usado = QStringLiteral("O CEP INFORMADO NÃO PODE SER EXCLUIDO ,POIS O MESMO ESTA SENDO UTILIDADO "
                                             "EM CADASTRADO DE RAZAO SOCIAL-> ");
        QTest::newRow("free, not homologated") << QString() << "E" << QString();
        // Homologation by a user does not protect a row. The next case differs in status H and is
        // refused.
        QTest::newRow("free, homologated by a user") << QString() << "U" << QString();
        QTest::newRow("homologated by the system")
            << QString() << "H"
            << "O CEP INFORMADO NÃO PODE SER EXCLUIDO ,POIS TRATA SE DE CEP HOMOLOGADO PELO SISTEMA ,CEP PERTENCENTE AO "
               "BANCO DE DADOS ARVENTIS ,NÃO PERMITE A EXCLUSÃO";
        // The table has a RAZAO_SOCIAL column, so the message ends with the name found there.
        QTest::newRow("a party's address")
            << "INSERT INTO tst_cep_parte (CRS, RAZAO_SOCIAL, IDCEP) VALUES (1, 'PADARIA BOM PAO', @id)" << "E"
            << usado + QStringLiteral("PADARIA BOM PAO");
        // This table has no party name, so the message ends with the table's own name. Its column
        // is written IdCep and not IDCEP, so the match may not depend on letter case.
        QTest::newRow("a table without party name")
            << "INSERT INTO tst_cep_correio (NR, IdCep) VALUES (1, @id)" << "E" << usado + QStringLiteral("tst_cep_correio");
    }
    // Builds two small tables that refer to the code, puts it to use if the case asks for it, and
    // runs the delete check without deleting.
    void guardaDeExclusao()
    {
        QFETCH(QString, preparo);
        QFETCH(QString, situacao);
        QFETCH(QString, mensagem);
        // The tables are dropped first in case a run that stopped halfway left them behind. The
        // status is set between quotes in the INSERT, and the preparation runs after the code
        // exists.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
            "DROP TABLE IF EXISTS tst_cep_parte; DROP TABLE IF EXISTS tst_cep_correio;"
            "CREATE TABLE tst_cep_parte (CRS INT, RAZAO_SOCIAL VARCHAR(60), IDCEP INT);"
            "CREATE TABLE tst_cep_correio (NR INT, IdCep INT);"
            "INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, SIT_REG) VALUES (50, '01001-000', 1, '") + situacao
            + QStringLiteral("');") + QString(preparo).replace(QStringLiteral("@id"), QStringLiteral("50")));
        const db::Verificacao v = CONSISTIR_EXCLUSAO_CEP(50);
        // The check and its text have to agree: it passes exactly when no message is expected.
        QCOMPARE(v.ok, mensagem.isEmpty());
        QCOMPARE(v.aviso ? v.aviso->texto : QString(), mensagem);
        // These tables must not stay. A leftover row with key 50 would make a later test's delete
        // of key 50 look like a code in use.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("DROP TABLE tst_cep_parte; DROP TABLE tst_cep_correio;"));
    }

    // An address another workstation saves with the code after the screen's check
    // and before the delete: found under the code's lock, the delete is refused
    // with the check's message and removes nothing.
    void exclusaoConfereDeNovoSobTrava_data()
    {
        // Uso is the statement run between the check and the delete, the moment in which another
        // workstation could save an address.
        QTest::addColumn<QString>("uso");
        QTest::addColumn<QString>("mensagem");
        const QString usado = QStringLiteral("O CEP INFORMADO NÃO PODE SER EXCLUIDO ,POIS O MESMO ESTA SENDO UTILIDADO "
                                             "EM CADASTRADO DE RAZAO SOCIAL-> ");
        QTest::newRow("a party's address") << "INSERT INTO tst_cep_parte (CRS, RAZAO_SOCIAL, IDCEP) "
                                              "VALUES (1, 'PADARIA BOM PAO', 50)"
                                           << usado + QStringLiteral("PADARIA BOM PAO");
        QTest::newRow("a table without party name") << "INSERT INTO tst_cep_correio (NR, IdCep) VALUES (1, 50)"
                                                    << usado + QStringLiteral("tst_cep_correio");
    }
    // The same two kinds of use as in guardaDeExclusao, now appearing after the first check has
    // already passed.
    void exclusaoConfereDeNovoSobTrava()
    {
        QFETCH(QString, uso);
        QFETCH(QString, mensagem);
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
            "DROP TABLE IF EXISTS tst_cep_parte; DROP TABLE IF EXISTS tst_cep_correio;"
            "CREATE TABLE tst_cep_parte (CRS INT, RAZAO_SOCIAL VARCHAR(60), IDCEP INT);"
            "CREATE TABLE tst_cep_correio (NR INT, IdCep INT);"
            "INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, SIT_REG) VALUES (50, '01001-000', 1, 'E');"));
        // Shows that the code was free at this point, so the refusal that follows comes from the
        // second look and not from the seed data.
        QVERIFY(CONSISTIR_EXCLUSAO_CEP(50).ok);
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), uso);
        // The delete reports its own refusal through the returned check, and callers have to read
        // it: a check passed earlier is no guarantee.
        const db::Verificacao v = excluirCep(50);
        QVERIFY(!v.ok);
        QCOMPARE(v.aviso ? v.aviso->texto : QString(), mensagem);
        // A refusal after part of the work was done would show here as a missing row.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM ZTR_CEP WHERE IDcep = 50")), QStringLiteral("1"));
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("DROP TABLE tst_cep_parte; DROP TABLE tst_cep_correio;"));
    }

    void conferenciaDeCadastro_data()
    {
        // Mensagem is compared exactly, and empty stands for "accepted". In the duplicate cases
        // the text ends with the key of the row that was matched.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("cep");
        QTest::addColumn<QString>("endereco");
        QTest::addColumn<QString>("bairro");
        QTest::addColumn<QString>("clg");
        QTest::addColumn<QString>("mensagem");
        const QString sufixo = QStringLiteral("O SUFIXO DO CEP INFORMADO NÃO E VALIDO");
        const QString existe = QStringLiteral("O CEP INFORMADO JA POSSUI CADASTRO FAVOR VERIFICAR ,PARA ATUALIZAR "
                                              "UTILIZE MANUTENÇAO >> IDCEP ");
        // The suffix limits meet at 900. Type 1 accepts up to 900 and refuses 901, while type 5
        // refuses 899 and accepts from 900, so 900 fits both types.
        QTest::newRow("street suffix 900") << 1 << "13010-900" << "X" << "1" << "1" << QString();
        QTest::newRow("street suffix 901") << 1 << "13010-901" << "X" << "1" << "1" << sufixo;
        QTest::newRow("large user suffix 899") << 5 << "13010-899" << "X" << "1" << "1" << sufixo;
        QTest::newRow("large user suffix 900") << 5 << "13010-900" << "X" << "1" << "1" << QString();
        // Placeholders left in the suffix are never a code, whatever the type.
        QTest::newRow("street suffix partly typed") << 1 << "13010-9__" << "X" << "1" << "1" << sufixo;
        QTest::newRow("large user suffix partly typed") << 5 << "13010-9__" << "X" << "1" << "1" << sufixo;
        // Type 3 has no range for its suffix, so this case can be refused for nothing but the
        // placeholders.
        QTest::newRow("other type suffix partly typed") << 3 << "13010-__0" << "X" << "1" << "1" << sufixo;
        // The stored street is A and the typed one X. A street-type code is a duplicate by its
        // number, whatever the street says.
        QTest::newRow("duplicate street") << 1 << "13015-100" << "X" << "1" << "1" << existe + QStringLiteral("60");
        // The city-wide type shares its code among streets: another street or, two cases on,
        // another district makes it a new address.
        QTest::newRow("city-wide, other street") << 4 << "17380-000" << "OUTRA RUA" << "1" << "1" << QString();
        QTest::newRow("city-wide, same street") << 4 << "17380-000" << "SAO PAULO" << "1" << "1" << existe + QStringLiteral("61");
        QTest::newRow("city-wide, other district") << 4 << "17380-000" << "SAO PAULO" << "2" << "1" << QString();
        // A street matches only with a registered district and street kind, both given.
        QTest::newRow("no district given") << 4 << "17380-001" << "SEM BAIRRO" << "" << "1" << QString();
        QTest::newRow("no street kind given") << 4 << "17380-002" << "SEM TIPO" << "1" << "" << QString();
        // District 9 is written in the stored row and typed as well, but no district with that key
        // exists, so the two do not count as the same address.
        QTest::newRow("district not registered") << 4 << "17380-003" << "BAIRRO SUMIDO" << "9" << "1" << QString();
        // A homologated row is registered too: typed again, it would stand twice.
        QTest::newRow("duplicate street, homologated by a user")
            << 1 << "13015-101" << "X" << "1" << "1" << existe + QStringLiteral("65");
        QTest::newRow("city-wide, same street homologated by the system")
            << 4 << "17380-010" << "RUA H" << "1" << "1" << existe + QStringLiteral("66");
    }
    // Seeds one row per situation and asks the registration check about one typed record. Nothing
    // is written by the check itself.
    void conferenciaDeCadastro()
    {
        QFETCH(int, tipo);
        QFETCH(QString, cep);
        QFETCH(QString, endereco);
        QFETCH(QString, bairro);
        QFETCH(QString, clg);
        QFETCH(QString, mensagem);
        // The keys 60 to 66 are fixed because the expected messages name them. Rows 62 to 64 each
        // lack one part of the address match: the district, the street kind, or the district's own
        // registration.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
            "INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES "
            " (60, '13015-100', 1, 1, 'A', 1, 'E'), (61, '17380-000', 4, 1, 'SAO PAULO', 1, 'E'),"
            " (62, '17380-001', 4, 1, 'SEM BAIRRO', NULL, 'E'), (63, '17380-002', 4, NULL, 'SEM TIPO', 1, 'E'),"
            " (64, '17380-003', 4, 1, 'BAIRRO SUMIDO', 9, 'E'), (65, '13015-101', 1, 1, 'A', 1, 'U'),"
            " (66, '17380-010', 4, 1, 'RUA H', 1, 'H');"));
        // The order in the braces is process step, type, city, district, street kind, code and
        // street. Step 16 is the one in which a new code is registered.
        const db::Verificacao v =
            CONSISTIR_CEP_CADASTRO({16, tipo, QStringLiteral("3509502"), bairro, clg, cep, endereco});
        QCOMPARE(v.aviso ? v.aviso->texto : QString(), mensagem);
    }

    // The registration check by process step: a code already live is refused only
    // while a new one is registered; the suffix rule holds in every step.
    void cadastroPorPasso_data()
    {
        // The column pse is the process step. A case that appears with 16 and again with 17
        // differs in nothing else.
        QTest::addColumn<int>("pse");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("cep");
        QTest::addColumn<QString>("endereco");
        QTest::addColumn<QString>("mensagem");
        const QString sufixo = QStringLiteral("O SUFIXO DO CEP INFORMADO NÃO E VALIDO");
        QTest::newRow("registered") << 16 << 2 << "01001-000" << "RUA A"
                                    << "O CEP INFORMADO JA POSSUI CADASTRO FAVOR VERIFICAR ,PARA ATUALIZAR UTILIZE MANUTENÇAO >> IDCEP 50";
        // In step 17 the record is being looked up, so finding its code registered is what the
        // user wants and not an error.
        QTest::newRow("registered, step 17") << 17 << 2 << "01001-000" << "RUA A" << "";
        QTest::newRow("step 17, suffix rule") << 17 << 1 << "01001-901" << "RUA A" << sufixo;
        // The stored row is of type 2, yet the city-wide record of the same code and street still
        // collides with it: the type of the row on file does not matter.
        QTest::newRow("type 4 same street") << 16 << 4 << "01001-000" << "RUA A"
                                            << "O CEP INFORMADO JA POSSUI CADASTRO FAVOR VERIFICAR ,PARA ATUALIZAR UTILIZE MANUTENÇAO >> IDCEP 50";
        QTest::newRow("type 4 other street") << 16 << 4 << "01001-000" << "RUA B" << "";
        // A code registered without a street is the same as one typed without it.
        QTest::newRow("type 4 no street") << 16 << 4 << "02003-000" << ""
                                          << "O CEP INFORMADO JA POSSUI CADASTRO FAVOR VERIFICAR ,PARA ATUALIZAR UTILIZE MANUTENÇAO >> IDCEP 51";
        // The limits once more, with no street given: an empty street does not switch the suffix
        // rule off.
        QTest::newRow("type 1 900") << 16 << 1 << "02002-900" << "" << "";
        QTest::newRow("type 1 901") << 16 << 1 << "02002-901" << "" << sufixo;
        QTest::newRow("type 5 899") << 16 << 5 << "02002-899" << "" << sufixo;
        QTest::newRow("type 5 900") << 16 << 5 << "02002-900" << "" << "";
        // The highest possible suffix is still inside the large-user range.
        QTest::newRow("type 5 999") << 16 << 5 << "02002-999" << "" << "";
        QTest::newRow("type 3 any") << 16 << 3 << "02002-999" << "" << "";
        QTest::newRow("suffix partly typed") << 16 << 1 << "02002-9__" << "" << sufixo;
        QTest::newRow("suffix partly typed, type 3") << 16 << 3 << "02002-9__" << "" << sufixo;
    }
    // Runs the registration check against two fixed rows and compares both its verdict and its
    // text.
    void cadastroPorPasso()
    {
        QFETCH(int, pse);
        QFETCH(int, tipo);
        QFETCH(QString, cep);
        QFETCH(QString, endereco);
        QFETCH(QString, mensagem);
        // Row 51 has a null street. It is matched by the case that types an empty one, so null and
        // empty have to compare as equal.
        sql(QStringLiteral("INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, ENDERECO, cBAIRRO, CLG, SIT_REG) VALUES "
                           "(50, '01001-000', 2, 'RUA A', 1, 1, 'E'), (51, '02003-000', 4, NULL, 1, 1, 'E')"));
        // City, district and street kind are the same in each case and agree with the stored rows,
        // which leaves step, type, code and street to decide.
        const db::Verificacao v = CONSISTIR_CEP_CADASTRO(
            {pse, tipo, QStringLiteral("3550308"), QStringLiteral("1"), QStringLiteral("1"), cep, endereco});
        QCOMPARE(v.aviso ? v.aviso->texto : QString(), mensagem);
        QCOMPARE(v.ok, mensagem.isEmpty());
    }

    // A typed code among the live rows: missing in the look-up steps, or already
    // registered by a user while a new one is registered.
    void existenciaPorPasso_data()
    {
        // The existence check gets a code and a step and nothing else, so these cases need no
        // address.
        QTest::addColumn<QString>("cep");
        QTest::addColumn<int>("pse");
        QTest::addColumn<QString>("mensagem");
        const QString naoLocalizado = QStringLiteral(
            "O NUMERO DIGITADO NÃO FOI LOCALIZADO NO SISTEMA .POR FAVOR VERIFIQUE SE O NUMERO DIGITADO ESTA CORRETO.");
        // A mask left empty is not a code that was missed. It passes even in step 17, where an
        // unknown code is refused.
        QTest::newRow("empty mask") << "_____-___" << 17 << "";
        QTest::newRow("absent, step 17") << "09999-999" << 17 << naoLocalizado;
        QTest::newRow("absent, step 18") << "09999-999" << 18 << naoLocalizado;
        // The row is in the table with status X, and the look-up treats it as absent.
        QTest::newRow("deleted, step 17") << "03003-000" << 17 << naoLocalizado;
        QTest::newRow("absent, step 16") << "09999-999" << 16 << "";
        QTest::newRow("type 1, step 16") << "01001-000" << 16
                                         << "O CEP INFORMADO JA POSSUI CADASTRO - HOMOLOGADO PELO USUARIO DO SISTEMA - POR FAVOR VERIFICAR ,PARA ATUALIZAR UTILIZE MANUTENÇAO";
        // In step 16 this check refuses type 1 and lets type 2 through. A repeated code of another
        // type is the business of the registration check above.
        QTest::newRow("type 2, step 16") << "02002-000" << 16 << "";
        QTest::newRow("type 1, step 17") << "01001-000" << 17 << "";
        // Homologated rows are registered codes, by a user or by the system.
        QTest::newRow("homologated type 1, step 16") << "04004-000" << 16
                                                     << "O CEP INFORMADO JA POSSUI CADASTRO - HOMOLOGADO PELO USUARIO DO SISTEMA - POR FAVOR VERIFICAR ,PARA ATUALIZAR UTILIZE MANUTENÇAO";
        QTest::newRow("homologated by the system, step 17") << "05005-000" << 17 << "";
        QTest::newRow("homologated by a user, step 18") << "04004-000" << 18 << "";
        // A row homologated by the system gets a text of its own, while statuses E and U share the
        // one that speaks of the user.
        QTest::newRow("homologated by the system, type 1, step 16")
            << "06006-000" << 16
            << "O CEP INFORMADO JA POSSUI CADASTRO - CEP HOMOLOGADO PELO SISTEMA - FAVOR VERIFICAR O CEP DIGITADO";
    }
    // Seeds one row for each status and type used in the cases and runs the existence check alone.
    void existenciaPorPasso()
    {
        QFETCH(QString, cep);
        QFETCH(int, pse);
        QFETCH(QString, mensagem);
        // Statuses by key: 1 and 2 are E, 3 is X, 4 is U, 5 and 6 are H. Rows 1, 4 and 6 are type
        // 1, the others type 2.
        sql(QStringLiteral("INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, SIT_REG) VALUES (1, '01001-000', 1, 'E'), "
                           "(2, '02002-000', 2, 'E'), (3, '03003-000', 2, 'X'), (4, '04004-000', 1, 'U'), (5, '05005-000', 2, 'H'), "
                           "(6, '06006-000', 1, 'H')"));
        const db::Verificacao v = CONSISTIR_CEP_EXISTE(cep, pse);
        QCOMPARE(v.aviso ? v.aviso->texto : QString(), mensagem);
        QCOMPARE(v.ok, mensagem.isEmpty());
    }

    // --- search ---
    void pesquisa_data()
    {
        // Posicao says where the text must match: 0 anywhere, 1 at the start, 2 at the end. It is
        // cast to the search's own enumeration.
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("posicao");
        QTest::addColumn<QString>("cMun");
        QTest::addColumn<QString>("cep");
        QTest::addColumn<QString>("ordem");
        QTest::addColumn<QStringList>("enderecos");
        // AV is at the start of AVENIDA PAULISTA and inside RUA AVARE. The next two cases narrow
        // the same text to the start, which leaves one, and to the end, which leaves none.
        QTest::newRow("anywhere") << "AV" << 0 << QString() << QString() << "ENDERECO"
                                  << QStringList{"AVENIDA PAULISTA", "RUA AVARE"};
        QTest::newRow("start") << "AV" << 1 << QString() << QString() << "ENDERECO" << QStringList{"AVENIDA PAULISTA"};
        QTest::newRow("end") << "AV" << 2 << QString() << QString() << "ENDERECO" << QStringList{};
        // Taken as a wildcard, the sign would match each address. Taken as a character it matches
        // none.
        QTest::newRow("a typed % is no wildcard") << "%" << 0 << QString() << QString() << "ENDERECO" << QStringList{};
        // CAMPINAS has a third row, whose street is null, and the result leaves it out.
        QTest::newRow("city") << QString() << 0 << "3509502" << QString() << "ENDERECO"
                              << QStringList{"RUA AVARE", "RUA DOIS"};
        QTest::newRow("code") << QString() << 0 << QString() << "01310-100" << "CEP"
                              << QStringList{"AVENIDA PAULISTA"};
        // By code the order is 01310-100, 13015-100, 13015-200, which puts RUA DOIS before RUA
        // AVARE. By address the two would change places, so the case really tests the order.
        QTest::newRow("order by code") << QString() << 0 << QString() << QString() << "CEP"
                                       << QStringList{"AVENIDA PAULISTA", "RUA DOIS", "RUA AVARE"};
    }
    // Calls the search function without a screen and compares the addresses, including their
    // order.
    void pesquisa()
    {
        QFETCH(QString, texto);
        QFETCH(int, posicao);
        QFETCH(QString, cMun);
        QFETCH(QString, cep);
        QFETCH(QString, ordem);
        QFETCH(QStringList, enderecos);
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
            "INSERT INTO ZTR_CEP (CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES "
            " ('01310-100', 1, 1, 'AVENIDA PAULISTA', 2, 'H'), ('13015-200', 1, 2, 'RUA AVARE', 1, 'E'),"
            " ('13015-100', 1, 2, 'RUA DOIS', 1, 'U'), ('13015-300', 1, 2, NULL, 1, 'E');"));
        // Filters that the case leaves empty must not narrow the result.
        FiltroPesquisaCep f;
        f.texto = texto;
        f.posicao = static_cast<texto::Casamento>(posicao);
        f.cMun = cMun;
        // The code filter takes the empty mask, not an empty text, to mean "no code given".
        f.cep = cep.isEmpty() ? cepVazio() : cep;
        f.ordem = ordem;
        QStringList achados;
        for (const CepLido &c : pesquisarCep(f))
            achados << c.ENDERECO;
        QCOMPARE(achados, enderecos);
    }

    // --- the screen ---
    void pickerDevolveAoOpener_data()
    {
        // Devolve tells whether an opener with this title gets the key of the picked code.
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<bool>("devolve");
        QTest::newRow("partner registry") << "CADASTRO SOCIO" << true;
        QTest::newRow("union, insurer, notary (public-body title)") << "CADASTRO ORGAOPUBLICO" << true;
        QTest::newRow("client credit file") << "CADASTRO FICHACADASTRO CLIENTE" << true;
        QTest::newRow("company credit file") << "CADASTRO FICHACADASTRO EMPRESA" << true;
        QTest::newRow("address book") << "AGENDA" << false;
        // An opener is passed in this case too, so it is the title and not the mere presence of an
        // opener that decides.
        QTest::newRow("no title") << QString() << false;
    }
    // Opens the screen as a picker, searches, picks one row, presses the hand-back button and
    // looks at what the opener received.
    void pickerDevolveAoOpener()
    {
        QFETCH(QString, titulo);
        QFETCH(bool, devolve);
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
            "INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES "
            " (70, '13015-100', 1, 2, 'BARAO DE JAGUARA', 1, 'E');"));
        AberturaTeste opener;
        SIS_FRMCEP tela(sessao_, titulo, &opener);
        // The opener's title is appended to the window title, so an empty one leaves the text
        // ending in a dash.
        QCOMPARE(tela.windowTitle(), QStringLiteral("CADASTRO CEP-") + titulo);
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("INFORMAR"));
        // A picker goes straight to the search tab, and the action list is disabled because
        // searching is all it is there for.
        QCOMPARE(tela.TABGERAL->currentIndex(), 2);
        QVERIFY(!tela.CMBSEL->isEnabled());
        tela.TXTPESQUISA->setText(QStringLiteral("JAGUARA"));
        tela.CARREGAR_GRIDCEP();
        QCOMPARE(tela.GRIDDADOS->linhasDados(), 1);
        QCOMPARE(tela.LBLITG->text(), QStringLiteral("1 ITENS SELECIONADOS"));
        tela.GRIDDADOS->definirLinhaAtual(1);
        tela.GRIDDADOS_Click();
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(tela.TXTENDERECO->text(), QStringLiteral("BARAO DE JAGUARA"));
        // The button is offered after a pick even for titles that get nothing back. The difference
        // shows when it is clicked.
        QVERIFY(!tela.BTCARREGAR->isHidden());
        tela.BTCARREGAR->click();
        // One key or an empty list: the click may not deliver the key twice.
        QCOMPARE(opener.recebidos, devolve ? QList<qint32>{70} : QList<qint32>{});
        // For a title that takes no code, the click does nothing and says nothing.
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
    }

    // A code deleted by another workstation between the list and the click is not
    // picked: told as a code not registered, the list stays, and neither the record
    // tab nor "Carregar" is offered, so the opener gets no key of a gone row.
    void escolhaDeCepExcluidoDesdeALista_data()
    {
        // The same deletion is tried in the three ways of reaching the search: as a picker, to
        // consult and to maintain.
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("acao");
        QTest::newRow("picker") << "CADASTRO SOCIO" << QString();
        QTest::newRow("consult") << SIS_FRMCEP::tituloProprio() << "CCEP-CONSULTAR CEP";
        QTest::newRow("maintain") << SIS_FRMCEP::tituloProprio() << "ECEP-MANUTENÇÃO DO CEP";
    }
    // Lists two codes, deletes one behind the screen's back and clicks on it, then clicks on the
    // other.
    void escolhaDeCepExcluidoDesdeALista()
    {
        QFETCH(QString, titulo);
        QFETCH(QString, acao);
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
            "INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES "
            " (72, '13015-300', 1, 2, 'RUA QUE SOME', 1, 'E'), (73, '13015-301', 1, 2, 'RUA QUE FICA', 1, 'E');"));
        AberturaTeste opener;
        SIS_FRMCEP tela(sessao_, titulo, &opener);
        // A picker has no action to choose. The registry needs one before its search is open.
        if (!acao.isEmpty())
            escolher(tela.CMBSEL, acao);
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("INFORMAR"));
        tela.TXTPESQUISA->setText(QStringLiteral("RUA QUE"));
        tela.CARREGAR_GRIDCEP();
        QCOMPARE(tela.GRIDDADOS->linhasDados(), 2);
        {
            // A second connection stands for the other workstation. The block closes it before the
            // click.
            db::Conexao outra = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            outra.executar(QStringLiteral("DELETE FROM ZTR_CEP WHERE IDcep = ?"), {72});
        }
        // The position of the deleted row is looked up instead of assumed: column 16 of the grid
        // holds the key. The list stays as it was, with two rows, although one is stale.
        const int linha = tela.GRIDDADOS->texto(1, 16) == u"72" ? 1 : 2;
        Servicos::atual().mensagens.limpar();
        tela.GRIDDADOS->definirLinhaAtual(linha);
        tela.GRIDDADOS_Click();
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 QStringList{QStringLiteral("O NUMERO DIGITADO NÃO FOI LOCALIZADO NO SISTEMA .POR FAVOR VERIFIQUE SE "
                                            "O NUMERO DIGITADO ESTA CORRETO.")});
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("INFORMAR"));
        QCOMPARE(tela.TABGERAL->currentIndex(), 2);
        // No key may be left on the screen, since later steps work with the record whose key is
        // shown.
        QCOMPARE(tela.LBLIDcep->text(), QString());
        QCOMPARE(tela.GRIDDADOS->linhasDados(), 2);
        QVERIFY(tela.BTCARREGAR->isHidden());
        QVERIFY(tela.botao(ui::Tela::Botao::BtAlterar)->isHidden());
        // A click sent from code reaches a hidden button as long as it is enabled, so this proves
        // that the handler itself hands nothing over.
        tela.BTCARREGAR->click();
        QCOMPARE(opener.recebidos, QList<qint32>{});
        // The row still registered is picked as before.
        Servicos::atual().mensagens.limpar();
        // With two rows, 3 minus one position is the other: 1 becomes 2 and 2 becomes 1.
        tela.GRIDDADOS->definirLinhaAtual(3 - linha);
        tela.GRIDDADOS_Click();
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(tela.LBLIDcep->text(), QStringLiteral("73"));
        QCOMPARE(tela.TXTENDERECO->text(), QStringLiteral("RUA QUE FICA"));
    }

    // A code picked and then deleted by another workstation before "Carregar" is not
    // handed back: the opener would keep a key no row has. The search comes back.
    void cepExcluidoAntesDeCarregar()
    {
        // A single row is enough: this test is about the time between the pick and the hand-back,
        // not about the list.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
            "INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES "
            " (74, '13015-400', 1, 2, 'RUA QUE SE VAI', 1, 'E');"));
        AberturaTeste opener;
        SIS_FRMCEP tela(sessao_, QStringLiteral("CADASTRO SOCIO"), &opener);
        tela.TXTPESQUISA->setText(QStringLiteral("RUA QUE SE VAI"));
        tela.CARREGAR_GRIDCEP();
        QCOMPARE(tela.GRIDDADOS->linhasDados(), 1);
        tela.GRIDDADOS->definirLinhaAtual(1);
        tela.GRIDDADOS_Click();
        // The pick is complete here. Deleting the row any earlier would test the click in the
        // list, as the test above does.
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("SEL"));
        {
            db::Conexao outra = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            outra.executar(QStringLiteral("DELETE FROM ZTR_CEP WHERE IDcep = ?"), {74});
        }
        // Clears what was said so far, so the one message expected below comes from the button.
        Servicos::atual().mensagens.limpar();
        // The button has to look the key up again before it calls the opener; the record on the
        // screen is no proof that the row still exists.
        tela.BTCARREGAR->click();
        QCOMPARE(opener.recebidos, QList<qint32>{});
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 QStringList{QStringLiteral("O NUMERO DIGITADO NÃO FOI LOCALIZADO NO SISTEMA .POR FAVOR VERIFIQUE SE "
                                            "O NUMERO DIGITADO ESTA CORRETO.")});
        // The mode falls back from SEL to INFORMAR and the button disappears, so the stale key
        // cannot be offered a second time.
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("INFORMAR"));
        QVERIFY(tela.BTCARREGAR->isHidden());
    }

    // Cancel after a pick: the picker goes back to its search, with the search box,
    // the list and the code picked emptied; the registry back to its information tab.
    void cancelarDepoisDaEscolha_data()
    {
        // Aba is the index of the tab and modo the mode that the screen should show after the
        // cancel.
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<int>("aba");
        QTest::addColumn<QString>("modo");
        QTest::newRow("picker") << "CADASTRO BANCO" << 2 << "INFORMAR";
        QTest::newRow("registry") << SIS_FRMCEP::tituloProprio() << 0 << "INICIAR";
    }
    // Picks a row, cancels and checks that nothing of the pick is left, once for each way of
    // opening the screen.
    void cancelarDepoisDaEscolha()
    {
        QFETCH(QString, titulo);
        QFETCH(int, aba);
        QFETCH(QString, modo);
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
            "INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES "
            " (71, '13015-200', 1, 2, 'CONEGO CIPIAO', 1, 'E');"));
        AberturaTeste opener;
        SIS_FRMCEP tela(sessao_, titulo, &opener);
        // The picker is in search mode from the start, while the registry has to be sent there by
        // its action. From here on both follow the same steps.
        if (tela.LBLPROCESSO != u"INFORMAR")
            escolher(tela.CMBSEL, QStringLiteral("CCEP-CONSULTAR CEP"));
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("INFORMAR"));
        tela.TXTPESQUISA->setText(QStringLiteral("CIPIAO"));
        tela.CARREGAR_GRIDCEP();
        QCOMPARE(tela.GRIDDADOS->linhasDados(), 1);
        tela.GRIDDADOS->definirLinhaAtual(1);
        tela.GRIDDADOS_Click();
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("SEL"));
        // Shows that there is something to clear, otherwise the empty values after the cancel
        // would prove nothing.
        QCOMPARE(tela.LBLIDcep->text(), QStringLiteral("71"));
        QVERIFY(!tela.botao(ui::Tela::Botao::BtCancelar)->isHidden());
        tela.botao(ui::Tela::Botao::BtCancelar)->click();
        QCOMPARE(tela.LBLPROCESSO, modo);
        QCOMPARE(tela.TABGERAL->currentIndex(), aba);
        QCOMPARE(tela.TXTPESQUISA->text(), QString());
        QCOMPARE(tela.GRIDDADOS->linhasDados(), 0);
        QCOMPARE(tela.LBLIDcep->text(), QString());
        QCOMPARE(tela.TXTENDERECO->text(), QString());
        QVERIFY(tela.BTCARREGAR->isHidden());
        // Cancelling is not a way of returning the code: the opener must not have been called.
        QCOMPARE(opener.recebidos, QList<qint32>{});
    }

    void cadastroSemCarregar()
    {
        // Opened under its own title, the screen gets no suffix in the window title, starts on the
        // first tab with the actions enabled, and has nobody to hand a code to.
        SIS_FRMCEP tela(sessao_, SIS_FRMCEP::tituloProprio(), nullptr);
        QCOMPARE(tela.windowTitle(), QStringLiteral("CADASTRO CEP"));
        QCOMPARE(tela.TABGERAL->currentIndex(), 0);
        QVERIFY(tela.CMBSEL->isEnabled());
        // Looks for the entry by text and accepts any position, since the entries come from the
        // documentation database and their order is not the point here.
        QVERIFY(tela.CMBSEL->findText(QStringLiteral("ECEP-MANUTENÇÃO DO CEP")) >= 0);
        QVERIFY(tela.BTCARREGAR->isHidden());
    }

    // An action documented under a step the screen has no mode for leaves it at its
    // start: the information tab, the actions offered again, nothing to save.
    void acaoDeOutroPassoFicaNoInicio()
    {
        // The row is added before the screen is built, because the screen fills its action list
        // when it opens.
        BancoTeste::atual().executarScript(QStringLiteral("arventis_doc"), QStringLiteral(
            "INSERT INTO arventis_doc_pse_processo (PSE, SEL, PRC, PROCESSO, SIT_REG) VALUES "
            "(13499, 'XCEP-OUTRA ACAO', 13401, 'OUTRA ACAO', 'E');"));
        // The guard deletes the row on any way out, also when a failed check leaves the function
        // early. Init does not clean this database, so the extra action would otherwise show in
        // later tests.
        const auto limpa = qScopeGuard([] {
            BancoTeste::atual().executarScript(QStringLiteral("arventis_doc"), QStringLiteral(
                "DELETE FROM arventis_doc_pse_processo WHERE PSE = 13499;"));
        });
        SIS_FRMCEP tela(sessao_, SIS_FRMCEP::tituloProprio(), nullptr);
        QVERIFY(tela.CMBSEL->findText(QStringLiteral("XCEP-OUTRA ACAO")) >= 0);
        // Put there so that its absence afterwards shows that the screen went through its reset
        // and did not simply ignore the choice.
        tela.TXTPESQUISA->setText(QStringLiteral("ITAPURA"));
        Servicos::atual().limpar();
        escolher(tela.CMBSEL, QStringLiteral("XCEP-OUTRA ACAO"));
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{});
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(tela.TABGERAL->currentIndex(), 0);
        // Only the information tab can be reached, so neither a record nor the search is open in
        // an undefined mode.
        QVERIFY(tela.TABGERAL->isTabEnabled(0) && !tela.TABGERAL->isTabEnabled(1) && !tela.TABGERAL->isTabEnabled(2));
        QVERIFY(tela.CMBSEL->isEnabled());
        QVERIFY(tela.CMBSEL->findText(QStringLiteral("ECEP-MANUTENÇÃO DO CEP")) >= 0);
        QCOMPARE(tela.TXTPESQUISA->text(), QString());
        QCOMPARE(tela.LBLAJUDA->text(),
                 QStringLiteral("Selecione as Opçoes-CADASTRO/CONSULTA/MANUTENÇÃO-Siga a Tela de Ajuda"));
        QVERIFY(tela.BTCARREGAR->isHidden());
        QVERIFY(tela.botao(ui::Tela::Botao::BTSALVAR)->isHidden());
        QVERIFY(tela.botao(ui::Tela::Botao::BtCancelar)->isHidden());
        // Leaving the screen is the one button still offered.
        QVERIFY(!tela.botao(ui::Tela::Botao::BTSAIR)->isHidden());
        // The screen's actions still lead where they did.
        escolher(tela.CMBSEL, QStringLiteral("ICEP-CADASTRAR CEP"));
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("INCLUIR"));
    }

    // Without a documented procedure the registry says so and offers no action.
    void cadastroSemDocumentacao()
    {
        // Status X takes the documented procedure out of use for the screen built on the next
        // line.
        BancoTeste::atual().executarScript(QStringLiteral("arventis_doc"), QStringLiteral(
            "UPDATE arventis_doc_ast_procedimento SET SIT_REG = 'X' WHERE CFS = 134;"));
        SIS_FRMCEP tela(sessao_, SIS_FRMCEP::tituloProprio(), nullptr);
        // Restored before the first check, as a failed check would skip it and the registry would
        // have no actions in the tests after this one.
        BancoTeste::atual().executarScript(QStringLiteral("arventis_doc"), QStringLiteral(
            "UPDATE arventis_doc_ast_procedimento SET SIT_REG = 'E' WHERE CFS = 134;"));
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 QStringList{QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA")});
        QCOMPARE(tela.CMBSEL->count(), 0);
    }

    // A district shown in the search's filters is one the next search narrows by:
    // another state or city takes the district chosen under the last one away.
    void bairroSaiComOutroNivel_data()
    {
        // Besides the district, a change of state also removes the city, which is why the two
        // cases end with a different state of the district list.
        QTest::addColumn<bool>("outroEstado");
        QTest::newRow("another state") << true;
        QTest::newRow("another city") << false;
    }
    // Picks state, city and district in the search filters, then changes one of the two upper
    // levels.
    void bairroSaiComOutroNivel()
    {
        QFETCH(bool, outroEstado);
        SIS_FRMCEP tela(sessao_, QStringLiteral("CADASTRO SOCIO"), nullptr);
        PesquisaCep &p = *tela.FRAPESQUISA;
        escolher(p.CMBESTADO_CST, QStringLiteral("SAO PAULO"));
        escolher(p.CMBCIDADE_CST, QStringLiteral("SAO PAULO"));
        escolher(p.CMBBAIRRO_CST, QStringLiteral("MOEMA"));
        // MOEMA has key 3 in enderecosBase. A code must be present first for its removal to mean
        // anything.
        QCOMPARE(p.LBLCODBAIRRO, QStringLiteral("3"));
        if (outroEstado)
            escolher(p.CMBESTADO_CST, QStringLiteral("TOCANTINS"));
        else
            escolher(p.CMBCIDADE_CST, QStringLiteral("CAMPINAS"));
        QVERIFY(p.LBLCODBAIRRO.isEmpty());
        QCOMPARE(p.CMBBAIRRO_CST->currentText(), QString());
        // With another state no city is chosen yet, so there are no districts to offer. With
        // another city the list is open again, filled for that city.
        QCOMPARE(p.CMBBAIRRO_CST->isEnabled(), !outroEstado);
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
    }

    // Letters typed in the order box arrive as capitals, so "cep" orders by code.
    // Every key typed on the screen reaches its box in upper case, whichever box
    // and whichever mode shows it.
    void letrasMaiusculasEmTodaCaixa_data()
    {
        // Two modes are needed because the boxes for a new code and those of the search are not in
        // sight together.
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("acao");
        QTest::newRow("new code") << SIS_FRMCEP::tituloProprio() << "ICEP-CADASTRAR CEP";
        QTest::newRow("search") << "CADASTRO BANCO" << QString();
    }
    // Goes through the text boxes found on the screen instead of naming them, so a box added later
    // is covered without changing the test.
    void letrasMaiusculasEmTodaCaixa()
    {
        QFETCH(QString, titulo);
        QFETCH(QString, acao);
        SIS_FRMCEP tela(sessao_, titulo, nullptr);
        // The screen has to be shown, as the loop skips what is not visible and types into boxes
        // that hold the focus.
        tela.show();
        if (!acao.isEmpty())
            escolher(tela.CMBSEL, acao);
        QStringList minusculas;
        for (QLineEdit *caixa : tela.findChildren<QLineEdit *>()) {
            // Mask boxes are left out, and so are boxes that a user could not type in.
            if (qobject_cast<ui::CaixaMascara *>(caixa) || caixa->isReadOnly() || !caixa->isEnabled())
                continue;
            // A list's edit gets its keys through the list, as the user's do.
            auto *lista = qobject_cast<QComboBox *>(caixa->parent());
            // The edit inside a combo box has no name or visibility of interest of its own, so the
            // list that owns it is the target for focus, keys and the report.
            QWidget *alvo = lista ? static_cast<QWidget *>(lista) : caixa;
            if (!alvo->isVisibleTo(&tela))
                continue;
            // Emptied first, so that what is found below comes from the keys and not from a text
            // set by the program.
            caixa->clear();
            alvo->setFocus();
            QTest::keyClicks(alvo, QStringLiteral("ab"));
            const QString nome = alvo->objectName();
            // A box that takes no letters stays empty and passes. What counts against a box is a
            // lower-case letter that got in.
            if (caixa->text().contains(u'a') || caixa->text().contains(u'b'))
                minusculas << nome + QStringLiteral("=") + caixa->text();
        }
        // The offenders are collected and reported together, so one run names each box that fails.
        QVERIFY2(minusculas.isEmpty(), qPrintable(minusculas.join(u' ')));
    }

    void ordemDigitada()
    {
        // The two orders disagree on purpose: by address RUA A comes first, by code 01310-100,
        // which is RUA B.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
            "INSERT INTO ZTR_CEP (CEP, IDtCEP, ENDERECO, SIT_REG) VALUES "
            " ('13015-200', 1, 'RUA A', 'E'), ('01310-100', 1, 'RUA B', 'E');"));
        SIS_FRMCEP tela(sessao_, QStringLiteral("CADASTRO BANCO"), nullptr);
        // Takes away the order shown at the start, so that the three typed letters are the whole
        // text.
        tela.CMBORDENAR->setEditText(QString());
        QTest::keyClicks(tela.CMBORDENAR, QStringLiteral("cep"));
        QCOMPARE(tela.CMBORDENAR->currentText(), QStringLiteral("CEP"));
        tela.TXTPESQUISA->setText(QStringLiteral("RUA"));
        tela.CARREGAR_GRIDCEP();
        // Row 1, column 0 is the code of the first line. It holds 01310-100 only if the typed word
        // was understood as the order by code.
        QCOMPARE(tela.GRIDDADOS->texto(1, 0), QStringLiteral("01310-100"));
    }

    // A failing search is recorded under the load's own tag.
    void falhaDaPesquisaTemEtiquetaPropria()
    {
        // The log tables are in the documentation database, which init leaves alone, so older
        // entries have to be removed here.
        BancoTeste::atual().limpar(QStringLiteral("arventis_doc"),
                                   {QStringLiteral("ARVENTIS_ERRO"), QStringLiteral("ARVENTIS_ERRO_RELDETALHE")});
        SIS_FRMCEP tela(sessao_, QStringLiteral("CADASTRO BANCO"), nullptr);
        // The search reads this table too. With the table renamed, the query fails with a database
        // error. The screen was built before, so its opening is not affected.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("RENAME TABLE ZTR_CEP_LADO TO tst_cep_lado_fora;"));
        tela.TXTPESQUISA->setText(QStringLiteral("RUA"));
        tela.CARREGAR_GRIDCEP();
        // Put back before the checks for the sake of the tests that follow, which need the table.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("RENAME TABLE tst_cep_lado_fora TO ZTR_CEP_LADO;"));
        QVERIFY(Servicos::atual().encerramento.encerrada());
        db::Conexao doc = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS_DOC"));
        // An empty log gives an empty text here, so the comparison fails cleanly instead of
        // reading a value that is not there. The subquery is plain, so a second entry is not
        // looked for.
        QCOMPARE(doc.valor(QStringLiteral("SELECT CONCAT(COD_ERRO, '|', ERRO) FROM ARVENTIS_ERRO")).value_or(QString()),
                 QStringLiteral("S-0134-00036|CARREGAR_GRIDCEP"));
    }

    // A change of a city-wide code shared by two rows stays on its own row.
    void alteracaoNaoMudaDeLinha()
    {
        // Two rows with the same code and type, apart in street and key. A search by code would
        // find the first of them, row 80.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
            "INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES "
            " (80, '17380-000', 4, 2, 'PRIMEIRA', 1, 'E'), (81, '17380-000', 4, 2, 'SEGUNDA', 1, 'E');"));
        SIS_FRMCEP tela(sessao_, SIS_FRMCEP::tituloProprio(), nullptr);
        escolher(tela.CMBSEL, QStringLiteral("ECEP-MANUTENÇÃO DO CEP"));
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("INFORMAR"));
        tela.TXTPESQUISA->setText(QStringLiteral("SEGUNDA"));
        tela.CARREGAR_GRIDCEP();
        tela.GRIDDADOS->definirLinhaAtual(1);
        tela.GRIDDADOS_Click();
        // The search text SEGUNDA leads to row 81, which is the key that has to last until the
        // save.
        QCOMPARE(tela.LBLIDcep->text(), QStringLiteral("81"));
        QVERIFY(!tela.botao(ui::Tela::Botao::BtAlterar)->isHidden());
        tela.botao(ui::Tela::Botao::BtAlterar)->click();
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("ALTERAR"));
        // Leaving the code box looks the code up. With two rows behind the same code, it must keep
        // the row being changed and not switch to row 80.
        tela.MSKCEP_LostFocus();
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
        QCOMPARE(tela.LBLIDcep->text(), QStringLiteral("81"));
        tela.TXTENDERECO->setText(QStringLiteral("SEGUNDA AVENIDA"));
        tela.botao(ui::Tela::Botao::BTSALVAR)->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        // Both addresses are read in key order in one value, so the test sees that row 81 changed
        // and that row 80 did not.
        QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(ENDERECO ORDER BY IDcep) FROM ZTR_CEP WHERE CEP = ?"),
                       {QStringLiteral("17380-000")}),
                 QStringLiteral("PRIMEIRA,SEGUNDA AVENIDA"));
        // After a successful save the screen is back at its start, ready for another action.
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("INICIAR"));
    }

    // A code left partly typed is no code: the save stores none with its
    // placeholders, in a new code and in a change alike.
    void codigoPelaMetadeNaoGrava_data()
    {
        // Placeholders are tried in both halves of the code, as either one makes it unusable.
        QTest::addColumn<bool>("alterar");
        QTest::addColumn<QString>("cep");
        QTest::newRow("new, prefix") << false << "1301_-120";
        QTest::newRow("change, prefix") << true << "1738_-000";
        QTest::newRow("change, suffix") << true << "17380-0__";
    }
    // Brings the screen to a state that differs from a valid save in the code alone, then presses
    // save.
    void codigoPelaMetadeNaoGrava()
    {
        QFETCH(bool, alterar);
        QFETCH(QString, cep);
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
            "INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES "
            " (82, '17380-000', 4, 2, 'TERCEIRA', 1, 'E');"));
        SIS_FRMCEP tela(sessao_, SIS_FRMCEP::tituloProprio(), nullptr);
        tela.show();
        FormularioCep *f = tela.FRACADASTRO;
        if (alterar) {
            escolher(tela.CMBSEL, QStringLiteral("ECEP-MANUTENÇÃO DO CEP"));
            tela.TXTPESQUISA->setText(QStringLiteral("TERCEIRA"));
            tela.CARREGAR_GRIDCEP();
            tela.GRIDDADOS->definirLinhaAtual(1);
            tela.GRIDDADOS_Click();
            tela.botao(ui::Tela::Botao::BtAlterar)->click();
            QCOMPARE(tela.LBLPROCESSO, QStringLiteral("ALTERAR"));
        } else {
            escolher(tela.CMBSEL, QStringLiteral("ICEP-CADASTRAR CEP"));
            // The codes of type, state, city, district and street kind are written straight into
            // the form's fields. That skips the lists and makes sure no other check can refuse the
            // record first.
            f->LBLIDtCEP = QStringLiteral("1");
            f->LBLCUF = QStringLiteral("35");
            f->LBLCMUN = QStringLiteral("3509502");
            f->LBLCODBAIRRO = QStringLiteral("1");
            f->LBLCLG = QStringLiteral("2");
            f->TXTENDERECO->setText(QStringLiteral("RUA PELA METADE"));
        }
        f->MSKCEP->setText(cep);
        // Confirms that the box kept the half-typed code. Had the mask changed it, the test would
        // no longer cover this case.
        QCOMPARE(f->MSKCEP->texto(), cep);
        Servicos::atual().mensagens.limpar();
        tela.botao(ui::Tela::Botao::BTSALVAR)->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{QStringLiteral("FAVOR INFORMAR O CEP!")});
        // The focus goes to the code box, so the user can complete the code at once.
        QCOMPARE(tela.focusWidget(), f->MSKCEP);
        // The seeded row is still the single row and has its old code. This covers the new code
        // and the change with one query.
        QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(CEP ORDER BY IDcep) FROM ZTR_CEP")),
                 QStringLiteral("17380-000"));
    }

    // A complement typed and then given up for "S/COMPLEMENTO" goes with its
    // box: the large user's row stores no complement the screen no longer shows.
    void complementoDesistidoNaoGrava_data()
    {
        // In a change the complement comes from the table, and in a new code it is typed. Both
        // must be dropped in the same way.
        QTest::addColumn<bool>("alterar");
        QTest::newRow("new code") << false;
        QTest::newRow("change") << true;
    }
    void complementoDesistidoNaoGrava()
    {
        QFETCH(bool, alterar);
        // Row 83 starts with the complement LOJA 7 stored, so the change case has something to
        // lose.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
            "INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES "
            " (83, '13015-983', 5, 2, 'OITAVA', 1, 'E');"
            "INSERT INTO ZTR_CEP_GDUSER (IDCEP, USUARIO, NUMERO, COMPLEMENTO, CCE, SIT_REG) VALUES "
            " (83, 'SHOPPING OESTE', '30', 'LOJA 7', 1, 'E');"));
        SIS_FRMCEP tela(sessao_, SIS_FRMCEP::tituloProprio(), nullptr);
        tela.show();
        FormularioCep *f = tela.FRACADASTRO;
        if (alterar) {
            escolher(tela.CMBSEL, QStringLiteral("ECEP-MANUTENÇÃO DO CEP"));
            tela.TXTPESQUISA->setText(QStringLiteral("OITAVA"));
            tela.CARREGAR_GRIDCEP();
            tela.GRIDDADOS->definirLinhaAtual(1);
            tela.GRIDDADOS_Click();
            tela.botao(ui::Tela::Botao::BtAlterar)->click();
            QCOMPARE(tela.LBLPROCESSO, QStringLiteral("ALTERAR"));
            QCOMPARE(f->TXTCOMPLEMENTO->text(), QStringLiteral("LOJA 7"));
        } else {
            escolher(tela.CMBSEL, QStringLiteral("ICEP-CADASTRAR CEP"));
            escolher(f->CMBTIPOCEP, QStringLiteral("ESPECIAL"));
            // Choosing ESPECIAL sets type 5, the type that owns a large-user row and so a
            // complement.
            QCOMPARE(f->LBLIDtCEP, QStringLiteral("5"));
            f->MSKCEP->setText(QStringLiteral("13015-984"));
            f->LBLCUF = QStringLiteral("35");
            f->LBLCMUN = QStringLiteral("3509502");
            f->LBLCODBAIRRO = QStringLiteral("1");
            f->LBLCLG = QStringLiteral("2");
            f->TXTENDERECO->setText(QStringLiteral("NONA"));
            f->TXTUSUARIO->setText(QStringLiteral("SHOPPING LESTE"));
            f->TXTNUMERO->setText(QStringLiteral("40"));
            escolher(f->CMBCOMPLEMENTO, QStringLiteral("SALA"));
            // The box comes into sight with the kind SALA, and goes again further down when that
            // kind is given up.
            QVERIFY(f->TXTCOMPLEMENTO->isVisible());
            f->TXTCOMPLEMENTO->setText(QStringLiteral("SALA 12"));
        }
        escolher(f->CMBCOMPLEMENTO, QStringLiteral("S/COMPLEMENTO"));
        QVERIFY(!f->TXTCOMPLEMENTO->isVisible());
        Servicos::atual().mensagens.limpar();
        tela.botao(ui::Tela::Botao::BTSALVAR)->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        // CONCAT_WS leaves out null values together with their separator. The null complement is
        // therefore spelled out as NULL, or its place in the text would vanish unnoticed.
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', G.USUARIO, G.NUMERO, IFNULL(G.COMPLEMENTO, 'NULL'), "
                                      "K.NOME_CCE) FROM ZTR_CEP C JOIN ZTR_CEP_GDUSER G ON G.IDCEP = C.IDcep "
                                      "JOIN ZTR_COMPLEMENTO K ON K.CCE = G.CCE WHERE C.CEP = ?"),
                       {alterar ? QStringLiteral("13015-983") : QStringLiteral("13015-984")}),
                 alterar ? QStringLiteral("SHOPPING OESTE|30|NULL|S/COMPLEMENTO")
                         : QStringLiteral("SHOPPING LESTE|40|NULL|S/COMPLEMENTO"));
    }

    void exclusaoPelaTela()
    {
        // Type 6 with its number range, so that the delete has a model row to take along.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
            "INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES "
            " (90, '13015-400', 6, 2, 'TERCEIRA', 1, 'E');"
            "INSERT INTO ZTR_CEP_FAIXANR (IDCEP, NR_MAIORQ, NR_MENORQ, SIT_REG) VALUES (90, '1', '99', 'E');"));
        SIS_FRMCEP tela(sessao_, SIS_FRMCEP::tituloProprio(), nullptr);
        escolher(tela.CMBSEL, QStringLiteral("ECEP-MANUTENÇÃO DO CEP"));
        tela.TXTPESQUISA->setText(QStringLiteral("TERCEIRA"));
        tela.CARREGAR_GRIDCEP();
        tela.GRIDDADOS->definirLinhaAtual(1);
        tela.GRIDDADOS_Click();
        // Sets the answer to the confirmation beforehand, as the recorded message box cannot wait
        // for a user.
        Servicos::atual().mensagens.responder(ui::Mensagens::Resposta::Nao);
        tela.BtExcluir_Click();
        // Answering no keeps the row, while the mode has already become EXCLUIR. The second
        // attempt starts from that mode.
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("EXCLUIR"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM ZTR_CEP WHERE IDcep = 90")), QStringLiteral("1"));
        Servicos::atual().mensagens.responder(ui::Mensagens::Resposta::Sim);
        tela.BtExcluir_Click();
        // Two questions, one per attempt, and no other text: the successful delete is not
        // announced.
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 QStringList({QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE CEP ?"),
                              QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE CEP ?")}));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM ZTR_CEP WHERE IDcep = 90")), QStringLiteral("0"));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM ZTR_CEP_FAIXANR WHERE IDCEP = 90")), QStringLiteral("0"));
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("INICIAR"));
    }

    // A change of mode hides the side, odd-side and special frames of the record
    // seen before, and leaves the number-range frame as it was until a type is
    // chosen.
    void quadrosDoModeloNaTrocaDeModo_data()
    {
        // The columns are the type of the stored code, the object name of its frame, and whether
        // that frame is still in sight in the next mode.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("quadro");
        QTest::addColumn<bool>("visivel");
        QTest::newRow("number range stays") << 6 << "FRANUMERO" << true;
        QTest::newRow("even side hidden") << 2 << "FRALADO_PAR" << false;
    }
    // Shows a stored code, cancels, starts a new one and looks at the frame that belonged to the
    // first.
    void quadrosDoModeloNaTrocaDeModo()
    {
        QFETCH(int, tipo);
        QFETCH(QString, quadro);
        QFETCH(bool, visivel);
        // The code has no model row. The frame appears by the type of the record alone.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
            "INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES "
            " (95, '13015-500', %1, 2, 'QUARTA', 1, 'E');").arg(tipo));
        SIS_FRMCEP tela(sessao_, SIS_FRMCEP::tituloProprio(), nullptr);
        tela.show();
        escolher(tela.CMBSEL, QStringLiteral("ECEP-MANUTENÇÃO DO CEP"));
        tela.TXTPESQUISA->setText(QStringLiteral("QUARTA"));
        tela.CARREGAR_GRIDCEP();
        tela.GRIDDADOS->definirLinhaAtual(1);
        tela.GRIDDADOS_Click();
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("SEL"));
        // Found by its object name, so a renamed frame fails on the next line and not by a null
        // pointer later.
        QWidget *w = tela.FRACADASTRO->findChild<QWidget *>(quadro);
        QVERIFY(w);
        // The frame must be visible first, or "hidden afterwards" would also hold for a frame that
        // was not shown at all.
        QVERIFY(w->isVisible());
        tela.botao(ui::Tela::Botao::BtCancelar)->click();
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("INICIAR"));
        escolher(tela.CMBSEL, QStringLiteral("ICEP-CADASTRAR CEP"));
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("INCLUIR"));
        // No type has been chosen for the new code yet, so what is seen here is the result of the
        // change of mode.
        QCOMPARE(w->isVisible(), visivel);
    }

    // A stored large-user code shows its complement box by its complement kind: in
    // sight beside a kind of its own, hidden beside "S/COMPLEMENTO", also after
    // another code was shown.
    void complementoDoCepMostrado_data()
    {
        // Cce is the kind stored with the code under test. Of the two used here, 7 shows the box
        // and 3 does not.
        QTest::addColumn<int>("cce");
        QTest::addColumn<bool>("visivel");
        QTest::newRow("shop") << 7 << true;
        QTest::newRow("no complement") << 3 << false;
    }
    // Shows two large-user codes one after the other and checks the box for the second, both when
    // it is viewed and when it is changed.
    void complementoDoCepMostrado()
    {
        QFETCH(int, cce);
        QFETCH(bool, visivel);
        // The second code gets the opposite kind: if the first has 7 the other has 3, and the
        // other way round. A box left as it was for the code before would then be wrong in both
        // cases.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
            "INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES "
            " (97, '13015-970', 5, 2, 'SEXTA', 1, 'E'), (98, '13015-980', 5, 2, 'SETIMA', 1, 'E');"
            "INSERT INTO ZTR_CEP_GDUSER (IDCEP, USUARIO, NUMERO, COMPLEMENTO, CCE, SIT_REG) VALUES "
            " (97, 'SHOPPING NORTE', '10', 'LOJA 2', %1, 'E'), (98, 'SHOPPING SUL', '20', 'LOJA 9', %2, 'E');")
                                               .arg(cce)
                                               .arg(cce == 3 ? 7 : 3));
        SIS_FRMCEP tela(sessao_, SIS_FRMCEP::tituloProprio(), nullptr);
        tela.show();
        escolher(tela.CMBSEL, QStringLiteral("ECEP-MANUTENÇÃO DO CEP"));
        // The other code first, so that its kind is the one seen before.
        for (const QString &rua : {QStringLiteral("SETIMA"), QStringLiteral("SEXTA")}) {
            tela.TXTPESQUISA->setText(rua);
            tela.CARREGAR_GRIDCEP();
            tela.GRIDDADOS->definirLinhaAtual(1);
            tela.GRIDDADOS_Click();
            QCOMPARE(tela.LBLPROCESSO, QStringLiteral("SEL"));
            // After the first code the screen goes back through cancel and the same action to a
            // new search. The second code stays picked for the checks.
            if (rua == u"SETIMA")
                tela.botao(ui::Tela::Botao::BtCancelar)->click();
            if (rua == u"SETIMA")
                escolher(tela.CMBSEL, QStringLiteral("ECEP-MANUTENÇÃO DO CEP"));
        }
        // The text is loaded even when the box is hidden, so the complement has to be judged by
        // visibility here.
        QCOMPARE(tela.FRACADASTRO->TXTCOMPLEMENTO->text(), QStringLiteral("LOJA 2"));
        QCOMPARE(tela.FRACADASTRO->TXTCOMPLEMENTO->isVisible(), visivel);
        tela.botao(ui::Tela::Botao::BtAlterar)->click();
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("ALTERAR"));
        // Switching to the change mode lays the form out again and must reach the same result.
        QCOMPARE(tela.FRACADASTRO->TXTCOMPLEMENTO->isVisible(), visivel);
    }

    // A new code starts with none of the fields of the large-user code seen
    // before: the save would store them with it.
    void novoCepSemOsCamposDoAnterior_data()
    {
        // One field per case, so that a failure names the field that was carried over.
        QTest::addColumn<QString>("campo");
        QTest::newRow("large user name") << "USUARIO";
        QTest::newRow("complement") << "COMPLEMENTO";
        QTest::newRow("type") << "TIPO";
        QTest::newRow("homologation tick") << "HOMOLOGADO";
    }
    // Views a large-user code with each field filled, cancels, starts a new code and reads the
    // form's data.
    void novoCepSemOsCamposDoAnterior()
    {
        QFETCH(QString, campo);
        // Status U on both rows makes the record a homologated one, which is what ticks the box in
        // the last case.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
            "INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES "
            " (96, '13015-960', 5, 2, 'QUINTA', 1, 'U');"
            "INSERT INTO ZTR_CEP_GDUSER (IDCEP, USUARIO, NUMERO, COMPLEMENTO, CCE, SIT_REG) VALUES "
            " (96, 'SHOPPING CENTRAL', '10', 'LOJA 2', 1, 'U');"));
        SIS_FRMCEP tela(sessao_, SIS_FRMCEP::tituloProprio(), nullptr);
        escolher(tela.CMBSEL, QStringLiteral("ECEP-MANUTENÇÃO DO CEP"));
        tela.TXTPESQUISA->setText(QStringLiteral("QUINTA"));
        tela.CARREGAR_GRIDCEP();
        tela.GRIDDADOS->definirLinhaAtual(1);
        tela.GRIDDADOS_Click();
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("SEL"));
        // Shows that the old values really were on the form before the change of mode.
        QCOMPARE(tela.FRACADASTRO->TXTUSUARIO->text(), QStringLiteral("SHOPPING CENTRAL"));
        tela.botao(ui::Tela::Botao::BtCancelar)->click();
        escolher(tela.CMBSEL, QStringLiteral("ICEP-CADASTRAR CEP"));
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("INCLUIR"));
        // Reads the record as the form would give it out, hidden fields included. Looking at the
        // visible boxes would miss a value that is still kept.
        const DadosCep d = tela.FRACADASTRO->dados();
        if (campo == u"USUARIO")
            QCOMPARE(d.usuario, QString());
        else if (campo == u"COMPLEMENTO")
            QCOMPARE(d.complemento, QString());
        else if (campo == u"TIPO")
            QCOMPARE(d.idtCep, QString());
        else {
            // The caption is checked along with the tick, since it too must return to the wording
            // for a record not yet homologated.
            QVERIFY(!d.homologado);
            QCOMPARE(tela.FRACADASTRO->CHKHOMOLOGADO->text(),
                     QStringLiteral("HOMOLOGAR A INFORMAÇÃO COM BASE DO CEP DO CORREIO"));
        }
    }

    // The screen opens at the top-left corner at its size, and the search's button
    // and the hand-back stand in its row of buttons, in sight on a 1024x768 monitor.
    void telaNoCantoComSeusBotoes_data()
    {
        // In the last case SEL is not an action of the list. It tells the test to pick a row by a
        // click.
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("acao");
        QTest::newRow("registry start") << SIS_FRMCEP::tituloProprio() << QString();
        QTest::newRow("registry new code") << SIS_FRMCEP::tituloProprio() << "ICEP-CADASTRAR CEP";
        QTest::newRow("picker search") << "CADASTRO BANCO" << QString();
        QTest::newRow("picker chosen") << "CADASTRO BANCO" << "SEL";
    }
    // Shows the screen in one of its four states on a pretended monitor and measures where the
    // window and its buttons are.
    void telaNoCantoComSeusBotoes()
    {
        QFETCH(QString, titulo);
        QFETCH(QString, acao);
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
            "INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES "
            " (71, '13015-110', 1, 2, 'BARAO DE ITAPURA', 1, 'E');"));
        // Fixes the usable area, so the result does not depend on the monitor of the machine that
        // runs the test. It is given back at the end.
        ui::fixarAreaDisponivel(QRect(0, 0, 1024, 768));
        const teste::MolduraDeDesktop desktop;
        AberturaTeste opener;
        SIS_FRMCEP tela(sessao_, titulo, &opener);
        tela.show();
        if (acao == u"SEL") {
            tela.TXTPESQUISA->setText(QStringLiteral("ITAPURA"));
            tela.CARREGAR_GRIDCEP();
            teste::clicarLinha(tela.GRIDDADOS, 1);
            QCOMPARE(tela.LBLPROCESSO, QStringLiteral("SEL"));
            QVERIFY(tela.BTCARREGAR->isVisible());
        } else if (!acao.isEmpty()) {
            escolher(tela.CMBSEL, acao);
            QCOMPARE(tela.LBLPROCESSO, QStringLiteral("INCLUIR"));
        }
        // One layout request may post another for the parent. Ten rounds of that event type let
        // the layouts settle without running other pending events.
        for (int i = 0; i < 10; ++i)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(teste::naTela(&tela).topLeft(), QPoint(0, 0));
        // The smallest size is given in twips and converted by the grid's own function. The window
        // may be larger, as long as it stays within the monitor.
        QVERIFY(tela.width() >= ui::Grade::twipsParaPixels(11100));
        QVERIFY(tela.height() >= ui::Grade::twipsParaPixels(9000));
        QVERIFY(QRect(0, 0, 1024, 768).contains(teste::naTela(&tela)));
        // The two buttons are of different classes, so they are cast to QWidget to stand in one
        // list. Inside the tab set they would disappear with their page.
        for (QWidget *b : {static_cast<QWidget *>(tela.BTCARREGAR), static_cast<QWidget *>(tela.FRAPESQUISA->BTPESQUISAR)})
            QVERIFY2(!tela.TABGERAL->isAncestorOf(b), qPrintable(b->objectName()));
        // Returns the name of a button that is out of view, or an empty text if there is none, so
        // the failure says which one.
        const QString fora = teste::botaoForaDeVista(&tela);
        QVERIFY2(fora.isEmpty(), qPrintable(fora));
        teste::retratar(tela, QStringLiteral("cep ") + QString::fromLatin1(QTest::currentDataTag()));
        // Removes the fixed area so that later screens are placed as usual.
        ui::fixarAreaDisponivel(std::nullopt);
    }

    // The checks of a new code in their order, each in the box of the information
    // icon under the validation title; a level of the address left out puts its
    // list first in the tab order and leaves the focus where it was.
    void conferenciaDosCampos_data()
    {
        // Each case fills in one level more than the case before. The first empty one must be the
        // one that is reported.
        QTest::addColumn<QString>("cep");
        QTest::addColumn<QString>("cuf");
        QTest::addColumn<QString>("cmun");
        QTest::addColumn<QString>("cbairro");
        QTest::addColumn<QString>("endereco");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("primeiro"); // first of the tab order, or empty
        QTest::addColumn<QString>("foco");     // the control the focus goes to, or empty
        QTest::newRow("no code") << QString() << QString() << QString() << QString() << QString()
                                 << "FAVOR INFORMAR O CEP!" << QString() << "MSKCEP";
        QTest::newRow("no state") << "13015-120" << QString() << QString() << QString() << QString()
                                  << "FAVOR INFORMAR O ESTADO!" << "CMBESTADO" << QString();
        QTest::newRow("no city") << "13015-120" << "35" << QString() << QString() << QString()
                                 << "FAVOR INFORMAR A CIDADE!" << "CMBCIDADE" << QString();
        QTest::newRow("no district") << "13015-120" << "35" << "3509502" << QString() << QString()
                                     << "FAVOR INFORMAR O BAIRRO!" << "CMBBAIRRO" << QString();
        QTest::newRow("no street") << "13015-120" << "35" << "3509502" << "1" << QString()
                                   << "FAVOR INFORMAR O ENDEREÇO!" << QString() << "TXTENDERECO";
    }
    // Presses save on an incomplete new code and checks the message, the tab order and the focus.
    void conferenciaDosCampos()
    {
        QFETCH(QString, cep);
        QFETCH(QString, cuf);
        QFETCH(QString, cmun);
        QFETCH(QString, cbairro);
        QFETCH(QString, endereco);
        QFETCH(QString, mensagem);
        QFETCH(QString, primeiro);
        QFETCH(QString, foco);
        SIS_FRMCEP tela(sessao_, SIS_FRMCEP::tituloProprio(), nullptr);
        tela.show();
        escolher(tela.CMBSEL, QStringLiteral("ICEP-CADASTRAR CEP"));
        FormularioCep *f = tela.FRACADASTRO;
        // With no code in the case, the box is left alone and keeps its empty mask.
        if (!cep.isEmpty())
            f->MSKCEP->setText(cep);
        // Written straight into the fields, so any combination of missing levels can be made, also
        // one the lists would not allow.
        f->LBLCUF = cuf;
        f->LBLCMUN = cmun;
        f->LBLCODBAIRRO = cbairro;
        f->TXTENDERECO->setText(endereco);
        // A known place for the focus. Whether a check moved it or left it can then be told for
        // certain.
        f->CHKHOMOLOGADO->setFocus();
        Servicos::atual().mensagens.limpar();
        tela.botao(ui::Tela::Botao::BTSALVAR)->click();
        const auto &vistas = Servicos::atual().mensagens.vistas();
        // One message, although several fields are empty in the earlier cases: the checks stop at
        // the first one that fails.
        QCOMPARE(vistas.size(), size_t(1));
        QCOMPARE(vistas[0].texto, mensagem);
        QCOMPARE(vistas[0].titulo, QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"));
        QCOMPARE(vistas[0].icone, ui::Mensagens::Icone::Informacao);
        if (!primeiro.isEmpty()) {
            QWidget *w = tela.nextInFocusChain();
            // Skips what the Tab key would skip too, that is, widgets without a focus policy and
            // those that pass the focus on. Reaching the window again ends the walk even if
            // nothing suitable was found.
            while (w != &tela && (w->focusPolicy() == Qt::NoFocus || w->focusProxy()))
                w = w->nextInFocusChain();
            QCOMPARE(w->objectName(), primeiro);
            // For a missing level the message changes the tab order and not the focus, so the user
            // stays where they were.
            QCOMPARE(tela.focusWidget(), f->CHKHOMOLOGADO);
        }
        if (!foco.isEmpty())
            QCOMPARE(tela.focusWidget()->objectName(), foco);
        // A refused record must not leave a row behind.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM ZTR_CEP")), QStringLiteral("0"));
    }

    // A state, city or district renamed at another workstation after its list was
    // filled: its pick finds no row and leaves no code, not the one picked before,
    // and the save asks for that level again.
    void nivelQueSumiu_data()
    {
        // Nivel chooses the list to test. A code from an earlier pick is the dangerous case, as it
        // would be saved under the name now shown.
        QTest::addColumn<QString>("nivel");
        QTest::addColumn<QString>("antes"); // picked first at that level, or empty
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("state after another") << "ESTADO" << "SAO PAULO" << "FAVOR INFORMAR O ESTADO!";
        QTest::newRow("city after another") << "CIDADE" << "CAMPINAS" << "FAVOR INFORMAR A CIDADE!";
        QTest::newRow("district after another") << "BAIRRO" << "CENTRO" << "FAVOR INFORMAR O BAIRRO!";
        QTest::newRow("district first pick") << "BAIRRO" << QString() << "FAVOR INFORMAR O BAIRRO!";
    }
    // Fills a list, renames an entry in the table behind it, picks the old name and then tries to
    // save.
    void nivelQueSumiu()
    {
        QFETCH(QString, nivel);
        QFETCH(QString, antes);
        QFETCH(QString, mensagem);
        SIS_FRMCEP tela(sessao_, SIS_FRMCEP::tituloProprio(), nullptr);
        tela.show();
        escolher(tela.CMBSEL, QStringLiteral("ICEP-CADASTRAR CEP"));
        FormularioCep *f = tela.FRACADASTRO;
        f->MSKCEP->setText(QStringLiteral("13015-120"));
        QComboBox *lista = nullptr;
        QString nome, renomear, restaurar;
        // A pointer to the form's own field and not a copy, so it shows the value after each pick.
        const QString *codigo = nullptr;
        if (nivel == u"ESTADO") {
            lista = f->CMBESTADO;
            codigo = &f->LBLCUF;
            nome = QStringLiteral("SANTA CATARINA");
            renomear = QStringLiteral("UPDATE ZTR_UF SET ESTADO = 'SANTA CATARINA X' WHERE cUF = 42");
            // A state has to be renamed back because init does not reload ZTR_UF. Cities and
            // districts are rebuilt before the next run, so restaurar stays empty for them.
            restaurar = QStringLiteral("UPDATE ZTR_UF SET ESTADO = 'SANTA CATARINA' WHERE cUF = 42");
        } else {
            // The lower lists depend on the upper ones, so the state, and for a district the city
            // too, is picked before the level under test.
            escolher(f->CMBESTADO, QStringLiteral("SAO PAULO"));
            if (nivel == u"CIDADE") {
                lista = f->CMBCIDADE;
                codigo = &f->LBLCMUN;
                nome = QStringLiteral("SAO PAULO");
                renomear = QStringLiteral("UPDATE ZTR_CIDADE SET CIDADE = 'SAO PAULO X' WHERE cMun = 3550308");
            } else {
                escolher(f->CMBCIDADE, QStringLiteral("SAO PAULO"));
                lista = f->CMBBAIRRO;
                codigo = &f->LBLCODBAIRRO;
                nome = QStringLiteral("MOEMA");
                renomear = QStringLiteral("UPDATE ZTR_BAIRRO SET BAIRRO = 'MOEMA X' WHERE cBAIRRO = 3");
            }
        }
        if (!antes.isEmpty()) {
            escolher(lista, antes);
            // The first pick has to produce a code; otherwise the empty code at the end would say
            // nothing about clearing it.
            QVERIFY(!codigo->isEmpty());
        }
        // The list on the screen still offers the old name, while the table no longer has it.
        sql(renomear);
        escolher(lista, nome);
        // Restored before the checks, for a failed check would leave the state renamed for the
        // tests after this one.
        if (!restaurar.isEmpty())
            sql(restaurar);
        QCOMPARE(*codigo, QString());
        Servicos::atual().mensagens.limpar();
        tela.botao(ui::Tela::Botao::BTSALVAR)->click();
        // The missing code shows up as the plain message for that level, and it is the single one,
        // so the levels above were complete.
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{mensagem});
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM ZTR_CEP")), QStringLiteral("0"));
    }

    // An imported code goes under the live district of its name, where a deleted
    // one of the same name and city has the lower key.
    void importaNoBairroVivo()
    {
        // Deletes the base district by status and adds a live one with a much higher key. Taking
        // the lowest key of that name would give 1.
        sql(QStringLiteral("UPDATE ZTR_BAIRRO SET SIT_REG = 'X' WHERE cBAIRRO = 1"));
        sql(QStringLiteral("INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun, SIT_REG) VALUES (9002, 'CENTRO', 3509502, 'E')"));
        const db::ComAviso<bool> r = CONSULTAR_CEP(QStringLiteral("13015-100"));
        QVERIFY(r.valor);
        QCOMPARE(valor(QStringLiteral("SELECT cBAIRRO FROM ZTR_CEP WHERE CEP = '13015-100'")), QStringLiteral("9002"));
        // The deleted and the live district make two. A third would mean that the import created
        // its own instead of using the live one.
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM ZTR_BAIRRO WHERE BAIRRO = 'CENTRO' AND cMun = 3509502")),
                 QStringLiteral("2"));
    }

    // A state, city or district picked from its list takes the code of its live row,
    // where a deleted row of the same name has a lower code.
    void nivelTomaALinhaViva_data()
    {
        // CodigoVivo is the key of the live row. The seeded deleted rows have the keys 1, 1 and
        // 9000, each below it.
        QTest::addColumn<QString>("nivel");
        QTest::addColumn<QString>("codigoVivo");
        QTest::newRow("state") << "ESTADO" << "35";
        QTest::newRow("city") << "CIDADE" << "3550308";
        QTest::newRow("district") << "BAIRRO" << "9001";
    }
    // Adds a deleted namesake at each level, picks by name down to the level under test and keeps
    // the code found there.
    void nivelTomaALinhaViva()
    {
        QFETCH(QString, nivel);
        QFETCH(QString, codigoVivo);
        sql(QStringLiteral("INSERT INTO ZTR_UF (cUF, UF, ESTADO, cPAIS, SIT_REG) VALUES (1, 'XP', 'SAO PAULO', 1058, 'X')"));
        sql(QStringLiteral("INSERT INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (1, 'SAO PAULO', 35, 'X')"));
        sql(QStringLiteral("INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun, SIT_REG) VALUES "
                           "(9000, 'VILA NOVA', 3550308, 'X'), (9001, 'VILA NOVA', 3550308, 'E')"));
        SIS_FRMCEP tela(sessao_, SIS_FRMCEP::tituloProprio(), nullptr);
        tela.show();
        escolher(tela.CMBSEL, QStringLiteral("ICEP-CADASTRAR CEP"));
        FormularioCep *f = tela.FRACADASTRO;
        escolher(f->CMBESTADO, QStringLiteral("SAO PAULO"));
        // Copied by value, because the state's code is compared after the lower picks and the
        // cleanup.
        const QString uf = f->LBLCUF;
        QString codigo = uf;
        if (nivel != u"ESTADO") {
            escolher(f->CMBCIDADE, QStringLiteral("SAO PAULO"));
            codigo = f->LBLCMUN;
            if (nivel == u"BAIRRO") {
                escolher(f->CMBBAIRRO, QStringLiteral("VILA NOVA"));
                codigo = f->LBLCODBAIRRO;
            }
        }
        // Removed before any check, since init does not clear ZTR_UF. The extra city and districts
        // go with the next init.
        sql(QStringLiteral("DELETE FROM ZTR_UF WHERE cUF = 1"));
        QCOMPARE(codigo, codigoVivo);
        // The state is checked in each case: a wrong one would make the cities and districts below
        // it meaningless.
        QCOMPARE(uf, QStringLiteral("35"));
    }

    // The code box is checked when the user leaves it for another control, not
    // when a message box or another window takes the focus while the cursor is
    // in it (a second message would follow the first).
    void codigoConferidoSoAoDeixar_data()
    {
        // The focus reason and the number of messages expected for it. The reasons are kept as
        // integers and cast back when the event is built.
        QTest::addColumn<int>("motivo");
        QTest::addColumn<int>("mensagens");
        QTest::newRow("tab") << int(Qt::TabFocusReason) << 1;
        QTest::newRow("mouse") << int(Qt::MouseFocusReason) << 1;
        QTest::newRow("message box") << int(Qt::ActiveWindowFocusReason) << 0;
        QTest::newRow("list opened") << int(Qt::PopupFocusReason) << 0;
    }
    // Sends the box a made-up focus-out event, so the reason can be chosen freely and no real
    // window change is needed.
    void codigoConferidoSoAoDeixar()
    {
        QFETCH(int, motivo);
        QFETCH(int, mensagens);
        SIS_FRMCEP tela(sessao_, SIS_FRMCEP::tituloProprio(), nullptr);
        tela.show();
        escolher(tela.CMBSEL, QStringLiteral("ICEP-CADASTRAR CEP"));
        FormularioCep *f = tela.FRACADASTRO;
        // A full code without a type chosen: if the check runs, it is bound to complain, which
        // makes it visible.
        f->MSKCEP->setText(QStringLiteral("13015-120"));
        Servicos::atual().mensagens.limpar();
        QFocusEvent saida(QEvent::FocusOut, static_cast<Qt::FocusReason>(motivo));
        QCoreApplication::sendEvent(f->MSKCEP, &saida);
        QCOMPARE(Servicos::atual().mensagens.textos().size(), mensagens);
        // The box tells the same story as the message count: the check empties it, while a box
        // that was not checked keeps its code.
        if (mensagens > 0) {
            QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), QStringLiteral("POR FAVOR INFORME PRIMEIRO O TIPO DE CEP"));
            QCOMPARE(f->MSKCEP->texto(), QStringLiteral("_____-___"));
        } else {
            QCOMPARE(f->MSKCEP->texto(), QStringLiteral("13015-120"));
        }
    }

    // Leaving the box of a new code that the local table holds already: refused for
    // every type but the city-wide one, which several rows may share; that one is
    // refused only where a street code of one street has it.
    void codigoRegistradoAoDeixar_data()
    {
        // Caixa is what the code box holds afterwards: the empty mask after a refusal, or the
        // typed code when it is accepted.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("tipoRegistrado");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("informacao");
        QTest::addColumn<QString>("caixa");
        const QString erro10 = QStringLiteral("ESTE CEP JA POSSUI CADASTRO ,POR FAVOR VERIFICAR O CEP DIGITADO >> "
                                              "ERRO 10 << -INFORMAÇÃO DE AJUDA-TENTATIVA DE GERAR UM REGISTRO JA "
                                              "EXISTENTE");
        const QString existe = QStringLiteral("O CEP INFORMADO JA POSSUI CADASTRO - HOMOLOGADO PELO USUARIO DO "
                                              "SISTEMA - POR FAVOR VERIFICAR ,PARA ATUALIZAR UTILIZE MANUTENÇAO");
        // The first two cases show that the type already on file does not matter for these types,
        // as 1 and 4 are refused alike.
        QTest::newRow("street code over a street code") << "NORMAL" << 1 << erro10 << true << "_____-___";
        QTest::newRow("large user over a city-wide code") << "ESPECIAL" << 4 << erro10 << true << "_____-___";
        QTest::newRow("city-wide over a city-wide code") << "CEP UNICO DE CIDADE" << 4 << QString() << false
                                                         << "13016-000";
        // The city-wide type goes through a different check, which refuses with its own text and
        // another icon than the information one.
        QTest::newRow("city-wide over a street code") << "CEP UNICO DE CIDADE" << 1 << existe << false
                                                      << "_____-___";
    }
    // Registers one code, types it again as new under the chosen type and leaves the box by Tab.
    void codigoRegistradoAoDeixar()
    {
        QFETCH(QString, tipo);
        QFETCH(int, tipoRegistrado);
        QFETCH(QString, mensagem);
        QFETCH(bool, informacao);
        QFETCH(QString, caixa);
        sql(QStringLiteral("INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES "
                           " (84, '13016-000', %1, 2, 'QUINTA', 1, 'E');")
                .arg(tipoRegistrado));
        SIS_FRMCEP tela(sessao_, SIS_FRMCEP::tituloProprio(), nullptr);
        tela.show();
        escolher(tela.CMBSEL, QStringLiteral("ICEP-CADASTRAR CEP"));
        FormularioCep *f = tela.FRACADASTRO;
        // The type has to be chosen first, or leaving the box would end with the request for a
        // type.
        escolher(f->CMBTIPOCEP, tipo);
        f->MSKCEP->setText(QStringLiteral("13016-000"));
        Servicos::atual().mensagens.limpar();
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(f->MSKCEP, &saida);
        const auto &vistas = Servicos::atual().mensagens.vistas();
        if (mensagem.isEmpty()) {
            QVERIFY(vistas.empty());
        } else {
            QCOMPARE(vistas.size(), size_t(1));
            QCOMPARE(vistas.front().texto, mensagem);
            // Compares two yes-or-no values, so a refusal without the information icon is required
            // just as firmly as one with it.
            QCOMPARE(vistas.front().icone == ui::Mensagens::Icone::Informacao, informacao);
        }
        QCOMPARE(f->MSKCEP->texto(), caixa);
        // The key of the stored row is on the screen in each case, also when the code was refused
        // and the box emptied.
        QCOMPARE(tela.LBLIDcep->text(), QStringLiteral("84"));
        sql(QStringLiteral("DELETE FROM ZTR_CEP WHERE IDcep = 84;"));
    }

    // A right click offers the registry menu over the screen's own surface only:
    // not over the tab set, a frame, a tab page or a label on it.
    void menuSoNaSuperficie_data()
    {
        // Onde is the object name of the part to click on, and an empty one stands for the bare
        // window.
        QTest::addColumn<QString>("onde");
        QTest::addColumn<bool>("abre");
        QTest::newRow("tab set") << "TABGERAL" << false;
        QTest::newRow("action frame") << "FRAOPCAO" << false;
        QTest::newRow("information page") << "FRADADOS" << false;
        QTest::newRow("help line") << "LBLAJUDA" << false;
        QTest::newRow("surface") << QString() << true;
    }
    // Right-clicks on one point and tells whether the menu opened, then checks the entries of the
    // menu itself.
    void menuSoNaSuperficie()
    {
        QFETCH(QString, onde);
        QFETCH(bool, abre);
        SIS_FRMCEP tela(sessao_, SIS_FRMCEP::tituloProprio(), nullptr);
        tela.show();
        // Child positions and sizes are final once the window is exposed, and the points are
        // worked out from them.
        QVERIFY(QTest::qWaitForWindowExposed(&tela));
        QWidget *sobre = &tela;
        QPoint ponto = teste::pontoLivre(&tela);
        if (!onde.isEmpty()) {
            sobre = tela.findChild<QWidget *>(onde);
            QVERIFY(sobre && sobre->isVisible());
            // A point near the lower left corner, where a frame or a label is likely to be bare.
            // For the tab set the middle of the first tab is used, as its pages cover the rest.
            ponto = QPoint(2, sobre->height() - 3);
            if (auto *abas = qobject_cast<QTabWidget *>(sobre)) {
                sobre = abas->tabBar();
                ponto = abas->tabBar()->tabRect(0).center();
            }
            // Makes sure that no child lies under the point, as the event would go to that child
            // and not to the part named in the case.
            QVERIFY(!sobre->childAt(ponto));
        }
        // A point with a negative coordinate would mean that no free spot was found.
        QVERIFY(ponto.x() >= 0);
        QCOMPARE(teste::abreMenu(sobre, ponto, tela.MNU_FRMCADCEP), abre);
        // The menu holds the registry entries and the postal structure below them.
        QStringList entradas;
        // The texts are compared as a list, so a missing, added or moved entry fails as well.
        for (QAction *a : tela.MNU_FRMCADCEP->actions())
            entradas << a->text();
        QCOMPARE(entradas, (QStringList{QStringLiteral("CADASTRO BAIRRO"), QStringLiteral("CADASTRO CIDADE"),
                                        QStringLiteral("CADASTRO ESTADO"), QStringLiteral("CADASTRO PAIS"),
                                        QStringLiteral("STRUTURA DO CEP")}));
    }

    // The search lists at most 300 postal codes and tells its limit when codes were
    // left out; exactly 300 are the whole result.
    void limiteDe300_data()
    {
        // The two counts stand on either side of the limit. The list looks the same in both, and
        // the message makes the difference.
        QTest::addColumn<int>("achados");
        QTest::addColumn<bool>("avisa");
        QTest::newRow("300") << 300 << false;
        QTest::newRow("301") << 301 << true;
    }
    void limiteDe300()
    {
        QFETCH(int, achados);
        QFETCH(bool, avisa);
        // This local text hides the helper of the same name, so the script below is run through
        // BancoTeste directly.
        QString sql = QStringLiteral("INSERT INTO ZTR_CEP (CEP, IDtCEP, ENDERECO, SIT_REG) VALUES ");
        // Builds one INSERT with all the rows. The number is padded to three digits and used
        // twice: 7 gives code 13015-007 and street RUA 007, so the codes differ and each matches
        // the search.
        for (int i = 0; i < achados; ++i)
            sql += (i ? QStringLiteral(",") : QString()) + QStringLiteral("('13015-%1', 1, 'RUA %1', 'E')").arg(i, 3, 10, QLatin1Char('0'));
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), sql);
        SIS_FRMCEP tela(sessao_, QStringLiteral("CADASTRO BANCO"), nullptr);
        tela.TXTPESQUISA->setText(QStringLiteral("RUA"));
        tela.CARREGAR_GRIDCEP();
        // With 301 matches the list still stops at 300, and so does the count shown under it.
        QCOMPARE(tela.GRIDDADOS->linhasDados(), 300);
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 avisa ? QStringList{textoLimitePesquisaCep()} : QStringList{});
        QCOMPARE(tela.LBLITG->text(), QStringLiteral("300 ITENS SELECIONADOS"));
    }

    // The search style: Enter style on opening, where only Enter loads and an empty
    // box loads nothing; the caption switches it to the live style, where each change
    // that leaves text loads and emptying the box leaves the last list. The style
    // lasts past a pick and its cancel.
    void estiloDaPesquisa()
    {
        // The caption of the frame is the visible sign of the current style, so the test reads it
        // to know which one is on.
        const QString enter = QStringLiteral("GRID DIRETO -DIGITE  DADOS -TECLE ENTER");
        const QString viva = QStringLiteral("GRID DIRETO - DIGITE -BUSCA DETALHADA");
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
            "INSERT INTO ZTR_CEP (CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES "
            " ('01310-100', 1, 1, 'AVENIDA PAULISTA', 2, 'H'), ('13015-200', 1, 2, 'RUA AVARE', 1, 'E'),"
            " ('13015-100', 1, 2, 'RUA DOIS', 1, 'U');"));
        AberturaTeste opener;
        SIS_FRMCEP tela(sessao_, QStringLiteral("CADASTRO BANCO"), &opener);
        tela.show();
        auto *quadro = tela.FRAPESQUISA->FRAGRID;
        QCOMPARE(quadro->title(), enter);
        // Enter on an empty box must not list the whole table.
        QTest::keyClick(tela.TXTPESQUISA, Qt::Key_Return);
        QCOMPARE(tela.GRIDDADOS->linhasDados(), 0);
        QTest::keyClicks(tela.TXTPESQUISA, QStringLiteral("RUA"));
        // In this style typing by itself loads nothing: the two rows appear with the Enter that
        // follows.
        QCOMPARE(tela.GRIDDADOS->linhasDados(), 0);
        QTest::keyClick(tela.TXTPESQUISA, Qt::Key_Return);
        QCOMPARE(tela.GRIDDADOS->linhasDados(), 2);
        QCOMPARE(quadro->title(), enter);

        // Emits the signal of the caption's link, which is what a click on the text would do. The
        // same signal switches in both directions.
        Q_EMIT quadro->LBLMNOME->linkActivated(QString());
        QCOMPARE(quadro->title(), viva);
        tela.TXTPESQUISA->selectAll();
        QTest::keyClick(tela.TXTPESQUISA, Qt::Key_Backspace);
        // The box is empty now, and the two rows of the last search are still listed.
        QCOMPARE(tela.GRIDDADOS->linhasDados(), 2);
        QTest::keyClicks(tela.TXTPESQUISA, QStringLiteral("P"));
        // P occurs in AVENIDA PAULISTA and in neither of the other streets, so one letter is
        // enough to change the list.
        QCOMPARE(tela.GRIDDADOS->linhasDados(), 1);
        QTest::keyClick(tela.TXTPESQUISA, Qt::Key_Backspace);
        QCOMPARE(tela.GRIDDADOS->linhasDados(), 1);
        QCOMPARE(tela.GRIDDADOS->texto(1, 4), QStringLiteral("AVENIDA PAULISTA"));
        QTest::keyClicks(tela.TXTPESQUISA, QStringLiteral("AV"));
        // Both letters are searched as they arrive. AV ends with two rows, AVENIDA PAULISTA and
        // RUA AVARE.
        QCOMPARE(tela.GRIDDADOS->linhasDados(), 2);

        tela.GRIDDADOS->definirLinhaAtual(1);
        tela.GRIDDADOS_Click();
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("SEL"));
        tela.botao(ui::Tela::Botao::BtCancelar)->click();
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("INFORMAR"));
        // The cancel empties the search but not the style the user chose.
        QCOMPARE(quadro->title(), viva);
        Q_EMIT quadro->LBLMNOME->linkActivated(QString());
        QCOMPARE(quadro->title(), enter);
    }

    // Enter in the search's postal-code box: a code on record narrows the list on the
    // other filters too; one not on record (never, or deleted) is told and the list
    // stays; the empty mask lists on the other filters alone. The mode stays "SEL" and
    // the search in front.
    void cepDigitadoNaPesquisa_data()
    {
        // Digits are typed without the dash, which the mask supplies. Avisa tells whether the
        // message for an unknown code is expected.
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("avisa");
        QTest::addColumn<QStringList>("enderecos");
        // The list as the text search left it. The street with status X is part of it, while its
        // code typed in the box counts as not on record.
        const QStringList antes{QStringLiteral("RUA APAGADA"), QStringLiteral("RUA AVARE"), QStringLiteral("RUA DOIS")};
        QTest::newRow("code on record") << "13015200" << false << QStringList{QStringLiteral("RUA AVARE")};
        // The code exists, but its street is AVENIDA PAULISTA and the text filter still says RUA.
        // The result is an empty list and no message.
        QTest::newRow("code on record, other text") << "01310100" << false << QStringList{};
        QTest::newRow("code deleted") << "13015400" << true << antes;
        QTest::newRow("code never registered") << "99999999" << true << antes;
        QTest::newRow("empty mask") << QString() << false << antes;
    }
    // Searches by text first, then types a code and presses Enter, and compares the list before
    // and after.
    void cepDigitadoNaPesquisa()
    {
        QFETCH(QString, digitado);
        QFETCH(bool, avisa);
        QFETCH(QStringList, enderecos);
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
            "INSERT INTO ZTR_CEP (CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES "
            " ('01310-100', 1, 1, 'AVENIDA PAULISTA', 2, 'H'), ('13015-200', 1, 2, 'RUA AVARE', 1, 'E'),"
            " ('13015-100', 1, 2, 'RUA DOIS', 1, 'U'), ('13015-400', 1, 2, 'RUA APAGADA', 1, 'X');"));
        AberturaTeste opener;
        SIS_FRMCEP tela(sessao_, QStringLiteral("CADASTRO SOCIO"), &opener);
        tela.show();
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("INFORMAR"));
        QTest::keyClicks(tela.TXTPESQUISA, QStringLiteral("RUA"));
        QTest::keyClick(tela.TXTPESQUISA, Qt::Key_Return);
        // Reads the addresses from the grid each time it is called. Rows count from 1 and the
        // address is in column 4.
        auto listados = [&tela] {
            QStringList r;
            for (int l = 1; l <= tela.GRIDDADOS->linhasDados(); ++l)
                r << tela.GRIDDADOS->texto(l, 4);
            return r;
        };
        // Three rows to start from, so a list that stays can be told from one that was emptied.
        QCOMPARE(listados().size(), 3);
        Servicos::atual().mensagens.limpar();
        QWidget *cep = tela.FRAPESQUISA->MSKCEPCST;
        cep->setFocus();
        QTest::keyClicks(cep, digitado);
        QTest::keyClick(cep, Qt::Key_Return);
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 avisa ? QStringList{QStringLiteral("O NUMERO DIGITADO NÃO FOI LOCALIZADO NO SISTEMA .POR FAVOR "
                                                    "VERIFIQUE SE O NUMERO DIGITADO ESTA CORRETO.")}
                       : QStringList{});
        QCOMPARE(listados(), enderecos);
        // With nothing listed the line with the number of items is hidden and does not say zero.
        QCOMPARE(tela.LBLITG->isHidden(), enderecos.isEmpty());
        QCOMPARE(tela.LBLPROCESSO, QStringLiteral("SEL"));
        QCOMPARE(tela.TABGERAL->currentIndex(), 2);
    }
};

// Supplies the program's entry point for this class. The moc file is included after it because the
// class, with its Q_OBJECT, is defined in this source file and not in a header.
ARV_TEST_MAIN(tst_Cep)
#include "tst_cep.moc"
