/*
 * Tests the checks that look a CNPJ or CPF up in the party registers, the partner checks, the rule
 * on deleting a postal code, and two small lookups by code. Each database test fills the emptied
 * tables through the sql helper, calls one check and compares the result with the expected text. A
 * Checagem is accepted exactly when its message is empty, so the data tables carry only the
 * message and derive ok from it. The type lookups in tipos need no rows at all.
 */
#include "core/records/consultas_validacao.h"
#include "core/text/tipos_lancamento.h"

#include "teste_main.h"

using namespace arv;
using namespace arv::texto;
using namespace arv::db;

namespace {

// Runs the text as a script on the arventis schema, the same one that init empties. Values are
// spliced into the statement, so a test value holding a quote would break it.
void sql(const QString &texto) { teste::BancoTeste::atual().executarScript(QStringLiteral("arventis"), texto); }

// The mask is part of the value: rows are stored with it and the lookup compares the text as
// given, so 11222333000181 does not find this number.
const QString cnpj = QStringLiteral("11.222.333/0001-81");
const QString cpf = QStringLiteral("529.982.247-25");

} // namespace

// Q_OBJECT in a .cpp file needs the .moc include at the end of the file; without it the test slots
// are not built.
class tst_ConsultasValidacao : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Qt Test calls init before each data row as well as before each test, and
        // cnpjCpfExistente and exclusaoCep insert the same keys every time. A table that a new
        // test writes to has to join this list, or its rows stay behind for the next lookup.
        teste::BancoTeste::atual().limpar(
            QStringLiteral("arventis"),
            {QStringLiteral("SIS_RS_CLIENTE"), QStringLiteral("SIS_RS_FORNECEDOR"), QStringLiteral("SIS_RS_ORGAOPUBLICO"),
             QStringLiteral("SIS_RS_SOCIO"), QStringLiteral("SIS_RS_CLIENTE_SOCIO"), QStringLiteral("ZTR_CEP"),
             QStringLiteral("ZTR_BAIRRO"), QStringLiteral("ZTR_LOGRADOURO"), QStringLiteral("SIS_RS"),
             QStringLiteral("sis_rs_cliente_especifico_kuv"), QStringLiteral("SIS_RS_INDUSTRIA")});
    }

    void tipos_data()
    {
        QTest::addColumn<int>("pse");
        QTest::addColumn<int>("despesa");
        QTest::addColumn<int>("receita");
        QTest::newRow("2757") << 2757 << 1 << 0;
        QTest::newRow("2759") << 2759 << 2 << 0;
        // Zero stands for no type. 2755 has neither type, 1111 and 111 have both, and -2757 shows
        // that the sign counts, since 2757 gives expense type 1.
        QTest::newRow("2755") << 2755 << 0 << 0;
        QTest::newRow("1111") << 1111 << 4 << 1;
        QTest::newRow("111") << 111 << 8 << 1;
        QTest::newRow("4282") << 4282 << 0 << 5;
        QTest::newRow("4222") << 4222 << 12 << 0;
        QTest::newRow("99") << 99 << 99 << 0;
        QTest::newRow("0") << 0 << 0 << 0;
        QTest::newRow("negative") << -2757 << 0 << 0;
    }
    void tipos()
    {
        QFETCH(int, pse);
        QFETCH(int, despesa);
        QFETCH(int, receita);
        // The codes are narrowed to 16 bits here, so a new row must stay within -32768 to 32767;
        // 40000 would arrive as -25536.
        QCOMPARE(int(OBTER_TIPO_DESPESA(qint16(pse))), despesa);
        QCOMPARE(int(OBTER_TIPO_RECEITA(qint16(pse))), receita);
    }

    void kuv()
    {
        // Client 2 has a row with a null KUV and client 3 has no row; both must read as N.
        sql(QStringLiteral("INSERT INTO sis_rs_cliente_especifico_kuv (CRS, KUV) VALUES (1, 'S'), (2, NULL)"));
        QCOMPARE(OBTER_KUV_CLIENTE(1), QStringLiteral("S"));
        QCOMPARE(OBTER_KUV_CLIENTE(2), QStringLiteral("N"));
        QCOMPARE(OBTER_KUV_CLIENTE(3), QStringLiteral("N"));
    }

    void cnpjCpfExistente_data()
    {
        QTest::addColumn<int>("pse");
        QTest::addColumn<int>("crs");
        QTest::addColumn<QString>("idtRS");
        QTest::addColumn<QString>("tipoPessoa");
        QTest::addColumn<QString>("documento");
        QTest::addColumn<QString>("mensagem");
        const QString cliente = QStringLiteral(
            "ESTE CLIENTE JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS 10-CLIENTE APAGADO");
        QTest::newRow("supplier") << 0 << 0 << "4" << "PESSOA JURIDICA" << cnpj
                                  << "ESTE FORNECEDOR JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS 120-FORNECEDOR UM";
        // The supplier row is inserted without a CPF, so a search in that column finds nothing
        // although the supplier exists.
        QTest::newRow("supplier cpf free") << 0 << 0 << "4" << "PESSOA FISICA" << cpf << "";
        QTest::newRow("deleted client still counts") << 0 << 0 << "1" << "PESSOA JURIDICA" << cnpj << cliente;
        // Types 1 and 2 both lead to the client register. A match is excused here because the step
        // is 45 and the CRS passed, 10, is the stored one; the next two rows change one condition
        // each, step 44 or CRS 0, and are refused.
        QTest::newRow("own client in step 45") << 45 << 10 << "2" << "PESSOA JURIDICA" << cnpj << "";
        QTest::newRow("own client in step 44") << 44 << 10 << "1" << "PESSOA JURIDICA" << cnpj << cliente;
        QTest::newRow("step 45, new client") << 45 << 0 << "1" << "PESSOA JURIDICA" << cnpj << cliente;
        // Just the exact capitals select the CNPJ column. Any doubt about the kind ends in the CPF
        // column, which is unset in the client row, so the stored CNPJ is missed.
        QTest::newRow("lower-case kind searches CPF") << 0 << 0 << "1" << "pessoa juridica" << cnpj << "";
        QTest::newRow("unmasked not found") << 0 << 0 << "4" << "PESSOA JURIDICA" << "11222333000181" << "";
        QTest::newRow("type without register") << 0 << 0 << "17" << "PESSOA JURIDICA" << cnpj << "";
        QTest::newRow("public body has no CPF") << 0 << 0 << "5" << "PESSOA FISICA" << cpf << "";
        QTest::newRow("partner has no CNPJ") << 0 << 0 << "7" << "PESSOA JURIDICA" << cnpj << "";
        QTest::newRow("partner cpf") << 0 << 0 << "7" << "PESSOA FISICA" << cpf
                                     << "ESTE SOCIO JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS 7-SOCIO VIVO";
        QTest::newRow("public body") << 0 << 0 << "5" << "PESSOA JURIDICA" << cnpj
                                     << "ESTE ORGÃO PUBLICO JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS 3-ORGAO";
        // A party shown and changed meets its own row: only another party's refuses.
        QTest::newRow("own public body changed") << 0 << 3 << "5" << "PESSOA JURIDICA" << cnpj << "";
        QTest::newRow("another public body changed") << 0 << 9 << "5" << "PESSOA JURIDICA" << cnpj
                                     << "ESTE ORGÃO PUBLICO JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRS 3-ORGAO";
    }
    void cnpjCpfExistente()
    {
        QFETCH(int, pse);
        QFETCH(int, crs);
        QFETCH(QString, idtRS);
        QFETCH(QString, tipoPessoa);
        QFETCH(QString, documento);
        QFETCH(QString, mensagem);
        // Supplier, client and public body share one CNPJ, so the name and CRS in the message
        // prove which register was searched.
        sql(u"INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, CNPJ) VALUES (120, 'FORNECEDOR UM', '" + cnpj + u"')");
        sql(u"INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, CNPJ, SIT_REG) VALUES (10, 'CLIENTE APAGADO', '" + cnpj
            + u"', 'X')");
        sql(u"INSERT INTO SIS_RS_ORGAOPUBLICO (CRS, RAZAO_SOCIAL, CNPJ) VALUES (3, 'ORGAO', '" + cnpj + u"')");
        sql(u"INSERT INTO SIS_RS_SOCIO (CRS, RAZAO_SOCIAL, CPF) VALUES (7, 'SOCIO VIVO', '" + cpf + u"')");
        const Checagem c = checarCnpjCpfExistente(qint16(pse), crs, tipoParte(idtRS), tipoPessoa, documento);
        QCOMPARE(c.mensagem, mensagem);
        QCOMPARE(c.ok, mensagem.isEmpty());
    }

    void socios()
    {
        // CRSocio and CRS differ on purpose (5 and 1 for ANA): the check is called with CRS 1,
        // while its message must show CRSocio 5.
        sql(u"INSERT INTO SIS_RS_CLIENTE_SOCIO (CRSocio, CRS, NOME_SOCIO, CPF, SIT_REG) VALUES (5, 1, 'ANA', '" + cpf
            + u"', 'E'), (6, 2, 'BIA', '" + cpf + u"', 'X')");
        sql(u"INSERT INTO SIS_RS_SOCIO (CRS, RAZAO_SOCIAL, CNPJ, SIT_REG) VALUES (8, 'SOCIA PJ', '" + cnpj
            + u"', 'E'), (9, 'APAGADA', '" + cnpj + u"', 'X')");
        const QString abertura =
            QStringLiteral("ESTE SOCIO JA POSSUI CADASTRO NO SISTEMA , POR FAVOR VERIFIQUE O CADASTRO >> CRSocio ");
        QCOMPARE(checarSocioCliente(QStringLiteral("PESSOA FISICA"), cpf, 1).mensagem, abertura + u"5-ANA");
        QVERIFY(checarSocioCliente(QStringLiteral("PESSOA FISICA"), cpf, 2).ok);     // deleted row
        QVERIFY(checarSocioCliente(QStringLiteral("PESSOA JURIDICA"), cpf, 1).ok);   // other column
        // The CRS selects the partner row to look at: 8 is live and refused, 9 is deleted, and 1
        // has no row. This is the reverse of checarCnpjCpfExistente, where passing the public
        // body's own CRS lets it through.
        QCOMPARE(checarSocio(QStringLiteral("PESSOA JURIDICA"), cnpj, 8).mensagem, abertura + u"8-SOCIA PJ");
        QVERIFY(checarSocio(QStringLiteral("PESSOA JURIDICA"), cnpj, 9).ok);
        QVERIFY(checarSocio(QStringLiteral("PESSOA JURIDICA"), cnpj, 1).ok);
    }

    // A code still in any party's address, in whichever register and in any state,
    // is not deleted: the address would point at a code that is gone.
    void exclusaoCep_data()
    {
        QTest::addColumn<int>("idCep");
        QTest::addColumn<QString>("mensagem");
        const QString usado = QStringLiteral("O CEP INFORMADO NÃO PODE SER EXCLUIDO ,POIS O MESMO ESTA SENDO UTILIDADO EM "
                                             "CADASTRADO DE RAZAO SOCIAL-> ");
        QTest::newRow("deleted party of the master list") << 1 << usado + QStringLiteral("FULANO LTDA");
        QTest::newRow("homologated by the system")
            << 2
            << QStringLiteral("O CEP INFORMADO NÃO PODE SER EXCLUIDO ,POIS TRATA SE DE CEP HOMOLOGADO PELO SISTEMA ,CEP "
                              "PERTENCENTE AO BANCO DE DADOS ARVENTIS ,NÃO PERMITE A EXCLUSÃO");
        QTest::newRow("free") << 3 << QString();
        QTest::newRow("no such code") << 99 << QString();
        QTest::newRow("a party of another register") << 4 << usado + QStringLiteral("INDUSTRIA BETA SA");
        // Code 5 is both homologated and used by a party, so this row fixes the order: the search
        // for a use comes before the homologation test.
        QTest::newRow("used and homologated: the use is told") << 5 << usado + QStringLiteral("INDUSTRIA GAMA SA");
    }
    void exclusaoCep()
    {
        QFETCH(int, idCep);
        QFETCH(QString, mensagem);
        // SIT_REG 'H' marks a homologated code, here 2 and 5. Code 3 is neither homologated nor
        // used, so it is the one existing code that may go.
        sql(QStringLiteral("INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, SIT_REG) VALUES (1, '01001-000', 1, 'E'), "
                           "(2, '02002-000', 1, 'H'), (3, '03003-000', 1, 'E'), (4, '04004-000', 1, 'E'), "
                           "(5, '05005-000', 1, 'H')"));
        sql(QStringLiteral("INSERT INTO SIS_RS (CRS, IDtRS, RAZAO_SOCIAL, IDCEP, SIT_REG) VALUES (1, 1, 'FULANO LTDA', 1, 'X')"));
        // Codes 4 and 5 are used in this register alone, with no row in SIS_RS, so a search
        // limited to the master list would wrongly free code 4.
        sql(QStringLiteral("INSERT INTO SIS_RS_INDUSTRIA (RAZAO_SOCIAL, IDcep, SIT_REG) VALUES ('INDUSTRIA BETA SA', 4, 'E'), "
                           "('INDUSTRIA GAMA SA', 5, 'X')"));
        const Checagem c = checarExclusaoCep(idCep);
        QCOMPARE(c.mensagem, mensagem);
        QCOMPARE(c.ok, mensagem.isEmpty());
    }
};

ARV_TEST_MAIN(tst_ConsultasValidacao)
#include "tst_consultas_validacao.moc"
