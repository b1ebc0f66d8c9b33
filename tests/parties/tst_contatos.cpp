/*
 * Exercises saving, searching and deleting contacts, and the phone and communication lists of
 * parties and contacts, against a test database. Qt runs the cleanup slot before each test
 * function and again before each data row, so every run starts from its own rows. The contact
 * tests set fixed session users and dates and compare stored columns joined into one string. The
 * list test writes and reads through the same owner value, once as a party and once as a contact.
 */
#include "parties/contatos_dados.h"

#include "core/db/conexao.h"
#include "core/db/gravacao.h"
#include "core/db/sessao.h"

#include "../support/teste_main.h"
#include "../support/tela_teste.h"

using namespace arv;
using arv::teste::valor;
using namespace arv::partes;
using arv::teste::BancoTeste;

class tst_Contatos : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // The fixed CTATO keys inserted by the search test and the SELECTs without WHERE in the
        // save test both rely on these tables being emptied. Without that, the second search row
        // would insert keys 1, 3, 5, 6 and 7 again.
        BancoTeste::atual().limpar(QStringLiteral("arventis"),
                                   {QStringLiteral("SIS_RS_CONTATO"), QStringLiteral("SIS_RS_IDFONE"),
                                    QStringLiteral("SIS_RS_CONTATO_IDFONE"), QStringLiteral("SIS_RS_IDCOM"),
                                    QStringLiteral("SIS_RS_CONTATO_IDCOM")});
    }

    void insercaoEAlteracao()
    {
        // The session supplies the user and the record dates: 2024-05-10 comes back in both
        // DT_UCTO and DT_EM, and 7 in CUS, though the contact data holds none of them.
        db::Sessao s;
        s.CUS = 7;
        s.data = QDate(2024, 5, 10);
        DadosContato d;
        d.nome = QStringLiteral("ANA LIMA");
        d.crs = QStringLiteral("12");
        d.idtRS = QStringLiteral("8");
        d.idTipoContato = QStringLiteral("2");
        d.cCargo = QStringLiteral("5");
        d.fone = QStringLiteral("3222.1000");
        d.celular = QStringLiteral("9.8765.4321");
        d.email = QStringLiteral("ana@banco.com.br");
        d.nascimento = QDate(1980, 2, 29);
        // Key 0 asks for a new contact; a nonzero key, as further down, changes the existing one.
        GRAVAR_SIS_RAZAO_CONTATO(d, 0, s);
        // CONCAT_WS skips NULL arguments, which would shift the later fields without a trace, so
        // nullable columns are wrapped in IFNULL to keep their place as 'nulo'.
        const QString colunas = QStringLiteral(
            "SELECT CONCAT_WS('|', NOME_CONTATO, CRS, IDtRS, IDtipoctato, IFNULL(cCARGO, 'nulo'), FONE, CELULAR, EMAIL, "
            "DT_UCTO, DT_NIVER, DT_EM, CUS, SIT_REG) FROM SIS_RS_CONTATO");
        QCOMPARE(valor(colunas), QStringLiteral("ANA LIMA|12|8|2|5|3222.1000|9.8765.4321|ana@banco.com.br|2024-05-10|"
                                                "1980-02-29|2024-05-10|7|E"));
        const qint32 ctato = valor(QStringLiteral("SELECT CTATO FROM SIS_RS_CONTATO")).toInt();

        // A change leaves party, dates of record and user.
        d.nome = QStringLiteral("ANA LIMA SOUZA");
        // This 99 must not reach the row: CRS is expected to still read 12 after the change.
        d.crs = QStringLiteral("99");
        // An emptied job title, like the invalid QDate below, has to be stored as NULL rather than
        // as an empty value.
        d.cCargo.clear();
        d.celular = QStringLiteral("8765.4321");
        d.nascimento = QDate();
        // A different user and date make it visible if a change overwrites the originals; the row
        // must keep user 7 and 2024-05-10, not 9 and 2025-01-01.
        db::Sessao outra;
        outra.CUS = 9;
        outra.data = QDate(2025, 1, 1);
        QCOMPARE(GRAVAR_SIS_RAZAO_CONTATO(d, ctato, outra).valor, ctato);
        const QString depois = QStringLiteral("SELECT CONCAT_WS('|', NOME_CONTATO, CRS, IFNULL(cCARGO, 'nulo'), CELULAR, "
                                              "IFNULL(DT_NIVER, 'nulo'), DT_UCTO, CUS, SIT_REG) FROM SIS_RS_CONTATO");
        QCOMPARE(valor(depois), QStringLiteral("ANA LIMA SOUZA|12|nulo|8765.4321|nulo|2024-05-10|7|E"));

        // An edit saved after another workstation deleted the contact is refused
        // and leaves it deleted; so is a second delete.
        QVERIFY(excluirContato(ctato).ok);
        d.nome = QStringLiteral("OUTRO NOME");
        const db::ComAviso<qint32> tarde = GRAVAR_SIS_RAZAO_CONTATO(d, ctato, outra);
        QCOMPARE(tarde.valor, 0);
        QCOMPARE(tarde.aviso->texto, db::avisoRegistroExcluido().texto);
        // Deleting keeps the row and turns SIT_REG from E to X. The name still reads ANA LIMA
        // SOUZA, so the refused save wrote nothing.
        QCOMPARE(valor(depois), QStringLiteral("ANA LIMA SOUZA|12|nulo|8765.4321|nulo|2024-05-10|7|X"));
        QVERIFY(!excluirContato(ctato).ok);
    }

    void pesquisa_data()
    {
        // Values in each newRow must follow this column order and these types; QTest converts
        // plain string literals to QString.
        QTest::addColumn<int>("pse");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("posicao");
        QTest::addColumn<QString>("cargo");
        QTest::addColumn<QString>("opcao");
        QTest::addColumn<bool>("celular8");
        QTest::addColumn<QString>("fone8");
        QTest::addColumn<QString>("fone9");
        QTest::addColumn<QString>("ordem");
        QTest::addColumn<QStringList>("nomes");
        const QString f8 = fone8Vazio();
        const QString f9 = fone9Vazio();
        // 77 keeps the search to party 12/8, so CARLA of party 40/4 is left out. The rows with 79
        // receive the same party in the filter but must ignore it.
        QTest::newRow("party's contacts by name") << 77 << QString() << 0 << QString() << "FONE" << false << f8 << f9
                                                  << "NOME" << QStringList{"ANA", "BRUNO"};
        // Codes are BRUNO 1, ANA 3, CARLA 5, an order that differs from both the alphabet and the
        // insertion, so only a real sort by code gives this list.
        QTest::newRow("every party by code") << 79 << QString() << 0 << QString() << "FONE" << false << f8 << f9
                                             << "CODIGO" << QStringList{"BRUNO", "ANA", "CARLA"};
        QTest::newRow("name start") << 79 << "B" << 1 << QString() << "FONE" << false << f8 << f9 << "NOME"
                                    << QStringList{"BRUNO"};
        QTest::newRow("job title") << 79 << QString() << 0 << "5" << "FONE" << false << f8 << f9 << "NOME"
                                   << QStringList{"ANA", "CARLA"};
        QTest::newRow("landline with its point") << 79 << QString() << 0 << QString() << "FONE" << false
                                                 << "3222.1000" << f9 << "NOME" << QStringList{"ANA"};
        QTest::newRow("mobile, 9 digits") << 79 << QString() << 0 << QString() << "CELULAR" << false << f8
                                          << "9.8765.4321" << "NOME" << QStringList{"BRUNO"};
        // With celular8 set, the mobile is matched through the 8-digit field; the row above leaves
        // it false and uses the 9-digit one.
        QTest::newRow("mobile, 8 digits") << 79 << QString() << 0 << QString() << "CELULAR" << true << "8765.0000"
                                          << f9 << "NOME" << QStringList{"CARLA"};
    }
    void pesquisa()
    {
        QFETCH(int, pse);
        QFETCH(QString, nome);
        QFETCH(int, posicao);
        QFETCH(QString, cargo);
        QFETCH(QString, opcao);
        QFETCH(bool, celular8);
        QFETCH(QString, fone8);
        QFETCH(QString, fone9);
        QFETCH(QString, ordem);
        QFETCH(QStringList, nomes);
        // DANI is deleted (X) and contact 7 has no name. Both belong to party 12/8 with job title
        // 5, so they would show up in several rows if the search let them through; no expected
        // list has them.
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), QStringLiteral(
            "INSERT INTO SIS_RS_CONTATO (CTATO, NOME_CONTATO, CRS, IDtRS, cCARGO, FONE, CELULAR, SIT_REG) VALUES "
            " (3, 'ANA', 12, 8, 5, '3222.1000', NULL, 'E'), (1, 'BRUNO', 12, 8, 2, NULL, '9.8765.4321', 'E'),"
            " (5, 'CARLA', 40, 4, 5, NULL, '8765.0000', 'E'), (6, 'DANI', 12, 8, 5, NULL, NULL, 'X'),"
            " (7, NULL, 12, 8, 5, NULL, NULL, 'E');"));
        FiltroContato f;
        f.pse = pse;
        f.crs = QStringLiteral("12");
        f.idtRS = QStringLiteral("8");
        f.nome = nome;
        f.posicao = static_cast<texto::Casamento>(posicao);
        f.cCargo = cargo;
        f.opcaoFone = opcao;
        f.celular8 = celular8;
        f.fone8 = fone8;
        f.fone9 = fone9;
        f.ordem = ordem;
        QStringList achados;
        for (const ContatoListado &l : pesquisarContatos(f))
            achados << l.NOME_CONTATO;
        QCOMPARE(achados, nomes);
    }

    void fonesEComunicacoes_data()
    {
        QTest::addColumn<bool>("contato");
        QTest::newRow("party") << false;
        QTest::newRow("contact") << true;
    }
    void fonesEComunicacoes()
    {
        QFETCH(bool, contato);
        // A contact is identified by one number, a party by the pair 12 and 8, so the third field
        // stays empty for a contact.
        const DonoLista dono{contato, QStringLiteral("12"), contato ? QString() : QStringLiteral("8")};
        GRAVAR_SIS_RS_IDFONE(dono, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("11"),
                                    QStringLiteral("3456.7890"), true, QStringLiteral("RAMAL 20")},
                             0);
        GRAVAR_SIS_RS_IDFONE(dono, {QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("11"),
                                    QStringLiteral("9.3456.7890"), false, QString()},
                             0);
        const std::vector<FoneLido> fones = listarFones(dono);
        // QCOMPARE leaves the function on a mismatch, so the indexing below runs only when both
        // phones were listed.
        QCOMPARE(fones.size(), size_t(2));
        QCOMPARE(fones[0].FONE, std::optional(QStringLiteral("3456.7890")));
        QCOMPARE(fones[0].NOME_OPERADORA, QStringLiteral("CLARO"));
        const qint32 id = fones[0].IDFONE;
        // The phone saved with true gets TDIGIT 8, the one saved with false gets none.
        QCOMPARE(lerFone(dono, id)->TDIGIT, std::optional(QStringLiteral("8")));
        QVERIFY(!lerFone(dono, fones[1].IDFONE)->TDIGIT);

        // A change rewrites the note too; TDIGIT stays as first written.
        GRAVAR_SIS_RS_IDFONE(dono, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("19"),
                                    QStringLiteral("0.3456.7890"), false, QStringLiteral("NOVO RAMAL")},
                             id);
        const std::optional<FoneLido> f = lerFone(dono, id);
        QCOMPARE(f->OBSERVACAO, QStringLiteral("NOVO RAMAL"));
        // Joined without separators: DDD 19, then 0.3456.7890, then the kept TDIGIT 8. The flag is
        // false in this change, yet the 8 remains.
        QCOMPARE(f->DDD + f->FONE.value_or(QString()) + f->TDIGIT.value_or(QString()), QStringLiteral("190.3456.78908"));
        excluirFone(dono, id);
        // The second phone stays stored, so it is still there when the last check reads the other
        // level under the same number 12.
        QCOMPARE(listarFones(dono).size(), size_t(1));

        GRAVAR_SIS_RS_IDCOM(dono, {QStringLiteral("1"), QStringLiteral("ana@x.com"), QStringLiteral("TRABALHO")}, 0);
        const qint32 com = listarComunicacoes(dono).at(0).IDCOM;
        // Passing the key read back changes that entry in place; type, text and note are all
        // expected to be replaced.
        GRAVAR_SIS_RS_IDCOM(dono, {QStringLiteral("3"), QStringLiteral("11 99999"), QStringLiteral("PESSOAL")}, com);
        const std::optional<ComunicacaoLida> c = lerComunicacao(dono, com);
        QCOMPARE(c->NOME_IDCOM + u'|' + c->COMUNICACAO + u'|' + c->OBSERVACAO,
                 QStringLiteral("WHATSAPP|11 99999|PESSOAL"));
        excluirComunicacao(dono, com);
        QVERIFY(listarComunicacoes(dono).empty());
        // The other level's list never sees these rows.
        QVERIFY(listarFones({!contato, QStringLiteral("12"), QString()}).empty());
    }
};

// Q_OBJECT is used in a .cpp, so the moc output must be included after the class; without it the
// meta-object symbols are missing at link time.
ARV_TEST_MAIN(tst_Contatos)
#include "tst_contatos.moc"
