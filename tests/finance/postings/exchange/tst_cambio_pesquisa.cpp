/*
 * Exercises the title search of an exchange operation in two stages: the statement
 * consultaTitulos() builds from a filter, then the rows buscarTitulos() brings back from a seeded
 * database. The statement tests compare SQL fragments and bound parameters, while the database
 * tests write their own rows and compare instalment numbers in list order. Most of them start from
 * filtro(), which fixes today's date and the sort order, and change only the fields under test.
 * Tables are emptied before each test function and each data row, so no case may count on rows
 * left by another. checarDatasBusca(), which judges the typed date inputs, and ordemDoCliente(),
 * which resolves a customer order, are tested beside the search.
 */
#include "core/db/consulta.h"
#include "core/ui/grade_lancamentos.h"
#include "finance/postings/exchange/cambio_dados.h"

#include "../../ledger/fixture_lancamentos.h"
#include "teste_main.h"

using namespace arv;
using namespace arv::lancamentos;
using namespace arv::lancamentos::cambio;
using namespace arv::teste::lancamentos;
using namespace Qt::Literals::StringLiterals;
using C = ui::ColunaParcela;

namespace {

// Renders the bound parameters as text, in binding order, so that one string list can check
// values, types and sequence together. A null becomes the word NULL, an integer its plain digits,
// and anything else is taken through texto(), which is how a date appears as 2024-01-22 and an
// amount as 1234.56.
QStringList valores(const db::Consulta &q)
{
    QStringList r;
    for (const db::Valor &v : q.parametros())
        r << (v.ehNulo() ? u"NULL"_s : v.tipo() == db::Valor::Tipo::Inteiro ? QString::number(v.numero()) : v.texto());
    return r;
}

// The statement from the posting's row-state condition on.
QString condicoes(const db::Consulta &q)
{
    // Cutting the statement here keeps a fragment found in the select list or the joins from
    // passing for a condition. If the marker is missing the result is empty, so each expected
    // fragment then fails its check instead of being searched for in the whole statement.
    const qsizetype i = q.sql().indexOf(u"WHERE A.SIT_REG"_s);
    return i < 0 ? QString() : q.sql().mid(i);
}

FiltroTitulos filtro()
{
    FiltroTitulos f;
    // Today is fixed so that the due-today filter binds a date the table can spell out,
    // 2024-01-22, whatever day the tests run.
    f.filtro.hoje = QDate(2024, 1, 22);
    f.filtro.ordem = u"Data de Vencto"_s;
    return f;
}

using Preparo = std::function<void(FiltroTitulos &)>;

// The listed instalment numbers, in order.
QStringList numeros(const ResultadoTitulos &r)
{
    // The instalment number is read from the column named TIPO_RAZAO, where this list carries it
    // in nine digits: instalment 11 comes back as 000000011. Row order is kept, so the callers
    // check sorting and selection at once.
    QStringList n;
    for (const QStringList &l : r.linhas)
        n << l.at(C::TIPO_RAZAO);
    return n;
}

// These tables are emptied before every test in addition to what limparEscritas() does, because
// cadaTituloUmaVez() fills them with fixed keys that would otherwise collide or hide titles in a
// later test.
const QStringList kTabelas{u"fin_cambio"_s, u"fin_cambio_bordero"_s, u"zxtemp_cambio_bordero"_s, u"fin_occ"_s,
                           u"fin_receita_occ"_s, u"SIS_RS_CLIENTE"_s};

} // namespace

// Lets a std::function travel through a QTest data column and QFETCH. The macro has to stand at
// global scope, outside the unnamed namespace that holds the alias.
Q_DECLARE_METATYPE(Preparo)

class tst_CambioPesquisa : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QTest calls this before each test function and again before each data row.
    void init()
    {
        limparEscritas();
        teste::BancoTeste::atual().limpar(u"arventis"_s, kTabelas);
    }

    // ---- The statement, from its filter -------------------------------------------------------

    void consulta_data()
    {
        // Each row edits the default filter through ajuste. The fragments in trechos must all
        // occur in the condition part, in any order, while valores must match the complete
        // parameter list exactly, so an extra or misplaced parameter fails the row.
        QTest::addColumn<Preparo>("ajuste");
        QTest::addColumn<QStringList>("trechos");
        QTest::addColumn<QStringList>("valores");
        // The untouched filter asks for open titles: one parameter, the upper bound of SPS. LIMIT
        // 5001 is one row more than LIMITE_TITULOS, and that extra row is how the search learns
        // that something was left out.
        QTest::newRow("abertas") << Preparo([](FiltroTitulos &) {})
                                 << QStringList{u"WHERE A.SIT_REG <> 'X' AND A1.SPS <= ?"_s, u"AND A1.SIT_REG = 'E'"_s,
                                                u"NOT EXISTS (SELECT 1 FROM fin_cambio_bordero CB"_s,
                                                u"ORDER BY A1.DT_VCTO, A1.NR_FATURA LIMIT 5001"_s}
                                 << QStringList{u"799"_s};
        // With every situation asked for, the bound on SPS goes and its 799 with it, so the trade
        // number 7 is the sole parameter.
        QTest::newRow("pagas e abertas, troca") << Preparo([](FiltroTitulos &f) {
            f.filtro.situacao = duplifat::Situacao::Todas;
            f.troca = 7;
        }) << QStringList{u"WHERE A.SIT_REG <> 'X' AND A1.SIT_REG = 'E'"_s, u"ZB.nTroca = ?"_s}
                                                << QStringList{u"7"_s};
        // A head office searched with its branches binds the same code twice, once against the
        // party and once against its head office. The parameters therefore run 799, party type 1,
        // 100, 100, company 3.
        QTest::newRow("parte e empresa") << Preparo([](FiltroTitulos &f) {
            f.filtro.parte.idtRS = 1;
            f.filtro.parte.crs = 100;
            f.filtro.parte.matrizEFiliais = true;
            f.filtro.empresa = 3;
        }) << QStringList{u"AND A.IDtRS = ? AND (A.cRS = ? OR A.cMZ = ?)"_s, u"AND A.CE = ?"_s}
                                         << QStringList{u"799"_s, u"1"_s, u"100"_s, u"100"_s, u"3"_s};
        QTest::newRow("vencendo") << Preparo([](FiltroTitulos &f) { f.filtro.janela = paineis::Janela::Vencendo; })
                                  << QStringList{u"AND A1.DT_VCTO = ?"_s} << QStringList{u"799"_s, u"2024-01-22"_s};
        // The typed 05/2021 is split and bound year first, then month, and the month loses its
        // leading zero: 2021, then 5.
        QTest::newRow("mes e ano do vencimento") << Preparo([](FiltroTitulos &f) {
            duplifat::FiltroData d;
            d.coluna = duplifat::ColunaData::Vencimento;
            d.entradas.tipo = u"MES/ANO"_s;
            d.entradas.data = u"05/2021"_s;
            f.filtro.data = d;
        }) << QStringList{u"AND YEAR(A1.DT_VCTO) = ? AND MONTH(A1.DT_VCTO) = ?"_s}
                                                 << QStringList{u"799"_s, u"2021"_s, u"5"_s};
        // Several filters at once pin down the order of the parameters, which has to follow the
        // order of the question marks in the text. The amount of 123456 cents is bound with a
        // decimal point, as 1234.56.
        QTest::newRow("nota, numeros, valor e ordem") << Preparo([](FiltroTitulos &f) {
            f.filtro.nrNota = 501;
            f.filtro.modeloNota = 1;
            f.filtro.nrLancamento = 9;
            f.filtro.nrParcela = 12;
            f.filtro.valor = texto::Dinheiro::deCentavos(123456);
            f.filtro.buscaOrdem = duplifat::BuscaOrdem::Numero;
            f.filtro.ordemCompra = u"9"_s;
        }) << QStringList{u"NF.NR_NFFat = ? AND NF.mDFat = ?"_s, u"AND A1.NR_RECEITA = ? AND A1.NR_FATURA = ?"_s,
                          u"AND A1.vFATURA = ?"_s, u"OL.NR_OCC = ?"_s}
                                                      << QStringList{u"799"_s, u"501"_s, u"1"_s, u"9"_s, u"12"_s,
                                                                     u"1234.56"_s, u"9"_s};
        // A typed value never enters the statement's text; one with letters names no
        // order number and is bound as null.
        QTest::newRow("apostrofo") << Preparo([](FiltroTitulos &f) {
            f.filtro.buscaOrdem = duplifat::BuscaOrdem::Numero;
            f.filtro.ordemCompra = u"D'OESTE"_s;
        }) << QStringList{u"OL.NR_OCC = ?"_s} << QStringList{u"799"_s, u"NULL"_s};
    }
    void consulta()
    {
        QFETCH(Preparo, ajuste);
        QFETCH(QStringList, trechos);
        QFETCH(QStringList, valores);
        FiltroTitulos f = filtro();
        ajuste(f);
        const db::Consulta q = consultaTitulos(f);
        for (const QString &t : trechos)
            QVERIFY2(condicoes(q).contains(t), qPrintable(t + u"\n in \n"_s + condicoes(q)));
        // The scope operator is needed because the fetched column named valores hides the helper
        // function of the same name.
        QCOMPARE(::valores(q), valores);
        // Checked on every row, though it has something to catch only where D'OESTE was typed.
        QVERIFY(!q.sql().contains(u"OESTE"_s));
    }

    // The date inputs as the search takes them.
    void datas_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<QString>("recusa");
        // A blank masked box still holds its placeholders, so an empty date arrives as underscores
        // and slashes and not as an empty string.
        const QString vazia = u"__/__/____"_s, corrija = u"POR FAVOR INFORME A DATA CORRETA"_s;
        // An empty recusa means the inputs are accepted. Blank inputs are accepted under every
        // kind in this table that has a blank row, which is a search without a date; a half-filled
        // one is refused.
        QTest::newRow("nenhum tipo") << u""_s << u"__/____"_s << vazia << vazia << u""_s;
        QTest::newRow("mes/ano vazio") << u"MES/ANO"_s << u"__/____"_s << vazia << vazia << u""_s;
        QTest::newRow("mes/ano parcial") << u"MES/ANO"_s << u"05/20__"_s << vazia << vazia << corrija;
        QTest::newRow("ano vazio") << u"ANO"_s << u"____"_s << vazia << vazia << u""_s;
        // All the digits are there but 31 February does not exist, so completeness alone is not
        // enough to be accepted.
        QTest::newRow("dia invalido") << u"DIA/MES/ANO"_s << u"31/02/2021"_s << vazia << vazia << corrija;
        QTest::newRow("dia/mes parcial") << u"DIA/MES"_s << u"1_/__"_s << vazia << vazia << corrija;
        QTest::newRow("periodo vazio") << u"PERIODO"_s << u""_s << vazia << vazia << u""_s;
        QTest::newRow("periodo sem fim") << u"PERIODO"_s << u""_s << u"01/01/2021"_s << vazia << corrija;
        // The end, 5 January, comes before the start, 10 January. This case has its own text, and
        // its trailing space is part of what is compared.
        QTest::newRow("periodo invertido")
            << u"PERIODO"_s << u""_s << u"10/01/2021"_s << u"05/01/2021"_s
            << u"O DIA INFORMADO NÃO E VALIDO,O DIA FINAL E MENOR QUE O INICIAL "_s;
        QTest::newRow("periodo certo") << u"PERIODO"_s << u""_s << u"01/01/2021"_s << u"05/01/2021"_s << u""_s;
    }
    void datas()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, data);
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        QFETCH(QString, recusa);
        texto::EntradasFiltroData e;
        e.legenda = u"Data Vencto"_s;
        e.tipo = tipo;
        e.data = data;
        e.inicio = inicio;
        e.fim = fim;
        // No refusal comes back as an empty optional, which value_or() turns into the empty string
        // used in the table.
        QCOMPARE(checarDatasBusca(e).value_or(QString()), recusa);
    }

    // ---- The titles found ------------------------------------------------------------------------

    // Each open instalment once, whatever it has of settlements, adjustments, notes and
    // orders; those of a live operation's bordero, or of this operation's, are not offered.
    void cadaTituloUmaVez()
    {
        // Each title stands for one rule. Title 11 has two settlements, an adjustment and two
        // notes; 12 is in the bordero of live operation 1; 13 is staged in trade 7; 14 is deleted;
        // 15 is in the bordero of deleted operation 2; 16 is settled, with SPS 943; 21 belongs to
        // a posting with two orders; 31 belongs to a deleted posting.
        rodar(u"INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES (100, 'CLIENTE D''OESTE', 1, 1, 'E');"
              "INSERT INTO fin_receita (NR_RECEITA, IDtRS, cRS, cMZ, CE, SIT_REG) VALUES "
              "(1, 1, 100, 100, 1, 'E'), (2, 1, 100, 100, 1, 'E'), (3, 1, 100, 100, 1, 'X');"
              "INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, NR_PAR, DT_VCTO, cMO, vFATURA, SPS, SIT_REG) VALUES "
              "(11, 1, '001/005', '2024-02-01', 1, 100.00, 790, 'E'),"
              "(12, 1, '002/005', '2024-02-02', 1, 200.00, 790, 'E'),"
              "(13, 1, '003/005', '2024-02-03', 1, 300.00, 790, 'E'),"
              "(14, 1, '004/005', '2024-02-04', 1, 400.00, 790, 'X'),"
              "(15, 1, '005/005', '2024-02-05', 1, 500.00, 790, 'E'),"
              "(16, 1, '005/005', '2024-02-06', 1, 600.00, 943, 'E'),"
              "(21, 2, '001/001', '2024-03-01', 1, 1000.00, 790, 'E'),"
              "(31, 3, '001/001', '2024-03-01', 1, 50.00, 790, 'E');"
              "INSERT INTO fin_receita_fatura_baixa (nBAIXA, NR_FATURA, vPAGO, DT_PAGO, SIT_REG) VALUES "
              "(1, 11, 10.00, '2024-01-05', 'E'), (2, 11, 20.00, '2024-01-06', 'E');"
              "INSERT INTO FIN_AJUSTE (NR_FATURA, vAJUSTAR, SIT_REG) VALUES (11, 5.00, 'E');"
              "INSERT INTO fin_receita_nffatura (NR_RECEITA, NR_NFFat, DT_NFFat, mDFat, SIT_REG) VALUES "
              "(1, 502, '2024-01-02', '1', 'E'), (1, 501, '2024-01-01', '1', 'E');"
              "INSERT INTO fin_cambio (nCAMBIO, SIT_REG) VALUES (1, 'E'), (2, 'X');"
              "INSERT INTO fin_cambio_bordero (nCAMBIO, NR_FATURA, SIT_REG) VALUES (1, 12, 'E'), (2, 15, 'E');"
              "INSERT INTO zxtemp_cambio_bordero (nTroca, NR_FATURA, SIT_REG) VALUES (7, 13, 'E');"
              "INSERT INTO fin_occ (NR_OCC, OCC, IDtOCC, IDtRS, CRS, CMZ, SIT_REG) VALUES "
              "(9, 'PC-1', 1, 1, 100, 100, 'E'), (10, 'PC-1', 2, 1, 101, 100, 'E'), (11, 'PC-2', 1, 1, 100, 100, 'X');"
              "INSERT INTO fin_receita_occ (NR_RECEITA, NR_OCC) VALUES (2, 9), (2, 10);"_s);

        FiltroTitulos f = filtro();
        ResultadoTitulos r = buscarTitulos(f);
        // Title 12 is held by a live operation, 14 and the posting of 31 are deleted, and 16 is
        // above the SPS bound. Title 15 stays because the operation holding it is deleted, and 13
        // because no trade is named in the filter yet.
        QCOMPARE(numeros(r), (QStringList{u"000000011"_s, u"000000013"_s, u"000000015"_s, u"000000021"_s}));
        // 100 + 300 + 500 + 1000. Title 11 counts at its full 100,00, neither reduced by its
        // payments nor doubled by its two settlements, notes or orders.
        QCOMPARE(r.total, texto::Dinheiro::deReais(1900));
        QVERIFY(!r.haMais);
        const QStringList &onze = r.linhas.front();
        QCOMPARE(onze.at(C::FATURA), QString());
        // The two settlements of 10,00 and 20,00 are added up, while the date shown is the later
        // of theirs.
        QCOMPARE(onze.at(C::VALOR_PAGO), u"30,00"_s);
        QCOMPARE(onze.at(C::DATA_PGTO), u"06/01/2024"_s);
        QCOMPARE(onze.at(C::VL_AJUSTE), u"5,00"_s);
        // The note's number in nine digits, without the model the panels' lists name;
        // the number as stored beside each row, none where the posting has no note.
        QCOMPARE(onze.at(C::NOTA_FISCAL), u"000000501"_s);
        // Titles 11, 13 and 15 share posting 1. Its note 502 is inserted before 501, so taking the
        // first stored row would give the wrong number here.
        QCOMPARE(r.notas, (std::vector<std::optional<qint64>>{501, 501, 501, std::nullopt}));
        QCOMPARE(onze.at(C::RAZAO_SOCIAL), u"CLIENTE D'OESTE"_s);

        // This operation's staged title is not offered to it again.
        f.troca = 7;
        QCOMPARE(numeros(buscarTitulos(f)), (QStringList{u"000000011"_s, u"000000015"_s, u"000000021"_s}));

        // The customer order, by its text within its kind and party, or by its number.
        paineis::ParteFiltro cliente;
        cliente.idtRS = 1;
        cliente.crs = 100;
        QCOMPARE(ordemDoCliente(u"PC-1"_s, 1, cliente), std::optional<qint64>(9));
        // Order 10 is of kind 2 but belongs to party 101, so party 100 alone does not reach it.
        QCOMPARE(ordemDoCliente(u"PC-1"_s, 2, cliente), std::nullopt);
        // Two live orders carry the text PC-1. With neither kind nor party to tell them apart, the
        // answer is 9, the lower number.
        QCOMPARE(ordemDoCliente(u"PC-1"_s, std::nullopt, {}), std::optional<qint64>(9));
        // Order 11 has the right text and party but is deleted.
        QCOMPARE(ordemDoCliente(u"PC-2"_s, std::nullopt, cliente), std::nullopt);
        paineis::ParteFiltro outro;
        outro.crs = 101;
        QCOMPARE(ordemDoCliente(u"PC-1"_s, 1, outro), std::nullopt);
        QCOMPARE(ordemDoCliente(u"PC-1"_s, 2, outro), std::optional<qint64>(10));
        // A head office with its branches: the branch's order too, as its titles are listed.
        paineis::ParteFiltro matriz = cliente;
        matriz.matrizEFiliais = true;
        // Order 10 names 100 as its head office, which is what brings it within reach once
        // branches are included.
        QCOMPARE(ordemDoCliente(u"PC-1"_s, 2, matriz), std::optional<qint64>(10));
        QCOMPARE(ordemDoCliente(u"PC-1"_s, 1, matriz), std::optional<qint64>(9));
        f.filtro.buscaOrdem = duplifat::BuscaOrdem::Numero;
        f.filtro.ordemCompra = u"10"_s;
        // Order 10 is tied to posting 2, whose one title is 21.
        QCOMPARE(numeros(buscarTitulos(f)), QStringList{u"000000021"_s});
        // A number no order has must empty the list; being ignored as a blank filter would bring
        // back the other titles.
        f.filtro.ordemCompra = u"0"_s;
        QVERIFY(buscarTitulos(f).linhas.empty());

        // Every order of the list runs, and orders the titles it names.
        f = filtro();
        f.filtro.ordem = u"Razão Social"_s;
        // All four titles belong to party 100, so only the count says anything here;
        // ordemPelaParte() checks the sequence itself.
        QCOMPARE(buscarTitulos(f).linhas.size(), size_t(4));
        f.filtro.ordem = u"Nr da NF Fatura"_s;
        QCOMPARE(numeros(buscarTitulos(f)).first(), u"000000021"_s); // no note first
        f.filtro.ordem = u"Nr Fatura"_s;
        QCOMPARE(numeros(buscarTitulos(f)).first(), u"000000011"_s);
        // A settlement date filter reads the last live settlement.
        duplifat::FiltroData pago;
        pago.coluna = duplifat::ColunaData::Pagamento;
        pago.entradas.tipo = u"DIA/MES/ANO"_s;
        pago.entradas.data = u"06/01/2024"_s;
        f.filtro.data = pago;
        QCOMPARE(numeros(buscarTitulos(f)), QStringList{u"000000011"_s});

        // Paid titles only: the settled one.
        f = filtro();
        f.filtro.situacao = duplifat::Situacao::Pagas;
        // The open titles carry 790, within the bound of 799, and title 16 carries 943, beyond it.
        QCOMPARE(numeros(buscarTitulos(f)), QStringList{u"000000016"_s});
    }

    // "Razão Social" lists by the posting's party code, not by the party's name:
    // party 90 "ZULU" before party 100 "ALFA", each one's titles by number.
    void ordemPelaParte()
    {
        // The due dates and names are set so that each possible order gives a different result: by
        // due date 11, 21, 12; by party name 11, 12, 21; by party code 21, 11, 12.
        rodar(u"INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES "
              "(100, 'ALFA', 1, 1, 'E'), (90, 'ZULU', 1, 1, 'E');"
              "INSERT INTO fin_receita (NR_RECEITA, IDtRS, cRS, SIT_REG) VALUES (1, 1, 100, 'E'), (2, 1, 90, 'E');"
              "INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, DT_VCTO, vFATURA, SPS, SIT_REG) VALUES "
              "(11, 1, '2024-02-01', 1.00, 790, 'E'), (12, 1, '2024-02-03', 1.00, 790, 'E'),"
              "(21, 2, '2024-02-02', 1.00, 790, 'E');"_s);
        FiltroTitulos f = filtro();
        f.filtro.ordem = u"Razão Social"_s;
        QCOMPARE(numeros(buscarTitulos(f)), (QStringList{u"000000021"_s, u"000000011"_s, u"000000012"_s}));
        QVERIFY(consultaTitulos(f).sql().contains(u"ORDER BY A.cRS, A1.NR_FATURA"_s));
    }

    // The limit is told only when a row past it exists.
    void limite()
    {
        // Three digit tables of ten rows and one of five are crossed into 5000 distinct numbers, 1
        // to 5000, one invoice of 1,00 each.
        rodar(u"INSERT INTO fin_receita (NR_RECEITA, IDtRS, cRS, SIT_REG) VALUES (1, 1, 100, 'E');"
              "INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, DT_VCTO, vFATURA, SPS, SIT_REG) "
              "SELECT a.d + b.d * 10 + c.d * 100 + e.d * 1000 + 1, 1, '2024-02-01', 1.00, 790, 'E' FROM "
              "(SELECT 0 d UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL "
              "SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9) a, "
              "(SELECT 0 d UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL "
              "SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9) b, "
              "(SELECT 0 d UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL "
              "SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9) c, "
              "(SELECT 0 d UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4) e;"_s);
        ResultadoTitulos r = buscarTitulos(filtro());
        QCOMPARE(int(r.linhas.size()), LIMITE_TITULOS);
        QVERIFY(!r.haMais);
        QCOMPARE(r.total, texto::Dinheiro::deReais(5000));
        // This title falls due a day after the others, so under the due-date order it is the one
        // past the limit.
        rodar(u"INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, DT_VCTO, vFATURA, SPS, SIT_REG) VALUES "
              "(5001, 1, '2024-02-02', 1.00, 790, 'E');"_s);
        r = buscarTitulos(filtro());
        // The surplus row stays in linhas, so a caller must cut the list itself. The total already
        // leaves that row out and remains at 5000.
        QCOMPARE(int(r.linhas.size()), LIMITE_TITULOS + 1);
        QVERIFY(r.haMais);
        QCOMPARE(r.total, texto::Dinheiro::deReais(5000));
    }
};

ARV_TEST_MAIN(tst_CambioPesquisa)
#include "tst_cambio_pesquisa.moc"
