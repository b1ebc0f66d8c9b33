// The party viewer's data: whose record each opener's role stands for, and the
// record each party type brings (its register, species, fiscal record, address).

#include "fiscal/screens/party_viewer/detalhe_razao_dados.h"

#include "core/records/tipos_parte.h"
#include "finance/ledger/tipos_razao.h"

#include "fixture_razao.h"
#include "comandos_teste.h"
#include "teste_main.h"

using namespace arv;
using namespace arv::fiscal;

// papeis_data() declares a column of this optional type and papeis() fetches it back, which Qt
// Test can do only for a type known to the metatype system.
Q_DECLARE_METATYPE(std::optional<qint64>)

namespace {

// Builds the opener's record for papeis(). Only the role and CE vary; the party it holds stays
// type 4, code 8130. An expected 4/8130 therefore means the role took the opener's own party,
// while type 10 means it took the company.
aberturas::DetalheRazao detalhe(const QString &papel, std::optional<qint64> ce)
{
    aberturas::DetalheRazao d;
    d.papel = papel;
    d.IDtRS = 4;
    d.CRS = 8130;
    d.CE = ce;
    d.NR_FISCAL = QStringLiteral("5501");
    d.NR_DF = QStringLiteral("000123");
    return d;
}

// Turns a null field into the text NULL, so that ficha() can write an absent value as COLUNA=NULL
// in its lists and an empty stored text still compares as different from it.
QString lido(const db::Campo &c)
{
    return c ? *c : QStringLiteral("NULL");
}

} // namespace

// Checks the viewer's data in two stages. alvoDoPapel() first turns an opener's role into a party
// type and code, then lerFichaRazao() reads that party's record with its address, delivery address
// and main client. The table-driven slots pair a _data function with a slot that fetches the same
// columns by name and type, so a change to a column has to be made in both. The tests that read
// records rely on the rows loaded by initTestCase() and do not change them.
class tst_DetalheRazaoDados : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the other slots, so the codes from 8101 to 8180 that they read
    // come from this one load.
    void initTestCase() { razao_teste::carregarFixture(); }

    // Each role names the party the opener holds or the document's company, with the
    // document's numbers or without.
    void papeis_data()
    {
        QTest::addColumn<QString>("papel");
        QTest::addColumn<std::optional<qint64>>("ce");
        QTest::addColumn<int>("tipo");     // 0: nothing to show
        QTest::addColumn<qint64>("codigo");
        QTest::addColumn<bool>("numeros");
        using O = std::optional<qint64>;
        QTest::newRow("destinatario saida") << "DESTINATARIO-NFe PROPRIO-SAIDA" << O(8102) << 4 << qint64(8130) << true;
        // CE names company 8102, so the issuer of an own outgoing document is that company. The
        // next two rows, one with no CE and one with a CE outside the group, both fall back to
        // 8101.
        QTest::newRow("emitente saida: CE") << "EMITENTE-NFe PROPRIO-SAIDA" << O(8102) << 10 << qint64(8102) << true;
        QTest::newRow("emitente saida: sem CE") << "EMITENTE-NFe PROPRIO-SAIDA" << O() << 10 << qint64(8101) << true;
        QTest::newRow("emitente saida: CE fora do grupo")
            << "EMITENTE-NFe PROPRIO-SAIDA" << O(8199) << 10 << qint64(8101) << true;
        // The role still answers with a deleted company's code. Resolving the role and finding the
        // row are separate steps: linhaExcluida() shows that reading 10/8103 then gives no record.
        QTest::newRow("emitente saida: CE excluida")
            << "EMITENTE-NFe PROPRIO-SAIDA" << O(8103) << 10 << qint64(8103) << true;
        // Same party as the first row, but without the document's numbers. The Ç reaches the
        // QString column intact because Qt Test reads a char literal as UTF-8.
        QTest::newRow("lancamento") << "RAZAO SOCIAL-LANÇAMENTO" << O(8102) << 4 << qint64(8130) << false;
        QTest::newRow("destinatario entrada") << "DESTINATARIO-NFe PROPRIO-ENTRADA" << O(8102) << 10 << qint64(8102)
                                              << true;
        QTest::newRow("emitente entrada") << "EMITENTE-NFe PROPRIO-ENTRADA" << O(8102) << 4 << qint64(8130) << true;
        QTest::newRow("emitente terceiro") << "EMITENTE-NFe TERCEIRO-EMITENTE" << O(8102) << 4 << qint64(8130) << true;
        QTest::newRow("destinatario terceiro")
            << "DESTINATARIO-NFe TERCEIRO-DESTINATARIO" << O(8102) << 10 << qint64(8102) << true;
        QTest::newRow("destinatario terceiro: sem CE")
            << "DESTINATARIO-NFe TERCEIRO-DESTINATARIO" << O() << 10 << qint64(8101) << true;
        QTest::newRow("titulo desconhecido") << "DETALHE NFe PROPRIO-SAIDA" << O(8102) << 0 << qint64(0) << false;
        // Only the cedilla differs from the "lancamento" row, and that is enough for the role to
        // be unknown: the lookup does not fold accents.
        QTest::newRow("sem acento") << "RAZAO SOCIAL-LANCAMENTO" << O(8102) << 0 << qint64(0) << false;
    }
    void papeis()
    {
        QFETCH(QString, papel);
        QFETCH(std::optional<qint64>, ce);
        QFETCH(int, tipo);
        QFETCH(qint64, codigo);
        QFETCH(bool, numeros);
        const AlvoRazao a = alvoDoPapel(detalhe(papel, ce), razao_teste::kEmpresaSessao);
        // An unknown role leaves type and code empty, and value_or(0) maps that to the zeros which
        // the last two data rows expect.
        QCOMPARE(a.IDtRS.value_or(0), tipo);
        QCOMPARE(a.CRS.value_or(0), codigo);
        QCOMPARE(a.documento, numeros);
        // When the role carries no numbers both texts must be empty, even though detalhe() always
        // fills them in. The numbers are dropped by the role, not by missing input.
        QCOMPARE(a.NR_FISCAL, numeros ? QStringLiteral("5501") : QString());
        QCOMPARE(a.NR_DF, numeros ? QStringLiteral("000123") : QString());
    }

    void seteTitulos()
    {
        // The seven titles are the distinct known roles used in papeis_data(). A new role has to
        // change this count and should get rows there too.
        QCOMPARE(static_cast<int>(papeisRazao().size()), 7);
        QVERIFY(papelRazao(u"EMITENTE-NFe TERCEIRO-EMITENTE"));
        // The same title in lower case is not found, so openers must pass the role in its exact
        // case.
        QVERIFY(!papelRazao(u"emitente-nfe terceiro-emitente"));
    }

    // The map gives each type its own columns and fiscal record; the posting kinds
    // read the same fiscal group.
    void mapa_data()
    {
        QTest::addColumn<int>("tipo");
        // The column group travels as an int, so the enum needs no metatype of its own; mapa()
        // casts the map's value the same way before comparing.
        QTest::addColumn<int>("grupo");
        QTest::addColumn<QString>("fiscal");
        QTest::newRow("1") << 1 << int(db::ColunasProprias::Cliente) << "sis_rs_cliente_fiscal";
        // A sub-client shares the client's columns but has no fiscal table. That is why the type 2
        // row in ficha_data() expects NULL for IDcnae, REGIME_TRIBUTARIO and PARTN.
        QTest::newRow("2") << 2 << int(db::ColunasProprias::Cliente) << "";
        QTest::newRow("3") << 3 << int(db::ColunasProprias::Pessoa) << "";
        // The table name is compared case-sensitively, so the upper case here has to match the
        // map's spelling, unlike the lower-case name of type 1.
        QTest::newRow("4") << 4 << int(db::ColunasProprias::Comercio) << "SIS_RS_FORNECEDOR_FISCAL";
        QTest::newRow("6") << 6 << int(db::ColunasProprias::Comercio) << "";
        QTest::newRow("7") << 7 << int(db::ColunasProprias::Pessoa) << "";
        QTest::newRow("10") << 10 << int(db::ColunasProprias::Empresa) << "";
        QTest::newRow("11") << 11 << int(db::ColunasProprias::Contador) << "";
        QTest::newRow("18") << 18 << int(db::ColunasProprias::Geral) << "";
        QTest::newRow("49") << 49 << int(db::ColunasProprias::Geral) << "";
    }
    void mapa()
    {
        QFETCH(int, tipo);
        QFETCH(int, grupo);
        QFETCH(QString, fiscal);
        const db::TipoParte *t = db::tipoParte(tipo);
        // QVERIFY leaves the slot when it fails, so the pointer is not dereferenced for a type the
        // map lacks.
        QVERIFY(t);
        QCOMPARE(int(t->colunas), grupo);
        QCOMPARE(t->tabelaFiscal.toString(), fiscal);
        // The fiscal group is held in two tables, the party map and the posting kinds. This fails
        // if one is changed without the other.
        QCOMPARE(lancamentos::tipoRazaoPorCodigo(tipo)->fiscal, t->fiscal);
        QCOMPARE(tipoComRegistro(tipo), true);
    }

    void tiposSemRegistro()
    {
        for (int tipo : {0, 50, 100, -1})
            QVERIFY(!tipoComRegistro(tipo));
        // Code 8101 does exist, as a type 10 company, so the empty result comes from the type and
        // not from a missing row.
        QVERIFY(!lerFichaRazao(100, 8101));
        QVERIFY(!lerFichaRazao(50, 8101));
    }

    // One table over the types: what the record of each brings, and what it does not.
    void ficha_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<qint64>("codigo");
        QTest::addColumn<QString>("nome");
        // Only the columns listed in a row are checked, so a column left out of the list is
        // untested rather than expected to be null.
        QTest::addColumn<QStringList>("esperados"); // column=value ("NULL" for none)
        QTest::newRow("1 cliente com dados fiscais")
            << 1 << qint64(8110) << "CLIENTE FISCAL SA"
            << QStringList{"IDtRS=1", "TIPO_RS=CLIENTE", "CADASTRO=MATRIZ", "ESPECIE_RS=ATACADISTA", "IE=ISENTO",
                           "indIEDest=2", "CE_E=N", "CE_F=S", "COND=0", "DT_NIVER=1990-03-05", "IDcnae=4711302",
                           "CRT=3", "REGIME_TRIBUTARIO=REGIME NORMAL", "pCOFINS=7.6000", "PARTN=PN CLIENTE FISCAL",
                           "TCPART=2", "NOME_CCE=SALA", "STATUS=CADASTRO ATIVO", "SPS=824"};
        QTest::newRow("2 subcliente sem dados fiscais")
            << 2 << qint64(8111) << "SUB CLIENTE LTDA"
            << QStringList{"IDtRS=2", "TIPO_RS=SUBCLIENTE", "CLISUB=8110", "IDcnae=NULL", "REGIME_TRIBUTARIO=NULL",
                           "PARTN=NULL", "CADASTRO=UNICO"};
        QTest::newRow("3 funcionario")
            << 3 << qint64(8120) << "ANA FUNCIONARIA"
            << QStringList{"RG=98.765.432-1", "CPF=98765432100", "CNPJ=NULL", "IE=NULL", "CMZ=NULL", "SPS=NULL"};
        QTest::newRow("4 fornecedor")
            << 4 << qint64(8130) << "FORNECEDOR BETA LTDA"
            << QStringList{"IDcnae=2512800", "CRT=1", "REGIME_TRIBUTARIO=SIMPLES NACIONAL", "PARTN=PN FORNECEDOR BETA",
                           "CE_E=NULL", "DT_UCTO=2024-02-01", "indIEDest=9", "ATPROP=NULL", "STATUS=CADASTRO COMPRA"};
        QTest::newRow("6 transportadora")
            << 6 << qint64(8140) << "TRANSPORTES GAMA LTDA"
            << QStringList{"CNPJ=1234567", "IE=321", "CMZ=8140", "IDcnae=NULL", "PARTN=NULL"};
        // Both type 10 rows have the same RAZAO_SOCIAL. What tells the branch from the head office
        // is the code compared in ficha(), with CADASTRO, NOME_FILIAL and the CE_ columns.
        QTest::newRow("10 filial") << 10 << qint64(8102) << "GRUPO ALFA LTDA"
                                   << QStringList{"NOME_FILIAL=FILIAL NORTE", "CADASTRO=FILIAL", "CE_E=N", "CE_F=NULL",
                                                  "CMZ=NULL", "RG=NULL"};
        QTest::newRow("10 matriz") << 10 << qint64(8101) << "GRUPO ALFA LTDA"
                                   << QStringList{"CADASTRO=MATRIZ", "CE_E=S", "CE_F=S", "IE=110.042.490.114"};
        QTest::newRow("11 contabilidade sem especie")
            << 11 << qint64(8150) << "CONTABIL DELTA LTDA"
            << QStringList{"CNPJ=66.777.888/0001-90", "IE=NULL", "ESPECIE_RS=NULL", "IDeRS=8101"};
        QTest::newRow("18 cartorio") << 18 << qint64(8160) << "CARTORIO EPSILON"
                                     << QStringList{"ESPECIE_RS=REGISTRO CIVIL", "IE=777", "CPF=NULL"};
        QTest::newRow("26 prestador sem especie")
            << 26 << qint64(8170) << "SERVICOS ZETA LTDA" << QStringList{"ESPECIE_RS=NULL", "TIPO_RS=P.SERVIÇO"};
        QTest::newRow("46 industria sem especie")
            << 46 << qint64(8180) << "INDUSTRIA ETA LTDA" << QStringList{"ESPECIE_RS=NULL", "IE=888"};
    }
    void ficha()
    {
        QFETCH(int, tipo);
        QFETCH(qint64, codigo);
        QFETCH(QString, nome);
        QFETCH(QStringList, esperados);
        const std::optional<FichaRazao> f = lerFichaRazao(tipo, codigo);
        QVERIFY(f);
        QCOMPARE(lido(f->campo(u"RAZAO_SOCIAL")), nome);
        QCOMPARE(lido(f->campo(u"CRS")), QString::number(codigo));
        for (const QString &e : esperados) {
            const QString coluna = e.section(u'=', 0, 0);
            // The column name is put back in front of the value read, so a mismatch shows which
            // column failed, for example "CRT=1" against "CRT=3".
            QCOMPARE(coluna + u'=' + lido(f->campo(coluna)), e);
        }
    }

    // A deleted row is not found; nor is a code of another register's type.
    void linhaExcluida()
    {
        QVERIFY(!lerFichaRazao(1, 8113));
        QVERIFY(!lerFichaRazao(10, 8103));
        // 8110 is a live client in ficha_data(), so only the type asked for makes this read come
        // back empty.
        QVERIFY(!lerFichaRazao(3, 8110));
    }

    // The main address through the postal-code chain; a missing postal row leaves
    // the chain empty while the complement kind still comes from the party's own.
    void endereco()
    {
        const std::optional<FichaRazao> f = lerFichaRazao(1, 8110);
        QVERIFY(f && f->endereco);
        QCOMPARE(f->endereco->IDcep, 8101);
        QCOMPARE(f->endereco->CEP, QStringLiteral("01310-100"));
        QCOMPARE(f->endereco->LOGRADOURO, QStringLiteral("AVENIDA"));
        QCOMPARE(f->endereco->BAIRRO, QStringLiteral("BELA VISTA"));
        QCOMPARE(f->endereco->REGIAO, QStringLiteral("REGIAO CENTRAL"));
        QCOMPARE(f->endereco->CIDADE, QStringLiteral("SAO PAULO"));
        // UF and PAIS are optional, unlike the other address texts; value_or turns a missing one
        // into an empty text that fails the comparison.
        QCOMPARE(f->endereco->UF.value_or(QString()), QStringLiteral("SP"));
        QCOMPARE(f->endereco->PAIS.value_or(QString()), QStringLiteral("BRASIL"));
        const std::optional<FichaRazao> semCep = lerFichaRazao(1, 8114);
        QVERIFY(semCep);
        QVERIFY(!semCep->endereco);
        QCOMPARE(lido(semCep->campo(u"NOME_CCE")), QStringLiteral("ANDAR"));
    }

    // The record and its address chain come in one statement.
    void umaLeitura_data()
    {
        QTest::addColumn<int>("tipo");
        // An int here, where ficha_data() uses qint64. QFETCH needs the exact declared type, so
        // umaLeitura() fetches it as int.
        QTest::addColumn<int>("codigo");
        QTest::newRow("supplier") << 4 << 8130;
        QTest::newRow("company") << 10 << 8101;
        QTest::newRow("employee") << 3 << 8120;
    }
    void umaLeitura()
    {
        QFETCH(int, tipo);
        QFETCH(int, codigo);
        std::optional<FichaRazao> f;
        // The record is assigned inside the counted call but kept outside it. The next line can
        // then check that the single statement really brought the address, so skipping the address
        // would not pass as a saving.
        QCOMPARE(teste::comandosEm(QStringLiteral("ARVENTIS"), [&] { f = lerFichaRazao(tipo, codigo); }), 1);
        QVERIFY(f && f->endereco);
    }

    // A client's own delivery address with its chain; a sub-client's is not read, nor
    // is the delivery address of a client whose delivery is its main address.
    void entrega()
    {
        const std::optional<FichaRazao> f = lerFichaRazao(1, 8110);
        QVERIFY(f && f->entrega);
        QCOMPARE(lido(f->entrega->NUMERO), QStringLiteral("900"));
        QCOMPARE(lido(f->entrega->NOME_CCE), QStringLiteral("ANDAR"));
        QCOMPARE(lido(f->entrega->CNPJ), QStringLiteral("11.222.333/0002-62"));
        QVERIFY(f->entrega->cep);
        QCOMPARE(f->entrega->cep->CIDADE, QStringLiteral("CAMPINAS"));
        QVERIFY(!lerFichaRazao(2, 8111)->entrega);
        QVERIFY(!lerFichaRazao(1, 8112)->entrega);
    }

    // A sub-client names its client.
    void clientePrincipal()
    {
        // The name belongs to client 8110, which ficha_data() expects in CLISUB of sub-client
        // 8111.
        QCOMPARE(lerFichaRazao(2, 8111)->nomeClientePrincipal.value_or(QString()), QStringLiteral("CLIENTE FISCAL SA"));
        QVERIFY(!lerFichaRazao(1, 8110)->nomeClientePrincipal);
    }
};

// The test class is declared in a .cpp, so its generated .moc has to be included at the end of
// this same file for Q_OBJECT to link.
ARV_TEST_MAIN(tst_DetalheRazaoDados)
#include "tst_detalhe_razao_dados.moc"
