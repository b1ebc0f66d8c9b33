/*
 * Runs the combo fillers against seeded tables and checks which names arrive, in what order, and
 * whether a message box was shown. The rows are inserted once, before the first test, and shared
 * by the tests, many of which compare whole lists; a row added for one test can therefore change
 * what another expects. Messages go to a recorder that is emptied before each test function and
 * each data row, so a message check sees just the boxes raised since then.
 */
#include "core/db/conexao.h"
#include "core/ui/avisos.h"
#include "core/ui/preencher_combo.h"

#include "teste_main.h"

#include <QComboBox>
#include <QListWidget>

using namespace arv;

namespace {

teste::BancoTeste &banco()
{
    return teste::BancoTeste::atual();
}

teste::MensagensRoteirizadas &mensagens()
{
    return teste::Servicos::atual().mensagens;
}

// Returns the entries in list order with duplicates kept, so comparing the result checks sorting
// and repetition as well as content.
QStringList itens(const QComboBox &c)
{
    QStringList l;
    for (int i = 0; i < c.count(); ++i)
        l << c.itemText(i);
    return l;
}

// Compared character by character, including the space before the comma and none after it.
const QString kNaoLocalizado = QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA");

} // namespace

class tst_PreencherCombo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The seed pairs rows that should be listed with near misses differing in one or two
        // columns. In zz_referencia the NULL name and the row with SIT_REG X are the near misses,
        // and A appears twice under different keys. The type numbers used here are deleted before
        // being inserted again, so their names are the ones the tests look up. SIS_RS_LOCAL_EVENTO
        // is emptied so that its sole row is the party without a name.
        banco().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral(
                "CREATE TABLE zz_referencia (ID INT AUTO_INCREMENT PRIMARY KEY, NOME VARCHAR(20), CHAVE INT, FLAG CHAR(1), "
                "SIT_REG CHAR(1));"
                "CREATE TABLE zz_vazia (NOME VARCHAR(20), SIT_REG CHAR(1));"
                "INSERT INTO zz_referencia (NOME, CHAVE, FLAG, SIT_REG) VALUES ('B', 1, 'S', 'E'), ('A', 1, 'N', 'E'), "
                "('A', 2, 'S', 'E'), (NULL, 1, 'S', 'E'), ('C', 1, 'S', 'X');"
                "INSERT INTO FINZTR_OPFI_TIPO (tOPFI, TIPO_OPFI, SELD, SELR, OPSEL, SPS, SIT_REG) VALUES "
                "(901, 'ZZ BOLETO', 'S', 'N', 'P_DF', 761, 'X'), (902, 'ZZ CHEQUE', 'S', 'S', 'P_DF', 760, 'E');"
                "INSERT INTO FIN_CONTA (NOME_CONTA, IDtCTA, SPS, SIT_REG) VALUES ('ZZ ATIVA', 1, 785, 'E'), "
                "('ZZ FECHADA', 1, 786, 'E'), ('ZZ INTERNA', 2, 785, 'E');"
                "DELETE FROM SIS_RS_IDTIPO WHERE IDtRS IN (1, 10, 44, 47, 100, 60);"
                "INSERT INTO SIS_RS_IDTIPO (IDtRS, TIPO_RS, SIT_REG) VALUES (1, 'ZZ CLIENTE', 'E'), (10, 'ZZ EMPRESA', 'E'), "
                "(47, 'FACTORYNG', 'E'), (100, 'FACTORYNG 100', 'E'), (60, 'ZZ SEM TABELA', 'E'), "
                "(44, 'ZZ SEM NOME', 'E');"
                "DELETE FROM SIS_RS_LOCAL_EVENTO;"
                "INSERT INTO SIS_RS_LOCAL_EVENTO (RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES (NULL, 44, 'E');"
                "INSERT INTO SIS_RS_CLIENTE (RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES ('ZZ MATRIZ', 1, 3, 'E'), "
                "('ZZ FILIAL', 1, 4, 'E'), ('ZZ SEM CLASSE', 1, NULL, 'E'), ('ZZ UNICA', 1, 1, 'E');"
                "INSERT INTO SIS_RS_FACTORYNG (RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES ('ZZ FACT 47', 47, 'E'), "
                "('ZZ FACT 100', 100, 'E');"
                "INSERT INTO sis_rs_fornecedorsemid (CRS, RAZAO_SOCIAL, IDtRS, SIT_REG) VALUES (1, 'ZZ SEM ID 100', 100, 'E');"
                "INSERT INTO SIS_RS_EMPRESA (RAZAO_SOCIAL, FANTASIA, NOME_FILIAL, EaSis, IDtRS, IDcRS, SIT_REG) VALUES "
                "('ZZ CORP B', 'ZZ ALFA', NULL, 'N', 10, 3, 'E'), ('ZZ CORP A', 'ZZ OMEGA', NULL, 'N', 10, 3, 'E'), "
                "('ZZ CORP C', 'ZZ PROPRIA', NULL, 'S', 10, 3, 'E'), "
                "('ZZ CORP A', 'ZZ FIL Z', 'FILIAL 1', 'S', 10, 4, 'E'), ('ZZ CORP A', 'ZZ FIL A', 'FILIAL 2', 'S', 10, 4, 'E'), "
                "('ZZ CORP A', 'ZZ FIL VELHA', 'FILIAL 0', 'S', 10, 4, 'X');"));
        // INCLUIR goes in before CONSULTAR, so the order expected in documentacao cannot come from
        // the order of insertion.
        banco().executarScript(QStringLiteral("arventis_doc"),
                               QStringLiteral("INSERT INTO arventis_doc_pse_processo (PSE, SEL, PRC, SIT_REG) VALUES "
                                              "(81, 'INCLUIR', 8001, 'E'), (82, 'CONSULTAR', 8001, 'E');"));
    }

    void cleanupTestCase()
    {
        banco().executarScript(QStringLiteral("arventis"),
                               QStringLiteral("DROP TABLE zz_referencia; DROP TABLE zz_vazia;"));
    }

    void init()
    {
        // Without this, boxes left by an earlier test would break the checks for an empty record
        // and for an exact number of messages.
        mensagens().limpar();
    }

    void generico()
    {
        QComboBox c;
        // An entry already in the combo must be gone after the fill, not kept ahead of the new
        // ones.
        c.addItem(QStringLiteral("VELHO"));
        ui::PREENCHER_COMBO(&c, QStringLiteral("zz_referencia"), QStringLiteral("NOME"));
        // Five rows are stored and three are listed: the NULL name and C, whose SIT_REG is X, drop
        // out, while both A rows stay because this filler does not merge equal names.
        QCOMPARE(itens(c), QStringList({QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("B")}));
        QCOMPARE(c.currentIndex(), -1);
        // An empty table clears the combo silently, unlike the text filter in filtros, which
        // reports that nothing was found.
        ui::PREENCHER_COMBO(&c, QStringLiteral("zz_vazia"), QStringLiteral("NOME"));
        QCOMPARE(c.count(), 0);
        QVERIFY(mensagens().vistas().empty());
    }

    void todos_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("rows") << "zz_referencia" << QStringList({QStringLiteral("A"), QStringLiteral("A"),
                                                                 QStringLiteral("B"), QStringLiteral("TODOS")});
        QTest::newRow("no row") << "zz_vazia" << QStringList({QStringLiteral("TODOS")});
    }
    void todos()
    {
        QFETCH(QString, tabela);
        QFETCH(QStringList, esperado);
        QComboBox c;
        ui::PREENCHER_COMBO_TODOS(&c, tabela, QStringLiteral("NOME"));
        QCOMPARE(itens(c), esperado);
        QCOMPARE(c.currentText(), QStringLiteral("TODOS"));
        ui::PREENCHER_COMBO_TODAS(&c, tabela, QStringLiteral("NOME"));
        QCOMPARE(c.currentText(), QStringLiteral("TODAS"));
    }

    void filtros()
    {
        QComboBox c;
        // CHAVE 1 matches B, A, the NULL name and C; the last two are left out as before, and the
        // second A has CHAVE 2, which leaves A and B.
        ui::PREENCHER_COMBO_FILTRO(&c, QStringLiteral("zz_referencia"), QStringLiteral("NOME"), QStringLiteral("CHAVE"),
                                   QStringLiteral("1"));
        QCOMPARE(itens(c), QStringList({QStringLiteral("A"), QStringLiteral("B")}));
        // An empty filter value empties the combo without running into the not found message.
        ui::PREENCHER_COMBO_FILTRO(&c, QStringLiteral("zz_referencia"), QStringLiteral("NOME"), QStringLiteral("CHAVE"),
                                   QString());
        QCOMPARE(c.count(), 0);
        QVERIFY(mensagens().vistas().empty());
        // FLAG S picks B and the A with CHAVE 2, so A is listed once; the other A has FLAG N.
        ui::PREENCHER_COMBO_FILTRO_SIM(&c, QStringLiteral("zz_referencia"), QStringLiteral("NOME"), QStringLiteral("FLAG"));
        QCOMPARE(itens(c), QStringList({QStringLiteral("A"), QStringLiteral("B")}));
        // Pasted into the SQL as it stands, this value would close the quote and make the
        // condition true for all rows. Taken as plain text it equals no name, so the list ends
        // empty and the message is shown.
        ui::PREENCHER_COMBO_FILTRO_TEXTO(&c, QStringLiteral("zz_referencia"), QStringLiteral("NOME"),
                                         QStringLiteral("NOME"), QStringLiteral("A' OR '1'='1"));
        QCOMPARE(c.count(), 0);
        QCOMPARE(mensagens().textos(), QStringList{kNaoLocalizado});
        QCOMPARE(mensagens().vistas().back().icone, ui::Mensagens::Icone::Nenhum);
        QCOMPARE(mensagens().vistas().back().titulo, ui::tituloPadrao());
    }

    void catalogo()
    {
        QComboBox c;
        // ZZ BOLETO has SPS 761 and SIT_REG X, and this filler lists it all the same.
        ui::PREENCHER_COMBO_TIPO_OPFI_D(&c);
        QVERIFY(itens(c).contains(QStringLiteral("ZZ BOLETO"))); // any status and state
        // Both seeded types have OPSEL P_DF, so what keeps ZZ BOLETO out here is its SPS or
        // SIT_REG, not the argument.
        ui::PREENCHER_COMBO_TIPO_OPFI(&c, QStringLiteral("P_DF"));
        QVERIFY(!itens(c).contains(QStringLiteral("ZZ BOLETO")));
        QVERIFY(itens(c).contains(QStringLiteral("ZZ CHEQUE")));
        // ZZ ATIVA has IDtCTA 1 and SPS 785. ZZ FECHADA differs from it in SPS, 786, and ZZ
        // INTERNA in IDtCTA, 2, so each checks one condition of the filler.
        ui::PREENCHER_COMBO_CONTA(&c);
        QVERIFY(itens(c).contains(QStringLiteral("ZZ ATIVA")));
        QVERIFY(!itens(c).contains(QStringLiteral("ZZ FECHADA")));
        QVERIFY(!itens(c).contains(QStringLiteral("ZZ INTERNA")));
        ui::PREENCHER_COMBO_CONTA_ENCERRADA(&c);
        QVERIFY(itens(c).contains(QStringLiteral("ZZ FECHADA")));
        QVERIFY(!itens(c).contains(QStringLiteral("ZZ ATIVA")));
        // Both SPS values are accepted here, but an account with IDtCTA 2 is still left out.
        ui::PREENCHER_COMBO_CONTA_TODAS(&c);
        QVERIFY(itens(c).contains(QStringLiteral("ZZ FECHADA")));
        QVERIFY(!itens(c).contains(QStringLiteral("ZZ INTERNA")));
    }

    void razaoSocial_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QStringList>("esperado");
        QTest::addColumn<QString>("mensagem");
        // The two names listed have IDcRS 3 and 1; the branch with 4 and the client with a NULL
        // class are left out.
        QTest::newRow("clients: head offices only")
            << "ZZ CLIENTE" << QStringList({QStringLiteral("ZZ MATRIZ"), QStringLiteral("ZZ UNICA")}) << "";
        QTest::newRow("47") << "FACTORYNG" << QStringList{QStringLiteral("ZZ FACT 47")} << "";
        // Type 100 lives in the register of suppliers without identification, not with factoring.
        QTest::newRow("100") << "FACTORYNG 100" << QStringList{QStringLiteral("ZZ SEM ID 100")} << "";
        // ZZ OMEGA belongs to ZZ CORP A and ZZ ALFA to ZZ CORP B, so sorting by the names shown
        // would give the opposite order. ZZ PROPRIA is left out by its EaSis of S.
        QTest::newRow("companies: trade names in corporate-name order, the suite's own left out")
            << "ZZ EMPRESA" << QStringList({QStringLiteral("ZZ OMEGA"), QStringLiteral("ZZ ALFA")}) << "";
        // A type name that is not registered has a message of its own, distinct from the one for a
        // search that finds no row.
        QTest::newRow("unknown type name") << "NAO EXISTE" << QStringList() << "TIPO DE RAZAO SOCIAL NÃO LOCALIZADO!";
        // Type 60 is registered, so the name is found, but there is no table of parties to read
        // for it.
        QTest::newRow("type without a table") << "ZZ SEM TABELA" << QStringList() << kNaoLocalizado;
        // A live party whose name is empty gives no entry; the list is not told empty.
        QTest::newRow("only a party without a name") << "ZZ SEM NOME" << QStringList() << "";
    }
    void razaoSocial()
    {
        QFETCH(QString, tipo);
        QFETCH(QStringList, esperado);
        QFETCH(QString, mensagem);
        QComboBox c;
        ui::PREENCHER_COMBO_RAZAO_SOCIAL(&c, tipo);
        QCOMPARE(itens(c), esperado);
        // The rows with an empty message expect that no box was shown.
        QCOMPARE(mensagens().ultimoTexto(), mensagem);
    }

    // Branches by trade name, in the order of their branch names.
    void filiais()
    {
        QComboBox c;
        ui::PREENCHER_COMBO_FILIAL(&c);
        // ZZ FIL Z is FILIAL 1 and ZZ FIL A is FILIAL 2, so sorting by trade name would swap them.
        // FILIAL 0 would come first, but its SIT_REG is X.
        QCOMPARE(itens(c), QStringList({QStringLiteral("ZZ FIL Z"), QStringLiteral("ZZ FIL A")}));
        QVERIFY(mensagens().vistas().empty());
    }

    void documentacao()
    {
        QComboBox c;
        ui::PREENCHER_COMBO_DOC(&c, QStringLiteral("arventis_doc_pse_processo"), QStringLiteral("SEL"),
                                QStringLiteral("PRC"), QStringLiteral("8001"));
        QCOMPARE(itens(c), QStringList({QStringLiteral("CONSULTAR"), QStringLiteral("INCLUIR")}));
        QVERIFY(mensagens().vistas().empty());
        // No process has PRC 0, so the two entries of the first fill must go and the message must
        // appear once.
        ui::PREENCHER_COMBO_DOC(&c, QStringLiteral("arventis_doc_pse_processo"), QStringLiteral("SEL"),
                                QStringLiteral("PRC"), QStringLiteral("0"));
        QCOMPARE(c.count(), 0);
        QCOMPARE(mensagens().textos(), QStringList{kNaoLocalizado});

        // The same filler into a list box.
        QListWidget l;
        ui::PREENCHER_COMBO_DOC(&l, QStringLiteral("arventis_doc_pse_processo"), QStringLiteral("SEL"),
                                QStringLiteral("PRC"), QStringLiteral("8001"));
        QCOMPARE(l.count(), 2);
        QCOMPARE(l.item(0)->text(), QStringLiteral("CONSULTAR"));
        // FINANCEIRO is not among the rows this class inserts, so the test relies on it being
        // available already.
        ui::PREENCHER_COMBO_MODULO(&l);
        QVERIFY(!l.findItems(QStringLiteral("FINANCEIRO"), Qt::MatchExactly).isEmpty());
    }

    void avisoDeVerificacao()
    {
        // A refused check is shown with its own title and icon and makes aceitar return false, so
        // a caller can stop on the result.
        QVERIFY(!ui::aceitar(db::Verificacao::recusada({QStringLiteral("TEXTO"), QStringLiteral("Atenção !"),
                                                         db::Aviso::Icone::Informacao})));
        QCOMPARE(mensagens().vistas().back().titulo, QStringLiteral("Atenção !"));
        QCOMPARE(mensagens().vistas().back().icone, ui::Mensagens::Icone::Informacao);
        // An accepted check returns true and shows nothing, which is why the count below stays at
        // the one box from the refusal.
        QVERIFY(ui::aceitar(db::Verificacao::aceita()));
        QCOMPARE(mensagens().vistas().size(), size_t(1));
    }
};

ARV_TEST_MAIN(tst_PreencherCombo)
#include "tst_preencher_combo.moc"
