/*
 * Runs the lookups, guards and lists of the records layer against a test database and compares the
 * codes, texts and notices they give. initTestCase fills three databases once and the tests share
 * those rows, so changing a seed can alter a result far below. Tests that need special rows insert
 * their own, and several delete them again through a scope guard. Rows carry their state in
 * SIT_REG, 'E' for live and 'X' for deleted, and much of the checking is about which functions
 * still see a deleted row.
 */
#include "core/db/conexao.h"
#include "core/db/configuracao.h"
#include "core/db/erro_banco.h"
#include "core/records/consultas_ordens.h"
#include "core/records/documentacao.h"
#include "core/records/guardas.h"
#include "core/records/listas.h"
#include "core/records/status.h"

#include "teste_main.h"
#include <QScopeGuard>

using namespace arv;
using namespace arv::db;

namespace {

teste::BancoTeste &banco()
{
    return teste::BancoTeste::atual();
}

// A missing notice reads as an empty text, so an empty expected message in a data row means that
// no wording may come back.
QString textoDe(const Verificacao &v)
{
    return v.aviso ? v.aviso->texto : QString();
}

// Compared as a whole, including the blank before the comma.
const QString kNaoLocalizado = QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA");

} // namespace

class tst_ConsultasServicos : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Live and deleted rows stand side by side, such as bill 10 live and bill 11 deleted. Term
        // 5 is used by a revenue and by an expense, term 6 by an expense alone, which lets the
        // tests see which check of the term guard answers first.
        banco().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral(
                "INSERT INTO fin_despesa_duplicata (NR_DUPLICATA, SIT_REG) VALUES (10, 'E'), (11, 'X');"
                "INSERT INTO fin_despesa (NR_DESPESA, pOpfi, SIT_REG) VALUES (20, 5, 'E'), (21, 6, 'E');"
                "INSERT INTO fin_receita (NR_RECEITA, IDtRECEITA, pOpfi, SPS, SIT_REG) VALUES "
                "(30, 2, 5, 940, 'E'), (31, 5, 7, 790, 'E'), (32, 5, 7, 791, 'E');"
                "INSERT INTO fin_receita_fatura (NR_FATURA, SPS, SIT_REG) VALUES (40, 790, 'E'), (41, 940, 'E'), "
                "(42, NULL, 'E');"
                "INSERT INTO fin_cambio (nCAMBIO, SIT_REG) VALUES (50, 'E');"
                "INSERT INTO fin_ctacxa_caixa (cCXA, SIT_REG) VALUES (3, 'E'), (4, 'X');"
                "INSERT INTO SIS_SRS_PARCEIRO (IDtRS, cRS, SIT_REG) VALUES (4, 77, 'E');"
                "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES (1, 'ALFA LTDA', 1, 1, 'X');"
                "INSERT INTO SIS_RS_PSPUBLICO (CRS, RAZAO_SOCIAL, IDeRS, SIT_REG) VALUES "
                "(1, 'LUZ SA', 1, 'E'), (2, 'AGUA SA', 2, 'E'), (3, 'SEM ESPECIE', NULL, 'E');"
                "INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, IDeRS, SIT_REG) VALUES (9, 'FORN', 4, 2, 'E');"
                "INSERT INTO sis_rs_cliente_SOCIO (CRS, PartSoc, vCAPSOCIAL) VALUES "
                "(1, 50, 1000), (1, 30, NULL), (1, 20, 1500),"
                "(2, 50, 1000), (2, 30, 1000), (5, 50, 1000), (5, 30, 1000),"
                "(3, 21.18, 500), (3, 73.99, 700.55), (3, 4.83, NULL), (3, NULL, 900);"
                "INSERT INTO sis_rs_cliente_SOCIO (CRS, PartSoc, vCAPSOCIAL, SIT_REG) VALUES (2, 20, 2000, 'X');"
                "INSERT INTO fiscal_arqsf_aef (nAEF, AAMM, SPS, SIT_REG) VALUES (4, 2403, 806, 'E'), (5, 2404, 807, 'X');"
                "INSERT INTO FIN_OCC (NR_OCC, OCC, SIT_REG) VALUES (1, 'PED-1', 'E'), (2, NULL, 'E'), (3, 'PED-9', 'X');"
                "INSERT INTO FIN_OCF (NR_OCF, OCF, SIT_REG) VALUES (8, 'PED-1', 'E');"
                "INSERT INTO ztr_status (SPS, STATUS, OUT_PSE) VALUES (7031, NULL, NULL), (732, 'EM COBRANCA', 4040);"
                "INSERT INTO SIS_SITSAIDA (SSP, STATUS) VALUES (1, 'SAIDA LIBERADA');"));
        // INCLUIR is a step of both 9001 and 9002, so a lookup by text alone would be ambiguous.
        // Step 91 links to report 3, which has no row. The repeated module and form names have the
        // deleted row under the lower number, so taking the lowest number without looking at the
        // state would give the wrong one.
        banco().executarScript(
            QStringLiteral("arventis_doc"),
            QStringLiteral(
                "INSERT INTO arventis_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, SIT_REG) VALUES "
                "(9001, 'CADASTRO DE TESTE', 901, 'E'), (9002, 'OUTRO CADASTRO', 902, 'E'), (9003, NULL, 903, 'E'),"
                "(9004, 'APAGADO', 904, 'X');"
                "INSERT INTO arventis_doc_pse_processo (PSE, SEL, PRC, CMER, SIT_REG) VALUES "
                "(91, 'INCLUIR', 9001, NULL, 'E'), (92, 'CONSULTAR', 9001, NULL, 'E'), (93, 'CONSULTAR', 9001, NULL, 'E'),"
                "(94, NULL, 9001, NULL, 'E'), (95, 'ANTIGO', 9001, NULL, 'X'),"
                "(96, 'INCLUIR', 9002, 'CONTA CORRENTE', 'E'), (97, 'ESTORNAR', 9002, 'OUTRO', 'E');"
                "INSERT INTO arventis_doc_relatorio (cREL, RELATORIO, SIT_REG) VALUES (1, 'RELATORIO B', 'E'), "
                "(2, 'RELATORIO A', 'X');"
                "INSERT INTO arventis_doc_relatorio_pse (PSE, cREL, SIT_REG) VALUES (91, 1, 'E'), (91, 2, 'E'), "
                "(91, 3, 'E'), (92, 1, 'X');"
                "INSERT INTO ARVENTIS18_MODULO (CMS, NOME_MODULO, SIT_REG) VALUES (1, 'PAINEL', 'X'), (9, NULL, 'E'),"
                "(90001, 'MODULO REPETIDO', 'X'), (90002, 'MODULO REPETIDO', 'E');"
                "INSERT INTO ARVENTIS18_FORMULARIO (CFS, FORMULARIO, CMS, SIT_REG) VALUES "
                "(90905, 'FORMULARIO REPETIDO', 90002, 'X'), (90906, 'FORMULARIO REPETIDO', 90002, 'E');"));
        // In CONFARV_SEGURANCA, cRSS 2 has no row while cRSS 3 has a row of nulls, so a missing
        // row and an empty value are tested apart. In CONFARV_FISCAL_LCDF, cRSS 2 has a row, but a
        // deleted one.
        banco().executarScript(
            QStringLiteral("confarv"),
            QStringLiteral("INSERT INTO CONFARV_FISCAL_LCDF (cRSS, LCDF_LUZ, pCredICMS_LUZ, pCredICMS_AGUA, SIT_REG) VALUES "
                           "(1, 'S', 2.5, 3.5, 'E'), (2, 'S', 9, 9, 'X');"
                           "INSERT INTO CONFARV_SEGURANCA (cRSS, CTRL_PC, PRZ_VS, SIT_REG) VALUES (1, 'S', 90, 'E'), "
                           "(3, NULL, NULL, 'E');"));
    }

    void guardasDeExistencia_data()
    {
        // The number picks the call in the switch of the test below, so the rows here and the
        // cases there must be changed together.
        QTest::addColumn<int>("caso");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("mensagem");
        const QString dup = QStringLiteral(
            "Numero Da Duplicata Informada Não Foi Localizada ,Por Favor Verifique o Numero Digitado");
        const QString fat = QStringLiteral(
            "O Nr.Fatura Informado Não Foi Localizado ,Por Favor Verifique se o Numero Digitado Esta Correto ");
        QTest::newRow("bill") << 0 << true << "";
        QTest::newRow("deleted bill") << 1 << false << dup;
        // Bill 12 has no row at all, while bill 11 has one marked deleted; both are refused with
        // the same words.
        QTest::newRow("bill, second form") << 2 << false << dup;
        QTest::newRow("expense") << 3 << true << "";
        QTest::newRow("exchange missing") << 4 << false
                                          << "CAMBIO NÃO LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO ,POR FAVOR "
                                             "VERIFIQUE SE O PROTOCOLO DIGITADO ESTA CORRETO,OU SE O MESMO NÃO FOI EXCLUIDO ";
        // Invoice 40 has status 790, which the status test reads as AGUARDANDO PAGAMENTO. Under
        // mode 9671 there is no settlement to reverse, so it is refused, while invoice 41 with
        // status 940 passes.
        QTest::newRow("invoice reversal of an open invoice")
            << 5 << false << "Esta Fatura Não Foi Dada Baixa ,Portanto Não Pode Ser Estornada";
        QTest::newRow("invoice reversal of a paid invoice") << 6 << true << "";
        // Mode 9670 accepts the open invoice 40 that 9671 refuses. The invoice must still exist in
        // this mode, as the row for a number beyond the range shows.
        QTest::newRow("open invoice, another mode") << 7 << true << "";
        QTest::newRow("invoice missing") << 8 << false << fat;
        // Revenue 30 has type 2 and also a status other than the 790 that passes for revenue 31.
        // The message about the type shows which check answers first.
        QTest::newRow("billing revenue: type before status")
            << 9 << false
            << "Receita de Faturamento ,Utlize o Processo Correto Para o Estorno desta Receita ,POR FAVOR VERIFIQUE SE O "
               "PROTOCOLO DIGITADO ESTA CORRETO,OU SE O MESMO NÃO FOI EXCLUIDO ";
        QTest::newRow("open revenue") << 10 << true << "";
        // Revenues 31 and 32 differ in their status alone: 790 passes and 791 is refused as
        // settled.
        QTest::newRow("settled revenue")
            << 11 << false
            << "Esta Receita  Foi Dada Baixa ,Portanto Não Pode Ser Estornada,Estorne a Baixa Para depois Estornar o "
               "Lançamento da  Receita";
        QTest::newRow("cash register in use")
            << 12 << false
            << "EXISTE NO SISTEMA CONTA ABERTA COM ESTE NUMERO, FAVOR FECHE PRIMEIRO O CAIXA COM A CONTA PARA DEPOIS "
               "EXCLUIR A CATEGORIA";
        QTest::newRow("cash register free (deleted row)") << 13 << true << "";
        // Revenue 30 and expense 20 both use term 5. The message names the revenues, so they are
        // checked before the expenses.
        QTest::newRow("term of a revenue and an expense")
            << 14 << false
            << "EXISTE NO SISTEMA RECEITAS COM ESTE PRAZO DE FATURAMENTO, FAVOR FECHE PRIMEIRO O CAIXA COM A CONTA PARA "
               "DEPOIS EXCLUIR A CATEGORIA";
        QTest::newRow("term of an expense")
            << 15 << false
            << "EXISTE NO SISTEMA DESPESAS COM ESTE PRAZO DE FATURAMENTO, FAVOR FECHE PRIMEIRO O CAIXA COM A CONTA PARA "
               "DEPOIS EXCLUIR A CATEGORIA";
        QTest::newRow("partner registered") << 16 << false << "JA EXISTE CADASTRO DESTE PARCEIRO";
        // The same partner as in the row above, but with 4001 instead of 4000 as the first
        // argument, for which an existing registration is no obstacle.
        QTest::newRow("partner, other step: no lookup") << 17 << true << "";
        // A number past the whole-number range names no operation, whatever it wraps to.
        QTest::newRow("exchange number beyond range")
            << 18 << false
            << "CAMBIO NÃO LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO ,POR FAVOR "
               "VERIFIQUE SE O PROTOCOLO DIGITADO ESTA CORRETO,OU SE O MESMO NÃO FOI EXCLUIDO ";
        QTest::newRow("bill number beyond range") << 19 << false << dup;
        QTest::newRow("invoice number beyond range") << 20 << false << fat;
        // An invoice of the older layout carries no status: nothing says it is open.
        QTest::newRow("invoice reversal, invoice without status") << 21 << true << "";
    }
    void guardasDeExistencia()
    {
        QFETCH(int, caso);
        QFETCH(bool, ok);
        QFETCH(QString, mensagem);
        Verificacao v;
        // A number without a case would leave v as constructed and compare a result that no guard
        // gave.
        switch (caso) {
        case 0: v = CONSISTIR_DUPLICATA_EXISTE(10); break;
        case 1: v = CONSISTIR_DUPLICATA_EXISTE(11); break;
        case 2: v = CONSISTIR_DUPLICATA_EXISTE_2(0, 12); break;
        case 3: v = CONSISTIR_DESPESA_EXISTE(0, 20); break;
        case 4: v = CONSISTIR_CAMBIO_EXISTE(0, 51); break;
        case 5: v = CONSISTIR_FATURA_ESTORNO(9671, 40); break;
        case 6: v = CONSISTIR_FATURA_ESTORNO(9671, 41); break;
        case 7: v = CONSISTIR_FATURA_ESTORNO(9670, 40); break;
        case 8: v = CONSISTIR_FATURA_ESTORNO(9671, 49); break;
        case 9: v = CONSISTIR_RECEITA_EXISTE(0, 30); break;
        case 10: v = CONSISTIR_RECEITA_EXISTE(0, 31); break;
        case 11: v = CONSISTIR_RECEITA_EXISTE(0, 32); break;
        case 12: v = CONSISTIR_EXCLUSAO_CAIXA(3); break;
        case 13: v = CONSISTIR_EXCLUSAO_CAIXA(4); break;
        case 14: v = CONSISTIR_EXCLUSAO_PRAZO(5); break;
        case 15: v = CONSISTIR_EXCLUSAO_PRAZO(6); break;
        case 16: v = CONSISTIR_PARCEIRO(4000, 4, 77); break;
        case 17: v = CONSISTIR_PARCEIRO(4001, 4, 77); break;
        case 18: {
            // The value is 4294967296 + 50 = 4294967346, whose low 32 bits are 50. Cut to 32 bits
            // it would find the seeded operation and pass. The 1 is widened before the shift
            // because shifting an int by 32 is not defined.
            const qint64 alem = (qint64(1) << 32) + 50; // wraps to the live operation 50
            v = CONSISTIR_CAMBIO_EXISTE(0, alem);
            break;
        }
        case 19: v = CONSISTIR_DUPLICATA_EXISTE((qint64(1) << 32) + 10); break; // wraps to the live bill 10
        case 20: v = CONSISTIR_FATURA_ESTORNO(9670, (qint64(1) << 32) + 40); break; // wraps to invoice 40
        case 21: v = CONSISTIR_FATURA_ESTORNO(9671, 42); break;
        }
        QCOMPARE(v.ok, ok);
        QCOMPARE(textoDe(v), mensagem);
    }

    void iconesDasGuardas()
    {
        // The notice is read here without asking whether there is one, so each of these calls has
        // to be a refusal.
        QCOMPARE(CONSISTIR_DUPLICATA_EXISTE(11).aviso->icone, Aviso::Icone::Informacao);
        // The refused reversal shows no icon, unlike the two messages about a record that was not
        // found.
        QCOMPARE(CONSISTIR_FATURA_ESTORNO(9671, 40).aviso->icone, Aviso::Icone::Nenhum);
        QCOMPARE(CONSISTIR_RECEITA_EXISTE(0, 99).aviso->icone, Aviso::Icone::Informacao);
    }

    void razaoSocial()
    {
        // NÃO is the answer when the name is already taken and SIM when it is free. ALFA LTDA is
        // seeded as deleted, so a deleted client still keeps its name.
        QCOMPARE(CONSISTIR_RAZAO_SOCIAL(QStringLiteral("CLIENTE"), QStringLiteral("ALFA LTDA"), 1), QStringLiteral("NÃO"));
        QCOMPARE(CONSISTIR_RAZAO_SOCIAL(QStringLiteral("CLIENTE"), QStringLiteral("BETA LTDA"), 1), QStringLiteral("SIM"));
        // The whole text, quotes included, is looked up as one name. Read as SQL, the condition
        // would hold for every row and the answer would be NÃO.
        QCOMPARE(CONSISTIR_RAZAO_SOCIAL(QStringLiteral("CLIENTE"), QStringLiteral("ALFA LTDA' OR '1'='1"), 1),
                 QStringLiteral("SIM"));
        // No row is seeded for this kind, so the name is free. A kind the function does not know,
        // as in the next check, raises an error instead of giving an answer.
        QCOMPARE(CONSISTIR_RAZAO_SOCIAL(QStringLiteral("PSSERVICO"), QStringLiteral("X"), 1), QStringLiteral("SIM"));
        QVERIFY_THROWS_EXCEPTION(ErroBanco, CONSISTIR_RAZAO_SOCIAL(QStringLiteral("BANCO"), QStringLiteral("X"), 1));
    }

    void excluirBaixa()
    {
        // Settlement 60 ties invoice 41 to deposit 70, and settlement 61 ties bill 10 to
        // withdrawal 80, each through a row of fin_conta_move. Deposit 71 belongs to no movement
        // and shows that unrelated deposits are left alone.
        banco().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO fin_conta_opcx_baixa (nBAIXA) VALUES (60), (61);"
                           "INSERT INTO fin_receita_fatura_baixa (nBAIXA, NR_FATURA, SIT_REG) VALUES (60, 41, 'E');"
                           "INSERT INTO fin_despesa_duplicata_baixa (nBAIXA, NR_DUPLICATA, SIT_REG) VALUES (61, 10, 'E');"
                           "INSERT INTO fin_conta_move (nBaixa, nDEPO, nSAQUE) VALUES (60, 70, NULL), (61, NULL, 80);"
                           "INSERT INTO fin_conta_move_depo (nDEPO) VALUES (70), (71);"
                           "INSERT INTO fin_conta_move_saque (nSAQUE) VALUES (80);"));
        Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        // Counts come back as text, hence the comparisons with "1". The helper reads on the same
        // connection that deletes, so inside the open transaction below it sees changes that are
        // not yet committed.
        const auto contar = [&c](const QString &tabela) {
            return c.valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).value();
        };
        EXCLUIR_BAIXA_FATURA(c, QStringLiteral("DEPOSITO"), 40); // no settlement: nothing happens
        QCOMPARE(contar(QStringLiteral("fin_conta_move")), QStringLiteral("2"));
        // Invoice 41 leads to settlement 60, its movement and deposit 70. All of them go together
        // with the link row, so each table loses exactly one row.
        EXCLUIR_BAIXA_FATURA(c, QStringLiteral("DEPOSITO"), 41);
        QCOMPARE(contar(QStringLiteral("fin_conta_move")), QStringLiteral("1"));
        QCOMPARE(contar(QStringLiteral("fin_conta_move_depo")), QStringLiteral("1")); // 71 stays
        QCOMPARE(contar(QStringLiteral("fin_conta_opcx_baixa")), QStringLiteral("1"));
        QCOMPARE(contar(QStringLiteral("fin_receita_fatura_baixa")), QStringLiteral("0"));
        // The withdrawal belongs to the other settlement and must survive the removal of a
        // deposit.
        QCOMPARE(contar(QStringLiteral("fin_conta_move_saque")), QStringLiteral("1"));
        {
            // Inside the caller's transaction: undone with it.
            Transacao t(c);
            // With SAQUE the number is that of a bill, not of an invoice: bill 10 leads to
            // settlement 61 and withdrawal 80.
            EXCLUIR_BAIXA_FATURA(c, QStringLiteral("SAQUE"), 10);
            QCOMPARE(contar(QStringLiteral("fin_conta_move_saque")), QStringLiteral("0"));
        }
        // The block ended without confirmar, so the transaction was rolled back and the rows are
        // there again. A commit inside EXCLUIR_BAIXA_FATURA would make this count 0.
        QCOMPARE(contar(QStringLiteral("fin_conta_move_saque")), QStringLiteral("1"));
        QCOMPARE(contar(QStringLiteral("fin_despesa_duplicata_baixa")), QStringLiteral("1"));
        QVERIFY_THROWS_EXCEPTION(ErroBanco, EXCLUIR_BAIXA_FATURA(c, QStringLiteral("OUTRO"), 10));
    }

    void identidadeDaTela()
    {
        // Looks the procedure up by its CFS, here 901, whereas OBTER_NOME_PROCEDIMENTO_PRC below
        // takes the PRC, here 9002. Mixing up the two numbers gives no name.
        QCOMPARE(OBTER_NOME_PROCEDIMENTO(901), QStringLiteral("CADASTRO DE TESTE"));
        QCOMPARE(OBTER_NOME_PROCEDIMENTO(999), QStringLiteral("NÃO OBTIDO-STR"));
        QCOMPARE(OBTER_NOME_PROCEDIMENTO(904), QStringLiteral("NÃO OBTIDO-STR")); // deleted
        // The row exists but its name is NULL, which has its own text. A missing or deleted row
        // gives NÃO OBTIDO-STR, so callers can tell the two apart.
        QCOMPARE(OBTER_NOME_PROCEDIMENTO(903), QStringLiteral("VERIFICAR CAMPO NULO"));
        // The text that stands for a null name matches no procedure when it is passed back in, so
        // the chain from screen to procedure ends at 0.
        QCOMPARE(OBTER_PRC(QStringLiteral("VERIFICAR CAMPO NULO")), 0);
        QCOMPARE(OBTER_PRC(QStringLiteral("CADASTRO DE TESTE")), 9001);
        QCOMPARE(OBTER_NOME_PROCEDIMENTO_PRC(9002), QStringLiteral("OUTRO CADASTRO"));
        // The same action text in two screens: each finds its own step.
        QCOMPARE(OBTER_PSE(QStringLiteral("INCLUIR"), 9001), 91);
        QCOMPARE(OBTER_PSE(QStringLiteral("INCLUIR"), 9002), 96);
        // Step 95 has this text but is deleted, so the answer is the same 0 as for a step that
        // does not exist.
        QCOMPARE(OBTER_PSE(QStringLiteral("ANTIGO"), 9001), 0);
        QCOMPARE(OBTER_SEL_PROCESSO(92), QStringLiteral("CONSULTAR"));
        // The deleted step gives SEM PSE, while step 94, live with a NULL text, gives the message
        // for a null field.
        QCOMPARE(OBTER_SEL_PROCESSO(95), QStringLiteral("SEM PSE"));
        QCOMPARE(OBTER_SEL_PROCESSO(94), QStringLiteral("VERIFICAR CAMPO NULO"));
        // Null SEL left out, repeats kept, text order.
        QCOMPARE(passosDoProcesso(9001).valor,
                 QStringList({QStringLiteral("CONSULTAR"), QStringLiteral("CONSULTAR"), QStringLiteral("INCLUIR")}));
        QVERIFY(!passosDoProcesso(9001).aviso);
        // A procedure without steps gives an empty list together with a notice, so a caller has to
        // look at both parts of the result.
        QVERIFY(passosDoProcesso(0).valor.isEmpty());
        QVERIFY(passosDoProcesso(0).aviso);
        QCOMPARE(OBTER_CODIGO_RELATORIO(QStringLiteral("RELATORIO B")), 1);
        // Report 2 is deleted and is not found by its name, although listaRelatorios further down
        // still shows it for step 91.
        QCOMPARE(OBTER_CODIGO_RELATORIO(QStringLiteral("RELATORIO A")), 0);
        // The arguments are the key value, the table, the key column and the column to read: the
        // row with PRC 9001 gives its CFS, 901.
        QCOMPARE(OBTER_CAMPO_DOC(QStringLiteral("9001"), QStringLiteral("arventis_doc_ast_procedimento"),
                                 QStringLiteral("PRC"), QStringLiteral("CFS")),
                 QStringLiteral("901"));
        // An empty key is answered like a key without a row and raises no error.
        QCOMPARE(OBTER_CAMPO_DOC(QString(), QStringLiteral("arventis_doc_ast_procedimento"), QStringLiteral("PRC"),
                                 QStringLiteral("CFS")),
                 QStringLiteral("NÃO OBTIDO-STR"));
        QCOMPARE(OBTER_CMS_MODULO(QStringLiteral("PAINEL")), Campo(QStringLiteral("1"))); // any state
        // An unknown name gives a value that is present but empty. An absent value is something
        // else: OBTER_DIAS_PRAZO returns it for a NULL column.
        QCOMPARE(OBTER_CMS_MODULO(QStringLiteral("NENHUM")), Campo(QString()));
        // Table and column names cannot be bound as parameters of a statement, so a text that is
        // not a plain name has to end in an error.
        QVERIFY_THROWS_EXCEPTION(ErroBanco, OBTER_CAMPO_DOC(QStringLiteral("1"), QStringLiteral("x; DROP TABLE y"),
                                                            QStringLiteral("PRC"), QStringLiteral("CFS")));
    }

    // A module or form name picked from its list (live rows only) gives the live row's
    // number before a deleted namesake's lower one; a name only a deleted row holds
    // still gives its number.
    void moduloEFormularioVivosPrimeiro_data()
    {
        QTest::addColumn<bool>("modulo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("module") << true << QStringLiteral("MODULO REPETIDO") << QStringLiteral("90002");
        QTest::newRow("deleted module only") << true << QStringLiteral("PAINEL") << QStringLiteral("1");
        QTest::newRow("form") << false << QStringLiteral("FORMULARIO REPETIDO") << QStringLiteral("90906");
    }
    void moduloEFormularioVivosPrimeiro()
    {
        QFETCH(bool, modulo);
        QFETCH(QString, nome);
        QFETCH(QString, esperado);
        // value_or turns an absent answer into an empty text, so the comparison fails with a
        // readable message instead of an exception.
        QCOMPARE((modulo ? OBTER_CMS_MODULO(nome) : OBTER_CFS_FORMULARIO(nome)).value_or(QString()), esperado);
    }

    void listasDaDocumentacao()
    {
        // Steps 96 and 97 both belong to procedure 9002, but just 96 has CONTA CORRENTE in CMER,
        // so the list holds one entry.
        ComAviso<QStringList> l = listaComboDocCmer(QStringLiteral("arventis_doc_pse_processo"), QStringLiteral("SEL"),
                                                    QStringLiteral("CONTA CORRENTE"), QStringLiteral("PRC"),
                                                    QStringLiteral("9002"));
        QCOMPARE(l.valor, QStringList{QStringLiteral("INCLUIR")});
        QVERIFY(!l.aviso);
        l = listaComboDocCmer(QStringLiteral("arventis_doc_pse_processo"), QStringLiteral("SEL"), QStringLiteral("NADA"),
                              QStringLiteral("PRC"), QStringLiteral("9002"));
        QVERIFY(l.valor.isEmpty());
        QCOMPARE(l.aviso->texto, kNaoLocalizado);
        l = listaRelatorios(QStringLiteral("91")); // the missing report's link is skipped
        // Report 2 is listed although its own row is deleted, because the state that counts here
        // is that of the link. Step 92 has a live report behind a deleted link, and its list is
        // empty.
        QCOMPARE(l.valor, QStringList({QStringLiteral("RELATORIO A"), QStringLiteral("RELATORIO B")}));
        l = listaRelatorios(QStringLiteral("92"));
        QCOMPARE(l.aviso->texto, kNaoLocalizado);
        l = listaModulos();
        // PAINEL is a deleted module: the list leaves it out, although OBTER_CMS_MODULO still
        // gives its number when asked by name.
        QVERIFY(!l.valor.contains(QStringLiteral("PAINEL")));
    }

    void status()
    {
        // This class does not insert status 790, so the check relies on a row that the test
        // database already holds.
        QCOMPARE(OBTER_STATUS(QStringLiteral("ARVENTIS"), 790), QStringLiteral("AGUARDANDO PAGAMENTO"));
        // Status 7031 has a row with a NULL text and status 1 has no row; both read as an empty
        // text.
        QCOMPARE(OBTER_STATUS(QStringLiteral("ARVENTIS"), 7031), QString());
        QCOMPARE(OBTER_STATUS(QStringLiteral("ARVENTIS"), 1), QString());
        QCOMPARE(OBTER_STATUS(QStringLiteral("SAIDA"), 1), QStringLiteral("SAIDA LIBERADA"));
        // The name of the group is compared with its letter case. An unknown one gives an empty
        // text here, not an error.
        QCOMPARE(OBTER_STATUS(QStringLiteral("saida"), 1), QString());
        QCOMPARE(OBTER_OUT_PSE_STATUS(732), 4040);
        // A NULL step and a missing status both give 0, so 0 cannot be used as a real step number.
        QCOMPARE(OBTER_OUT_PSE_STATUS(7031), 0);
        QCOMPARE(OBTER_OUT_PSE_STATUS(1), 0);
    }

    void configuracao()
    {
        const QString lcdf = QStringLiteral("CONFARV_FISCAL_LCDF");
        // Rates read exactly, never rounded to a whole number.
        QCOMPARE(OBTER_CONFIGURACAO_TAXA(lcdf, QStringLiteral("pCredICMS_LUZ"), 1), texto::Taxa::deDezMilesimos(25000));
        // Rates are kept in ten-thousandths: 3.5 becomes 35000 and, two checks below, 0.38 becomes
        // 3800.
        QCOMPARE(OBTER_CONFIGURACAO_TAXA(lcdf, QStringLiteral("pCredICMS_AGUA"), 1), texto::Taxa::deDezMilesimos(35000));
        QCOMPARE(OBTER_CONFIGURACAO_TAXA(lcdf, QStringLiteral("pCredICMS_LUZ"), 2), texto::Taxa()); // deleted row
        QCOMPARE(OBTER_CONFIGURACAO_GERAL_TAXA(QStringLiteral("confarv_aliquotas_federais"), QStringLiteral("pIOF")),
                 texto::Taxa::deDezMilesimos(3800));
        // Read as a whole number, the fraction is rounded half to even.
        QCOMPARE(OBTER_CONFIGURACAO(lcdf, QStringLiteral("pCredICMS_LUZ"), 1), 2); // 2.5
        QCOMPARE(OBTER_CONFIGURACAO(lcdf, QStringLiteral("pCredICMS_AGUA"), 1), 4); // 3.5
        QCOMPARE(OBTER_CONFIGURACAO_GERAL(QStringLiteral("confarv_aliquotas_federais"), QStringLiteral("pIOF")), 0); // 0.38
        QCOMPARE(OBTER_CONFIGURACAO(QStringLiteral("CONFARV_SEGURANCA"), QStringLiteral("PRZ_VS"), 1), 90);
        // No row for cRSS 2 and a NULL for cRSS 3 both come back as 0, so the caller cannot tell
        // either from a stored 0.
        QCOMPARE(OBTER_CONFIGURACAO(QStringLiteral("CONFARV_SEGURANCA"), QStringLiteral("PRZ_VS"), 2), 0);
        QCOMPARE(OBTER_CONFIGURACAO(QStringLiteral("CONFARV_SEGURANCA"), QStringLiteral("PRZ_VS"), 3), 0); // NULL
        QCOMPARE(OBTER_CONFIGURACAO_SN(QStringLiteral("CONFARV_SEGURANCA"), QStringLiteral("CTRL_PC"), 1),
                 QStringLiteral("S"));
        // A missing row, and in the next check a NULL, reads as N, which means a switch that was
        // not set counts as off.
        QCOMPARE(OBTER_CONFIGURACAO_SN(QStringLiteral("CONFARV_SEGURANCA"), QStringLiteral("CTRL_PC"), 2),
                 QStringLiteral("N"));
        QCOMPARE(OBTER_CONFIGURACAO_SN(QStringLiteral("CONFARV_SEGURANCA"), QStringLiteral("CTRL_PC"), 3),
                 QStringLiteral("N"));
        // This form takes no cRSS. Two live rows exist, and the answer is the 90 of cRSS 1, not
        // the 0 that the NULL of cRSS 3 would give.
        QCOMPARE(OBTER_CONFIGURACAO_GERAL(QStringLiteral("CONFARV_SEGURANCA"), QStringLiteral("PRZ_VS")), 90);
        QVERIFY_THROWS_EXCEPTION(ErroBanco, OBTER_CONFIGURACAO(QStringLiteral("CONFARV_SEGURANCA"),
                                                               QStringLiteral("PRZ_VS) FROM x --"), 1));
    }

    // A code among the rows of one parent (the list filled for a species): another
    // parent's row of the same text gives no code; with no parent held the text alone
    // decides, a live row first.
    void codigoNoFiltro_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("especie");
        QTest::addColumn<qint32>("codigo");
        QTest::newRow("da especie") << "TIPO PARTILHADO" << "2" << 21;
        QTest::newRow("da outra especie") << "TIPO PARTILHADO" << "1" << 20;
        // Species 3 has two rows with this text: 22, deleted, and 23, live. The lower number must
        // not win over the state.
        QTest::newRow("viva antes da apagada") << "TIPO PARTILHADO" << "3" << 23;
        // -1: the code of the text alone, as OBTER_CODIGO gives it.
        QTest::newRow("sem especie") << "TIPO PARTILHADO" << "" << -1;
        // A species that is not a number counts as none given, so the text alone decides. The "0"
        // two rows below is a readable number and does filter, which leaves no row and gives 0.
        QTest::newRow("especie ilegivel") << "TIPO PARTILHADO" << "ABC" << -1;
        QTest::newRow("especie sem o tipo") << "TIPO PARTILHADO" << "4" << 0;
        QTest::newRow("especie nenhuma") << "TIPO PARTILHADO" << "0" << 0;
        QTest::newRow("texto de nenhuma") << "NENHUM" << "2" << 0;
    }
    void codigoNoFiltro()
    {
        QFETCH(QString, texto);
        QFETCH(QString, especie);
        QFETCH(qint32, codigo);
        // Used twice: before the insert, so rows left by an interrupted run do not clash, and from
        // the scope guard at the end, which also runs when a check fails.
        const QString limpar = QStringLiteral("DELETE FROM FIN_CONTA_MOVE_DEPO_IDTIPO WHERE IDtDEPO BETWEEN 20 AND 23;");
        banco().executarScript(QStringLiteral("arventis"),
                               limpar
                                   + QStringLiteral("INSERT INTO FIN_CONTA_MOVE_DEPO_IDTIPO (IDtDEPO, TIPO_DEPO, IDeDEPO, "
                                                    "SIT_REG) VALUES (20, 'TIPO PARTILHADO', 1, 'E'), "
                                                    "(21, 'TIPO PARTILHADO', 2, 'E'), (22, 'TIPO PARTILHADO', 3, 'X'), "
                                                    "(23, 'TIPO PARTILHADO', 3, 'E')"));
        const auto depois = qScopeGuard([&] { banco().executarScript(QStringLiteral("arventis"), limpar); });
        const qint32 soTexto = OBTER_CODIGO(texto, QStringLiteral("FIN_CONTA_MOVE_DEPO_IDTIPO"), QStringLiteral("TIPO_DEPO"),
                                            QStringLiteral("IDtDEPO"));
        // The code for the text alone is asked from OBTER_CODIGO rather than written down; what
        // must hold is that it is not the deleted row 22.
        QVERIFY(soTexto != 22);
        QCOMPARE(OBTER_CODIGO_FILTRO(texto, QStringLiteral("FIN_CONTA_MOVE_DEPO_IDTIPO"), QStringLiteral("TIPO_DEPO"),
                                     QStringLiteral("IDtDEPO"), QStringLiteral("IDeDEPO"), especie),
                 codigo < 0 ? soTexto : codigo);
    }

    // Two live rows sharing a text give the lowest code of the two, whatever order the
    // server keeps them in; a deleted namesake with a lower code still does not count.
    void codigoDeTextoRepetido()
    {
        // The live rows carry 9000, NULL and 100 in OUT_PSE and the deleted one carries 50. The
        // expected 100 therefore shows that the first row stored does not win, that NULL does not
        // count as a low code, and that the deleted 50 is left out.
        banco().executarScript(QStringLiteral("arventis"),
                               QStringLiteral("INSERT INTO ztr_status (SPS, STATUS, IDsps, OUT_PSE, SIT_REG) VALUES "
                                              "(7901, 'REPETIDO', 5, 9000, 'E'), (7902, 'REPETIDO', 5, NULL, 'E'), "
                                              "(7903, 'REPETIDO', 5, 100, 'E'), (7904, 'REPETIDO', 5, 50, 'X')"));
        // A failed comparison leaves the test early, so the rows are removed by a guard; left
        // behind, they would stay in a table that other tests read.
        const auto semRepetidos = qScopeGuard([] {
            banco().executarScript(QStringLiteral("arventis"),
                                   QStringLiteral("DELETE FROM ztr_status WHERE SPS BETWEEN 7901 AND 7904"));
        });
        QCOMPARE(OBTER_CODIGO(QStringLiteral("REPETIDO"), QStringLiteral("ztr_status"), QStringLiteral("STATUS"),
                              QStringLiteral("OUT_PSE")),
                 100);
        // Same text, other code column: here the lowest live value is 7901.
        QCOMPARE(OBTER_CODIGO(QStringLiteral("REPETIDO"), QStringLiteral("ztr_status"), QStringLiteral("STATUS"),
                              QStringLiteral("SPS")),
                 7901);
        // The same among the rows of one parent.
        QCOMPARE(OBTER_CODIGO_FILTRO(QStringLiteral("REPETIDO"), QStringLiteral("ztr_status"), QStringLiteral("STATUS"),
                                     QStringLiteral("OUT_PSE"), QStringLiteral("IDsps"), QStringLiteral("5")),
                 100);
    }

    void codigosECampos()
    {
        // The terms are deleted first because ztr_prazodias may already hold them. T-DUPLO gets a
        // live, a deleted and another live row, in that order; T-APAGADO ends with a deleted row;
        // T-SO-APAGADO has nothing but a deleted one.
        banco().executarScript(QStringLiteral("arventis"),
                               QStringLiteral("DELETE FROM ztr_prazodias WHERE PRAZO IN ('30 DD', 'NULO');"
                                              "INSERT INTO ztr_prazodias (PRAZO, DIAS) VALUES ('30 DD', 30), ('NULO', NULL);"
                                              "INSERT INTO FINZTR_OPFI_PRAZO_FATURA (PRAZO_OPFI, PRAZO_1, PRAZO_3, SIT_REG) "
                                              "VALUES ('T-DUPLO', 10, 30, 'E'), ('T-DUPLO', 15, 60, 'X');"
                                              "INSERT INTO FINZTR_OPFI_PRAZO_FATURA (PRAZO_OPFI, Tpar, PRAZO_1, PRAZO_3, "
                                              "SIT_REG) VALUES ('T-DUPLO', 3, 20, 90, 'E');"
                                              "INSERT INTO FINZTR_OPFI_PRAZO_FATURA (PRAZO_OPFI, Tpar, PRAZO_1, SIT_REG) "
                                              "VALUES ('T-APAGADO', 1, 10, 'E'), ('T-APAGADO', 1, 15, 'X'), "
                                              "('T-SO-APAGADO', 1, 25, 'X');"));
        QCOMPARE(OBTER_CODIGO(QStringLiteral("EM COBRANCA"), QStringLiteral("ztr_status"), QStringLiteral("STATUS"),
                              QStringLiteral("SPS")),
                 732);
        QCOMPARE(OBTER_CODIGO(QStringLiteral("NENHUM"), QStringLiteral("ztr_status"), QStringLiteral("STATUS"),
                              QStringLiteral("SPS")),
                 0);
        // The same row as above read through another code column, so the answer is its OUT_PSE,
        // 4040, instead of its SPS, 732.
        QCOMPARE(OBTER_CODIGO(QStringLiteral("EM COBRANCA"), QStringLiteral("ztr_status"), QStringLiteral("STATUS"),
                              QStringLiteral("OUT_PSE")),
                 4040);
        // A deleted row sharing the text, stored first, does not give its code; alone,
        // it still does (a list filled before it was deleted).
        banco().executarScript(QStringLiteral("arventis"),
                               QStringLiteral("INSERT INTO ztr_status (SPS, STATUS, SIT_REG) VALUES "
                                              "(711, 'EM COBRANCA', 'X'), (712, 'SO APAGADO', 'X')"));
        // Rows 711 and 712 must go on every way out of the test, since 711 shares its text with
        // the seeded status 732.
        const auto semApagados = qScopeGuard([] {
            banco().executarScript(QStringLiteral("arventis"),
                                   QStringLiteral("DELETE FROM ztr_status WHERE SPS IN (711, 712)"));
        });
        // Row 711 has the same text and a lower code, yet 732 is still the answer because 711 is
        // deleted.
        QCOMPARE(OBTER_CODIGO(QStringLiteral("EM COBRANCA"), QStringLiteral("ztr_status"), QStringLiteral("STATUS"),
                              QStringLiteral("SPS")),
                 732);
        QCOMPARE(OBTER_CODIGO(QStringLiteral("SO APAGADO"), QStringLiteral("ztr_status"), QStringLiteral("STATUS"),
                              QStringLiteral("SPS")),
                 712);
        // A table without the row state is read as before.
        QCOMPARE(OBTER_CODIGO(QStringLiteral("30 DD"), QStringLiteral("ztr_prazodias"), QStringLiteral("PRAZO"),
                              QStringLiteral("DIAS")),
                 30);
        // A code column whose value is no number fails the caller's step rather than
        // answering the code 0 of a missing row.
        QVERIFY_THROWS_EXCEPTION(ErroBanco, OBTER_CODIGO(QStringLiteral("732"), QStringLiteral("ztr_status"),
                                                         QStringLiteral("SPS"), QStringLiteral("STATUS")));
        QCOMPARE(OBTER_CAMPO(QStringLiteral("732"), QStringLiteral("ztr_status"), QStringLiteral("SPS"),
                             QStringLiteral("STATUS")),
                 QStringLiteral("EM COBRANCA"));
        // The row of 7031 exists with a NULL status and gives the text for a null field. The next
        // check asks for status 1, which has no row, and gets the other text.
        QCOMPARE(OBTER_CAMPO(QStringLiteral("7031"), QStringLiteral("ztr_status"), QStringLiteral("SPS"),
                             QStringLiteral("STATUS")),
                 QStringLiteral("VERIFICAR CAMPO NULO"));
        QCOMPARE(OBTER_CAMPO(QStringLiteral("1"), QStringLiteral("ztr_status"), QStringLiteral("SPS"),
                             QStringLiteral("STATUS")),
                 QStringLiteral("NÃO OBTIDO-STR"));
        // The key is compared as one value. Put into the statement as written, its condition would
        // match every row and some status text would come back.
        QCOMPARE(OBTER_CAMPO(QStringLiteral("7 OR 1=1"), QStringLiteral("ztr_status"), QStringLiteral("SPS"),
                             QStringLiteral("STATUS")),
                 QStringLiteral("NÃO OBTIDO-STR"));
        QCOMPARE(OBTER_DIAS_PRAZO(QStringLiteral("30 DD")), Campo(QStringLiteral("30")));
        // An unknown term gives an empty text, while a known term whose DIAS is NULL gives an
        // absent value, so the two cases stay apart.
        QCOMPARE(OBTER_DIAS_PRAZO(QStringLiteral("SEM")), Campo(QString()));
        QCOMPARE(OBTER_DIAS_PRAZO(QStringLiteral("NULO")), Campo());
        Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        // Of the rows of a name, the last live one: the deleted row between them is passed over.
        QCOMPARE(OBTER_PRAZO_FATURA(c, QStringLiteral("T-DUPLO"), 3), 90);
        // The number asked for picks the PRAZO column. PRAZO_1 holds 10, 15 and 20 in the three
        // rows; 15 is deleted, so the last live value is 20.
        QCOMPARE(OBTER_PRAZO_FATURA(c, QStringLiteral("T-DUPLO"), 1), 20);
        // A deleted term read after the live one of its name gives nothing; a name
        // only a deleted term holds still gives its days.
        QCOMPARE(OBTER_PRAZO_FATURA(c, QStringLiteral("T-APAGADO"), 1), 10);
        QCOMPARE(OBTER_PRAZO_FATURA(c, QStringLiteral("T-SO-APAGADO"), 1), 25);
        // A NULL term, the number 7 and an unknown name all give 0, so a caller cannot tell a
        // missing term from one of 0 days.
        QCOMPARE(OBTER_PRAZO_FATURA(c, QStringLiteral("T-DUPLO"), 2), 0);  // NULL
        QCOMPARE(OBTER_PRAZO_FATURA(c, QStringLiteral("T-DUPLO"), 7), 0);
        QCOMPARE(OBTER_PRAZO_FATURA(c, QStringLiteral("NENHUM"), 1), 0);
        QVERIFY(c.conectado()); // the caller's connection stays open
    }

    void participacaoSocio_data()
    {
        QTest::addColumn<int>("cliente");
        QTest::addColumn<qlonglong>("centavos");
        // The shares add up to 100, so the capital is given: 1000, NULL and 1500 leave 1500 as the
        // last one that is not null, or 150000 cents.
        QTest::newRow("50+30+20: last non-null capital") << 1 << 150000LL;
        // Without the deleted row the shares stop at 80 and the answer would be 0. That row brings
        // them to 100 and also supplies the capital of 2000.
        QTest::newRow("deleted partner still counts") << 2 << 200000LL;
        // The shares add up to 80, so no capital is given although both rows hold one.
        QTest::newRow("50+30") << 5 << 0LL;
        // The sum has to be exact, since adding these fractions in binary floating point could
        // miss 100. The row without a share adds nothing to the sum, but its capital of 900 is the
        // last one and is the answer.
        QTest::newRow("21.18+73.99+4.83 is exactly 100") << 3 << 90000LL;
        QTest::newRow("no partner") << 4 << 0LL;
    }
    void participacaoSocio()
    {
        QFETCH(int, cliente);
        QFETCH(qlonglong, centavos);
        QCOMPARE(OBTER_PARTICIPACAO_SOCIO(cliente).centavos(), centavos);
    }

    void periodoFiscal()
    {
        // The two lookups work as a chain: status 806 gives period 4, and period 4 gives 2403, its
        // AAMM.
        QCOMPARE(OBTER_AEF_STATUS(806), 4);
        QCOMPARE(OBTER_AEF_AAMM(4), 2403);
        QCOMPARE(OBTER_AEF_STATUS(807), 0); // deleted
        // The 0 of a status without a live period can be passed straight on and gives 0 again.
        QCOMPARE(OBTER_AEF_AAMM(0), 0);
    }

    void ordens()
    {
        // PED-1 exists in both order tables, as number 1 in FIN_OCC and 8 in FIN_OCF, so the
        // checks below also show that CREDITO and DEBITO each read their own table.
        QCOMPARE(OBTER_NR_OCC(QStringLiteral("PED-1")), 1);
        QCOMPARE(OBTER_NR_OCC(QStringLiteral("PED-9")), 0); // deleted
        QCOMPARE(OBTER_OCC(1), QStringLiteral("PED-1"));
        // A live order without a text gives "0", while the deleted order 3 gives an empty text.
        QCOMPARE(OBTER_OCC(2), QStringLiteral("0"));
        QCOMPARE(OBTER_OCC(3), QString());
        QCOMPARE(OBTER_ORDEM_POR_NUMERO(QStringLiteral("CREDITO"), 2), QStringLiteral("0"));
        QCOMPARE(OBTER_ORDEM_POR_NUMERO(QStringLiteral("DEBITO"), 8), QStringLiteral("PED-1"));
        QCOMPARE(OBTER_NUMERO_POR_ORDEM(QStringLiteral("DEBITO"), QStringLiteral("PED-1")), 8);
        QCOMPARE(OBTER_NUMERO_POR_ORDEM(QStringLiteral("CREDITO"), QStringLiteral("PED-1")), 1);
        // An unknown kind of order gives 0 here, unlike EXCLUIR_BAIXA_FATURA, which raises an
        // error for an unknown kind.
        QCOMPARE(OBTER_NUMERO_POR_ORDEM(QStringLiteral("OUTRO"), QStringLiteral("PED-1")), 0);
        QCOMPARE(OBTER_NR_OCF(QStringLiteral("PED-1' OR '1'='1")), 0);
        QVERIFY(CONSISTIR_DESPESAS_PARTE(4, 9, texto::Dinheiro::deCentavos(100)));
    }

    void especiePsPublico_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("crs");
        QTest::addColumn<int>("pse");
        QTest::addColumn<QString>("mensagem");
        // Step 2747 expects species 1, which party 1 has. Party 2 has species 2 and is refused in
        // the next row, but passes under step 2746 further down.
        QTest::newRow("electricity, species 1") << 17 << 1 << 2747 << "";
        QTest::newRow("electricity, species 2")
            << 17 << 2 << 2747
            << "A ESPECIE DA RAZAO SOCIAL DESTE PS PUBLICO NÃO SE REFERE A ESPECIE SELECIONADA ENERGIA ELETRICA "
               ",SELECIONE CORRETAMENTE A RAZAO SOCIAL E A SUA ESPECIE";
        // Type 4 looks the party up among the suppliers, where 9 has species 2; type 17 uses the
        // table of public services.
        QTest::newRow("telecom for a supplier of species 2")
            << 4 << 9 << 2750
            << "A ESPECIE DA RAZAO SOCIAL DESTE PS PUBLICO NÃO SE REFERE A ESPECIE SELECIONADA TELECOMUNICAÇÃO ,SELECIONE "
               "CORRETAMENTE A RAZAO SOCIAL E A SUA ESPECIE";
        QTest::newRow("water, species 2") << 17 << 2 << 2746 << "";
        // The guard refuses a species that is known and different. With a NULL species, or no row
        // for the party as in the next case, there is nothing to compare and the step goes on.
        QTest::newRow("null species") << 17 << 3 << 2747 << "";
        QTest::newRow("no party row") << 17 << 99 << 2747 << "";
        // Party 2 would be refused under 2747, but step 2751 is not tied to a species, so the same
        // party passes.
        QTest::newRow("step outside") << 17 << 2 << 2751 << "";
        QTest::newRow("party type without table") << 1 << 2 << 2747 << "";
    }
    void especiePsPublico()
    {
        QFETCH(int, tipo);
        QFETCH(int, crs);
        QFETCH(int, pse);
        QFETCH(QString, mensagem);
        const Verificacao v = CONSISTIR_ESPECIE_PSPUBLICO(tipo, crs, pse);
        // A refusal and its message go together: an accepted party must bring no text, and a
        // refused one must bring the full wording.
        QCOMPARE(v.ok, mensagem.isEmpty());
        QCOMPARE(textoDe(v), mensagem);
        if (v.aviso) {
            QCOMPARE(v.aviso->titulo, QStringLiteral("Atenção !"));
            QCOMPARE(v.aviso->icone, Aviso::Icone::Informacao);
        }
    }
};

ARV_TEST_MAIN(tst_ConsultasServicos)
#include "tst_consultas_servicos.moc"
