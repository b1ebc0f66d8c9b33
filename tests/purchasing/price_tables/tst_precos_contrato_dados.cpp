/*
 * Runs the contract search, the contract's account line and the registration of new prices against
 * a test database. The data-driven tests come in pairs: the _data slot declares columns and rows,
 * and its twin fetches them by the same names, so a renamed column has to change in both. The
 * searches get 15 March 2024 as their date instead of the day of the run. The last test starts two
 * separate processes on the same contract and products, releases them through a file, and then
 * reads both their output and the table they wrote to.
 */
#include "core/db/consulta.h"
#include "purchasing/occ/occ_dados.h"
#include "purchasing/price_tables/precos_contrato_dados.h"

#include "fixture_precos.h"
#include "teste_main.h"
#include "tela_teste.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

using namespace arv;
using namespace arv::compras::precos;
using namespace Qt::StringLiterals;
using arv::teste::valor;

namespace {

// Takes the first column of the rows as the contract number and keeps their order, so a comparison
// with the result also checks sorting: "9612,9611" would not pass for "9611,9612". An empty row
// gives an empty string, because value(0) does not assert as at(0) would.
QStringList numeros(const std::vector<QStringList> &linhas)
{
    QStringList r;
    for (const QStringList &l : linhas)
        r << l.value(0);
    return r;
}

QStringList lista(const char *texto)
{
    // Skipping empty parts turns "" into an empty list. Without it the split would give one empty
    // string, and the cases that expect no contract could not match.
    return QString::fromLatin1(texto).split(u',', Qt::SkipEmptyParts);
}

} // namespace

class tst_PrecosContratoDados : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the first test. The fixture is not loaded again between tests, so rows
    // written by one test stay for those that follow.
    void initTestCase() { teste::carregarFixturePrecos(); }

    // The contract list: the step and the party always narrow it; each choice of
    // the search frame narrows it on its own column.
    void filtros_data()
    {
        // The rows below stream their values in exactly this order: fourteen strings, then the
        // list of expected numbers. A new column needs a value at the same position in all the
        // rows.
        QTest::addColumn<QString>("pse");
        QTest::addColumn<QString>("idtrs");
        QTest::addColumn<QString>("idcrs");
        QTest::addColumn<QString>("crs");
        QTest::addColumn<QString>("cmz");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QString>("opfiscal");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<QString>("tipoData");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QStringList>("esperado");
        // E and V are the captions that select the date column, emission or end. D is the mask of
        // a date box nobody has typed in, which the filter has to tell apart from a half-typed
        // date.
        const QString E = kDataEmissao.toString(), V = kDataVencimento.toString(), D = u"__/__/____"_s;
        auto l = [](const char *nome) -> QTestData & { return QTest::newRow(nome); };
        // step, type, class, code, head office; type, model, fiscal; date column, kind, date, start, end; number
        l("head office: every live contract under it")
            << "305" << "1" << "3" << "9601" << "9601" << "" << "" << "" << V << "" << D << D << D << ""
            << lista("9611,9612");
        // The branch 9602 is the party here, yet the result equals the row above: with class 3 and
        // a head office code, that code decides the list.
        l("a branch picked keeps the head office's list")
            << "306" << "1" << "3" << "9602" << "9601" << "" << "" << "" << V << "" << D << D << D << ""
            << lista("9611,9612");
        l("307: service contracts in progress") << "307" << "1" << "3" << "9601" << "9601" << "" << "" << "" << V
                                                << "" << D << D << D << "" << lista("9611");
        // The step is read as a number for 317 and 291, as text for "307".
        l("0291 is 291: sale contracts in progress") << "0291" << "1" << "3" << "9601" << "9601" << "" << "" << ""
                                                    << V << "" << D << D << D << "" << lista("9612");
        l("0317 is 317: none of type 2") << "0317" << "1" << "3" << "9601" << "9601" << "" << "" << "" << V << ""
                                         << D << D << D << "" << lista("");
        l("0307 is no 307: every live contract") << "0307" << "1" << "3" << "9601" << "9601" << "" << "" << "" << V
                                                 << "" << D << D << D << "" << lista("9611,9612");
        // Class 1 instead of 3 marks a party searched alone. The next row changes just the step,
        // to 307, and 9613 drops out of the list.
        l("a single client by its own code, any status")
            << "305" << "1" << "1" << "9603" << "9603" << "" << "" << "" << V << "" << D << D << D << ""
            << lista("9613");
        l("307: none of the single client in progress")
            << "307" << "1" << "1" << "9603" << "9603" << "" << "" << "" << V << "" << D << D << D << "" << lista("");
        // With the head office code empty the search falls back on 9601 as the party's own code.
        // That loses 9612, which is reached through the head office.
        l("head office without its code: its own code still narrows")
            << "305" << "1" << "3" << "9601" << "" << "" << "" << "" << V << "" << D << D << D << "" << lista("9611");
        l("a supplier's contracts") << "305" << "4" << "1" << "9651" << "9651" << "" << "" << "" << V << "" << D << D
                                    << D << "" << lista("9615");
        // The same codes as the first row with party type 4 instead of 1 find nothing, so a code
        // identifies a party only together with its type.
        l("the party type narrows") << "305" << "4" << "3" << "9601" << "9601" << "" << "" << "" << V << "" << D << D
                                    << D << "" << lista("");
        l("contract type") << "305" << "1" << "3" << "9601" << "9601" << "1" << "" << "" << V << "" << D << D << D
                           << "" << lista("9612");
        l("the type's model") << "305" << "1" << "3" << "9601" << "9601" << "" << "2" << "" << V << "" << D << D << D
                              << "" << lista("9611");
        l("fiscal operation") << "305" << "1" << "3" << "9601" << "9601" << "" << "" << "1" << V << "" << D << D << D
                              << "" << lista("9612");
        // "0" is not the same as an empty choice: empty adds no condition, while 0 is compared
        // like any other code and matches no contract.
        l("a name without a row gives code 0: nothing")
            << "305" << "1" << "3" << "9601" << "9601" << "0" << "" << "" << V << "" << D << D << D << "" << lista("");
        l("emission day") << "305" << "1" << "3" << "9601" << "9601" << "" << "" << "" << E << "DIA/MES/ANO"
                          << "05/03/2024" << D << D << "" << lista("9612");
        l("end month") << "305" << "1" << "3" << "9601" << "9601" << "" << "" << "" << V << "MES/ANO" << "12/2025"
                       << D << D << "" << lista("9611");
        // The period applies to the column named by the caption. By end date, 2024 finds 9612,
        // while 9611 ends in December 2025, as the row above shows.
        l("end period") << "305" << "1" << "3" << "9601" << "9601" << "" << "" << "" << V << "PERIODO" << D
                        << "01/01/2024" << "31/12/2024" << "" << lista("9612");
        l("emission period") << "305" << "1" << "3" << "9601" << "9601" << "" << "" << "" << E << "PERIODO" << D
                             << "01/01/2024" << "31/01/2024" << "" << lista("9611");
        // An untouched mask counts as no date at all, so the search goes on without the condition.
        // A partly filled mask is refused instead, see datasRecusadas.
        l("a kind with an empty box: no date condition")
            << "305" << "1" << "3" << "9601" << "9601" << "" << "" << "" << E << "DIA/MES/ANO" << D << D << D << ""
            << lista("9611,9612");
        l("contract number") << "305" << "1" << "3" << "9601" << "9601" << "" << "" << "" << V << "" << D << D << D
                             << "9612" << lista("9612");
        // The number is added to the party's conditions and does not replace them: 9613 exists,
        // but belongs to client 9603.
        l("another party's number is not listed")
            << "305" << "1" << "3" << "9601" << "9601" << "" << "" << "" << V << "" << D << D << D << "9613"
            << lista("");
        // The period alone would keep both contracts, as 9611 was issued in January and 9612 on 5
        // March. Type 3 then leaves 9611.
        l("type and period together") << "306" << "1" << "3" << "9602" << "9601" << "3" << "" << "" << E << "PERIODO"
                                      << D << "01/01/2024" << "31/12/2024" << "" << lista("9611");
    }
    void filtros()
    {
        QFETCH(QString, pse);
        QFETCH(QString, idtrs);
        QFETCH(QString, idcrs);
        QFETCH(QString, crs);
        QFETCH(QString, cmz);
        QFETCH(QString, tipo);
        QFETCH(QString, modelo);
        QFETCH(QString, opfiscal);
        QFETCH(QString, legenda);
        QFETCH(QString, tipoData);
        QFETCH(QString, data);
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        QFETCH(QString, numero);
        QFETCH(QStringList, esperado);
        FiltroContratos f;
        f.PSE = pse;
        f.IDtRS = idtrs;
        f.IDcRS = idcrs;
        f.CRS = crs;
        f.CMZ = cmz;
        f.IDtCTRATO = tipo;
        f.IDmCTRATO = modelo;
        f.IDtOpFiscal = opfiscal;
        f.datas.legenda = legenda;
        f.datas.tipo = tipoData;
        f.datas.data = data;
        f.datas.inicio = inicio;
        f.datas.fim = fim;
        f.NR_CTRATO = numero;
        const std::optional<db::Consulta> q = consultaContratos(f, QDate(2024, 3, 15));
        // Empty values are skipped because contains() is true for an empty string, which would
        // fail the check for no reason. The optional was verified first, since reading the
        // statement of an empty one is undefined.
        QVERIFY(q);
        // What the user typed travels beside the statement, never in it.
        for (const QString &digitado : {numero, data, inicio})
            if (!digitado.isEmpty() && digitado != u"__/__/____")
                QVERIFY(!q->sql().contains(digitado));
        QCOMPARE(numeros(listarContratos(f, QDate(2024, 3, 15))), esperado);
    }

    // A date the filter cannot take stops the search instead of listing all.
    void datasRecusadas_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        // The underscore left in the month makes this neither a date nor an untouched mask. The
        // next row has all its digits but names a day that February lacks.
        QTest::newRow("half a day") << "DIA/MES/ANO" << "12/0_/2024" << "__/__/____" << "__/__/____";
        QTest::newRow("no such day") << "DIA/MES/ANO" << "31/02/2024" << "__/__/____" << "__/__/____";
        QTest::newRow("month 13") << "MES/ANO" << "13/2024" << "__/__/____" << "__/__/____";
        // A valid start does not save the period: both ends have to be readable.
        QTest::newRow("period end half typed") << "PERIODO" << "__/__/____" << "01/01/2024" << "3_/12/2024";
    }
    void datasRecusadas()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, data);
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        FiltroContratos f;
        f.PSE = u"305"_s;
        f.IDtRS = u"1"_s;
        f.CRS = u"9601"_s;
        // Filled by position: caption, kind, date, start, end. A change in the member order of the
        // struct would silently swap these strings.
        f.datas = {kDataEmissao.toString(), tipo, data, inicio, fim, {}, {}};
        // An empty list alone could also mean that nothing matched, so the missing statement is
        // checked first to show that the date was refused.
        QVERIFY(!consultaContratos(f, QDate(2024, 3, 15)));
        QVERIFY(listarContratos(f, QDate(2024, 3, 15)).empty());
    }

    // The contract's account line: a supplier's names its service account.
    void contaDoContrato_data()
    {
        QTest::addColumn<QString>("idtrs");
        QTest::addColumn<QString>("ccsp");
        QTest::addColumn<QString>("ccsf");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<QString>("nome");
        QTest::newRow("client") << "1" << "19" << "" << "CCSP" << "GARANTIA";
        // Both codes are given and the supplier takes the second, 1, not 19. The next row is the
        // reverse: a client ignores the 1 and, without its own code, gets an empty name.
        QTest::newRow("supplier") << "4" << "19" << "1" << "cCSF" << "REPARO DE TERCEIROS";
        QTest::newRow("client without a code") << "1" << "" << "1" << "CCSP" << "";
        QTest::newRow("supplier without a code") << "4" << "19" << "" << "cCSF" << "";
        // A code that finds no row gives this fixed text, whereas a missing code gives an empty
        // name.
        QTest::newRow("a code without a row") << "1" << "77" << "" << "CCSP" << "NÃO OBTIDO-STR";
    }
    void contaDoContrato()
    {
        QFETCH(QString, idtrs);
        QFETCH(QString, ccsp);
        QFETCH(QString, ccsf);
        QFETCH(QString, legenda);
        QFETCH(QString, nome);
        // The qualification is needed: inside this slot the bare name would find the slot itself,
        // which takes no arguments.
        const LinhaConta c = compras::precos::contaDoContrato(idtrs, ccsp, ccsf);
        QCOMPARE(c.legenda, legenda);
        QCOMPARE(c.nome, nome);
    }

    // Two workstations register the same new prices at once: each contract and
    // product ends with one row, the second workstation refused, never an update.
    void duasEstacoesMesmoPreco()
    {
        // Five products give the two processes several chances to collide in one run.
        const QStringList produtos{u"99001"_s, u"99002"_s, u"99003"_s, u"99004"_s, u"99005"_s};
        QTemporaryDir dir;
        // The path is handed to both processes through ARV_PARTIDA, but the file must not exist
        // yet: its creation below is the start signal.
        const QString partida = dir.filePath(u"partida"_s);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"ARV_PARTIDA"_s, partida);
        // Held by pointer because a QProcess, being a QObject, can be neither copied nor moved
        // into the vector.
        std::vector<std::unique_ptr<QProcess>> processos;
        for (int i = 0; i < 2; ++i) {
            auto p = std::make_unique<QProcess>();
            p->setProcessEnvironment(env);
            p->start(arv::teste::executavelDoBuild(ESTACAO_PRECOS), QStringList{u"incluir"_s, u"9611"_s} + produtos);
            processos.push_back(std::move(p));
        }
        for (auto &p : processos)
            QVERIFY(p->waitForStarted(30000));
        // Started does not mean ready. The pause lets both processes get through their own startup
        // before the signal, so that their writes overlap.
        QThread::msleep(500);
        QFile sinal(partida);
        QVERIFY(sinal.open(QIODevice::WriteOnly));
        sinal.close();
        QStringList saidas;
        for (auto &p : processos) {
            QVERIFY(p->waitForFinished(120000));
            // A refused price is a normal outcome and still ends with code 0. Another code means
            // the process itself failed, and its error output becomes the test message.
            QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
            saidas << QString::fromUtf8(p->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        }
        // Two processes with five products print ten lines, five OK and five refusals. Which
        // process wins which product is left open, as that varies from run to run.
        QCOMPARE(saidas.size(), 2 * produtos.size());
        QCOMPARE(saidas.count(u"OK"_s), produtos.size());
        QCOMPARE(saidas.count(compras::occ::mensagemPrecoCadastrado()), produtos.size());
        QCOMPARE(valor(u"SELECT COUNT(*) FROM FIN_TABVALCONTRATO WHERE NR_CTRATO = 9611 AND CODPROD BETWEEN 99001 AND "
                       "99005"_s),
                 u"5"_s);
        // The count above takes rows in any state, this one just those with the expected values
        // and SIT_REG 'E'. Both being 5 rules out a duplicate as well as a row left with other
        // values.
        QCOMPARE(valor(u"SELECT COUNT(*) FROM FIN_TABVALCONTRATO WHERE NR_CTRATO = 9611 AND CODPROD BETWEEN 99001 AND "
                       "99005 AND vFAT = 300.00 AND vVDA = 100.00 AND vSERV = 200.00 AND SIT_REG = 'E'"_s),
                 u"5"_s);
    }
};

ARV_TEST_MAIN(tst_PrecosContratoDados)

#include "tst_precos_contrato_dados.moc"
