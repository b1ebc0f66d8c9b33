// Finance's maintenance of a decided supplier purchase order against the database:
// the reversal of an approval or reproval with every row it stamps, refused on an
// order that is not in the decided status; two workstations reversing one order;
// the repair of the payment terms with the forecast dates it rewrites.
#include "teste_main.h"

#include "fixture_ocf.h"

#include "core/db/sessao.h"
#include "purchasing/ocf/ocf_dados.h"
#include "purchasing/ocf/ocf_manutencao.h"

#include <QCoreApplication>
#include <QProcess>

#include <memory>

using namespace arv;
using namespace arv::compras;
using namespace arv::teste::ocf;
using namespace Qt::Literals::StringLiterals;

namespace {

// Flattens a result into one string so a single comparison covers its rows and columns: fields are
// joined by "|", rows by ";", and a null reads as NULL. Two rows of two fields give "1|770;2|770",
// and no rows give an empty string. A query that can return several rows needs an ORDER BY, or the
// comparison depends on the server's order.
QString linhas(const QString &sql)
{
    db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
    const db::Resultado r = c.consultar(sql);
    QStringList out;
    for (int i = 0; i < r.linhas(); ++i) {
        QStringList campos;
        for (int j = 0; j < r[i].tamanho(); ++j)
            campos << r[i].campo(j).value_or(u"NULL"_s);
        out << campos.join(u'|');
    }
    return out.join(u';');
}

// The user 7 and the date 2024-03-20 set here are what estorno() expects back in the CUS and DT_EM
// of the reversal's record.
db::Sessao sessao()
{
    db::Sessao s;
    s.CUS = 7;
    s.data = QDate(2024, 3, 20);
    return s;
}

// Runs one reversal on a connection of its own. The reason code follows the step: the approval's
// step takes 9357 and any other takes 9360, so a caller picks the kind of reversal through pse
// alone.
ResultadoEstornoOcf estornar(qint64 nr, qint32 pse)
{
    EstornoOcf e;
    e.nrOcf = nr;
    e.pse = pse;
    e.ces = pse == passoCmer::ESTORNAR_APROVACAO ? 9357 : 9360;
    e.justificativa = u"APROVADA SEM O ORCAMENTO"_s;
    db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
    return estornarOcf(c, e, sessao());
}

// An order decided: its own status, its links', forecast rows and one position;
// with a deleted link, a deleted forecast row and a deleted position beside them.
void decidida(qint64 nr, int sps)
{
    const QString n = QString::number(nr), s = QString::number(sps);
    // The order of these statements matters. The deleted forecast row is inserted after the
    // forecast UPDATE, so it keeps status 700 and record 55, and a reversal that touched dead rows
    // would show. The links' UPDATE has no SIT_REG filter and comes after the insert of link 599,
    // so live and deleted links start from the same status.
    rodar(u"UPDATE FIN_OCF SET SPS = "_s + s + u" WHERE NR_OCF = "_s + n + u";"_s
          + u"UPDATE FIN_OCF_PREVISAO SET SPS = "_s + s + u" WHERE NR_OCF = "_s + n + u";"_s
          + u"INSERT INTO COMPRA_PCFOR_OCF (NR_PCFOR, NR_OCF, SPS, SIT_REG) VALUES (599, "_s + n + u", "_s + s
          + u", 'X');"_s + u"UPDATE COMPRA_PCFOR_OCF SET SPS = "_s + s + u" WHERE NR_OCF = "_s + n + u";"_s
          + u"INSERT INTO FIN_OCF_PREVISAO (NR_OCF, PARCELA, DT_PCX, vPCX, SPS, NR_REGEST, SIT_REG) VALUES ("_s + n
          + u", '9', '2024-09-01', 1.00, 700, 55, 'X');"_s
          + u"INSERT INTO FIN_OCF_POSICAO (NR_OCF, PFIN, NR_REGEST, SIT_REG) VALUES ("_s + n + u", 1, NULL, 'E'), ("_s
          + n + u", 2, 44, 'X');"_s);
}

} // namespace

// The expected values rest on two fixture orders, both waiting at status 770: 9001 with two live
// forecast rows of 617.28 and 9002 with one of 850.00. A test moves an order to a decided status
// through decidida() before it reverses it.
class tst_OcfManutencao : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row, so a row that
    // reverses or repairs 9001 leaves nothing behind for the next one.
    void init()
    {
        limparOcf();
        carregarOcf();
        // The tests count the reversal tables without a filter, so a row left from an earlier test
        // would break the expected 0 or 1.
        teste::BancoTeste::atual().limpar(u"arventis"_s, {u"SIS_REG_ESTORNO"_s, u"SIS_REG_ESTORNO_DETALHE"_s,
                                                   u"FINZTR_OPFI_PRAZO_FATURA"_s});
        // Terms 5 and 6 share one name but differ in days, and 6 is deleted. A lookup by name that
        // ignored SIT_REG could take 20/50/80 instead of 15/45/75, and the dates expected in
        // reparo() would expose it.
        rodar(u"INSERT INTO FINZTR_OPFI_PRAZO_FATURA (pOpfi, PRAZO_OPFI, Tpar, PRAZO_1, PRAZO_2, PRAZO_3, PRAZO_4, "
              "SIT_REG) VALUES (3, '30/60/90 DIAS', 3, 30, 60, 90, NULL, 'E'), "
              "(4, '30/60/90/120 DIAS', 4, 30, 60, 90, 120, 'E'), (5, 'PRAZO REPETIDO', 3, 15, 45, 75, NULL, 'E'), "
              "(6, 'PRAZO REPETIDO', 3, 20, 50, 80, NULL, 'X')"_s);
    }

    void cleanupTestCase()
    {
        limparOcf();
        teste::BancoTeste::atual().limpar(u"arventis"_s, {u"SIS_REG_ESTORNO"_s, u"SIS_REG_ESTORNO_DETALHE"_s,
                                                   u"FINZTR_OPFI_PRAZO_FATURA"_s});
    }

    void estorno_data()
    {
        // sps is the status the order holds before the call and pse the reversal asked for. An
        // empty recusa means the reversal must go through; otherwise it is the whole text of the
        // refusal.
        QTest::addColumn<int>("nr");
        QTest::addColumn<int>("sps");
        QTest::addColumn<int>("pse");
        QTest::addColumn<QString>("recusa");
        // The refusal ends with the name of the order's current status, so each refused row
        // appends the text that belongs to its own sps.
        const QString naoPode = u"POR FAVOR VERIFIQUE ,O PROCESSO NÃO PODE SER ESTORNADO,POR FAVOR VERIFIQUE O STATUS "
                                "DO PROCESSO -> "_s;
        // Step 9357 is accepted from 774 and from 776, and step 9360 from 772. The last three rows
        // cross them: an order still at 770, and two decided orders asked for the opposite kind of
        // reversal.
        QTest::newRow("aprovação de compra") << 9001 << 774 << 9357 << QString();
        QTest::newRow("aprovação de reparo") << 9002 << 776 << 9357 << QString();
        QTest::newRow("reprovação") << 9001 << 772 << 9360 << QString();
        QTest::newRow("aguardando") << 9001 << 770 << 9357 << naoPode + u"OCF AGUARDANDO LIBERAÇÃO DO FINANCEIRO"_s;
        QTest::newRow("reprovação de aprovada") << 9001 << 774 << 9360 << naoPode + u"OCF APROVADA PELO FINANCEIRO"_s;
        QTest::newRow("aprovação de reprovada") << 9002 << 772 << 9357 << naoPode + u"OCF REPROVADA PELO FINANCEIRO"_s;
    }

    void estorno()
    {
        QFETCH(int, nr);
        QFETCH(int, sps);
        QFETCH(int, pse);
        QFETCH(QString, recusa);
        decidida(nr, sps);
        const QString n = QString::number(nr);
        // Taken after decidida(), so it holds the decided status, and over both orders, so a
        // refusal that altered either one would be noticed.
        const QString antes = linhas(u"SELECT NR_OCF, SPS, NR_REGEST FROM FIN_OCF ORDER BY NR_OCF"_s);
        const ResultadoEstornoOcf r = estornar(nr, pse);
        // A refusal must write nothing: no record, no detail, no change to the orders, and the
        // live position from decidida() is still the one without a record number.
        if (!recusa.isEmpty()) {
            QVERIFY(!r.feito);
            QVERIFY(r.aviso);
            QCOMPARE(r.aviso->texto, recusa);
            QCOMPARE(um(u"SELECT COUNT(*) FROM SIS_REG_ESTORNO"_s), u"0"_s);
            QCOMPARE(um(u"SELECT COUNT(*) FROM SIS_REG_ESTORNO_DETALHE"_s), u"0"_s);
            QCOMPARE(linhas(u"SELECT NR_OCF, SPS, NR_REGEST FROM FIN_OCF ORDER BY NR_OCF"_s), antes);
            QCOMPARE(um(u"SELECT COUNT(*) FROM FIN_OCF_POSICAO WHERE NR_REGEST IS NULL"_s), u"1"_s);
            return;
        }
        QVERIFY(r.feito);
        // The record number is given by the reversal itself, so the expected strings are built
        // from it. This also proves that the number returned is the one stamped on the rows.
        const QString reg = QString::number(r.NR_REGEST);
        // There is no WHERE, so the comparison also proves that exactly one record exists. The
        // same holds for the detail below, where just the order's own status change is logged
        // although forecast, positions and links change too.
        QCOMPARE(linhas(u"SELECT NR_REGEST, PSE, CTRL, NR_CTRL, CES, JUSTIFICATIVA, CUS, DT_EM, SIT_REG "
                        "FROM SIS_REG_ESTORNO"_s),
                 reg + u"|"_s + QString::number(pse) + u"|OCF|"_s + n + u"|"_s
                     + (pse == 9357 ? u"9357"_s : u"9360"_s) + u"|APROVADA SEM O ORCAMENTO|7|2024-03-20|E"_s);
        QCOMPARE(linhas(u"SELECT NR_REGEST, TABELA, CAMPO, INFORMACAO FROM SIS_REG_ESTORNO_DETALHE"_s),
                 reg + u"|FIN_OCF|SPS|ALTERADO STATUS PARA 770"_s);
        QCOMPARE(linhas(u"SELECT SPS, NR_REGEST FROM FIN_OCF WHERE NR_OCF = "_s + n), u"770|"_s + reg);
        // Live forecast rows are stamped; the deleted one keeps its own.
        QCOMPARE(linhas(u"SELECT PARCELA, SPS, NR_REGEST, vPCX FROM FIN_OCF_PREVISAO WHERE NR_OCF = "_s + n
                        + u" ORDER BY PARCELA"_s),
                 nr == 9001 ? QString(u"1|770|"_s + reg + u"|617.28;2|770|"_s + reg + u"|617.28;9|700|55|1.00"_s)
                            : QString(u"1|770|"_s + reg + u"|850.00;9|700|55|1.00"_s));
        // The live position takes the record number and stays live, while the deleted one keeps
        // its earlier 44.
        QCOMPARE(linhas(u"SELECT PFIN, NR_REGEST, SIT_REG FROM FIN_OCF_POSICAO WHERE NR_OCF = "_s + n
                        + u" ORDER BY PFIN"_s),
                 u"1|"_s + reg + u"|E;2|44|X"_s);
        // Every link of the order, a deleted one too, goes back to 770.
        QCOMPARE(um(u"SELECT GROUP_CONCAT(DISTINCT SPS) FROM COMPRA_PCFOR_OCF WHERE NR_OCF = "_s + n), u"770"_s);
        // The other order is left alone.
        QCOMPARE(um(u"SELECT SPS FROM FIN_OCF WHERE NR_OCF = "_s + (nr == 9001 ? u"9002"_s : u"9001"_s)), u"770"_s);
    }

    // An order reversed once is back at 770: a second reversal is refused.
    void estornoRepetido()
    {
        // The first reversal leaves 770, a status that step 9357 does not accept, so the second
        // call stops at the status check and the record count stays at one.
        decidida(9001, 774);
        QVERIFY(estornar(9001, 9357).feito);
        const ResultadoEstornoOcf r = estornar(9001, 9357);
        QVERIFY(!r.feito);
        QCOMPARE(um(u"SELECT COUNT(*) FROM SIS_REG_ESTORNO"_s), u"1"_s);
    }

    void ordemExcluidaOuEstornada_data()
    {
        QTest::addColumn<QString>("sit");
        QTest::addColumn<QString>("texto");
        QTest::newRow("excluída") << u"X"_s << u"FOI EXCLUIDA DO SISTEMA"_s;
        QTest::newRow("estornada") << u"Z"_s << u"FOI ESTORNADA DO SISTEMA"_s;
    }

    void ordemExcluidaOuEstornada()
    {
        QFETCH(QString, sit);
        QFETCH(QString, texto);
        decidida(9001, 774);
        // The status stays at 774, which the step would accept, so the refusal can come only from
        // SIT_REG.
        rodar(u"UPDATE FIN_OCF SET SIT_REG = '"_s + sit + u"' WHERE NR_OCF = 9001"_s);
        const ResultadoEstornoOcf r = estornar(9001, 9357);
        QVERIFY(!r.feito);
        QVERIFY(r.aviso && r.aviso->texto.contains(texto));
        QCOMPARE(um(u"SELECT COUNT(*) FROM SIS_REG_ESTORNO"_s), u"0"_s);
    }

    // Two workstations, separate processes, reverse one approved order at once.
    void duasEstacoes()
    {
        decidida(9001, 774);
        std::vector<std::unique_ptr<QProcess>> estacoes;
        // Both processes are started before either is waited for, so that they can overlap. The
        // program must lie in the same directory as this test's executable, and its error output
        // is forwarded to the test's own.
        for (int id = 1; id <= 2; ++id) {
            auto p = std::make_unique<QProcess>();
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(QCoreApplication::applicationDirPath() + u"/estacao_ocf_estorno"_s,
                     {QString::number(id), u"9001"_s});
            estacoes.push_back(std::move(p));
        }
        int feitos = 0;
        for (auto &p : estacoes) {
            QVERIFY(p->waitForFinished(60000));
            QVERIFY(p->exitStatus() == QProcess::NormalExit);
            const int codigo = p->exitCode();
            // Exit code 0 counts as a reversal done. The other code accepted is 3, for the station
            // that lost; anything else, such as a failed start of its work, fails the test with
            // the code shown.
            QVERIFY2(codigo == 0 || codigo == 3, qPrintable(QString::number(codigo)));
            feitos += codigo == 0 ? 1 : 0;
        }
        QCOMPARE(feitos, 1);
        QCOMPARE(um(u"SELECT COUNT(*) FROM SIS_REG_ESTORNO"_s), u"1"_s);
        QCOMPARE(um(u"SELECT COUNT(*) FROM SIS_REG_ESTORNO_DETALHE"_s), u"1"_s);
        // The comparison inside CONCAT yields 1 when the order carries the number of the single
        // record. The subquery needs exactly one record, which the count above has already
        // established.
        QCOMPARE(um(u"SELECT CONCAT(SPS, '|', NR_REGEST = (SELECT NR_REGEST FROM SIS_REG_ESTORNO)) FROM FIN_OCF "
                    "WHERE NR_OCF = 9001"_s),
                 u"770|1"_s);
    }

    // A decision that waits on a reversal of the same order, each in its own
    // process: the reversal stands at its last write, holding the order, while the
    // decision starts; once both are through, the order carries the new decision
    // with its own live position beside the stamped one.
    void decisaoQueEsperouUmEstorno_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("sps");
        // pfin is the kind expected on the new position, 1 for an approval and 2 for a reproval.
        // An empty acao means that the worker is started without a third argument.
        QTest::addColumn<QString>("pfin");
        QTest::newRow("aprovação") << QString() << u"774"_s << u"1"_s;
        QTest::newRow("reprovação") << u"reprovar"_s << u"772"_s << u"2"_s;
    }
    void decisaoQueEsperouUmEstorno()
    {
        QFETCH(QString, acao);
        QFETCH(QString, sps);
        QFETCH(QString, pfin);
        decidida(9001, 774);
        const QString banco = um(u"SELECT DATABASE()"_s);
        // Tells whether exactly one other connection to this test's database is now running a
        // statement like the pattern. An idle connection has no statement text, so the one that
        // merely holds the locks is not counted, and the observer leaves itself out because its
        // own query could match.
        auto esperando = [&banco](const QString &padrao) {
            db::Conexao observador = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
            return observador
                       .valor(u"SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE DB = ? AND ID <> "
                              "CONNECTION_ID() AND INFO LIKE ?"_s,
                              {banco, padrao})
                       .value_or(QString())
                == u"1";
        };

        // Another program holds the order's links: the reversal stops at its last write.
        db::Conexao outro = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        // Held by pointer so that the transaction object can be ended in mid-test. It must stay
        // open until both processes are seen waiting, since its row locks are what fixes their
        // order.
        auto transacao = std::make_unique<db::Transacao>(outro);
        outro.consultar(u"SELECT NR_PCFOR FROM COMPRA_PCFOR_OCF WHERE NR_OCF = 9001 FOR UPDATE"_s);

        auto iniciar = [](const QString &programa, const QStringList &argumentos) {
            auto p = std::make_unique<QProcess>();
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(QCoreApplication::applicationDirPath() + u'/' + programa, argumentos);
            return p;
        };
        const auto estorno = iniciar(u"estacao_ocf_estorno"_s, {u"1"_s, u"9001"_s});
        // By now the reversal has written the order in its open transaction and is stuck on the
        // links. Starting the decision any earlier could let it reach the order first, and the
        // test would no longer cover the wait.
        QTRY_VERIFY_WITH_TIMEOUT(esperando(u"UPDATE COMPRA_PCFOR_OCF%"_s), 120000);

        QStringList argumentos{u"2"_s, u"9001"_s};
        if (!acao.isEmpty())
            argumentos << acao;
        // The wait below looks for FIN_OCF followed by a space. The reversal's pending statement
        // on COMPRA_PCFOR_OCF does not fit that pattern, so the single match is the decision's.
        const auto decisao = iniciar(u"trabalhador_ocf"_s, argumentos);
        // The decision waits on the order the reversal holds.
        QTRY_VERIFY_WITH_TIMEOUT(esperando(u"%FIN_OCF %"_s), 120000);
        // The commit frees the links: the reversal finishes and releases the order, and then the
        // decision goes on.
        transacao->confirmar();
        transacao.reset();

        // Unlike in duasEstacoes(), both must end with 0, because the decision has to find the
        // order back at 770 and not at the 774 it had when the test began.
        for (QProcess *p : {estorno.get(), decisao.get()}) {
            QVERIFY(p->waitForFinished(120000));
            QVERIFY(p->exitStatus() == QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0);
        }
        QCOMPARE(um(u"SELECT SPS FROM FIN_OCF WHERE NR_OCF = 9001"_s), sps);
        // Sorted by idPOCF, the stamped position comes first and the new one second: a reproval
        // gives "1|0|E;2|1|E", where the middle field is 1 when no record number is set.
        QCOMPARE(linhas(u"SELECT PFIN, NR_REGEST IS NULL, SIT_REG FROM FIN_OCF_POSICAO WHERE NR_OCF = 9001 "
                        "AND SIT_REG = 'E' ORDER BY idPOCF"_s),
                 u"1|0|E;"_s + pfin + u"|1|E"_s);
        QCOMPARE(um(u"SELECT GROUP_CONCAT(DISTINCT SPS) FROM FIN_OCF_PREVISAO WHERE NR_OCF = 9001 AND SIT_REG = 'E'"_s),
                 sps);
    }

    void reparo_data()
    {
        // The expected dates count from the issue date 2020-01-10: 30, 60 and 90 days give
        // 2020-02-09, 2020-03-10 and 2020-04-09. An operacao of 0 leaves the order's operation at
        // 3, and a prazo of 0 means no term code. The deleted row 009/009 comes back unchanged in
        // each case.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("forma");
        QTest::addColumn<int>("operacao");
        QTest::addColumn<int>("parcelas");
        QTest::addColumn<int>("prazo");
        QTest::addColumn<QString>("nomePrazo");
        QTest::addColumn<QString>("ordem");
        QTest::addColumn<QString>("previsao");
        QTest::newRow("três parcelas 30/60/90")
            << 3 << 30 << 6 << 3 << 3 << u"30/60/90 DIAS"_s << u"30|6|3|3"_s
            << u"001/003|2020-02-09|30|6|100.00;002/003|2020-03-10|30|6|100.00;003/003|2020-04-09|30|6|100.00;"
               "009/009|2024-09-01|NULL|NULL|1.00"_s;
        // The labels built for four instalments match none of the three rows.
        QTest::newRow("quatro parcelas") << 3 << 30 << 0 << 4 << 4 << u"30/60/90/120 DIAS"_s << u"30|3|4|4"_s
                                         << u"001/003|2024-04-01|NULL|3|100.00;002/003|2024-05-01|NULL|3|100.00;"
                                            "003/003|2024-06-01|NULL|3|100.00;009/009|2024-09-01|NULL|NULL|1.00"_s;
        // No term code held: the days come by the term's name, from the live term
        // rather than the deleted one of the same name.
        QTest::newRow("prazo pelo nome")
            << 3 << 30 << 6 << 3 << 0 << u"PRAZO REPETIDO"_s << u"30|6|3|NULL"_s
            << u"001/003|2020-01-25|30|6|100.00;002/003|2020-02-24|30|6|100.00;003/003|2020-03-25|30|6|100.00;"
               "009/009|2024-09-01|NULL|NULL|1.00"_s;
        // With type 2 no term is used: the three live rows take the due date 2020-05-05 whatever
        // their labels, and the order's term code becomes null.
        QTest::newRow("um pagamento")
            << 2 << 20 << 14 << 1 << 0 << QString() << u"20|14|1|NULL"_s
            << u"001/003|2020-05-05|20|14|100.00;002/003|2020-05-05|20|14|100.00;003/003|2020-05-05|20|14|100.00;"
               "009/009|2024-09-01|NULL|NULL|1.00"_s;
    }

    void reparo()
    {
        QFETCH(int, tipo);
        QFETCH(int, forma);
        QFETCH(int, operacao);
        QFETCH(int, parcelas);
        QFETCH(int, prazo);
        QFETCH(QString, nomePrazo);
        // The old dates lie in 2024 and the repaired ones in 2020, so a row that was not rewritten
        // stands out. The four rows add up to 301.00; with the 850.00 of order 9002 that makes the
        // five rows and 1151.00 checked at the end.
        rodar(u"DELETE FROM FIN_OCF_PREVISAO WHERE NR_OCF = 9001;"
              "UPDATE FIN_OCF SET OPFI = 3, TPAR = 3, pOPFI = 3, fOPFI = 30 WHERE NR_OCF = 9001;"
              "INSERT INTO FIN_OCF_PREVISAO (NR_OCF, PARCELA, DT_PCX, vPCX, OPFI, SPS, SIT_REG) VALUES "
              "(9001, '001/003', '2024-04-01', 100.00, 3, 774, 'E'), (9001, '002/003', '2024-05-01', 100.00, 3, 774, 'E'),"
              "(9001, '003/003', '2024-06-01', 100.00, 3, 774, 'E'), (9001, '009/009', '2024-09-01', 1.00, NULL, 774, 'X')"_s);
        ReparoOcf r;
        r.nrOcf = 9001;
        r.tOpfi = tipo;
        r.fOpfi = forma;
        r.opfiNovo = operacao;
        r.tpar = parcelas;
        // Zero leaves pOpfi unset instead of storing a code 0, which is what makes the repair look
        // the term up by its name.
        if (prazo)
            r.pOpfi = prazo;
        r.prazo = nomePrazo;
        r.emissao = QDate(2020, 1, 10);
        r.vencimento = QDate(2020, 5, 5);
        db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        // An empty result is success; a refusal comes back as a notice, as in
        // reparoDeOrdemQueNaoEstaViva().
        QVERIFY(!repararOcf(c, r));
        QTEST(linhas(u"SELECT fOPFI, OPFI, TPAR, COALESCE(pOPFI, 'NULL') FROM FIN_OCF WHERE NR_OCF = 9001"_s), "ordem");
        QTEST(linhas(u"SELECT PARCELA, DT_PCX, fOPFI, OPFI, vPCX FROM FIN_OCF_PREVISAO WHERE NR_OCF = 9001 "
                     "ORDER BY PARCELA"_s),
              "previsao");
        // Nothing else moves: the other order, the amounts and the forecast's count.
        QCOMPARE(um(u"SELECT CONCAT(COUNT(*), '|', SUM(vPCX)) FROM FIN_OCF_PREVISAO"_s), u"5|1151.00"_s);
        QCOMPARE(linhas(u"SELECT fOPFI, OPFI, TPAR FROM FIN_OCF WHERE NR_OCF = 9002"_s), u"NULL|NULL|NULL"_s);
    }

    void reparoDeOrdemQueNaoEstaViva()
    {
        // The same type, form and due date work on a live order in the "um pagamento" row, so the
        // dead SIT_REG is what brings the refusal. No forecast row may then carry the due date.
        rodar(u"UPDATE FIN_OCF SET SIT_REG = 'Z' WHERE NR_OCF = 9001"_s);
        ReparoOcf r;
        r.nrOcf = 9001;
        r.tOpfi = 2;
        r.fOpfi = 20;
        r.vencimento = QDate(2020, 5, 5);
        db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        const std::optional<db::Aviso> a = repararOcf(c, r);
        QVERIFY(a);
        QCOMPARE(a->texto, u"ORDEM DE CONSERTO NÃO LOCALIZADA"_s);
        QCOMPARE(um(u"SELECT COUNT(*) FROM FIN_OCF_PREVISAO WHERE DT_PCX = '2020-05-05'"_s), u"0"_s);
    }

    void rotulos()
    {
        // Both numbers are padded with zeros to three digits. The repair finds forecast rows by
        // this text, total included, so 001/004 does not match a stored 001/003.
        QCOMPARE(rotuloParcela(1, 3), u"001/003"_s);
        QCOMPARE(rotuloParcela(12, 120), u"012/120"_s);
    }
};

// The .moc include has to follow the class, because a Q_OBJECT class declared in a .cpp file needs
// its generated code in the same translation unit.
ARV_TEST_MAIN(tst_OcfManutencao)
#include "tst_ocf_manutencao.moc"
