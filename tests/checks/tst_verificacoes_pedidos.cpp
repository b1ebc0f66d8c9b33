/*
 * Drives the customer order, supplier order and purchase request checks against real tables and
 * compares each verdict with an expected one. For the table-driven slots, a data slot supplies
 * rows, and the matching slot writes them to the database, calls the check and hands its verdict
 * over for comparison with the current row. The remaining slots cover what one row cannot express:
 * several format rows, two open transactions, and database errors that must not read as refusals.
 * Status texts are loaded once at the start and shared, while order, format and request rows are
 * deleted and rebuilt by the slots that need them. Each slot therefore clears its own keys before
 * inserting, because rows are left behind when it ends.
 */
#include "checks/pedidos.h"

#include "core/db/erro_banco.h"
#include "core/db/unidade_trabalho.h"

#include "apoio_verificacoes.h"

#include <chrono>
#include <optional>
#include <thread>

using namespace arv;
using namespace arv::teste;
using namespace arv::verificacoes;

// Lets std::optional<int> travel through QVariant, which QTest::addColumn and QFETCH need. It has
// to stand at global scope, outside any namespace, and ahead of the first use as a column type.
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// Slots delete order and format rows of these two customers wholesale, so no other data should be
// kept under either number.
constexpr qint32 kCliente = 700;
constexpr qint32 kOutroCliente = 701;

// Turns an empty optional into SQL NULL, so a row can tell NULL from 0. Both matter here: a status
// of NULL passes steps that refuse other values.
db::Valor talvez(std::optional<int> v)
{
    return v ? db::Valor(*v) : db::Valor::nulo();
}

// Appends the expected verdict as the last four columns. Qt Test matches streamed values to
// columns by position, so a data slot adds its own columns first, calls this once, and ends each
// row with admitted, text, title and icon in that order.
void colunasDoVeredito()
{
    QTest::addColumn<bool>("admitido");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<int>("icone");
}

// Writes a live order through the given connection, so the row belongs to whatever transaction is
// open there. A breach of the unique key surfaces as db::ErroBanco from the insert, which the
// concurrency test relies on.
void inserirOcc(db::Conexao &c, const QString &occ, qint32 crs)
{
    c.executar(QStringLiteral("INSERT INTO FIN_OCC (OCC, CRS, IDtRS, SPS, SIT_REG) VALUES (?, ?, 1, 735, 'E')"),
               {occ, crs});
}

// These are expected message texts and are compared as they stand, so spelling and the blanks
// around commas must match what the checks produce.
const QString kMenor = QStringLiteral("FAVOR VERIFICAR A OC DIGITADA ,MUNERO DE DIGITOS MENOR QUE O PADRÃO");
const QString kMaior = QStringLiteral("FAVOR VERIFICAR A OC DIGITADA ,MUNERO DE DIGITOS MAIOR QUE O PADRÃO");
const QString kJaCadastrada = QStringLiteral("ORDEM DE CONSERTO JA CADASTRADA");

// Builds the prefix refusal around the required letters: prefixo("NI") ends in "DEVE COMECAR COM
// NI ,FAVOR VERIFICAR".
QString prefixo(const QString &ic)
{
    return QStringLiteral("FAVOR VERIFICAR O NUMERO DIGITADO ,DEVE COMECAR COM ") + ic
        + QStringLiteral(" ,FAVOR VERIFICAR");
}

} // namespace

// Qt Test runs the private slots in order of declaration and pairs a slot with the one of the same
// name plus _data, running it once per row. Renaming one of a pair without the other breaks that
// link.
class tst_VerificacoesPedidos : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the other slots. The refusals quote these status names, so a text changed
    // here must change in the expected messages too.
    void initTestCase()
    {
        prepararTabelasDasVerificacoes();
        textoDoStatus(770, QStringLiteral("AGUARDANDO FINANCEIRO"));
        textoDoStatus(774, QStringLiteral("APROVADO FINANCEIRO"));
        textoDoStatus(776, QStringLiteral("APROVADO REPARO"));
        textoDoStatus(554, QStringLiteral("RMERC LANCADO"));
        textoDoStatus(935, QStringLiteral("ENCERRADA"));
        textoDoStatus(151, QStringLiteral("LIBERADA SUPERVISOR"));
        textoDoStatus(150, QStringLiteral("AGUARDA SUPERVISOR"));
        // Status 998 must have no text, because two cases expect an empty name in its place: a
        // supplier order refusal then ends in "-> <-", and a purchase request refusal ends right
        // after "status >>".
        executar(QStringLiteral("DELETE FROM ztr_status WHERE SPS = 998"));
    }

    // A new order number: in use by a live order of the customer, then the format.
    void occ_data()
    {
        QTest::addColumn<QString>("occ");
        QTest::addColumn<QString>("existentes"); // "number:customer:row state", ';'-separated
        // False means the customer has no format row at all. This differs from a row whose rule
        // columns are NULL, and both situations are expected to admit.
        QTest::addColumn<bool>("comFormato");
        QTest::addColumn<std::optional<int>>("tcOc");
        QTest::addColumn<std::optional<int>>("qtiOc");
        QTest::addColumn<QString>("icOc"); // "-" for NULL
        colunasDoVeredito();
        const std::optional<int> nulo;
        const auto caso = [](const char *nome, const char *occ, const char *existentes, bool formato,
                             std::optional<int> tc, std::optional<int> qti, const char *ic, bool ok,
                             const QString &texto = {}) {
            // The lambda derives the icon from the outcome: 0 when admitted, kSemIcone when
            // refused. The title is empty in both cases.
            QTest::newRow(nome) << occ << existentes << formato << tc << qti << ic << ok << texto << QString()
                                << (ok ? 0 : kSemIcone);
        };
        caso("free number, no format row", "QUALQUER", "", false, nulo, nulo, "-", true);
        caso("in use by a live order", "OC-1", "OC-1:700:E", false, nulo, nulo, "-", false, kJaCadastrada);
        // OC-1 has four characters and does not start with ABC, so it would also break both format
        // rules. Expecting the duplicate text proves that the lookup for an existing order comes
        // first.
        caso("in use before any format rule", "OC-1", "OC-1:700:E", true, 8, 3, "ABC", false, kJaCadastrada);
        caso("deleted order does not count", "OC-1", "OC-1:700:X", false, nulo, nulo, "-", true);
        caso("another customer's order does not count", "OC-1", "OC-1:701:E", false, nulo, nulo, "-", true);
        caso("length 8, seven characters", "ABC1234", "", true, 8, 0, "-", false, kMenor);
        caso("length 8, nine characters", "ABC123456", "", true, 8, 0, "-", false, kMaior);
        caso("length 8, eight characters", "ABC12345", "", true, 8, 0, "-", true);
        // The trailing blank makes eight characters against a length of 7. Trimming the input
        // would leave seven and admit it.
        caso("untrimmed blanks count", "ABC1234 ", "", true, 7, 0, "-", false, kMaior);
        caso("length 0 is no rule", "A", "", true, 0, 0, "-", true);
        caso("length NULL is no rule", "A", "", true, nulo, nulo, "-", true);
        caso("prefix ABC matches", "ABC999", "", true, 0, 3, "ABC", true);
        caso("prefix case counts", "abc999", "", true, 0, 3, "ABC", false, prefixo(QStringLiteral("ABC")));
        caso("prefix without length rule", "XYZ", "", true, nulo, 3, "ABC", false, prefixo(QStringLiteral("ABC")));
        // The prefix rule applies only at QTI_OC 3. With 2 or 4 the same XYZ is admitted although
        // the row asks for ABC.
        caso("prefix length 2 is no rule", "XYZ", "", true, 0, 2, "ABC", true);
        caso("prefix length 4 is no rule", "XYZ", "", true, 0, 4, "ABC", true);
        // A NULL prefix is not the absence of a rule: with QTI_OC 3 the refusal names NI, and NI1
        // is refused even though it begins with those letters.
        caso("prefix NULL reads NI", "NI1", "", true, 0, 3, "-", false, prefixo(QStringLiteral("NI")));
        // XYZ12345 satisfies the length of 8, so the check has to go on to the prefix and refuse
        // there.
        caso("length then prefix", "XYZ12345", "", true, 8, 3, "ABC", false, prefixo(QStringLiteral("ABC")));
    }
    void occ()
    {
        QFETCH(QString, occ);
        QFETCH(QString, existentes);
        QFETCH(bool, comFormato);
        QFETCH(std::optional<int>, tcOc);
        QFETCH(std::optional<int>, qtiOc);
        QFETCH(QString, icOc);
        // Both customers are cleared because some rows insert an order for the second one.
        // Clearing before the inserts rather than after the check means a failed row cannot affect
        // the next.
        executar(QStringLiteral("DELETE FROM FIN_OCC WHERE CRS IN (?, ?)"), {kCliente, kOutroCliente});
        executar(QStringLiteral("DELETE FROM SIS_PRODUTO_PARTN WHERE CRS IN (?, ?)"), {kCliente, kOutroCliente});
        // Skipping empty parts makes an empty string mean no orders. Otherwise split would return
        // one empty element, and p[1] would be out of range.
        for (const QString &e : existentes.split(u';', Qt::SkipEmptyParts)) {
            const QStringList p = e.split(u':');
            executar(QStringLiteral("INSERT INTO FIN_OCC (OCC, CRS, SPS, SIT_REG) VALUES (?, ?, 735, ?)"),
                     {p[0], p[1].toInt(), p[2]});
        }
        // The row leaves SIT_REG out, so it takes the column's default. A "-" in icOc becomes
        // NULL, which keeps it apart from an empty prefix.
        if (comFormato)
            executar(QStringLiteral("INSERT INTO SIS_PRODUTO_PARTN (PARTN, CRS, TC_OC, QTI_OC, IC_OC) "
                                    "VALUES ('PN', ?, ?, ?, ?)"),
                     {kCliente, talvez(tcOc), talvez(qtiOc),
                      icOc == u"-" ? db::Valor::nulo() : db::Valor(icOc)});
        conferirVereditoDaLinha(CONSISTIR_OCC(occ, kCliente));
    }

    // The format of the customer's live part-number row decides, then the oldest row's.
    void occFormatoDeVariasLinhas()
    {
        // Three rows ask for lengths 4 (deleted), 6 and 9. Six characters pass only under B, since
        // A would call them too long and C too short. Four characters would satisfy A, so the
        // refusal as too short shows that the deleted row is ignored even though it was inserted
        // first.
        executar(QStringLiteral("DELETE FROM SIS_PRODUTO_PARTN WHERE CRS = ?"), {kCliente});
        executar(QStringLiteral("INSERT INTO SIS_PRODUTO_PARTN (PARTN, CRS, TC_OC, SIT_REG) VALUES "
                                "('A', ?, 4, 'X'), ('B', ?, 6, 'E'), ('C', ?, 9, 'E')"),
                 {kCliente, kCliente, kCliente});
        QVERIFY(CONSISTIR_OCC(QStringLiteral("123456"), kCliente).ok);
        QCOMPARE(CONSISTIR_OCC(QStringLiteral("1234"), kCliente).aviso->texto, kMenor);
    }

    // Two workstations register one order number of one customer at once: both
    // checks pass inside their transactions, the unique key keeps the second out,
    // and its failure reads as the guard's refusal.
    void occRegistradaDuasVezesAoMesmoTempo()
    {
        executar(QStringLiteral("DELETE FROM FIN_OCC WHERE CRS IN (?, ?)"), {kCliente, kOutroCliente});
        // The format rows must go as well: OC-DUPLA has eight characters, and a leftover length
        // rule of 6 would refuse it before the duplicate question is reached.
        executar(QStringLiteral("DELETE FROM SIS_PRODUTO_PARTN WHERE CRS = ?"), {kCliente});
        const QString numero = QStringLiteral("OC-DUPLA");
        // A transaction belongs to its connection, so each workstation needs one of its own.
        db::Conexao a = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        db::Conexao b = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        a.iniciarTransacao();
        QVERIFY(CONSISTIR_OCC(a, numero, kCliente).ok);
        inserirOcc(a, numero, kCliente);
        // The insert through a is still uncommitted here, so the check through b cannot see it and
        // admits the number. This is the gap that only the unique key closes.
        b.iniciarTransacao();
        QVERIFY(CONSISTIR_OCC(b, numero, kCliente).ok);
        // The first save commits while the second waits on the key.
        std::thread primeira([&a] {
            // The commit needs its own thread because the insert through b blocks the main one
            // while a holds the key. The pause gives that insert time to start waiting. Should the
            // commit come first after all, the insert fails on the duplicate at once and the
            // expected result is the same.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            a.confirmar();
        });
        // Stays empty if the insert succeeds or if its error is not recognised as a duplicate
        // order, so the later QVERIFY catches both.
        std::optional<Veredito> recusa;
        try {
            inserirOcc(b, numero, kCliente);
        } catch (const db::ErroBanco &e) {
            recusa = recusaOccDuplicada(e);
        }
        // Join comes before any QVERIFY, because a failing QVERIFY returns from the slot and
        // destroying a thread that is still joinable ends the program. It also guarantees that the
        // commit is done before the counts are read.
        primeira.join();
        // Ends b's transaction, so the count below reads the committed state: one row, the one
        // saved through a. The later inserts through b then run outside that transaction.
        b.desfazer();
        QVERIFY(recusa.has_value());
        conferirVeredito(*recusa, false, kJaCadastrada, {}, kSemIcone);
        QCOMPARE(b.valor(QStringLiteral("SELECT COUNT(*) FROM FIN_OCC WHERE OCC = ? AND CRS = ?"), {numero, kCliente}),
                 QStringLiteral("1"));
        conferirVeredito(CONSISTIR_OCC(numero, kCliente), false, kJaCadastrada, {}, kSemIcone);

        // The same number for another customer, or again after the order is deleted.
        inserirOcc(b, numero, kOutroCliente);
        b.executar(QStringLiteral("UPDATE FIN_OCC SET SIT_REG = 'X' WHERE OCC = ? AND CRS = ?"), {numero, kCliente});
        QVERIFY(CONSISTIR_OCC(numero, kCliente).ok);
        inserirOcc(b, numero, kCliente);
        // Marks the second order deleted too, so a third can be inserted. The final count of 3 is
        // two deleted rows and one live one, which shows that the key lets deleted rows repeat a
        // number and a customer. The other customer's row is not in that count.
        b.executar(QStringLiteral("UPDATE FIN_OCC SET SIT_REG = 'X' WHERE OCC = ? AND CRS = ? AND SIT_REG = 'E'"),
                   {numero, kCliente});
        inserirOcc(b, numero, kCliente);
        QCOMPARE(b.valor(QStringLiteral("SELECT COUNT(*) FROM FIN_OCC WHERE OCC = ? AND CRS = ?"), {numero, kCliente}),
                 QStringLiteral("3"));
    }

    // Error code 1062 alone is not enough to be read as a refusal: a duplicate on PRIMARY must
    // stay an ordinary database error, and so must a lock wait timeout (1205). A looser match
    // would tell the user that an order exists when something else failed.
    void occOutroErroNaoERecusa()
    {
        QVERIFY(!recusaOccDuplicada(db::ErroBanco(QStringLiteral("Duplicate entry '1' for key 'PRIMARY'"), {}, {}, 1062)));
        QVERIFY(!recusaOccDuplicada(db::ErroBanco(QStringLiteral("Lock wait timeout"), {}, {}, 1205)));
    }

    // An existing customer order before a step works on it, by its key.
    void occEstorno_data()
    {
        QTest::addColumn<int>("pse");
        QTest::addColumn<std::optional<int>>("sps");
        QTest::addColumn<QString>("sitReg");
        QTest::addColumn<bool>("existe");
        colunasDoVeredito();
        const QString encerrada = QStringLiteral("ORDEM DE CONSERTO ENCERRADA ,FAVOR VERIFICAR");
        // The trailing blank is part of the expected text.
        const QString naoEstorna = QStringLiteral("ORDEM DE COMPRA ,NÃO PODE SER ESTORNADA ");
        const auto caso = [](const char *nome, int pse, std::optional<int> sps, const char *sitReg, bool existe,
                             bool ok, const QString &texto = {}) {
            QTest::newRow(nome) << pse << sps << sitReg << existe << ok << texto << QString() << (ok ? 0 : kSemIcone);
        };
        // Status 736 would pass step 9361, so this refusal can only come from the missing order.
        caso("no such order", 9361, 736, "E", false, false,
             QStringLiteral("NÃO FOI LOCALIZADO A OCC COM O LASTRO DESTA OS ,FAVOR VERIFICAR"));
        // Status 990 refuses under both steps, while 735 refuses only under 9361. The pairs with
        // 9360 pin down which rule is general and which belongs to the step.
        caso("9361 closed", 9361, 990, "E", true, false, encerrada);
        caso("other step closed", 9360, 990, "E", true, false, encerrada);
        caso("9361 736", 9361, 736, "E", true, true);
        caso("9361 735", 9361, 735, "E", true, false, naoEstorna);
        caso("9361 no status passes", 9361, std::nullopt, "E", true, true);
        caso("other step 735", 9360, 735, "E", true, true);
        // Unlike the check for a new number, this one looks the order up by key and does not skip
        // rows in state X.
        caso("deleted order is still judged", 9361, 735, "X", true, false, naoEstorna);
    }
    void occEstorno()
    {
        QFETCH(int, pse);
        QFETCH(std::optional<int>, sps);
        QFETCH(QString, sitReg);
        QFETCH(bool, existe);
        // Order 9000 is inserted for every row. A missing order is simulated by asking for 9001,
        // which this slot does not insert.
        executar(QStringLiteral("DELETE FROM FIN_OCC WHERE NR_OCC = 9000"));
        executar(QStringLiteral("INSERT INTO FIN_OCC (NR_OCC, OCC, CRS, SPS, SIT_REG) VALUES (9000, 'EST-1', ?, ?, ?)"),
                 {kCliente, talvez(sps), sitReg});
        conferirVereditoDaLinha(CONSISTIR_OCC_ESTORNO(existe ? 9000 : 9001, pse));
    }

    // A supplier purchase order against each step, by the status of its links.
    void statusOcf_data()
    {
        QTest::addColumn<int>("pse");
        QTest::addColumn<QString>("sitReg");
        QTest::addColumn<QString>("vinculos"); // "supplier order:status:row state", ';'-separated; status "-" NULL
        QTest::addColumn<bool>("existe");
        colunasDoVeredito();
        const QString pv = QStringLiteral("POR FAVOR VERIFIQUE ,");
        const QString fim = QStringLiteral("POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> ");
        // Assembles the refusal from fixed parts, the reason and the status name. For step 1353
        // and status 774 it ends "O STATUS DO PROCESSO -> APROVADO FINANCEIRO<-". Supplier order
        // refusals carry kInformacao, where the other checks here use kSemIcone.
        const auto recusa = [&](const char *nome, int pse, const char *sitReg, const char *vinculos,
                                const QString &meio, const QString &status) {
            QTest::newRow(nome) << pse << sitReg << vinculos << true << false << pv + meio + fim + status + u"<-"
                                << QString() << kInformacao;
        };
        const auto admite = [](const char *nome, int pse, const char *sitReg, const char *vinculos) {
            QTest::newRow(nome) << pse << sitReg << vinculos << true << true << QString() << QString() << 0;
        };
        // Streamed by hand because its text quotes no status and existe must be false, which the
        // two lambdas fix at true.
        QTest::newRow("no such order (key 0)") << 1353 << "E" << "" << false << false
                                              << "ORDEM DE CONSERTO NÃO LOCALIZADA" << QString() << kInformacao;
        const QString excluida = QStringLiteral("ESTA ORDEM DE COMPRA FOI EXCLUIDA DO SISTEMA ,");
        const QString estornada = QStringLiteral("ESTA ORDEM DE COMPRA FOI ESTORNADA DO SISTEMA ,");
        recusa("deleted, 1355", 1355, "X", "1:770:E", excluida, QStringLiteral("AGUARDANDO FINANCEIRO"));
        // Step 4000 admits a live order even at status 935, so refusing a deleted one shows that
        // the order's own state is judged before any step rule.
        recusa("deleted, step without rules", 4000, "X", "1:770:E", excluida, QStringLiteral("AGUARDANDO FINANCEIRO"));
        // With no link there is no status to name, so the text ends in "-> <-".
        recusa("reversed, 1353", 1353, "Z", "", estornada, QString());
        const QString aprovadaEstorno = QStringLiteral("ESTA ORDEM DE COMPRA JA ESTA APROVADA,PARA ESTORNALA E PRECISO "
                                                       "PRIMEIRO ESTORNAR A APROVAÇÃO DESTA,");
        admite("1353 770", 1353, "E", "1:770:E");
        admite("1353 without a link", 1353, "E", "");
        // A link whose status is NULL counts like no link and is admitted.
        admite("1353 link without status", 1353, "E", "1:-:E");
        recusa("1353 774", 1353, "E", "1:774:E", aprovadaEstorno, QStringLiteral("APROVADO FINANCEIRO"));
        recusa("1353 776", 1353, "E", "1:776:E", QStringLiteral("ESTA ORDEM DE COMPRA NÃO ESTA APTA AO ESTORNO ,"),
               QStringLiteral("APROVADO REPARO"));
        // A status without a text is still refused. Only its name is left empty.
        recusa("1353 status without a text", 1353, "E", "1:998:E",
               QStringLiteral("ESTA ORDEM DE COMPRA NÃO ESTA APTA AO ESTORNO ,"), QString());
        const QString aprovadaAlterar = QStringLiteral("ESTA ORDEM DE COMPRA JA ESTA APROVADA,PARA ALTERAR OS DADOS E "
                                                       "PRECISO PRIMEIRO ESTORNAR A APROVAÇÃO DESTA,");
        // Steps 1354 and 1356 expect the same family of texts, so the cases are divided between
        // them.
        admite("1354 770", 1354, "E", "1:770:E");
        admite("1356 without a link", 1356, "E", "");
        recusa("1354 774", 1354, "E", "1:774:E", aprovadaAlterar, QStringLiteral("APROVADO FINANCEIRO"));
        recusa("1356 935", 1356, "E", "1:935:E", QStringLiteral("ESTA ORDEM DE COMPRA NÃO ESTA APTA AO PARA ALTERAR ,"),
               QStringLiteral("ENCERRADA"));
        recusa("1359 935", 1359, "E", "1:935:E", QStringLiteral("ESTA ORDEM DE COMPRA ESTA ENCERRADA ,"),
               QStringLiteral("ENCERRADA"));
        // Also streamed by hand: this text runs on after VERIFIQUE without the blank and comma
        // that the lambda's opening part carries.
        QTest::newRow("1359 776") << 1359 << "E" << "1:776:E" << true << false
                                  << "POR FAVOR VERIFIQUE ESTA OCF JA TEVE SEU PROCESSO DE ENTRADA EMCERRADO,POR FAVOR "
                                     "VERIFIQUE O STATUS DO PROCESSO -> APROVADO REPARO<-"
                                  << QString() << kInformacao;
        admite("1359 774", 1359, "E", "1:774:E");
        admite("1359 without a link", 1359, "E", "");
        admite("1355 whatever the status", 1355, "E", "1:935:E");
        // Step 1357 turns the earlier rule round: 774 is admitted and 770 refused, whereas 1353
        // admits 770 and refuses 774.
        admite("1357 774", 1357, "E", "1:774:E");
        admite("1357 without a link", 1357, "E", "");
        recusa("1357 554", 1357, "E", "1:554:E",
               QStringLiteral("PARA ESTORNAR A APROVAÇÃO ,PRIMEIRO ESTORNE O RMERC -"), QStringLiteral("RMERC LANCADO"));
        recusa("1357 770", 1357, "E", "1:770:E", QStringLiteral("O PROCESSO NÃO PODE SER ESTORNADO,"),
               QStringLiteral("AGUARDANDO FINANCEIRO"));
        admite("step without rules", 4000, "E", "1:935:E");
        // Several links: a live one speaks before a deleted one, the latest order before older ones.
        admite("live link before a deleted one", 1353, "E", "9:774:X;2:770:E");
        // Supplier order 1 at 770 would be admitted, so the refusal can only come from order 5 at
        // 774. In the row before, the deleted link has the higher number, 9, and still gives way
        // to live order 2.
        recusa("latest supplier order speaks", 1353, "E", "1:770:E;5:774:E", aprovadaEstorno,
               QStringLiteral("APROVADO FINANCEIRO"));
    }
    void statusOcf()
    {
        QFETCH(int, pse);
        QFETCH(QString, sitReg);
        QFETCH(QString, vinculos);
        QFETCH(bool, existe);
        // Order 50 and its links are rebuilt for every row. When existe is false the check is
        // given key 0 instead, and the inserted order plays no part.
        executar(QStringLiteral("DELETE FROM FIN_OCF WHERE NR_OCF = 50"));
        executar(QStringLiteral("DELETE FROM COMPRA_PCFOR_OCF WHERE NR_OCF = 50"));
        executar(QStringLiteral("INSERT INTO FIN_OCF (NR_OCF, OCF, SIT_REG) VALUES (50, 'OCF-50', ?)"), {sitReg});
        for (const QString &v : vinculos.split(u';', Qt::SkipEmptyParts)) {
            const QStringList p = v.split(u':');
            executar(QStringLiteral("INSERT INTO COMPRA_PCFOR_OCF (NR_PCFOR, NR_OCF, SPS, SIT_REG) VALUES (?, 50, ?, ?)"),
                     {p[0].toInt(), p[1] == u"-" ? db::Valor::nulo() : db::Valor(p[1].toInt()), p[2]});
        }
        conferirVereditoDaLinha(CONSISTIR_STATUS_OCF(existe ? 50 : 0, pse));
        // The same verdicts inside a caller's transaction.
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        c.iniciarTransacao();
        conferirVereditoDaLinha(CONSISTIR_STATUS_OCF(c, existe ? 50 : 0, pse));
        // Closes the transaction before the next row deletes order 50, so no lock held through c
        // can make that delete wait.
        c.desfazer();
    }

    // The re-check under the order's lock sees an approval another workstation
    // committed after the transaction had already read the order.
    void statusOcfNaTransacaoVeAprovacaoDeOutraEstacao()
    {
        executar(QStringLiteral("DELETE FROM FIN_OCF WHERE NR_OCF = 51"));
        executar(QStringLiteral("DELETE FROM COMPRA_PCFOR_OCF WHERE NR_OCF = 51"));
        executar(QStringLiteral("INSERT INTO FIN_OCF (NR_OCF, OCF, SIT_REG) VALUES (51, 'OCF-51', 'E')"));
        executar(QStringLiteral("INSERT INTO COMPRA_PCFOR_OCF (NR_PCFOR, NR_OCF, SPS, SIT_REG) VALUES (3, 51, 770, 'E')"));
        db::Conexao a = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        a.iniciarTransacao();
        // Under InnoDB's default repeatable read, this first plain read fixes what later plain
        // reads in the transaction see, namely 770. Without it the snapshot would start after the
        // update and the test would prove nothing.
        QCOMPARE(a.valor(QStringLiteral("SELECT SPS FROM COMPRA_PCFOR_OCF WHERE NR_OCF = 51")), QStringLiteral("770"));
        // Runs outside a's transaction and before the lock is taken, as a second workstation
        // would.
        executar(QStringLiteral("UPDATE COMPRA_PCFOR_OCF SET SPS = 774 WHERE NR_OCF = 51"));
        // The lock covers the order row and not its link, so the check itself has to read the
        // link's current status rather than the snapshot.
        a.consultar(QStringLiteral("SELECT NR_OCF FROM FIN_OCF WHERE NR_OCF = 51 FOR UPDATE"));
        // Step 1353 separates the two outcomes: a stale 770 would be admitted, while the committed
        // 774 is refused.
        conferirVeredito(CONSISTIR_STATUS_OCF(a, 51, 1353), false,
                         QStringLiteral("POR FAVOR VERIFIQUE ,ESTA ORDEM DE COMPRA JA ESTA APROVADA,PARA ESTORNALA E "
                                        "PRECISO PRIMEIRO ESTORNAR A APROVAÇÃO DESTA,POR FAVOR VERIFIQUE O STATUS DO "
                                        "PROCESSO -> APROVADO FINANCEIRO<-"),
                         {}, kInformacao);
        a.desfazer();
    }

    // A purchase request against its type and the step's status.
    void solicitacao_data()
    {
        QTest::addColumn<int>("pse");
        QTest::addColumn<int>("tipoPedido");
        QTest::addColumn<std::optional<int>>("sps");
        QTest::addColumn<QString>("sitReg");
        colunasDoVeredito();
        const QString naoLocalizada = QStringLiteral("Solicitação de Compra não Localizado");
        const QString status = QStringLiteral("Por Favor Verificar o Processo ,status >>");
        const auto caso = [](const char *nome, int pse, int tipo, std::optional<int> sps, const char *sitReg, bool ok,
                             const QString &texto = {}) {
            QTest::newRow(nome) << pse << tipo << sps << sitReg << ok << texto << QString() << (ok ? 0 : kSemIcone);
        };
        // The request is stored with type 3. Type 9999 matches it regardless, 3 matches exactly,
        // and 4 gives the same text as a request that does not exist.
        caso("any type finds it", 700, 9999, 150, "E", true);
        caso("its own type", 700, 3, 150, "E", true);
        caso("another type is not found", 700, 4, 150, "E", false, naoLocalizada);
        caso("deleted request", 700, 9999, 150, "X", false, naoLocalizada);
        // Steps 706 and 707 mirror each other: 706 admits 150 and refuses 151, 707 the reverse.
        // Step 708 has no status rule, so even 990 passes.
        caso("706 150", 706, 3, 150, "E", true);
        caso("706 151", 706, 3, 151, "E", false, status + u"LIBERADA SUPERVISOR");
        caso("707 151", 707, 9999, 151, "E", true);
        caso("707 150", 707, 9999, 150, "E", false, status + u"AGUARDA SUPERVISOR");
        caso("707 status without a text", 707, 9999, 998, "E", false, status);
        caso("707 no status passes", 707, 9999, std::nullopt, "E", true);
        caso("other step, any status", 708, 9999, 990, "E", true);
    }
    void solicitacao()
    {
        QFETCH(int, pse);
        QFETCH(int, tipoPedido);
        QFETCH(std::optional<int>, sps);
        QFETCH(QString, sitReg);
        // Request 30 is replaced for every row, so only its status and row state vary. The type is
        // fixed at 3, and the cases vary the type asked for instead.
        executar(QStringLiteral("DELETE FROM COMPRA_SCPRA WHERE NR_SCPRA = 30"));
        executar(QStringLiteral("INSERT INTO COMPRA_SCPRA (NR_SCPRA, IDtSCPRA, SPS, SIT_REG) VALUES (30, 3, ?, ?)"),
                 {talvez(sps), sitReg});
        conferirVereditoDaLinha(CONSISTIR_SOLICITACAO_COMPRA(pse, tipoPedido, 30));
    }
};

// The class carries Q_OBJECT inside a .cpp file, so the moc output included below has to come
// after the class definition.
ARV_TEST_MAIN(tst_VerificacoesPedidos)
#include "tst_verificacoes_pedidos.moc"
